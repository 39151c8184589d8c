#!/usr/bin/env python3
"""Holds the art kit's icon_clashes to what it promises: two different items drawn with one icon
and no mark of their own are found, while items of one caption (case aside) and items told apart
by a mark pass; items of one caption that item_places binds to different places are different
items, and item_places binds only an item that a place takes alone or that is looked at up close;
marked_apart names the bound items whose marks end every clash.

    check_icon_clashes.py REPO"""
import sys

import art_kit_check


def checks(level_art, check):
    icons = {"Face": "StIconFace", "Mould": "StIconFace", "Rope": "StIconRope", "rope": "StIconRope",
             "Ladder": "StIconLadder", "Broken Ladder": "StIconLadder"}
    caps = ["", "Face", "Mould", "Rope", "rope", "Ladder", "Broken Ladder"]

    def broken(w, x, y):
        pass

    check("a face and a mould drawn alike clash, and only they",
          level_art.icon_clashes(caps, icons) == [["broken ladder", "ladder"], ["face", "mould"]])
    check("a mark of its own tells the broken ladder apart",
          level_art.icon_clashes(caps, icons, {6: broken}) == [["face", "mould"]])
    check("one mark on two different items tells neither apart, a mark on one of two does",
          level_art.icon_clashes(caps, icons, {5: broken, 6: broken, 1: broken}) == [["broken ladder", "ladder"]])
    icons["Mould"] = "StIconMould"
    check("an icon of its own ends the clash", level_art.icon_clashes(caps, icons, {6: broken}) == [])

    # Three gems of one caption: two for the holes of one set, one for a pedestal, one loose.
    spec = {"sockets": [{"target": "puz4", "sockets": [{"items": [1]}, {"items": [2]}, {"items": [4, 5]}]}],
            "drops": [{"target": "puz7", "items": [3]}, {"target": "puz8", "items": [4]}, {"target": "puz8", "items": [5]}],
            "examine": []}
    places = level_art.item_places(spec)
    check("each hole's own item and a target's only item are bound, items a place shares are not",
          places == {1: ("puz4", 0), 2: ("puz4", 1), 3: "puz7"})

    gems = ["", "Gem", "gem", "Gem", "Gem", "Gem"]
    icons = {"Gem": "StIconGem", "gem": "StIconGem"}

    def mark(w, x, y):
        pass

    check("gems bound to different places clash though their caption is one",
          level_art.icon_clashes(gems, icons, places=places) == [["gem", "gem 1", "gem 2", "gem 3"]])
    check("a mark on all but one of them tells them apart",
          level_art.icon_clashes(gems, icons, {1: mark, 2: broken, 3: lambda w, x, y: None}, places) == [])
    check("one mark on two bound gems tells them from the rest, not from each other",
          level_art.icon_clashes(gems, icons, {1: mark, 2: mark, 3: broken}, places) == [["gem 1", "gem 2"]])
    check("without places one caption is one thing", level_art.icon_clashes(gems, icons) == [])
    check("the bound gems are the ones to mark, and their marks end every clash",
          level_art.marked_apart(gems, icons, places) == [1, 2, 3]
          and level_art.icon_clashes(gems, icons, level_art.own_marks([1, 2, 3]), places) == [])

    # Four planks of one caption: one looked at up close (a clue on it), three for one set's holes.
    planks = {"sockets": [{"target": "puz24", "sockets": [{"items": [2, 3, 4]}] * 3}], "drops": [],
              "examine": [{"item": 1, "view": "iner1"}]}
    check("an item looked at up close is bound to its view, the set's shared planks to nothing",
          level_art.item_places(planks) == {1: "iner1"} and level_art.item_places(planks, looked_at=False) == {})
    wood = ["", "Plank", "Plank", "Plank", "Plank"]
    check("the plank looked at up close clashes with the set's planks, until it bears a mark",
          level_art.icon_clashes(wood, {"Plank": "StIconPlank"}, places=level_art.item_places(planks))
          == [["plank", "plank 1"]]
          and level_art.marked_apart(wood, {"Plank": "StIconPlank"}, level_art.item_places(planks)) == [1])


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_icon_clashes", checks))
