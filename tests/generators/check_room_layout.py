#!/usr/bin/env python3
"""Holds the render kit's room layout (render/plan.py) to what it promises before anything is
rendered: a room of a few objects keeps them in one row along its back wall, in the
description's order, clear of its doorways; a crowded room lays them in courses up the wall,
what stands on the floor in a row brought forward, what hangs in the wall's cells, and as the
scene's camera sees them none lies over another or over a doorway, each stays on the wall and
large enough to find; a second doorway at an end of the wall stands inward of the first, and a
door in a doorway of its own leaves the back wall laid out as a bare doorway there; no two rooms
of a level are the same size; a face's wheels and stones lie on it, apart, in a row or (many stones) a grid;
a board whose way back is a relay stands in the room the level's row names for it.

    check_room_layout.py REPO"""
import itertools
import os
import sys

import art_kit_check

# Seen from the scene's camera (20 mm on a 36 mm sensor, 800 px wide), a metre on the back wall.
PX_PER_METRE = 800 * 20 / 36 / 7.0
# The height on the back wall the camera sees at the foot of the play bar, 42 px down the view.
BAR_SEEN = 1.8 + (240 - 42) / PX_PER_METRE
# What stands over a prop's size: a panel's cornice and crown.
CROWN = {"panel": 0.3}


def room(index, props, ways=()):
    return dict(name=f"main{index + 1}", index=index, ways=[dict(to="x", side=s) for s in ways],
                objects=[dict(name=f"zoom{i + 1}", prop=p) for i, p in enumerate(props)])


def seen(plan, o, at):
    """(x0, z0, x1, z1) of an object's box as it looks on the back wall's plane from the camera."""
    x, y, z, k = at
    w, h, foot = plan.SIZES[o["prop"]]
    grow = (plan.DEPTH - plan.CAMERA_Y) / (y - plan.CAMERA_Y)
    x0, x1 = (x - w * k / 2) * grow, (x + w * k / 2) * grow
    z0, z1 = z + foot * k, z + (foot + h) * k
    eye = plan.CAMERA_Z
    return x0, eye + (z0 - eye) * grow, x1, eye + (z1 - eye) * grow


def apart(a, b):
    return a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]


