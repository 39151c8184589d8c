#!/usr/bin/env python3
"""Level 14's art: the mountain temple, in its rendered rooms."""
import re
import sys
from collections import Counter
from functools import partial

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402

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

w("# Level 14 package: the mountain temple, in its rendered rooms. Twelve scenes, 95 close-ups, thirteen")
w("# item views, the mountain trap of main1, the intro story on stpromo and the ending on main11.")
w("# The climber stands on s1..s8 and climbs from p1..p7; the stones roll down the path across him.")
w("# Written by generate.py beside this file; edit that and re-run it.")
w("package Cryptwork14 level=14 root=LevelTop")
w("use " + " ".join(level_art.USED_WORDS))
w("use StRoom StDoorway StPillar StTorch StChest StPanel " + " ".join(sorted(set(ICON.values()))))
w()
for s in ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80",
          "slide tone=300 ms=200", "bgloop tone=174 ms=2000 volume=0.3", "pr14start tone=210 ms=3000 volume=0.5",
          "voice14 tone=190 ms=4000 volume=0.5"]:
    w("sound " + s)
w()
# The rooms are rendered (below): what stands in which room, each object's prop.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 14, SPEC)
# The plain views no hot-spot of the flat rooms named: carved stones among the room's objects.
PLAIN = {60, 87} | set(range(65, 69)) | set(range(80, 96))
KEY_CARVING = 84  # room 9's carved key, which a player took for the key's place
# A clue's object bears the sign of the lock it opens, and the signs a room's clues bring from
# locks of other rooms are kept off its own objects: the first player found room 3's sun panel's
# order under room 4's eye and the moon panel's code opening room 4's sun grid. The lever panel's
# buttons (51) take the order its code's panel (69) shows.
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
         for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
SERVES[69] = 51
SIGNED = {z for zs in ZOOMS.values() for z in zs if z not in PLAIN}
SIGN_OF, AVOID, CLUE_SIGN = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=SIGNED & set(SERVES),
                                                  crowded=True, others=set(LOCKS) | set(TAPS))
# Every item that goes on a signed place bears that place's sign, on the strip and wherever the
# item is drawn: the first player's three books and five green buttons looked alike, and a book
# refused by one panel was taken for one refused everywhere; a later one, having learnt that an
# item goes where its sign is, tried the bare sticks, shield and mask everywhere.
DEST = {item: n for n, item in DROPS.items()}
DEST.update({item: n for n, t in SOCKETS.items() for item in t["items"] + [i for h in t["sockets"] for i in h["items"]]})
MARK_SIGN = {item: SIGN_OF[f"zoom{n}"] for item, n in DEST.items() if f"zoom{n}" in SIGN_OF}
MARK_D = 22  # the sign's size on the strip's 46 px slot


def badge_sign(w, sign, x, y, size=MARK_D, indent="    ", suffix="", room=None):
    """An item's sign at the icon's foot corner (x, y: where the kit puts a mark's corner), on a dark
    badge with a light rim reaching the slot's corner: a player found the bare 18 px signs, drawn
    over the icon's own colours, too small to read. Left of it in a doorway of its own, for an item
    whose place lies past the next room, or across rooms 6 and 7 (AWAY), the number of that room: a
    stone for room 9's leaf chest, found in room 7, was refused by every leaf place a player tried
    on the way there, and the brown and gold things rooms 6 and 7 hand to each other were told
    apart by their small signs alone, one dragged to the other room's place."""
    put = lambda line: w(line + suffix)  # noqa: E731
    put(f"{indent}shape _ ellipse x={x - 8} y={y - 8} w={size + 5} h={size + 5} fill=#15110D line=#F4E6C0 "
        "linewidth=2 noinput")
    level_art.room_sign(put, sign, x - 5.5, y - 5.5, size, indent)
    if room:
        # Drawn as a doorway, arched, the room's number in it: on a square plate, room 9's number on
        # the stone found in room 7 read as a stack of nine stones.
        put(f"{indent}shape _ poly x={x - 27} y={y - 5} points=0,23;0,8;3,3;10,0;17,3;20,8;20,23 fill=#15110D "
            "line=#F4E6C0 linewidth=1 noinput")
        put(f"{indent}shape _ rect x={x - 29} y={y + 17} w=24 h=3 fill=#F4E6C0 noinput")
        put(f"{indent}text _ x={x - 27} y={y + 1} w=20 h=16 size=12 bold align=center colour=#F0D080 noinput \"{room}\"")


# Rooms 6 and 7 hand each other their brown and gold things, back and forth: each that goes in a
# place of its own says the room of it (a set's, drawn in its holes at the edge of a close-up, would
# stand under the strip).
TRADING = {6, 7}
AWAY = {item: level_art.room_of(SPEC, f"zoom{n}") for item, n in DEST.items() if item in MARK_SIGN and
        level_art.item_room(SPEC, item) and level_art.room_of(SPEC, f"zoom{n}") != level_art.item_room(SPEC, item)
        and (level_art.room_of(SPEC, f"zoom{n}") > level_art.item_room(SPEC, item) + 1
             or {level_art.room_of(SPEC, f"zoom{n}"), level_art.item_room(SPEC, item)} == TRADING and n in DROPS)}
MARKS = {item: partial(lambda w, x, y, size=MARK_D, indent="    ", suffix="", sign=None, room=None:
                       badge_sign(w, sign, x, y, size, indent, suffix, room), sign=sign, room=AWAY.get(item))
         for item, sign in MARK_SIGN.items()}
# The items that open a view of their own at a press bear the round "i" wherever an item is drawn:
# a player dragged the leaf to use it and it opened, and tapped the water book, which only goes in
# a place, for a view that never came.
LOOKED_AT = {e["item"] for e in SPEC["examine"]}
item_frames = partial(item_frames, marks=level_art.looked_at_marks(MARKS, LOOKED_AT))
LOOKS = {}
for item, n in DEST.items():
    LOOKS.setdefault((ICON[CAP[item]], MARK_SIGN.get(item)), set()).add(n)
assert all(len(ns) == 1 for ns in LOOKS.values()), f"items of one look go to different places: {LOOKS}"
# A card of an item still shut in a lock or held by a socket elsewhere draws it on that place,
# with its sign: "found in Room 6" sent a player looking there for a mushroom in a lock.
SOURCES = {f"zoom{n}": SIGN_OF.get(f"zoom{n}") for n in set(LOCKS) | set(TAPS) | set(DROPS) | set(SOCKETS)}
# The cards of the sets whose holes fill in order draw the holes numbered where the set lays them:
# room 2's ring's card laid its five in two rows, 1 2 3 over 4 5, round the ring from its top.
SEAL_MID = level_art.render_middles(plan.SIZES)["seal"]
LAID_HOLES = {HINTS[n]: {"holes": R.hollows(n, len(t["sockets"]), SEAL_MID)} for n, t in SOCKETS.items()
              if level_art.first_free(t) and n in HINTS}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=LAID_HOLES, marks=MARKS,
                                              sources=SOURCES)
level_art.hall_symbols(w, item_frames, HINT_PICS, BTN, OFFERS, 90, small_buttons=False)
level_art.lit_item_sockets(w, [f for t in SOCKETS.values() if t["animated"] for f in level_art.socket_items(t)])
level_art.spent_symbol(w)
# The plain views' objects: carved stones, each with a motif of its own in its room.
CARVINGS = [f"Carving{i + 1}" for i in range(len(level_art.CARVING_ORDER))]
level_art.room_carvings(w, CARVINGS)
w()

# ---- The rooms are rendered (packages/level14/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a
# chest's slots, stones on a panel, items in a seal's hollows.
SIZES = plan.SIZES
MID = level_art.render_middles(SIZES)
# The gold ring on a plain panel's face reaches this far from its middle (render/props.py's _face:
# 0.28 of the face's height and its rim).
PANEL_RING = min(SIZES["panel"][:2]) * 0.28 + 0.025
# A chest's wheels across its front, under the catch (props.py's chest); what lies in it once open
# higher on its front.
CHEST_WHEELS = SIZES["chest"][1] * 0.62 * 0.42
CHEST_UPPER = SIZES["chest"][1] * 0.55
# Where each prop's face lies, as render/props.py builds it: its middle's height and its width and
# height (metres). What a clip lays out in a panel of its own goes onto the face.
FACE = {"panel": (MID["panel"], 1.1, 0.8), "chest": (0.42, 0.95, 0.62), "seal": (MID["seal"], 1.0, 1.0),
        "niche": (1.6, 0.8, 0.9), "winch": (0.78, 1.2, 0.9), "pedestal": (0.78, 0.62, 0.6)}


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def mid(n):
    """The height of close-up n's object's face's middle (metres)."""
    p = R.prop(n)
    return CHEST_UPPER if p == "chest" else FACE[p][0]


def rewards(n, on, z=None, x=0.0):
    """The items close-up n's clip hands out on frame `on`, side by side on its object's face (`x`
    metres across from its middle), each 44 px on the close-up, under the names its puzzle gives
    them."""
    items, children = REWARDS.get(n, ([], []))
    names = [children[i] if i < len(children) and children[i] else f"obj{f}" for i, f in enumerate(items)]
    R.rewards(n, items, names, on, mid(n) if z is None else z, x)


def laid(n, body):
    """What `body` writes in a 300 x 220 panel of the flat clip's own, laid onto close-up n's face."""
    start = len(out)
    body()
    lines = out[start:]
    del out[start:]
    ox, oy, s = R.laid_on(n, FACE[R.prop(n)])
    for line in level_art.laid_lines(lines, ox, oy, s):
        w(line)


def clue_text(n, on, y=40, plate=False):
    """The clue close-up n shows from frame `on`; with `plate`, large on a dark plate of its own, where
    it lies over a shiny knob."""
    if n in CLUES and plate:
        w(f"  shape _ rect x=50 y={y - 8} w=200 h=52 radius=8 fill=#2B2116 alpha=0.9 noinput on={on}")
        w(f"  text clue x=50 y={y - 4} w=200 h=44 size=32 bold align=center colour=#F4E6C0 noinput on={on} \"{CLUES[n]}\"")
    elif n in CLUES:
        w(f"  text clue x=40 y={y} w=220 h=36 size=22 bold align=center colour=#F4E6C0 noinput on={on} \"{CLUES[n]}\"")


def shown(n, view, span, panel_open=True):
    """Close-up n's object opened (or filled) over the frames `span` as its render shows it in `view`;
    a panel rendered with no open state shows a hollow in its face."""
    if not R.state(n, view, span) and panel_open and R.prop(n) == "panel":
        # Solid: the rendered tiles showed faintly through the kit's hollow, as if still to press.
        x, y = R.face(n, -0.45, MID["panel"] + 0.3)
        x2, y2 = R.face(n, 0.45, MID["panel"] - 0.3)
        w(f"  shape opening rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius=8 fill=#15110D "
          f"line=#D8AE48 linewidth=2 noinput span={span}")


PUZ_SYMBOL = {}


def puzzle(n, frames, labels, body, copy_body=None):
    """The close-up's clip Puz<n> and the scene's copy Puz<n>Copy (same frames and labels), each on
    its object's box."""
    PUZ_SYMBOL[n] = True
    R.clip(n, frames, labels, body, copy_body)


def wheels(n, k, opened=None):
    """Lock n's k wheels where its object's face has their slots: across a chest's front, or a
    panel's middle. With `opened` (its code), the wheels it opened on instead, standing at that
    code from the opening on: opened, a chest's slots stood blank, where other levels' opened
    locks keep their code."""
    p = R.prop(n)
    step, places = plan.face_places("wheels", k, SIZES[p][0])
    kw = min(1.0, R.metres(n, step) * 0.92 / 34)
    z = CHEST_WHEELS if p == "chest" else MID["panel"]
    for i, (x, _) in enumerate(places):
        cx, cy = R.centred(n, x, z, 34, kw)
        at = f"x={cx} y={round(cy - 7 * kw, 1)} sx={kw:.3f} sy={kw:.3f}"
        if opened:
            w(f"  place _ Wheel frame={opened[i]} stop {at} noinput span=2..10")
        else:
            w(f"  place n{i + 1} Wheel {at} span=1..1")


