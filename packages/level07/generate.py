#!/usr/bin/env python3
"""Level 7's art: the sunken crypt, its stepping-stone trap and boards."""
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402

# The tables the level's description holds come from it; the rest is the art's own: the rooms,
# what each hot-spot is, the passages the opened clips show.
SPEC, CAP, _ = level_art.opening(7)
WOOD_PIECE = 4
CAP = dict(enumerate(CAP[1:], start=1))
NITEMS = len(CAP)
# Each kind of item its own picture: the rods and the lever, which go into different slots, apart.
ICON = {"symbol":"StIconSymbol","wood piece":"StIconPlank","cloth":"StIconCloth","bug":"StIconBall",
 "key":"StIconKey","wheel":"StIconWheel","rod":"StIconStick","lever":"StIconLever","diamond":"StIconGem",
 "box":"StIconBox","clue paper":"StIconScroll"}

PUZZLES, TARGETS, REWARDS = SPEC.puzzles(), SPEC.sockets(), SPEC.rewards()
# Code locks: close-up -> (answer, rewards). Wheels have one frame above their largest answer.
# Lock 46 is armed by the level's own code (its wheels start again on every showing), so the
# description holds only its clip: its answer is written here.
LOCKS = {n: (lock["answer"], PUZZLES[n]["rewards"]) for n, lock in SPEC.locks().items()}
LOCKS = dict(sorted({**LOCKS, 46: ([4, 5, 2, 3, 5, 4, 2, 3], PUZZLES[46]["rewards"])}.items()))
# Tap panels: close-up -> (buttons, answer as button numbers, rewards).
TAPS = {n: (len(t["buttons"]), [int(q) for q in t["answer"].split("q")[1:]], PUZZLES[n]["rewards"])
        for n, t in SPEC.taps().items()}
# Drop-fed clips: close-up -> (what it is, rewards, forward passage in its open frame); the lever
# slots (22, 36) are drawn apart.
DROP_LOOK = {8: ("altar cloth", None), 15: ("wheel axle", None), 18: ("statue", None), 19: ("statue", None),
             23: ("diamond door", "main5"), 44: ("seal stone", None), 47: ("iron door", "main8"),
             58: ("crypt door", "dmain3")}
DROP_ITEM = {level_art.number(d["view"], "zoom"): d["items"] for d in SPEC["drops"]}
DROPS = {n: (DROP_LOOK[n][0], PUZZLES[n]["rewards"], DROP_LOOK[n][1]) for n in SPEC.drop_targets()
         if n not in (22, 36)}
# Socket sets: close-up -> (items, rewards, passage); the insect slots of the gate 13 are drawn apart.
SOCKETS = {n: (t["items"], PUZZLES[n]["rewards"], "main7" if n == 30 else None) for n, t in TARGETS.items()
           if n in PUZZLES}
# The clues: what each clue close-up shows (a line of carved signs).
CLUES = SPEC.clues()
# Clues that a clip shows once open: the cloth's altar (lock 9) and the casket of zoom11 (lock 12).
OPEN_CLUES = {z: text for z, (_, text) in SPEC.clue_clips().items()}
# The carvings of zoom50..zoom53 each give one wheel of lock 54's code, in order: what each gives.
PART = dict(zip(range(50, 54), level_art.code_parts([CLUES[z] for z in range(50, 54)])))
LYING = SPEC.lying()
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
NHINTS = SPEC.hint_numbers()[-1]

# Scenes: room, hot-spots (close-up: what it is), copies of close-up clips, item pictures, passages.
SCENES = {
 1: ("Entrance crypt", [(1,"carving"),(2,"button stones"),(3,"casket"),(4,"carving"),(5,"lock box"),
     (6,"symbol slots"),(7,"button stones"),(8,"altar"),(9,"lock box"),(10,"sealed niche"),
     (11,"casket"),(12,"lock box"),(13,"insect slots"),(14,"wall shelf"),(58,"crypt door")],
     [2,3,5,6,7,8,9,10,11,12,13,58], [10], []),
 2: ("Collapsed passage", [], [], [], []),
 3: ("Stepping stones", [], [], [], []),
 4: ("Hall of wheels", [(15,"wheel axle"),(16,"carving"),(17,"button stones"),(18,"statue"),
     (19,"statue"),(20,"symbol slots"),(21,"rod slots"),(22,"lever niche"),(23,"diamond door")],
     [15,17,18,19,20,21,22,23], [], [("bmain1","back")]),
 5: ("Wood chamber", [(24,"wood slots"),(25,"floor stone"),(26,"lock box"),(27,"carving"),
     (28,"lock box"),(29,"carving"),(30,"diamond slots"),(57,"wall shelf")],
     [24,26,28,30], [19,23], [("main4","back"),("main6","side door")]),
 6: ("Lever chamber", [(31,"wall shelf"),(32,"carving"),(33,"lock box"),(34,"carving"),(35,"lock box"),
     (36,"lever slot"),(37,"floor stone"),(38,"carving")], [33,35,36], [22,27], [("main5","back")]),
 7: ("Symbol hall", [(39,"lock box"),(40,"carving"),(41,"button stones"),(42,"carving"),(43,"lock box"),
     (44,"seal stone"),(45,"symbol slots"),(46,"lock chest"),(47,"iron door")],
     [39,41,43,44,45,46,47], [], [("main5","back")]),
 8: ("Diamond hall", [(48,"pedestal"),(49,"pedestal"),(50,"carving"),(51,"carving"),(52,"carving"),
     (53,"carving"),(54,"lock box"),(55,"sealed niche"),(56,"exit gate")], [54,55,56], [34,35],
     [("main7","back")]),
 9: ("Flooded corner", [], [], [], []),
 10: ("Fallen pillars", [], [], [], []),
 11: ("Root cellar", [], [], [], []),
 12: ("Dry well", [], [], [], []),
}
SKIP = SPEC.skips()
SKIP_ROWS = SPEC["skippable"]

out = []
def w(s=""): out.append(s)

PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"

from functools import partial
# The fourteen symbols share one icon and each goes into its own hole or onto its own statue: each
# carries a mark of its own, in the bag and faint in the place that takes it. So does every other
# item that is a thing apart from another of its icon (the wood piece looked at up close, a key of
# one door), after the symbols, which keep theirs.
SYMBOLS = [f for f in range(1, NITEMS + 1) if CAP[f] == "symbol"]
CAPS = [""] + [CAP[f] for f in range(1, NITEMS + 1)]
PLACES = level_art.item_places(SPEC)
MARKS = level_art.own_marks(SYMBOLS + [f for f in level_art.marked_apart(CAPS, ICON, PLACES) if f not in SYMBOLS])
assert not level_art.icon_clashes(CAPS, ICON, MARKS, PLACES), level_art.icon_clashes(CAPS, ICON, MARKS, PLACES)
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, icon_x=5, marks=MARKS)

def wheel(sym, frames):
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w=34 h=46 radius=6 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=2")
    for f in range(1, frames + 1):
        w(f"  text _ x=0 y=10 w=34 h=26 size=18 colour=#F4E6C0 align=center bold noinput on={f} \"{f}\"")

w("# Level 7 package: the sunken crypt. Written by generate.py beside this file; edit that and")
w("# re-run it. Every label, child, frame count, frame label and sound the controller uses:")
w("#   main1 entrance crypt, main3 stepping stones (trap), main4 hall of wheels, main5 wood")
w("#   chamber, main6 lever chamber, main7 symbol hall, main8 diamond hall; main2, main9-main12")
w("#   are rooms no way leads to. Close-ups zoom1-zoom58, zoom61-zoom67; item views iner1-iner3.")
level_art.package_head(w, 7,
                       "StDoorway StTorch StPanel StNiche StChest StPedestal StDoor StIconCoin",
                       ICON, ["bgloop tone=185 ms=2000 volume=0.3"])
