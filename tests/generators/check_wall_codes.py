#!/usr/bin/env python3
"""Holds the art kit's wall_code to what it promises when mounted: its shadows lie under the plates
they fall from, offset down and right, its bolts on the code plate's rim, its links between the
code plate and the room's plate; unmounted it draws none of them. Then every committed package: a
code plate placed over an object of its room (not alone on a wall) is a mounted one, where one
drawn flat over the shelf it hung on read as floating in the air.

    check_wall_codes.py REPO"""
import os
import re
import sys

import art_kit_check

SHAPE = re.compile(r"\s+shape _ (rect|ellipse) x=(-?[\d.]+) y=(-?[\d.]+) w=([\d.]+) h=([\d.]+)(.*)")
SYMBOL = re.compile(r"symbol (\w+) .*?w=([\d.]+) h=([\d.]+)")
PLACE = re.compile(r"\s+place (\w+) (\w+) x=(-?[\d.]+) y=(-?[\d.]+)(?: sx=([\d.]+) sy=([\d.]+))?")


def _inside(a, b):
    return b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]


def checks(level_art, check):
    for mounted in (False, True):
        for room in (None, 3):
            lines = []
            level_art.wall_code(lines.append, "WallCodeT", "star", "1 2 3", room=room, wide=166, mounted=mounted)
            case = f"{'mounted' if mounted else 'flat'}, {'with' if room else 'without'} its room"
            shapes = [(m.group(1), tuple(float(m.group(k)) for k in range(2, 6)), m.group(6), i)
                      for i, m in ((i, SHAPE.match(ln)) for i, ln in enumerate(lines)) if m]
            plate = next(s for s in shapes if "fill=#2B2116" in s[2])
            shadows = [s for s in shapes if "fill=#000000" in s[2]]
            bolts = [s for s in shapes if s[0] == "ellipse" and "fill=#8C6A2E" in s[2]]
            links = [s for s in shapes if s[0] == "ellipse" and "line=#D8AE48" in s[2] and "alpha=0 " in s[2]]
            if not mounted:
                check(f"{case}: no shadow, bolt or link", not shadows and not bolts and not links)
                continue
            check(f"{case}: a shadow for each plate ({len(shadows)})", len(shadows) == (2 if room else 1))
            check(f"{case}: the shadows are drawn first, under the plates",
                  all(s[3] < plate[3] for s in shadows))
            check(f"{case}: the code plate's shadow falls down and right of it",
                  shadows and shadows[0][1][0] > plate[1][0] and shadows[0][1][1] > plate[1][1]
                  and shadows[0][1][2:] == plate[1][2:])
            check(f"{case}: four bolts, each on the code plate ({[b[1] for b in bolts]})",
                  len(bolts) == 4 and all(_inside(b[1], plate[1]) for b in bolts))
            px, py, pw, ph = plate[1]
            check(f"{case}: the bolts keep to its corners, clear of the sign and the code",
                  all(b[1][0] + b[1][2] <= px + 8 or b[1][0] >= px + pw - 8 for b in bolts))
            if room:
                check(f"{case}: two links from the code plate's foot into the room's plate",
                      len(links) == 2 and all(l[1][1] < py + ph < l[1][1] + l[1][3] and l[1][1] + l[1][3] > 48
                                              for l in links))
            else:
                check(f"{case}: no links", not links)

    # Cut in the wall's stone: the code plate is a slab of the carved stone, not the menus' dark
    # panel, its code dark on it and its sign on a dark inlay the sign keeps inside; flat, the same
    # plate keeps its dark face and light code.
    for stone in (False, True):
        lines = []
        level_art.wall_code(lines.append, "WallCodeT", "star", "1 2 3", room=3, wide=166, mounted=True, stone=stone)
        case = "stone" if stone else "dark"
        faces = [m for m in map(SHAPE.match, lines) if m and (m.group(4), m.group(5)) == ("166", "44")
                 and "fill=#000000" not in m.group(6)]
        check(f"{case}: one code plate face ({len(faces)})", len(faces) == 1)
        if len(faces) != 1:
            continue
        check(f"{case}: its face is {'the carved stone' if stone else 'the dark panel'}",
              ("fill=#8C8170" in faces[0].group(6)) == stone and ("fill=#2B2116" in faces[0].group(6)) != stone)
        code = next(ln for ln in lines if ln.lstrip().startswith("text clue "))
        check(f"{case}: its code is {'dark' if stone else 'light'}: {code}", ("colour=#1E1710" in code) == stone
              and ("colour=#F4E6C0" in code) != stone)
        inlays = [tuple(float(m.group(k)) for k in range(2, 6)) for m in map(SHAPE.match, lines)
                  if m and m.group(1) == "rect" and (m.group(4), m.group(5)) == ("36", "36")]
        check(f"{case}: {'a dark inlay under its sign' if stone else 'no inlay'} ({inlays})",
              (len(inlays) == 1 and _inside((6, 6, 32, 32), inlays[0])) if stone else not inlays)

    repo = os.path.dirname(os.path.dirname(level_art.__file__))
    names = sorted(d for d in os.listdir(os.path.join(repo, "packages")) if re.fullmatch(r"level\d+", d))
    for level, lines in art_kit_check.level_packages(repo, names):
        sizes, mounted, current = {}, set(), None
        for ln in lines:
            m = SYMBOL.match(ln)
            if m:
                current = m.group(1)
                sizes[current] = (float(m.group(2)), float(m.group(3)))
            elif not ln.startswith(" "):
                current = None
            elif current and current.startswith("WallCode") and SHAPE.match(ln) and "fill=#000000 alpha=0.45" in ln:
                mounted.add(current)
        boxes, plates = {}, []
        for ln in lines + ["  frame _"]:
            if re.match(r"\s+frame ", ln):
                for name, sym, box in plates:
                    over = [o for o, b in boxes.items() if _overlap(box, b)]
                    check(f"{level}: {name}'s code plate lies over {over}: it is mounted", not over or sym in mounted)
                boxes, plates = {}, []
                continue
            m = PLACE.match(ln)
            if not m:
                continue
            name, sym, x, y = m.group(1), m.group(2), float(m.group(3)), float(m.group(4))
            kx, ky = float(m.group(5) or 1), float(m.group(6) or 1)
            if sym == "Place" and name.startswith("zoom") and "alpha=0" in ln:
                boxes[name] = (x, y, 100 * kx, 100 * ky)
            elif sym.startswith("WallCode") and sym in sizes:
                plates.append((name, sym, (x, y, sizes[sym][0] * kx, sizes[sym][1] * ky)))


def _overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_wall_codes", checks))
