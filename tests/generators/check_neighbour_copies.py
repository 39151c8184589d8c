#!/usr/bin/env python3
"""Holds each committed package's close-ups to the neighbours their renders show: where a close-up's
render shows another close-up's object (its manifest's place of it, by the kit's one rule,
RenderedClips.neighbours) and that object's room draws it changed (the clip the room places on it
draws a rendered state of it: opened, filled), the close-up places a copy of it under the room's
name for it, drawing that state, so a neighbour is never drawn in its first state after it changed.
Where the copy lies on the close-up is the kit's (check_neighbours). A package with one such copy
removed, or drawing no state, fails.

    check_neighbour_copies.py REPO [--all]"""
import os
import re
import sys

import art_kit_check

# The levels held to it: every level (`--all` reads every level whatever this holds).
LEVELS = tuple(range(1, 26))
# The levels held to the states the engine draws on a room's copy too (a panel's hollow once
# opened, an item set in its socket or handed out), not only the rendered ones.
ENGINE_DRAWN = (6, 17)
PLACE = re.compile(r"\s+place (\S+) (\S+) ")
STATE = re.compile(r"picture=R_(?:main\d+_)?zoom(\d+)_(?:open|filled) ")


def parse(lines, timeline):
    """({symbol: its body's lines}, {frame label of `timeline`: its lines})."""
    bodies, frames, body, inside = {}, {}, None, False
    for line in lines:
        if line.startswith("symbol "):
            name = line.split()[1]
            body, inside = bodies.setdefault(name, []), name == timeline
        elif inside and line.startswith("  frame "):
            body = frames.setdefault(line.split()[1], [])
        elif body is not None and line.startswith("  "):
            body.append(line)
    return bodies, frames


def states(bodies, sym, seen=None):
    """The close-ups whose rendered states (open, filled) the symbol `sym` draws, through the
    symbols it places too."""
    seen = set() if seen is None else seen
    if sym in seen or sym not in bodies:
        return set()
    seen.add(sym)
    got = set()
    for line in bodies[sym]:
        state = STATE.search(line + " ")
        if state:
            got.add(int(state.group(1)))
        placed = PLACE.match(line)
        if placed:
            got |= states(bodies, placed.group(2), seen)
    return got


def drawn(level_art, lines, sym):
    """Whether the symbol `sym` among a package's `lines` draws a state the engine shows past its
    first (an opened hollow, an item set in a socket, one handed out), rendered or not."""
    return bool(level_art.RenderedClips.state_lines(lines, sym))


def missing(level_art, level, lines, art, engine=None):
    """[(close-up, neighbour, its room's name for it, what is wrong)] of a level's package `lines`
    read with its renders' manifest `art`: every close-up showing a neighbour its room draws changed
    without a copy of it drawing that state. With `engine` (the level held to them too) a state
    the engine draws in the room's copy (drawn) counts as much as a rendered one."""
    engine = level in ENGINE_DRAWN if engine is None else engine
    bodies, frames = parse(lines, f"Level{level}")
    # {neighbour: the instance its room draws it changed by}.
    changing = {}
    for label, body in frames.items():
        if not label.startswith("main"):
            continue
        for line in body:
            placed = PLACE.match(line)
            if not placed:
                continue
            found = {m: None for m in states(bodies, placed.group(2))}
            own = re.fullmatch(r"puzz?(\d+)", placed.group(1))
            if engine and own and placed.group(2) in bodies and int(own.group(1)) not in found:
                later = level_art.RenderedClips.state_lines(lines, placed.group(2))
                if later:
                    found[int(own.group(1))] = later
            for m, later in found.items():
                if f"zoom{m}" in art and f"zoom{m}" in art.get(label, {}).get("places", {}):
                    changing.setdefault(m, (placed.group(1), later))
    clips = level_art.RenderedClips(lambda *_: None, art, {})
    clips.clips = set(changing)

    def shows(n, m, later):
        """Whether a state the engine draws on m's room copy (its lines `later`) can show on n: an
        item handed out is drawn there whole or not at all (the kit's handed_whole)."""
        return any(not clips.HANDED.match(line) or clips.handed_whole(n, m, line) for line in later)

    out = []
    for view in sorted(v for v in art if re.fullmatch(r"zoom\d+", v)):
        n = level_art.number(view, "zoom")
        placed = {}
        for line in frames.get(view, []):
            got = PLACE.match(line)
            if got and line.startswith("    place "):
                placed.setdefault(got.group(1), []).append(got.group(2))
        for m in clips.neighbours(n, sorted(changing)):
            inst, later = changing[m]
            if later and not shows(n, m, later):
                continue
            if inst not in placed:
                out.append((n, m, inst, "no copy"))
            elif not any(m in states(bodies, sym) or (engine and drawn(level_art, lines, sym)) for sym in placed[inst]):
                out.append((n, m, inst, "a copy drawing none of its states"))
    return out


