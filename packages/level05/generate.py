#!/usr/bin/env python3
"""Level 5's art: the sealed crypt of seven rooms."""
import math
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, _ = level_art.opening(5)
CAP = {k: c.strip() for k, c in enumerate(CAP[1:], start=1)}
NITEMS = len(CAP)
ICON = {"Symbol":"StIconSymbol","Towel":"StIconTowel","Woodpiece":"StIconPlank","Wheel":"StIconWheel",
 "Cluepaper":"StIconScroll","Key":"StIconKey","Ball":"StIconBall","Lever":"StIconTool",
 "Colorball":"StIconColorball","Button":"StIconButton","Feather":"StIconFeather"}

# ---- the level's content, as its description gives it
PUZZLES, GATE_ROWS, TARGETS = SPEC.puzzles(), SPEC.gates(), SPEC.sockets()
# Code locks: close-up -> answer (wheel frames).
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
LOCK_REWARDS = {n: PUZZLES[n]["rewards"] for n in LOCKS if PUZZLES[n]["rewards"]}
# Press-in-order panels: close-up -> (buttons, answer as button numbers, reward).
TAPS = {n: (len(t["buttons"]), [int(q) for q in t["answer"].split("q")[1:]], PUZZLES[n]["rewards"])
        for n, t in SPEC.taps().items()}
# Clips played by a dropped item: close-up -> rewards.
DROPS = {n: PUZZLES[n]["rewards"] for n in SPEC.drop_targets()}
# Socket groups: close-up -> (sockets, reward, what they take); the gate 31's are drawn apart.
SOCKETS = {n: (len(t["sockets"]), PUZZLES[n]["rewards"], CAP[t["items"][0]]) for n, t in TARGETS.items()
           if n not in GATE_ROWS}
# Gates of the skippable puzzles: clip -> (close-up, puzzle hot-spot in frame 1 or None, reward);
# the gate of zoom53 shows no way to its puzzle.
GATES = {f"puz{n}": (n, None if n == 53 else g["puzzle"], g["rewards"][0]) for n, g in GATE_ROWS.items()
         if n not in TARGETS}
# Loose pick-ups on close-ups: close-up -> item.
PICKS = SPEC.lying()
# Hint buttons: close-up -> hint number (those of 31 and 33 are shown by the level's own code).
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
SHOWN_HINTS = {31: 18, 33: 26}
HINTS.update(SHOWN_HINTS)
NHINTS = SPEC.hint_numbers()[-1]
# One-time jumps lead on; the forward button lies in the clip's solved last frame.
FORWARD = {10:"main2",17:"main4",32:"main5",33:"main6",35:"main6",62:"main7",40:"main6"}
# Clues: what a view shows (digits on a plate, the answer of a lock); zoom11 shows the first half
# of lock 12's code, the paper of iner2 the second.
CLUES = {z: text.replace(" ", "") for z, text in SPEC.clues().items()}
CLUES[11] = CLUES[11][:2]
# What each piece of a code shared between places gives: the views that share a lock's clue
# (zoom23 and zoom24 lock 25's), zoom11 and iner2's paper (lock 12's), zoom45's altar and zoom54's
# sockets (lock 57's, from the plates below).
PART = level_art.shared_parts(SPEC.clues(numbered=True))
PART[11], PAPER_PART = level_art.code_parts([CLUES[11], "".join(map(str, LOCKS[12][2:]))])
PLATE_PART = dict(zip((45, 54), level_art.code_parts(["14", "23"])))
# Each half is written in its place in the whole ("1 4 - -", "- - 2 3"): two bare halves from two
# rooms gave no order, and a first player tried them the wrong way round.
PLATE_IN_PLACE = dict(zip((45, 54), level_art.pieces_in_place(["1 4", "2 3"])))
# The items each scene shows lying on an object once the close-up lets them (item -> its object).
SCENE_ITEMS = {1: {2: "zoom4", 4: "zoom6"}, 3: {9: "zoom18"}, 4: {16: "zoom27", 36: "zoom43"},
               5: {22: "zoom34", 20: "zoom36"}, 6: {31: "zoom46"}, 7: {38: "zoom61"}}
# The rooms are rendered (packages/level05/art): each view's background, each object's states as
# layers, and where every object lies in every view that shows it.
out = []
def w(s=""): out.append(s)
ART, ROOMS, PROP, SCENE_OF, R = level_art.render_level(w, 5, SPEC)

BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
CARVED = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"

level_art.package_notes(w, """\
Level 5 package: the sealed crypt of seven rooms. In its rendered rooms; every label, child,
frame count, frame label and sound the level's controller names.
  main1 the sealed gate, main2 the wheel hall, main3 the towel shrine, main4 the iron chamber,
  main5 the ball gallery, main6 the wood workshop, main7 the feather altar; promo the story.
Written by the generator beside this file (generate.py); edit that and re-run it.""")
level_art.package_uses(w, 5, "StDoorway StPanel StIconCoin "
                             "StIconScroll StIconSymbol StIconGem StIconWheel StIconBall StIconKey StIconTool "
                             "StIconTowel StIconPlank StIconButton StIconFeather StIconColorball",
                             ["bgloop tone=200 ms=2000 volume=0.3", "voice5 tone=220 ms=4000 volume=0.5"])
# Room 4's chest on zoom28 opens on a code no clue view gives: it stands on a plate on its room's
# wall (WALL_CODE below), bearing a sign the chest bears too, the one of the room's four alike
# chests that bears one; its card (the kit's, as of every lock no clue serves) says so. With only
# its "?" to give it, a first player took it for a lock found by trial.
# High on the wall, under the play bar and clear of the two plates below it by more than the
# peaks over their tops: lower, its lock's plate stood on those peaks and read as part of a plate.
WALL_CODE = ("code28", "main4", (490, 46), level_art.ROOM_SIGNS[0])
PEAK = 12   # px the peak over a wall plate rises above its rendered box
CARD_OVERRIDES = {}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=CARD_OVERRIDES,
                                             shown={h: f"zoom{z}" for z, h in SHOWN_HINTS.items()})
level_art.parchment_symbols(w, HINT_PICS, BTN)
# A lock or panel waiting for its clue stands dimmed by the engine; the sign by it, shown exactly as
# long, says where the clue lies.
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, CARD_OVERRIDES,
                                                           shown={h: f"zoom{z}" for z, h in SHOWN_HINTS.items()}))
