"""A room of the kit: its walls, floor and ceiling in the setting's materials, its objects laid
on the back wall as plan.layout places them (in a row, hung on it or standing at its foot, or in
courses up it in a crowded room), its ways out as doorways where they lead (on: in the back
wall's right end; back: in its left end; a second at an end inward of the first), a door that
leads on in a doorway of its own, torches, and the setting's own things (sea grass and
pooled water in a sunken room, old wheels and feathers in a shrine, jars and a fallen sun disc in
the halls of the sun, vines, moss and cracked stone in the cliff temple, crystals and fallen rocks
in the cave, ice, frosted stones and icicles in the frozen crypt, rippled drifts, half-buried
blocks, a toppled statue's head and a fallen lintel in the sand temple, rough rock, stalagmites,
boulders and stalactites in the winding caves, ferns, broad leaves, vines, roots and a fallen trunk
in the island jungle, wet sand, shells, coral, hanging weed and a stranded anchor in the sea
temple, scree, boulders, drifted snow and a fallen gold-banded cornice in the mountain temple, a
heap of sand under a broken ceiling block, cracked blocks and a sarcophagus lid in the buried
crypt, pools of dripped water, flowstone curtains, mineral crust and a fallen column in the
grotto temple, roots broken through the blocks, moss mounds, mushrooms, fallen branches and dead
leaves in the forest crypt, great bronze gear wheels, brass pipes, chains and fallen cogs in the
clockwork crypt, roots through the ceiling gripping the blocks, leaf litter, toadstools, a rotten
log and a crack of daylight in the grove, statues on plinths, one toppled and broken, empty plinths,
niches of small figures and grey dust in the crypt of statues). Rooms of one level differ by
their index: size, courses, ceiling and where the torches stand. Runs inside Blender."""
import math

import bpy

from render import lights, props
from render.materials import Materials
from render.plan import DEPTH, doorway_at, in_courses, layout, room_shape

FRONT = -8.0    # where the side walls and floor end, behind the camera


def _plane(name, size, at, rot, mat):
    bpy.ops.mesh.primitive_plane_add(size=1, location=at, rotation=rot)
    o = bpy.context.active_object
    o.name = name
    o.scale = (size[0], size[1], 1)
    o.data.materials.append(mat)
    return o


def shell(width, height, mats):
    """The five planes of a room `width` x `height` from the back wall to FRONT: back, sides,
    floor and ceiling in `mats`."""
    depth = DEPTH - FRONT
    mid_y = (DEPTH + FRONT) / 2
    _plane("back", (width, height), (0, DEPTH, height / 2), (math.pi / 2, 0, 0), mats.wall)
    _plane("left", (depth, height), (-width / 2, mid_y, height / 2), (math.pi / 2, 0, math.pi / 2), mats.side)
    _plane("right", (depth, height), (width / 2, mid_y, height / 2), (math.pi / 2, 0, -math.pi / 2), mats.side)
    _plane("floor", (width, depth), (0, mid_y, 0), (0, 0, 0), mats.floor)
    _plane("ceiling", (width, depth), (0, mid_y, height), (math.pi, 0, 0), mats.ceiling)


