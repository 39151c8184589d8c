#!/usr/bin/env python3
"""Holds every committed level package to keeping the ways between rooms clear of the close-ups'
back button: a player taps Back twice, and the second tap lands on the room at the same place; a
way to another room there takes the player out of the room by accident, and so does one a hair
beside it. The levels that still put a way there are listed, and each must still do so (so the list
only shrinks).

    check_back_clear.py REPO"""
import re
import sys

import art_kit_check

# The levels whose rooms still have a way under the close-ups' Back.
STILL_SHARED = set()
WAY = re.compile(r"[bd]?main\d+")
# The gap kept between Back and a way beside it: a second tap lands near the first, not on it.
FINGER = 20


def extent(level_art, out, syms, sym, depth=0):
    """(x, y, w, h) a symbol draws in its own coordinates: its face, else what it places and draws
    on its first frame (the style's symbols by their size); None when nothing says."""
    if sym in syms:
        head, body = syms[sym]
        face = level_art._head_box(out[head])
        if face:
            return (0, 0) + tuple(face)
        boxes = []
        for line in body:
            if line.startswith("  frame ") or depth > 6:
                break
            a = level_art._attrs(line)
            if line.lstrip().startswith("shape ") and "w" in a and "h" in a:
                boxes.append((level_art._num(a, "x"), level_art._num(a, "y"), level_art._num(a, "w"),
                              level_art._num(a, "h")))
            for _name, child, x, y, sx, sy, _ in level_art._placed(line):
                b = extent(level_art, out, syms, child, depth + 1)
                if b:
                    boxes.append((x + b[0] * sx, y + b[1] * sy, b[2] * sx, b[3] * sy))
        if not boxes:
            return None
        x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
        return x0, y0, max(b[0] + b[2] for b in boxes) - x0, max(b[1] + b[3] for b in boxes) - y0
    try:
        return (0, 0) + tuple(level_art.room_size(sym))
    except KeyError:
        return None


def boxes(level_art, out):
    """({box}, [(scene, way, box)]) of the written package `out`: the close-ups' back buttons, and
    the ways between rooms its scenes place, each box (x, y, w, h) on the stage."""
    syms = level_art._symbols(out)
    bodies, _ = level_art._frame_bodies(out, level_art._timeline_head(out))
    backs, ways = set(), []
    for label, rows in bodies.items():
        for i in rows:
            line = out[i]
            a = level_art._attrs(line)
            m = re.match(r"\s*(button|place) (\S+)(?: (\S+))?", line)
            if not m or "x" not in a or "y" not in a:
                continue
            name = m.group(2)
            if name != "downbtn2" and not (label.startswith("main") and WAY.fullmatch(name)):
                continue
            x, y = level_art._num(a, "x"), level_art._num(a, "y")
            if m.group(1) == "button":
                box = (x, y, level_art._num(a, "w", 120), level_art._num(a, "h", 24))
            else:
                b = extent(level_art, out, syms, m.group(3))
                if not b:
                    continue
                sx, sy = level_art._num(a, "sx", 1), level_art._num(a, "sy", 1)
                box = (x + b[0] * sx, y + b[1] * sy, b[2] * sx, b[3] * sy)
            if name == "downbtn2":
                backs.add(box)
            else:
                ways.append((label, name, box))
    return backs, ways


def clashes(level_art, out):
    """[(scene, way)] of the ways between rooms on the scenes of the written package `out` that meet
    a close-up's back button."""
    backs, ways = boxes(level_art, out)
    return sorted({(label, name) for label, name, box in ways for back in backs if level_art._meets(box, back)})


def near(level_art, out):
    """[(scene, way)] of the ways between rooms of the written package `out` clear of a close-up's
    back button by less than FINGER."""
    backs, ways = boxes(level_art, out)
    return sorted({(label, name) for label, name, box in ways for back in backs
                   if not level_art._meets(box, back) and level_art._meets(box, back, FINGER)})


def checks(level_art, check, repo):
    names = [f"level{n:02d}" for n in range(1, 26)]
    import os
    for name, out in art_kit_check.level_packages(repo, [n for n in names if os.path.isdir(f"{repo}/packages/{n}")]):
        n = int(name[5:])
        found, close = clashes(level_art, out), near(level_art, out)
        check(f"level {n}: ways within {FINGER} px of the close-ups' Back: {close[:4]}", not close)
        if n in STILL_SHARED:
            check(f"level {n}: no way lies under the close-ups' Back any more: take it off STILL_SHARED", found)
        else:
            check(f"level {n}: ways under the close-ups' Back: {found[:4]}", not found)
    # The check itself: a way placed where Back stands is seen, one beside it is not.
    out = ["symbol Level1 autoplay=no", "  frame main1", "    button main2 x=30 y=420 w=90 h=40 label=\"\"",
           "    place main3 Way x=300 y=400", "  frame zoom1", "    button downbtn2 x=20 y=410 w=90 h=50 label=\"\"",
           "symbol Way autoplay=no", "  place _ StDoorway x=0 y=0 sx=0.5 sy=0.35"]
    out = out[6:] + out[:6]
    check(f"a way under Back is found, one clear of it is not: {clashes(level_art, out)}",
          clashes(level_art, out) == [("main1", "main2")])
    # One a hair beside Back is too near; one a finger clear of it is not.
    for x, want in ((115, [("main1", "main4")]), (20 + 90 + FINGER, [])):
        beside = out + [f"    button main4 x={x} y=430 w={level_art.WAY_W} h=40 label=\"\""]
        beside.insert(beside.index("  frame main1") + 1, beside.pop())
        check(f"a way at x {x} beside Back: {near(level_art, beside)}", near(level_art, beside) == want)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_back_clear", lambda la, check: checks(la, check, sys.argv[1])))
