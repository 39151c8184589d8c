#!/usr/bin/env python3
"""Holds the art kit's icon_clashes to what it promises: two different items drawn with one icon
and no mark of their own are found, while items of one caption (case aside) and items told apart
by a mark pass.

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


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_icon_clashes", checks))
