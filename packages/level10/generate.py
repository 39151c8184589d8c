#!/usr/bin/env python3
"""Writes the art of level 10 as simple shapes laid out from the tables below: every label, child,
frame count, frame label and sound the level's controller uses. Run from the repository root; the
translated texts of the screens are kept from the package as it stands, the shared ones come from
levels 1 and 4:  python3 packages/level10/generate.py packages/level10/Cryptwork10.pkg > new.pkg"""
import sys

CAPS = ["", "Knife", "Bresh", "GoldCoin", "WoodPiece", "GoldCoin", "Scroll", "PuzzlePiece", "IronPlate",
        "PuzzlePiece", "GoldCoin", "GoldCoin", "WoodPiece", "WoodPiece", "PuzzlePiece", "Shovel", "Box",
        "Key", "GoldCoin", "PuzzlePiece", "Scroll", "PuzzlePiece", "PuzzlePiece", "Symbol", "Scroll",
        "Symbol", "Symbol", "Scroll", "Wheel", "Wheel", "Wheel", "Wheel", "Wheel", "Box ", "Scroll",
        "Teeth", "Teeth", "Symbol", "PuzzlePiece", "PuzzlePiece", "PuzzlePiece", "PuzzlePiece",
        "Scroll ", "Hammer"]
NITEMS = len(CAPS) - 1
ICON = {"Knife": "StIconTool", "Bresh": "StIconTool", "GoldCoin": "StIconCoin", "WoodPiece": "StIconBelt",
        "Scroll": "StIconScroll", "PuzzlePiece": "StIconStone", "IronPlate": "StIconWheel",
        "Shovel": "StIconTool", "Box": "StIconFlask", "Key": "StIconKey", "Symbol": "StIconSymbol",
        "Wheel": "StIconWheel", "Teeth": "StIconGem", "Hammer": "StIconTool"}

# Close-ups by scene, with what each shows.
ZOOMS = {
    1: (1, "knife"), 2: (1, "crack"), 3: (1, "carving"), 4: (3, "big lock"),
    5: (2, "tablet"), 6: (1, "lock box"), 7: (2, "wall code"), 8: (1, "lock box"),
    9: (2, "symbol"), 10: (3, "symbol"), 11: (3, "symbol"), 12: (1, "symbol"), 13: (1, "lock chest"),
    14: (3, "wall code"), 15: (2, "lock box"), 16: (2, "iron plate"), 17: (1, "plate slot"),
    18: (3, "lock box"), 19: (1, "coin"), 20: (2, "coin"), 21: (1, "wood piece"), 22: (2, "wood piece"),
    23: (3, "frame"), 24: (1, "wall code"), 25: (2, "lock box"), 26: (1, "soft ground"),
    27: (3, "urn"), 28: (3, "coin slots"), 29: (1, "keyhole"), 30: (1, "statue"), 31: (3, "mural"),
    32: (5, "wall code"), 33: (5, "lock box"), 34: (5, "button pad"), 35: (5, "cupboard"),
    36: (5, "lock box"), 37: (5, "piece slots"), 38: (5, "wall code"), 39: (5, "button pad"),
    40: (5, "lock box"), 41: (5, "wall code"), 42: (5, "lock box"), 43: (5, "symbol slots"),
    44: (6, "wall code"), 45: (6, "lock chest"), 46: (6, "hammer"), 47: (6, "button pad"),
    48: (6, "wall code"), 49: (6, "lock box"), 50: (6, "wheel"), 51: (6, "wheel"), 52: (6, "wheel"),
    53: (6, "wheel"), 54: (6, "wheel"), 55: (6, "wheel axles"), 56: (6, "wall code"),
    57: (6, "button pad"), 58: (7, "chest"), 59: (7, "wall code"), 60: (7, "jaw"), 61: (0, "slide tiles"),
    62: (5, "ball board"), 63: (7, "swap stones"), 64: (7, "blocks"), 65: (7, "lock chest"),
    66: (7, "lock box"), 67: (7, "symbol slot"), 68: (9, "piece"), 69: (9, "piece"), 70: (9, "piece"),
    71: (9, "piece"), 72: (9, "piece slots"), 73: (9, "swap tiles"),
}
LOCKS = {4: 8, 6: 4, 8: 4, 13: 4, 15: 3, 18: 3, 25: 4, 33: 4, 36: 4, 40: 4, 42: 5, 45: 9, 49: 6, 65: 9,
         66: 3}
ANSWERS = {4: [1, 2, 3, 4, 3, 4, 2, 1], 6: [4, 5, 2, 3], 8: [2, 4, 1, 3], 13: [3, 2, 1, 4], 15: [8, 5, 7],
           18: [8, 5, 10], 25: [5, 4, 3, 6], 33: [2, 4, 1, 3], 36: [8, 6, 10, 4], 40: [4, 2, 5, 3],
           42: [3, 1, 2, 1, 3], 45: [6, 2, 4, 6, 3, 8, 2, 8, 2], 49: [2, 1, 3, 3, 3, 3],
           65: [2, 1, 2, 1, 2, 1, 2, 1, 2], 66: [8, 2, 10], "in6": [6, 1, 2, 5]}
