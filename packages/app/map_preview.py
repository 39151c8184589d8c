#!/usr/bin/env python3
"""Writes the level map's preview (icon_clip2, frame N shows level N) into the map's package: level
N's room in miniature, in the look its generator gives its rooms (level_art.room_symbols with a
look of level_art.ROOM_LOOKS), furnished with a few props of its story (STORY). A level whose
rooms are the style's own stone (no generator, or no look) shows the style's hall. Everything
outside the preview's block is kept as it stands. A level the render kit draws
(render/levels.py) shows its first room as it plays, the room's committed background scaled down
by `./run art app` (render/hall.py), carried as a picture in the block. Run from the repository root:
    python3 packages/app/map_preview.py packages/app/map.pkg > new.pkg && mv new.pkg packages/app/map.pkg"""
import ast
import base64
import os
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import hall  # noqa: E402
from render.levels import LEVELS as RENDERED  # noqa: E402

LEVELS = 25
BEGIN = "# ---- The preview, written by packages/app/map_preview.py: regenerate it, do not edit it here."
END = "# ---- The preview ends."
PLAIN = "stone"
# The miniature: the 800 x 480 room at this scale inside the 260 x 160 frame, the level's number
# on a dark plate over its floor so it reads on every look.
SCALE = 0.3
ROOM_AT = (10, 8)
NUMBER = "x=10 y=112 w=240 h=40 size=24 colour=#F4E6C0 align=center bold noinput"
PLATE = "shape _ rect x=104 y=116 w=52 h=32 radius=8 fill=#2B2116 alpha=0.7 noinput"

