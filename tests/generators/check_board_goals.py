#!/usr/bin/env python3
"""Holds the art kit's board_goals to what it promises: the goal of a board drawn with the board's
own pieces, each on the frame of its solved state (a place that does not matter left bare), a
token board's links drawn between them (a slide board's where they leave its grid), every
piece and sign at least 14 px, the plate clear of the board, the buttons and the play bar and
strip; on the second frame of a clue toggle the player presses; laid closer together where the
board's own spacing leaves no room; and, where even that does not fit, left out and said.

    check_board_goals.py REPO"""
import contextlib
import io
import re
import sys

import art_kit_check


def package(cells, pitch, toggle=False, crowd=(), at=200):
    """A package's lines up to its close-up zoom5: a board Puz5 of `cells` numbered tiles (50 px,
    their numbers 12 px) in rows of four, `pitch` apart, standing at x=`at`, a skip button beside
    it, the clue toggle `hint` where asked, and the boxes of `crowd` as buttons."""
    out = ["symbol Tile frames=4 autoplay=no shape=rect w=50 h=50 radius=4 fill=#4A4136"]
    for f in range(1, 5):
        out += [f"  frame {f}", f"    text _ x=0 y=16 w=50 h=18 size=12 align=center noinput \"{f}\""]
    rows = (cells + 3) // 4
    out.append(f"symbol Puz5 frames=2 autoplay=no shape=rect w={20 + 4 * pitch} h={20 + rows * pitch} radius=12")
    out += [f"  place q{k} Tile x={10 + pitch * ((k - 1) % 4)} y={10 + pitch * ((k - 1) // 4)} span=1..1"
            for k in range(1, cells + 1)]
    out.append("  place n1 Tile x=10 y=0 span=1..1")
    out += ["symbol Toggle frames=2 autoplay=no shape=rect w=40 h=40", "  frame 2",
            "    shape _ rect x=4 y=4 w=32 h=32 fill=#FFF4A0 noinput"]
    out += ["symbol Level5 autoplay=no", "  frame 1", "  frame main1", "    place zoom5 Tile x=100 y=100",
            "  frame zoom5", f"    place puz5 Puz5 x={at} y=90", "    button skip_btn x=600 y=80 w=100 h=36 label=\"\""]
    if toggle:
        out.append("    place hint Toggle x=620 y=300")
    for i, (x, y, w, h) in enumerate(crowd):
        out.append(f"    button b{i} x={x} y={y} w={w} h={h} label=\"\"")
    out += ["  frame zoom6", "    place puz6 Puz5 x=200 y=90"]
    return out


def spec(goal, toggle=False, names=None):
    board = {"places": len(goal), "goal": goal, "cells": "q"}
    if names:
        board["cellNames"] = names
    return {"skippable": [{"view": "zoom5", "clip": "puz5", "board": board, "clueToggle": toggle,
                           "toggleArmed": True, "toggleName": "hint"}]}


def num(line, key, default=None):
    m = re.search(f" {key}=(-?[\\d.]+)", line)
    return float(m.group(1)) if m else default


def symbol(out, name):
    """The lines of symbol `name`, its head first."""
    i = out.index(next(line for line in out if line.startswith(f"symbol {name} ")))
    body = [out[i]]
    for line in out[i + 1:]:
        if not line.startswith(" "):
            break
        body.append(line)
    return body


def frame(out, label):
    i = out.index(f"  frame {label}")
    body = []
    for line in out[i + 1:]:
        if not line.startswith("    "):
            break
        body.append(line)
    return body


def drawn(level_art, out, goal, toggle=False, cover=(), names=None):
    """Runs board_goals on `out`; what it said on stderr."""
    said = io.StringIO()
    with contextlib.redirect_stderr(said):
        level_art.board_goals(spec(goal, toggle, names), out, cover=cover)
    return said.getvalue()


def box(line, w, h):
    return (num(line, "x"), num(line, "y"), w, h)


def clear(a, b):
    return a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1]


