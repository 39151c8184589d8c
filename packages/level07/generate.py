#!/usr/bin/env python3
"""Level 7's art: the sunken crypt, its stepping-stone trap and boards, in its rendered rooms."""
import math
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
ICON = {"symbol":"StIconSymbol","wood piece":"StIconPlank","cloth":"StIconCloth","ball":"StIconBall",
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

# The rooms are rendered (packages/level07/art): each view's background, each object's states as
# layers, and where every object lies in every view that shows it.
from render import plan  # noqa: E402
ART, ROOMS, PROP, SCENE_OF, R = level_art.render_level(w, 7, SPEC)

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
# The items that open at a tap bear the kit's "i" in the bag: the instructions say one wood piece
# opens, and of the four alike only this sign tells which.
LOOKED_AT = {e["item"] for e in SPEC["examine"]}
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, icon_x=5,
                      marks=level_art.looked_at_marks(MARKS, LOOKED_AT))

def wheel(sym, frames):
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w=34 h=46 radius=6 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=2")
    for f in range(1, frames + 1):
        w(f"  text _ x=0 y=10 w=34 h=26 size=18 colour=#F4E6C0 align=center bold noinput on={f} \"{f}\"")

w("# Level 7 package: the sunken crypt, in its rendered rooms. Written by generate.py beside this")
w("# file; edit that and re-run it. Every label, child, frame count, frame label and sound the")
w("# controller uses:")
w("#   main1 entrance crypt, main3 stepping stones (trap), main4 hall of wheels, main5 wood")
w("#   chamber, main6 lever chamber, main7 symbol hall, main8 diamond hall; main2, main9-main12")
w("#   are rooms no way leads to. Close-ups zoom1-zoom58, zoom61-zoom67; item views iner1-iner3.")
level_art.package_head(w, 7,
                       "StDoorway StTorch StChest StPedestal StIconCoin",
                       ICON, ["bgloop tone=185 ms=2000 volume=0.3"])
w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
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
# An item in a room or a clip, there to take, stands on a gold disc of full strength: on the
# kit's faint one a thin rod set over a filled hole read as the faint sign of a place to drop on.
# A gold key on that gold disc all but vanished: it stands on a dark ground of its own there.
level_art.inventory(w, item_frames, slot=50, icon_x=2, item_alpha="0.85", under=(ICON["key"],))
# The hint button bears its "?": a bare disc on a dark base read as a lamp of the room.
level_art.hint_button(w, "tag=HintButton")
level_art.video_button(w, width=90)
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
level_art.decoration_symbol(w)
# The scrap's plate, worded apart from the sealed paper's "Tap to open" over it: two plates alike on
# one view read as one thing told twice.
LOOK_CLOSER = ("LookCloserWord", 150, 26)
level_art.word_symbol(w, *LOOK_CLOSER)
w(f"symbol LookCloser autoplay=no shape=rect w={level_art.TAP_TO_OPEN_W} h={level_art.TAP_TO_OPEN_H} radius=8 "
  "fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.9")
level_art.word_over(w, LOOK_CLOSER, 0, 0, level_art.TAP_TO_OPEN_W, level_art.TAP_TO_OPEN_H, indent="  ")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116 line=#F2A33A linewidth=2")
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#F0CC60 shade=#9A6A2C line=#5A3E14 linewidth=2")
level_art.spot_symbols(w, ["SpotHairline", "SpotBoard", "SpotDisc", "SpotTornEdge"])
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
# The height of the wheels' slots across a chest's front (render/props.py's chest).
CHEST_WHEELS = plan.SIZES["chest"][1] * 0.62 * 0.42


def title(what):
    """Takes the box the clip's drawings are laid out about: the object's, as the style's object
    stood in the clip (the render draws the object itself)."""
    KIND[0] = INNER_OF[what]
    x, y, ow, oh, k = inner_box(what)
    BOX[:] = [x, y, ow, oh]

