#!/usr/bin/env python3
"""Holds the art kit's one way of showing a close-up's neighbours as they stand (RenderedClips'
beside, neighbour and neighbour_copies) to what it promises: a neighbour's copy lies where the
close-up's render shows its object, as large as it is there; a side the stage's edge cuts is
matched by the uncut side and the uncut length; an object cut both ways, a sliver too small to
hold anything, one the view does not show, the close-up's own object and a clip never written get
no copy; every copy takes no press. The whole box keeps the height the render shows where nothing
cuts it, and takes its shape from the view named where the copy's clip is drawn on another. The one
rule the levels' copies keep (neighbours, neighbour_copies) counts a side on the stage's edge as cut
and gives a strip under 22 px none; an object rendered open or filled is one whose copy shows it. A
copy's wheels, dials and stones (beside_copies) show only where all stand on the play area (wheels_on);
a copy is named a level's own way, of a clip standing on another close-up's object, and a code
that reads only whole is left off (a Cut copy) where the stage's edge or the strip would cut it.
An item lying on a neighbour (lying_beside) is drawn at its place within the neighbour's box, as
much larger as that box is higher, each of a neighbour's items at its own, taking no tap (a spot
over it, where asked, leads into its close-up), and only where it stands whole on the play area;
so is the sign a neighbour bears in its room (neighbour_signs), whole under the play bar or not at all.

    check_neighbours.py REPO"""
import re
import sys

import art_kit_check

# Each neighbour's own close-up shows it 300 x 200 at (100, 100): its clip's scale there is 1.
OWN = [100, 100, 300, 200]
# {neighbour: (its box on close-up 1, what beside gives with edge 0 and least 0, with edge 2 and
# least 30)}; close-up 1 shows the neighbours at these boxes.
CASES = {
    2: ([600, 150, 150, 100], (600, 150, 0.5), (600, 150, 0.5)),         # whole, half its size
    3: ([0, 200, 90, 100], (-60.0, 200, 0.5), (-60.0, 200, 0.5)),        # the left edge cuts it
    4: ([300, 0, 150, 40], (300, -60.0, 0.5), (300, -60.0, 0.5)),        # the top cuts it
    5: ([700, 430, 100, 50], None, None),                                # cut both ways
    6: ([1, 300, 160, 100], (1, 300, 160 / 300), (11.0, 300, 0.5)),      # 1 px in from the edge
    9: ([640, 300, 159, 100], (640, 300, 159 / 300), (640, 300, 0.5)),   # 1 px short of the right
    7: ([300, 470, 150, 10], (300, 470, 0.5), None),                     # a sliver at the foot
    10: ([300, 455, 150, 25], (300, 455, 0.5), None),                    # half an item's height shows
    8: (None, None, None),                                               # not shown
}
# {neighbour: (x, y, scale) of its copy} by the kit's one rule, of those it gives one.
RULE = {2: (600, 150, 0.5), 3: (-60.0, 200, 0.5), 4: (300, -60.0, 0.5), 6: (1, 300, 160 / 300),
        9: (640, 300, 159 / 300), 10: (300, 455, 0.5)}


