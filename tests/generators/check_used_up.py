#!/usr/bin/env python3
"""Holds the art kit's used-up sign (an item that has done its work and leaves the bag) to what it
promises: place_used_up puts it hidden, last on each frame asked for, over all that frame draws,
and nowhere else; its symbol a translated Word with the item's picture at its left; its words in
all 17 languages. Then every committed package: each frame bearing the sign has it last, and the
package has its symbol and those words.

    check_used_up.py REPO"""
import os
import re
import sys

import art_kit_check


def checks(level_art, check):
    import caption_blocks
    sym, wide, high = level_art.USED_UP
    out = ["symbol Level9 frames=3", "  frame main1", "    place a A x=0 y=0", "", "  frame zoom2",
           "    place b B x=0 y=0", "    place c C x=1 y=1", "  frame zoom3", "    place d D x=0 y=0",
           "symbol Other"]
    level_art.place_used_up(out, [("zoom2", 400), ("main1", 50)])
    sign = lambda y: f"    place used_up {sym} x=220 y={y} hidden noinput"
    check(f"the sign stands hidden last on each frame asked for, and only there: {out}",
          out == ["symbol Level9 frames=3", "  frame main1", "    place a A x=0 y=0", sign(50), "",
                  "  frame zoom2", "    place b B x=0 y=0", "    place c C x=1 y=1", sign(400),
                  "  frame zoom3", "    place d D x=0 y=0", "symbol Other"])
    out = []
    level_art.used_up_symbol(out.append)
    check(f"its symbol is a translated Word as wide and high as the sign, the item's picture beside it: {out}",
          out and out[0].startswith(f"symbol {sym} languages tag=Word ") and f" w={wide} h={high} " in out[0]
          and any(re.match(r"\s+place item Slot frame=1 stop x=-", ln) for ln in out[1:]))
    words = level_art.used_up_words()
    check("the sign's words are the shared ones, in 17 languages",
          words == {sym: caption_blocks.USED_UP} and len(set(words[sym])) == 17)

    repo = os.path.dirname(os.path.dirname(level_art.__file__))
    levels = sorted(d for d in os.listdir(os.path.join(repo, "packages")) if re.fullmatch(r"level\d+", d))
    for level, lines in art_kit_check.level_packages(repo, levels):
        places = [i for i, ln in enumerate(lines) if re.match(rf"\s+place used_up {sym} ", ln)]
        if not places:
            continue
        for i in places:
            nxt = lines[i + 1] if i + 1 < len(lines) else ""
            check(f"{level}: the sign is last on its frame: {nxt!r} follows it",
                  not nxt.strip() or re.match(r"^\s*(frame|symbol) ", nxt))
        art_kit_check.shared_words_sign(check, level, lines, sym, caption_blocks.USED_UP)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_used_up", checks))
