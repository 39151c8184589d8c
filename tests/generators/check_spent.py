#!/usr/bin/env python3
"""Holds the art kit's spent seals to what they promise: spent_spots names the hot-spots the scenes
hide (never what a close-up or an item view hides), or asked for the close-ups' those alone, and
spent_mark puts `<spot>_spent` on its object's top right corner, where a tap on the object meets
it, or, told what stands beside, inside the object where it lies on none of that; an open lock's button is covered and sealed, never greyed.

    check_spent.py REPO"""
import re
import sys

import art_kit_check


def num(line, key):
    return float(re.search(f" {key}=(-?[\\d.]+)", line).group(1))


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
    # With what else stands there to avoid, the seal lies on none of it: a neighbour over the
    # corner sends it inside the object's own box, one over that too to the next place inside.
    obj = (100, 200, 60, 42)
    for avoid, why in (([(150, 170, 40, 40)], "a neighbour over its corner"),
                       ([(150, 170, 40, 40), (128, 198, 40, 40)], "a neighbour over its corner and top right")):
        lines = []
        level_art.spent_mark(lines.append, "zoom2", (100, 200, 0.5), (120, 84), avoid=avoid)
        x, y = num(lines[0], "x"), num(lines[0], "y")
        t = level_art.SPENT_SIZE
        on_other = [b for b in avoid if x < b[0] + b[2] and b[0] < x + t and y < b[1] + b[3] and b[1] < y + t]
        check(f"with {why}, the seal at {x}, {y} lies on {on_other}", not on_other)
        check(f"with {why}, the seal at {x}, {y} lies inside its object",
              obj[0] <= x and x + t <= obj[0] + obj[2] and obj[1] <= y and y + t <= obj[1] + obj[3])
    sym = []
    level_art.spent_symbol(sym.append)
    check(f"the seal's symbol {sym}", sym and sym[0].startswith("symbol Spent "))
    # A lock's button once open is spent: its frame 2 covers the whole face, tick and word, with a
    # plate that lets nothing through, and bears the seal; greyed, it read as a button still to wake.
    for word in (None, ("OpenWord", 72, 24)):
        sym = []
        level_art.lock_button(sym.append, word=word)
        bw, bh = num(sym[0], "w"), num(sym[0], "h")
        second = sym[sym.index("  frame 2") + 1:]
        plates = [line for line in second if line.startswith("    shape _ rect ")]
        check(f"an open lock button ({word}) covered whole by an opaque plate: {plates}", any(
            num(line, "x") <= 0 and num(line, "y") <= 0 and num(line, "x") + num(line, "w") >= bw
            and num(line, "y") + num(line, "h") >= bh and " opacity=" not in line for line in plates))
        check(f"an open lock button ({word}) bears the seal over its plate", plates and any(
            line.startswith("    shape _ ellipse ") and "#2E9C74" in line for line in second[second.index(plates[0]):]))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_spent", checks))
