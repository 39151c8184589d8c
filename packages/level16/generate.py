#!/usr/bin/env python3
"""Writes the art of level 16, the forest crypt: every label, child, frame, frame label and sound
the level's controller uses, drawn in the shared style, from the level's description
(velloran-levelspec 16) and the art's own tables below. Run from the repository root; the shared
captions are read from levels 1 and 4:
    velloran-levelspec 16 > level16.json
    python3 packages/level16/generate.py packages/level16/Cryptwork16.pkg --spec level16.json > new.pkg"""
import sys
from functools import partial

sys.path.insert(0, "packages")
import level_art  # noqa: E402

SPEC = level_art.spec(16, clip="puz")
CAP = SPEC.captions()
NITEMS = len(CAP) - 1
ICON = {"Shavel": "StIconSpade", "Umbrella": "StIconCloth", "Rod": "StIconStick", "Symobl": "StIconSymbol",
        "Symbol": "StIconSymbol", "Star": "StIconStar", "Wheel": "StIconWheel", "Plam Script": "StIconPalmleaf",
        "lever": "StIconLever", "Pot": "StIconPot", "Strick": "StIconStick", "Skull": "StIconSkull",
        "Puzzel piece": "StIconPuzzlepiece", "Knife": "StIconKnife", "Fire Strick": "StIconFire",
        # Item 49 has no caption of its own; its picture is a symbol.
        "": "StIconSymbol"}
SCENE_OF = SPEC.scene_of()
LYING = SPEC.lying()
OFFERS = SPEC.offers()
LOCKS = SPEC.locks()
TAPS = SPEC.taps()
# What each clue view and opened clip shows: the code of what its flag opens.
CLUES = SPEC.clues()
SOCKETS = {n: t for n, t in SPEC.sockets().items() if n not in SPEC.puzzles() or not SPEC.puzzles()[n]["stages"]}
GATES = SPEC.gates()
SKIPS = SPEC.skips()
# The drop targets of their own: a gate that takes an item first draws it itself.
STAGED = {n: p for n, p in SPEC.puzzles().items() if p["stages"]}
DROPS = {level_art.number(d["target"], "puz"): d["items"][0] for d in SPEC["drops"]
         if level_art.number(d["target"], "puz") not in GATES and level_art.number(d["target"], "puz") not in STAGED}
STAGE_TAPS = {n: t for n, p in STAGED.items() for t in [st.get("taps") for st in p["stages"]] if t}
REWARDS = SPEC.rewards()
HINTS = SPEC.hint_buttons()
NHINTS = max(SPEC.hint_numbers() + [1])
out = []


def w(s=""):
    out.append(s)


item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS)
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1"
PANEL = "radius=12 fill=#5A6248 shade=#3A4230 line=#22281A linewidth=3"

w("# Level 16 package: the forest crypt. Eight rooms, 71 close-ups, ten item views, the relay scenes")
w("# main11..main15, the leaving frame main10, the forest trap of main9 and the intro story on promopg,")
w("# drawn in the shared style. The figure jumps from the near bank over the platforms s1..s6.")
w("# Written by generate.py beside this file; edit that and re-run it.")
w("package Cryptwork16 level=16 root=LevelTop")
w("use " + " ".join(level_art.USED_WORDS))
w("use StDoorway StTorch StChest StPanel StNiche StPedestal StIconScroll " + " ".join(sorted(set(ICON.values()))))
w()
for s in ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80",
          "slide tone=300 ms=200", "bgloop tone=196 ms=2000 volume=0.3", "pr16start tone=220 ms=3000 volume=0.5"]:
    w("sound " + s)
w()
w("symbol Caption languages autoplay=no shape=rect w=180 h=30 radius=6 fill=#2B2116 alpha=0.7")
level_art.play_symbols(w, item_frames, NHINTS, BTN)
level_art.title_word(w)
w("symbol TimePanel autoplay=no shape=rect w=150 h=40 radius=8 fill=#2B2116 line=#C9A04A linewidth=1")
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own=OFFERS)
level_art.room_symbols(w, "moss")
level_art.digits(w, "Wheel", 8, "shape=rect w=34 h=48 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2",
                 34, 48, 16, text_h=22)
