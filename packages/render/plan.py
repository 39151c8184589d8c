"""What a level's renders are, read from its description (velloran-levelspec's JSON): its rooms
(the scenes its close-ups lead back to), the objects standing in each (one per close-up, drawn as
the prop its kind or the level's table names), the states each object shows, and the pictures
that come of them: a background per scene and per close-up, a layer per state an object shows in
each view that sees it. Each picture lists the description rows it comes from. Plain Python: the
stale check runs it without Blender."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import level_art  # noqa: E402
from render.levels import LEVELS  # noqa: E402

# Each prop's width and height (metres) and the height its foot hangs at (0: it stands).
SIZES = {"panel": (1.3, 1.0, 1.35), "niche": (1.0, 1.25, 1.0), "lever": (0.75, 1.35, 0.75),
         "chest": (1.1, 0.8, 0.0), "shelf": (1.5, 2.3, 0.0), "winch": (1.5, 1.1, 0.0),
         "seal": (1.35, 1.35, 1.05), "door": (1.5, 2.7, 0.0), "pedestal": (0.7, 1.1, 0.0),
         "doorway": (1.5, 2.6, 0.0)}
DEPTH = 4.0     # the back wall's plane, y
# The back wall's x at which the scene camera's view reaches the strip (x 730 of the stage), less
# the depth of what stands before the wall.
CLEAR_OF_STRIP = 4.6
SCALE = 1.35    # the props' size in the room: larger than life, so each reads at a glance
GAP = 0.4       # between two objects of a row
# A row of objects that would shrink below this scale, or of more than ROW_AT_MOST, is laid in
# courses up the wall instead: a longer row on the floor and wall crowds what stands forward
# into what hangs beside it.
ROW_AT_LEAST = 0.5
ROW_AT_MOST = 5
# Hung over a doorway, an object keeps this far above its lintel, and beside it this far off.
OVER_DOORWAY = 0.35
BESIDE_DOORWAY = 0.25
# How far what stands on the floor of a room laid in courses comes forward of the wall, and where
# the scene's camera stands (render/cameras.py), from which it keeps its place in the view.
FORWARD = 1.5
CAMERA_Y, CAMERA_Z = -3.0, 1.8
# The top of the grid what hangs in a tall room's courses fills: a panel's crown over it keeps
# under the play bar (42 px down, 4.9 m up the back wall as the scene's camera sees it).
UNDER_BAR = 4.7


# The states a prop can show beside its first ("shut"): an opened chest, lever or door; a seal or
# axle with its items in.
PROP_STATES = {"chest": ("open",), "lever": ("open",), "door": ("open",), "seal": ("filled",),
               "winch": ("filled",), "niche": (), "panel": (), "shelf": (), "pedestal": (),
               # A passage a close-up looks down, standing in a doorway of its own: it shows no state.
               "doorway": ()}


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def prop_of(spec, z, own):
    """The prop close-up z's object is drawn as: the level's own choice, else by what it opens."""
    if f"zoom{z}" in own:
        return own[f"zoom{z}"]
    if spec.sockets().get(z):
        return "seal"
    if z in spec.locks():
        return "chest"
    return "panel"


def rows_of(d, z):
    """The description rows close-up z's object comes from, by a key naming each."""
    rows = {f"views.zoom{z}": d["views"][f"zoom{z}"]}
    for table in ("puzzles", "gates"):
        for name, row in d[table].items():
            if row["view"] == f"zoom{z}":
                rows[f"{table}.{name}"] = row
    for i, row in enumerate(d["drops"]):
        if row["view"] == f"zoom{z}":
            rows[f"drops.{i}"] = row
    for i, row in enumerate(d["sockets"]):
        if row["view"] == f"zoom{z}":
            rows[f"sockets.{i}"] = row
    for row in d["skippable"]:
        if row["view"] == f"zoom{z}":
            rows[f"skippable.{row['k']}"] = row
    return rows


def carving(spec, z):
    """What close-up z's object carries on its face, by what the engine draws over it there: slots
    for a lock's wheels, stones to press, a board's recess, hollows for sockets."""
    if z in spec.locks():
        return dict(face="wheels", count=spec.locks()[z]["wheels"])
    if z in spec.taps():
        return dict(face="stones", count=len(spec.taps()[z]["buttons"]))
    if spec.sockets().get(z):
        return dict(face="hollows", count=len(spec.sockets()[z]["sockets"]))
    if any(level_art.number(s["view"], "zoom") == z for s in spec["skippable"]):
        # A board the level's own code keeps (a maze of sliding blocks) has no places in the tables.
        return dict(face="board", count=(spec.board(z) or {}).get("places", 0))
    return dict(face="plain", count=0)


