#!/usr/bin/env python3
"""Writes the level map's preview (icon_clip2, frame N shows level N) into the map's package: each
level's first room as it plays, the room's committed background scaled down by `./run art app`
(render/hall.py), carried as a picture in the block. Everything outside the preview's block is
kept as it stands. Run from the repository root:
    python3 packages/app/map_preview.py packages/app/map.pkg > new.pkg && mv new.pkg packages/app/map.pkg"""
import base64
import os
import sys

sys.path.insert(0, "packages")
from render import hall  # noqa: E402
from render.levels import LEVELS as RENDERED  # noqa: E402

LEVELS = 25
BEGIN = "# ---- The preview, written by packages/app/map_preview.py: regenerate it, do not edit it here."
END = "# ---- The preview ends."
# The miniature: the 800 x 480 room at this scale inside the 260 x 160 frame, the level's number
# on a dark plate over its floor so it reads on every look.
SCALE = 0.3
ROOM_AT = (10, 8)
NUMBER = "x=10 y=112 w=240 h=40 size=24 colour=#F4E6C0 align=center bold noinput"
PLATE = "shape _ rect x=104 y=116 w=52 h=32 radius=8 fill=#2B2116 alpha=0.7 noinput"

def map_picture(n):
    return "MapRender" + str(n)


def preview(w):
    missing = [n for n in range(1, LEVELS + 1) if n not in RENDERED]
    if missing:
        raise SystemExit(f"map_preview: no rendered room for levels {missing}")
    w(BEGIN)
    w("# Each level's first room as it plays, its background scaled down to the size the preview shows it.")
    for n in range(1, LEVELS + 1):
        # A window on the stage: the miniature is cut to the stage as the game's stage cuts its room.
        w(f"symbol MapLevelRoom{n} autoplay=no mask shape=rect w=800 h=480 alpha=0")
        w(f"  shape _ picture picture={map_picture(n)} x=0 y=0 w=800 h=480 noinput")
    w("symbol MapPreviewInner autoplay=no shape=rect w=10 h=10 alpha=0")
    w("  place mcLock MapLock x=150 y=10 hidden")
    # Its frame is the shell's panel face of its size (packages/app/panels.pkg).
    w("symbol MapPreview frames=25 autoplay=no shape=picture picture=Panel260x160 w=260 h=160")
    x, y = ROOM_AT
    for n in range(1, LEVELS + 1):
        w(f"  place _ MapLevelRoom{n} x={x} y={y} sx={SCALE} sy={SCALE} noinput on={n}")
    w(f"  {PLATE}")
    for n in range(1, LEVELS + 1):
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
