#!/usr/bin/env python3
"""Writes the title's package: the hall rendered by `./run art app` (packages/app/art/title.jpg,
render/hall.py) as a picture, and the symbol the title stands it in. Run from the repository root:
    python3 packages/app/title_hall.py > packages/app/title.pkg"""
import base64
import os
import sys

sys.path.insert(0, "packages")
from render import hall  # noqa: E402


def main():
    with open(os.path.join(hall.art_dir("."), hall.PICTURES["title"]), "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    out = ["# The title's hall of the temple, rendered by the kit (./run art app); written by",
           "# packages/app/title_hall.py: regenerate it, do not edit it here.",
           "package VelloranTitle",
           "",
           "symbol TitleHall autoplay=no shape=picture picture=TitleHall w=800 h=480",
           "",
           "picture TitleHall jpeg"]
    out += ["  " + data[i:i + 76] for i in range(0, len(data), 76)]
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
