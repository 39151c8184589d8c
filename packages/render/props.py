"""The kit's props, built of Blender primitives in a setting's materials. A prop stands with its
foot's middle at the origin and its back against the wall plane y = 0 (hung props) or on the floor
z = 0 (standing props), facing -y, the camera's side; `build` returns its root, whose children
are every piece drawn for it, in the state asked (shut, open, filled). Runs inside Blender."""
import math

import bpy

# Each prop's size and where a face's wheels and stones lie: the plain side lays rooms out by them.
from render.plan import SIZES, face_places  # noqa: F401


class Builder:
    """Adds pieces under one root, each a primitive scaled and placed in the root's frame."""

    def __init__(self, name, mats):
        self.root = bpy.data.objects.new(name, None)
        bpy.context.scene.collection.objects.link(self.root)
        self.mats = mats

    def _take(self, mat, bevel):
        o = bpy.context.active_object
        o.parent = self.root
        if mat is not None:
            o.data.materials.append(mat)
        if bevel:
            b = o.modifiers.new("bevel", "BEVEL")
            b.width = bevel
            b.segments = 2
        return o

    def box(self, size, at, mat, rot=(0, 0, 0), bevel=0.01):
        bpy.ops.mesh.primitive_cube_add(size=1, location=at, rotation=rot)
        o = bpy.context.active_object
        o.scale = size
        return self._take(mat, bevel)

    def cylinder(self, r, depth, at, mat, rot=(0, 0, 0), verts=32, bevel=0.0):
        bpy.ops.mesh.primitive_cylinder_add(radius=r, depth=depth, location=at, rotation=rot, vertices=verts)
        o = self._take(mat, bevel)
        bpy.ops.object.shade_smooth()
        return o

    def sphere(self, r, at, mat, scale=(1, 1, 1)):
        bpy.ops.mesh.primitive_uv_sphere_add(radius=r, location=at, segments=24, ring_count=12)
        o = bpy.context.active_object
        o.scale = scale
        bpy.ops.object.shade_smooth()
        return self._take(mat, 0)

    def torus(self, r, thick, at, mat, rot=(math.pi / 2, 0, 0)):
        bpy.ops.mesh.primitive_torus_add(major_radius=r, minor_radius=thick, location=at, rotation=rot,
                                         major_segments=40, minor_segments=10)
        bpy.ops.object.shade_smooth()
        return self._take(mat, 0)

    def cone(self, r, depth, at, mat, rot=(0, 0, 0)):
        bpy.ops.mesh.primitive_cone_add(radius1=r, depth=depth, location=at, rotation=rot, vertices=12)
        return self._take(mat, 0)


def _face(b, face, count, w, h, y, z0):
    """What the engine draws over a hung object's face, given a place on it: slots for wheels,
    stones to press, a recessed board, hollows."""
    m = b.mats
    cx, cz = 0.0, z0 + h / 2
    if face in ("wheels", "stones"):
        step, places = face_places(face, count, w, h)
        for x, dz in places:
            if face == "wheels":
                _wheel_slot(b, x, y, cz + dz, step)
            else:
                b.cylinder(step * 0.38, 0.08, (x, y - 0.04, cz + dz), m.stone, rot=(math.pi / 2, 0, 0), bevel=0.01)
    elif face == "board":
        b.box((w * 0.72, 0.04, h * 0.62), (cx, y - 0.005, cz), m.hollow)
        b.box((w * 0.78, 0.05, 0.05), (cx, y - 0.02, cz + h * 0.33), m.trim)
        b.box((w * 0.78, 0.05, 0.05), (cx, y - 0.02, cz - h * 0.33), m.trim)
    elif face == "hollows":
        for i in range(count):
            a = 2 * math.pi * i / max(1, count) + math.pi / 2
            b.cylinder(0.13, 0.06, (0.36 * math.cos(a), y - 0.01, cz + 0.36 * math.sin(a)), m.hollow,
                       rot=(math.pi / 2, 0, 0))
    else:
        b.torus(min(w, h) * 0.28, 0.025, (cx, y - 0.02, cz), m.trim)
        b.cylinder(min(w, h) * 0.12, 0.05, (cx, y - 0.02, cz), m.trim, rot=(math.pi / 2, 0, 0))


def _wheel_slot(b, x, y, z, step, high=0.34):
    """A code wheel's slot cut in a face at `y`, its bronze drum turning in it."""
    b.box((step * 0.75, 0.06, high), (x, y - 0.01, z), b.mats.hollow)
    b.cylinder(step * 0.3, step * 0.6, (x, y - 0.04, z), b.mats.bronze, rot=(0, math.pi / 2, 0))


def panel(b, state, face, count, variant):
    w, h, z0 = SIZES["panel"]
    m = b.mats
    b.box((w, 0.14, h), (0, -0.07, z0 + h / 2), m.stone, bevel=0.03)
    # A cornice over it and a sill under it; the level's rooms vary the crown.
    b.box((w + 0.16, 0.2, 0.08), (0, -0.1, z0 + h + 0.04), m.dark_stone, bevel=0.02)
    b.box((w + 0.1, 0.18, 0.07), (0, -0.09, z0 - 0.035), m.dark_stone, bevel=0.02)
    if variant % 2:
        b.cone(0.12, 0.22, (0, -0.1, z0 + h + 0.19), m.trim)
    _face(b, face, count, w, h, -0.14, z0)


def niche(b, state, face, count, variant):
    w, h, z0 = SIZES["niche"]
    m = b.mats
    b.box((w, 0.1, 0.16), (0, -0.05, z0 + h - 0.08), m.stone, bevel=0.02)
    b.box((0.16, 0.1, h), (-w / 2 + 0.08, -0.05, z0 + h / 2), m.stone, bevel=0.02)
    b.box((0.16, 0.1, h), (w / 2 - 0.08, -0.05, z0 + h / 2), m.stone, bevel=0.02)
    b.box((w + 0.1, 0.28, 0.1), (0, -0.12, z0 + 0.05), m.dark_stone, bevel=0.02)
    b.box((w - 0.32, 0.04, h - 0.26), (0, 0.0, z0 + h / 2 - 0.03), m.hollow, bevel=0)
    b.sphere(h * 0.16, (0, -0.1, z0 + h - 0.32), m.trim, scale=(1, 0.3, 1))


def lever(b, state, face, count, variant):
    w, h, z0 = SIZES["lever"]
    m = b.mats
    b.box((w, 0.08, h), (0, -0.04, z0 + h / 2), m.iron, bevel=0.02)
    b.box((0.14, 0.05, h * 0.7), (0, -0.08, z0 + h * 0.55), m.hollow, bevel=0)
    pivot = (0, -0.12, z0 + h * 0.25)
    b.cylinder(0.09, 0.08, pivot, m.dark_stone, rot=(math.pi / 2, 0, 0))
    # Shut: upright and rusted in its slot; open: thrown down and out to the side.
    a = 0.0 if state != "open" else -2.1
    arm = 0.8
    tip = (pivot[0] + arm * math.sin(a), pivot[1] - 0.02, pivot[2] + arm * math.cos(a))
    mid = tuple((p + t) / 2 for p, t in zip(pivot, tip))
    b.cylinder(0.04, arm, mid, m.iron, rot=(0, a, 0), verts=16)
    b.sphere(0.1, tip, m.ruby)
    if state != "open":
        for dz in (0.18, 0.3, 0.42):
            b.sphere(0.03, (0.02, -0.15, pivot[2] + dz), m.rust, scale=(1.2, 0.5, 0.8))


def chest(b, state, face, count, variant):
    w, h, _ = SIZES["chest"]
    m = b.mats
    body = h * 0.62
    d = 0.6
    b.box((w, d, body), (0, -0.45, body / 2), m.wood, bevel=0.02)
    for x in (-w * 0.35, w * 0.35):
        b.box((0.06, d + 0.02, body + 0.02), (x, -0.45, body / 2), m.iron, bevel=0.005)
    if state == "open":
        b.box((w - 0.08, d - 0.08, 0.02), (0, -0.45, body - 0.04), m.hollow, bevel=0)
        b.box((w, 0.12, h - body), (0, -0.45 + d / 2 + 0.02, body + (h - body) / 2 + 0.05), m.wood,
              rot=(-0.35, 0, 0), bevel=0.02)
    else:
        b.box((w + 0.02, d + 0.02, h - body), (0, -0.45, body + (h - body) / 2), m.wood, bevel=0.04)
        b.box((0.16, 0.04, 0.2), (0, -0.45 - d / 2 - 0.02, body), m.gold, bevel=0.01)
    if face == "wheels":
        # A chest that opens to a code carries its wheels across its front, under the catch.
        step, places = face_places("wheels", count, w)
        for x, _ in places:
            _wheel_slot(b, x, -0.45 - d / 2 - 0.01, body * 0.42, step, high=0.2)


def shelf(b, state, face, count, variant):
    w, h, _ = SIZES["shelf"]
    m = b.mats
    d = 0.45
    b.box((w, 0.04, h), (0, -0.02, h / 2), m.dark_wood, bevel=0)
    for x in (-w / 2 + 0.04, w / 2 - 0.04):
        b.box((0.08, d, h), (x, -d / 2, h / 2), m.wood, bevel=0.01)
    colours = [m.ruby, m.parchment, m.weed, m.bronze, m.dark_wood, m.rope]
    for k, z in enumerate((0.05, 0.6, 1.15, 1.7, h - 0.05)):
        b.box((w, d, 0.06), (0, -d / 2, z), m.wood, bevel=0.01)
        if z > h - 0.1:
            continue
        x = -w / 2 + 0.14
        i = k
        while x < w / 2 - 0.25:
            bw = 0.07 + 0.03 * ((i * 7) % 3)
            bh = 0.3 + 0.06 * ((i * 5) % 4)
            b.box((bw, d * 0.7, bh), (x + bw / 2, -d / 2, z + 0.03 + bh / 2), colours[i % len(colours)], bevel=0.005)
            x += bw + 0.015
            i += 1
            if (i + k) % 9 == 0:
                x += 0.2


def winch(b, state, face, count, variant):
    w, h, _ = SIZES["winch"]
    m = b.mats
    for x in (-w / 2 + 0.1, w / 2 - 0.35):
        b.box((0.14, 0.3, h), (x, -0.5, h / 2), m.dark_wood, bevel=0.01)
    axle_z = h * 0.72
    b.cylinder(0.22, w - 0.6, (-0.12, -0.5, axle_z), m.wood, rot=(0, math.pi / 2, 0))
    for k in range(6):
        b.cylinder(0.228, 0.05, (-0.5 + 0.15 * k, -0.5, axle_z), m.rope, rot=(0, math.pi / 2, 0), verts=24)
    b.cylinder(0.04, w - 0.1, (0.0, -0.5, axle_z), m.iron, rot=(0, math.pi / 2, 0), verts=12)
    b.box((0.04, 0.04, axle_z - 0.1), (0.0, -0.5, axle_z / 2 - 0.05), m.rope, bevel=0)
    if state == "filled":
        # The gear on the axle's bare end.
        gx = w / 2 - 0.18
        b.cylinder(0.2, 0.06, (gx, -0.5, axle_z), m.bronze, rot=(0, math.pi / 2, 0))
        for k in range(12):
            a = 2 * math.pi * k / 12
            b.box((0.06, 0.07, 0.06), (gx, -0.5 + 0.23 * math.cos(a), axle_z + 0.23 * math.sin(a)), m.bronze,
                  rot=(a, 0, 0), bevel=0)


def seal(b, state, face, count, variant):
    w, h, z0 = SIZES["seal"]
    m = b.mats
    cz = z0 + h / 2
    b.cylinder(w / 2, 0.16, (0, -0.08, cz), m.stone, rot=(math.pi / 2, 0, 0), verts=48, bevel=0.02)
    b.torus(w / 2 - 0.04, 0.04, (0, -0.16, cz), m.trim)
    for i in range(count):
        a = 2 * math.pi * i / max(1, count) + math.pi / 2
        at = (0.36 * math.cos(a), -0.17, cz + 0.36 * math.sin(a))
        b.cylinder(0.14, 0.04, at, m.hollow, rot=(math.pi / 2, 0, 0))
        if state == "filled":
            b.sphere(0.12, (at[0], at[1] - 0.04, at[2]), m.gold, scale=(1, 0.6, 1))
    b.cylinder(0.12, 0.06, (0, -0.18, cz), m.trim, rot=(math.pi / 2, 0, 0))