# Code locks: wheels n1.. on frame 1, opening from "a1".
for n, answer in LOCKS.items():
    def body(n=n, k=len(answer), answer=answer):
        wheels(n, k)
        shown(n, f"zoom{n}", "2..10")
        # A panel's opening lies over its wheels' row, where its reward lies: only a chest's front
        # keeps its slots once open.
        if R.prop(n) == "chest":
            wheels(n, k, opened=answer)
        rewards(n, 10)
    puzzle(n, 10, "a1:2", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))


# Press-in-order panels: stone buttons n1.. on frame 1.
for n, t in TAPS.items():
    if n == 51:
        continue
    def body(n=n, k=len(t["buttons"])):
        # Numbered within the gold plate a pressed stone shows (Two's frame 2).
        R.numbered_stones(n, k, "Two", 40, MID["panel"], inset=4, text=12)
        shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
    puzzle(n, 10, "", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))
STAGES = "s1:1,p1:2,s2:10,p2:11,s3:20"
# Each press panel's progress bar fills by its own presses: the engine steps the bar ten frames a
# press, so the shared bar of nine steps filled a ninth a press on room 3's four-stone panel and
# then all at once.
PRESSES = {n: len(ANSWER_BY_CLUE["puzzlesolved69"].split()) if n == 51 else len(answer_of(n).split()) for n in TAPS}
for k in sorted(set(PRESSES.values())):
    w(f"symbol ProgressOf{k} frames=90 autoplay=no shape=rect w=200 h=16 radius=4 fill=#2B2116")
    for j in range(1, k + 1):
        w(f"  shape _ rect x=2 y=3 w={round(196 * j / k)} h=10 radius=3 fill=#2E9C74 noinput "
          f"span={10 * j}..{90 if j == k else 10 * j + 9}")


# The lever panel: its slot until the lever is put in, then its four buttons (armed by its code)
# and the lever to pull; open on its last frame.
def p51(copy=False):
    # Up close the slot takes a tap, which the panel's waiting sign answers: it drew nothing that
    # took one, and a player's taps on it met nothing.
    w(f"  shape slot rect x=230 y=60 w=30 h=100 radius=6 fill=#2E2820{' noinput' if copy else ''} span=1..9")
    if copy:
        w("  shape _ rect x=230 y=50 w=34 h=120 radius=6 fill=#7A4C28 shade=#4A2E18 noinput span=10..19")
    else:
        w("  place n1..n4 Two x=40 y=80 dx=46 span=10..19")
        # Each button's number on a plate above it: the four bear the same mark, and a code's order
        # read against them was a guess.
        for i in range(4):
            x = 40 + 46 * i + 11
            w(f"  shape _ rect x={x} y=60 w=18 h=17 radius=3 fill=#F4E6C0 alpha=0.92 line=#2B2116 linewidth=1 "
              "noinput span=10..19")
            w(f"  text _ x={x} y=60 w=18 h=17 size=12 bold align=center colour=#2B2116 noinput span=10..19 \"{i + 1}\"")
        w("  button lever x=230 y=50 w=34 h=120 radius=6 fill=#7A4C28 shade=#4A2E18 line=#D8AE48 linewidth=2 "
          "label=\"\u2193\" colour=#FFF4D8 span=10..19")
    w("  shape _ rect x=60 y=110 w=180 h=70 radius=6 fill=#2E2820 noinput on=20")


puzzle(51, 20, STAGES, lambda: (laid(51, p51), rewards(51, 20)), lambda: (laid(51, lambda: p51(True)), rewards(51, 20)))


# The handle's axle: its hole until the handle is set on it, then the handle to turn; the axle
# shows it in from then on.
def p53(copy=False):
    # Up close the hole takes a tap, which the axle's waiting sign answers, as the lever's slot.
    w(f"  shape hole ellipse x=120 y=70 w=60 h=60 fill=#2E2820{' noinput' if copy else ''} span=1..9")
    if not copy:
        w("  button handle53 x=110 y=60 w=80 h=80 radius=40 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=2 "
          "label=\"\u21b7\" colour=#FFF4D8 span=10..19")


puzzle(53, 20, STAGES, lambda: (R.state(53, "zoom53", "10..20"), laid(53, p53), rewards(53, 20)),
       lambda: (R.state(53, scene_of(53), "10..20"), laid(53, lambda: p53(True)), rewards(53, 20)))


# A code a solve shows for a lock of another room says, over the close-up's top while the code
# shows, which room that lock stands in: filling room 8's wave seal readied room 9's wave chest,
# and nothing where the player stood said so, nor where to look.
LOCK_IN_W = 220
SOLVE_ELSEWHERE = {z: level_art.room_of(SPEC, f"zoom{n}") for z, n in SERVES.items()
                   if z in CLUES and z in set(DROPS) | set(SOCKETS) | set(CLICK) | set(GATES)
                   and level_art.room_of(SPEC, f"zoom{n}") != level_art.room_of(SPEC, f"zoom{z}")}


def lock_room_words(n, on):
    """Inside close-up n's clip, from frame `on`: the words naming the room of the lock its code
    opens, unscaled at the stage's top over the object's middle, where nothing is pressed or read."""
    if n not in SOLVE_ELSEWHERE:
        return
    cx, cy, k, _ = level_art.render_clip_at(R.box(n))
    bx, _, bw, _ = R.box(n)
    x = min(max(bx + bw / 2 - LOCK_IN_W / 2, 6), 724 - LOCK_IN_W)
    w(f"  place lockroom LockIn{SOLVE_ELSEWHERE[n]} x={round((x - cx) / k, 1)} y={round((48 - cy) / k, 1)} "
      f"sx={1 / k:.3f} sy={1 / k:.3f} noinput overlaps on={on}")


def drop_rewards(n):
    """What drop target n hands out, on its chest's upper front, or on its panel beside the gold
    ring (PANEL_RING), on the ring's middle: under it, the reward covered the panel's sign at its
    foot, which a player still had to read."""
    if R.prop(n) == "chest":
        return rewards(n, 10, CHEST_UPPER)
    rewards(n, 10, MID["panel"], (PANEL_RING + SIZES["panel"][0] / 2) / 2)


# Drop targets: waiting on frame 1, the item set in its hollow from frame 2, done on the last.
for n, item in DROPS.items():
    if n in (51, 53):
        continue
    def body(n=n, item=item):
        shown(n, f"zoom{n}", "10..10", panel_open=False)
        # The clue it shows once done over its hollow, clear of the sign at its foot. The hollow
        # takes a tap, which the place answers with what it takes: drawn past by the pointer, a tap
        # on it met only the picture behind.
        laid(n, lambda: (level_art.drop_slot(w, item, taps=True), clue_text(n, 10, 24)))
        drop_rewards(n)
        lock_room_words(n, 10)
    puzzle(n, 10, "", body, lambda n=n: (shown(n, scene_of(n), "10..10", panel_open=False), drop_rewards(n)))


# Socket sets: the seal's hollows take the items; the seal shows full once the set is in.
for n, t in SOCKETS.items():
    def body(n=n, t=t, copy=False):
        k = len(t["sockets"])
        at = R.hollows(n, k, MID["seal"])
        ki = R.item_k(n)
        R.state(n, scene_of(n) if copy else f"zoom{n}", "6..10")
        if level_art.first_free(t) and not copy:
            level_art.hole_numbers_at(w, at, "1..9", size=44 * ki, text=round(14 * ki), above=True)
        level_art.filled_sockets(w, level_art.socket_items(t), 0, 0, 0, "h", look=f"sx={ki:.3f} sy={ki:.3f}",
                                 lit=t["animated"], at=at)
        if n in CLUES and not copy:
            laid(n, lambda: clue_text(n, 10, 92, plate=True))
            lock_room_words(n, 10)
        rewards(n, 10, MID["seal"])
    puzzle(n, 10, "", body, lambda body=body: body(copy=True))


# Room 3's five-hole ring: the level hides its copy with its hot-spot once the five stones are in,
# which left the render's empty holes beside the tick. Its spent seal, shown exactly while the
# hot-spot is hidden, carries the ring full: the copy's last frame, the stones in its hollows.
FULL_WHEN_SPENT = {8}
for n in FULL_WHEN_SPENT:
    t = SOCKETS[n]
    ki = R.item_k(n)
    w(f"symbol Spent{n} autoplay=no")
    w(f"  place full Puz{n}Copy frame=10 stop x=0 y=0 noinput")
    for i, ((hx, hy), item) in enumerate(zip(R.hollows(n, len(t["sockets"]), MID["seal"]), level_art.socket_items(t))):
        w(f"  place h{i + 1} {level_art.LIT_SOCKET}{item} x={hx} y={hy} sx={ki:.3f} sy={ki:.3f} noinput")
    # Its tick as every spent seal's, unscaled, at the object's top right in its room.
    x, y, bw, bh = ART[scene_of(n)]["places"][f"zoom{n}"]
    cx, cy, k, _ = level_art.render_clip_at(R.box(n, scene_of(n)))
    w(f"  place tick Spent x={round((x + bw - 18 - cx) / k, 1)} y={round((y - 6 - cy) / k, 1)} "
      f"sx={1 / k:.3f} sy={1 / k:.3f} noinput")


# Click-open chests: shut on frame 1 (a press anywhere on them opens them), open from "p1".
for n in CLICK:
    def body(n=n):
        level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], "1..9")
        shown(n, f"zoom{n}", "2..10")
        if n in CLUES:
            laid(n, lambda: clue_text(n, 10, 90))
            lock_room_words(n, 10)
        rewards(n, 10)
    puzzle(n, 10, "p1:2", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))


# Gates: the panel stands sealed by a slab until its board is solved; the scene's copy holds the
# way into the close-up, over the whole panel.
SLAB = "radius=8 fill=#56585C shade=#303236 line=#D8AE48 linewidth=2"


def slab():
    w(f"  shape lid rect x=30 y=20 w=240 h=180 {SLAB} noinput span=1..9")


for n in GATES:
    def body(n=n):
        # Opened, its hollow under the clue it shows.
        shown(n, f"zoom{n}", "10..10")
        laid(n, lambda: (slab(), clue_text(n, 10, 30)))
        rewards(n, 10, MID["panel"] - 0.15)

    def copy(n=n):
        laid(n, slab)
        shown(n, scene_of(n), "10..10")
        R.carried(n, scene_of(n))
    puzzle(n, 10, "", body, copy)

# The dial of zoom76: the dial g1 turns through its six positions, lamps n1..n6, the button btn1;
# the chest opens once it stands right.
w("symbol Dial frames=6 autoplay=no shape=ellipse w=90 h=90 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=3")
for f in range(1, 7):
    w(f"  text _ x=30 y=30 w=30 h=30 size=18 bold align=center colour=#2B2116 noinput on={f} \"{f}\"")
w("symbol Lamp frames=2 autoplay=no shape=ellipse w=26 h=26 fill=#2B2116 line=#D8AE48 linewidth=1")
w("  shape _ ellipse x=4 y=4 w=18 h=18 fill=#F2A33A noinput on=2")


DIAL_ORDER = "5 3 2 6 4 1"  # the dial's positions in the order its scroll shows (the level's code)
DIAL_LAST = int(DIAL_ORDER.split()[-1])  # the last, which opens the chest