def package(repo, level):
    folder = os.path.join(repo, "packages", f"level{level:02d}")
    with open(os.path.join(folder, f"Cryptwork{level}.pkg"), encoding="utf-8") as f:
        return f.read().split("\n")


def fixture_checks(level_art, check, repo):
    """The check sees a copy gone: level 12's package with the copy of room 7's tile dial (zoom52,
    filled as its tiles go in) taken off the moon panel's close-up (zoom51), and drawn there by a
    clip of no state."""
    art = level_art.render_manifest(12, repo)
    lines = package(repo, 12)
    frame = lines.index("  frame zoom51")
    at = next(i for i in range(frame + 1, len(lines)) if lines[i].startswith("    place puz52 Puz52Nb "))
    check("level 12's zoom51 places the tile dial's copy in its own frame",
          not any(ln.startswith("  frame ") for ln in lines[frame + 1:at]))
    for what, changed in (("taken off", lines[:at] + lines[at + 1:]),
                          ("drawing no state", lines[:at] + [lines[at].replace(" Puz52Nb ", " Hint ")] + lines[at + 1:])):
        got = missing(level_art, 12, changed, art)
        check(f"the tile dial's copy {what} on zoom51 is found alone: {got}", [(n, m) for n, m, _, _ in got] == [(51, 52)])
    check("level 12's package as committed holds every copy", not missing(level_art, 12, lines, art))


def engine_fixture_checks(level_art, check, repo):
    """A state the engine draws counts too: level 6's zoom2 shows room 1's wall panel (zoom1),
    whose room copy draws no rendered state, only the hollow its opening leaves and the item it
    hands out. Its copy taken off zoom2, or drawn by a clip of no state, is found; held to rendered
    states alone, neither would be."""
    art = level_art.render_manifest(6, repo)
    lines = package(repo, 6)
    frame = lines.index("  frame zoom2")
    at = next((i for i in range(frame + 1, len(lines)) if lines[i].startswith("    place puz1 Puz1Nb ")), None)
    check("level 6's zoom2 places the wall panel's copy in its own frame",
          at is not None and not any(ln.startswith("  frame ") for ln in lines[frame + 1:at]))
    check("level 6's package as committed holds every copy", not missing(level_art, 6, lines, art))
    if at is None:
        return
    for what, changed in (("taken off", lines[:at] + lines[at + 1:]),
                          ("drawing no state", lines[:at] + [lines[at].replace(" Puz1Nb ", " Hint ")] + lines[at + 1:])):
        got = missing(level_art, 6, changed, art, engine=True)
        check(f"the wall panel's copy {what} on zoom2 is found alone: {got}", [(n, m) for n, m, _, _ in got] == [(2, 1)])
        check(f"the wall panel's copy {what} is not seen by rendered states alone",
              (2, 1) not in [(n, m) for n, m, _, _ in missing(level_art, 6, changed, art, engine=False)])


def checks(level_art, check, *flags):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(level_art.__file__)))
    fixture_checks(level_art, check, repo)
    engine_fixture_checks(level_art, check, repo)
    levels = range(1, 26) if "--all" in flags else LEVELS
    for level in levels:
        art = level_art.render_manifest(level, repo)
        got = missing(level_art, level, package(repo, level), art)
        for n, m, inst, why in got:
            check(f"level {level}: zoom{n} shows zoom{m} (its room's {inst}) with {why}", False)
        if "--all" in flags:
            print(f"level {level}: {len(got)} neighbours shown in their first state", file=sys.stderr)


if __name__ == "__main__":
    extra = 1 if len(sys.argv) == 3 else 0
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_neighbour_copies", checks, extra=extra))