def door(b, state, face, count, variant):
    w, h, _ = SIZES["door"]
    m = b.mats
    b.box((0.2, 0.3, h), (-w / 2 + 0.1, -0.15, h / 2), m.stone, bevel=0.02)
    b.box((0.2, 0.3, h), (w / 2 - 0.1, -0.15, h / 2), m.stone, bevel=0.02)
    b.box((w + 0.2, 0.34, 0.24), (0, -0.17, h - 0.12), m.stone, bevel=0.03)
    inner_w, inner_h = w - 0.4, h - 0.24
    b.box((inner_w, 0.02, inner_h), (0, 0.0, inner_h / 2), m.hollow, bevel=0)
    if state == "open":
        # Swung in on its left hinge: its edge seen in the dark passage.
        b.box((0.1, inner_w * 0.9, inner_h - 0.04), (-inner_w / 2 + 0.06, 0.3, inner_h / 2), m.wood,
              bevel=0.01)
        b.box((inner_w, 0.6, 0.02), (0, 0.3, 0.01), m.glow, bevel=0)
    else:
        b.box((inner_w, 0.1, inner_h), (0, -0.06, inner_h / 2), m.wood, bevel=0.02)
        for z in (0.4, inner_h - 0.4):
            b.box((inner_w, 0.03, 0.08), (0, -0.12, z), m.iron, bevel=0)
        b.torus(0.08, 0.015, (inner_w * 0.3, -0.13, inner_h * 0.5), m.iron)


def pedestal(b, state, face, count, variant):
    w, h, _ = SIZES["pedestal"]
    m = b.mats
    b.box((w, w, 0.15), (0, -0.5, 0.075), m.dark_stone)
    b.cylinder(w * 0.3, h - 0.3, (0, -0.5, h / 2), m.stone, verts=12)
    b.box((w, w, 0.15), (0, -0.5, h - 0.075), m.dark_stone)


def doorway(b, state, face, count, variant):
    """A way out of the room: an arch over a dark passage, a faint light down it."""
    w, h, _ = SIZES["doorway"]
    m = b.mats
    for x in (-w / 2 + 0.12, w / 2 - 0.12):
        b.box((0.24, 0.3, h - 0.3), (x, -0.15, (h - 0.3) / 2), m.stone, bevel=0.02)
    # A lintel over the jambs with its keystone, and the passage's dark between them.
    b.box((w + 0.1, 0.34, 0.3), (0, -0.17, h - 0.15), m.stone, bevel=0.03)
    b.box((0.26, 0.38, 0.4), (0, -0.19, h - 0.12), m.dark_stone, bevel=0.02)
    b.box((w - 0.48, 0.02, h - 0.3), (0, 0.0, (h - 0.3) / 2), m.hollow, bevel=0)
    b.box((w - 0.6, 0.02, 0.8), (0, 0.01, 0.4), m.glow, bevel=0)
    b.box((w - 0.2, 0.5, 0.06), (0, -0.25, 0.03), m.dark_stone, bevel=0.01)


def torch(b, lit=True):
    """A torch in its iron bracket; its flame glows (the light is the room's, see lights)."""
    m = b.mats
    b.box((0.12, 0.04, 0.22), (0, -0.02, 0), m.iron, bevel=0)
    b.cylinder(0.04, 0.5, (0, -0.14, 0.12), m.dark_wood, rot=(0.35, 0, 0), verts=12)
    b.cylinder(0.065, 0.1, (0, -0.22, 0.36), m.iron, rot=(0.35, 0, 0), verts=12)
    if lit:
        b.sphere(0.09, (0, -0.25, 0.47), m.flame, scale=(0.8, 0.8, 1.5))


def weed(b, n=5):
    """Sea grass where the water came in."""
    m = b.mats
    for k in range(n):
        b.cone(0.05, 0.4 + 0.12 * (k % 3), (0.09 * k - 0.2, 0, 0.2), m.weed, rot=(0.15 * (k - 2), 0.1 * k, 0))


def old_wheel(b, lean=0.2, spokes=8):
    """A cart's old wheel of worn wood leaning back on the wall, its iron tyre on its rim, turned
    by `lean` about the upright."""
    m = b.mats
    r = 0.55
    wheel = bpy.data.objects.new("wheel", None)
    bpy.context.scene.collection.objects.link(wheel)
    wheel.parent = b.root
    wheel.location = (0, 0.15, r * math.cos(0.25) + 0.03)
    wheel.rotation_euler = (math.pi / 2 - 0.25, 0, lean)
    # Built flat about the wheel's own axle, then stood up by its parent.
    parts = [b.torus(r, 0.05, (0, 0, 0), m.dark_wood, rot=(0, 0, 0)),
             b.torus(r + 0.03, 0.02, (0, 0, 0), m.iron, rot=(0, 0, 0)),
             b.cylinder(0.1, 0.16, (0, 0, 0), m.wood, verts=16)]
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        parts.append(b.box((0.045, r - 0.08, 0.045), ((r / 2) * math.cos(a), (r / 2) * math.sin(a), 0), m.wood,
                           rot=(0, 0, a - math.pi / 2), bevel=0))
    for o in parts:
        o.parent = wheel


def feathers(b, n=4):
    """Fallen feathers: each a pale vane on its dark quill, lying fanned on the floor."""
    m = b.mats
    for k in range(n):
        a = 0.5 * (k - (n - 1) / 2)
        vane = b.sphere(0.12, (0.12 * k - 0.2, 0.05 * k, 0.012), m.parchment, scale=(0.35, 1.6, 0.06))
        vane.rotation_euler = (0, 0, a)
        b.cylinder(0.008, 0.42, (0.12 * k - 0.2, 0.05 * k, 0.02), m.dark_wood, rot=(math.pi / 2, 0, a), verts=8)


def jar(b, high=0.6, handles=False):
    """A clay jar `high` metres tall on the floor: its round belly, its neck and lip, and, for a
    larger one, two handles."""
    m = b.mats
    r = high * 0.4
    b.sphere(r, (0, 0, high * 0.42), m.rust, scale=(1, 1, 1.15))
    b.cylinder(r * 0.45, high * 0.3, (0, 0, high * 0.82), m.rust, verts=20)
    b.torus(r * 0.5, 0.025, (0, 0, high * 0.97), m.rust, rot=(0, 0, 0))
    if handles:
        for s in (-1, 1):
            b.torus(r * 0.3, 0.02, (s * r * 0.78, 0, high * 0.7), m.rust, rot=(math.pi / 2, 0, math.pi / 2))


def sun_disc(b):
    """A fallen sun disc of the halls' gold, leaning back on the wall: a ring about its boss."""
    m = b.mats
    r = 0.38
    disc = bpy.data.objects.new("disc", None)
    bpy.context.scene.collection.objects.link(disc)
    disc.parent = b.root
    disc.location = (0, 0.12, r + 0.03)
    disc.rotation_euler = (math.pi / 2 - 0.2, 0, 0)
    for o in (b.torus(r, 0.04, (0, 0, 0), m.gold, rot=(0, 0, 0)), b.cylinder(r * 0.45, 0.05, (0, 0, 0), m.bronze),
              b.torus(r * 0.7, 0.015, (0, 0, 0), m.gold, rot=(0, 0, 0))):
        o.parent = disc


def _made_once(m, name, colour, rough, dark, scale):
    """A setting's own mottled material `name` (kept on the room's materials `m` as attribute
    `name`), made the first time a room asks for it, so no other setting carries it."""
    if getattr(m, name, None) is None:
        from render.materials import _noisy, _principled, rgb
        mat, p = _principled(name, rgb(colour), rough)
        _noisy(mat, p, rgb(dark), scale=scale)
        setattr(m, name, mat)
    return getattr(m, name)


def _moss_of(m):
    """The cliff temple's moss, made the first time a room asks for it (no other setting carries it)."""
    return _made_once(m, "moss", "#4E6A2E", 0.95, "#2C3E18", 14.0)


def moss(b, n=4, spread=0.6):
    """Moss in low cushions on the floor at a wall's foot, `spread` metres across."""
    mat = _moss_of(b.mats)
    for k in range(n):
        a = 2.4 * k
        r = 0.12 + 0.05 * (k % 3)
        b.sphere(r, (spread * 0.5 * math.cos(a) * (k / max(1, n - 1)), spread * 0.3 * math.sin(a), 0.0), mat,
                 scale=(1.5, 1.0, 0.25))


def vines(b, n=3, long=2.4, top=4.1):
    """Vines hanging down a wall from `top`, `long` metres of the longest, leaves along each."""
    m = b.mats
    for k in range(n):
        x = 0.22 * (k - (n - 1) / 2)
        length = long * (1.0 - 0.22 * (k % 3))
        b.cylinder(0.02, length, (x, 0, top - length / 2), m.weed, rot=(0, 0.04 * (k - 1), 0), verts=6)
        for j in range(int(length / 0.3)):
            z = top - 0.15 - 0.3 * j
            side = 1 if (j + k) % 2 else -1
            leaf = b.sphere(0.06, (x + side * 0.05, -0.02, z), m.weed, scale=(1.3, 0.3, 0.7))
            leaf.rotation_euler = (0, side * 0.6, 0)


def cracked_block(b, tilt=0.15):
    """A block fallen from the wall and cracked in two, the halves leaning apart, moss in the crack."""
    m = b.mats
    b.box((0.34, 0.5, 0.42), (-0.19, 0, 0.21), m.stone, rot=(0, -tilt, 0.1), bevel=0.03)
    b.box((0.34, 0.48, 0.38), (0.2, -0.02, 0.19), m.stone, rot=(0, tilt, -0.08), bevel=0.03)
    b.sphere(0.07, (0.0, -0.1, 0.04), _moss_of(m), scale=(0.8, 2.0, 0.5))



def _crystal_of(m):
    """The cave's pale blue crystal, glossy and faintly aglow, so it catches the torchlight; made the
    first time a room asks for it (no other setting carries it)."""
    if getattr(m, "crystal", None) is None:
        from render.materials import _principled, rgb
        m.crystal, _ = _principled("crystal", rgb("#A8D4EC"), 0.12, emit=rgb("#6FA8D8"), strength=0.8)
    return m.crystal


def crystals(b, n=5, high=0.6):
    """A cluster of `n` crystals growing from the floor, six-sided, each leaning out from the
    cluster's middle and capped by its point; the tallest `high` metres."""
    mat = _crystal_of(b.mats)
    for k in range(n):
        a = 2.4 * k + 0.5
        length = high * (1.0 - 0.14 * (k % 4))
        r = 0.045 + 0.02 * ((k + 1) % 3)
        lean = 0.18 + 0.12 * (k % 3) if k else 0.05
        rx, ry = -lean * math.sin(a), lean * math.cos(a)
        # The crystal's axis once leant (Blender's XYZ order: about x, then y).
        axis = (math.sin(ry) * math.cos(rx), -math.sin(rx), math.cos(ry) * math.cos(rx))
        foot = (0.09 * math.cos(a) * (k > 0), 0.06 * math.sin(a) * (k > 0), 0.0)
        mid = [f + c * length / 2 for f, c in zip(foot, axis)]
        b.cylinder(r, length, tuple(mid), mat, rot=(rx, ry, 0), verts=6)
        tip = [f + c * (length + r) for f, c in zip(foot, axis)]
        b.cone(r, 2 * r, tuple(tip), mat, rot=(rx, ry, 0))


def rocks(b, n=3, size=0.3):
    """Rocks fallen from the cave's walls, rough lumps of its stone, the largest `size` metres high."""
    m = b.mats
    for k in range(n):
        s = size * (1.0 - 0.22 * (k % 3))
        lump = b.sphere(s / 2, (0.32 * (k - (n - 1) / 2), 0.12 * (k % 2), s * 0.38),
                        m.stone if k % 2 else m.dark_stone, scale=(1.25 + 0.2 * (k % 2), 1.0, 0.8))
        lump.rotation_euler = (0.3 * k, 0.2 * (k + 1), 0.7 * k)


def fallen_stones(b, n=2, tilt=0.2):
    """Blocks fallen from the walls into the pooled water, each lying at a turn of its own."""
    m = b.mats
    for k in range(n):
        w, d, h = 0.46 - 0.08 * (k % 2), 0.36 + 0.05 * k, 0.3 - 0.04 * k
        side = 1 if k % 2 else -1
        b.box((w, d, h), (0.44 * k - 0.22 * (n - 1), 0.1 * side, h * 0.35), m.stone,
              rot=(side * tilt, 0.12 * k, 0.45 * k + tilt), bevel=0.03)


def streaks(b, n=3, long=1.8, top=3.6):
    """Dark streaks down a wall where the water ran, each a thin wet stain on its face."""
    m = b.mats
    for k in range(n):
        length = long * (1.0 - 0.25 * (k % 3))
        b.box((0.06 + 0.03 * (k % 2), 0.01, length), (0.18 * (k - (n - 1) / 2), 0, top - length / 2), m.dark_stone,
              bevel=0)


def _ice_of(m):
    """The frozen crypt's ice, made the first time a room asks for it (no other setting carries it):
    pale blue, nearly smooth, faintly clouded."""
    if getattr(m, "ice", None) is None:
        from render.materials import _noisy, _principled, rgb
        m.ice, p = _principled("ice", rgb("#BFE3F2"), 0.18)
        _noisy(m.ice, p, rgb("#7FB0D0"), scale=9.0, detail=3.0)
    return m.ice