level_art.lock_button(w)
level_art.stone_button(w)
w("symbol Progress frames=90 autoplay=no shape=rect w=200 h=16 radius=4 fill=#2B2116")
for f in range(10, 91, 10):
    w(f"  shape _ rect x=2 y=3 w={f * 196 // 90} h=10 radius=3 fill=#2E9C74 noinput span={f}..{min(f + 9, 90)}")


def rewards(n, on, y=150):
    items = REWARDS.get(n, [])
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={127 + 56 * i - 28 * (len(items) - 1)} y={y} on={on}")


def puzzle(n, labels, body):
    lab = f" labels={labels}" if labels else ""
    w(f"symbol Puz{n} frames=10{lab} autoplay=no shape=rect w=300 h=220 {PANEL}")
    body()
    w()


# Code locks: wheels q1.. on frame 1, the lid opening from "a1", the rewards inside at the end.
for n, lock in LOCKS.items():
    k = len(lock["answer"])
    def body(n=n, k=k):
        x0 = 150 - (k * 40) // 2
        w(f"  place q1..q{k} Wheel x={x0 + 3} y=50 dx=40 span=1..1")
        w("  shape lid rect x=40 y=120 w=220 h=70 radius=6 fill=#4A2E18 shade=#2E1C0E noinput span=1..9")
        w("  shape _ rect x=60 y=110 w=180 h=70 radius=6 fill=#2E2820 noinput on=10")
        rewards(n, 10)
    puzzle(n, "a1:2", body)
# Press-in-order panels: stone buttons q1.. on frame 1, each numbered; the panel opens at the end.
for n, t in TAPS.items():
    k = len(t["buttons"])
    def body(n=n, k=k):
        dx = 32
        x0 = 150 - (k * dx) // 2
        for i in range(k):
            w(f"  place q{i + 1} Two x={x0 + dx * i} y=50 sx=0.7 sy=0.7 span=1..1")
            w(f"  text _ x={x0 + dx * i} y=84 w=30 h=16 size=10 bold align=center colour=#F4E6C0 noinput "
              f"span=1..1 \"{i + 1}\"")
        w("  shape _ rect x=60 y=110 w=180 h=70 radius=6 fill=#2E2820 noinput span=2..10")
        rewards(n, 10)
    puzzle(n, "", body)
# Drop targets: the hollow waits at "a1" for its item, which goes in and opens it.
for n, item in DROPS.items():
    def body(n=n, item=item):
        w("  shape hollow rect x=110 y=60 w=80 h=60 radius=6 fill=#2E2820 noinput")
        w(f"  place _ Item frame={item} stop x=127 y=67 noinput span=2..10")
        w("  shape glow rect x=60 y=130 w=180 h=30 radius=6 fill=#2E9C74 opacity=0.4 noinput span=5..10")
        rewards(n, 10, 160)
    puzzle(n, "a1:1", body)
# Socket targets: each socket q<k> shows its item once placed; the full set opens the stone.
for n, t in SOCKETS.items():
    items = [s["items"][0] for s in t["sockets"]]
    def body(n=n, items=items):
        k = len(items)
        x0 = 150 - (k * 56) // 2
        for i, f in enumerate(items):
            w(f"  shape _ ellipse x={x0 + 56 * i + 2} y=58 w=50 h=50 fill=#22281A line=#D8AE48 linewidth=2 noinput")
            w(f"  place q{i + 1} Item frame={f} stop x={x0 + 56 * i + 4} y=60 noinput")
        w("  shape glow rect x=60 y=120 w=180 h=30 radius=6 fill=#2E9C74 opacity=0.4 noinput span=2..10")
        rewards(n, 10, 160)
    puzzle(n, "", body)
