#!/usr/bin/env python3
"""Holds the art kit's lid_opens (a casket that opens at a press) and its bare spots to what they
promise: the catch hides the chest's keyhole, the arrow on the lid points up, everything stays
inside the chest and on the frames given and takes no press; the bare shelf holds nothing that
could pass for an item, and the hairline crack no hollow.

    check_lid_opens.py REPO"""
import sys

import art_kit_check
from art_kit_check import num, points


def checks(level_art, check):
    for box, span in (((50, 70, 200, 140), "1..1"), ((12, 30, 75, 52), "1..3")):
        out = []
        level_art.lid_opens(out.append, box, span)
        x, y, bw, bh = box
        rects = [ln for ln in out if " rect " in ln]
        arrow = next(ln for ln in out if " poly " in ln)
        # The style's chest (120 x 84) has its keyhole at 57..63, 33..41.
        hole = (x + bw * 57 / 120, y + bh * 33 / 84, x + bw * 63 / 120, y + bh * 41 / 84)
        check(f"{box}: a plain plate covers the keyhole", any(
            num(r, "x") <= hole[0] and num(r, "y") <= hole[1] and num(r, "x") + num(r, "w") >= hole[2] and
            num(r, "y") + num(r, "h") >= hole[3] for r in rects))
        pts = points(arrow)
        ax, ay = num(arrow, "x"), num(arrow, "y")
        tip = min(pts, key=lambda p: p[1])
        check(f"{box}: the arrow points up from the lid's middle",
              tip[1] == 0 and abs(ax + tip[0] - (x + bw / 2)) <= 2 and max(p[1] for p in pts) > 0)
        check(f"{box}: the arrow stands on the lid, above the catch",
              ay >= y and ay + max(p[1] for p in pts) <= min(num(r, "y") for r in rects) + 1)
        check(f"{box}: all lies inside the chest", all(
            num(r, "x") >= x and num(r, "y") >= y and num(r, "x") + num(r, "w") <= x + bw and
            num(r, "y") + num(r, "h") <= y + bh for r in rects))
        check(f"{box}: every line takes no press, on the frames given",
              all(f"noinput span={span}" in ln for ln in out))
    out = []
    level_art.spot_symbols(out.append, ["SpotLedge", "SpotHairline"])
    ledge = out[1:out.index(next(ln for ln in out if ln.startswith("symbol SpotHairline")))]
    check("the bare shelf draws only its board and legs, nothing standing on it",
          all(num(ln, "y") >= 40 for ln in ledge))
    crack = points(next(ln for ln in out if "SpotHairline" not in ln and " poly " in ln and ln not in ledge))
    half = len(crack) // 2
    widest = max(abs(a[0] - b[0]) for a, b in zip(crack[:half], reversed(crack[half:])))
    check("the hairline crack is nowhere wide enough to read as a hollow", widest <= 10)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_lid_opens", checks))
