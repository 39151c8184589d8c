#!/usr/bin/env python3
"""Holds the art kit's crushing_blade to what it promises: the drawn blade centred over the figure it
crushes and no wider than asked, moved by the keys given, its x returned; then the committed
packages of the levels that draw their blades by it: on each trap no two blades drawn over one
place, so that no stand lies under two.

    check_crushing_blade.py REPO"""
import re
import sys

import art_kit_check

SHAPE = re.compile(r"\s+shape (\w+) rect x=(-?[\d.]+) y=(-?[\d.]+) w=([\d.]+) h=([\d.]+)")


def checks(level_art, check):
    for figure, wide in (((90, 30), 60), ((140, 24), 64), ((0, 20), 80)):
        lines = []
        x = level_art.crushing_blade(lines.append, figure, wide, 220, 50, "fill=#B23A3A", ((1, 220), (16, 52)))
        case = f"figure {figure}, {wide} wide"
        m = SHAPE.match(lines[0]) if lines else None
        check(f"{case}: one drawn blade named blade", m is not None and m.group(1) == "blade")
        if not m:
            continue
        bx, bw = float(m.group(2)), float(m.group(4))
        check(f"{case}: the x returned is the blade's", bx == x)
        check(f"{case}: as wide as asked", bw == wide)
        check(f"{case}: centred over the figure", abs(bx + bw / 2 - (figure[0] + figure[1] / 2)) <= 0.5)
        check(f"{case}: moved by its keys", lines[1:] == ["    key 1 y=220", "    key 16 y=52"])
    import os
    repo = os.path.dirname(os.path.dirname(level_art.__file__))
    # The blades' symbols and where each trap places them, along one row of stands.
    for level, lines in art_kit_check.level_packages(repo, ["level09", "level21"]):
        syms = art_kit_check.symbols("\n".join(lines))
        drawn = {s: SHAPE.match(ln) for s, ls in syms.items() for ln in ls if re.match(r"\s+shape blade ", ln)}
        spans = []
        for s, ls in syms.items():
            for ln in ls:
                m = re.match(r"\s+place (\w+) (\w+)(?: frame=\d+)? x=(-?[\d.]+)", ln)
                if m and m.group(2) in drawn:
                    d = drawn[m.group(2)]
                    spans.append((float(m.group(3)) + float(d.group(2)), float(d.group(4))))
                # level 21 places each blade in its hazard's clip, which the trap places at 0.
                if m and m.group(2) in syms and any(re.match(r"\s+place ss (\w+) x=", q) for q in syms[m.group(2)]):
                    for q in syms[m.group(2)]:
                        mm = re.match(r"\s+place ss (\w+) x=(-?[\d.]+)", q)
                        if mm and mm.group(1) in drawn:
                            d = drawn[mm.group(1)]
                            spans.append((float(mm.group(2)) + float(d.group(2)), float(d.group(4))))
        spans = sorted(set(spans))
        check(f"{level}: draws its blades by the kit ({len(drawn)} drawn)", len(spans) >= 4)
        for a, b in zip(spans, spans[1:]):
            check(f"{level}: the blades drawn at {a} and {b} overlap", a[0] + a[1] <= b[0])


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_crushing_blade", checks))
