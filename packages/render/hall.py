"""The shell's own pictures: the faces of its panels (a dark wooden board in a gilt frame, one
picture a size, so the frame keeps its width on every panel), the title's hall of the temple, in the style's stone ("stone" of
level_art.ROOM_LOOKS), built of the kit's materials, props and lights (a great doorway in the
middle of the back wall, the game's name standing over it drawn by the engine, torches flanking
it and on the pillars, a step before it and jars at the walls' feet); and the level map's
preview of each rendered level, its first room's committed background scaled down (no render),
so it stays in step with that room: re-rendered, the room makes its preview stale.

The plain half (PICTURES, inputs, stale) runs without Blender, for `./run art app` and the stale
check; `blender -b -P hall.py -- JOB.json` renders the pictures the job names, one line
"picture NAME SECONDS {}" each, as render.py does for a level."""
import hashlib
import json
import math
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import level_art  # noqa: E402
from render import BLENDER_VERSION, KIT_FILES, KIT_VERSION, manifest  # noqa: E402
from render.manifest import read, sha as _sha, write  # noqa: E402,F401 (the shell's manifest is a level's)
from render.levels import LEVELS  # noqa: E402

KIT_DIR = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(KIT_DIR))
LOOK = "stone"
# The map's preview of a rendered level: its first room (where play starts), at the size the
# preview frame shows a level's room (800 x 480 at 0.3).
FIRST_ROOM = "main1"
MAP_SIZE = (240, 144)


def map_picture(level):
    return f"map{level:02d}"


# The sizes of the shell's panels (the coin panels, pages, dialogs, the engine's panels and the
# map's frames): each a face of its own.
PANELS = [(260, 120), (260, 160), (260, 180), (300, 120), (300, 160), (300, 200), (300, 240), (320, 160),
          (340, 90), (340, 170), (360, 180), (360, 200), (380, 220), (400, 300), (420, 244), (420, 300),
          (500, 300), (600, 340), (660, 200), (680, 380), (700, 380), (760, 300)]


def panel_picture(size):
    return f"panel{size[0]}x{size[1]}"


# The shell's pictures: {name: the file it lands in under packages/app/art/}.
PICTURES = {"title": "title.jpg", **{map_picture(n): f"{map_picture(n)}.jpg" for n in sorted(LEVELS)},
            **{panel_picture(s): f"{panel_picture(s)}.webp" for s in PANELS}}
# What the hall is rendered with beside the kit's files: this file, the look's colours.
FILES = KIT_FILES + ["hall.py"]

WIDTH, HEIGHT = 12.0, 5.6       # the hall: wider and higher than any level's room
DOOR_SCALE = 1.45               # the great doorway, larger than a room's way out


def art_dir(root):
    return os.path.join(root, "packages", "app", "art")


def kit_files(kit_dir=KIT_DIR):
    out = manifest.kit_files(kit_dir)
    for f in FILES[len(KIT_FILES):]:
        with open(os.path.join(kit_dir, f), "rb") as fh:
            out[f] = _sha(fh.read())
    return out


def panel_size(name):
    """The size of panel picture `name`; None for any other picture."""
    for s in PANELS:
        if name == panel_picture(s):
            return s
    return None


def source(name, root=ROOT):
    """The committed background a map picture is scaled from; None for the title."""
    for n in LEVELS:
        if name == map_picture(n):
            return os.path.join(root, "packages", f"level{n:02d}", "art", f"{FIRST_ROOM}.jpg")
    return None


def inputs(name, kit, root=ROOT):
    """The hash of everything the shell's picture `name` comes from: the title's and a panel's the
    kit and the look (a panel's name carries its size), a map picture's its room's background, its
    size and this file."""
    src = source(name, root)
    if src:
        with open(src, "rb") as f:
            # hall.py scales it: its own file counts, the rest of the kit renders nothing of it.
            what = dict(blender=BLENDER_VERSION, name=name, size=MAP_SIZE, source=_sha(f.read()),
                        scaler=kit["hall.py"])
    else:
        what = dict(kit=KIT_VERSION, blender=BLENDER_VERSION, kitFiles=kit, name=name,
                    look=level_art.ROOM_LOOKS[LOOK])
    return _sha(json.dumps(what, sort_keys=True, ensure_ascii=False).encode("utf-8"))


