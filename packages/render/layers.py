"""Where a prop lies in a view, and a state's layer cut out of a render: Eevee catches no shadow
on its own, so a layer is the patch of the view rendered again with the object in that state,
its shadow and light with it, cut out with a soft-edged mask a little larger than the object
(WebP with alpha).
Runs inside Blender."""
import bpy
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Vector


FEATHER = 10      # pixels over which a layer's edge fades out
# A layer is written as WebP with alpha at this quality: a twentieth of a PNG's bytes, and no
# difference to be seen over the background.
QUALITY = 85
MARGIN = 0.18     # of the object's size, round it, for its shadow and the light it throws


def projected(root, size):
    """The stage box (x, y, w, h, top-left origin, in pixels, clipped to the stage) of every mesh
    under `root` as the scene's camera sees it; None when none of it is in view."""
    scene = bpy.context.scene
    deps = bpy.context.evaluated_depsgraph_get()
    xs, ys = [], []
    for o in root.children_recursive:
        if o.type != "MESH":
            continue
        ev = o.evaluated_get(deps)
        for v in ev.data.vertices:
            p = world_to_camera_view(scene, scene.camera, ev.matrix_world @ v.co)
            if p.z > 0:
                xs.append(p.x * size[0])
                ys.append((1 - p.y) * size[1])
    if not xs:
        return None
    x0, x1 = max(0, min(xs)), min(size[0], max(xs))
    y0, y1 = max(0, min(ys)), min(size[1], max(ys))
    if x1 <= x0 or y1 <= y0:
        return None
    return [round(x0), round(y0), round(x1 - x0), round(y1 - y0)]


def own_share(root, box, size, grid=8):
    """The share of the box `box` (as `projected` gives it) over which the scene's camera sees
    `root`'s own meshes first: rays through a grid of its pixels, each asked what it meets."""
    scene = bpy.context.scene
    cam = scene.camera
    deps = bpy.context.evaluated_depsgraph_get()
    origin = cam.matrix_world.translation
    turn = cam.matrix_world.to_3x3()
    width_mm = cam.data.sensor_width
    hits = 0
    for i in range(grid):
        for j in range(grid):
            px = box[0] + (i + 0.5) * box[2] / grid
            py = box[1] + (j + 0.5) * box[3] / grid
            local = Vector(((px / size[0] - 0.5) * width_mm, (0.5 - py / size[1]) * width_mm * size[1] / size[0],
                            -cam.data.lens))
            hit, _, _, _, obj, _ = scene.ray_cast(deps, origin, (turn @ local).normalized())
            while hit and obj is not None and obj != root:
                obj = obj.parent
            hits += bool(hit and obj == root)
    return hits / (grid * grid)


def patch_box(box, size):
    """The box a layer of an object at `box` takes: the object and a margin round it for its
    shadow (more below it, where the shadow falls), within the stage."""
    x, y, w, h = box
    mx, my = w * MARGIN + FEATHER, h * MARGIN + FEATHER
    x0, y0 = max(0, int(x - mx)), max(0, int(y - my * 0.6))
    x1, y1 = min(size[0], int(x + w + mx + 0.5)), min(size[1], int(y + h + my * 1.4 + 0.5))
    return [x0, y0, x1 - x0, y1 - y0]


def edge(i, n):
    """How far in from the nearer edge pixel i of n lies, 0 to 1 over FEATHER pixels, smoothly."""
    t = min(1.0, min(i + 0.5, n - i - 0.5) / FEATHER)
    return t * t * (3 - 2 * t)


def cut(rendered, box, out):
    """Writes to `out` (WebP with alpha) the patch `box` of the render file `rendered`, masked."""
    img = bpy.data.images.load(rendered)
    full_w, full_h = img.size
    px = img.pixels[:]
    x, y, w, h = box
    xs = [edge(i, w) for i in range(w)]
    patch = []
    # Blender's rows run bottom up: the patch's last row first.
    for row in range(h - 1, -1, -1):
        src = ((full_h - 1 - (y + row)) * full_w + x) * 4
        line = list(px[src:src + 4 * w])
        ey = edge(row, h)
        line[3::4] = [ey * e for e in xs]
        patch += line
    layer = bpy.data.images.new("layer", w, h, alpha=True)
    layer.pixels.foreach_set(patch)
    scene = bpy.context.scene
    fmt = scene.render.image_settings
    fmt.file_format, fmt.color_mode, fmt.quality = "WEBP", "RGBA", QUALITY
    # The patch is the render's pixels as shown already: written as they are, not toned again.
    scene.view_settings.view_transform, scene.view_settings.look = "Standard", "None"
    layer.save_render(out, scene=scene)
    bpy.data.images.remove(layer)
    bpy.data.images.remove(img)