def rewards(items, on):
    x, y, bw, bh = BOX
    step = min(60, (bw - 44) // max(1, len(items) - 1)) if len(items) > 1 else 0
    x0 = x + (bw - 44 - step * (len(items) - 1)) // 2
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={x0 + step * i} y={y + bh - 56} on={on}")

def passage(name, on, copy=False):
    if not name:
        return
    look = "fillalpha=0.6 fill=#15110D size=16 colour=#F4E6C0"
    if copy:
        # The scene shows its copy a third of its size or less: the way takes the whole opened
        # object, and its face is the room's way plate at the size the room's doorways show theirs
        # (grown with the copy, its word stood small over the wheel and its arrow shrank to a speck).
        high = level_art.render_clip_at(R.box(CUR["n"]))[3]
        box = R.box(CUR["n"], CUR["view"])
        plate, pw, ph = level_art.way_plate(name, level_art.way_arrow("WordOn", *box))
        s = 1 / level_art.render_clip_at(box)[2]
        px = round((level_art.RENDER_UNITS - pw * s) / 2, 1)
        # A seal keeps its plate under it, clear of the carving's foot on its left, of the shelf
        # under its right side and of the chests below: over the seal, the plate hid the hollows
        # and what was set in them. A doorway's plate stands in its opening.
        py = high / 3 - ph * s / 2
        if R.prop(CUR["n"]) == "seal":
            px, py = round(level_art.RENDER_UNITS * 0.72 - pw * s, 1), high + 10 * s
        # The press takes the plate too where it is wider than a small object (the wheel) or under it.
        bx = min(12, px)
        bw = round(max(level_art.RENDER_UNITS - 12, px + pw * s) - bx, 1)
        bh = math.ceil((py + ph * s - 12) * 10) / 10 if py > high / 3 else high - 24
        if R.prop(CUR["n"]) == "seal":
            # The seal's way opens a low passage in the wall under it: framed in stone round a dark
            # opening, the plate reads as a way out, not a button floating in the room.
            m = 10 * s
            fx, fy, fw, fh = px - 1.5 * m, py - m, pw * s + 3 * m, ph * s + 1.6 * m
            w(f"{RAW}  shape _ rect x={fx:.1f} y={fy:.1f} w={fw:.1f} h={fh:.1f} radius={1.5 * m:.1f} fill=#8C8170 "
              f"shade=#4A4136 line=#2E2820 linewidth={max(1, round(s, 1))} noinput on={on}")
            w(f"{RAW}  shape _ rect x={fx + m / 2:.1f} y={fy + m / 2:.1f} w={fw - m:.1f} h={fh - m / 2:.1f} radius={m:.1f} "
              f"fill=#15110D noinput on={on}")
        w(f"{RAW}  button {name} x={bx} y=12 w={bw} h={bh} label=\"\" "
          f"fillalpha=0.01 on={on}")
        w(f"{RAW}  place {name}_to {plate} x={px} y={round(py, 1)} sx={s:.3f} sy={s:.3f} noinput on={on}")
        return
    # The way stands inside the opening open_mark draws, so its arrow stays on the dark passage
    # rather than on the stone round it.
    x, y, bw, bh = BOX
    level_art.button(w, name, x + bw // 10, y + 24, bw - bw // 5, bh - 30, "on", look, "", indent="  ",
                     suffix=f" on={on}")

# The gates' scene copies carry the way into their close-up: a press area over the object, which
# stays, opened, once the way is gone.
GATE_SPOT = {10, 13, 22, 55}

# The scenes' copies of the clips, by close-up: what each shows over its object (its box).
COPY_BOX = {}
PUZ_WHAT = {}

# Where each prop's face lies, as render/props.py builds it: its middle's height and its width and
# height (metres). What a clip draws about its object's box goes onto the face.
FACE = {"panel": (1.85, 1.1, 0.8), "chest": (0.42, 0.95, 0.62), "seal": (1.725, 1.0, 1.0),
        "niche": (1.6, 0.8, 0.9), "pedestal": (0.78, 0.62, 0.6), "door": (1.25, 1.1, 2.2),
        "winch": (0.78, 1.2, 0.9), "shelf": (1.2, 1.3, 0.95)}
# A line a clip writes in its own units (the rendered clip's), not about the object's box.
RAW = "\x00"
# The clip being written: its close-up and the view it is drawn in.
CUR = {}


def onto(n, box):
    """(ox, oy, s): the clip's drawings about `box` laid onto close-up n's rendered face, in the
    units of its clip (RenderedClips), at one scale across and down."""
    z, fw, fh = FACE[R.prop(n)]
    x0, y0 = R.face(n, -fw / 2, z + fh / 2)
    x1, y1 = R.face(n, fw / 2, z - fh / 2)
    bx, by, bw, bh = box
    s = min((x1 - x0) / bw, (y1 - y0) / bh)
    return x0 + ((x1 - x0) - bw * s) / 2 - bx * s, y0 + ((y1 - y0) - bh * s) / 2 - by * s, s


def state_of(n, view):
    """The rendered state close-up n's object shows opened, in `view`, if any."""
    pre = "" if view == f"zoom{n}" else view + "."
    return next((st for st in ("open", "filled") if f"{pre}zoom{n}.{st}" in ART), None)


def laid(n, start, box):
    """Lays what the clip being written drew since `start` onto its object's rendered face; a
    layer's mark (open_mark's) becomes the object's rendered state over its frames."""
    ox, oy, s = onto(n, box)
    lines = out[start:]
    del out[start:]
    for line in lines:
        if line.startswith(RAW + "layer "):
            R.layer(n, CUR["view"], state_of(n, CUR["view"]), line.split()[1])
        elif line.startswith(RAW):
            w(line[1:])
        else:
            w(level_art.laid_lines([line], ox, oy, s)[0])


def puz(n, what, frames, labels, body, copybody=None):
    # The scene shows a copy of the clip, and it works there alike. A gate's copy carries the way
    # into its close-up, a place over the whole object; any other copy lies over the object its
    # hot-spot is and shows only what is on or in the object (dials, opening, what lies inside).
    # Both are laid on the object's rendered box, the close-up's and the scene's.
    lab = f" labels={labels}" if labels else ""
    PUZ_WHAT[n] = what
    R.clips.add(n)
    for sym, b, copy in ((f"Puz{n}", body, False), (f"Puz{n}Copy", copybody or body, True)):
        CUR.update(n=n, copy=copy, view=SCENE_OF[f"zoom{n}"] if copy else f"zoom{n}")
        R.head(sym, n, frames, lab)
        if copy and n in GATE_SPOT:
            x, y, bw, bh = R.box(n, CUR["view"])
            k = level_art.render_clip_at((x, y, bw, bh))[2]
            w(f"  place zoom{n} Place x=0 y=0 sx={bw / k / 100:.3f} sy={bh / k / 100:.3f} alpha=0")
        title(what)
        COPY_BOX[n] = tuple(BOX)
        start = len(out)
        b(True) if copy else b()
        laid(n, start, tuple(BOX))
        w()
    CUR.clear()

def open_clue(n, frames, copy=False):
    # The copy is too small to read: the code shows in the close-up.
    # Large, on a dark plate over the opened object: the code its lock's tag points here for.
    if n in OPEN_CLUES and not copy:
        w(f"  shape _ rect x=50 y=14 w=200 h=44 radius=8 fill=#15110D alpha=0.8 line=#D8AE48 linewidth=2 noinput on={frames}")
        w(f"  text clue x=20 y=18 w=260 h=36 size=28 align=center colour=#F4E6C0 bold noinput on={frames} \"{OPEN_CLUES[n]}\"")

def open_mark(frames, start):
    # The open state: the object's rendered state where it has one (a chest open, a seal filled, a
    # door swung in); else a dark opening in the object grows from `start` to the last frame, a
    # niche's opening its arch.
    if CUR and state_of(CUR["n"], CUR["view"]):
        w(f"{RAW}layer {start}..{frames}")
        return
    x, y, bw, bh = BOX
    if KIND[0] == "pedestal":
        # A statue or an altar opens nothing: what was set on it, and what it hands out, are its
        # state. A dark opening over it hid the pedestal and read as a hole in the room.
        return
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
    def body(copy=False, k=k, r=r, wf=wf, n=n):
        # The dials in the slots across the chest's front. In the room they take no press, so a
        # tap opens the close-up, where the code is tried.
        step, places = plan.face_places("wheels", k, plan.SIZES["chest"][0])
        kw = R.metres(n, step) * 0.92 / 34
        cx, cy = R.face(n, places[0][0], CHEST_WHEELS)
        w(f"{RAW}  place q1..q{k} Wheel{wf} x={round(cx - 17 * kw, 1)} y={round(cy - 23 * kw, 1)} "
          f"dx={R.metres(n, step):.1f} sx={kw:.3f} sy={kw:.3f}{' noinput' if copy else ''} span=1..1")
        if not copy:
            # The numbers the wheels run through, under them: wheels that ran on past 9 read as
            # broken, or as wheels of 0 to 9.
            x0, y0, row = round(cx - 17 * kw, 1), round(cy + 24 * kw, 1), R.metres(n, step) * (k - 1) + 34 * kw
            level_art.wheel_range(w, x0, y0, row, kw, wf, indent=f"{RAW}  ")
        open_mark(10, 2)
        rewards(r, 10)
    puz(n, "lock chest" if k > 5 else "lock box", 10, "a1:2", body)
for n, (k, ans, r) in TAPS.items():
    def body(copy=False, k=k, r=r, n=n):
        # The stones where the panel's face has them cut. In the room they take no press: a tap
        # anywhere on the panel opens its close-up, where their clue's tag and progress show.
        step, places = plan.face_places("stones", k)
        ks = R.metres(n, step) * 0.85 / 44
        for i, (x, dz) in enumerate(places):
            sx, sy = R.centred(n, x, FACE["panel"][0] + dz, 44, ks)
            w(f"{RAW}  place q{i + 1} Stone x={sx} y={sy} sx={ks:.3f} sy={ks:.3f}{' noinput' if copy else ''} span=1..1")
            if not copy:
                w(f"{RAW}  text _ x={sx} y={round(sy + 12 * ks, 1)} w={round(44 * ks, 1)} h={round(20 * ks, 1)} "
                  f"size={round(14 * ks, 1)} align=center colour=#2B2116 bold noinput span=1..1 \"{i + 1}\"")
        if n == 41:
            # Its three lamps on the sill under the stones.
            kl = R.metres(n, 0.12) / 24
            lx, ly = R.centred(n, -0.15, plan.SIZES["panel"][2] + 0.06, 24, kl)
            w(f"{RAW}  place b1..b3 Lamp x={lx} y={ly} dx={R.metres(n, 0.15):.1f} sx={kl:.3f} sy={kl:.3f} span=1..1")
        open_mark(10, 2)
        rewards(r, 10)
    puz(n, "button stones", 10, None, body)
# Where the item a drop-fed clip takes stays once set in it (its place and scale in the object's
# box): on the top of an altar, on a statue over its faint sign, on the hub, in the seal, in a
# socket on the door's jamb beside its opening (on the leaf, it hung in the air once the door swung
# in).
SET_AT = {"altar cloth": (0.5, 0.06, 1.0), "statue": (0.5, 0.5, 1.0), "wheel axle": (0.5, 0.5, 1.6),
          "seal stone": (0.5, 0.5, 1.6), "diamond door": (1.12, 0.5, 0.6), "iron door": (1.12, 0.5, 0.6),
          "crypt door": (1.12, 0.5, 0.6)}
# The objects whose item sits in a socket of its own, drawn on every frame.
SOCKETED = {"diamond door", "iron door", "crypt door"}


# The winch's hub, where its wheel goes (render/props.py's winch: the axle's bare right end).
HUB = (0.57, 0.79)


def set_in(n, what, copy):
    """The item that drop-fed clip n took, drawn where it was set from the drop on (frame 2), with
    its mark where it has one: the clip keeps it, so the close-up and the room's copy show it.
    Until then the close-up shows it faint there, so a door or a statue says what it waits for
    (the axle draws its wheel of its own). As large as the close-up holds an item, whatever the
    object's size."""
    x, y, bw, bh = BOX
    fx, fy, k = SET_AT[what]
    ox, oy, s = onto(n, tuple(BOX))
    cx, cy = R.face(n, *HUB) if what == "wheel axle" else (ox + s * (x + bw * fx), oy + s * (y + bh * fy))
    k *= R.item_k(n)
    faint = not copy and what != "wheel axle"
    raw = lambda line: w(RAW + line)  # noqa: E731
    for f in DROP_ITEM[n]:
        ix, iy = round(cx - 22 * k, 1), round(cy - (22 * k if fy >= 0.5 or what == "wheel axle" else 0), 1)
        if what in SOCKETED:
            raw(f"  shape _ rect x={round(ix - 5 * k, 1)} y={round(iy - 5 * k, 1)} w={round(54 * k, 1)} "
                f"h={round(54 * k, 1)} radius={round(8 * k, 1)} fill=#4A4136 shade=#2E2820 line=#D8AE48 "
                "linewidth=1 noinput span=1..10")
        for span, look in (("2..10", ""), ("1..1", " alpha=0.45"))[:2 if faint else 1]:
            raw(f"  place _ Item frame={f} stop x={ix} y={iy} sx={k:.3f} sy={k:.3f}{look} noinput span={span}")
            if f in MARKS:
                MARKS[f](raw, round(ix + 25 * k, 1), round(iy + 26 * k, 1), round(18 * k, 1), "  ", f" span={span}")


for n, (what, r, nav) in DROPS.items():
    def body(copy=False, r=r, nav=nav, n=n, what=what):
        if what == "wheel axle" and not copy:
            # The wheel that goes on the hub, drawn faint round it: what is missing, and its shape.
            d = R.metres(n, 0.5)
            cx, cy = R.face(n, *HUB)
            w(f"{RAW}  shape _ ellipse x={round(cx - d / 2, 1)} y={round(cy - d / 2, 1)} w={d:.1f} h={d:.1f} fill=#D8AE48 "
              "alpha=0.12 line=#F0D080 linewidth=3 noinput span=1..1")
            w(f"{RAW}  shape _ rect x={round(cx - d / 2 + 6, 1)} y={round(cy - 3, 1)} w={d - 12:.1f} h=6 fill=#F0D080 "
              "alpha=0.45 noinput span=1..1")
            w(f"{RAW}  shape _ rect x={round(cx - 3, 1)} y={round(cy - d / 2 + 6, 1)} w=6 h={d - 12:.1f} fill=#F0D080 "
              "alpha=0.45 noinput span=1..1")
        open_mark(10, 2)
        set_in(n, what, copy)
        open_clue(n, 10, copy)
        if what == "seal stone":
            # Beside the item set in the seal's middle: under it, the reward lay over that item.
            x, y, bw, bh = BOX
            for i, f in enumerate(r):
                w(f"  place obj{f} Item frame={f} stop x={x + bw // 2 + 46 + 48 * i} y={y + bh // 2 - 22} on=10")
        else:
            rewards(r, 10)
        passage(nav, 10, copy)
    puz(n, what, 10, "a1:1", body, body)
# A hole a socket set takes an item in: as wide as the seal's hollows are cut (render/props.py).
HOLE = 0.26


def hollows_at(n, k, d):
    """The corners of close-up n's k holes, `d` units across, where its object has them: round a
    seal's face as its hollows are cut, in a row across a door's leaf."""
    if R.prop(n) == "seal":
        mid = plan.SIZES["seal"][2] + plan.SIZES["seal"][1] / 2
        return [R.centred(n, *R.hollow(i, k, mid), d) for i in range(k)]
    return [R.centred(n, (i - (k - 1) / 2) * (HOLE + 0.06), FACE[R.prop(n)][0], d) for i in range(k)]


for n, (items, r, nav) in SOCKETS.items():
    assert level_art.first_free(TARGETS[n]), f"set {n} binds its items: draw its holes' own items"

    def body(copy=False, items=items, r=r, nav=nav, t=TARGETS[n], n=n):
        d = R.metres(n, HOLE)
        at = hollows_at(n, len(items), d)
        # Each of these sets takes its items in any order, each into the first free hole: the
        # holes are alike and numbered, and a filled one shows the kind of item, not one of them.
        for x, y in at:
            w(f"{RAW}  shape _ ellipse x={x} y={y} w={d:.1f} h={d:.1f} fill=#2B2116 line=#D8AE48 linewidth=2 noinput "
              "span=1..1")
        if not copy:
            # Their numbers at least 12 px up close, however small the object stands there.
            text = max(round(14 * d / 50), math.ceil(12 / level_art.render_clip_at(R.box(n))[2]))
            level_art.hole_numbers_at(lambda line: w(RAW + line), at, "1..1", size=d, text=text)
        fill = level_art.free_fill(t, CAP, ICON)
        k = d / 50
        for i, (f, (x, y)) in enumerate(zip(items, at)):
            if fill:
                # Where the Item clip (inventory's, icon_x=2) sets its icon.
                w(f"{RAW}  place i{i + 1} {fill} x={round(x + 2 * k, 1)} y={round(y + 2 * k, 1)} sx={k:.3f} sy={k:.3f} "
                  "noinput hidden span=1..1")
            else:
                w(f"{RAW}  place i{i + 1} Item frame={f} stop x={x} y={y} sx={k:.3f} sy={k:.3f} noinput hidden span=1..1")
        open_mark(10, 2)
        if R.prop(n) == "seal":
            # In the seal's middle, inside the ring of its hollows: at the foot of the object's box
            # the reward lay over the item just set in the lowest hollow.
            mid = plan.SIZES["seal"][2] + plan.SIZES["seal"][1] / 2
            k = R.item_k(n)
            for i, f in enumerate(r):
                ix, iy = R.centred(n, (i - (len(r) - 1) / 2) * 44 * k / R.metres(n, 1), mid, 44, k)
                w(f"{RAW}  place obj{f} Item frame={f} stop x={ix} y={iy} sx={k:.3f} sy={k:.3f} on=10")
        else:
            rewards(r, 10)
        passage(nav, 10, copy)
    puz(n, "diamond slots" if n in (30, 56) else "slots", 10, None, body, body)
# Insects: three own sockets, then the gate of puzzle 62 on frame 2, the key at the end.
def p13(copy=False):
    d = R.metres(13, HOLE)
    k = d / 44
    for i, (f, (x, y)) in enumerate(zip(TARGETS[13]["items"], hollows_at(13, 3, d))):
        w(f"{RAW}  shape _ ellipse x={x} y={y} w={d:.1f} h={d:.1f} fill=#2B2116 line=#D8AE48 linewidth=2 noinput span=1..2")
        w(f"{RAW}  place _ Item frame={f} stop x={x} y={y} sx={k:.3f} sy={k:.3f} alpha=0.45 noinput span=1..2")
        w(f"{RAW}  place i{i + 1} Item frame={f} stop x={x} y={y} sx={k:.3f} sy={k:.3f} noinput hidden span=1..2")
    open_mark(10, 3)
    rewards(REWARDS[13], 10)
puz(13, "insect slots", 10, "a1:1", p13, p13)
# Gates: they open once their puzzle is solved.
for n in (10, 55):
    puz(n, "sealed niche", 10, None, lambda copy=False, r=REWARDS[n]: (open_mark(10, 2), rewards(r, 10)))
def lever_wanted(n, copy):
    """The lever niche n takes, shown faint with its mark in the niche while it waits (frame 1), so
    the niche says what goes in it, as the statues and doors show theirs; the room's copy too small
    to read it keeps the bare niche."""
    if copy:
        return
    x, y, bw, bh = BOX
    ix, iy = x + bw // 2 - 22, y + bh // 2 - 22
    w(f"  shape _ ellipse x={ix - 6} y={iy - 6} w=56 h=56 fill=#15110D alpha=0.6 line=#D8AE48 linewidth=2 noinput "
      "span=1..1")
    for f in DROP_ITEM[n]:
        w(f"  place _ Item frame={f} stop x={ix} y={iy} alpha=0.5 noinput span=1..1")
        if f in MARKS:
            MARKS[f](w, ix + 25, iy + 26, 18, "  ", " span=1..1")


def p22(copy=False):
    lever_wanted(22, copy)
    w("  shape _ rect x=140 y=40 w=20 h=80 radius=4 fill=#3A3A3A noinput span=2..30")
    open_mark(30, 17)
    rewards(REWARDS[22], 30)
puz(22, "lever niche", 30, "a1:1,a2:16", p22, p22)
def pressed_whole(n):
    """Close-up n's clip takes a press over the whole of its object while shut (frame 1)."""
    high = level_art.render_clip_at(R.box(n))[3]
    w(f"{RAW}  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 span=1..1")


for n, r in ((3, REWARDS.get(3, [])), (11, REWARDS.get(11, []))):
    # Shut, a casket shows that it opens at a press: no keyhole, its lid lifting; up close, its
    # whole face takes the press.
    puz(n, "casket", 10, "a1:2", lambda copy=False, r=r, n=n: (None if copy else pressed_whole(n),
                                                                level_art.lid_opens(w, tuple(BOX)), open_mark(10, 2),
                                                                open_clue(n, 10, copy), rewards(r, 10)))
def p36(copy=False):
    lever_wanted(36, copy)
    w("  shape _ rect x=140 y=40 w=20 h=80 radius=4 fill=#3A3A3A noinput span=2..20")
    # The pull's arrow as large as its button holds it: a small one read as a mark, not the handle.
    w(f"  button hit x=110 y=130 w=80 h=50 label=\"\u2193\" size=48 {BTN} on=10")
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
# A turn refused says why, in the board's free corner under the buttons (the engine shows it a while).
w("  place refused Refused63 x=226 y=196 hidden noinput span=1..1")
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
at64 = {c: (10 + 44 * i, 100) for i, c in enumerate(line64)}
at64.update({c: (at64[over][0], 40) for c, over in ((1, 5), (2, 7), (3, 9))})
# A token moves only into an empty place its own links join: the links drawn as grooves under the
# places, or the line of places read as a row where any neighbour takes a move.
LINKS64 = next(b["board"]["links"] for b in SKIP_ROWS if b["view"] == "zoom64")
level_art.board_links(w, {c: (x + 19, y + 19) for c, (x, y) in at64.items()}, LINKS64, width=10, fill="#241B12",
                      extra=" span=1..1")
for c, (x, y) in sorted(at64.items(), key=lambda kv: (kv[1][1] != 100, kv[1][0])):
    w(f"  place q{c} Token64 x={x} y={y} span=1..1")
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
level_art.life_panel(w, "LifePanel", "trapouttxt", "btn", caption=(160, 28), wide=260, high=160)
level_art.word_symbol(w, "TrapWords", 470, 76, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
# Each board's rule in words on a dark plate, clear of the board, its controls and the countdown.
sys.path.insert(0, "packages/level07")
from rule_words import REFUSED63, RULES  # noqa: E402
RULE_AT = {61: (118, 384), 62: (140, 356), 63: (120, 44), 64: (100, 336), 65: (200, 350)}
# The rule under board 64 no wider than the challenge offer's band, which covers it whole rather
# than the goal over the board while the offer is up.
RULE_BOX = {61: (402, 44), 62: (400, 44), 63: (470, 52), 64: (440, 44), 65: (380, 44)}
for z, (rw, rh) in RULE_BOX.items():
    level_art.word_symbol(w, f"Rule{z}", rw, rh, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "Refused63", 184, 92, "radius=8 fill=#241B12 alpha=0.92 line=#D8AE48 linewidth=2")
w("symbol Trap autoplay=no")
# The pool the stones stand in, the rendered room dim through it.
w("  shape water rect x=0 y=60 w=800 h=300 fill=#2A4A5A shade=#1A2A34 alpha=0.8 noinput")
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
        return level_art.here_wait(SPEC, f"zoom{n}", level_art.item_wait(SPEC, CLUE_ITEM[n], CLUE_OF[n], f"zoom{n}"))
    z = CLUE_HOLDER[n][1] if n in CLUE_HOLDER else SEEN_BY[CLUE_OF[n]]
    # A clue in the lock's own room is "shown in this room", and the tag beside it says which thing shows it.
    return level_art.here_wait(SPEC, f"zoom{n}", ("clue", level_art.room_of(SPEC, f"zoom{z}")))


WAITING = {n: waits_for(n) for n in CLUE_OF}
# What each drop target and set takes, and the room it is found in: a statue drawing its symbol
# faint, or a pair of holes, said nothing at a tap or a wrong drop of which item went there, and
# players tried the symbol of a statue on every wheel. Each symbol bears its own mark, so a set
# pictures all of its own. The diamond in the box is found where the box is.
TAKES = level_art.place_takes(SPEC, made_from={39: 18}, each=True)
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, {f"zoom{n}": v for n, v in WAITING.items()})
# A board played through a gate that takes items first stands in its room with its spot hidden: a
# tap there says what the gate takes, while it waits (its window met a tap with nothing).
IDLE = {level_art.number(g["puzzle"], "zoom"): ("slots", level_art.room_of(SPEC, g["view"]),
                                                tuple(TARGETS[n]["items"] if n in TARGETS else DROP_ITEM[n]))
        for n, g in SPEC.gates().items() if g["testLabel"] or g["testFrame"]}
WAIT_WORDS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITING,
                                         **{f"takes.{t}": v for t, v in TAKES.items()},
                                         **{f"idle.{n}": v for n, v in IDLE.items()}})


