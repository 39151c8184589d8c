#!/usr/bin/env python3
"""Holds the art kit's room names to what they promise: a level whose description numbers its rooms
(its art table "rooms") names them Room 1 on in that order, whatever their scene labels, on their
plates, on the ways to them and in what names the room a view lies in; a way to a scene left out
fails; a level without the table names each room by its scene's number.

    check_room_names.py REPO"""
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
        try:
            level_art.way_caption("main2", "WordOn")
            check("a way to main2, a scene the rooms table leaves out, fails", False)
        except AssertionError:
            pass
    finally:
        level_art.number_rooms({})
    check("without the table a way names its scene's number", level_art.way_caption("main3", "WordOn")[0] == "WordRoom3")


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_names", checks))
