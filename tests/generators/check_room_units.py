#!/usr/bin/env python3
"""Holds the art kit's furniture of several hot-spots (levels 13 and 19's crowded rooms) to what it
promises: compartments inside their piece, apart, row by row, of the size unit_size was given;
each object inside its compartment, standing on its board or in its middle; a piece placed at a
scale keeping its objects in its scaled compartments; an object too small to press grown about its
foot.

    check_room_units.py REPO"""
import sys

import art_kit_check


def inside(box, outer):
    x, y, w, h = box
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def apart(a, b):
    return a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1]


def checks(level_art, check):
    # The compartments of each kind of piece, in several shapes.
    for kind, box, cols, rows in (("shelves", (400, 92, 222, 208), 3, 3), ("panels", (182, 86, 112, 211), 1, 3),
                                  ("slab", (190, 48, 290, 92), 4, 1), ("shelves", (190, 150, 284, 150), 3, 2)):
        out = []
        cells = level_art.room_unit(out.append, kind, box, cols, rows, shadow=True)
        what = f"{kind} {cols}x{rows}"
        check(f"{what}: a compartment for each place", len(cells) == cols * rows)
        check(f"{what}: every compartment inside the piece", all(inside(c, box) for c in cells))
        check(f"{what}: no two compartments overlap",
              all(apart(a, b) for i, a in enumerate(cells) for b in cells[i + 1:]))
        check(f"{what}: row by row", [c[1] for c in cells] == sorted(c[1] for c in cells)
              and all(cells[i][0] < cells[i + 1][0] for i in range(len(cells) - 1) if (i + 1) % cols))
        check(f"{what}: the piece is art only", out and all(line.rstrip().endswith("noinput") for line in out))
        drawn = sum(" rect " in line for line in out) - 1  # all but the frame
        per_cell = {"shelves": 2, "panels": 1, "slab": 0}[kind]
        check(f"{what}: its compartments drawn as its kind draws them", drawn == per_cell * len(cells))

    # A piece made for compartments of a size has compartments of that size, and scaled, scaled ones.
    cell = (61, 57)
    size = level_art.unit_size(cell, 2, 1)
    cells = level_art.room_unit(lambda s: None, "shelves", (10, 20, *size), 2, 1)
    check("unit_size gives the compartments their size", all(c[2:] == cell for c in cells))
    spots = [("zoom1", "StChest"), ("zoom2", "SpotTablet")]
    for stand in (True, False):
        cells, at = level_art.room_unit_holding(lambda s: None, "panels", (100, 60, 0.8), size, 2, 1, spots, stand)
        check("a scaled piece, scaled compartments", all(abs(c[2] - cell[0] * 0.8) <= 1 for c in cells))
        for (name, sym), c in zip(spots, cells):
            x, y, k = at[name]
            sw, sh = level_art.room_size(sym)
            check(f"{name} inside its compartment (stand={stand})", inside((x, y, sw * k, sh * k), c))
            bottom = c[1] + c[3] - 6 if stand else c[1] + (c[3] + sh * k) / 2
            check(f"{name} on its board or in its middle (stand={stand})", abs(y + sh * k - bottom) <= 1)
    big = level_art.room_in_cells([("zoom3", (40, 40))], [(0, 0, 400, 400)], kmax=1.5)["zoom3"]
    check("no larger than kmax", big[2] == 1.5)

    # An object grown to be pressed stands on the same foot; one large enough stays as it was.
    x, y, k = level_art.room_at_least((225, 220, 0.8), (40, 100))
    check("grown to the least size", abs(40 * k - 40) < 1e-9)
    check("grown about the middle of its foot",
          abs((x + 20 * k) - (225 + 20 * 0.8)) <= 1 and abs((y + 100 * k) - (220 + 80)) <= 1)
    check("large enough stays", level_art.room_at_least((10, 20, 1.0), (50, 60)) == (10, 20, 1.0))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_units", checks))
