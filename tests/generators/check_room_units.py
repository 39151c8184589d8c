#!/usr/bin/env python3
"""Holds the art kit's furniture of several hot-spots (room_unit, room_in_cells; the crowded rooms
of levels 5, 7, 8, 13, 17 and 19) to what it promises: for every look, compartments inside its
body, apart, row by row, as many as its rows ask; the piece the room's art only, with legs and a
shadow where it stands on the floor; each object inside its compartment, standing on its floor
(its board, where it has one) or in its middle, as large as the compartment holds up to kmax; a
piece made for compartments of a size, and scaled, keeping them; an object too small to press
grown about its foot.

    check_room_units.py REPO"""
import sys

import art_kit_check


def inside(box, outer):
    x, y, w, h = box
    ox, oy, ow, oh = outer
    return ox <= x + 0.5 and oy <= y + 0.5 and x + w <= ox + ow + 0.5 and y + h <= oy + oh + 0.5


def apart(a, b):
    return a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1]


# Objects tall, wide, small and large, to stand in the compartments of every shape below.
SIZES = [(160, 120), (90, 110), (120, 84), (100, 64), (60, 80), (40, 30), (70, 90)]


def checks(level_art, check):
    shapes = (((400, 92, 222, 208), [3, 3, 3]), ((182, 86, 112, 211), [1, 1, 1]), ((190, 48, 290, 92), [4]),
              ((100, 50, 300, 150), [1, 2]), ((130, 320, 440, 74), [5]))
    for look in level_art.UNIT_LOOKS:
        for box, rows in shapes:
            out = []
            cells = level_art.room_unit(out.append, look, box, rows)
            what = f"{look} {rows}"
            check(f"{what}: a compartment for each place", len(cells) == sum(rows))
            spec = level_art.UNIT_LOOKS[look]
            top, under = spec.get("top", 0), spec.get("legs", 0) + spec.get("foot", 0)
            body = (box[0], box[1] + top, box[2], box[3] - top - under)   # under its cornice, over its legs
            check(f"{what}: every compartment inside the body", all(inside(c, body) for c in cells))
            check(f"{what}: no two compartments overlap",
                  all(apart(a, b) for i, a in enumerate(cells) for b in cells[i + 1:]))
            check(f"{what}: row by row, left to right",
                  cells == sorted(cells, key=lambda c: (c[1], c[0])) and len({c[1] for c in cells}) == len(rows))
            check(f"{what}: the piece is the room's art, never a hot-spot",
                  out and all(line.rstrip().endswith("noinput") for line in out))
            stands = bool(spec.get("legs") or spec.get("foot"))
            check(f"{what}: a shadow only where it stands on the floor", any("ellipse" in ln and "opacity=0.3" in ln
                                                                             for ln in out) == stands)
            check(f"{what}: legs under it only where it has them",
                  sum("fill=#4A2E18 noinput" in ln for ln in out) == (2 if spec.get("legs") else 0))
            spots = [(f"zoom{i}", SIZES[i % len(SIZES)]) for i in range(len(cells))]
            board = level_art.UNIT_BOARD if spec.get("board") else 0
            for stand in (True, False):
                at = level_art.room_in_cells(spots, cells, look, kmax=0.8, stand=stand)
                drawn = [(at[n], s, c) for (n, s), c in zip(spots, cells)]
                check(f"{what}: every object inside its compartment (stand={stand})",
                      all(inside((x, y, sw * k, sh * k), c) for (x, y, k), (sw, sh), c in drawn))
                floor = (lambda c, sh, k: c[1] + c[3] - board) if stand else (lambda c, sh, k: c[1] + (c[3] + sh * k) / 2)
                check(f"{what}: every object on its floor or in its middle (stand={stand})",
                      all(abs(y + sh * k - floor(c, sh, k)) <= 1 for (x, y, k), (sw, sh), c in drawn))
                room = (lambda c: (c[2] - 8, c[3] - board - 4)) if stand else (lambda c: (c[2] - 8, c[3] - 8))
                check(f"{what}: every object as large as its compartment holds, up to kmax (stand={stand})",
                      all(abs(k - min(0.8, room(c)[0] / sw, room(c)[1] / sh)) < 1e-9
                          for (_, _, k), (sw, sh), c in drawn))
    check("a shadow where asked for", any("opacity=0.3" in ln for ln in _drawn(level_art, "shelves", shadow=True)))
    check("a bench's objects stand above its slab",
          all(c[1] + c[3] <= 200 - level_art.UNIT_LOOKS["plinth"]["foot"]
              for c in level_art.room_unit(lambda s: None, "plinth", (100, 50, 300, 150), [3])))

    # A piece made for compartments of a size has compartments of that size, and scaled, scaled ones.
    cell = (61, 57)
    for look in level_art.UNIT_LOOKS:
        for rows in ([2], [2, 2]):
            size = level_art.unit_size(look, cell, rows)
            cells = level_art.room_unit(lambda s: None, look, (10, 20, *size), rows)
            check(f"{look} {rows}: unit_size gives the compartments their size",
                  all(abs(c[2] - cell[0]) <= 1 and abs(c[3] - cell[1]) <= 1 for c in cells))
    size = level_art.unit_size("panels", cell, [2])
    spots = [("zoom1", "StChest"), ("zoom2", "SpotTablet")]
    for stand in (True, False):
        cells, at = level_art.room_unit_holding(lambda s: None, "panels", (100, 60, 0.8), size, [2], spots, stand)
        check("a scaled piece, scaled compartments", all(abs(c[2] - cell[0] * 0.8) <= 1 for c in cells))
        check(f"a scaled piece's objects in their compartments (stand={stand})",
              all(inside((at[n][0], at[n][1], *(v * at[n][2] for v in level_art.room_size(sym))), c)
                  for (n, sym), c in zip(spots, cells)))

    # An object grown to be pressed stands on the same foot; one large enough stays as it was.
    x, y, k = level_art.room_at_least((225, 220, 0.8), (40, 100))
    check("grown to the least size", abs(40 * k - 40) < 1e-9)
    check("grown about the middle of its foot",
          abs((x + 20 * k) - (225 + 20 * 0.8)) <= 1 and abs((y + 100 * k) - (220 + 80)) <= 1)
    check("large enough stays", level_art.room_at_least((10, 20, 1.0), (50, 60)) == (10, 20, 1.0))


def _drawn(level_art, look, **how):
    out = []
    level_art.room_unit(out.append, look, (100, 50, 300, 150), [2], **how)
    return out


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_units", checks))
