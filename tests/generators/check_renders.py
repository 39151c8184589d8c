#!/usr/bin/env python3
"""Holds every level's committed renders to their inputs, without Blender: for each level the
render kit draws (packages/render/levels.py), the manifest beside its pictures must name every
picture its description plans, each rendered from the description rows, kit files, kit version
and Blender version as they are now, and each file the one rendered. Then the check is held to
seeing a change: a description row changed makes the pictures of that row's room stale and no
other, a kit file changed makes every picture stale, the level's own row of render/levels.py changed
makes every picture of the level stale and another level's row none, a picture's bytes changed or missing make
that picture stale. Each scene's places, where the render puts each object and way, hold to the
rules the hot-spots keep: every object of the room in view, over its own object's pixels, at least
40 x 40, none over another, the play bar, the item-name plate or the strip. The shell's pictures
(render/hall.py: the title's hall, the panels' faces, each rendered level's map preview) are held
the same way: none stale, a kit file changed making the title and the faces stale and no preview
(render/hall.py, which scales them, every one), a level's first room rendered again making its preview stale and no other.

    check_renders.py REPO LEVELSPEC OUT_DIR"""
import copy
import json
import os
import shutil
import subprocess
import sys


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    repo, levelspec, out_dir = argv[1:]
    sys.path.insert(0, os.path.join(repo, "packages"))
    from render import levels, manifest, plan

    failures = []
    for n in sorted(levels.LEVELS):
        spec = os.path.join(out_dir, f"level{n:02d}.json")
        os.makedirs(out_dir, exist_ok=True)
        with open(spec, "wb") as f:
            run = subprocess.run([levelspec, str(n)], stdout=f, stderr=subprocess.PIPE)
        if run.returncode != 0:
            sys.stderr.write(run.stderr.decode("utf-8", "replace"))
            failures.append(f"level {n}: velloran-levelspec {n} failed with exit code {run.returncode}")
            continue
        d = plan.load(spec)
        failures += whole(n, d, plan)
        directory = manifest.art_dir(repo, n)
        stale = manifest.stale(d, directory)
        for name, why in stale:
            failures.append(f"level {n}: picture {name} is stale ({why}); render it again: ./run art {n}")
        if not stale:
            failures += seen(n, d, directory, out_dir, manifest, plan)
            failures += places(n, d, manifest.read(directory), plan)
    failures += shell(repo, out_dir)
    for f in failures:
        print(f"Renders: {f}", file=sys.stderr)
    return 1 if failures else 0


# What the engine draws over a scene: the play bar, the item-name plate and the strip.
KEPT = {"the play bar": (0, 0, 800, 42), "the item-name plate": (290, 442, 220, 30), "the strip": (730, 0, 70, 480)}


# How much of a place must show its own object (the render's rays through it meeting the object
# first): an open-framed prop (a winch on its posts) shows the wall through half its box.
OWN_AT_LEAST = 0.4


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def places(n, d, m, plan):
    out = []
    for room in plan.level_plan(d):
        got = m["pictures"][room["name"]]["places"]
        want = [o["name"] for o in room["objects"]] + [f"way.{w['to']}" for w in room["ways"]]
        for name in want:
            box = got.get(name)
            if not box:
                out.append(f"level {n}: {room['name']}: {name} is out of view")
                continue
            share = m["pictures"][room["name"]].get("own", {}).get(name, 0)
            if share < OWN_AT_LEAST:
                out.append(f"level {n}: {room['name']}: {name}'s place shows its own object over {share:.0%} of it, "
                           f"under {OWN_AT_LEAST:.0%}")
            if box[2] < 40 or box[3] < 40:
                out.append(f"level {n}: {room['name']}: {name} is {box[2]} x {box[3]}, under 40 x 40")
            out += [f"level {n}: {room['name']}: {name} lies over {what}" for what, kept in KEPT.items()
                    if overlap(box, kept)]
        out += [f"level {n}: {room['name']}: {a} and {b} overlap" for i, a in enumerate(want) for b in want[i + 1:]
                if got.get(a) and got.get(b) and overlap(got[a], got[b])]
    return out


def whole(n, d, plan):
    """A level moves whole: every scene and close-up of its description has its background,
    whatever prop a close-up's object is drawn as (a door that leads on among them). A close-up
    opened from an item's view (its way back leads there) shows no room's object: it stands on
    the item view's plain ground."""
    views = set(plan.level_art.rooms_of(d)) | {v for v, row in d["views"].items()
                                               if v.startswith("zoom") and not row["back"].startswith("iner")}
    backgrounds = {p["view"] for p in plan.pictures(d).values() if p["kind"] == "background"}
    out = [f"level {n}: {v} has no background" for v in sorted(views - backgrounds)]
    # Drawn as a door, a close-up's object still has its view rendered.
    changed = copy.deepcopy(d)
    # (The first object with a close-up: a level's first room may hold its entrance's door alone.)
    first = next((o for room in plan.level_plan(d) for o in room["objects"] if not o.get("exit")), None)
    if first is None:   # a level of no close-up (level 20: a scene and its exit door)
        return out
    own = plan.LEVELS[n]["props"]
    try:
        own[first["name"]], was = "door", own.get(first["name"])
        doors = {p["view"] for p in plan.pictures(changed).values() if p["kind"] == "background"}
    finally:
        if was is None:
            del own[first["name"]]
        else:
            own[first["name"]] = was
    if first["name"] not in doors:
        out.append(f"level {n}: {first['name']} drawn as a door loses its background")
    return out


