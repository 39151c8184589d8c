"""The manifest committed beside a level's renders: for each picture the hash of its inputs (the
description rows it comes from, the kit's version and files, Blender's version) and of the picture
itself; the level's own row of render/levels.py counts among its inputs, the other levels' rows
do not. `stale` compares it with the description and the kit as they are now, without Blender."""
import hashlib
import json
import os

from render import BLENDER_VERSION, KIT_FILES, KIT_VERSION, plan
from render.levels import LEVELS

KIT_DIR = os.path.dirname(os.path.abspath(__file__))
NAME = "manifest.json"


def art_dir(root, level):
    return os.path.join(root, "packages", f"level{level:02d}", "art")


def sha(data):
    return hashlib.sha256(data).hexdigest()


def kit_files(kit_dir=KIT_DIR):
    out = {}
    for f in KIT_FILES:
        with open(os.path.join(kit_dir, f), "rb") as fh:
            out[f] = sha(fh.read())
    return out


def inputs(d, name, picture, kit):
    """The hash of everything picture `name` is rendered from."""
    what = dict(kit=KIT_VERSION, blender=BLENDER_VERSION, kitFiles=kit, name=name, level=level_row(d),
                picture={k: picture[k] for k in ("kind", "view", "room", "state")},
                rows=plan.row_values(d, picture["rows"], picture["room"]))
    return sha(json.dumps(what, sort_keys=True, ensure_ascii=False).encode("utf-8"))


def level_row(d):
    """The level's own row of render/levels.py (its setting, props and ways), as JSON sees it."""
    return json.loads(json.dumps(LEVELS[d["level"]], sort_keys=True))


def read(directory):
    path = os.path.join(directory, NAME)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write(directory, manifest):
    with open(os.path.join(directory, NAME), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1, sort_keys=True, ensure_ascii=False)
        f.write("\n")


def stale(d, directory, kit_dir=KIT_DIR):
    """[(picture, why)] of every picture of the level's plan whose render is missing or does not
    come from its inputs as they are now, and of every picture the manifest keeps that the plan no
    longer has."""
    manifest = read(directory) or {"pictures": {}}
    kit = kit_files(kit_dir)
    have = manifest["pictures"]
    out = []
    want = plan.pictures(d)
    for name, picture in want.items():
        entry = have.get(name)
        path = os.path.join(directory, picture["file"])
        if entry is None:
            out.append((name, "never rendered"))
        elif entry["inputs"] != inputs(d, name, picture, kit):
            out.append((name, "its inputs changed: " + changed(d, picture, entry, kit)))
        elif not os.path.exists(path):
            out.append((name, f"{picture['file']} is missing"))
        else:
            with open(path, "rb") as f:
                if sha(f.read()) != entry["picture"]:
                    out.append((name, f"{picture['file']} is not the picture rendered"))
    out += [(name, "no longer in the level") for name in sorted(set(have) - set(want))]
    return out


def changed(d, picture, entry, kit):
    """What of a picture's inputs differs from those its manifest entry records."""
    said = []
    if entry.get("kit") != KIT_VERSION:
        said.append("the kit's version")
    if entry.get("blender") != BLENDER_VERSION:
        said.append("Blender's version")
    said += [f"kit file {f}" for f in sorted(kit) if entry.get("kitFiles", {}).get(f) != kit[f]]
    if entry.get("level") != row_sha(level_row(d)):
        said.append(f"level {d['level']}'s row of render/levels.py")
    rows = plan.row_values(d, picture["rows"], picture["room"])
    said += [f"row {k}" for k in sorted(rows) if entry.get("rows", {}).get(k) != row_sha(rows[k])]
    return ", ".join(said) or "the picture's plan"


def row_sha(row):
    return sha(json.dumps(row, sort_keys=True, ensure_ascii=False).encode("utf-8"))


def entry(d, name, picture, kit, data, extra):
    """The manifest entry of picture `name` rendered as `data` (its bytes), with `extra` (its size,
    where it lies, how long it took) as the render reported it."""
    rows = plan.row_values(d, picture["rows"], picture["room"])
    return dict(file=picture["file"], inputs=inputs(d, name, picture, kit), picture=sha(data), kit=KIT_VERSION,
                blender=BLENDER_VERSION, kitFiles=kit, level=row_sha(level_row(d)),
                rows={k: row_sha(v) for k, v in rows.items()}, **extra)
