#!/usr/bin/env python3
"""Holds the art kit's code plates to what they promise: a code with a sign of two digits keeps its
signs apart ("12" never reads as "1 2"), a code of one-digit signs is written as it is, and a clue
clip's text is written so; a lock's hint card bears the sign it shares with its clue, and no two locks share one.

    check_code_signs.py REPO"""
import sys

import art_kit_check


def checks(level_art, check):
    for code, want in (("2 4 7 9 12", "2 \u00b7 4 \u00b7 7 \u00b7 9 \u00b7 12"), ("3 2 3 4", "3 2 3 4"),
                       ("10 3", "10 \u00b7 3"), ("A B", "A B")):
        got = level_art.signs_apart(code)
        check(f"{code!r} written {got!r}, not {want!r}", got == want)
    out = []
    level_art.clue_text(out.append, "2 4 7 9 12", 10)
    check(f"the clue clip writes its signs apart: {out}", out and out[0].endswith('"2 \u00b7 4 \u00b7 7 \u00b7 9 \u00b7 12"'))

    # A lock's card with its pair's sign draws that sign on the clue and on the lock; without one,
    # neither.
    for with_sign in (True, False):
        card = level_art.HintCard("clue", 3, target=("lock", 4), sign="fish" if with_sign else None)
        out = []
        level_art._card_picture(out.append, card, {})
        for x in (84, 258):
            sign = []
            level_art.room_sign(sign.append, "fish", x, 16, 28)
            drawn = all(line in out for line in sign)
            check(f"a lock's card {'with' if with_sign else 'without'} a sign: drawn at x={x} is {drawn}",
                  drawn == with_sign)

    # Locks and clues paired by sign: a clue bears its lock's; two locks with one sign, or a clue
    # view that is a lock of its own, cannot be told apart and are refused.
    for locks, clues, want in (({1: "sun", 2: "moon"}, {3: 1, 4: 2, 5: 2}, {1: "sun", 2: "moon", 3: "sun", 4: "moon",
                                                                           5: "moon"}),
                               ({1: "sun", 2: "sun"}, {3: 1}, None),
                               ({1: "sun", 2: "moon"}, {2: 1}, None)):
        try:
            got = level_art.pair_signs(locks, clues)
        except ValueError:
            got = None
        check(f"pair_signs({locks}, {clues}) gives {got}, not {want}", got == want)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_code_signs", checks))