# What tells each level's story, drawn on its room: ("prop", kind, x, y, k[, colour]) a
# level_art.room_prop, ("place", symbol, x, y, k) a symbol of the style, ("sign", sign, x, y, d) a
# sign of level_art.SIGN_MOTIFS, ("shelf", x, y, width) a level_art.room_shelf, ("chain", x, y,
# links) a chain hung from the ceiling; in the room's stage points. Where a level's generator
# furnishes its rooms with room_prop, these are its props, so the miniature shows them; the table
# stays the preview's own, so a level recomposing its scenes leaves the map as it is.
STORY = {
    # the temple's entrance halls: torches on the side walls, a jar in the corner
    1: [("place", "StTorch", 40, 44, 1.0), ("place", "StTorch", 676, 44, 1.0), ("prop", "jar", 24, 340, 1.0, "#9A6A2C")],
    # the sunken archive: a shelf of books, sea grass where the water came in
    2: [("shelf", 250, 150, 220), ("prop", "books", 262, 106, 1.3), ("prop", "books", 380, 106, 1.3),
        ("prop", "weed", 8, 372, 0.9), ("prop", "weed", 690, 366, 0.8)],
    # the cliff temple: vines down the side walls, a fern in a pot
    3: [("prop", "vine", 20, 40, 1.0), ("prop", "vine", 700, 40, 0.9), ("prop", "pot", 30, 320, 0.9)],
    # the halls of the sun: banners, jars and pots, sunlight falling in
    4: [("prop", "banner", 34, 44, 0.6, "#B23A3A"), ("prop", "banner", 668, 44, 0.6, "#B23A3A"),
        ("prop", "jar", 24, 330, 1.0), ("prop", "pot", 680, 330, 1.0), ("prop", "sunbeam", 150, 40, 1.3)],
    # the shrine of feathers: feathers hung on the side walls, a jar, a rug before the altar
    5: [("prop", "feather", 40, 50, 1.0), ("prop", "feather", 690, 50, 1.0, "#C9A04A"),
        ("prop", "jar", 20, 330, 1.0, "#6A5E78"), ("prop", "rug", 230, 350, 1.0, "#5A3A6A")],
    # the cave temple: crystals growing from the floor's corners and the wall
    6: [("prop", "crystal", 14, 330, 1.0), ("prop", "crystal", 660, 320, 0.8, "#D8C4F0"), ("prop", "crystal", 30, 60, 0.6)],
    # the sunken crypt: jars standing in the water
    7: [("prop", "jar", 60, 350, 1.4, "#5C6862"), ("prop", "jar", 690, 340, 1.2, "#5C6862")],
    # the frozen crypt: ice grown up from the floor
    8: [("prop", "crystal", 40, 330, 1.4, "#E8F6FF"), ("prop", "crystal", 660, 320, 1.1, "#E8F6FF")],
    # the sand temple: jars half in the drifts
    9: [("prop", "jar", 40, 380, 1.3, "#B0683A"), ("prop", "jar", 700, 370, 1.1, "#B0683A")],
    # the cave: pale crystals in the rock
    10: [("prop", "crystal", 40, 340, 1.3, "#F2D8A0"), ("prop", "crystal", 670, 330, 1.0, "#F2D8A0")],
    # the island's jungle temple: ferns in pots
    11: [("prop", "pot", 40, 340, 1.2), ("prop", "pot", 700, 330, 1.0)],
    # the sea temple: an anchor hung on the back wall
    12: [("place", "StIconAnchor", 330, 100, 3.5)],
    # the buried crypt: torches by a doorway, a ladder down
    13: [("place", "StDoorway", 330, 120, 1.0), ("place", "StTorch", 250, 130, 1.0),
         ("place", "StTorch", 520, 130, 1.0), ("place", "StIconLadder", 40, 200, 4.0)],
    # the mountain temple: blue banners, crystals of the mountain
    14: [("prop", "banner", 150, 60, 1.0, "#3C64B4"), ("prop", "banner", 600, 60, 1.0, "#3C64B4"),
         ("prop", "crystal", 40, 330, 1.4)],
    # the deep crypt: a shelf of skulls, jars at the wall's foot
    15: [("shelf", 250, 150, 300), ("place", "StIconSkull", 290, 110, 1.0), ("place", "StIconSkull", 380, 110, 1.0),
         ("place", "StIconSkull", 470, 110, 1.0), ("prop", "jar", 60, 340, 1.3, "#6A5A48"),
         ("prop", "jar", 680, 330, 1.1, "#6A5A48")],
    # the forest crypt: roots down the wall, mushrooms on the floor
    16: [("prop", "vine", 160, 44, 1.4), ("prop", "vine", 600, 44, 1.2), ("place", "StIconMushroom", 60, 360, 2.0),
         ("place", "StIconMushroom", 660, 380, 1.6)],
    # the forest crypt of statues
    17: [("place", "StIconStatue", 200, 150, 4.0), ("place", "StIconStatue", 460, 150, 4.0)],
    # the eye crypt: the eye carved over the back wall
    18: [("sign", "eye", 330, 90, 140), ("place", "StTorch", 200, 120, 1.0), ("place", "StTorch", 570, 120, 1.0)],
    # the sunken crypt of ten rooms: sea grass by the walls, a jar, a rug in the last vault
    19: [("prop", "weed", 40, 330, 1.0), ("prop", "jar", 700, 330, 1.0, "#5A7068"),
         ("prop", "rug", 230, 350, 1.0, "#2E4A4A")],
    # the vault gate between its pillars
    20: [("place", "StPillar", 250, 60, 0.75), ("place", "StPillar", 510, 60, 0.75),
         ("place", "StDoorway", 330, 100, 1.0)],
    # the clockwork crypt: great gears on the wall
    21: [("place", "StIconGear", 170, 90, 3.5), ("place", "StIconGear", 300, 160, 2.4),
         ("place", "StIconGear", 500, 80, 4.0)],
    # the chain halls: chains hung from the ceiling
    22: [("chain", 200, 44, 9), ("chain", 330, 44, 6), ("chain", 470, 44, 11), ("chain", 600, 44, 7)],
    # the vault of diamonds on their pedestals
    23: [("place", "StPedestal", 220, 230, 1.0), ("place", "StPedestal", 500, 230, 1.0),
         ("place", "StIconGem", 226, 150, 1.7), ("place", "StIconGem", 506, 150, 1.7),
         ("prop", "crystal", 40, 330, 1.2)],
    # the crypt of statues
    24: [("place", "StIconStatue", 150, 170, 4.0), ("place", "StIconStatue", 340, 150, 4.5),
         ("place", "StIconStatue", 530, 170, 4.0)],
    # the starlit sanctum: stars over the back wall
    25: [("place", "StIconStar", x, y, k) for x, y, k in
         ((160, 70, 1.2), (260, 120, 0.8), (360, 60, 1.5), (470, 110, 0.9), (560, 70, 1.3), (420, 180, 0.7),
          (200, 200, 0.7), (600, 190, 0.8))],
}


# The level_art calls that name a level's look, and where in each the look stands.
LOOK_ARGUMENT = {"room_symbols": 1, "setting_head": 3}


