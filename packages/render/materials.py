"""Materials of a setting, from the level's look (level_art.ROOM_LOOKS: the same colours the flat
kit draws with): walls in blocks, planks or slabs, the floor, trim metal, wood, parchment, flame.
Runs inside Blender."""
import bpy


def rgb(hex_colour, scale=1.0):
    """A #RRGGBB colour as linear RGBA (Blender's colours are linear, the look's are sRGB)."""
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    h = hex_colour.lstrip("#")
    return tuple(min(1.0, lin(int(h[i:i + 2], 16)) * scale) for i in (0, 2, 4)) + (1.0,)


def _principled(name, colour, rough=0.8, metal=0.0, emit=None, strength=0.0, alpha=1.0):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    p = m.node_tree.nodes["Principled BSDF"]
    p.inputs["Base Color"].default_value = colour
    p.inputs["Roughness"].default_value = rough
    p.inputs["Metallic"].default_value = metal
    if emit:
        p.inputs["Emission"].default_value = emit
        p.inputs["Emission Strength"].default_value = strength
    return m, p


def _noisy(m, p, dark, scale=6.0, detail=6.0):
    """Mottles the base colour between itself and `dark`, and roughens the bump by the same noise."""
    nt = m.node_tree
    tex = nt.nodes.new("ShaderNodeTexNoise")
    tex.inputs["Scale"].default_value = scale
    tex.inputs["Detail"].default_value = detail
    mix = nt.nodes.new("ShaderNodeMixRGB")
    mix.inputs["Color1"].default_value = dark
    mix.inputs["Color2"].default_value = p.inputs["Base Color"].default_value
    nt.links.new(tex.outputs["Fac"], mix.inputs["Fac"])
    _bump(nt, p, tex.outputs["Fac"], 0.25)
    return mix


def _bump(nt, p, height, strength):
    """Bumps the surface of `p` by `height` (a node output)."""
    bump = nt.nodes.new("ShaderNodeBump")
    bump.inputs["Strength"].default_value = strength
    nt.links.new(height, bump.inputs["Height"])
    nt.links.new(bump.outputs["Normal"], p.inputs["Normal"])


def masonry(name, light, dark, joint, kind, scale=1.0, extent=(1.0, 1.0)):
    """A wall or floor of `kind` (blocks, planks, slabs, tiles): courses of the look's colours
    with mortar between, mottled and bumped; `extent` is the surface's size in metres, so that a
    course is as high on every wall."""
    m, p = _principled(name, rgb(light), rough=0.85)
    nt = m.node_tree
    mottled = _noisy(m, p, rgb(dark), scale=4.0 * scale)
    brick = nt.nodes.new("ShaderNodeTexBrick")
    coord = nt.nodes.new("ShaderNodeTexCoord")
    mapping = nt.nodes.new("ShaderNodeMapping")
    mapping.inputs["Scale"].default_value = (extent[0], extent[1], 1.0)
    nt.links.new(coord.outputs["UV"], mapping.inputs["Vector"])
    nt.links.new(mapping.outputs["Vector"], brick.inputs["Vector"])
    sizes = {"blocks": (0.9, 0.45, 0.5), "planks": (2.2, 0.28, 0.5), "slabs": (1.2, 0.8, 0.5),
             "tiles": (0.6, 0.6, 0.0), "sand": (1.6, 1.0, 0.5), "water": (1.2, 0.8, 0.5)}
    w, h, offset = sizes.get(kind, sizes["blocks"])
    brick.inputs["Brick Width"].default_value = w * scale
    brick.inputs["Row Height"].default_value = h * scale
    brick.inputs["Mortar Size"].default_value = 0.025 * scale
    brick.inputs["Scale"].default_value = 1.0
    brick.offset = offset
    nt.links.new(mottled.outputs["Color"], brick.inputs["Color1"])
    shade = nt.nodes.new("ShaderNodeMixRGB")
    shade.inputs["Fac"].default_value = 0.35
    shade.inputs["Color2"].default_value = rgb(dark)
    nt.links.new(mottled.outputs["Color"], shade.inputs["Color1"])
    nt.links.new(shade.outputs["Color"], brick.inputs["Color2"])
    brick.inputs["Mortar"].default_value = rgb(joint)
    nt.links.new(brick.outputs["Color"], p.inputs["Base Color"])
    # The mortar sinks: the brick's factor bumps the joints in.
    _bump(nt, p, brick.outputs["Fac"], 0.6)
    return m


class Materials:
    """The materials one room is built with, named by use, in its setting's colours."""

    def __init__(self, look, variant=0, width=10.0, height=4.0, depth=12.0):
        self.look = look
        floors = look["floors"]
        walls = look["walls"]
        # Rooms of one level are told apart by their walls: the second room lays its courses
        # larger, the third turns them to slabs.
        if variant % 3 == 2 and walls != "slabs":
            walls = "slabs"
        self.wall = masonry("wall", look["wall"], look["wall_dark"], look["joint"], walls, 1.0 + 0.25 * (variant % 2),
                            (width, height))
        self.side = masonry("side", look["side"], look["side_dark"], look["joint"], walls, 1.0, (depth, height))
        self.floor = masonry("floor", look["floor"], look["floor_dark"], look["joint"],
                             "slabs" if floors == "water" else floors, 1.0, (width, depth))
        self.ceiling, _ = _principled("ceiling", rgb(look["ceiling"]), 0.95)
        self.trim, _ = _principled("trim", rgb(look["trim"]), 0.35, 0.9)
        self.stone = masonry("stone", look["wall"], look["side_dark"], look["joint"], "slabs", 0.6)
        self.dark_stone, _ = _principled("dark_stone", rgb(look["side_dark"]), 0.9)
        self.hollow, _ = _principled("hollow", rgb("#15110D"), 1.0)
        self.wood, p = _principled("wood", rgb("#7A4C28"), 0.7)
        _noisy(self.wood, p, rgb("#4A2E18"), scale=18.0)
        self.dark_wood, _ = _principled("dark_wood", rgb("#4A2E18"), 0.8)
        self.iron, _ = _principled("iron", rgb("#5A5A5E"), 0.45, 1.0)
        self.rust, _ = _principled("rust", rgb("#9A4E1A"), 0.9, 0.3)
        self.bronze, _ = _principled("bronze", rgb("#9A6A2C"), 0.35, 1.0)
        self.gold, _ = _principled("gold", rgb("#D8AE48"), 0.3, 1.0)
        self.ruby, _ = _principled("ruby", rgb("#B23A3A"), 0.3)
        self.parchment, _ = _principled("parchment", rgb("#E9DCB5"), 0.9)
        self.rope, _ = _principled("rope", rgb("#C8B888"), 0.95)
        self.weed, _ = _principled("weed", rgb("#2E6A4A"), 0.6)
        self.flame, _ = _principled("flame", rgb("#F2A33A"), 0.5, emit=rgb("#FFB040"), strength=12.0)
        self.glow, _ = _principled("glow", rgb("#000000"), 1.0, emit=rgb("#F2A33A"), strength=1.5)
        self.water = None
        if floors == "water" or look.get("props") == "water":
            self.water, p = _principled("water", rgb("#1E3A40"), 0.12)
            p.inputs["Alpha"].default_value = 0.55
            self.water.blend_method = "BLEND"