def states_of(d, z, prop):
    """The states close-up z's object shows past its first: filled when it takes items, open when
    its clip hands something out or is solved (a door when its close-up is); only those its prop
    can show."""
    shows = set()
    view = f"zoom{z}"
    if any(r["view"] == view for r in d["drops"]) or any(r["view"] == view for r in d["sockets"]):
        shows.add("filled")
    if any(r["view"] == view and (r["rewards"] or r["lock"] or r["taps"]) for r in d["puzzles"].values()):
        shows.add("open")
    # A door opens once its close-up is solved: its own clip's puzzle, or the board behind its gate.
    if prop == "door" and any(r["view"] == view for table in ("puzzles", "gates") for r in d[table].values()):
        shows.add("open")
    return [s for s in PROP_STATES[prop] if s in shows]


def level_plan(d):
    """The level's rooms: [{name, index, objects, ways, doors, rows}], in the order of its rooms."""
    n = d["level"]
    own = LEVELS[n]["props"]
    # A level names its close-ups' clips puz<N> unless its row says otherwise.
    spec = level_art.Spec(d, LEVELS[n].get("clip", "puz"))
    scene_of = spec.scene_of()
    # A close-up whose way back is another close-up that only passes the player on (a relay, as
    # level 25's boards lead back) stands in the room the level's row names (`relayed`).
    scene_of.update({level_art.number(z, "zoom"): level_art.number(r, "main")
                     for z, r in LEVELS[n].get("relayed", {}).items()})
    # And the scenes the level's row names as bare passages (a maze's rooms, whose ways its own
    # code draws): rooms of no object and no doorway.
    rooms = level_art.rooms_of(d) + LEVELS[n].get("passages", [])
    plan = []
    for i, room in enumerate(rooms):
        s = level_art.number(room, "main")
        objects = []
        for z in sorted(z for z, at in scene_of.items() if at == s):
            prop = prop_of(spec, z, own)
            states = states_of(d, z, prop)
            # What opens to show a clue alone (no rewards, no lock) opens where the level's row says.
            if f"zoom{z}" in LEVELS[n].get("opens", ()):
                states = [s for s in PROP_STATES[prop] if s in states or s == "open"]
            objects.append(dict(name=f"zoom{z}", prop=prop, states=states, rows=rows_of(d, z), **carving(spec, z)))
        # A scene's exit door is an object of its room with no close-up of its own.
        doors = [dict(name=row["clip"], prop="door", states=["open"], rows={f"doors.{k}": row}, face="plain", count=0,
                      exit=True)
                 for k, row in enumerate(d["doors"]) if row["view"] == room]
        # A door that leads on stands in a doorway of its own where the level's row puts it
        # ({room: [(name, side)]}): a close-up's object drawn as a door, or a door the level's own
        # code opens, a scene clip of its shut and open frames, or the scene's exit door.
        in_doorways = dict(LEVELS[n].get("doors", {}).get(room, []))
        for o in objects + doors:
            if o["name"] in in_doorways:
                o["side"] = in_doorways.pop(o["name"])
        doors += [dict(name=clip, prop="door", states=["open"], rows={}, face="plain", count=0, exit=True, side=side)
                  for clip, side in in_doorways.items()]
        # A scene clip the level's own code drives, standing as an object of its room with no
        # close-up (level 12's horn, which takes its two horns where it hangs): `things`,
        # {room: [(clip, prop, hollows)]}.
        for clip, prop, count in LEVELS[n].get("things", {}).get(room, []):
            face = "hollows" if count else "plain"
            shows = {"filled"} if count else set()
            doors.append(dict(name=clip, prop=prop, states=[st for st in PROP_STATES[prop] if st in shows], rows={},
                              face=face, count=count, exit=True))
        # The rooms are walked in order, back to the one before, on to the one after, unless the
        # level names its ways (`to`: the way's name, which leads where it says).
        if "ways" in LEVELS[n]:
            ways = [dict(to=name, side=side) for name, side in LEVELS[n]["ways"].get(room, [])]
        else:
            ways = ([dict(to=rooms[i - 1], side="back")] if i > 0 else []) + \
                   ([dict(to=rooms[i + 1], side="on")] if i + 1 < len(rooms) else [])
        rows = {f"views.{room}": d["views"][room]}
        plan.append(dict(name=room, index=i, objects=objects + doors, ways=ways, rows=rows))
    return plan


