#!/usr/bin/env python3
"""Level 12's art: the sunken temple."""
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402

# The tables the level's description holds come from it (velloran-levelspec 12); the rest is the
# art's own: what each close-up shows and says, where things stand.
SPEC, CAP, SCENE_OF = level_art.opening(12)
NITEMS = len(CAP) - 1
ICON = {"diamond": "StIconGem", "stick": "StIconStick", "iron": "StIconIron", "hammer": "StIconHammer",
        "scroll": "StIconScroll", "wheel stick": "StIconCrank", "clue plate": "StIconTablet", "axe": "StIconAxe",
        "sninkshot": "StIconSling", "key": "StIconKey", "paper": "StIconPaper", "brush": "StIconBrush",
        "stone": "StIconStone", "horn": "StIconHorn", "symbol": "StIconSymbol", "coin": "StIconCoin",
        "wheel": "StIconWheel"}

# Locks: view -> answer; taps: view -> (buttons, answer); drops; sockets; gates; click-opens.
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
TAPS = {n: (len(t["buttons"]), "".join(t["answer"].split("q"))) for n, t in SPEC.taps().items()}
DROPS = {n: d["items"][0] for n in SPEC.drop_targets() for d in SPEC["drops"] if d["target"] == f"puz{n}"}
SOCKETS = {n: len(t["sockets"]) for n, t in SPEC.sockets().items() if n not in SPEC.gates()}
# The gates that test their puzzle on arrival (zoom11's tests at a later stage and is drawn apart).
GATES = {n: level_art.number(g["puzzle"], "zoom") for n, g in SPEC.gates().items() if not g["testLabel"]}
CLICKS = SPEC.click_opens()
REWARDS = SPEC.rewards()
LOOSE = SPEC.lying()
HINTS = SPEC.hints()
NHINTS = SPEC.hint_numbers()[-1]
# What each close-up shows; its hot-spot on the scene is that object, drawn (SPOTS below).
WHAT = {}
for z in LOCKS:
    WHAT[z] = "Lock chest"
for z in TAPS:
    WHAT[z] = "Shell buttons"
for z, item in DROPS.items():
    WHAT[z] = {9: "Cracked stone", 13: "Wheel hole", 21: "Blank slab", 22: "Dusty slab", 46: "Symbol slot",
               38: "Symbol slot", 39: "Coin slot"}[item]
for z in SOCKETS:
    WHAT[z] = "Three slots"
for z in GATES:
    WHAT[z] = "Sealed niche"
for z in CLICKS:
    WHAT[z] = "Shell box"
for z in LOOSE:
    WHAT[z] = "Sand heap"
WHAT.update({2: "Carving", 5: "Carving", 6: "Carving", 9: "Carving", 12: "Mural", 13: "Carving", 21: "Mural",
             22: "Mural", 26: "Old net", 28: "Carving", 35: "Carving", 39: "Carving"})
# The clues the art gives, written where the player finds them.
CLUES = SPEC.clues()
# A code shared out among several clue views: the part each view gives, in its place.
PART = SPEC.clue_parts()
# A share is written in its place in the whole ("- 2 -"), so the order of the pieces shows.
IN_PLACE = SPEC.clues_in_place()
# The clips whose opening is a lock's clue show that lock's code once open: the paper laid in its
# slot, the opened clam, the two locks whose opening is the next one's clue.
OPENED = SPEC.clue_clips()
# Plate K shows the code of the lock or panel it is found for (the level's own code pairs them).
PLATES = {k: SPEC.answer_of(f"puz{n}") for k, n in {3: 17, 5: 19, 6: 20, 8: 33, 11: 55}.items()}
OPEN_CLUES = {"clue1": (2, SPEC.answer_of("puz15")), "clue4": (4, SPEC.answer_of("puz18")), "objs": (7, "The columns turn"),
              "coin2": (9, "Four rings, four colours"), "coin3": (10, "Two holes")}
out = []


def w(s=""):
    out.append(s)


from functools import partial  # noqa: E402
# Items that share a look yet go to places of their own (each gem its hollow in the diamond plate,
# each symbol set its plate, a key its door) carry a mark of their place in the bag, on the hint
# cards and in the holes that take them: a set whose holes take any of its items shares one mark.
PLACE_OF = level_art.item_places(SPEC, looked_at=False)
for t in SPEC["sockets"]:
    if t["items"] and not any(hole["items"] for hole in t["sockets"]):
        PLACE_OF.update({f: t["target"] for f in t["items"]})
MARKED = level_art.marked_apart(CAP, ICON, PLACE_OF)
FIRSTS = [f for f in MARKED if f == min(g for g in MARKED if PLACE_OF[g] == PLACE_OF[f])]
MARKS = level_art.own_marks(FIRSTS, apart=True)
MARKS.update({f: MARKS[next(g for g in FIRSTS if PLACE_OF[g] == PLACE_OF[f])] for f in MARKED})
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, marks=MARKS)
SOCKETS_MARK = {n: MARKS.get(t["items"][0]) for n, t in SPEC.sockets().items() if t["items"] and n in SOCKETS}
digits = partial(level_art.digits, w)


level_art.package_notes(w, """\
Level 12 package: the sunken temple. Nine scenes, 63 close-ups, eleven item views, the
sling-shot trap of main3, the beach trap of main6 and the story on main9, drawn in the shared style.
The beach hero stands on s1..s8 (frames 1, 5, 11, 23, 28, 40, 44, 57) and jumps from p1..p7; the
fish checks' windows (19-21, 36-38, 52-55) lie in jumps 3, 5 and 7, where each fish leaps up on
frames 2 to 5 of its own clip and lies under the water otherwise.
Written by generate.py beside this file; edit that and re-run it.""")
level_art.package_uses(w, 12, "StDoorway StPillar StTorch StChest StDoor StNiche StPedestal StPanel StIconCoin "
                              "StIconScroll StIconSymbol StIconGem StIconWheel StIconKey StIconStone StIconStick "
                              "StIconBrush StIconIron StIconHammer StIconCrank StIconTablet StIconAxe StIconSling "
                              "StIconPaper StIconHorn",
                              ["bgloop tone=174 ms=2000 volume=0.3", "voice12 tone=210 ms=4000 volume=0.5"])
PANEL, BTN = level_art.PANEL, level_art.BUTTON_FACE
SEA = "fill=#3C64B4 shade=#24407A line=#7FD8F0 linewidth=2"
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, marks=MARKS)
level_art.play_head(w, item_frames, HINT_PICS, BTN,
                    "symbol Message languages autoplay=no shape=rect w=300 h=44 radius=6 fill=#2B2116 alpha=0.8")
# Three boards sleep until a scroll is opened in its item's view: the column board until item 26,
# which the level's code lays in room 3 once its trap is passed, the ring boards until items 28 and
# 34. Each sign names the room its scroll is found in.
WAITS = {"zoom63": level_art.item_wait(SPEC, 26, room=3), "zoom64": level_art.item_wait(SPEC, 28),
         "zoom65": level_art.item_wait(SPEC, 34)}
UNARMED_TEXTS = level_art.unarmed_signs(w, WAITS)
digits("Wheel", 10, "shape=rect w=34 h=48 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2", 34, 48, 16,
       text_h=22)
w("symbol Shell frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
w("  shape _ poly x=10 y=10 points=0,24;12,0;24,24 fill=#C9A04A noinput span=1..1")
# Pressed: the shell sinks, lit, its sign pressed in with it.
w("  frame 2")
w("    shape _ ellipse x=0 y=0 w=44 h=44 fill=#7FD8F0 shade=#3C8CA8 line=#FFF4D8 linewidth=3 noinput")
w("    shape _ poly x=12 y=13 points=0,20;10,0;20,20 fill=#1E3A5A noinput")
level_art.lock_button(w)
# Each panel's progress: a pip per press of its answer, lit as the right presses go in, so a press
# is seen to count long after its button has come up again.
PIPS = {}
for n, t in SPEC.taps().items():
    presses = level_art.press_count(t["answer"])
    PIPS[n] = (f"Progress{presses}", level_art.press_pips_width(presses))
    if sum(sym == PIPS[n][0] for sym, _ in PIPS.values()) == 1:
        level_art.press_pips(w, PIPS[n][0], presses, t["progressStep"])
level_art.time_panel(w)
# Both challenge close-ups call their offer's caption achive1 (zoom66 timed, zoom61 moves).
OFFERS = SPEC.offers()
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own=OFFERS)
for sym, icon in (("GemSocket", "StIconGem"), ("SymbolSocket", "StIconSymbol"), ("HornSocket", "StIconHorn"),
                  ("WheelSocket", "StIconWheel")):
    w(f"symbol {sym} autoplay=no")
    w(f"  place _ {icon} x=0 y=0 noinput")

# The objects the scenes' hot-spots are, each at most 160 x 76 (a cell of the scene's grid).
STONE = "fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3"
CUT = "fill=#2E2820 shade=#4A4136 noinput"
SPOTS = {"Lock chest": "StChest", "Shell buttons": "SpotShells", "Cracked stone": "SpotCracked",
         "Wheel hole": "SpotWheelHole", "Blank slab": "SpotSlab", "Dusty slab": "SpotDustySlab",
         "Symbol slot": "SpotSymbolSlot", "Coin slot": "SpotCoinSlot", "Three slots": "SpotThreeSlots",
         "Sealed niche": "SpotNiche", "Shell box": "SpotShellBox", "Sand heap": "SpotSand",
         "Carving": "SpotCarving", "Mural": "SpotMural", "Old net": "SpotNet"}
# The shells sit low on the slab: a room holding two of them signs each in the band above its shells.
w(f"symbol SpotShells autoplay=no shape=rect w=150 h=70 radius=8 {STONE}")
for i in range(4):
    w(f"  shape _ ellipse x={13 + 33 * i} y=36 w=26 h=26 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=1 noinput")
    w(f"  shape _ poly x={19 + 33 * i} y=42 points=0,14;7,0;14,14 fill=#C9A04A noinput")
level_art.ROOM_FACE["SpotShells"] = (0.5, 0.24)
w(f"symbol SpotCracked autoplay=no shape=rect w=130 h=70 radius=4 fill=#A0947F shade=#5A5044 line=#3A332A linewidth=2")
w("  shape _ poly x=40 y=0 points=10,0;16,0;8,24;24,40;14,70;8,70;16,42;0,26 fill=#2E2820 noinput")
w(f"symbol SpotWheelHole autoplay=no shape=rect w=130 h=70 radius=8 {STONE}")
w(f"  shape _ ellipse x=43 y=13 w=44 h=44 {CUT}")
w("  shape _ rect x=59 y=29 w=12 h=12 fill=#141821 noinput")
w("symbol SpotSlab autoplay=no shape=rect w=120 h=70 radius=4 fill=#A0947F shade=#8C8170 line=#3A332A linewidth=2")
w("symbol SpotDustySlab autoplay=no shape=rect w=120 h=70 radius=4 fill=#A0947F shade=#8C8170 line=#3A332A "
  "linewidth=2")
