#!/usr/bin/env python3
"""Holds each committed package's close-ups to the neighbours their renders show: where a close-up's
render shows another close-up's object (its manifest's place of it, by the kit's one rule,
RenderedClips.neighbours) and that object's room draws it changed (the clip the room places on it
draws a rendered state of it: opened, filled), the close-up places a copy of it under the room's
name for it, drawing that state, so a neighbour is never drawn in its first state after it changed.
Where the copy lies on the close-up is the kit's (check_neighbours). A package with one such copy
removed, or drawing no state, fails. For the levels of FRONTED, no copy's state picture lies over
the close-up's own object, past the neighbour's own place, unless a window of the close-up's own
picture (RenderedClips.fronts) covers it there.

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
# The levels whose close-ups cover their neighbours' copies' margins with their own picture.
FRONTED = (4, 5, 6, 7, 17)
AT = re.compile(r" x=(-?[\d.]+) y=(-?[\d.]+)(?: sx=([\d.]+) sy=([\d.]+))?")
PICTURE = re.compile(r"picture=R_(?:main\d+_)?zoom\d+_(?:open|filled) x=(-?[\d.]+) y=(-?[\d.]+) w=([\d.]+) h=([\d.]+)")
MASK = re.compile(r"^symbol (Front\d+_\d+) mask shape=rect w=([\d.]+) h=([\d.]+)")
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


def over_own(level, lines, art, grow=12, step=2):
    """[(close-up, neighbour's instance, a point)] of a level's package `lines` read with its
    renders' manifest `art`: a point, on a grid of `step` px, of a neighbour copy's state picture
    lying over the close-up's own object (its place there), past the neighbour's own place grown by
    `grow`, with no front window placed after the copy over it."""
    bodies, frames = parse(lines, f"Level{level}")
    masks = {m.group(1): (float(m.group(2)), float(m.group(3))) for m in map(MASK.match, lines) if m}
    out = []
    for view, body in sorted(frames.items()):
        places = art.get(view, {}).get("places", {})
        if not re.fullmatch(r"zoom\d+", view) or not places.get(view):
            continue
        ox, oy, ow, oh = places[view]
        for i, line in enumerate(body):
            got = PLACE.match(line)
            nb = got and re.fullmatch(r"Puzz?(\d+)Nb", got.group(2))
            if not nb or not line.startswith("    place "):
                continue
            x, y, kx, _ = AT.search(line).groups()
            x, y, k = float(x), float(y), float(kx or 1)
            m = f"zoom{nb.group(1)}"
            mx, my, mw, mh = places.get(m) or (0, 0, 0, 0)
            windows = []
            for later in body[i + 1:]:
                placed = PLACE.match(later)
                if placed and placed.group(2) in masks:
                    wx, wy, _, _ = AT.search(later).groups()
                    windows.append((float(wx), float(wy)) + masks[placed.group(2)])
            for pic in (PICTURE.search(ln) for ln in bodies.get(got.group(2), [])):
                if not pic:
                    continue
                px, py, pw, ph = (float(v) for v in pic.groups())
                x0, y0 = max(ox, x + px * k), max(oy, y + py * k)
                x1, y1 = min(ox + ow, x + (px + pw) * k), min(oy + oh, y + (py + ph) * k)
                bad = next(((ax, ay) for ay in range(int(y0) + 1, int(y1), step) for ax in range(int(x0) + 1, int(x1), step)
                            if not (mx - grow <= ax <= mx + mw + grow and my - grow <= ay <= my + mh + grow)
                            and not any(wx <= ax <= wx + ww and wy <= ay <= wy + wh for wx, wy, ww, wh in windows)), None)
                if bad:
                    out.append((level_number(view), got.group(1), bad))
                    break
    return out


def level_number(view):
    return int(view[4:])


def fronted_fixture_checks(level_art, check, repo):
    """The check sees a margin left: level 7's zoom46 with the windows over the copy of the lock box
    beside it (zoom43) taken off shows that copy's lid over the chest of eight wheels."""
    art = level_art.render_manifest(7, repo)
    lines = package(repo, 7)
    check("level 7's package as committed covers every copy's margin over its close-ups' objects",
          not over_own(7, lines, art))
    frame = lines.index("  frame zoom46")
    end = next(i for i in range(frame + 1, len(lines)) if lines[i].startswith("  frame "))
    bare = lines[:frame] + [ln for ln in lines[frame:end] if " Front46_" not in ln] + lines[end:]
    got = over_own(7, bare, art)
    check(f"zoom46 without its windows shows the lock box's copy over the chest, and no other close-up is found: {got}",
          {n for n, _, _ in got} == {46} and "puz43" in {inst for _, inst, _ in got})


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
    fronted_fixture_checks(level_art, check, repo)
    levels = range(1, 26) if "--all" in flags else LEVELS
    for level in levels:
        art = level_art.render_manifest(level, repo)
        got = missing(level_art, level, package(repo, level), art)
        for n, m, inst, why in got:
            check(f"level {level}: zoom{n} shows zoom{m} (its room's {inst}) with {why}", False)
        if "--all" in flags:
            print(f"level {level}: {len(got)} neighbours shown in their first state", file=sys.stderr)
        if level in FRONTED:
            for n, inst, at in over_own(level, package(repo, level), art):
                check(f"level {level}: zoom{n} shows its neighbour {inst}'s margin over its own object at {at}", False)


if __name__ == "__main__":
    extra = 1 if len(sys.argv) == 3 else 0
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_neighbour_copies", checks, extra=extra))