def ice_lumps(b, n=3, spread=0.6):
    """Lumps of ice heaped at a wall's foot, `spread` metres across, the largest in the middle."""
    mat = _ice_of(b.mats)
    for k in range(n):
        a = 2.1 * k
        r = 0.2 - 0.03 * (k % 3)
        lump = b.sphere(r, (spread * 0.5 * math.cos(a) * (k / max(1, n - 1)), spread * 0.3 * math.sin(a), r * 0.4),
                        mat, scale=(1.2, 0.9, 0.8))
        lump.rotation_euler = (0.3 * k, 0.2 * k, 0.7 * k)


def frosted_rubble(b, n=3):
    """Stones fallen from the wall, frost lying on their tops."""
    m = b.mats
    ice = _ice_of(m)
    for k in range(n):
        size = 0.3 - 0.06 * (k % 3)
        x, y = 0.32 * (k - (n - 1) / 2), 0.12 * (k % 2)
        b.box((size, size * 1.1, size * 0.8), (x, y, size * 0.4), m.stone, rot=(0, 0.15 * k, 0.5 * k), bevel=0.03)
        b.box((size * 0.9, size, 0.03), (x, y, size * 0.8 + 0.01), ice, rot=(0, 0.15 * k, 0.5 * k), bevel=0.01)


def icicles(b, n=4, long=0.7, top=4.1):
    """Icicles hanging from a wall's top at `top`, the longest `long` metres, the others shorter."""
    mat = _ice_of(b.mats)
    for k in range(n):
        length = long * (1.0 - 0.25 * ((k * 2) % 3))
        b.cone(0.05 + 0.015 * (k % 2), length, (0.16 * (k - (n - 1) / 2), -0.06, top - length / 2), mat,
               rot=(math.pi, 0, 0))


def _sand_of(m):
    """The entrance halls' drifted sand, in the floor's own colours, made the first time a room asks
    for it (no other setting carries it)."""
    if getattr(m, "sand", None) is None:
        from render.materials import _noisy, _principled, rgb
        m.sand, p = _principled("sand", rgb(m.look["floor"]), 1.0)
        _noisy(m.sand, p, rgb(m.look["floor_dark"]), scale=22.0)
    return m.sand


def sand_drift(b, long=1.2, high=0.3):
    """Sand blown in and drifted against a wall's foot: low mounds along it, `long` metres, the
    highest `high` metres, sloping away from the wall (+y)."""
    mat = _sand_of(b.mats)
    for k in range(3):
        x = long * (k - 1) / 3
        r = long / 3 * (1.1 - 0.2 * (k % 2))
        b.sphere(r, (x, 0.1 * (k % 2), 0.0), mat, scale=(1.0, 0.7, high / r * (1.0 - 0.25 * (k % 2))))


def broken_urn(b, high=0.7):
    """A tall urn fallen on its side, its mouth broken off and its sherds lying by it, sand run out
    of it."""
    m = b.mats
    r = high * 0.3
    b.sphere(r, (0, 0, r * 0.9), m.rust, scale=(1.4, 1.0, 0.9))
    b.cylinder(r * 0.45, high * 0.25, (high * 0.5, -0.02, r * 0.85), m.rust, rot=(0, math.pi / 2, 0.1), verts=20)
    b.sphere(r * 0.42, (high * 0.64, -0.02, r * 0.85), m.hollow, scale=(0.2, 1.0, 1.0))
    for k, (x, y) in enumerate(((0.75, -0.25), (0.9, 0.1), (0.55, -0.4))):
        b.box((0.14 - 0.02 * k, 0.1, 0.02), (high * x, y, 0.01), m.rust, rot=(0.1 * k, 0, 0.7 * k), bevel=0)
    b.sphere(r * 0.8, (high * 0.85, -0.05, 0.0), _sand_of(m), scale=(1.3, 1.0, 0.3))


def sand_heap(b, high=0.5, top=4.0):
    """Sand spilled in through a broken ceiling block over the spot: a heap on the floor, the block
    lodged askew in the hole it left, `top` metres up, and a thin run of sand still falling from it."""
    mat = _sand_of(b.mats)
    b.cone(high * 1.2, high, (0.0, 0.0, high / 2), mat)
    b.sphere(high, (0.2, -0.15, 0.0), mat, scale=(1.3, 1.0, 0.3))
    b.cylinder(0.03, top - high, (0.0, 0.0, high + (top - high) / 2), mat, verts=8)
    b.box((0.6, 0.5, 0.26), (0.05, 0.05, top - 0.1), b.mats.stone, rot=(0.25, -0.2, 0.3), bevel=0.03)


def broken_blocks(b, n=2, tilt=0.2):
    """Red-brown blocks fallen from the walls, each cracked in two, lying at a turn of its own, sand
    blown against them."""
    m = b.mats
    for k in range(n):
        w, d, h = 0.5 - 0.08 * (k % 2), 0.38, 0.32 - 0.05 * k
        x = 0.42 * k - 0.21 * (n - 1)
        y = 0.08 * (1 if k % 2 else -1)
        b.box((w / 2 - 0.02, d, h), (x - w / 4, y, h / 2), m.stone, rot=(0, -tilt, 0.4 * k), bevel=0.03)
        b.box((w / 2 - 0.02, d, h * 0.9), (x + w / 4 + 0.04, y, h * 0.45), m.stone, rot=(0, tilt, 0.4 * k - 0.1),
              bevel=0.03)
        b.sphere(0.18, (x, -0.22, 0.0), _sand_of(m), scale=(1.4, 0.8, 0.4))


def sarcophagus_lid(b, lean=0.2):
    """A carved sarcophagus lid leaning against the wall behind it (+y), its foot buried in sand: a
    slab with a raised panel and a gold band across it."""
    m = b.mats
    rot = (-lean, 0.0, 0.0)
    b.box((0.55, 0.12, 1.4), (0.0, 0.0, 0.68), m.stone, rot=rot, bevel=0.03)
    b.box((0.4, 0.04, 1.1), (0.0, -0.07, 0.7), m.dark_stone, rot=rot, bevel=0.01)
    b.box((0.5, 0.03, 0.06), (0.0, -0.1, 0.95), m.gold, rot=rot, bevel=0)
    b.sphere(0.35, (0.0, -0.15, 0.0), _sand_of(m), scale=(1.3, 1.0, 0.5))


def column_drum(b, r=0.42, high=0.5, lying=False):
    """A drum of a fallen column, fluted round: standing on its end, or `lying` rolled on its side."""
    m = b.mats
    rot = (0, math.pi / 2, 0.4) if lying else (0, 0, 0)
    z = r if lying else high / 2
    b.cylinder(r, high, (0, 0, z), m.stone, rot=rot, verts=16, bevel=0.02)
    if not lying:
        b.cylinder(r + 0.04, 0.06, (0, 0, high - 0.03), m.dark_stone, verts=16)
    b.sphere(r * 0.6, (0, 0.05 if lying else -r * 0.9, 0.0), _sand_of(m), scale=(1.6, 0.9, 0.35))


def rippled_drift(b, long=1.4, high=0.3, ripples=4):
    """Sand blown in and drifted against a wall's foot, its back combed into ripples by the wind:
    a long low mound along the wall, `long` metres, `high` at its crest, ridges running along it."""
    mat = _sand_of(b.mats)
    b.sphere(long / 2, (0, 0.05, 0.0), mat, scale=(1.0, 0.55, high / (long / 2)))
    for k in range(ripples):
        y = -0.12 - 0.13 * k
        b.sphere(long * (0.42 - 0.06 * k), (0.05 * (k % 2), y, high * (0.55 - 0.12 * k)), mat,
                 scale=(1.0, 0.08, 0.12))


def buried_block(b, size=0.55, tilt=0.25):
    """A squared block fallen from the wall and half sunk in the sand, tipped on one edge."""
    m = b.mats
    b.box((size * 1.3, size, size * 0.8), (0, 0, size * 0.18), m.stone, rot=(tilt * 0.4, tilt, 0.3), bevel=0.03)
    b.sphere(size * 0.9, (0, -0.05, 0.0), _sand_of(m), scale=(1.2, 0.9, 0.3))


def statue_head(b, r=0.32, turn=0.6):
    """A statue's head toppled on its cheek, its headdress's lappets spread on the sand, its neck
    broken off: a face of stone looking up out of a drift."""
    m = b.mats
    b.sphere(r, (0, 0, r * 0.85), m.stone, scale=(0.85, 1.0, 1.05))
    # The headdress behind the face, falling either side of it.
    b.box((r * 2.1, r * 1.1, r * 0.5), (0, r * 0.45, r * 0.9), m.dark_stone, rot=(0, turn, 0), bevel=0.04)
    b.box((r * 0.5, r * 0.4, r * 1.6), (-r * 0.9, r * 0.1, r * 0.55), m.dark_stone, rot=(0, turn, 0), bevel=0.03)
    # The nose, the brow and the broken neck's stump.
    b.box((r * 0.22, r * 0.3, r * 0.34), (r * 0.1, -r * 0.95, r * 0.95), m.stone, rot=(0, turn, 0), bevel=0.02)
    b.box((r * 0.9, r * 0.12, r * 0.1), (0, -r * 0.82, r * 1.3), m.stone, rot=(0, turn, 0), bevel=0.02)
    b.cylinder(r * 0.5, r * 0.5, (r * 0.95, 0, r * 0.5), m.stone, rot=(0, math.pi / 2 + turn, 0), verts=14)
    b.sphere(r * 1.3, (r * 0.6, 0.1, 0.0), _sand_of(m), scale=(1.3, 1.0, 0.28))


def fallen_lintel(b, long=1.6, tilt=0.18):
    """A lintel fallen from a doorway, broken in two, one half leaning on the other in the sand."""
    m = b.mats
    half = long / 2
    b.box((half, 0.4, 0.32), (-half / 2 - 0.04, 0, 0.16), m.stone, rot=(0, 0, 0.1), bevel=0.03)
    b.box((half, 0.4, 0.32), (half / 2 + 0.04, -0.1, 0.28), m.stone, rot=(0, -tilt, -0.15), bevel=0.03)
    # The lintel's carved band along its face.
    b.box((half * 0.8, 0.04, 0.08), (-half / 2 - 0.04, -0.21, 0.2), m.trim, rot=(0, 0, 0.1), bevel=0)
    b.sphere(half * 0.7, (0.1, 0.0, 0.0), _sand_of(m), scale=(1.4, 0.8, 0.22))


def _rock_of(m):
    """The winding caves' rough dark rock, lumpier and darker than their walls' blocks, made the
    first time a room asks for it (no other setting carries it)."""
    if getattr(m, "rock", None) is None:
        from render.materials import _noisy, _principled, rgb
        m.rock, p = _principled("rock", rgb(m.look["wall_dark"]), 0.95)
        _noisy(m.rock, p, rgb(m.look["ceiling"]), scale=5.0, detail=8.0)
    return m.rock


def stalagmites(b, n=4, high=0.9):
    """Stalagmites risen from the floor in a clump, rough cones of the dark rock, the tallest
    `high` metres, the others shorter and standing round it."""
    mat = _rock_of(b.mats)
    for k in range(n):
        length = high * (1.0 - 0.2 * (k % 4))
        a = 2.3 * k
        at = (0.22 * math.cos(a) * (k > 0), 0.16 * math.sin(a) * (k > 0), length / 2)
        b.cone(0.12 + 0.04 * (k % 2), length, at, mat, rot=(0.06 * (k % 3), -0.05 * (k % 2), 0))
        # Its broad foot, a lump of the same rock.
        b.sphere(0.13 + 0.04 * (k % 2), (at[0], at[1], 0.02), mat, scale=(1.3, 1.1, 0.5))


def stalactites(b, n=4, long=0.8, top=4.2):
    """Stalactites hanging from the ceiling at `top`, the longest `long` metres, point down."""
    mat = _rock_of(b.mats)
    for k in range(n):
        length = long * (1.0 - 0.3 * ((k * 2) % 3))
        b.cone(0.09 + 0.03 * (k % 2), length, (0.2 * (k - (n - 1) / 2), -0.1 * (k % 2), top - length / 2), mat,
               rot=(math.pi, 0, 0))


def boulders(b, n=2, size=0.55):
    """Boulders of the dark rock come to rest on the floor, the largest `size` metres high."""
    mat = _rock_of(b.mats)
    for k in range(n):
        s = size * (1.0 - 0.3 * (k % 2))
        lump = b.sphere(s / 2, (0.5 * (k - (n - 1) / 2), 0.15 * (k % 2), s * 0.4), mat,
                        scale=(1.3 - 0.15 * k, 1.0, 0.85))
        lump.rotation_euler = (0.4 * k, 0.3 * (k + 1), 0.9 * k)


def rock_face(b, high=1.6, wide=0.7):
    """Rough rock bulging out over a wall's blocks, from its foot to `high` metres: lumps piled
    against the wall plane y = 0, narrowing as they rise."""
    mat = _rock_of(b.mats)
    for k in range(4):
        z = high * k / 4
        r = wide / 2 * (1.0 - 0.18 * k)
        b.sphere(r, (0.06 * (k % 2 * 2 - 1), 0.0, z + r * 0.6), mat, scale=(1.0, 0.45, 1.1))


