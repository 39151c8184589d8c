#!/usr/bin/env python3
"""Level 14's art: the mountain temple."""
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(14)
ICON = {"Diamond": "StIconGem", "Stone": "StIconStone", "Bracelet": "StIconBracelet", "Scroll": "StIconScroll",
        "Treasure Chest": "StIconBox", "Gem": "StIconColorball", "Staff": "StIconStick", "Shield": "StIconShield",
        "Wheel": "StIconWheel", "Mushroom": "StIconMushroom", "Key": "StIconKey", "Knife": "StIconKnife",
        "Wood Piece": "StIconPlank", "Gold Bar": "StIconGoldbar", "Button": "StIconButton", "Mask": "StIconMask",
        "tarvish": "StIconPaper", "Iceberg": "StIconIceberg", "Coin Piece": "StIconCoin", "Lever": "StIconLever",
        "Handle": "StIconCrank", "Palm Leaf": "StIconPalmleaf"}
PUZ = SPEC["puzzles"]
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
TAPS = dict(SPEC.taps())
TAPS[51] = {"buttons": [f"n{k}" for k in range(1, 5)]}  # the lever panel's buttons are armed by its code
DROPS = {level_art.number(d["target"], "puz"): d["items"][0] for d in SPEC["drops"]}
SOCKETS = {level_art.number(s["target"], "puz"): s for s in SPEC["sockets"]}
GATES = {n: level_art.number(g["puzzle"], "zoom") for n, g in SPEC.gates().items()}
REWARDS = {level_art.number(k, "puz"): (p["rewards"], p["rewardChildren"]) for k, p in PUZ.items()
           if level_art.number(k, "puz") and p["rewards"]}
for n, g in SPEC.gates().items():
    if g["rewards"]:
        REWARDS[n] = (g["rewards"], g["rewardChildren"])
LYING = {z: p["item"] for z, r in SPEC.views("zoom").items() for p in r["pickUps"] for z in [z]}
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
NHINTS = max(SPEC.hint_numbers())
SKIPS = {level_art.number(s["view"], "zoom"): s for s in SPEC["skippable"]}
OFFERS = SPEC.offers()
CLICK = {1: "puzzlesolved1", 22: "puzzlesolved22"}


def answer_of(n):
    """The answer of lock or panel n as the art writes it: its digits with spaces."""
    p = PUZ[f"puz{n}"]
    if p["lock"]:
        return " ".join(str(a) for a in p["lock"]["answer"])
    return " ".join(p["taps"]["answer"].split("n")[1:])


# The clue each clue view and finished clip shows: the answer of what its flag opens.
ANSWER_BY_CLUE = {(p["lock"] or p["taps"])["clue"]: answer_of(level_art.number(k, "puz"))
                  for k, p in PUZ.items() if (p["lock"] or p["taps"]) and level_art.number(k, "puz")}
ANSWER_BY_CLUE["puzzlesolved69"] = "2 3 4 1"  # the lever panel's buttons, armed by its code
CLUES = {z: ANSWER_BY_CLUE[st["flag"]] for z, r in SPEC.views("zoom").items() for st in r["sets"]
         if st["flag"] in ANSWER_BY_CLUE}
# Clips whose end sets a clue flag (the opened clue of zoom1, the finished targets, the gate of 61).
for z, flag in ((1, "puzzlesolved1"), (38, "puzzlesolved38"), (41, "puzzlesolved41"), (42, "puzzlesolved42"),
                (54, "puzzlesolved54"), (55, "puzzlesolved55"), (44, "num44_corrected")):
    CLUES[z] = ANSWER_BY_CLUE[flag]
out, w, item_frames = level_art.writer(CAP, ICON)
BTN = level_art.BUTTON_FACE
PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
ROCK = "fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=2"

w("# Level 14 package: the mountain temple. Twelve scenes, 95 close-ups, thirteen item views, the")
w("# mountain trap of main1, the intro story on stpromo and the ending on main11, drawn in the shared style.")
w("# The climber stands on s1..s8 and climbs from p1..p7; the stones roll down the path across him.")
w("# Written by generate.py beside this file; edit that and re-run it.")
w("package Cryptwork14 level=14 root=LevelTop")
w("use " + " ".join(level_art.USED_WORDS))
SPOT_NAMES = ["SpotCarving", "SpotMural", "SpotPad", "SpotSlots", "SpotTablet", "SpotShelf", "SpotDisc",
              "SpotWindow", "SpotAltar", "SpotBlock", "SpotGate", "SpotBoard", "SpotRack", "SpotCoffer", "SpotUrn",
              "SpotCabinet", "SpotTable"]
