"""Renders a list of pictures in Blender (Eevee): `blender -b -P render.py -- JOBS.json`, as
`./run art` calls it. Each picture is its room built afresh with its objects in the picture's
states, seen by the scene's camera or by the close-up camera of one object; a background is
written whole (JPEG), a layer as the patch of its object cut out (PNG with alpha). For each
picture one line "picture NAME SECONDS JSON" on stdout says how long it took and where everything
lies in it: each object's and way's box on a background, the patch's box on a layer."""
import json
import os
import sys
import time

import bpy
from mathutils import Vector

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from render import cameras, layers, props, rooms  # noqa: E402


def settings(size, threads, samples):
    scene = bpy.context.scene
    r = scene.render
    r.engine = "BLENDER_EEVEE"
    r.resolution_x, r.resolution_y = size
    r.resolution_percentage = 100
    r.threads_mode = "FIXED"
    r.threads = threads
    r.film_transparent = False
    # No date, time or render time written into the file: the same scene renders to the same
    # bytes, so a render again changes a package only where its pixels change.
    for flag in dir(r):
        if flag.startswith("use_stamp"):
            setattr(r, flag, False)
    e = scene.eevee
    e.taa_render_samples = samples
    e.use_soft_shadows = True
    e.shadow_cube_size = "512"
    e.shadow_cascade_size = "1024"
    e.use_gtao = True
    e.gtao_distance = 0.6
    e.use_ssr = True
    e.use_bloom = True
    e.bloom_intensity = 0.04
    scene.view_settings.view_transform = "Filmic"
    scene.view_settings.look = "Medium High Contrast"


def nominal(root, kind):
    """The box a prop takes by its size (whatever its state): the corners a close-up frames and a
    layer's patch covers at least."""
    w, h, z0 = props.SIZES[kind]
    k = root.scale[0]
    x, y, z = root.location
    return [Vector((x + sx * w * k / 2, y - sy * 0.6 * k, z + (z0 + sz * h) * k))
            for sx in (-1, 1) for sy in (0, 1) for sz in (0, 1)]


def frame(points, size):
    from bpy_extras.object_utils import world_to_camera_view
    scene = bpy.context.scene
    ps = [world_to_camera_view(scene, scene.camera, p) for p in points]
    xs = [p.x * size[0] for p in ps]
    ys = [(1 - p.y) * size[1] for p in ps]
    return [min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)]


def union(a, b, size):
    x0, y0 = max(0, min(a[0], b[0])), max(0, min(a[1], b[1]))
    x1 = min(size[0], max(a[0] + a[2], b[0] + b[2]))
    y1 = min(size[1], max(a[1] + a[3], b[1] + b[3]))
    return [x0, y0, x1 - x0, y1 - y0]


def one(job, picture, tmp):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    size = tuple(job["size"])
    settings(size, job["threads"], job["samples"])
    room = picture["room_plan"]
    t = time.monotonic()
    roots, _ = rooms.build(room, job["look"], picture["state"], job.get("setting", "sunken"))
    bpy.context.view_layer.update()
    print(f"built {picture['name']} in {time.monotonic() - t:.2f} s", file=sys.stderr, flush=True)
    kinds = {o["name"]: o["prop"] for o in room["objects"]}
    if picture["view"] == room["name"]:
        cameras.scene_camera(room)
    else:
        root = roots[picture["view"]]
        cameras.closeup_camera_on(nominal(root, kinds[picture["view"]]), size[0] / size[1])
    bpy.context.view_layer.update()
    scene = bpy.context.scene
    info = {}
    if picture["kind"] == "background":
        scene.render.image_settings.file_format = "JPEG"
        scene.render.image_settings.quality = job["quality"]
        scene.render.filepath = picture["out"]
        bpy.ops.render.render(write_still=True)
        info["places"] = {name: layers.projected(r, size) for name, r in sorted(roots.items())}
        info["own"] = {name: round(layers.own_share(r, box, size), 3) for name, r in sorted(roots.items())
                       for box in [info["places"][name]] if box}
    else:
        name = picture["object"]
        root = roots[name]
        box = layers.projected(root, size) or [0, 0, 0, 0]
        box = union(box, frame(nominal(root, kinds[name]), size), size)
        patch = layers.patch_box(box, size)
        scene.render.image_settings.file_format = "PNG"
        scene.render.image_settings.color_mode = "RGB"
        scene.render.filepath = tmp
        if job.get("crop", True):
            # Only the patch is rendered: the camera's frame narrowed and shifted onto it, at the
            # same size a pixel, so a layer costs its patch's share of a frame.
            cam = scene.camera.data
            cam.sensor_width *= patch[2] / size[0]
            cam.shift_x = (patch[0] + patch[2] / 2 - size[0] / 2) / patch[2]
            cam.shift_y = (size[1] / 2 - patch[1] - patch[3] / 2) / patch[2]
            scene.render.resolution_x, scene.render.resolution_y = patch[2], patch[3]
            bpy.ops.render.render(write_still=True)
            layers.cut(tmp, [0, 0, patch[2], patch[3]], picture["out"])
        else:
            bpy.ops.render.render(write_still=True)
            layers.cut(tmp, patch, picture["out"])
        info["at"] = patch[:2]
        info["size"] = patch[2:]
    return info


def main():
    args = sys.argv[sys.argv.index("--") + 1:]
    with open(args[0], encoding="utf-8") as f:
        job = json.load(f)
    tmp = os.path.join(os.path.dirname(os.path.abspath(args[0])), "frame.png")
    for picture in job["pictures"]:
        t = time.monotonic()
        info = one(job, picture, tmp)
        print(f"picture {picture['name']} {time.monotonic() - t:.2f} {json.dumps(info, sort_keys=True)}", flush=True)


if __name__ == "__main__":
    main()