def entry(name, kit, data, seconds):
    src = source(name)
    if src:
        with open(src, "rb") as f:
            return dict(file=PICTURES[name], inputs=inputs(name, kit), picture=_sha(data), blender=BLENDER_VERSION,
                        source=_sha(f.read()), seconds=seconds)
    return dict(file=PICTURES[name], inputs=inputs(name, kit), picture=_sha(data), kit=KIT_VERSION,
                blender=BLENDER_VERSION, kitFiles=kit, look=_sha(json.dumps(level_art.ROOM_LOOKS[LOOK],
                                                                             sort_keys=True).encode("utf-8")),
                seconds=seconds)


def stale(directory, kit_dir=KIT_DIR, root=ROOT):
    """[(picture, why)] of every shell picture whose render is missing or does not come from its
    inputs as they are now, and of every picture the manifest keeps that the shell no longer has."""
    have = (read(directory) or {"pictures": {}})["pictures"]
    kit = kit_files(kit_dir)
    out = []
    for name, file in PICTURES.items():
        e = have.get(name)
        path = os.path.join(directory, file)
        if e is None:
            out.append((name, "never rendered"))
        elif e["inputs"] != inputs(name, kit, root):
            if source(name, root):
                with open(source(name, root), "rb") as f:
                    moved = e.get("source") != _sha(f.read())
                out.append((name, "its inputs changed: " + (os.path.relpath(source(name, root), root) if moved
                                                            else "kit file hall.py")))
                continue
            said = [f"kit file {f}" for f in sorted(kit) if e.get("kitFiles", {}).get(f) != kit[f]]
            if e.get("kit") != KIT_VERSION:
                said.append("the kit's version")
            if e.get("blender") != BLENDER_VERSION:
                said.append("Blender's version")
            out.append((name, "its inputs changed: " + (", ".join(said) or f"the {LOOK} look's colours")))
        elif not os.path.exists(path):
            out.append((name, f"{file} is missing"))
        else:
            with open(path, "rb") as f:
                if _sha(f.read()) != e["picture"]:
                    out.append((name, f"{file} is not the picture rendered"))
    out += [(name, "no longer in the shell") for name in sorted(set(have) - set(PICTURES))]
    return out


# ---- The Blender side ----

def build_title(look):
    """The title's hall, its camera and its lights."""
    import bpy
    from mathutils import Vector

    from render import cameras, lights, props, rooms
    from render.materials import Materials
    from render.plan import DEPTH, SIZES

    front = rooms.FRONT
    depth = DEPTH - front
    mats = Materials(look, 0, WIDTH, HEIGHT, depth)
    rooms.shell(WIDTH, HEIGHT, mats)
    deco = props.Builder("hall", mats)
    # Beams across the ceiling, a cornice and a plinth along the back wall.
    for y in range(int(front) + 1, int(DEPTH), 2):
        deco.box((WIDTH, 0.35, 0.35), (0, y + 0.5, HEIGHT - 0.17), mats.dark_wood, bevel=0.02)
    deco.box((WIDTH, 0.34, 0.26), (0, DEPTH - 0.17, HEIGHT - 0.13), mats.dark_stone, bevel=0.02)
    deco.box((WIDTH, 0.2, 0.2), (0, DEPTH - 0.1, 0.1), mats.dark_stone, bevel=0.02)
    # Pillars: at the back corners, a pair framing the doorway, and down the side walls.
    for x in (-WIDTH / 2 + 0.3, WIDTH / 2 - 0.3, -3.1, 3.1):
        deco.box((0.6, 0.6, HEIGHT), (x, DEPTH - 0.3, HEIGHT / 2), mats.stone, bevel=0.03)
        deco.box((0.8, 0.8, 0.25), (x, DEPTH - 0.3, 0.125), mats.dark_stone, bevel=0.02)
        deco.box((0.8, 0.8, 0.25), (x, DEPTH - 0.3, HEIGHT - 0.4), mats.dark_stone, bevel=0.02)
    for x in (-WIDTH / 2 + 0.25, WIDTH / 2 - 0.25):
        for y in (-1.2, 1.6):
            deco.box((0.5, 0.6, HEIGHT), (x, y, HEIGHT / 2), mats.stone, bevel=0.03)
    # The great doorway and the steps up to it.
    door = props.build("door", "doorway", mats)
    door.location = (0, DEPTH, 0.3)
    door.scale = (DOOR_SCALE, DOOR_SCALE, DOOR_SCALE)
    w, h, _ = SIZES["doorway"]
    for k, (sw, sy) in enumerate(((w * DOOR_SCALE + 1.4, 1.3), (w * DOOR_SCALE + 2.2, 2.0))):
        deco.box((sw, sy, 0.15), (0, DEPTH - sy / 2, 0.3 - 0.15 * k - 0.075), mats.dark_stone, bevel=0.02)
    # Torches: a pair flanking the doorway, one on each pillar beside it, one on each side wall.
    spots = [(-1.75, DEPTH, 0.0), (1.75, DEPTH, 0.0), (-3.1, DEPTH - 0.6, 0.0), (3.1, DEPTH - 0.6, 0.0),
             (-WIDTH / 2, 0.2, math.pi / 2), (WIDTH / 2, 0.2, -math.pi / 2)]
    flames = []
    for n, (x, y, rot) in enumerate(spots):
        t = props.Builder(f"torch{n}", mats)
        props.torch(t)
        z = 2.3
        t.root.location = (x, y, z)
        t.root.rotation_euler[2] = rot
        off = Vector((0, -0.3, 0.5))
        c, s = math.cos(rot), math.sin(rot)
        flames.append((Vector((x + c * off.x - s * off.y, y + s * off.x + c * off.y, z + off.z)), n < 2))
    # Jars at the walls' feet.
    for n, (x, y, high) in enumerate(((-WIDTH / 2 + 0.9, DEPTH - 0.7, 0.75), (-WIDTH / 2 + 1.5, DEPTH - 0.5, 0.5),
                                      (WIDTH / 2 - 0.9, DEPTH - 0.7, 0.7), (WIDTH / 2 - 0.7, -0.4, 0.6))):
        j = props.Builder(f"jar{n}", mats)
        props.jar(j, high, handles=high > 0.6)
        j.root.location = (x, y, 0)
    # The hall is lit by its torches: the kit's fill at half, so its far corners fall dark.
    for light in lights.light_room(flames, WIDTH, HEIGHT, look):
        if light.name == "fill":
            light.data.energy *= 0.5
    cameras._camera("title", (0, -3.4, 1.7), (0, DEPTH, 2.1), 20.0)  # noqa: SLF001
    bpy.context.view_layer.update()