# Clips in stages: each stage waits at its label for what moves it on; the end (frame 10) holds the
# reward. zoom31 takes the palm script at "a1" and the lever at "a2", then the lever is pulled at
# "a3"; zoom37 takes its symbol at "a1", then its stones are pressed in order at "a2"; zoom63
# takes four items into its sockets at "a1", then its stones are pressed in order at "a2".
STAGE_LABELS = {31: "a1:1,a2:4,a3:7,a4:10", 37: "a1:1,a2:4,a3:10", 63: "a1:1,a2:4,a3:10"}
for n, p in STAGED.items():
    def body(n=n, p=p):
        w("  shape _ rect x=40 y=30 w=220 h=160 radius=6 fill=#2E2820 noinput")
        if n == 31:
            w("  place _ Item frame=19 stop x=60 y=40 noinput span=2..10")
            w("  place _ Item frame=21 stop x=200 y=40 noinput span=5..10")
            w("  shape lever rect x=140 y=60 w=20 h=90 radius=4 fill=#9A6A2C line=#D8AE48 linewidth=2 noinput span=5..7")
            w("  shape _ rect x=110 y=130 w=80 h=20 radius=4 fill=#9A6A2C noinput span=8..10")
        if n == 37:
            w("  place _ Item frame=27 stop x=127 y=36 noinput span=2..10")
        if n == 63:
            items = [s["items"][0] for t in [SPEC.sockets()[63]] for s in t["sockets"]]
            for i, f in enumerate(items):
                w(f"  shape _ ellipse x={40 + 56 * i + 2} y=38 w=50 h=50 fill=#22281A line=#D8AE48 linewidth=2 noinput")
                w(f"  place q{i + 1} Item frame={f} stop x={40 + 56 * i + 4} y=40 noinput")
        t = STAGE_TAPS.get(n)
        if t:
            k = len(t["buttons"])
            for i, b in enumerate(t["buttons"]):
                x = 150 - (k * 50) // 2 + 50 * i
                w(f"  place {b} Two x={x} y=110 span=4..4")
                w(f"  text _ x={x} y=156 w=44 h=16 size=10 bold align=center colour=#F4E6C0 noinput span=4..4 \"{i + 1}\"")
        rewards(n, 10, 150)
    puzzle(n, STAGE_LABELS[n], body)
# zoom24's four stones, each sinking in while it plays; the last frame shows the row done.
w("symbol Stone frames=10 autoplay=no shape=rect w=50 h=50 radius=8 fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=2")
w("  shape _ rect x=6 y=6 w=38 h=38 radius=6 fill=#4A4136 noinput span=2..10")
def stones():
    for i in range(4):
        w(f"  place s{i + 1} Stone x={45 + 55 * i} y=80 span=1..1")
        w(f"  text _ x={45 + 55 * i} y=136 w=50 h=16 size=10 bold align=center colour=#F4E6C0 noinput span=1..1 \"{i + 1}\"")
    w("  shape _ rect x=45 y=80 w=215 h=50 radius=8 fill=#4A4136 noinput on=10")
puzzle(24, "", stones)
# zoom28's lid lifts from "a1" to show the star inside.
def lid():
    w("  shape _ rect x=60 y=110 w=180 h=70 radius=6 fill=#2E2820 noinput")
    w("  shape lid rect x=50 y=90 w=200 h=40 radius=6 fill=#6A4A28 shade=#4A2E18 line=#D8AE48 linewidth=2 noinput span=1..5")
    w("  shape _ rect x=50 y=30 w=200 h=20 radius=6 fill=#6A4A28 shade=#4A2E18 noinput span=6..10")
    rewards(28, 10, 120)
puzzle(28, "a1:2", lid)

# Gates: iron bars over a niche until the puzzle they guard is solved; then the bars rise and the
# rewards lie in the niche on the last frame. zoom52's gate takes the Knife into its lock at "a1"
# first and tests its puzzle at "a2".
for n, g in GATES.items():
    staged = bool(g["testLabel"])
    def body(n=n, staged=staged):
        w("  shape _ rect x=40 y=40 w=220 h=150 radius=6 fill=#2E2820 noinput")
        if staged:
            w("  shape _ ellipse x=130 y=8 w=40 h=28 fill=#22281A line=#D8AE48 linewidth=2 noinput")
            w("  place _ Item frame=37 stop x=132 y=4 sx=0.7 sy=0.7 noinput span=2..10")
        for i in range(6):
            w(f"  shape _ rect x={52 + 38 * i} y=40 w=10 h=150 fill=#5A5A5A shade=#303030 noinput span=1..5")
            w(f"  shape _ rect x={52 + 38 * i} y=40 w=10 h=40 fill=#5A5A5A shade=#303030 noinput span=6..9")
        rewards(n, 10, 120)
    puzzle(n, "a1:1,a2:4" if staged else "", body)
