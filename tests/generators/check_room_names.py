#!/usr/bin/env python3
"""Holds the art kit's room names to what they promise: a level whose description numbers its rooms
(its art table "rooms") names them Room 1 on in that order, whatever their scene labels, on their
plates, on the ways to them and in what names the room a view lies in; a way to a scene left out
fails; a level without the table names each room by its scene's number; a way drawn in a scene's
small copy of a clip stands on the stage as large as a room's own.

    check_room_names.py REPO"""
import re
import sys

import art_kit_check


def checks(level_art, check):
    views = {"main1": {"kind": "scene", "back": ""}, "main3": {"kind": "scene", "back": ""},
             "main4": {"kind": "scene", "back": ""}, "zoom9": {"kind": "zoom", "back": "main4"}}
    numbered = level_art.Spec({"views": views, "art": {"rooms": [[1, 3, 4]]}})
    plain = level_art.Spec({"views": views, "art": {}})
    check("the rooms table numbers the scenes in its order", level_art.room_numbers(numbered) == {1: 1, 3: 2, 4: 3})
    check("a close-up lies in its scene's room as numbered, or by the scene's number without the table",
          level_art.room_of(numbered, "zoom9") == 3 and level_art.room_of(plain, "zoom9") == 4)
    try:
        level_art.number_rooms(level_art.room_numbers(numbered))
        lines = []
        level_art.room_names(lines.append, ["main1", "main3", "main4"])
        plates = [line.split()[2] for line in lines if "place _ WordRoom" in line]
        check(f"the plates {plates} run Room 1 to Room 3", plates == ["WordRoom1", "WordRoom2", "WordRoom3"])
        lines = []
        level_art.button(lines.append, "dmain3", 20, 400, 90, 44, "on")
        check(f"the way down to main3 names Room 2: {lines}", any(" WordRoom2 " in line for line in lines))
        # A clue's lock room plate takes the room as room_of reads it: main4's is Room 3.
        lines = []
        level_art.lock_room_plate(lines.append, level_art.room_of(numbered, "zoom9"), 0, 0)
        check(f"the lock room plate of zoom9 names Room 3: {lines}", any(" WordRoom3 " in line for line in lines))
        # A sign's room is "this room" where it is the room of the close-up it stands on.
        check("a wait naming zoom9's own room reads as this room",
              level_art.plain_wait(numbered, "zoom9", ("clue", 3))[0].endswith("here")
              and not level_art.plain_wait(numbered, "zoom9", ("clue", 4))[0].endswith("here"))
        try:
            level_art.way_caption("main2", "WordOn")
            check("a way to main2, a scene the rooms table leaves out, fails", False)
        except AssertionError:
            pass
    finally:
        level_art.number_rooms({})
    check("without the table a way names its scene's number", level_art.way_caption("main3", "WordOn")[0] == "WordRoom3")
    # A way drawn in a scene's small copy of a clip (at a quarter of its size here) stands on the
    # stage as large as a room's own: its box, its arrow and the room's name.
    room, copy = [], []
    level_art.way(room.append, "main3", 0, 0, 100, 76, "WordOn")
    level_art.way(copy.append, "main3", 0, 0, 400, 304, "WordOn", scale=0.25)

    def stage(lines, k):
        def key(line, name, default):
            m = re.search(rf" {name}=([\d.]+)", line.split('"')[0] + " " + line.split('"')[-1])
            return round(float(m.group(1)) * k, 1) if m else default
        way, word = lines[0], next(line for line in lines if " WordRoom3 " in line)
        return key(way, "w", None), key(way, "size", None), key(word, "sx", 1.0)
    check(f"a way in a copy at a quarter stands as a room's way: {copy}", stage(copy, 0.25) == stage(room, 1))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_names", checks))
