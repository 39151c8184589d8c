#!/usr/bin/env python3
"""Holds the art kit's options that let a level show what tells its things apart (level 22) to
what they promise: item_frames' `marks` draw an item's mark on that item's frame alone; a hint
card of a board with a goal toggle draws the level's toggle rather than the plain "?" disc, and
its items' marks; state_copy's `holes` put one hole under each socket, where the socket stands.

    check_own_looks.py REPO"""
import re
import sys

import art_kit_check


def frames(lines, sym):
    """{frame: [lines]} of symbol `sym`'s `frame N` blocks among the lines written."""
    out, cur, inside = {}, None, False
    for line in lines:
        if line.startswith("symbol "):
            inside = line.split()[1] == sym
            cur = None
            continue
        m = re.match(r"  frame (\d+)$", line)
        if inside and m:
            cur = int(m.group(1))
            out[cur] = []
        elif inside and cur is not None:
            out[cur].append(line.strip())
    return out


def at(line):
    return tuple(int(re.search(f" {k}=(-?[\\d.]+)", line).group(1).split(".")[0]) for k in "xy")


def checks(level_art, check):
    mark = "shape _ rect x={} y={} w=8 h=8 fill=#E04848 noinput"

    def draw(w, x, y):
        w("    " + mark.format(x, y))
    caps = ["", "Gem", "Gem", "Key"]
    icons = {"Gem": "IconGem", "Key": "IconKey"}
    out = []
    level_art.item_frames(out.append, "Item", "shape=ellipse w=46 h=46", caps=caps, icons=icons, nitems=3,
                          marks={2: draw})
    drawn = frames(out, "Item")
    check("the marked item's frame draws its mark", any(line.startswith("shape _ rect") for line in drawn[2]))
    check("the other items' frames draw no mark",
          not any(line.startswith("shape _ rect") for f in (1, 3) for line in drawn[f]))

    card = level_art.HintCard("goal", 1, target=("board", 0))
    for toggle in (None, "GoalLamp"):
        out = []
        level_art.hint_pics(out.append, {1: card}, 1, icon=lambda f: icons[caps[f]], toggle=toggle)
        lines = frames(out, "HintPics")[1]
        placed = any(line.startswith(f"place _ {toggle} ") for line in lines) if toggle else False
        disc = any('"?"' in line for line in lines)
        check(f"toggle {toggle}: the goal card draws {'it' if toggle else 'the plain ? disc'}",
              placed and not disc if toggle else disc)
    # A board of its own shape: the card draws that board, not the plain tile grid.
    for board in (None, ("RingBoard", 240, 240)):
        out = []
        level_art.hint_pics(out.append, {1: level_art.HintCard("goal", 1, target=("board", 0), board=board)}, 1,
                            icon=lambda f: icons[caps[f]], toggle="GoalLamp")
        lines = frames(out, "HintPics")[1]
        own = [line for line in lines if line.startswith("place _ RingBoard ")]
        grid = sum(line.startswith("shape _ rect") and " w=20 h=20 " in line for line in lines)
        fits = all(0 <= at(line)[0] and at(line)[1] >= 0 and float(re.search(r" sx=([\d.]+)", line).group(1)) * 240 <= 110
                   for line in own)
        check(f"board {board}: the card draws {'it, within the card' if board else 'the tile grid'}",
              (len(own) == 1 and fits and not grid) if board else (grid == 9 and not own))
    put = level_art.HintCard("put_here", None, items=[1, 2], target=("sockets", 2))
    out = []
    level_art.hint_pics(out.append, {1: put}, 1, icon=lambda f: icons[caps[f]], marks={2: draw})
    check("a put card draws the marks of the items it shows", sum("fill=#E04848" in line for line in out) == 1)

    # Own marks: no two of 50 items alike (a shape in a colour).
    looks = []
    for item, draw in level_art.own_marks(list(range(1, 51))).items():
        drawn = []
        draw(drawn.append, 0, 0)
        looks.append(re.sub(r" x=\S+ y=\S+", "", drawn[0]))
    check("own marks: 50 items, 50 looks", len(set(looks)) == 50)
    # A code's values kept apart as a clue draws it: two-sign values by commas, the rest alone.
    for code, drawn in (("1 5 11 10", "1, 5, 11, 10"), ("4 3 5 2", "4 3 5 2")):
        check(f"apart({code!r}) is {drawn!r}", level_art.apart(code) == drawn)
    for holes in (None, "#2E2820"):
        out = []
        sockets = [(f"i{k}", "Socket") for k in range(1, 6)]
        level_art.state_copy(out.append, "Copy", (100, 56), 10, sockets=sockets, holes=holes)
        hole_at = [at(line) for line in out if line.startswith("  shape _ ellipse")]
        socket_at = [at(line) for line in out if line.startswith("  place i")]
        if holes:
            check("one hole under each socket, where it stands",
                  len(hole_at) == len(socket_at) == 5 and
                  all(abs(hx - sx - 1) <= 1 and abs(hy - sy - 1) <= 1 for (hx, hy), (sx, sy) in zip(hole_at, socket_at)))
        else:
            check("no holes unless asked", not hole_at)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_own_looks", checks))