def look_of(n):
    """The look level n's generator gives its rooms (its first level_art.room_symbols, or the
    setting_head that writes it; a rendered level's setting, packages/render/levels.py), PLAIN for
    a level with no generator or none."""
    if n in RENDERED:
        return RENDERED[n]["setting"]
    path = os.path.join("packages", f"level{n:02d}", "generate.py")
    if not os.path.exists(path):
        return PLAIN
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), path)
    calls = sorted((node for node in ast.walk(tree) if isinstance(node, ast.Call)
                    and isinstance(node.func, ast.Attribute) and node.func.attr in LOOK_ARGUMENT
                    and isinstance(node.func.value, ast.Name) and node.func.value.id == "level_art"),
                   key=lambda c: (c.lineno, c.col_offset))
    return ast.literal_eval(calls[0].args[LOOK_ARGUMENT[calls[0].func.attr]]) if calls else PLAIN


def room_name(look):
    return "MapRoom" + look.capitalize()


def furnish(w, item):
    """One prop of STORY in a level's miniature room."""
    kind, *a = item
    if kind == "prop":
        name, x, y, k, colour = (a + [None])[:5]
        level_art.room_prop(w, name, x, y, k, indent="  ", colour=colour)
    elif kind == "place":
        sym, x, y, k = a
        w(f"  place _ {sym} x={x} y={y} sx={k} sy={k} noinput")
    elif kind == "sign":
        level_art.room_sign(w, a[0], a[1], a[2], a[3], "  ")
    elif kind == "shelf":
        level_art.room_shelf(w, *a, indent="  ")
    elif kind == "chain":
        x, y, links = a
        for i in range(links):
            w(f"  shape _ ellipse x={x + (3 if i % 2 else 0)} y={y + 18 * i} w={14 if i % 2 else 20} h=22 "
              "fill=#000000 alpha=0 line=#9AA0A8 linewidth=4 noinput")
    else:
        raise ValueError(f"no story prop {kind}")


def map_picture(n):
    return "MapRender" + str(n)


def preview(w):
    looks = {n: look_of(n) for n in range(1, LEVELS + 1)}
    w(BEGIN)
    w("# Each look's room, as its levels' generators draw it.")
    for look in sorted({look for n, look in looks.items() if n not in RENDERED} - {PLAIN}):
        level_art.room_symbol(w, room_name(look), level_art.ROOM_LOOKS[look])
    w("# Each level's room: its look (the style's hall for the style's stone) and its props; a rendered")
    w("# level's first room as it plays, its background scaled down to the size the preview shows it.")
    for n, look in looks.items():
        # A window on the stage: a look's floor lines run past the stage's edge, where the game's
        # stage cuts them and the miniature would not.
        w(f"symbol MapLevelRoom{n} autoplay=no mask shape=rect w=800 h=480 alpha=0")
        if n in RENDERED:
            w(f"  shape _ picture picture={map_picture(n)} x=0 y=0 w=800 h=480 noinput")
            continue
        w(f"  place _ {'StHall' if look == PLAIN else room_name(look)} x=0 y=0 noinput")
        for item in STORY[n]:
            furnish(w, item)
    w("symbol MapPreviewInner autoplay=no shape=rect w=10 h=10 alpha=0")
    w("  place mcLock MapLock x=150 y=10 hidden")
    w("symbol MapPreview frames=25 autoplay=no shape=rect w=260 h=160 radius=12 fill=#3A2E22 shade=#241B12 "
      "line=#C9A04A linewidth=2")
    x, y = ROOM_AT
    for n in looks:
        w(f"  place _ MapLevelRoom{n} x={x} y={y} sx={SCALE} sy={SCALE} noinput on={n}")
    w(f"  {PLATE}")
    for n in looks:
        w(f'  text _ {NUMBER} on={n} "{n}"')
    w("  place mc MapPreviewInner x=0 y=0")
    for n in sorted(RENDERED):
        with open(os.path.join(hall.art_dir("."), hall.PICTURES[hall.map_picture(n)]), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        w(f"picture {map_picture(n)} jpeg")
        for i in range(0, len(data), 76):
            w("  " + data[i:i + 76])
    w(END)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")
    if BEGIN not in lines or END not in lines:
        print(f"{argv[1]}: no preview block (the lines {BEGIN!r} ... {END!r})", file=sys.stderr)
        return 1
    begin, end = lines.index(BEGIN), lines.index(END)
    out = []
    preview(out.append)
    sys.stdout.write("\n".join(lines[:begin] + out + lines[end + 1:]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
