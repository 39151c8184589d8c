"""The shell's own pictures: the title's hall of the temple, in the style's stone ("stone" of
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


# The shell's pictures: {name: the file it lands in under packages/app/art/}.
PICTURES = {"title": "title.jpg", **{map_picture(n): f"{map_picture(n)}.jpg" for n in sorted(LEVELS)}}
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


def source(name, root=ROOT):
    """The committed background a map picture is scaled from; None for the title."""
    for n in LEVELS:
        if name == map_picture(n):
            return os.path.join(root, "packages", f"level{n:02d}", "art", f"{FIRST_ROOM}.jpg")
    return None


def inputs(name, kit, root=ROOT):
    """The hash of everything the shell's picture `name` comes from: the title's the kit and the
    look, a map picture's its room's background, its size and this file."""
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
        else:
            build_title(level_art.ROOM_LOOKS[LOOK])
            scene.render.filepath = picture["out"]
            bpy.ops.render.render(write_still=True)
        print(f"picture {picture['name']} {time.monotonic() - t:.2f} {{}}", flush=True)


if __name__ == "__main__":
    main()