def p76(copy=False):
    # The dial's own parts stand on the scene's copy too: its code sets them there as up close.
    noinput = " noinput" if copy else ""
    # Beside the sign at the chest's catch (the middle of the face), clear of it either side: the
    # dial and its button stood over it.
    w(f"  place g1 Dial x=20 y=60{noinput} span=1..1")
    # The lamps in a row under the dial and its button, clear of the sign at the chest's catch.
    w(f"  place n1..n6 Lamp x=64 y=176 dx=30{noinput} span=1..1")
    if not copy:
        w(f"  button btn1 x=196 y=120 w=60 h=44 {BTN} label=\"\u2713\" colour=#FFF4D8 span=1..1")


def p76_open():
    # Open, over the opened chest, the dial stands where it opened and every lamp is lit: its
    # parts went blank as it opened.
    w(f"  place _ Dial frame={DIAL_LAST} stop x=20 y=60 noinput span=2..10")
    for k in range(6):
        w(f"  place _ Lamp frame=2 stop x={64 + 30 * k} y=176 noinput span=2..10")


puzzle(76, 10, "", lambda: (laid(76, p76), shown(76, "zoom76", "2..10"), laid(76, p76_open), rewards(76, 10)),
       lambda: (laid(76, lambda: p76(True)), shown(76, scene_of(76), "2..10"), laid(76, p76_open), rewards(76, 10)))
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


def board(n, cells, sym, arrows=False, width=320, ax=270, goal_rings=False, ring_pad=3):
    w(f"symbol Puz{n} frames=2 autoplay=no shape=rect w={width} h=240 {PANEL}")
    for i, (x, y) in enumerate(cells):
        w(f"  place q{i + 1} {sym} x={x} y={y} span=1..1")
    if arrows:
        for d, (x, y) in enumerate(((ax, 60), (ax + 40, 100), (ax, 140), (ax - 40, 100)), 1):
            w(f"  button n{d} x={x - 10} y={y} w=36 h=34 {BTN} label=\"\" span=1..1")
            w(f"  shape _ poly x={x} y={y + 9} points={ARROWS[d]} fill=#FFF4D8 noinput span=1..1")
    if goal_rings:
        # Each goal cell ringed in its ball's colour on the board itself: a player matched the goal
        # plate beside it a column off, twice, and took the board for broken. `ring_pad` 0 rings a
        # cell on its own edge, where cells stand side by side.
        b = SKIPS[n]["board"]
        for (x, y), f in zip(cells, b["goal"]):
            if f and f != b["emptyFrame"]:
                w(f"  shape _ rect x={x - ring_pad} y={y - ring_pad} w={30 + 2 * ring_pad} h={30 + 2 * ring_pad} "
                  f"radius={4 + ring_pad} alpha=0 line={COLOURS[f - 1]} linewidth=3 noinput span=1..1")
    solved_seal()


