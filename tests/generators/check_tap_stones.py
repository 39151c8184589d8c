#!/usr/bin/env python3
"""Holds the art kit's tap_stones (the numbered stones of levels 14, 16 to 18 and 21 to 25) to
what it promises: every stone at least 40 px, apart from the others, numbered in 14 px under it,
all within the clip, and tap_stones_box the very box they and their numbers take, so that a plate
drawn from it holds them; readable_code sets a press code's runs apart by dots, the long ones counted;
order_plate draws a panel's order as its stones in sequence, each numbered in 14 px and an arrow on
to the next, all on its plate, and only the panels no clue or hint serves get one, recorded as
showing their order.

    check_tap_stones.py REPO"""
import re
import sys

import art_kit_check

STONE = 44  # the Two symbol's side at scale 1


def number(line, key):
    return float(re.search(f" {key}=(-?[\\d.]+)", line).group(1))


def drawn(level_art, k, **layout):
    """The stones' and the numbers' (x, y, w, h) as tap_stones writes them for k stones."""
    out = []
    level_art.tap_stones(out.append, k, **layout)
    stones = [(number(s, "x"), number(s, "y"), STONE * number(s, "sx"), STONE * number(s, "sy"))
              for s in out if s.lstrip().startswith("place ")]
    texts = [(number(t, "x"), number(t, "y"), number(t, "w"), number(t, "h"), number(t, "size"))
             for t in out if t.lstrip().startswith("text ")]
    return stones, texts


def apart(a, b, gap):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax + aw + gap <= bx or bx + bw + gap <= ax or ay + ah + gap <= by or by + bh + gap <= ay


def checks(level_art, check):
    for code, want in (("1 1 1 1 1 1 2 2 2 2 2", "1\u00d76 \u00b7 2\u00d75"),
                       ("2 3 6 9 13 15 17 19", "2 \u00b7 3 \u00b7 6 \u00b7 9 \u00b7 13 \u00b7 15 \u00b7 17 \u00b7 19"),
                       ("2 2 1 1 1 3 3 2 3", "2 2 \u00b7 1 1 1 \u00b7 3 3 \u00b7 2 \u00b7 3"), ("12 12", "12 12"), ("4 4 4 4 1", "4\u00d74 \u00b7 1"),
                       ("1 1 1 1 1 2 2 2 2 2 2 3 3 3 3 4 4 4", "1\u00d75 \u00b7 2\u00d76 \u00b7 3\u00d74 \u00b7 4\u00d73"),
                       ("4 4 4 4 1 1 1 2 2", "4\u00d74 \u00b7 1\u00d73 \u00b7 2 2")):
        check(f"readable_code {code!r} is {want!r}", level_art.readable_code(code) == want)
    for k in range(1, 21):
        for layout in ({}, {"top": 12}, {"wide": 320, "high": 240}):
            what = f"{k} stones {layout}"
            stones, texts = drawn(level_art, k, **layout)
            wide, high = layout.get("wide", 300), layout.get("high", 220)
            check(f"{what}: one stone and one number each", len(stones) == k and len(texts) == k)
            check(f"{what}: every stone 40 px or more", all(min(s[2], s[3]) >= 40 for s in stones))
            # 2 px as drawn: the scale rounded up may take a hundredth of a pixel of it.
            check(f"{what}: the stones 2 px apart", all(apart(a, b, 1.9) for i, a in enumerate(stones)
                                                        for b in stones[i + 1:]))
            check(f"{what}: each number 14 px, under its stone", all(
                t[4] == 14 and t[1] >= s[1] + s[3] and abs((t[0] + t[2] / 2) - (s[0] + s[2] / 2)) <= 1
                for s, t in zip(stones, texts)))
            boxes = stones + [t[:4] for t in texts]
            x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
            x1, y1 = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
            check(f"{what}: all within the clip", x0 >= 0 and y0 >= 0 and x1 <= wide and y1 <= high)
            bx, by, bw, bh = level_art.tap_stones_box(k, **layout)
            check(f"{what}: tap_stones_box {(bx, by, bw, bh)} is what they take {(x0, y0, x1 - x0, y1 - y0)}",
                  all(abs(a - b) <= 1 for a, b in zip((bx, by, bx + bw, by + bh), (x0, y0, x1, y1))))
            if "top" in layout:
                check(f"{what}: the stones start at the top given", y0 == layout["top"])
    # The frames they show on: frame 1 for a press-in-order panel, those given, or every frame.
    for span, want in (({}, " span=1..1"), ({"span": "5..10"}, " span=5..10"), ({"span": ""}, None)):
        out = []
        level_art.tap_stones(out.append, 4, "b", **span)
        spans = [re.search(r" span=[\d.]+", line) for line in out]
        check(f"tap_stones {span}: stones and numbers on {want or 'every frame'}",
              len(out) == 8 and all((m.group(0) if m else None) == want for m in spans))