def clue_tag(n, at):
    """Close-up n's tag, on a stone plate at `at`, beside its lock or stones."""
    (x, y), (tw, th) = at, TAG_BOX[2:]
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


# The close-ups show the neighbours their pictures hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it, without the way in, the way on or the seal
# of a spot done with that the room's copy carries (none takes a press there). The altar's close-up
# drew the lock box beside it shut once opened. A gate
# whose render draws no state is left to the render. A lock whose copy's wheels would not all stand
# on the play area in every close-up showing it (cut by the stage's edge or under the strip, they
# read as another code: the engine turns them with the lock) shows its state there without them.
COPIED = {z for s in SCENES.values() for z in s[2]}
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED if n not in GATE_SPOT or R.changes(n)))
          for z in range(1, 68) if f"zoom{z}" in ART}
R.beside_copies(out, BESIDE, (0, 46, 724, 404))
# A copy's layers carry the margin of their own close-up's render, which fell over the close-up's
# own object: the chest of eight wheels showed a block of its lid drawn by the lock box beside it.
# Windows of each close-up's own picture cover what lies past the copies' objects.
FRONTS = {z: R.fronts(out, z, [(m, f"Puz{m}Nb", R.beside(z, m, R.EDGE, R.LEAST), None) for m in ms])
          for z, ms in BESIDE.items() if ms}
