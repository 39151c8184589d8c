#!/usr/bin/env python3
"""Holds the art kit's rooms_left and rooms_left_signs (a set's sign naming only the rooms of the
items it still lacks) to what they promise: a group per set of the rooms its items are found in,
all of them first, each with the items found there; none for a set found in one room; the sign's
words and its refusal's become a clip with a frame per group, labelled by its items, the held
signs beside them kept.

    check_rooms_left.py REPO"""
import sys

import art_kit_check


def spec(level_art, rooms):
    """A description of a set of holes at zoom9 whose items 1.. are found in `rooms` (one each)."""
    views = {f"main{r}": {"pickUps": [], "back": ""} for r in set(rooms)}
    for i, r in enumerate(rooms, 1):
        views[f"zoom{10 + i}"] = {"pickUps": [{"item": i}], "back": f"main{r}"}
    return level_art.Spec({"views": views, "puzzles": {}, "gates": {}, "drops": [], "sockets": [
        {"target": "puz9", "view": "zoom9", "items": [], "sockets": [{"items": [i]} for i in range(1, len(rooms) + 1)]}]})


def checks(level_art, check):
    cases = [([1, 1, 2], [((1, 2, 3), (1, 2)), ((1, 2), 1), ((3,), 2)]),
             ([3, 1, 2, 3], [((1, 2, 3, 4), (1, 2, 3)), ((2, 3), (1, 2)), ((1, 2, 4), (1, 3)), ((1, 3, 4), (2, 3)),
                             ((2,), 1), ((3,), 2), ((1, 4), 3)]),
             ([2, 2], [])]
    for rooms, want in cases:
        got = level_art.rooms_left(spec(level_art, rooms), "puz9")
        check(f"items found in rooms {rooms}: the groups {want}, not {got}", got == want)

    groups = level_art.rooms_left(spec(level_art, [1, 1, 2]), "puz9")
    full, one, two = (level_art.unarmed_symbol("takes", r, 1) for r in ((1, 2), 1, 2))
    out = ["symbol RefusedTakespuz9 autoplay=no",
           "  place _ Refused x=-22 y=-22 noinput",
           f"  place words {full} x=-160 y=-72 noinput\n  place held UnarmedHeldOf1 x=-160 y=-72 hidden noinput",
           "symbol Level1 autoplay=no",
           "  frame zoom9",
           f"    place puz9_waiting {full} x=241 y=243 hidden noinput\n"
           "    place puz9_held UnarmedHeldOf1 x=241 y=243 hidden noinput"]
    level_art.rooms_left_signs(out, "puz9", "puz9", groups, 1)
    text = "\n".join(out).split("\n")
    head = [ln for ln in text if ln.startswith("symbol RoomsLeftpuz9 ")]
    check(f"the clip is written once, a frame per group labelled by its items: {head}",
          head == ["symbol RoomsLeftpuz9 frames=3 labels=for_1_2_3:1,for_1_2:2,for_3:3 autoplay=no"])
    at = text.index(head[0]) if head else 0
    check(f"its frames word all the rooms, Room 1's, Room 2's: {text[at + 1:at + 7]}",
          text[at + 1:at + 7] == ["  frame 1", f"    place _ {full} x=0 y=0 noinput", "  frame 2",
                                  f"    place _ {one} x=0 y=0 noinput", "  frame 3", f"    place _ {two} x=0 y=0 noinput"])
    check("it stands ahead of the refusal that places it", at < text.index("symbol RefusedTakespuz9 autoplay=no"))
    for line in ("  place words RoomsLeftpuz9 x=-160 y=-72 noinput",
                 "    place puz9_waiting RoomsLeftpuz9 x=241 y=243 hidden noinput",
                 "  place held UnarmedHeldOf1 x=-160 y=-72 hidden noinput",
                 "    place puz9_held UnarmedHeldOf1 x=241 y=243 hidden noinput"):
        check(f"{line.strip()!r} written", line in text)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_rooms_left", checks))
