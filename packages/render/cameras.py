"""The cameras of a room: the scene's, from the room's open side looking at the middle of its back
wall, and a close-up's, in the same room, looking square at one object from near enough that it
fills the view's middle. Runs inside Blender."""
import bpy
from mathutils import Vector

from render import plan, rooms

LENS = 20.0       # the scene's lens (mm, on a 36 mm wide sensor)
CLOSE_LENS = 35.0
# A close-up's object fills this much of the view's height (what the engine draws over it stands
# in that middle, the way back and hint below).
CLOSE_FILL = 0.62


def _camera(name, at, target, lens):
    data = bpy.data.cameras.new(name)
    data.lens = lens
    data.sensor_width = 36.0
    data.sensor_fit = "HORIZONTAL"
    o = bpy.data.objects.new(name, data)
    o.location = at
    direction = Vector(target) - Vector(at)
    o.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(o)
    bpy.context.scene.camera = o
    return o


def scene_camera(room):
    return _camera("scene", (0, plan.CAMERA_Y, plan.CAMERA_Z), (0, rooms.DEPTH, 1.75), LENS)


def closeup_camera_on(points, aspect):
    """A camera square to the box round `points` (an object's, whatever its state), far enough
    back that it fills CLOSE_FILL of the view's height or 0.7 of its width, a little above its
    middle looking slightly down."""
    lo = Vector(map(min, *points))
    hi = Vector(map(max, *points))
    mid = (lo + hi) / 2
    size = hi - lo
    half_h = 36.0 / aspect / 2 / CLOSE_LENS
    half_w = 36.0 / 2 / CLOSE_LENS
    d = max(size.z / CLOSE_FILL / 2 / half_h, size.x / 0.7 / 2 / half_w) + size.y / 2
    at = (mid.x, lo.y - d, mid.z + 0.12 * d)
    return _camera("closeup", at, (mid.x, mid.y, mid.z + 0.04 * d), CLOSE_LENS)