def _leaf_of(m):
    """The island jungle's living green, brighter than the walls' moss, for ferns and broad leaves."""
    return _made_once(m, "leaf", "#3E7A2A", 0.55, "#22481A", 9.0)


def _bark_of(m):
    """A fallen tree's bark, grey-brown and rough."""
    return _made_once(m, "bark", "#5A4A34", 0.95, "#2E2418", 26.0)


def fern(b, n=7, long=0.7):
    """A fern at a wall's foot: `n` fronds `long` metres arching out of one crown, each a row of
    leaflets along its rib."""
    mat = _leaf_of(b.mats)
    for k in range(n):
        a = 2 * math.pi * k / n + 0.3 * (k % 2)
        length = long * (1.0 - 0.18 * (k % 3))
        rise = 0.5 + 0.25 * (k % 2)
        for j in range(5):
            t = (j + 0.5) / 5
            d, z = length * t, length * rise * math.sin(math.pi * t * 0.8)
            leaf = b.sphere(0.13 * (1.1 - t), (d * math.cos(a), d * math.sin(a), z + 0.04), mat,
                            scale=(1.6, 0.5, 0.15))
            leaf.rotation_euler = (0, -rise * math.cos(math.pi * t), a)


def broad_leaves(b, n=3, size=0.45):
    """Broad leaves fallen to the floor at a wall's foot, lying flat, each turned its own way."""
    mat = _leaf_of(b.mats)
    for k in range(n):
        a = 2.1 * k + 0.4
        r = size * (1.0 - 0.2 * (k % 2))
        leaf = b.sphere(r, (0.35 * math.cos(a) * (k > 0), 0.3 * math.sin(a) * (k > 0), 0.015 + 0.01 * k), mat,
                        scale=(1.0, 0.45, 0.03))
        leaf.rotation_euler = (0.05 * k, 0, a)


def fallen_trunk(b, long=1.6, r=0.22):
    """A tree trunk fallen along a wall's foot, broken off at one end, a stub of a branch, moss on
    its back."""
    m = b.mats
    bark = _bark_of(m)
    b.cylinder(r, long, (0, 0, r), bark, rot=(0, math.pi / 2, 0), verts=14, bevel=0.02)
    b.cylinder(r * 0.8, 0.02, (long / 2 + 0.01, 0, r), m.wood, rot=(0, math.pi / 2, 0), verts=14)
    b.cylinder(r * 0.35, 0.45, (-long * 0.2, -0.05, r * 1.9), bark, rot=(0.5, 0.3, 0), verts=8)
    b.sphere(r * 0.9, (long * 0.15, 0, r * 1.75), _moss_of(m), scale=(2.0, 0.9, 0.3))


def roots(b, n=3, long=2.6, top=4.1):
    """Roots come down a wall from its top, thick and crooked, spreading over the floor at its
    foot, `long` metres of the longest."""
    mat = _bark_of(b.mats)
    for k in range(n):
        x = 0.3 * (k - (n - 1) / 2)
        length = long * (1.0 - 0.2 * (k % 3))
        r = 0.05 - 0.01 * (k % 2)
        # Down the wall in three crooked runs, then out along the floor.
        z, dx = top, 0.0
        for j in range(3):
            run = length / 3
            bend = 0.12 * (1 if (j + k) % 2 else -1)
            b.cylinder(r, run, (x + dx + bend / 2, 0.02, z - run / 2), mat, rot=(0, -bend / run * 2, 0), verts=7)
            z -= run
            dx += bend
        b.cylinder(r * 1.2, 0.5, (x + dx, -0.25, 0.04), mat, rot=(math.pi / 2, 0, 0.3 * (k - 1)), verts=7)


def _sea_of(m):
    """The sea temple's shells and coral, made the first time a room asks for them (no other setting
    carries them): pale shell, worn coral red."""
    if getattr(m, "shell", None) is None:
        from render.materials import _noisy, _principled, rgb
        m.shell, p = _principled("shell", rgb("#E9DCC8"), 0.45)
        _noisy(m.shell, p, rgb("#C9A88A"), scale=30.0, detail=2.0)
        m.coral, p = _principled("coral", rgb("#C8644E"), 0.85)
        _noisy(m.coral, p, rgb("#7A3428"), scale=16.0)
    return m.shell, m.coral


def shells(b, n=5, spread=0.7):
    """Shells washed up on the wet sand at a wall's foot: fans and whorls, `spread` metres across."""
    shell, _ = _sea_of(b.mats)
    for k in range(n):
        a = 2.3 * k + 0.4
        x, y = spread * 0.5 * math.cos(a) * (k / max(1, n - 1)), spread * 0.3 * math.sin(a)
        if k % 2:
            # A whorl lying on its side.
            b.cone(0.05 + 0.01 * (k % 3), 0.16, (x, y, 0.045), shell, rot=(0, math.pi / 2 - 0.2, a))
        else:
            fan = b.sphere(0.08 + 0.015 * (k % 3), (x, y, 0.015), shell, scale=(1.0, 0.8, 0.25))
            fan.rotation_euler = (0.2, 0, a)


def coral(b, n=4, high=0.6):
    """A clump of coral at a wall's foot: branches leaning out from its root, each forked once near
    its top; the tallest `high` metres."""
    _, mat = _sea_of(b.mats)
    for k in range(n):
        a = 2.4 * k + 0.3
        length = high * (1.0 - 0.18 * (k % 3))
        lean = 0.25 + 0.1 * (k % 2)
        rx, ry = -lean * math.sin(a), lean * math.cos(a)
        axis = (math.sin(ry) * math.cos(rx), -math.sin(rx), math.cos(ry) * math.cos(rx))
        b.cylinder(0.035, length, tuple(c * length / 2 for c in axis), mat, rot=(rx, ry, 0), verts=8)
        top = [c * length for c in axis]
        for s in (-1, 1):
            b.cylinder(0.025, length * 0.4, (top[0] + s * 0.05, top[1], top[2] + length * 0.12), mat,
                       rot=(rx, ry + s * 0.6, 0), verts=8)
        b.sphere(0.045, tuple(top), mat)


def anchor(b, lean=0.4):
    """A stranded anchor lying on the sand: its iron shank, the ring at its head, the stock across
    it and the two flukes of its crown, turned by `lean` about the upright."""
    m = b.mats
    a = bpy.data.objects.new("anchor", None)
    bpy.context.scene.collection.objects.link(a)
    a.parent = b.root
    a.location = (0, 0, 0.06)
    a.rotation_euler = (0, 0, lean)
    parts = [b.cylinder(0.045, 1.1, (0, 0, 0), m.iron, rot=(math.pi / 2, 0, 0), verts=12),
             b.torus(0.1, 0.025, (0, 0.62, 0.02), m.iron, rot=(0, 0, 0)),
             b.cylinder(0.03, 0.7, (0, 0.42, 0.0), m.rust, rot=(0, math.pi / 2, 0), verts=10),
             b.torus(0.34, 0.04, (0, -0.3, 0.0), m.iron, rot=(0, 0, 0))]
    for s in (-1, 1):
        parts.append(b.cone(0.07, 0.16, (s * 0.3, -0.52, 0.0), m.iron, rot=(math.pi / 2, 0, s * 0.5)))
    for o in parts:
        o.parent = a


def _snow_of(m):
    """The mountain temple's snow, blown in through its high windows: white, matte, faintly blue in
    its hollows; made the first time a room asks for it (no other setting carries it)."""
    if getattr(m, "snow", None) is None:
        from render.materials import _noisy, _principled, rgb
        m.snow, p = _principled("snow", rgb("#EEF2F6"), 0.85)
        _noisy(m.snow, p, rgb("#C4D0DC"), scale=14.0)
    return m.snow


def boulder(b, size=0.6):
    """A granite boulder rolled in from the mountain, a smaller one against it: rounded, squat lumps
    of the walls' grey stone, the larger `size` metres high."""
    m = b.mats
    big = b.sphere(size / 2, (0.0, 0.0, size * 0.42), m.stone, scale=(1.3, 1.05, 0.85))
    big.rotation_euler = (0.1, 0.25, 0.6)
    small = b.sphere(size * 0.27, (size * 0.62, -size * 0.2, size * 0.2), m.dark_stone, scale=(1.2, 1.0, 0.8))
    small.rotation_euler = (0.4, 0.1, 1.1)


def scree(b, n=6, spread=0.7):
    """Scree at a wall's foot: flat chips of granite fallen from its blocks, strewn `spread` metres
    along it, each lying at a turn of its own."""
    m = b.mats
    for k in range(n):
        x = spread * ((k * 0.37) % 1.0 - 0.5) * 2
        y = 0.18 * ((k * 0.61) % 1.0) - 0.09
        s = 0.16 - 0.025 * (k % 3)
        b.box((s, s * 0.8, s * 0.35), (x, y, s * 0.17), m.dark_stone if k % 3 == 0 else m.stone,
              rot=(0.2 * (k % 2), 0.15 * (k % 3), 0.9 * k), bevel=0.015)


def snow_drift(b, long=1.1, high=0.3):
    """Snow drifted into a corner from a high window: smooth mounds along the wall's foot, `long`
    metres, the highest `high` metres, a dusting of it on the floor before them."""
    mat = _snow_of(b.mats)
    for k in range(3):
        x = long * (k - 1) / 3
        r = long / 3 * (1.15 - 0.25 * (k % 2))
        b.sphere(r, (x, 0.08 * (k % 2), 0.0), mat, scale=(1.0, 0.8, high / r * (1.0 - 0.3 * (k % 2))))
    b.sphere(long * 0.5, (0.0, -0.35, 0.0), mat, scale=(1.2, 0.8, 0.04))


def fallen_cornice(b, tilt=0.12):
    """A length of the temple's cornice fallen from a wall's top: a moulded granite block with its
    pale gold band along its face, lying askew."""
    m = b.mats
    b.box((0.8, 0.34, 0.26), (0.0, 0.0, 0.13), m.stone, rot=(0, tilt, 0.25), bevel=0.03)
    b.box((0.86, 0.4, 0.07), (0.0, 0.0, 0.29), m.dark_stone, rot=(0, tilt, 0.25), bevel=0.015)
    b.box((0.78, 0.03, 0.05), (0.04 * math.sin(0.25), -0.18, 0.17), m.trim, rot=(0, tilt, 0.25), bevel=0.005)


def _grotto_of(m):
    """The grotto's own: its still pools' dark glossy water and its pale flowstone and mineral
    crust, made the first time a room asks for them (no other setting carries them)."""
    if getattr(m, "pool", None) is None:
        from render.materials import _noisy, _principled, rgb
        m.pool, _ = _principled("pool", rgb("#16262A"), 0.05)
        m.flowstone, p = _principled("flowstone", rgb("#9E9274"), 0.3)
        _noisy(m.flowstone, p, rgb("#5E5640"), scale=7.0, detail=4.0)
        m.crust, p = _principled("crust", rgb("#B4AE98"), 0.75)
        _noisy(m.crust, p, rgb("#7A7462"), scale=24.0, detail=3.0)
    return m.pool, m.flowstone, m.crust


def drip_pool(b, wide=0.9, rings=2):
    """A pool of dripped water on the floor, `wide` metres across, its rim of pale crust and the
    rings a falling drop leaves spreading on it."""
    pool, _, crust = _grotto_of(b.mats)
    b.sphere(wide / 2, (0.0, 0.0, 0.005), crust, scale=(1.3, 0.8, 0.03))
    b.sphere(wide / 2 * 0.9, (0.0, 0.0, 0.012), pool, scale=(1.3, 0.8, 0.02))
    for k in range(rings):
        r = wide * (0.08 + 0.09 * k)
        b.torus(r, 0.006, (0.1 * wide, -0.05 * wide, 0.022), crust, rot=(0, 0, 0))


def flowstone(b, n=4, long=2.0, top=4.0):
    """A flowstone curtain down a wall from `top`: broad folds of wet stone hanging side by side,
    the longest `long` metres, each bulging over the one before and narrowing to a drip at its foot."""
    _, mat, _ = _grotto_of(b.mats)
    for k in range(n):
        x = 0.2 * (k - (n - 1) / 2)
        length = long * (1.0 - 0.17 * ((k * 2) % 3))
        r = 0.16 + 0.05 * (k % 2)
        b.sphere(r, (x, -0.03 - 0.02 * (k % 2), top - length / 2), mat, scale=(1.0, 0.45, length / (2 * r)))
        b.sphere(r * 1.3, (x, -0.02, top - 0.1), mat, scale=(1.2, 0.5, 0.5))
        b.cone(0.05, 0.18, (x, -0.03, top - length - 0.05), mat, rot=(math.pi, 0, 0))


