#!/usr/bin/env python3
"""Holds the art kit's set_hollows to what it promises: under the pieces of a set an item view
gathers, each piece's hollow and the piece faint in it, left to right in the set's order, and under
each the plate of the room it is found in (none for a piece the tables place nowhere); the set's
line where asked. Then every committed package that draws the set's line carries its words.

    check_set_hollows.py REPO"""
import re
import sys

import art_kit_check


def view(back="", picks=()):
    return {"back": back, "sets": [], "hints": [], "pickUps": [{"item": i, "path": f"obj{i}"} for i in picks]}


def description():
    views = {"main1": view(), "main2": view(), "main3": view(), "zoom5": view("main2", picks=[7]),
             "zoom9": view("main3", picks=[9]), "iner4": view()}
    return {"views": views, "puzzles": {}, "gates": {}, "skippable": [], "sockets": [], "drops": [],
            "examine": [{"view": "iner4", "item": i} for i in (7, 9, 11)]}


def checks(level_art, check):
    spec = level_art.Spec(description(), "puz")
    out = []
    level_art.set_hollows(out.append, spec, [9, 7, 11], 100, 200, 90, scale=1.5, words=(60, 150))
    faint = [(int(m.group(1)), int(m.group(2))) for line in out
             for m in [re.match(r"\s+place _ Item frame=(\d+) stop x=(\d+) y=200 sx=1.5 sy=1.5 alpha=0.3 ", line)] if m]
    check(f"each piece faint in the set's order, dx apart: {faint}", faint == [(9, 100), (7, 190), (11, 280)])
    hollows = [line for line in out if re.match(r"\s+shape _ ellipse x=\d+ y=192 w=82 h=82 ", line)]
    check(f"each piece has a hollow around it: {len(hollows)}", len(hollows) == 3)
    rooms = [m.group(1) for line in out for m in [re.match(r"\s+place _ WordRoom(\d+) ", line)] if m]
    check(f"each piece found somewhere names its room, in order: {rooms}", rooms == ["3", "2"])
    check("the set's line stands where asked",
          any(re.match(r"\s+place _ SetWords x=60 y=150 noinput", line) for line in out))
    none = []
    level_art.set_hollows(none.append, spec, [7], 0, 0, 50)
    check("no line unless asked", not any("SetWords" in line for line in none))

    for name, lines in art_kit_check.level_packages(sys.argv[1], tuple(f"level{n:02d}" for n in range(1, 26))):
        text = "\n".join(lines)
        if re.search(r"place _ SetWords ", text):
            check(f"{name}: the set's line has its symbol and words",
                  "symbol SetWords " in text and "A set: each piece shows here once you find it." in text)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_set_hollows", checks))
