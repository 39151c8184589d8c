#!/usr/bin/env python3
"""Holds every test's name, as `ctest -N` lists it, to one that is the same in every build and that
`ctest -R` and `--gtest_filter` can pick: only letters, digits, '_', '.' and '/' (no printed bytes
or addresses of a case's value), each parameterised case named from its data rather than by its
place in the list, and no name twice.

    check_test_names.py CTEST TEST_DIR"""
import re
import subprocess
import sys

LISTED = re.compile(r"^\s*Test\s+#\d+: (.*)$")
ALLOWED = re.compile(r"^[A-Za-z0-9_./]+$")
# Prefix/Suite.Test/Case: a case named only by its index had no name generator.
INDEXED = re.compile(r"^[^/]+/[^/]+\.[^/]+/[0-9]+$")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    run = subprocess.run([argv[1], "--test-dir", argv[2], "-N"], capture_output=True, text=True)
    if run.returncode != 0:
        print(f"ctest -N failed ({run.returncode}):\n{run.stderr}", file=sys.stderr)
        return 1
    names = [m.group(1) for line in run.stdout.splitlines() if (m := LISTED.match(line))]
    if not names:
        print(f"ctest -N in {argv[2]} listed no tests", file=sys.stderr)
        return 1
    failures = []
    seen = set()
    for name in names:
        if not ALLOWED.match(name):
            failures.append(f"characters outside [A-Za-z0-9_./]: {name[:200]}")
        elif INDEXED.match(name):
            failures.append(f"a case named by its index (no name generator): {name}")
        if name in seen:
            failures.append(f"listed twice: {name}")
        seen.add(name)
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