def seen(n, d, directory, out_dir, manifest, plan):
    """The failures of the stale check to see each kind of change on level n's fresh renders."""
    out = []
    pictures = plan.pictures(d)
    rooms = plan.level_plan(d)

    def expect(what, got, want):
        if sorted(name for name, _ in got) != sorted(want):
            out.append(f"level {n}: {what}: stale {sorted(name for name, _ in got)}, not {sorted(want)}")

    # A row of one room's object changed (of the room itself, in a level of no close-up): that
    # room's pictures, and only those, go stale.
    first = next((r for r in rooms if any(not o.get("exit") for o in r["objects"])), rooms[0])
    obj = next((o["name"] for o in first["objects"] if not o.get("exit")), first["name"])
    changed = copy.deepcopy(d)
    changed["views"][obj]["lockClip"] += "changed"
    expect(f"{obj}'s row changed", manifest.stale(changed, directory),
           [p for p, v in pictures.items() if v["room"] == first["name"]])
    # A kit file changed: every picture.
    kit = os.path.join(out_dir, "kit")
    shutil.rmtree(kit, ignore_errors=True)
    shutil.copytree(manifest.KIT_DIR, kit)
    with open(os.path.join(kit, "props.py"), "a", encoding="utf-8") as f:
        f.write("\n# a change\n")
    expect("a kit file changed", manifest.stale(d, directory, kit), list(pictures))
    # The level's own row of render/levels.py changed: every picture of the level; another
    # level's row changed (or a level added to the kit): none.
    rows = plan.LEVELS
    was = dict(rows)
    try:
        other = next((k for k in rows if k != n), max(rows) + 1)
        rows[other] = dict(rows.get(other, {}), setting="another")
        expect("another level's row changed", manifest.stale(d, directory), [])
        rows[n] = dict(rows[n], setting="another")
        expect("its own row changed", manifest.stale(d, directory), list(pictures))
    finally:
        rows.clear()
        rows.update(was)
    # A picture replaced without its manifest entry, another missing, and one never rendered, as
    # far as the level has pictures (level 20 has two).
    art = os.path.join(out_dir, "art")
    shutil.rmtree(art, ignore_errors=True)
    shutil.copytree(directory, art)
    names = list(pictures)
    with open(os.path.join(art, pictures[names[0]]["file"]), "ab") as f:
        f.write(b"\0")
    if len(names) > 1:
        os.remove(os.path.join(art, pictures[names[1]]["file"]))
    with open(os.path.join(art, manifest.NAME), encoding="utf-8") as f:
        m = json.load(f)
    if len(names) > 2:
        del m["pictures"][names[2]]
    m["pictures"]["left.over"] = m["pictures"][names[0]]
    with open(os.path.join(art, manifest.NAME), "w", encoding="utf-8") as f:
        json.dump(m, f)
    expect("pictures changed, missing, unrendered and left over", manifest.stale(d, art),
           names[:3] + ["left.over"])
    return out


def shell(repo, out_dir):
    """The failures of the shell's pictures: stale ones, and the check not seeing a change."""
    from render import hall, manifest
    directory = hall.art_dir(repo)
    stale = hall.stale(directory)
    out = [f"app: picture {name} is stale ({why}); render it again: ./run art app" for name, why in stale]
    if stale:
        return out

    def expect(what, got, want):
        if sorted(name for name, _ in got) != sorted(want):
            out.append(f"app: {what}: stale {sorted(name for name, _ in got)}, not {sorted(want)}")

    kit = os.path.join(out_dir, "shell-kit")
    shutil.rmtree(kit, ignore_errors=True)
    shutil.copytree(manifest.KIT_DIR, kit)
    with open(os.path.join(kit, "rooms.py"), "a", encoding="utf-8") as f:
        f.write("\n# a change\n")
    # The title and the panels' faces are rendered by the kit; the previews are scaled.
    expect("a kit file changed", hall.stale(directory, kit), [n for n in hall.PICTURES if not hall.source(n)])
    # hall.py builds the title and scales the previews: every shell picture.
    with open(os.path.join(kit, "hall.py"), "a", encoding="utf-8") as f:
        f.write("\n# a change\n")
    expect("hall.py changed", hall.stale(directory, kit), list(hall.PICTURES))
    # A level's first room rendered again: a copy of the tree's level art with that background's
    # bytes changed.
    levels = sorted(n for n in hall.LEVELS)
    root = os.path.join(out_dir, "shell-root")
    shutil.rmtree(root, ignore_errors=True)
    for n in levels:
        shutil.copytree(manifest.art_dir(repo, n), manifest.art_dir(root, n))
    first = hall.source(hall.map_picture(levels[0]), root)
    with open(first, "ab") as f:
        f.write(b"\0")
    expect(f"level {levels[0]}'s first room rendered again", hall.stale(directory, root=root),
           [hall.map_picture(levels[0])])
    # A picture replaced without its manifest entry, another left over.
    art = os.path.join(out_dir, "shell-art")
    shutil.rmtree(art, ignore_errors=True)
    shutil.copytree(directory, art)
    last = hall.map_picture(levels[-1])
    with open(os.path.join(art, hall.PICTURES[last]), "ab") as f:
        f.write(b"\0")
    m = hall.read(art)
    m["pictures"]["left.over"] = m["pictures"]["title"]
    hall.write(art, m)
    expect("a picture changed and one left over", hall.stale(art), [last, "left.over"])
    return out


if __name__ == "__main__":
    sys.exit(main(sys.argv))