# The skippable puzzles: the disc of zoom65 and the carved boards of zoom66 to zoom69, each with
# its clue card (hint1) showing the goal's outline on its second frame.
for z in SKIPS:
    def body(z=z):
        if z == 65:
            w("  shape _ ellipse x=70 y=30 w=160 h=160 fill=#6A5A3A line=#D8AE48 linewidth=3 noinput")
            w("  shape _ ellipse x=130 y=90 w=40 h=40 fill=#403622 noinput")
        else:
            for r in range(4):
                for c in range(6):
                    w(f"  shape _ rect x={36 + 38 * c} y={28 + 42 * r} w=34 h=38 radius=4 fill=#403622 noinput")
    w(f"symbol Puz{z} frames=2 autoplay=no shape=rect w=300 h=220 {PANEL}")
    body()
    w()
w("symbol ClueCard frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  place _ StIconScroll x=5 y=5 noinput")
w("  shape _ rect x=-60 y=56 w=170 h=110 radius=6 fill=#E9DCB5 line=#6A5336 linewidth=2 noinput on=2")
w()

# What each close-up is, drawn as its object on the room: locks as chests and coffers, clue views as
# carvings and murals, panels as carved pads, drop targets as blocks and cracks, sockets as slotted
# stones, gates as barred gates, the boards as boards and the disc as a disc.
LOCK_VIEWS = [5, 10, 25, 26, 27, 36, 41, 50, 54, 56, 58, 60, 61, 62]
TAP_VIEWS = [20, 22, 24, 37, 63]
SOCKET_VIEWS = [14, 16, 29, 30, 42, 70]
DROP_VIEWS = [7, 9, 23, 31, 48, 52, 53, 55, 57]
GATE_VIEWS = [8, 15, 32, 33]
CLUE_VIEWS = [1, 2, 3, 4, 17, 18, 19, 21, 28, 34, 35, 38, 43, 44, 49, 59]
PASSAGES = [71]
OPTIONS = {}
for z in LOCK_VIEWS:
    OPTIONS[z] = ["StChest", "SpotCoffer", "SpotCabinet"]
for z in TAP_VIEWS:
    OPTIONS[z] = ["SpotPad"]
for z in SOCKET_VIEWS:
    OPTIONS[z] = ["SpotSlots"]
for z in DROP_VIEWS:
    OPTIONS[z] = ["SpotBlock", "SpotCrack", "SpotUrn"]
for z in GATE_VIEWS:
    OPTIONS[z] = ["SpotGate"]
for z in CLUE_VIEWS:
    OPTIONS[z] = ["SpotCarving", "SpotMural", "SpotTablet", "SpotTornEdge"]
for z in LYING:
    OPTIONS[z] = ["SpotAltar", "SpotTable", "SpotPlanter"]
for z in (65, 66, 67, 68, 69):
    OPTIONS[z] = ["SpotDisc"] if z == 65 else ["SpotBoard"]
for z in PASSAGES:
    OPTIONS[z] = ["StDoorway"]
for z in range(1, 72):
    OPTIONS.setdefault(z, ["SpotShelf", "SpotWindow", "SpotBrazier", "SpotRack"])
level_art.spot_symbols(w, [s for opts in OPTIONS.values() for s in opts if s.startswith("Spot")])
w()

# ---- The forest trap: the near bank, six platforms swinging over the gap, the far bank. Each
# platform loops its own timeline, as long as the largest frame its windows name.
PLATFORM_FRAMES = {1: 144, 2: 90, 3: 124, 4: 82, 5: 100, 6: 70}
w("symbol Figure frames=12 autoplay=no shape=rect w=20 h=40 radius=8 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=1 y=-18 w=18 h=18 fill=#E9DCB5 noinput")
w("    key 1 y=-18")
w("    key 6 y=-34")
w("    key 12 y=-18")
w("symbol Stand autoplay=no")
w("  place man Figure x=20 y=-40")
w("symbol Platform autoplay=no shape=rect w=60 h=16 radius=6 fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=2")
for k, frames in PLATFORM_FRAMES.items():
    w(f"symbol Swing{k} frames={frames}")
    w("  place ss Stand x=0 y=0")
    w("  place _ Platform x=0 y=0 noinput")
    half = frames // 2
    w(f"    key 1 y=0")
    w(f"    key {half} y=60")
    w(f"    key {frames} y=0")
