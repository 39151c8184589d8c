#!/usr/bin/env python3
"""Holds the art kit's room_name_gaps to what it promises: a room number under the highest named
on a plate but named on none is found, wherever in the timeline the plates stand, while a way or a
sign naming a room is no plate; and the committed packages of the levels named below name their
rooms without a gap.

    check_room_name_gaps.py REPO"""
import sys

import art_kit_check

# Every level: each names every room it shows.
LEVELS = tuple(f"level{n:02d}" for n in range(1, 26))


def package(level_art, plates, signs=()):
    """A timeline whose scenes mainN for N in `plates` bear their name plate, and whose scene 1
    bears a sign of each room in `signs` that is no plate."""
    out = []
    w = out.append
    w("symbol Level9 autoplay=no")
    for n in sorted(set(plates) | {1}):
        w(f"  frame main{n}")
        w("    place _ Wall x=0 y=0 noinput")
    for n in plates:
        w(f"  span main{n}..main{n}")
        level_art.room_name(w, n, 8, 436)
    for n in signs:
        w("  span main1..main1")
        w(f"    place _ {level_art.ROOM_WORD[0].format(n)} x=20 y=20 noinput")
    return out


def checks(level_art, check):
    for plates, signs, gaps in (((1, 2, 3), (), []), ((1, 2, 4), (), [3]), ((3, 1, 5), (), [2, 4]),
                                ((2,), (), [1]), ((1, 3), (2,), [2]), ((), (), [])):
        found = level_art.room_name_gaps(package(level_art, plates, signs))
        check(f"plates {plates}, signs {signs}: gaps {found}, not {gaps}", found == gaps)

    for name, lines in art_kit_check.level_packages(sys.argv[1], LEVELS):
        gaps = level_art.room_name_gaps(lines)
        check(f"{name}: rooms named nowhere under the highest: {gaps}", not gaps)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_name_gaps", checks))
