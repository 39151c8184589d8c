#!/usr/bin/env python3
"""Level 10's art in simple shapes."""
import math
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402

# The tables the level's description holds come from it (velloran-levelspec 10); what follows
# them here is the art's own: what each close-up shows, where things stand, the rooms' names.
SPEC, CAPS, SCENE = level_art.opening(10, clip="puzz")
NITEMS = len(CAPS) - 1
ICON = {"Knife": "StIconTool", "Bresh": "StIconBrush", "GoldCoin": "StIconCoin", "WoodPiece": "StIconPlank",
        "Scroll": "StIconScroll", "PuzzlePiece": "StIconStone", "IronPlate": "StIconWheel",
        "Shovel": "StIconSpade", "Box": "StIconBox", "Key": "StIconKey", "Symbol": "StIconSymbol",
        "Wheel": "StIconWheel", "Teeth": "StIconGem", "Hammer": "StIconTool"}

# What each close-up shows; its scene is the one its way back leads to (0: none, zoom61 opens
# from an item view).
WHAT = {
    1: "knife", 2: "crack", 3: "carving", 4: "big lock", 5: "tablet", 6: "lock box", 7: "wall code",
    8: "lock box", 9: "symbol", 10: "symbol", 11: "symbol", 12: "symbol", 13: "lock chest", 14: "wall code",
    15: "lock box", 16: "iron plate", 17: "plate slot", 18: "lock box", 19: "coin", 20: "coin",
    21: "wood piece", 22: "wood piece", 23: "frame", 24: "wall code", 25: "lock box", 26: "soft ground",
    27: "urn", 28: "coin slots", 29: "keyhole", 30: "statue", 31: "mural", 32: "wall code", 33: "lock box",
    34: "button pad", 35: "cupboard", 36: "lock box", 37: "piece slots", 38: "wall code", 39: "button pad",
    40: "lock box", 41: "wall code", 42: "lock box", 43: "symbol slots", 44: "wall code", 45: "lock chest",
    46: "hammer", 47: "button pad", 48: "wall code", 49: "lock box", 50: "wheel", 51: "wheel", 52: "wheel",
    53: "wheel", 54: "wheel", 55: "wheel axles", 56: "wall code", 57: "button pad", 58: "chest",
    59: "wall code", 60: "jaw", 61: "slide tiles", 62: "ball board", 63: "swap stones", 64: "blocks",
    65: "lock chest", 66: "lock box", 67: "symbol slot", 68: "piece", 69: "piece", 70: "piece", 71: "piece",
    72: "piece slots", 73: "swap tiles",
}
ZOOMS = {z: (SCENE[z], what) for z, what in WHAT.items()}
LOCKS = {n: lock["wheels"] for n, lock in SPEC.locks().items()}
ANSWERS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
REWARDS = SPEC.rewards()
TAPS = {n: len(t["buttons"]) for n, t in SPEC.taps().items()}
TAP_ANSWER = {n: t["answer"] for n, t in SPEC.taps().items()}
SINGLE = SPEC.drop_targets()                 # one item, waiting on frame 1
GATES = SPEC.gates()
TARGETS = SPEC.sockets()
SOCKETS = {n: len(t["sockets"]) for n, t in TARGETS.items() if n not in GATES}   # sockets i1..iN
# What each socket shows once filled: the item put in, at once, in the socket's size.
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in TARGETS.items()}
SOCKET_LOOK = "sx=0.8 sy=0.8"
PHASED = {n for n, t in TARGETS.items() if t["waitAt"] == {"phase": "a1"}}       # played on from "a1"
# The clips opened by a press: the close-ups' clips that are no lock, panel, receptacle or gate.
CLICKS = [n for n in SPEC.puzzles() if n not in LOCKS and n not in TAPS and n not in SINGLE and n not in TARGETS]
LYING = SPEC.lying()
CLUES = SPEC.clues()
# A code shared out among several clue views: the part each view gives, in its place.
PART = SPEC.clue_parts()
# Each share is written in its place in the whole ("- 2 - -"), and the shares and their lock bear
# one mark: four plates over three rooms give no order of their own.
CLUE_LOCK = {z: lock for z, (lock, _) in SPEC.clues(numbered=True).items()}
IN_PLACE = {}
for _lock in sorted({CLUE_LOCK[z] for z in PART}):
    _zs = sorted(z for z in PART if CLUE_LOCK[z] == _lock)
    IN_PLACE.update(zip(_zs, level_art.pieces_in_place([SPEC.clues()[z] for z in _zs])))
SPLIT_LOCKS = {CLUE_LOCK[z] for z in PART}
# The clips whose opening is a lock's clue: the brushed carving and tablet, the plate set in its
# slot, the opened cupboard and lock 65 show that lock's code once open.
OPENED = SPEC.clue_clips()
HINTS = SPEC.hints()
NHINTS = SPEC.hint_numbers()[-1]
SKIPS = SPEC.skips()   # close-up: video number
# Scene copies of the close-ups' clips (shown on the scene, under the hot-spot): every clip of a
# close-up of the scene, the last first; scene 6 draws its pad first.
COPIES = SPEC.copies(reverse=True)
assert sorted(COPIES[6]) == sorted([57, 47, 49, 55, 45])
COPIES[6] = [57, 47, 49, 55, 45]
# The gates' copies carry the scene's way into their close-up.
COPY_SPOT = set(GATES)
# Copies that stand in a cell of their own (the way on they carry once solved).
OWN_CELL = COPY_SPOT | {67}
# Items lying on the scenes (the scene hides them once taken), by the close-up that gives them.
SCENE_OBJ = SPEC.scene_items()
NAV = {1: ["main2:to the gallery", "main3:to the store"], 2: ["main1:to the hall", "main3:to the store"],
       3: ["main1:to the hall", "main2:to the gallery"], 4: ["main1:back to the hall"],
       5: ["main1:back to the hall"], 6: ["main5:back"], 7: ["main6:back"], 8: ["main7:back"],
       9: ["main7:back"]}
ROOMS = {1: "Entrance hall", 2: "Gallery", 3: "Store room", 4: "First cave", 5: "Stone hall",
         6: "Wheel hall", 7: "Chest room", 8: "Second cave", 9: "Last hall"}
EXITS = [int(n) for n in SPEC["art"]["mazeExits"][0]]   # ways out of each maze room

out = []


def w(s=""):
    out.append(s)


from functools import partial  # noqa: E402

item_frames = partial(level_art.item_frames, w, caps=[c.strip() for c in CAPS],
                      icons={c.strip(): ICON[c.strip()] for c in CAPS[1:]}, nitems=NITEMS)
digits = partial(level_art.digits, w)
colours = partial(level_art.colours, w)


level_art.package_notes(w, """\
Level 10 package: the crypt of the wheels. Nine scenes with two caves, a maze of thirteen rooms,
73 close-ups and nine item views; every label, child, frame count, frame label and sound the
level's controller uses. Written by generate.py beside this file: edit that and re-run it.""")
level_art.package_uses(w, 10, "StDoorway StTorch StPillar StIconCoin StIconScroll StIconSymbol StIconGem StIconWheel "
                              "StIconStone StIconKey StIconTool StIconBrush StIconPlank StIconSpade StIconBox StChest "
                              "StNiche StPedestal StPanel",
                              ["bgloop tone=220 ms=2000 volume=0.3"])
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("symbol SmallLang languages autoplay=no shape=rect w=90 h=30 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
level_art.more_games(w)
w("  shape _ rect x=12 y=9 w=12 h=12 radius=2 fill=#F0CC60 noinput")
w("  shape _ rect x=28 y=9 w=12 h=12 radius=2 fill=#7FD8F0 noinput")
w("symbol Holder autoplay=no")
level_art.title_word(w)
# The split code's card shows its pieces in their places, each with the mark they share.
SPLIT_CARDS = {HINTS[lock]: dict(plates=[IN_PLACE[z] for z in sorted(IN_PLACE) if CLUE_LOCK[z] == lock])
               for lock in SPLIT_LOCKS}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, [c.strip() for c in CAPS], ICON, NHINTS, overrides=SPLIT_CARDS)
