#!/usr/bin/env python3
"""Holds the art kit's wheel_range (the numbers a lock's wheels run through, under them) to what
it promises: its words on its band, read as the first number and the last a wheel reaches (its
last frame but one, which a lock's wheel never shows, or a disc's last), on the lock's first frame,
taking no press;
and every lock of the packages that place it says its own wheels' range.

    check_wheel_range.py REPO"""
import re
import sys

import art_kit_check

# The levels whose locks say their wheels' range.
LEVELS = (6, 7, 9, 10, 13, 18, 21, 23)


def num(line, key):
    return float(re.search(f" {key}=(-?[\\d.]+)", line).group(1))


def checks(level_art, check):
    # A disc a level turns through every frame, back to the first, reaches its last frame's number.
    for x, y, wide, k, frames, every, last in ((40.0, 190.0, 210.0, 1.5, 11, False, 10),
                                               (10.0, 20.0, 60.0, 0.5, 7, False, 6),
                                               (10.0, 20.0, 40.0, 1.3, 5, True, 5)):
        out = []
        level_art.wheel_range(out.append, x, y, wide, k, frames, every=every)
        band = next(ln for ln in out if " rect " in ln)
        text = next(ln for ln in out if ln.lstrip().startswith("text range "))
        check(f"{last}: the words read the range", text.endswith(f'"1\u2013{last}"'))
        check(f"{last}: the words lie on their band", all(num(band, key) == num(text, key) for key in "xywh"))
        check(f"{last}: the band lies under the wheels' row, as wide", num(band, "x") == x and num(band, "y") == y
              and abs(num(band, "w") - wide) < 0.1)
        check(f"{last}: the words fit their band's height", num(text, "size") < num(text, "h"))
        check(f"{last}: on the first frame alone, taking no press", all("noinput span=1..1" in ln for ln in out))
    # A close-up's row of wheels in its slots with their range under them: below every wheel, as
    # wide as the row, its words as high on the stage whatever the wheels' size; none without it.
    for count in (3, 8):
        out = []
        r = level_art.RenderedClips(out.append, {"zoom4": {"places": {"zoom4": [100, 80, 330, 250]}}},
                                    {"zoom4": "chest"})
        r.in_slots(4, count, "q", "Wheel", wide=30, fill=True, frames=11)
        wheels = [ln for ln in out if ln.lstrip().startswith("place q")]
        band = next((ln for ln in out if " rect " in ln), "")
        text = next((ln for ln in out if ln.lstrip().startswith("text range ")), "")
        check(f"{count} wheels: their range reads 1 to 10", text.endswith('"1\u201310"'))
        if not band:
            continue
        bottom = max(num(ln, "y") + 44 * num(ln, "sy") for ln in wheels)
        check(f"{count} wheels: the band lies under them all", num(band, "y") >= bottom)
        check(f"{count} wheels: the band spans the row", abs(num(band, "x") - num(wheels[0], "x")) < 0.1
              and abs(num(band, "x") + num(band, "w") - num(wheels[-1], "x") - 30 * num(wheels[-1], "sx")) < 0.2)
        px = level_art.render_clip_at([100, 80, 330, 250])[2]
        check(f"{count} wheels: its words {level_art.RANGE_PX} px high on the stage",
              abs(num(text, "size") * px - level_art.RANGE_PX) < 0.5)
        out.clear()
        r.in_slots(4, count, "q", "Wheel", wide=30, fill=True)
        check(f"{count} wheels: no range unless asked", not any("range" in ln for ln in out))
    root = level_art.__file__.rsplit("/packages/", 1)[0]
    for n in LEVELS:
        syms = art_kit_check.symbols(open(f"{root}/packages/level{n:02d}/Cryptwork{n}.pkg").read())
        frames = {s: int(m.group(1)) for s, lines in syms.items()
                  for m in [re.search(r" frames=(\d+)", lines[0])] if m}
        for s, lines in syms.items():
            ranges = [ln for ln in lines if ln.lstrip().startswith("text range ")]
            if not ranges:
                continue
            wheel = next((ln.split()[2] for ln in lines if re.match(r"\s+place [qn]1(\.\.\S+)? ", ln)), None)
            check(f"level {n}'s {s} says the range of its wheels",
                  wheel in frames and ranges[0].endswith(f'"1\u2013{frames[wheel] - 1}"'))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_wheel_range", checks))
