#!/usr/bin/env python3
"""Holds a hint card's numbered holes to the layout of the set they stand for. A set that fills its
holes in order numbers them on its close-up; a card drawing them in rows of three when the set
lays them round a ring sends the player's count the wrong way. So, in the kit: a card given its
set's holes (HintCard.holes) draws them as laid, in their order, each at its own place; and in
level 14's committed package the ring's card numbers its holes round the ring as its close-up does.

    check_card_holes.py REPO"""
import math
import re
import sys
from pathlib import Path

NUMBERED = re.compile(r'^\s+text _ x=(-?[\d.]+) y=(-?[\d.]+) w=([\d.]+) h=([\d.]+) .*"(\d+)"$')


def numbers(lines):
    """{number: (x, y) of its middle} of the numbered texts among `lines`."""
    out = {}
    for line in lines:
        m = NUMBERED.match(line)
        if m:
            x, y, w, h = (float(v) for v in m.groups()[:4])
            out[int(m.group(5))] = (x + w / 2, y + h / 2)
    return out


def turn_order(at):
    """The numbers in the order they stand round their middle, from the top one, as a list."""
    mx = sum(p[0] for p in at.values()) / len(at)
    my = sum(p[1] for p in at.values()) / len(at)
    angle = {n: math.atan2(p[0] - mx, -(p[1] - my)) % (2 * math.pi) for n, p in at.items()}
    return sorted(at, key=lambda n: angle[n])


def frame_lines(text, symbol, frame):
    """The lines of frame `frame` of `symbol` in a package's text."""
    body = re.search(rf"^symbol {symbol} .*?(?=^symbol )", text, re.S | re.M).group(0).splitlines()
    start = body.index(f"  frame {frame}")
    rest = body[start + 1:]
    end = next((i for i, line in enumerate(rest) if re.match(r"^  (frame|span)\b", line)), len(rest))
    return rest[:end]


def main(repo):
    sys.path.insert(0, str(Path(repo) / "packages"))
    import level_art

    failures = []
    # The kit: a ring of five laid anticlockwise from the top, as level 14's is, and a column of two.
    ring = [(123, 41), (47, 96), (76, 186), (170, 186), (199, 96)]
    for holes in (ring, [(10, 0), (10, 100)]):
        lines = []
        level_art._card_target(lines.append, ("order", len(holes)), 172, 25, holes=holes)
        at = numbers(lines)
        if sorted(at) != list(range(1, len(holes) + 1)):
            failures.append(f"kit: card of {holes} numbers {sorted(at)}")
            continue
        for i, j in [(i, j) for i in range(len(holes)) for j in range(len(holes)) if i != j]:
            # Each pair of holes stands the same way round on the card as on the set.
            dx, dy = holes[j][0] - holes[i][0], holes[j][1] - holes[i][1]
            cx, cy = at[j + 1][0] - at[i + 1][0], at[j + 1][1] - at[i + 1][1]
            if (dx > 1 and cx <= 0) or (dx < -1 and cx >= 0) or (dy > 1 and cy <= 0) or (dy < -1 and cy >= 0):
                failures.append(f"kit: holes {i + 1} and {j + 1} of {holes} stand otherwise on the card: {at}")
        if not all(172 <= x <= 282 and 25 <= y <= 105 for x, y in at.values()):
            failures.append(f"kit: a hole of {holes} lies off the card's plate: {at}")
    # Level 14's ring of room 2 (zoom8, hint 6): its card's numbers go round as its close-up's.
    text = (Path(repo) / "packages/level14/Cryptwork14.pkg").read_text(encoding="utf-8")
    ring_clip = re.search(r"^symbol Puz8 .*?(?=^symbol )", text, re.S | re.M).group(0).splitlines()
    up_close = numbers(ring_clip)
    card = numbers(frame_lines(text, "HintPics", 6))
    if sorted(card) != sorted(up_close) or turn_order(card) != turn_order(up_close):
        failures.append(f"level 14: the ring's card numbers its holes {turn_order(card)} round, "
                        f"its close-up {turn_order(up_close)}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