w("symbol TrapPanel autoplay=no shape=rect w=300 h=180 radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2")
w("  place trapouttxt Caption x=60 y=14")
w("  text lifeCoins x=50 y=60 w=80 h=28 size=16 colour=#F4E6C0 align=center")
w("  text txtCoins x=170 y=60 w=80 h=28 size=16 colour=#F4E6C0 align=center")
w("  place tryagain LangButton x=90 y=120")
w("symbol ForestTrap autoplay=no")
w("  shape bank1 rect x=0 y=260 w=100 h=140 fill=#3A4A2A shade=#22301A noinput")
w("  shape bank2 rect x=640 y=260 w=90 h=140 fill=#3A4A2A shade=#22301A noinput")
w("  shape gap rect x=100 y=340 w=540 h=60 fill=#141821 noinput")
for x in (30, 660):
    w(f"  shape _ rect x={x + 10} y=150 w=12 h=110 fill=#4A2E18 noinput")
    w(f"  shape _ ellipse x={x - 16} y=100 w=64 h=70 fill=#2E4A22 shade=#1A2E14 noinput")
for k in PLATFORM_FRAMES:
    w(f"  place s{k} Swing{k} x={110 + 86 * (k - 1)} y=220")
w("  place man1 Figure x=40 y=220")
w("  place man2 Figure x=670 y=220")
w(f"  button a1 x=120 y=410 w=120 h=44 {BTN} label=\"\u25b6\" colour=#FFF4D8")
w("  place tskip1 LangButton x=560 y=410")
# The failure panel covers the jump button: only try again or the skip follow a failure.
w("  place txt TrapPanel x=40 y=280 overlaps")
w()