def checks(level_art, check):
    sys.path.insert(0, os.path.join(sys.argv[1], "packages"))
    from render import plan

    # A few objects: one row along the foot of the wall, left to right as listed, off the doorways.
    for props, ways in ((["niche", "panel", "lever", "panel"], ["on"]), (["shelf", "panel", "panel", "panel"], ["back", "on"]),
                        (["winch", "seal", "panel", "door"], ["back"])):
        r = room(1, props, ways)
        at = plan.layout(r)
        xs = [at[o["name"]][0] for o in r["objects"]]
        check(f"{props}: one row", not plan.in_courses(r) and all(at[o["name"]][1:3] == (plan.DEPTH, 0.0)
                                                                   for o in r["objects"]))
        check(f"{props}: in the listed order", xs == sorted(xs))
        for side in ways:
            d = plan.way_at(r, side)
            half = plan.SIZES["doorway"][0] / 2
            check(f"{props}: clear of the {side} doorway",
                  all(abs(x - d) - plan.SIZES[o["prop"]][0] * at[o["name"]][3] / 2 >= half
                      for o, x in zip(r["objects"], xs)))

    # Crowded rooms: in courses, nothing over another or a doorway as the camera sees it.
    crowded = [
        (3, ["panel", "panel", "chest", "panel", "niche", "chest", "panel", "chest", "seal", "panel", "panel", "niche",
             "chest", "pedestal", "panel", "panel", "panel"], ["back", "on"]),
        (0, ["panel", "chest", "pedestal", "niche", "chest", "niche", "chest", "panel", "chest", "seal"], ["on"]),
        (6, ["panel", "chest", "panel", "seal", "niche", "panel"], ["back"]),
        (4, ["panel"] * 12, []),
        (5, ["chest", "pedestal", "chest", "panel", "chest", "panel", "pedestal"], ["back", "on"]),
        # A tall room whose tall pedestals push what hangs up its wall.
        (7, ["pedestal", "chest", "pedestal", "panel", "panel", "seal", "panel"], ["back"]),
    ]
    for index, props, ways in crowded:
        r = room(index, props, ways)
        what = f"room {index} of {len(props)}"
        at = plan.layout(r)
        width, height = plan.shape(index)
        check(f"{what}: in courses", plan.in_courses(r))
        check(f"{what}: every object laid", set(at) == {o["name"] for o in r["objects"]})
        boxes = {}
        for o in r["objects"]:
            x, y, z, k = at[o["name"]]
            w, h, foot = plan.SIZES[o["prop"]]
            if foot:
                check(f"{what}: {o['name']} hangs on the wall, within it",
                      y == plan.DEPTH and -width / 2 < x - w * k / 2 and x + w * k / 2 < width / 2
                      and z + foot * k >= 0.1 and z + (foot + h) * k <= height)
                check(f"{what}: {o['name']} under the play bar as seen",
                      z + (foot + h + CROWN.get(o["prop"], 0.0)) * k <= BAR_SEEN)
            else:
                check(f"{what}: {o['name']} stands on the floor before the wall", z == 0.0 and y < plan.DEPTH)
            boxes[o["name"]] = seen(plan, o, at[o["name"]])
        for side in ways:
            d = plan.way_at(r, side)
            half = plan.SIZES["doorway"][0] / 2
            boxes[f"way {side}"] = (d - half, 0.0, d + half, plan.SIZES["doorway"][1])
        for a, b in itertools.combinations(boxes, 2):
            check(f"{what}: {a} and {b} apart as seen", apart(boxes[a], boxes[b]))
        # Each large enough to find and press: the render's box adds the prop's depth and top
        # (a chest's lid seen from above), so the 33 px here came out at the 40 the render check
        # asks of level 5's crowded iron chamber.
        for name, b in boxes.items():
            least = min(b[2] - b[0], b[3] - b[1]) * PX_PER_METRE
            check(f"{what}: {name} seen {least:.0f} px across", name.startswith("way") or least >= 32)
        standing = [o["name"] for o in r["objects"] if not plan.SIZES[o["prop"]][2]]
        check(f"{what}: what stands in the listed order",
              [at[n][0] for n in standing] == sorted(at[n][0] for n in standing))
        hung = [o["name"] for o in r["objects"] if plan.SIZES[o["prop"]][2]]
        # Each hangs in its cell's middle: the rows by those middles, top first, left to right.
        middle = {n: at[n][2] + (plan.SIZES[p][2] + plan.SIZES[p][1] / 2) * at[n][3]
                  for n, p in ((o["name"], o["prop"]) for o in r["objects"])}
        check(f"{what}: what hangs in the listed order, read row by row",
              sorted(hung, key=lambda n: (-round(middle[n], 3), at[n][0])) == hung)

    # Doorways past two: a second at either end of the back wall, inward of the first (a third
    # inward of the second), none over another; a door standing in a doorway takes its place, the
    # back wall laid out as with a bare doorway there, and every object kept off all the doorways
    # as the camera sees them.
    for index, props, ways, doors in ((1, ["panel", "chest", "niche"], ["back", "on"], ["on2"]),
                                      (2, ["panel"] * 5 + ["chest"] * 3, ["back"], ["on", "back2", "on2"]),
                                      (4, ["chest", "panel", "seal"], ["on"], ["back"]),
                                      # A hub of five ways, a third doorway at its right end.
                                      (2, ["panel", "seal", "panel", "niche"] * 2 + ["seal", "niche"],
                                       ["back", "back2", "on", "on2", "on3"], [])):
        r = room(index, props, ways)
        bare = room(index, props, ways + doors)
        r["objects"] += [dict(name=f"door{i}", prop="door", side=s, exit=True) for i, s in enumerate(doors)]
        what = f"room {index} with doorways {ways + doors}"
        check(f"{what}: every doorway counted", sorted(plan.doorways(r)) == sorted(ways + doors))
        at = plan.layout(r)
        check(f"{what}: the back wall laid out as with bare doorways", at == plan.layout(bare))
        half = plan.SIZES["doorway"][0] / 2
        xs = sorted(plan.doorway_at(r, s)[0] for s in ways + doors)
        check(f"{what}: each doorway in the back wall", all(plan.doorway_at(r, s)[1:] == (plan.DEPTH, 0.0)
                                                              for s in ways + doors))
        check(f"{what}: no doorway over another", all(b - a >= 2 * half for a, b in zip(xs, xs[1:])))
        # Past two doorways the room grows, so what hangs over their lintels keeps its size.
        more = max(0, len(ways + doors) - 2)
        check(f"{what}: {more} doorways past two, grown for each",
              plan.room_shape(r) == tuple(s + g * more for s, g in zip(plan.shape(index), plan.PER_DOORWAY)))
        for o in r["objects"]:
            if "side" in o:
                continue
            x0, _, x1, z0 = seen(plan, o, at[o["name"]])
            check(f"{what}: {o['name']} off every doorway",
                  all(x1 <= d - half or d + half <= x0 or z0 >= plan.SIZES["doorway"][1] for d in xs))
    for ways, why in ((["back", "back"], "two doorways on one side"), (["up"], "no doorway on side"),
                      (["on2"], "with none on at its end"), (["on", "on3"], "with none on2 at its end")):
        try:
            plan.doorways(room(0, ["panel"], ways))
            check(f"doorways {ways} refused", False)
        except ValueError as e:
            check(f"doorways {ways} refused: {e}", why in str(e))

    # A face's wheels and stones: on the face, a step apart, centred; a few in a row, many stones
    # in a grid as near square as they go.
    w, h = plan.SIZES["panel"][:2]
    for face, count, cols in (("wheels", 4, 4), ("wheels", 6, 6), ("stones", 4, 4), ("stones", 5, 5),
                              ("stones", 9, 3), ("stones", 16, 4), ("stones", 7, 3)):
        step, at = plan.face_places(face, count)
        what = f"{count} {face}"
        check(f"{what}: one place each", len(at) == count)
        check(f"{what}: on the face", all(abs(x) + step / 2 <= w / 2 and abs(dz) + step / 2 <= h / 2 for x, dz in at))
        check(f"{what}: {cols} across", len({round(x, 6) for x, _ in at}) == cols)
        check(f"{what}: centred", abs(sum({round(x, 6) for x, _ in at})) < 1e-6)
        check(f"{what}: a step apart", all(max(abs(a[0] - b[0]), abs(a[1] - b[1])) >= step - 1e-9
                                          for a, b in itertools.combinations(at, 2)))
        check(f"{what}: read row by row", at == sorted(at, key=lambda p: (-round(p[1], 6), p[0])))
    check("four wheels as the panels have had them", plan.face_places("wheels", 4)[1] ==
          [((i - 1.5) * 0.25, 0.0) for i in range(4)])

    # No two of nine rooms the same size; the first three as they have always been built.
    shapes = [plan.shape(i) for i in range(9)]
    check("nine rooms, nine sizes", len(set(shapes)) == 9)
    check("the first three rooms unchanged",
          shapes[:3] == [(10.0 + 0.8 * i, 4.2 + 0.35 * ((i + 1) % 3)) for i in range(3)])

    # A board whose way back is a close-up that only passes the player on (a relay) stands in the
    # room the level's row names for it, and so has its background; unnamed, it stands in none.
    def view(back, kind="zoom"):
        return dict(kind=kind, back=back, frames=[], hints=[], hideWhen=[], showWhen=[], sets=[], states=[],
                    relays=[], pickUps=[], lockClip="")
    d = dict(level=999, puzzles={}, gates={}, drops=[], sockets=[], skippable=[], doors=[], art={},
             views={"main1": view("", "scene"), "zoom1": view("main1"), "zoom2": view("zoom1")})
    for relayed, room_of in (({"zoom2": "main1"}, "main1"), ({}, None)):
        plan.LEVELS[999] = dict(setting="sanctum", props={}, relayed=relayed)
        try:
            rooms = plan.level_plan(d)
            pictures = plan.pictures(d)
        finally:
            del plan.LEVELS[999]
        held = [r["name"] for r in rooms if "zoom2" in [o["name"] for o in r["objects"]]]
        check(f"a relayed board stands in {room_of}", held == ([room_of] if room_of else []))
        check(f"a relayed board's background ({room_of})", ("zoom2" in pictures) == bool(room_of))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_layout", checks))
