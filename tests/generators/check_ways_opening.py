#!/usr/bin/env python3
"""Holds the art kit's show_ways_opening to what it promises: a clip whose solve moves the player on
shows the way opening over its solve frames, after the last stage it waits on when asked, and inside
the passage given for a clip whose doorway is not the default panel (a narrow arch), never past it,
and on none that only leads back to its own room.

    check_ways_opening.py REPO"""
import re
import sys

import art_kit_check


def opening(lines):
    """(first frame, last frame, box) of the dark passage show_ways_opening put into `lines`."""
    for line in lines:
        m = re.search(r"shape _ rect x=(\d+) y=(\d+) w=(\d+) h=(\d+) radius=6 fill=#15110D .* span=(\d+)\.\.(\d+)", line)
        if m:
            x, y, w, h, a, b = (int(v) for v in m.groups())
            return a, b, (x, y, w, h)
    return None


def checks(level_art, check):
    spec = {"puzzles": {"puz7": {"view": "zoom7", "finish": {"to": "main2"}}}, "gates": {}}
    scene = ["  frame main1", "    place puz7 Arch x=0 y=0"]
    arch = "symbol Arch frames=10 labels=solve:3 autoplay=no\n  shape _ rect x=12 y=64 w=116 h=176 fill=#15110D noinput"
    for stages, boxes, want in ((False, None, (2, 9, (20, 20, 260, 180))),
                                (True, None, (4, 9, (20, 20, 260, 180))),
                                (True, {"Arch": (14, 128, 112, 112)}, (4, 9, (14, 128, 112, 112)))):
        out = [arch] + scene
        level_art.show_ways_opening(out, spec, after_stages=stages, boxes=boxes)
        got = opening(out[0].split("\n"))
        check(f"after_stages={stages} boxes={boxes}: the passage {got}, not {want}", got == want)
        check(f"after_stages={stages} boxes={boxes}: the clip's own art stays over the opening",
              out[0].split("\n")[-1].endswith("fill=#15110D noinput"))
    # A clip that only leads back to its own room opens nothing there: no way drawn on it.
    out = [arch] + scene
    level_art.show_ways_opening(out, spec, still=("puz7",))
    check("a clip named still shows no way opening", out[0] == arch)
    out = ["symbol Other frames=10 autoplay=no"] + scene
    level_art.show_ways_opening(out, spec, boxes={"Arch": (0, 0, 10, 10)})
    check("a clip no way passes through is left as it was", out[0] == "symbol Other frames=10 autoplay=no")

    # The plate of a solved object that becomes the way on is the one a doorway to that room bears,
    # written once with the others, its room's name and its arrow on it.
    doorway = []
    level_art.render_way(doorway.append, "main3", (300, 100, 120, 200), arrow="left")
    plate, pw, ph = level_art.way_plate("main3", "left")
    check(f"the way's plate {plate} is the doorway's", doorway[1].split()[2] == plate)
    written = []
    level_art.way_plates(written.append)
    heads = [line for line in written if line.startswith("symbol ")]
    check(f"the plate is written once, {pw} x {ph}: {heads}",
          heads == [f"symbol {plate} autoplay=no shape=rect w={pw} h={ph} {level_art.WAY_PLATE}"])
    body = "\n".join(written)
    check("the plate names the room and points its way",
          level_art.way_caption("main3", "WordOn")[0] in body and level_art.ARROWS["left"] in body)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_ways_opening", checks))