for x, y, d in ((14, 10, 30), (56, 24, 40), (24, 40, 22), (88, 8, 20)):
    w(f"  shape _ ellipse x={x} y={y} w={d} h={d * 2 // 3} fill=#9C7F55 opacity=0.8 noinput")
w(f"symbol SpotSymbolSlot autoplay=no shape=rect w=120 h=70 radius=8 {STONE}")
w(f"  shape _ rect x=42 y=17 w=36 h=36 radius=3 {CUT}")
w(f"symbol SpotCoinSlot autoplay=no shape=rect w=120 h=70 radius=8 {STONE}")
w("  shape _ ellipse x=40 y=15 w=40 h=40 fill=#2E2820 line=#D8AE48 linewidth=2 noinput")
w(f"symbol SpotThreeSlots autoplay=no shape=rect w=150 h=70 radius=8 {STONE}")
for i in range(3):
    w(f"  shape _ ellipse x={20 + 40 * i} y=17 w=34 h=34 {CUT}")
w("symbol SpotNiche autoplay=no shape=poly points=0,76;0,26;10,8;40,0;70,8;80,26;80,76 fill=#8C8170")
w("  shape _ poly x=0 y=0 points=7,72;7,28;15,14;40,6;65,14;73,28;73,72 fill=#2E2820 shade=#4A4136 noinput")
w(f"  shape _ ellipse x=22 y=26 w=36 h=36 {SEA} noinput")
# The gates' copies on their scenes: a press area over the niche is the way in; the niche stays, its
# seal opening with the reward.
for n in GATES:
    w(f"symbol Puz{n}Copy frames=10 autoplay=no")
    w("  place _ SpotNiche x=0 y=0 noinput")
    w(f"  button zoom{n} x=0 y=0 w=80 h=76 fillalpha=0.01 label=\"\"")
    for f in range(2, 11):
        d = 4 * f - 4
        w(f"  shape _ ellipse x={40 - d // 2} y={44 - d // 2} w={d} h={d} fill=#141821 line=#D8AE48 linewidth=2 "
          f"noinput on={f}")
w("symbol SpotShellBox autoplay=no shape=rect w=100 h=60 radius=6 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2")
w("  shape _ rect x=0 y=18 w=100 h=4 fill=#4A2E18 noinput")
w("  shape _ ellipse x=36 y=4 w=28 h=22 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=1 noinput")
w("  shape _ poly x=43 y=8 points=0,14;7,0;14,14 fill=#C9A04A noinput")
w("symbol SpotSand autoplay=no shape=poly points=0,60;18,30;52,8;92,26;120,60 fill=#9C7F55 shade=#6B4A28")
for x, y in ((40, 30), (62, 22), (78, 40), (30, 46), (96, 48)):
    w(f"  shape _ ellipse x={x} y={y} w=6 h=4 fill=#6B4A28 noinput")
w(f"symbol SpotCarving autoplay=no shape=rect w=130 h=70 radius=8 {STONE}")
w("  shape _ poly x=16 y=18 points=0,34;17,0;34,34 fill=#4A4136 noinput")
w("  shape _ ellipse x=56 y=18 w=34 h=34 fill=#4A4136 line=#3A332A linewidth=2 noinput")
w("  shape _ ellipse x=65 y=27 w=16 h=16 fill=#8C8170 noinput")
w("  shape _ rect x=100 y=18 w=6 h=34 fill=#4A4136 noinput")
w("  shape _ rect x=110 y=18 w=6 h=34 fill=#4A4136 noinput")
w("symbol SpotMural autoplay=no shape=rect w=140 h=70 radius=6 fill=#C9B990 shade=#9C7F55 line=#3A332A linewidth=2")
w("  shape _ poly x=0 y=40 points=4,26;4,14;30,0;60,14;90,0;120,14;136,6;136,26 fill=#3C64B4 noinput")
w("  shape _ ellipse x=50 y=22 w=34 h=16 fill=#B23A3A noinput")
w("  shape _ poly x=82 y=22 points=0,8;12,0;12,16 fill=#B23A3A noinput")
w("  shape _ ellipse x=106 y=6 w=22 h=22 fill=#F2A33A noinput")
w("symbol SpotNet autoplay=no shape=rect w=120 h=70 radius=4 fill=#2E2820 alpha=0.5")
for i in range(6):
    w(f"  shape _ rect x={6 + 21 * i} y=2 w=3 h=66 rot=6 fill=#9C7F55 noinput")
for i in range(4):
    w(f"  shape _ rect x=2 y={6 + 18 * i} w=116 h=3 fill=#9C7F55 noinput")
# A lock box stands as a chest or, where the room has chests already, as a coffer.
level_art.spot_symbols(w, ["SpotCoffer"])
SPOT_SIZE = {"StChest": (120, 84), "SpotCoffer": (90, 62), "SpotShells": (150, 70), "SpotCracked": (130, 70), "SpotWheelHole": (130, 70),
             "SpotSlab": (120, 70), "SpotDustySlab": (120, 70), "SpotSymbolSlot": (120, 70),
             "SpotCoinSlot": (120, 70), "SpotThreeSlots": (150, 70), "SpotNiche": (80, 76),
             "SpotShellBox": (100, 60), "SpotSand": (120, 60), "SpotCarving": (130, 70), "SpotMural": (140, 70),
             "SpotNet": (120, 70)}
# A skippable board in small: the way into it from its gate.
w(f"symbol MiniBoard autoplay=no shape=rect w=100 h=80 {PANEL}")
for i in range(6):
    w(f"  shape _ ellipse x={14 + 26 * (i % 3)} y={16 + 26 * (i // 3)} w=20 h=20 fill={['#D8AE48', '#B23A3A', '#3C64B4', '#2E9C74', '#7FD8F0', '#E9DCB5'][i]} "
      "noinput")
w()


def rewards(items, on):
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={120 + 56 * i - 28 * (len(items) - 1)} y=130 on={on}")


def puzzle(n, frames, labels, body, head=None):
    lab = f" labels={labels}" if labels else ""
    w(f"symbol Puz{n} frames={frames}{lab} autoplay=no shape=rect w=300 h=220 {head or PANEL}")
    body()
    w()


def opened_clue(n, y, x=100, tw=100):
    """The code that clip n shows once open, on its last frame."""
    if n in OPENED:
        w(f"  text clue x={x} y={y} w={tw} h=30 size=16 bold align=center colour=#F4E6C0 noinput on=10 "
          f"\"{OPENED[n][1]}\"")


def closed_lid(frames, what="fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=2"):
    w(f"  shape lid rect x=80 y=50 w=140 h=120 radius=8 {what} noinput span=1..{frames - 1}")
    w(f"  shape _ rect x=90 y=60 w=120 h=110 radius=6 fill=#2E2820 noinput on={frames}")


for n, answer in LOCKS.items():
    k = len(answer)
    def body(n=n, k=k):
        x0 = 150 - (k * 36) // 2
        w(f"  place q1..q{k} Wheel x={x0} y=50 dx=36 span=1..1")
        level_art.opened(w)
        rewards(REWARDS.get(n, []), 10)
        opened_clue(n, 130)
    puzzle(n, 10, "a1:2", body)
for n, (k, answer) in TAPS.items():
    def body(n=n, k=k):
        x0 = 150 - (k * 48) // 2
        w(f"  place q1..q{k} Shell x={x0} y=70 dx=48 span=1..1")
        for i in range(k):
            w(f"  text _ x={x0 + 48 * i} y=120 w=44 h=20 size=12 bold align=center colour=#F4E6C0 noinput "
              f"span=1..1 \"{i + 1}\"")
        level_art.opened(w)
        rewards(REWARDS.get(n, []), 10)
    puzzle(n, 10, "", body)
for n, item in DROPS.items():
    def body(n=n, item=item):
        w("  shape slot rect x=110 y=70 w=80 h=60 radius=6 fill=#2E2820 noinput")
        # What was put in lies there used: its picture alone, without the glow of an item to take.
        w(f"  place _ {ICON[CAP[item]]} x=130 y=32 noinput span=2..10")
        rewards(REWARDS.get(n, []), 10)
        opened_clue(n, 85, 110, 80)
    puzzle(n, 10, "a1:1,a2:10", body)
for n, k in SOCKETS.items():
    def body(n=n, k=k):
        x0 = 150 - (k * 46) // 2
        for i in range(k):
            w(f"  shape _ ellipse x={x0 + 46 * i} y=60 w=40 h=40 fill=#2E2820 noinput")
        # Any of the set's items goes into the first free hole: the holes say so by their numbers.
        if level_art.first_free(SPEC.sockets()[n]):
            level_art.hole_numbers(w, k, x0, 60, 46, size=40)
        w(f"  place i1..i{k} SymbolSocket x={x0} y=60 dx=46")
        w("  shape glow rect x=60 y=120 w=180 h=70 radius=6 fill=#2E9C74 opacity=0.4 noinput span=6..10")
        rewards(REWARDS.get(n, []), 10)
    puzzle(n, 10, "", body)
for n, target in GATES.items():
    def body(n=n, target=target):
        closed_lid(10, SEA)
        # The way into the puzzle is the board itself, set into the seal.
        w(f"  place zoom{target} MiniBoard x=100 y=70 span=1..1")
        rewards(REWARDS.get(n, []), 10)
    puzzle(n, 10, "", body)
for n in CLICKS:
    def body(n=n):
        closed_lid(10)
        rewards(REWARDS.get(n, []), 10)
        opened_clue(n, 90)
    puzzle(n, 10, "a1:2", body)
# The diamond plate: eight sockets; frame 2 tests puzzle 62; the reward plays after it.
def plate(copy=False):
    dx = 34 if not copy else 17
    # The eight hollows the gems go into, so the plate reads as a diamond plate while they are out.
    x0, y0, d = (18, 90, 40) if not copy else (4, 30, 16)
    for i, hole in enumerate(SPEC.sockets()[11]["sockets"]):
        w(f"  shape _ ellipse x={x0 + dx * i} y={y0} w={d} h={d} fill=#2B2116 line=#D8AE48 linewidth=1 noinput")
        if not copy and hole["items"][0] in MARKS:
            MARKS[hole["items"][0]](w, x0 + dx * i + 10, y0 + 10, 20, "  ", hollow=True)
    w(f"  place i1..i8 GemSocket x={18 if not copy else 4} y={90 if not copy else 30} dx={dx}"
      f"{' sx=0.4 sy=0.4 noinput' if copy else ''}")
