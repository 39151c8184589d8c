#!/usr/bin/env python3
"""Holds the art kit's panel_refusal_spots (where clear_panel_refusals moves a press panel's
refusal sign) to what it promises: the sign meets none of the panel's buttons,
stands under them where that is clear (what stands hidden there aside), over them where words
stand under them, and at their side where words or the lock's drawn sign stand over them too;
then the committed packages of the levels named below lay every press panel's sign clear of its
buttons.

    check_panel_refusals.py REPO"""
import re
import sys

import art_kit_check

# The levels whose generators lay their press panels' refusal signs clear of the buttons.
LEVELS = ("level23",)


def package(under=(), over=(), sign=False, hidden=()):
    """Close-up zoom4 with a panel of six buttons (two rows of three, 44 x 44) at 300, 200 and
    the words `under` and `over` (boxes) placed there, taking no press; `sign`, the lock's sign
    drawn over the buttons; `hidden`, words placed there hidden (shown at other moments)."""
    out = ["symbol Key autoplay=no shape=rect w=44 h=44",
           "symbol Words languages tag=Word autoplay=no shape=rect w=200 h=44",
           "symbol Panel frames=2 autoplay=no shape=rect w=300 h=260 fill=#000000 alpha=0"]
    for k in range(6):
        out.append(f"  place q{k + 1} Key x={60 + 60 * (k % 3)} y={80 + 60 * (k // 3)}")
    out += ["symbol Level9 autoplay=no", "  frame zoom4",
            "    place puz4 Panel x=240 y=120"]
    for i, (x, y) in enumerate(list(under) + list(over)):
        out.append(f"    place w{i} Words x={x} y={y} noinput")
    if sign:
        out.append("    shape _ ellipse x=365 y=150 w=34 h=34 fill=#F2A33A noinput")
    for i, (x, y) in enumerate(hidden):
        out.append(f"    place h{i} Words x={x} y={y} hidden noinput")
    out.append("  frame zoom5")
    return out


SPEC = {"puzzles": {"puz4": {"view": "zoom4", "taps": {"buttons": [f"q{k}" for k in range(1, 7)]}},
                    "puz5": {"view": "zoom5", "lock": {"button": "lock1"}, "taps": None}}}
# The buttons' box: 300..464 across, 200..304 down.
BUTTONS = (300, 200, 164, 104)


def meets(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def checks(level_art, check):
    d = level_art.REFUSED_D
    cases = [
        # name, words under, words over, where the sign must stand relative to the buttons
        ("free", (), (), "under"),
        ("words under", [(282, 312)], (), "over"),
        ("words under and over", [(282, 312)], [(282, 148)], "beside"),
        # A sign drawn over the buttons (the lock's own) is read there too.
        ("words under, a sign drawn over", [(282, 312)], (), "beside"),
        # What stands hidden there hides nothing now.
        ("hidden words under", (), (), "under"),
    ]
    for name, under, over, where in cases:
        hidden = [(282, 312)] if name.startswith("hidden") else ()
        spots = level_art.panel_refusal_spots(package(under, over, "sign drawn" in name, hidden), SPEC)
        check(f"{name}: only the press panel gets a spot: {spots}", set(spots) == {("zoom4", "puz4")})
        if ("zoom4", "puz4") not in spots:
            continue
        x, y = spots[("zoom4", "puz4")]
        sign = (x, y, d, d)
        check(f"{name}: the sign {sign} meets no button {BUTTONS}", not meets(sign, BUTTONS))
        check(f"{name}: the sign {sign} meets no words", not any(meets(sign, (wx, wy, 200, 44))
                                                                 for wx, wy in list(under) + list(over)))
        side = "under" if y >= BUTTONS[1] + BUTTONS[3] else "over" if y + d <= BUTTONS[1] else "beside"
        check(f"{name}: the sign stands {where} the buttons, not {side}", side == where)
        middle = abs(y + d / 2 - 252) <= 1 if side == "beside" else abs(x + d / 2 - 382) <= 1
        check(f"{name}: the sign stands at the buttons' middle: {x}, {y}", middle)

    place = re.compile(r"^\s+place (\S+) (\S+) x=(-?[\d.]+) y=(-?[\d.]+)(?: sx=([\d.]+) sy=([\d.]+))?")
    for name, lines in art_kit_check.level_packages(sys.argv[1], LEVELS):
        syms = art_kit_check.symbols("\n".join(lines))
        heads = {s: level_art._head_box(body[0]) for s, body in syms.items()}
        frame, seen = None, 0
        for i, line in enumerate(lines):
            if line.startswith("  frame "):
                frame = line.split()[1]
            m = place.match(line)
            if not frame or not m or not m.group(1).endswith("_refused"):
                continue
            clip = m.group(1).removesuffix("_refused")
            at = next((place.match(ln) for ln in lines[max(0, i - 40):i] if place.match(ln)
                       and place.match(ln).group(1) == clip), None)
            if not at or at.group(2) not in syms:
                continue
            keys = [place.match(ln) for ln in syms[at.group(2)][1:] if place.match(ln)
                    and re.fullmatch(r"q\d+", place.match(ln).group(1)) and "Wheel" not in place.match(ln).group(2)]
            if not keys:
                continue
            seen += 1
            cx, cy = float(at.group(3)), float(at.group(4))
            sx, sy = float(at.group(5) or 1), float(at.group(6) or 1)
            sign = (float(m.group(3)), float(m.group(4)), d, d)
            for k in keys:
                kw, kh = heads[k.group(2)]
                key = (cx + float(k.group(3)) * sx, cy + float(k.group(4)) * sy, kw * sx, kh * sy)
                check(f"{name} {frame}: {m.group(1)} {sign} stands clear of {clip}.{k.group(1)} {key}",
                      not meets(sign, key))
        check(f"{name}: its press panels' refusal signs are found", seen > 0)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_panel_refusals", checks))
