"""A room's light: each torch's flame a warm point light (those on the back wall casting soft
shadows), a dim cool fill
from the open side so nothing falls to black, and a dark world. Runs inside Blender."""
import bpy

from render.materials import rgb


def _light(name, kind, at, energy, colour, size):
    data = bpy.data.lights.new(name, kind)
    data.energy = energy
    data.color = colour[:3]
    data.shadow_soft_size = size
    data.use_shadow = True
    o = bpy.data.objects.new(name, data)
    o.location = at
    bpy.context.scene.collection.objects.link(o)
    return o


def light_room(flames, width, height, look):
    """Lights the room: `flames` are [(where, casts a shadow)]."""
    out = []
    for k, (at, shadow) in enumerate(flames):
        out.append(_light(f"flame{k}", "POINT", at, 240.0, (1.0, 0.62, 0.3), 0.12))
        out[-1].data.use_shadow = shadow
    fill = _light("fill", "AREA", (0, -4.0, height - 0.6), 420.0, (0.75, 0.85, 1.0), 4.0)
    fill.data.size = width * 0.8
    fill.rotation_euler = (1.25, 0, 0)
    fill.data.use_shadow = False
    out.append(fill)
    world = bpy.context.scene.world or bpy.data.worlds.new("world")
    bpy.context.scene.world = world
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = rgb(look["ceiling"], 0.3)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.6
    return out