def mineral_crust(b, n=6, spread=0.6):
    """Pale mineral crust grown over the floor at a wall's foot: low nodules, `spread` metres along."""
    _, _, mat = _grotto_of(b.mats)
    for k in range(n):
        x = spread * ((k * 0.41) % 1.0 - 0.5) * 2
        y = 0.2 * ((k * 0.67) % 1.0) - 0.1
        r = 0.07 + 0.025 * (k % 3)
        b.sphere(r, (x, y, 0.0), mat, scale=(1.4, 1.1, 0.55))


def fallen_column(b, r=0.3, long=1.3, tilt=0.2):
    """A column of the grotto temple fallen: its broken stump standing, its shaft lying beside it
    in two pieces, crust grown over the break."""
    m = b.mats
    _, _, crust = _grotto_of(m)
    b.cylinder(r, 0.5, (0.0, 0.0, 0.25), m.stone, verts=16, bevel=0.02)
    b.cylinder(r * 0.95, long * 0.6, (-0.1, -0.55, r), m.stone, rot=(0, math.pi / 2, tilt), verts=16, bevel=0.02)
    b.cylinder(r * 0.95, long * 0.4, (long * 0.55, -0.75, r), m.dark_stone, rot=(0, math.pi / 2, tilt + 0.35),
               verts=16, bevel=0.02)
    b.sphere(r * 0.9, (0.0, 0.0, 0.5), crust, scale=(1.0, 1.0, 0.25))
def _cap_of(m):
    """The forest crypt's mushroom caps, a dull rust-brown, made the first time a room asks for it."""
    return _made_once(m, "cap", "#8A4A2A", 0.7, "#4A2414", 10.0)


def _litter_of(m):
    """The forest crypt's dead leaves, brown and russet, blown in off the forest floor."""
    return _made_once(m, "litter", "#6A4A26", 0.95, "#3A2814", 16.0)


def mushrooms(b, n=5, high=0.4):
    """A cluster of mushrooms at a wall's foot on a mound of moss: pale stems under broad brown
    caps, the tallest `high` metres, the others smaller round it."""
    m = b.mats
    cap = _cap_of(m)
    b.sphere(0.34, (0.0, 0.0, 0.0), _moss_of(m), scale=(1.4, 1.0, 0.35))
    for k in range(n):
        a = 2.3 * k + 0.5
        d = 0.0 if k == 0 else 0.14 + 0.08 * (k % 3)
        x, y = d * math.cos(a), d * 0.6 * math.sin(a)
        stem = max(0.08, high * (1.0 - 0.14 * k))
        b.cylinder(0.03 + 0.015 * (k == 0), stem, (x, y, 0.06 + stem / 2), m.parchment,
                   rot=(0.1 * (k % 2), 0.08 * k, 0), verts=10)
        r = 0.07 + stem * 0.35
        b.sphere(r, (x, y, 0.06 + stem), cap, scale=(1.0, 1.0, 0.45))


def moss_mounds(b, n=4, spread=0.8):
    """Moss grown in deep mounds over a wall's foot, `spread` metres along it, the highest at the
    wall."""
    mat = _moss_of(b.mats)
    for k in range(n):
        x = spread * ((k * 0.37) % 1.0 - 0.5) * 2
        y = -0.25 * ((k * 0.59) % 1.0)
        r = 0.2 + 0.07 * (k % 3)
        b.sphere(r, (x, y, 0.0), mat, scale=(1.5, 1.1, 0.45 - 0.08 * (k % 2)))


def leaf_litter(b, n=9, spread=0.8):
    """Dead leaves drifted against a wall's foot, `spread` metres along it, each lying flat at a
    turn of its own, a few curled up at an edge."""
    mat = _litter_of(b.mats)
    for k in range(n):
        x = spread * ((k * 0.43) % 1.0 - 0.5) * 2
        y = 0.4 * ((k * 0.71) % 1.0) - 0.3
        leaf = b.sphere(0.1 + 0.03 * (k % 3), (x, y, 0.012 + 0.006 * (k % 4)), mat, scale=(1.0, 0.55, 0.04))
        leaf.rotation_euler = (0.3 * (k % 3 == 0), 0.0, 1.1 * k)


def branches(b, n=2, long=1.5):
    """Branches fallen in from the forest: crooked lengths of bark lying at a wall's foot, crossed,
    a twig off each, the longest `long` metres."""
    m = b.mats
    bark = _bark_of(m)
    for k in range(n):
        length = long * (1.0 - 0.22 * k)
        r = 0.07 - 0.015 * k
        turn = 0.55 * k - 0.2
        b.cylinder(r, length, (0.1 * k, -0.14 * k, r + 0.03 * k), bark, rot=(0, math.pi / 2, turn), verts=9)
        for t in (0.25, -0.2):
            tx = 0.1 * k + t * length * math.cos(turn)
            ty = -0.14 * k + t * length * math.sin(turn)
            b.cylinder(r * 0.5, length * 0.35, (tx, ty - 0.1, r + 0.08), bark,
                       rot=(0.9, math.pi / 2, turn + 0.7 * (1 if t > 0 else -1)), verts=6)


def breaking_roots(b, n=4, high=2.0):
    """Tree roots broken through the wall's blocks: thick roots out of a dark gap `high` metres up
    where blocks fell out, bending down the wall and spreading out along the floor, the blocks they
    pushed out fallen at their foot."""
    m = b.mats
    bark = _bark_of(m)
    b.box((0.8, 0.04, 0.55), (0.0, 0.0, high), m.hollow, bevel=0)
    b.box((0.3, 0.12, 0.2), (0.5, -0.04, high + 0.2), m.stone, rot=(0, 0.25, 0), bevel=0.02)
    for k in range(n):
        x = 0.18 * (k - (n - 1) / 2)
        r = 0.11 - 0.02 * (k % 3)
        # Out of the gap, then down the wall in three crooked runs, then along the floor.
        z, dx = high, x
        out = math.copysign(1.0, x) if x else 0.0
        for j, run in enumerate((high * 0.3, high * 0.35, high * 0.35)):
            # Splaying outward as they come down, each a little crooked.
            bend = 0.07 * out * (j + 1) + 0.03 * (1 if (j + k) % 2 else -1)
            b.cylinder(r * (1.0 + 0.15 * j), run + r, (dx + bend / 2, -0.06 - 0.04 * j, z - run / 2), bark,
                       rot=(0.06 * j, -math.atan2(bend, run), 0), verts=9)
            z -= run
            dx += bend
        b.cylinder(r * 1.2, 0.7 + 0.2 * (k % 2), (dx, -0.4, r), bark, rot=(math.pi / 2, 0, 0.35 * (k - (n - 1) / 2)),
                   verts=9)
    for x, t in ((0.55, 0.4), (-0.6, -0.3)):
        b.box((0.42, 0.34, 0.3), (x, -0.6, 0.15), m.stone, rot=(0.1, 0.2, t), bevel=0.03)


def _gear(b, r, teeth, thick, mat, spin=0.0):
    """A bronze gear wheel built flat about its own axle (z) under an empty of its own, which the
    caller stands or lays: its toothed rim, the hollows of its web, its brass hub and the rivets
    round it. Returns the empty."""
    m = b.mats
    g = bpy.data.objects.new("gear", None)
    bpy.context.scene.collection.objects.link(g)
    g.parent = b.root
    parts = [b.cylinder(r * 0.86, thick, (0, 0, 0), mat, verts=40)]
    tooth = 2 * math.pi * r / teeth * 0.48
    for k in range(teeth):
        a = 2 * math.pi * k / teeth + spin
        parts.append(b.box((r * 0.26, tooth, thick), (r * 0.9 * math.cos(a), r * 0.9 * math.sin(a), 0), mat,
                           rot=(0, 0, a), bevel=0.008))
    holes = 4 + teeth % 3
    for k in range(holes):
        a = 2 * math.pi * (k + 0.5) / holes + spin
        parts.append(b.cylinder(r * 0.17, thick * 1.04, (r * 0.52 * math.cos(a), r * 0.52 * math.sin(a), 0), m.hollow,
                                verts=16))
    parts.append(b.cylinder(r * 0.22, thick * 1.5, (0, 0, 0), m.gold, verts=20))
    parts.append(b.cylinder(r * 0.07, thick * 1.9, (0, 0, 0), m.iron, verts=12))
    for k in range(6):
        a = math.pi * k / 3 + spin
        parts.append(b.sphere(r * 0.03, (r * 0.3 * math.cos(a), r * 0.3 * math.sin(a), thick * 0.5), m.iron))
    for o in parts:
        o.parent = g
    return g


def wall_gear(b, r=0.5, teeth=14, sink=0.35, spin=0.0, slot=True):
    """A great bronze gear wheel of the crypt's clockwork, standing upright against the wall behind,
    sunk `sink` of its radius in its slot in the floor (`slot`; else on its axle in the wall): its
    face to the room."""
    g = _gear(b, r, teeth, 0.12, b.mats.bronze, spin)
    g.location = (0, 0.2, r * (1 - sink))
    g.rotation_euler = (math.pi / 2, 0, 0)
    if slot:   # the slot it turns in, dark in the floor
        b.box((2 * r * 0.9, 0.2, 0.04), (0, 0.2, 0.0), b.mats.hollow, bevel=0)


def fallen_cog(b, r=0.32, teeth=10, tilt=0.18, spin=0.0):
    """A cog fallen out of the clockwork, lying on the floor, tipped up on a loose stone."""
    g = _gear(b, r, teeth, 0.08, b.mats.bronze, spin)
    g.location = (0, 0, 0.05 + r * math.sin(tilt))
    g.rotation_euler = (tilt, 0.0, spin)
    b.box((0.16, 0.14, 0.1), (0, r * 0.85, 0.05), b.mats.dark_stone, rot=(0, 0, 0.4), bevel=0.015)


def brass_pipes(b, n=2, top=4.0):
    """Brass pipes and a bronze rod run up the wall from its foot to under its cornice, each held
    to it by riveted iron bands."""
    m = b.mats
    for k in range(n):
        x = 0.14 * k - 0.07 * (n - 1)
        r = 0.05 if k % 2 == 0 else 0.03
        b.cylinder(r, top, (x, 0.0, top / 2), m.gold if k % 2 == 0 else m.bronze, verts=14)
        z = 0.5 + 0.2 * k
        while z < top - 0.3:
            b.torus(r + 0.012, 0.014, (x, 0.0, z), m.iron, rot=(0, 0, 0))
            b.sphere(0.02, (x, -r - 0.01, z), m.iron)
            z += 1.1


def chains(b, n=2, long=1.6, top=4.0):
    """Iron chains hanging from the wall's top, their links turned each to the last."""
    m = b.mats
    link = 0.085
    for k in range(n):
        x = 0.22 * k - 0.11 * (n - 1)
        links = int((long - 0.25 * k) / link)
        for j in range(links):
            b.torus(0.045, 0.011, (x, 0.0, top - j * link), m.iron, rot=(math.pi / 2, 0, 0) if j % 2 else (0, math.pi / 2, 0))
        # A hook at its end.
        b.cone(0.035, 0.1, (x, 0.0, top - links * link - 0.03), m.rust, rot=(math.pi, 0, 0))


def _slime_of(m):
    """The cistern's green slime, wet and glossy, made the first time a room asks for it (no other
    setting carries it)."""
    return _made_once(m, "slime", "#4E7A3E", 0.3, "#22401E", 12.0)


def slime(b, n=3, long=1.6, top=3.4):
    """Green slime down a wall's blocks where the water seeps through them: `n` thin stains from
    `top`, the longest `long` metres, each spreading into a wet patch at its foot."""
    mat = _slime_of(b.mats)
    for k in range(n):
        length = long * (1.0 - 0.22 * (k % 3))
        x = 0.2 * (k - (n - 1) / 2)
        b.box((0.06 + 0.03 * (k % 2), 0.012, length), (x, 0, top - length / 2), mat, bevel=0)
        b.box((0.16 + 0.04 * (k % 2), 0.014, 0.22), (x, 0, top - length + 0.11), mat, bevel=0)


def conduit(b, r=0.4, high=0.7):
    """An arched conduit's round mouth in a wall, its sill `high` metres up: a dark opening in a
    ring of stone, a ledge under it, and a sheet of water spilling from it into the pool below."""
    m = b.mats
    zc = high + r
    b.cylinder(r, 0.06, (0, -0.01, zc), m.hollow, rot=(math.pi / 2, 0, 0), verts=32)
    b.torus(r + 0.06, 0.08, (0, -0.03, zc), m.stone)
    b.box((2 * r + 0.3, 0.3, 0.08), (0, -0.13, high - 0.04), m.stone, bevel=0.02)
    water = m.water or m.dark_stone
    b.box((r * 1.1, 0.03, high - 0.04), (0, -0.3, (high - 0.04) / 2), water, bevel=0)
    b.sphere(r * 0.8, (0, -0.35, 0.04), water, scale=(1.2, 0.6, 0.06))


