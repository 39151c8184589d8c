#!/usr/bin/env python3
"""Holds the code locks a room shows on a chest to the chest's front as the room's camera sees it:
every wheel of a chest's room copy stands within its front, between its foot and its lid. The room
sees a chest aslant, so its box holds the side beside the front too, and wheels laid in the
close-up's units on that box stood over the side and the floor under the lock. A package with one
such copy's wheels laid in the close-up's units fails.

    check_room_wheels.py REPO LEVELSPEC"""
import json
import re
import subprocess
import sys
from pathlib import Path

import art_kit_check

# The levels whose rooms' chests draw their wheels where the room's camera shows them.
LEVELS = (6,)
PLACE = re.compile(r"    place (puz\d+) (Puz(\d+)Copy) x=(\S+) y=(\S+) sx=(\S+) ")
WHEEL = re.compile(r"  place q\d+ Wheel x=(\S+) y=(\S+) sx=(\S+) sy=\S+ (.*)$")


def described(level_art, spec, art):
    """The kit's clips of a level read with its description `spec` and manifest `art`."""
    from render import plan
    rooms = plan.level_plan(spec)
    props = {o["name"]: o["prop"] for room in rooms for o in room["objects"]}
    clips = level_art.RenderedClips(lambda *_: None, art, props)
    clips.described(level_art.Spec(spec))
    return clips


def strays(level_art, clips, lines):
    """[(scene, close-up, wheel's stage box, the chest's front there)] of every wheel of a chest's
    room copy among a package's `lines` standing past the chest's front in its room."""
    from render import plan
    body = {}
    sym = None
    for line in lines:
        if line.startswith("symbol "):
            sym = line.split()[1]
        elif sym and line.startswith("  "):
            body.setdefault(sym, []).append(line)
    out, frame = [], None
    for line in lines:
        if line.startswith("  frame "):
            frame = line.split()[1]
        got = PLACE.match(line)
        if not got or not frame or not frame.startswith("main"):
            continue
        n = int(got.group(3))
        if clips.props.get(f"zoom{n}") != "chest" or f"zoom{n}" not in clips.layouts.get(frame, {}):
            continue
        x, y, k = (float(got.group(i)) for i in (4, 5, 6))
        w, h, _ = plan.SIZES["chest"]
        front = clips.FRONT_AT["chest"]
        (l, t), (r, b) = (clips.scene_point(n, frame, sx, z, front) for sx, z in ((-w / 2, h * 0.62), (w / 2, 0.0)))
        for wheel in body.get(got.group(2), []):
            at = WHEEL.match(wheel)
            if not at or " hidden" in at.group(4):
                continue
            wx, wy, ws = (float(v) for v in at.groups()[:3])
            box = (x + wx * k, y + wy * k, 30 * ws * k, 44 * ws * k)
            if box[0] < l - 1 or box[1] < t - 1 or box[0] + box[2] > r + 1 or box[1] + box[3] > b + 1:
                out.append((frame, n, [round(v, 1) for v in box], [round(v, 1) for v in (l, t, r, b)]))
    return out


def checks(level_art, check, tool):
    repo = Path(level_art.__file__).resolve().parents[1]
    for n in LEVELS:
        run = subprocess.run([tool, str(n)], capture_output=True, text=True)
        if run.returncode != 0:
            check(f"level {n}: the description tool fails", False)
            continue
        art = level_art.render_manifest(n, str(repo))
        clips = described(level_art, json.loads(run.stdout), art)
        lines = (repo / "packages" / f"level{n:02d}" / f"Cryptwork{n}.pkg").read_text(encoding="utf-8").split("\n")
        got = strays(level_art, clips, lines)
        for scene, z, box, front in got:
            check(f"level {n}: {scene}'s copy of zoom{z}'s chest has a wheel at {box}, past its front {front}", False)
        # The check sees a copy laid in the close-up's units: each chest's room copy given the
        # wheels its close-up's clip lays.
        check(f"level {n}: a chest's room copy whose wheels lie as up close is found",
              bool(strays(level_art, clips, as_up_close(lines))))


def as_up_close(lines):
    """A package's `lines` with each room copy's wheels (Puz<N>Copy) as its close-up's clip Puz<N>
    lays them."""
    own, out, sym = {}, [], None
    for line in lines:
        if line.startswith("symbol "):
            sym = line.split()[1]
        elif sym and WHEEL.match(line) and re.fullmatch(r"Puz\d+", sym):
            own.setdefault(sym, []).append(line)
    for line in lines:
        if line.startswith("symbol "):
            sym, k = line.split()[1], 0
        elif sym and WHEEL.match(line) and sym.endswith("Copy") and sym[:-4] in own and k < len(own[sym[:-4]]):
            line, k = own[sym[:-4]][k], k + 1
        out.append(line)
    return out


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_room_wheels", checks, extra=1))