def checks(level_art, check):
    art = {f"zoom{m}": {"places": {f"zoom{m}": OWN}} for m in CASES}
    art["zoom1"] = {"places": {"zoom1": OWN, **{f"zoom{m}": box for m, (box, _, _) in CASES.items() if box}}}
    out = []
    clips = level_art.RenderedClips(out.append, art, {f"zoom{m}": "chest" for m in art})

    def near(got, want):
        return got == want if got is None or want is None else all(abs(a - b) < 1e-6 for a, b in zip(got, want))

    for m, (box, plain, tolerant) in CASES.items():
        check(f"neighbour {m} at {box}: beside gives {plain}", near(clips.beside(1, m), plain))
        check(f"neighbour {m} at {box}, 2 px counted cut, under 30 px none: beside gives {tolerant}",
              near(clips.beside(1, m, edge=2, least=30), tolerant))

    # The whole box: an uncut neighbour keeps the height its render shows (its foot, where what lies
    # on it stands), a cut one grows to its whole shape; `like` takes that shape from another view.
    check("an uncut neighbour's whole box is the box its render shows",
          near(clips.beside_box(1, 6), [1, 300, 160, 100]))
    check("a neighbour cut at the top grows to its whole height", near(clips.beside_box(1, 4), [300, -60, 150, 100]))
    art["main1"] = {"places": {"zoom3": [50, 50, 120, 100]}}
    check("a neighbour cut at the left takes its shape from the view `like` names",
          near(clips.beside_box(1, 3, like="main1"), [-30, 200, 120, 100]))

    # A spot on a neighbour up close: what shows of its whole box on the play area, none where less
    # than 40 px a side shows there or it meets the close-up's own object.
    spots = {m: clips.beside_spot(1, m) for m in CASES}
    check(f"beside_spot cuts each neighbour's box to the play area: {spots}",
          spots[2] == (600, 150, 124, 100) and spots[6] == (1, 300, 160, 100) and spots[3] == (0, 200, 90, 100)
          and spots[4] is None and spots[10] is None and spots[8] is None and spots[5] is None)
    check("beside_spot takes a play area of the level's own",
          clips.beside_spot(1, 6, (0, 46, 724, 380)) == (1, 300, 160, 80) and clips.beside_spot(1, 6, (0, 46, 724, 330)) is None)
    art["zoom1"]["places"]["zoom1"] = [560, 140, 100, 100]
    check("beside_spot leaves out a neighbour meeting the close-up's own object", clips.beside_spot(1, 2) is None)
    art["zoom1"]["places"]["zoom1"] = OWN

    # Placing one copy: where beside says, under the name and clip given, taking no press.
    got = clips.neighbour(1, 3, "puz3", "Puz3Nb")
    check("neighbour gives where it placed the copy", near(got, CASES[3][1]))
    check("neighbour writes the one copy, where beside says, taking no press",
          out == ["    place puz3 Puz3Nb x=-60.0 y=200 sx=0.500 sy=0.500 noinput nochildinput"])
    del out[:]
    check("neighbour writes nothing where beside gives nothing", clips.neighbour(1, 5, "puz5", "Puz5Nb") is None
          and not out)

    # The copies of a whole close-up: its own object and clips never written get none.
    clips.clips = {1, 2, 3, 5, 7}
    clips.neighbour_copies("zoom1", [1, 2, 3, 5, 7, 8], prefix="p")
    check("neighbour_copies places the written clips' copies it shows, and only those",
          [ln.split()[1:3] for ln in out] == [["p2", "Puz2Copy"], ["p3", "Puz3Copy"]])
    check("every neighbour's copy takes no press", all(ln.endswith(" noinput nochildinput") for ln in out))

    # The one rule the levels' copies keep (neighbours, neighbour_copies): a side on the stage's edge
    # is cut and one a pixel in is whole, and a strip under 22 px (half an item) gets no copy.
    clips.clips = set(CASES) | {1}
    check(f"neighbours by the one rule: {sorted(RULE)}", clips.neighbours(1, sorted(CASES) + [1]) == sorted(RULE))
    del out[:]
    clips.neighbour_copies("zoom1", sorted(CASES))
    placed = {int(ln.split()[1][3:]): tuple(float(ln.split()[i].split("=")[1]) for i in (3, 4, 5)) for ln in out}
    for m, want in sorted(RULE.items()):
        check(f"neighbour {m}'s copy by the one rule at {want}: {placed.get(m)}",
              m in placed and all(abs(a - b) < 1e-3 for a, b in zip(placed[m], want)))
    check(f"no copy by the one rule but its neighbours': {sorted(placed)}", sorted(placed) == sorted(RULE))

    # What lies on a neighbour stands on it up close too (lying_beside): at the same place within its
    # object's box there, as much larger as that box is higher (neighbour 6 shows 160 / 300 as wide
    # but half as high: its item is half size), whole on the play area or not at all. Each item
    # lies on its own close-up with its centre at (x, y), 40 px at k 1; {neighbour: (x, y), where
    # its top left corner and scale land on close-up 1, or None}.
    LYING = {
        2: ((260, 170), (670, 175, 0.5)),   # whole, half size: 600 + 160 / 2, 150 + 70 / 2, less 10
        3: ((350, 200), (55, 240, 0.5)),    # cut at the left: its whole box starts at -60
        6: ((250, 200), (71, 340, 0.5)),    # whole but narrower: at its middle, half size
        9: ((370, 200), None),              # it would stand at x 783, under the strip
        10: ((250, 200), None),             # cut at the foot: it would stand under the play area
        4: ((250, 290), None),              # cut at the top: above the play area
        5: ((250, 200), None),              # cut both ways
        8: ((250, 200), None),              # not shown
        1: ((250, 200), None),              # the close-up's own object
    }
    clips.clips = set(CASES) | {1}
    del out[:]
    got = clips.lying_beside(1, {m: [(f"nb{m}", 30 + m, x - 20, y - 20, 1)] for m, ((x, y), _) in LYING.items()},
                             40, spot=True)
    want = [(m, f"nb{m}", 30 + m, *at) for m, (_, at) in sorted(LYING.items()) if at]
    check(f"lying_beside: each item at its place on its neighbour, scaled as its box's height: {got}", got == want)
    check("lying_beside draws each item taking no tap, a spot over it leading into its close-up",
          out == [ln for m, _, item, x, y, k in want for ln in (
              f"    place nb{m} Item frame={item} stop x={x} y={y} sx={k} sy={k} noinput",
              f"    place zoom{m} Place x={x} y={y} sx={40 * k / 100} sy={40 * k / 100} alpha=0")])
    # Two items on one neighbour keep their own places; the strip's edge leaves out the one past it.
    del out[:]
    got = clips.lying_beside(1, {9: [("a", 1, 120, 180, 1), ("b", 2, 280, 180, 1)]}, 40)
    check(f"lying_beside keeps each of a neighbour's items at its own place, leaving one under the strip: {got}",
          got == [(9, "a", 1, 651, 340, 0.5)] and len(out) == 1)

    # The signs the room's like objects bear stand on the neighbours up close too (neighbour_signs):
    # each where it lies on its own close-up (150, 150, 40 px there), moved and scaled as the
    # neighbour is (by the one rule); none on the close-up's own object, on a neighbour cut both
    # ways, a sliver or one not shown, nor where the sign would fall past the stage's edge (3, cut at
    # the left) or under the play bar (4, cut at the top).
    del out[:]
    signs = {1: "sun", 2: "moon", 3: "star", 4: "wave", 5: "eye", 6: "star", 7: "leaf", 8: "sun", 9: "wave", 10: "eye"}
    got = clips.neighbour_signs(1, signs, lambda m: (150, 150, 40))
    want = [(2, 625.0, 175.0, 20.0), (6, 36.0, 325.0, 20.0), (9, 665.0, 325.0, 20.0)]
    check(f"neighbour_signs: each neighbour's sign on it up close, whole on the stage under the play bar: {got}",
          got == want)
    check("neighbour_signs draws each neighbour's own sign, taking no tap",
          len(out) == sum(len(level_art.SIGN_MOTIFS[signs[m]]) for m, *_ in want)
          and all(ln.endswith(" noinput") for ln in out))

    # A neighbour a close-up's copy must show as it stands: one rendered in a state past its first.
    art["zoom2.open"], art["zoom3.filled"], art["zoom4.lid"] = {}, {}, {}
    check("changes: an object rendered open or filled changes, one rendered in no such state not",
          [m for m in (2, 3, 4, 5) if clips.changes(m)] == [2, 3])

    # The pieces the engine works in a copy (wheels, dials, stones) show only where all of them stand
    # on the play area on every close-up showing it (it turns a lock's copy's wheels with the lock:
    # cut, they read as another code); elsewhere they stand hidden, the engine finding them still.
    # Neighbour 2 (half size at 600, 150) holds a row of wheels q1..q3 30 units apart, 6 (at 1, 300)
    # one stone at twice its size, 9 none; their sizes are their symbols'.
    lines = ["symbol Wheel6 frames=6 autoplay=no shape=rect w=34 h=46",
             "symbol Stone frames=2 autoplay=no shape=rect w=44 h=44",
             "symbol Puz2Copy frames=10 autoplay=no",
             "  place zoom2 Place x=0 y=0 sx=3 sy=2 alpha=0",
             "  place q1..q3 Wheel6 x=40 y=20 dx=30 sx=1.000 sy=1.000 noinput span=1..1",
             "  shape _ picture picture=R_main1_zoom2_open x=0 y=0 w=300 h=200 noinput span=2..10",
             "symbol Puz6Copy frames=10 autoplay=no",
             "  place q1 Stone x=40 y=20 sx=2.000 sy=2.000 noinput",
             "  place h1 StoneSocket x=40 y=20 sx=2.000 sy=2.000 noinput",
             "symbol Puz9Copy frames=10 autoplay=no",
             "  place _ Spent x=10 y=10 noinput on=10",
             "symbol Other"]
    area = (0, 46, 724, 414)
    # Wheels on 2: x 600 + (40 + 60 + 34) * 0.5 = 667 and y 150 + (20 + 46) * 0.5 = 183 at their far
    # corner; the stone on 6: y 300 + (20 + 88) * 160 / 300 = 357.6.
    for m, at, size, want in ((2, area, None, True), (2, (0, 46, 666, 414), None, False),
                              (2, (0, 161, 724, 414), None, False), (2, (0, 46, 667, 414), (36, 46), False),
                              (6, area, None, True), (6, (0, 46, 724, 357), None, False), (9, (0, 0, 1, 1), None, True)):
        check(f"neighbour {m}'s worked pieces within {at} (size {size}): {want}",
              clips.wheels_on(1, m, lines, at, size) == want)
    # A clip laid onto its object's face writes a piece's scale before its place: the same wheels at
    # twice their size reach x 600 + (40 + 60 + 34 * 2) * 0.5 = 684, within 684 and past 683 (read
    # at scale 1 they would end at 667, within both).
    laid = [ln.replace("q1..q3 Wheel6 x=40 y=20 dx=30 sx=1.000 sy=1.000", "q1..q3 Wheel6 sx=2.000 sy=2.000 x=40 y=20 dx=30")
            for ln in lines]
    for right, want in ((684, True), (683, False)):
        check(f"laid wheels at twice their size within x {right}: {want}",
              clips.wheels_on(1, 2, laid, (0, 46, right, 414)) == want)
    art["zoom2"]["places"]["zoom2"] = art["zoom6"]["places"]["zoom6"] = art["zoom9"]["places"]["zoom9"] = OWN
    art["zoom2.open"] = {"at": [150, 120], "size": [200, 150]}
    del out[:]
    clips.beside_copies(lines, {1: [2, 6, 9]}, (0, 46, 666, 414))
    written = "\n".join(out)
    check("beside_copies hides the worked pieces where they would be cut, and only those",
          "  place q1..q3 Wheel6 x=40 y=20 dx=30 sx=1.000 sy=1.000 noinput hidden span=1..1" in out
          and "  place q1 Stone x=40 y=20 sx=2.000 sy=2.000 noinput" in out
          and "  place h1 StoneSocket x=40 y=20 sx=2.000 sy=2.000 noinput" in out)
    check("beside_copies draws the state from the neighbour's own render and leaves the way in and the seal",
          "picture=R_zoom2_open x=50.0 y=20.0 w=200.0 h=150.0 " in written and " Place " not in written
          and " Spent " not in written)
    check("beside_copies writes one copy a neighbour", [ln.split()[1] for ln in out if ln.startswith("symbol ")]
          == ["Puz2Nb", "Puz6Nb", "Puz9Nb"])

    # A level naming its clips its own way, a clip standing on another close-up's object (clip 12 on
    # neighbour 3's, cut by the left edge): the copy is named its way, its wheel checked where its
    # object lies, and placed under its clip's name.
    own = [lines[0], "symbol Lock12Scene frames=10 autoplay=no", "  place hit1 Spot x=0 y=0 alpha=0",
           "  place q1 Wheel6 x=40 y=20 sx=1.000 sy=1.000 noinput span=1..1", "symbol Other"]
    del out[:]
    clips.beside_copies(own, {1: [3]}, area, re.compile(r"\s+place hit1 "), copy=lambda c: "Lock{}Scene",
                        sym=lambda c: "Lock{}Nb", clip={3: 12})
    check("beside_copies writes a copy named the level's way, less its leave, its cut wheel hidden",
          out == ["symbol Lock12Nb frames=10 autoplay=no",
                  "  place q1 Wheel6 x=40 y=20 sx=1.000 sy=1.000 noinput hidden span=1..1"])
    try:
        clips.beside_copies(own, {1: [3]}, area, clip={3: 12})
        refused = None
    except ValueError as e:
        refused = str(e)
    check(f"beside_copies refuses, naming it, a copy of a clip not written under its name: {refused}",
          refused == "no symbol Puz12Copy written to copy")
    del out[:]
    clips.neighbour_copies("zoom1", [3], sym=lambda c: "Lock{}Nb", clip={3: 12})
    check("neighbour_copies places a clip standing on another's object under the clip's name",
          out == ["    place puz12 Lock12Nb x=-60.0 y=200 sx=0.500 sy=0.500 noinput nochildinput"])

    # A code reads only whole: each copy bearing one gets a Cut copy without it where its neighbour
    # changes, placed where the stage's edge or the strip would cut the code; one whose state is its
    # code alone (4: rendered in no state) gets none there. The code's box on close-up 1: 2's at
    # (610, 160) whole, 3's at x -50 and 4's at y -50, both cut.
    coded_lines = []
    for m in (2, 3, 4):
        coded_lines += [f"symbol Puz{m}Copy frames=10 autoplay=no",
                        "  shape plaque rect x=10 y=10 w=120 h=50 fill=#A0947F noinput on=10",
                        '  text clue x=20 y=20 w=100 h=30 size=20 noinput on=10 "8 5 10"',
                        "  shape lid rect x=0 y=0 w=300 h=200 fill=#000000 noinput"]
    del out[:]
    coded = level_art.RenderedClips(out.append, art, clips.props)
    coded.clips = {1, 2, 3, 4}
    coded.beside_copies(coded_lines, {1: [2, 3, 4]}, area,
                        code=(re.compile(r"\s+(shape plaque |text clue )"),
                              re.compile(r"\s+text clue x=(\S+) y=(\S+) w=(\S+) h=(\S+) ")))
    symbols = {}
    for ln in out:
        if ln.startswith("symbol "):
            body = symbols.setdefault(ln.split()[1], [])
        else:
            body.append(ln)
    check(f"beside_copies writes a Cut copy of each changing neighbour bearing a code: {sorted(symbols)}",
          sorted(symbols) == ["Puz2Cut", "Puz2Nb", "Puz3Cut", "Puz3Nb", "Puz4Nb"])
    check("a Cut copy leaves the code off and keeps the rest",
          all(symbols[f"Puz{m}Cut"] == ["  shape lid rect x=0 y=0 w=300 h=200 fill=#000000 noinput"] for m in (2, 3))
          and all(len(symbols[f"Puz{m}Nb"]) == 3 for m in (2, 3, 4)))
    del out[:]
    coded.neighbour_copies("zoom1", [2, 3, 4], sym="Puz{}Nb")
    check(f"neighbour_copies shows a code whole or its Cut copy, or nothing where the code is all: {out}",
          [ln.split()[1:3] for ln in out] == [["puz2", "Puz2Nb"], ["puz3", "Puz3Cut"]])

    # The close-up's own picture round the copies: a window of its background over each part of a
    # copy's picture past its object's box grown by FRONT_GROW (12), within the stage and clear of
    # every copy's object. {neighbour: (its copy's picture x, y, w, h in its clip's units or None,
    # where the copy lies, its object's whole box on zoom1)}.
    FRONT = {
        2: ((-100, -40, 600, 280), (600, 150, 0.5), [600, 150, 150, 100]),   # its margin all round, cut at 800
        3: ((0, 0, 300, 200), (100, 100, 0.5), [100, 100, 150, 100]),        # all within its grown box
        4: ((-100, 0, 400, 200), (300, 300, 0.5), [300, 300, 100, 100]),     # its right part under 5's object
        5: (None, (420, 280, 0.2), [420, 280, 60, 60]),                       # no picture: only things on it
    }
    want = sorted([(550, 130, 250, 8), (550, 262, 250, 8), (550, 138, 38, 124), (762, 138, 38, 124),
                   (250, 300, 38, 100), (412, 352, 38, 48)])
    lines = []
    for m, (pic, _, _) in FRONT.items():
        lines.append(f"symbol Puz{m}Nb frames=10 shape=rect w=300 h=200 fill=#000000 alpha=0")
        if pic:
            lines.append(f"  shape _ picture picture=R_zoom{m}_open x={pic[0]} y={pic[1]} w={pic[2]} h={pic[3]} "
                         "noinput span=2..10")
        lines.append(f"  place obj{m} Item frame={m} stop x=10 y=10")
    lines.append("symbol Plain frames=1")
    del out[:]
    placed = clips.fronts(lines, 1, [(m, f"Puz{m}Nb", at, box) for m, (_, at, box) in FRONT.items()])
    faces = {}
    for i, ln in enumerate(out):
        if ln.startswith("symbol Front1_"):
            size = [int(v.split("=")[1]) for v in ln.split() if v[:2] in ("w=", "h=")]
            pic = out[i + 1].split()
            faces[ln.split()[1]] = (size, pic[3], [int(v.split("=")[1]) for v in pic[4:6]], " mask " in ln)
    windows = [(tuple(int(ln.split()[i].split("=")[1]) for i in (3, 4)), ln) for ln in placed]
    got = sorted((*xy, *faces[ln.split()[2]][0]) for xy, ln in windows if ln.split()[2] in faces)
    check(f"fronts: a window over each part of a copy's picture past its grown object, clear of the others: {got}",
          got == want)
    check("each window is a mask of the close-up's own background, lined up with it, taking no press",
          len(faces) == len(windows) == len(want) and all(
              faces[ln.split()[2]][1:] == ("picture=R_zoom1", [-xy[0], -xy[1]], True) and
              ln.endswith(" noinput nochildinput") for xy, ln in windows))

if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_neighbours", checks))