w()
w("symbol Level7 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
# The title stands in the level's first room.
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN), heading=lambda: level_art.title_plate(w))
w("  frame game")
# The sizes of the style's objects the tags draw small.
NATIVE = {"StPanel": (160, 120), "StChest": (120, 84), "StNiche": (90, 110), "StPedestal": (80, 100),
          "StDoor": (100, 180)}
WHAT_OF = {z: what for s in SCENES.values() for z, what in s[1]}
# The hot-spots a room hides once their business is done, each marked spent then.
SPENT = level_art.spent_spots(SPEC)
ROOM = {room["name"]: room for room in ROOMS}
# The boards and the crack stand in the rooms of the close-ups they are entered from, but are
# entered through those alone: their places take no tap.
THROUGH = {f"zoom{z}" for z in (61, 62, 63, 64, 65, 66)}
# The copies whose clips carry a press in the room: a gate's way into its close-up, a way a door
# or a set opens.
PRESSED = set(GATE_SPOT) | {n for n, (_, _, nav) in DROPS.items() if nav} | {n for n, (_, _, nav) in SOCKETS.items()
                                                                           if nav}
# Where an item lies on each prop, metres up it: on a chest's lid, a pedestal's top, a niche's
# sill, a shelf's middle board, a panel's face.
LIES_AT = {"chest": plan.SIZES["chest"][1] * 0.55, "pedestal": plan.SIZES["pedestal"][1] + 0.02,
           "niche": plan.SIZES["niche"][2] + 0.3, "shelf": 1.2, "panel": FACE["panel"][0], "seal": FACE["seal"][0],
           "winch": 0.5, "door": 1.0}


