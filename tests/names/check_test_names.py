#!/usr/bin/env python3
"""Holds every test's name to one that is the same in every build and that `ctest -R` and
`--gtest_filter` can pick: only letters, digits, '_', '.' and '/' (no printed bytes of a case's
value), nothing that reads as a memory address, each parameterised case named from its data rather
than by its place in the list, and no name twice. The names are read as `ctest -N` lists them and,
for every test program given, as its own `--gtest_list_tests` prints them (so a program CTest runs
whole, without discovering its cases, is held to the same).

    check_test_names.py CTEST TEST_DIR [PROGRAM...]"""
import re
import subprocess
import sys

LISTED = re.compile(r"^\s*Test\s+#\d+: (.*)$")
ALLOWED = re.compile(r"^[A-Za-z0-9_./]+$")
# Prefix/Suite.Test/Case: a case named only by its index had no name generator.
INDEXED = re.compile(r"^[^/]+/[^/]+\.[^/]+/[0-9]+$")
# What a pointer or a value's bytes look like once squeezed into a name: 0x55d3e0a1b2c0, a long
# run of decimal digits (an address as a number), a byte dump "16_byte_object_60_E9_AA_4C", or a
# long run of hexadecimal with digits and letters mixed.
ADDRESS = [
    re.compile(r"0x[0-9A-Fa-f]{4,}"),
    re.compile(r"[0-9]{9,}"),
    re.compile(r"byte[ _]?object", re.IGNORECASE),
    # four or more two-digit hexadecimal bytes, one with a letter (so "10_20_30_40" is a name)
    re.compile(r"(?<![0-9A-Za-z])(?=[0-9A-F_ -]*[A-F])(?:[0-9A-F]{2}[-_ ]){3,}[0-9A-F]{2}(?![0-9A-Za-z])"),
    re.compile(r"(?=[0-9a-f]*[0-9])(?=[0-9a-f]*[a-f])(?<![0-9A-Za-z])[0-9a-f]{10,}(?![0-9A-Za-z])"),
]


def ctest_names(ctest, test_dir):
    run = subprocess.run([ctest, "--test-dir", test_dir, "-N"], capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"ctest -N failed ({run.returncode}):\n{run.stderr}")
    return [m.group(1) for line in run.stdout.splitlines() if (m := LISTED.match(line))]


def listed_names(program):
    """Suite.Test names as PROGRAM --gtest_list_tests prints them: a suite line "Suite." then its
    tests indented, either maybe followed by "  # GetParam() = ..." (the value, not the name)."""
    try:
        run = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True)
    except OSError as e:
        raise RuntimeError(f"{program} cannot be run: {e}")
    if run.returncode != 0:
        raise RuntimeError(f"{program} --gtest_list_tests failed ({run.returncode}):\n{run.stderr}")
    names, suite = [], None
    for line in run.stdout.splitlines():
        name = line.split("  #", 1)[0].rstrip()
        if not name.strip():
            continue
        if not line.startswith(" "):
            suite = name
        elif suite is not None:
            names.append(suite + name.strip())
    return names


def faults(name):
    if not ALLOWED.match(name):
        yield f"characters outside [A-Za-z0-9_./]: {name[:200]}"
    elif INDEXED.match(name):
        yield f"a case named by its index (no name generator): {name}"
    if any(p.search(name) for p in ADDRESS):
        yield f"reads as an address or a value's bytes: {name[:200]}"


def check(source, names):
    failures, seen = [], set()
    for name in names:
        failures += [f"{source}: {f}" for f in faults(name)]
        if name in seen:
            failures.append(f"{source}: listed twice: {name}")
        seen.add(name)
    return failures


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        names = ctest_names(argv[1], argv[2])
        if not names:
            print(f"ctest -N in {argv[2]} listed no tests", file=sys.stderr)
            return 1
        failures = check("ctest -N", names)
        for program in argv[3:]:
            failures += check(program, listed_names(program))
    except RuntimeError as e:
        print(e, file=sys.stderr)
        return 1
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
