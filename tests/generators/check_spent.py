#!/usr/bin/env python3
"""Holds the art kit's spent seals to what they promise: spent_spots names the hot-spots the scenes
hide (never what a close-up or an item view hides), or asked for the close-ups' those alone, and
spent_mark puts `<spot>_spent` on its object's top right corner, where a tap on the object meets
it.

    check_spent.py REPO"""
import re
import sys

import art_kit_check


def checks(level_art, check):
    spec = {"views": {"main1": {"hideWhen": [{"path": "zoom2"}, {"path": "obj3"}]},
                      "zoom2": {"hideWhen": [{"path": "obj3"}, {"path": "zoom9"}]},
                      "iner1": {"hideWhen": [{"path": "zoom8"}]},
                      "bmain2": {"hideWhen": []}}}
    got = level_art.spent_spots(spec)
    check(f"the scenes' hidden spots {sorted(got)}, not zoom2 and obj3 of main1", got == {"zoom2", "obj3"})
    got = level_art.spent_spots(spec, "zoom")
    check(f"the close-ups' hidden spots {sorted(got)}, not obj3 and zoom9 of zoom2", got == {"obj3", "zoom9"})
    lines = []
    # An object 120 x 84 at 100, 200, scaled 0.5: 60 x 42 on the stage.
    level_art.spent_mark(lines.append, "zoom2", (100, 200, 0.5), (120, 84))
    m = re.fullmatch(r"    place zoom2_spent Spent x=(-?\d+) y=(-?\d+) noinput", lines[0]) if len(lines) == 1 else None
    check(f"the seal's line {lines}", m is not None)
    if m:
        x, y = int(m.group(1)), int(m.group(2))
        # The seal (26 across) overlaps the object's top right corner at 160, 200.
        check(f"the seal at {x}, {y} is off the object's top right corner", x < 160 < x + 26 and y < 200 < y + 26)
    sym = []
    level_art.spent_symbol(sym.append)
    check(f"the seal's symbol {sym}", sym and sym[0].startswith("symbol Spent "))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_spent", checks))