def drip_pipe(b, long=0.45, z=2.5, drops=3):
    """An iron pipe out of a wall at `z`, `long` metres, turned down at its end, a rusted collar at
    the wall, water dripping from its mouth and slime down the wall under it."""
    m = b.mats
    b.cylinder(0.06, long, (0, -long / 2, z), m.iron, rot=(math.pi / 2, 0, 0), verts=16)
    b.cylinder(0.09, 0.05, (0, -0.03, z), m.rust, rot=(math.pi / 2, 0, 0), verts=16)
    b.cylinder(0.06, 0.3, (0, -long, z - 0.12), m.iron, verts=16)
    water = m.water or m.dark_stone
    for k in range(drops):
        b.sphere(0.025, (0, -long, z - 0.4 - 0.45 * k), water, scale=(1.0, 1.0, 1.7))
    b.box((0.1, 0.012, z - 0.2), (0, 0, (z - 0.2) / 2), _slime_of(m), bevel=0)


def drain_grate(b, size=0.7, bars=5):
    """A drain in the floor where the cistern's water runs away: a dark square sunk in a stone rim,
    iron bars across it and one along it."""
    m = b.mats
    b.box((size + 0.16, size + 0.16, 0.05), (0, 0, 0.025), m.stone, bevel=0.01)
    b.box((size, size, 0.02), (0, 0, 0.045), m.hollow, bevel=0)
    for k in range(bars):
        b.box((0.04, size, 0.04), (0.9 * size * (k / (bars - 1) - 0.5), 0, 0.07), m.iron, bevel=0.005)
    b.box((size, 0.04, 0.04), (0, 0, 0.07), m.iron, bevel=0.005)

def _rootwood_of(m):
    """The forest crypt's roots, darker and redder than a fallen tree's bark: wet living wood."""
    return _made_once(m, "rootwood", "#4E3422", 0.8, "#22150C", 18.0)


def _grove_litter_of(m):
    """Last autumn's leaves blown down the forest crypt's crack: dry amber and brown."""
    return _made_once(m, "litter", "#A8702C", 0.9, "#5A3412", 11.0)


def _glow_of(m, name, colour, strength):
    """A setting's own material `name` that gives light of `colour` (kept on the room's materials
    `m`), made the first time a room asks for it."""
    if getattr(m, name, None) is None:
        from render.materials import _principled, rgb
        mat, _ = _principled(name, rgb(colour), 1.0, emit=rgb(colour), strength=strength)
        setattr(m, name, mat)
    return getattr(m, name)


def gripping_roots(b, n=3, long=2.4, top=4.1):
    """Roots of the forest above come through the ceiling and grip the wall's blocks: each down
    the wall from `top` in crooked runs, `long` metres of the longest, thinning as it goes, knotted
    where it bends, with side roots reaching along the courses' joints."""
    mat = _rootwood_of(b.mats)
    for k in range(n):
        x = 0.38 * (k - (n - 1) / 2)
        length = long * (1.0 - 0.18 * (k % 3))
        z, dx = top, 0.0
        for j in range(4):
            run = length / 4
            bend = 0.1 * (1 if (j + k) % 2 else -1)
            r = 0.09 * (1.0 - 0.18 * j) - 0.01 * (k % 2)
            b.cylinder(r, run, (x + dx + bend / 2, 0.04, z - run / 2), mat, rot=(0, -bend / run * 2, 0), verts=8)
            b.sphere(r * 1.25, (x + dx, 0.04, z), mat, scale=(1.0, 0.8, 1.0))
            if j in (1, 2):
                # A side root gripping along a joint between two courses.
                side = 1 if (j + k) % 2 else -1
                b.cylinder(r * 0.55, 0.5, (x + dx + side * 0.24, 0.04, z - run * 0.9), mat,
                           rot=(0, math.pi / 2 + side * 0.2, 0), verts=6)
            z -= run
            dx += bend


def root_tips(b, n=4, long=0.8, top=4.2):
    """Root tips hanging bare from the ceiling, off the wall: thin, tapering, each `long` metres of the
    longest, a tuft of hair roots at its end."""
    mat = _rootwood_of(b.mats)
    for k in range(n):
        a = 2.2 * k
        x, y = 0.28 * math.cos(a) * (k > 0), 0.22 * math.sin(a) * (k > 0)
        length = long * (1.0 - 0.15 * (k % 4))
        b.cone(0.045 - 0.006 * (k % 3), length, (x, y, top - length / 2), mat, rot=(math.pi, 0.08 * (k % 3 - 1), 0))
        b.sphere(0.05, (x, y, top - length + 0.04), mat, scale=(0.6, 0.6, 1.4))


def grove_leaves(b, n=14, spread=0.8):
    """Dry leaves drifted at a wall's foot, small and many, each lying at a turn of its own, in a
    low heap where they gathered deepest."""
    mat = _grove_litter_of(b.mats)
    b.sphere(spread * 0.45, (0.0, -0.05, 0.0), mat, scale=(1.2, 0.7, 0.12))
    for k in range(n):
        a = 2.399 * k
        d = spread * 0.55 * math.sqrt((k + 0.5) / n)
        leaf = b.sphere(0.07 + 0.015 * (k % 3), (d * math.cos(a), d * math.sin(a) * 0.6, 0.02 + 0.006 * (k % 4)),
                        mat if k % 4 else b.mats.wood, scale=(1.0, 0.55, 0.05))
        leaf.rotation_euler = (0.15 * (k % 3), 0.1 * (k % 2), a)


def toadstools(b, n=3, high=0.3):
    """Toadstools grown from the damp at a wall's foot: pale stems, rust-red caps flecked pale, the
    tallest `high` metres."""
    cap = _made_once(b.mats, "toadcap", "#A8402A", 0.6, "#5E1E12", 8.0)
    stem = _made_once(b.mats, "toadstem", "#E4D8BC", 0.7, "#B0A284", 20.0)
    for k in range(n):
        a = 2.5 * k + 0.3
        x, y = 0.16 * math.cos(a) * (k > 0), 0.12 * math.sin(a) * (k > 0)
        h = high * (1.0 - 0.25 * (k % 3))
        b.cylinder(0.022 + 0.006 * (k % 2), h, (x, y, h / 2), stem, verts=10)
        r = 0.07 + 0.03 * ((k + 1) % 3)
        b.sphere(r, (x, y, h), cap, scale=(1.0, 1.0, 0.5))
        for f in range(3):
            fa = a + 2.1 * f
            b.sphere(0.012, (x + r * 0.5 * math.cos(fa), y + r * 0.5 * math.sin(fa), h + r * 0.42), stem)


def hollow_log(b, long=1.4, r=0.24):
    """A rotten log fallen in from the forest above, hollow at its broken end, moss along its back and
    toadstools on it."""
    m = b.mats
    bark = _rootwood_of(m)
    b.cylinder(r, long, (0, 0, r), bark, rot=(0, math.pi / 2, 0), verts=12, bevel=0.02)
    b.cylinder(r * 0.7, 0.06, (long / 2 - 0.02, 0, r), m.hollow, rot=(0, math.pi / 2, 0), verts=12)
    b.sphere(r * 0.9, (-long * 0.1, 0, r * 1.7), _moss_of(m), scale=(2.4, 0.9, 0.3))
    t = Builder(f"{b.root.name}.toadstools", m)
    toadstools(t, 2, high=0.16)
    t.root.parent = b.root
    t.root.location = (long * 0.25, -0.05, r * 1.85)


def light_crack(b, long=1.2, top=4.2):
    """A crack in the ceiling where the forest's pale daylight comes in, a strip glowing in the dark
    stone, and the patch of that light on the floor under it."""
    m = b.mats
    glow = _glow_of(m, "daylight", "#E6F0DA", 6.0)
    for k in range(4):
        run = long / 4
        b.box((run * 1.05, 0.07 - 0.012 * (k % 2), 0.02), (run * (k - 1.5), 0.04 * (1 if k % 2 else -1), top - 0.01),
              glow, rot=(0, 0, 0.35 * (1 if k % 2 else -1)), bevel=0)
    pool = _glow_of(m, "daypool", "#56644A", 0.15)
    b.sphere(long * 0.45, (0.0, 0.0, 0.005), pool, scale=(1.3, 0.8, 0.01))



def _sanctum_silk_of(m):
    """The sanctum's silk, deep wine-violet with a sheen (no other setting carries it)."""
    return _made_once(m, "sanctum_silk", "#6A2A5E", 0.45, "#3E1638", 5.0)


def _sanctum_wax_of(m):
    """The sanctum's candles' ivory wax."""
    return _made_once(m, "sanctum_wax", "#EDE2C8", 0.55, "#C8B898", 20.0)


def _sanctum_star(b, r, at, mat, depth=0.012):
    """A flat five-pointed star `r` metres from its middle to a point, lying in the wall's plane (x,
    z) at `at`, facing -y: five tapering rays round a boss."""
    x, y, z = at
    for k in range(5):
        a = math.pi / 2 + 2 * math.pi * k / 5
        ray = b.cone(r * 0.32, r, (x + r * 0.45 * math.cos(a), y, z + r * 0.45 * math.sin(a)), mat,
                     rot=(0, math.pi / 2 - a, 0))
        ray.scale = (1.0, depth / (r * 0.32), 1.0)
    b.cylinder(r * 0.3, depth * 1.4, (x, y, z), mat, rot=(math.pi / 2, 0, 0), verts=10)


def sanctum_star_inlays(b, n=3, r=0.14, low=0.9, step=1.0):
    """Gilded stars set in a pillar's face (the plane y = 0, facing -y): `n` up it from `low`,
    `step` metres apart, a thin gilt fillet between each two."""
    m = b.mats
    for k in range(n):
        _sanctum_star(b, r * (1.0 - 0.1 * (k % 2)), (0.0, -0.006, low + step * k), m.gold)
        if k:
            b.box((0.03, 0.01, step - 2.3 * r), (0.0, -0.004, low + step * (k - 0.5)), m.gold, bevel=0)


def sanctum_banner(b, long=1.8, wide=0.55, top=3.6):
    """A silk banner hung on a wall (the plane y = 0, facing -y) from a gilt rod at `top`: `long`
    metres of silk ending in a point, a gilt border down its sides, a gold star woven on it and a
    tassel at its point."""
    m = b.mats
    silk = _sanctum_silk_of(m)
    body = long - wide / 2
    b.cylinder(0.025, wide + 0.2, (0, -0.06, top), m.gold, rot=(0, math.pi / 2, 0), verts=12)
    for x in (-(wide + 0.2) / 2, (wide + 0.2) / 2):
        b.sphere(0.04, (x, -0.06, top), m.gold)
    b.box((wide, 0.015, body), (0, -0.05, top - body / 2), silk, bevel=0)
    # The point: a square of silk turned on its corner under the banner's foot.
    b.box((wide * 0.707, 0.015, wide * 0.707), (0, -0.05, top - body), silk, rot=(0, math.pi / 4, 0), bevel=0)
    for x in (-wide / 2 + 0.03, wide / 2 - 0.03):
        b.box((0.03, 0.018, body - 0.04), (x, -0.06, top - body / 2), m.gold, bevel=0)
    _sanctum_star(b, wide * 0.3, (0, -0.065, top - body * 0.45), m.gold, depth=0.008)
    b.cylinder(0.03, 0.16, (0, -0.05, top - body - wide * 0.5 - 0.08), m.gold, verts=8)


def sanctum_candles(b, n=3, high=0.45, spread=0.25):
    """Candles at a wall's foot, of wax worn to heights of their own, the tallest `high` metres,
    each lit, its flame glowing, a pool of wax at their feet."""
    m = b.mats
    wax = _sanctum_wax_of(m)
    flame = _glow_of(m, "sanctum_flame", "#FFC46A", 14.0)
    b.sphere(spread * 0.9, (0, 0, 0.0), wax, scale=(1.0, 0.7, 0.04))
    for k in range(n):
        a = 2.4 * k + 0.5
        d = spread * (0.3 + 0.7 * (k % 3) / 2) * (k > 0)
        x, y = d * math.cos(a), d * math.sin(a) * 0.7
        h = high * (1.0 - 0.22 * (k % 4))
        r = 0.035 + 0.01 * ((k + 1) % 3)
        b.cylinder(r, h, (x, y, h / 2), wax, verts=14)
        b.sphere(r * 0.55, (x, y, h + r * 0.9), flame, scale=(1.0, 1.0, 2.2))


def sanctum_offering_bowl(b, r=0.3, stand=0.45, gifts=5):
    """An offering bowl of gold on a stone stand `stand` metres high (none at 0), its rim rolled,
    `gifts` fruits and petals heaped in it."""
    m = b.mats
    if stand:
        b.cylinder(r * 0.45, stand, (0, 0, stand / 2), m.stone, verts=16, bevel=0.01)
        b.cylinder(r * 0.7, 0.06, (0, 0, 0.03), m.stone, verts=16, bevel=0.01)
    b.sphere(r, (0, 0, stand + r * 0.42), m.gold, scale=(1.0, 1.0, 0.45))
    b.torus(r * 0.98, 0.02, (0, 0, stand + r * 0.42), m.gold, rot=(0, 0, 0))
    colours = (m.ruby, _sanctum_silk_of(m), m.parchment)
    for k in range(gifts):
        a = 2.399 * k
        d = r * 0.55 * math.sqrt((k + 0.5) / gifts)
        b.sphere(0.05 + 0.012 * (k % 3), (d * math.cos(a), d * math.sin(a), stand + r * 0.52 + 0.02 * (k % 2)),
                 colours[k % 3], scale=(1.0, 1.0, 0.8))