REWARDS = {4: [3], 6: [4], 8: [5], 13: [6], 15: [7], 18: [9], 25: [15], 33: [20], 36: [22], 40: [25],
           42: [26], 45: [27], 66: [37], 34: [21], 39: [24], 2: [2], 23: [14], 26: [16], 28: [19], 27: [18],
           58: [33], 60: [35]}
TAPS = {34: 10, 39: 3, 47: 4, 57: 2}
TAP_ANSWER = {34: "q2q3q5q6q8q10", 39: "q1q1q2q2q2q3", 47: "q3q3q4q4q4q4q1q2q2q2", 57: "q1q2q2q1q2"}
SINGLE = [2, 3, 5, 17, 26, 29, 67]          # one item, waiting on frame 1
SOCKETS = {23: 3, 28: 5, 43: 3, 55: 5}      # sockets i1..iN
PHASED = {28, 55}                            # label a1 on frame 1, played on from there
CLICKS = [27, 35]
LYING = {1: 1, 16: 8, 19: 10, 20: 11, 21: 12, 22: 13, 46: 43, 50: 28, 51: 29, 52: 30, 53: 31, 54: 32,
         68: 38, 69: 39, 70: 40, 71: 41}
CLUES = {7: "2 4 1 3", 9: "3", 10: "2", 11: "1", 12: "4", 14: "8 5 7", 24: "5 4 3 6", 32: "2 4 1 3",
         38: "1 1 2 2 2 3", 41: "3 1 2 1 3", 44: "6 2 4 6 3 8 2 8 2", 48: "2 1 3 3 3 3", 56: "1 2 2 1 2",
         59: "6 1 2 5"}
HINTS = {2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 8: 6, 13: 7, 15: 8, 18: 9, 25: 10, 26: 11, 33: 12, 34: 13, 36: 14,
         39: 15, 40: 16, 42: 17, 45: 18, 47: 19, 49: 20, 57: 21, 58: 22, 65: 23, 66: 24, 17: 30}
NHINTS = 30
SKIPS = {61: 2, 62: 3, 63: 4, 64: 5, 73: 1}   # close-up: video number
# Scene copies of the close-ups' clips (shown on the scene, under the hot-spot).
COPIES = {1: [29, 26, 17, 13, 8, 6, 3, 2], 2: [25, 15, 5], 3: [28, 27, 23, 18, 4],
          5: [43, 42, 40, 39, 37, 36, 35, 34, 33], 6: [57, 47, 49, 55, 45], 7: [67, 66, 65, 60, 58],
          9: [72]}
# Copies that carry the scene's way into their close-up.
COPY_SPOT = {37, 58, 60, 72}
# Copies that stand in a cell of their own (the way on they carry once solved).
OWN_CELL = COPY_SPOT | {67}
# Items lying on the scenes, by the close-up that gives them.
SCENE_OBJ = {1: [1, 10, 12], 2: [8, 11, 13], 6: [43, 28, 29, 30, 31, 32], 9: [38, 39, 40, 41]}
NAV = {1: ["main2:to the gallery", "main3:to the store"], 2: ["main1:to the hall", "main3:to the store"],
       3: ["main1:to the hall", "main2:to the gallery"], 4: ["main1:back to the hall"],
       5: ["main1:back to the hall"], 6: ["main5:back"], 7: ["main6:back"], 8: ["main7:back"],
       9: ["main7:back"]}
ROOMS = {1: "Entrance hall", 2: "Gallery", 3: "Store room", 4: "First cave", 5: "Stone hall",
         6: "Wheel hall", 7: "Chest room", 8: "Second cave", 9: "Last hall"}
EXITS = [5, 5, 3, 4, 5, 5, 5, 3, 4, 5, 5, 5, 3]

out = []


def w(s=""):
    out.append(s)


def item_frames(sym, head, caption):
    w(f"symbol {sym} frames={NITEMS} autoplay=no {head}")
    for f in range(1, NITEMS + 1):
        c = CAPS[f]
        w(f"  frame {f}")
        w(f"    place _ {ICON[c.strip()]} x=3 y=2 noinput")
        if caption:
            w(f"    text _ x=-2 y=34 w=50 h=12 size=8 colour=#F4E6C0 align=center noinput \"{c.strip()}\"")


def digits(sym, frames, head, sw, sh, size=14):
    w(f"symbol {sym} frames={frames} autoplay=no {head}")
    for f in range(1, frames + 1):
        w(f"  frame {f}")
        w(f"    text _ x=0 y={sh // 2 - 10} w={sw} h=20 size={size} bold colour=#2B2116 align=center noinput \"{f}\"")