def lies_at(z, view, k):
    """Where the item lying on close-up z's object stands in `view`, k times its size: on a pedestal
    or in a niche by the kit's rule (drawn from the top's height up, it hung in the air over the
    pedestal, on the panel behind it); on a shelf, lid or face standing on its height there."""
    if R.prop(z) in ("pedestal", "niche"):
        return R.lying_at(z, view, k)
    x, y = R.stage(z, 0.0, LIES_AT[R.prop(z)], view)
    return round(x - 22 * k), round(y - 44 * k)


def motif(z, view):
    """Carving z's motif on its face in `view`, as its lock's tag bears it."""
    x, y, bw, bh = R.box(z, view)
    d = round(min(bw, bh) * (0.42 if view.startswith("main") else 0.36))
    cx, cy = R.stage(z, 0.0, FACE["panel"][0] + (0.0 if view.startswith("main") else 0.18), view)
    level_art.room_sign(w, MOTIF[z], cx - d // 2, cy - d // 2, d)


# The scale each gate's copy stands at in its room.
GATE_K = {}
for s in range(1, 13):
    room, spots, copies, objs, navs = SCENES[s]
    label = f"main{s}"
    if label not in ROOM:
        # A room no way leads to.
        w(f"  frame {label}")
        w("    place _ StDoorway x=330 y=90 noinput")
        w("    place _ StTorch x=250 y=150 noinput")
        w("    place _ StTorch x=520 y=150 noinput")
        continue
    w(f"  frame {label}")
    level_art.render_background(w, label, f"art_{label}")
    if s == 3:
        # The stepping stones over the flooded room's floor.
        w("    place snow1_trap Trap x=0 y=0")
        continue
    places = ART[label]["places"]
    for o in ROOM[label]["objects"]:
        name = o["name"]
        if level_art.number(name, "zoom") in GATE_SPOT:
            continue   # its copy carries its hot-spot
        level_art.render_spot(w, name, places[name], "hidden" if name in THROUGH else "")
        if name in THROUGH:
            # Its object answers a tap and a drop: with what its gate takes first, or, where the
            # close-up it is entered from takes nothing first, that nothing is done here.
            n = level_art.number(name, "zoom")
            if n in IDLE:
                level_art.board_idle(w, f"idle{n}", places[name], IDLE[n], signs=("waiting", "refused"))
            else:
                level_art.decoration_here(w, f"decor{n}", places[name])
    for z in (z for z, what in spots if what == "carving"):
        motif(z, label)
    for z in copies:
        R.place(z, label, f"puz{z}", f"Puz{z}Copy", "" if z in PRESSED else " noinput nochildinput")
        if z in GATE_SPOT:
            GATE_K[z] = level_art.render_clip_at(R.box(z, label))[2]
    for z, _ in spots:
        if f"zoom{z}" in SPENT:
            # Done with: the engine shows this seal once the room hides the hot-spot.
            x, y, bw, bh = places[f"zoom{z}"]
            level_art.spent_mark(w, f"zoom{z}", (x, y, 1), (bw, bh))
    # An item the room shows lies on the object its close-up takes it from, small, as seen from here.
    for f in objs:
        z = next(z for z, item in LYING.items() if item == f and f"zoom{z}" in places)
        sc = min(0.8, places[f"zoom{z}"][2] * 0.45 / 44)
        x, y = lies_at(z, label, sc)
        w(f"    place obj{f} Item frame={f} stop x={x} y={y} sx={sc:.2f} sy={sc:.2f} noinput")
    for way in ROOM[label]["ways"]:
        level_art.render_way(w, way["to"], places[f"way.{way['to']}"], "WordBack" if way["side"] == "back" else "WordOn")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    inside = [z for o in ROOM[label]["objects"] for z in [level_art.number(o["name"], "zoom")]
              if z and z not in GATE_SPOT and o["name"] not in THROUGH]
    level_art.room_refusal_signs(w, SPEC, inside, places, also=inside, room=label)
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
# crack of zoom1 and the torn edge of the clue paper; the torn edge, opened from an item's view,
# stands on that view's plain ground, drawn.
CLIPS = set(LOCKS) | set(TAPS) | set(DROPS) | set(SOCKETS) | {3, 10, 11, 13, 22, 36, 55}
GROUND = "shape _ rect x=0 y=0 w=800 h=480 fill=#222A28 shade=#141918 noinput"


def beside(box, wide, high, low=True):
    """Where a thing stands beside an object in its close-up, clear of the Back and hint buttons."""
    return level_art.render_beside(box, wide, high, low, bottom=404)


def under(box, wide, high, over=False):
    """Where a thing stands under (or over) an object in its close-up, clear of the Back button."""
    return level_art.render_under(box, wide, high, over, bottom=404)


for z in zooms:
    view = f"zoom{z}"
    w(f"  frame {view}")
    rendered = view in ART
    if rendered:
        level_art.render_background(w, view, f"art_{view}")
        R.neighbour_copies(view, BESIDE.get(z, []), sym="Puz{}Nb")
        for line in FRONTS.get(z, []):
            w(line)
        box = R.box(z)
    else:
        w("    " + GROUND)
    level_art.button(w, "downbtn2", 20, 410, 70, 50, "Back", "", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=410")
    if z in CLIPS:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in LOCKS:
        lx, ly = beside(box, 80, 86)
        w(f"    place lock1 LockButton x={lx} y={ly}")
    if z in TAPS and z != 41:
        px, py = under(box, 200, 16)
        w(f"    place loadMc Progress{z} x={px} y={py}")
    if z in LOCKS or z in TAPS:
        clue_tag(z, beside(box, TAG_BOX[2], TAG_BOX[3], low=False))
    if z in WAITING:
        high = level_art.unarmed_height(WAITING[z])
        # Over the object, clear of a chest's wheels low on its front and a panel's progress under it.
        ux, uy = under(box, 360, high, over=True)
        w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITING[z])} x={ux} y={uy} noinput")
    if z == 66:
        # The hairline crack across the panel's face.
        x0, y0 = R.stage(z, -0.55, plan.SIZES["panel"][2] + plan.SIZES["panel"][1])
        x1, y1 = R.stage(z, 0.55, plan.SIZES["panel"][2])
        level_art.room_closeup(w, "SpotHairline", box=(x0, y0, x1 - x0, y1 - y0))
        # The crack holds nothing and takes nothing: a tap or a drop on it says so.
        level_art.decoration_here(w, "decor66", (round(x0), round(y0), round(x1 - x0), round(y1 - y0)))
    if z == 67:
        # What was tapped, larger: the torn edge with what is inked on it.
        scrap_clue(level_art.room_closeup(w, "SpotTornEdge", box=(250, 120, 300, 230)))
    if z in CARVING_ZOOMS:
        # The carving's motif on its face, its code cut under it.
        motif(z, view)
    if z in CLUES:
        shows = f" shows=\"{PART[z]}\"" if z in PART else ""
        cx, cy = R.stage(z, 0.0, FACE["panel"][0] - (0.22 if z in CARVING_ZOOMS else 0.0))
        w(f"    shape _ rect x={cx - 150} y={cy - 22} w=300 h=44 radius=8 fill=#15110D alpha=0.7 noinput")
        w(f"    text clue x={cx - 150} y={cy - 20} w=300 h=40 size=26 align=center colour=#F4E6C0 bold "
          f"noinput{shows} \"{CLUES[z]}\"")
    if z in LYING:
        x, y = lies_at(z, view, 1) if rendered else (378, 178)
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x={x} y={y}")
    if z in INNER_SPOTS:
        # Painted apart from its hot-spot: a board done with, solved or skipped, has its way in
        # hidden, and the picture stays under the seal that marks it done.
        spot, sym = INNER_SPOTS[z]
        size = level_art.SPOT_ART[sym][:2]
        # Right of the object, or left of a lock, whose tag and button stand on its right.
        sx = box[0] - 14 - size[0] if z in LOCKS else max(box[0] + box[2] + 14, 620)
        level_art.room_spot(w, spot, sym, (sx, 100, 1), size=size)
        if spot in SPENT_INNER:
            level_art.spent_mark(w, spot, (sx, 100, 1), size)
    if z in SKIP:
        # The maze stands left of centre: its goal plate goes on its right, under the board's controls.
        x, y = {61:(96,80), 62:(140,90), 63:(120,96), 64:(100,140), 65:(240,120)}[z]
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
            level_art.challenge_parts(w, "Offer", (240, 150), (260, 398),
                                      "h=24 size=16 colour=#F4E6C0 align=center", coin_y=230)