def sanctum_night_opening(b, r=0.9, stars=26, top=4.2):
    """A round opening in the ceiling at `top` onto the night: the dark blue sky seen through it
    dusted with stars, small glowing points of their own sizes, in a gilt ring."""
    m = b.mats
    sky = _glow_of(m, "sanctum_night", "#121A40", 0.5)
    star = _glow_of(m, "sanctum_starlight", "#FFF4D6", 10.0)
    b.cylinder(r, 0.02, (0, 0, top + 0.005), sky, verts=40)
    b.torus(r, 0.06, (0, 0, top - 0.03), m.gold, rot=(0, 0, 0))
    b.torus(r + 0.16, 0.03, (0, 0, top - 0.01), m.gold, rot=(0, 0, 0))
    for k in range(stars):
        a = 2.399 * k
        d = r * 0.92 * math.sqrt((k + 0.5) / stars)
        b.sphere(0.008 + 0.006 * (k % 3 == 0) + 0.004 * (k % 5 == 0), (d * math.cos(a), d * math.sin(a), top - 0.012),
                 star)

BUILD = {"panel": panel, "niche": niche, "lever": lever, "chest": chest, "shelf": shelf, "winch": winch,
         "seal": seal, "door": door, "pedestal": pedestal, "doorway": doorway}


def _bone_of(m):
    """The deep crypt's bone, pale against its umber slabs (no other setting carries it)."""
    return _made_once(m, "bone", "#D9CDB0", 0.75, "#9E8F70", 12.0)


def _web_of(m):
    """The deep crypt's cobwebs' grey strands (no other setting carries them)."""
    return _made_once(m, "cobweb", "#CFC8BA", 0.9, "#8E887C", 20.0)


def skull(b, at=(0.0, 0.0, 0.0), r=0.1):
    """A skull resting at `at`, its eyes and nose dark hollows facing the room (-y)."""
    m = b.mats
    x, y, z = at
    bone = _bone_of(m)
    b.sphere(r, (x, y, z + r * 1.05), bone, scale=(0.9, 1.05, 1.0))
    b.box((r * 1.1, r * 0.9, r * 0.45), (x, y - r * 0.3, z + r * 0.24), bone, bevel=0.01)
    for s in (-1, 1):
        b.sphere(r * 0.27, (x + s * r * 0.36, y - r * 0.86, z + r * 1.1), m.hollow)
    b.sphere(r * 0.15, (x, y - r * 0.95, z + r * 0.72), m.hollow)


def long_bone(b, at=(0.0, 0.0, 0.0), long=0.4, turn=0.0):
    """A long bone lying at `at` along the floor, turned `turn` about the upright, knobbed at its ends."""
    x, y, z = at
    bone = _bone_of(b.mats)
    b.cylinder(0.024, long, (x, y, z + 0.035), bone, rot=(0, math.pi / 2, turn), verts=10)
    for s in (-1, 1):
        b.sphere(0.045, (x + s * long / 2 * math.cos(turn), y + s * long / 2 * math.sin(turn), z + 0.04), bone)


def ossuary(b, n=3, wide=0.6):
    """A bone niche at a wall's foot, set in the wall behind it (+y): a stone frame round a dark
    recess, long bones stacked on its sill and `n` skulls in a row on them."""
    m = b.mats
    b.box((wide + 0.24, 0.4, 0.1), (0, 0.05, 0.05), m.stone, bevel=0.01)
    b.box((wide + 0.24, 0.4, 0.12), (0, 0.05, 0.86), m.stone, bevel=0.01)
    for s in (-1, 1):
        b.box((0.12, 0.4, 0.8), (s * (wide / 2 + 0.06), 0.05, 0.42), m.stone, bevel=0.01)
    b.box((wide, 0.04, 0.76), (0, 0.23, 0.48), m.hollow, bevel=0)
    for k in range(3):
        long_bone(b, (0.0, 0.06 - 0.05 * (k % 2), 0.1 + 0.045 * k), long=wide * 0.9)
    for i in range(n):
        skull(b, (-wide / 2 + wide * (i + 0.5) / n, 0.02, 0.24), r=min(0.1, wide / n * 0.42))


def burial_slab(b, lean=0.15, high=1.6):
    """A burial slab leaning against the wall behind it (+y): a tall umber stone with a bone-pale
    rim and a cross band cut in it, a skull fallen at its foot."""
    m = b.mats
    bone = _bone_of(m)
    rot = (-lean, 0.0, 0.0)
    b.box((0.62, 0.1, high), (0.0, 0.0, high / 2 - 0.02), m.dark_stone, rot=rot, bevel=0.02)
    b.box((0.5, 0.03, high - 0.16), (0.0, -0.055, high / 2), bone, rot=rot, bevel=0.01)
    b.box((0.44, 0.03, high - 0.26), (0.0, -0.07, high / 2), m.stone, rot=rot, bevel=0.01)
    b.box((0.44, 0.02, 0.06), (0.0, -0.09, high * 0.62), bone, rot=rot, bevel=0)
    skull(b, (0.2, -0.32, 0.0), r=0.09)


def cobweb(b, size=0.7, strands=6):
    """A cobweb strung in a back corner under the cornice, in the wall's plane: strands fanned down
    and out from the corner, rings of thread across them."""
    mat = _web_of(b.mats)
    for k in range(strands):
        a = -math.pi / 2 + (math.pi / 2) * k / (strands - 1)
        b.cylinder(0.005, size, (size / 2 * math.cos(a), 0.0, size / 2 * math.sin(a)), mat,
                   rot=(0, math.pi / 2 - a, 0), verts=4)
    for ring in (0.3, 0.55, 0.8):
        r = size * ring
        for k in range(strands - 1):
            a1 = -math.pi / 2 + (math.pi / 2) * k / (strands - 1)
            a2 = -math.pi / 2 + (math.pi / 2) * (k + 1) / (strands - 1)
            x1, z1, x2, z2 = r * math.cos(a1), r * math.sin(a1), r * math.cos(a2), r * math.sin(a2)
            long = math.hypot(x2 - x1, z2 - z1)
            b.cylinder(0.004, long, ((x1 + x2) / 2, 0.0, (z1 + z2) / 2 + 0.02 * ring), mat,
                       rot=(0, math.pi / 2 - math.atan2(z2 - z1, x2 - x1), 0), verts=4)


def scattered_bones(b, n=3):
    """Bones fallen at a wall's foot, a skull among them."""
    for k in range(n):
        long_bone(b, (0.12 * k - 0.1, -0.15 * (k % 2), 0.0), long=0.32 + 0.05 * (k % 2), turn=0.6 * k + 0.3)
    skull(b, (-0.2, 0.1, 0.0), r=0.1)


def _slate_of(m):
    """The diamond vault's split slate, darker and glossier than its walls (no other setting
    carries it)."""
    return _made_once(m, "slate_rock", "#3A4450", 0.55, "#232A32", 22.0)


def _slate_ice_of(m):
    """The pale ice-blue glint of the vault's diamonds' cut, faint in the slots' depths."""
    return _made_once(m, "slate_ice", "#9FC8DC", 0.25, "#5E8AA0", 9.0)


def slate_stack(b, n=4, wide=0.8, tilt=0.06):
    """Split slate slabs stacked flat at a wall's foot, each a little askew and thinner than the
    one under it, their edges flaking."""
    rock = _slate_of(b.mats)
    z = 0.0
    for k in range(n):
        t = 0.11 - 0.015 * (k % 3)
        wk = wide * (1.0 - 0.08 * k)
        b.box((wk, wk * 0.55, t), (0.03 * ((-1) ** k) * k, -wk * 0.3 - 0.02 * k, z + t / 2), rock,
              rot=(0, tilt * ((-1) ** k), 0.12 * k * ((-1) ** (k + 1))), bevel=0.015)
        z += t


def slate_leaning(b, n=2, high=1.3, lean=0.14):
    """Tall slate slabs split off the wall leaning back against it (+y), one before the other."""
    rock = _slate_of(b.mats)
    for k in range(n):
        h = high * (1.0 - 0.2 * k)
        b.box((0.45 - 0.08 * k, 0.08, h), (0.2 * k - 0.05, -0.08 - 0.12 * k, h / 2 - 0.02), rock,
              rot=(-lean - 0.05 * k, 0.04 * k, 0.1 * k), bevel=0.02)


def slate_fallen(b, long=1.2, tilt=0.22):
    """A slab fallen from the wall and broken across as it hit the floor: two halves, one propped
    on the other."""
    rock = _slate_of(b.mats)
    b.box((long * 0.55, 0.5, 0.1), (-long * 0.25, -0.3, 0.05), rock, rot=(0, 0, 0.2), bevel=0.015)
    b.box((long * 0.5, 0.48, 0.09), (long * 0.24, -0.35, 0.16), rock, rot=(0, -tilt, -0.15), bevel=0.015)


def slate_shelf(b, n=3, wide=1.1, z=2.0):
    """Flaking shelves of rock jutting from the wall in the plane behind them (+y): ledges, each
    shorter than the one under it, their lips ragged with flakes."""
    rock = _slate_of(b.mats)
    for k in range(n):
        wk = wide * (1.0 - 0.22 * k)
        zk = z + 0.32 * k
        b.box((wk, 0.26 - 0.04 * k, 0.07), (0.08 * k, -0.13 + 0.02 * k, zk), rock, rot=(0.06, 0, 0.03 * k),
              bevel=0.01)
        for f in range(2):
            b.box((0.14, 0.1, 0.03), (wk * (0.3 - 0.55 * f) + 0.08 * k, -0.25 + 0.02 * k, zk - 0.05), rock,
                  rot=(0.3, 0.2 * (f - 0.5), 0.4 * f), bevel=0)


def slate_diamond_slot(b, size=0.4, z=1.8, glint=True):
    """A diamond-shaped slot cut in the wall behind it (+y): a square turned on its point, rimmed in
    the vault's pale trim, dark within, a faint glint of ice deep in it."""
    m = b.mats
    rot = (0, math.pi / 4, 0)
    b.box((size + 0.08, 0.05, size + 0.08), (0, -0.01, z), m.trim, rot=rot, bevel=0.01)
    b.box((size, 0.06, size), (0, -0.02, z), m.hollow, rot=rot, bevel=0)
    if glint:
        b.box((size * 0.3, 0.02, size * 0.3), (0, -0.055, z), _slate_ice_of(m), rot=rot, bevel=0)


def slate_shards(b, n=7, spread=0.7):
    """Dust and slate shards at a wall's foot: a low drift of grit with thin shards lying in it."""
    rock = _slate_of(b.mats)
    b.sphere(spread * 0.5, (0.0, 0.0, 0.0), b.mats.dark_stone, scale=(1.3, 0.7, 0.08))
    for k in range(n):
        a = 2.1 * k
        r = spread * 0.45 * ((k + 1) / n)
        b.box((0.16 + 0.03 * (k % 3), 0.1, 0.025), (r * math.cos(a), r * 0.6 * math.sin(a), 0.03), rock,
              rot=(0.15 * (k % 2), 0.2 * ((k + 1) % 2), 0.9 * k), bevel=0)


def _statues_marble_of(m):
    """The crypt of statues' figures: a paler, finer limestone than its walls (no other setting
    carries it)."""
    return _made_once(m, "statues_marble", "#D6D0C2", 0.6, "#9C968A", 9.0)


def _statues_dust_of(m):
    """The grey dust of the crypt of statues, fallen off its figures and walls (no other setting
    carries it)."""
    return _made_once(m, "statues_dust", "#B4AEA0", 1.0, "#7E786C", 26.0)


def _statues_plinth(b, wide=0.56, high=0.6):
    """A statue's plinth: a moulded base, a squared die with a band of the trim, a cap; returns the
    height of its top."""
    m = b.mats
    b.box((wide + 0.12, wide + 0.12, 0.1), (0.0, 0.0, 0.05), m.dark_stone, bevel=0.02)
    b.box((wide, wide, high - 0.18), (0.0, 0.0, 0.1 + (high - 0.18) / 2), m.stone, bevel=0.02)
    b.box((wide + 0.02, 0.02, 0.05), (0.0, -wide / 2 - 0.005, high * 0.62), m.trim, bevel=0)
    b.box((wide + 0.1, wide + 0.1, 0.08), (0.0, 0.0, high - 0.04), m.dark_stone, bevel=0.02)
    return high


