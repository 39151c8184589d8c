#!/usr/bin/env python3
"""Holds socket sets that fill their first free hole to a look that says so. A drop on such a set
lands in the next free hole, whichever hole the pointer was over; a hole drawn for one item (that
item's own mark in it, the item faint in it) makes the drop read as wrong. So, in the kit:
first_free tells the two kinds of set apart, socket_marks gives a hole an item's mark only in a
set that binds items to holes. In every
committed package: no first-free set's clip draws an item's own mark or a faint item, and the
close-up's clip numbers its holes.

    check_socket_order.py REPO TOOL"""
import json
import re
import subprocess
import sys
from pathlib import Path

import art_kit_check


def symbols(text):
    """{symbol: [body lines]} of a package's text."""
    out, cur = {}, None
    for line in text.splitlines():
        if line.startswith("symbol "):
            cur = out.setdefault(line.split()[1], [])
        elif not line.startswith(" "):
            cur = None
        elif cur is not None:
            cur.append(line.strip())
    return out


def placed_on(text, view, leaf):
    """The symbols placed as `leaf` anywhere, and the one placed so on the frame `view`."""
    anywhere, on_view, frame = set(), None, None
    for line in text.splitlines():
        m = re.match(r"\s+frame (\S+)$", line)
        if m:
            frame = m.group(1)
            continue
        m = re.match(rf"\s+place {re.escape(leaf)} (\S+)", line)
        if m:
            anywhere.add(m.group(1))
            if frame == view:
                on_view = m.group(1)
    return anywhere, on_view


def offences(level_art, lines):
    """What in a first-free set's clip says a hole is one item's: own marks, faint items."""
    colours = "|".join(re.escape(c) for c in level_art.OWN_MARK_COLOURS)
    mark = re.compile(rf"^shape _ \S+ .*(fill=({colours}) line=#FFFFFF|fill=#15110D line=({colours}))")
    faint = re.compile(r"^place _ Item frame=\d+ .*\balpha=0?\.\d")
    return [line for line in lines if mark.search(line) or faint.search(line)]


def numbers(lines, k):
    """Does the clip write 1 .. k (each hole its number)?"""
    written = {m.group(1) for line in lines for m in [re.match(r'^text \S+ .*"(\d+)"$', line)] if m}
    return all(str(i) in written for i in range(1, k + 1))


def kit_checks(level_art, check):
    bound = {"items": [], "sockets": [{"items": [3]}, {"items": [5]}]}
    free = {"items": [3, 5], "sockets": [{"items": []}, {"items": []}]}
    shared = {"items": [], "sockets": [{"items": [3, 5]}, {"items": [5]}]}
    check("first_free: a set binding each item to its hole is not",
          not level_art.first_free(bound))
    check("first_free: a set whose holes take any of its items is, and so is one where two holes share an item",
          level_art.first_free(free) and level_art.first_free(shared))

    def draw(w, x, y, size=16, indent="    ", suffix=""):
        w(f"{indent}shape _ ellipse x={x} y={y} w={size} h={size} fill=#E04848 line=#FFFFFF linewidth=1 noinput{suffix}")
    marks = {3: draw, 5: draw}
    check("socket_marks: a bound set's holes each carry their item's mark",
          level_art.socket_marks(bound, marks) == [draw, draw])
    check("socket_marks: a first-free set's holes carry none",
          level_art.socket_marks(free, marks) == [None, None] and level_art.socket_marks(shared, marks) == [None, None])


def level_checks(level_art, check, repo, tool):
    for pkg in sorted(Path(repo, "packages").glob("level*/Cryptwork*.pkg")):
        n = int(pkg.parent.name[len("level"):])
        run = subprocess.run([tool, str(n)], capture_output=True, text=True)
        if run.returncode != 0:
            check(f"level {n}: the description tool fails", False)
            continue
        spec = json.loads(run.stdout)
        text = pkg.read_text(encoding="utf-8")
        syms = symbols(text)
        for t in spec["sockets"]:
            if not level_art.first_free(t):
                continue
            where = f"level {n} {t['view']} {t['target']}"
            anywhere, own = placed_on(text, t["view"], t["target"].split(".")[-1])
            for sym in sorted(anywhere):
                bad = offences(level_art, syms.get(sym, []))
                check(f"{where}: {sym} draws what one item takes in a first-free set: {bad[:2]}", not bad)
            if own:
                check(f"{where}: {own} does not number its {len(t['sockets'])} holes",
                      numbers(syms.get(own, []), len(t["sockets"])))


def checks(level_art, check, tool):
    kit_checks(level_art, check)
    level_checks(level_art, check, Path(level_art.__file__).resolve().parents[1], tool)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_socket_order", checks, extra=1))
