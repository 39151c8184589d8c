#!/usr/bin/env python3
"""Holds the art kit's progress_bar(pips=True) to what it promises: the bar is framed, its empty
pips stand on every frame, and each span's fill covers its own pips whole and none of the next, so
that a bar reads as empty, part-filled or full by its pips.

    check_progress_pips.py REPO"""
import re
import sys

import art_kit_check


def checks(level_art, check):
    for frames, step in ((90, 10), (60, 12), (40, 4), (30, 7)):
        out = []
        level_art.progress_bar(out.append, frames, step=step, pips=True)
        check(f"{frames}/{step}: the bar is framed: {out[0]}", " line=" in out[0])
        rects = [re.search(r" x=(\d+) y=\d+ w=(\d+) .*?(span=(\d+)\.\.\d+)?$", ln) for ln in out[1:]]
        pips = [(int(m.group(1)), int(m.group(1)) + int(m.group(2))) for m in rects if not m.group(3)]
        fills = [(int(m.group(4)), int(m.group(1)) + int(m.group(2))) for m in rects if m.group(3)]
        check(f"{frames}/{step}: {len(pips)} pips, not one per step", len(pips) == frames // step)
        check(f"{frames}/{step}: pips stand on every frame", not any(" span=" in ln or " on=" in ln
                                                                       for ln in out[1:len(pips) + 1]))
        for first, right in fills:
            k = first // step
            done = pips[:k]
            check(f"{frames}/{step}: frame {first}'s fill to {right} covers pips {done} whole",
                  all(right >= b for _, b in done))
            check(f"{frames}/{step}: frame {first}'s fill to {right} stays off pip {k + 1}",
                  k >= len(pips) or right <= pips[k][0])


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_progress_pips", checks))
