#!/usr/bin/env python3
"""Re-runs one level's art generator and fails when the package in the source tree differs from
what it writes. The level's description comes first from LEVELSPEC (the velloran-levelspec tool of
the build tree) into OUT_DIR; the generator runs from the repository root (it reads the shared
helpers and the packages it borrows captions from there), reads that description (--spec) and
writes to stdout; its output goes to OUT_DIR too, so the source tree is only read.

    check_generator.py SOURCE_DIR levelNN OUT_DIR LEVELSPEC

The level map's preview is checked the same way: its script re-reads the levels' generators and
rewrites its block of the map's package, which takes no description.

    check_generator.py SOURCE_DIR map OUT_DIR

The title's package and the package of the shell's panel faces, the pictures ./run art app
renders, likewise:

    check_generator.py SOURCE_DIR title|panels OUT_DIR"""
import difflib
import os
import subprocess
import sys


# The shell's writers: {name: (script, package it writes, whether it rewrites that package)}.
SHELL = {"map": ("map_preview.py", "map.pkg", True),
         "title": ("title_hall.py", "title.pkg", False),
         "panels": ("panel_faces.py", "panels.pkg", False)}


def main(argv):
    if len(argv) == 4 and argv[2] in SHELL:
        return check_shell(argv[1], argv[2], argv[3])
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    source, level, out_dir, levelspec = argv[1], argv[2], argv[3], argv[4]
    n = int(level[len("level"):])
    generator = os.path.join("packages", level, "generate.py")
    package = os.path.join("packages", level, f"Cryptwork{n}.pkg")
    written = os.path.join(out_dir, level, f"Cryptwork{n}.pkg")
    os.makedirs(os.path.dirname(written), exist_ok=True)
    spec = os.path.join(out_dir, level, f"{level}.json")
    with open(spec, "wb") as out:
        run = subprocess.run([levelspec, str(n)], stdout=out, stderr=subprocess.PIPE)
    if run.returncode != 0:
        sys.stderr.write(run.stderr.decode("utf-8", "replace"))
        print(f"velloran-levelspec {n} failed with exit code {run.returncode}", file=sys.stderr)
        return 1
    # Generators that keep translated texts read them from the package named; the others ignore it.
    # -B: importing the shared helpers must leave no byte code beside them.
    return compare(source, [generator, package, "--spec", spec], package, written,
                   f"  velloran-levelspec {n} > {level}.json\n"
                   f"  python3 {generator} {package} --spec {level}.json > new.pkg && mv new.pkg {package}")


def check_shell(source, name, out_dir):
    script, file, rewrites = SHELL[name]
    generator = os.path.join("packages", "app", script)
    package = os.path.join("packages", "app", file)
    written = os.path.join(out_dir, file)
    os.makedirs(out_dir, exist_ok=True)
    args = [generator, package] if rewrites else [generator]
    return compare(source, args, package, written,
                   f"  python3 {' '.join(args)} > new.pkg && mv new.pkg {package}")


def compare(source, args, package, written, regenerate):
    """Runs the generator `args` (its script first) from SOURCE_DIR into `written` and compares
    that with the committed `package`; `regenerate` says how to write it anew."""
    generator = args[0]
    with open(written, "wb") as out:
        run = subprocess.run([sys.executable, "-B", *args], cwd=source, stdout=out, stderr=subprocess.PIPE)
    if run.returncode != 0:
        sys.stderr.write(run.stderr.decode("utf-8", "replace"))
        print(f"{generator} failed with exit code {run.returncode}", file=sys.stderr)
        return 1
    with open(os.path.join(source, package), "rb") as f:
        committed = f.read()
    with open(written, "rb") as f:
        fresh = f.read()
    if committed == fresh:
        print(f"{package}: as {generator} writes it")
        return 0
    old = committed.decode("utf-8", "replace").splitlines()
    new = fresh.decode("utf-8", "replace").splitlines()
    diff = list(difflib.unified_diff(old, new, package, written, n=2, lineterm=""))
    print(f"{package} differs from what {generator} writes ({len(old)} against {len(new)} lines):")
    for line in diff[:60]:
        print(line)
    if len(diff) > 60:
        print(f"... {len(diff) - 60} more diff lines")
    print(f"Regenerate from the repository root and commit both:\n{regenerate}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