def colours(sym, frames, head, palette):
    w(f"symbol {sym} frames={frames} autoplay=no {head}")
    for f in range(1, frames + 1):
        w(f"  frame {f}")
        if palette[f - 1]:
            w(f"    shape _ ellipse x=4 y=4 w=22 h=22 fill={palette[f - 1]} noinput")


w("# Level 10 package: the crypt of the wheels. Nine scenes with two caves, a maze of thirteen rooms,")
w("# 73 close-ups and nine item views; every label, child, frame count, frame label and sound the")
w("# level's controller uses. Written by generate.py beside this file: edit that and re-run it.")
w("package Cryptwork10 level=10 root=LevelTop")
w("use StRoom StDoorway StTorch StPillar StIconCoin StIconScroll StIconSymbol StIconGem StIconWheel "
  "StIconBelt StIconStone StIconKey StIconTool StIconFlask StChest StNiche StPedestal StPanel")
w()
for s in ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80",
          "slide tone=300 ms=200", "bgloop tone=220 ms=2000 volume=0.3"]:
    w("sound " + s)
w()
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("symbol SmallLang languages autoplay=no shape=rect w=90 h=30 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("symbol MoreGames frames=2 autoplay=no shape=rect w=60 h=30 radius=6 fill=#6A3A5A shade=#42223A line=#C9A04A linewidth=1")
w("  shape _ rect x=12 y=9 w=12 h=12 radius=2 fill=#F0CC60 noinput")
w("  shape _ rect x=28 y=9 w=12 h=12 radius=2 fill=#7FD8F0 noinput")
w("symbol Holder autoplay=no")
w(f"symbol HintPics frames={NHINTS} autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2")
for h in range(1, NHINTS + 1):
    w(f"  frame {h}")
    z = [k for k, v in HINTS.items() if v == h]
    txt = ""
    if z and z[0] in ANSWERS:
        txt = " ".join(str(a) for a in ANSWERS[z[0]])
    elif z and z[0] in TAP_ANSWER:
        txt = " ".join(TAP_ANSWER[z[0]].split("q")[1:])
    elif h == 29:
        txt = "6 1 2 5"
    if txt:
        w(f"    text _ x=20 y=60 w=260 h=30 size=16 bold colour=#F4E6C0 align=center noinput \"{txt}\"")
w("  place mcTranslationText Caption x=70 y=150 noinput")
item_frames("Slot", "shape=rect w=46 h=46 radius=6 fill=#2B2116 line=#6A5336 linewidth=1", True)
w("symbol Column autoplay=no")
w("  place i1..i34 Slot x=0 y=0 dy=52")
w("symbol Strip autoplay=no")
w("  place mcContainer Column x=0 y=0")
item_frames("Flyer", "shape=rect w=46 h=46 radius=6 fill=#2B2116 alpha=0", False)
item_frames("Item", "shape=ellipse w=46 h=46 fill=#F0CC60 alpha=0.18", False)
w("symbol Hint tag=HintButton autoplay=no shape=rect w=40 h=40 radius=8 fill=#D8AE48 line=#F0D080 linewidth=1")
w("  text q x=0 y=8 w=40 align=center colour=#2B2116 bold noinput \"?\"")
w("symbol Video tag=VideoButton autoplay=no shape=rect w=100 h=72 radius=8 fill=#7A2E2E shade=#4A1A1A line=#F0D080 linewidth=1")
w("  place txt SmallLang x=5 y=38")
w("symbol Two frames=2 autoplay=no shape=rect w=40 h=40 radius=6 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ rect x=4 y=4 w=32 h=32 radius=4 fill=#D8AE48 noinput")
w("symbol Socket autoplay=no shape=ellipse w=36 h=36 fill=#D8AE48 shade=#9A6A2C")
digits("Wheel", 11, "shape=rect w=30 h=44 radius=4 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 30, 44)
w("symbol LockButton frames=2 autoplay=no shape=rect w=60 h=40 radius=8 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1")
w("  shape _ ellipse x=24 y=8 w=12 h=12 fill=#2B2116 noinput")
w("  shape _ rect x=28 y=18 w=4 h=14 fill=#2B2116 noinput on=1")
w("symbol Progress frames=60 autoplay=no shape=rect w=120 h=16 radius=4 fill=#2B2116")
w("  shape bar rect x=0 y=0 w=2 h=16 fill=#2E9C74 noinput")
w("    key 60 sx=60")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116")
w("symbol Offer autoplay=no shape=rect w=320 h=180 radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2")
w("  place achive1 Caption x=80 y=20")
w("  place achive2 Caption x=80 y=60")
w("  place accept_btn LangButton x=30 y=120")
w("  place ignore_btn LangButton x=170 y=120")
w("symbol CoinFly frames=20 autoplay=no shape=ellipse w=50 h=50 fill=#D8AE48")
w("  place coin_mc1 Caption x=-50 y=60 overlaps")
w()

PANEL = "shape=rect w=300 h=220 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"


def title(what):
    w(f"  text what x=0 y=4 w=300 h=20 size=11 align=center colour=#F4E6C0 noinput \"{what}\"")


def rewards(items, on, y=150, x0=40):
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={x0 + 60 * i} y={y} on={on}")


def puz(n, frames, labels, body, copybody=None, name=None):
    lab = f" labels={labels}" if labels else ""
    what = ZOOMS[n][1] if isinstance(n, int) else name
    for sym, b in ((f"Puz{n}", body), (f"Puz{n}Copy", copybody)):
        if b is None and sym.endswith("Copy"):
            b = body
        w(f"symbol {sym} frames={frames}{lab} autoplay=no {PANEL}")
        title(what)
        # The opened state: a lid pulled away on the last frames.
        w(f"  shape lid rect x=100 y=60 w=100 h=60 radius=6 fill=#4A4136 noinput span=1..{max(1, frames - 1)}")
        b()
    w()


for n, k in LOCKS.items():
    r = REWARDS.get(n, [])

    def body(k=k, r=r):
        w(f"  place q1..q{k} Wheel x={150 - 16 * k} y=40 dx=32 span=1..1")
        rewards(r, 10)
    puz(n, 10, "a1:2", body, lambda r=r: rewards(r, 10))
for n, k in TAPS.items():
    r = REWARDS.get(n, [])

    def body(k=k, r=r):
        w(f"  place q1..q{min(k, 6)} Two x=10 y=40 dx=48 span=1..1")
        if k > 6:
            w(f"  place q7..q{k} Two x=10 y=100 dx=48 span=1..1")
        rewards(r, 10)
    puz(n, 10, None, body, lambda r=r: rewards(r, 10))
for n in SINGLE:
    r = REWARDS.get(n, [])
    if n == 67:
        def body67():
            w("  shape slot ellipse x=130 y=80 w=40 h=40 fill=#2B2116 noinput span=1..9")
        def copy67():
            w("  button main8 x=0 y=0 w=300 h=220 label=\"to the cave\" size=30 on=10 " + BTN)
        puz(n, 10, None, body67, copy67)
        continue
    puz(n, 10, "a1:2", lambda r=r: rewards(r, 10))
for n, k in SOCKETS.items():
    r = REWARDS.get(n, [])

    def body(k=k, r=r):
        w(f"  place i1..i{k} Socket x=30 y=70 dx=50 hidden span=1..1")
        rewards(r, 10)
    puz(n, 10, "a1:1" if n in PHASED else None, body)
for n in CLICKS:
    puz(n, 10, "a1:2", lambda r=REWARDS.get(n, []): rewards(r, 10))
# Staged clips: sockets at "a1", the gate test at "a2", the reward at "a3" (the last frame).
for n, k, item in ((37, 2, 23), (72, 4, 42)):
    def body(k=k, item=item):
        w(f"  place i1..i{k} Socket x=40 y=70 dx=50 hidden span=1..1")
        rewards([item], 20)

    def copy(k=k, item=item, n=n):
        body(k, item)
        w(f"  button zoom{n} x=0 y=0 w=300 h=220 fillalpha=0.01 label=\"\" span=1..20")
    puz(n, 20, "a1:1,a2:10,a3:20", body, copy)
for n in (58, 60):
    def copy(n=n):
        rewards(REWARDS[n], 10)
        w(f"  button zoom{n} x=0 y=0 w=300 h=220 fillalpha=0.01 label=\"\"")
    puz(n, 10, None, lambda n=n: rewards(REWARDS[n], 10), copy)

# Skippable boards.
colours("Tile8", 8, "shape=rect w=50 h=50 radius=6 fill=#E9DCB5 shade=#9C7F55",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A", None])
colours("Ball6", 6, "shape=rect w=30 h=30 fill=#4A4136",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#E9DCB5", None])
w("symbol Lamp frames=2 autoplay=no shape=ellipse w=18 h=18 fill=#2B2116 line=#D8AE48 linewidth=1")
w("  frame 2")
w("    shape _ ellipse x=3 y=3 w=12 h=12 fill=#F2A33A noinput")
colours("Stone5", 5, "shape=ellipse w=44 h=44 fill=#8C8170 shade=#4A4136",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#E9DCB5"])
colours("Block7", 7, "shape=rect w=44 h=44 radius=4 fill=#E9DCB5",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A"])
digits("Pic12", 12, "shape=rect w=46 h=46 radius=6 fill=#E9DCB5 shade=#9C7F55", 46, 46)
w("symbol Knob autoplay=no shape=ellipse w=14 h=14 fill=#9A6A2C line=#D8AE48 linewidth=1")
w("symbol Mark autoplay=no shape=ellipse w=8 h=8 fill=#4A4136")
SKIP_PANEL = "shape=rect w=340 h=260 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
w(f"symbol Puz61 frames=2 autoplay=no {SKIP_PANEL}")
for i, (x, y) in enumerate([(145, 10), (85, 60), (205, 60), (25, 110), (265, 110), (85, 160), (205, 160),
                            (145, 205)]):
    w(f"  place q{i + 1} Tile8 x={x} y={y} sx=0.9 sy=0.9 span=1..1")
# Puzzle 62: cell positions from the path table (n1 up, n2 right, n3 down, n4 left).
ARR1 = {}
rows62 = """1 0 2 7 0|2 0 0 8 1|3 0 4 10 0|4 0 0 12 3|5 0 6 17 0|6 0 7 0 5|7 1 0 0 6|8 2 9 18 0|9 0 10 13 8|
10 3 0 14 9|11 0 12 15 0|12 4 0 33 11|13 9 14 0 0|14 10 19 24 13|15 11 16 26 0|16 0 0 27 15|17 5 18 0 0|
18 8 0 22 17|19 0 0 0 14|20 0 21 29 0|21 0 0 30 20|22 18 23 0 0|23 0 24 31 22|24 14 0 0 23|25 0 26 38 0|
26 15 0 0 25|27 16 0 0 0|28 0 29 34 0|29 20 0 0 28|30 21 31 0 0|31 23 0 36 30|32 0 33 39 0|33 12 0 47 32|
34 28 35 54 0|35 0 0 41 34|36 31 37 0 0|37 0 38 43 36|38 25 0 0 37|39 32 40 0 0|40 0 0 46 39|41 35 42 0 0|
42 0 0 58 41|43 37 44 0 0|44 0 45 52 43|45 0 46 60 44|46 40 47 0 45|47 33 0 0 46|48 0 49 55 0|49 0 0 56 48|
50 0 0 57 0|51 0 52 59 0|52 44 0 0 51|53 0 0 61 0|54 34 55 0 0|55 48 0 0 54|56 49 57 0 0|57 50 58 0 56|
58 42 0 0 57|59 51 60 0 0|60 45 61 0 59|61 53 0 0 60"""
for r in rows62.replace("\n", "").split("|"):
    v = [int(t) for t in r.split()]
    ARR1[v[0]] = v[1:]
w("symbol Puz62 frames=2 autoplay=no shape=rect w=500 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
for c in range(1, 62):
    x, y = 14 + 40 * ((c - 1) % 8), 8 + 31 * ((c - 1) // 8)
    w(f"  place q{c} Ball6 x={x} y={y} sx=0.8 sy=0.8 span=1..1")
for d, (x, y, l) in enumerate([(400, 10, "up"), (450, 60, "right"), (400, 110, "down"), (350, 60, "left")]):
    w(f"  button n{d + 1} x={x} y={y} w=46 h=46 label=\"{l}\" size=11 span=1..1 {BTN}")
w("  place s1..s5 Lamp x=350 y=200 dx=24 span=1..1")
w(f"symbol Puz63 frames=2 autoplay=no {SKIP_PANEL}")
pos63 = [(40, 40), (250, 40), (145, 110), (40, 180), (250, 180)]
for i, (x, y) in enumerate(pos63):
    w(f"  place q{i + 1} Stone5 x={x} y={y} span=1..1")
for i, (x, y) in enumerate([(100, 80), (60, 120), (200, 80), (200, 150)]):
    w(f"  place a{i + 1} Mark x={x} y={y} noinput span=1..1")
    w(f"  place s{i + 1} Mark x={x + 12} y={y + 12} noinput span=1..1")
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

# Item views.
w("symbol InClue frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=12 fill=#E9DCB5 shade=#9C7F55")
w("  shape fold rect x=0 y=0 w=260 h=170 radius=12 fill=#9C7F55 noinput span=1..9")
w("symbol InBox frames=20 labels=a1:1,a2:10,a3:20 autoplay=no shape=rect w=260 h=170 radius=12 fill=#7A4C28 shade=#4A2E18")
w("  place i1..i4 Socket x=30 y=60 dx=55 hidden span=1..1")
w("  button zoom61 x=70 y=60 w=120 h=50 label=\"tiles\" size=12 on=10 " + BTN)
w("  place obj17 Item frame=17 stop x=107 y=100 on=20")
w("symbol InLockBox frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=12 fill=#7A4C28 shade=#4A2E18")
w("  place q1..q4 Wheel x=60 y=40 dx=36 span=1..1")
w("  place obj34 Item frame=34 stop x=107 y=100 on=10")
w()

# The caves.
w("symbol Figure frames=10 autoplay=no shape=ellipse w=20 h=40 fill=#F2A33A")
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
w("  place m1 Rider x=0 y=0")
w("  place man Figure x=20 y=-40 hidden")
w("symbol Cave1 frames=2 autoplay=no shape=rect w=560 h=300 radius=12 fill=#241B12")
w("  button jump x=230 y=240 w=100 h=44 label=\"jump\" size=12 span=1..1 " + BTN)
w("  place man1 Figure x=20 y=120 span=1..1")
w("  place man2 Figure x=520 y=120 hidden span=1..1")
for i in range(4):
    w(f"  place i{i + 1} Platform x={90 + 100 * i} y=160 span=1..1")
# A stepping stone: its standing area slips away on its last frames (28 to 30).
w("symbol StoneHit autoplay=no")
w("  shape hit rect x=0 y=0 w=60 h=20 fill=#6B6152 alpha=0 noinput")
w("symbol Stone15 frames=30 autoplay=no")
w("  shape body ellipse x=0 y=0 w=60 h=20 fill=#6B6152 shade=#4A4136 noinput")
w("    key 1 y=0 alpha=1")
w("    key 28 y=14 alpha=0.3")
w("  place mc StoneHit x=0 y=0")
w("    key 1 y=0")
w("    key 28 y=200")
w("symbol Walker frames=70 labels=a7:1,a1:10,a2:20,a3:30,a4:40,a5:50,a6:60 autoplay=no")
w("  shape body ellipse x=0 y=0 w=20 h=40 fill=#F2A33A noinput")
w("    key 1 x=0")
for k in range(1, 7):
    w(f"    key {10 * k} x={80 * k}")
w("symbol Cave2 frames=2 autoplay=no shape=rect w=560 h=300 radius=12 fill=#241B12")
w("  button btn1 x=230 y=240 w=100 h=44 label=\"step\" size=12 span=1..1 " + BTN)
w("  place cv2_man Walker x=20 y=110 span=1..1")
for k in range(5):
    w(f"  place i{k + 1} Stone15 x={80 + 80 * k} y=140 span=1..1")
w("  place text1 Holder x=0 y=0 span=1..1")
# The life panels lie over their trap's controls: the caves' button, the maze's ways.
for sym, pw, ph in (("LifePanel", 300, 170), ("MazePanel", 660, 200)):
    w(f"symbol {sym} autoplay=no shape=rect w={pw} h={ph} radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2")
    cx = pw // 2
    w(f"  place Rlife Caption x={cx - 80} y=10")
    w(f"  place trapouttxt Caption x={cx - 80} y=42")
    w(f"  text lifeCoins x={cx - 110} y=80 w=80 colour=#F4E6C0")
    w(f"  text txtCoins x={cx + 30} y=80 w=80 colour=#F0CC60")
    w(f"  place tryagain SmallLang x={cx - 45} y={ph - 45}")
# Maze rooms.
w("symbol Walk frames=10 autoplay=no shape=ellipse w=20 h=40 fill=#F2A33A")
for k, n in enumerate(EXITS, start=1):
    w(f"symbol RoomHint{k} frames=2 autoplay=no shape=rect w=220 h=40 radius=8 fill=#D8AE48")
    w("  text _ x=0 y=8 w=40 align=center colour=#2B2116 bold noinput \"?\"")
    w("  frame 2")
    w(f"    text _ x=50 y=8 w=160 h=24 size=12 colour=#F4E6C0 noinput \"way {n} leads on\"")
for k, n in enumerate(EXITS, start=1):
    w(f"symbol Room{k} autoplay=no")
    for e in range(1, n + 1):
        w(f"  button a{e} x={40 + 130 * (e - 1)} y=140 w=110 h=90 fillalpha=0.5 fill=#141821 label=\"way {e}\" size=12 line=#C9A04A linewidth=2")
    # The way on is drawn as the others: the room's hint shows which it is.
    w("  place m1 Walk x=330 y=300")
    w("  place m2 Walk x=330 y=300 hidden")
    w(f"  place ghint RoomHint{k} x=20 y=60")
    if k == 1:
        w("  place tskip1 LangButton x=540 y=320")
w()
# Scene clips.
w("symbol Door frames=20 labels=a1:2 autoplay=no shape=rect w=120 h=150 radius=8 fill=#4A2E18 shade=#241B12")
w("  shape leaf rect x=10 y=10 w=100 h=140 fill=#7A4C28 noinput span=1..19")
w("  button main4 x=10 y=40 w=100 h=60 label=\"into the door\" size=11 on=20 " + BTN)
w("symbol StoneBlock frames=20 autoplay=no shape=rect w=120 h=120 radius=8 fill=#6B6152 shade=#4A4136")
w("  shape _ rect x=10 y=10 w=100 h=100 fill=#8C8170 noinput span=1..19")
w("symbol Machine frames=25 labels=a1:1,a2:5,a3:9,a4:13,a5:17,a6:25 autoplay=no shape=rect w=160 h=120 radius=8 fill=#4A4136")
w("  shape _ ellipse x=60 y=40 w=40 h=40 fill=#D8AE48 noinput")
w("    key 1 x=10")
w("    key 25 x=110")
w("  button main7 x=20 y=60 w=120 h=44 label=\"on through\" size=11 on=25 " + BTN)
w()

w("symbol Level10 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
w("  place room StRoom x=0 y=0 noinput span=main1..iner11")
w("  frame 1")
w("  frame add")
w("  frame start")
w("    text title x=250 y=60 w=300 h=30 size=22 align=center colour=#F4E6C0 bold noinput \"Cryptwork 10\"")
w("    place btnPlay LangButton x=340 y=300")
w("    place btnContinue LangButton x=340 y=360")
w(f"    button Home_btn x=10 y=10 w=56 h=40 label=\"Home\" size=12 {BTN}")
w("    place lumorabtn MoreGames x=700 y=10")
w("    text txtCoins x=630 y=14 w=60 colour=#F0CC60 bold")
w("  frame inst")
w("    place inst1 Caption x=320 y=120")
w("    place inst2 Caption x=320 y=160")
w("    place backbtn LangButton x=340 y=380")
w("    place lumorabtn MoreGames x=700 y=10")
w("    text txtCoins x=630 y=14 w=60 colour=#F0CC60 bold")
w("  frame game")


# What each hot-spot shows, from the style: the object its close-up opens, scaled into its cell.
def look(what):
    if any(k in what for k in ("lock", "chest")):
        return "StChest", 0.6
    if any(k in what for k in ("crack", "ground", "cupboard", "urn", "jaw")):
        return "StNiche", 0.46
    if what in ("knife", "coin", "wood piece", "iron plate", "hammer", "wheel", "piece", "statue"):
        return "StPedestal", 0.5
    return "StPanel", 0.42


def cell(i):
    return 16 + 142 * (i % 5), 56 + 64 * (i // 5)


def spot(i, name, what):
    x, y = cell(i)
    sym, k = look(what)
    w(f"    place {name} {sym} x={x} y={y + 3} sx={k} sy={k}")
    w(f"    text _ x={x + 74} y={y + 18} w=64 h=20 size=8 colour=#F4E6C0 noinput \"{what}\"")
    return x, y


for s in range(1, 23):
    label = f"main{s}"
    w(f"  frame {label}")
    if s >= 10:
        k = s - 9
        w(f"    text _ x=250 y=60 w=300 h=24 size=14 align=center colour=#F4E6C0 noinput \"Maze room {k}\"")
        w(f"    place bg{k} Room{k} x=0 y=0")
        w("    place txt MazePanel x=20 y=120 hidden")
        continue
    w(f"    text _ x=300 y=392 w=200 h=24 size=14 align=center colour=#F4E6C0 noinput \"{ROOMS[s]}\"")
    for i, nw in enumerate(NAV[s]):
        name, what = nw.split(":")
        w(f"    button {name} x={20 + 140 * i} y=420 w=130 h=48 label=\"{what}\" size=11 {BTN}")
    if s == 4:
        w("    place cave1 Cave1 x=80 y=60")
        w("    place tskip1 LangButton x=600 y=420")
        w("    place txt LifePanel x=210 y=190 hidden")
        continue
    if s == 8:
        w("    place cave2 Cave2 x=80 y=60")
        w("    place tskip1 LangButton x=600 y=420")
        w("    place txt LifePanel x=210 y=190 hidden")
        continue
    spots = [z for z, (sc, _) in ZOOMS.items() if sc == s and z not in COPY_SPOT and z not in SKIPS]
    if s == 7:
        spots += [63, 64]
    where = {}
    for i, z in enumerate(spots):
        where[z] = (i, spot(i, f"zoom{z}", ZOOMS[z][1]))
    nxt = len(spots)
    for z in COPIES.get(s, []):
        if z in OWN_CELL:
            x, y = cell(nxt)
            nxt += 1
            w(f"    place puzz{z} Puz{z}Copy x={x} y={y} sx=0.433 sy=0.254")
        else:
            i, (x, y) = where[z]
            w(f"    place puzz{z} Puz{z}Copy x={x + 74} y={y + 40} sx=0.2 sy=0.06 noinput")
    for f in SCENE_OBJ.get(s, []):
        z = [k for k, v in LYING.items() if v == f][0]
        i, (x, y) = where[z]
        w(f"    place obj{f} Item frame={f} stop x={x + 3} y={y + 3} sx=0.9 sy=0.9 noinput")
    if s == 1:
        w("    place main1_mc Door x=560 y=290")
    if s == 5:
        w("    place main5_mc StoneBlock x=560 y=290")
        w(f"    button main6 x=300 y=420 w=130 h=48 label=\"past the stone\" size=11 {BTN}")
    if s == 6:
        w("    place main6_mc Machine x=540 y=290")
    if s == 9:
        w(f"    button main10 x=300 y=420 w=130 h=48 label=\"into the maze\" size=11 {BTN}")
for z in range(1, 74):
    w(f"  frame zoom{z}")
    if z not in SKIPS:
        w(f"    text _ x=250 y=50 w=300 h=24 size=14 align=center colour=#F4E6C0 noinput \"{ZOOMS[z][1]}\"")
    w(f"    button downbtn2 x=20 y=420 w=70 h=48 label=\"Back\" size=12 {BTN}")
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=420")
    if z in LYING:
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x=330 y=200")
    if z in CLUES:
        w(f"    text clue x=250 y=150 w=300 h=60 size=22 bold align=center colour=#F4E6C0 noinput \"{CLUES[z]}\"")
    if z in (30, 31):
        w("    place _ StPillar x=360 y=120 noinput")
    if z in SKIPS:
        w(f"    place puzz{z} Puz{z} x={40 if z == 62 else 150} y={50 if z == 62 else 60}")
        w("    place skip_btn LangButton x=560 y=80")
        w(f"    button reset_btn x=575 y=130 w=90 h=36 label=\"Reset\" size=12 {BTN}")
        w(f"    place mcVideo_0{SKIPS[z]} Video x=570 y=180")
        if z in (62, 63):
            w("    place challenge_mc Offer x=200 y=150 overlaps")
            w("    place time_pnl TimePanel x=330 y=14 overlaps")
            w("    text chtimeText x=340 y=22 w=120 colour=#F4E6C0 overlaps \"00:00\"")
            w("    place coin_mc CoinFly x=380 y=220 overlaps")
        continue
    if z in LOCKS or z in TAPS or z in SINGLE or z in SOCKETS or z in CLICKS or z in (37, 72, 58, 60):
        w(f"    place puzz{z} Puz{z} x=200 y=100")
    if z in LOCKS:
        w("    place lock1 LockButton x=560 y=200")
    if z in TAPS:
        w("    place loadMc Progress x=290 y=350")
for i in range(1, 12):
    w(f"  frame iner{i}")
    w(f"    button closeBtn x=620 y=20 w=90 h=44 label=\"Close\" size=12 {BTN}")
    if i == 2:
        w("    place in2_mc InBox x=230 y=140")
    elif i == 6:
        w("    place in6_mc InLockBox x=230 y=140")
        w("    place lock1 LockButton x=560 y=200")
        w("    place mcHint_29 Hint x=660 y=420")
    elif i <= 9:
        w(f"    place in{i}_mc InClue x=230 y=140")
w("  frame cong")
w("    place congUI Holder x=150 y=80")
w("  span game..iner11")
w("    place mcContent Strip x=735 y=50")
w("    place mcGamePlayUiContainer Holder x=0 y=0")
w("    place mcHintContainer HintPics x=250 y=140 hidden")
w("    place _tween1 Flyer x=-100 y=-100")
w()
w("symbol GameContainer autoplay=no")
w("  place gameMc Level10 x=0 y=0")
w()
w("symbol LevelTop autoplay=no")
w("  place gamecontainer GameContainer x=0 y=0")
w()
sys.stdout.write("\n".join(out) + "\n")


sys.path.insert(0, "packages")
from caption_blocks import blocks  # noqa: E402


own = blocks(sys.argv[1])
l1 = blocks("packages/level01/Cryptwork1.pkg")
l2 = blocks("packages/level02/Cryptwork2.pkg")
cap = [(k, own[k]) for k in ["Level10.btnPlay", "Level10.btnContinue", "Level10.inst1", "Level10.inst2",
                             "Level10.backbtn"]]
for k in ["Video.txt", "Offer.achive1", "Offer.achive2", "Offer.accept_btn", "Offer.ignore_btn",
          "CoinFly.coin_mc1"]:
    cap.append((k, l1[k]))
cap += [("Level10.tskip1", l1["Level1.tskip1"]), ("Room1.tskip1", l1["Level1.tskip1"]),
        ("Level10.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.tryagain", l1["LifePanel.txt1"]),
        ("MazePanel.trapouttxt", l1["LifePanel.trapouttxt"]), ("MazePanel.Rlife", l1["LifePanel.Rlife"]),
        ("MazePanel.tryagain", l1["LifePanel.txt1"]),
        ("HintPics.mcTranslationText", l2["HintPics.mcTranslationText"])]
o = ["# ---- Caption table: the text of each translated clip on each language frame (English first).",
     "# `caption Symbol.instance` is the clip placed under that name; `caption Symbol` every instance."]
for k, lines in cap:
    o.append("caption " + k)
    o += lines
sys.stdout.write("\n".join(o) + "\n")