def _rounded(w, h, r, seg=6):
    """The outline of a rectangle with round corners, centred on the origin, counter-clockwise."""
    out = []
    for cx, cy, a0 in ((w / 2 - r, h / 2 - r, 0), (-w / 2 + r, h / 2 - r, 90), (-w / 2 + r, -h / 2 + r, 180),
                       (w / 2 - r, -h / 2 + r, 270)):
        for k in range(seg + 1):
            a = math.radians(a0 + 90 * k / seg)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def _slab(name, outer, inner, height, mat, bevel):
    """A flat solid `height` high over the outline `outer` (a ring when `inner` is given), its
    edges bevelled so they catch the light."""
    import bmesh
    import bpy
    mesh = bpy.data.meshes.new(name)
    bm = bmesh.new()

    def ring(points, z):
        return [bm.verts.new((x, y, z)) for x, y in points]

    n = len(outer)
    top, bottom = ring(outer, height), ring(outer, 0.0)
    for i in range(n):
        j = (i + 1) % n
        bm.faces.new((bottom[i], bottom[j], top[j], top[i]))
    if inner is None:
        bm.faces.new(top)
        bm.faces.new(list(reversed(bottom)))
    else:
        itop, ibottom = ring(inner, height), ring(inner, 0.0)
        for i in range(n):
            j = (i + 1) % n
            bm.faces.new((top[i], top[j], itop[j], itop[i]))
            bm.faces.new((bottom[j], bottom[i], ibottom[i], ibottom[j]))
            bm.faces.new((ibottom[j], ibottom[i], itop[i], itop[j]))
    bm.to_mesh(mesh)
    bm.free()
    for p in mesh.polygons:
        p.use_smooth = True
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.data.materials.append(mat)
    mod = obj.modifiers.new("bevel", "BEVEL")
    mod.width, mod.segments, mod.limit_method = bevel, 3, "ANGLE"
    return obj


