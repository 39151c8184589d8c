#!/usr/bin/env python3
"""Holds the art kit's panel_clashes to what it promises: a trap's life panel, which comes up at
the moment the player presses the trap, keeps its try button off every control of the trap it is
placed in (a button, a pressed clip, the parts of a clip drawn on no face of its own), however the
panel is placed and scaled; panel_plate_clashes, that the item-name plate the engine draws at the
stage's foot covers no try button, whether its panel stands on the timeline or in a trap's clip;
and the committed packages of the levels named below lay theirs so.

    check_panels_clear.py REPO"""
import sys

import art_kit_check

# Every level: each trap's panel is laid clear of its controls.
LEVELS = tuple(f"level{n:02d}" for n in range(1, 26))


def package(level_art, panel_at, sx=1.0, extra=()):
    """A trap with a jump button, a skip clip and a stone clip of two parts, its life panel at
    `panel_at` scaled `sx`."""
    out = []
    w = out.append
    w("symbol LangButton languages autoplay=no shape=rect w=120 h=36")
    w("symbol Part autoplay=no shape=ellipse w=60 h=30")
    w("symbol Stones autoplay=no")
    w("  place p1 Part x=0 y=0")
    w("  place p2 Part x=200 y=0")
    level_art.life_panel(w, "LifePanel", "cause", "again", wide=260, high=160)
    w("symbol Trap autoplay=no")
    w("  button jump x=300 y=190 w=100 h=44 label=\"\"")
    w("  place skip LangButton x=480 y=194")
    w("  place stones Stones x=100 y=300")
    out.extend(extra)
    scale = f" sx={sx} sy={sx}" if sx != 1 else ""
    w(f"  place txt LifePanel x={panel_at[0]} y={panel_at[1]}{scale} overlaps")
    return out


def checks(level_art, check):
    bx = (260 - level_art.TRAP_BUTTON[1]) // 2
    by = 160 - level_art.TRAP_BUTTON[2] - 10
    # Each control in turn under the try button: the button, a clip, a part of a faceless clip.
    for name, (x, y) in (("jump", (300, 190)), ("skip", (480, 194)), ("stones.p2", (300, 300)),
                         ("stones.p1", (100, 300))):
        found = {c[3] for c in level_art.panel_clashes(package(level_art, (x - bx, y - by)))}
        check(f"a try button over {name} is found: {found}", name in found)
    # What takes no press is no clash: a word under the button.
    out = package(level_art, (4, 44), extra=["  place word LangButton x=100 y=170 noinput"])
    check(f"a panel clear of the controls, over a word only: {level_art.panel_clashes(out)}",
          not level_art.panel_clashes(out))
    # Scaled, the button shrinks with its panel: half size, its button clears the jump it met.
    over = package(level_art, (300 - bx, 190 - by))
    check("full size over the jump", any(c[3] == "jump" for c in level_art.panel_clashes(over)))
    half = package(level_art, (300 - bx, 190 - by), sx=0.5)
    check(f"half size its button is where it is drawn: {level_art.panel_clashes(half)}",
          not any(c[3] == "jump" for c in level_art.panel_clashes(half)))

    # The item-name plate: a panel at the stage's foot has its button under it, on a frame or
    # inside a trap clip placed there; one higher has not.
    def on_timeline(panel_at, in_clip):
        out = []
        w = out.append
        level_art.life_panel(w, "LifePanel", "cause", "again", wide=260, high=160)
        w("symbol Trap autoplay=no")
        if in_clip:
            w(f"  place txt LifePanel x={panel_at[0] - 100} y={panel_at[1] - 50}")
        w("symbol Level9 autoplay=no")
        w("  frame main3")
        w("    place trap Trap x=100 y=50" if in_clip else f"    place txt LifePanel x={panel_at[0]} y={panel_at[1]}")
        return out
    px, py, pw, ph = level_art.ITEM_PLATE
    under = (px + pw // 2 - bx - level_art.TRAP_BUTTON[1] // 2, py - by)
    for in_clip in (False, True):
        where = "in a trap clip" if in_clip else "on the frame"
        found = level_art.panel_plate_clashes(on_timeline(under, in_clip))
        check(f"a try button under the plate {where} is found: {found}", [c[1] for c in found] == ["txt"])
        high = level_art.panel_plate_clashes(on_timeline((under[0], under[1] - 60), in_clip))
        check(f"a try button clear of the plate {where} is no clash: {high}", not high)

    for name, lines in art_kit_check.level_packages(sys.argv[1], LEVELS):
        clashes = level_art.panel_clashes(lines)
        check(f"{name}: a try button over the trap's controls: {clashes[:4]}", not clashes)
        covered = level_art.panel_plate_clashes(lines)
        check(f"{name}: a try button under the item-name plate: {covered[:4]}", not covered)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_panels_clear", checks))