# Room 2's left chest opens on two halves: zoom11's, in its own room, and the one on the paper of
# item 9, found in Room 3 and opened at a tap. "Shown somewhere in this room" sent a first player
# looking for a whole code there.
assert PAPER_PART and level_art.room_of(SPEC, "zoom11") == level_art.room_of(SPEC, "zoom12")
WAITS["zoom12"] = ("halfopen", level_art.item_room(SPEC, 9), 9)
# Room 4's chest zoom57 opens on the plates of zoom45 and zoom54 together, which no one view gives,
# so the tables place its clue nowhere: it stood shut and silent. Its sign names both rooms.
WAITS["zoom57"] = ("clue", tuple(sorted(level_art.room_of(SPEC, f"zoom{z}") for z in PLATE_PART)))
# Every place that takes one item from the bag (the pedestals, the plates, the ring that takes the
# key) answers a tap on it and a drop it refuses with that item's picture and the room it is found
# in: the key met a bare disc or nothing on the places it was tried on, and Room 2's pedestal
# refused a gem with a bare disc that gave no hint it waited for the one Room 3's pedestal gives.
# The gem of Room 4's plaque comes out of the striped box's board, in its view: it is found where
# the box is. Without a room the plaque said only that something of the bag went there, and it was
# tried with every item but that one.
MADE_IN_BOX = {29: 28}
TAKES = {d["target"]: ("takes", level_art.item_room(SPEC, d["items"][0], MADE_IN_BOX), d["items"][0])
         for d in SPEC["drops"] if len(d["items"]) == 1 and level_art.item_room(SPEC, d["items"][0], MADE_IN_BOX)}
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**WAITS, **{f"where.{v}": x for v, x in WHERE.items()},
                                            **{f"takes.{t}": v for t, v in TAKES.items()}})
# The plate hangs in its lock's own room: a plate naming that room under a padlock read as a locked
# way to the room the player stood in; the sign it shares with the chest says which lock it opens.
level_art.wall_code(w, "WallCode28", WALL_CODE[3], " ".join(map(str, LOCKS[28])))

from functools import partial
# The items that open at a tap bear the kit's "i" in the bag: of the wood pieces alike, only Room
# 1's opens, and the later ones were tapped again and again to be read.
LOOKED_AT = {e["item"] for e in SPEC["examine"]}
# The wood piece no hollow of Room 6's seal takes is drawn split: drawn as the four that fill it,
# it was tried in every hollow, and its refusals read as each piece fitting one hollow alone.
SPLIT = {i for i in range(1, NITEMS + 1) if CAP[i] == "Woodpiece" and i not in LOOKED_AT
         and not any(i in t["items"] for t in SPEC["sockets"] + SPEC["drops"])}


def split_mark(w, x, y):
    """A crack across the plank's icon, whose foot corner is (x, y)."""
    ox, oy = x - 25, y - 26
    w(f"    shape _ poly x={ox + 14} y={oy + 8} points=4,0;7,7;3,12;8,19;5,22;8,22;11,19;6,12;10,7;7,0 "
      f"fill=#140B05 line=#D9A060 linewidth=1 noinput")


