"""What the art kit's checks share: the kit imported from the repository given, and the failures
of the checks gathered and printed, the exit status 1 if any.

    run(doc, argv, checks): checks(level_art, check) calls check(what, ok) for each promise."""
import sys


def run(doc, argv, checks):
    if len(argv) != 2:
        print(doc, file=sys.stderr)
        return 2
    sys.path.insert(0, f"{argv[1]}/packages")
    import level_art

    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    checks(level_art, check)
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    return 0
