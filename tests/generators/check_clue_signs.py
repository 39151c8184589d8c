#!/usr/bin/env python3
"""Holds a committed package's signs to what a player reads them as: the sign a clue's object bears
names the lock it opens. Each clue's close-up (a view showing a code, or a clip showing one once
opened) draws the sign of its lock's close-up, and no other lock or panel of the clue's room bears
that sign; a lock that shows another's code once open keeps its own sign (bearing its lock's
would misdirect no one). A sign is any motif of the kit's, a pair's as well as a room's like
objects'. A clue and lock neither of which draws a sign (a level signs only objects a room holds
more than one of) give no sign to misread. Read with the description, for the levels whose
close-ups draw the sign their object bears in its room.

    check_clue_signs.py REPO TOOL"""
import os
import re
import sys

import art_kit_check

LEVELS = tuple(range(1, 26))
NUMBER = re.compile(r"=-?[\d.,;-]+")
POINTS = re.compile(r"points=([\d.,;-]+)")
PLACED = re.compile(r"\s+place _ (\S+)")
PLACE = re.compile(r" x=(-?[\d.]+) y=(-?[\d.]+)")


def frames(lines, timeline):
    """{frame label: [its lines]} of the symbol `timeline` in a package's lines, each unnamed clip
    placed there (drawn art, as level 12's close-ups draw the clue stone they show, its sign on it,
    as its room does) followed by its symbol's own lines."""
    bodies, body = {}, None
    for line in lines:
        if line.startswith("symbol "):
            body = bodies.setdefault(line.split()[1], [])
        elif body is not None and line.startswith("  ") and not line.startswith("  frame "):
            body.append(line)
    out, cur, inside = {}, None, False
    for line in lines:
        if line.startswith("symbol "):
            inside = line.split()[1] == timeline
        elif inside and line.startswith("  frame "):
            cur = out.setdefault(line.split()[1], [])
        elif inside and cur is not None and line.startswith("    "):
            cur.append(line)
            placed = PLACED.match(line)
            if placed and placed.group(1) in bodies:
                cur.extend(bodies[placed.group(1)])
    return out


def box_of(line):
    """(x0, y0, x1, y1) a shape line covers, or None for a line that is no shape."""
    v = dict(t.split("=", 1) for t in line.split() if "=" in t and not t.startswith(("label=", "picture=")))
    if not line.lstrip().startswith("shape ") or "x" not in v or "y" not in v:
        return None
    x, y = float(v["x"]), float(v["y"])
    if "points" in v:
        pts = [tuple(float(c) for c in p.split(",")) for p in v["points"].split(";")]
        return (x + min(p[0] for p in pts), y + min(p[1] for p in pts), x + max(p[0] for p in pts),
                y + max(p[1] for p in pts))
    if "w" not in v or "h" not in v:
        return None
    return x, y, x + float(v["w"]), y + float(v["h"])


def seen_lines(lines):
    """`lines` without the shapes a shape drawn after them covers whole: a plate drawn over a sign
    hides it from the player though the frame draws it (level 10's code slabs hid their stones')."""
    boxes = [box_of(line) for line in lines]
    over = [b if b and " alpha=0 " not in f"{line} " else None for b, line in zip(boxes, lines)]

    def covered(i):
        b = boxes[i]
        return b and any(o and o[0] <= b[0] and o[1] <= b[1] and o[2] >= b[2] and o[3] >= b[3] for o in over[i + 1:])
    return [line for i, line in enumerate(lines) if not covered(i)]


def signs_drawn(level_art, lines, box=None):
    """The signs (the kit's SIGN_MOTIFS: a room's, or a lock's and clue's pair's) whose motif, at
    any place and size, `lines` draw, as an object bears it or as a stone carves it (level 12's room
    5 chest, alone of its kind in its room, bears its clue stone's carved motif); a motif drawn only
    as a part of another's found (a lone shape of the colour signs without one of their own take)
    is that other's; with `box` (x, y, w, h), only those whose motif's middle lies in it."""
    def shape(ls):
        # A polygon keeps its count of corners: two motifs of one colour, each a single polygon
        # (the pairs' bird and cup), differ by it.
        return [NUMBER.sub("=", POINTS.sub(lambda m: f"corners{m.group(1).count(';') + 1}", line.strip()))
                for line in ls]

    def inside(ls):
        # A motif counts where it meets the box: a sign set on its object's edge straddles it
        # (level 14's panels bear theirs on their top edge, clear of their stones and codes).
        at = [b for ln in ls if (b := box_of(ln))]
        if box is None or not at:
            return box is None
        return (min(b[0] for b in at) <= box[0] + box[2] and max(b[2] for b in at) >= box[0]
                and min(b[1] for b in at) <= box[1] + box[3] and max(b[3] for b in at) >= box[1])

    def within(part, whole, at=None):
        return any(whole[i:i + len(part)] == part and (at is None or inside(at[i:i + len(part)]))
                   for i in range(len(whole) - len(part) + 1))
    found, drawn = {}, shape(lines)
    for sign in level_art.SIGN_MOTIFS:
        for carved in (False, True):
            motif = []
            level_art.room_sign(motif.append, sign, 0, 0, 100, carved=carved)
            motif = shape(motif)
            if within(motif, drawn, lines):
                found[sign] = motif
    return {s for s, m in found.items()
            if not any(o != s and len(f) > len(m) and within(m, f) for o, f in found.items())}


