"""A room of the kit: its walls, floor and ceiling in the setting's materials, its objects laid
along the back wall (hung on it or standing at its foot), its ways out as doorways where they
lead (on: in the back wall's right end; back: in its left end), torches between, and the
setting's own things (sea grass, pooled water, beams). Rooms of one level differ by their index:
size, courses, ceiling and where the torches stand. Runs inside Blender."""
import math

import bpy

from render import lights, props
from render.materials import Materials

DEPTH = 4.0     # the back wall's plane, y
FRONT = -8.0    # where the side walls and floor end, behind the camera
# The back wall's x at which the scene camera's view reaches the strip (x 730 of the stage), less
# the depth of what stands before the wall.
CLEAR_OF_STRIP = 4.6
SCALE = 1.35    # the props' size in the room: larger than life, so each reads at a glance


def _plane(name, size, at, rot, mat):
    bpy.ops.mesh.primitive_plane_add(size=1, location=at, rotation=rot)
    o = bpy.context.active_object
    o.name = name
    o.scale = (size[0], size[1], 1)
    o.data.materials.append(mat)
    return o


def shape(index):
    """The room's width and height by its index: no two rooms of a level the same size."""
    return 10.0 + 0.8 * (index % 3), 4.2 + 0.35 * ((index + 1) % 3)


def layout(room):
    """{object: (x, scale)} of the room's objects along the back wall, left to right in the
    description's order, clear of its doorways; a row too wide shrinks as a whole."""
    width, _ = shape(room["index"])
    # A wide room's right end lies under the strip, seen from the scene's camera.
    left, right = -width / 2 + 0.9, min(width / 2 - 0.9, CLEAR_OF_STRIP)
    sides = {w["side"] for w in room["ways"]}
    # What stands on the floor comes forward and so, seen from the middle, out towards the sides:
    # a wide margin keeps it off the doorway's box.
    if "on" in sides:
        right -= props.SIZES["doorway"][0] + 0.8
    if "back" in sides:
        left += props.SIZES["doorway"][0] + 0.8
    sizes = [props.SIZES[o["prop"]][0] * SCALE for o in room["objects"]]
    gap = 0.4
    need = sum(sizes) + gap * (len(sizes) - 1)
    k = min(1.0, (right - left) / need) if need else 1.0
    spare = (right - left) - need * k
    x = left + spare / 2
    out = {}
    for o, s in zip(room["objects"], sizes):
        out[o["name"]] = (x + s * k / 2, k * SCALE)
        x += (s + gap) * k
    return out


def way_at(room, side):
    """Where the doorway of way `side` stands in the back wall: on at its right end, back at its
    left, as the ways' words read (location, rotation about z)."""
    width, _ = shape(room["index"])
    x = min(width / 2 - 0.9, CLEAR_OF_STRIP) - props.SIZES["doorway"][0] / 2
    return ((x if side == "on" else -x), DEPTH, 0.0), 0.0