w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("symbol SmallLang languages autoplay=no shape=rect w=90 h=30 radius=6 fill=#2B2116 alpha=0.6")
level_art.more_games(w)
level_art.open_looks(w)
w("symbol Holder autoplay=no")
level_art.title_word(w)
# The stones of zoom7 take their order from the wood piece looked at up close (the level's own
# code sets their clue); the niche of zoom10 opens with the board that stands on its own close-up.
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS,
                                             {4: {"kind": "item", "items": [WOOD_PIECE]}, 7: {"kind": "gate_beside"}},
                                             marks=MARKS)
HINT_PICS(w)
level_art.inventory(w, item_frames, slot=50, icon_x=2)
w("symbol Hint tag=HintButton autoplay=no shape=ellipse w=40 h=40 fill=#FFE08A shade=#F2A33A line=#9A6A2C linewidth=2")
w("  shape _ rect x=14 y=30 w=12 h=8 radius=2 fill=#6A5336 noinput")
w("symbol Video tag=VideoButton autoplay=no shape=rect w=90 h=72 radius=8 fill=#7A2E2E shade=#4A1A1A line=#F0D080 linewidth=1")
w("  shape _ poly x=38 y=8 points=0,0;16,10;0,20 fill=#F4E6C0 noinput")
w("  place txt SmallLang x=0 y=38")
# A carved stone button: frame 1 up, frame 2 pressed in.
w("symbol Stone frames=2 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ rect x=3 y=3 w=38 h=38 radius=5 fill=#4A4136 noinput")
w("symbol Lamp frames=2 autoplay=no shape=ellipse w=24 h=24 fill=#4A4136 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=3 y=3 w=18 h=18 fill=#F2A33A noinput")
# The button that tries the wheels' code: the kit's, with its tick and "Open" (a keyhole read as
# decoration).
OPEN = ("OpenWord", 72, 24)
level_art.word_symbol(w, *OPEN)
level_art.lock_button(w, word=OPEN)
for n, (k, ans, r) in TAPS.items():
    if n != 41:
        frames = 5 * len(ans) + 1
        w(f"symbol Progress{n} frames={frames} autoplay=no shape=rect w=200 h=16 radius=4 fill=#2B2116 line=#6A5336 linewidth=1")
        for f in range(5, frames + 1, 5):
            w(f"  shape _ rect x=2 y=2 w={int(196 * f / frames)} h=12 radius=3 fill=#2E9C74 noinput on={f}")
        w(f"  shape _ rect x=2 y=2 w=196 h=12 radius=3 fill=#D8AE48 noinput on={frames}")
# A spot done with: a green seal with a tick.
level_art.spent_symbol(w)
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116 line=#F2A33A linewidth=2")
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#F0CC60 shade=#9A6A2C line=#5A3E14 linewidth=2")
level_art.spot_symbols(w, ["SpotHairline", "SpotBoard", "SpotDisc", "SpotTornEdge", "SpotCarving", "SpotPad", "SpotSlots",
                           "SpotBlock", "SpotAltar", "SpotLedge"])
w("symbol ClueToggle frames=2 autoplay=no shape=rect w=60 h=60 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  frame 2")
w("    shape _ poly x=10 y=10 points=20,0;40,20;20,40;0,20 fill=#2E9C74 noinput")
w()
wheels = set()
for n, (ans, r) in LOCKS.items():
    wheels.add(max(ans) + 1)
for f in sorted(wheels):
    wheel(f"Wheel{f}", f)
w()

# What a close-up's clip shows: the style's object, about 200 x 130, standing on the clip's floor.
INNER = {"panel": ("StPanel", 160, 120), "chest": ("StChest", 120, 84), "niche": ("StNiche", 90, 110),
         "pedestal": ("StPedestal", 80, 100), "door": ("StDoor", 100, 180)}
INNER_OF = {"lock box": "chest", "lock chest": "chest", "casket": "chest", "button stones": "panel",
            "slots": "panel", "diamond slots": "panel", "insect slots": "panel", "wheel axle": "panel",
            "seal stone": "panel", "altar cloth": "pedestal", "statue": "pedestal", "sealed niche": "niche",
            "lever niche": "niche", "lever slot": "niche", "diamond door": "door", "iron door": "door",
            "crypt door": "door"}

def inner_box(what):
    """Where the clip draws its object: the style's object fitted, at its own proportions, into the
    clip's 200 x 150 below its top row (x, y, w, h, the object's scale)."""
    sym, sw, sh = INNER[INNER_OF[what]]
    k = min(200 / sw, 150 / sh)
    ow, oh = round(sw * k), round(sh * k)
    return 150 - ow // 2, 210 - oh, ow, oh, round(k, 2)

# The box of the object the clip being written draws: its opening and its rewards lie on it.
BOX = [50, 60, 200, 150]

# The kind of object the clip being written draws (INNER's): its opening takes that object's shape.
KIND = ["panel"]


def title(what, draw=True):
    KIND[0] = INNER_OF[what]
    sym = INNER[INNER_OF[what]][0]
    x, y, ow, oh, k = inner_box(what)
    BOX[:] = [x, y, ow, oh]
    if draw:
        w(f"  place _ {sym} x={x} y={y} sx={k} sy={k} noinput")