def checks(level_art, check, tool):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(level_art.__file__)))
    seen = 0
    for n, spec, pkg in art_kit_check.level_specs(level_art, check, tool):
        if n not in LEVELS:
            continue
        with open(pkg, encoding="utf-8") as f:
            views = {k: seen_lines(v) for k, v in frames(f.read().split("\n"), f"Level{n}").items()}
        # Levels name their close-ups' clips puz<N> or puzz<N>: read by the wrong name, a clip showing
        # a code once opened is no clue.
        spec = level_art.Spec(spec.d, "puzz" if any(k.startswith("puzz") for k in spec.d["puzzles"]) else "puz")
        room = spec.scene_of()
        # By the view each machine stands on, a stage's or an item view's too.
        machines = {level_art.number(p["view"], "zoom") for p in spec.d["puzzles"].values()
                    if p["lock"] or p["taps"] or any(st.get("taps") or st.get("lock") for st in p.get("stages", []))}
        serves = {z: m for z, (m, _) in spec.clues(numbered=True).items()}
        serves.update({z: m for z, (m, _) in spec.clue_clips(ends=True).items()})
        # A lock on an item's view is carried in the bag and stands in no room: any sign its clue
        # bore would name a lock of the rooms.
        for z in sorted(z for z, m in serves.items() if m is None):
            check(f"level {n}: zoom{z}, a clue of a lock carried in the bag, bears {sorted(signs_drawn(level_art, views.get(f'zoom{z}', [])))}",
                  not signs_drawn(level_art, views.get(f"zoom{z}", [])))
        serves = {z: m for z, m in serves.items() if m is not None}

        def drawn(z):
            return signs_drawn(level_art, views.get(f"zoom{z}", []))

        def signs(z):
            got = drawn(z)
            if len(got) > 1:
                # A close-up that shows its object's neighbours draws their signs on them too, as
                # in their room (level 23's): its object's own is the one on its object.
                box = level_art.render_manifest(n, repo).get(f"zoom{z}", {}).get("places", {}).get(f"zoom{z}")
                # Where none lies on it, they stand on a plate beside it (level 7's locks' tags).
                got = signs_drawn(level_art, views.get(f"zoom{z}", []), box) if box else got
            return got or drawn(z)

        def sign(z):
            got = signs(z)
            return got.pop() if len(got) == 1 else None
        # A lock whose code several clues give in parts (level 7's four carvings, one wheel each)
        # bears each part's sign, where it bears more than one: a clue bears one of them, no other
        # part of that code bearing it too.
        parts = {}
        for z, lock in serves.items():
            if z not in machines:
                parts.setdefault(lock, []).append(z)
        parted = {lock for lock, zs in parts.items() if len(zs) > 1 and len(signs(lock)) > 1}
        for z, lock in sorted(serves.items()):
            seen += 1
            if not drawn(lock) and (z in machines or not drawn(z)):
                continue
            if lock in parted:
                want, theirs = sign(z), [sign(p) for p in parts[lock]]
                check(f"level {n}: zoom{z}, a part of zoom{lock}'s code, bears {want}, its lock {sorted(signs(lock))}",
                      want in signs(lock) and theirs.count(want) == 1)
            else:
                want = sign(lock)
                check(f"level {n}: lock zoom{lock} bears no one sign", want)
            if z not in machines and lock not in parted:
                check(f"level {n}: zoom{z}, a clue of zoom{lock}, bears {sign(z)}, its lock {want}", sign(z) == want)
            clash = sorted(m for m in machines - {lock, z} if room.get(m) == room.get(z) and sign(m) == want)
            check(f"level {n}: zoom{lock}'s sign {want}, borne by its clue zoom{z}, on the locks {clash} of its room",
                  not clash)
    check("no clue seen: the check read nothing", seen > 0)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_clue_signs", checks, extra=1))
