#!/usr/bin/env python3
"""Holds the art kit's holding_on_stand (a lens on its stand, levels 3 and 4) to what it promises:
the face holds the close-up's panel exactly as room_holding's does, and the stand under it ends at
the foot given, clear of the item-name plate, shortening only when the whole object would not fit.

    check_stand.py REPO"""
import re
import sys

import art_kit_check


def boxes(lines):
    """The (x, y, w, h) of each shape line written."""
    return [tuple(int(re.search(f" {k}=(-?\\d+)", line).group(1)) for k in "xywh") for line in lines]


def checks(level_art, check):
    for box, foot in (((220, 110, 300, 220), 436), ((250, 60, 120, 80), 436), ((220, 110, 300, 220), 400)):
        out, held = [], []
        level_art.holding_on_stand(out.append, "SpotLens", box, foot=foot)
        x, y, sx, sy = level_art.room_holding(held.append, "SpotLens", box)
        face, *stand = boxes(out)
        fx, fy, fw, fh = level_art.room_face("SpotLens")
        want = (round(x + fx * sx), round(y + fy * sy), round(fw * sx), round(fh * sy))
        check(f"{box}: the face lies where room_holding's does", all(abs(a - b) <= 1 for a, b in zip(face, want)))
        bx, by, bw, bh = box
        check(f"{box}: the face holds the panel", face[0] <= bx and face[1] <= by and
              face[0] + face[2] >= bx + bw and face[1] + face[3] >= by + bh)
        low = max(b[1] + b[3] for b in stand)
        whole = round(y + level_art.room_size("SpotLens")[1] * sy)
        check(f"{box}: the stand ends at the foot or, fitting whole, where the object ends",
              abs(low - min(foot, whole)) <= 1)
        check(f"{box}: the stand stands on the face's foot", min(b[1] for b in stand) >= face[1] + face[3] - 1)
        check(f"{box}: every line takes no press", all(line.rstrip().endswith("noinput") for line in out))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_stand", checks))