def rewards(items, on):
    x, y, bw, bh = BOX
    step = min(60, (bw - 44) // max(1, len(items) - 1)) if len(items) > 1 else 0
    x0 = x + (bw - 44 - step * (len(items) - 1)) // 2
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={x0 + step * i} y={y + bh - 56} on={on}")

def passage(name, on, copy=False):
    if name:
        x, y, bw, bh = BOX
        # The scene shows a copy at about half size: its word may stand twice as large, to read there.
        # The way stands inside the opening open_mark draws, so its arrow stays on the dark passage
        # rather than on the stone round it, which the scene's copy cuts.
        level_art.button(w, name, x + bw // 10, y + 24, bw - bw // 5, bh - 30, "on",
                         "fillalpha=0.6 fill=#15110D size=16 colour=#F4E6C0",
                         "", indent="  ", suffix=f" on={on}", grow=2.0 if copy else 1.0)

# The gates' scene copies carry the way into their close-up: a press area over the object, which
# stays, opened, once the way is gone.
GATE_SPOT = {10: ("StNiche", 90, 110), 13: ("SpotSlots", 100, 56), 22: ("StNiche", 90, 110),
             55: ("StNiche", 90, 110)}

# The scenes' copies of the clips, by close-up: what each shows over its object (its box).
COPY_BOX = {}
PUZ_WHAT = {}

def puz(n, what, frames, labels, body, copybody=None):
    # The scene shows a copy of the clip, and it works there alike. A gate's copy is its object and
    # carries the way into its close-up; any other copy lies over the object its hot-spot is, in
    # line with it, and shows only what is on or in the object (dials, opening, what lies inside).
    lab = f" labels={labels}" if labels else ""
    PUZ_WHAT[n] = what
    w(f"symbol Puz{n} frames={frames}{lab} autoplay=no shape=rect w=300 h=220 {PANEL}")
    title(what)
    body()
    w()
    if n in GATE_SPOT:
        sym, sw, sh = GATE_SPOT[n]
        w(f"symbol Puz{n}Copy frames={frames}{lab} autoplay=no")
        w(f"  place _ {sym} x=0 y=0 sx={round(300 / sw, 2)} sy={round(220 / sh, 2)} noinput")
        w(f"  button zoom{n} x=0 y=0 w=300 h=220 fillalpha=0.01 label=\"\"")
        BOX[:] = [50, 60, 200, 150]
        (copybody or body)(True)
        w()
    else:
        w(f"symbol Puz{n}Copy frames={frames}{lab} autoplay=no")
        title(what, draw=False)
        COPY_BOX[n] = tuple(BOX)
        (copybody or body)(True)
        w()

def open_clue(n, frames, copy=False):
    # The copy is too small to read: the code shows in the close-up.
    # Large, on a dark plate over the opened object: the code its lock's tag points here for.
    if n in OPEN_CLUES and not copy:
        w(f"  shape _ rect x=50 y=14 w=200 h=44 radius=8 fill=#15110D alpha=0.8 line=#D8AE48 linewidth=2 noinput on={frames}")
        w(f"  text clue x=20 y=18 w=260 h=36 size=28 align=center colour=#F4E6C0 bold noinput on={frames} \"{OPEN_CLUES[n]}\"")

def open_mark(frames, start):
    # The open state: a dark opening in the object grows from `start` to the last frame; a chest
    # then stands open in the style's open chest, a niche's opening is its arch.
    x, y, bw, bh = BOX
    if KIND[0] == "chest":
        k = round(bw / 120, 3)
        w(f"  place _ StChestOpen x={x} y={y} sx={k} sy={k} noinput span={start}..{frames}")
        return
    if KIND[0] == "niche":
        k = bw / 90
        pts = ";".join(f"{round(px * k)},{round(py * k)}" for px, py in
                       ((8, 104), (8, 40), (18, 20), (45, 8), (72, 20), (82, 40), (82, 104)))
        w(f"  shape _ poly x={x} y={y} points={pts} fill=#15110D noinput span={start}..{frames}")
        return
    for f in range(start, frames + 1):
        hgt = int((bh - 10) * (0.15 + 0.85 * (f - start + 1) / (frames - start + 1)))
        w(f"  shape _ rect x={x + bw // 10} y={y + bh - 4 - hgt} w={bw - bw // 5} h={hgt} radius=6 fill=#15110D "
          f"noinput on={f}")

for n, (ans, r) in LOCKS.items():
    k = len(ans)
    wf = max(ans) + 1
    def body(copy=False, k=k, r=r, wf=wf):
        if copy:
            # The dials sit on the chest's front, small, inside its box. They are set up close, where
            # the code is tried: here they take no press, so a tap opens the close-up.
            x, y, bw, bh = BOX
            dx = min(36, (bw - 10) / k)
            sc = round(dx / 36, 2)
            w(f"  place q1..q{k} Wheel{wf} x={round(x + (bw - dx * k) / 2)} y={y + bh // 3} dx={dx:g} sx={sc} sy={sc} "
              "noinput span=1..1")
        else:
            x0 = 150 - (k * 36) // 2
            w(f"  place q1..q{k} Wheel{wf} x={x0} y=40 dx=36 span=1..1")
        open_mark(10, 2)
        rewards(r, 10)
    puz(n, "lock chest" if k > 5 else "lock box", 10, "a1:2", body)
for n, (k, ans, r) in TAPS.items():
    def body(copy=False, k=k, r=r, n=n):
        per = 5 if k > 5 else k
        rows = (k + per - 1) // per
        bx, by, bw, bh = BOX
        # On the copy the stones sit small on the panel's face.
        d = min(54, (bw - 8) / per, (bh - 30) / (rows + 0.3)) if copy else 54
        sc = round(d / 54, 2) if copy else 1
        for i in range(k):
            if copy:
                x, y = round(bx + (bw - d * per) / 2 + d * (i % per)), round(by + 8 + d * (i // per))
                # Pressed up close, where their clue's tag and progress show: here a tap anywhere
                # on the panel opens its close-up.
                w(f"  place q{i + 1} Stone x={x} y={y} sx={sc} sy={sc} noinput span=1..1")
            else:
                x, y = 20 + 54 * (i % per), 40 + 56 * (i // per)
                w(f"  place q{i + 1} Stone x={x} y={y} span=1..1")
                w(f"  text _ x={x} y={y + 12} w=44 h=20 size=14 align=center colour=#2B2116 bold noinput span=1..1 \"{i + 1}\"")
        if n == 41:
            if copy:
                w(f"  place b1..b3 Lamp x={bx + bw // 2 - 30} y={by + bh - 24} dx=22 sx=0.7 sy=0.7 span=1..1")
            else:
                w("  place b1..b3 Lamp x=200 y=170 dx=30 span=1..1")
        open_mark(10, 2)
        rewards(r, 10)
    puz(n, "button stones", 10, None, body)
# What a drop-fed panel shows until it opens: the axle a wheel goes on, the seal a stone fits.
DROP_FACE = {"wheel axle": [("ellipse", 30, 8, "fill=#2B2116 line=#D8AE48 linewidth=3"),
                            ("ellipse", 80, 62, "fill=#6B6152 line=#15110D linewidth=2")],
             "seal stone": [("ellipse", 30, 8, "fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=3"),
                            ("ellipse", 50, 28, "fill=#6B6152 line=#3A332A linewidth=2")]}
# Where the item a drop-fed clip takes stays once set in it (its place and scale in the object's
# box): on the top of an altar, on a statue over its faint sign, on the hub, in the seal, in the
# door's lock beside its opening.
SET_AT = {"altar cloth": (0.5, 0.06, 1.0), "statue": (0.5, 0.5, 1.0), "wheel axle": (0.5, 0.5, 1.6),
          "seal stone": (0.5, 0.5, 1.0), "diamond door": (0.9, 0.5, 0.6), "iron door": (0.9, 0.5, 0.6),
          "crypt door": (0.9, 0.5, 0.6)}


def set_in(n, what, copy):
    """The item that drop-fed clip n took, drawn where it was set from the drop on (frame 2), with
    its mark where it has one: the clip keeps it, so the close-up and the room's copy show it.
    Until then the close-up shows it faint there, so a door says what it waits for (the statues
    and the axle draw theirs of their own)."""
    x, y, bw, bh = BOX
    fx, fy, k = SET_AT[what]
    faint = not copy and what not in ("statue", "wheel axle")
    for f in DROP_ITEM[n]:
        ix, iy = round(x + bw * fx - 22 * k), round(y + bh * fy - (22 * k if fy >= 0.5 else 0))
        for span, look in (("2..10", ""), ("1..1", " alpha=0.45"))[:2 if faint else 1]:
            w(f"  place _ Item frame={f} stop x={ix} y={iy} sx={k} sy={k}{look} noinput span={span}")
            if f in MARKS:
                MARKS[f](w, round(ix + 25 * k), round(iy + 26 * k), round(18 * k), "  ", f" span={span}")


for n, (what, r, nav) in DROPS.items():
    def body(copy=False, r=r, nav=nav, n=n, what=what):
        x, y, bw, bh = BOX
        for shape, dx, dy, look_ in DROP_FACE.get(what, []):
            d = bh - 2 * dy
            w(f"  shape _ {shape} x={x + bw // 2 - d // 2} y={y + dy} w={d} h={d} {look_} noinput span=1..9")
        if what == "statue" and not copy:
            # What the statue takes, faint on its plinth with its mark: each statue its own symbol.
            f, = DROP_ITEM[n]
            w(f"  place _ Item frame={f} stop x={x + bw // 2 - 22} y={y + bh // 2 - 22} alpha=0.45 noinput span=1..1")
            if f in MARKS:
                MARKS[f](w, x + bw // 2 + 3, y + bh // 2 + 4, 18, "  ", " span=1..1")
        if what == "wheel axle" and not copy:
            # The wheel that goes on the hub, drawn faint round it: what is missing, and its shape.
            d = bh - 40
            cx, cy = x + bw // 2, y + bh // 2
            w(f"  shape _ ellipse x={cx - d // 2} y={cy - d // 2} w={d} h={d} fill=#D8AE48 alpha=0.12 line=#F0D080 "
              "linewidth=3 noinput span=1..9")
            w(f"  shape _ rect x={cx - d // 2 + 6} y={cy - 3} w={d - 12} h=6 fill=#F0D080 alpha=0.45 noinput span=1..9")
            w(f"  shape _ rect x={cx - 3} y={cy - d // 2 + 6} w=6 h={d - 12} fill=#F0D080 alpha=0.45 noinput span=1..9")
        open_mark(10, 2)
        set_in(n, what, copy)
        open_clue(n, 10, copy)
        rewards(r, 10)
        passage(nav, 10, copy)
    puz(n, what, 10, "a1:1", body, body)
for n, (items, r, nav) in SOCKETS.items():
    assert level_art.first_free(TARGETS[n]), f"set {n} binds its items: draw its holes' own items"

    def body(copy=False, items=items, r=r, nav=nav, t=TARGETS[n]):
        bx, by, bw, bh = BOX
        d = min(50, (bw - 4) / len(items)) if copy else 50
        sc = f" sx={d / 50:.2f} sy={d / 50:.2f}" if copy else ""
        x0 = round(bx + (bw - d * len(items)) / 2) if copy else 150 - (len(items) * 50) // 2
        y = by + 10 if copy else 40
        # Each of these sets takes its items in any order, each into the first free hole: the
        # holes are alike and numbered, and a filled one shows the kind of item, not one of them.
        level_art.order_holes(w, len(items), x0, y, d, "#2B2116", "1..1", look=sc, numbered=not copy)
        fill = level_art.free_fill(t, CAP, ICON)
        for i, f in enumerate(items):
            x = round(x0 + d * i)
            if fill:
                # Where the Item clip (inventory's, icon_x=2) sets its icon.
                k = d / 50 if copy else 1
                w(f"  place i{i + 1} {fill} x={round(x + 2 * k)} y={round(y + 2 * k)}{sc} noinput hidden span=1..1")
            else:
                w(f"  place i{i + 1} Item frame={f} stop x={x} y={y}{sc} noinput hidden span=1..1")
        open_mark(10, 2)
        rewards(r, 10)
        passage(nav, 10, copy)
    puz(n, "diamond slots" if n in (30, 56) else "slots", 10, None, body, body)
# Insects: three own sockets, then the gate of puzzle 62 on frame 2, the key at the end.
def p13(copy=False):
    for i, f in enumerate(TARGETS[13]["items"]):
        w(f"  shape _ ellipse x={70 + 56 * i} y=40 w=44 h=44 fill=#2B2116 line=#D8AE48 linewidth=2 noinput span=1..2")
        w(f"  place _ Item frame={f} stop x={70 + 56 * i} y=40 alpha=0.45 noinput span=1..2")
        w(f"  place i{i + 1} Item frame={f} stop x={70 + 56 * i} y=40 noinput hidden span=1..2")
    open_mark(10, 3)
    rewards(REWARDS[13], 10)
puz(13, "insect slots", 10, "a1:1", p13, p13)
# Gates: they open once their puzzle is solved.
for n in (10, 55):
    puz(n, "sealed niche", 10, None, lambda copy=False, r=REWARDS[n]: (open_mark(10, 2), rewards(r, 10)))
def p22(copy=False):
    w("  shape _ rect x=140 y=40 w=20 h=80 radius=4 fill=#3A3A3A noinput span=2..30")
    open_mark(30, 17)
    rewards(REWARDS[22], 30)
puz(22, "lever niche", 30, "a1:1,a2:16", p22, p22)
for n, r in ((3, REWARDS.get(3, [])), (11, REWARDS.get(11, []))):
    # Shut, a casket shows that it opens at a press: no keyhole, its lid lifting.
    puz(n, "casket", 10, "a1:2", lambda copy=False, r=r, n=n: (level_art.lid_opens(w, tuple(BOX)), open_mark(10, 2),
                                                                open_clue(n, 10, copy), rewards(r, 10)))
def p36(copy=False):
    w("  shape _ rect x=140 y=40 w=20 h=80 radius=4 fill=#3A3A3A noinput span=2..20")
    w(f"  button hit x=110 y=130 w=80 h=50 label=\"\u2193\" {BTN} on=10")
    open_mark(20, 11)
    rewards(REWARDS[36], 20)
puz(36, "lever slot", 20, "a1:1,a2:10,a3:20", p36)

# Boards of the skippable puzzles: pictures by frame.
def pieces(sym, frames, looks, size=36, shape="ellipse"):
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w={size} h={size} radius=6 fill=#3A332A line=#2E2820 linewidth=1")
    for f, look in enumerate(looks, start=1):
        if look:
            w(f"  shape _ {shape} x=4 y=4 w={size - 8} h={size - 8} fill={look} line=#2B2116 linewidth=2 noinput on={f}")
pieces("Piece61", 4, ["#B23A3A", "#2E9C74", "#3C64B4", None])
pieces("Ring63", 3, ["#B23A3A", "#2E9C74", "#8C8170"], 34)
TOKENS = ["#B23A3A", "#2E9C74", "#3C64B4", "#D8AE48", "#E9DCB5"]
w("symbol Token64 frames=11 autoplay=no shape=rect w=38 h=38 radius=6 fill=#3A332A line=#2E2820 linewidth=1")
for f in range(1, 11):
    col = TOKENS[(f - 1) % 5]
    if f <= 5:
        w(f"  shape _ ellipse x=4 y=4 w=30 h=30 fill={col} line=#2B2116 linewidth=2 noinput on={f}")
    else:
        w(f"  shape _ poly x=0 y=0 points=19,3;35,19;19,35;3,19 fill={col} line=#2B2116 linewidth=2 noinput on={f}")
for name, pts in (("ArrowUp", "22,8;36,32;8,32"), ("ArrowRight", "12,8;36,22;12,36"),
                  ("ArrowDown", "8,12;36,12;22,36"), ("ArrowLeft", "32,8;32,36;8,22")):
    w(f"symbol {name} autoplay=no shape=rect w=44 h=44 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
    w(f"  shape _ poly x=0 y=0 points={pts} fill=#FFF4D8 noinput")
w("symbol Board61 frames=2 autoplay=no shape=rect w=424 h=300 " + PANEL)
grid61 = {1:(5,0),2:(6,0),3:(7,0),4:(9,0),5:(5,1),6:(9,1),7:(5,2),8:(9,2),9:(2,3),10:(3,3),11:(4,3),
 12:(5,3),13:(6,3),14:(7,3),15:(8,3),16:(9,3),17:(2,4),18:(6,4),19:(2,5),20:(6,5),21:(0,6),22:(1,6),
 23:(2,6),24:(6,6)}
for c, (x, y) in grid61.items():
    w(f"  place q{c} Piece61 x={14 + 40 * x} y={10 + 40 * y} span=1..1")
ARROWS = ["ArrowUp", "ArrowRight", "ArrowDown", "ArrowLeft"]
for i, (x, y) in enumerate([(50, 4), (94, 50), (50, 96), (6, 50)]):
    w(f"  place n{i + 1} {ARROWS[i]} x={x} y={y} span=1..1")
w("symbol Board62 frames=2 autoplay=no shape=rect w=400 h=260 " + PANEL)
for c in range(32):
    w(f"  place q{c + 1} Piece61 x={24 + 44 * (c % 8)} y={20 + 44 * (c // 8)} span=1..1")
for i, x in enumerate([150, 200, 250, 100]):
    w(f"  place n{i + 1} {ARROWS[i]} x={x} y=205 span=1..1")
w("symbol Board63 frames=2 autoplay=no shape=rect w=420 h=300 " + PANEL)
pos63 = {1:(1,0),3:(1,1),5:(1,2),7:(1,3),9:(1,4),11:(1,5),2:(2,0),4:(2,1),6:(2,2),8:(2,3),10:(2,4),
 12:(2,5),13:(0,1),14:(0,2),17:(3,2),18:(3,1),15:(0,4),16:(0,3),19:(3,3),20:(3,4)}
for c, (x, y) in pos63.items():
    w(f"  place q{c} Ring63 x={30 + 44 * x} y={20 + 44 * y} span=1..1")
for i in range(8):
    w(f"  place n{i + 1} Turn63_{i + 1} x={240 + 50 * (i % 3)} y={20 + 60 * (i // 3)} span=1..1")
# Each turn button draws the board small with the places its ring moves lit, the place the pieces
# move on to last (which must stand empty for the turn) brightest: eight alike buttons otherwise.
RINGS63 = next(b["board"]["groups"] for b in SKIP_ROWS if b["view"] == "zoom63")
for i, ring in enumerate(RINGS63, start=1):
    w(f"symbol Turn63_{i} autoplay=no shape=rect w=44 h=44 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
    for c, (x, y) in pos63.items():
        look = "fill=#F2A33A line=#FFF4D8 linewidth=1" if c == ring[-1] else "fill=#FFF4D8" if c in ring else \
            "fill=#5A3E14"
        w(f"  shape _ rect x={9 + 7 * x} y={1 + 7 * y} w=6 h=6 radius=1 {look} noinput")
w("symbol Board64 frames=2 autoplay=no shape=rect w=500 h=170 " + PANEL)
line64 = [11, 12, 4, 5, 6, 7, 8, 9, 10, 13, 14]
for i, c in enumerate(line64):
    w(f"  place q{c} Token64 x={10 + 44 * i} y=100 span=1..1")
for c, over in ((1, 5), (2, 7), (3, 9)):
    w(f"  place q{c} Token64 x={10 + 44 * line64.index(over)} y=40 span=1..1")
w("symbol Board65 frames=2 autoplay=no shape=rect w=300 h=220 " + PANEL)
w("  shape _ ellipse x=100 y=60 w=100 h=100 fill=#2B2116 line=#D8AE48 linewidth=3 noinput on=1")
w("  shape _ ellipse x=100 y=60 w=100 h=100 fill=#D8AE48 line=#9A6A2C linewidth=3 noinput on=2")
w()
# The box of iner2 and the clue paper of iner3.
w("symbol Box frames=10 labels=a1:1 autoplay=no shape=rect w=240 h=160 radius=10 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=3")
# Its opening inside its own face, not the last clip's object.
KIND[0], BOX[:] = "panel", [0, 0, 240, 160]
open_mark(10, 2)
w("  place obj39 Item frame=39 stop x=98 y=90 on=10")
w("symbol CluePaper frames=10 labels=a1:2 autoplay=no shape=rect w=240 h=160 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
# Shut, it shows that a tap opens it (a bare sheet read as a blank paper); opening, its crease.
level_art.sealed_paper(w, 240, 160)
w("  shape _ rect x=20 y=78 w=200 h=2 fill=#A08A60 noinput span=2..9")
w(f"  text clue x=0 y=60 w=240 h=30 size=20 align=center colour=#2B2116 bold noinput on=10 \"{' '.join(map(str, LOCKS[46][0]))}\"")
# The stepping stones of main3.
# A light lands on each stone of the path in turn, long enough a stone (HOP frames, at 30 a second)
# for a person to follow it, the stone lit under it.
HOP = 27
w(f"symbol PathStone frames={HOP} autoplay=no shape=ellipse w=46 h=30 fill=#A0947F shade=#5A5044 line=#2E2820 linewidth=2")
w(f"  shape _ ellipse x=-4 y=-4 w=54 h=38 fill=#F2C46A opacity=0.45 line=#FFE680 linewidth=3 noinput span=2..{HOP}")
for f in range(2, HOP + 1):
    w(f"  shape _ ellipse x=13 y={max(0, 10 - f) + 4} w=20 h=20 fill=#F2A33A line=#7A4E1A linewidth=1 noinput on={f}")
w("symbol StepStone frames=2 autoplay=no shape=ellipse w=50 h=34 fill=#A0947F shade=#5A5044 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=15 y=4 w=20 h=24 fill=#F2A33A line=#7A4E1A linewidth=1 noinput")
w("symbol Figure autoplay=no shape=ellipse w=26 h=40 fill=#F2A33A line=#7A4E1A linewidth=2")
STONES = {1:(160,250),2:(240,200),3:(320,250),4:(240,300),5:(400,200),6:(320,150),7:(480,300),
 8:(480,150),9:(400,100),10:(560,100)}
w("symbol Path autoplay=no")
for k in range(1, 10):
    x, y = STONES[k]
    w(f"  place stone{k} PathStone x={x} y={y}")
level_art.life_panel(w, "LifePanel", "trapouttxt", "btn", wide=260, high=160)
level_art.word_symbol(w, "TrapWords", 470, 76, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
# Each board's rule in words on a dark plate, clear of the board, its controls and the countdown.
sys.path.insert(0, "packages/level07")
from rule_words import RULES  # noqa: E402
RULE_AT = {61: (118, 384), 62: (140, 356), 63: (120, 44), 64: (100, 336)}
# The rule under board 64 no wider than the challenge offer's band, which covers it whole rather
# than the goal over the board while the offer is up.
RULE_BOX = {61: (402, 44), 62: (400, 44), 63: (470, 36), 64: (440, 44)}
for z, (rw, rh) in RULE_BOX.items():
    level_art.word_symbol(w, f"Rule{z}", rw, rh, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
w("symbol Trap autoplay=no")
w("  shape water rect x=0 y=60 w=800 h=300 fill=#2A4A5A shade=#1A2A34 noinput")
w(f"  button strt x=40 y=300 w=90 h=44 label=\"\u25b6\" {BTN}")
w("  place path Path x=0 y=0")
for k in range(1, 11):
    x, y = STONES[k]
    w(f"  place stone{k} StepStone x={x - 2} y={y - 2} hidden")
w("  place man1 Figure x=60 y=160")
w("  place tskip1 LangButton x=620 y=380 hidden")
# The trap's controls in words: watch the path, then step it.
w("  place _ TrapWords x=140 y=360 noinput")
# The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
w("  place txt LifePanel x=270 y=168 hidden")
w()

CARVINGS = [z for s in SCENES.values() for z, what in s[1] if what == "carving"]
CARVING_ZOOMS = set(CARVINGS)
level_art.room_carvings(w, [f"Carving{z}" for z in CARVINGS])
level_art.room_symbols(w, "flooded", "CryptRoom", near=None)
w()
# Each lock and press-in-order panel carries a tag of where its code is shown: the motif of the
# carving that shows it, else a small picture of what holds it (the altar under its cloth, the
# casket, the item looked at up close, the paper). Many codes here have four signs: the tag says
# which carving or thing belongs to which lock.
MOTIF = {z: level_art.CARVING_ORDER[i % len(level_art.CARVING_ORDER)] for i, z in enumerate(CARVINGS)}
SEEN_BY = {f["flag"]: c for c in CARVINGS for f in SPEC["views"][f"zoom{c}"]["sets"] if not f["when"]}
CLUE_OF = {**{n: l["clue"] for n, l in SPEC.locks().items()}, **{n: t["clue"] for n, t in SPEC.taps().items()}}
TAG_THING = {9: ("StPedestal", ICON["cloth"]), 12: ("StChest", None), 7: (None, ICON["wood piece"]), 46: (None, ICON["clue paper"]),
             54: ("signs", None)}
TAG_BOX = (592, 262, 76, 76)
# A lock or panel whose code waits for its clue stands dimmed until the clue is seen; a sign under
# it (`puz<N>_unarmed`, which the engine shows exactly as long) says where the clue lies: the room
# of its carving or of what holds it, or the room of the item to look at up close.
CLUE_HOLDER = {9: ("clue", 8), 12: ("clue", 11), 54: ("clue", 50)}
CLUE_ITEM = {7: WOOD_PIECE}


def waits_for(n):
    """The wait (unarmed_waits') of the sign under panel n waiting for its clue."""
    if n in CLUE_ITEM:
        return level_art.item_wait(SPEC, CLUE_ITEM[n], CLUE_OF[n], f"zoom{n}")
    z = CLUE_HOLDER[n][1] if n in CLUE_HOLDER else SEEN_BY[CLUE_OF[n]]
    return "clue", level_art.room_of(SPEC, f"zoom{z}")


WAITING = {n: waits_for(n) for n in CLUE_OF}
WAIT_WORDS = level_art.unarmed_signs(w, WAITING)


def clue_tag(n):
    """Close-up n's tag, on a stone plate right of its lock or stones."""
    x, y, tw, th = TAG_BOX
    w(f"    shape _ rect x={x} y={y} w={tw} h={th} radius=8 fill=#4A4136 shade=#2E2820 line=#D8AE48 linewidth=2 noinput")
    if n not in TAG_THING:
        level_art.room_sign(w, MOTIF[SEEN_BY[CLUE_OF[n]]], x + 10, y + 10, tw - 20)
        return
    thing, icon = TAG_THING[n]
    if thing == "signs":
        for i, z in enumerate(range(50, 54)):
            level_art.room_sign(w, MOTIF[z], x + 6 + 34 * (i % 2), y + 6 + 34 * (i // 2), 30)
        return
    if thing:
        nw, nh = NATIVE[thing]
        k = min((tw - 12) / nw, (th - 34) / nh)
        tx, ty = round(x + (tw - nw * k) / 2), round(y + th - 6 - nh * k)
        w(f"    place _ {thing} x={tx} y={ty} sx={k:.2f} sy={k:.2f} noinput")
        if thing == "StChest":
            # The casket that opens at a tap: drawn open.
            w(f"    shape _ rect x={tx + round(nw * k * 0.12)} y={ty + 2} w={round(nw * k * 0.76)} h={round(nh * k * 0.45)} "
              "radius=3 fill=#15110D noinput")
    if icon:
        k = 1.0 if not thing else 0.7
        w(f"    place _ {icon} x={round(x + tw / 2 - 20 * k)} y={y + (18 if not thing else 6)} sx={k} sy={k} noinput")
    if not thing and n == 7:
        # An item to look at up close: a lens over it.
        w(f"    shape _ ellipse x={x + 34} y={y + 34} w=28 h=28 fill=#7FD8F0 alpha=0.35 line=#D8AE48 linewidth=3 noinput")


w("symbol Level7 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
w("  place room CryptRoom x=0 y=0 noinput span=start..iner3")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN), heading=lambda: level_art.title_plate(w))
w("  frame game")
# The rooms: each scene's hot-spots stand where they would in the crypt. What hangs on the wall
# takes the wall's places on both sides of the way on (a door stands in the middle of the back
# wall); what stands goes on the floor. Sizes are the objects' own, at one scale a room.
NATIVE = {"StPanel": (160, 120), "StChest": (120, 84), "StNiche": (90, 110), "StPedestal": (80, 100),
          "StDoor": (100, 180), "SpotLedge": (100, 60), "SpotBlock": (70, 60), "SpotAltar": (110, 64),
          "SpotCarving": (100, 64)}
DOOR_KINDS = {"crypt door", "diamond door", "iron door", "exit gate"}
FLOOR_KINDS = {"casket", "lock box", "lock chest", "altar", "statue", "pedestal", "floor stone", "seal stone"}

def look(z, what):
    """The symbol a hot-spot is drawn as: a copy's hot-spot is the object its clip draws."""
    if what == "carving":
        return f"Carving{z}"
    if what in DOOR_KINDS:
        return "StDoor"
    if z in COPY_BOX:
        return INNER[INNER_OF[PUZ_WHAT[z]]][0]
    # The shelves hold only what is taken from them: bare ledges.
    return {"wall shelf": "SpotLedge", "floor stone": "SpotBlock", "pedestal": "StPedestal",
            "exit gate": "StDoor"}[what]

def stand(z, what, sym, x, y, width, copies, shadow=False):
    """Draws hot-spot z as `sym`, `width` wide, its top left at x, y (with its shadow on the floor
    where it stands on it); a copy of its clip over it."""
    nw, nh = NATIVE["SpotCarving" if sym.startswith("Carving") else sym]
    k = width / nw
    level_art.room_spot(w, f"zoom{z}", sym, (x, y, k), size=(nw, nh), shadow=shadow)
    if z in copies and z in COPY_BOX:
        bx, by, bw, bh = COPY_BOX[z]
        # The copy lies on the object; on a gate that the clip draws as a panel, on its upper part.
        tx, ty, tw, th = (x, y, nw * k, nh * k)
        if sym == "StDoor" and INNER_OF[PUZ_WHAT[z]] != "door":
            tx, ty, tw, th = x + 6 * k, y + 44 * k, 88 * k, 66 * k
        cx, cy = tw / bw, th / bh
        w(f"    place puz{z} Puz{z}Copy x={tx - bx * cx:.1f} y={ty - by * cy:.1f} sx={cx:.3f} sy={cy:.3f}")
    if f"zoom{z}" in SPENT:
        # Done with: the engine shows this seal once the room hides the hot-spot, over the copy
        # (an opened chest's lid stands up where it lies).
        level_art.spent_mark(w, f"zoom{z}", (x, y, k), (nw, nh))
    return nh * k

def kinds(doors, wall, floor):
    """Where each hot-spot of a scene stands in the room (room_layout's kinds): a door in the back
    wall; what hangs, on the back wall over what stands at its foot, the rest on the side walls;
    what stands, half at the back wall and half on the floor in front."""
    out = [(z, what, "tall") for z, what in doors]
    stands = floor[: (len(floor) + 1) // 2]
    out += [(z, what, "stand") for z, what in stands]
    out += [(z, what, "front") for z, what in floor[len(stands):]]
    hung = max(len(stands), min(len(wall), 5 - len(doors)))
    out += [(z, what, "hung") for z, what in wall[:hung]]
    out += [(z, what, ("left", "right")[i % 2]) for i, (z, what) in enumerate(wall[hung:])]
    return out

def size_of(z, what):
    """The object's own size: a gate's copy is its clip's panel, the rest NATIVE's."""
    if z in GATE_SPOT:
        return (300, 220)
    sym = look(z, what)
    return NATIVE["SpotCarving" if sym.startswith("Carving") else sym]


def entrance_crypt(doors, wall, floor):
    """The entrance crypt's fifteen hot-spots as a few pieces of furniture: the crypt door in the
    middle of the back wall, a carved frame left of it holding the carvings, stones and the
    shelf, one right of it holding the two gates, the caskets and lock boxes in a low cabinet on
    the floor in front and the altar beside it. Draws the frames and the cabinet; returns the
    hot-spots with their kinds (those in a piece of furniture "unit", casting no shadow of their
    own) and where each stands."""
    unit = lambda spots: [(f"zoom{z}", size_of(z, what)) for z, what in spots]  # noqa: E731
    gates = [(z, what) for z, what in wall if z in GATE_SPOT]
    hung = [(z, what) for z, what in wall if z not in GATE_SPOT]
    chests = [(z, what) for z, what in floor if look(z, what) == "StChest"]
    altar = [(z, what) for z, what in floor if (z, what) not in chests]
    at = {}
    for spots, piece, box, cols in ((hung, "niches", (118, 48, 232, 250), 2), (gates, "niches", (452, 48, 180, 250), 1),
                                    (chests, "dresser", (130, 320, 440, 74), len(chests))):
        cells = level_art.room_unit(w, piece, box, [cols] * -(-len(spots) // cols))
        at.update(level_art.room_in_cells(unit(spots), cells, piece, kmax=0.8))
    # The door stands behind the cabinet, its foot clear of the caskets on it.
    (door, what), = doors
    at[f"zoom{door}"] = (360, 314 - round(size_of(door, what)[1] * 0.8), 0.8)
    (z, what), = altar
    at[f"zoom{z}"] = (600, 394 - round(size_of(z, what)[1] * 0.9), 0.9)
    placed = [(z, what, "unit") for z, what in hung + gates + chests] + [(door, "crypt door", "tall"), (z, what, "front")]
    return placed, at


WHAT_OF = {z: what for s in SCENES.values() for z, what in s[1]}
# The hot-spots a room hides once their business is done, each marked spent then.
SPENT = level_art.spent_spots(SPEC)
# The scale each gate's copy stands at in its room.
GATE_K = {}
for s in range(1, 13):
    room, spots, copies, objs, navs = SCENES[s]
    w(f"  frame main{s}")
    if s == 3:
        w("    place snow1_trap Trap x=0 y=0")
        continue
    if not spots:
        w("    place _ StDoorway x=330 y=90 noinput")
        w("    place _ StTorch x=250 y=150 noinput")
        w("    place _ StTorch x=520 y=150 noinput")
        continue
    doors = [(z, what) for z, what in spots if what in DOOR_KINDS]
    floor = [(z, what) for z, what in spots if what in FLOOR_KINDS]
    wall = [(z, what) for z, what in spots if (z, what) not in doors + floor]
    if s == 1:
        placed, at = entrance_crypt(doors, wall, floor)
    else:
        placed = kinds(doors, wall, floor)
        at = level_art.room_layout([(f"zoom{z}", size_of(z, what), kind) for z, what, kind in placed])
    for z, what, kind in placed:
        x, y, k = at[f"zoom{z}"]
        if z in GATE_SPOT:
            w(f"    place puz{z} Puz{z}Copy x={x} y={y} sx={k:.3f} sy={k:.3f}")
            GATE_K[z] = k
            continue
        stand(z, what, look(z, what), x, y, size_of(z, what)[0] * k, copies,
              shadow=kind in ("stand", "front", "tall"))
    # An item the room shows lies on the object its close-up takes it from, small, as seen from here.
    for f in objs:
        z = next(z for z, item in LYING.items() if item == f and f"zoom{z}" in at)
        x, y, k = at[f"zoom{z}"]
        ow, oh = size_of(z, WHAT_OF[z])
        sc = min(0.8, ow * k * 0.45 / 44)
        w(f"    place obj{f} Item frame={f} stop x={round(x + ow * k / 2 - 22 * sc)} y={round(y + oh * k * 0.62 - 44 * sc)} "
          f"sx={sc:.2f} sy={sc:.2f} noinput")
    for i, (name, what) in enumerate(navs):
        x = level_art.BESIDE_BACK if what == "back" else 600
        level_art.button(w, name, x, 412, 90, 44, "back" if what == "back" else "on", "size=12 ", BTN)
# A gate the room keeps, its board solved, bears the seal of a spot done with on its copy's last
# frame, at the seal's size in the room whatever the copy's scale.
for n, k in GATE_K.items():
    head = next(i for i, line in enumerate(out) if line.startswith(f"symbol Puz{n}Copy "))
    last = re.search(r" frames=(\d+)", out[head]).group(1)
    end = head + 1
    while end < len(out) and out[end].startswith("  "):
        end += 1
    out.insert(end, f"  place _ Spent x={round(300 - 18 / k)} y={round(-6 / k)} sx={1 / k:.2f} sy={1 / k:.2f} noinput on={last}")
assert not level_art.unsealed_gates(SPEC, out), level_art.unsealed_gates(SPEC, out)
zooms = list(range(1, 59)) + list(range(61, 68))


def scrap_clue(at):
    """What the torn scrap of the clue paper (zoom67, the torn edge at `at`) has inked on it: the
    chest of eight wheels that the paper's code opens, and the room it stands in."""
    x, y, k = at
    assert len(LOCKS[46][0]) == 8, "the scrap draws lock 46's eight wheels"
    cx, cy = round(x + 14 * k), round(y + 6 * k)
    w(f"    place _ StChest x={cx} y={cy} sx=1 sy=1 noinput")
    for i in range(8):
        w(f"    shape _ rect x={cx + 8 + 13 * i} y={cy + 40} w=11 h=18 radius=2 fill=#9A6A2C line=#D8AE48 "
          "linewidth=1 noinput")
    room = level_art.room_of(SPEC, "zoom46")
    sym, ww, wh = level_art.ROOM_WORD
    px, py = round(x + 70 * k - ww - 30), round(cy + 26)
    w(f"    shape _ rect x={px} y={py} w={ww + 16} h={wh + 6} {level_art.ROOM_PLATE} noinput")
    w(f"    place _ {sym.format(room)} x={px + 8} y={py + 3} noinput")
# The hot-spots inside close-ups (close-up: spot, symbol): the crack of zoom1 and the ways into the
# boards that stand on their own close-ups; those the close-ups hide once done with.
INNER_SPOTS = {1: ("zoom66", "SpotHairline"), 10: ("zoom61", "SpotBoard"), 55: ("zoom64", "SpotBoard"),
               46: ("zoom65", "SpotDisc")}
SPENT_INNER = level_art.spent_spots(SPEC, "zoom")
# The close-ups with no clip of their own: the shelves, stones and pedestals items lie on, the
# crack of zoom1 and the torn edge of the clue paper.
BARE = {z: look(z, WHAT_OF[z]) for z in WHAT_OF
        if z not in COPY_BOX and z not in GATE_SPOT and z not in CARVING_ZOOMS and WHAT_OF[z] not in DOOR_KINDS}
BARE.update({66: "SpotHairline", 67: "SpotTornEdge"})
for z in zooms:
    w(f"  frame zoom{z}")
    w(f"    place _ StPanel x=190 y=70 sx=2.6 sy=2.7 noinput")
    level_art.button(w, "downbtn2", 20, 410, 70, 50, "Back", "", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=410")
    if z in LOCKS or z in TAPS or z in DROPS or z in SOCKETS or z in (3, 10, 11, 13, 22, 36, 55):
        w(f"    place puz{z} Puz{z} x=250 y=110")
    if z in LOCKS:
        w("    place lock1 LockButton x=600 y=172")
    if z in TAPS and z != 41:
        w(f"    place loadMc Progress{z} x=300 y=350")
    if z in LOCKS or z in TAPS:
        clue_tag(z)
    if z in WAITING:
        w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITING[z])} x=220 y={376 if z in TAPS else 338} "
          "noinput")
    if z in BARE:
        # What was tapped, larger, with what lies on it: not a lone item on the bare frame.
        at = level_art.room_closeup(w, BARE[z], box=(250, 120, 300, 230))
        if z == 67:
            scrap_clue(at)
    if z in CARVING_ZOOMS:
        # The carving that was tapped, larger, its code cut below its sign.
        w(f"    place _ Carving{z} x=300 y=96 sx=2 sy=2 noinput")
    if z in CLUES:
        shows = f" shows=\"{PART[z]}\"" if z in PART else ""
        w(f"    text clue x=250 y={250 if z in CARVING_ZOOMS else 200} w=300 h=40 size=26 align=center colour=#F4E6C0 bold "
          f"noinput{shows} \"{CLUES[z]}\"")
    if z in LYING:
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x=378 y=200")
    if z in INNER_SPOTS:
        # Painted apart from its hot-spot: a board done with, solved or skipped, has its way in
        # hidden, and the picture stays under the seal that marks it done.
        spot, sym = INNER_SPOTS[z]
        size = level_art.SPOT_ART[sym][:2]
        level_art.room_spot(w, spot, sym, (620, 100, 1), size=size)
        if spot in SPENT_INNER:
            level_art.spent_mark(w, spot, (620, 100, 1), size)
    if z in SKIP:
        # The maze stands left of centre: its goal plate goes on its right, under the board's controls.
        x, y = {61:(96,80), 62:(140,90), 63:(120,80), 64:(100,140), 65:(240,120)}[z]
        w(f"    place puz{z} Board{z} x={x} y={y}")
        if f"Rule{z}" in RULES:
            rx, ry = RULE_AT[z]
            w(f"    place _ Rule{z} x={rx} y={ry} noinput")
        # The board's controls stand clear of the inventory strip (from x = 730).
        w("    place skip_btn LangButton x=600 y=60")
        level_art.button(w, "reset_btn", 610, 110, 100, 36, "Reset", "", BTN)
        if SKIP[z]:
            w(f"    place mcVideo_0{SKIP[z]} Video x=615 y=160")
        else:
            w("    place hint ClueToggle x=630 y=180")
        if z in (63, 64):
            # The countdown under either board, clear of the play bar and of the strip's caption.
            level_art.challenge_parts(w, "Offer", (240, 150), (260, 386),
                                      "h=24 size=16 colour=#F4E6C0 align=center", coin_y=230)
for i in range(1, 4):
    w(f"  frame iner{i}")
    level_art.button(w, "closeBtn", 620, 52, 90, 40, "Close", "", BTN)
    if i == 1:
        w(f"    place _ {ICON['wood piece']} x=300 y=150 sx=5 sy=5 noinput")
        # The stone of iner1 carries the order of zoom7's button stones.
        level_art.view_clue(w, " ".join(map(str, TAPS[7][1])), box=(250, 380, 300))
    if i == 2:
        w("    place box Box x=280 y=150")
        w("    place mcHint_35 Hint x=660 y=410")
    if i == 3:
        w("    place clue1 CluePaper x=280 y=150")
        w("    place zoom67 SpotTornEdge x=560 y=360")
        # The scrap opens a close-up of its own at a press.
        level_art.tap_rings(w, 646, 388, indent="    ")
# Each room's name on a plate of its own.
# The stepping stones too: the crypt door names them "Room 2" (the description's rooms table numbers
# the rooms in the order met), and the player stands there.
level_art.room_names(w, sorted(level_art.rooms_of(SPEC) + ["main3"], key=lambda l: (len(l), l)), lines=out)
level_art.close_level(w, 7, "iner3", 730, 60)
level_art.board_goals(SPEC, out)
level_art.paintings(w)

from caption_blocks import blocks, intro, items_looked_at, named_title, shell, shipped, table, worded
l1 = shipped(1)
l2 = shipped(2)
own = blocks("packages/level07/captions.txt")
# The wood piece, the box and the paper are looked at up close: the instructions say which open.
BAG = {"wood piece": "some wood pieces", "box": "box", "clue paper": "clue paper"}
cap = items_looked_at(intro(own, 7), 7, SPEC, BAG) + shell(l1, SPEC["challenges"])
cap += [("Trap.tskip1", own["Trap.tskip1"]), ("Level7.skip_btn", l1["Level1.skip_btn"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.btn", l1["LifePanel.txt1"])]
# The trap's whole rule: where the path starts (the light's first stone) and ends (the far right
# stone, which the light never reaches), and what a wrong stone does.
TRAP_WORDS = [
    "Press \u25b6 and watch the light hop from stone to stone. Then tap the same stones in the same order, and last "
    "the far right stone, to cross. A wrong stone sends you back to the start: watch again.",
    "اضغط زر التشغيل وراقب الضوء يقفز من حجر إلى حجر. ثم انقر الحجارة نفسها بالترتيب نفسه، وأخيرًا الحجر الأبعد على "
    "اليمين لتعبر. الحجر الخطأ يعيدك إلى البداية: شاهد من جديد.",
    "Tryk på \u25b6 og se lyset hoppe fra sten til sten. Tryk så på de samme sten i samme rækkefølge og til sidst på "
    "stenen længst til højre for at komme over. En forkert sten sender dig tilbage til start: se igen.",
    "Appuyez sur \u25b6 et regardez la lumière sauter de pierre en pierre. Touchez ensuite les mêmes pierres dans le "
    "même ordre, puis la pierre tout à droite pour traverser. Une mauvaise pierre vous ramène au départ : regardez "
    "à nouveau.",
    "Drücke \u25b6 und sieh dem Licht zu, wie es von Stein zu Stein hüpft. Tippe dann dieselben Steine in derselben "
    "Reihenfolge an und zuletzt den Stein ganz rechts, um hinüberzukommen. Ein falscher Stein schickt dich zurück "
    "zum Start: sieh noch einmal zu.",
    "Πάτα \u25b6 και δες το φως να πηδά από πέτρα σε πέτρα. Μετά πάτα τις ίδιες πέτρες με την ίδια σειρά και στο "
    "τέλος την πιο δεξιά πέτρα για να περάσεις. Μια λάθος πέτρα σε γυρίζει στην αρχή: δες ξανά.",
    "Premi \u25b6 e guarda la luce saltare di pietra in pietra. Poi tocca le stesse pietre nello stesso ordine e "
    "infine la pietra più a destra per attraversare. Una pietra sbagliata ti riporta all'inizio: guarda di nuovo.",
    "\u25b6を押して、光が石から石へ跳ぶのを見よう。それから同じ石を同じ順に押し、最後にいちばん右の石を押して"
    "渡ろう。石をまちがえるとスタートに戻る。もう一度見よう。",
    "\u25b6를 누르고 빛이 돌에서 돌로 건너뛰는 것을 보세요. 그다음 같은 돌을 같은 순서로 누르고, 마지막으로 맨 "
    "오른쪽 돌을 눌러 건너세요. 틀린 돌을 누르면 처음으로 돌아가요. 다시 보세요.",
    "Tekan \u25b6 dan lihat cahaya melompat dari batu ke batu. Kemudian ketik batu yang sama mengikut susunan yang "
    "sama, dan akhir sekali batu paling kanan untuk menyeberang. Batu yang salah menghantar anda kembali ke mula: "
    "tonton semula.",
    "Naciśnij \u25b6 i patrz, jak światło skacze z kamienia na kamień. Potem dotknij tych samych kamieni w tej samej "
    "kolejności, a na końcu kamienia najdalej po prawej, by przejść. Zły kamień cofa cię na start: patrz jeszcze "
    "raz.",
    "Toque em \u25b6 e veja a luz saltar de pedra em pedra. Depois toque nas mesmas pedras na mesma ordem e, por fim, "
    "na pedra mais à direita para atravessar. Uma pedra errada leva você de volta ao início: veja de novo.",
    "Нажмите \u25b6 и следите, как свет прыгает с камня на камень. Затем нажмите те же камни в том же порядке, а "
    "последним — самый правый камень, чтобы перейти. Неверный камень вернёт вас к началу: смотрите снова.",
    "Pulsa \u25b6 y mira cómo la luz salta de piedra en piedra. Luego toca las mismas piedras en el mismo orden y, al "
    "final, la piedra más a la derecha para cruzar. Una piedra equivocada te devuelve al inicio: mira otra vez.",
    "Tryck på \u25b6 och se ljuset hoppa från sten till sten. Tryck sedan på samma stenar i samma ordning och sist på "
    "stenen längst till höger för att ta dig över. En fel sten skickar dig tillbaka till start: titta igen.",
    "\u25b6 düğmesine bas ve ışığın taştan taşa sıçrayışını izle. Sonra aynı taşlara aynı sırayla, en sonda da "
    "karşıya geçmek için en sağdaki taşa dokun. Yanlış taş seni başa döndürür: yeniden izle.",
    "Nhấn \u25b6 và xem ánh sáng nhảy từ đá này sang đá khác. Rồi chạm đúng những viên đá ấy theo đúng thứ tự, cuối "
    "cùng chạm viên đá ngoài cùng bên phải để qua. Chạm sai đá sẽ đưa bạn về chỗ xuất phát: hãy xem lại."]
TITLE = ["The Sunken Crypt", "السرداب الغارق", "Den sunkne krypt", "La crypte engloutie", "Die versunkene Krypta", "Η βυθισμένη κρύπτη", "La cripta sommersa", "沈んだ地下墓所", "가라앉은 지하 묘실", "Kripta Tenggelam", "Zatopiona krypta", "A cripta submersa", "Затонувший склеп", "La cripta sumergida", "Den sjunkna kryptan", "Batık Mahzen", "Hầm mộ chìm"]
import caption_blocks  # noqa: E402
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 7, locks=True)
# The challenge offers stand clear of what their close-ups press.
level_art.offers_clear(out)
# Board 64's goal stays in sight while its offer is up (the band lies over the rule instead).
assert "zoom64" not in dict(level_art.offer_goal_clashes(out)), level_art.offer_goal_clashes(out)
sys.stdout.write("\n".join(out) + "\n" + table(level_art.hint_worded(HINT_WORDS, cap, {"Level7.title": named_title(7, TITLE), "OpenWord": caption_blocks.OPEN_WORD, "TrapWords": TRAP_WORDS, **WAIT_WORDS, **RULES})))