w("use StRoom StDoorway StPillar StTorch StChest StPanel " + " ".join(sorted(set(ICON.values()))))
w()
for s in ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80",
          "slide tone=300 ms=200", "bgloop tone=174 ms=2000 volume=0.3", "pr14start tone=210 ms=3000 volume=0.5",
          "voice14 tone=190 ms=4000 volume=0.5"]:
    w("sound " + s)
w()
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS)
level_art.hall_symbols(w, item_frames, HINT_PICS, BTN, OFFERS, 90, small_buttons=False)
level_art.lit_item_sockets(w, [f for t in SOCKETS.values() if t["animated"] for f in level_art.socket_items(t)])
# A pad in the room shows as many stones as its close-up presses; drawn large behind that close-up's
# panel it is drawn bare, its stones neither peeping past the panel nor showing through it.
PADS = level_art.pad_spots({z: len(t["buttons"]) for z, t in TAPS.items()})
level_art.spot_symbols(w, SPOT_NAMES + sorted(set(PADS.values())))
level_art.room_symbols(w, "granite")
w()


def rewards(n, on, y=150):
    items, children = REWARDS.get(n, ([], []))
    for i, f in enumerate(items):
        name = children[i] if i < len(children) and children[i] else f"obj{f}"
        w(f"  place {name} Item frame={f} stop x={127 + 56 * i - 28 * (len(items) - 1)} y={y} on={on}")


def clue_text(n, on, y=40):
    if n in CLUES:
        w(f"  text clue x=60 y={y} w=180 h=30 size=18 bold align=center colour=#F4E6C0 noinput on={on} \"{CLUES[n]}\"")


def puzzle(n, frames, labels, body):
    level_art.puzzle_symbol(w, n, frames, labels, body, PANEL)


# Code locks: wheels n1.. on frame 1, opening from "a1".
for n, answer in LOCKS.items():
    k = len(answer)
    def body(n=n, k=k):
        dx = 36 if k <= 6 else 32
        x0 = 150 - (k * dx) // 2
        w(f"  place n1..n{k} Wheel x={x0} y=50 dx={dx} span=1..1")
        level_art.opened(w)
        rewards(n, 10)
    puzzle(n, 10, "a1:2", body)
# Press-in-order panels: stone buttons n1.. on frame 1; the lever panel's stages s1..s3.
for n, t in TAPS.items():
    k = len(t["buttons"])
    if n == 51:
        continue
    def body(n=n, k=k):
        level_art.tap_stones(w, k, "n")
        level_art.opened(w)
        rewards(n, 10)
    puzzle(n, 10, "", body)
w(f"symbol Puz51 frames=20 labels=s1:1,p1:2,s2:10,p2:11,s3:20 autoplay=no shape=rect w=300 h=220 {PANEL}")
w("  shape slot rect x=230 y=60 w=30 h=100 radius=6 fill=#2E2820 noinput span=1..9")
w("  place n1..n4 Two x=40 y=80 dx=46 span=10..19")
w("  button lever x=230 y=50 w=34 h=120 radius=6 fill=#7A4C28 shade=#4A2E18 line=#D8AE48 linewidth=2 "
  "label=\"\u2193\" colour=#FFF4D8 span=10..19")
w("  shape _ rect x=60 y=110 w=180 h=70 radius=6 fill=#2E2820 noinput on=20")
rewards(51, 20)
w()
w(f"symbol Puz53 frames=20 labels=s1:1,p1:2,s2:10,p2:11,s3:20 autoplay=no shape=rect w=300 h=220 {PANEL}")
w("  shape hole ellipse x=120 y=70 w=60 h=60 fill=#2E2820 noinput span=1..9")
w("  button handle53 x=110 y=60 w=80 h=80 radius=40 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=2 "
  "label=\"\u21b7\" colour=#FFF4D8 span=10..19")
w("  shape _ rect x=60 y=110 w=180 h=70 radius=6 fill=#2E2820 noinput on=20")
rewards(53, 20)
w()
# Drop targets: waiting on frame 1, done on the last; sockets h1.. fill one by one.
for n, item in DROPS.items():
    if n in (51, 53):
        continue
    def body(n=n, item=item):
        level_art.drop_slot(w, item)
        clue_text(n, 10)
        rewards(n, 10)
    puzzle(n, 10, "", body)
for n, t in SOCKETS.items():
    k = len(t["sockets"])
    def body(n=n, k=k, t=t):
        x0 = 150 - (k * 52) // 2
        # The holes the items go into, under the sockets the engine shows as they fill.
        for i in range(k):
            w(f"  shape _ ellipse x={x0 + 4 + 52 * i} y=60 w=44 h=44 fill=#2E2820 line=#D8AE48 linewidth=2 noinput")
        # Holes that take any of the set's items fill in turn: numbered so.
        if level_art.first_free(t):
            level_art.hole_numbers(w, k, x0 + 4, 60, 52)
        level_art.filled_sockets(w, level_art.socket_items(t), x0 + 4, 60, 52, "h", lit=t["animated"])
        w("  shape glow rect x=60 y=120 w=180 h=40 radius=6 fill=#2E9C74 opacity=0.4 noinput span=2..10")
        clue_text(n, 10, 175)
        rewards(n, 10, 160)
    puzzle(n, 10, "", body)
