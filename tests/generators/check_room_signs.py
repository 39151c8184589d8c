#!/usr/bin/env python3
"""Holds the kit's eye sign (SIGN_MOTIFS["eye"]) to reading as an eye at an object's small size:
its outline is an almond, pointed at both ends on its middle line, with lashes over it, and its
dark iris inside the outline bears a glint of the sign's colour; a plain oval with a dot, drawn on
a spire, read as a flag.

    check_room_signs.py REPO"""
import re
import sys

import art_kit_check

SHAPE = re.compile(r"\s*shape _ (\w+) x=(-?\d+) y=(-?\d+)(?: w=(\d+) h=(\d+))?(?:.* points=([\d,;]+))?.* fill=(#\w+)")


def checks(level_art, check):
    lines = []
    level_art.room_sign(lines.append, "eye", 0, 0, 60, indent="")
    colour, hollow = level_art.SIGN_COLOUR["eye"], "#2B2116"
    shapes = []
    for ln in lines:
        m = SHAPE.match(ln)
        check(f"a shape the check reads: {ln}", m)
        if m:
            kind, x, y, w, h, pts, fill = m.groups()
            shapes.append((kind, int(x), int(y), int(w or 0), int(h or 0), pts, fill))
    outline = [s for s in shapes if s[0] == "poly" and s[6] == colour]
    check("the outline is one polygon of the sign's colour", len(outline) == 1)
    if len(outline) != 1:
        return
    _, ox, oy, _, _, pts, _ = outline[0]
    corners = [(ox + int(a), oy + int(b)) for a, b in (p.split(",") for p in pts.split(";"))]
    left, right = min(corners), max(corners)
    ys = [c[1] for c in corners]
    middle = (min(ys) + max(ys)) / 2
    check(f"its ends are points on its middle line ({left}, {right})",
          abs(left[1] - middle) <= 1 and abs(right[1] - middle) <= 1
          and sum(1 for c in corners if c[0] == left[0]) == 1 and sum(1 for c in corners if c[0] == right[0]) == 1)
    lashes = [s for s in shapes if s[0] == "rect" and s[6] == colour and s[2] + s[4] <= min(ys) + 2]
    check(f"lashes over it ({len(lashes)})", len(lashes) >= 3)
    irises = [s for s in shapes if s[0] == "ellipse" and s[6] == hollow]
    check("one dark iris", len(irises) == 1)
    if len(irises) != 1:
        return
    _, ix, iy, iw, ih, _, _ = irises[0]
    check("the iris lies between the almond's ends", left[0] < ix and ix + iw < right[0])
    glints = [s for s in shapes if s[0] == "ellipse" and s[6] == colour
              and ix <= s[1] and s[1] + s[3] <= ix + iw and iy <= s[2] and s[2] + s[4] <= iy + ih]
    check("a glint of the sign's colour on the iris", len(glints) == 1)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_signs", checks))
