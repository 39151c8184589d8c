"""What the art kit's checks share: the kit loaded from the repository named on the command line,
and each failed promise reported by its name."""
import os
import sys


def run(argv, doc, name, body, extra=0):
    """Runs `body(level_art, check)` for the repository argv[1] (with the `extra` arguments after
    it passed on too); `check(what, ok)` records a failure. Returns the exit code: 2 for a wrong
    command line, 1 for any failure."""
    if len(argv) != 2 + extra:
        print(doc, file=sys.stderr)
        return 2
    sys.path.insert(0, f"{argv[1]}/packages")
    import level_art

    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    body(level_art, check, *argv[2:])
    for f in failures:
        print(f"{name}: {f}", file=sys.stderr)
    return 1 if failures else 0


def level_packages(repo, names):
    """(level, lines) of each committed package of the levels `names` (folders under packages/)."""
    for name in names:
        folder = os.path.join(repo, "packages", name)
        for pkg in sorted(f for f in os.listdir(folder) if f.endswith(".pkg")):
            with open(os.path.join(folder, pkg), encoding="utf-8") as f:
                yield name, f.read().split("\n")