# Click-open clips: shut on frame 1, open from "p1".
for n in CLICK:
    def body(n=n):
        w("  shape lid rect x=80 y=50 w=140 h=120 radius=8 fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=2 "
          "noinput span=1..9")
        clue_text(n, 10)
        rewards(n, 10)
    puzzle(n, 10, "p1:2", body)
# Gates: the reward plays once their board is solved; the scene's copy holds the way in.
for n, target in GATES.items():
    def body(n=n):
        w("  shape lid rect x=80 y=50 w=140 h=120 radius=8 fill=#3A3A3A shade=#1E1E1E noinput span=1..9")
        clue_text(n, 10)
        rewards(n, 10)
    puzzle(n, 10, "", body)
    level_art.gate_copy(w, n)
# The dial of zoom76: the dial g1 turns through its six positions, lamps n1..n6, the button btn1.
w("symbol Dial frames=6 autoplay=no shape=ellipse w=90 h=90 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=3")
for f in range(1, 7):
    w(f"  text _ x=30 y=30 w=30 h=30 size=18 bold align=center colour=#2B2116 noinput on={f} \"{f}\"")
w("symbol Lamp frames=2 autoplay=no shape=ellipse w=26 h=26 fill=#2B2116 line=#D8AE48 linewidth=1")
w("  shape _ ellipse x=4 y=4 w=18 h=18 fill=#F2A33A noinput on=2")
w(f"symbol Puz76 frames=10 autoplay=no shape=rect w=300 h=220 {PANEL}")
w("  place g1 Dial x=30 y=60 span=1..1")
w("  place n1..n6 Lamp x=140 y=40 dx=24 span=1..1")
w(f"  button btn1 x=170 y=120 w=60 h=44 {BTN} label=\"\u2713\" colour=#FFF4D8 span=1..1")
level_art.opened(w)
rewards(76, 10)
w()

# The skippable boards: frame 1 the board, frame 2 solved.
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A"]
def piece(sym, frames, empty):
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w=30 h=30 radius=4 fill=#4A4136 line=#2E2820 linewidth=1")
    for f in range(1, frames + 1):
        if f == empty:
            continue
        w(f"  frame {f}")
        w(f"    shape _ ellipse x=4 y=4 w=22 h=22 fill={COLOURS[f - 1]} line=#2B2116 linewidth=1 noinput")
piece("Piece5", 5, 5)
piece("Piece3", 3, 3)
piece("Tile9", 9, 9)
ARROWS = {1: "0,16;8,0;16,16", 2: "0,0;16,8;0,16", 3: "0,0;16,0;8,16", 4: "16,0;0,8;16,16"}