def build(room, look, states):
    """Builds `room` (a plan room) with its objects in `states` ({object: state}, shut when not
    named); returns ({object or way name: root}, the room's lights)."""
    i = room["index"]
    width, height = shape(i)
    depth = DEPTH - FRONT
    mats = Materials(look, i, width, height, depth)
    mid_y = (DEPTH + FRONT) / 2
    _plane("back", (width, height), (0, DEPTH, height / 2), (math.pi / 2, 0, 0), mats.wall)
    _plane("left", (depth, height), (-width / 2, mid_y, height / 2), (math.pi / 2, 0, math.pi / 2), mats.side)
    _plane("right", (depth, height), (width / 2, mid_y, height / 2), (math.pi / 2, 0, -math.pi / 2), mats.side)
    _plane("floor", (width, depth), (0, mid_y, 0), (0, 0, 0), mats.floor)
    _plane("ceiling", (width, depth), (0, mid_y, height), (math.pi, 0, 0), mats.ceiling)
    deco = props.Builder("deco", mats)
    # The ceiling: beams across it (planks), ribs along it, or a plain vault with a cornice.
    if i % 3 == 0:
        for y in range(int(FRONT) + 1, int(DEPTH), 2):
            deco.box((width, 0.3, 0.3), (0, y + 0.5, height - 0.15), mats.dark_wood, bevel=0.02)
    elif i % 3 == 1:
        for x in (-width / 4, width / 4):
            deco.box((0.3, depth, 0.25), (x, mid_y, height - 0.12), mats.dark_stone, bevel=0.02)
    deco.box((width, 0.3, 0.22), (0, DEPTH - 0.15, height - 0.11), mats.dark_stone, bevel=0.02)
    deco.box((width, 0.18, 0.18), (0, DEPTH - 0.09, 0.09), mats.dark_stone, bevel=0.02)
    # Pillars at the back corners (and, in every other room, half-way along the side walls).
    for x in (-width / 2 + 0.25, width / 2 - 0.25):
        deco.box((0.5, 0.5, height), (x, DEPTH - 0.25, height / 2), mats.stone, bevel=0.03)
        if i % 2:
            deco.box((0.4, 0.5, height), (x - 0.05 * math.copysign(1, x), -1.5, height / 2), mats.stone, bevel=0.03)
    roots = {}
    at = layout(room)
    for o in room["objects"]:
        x, k = at[o["name"]]
        root = props.build(o["name"], o["prop"], mats, states.get(o["name"], "shut"), o["face"], o["count"], i)
        root.location = (x, DEPTH, 0)
        root.scale = (k, k, k)
        roots[o["name"]] = root
    for way in room["ways"]:
        root = props.build(f"way.{way['to']}", "doorway", mats)
        root.location, root.rotation_euler[2] = way_at(room, way["side"])
        roots[f"way.{way['to']}"] = root
    # Torches on the back wall between its objects, and one on each side wall.
    xs = sorted(x for x, _ in at.values())
    gaps = [(a + b) / 2 for a, b in zip(xs, xs[1:])] or [0.0]
    spots = [(gaps[0], DEPTH, 0.0), (gaps[-1], DEPTH, 0.0), (-width / 2, -1.0 - i % 2, math.pi / 2),
             (width / 2, -1.0 - i % 2, -math.pi / 2)]
    flames = []
    for n, (x, y, rot) in enumerate(spots if len(gaps) > 1 else spots[:1] + spots[2:]):
        t = props.Builder(f"torch{n}", mats)
        props.torch(t)
        t.root.location = (x, y, 2.45 + 0.15 * (i % 2))
        t.root.rotation_euler[2] = rot
        # The side walls' torches throw no shadow: the objects stand on the back wall, and each
        # shadow-casting light costs most of a render on a shared machine's processors.
        flames.append((_flame(x, y, rot, 2.45 + 0.15 * (i % 2)), rot == 0.0))
    # What the sea left: grass along the walls' feet and water over the floor.
    for n, (x, y) in enumerate(((-width / 2 + 0.6, DEPTH - 0.6), (width / 2 - 0.7, DEPTH - 0.9),
                                (-width / 2 + 0.4, -2.0 + i), (width / 2 - 0.5, -0.5 - i))):
        g = props.Builder(f"weed{n}", mats)
        props.weed(g, 4 + (n + i) % 3)
        g.root.location = (x, y, 0)
    if mats.water:
        _plane("water", (width, depth), (0, mid_y, 0.04), (0, 0, 0), mats.water)
    return roots, lights.light_room(flames, width, height, look)


def _flame(x, y, rot, z):
    """Where a torch's flame burns, in the room: just off its wall."""
    from mathutils import Vector
    off = Vector((0, -0.3, 0.5))
    c, s = math.cos(rot), math.sin(rot)
    return Vector((x + c * off.x - s * off.y, y + s * off.x + c * off.y, z + off.z))