def _board_wood():
    """Dark wood, its grain running along the panel: two browns mixed by stretched, twisted bands."""
    from render.materials import _principled, rgb
    m, p = _principled("board", rgb("#3A2E22"), 0.7)
    nt = m.node_tree
    coords = nt.nodes.new("ShaderNodeTexCoord")
    stretch = nt.nodes.new("ShaderNodeMapping")
    stretch.inputs["Scale"].default_value = (0.3, 5.0, 1.0)
    nt.links.new(coords.outputs["Object"], stretch.inputs["Vector"])
    grain = nt.nodes.new("ShaderNodeTexWave")
    grain.wave_type, grain.bands_direction = "BANDS", "Y"
    for k, v in (("Scale", 0.8), ("Distortion", 12.0), ("Detail", 6.0), ("Detail Scale", 1.5)):
        grain.inputs[k].default_value = v
    nt.links.new(stretch.outputs["Vector"], grain.inputs["Vector"])
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].color = rgb("#2A2016")
    ramp.color_ramp.elements[1].color = rgb("#44362A")
    nt.links.new(grain.outputs["Fac"], ramp.inputs["Fac"])
    nt.links.new(ramp.outputs["Color"], p.inputs["Base Color"])
    bump = nt.nodes.new("ShaderNodeBump")
    bump.inputs["Strength"].default_value = 0.08
    nt.links.new(grain.outputs["Fac"], bump.inputs["Height"])
    nt.links.new(bump.outputs["Normal"], p.inputs["Normal"])
    return m


def build_panel(size):
    """A panel's face seen straight on, one unit a hundred pixels: the board sunk in a gilt frame
    with round corners, a fine gilt line inside it, lit from the upper left as the rooms' torches
    light a plaque. Outside the corners the picture is clear."""
    import bpy

    from render.materials import _principled, rgb
    u = 0.01
    w, h = size[0] * u, size[1] * u
    corner, rim = 12 * u, 6 * u
    gilt, _ = _principled("gilt", rgb("#D8AE48"), 0.28, 1.0)

    def inset(d):
        return _rounded(w - 2 * d, h - 2 * d, max(corner - d, 2 * u))

    _slab("rim", _rounded(w, h, corner), inset(rim), 0.06, gilt, 0.015)
    _slab("board", inset(rim), None, 0.04, _board_wood(), 0.004)
    _slab("line", inset(rim + 6 * u), inset(rim + 8 * u), 0.043, gilt, 0.002)
    world = bpy.data.worlds.new("panel")
    bpy.context.scene.world = world
    world.use_nodes = True
    back = world.node_tree.nodes["Background"]
    back.inputs[0].default_value = (*rgb("#6A5036")[:3], 1.0)
    back.inputs[1].default_value = 0.45
    key = bpy.data.lights.new("key", "SUN")
    key.energy, key.angle = 1.8, math.radians(12)
    obj = bpy.data.objects.new("key", key)
    bpy.context.scene.collection.objects.link(obj)
    obj.rotation_euler = (math.radians(35), math.radians(-25), math.radians(20))
    glow = bpy.data.lights.new("glow", "POINT")
    glow.energy, glow.shadow_soft_size, glow.color = 25.0 * max(w, h), 1.0, rgb("#FFC880")[:3]
    obj = bpy.data.objects.new("glow", glow)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = (-w * 0.25, h * 0.3, 1.6)
    cam = bpy.data.cameras.new("panel")
    cam.type, cam.ortho_scale = "ORTHO", max(w, h)
    obj = bpy.data.objects.new("panel", cam)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = (0, 0, 5)
    bpy.context.scene.camera = obj
    bpy.context.view_layer.update()


def main():
    import bpy

    from render.render import settings
    args = sys.argv[sys.argv.index("--") + 1:]
    with open(args[0], encoding="utf-8") as f:
        job = json.load(f)
    for picture in job["pictures"]:
        t = time.monotonic()
        bpy.ops.wm.read_factory_settings(use_empty=True)
        settings(tuple(job["size"]), job["threads"], job["samples"])
        scene = bpy.context.scene
        scene.render.image_settings.file_format = "JPEG"
        scene.render.image_settings.quality = job["quality"]
        if picture.get("source"):
            # Scaled, not rendered: the room's pixels written again as they are, smaller.
            scene.view_settings.view_transform = "Standard"
            scene.view_settings.look = "None"
            image = bpy.data.images.load(picture["source"])
            image.scale(*MAP_SIZE)
            image.save_render(picture["out"], scene=scene)
        elif panel_size(picture["name"]):
            size = panel_size(picture["name"])
            scene.render.resolution_x, scene.render.resolution_y = size
            scene.render.film_transparent = True
            fmt = scene.render.image_settings
            fmt.file_format, fmt.color_mode = "WEBP", "RGBA"
            build_panel(size)
            scene.render.filepath = picture["out"]
            bpy.ops.render.render(write_still=True)
        else:
            build_title(level_art.ROOM_LOOKS[LOOK])
            scene.render.filepath = picture["out"]
            bpy.ops.render.render(write_still=True)
        print(f"picture {picture['name']} {time.monotonic() - t:.2f} {{}}", flush=True)


if __name__ == "__main__":
    main()
