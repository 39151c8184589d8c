#!/usr/bin/env python3
"""Holds a committed package's signs to what a player reads them as: the sign a clue's object bears
names the lock it opens. Each clue's close-up (a view showing a code, or a clip showing one once
opened) draws the sign of its lock's close-up, and no other lock or panel of the clue's room bears
that sign; a lock that shows another's code once open keeps its own sign (bearing its lock's
would misdirect no one). Read with the
description, for the levels whose close-ups draw the sign their object bears in its room.

    check_clue_signs.py REPO TOOL"""
import re
import sys

import art_kit_check

LEVELS = (17, 19)
NUMBER = re.compile(r"=-?[\d.,;-]+")


def frames(lines, timeline):
    """{frame label: [its lines]} of the symbol `timeline` in a package's lines."""
    out, cur, inside = {}, None, False
    for line in lines:
        if line.startswith("symbol "):
            inside = line.split()[1] == timeline
        elif inside and line.startswith("  frame "):
            cur = out.setdefault(line.split()[1], [])
        elif inside and cur is not None and line.startswith("    "):
            cur.append(line)
    return out


def signs_drawn(level_art, lines):
    """The signs (of the kit's ROOM_SIGNS) whose motif, at any place and size, `lines` draw."""
    def shape(ls):
        return [NUMBER.sub("=", line.strip()) for line in ls]
    found, drawn = set(), shape(lines)
    for sign in level_art.ROOM_SIGNS:
        motif = []
        level_art.room_sign(motif.append, sign, 0, 0, 100)
        motif = shape(motif)
        if any(drawn[i:i + len(motif)] == motif for i in range(len(drawn) - len(motif) + 1)):
            found.add(sign)
    return found


def checks(level_art, check, tool):
    seen = 0
    for n, spec, pkg in art_kit_check.level_specs(level_art, check, tool):
        if n not in LEVELS:
            continue
        with open(pkg, encoding="utf-8") as f:
            views = frames(f.read().split("\n"), f"Level{n}")
        room = spec.scene_of()
        machines = set(spec.locks()) | set(spec.taps()) | {
            level_art.number(p["view"], "zoom") for p in spec.d["puzzles"].values()
            if any(st.get("taps") or st.get("lock") for st in p.get("stages", []))}
        serves = {z: m for z, (m, _) in spec.clues(numbered=True).items()}
        serves.update({z: m for z, (m, _) in spec.clue_clips(ends=True).items()})

        def sign(z):
            got = signs_drawn(level_art, views.get(f"zoom{z}", []))
            return got.pop() if len(got) == 1 else None
        for z, lock in sorted(serves.items()):
            seen += 1
            want = sign(lock)
            check(f"level {n}: lock zoom{lock} bears no one sign", want)
            if z not in machines:
                check(f"level {n}: zoom{z}, a clue of zoom{lock}, bears {sign(z)}, its lock {want}", sign(z) == want)
            clash = sorted(m for m in machines - {lock, z} if room.get(m) == room.get(z) and sign(m) == want)
            check(f"level {n}: zoom{lock}'s sign {want}, borne by its clue zoom{z}, on the locks {clash} of its room",
                  not clash)
    check("no clue seen: the check read nothing", seen > 0)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_clue_signs", checks, extra=1))