board(61, [(20 + 40 * (i % 5), 20 + 40 * (i // 5)) for i in range(25)], "Piece5", True, 340, goal_rings=True)
board(62, [(40 + 48 * (i % 5), 24 + 48 * (i // 5)) for i in range(20)], "Piece3")
board(63, [(80 + 56 * (i % 3), 40 + 56 * (i // 3)) for i in range(9)], "Tile9")
# Puzzle 64's track as its steps lay it out: ten columns by six rows.
GRID64 = {1: (0, 2), 2: (0, 3), 3: (0, 4), 4: (0, 5), 5: (0, 6), 6: (0, 8), 7: (0, 9), 8: (1, 2), 9: (1, 6),
          10: (1, 8), 11: (2, 0), 12: (2, 1), 13: (2, 2), 14: (2, 6), 15: (2, 7), 16: (2, 8), 17: (3, 0), 18: (3, 2),
          19: (3, 6), 20: (4, 0), 21: (4, 2), 22: (4, 6), 23: (5, 2), 24: (5, 3), 25: (5, 4), 26: (5, 5), 27: (5, 6)}
# Its goal ringed on its places too: the track was left unsolved by a player with only the plate
# beside it to match, each colour's three places a trade with another's.
board(64, [(6 + 30 * GRID64[c][1], 14 + 36 * GRID64[c][0]) for c in range(1, 28)], "Piece5", True, 410, 340,
      goal_rings=True, ring_pad=0)
# Under board 64, which ball its arrows move: the board marks no picked ball, and a player looked
# for the pick in vain.
w("symbol Rule64 languages tag=Word autoplay=no shape=rect w=410 h=60 radius=6 fill=#2B2116 alpha=0.85")
w("symbol Rule62 languages tag=Word autoplay=no shape=rect w=410 h=40 radius=6 fill=#2B2116 alpha=0.85")
# What a close-up that holds nothing says at a tap on its object.
BARE_W, BARE_H = 240, 48
w(f"symbol BareWords languages tag=Word autoplay=no shape=rect w={BARE_W} h={BARE_H} radius=8 fill=#2B2116 "
  "line=#F0D080 linewidth=2 alpha=0.94")
KEY_W, KEY_H = 320, 64
w(f"symbol KeyCarving languages tag=Word autoplay=no shape=rect w={KEY_W} h={KEY_H} radius=8 fill=#2B2116 "
  "line=#F0D080 linewidth=2 alpha=0.94")
# Room 4's ring of four holes: each diamond has its own hole, which it goes into wherever it is
# let go on the ring; said at a tap on the ring, over it: a player dropped one on the top hole and
# saw it set in the bottom one.
OWN_HOLES = {12}
w(f"symbol OwnHoles languages tag=Word autoplay=no shape=rect w={KEY_W} h={KEY_H} radius=8 fill=#2B2116 "
  "line=#F0D080 linewidth=2 alpha=0.94")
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
# 149 frames a round (stone2 its 1300 ms wait on frame 1 and 110 frames), so from each start of
# stone1 both rest for some 3.3 s: time for the seven climbs at three taps a second, once both
# have rolled past the foot (at 1.6 s two tries at a hand's speed were knocked down). They roll slowly enough that the
# 120 ms test always finds one on a stand it crosses. Past the second stand they drop off the
# path's edge and are gone, so the foot is out of their reach: a player was knocked down there
# while still reading the rule, before his first press.
STONE_OFF = 0.786  # of the roll, where a stone's left edge has passed the climber at the foot
FOOT_CLEAR = 70    # the stage x left of which no stone comes (the foot's climber ends at 64)
# While a stone rests, and rolls, above the top of the path it lies under the play bar: unseen
# there, it comes into sight under the bar (a player saw a stone's half drawn under the bar). Only
# what is drawn: the trap's test finds the stone where it lies, seen or not.
BAR_FOOT = 42
STONE_ROUND, STONE_REST = 149, 100  # stone1's frames a round and at rest (stone2 waits 39 of them)
for k, (frames, rest) in {1: (STONE_ROUND, STONE_REST), 2: (STONE_ROUND - 39, STONE_REST - 38)}.items():
    # stone1 rolls by its own timeline; stone2 by its wait on frame 1.
    w(f"symbol Stone{k} frames={frames}{' autoplay=no' if k == 2 else ''}")
    w("  place _ Boulder x=620 y=-40 alpha=0 noinput")
    for f in range(rest + 1, frames + 1):
        t = (f - rest) / (frames - rest)
        if t <= STONE_OFF:
            y = round(-40 + 412 * t)
            w(f"    key {f} x={round(620 - 700 * t)} y={y} alpha={0 if y < BAR_FOOT else 1}")
        else:
            # Over the edge: down beside the foot, fading, above the climb buttons.
            d = (t - STONE_OFF) / (1 - STONE_OFF)
            w(f"    key {f} x={FOOT_CLEAR + round(8 * d)} y={round(-40 + 412 * STONE_OFF + 50 * d)} "
              f"alpha={round(1 - d, 2)}")
    assert round(620 - 700 * STONE_OFF) >= FOOT_CLEAR > STAND_XY[1][0] + 24, "the foot lies clear of the stones"
# The climb's rule beside its buttons: wait at the foot for both stones to pass, then the seven
# presses in turn, which fit between two rounds of the stones: told only to be quick, a player
# climbed into the stones at once, twice.
w("symbol ClimbWords languages tag=Word autoplay=no shape=rect w=300 h=66 radius=6 fill=#2B2116 alpha=0.85")
# The climb's progress, the stand reached (frame 1 the foot .. 8 the top), as the level's code
# sets it: each step's mark on the path, lit once climbed, and the steps done of seven beside the
# buttons: nothing showed how far the climb was or how many steps were left.
w("symbol StepMark frames=2 autoplay=no shape=ellipse w=20 h=20 fill=#2B2116 line=#D8AE48 linewidth=2")
w("  shape _ ellipse x=2 y=2 w=16 h=16 fill=#F2C14E noinput on=2")
w("symbol ClimbSteps frames=8 autoplay=no")
for k in range(2, 9):
    x, y = STAND_XY[k]
    # Beside the stand, right of where the climber stands, under the road.
    w(f"  place _ StepMark frame=1 stop x={x + 30} y={y + 50} noinput span=1..{k - 1}")
    w(f"  place _ StepMark frame=2 stop x={x + 30} y={y + 50} noinput span={k}..8")
    w(f"  text _ x={x + 30} y={y + 50} w=20 h=20 size=11 bold align=center colour=#F4E6C0 noinput span=1..{k - 1} \"{k - 1}\"")
    w(f"  text _ x={x + 30} y={y + 50} w=20 h=20 size=11 bold align=center colour=#2B2116 noinput span={k}..8 \"{k - 1}\"")
w("  shape _ rect x=40 y=352 w=200 h=28 radius=6 fill=#2B2116 alpha=0.85 noinput")
for f in range(1, 9):
    w(f"  text _ x=40 y=352 w=200 h=28 size=16 bold align=center colour=#F4E6C0 noinput on={f} \"{f - 1} / 7\"")
# Over the climber at the foot: he may stand there, reading the rule, as long as he likes.
w("symbol FootWords languages tag=Word autoplay=no shape=rect w=104 h=30 radius=6 fill=#2B2116 alpha=0.85")
w("symbol TopWords languages tag=Word autoplay=no shape=rect w=400 h=50 radius=8 fill=#2B2116 line=#D8AE48 "
  "linewidth=2 alpha=0.95")
level_art.life_panel(w, "FallPanel", "drowntxt", "tarv", caption=(180, 30), wide=300, high=180)
w("symbol MountTrap autoplay=no")
for k in range(1, 8):
    level_art.road(w, STAND_XY[k][0] + 12, STAND_XY[k][1] + 46, STAND_XY[k + 1][0] + 12, STAND_XY[k + 1][1] + 46,
                   10, "#6B6152")
w("  place footwords FootWords x=4 y=236 noinput")
w("  place steps ClimbSteps x=0 y=0 noinput")
w("  place hero Hero x=0 y=0")
w("  place stone1 Stone1 x=0 y=0 noinput")
w("  place stone2 Stone2 x=0 y=0 noinput")
w(f"  button btn1 x=40 y=390 w=90 h=44 {BTN} label=\"\u25c0\" colour=#FFF4D8")
w(f"  button btn2 x=150 y=390 w=90 h=44 {BTN} label=\"\u25b6\" colour=#FFF4D8")
w("  place climbwords ClimbWords x=250 y=376 noinput")
w("  place tskip1 LangButton x=560 y=400")
w("  place txt FallPanel x=200 y=120 overlaps")
# At the top, once climbed: the climb's end says so (the level then goes on to room 3).
w("  place topwords TopWords x=200 y=150 noinput hidden")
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


# The palm leaf's own view is a leaf, not a letter: rolled shut about its rib until a tap opens it
# onto the code cut in its blade.
w("symbol Leaflet3 frames=10 labels=p1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#1E2A18 "
  "line=#3A5A2A linewidth=2")
w("  shape _ rect x=8 y=96 w=40 h=8 radius=3 fill=#6A5A2A noinput")
w("  shape fold ellipse x=40 y=70 w=240 h=60 fill=#3E7A2E shade=#24501A line=#1A3A12 linewidth=2 noinput span=1..9")
w("  shape _ rect x=48 y=98 w=224 h=4 fill=#A8C878 noinput span=1..9")
w("  shape blade ellipse x=40 y=20 w=250 h=160 fill=#4F8A3A shade=#2E5A22 line=#1E3A16 linewidth=3 noinput on=10")
w("  shape rib rect x=48 y=98 w=236 h=4 fill=#A8C878 noinput on=10")
w("  shape _ rect x=80 y=78 w=140 h=44 radius=8 fill=#1E3A16 alpha=0.8 noinput on=10")
w(f"  text clue x=20 y=70 w=260 h=60 size=22 bold align=center colour=#F4EED8 noinput on=10 \"{answer_of(21)}\"")
paper("Scroll4", answer_of(20))
paper("Scroll6", DIAL_ORDER)
paper("Scroll7", answer_of(35))
# {item: the item whose view holds it}: the box holds the palm leaf, the iceberg a diamond.
INSIDE = {51: 12, 52: 36}
for sym, inner, item in (("Chest2", "#7A4C28", 51), ("Iceberg5", "#7FD8F0", 52)):
    w(f"symbol {sym} frames=10 labels=p1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill={inner} "
      "shade=#4A2E18 line=#2B2116 linewidth=2")
    w("  shape lid rect x=20 y=20 w=260 h=60 radius=8 fill=#4A2E18 noinput span=1..9")
    w(f"  place mc Item frame={item} stop x=127 y=100 on=10")
w("symbol BraceletView autoplay=no shape=ellipse w=200 h=200 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=4")
w("  shape _ ellipse x=40 y=40 w=120 h=120 fill=#141821 noinput")
# Set with the four blue gems it was made of, as it lies in room 4's ring: a plain band read as
# another ring.
for i, (gx, gy) in enumerate(((89, 9), (169, 89), (89, 169), (9, 89))):
    w(f"  shape gem{i + 1} ellipse x={gx} y={gy} w=22 h=22 fill=#3C64B4 shade=#1E3A78 line=#CFE6FF linewidth=2 noinput")
w(f"  text clue x=40 y=84 w=120 h=30 size=18 bold align=center colour=#F4E6C0 noinput \"{answer_of(4)}\"")
# Over its code the sign of the lock it opens (room 3's sun chest), as every clue's object bears:
# room 4's moon panel shows the same digits for room 3's moon panel, and a player could not tell
# which code was which lock's.
level_art.room_sign(w, SIGN_OF["zoom4"], 86, 52, 28, indent="  ")
w()


# The copies the close-ups show of the neighbours at their edges whose render draws a state past the
# first (a chest opened, a socket filled): the room's copy of each clip as its own close-up draws it,
# without the hot-spot the room's copy carries. Opened chests and filled sockets stood shut and empty
# beside the close-ups next to them. A copy whose dial or wheels would stand cut or under the strip
# (room 9's dial, zoom76, at zoom75's edge) shows its state without them: the engine still turns
# them, and their number there read as a turn of another code.
# Nor the code an opened lock or dial keeps, which at a close-up's edge stood cut or under the strip.
NOT_BESIDE = re.compile(r"\s+place (zoom\d+ Place|_ (Wheel|Dial|Lamp) frame=)")
BESIDE = {z: R.neighbours(z, sorted(m for m in R.clips if R.changes(m))) for z in range(1, 96)}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), leave=NOT_BESIDE)
w()

# A code cut on a stone for a lock of another room says which room, under it: the sign it shares
# with its lock stands on things of its own room too (room 9's sun ring shows room 8's lever
# panel's order, and a player took it for room 9's sun chest's).
ELSEWHERE = {z: level_art.room_of(SPEC, f"zoom{n}") for z, n in SERVES.items()
             if z in CLUES and z not in PUZ_SYMBOL and z not in SKIPS
             and level_art.room_of(SPEC, f"zoom{n}") != level_art.room_of(SPEC, f"zoom{z}")}
ELSEWHERE_W = LOCK_IN_W
LOCK_IN_ROOMS = sorted(set(ELSEWHERE.values()) | set(SOLVE_ELSEWHERE.values()))
for _r in LOCK_IN_ROOMS:
    w(f"symbol LockIn{_r} languages tag=Word autoplay=no shape=rect w={ELSEWHERE_W} h=30 radius=6 fill=#2B2116 "
      "alpha=0.85")
# Room 8's lever panel shows its buttons only once its slot has taken its item: under room 9's sun
# ring, told only that its lock is in room 8, a player looked there for a lock not yet to be seen.
LATE_LOCKS = {51}
LATE_W, LATE_H = 380, 52
for _r in sorted({ELSEWHERE[z] for z in ELSEWHERE if SERVES[z] in LATE_LOCKS}):
    w(f"symbol LockLate{_r} languages tag=Word autoplay=no shape=rect w={LATE_W} h={LATE_H} radius=6 fill=#2B2116 "
      "alpha=0.85")
GATE_W = 340
# The codes two locks or panels share (room 2's sun chest and moon panel both open on 1 4 2 3): each
# place that shows such a code says so, and that it is the code of the lock bearing its sign; a
# player read the moon panel's code in room 4 and the bracelet's as one code for two locks.
SHARED_CODES = {code for code, k in Counter(answer_of(n) for n in set(LOCKS) | set(TAPS) if n != 51).items() if k > 1}
SHARED_W = 420
# Each names the room of its lock: told only "the lock with this sign", a player tried the bracelet's
# code on room 4's sun chest, not room 2's.
SHARED_ROOMS = sorted({level_art.room_of(SPEC, f"zoom{SERVES[z]}") for z in CLUES
                       if CLUES[z] in SHARED_CODES and z not in PUZ_SYMBOL and z not in SKIPS}
                      | ({level_art.room_of(SPEC, "zoom4")} if answer_of(4) in SHARED_CODES else set()))
for _r in SHARED_ROOMS:
    w(f"symbol SharedCode{_r} languages tag=Word autoplay=no shape=rect w={SHARED_W} h=44 radius=6 fill=#2B2116 "
      "alpha=0.85")
assert all(level_art.room_of(SPEC, f"zoom{b}") == level_art.room_of(SPEC, f"zoom{g}") for g, b in GATES.items())
w(f"symbol GateWords languages tag=Word autoplay=no shape=rect w={GATE_W} h=30 radius=6 fill=#2B2116 alpha=0.85")
w("symbol DialWords languages tag=Word autoplay=no shape=rect w=440 h=44 radius=6 fill=#2B2116 alpha=0.85")

# The doors that lead on, each in a doorway of its own: shut on frame 1 as rendered, opening from
# frame 2 (main8's from "p1", at a press), open on the last frame, where the way on stands.
DOORS = {3: ("doorbg1", "main5"), 5: ("doorbg5", "main6"), 6: ("bgdoor6", "main8"), 8: ("doorbg8", "main9"),
         9: ("doorbg9", "")}
# {close-up: the doors of its room it shows}, which the level's code shows open ("<door>_open") once
# they are: each drawn open over the close-up's picture of it shut, the room's render of it open
# laid onto the door's place there. The pedestal of room 8 drew the door just seen opening shut.
DOOR_SHOWN = {"zoom4": ["doorbg1"], "zoom59": ["doorbg8"]}
for v, doors in sorted(DOOR_SHOWN.items()):
    w(f"symbol DoorOpenIn{level_art.number(v, 'zoom')} autoplay=no")
    for door in doors:
        s_door = next(k for k, (c, _) in DOORS.items() if c == door)
        mx, my, mw, mh = ART[f"main{s_door}"]["places"][door]
        zx, zy, zw, zh = ART[v]["places"][door]
        layer = ART[f"main{s_door}.{door}.open"]
        (lx, ly), (lw, lh) = layer["at"], layer["size"]
        kx, ky = zw / mw, zh / mh
        w(f"  shape _ picture picture={level_art.render_picture(f'main{s_door}.{door}.open')} "
          f"x={round(zx + (lx - mx) * kx, 1)} y={round(zy + (ly - my) * ky, 1)} w={round(lw * kx, 1)} "
          f"h={round(lh * ky, 1)} noinput")

# ---- The level timeline: the mountain path's hall behind the title; each view its own render.
LAST = "iner13"
level_art.render_timeline_head(w, 14, BTN, lambda: level_art.title_plate(w), first="stpromo")
w("    place gprst Intro x=120 y=70")
w("  frame game")

SPENT = level_art.spent_spots(SPEC)
assert all(SIGN_OF.get(f"zoom{z}") == SIGN_OF[f"zoom{n}"] for z, n in SERVES.items() if z in SIGNED and f"zoom{n}" in SIGN_OF), \
    "a clue's object bears its lock's sign"
# The carvings that are no clue bear motifs that are no object's sign, each its own in its room.
MOTIFS = [m for m in level_art.CARVING_ORDER if m not in level_art.ROOM_SIGNS]
CARVED = {z: CARVINGS[level_art.CARVING_ORDER.index(MOTIFS[sorted(c for c in zs if c in PLAIN).index(z) % len(MOTIFS)])]
          for zs in ZOOMS.values() for z in zs if z in PLAIN}


def sign_at(name, box):
    """(x, y, d) of the sign object `name` bears where it lies at `box`: a seal's by its rim, a drop
    target's at its foot, under where its item goes."""
    return level_art.render_sign_at(box, low=level_art.number(name, "zoom") in DROPS, prop=PROP[name])


for room in ROOMS:
    label = room["name"]
    s = level_art.number(label, "main")
    places = ART[label]["places"]
    # The room's render, a hot-spot over each object (its door's clip over a door, none where a
    # gate's copy carries it) and each way on its doorway.
    level_art.render_scene(w, room, ART, [f"zoom{z}" for z in GATES], f"Door{s}")
    if s == 1:
        w("    place mount_trap MountTrap x=0 y=0")
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    for z in zooms:
        if z in PLAIN:
            R.carving(z, label, CARVED[z], MID["panel"])
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    R.copies(zooms, label, GATES)
    # Signs tell a room's like objects apart, a clue's its lock's: over the copies, so that an
    # opened chest still names the lock its code opens.
    R.draw_signs({f"zoom{z}": SIGN_OF[f"zoom{z}"] for z in zooms if f"zoom{z}" in SIGN_OF}, label,
                 {f"zoom{z}" for z in DROPS})
    for z in zooms:
        if z in LYING:
            x, y = R.lying_at(z, label, 0.8)
            w(f"    place puz{z} Item frame={LYING[z]} stop x={x} y={y} sx=0.8 sy=0.8 noinput")
    for z in zooms:
        if f"zoom{z}" in SPENT and z in FULL_WHEN_SPENT:
            cx, cy, k, _ = level_art.render_clip_at(R.box(z, label))
            w(f"    place zoom{z}_spent Spent{z} x={cx} y={cy} sx={k:.3f} sy={k:.3f} noinput")
        elif f"zoom{z}" in SPENT:
            x, y, bw, bh = places[f"zoom{z}"]
            level_art.spent_mark(w, f"zoom{z}", (x, y, 1), (bw, bh))
        elif z in SKIPS:
            # A solved board stays open to a tap, which leads to the panel it opened: its seal, which
            # the level's code shows once it is solved, says it is done (the jump read as a stray).
            x, y, bw, bh = places[f"zoom{z}"]
            level_art.spent_mark(w, f"zoom{z}", (x, y, 1), (bw, bh), name=f"zoom{z}_done", suffix=" hidden")
    # Over what the room draws: shown where the item was let go.
    if KEY_CARVING in zooms:
        kx, ky, kw, kh = places[f"zoom{KEY_CARVING}"]
        w(f"    place zoom{KEY_CARVING}_refused KeyCarving x={round(min(max(kx + kw / 2 - KEY_W / 2, 6), 724 - KEY_W))} "
          f"y={round(max(46, ky - KEY_H - 6))} hidden noinput")
    # Every other object refuses an item let go on it in the room that it does not take, as up
    # close: one flying home alone read as "nothing here". A gate's copy carries its own object.
    level_art.room_refusal_signs(w, SPEC, zooms, places, skip={KEY_CARVING, *GATES}, also=zooms)
# The rooms past the last: the ending over the last hall it leaves.
w("  frame main10")
level_art.render_ending(w, "main11", "main9")
w("  frame main12")

CHALLENGE = {z for z in OFFERS}
# The close-ups that hold nothing (the emptied niches, the carved stones): a tap on the object says
# so, where it met nothing and a player tapped and dragged there in vain, taking them for puzzles.
BARE = {z for z in range(1, 96) if not {z} & (set(PUZ_SYMBOL) | set(SKIPS) | set(LYING) | set(CLUES) | set(GATES))}
for z in range(1, 96):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE[z], sym="Puz{}Nb")
    # The room's other objects a close-up shows bear their signs there as in the room (the pedestal's
    # close-up showed room 4's chests bare), where the whole sign lies on the screen, clear of the
    # strip and the Back button.
    for other, obox in ART[view]["places"].items():
        if other == view or not obox or other not in SIGN_OF or min(obox[2], obox[3]) < 80:
            continue
        sx, sy, d = level_art.render_sign_of(other, obox, PROP, level_art.number(other, "zoom") in DROPS)
        if 0 <= sx and sx + d <= 720 and 50 <= sy and sy + d <= 410:
            level_art.room_sign(w, SIGN_OF[other], sx, sy, d)
    for shown_door in DOOR_SHOWN.get(view, ()):
        w(f"    place {shown_door}_open DoorOpenIn{z} x=0 y=0 noinput hidden")
    x, y, bw, bh = box = R.box(z)
    if z in OWN_HOLES:
        # The ring takes a tap under its clip, which paints nothing there, and answers it
        # (ring<z>_waiting, the level's code): a player's taps on its holes met nothing.
        w(f"    place ring{z} Place x={round(x)} y={round(y)} sx={bw / 100:.2f} sy={bh / 100:.2f} alpha=0")
    if z in BARE:
        # Its object takes a tap, under the Back button, and answers it (bare_waiting, last).
        w(f"    place bare Place x={round(x)} y={round(y)} sx={bw / 100:.2f} sy={bh / 100:.2f} alpha=0")
    level_art.button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=640 y=100")
    if z in CARVED:   # the stone that was looked at, its motif on it
        R.carving(z, view, CARVED[z], MID["panel"])
    if view in SIGN_OF:   # the sign it bears in its room
        sx, sy, d = sign_at(view, box)
        if z in GATES or z in TAPS and R.prop(z) == "panel":
            # On the panel's top edge: its stones and its gate's code hid it on its face.
            sy = max(46, y - d / 2)
        level_art.room_sign(w, SIGN_OF[view], sx, sy, d)
        # Its box, read there: the kit lays the signs and plates it adds (a waiting panel's sign, a
        # board's goal) clear of what is read, and laid a panel's "Not ready" over its moon.
        w(f"    shape ownsign rect x={round(sx, 1)} y={round(sy, 1)} w={d} h={d} alpha=0 noinput")
    if z in LYING:
        k = round(min(2.0, max(1.0, bw / 160)), 2)
        ix, iy = R.lying_at(z, view, k)
        w(f"    place puz{z} Item frame={LYING[z]} stop x={ix} y={iy} sx={k} sy={k}")
    elif z in SKIPS:
        w(f"    place puz{z} Puz{z} x={140 if z == 64 else 200} y=90")
        if z == 64:
            w("    place rule64 Rule64 x=140 y=338 noinput")
        elif z == 61:
            # Board 61 is worked as board 64: a player tried the arrows before any ball.
            w("    place rule61 Rule64 x=165 y=338 noinput")
        elif z == 62:
            # Board 62 lets a picked piece go at a tap on any other: a player's taps read as lost.
            w("    place rule62 Rule62 x=165 y=338 noinput")
        level_art.skip_panel(w, z - 60, BTN)
        if z in CHALLENGE:
            level_art.challenge_offer(w, z)
    elif z in PUZ_SYMBOL:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in LOCKS:
        lx, ly = level_art.render_beside(box, 70, 60)
        w(f"    place lock1 LockButton x={lx} y={ly}")
    if z in TAPS:
        ux, uy = level_art.render_under(box, 200, 16, bottom=414)
        w(f"    place loadMc ProgressOf{PRESSES[z]} x={ux} y={uy}")
    if z in CLUES and z not in PUZ_SYMBOL and z not in SKIPS:
        # Cut on a plate across its stone's face, under the gold ring at its middle (the render's,
        # PANEL_RING metres across from it): over the ring, a player read the code as laid on
        # another thing; what room its lock stands in under it.
        assert R.prop(z) == "panel", z
        cx, cy = R.stage(z, 0.0, MID["panel"] - PANEL_RING - 0.015)
        level_art.view_clue(w, CLUES[z], box=(cx - 200, cy, 400))
        if z in ELSEWHERE and SERVES[z] in LATE_LOCKS:
            w(f"    place lockroom LockLate{ELSEWHERE[z]} x={cx - LATE_W // 2} y={cy + 44} noinput")
        elif z in ELSEWHERE:
            w(f"    place lockroom LockIn{ELSEWHERE[z]} x={cx - ELSEWHERE_W // 2} y={cy + 44} noinput")
        if CLUES[z] in SHARED_CODES:
            # Over the panel, under the play bar: under the code, the room of its lock fills the
            # face's foot.
            w(f"    place sharedcode SharedCode{level_art.room_of(SPEC, f'zoom{SERVES[z]}')} x={round(cx - SHARED_W / 2)} y=48 "
              "noinput")
    if z in GATES:
        # Under a sealed panel, what opens it: solved, the ball slide jumped to this panel by
        # itself, and a player could not tell why. (Its own sign stays the one of the lock its code
        # opens; each gate's board stands in its room.)
        ux, uy = level_art.render_under(box, GATE_W, 30, bottom=414)
        w(f"    place gatewords GateWords x={ux} y={uy} noinput")
    if z == 76:
        # What the dial asks, under the chest: a single dial and six lamps said nothing of it.
        w("    place dialwords DialWords x=190 y=418 noinput")
    if z in OWN_HOLES:
        # Above the ring, clear of its holes and what is set in them.
        w(f"    place ring{z}_waiting OwnHoles x={round(x + bw / 2 - KEY_W / 2)} y={round(max(46, y - KEY_H - 6))} "
          "hidden noinput")
    if z in BARE:
        sym, sw, sh = ("KeyCarving", KEY_W, KEY_H) if z == KEY_CARVING else ("BareWords", BARE_W, BARE_H)
        bx = round(min(max(x + bw / 2 - sw / 2, 6), 724 - sw))
        by = round(min(max(y + bh / 2 - sh / 2, 46), 398 - sh))
        w(f"    place bare_waiting {sym} x={bx} y={by} hidden noinput")
        if z == KEY_CARVING:
            w(f"    place bare_refused {sym} x={bx} y={by} hidden noinput")
INER = {1: ("bracelet", "BraceletView", 300, 130), 2: ("chest2", "Chest2", 250, 130),
        3: ("leaflet3", "Leaflet3", 250, 130), 4: ("scroll4", "Scroll4", 250, 130),
        5: ("iceberg5", "Iceberg5", 250, 130), 6: ("scroll6", "Scroll6", 250, 130),
        7: ("scroll7", "Scroll7", 250, 130)}
for i in range(1, 14):
    w(f"  frame iner{i}")
    level_art.button(w, "closeBtn", 620, 52, 100, 40, "Close", "colour=#FFF4D8 ", BTN)
    if i in INER:
        name, sym, x, y = INER[i]
        w(f"    place {name} {sym} x={x} y={y}{' noinput' if i == 1 else ''}")
    if i == 1 and answer_of(4) in SHARED_CODES:   # the bracelet gives lock 4's code
        w(f"    place sharedcode SharedCode{level_art.room_of(SPEC, 'zoom4')} x={400 - SHARED_W // 2} y=344 noinput")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 14, LAST, flyer="overlaps")

RENDER_UNITS = level_art.RENDER_UNITS
# Wide and low, the sign beside the words: standing high under the door, the plate reached up over
# the door's foot and down over the item-name plate at the stage's foot.
SHUT6_W, SHUT6_H, SHUT6_GAP = 290, 68, 10
SHUT6_RIGHT = 34  # past the door's middle, well clear of the chest at its left
ITEM_NAME_TOP = 442
w(f"symbol ShutDoor6 autoplay=no shape=rect w={SHUT6_W} h={SHUT6_H} radius=8 fill=#2B2116 line=#F0D080 linewidth=2 "
  "alpha=0.94")
level_art.room_sign(w, SIGN_OF["zoom35"], 6, (SHUT6_H - 36) / 2, 36, indent="  ")
w("  place words Door6Words x=48 y=4 noinput")
w(f"symbol Door6Words languages tag=Word autoplay=no shape=rect w={SHUT6_W - 54} h={SHUT6_H - 8} radius=4 "
  "fill=#2B2116")
for s, (clip, to) in DOORS.items():
    if s == 8:
        # main8's opens at a press anywhere on it, the pedestal's coin before it: a player who took
        # the coin found it open later, unseen. It says so as it opens.
        _, dy, _, _ = level_art.opening_door(w, ART, SPEC, f"Door{s}", f"main{s}", clip, to, pressed=True)
        # Shut, it says on its face that a tap opens it, as high as its opening's words: room 3's
        # door, which opens of itself, had taught a player that doors are not tapped.
        cx, cy, k, _ = level_art.render_clip_at(ART[f"main{s}"]["places"][clip])
        tx = min(731 - level_art.TAP_TO_OPEN_W, cx + level_art.RENDER_UNITS * k / 2 - level_art.TAP_TO_OPEN_W / 2)
        w(f"  place tapopen {level_art.TAP_TO_OPEN} x={round((tx - cx) / k, 1)} y={round((dy - cy) / k, 1)} "
          f"sx={1 / k:.3f} sy={1 / k:.3f} noinput span=1..1")
        continue
    # Shut, each takes the tap and answers it with its shut sign: room 3's door, met with nothing
    # at a tap, taught a player that doors open by themselves, and room 8's, which opens at one,
    # stalled them.
    level_art.render_door(w, ART, f"Door{s}", f"main{s}", clip, to, answers=True)
    if s == 6:
        # Shut, room 6's door says it is the way on and bears the sign of the lock that opens it:
        # a player went between rooms 6 and 7 and back, finding nothing new, the way on drawn as
        # a door like any other. On the floor before it, clear of its foot: over its face, the
        # plate hid the door it names.
        _, cy, k, high = level_art.render_clip_at(ART["main6"]["places"][clip])
        x = round(((RENDER_UNITS * k - SHUT6_W) / 2 + SHUT6_RIGHT) / k, 1)
        assert cy + high * k + SHUT6_GAP + SHUT6_H <= ITEM_NAME_TOP - 4, "the plate stands clear of the item name"
        w(f"  place shut6 ShutDoor6 x={x} y={round(high + SHUT6_GAP / k, 1)} sx={1 / k:.3f} sy={1 / k:.3f} noinput "
          "span=1..1")
w()
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in SKIPS})
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
# A close-up that holds nothing refuses an item let go on its object too, as it answers a tap there:
# a player dragged items onto room 5's pictures and met nothing (room 9's key carving says where
# the key goes instead).
level_art.refusal_signs(out, SPEC, 14, locks=True, shut=[(f"main{s}", clip) for s, (clip, _) in DOORS.items() if s != 8],
                        places=[(f"zoom{z}", "bare") for z in sorted(BARE) if z != KEY_CARVING])
# The shut doors of rooms 2, 5 and 9 say at a tap what opens them, in place of the kit's "opens
# later" (room 6's plate names its lock already): told only that, a player waited for them.
# Narrow and high, on the door's own face and clear of every other thing of the room that takes
# a tap or names a way: wide over the door, room 2's stood over the way plate of Room 4 and room
# 5's over the fish picture.
SHUT_W, SHUT_H = 184, 84
# Room 9's wall has no such place beside its door: its sign stays wide, under the door's top.
SHUT_WIDE, SHUT_WIDE_ROOMS = (300, 56), {9}


def room_boxes(frame, skip):
    """(x, y, w, h) of what room `frame` lays out for the player: its hot-spots and its ways, whose
    doorways hold their plates (all but the names in `skip`)."""
    boxes, at = [], None
    for line in out:
        for part in line.split("\n"):
            if re.match(r"^  frame ", part):
                at = part.split()[1]
            if at != frame:
                continue
            b = re.match(r"^\s+button (\S+) x=(\S+) y=(\S+) w=(\S+) h=(\S+)", part)
            pl = re.match(r"^\s+place (\S+) (\S+) x=(\S+) y=(\S+)(?: sx=(\S+) sy=(\S+))?(.*)$", part)
            if b and b.group(1) not in skip:
                boxes.append(tuple(float(v) for v in b.groups()[1:]))
            elif pl and pl.group(1) not in skip and "hidden" not in pl.group(7) and \
                    pl.group(2) == "Place":
                k = float(pl.group(5) or 1), float(pl.group(6) or 1)
                boxes.append((float(pl.group(3)), float(pl.group(4)), 100 * k[0], 100 * k[1]))
    return boxes


def clear_of(box, boxes):
    x, y, bw, bh = box
    return all(x >= ox + ow or x + bw <= ox or y >= oy + oh or y + bh <= oy for ox, oy, ow, oh in boxes)


for s, (clip, _) in DOORS.items():
    if s not in (3, 5, 9):   # SHUT_WORDS's, with the captions
        continue
    at = next(i for i, line in enumerate(out) for part in [line.split("\n")[-1]]
              if re.match(rf"^\s+place {clip}_waiting {level_art.WAITING_SIGNS['shut'][0]} ", part))
    head, part = out[at].rsplit("\n", 1) if "\n" in out[at] else ("", out[at])
    m = re.match(r"^(\s+)place (\S+) \S+ x=(\S+) y=(\S+) (.*)$", part)
    sw, sh = SHUT_WIDE if s in SHUT_WIDE_ROOMS else (SHUT_W, SHUT_H)
    if s in SHUT_WIDE_ROOMS:
        x = round(min(max(float(m.group(3)) - (sw - level_art.WAITING_W) / 2, 6), 724 - sw))
        y = round(min(float(m.group(4)), 398 - sh))
    else:
        dx, dy, dw, dh = ART[f"main{s}"]["places"][clip]
        others = room_boxes(f"main{s}", {clip})
        # Over the door's middle, else the nearest place beside it that covers nothing.
        spots = sorted(((x, y) for x in range(6, 724 - sw + 1, 2) for y in range(46, 398 - sh + 1, 2)),
                       key=lambda p: abs(p[0] + sw / 2 - dx - dw / 2) + abs(p[1] + sh / 2 - dy - dh / 2))
        x, y = next(p for p in spots if clear_of((*p, sw, sh), others))
    part = f"{m.group(1)}place {m.group(2)} DoorShut{s} x={x} y={y} {m.group(5)}"
    out[at] = f"{head}\n{part}" if head else part
    w(f"symbol DoorShut{s} languages tag=Word autoplay=no shape=rect w={sw} h={sh} radius=8 fill=#2B2116 "
      "line=#F0D080 linewidth=2 alpha=0.94")
# Room 6's shut door answers a tap with the kit's "opens later" just above the door, a little
# smaller than elsewhere to fit under the panels over it: over the door's middle it hid the waves
# panel at its left and the way to Room 7 at its right.
SHUT6_SIGN_K = 0.9
at = next(i for i, line in enumerate(out) for part in [line.split("\n")[-1]]
          if re.match(r"^\s+place bgdoor6_waiting ", part))
door_x, door_y, door_w, _ = ART["main6"]["places"]["bgdoor6"]
panel_x, _, panel_w, _ = ART["main6"]["places"]["zoom35"]
sw6, sh6 = level_art.WAITING_W * SHUT6_SIGN_K, level_art.WAITING_H * SHUT6_SIGN_K
x6 = round(max(door_x + door_w / 2 - sw6 / 2, panel_x + panel_w + 4))
y6 = round(door_y - sh6 - 1)
for name, (bx, by, bw, bh) in ART["main6"]["places"].items():
    assert name == "bgdoor6" or bx >= x6 + sw6 or bx + bw <= x6 or by >= y6 + sh6 or by + bh <= y6, \
        f"room 6's shut sign stands clear of {name}"
out[at] = re.sub(r"(place bgdoor6_waiting \S+) x=\S+ y=\S+",
                 rf"\g<1> x={x6} y={y6} sx={SHUT6_SIGN_K} sy={SHUT6_SIGN_K}", out[at])
# A lock still waiting for its clue says where that clue lies.
# The wave chest of room 5 waits for the palm leaf's code: the leaf comes out of the box found
# there, so its sign names the box's room (it had none, and read as a dead lock).
# Room 8's lever panel, its lever in, waits for room 9's clue (its code): its buttons took presses
# and answered nothing.
UNARMED_TEXTS = level_art.sign_waiting_locks(out, SPEC, 14, made_from=INSIDE,
                                             extra={("zoom51", "puz51"): ("clue", level_art.room_of(SPEC, "zoom69"))})
# Every place that takes one item from the bag answers a tap on it, and a drop it refuses, with that
# item and the room it is found in: told only that something from the bag goes there, a player at
# Room 7's key chest, holding no key, could not tell the key lay in another room.
TAKES = {d["target"]: ("takes", level_art.item_room(SPEC, d["items"][0], made_from=INSIDE), d["items"][0])
         for d in SPEC["drops"] if len(d["items"]) == 1}
assert all(room for _, room, _ in TAKES.values()), TAKES
UNARMED_TEXTS.update(level_art.unarmed_signs(w, {f"takes.{t}": v for t, v in TAKES.items()}))
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 14, _target, _target, _wait)
# An opened panel's hollow hides the rendered tiles it opened from.
assert not [line for line in out if line.startswith("  shape opening ") and " alpha=" in line]
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them; the fall message and the stories are
# level 14's own.
import caption_blocks  # noqa: E402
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
CLIMB_WORDS = ["Wait at “Safe here” until both stones have rolled past, then tap ◀ and ▶ in turn: seven steps to the top.",
               "انتظر عند «هنا لا خطر» حتى يمرّ الحجران، ثم انقر ◀ و▶ بالتناوب: سبع خطوات إلى القمة.",
               "Vent ved “Sikkert her”, til begge sten er rullet forbi, og tryk så ◀ og ▶ skiftevis: syv trin til toppen.",
               "Attendez à « Ici, à l'abri » que les deux pierres soient passées, puis touchez ◀ et ▶ tour à tour : sept pas jusqu'en haut.",
               "Warte bei „Hier sicher“, bis beide Steine vorbeigerollt sind, dann tippe ◀ und ▶ abwechselnd: sieben Schritte bis oben.",
               "Περίμενε στο «Εδώ ασφαλής» να περάσουν και οι δύο πέτρες, μετά πάτα ◀ και ▶ εναλλάξ: επτά βήματα ως την κορυφή.",
               "Aspetta a «Qui al sicuro» che passino entrambi i massi, poi tocca ◀ e ▶ a turno: sette passi fino in cima.",
               "「ここは安全」で石が二つ過ぎるのを待ち、◀と▶を交互にタップ：頂上まで七歩。",
               "'여기는 안전'에서 돌 두 개가 지나가길 기다린 뒤 ◀와 ▶를 번갈아 누르세요: 꼭대기까지 일곱 걸음.",
               "Tunggu di “Selamat di sini” sehingga kedua-dua batu berlalu, kemudian ketik ◀ dan ▶ bergilir: tujuh langkah ke puncak.",
               "Czekaj przy „Tu bezpiecznie”, aż oba głazy się przetoczą, potem stukaj ◀ i ▶ na zmianę: siedem kroków na szczyt.",
               "Espere em «Aqui é seguro» até as duas pedras passarem, depois toque ◀ e ▶ alternadamente: sete passos até o topo.",
               "Ждите у «Здесь безопасно», пока оба камня не скатятся, затем жмите ◀ и ▶ по очереди: семь шагов до вершины.",
               "Espera en «Aquí a salvo» a que pasen las dos piedras y luego toca ◀ y ▶ por turnos: siete pasos hasta la cima.",
               "Vänta vid ”Säkert här” tills båda stenarna rullat förbi, tryck sedan ◀ och ▶ växelvis: sju steg till toppen.",
               "İki taş da geçene kadar “Burası güvenli” yerinde bekle, sonra ◀ ve ▶ tuşlarına sırayla bas: zirveye yedi adım.",
               "Chờ ở “Ở đây an toàn” đến khi cả hai hòn đá lăn qua, rồi chạm ◀ và ▶ luân phiên: bảy bước lên đỉnh."]
# The foot of the path, where the stones never come.
FOOT_WORDS = ["Safe here", "هنا لا خطر", "Sikkert her", "Ici, à l'abri", "Hier sicher", "Εδώ ασφαλής", "Qui al sicuro",
              "ここは安全", "여기는 안전", "Selamat di sini", "Tu bezpiecznie", "Aqui é seguro", "Здесь безопасно",
              "Aquí a salvo", "Säkert här", "Burası güvenli", "Ở đây an toàn"]
# Under a code for a lock of another room: the room of its lock.
LOCK_IN = ["Its lock is in {room}.", "قفله في {room}.", "Dens lås er i {room}.", "Sa serrure se trouve ici : {room}.",
           "Sein Schloss ist in {room}.", "Η κλειδαριά του είναι εδώ: {room}.", "La sua serratura è qui: {room}.",
           "その錠は{room}にある。", "그 자물쇠는 {room}에 있어요.", "Mangganya di {room}.", "Jego zamek jest w: {room}.",
           "A fechadura dele está em: {room}.", "Его замок здесь: {room}.", "Su cerradura está en: {room}.",
           "Dess lås finns i {room}.", "Kilidi şurada: {room}.", "Ổ khóa của nó ở {room}."]
# Under the code of room 8's lever panel: its buttons show once the sun ring's slot there takes its
# item.
LOCK_LATE = [
    "Its lock is in {room}: it shows once an item goes into the slot of the sun ring there.",
    "قفله في {room}: يظهر حين يوضع غرض في فتحة حلقة الشمس هناك.",
    "Dens lås er i {room}: den kommer frem, når en ting sættes i solringens åbning der.",
    "Sa serrure se trouve ici : {room}. Elle apparaît quand un objet entre dans la fente de l'anneau du soleil.",
    "Sein Schloss ist in {room}: Es erscheint, wenn ein Gegenstand in den Schlitz des Sonnenrings dort kommt.",
    "Η κλειδαριά του είναι εδώ: {room}. Φαίνεται όταν μπει ένα αντικείμενο στη σχισμή του δακτυλίου του ήλιου.",
    "La sua serratura è qui: {room}. Appare quando un oggetto entra nella fessura dell'anello del sole.",
    "その錠は{room}にある：そこの太陽の輪の差し口に物を入れると現れる。",
    "그 자물쇠는 {room}에 있어요: 그곳 태양 고리의 홈에 물건을 넣으면 나타나요.",
    "Mangganya di {room}: ia muncul apabila sesuatu barang dimasukkan ke dalam celah cincin matahari di sana.",
    "Jego zamek jest w: {room}. Pojawi się, gdy w szczelinę pierścienia słońca trafi przedmiot.",
    "A fechadura dele está em: {room}. Aparece quando um objeto entra na ranhura do anel do sol.",
    "Его замок здесь: {room}. Он появится, когда в прорезь кольца солнца попадёт предмет.",
    "Su cerradura está en: {room}. Aparece cuando un objeto entra en la ranura del anillo del sol.",
    "Dess lås finns i {room}: det syns när en sak sätts i solringens springa där.",
    "Kilidi şurada: {room}. Oradaki güneş halkasının yuvasına bir eşya girince görünür.",
    "Ổ khóa của nó ở {room}: nó hiện ra khi một vật được đặt vào khe của vòng mặt trời ở đó."]
# Under a sealed panel: what opens it.
GATE_WORDS = ["Solving a board of this room opens it.", "حلّ لوحة في هذه الغرفة يفتحه.",
              "Løs et bræt i dette rum for at åbne det.", "Résoudre un plateau de cette salle l'ouvre.",
              "Ein gelöstes Brett in diesem Raum öffnet es.", "Η λύση ενός ταμπλό αυτού του χώρου το ανοίγει.",
              "Risolvere un tabellone di questa sala lo apre.", "この部屋の盤を解くと開く。",
              "이 방의 판을 풀면 열려요.", "Selesaikan papan di bilik ini untuk membukanya.",
              "Rozwiązanie planszy w tej sali ją otwiera.", "Resolver um tabuleiro desta sala o abre.",
              "Решите поле в этом зале, и оно откроется.", "Resolver un tablero de esta sala lo abre.",
              "Att lösa ett bräde i det här rummet öppnar det.", "Bu odadaki bir tahtayı çözmek onu açar.",
              "Giải một bảng trong phòng này sẽ mở nó."]
# Room 9's dial chest: how it is worked.
DIAL_WORDS = ["Tap the dial to turn it, then ✓ at each number, in the order its scroll shows.",
              "انقر القرص لتديره، ثم ✓ عند كل رقم، بالترتيب الذي يظهره لفافته.",
              "Tryk på skiven for at dreje den, og så ✓ ved hvert tal i den rækkefølge, rullen viser.",
              "Touchez le cadran pour le tourner, puis ✓ à chaque nombre, dans l'ordre de son parchemin.",
              "Tippe die Scheibe an, um sie zu drehen, dann ✓ bei jeder Zahl in der Reihenfolge ihrer Rolle.",
              "Πάτα τον δίσκο για να τον γυρίσεις και μετά ✓ σε κάθε αριθμό, με τη σειρά του ειλητάριου.",
              "Tocca il disco per girarlo, poi ✓ a ogni numero, nell'ordine del suo rotolo.",
              "ダイヤルをタップして回し、巻物の順に各数字で ✓ を押そう。",
              "다이얼을 눌러 돌리고, 두루마리의 순서대로 각 숫자에서 ✓를 누르세요.",
              "Ketik dail untuk memutarnya, kemudian ✓ pada setiap nombor, mengikut susunan skrolnya.",
              "Stuknij tarczę, by ją obrócić, potem ✓ przy każdej liczbie, w kolejności ze zwoju.",
              "Toque no disco para girá-lo e depois ✓ em cada número, na ordem do seu pergaminho.",
              "Нажимайте диск, чтобы повернуть его, затем ✓ на каждом числе в порядке свитка.",
              "Toca el disco para girarlo y luego ✓ en cada número, en el orden de su pergamino.",
              "Tryck på skivan för att vrida den, sedan ✓ vid varje tal i den ordning rullen visar.",
              "Kadranı çevirmek için dokun, sonra parşömenin sırasıyla her sayıda ✓ bas.",
              "Chạm đĩa xoay để xoay, rồi ✓ ở mỗi số, theo thứ tự cuộn giấy của nó."]
# The top of the path, climbed.
TOP_WORDS = [t.format(room=r.format(level_art.room_of(SPEC, "main3"))) for t, r in zip([
    "At the top: the path is climbed. On to {room}.", "في القمة: صعدت الطريق. إلى {room}.",
    "På toppen: stien er besteget. Videre til {room}.", "En haut : le sentier est gravi. Direction : {room}.",
    "Oben: Der Pfad ist erklommen. Weiter zu {room}.", "Στην κορυφή: ανέβηκες το μονοπάτι. Συνέχεια: {room}.",
    "In cima: il sentiero è superato. Avanti: {room}.", "頂上に着いた：道を登りきった。次は{room}へ。",
    "정상에 도착: 길을 다 올랐어요. 다음: {room}.", "Di puncak: laluan telah didaki. Terus ke {room}.",
    "Na szczycie: ścieżka pokonana. Dalej: {room}.", "No topo: a trilha foi vencida. Siga para: {room}.",
    "Наверху: тропа пройдена. Дальше: {room}.", "En la cima: el sendero está superado. Sigue a: {room}.",
    "På toppen: stigen är bestigen. Vidare till {room}.", "Zirvede: yolu tırmandın. Sıradaki: {room}.",
    "Đã lên đỉnh: con đường đã vượt qua. Tiếp đến {room}."], caption_blocks.ROOM)]
# Room 6's shut door, the way on: the sign above is the lock's that opens it.
DOOR6_WORDS = ["The way on: Room 8. The lock with this sign opens it.",
               "الطريق إلى الغرفة 8: يفتحه القفل الذي يحمل هذه العلامة.",
               "Vejen videre, til Rum 8: låsen med dette tegn åbner den.",
               "La suite, vers la Salle 8 : la serrure à ce signe l'ouvre.",
               "Der Weg weiter, zu Raum 8: Das Schloss mit diesem Zeichen öffnet ihn.",
               "Ο δρόμος για τον Χώρο 8: τον ανοίγει η κλειδαριά με αυτό το σημάδι.",
               "La via per la Sala 8: la apre la serratura con questo segno.",
               "部屋 8 へ進む道：この印の錠で開く。",
               "방 8로 가는 길: 이 표시의 자물쇠가 엽니다.",
               "Jalan ke Bilik 8: mangga bertanda ini membukanya.",
               "Droga do Sali 8: otwiera ją zamek z tym znakiem.",
               "O caminho para a Sala 8: a fechadura com este sinal o abre.",
               "Путь в Зал 8: его открывает замок с этим знаком.",
               "El paso a la Sala 8: lo abre la cerradura con este signo.",
               "Vägen vidare till Rum 8: låset med det här tecknet öppnar den.",
               "Oda 8'e giden yol: bu işaretli kilit onu açar.",
               "Lối sang Phòng 8: ổ khóa có dấu này sẽ mở nó."]
# Boards 61 and 64's rule: which ball the arrows move, and where the goal is shown: each goal place
# framed in its ball's colour on the board (the track, with only the plate beside it to match, was
# left unsolved).
RULE64 = ['Tap a ball, then an arrow: the arrows move the ball you tapped last. Goal: each ball to a place framed in its colour.',
          'انقر كرة ثم سهمًا: الأسهم تحرّك آخر كرة نقرتها. الهدف: كل كرة إلى مكان مؤطَّر بلونها.',
          'Tryk på en kugle og så en pil: pilene flytter den kugle, du trykkede på sidst. Mål: hver kugle til et felt med en ramme i dens farve.',
          'Touchez une bille, puis une flèche : les flèches déplacent la dernière bille touchée. But : chaque bille sur une case encadrée de sa couleur.',
          'Tippe eine Kugel an, dann einen Pfeil: Die Pfeile bewegen die zuletzt angetippte Kugel. Ziel: jede Kugel auf ein Feld mit einem Rahmen in ihrer Farbe.',
          'Πάτα μια μπάλα και μετά ένα βέλος: τα βέλη μετακινούν την μπάλα που πάτησες τελευταία. Στόχος: κάθε μπάλα σε θέση με πλαίσιο στο χρώμα της.',
          "Tocca una pallina, poi una freccia: le frecce muovono l'ultima pallina toccata. Obiettivo: ogni pallina su una casella incorniciata del suo colore.",
          '玉をタップしてから矢印を：矢印は最後にタップした玉を動かす。 目標：各玉を同じ色の枠の場所へ。',
          '구슬을 누른 뒤 화살표를 누르세요. 화살표는 마지막으로 누른 구슬을 움직입니다. 목표: 각 구슬을 같은 색 테두리 칸으로.',
          'Ketik sebiji bola, kemudian anak panah: anak panah menggerakkan bola yang terakhir diketik. Matlamat: setiap bola ke tempat berbingkai warnanya.',
          'Stuknij kulkę, potem strzałkę: strzałki przesuwają ostatnio stukniętą kulkę. Cel: każda kulka na pole w ramce jej koloru.',
          'Toque numa bola e depois numa seta: as setas movem a última bola tocada. Objetivo: cada bola num lugar com moldura da sua cor.',
          'Нажмите шар, затем стрелку: стрелки двигают шар, нажатый последним. Цель: каждый шар — на место в рамке его цвета.',
          'Toca una bola y luego una flecha: las flechas mueven la última bola tocada. Meta: cada bola a una casilla con un marco de su color.',
          'Tryck på en kula och sedan en pil: pilarna flyttar kulan du tryckte på sist. Mål: varje kula till en plats med ram i dess färg.',
          'Bir topa, sonra bir oka dokun: oklar en son dokunduğun topu hareket ettirir. Hedef: her top, kendi renginde çerçeveli bir yere.',
          'Chạm một viên bi rồi một mũi tên: mũi tên di chuyển viên bi bạn chạm sau cùng. Mục tiêu: mỗi viên bi đến ô có viền cùng màu.']
# What opens the shut doors of rooms 2 (main3), 5 and 9, said at a tap on them.
SHUT_WORDS = {
    3: ["Shut: five stones in this room's ring of holes open it.", "مغلق: خمسة أحجار في حلقة الثقوب بهذه الغرفة تفتحه.",
        "Lukket: fem sten i rummets ring af huller åbner den.", "Fermée : cinq pierres dans l'anneau à trous de cette salle l'ouvrent.",
        "Zu: Fünf Steine im Lochring dieses Raums öffnen sie.", "Κλειστή: πέντε πέτρες στον δακτύλιο με τις τρύπες αυτού του χώρου την ανοίγουν.",
        "Chiusa: cinque pietre nell'anello di fori di questa sala la aprono.", "閉じている：この部屋の穴の輪に石を五つ入れると開く。",
        "닫혀 있어요: 이 방의 구멍 난 고리에 돌 다섯 개를 넣으면 열려요.", "Tertutup: lima batu dalam cincin berlubang bilik ini membukanya.",
        "Zamknięte: otworzy je pięć kamieni w pierścieniu z otworami w tej sali.", "Fechada: cinco pedras no anel de furos desta sala a abrem.",
        "Закрыто: её откроют пять камней в кольце с отверстиями в этом зале.", "Cerrada: cinco piedras en el anillo de agujeros de esta sala la abren.",
        "Stängd: fem stenar i rummets ring av hål öppnar den.", "Kapalı: bu odadaki delikli halkaya beş taş onu açar.",
        "Đóng: năm hòn đá trong vòng lỗ của phòng này sẽ mở nó."],
    5: ["Shut: it opens once both two-hole wheels here are full.", "مغلق: ينفتح حين تمتلئ العجلتان ذواتا الثقبين هنا.",
        "Lukket: den åbner, når begge hjul med to huller her er fyldt.", "Fermée : elle s'ouvre quand les deux roues à deux trous d'ici sont pleines.",
        "Zu: Sie öffnet sich, wenn beide Räder mit zwei Löchern hier voll sind.", "Κλειστή: ανοίγει όταν γεμίσουν και οι δύο τροχοί με δύο τρύπες εδώ.",
        "Chiusa: si apre quando entrambe le ruote a due fori qui sono piene.", "閉じている：ここにある二つ穴の輪が両方埋まると開く。",
        "닫혀 있어요: 여기 있는 구멍 두 개짜리 바퀴 둘이 다 차면 열려요.", "Tertutup: ia terbuka apabila kedua-dua roda dua lubang di sini penuh.",
        "Zamknięte: otworzą się, gdy oba koła z dwoma otworami tutaj będą pełne.", "Fechada: abre quando as duas rodas de dois furos daqui estiverem cheias.",
        "Закрыто: откроется, когда оба колеса с двумя отверстиями здесь заполнятся.", "Cerrada: se abre cuando las dos ruedas de dos agujeros de aquí estén llenas.",
        "Stängd: den öppnas när båda hjulen med två hål här är fulla.", "Kapalı: buradaki iki delikli iki çark da dolunca açılır.",
        "Đóng: nó mở khi cả hai bánh xe hai lỗ ở đây đều đầy."],
    9: ["Shut: a key in the small panel with the eye sign opens it.", "مغلق: مفتاح في اللوحة الصغيرة ذات علامة العين يفتحه.",
        "Lukket: en nøgle i det lille panel med øjetegnet åbner den.", "Fermée : une clé dans le petit panneau au signe de l'œil l'ouvre.",
        "Zu: Ein Schlüssel in der kleinen Tafel mit dem Augenzeichen öffnet sie.", "Κλειστή: ένα κλειδί στο μικρό πάνελ με το σημάδι του ματιού την ανοίγει.",
        "Chiusa: una chiave nel piccolo pannello col segno dell'occhio la apre.", "閉じている：目の印の小さな板に鍵を入れると開く。",
        "닫혀 있어요: 눈 표시가 있는 작은 판에 열쇠를 넣으면 열려요.", "Tertutup: kunci dalam panel kecil bertanda mata membukanya.",
        "Zamknięte: otworzy je klucz w małym panelu ze znakiem oka.", "Fechada: uma chave no painel pequeno com o sinal do olho a abre.",
        "Закрыто: её откроет ключ в маленькой панели со знаком глаза.", "Cerrada: una llave en el panel pequeño con el signo del ojo la abre.",
        "Stängd: en nyckel i den lilla panelen med ögontecknet öppnar den.", "Kapalı: göz işaretli küçük panoya konan anahtar onu açar.",
        "Đóng: chìa khóa đặt vào tấm nhỏ có dấu con mắt sẽ mở nó."]}
# What a close-up that holds nothing says at a tap on its object.
BARE_WORDS = caption_blocks.NOTHING_HERE
# The key carving of room 9 (zoom84) is no place of the key: a player dragged the key there. At a
# tap up close and at a drop there or on it in its room, it says where the key goes.
KEY_CARVING_WORDS = [
    "Only a carving: the key goes in the small panel with the eye sign, up and to the left of it.",
    "مجرد نقش: المفتاح يوضع في اللوحة الصغيرة ذات علامة العين، فوقه إلى اليسار.",
    "Kun en udskæring: nøglen skal i det lille panel med øjetegnet, oppe til venstre for den.",
    "Une simple gravure : la clé va dans le petit panneau au signe de l'œil, en haut à sa gauche.",
    "Nur eine Schnitzerei: Der Schlüssel gehört in die kleine Tafel mit dem Augenzeichen, oben links davon.",
    "Μόνο ένα σκάλισμα: το κλειδί μπαίνει στο μικρό πάνελ με το σημάδι του ματιού, πάνω αριστερά του.",
    "Solo un intaglio: la chiave va nel piccolo pannello col segno dell'occhio, in alto a sinistra.",
    "ただの彫刻：鍵はその左上の、目の印の小さな板に入れる。",
    "그냥 조각이에요: 열쇠는 그 왼쪽 위, 눈 표시가 있는 작은 판에 넣어요.",
    "Hanya ukiran: kunci dimasukkan ke dalam panel kecil bertanda mata, di atas sebelah kirinya.",
    "To tylko rzeźba: klucz wkłada się do małego panelu ze znakiem oka, nad nią po lewej.",
    "É só um entalhe: a chave vai no painel pequeno com o sinal do olho, acima dele à esquerda.",
    "Это лишь резьба: ключ вставляется в маленькую панель со знаком глаза, выше и левее.",
    "Solo es un grabado: la llave va en el panel pequeño con el signo del ojo, arriba a su izquierda.",
    "Bara en ristning: nyckeln ska i den lilla panelen med ögontecknet, uppe till vänster om den.",
    "Yalnızca bir oyma: anahtar onun sol üstündeki göz işaretli küçük panoya konur.",
    "Chỉ là hình chạm khắc: chìa khóa đặt vào tấm nhỏ có dấu con mắt, phía trên bên trái nó."]
# Room 4's ring: each diamond goes into its own hole.
OWN_HOLES_WORDS = [
    "Each diamond has a hole of its own: let go anywhere on the ring, it goes into that hole.",
    "لكل ماسة ثقبها الخاص: أينما أفلتّها على الحلقة، تذهب إلى ثقبها.",
    "Hver diamant har sit eget hul: slippes den hvor som helst på ringen, går den i sit hul.",
    "Chaque diamant a son propre trou : lâché n'importe où sur l'anneau, il va dans le sien.",
    "Jeder Diamant hat sein eigenes Loch: Irgendwo auf dem Ring losgelassen, geht er in seines.",
    "Κάθε διαμάντι έχει τη δική του τρύπα: όπου κι αν το αφήσεις στον δακτύλιο, πάει στη δική του.",
    "Ogni diamante ha il suo foro: lasciato ovunque sull'anello, va nel proprio.",
    "ダイヤにはそれぞれ自分の穴がある：輪のどこに置いても、その穴に入る。",
    "다이아몬드마다 제 구멍이 있어요: 고리 어디에 놓아도 제 구멍으로 들어가요.",
    "Setiap berlian ada lubangnya sendiri: dilepaskan di mana-mana pada cincin, ia masuk ke lubangnya.",
    "Każdy diament ma własny otwór: upuszczony gdziekolwiek na pierścieniu, trafia do swojego.",
    "Cada diamante tem o seu próprio furo: solto em qualquer ponto do anel, vai para o seu.",
    "У каждого алмаза своё отверстие: где бы его ни отпустить на кольце, он встанет в своё.",
    "Cada diamante tiene su propio agujero: suelto en cualquier parte del anillo, va al suyo.",
    "Varje diamant har sitt eget hål: släpps den var som helst på ringen, hamnar den i sitt.",
    "Her elmasın kendi deliği var: halkanın neresine bırakırsan bırak, kendi deliğine gider.",
    "Mỗi viên kim cương có lỗ riêng: thả ở đâu trên vòng, nó cũng vào lỗ của nó."]
# Under a code two locks share: which of them it is for.
SHARED_CODE_WORDS = [
    "Two locks share these digits: this is the code of the lock with this sign in {room}.",
    "قفلان يشتركان في هذه الأرقام: هذا رمز القفل الذي يحمل هذه العلامة في {room}.",
    "To låse deler disse cifre: dette er koden til låsen med dette tegn i {room}.",
    "Deux serrures partagent ces chiffres : voici le code de la serrure à ce signe, lieu : {room}.",
    "Zwei Schlösser teilen diese Ziffern: Dies ist der Code des Schlosses mit diesem Zeichen in {room}.",
    "Δύο κλειδαριές μοιράζονται αυτά τα ψηφία: αυτός είναι ο κωδικός της κλειδαριάς με αυτό το σημάδι, εδώ: {room}.",
    "Due serrature condividono queste cifre: questo è il codice della serratura con questo segno, qui: {room}.",
    "二つの錠がこの数字を共有している：これは{room}にあるこの印の錠の番号だ。",
    "두 자물쇠가 이 숫자를 함께 써요: 이것은 {room}에 있는, 이 표시가 있는 자물쇠의 번호예요.",
    "Dua mangga berkongsi digit ini: ini kod mangga yang bertanda ini di {room}.",
    "Dwa zamki mają te same cyfry: to kod zamka z tym znakiem, miejsce: {room}.",
    "Duas fechaduras partilham estes dígitos: este é o código da fechadura com este sinal, em: {room}.",
    "У двух замков одни и те же цифры: это код замка с этим знаком, место: {room}.",
    "Dos cerraduras comparten estas cifras: este es el código de la cerradura con este signo, en: {room}.",
    "Två lås delar dessa siffror: det här är koden till låset med det här tecknet i {room}.",
    "İki kilit bu rakamları paylaşıyor: bu, şuradaki işaretli kilidin kodu: {room}.",
    "Hai ổ khóa dùng chung các chữ số này: đây là mã của ổ khóa có dấu này ở {room}."]
# Board 62's rule: a piece moves to a free place beside it; any other tap lets it go.
RULE62 = ["Tap a piece, then a free place beside it: any other tap lets the piece go.",
          "انقر قطعة ثم مكانًا فارغًا بجانبها: أي نقرة أخرى تُفلت القطعة.",
          "Tryk på en brik og så et frit felt ved siden af: ethvert andet tryk slipper brikken.",
          "Touchez une pièce, puis une case libre à côté : toute autre touche la relâche.",
          "Tippe ein Stück an, dann ein freies Feld daneben: Jedes andere Tippen lässt es los.",
          "Πάτα ένα κομμάτι και μετά μια ελεύθερη θέση δίπλα του: κάθε άλλο πάτημα το αφήνει.",
          "Tocca un pezzo, poi un posto libero accanto: ogni altro tocco lo lascia.",
          "駒をタップし、隣の空きマスをタップ：ほかをタップすると駒は離れる。",
          "조각을 누른 뒤 옆의 빈칸을 누르세요. 다른 곳을 누르면 조각이 풀립니다.",
          "Ketik sekeping, kemudian ruang kosong di sebelahnya: ketikan lain melepaskan kepingan itu.",
          "Stuknij element, potem wolne pole obok: każde inne stuknięcie go puszcza.",
          "Toque numa peça e depois num lugar livre ao lado: outro toque solta a peça.",
          "Нажмите фишку, затем свободное место рядом: любое другое нажатие её отпускает.",
          "Toca una pieza y luego un hueco libre a su lado: cualquier otro toque la suelta.",
          "Tryck på en bit och sedan en fri plats bredvid: varje annat tryck släpper biten.",
          "Bir taşa, sonra yanındaki boş yere dokun: başka her dokunuş taşı bırakır.",
          "Chạm một quân rồi chạm ô trống bên cạnh: chạm chỗ khác sẽ bỏ chọn quân."]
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
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level14.title": named_title(14, NAME), "FallPanel.drowntxt": FELL, "ClimbWords": CLIMB_WORDS, "FootWords": FOOT_WORDS, "Door6Words": DOOR6_WORDS, "Rule64": RULE64, "Rule62": RULE62, "BareWords": BARE_WORDS, "KeyCarving": KEY_CARVING_WORDS, "OwnHoles": OWN_HOLES_WORDS, **{f"SharedCode{r}": [t.format(room=n.format(r)) for t, n in zip(SHARED_CODE_WORDS, caption_blocks.ROOM)] for r in SHARED_ROOMS}, **{f"DoorShut{d}": t for d, t in SHUT_WORDS.items()},
                                    "DoorOpens9": caption_blocks.door_opens(9), "TopWords": TOP_WORDS, "DialWords": DIAL_WORDS, "GateWords": GATE_WORDS,
                                    **{f"LockIn{r}": [t.format(room=n.format(r)) for t, n in zip(LOCK_IN, caption_blocks.ROOM)]
                                       for r in LOCK_IN_ROOMS},
                                    **{f"LockLate{r}": [t.format(room=n.format(r)) for t, n in zip(LOCK_LATE, caption_blocks.ROOM)]
                                       for r in sorted({ELSEWHERE[z] for z in ELSEWHERE if SERVES[z] in LATE_LOCKS})}, "Intro.dia1": INTRO_LINE, "Ending.dia2": ENDING_LINE, **UNARMED_TEXTS})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(14)) + "\n")