def checks(level_art, check):
    # A plate on the close-up: the board's own tiles on their goal frames, a bare place for a 0.
    goal = [2, 4, 0, 1, 3, 3, 1, 2]
    for pitch, at, what in ((60, 200, "spaced as the board"), (100, 8, "spaced wider than the room beside it")):
        out = package(8, pitch, at=at)
        said = drawn(level_art, out, goal)
        check(f"{what}: nothing said ({said.strip()})", said == "")
        placed = [line for line in frame(out, "zoom5") if line.startswith("    place goal ")]
        check(f"{what}: one plate `goal` on zoom5", len(placed) == 1)
        check(f"{what}: none on a close-up without a skippable board",
              not any("goal" in line for line in frame(out, "zoom6")))
        if len(placed) != 1:
            continue
        name = placed[0].split()[2]
        plate = symbol(out, name)
        pieces = [line for line in plate if line.startswith("  place ")]
        check(f"{what}: one piece for each place that matters", len(pieces) == 7)
        check(f"{what}: each piece g<i> the board's Tile on frame goal[i]",
              all(re.match(rf"  place g{i} Tile frame={f} stop ", next(
                  (p for p in pieces if p.startswith(f"  place g{i} ")), "")) for i, f in enumerate(goal, 1) if f))
        check(f"{what}: the place that does not matter a bare hollow", any(
            line.startswith("  shape _ rect ") for line in plate) and not any(" g3 " in p for p in pieces))
        k = min(num(p, "sx") for p in pieces)
        check(f"{what}: pieces {50 * k:.1f} px and signs {12 * k:.1f} px, 14 or more", 12 * k >= 14 - 0.01)
        pw, ph = num(plate[0], "w"), num(plate[0], "h")
        put = box(placed[0], pw, ph)
        inside = [box(p, 50 * num(p, "sx"), 50 * num(p, "sy")) for p in pieces]
        check(f"{what}: every piece within the plate", all(
            b[0] >= 0 and b[1] >= 0 and b[0] + b[2] <= pw + 0.5 and b[1] + b[3] <= ph + 0.5 for b in inside))
        check(f"{what}: pieces apart", all(clear(a, b) for i, a in enumerate(inside) for b in inside[i + 1:]))
        board = (at, 90, 20 + 4 * pitch, 20 + 2 * pitch)
        check(f"{what}: the plate {put} clear of the board {board} and the skip button",
              clear(put, board) and clear(put, (600, 80, 100, 36)))
        x0, y0, x1, y1 = level_art.GOAL_STAGE
        check(f"{what}: the plate on the stage clear of the play bar and the strip",
              put[0] >= x0 and put[1] >= y0 and put[0] + pw <= x1 and put[1] + ph <= y1)
        # Pieces keep the board's order: left to right, top to bottom.
        xs = [num(p, "x") for p in pieces]
        check(f"{what}: the first row's pieces left to right", xs[0] < xs[1] < xs[2])
    # Places named by two prefixes (q1..q4, then r1..r4), as the description names them: each
    # piece g<i> is the clip of place i.
    out = [line.replace(f"  place q{k} ", f"  place r{k - 4} ") if k > 4 else line
           for line in package(8, 60) for k in [int(re.match(r"  place q(\d+) ", line).group(1))
                                                if re.match(r"  place q(\d+) ", line) else 0]]
    said = drawn(level_art, out, goal, names=[f"q{k}" for k in range(1, 5)] + [f"r{k}" for k in range(1, 5)])
    placed = [line for line in frame(out, "zoom5") if line.startswith("    place goal ")]
    plate = symbol(out, placed[0].split()[2]) if placed else []
    check(f"named places: one plate, nothing said ({said.strip()})", len(placed) == 1 and said == "")
    check("named places: g5 is r1's Tile on the frame of place 5's goal", any(
        line.startswith("  place g5 Tile frame=3 ") for line in plate))
    # A token board's tokens move along links: its plate draws each link once, under the pieces,
    # from the centre of one piece to the other's; a board of another kind draws none. A direction
    # board's paths (its steps: up, right, down, left; 0 none) are drawn alike where the level asks.
    # A slide board draws its links only where they leave its grid: a row whose every neighbour is
    # joined reads without them, one with a gap (3 and 4 apart) does not.
    links = [[2], [1, 3], [2], []]
    steps = [[0, 2, 0, 0], [0, 3, 0, 1], [0, 0, 0, 2], [0, 0, 0, 0]]
    for kind, table, paths in (("token", dict(links=links), ()), ("slide", dict(links=[[2], [1, 3], [2, 4], [3]]), ()),
                               ("slide", dict(links=links), ()),
                               ("direction", dict(steps=steps), ()), ("direction", dict(steps=steps), (5,))):
        out = package(4, 60)
        board_spec = spec([1, 2, 3, 4])
        board_spec["skippable"][0]["board"].update(kind=kind, **table)
        level_art.board_goals(board_spec, out, paths=paths)
        placed = [line for line in frame(out, "zoom5") if line.startswith("    place goal ")]
        plate = symbol(out, placed[0].split()[2]) if placed else []
        lines = [line for line in plate if line.startswith("  shape _ poly ")]
        if (kind == "slide" and len(table["links"][2]) == 2) or not (kind in ("token", "slide") or paths):
            check(f"links: a {kind} board's plate draws no links unasked", plate and not lines)
            continue
        kind = f"{kind} board: "
        check(kind + "one line for each link (1-2, 2-3), before any piece", len(lines) == 2 and all(
            plate.index(line) < plate.index(next(p for p in plate if p.startswith("  place g"))) for line in lines))
        pieces = {int(re.match(r"  place g(\d+) ", line).group(1)): line for line in plate
                  if line.startswith("  place g")}
        scale = num(pieces[1], "sx") if pieces else 0
        centre = {g: (num(line, "x") + 25 * scale, num(line, "y") + 25 * scale) for g, line in pieces.items()}

        def spans(line, a, b):
            pts = [tuple(map(int, q.split(","))) for q in re.search(r"points=(\S+)", line).group(1).split(";")]
            xs = [num(line, "x") + x for x, _ in pts]
            ys = [num(line, "y") + y for _, y in pts]
            return all(min(xs) - 2 <= c[0] <= max(xs) + 2 and min(ys) - 2 <= c[1] <= max(ys) + 2
                       for c in (centre[a], centre[b]))
        check(kind + "each line runs between the centres of the pieces it joins",
              len(lines) == 2 and spans(lines[0], 1, 2) and spans(lines[1], 2, 3))
    # On the clue toggle: the close-up's toggle is the toggle's copy, whose second frame holds it.
    out = package(8, 60, toggle=True)
    drawn(level_art, out, goal, toggle=True)
    z = frame(out, "zoom5")
    check("toggle: no plate on the close-up itself", not any(line.startswith("    place goal ") for line in z))
    check("toggle: the close-up's toggle is its own copy", "    place hint Toggle_puz5 x=620 y=300" in z)
    copy = symbol(out, "Toggle_puz5")
    plate = [line for line in copy if line.startswith("  place goal ")]
    check("toggle: its copy draws the goal on frame 2 only", len(plate) == 1 and " on=2 " in plate[0])
    check("toggle: its copy keeps the toggle's own frames", copy[-2:] == symbol(out, "Toggle")[-2:])
    # No room: buttons all round the board leave the plate out, and say so.
    crowd = [(8, 46, 190, 380), (530, 130, 190, 300), (200, 360, 330, 70), (200, 46, 400, 40)]
    out = package(8, 60, crowd=crowd)
    said = drawn(level_art, out, goal)
    check("crowded: no plate placed", not any("goal" in line for line in frame(out, "zoom5")))
    check(f"crowded: said on stderr ({said.strip()})", "no room on zoom5" in said)
    # Crowded but toggled: a goal that may cover its board lies over it on the toggle's second frame,
    # clear of the buttons and of the toggle that takes it away; one that may not is left out.
    crowd = [(8, 46, 190, 380), (530, 130, 80, 300), (200, 360, 330, 70), (200, 46, 400, 40)]
    for cover in ((), (5,)):
        out = package(8, 60, toggle=True, crowd=crowd)
        said = drawn(level_art, out, goal, toggle=True, cover=cover)
        plates = [line for line in symbol(out, "Toggle_puz5") if line.startswith("  place goal ")] \
            if any(line.startswith("symbol Toggle_puz5 ") for line in out) else []
        if not cover:
            check(f"toggled, crowded: no plate, and said ({said.strip()})", not plates and "no room on zoom5" in said)
            continue
        check(f"toggled, covering: nothing said ({said.strip()})", said == "" and len(plates) == 1)
        if len(plates) != 1:
            continue
        name = plates[0].split()[2]
        head = symbol(out, name)[0]
        # The plate's place on the stage: the toggle stands at (620, 300) unscaled.
        put = (620 + num(plates[0], "x"), 300 + num(plates[0], "y"), num(head, "w"), num(head, "h"))
        check(f"toggled, covering: the plate {put} over the board", not clear(put, (200, 90, 260, 140)))
        check(f"toggled, covering: the plate {put} clear of the buttons, the toggle and the board's own n1",
              all(clear(put, b) for b in crowd + [(600, 80, 100, 36), (620, 300, 40, 40), (210, 90, 50, 50)]))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_board_goals", checks))