HINT_PICS(w)
# The block board sleeps until the scroll (item 34) is opened in its view: the scroll lies in the
# box of item 33, so its sign names the room that box is found in.
WAITS = {"zoom64": level_art.item_wait(SPEC, 34, made_from={34: 33})}
UNARMED_TEXTS = level_art.unarmed_signs(w, WAITS)
level_art.inventory(w, item_frames, slots=34, item=46)
level_art.plate_buttons(w)
w("symbol Socket autoplay=no shape=ellipse w=36 h=36 fill=#D8AE48 shade=#9A6A2C")
digits("Wheel", 11, "shape=rect w=30 h=44 radius=4 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 30, 44)
# The code locks' button tries the wheels: the kit's button with its tick and the word Open, so it
# reads as the thing to press once the wheels are set, never as a keyhole waiting for a key.
OPEN = ("OpenWord", 72, 24)
level_art.word_symbol(w, *OPEN)
level_art.lock_button(w, word=OPEN)
w("symbol Progress frames=60 autoplay=no shape=rect w=120 h=16 radius=4 fill=#2B2116")
w("  shape bar rect x=0 y=0 w=2 h=16 fill=#2E9C74 noinput")
w("    key 60 sx=60")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116")
# Both challenge close-ups call their offer's caption achive1 (zoom62 timed, zoom63 moves).
OFFERS = SPEC.offers()
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#D8AE48", own=OFFERS)
w()

PANEL = "shape=rect w=300 h=220 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
# A close-up's board is the face of what it examines: the wooden front of a box or a chest, the
# carved stone of a wall, the earth of the floor. What it guards lies in a hollow in its lower half,
# shut by a cover of the same stuff (a box's lid with its hasp, a stone slab with a ring, a heap of
# soil, a cupboard's two doors) until the puzzle is solved.
FACE = {"wood": "shape=rect w=300 h=220 radius=10 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=3",
        "stone": PANEL, "earth": "shape=rect w=300 h=220 radius=12 fill=#7A5A38 shade=#4A3420 line=#2E2014 linewidth=3"}
KIND = {"lock box": "box", "lock chest": "box", "chest": "box", "big lock": "box", "soft ground": "earth",
        "cupboard": "cupboard"}
# The thing itself, drawn large over the hollow where the board holds nothing else.
SUBJECT = {"crack": ("ScCrack", 60, 80), "carving": ("ScCarving", 80, 70), "tablet": ("ScTablet", 60, 80),
           "plate slot": ("ScSlots", 90, 60), "keyhole": ("ScKeyhole", 50, 64), "urn": ("ScUrn", 56, 80),
           "soft ground": ("ScGround", 90, 40)}
HOLLOW = (14, 110, 272, 100)


def cover(kind, span):
    """The cover over the board's hollow, drawn as what shuts it, shown on `span`."""
    x, y, cw, ch = HOLLOW
    on = f" noinput span={span}"
    if kind == "box":
        w(f"  shape lid rect x={x} y={y} w={cw} h={ch} radius=6 fill=#A0693A shade=#7A4C28 line=#2E1C0E linewidth=2{on}")
        for bx in (x + 30, x + cw - 40):
            w(f"  shape _ rect x={bx} y={y} w=10 h={ch} fill=#D8AE48 shade=#9A6A2C{on}")
        # Its catch, held by the wheels: a hasp over a staple, no keyhole (a keyhole reads as
        # waiting for a key, and these open on their code).
        w(f"  shape _ rect x=130 y={y - 6} w=40 h=44 radius=4 fill=#D8AE48 line=#5A3E14 linewidth=2{on}")
        w(f"  shape _ rect x=142 y={y + 14} w=16 h=14 radius=3 fill=#2B2116 alpha=0 line=#2B2116 linewidth=3{on}")
    elif kind == "cupboard":
        for dx in (0, cw // 2):
            w(f"  shape {'lid' if dx else 'lid2'} rect x={x + dx} y={y} w={cw // 2} h={ch} radius=4 fill=#A0693A shade=#7A4C28 "
              f"line=#2E1C0E linewidth=2{on}")
            w(f"  shape _ ellipse x={x + cw // 2 + (-18 if dx == 0 else 8)} y={y + ch // 2 - 5} w=10 h=10 "
              f"fill=#D8AE48{on}")
    elif kind == "earth":
        w(f"  shape lid ellipse x={x - 6} y={y - 10} w={cw + 12} h={ch + 16} fill=#9C7F55 shade=#5A4028{on}")
        for k in range(5):
            w(f"  shape _ ellipse x={x + 30 + 48 * k} y={y + 20 + 26 * (k % 2)} w=18 h=10 fill=#5A4028{on}")
    else:
        w(f"  shape lid rect x={x} y={y} w={cw} h={ch} radius=6 fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=2{on}")
        w(f"  shape _ rect x={x + 90} y={y} w=3 h={ch // 2} fill=#3A332A{on}")
        w(f"  shape _ rect x={x + 180} y={y + ch // 2} w=3 h={ch // 2} fill=#3A332A{on}")
        w(f"  shape _ rect x={x} y={y + ch // 2} w={cw} h=3 fill=#3A332A{on}")
        w(f"  shape _ ellipse x=136 y={y + ch // 2 - 14} w=28 h=28 fill=#4A4136 alpha=0 line=#9A6A2C linewidth=4{on}")


def hollows(k, x0, y=68, dx=50):
    """The hollows the pieces go into, under the sockets that show them placed."""
    for i in range(k):
        w(f"  shape _ ellipse x={x0 + dx * i} y={y} w=40 h=40 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")


def rewards(items, on, y=150, x0=40):
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={x0 + 60 * i} y={y} on={on}")


def puz(n, frames, labels, body, copybody=None, covered=True):
    lab = f" labels={labels}" if labels else ""
    what = ZOOMS[n][1]
    kind = KIND.get(what, "stone")
    face = FACE["wood" if kind in ("box", "cupboard") else kind]
    for sym, b in ((f"Puz{n}", body), (f"Puz{n}Copy", copybody)):
        if b is None and sym.endswith("Copy"):
            b = body
        w(f"symbol {sym} frames={frames}{lab} autoplay=no {face}")
        if covered:
            # The hollow, open on the last frame; its cover shut until then.
            x, y, cw, ch = HOLLOW
            w(f"  shape _ rect x={x} y={y} w={cw} h={ch} radius=6 fill=#15110D shade=#241B12 noinput")
            cover(kind, f"1..{max(1, frames - 1)}")
        if what in SUBJECT:
            look, sw, sh = SUBJECT[what]
            w(f"  place _ {look} x={150 - sw // 2} y={(HOLLOW[1] - sh) // 2} noinput")
        if n in OPENED:
            # A stone plaque in the opened hollow, the code carved in it.
            w(f"  shape _ rect x=40 y=126 w=220 h=68 radius=6 fill=#A0947F shade=#6B6152 line=#3A332A linewidth=2 "
              f"noinput on={frames}")
            w(f"  text clue x=40 y=140 w=220 h=40 size=22 bold align=center colour=#2B2116 noinput on={frames} "
              f"\"{OPENED[n][1]}\"")
        b()
    w()


# The tap buttons stand above the hollow: two rows where there are more than six.
level_art.wheel_and_tap_clips(w, puz, LOCKS, TAPS, lambda n: rewards(REWARDS.get(n, []), 10),
                              lambda k: (20 if k > 6 else 40, 64))
for n in SINGLE:
    r = REWARDS.get(n, [])
    if n == 67:
        def body67():
            w("  shape slot ellipse x=130 y=80 w=40 h=40 fill=#2B2116 noinput span=1..9")
        def copy67():
            # Solved, the wall opens onto the way down to the cave.
            w("  shape slot ellipse x=130 y=80 w=40 h=40 fill=#2B2116 line=#D8AE48 linewidth=3 noinput span=1..9")
            w("  shape _ poly x=60 y=20 points=0,200;0,60;40,10;90,0;140,10;180,60;180,200 fill=#15110D noinput on=10")
            w("  button main8 x=60 y=60 w=180 h=160 fillalpha=0.01 label=\"\" on=10")
        puz(n, 10, None, body67, copy67, covered=False)
        continue
    puz(n, 10, "a1:2", lambda r=r: rewards(r, 10))
for n, k in SOCKETS.items():
    r = REWARDS.get(n, [])

    def body(k=k, r=r, n=n):
        hollows(k, 28)
        level_art.filled_sockets(w, SOCKET_ITEMS[n], 30, 70, 50, span="1..1", look=SOCKET_LOOK)
        rewards(r, 10)
    puz(n, 10, "a1:1" if n in PHASED else None, body)
for n in CLICKS:
    puz(n, 10, "a1:2", lambda r=REWARDS.get(n, []): rewards(r, 10))
# Staged clips: sockets at "a1", the gate test at "a2", the reward at "a3" (the last frame).
for n, k, item in ((n, len(t["sockets"]), REWARDS[n][0]) for n, t in TARGETS.items() if n in GATES):
    def body(k=k, item=item, n=n):
        hollows(k, 38)
        level_art.filled_sockets(w, SOCKET_ITEMS[n], 40, 70, 50, span="1..1", look=SOCKET_LOOK)
        rewards([item], 20)

    def copy(k=k, item=item, n=n):
        body(k, item)
        w(f"  button zoom{n} x=0 y=0 w=300 h=220 fillalpha=0.01 label=\"\" span=1..20")
    puz(n, 20, "a1:1,a2:10,a3:20", body, copy)
# The chest of zoom58 and the stone jaw of zoom60, shut until their puzzles are solved.
GATE_LOOK = {58: "  place _ StChest x=60 y=40 sx=1.5 sy=1.5 noinput span=1..9\n"
                 # Open: the lid thrown back, the dark inside over the front.
                 "  shape _ poly x=60 y=20 points=0,70;12,0;168,0;180,70 fill=#A0693A shade=#7A4C28 line=#2E1C0E "
                 "linewidth=2 noinput on=10\n"
                 "  shape _ rect x=60 y=90 w=180 h=80 radius=4 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2 "
                 "noinput on=10\n"
                 "  shape _ rect x=70 y=92 w=160 h=18 fill=#15110D noinput on=10",
             60: "  place _ ScJaw x=60 y=20 sx=2 sy=2 noinput"}
for n in (n for n in GATES if n not in TARGETS):
    def body(n=n):
        w(GATE_LOOK[n])
        rewards(REWARDS[n], 10)

    def copy(n=n):
        body(n)
        w(f"  button zoom{n} x=0 y=0 w=300 h=220 fillalpha=0.01 label=\"\"")
    puz(n, 10, None, body, copy, covered=False)

# Skippable boards.
colours("Tile8", 8, "shape=rect w=50 h=50 radius=6 fill=#E9DCB5 shade=#9C7F55",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A", None])
BALLS = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#E9DCB5"]
colours("Ball6", 6, "shape=ellipse w=30 h=30 fill=#2B2116 shade=#4A4136 line=#8C8170 linewidth=1", BALLS + [None])
# A lamp lights in the colour of the ball it reports.
for b, colour in enumerate(BALLS, start=1):
    w(f"symbol Lamp{b} frames=2 autoplay=no shape=ellipse w=18 h=18 fill=#2B2116 line={colour} linewidth=2")
    w("  frame 2")
    w(f"    shape _ ellipse x=3 y=3 w=12 h=12 fill={colour} noinput")
colours("Stone5", 5, "shape=ellipse w=44 h=44 fill=#8C8170 shade=#4A4136", BALLS, inner=30, at=7)
colours("Block7", 7, "shape=rect w=44 h=44 radius=4 fill=#E9DCB5",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A"])
# Numbers 20 px: 14 on the goal plate beside the board, drawn at 0.7.
digits("Pic12", 12, "shape=rect w=46 h=46 radius=6 fill=#E9DCB5 shade=#9C7F55", 46, 46, 20, text_h=24)
w("symbol Knob autoplay=no shape=ellipse w=14 h=14 fill=#9A6A2C line=#D8AE48 linewidth=1")
# A mark where a piece passes: drawn where the piece's middle goes.
w("symbol Mark autoplay=no")
w("  shape _ ellipse x=16 y=16 w=12 h=12 fill=#2E2820 line=#D8AE48 linewidth=1 noinput")
SKIP_PANEL = "shape=rect w=340 h=260 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
w(f"symbol Puz61 frames=2 autoplay=no {SKIP_PANEL}")
AT61 = [(145, 10), (85, 60), (205, 60), (25, 110), (265, 110), (85, 160), (205, 160), (145, 205)]
# A tile slides only along a groove: the square of the four inner places is grooved too.
level_art.board_links(w, [(x + 22, y + 22) for x, y in AT61], SPEC.board(61)["links"], extra=" span=1..1")
for i, (x, y) in enumerate(AT61):
    w(f"  place q{i + 1} Tile8 x={x} y={y} sx=0.9 sy=0.9 span=1..1")
# Puzzle 62: cell positions from the board's path table (n1 up, n2 right, n3 down, n4 left).
BOARD62 = SPEC.board(62)
ARR1 = dict(enumerate(BOARD62["steps"], start=1))
# Where each cell stands, as column,row of the board's grid: every path of the table runs straight the
# way its button points (n1 up, n2 right, n3 down, n4 left), and no two paths cross.
GRID62 = ("4,0 5,0 7,0 11,0 1,1 2,1 4,1 5,1 6,1 7,1 9,1 11,1 6,2 7,2 9,2 10,2 1,2 5,2 8,2 3,3 4,3 5,3 6,3 "
          "7,3 8,3 9,3 10,3 0,4 3,4 4,4 6,4 9,4 11,4 0,6 4,6 6,5 7,5 8,5 9,5 10,5 4,7 5,7 7,6 8,6 9,6 10,6 "
          "11,6 1,7 2,7 4,8 6,8 8,8 10,7 0,8 1,8 2,9 4,9 5,9 6,9 9,9 10,9").split()
GOALS62 = {c: b for c, b in sorted(enumerate(BOARD62["goal"], start=1), key=lambda cb: cb[1]) if b}   # cell: ball
LAMPS62 = {1: 1, 2: 2, 4: 3, 5: 4, 3: 5}          # lamp s<k>: the ball it reports


def at62(c):
    col, row = (int(v) for v in GRID62[c - 1].split(","))
    return 12 + 30 * col, 10 + 28 * row


w("symbol Puz62 frames=2 autoplay=no shape=rect w=500 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
for c, ways in ARR1.items():
    for t in ways[1:3]:              # right and down: each path once
        if t:
            (x1, y1), (x2, y2) = at62(c), at62(t)
            level_art.road(w, x1 + 9, y1 + 9, x2 + 9, y2 + 9, 6, "#2B2116", extra=" span=1..1")
for c, b in GOALS62.items():
    x, y = at62(c)
    w(f"  shape _ ellipse x={x - 4} y={y - 4} w=26 h=26 fill=#3A332A line={BALLS[b - 1]} linewidth=3 noinput span=1..1")
for c in range(1, 62):
    x, y = at62(c)
    w(f"  place q{c} Ball6 x={x} y={y} sx=0.6 sy=0.6 span=1..1")
ARROWS = {1: "10,0;20,16;0,16", 2: "0,0;16,10;0,20", 3: "0,0;20,0;10,16", 4: "16,0;16,20;0,10"}
for d, (x, y) in enumerate([(420, 40), (460, 80), (420, 120), (380, 80)], start=1):
    w(f"  button n{d} x={x} y={y} w=38 h=38 label=\"\" span=1..1 {BTN}")
    aw, ah = (20, 16) if d in (1, 3) else (16, 20)
    w(f"  shape _ poly x={x + 19 - aw // 2} y={y + 19 - ah // 2} points={ARROWS[d]} fill=#FFF4D8 noinput span=1..1")
for k, b in LAMPS62.items():
    w(f"  place s{k} Lamp{b} x={380 + 23 * (k - 1)} y=230 span=1..1")
w(f"symbol Puz63 frames=2 autoplay=no {SKIP_PANEL}")
# Each pair that may exchange has two routes, one for each pick, drawn as grooves through its marks:
# a piece glides to its mark, then on to the other piece's place.
pos63 = [(40, 40), (250, 40), (145, 110), (40, 180), (250, 180)]
marks63 = []
for way in SPEC.board(63)["ways"]:
    a, b = way["a"], way["b"]
    (ax, ay), (bx, by) = pos63[a - 1], pos63[b - 1]
    mx, my = (ax + bx) / 2, (ay + by) / 2
    n = math.hypot(bx - ax, by - ay)
    px, py = -(by - ay) / n * 30, (bx - ax) / n * 30
    for name, sgn in ((way["first"], 1), (way["second"], -1)):
        x, y = round(mx + sgn * px), round(my + sgn * py)
        # A gold rim under the dark groove: the pairs that may exchange stand out from the panel.
        for width, fill in ((12, "#D8AE48"), (6, "#2B2116")):
            level_art.road(w, ax + 22, ay + 22, x + 22, y + 22, width, fill, extra=" span=1..1")
            level_art.road(w, x + 22, y + 22, bx + 22, by + 22, width, fill, extra=" span=1..1")
        marks63.append((name, x, y))
for name, x, y in marks63:
    w(f"  place {name} Mark x={x} y={y} noinput span=1..1")
for i, (x, y) in enumerate(pos63):
    w(f"  place q{i + 1} Stone5 x={x} y={y} span=1..1")
w(f"symbol Puz64 frames=2 autoplay=no {SKIP_PANEL}")
for i in range(16):
    w(f"  place q{i + 1} Block7 x={70 + 60 * (i % 4)} y={10 + 60 * (i // 4)} span=1..1")
# Each knob sits where the four cells it turns meet.
for k in range(9):
    w(f"  place n{k + 1} Knob x={115 + 60 * (k % 3)} y={55 + 60 * (k // 3)} span=1..1")
w(f"symbol Puz73 frames=2 autoplay=no {SKIP_PANEL}")
for i in range(12):
    w(f"  place q{i + 1} Pic12 x={90 + 56 * (i % 3)} y={20 + 58 * (i // 3)} span=1..1")
w()

# Item views: what the player examines lies on a wooden table. A scroll lies rolled and tied until
# it is pressed, then lies open with its clue; the teeth lie wrapped in a cloth; the boxes show
# their lids and, opened, what lies inside.
TABLE = "shape=rect w=260 h=170 radius=12 fill=#4A2E18 shade=#2E1C0E line=#2B2116 linewidth=2"
INK = "#2B2116"
PAD = {34: (6, TAPS[34]), 47: (4, TAPS[47])}   # a press pad: buttons in its first row, buttons in all


def pad_marks(x, y, pressed, size=12, gap=16, n=None, first=None):
    """A press pad drawn small: its buttons in rows, the pressed one(s) inked."""
    for b in range(1, n + 1):
        bx, by = x + gap * ((b - 1) % first), y + gap * ((b - 1) // first)
        fill = INK if b in pressed else "#E9DCB5"
        w(f"  shape _ ellipse x={bx} y={by} w={size} h={size} fill={fill} line={INK} linewidth=1 noinput on=10")


def clue_34():
    first, n = PAD[34]
    pressed = {int(q) for q in TAP_ANSWER[34].split("q")[1:]}
    pad_marks(75, 52, pressed, 16, 20, n, first)


def clue_47():
    # Ten presses in order, each a small pad of four with the button of that press inked.
    first, n = PAD[47]
    for i, q in enumerate(TAP_ANSWER[47].split("q")[1:]):
        pad_marks(32 + 40 * (i % 5), 50 + 44 * (i // 5), {int(q)}, 7, 8, n, first)


def clue_15():
    # The box's three drums take the numbers carved on the wall.
    w("  shape _ rect x=40 y=50 w=70 h=54 radius=4 fill=#2B2116 alpha=0 line=#2B2116 linewidth=2 noinput on=10")
    for i in range(3):
        w(f"  shape _ rect x={48 + 20 * i} y=60 w=14 h=20 radius=2 fill=#9A6A2C line={INK} linewidth=1 noinput on=10")
    w("  shape _ poly x=118 y=68 points=0,6;22,6;22,0;34,10;22,20;22,14;0,14 fill=#2B2116 noinput on=10")
    w("  shape _ rect x=160 y=46 w=64 h=62 radius=4 fill=#A0947F line=#2B2116 linewidth=2 noinput on=10")
    for i in range(3):
        w(f"  shape _ rect x={170 + 16 * i} y=62 w=10 h=30 fill={INK} noinput on=10")


def clue_text(txt):
    return lambda: w(f"  text clue x=30 y=62 w=200 h=40 size=26 bold align=center colour={INK} noinput on=10 \"{txt}\"")


def clue_64():
    # The blocks as they must end, in their colours.
    goal = SPEC.board(64)["goal"]
    colour = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A"]
    for i, g in enumerate(goal):
        w(f"  shape _ rect x={94 + 18 * (i % 4)} y={36 + 18 * (i // 4)} w=16 h=16 radius=2 fill={colour[g - 1]} "
          f"line={INK} linewidth=1 noinput on=10")


def clue_maze():
    # The way down: a line of thirteen rooms to the way out.
    pts = [(40 + 30 * (i % 7) if (i // 7) % 2 == 0 else 220 - 30 * (i % 7), 50 + 50 * (i // 7)) for i in range(13)]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        level_art.road(w, x1 + 6, y1 + 6, x2 + 6, y2 + 6, 3, INK, extra=" on=10")
    for x, y in pts:
        w(f"  shape _ rect x={x} y={y} w=12 h=12 fill=#E9DCB5 line={INK} linewidth=2 noinput on=10")
    w(f"  shape _ poly x=24 y=112 points=0,30;0,10;10,0;20,10;20,30 fill={INK} noinput on=10")


def scroll(sym, clue):
    w(f"symbol {sym} frames=10 labels=a1:2 autoplay=no {TABLE}")
    # Rolled and tied.
    w("  shape _ rect x=40 y=66 w=180 h=38 radius=18 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2 noinput span=1..9")
    for x in (30, 214):
        w(f"  shape _ rect x={x} y=60 w=16 h=50 radius=5 fill=#A0693A shade=#4A2E18 noinput span=1..9")
    w("  shape _ rect x=124 y=64 w=10 h=42 fill=#B23A3A noinput span=1..9")
    # Open: the sheet between its two rods.
    w("  shape _ rect x=22 y=18 w=216 h=134 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=1 noinput on=10")
    for y in (10, 148):
        w(f"  shape _ rect x=12 y={y} w=236 h=12 radius=5 fill=#A0693A shade=#4A2E18 noinput on=10")
    clue()


def teeth(sym):
    w(f"symbol {sym} frames=10 labels=a1:2 autoplay=no {TABLE}")
    # Wrapped in a cloth.
    w("  shape _ poly x=50 y=40 points=20,0;140,6;160,60;130,92;30,90;0,50 fill=#C8B888 shade=#9C7F55 "
      "line=#6A5336 linewidth=2 noinput span=1..9")
    w("  shape _ poly x=110 y=36 points=0,10;20,0;30,14;14,24 fill=#B23A3A noinput span=1..9")
    # Unwrapped: a jaw of nine teeth, long and short; a long tooth reads two, a short one one.
    code = "".join(map(str, ANSWERS[65]))
    w("  shape jaw poly x=20 y=30 points=0,20;30,4;110,0;190,4;220,20;214,34;110,28;6,34 fill=#E9DCB5 shade=#C8B888 "
      f"line=#6A5336 linewidth=2 noinput on=10 shows=\"{code}\"")
    for i, a in enumerate(ANSWERS[65]):
        h = 60 if a == 2 else 30
        w(f"  shape _ poly x={34 + 22 * i} y=60 points=0,0;16,0;12,{h};4,{h} fill=#F4E6C0 shade=#C8B888 "
          f"line=#6A5336 linewidth=1 noinput on=10")


for i, clue in {1: clue_15, 3: clue_34, 4: clue_text(" ".join(map(str, ANSWERS[40]))), 5: clue_47, 7: clue_64,
                8: clue_maze}.items():
    scroll(f"InClue{i}", clue)
teeth("InClue9")


def box_lid(span, y, h):
    """A box's lid: planks with two gold bands."""
    w(f"  shape lid rect x=10 y={y} w=240 h={h} radius=8 fill=#A0693A shade=#7A4C28 line=#2E1C0E linewidth=2 "
      f"noinput span={span}")
    for x in (40, 210):
        w(f"  shape _ rect x={x} y={y} w=10 h={h} fill=#D8AE48 shade=#9A6A2C noinput span={span}")


w("symbol InBox frames=20 labels=a1:1,a2:10,a3:20 autoplay=no shape=rect w=260 h=170 radius=12 fill=#7A4C28 "
  "shade=#4A2E18 line=#2E1C0E linewidth=3")
w("  shape _ rect x=12 y=12 w=236 h=146 radius=6 fill=#15110D noinput span=10..20")
box_lid("1..9", 10, 150)
# Four hollows in the lid, one for each piece.
for i in range(4):
    w(f"  shape _ ellipse x={28 + 55 * i} y=58 w=40 h=40 fill=#2B2116 line=#D8AE48 linewidth=2 noinput span=1..9")
BOX = next(t for t in SPEC["sockets"] if t["target"] == "in2_mc")
level_art.filled_sockets(w, level_art.socket_items(BOX), 30, 60, 55, span="1..1", look=SOCKET_LOOK)
# Opened, the box shows the tile puzzle inside: the way to it.
w("  button zoom61 x=70 y=50 w=120 h=70 label=\"\" on=10 fill=#6B6152 line=#D8AE48 linewidth=2")
for i in range(8):
    w(f"  shape _ rect x={82 + 26 * (i % 4)} y={58 + 28 * (i // 4)} w=22 h=24 radius=3 "
      f"fill={['#B23A3A', '#3C64B4', '#2E9C74', '#D8AE48'][i % 4]} noinput on=10")
w("  place obj{0} Item frame={0} stop x=107 y=100 on=20".format(*SPEC["gates"]["in2_mc"]["rewards"]))
w("symbol InLockBox frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=12 fill=#7A4C28 "
  "shade=#4A2E18 line=#2E1C0E linewidth=3")
w("  shape _ rect x=12 y=92 w=236 h=66 radius=6 fill=#15110D noinput")
box_lid("1..9", 92, 68)
w("  shape _ rect x=110 y=86 w=40 h=40 radius=4 fill=#D8AE48 line=#5A3E14 linewidth=2 noinput span=1..9")
# Its catch a hasp, no keyhole: the box opens on its code.
w("  shape _ rect x=122 y=100 w=16 h=14 radius=3 fill=#2B2116 alpha=0 line=#2B2116 linewidth=3 noinput span=1..9")
LOCK_BOX = SPEC["puzzles"]["in6_mc"]
w(f"  place q1..q{LOCK_BOX['lock']['wheels']} Wheel x=60 y=40 dx=36 span=1..1")
w("  place obj{0} Item frame={0} stop x=107 y=100 on=10".format(*LOCK_BOX["rewards"]))
w()

# The caves: a chasm with swinging platforms (cave 1), a river with sinking stones (cave 2).
# A man in the caves and the maze: head, body and legs, his feet at the bottom of his 20 x 40 box.
MAN = ["  shape _ ellipse x=5 y=0 w=10 h=10 fill=#E9C49A noinput",
       "  shape _ poly x=0 y=0 points=3,10;17,10;16,28;4,28 fill=#B23A3A noinput",
       "  shape _ rect x=4 y=28 w=5 h=12 fill=#4A2E18 noinput",
       "  shape _ rect x=11 y=28 w=5 h=12 fill=#4A2E18 noinput"]
w("symbol Figure frames=10 autoplay=no")
for line in MAN:
    w(line)
w("  shape hit rect x=4 y=30 w=12 h=14 fill=#F2A33A alpha=0 noinput")
w("symbol Rider autoplay=no")
w("  place man Figure x=20 y=-40 hidden")
# A platform swings back toward the cave's edge on frames 18 to 25, in reach of the man behind it.
w("symbol Platform frames=30 autoplay=yes")
for name, alpha in (("body", ""), ("hit", " alpha=0")):
    w(f"  shape {name} rect x=0 y=0 w=60 h=16 radius=4 fill=#8C8170 shade=#4A4136{alpha} noinput")
    w("    key 1 x=0")
    w("    key 18 x=-70")
    w("    key 26 x=0")
w("  shape chain rect x=28 y=-160 w=4 h=160 fill=#3A3A3A noinput")
w("    key 1 x=28")
w("    key 18 x=-42")
w("    key 26 x=28")
# Its lamp under its place of rest keeps time with it: green while it hangs swung back toward the man
# (CAVE1 windows), when a jump onto it, or off it to the far ledge, lands; red while it is away.
level_art.trap_lamp(w, 22, 22, danger=[(1, 17), (26, 30)], frames=30)
w("  place m1 Rider x=0 y=0")
w("  place man Figure x=20 y=-40 hidden")
CAVE = "shape=rect w=560 h=300 radius=12 fill=#241B12 line=#2E2820 linewidth=3"


def cave_walls(water, ledge):
    """The rock of a cave: its roof with hanging points, the two ledges and what lies below."""
    w("  shape _ poly x=0 y=0 points=0,0;560,0;560,30;520,44;490,30;450,52;420,30;380,40;340,28;300,50;"
      "260,30;220,44;180,28;140,50;100,30;60,42;0,30 fill=#3A332A noinput")
    for x in (70, 150, 250, 330, 430):
        w(f"  shape _ poly x={x} y=30 points=0,0;16,0;8,34 fill=#4A4136 noinput")
    if water:
        w(f"  shape _ rect x=60 y={ledge} w=440 h={296 - ledge} fill=#1C3A5A shade=#0E1E30 noinput")
        for k in range(5):
            w(f"  shape _ rect x={90 + 85 * k} y={200 + 20 * (k % 3)} w=40 h=3 fill=#3C64B4 noinput")
    else:
        w("  shape _ rect x=60 y=190 w=440 h=106 fill=#0C0907 noinput")
        for x in (120, 260, 400):
            w(f"  shape _ poly x={x} y=250 points=0,46;20,0;40,46 fill=#B23A3A opacity=0.35 noinput")
    w(f"  shape _ poly x=0 y=0 points=0,{ledge};60,{ledge};70,296;0,296 fill=#6B6152 shade=#3A332A noinput")
    w(f"  shape _ poly x=0 y=0 points=500,{ledge};560,{ledge};560,296;490,296 fill=#6B6152 shade=#3A332A noinput")


def arrow_button(name, x, y, extra=""):
    """A stone button that shows its move as an arrow, in no language."""
    w(f"  button {name} x={x} y={y} w=100 h=44 label=\"\" {extra}{BTN}")
    w(f"  shape _ poly x={x + 34} y={y + 10} points=0,6;20,6;20,0;32,12;20,24;20,18;0,18 fill=#FFF4D8 "
      f"noinput {extra}".rstrip())


# The man falling from where a jump failed him: down into the pit, tipping over, one key a frame.
w("symbol Faller frames=10 autoplay=no")
for line in MAN:
    x0 = int(line.split("x=")[1].split()[0])
    y0 = int(line.split("y=")[1].split()[0])
    w(line)
    for f in range(1, 11):
        w(f"    key {f} x={x0} y={y0 + 15 * (f - 1)}")
w(f"symbol Cave1 frames=2 autoplay=no {CAVE}")
cave_walls(False, 160)
# From the ledge (fall0) and from each platform where the man rides it (fall1..fall4).
for k, fx in enumerate([20] + [110 + 100 * i for i in range(4)]):
    w(f"  place fall{k} Faller x={fx} y=120 hidden noinput span=1..1")
# The rule, in the pit's dark left of the button: nothing else says when a jump lands.
w("  place rules JumpWords x=66 y=196 noinput span=1..1")
arrow_button("jump", 230, 240, "span=1..1 ")
w("  place man1 Figure x=20 y=120 span=1..1")
w("  place man2 Figure x=520 y=120 hidden span=1..1")
for i in range(4):
    w(f"  place i{i + 1} Platform x={90 + 100 * i} y=160 span=1..1")
level_art.word_symbol(w, "JumpWords", 158, 96, "radius=6 fill=#2B2116 alpha=0.85")
# A stepping stone: its standing area slips away on its last frames (28 to 30).
w("symbol StoneHit autoplay=no")
w("  shape hit rect x=0 y=0 w=60 h=20 fill=#6B6152 alpha=0 noinput")
w("symbol Stone15 frames=30 autoplay=no")
w("  shape body ellipse x=0 y=0 w=60 h=20 fill=#8C8170 shade=#4A4136 noinput")
w("    key 1 y=0 alpha=1")
w("    key 28 y=14 alpha=0.3")
w("  place mc StoneHit x=0 y=0")
w("    key 1 y=0")
w("    key 28 y=200")
w("symbol Walker frames=70 labels=a7:1,a1:10,a2:20,a3:30,a4:40,a5:50,a6:60 autoplay=no")
w("  shape body rect x=0 y=0 w=20 h=40 fill=#F2A33A alpha=0 noinput")
w("    key 1 x=0")
for k in range(1, 7):
    w(f"    key {10 * k} x={80 * k}")
for line in MAN:
    w(line.replace("noinput", "noinput").rstrip())
    w("    key 1 x=%s" % line.split("x=")[1].split()[0])
    for k in range(1, 7):
        w(f"    key {10 * k} x={80 * k + int(line.split('x=')[1].split()[0])}")
w(f"symbol Cave2 frames=2 autoplay=no {CAVE}")
cave_walls(True, 150)
arrow_button("btn1", 230, 240, "span=1..1 ")
w("  place cv2_man Walker x=20 y=110 span=1..1")
for k in range(5):
    w(f"  place i{k + 1} Stone15 x={80 + 80 * k} y=140 span=1..1")
w("  place text1 Holder x=0 y=0 span=1..1")
# The life panels lie over their trap's controls: the caves' button, the maze's ways.
for sym, pw, ph in (("LifePanel", 300, 170), ("MazePanel", 660, 200)):
    level_art.life_panel(w, sym, "trapouttxt", "tryagain", wide=pw, high=ph)
# Maze rooms: the ways out are dark passages along the back wall; the last of each room leads on.
WAY_W, WAY_H, WAY_Y = 100, 160, 198


def way_x(room_ways, e):
    return 40 + 130 * (e - 1) + (5 - room_ways) * 65


w(f"symbol MazeWay autoplay=no shape=poly points=0,{WAY_H};0,40;14,14;50,0;86,14;100,40;100,{WAY_H} "
  "fill=#15110D shade=#2A221A line=#8C8170 linewidth=4")
w("  shape _ rect x=40 y=2 w=20 h=12 fill=#A0947F noinput")
for k, n in enumerate(EXITS, start=1):
    # The man walks into the way on: toward it and into the dark.
    tx = way_x(n, n) + 40 - 330
    w(f"symbol Walk{k} frames=10 autoplay=no")
    w("  shape _ rect x=0 y=0 w=20 h=40 fill=#F2A33A alpha=0 noinput")
    for line in MAN:
        x0 = int(line.split("x=")[1].split()[0])
        y0 = int(line.split("y=")[1].split()[0])
        w(line)
        w(f"    key 1 x={x0} y={y0}")
        w(f"    key 10 x={tx + x0} y={y0 - 60}")
# The room's hint opens to show the ways of the room with the one that leads on lit.
for k, n in enumerate(EXITS, start=1):
    w(f"symbol RoomHint{k} frames=2 autoplay=no shape=rect w=40 h=40 radius=8 fill=#D8AE48 line=#F0D080 linewidth=1")
    w("  text _ x=0 y=8 w=40 align=center colour=#2B2116 bold noinput \"?\"")
    w("  frame 2")
    w("    shape _ rect x=46 y=0 w=190 h=40 radius=8 fill=#D8AE48 line=#F0D080 linewidth=1 noinput")
    for e in range(1, n + 1):
        lit = "#F2A33A" if e == n else "#2B2116"
        w(f"    shape _ poly x={56 + 34 * (e - 1)} y=6 points=0,28;0,8;6,2;16,0;26,2;32,8;32,28 fill={lit} "
          "line=#2B2116 linewidth=1 noinput")
for k, n in enumerate(EXITS, start=1):
    w(f"symbol Room{k} autoplay=no")
    # Torches between the ways, the floor's worn path to them.
    for e in range(1, n + 2):
        w(f"  place _ StTorch x={way_x(n, e) - 22} y=210 sx=0.6 sy=0.6 noinput")
    for e in range(1, n + 1):
        w(f"  place a{e} MazeWay x={way_x(n, e)} y={WAY_Y}")
    w(f"  place m1 Walk{k} x=330 y=390")
    w(f"  place m2 Walk{k} x=330 y=390 hidden")
    w(f"  place ghint RoomHint{k} x=20 y=60")
    # How far down the line this room stands: the rooms look alike, and without it a player who
    # follows the hint through rooms of the same number of ways takes the line for a loop.
    # (Clear of the item strip down the right edge.)
    w("  shape _ rect x=330 y=52 w=378 h=36 radius=8 fill=#2B2116 alpha=0.85 line=#8C8170 linewidth=1 noinput")
    w(f"  text place x=336 y=58 w=70 h=24 size=18 bold align=center colour=#F4E6C0 noinput \"{k} / {len(EXITS)}\"")
    for r in range(1, len(EXITS) + 1):
        look = ("fill=#F2A33A line=#FFF4D8 linewidth=2" if r == k else
                "fill=#8C8170 line=#2B2116 linewidth=1" if r < k else "fill=#15110D line=#8C8170 linewidth=1")
        w(f"  shape _ rect x={412 + 22 * (r - 1)} y=60 w=16 h=20 radius=3 {look} noinput")
    if k == 1:
        w("  place tskip1 LangButton x=580 y=420")
w()
# Scene clips.
# The door of main1: a wooden leaf in a stone arch that swings open onto the dark way in.
w("symbol Door frames=20 labels=a1:2 autoplay=no shape=poly points=0,150;0,40;20,10;60,0;100,10;120,40;120,150 "
  "fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=2")
w("  shape _ poly x=10 y=12 points=0,138;0,32;14,10;50,0;86,10;100,32;100,138 fill=#15110D noinput")
w("  shape leaf poly x=10 y=12 points=0,138;0,32;14,10;50,0;86,10;100,32;100,138 fill=#7A4C28 shade=#4A2E18 "
  "line=#2E1C0E linewidth=2 noinput span=1..19")
w("    key 2 sx=1")
w("    key 19 sx=0.12")
w("  shape _ rect x=80 y=80 w=10 h=10 fill=#D8AE48 noinput span=1..1")
w("  button main4 x=14 y=30 w=92 h=116 fillalpha=0.01 label=\"\" on=20")
# The stone that closes main5's way on: it slides aside into the wall.
w("symbol StoneBlock frames=20 autoplay=no")
w("  shape _ rect x=0 y=0 w=120 h=120 radius=8 fill=#8C8170 shade=#4A4136 line=#3A332A linewidth=3 noinput")
w("    key 1 x=0 alpha=1")
w("    key 2 x=0")
w("    key 19 x=-110 alpha=0.6")
w("    key 20 alpha=0")
w("  shape _ rect x=14 y=14 w=92 h=92 radius=4 fill=#6B6152 noinput")
w("    key 1 x=14 alpha=1")
w("    key 2 x=14")
w("    key 19 x=-96 alpha=0.6")
w("    key 20 alpha=0")
# The wheel machine of main6: a weight runs along its slot step by step; at its end the wall opens.
w("symbol Machine frames=25 labels=a1:1,a2:5,a3:9,a4:13,a5:17,a6:25 autoplay=no shape=rect w=160 h=120 radius=8 "
  "fill=#6B6152 shade=#4A4136 line=#3A332A linewidth=3")
w("  shape _ rect x=10 y=50 w=140 h=20 radius=8 fill=#2B2116 noinput")
for k in range(6):
    w(f"  shape _ rect x={22 + 24 * k} y=74 w=4 h=10 fill=#D8AE48 noinput")
w("  shape _ poly x=20 y=88 points=0,32;0,10;20,0;100,0;120,10;120,32 fill=#15110D noinput on=25")
# A lamp for each of the five things that drive it, lit from the step it brings on: a solve in the
# hall's close-ups shows here, as the weight's short step alone did not.
for i, first in enumerate((5, 9, 13, 17, 25)):
    x = 22 + 26 * i
    w(f"  shape _ ellipse x={x} y=12 w=18 h=18 fill=#2B2116 line=#8C8170 linewidth=2 noinput span=1..{first - 1}")
    w(f"  shape _ ellipse x={x} y=12 w=18 h=18 fill=#F2C94A shade=#D8AE48 line=#FFF4D8 linewidth=2 noinput "
      f"span={first}..25")
w("  shape _ ellipse x=60 y=40 w=40 h=40 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2 noinput")
w("    key 1 x=10")
w("    key 25 x=110")
w("  button main7 x=20 y=86 w=120 h=34 fillalpha=0.01 label=\"\" on=25")
w()
# ---- The scenes. Each hot-spot is drawn as the thing its close-up shows: on the wall (panels,
# slots, cracks), standing on the floor line (chests, boxes, urns) or lying in front (the loose
# pieces on their stands). Each is one clip with a painted face, placed under its close-up's name.
STONE_PANEL = "radius=6 fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3"


def hotspot(sym, w_, h_, face, *body):
    w(f"symbol {sym} autoplay=no shape={face} w={w_} h={h_}")
    for line in body:
        w("  " + line + " noinput")


hotspot("ScCode", 80, 60, "rect " + STONE_PANEL,
        *[f"shape _ rect x={14 + 14 * (i % 4)} y={16 + 16 * (i // 4)} w=8 h=10 radius=2 fill=#3A332A"
          for i in range(8)])
hotspot("ScSymbol", 70, 70, "rect " + STONE_PANEL, "place _ StIconSymbol x=15 y=15")
hotspot("ScCarving", 80, 70, "rect " + STONE_PANEL,
        "shape _ ellipse x=30 y=10 w=20 h=20 fill=#5A5044", "shape _ poly x=20 y=30 points=10,0;30,0;40,32;0,32 fill=#5A5044")
hotspot("ScTablet", 60, 80, "poly points=0,80;0,14;30,0;60,14;60,80 fill=#A0947F shade=#6B6152 line=#3A332A linewidth=2",
        *[f"shape _ rect x=12 y={24 + 12 * i} w=36 h=3 fill=#3A332A" for i in range(4)])
hotspot("ScMural", 110, 70, "rect " + STONE_PANEL,
        "shape _ ellipse x=12 y=10 w=22 h=22 fill=#F2A33A", "shape _ poly x=8 y=26 points=0,36;40,0;70,24;94,6;94,36 fill=#2E9C74",
        "shape _ rect x=60 y=40 w=8 h=18 fill=#B23A3A")
hotspot("ScPad", 80, 70, "rect " + STONE_PANEL,
        *[f"shape _ ellipse x={12 + 20 * (i % 3)} y={12 + 24 * (i // 3)} w=16 h=16 fill=#A0947F shade=#5A5044 line=#3A332A linewidth=1"
          for i in range(6)])
hotspot("ScSlots", 90, 60, "rect " + STONE_PANEL,
        *[f"shape _ ellipse x={10 + 26 * i} y=18 w=20 h=20 fill=#2B2116 line=#D8AE48 linewidth=1" for i in range(3)])
hotspot("ScFrame", 80, 70, "rect radius=4 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2",
        "shape _ rect x=10 y=10 w=60 h=50 fill=#2B2116")
hotspot("ScAxles", 110, 60, "rect " + STONE_PANEL,
        *[f"shape _ ellipse x={12 + 19 * i} y=22 w=12 h=12 fill=#3A3A3A line=#D8AE48 linewidth=2" for i in range(5)])
hotspot("ScCrack", 60, 80, "poly points=26,0;36,0;30,20;44,34;30,52;38,80;22,80;26,54;12,36;24,20 fill=#1E1A15",)
hotspot("ScKeyhole", 50, 64, "rect radius=6 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2",
        "shape _ ellipse x=17 y=14 w=16 h=16 fill=#2B2116", "shape _ poly x=19 y=26 points=2,0;10,0;12,22;0,22 fill=#2B2116")
hotspot("ScJaw", 90, 90, "poly points=10,0;80,0;90,30;82,90;8,90;0,30 fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=2",
        "shape _ ellipse x=18 y=18 w=16 h=12 fill=#2B2116", "shape _ ellipse x=56 y=18 w=16 h=12 fill=#2B2116",
        "shape _ poly x=20 y=50 points=0,0;50,0;44,28;6,28 fill=#15110D",
        *[f"shape _ poly x={22 + 10 * i} y=50 points=0,0;8,0;4,8 fill=#E9DCB5" for i in range(5)])
hotspot("ScLock", 70, 80, "poly points=0,30;70,30;70,80;0,80 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2",
        "shape _ poly x=12 y=0 points=0,32;0,12;12,0;34,0;46,12;46,32;36,32;36,16;30,10;16,10;10,16;10,32 fill=#3A3A3A",
        "shape _ ellipse x=28 y=44 w=14 h=14 fill=#2B2116", "shape _ rect x=32 y=54 w=6 h=16 fill=#2B2116")
hotspot("ScUrn", 56, 80, "poly points=16,0;40,0;36,10;54,34;44,76;12,76;2,34;20,10 fill=#9A6A2C shade=#5A3E14 line=#2B2116 linewidth=2",
        "shape _ rect x=6 y=34 w=44 h=4 fill=#D8AE48")
hotspot("ScCupboard", 80, 100, "rect radius=4 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2",
        "shape _ rect x=8 y=8 w=30 h=84 fill=#A0693A", "shape _ rect x=42 y=8 w=30 h=84 fill=#A0693A",
        "shape _ ellipse x=32 y=46 w=6 h=6 fill=#D8AE48", "shape _ ellipse x=42 y=46 w=6 h=6 fill=#D8AE48")
hotspot("ScGround", 90, 40, "ellipse fill=#7A5A38 shade=#4A3420",
        *[f"shape _ ellipse x={16 + 20 * i} y={12 + 8 * (i % 2)} w=8 h=5 fill=#4A3420" for i in range(3)])
hotspot("ScStatue", 50, 110, "poly points=16,0;34,0;36,18;42,86;50,86;50,110;0,110;0,86;8,86;14,18 fill=#8C8170 shade=#5A5044",
        "shape _ ellipse x=16 y=0 w=18 h=18 fill=#A0947F", "shape _ poly x=8 y=18 points=8,0;26,0;34,68;0,68 fill=#A0947F shade=#6B6152")

hotspot("ScStones", 80, 60, "rect " + STONE_PANEL,
        *[f"shape _ ellipse x={x} y={y} w=14 h=14 fill={c}" for (x, y), c in
          zip([(10, 10), (56, 10), (33, 23), (10, 36), (56, 36)], BALLS)])
hotspot("ScBlocks", 70, 70, "rect " + STONE_PANEL,
        *[f"shape _ rect x={11 + 12 * (i % 4)} y={11 + 12 * (i // 4)} w=10 h=10 fill={c}" for i, c in
          enumerate(["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48"] * 4)])

# The other objects a wall code, a button pad or a symbol stone is drawn as, so that two of them
# in one room differ (room_pick): a round code dial, an upright code tablet, a cross of square
# buttons, a symbol in an arched stone.
hotspot("ScCodeDial", 70, 70, "ellipse fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3",
        "shape _ ellipse x=26 y=26 w=18 h=18 fill=#5A5044",
        *[f"shape _ rect x={33 + round(24 * c)} y={33 + round(24 * r)} w=5 h=5 radius=1 fill=#3A332A"
          for c, r in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7))])
hotspot("ScCodeTablet", 60, 84, "poly points=0,84;0,12;12,0;48,0;60,12;60,84 fill=#A0947F shade=#6B6152 line=#3A332A "
        "linewidth=2", *[f"shape _ rect x={14 + 20 * (i % 2)} y={16 + 16 * (i // 2)} w=12 h=9 radius=2 fill=#3A332A"
                         for i in range(8)])
hotspot("ScPadCross", 80, 70, "rect " + STONE_PANEL,
        *[f"shape _ rect x={x} y={y} w=16 h=16 radius=3 fill=#A0947F shade=#5A5044 line=#3A332A linewidth=1"
          for x, y in ((32, 8), (12, 27), (32, 27), (52, 27), (32, 46))])
hotspot("ScSymbolArch", 66, 80, "poly points=0,80;0,26;10,8;33,0;56,8;66,26;66,80 fill=#8C8170 shade=#6B6152 "
        "line=#3A332A linewidth=3", "place _ StIconSymbol x=13 y=26")
level_art.spot_symbols(w, ["SpotCoffer"])
# A room's lock boxes are a chest and an iron coffer in turn, as wide as each other.
VARIANTS = {"StChest": [("StChest", 120, 84), ("SpotCoffer", 90, 62)],
            "ScCode": [("ScCode", 80, 60), ("ScCodeDial", 70, 70), ("ScCodeTablet", 60, 84)],
            "ScPad": [("ScPad", 80, 70), ("ScPadCross", 80, 70)],
            "ScSymbol": [("ScSymbol", 70, 70), ("ScSymbolArch", 66, 80)]}

# what -> (symbol, width, height, scale, where): "wall", "stand" (on the floor line) or "front".
LOOKS = [(("wall code",), "ScCode", 80, 60, 1, "wall"), (("symbol slots", "coin slots", "piece slots", "plate slot",
                                                          "symbol slot"), "ScSlots", 90, 60, 1, "wall"),
         (("symbol",), "ScSymbol", 70, 70, 1, "wall"), (("carving",), "ScCarving", 80, 70, 1, "wall"),
         (("tablet",), "ScTablet", 60, 80, 1, "wall"), (("mural",), "ScMural", 110, 70, 1, "wall"),
         (("button pad",), "ScPad", 80, 70, 1, "wall"), (("frame",), "ScFrame", 80, 70, 1, "wall"),
         (("wheel axles",), "ScAxles", 110, 60, 1, "wall"), (("crack",), "ScCrack", 60, 80, 1, "wall"),
         (("keyhole",), "ScKeyhole", 50, 64, 1, "wall"), (("jaw",), "ScJaw", 90, 90, 1, "wall"),
         (("big lock",), "ScLock", 70, 80, 1, "stand"), (("lock chest", "chest"), "StChest", 84, 59, 0.7, "stand"),
         (("lock box",), "StChest", 66, 46, 0.55, "stand"), (("urn",), "ScUrn", 56, 80, 1, "stand"),
         (("cupboard",), "ScCupboard", 80, 100, 1, "stand"), (("statue",), "ScStatue", 50, 110, 1, "stand"),
         (("soft ground",), "ScGround", 90, 40, 1, "front"), (("swap stones",), "ScStones", 80, 60, 1, "wall"),
         (("blocks",), "ScBlocks", 70, 70, 1, "wall")]
STAND = ("StPedestal", 40, 50, 0.5, "front")      # a loose piece on its stand


def look(what, used=None):
    """What a hot-spot is drawn as; with `used` (sym -> count, the room's so far), the variant of
    its object the room shows least."""
    for words, *rest in LOOKS:
        if any(word == what or word in what for word in words):
            if used is not None and rest[0] in VARIANTS:
                options = VARIANTS[rest[0]]
                sym = level_art.room_pick([o[0] for o in options], used)
                _, nw, nh = next(o for o in options if o[0] == sym)
                if rest[3] == 1:   # the level's own objects, at their own size
                    rest[:3] = sym, nw, nh
                else:              # a style's object, shown as wide as its kind's
                    k = rest[1] / nw
                    rest[:4] = sym, rest[1], round(nh * k), round(k, 3)
            return tuple(rest)
    return STAND


KIND = {"wall": "hung", "stand": "stand", "front": "front"}


SPOT_SYM = {}   # close-up number -> (symbol, w, h) its hot-spot is drawn as on its scene


def arrange(items, columns):
    """(name, sym, w, h, scale, where) -> name: (sym, x, y, w, h, scale): the scene as a room, its
    hot-spots where their objects stand (on the wall, at its foot, on the floor in front), between
    the ways back on the left and the way on at the right."""
    at = level_art.room_arrange([(n, (w_, h_), KIND[where]) for n, _, w_, h_, k, where in items],
                                columns=columns, front=5, sides=1, back=(176, 590), side_band=(64, 200))
    # The back wall's things hang at two heights in turn, not along one line.
    hung = sorted((at[n][0], n) for n, *_, where in items if where == "wall" and 176 <= at[n][0] < 590)
    for i, (_, n) in enumerate(hung):
        if i % 2:
            x, y, kk = at[n]
            at[n] = (x, y + 40, kk)
    placed = {}
    for name, sym, w_, h_, k, _ in items:
        x, y, kk = at[name]
        placed[name] = (sym, x, y, round(w_ * kk), round(h_ * kk), round(k * kk, 3))
    return placed


# The rooms a doorway leads into each hang a banner of their own sign (the maze has no wall for
# one); a doorway shows the sign of its room in its arch, so a room's doorways differ and say where
# they lead.
ROOM_SIGN = dict(zip((1, 2, 3, 5, 6, 7, 10), level_art.ROOM_SIGNS + ("fish",)))


def way(name, x):
    """A way to another room: a doorway in the wall, its sill on the floor line, the sign of the
    room it leads to in its arch (one clip, so a hidden way hides its sign)."""
    if level_art.number(name, "main") in ROOM_SIGN:
        w(f"    place {name} DoorTo{level_art.number(name, 'main')} x={x} y=238 nochildinput")
    else:
        w(f"    place {name} StDoorway x={x} y=238 sx=0.5 sy=0.5")


def door_symbols():
    """The doorways into the rooms of ROOM_SIGN, each with its room's sign in the arch."""
    for room, sign in ROOM_SIGN.items():
        w(f"symbol DoorTo{room} autoplay=no")
        w("  place _ StDoorway x=0 y=0 sx=0.5 sy=0.5")
        level_art.room_sign(w, sign, 19, 24, 32, "  ")


def room_banner(s, taken):
    """The banner of room `s`'s own sign, hung on its back wall clear of the boxes `taken`."""
    (x, y), = level_art.room_wall_blocks(taken, 1, (48, 60), back=level_art.ROOM_BACK_WIDE, rows=4, gap=4,
                                         side_band=None)
    w(f"    shape _ poly x={x} y={y} points=0,0;48,0;48,60;24,50;0,60 fill=#4A2E18 shade=#2E1C0E noinput")
    level_art.room_sign(w, ROOM_SIGN[s], x + 8, y + 6, 32)



door_symbols()
level_art.spent_symbol(w)
SPENT = level_art.spent_spots(SPEC)
# A set of holes on a scene's object, filled, shows its items there: frame 2 of `filled<N>`, which
# the level turns to once the set is full (the scene's own copy is only a ledge under the object).
FILLED = {level_art.number(t["view"], "zoom"): [f for sk in t["sockets"] for f in sk["items"]]
          for t in SPEC["sockets"] if t["view"].startswith("zoom") and t["copies"]
          and level_art.number(t["view"], "zoom") not in OWN_CELL}
for z, items in FILLED.items():
    w(f"symbol Filled{z} frames=2 autoplay=no")
    w("  frame 2")
    for i, f in enumerate(items):
        w(f"    place _ Item frame={f} stop x={i * 22} y=0 sx=0.45 sy=0.45 noinput")
# The level's rooms, in its setting.
level_art.setting_head(w, 10, BTN, "cavern", "CaveRoom", "iner11", home_on_inst=False)
w("  frame game")


for s in range(1, 23):
    label = f"main{s}"
    w(f"  frame {label}")
    if s >= 10:
        k = s - 9
        w(f"    place bg{k} Room{k} x=0 y=0")
        # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
        w("    place txt MazePanel x=20 y=204 hidden")
        continue
    # The ways back lie on the left, the ways on (behind the door, the stone, the maze) on the right.
    for i, nw in enumerate(NAV[s]):
        way(nw.split(":")[0], 10 + 76 * i)
    if s in (4, 8):   # the two caves' traps
        k = 1 if s == 4 else 2
        w(f"    place cave{k} Cave{k} x=80 y=60")
        w("    place tskip1 LangButton x=600 y=420")
        # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
        w("    place txt LifePanel x=210 y=236 hidden")
        continue
    spots = [z for z, (sc, _) in ZOOMS.items() if sc == s and z not in COPY_SPOT and z not in SKIPS]
    if s == 7:
        spots += [63, 64]
    used = {}
    items = [(f"zoom{z}", *look(ZOOMS[z][1], used)) for z in spots]
    # The copies that carry their way stand on the wall as the boards they are.
    items += [(f"puzz{z}", f"Puz{z}Copy", 90, 66, 0.3, "wall") for z in COPIES.get(s, []) if z in OWN_CELL]
    # Five columns, what the back wall has no room for on the side walls; six where the floor in
    # front would not hold the rest.
    try:
        where = arrange(items, 5)
    except ValueError:
        where = arrange(items, 6)
    # Torches light the bare stretches of wall.
    taken = [(x, y, w_, h_) for _, x, y, w_, h_, _ in where.values()]
    for tx in (210, 340, 470, 600, 690):
        if all(tx + 24 <= x or tx >= x + w_ or 206 <= y or 150 >= y + h_ for _, x, y, w_, h_, _ in where.values()):
            w(f"    place _ StTorch x={tx} y=150 sx=0.8 sy=0.8 noinput")
            taken.append((tx, 150, 24, 60))
    if s in ROOM_SIGN and s < 10:
        # (Clear of the ways back on the left and of the way on, its door, stone or machine, at the right.)
        room_banner(s, taken + [(10 + 76 * i, 238, 70, 120) for i in range(len(NAV[s]))] + [(600, 200, 130, 170)])
    # A clip that opens a way stands on the right, its way behind it.
    if s == 1:
        w("    place main1_mc Door x=604 y=208")
    if s == 5:
        way("main6", 630)
        w("    place main5_mc StoneBlock x=606 y=238")
    if s == 6:
        w("    place main6_mc Machine x=600 y=238 sx=0.75 sy=0.75")
    if s == 9:
        way("main10", 640)
    # Unsolved copies lie under their hot-spot: a ledge below it that shows the puzzle's state.
    for z in COPIES.get(s, []):
        if z in OWN_CELL:
            continue
        _, x, y, w_, h_, _ = where[f"zoom{z}"]
        w(f"    place puzz{z} Puz{z}Copy x={x} y={y + h_} sx={w_ / 300:.3f} sy=0.03 noinput")
    for name, (sym, x, y, w_, h_, k) in where.items():
        if level_art.number(name, "zoom"):
            level_art.room_spot(w, name, sym, (x, y, k), size=(w_ / k, h_ / k))
            z = level_art.number(name, "zoom")
            if z in FILLED:
                fw = 22 * (len(FILLED[z]) - 1) + 21
                # Along the object's foot, clear of its middle, where the room is seen to hold it.
                w(f"    place filled{z} Filled{z} x={round(x + (w_ - fw) / 2)} y={round(y + h_ - 23)} noinput")
            if name in SPENT:
                # Done with: the engine shows the seal while the room hides the spot, so a tap
                # that does nothing there reads as done, and the object stays drawn.
                level_art.spent_mark(w, name, (x, y, k), (w_ / k, h_ / k))
            SPOT_SYM[level_art.number(name, "zoom")] = (sym, w_ / k, h_ / k)
            continue
        scale = f" sx={k} sy={k}" if k != 1 else ""
        w(f"    place {name} {sym} x={x} y={y}{scale}")
    for f in SCENE_OBJ.get(s, []):
        z = [k for k, v in LYING.items() if v == f][0]
        _, x, y, w_, h_, _ = where[f"zoom{z}"]
        level_art.spot_items(w, [(f"obj{f}", f)], x, y, w_, h_)
for z in range(1, 74):
    bare = z in LYING and z in SPOT_SYM and not any(
        z in t for t in (LOCKS, TAPS, SINGLE, SOCKETS, CLICKS, GATES, SKIPS, CLUES))
    level_art.closeup_start(w, z, BTN, HINTS.get(z), None if bare else LYING.get(z))
    if bare:
        # What the item lies on, larger, the item on its top: not an item floating on the bare
        # wall. It stands from under the item (y 244) clear of the item-name plate (y 442).
        sym, sw, sh = SPOT_SYM[z]
        k = min(400 / sw, 180 / sh, 4.0)
        w(f"    place _ {sym} x={round(352 - sw * k / 2)} y=244 sx={k:.3f} sy={k:.3f} noinput")
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x=330 y=200")
    if z in CLUES:
        level_art.carved_clue(w, IN_PLACE.get(z, CLUES[z]), PART.get(z, ""))
        if z in PART:
            level_art.split_mark(w, 614, 166, 40)
    if z in SPLIT_LOCKS:
        level_art.split_mark(w, 140, 190, 40)
    if z in (30, 31):
        w("    place _ StPillar x=360 y=120 noinput")
    if z in SKIPS:
        # zoom62's wide ball board stands at the left, a little smaller, its buttons higher and its
        # offer over its middle, so that the plate of its goal finds room in the lower right corner.
        if z == 62:
            w(f"    place puzz{z} Puz{z} x=8 y=50 sx=0.95 sy=0.95")
        else:
            w(f"    place puzz{z} Puz{z} x=150 y=60")
        top = 50 if z == 62 else 80
        w(f"    place skip_btn LangButton x=560 y={top}")
        level_art.button(w, "reset_btn", 575, top + 50, 90, 36, "Reset", "size=12 ", BTN)
        w(f"    place mcVideo_0{SKIPS[z]} Video x=570 y={top + 100}")
        if f"zoom{z}" in WAITS:   # under the board, left of its goal plate
            w(f"    place puzz{z}_unarmed {level_art.unarmed_symbol(*WAITS[f'zoom{z}'])} x=130 y=332 noinput")
        if z in (62, 63):
            # The countdown below the board, clear of the play bar above, of its caption strip
            # below (y 442 on) and of the Back and hint buttons at the bottom corners.
            level_art.challenge_offer(w, z, (330, 396), (100, 140) if z == 62 else (190, 140))
        continue
    if z in LOCKS or z in TAPS or z in SINGLE or z in SOCKETS or z in CLICKS or z in GATES:
        w(f"    place puzz{z} Puz{z} x=200 y=100")
    if z in LOCKS:
        w("    place lock1 LockButton x=560 y=200")
    if z in TAPS:
        w("    place loadMc Progress x=290 y=350")
VIEWS = {i: [f"place in{i}_mc InClue{i} x=230 y=140"] if i <= 9 else [] for i in range(1, 12)}
VIEWS[2] = ["place in2_mc InBox x=230 y=140"]
VIEWS[6] = ["place in6_mc InLockBox x=230 y=140", "place lock1 LockButton x=560 y=200",
            f"place {LOCK_BOX['hint']} Hint x=660 y=420"]
# The close button below the play bar, which covers the top 42 pixels of every play frame.
level_art.item_views(w, VIEWS, BTN, (620, 52, 90, 44), "size=12 ")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 10, "iner11")
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 10, locks=True)
# Every lock still waiting for its clue says where that clue lies.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 10, level_art.hint_cards(SPEC, SPLIT_CARDS)))
level_art.package_end(w, out)


from caption_blocks import OPEN_WORD, blocks, intro, named_title, shell, shipped, table, worded  # noqa: E402


own = blocks(sys.argv[1])
l1 = shipped(1)
l2 = shipped(2)
cap = intro(own, 10) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level10.tskip1", l1["Level1.tskip1"]), ("Room1.tskip1", l1["Level1.tskip1"]),
        ("Level10.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.tryagain", l1["LifePanel.txt1"]),
        ("MazePanel.trapouttxt", l1["LifePanel.trapouttxt"]), ("MazePanel.Rlife", l1["LifePanel.Rlife"]),
        ("MazePanel.tryagain", l1["LifePanel.txt1"])]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Winding Caves", "الكهوف المتعرجة", "De snoede huler", "Les grottes sinueuses",
        "Die verschlungenen Höhlen", "Οι δαιδαλώδεις σπηλιές", "Le grotte tortuose", "迷いの洞窟", "구불구불한 동굴",
        "Gua Berliku", "Kręte jaskinie", "As grutas sinuosas", "Извилистые пещеры", "Las cuevas sinuosas",
        "De slingrande grottorna", "Dolambaçlı Mağaralar", "Những hang động quanh co"]
JUMP_WORDS = [
    "Jump while the lamps are green. On red he falls.",
    "اقفز والمصابيح خضراء. عند الأحمر يسقط.",
    "Hop, mens lamperne er grønne. På rødt falder han.",
    "Sautez au vert. Au rouge, il tombe.",
    "Spring bei grünen Lampen. Bei Rot fällt er.",
    "Πήδα στο πράσινο. Στο κόκκινο πέφτει.",
    "Salta col verde. Col rosso cade.",
    "ランプが緑の間に跳ぶ。赤だと落ちる。",
    "등이 초록일 때 뛰세요. 빨강이면 떨어져요.",
    "Lompat semasa lampu hijau. Pada merah dia jatuh.",
    "Skacz przy zielonych lampkach. Na czerwonym spada.",
    "Salte no verde. No vermelho ele cai.",
    "Прыгайте на зелёный. На красный он падает.",
    "Salta con las lámparas verdes. Con rojo, cae.",
    "Hoppa när lamporna är gröna. På rött faller han.",
    "Lambalar yeşilken zıpla. Kırmızıda düşer.",
    "Nhảy khi đèn xanh. Đèn đỏ thì rơi."]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level10.title": named_title(10, NAME), "OpenWord": OPEN_WORD, "JumpWords": JUMP_WORDS, **UNARMED_TEXTS})))
