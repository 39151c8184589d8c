#!/usr/bin/env python3
"""Holds the art kit's room_refusal_signs (a room object's refusal sign, shown where an item its
close-up does not take is let go on it) to what it promises: a sign, hidden and taking no input,
at the middle of each object whose close-up takes items, and of each one asked for besides;
none for the others or the ones left out. Then every committed package: each such sign in a room
stands on the room's frame beside the hot-spot of its object.

    check_room_refusals.py REPO"""
import re
import sys

import art_kit_check

PLACE = re.compile(r"\s+place (\w+) (\w+) x=(-?\d+) y=(-?\d+)(.*)$")


def checks(level_art, check):
    spec = {"drops": [{"view": "zoom3"}, {"view": "main2", "target": "puz5"}, {"view": "main4", "target": "puz9"}],
            "sockets": [{"view": "zoom5"}, {"view": "zoom9"}, {"view": "main2", "target": "main2_mc"}]}
    places = {"zoom3": (100, 50, 80, 60), "zoom4": (0, 0, 44, 44), "zoom5": (301, 200, 45, 45),
              "zoom7": (500, 300, 100, 40), "zoom9": (10, 10, 20, 20)}
    d = level_art.REFUSED_D
    # (also, skip, room, {close-up: where its sign stands}): the takers alone; a plain one asked
    # for besides; a taker left out; in a room taking items on an object itself (main2 on puz5),
    # that object's close-up left out, its own sign refusing there, and no other room's.
    cases = [((), (), None, {3: (118, 58), 5: (302, 200), 9: (-2, -2)}),
             ({7}, (), None, {3: (118, 58), 5: (302, 200), 7: (528, 298), 9: (-2, -2)}),
             ((), {9}, None, {3: (118, 58), 5: (302, 200)}),
             ((), (), "main2", {3: (118, 58), 9: (-2, -2)})]
    for also, skip, room, want in cases:
        out = []
        level_art.room_refusal_signs(out.append, spec, [3, 4, 5, 7, 9], places, skip=skip, also=also, room=room)
        got = {}
        for line in out:
            m = PLACE.match(line)
            check(f"a sign is written as a hidden place taking no input: {line!r}",
                  m and m.group(2) == level_art.REFUSED_SIGN and " hidden" in m.group(5)
                  and " noinput" in m.group(5))
            if m:
                got[int(m.group(1).removeprefix("zoom").removesuffix("_refused"))] = (int(m.group(3)), int(m.group(4)))
        check(f"also {set(also)}, skip {set(skip)}, room {room}: the signs {want}, each of size {d} at its object's "
              f"middle: {got}", got == want)

    import os
    repo = os.path.dirname(os.path.dirname(level_art.__file__))
    levels = sorted(d for d in os.listdir(os.path.join(repo, "packages")) if re.fullmatch(r"level\d+", d))
    for level, lines in art_kit_check.level_packages(repo, levels):
        frame, spots = None, {}
        for line in lines:
            if line.startswith("  frame "):
                frame = line.split()[1]
            elif line.startswith("symbol "):
                frame = None
            m = PLACE.match(line)
            if m and frame and frame.startswith("main"):
                spots.setdefault(frame, set()).add(m.group(1))
        for frame, names in spots.items():
            for name in sorted(n for n in names if re.fullmatch(r"zoom\d+_refused", n)):
                check(f"{level} {frame}: {name} stands beside its object's hot-spot",
                      name.removesuffix("_refused") in names)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_refusals", checks))
