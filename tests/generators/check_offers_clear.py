#!/usr/bin/env python3
"""Holds the art kit's offers_clear to what it promises: the challenge offer, which does not hold
the room, covers nothing a player presses on its close-up (a board's pieces, its buttons, the hint,
the way back, the strip and the bars), keeps clear of the board whole where the close-up has room
(a neighbour's copy at its edge counting as a picture there, not as something read) and over as
little of it as it can where it has none, and is laid as a smaller plate, the same on every close-up it serves, where the full one finds no
such place; each plate holds its caption and buttons apart inside it; it leaves the board's goal
clear, covering words whole rather than the goal where it must cover something read. Every
committed level package passes offer_clashes.

    check_offers_clear.py REPO"""
import ast
import glob
import os
import re
import sys

import art_kit_check


def package(level_art, frames, extra=(), symbols=()):
    """A small level package: the kit's offer, a board of two tiles and the given close-up frames,
    each with the `extra` lines too; `symbols` are written ahead of the level's."""
    out = list(symbols)
    w = out.append
    w("symbol LangButton languages autoplay=no shape=rect w=120 h=36")
    w("symbol Hint autoplay=no shape=ellipse w=40 h=40")
    w("symbol Goal autoplay=no shape=rect w=300 h=40")
    w("symbol Tile autoplay=no shape=rect w=40 h=40")
    for name, (bw, bh) in (("Board", (300, 220)), ("Small", (100, 80))):
        w(f"symbol {name} autoplay=no shape=rect w={bw} h={bh}")
        w("  place q1 Tile x=10 y=10")
        w(f"  place q2 Tile x={bw - 50} y={bh - 50}")
    level_art.offer(lambda line="": out.append(line))
    w("symbol Level9 autoplay=no")
    for label, board, at in frames:
        w(f"  frame {label}")
        w("    button downbtn2 x=20 y=420 w=90 h=48")
        w(f"    place puz1 {board} x={at[0]} y={at[1]}")
        w("    place mcHint_01 Hint x=660 y=420")
        w("    place challenge_mc Offer x=190 y=140 overlaps")
        out.extend(extra)
    first, last = frames[0][0], frames[-1][0]
    w(f"  span {first}..{last}")
    w("    place mcContent Strip x=735 y=50")
    return out


def offer_box(level_art, out, label):
    i = next(i for i, lab, _ in level_art._offer_placements(out) if lab == label)
    p = level_art._placed(out[i])[0]
    box = level_art._symbol_box(out, p[1], "panel")
    return (p[2] + box[0], p[3] + box[1], box[2], box[3])


