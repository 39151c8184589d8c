#!/usr/bin/env python3
"""Holds the art kit's signs of what a press or a step does to what they promise: press_pips
lights one pip per right press and no more, press_bars gives each press panel a bar that grows
with every right press and stands full on the last, board_links joins every pair of linked places once,
from centre to centre, group_map lights exactly the places of its group, row by row as the board
lays them, and trap_lamp shows one lamp on every frame, red exactly while it strikes and, given
the stretch a step takes, amber exactly where a step begun then would be struck and, given a steady length, green
no shorter than it, turn_rows_plan
fixes a turn board band by band or gives no plan.

    check_signals.py REPO"""
import re
import sys

import art_kit_check


def spans(line):
    m = re.search(r" span=(\d+)\.\.(\d+)", line)
    return (int(m.group(1)), int(m.group(2))) if m else None


def on(lines, frame):
    return [s for s in lines if (r := spans(s)) and r[0] <= frame <= r[1]]


def _green_run(lines, frame, frames):
    """The length of the green run of the lamp `lines` that frame `frame` stands in (the loop wrapping)."""
    def green(f):
        return "#3FC08E" in on(lines, (f - 1) % frames + 1)[0]
    a = frame
    while green(a - 1) and frame - a < frames:
        a -= 1
    n = 0
    while green(a + n) and n < frames:
        n += 1
    return n