def shape(index):
    """The room's width and height by its index: no two rooms of a level the same size (the
    first three as the kit has always built them, the next three each a little wider and higher)."""
    band = (index // 3) % 3
    return 10.0 + 0.8 * (index % 3) + 0.3 * band, 4.2 + 0.35 * ((index + 1) % 3) + 0.25 * band


# A room of more doorways than two is this much wider and higher for each: what hangs over its
# lintels keeps its size.
PER_DOORWAY = (1.0, 0.6)


def room_shape(room):
    """The room's width and height: its index's (shape), grown for each doorway past two."""
    width, height = shape(room["index"])
    more = max(0, len(doorways(room)) - 2)
    return width + PER_DOORWAY[0] * more, height + PER_DOORWAY[1] * more


# Half the back wall the scene's camera sees across (its 20 mm lens on a 36 mm sensor), less a
# margin: a hall of a third doorway at an end is wider than that.
IN_VIEW = (DEPTH - CAMERA_Y) * 18 / 20 - 0.3


def _span(room):
    width, _ = room_shape(room)
    # A wide room's right end lies under the strip, seen from the scene's camera; a hall of a third
    # doorway at an end keeps what hangs on its wall within the camera's view.
    left = -width / 2 + 0.9
    if {"back3", "on3"} & {w["side"] for w in room["ways"]} | {o["side"] for o in room["objects"] if "side" in o}:
        left = max(left, -IN_VIEW)
    return left, min(width / 2 - 0.9, CLEAR_OF_STRIP)


# The doorways a room may have, all in its back wall (the scene's camera sees no side wall's): on at
# its right end, back at its left, and a second at either end, inward of the first (on2, back2);
# a hall that leads to more rooms than that holds a third, inward of the second (on3, back3).
SIDES = ("back", "on", "back2", "on2", "back3", "on3")
BETWEEN_DOORWAYS = 0.5   # between two doorways at one end


def way_at(room, side):
    """Where the doorway of way `side` stands in the back wall: on at its right end, back at its
    left, as the ways' words read, a second one at an end inward of the first (its middle's x)."""
    x = _span(room)[1] - SIZES["doorway"][0] / 2
    if side in ("back2", "on2"):
        x -= SIZES["doorway"][0] + BETWEEN_DOORWAYS
    elif side in ("back3", "on3"):
        x -= 2 * (SIZES["doorway"][0] + BETWEEN_DOORWAYS)
    return x if side in ("on", "on2", "on3") else -x


def doorway_at(room, side):
    """(x, y, z) of the foot of the doorway on `side` (SIDES), in the back wall."""
    if side not in SIDES:
        raise ValueError(f"{room['name']}: no doorway on side {side!r} (sides: {', '.join(SIDES)})")
    return way_at(room, side), DEPTH, 0.0


def doorways(room):
    """The sides of the room that hold a doorway: its ways' and its doors' that stand in one."""
    sides = [w["side"] for w in room["ways"]] + [o["side"] for o in room["objects"] if "side" in o]
    for s in sides:
        if s not in SIDES:
            raise ValueError(f"{room['name']}: no doorway on side {s!r} (sides: {', '.join(SIDES)})")
    if len(set(sides)) != len(sides):
        raise ValueError(f"{room['name']}: two doorways on one side")
    for second, first in (("back2", "back"), ("on2", "on"), ("back3", "back2"), ("on3", "on2")):
        if second in sides and first not in sides:
            raise ValueError(f"{room['name']}: a doorway {second} with none {first} at its end")
    return sides


def on_wall(room):
    """The room's objects laid out on its back wall: all but the doors standing in a doorway."""
    return [o for o in room["objects"] if "side" not in o]


def _row_bounds(room):
    """Where a row of the room's objects may run along the back wall: its span less each
    doorway's. What stands on the floor comes forward and so, seen from the middle, out towards
    the sides: a wide margin keeps it off the doorway's box."""
    left, right = _span(room)
    sides = set(doorways(room))
    end = SIZES["doorway"][0] + 0.8
    second = SIZES["doorway"][0] + BETWEEN_DOORWAYS
    return (left + (end if "back" in sides else 0) + (second if "back2" in sides else 0)
            + (second if "back3" in sides else 0),
            right - (end if "on" in sides else 0) - (second if "on2" in sides else 0)
            - (second if "on3" in sides else 0))


def _row_scale(room):
    """The share of its size each object keeps in one row along the back wall."""
    left, right = _row_bounds(room)
    sizes = [SIZES[o["prop"]][0] * SCALE for o in on_wall(room)]
    need = sum(sizes) + GAP * (len(sizes) - 1)
    return min(1.0, (right - left) / need) if need else 1.0


def in_courses(room):
    """Whether the room's objects are laid in courses up its back wall (layout), not in a row."""
    return len(on_wall(room)) > ROW_AT_MOST or _row_scale(room) < ROW_AT_LEAST


def layout(room):
    """{object: (x, y, z, scale)} of the room's objects on the back wall: x of its middle, y of
    the plane it backs onto, z of its root (0: as the prop hangs or stands of itself). Left to
    right in the description's order, clear of the doorways, in one row along the wall while that
    keeps them large enough; a room of more objects lays them in courses up the wall, what stands
    on the floor in the lowest. A door standing in a doorway is at the doorway's place
    (doorway_at), not among them."""
    if in_courses(room):
        left, right = _span(room)
        return _courses(room, left, right, set(doorways(room)))
    row_left, row_right = _row_bounds(room)
    k = _row_scale(room)
    sizes = [SIZES[o["prop"]][0] * SCALE for o in on_wall(room)]
    need = sum(sizes) + GAP * (len(sizes) - 1)
    x = row_left + ((row_right - row_left) - need * k) / 2
    out = {}
    for o, s in zip(on_wall(room), sizes):
        out[o["name"]] = (x + s * k / 2, DEPTH, 0.0, k * SCALE)
        x += (s + GAP) * k
    return out


def _cells(room, left, right, sides, cols, rows, bottom):
    """The cells of a grid of `cols` x `rows` over the back wall from `bottom` up, lowest row
    first, less those a doorway takes: [(x0, z0, width, height)]."""
    _, height = room_shape(room)
    top = min(height - 0.45, UNDER_BAR)
    cw, ch = (right - left) / cols, (top - bottom) / rows
    ways = [way_at(room, side) for side in sides]
    dw, dh = SIZES["doorway"][0] / 2 + BESIDE_DOORWAY, SIZES["doorway"][1] + OVER_DOORWAY
    out = []
    for r in range(rows):
        for c in range(cols):
            x0, z0 = left + c * cw, bottom + r * ch
            if any(x0 < wx + dw and wx - dw < x0 + cw and z0 < dh for wx in ways):
                continue
            out.append((x0, z0, cw, ch))
    return out


def _courses(room, left, right, sides):
    """The room's objects laid in courses: what stands in a row on the floor between the
    doorways, brought forward; what hangs in the grid over the wall above it (and over the
    doorways) that lets the least of them be largest, each filling its cell."""
    objects = on_wall(room)
    standing = [o for o in objects if SIZES[o["prop"]][2] == 0]
    hung = [o for o in objects if SIZES[o["prop"]][2] != 0]
    out = {}
    # Seen from the camera, a thing FORWARD of the wall looks `grow` times as large as on it.
    grow = (DEPTH - CAMERA_Y) / (DEPTH - FORWARD - CAMERA_Y)
    bottom = 0.1
    if standing:
        ways = [way_at(room, side) for side in sides]
        half = SIZES["doorway"][0] / 2 + BESIDE_DOORWAY
        lo = max([left] + [x + half for x in ways if x < 0])
        hi = min([right] + [x - half for x in ways if x > 0])
        # A narrow thing grows until its narrow side is as wide as the others'.
        least = max(min(SIZES[o["prop"]][:2]) for o in standing)
        grows = [max(1.0, least / min(SIZES[o["prop"]][:2])) for o in standing]
        widths = [SIZES[o["prop"]][0] * g for o, g in zip(standing, grows)]
        # Each as large as the row lets it look, three tenths of the widest between two.
        gap = 0.3 * max(widths)
        k = min(SCALE, 0.95 * (hi - lo) / (sum(widths) + gap * (len(widths) + 1)))
        x = (lo + hi) / 2 - k * (sum(widths) + gap * (len(widths) - 1)) / 2
        for o, w, g in zip(standing, widths, grows):
            # Its middle where it looks to stand on the wall, its size as it looks there.
            out[o["name"]] = ((x + w * k / 2) / grow, DEPTH - FORWARD, 0.0, k * g / grow)
            x += (w + gap) * k
        # The highest of them, as high as it looks on the wall.
        top = max(SIZES[o["prop"]][1] * out[o["name"]][3] for o in standing)
        bottom = CAMERA_Z + (top - CAMERA_Z) * grow + 0.2

    def fill(o, cw, ch):
        w, h, _ = SIZES[o["prop"]]
        # A panel's cornice and crown stand out of its size: a little room round it.
        return min(SCALE, cw * 0.8 / w, ch * 0.7 / h)

    best = None
    for cols in range(1, len(hung) + 3):
        for rows in range(1, 6):
            cells = _cells(room, left, right, sides, cols, rows, bottom)
            if len(cells) < len(hung) or not cells:
                continue
            # The least side any of them shows, in metres: what a player must find and press.
            least = min((min(SIZES[o["prop"]][:2]) * fill(o, *cells[0][2:]) for o in hung), default=0.0)
            if best is None or least > best[0] + 1e-9:
                best = (least, cells)
    if best is None:
        raise ValueError(f"{room['name']}: {len(hung)} hung objects do not fit its back wall")
    for o, (x0, z0, cw, ch) in zip(hung, _middle_first(best[1], len(hung))):
        w, h, foot = SIZES[o["prop"]]
        k = fill(o, cw, ch)
        out[o["name"]] = (x0 + cw / 2, DEPTH, z0 + (ch - h * k) / 2 - foot * k, k)
    return {o["name"]: out[o["name"]] for o in objects}


def _middle_first(cells, n):
    """The `n` cells of `cells` nearest the wall's eye height, in reading order (top row first,
    left to right)."""
    eye = 1.9
    chosen = sorted(cells, key=lambda c: (abs(c[1] + c[3] / 2 - eye), c[0]))[:n]
    return sorted(chosen, key=lambda c: (-c[1], c[0]))


def face_places(face, count, width=SIZES["panel"][0], height=SIZES["panel"][1]):
    """(step, [(x, dz)]) of the wheels or stones a face `width` by `height` metres carries: the
    distance between two and each one's middle from the face's (dz up). The render cuts them in
    and the level's art draws the engine's over them, so both read them here. Wheels stand in a
    row; stones in a row up to ROW_AT_MOST, more in a grid as near square as they go (a pad of
    sixteen four by four)."""
    if face == "wheels":
        step = min(0.28, (width - 0.3) / max(1, count))
        return step, [((i - (count - 1) / 2) * step, 0.0) for i in range(count)]
    cols = count if count <= ROW_AT_MOST else math.ceil(math.sqrt(count))
    rows = math.ceil(count / max(1, cols))
    step = min(0.3, (width - 0.3) / max(1, cols), (height - 0.2) / rows if rows > 1 else 1.0)
    return step, [((i % cols - (cols - 1) / 2) * step, ((rows - 1) / 2 - i // cols) * step) for i in range(count)]


def room_rows(room):
    """Every row a room's pictures come from: its own and its objects'."""
    rows = dict(room["rows"])
    for o in room["objects"]:
        rows.update(o["rows"])
    rows["ways"] = room["ways"]
    return rows


def pictures(d):
    """Every picture of the level: {name: dict(kind, view, room, file, rows, state)}; `state` is
    {object: state} for a layer (the object shown in that state, cut out of its view)."""
    out = {}
    n = d["level"]
    for room in level_plan(d):
        rows = room_rows(room)
        views = [room["name"]] + [o["name"] for o in room["objects"] if not o.get("exit")]
        for view in views:
            out[f"{view}"] = dict(kind="background", view=view, room=room["name"], file=f"{view}.jpg",
                                  rows=sorted(rows), state={})
            for o in room["objects"]:
                if view != room["name"] and o["name"] != view:
                    continue
                for st in o["states"]:
                    name = f"{view}.{st}" if view == o["name"] else f"{view}.{o['name']}.{st}"
                    out[name] = dict(kind="layer", view=view, room=room["name"], file=f"{name}.webp",
                                     rows=sorted(rows), state={o["name"]: st}, object=o["name"])
    for p in out.values():
        p["level"] = n
    return dict(sorted(out.items()))


def row_values(d, keys, room):
    """The values of the rows `keys` of the room `room` (as room_rows names them)."""
    for r in level_plan(d):
        if r["name"] == room:
            rows = room_rows(r)
            return {k: rows[k] for k in keys}
    raise KeyError(room)
