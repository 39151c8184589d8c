#!/usr/bin/env python3
"""Holds the art kit's turn arrows to the way they say: turns_clockwise tells a ring's way round
on the screen (y running down), and turn_sign's arrowhead, at any size, points along its ring the
way asked, or along a row, taking no press.

    check_turn_signs.py REPO"""
import sys

import art_kit_check
from art_kit_check import num, points


def checks(level_art, check):
    square = [(0, 0), (10, 0), (10, 10), (0, 10)]   # right along the top, down the right side
    check("a ring running right along its top turns clockwise", level_art.turns_clockwise(square))
    check("the same ring the other way round turns against it", not level_art.turns_clockwise(square[::-1]))
    for way in ("cw", "ccw"):
        for k in (1, 1.5):
            out = []
            level_art.turn_sign(out.append, 4, 4, way, k)
            ring = next(ln for ln in out if " ellipse " in ln)
            head = next(ln for ln in out if " poly " in ln)
            mid = (num(ring, "x") + num(ring, "w") / 2, num(ring, "y") + num(ring, "h") / 2)
            pts = [(num(head, "x") + px, num(head, "y") + py) for px, py in points(head)]
            # Its tip, the point the two others' line does not hold, from their middle.
            tip = next(p for i, p in enumerate(pts) if pts[i - 1][0] == pts[i - 2][0])
            base = [p for p in pts if p != tip]
            bx, by = sum(p[0] for p in base) / 2, sum(p[1] for p in base) / 2
            turn = (bx - mid[0]) * (tip[1] - by) - (by - mid[1]) * (tip[0] - bx)
            check(f"{way} x{k}: its head points {'clockwise' if way == 'cw' else 'against the clock'}",
                  (turn > 0) == (way == "cw"))
            check(f"{way} x{k}: it takes no press", all(" noinput" in ln for ln in out))
    for way, sign in (("right", 1), ("left", -1)):
        out = []
        level_art.turn_sign(out.append, 0, 0, way)
        pts = points(out[0])
        tip = max(pts, key=lambda p: sign * p[0])
        check(f"{way}: it points {way}, at its middle height", tip[1] == 8 and sum(p[1] == 8 for p in pts) == 1)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_turn_signs", checks))