MARKS = level_art.looked_at_marks({i: split_mark for i in SPLIT}, LOOKED_AT)
assert SPLIT and not level_art.icon_clashes(CAP, ICON, MARKS, {i: "none" for i in SPLIT}), SPLIT
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, marks=MARKS)
level_art.inventory(w, item_frames, slots=34, item=46)
# The hint button bears its "?": a bare disc on a dark base read as a lamp of the room.
level_art.hint_button(w, "tag=HintButton")
level_art.video_button(w, width=90)
# A stone button: frame 1 up, frame 2 pressed in and lit, its gem glowing on an amber face in a
# bright rim: a press drawn dark on the grey stone went unseen among its neighbours.
w("symbol Two frames=2 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
w("  shape _ poly x=12 y=12 points=10,0;20,10;10,20;0,10 fill=#2E9C74 noinput on=1")
w("  shape _ rect x=-3 y=-3 w=50 h=50 radius=9 fill=#F2A33A alpha=0.35 noinput on=2")
w("  shape _ rect x=1 y=1 w=42 h=42 radius=6 fill=#F2A33A shade=#B06A18 line=#FFF4D8 linewidth=3 noinput on=2")
w("  shape _ poly x=10 y=10 points=12,0;24,12;12,24;0,12 fill=#7FF2C4 line=#FFFFFF linewidth=2 noinput on=2")
w("symbol Lit autoplay=no shape=rect w=20 h=20 radius=4 fill=#F2A33A line=#2E2820 linewidth=1")
w("symbol Dark autoplay=no shape=rect w=20 h=20 radius=4 fill=#4A4136 line=#2E2820 linewidth=1")
for kind in sorted(set(c for _,_,c in SOCKETS.values())):
    w(f"symbol Socket{kind} autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#D8AE48 linewidth=2")
    w(f"  place _ {ICON[kind]} x=2 y=2 noinput")
w("symbol EmptySocket autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 alpha=0.6 line=#8C8170 linewidth=2")
# A code wheel: a bronze drum showing its digit.
w("symbol Wheel frames=10 autoplay=no shape=rect w=40 h=50 radius=6 fill=#F0CC60 shade=#7A4E1A line=#3A2410 linewidth=2")
for f in range(1, 11):
    w(f"  text _ x=0 y=10 w=40 h=30 size=22 colour=#2B2116 align=center bold noinput on={f} \"{f % 10}\"")
w("symbol Lock frames=2 autoplay=no shape=rect w=60 h=44 radius=8 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2")
w("  shape _ ellipse x=24 y=10 w=12 h=14 fill=#2B2116 noinput on=1")
w("  shape _ rect x=27 y=20 w=6 h=14 fill=#2B2116 noinput on=1")
w("  shape _ rect x=14 y=16 w=32 h=8 radius=3 fill=#2B2116 noinput on=2")
# The timed close-up zoom95 calls its offer's caption achive2, the move close-up zoom92 achive1.
OFFERS = SPEC.offers()
level_art.parchment_machines(w, 40, OFFERS)
w()

def plate(digits, x, y, on=None, name="_", shows="", k=1.0):
    """A plate of clue digits, 200 by 60 units at scale k, its corner at x, y of the clip."""
    span = f" on={on}" if on else ""
    part = f" shows=\"{shows}\"" if shows else ""
    w(f"  place {name} Plate x={x} y={y} sx={k:.3f} sy={k:.3f} noinput{span}")
    w(f"  text clue x={x} y={round(y + 12 * k, 1)} w={round(200 * k)} h={round(36 * k)} size={round(26 * k)} "
      f"colour=#2B2116 align=center bold noinput{span}{part} \"{' '.join(digits)}\"")


FRAMES = 10
# The objects' clips, each laid out RENDER_UNITS wide and scaled onto its object's rendered box in
# the close-up and in the scene's copy (level_art.RenderedClips), so what the engine draws lies on
# the object's face: wheels in a chest's slots, stones on a panel, items in a seal's hollows.
SIZES = plan.SIZES
MID = level_art.render_middles(SIZES)
# A code chest's wheels across its front, under the catch (props.py's chest); its items and what
# lies in it once open, higher on its front; a pedestal's top, where an item set on it stands (the
# close-up looks down on it), and its column, where what it hands out shows.
CHEST_WHEELS = SIZES["chest"][1] * 0.62 * 0.42
CHEST_UPPER = SIZES["chest"][1] * 0.55
PEDESTAL_TOP = SIZES["pedestal"][1] + 0.02
PEDESTAL_COLUMN = 0.75


def mid(n):
    """The height of close-up n's object's face's middle (metres)."""
    p = R.prop(n)
    return {"chest": CHEST_UPPER, "pedestal": PEDESTAL_TOP}.get(p, MID.get(p, 1.0))


def item_at(n, x=0.0, z=None, name="_", frame=1, extra=""):
    """An item of frame `frame` centred at x, z metres of close-up n's clip, 44 px on its close-up."""
    k = R.item_k(n)
    ix, iy = R.centred(n, x, mid(n) if z is None else z, 44, k)
    w(f"  place {name} Item frame={frame} stop x={ix} y={iy} sx={k:.3f} sy={k:.3f}{extra}")


DOOR_HIGH = 0.42


def over_door(n):
    """The height of a row of items close-up n's clip hands out: over its way on, if it opens one;
    on a pedestal's column, under what is set on its top."""
    if R.prop(n) == "pedestal":
        return PEDESTAL_COLUMN
    return mid(n) + (DOOR_HIGH / 2 + 0.13 if n in FORWARD else 0.3)


def forward(n, on=FRAMES):
    """The way on a solve opens, where the clip's object stands: a doorway in its face (down a
    pedestal's stair, under its top), DOOR_HIGH metres high."""
    if n in FORWARD:
        s = R.metres(n, DOOR_HIGH) / 240
        cx, cy = R.face(n, 0.0, 0.6 if R.prop(n) == "pedestal" else mid(n))
        w(f"  place {FORWARD[n]} StDoorway x={round(cx - 70 * s, 1)} y={round(cy - 120 * s, 1)} sx={s:.3f} sy={s:.3f} on={on}")


def copy_of(n, body, labels=""):
    """The scene's copy of close-up n's clip: what `body` draws of the clip that the scene shows
    too (its states' layers as rendered there among them)."""
    R.head(f"Puz{n}Copy", n, FRAMES, f" labels={labels}" if labels else "")
    body()


def open_layer(n, view, first=2, last=FRAMES):
    state = next((s for s in ("open", "filled") if f"{'' if view == f'zoom{n}' else view + '.'}zoom{n}.{s}" in ART), None)
    if state:
        R.layer(n, view, state, f"{first}..{last}")


COPIES = {n for ns in SPEC.copies().values() for n in ns}


def lock_clue(n):
    """What lies in an opened chest whose lock's opening shows another panel's order."""
    if n == 25:   # the order of zoom26's sixteen stones, lit on a plate, each 22 px on the close-up
        k = R.item_k(n) * 1.1
        x0, y0 = R.centred(n, 0.0, CHEST_UPPER, 4 * 28 - 8, k)
        for b in range(16):
            sym = "Lit" if b + 1 in TAPS[26][1] else "Dark"
            w(f"  place _ {sym} x={round(x0 + 28 * k * (b % 4), 1)} y={round(y0 + 24 * k * (b // 4), 1)} "
              f"sx={k:.3f} sy={k:.3f} noinput on={FRAMES}")
    if n in (38, 48):   # the order of zoom39's four stones, of zoom49's nine: each stone's turn
        order, cols = TAPS[39 if n == 38 else 49][1], 4 if n == 38 else 3
        size = R.metres(n, 0.16)
        # Zoom49's three rows stand on the chest's front, their top row clear of the open lid's edge,
        # across which its first number was drawn.
        x0, y0 = R.centred(n, -(cols - 1) / 2 * 0.18, CHEST_UPPER + (0 if n == 38 else 0.02), size)
        step = R.metres(n, 0.18)
        for i, b in enumerate(order):
            w(f"  text _ x={round(x0 + step * ((b - 1) % cols), 1)} y={round(y0 + step * ((b - 1) // cols), 1)} "
              f"w={round(size)} h={round(size)} size={round(size * 0.6)} colour=#F2A33A align=center bold "
              f"noinput on={FRAMES} \"{i + 1}\"")


for n, ans in LOCKS.items():
    step, places = plan.face_places("wheels", len(ans), SIZES["chest"][0])
    R.head(f"Puz{n}", n, FRAMES, " labels=a1:2")
    open_layer(n, f"zoom{n}")
    kw = min(1.0, R.metres(n, step) * 0.92 / 40)
    for i, (x, _) in enumerate(places):
        cx, cy = R.centred(n, x, CHEST_WHEELS, 40, kw)
        w(f"  place q{i + 1} Wheel x={cx} y={round(cy - 5 * kw, 1)} sx={kw:.3f} sy={kw:.3f} span=1..1")
    lock_clue(n)
    R.items(n, LOCK_REWARDS.get(n, []), z=CHEST_UPPER)
    if n in COPIES:
        def body(n=n, places=places, kw=kw):
            open_layer(n, SCENE_OF[f"zoom{n}"])
            # Bare drums: only the close-up's wheels turn.
            for x, _ in places:
                cx, cy = R.centred(n, x, CHEST_WHEELS, 40, kw)
                w(f"  shape _ rect x={cx} y={round(cy - 5 * kw, 1)} w={round(40 * kw, 1)} h={round(50 * kw, 1)} radius=4 "
                  "fill=#F0CC60 shade=#7A4E1A line=#3A2410 linewidth=1 noinput span=1..1")
        copy_of(n, body, labels="a1:2")
        # Beside another close-up the chest stands at a slant its wheels' drums would miss: only
        # its open state is drawn there.
        R.head(f"Puz{n}Beside", n, FRAMES, " labels=a1:2")
        open_layer(n, SCENE_OF[f"zoom{n}"])
for n, (k, order, r) in TAPS.items():
    step, places = plan.face_places("stones", k)
    R.head(f"Puz{n}", n, FRAMES)
    ks = min(1.0, R.metres(n, step) * 0.85 / 44)
    for b, (x, dz) in enumerate(places):
        cx, cy = R.centred(n, x, MID["panel"] + dz, 44, ks)
        w(f"  place q{b + 1} Two x={cx} y={cy} sx={ks:.3f} sy={ks:.3f} span=1..1")
    R.items(n, r, z=MID["panel"])
    if n in COPIES:
        copy_of(n, lambda: None)
# The item each drop target takes, set on its pedestal or in its panel's ring from frame 2.
DROPPED = {3: 2, 13: 11, 17: 14, 19: 7, 32: 19, 33: 29, 37: 20, 40: 23, 44: 33, 45: 34, 50: 32}
for n, r in DROPS.items():
    def body(n=n):
        item_at(n, frame=DROPPED[n], extra=f" noinput span=2..{FRAMES}")
        forward(n)
    R.head(f"Puz{n}", n, FRAMES)
    # Its object answers a tap until it takes its item (its sign says what goes there): the clip
    # drew nothing before, so a tap on a bare pedestal or plate went through to the room.
    level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], "1..1")
    body(n)
    pk = R.item_k(n) * 0.9
    px, py = R.centred(n, 0.0, mid(n) - 0.28, 200, pk)
    if n == 45:
        plate(PLATE_IN_PLACE[45].split(), px, py, FRAMES, shows=PLATE_PART[45], k=pk)
    if n == 3:   # the clue of zoom5's lock
        plate("245", px, py, FRAMES, k=pk)
    R.items(n, r, z=over_door(n))
    if n in COPIES:
        copy_of(n, body)


