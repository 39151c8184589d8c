"""What a level's renders are, read from its description (velloran-levelspec's JSON): its rooms
(the scenes its close-ups lead back to), the objects standing in each (one per close-up, drawn as
the prop its kind or the level's table names), the states each object shows, and the pictures
that come of them: a background per scene and per close-up, a layer per state an object shows in
each view that sees it. Each picture lists the description rows it comes from. Plain Python: the
stale check runs it without Blender."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import level_art  # noqa: E402
from render.levels import LEVELS  # noqa: E402

# The states a prop can show beside its first ("shut"): an opened chest, lever or door; a seal or
# axle with its items in.
PROP_STATES = {"chest": ("open",), "lever": ("open",), "door": ("open",), "seal": ("filled",),
               "winch": ("filled",), "niche": (), "panel": (), "shelf": (), "pedestal": ()}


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
        return dict(face="board", count=spec.board(z)["places"])
    return dict(face="plain", count=0)


def states_of(d, z, prop):
    """The states close-up z's object shows past its first: filled when it takes items, open when
    its clip hands something out or is solved; only those its prop can show."""
    shows = set()
    view = f"zoom{z}"
    if any(r["view"] == view for r in d["drops"]) or any(r["view"] == view for r in d["sockets"]):
        shows.add("filled")
    if any(r["view"] == view and (r["rewards"] or r["lock"] or r["taps"]) for r in d["puzzles"].values()):
        shows.add("open")
    return [s for s in PROP_STATES[prop] if s in shows]


def level_plan(d):
    """The level's rooms: [{name, index, objects, ways, doors, rows}], in the order of its rooms."""
    n = d["level"]
    own = LEVELS[n]["props"]
    spec = level_art.Spec(d, "puz")
    scene_of = spec.scene_of()
    rooms = level_art.rooms_of(d)
    plan = []
    for i, room in enumerate(rooms):
        s = level_art.number(room, "main")
        objects = []
        for z in sorted(z for z, at in scene_of.items() if at == s):
            prop = prop_of(spec, z, own)
            objects.append(dict(name=f"zoom{z}", prop=prop, states=states_of(d, z, prop), rows=rows_of(d, z),
                                **carving(spec, z)))
        doors = [dict(name=row["clip"], prop="door", states=["open"], rows={f"doors.{k}": row}, face="plain", count=0)
                 for k, row in enumerate(d["doors"]) if row["view"] == room]
        # The rooms are walked in order: back to the one before, on to the one after.
        ways = ([dict(to=rooms[i - 1], side="back")] if i > 0 else []) + \
               ([dict(to=rooms[i + 1], side="on")] if i + 1 < len(rooms) else [])
        rows = {f"views.{room}": d["views"][room]}
        plan.append(dict(name=room, index=i, objects=objects + doors, ways=ways, rows=rows))
    return plan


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
        views = [room["name"]] + [o["name"] for o in room["objects"] if o["prop"] != "door"]
        for view in views:
            out[f"{view}"] = dict(kind="background", view=view, room=room["name"], file=f"{view}.jpg",
                                  rows=sorted(rows), state={})
            for o in room["objects"]:
                if view != room["name"] and o["name"] != view:
                    continue
                for st in o["states"]:
                    name = f"{view}.{st}" if view == o["name"] else f"{view}.{o['name']}.{st}"
                    out[name] = dict(kind="layer", view=view, room=room["name"], file=f"{name}.png",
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