def _statues_figure(b, z, high=1.1, pose=0, at=(0.0, 0.0)):
    """A robed figure standing from `z`, `high` metres tall: its robe, body, head and arms, at its
    sides (pose 0), one raised on a staff (1) or both folded on its breast (2)."""
    mat = _statues_marble_of(b.mats)
    x, y = at
    k = high / 1.1
    b.box((0.34 * k, 0.26 * k, 0.06 * k), (x, y, z + 0.03 * k), mat, bevel=0.01)
    robe = b.cylinder(0.16 * k, 0.62 * k, (x, y, z + 0.06 * k + 0.31 * k), mat, verts=14)
    robe.scale = (1.0, 0.75, 1.0)
    b.box((0.34 * k, 0.2 * k, 0.28 * k), (x, y, z + 0.82 * k), mat, bevel=0.03)
    b.cylinder(0.05 * k, 0.08 * k, (x, y, z + 1.0 * k), mat, verts=10)
    b.sphere(0.1 * k, (x, y, z + 1.1 * k - 0.1 * k + 0.02 * k), mat, scale=(0.9, 0.95, 1.1))
    for s in (-1, 1):
        if pose == 2:
            b.cylinder(0.04 * k, 0.26 * k, (x + s * 0.07 * k, y - 0.12 * k, z + 0.8 * k), mat,
                       rot=(0, math.pi / 2, s * 0.3), verts=8)
        elif pose == 1 and s == 1:
            b.cylinder(0.04 * k, 0.3 * k, (x + 0.2 * k, y - 0.04 * k, z + 0.86 * k), mat, rot=(0, -0.5, 0), verts=8)
            b.cylinder(0.022 * k, 1.25 * k, (x + 0.27 * k, y - 0.06 * k, z + 0.62 * k), b.mats.dark_wood, verts=8)
        else:
            b.cylinder(0.04 * k, 0.4 * k, (x + s * 0.2 * k, y, z + 0.74 * k), mat, rot=(0, s * 0.12, 0), verts=8)


def statues_standing(b, high=1.1, pose=0):
    """A statue standing on its plinth against the wall behind it (+y), looking into the room."""
    top = _statues_plinth(b)
    _statues_figure(b, top, high=high, pose=pose)


def statues_toppled(b, turn=0.5, arm=True):
    """A statue fallen off its plinth and broken: the feet and a stump of the robe left standing on
    the plinth, the body lying on the floor before it, the head rolled away from the neck and, with
    `arm`, an arm broken off by it, chips and dust where it struck."""
    mat = _statues_marble_of(b.mats)
    top = _statues_plinth(b)
    b.box((0.34, 0.26, 0.06), (0.0, 0.0, top + 0.03), mat, bevel=0.01)
    b.cylinder(0.16, 0.2, (0.0, 0.0, top + 0.16), mat, rot=(0.08, 0.1, 0), verts=14)
    s = math.copysign(1.0, turn)
    # The body lying along the floor before the plinth, the break towards it.
    c, d = math.cos(turn), math.sin(turn)
    body = b.cylinder(0.16, 0.6, (0.45 * s, -0.55, 0.13), mat, rot=(0, math.pi / 2, turn), verts=14)
    body.scale = (1.0, 0.8, 1.0)
    b.box((0.28, 0.2, 0.34), (0.45 * s + 0.45 * s * c, -0.55 + 0.45 * s * d, 0.11), mat,
          rot=(0, math.pi / 2 - 0.1, turn), bevel=0.03)
    b.sphere(0.1, (0.45 * s + 0.95 * s * c, -0.75 + 0.5 * s * d, 0.095), mat, scale=(0.95, 1.1, 0.9))
    if arm:
        b.cylinder(0.04, 0.38, (-0.2 * s, -0.62, 0.04), mat, rot=(0, math.pi / 2, 1.1 * s), verts=8)
    for k, (x, y) in enumerate(((0.1, -0.4), (-0.15, -0.5), (0.3, -0.85), (0.7, -0.35))):
        b.box((0.08 - 0.01 * k, 0.06, 0.04), (x * s, y, 0.02), mat, rot=(0.2 * k, 0.3, 0.9 * k), bevel=0.005)
    statues_dust(b, 3, spread=0.8, at=(0.3 * s, -0.45))


def statues_empty_plinth(b, high=0.6, feet=False):
    """A plinth whose statue is gone: dust on its cap and, with `feet`, the stumps of its feet."""
    top = _statues_plinth(b, high=high)
    mat = _statues_dust_of(b.mats)
    b.sphere(0.22, (0.05, 0.02, top), mat, scale=(1.2, 1.0, 0.12))
    if feet:
        for s in (-1, 1):
            b.box((0.11, 0.2, 0.08), (s * 0.08, 0.0, top + 0.04), _statues_marble_of(b.mats), bevel=0.01)


def statues_wall_niche(b, figures=2, z=1.6):
    """A small round-headed niche set in the wall behind it (+y), `z` metres up, `figures` small
    statues standing on its sill."""
    m = b.mats
    wide, high = 0.5 + 0.14 * max(0, figures - 2), 0.62
    b.box((wide + 0.16, 0.14, 0.08), (0.0, -0.03, z - 0.04), m.dark_stone, bevel=0.01)
    for s in (-1, 1):
        b.box((0.08, 0.1, high), (s * (wide / 2 + 0.04), -0.01, z + high / 2), m.stone, bevel=0.01)
    b.cylinder(wide / 2 + 0.08, 0.1, (0.0, -0.01, z + high), m.stone, rot=(math.pi / 2, 0, 0), verts=20)
    b.box((wide, 0.04, high), (0.0, 0.03, z + high / 2), m.hollow, bevel=0)
    b.cylinder(wide / 2, 0.04, (0.0, 0.03, z + high), m.hollow, rot=(math.pi / 2, 0, 0), verts=20)
    for i in range(figures):
        x = -wide / 2 + wide * (i + 0.5) / figures
        _statues_figure(b, z, high=0.36 + 0.06 * ((i + 1) % 2), pose=i % 3, at=(x, -0.02))


def statues_dust(b, n=3, spread=0.7, at=(0.0, 0.0)):
    """Grey dust drifted low at a wall's foot, `spread` metres along it."""
    mat = _statues_dust_of(b.mats)
    x0, y0 = at
    for k in range(n):
        x = spread * ((k + 0.5) / n - 0.5)
        r = 0.2 + 0.06 * (k % 2)
        b.sphere(r, (x0 + x, y0 + 0.06 * (k % 2), 0.0), mat, scale=(1.5, 0.9, 0.16))

def build(name, kind, mats, state="shut", face="plain", count=0, variant=0):
    b = Builder(name, mats)
    BUILD[kind](b, state, face, count, variant)
    return b.root


# ---- The chain halls' own things (setting `iron`): iron and rust, no brass.

def _iron_link(b, at, r, thick, upright, mat):
    """One heavy forged link of the halls' chains, its long side down, turned a quarter to the last
    where `upright` is false."""
    o = b.torus(r, thick, at, mat, rot=(math.pi / 2, 0, 0) if upright else (0, math.pi / 2, 0))
    o.scale = (1.0, 1.0, 1.45) if upright else (1.0, 1.45, 1.0)
    return o


def iron_hanging_chains(b, n=2, long=2.0, top=4.2, weight=True):
    """Heavy chains hanging from the ceiling, their forged links larger than a clockwork's, a rusted
    hook or an iron weight at the end of each."""
    m = b.mats
    link = 0.13
    for k in range(n):
        x = 0.3 * k - 0.15 * (n - 1)
        links = max(3, int((long - 0.35 * k) / link))
        b.box((0.16, 0.16, 0.06), (x, 0.0, top - 0.03), m.iron, bevel=0.01)
        for j in range(links):
            _iron_link(b, (x, 0.0, top - 0.1 - j * link), 0.055, 0.016, j % 2 == 0, m.rust if j % 3 == 2 else m.iron)
        end = top - 0.1 - links * link
        if weight and k % 2 == 0:
            b.cylinder(0.1, 0.18, (x, 0.0, end - 0.07), m.iron, verts=16, bevel=0.01)
        else:
            b.cone(0.05, 0.16, (x, 0.0, end - 0.04), m.rust, rot=(math.pi, 0, 0))


def iron_coiled_chain(b, turns=3, r=0.34):
    """A length of chain coiled on the floor, its links lying flat round and round, the loose end
    running off towards the room."""
    m = b.mats
    for t in range(turns):
        rr = r - 0.09 * t
        count = max(6, int(2 * math.pi * rr / 0.11))
        for j in range(count):
            a = 2 * math.pi * j / count + 0.4 * t
            o = b.torus(0.045, 0.014, (rr * math.cos(a), rr * math.sin(a), 0.02 + 0.028 * t),
                        m.rust if (j + t) % 4 == 0 else m.iron, rot=(0, 0, a + math.pi / 2) if j % 2 else (math.pi / 2, 0, a))
            o.scale = (1.4, 1.0, 1.0)
    for j in range(5):
        b.torus(0.045, 0.014, (r + 0.08 + 0.1 * j, -0.05 - 0.06 * j, 0.02), m.iron,
                rot=(0, 0, -0.5) if j % 2 else (math.pi / 2, 0, -0.5))


def iron_wall_ring(b, z=1.8, r=0.16):
    """A great iron ring hanging from a staple in an iron plate bolted to the wall, its bolts rusted
    (a plate all rust stood out of the grey wall as a bright square up close)."""
    m = b.mats
    b.box((0.3, 0.05, 0.3), (0.0, -0.02, z), m.iron, bevel=0.01)
    for dx in (-0.1, 0.1):
        for dz in (-0.1, 0.1):
            b.sphere(0.022, (dx, -0.05, z + dz), m.rust)
    b.torus(0.05, 0.018, (0.0, -0.07, z), m.iron, rot=(0, math.pi / 2, 0))
    b.torus(r, 0.026, (0.0, -0.09, z - r - 0.02), m.iron, rot=(math.pi / 2, 0, 0))


def iron_bracket(b, z=2.2, reach=0.45):
    """An iron bracket standing out of the wall, a chain's ring hung from its arm's end."""
    m = b.mats
    b.box((0.14, 0.04, 0.5), (0.0, -0.02, z), m.iron, bevel=0.01)
    b.box((0.06, reach, 0.07), (0.0, -reach / 2, z + 0.18), m.iron, bevel=0.01)
    b.box((0.05, 0.05, reach * 0.9), (0.0, -reach * 0.45, z - 0.02), m.iron, rot=(-0.8, 0, 0), bevel=0.0)
    b.torus(0.07, 0.015, (0.0, -reach + 0.02, z + 0.06), m.rust, rot=(math.pi / 2, 0, math.pi / 2))


def iron_grate(b, wide=0.9, high=1.1, bars=5, lean=0.18):
    """A rusted grate of crossed bars leaning against the wall behind, fallen from its opening."""
    m = b.mats
    g = bpy.data.objects.new("grate", None)
    bpy.context.scene.collection.objects.link(g)
    g.parent = b.root
    parts = []
    for k in range(bars):
        x = -wide / 2 + wide * (k + 0.5) / bars
        parts.append(b.box((0.04, 0.04, high), (x, 0.0, high / 2), m.rust if k % 2 else m.iron, bevel=0.005))
    for z in (0.1, high / 2, high - 0.1):
        parts.append(b.box((wide, 0.05, 0.05), (0.0, 0.0, z), m.iron, bevel=0.005))
    for o in parts:
        o.parent = g
    g.location = (0.0, -math.sin(lean) * high * 0.5, 0.0)
    g.rotation_euler = (-lean, 0.0, 0.0)


def iron_fallen_bar(b, long=1.7, tilt=0.1):
    """A portcullis's bottom bar fallen across the floor, its spikes bent, a stone under one end."""
    m = b.mats
    b.box((long, 0.12, 0.12), (0.0, 0.0, 0.06 + long * math.sin(tilt) / 2), m.iron, rot=(0, -tilt, 0), bevel=0.015)
    for k in range(5):
        x = -long / 2 + long * (k + 0.5) / 5
        z = 0.06 + (x + long / 2) * math.sin(tilt)
        b.cone(0.05, 0.26, (x, -0.14, z), m.rust, rot=(math.pi / 2 + 0.15 * (k % 2), 0, 0.1 * (k - 2)))
    b.box((0.24, 0.2, 0.16), (long / 2 - 0.1, 0.0, 0.08), m.dark_stone, rot=(0, 0, 0.3), bevel=0.02)


def iron_anvil_block(b, size=0.5):
    """An anvil-like block of iron on a squat stone: a broad top, a waist, a horn to one side."""
    m = b.mats
    b.box((size * 1.1, size * 0.9, size * 0.5), (0.0, 0.0, size * 0.25), m.dark_stone, bevel=0.03)
    b.box((size * 0.5, size * 0.4, size * 0.3), (0.0, 0.0, size * 0.65), m.iron, bevel=0.01)
    b.box((size * 1.0, size * 0.5, size * 0.22), (0.0, 0.0, size * 0.91), m.iron, bevel=0.015)
    b.cone(size * 0.16, size * 0.55, (size * 0.74, 0.0, size * 0.94), m.iron, rot=(0, math.pi / 2, 0))
    b.box((size * 0.3, size * 0.05, size * 0.04), (-size * 0.2, -size * 0.26, size * 0.95), m.rust, bevel=0.0)