def build(room, look, states, setting="sunken"):
    """Builds `room` (a plan room) in `setting` (its look `look`) with its objects in `states`
    ({object: state}, shut when not named); returns ({object or way name: root}, the room's
    lights)."""
    i = room["index"]
    width, height = room_shape(room)
    depth = DEPTH - FRONT
    mats = Materials(look, i, width, height, depth)
    mid_y = (DEPTH + FRONT) / 2
    shell(width, height, mats)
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
        root = props.build(o["name"], o["prop"], mats, states.get(o["name"], "shut"), o["face"], o["count"], i)
        if "side" in o:   # a door in a doorway of its own
            root.location = doorway_at(room, o["side"])
        else:
            x, y, z, k = at[o["name"]]
            root.location = (x, y, z)
            root.scale = (k, k, k)
        roots[o["name"]] = root
    for way in room["ways"]:
        root = props.build(f"way.{way['to']}", "doorway", mats)
        root.location = doorway_at(room, way["side"])
        roots[f"way.{way['to']}"] = root
    # Torches on the back wall between its objects (on its corner pillars where the objects rise
    # in courses up it), and one on each side wall.
    xs = sorted(x for x, _, _, _ in at.values())
    gaps = [(a + b) / 2 for a, b in zip(xs, xs[1:])] or [0.0]
    if in_courses(room):
        gaps = [-width / 2 + 0.25, width / 2 - 0.25]
    back_y = DEPTH - (0.5 if in_courses(room) else 0.0)
    spots = [(gaps[0], back_y, 0.0), (gaps[-1], back_y, 0.0), (-width / 2, -1.0 - i % 2, math.pi / 2),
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
    # The setting's own things at the walls' feet: what the sea left (sea grass) in a sunken room,
    # old wheels and fallen feathers in a shrine of them, jars and a sun disc in the halls of the sun,
    # crystals and fallen rocks in the cave, shells, coral and weed in the sea temple.
    feet = ((-width / 2 + 0.6, DEPTH - 0.6), (width / 2 - 0.7, DEPTH - 0.9), (-width / 2 + 0.4, -2.0 + i),
            (width / 2 - 0.5, -0.5 - i))
    for n, (x, y) in enumerate(feet):
        g = props.Builder(f"thing{n}", mats)
        DRESSING[setting](g, n, i, x)
        g.root.location = (x, y, 0)
    if mats.water:
        _plane("water", (width, depth), (0, mid_y, 0.04), (0, 0, 0), mats.water)
    return roots, lights.light_room(flames, width, height, look)


def _sea_grass(b, n, index, x):
    props.weed(b, 4 + (n + index) % 3)


def _wheels_and_feathers(b, n, index, x):
    """An old wheel leaning on the wall by the back corners, feathers fallen by the side walls;
    which corner holds which turns with the room."""
    if (n + index) % 2 == 0:
        props.old_wheel(b, lean=math.copysign(0.22, -x), spokes=6 + 2 * ((n + index) % 3))
    else:
        props.feathers(b, 3 + (n + index) % 3)


def _jars_and_disc(b, n, index, x):
    """Clay jars by the walls of the halls of the sun, a pair or one large one; a fallen sun disc
    in one back corner, which turns with the room."""
    if n == (index % 2) and n < 2:
        props.sun_disc(b)
    elif (n + index) % 2:
        props.jar(b, 0.75, handles=True)
    else:
        props.jar(b, 0.55)
        c = props.Builder(f"{b.root.name}.second", b.mats)
        props.jar(c, 0.4)
        c.root.parent = b.root
        c.root.location = (0.38, -0.15, 0)


def _moss_vines_and_stone(b, n, index, x):
    """What the cliff temple's age left: vines down the walls from their tops, moss at their feet,
    and a fallen block cracked in two; which corner holds which, how many vines and how long,
    turn with the room, so no two rooms of the level dress alike."""
    # By the index itself, not its place in threes (as the walls and ceilings go): rooms 3 and 6
    # dress apart.
    turn = (n + index + index // 3) % 3
    props.moss(b, 3 + (n * 2 + index) % 4, spread=0.5 + 0.15 * ((n + index) % 3))
    if turn == 0:
        props.cracked_block(b, tilt=0.12 + 0.05 * (index % 3))
    else:
        # Down the nearest wall: the back wall by the back corners, else the side wall.
        v = props.Builder(f"{b.root.name}.vines", b.mats)
        props.vines(v, 2 + (index + n) % 3, long=2.2 + 0.4 * turn + 0.2 * (index % 2))
        _on_nearest_wall(b, v, n, x)


def _on_nearest_wall(b, v, n, x):
    """Hangs what `v` built from the root of `b`, the thing at a wall's foot `n` (feet's order) at
    `x`: on the back wall by the back corners, else on the side wall."""
    v.root.parent = b.root
    if n < 2:
        v.root.location = (0.0, 0.55, 0.0)
    else:
        v.root.location = (math.copysign(0.4, x), 0.0, 0.0)
        v.root.rotation_euler[2] = math.copysign(math.pi / 2, x)


def _ice_and_icicles(b, n, index, x):
    """What the frozen crypt's cold left: lumps of ice at the walls' feet, frosted stones fallen
    from them, and icicles hanging off the walls' tops; which corner holds which, how many icicles
    and how long, turn with the room, so no two rooms of the level dress alike."""
    from render.plan import shape
    turn = (n + 2 * index + index // 3) % 3
    props.ice_lumps(b, 2 + (n + index) % 3, spread=0.45 + 0.15 * ((n + index) % 3))
    if turn == 0:
        r = props.Builder(f"{b.root.name}.rubble", b.mats)
        props.frosted_rubble(r, 2 + (index + n) % 2)
        r.root.parent = b.root
        r.root.location = (-math.copysign(0.5, x), -0.3, 0.0)
    else:
        # Off the top of the nearest wall, under the back wall's cornice.
        top = shape(index)[1] - 0.24
        v = props.Builder(f"{b.root.name}.icicles", b.mats)
        props.icicles(v, 3 + (index + n) % 4, long=0.5 + 0.2 * turn + 0.1 * (index % 2), top=top)
        _on_nearest_wall(b, v, n, x)


def _crystals_and_rocks(b, n, index, x):
    """The cave's own: clusters of pale crystals at the walls' feet and rocks fallen from them; which
    corner holds which, how many crystals and how tall, turn with the room."""
    turn = (n + index + index // 3) % 3
    if turn == 0:
        props.rocks(b, 2 + (n + index) % 3, size=0.26 + 0.06 * (index % 3))
        return
    props.crystals(b, 3 + (n * 2 + index) % 4, high=0.45 + 0.2 * turn + 0.08 * (index % 2))
    # A rock or two fallen beside the cluster, on the side away from the wall's corner.
    r = props.Builder(f"{b.root.name}.rocks", b.mats)
    props.rocks(r, 1 + (index + n) % 2, size=0.18)
    r.root.parent = b.root
    r.root.location = (math.copysign(0.45, -x), -0.2, 0.0)


def _stones_weed_and_streaks(b, n, index, x):
    """What the flood left in the sunken crypt: blocks fallen into the pooled water, weed at the
    walls' feet, and dark streaks down the back wall where the water ran; which corner holds
    which, and how many, turn with the room, so no two rooms of the level dress alike."""
    turn = (n + index + index // 3) % 3
    if turn == 0:
        props.fallen_stones(b, 2 + (n + index) % 2, tilt=0.15 + 0.05 * (index % 3))
    else:
        props.weed(b, 3 + (n + 2 * index) % 4)
        if turn == 2:
            s = props.Builder(f"{b.root.name}.stone", b.mats)
            props.fallen_stones(s, 1, tilt=0.3)
            s.root.parent = b.root
            s.root.location = (math.copysign(0.5, -x), -0.3, 0.0)
    if n < 2:
        # Down the back wall over the corner, where the water came in.
        s = props.Builder(f"{b.root.name}.streaks", b.mats)
        props.streaks(s, 2 + (index + n) % 3, long=1.4 + 0.3 * turn)
        s.root.parent = b.root
        s.root.location = (0.0, 0.59 if n == 0 else 0.89, 0.0)


def _sand_urn_and_drum(b, n, index, x):
    """What the years left in the sandstone halls: sand drifted against the walls' feet, a broken
    urn fallen in it, a column's drum standing or rolled on its side; which corner holds which,
    and how deep the drifts, turn with the room, so no two rooms of the level dress alike."""
    turn = (n + index + index // 3) % 3
    props.sand_drift(b, long=1.0 + 0.2 * ((n + index) % 3), high=0.22 + 0.06 * (index % 3))
    if turn == 0:
        u = props.Builder(f"{b.root.name}.urn", b.mats)
        props.broken_urn(u, high=0.6 + 0.1 * (index % 2))
        u.root.parent = b.root
        u.root.location = (0.0, -0.25, 0.0)
        u.root.rotation_euler[2] = math.copysign(0.5 + 0.2 * (index % 3), -x)
    elif turn == 1:
        d = props.Builder(f"{b.root.name}.drum", b.mats)
        props.column_drum(d, lying=(n + index) % 2 == 1)
        d.root.parent = b.root
        d.root.location = (0.0, -0.3, 0.0)


def _ripples_and_ruins(b, n, index, x):
    """What the wind left in the sand temple: drifts combed into ripples against the walls' feet,
    blocks half buried in them, and in some corners a statue's toppled head or a lintel fallen in
    two; which corner holds which, how long the drifts and how many ripples, turn with the room, so
    no two rooms of the level dress alike (and none like the sandstone halls' urns and drums)."""
    turn = (n + 2 * index + index // 3) % 4
    props.rippled_drift(b, long=1.2 + 0.25 * ((n + index) % 3), high=0.2 + 0.05 * (index % 3),
                        ripples=3 + (n + index) % 3)
    if turn == 3:
        return
    r = props.Builder(f"{b.root.name}.ruin", b.mats)
    if turn == 0:
        props.buried_block(r, size=0.45 + 0.08 * (index % 3), tilt=0.2 + 0.06 * n)
    elif turn == 1:
        props.statue_head(r, r=0.28 + 0.04 * (index % 2), turn=math.copysign(0.5, x))
    else:
        props.fallen_lintel(r, long=1.3 + 0.2 * (index % 3))
    r.root.parent = b.root
    r.root.location = (math.copysign(0.35, -x), -0.35, 0.0)
    r.root.rotation_euler[2] = math.copysign(0.3 + 0.15 * (index % 3), -x)


def _stalagmites_and_boulders(b, n, index, x):
    """The winding caves' own, darker than the crystal cave's: rough rock bulging over the walls'
    blocks by their corners, stalagmites risen from the floor, boulders come to rest and
    stalactites hanging off the ceiling over them; which corner holds which, how many and how
    tall, turn with the room, so no two rooms of the level dress alike."""
    turn = (n + 2 * index + index // 4) % 3
    # Against the nearest wall: the back wall by the back corners, else the side wall.
    f = props.Builder(f"{b.root.name}.face", b.mats)
    props.rock_face(f, high=1.8 + 0.3 * ((n + index) % 3), wide=0.6 + 0.1 * (index % 2))
    _on_nearest_wall(b, f, n, x)
    if n == 1:   # that corner's foot stands further out
        f.root.location.y = 0.85
    if turn == 0:
        props.boulders(b, 2 + (n + index) % 2, size=0.45 + 0.1 * (index % 3))
    else:
        props.stalagmites(b, 3 + (n + index) % 3, high=0.6 + 0.25 * turn + 0.1 * (index % 2))
        if turn == 2:
            r = props.Builder(f"{b.root.name}.boulder", b.mats)
            props.boulders(r, 1, size=0.4)
            r.root.parent = b.root
            r.root.location = (math.copysign(0.55, -x), -0.25, 0.0)
    if turn != 1 or n < 2:
        # Off the ceiling over the corner, where the shell laid it.
        top = bpy.data.objects["ceiling"].location.z
        s = props.Builder(f"{b.root.name}.stalactites", b.mats)
        props.stalactites(s, 3 + (index + n) % 3, long=0.5 + 0.2 * turn + 0.15 * (index % 2), top=top)
        s.root.parent = b.root
        s.root.location = (0.0, 0.2 if n < 2 else 0.0, 0.0)


def _vines_roots_ferns_and_trunk(b, n, index, x):
    """What the island's jungle took back of its temple: ferns or fallen broad leaves at every
    wall's foot, vines hanging over the back corners, roots down the walls and a tree trunk fallen
    along one; which corner holds which, how many roots or vines and how long, turn with the room,
    so no two rooms of the level dress alike."""
    from render.plan import shape
    turn = (2 * n + index + index // 3) % 3
    if (n + index) % 2:
        props.fern(b, 7 + (n + index) % 3, long=0.85 + 0.15 * (index % 3))
    else:
        props.broad_leaves(b, 3 + (n + index) % 3, size=0.5 + 0.06 * (index % 3))
    top = shape(index)[1] - 0.24
    if n < 2 or turn:
        v = props.Builder(f"{b.root.name}.hanging", b.mats)
        if turn == 1:
            props.roots(v, 3 + (index + n) % 3, long=top - 0.2 - 0.3 * (index % 2), top=top)
        else:
            props.vines(v, 4 + (index + n) % 3, long=1.8 + 0.4 * (index % 3) + 0.3 * n, top=top)
        _on_nearest_wall(b, v, n, x)
    if turn == 0:
        t = props.Builder(f"{b.root.name}.trunk", b.mats)
        props.fallen_trunk(t, long=1.5 + 0.2 * (index % 3), r=0.2 + 0.03 * (index % 2))
        t.root.parent = b.root
        t.root.location = (-math.copysign(0.3, x), 0.15 if n < 2 else -0.4, 0.0)
        # Along the back wall by the back corners, along the side wall by the others.
        t.root.rotation_euler[2] = 0.15 * math.copysign(1, x) if n < 2 else math.pi / 2


def _sand_shells_coral_and_weed(b, n, index, x):
    """What the sea left in its temple: wet sand at the walls' feet with shells washed up on it,
    coral grown by the walls, weed hanging from the back wall's cornice and down the side walls,
    and in one corner a stranded anchor; which corner holds which, how much weed and how long,
    turn with the room, so no two rooms of the level dress alike."""
    from render.plan import shape
    turn = (n + index + index // 3) % 3
    props.sand_drift(b, long=0.9 + 0.2 * ((n + index) % 3), high=0.12 + 0.04 * (index % 3))
    s = props.Builder(f"{b.root.name}.shells", b.mats)
    props.shells(s, 3 + (n + 2 * index) % 4, spread=0.6 + 0.1 * (index % 3))
    s.root.parent = b.root
    s.root.location = (math.copysign(0.3, -x), -0.35, 0.0)
    if n == index % 4:
        a = props.Builder(f"{b.root.name}.anchor", b.mats)
        props.anchor(a, lean=math.copysign(0.5 + 0.15 * (index % 3), -x))
        a.root.parent = b.root
        a.root.location = (0.0, -0.2, 0.0)
    elif turn == 0:
        c = props.Builder(f"{b.root.name}.coral", b.mats)
        props.coral(c, 3 + (n + index) % 3, high=0.45 + 0.12 * (index % 3))
        c.root.parent = b.root
    else:
        # From the top of the nearest wall, under the back wall's cornice.
        v = props.Builder(f"{b.root.name}.weed", b.mats)
        props.vines(v, 2 + (index + n) % 3, long=1.2 + 0.4 * turn + 0.2 * (index % 2), top=shape(index)[1] - 0.24)
        _on_nearest_wall(b, v, n, x)


def _boulders_scree_and_snow(b, n, index, x):
    """What the mountain left in its temple: scree at the walls' feet, a granite boulder rolled in,
    snow drifted into a corner from a high window, and a length of the gold-banded cornice fallen
    from a wall's top; which corner holds which, and how much, turn with the room, so no two rooms
    of the level dress alike."""
    turn = (n + 2 * index + index // 3) % 3
    props.scree(b, 4 + (n + index) % 4, spread=0.5 + 0.15 * ((n + index) % 3))
    if turn == 0:
        r = props.Builder(f"{b.root.name}.boulder", b.mats)
        props.boulder(r, size=0.5 + 0.1 * (index % 3))
        r.root.parent = b.root
        r.root.location = (-math.copysign(0.3, x), -0.2, 0.0)
    elif turn == 1 and n < 2:
        # Under the back wall's corner, where the window above lets it in.
        s = props.Builder(f"{b.root.name}.snow", b.mats)
        props.snow_drift(s, long=0.9 + 0.2 * (index % 3), high=0.22 + 0.06 * ((n + index) % 2))
        s.root.parent = b.root
        s.root.location = (0.0, 0.25, 0.0)
    else:
        c = props.Builder(f"{b.root.name}.cornice", b.mats)
        props.fallen_cornice(c, tilt=0.08 + 0.05 * (index % 3))
        c.root.parent = b.root
        c.root.location = (-math.copysign(0.35, x), -0.3, 0.0)
        c.root.rotation_euler[2] = math.copysign(0.3 + 0.15 * (index % 2), x)


def _sand_blocks_and_lid(b, n, index, x):
    """What the desert left in the buried crypt: a heap of sand spilled in through a broken ceiling
    block, cracked red-brown blocks fallen from the walls, a sarcophagus lid leaning on the back
    wall, sand drifted at the side walls' feet; which back corner holds which, how high the heap and
    how many blocks, turn with the room, so no two rooms of the level dress alike."""
    from render.plan import shape
    turn = (n + index + 2 * (index // 3)) % 3
    if n >= 2:
        props.sand_drift(b, long=0.9 + 0.2 * ((n + index) % 3), high=0.3 + 0.05 * (index % 2))
    elif turn == 0:
        props.sand_heap(b, high=0.45 + 0.08 * (index % 3), top=shape(index)[1] - 0.1)
    elif turn == 1:
        props.broken_blocks(b, 1 + (n + index) % 2, tilt=0.12 + 0.05 * (index % 3))
    else:
        lid = props.Builder(f"{b.root.name}.lid", b.mats)
        props.sarcophagus_lid(lid, lean=0.16 + 0.04 * (index % 3))
        lid.root.parent = b.root
        # Against the back wall, behind the corner's spot.
        lid.root.location = (0.0, 0.38 if n == 0 else 0.68, 0.0)


def _pools_flowstone_and_column(b, n, index, x):
    """What the damp left in the grotto temple: pools of dripped water on the floor at the walls'
    feet, flowstone curtains down the walls from their tops, pale mineral crust and a column fallen
    in one corner; which corner holds which, how long the curtains and how wide the pools, turn
    with the room, so no two rooms of the level dress alike."""
    from render.plan import shape
    # By twice the index and its place in fours: the tenth room and on dress apart from the first.
    turn = (n + 2 * index + index // 4) % 3
    props.drip_pool(b, wide=0.9 + 0.15 * ((n + index) % 4), rings=1 + (n + index) % 3)
    if n == (index + 1) % 4:
        c = props.Builder(f"{b.root.name}.column", b.mats)
        props.fallen_column(c, r=0.26 + 0.03 * (index % 2), long=1.2 + 0.15 * (index % 3), tilt=0.15 + 0.1 * (index % 2))
        c.root.parent = b.root
        c.root.location = (-math.copysign(0.3, x), -0.2, 0.0)
        c.root.rotation_euler[2] = math.copysign(0.25, x)
    elif turn == 2 and n >= 2:
        k = props.Builder(f"{b.root.name}.crust", b.mats)
        props.mineral_crust(k, 5 + (n + index) % 3, spread=0.5 + 0.1 * (index % 3))
        k.root.parent = b.root
        k.root.location = (math.copysign(0.35, -x), -0.3, 0.0)
    if n < 2 or turn == 1:
        # Down the nearest wall from its top, under the back wall's cornice.
        v = props.Builder(f"{b.root.name}.flowstone", b.mats)
        props.flowstone(v, 3 + (index + n) % 3, long=1.4 + 0.35 * turn + 0.2 * (index % 2), top=shape(index)[1] - 0.24)
        _on_nearest_wall(b, v, n, x)


def _bones_slabs_and_webs(b, n, index, x):
    """What the dead left in the deep crypt: bone niches of skulls at the back walls' feet, burial
    slabs leaning on the walls, a broken urn and bones fallen by the side walls, and cobwebs strung
    in the back corners under the cornice; which corner holds which, how many skulls and how long
    the webs, turn with the room, so no two rooms of the level dress alike."""
    turn = (n + index + 2 * (index // 3)) % 3
    if n < 2:
        # Against the back wall, behind the corner's spot, clear of the doorway inward of it.
        t = props.Builder(f"{b.root.name}.wall", b.mats)
        if turn == 0:
            props.ossuary(t, n=2 + (n + index) % 2, wide=0.42)
        elif turn == 1:
            props.burial_slab(t, lean=0.12 + 0.04 * (index % 3), high=1.4 + 0.15 * ((n + index) % 3))
        else:
            props.broken_urn(t, high=0.6 + 0.1 * (index % 2))
            props.skull(t, (-0.25, 0.1, 0.0), r=0.09)
        t.root.parent = b.root
        t.root.location = (0.0, 0.38 if n == 0 else 0.68, 0.0)
        # A web in the corner over it, from the pillar's inner face under the cornice.
        top = bpy.data.objects["ceiling"].location.z - 0.26
        v = props.Builder(f"{b.root.name}.web", b.mats)
        props.cobweb(v, size=0.55 + 0.12 * ((index + n) % 3), strands=5 + (index + n) % 3)
        v.root.parent = b.root
        v.root.location = (-0.1 if n == 0 else 0.2, 0.57 if n == 0 else 0.87, top)
        if n == 1:   # fanned from the right corner leftwards
            v.root.rotation_euler[2] = math.pi
    elif turn == 0:
        # Against the side wall, turned to lean on it.
        t = props.Builder(f"{b.root.name}.slab", b.mats)
        props.burial_slab(t, lean=0.1, high=1.3 + 0.1 * (index % 3))
        t.root.parent = b.root
        t.root.location = (0.0, 0.25 if n == 2 else 0.35, 0.0)
        b.root.rotation_euler[2] = -math.copysign(math.pi / 2, x)
    else:
        props.scattered_bones(b, 2 + (n + index) % 3)


def _roots_moss_mushrooms_and_litter(b, n, index, x):
    """What the dark forest over the crypt pushed into it: tree roots broken through the back
    wall's blocks by its corners, moss in deep mounds at the walls' feet with mushrooms grown out of
    it, branches fallen in and dead leaves drifted along the side walls; how high the roots break
    through and how many, which corner holds the mushrooms and which the branches, turn with the
    room, so no two rooms of the level dress alike (and none like the cliff temple's vines and
    cracked blocks, nor the island jungle's ferns and trunks)."""
    turn = (n + index + 2 * (index // 3)) % 3
    props.moss_mounds(b, 3 + (n + 2 * index) % 3, spread=0.7 + 0.15 * ((n + index) % 3))
    if n < 2:
        r = props.Builder(f"{b.root.name}.roots", b.mats)
        props.breaking_roots(r, 3 + (n + index) % 3, high=1.7 + 0.3 * ((index + n) % 3))
        _on_nearest_wall(b, r, n, x)
    if (n < 2 and turn == 1) or (n >= 2 and turn != 2):
        m = props.Builder(f"{b.root.name}.mushrooms", b.mats)
        props.mushrooms(m, 4 + (n + index) % 4, high=0.32 + 0.08 * (index % 3))
        m.root.parent = b.root
        m.root.location = (math.copysign(0.45, -x), -0.45, 0.0)
    if n >= 2:
        if turn != 1:
            f = props.Builder(f"{b.root.name}.branches", b.mats)
            props.branches(f, 2 + (index + n) % 2, long=1.3 + 0.2 * (index % 3))
            f.root.parent = b.root
            f.root.location = (math.copysign(0.3, -x), 0.2, 0.0)
            f.root.rotation_euler[2] = math.pi / 2 + math.copysign(0.3 + 0.2 * (index % 2), x)
        litter = props.Builder(f"{b.root.name}.litter", b.mats)
        props.leaf_litter(litter, 8 + (n + index) % 4, spread=0.8 + 0.1 * (index % 3))
        litter.root.parent = b.root
        litter.root.location = (math.copysign(0.25, -x), -0.3, 0.0)
        litter.root.rotation_euler[2] = math.pi / 2


def _gears_pipes_and_chains(b, n, index, x):
    """The clockwork crypt's own: great bronze gear wheels standing in their slots against the back
    wall by its corners, brass pipes and rods run up the wall there, iron chains hanging off its
    top, and cogs fallen out of the works at the walls' feet; which corner holds which, how large
    the wheels and how many their teeth, pipes and chains, turn with the room, so no two rooms of
    the level dress alike."""
    turn = (n + index + index // 3) % 3
    top = bpy.data.objects["ceiling"].location.z - 0.24
    if n >= 2:
        props.fallen_cog(b, r=0.28 + 0.05 * ((n + index) % 3), teeth=9 + (n + index) % 4, tilt=0.12 + 0.06 * (index % 3),
                         spin=0.3 * index)
        return
    # Up the back wall over the corner, clear of the doorway inward of it.
    p = props.Builder(f"{b.root.name}.pipes", b.mats)
    props.brass_pipes(p, 2 + (index + n) % 2, top=top)
    p.root.parent = b.root
    p.root.location = (math.copysign(0.1, x), 0.55 if n == 0 else 0.85, 0.0)
    if turn == 0:
        props.wall_gear(b, r=0.46 + 0.05 * (index % 3), teeth=12 + 2 * ((n + index) % 3), spin=0.2 * index)
    elif turn == 1:
        c = props.Builder(f"{b.root.name}.chains", b.mats)
        props.chains(c, 1 + (index + n) % 2, long=1.4 + 0.3 * (index % 3), top=top)
        c.root.parent = b.root
        c.root.location = (-math.copysign(0.12, x), 0.58 if n == 0 else 0.88, 0.0)
        props.fallen_cog(b, r=0.3, teeth=10 + index % 3, tilt=0.2, spin=0.5 * index)
    else:
        # A great wheel and a small one meshing with it, the small one inward.
        props.wall_gear(b, r=0.42 + 0.04 * (index % 2), teeth=14, spin=0.1 * index)
        s = props.Builder(f"{b.root.name}.pinion", b.mats)
        props.wall_gear(s, r=0.24, teeth=8, sink=0.0, spin=0.3, slot=False)
        s.root.parent = b.root
        s.root.location = (-math.copysign(0.62, x), 0.02, 0.22)


def _slime_pipes_and_drains(b, n, index, x):
    """What the cistern's water does to its vault, over the water standing on its floor: an arched
    conduit's mouth in a side wall by a back corner spilling into it, green slime down the back
    wall's blocks, an iron pipe dripping from them, drains grated in the floor; which corner holds
    which, how long the slime, how high the conduit, turn with the room, so no two rooms of the
    level dress alike. What stands on the walls keeps to the corners, clear of the doorways."""
    turn = (n + index + 2 * (index // 3)) % 3
    if n >= 2:
        # Far forward by the side walls, where the camera sees the floor: a drain.
        props.drain_grate(b, size=0.6 + 0.1 * (index % 2), bars=4 + (index + n) % 3)
        b.root.rotation_euler[2] = 0.2 * (index % 3)
        return
    # The back wall over the corner, and the side wall a little forward of the corner's pillar
    # (the corner's spot lies this far off each).
    back = 0.59 if n == 0 else 0.89
    side = (math.copysign(0.6 if n == 0 else 0.7, x), back - 1.1)
    wall = props.Builder(f"{b.root.name}.wall", b.mats)
    wall.root.parent = b.root
    if turn == 0:
        props.conduit(wall, r=0.34 + 0.05 * (index % 3), high=0.5 + 0.12 * ((n + index) % 2))
        wall.root.location = (side[0], side[1], 0.0)
        wall.root.rotation_euler[2] = -math.copysign(math.pi / 2, x)
        s = props.Builder(f"{b.root.name}.slime", b.mats)
        props.slime(s, 2 + (index + n) % 2, long=1.2 + 0.2 * (index % 3))
        s.root.parent = b.root
        s.root.location = (0.0, back, 0.0)
        return
    wall.root.location = (0.0, back, 0.0)
    if turn == 1:
        props.drip_pipe(wall, long=0.4 + 0.08 * (index % 3), z=2.3 + 0.2 * ((index + n) % 2))
    else:
        props.slime(wall, 3 + (index + n) % 2, long=1.4 + 0.3 * (index % 3))
        d = props.Builder(f"{b.root.name}.drain", b.mats)
        props.drain_grate(d, size=0.55 + 0.1 * (index % 2), bars=4 + index % 2)
        d.root.parent = b.root
        d.root.rotation_euler[2] = 0.15 * (index % 3)

def _roots_litter_and_toadstools(b, n, index, x):
    """What the forest above put into its crypt: its roots come through the ceiling and grip the
    back wall's blocks over its corners, bare root tips hang from the ceiling by the side walls,
    dry leaves drift at every wall's foot with toadstools grown in the damp, a rotten log fallen in
    along one, and over one corner the crack the pale daylight comes in by; which corner holds which,
    how many roots and how long, turn with the room, so no two rooms of the level dress alike (a
    crypt of roots, no trees)."""
    turn = (n + index + 2 * (index // 3)) % 3
    top = bpy.data.objects["ceiling"].location.z
    # How far the side walls' feet stand from the back wall's plane (build's `feet`): what hangs by
    # them hangs nearer the back, where the scene's camera sees the ceiling.
    foot_y = 0.0 if n < 2 else (-2.0 + index if n == 2 else -0.5 - index)
    props.grove_leaves(b, 10 + 3 * ((n + index) % 3), spread=0.7 + 0.15 * ((n + 2 * index) % 3))
    if n < 2:
        r = props.Builder(f"{b.root.name}.roots", b.mats)
        props.gripping_roots(r, 2 + (index + n) % 3, long=top - 0.6 - 0.4 * turn - 0.2 * (index % 2), top=top)
        _on_nearest_wall(b, r, n, x)
    else:
        t = props.Builder(f"{b.root.name}.tips", b.mats)
        props.root_tips(t, 3 + (index + n) % 3, long=0.6 + 0.25 * turn + 0.1 * (index % 2), top=top)
        t.root.parent = b.root
        t.root.location = (math.copysign(0.35, -x), 2.4 - foot_y, 0.0)
    if turn == 0:
        log = props.Builder(f"{b.root.name}.log", b.mats)
        props.hollow_log(log, long=1.2 + 0.2 * (index % 3), r=0.2 + 0.03 * (index % 2))
        log.root.parent = b.root
        log.root.location = (-math.copysign(0.3, x), 0.1 if n < 2 else -0.4, 0.0)
        # Along the back wall by the back corners, along the side wall by the others.
        log.root.rotation_euler[2] = 0.2 * math.copysign(1, x) if n < 2 else math.pi / 2
    else:
        f = props.Builder(f"{b.root.name}.toadstools", b.mats)
        props.toadstools(f, 2 + (n + index) % 3, high=0.22 + 0.08 * turn)
        f.root.parent = b.root
        f.root.location = (math.copysign(0.35, -x), -0.25, 0.0)
    if n == 2 + index % 2:
        # The crack over a side wall's corner, off the wall, its light pooled on the floor under it.
        c = props.Builder(f"{b.root.name}.crack", b.mats)
        props.light_crack(c, long=1.0 + 0.2 * (index % 3), top=top)
        c.root.parent = b.root
        c.root.location = (math.copysign(2.2, -x), 3.0 - foot_y, 0.0)


def _slate_slabs_shelves_and_slots(b, n, index, x):
    """What the rock of the diamond vault does as it splits: split slate slabs stacked and fallen,
    tall ones leaning on the back corners' pillars, flaking shelves of rock jutting from them, a
    diamond-shaped slot or two cut in them and dust and shards at every wall's foot; which corner
    holds which, how many slabs, how high the shelves and how many slots, turn with the room, so no
    two rooms of the level dress alike. What stands by the back corners keeps to the pillars' fronts,
    where the scene's camera sees it, clear of the doorways."""
    turn = (n + index + 2 * (index // 3)) % 3
    props.slate_shards(b, 5 + (n + index) % 4, spread=0.6 + 0.1 * ((n + 2 * index) % 3))
    if n < 2:
        # The corner pillar's front face, from the corner's spot (build's `feet`).
        face = props.Builder(f"{b.root.name}.pillar", b.mats)
        face.root.parent = b.root
        face.root.location = (-0.35 if n == 0 else 0.45, 0.1 if n == 0 else 0.4, 0.0)
        floor = props.Builder(f"{b.root.name}.floor", b.mats)
        floor.root.parent = b.root
        floor.root.location = (0.15 if n == 0 else -0.1, 0.05 if n == 0 else 0.35, 0.0)
        if turn == 0:
            props.slate_leaning(face, 1 + (index + n) % 2, high=1.2 + 0.15 * (index % 3))
            props.slate_shelf(face, 2 + index % 2, wide=0.5, z=2.2 + 0.15 * ((index + n) % 2))
        elif turn == 1:
            props.slate_stack(floor, 3 + (index + n) % 3, wide=0.6 + 0.05 * (index % 3))
            props.slate_diamond_slot(face, size=0.3, z=1.6 + 0.15 * ((index + n) % 2))
            if (index + n) % 2:
                props.slate_diamond_slot(face, size=0.22, z=2.3, glint=False)
        else:
            props.slate_fallen(floor, long=0.9 + 0.1 * (index % 3))
            props.slate_shelf(face, 3, wide=0.5, z=1.5 + 0.2 * (index % 3))
            props.slate_diamond_slot(face, size=0.24, z=2.75)
        return
    # By the side walls, forward, where the camera sees the floor: a fallen slab or a stack, and,
    # in every other room, a slot cut in the side wall over it.
    f = props.Builder(f"{b.root.name}.slab", b.mats)
    f.root.parent = b.root
    if turn == 2:
        props.slate_stack(f, 2 + (index + n) % 3, wide=0.75)
    else:
        props.slate_fallen(f, long=1.1 + 0.1 * (index % 3), tilt=0.18 + 0.05 * turn)
    f.root.rotation_euler[2] = 0.3 * math.copysign(1, x) + 0.2 * (index % 2)
    if (index + n) % 2:
        s = props.Builder(f"{b.root.name}.slot", b.mats)
        props.slate_diamond_slot(s, size=0.36, z=1.9 + 0.15 * (index % 3))
        _on_nearest_wall(b, s, n, x)


def _sanctum_stars_bowls_and_banners(b, n, index, x):
    """The last sanctum, open to the stars: a round opening in its ceiling onto the night sky, its
    stars small glowing points in a gilt ring, gilded stars inlaid up the back corners' pillars,
    silk banners hung on the side walls by them, a gilt fillet along the back wall's cornice,
    offering bowls of gold and lit candles at every wall's foot; which corner holds a bowl on its
    stand, which a low bowl and which a bank of candles, how many stars and how long the banners,
    turn with the room, and the opening moves from side to side, so no two rooms dress alike."""
    turn = (n + index + 2 * (index // 3)) % 3
    top = bpy.data.objects["ceiling"].location.z
    foot_y = DEPTH - 0.6 if n == 0 else (DEPTH - 0.9 if n == 1 else (-2.0 + index if n == 2 else -0.5 - index))
    # At the foot: a bowl on its stand with candles beside it, a low bowl, or a bank of candles.
    c = props.Builder(f"{b.root.name}.candles", b.mats)
    c.root.parent = b.root
    if turn == 0:
        props.sanctum_offering_bowl(b, r=0.26 + 0.03 * (index % 2), stand=0.5 + 0.1 * (n % 2), gifts=5)
        props.sanctum_candles(c, 3, high=0.34 + 0.06 * (index % 3))
        c.root.location = (-math.copysign(0.45, x), -0.2, 0.0)
    elif turn == 1:
        props.sanctum_candles(c, 5 + (index + n) % 3, high=0.5 + 0.08 * (index % 2), spread=0.3)
    else:
        props.sanctum_offering_bowl(b, r=0.3, stand=0.0, gifts=6 + index % 3)
        props.sanctum_candles(c, 2, high=0.4)
        c.root.location = (-math.copysign(0.4, x), -0.1, 0.0)
    if n < 2:
        # The corner's pillar (rooms.build's deco) stands just behind and outside this foot.
        inlay = props.Builder(f"{b.root.name}.stars", b.mats)
        props.sanctum_star_inlays(inlay, 3 + (top > 4.6), r=0.13, low=0.9, step=0.95)
        inlay.root.parent = b.root
        inlay.root.location = (math.copysign(0.35 if n == 0 else 0.45, x), (DEPTH - 0.5) - foot_y, 0.0)
        # A banner on the side wall a little forward of the corner's pillar.
        ban = props.Builder(f"{b.root.name}.banner", b.mats)
        props.sanctum_banner(ban, long=1.5 + 0.3 * turn + 0.1 * (index % 2), wide=0.5, top=top - 0.5)
        ban.root.parent = b.root
        ban.root.location = (math.copysign(0.6 if n == 0 else 0.7, x), (DEPTH - 1.0) - foot_y, 0.0)
        ban.root.rotation_euler[2] = -math.copysign(math.pi / 2, x)
    if n == 0:
        # A gilt fillet along the front of the back wall's cornice, the whole width of the room.
        width = 2 * (0.6 - x)
        b.box((width, 0.02, 0.04), (-x, (DEPTH - 0.305) - foot_y, top - 0.16), b.mats.gold, bevel=0)
    if n == 2 + index % 2:
        # The opening onto the night, over the middle of the room, to one side of it by the room.
        sky = props.Builder(f"{b.root.name}.night", b.mats)
        props.sanctum_night_opening(sky, r=1.0 + 0.1 * (index % 3), stars=30 + 4 * (index % 3), top=top)
        sky.root.parent = b.root
        sky.root.location = ((0.9 if index % 2 == 0 else -0.9) - x, 3.1 - foot_y, 0.0)


def _statues_plinths_and_niches(b, n, index, x):
    """The crypt of statues' own: statues on plinths in the back corners, one toppled and broken
    with its head and an arm fallen beside it, or an empty plinth under a niche of small figures in
    the wall; grey dust at every wall's foot, by the side walls with a fallen arm or head in it or
    another empty plinth; which corner holds which, and how the figures stand, turn with the room,
    so no two rooms of the level dress alike (and none like the sandstone halls' urns and drums, nor
    the sand temple's head in its drifts)."""
    turn = (n + index + index // 3) % 3
    if n < 2:
        # Against the back wall, inward of the corner's pillar.
        t = props.Builder(f"{b.root.name}.statue", b.mats)
        if turn == 0:
            props.statues_standing(t, high=1.0 + 0.1 * ((n + index) % 2), pose=(n + index) % 3)
        elif turn == 1:
            props.statues_toppled(t, turn=math.copysign(0.35 + 0.1 * (index % 3), -x), arm=(index + n) % 2 == 0)
        else:
            props.statues_empty_plinth(t, high=0.55 + 0.1 * (index % 2), feet=index % 2 == 1)
            v = props.Builder(f"{b.root.name}.niche", b.mats)
            props.statues_wall_niche(v, figures=2 + (index + n) % 2, z=1.55 + 0.1 * (index % 3))
            v.root.parent = b.root
            v.root.location = (0.0, 0.6 if n == 0 else 0.9, 0.0)
        t.root.parent = b.root
        t.root.location = (math.copysign(0.15, -x), 0.3 if n == 0 else 0.6, 0.0)
        props.statues_dust(b, 2 + index % 2, spread=0.9, at=(math.copysign(0.2, -x), 0.0))
        return
    props.statues_dust(b, 3 + (n + index) % 2, spread=1.0 + 0.2 * (index % 3))
    if turn == 2:
        return
    t = props.Builder(f"{b.root.name}.fallen", b.mats)
    if turn == 0:
        props.statues_empty_plinth(t, high=0.45, feet=(index + n) % 2 == 0)
        t.root.location = (math.copysign(0.05, -x), 0.3, 0.0)
    else:
        props.statues_toppled(t, turn=math.copysign(0.5, -x), arm=True)
        t.root.location = (math.copysign(0.1, -x), 0.2, 0.0)
        t.root.rotation_euler[2] = -math.copysign(math.pi / 2, x)
    t.root.parent = b.root


def _iron_chains_rings_and_grates(b, n, index, x):
    """The chain halls' own: heavy chains hanging from the ceiling by the back corners and others
    coiled on the floor, iron rings on bolted plates and brackets in the walls, rusted grates fallen
    against the walls, a portcullis's bar fallen across the floor or an anvil-like iron block; iron
    and rust, no brass, no gears. Which corner holds which, how many chains and how long, turn with
    the room, so no two halls of the level dress alike."""
    turn = (n + index + index // 2) % 3
    top = bpy.data.objects["ceiling"].location.z
    if n < 2:
        # By the back corners: chains down from the ceiling, clear of the doorway inward of the
        # corner, and on the wall a ring or a bracket.
        c = props.Builder(f"{b.root.name}.chains", b.mats)
        props.iron_hanging_chains(c, 1 + (index + n) % 3, long=1.5 + 0.4 * turn + 0.2 * (index % 2), top=top,
                                  weight=(index + n) % 2 == 0)
        c.root.parent = b.root
        c.root.location = (-math.copysign(0.15, x), 0.3 if n == 0 else 0.6, 0.0)
        w = props.Builder(f"{b.root.name}.wall", b.mats)
        if turn == 1:
            props.iron_bracket(w, z=2.1 + 0.2 * (index % 2))
        else:
            props.iron_wall_ring(w, z=1.7 + 0.15 * (index % 3), r=0.14 + 0.03 * (n % 2))
        w.root.parent = b.root
        w.root.location = (math.copysign(0.15, x), 0.58 if n == 0 else 0.88, 0.0)
        if turn == 0:
            props.iron_coiled_chain(b, turns=2 + index % 2, r=0.3 + 0.04 * (n % 2))
        elif turn == 2:
            g = props.Builder(f"{b.root.name}.grate", b.mats)
            props.iron_grate(g, wide=0.8 + 0.1 * (index % 2), high=1.0 + 0.15 * (index % 3), bars=4 + (index + n) % 3)
            g.root.parent = b.root
            g.root.location = (-math.copysign(0.2, x), 0.45 if n == 0 else 0.75, 0.0)
        return
    # By the side walls, where the camera sees the floor: a fallen bar, an iron block or a coil, a
    # ring on the side wall over it.
    if turn == 0:
        props.iron_fallen_bar(b, long=1.4 + 0.2 * (index % 3), tilt=0.08 + 0.04 * (n % 2))
        b.root.rotation_euler[2] = math.pi / 2 + 0.15 * (index % 3)
    elif turn == 1:
        props.iron_anvil_block(b, size=0.45 + 0.06 * (index % 3))
        b.root.rotation_euler[2] = 0.3 * (index % 3) - 0.3
    else:
        props.iron_coiled_chain(b, turns=3, r=0.32 + 0.04 * (index % 2))
    w = props.Builder(f"{b.root.name}.ring", b.mats)
    props.iron_wall_ring(w, z=1.9 + 0.1 * ((index + n) % 2))
    w.root.parent = b.root
    w.root.location = (math.copysign(0.4, x), 0.0, 0.0)
    w.root.rotation_euler[2] = math.copysign(math.pi / 2, x)


DRESSING = {"sunken": _sea_grass, "dusk": _wheels_and_feathers, "ochre": _jars_and_disc,
            "moss": _moss_vines_and_stone, "cave": _crystals_and_rocks, "flooded": _stones_weed_and_streaks,
            "frost": _ice_and_icicles, "sandstone": _sand_urn_and_drum,
            "sand": _ripples_and_ruins, "cavern": _stalagmites_and_boulders, "jungle": _vines_roots_ferns_and_trunk,
            "sea": _sand_shells_coral_and_weed, "granite": _boulders_scree_and_snow, "buried": _sand_blocks_and_lid,
            "grotto": _pools_flowstone_and_column, "crypt": _bones_slabs_and_webs,
            "forest": _roots_moss_mushrooms_and_litter, "bronze": _gears_pipes_and_chains,
            "cistern": _slime_pipes_and_drains, "grove": _roots_litter_and_toadstools,
            "slate": _slate_slabs_shelves_and_slots, "sanctum": _sanctum_stars_bowls_and_banners,
            "statues": _statues_plinths_and_niches, "iron": _iron_chains_rings_and_grates}


def _flame(x, y, rot, z):
    """Where a torch's flame burns, in the room: just off its wall."""
    from mathutils import Vector
    off = Vector((0, -0.3, 0.5))
    c, s = math.cos(rot), math.sin(rot)
    return Vector((x + c * off.x - s * off.y, y + s * off.x + c * off.y, z + off.z))
