#!/usr/bin/env python3
"""Holds the art kit's nothing_here (the sign of a place that holds nothing and takes nothing) to
what it promises: a clear hot-spot over the place where asked, and each sign asked for hidden
under it, inside the play area, clear of the strip and the back button wherever the place lies;
its words in all 17 languages. Then every committed package: each place bearing the sign has its
symbol, a Word, with those words.

    check_nothing_here.py REPO"""
import re
import sys

import art_kit_check

PLACE = re.compile(r"\s+place (\w+) (\w+) x=(-?\d+) y=(-?\d+)(.*)$")


def placed(lines):
    """{name: (symbol, x, y, rest of the line)} of the places in `lines`."""
    return {m.group(1): (m.group(2), int(m.group(3)), int(m.group(4)), m.group(5))
            for m in map(PLACE.match, lines) if m}


def checks(level_art, check):
    import caption_blocks
    sym, wide, high = level_art.NOTHING_HERE
    # (box, bottom, where the sign stands): under the place; pushed in from the left edge and the
    # right; lifted clear of the back button for a place low in the close-up.
    cases = [((300, 200, 120, 80), 414, (180, 286)),
             ((0, 100, 60, 60), 414, (100, 166)),
             ((700, 100, 100, 60), 414, (722 - wide, 166)),
             ((300, 360, 120, 80), 404, (180, 404 - high))]
    for box, bottom, at in cases:
        out = []
        level_art.nothing_here(out.append, "plain3", box, signs=("waiting", "refused"), bottom=bottom)
        got = placed(out)
        x, y, bw, bh = box
        check(f"a place at {box} has its clear hot-spot over it: {out}",
              got.get("plain3", (None,))[:3] == ("Place", x, y)
              and f" sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0" in got["plain3"][3])
        for sign in ("waiting", "refused"):
            s = got.get(f"plain3_{sign}")
            check(f"a place at {box} (bottom {bottom}) has its {sign} sign, hidden, at {at}: {s}",
                  s is not None and s[:3] == (sym, *at) and "hidden" in s[3] and "noinput" in s[3])
    out = []
    level_art.nothing_here(out.append, "zoom7", (300, 200, 120, 80), signs=("refused",), spot=False)
    check(f"without its spot only the signs asked for are placed: {out}", set(placed(out)) == {"zoom7_refused"})
    words = level_art.nothing_here_words()
    check("the sign's words are the shared ones, in 17 languages",
          words == {sym: caption_blocks.NOTHING_HERE} and len(set(words[sym])) == 17)
    out = []
    level_art.nothing_here_symbol(out.append)
    check(f"its symbol is a translated Word as wide and high as the sign: {out}",
          len(out) == 1 and out[0].startswith(f"symbol {sym} languages tag=Word ")
          and f" w={wide} h={high} " in out[0])

    import os
    repo = os.path.dirname(os.path.dirname(level_art.__file__))
    levels = sorted(d for d in os.listdir(os.path.join(repo, "packages")) if re.fullmatch(r"level\d+", d))
    for level, lines in art_kit_check.level_packages(repo, levels):
        if not any(s[0] == sym for s in placed(lines).values()):
            continue
        art_kit_check.shared_words_sign(check, level, lines, sym, caption_blocks.NOTHING_HERE)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_nothing_here", checks))