def hollows_at(n, k):
    """The corners of a seal's k hollows, or of the altar's k in a row on its top."""
    ki = R.item_k(n)
    if R.prop(n) == "seal":
        return [R.centred(n, *R.hollow(i, k, MID["seal"]), 44, ki) for i in range(k)]
    return [R.centred(n, (s - (k - 1) / 2) * 0.22, PEDESTAL_TOP, 44, ki) for s in range(k)]


def socket_items(n, k, kind):
    """The items set in the hollows, each shown by the engine once its hollow is filled: in the
    close-up and in every copy of its clip alike, so a room shows what the player put in."""
    ki = R.item_k(n)
    for i, (x, y) in enumerate(hollows_at(n, k)):
        w(f"  place i{i + 1} Socket{kind} x={x} y={y} sx={ki:.3f} sy={ki:.3f} hidden noinput")


def sockets(n, k, kind, first):
    """The seal's hollows: each empty until its item is in (the engine shows it), then the seal
    rendered full under them once whole."""
    ki = R.item_k(n)
    at = hollows_at(n, k)
    for x, y in at:
        w(f"  place _ EmptySocket x={x} y={y} sx={ki:.3f} sy={ki:.3f} noinput span=1..{first - 1}")
    socket_items(n, k, kind)
    # Any of the set's items goes into the first free hollow: while the set waits, the hollows say so
    # by their numbers.
    if level_art.first_free(TARGETS[n]):
        level_art.hole_numbers_at(w, at, f"1..{first - 1}", size=44 * ki, above=True)


for n, (k, r, kind) in SOCKETS.items():
    R.head(f"Puz{n}", n, FRAMES)
    if R.prop(n) == "seal":
        open_layer(n, f"zoom{n}")
        sockets(n, k, kind, 2)
    else:   # the altar's pedestal: its three hollows in a row on its top
        ki = R.item_k(n)
        for x, y in hollows_at(n, k):
            w(f"  place _ EmptySocket x={x} y={y} sx={ki:.3f} sy={ki:.3f} noinput")
        socket_items(n, k, kind)
        if level_art.first_free(TARGETS[n]):
            x, y = hollows_at(n, k)[0]
            level_art.hole_numbers(w, k, x, y, R.metres(n, 0.22), f"1..{FRAMES - 1}", size=44 * ki)
    if n == 54:
        pk = R.item_k(n) * 0.9
        px, py = R.centred(n, 0.0, MID["seal"] - 0.72, 200, pk)
        plate(PLATE_IN_PLACE[54].split(), px, py, FRAMES, shows=PLATE_PART[54], k=pk)
    R.items(n, r, z=over_door(n) if n in FORWARD else mid(n))
    forward(n)
    if n in COPIES:
        def body(n=n, k=k, kind=kind):
            open_layer(n, SCENE_OF[f"zoom{n}"], FRAMES, FRAMES)
            socket_items(n, k, kind)
            forward(n)
        copy_of(n, body)
# The socket gate of zoom31: the four iron balls at s1, the test at s2, the reward at s3. Its
# scene's copy carries its hot-spot over the seal.
R.head("Puz31", 31, 20, " labels=s1:1,s2:10,s3:20")
open_layer(31, "zoom31", 10, 20)
sockets(31, 4, "Ball", 10)
R.items(31, [19], z=MID["seal"], on=20)


def spot_over(n):
    """Close-up n's hot-spot carried by its scene's copy: over its object's box in the scene."""
    x, y, bw, bh = R.box(n, SCENE_OF[f"zoom{n}"])
    k = level_art.render_clip_at((x, y, bw, bh))[2]
    w(f"  place zoom{n} Place x=0 y=0 sx={bw / k / 100:.3f} sy={bh / k / 100:.3f} alpha=0")


R.head("Puz31Copy", 31, 20, " labels=s1:1,s2:10,s3:20")
open_layer(31, SCENE_OF["zoom31"], 10, 20)
socket_items(31, 4, "Ball")
spot_over(31)


def hollow(n, first):
    """The panel's face opened from frame `first` on: a dark hollow in it."""
    x, y = R.face(n, -0.5, MID["panel"] + 0.36)
    x2, y2 = R.face(n, 0.5, MID["panel"] - 0.36)
    w(f"  shape _ rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius=8 fill=#15110D shade=#2B2116 "
      f"line=#4A4136 linewidth=2 noinput span={first}..{FRAMES}")


