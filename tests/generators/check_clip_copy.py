#!/usr/bin/env python3
"""Holds the art kit's clip_copy to what it promises for a drop target's copy on a scene: asked to,
it shows the empty hollow with the mark of the item it takes while it waits (frame 1 only), and the
item set in it from frame 2, both on the object's upper part; not asked, nothing while it waits;
and a socket board's stone of slots_spot has its holes where the copy sets the sockets, and one
of giving_slots_spot where state_copy sets those of a copy that gives an item.

    check_clip_copy.py REPO"""
import re
import sys

import art_kit_check


def spans(lines):
    """{(kind, first, last)} of what the copy's lines draw and when."""
    out = set()
    for line in lines[1:]:
        kind = "item" if " Item " in line else "mark" if "fill=#ABCDEF" in line else "hollow" \
            if "fill=#15110D" in line else "other"
        m = re.search(r"span=(\d+)\.\.(\d+)|on=(\d+)", line)
        a, b = (int(m.group(1)), int(m.group(2))) if m and m.group(1) else (int(m.group(3)),) * 2 if m else (1, 10)
        out.add((kind, a, b))
    return out


def checks(level_art, check):
    out = ["symbol Puz5 frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=220"]

    def mark(w, x, y, d, indent, suffix):
        w(f"{indent}shape _ ellipse x={x} y={y} w={d} h={d} fill=#ABCDEF noinput{suffix}")

    for waiting, want in ((mark, {("hollow", 10, 10), ("hollow", 1, 1), ("mark", 1, 1), ("item", 2, 10)}),
                          (None, {("hollow", 10, 10), ("item", 2, 10)})):
        lines = []
        level_art.clip_copy(lines.append, out, 5, "SpotBlock", placed=7, waiting=waiting)
        got = spans(lines)
        check(f"waiting={waiting is not None}: the copy draws {sorted(got)}, not {sorted(want)}", got == want)
        _, bh = level_art.room_size("SpotBlock")
        low = [line for line in lines if (m := re.search(r" y=(\d+)", line)) and int(m.group(1)) > bh / 2]
        check(f"waiting={waiting is not None}: drawn below the object's middle: {low}", not low)

    # A socket board's stone has a hole under each socket its copy sets in, and no other: slots_spot's
    # under clip_copy's, giving_slots_spot's under those of state_copy's copy that gives an item.
    def holes_under(name, lines, k):
        holes = [tuple(int(v) for v in re.search(r"x=(-?\d+) y=(-?\d+) w=(\d+)", line).groups())
                 for line in level_art.SPOT_ART[name][3]]
        sockets = [(int(m.group(1)), int(m.group(2)), round(44 * float(m.group(3))))
                   for m in (re.search(r"place i\d+ Socket x=(-?\d+) y=(-?\d+) sx=([\d.]+)", line) for line in lines)
                   if m]
        inside = len(holes) == len(sockets) == k and all(
            hx <= sx and sx + d <= hx + hw and hy <= sy and sy + d <= hy + hw
            for (hx, hy, hw), (sx, sy, d) in zip(holes, sockets))
        check(f"{name}: holes {holes} under the copy's sockets {sockets}", inside)
        check(f"{name}: a room stands it as a socket stone", level_art.ROOM_KIND_OF.get(name) == "hung")

    for k in (2, 4):
        sockets = [(f"i{i}", "Socket") for i in range(1, k + 1)]
        name = level_art.slots_spot(k)
        lines = []
        level_art.clip_copy(lines.append, out, 5, name, sockets)
        holes_under(name, lines, k)
        name = level_art.giving_slots_spot(k)
        lines = []
        level_art.state_copy(lines.append, "Puz5Copy", level_art.room_size(name), 10, face=name, sockets=sockets,
                             rewards=[("obj3", 3)])
        holes_under(name, lines, k)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_clip_copy", checks))