# ---- The intro: the forest at dusk, the crypt's door below; its subtitle from frame 2.
w("symbol Subtitle languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
w("symbol Intro frames=100 labels=a1:2,a2:100 autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 line=#D8AE48 linewidth=2")
w("  shape _ poly x=40 y=120 points=0,180;80,40;140,120;220,20;300,110;380,30;480,180 fill=#2E4A22 shade=#1A2E14 noinput")
w("  shape moon ellipse x=430 y=30 w=50 h=50 fill=#E9DCB5 noinput")
w("    key 1 y=120")
w("    key 100 y=30")
w("  place stp1 Subtitle x=50 y=262 span=2..100")
w("symbol StoryPage frames=40 labels=a1:2,a2:40 autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 "
  "line=#D8AE48 linewidth=2")
w("  shape _ poly x=40 y=120 points=0,180;80,40;140,120;220,20;300,110;380,30;480,180 fill=#2E4A22 noinput")
w("symbol StoryHolder autoplay=no")
w("  place stg1 StoryPage x=0 y=0")
w()

# ---- Item views: the umbrella and the lever open at a tap; the skull takes a second skull and a
# symbol and opens on the symbol inside; the five symbols and the pots and symbol show as collected.
SET4 = [11, 40, 42, 43, 44]
SET5 = [26, 22, 23, 24, 25]
for k, item in ((1, 2), (3, 20)):
    w(f"symbol In{k} frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=220 {PANEL}")
    w(f"  place _ Item frame={item} stop x=80 y=50 sx=2 sy=2 noinput span=1..5")
    w(f"  place _ Item frame={item} stop x=50 y=30 sx=2.6 sy=2.6 noinput span=6..10")
    w("  shape _ rect x=20 y=180 w=220 h=20 radius=4 fill=#2E9C74 opacity=0.5 noinput on=10")
w(f"symbol In2 frames=10 labels=a1:1,a2:4,a3:10 autoplay=no shape=rect w=260 h=220 {PANEL}")
w("  place _ Item frame=33 stop x=80 y=40 sx=2 sy=2 noinput")
w("  place _ Item frame=34 stop x=170 y=40 sx=1.2 sy=1.2 noinput span=2..10")
w("  place _ Item frame=35 stop x=20 y=40 sx=1.2 sy=1.2 noinput span=5..10")
w("  place obj48 Item frame=48 stop x=108 y=150 on=10")
w("symbol Piece frames=10 autoplay=no shape=ellipse w=60 h=60 fill=#403622 line=#D8AE48 linewidth=2")
w("  shape _ ellipse x=10 y=10 w=40 h=40 fill=#2E9C74 opacity=0.6 noinput span=2..10")
w(f"symbol In4 frames=2 autoplay=no shape=rect w=400 h=160 {PANEL}")
for q, item in enumerate(SET4, 1):
    w(f"  place q{q} Piece x={20 + 76 * (q - 1)} y=30")
    w(f"  place _ Item frame={item} stop x={28 + 76 * (q - 1)} y=36 sx=0.8 sy=0.8 noinput")
w()

# ---- The level timeline.
LAST = "iner10"
w("symbol Level16 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN, 60, "colour=#FFF4D8 "),
                       level_art.COINS, lambda: level_art.title_plate(w), inst_x=310, inst_y=(140, 190))
w("  frame promopg")
w("    place promo Intro x=120 y=70")
w("  frame sg1")
w("    place stg StoryHolder x=120 y=70")
w("  frame game")

# Ways between the rooms: main1 and main2 both ways; main3 to main4..main7 and back; main3 and
# main8 back to main2 (main3 is reached through zoom16's passage, main8 through zoom71's).
ON = {1: [("main2", "on")], 3: [("main4", "on"), ("main5", "on"), ("main6", "on"), ("main7", "on")]}
BACKS = {2: "main1", 3: "main2", 4: "main3", 5: "main3", 6: "main3", 7: "main3", 8: "main2"}
SCENE_HIDES = SPEC.views("main")
WAY_X = [8, 104, 200, 508, 604]
for s in range(1, 16):
    w(f"  frame main{s}")
    if s == 9:
        w("    place Forest1_trap ForestTrap x=20 y=10")
        continue
    if s > 8:
        continue
    w("    place _ Hall x=0 y=0 noinput")
    zooms = sorted(z for z, sc in SCENE_OF.items() if sc == s)
    hidden = [t["path"] for t in SCENE_HIDES[s]["hideWhen"]]
    zooms += sorted({level_art.number(p, "zoom") for p in hidden if level_art.number(p, "zoom")} - set(zooms))
    used = {}
    spots = [(f"zoom{z}", level_art.room_pick(OPTIONS[z], used)) for z in zooms]
    at = level_art.room_arrange(spots, columns=5, front=4, sides=1)
    for name, sym in spots:
        if level_art.ROOM_KIND_OF.get(sym) in ("stand", "tall", "front"):
            level_art.room_shadow(w, at[name], level_art.room_size(sym))
        level_art.room_place(w, name, sym, at[name])
        z = level_art.number(name, "zoom")
        item = LYING.get(z)
        if item and f"obj{item}" in hidden:
            x, y = level_art.room_on(at[name], level_art.room_size(sym), 40, 40)
            w(f"    place obj{item} Item frame={item} stop x={x} y={y} sx=0.85 sy=0.85 noinput")
    # Pictures the scene hides with a hot-spot whose item lies in a close-up drawn elsewhere.
    for p in hidden:
        k = level_art.number(p, "obj")
        if k and not any(LYING.get(level_art.number(n, "zoom")) == k for n, _ in spots):
            name = next(h for h in hidden if h.startswith("zoom") and any(
                t["path"] == h and t["when"] == next(u["when"] for u in SCENE_HIDES[s]["hideWhen"] if u["path"] == p)
                for t in SCENE_HIDES[s]["hideWhen"]))
            sym = dict(spots)[name]
            x, y = level_art.room_on(at[name], level_art.room_size(sym), 40, 40, fy=0.3)
            w(f"    place {p} Item frame={k} stop x={x} y={y} sx=0.85 sy=0.85 noinput")
    # The ways stand on the floor's front edge, clear of the caption in the middle of the play bar.
    ways = ON.get(s, []) + ([(BACKS[s], "back")] if s in BACKS else [])
    for (to, word), x in zip(ways, WAY_X[-len(ways):] if len(ways) < 3 else WAY_X):
        level_art.button(w, to, x, 438, 92, 36, word, "colour=#FFF4D8 size=12 ", BTN)

for z in range(1, 72):
    w(f"  frame zoom{z}")
    w("    place _ Near x=0 y=0 noinput")
    level_art.room_closeup(w, OPTIONS[z][0])
    level_art.button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", BTN)
    if z in LYING:
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x=377 y=300")
    if z in LOCKS or z in TAPS or z in DROPS or z in SOCKETS or z in GATES or z in STAGED or z in (24, 28):
        w(f"    place puz{z} Puz{z} x=250 y=110")
    if z in SKIPS:
        w(f"    place puz{z} Puz{z} x=200 y=100")
        w("    place skip_btn LangButton x=580 y=60")
        level_art.button(w, "reset_btn", 590, 110, 100, 36, "\u21ba", "", BTN)
        w(f"    place mcVideo_0{SKIPS[z]} Video x=595 y=160")
        w("    place hint1 ClueCard x=615 y=240")
    if z in LOCKS:
        w("    place lock1 LockButton x=600 y=260")
    if z in TAPS or z in STAGE_TAPS:
        w("    place loadMc Progress x=300 y=350")
    if z in HINTS:
        w(f"    place {HINTS[z]} Hint x=640 y={330 if z in SKIPS else 100}")
    # A second hint button of a clip in stages (zoom37's press panel).
    for h in [h["path"] for h in SPEC.views("zoom")[z]["hints"]][1:]:
        w(f"    place {h} Hint x=640 y=170")
    if z in CLUES:
        w(f"    text clue x=200 y=200 w=400 h=40 size=24 bold align=center colour=#F4E6C0 noinput \"{CLUES[z]}\"")
    if z in OFFERS:
        w(f"    place challenge_mc Offer{z} x=190 y=140 overlaps")
        w("    place time_pnl TimePanel x=560 y=72")
        w("    text chtimeText x=570 y=80 w=130 h=24 colour=#F4E6C0 align=center \"00:00\"")
        w("    place coin_mc CoinFly x=380 y=220 overlaps")
for i in range(1, 11):
    w(f"  frame iner{i}")
    w("    place _ Near x=0 y=0 noinput")
    level_art.button(w, "closeBtn", 620, 52, 100, 40, "Close", "colour=#FFF4D8 ", BTN)
    if i in (1, 2, 3):
        w(f"    place in{i} In{i} x=270 y=110")
    if i == 2:
        w("    place mcHint_39 Hint x=640 y=120")
    if i == 4:
        w("    place in4 In4 x=200 y=150")
    if i == 5:
        for q, item in enumerate(SET5, 1):
            w(f"    place q{q} Item frame={item} stop x={200 + 84 * (q - 1)} y=200 sx=1.4 sy=1.4 noinput")
level_art.play_span(w, LAST)
w()
level_art.containers(w, 16)
sys.stdout.write("\n".join(out) + "\n")


# ---- Captions: the shared ones as levels 1 and 4 word them; the intro's line is level 16's own.
from caption_blocks import intro, level_title, shell, shipped, table, worded  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
INTRO_LINE = ["Under the old forest lies a crypt nobody has left.", "تحت الغابة القديمة سرداب لم يغادره أحد.",
              "Under den gamle skov ligger en krypt, som ingen har forladt.",
              "Sous la vieille forêt se cache une crypte dont personne n'est sorti.",
              "Unter dem alten Wald liegt eine Gruft, die niemand verlassen hat.",
              "Κάτω από το παλιό δάσος βρίσκεται μια κρύπτη που κανείς δεν έχει αφήσει.",
              "Sotto la vecchia foresta c'è una cripta da cui nessuno è uscito.",
              "古い森の下に、誰も出られなかった地下墓所がある。",
              "오래된 숲 아래에는 아무도 빠져나오지 못한 지하 묘실이 있다.",
              "Di bawah hutan lama terdapat kubur bawah tanah yang tiada siapa pernah keluar.",
              "Pod starym lasem leży krypta, z której nikt nie wyszedł.",
              "Sob a velha floresta há uma cripta de onde ninguém saiu.",
              "Под старым лесом лежит склеп, из которого никто не вышел.",
              "Bajo el viejo bosque hay una cripta de la que nadie ha salido.",
              "Under den gamla skogen ligger en krypta som ingen har lämnat.",
              "Eski ormanın altında kimsenin çıkamadığı bir mahzen var.",
              "Dưới khu rừng cổ là một hầm mộ chưa ai thoát ra."]
TRY_AGAIN = [l1["LifePanel.txt1"]]
cap = intro(l4, 16, 4) + shell(l1, OFFERS, timed=SPEC.timed())
cap += [("ForestTrap.tskip1", l1["Level1.tskip1"]), ("Level16.skip_btn", l1["Level1.skip_btn"]),
        ("TrapPanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("TrapPanel.tryagain", l1["LifePanel.txt1"]),
        ("HintPics.mcTranslationText", l4["HintPics.mcTranslationText"])]
sys.stdout.write(table(worded(cap, {"Level16.title": level_title(16), "Intro.stp1": INTRO_LINE})))