# The passage of zoom35: its panel opens onto the way on (show_ways_opening draws it opening).
R.head("Puz35", 35, FRAMES)
forward(35)
# The pedestal's face: a lock plate, shut until zoom57's lock opens; then the way down it.
R.head("Puz62", 62, FRAMES)


def stair(first=2):
    x, y = R.centred(62, 0.0, 0.6, 100, R.item_k(62))
    k = R.item_k(62)
    w(f"  shape _ rect x={x} y={y} w={round(100 * k)} h={round(130 * k)} radius=10 fill=#D8AE48 shade=#9A6A2C "
      "line=#5A3E14 linewidth=2 noinput span=1..1")
    # A plain plate: it opens from the chest of its room, and a hole in it read as a place for an item.
    w(f"  shape _ rect x={round(x + 14 * k)} y={round(y + 14 * k)} w={round(72 * k)} h={round(102 * k)} radius=6 "
      "fill=#C99A38 line=#9A6A2C linewidth=2 noinput span=1..1")
    for i in range(4):
        w(f"  shape _ rect x={round(x + (-10 + 12 * i) * k)} y={round(y + (110 - 30 * i) * k)} w={round((120 - 24 * i) * k)} "
          f"h={round(10 * k)} fill=#4A4136 noinput span={first}..{FRAMES}")


stair()
copy_of(62, lambda: (stair(), forward(62)))

# ---- the boards of the skippable puzzles
w("symbol Token frames=7 autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#8C8170 linewidth=2")
TOKEN_COL = ["#B23A3A","#3C64B4","#2E9C74","#D8AE48","#E9DCB5","#7A4C28"]
for f, c in enumerate(TOKEN_COL, 1):
    w(f"  shape _ ellipse x=4 y=4 w=36 h=36 fill={c} line=#141821 linewidth=2 noinput on={f}")