w(f"symbol Puz11 frames=10 labels=s1:1,s2:2 autoplay=no shape=rect w=300 h=220 {PANEL}")
plate()
w("  shape glow rect x=60 y=150 w=180 h=50 radius=6 fill=#2E9C74 opacity=0.4 noinput span=3..10")
w("symbol Puz11Copy frames=10 labels=s1:1,s2:2 autoplay=no shape=rect w=150 h=76 radius=8 fill=#8C8170 shade=#6B6152 "
  "line=#3A332A linewidth=2")
plate(True)
w()

# Skippable boards: frame 1 the board, frame 2 solved.
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A"]
def piece(sym, frames, empty=None):
    w(f"symbol {sym} frames={frames} autoplay=no shape=ellipse w=36 h=36 fill=#4A4136 line=#2E2820 linewidth=1")
    for f in range(1, frames + 1):
        if f == empty:
            continue
        w(f"  frame {f}")
        w(f"    shape _ ellipse x=4 y=4 w=28 h=28 fill={COLOURS[f - 1]} line=#2B2116 linewidth=1 noinput")
piece("Piece4", 4)
piece("Piece6", 6, 6)
piece("Piece8", 8)
piece("Piece8e", 8, 8)
def turn_sign(x, y):
    """A carved turning arrow (16 x 16) on a knob."""
    w(f"  shape _ ellipse x={x} y={y} w=16 h=16 fill=#FFF4D8 alpha=0 line=#FFF4D8 linewidth=2 noinput span=1..1")
    w(f"  shape _ poly x={x + 10} y={y - 3} points=0,0;8,5;0,10 fill=#FFF4D8 noinput span=1..1")


ARROWS = {"Right": "0,0;16,8;0,16", "Left": "16,0;0,8;16,16", "Up": "0,16;8,0;16,16", "Down": "0,0;16,0;8,16"}