for i in range(1, 4):
    w(f"  frame iner{i}")
    # The item's view over a plain ground of the crypt's wet stone.
    w("    " + GROUND)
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
        # The scrap opens a close-up of its own at a press: its rings, and the words under it (the
        # scrap and its rings, without them, read as a piece and a token to join to the paper).
        # The scrap is drawn and its hot-spot is a place over the scrap and its words alike: a
        # press on "Tap to open" met only the ground under it.
        tap_x, tap_y = 595 - level_art.TAP_TO_OPEN_W // 2, 422
        w("    place _ SpotTornEdge x=560 y=360 noinput")
        w(f"    place zoom67 Place x={tap_x} y=356 sx={level_art.TAP_TO_OPEN_W / 100:.2f} "
          f"sy={(tap_y + level_art.TAP_TO_OPEN_H - 356) / 100:.2f} alpha=0")
        level_art.tap_rings(w, 646, 388, indent="    ")
        w(f"    place tapsign LookCloser x={tap_x} y={tap_y} noinput")
# Each room's name on a plate of its own.
# The stepping stones too: the crypt door names them "Room 2" (the description's rooms table numbers
# the rooms in the order met), and the player stands there.
level_art.room_names(w, sorted(level_art.rooms_of(SPEC) + ["main3"], key=lambda l: (len(l), l)), lines=out)
level_art.close_level(w, 7, "iner3", 730, 60)
# A goal plate keeps clear of the neighbours a board's close-up shows at its edges.
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in SKIP})
level_art.paintings(w)
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)