w("symbol Gem3 frames=3 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
for f, c in enumerate(["#B23A3A","#3C64B4","#2E9C74"], 1):
    w(f"  shape _ poly x=12 y=8 points=10,0;20,14;10,28;0,14 fill={c} noinput on={f}")
COL7 = ["#B23A3A","#3C64B4","#2E9C74","#D8AE48","#E9DCB5","#7A4C28","#6A3A5A"]
w("symbol Pic7 frames=7 autoplay=no shape=ellipse w=40 h=40 fill=#2B2116 line=#8C8170 linewidth=2")
for f, c in enumerate(COL7, 1):
    w(f"  shape _ ellipse x=5 y=5 w=30 h=30 fill={c} noinput on={f}")
w("symbol Pic5 frames=5 autoplay=no shape=rect w=36 h=36 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
for f, c in enumerate(COL7[:5], 1):
    w(f"  shape _ rect x=6 y=6 w=24 h=24 radius=12 fill={c} noinput on={f}")
w("symbol Tile9 frames=9 autoplay=no shape=rect w=48 h=48 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
for f, c in enumerate(COL7 + ["#F2A33A"], 1):
    w(f"  shape _ rect x=8 y=8 w=32 h=32 radius=4 fill={c} noinput on={f}")
w("  shape _ rect x=0 y=0 w=48 h=48 radius=6 fill=#2B2116 noinput on=9")
w("symbol Turn autoplay=no shape=ellipse w=34 h=34 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("  shape _ ellipse x=10 y=10 w=14 h=14 fill=#FFF4D8 noinput")
# A board lies over its panel's recess, on a plate of the recess's dark, its pieces as large as flat.
BOARD = "shape=rect w=400 h=300 radius=12 fill=#1C1826 alpha=0.6 line=#C9A04A linewidth=2"
GOALS = {level_art.number(b["view"], "zoom"): b["board"]["goal"] for b in SPEC["skippable"] if b["board"]}


def solved_picture(n, sym, places):
    """Board n's second frame, where a solve or a later visit stands: its pieces as the goal lays
    them, so a solved board never reads as an empty frame."""
    for (x, y), f in zip(places, GOALS[n]):
        w(f"  place _ {sym} frame={f} stop x={x} y={y} noinput on=2")


# puz91: two rings of six nodes.
POS91 = [None]*12
for i in range(6):
    a = math.pi/2 + i*math.pi/3
    for ring, rad in ((0, 60), (1, 120)):
        POS91[i+6*ring] = (round(200 + rad*math.cos(a) - 22), round(150 - rad*math.sin(a) - 22))
w(f"symbol Puz91 frames=2 autoplay=no {BOARD}")
# A token goes only along the lines that join its place to its neighbours: drawn as bare places,
# which moves a token could make was learnt by trial, while the goal's paper drew them.
LINK_LOOK = dict(width=6, fill="#C8B888")
level_art.board_links(w, [(x + 22, y + 22) for x, y in POS91], SPEC.board(91)["links"], **LINK_LOOK)
for p, (x, y) in enumerate(POS91):
    w(f"  place q{p+1} Token x={x} y={y} span=1..1")
solved_picture(91, "Token", POS91)
# puz92: three rows of four gems, turned by seven buttons.
POS92 = [(90+56*(p%4), 30+90*(p//4)) for p in range(12)]
w(f"symbol Puz92 frames=2 autoplay=no {BOARD}")
for p, (x, y) in enumerate(POS92):
    w(f"  place q{p+1} Gem3 x={x} y={y} span=1..1")
solved_picture(92, "Gem3", POS92)
for b, (x, y) in enumerate([(30,35),(30,125),(30,215),(95,80),(95,170),(263,80),(263,170)]):
    w(f"  place n{b+1} Turn x={x} y={y} span=1..1")
# puz93: three hubs (q3, q8, q13) with their spokes above and below, chained left to right.
POS93 = [(x-20, y-20) for x, y in [(52,60),(52,240),(90,150),(128,60),(128,240),(172,60),(172,240),(210,150),
 (248,60),(248,240),(292,60),(292,240),(330,150),(368,60),(368,240)]]
TURNS93 = [(90,97),(90,203),(150,150),(210,97),(210,203),(270,150),(330,97),(330,203)]
w(f"symbol Puz93 frames=2 autoplay=no {BOARD}")
# Each button joined by gilt spokes to the pieces it moves (the three it turns, the two it swaps),
# under them: with nothing drawn between them, which pieces a button moved was learnt by trial.
SPOKES93 = {b: [POS93[p - 1] for p in group] for b, group in enumerate(SPEC.board(93)["groups"])}
# No spoke runs under a piece it does not join (buttons numbered from 100 beside the pieces).
assert not level_art.links_under({100 + b: TURNS93[b] for b in SPOKES93} | {p + 1: (x + 20, y + 20) for p, (x, y) in enumerate(POS93)},
                                 {100 + b: [POS93.index(at) + 1 for at in SPOKES93[b]] for b in SPOKES93}, 24)
for b, pieces in SPOKES93.items():
    bx, by = TURNS93[b]
    for x, y in pieces:
        level_art.road(w, bx, by, x + 20, y + 20, 4, "#D8AE48", extra=" span=1..1")
for p, (x, y) in enumerate(POS93):
    w(f"  place q{p+1} Pic7 x={x} y={y} span=1..1")
solved_picture(93, "Pic7", POS93)
for b, (x, y) in enumerate(TURNS93):
    w(f"  place n{b+1} Turn x={x-17} y={y-17} span=1..1")
# puz94: a chain of ten, exchanged pairwise.
POS94 = [(14+38*p, 90) for p in range(10)]
w(f"symbol Puz94 frames=2 autoplay=no {BOARD}")
for p, (x, y) in enumerate(POS94):
    w(f"  place q{p+1} Pic5 x={x} y={y} span=1..1")
solved_picture(94, "Pic5", POS94)
for b in range(9):
    pair = [2,4,6,8,1,3,5,7,9][b]
    w(f"  place n{b+1} Turn x={38*pair-4} y={160 if b < 4 else 30} span=1..1")
# puz95: a ring of seven with two hubs.
POS95 = [(80,60),(160,40),(240,60),(300,120),(260,200),(180,240),(100,200),(180,110),(160,180)]
w(f"symbol Puz95 frames=2 autoplay=no {BOARD}")
level_art.board_links(w, [(x + 24, y + 24) for x, y in POS95], SPEC.board(95)["links"], **LINK_LOOK)
for p, (x, y) in enumerate(POS95):
    w(f"  place q{p+1} Tile9 x={x} y={y} span=1..1")
solved_picture(95, "Tile9", POS95)
# The clue toggles: each shows its board's goal on its second frame, as board_goals lays it.
for n in (91, 92, 93, 94, 95):
    w(f"symbol Clue{n} frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
    w("  place _ StIconScroll x=5 y=5 noinput")
# Gates: the panel each is, sealed on frame 1 by its puzzle's board carved small on its face, the
# way to the puzzle over the carving (none on zoom53's, which sends the player on by itself);
# opened, its hollow holds the reward. A gate's scene copy carries its hot-spot, but zoom53's,
# whose hot-spot stands in its room.
BOARD_PLACES = {91: (POS91, 44), 93: (POS93, 40), 94: (POS94, 36)}


def carving(n, board):
    """Board `board`'s pieces carved small on gate n's face (the board's 400 x 300 on 0.9 x 0.66 m)."""
    places, d = BOARD_PLACES[board]
    size = R.metres(n, d * 0.9 / 400)
    for x, y in places:
        cx, cy = R.centred(n, (x + d / 2 - 200) * 0.9 / 400, MID["panel"] - (y + d / 2 - 150) * 0.66 / 300, size)
        w(f"  shape _ ellipse x={cx} y={cy} w={round(size, 1)} h={round(size, 1)} fill=#4A4136 line=#D8AE48 "
          "linewidth=2 noinput span=1..1")


for clip, (n, spot, item) in GATES.items():
    board = level_art.number(GATE_ROWS[n]["puzzle"], "zoom")
    R.head(f"Puz{n}", n, FRAMES)
    carving(n, board)
    if spot:
        x, y = R.face(n, -0.5, MID["panel"] + 0.36)
        x2, y2 = R.face(n, 0.5, MID["panel"] - 0.36)
        w(f"  place {spot} Place x={x} y={y} sx={(x2 - x) / 100:.3f} sy={(y2 - y) / 100:.3f} alpha=0 span=1..1")
    hollow(n, 2)
    R.items(n, [item], z=MID["panel"])
    R.head(f"Puz{n}Copy", n, FRAMES)
    carving(n, board)
    hollow(n, 2)
    if n != 53:
        spot_over(n)
w()

# ---- item views and story
w("symbol Paper frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  place _ StIconScroll x=110 y=60 noinput span=1..1")
PAPERS = {1: "".join(map(str, LOCKS[7])), 2: "".join(map(str, LOCKS[12][2:])), 3: "".join(map(str, LOCKS[38])),
          4: None}
w("symbol Wood1 autoplay=no shape=rect w=260 h=170 radius=10 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2")
w("  text _ x=30 y=60 w=200 h=40 size=28 colour=#F4E6C0 align=center bold noinput \"6 5 4 3\"")
for k in (2, 3, 4):
    sym = f"Paper{k}"
    w(f"symbol {sym} frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
    w("  place _ StIconScroll x=110 y=60 noinput span=1..1")
    if PAPERS[k]:
        part = f" shows=\"{PAPER_PART}\"" if k == 2 else ""
        w(f"  text clue x=30 y=60 w=200 h=40 size=28 colour=#2B2116 align=center bold noinput on=10{part} "
          f"\"{' '.join(PAPERS[k])}\"")
    else:   # zoom51's order: which of the three stones, press by press
        for i, b in enumerate(TAPS[51][1]):
            w(f"  place _ Lit x={40+28*i} y={40+30*(b-1)} noinput on=10")
w(f"symbol Cp5 frames={FRAMES} autoplay=no shape=rect w=300 h=200 {CARVED}")
w("  place _ StIconGem x=130 y=20 noinput")
w("  place zoom95 StPanel x=70 y=60 sx=1 sy=1 span=1..1")
w(f"  place obj29 Item frame=29 stop x=125 y=120 on={FRAMES}")
CUES = [3,180,385,745,962,1188,1475,1677,1904,2114,2459,2815,3152,3277,3453,3770,4031]
level_art.doorway_story(w, "voice5", 4100, "StIconFeather", CUES)
w()

# The copies that carry a hot-spot or a way on in their scenes (the gates, the seals whose filling
# opens a way) show as they stand in the close-ups beside them too: their room's copy drawn as their
# own close-up renders it, without the way or the hot-spot, which their room keeps. Room 1's seal
# stood empty beside the chests once its four stones were in.
CARRIES = {21, 31, 58}
WAYS_BESIDE = sorted(n for n in (set(FORWARD) | CARRIES) & COPIES if R.changes(n))
for n in WAYS_BESIDE:
    R.beside_copy(out, n, re.compile(r"\s+place (zoom\d+ Place|main\d+ StDoorway) "))
SHOWN_BESIDE = (set(LOCKS) | set(SOCKETS) | set(DROPS)) & COPIES - set(FORWARD) - CARRIES


def beside_copies(view):
    """{neighbour: (its copy's symbol, (x, y, scale), its whole box there)} of the objects close-up
    `view` shows beside its own: those whose copies carry a way or a hot-spot in their scene by the
    kit's one rule, drawn as their own close-ups render them; the others as their scene shows them
    (a side 1 px from the stage's edge counted cut). Copies that carry a hot-spot or a way on stay
    in their scene: a close-up takes no tap for its neighbour."""
    at, got = level_art.number(view, "zoom"), {}
    for name, box in sorted(ART[view].get("places", {}).items()):
        if not box or name == view or not name.startswith("zoom") or name not in ART:
            continue
        n = level_art.number(name, "zoom")
        if n in WAYS_BESIDE:
            where = R.beside(at, n, R.EDGE, R.LEAST)
            if where:
                got[n] = (f"Puz{n}Nb", where, None)
        elif n in SHOWN_BESIDE:
            where = R.beside(at, n, 1, like=SCENE_OF[name])
            if where:
                got[n] = (f"Puz{n}Beside" if n in LOCKS else f"Puz{n}Copy", where,
                          R.beside_box(at, n, edge=1, like=SCENE_OF[name]))
    return got


BESIDE = {level_art.number(v, "zoom"): beside_copies(v) for v in ART if re.fullmatch(r"zoom\d+", v)}
# Each close-up's own picture stands round the copies: a copy draws its state over its object alone
# (the kit's windows).
FRONTS = {z: R.fronts(out, z, [(n, *c) for n, c in sorted(cs.items())]) for z, cs in BESIDE.items() if cs}
w()

# ---- The level timeline: the hall behind the title and the story; each view its own render over it.
w("symbol Level5 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
# The title stands over the title screen alone; the instructions arm no Home button of their own.
level_art.title_frames(w, level_art.home_button(BTN), heading=lambda: level_art.title_plate(w), home_on_inst=False)
w("  frame game")


def chest_sign(box, d):
    """The sign of the chest the wall plate names, `d` across on a plate over the middle of its lid
    at `box`: on its face alone it stood too small to make out in the room."""
    x, y, bw, _ = box
    px, py = round(x + bw / 2 - d / 2 - 4), round(y - d / 2)
    w(f"    shape _ rect x={px} y={py} w={d + 8} h={d + 8} {level_art.PANEL} noinput")
    level_art.room_sign(w, WALL_CODE[3], px + 4, py + 4, d)


# The scenes: each its rendered room, a place over each object where the render put it (a gate's
# in its copy), the ways on their rendered doorways, the items the scene shows lying on their
# objects, and the copies of the close-ups' clips on their objects.
for room in ROOMS:
    label = room["name"]
    s = level_art.number(label, "main")
    level_art.render_scene(w, room, ART, carried={f"zoom{n}" for n in CARRIES})
    for f, on in SCENE_ITEMS.get(s, {}).items():
        n = level_art.number(on, "zoom")
        x, y = R.stage(n, 0.0, MID["niche"], label)
        # Shown only: the tap goes through to the object's hot-spot under it.
        w(f"    place obj{f} Item frame={f} stop x={x - 22} y={y - 22} noinput")
    for n in SPEC.copies().get(s, []):
        inputs = n in CARRIES or n in FORWARD
        R.place(n, label, f"puz{n}", f"Puz{n}Copy", "" if inputs else " noinput nochildinput")
    if label == WALL_CODE[1]:
        chest_sign(ART[label]["places"]["zoom28"], 26)
        # Each object's box grown up by the peak over its plate, which its box leaves out.
        peaked = {k: b and [b[0], b[1] - PEAK, b[2], b[3] + PEAK] for k, b in ART[label]["places"].items()}
        level_art.place_wall_code(w, WALL_CODE[0], "WallCode28", WALL_CODE[2], peaked, room=False)
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    zooms = [z for o in room["objects"] for z in [level_art.number(o["name"], "zoom")] if z and z not in CARRIES]
    level_art.room_refusal_signs(w, SPEC, zooms, ART[label]["places"], also=zooms, room=label)
LYING_ON = {level_art.number(on, "zoom"): f for items in SCENE_ITEMS.values() for f, on in items.items()}


def neighbours(view):
    """The objects close-up `view` shows beside its own, as their scene shows them: the copy of
    each one's clip on it (an opened chest open, a filled seal filled) and the item lying on it,
    as `seen<item>`, which the level hides once taken."""
    at = level_art.number(view, "zoom")
    for name, box in sorted(ART[view].get("places", {}).items()):
        if not box or name == view or not name.startswith("zoom") or name not in ART:
            continue
        n = level_art.number(name, "zoom")
        if n in BESIDE[at]:
            sym, (x, y, k), _ = BESIDE[at][n]
            w(f"    place puz{n} {sym} x={x} y={y} sx={k:.3f} sy={k:.3f} noinput nochildinput")
        # The item lying on it as its scene draws it, on its box there.
        box = R.beside_box(at, n, edge=1, like=SCENE_OF[name])
        if not box:
            continue
        if n in LYING_ON:
            f = LYING_ON[n]
            bx, by, k, _ = level_art.render_clip_at(box)
            ux, uy = level_art.render_face(box, R.prop(n), 0.0, MID["niche"])
            ki = min(2.0, box[2] / R.box(n, SCENE_OF[name])[2])
            x, y = round(bx + ux * k - 22 * ki), round(by + uy * k - 22 * ki)
            if x + 44 * ki <= 0 or x >= 800 or y + 44 * ki <= 0 or y >= 480:
                continue
            w(f"    place seen{f} Item frame={f} stop x={x} y={y} sx={ki:.3f} sy={ki:.3f} noinput")


# Play area a neighbour's spot stays within: under the play bar, above Back's row with a gap, left
# of the strip.
SPOT_AREA = (0, 46, 724, 404)
# {close-up: [neighbours]}: the objects of its room a close-up shows at its edges, each taking a
# tap into its own close-up as its spot in the room does; drawn there, a chest or niche beside the
# one looked at took no tap, and its box or plaque was missed.
SPOTS_BESIDE = {}


def neighbour_spots(view):
    """On close-up `view`, a Place `zoom<m>` over what shows of each neighbour m of its room
    (the kit's beside_spot), leading into m's close-up."""
    at = level_art.number(view, "zoom")
    for name, box in sorted(ART[view].get("places", {}).items()):
        if not box or name == view or not name.startswith("zoom") or name not in ART or SCENE_OF[name] != SCENE_OF[view]:
            continue
        m = level_art.number(name, "zoom")
        # A board is entered through its gate alone; a gate's way in is its copy's, gone with its reward.
        spot = None if m in BOARDS or m in CARRIES else R.beside_spot(at, m, SPOT_AREA)
        if spot:
            w(f"    place {name} Place x={spot[0]} y={spot[1]} sx={spot[2] / 100:.3f} sy={spot[3] / 100:.3f} alpha=0")
            SPOTS_BESIDE.setdefault(at, []).append(m)


zoom_list = [z for z in range(1, 65) if z != 59] + list(range(91, 96))
BOARDS = {91, 92, 93, 94, 95}
for z in zoom_list:
    view = f"zoom{z}"
    w(f"  frame {view}")
    if view in ART:
        level_art.render_background(w, view, f"art_{view}")
        neighbours(view)
        if z not in BOARDS:
            neighbour_spots(view)
        for line in FRONTS.get(z, []):
            w(line)
    else:   # the gem's board, opened from its item view: over the same plain dark ground
        w("    shape _ rect x=0 y=0 w=800 h=480 fill=#1C1826 shade=#0E0C14 noinput")
    level_art.button(w, "downbtn2", 20, 410, 70, 50, "< Back", "", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=410")
    if z in PICKS:
        x, y = R.stage(z, 0.0, MID["niche"])
        w(f"    place obj{PICKS[z]} Item frame={PICKS[z]} stop x={x - 22} y={y - 22}")
    if z in CLUES:
        x, y = R.stage(z, 0.0, MID["panel"])
        part = f" shows=\"{PART[z]}\"" if z in PART else ""
        w(f"    shape _ rect x={x - 110} y={y - 36} w=220 h=72 radius=8 fill=#E9DCB5 line=#6A5336 linewidth=2 noinput")
        w(f"    text clue x={x - 110} y={y - 22} w=220 h=44 size=30 colour=#2B2116 align=center bold noinput{part} "
          f"\"{' '.join(CLUES[z])}\"")
    if z in BOARDS:
        # The board over its panel, as large as its pieces are to be pressed, where its controls
        # and its challenge's panels are laid out round it.
        w(f"    place puz{z} Puz{z} x=150 y=60")
        w("    place skip_btn LangButton x=580 y=60")
        level_art.button(w, "reset_btn", 590, 110, 100, 36, "Reset", "", BTN)
        w(f"    place mcVideo_0{z - 90} Video x=595 y=160")
        # Under the video button, clear of its foot.
        w(f"    place hint Clue{z} x=615 y=244")
        if z in (92, 95):
            # The countdown under the board, clear of the play bar and of the strip's caption.
            level_art.challenge_parts(w, f"Offer{z}", (190, 150), (280, 368),
                                      "h=24 size=16 colour=#F2A33A align=center bold")
    elif any(line.startswith(f"symbol Puz{z} ") for line in out):
        R.place(z, view, f"puz{z}", f"Puz{z}")
        x, y, bw, bh = R.box(z)
        if z in LOCKS:
            # Beside the chest, clear of it and of the strip.
            lx = x + bw + 16 if x + bw + 76 < 720 else x - 76
            w(f"    place lock1 Lock x={lx} y={min(y + bh - 60, 400)}")
        if z == 28:
            chest_sign((x, y, bw, bh), 40)
        if z in TAPS:
            w(f"    place loadMc Progress x=270 y={min(y + bh + 8, 400)}")
        if view in WAITS:
            # Under a chest, clear of its lock button's row and of its wheels, whose lower rims it cut
            # where they reach down to the foot of the close-up; over a panel, whose progress bar is
            # under it, and never over the play bar.
            high = level_art.unarmed_height(WAITS[view])
            sx = max(110, min(round(x + bw / 2 - 180), 735 - 8 - 360))
            sy = max(46, y - 8 - high) if z in TAPS else min(y + bh + 8, 372)
            sx, sy = level_art.render_waiting_clear((sx, sy), (x, y, bw, bh), high,
                                                    level_art.placed_parts_box(out, view, f"puz{z}", "q"))
            w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[view])} x={sx} y={sy} noinput")
level_art.item_views(w, {1: ["place _ Wood1 x=230 y=150 noinput"],
                         **{k: [f"place cp{k} Paper{k} x=230 y=150"] for k in (2, 3, 4)},
                         5: ["place cp5 Cp5 x=210 y=130", "place mcHint_25 Hint x=660 y=410"]}, BTN)
w("  frame promo")
w("    place promo Story x=80 y=54")
w("    place promoskip LangButton x=600 y=420")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 5, "promo")
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in BOARDS
                                        if f"zoom{z}" in ART})
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 5, locks=True)
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 5, _target, _target, _wait)
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)

# ---- captions: the screens' from this package's own table, the shared ones as levels 1 and 2 word them.
from caption_blocks import blocks, intro, named_title, shell, shipped, table, worded
own = blocks(sys.argv[1])
l1 = shipped(1)
l2 = shipped(2)
story = {k: v for k, v in own.items() if k.startswith("Story.")}
cap = intro(own, 5) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level5.promoskip", l1["Level1.promoskip"]), ("Level5.skip_btn", l1["Level1.skip_btn"])]
cap += list(story.items())
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Feather Shrine", "مزار الريش", "Fjerhelligdommen", "Le sanctuaire des plumes", "Der Federschrein",
        "Το ιερό των φτερών", "Il santuario delle piume", "羽根の祠", "깃털 성소", "Kuil Bulu Pelepah", "Sanktuarium piór",
        "O santuário das penas", "Святилище перьев", "El santuario de las plumas", "Fjäderhelgedomen", "Tüy Tapınağı",
        "Điện thờ lông vũ"]
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level5.title": named_title(5, NAME), **UNARMED_TEXTS})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(5)) + "\n")