def solved_seal():
    """A solved board shows a jade seal with a check mark over it, in no language."""
    w("  shape done ellipse x=130 y=90 w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w("  shape _ poly x=142 y=104 points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


def board(n, cells, piece_sym, knobs=(), links=None):
    w(f"symbol Puz{n} frames=2 autoplay=no shape=rect w=320 h=240 {PANEL}")
    if links:
        # A board whose pieces slide only along links of their own draws each as a groove under them.
        level_art.board_links(w, [(x + 18, y + 18) for x, y in cells], links, extra=" span=1..1")
    for i, (x, y) in enumerate(cells):
        w(f"  place q{i + 1} {piece_sym} x={x} y={y} span=1..1")
    for i, (x, y) in enumerate(knobs):
        w(f"  button n{i + 1} x={x} y={y} w=40 h=30 {BTN} label=\"\" span=1..1")
        turn_sign(x + 12, y + 7)
    solved_seal()
PLACES = {s["view"]: s["board"]["places"] for s in SPEC["skippable"] if s["board"]}
# Puzzle 61's six cells laid so that every link is a short groove and none runs under a third cell:
# the top cell joins the two beside it, which join the row below.
CELLS61 = [(142, 24), (62, 96), (222, 96), (62, 170), (142, 170), (222, 170)]
LINKS61 = SPEC.board(61)["links"]
assert not level_art.links_under([(x + 18, y + 18) for x, y in CELLS61], LINKS61, 30)
board(61, CELLS61[:PLACES["zoom61"]], "Piece6", links=LINKS61)
board(62, [(60, 40), (160, 40), (260, 40), (110, 100), (210, 100), (60, 160), (160, 160), (260, 160)][:8],
      "Piece8", [(10, 80), (270, 80), (10, 180), (270, 205)])
# Puzzle 63: three columns 85.1 px apart; the selector s1 with q7 and q8 starts at the first.
w(f"symbol Selector autoplay=no shape=rect w=44 h=80 radius=8 fill=#D8AE48 alpha=0.35 line=#F0D080 linewidth=2")
w("  shape hit1 rect x=14 y=30 w=16 h=20 fill=#F0D080 alpha=0.5 noinput")
w(f"symbol Puz63 frames=2 autoplay=no shape=rect w=320 h=240 {PANEL}")
COL63 = [20, 105.1, 190.2]
for i, (row, k) in enumerate([(0, 1), (1, 4), (4, 9), (5, 12)]):
    for c in range(3):
        w(f"  place q{k + c} Piece4 x={COL63[c]} y={6 + 38 * row} span=1..1")
w("  place s1 Selector x=16 y=80 noinput overlaps span=1..1")
w("  place q7 Piece4 x=20 y=82 overlaps span=1..1")
w("  place q8 Piece4 x=20 y=120 overlaps span=1..1")
# The turn buttons show what they turn: of the selected column's six cells, the top four (the two
# above the selector and its own two) or the bottom four, each moved one cell the arrow's way.
for i, (label, y, h) in enumerate((("Right", 16, 34), ("Left", 60, 34), ("Up", 104, 56), ("Down", 170, 56))):
    w(f"  button n{i + 1} x=250 y={y} w=60 h={h} {BTN} label=\"\" span=1..1")
    if h == 34:
        w(f"  shape _ poly x=272 y={y + 9} points={ARROWS[label]} fill=#FFF4D8 noinput span=1..1")
        continue
    level_art.group_map(w, 258, y + 6, 6, 1, range(1, 5) if label == "Up" else range(3, 7), cell=6, gap=1,
                        suffix=" span=1..1")
    w(f"  shape _ poly x=280 y={y + 20} points={ARROWS[label]} fill=#FFF4D8 noinput span=1..1")
solved_seal()
board(64, [(20 + 44 * (i % 4) + 140 * (i // 8), 30 + 44 * ((i // 4) % 2) + 100 * 0) for i in range(8)] +
      [(20 + 44 * (i % 4) + 140 * 0, 130 + 44 * ((i // 4) % 2)) for i in range(8)], "Piece4",
      [(200, 20), (200, 60), (200, 100), (200, 140), (250, 20), (250, 60), (250, 100), (250, 140)])
board(65, [(50 + 80 * (i % 3), 30 + 66 * (i // 3)) for i in range(PLACES["zoom65"])], "Piece8e")
board(66, [(30 + 44 * (i % 4), 30 + 50 * (i // 4)) for i in range(PLACES["zoom66"])], "Piece4",
      [(220, 20), (220, 60), (220, 100), (220, 140), (270, 80)])
w()

# Item views: each shows the item it examines on its folded paper.
EXAMINED = level_art.examined_items(SPEC)


def clue_view(sym, frames, text, labels="a1:2", extra=None):
    w(f"symbol {sym} frames={frames} labels={labels} autoplay=no shape=rect w=300 h=200 radius=12 "
      "fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
    w(f"  shape fold rect x=0 y=0 w=300 h=200 radius=12 fill=#9C7F55 noinput span=1..{frames - 1}")
    level_art.folded_item(w, EXAMINED.get(int(sym[4:]) if sym[4:].isdigit() else None), (300, 200), frames)
    if text in CLUE_WORDS:  # a saying, from the caption table; a code stays as written
        w(f"  place clue ClueWord x=20 y=70 noinput on={frames}")
    else:
        w(f"  text clue x=20 y=70 w=260 h=60 size=16 bold align=center colour=#2B2116 noinput on={frames} \"{text}\"")
    if extra:
        extra()
# The sayings the clues show, in every language (English first).
CLUE_WORDS = {
    "The columns turn": ["The columns turn", "الأعمدة تدور", "Søjlerne drejer", "Les colonnes tournent",
                         "Die Säulen drehen sich", "Οι κολόνες γυρίζουν", "Le colonne girano", "柱が回る", "기둥이 돈다",
                         "Tiang-tiang berputar", "Kolumny się obracają", "As colunas giram", "Колонны вращаются",
                         "Las columnas giran", "Pelarna vrider sig", "Sütunlar döner", "Các cột xoay"],
    "Four rings, four colours": ["Four rings, four colours", "أربع حلقات، أربعة ألوان", "Fire ringe, fire farver",
                                 "Quatre anneaux, quatre couleurs", "Vier Ringe, vier Farben",
                                 "Τέσσερα δαχτυλίδια, τέσσερα χρώματα", "Quattro anelli, quattro colori",
                                 "四つの輪、四つの色", "네 개의 고리, 네 가지 색", "Empat cincin, empat warna",
                                 "Cztery pierścienie, cztery kolory", "Quatro anéis, quatro cores",
                                 "Четыре кольца, четыре цвета", "Cuatro anillos, cuatro colores",
                                 "Fyra ringar, fyra färger", "Dört halka, dört renk", "Bốn vòng, bốn màu"],
    "Two holes": ["Two holes", "ثقبان", "To huller", "Deux trous", "Zwei Löcher", "Δύο τρύπες", "Due buchi", "二つの穴",
                  "두 개의 구멍", "Dua lubang", "Dwie dziury", "Dois buracos", "Две дыры", "Dos agujeros", "Två hål",
                  "İki delik", "Hai lỗ"],
}
level_art.word_symbol(w, "ClueWord", 260, 60, level_art.ON_PAPER)
for name, (k, text) in OPEN_CLUES.items():
    clue_view(f"Clue{k}", 10, text)
w("symbol Plate autoplay=no shape=rect w=300 h=120 radius=12 fill=#8C8170 shade=#6B6152 line=#2E2820 linewidth=2")
w("symbol StickView frames=10 labels=a1:1 autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 "
  "line=#9C7F55 linewidth=2")
w("  shape stick rect x=40 y=90 w=220 h=20 radius=6 fill=#7A4C28 shade=#4A2E18 noinput span=1..9")
# Split by the iron: the halves lie apart and the hammer that was inside shows.
w("  shape _ rect x=30 y=70 w=110 h=20 radius=6 rot=-8 fill=#7A4C28 shade=#4A2E18 noinput on=10")
w("  shape _ rect x=160 y=70 w=110 h=20 radius=6 rot=8 fill=#7A4C28 shade=#4A2E18 noinput on=10")
w("  place obj9 Item frame=9 stop x=127 y=120 on=10")
w()

# The sling-shot trap.
# What sits on pots 3 and 4 until the pot after each is broken: a scorpion on 3, a snake on 4 (the
# creatures the two in-order breaks chase off), drawn as creatures, not as marks to aim at.
w("symbol PotMark3 autoplay=no")
w("  shape _ ellipse x=2 y=6 w=14 h=9 fill=#5A3A1A line=#2B1A0A linewidth=1 noinput")
w("  shape _ poly x=14 y=0 points=0,10;4,2;9,0;8,4;5,5;3,11 fill=#5A3A1A noinput")
w("  shape _ poly x=0 y=10 points=2,0;0,6;4,4 fill=#5A3A1A noinput")
w("symbol PotMark4 autoplay=no")
w("  shape _ poly x=0 y=4 points=0,6;4,0;8,6;12,0;16,6;18,4;16,10;12,4;8,10;4,4;0,10 fill=#3F7A3A "
  "line=#1E3A1A linewidth=1 noinput")
w("  shape _ ellipse x=15 y=1 w=6 h=6 fill=#3F7A3A noinput")
for k in range(1, 6):
    w(f"symbol PotCore{k} frames=8 autoplay=no")
    w("  shape _ poly x=0 y=0 points=10,0;40,0;50,20;44,60;6,60;0,20 fill=#9C7F55 shade=#6B4A28 noinput span=1..1")
    for f in range(2, 8):
        w(f"  shape _ poly x={f} y={4 * f} points=10,0;40,0;50,20;44,{60 - 6 * f};6,{60 - 6 * f};0,20 "
          f"fill=#9C7F55 shade=#6B4A28 noinput span={f}..{f}")
    w("  shape _ poly x=0 y=44 points=0,16;12,0;26,10;40,2;50,16 fill=#6B4A28 noinput on=8")
    if k in (3, 4):
        w(f"  place mc PotMark{k} x=15 y=2 noinput")
    w(f"symbol PotStand{k} autoplay=no")
    w(f"  place pot PotCore{k} x=0 y=0")
    frames = 2 if k == 3 else 1
    w(f"symbol Pot{k} frames={frames} autoplay=no shape=rect w=60 h=70 radius=6 fill=#4A4136 alpha=0.4")
    w(f"  place st PotStand{k} x=5 y=5")
    w(f"  text _ x=0 y=50 w=60 h=18 size=10 bold align=center colour=#F4E6C0 noinput \"{k}\"")
w("symbol SlingStone frames=3 autoplay=no shape=ellipse w=34 h=28 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=1")
w("  frame 2")
w("    shape _ ellipse x=4 y=4 w=26 h=20 fill=#4A4136 noinput")
w("  frame 3")
w("    shape _ ellipse x=4 y=4 w=26 h=20 fill=#2E9C74 noinput")
AIM_X = {1: -150, 2: -75, 3: 0, 4: 75, 5: 150}
w("symbol Sling frames=70 labels=s1:1,s2:10,s3:20,s4:30,s5:40,s6:50,s7:60 autoplay=no")
w("  shape _ poly x=0 y=0 points=0,0;30,60;60,0;52,0;30,44;8,0 fill=#7A4C28 shade=#4A2E18 noinput")
w("  shape pouch ellipse x=20 y=40 w=20 h=14 fill=#4A2E18 noinput span=1..59")
w("  shape pouch ellipse x=18 y=36 w=24 h=18 fill=#8C8170 noinput span=60..70")
for lab, pot in (("s4", 1), ("s2", 2), ("s5", 3), ("s3", 4), ("s6", 5)):
    start = {"s2": 10, "s3": 20, "s4": 30, "s5": 40, "s6": 50}[lab]
    w(f"  shape aim rect x={30 + AIM_X[pot] // 5} y=-40 w=6 h=40 fill=#F2A33A noinput span={start}..{start + 9}")
# Where the sling-shot is set up: a forked post on a stone.
w("symbol SlingHit autoplay=no shape=rect w=80 h=60 radius=8 fill=#2E2820 alpha=0.6 line=#C9A04A linewidth=1")
w("  shape _ rect x=16 y=46 w=48 h=10 radius=3 fill=#8C8170 shade=#4A4136 noinput")
w("  shape _ poly x=26 y=6 points=0,0;6,0;14,18;22,0;28,0;17,26;17,40;11,40;11,26 fill=#7A4C28 shade=#4A2E18 "
  "noinput")


# A temple door, 80 x 76: a wooden leaf under a stone arch; the last frame shows the dark way
# through, which is the button to the next scene.
ARCH = "0,76;0,22;12,6;40,0;68,6;80,22;80,76"
DOOR_HEAD = f"shape=poly points={ARCH} fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=2"


def door(to, frames):
    on = f"span=1..{frames - 1}"
    w(f"  shape leaf poly x=0 y=0 points=8,76;8,26;18,12;40,7;62,12;72,26;72,76 fill=#7A4C28 shade=#4A2E18 "
      f"noinput {on}")
    for x in (26, 40, 54):
        w(f"  shape _ rect x={x} y=12 w=2 h=64 fill=#4A2E18 noinput {on}")
    for y in (28, 62):
        w(f"  shape _ rect x=8 y={y} w=64 h=5 fill=#3A3A3A noinput {on}")
    w(f"  shape _ ellipse x=54 y=40 w=12 h=12 fill=#D8AE48 alpha=0 line=#D8AE48 linewidth=3 noinput {on}")
    w(f"  button {to} x=8 y=26 w=64 h=50 radius=2 fill=#141821 label=\"\" on={frames}")
    w(f"  shape _ poly x=0 y=0 points=8,27;18,12;40,7;62,12;72,27 fill=#141821 noinput on={frames}")


w("symbol Spike frames=16 autoplay=no")
w("  shape _ poly x=0 y=30 points=0,20;8,0;16,20 fill=#8C8170 shade=#4A4136 noinput")
w("    key 5 y=0")
w("    key 12 y=30")
w(f"symbol Door12 frames=12 labels=a1:1 autoplay=no {DOOR_HEAD}")
door("main4", 12)
# The trap's goal, over its pots: all five broken, 4 before 1, 3 before 2, and 5 last.
def rule_pot(x, y, k, suffix=""):
    """A small numbered pot, 22 x 26, as the trap's rules and its failure panel draw them."""
    w(f"  shape _ poly x={x} y={y} points=6,0;16,0;22,8;19,26;3,26;0,8 fill=#9C7F55 shade=#6B4A28 noinput{suffix}")
    w(f"  text _ x={x} y={y + 4} w=22 h=18 size=13 bold align=center colour=#2B2116 noinput{suffix} \"{k}\"")


def rule_arrow(x, y, suffix=""):
    """An arrow, 24 x 18 from (x, y + 4), from one pot to the one broken after it."""
    w(f"  shape _ poly x={x} y={y + 4} points=0,6;14,6;14,0;24,9;14,18;14,12;0,12 fill=#F4E6C0 noinput{suffix}")


w("symbol PotRules autoplay=no shape=rect w=344 h=40 radius=8 fill=#2B2116 alpha=0.85 line=#C9A04A linewidth=2")
x = 10
for first, then in ((4, 1), (3, 2)):
    rule_pot(x, 7, first)
    rule_arrow(x + 26, 7)
    rule_pot(x + 54, 7, then)
    x += 96
w(f"  shape _ rect x={x - 10} y=8 w=2 h=24 fill=#C9A04A noinput")
# The other four, broken, before 5.
for k in range(4):
    w(f"  shape _ poly x={x + 13 * k} y=21 points=0,12;3,2;6,8;9,0;12,12 fill=#9C7F55 shade=#6B4A28 noinput")
rule_arrow(x + 54, 7)
rule_pot(x + 82, 7, 5)
w(f"  shape _ poly x={x + 110} y=10 points=0,11;6,5;11,11;22,0;26,4;11,20 fill=#3FC08E noinput")
w("symbol SlingTrap autoplay=no")
w("  place rules PotRules x=20 y=12 noinput")
w("  shape floor rect x=0 y=150 w=560 h=10 fill=#4A4136 noinput")
for k in range(1, 6):
    w(f"  place p{k} Pot{k} x={30 + 90 * (k - 1)} y=70")
    w(f"  place k{k} SlingStone x={40 + 60 * (k - 1)} y=320")
for k in range(1, 4):
    w(f"  place spk{k} Spike x={60 + 160 * (k - 1)} y=170 noinput")
w("  place sling Sling x=250 y=230")
w("  place hit SlingHit x=330 y=230")
w("  place door2 Door12 x=420 y=300")
level_art.life_panel(w, "LifePanel", "trapouttxt", "btn", caption=(180, 30), wide=280, high=170)
level_art.life_panel(w, "LifePanel2", "trapouttxt", "btn", caption=(180, 30), wide=280, high=210, frames=2)
# The order the failed throw broke, drawn: the pot to break first, an arrow, the pot after it.
def pot_order(first, then, frame):
    rule_pot(104, 110, first, f" on={frame}")
    rule_arrow(130, 110, f" on={frame}")
    rule_pot(160, 110, then, f" on={frame}")
pot_order(4, 1, 1)
pot_order(3, 2, 2)
for sym in ("SlingMsg", "EarlyMsg"):
    w(f"symbol {sym} autoplay=no shape=rect w=320 h=60 radius=10 fill=#3A2E22 line=#C9A04A linewidth=2")
    w("  place txt Message x=10 y=8")
# What a broken pot frees, said while the creature leaves its pot (the trap hides the panel itself).
for sym in ("SnakeMsg", "ScorpMsg"):
    w(f"symbol {sym} autoplay=no shape=rect w=320 h=96 radius=10 fill=#3A2E22 line=#C9A04A linewidth=2")
    w("  place txt Message x=10 y=8")
    w("  place btn SmallLang x=115 y=58")
w()

# The beach trap.
STANDS = {1: 1, 2: 5, 3: 11, 4: 23, 5: 28, 6: 40, 7: 44, 8: 57}
STAND_X = {k: 20 + 70 * (k - 1) for k in STANDS}
labels = ",".join([f"s{k}:{f}" for k, f in STANDS.items()] + [f"p{k}:{STANDS[k] + 1}" for k in range(1, 8)])
w("symbol HeroBody autoplay=no shape=rect w=26 h=50 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=3 y=-20 w=20 h=20 fill=#E9DCB5 noinput")
w(f"symbol Hero frames=57 labels={labels} autoplay=no")
w(f"  place hit HeroBody x={STAND_X[1]} y=200 noinput")
for k in range(1, 8):
    a, b = STANDS[k] + 1, STANDS[k + 1]
    mid = (a + b) // 2
    w(f"    key {a} x={STAND_X[k]} y=200")
    w(f"    key {mid} x={(STAND_X[k] + STAND_X[k + 1]) // 2} y=140")
    w(f"    key {b} x={STAND_X[k + 1]} y=200")
w("symbol FishBody autoplay=no shape=ellipse w=40 h=22 fill=#D8AE48 shade=#9A6A2C")
w("symbol Leap frames=14 autoplay=no")
w("  place _ FishBody x=0 y=90 noinput")
w("    key 2 y=0")
w("    key 5 y=0")
w("    key 6 y=90")
w("symbol Fish autoplay=no")
w("  place fsh Leap x=0 y=0")
w("symbol Rock autoplay=no shape=ellipse w=50 h=24 fill=#8C8170 shade=#4A4136")
w("symbol BeachTrap autoplay=no")
w(f"  shape sea rect x=0 y=230 w=580 h=150 {SEA} noinput")
for k in range(1, 9):
    w(f"  place _ Rock x={STAND_X[k] - 12} y=246 noinput")
for k, x in ((1, 195), (2, 335), (3, 470)):
    w(f"  place fish{k} Fish x={x} y=180 noinput")
w("  place hero Hero x=0 y=0")
# Both buttons take the hero on to the next rock: btn2 a step over plain water, btn1 a leap over a
# fish's gap. Each face draws its jump, rock to rock, over what lies between.
w(f"  button btn1 x=40 y=400 w=100 h=44 {BTN} label=\"\"")
w(f"  button btn2 x=160 y=400 w=100 h=44 {BTN} label=\"\"")
for bx, fish in ((40, True), (160, False)):
    for rx in (bx + 10, bx + 66):
        w(f"  shape _ ellipse x={rx} y=428 w=24 h=10 fill=#8C8170 shade=#4A4136 noinput")
    w(f"  shape _ rect x={bx + 36} y=430 w=28 h=8 fill=#7FD8F0 noinput")
    if fish:
        w(f"  shape _ ellipse x={bx + 40} y=424 w=20 h=11 fill=#D8AE48 line=#2B2116 linewidth=1 noinput")
    top = 404 if fish else 414
    w(f"  shape _ poly x={bx + 20} y={top} points=0,{428 - top};8,{(428 - top) // 3};30,0;52,{(428 - top) // 3};"
      f"56,{(428 - top) // 3 - 4};62,{(428 - top) // 2};48,{(428 - top) // 3 + 4};52,{(428 - top) // 3 + 1};30,4;"
      f"10,{(428 - top) // 3 + 3};4,{428 - top} fill=#FFF4D8 noinput")
# A fish's gap is the one with a fish below it: a gold ring on the water there says which gaps the
# leap is for.
for x in (195, 335, 470):
    w(f"  shape _ ellipse x={x - 6} y=252 w=52 h=16 fill=#3C64B4 alpha=0 line=#D8AE48 linewidth=3 noinput")
w("symbol BeachDoor frames=2 autoplay=no shape=rect w=70 h=110 radius=6 fill=#7A4C28 shade=#4A2E18")
w("  frame 2")
w("    shape _ rect x=6 y=6 w=58 h=98 radius=4 fill=#141821 noinput")
w()

# The ending.
for k in range(1, 20):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
level_art.voice_clip(w, "voice12")
w("symbol Story frames=3200 labels=a1:2,a2:3200 autoplay=no shape=rect w=560 h=340 radius=12 "
  "fill=#141821 line=#7FD8F0 linewidth=2")
w("  shape sun ellipse x=230 y=40 w=100 h=100 fill=#F2A33A noinput")
w("    key 2 y=200")
w("    key 1000 y=120")
w("    key 3000 y=40")
w(f"  shape sea rect x=0 y=230 w=560 h=110 radius=12 {SEA} noinput")
w("  place mc VoiceClip x=0 y=0")
# One subtitle clip per stretch of the story, each from its cue to the next.
CUES = [3, 286, 320, 360, 706, 899, 1142, 1169, 1201, 1324, 1493, 1751, 1890, 2081, 2311, 2500, 2741, 3074, 3154]
for k, a, b in level_art.cue_spans(CUES, 3200):
    w(f"  place txt Sub{k} x=50 y=280 span={a}..{b}")
w()

# ---- The level timeline.
LAST = "iner11"
# The level's rooms, in its setting.
level_art.room_symbols(w, "sea", "SeaRoom", near=None)
level_art.timeline_head(w, 12, BTN, [("room", "SeaRoom", f"start..{LAST}")], first="promopg")
# The story's opening picture: the temple deep under the waves.
w("    shape sea rect x=150 y=90 w=500 h=300 radius=12 fill=#1E3A5A shade=#10243C noinput")
for i in range(5):
    w(f"    shape _ poly x={160 + 98 * i} y=100 points=0,12;20,0;40,12;60,0;80,12;80,18;60,6;40,18;20,6;0,18 "
      "fill=#7FB8D8 noinput")
w("    shape _ poly x=280 y=200 points=0,40;120,0;240,40 fill=#8C8170 shade=#5A5044 noinput")
for i in range(5):
    w(f"    shape _ rect x={296 + 46 * i} y=240 w=20 h=110 fill=#A0947F shade=#6B6152 noinput")
w("    shape _ rect x=270 y=350 w=260 h=16 fill=#6B6152 shade=#4A4136 noinput")
w("    shape _ rect x=160 y=366 w=480 h=16 radius=6 fill=#9C7F55 shade=#6B4A28 noinput")
for x, y in ((230, 180), (560, 230), (600, 170)):
    w(f"    shape _ ellipse x={x} y={y} w=12 h=12 fill=#7FB8D8 alpha=0.6 noinput")
w("  frame game")


def spot(z, x, y, w_=160, h=76, sx=1, sy=1, extra=""):
    """Close-up zoom<z>'s hot-spot: its object, drawn in the middle of a w_ x h cell at x, y."""
    sym = SPOTS[WHAT[z]]
    sw, sh = SPOT_SIZE[sym]
    # A gate's hot-spot is a child of its clip, which the scene shows.
    name, sym = (f"puz{z}", f"Puz{z}Copy") if z in GATES else (f"zoom{z}", sym)
    x, y = x + (w_ - sw * sx) // 2, y + (h - sh * sy) // 2
    if z in GATES:
        w(f"    place {name} {sym} x={x:g} y={y:g}{f' sx={sx} sy={sy}' if sx != 1 or sy != 1 else ''}{extra}")
    else:
        level_art.room_spot(w, name, sym, (round(x), round(y), sx, sy), extra.strip(), size=(sw, sh))
    if z in LOOSE:
        # What lies on the heap: the item's own picture, which goes once it is taken.
        item = LOOSE[z]
        w(f"    place obj{item} Item frame={item} stop x={x + (sw * sx - 46) // 2:g} y={y + (sh * sy - 46) // 2:g}"
          f"{f' sx={sx} sy={sy}' if sx != 1 or sy != 1 else ''} noinput")


# Where the level's own objects stand in a room; the doors (80 x 76) stand half as large again,
# from the floor towards the ceiling line.
KIND = {"StChest": "stand", "SpotCoffer": "stand", "SpotShells": "hung", "SpotCracked": "hung", "SpotWheelHole": "hung",
        "SpotSlab": "hung", "SpotDustySlab": "hung", "SpotSymbolSlot": "hung", "SpotCoinSlot": "hung",
        "SpotThreeSlots": "hung", "SpotNiche": "hung", "SpotShellBox": "stand", "SpotSand": "front",
        "SpotCarving": "hung", "SpotMural": "hung", "SpotNet": "hung"}
DOOR_K = 1.5


TAPPED = {}   # close-up number -> the object its hot-spot is drawn as on its scene
SIGNED = {}   # hot-spot -> the sign its object bears in its room, which its close-up shows too
# The close-ups' clips the scenes bind that lie over their hot-spots' objects (the gates and
# zoom11's plate are copies of their own): each shows the clip's state there, its sockets filled,
# the item put in, the object open on what it holds, and lets every press through.
COPIED = sorted(z for zs in SPEC.copies().values() for z in zs if z not in GATES and z != 11)


def arrange(s, zooms):
    """A scene as a room: its hot-spots where their objects stand (the gates' copies with the way in,
    zoom11's plate under a bare press area), the door and the horn among them, what lies on a heap
    on it; the objects a room shows more than once each carry a sign of their own."""
    spots = []
    used = {}
    for z in zooms:
        sym = SPOTS.get(WHAT.get(z))
        if sym == "StChest":
            sym = level_art.room_pick(["StChest", "SpotCoffer"], used)
        TAPPED[z] = sym
        if z == 11:
            spots.append(("puz11", "Puz11Copy", (150, 76), "hung"))
        elif z in GATES:
            spots.append((f"puz{z}", f"Puz{z}Copy", SPOT_SIZE[sym], KIND[sym]))
        else:
            spots.append((f"zoom{z}", sym, SPOT_SIZE[sym], KIND[sym]))
    if s in DOORS:
        size = (160, 76) if s == 8 else (80 * DOOR_K, 76 * DOOR_K)
        spots.append((DOORS[s][0], f"Door{s}", size, "tall"))
    if s == 4:
        spots.append(("horn", "Horn", (160, 76), "hung"))
    wide = len(spots) > 10
    at = level_art.room_arrange([(n, size, kind) for n, _, size, kind in spots], columns=6 if wide else 5,
                                front=5 if wide else 4, sides=2 if wide else 1)
    placed = []
    for n, sym, size, kind in spots:
        x, y, k = at[n]
        if n.startswith("zoom"):
            level_art.room_spot(w, n, sym, at[n], size=size, shadow=kind in ("stand", "front", "tall"))
            if level_art.number(n, "zoom") in COPIED:
                level_art.room_place(w, f"puz{n[4:]}", f"Puz{n[4:]}Copy", at[n], "noinput nochildinput")
        else:
            if kind in ("stand", "front", "tall"):
                level_art.room_shadow(w, at[n], size)
            if sym.startswith("Door") and s != 8:
                level_art.room_place(w, n, sym, (x, y, k * DOOR_K))
                continue
            level_art.room_place(w, n, sym, at[n], "noinput" if n == "puz11" else "")
        if n == "puz11":
            # The hot-spot is the plate itself: a bare press area over its copy.
            w(f"    button zoom11 x={x} y={y} w={round(150 * k)} h={round(76 * k)} fillalpha=0.01 label=\"\"")
        z = level_art.number(n, "zoom") or level_art.number(n, "puz")
        if z in LOOSE:
            # What lies on the heap: the item's own picture, which goes once it is taken.
            level_art.spot_items(w, [(f"obj{LOOSE[z]}", LOOSE[z])], x, y, size[0] * k, size[1] * k)
        elif n.startswith("zoom"):
            placed.append((sym, at[n], n))
    SIGNED.update(level_art.room_signs(w, placed, size_of=SPOT_SIZE.get))


# Each scene's door, and where its open frame leads.
DOORS = {2: ("door1", "main3"), 4: ("door3", "main5"), 5: ("door4", "main6"), 7: ("door6", "main8"),
         8: ("door7", "")}
BACK = {2: "bmain1", 4: "main3", 5: "main4", 7: "main6", 8: "main7"}
for s in range(1, 10):
    label = f"main{s}"
    w(f"  frame {label}")
    if s == 9:
        w("    place b_promo Story x=80 y=56")
        w("    place promoskip LangButton x=600 y=420")
        continue
    if s == 3:
        w("    place sling_trap SlingTrap x=0 y=40")
        for i, z in enumerate([24, 25, 26, 27]):
            spot(z, 570, 50 + 70 * i, 150, 60, 0.8, 0.8)
        w("    place obj26 Item frame=26 stop x=620 y=330")
        w("    place panel1 SlingMsg x=20 y=374")   # under the stones, clear of the item-name plate
        # Both lead back to main2: the passage button goes with the message once the sling-shot is
        # found; the way back that stays lies over it and is the one drawn, so one way shows.
        w(f'    button main2 x=600 y=438 w=110 h=36 label="" {BTN}')
        level_art.button(w, "bmain2", 600, 438, 110, 36, "back", "colour=#FFF4D8 size=12 ", BTN)
        # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
        w("    place txt1 LifePanel2 x=124 y=140 overlaps")
        w("    place clkall EarlyMsg x=150 y=200 overlaps")
        w("    place snake SnakeMsg x=150 y=190 overlaps")
        w("    place scorp ScorpMsg x=150 y=190 overlaps")
        continue
    if s == 6:
        w("    place beach_trap BeachTrap x=20 y=30")
        w("    place door5 BeachDoor x=620 y=140 noinput")
        w("    place tskip1 LangButton x=520 y=380")
        level_art.button(w, "main5", 600, 420, 110, 40, "Back", "colour=#FFF4D8 size=12 ", BTN)
        w("    place txt LifePanel x=260 y=120 overlaps")
        continue
    arrange(s, sorted(z for z, sc in SCENE_OF.items() if sc == s and z < 61))
    if s == 1:
        level_art.button(w, "main2", 600, 438, 110, 36, "on", "colour=#FFF4D8 size=12 ", BTN)
    if s in BACK:
        level_art.button(w, BACK[s], 600, 438, 110, 36, "back", "colour=#FFF4D8 size=12 ", BTN)
    if s == 2:
        w("    place mcHint_26 Hint x=540 y=430")
    if s == 4:
        w("    place mcHint_28 Hint x=540 y=430")

for z in list(range(1, 58)) + list(range(61, 67)):
    label = f"zoom{z}"
    w(f"  frame {label}")
    level_art.button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=640 y=100")
    # A close-up with no board of its own shows the object tapped, larger, under what lies on it.
    tapped = SPOTS.get(WHAT.get(z))
    plain = z < 61 and z not in CLUES and not (z in LOCKS or z in TAPS or z in DROPS or z in SOCKETS
                                               or z in GATES or z in CLICKS or z == 11)
    if plain and tapped in SPOT_SIZE:
        sw, sh = SPOT_SIZE[tapped]
        k = min(400 / sw, 250 / sh, 4.0)
        x, y = round(352 - sw * k / 2), round(225 - sh * k / 2)
        w(f"    place _ {tapped} x={x} y={y} sx={k:.3f} sy={k:.3f} noinput")
        if label in SIGNED:
            level_art.sign_on(w, tapped, (x, y, k), SIGNED[label], size_of=SPOT_SIZE.get)
    if z in LOOSE:
        w(f"    place obj{LOOSE[z]} Item frame={LOOSE[z]} stop x=330 y=200")
    elif z >= 61:
        w(f"    place puz{z} Puz{z} x=200 y=90")
        level_art.skip_panel(w, z - 60, BTN)
        if label in WAITS:   # under the board, clear of its goal plate and its buttons
            w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[label])} x=180 y=344 noinput")
        if z in (61, 66):
            level_art.challenge_offer(w, z)
    board = z not in LOOSE and z < 61 and (z in LOCKS or z in TAPS or z in DROPS or z in SOCKETS or z in GATES
                                           or z in CLICKS or z == 11)
    if board:
        # The chest or coffer tapped holds the board in its face, not a bare slab on the wall.
        held = TAPPED.get(z)
        if held in level_art.ROOM_SIZE or held in level_art.SPOT_ART:
            level_art.holding_in_view(w, held, (250, 110, 300, 220))
        elif held == "SpotShells":
            # A bare slab: a panel waiting for its clue is drawn faded, and the slab's own shells,
            # drawn large under it, would show through as buttons of their own.
            w(f"    shape _ rect x=234 y=94 w=332 h=252 radius=12 {STONE} noinput")
        elif held in SPOT_SIZE:   # the level's own stone, its face framing the board
            sw, sh = SPOT_SIZE[held]
            w(f"    place _ {held} x=234 y=94 sx={332 / sw:.3f} sy={252 / sh:.3f} noinput")
        w(f"    place puz{z} Puz{z} x=250 y=110")
    if z in SOCKETS and SOCKETS_MARK.get(z):
        # The mark the set's items bear, on a plate over the board: any of them fills the next free
        # hole, so no hole bears it.
        w("    shape _ rect x=380 y=118 w=40 h=36 radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
        SOCKETS_MARK[z](w, 388, 124, 24)
    if z in LOCKS:
        w("    place lock1 LockButton x=600 y=260")
    if z in TAPS:
        sym, wide = PIPS[z]
        w(f"    place loadMc {sym} x={400 - wide // 2} y=356")
        # A wrong press, or one before the panel's clue, is refused over the buttons.
        w(f"    place puz{z}_refused {level_art.REFUSED_SIGN} x={400 - level_art.REFUSED_D // 2} "
          f"y={202 - level_art.REFUSED_D // 2} hidden noinput")
    if z in CLUES and not board:
        # A code alone on its close-up is cut into the stone the player tapped, not floating on the wall.
        level_art.carved_clue(w, IN_PLACE.get(z, CLUES[z]), PART.get(z, ""))
    elif z in CLUES:
        shows = f" shows=\"{PART[z]}\"" if z in PART else ""
        w(f"    text clue x=200 y=200 w=400 h=40 size=24 bold align=center colour=#F4E6C0 noinput{shows} \"{CLUES[z]}\"")
INER_CLIP = {1: ("stick", "StickView")}
for name, (k, _) in OPEN_CLUES.items():
    INER_CLIP[k] = (name, f"Clue{k}")
for i in range(1, 12):
    w(f"  frame iner{i}")
    level_art.button(w, "closeBtn", 620, 52, 100, 40, "Close", "colour=#FFF4D8 ", BTN)
    if i in INER_CLIP:
        name, sym = INER_CLIP[i]
        w(f"    place {name} {sym} x=220 y=130")
    if i == 1:
        w("    place mcHint_24 Hint x=640 y=110")
    if i in PLATES:
        w("    place plate Plate x=220 y=160 noinput")
        w(f"    text clue x=230 y=200 w=280 h=40 size=14 bold align=center colour=#2B2116 noinput \"{PLATES[i]}\"")
# Each room's name on a plate of its own.
# The two trap rooms' plates stand where their traps leave room: main3's in the corner below the
# trap's message, main6's above the way back, off the beach's buttons.
level_art.room_names(w, level_art.rooms_of(SPEC), own={"main3": (8, 436), "main6": (620, 46)}, lines=out)
level_art.play_span(w, LAST)
w()

# Doors: shut on frame 1 ("a1"), opening from frame 2 (door6's from "a1"), open on the last frame
# where the way on stands; door7 and the horn take two sockets.
def pair_numbers(y, span=""):
    """The numbers of the two holes (40 across, at x 30 and 90, from height `y`) of a scene's small
    first-free pair, the horn's or the gate's: outside the pair, 1 left and 2 right, for the
    object has no room under them and an item put in would cover a number inside."""
    on = f" span={span}" if span else ""
    for x, k in ((4, 1), (132, 2)):
        w(f"  text _ x={x} y={y + 6} w=24 h=28 size=20 bold align=center colour=#F4E6C0 noinput{on} \"{k}\"")


for s, (clip, to) in DOORS.items():
    lab = " labels=a1:2" if s == 7 else (" labels=a1:1" if s in (2, 5) else "")
    if s == 8:
        # The way out: a wide gate of two wheels, lit once both turn.
        w(f"symbol Door{s} frames=12{lab} autoplay=no shape=rect w=160 h=76 radius=6 fill=#4A2E18")
        w("  shape leaf rect x=4 y=4 w=152 h=68 radius=4 fill=#7A4C28 shade=#4A2E18 noinput span=1..11")
        for x in (42, 80, 118):
            w(f"  shape _ rect x={x} y=4 w=2 h=68 fill=#4A2E18 noinput span=1..11")
        # Either wheel goes into the first free hole: the holes are numbered, beside them.
        pair_numbers(20, "1..11")
        w("  place i1..i2 WheelSocket x=30 y=20 dx=60 span=1..11")
        w("  shape _ rect x=4 y=4 w=152 h=68 radius=4 fill=#F2A33A noinput on=12")
    else:
        w(f"symbol Door{s} frames=12{lab} autoplay=no {DOOR_HEAD}")
        door(to, 12)
w("symbol Horn frames=10 autoplay=no shape=rect w=160 h=76 radius=6 fill=#6B6152 shade=#4A4136")
w("  shape _ rect x=20 y=22 w=120 h=8 radius=3 fill=#8C8170 shade=#4A4136 noinput")
for x in (30, 90):
    w(f"  shape _ ellipse x={x} y=32 w=40 h=38 {CUT}")
pair_numbers(32, "1..1")  # while the horn waits: the lit band of its later frames crosses them
w("  place i1..i2 HornSocket x=30 y=30 dx=60")
w("  shape _ rect x=4 y=60 w=152 h=12 radius=4 fill=#F2A33A noinput span=2..10")
w()
for z in COPIED:
    level_art.scene_copy(w, out, f"Puz{z}", SPOT_SIZE[TAPPED[z]], TAPPED[z],
                         [(f"i{k + 1}", "SymbolSocket") for k in range(SOCKETS.get(z, 0))],
                         (DROPS[z], 2) if z in DROPS else None, [(f"obj{f}", f) for f in REWARDS.get(z, [])])
w()
level_art.containers(w, 12)
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 12, locks=True)
# Every lock still waiting for its clue says where that clue lies.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 12))
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1, 4 and 8 word them; the trap messages and the story
# line are level 12's own.
from caption_blocks import intro, language_lines, named_title, shell, shipped, table, worded  # noqa: E402


l1 = shipped(1)
l4 = shipped(4)


OK = ["OK", "حسنًا", "OK", "OK", "OK", "Εντάξει", "OK", "OK", "확인", "OK", "OK", "OK", "ОК", "Vale", "OK",
      "Tamam", "OK"]
FIND_SLING = ["Find a sling-shot first.", "ابحث عن مقلاع أولًا.", "Find først en slangebøsse.",
              "Trouvez d'abord une fronde.", "Finde zuerst eine Schleuder.", "Βρες πρώτα μια σφεντόνα.",
              "Trova prima una fionda.", "まずパチンコを見つけよう。", "먼저 새총을 찾으세요.",
              "Cari lastik dahulu.", "Najpierw znajdź procę.", "Encontre primeiro um estilingue.",
              "Сначала найди рогатку.", "Primero busca un tirachinas.", "Hitta först en slangbella.",
              "Önce bir sapan bul.", "Hãy tìm ná cao su trước."]
POTS_FIRST = ["Break the other pots first.", "اكسر الجرار الأخرى أولًا.", "Knus de andre krukker først.",
              "Cassez d'abord les autres pots.", "Zerbrich zuerst die anderen Töpfe.",
              "Σπάσε πρώτα τα άλλα πιθάρια.", "Rompi prima gli altri vasi.", "先にほかの壺を割ろう。",
              "다른 항아리를 먼저 깨세요.", "Pecahkan tempayan lain dahulu.", "Najpierw rozbij inne dzbany.",
              "Quebre primeiro os outros potes.", "Сначала разбей другие горшки.",
              "Rompe primero las otras vasijas.", "Krossa de andra krukorna först.",
              "Önce diğer çömlekleri kır.", "Hãy đập vỡ các chum khác trước."]
SNAKE_FLEES = ["The snake flees from its pot.", "تهرب الأفعى من جرّتها.", "Slangen flygter fra sin krukke.",
               "Le serpent fuit son pot.", "Die Schlange flieht von ihrem Topf.", "Το φίδι φεύγει από το πιθάρι του.",
               "Il serpente fugge dal suo vaso.", "ヘビが壺から逃げた。", "뱀이 항아리에서 달아났어요.",
               "Ular lari dari tempayannya.", "Wąż ucieka ze swojego dzbana.", "A cobra foge do seu pote.",
               "Змея уползает со своего горшка.", "La serpiente huye de su vasija.", "Ormen flyr från sin kruka.",
               "Yılan çömleğinden kaçıyor.", "Con rắn bỏ chạy khỏi chum."]
SCORPION_FLEES = ["The scorpion flees from its pot.", "يهرب العقرب من جرّته.", "Skorpionen flygter fra sin krukke.",
                  "Le scorpion fuit son pot.", "Der Skorpion flieht von seinem Topf.",
                  "Ο σκορπιός φεύγει από το πιθάρι του.", "Lo scorpione fugge dal suo vaso.", "サソリが壺から逃げた。",
                  "전갈이 항아리에서 달아났어요.", "Kala jengking lari dari tempayannya.",
                  "Skorpion ucieka ze swojego dzbana.", "O escorpião foge do seu pote.",
                  "Скорпион уползает со своего горшка.", "El escorpión huye de su vasija.",
                  "Skorpionen flyr från sin kruka.", "Akrep çömleğinden kaçıyor.", "Con bọ cạp bỏ chạy khỏi chum."]
STORY = ["The tide goes out, and the temple lets you go.", "ينحسر المد، والمعبد يطلق سراحك.",
         "Tidevandet trækker sig, og templet lader dig gå.", "La marée descend, et le temple vous laisse partir.",
         "Die Flut weicht, und der Tempel lässt dich gehen.", "Η παλίρροια υποχωρεί και ο ναός σε αφήνει να φύγεις.",
         "La marea si ritira e il tempio ti lascia andare.", "潮が引き、神殿はあなたを解き放つ。",
         "물이 빠지고, 신전이 너를 놓아준다.", "Air surut, dan kuil melepaskan anda.",
         "Przypływ opada, a świątynia cię wypuszcza.", "A maré baixa, e o templo deixa você partir.",
         "Прилив отступает, и храм отпускает тебя.", "La marea baja y el templo te deja ir.",
         "Tidvattnet drar sig undan och templet släpper dig.", "Sular çekiliyor ve tapınak seni bırakıyor.",
         "Thủy triều rút, và ngôi đền để bạn ra đi."]
# The closing story, one subtitle per stretch between two cues (English first, then in the order of LANGUAGES).
STORY_LINES = [
    ["The last wheel turns, and the old gate groans.", "تدور العجلة الأخيرة، ويئن الباب القديم.",
     "Det sidste hjul drejer, og den gamle port knirker.", "La dernière roue tourne, et la vieille porte gémit.",
     "Das letzte Rad dreht sich, und das alte Tor ächzt.", "Ο τελευταίος τροχός γυρίζει και η παλιά πύλη τρίζει.",
     "L'ultima ruota gira e il vecchio portale geme.", "最後の車輪が回り、古い門がきしむ。",
     "마지막 바퀴가 돌고, 낡은 문이 삐걱거린다.", "Roda terakhir berputar, dan pintu lama berkeriut.",
     "Ostatnie koło się obraca, a stara brama skrzypi.", "A última roda gira, e o velho portão range.",
     "Последнее колесо поворачивается, и старые ворота скрипят.", "La última rueda gira y la vieja puerta cruje.",
     "Det sista hjulet vrids, och den gamla porten knarrar.", "Son çark dönüyor ve eski kapı gıcırdıyor.",
     "Bánh xe cuối cùng xoay, và cánh cổng cũ kêu cót két."],
    ["Water pours in!", "الماء يتدفق إلى الداخل!", "Vandet strømmer ind!", "L'eau s'engouffre !",
     "Wasser strömt herein!", "Το νερό ορμά μέσα!", "L'acqua irrompe!", "水が流れ込んでくる！",
     "물이 쏟아져 들어온다!", "Air mencurah masuk!", "Woda wdziera się do środka!", "A água invade tudo!",
     "Хлынула вода!", "¡Entra el agua!", "Vattnet forsar in!", "Su içeri doluyor!", "Nước ào vào!"],
    ["Take a deep breath.", "خذ نفسًا عميقًا.", "Tag en dyb indånding.", "Prenez une grande inspiration.",
     "Hol tief Luft.", "Πάρε μια βαθιά ανάσα.", "Fai un respiro profondo.", "大きく息を吸って。",
     "숨을 크게 들이쉬어라.", "Tarik nafas dalam-dalam.", "Weź głęboki oddech.", "Respire fundo.",
     "Сделай глубокий вдох.", "Respira hondo.", "Ta ett djupt andetag.", "Derin bir nefes al.",
     "Hãy hít một hơi thật sâu."],
    ["The sea floods the halls behind you.", "يغمر البحر القاعات خلفك.", "Havet oversvømmer hallerne bag dig.",
     "La mer envahit les salles derrière vous.", "Das Meer flutet die Hallen hinter dir.",
     "Η θάλασσα πλημμυρίζει τις αίθουσες πίσω σου.", "Il mare invade le sale alle tue spalle.",
     "背後の広間を海がのみ込んでいく。", "바다가 네 뒤의 홀들을 덮친다.", "Laut membanjiri dewan di belakang anda.",
     "Morze zalewa sale za tobą.", "O mar inunda os salões atrás de você.", "Море заливает залы у тебя за спиной.",
     "El mar inunda las salas a tu espalda.", "Havet översvämmar salarna bakom dig.",
     "Deniz arkandaki salonları basıyor.", "Biển tràn ngập các sảnh phía sau bạn."],
    ["You swim up through the broken dome.", "تسبح صاعدًا عبر القبة المحطمة.",
     "Du svømmer op gennem den knuste kuppel.", "Vous remontez à la nage par le dôme brisé.",
     "Du schwimmst durch die zerbrochene Kuppel nach oben.", "Κολυμπάς προς τα πάνω μέσα από τον σπασμένο θόλο.",
     "Risali a nuoto attraverso la cupola spezzata.", "崩れた丸天井をくぐって泳ぎ上がる。",
     "부서진 돔을 지나 위로 헤엄쳐 오른다.", "Anda berenang naik melalui kubah yang pecah.",
     "Płyniesz w górę przez rozbitą kopułę.", "Você nada para cima pela cúpula quebrada.",
     "Ты плывёшь вверх сквозь разбитый купол.", "Nadas hacia arriba por la cúpula rota.",
     "Du simmar upp genom den krossade kupolen.", "Kırık kubbenin içinden yukarı yüzüyorsun.",
     "Bạn bơi lên qua mái vòm vỡ."],
    ["Light shines down from far above.", "ينزل الضوء من الأعلى البعيد.", "Lyset skinner ned fra langt oppe.",
     "La lumière tombe de très haut.", "Von weit oben fällt Licht herab.", "Φως λάμπει από πολύ ψηλά.",
     "La luce filtra da molto in alto.", "はるか上から光が差し込む。", "저 높은 곳에서 빛이 내려온다.",
     "Cahaya bersinar dari jauh di atas.", "Z góry, z daleka, pada światło.", "A luz brilha lá do alto.",
     "Сверху, издалека, льётся свет.", "La luz brilla desde muy arriba.", "Ljuset lyser ner från långt ovanför.",
     "Işık çok yukarılardan süzülüyor.", "Ánh sáng rọi xuống từ trên cao."],
    ["Faster!", "أسرع!", "Hurtigere!", "Plus vite !", "Schneller!", "Πιο γρήγορα!", "Più veloce!", "急いで！",
     "더 빨리!", "Lebih laju!", "Szybciej!", "Mais rápido!", "Быстрее!", "¡Más rápido!", "Fortare!",
     "Daha hızlı!", "Nhanh lên!"],
    ["Almost there...", "اقتربت...", "Næsten fremme...", "Presque arrivé...", "Fast geschafft...",
     "Σχεδόν έφτασες...", "Ci sei quasi...", "もう少し……", "거의 다 왔다...", "Hampir sampai...", "Już prawie...",
     "Quase lá...", "Почти у цели...", "Ya casi...", "Nästan framme...", "Neredeyse vardın...", "Sắp tới rồi..."],
    ["You break the surface and gasp for air.", "تخترق سطح الماء وتلهث طلبًا للهواء.",
     "Du bryder overfladen og gisper efter luft.", "Vous crevez la surface et happez l'air.",
     "Du durchbrichst die Oberfläche und schnappst nach Luft.", "Βγαίνεις στην επιφάνεια και παίρνεις ανάσα.",
     "Rompi la superficie e boccheggi in cerca d'aria.", "水面に顔を出し、息をあえがせる。",
     "수면 위로 솟아올라 숨을 헐떡인다.", "Anda timbul ke permukaan dan tercungap-cungap.",
     "Wynurzasz się i łapiesz powietrze.", "Você rompe a superfície e puxa o ar.",
     "Ты выныриваешь и жадно хватаешь воздух.", "Sales a la superficie y tomas aire.",
     "Du bryter ytan och kippar efter luft.", "Yüzeye çıkıp nefes nefese kalıyorsun.",
     "Bạn trồi lên mặt nước và thở hổn hển."],
    ["The waves carry you towards the shore.", "تحملك الأمواج نحو الشاطئ.", "Bølgerne bærer dig mod kysten.",
     "Les vagues vous portent vers le rivage.", "Die Wellen tragen dich zum Ufer.",
     "Τα κύματα σε μεταφέρουν προς την ακτή.", "Le onde ti portano verso la riva.", "波があなたを岸へと運ぶ。",
     "파도가 너를 해안으로 실어 간다.", "Ombak membawa anda ke pantai.", "Fale niosą cię ku brzegowi.",
     "As ondas levam você até a praia.", "Волны несут тебя к берегу.", "Las olas te llevan hacia la orilla.",
     "Vågorna bär dig mot stranden.", "Dalgalar seni kıyıya taşıyor.", "Sóng đưa bạn vào bờ."],
    ["At last your feet touch warm sand.", "أخيرًا تلمس قدماك الرمل الدافئ.",
     "Endelig rører dine fødder varmt sand.", "Enfin, vos pieds touchent le sable chaud.",
     "Endlich spüren deine Füße warmen Sand.", "Επιτέλους τα πόδια σου αγγίζουν ζεστή άμμο.",
     "Finalmente i tuoi piedi toccano la sabbia calda.", "ようやく足が温かい砂に触れる。",
     "마침내 발끝에 따뜻한 모래가 닿는다.", "Akhirnya kaki anda menyentuh pasir yang hangat.",
     "W końcu twoje stopy dotykają ciepłego piasku.", "Enfim seus pés tocam a areia quente.",
     "Наконец ноги касаются тёплого песка.", "Por fin tus pies tocan la arena cálida.",
     "Äntligen känner dina fötter varm sand.", "Sonunda ayakların sıcak kuma değiyor.",
     "Cuối cùng chân bạn chạm cát ấm."],
    ["Behind you, the temple sinks into the deep.", "خلفك، يغرق المعبد في الأعماق.",
     "Bag dig synker templet ned i dybet.", "Derrière vous, le temple s'enfonce dans les profondeurs.",
     "Hinter dir versinkt der Tempel in der Tiefe.", "Πίσω σου, ο ναός βυθίζεται στα βάθη.",
     "Alle tue spalle il tempio sprofonda negli abissi.", "背後で、神殿が深みへと沈んでいく。",
     "네 뒤에서 신전이 깊은 바다로 가라앉는다.", "Di belakang anda, kuil tenggelam ke dasar laut.",
     "Za tobą świątynia zapada się w głębinę.", "Atrás de você, o templo afunda nas profundezas.",
     "Позади тебя храм уходит в пучину.", "A tu espalda, el templo se hunde en las profundidades.",
     "Bakom dig sjunker templet ner i djupet.", "Arkanda tapınak derinliklere gömülüyor.",
     "Phía sau bạn, ngôi đền chìm xuống đáy sâu."],
    ["Only its highest tower still shows.", "لا يظهر منه إلا أعلى أبراجه.", "Kun det højeste tårn kan stadig ses.",
     "Seule sa plus haute tour dépasse encore.", "Nur sein höchster Turm ragt noch hervor.",
     "Μόνο ο ψηλότερος πύργος του φαίνεται ακόμα.", "Si vede ancora solo la sua torre più alta.",
     "見えるのは、いちばん高い塔だけ。", "가장 높은 탑만이 아직 보인다.", "Hanya menaranya yang tertinggi masih kelihatan.",
     "Widać już tylko jej najwyższą wieżę.", "Só a sua torre mais alta ainda aparece.",
     "Видна лишь его самая высокая башня.", "Solo se ve aún su torre más alta.", "Bara dess högsta torn syns ännu.",
     "Yalnızca en yüksek kulesi hâlâ görünüyor.", "Chỉ còn ngọn tháp cao nhất nhô lên."],
    ["Then the sea closes over it.", "ثم يطبق البحر عليه.", "Så lukker havet sig over det.",
     "Puis la mer se referme sur elle.", "Dann schließt sich das Meer darüber.",
     "Ύστερα η θάλασσα κλείνει από πάνω του.", "Poi il mare si richiude sopra di essa.", "やがて海がそれを覆い隠す。",
     "이윽고 바다가 그 위를 덮는다.", "Kemudian laut menutupinya.", "Potem morze zamyka się nad nią.",
     "Então o mar se fecha sobre ela.", "Потом море смыкается над ней.", "Luego el mar se cierra sobre ella.",
     "Sedan sluter sig havet över det.", "Sonra deniz onun üstünü örtüyor.", "Rồi biển khép lại phía trên nó."],
    ["In your hand you still hold an old coin.", "ما زلت تمسك بيدك عملة قديمة.",
     "I hånden holder du stadig en gammel mønt.", "Dans votre main, vous tenez encore une vieille pièce.",
     "In deiner Hand hältst du noch eine alte Münze.", "Στο χέρι σου κρατάς ακόμα ένα παλιό νόμισμα.",
     "In mano stringi ancora una vecchia moneta.", "手の中には、まだ古い硬貨がある。",
     "손에는 아직 오래된 동전이 쥐어져 있다.", "Di tangan anda masih ada sekeping syiling lama.",
     "W dłoni wciąż trzymasz starą monetę.", "Na mão, você ainda segura uma moeda antiga.",
     "В руке ты всё ещё сжимаешь старую монету.", "En la mano aún sostienes una moneda antigua.",
     "I handen håller du fortfarande ett gammalt mynt.", "Elinde hâlâ eski bir sikke tutuyorsun.",
     "Trong tay bạn vẫn còn một đồng xu cổ."],
    ["It bears the eight diamonds of the hall.", "تحمل الماسات الثماني التي في القاعة.",
     "Den bærer hallens otte diamanter.", "Elle porte les huit diamants de la salle.",
     "Sie trägt die acht Diamanten der Halle.", "Φέρει τα οκτώ διαμάντια της αίθουσας.",
     "Porta impressi gli otto diamanti della sala.", "そこには広間の八つのダイヤが刻まれている。",
     "그 위에는 홀의 여덟 다이아몬드가 새겨져 있다.", "Ia berukir lapan berlian dari dewan itu.",
     "Widnieje na niej osiem diamentów z sali.", "Ela traz os oito diamantes do salão.",
     "На ней восемь алмазов из того зала.", "Lleva los ocho diamantes de la sala.", "Det bär salens åtta diamanter.",
     "Üzerinde salondaki sekiz elmas var.", "Trên đó khắc tám viên kim cương của sảnh."],
    ["Perhaps the temple will rise again one day.", "لعل المعبد يرتفع من جديد يومًا ما.",
     "Måske rejser templet sig igen en dag.", "Peut-être le temple remontera-t-il un jour.",
     "Vielleicht steigt der Tempel eines Tages wieder auf.", "Ίσως κάποια μέρα ο ναός αναδυθεί ξανά.",
     "Forse un giorno il tempio riemergerà.", "いつか神殿は再び姿を現すかもしれない。",
     "언젠가 신전은 다시 떠오를지도 모른다.", "Mungkin suatu hari nanti kuil itu akan timbul semula.",
     "Może kiedyś świątynia znów się wynurzy.", "Talvez um dia o templo volte a surgir.",
     "Быть может, однажды храм поднимется снова.", "Quizá algún día el templo vuelva a alzarse.",
     "Kanske reser sig templet igen en dag.", "Belki bir gün tapınak yeniden yükselir.",
     "Có lẽ một ngày nào đó ngôi đền sẽ lại trồi lên."],
    ["But not today.", "لكن ليس اليوم.", "Men ikke i dag.", "Mais pas aujourd'hui.", "Aber nicht heute.",
     "Όχι όμως σήμερα.", "Ma non oggi.", "でも、今日ではない。", "하지만 오늘은 아니다.", "Tetapi bukan hari ini.",
     "Ale nie dziś.", "Mas não hoje.", "Но не сегодня.", "Pero no hoy.", "Men inte i dag.", "Ama bugün değil.",
     "Nhưng không phải hôm nay."],
]
STORY_LINES.append(STORY)
cap = intro(l4, 12, 4) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level12.tskip1", l1["Level1.tskip1"]), ("Level12.promoskip", l1["Level1.promoskip"]),
       ("Level12.skip_btn", l1["Level1.skip_btn"]),
       ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]), ("LifePanel.Rlife", l1["LifePanel.Rlife"]),
       ("LifePanel.btn", l1["LifePanel.txt1"]),
       ("LifePanel2.trapouttxt", l1["LifePanel.trapouttxt"]), ("LifePanel2.Rlife", l1["LifePanel.Rlife"]),
       ("LifePanel2.btn", l1["LifePanel.txt1"]),
       ("SnakeMsg.btn", language_lines(OK)), ("ScorpMsg.btn", language_lines(OK))]
cap += [(f"Sub{k + 1}", language_lines(t)) for k, t in enumerate(STORY_LINES)]
cap += [("SlingMsg.txt", language_lines(FIND_SLING)), ("EarlyMsg.txt", language_lines(POTS_FIRST)),
        ("SnakeMsg.txt", language_lines(SNAKE_FLEES)), ("ScorpMsg.txt", language_lines(SCORPION_FLEES))]
TITLE = ["The Sunken Temple", "المعبد الغارق", "Det sunkne tempel", "Le temple englouti", "Der versunkene Tempel", "Ο βυθισμένος ναός", "Il tempio sommerso", "沈んだ神殿", "가라앉은 신전", "Kuil Tenggelam", "Zatopiona świątynia", "O templo submerso", "Затонувший храм", "El templo sumergido", "Det sjunkna templet", "Batık Tapınak", "Ngôi đền chìm"]
clue_words = {f"Clue{k}.clue": CLUE_WORDS[text] for k, text in OPEN_CLUES.values() if text in CLUE_WORDS}
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level12.title": named_title(12, TITLE), **clue_words, **UNARMED_TEXTS})))
