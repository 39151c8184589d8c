#!/usr/bin/env python3
"""Holds the art kit's rooms furnished by kind (levels 21 to 24) to what they promise: a hot-spot
drawn as what it opens, no two alike where its kind has more; an object painted under an
invisible place with its clip's copy over it, which lets presses through but for a way in it; the
items lying on it placed on it; a clip's frames kept for its copy; and a crowded room's piece of
furniture holding several objects, each in its compartment (room_unit).

    check_room_kinds.py REPO"""
import sys

import kit_check


def checks(level_art, check):
    kind = lambda z: level_art.spot_kind(z, locks={1}, racks={2}, pads={3}, sockets={4}, front={5})  # noqa: E731
    check("kinds by what the close-up opens",
          [kind(z) for z in range(1, 7)] == ["stand", "rack", "pad", "slots", "front", "hung"])
    check("a lock wins over the rest", level_art.spot_kind(1, {1}, {1}, {1}, {1}, {1}) == "stand")

    drawn = {}
    spots = level_art.kind_spots([1, 7, 8, 9], lambda z: "stand" if z != 9 else "pad", {7}, drawn)
    check("a gate stands as its copy", spots[1] == ("puz7", "Puz7Copy", "tall") and drawn[7] == "SpotGate")
    check("no two stands alike", len({spots[0][1], spots[2][1]}) == 2)
    check("a pad hangs on the wall", spots[3][2] == "hung" and drawn[9] in level_art.KIND_SYMS["pad"])

    out = []
    _, placed = level_art.furnish_room(out.append, [("zoom1", "StChest", "stand"), ("zoom2", "SpotPad", "hung"),
                                                 ("door", "Own", "tall")],
                                    {"Own": (90, 200)}, {1: "Puz1Copy", 2: "Puz2Copy"}, {2: "main3"},
                                    {1: [("obj4", 4)]}, lambda n, sym, at: "noinput")
    text = "\n".join(out)
    check("the hot-spot is a place over its painting",
          "place art_zoom1 Art_zoom1" in text and "place zoom1 Place" in text and "alpha=0" in text)
    check("a copy lets presses through to its hot-spot", "place puz1 Puz1Copy" in text
          and "noinput nochildinput" in next(line for line in out if "place puz1 " in line))
    check("a copy holding a way takes the pointer for it",
          "nochildinput" not in next(line for line in out if "place puz2 " in line))
    check("the level's own object placed with what `own` gives", "place door Own" in text
          and next(line for line in out if "place door " in line).endswith("noinput"))
    check("the lying item placed and named", placed == ["obj4"] and "place obj4 Item frame=4" in text)
    # The crypt levels' way: their own objects cast no shadow, a copy standing as a spot keeps the
    # size the level gives it, and `on` is told where each spot stands.
    out, seen = [], {}
    at, _ = level_art.furnish_room(out.append, [("zoom3", "StChest", "stand"), ("door", "Door", "tall"),
                                                ("puzz7", "Puz7Copy", "tall")],
                                   {"Door": (90, 200), "Puz7Copy": (120, 150)},
                                   on=lambda n, sym, where: seen.setdefault(n, where), shadows="spots")
    check("`on` sees every spot where it stands", seen == at and set(at) == {"zoom3", "door", "puzz7"})
    check("no shadow under the level's own objects", not any("ellipse" in line for line in out))
    alone = level_art.room_arrange([("zoom3", "StChest", "stand"), ("door", (90, 200), "tall"),
                                    ("puzz7", (120, 150), "tall")], columns=6, front=4, sides=2)
    check("a standing copy keeps the size the level gives it", alone == at)
    kinds = {"hung": ["SpotMural"], "stand": ["StChest", "SpotUrn"]}
    drawn = {}
    spots = level_art.kind_spots([1, 2, 3], lambda z: "stand", {3}, drawn, kinds, clip="puzz")
    check("a crypt level's kinds and clips", [s[:2] for s in spots] == [("zoom1", "StChest"), ("zoom2", "SpotUrn"),
                                                                         ("puzz3", "Puz3Copy")])

    paintings = []
    level_art.paintings(paintings.append)
    check("the painting holds the object and its shadow",
          "symbol Art_zoom1 autoplay=no" in paintings and any("StChest" in line for line in paintings)
          and any("ellipse" in line for line in paintings))

    written = []
    put, frames = level_art.framed_puzzle(lambda n, count, labels, body, name=None: written.append(n))
    put(5, 20, "s1:1,s2:10", lambda: None)
    check("a clip's frames kept for its copy", frames == {5: (20, "s1:1,s2:10")} and written == [5])

    # A close-up's object holding its panel stands between the play bar and the floor's front.
    for sym in ("SpotUrn", "StChest"):
        out = []
        level_art.upright_closeup(out.append, sym, True, False, False)
        y, sy = (float(next(v for v in out[0].split() if v.startswith(f"{k}="))[len(k) + 1:]) for k in ("y", "sy"))
        check(f"{sym} holding its panel stands on the stage", y >= 40 and y + level_art.room_size(sym)[1] * sy <= 420)

    # A piece of furniture holding several objects: each in a compartment of its own, inside the
    # body, none over another, the tall and the wide alike as large as their compartment holds.
    for box, cols, look, legs in (((203, 48, 326, 152), 4, "stone", 0), ((130, 320, 440, 64), 5, "wood", 10)):
        sizes = [(160, 120), (90, 110), (120, 84), (100, 64), (60, 80)]
        out = []
        at = level_art.room_unit(out.append, [(f"zoom{i}", s) for i, s in enumerate(sizes)], box, cols, look,
                                 legs=legs)
        cells = level_art.room_unit_cells(len(sizes), box, cols)
        drawn = [(at[f"zoom{i}"], s, c) for i, (s, c) in enumerate(zip(sizes, cells))]
        check(f"{look}: every object inside its compartment",
              all(cx <= x and x + sw * k <= cx + cw + 0.5 and cy <= y and y + sh * k <= cy + ch + 0.5
                  for (x, y, k), (sw, sh), (cx, cy, cw, ch) in drawn))
        check(f"{look}: the compartments inside the body, apart",
              all(box[0] < cx and cx + cw < box[0] + box[2] and box[1] < cy and cy + ch < box[1] + box[3]
                  for cx, cy, cw, ch in cells)
              and all(a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1]
                      for i, a in enumerate(cells) for b in cells[i + 1:]))
        check(f"{look}: each object fills its compartment's width or height",
              all(abs(sw * k - (cw - 6)) < 1 or abs(sh * k - (ch - 4)) < 1 or abs(k - 0.8) < 1e-9
                  for (_, _, k), (sw, sh), (cx, cy, cw, ch) in drawn))
        check(f"{look}: the body is the room's art, never a hot-spot", out and all("noinput" in line for line in out))
        check(f"{look}: legs and a shadow only where it stands on them",
              any("ellipse" in line for line in out) == bool(legs))


if __name__ == "__main__":
    sys.exit(kit_check.run(__doc__, sys.argv, checks))