def solved_seal():
    w("  shape done ellipse x=130 y=90 w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w("  shape _ poly x=142 y=104 points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


def board(n, cells, sym, arrows=False, width=320, ax=270):
    w(f"symbol Puz{n} frames=2 autoplay=no shape=rect w={width} h=240 {PANEL}")
    for i, (x, y) in enumerate(cells):
        w(f"  place q{i + 1} {sym} x={x} y={y} span=1..1")
    if arrows:
        for d, (x, y) in enumerate(((ax, 60), (ax + 40, 100), (ax, 140), (ax - 40, 100)), 1):
            w(f"  button n{d} x={x - 10} y={y} w=36 h=34 {BTN} label=\"\" span=1..1")
            w(f"  shape _ poly x={x} y={y + 9} points={ARROWS[d]} fill=#FFF4D8 noinput span=1..1")
    solved_seal()


board(61, [(20 + 40 * (i % 5), 20 + 40 * (i // 5)) for i in range(25)], "Piece5", True, 340)
board(62, [(40 + 48 * (i % 5), 24 + 48 * (i // 5)) for i in range(20)], "Piece3")
board(63, [(80 + 56 * (i % 3), 40 + 56 * (i // 3)) for i in range(9)], "Tile9")
# Puzzle 64's track as its steps lay it out: ten columns by six rows.
GRID64 = {1: (0, 2), 2: (0, 3), 3: (0, 4), 4: (0, 5), 5: (0, 6), 6: (0, 8), 7: (0, 9), 8: (1, 2), 9: (1, 6),
          10: (1, 8), 11: (2, 0), 12: (2, 1), 13: (2, 2), 14: (2, 6), 15: (2, 7), 16: (2, 8), 17: (3, 0), 18: (3, 2),
          19: (3, 6), 20: (4, 0), 21: (4, 2), 22: (4, 6), 23: (5, 2), 24: (5, 3), 25: (5, 4), 26: (5, 5), 27: (5, 6)}
board(64, [(6 + 30 * GRID64[c][1], 14 + 36 * GRID64[c][0]) for c in range(1, 28)], "Piece5", True, 410, 340)
w()

# The mountain trap: the climber's eight stands up the path, two stones rolling down it.
STANDS = {1: 1, 2: 6, 3: 11, 4: 16, 5: 21, 6: 26, 7: 31, 8: 36}
STAND_XY = {k: (40 + 60 * (k - 1), 300 - 34 * (k - 1)) for k in STANDS}
labels = ",".join([f"s{k}:{f}" for k, f in STANDS.items()] + [f"p{k}:{STANDS[k] + 1}" for k in range(1, 8)])
w("symbol Climber autoplay=no shape=rect w=24 h=44 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=2 y=-18 w=20 h=20 fill=#E9DCB5 noinput")
w(f"symbol Hero frames=36 labels={labels} autoplay=no")
x1, y1 = STAND_XY[1]
w(f"  place body Climber x={x1} y={y1} noinput")
for k in range(1, 8):
    a, b = STANDS[k] + 1, STANDS[k + 1]
    w(f"    key {a} x={STAND_XY[k][0]} y={STAND_XY[k][1]}")
    w(f"    key {b} x={STAND_XY[k + 1][0]} y={STAND_XY[k + 1][1]}")
w(f"symbol Boulder autoplay=no shape=ellipse w=48 h=48 {ROCK}")
# Each stone rests above the top of the path and rolls down along it, over every stand. Both take
# 99 frames a round (stone2 its 1300 ms wait on frame 1 and 60 frames), so from each start of
# stone1 both rest for some 1.6 s: time for the seven climbs. They roll slowly enough that the
# 120 ms test always finds one on a stand it crosses.
for k, (frames, rest) in {1: (99, 50), 2: (60, 12)}.items():
    # stone1 rolls by its own timeline; stone2 by its wait on frame 1.
    w(f"symbol Stone{k} frames={frames}{' autoplay=no' if k == 2 else ''}")
    w("  place _ Boulder x=620 y=-40 noinput")
    for f in range(rest + 1, frames + 1):
        t = (f - rest) / (frames - rest)
        w(f"    key {f} x={round(620 - 700 * t)} y={round(-40 + 412 * t)}")
# The climb's rule beside its buttons: the two arrows climb only pressed in turn, and a climb of
# seven presses fits between two stones only when pressed quickly.
w("symbol ClimbWords languages tag=Word autoplay=no shape=rect w=300 h=46 radius=6 fill=#2B2116 alpha=0.85")
level_art.life_panel(w, "FallPanel", "drowntxt", "tarv", caption=(180, 30), wide=300, high=180)
w("symbol MountTrap autoplay=no")
for k in range(1, 8):
    level_art.road(w, STAND_XY[k][0] + 12, STAND_XY[k][1] + 46, STAND_XY[k + 1][0] + 12, STAND_XY[k + 1][1] + 46,
                   10, "#6B6152")
w("  place hero Hero x=0 y=0")
w("  place stone1 Stone1 x=0 y=0 noinput")
w("  place stone2 Stone2 x=0 y=0 noinput")
w(f"  button btn1 x=40 y=390 w=90 h=44 {BTN} label=\"\u25c0\" colour=#FFF4D8")
w(f"  button btn2 x=150 y=390 w=90 h=44 {BTN} label=\"\u25b6\" colour=#FFF4D8")
w("  place climbwords ClimbWords x=250 y=388 noinput")
w("  place tskip1 LangButton x=560 y=400")
w("  place txt FallPanel x=200 y=120 overlaps")
w()

# A temple door: shut on frame 1, opening from frame 2 (door 8 from "p1"); the open door on the last
# frame is the way through.
ARCH = "0,76;0,22;12,6;40,0;68,6;80,22;80,76"


def door_symbol(sym, to, labels=""):
    w(f"symbol {sym} frames=12{labels} autoplay=no shape=poly points={ARCH} fill=#8C8170 shade=#5A5044 "
      "line=#3A332A linewidth=2")
    w("  shape leaf poly x=0 y=0 points=8,76;8,26;18,12;40,7;62,12;72,26;72,76 fill=#7A4C28 shade=#4A2E18 "
      "noinput span=1..11")
    for x in (26, 40, 54):
        w(f"  shape _ rect x={x} y=12 w=2 h=64 fill=#4A2E18 noinput span=1..11")
    if to:
        w(f"  button {to} x=8 y=26 w=64 h=50 radius=2 fill=#141821 label=\"\" on=12")
    w("  shape _ poly x=0 y=0 points=8,27;18,12;40,7;62,12;72,27 fill=#141821 noinput on=12")


DOORS = {3: ("doorbg1", "main5"), 5: ("doorbg5", "main6"), 6: ("bgdoor6", "main8"), 8: ("doorbg8", "main9"),
         9: ("doorbg9", "")}
for s, (clip, to) in DOORS.items():
    door_symbol(f"Door{s}", to, " labels=p1:2" if s == 8 else "")
w()

# The stories: the intro's subtitle from frame 16, its voice from 25; the ending's subtitle from 101.
w("symbol Subtitle languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
level_art.voice_clip(w, "voice14")
w("symbol Intro frames=120 labels=a1:2,a2:120 autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 line=#D8AE48 linewidth=2")
w("  shape _ poly x=40 y=100 points=0,200;160,20;240,110;330,0;480,200 fill=#6B6152 shade=#4A4136 noinput")
w("  shape sun ellipse x=420 y=40 w=60 h=60 fill=#F2A33A noinput")
w("    key 1 y=160")
w("    key 120 y=30")
w("  place dia1 Subtitle x=50 y=262 span=16..120")
w("symbol Ending frames=200 labels=a1:2,a2:200 autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 line=#D8AE48 linewidth=2")
w("  shape _ poly x=40 y=120 points=0,180;140,40;220,110;320,10;480,180 fill=#6B6152 shade=#4A4136 noinput")
w("  shape _ rect x=250 y=150 w=60 h=80 radius=6 fill=#F2A33A noinput")
w("    key 1 y=230")
w("    key 200 y=120")
w("  place mc1 VoiceClip x=0 y=0")
w("  place dia2 Subtitle x=50 y=262 span=101..200")
w()

# Item views: the bracelet shows its code; the chest and the iceberg open on a press and hold an
# item; the papers unroll to show the code they give.
def paper(sym, text):
    w(f"symbol {sym} frames=10 labels=p1:2 autoplay=no shape=rect w=300 h=200 radius=12 "
      "fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
    level_art.folded_sheet(w, 9)
    w(f"  text clue x=20 y=70 w=260 h=60 size=20 bold align=center colour=#2B2116 noinput on=10 \"{text}\"")


paper("Leaflet3", answer_of(21))
paper("Scroll4", answer_of(20))
paper("Scroll6", "5 3 2 6 4 1")
paper("Scroll7", answer_of(35))
for sym, inner, item in (("Chest2", "#7A4C28", 51), ("Iceberg5", "#7FD8F0", 52)):
    w(f"symbol {sym} frames=10 labels=p1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill={inner} "
      "shade=#4A2E18 line=#2B2116 linewidth=2")
    w("  shape lid rect x=20 y=20 w=260 h=60 radius=8 fill=#4A2E18 noinput span=1..9")
    w(f"  place mc Item frame={item} stop x=127 y=100 on=10")
w("symbol BraceletView autoplay=no shape=ellipse w=200 h=200 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=4")
w("  shape _ ellipse x=40 y=40 w=120 h=120 fill=#141821 noinput")
w(f"  text clue x=40 y=84 w=120 h=30 size=18 bold align=center colour=#F4E6C0 noinput \"{answer_of(4)}\"")
w()


# What each hot-spot may be drawn as: the first of these its room shows least (room_pick), so
# that two locks or two clues of one room are different things.
OPTIONS = {}
for z in LOCKS:
    OPTIONS[z] = ["StChest", "SpotCoffer"]
for z in TAPS:
    OPTIONS[z] = [PADS[z]]
for z in DROPS:
    OPTIONS[z] = ["SpotBlock", "SpotUrn"]
for z in SOCKETS:
    OPTIONS[z] = ["SpotSlots"]
for z in CLICK:
    OPTIONS[z] = ["SpotShelf", "SpotCabinet"]
for z in LYING:
    OPTIONS[z] = ["SpotAltar", "SpotTable"]
for z in (7, 13, 14, 18, 26, 69, 77):
    OPTIONS[z] = ["SpotCarving", "SpotMural", "SpotTablet"]
for z in SKIPS:
    OPTIONS[z] = ["SpotBoard"]
OPTIONS[53] = ["SpotDisc"]
OPTIONS[76] = ["SpotDisc"]
OPTIONS[51] = ["SpotRack"]


def scene_zooms(s):
    """The close-ups scene main<s> shows as its objects (the boards are entered from their own
    close-ups, not from a scene)."""
    return sorted(z for z, sc in SCENE_OF.items() if sc == s and z not in (60, 87) and not 65 <= z <= 68
                  and not 80 <= z <= 95)


# The object each hot-spot is drawn as in its room; its copy lies on the same object.
SPOT = {}
for s in range(2, 13):
    used = {}
    for z in scene_zooms(s):
        if z not in GATES:
            SPOT[z] = level_art.room_pick(OPTIONS.get(z, ["SpotWindow"]), used)

# The scenes' copies of their close-ups' clips, each lying over its hot-spot's object and showing the
# clip's state there: sockets filled, the item put in, the object opened on its rewards. The gates'
# copies are above (they hold the way in); the key's lock on main9 has none.
COPIED = {z for zs in SPEC.copies().values() for z in zs if z not in GATES and z != 79}
STAGES = "s1:1,p1:2,s2:10,p2:11,s3:20"


def dial_parts():
    """The dial's own parts on main9's copy, which its code sets there as on the close-up: no button."""
    w("  place g1 Dial x=17 y=12 sx=0.4 sy=0.4 noinput span=1..1")
    w("  place n1..n6 Lamp x=5 y=52 dx=10 sx=0.35 sy=0.35 noinput span=1..1")


for z in sorted(COPIED):
    face = SPOT[z]
    bw, bh = level_art.room_size(face)
    items, children = REWARDS.get(z, ([], []))
    gives = [(children[i] if i < len(children) and children[i] else f"obj{f}", f) for i, f in enumerate(items)]
    sockets = [(f"h{k}", "Socket") for k in range(1, len(SOCKETS[z]["sockets"]) + 1)] if z in SOCKETS else ()
    staged = z in (51, 53)
    level_art.state_copy(w, f"Puz{z}Copy", (bw, bh), 20 if staged else 10,
                         STAGES if staged else "a1:2" if z in LOCKS else "p1:2" if z in CLICK else "", face,
                         sockets, (DROPS[z], 10 if staged else 2) if z in DROPS else None, gives,
                         dial_parts if z == 76 else None)
w()

# ---- The level timeline.
LAST = "iner13"
level_art.timeline_head(w, 14, BTN, [("room", "StRoom", f"main1..{LAST}")], first="stpromo", room="Hall")
w("    place gprst Intro x=120 y=70")
w("  frame game")


# A temple door stands from the floor to the ceiling line as large as a door of the room's objects.
DOOR_SIZE = (120, 114)
DOOR_K = DOOR_SIZE[0] / 80


def lying_on(z, sym, at):
    """The item lying on close-up zoom<z>'s object, in its middle."""
    if z in LYING:
        x, y = level_art.room_on(at, level_art.room_size(sym), 46 * at[2], 46 * at[2])
        w(f"    place puz{z} Item frame={LYING[z]} stop x={x} y={y} sx={at[2]:.3f} sy={at[2]:.3f} noinput")


STILL_PROPS = [("banner", 170, 70, 1.0), ("banner", 580, 70, 1.0), ("jar", 190, 330, 1.0), ("jar", 560, 350, 0.8)]

# Ways between the scenes (buttons with the words on and back) on the floor's front edge.
ON = {2: "main3", 3: "main4", 6: "main7"}
BACKS = {3: "main2", 4: "main3", 5: "main3", 6: "main5", 7: "main6", 8: "main6", 9: "main8"}
for s in level_art.room_scenes(w, range(1, 13), {1: ["place mount_trap MountTrap x=0 y=0"],
                                                  11: ["place gpr Ending x=80 y=56",
                                                       "place promoskip LangButton x=600 y=420"]}):
    # A gate's copy is the gate itself, holding the way into its close-up.
    spots = [(f"puz{z}", "SpotGate") if z in GATES else (f"zoom{z}", SPOT[z]) for z in scene_zooms(s)]
    if not spots and s not in DOORS:
        # A hall the level keeps empty: its far doorway, torches and a few things of the temple.
        level_art.still_room(w, STILL_PROPS)
    if s in DOORS:
        spots.append((DOORS[s][0], DOOR_SIZE, "tall"))
    # The fullest rooms take a sixth column and a second object on each side wall.
    at = level_art.room_arrange(spots, columns=5, front=4, sides=1) if len(spots) <= 12 else \
        level_art.room_arrange(spots, columns=6, front=5, sides=2)
    placed = []
    for spot in spots:
        name, sym = spot[0], spot[1]
        if name in at and isinstance(sym, tuple):
            x, y, k = at[name]
            level_art.room_shadow(w, at[name], sym)
            level_art.room_place(w, name, f"Door{s}", (x, y, k * DOOR_K))
            continue
        z = level_art.number(name, "zoom") or level_art.number(name, "puz")
        if z in GATES:
            level_art.room_place(w, name, f"Puz{z}Copy", at[name])
            continue
        # The object is the room's painting; the hot-spot an invisible place over it.
        level_art.room_spot(w, name, sym, at[name],
                            shadow=level_art.ROOM_KIND_OF.get(sym) in ("stand", "tall", "front"))
        placed.append((sym, at[name], name))
        if z in COPIED:
            level_art.room_place(w, f"puz{z}", f"Puz{z}Copy", at[name], "noinput nochildinput")
        lying_on(z, sym, at[name])
    level_art.room_signs(w, placed)
    # Clear of the caption in the middle of the play bar and of the item-name plate (to x 510).
    if s in ON:
        level_art.button(w, ON[s], 512, 438, 92, 36, "on", "colour=#FFF4D8 size=12 ", BTN)
    if s in BACKS:
        level_art.button(w, BACKS[s], 608, 438, 92, 36, "back", "colour=#FFF4D8 size=12 ", BTN)

CHALLENGE = {z for z in OFFERS}
for z in range(1, 96):
    w(f"  frame zoom{z}")
    w("    place _ Near x=0 y=0 noinput")
    near = None
    if z in SPOT or z in GATES:
        # A panel the clip lays on the object sits in register with its face; an item lies on it.
        panelled = (f"puz{z}" in PUZ or z in GATES) and z not in SKIPS
        near = level_art.upright_closeup(w, SPOT.get(z, "SpotGate"), panelled, False, z in LYING, bare=z in TAPS)
    elif z not in SKIPS and f"puz{z}" not in PUZ:
        # A close-up no hot-spot opens looks at a carving of the wall rather than at bare stone.
        level_art.room_closeup(w, "SpotCarving")
    level_art.button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=640 y=100")
    if z in LYING:
        level_art.items_on(w, [(f"puz{z}", LYING[z])], near, SPOT.get(z, "SpotGate"))
    elif z in SKIPS:
        w(f"    place puz{z} Puz{z} x={140 if z == 64 else 200} y=90")
        level_art.skip_panel(w, z - 60, BTN)
        if z in CHALLENGE:
            level_art.challenge_offer(w, z)
    elif f"puz{z}" in PUZ or z in GATES:
        w(f"    place puz{z} Puz{z} x=250 y=110")
    if z in LOCKS:
        w("    place lock1 LockButton x=600 y=260")
    if z in TAPS:
        w("    place loadMc Progress x=300 y=350")
    if z in CLUES and f"puz{z}" not in PUZ and z not in GATES:
        level_art.view_clue(w, CLUES[z])
INER = {1: ("bracelet", "BraceletView", 300, 130), 2: ("chest2", "Chest2", 250, 130),
        3: ("leaflet3", "Leaflet3", 250, 130), 4: ("scroll4", "Scroll4", 250, 130),
        5: ("iceberg5", "Iceberg5", 250, 130), 6: ("scroll6", "Scroll6", 250, 130),
        7: ("scroll7", "Scroll7", 250, 130)}
for i in range(1, 14):
    w(f"  frame iner{i}")
    w("    place _ Near x=0 y=0 noinput")
    level_art.button(w, "closeBtn", 620, 52, 100, 40, "Close", "colour=#FFF4D8 ", BTN)
    if i in INER:
        name, sym, x, y = INER[i]
        w(f"    place {name} {sym} x={x} y={y}{' noinput' if i == 1 else ''}")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 14, LAST, flyer="overlaps")
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 14, locks=True)
# A lock still waiting for its clue says where that clue lies.
UNARMED_TEXTS = level_art.sign_waiting_locks(out, SPEC, 14)
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them; the fall message and the stories are
# level 14's own.
from caption_blocks import intro, named_title, shell, shipped, table, worded  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
INTRO_LINE = ["The mountain path is the only way in.", "طريق الجبل هو المدخل الوحيد.",
              "Bjergstien er den eneste vej ind.", "Le sentier de la montagne est le seul accès.",
              "Der Bergpfad ist der einzige Weg hinein.", "Το μονοπάτι του βουνού είναι ο μόνος δρόμος.",
              "Il sentiero di montagna è l'unica via d'accesso.", "山道だけが中へ続く道だ。",
              "산길만이 유일한 입구다.", "Laluan gunung ialah satu-satunya jalan masuk.",
              "Górska ścieżka to jedyna droga do środka.", "A trilha da montanha é a única entrada.",
              "Горная тропа — единственный путь внутрь.", "El sendero de la montaña es la única entrada.",
              "Bergsstigen är den enda vägen in.", "Dağ yolu içeri giden tek yol.",
              "Con đường núi là lối vào duy nhất."]
ENDING_LINE = ["The last door opens, and the mountain lets you go.", "ينفتح الباب الأخير، ويطلق الجبل سراحك.",
               "Den sidste dør åbner sig, og bjerget lader dig gå.",
               "La dernière porte s'ouvre, et la montagne vous laisse partir.",
               "Die letzte Tür öffnet sich, und der Berg lässt dich gehen.",
               "Η τελευταία πόρτα ανοίγει και το βουνό σε αφήνει να φύγεις.",
               "L'ultima porta si apre e la montagna ti lascia andare.", "最後の扉が開き、山はあなたを解き放つ。",
               "마지막 문이 열리고, 산이 너를 놓아준다.", "Pintu terakhir terbuka, dan gunung melepaskan anda.",
               "Ostatnie drzwi się otwierają, a góra cię wypuszcza.",
               "A última porta se abre, e a montanha deixa você partir.",
               "Последняя дверь открывается, и гора отпускает тебя.",
               "La última puerta se abre y la montaña te deja ir.",
               "Den sista dörren öppnas, och berget släpper dig.", "Son kapı açılıyor ve dağ seni bırakıyor.",
               "Cánh cửa cuối cùng mở ra, và ngọn núi để bạn ra đi."]
FELL = ["A stone knocked you down the path.", "أسقطك حجر إلى أسفل الطريق.", "En sten slog dig ned ad stien.",
        "Une pierre vous a fait dévaler le sentier.", "Ein Stein hat dich den Pfad hinuntergestoßen.",
        "Μια πέτρα σε έριξε κάτω στο μονοπάτι.", "Una pietra ti ha fatto rotolare giù dal sentiero.",
        "石に当たって道を転げ落ちた。", "돌에 맞아 길 아래로 굴러떨어졌다.", "Batu menjatuhkan anda ke bawah laluan.",
        "Kamień zrzucił cię ze ścieżki.", "Uma pedra derrubou você trilha abaixo.",
        "Камень сбросил тебя вниз по тропе.", "Una piedra te hizo caer por el sendero.",
        "En sten slog dig nerför stigen.", "Bir taş seni yoldan aşağı düşürdü.", "Một hòn đá hất bạn xuống dốc."]
CLIMB_WORDS = ["Climb: tap ◀ and ▶ in turn, quickly, between two stones.",
               "اصعد: انقر ◀ و▶ بالتناوب بسرعة، بين حجرين.",
               "Klatr: tryk ◀ og ▶ skiftevis, hurtigt, mellem to sten.",
               "Grimpez : touchez ◀ et ▶ tour à tour, vite, entre deux pierres.",
               "Klettern: tippe ◀ und ▶ abwechselnd, schnell, zwischen zwei Steinen.",
               "Σκαρφάλωσε: πάτα ◀ και ▶ εναλλάξ, γρήγορα, ανάμεσα σε δύο πέτρες.",
               "Sali: tocca ◀ e ▶ a turno, in fretta, tra due massi.",
               "登る：◀と▶を交互にすばやくタップ。石と石の間に。",
               "오르기: ◀와 ▶를 번갈아 빠르게 누르세요. 두 돌 사이에.",
               "Panjat: ketik ◀ dan ▶ bergilir, cepat, antara dua batu.",
               "Wspinaj się: stukaj ◀ i ▶ na zmianę, szybko, między głazami.",
               "Suba: toque ◀ e ▶ alternadamente, rápido, entre duas pedras.",
               "Подъём: жмите ◀ и ▶ по очереди, быстро, между камнями.",
               "Sube: toca ◀ y ▶ por turnos, rápido, entre dos piedras.",
               "Klättra: tryck ◀ och ▶ växelvis, snabbt, mellan två stenar.",
               "Tırman: ◀ ve ▶ tuşlarına sırayla, hızla bas; iki taş arasında.",
               "Leo: chạm ◀ và ▶ luân phiên, thật nhanh, giữa hai hòn đá."]
cap = intro(l4, 14, 4) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level14.promoskip", l1["Level1.promoskip"]),
        ("Level14.skip_btn", l1["Level1.skip_btn"]), ("FallPanel.Rlife", l1["LifePanel.Rlife"]),
        ("FallPanel.tarv", l1["LifePanel.txt1"]),
        ("MountTrap.tskip1", l1["Level1.tskip1"])]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Mountain Temple", "معبد الجبل", "Bjergtemplet", "Le temple de la montagne", "Der Bergtempel",
        "Ο ναός του βουνού", "Il tempio della montagna", "山の神殿", "산의 신전", "Kuil Gunung", "Górska świątynia",
        "O templo da montanha", "Горный храм", "El templo de la montaña", "Bergstemplet", "Dağ Tapınağı",
        "Ngôi đền trên núi"]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level14.title": named_title(14, NAME), "FallPanel.drowntxt": FELL, "ClimbWords": CLIMB_WORDS,
                                    "Intro.dia1": INTRO_LINE, "Ending.dia2": ENDING_LINE, **UNARMED_TEXTS})))
