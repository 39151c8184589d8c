#!/usr/bin/env python3
"""Runs velloran-levelspec for every level of the controller table and holds its output to what
the art generators rely on: one text per level whatever the run (sorted keys), valid JSON, tables
whose parts agree (a lock's answer has a digit per wheel, a board's start and goal a frame per
place, the art tables rows of numbers), and a clear refusal of a level that does not exist.

    check_description_tool.py TOOL"""
import json
import subprocess
import sys


def sorted_pairs(pairs):
    keys = [k for k, _ in pairs]
    if keys != sorted(keys):
        raise ValueError(f"keys out of order: {keys}")
    return dict(pairs)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    tool = argv[1]
    failures = []

    for bad in ([], ["0"], ["26"], ["x"], ["3", "4"]):
        run = subprocess.run([tool, *bad], capture_output=True, text=True)
        if run.returncode != 2 or run.stdout or not run.stderr.strip():
            failures.append(f"velloran-levelspec {' '.join(bad)}: exit {run.returncode}, "
                            f"stdout {run.stdout[:40]!r}, stderr {run.stderr[:80]!r}")

    levels = 0
    for n in range(1, 26):
        first = subprocess.run([tool, str(n)], capture_output=True, text=True)
        if first.returncode != 0:
            failures.append(f"level {n}: exit {first.returncode}: {first.stderr.strip()[:300]}")
            continue
        again = subprocess.run([tool, str(n)], capture_output=True, text=True)
        if again.stdout != first.stdout:
            failures.append(f"level {n}: two runs print different texts")
        try:
            spec = json.loads(first.stdout, object_pairs_hook=sorted_pairs)
        except ValueError as e:
            failures.append(f"level {n}: {e}")
            continue
        levels += 1
        if spec["level"] != n:
            failures.append(f"level {n}: the JSON says level {spec['level']}")
        for clip, p in spec["puzzles"].items():
            lock = p["lock"]
            if lock and len(lock["answer"]) != lock["wheels"]:
                failures.append(f"level {n} {clip}: {lock['wheels']} wheels, answer {lock['answer']}")
        for s in spec["skippable"]:
            b = s["board"]
            if b and not (len(b["start"]) == len(b["goal"]) == b["places"]):
                failures.append(f"level {n} {s['view']}: {b['places']} places, start {len(b['start'])}, "
                                f"goal {len(b['goal'])}")
            if b and b["kind"] == "direction" and len(b["steps"]) != b["places"]:
                failures.append(f"level {n} {s['view']}: {len(b['steps'])} step rows for {b['places']} places")

        # The art tables: rows of numbers, read back as the numbers the level wrote.
        for name, rows in spec.get("art", {}).items():
            if not rows or not all(isinstance(r, list) and r and
                                   all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in r)
                                   for r in rows):
                failures.append(f"level {n} art {name}: not rows of numbers: {str(rows)[:80]}")

    for f in failures:
        print(f)
    print(f"{levels} levels read, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
