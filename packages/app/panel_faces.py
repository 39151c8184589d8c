#!/usr/bin/env python3
"""Writes the package of the shell's panel faces: each size's face rendered by `./run art app`
(packages/app/art/panelWxH.webp, render/hall.py) as the picture PanelWxH, which the panels of the
shell's packages show at that size. Run from the repository root:
    python3 packages/app/panel_faces.py > packages/app/panels.pkg"""
import base64
import os
import sys

sys.path.insert(0, "packages")
from render import hall  # noqa: E402


def face(size):
    return f"Panel{size[0]}x{size[1]}"


def main():
    out = ["# The faces of the shell's panels, a wooden board in a gilt frame for each size a panel",
           "# has, rendered by the kit (./run art app); written by packages/app/panel_faces.py:",
           "# regenerate it, do not edit it here. A panel shows one as its face:",
           "#   symbol NAME ... shape=picture picture=Panel420x300 w=420 h=300",
           "package VelloranPanels"]
    for size in hall.PANELS:
        with open(os.path.join(hall.art_dir("."), hall.PICTURES[hall.panel_picture(size)]), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        out += ["", f"picture {face(size)} webp"]
        out += ["  " + data[i:i + 76] for i in range(0, len(data), 76)]
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