def order_checks(level_art, check):
    for order in ("q1q2q3q4", "q1q1q1q2q2q3q3q3q3q4", "q4q3q2q1", "q2", "q2q10q3", "1 2 2 1 4 4 3 3 2 1 1 2"):
        presses = re.findall(r"\d+", order)
        out = []
        wide, high = level_art.order_plate(out.append, "Order9", order, "fill=#6A5336")
        what = f"order_plate {order!r}"
        check(f"{what}: its size is order_size's", (wide, high) == level_art.order_size(order))
        check(f"{what}: a plate of its size", out[0].startswith(f"symbol Order9 ") and f" w={wide} h={high} " in out[0])
        stones = [(number(s, "x"), number(s, "y"), STONE * number(s, "sx"), STONE * number(s, "sy"))
                  for s in out if s.lstrip().startswith("place ") and " Two frame=1 stop " in s]
        texts = [(number(t, "x"), number(t, "y"), number(t, "w"), number(t, "h"), number(t, "size"),
                  re.search(r'"([^"]*)"$', t).group(1)) for t in out if t.lstrip().startswith("text ")]
        arrows = [(number(a, "x"), number(a, "y"), re.search(r"points=(\S+)", a).group(1))
                  for a in out if a.lstrip().startswith("shape ") and " poly " in a]
        check(f"{what}: a stone and a number a press", len(stones) == len(presses) and len(texts) == len(presses))
        check(f"{what}: the numbers are the presses, left to right",
              [t[5] for t in sorted(texts)] == presses and [t[5] for t in texts] == presses)
        check(f"{what}: the stones left to right, apart", all(a[0] + a[2] + 4 <= b[0] for a, b in zip(stones, stones[1:])))
        check(f"{what}: each number 14 px, under its stone", all(
            t[4] == 14 and t[3] >= 14 and t[1] >= s[1] + s[3] and abs((t[0] + t[2] / 2) - (s[0] + s[2] / 2)) <= 1
            for s, t in zip(stones, texts)))
        # An arrow between each stone and the next, its point to the right.
        def points(a):
            return [tuple(map(float, p.split(","))) for p in a[2].split(";")]
        check(f"{what}: an arrow from each stone to the next", len(arrows) == len(presses) - 1 and all(
            a[0] >= s[0] + s[2] and a[0] + max(p[0] for p in points(a)) <= n[0]
            for a, s, n in zip(arrows, stones, stones[1:])))
        check(f"{what}: the arrows point on", all(
            max(points(a), key=lambda p: p[0])[1] == sum(p[1] for p in points(a)) / 3 for a in arrows))
        boxes = [s[:4] for s in stones] + [t[:4] for t in texts]
        check(f"{what}: all on the plate", all(x >= 0 and y >= 0 and x + bw <= wide and y + bh <= high
                                              for x, y, bw, bh in boxes))
        check(f"{what}: order_shows is its presses", level_art.order_shows(order) == "".join(presses))
    # Only the panels no clue arms and no hint explains get a plate; the close-up records its order.
    taps = {5: {"answer": "q1q2", "clue": ""}, 6: {"answer": "q2q1", "clue": "puzzlesolvedin3"},
            7: {"answer": "q3q3q1", "clue": ""}}
    out = []
    orders = level_art.order_plates(out.append, taps, {5: 8}, "fill=#6A5336")
    check("order_plates: only the panel with neither clue nor hint", orders == {7: "q3q3q1"}
          and [l.split()[1] for l in out if l.startswith("symbol ")] == ["Order7"])
    placed = []
    for z in (5, 6, 7):
        level_art.closeup_order(placed.append, orders, z)
    wide, _ = level_art.order_size("q3q3q1")
    check(f"closeup_order: zoom7's plate alone, centred, recording its order: {placed}",
          placed == [f'    place order Order7 x={400 - wide // 2} y=46 noinput shows="331"'])


def all_checks(level_art, check):
    checks(level_art, check)
    order_checks(level_art, check)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_tap_stones", all_checks))