def checks(level_art, check):
    for presses in range(1, 9):
        for step in (1, 10):
            out = []
            level_art.press_pips(out.append, "P", presses, step)
            head = out[0]
            frames = int(re.search(r"frames=(\d+)", head).group(1))
            what = f"press_pips({presses}, step {step})"
            check(f"{what}: {presses * step} frames", frames == presses * step)
            check(f"{what}: as wide as press_pips_width",
                  f" w={level_art.press_pips_width(presses)} " in head)
            pips = [s for s in out[1:] if spans(s) is None]
            check(f"{what}: a pip for each press", len(pips) == presses)
            lit = [s for s in out[1:] if spans(s)]
            check(f"{what}: on frame F, F // step pips lit",
                  all(len(on(lit, f)) == f // step for f in range(1, frames + 1)))

    # Each panel's pips: one symbol for the panels of as many presses, written once, as wide as its
    # pips.
    class Spec:
        def taps(self):
            return {34: {"answer": "q2q3q5q6q8q10", "progressStep": 10}, 39: {"answer": "q1q1q2q2q2q3", "progressStep": 10},
                    57: {"answer": "q1q2q2q1q2", "progressStep": 12}}
    out = []
    pips = level_art.panel_pips(out.append, Spec())
    heads = [ln.split()[1] for ln in out if ln.startswith("symbol ")]
    check(f"panel_pips: a pips symbol for each length, shared by the panels of one: {pips} {heads}",
          pips == {34: ("Progress6", level_art.press_pips_width(6)), 39: ("Progress6", level_art.press_pips_width(6)),
                   57: ("Progress5", level_art.press_pips_width(5))} and heads == ["Progress6", "Progress5"]
          and " frames=60 " in out[0])

    # Panels of answers of different lengths and steps, two of one length sharing their bar.
    taps = {8: {"answer": "q6q3q2q5q1q4", "progressStep": 5}, 19: {"answer": "q2q3q6q9q13q15q17q19", "progressStep": 5},
            46: {"answer": "q3q2q1q4", "progressStep": 11}, 55: {"answer": "q2q4q1q3", "progressStep": 11},
            39: {"answer": "q1q1q1q1q1q1q2q2q2q2q2", "progressStep": 4}}
    out = []
    bar_of = level_art.press_bars(out.append, taps, bar_w=200)
    check("press_bars: a bar for every panel", set(bar_of) == set(taps))
    check("press_bars: panels of one answer length and step share a bar", bar_of[46] == bar_of[55])
    heads = {m.group(1): (int(m.group(2)), int(re.search(r" w=(\d+)", ln).group(1)))
             for ln in out if (m := re.match(r"symbol (\S+) frames=(\d+)", ln))}
    for n, t in taps.items():
        what = f"press_bars panel {n}"
        frames, track = heads.get(bar_of[n], (0, 0))
        presses = len(re.findall(r"q\d+", t["answer"]))
        check(f"{what}: its bar ends on the frame of its last right press", frames == presses * t["progressStep"])
        start = out.index(next(ln for ln in out if ln.startswith(f"symbol {bar_of[n]} ")))
        body = out[start + 1:]
        body = body[:next((i for i, ln in enumerate(body) if ln.startswith("symbol ")), len(body))]
        fills = {int(body[i].split()[1]): int(re.search(r" w=(\d+)", body[i + 1]).group(1))
                 for i in range(0, len(body) - 1, 2) if body[i].lstrip().startswith("frame ")}
        seen = [fills.get(k * t["progressStep"], 0) for k in range(1, presses + 1)]
        check(f"{what}: each right press fills it further", all(a < b for a, b in zip(seen, seen[1:])))
        check(f"{what}: full on the last right press", seen[-1] == track - 4)

    for links in ([[2, 3], [1, 3], [1, 2]], [[2], [1, 3], [2]], [[2], [3], []], [[4], [4, 5], [5], [1, 2], [2, 3]]):
        centres = [(40 * k, 30 * (k % 2)) for k in range(1, len(links) + 1)]
        out = []
        level_art.board_links(out.append, centres, links, width=6)
        pairs = {tuple(sorted((a, b))) for a, row in enumerate(links, 1) for b in row}
        check(f"board_links {links}: each pair drawn once", len(out) == len(pairs))
        boxes = []
        for line in out:
            x, y = (int(re.search(f" {k}=(-?\\d+)", line).group(1)) for k in ("x", "y"))
            pts = [tuple(map(int, p.split(","))) for p in re.search(r"points=(\S+)", line).group(1).split(";")]
            boxes.append((x, y, x + max(p[0] for p in pts), y + max(p[1] for p in pts)))
        check(f"board_links {links}: every band reaches both its places' centres", all(
            any(b[0] - 1 <= cx1 <= b[2] + 1 and b[1] - 1 <= cy1 <= b[3] + 1 and
                b[0] - 1 <= cx2 <= b[2] + 1 and b[1] - 1 <= cy2 <= b[3] + 1 for b in boxes)
            for (p, q) in pairs for (cx1, cy1), (cx2, cy2) in [(centres[p - 1], centres[q - 1])]))

    for rows, cols, members, look in ((2, 6, [1, 2, 8, 7], {}), (2, 6, [6, 1, 7, 12], {}), (3, 3, [5], {}),
                                      (1, 4, [], {}), (4, 4, [3, 6, 7], level_art.GROUP_MAP_STRONG)):
        out = []
        level_art.group_map(out.append, 10, 20, rows, cols, members, **look)
        what = f"group_map {rows}x{cols} {members}"
        cells = [tuple(int(re.search(f" {k}=(-?\\d+)", line).group(1)) for k in ("x", "y", "w", "h"))
                 for line in out[1:]]
        plate = tuple(int(re.search(f" {k}=(-?\\d+)", out[0]).group(1)) for k in ("x", "y", "w", "h"))
        check(f"{what}: a cell for each place, on its plate of group_map_size",
              len(cells) == rows * cols and plate[2:] == level_art.group_map_size(rows, cols))
        check(f"{what}: every cell within the plate, none over another", all(
            plate[0] < c[0] and c[0] + c[2] < plate[0] + plate[2] and plate[1] < c[1] and c[1] + c[3] < plate[1] + plate[3]
            for c in cells) and len(set(cells)) == len(cells))
        lit_fill, unlit_fill = look.get("lit", "#F0CC60"), look.get("unlit", "#6B6152")
        lit = {k for k, line in enumerate(out[1:], 1) if f"fill={lit_fill}" in line}
        unlit = {k for k, line in enumerate(out[1:], 1) if f"fill={unlit_fill}" in line}
        check(f"{what}: exactly its members lit, the rest unlit", lit == set(members) and
              unlit == set(range(1, rows * cols + 1)) - set(members))
        order = sorted(range(rows * cols), key=lambda i: (cells[i][1], cells[i][0]))
        check(f"{what}: places laid row by row", order == list(range(rows * cols)))

    for danger, frames in (((5, 13), 30), ((1, 4), 20), ((10, 30), 30), ((1, 30), 30),
                           ([(1, 10), (70, 75), (150, 160)], 300), ([(50, 80), (176, 200)], 300)):
        out = []
        level_art.trap_lamp(out.append, 0, 0, danger, frames)
        what = f"trap_lamp {danger} of {frames}"
        windows = [danger] if isinstance(danger, tuple) else danger
        check(f"{what}: one lamp on every frame", all(len(on(out, f)) == 1 for f in range(1, frames + 1)))
        check(f"{what}: red exactly on the frames it strikes", all(
            ("#B23A3A" in on(out, f)[0]) == any(a <= f <= b for a, b in windows) for f in range(1, frames + 1)))
    # A step under the hazard from 3 to 5 frames after it begins; the 30-frame loop wraps.
    for danger, amber in (((10, 12), {5, 6, 7, 8, 9}), ((1, 2), {26, 27, 28, 29})):
        out = []
        level_art.trap_lamp(out.append, 0, 0, danger, 30, ahead=(3, 5))
        what = f"trap_lamp {danger} ahead (3, 5)"
        check(f"{what}: one lamp on every frame", all(len(on(out, f)) == 1 for f in range(1, 31)))
        lit = {f for f in range(1, 31) if "#E8A33A" in on(out, f)[0]}
        check(f"{what}: amber exactly where a step begun would be struck", lit == amber)

    # amber: the frames given, where the lamp would be green, are amber; red and the other frames
    # stay as without it.
    for danger, frames, amber in (((10, 12), 30, {2, 3, 11, 20}), ([(50, 80), (176, 200)], 300, set(range(280, 301)))):
        plain, held = [], []
        level_art.trap_lamp(plain.append, 0, 0, danger, frames)
        level_art.trap_lamp(held.append, 0, 0, danger, frames, amber=amber)
        what = f"trap_lamp {danger} amber {sorted(amber)[:3]}.."
        check(f"{what}: one lamp on every frame", all(len(on(held, f)) == 1 for f in range(1, frames + 1)))
        check(f"{what}: amber on its frames that were green, the rest as without it", all(
            on(held, f)[0].split(" span=")[0] == (on(plain, f)[0].split(" span=")[0]
                                                 if f not in amber or "#B23A3A" in on(plain, f)[0]
                                                 else on(plain, f)[0].split(" span=")[0].replace(
                                                     "fill=#3FC08E shade=#1E6A4E", "fill=#E8A33A shade=#8A5A18"))
            for f in range(1, frames + 1)))

    # steady: no green shorter than it, the loop wrapping; red exactly where it strikes; green only
    # where the lamp without it shows green.
    for danger, frames, ahead, steady in (([(10, 12), (20, 22)], 30, (3, 5), 6),
                                          ([(1, 10), (70, 75), (150, 160)], 300, (22, 50), 12),
                                          ([(5, 10)], 300, (32, 50), 30)):
        plain, kept = [], []
        level_art.trap_lamp(plain.append, 0, 0, danger, frames, ahead=ahead)
        level_art.trap_lamp(kept.append, 0, 0, danger, frames, ahead=ahead, steady=steady)
        what = f"trap_lamp {danger} ahead {ahead} steady {steady}"
        check(f"{what}: one lamp on every frame", all(len(on(kept, f)) == 1 for f in range(1, frames + 1)))
        green = [("#3FC08E" in on(kept, f)[0]) for f in range(1, frames + 1)]
        check(f"{what}: red exactly on the frames it strikes", all(
            ("#B23A3A" in on(kept, f)[0]) == any(a <= f <= b for a, b in danger) for f in range(1, frames + 1)))
        check(f"{what}: green only where it is green without it", all(
            "#3FC08E" in on(plain, f)[0] for f in range(1, frames + 1) if green[f - 1]))
        starts = [f for f in range(frames) if green[f] and not green[f - 1]]
        runs = []
        for f in starts:
            n = 0
            while green[(f + n) % frames]:
                n += 1
            runs.append(n)
        check(f"{what}: every green at least {steady} frames long", runs and min(runs) >= steady)
        check(f"{what}: every green of that length kept", all(
            "#3FC08E" in on(kept, f)[0] for f in range(1, frames + 1) if "#3FC08E" in on(plain, f)[0]
            and _green_run(plain, f, frames) >= steady))

    # warn: amber on the frames before every red that are not red (the loop wrapping), never green
    # straight to red; red and the other frames as without it.
    for danger, frames, ahead, steady, warn in (([(5, 10)], 300, (32, 50), 12, 20),
                                                ([(1, 10), (70, 75), (150, 160)], 300, (22, 50), 12, 20),
                                                ([(10, 12), (16, 18)], 30, None, 0, 6)):
        plain, warned = [], []
        level_art.trap_lamp(plain.append, 0, 0, danger, frames, ahead=ahead, steady=steady)
        level_art.trap_lamp(warned.append, 0, 0, danger, frames, ahead=ahead, steady=steady, warn=warn)
        what = f"trap_lamp {danger} ahead {ahead} warn {warn}"
        red = {f for f in range(1, frames + 1) if any(a <= f <= b for a, b in danger)}
        before = {(a - o - 1) % frames + 1 for a, _ in danger for o in range(1, warn + 1)}
        check(f"{what}: one lamp on every frame", all(len(on(warned, f)) == 1 for f in range(1, frames + 1)))
        check(f"{what}: red exactly on the frames it strikes",
              {f for f in range(1, frames + 1) if "#B23A3A" in on(warned, f)[0]} == red)
        check(f"{what}: amber on the {warn} frames before each red that are not red", all(
            "#E8A33A" in on(warned, f)[0] for f in before - red))
        check(f"{what}: no green just before a red", all(
            "#3FC08E" not in on(warned, (a - 2) % frames + 1)[0] for a, _ in danger))
        # (or amber for a green that the warning left too short to step on)
        def colour(lines, f):
            return next(c for c in ("#B23A3A", "#E8A33A", "#3FC08E") if c in on(lines, f)[0])
        check(f"{what}: every other frame as without it", all(
            colour(warned, f) == colour(plain, f) or (colour(plain, f), colour(warned, f)) == ("#3FC08E", "#E8A33A")
            for f in range(1, frames + 1) if f not in before))
    # turn_rows_plan: a 3 x 2 board of two rings (rows 1-2 and 2-3) fixed row by row reaches its
    # goal; one whose last rows its ring alone cannot fix gives no plan.
    rings = [[1, 2, 4, 3], [3, 4, 6, 5]]
    goal = [1, 2, 3, 4, 5, 6]
    for start, fixable in (([3, 1, 4, 2, 5, 6], True), ([1, 2, 3, 4, 6, 5], False)):
        plan = level_art.turn_rows_plan({"start": start, "goal": goal, "groups": rings}, 2)
        check(f"turn_rows_plan from {start}: a plan exactly when its rows can be fixed", bool(plan) == fixable)
        if plan:
            st = list(start)
            for _band, presses in plan:
                for k in presses:
                    g = rings[k - 1]
                    last = st[g[-1] - 1]
                    for i in range(len(g) - 1, 0, -1):
                        st[g[i] - 1] = st[g[i - 1] - 1]
                    st[g[0] - 1] = last
            check(f"turn_rows_plan from {start}: its presses reach the goal", st == goal)
            check(f"turn_rows_plan from {start}: bands top row, then the last two",
                  [band for band, _ in plan] == [[0], [1, 2]])


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_signals", checks))