def checks(level_art, check):
    meets = level_art._meets
    # Each plate: its caption and buttons inside it and apart.
    for form, (fw, fh, _, caption, accept, ignore) in level_art.OFFER_FORMS.items():
        parts = [caption, (*accept, 120, 36), (*ignore, 120, 36)]
        check(f"{form}: every part inside its {fw} x {fh} plate",
              all(x >= 0 and y >= 0 and x + pw <= fw and y + ph <= fh for x, y, pw, ph in parts))
        check(f"{form}: its parts apart", not any(meets(a, b) for i, a in enumerate(parts) for b in parts[i + 1:]))

    # A board in the middle: the full plate over it covers its pieces; moved, a band under the
    # board covers nothing of it, and its captions take the band's own caption clip.
    out = package(level_art, [("zoom1", "Board", (200, 100))])
    check("the offer as placed covers the board's pieces",
          any(b == (210.0, 110.0, 40.0, 40.0) for _, b in level_art.offer_clashes(out)))
    level_art.offers_clear(out)
    check(f"moved, the offer covers nothing pressed: {level_art.offer_clashes(out)}", not level_art.offer_clashes(out))
    box = offer_box(level_art, out, "zoom1")
    check(f"the offer {box} keeps clear of the board", not meets(box, (200, 100, 300, 220)))
    check(f"the offer {box} is the band", box[2:] == level_art.OFFER_FORMS["band"][:2])
    check("the band's captions take its caption clip",
          "  place achive1 OfferLineBand x=12 y=6" in out and any(s.startswith("symbol OfferLineBand ") for s in out))

    # The board's goal under it: the offer stands beside the board rather than over the goal.
    out = package(level_art, [("zoom1", "Board", (200, 100))], ["    place goal Goal x=200 y=330 noinput"])
    level_art.offers_clear(out)
    box = offer_box(level_art, out, "zoom1")
    check(f"the offer {box} leaves the goal under the board clear", not meets(box, (200, 330, 300, 40)))
    check(f"the offer {box} is the column beside the board", box[2:] == level_art.OFFER_FORMS["column"][:2])

    # Words fill the stage left and right of the board: the offer covers some of them, never the
    # goal under the board, against which the challenge is weighed.
    words = ['    text _ x=0 y=44 w=196 h=360 noinput "left"', '    text _ x=504 y=44 w=230 h=360 noinput "right"']
    out = package(level_art, [("zoom1", "Board", (200, 100))], ["    place goal Goal x=200 y=330 noinput", *words])
    level_art.offers_clear(out)
    box = offer_box(level_art, out, "zoom1")
    check(f"with words all round, the offer {box} leaves the goal clear", not meets(box, (200, 330, 300, 40)))
    check(f"with words all round, the offer covers nothing pressed: {level_art.offer_clashes(out)}",
          not level_art.offer_clashes(out))
    check("offer_goal_clashes finds no goal under it", not level_art.offer_goal_clashes(out))
    out = package(level_art, [("zoom1", "Board", (200, 100))], ["    place goal Goal x=200 y=300 noinput"])
    check("offer_goal_clashes finds the goal under the offer as placed",
          [b for _, b in level_art.offer_goal_clashes(out)] == [(200.0, 300.0, 300.0, 40.0)])

    # Room enough: the full plate stays full, clear of a small board.
    out = package(level_art, [("zoom1", "Small", (40, 60))])
    level_art.offers_clear(out)
    box = offer_box(level_art, out, "zoom1")
    check(f"with room the full plate {box} stays full", box[2:] == (320, 180))
    check("with room the full plate keeps clear of the board", not meets(box, (40, 60, 100, 80)))
    check("with room no caption clip is added", not any(s.startswith("symbol OfferLineBand ") for s in out))

    # One offer symbol on a roomy and a crowded close-up: the smaller plate on both.
    out = package(level_art, [("zoom1", "Small", (40, 60)), ("zoom2", "Board", (200, 100))])
    level_art.offers_clear(out)
    sizes = {offer_box(level_art, out, z)[2:] for z in ("zoom1", "zoom2")}
    check(f"a shared offer takes one plate: {sizes}", sizes == {level_art.OFFER_FORMS["band"][:2]})
    check("a shared offer covers nothing pressed on either close-up", not level_art.offer_clashes(out))

    # A neighbour's copy fills the close-up's left edge, words lie under the board, and the board
    # stands at the strip: the offer stands on the copy, a picture of another close-up's object,
    # rather than on the board. A clue there instead is read: the offer lies over the board, over
    # as little of it as it can (the column in the gap between the board's pieces, as high as the
    # play bar lets it), not as near its place as it can (across the board's whole height).
    near = ['    text _ x=0 y=324 w=730 h=100 noinput "words"']
    for line, over in (("    place puz2 Puz2Nb x=-100 y=44 noinput nochildinput", False),
                       ("    place clue Puz2Nb x=-100 y=44 noinput", True)):
        out = package(level_art, [("zoom1", "Board", (420, 100))], [line, *near],
                      ["symbol Puz2Nb autoplay=no shape=rect w=500 h=360"])
        level_art.offers_clear(out)
        box = offer_box(level_art, out, "zoom1")
        check(f"beside {line.split()[1]}, the offer covers nothing pressed: {level_art.offer_clashes(out)}",
              not level_art.offer_clashes(out))
        if over:
            check(f"over the board, the offer {box} leaves the most of it it can clear",
                  box[1] == 46 and level_art._overlap(box, (420, 100, 300, 220)) == box[2] * (46 + box[3] - 100))
        else:
            check(f"beside a neighbour's copy, the offer {box} keeps clear of the board",
                  not meets(box, (420, 100, 300, 220)))
            check(f"beside a neighbour's copy, the offer {box} keeps clear of the words",
                  not meets(box, (0, 324, 730, 100)))

    # Every level's package as committed, less what its generator says is put away before the
    # offer comes (package_end's offers_away).
    for path in sorted(glob.glob(os.path.join(sys.argv[1], "packages", "level*", "*.pkg"))):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        name = os.path.basename(os.path.dirname(path))
        generator = os.path.join(os.path.dirname(path), "generate.py")
        said = None
        if os.path.exists(generator):
            with open(generator, encoding="utf-8") as f:
                said = re.search(r"offers_away=(\{.*?\})\)", f.read())
        clashes = level_art.offer_clashes(lines, ast.literal_eval(said.group(1)) if said else None)
        check(f"{name}: the offer covers what is pressed: {clashes[:4]}", not clashes)
        for _, label, _ in level_art._offer_placements(lines):
            x, y, bw, bh = offer_box(level_art, lines, label)
            check(f"{name} {label}: the offer ({x}, {y}, {bw}, {bh}) on the stage under the play bar",
                  x >= 0 and y >= 42 and x + bw <= 800 and y + bh <= 480)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_offers_clear", checks))
