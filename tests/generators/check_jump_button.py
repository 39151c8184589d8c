#!/usr/bin/env python3
"""Holds the art kit's jump_button to what it promises: the button takes the press over its whole
face and stands raised on its shadow; given a word, the leaping walker keeps to the button's left and the words stand on the rest
of its face, clear of the walker and inside the rim; without one, the walker spans the face. Then
the packages of the levels that take the shared words (17 and 18; level 19's button says only
"Jump"): their symbol, a Word, bears those words.

    check_jump_button.py REPO"""
import re
import sys

import art_kit_check

BOX = re.compile(r"\s+(?:shape|button|place) (\w+) (?:\w+ )?x=(-?[\d.]+) y=(-?[\d.]+)(?: w=([\d.]+) h=([\d.]+))?")


def checks(level_art, check):
    import caption_blocks
    word = ("JumpWord", 148, 44)
    # (x, y, w, h, word): wide enough for its words, then as narrow as a wordless button.
    for x, y, bw, bh, wd in ((110, 378, 250, 56, word), (150, 380, 100, 44, None)):
        lines = []
        level_art.jump_button(lines.append, x, y, bw, bh, "radius=8", word=wd)
        case = f"button {bw}x{bh} {'worded' if wd else 'wordless'}"
        at = next((i for i, ln in enumerate(lines) if ln.startswith(f"  button jump x={x} y={y} w={bw} h={bh} ")), None)
        check(f"{case}: the press-taking button is drawn once", at is not None
              and sum(ln.lstrip().startswith("button ") for ln in lines) == 1)
        if at is None:
            continue
        # Raised off the floor: what lies under it is its shadow, its own size, cast down and right.
        under = [m for m in map(BOX.match, lines[:at]) if m]
        check(f"{case}: a shadow lies under the button", under and len(under) == at and all(
            float(m.group(2)) > x and float(m.group(3)) > y and (float(m.group(4)), float(m.group(5))) == (bw, bh)
            for m in under))
        check(f"{case}: its shadow takes no press", all("noinput" in ln for ln in lines[:at]))
        shapes = [(float(m.group(2)), float(m.group(4) or 0)) for m in map(BOX.match, lines[at + 1:])
                  if m and m.group(1) != "jumpword" and m.group(4)]
        right = max(sx + sw for sx, sw in shapes)
        check(f"{case}: the walker lies inside the button", all(x <= sx for sx, _ in shapes) and right <= x + bw)
        check(f"{case}: every drawn part takes no press", all("noinput" in ln for ln in lines[at + 1:]))
        words = [ln for ln in lines if re.match(r"\s+place jumpword JumpWord ", ln)]
        if not wd:
            check(f"{case}: no words", not words)
            check(f"{case}: the walker spans the face", right > x + bw * 0.75)
            continue
        check(f"{case}: the words are placed once: {words}", len(words) == 1)
        if len(words) != 1:
            continue
        m = re.search(r"x=(-?\d+) y=(-?\d+)(?: sx=([\d.]+))?", words[0])
        wx, wy, k = int(m.group(1)), int(m.group(2)), float(m.group(3) or 1)
        check(f"{case}: the words stand right of the walker ({wx} vs {right})", wx >= right - 4)
        check(f"{case}: the words stay on the face", wx + word[1] * k <= x + bw and wy >= y
              and wy + word[2] * k <= y + bh)
    import os
    repo = os.path.dirname(os.path.dirname(level_art.__file__))
    for level, lines in art_kit_check.level_packages(repo, ["level17", "level18"]):
        check(f"{level}: the button's words are placed", any(re.match(r"\s+place jumpword JumpWord ", ln)
                                                              for ln in lines))
        art_kit_check.shared_words_sign(check, level, lines, "JumpWord", caption_blocks.JUMP_WORDS)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_jump_button", checks))