from caption_blocks import blocks, intro, items_looked_at, named_title, shell, shipped, table, worded
l1 = shipped(1)
l2 = shipped(2)
own = blocks("packages/level07/captions.txt")
# The wood piece, the box and the paper are looked at up close: the instructions say which open.
# Of the four wood pieces one opens, the one the bag marks with the "i": "one wood piece" sent
# players tapping every one of them.
BAG = {"wood piece": "the marked wood piece", "box": "box", "clue paper": "clue paper"}
cap = items_looked_at(intro(own, 7), 7, SPEC, BAG) + shell(l1, SPEC["challenges"])
cap += [("Trap.tskip1", own["Trap.tskip1"]), ("Level7.skip_btn", l1["Level1.skip_btn"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.btn", l1["LifePanel.txt1"])]
# The trap's whole rule: where the path starts (the light's first stone) and ends (a stone the light
# never reaches, which shows only once the light is done: named by the top stone, seen from the
# start, since "the far right stone" was read as one of the two standing furthest right before it
# showed), and what a wrong stone does.
TRAP_WORDS = [
    "Press \u25b6 and watch the light hop from stone to stone. Then tap the same stones in the same order, and last "
    "the stone that then appears right of the top one, to cross. A wrong stone sends you back to the start: watch again.",
    "اضغط زر التشغيل وراقب الضوء يقفز من حجر إلى حجر. ثم انقر الحجارة نفسها بالترتيب نفسه، وأخيرًا الحجر الذي يظهر "
    "بعدها يمين الحجر الأعلى لتعبر. الحجر الخطأ يعيدك إلى البداية: شاهد من جديد.",
    "Tryk på \u25b6 og se lyset hoppe fra sten til sten. Tryk så på de samme sten i samme rækkefølge og til sidst på "
    "stenen, der så dukker op til højre for den øverste, for at komme over. En forkert sten sender dig tilbage til start: se igen.",
    "Appuyez sur \u25b6 et regardez la lumière sauter de pierre en pierre. Touchez ensuite les mêmes pierres dans le "
    "même ordre, puis la pierre qui apparaît alors à droite de la plus haute pour traverser. Une mauvaise pierre vous ramène au départ : regardez "
    "à nouveau.",
    "Drücke \u25b6 und sieh dem Licht zu, wie es von Stein zu Stein hüpft. Tippe dann dieselben Steine in derselben "
    "Reihenfolge an und zuletzt den Stein, der dann rechts vom obersten erscheint, um hinüberzukommen. Ein falscher Stein schickt dich zurück "
    "zum Start: sieh noch einmal zu.",
    "Πάτα \u25b6 και δες το φως να πηδά από πέτρα σε πέτρα. Μετά πάτα τις ίδιες πέτρες με την ίδια σειρά και στο "
    "τέλος την πέτρα που εμφανίζεται τότε δεξιά από την πιο ψηλή για να περάσεις. Μια λάθος πέτρα σε γυρίζει στην αρχή: δες ξανά.",
    "Premi \u25b6 e guarda la luce saltare di pietra in pietra. Poi tocca le stesse pietre nello stesso ordine e "
    "infine la pietra che appare allora a destra della più alta per attraversare. Una pietra sbagliata ti riporta all'inizio: guarda di nuovo.",
    "\u25b6を押して、光が石から石へ跳ぶのを見よう。それから同じ石を同じ順に押し、最後にそのとき現れる、いちばん上の石の右の石を押して"
    "渡ろう。石をまちがえるとスタートに戻る。もう一度見よう。",
    "\u25b6를 누르고 빛이 돌에서 돌로 건너뛰는 것을 보세요. 그다음 같은 돌을 같은 순서로 누르고, 마지막으로 그때 맨 "
    "위 돌 오른쪽에 나타나는 돌을 눌러 건너세요. 틀린 돌을 누르면 처음으로 돌아가요. 다시 보세요.",
    "Tekan \u25b6 dan lihat cahaya melompat dari batu ke batu. Kemudian ketik batu yang sama mengikut susunan yang "
    "sama, dan akhir sekali batu yang kemudian muncul di kanan batu paling atas untuk menyeberang. Batu yang salah menghantar anda kembali ke mula: "
    "tonton semula.",
    "Naciśnij \u25b6 i patrz, jak światło skacze z kamienia na kamień. Potem dotknij tych samych kamieni w tej samej "
    "kolejności, a na końcu kamienia, który pojawi się wtedy na prawo od najwyższego, by przejść. Zły kamień cofa cię na start: patrz jeszcze "
    "raz.",
    "Toque em \u25b6 e veja a luz saltar de pedra em pedra. Depois toque nas mesmas pedras na mesma ordem e, por fim, "
    "na pedra que então aparece à direita da mais alta para atravessar. Uma pedra errada leva você de volta ao início: veja de novo.",
    "Нажмите \u25b6 и следите, как свет прыгает с камня на камень. Затем нажмите те же камни в том же порядке, а "
    "последним — камень, который появится справа от самого верхнего, чтобы перейти. Неверный камень вернёт вас к началу: смотрите снова.",
    "Pulsa \u25b6 y mira cómo la luz salta de piedra en piedra. Luego toca las mismas piedras en el mismo orden y, al "
    "final, la piedra que aparece entonces a la derecha de la más alta para cruzar. Una piedra equivocada te devuelve al inicio: mira otra vez.",
    "Tryck på \u25b6 och se ljuset hoppa från sten till sten. Tryck sedan på samma stenar i samma ordning och sist på "
    "stenen som då dyker upp till höger om den översta för att ta dig över. En fel sten skickar dig tillbaka till start: titta igen.",
    "\u25b6 düğmesine bas ve ışığın taştan taşa sıçrayışını izle. Sonra aynı taşlara aynı sırayla, en sonda da "
    "karşıya geçmek için o an en üstteki taşın sağında beliren taşa dokun. Yanlış taş seni başa döndürür: yeniden izle.",
    "Nhấn \u25b6 và xem ánh sáng nhảy từ đá này sang đá khác. Rồi chạm đúng những viên đá ấy theo đúng thứ tự, cuối "
    "cùng chạm viên đá hiện ra bên phải viên cao nhất để qua. Chạm sai đá sẽ đưa bạn về chỗ xuất phát: hãy xem lại."]
LOOK_CLOSER_WORDS = ["Tap to look closer", "انقر لتنظر عن قرب", "Tryk for at se nærmere", "Touchez pour voir de près",
                     "Zum Näherschauen tippen", "Πάτα για να δεις από κοντά", "Tocca per guardare da vicino",
                     "タップして近くで見る", "눌러서 가까이 보기", "Ketik untuk lihat dekat", "Dotknij, by się przyjrzeć",
                     "Toque para ver de perto", "Рассмотреть поближе", "Toca para ver de cerca",
                     "Tryck för att se närmare", "Yakından bakmak için dokun", "Chạm để xem gần"]
TITLE = ["The Sunken Crypt", "السرداب الغارق", "Den sunkne krypt", "La crypte engloutie", "Die versunkene Krypta", "Η βυθισμένη κρύπτη", "La cripta sommersa", "沈んだ地下墓所", "가라앉은 지하 묘실", "Kripta Tenggelam", "Zatopiona krypta", "A cripta submersa", "Затонувший склеп", "La cripta sumergida", "Den sjunkna kryptan", "Batık Mahzen", "Hầm mộ chìm"]
import caption_blocks  # noqa: E402
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 7, locks=True)
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 7, _target, _target, _wait)
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
# The challenge offers stand clear of what their close-ups press.
level_art.offers_clear(out)
# Board 64's goal stays in sight while its offer is up (the band lies over the rule instead).
assert "zoom64" not in dict(level_art.offer_goal_clashes(out)), level_art.offer_goal_clashes(out)
sys.stdout.write("\n".join(out) + "\n" + table(level_art.hint_worded(HINT_WORDS, cap, {"Level7.title": named_title(7, TITLE), "OpenWord": caption_blocks.OPEN_WORD, "TrapWords": TRAP_WORDS, "LookCloserWord": LOOK_CLOSER_WORDS, **WAIT_WORDS, **RULES, **REFUSED63, **level_art.decoration_words()})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(7)) + "\n")
