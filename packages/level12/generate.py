#!/usr/bin/env python3
"""Level 12's art: the sunken temple."""
import math
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
import caption_blocks  # noqa: E402
from render import plan  # noqa: E402

# The tables the level's description holds come from it (velloran-levelspec 12); the rest is the
# art's own: what each close-up shows and says, where things stand.
SPEC, CAP, SCENE_OF = level_art.opening(12)
NITEMS = len(CAP) - 1
ICON = {"diamond": "StIconGem", "stick": "StIconStick", "iron": "StIconIron", "hammer": "StIconHammer",
        "scroll": "StIconScroll", "wheel stick": "StIconCrank", "clue plate": "StIconTablet", "axe": "StIconAxe",
        "sninkshot": "StIconSling", "key": "StIconKey", "paper": "StIconPaper", "brush": "StIconBrush",
        "stone": "StIconPebble", "horn": "StIconHorn", "symbol": "StIconSymbol", "coin": "StIconCoin",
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
# What each close-up shows; its hot-spot on the scene is that object, rendered.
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
PLATE_LOCK = {3: 17, 5: 19, 6: 20, 8: 33, 11: 55}
PLATES = {k: SPEC.answer_of(f"puz{n}") for k, n in PLATE_LOCK.items()}


def in_runs(code):
    """A code ("4 4 3 3 3 ...") written as its runs of one sign ("44  333 ..."), a long code's
    presses counted at a glance; a code of no repeats stays spaced sign by sign."""
    signs = code.split()
    runs = [[signs[0]]]
    for c in signs[1:]:
        (runs[-1].append(c) if c == runs[-1][-1] else runs.append([c]))
    return "  ".join("".join(r) for r in runs) if len(runs) < len(signs) else " ".join(signs)
# The two notes that wake room 3's and room 4's boards say which board and what its goal is: "The
# columns turn" and "Four rings, four colours" told the first player nothing to do.
COLUMNS_NOTE = "On this room's blue panel, turn the columns until each is one colour."
RINGS_NOTE = "On this room's blue panel, turn the four rings until each corner is one colour."
# Room 5's note names its board too: "Two holes" alone made sense only once that board was seen.
HOLES_NOTE = "On this room's blue panel, the board with two empty holes: move its tokens to match its goal."
OPEN_CLUES = {"clue1": (2, SPEC.answer_of("puz15")), "clue4": (4, SPEC.answer_of("puz18")), "objs": (7, COLUMNS_NOTE),
              "coin2": (9, RINGS_NOTE), "coin3": (10, HOLES_NOTE)}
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
# No octagon: on a tile's small badge the pink and green octagons read as circles, where the
# hollows they fit showed octagons.
MARKS = level_art.own_marks(FIRSTS, apart=True, angular_apart=True)
MARKS.update({f: MARKS[next(g for g in FIRSTS if PLACE_OF[g] == PLACE_OF[f])] for f in MARKED})
# The items that open a view of their own at a press (the scrolls, the tablets, the stick) bear a
# round "i" at their icon's top corner wherever an item is drawn: the first player never opened
# the stick, which shows the iron it takes, and carried both to the end.
LOOKED_AT = {e["item"] for e in SPEC["examine"]}
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS,
                      marks=level_art.looked_at_marks(MARKS, LOOKED_AT))
SOCKETS_MARK = {n: MARKS.get(t["items"][0]) for n, t in SPEC.sockets().items() if t["items"] and n in SOCKETS}
digits = partial(level_art.digits, w)


level_art.package_notes(w, """\
Level 12 package: the sunken temple. Nine scenes, 63 close-ups, eleven item views, the
sling-shot trap of main3, the beach trap of main6 and the story on main9, in its rendered rooms.
The beach hero stands on s1..s8 (frames 1, 5, 11, 23, 28, 40, 44, 57) and jumps from p1..p7; the
fish checks' windows (19-21, 36-38, 52-55) lie in jumps 3, 5 and 7, where each fish leaps up on
frames 2 to 5 of its own clip and lies under the water otherwise.
Written by generate.py beside this file; edit that and re-run it.""")
level_art.package_uses(w, 12, "StDoorway StPillar StTorch StChest StDoor StNiche StPedestal StPanel StIconCoin "
                              "StIconScroll StIconSymbol StIconGem StIconWheel StIconKey StIconStick "
                              "StIconBrush StIconIron StIconHammer StIconCrank StIconTablet StIconAxe StIconSling "
                              "StIconPaper StIconHorn",
                              ["bgloop tone=174 ms=2000 volume=0.3", "voice12 tone=210 ms=4000 volume=0.5"])
PANEL, BTN = level_art.PANEL, level_art.BUTTON_FACE
# Room 3's two loose stones go into nothing: a plain stone, without the shared icon's red triangle,
# which is room 5's socket's sign (the first player carried them there, looking for its tile).
w("symbol StIconPebble autoplay=no shape=poly points=6,30;4,16;14,6;30,6;36,18;32,32;18,36 fill=#A0947F "
  "shade=#5A5044 line=#2E2820 linewidth=2")
w("  shape _ ellipse x=12 y=14 w=10 h=6 fill=#C8BCA8 alpha=0.6 noinput")
# Nothing the bag holds that goes nowhere bears a mark of a place it could be taken for.
assert not ({24, 25} & set(MARKS)) and ICON[CAP[24]] == ICON[CAP[25]] == "StIconPebble"
SEA = "fill=#3C64B4 shade=#24407A line=#7FD8F0 linewidth=2"
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, marks=MARKS)
level_art.play_head(w, item_frames, HINT_PICS, BTN,
                    "symbol Message languages autoplay=no shape=rect w=300 h=44 radius=6 fill=#2B2116 alpha=0.8",
                    small_buttons=False)
# Three boards sleep until a scroll is opened in its item's view: the column board until item 26,
# which the level's code lays in room 3 once its trap is passed, the ring boards until items 28 and
# 34. Each sign names the room its scroll is found in, and says to find it: the level's locks hand
# their clue items out one after another, so a sign met early names an item not yet found.
WAITS = {z: level_art.find_wait(wait) for z, wait in (
    ("zoom63", level_art.item_wait(SPEC, 26, room=3)), ("zoom64", level_art.item_wait(SPEC, 28)),
    ("zoom65", level_art.item_wait(SPEC, 34)))}
# A place of a room that takes an item from the bag answers a tap on it with the item and the room
# it is found in: room 4's horn seal and the rooms' doors opened no close-up, and the first player
# learnt only by trying that a drag went there. {target: its wait}; the horns are drawn alike.
PLACE_WAITS = {d["target"]: ("takes", level_art.item_room(SPEC, d["items"][0]), d["items"][0])
               for d in SPEC["drops"] if d["view"].startswith("main")}
PLACE_WAITS.update({t["target"]: ("takes", level_art.item_room(SPEC, t["items"][0]), t["items"][0])
                    for t in SPEC["sockets"] if t["view"].startswith("main")
                    and len({level_art.item_room(SPEC, i) for i in t["items"]}) == 1})
assert set(PLACE_WAITS) == {"door1", "sling_trap.door2", "sling_trap.hit", "door4", "horn"}, PLACE_WAITS
assert all(v[1] for v in PLACE_WAITS.values()), PLACE_WAITS
# Room 8's door takes a wheel found in room 7 and one found in room 8, either into its first free
# hole: an item it refuses is answered with the wheel and both rooms (the plate over the door names
# those still to come; its holes keep no record of which wheel went in), or, while the bag holds a
# wheel, to drag it there. Room 7's gold disc, which goes into room 8's sun ball, looks like them,
# and the door refused it with a bare sign.
DOOR7 = next(t for t in SPEC["sockets"] if t["target"] == "door7")
assert len({ICON[CAP[i]] for i in DOOR7["items"]}) == 1 and not any(h["items"] for h in DOOR7["sockets"])
DOOR7_WAIT = ("takes", tuple(sorted({level_art.item_room(SPEC, i) for i in DOOR7["items"]})), DOOR7["items"][0])
UNARMED_TEXTS = level_art.unarmed_signs(w, {**WAITS, **{f"at.{k}": v for k, v in PLACE_WAITS.items()},
                                            "door7": DOOR7_WAIT})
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
PIPS = level_art.panel_pips(w, SPEC)
level_art.time_panel(w)
# Both challenge close-ups call their offer's caption achive1 (zoom66 timed, zoom61 moves).
OFFERS = SPEC.offers()
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own=OFFERS)
for sym, icon in (("GemSocket", "StIconGem"), ("SymbolSocket", "StIconSymbol"), ("HornSocket", "StIconHorn"),
                  ("WheelSocket", "StIconWheel")):
    w(f"symbol {sym} autoplay=no")
    w(f"  place _ {icon} x=0 y=0 noinput")

# A skippable board in small: the way into it from its gate.
w(f"symbol MiniBoard autoplay=no shape=rect w=100 h=80 {PANEL}")
for i in range(6):
    w(f"  shape _ ellipse x={14 + 26 * (i % 3)} y={16 + 26 * (i // 3)} w=20 h=20 fill={['#D8AE48', '#B23A3A', '#3C64B4', '#2E9C74', '#7FD8F0', '#E9DCB5'][i]} "
      "noinput")
# The plain views' hot-spots: carved stones set into the wall's blocks, each with a motif of its
# own in its room.
CARVINGS = [f"Carving{i + 1}" for i in range(len(level_art.CARVING_ORDER))]
level_art.room_carvings(w, CARVINGS)
w()


# ---- The rooms are rendered (packages/level12/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels on a
# chest's front, shells on a panel, symbols and gems in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 12, SPEC)
SIZES = plan.SIZES
MID = level_art.render_middles(SIZES)
# Where things stand on the props (level_art.render_heights): a chest's wheels across its front;
# a niche's sill, where what lies in it (a heap of sand, what a gate hands out) stands.
HEIGHTS = level_art.render_heights()
CHEST_WHEELS, SILL = HEIGHTS["wheels"], HEIGHTS["sill"]
scene_of = R.room

# Signs tell a room's like objects apart, and a clue bears the sign of the lock it opens: its stone
# carries that sign where the room's other carvings bear motifs no object of the level bears, and
# an opened clip shows its code beside it. A carving of its own motif beside a chest of the same
# sign sent the first player to the wrong stone. The signs a room's clues bring from locks of other
# rooms are kept off its own objects.
PLAIN = {z for z in WHAT if WHAT[z] in ("Carving", "Mural", "Old net") and z not in DROPS and z not in LOOSE}
THROUGH_GATE = set(range(61, 67))
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in OPENED.items()})
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
         for room in ROOMS}
MACHINES = set(LOCKS) | set(TAPS)
SIGNED = {z for zs in ZOOMS.values() for z in zs if z not in PLAIN | THROUGH_GATE}
# The clues whose own object is no lock (room 4's slab that shows the moon chest's code once its
# paper is in, room 7's shell box that shows room 8's star chest's) bear their lock's sign too: with
# a running sign of their own, the slab bore a leaf over the moon chest's code and the box a wave
# over the star chest's. A lock that shows another's code once open keeps its own sign.
BEARING = (SIGNED & set(SERVES)) - MACHINES
SIGN_OF, AVOID, CLUE_SIGN = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=BEARING)
level_art.clue_signs_checked(SIGN_OF, SERVES, MACHINES, IN_ROOM, BEARING)
# The carvings that are no clue bear motifs that are no object's sign, each its own in its room.
MOTIFS = [m for m in level_art.CARVING_ORDER if m not in level_art.ROOM_SIGNS]
CARVED = {}   # the carving each plain view's stone bears
for label, zs in ZOOMS.items():
    plain = [z for z in zs if z in PLAIN and z not in CLUE_SIGN]
    CARVED.update({z: f"Carving{level_art.CARVING_ORDER.index(MOTIFS[i % len(MOTIFS)]) + 1}"
                   for i, z in enumerate(plain)})
    CARVED.update({z: f"SignedCarving_{CLUE_SIGN[z]}" for z in zs if z in PLAIN and z in CLUE_SIGN})
# A lock alone of its kind in its room bears no sign to tell it apart, so its plate stood blank
# while its clue's stone bore a motif (room 5's chest and its peaks): such a lock bears its clue
# stone's motif as the other locks bear their signs, so the two are seen to go together.
LONE_LOCK = {f"zoom{n}": level_art.CARVING_ORDER[int(CARVED[z][len("Carving"):]) - 1]
             for z, n in SERVES.items() if n in LOCKS and f"zoom{n}" not in SIGN_OF
             and z in CARVED and CARVED[z].startswith("Carving")}
assert set(LONE_LOCK) == {"zoom40"}, LONE_LOCK


def lone_sign(view, box, indent="    "):
    """The motif of lone lock `view`'s clue stone where its sign goes at `box`."""
    level_art.room_sign(w, LONE_LOCK[view], *level_art.render_sign_of(view, box, PROP), indent)


# Stones bearing a lock's sign, in the sign's colour as the lock bears it.
for sign in sorted({CLUE_SIGN[z] for z in PLAIN if z in CLUE_SIGN}):
    w(f"symbol SignedCarving_{sign} autoplay=no shape=rect w=100 h=64 radius=8 fill=#8C8170 shade=#6B6152 "
      "line=#3A332A linewidth=3")
    level_art.room_sign(w, sign, 22, 4, 56, "  ")


def lock_sign(n, x, y, d, suffix, name=None):
    """The sign of the lock close-up n's clue serves, d units across at x, y of its clip, its
    shapes named `name`1, `name`2, ... (or left unnamed)."""
    if n in CLUE_SIGN:
        count = iter(range(1, 100))
        named = (lambda line: line.replace("shape _ ", f"shape {name}{next(count)} ", 1)) if name else (lambda line: line)
        level_art.room_sign(lambda line: w(named(line) + suffix), CLUE_SIGN[n], round(x, 1), round(y, 1), round(d, 1), "  ")


def mid(n):
    """The height (metres) what close-up n's object holds stands at: in a niche on its sill."""
    return R.middle(n, {"niche": SILL})


def rewards(n, items, on, z=None):
    """The items close-up n's clip hands out on frame `on`, side by side on its object's face,
    each 44 px on the close-up, apart."""
    R.items(n, items, z=mid(n) if z is None else z, on=on, step=50)


def shown_state(n, view, span):
    return R.state(n, view, span)


# A rect and words on a close-up's face, and its clip with its scene's copy, as the kit writes them.
face_rect, text_on, puzzle = R.rect, R.text, R.clip


CUT_PLATE = "fill=#D8AE48 shade=#9A6A2C line=#4A2E18"


def opened_clue(n, z=None):
    """The code that clip n shows once open, on its last frame, on its object's face, the sign of
    the lock it opens at its left."""
    if n in OPENED:
        z = mid(n) + 0.25 if z is None else z
        cx, cy = R.face(n, 0.0, z)
        k = R.item_k(n)
        # On a brass plate, its digits cut dark, as the room's copy shows it: light digits alone
        # on the raised lid read as floating over it.
        w(f"  shape codeplate rect x={round(cx - 86 * k, 1)} y={round(cy - 19 * k, 1)} w={round(150 * k, 1)} "
          f"h={round(38 * k, 1)} radius={round(3 * k, 1)} {CUT_PLATE} linewidth={max(1, round(k))} noinput on=10")
        text_on(n, "clue", 0.0, z, 120, 30, 18, f"\"{OPENED[n][1]}\"", " on=10", colour="#2B2116")
        lock_sign(n, cx - 80 * k, cy - 15 * k, 30 * k, " on=10")


def opened_copy(n, z=None):
    """The scene's copy of clip n shows the code it held once open on a brass plate at its object,
    beside its lock's sign: once its lock is open the room takes no tap on it. The plate is as wide
    as the object and stands at its foot (a chest's, on the floor before it) or, where that meets
    another object, over its top: laid across the object it hid what the object shows (room 4's
    "2468" the star chest's sign, "4562" the paper in the socket's eye)."""
    if n in OPENED:
        view = scene_of(n)
        box = R.box(n, view)
        bx, by, ks, _ = level_art.render_clip_at(box)
        u = 1 / ks
        code = OPENED[n][1].replace(" ", "")
        pw = min(100, box[2] - 6)   # stage px
        # The sign (as high as the plate) and the digits, each about 0.7 of the size wide, fill it.
        size = min(13.0, (pw - 6) / (0.7 * len(code) + 1))
        ph = round(size + 6)
        sx = round(box[0] + (box[2] - pw) / 2)
        # At its foot, else over its top, else on its own top band (a panel's cornice), off what
        # the object shows under it.
        band = box[1] + 2
        sy = next((y for y, own in ((box[1] + box[3] + 2, False), (box[1] - ph - 2, False), (band, True))
                   if code_plate_clear(view, n, (sx, y, pw, ph), own)
                   and (not own or y + ph <= box[1] + CODE_BAND * box[3])), None)
        assert sy is not None, f"zoom{n}'s code has no place clear of the room's objects"
        x0, y0 = (sx - bx) * u, (sy - by) * u
        # A brass plate, its digits cut dark, as the chests' wheels are: a dark plate with light
        # digits is the room's way plates' look.
        # Named, so the level's code takes the plate away once the lock its code opens is open.
        w(f"  shape code rect x={round(x0, 1)} y={round(y0, 1)} w={round(pw * u, 1)} h={round(ph * u, 1)} "
          f"radius={round(2 * u, 1)} {CUT_PLATE} linewidth={round(u, 1)} noinput on=10")
        d = (ph - 4) * u
        w(f"  text clue x={round(x0 + (ph - 1) * u, 1)} y={round(y0 + 1 * u, 1)} w={round((pw - ph) * u, 1)} "
          f"h={round((ph - 2) * u, 1)} size={round(size * u)} bold align=center colour=#2B2116 noinput on=10 \"{code}\"")
        lock_sign(n, x0 + 2 * u, y0 + 2 * u, d, " on=10", name="code_sign")
        CODE_PLATES[n] = (view, (sx, sy, pw, ph))


CODE_PLATES = {}   # {close-up: (room, its code's plate on the stage)}
# The room's view, over the item-name bar and clear of the play bar: room 4's "4562" over its
# panel's top, 3 px under the bar, read as a plate of the bar's.
CODE_AREA = (4, 54, 726, 436)
CODE_BAND = 0.25   # the top of its own object a plate may stand on


def code_plate_clear(view, n, rect, own=False):
    """Whether a code's plate at `rect` lies in the room's view and off every object and way of
    `view`, its own object's included unless `own`."""
    x, y, pw, ph = rect
    if x < CODE_AREA[0] or y < CODE_AREA[1] or x + pw > CODE_AREA[2] or y + ph > CODE_AREA[3]:
        return False
    return all(ox + ow <= x or x + pw <= ox or oy + oh <= y or y + ph <= oy
               for name, (ox, oy, ow, oh) in ART[view]["places"].items() if not (own and name == f"zoom{n}"))


def pressed_whole(n, span):
    level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], span)


def opening(n, on):
    """A panel opened where no open state is rendered: a dark hollow in its face, its top under
    the sign the panel bears (room 1's shell panel had its hollow's rim across its sign)."""
    top, bottom = MID["panel"] + 0.3, MID["panel"] - 0.3
    if f"zoom{n}" in SIGN_OF:
        bx, by, k, _ = level_art.render_clip_at(R.box(n))
        _, sy, d = level_art.render_sign_of(f"zoom{n}", R.box(n), PROP, False)
        clear = (sy + d + 6 - by) / k   # the sign's foot, in the clip's units, and a gap
        while R.face(n, 0.0, top)[1] < clear:
            top -= 0.01
    x, y = R.face(n, -0.45, top)
    x2, y2 = R.face(n, 0.45, bottom)
    assert f"zoom{n}" not in SIGN_OF or y >= clear - 1, f"zoom{n}'s hollow reaches over its sign"
    # Opaque: at 0.85 the rendered shells under it showed through as ghosts in the opened panel.
    w(f"  shape opening rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius=8 fill=#15110D "
      f"line=#D8AE48 linewidth=2 noinput span={on}")


for n, answer in LOCKS.items():
    k = len(answer)
    step, places = plan.face_places("wheels", k, SIZES["chest"][0])

    def body(n=n, places=places, step=step):
        # Each slot's lit hollow as the render cuts it, dark under the engine's wheel: round the
        # narrower wheel the render's glow showed, as from a slot behind the digits.
        sw, sh = R.metres(n, step * 0.75) * 0.96, R.metres(n, 0.34) * 0.96
        for x, _ in places:
            cx, cy = R.face(n, x, CHEST_WHEELS)
            w(f"  shape _ rect x={round(cx - sw / 2, 1)} y={round(cy - sh / 2, 1)} w={round(sw, 1)} h={round(sh, 1)} "
              "fill=#15110D noinput")
        shown_state(n, f"zoom{n}", "2..10")
        # Each wheel as wide as its slot's opening (three quarters of the step, 0.34 m high, as the
        # render cuts it): at 0.92 of the step the sun chest's eight wheels stood over their slots.
        kw = min(1.0, R.metres(n, step * 0.75) / 34, R.metres(n, 0.32) / 48)
        for i, (x, _) in enumerate(places):
            cx, cy = R.centred(n, x, CHEST_WHEELS, 34, kw)
            w(f"  place q{i + 1} Wheel x={cx} y={round(cy - 7 * kw, 1)} sx={kw:.3f} sy={kw:.3f} span=1..1")
        rewards(n, REWARDS.get(n, []), 10)
        opened_clue(n)

    def copy(n=n):
        shown_state(n, scene_of(n), "2..10")
        opened_copy(n)
    puzzle(n, 10, "a1:2", body, copy)
for n, (k, answer) in TAPS.items():
    step, places = plan.face_places("stones", k)

    def shells(n=n, places=places, step=step):
        # Shells in rows keep their numbers clear of the row under them.
        rows = len({dz for _, dz in places})
        ks = min(1.0, R.metres(n, step) * 0.8 / 44, R.metres(n, step) / 66 if rows > 1 else 1.0)
        for i, (x, dz) in enumerate(places):
            cx, cy = R.centred(n, x, MID["panel"] + dz, 44, ks)
            w(f"  place q{i + 1} Shell x={cx} y={cy} sx={ks:.3f} sy={ks:.3f} span=1..1")
            w(f"  text _ x={cx} y={round(cy + 46 * ks, 1)} w={round(44 * ks, 1)} h={round(20 * ks, 1)} "
              f"size={max(6, round(12 * ks))} bold align=center colour=#F4E6C0 noinput span=1..1 \"{i + 1}\"")

    def body(n=n, shells=shells):
        shells()
        opening(n, "2..10")
        rewards(n, REWARDS.get(n, []), 10)
    puzzle(n, 10, "", body, lambda n=n: opening(n, "2..10"))
# A drop target is a ring round a round eye: what it takes goes into the eye. Until then the eye
# shows that item faint, so the ring says what it wants (the first player learnt it only from the
# hint); what the ring hands out, or the code it shows, comes out over the ring, clear of the sign
# at its foot.
DROP_OVER = 0.38   # metres over the eye: between the ring's top and the panel's
DASHES = 18   # the dashes of the ring round an empty eye


ROOM_PUT_IN = 18   # px on the stage, at least, of what lies in a drop target's eye in the room


def put_in(n, item, span, faint=False, room=False):
    """Item `item` in the eye of drop target n over the frames `span`; `faint`: larger and faint,
    on a dark hollow in a dashed gold ring, as what the ring waits for. A light disc there read as
    glass with the tool locked behind it (room 1's hammer, room 2's mallet): the hollow is the
    outline of a place, as every place of the kit that takes one item draws it, and a tap on it
    answers that something from the bag goes there (the ring's waiting sign)."""
    ki = R.item_k(n) * (1.25 if faint else 1)
    if room:
        # In the room's copy as large as the ring's eye holds: at the close-up's size room 1's
        # hammer stood 8 px across in its ring and read as nothing there.
        ki = max(ki, ROOM_PUT_IN / 44 / level_art.render_clip_at(R.box(n, scene_of(n)))[2])
    ix, iy = R.centred(n, 0.0, mid(n), 44, ki)
    if faint:
        r = 30 * ki
        cx, cy = R.face(n, 0.0, mid(n))
        # The hollow takes the tap, so it reaches the ring (nothing on it answers taps of its own).
        w(f"  shape wants ellipse x={round(cx - r, 1)} y={round(cy - r, 1)} w={round(2 * r, 1)} h={round(2 * r, 1)} "
          f"fill=#15110D alpha=0.7 span={span}")
        for i in range(DASHES):
            a, b = 2 * math.pi * i / DASHES, 2 * math.pi * (i + 0.55) / DASHES
            px, py, pts = level_art.link_poly(cx + r * math.cos(a), cy + r * math.sin(a), cx + r * math.cos(b),
                                              cy + r * math.sin(b), max(2, round(4 * ki)))
            w(f"  shape {'wantsring' if i == 0 else '_'} poly x={px} y={py} points={pts} fill=#F0D080 noinput "
              f"span={span}")
    w(f"  place {'wanted' if faint else '_'} {ICON[CAP[item]]} x={ix} y={iy} sx={ki:.3f} sy={ki:.3f}"
      f"{' alpha=0.5' if faint else ''} noinput span={span}")
    if faint and item in MARKS:
        # An item of a look shared with others that go elsewhere (room 5's and room 7's symbols)
        # bears its place's mark: the eye waiting for it bears that mark too, drawn hollow.
        MARKS[item](w, round(ix + 26 * ki, 1), round(iy + 26 * ki, 1), round(20 * ki, 1), "  ", f" span={span}",
                    hollow=True)


def mark_in_room(n, item):
    """In the room, the eye of drop target n bears the mark of the item it waits for (one whose
    look others share), hollow, about 16 px across, until the item is in: a ring the room shows
    like no other took a sign of nothing."""
    if item in MARKS:
        d = round(16 / level_art.render_clip_at(R.box(n, scene_of(n)))[2], 1)
        cx, cy = R.face(n, 0.0, mid(n))
        MARKS[item](w, round(cx - d / 2, 1), round(cy - d / 2, 1), d, "  ", " span=1..1", hollow=True)


def drop_clear_of_sign(n, box):
    """Drop target n's close-up (its object at `box`) keeps what it takes in its eye and what it
    hands out, or the code it shows, clear of the sign at its foot: the first player found the
    hammer hung on the ring's top and the gems over the eye sign."""
    bx, by, k, _ = level_art.render_clip_at(box)
    ex, ey = R.face(n, 0.0, mid(n))
    eye = (bx + ex * k, by + ey * k)
    ix, iy = R.centred(n, 0.0, mid(n), 44, R.item_k(n))
    assert abs(bx + (ix + 22 * R.item_k(n)) * k - eye[0]) < 1 and abs(by + (iy + 22 * R.item_k(n)) * k - eye[1]) < 1
    sx, sy, d = level_art.render_sign_of(f"zoom{n}", box, PROP, True)
    ox, oy = R.face(n, 0.0, mid(n) + DROP_OVER)
    over = (bx + ox * k, by + oy * k)
    # What comes out (44 px high, or the code's 30) stands wholly over the sign's top and the eye's.
    assert over[1] + 22 < min(sy, eye[1] - 22), f"zoom{n}: what it hands out lies over its eye or its sign"


for n, item in DROPS.items():
    def body(n=n, item=item):
        put_in(n, item, "1..1", faint=True)
        # What was put in lies there used: its picture alone, without the glow of an item to take.
        put_in(n, item, "2..10")
        rewards(n, REWARDS.get(n, []), 10, z=mid(n) + DROP_OVER)
        opened_clue(n, mid(n) + DROP_OVER)

    def copy(n=n, item=item):
        mark_in_room(n, item)
        put_in(n, item, "2..10", room=True)
        # In the room, the code lies on what was put in its eye, inside the ring.
        opened_copy(n)
    puzzle(n, 10, "a1:1,a2:10", body, copy)


def hollows(n, k):
    return R.hollows(n, k, MID["seal"])


for n, k in SOCKETS.items():
    def body(n=n, k=k):
        shown_state(n, f"zoom{n}", "6..10")
        at = hollows(n, k)
        ki = R.item_k(n)
        # Any of the set's items goes into the first free hole: the holes say so by their numbers.
        if level_art.first_free(SPEC.sockets()[n]):
            level_art.hole_numbers_at(w, at, "1..9", size=44 * ki, text=round(14 * ki), above=True)
        for i, (x, y) in enumerate(at):
            w(f"  place i{i + 1} SymbolSocket x={x} y={y} sx={ki:.3f} sy={ki:.3f}")
        rewards(n, REWARDS.get(n, []), 10, z=MID["seal"])

    def copy(n=n, k=k):
        shown_state(n, scene_of(n), "6..10")
        ki = R.item_k(n)
        for i, (x, y) in enumerate(hollows(n, k)):
            w(f"  place i{i + 1} SymbolSocket x={x} y={y} sx={ki:.3f} sy={ki:.3f} noinput")
    puzzle(n, 10, "", body, copy)
# The sealed niches: a seal of the sea's blue over the niche until its board is solved; the way
# into the board is the board itself, set into the seal. The scenes' copies hold the hot-spot.
SEAL = f"radius=10 {SEA} alpha=0.9"


def sea_seal(n, span):
    face_rect(n, -0.36, SIZES["niche"][2] + SIZES["niche"][1] - 0.12, 0.36, SIZES["niche"][2] + 0.12, SEAL,
              f" span={span}")


def lit_orb(n, name="lit", extra=""):
    """The orb over the niche of gate n lit jade from the moment its board is done, played or
    skipped alike: dark, it read as a board still to do. Lit as a pane across the niche's head, from
    side to side as its seal was, under the niche's sign: a gold-rimmed disc there read as a
    medallion to take, and players tried to pick it up."""
    width, high, foot = SIZES["niche"]
    r = 2 * high * 0.16 * 1.15 / 2   # the dark orb's radius, which the pane covers
    x, y = R.face(n, -0.36, foot + high - 0.12)
    x2, y2 = R.face(n, 0.36, foot + high - 0.32 - r - 0.03)
    w(f"  shape {name} rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius=4 "
      f"fill=#3FC08E alpha=0.6 noinput span=2..10{extra}")


for n, target in GATES.items():
    def body(n=n, target=target):
        sea_seal(n, "1..9")
        lit_orb(n)
        kb = R.metres(n, 0.56) / 100
        bx, by = R.centred(n, 0.0, MID["niche"], 100, kb)
        w(f"  place zoom{target} MiniBoard x={bx} y={round(by + 10 * kb, 1)} sx={kb:.3f} sy={kb:.3f} span=1..1")
        rewards(n, REWARDS.get(n, []), 10, z=SILL)

    def copy(n=n):
        sea_seal(n, "1..9")
        lit_orb(n)
        R.carried(n, scene_of(n))
    puzzle(n, 10, "", body, copy)
for n in CLICKS:
    def body(n=n):
        pressed_whole(n, "1..9")
        shown_state(n, f"zoom{n}", "2..10")
        rewards(n, REWARDS.get(n, []), 10)
        opened_clue(n)

    def copy(n=n):
        shown_state(n, scene_of(n), "2..10")
        opened_copy(n)
    puzzle(n, 10, "a1:2", body, copy)


# The diamond plate: eight hollows round the seal; frame 2 tests puzzle 62; the reward plays after it.
def plate(copy=False):
    plate_lit()
    at = hollows(11, 8)
    ki = R.item_k(11)
    for i, (hole, (x, y)) in enumerate(zip(SPEC.sockets()[11]["sockets"], at)):
        # Each hollow bears the mark of the gem it takes, so the plate reads while they are out.
        if not copy and hole["items"][0] in MARKS:
            MARKS[hole["items"][0]](w, round(x + 12 * ki, 1), round(y + 12 * ki, 1), round(20 * ki, 1), "  ",
                                    hollow=True)
        w(f"  place i{i + 1} GemSocket x={x} y={y} sx={ki:.3f} sy={ki:.3f}{' noinput' if copy else ''}")


def plate_lit():
    """Once the gem board is solved (the reward's frames), the plate lights jade: its eye and a
    ring round its gems, in the room as up close. The gems already stood in their hollows, so the
    solve changed nothing a player could see."""
    cx, cy = R.face(11, 0.0, MID["seal"])
    for name, d, look in (("lit_ring", R.metres(11, 1.12), f"fill=#3FC08E alpha=0.3 line=#7FF0C0 "
                                                             f"linewidth={max(2, round(R.metres(11, 0.05)))}"),
                          ("lit", R.metres(11, 0.26), "fill=#3FC08E line=#F0D080 linewidth=2")):
        w(f"  shape {name} ellipse x={round(cx - d / 2, 1)} y={round(cy - d / 2, 1)} w={round(d, 1)} "
          f"h={round(d, 1)} {look} noinput span=3..10")


R.clips.add(11)
R.head("Puz11", 11, 10, " labels=s1:1,s2:2")
shown_state(11, "zoom11", "3..10")
plate()
R.head("Puz11Copy", 11, 10, " labels=s1:1,s2:2")
shown_state(11, scene_of(11), "3..10")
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
scaled = level_art.scaled


def turn_sign(x, y, way="cw", k=1):
    """The kit's turn arrow on a knob of this level's boards (level_art.turn_sign)."""
    level_art.turn_sign(w, x, y, way, k)


def ring_way(cols, ring):
    """The way a knob's turn moves its ring's pieces on the board, each from its place to the next
    one's (the last to the first), the places numbered along the rows of a board `cols` wide (as the
    knob's map draws them): along a row, the way most of them go; else round the ring's
    places, clockwise on the stage or against it. Five knobs bearing one clockwise arrow turned
    their rings five ways, and the first player had to try each."""
    pts = [((p - 1) % cols, (p - 1) // cols) for p in ring]
    nxt = pts[1:] + pts[:1]
    if len({y for _, y in pts}) == 1:
        return "right" if sum((b[0] > a[0]) - (b[0] < a[0]) for a, b in zip(pts, nxt)) > 0 else "left"
    return "cw" if level_art.turns_clockwise(pts) else "ccw"


def swap_sign(x, y, k=1):
    """Two arrows (16 x 16, times k), one each way, on a knob whose two pieces change places."""
    w(f"  shape _ poly x={x} y={y + round(k)} points={scaled('0,2;10,2;10,0;16,4;10,8;10,6;0,6', k)} "
      "fill=#FFF4D8 noinput span=1..1")
    w(f"  shape _ poly x={x} y={y + round(8 * k)} points={scaled('16,2;6,2;6,0;0,4;6,8;6,6;16,6', k)} "
      "fill=#FFF4D8 noinput span=1..1")


ARROWS = {"Right": "0,0;16,8;0,16", "Left": "16,0;0,8;16,16", "Up": "0,16;8,0;16,16", "Down": "0,0;16,0;8,16"}


def solved_seal():
    """A solved board shows a jade seal with a check mark over it, in no language."""
    w("  shape done ellipse x=130 y=90 w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w("  shape _ poly x=142 y=104 points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


PIECE_R = 18   # a board's pieces' radius, at their cells' corners


PREVIEW_BOW = 10   # px an arrow of a held knob's move bows to its right


def move_preview(sym, ring):
    """The symbol `sym` of a knob's move drawn on its board: each of the ring's places (the corners
    of its pieces' cells, in the ring's order) rimmed, and an arrow from each to the next, the last
    to the first, bowed to its right. Room 7's knobs bore maps of scattered lit cells and a turn
    sign, and the first player could not tell where each piece went; drawn straight, the arrows of
    a turn of three there and back between two far pieces read as a swap, and a swap's two arrows
    lay on one line."""
    w(f"symbol {sym} autoplay=no")
    centres = [(x + PIECE_R, y + PIECE_R) for x, y in ring]
    for cx, cy in centres:
        w(f"  shape _ ellipse x={cx - PIECE_R - 3} y={cy - PIECE_R - 3} w={2 * PIECE_R + 6} h={2 * PIECE_R + 6} "
          "fill=#FFF4D8 alpha=0 line=#FFF4D8 linewidth=3 noinput")
    heads = []
    for (x1, y1), (x2, y2) in zip(centres, centres[1:] + centres[:1]):
        d = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / d, (y2 - y1) / d
        nx, ny = -uy * PREVIEW_BOW, ux * PREVIEW_BOW   # its right on the stage, y running down
        # From the rim of one piece by a bend at its right to the rim of the next, its head there.
        ax, ay = x1 + ux * (PIECE_R - 4) + nx * 0.5, y1 + uy * (PIECE_R - 4) + ny * 0.5
        mx, my = (x1 + x2) / 2 + nx, (y1 + y2) / 2 + ny
        bx, by = x2 - ux * (PIECE_R + 2) + nx * 0.5, y2 - uy * (PIECE_R + 2) + ny * 0.5
        hl = math.hypot(bx - mx, by - my)
        hux, huy = (bx - mx) / hl, (by - my) / hl
        for width, fill in ((7, "#2B2116"), (3, "#FFF4D8")):
            for (sx, sy), (ex, ey) in (((ax, ay), (mx, my)), ((mx, my), (bx - hux * 6, by - huy * 6))):
                px, py, pts = level_art.link_poly(sx, sy, ex, ey, width)
                w(f"  shape _ poly x={px} y={py} points={pts} fill={fill} noinput")
        hx, hy = bx - hux * 12, by - huy * 12
        heads.append([(bx, by), (hx - huy * 7, hy + hux * 7), (hx + huy * 7, hy - hux * 7)])
    # The heads over every way, so that no way's rim cuts a head it runs under.
    for tip in heads:
        ox, oy = min(p[0] for p in tip), min(p[1] for p in tip)
        pts = ";".join(f"{round(p[0] - ox)},{round(p[1] - oy)}" for p in tip)
        w(f"  shape _ poly x={round(ox)} y={round(oy)} points={pts} fill=#FFF4D8 line=#2B2116 linewidth=2 noinput")


def board(n, cells, piece_sym, knobs=(), links=None, rings=None, knob_cell=5, width=320, height=240, sign_k=None):
    """`rings` (rows, columns, [places of each knob's ring]): each knob bears a map of the board's
    places with its ring's lit beside its sign, so what a knob turns shows before a turn: two
    arrows where its two pieces swap, a straight arrow where its pieces move along their row, a
    round arrow where they go round; the map's cells `knob_cell` px, in the strong look, its sign
    `sign_k` times 16 px (by default as much larger as the cells). The board is `width` by
    `height`."""
    if rings:
        for i, ring in enumerate(rings[2]):
            move_preview(f"Preview{n}_{i + 1}", [cells[p - 1] for p in ring])
    w(f"symbol Puz{n} frames=2 autoplay=no shape=rect w={width} h={height} {PANEL}")
    if links:
        # A board whose pieces slide only along links of their own draws each as a groove under them.
        level_art.board_links(w, [(x + 18, y + 18) for x, y in cells], links, extra=" span=1..1")
    for i, (x, y) in enumerate(cells):
        w(f"  place q{i + 1} {piece_sym} x={x} y={y} span=1..1")
    for i, (x, y) in enumerate(knobs):
        if rings:
            rows, cols, members = rings
            mw, mh = level_art.group_map_size(rows, cols, knob_cell, 1)
            k = sign_k or knob_cell / 5
            sign = round(16 * k)
            kw, kh = knob_size(rows, cols, knob_cell, k)
            # Inside the board, clear of its rim and rounded corners.
            assert 10 <= x and x + kw <= width - 10 and 10 <= y and y + kh <= height - 10, \
                f"Puz{n}'s knob n{i + 1} at its edge"
            w(f"  button n{i + 1} x={x} y={y} w={kw} h={kh} {BTN} label=\"\" span=1..1")
            level_art.group_map(w, x + 4, y + (kh - mh) // 2, rows, cols, members[i], cell=knob_cell, gap=1,
                                suffix=" span=1..1", **level_art.GROUP_MAP_STRONG)
            # Three pieces or more never bear the swap's two arrows: room 7's knobs turning three
            # scattered pieces drew their way as arrows there and back, read as a swap.
            if len(members[i]) == 2:
                swap_sign(x + mw + 6, y + (kh - sign) // 2, k)
            else:
                turn_sign(x + mw + 6, y + (kh - sign) // 2, ring_way(cols, members[i]), k)
            # While the knob is held, its move drawn on the board (the level's code shows it).
            w(f"  place preview{i + 1} Preview{n}_{i + 1} x=0 y=0 hidden noinput span=1..1")
            continue
        w(f"  button n{i + 1} x={x} y={y} w=40 h=30 {BTN} label=\"\" span=1..1")
        turn_sign(x + 12, y + 7)
    solved_seal()


def knob_size(rows, cols, cell, k):
    """(w, h) of a ring knob: its map of `cell` px cells and its sign of 16 x k px beside it."""
    mw, mh = level_art.group_map_size(rows, cols, cell, 1)
    sign = round(16 * k)
    return mw + sign + 11, max(mh, sign) + 8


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
w(f"symbol Puz63 frames=2 autoplay=no shape=rect w=340 h=240 {PANEL}")
COL63 = [20, 105.1, 190.2]
for i, (row, k) in enumerate([(0, 1), (1, 4), (4, 9), (5, 12)]):
    for c in range(3):
        w(f"  place q{k + c} Piece4 x={COL63[c]} y={6 + 38 * row} span=1..1")
w("  place s1 Selector x=16 y=80 noinput overlaps span=1..1")
w("  place q7 Piece4 x=20 y=82 overlaps span=1..1")
w("  place q8 Piece4 x=20 y=120 overlaps span=1..1")
# The turn buttons show what they turn: of the selected column's six cells, the top four (the two
# above the selector and its own two) or the bottom four, each moved one cell the arrow's way. The
# carrier's two side by side over them, so that the turns' gauges and arrows are large enough to
# read at a glance: at 6 px a cell, the first player on a phone could not read the gauges.
ARROW_K63 = 1.75
for i, (label, x, y, bw, h) in enumerate((("Right", 290, 12, 40, 44), ("Left", 246, 12, 40, 44),
                                          ("Up", 246, 64, 84, 78), ("Down", 246, 150, 84, 78))):
    w(f"  button n{i + 1} x={x} y={y} w={bw} h={h} {BTN} label=\"\" span=1..1")
    if h == 44:
        w(f"  shape _ poly x={x + 10} y={y + 11} points={scaled(ARROWS[label], 1.4)} fill=#FFF4D8 noinput span=1..1")
        continue
    mw, mh = level_art.group_map_size(6, 1, 10, 1)
    level_art.group_map(w, x + 12, y + (h - mh) // 2, 6, 1, range(1, 5) if label == "Up" else range(3, 7), cell=10,
                        gap=1, suffix=" span=1..1", **level_art.GROUP_MAP_STRONG)
    a = round(16 * ARROW_K63)
    w(f"  shape _ poly x={x + 12 + mw + 12} y={y + (h - a) // 2} points={scaled(ARROWS[label], ARROW_K63)} "
      "fill=#FFF4D8 noinput span=1..1")
solved_seal()
# Puzzle 64: each four-piece ring is one of the goal's colours and stands as a square of its own,
# its pieces round it in the order they pass their colours on, so every such knob turns its square
# the same way round; each two-piece ring joins two squares side by side across their gap, and its
# knob swaps them. Laid in rows, the rings ran along a row in three orders of their own, and knobs
# that looked alike moved their rows differently.
RINGS64 = SPEC.board(64)["groups"]
CLOCKWISE = [(0, 0), (0, 1), (1, 1), (1, 0)]   # a square's corners in turn, clockwise on the stage


def squares64(firsts):
    """{piece: (row, column)} with the four squares in the board's quarters, each square's ring
    starting at corner `firsts[i]` and going round clockwise."""
    grid = {}
    for ring, (r0, c0), first in zip([g for g in RINGS64 if len(g) == 4], [(0, 0), (0, 2), (2, 0), (2, 2)], firsts):
        for k, q in enumerate(ring):
            dr, dc = CLOCKWISE[(k + first) % 4]
            grid[q] = (r0 + dr, c0 + dc)
    return grid


def side_by_side(grid):
    return all(abs(grid[a][0] - grid[b][0]) + abs(grid[a][1] - grid[b][1]) == 1
               for a, b in (g for g in RINGS64 if len(g) == 2))


# Each square turned so that the pieces of every two-piece ring stand side by side.
GRID64 = next(g for g in (squares64(f) for f in __import__("itertools").product(range(4), repeat=4))
              if side_by_side(g))
assert sorted(GRID64.values()) == [(r, c) for r in range(4) for c in range(4)]
# Its pieces close together and the board wider and taller, so that its eight knobs bear maps and
# arrows large enough to read at a glance: at 5 px a cell, the first player on a phone could not
# tell them apart, at 8 px the next could not read them at the window's size, and at 10 px, gold
# among grey, the next had to zoom in. The knobs stand two columns of four from the pieces' edge,
# their maps of 13 px cells in the strong look beside arrows of 24 px; the pieces stand midway
# down beside them.
KNOB64_CELL, KNOB64_K = 13, 1.5
KW64, KH64 = knob_size(4, 4, KNOB64_CELL, KNOB64_K)
KNOBS64_X, KNOBS64_Y = 178, 12
W64 = KNOBS64_X + 2 * KW64 + 4 + 10
H64 = KNOBS64_Y + 4 * KH64 + 3 * 3 + 10
PIECES64_Y = (H64 - (3 * 40 + 8 + 36)) // 2
CELLS64 = [(8 + 40 * c + 8 * (c // 2), PIECES64_Y + 40 * r + 8 * (r // 2)) for r, c in
           (GRID64[q] for q in range(1, 17))]
assert max(x for x, _ in CELLS64) + 36 < KNOBS64_X
board(64, CELLS64, "Piece4",
      [(KNOBS64_X + (KW64 + 4) * (i // 4), KNOBS64_Y + (KH64 + 3) * (i % 4)) for i in range(8)],
      rings=(4, 4, [[GRID64[q][0] * 4 + GRID64[q][1] + 1 for q in g] for g in RINGS64]), knob_cell=KNOB64_CELL,
      sign_k=KNOB64_K, width=W64, height=H64)
# Puzzle 65's tokens go only along its links, drawn as grooves under them: the goal card drew them
# and the board did not, and the first player could not see which moves it takes.
CELLS65 = [(50 + 80 * (i % 3), 30 + 66 * (i // 3)) for i in range(PLACES["zoom65"])]
LINKS65 = SPEC.board(65)["links"]
assert not level_art.links_under([(x + 18, y + 18) for x, y in CELLS65], LINKS65, 30)
board(65, CELLS65, "Piece8e", links=LINKS65)
# Its select-then-move rule in words over it: the first player found nothing said a token is
# tapped first and then the hole it goes to.
BOARD_WORDS = {"BoardWords65": [
    "Tap a token, then an empty hole joined to it by a groove: it moves there.",
    "المس قطعة، ثم ثقبًا فارغًا متصلًا بها بأخدود: تنتقل إليه.",
    "Tryk på en brik og så på et tomt hul, der er forbundet med den: den flytter dertil.",
    "Touchez un jeton, puis un trou vide relié par une rainure : il s'y déplace.",
    "Tippe einen Stein an, dann ein leeres Loch, das eine Rille mit ihm verbindet: er zieht dorthin.",
    "Άγγιξε ένα πούλι, μετά μια άδεια τρύπα ενωμένη μαζί του με αυλάκι: πηγαίνει εκεί.",
    "Tocca una pedina, poi un buco vuoto unito a essa da un solco: ci si sposta.",
    "コマをタップし、溝でつながった空いた穴をタップすると、そこへ動く。",
    "말을 누른 다음 홈으로 이어진 빈 구멍을 누르면 그리로 옮겨집니다.",
    "Ketik satu buah, kemudian lubang kosong yang bersambung dengan alur: ia bergerak ke situ.",
    "Dotknij pionka, potem pustego dołka połączonego z nim rowkiem: pionek tam przejdzie.",
    "Toque uma peça e depois um buraco vazio ligado a ela por um sulco: ela vai para lá.",
    "Коснитесь фишки, затем пустой лунки, соединённой с ней желобком: фишка перейдёт туда.",
    "Toca una ficha y luego un hueco vacío unido a ella por un surco: se mueve allí.",
    "Tryck på en pjäs och sedan på ett tomt hål som en fåra förenar med den: den flyttar dit.",
    "Bir taşa, sonra ona oluk ile bağlı boş bir deliğe dokun: taş oraya gider.",
    "Chạm một quân, rồi chạm lỗ trống nối với nó bằng rãnh: quân sẽ đi tới đó."]}
level_art.word_symbol(w, "BoardWords65", 400, 40, "radius=6 fill=#2B2116 alpha=0.85")
# The column board's buttons in words over it, each kind: the first player read ▲ and ▼ as turning
# the whole column and only later found the small gauges of the rows each turns. The reset puts the colours
# back as they began and leaves the carrier where it stands (the level's rule), so the words say
# that too: after a reset the carrier stood in another column than at the first look. Arabic and
# Vietnamese name the arrows in words, as the glyph store sets an arrow apart from their words.
BOARD_WORDS["BoardWords63"] = [
    "◀ ▶ move the carrier; ▲ turns rows 1-4 of its column up one place, ▼ rows 3-6 down one. "
    "↺ puts the colours back; the carrier stays.",
    "السهمان الجانبيان ينقلان الحامل؛ السهم العلوي يرفع الصفوف 1-4 في عموده خانة، والسفلي يُنزل الصفوف 3-6 خانة. "
    "الإعادة تعيد الألوان ويبقى الحامل.",
    "◀ ▶ flytter bæreren; ▲ drejer række 1-4 i dens søjle ét felt op, ▼ række 3-6 ét felt ned. "
    "↺ sætter farverne tilbage; bæreren bliver.",
    "◀ ▶ déplacent le chariot ; ▲ fait monter d'une case les rangées 1-4 de sa colonne, ▼ descendre les rangées 3-6. "
    "↺ remet les couleurs ; le chariot reste.",
    "◀ ▶ schieben den Schlitten; ▲ dreht die Reihen 1-4 seiner Spalte ein Feld hoch, ▼ die Reihen 3-6 eins runter. "
    "↺ setzt die Farben zurück; der Schlitten bleibt.",
    "Τα ◀ ▶ μετακινούν τον φορέα· το ▲ ανεβάζει μία θέση τις σειρές 1-4 της στήλης του, το ▼ κατεβάζει τις 3-6. "
    "Το ↺ επαναφέρει τα χρώματα· ο φορέας μένει.",
    "◀ ▶ spostano il carrello; ▲ sposta in su di un posto le righe 1-4 della sua colonna, ▼ in giù le righe 3-6. "
    "↺ rimette i colori; il carrello resta.",
    "◀ ▶でキャリアを動かす。▲はその列の1〜4段を1つ上へ、▼は3〜6段を1つ下へ回す。やり直しボタンで色が元に戻る。キャリアはそのまま。",
    "◀ ▶는 운반대를 옮깁니다. ▲는 그 열의 1~4칸을 한 칸 위로, ▼는 3~6칸을 한 칸 아래로 돌립니다. "
    "되돌리기 버튼은 색을 처음대로 되돌리고, 운반대는 그대로입니다.",
    "◀ ▶ mengalihkan pembawa; ▲ memusingkan baris 1-4 lajurnya satu petak ke atas, ▼ baris 3-6 satu petak ke bawah. "
    "↺ memulihkan warna; pembawa kekal.",
    "◀ ▶ przesuwają wózek; ▲ przesuwa rzędy 1-4 jego kolumny o pole w górę, ▼ rzędy 3-6 o pole w dół. "
    "↺ przywraca kolory; wózek zostaje.",
    "◀ ▶ movem o carrinho; ▲ sobe uma casa as linhas 1-4 da sua coluna, ▼ desce uma casa as linhas 3-6. "
    "↺ repõe as cores; o carrinho fica.",
    "◀ ▶ двигают каретку; ▲ сдвигает ряды 1-4 её столбца на клетку вверх, ▼ ряды 3-6 на клетку вниз. "
    "↺ возвращает цвета; каретка остаётся.",
    "◀ ▶ mueven el carro; ▲ sube una casilla las filas 1-4 de su columna, ▼ baja una casilla las filas 3-6. "
    "↺ repone los colores; el carro se queda.",
    "◀ ▶ flyttar bäraren; ▲ vrider rad 1-4 i dess kolumn ett steg upp, ▼ rad 3-6 ett steg ned. "
    "↺ återställer färgerna; bäraren stannar.",
    "◀ ▶ taşıyıcıyı kaydırır; ▲ onun sütunundaki 1-4. sıraları bir yukarı, ▼ 3-6. sıraları bir aşağı kaydırır. "
    "↺ renkleri geri koyar; taşıyıcı yerinde kalır.",
    "Mũi tên trái, phải dời giá đỡ; mũi tên lên đẩy hàng 1-4 của cột nó lên một ô, mũi tên xuống đẩy hàng 3-6 xuống một ô. "
    "Nút làm lại đặt lại các màu; giá đỡ vẫn ở yên."]
assert all("▲" not in t and "◀" not in t and "↺" not in t for t in BOARD_WORDS["BoardWords63"][1::15])
# The Japanese and Korean fonts have the arrows but not the turn-back sign: they name its button.
assert all("↺" not in BOARD_WORDS["BoardWords63"][k] for k in (7, 8))
# The blank paper says where it shows what it holds: the socket with this sign in its room (the
# second player tried it there by chance, the first never did).
PAPER_AT = next(d["view"] for d in SPEC["drops"] if d["items"] == [21])
PAPER_ROOM = level_art.room_of(SPEC, PAPER_AT)
BLANK_WORDS = {"BlankPaperWords": [t.format(room=r.format(PAPER_ROOM)) for t, r in zip([
    "A blank paper: nothing shows on it yet. Lay it in the socket with this sign in {room}.",
    "ورقة فارغة: لا يظهر عليها شيء بعد. ضعها في التجويف الذي يحمل هذه العلامة في {room}.",
    "Et blankt papir: der står intet på det endnu. Læg det i holderen med dette tegn i {room}.",
    "Une feuille blanche : rien n'y apparaît encore. Posez-la dans le logement à ce signe, ici : {room}.",
    "Ein leeres Blatt: noch steht nichts darauf. Leg es in die Fassung mit diesem Zeichen in {room}.",
    "Ένα λευκό χαρτί: τίποτα δεν φαίνεται πάνω του ακόμα. Βάλ' το στην υποδοχή με αυτό το σύμβολο εδώ: {room}.",
    "Un foglio bianco: non vi appare ancora nulla. Mettilo nell'incavo con questo segno qui: {room}.",
    "白紙：まだ何も見えない。{room}のこの印のくぼみに置こう。",
    "빈 종이: 아직 아무것도 보이지 않습니다. {room}의 이 표시가 있는 홈에 놓으세요.",
    "Kertas kosong: belum ada apa-apa padanya. Letakkannya dalam lekuk bertanda ini di {room}.",
    "Czysta kartka: na razie nic na niej nie widać. Połóż ją we wnęce z tym znakiem w miejscu: {room}.",
    "Um papel em branco: ainda não mostra nada. Ponha-o no encaixe com este sinal em: {room}.",
    "Чистый лист: на нём пока ничего не видно. Положите его в гнездо с этим знаком здесь: {room}.",
    "Un papel en blanco: aún no muestra nada. Ponlo en el hueco con este signo en: {room}.",
    "Ett tomt papper: ännu syns inget på det. Lägg det i fästet med det här tecknet i {room}.",
    "Boş bir kâğıt: üzerinde henüz bir şey görünmüyor. Onu şuradaki bu işaretli yuvaya koy: {room}.",
    "Một tờ giấy trắng: chưa hiện gì trên đó. Hãy đặt nó vào hốc có dấu này ở {room}."], caption_blocks.ROOM)]}
level_art.word_symbol(w, "BlankPaperWords", 290, 60)
# The words beside the sign the socket bears, on one plate.
w("symbol BlankPaper autoplay=no shape=rect w=344 h=64 radius=8 fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.94")
level_art.room_sign(w, SIGN_OF[PAPER_AT], 10, 14, 36, indent="  ")
w("  place words BlankPaperWords x=50 y=2 noinput")
# The paper opens no view: it is the one item of its look laid into a place, not read.
assert CAP[21] == "paper" and 21 not in {e["item"] for e in SPEC["examine"]}
# Room 3's two loose stones go into nothing: each close-up says so where the stone is taken, with
# the kit's keepsake words: the first player carried them to the end, looking for their use. The
# words stand on a plate with the stone's picture: beside two stones, they named no item.
KEEPSAKE_WORDS = {"KeepsakeWords": level_art.KEEPSAKE_WORDS}
KEPT = {24, 25}
# Nothing takes them: no drop rule, socket or item view names either.
assert not KEPT & ({f for d in SPEC["drops"] for f in d["items"]} | {f for t in SPEC["sockets"] for f in t["items"]}
                   | {f for t in SPEC["sockets"] for hole in t["sockets"] for f in hole["items"]}
                   | {e["item"] for e in SPEC["examine"]})
KEEPSAKE_W = 400
level_art.word_symbol(w, "KeepsakeWords", KEEPSAKE_W, 44, "radius=6 fill=#2B2116 alpha=0.85")
for f in sorted(KEPT):
    level_art.keepsake_plate(w, f"Keep{f}", f, KEEPSAKE_W)
# Room 1's bare niches (where its two boards would stand, entered through their gates alone) and its
# floor's rope and sand look worth a tap: a tap says they hold nothing, where it met with nothing.
level_art.nothing_here_symbol(w)
# The ring board's two kinds of knob in words over it: the first player tried them one by one to
# learn what the small maps meant.
BOARD_WORDS["BoardWords64"] = [
    "Round arrow: the 4 lit pieces of its map move one place the arrow's way. Two arrows: its 2 lit pieces swap places.",
    "السهم الدائري: تتحرك القطع الأربع المضيئة في خريطته خانة باتجاه السهم. السهمان: تتبادل قطعتاه المضيئتان مكانيهما.",
    "Rund pil: de 4 oplyste brikker på dens kort flytter ét felt pilens vej. To pile: dens 2 oplyste brikker bytter plads.",
    "Flèche ronde : les 4 pièces allumées de son plan avancent d'une case dans le sens de la flèche. "
    "Deux flèches : ses 2 pièces allumées échangent leur place.",
    "Runder Pfeil: die 4 hellen Steine seiner Karte rücken ein Feld in Pfeilrichtung. "
    "Zwei Pfeile: seine 2 hellen Steine tauschen die Plätze.",
    "Κυκλικό βέλος: τα 4 φωτισμένα πούλια του χάρτη του πάνε μία θέση προς το βέλος. "
    "Δύο βέλη: τα 2 φωτισμένα πούλια του αλλάζουν θέση.",
    "Freccia tonda: i 4 pezzi accesi della sua mappa avanzano di un posto nel verso della freccia. "
    "Due frecce: i suoi 2 pezzi accesi si scambiano.",
    "丸い矢印：図の光る4つのコマが矢印の向きに1つ進む。2本の矢印：光る2つのコマが入れ替わる。",
    "둥근 화살표: 그림에서 빛나는 말 4개가 화살표 방향으로 한 칸 움직입니다. 화살표 두 개: 빛나는 말 2개가 자리를 바꿉니다.",
    "Anak panah bulat: 4 buah yang menyala pada petanya bergerak satu petak mengikut anak panah. "
    "Dua anak panah: 2 buah yang menyala bertukar tempat.",
    "Okrągła strzałka: 4 podświetlone pionki z jej mapki przesuwają się o pole w stronę strzałki. "
    "Dwie strzałki: jej 2 podświetlone pionki zamieniają się miejscami.",
    "Seta redonda: as 4 peças acesas do seu mapa andam uma casa no sentido da seta. "
    "Duas setas: as suas 2 peças acesas trocam de lugar.",
    "Круглая стрелка: 4 светлые фишки её схемы сдвигаются на клетку по стрелке. "
    "Две стрелки: её 2 светлые фишки меняются местами.",
    "Flecha redonda: las 4 fichas iluminadas de su mapa avanzan una casilla en el sentido de la flecha. "
    "Dos flechas: sus 2 fichas iluminadas se intercambian.",
    "Rund pil: de 4 tända pjäserna på dess karta flyttar ett steg åt pilens håll. Två pilar: dess 2 tända pjäser byter plats.",
    "Yuvarlak ok: haritasında yanan 4 taş okun yönünde bir yer ilerler. İki ok: yanan 2 taşı yer değiştirir.",
    "Mũi tên tròn: 4 quân sáng trên sơ đồ của nút đi một ô theo chiều mũi tên. Hai mũi tên: 2 quân sáng của nút đổi chỗ cho nhau."]
# Room 4's taller, wider board stands further left and up, clear of the skip panel at x 560 and of
# the words over it.
PUZ_AT = {64: (180, 92)}
assert PUZ_AT[64][0] + W64 <= 560 - 4
# Its knobs are of the two kinds the words name: four-piece rings turned round, two-piece rings swapped.
assert sorted({len(g) for g in RINGS64}) == [2, 4]
# Room 7's ring board says its rule as room 4's does, in the same signs: a straight arrow moves
# its lit pieces along their row, a round one round them. Without words of its own, the first
# player read its knobs by room 4's rule and took two that turn three pieces for swaps. A held
# knob shows its move on the board. Over it, clear of the countdown's panel at its right.
BOARD_WORDS["BoardWords66"] = [
    "Each button moves the lit pieces of its map one place the arrow's way: along their row, or round. "
    "Hold it to see the move.",
    "كل زر يحرّك القطع المضيئة في خريطته خانة باتجاه السهم: على طول الصف أو دورانًا. "
    "اضغط مطولًا لترى الحركة.",
    "Hver knap flytter de oplyste brikker på sit kort ét felt pilens vej: langs rækken eller rundt. "
    "Hold den nede for at se trækket.",
    "Chaque bouton avance d'une case les pièces allumées de son plan, dans le sens de la flèche : "
    "le long de leur rangée, ou en rond. Maintenez-le pour voir le coup.",
    "Jeder Knopf rückt die hellen Steine seiner Karte ein Feld in Pfeilrichtung: entlang ihrer Reihe "
    "oder im Kreis. Halte ihn gedrückt, um den Zug zu sehen.",
    "Κάθε κουμπί μετακινεί τα φωτισμένα πούλια του χάρτη του μία θέση προς το βέλος: κατά μήκος "
    "της σειράς ή κυκλικά. Κράτησέ το πατημένο για να δεις την κίνηση.",
    "Ogni pulsante sposta di un posto i pezzi accesi della sua mappa nel verso della freccia: "
    "lungo la riga o in tondo. Tienilo premuto per vedere la mossa.",
    "各ボタンは図の光るコマを矢印の向きに1つ動かす：列に沿って、または円を描いて。長押しすると動きが見える。",
    "각 버튼은 그림에서 빛나는 말을 화살표 방향으로 한 칸 옮깁니다: 줄을 따라, 또는 빙 둘러. "
    "길게 누르면 움직임이 보입니다.",
    "Setiap butang menggerakkan buah yang menyala pada petanya satu petak mengikut anak panah: "
    "sepanjang barisnya, atau berpusing. Tekan lama untuk melihat gerakannya.",
    "Każdy przycisk przesuwa podświetlone pionki ze swojej mapki o pole w stronę strzałki: "
    "wzdłuż rzędu albo w koło. Przytrzymaj go, by zobaczyć ruch.",
    "Cada botão move uma casa as peças acesas do seu mapa, no sentido da seta: ao longo da linha, "
    "ou em roda. Segure-o para ver o movimento.",
    "Каждая кнопка сдвигает светлые фишки своей схемы на клетку по стрелке: вдоль ряда или по кругу. "
    "Удерживайте её, чтобы увидеть ход.",
    "Cada botón mueve una casilla las fichas iluminadas de su mapa en el sentido de la flecha: "
    "a lo largo de su fila, o en círculo. Mantenlo pulsado para ver el movimiento.",
    "Varje knapp flyttar de tända pjäserna på sin karta ett steg åt pilens håll: längs raden eller runt. "
    "Håll den nedtryckt för att se draget.",
    "Her düğme haritasında yanan taşları okun yönünde bir yer kaydırır: sırası boyunca ya da çember "
    "boyunca. Hareketi görmek için basılı tut.",
    "Mỗi nút dời các quân sáng trên sơ đồ của nó một ô theo chiều mũi tên: dọc theo hàng, hoặc vòng "
    "quanh. Giữ nút để xem nước đi."]
BOARD_AT = {65: (160, 46, 400, 40), 63: (40, 44, 660, 44), 64: (40, 44, 660, 44), 66: (36, 44, 516, 44)}
for z in (63, 64, 66):
    level_art.word_symbol(w, f"BoardWords{z}", *BOARD_AT[z][2:], "radius=6 fill=#2B2116 alpha=0.85")
# Its knobs large enough to read each one's way at a glance: the three that move pieces across rows
# in a row under the pieces, the two that turn a row beside the row each turns (stacked beside the
# pieces, at a path map's 9 px the first player learnt each knob's way only by trying it).
RINGS66 = SPEC.board(66)["groups"]
ROW_KNOB66 = [len(g) <= 2 or ring_way(4, g) in ("right", "left") for g in RINGS66]
assert ROW_KNOB66 == [True, False, False, False, True], ROW_KNOB66


KNOB66_CELL, KNOB66_K = KNOB64_CELL, KNOB64_K   # the maps and signs of room 4's knobs
KW66, _ = knob_size(3, 4, KNOB66_CELL, KNOB66_K)


def knobs66():
    """Each knob's corner: a row knob beside the row its ring lies in, the others along the foot."""
    at, foot = [], iter((160 - (3 * KW66 + 8) // 2 + (KW66 + 4) * k, 158) for k in range(3))
    for g, row in zip(RINGS66, ROW_KNOB66):
        at.append((215, 10 + 48 * ((g[0] - 1) // 4) - (5 if g[0] > 4 else 0)) if row else next(foot))
    return at


board(66, [(20 + 44 * (i % 4), 16 + 48 * (i // 4)) for i in range(PLACES["zoom66"])], "Piece4", knobs66(),
      rings=(3, 4, RINGS66), knob_cell=KNOB66_CELL, sign_k=KNOB66_K)
# Its knobs side by side and in its rows, clear of one another.
KNOBS66 = [tuple(int(v) for v in re.search(r"x=(\d+) y=(\d+) w=(\d+) h=(\d+)", ln).groups())
           for ln in out[next(i for i, ln in enumerate(out) if ln.startswith("symbol Puz66 ")):]
           if re.match(r"  button n\d ", ln)][:5]
assert len(KNOBS66) == 5 and all(a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1]
                                 for a, b in __import__("itertools").combinations(KNOBS66, 2)), KNOBS66
w()

# What each clue plate opens, named under its code: a chest, or a panel of buttons.
PLATE_KIND = {n: "chest" if n in LOCKS else "panel" for n in PLATE_LOCK.values()}
assert all(n in LOCKS or n in TAPS for n in PLATE_LOCK.values())
PLATE_KIND_MARK = {
    "chest": "    shape plate_kind rect x=226 y=200 w=44 h=40 radius=3 fill=#7A4C28 line=#FFFFFF linewidth=1 noinput",
    # The panel's as the panel is: grey stone with its row of round buttons under the sign (a dark
    # disc read as the chest's moon again).
    "panel": "\n".join(["    shape plate_kind rect x=224 y=196 w=48 h=46 radius=6 fill=#5A606C line=#FFFFFF linewidth=1 noinput"]
                        + [f"    shape _ ellipse x={229 + 10 * b} y=236 w=7 h=5 fill=#E9DCB5 noinput" for b in range(4)])}
PLATE_FOR_WORDS = {"chest": "PlateForChest", "panel": "PlateForPanel"}
PLATE_WORDS = {"PlateForChest": [
    "For the chest with this sign.", "للصندوق الذي يحمل هذه العلامة.", "Til kisten med dette tegn.",
    "Pour le coffre qui porte ce signe.", "Für die Truhe mit diesem Zeichen.", "Για το σεντούκι με αυτό το σύμβολο.",
    "Per il forziere con questo segno.", "この印のある箱のためのもの。", "이 표시가 있는 상자용입니다.",
    "Untuk peti yang bertanda ini.", "Do skrzyni z tym znakiem.", "Para o baú com este sinal.",
    "Для сундука с этим знаком.", "Para el cofre con este signo.", "Till kistan med det här tecknet.",
    "Bu işareti taşıyan sandık için.", "Dành cho rương có dấu này."],
    "PlateForPanel": [
    # Named as it looks: "the shell panel" named nothing on the stone, whose buttons bear cones.
    "For the button panel with this sign.", "للوحة الأزرار التي تحمل هذه العلامة.", "Til knappanelet med dette tegn.",
    "Pour le panneau à boutons qui porte ce signe.", "Für das Tastenfeld mit diesem Zeichen.",
    "Για τον πίνακα με τα κουμπιά με αυτό το σύμβολο.", "Per il pannello a pulsanti con questo segno.",
    "この印のあるボタンのパネルのためのもの。", "이 표시가 있는 버튼 판용입니다.", "Untuk panel butang yang bertanda ini.",
    "Do panelu z przyciskami z tym znakiem.", "Para o painel de botões com este sinal.",
    "Для панели с кнопками с этим знаком.", "Para el panel de botones con este signo.",
    "Till knappanelen med det här tecknet.", "Bu işareti taşıyan düğme paneli için.",
    "Dành cho bảng nút có dấu này."]}
assert not any("shell" in t.lower() for t in PLATE_WORDS["PlateForPanel"][:1])
for sym in PLATE_WORDS:
    level_art.word_symbol(w, sym, 276, 30, "radius=6 fill=#2B2116 alpha=0.85")
# Room 2's two moon tablets, up close, say they open things of two kinds.
assert SIGN_OF["zoom17"] == SIGN_OF["zoom19"] and PLATE_KIND[17] != PLATE_KIND[19]

# A socket set whose tiles bear a mark says so over it, the mark at the plate's left: no rim, as
# no button is there.
TAKES_W, TAKES_H = 250, 44
HOLES = {SOCKETS[n] for n in SOCKETS_MARK if SOCKETS_MARK[n]}
assert len(HOLES) == 1, "one sentence names the holes of every marked set"
HOLES = HOLES.pop()
TAKES_WORDS = {"TakesWords": [t.format(k=HOLES) for t in (
    "Takes {k} tiles with this mark, in any order.", "يأخذ {k} قطع تحمل هذه العلامة، بأي ترتيب.",
    "Tager {k} brikker med dette mærke, i vilkårlig rækkefølge.",
    "Prend {k} tuiles portant cette marque, dans n'importe quel ordre.",
    "Nimmt {k} Plättchen mit diesem Zeichen, in beliebiger Reihenfolge.",
    "Δέχεται {k} πλακίδια με αυτό το σημάδι, με οποιαδήποτε σειρά.",
    "Accoglie {k} tessere con questo segno, in qualsiasi ordine.", "この印のあるタイルを{k}枚、どの順でも入れられる。",
    "이 표시가 있는 타일 {k}개를 순서 상관없이 넣습니다.", "Menerima {k} jubin bertanda ini, dalam apa-apa susunan.",
    "Przyjmuje {k} płytki z tym znakiem, w dowolnej kolejności.", "Recebe {k} peças com esta marca, em qualquer ordem.",
    "Принимает {k} плитки с этим знаком, в любом порядке.", "Admite {k} fichas con esta marca, en cualquier orden.",
    "Tar {k} brickor med det här märket, i valfri ordning.", "Bu işareti taşıyan {k} karo alır, sırası fark etmez.",
    "Nhận {k} viên gạch có dấu này, theo thứ tự bất kỳ.")]}
level_art.word_symbol(w, "TakesWords", TAKES_W - 48, TAKES_H - 4)
# A plate of its own per set, its mark inside it, so the level's code hides the plate and its mark
# as one once the set is full (the second player read a full dial's words as still waiting).
for z, mark in SOCKETS_MARK.items():
    if mark:
        w(f"symbol TakesWithMark{z} autoplay=no shape=rect w={TAKES_W} h={TAKES_H} radius=8 fill=#2B2116 alpha=0.88")
        assert "line=" not in out[-1], "the plate of a set's mark bears no button's rim"
        w("  place words TakesWords x=44 y=2 noinput")
        mark(w, 8, (TAKES_H - 26) // 2, 26, "  ")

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
        # A code bears the sign of the lock it opens, before it: the first player read "5412" and had
        # no sign of the lock it was for.
        lock = CODE_LOCK.get(sym)
        if lock in SIGN_OF:
            level_art.room_sign(lambda ln: w(f"{ln} on={frames}"), SIGN_OF[lock], 36, 80, 40, "  ")
        w(f"  text clue x={80 if lock in SIGN_OF else 20} y=70 w={200 if lock in SIGN_OF else 260} h=60 size=16 bold "
          f"align=center colour=#2B2116 noinput on={frames} \"{text}\"")
    if extra:
        extra()
# The sayings the clues show, in every language (English first).
CLUE_WORDS = {
    COLUMNS_NOTE: [COLUMNS_NOTE, "على اللوحة الزرقاء في هذه الغرفة، أدر الأعمدة حتى يصبح كل عمود بلون واحد.",
                   "På rummets blå panel: drej søjlerne, til hver har én farve.",
                   "Sur le panneau bleu de cette salle, tournez les colonnes jusqu'à ce que chacune soit d'une seule couleur.",
                   "Am blauen Feld dieses Raums: Dreh die Säulen, bis jede nur eine Farbe hat.",
                   "Στον μπλε πίνακα αυτού του δωματίου, γύρισε τις στήλες ώσπου η καθεμία να έχει ένα χρώμα.",
                   "Sul pannello blu di questa stanza, gira le colonne finché ognuna è di un solo colore.",
                   "この部屋の青いパネルで、列を回して各列を一色にそろえよう。",
                   "이 방의 파란 판에서 기둥을 돌려 각 기둥을 한 가지 색으로 맞추세요.",
                   "Pada panel biru bilik ini, putar tiang hingga setiap satu berwarna sama.",
                   "Na niebieskim panelu w tej sali obracaj kolumny, aż każda będzie w jednym kolorze.",
                   "No painel azul desta sala, gire as colunas até cada uma ter uma só cor.",
                   "На синей панели этой комнаты вращай столбцы, пока каждый не станет одного цвета.",
                   "En el panel azul de esta sala, gira las columnas hasta que cada una sea de un solo color.",
                   "På rummets blå panel: vrid pelarna tills var och en har en färg.",
                   "Bu odanın mavi panelinde sütunları her biri tek renk olana dek döndür.",
                   "Trên bảng xanh của phòng này, xoay các cột cho đến khi mỗi cột một màu."],
    RINGS_NOTE: [RINGS_NOTE, "على اللوحة الزرقاء في هذه الغرفة، أدر الحلقات الأربع حتى تصبح كل زاوية بلون واحد.",
                 "På rummets blå panel: drej de fire ringe, til hvert hjørne har én farve.",
                 "Sur le panneau bleu de cette salle, tournez les quatre anneaux jusqu'à ce que chaque coin soit d'une seule couleur.",
                 "Am blauen Feld dieses Raums: Dreh die vier Ringe, bis jede Ecke nur eine Farbe hat.",
                 "Στον μπλε πίνακα αυτού του δωματίου, γύρισε τα τέσσερα δαχτυλίδια ώσπου κάθε γωνία να έχει ένα χρώμα.",
                 "Sul pannello blu di questa stanza, gira i quattro anelli finché ogni angolo è di un solo colore.",
                 "この部屋の青いパネルで、四つの輪を回して各隅を一色にそろえよう。",
                 "이 방의 파란 판에서 네 고리를 돌려 각 모서리를 한 가지 색으로 맞추세요.",
                 "Pada panel biru bilik ini, putar empat cincin hingga setiap sudut berwarna sama.",
                 "Na niebieskim panelu w tej sali obracaj cztery pierścienie, aż każdy róg będzie w jednym kolorze.",
                 "No painel azul desta sala, gire os quatro anéis até cada canto ter uma só cor.",
                 "На синей панели этой комнаты вращай четыре кольца, пока каждый угол не станет одного цвета.",
                 "En el panel azul de esta sala, gira los cuatro anillos hasta que cada esquina sea de un solo color.",
                 "På rummets blå panel: vrid de fyra ringarna tills varje hörn har en färg.",
                 "Bu odanın mavi panelinde dört halkayı her köşe tek renk olana dek döndür.",
                 "Trên bảng xanh của phòng này, xoay bốn vòng cho đến khi mỗi góc một màu."],
    HOLES_NOTE: [HOLES_NOTE,
                 "على اللوحة الزرقاء في هذه الغرفة، اللوح ذو الثقبين الفارغين: حرّك قطعه حتى تطابق هدفه.",
                 "På rummets blå panel, brættet med to tomme huller: flyt dets brikker, til de passer med målet.",
                 "Sur le panneau bleu de cette salle, le plateau aux deux trous vides : déplacez ses jetons jusqu'à son but.",
                 "Am blauen Feld dieses Raums, das Brett mit zwei leeren Löchern: Zieh seine Steine, bis sie dem Ziel gleichen.",
                 "Στον μπλε πίνακα αυτού του δωματίου, το ταμπλό με τις δύο άδειες τρύπες: μετακίνησε τα πούλια ώσπου να ταιριάξουν με τον στόχο.",
                 "Sul pannello blu di questa stanza, la tavola con due buchi vuoti: sposta le pedine finché somigliano alla meta.",
                 "この部屋の青いパネル、空き穴二つの盤：コマを動かし目標にそろえよう。",
                 "이 방의 파란 판, 빈 구멍이 두 개인 판: 말을 옮겨 목표와 같게 만드세요.",
                 "Pada panel biru bilik ini, papan dengan dua lubang kosong: gerakkan buahnya hingga sama dengan matlamat.",
                 "Na niebieskim panelu w tej sali, plansza z dwoma pustymi dołkami: przesuwaj pionki, aż będą jak cel.",
                 "No painel azul desta sala, o tabuleiro com dois buracos vazios: mova as peças até igualarem a meta.",
                 "На синей панели этой комнаты, доска с двумя пустыми лунками: двигай фишки, пока они не совпадут с целью.",
                 "En el panel azul de esta sala, el tablero con dos huecos vacíos: mueve sus fichas hasta igualar la meta.",
                 "På rummets blå panel, brädet med två tomma hål: flytta pjäserna tills de liknar målet.",
                 "Bu odanın mavi panelindeki iki boş delikli tahta: taşlarını hedefe uyana dek oynat.",
                 "Trên bảng xanh của phòng này, bàn có hai lỗ trống: di chuyển các quân cho khớp với mục tiêu."],
}
level_art.word_symbol(w, "ClueWord", 260, 60, level_art.ON_PAPER)
# The lock each opened code is for: {clue symbol: lock's close-up}.
CODE_LOCK = {f"Clue{k}": f"zoom{n}" for k, n in ((2, 15), (4, 18))}
assert all(OPEN_CLUES[c][1] == SPEC.answer_of(f"puz{CODE_LOCK[f'Clue{OPEN_CLUES[c][0]}'][4:]}") for c in ("clue1", "clue4"))
for name, (k, text) in OPEN_CLUES.items():
    clue_view(f"Clue{k}", 10, text)
w("symbol Plate autoplay=no shape=rect w=300 h=120 radius=12 fill=#8C8170 shade=#6B6152 line=#2E2820 linewidth=2")
# The stick lies on the same light paper as the level's other item views: on dark wood of its own
# the view where the iron is put onto it looked like no other.
w("symbol StickView frames=10 labels=a1:1 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 "
  "shade=#C9B990 line=#9C7F55 linewidth=2")
w("  shape stick rect x=40 y=90 w=220 h=20 radius=6 fill=#7A4C28 shade=#4A2E18 noinput span=1..9")
# What it takes shows faint on it, in a gold rim, as on the level's drop targets: the first player
# saw a plain stick, dragged the iron onto its slot in the bag and found nothing took it.
w("  shape wants ellipse x=115 y=65 w=70 h=70 fill=#F4E6C0 alpha=0.35 line=#D8AE48 linewidth=3 noinput span=1..9")
w(f"  place wanted {ICON[CAP[6]]} x=127 y=77 alpha=0.6 noinput span=1..9")
# The iron on the stick makes the hammer, which lies there alone: the split halves it was drawn
# with stayed on the paper once it was taken, and read as a stick left broken.
w("  place obj9 Item frame=9 stop x=127 y=77 on=10")
w()

# The sling-shot trap.
# What sits on pots 3 and 4 until the pot after each is broken: a scorpion on 3, a snake on 4 (the
# creatures the two in-order breaks chase off), drawn as creatures, not as marks to aim at.
CREATURE_POT = {"scorpion": 3, "snake": 4}
POT_CREATURE_DRAWN = {}   # the creature each PotMark draws, by its pot
MSG_POT = {"snake": 4, "scorp": 3}   # the pot each message's words stand under
# The scorpion with its two claws ahead and its tail curled over its back to the sting: a body and
# a tail's hook alone read as a lizard, which no words named.
POT_CREATURE_DRAWN[3] = "scorpion"
w("symbol PotMark3 autoplay=no")
SCORP = "fill=#5A3A1A line=#2B1A0A linewidth=1 noinput"
w(f"  shape _ ellipse x=6 y=8 w=12 h=8 {SCORP}")
for k, (x, y) in enumerate(((16, 8), (19, 5), (20, 1))):
    w(f"  shape _ ellipse x={x} y={y} w=5 h=5 {SCORP}")
w("  shape _ poly x=15 y=0 points=5,1;0,0;3,3 fill=#2B1A0A noinput")
for y, pts in ((3, "6,4;2,0;0,3;2,1;4,4"), (13, "6,0;2,4;0,1;2,3;4,0")):
    w(f"  shape _ poly x=0 y={y} points={pts} fill=#5A3A1A line=#2B1A0A linewidth=1 noinput")
for x in (8, 11, 14):
    w(f"  shape _ poly x={x} y=14 points=0,0;2,0;0,4 fill=#2B1A0A noinput")
POT_CREATURE_DRAWN[4] = "snake"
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
    # The pot's number goes with the pot: over its shards it named a pot no longer there. (In the
    # core's units: the pot's label stood at 0, 50 of the pot, its stand at 5, 5.)
    w(f"  text _ x=-5 y=45 w=60 h=18 size=10 bold align=center colour=#F4E6C0 noinput span=1..7 \"{k}\"")
    if k in (3, 4):
        # The creature sits on its pot, and on the shards once its pot is broken, until it flees:
        # left where the pot's top had been, the snake floated over the empty ledge.
        w(f"  place mc PotMark{k} x=15 y=2 noinput")
        w("    key 7 y=2")
        w("    key 8 y=36")
    w(f"symbol PotStand{k} autoplay=no")
    w(f"  place pot PotCore{k} x=0 y=0")
    frames = 2 if k == 3 else 1
    w(f"symbol Pot{k} frames={frames} autoplay=no shape=rect w=60 h=70 radius=6 fill=#4A4136 alpha=0.4")
    w(f"  place st PotStand{k} x=5 y=5")
# A stone taken into the sling leaves the floor, a faint dent where it lay (the clip keeps its
# place, clear, for the tap): drawn whole with a dark middle, the spent stones seemed still there.
w("symbol SlingStone frames=3 autoplay=no shape=ellipse w=34 h=28 fill=#000000 alpha=0.01")
w("  frame 1")
w("    shape stone ellipse x=0 y=0 w=34 h=28 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=1 noinput")
w("  frame 2")
# A passed trap's stones lie spent, as one taken into the sling: green discs read as things still
# to do on a floor whose trap was done.
TAKEN_STONE = "    shape dent ellipse x=4 y=4 w=26 h=20 fill=#2E2820 alpha=0.35 noinput"
w(TAKEN_STONE)
w("  frame 3")
w(TAKEN_STONE)
assert out[-3] == TAKEN_STONE, "a passed trap's stones look as one taken into the sling"
AIM_X = {1: -150, 2: -75, 3: 0, 4: 75, 5: 150}
w("symbol Sling frames=70 labels=s1:1,s2:10,s3:20,s4:30,s5:40,s6:50,s7:60 autoplay=no")
w("  shape _ poly x=0 y=0 points=0,0;30,60;60,0;52,0;30,44;8,0 fill=#7A4C28 shade=#4A2E18 noinput")
w("  shape pouch ellipse x=20 y=40 w=20 h=14 fill=#4A2E18 noinput span=1..9")
# Loaded, aimed or shooting, a stone lies in the pouch as the floor's stones are drawn, in a gold
# ring: a pouch turning grey was all the first player saw of the sling being loaded.
w("  shape loaded ellipse x=10 y=30 w=40 h=34 fill=#F0D080 alpha=0.35 line=#F0D080 linewidth=3 noinput span=10..70")
w("  shape stone ellipse x=16 y=37 w=28 h=22 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=1 noinput "
  "span=10..70")
for lab, pot in (("s4", 1), ("s2", 2), ("s5", 3), ("s3", 4), ("s6", 5)):
    start = {"s2": 10, "s3": 20, "s4": 30, "s5": 40, "s6": 50}[lab]
    w(f"  shape aim rect x={30 + AIM_X[pot] // 5} y=-40 w=6 h=40 fill=#F2A33A noinput span={start}..{start + 9}")
# How the sling-shot is played, in words beside it: empty, a stone is tapped to load it; loaded, a
# pot is tapped to shoot. The first player found the pots took no tap until a stone was loaded, and
# lost ten minutes to it. The level's code turns the words to the sling's state.
SLING_WORDS = {
    "SlingLoadWords": [
        "Tap a stone on the floor to load the sling-shot.", "المس حجرًا على الأرض لتلقيم المقلاع.",
        "Tryk på en sten på gulvet for at lade slangebøssen.", "Touchez une pierre au sol pour charger la fronde.",
        "Tippe einen Stein am Boden an, um die Schleuder zu laden.",
        "Άγγιξε μια πέτρα στο πάτωμα για να γεμίσεις τη σφεντόνα.",
        "Tocca una pietra sul pavimento per caricare la fionda.", "床の石をタップしてパチンコに込めよう。",
        "바닥의 돌을 눌러 새총에 장전하세요.", "Ketik batu di lantai untuk mengisi lastik.",
        "Dotknij kamienia na podłodze, by załadować procę.", "Toque uma pedra no chão para carregar o estilingue.",
        "Коснитесь камня на полу, чтобы зарядить рогатку.", "Toca una piedra del suelo para cargar el tirachinas.",
        "Tryck på en sten på golvet för att ladda slangbellan.", "Sapanı doldurmak için yerdeki bir taşa dokun.",
        "Chạm một viên đá trên sàn để nạp ná cao su."],
    "SlingShootWords": [
        "Loaded! Now tap a pot to shoot at it.", "تم التلقيم! المس الآن جرّة لتصيبها.",
        "Ladet! Tryk nu på en krukke for at skyde på den.", "Chargée ! Touchez un pot pour tirer dessus.",
        "Geladen! Tippe jetzt einen Topf an, um darauf zu schießen.", "Γεμάτη! Άγγιξε τώρα ένα πιθάρι για να το χτυπήσεις.",
        "Carica! Ora tocca un vaso per colpirlo.", "装てん完了！壺をタップして撃とう。", "장전 완료! 항아리를 눌러 쏘세요.",
        "Sudah diisi! Ketik tempayan untuk menembaknya.", "Załadowana! Dotknij dzbana, by w niego strzelić.",
        "Carregado! Toque um pote para atirar nele.", "Заряжено! Коснитесь горшка, чтобы выстрелить.",
        "¡Cargado! Toca una vasija para dispararle.", "Laddad! Tryck på en kruka för att skjuta på den.",
        "Dolduruldu! Şimdi vurmak için bir çömleğe dokun.", "Đã nạp! Giờ chạm một chum để bắn."]}
for sym in SLING_WORDS:
    level_art.word_symbol(w, sym, 300, 36, "radius=6 fill=#2B2116 alpha=0.85")
w("symbol SlingHow frames=2 autoplay=no")
w("  place load SlingLoadWords x=0 y=0 noinput span=1..1")
w("  place shoot SlingShootWords x=0 y=0 noinput span=2..2")
w("  shape _ rect x=0 y=0 w=300 h=36 radius=6 fill=#000000 alpha=0 line=#F0D080 linewidth=2 noinput span=2..2")
# Where the sling-shot is set up: a forked post on a stone.
w("symbol SlingHit autoplay=no shape=rect w=80 h=60 radius=8 fill=#2E2820 alpha=0.6 line=#C9A04A linewidth=1")
w("  shape _ rect x=16 y=46 w=48 h=10 radius=3 fill=#8C8170 shade=#4A4136 noinput")
w("  shape _ poly x=26 y=6 points=0,0;6,0;14,18;22,0;28,0;17,26;17,40;11,40;11,26 fill=#7A4C28 shade=#4A2E18 "
  "noinput")


# Doors: shut on frame 1 as rendered ("a1"), opening from frame 2 (door6's from "a1"), open on the
# last frame where the way on stands; door7 and the horn take two sockets.
def pair_at(view, clip, k, px=44):
    """The corners of the `k` hollows of the seal or door `clip` of `view`, in its clip's units,
    each `px` on the stage (a door's across its leaf at head height)."""
    box = ART[view]["places"][clip]
    prop = "seal" if clip == "horn" else "door"
    ki = px / 44 / level_art.render_clip_at(box)[2]
    if prop == "seal":
        pts = [RenderedHollow(i, k) for i in range(k)]
    else:
        pts = [((i - (k - 1) / 2) * 0.7, 1.35) for i in range(k)]
    out = []
    for x, z in pts:
        cx, cy = level_art.render_face(box, prop, x, z)
        out.append((round(cx - 22 * ki, 1), round(cy - 22 * ki, 1)))
    return out, ki


def RenderedHollow(i, k):
    return level_art.RenderedClips.hollow(i, k, MID["seal"])


# The rooms' doors that take an item from the bag: {door clip: item}.
DOOR_TAKES = {d["target"]: d["items"][0] for d in SPEC["drops"] if re.fullmatch(r"door\d+", d["target"])}
# The doors a tap answers with what they take (PLACE_WAITS), the trap's among them.
TAPPED_DOORS = {t.split(".")[-1] for t in PLACE_WAITS if re.fullmatch(r"door\d+", t.split(".")[-1])}


def rendered_door(sym, view, clip, to, labels="", frames=12, pressed=False, sockets=None):
    """A door's clip on its rendered doorway: shut as rendered, its open layer on its last frame and
    the way on through it there; `pressed` opens it at a press anywhere on it; `sockets` (the
    socket clip) puts the items it takes across its leaf, numbered while it waits."""
    box = ART[view]["places"][clip]
    _, _, k, high = level_art.render_clip_at(box)
    w(f"symbol {sym} frames={frames}{labels} autoplay=no shape=rect w={level_art.RENDER_UNITS} h={high} "
      "fill=#000000 alpha=0")
    if pressed:
        level_art.render_pressed(w, high, f"1..{frames - 1}")
        # A door that opens at a press says so on its leaf while shut: room 7's plain shut door read
        # as one waiting for an item, and the first player tried the gold disc on it and stopped.
        # As wide on the stage as the leaf and a little over, at most its own size.
        ks = min(1.0, (level_art.RENDER_UNITS * k + 16) / level_art.TAP_TO_OPEN_W) / k
        tw, th = level_art.TAP_TO_OPEN_W * ks, level_art.TAP_TO_OPEN_H * ks
        w(f"  place tap {level_art.TAP_TO_OPEN} x={round((level_art.RENDER_UNITS - tw) / 2, 1)} "
          f"y={round(high * 0.42 - th / 2, 1)} sx={ks:.3f} sy={ks:.3f} noinput span=1..1")
    level_art.render_layer(w, ART, f"{view}.{clip}.open", box, f" on={frames}")
    if sockets:
        at, ki = pair_at(view, clip, 2)
        # The holes cut in the leaf the wheels go into, while it waits for them.
        for x, y in at:
            w(f"  shape _ ellipse x={x} y={y} w={round(44 * ki, 1)} h={round(44 * ki, 1)} fill=#15110D "
              f"line=#D8AE48 linewidth={max(1, round(2 * ki))} noinput span=1..{frames - 1}")
        # Either wheel goes into the first free hole: the holes are numbered, beside them.
        level_art.hole_numbers_at(w, at, f"1..{frames - 1}", size=44 * ki, text=round(14 * ki), above=True)
        # Each hole shows faint what it takes, as the horn's seal does: room 8's empty holes said
        # nothing, and the first player tried the two stones of room 3 in them.
        takes = next(t["items"] for t in SPEC["sockets"] if t["target"] == clip)
        for i, (x, y) in enumerate(at):
            w(f"  place wanted{i + 1} {ICON[CAP[takes[0]]]} x={x} y={y} sx={ki:.3f} sy={ki:.3f} alpha=0.45 noinput "
              f"span=1..{frames - 1}")
        for i, (x, y) in enumerate(at):
            w(f"  place i{i + 1} {sockets} x={x} y={y} sx={ki:.3f} sy={ki:.3f} span=1..{frames - 1}")
    if clip in TAPPED_DOORS:
        # While shut its whole leaf takes a tap, so the tap reaches the door and its sign answers.
        level_art.render_pressed(w, high, "1..1")
    wants = DOOR_TAKES.get(clip)
    if wants:
        # What it takes shows faint on its shut leaf, in a gold rim, as on the level's drop targets:
        # room 2's plain door took no tap, and the first player did not know the axe went there.
        d, ki = 56 / k, 40 / 46 / k
        cx, cy = level_art.RENDER_UNITS / 2, high * 0.45
        w(f"  shape wants ellipse x={round(cx - d / 2, 1)} y={round(cy - d / 2, 1)} w={round(d, 1)} h={round(d, 1)} "
          f"fill=#F4E6C0 alpha=0.25 line=#D8AE48 linewidth={round(3 / k)} noinput span=1..1")
        w(f"  place wanted {ICON[CAP[wants]]} x={round(cx - 23 * ki, 1)} y={round(cy - 23 * ki, 1)} sx={ki:.3f} "
          f"sy={ki:.3f} alpha=0.6 noinput span=1..1")
        if wants in MARKS:
            MARKS[wants](w, round(cx + 3 * ki, 1), round(cy + 3 * ki, 1), round(20 * ki, 1), "  ", " span=1..1",
                         hollow=True)
    if to:
        level_art.render_door_way(w, to, high, k, frames)

w("symbol Spike frames=16 autoplay=no")
w("  shape _ poly x=0 y=30 points=0,20;8,0;16,20 fill=#8C8170 shade=#4A4136 noinput")
w("    key 5 y=0")
w("    key 12 y=30")
rendered_door("Door12", "main3", "door2", "main4", " labels=a1:1")
# The pots of the trap's rule as its failure panel draws them.
def rule_pot(x, y, k, suffix=""):
    """A small numbered pot, 22 x 26, as the trap's rules and its failure panel draw them."""
    w(f"  shape _ poly x={x} y={y} points=6,0;16,0;22,8;19,26;3,26;0,8 fill=#9C7F55 shade=#6B4A28 noinput{suffix}")
    w(f"  text _ x={x} y={y + 4} w=22 h=18 size=13 bold align=center colour=#2B2116 noinput{suffix} \"{k}\"")


def rule_arrow(x, y, suffix=""):
    """An arrow, 24 x 18 from (x, y + 4), from one pot to the one broken after it."""
    w(f"  shape _ poly x={x} y={y + 4} points=0,6;14,6;14,0;24,9;14,18;14,12;0,12 fill=#F4E6C0 noinput{suffix}")


# The order in words: drawn as "4 -> 1", the first player read it as a move to make, not as the
# order the pots are to be broken in.
POT_RULE_WORDS = {"PotRuleWords": [
    "Break pot 4 before pot 1, and pot 3 before pot 2. Break pot 5 last.",
    "اكسر الجرة 4 قبل الجرة 1، والجرة 3 قبل الجرة 2. اكسر الجرة 5 أخيرًا.",
    "Knus krukke 4 før krukke 1 og krukke 3 før krukke 2. Knus krukke 5 til sidst.",
    "Cassez le pot 4 avant le pot 1, et le pot 3 avant le pot 2. Cassez le pot 5 en dernier.",
    "Zerbrich Topf 4 vor Topf 1 und Topf 3 vor Topf 2. Zerbrich Topf 5 zuletzt.",
    "Σπάσε το πιθάρι 4 πριν από το 1 και το 3 πριν από το 2. Σπάσε το πιθάρι 5 τελευταίο.",
    "Rompi il vaso 4 prima del vaso 1 e il vaso 3 prima del vaso 2. Rompi il vaso 5 per ultimo.",
    "壺4は壺1より先に、壺3は壺2より先に割る。壺5は最後に割る。",
    "항아리 4는 항아리 1보다 먼저, 항아리 3은 항아리 2보다 먼저 깨세요. 항아리 5는 마지막에 깨세요.",
    "Pecahkan tempayan 4 sebelum tempayan 1, dan tempayan 3 sebelum tempayan 2. Pecahkan tempayan 5 paling akhir.",
    "Rozbij dzban 4 przed dzbanem 1, a dzban 3 przed dzbanem 2. Dzban 5 rozbij na końcu.",
    "Parta o pote 4 antes do pote 1 e o pote 3 antes do pote 2. Parta o pote 5 por último.",
    "Разбейте горшок 4 раньше горшка 1, а горшок 3 раньше горшка 2. Горшок 5 разбейте последним.",
    "Rompe la vasija 4 antes que la 1, y la 3 antes que la 2. Rompe la vasija 5 la última.",
    "Krossa kruka 4 före kruka 1 och kruka 3 före kruka 2. Krossa kruka 5 sist.",
    "4. çömleği 1. çömlekten, 3. çömleği 2. çömlekten önce kır. 5. çömleği en son kır.",
    "Đập chum 4 trước chum 1, chum 3 trước chum 2. Đập chum 5 sau cùng."]}
POT_RULE_AT = (170, 50, 440, 50)   # in the trap, over the pots' ledge (its pots' tops at 108)
assert POT_RULE_AT[1] >= 48 and POT_RULE_AT[1] + POT_RULE_AT[3] < 108
level_art.word_symbol(w, "PotRuleWords", *POT_RULE_AT[2:], "radius=8 fill=#2B2116 alpha=0.88")
# The trap stands over the whole room: its rules and pots on a ledge up the wall over the room's
# objects, the spikes under them, the stones, the sling-shot and its post on the floor, its way on
# the room's door.
POT_X = {k: 225 + 68 * (k - 1) for k in range(1, 6)}   # the pots' left edges (the trap stands at 0, 0)
w("symbol SlingTrap autoplay=no")
w(f"  place rules PotRuleWords x={POT_RULE_AT[0]} y={POT_RULE_AT[1]} noinput")
w("  shape floor rect x=215 y=178 w=350 h=8 fill=#3C4A58 shade=#26323C noinput")
for k in range(1, 6):
    w(f"  place p{k} Pot{k} x={POT_X[k]} y=108")
    w(f"  place k{k} SlingStone x={230 + 56 * (k - 1)} y=322")
for k in range(1, 4):
    w(f"  place spk{k} Spike x={262 + 120 * (k - 1)} y=180 noinput")
# The sling-shot once set up stands on its post's stone, where it was dropped (60 wide on the post's
# 80): beside it, it read as put in the wrong place.
HIT_AT, HIT_W, SLING_W = (310, 362), 80, 60
SLING_AT = (HIT_AT[0] + (HIT_W - SLING_W) // 2, HIT_AT[1])
assert SLING_AT[0] + SLING_W / 2 == HIT_AT[0] + HIT_W / 2, "the sling-shot stands beside its post"
w(f"  place sling Sling x={SLING_AT[0]} y={SLING_AT[1]}")
w(f"  place hit SlingHit x={HIT_AT[0]} y={HIT_AT[1]}")
# Beside the sling-shot, under the room's door and clear of the stones and the item-name plate.
HOW_AT = (SLING_AT[0] + SLING_W + 12, HIT_AT[1] + 8)
assert HOW_AT[0] + 300 <= 730 and HOW_AT[1] >= 322 + 28 + 6 and HOW_AT[1] + 36 <= 440
w(f"  place how SlingHow x={HOW_AT[0]} y={HOW_AT[1]} noinput")
x2, y2, k2, _ = level_art.render_clip_at(ART["main3"]["places"]["door2"])
w(f"  place door2 Door12 x={x2} y={y2} sx={k2:.3f} sy={k2:.3f}")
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
# What a broken pot frees, said while the creature leaves its pot (the trap hides the panel itself,
# 1.5 s on): its second line says the order was right, in words, not on a button: drawn as an OK
# button, it was tapped after the panel had gone, and the tap opened the niche under it.
for sym in ("SnakeMsg", "ScorpMsg"):
    w(f"symbol {sym} autoplay=no shape=rect w=320 h=96 radius=10 fill=#3A2E22 line=#C9A04A linewidth=2")
    w("  place txt Message x=10 y=8")
    w("  place btn Caption x=70 y=58 noinput")
w()

# The beach trap.
STANDS = {1: 1, 2: 5, 3: 11, 4: 23, 5: 28, 6: 40, 7: 44, 8: 57}
STAND_X = {k: 20 + 70 * (k - 1) for k in STANDS}
BEACH_AT = (20, 30)   # where room 6 places the trap
SEA_TOP = BEACH_AT[1] + 230   # the trap's sea, from its top down over the doorway's foot
ROCK_Y = 246   # the rocks' top in the trap
labels = ",".join([f"s{k}:{f}" for k, f in STANDS.items()] + [f"p{k}:{STANDS[k] + 1}" for k in range(1, 8)])
w("symbol HeroBody autoplay=no shape=rect w=26 h=50 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=3 y=-20 w=20 h=20 fill=#E9DCB5 noinput")
w(f"symbol Hero frames=57 labels={labels} autoplay=no")
w(f"  place hit HeroBody x={STAND_X[1]} y=200 noinput")
for k in range(1, 8):
    a, b = STANDS[k] + 1, STANDS[k + 1]
    half = (a + b) // 2
    w(f"    key {a} x={STAND_X[k]} y=200")
    w(f"    key {half} x={(STAND_X[k] + STAND_X[k + 1]) // 2} y=140")
    w(f"    key {b} x={STAND_X[k + 1]} y=200")
# A fish, drawn as one (tail, body, fin and eye): a plain gold oval read as a float bobbing on the
# wall. It keeps its 40 x 22 box, which the fish checks test against the hero, and its leap.
w("symbol FishBody autoplay=no shape=ellipse w=40 h=22 fill=#D8AE48 alpha=0")
w("  shape _ poly x=0 y=2 points=0,0;12,9;0,18 fill=#C9A04A shade=#9A6A2C noinput")
w("  shape _ ellipse x=9 y=2 w=31 h=18 fill=#D8AE48 shade=#9A6A2C noinput")
w("  shape _ poly x=19 y=0 points=0,4;6,0;12,4 fill=#C9A04A noinput")
w("  shape _ ellipse x=31 y=7 w=4 h=4 fill=#1E1A14 noinput")
w("symbol Leap frames=14 autoplay=no")
w("  place _ FishBody x=0 y=90 noinput")
w("    key 2 y=0")
w("    key 5 y=0")
w("    key 6 y=90")
# A ring on the water where the fish went under, for the frames after its dive: the leap lasts four
# frames, and players saw a fish that never moved, with nothing to tell them "just after it dives".
# It spans the fish's own height at rest, so the fish's box the checks test grows no taller.
w("  shape dived ellipse x=-10 y=90 w=60 h=22 fill=#FFFFFF alpha=0 line=#E8F4FF linewidth=2 noinput span=6..13")
w("symbol Fish autoplay=no")
w("  place fsh Leap x=0 y=0")
w("symbol Rock autoplay=no shape=ellipse w=50 h=24 fill=#8C8170 shade=#4A4136")
# The crossing's rule in words on the sea, under the fish: the first player found the two jumps
# by trial and was caught at the last ring, not knowing a leap is to be timed to its fish.
# The leap's moment named by what is drawn: the first player read "just after its fish dives" only
# from the white ring on the water and the fish gone.
BEACH_WORDS = {"BeachWords": [
    "Step over plain water, leap at a gold ring. Leap while the white ring shows where its fish went under: a fish leaping up as you pass sends you back.",
    "اخطُ فوق الماء الصافي، واقفز عند الحلقة الذهبية. اقفز ما دامت الحلقة البيضاء تُظهر أين غاصت سمكتها: السمكة القافزة وأنت تعبر تعيدك إلى البداية.",
    "Gå over det rene vand, spring ved en guldring. Spring, mens den hvide ring viser, hvor fisken dykkede: en fisk, der springer op, mens du passerer, sender dig tilbage.",
    "Avancez sur l'eau libre, sautez à un anneau doré. Sautez tant que l'anneau blanc montre où son poisson a plongé : un poisson qui bondit à votre passage vous renvoie au départ.",
    "Geh über freies Wasser, spring an einem goldenen Ring. Spring, solange der weiße Ring zeigt, wo sein Fisch abgetaucht ist: ein Fisch, der beim Vorbeikommen hochspringt, schickt dich zurück.",
    "Πέρνα πάνω από το καθαρό νερό, πήδα σε χρυσό δαχτυλίδι. Πήδα όσο ο λευκός κύκλος δείχνει πού βούτηξε το ψάρι του: ψάρι που πηδά καθώς περνάς σε γυρίζει στην αρχή.",
    "Passa sull'acqua libera, salta a un anello d'oro. Salta finché l'anello bianco mostra dove si è immerso il suo pesce: un pesce che balza mentre passi ti rimanda all'inizio.",
    "何もない水は歩いて渡り、金の輪の所は跳ぶ。白い輪が魚の潜った所を示している間に跳ぼう。通るときに魚が跳ねると最初に戻される。",
    "빈 물 위는 걸어서, 금색 고리에서는 뛰어 건너세요. 흰 고리가 물고기가 잠수한 곳을 보여 줄 때 뛰세요: 지나갈 때 물고기가 튀어 오르면 처음으로 돌아갑니다.",
    "Langkah di atas air kosong, lompat di gelang emas. Lompat selagi gelang putih menunjukkan tempat ikannya menyelam: ikan yang melompat ketika anda lalu menghantar anda ke permulaan.",
    "Przejdź nad czystą wodą, skacz przy złotym kółku. Skacz, gdy białe kółko pokazuje, gdzie zanurkowała ryba: ryba wyskakująca, gdy przechodzisz, odsyła cię na start.",
    "Passe sobre a água livre, salte num anel dourado. Salte enquanto o anel branco mostra onde o peixe mergulhou: um peixe que salta quando passa manda-o para o início.",
    "Над чистой водой шагайте, у золотого кольца прыгайте. Прыгайте, пока белый круг показывает, где нырнула рыба: рыба, выпрыгнувшая на пути, вернёт вас к началу.",
    "Pasa sobre el agua libre, salta en un anillo dorado. Salta mientras el anillo blanco muestra dónde se sumergió su pez: un pez que salta al pasar te devuelve al inicio.",
    "Gå över fritt vatten, hoppa vid en guldring. Hoppa medan den vita ringen visar var fisken dök: en fisk som hoppar upp när du passerar skickar dig tillbaka.",
    "Boş suyun üstünden adımla, altın halkada atla. Beyaz halka balığın daldığı yeri gösterirken atla: geçerken sıçrayan bir balık seni başa gönderir.",
    "Bước qua chỗ nước trống, nhảy ở vòng vàng. Hãy nhảy khi vòng trắng còn hiện chỗ cá lặn xuống: cá nhảy lên lúc bạn qua sẽ đưa bạn về đầu."]}
# In the trap: on the sea under the fish, over its foot, and under the foot of room 5's doorway
# behind the trap (its way back, at y 178 to 360 on the room): laid higher, the rule cut across
# the doorway's foot.
BEACH_WORDS_AT = (10, 331, 560, 48)
FISH_FOOT = 180 + 90 + 22   # a fish at rest under the water: its clip's y, its leap's depth, its height
assert FISH_FOOT < BEACH_WORDS_AT[1] and BEACH_WORDS_AT[1] + BEACH_WORDS_AT[3] <= 380 and ROCK_Y + 24 < BEACH_WORDS_AT[1]
level_art.word_symbol(w, "BeachWords", *BEACH_WORDS_AT[2:], "radius=6 fill=#1E3A5A alpha=0.8")
w("symbol BeachTrap autoplay=no")
# The sea takes a tap and answers nothing, so a tap on the board (its rocks lie on it and let taps
# through to it) never reaches the room behind it: the first player's tap on the second rock took
# room 5's doorway under it.
w(f"  shape sea rect x=0 y=230 w=580 h=150 {SEA}")
assert all(ROCK_Y >= 230 and ROCK_Y + 24 <= 380 and 0 <= STAND_X[k] - 12 and STAND_X[k] + 38 <= 580 for k in range(1, 9)), \
    "every rock lies on the sea"
for k in range(1, 9):
    w(f"  place rock{k} Rock x={STAND_X[k] - 12} y={ROCK_Y} noinput")
for k, x in ((1, 195), (2, 335), (3, 470)):
    w(f"  place fish{k} Fish x={x} y=180 noinput")
w(f"  place rule BeachWords x={BEACH_WORDS_AT[0]} y={BEACH_WORDS_AT[1]} noinput")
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
rendered_door("BeachDoor", "main6", "door5", "", frames=2)
w()
# The ending.
for k in range(1, 20):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
w("symbol SubLeft languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
level_art.voice_clip(w, "voice12")
w("symbol Story frames=3200 labels=a1:2,a2:3200 autoplay=no shape=rect w=560 h=340 radius=12 "
  "fill=#141821 line=#7FD8F0 linewidth=2")
# The story is told over the last hall, its door open on the way out, the picture the player
# leaves: its words stood over a bare orange disc, nothing of the temple.
LAST_ROOM, LAST_DOOR = "main8", "main8.door7.open"
# The picture fills the whole stage from the story's place on it: drawn in a box, the hall showed
# round its edges again and read as the live room behind a still.
STORY_AT = (80, 56)
w(f"  shape room picture picture={level_art.render_picture(LAST_ROOM)} x={-STORY_AT[0]} y={-STORY_AT[1]} w=800 "
  "h=480 noinput")
(dx, dy), (dw, dh) = ART[LAST_DOOR]["at"], ART[LAST_DOOR]["size"]
w(f"  shape _ picture picture={level_art.render_picture(LAST_DOOR)} x={dx - STORY_AT[0]} y={dy - STORY_AT[1]} "
  f"w={dw} h={dh} noinput")
assert any(d["view"] == LAST_ROOM and d["clip"] == "door7" for d in SPEC["doors"]), "the story shows the way out"
# One subtitle clip per stretch of the story, each from its cue to the next.
CUES = [3, 286, 320, 360, 706, 899, 1142, 1169, 1201, 1324, 1493, 1751, 1890, 2081, 2311, 2500, 2741, 3074, 3154]
# Over the hall, what the words tell: the sea pours in and fills it, light shines down from above,
# the surface breaks to the sky over the waves, the shore's sand comes up under the swimmer and the
# temple's tower sinks away behind. The words ran over the hall as it was, which showed none of it.
(X0, Y0), (SW, SH) = (-STORY_AT[0], -STORY_AT[1]), (800, 480)
CUE = dict(zip(("pours", "breath", "floods", "dome", "light", "faster", "almost", "surface", "waves", "sand",
                "sinks", "tower", "closes"), CUES[1:14]))
HORIZON = Y0 + 200   # the sea's top once the swimmer is up


w(f"  shape flood rect x={X0} y={Y0 + SH} w={SW} h={SH} fill=#1E5A8C alpha=0.75 noinput "
  f"span={CUE['pours']}..{CUE['surface'] - 1}")
level_art.key_steps(w, CUE['pours'], CUE['dome'], Y0 + SH, Y0)
for i, (bx, by) in enumerate(((120, 380), (300, 400), (470, 390), (560, 410))):
    w(f"  shape _ ellipse x={X0 + bx} y={Y0 + by} w=14 h=14 fill=#CFEFFF alpha=0.7 line=#FFFFFF linewidth=1 noinput "
      f"span={CUE['dome']}..{CUE['surface'] - 1}")
    level_art.key_steps(w, CUE['dome'], CUE['surface'] - 1, Y0 + by, Y0 + 40 + 20 * i, every=30)
w(f"  shape shaft poly x={X0 + 240} y={Y0} points=80,0;240,0;320,400;0,400 fill=#FFF4D8 alpha=0 noinput "
  f"span={CUE['light']}..{CUE['surface'] - 1}")
w(f"    key {CUE['light']} alpha=0.3")
w(f"    key {CUE['almost']} alpha=0.5")
w(f"  shape sky rect x={X0} y={Y0} w={SW} h={HORIZON - Y0} fill=#9CCBE8 shade=#E9F4FA noinput span={CUE['surface']}..3200")
w(f"  shape sun ellipse x={X0 + 560} y={Y0 + 70} w=60 h=60 fill=#F6D77A noinput span={CUE['surface']}..3200")
# The temple's tower on the sea's line, behind the sea, going down into it until the sea closes.
w(f"  shape tower poly x={X0 + 150} y={HORIZON - 120} points=14,120;14,46;6,46;6,34;20,12;40,0;60,12;74,34;74,46;66,46;66,120 fill=#6B6152 "
  f"shade=#4A4136 line=#2E2820 linewidth=2 noinput span={CUE['sinks']}..{CUE['closes']}")
level_art.key_steps(w, CUE['sinks'], CUE['tower'], HORIZON - 120, HORIZON - 40)
level_art.key_steps(w, CUE['tower'] + 20, CUE['closes'], HORIZON - 40, HORIZON + 4)
w(f"  shape sea rect x={X0} y={HORIZON} w={SW} h={Y0 + SH - HORIZON} fill=#3C64B4 shade=#24407A noinput span={CUE['surface']}..3200")
for i in range(10):
    w(f"  shape _ poly x={X0 + 80 * i} y={HORIZON - 6} points=0,8;20,0;40,8;60,0;80,8;80,12;0,12 fill=#7FB8D8 noinput "
      f"span={CUE['surface']}..3200")
w(f"  shape sand poly x={X0} y={Y0 + SH} points=0,40;200,10;420,0;620,14;800,30;800,140;0,140 fill=#E0C48A "
  f"shade=#B89A5E noinput span={CUE['sand']}..3200")
level_art.key_steps(w, CUE['sand'], CUE['sand'] + 60, Y0 + SH, Y0 + SH - 140, every=6)
w("  place mc VoiceClip x=0 y=0")
for k, a, b in level_art.cue_spans(CUES, 3200):
    w(f"  place txt Sub{k} x=50 y=280 span={a}..{b}")
# The two lines on the stones of room 3 hold only for a player who took them: for the rest the
# level's code shows this one over both (the first player, who left them, read of stones in hand).
STONE_CUES = (15, 16)
w(f"  place bare SubLeft x=50 y=280 span={CUES[STONE_CUES[0] - 1]}..{CUES[STONE_CUES[-1]] - 1}")
w()

# The copies the close-ups show of the neighbours at their edges: the room's copy of each clip as
# its own close-up draws it (its layers from its close-up's render), without the hot-spot the room's
# copy carries or the code plate it shows over the room, which its own close-up gives. Room 7's moon
# panel drew the tile dial beside it empty with two tiles in, and the chests beside a close-up
# stood shut once open. The gates' copies, which send the player to their boards, are left out, but
# where the render draws the gate's state: room 1's gem plate stood empty beside its neighbours once
# its gems were in.
NOT_BESIDE = re.compile(rf"{R.ROOM_ONLY.pattern}|\s+(shape code|text clue|shape code_sign)")


BESIDE = {z: R.neighbours(z, [m for m in sorted(R.clips)
                              if m not in GATES and (m not in SPEC.gates() or R.changes(m))])
          for z in list(range(1, 58)) + list(range(61, 67))}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), NOT_BESIDE)
w()

# ---- The level timeline: the first hall behind the title; each view its own render.
LAST = "iner11"
level_art.render_timeline_head(w, 12, BTN, lambda: level_art.title_plate(w), first="promopg")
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

# Each scene's door, and where its open frame leads.
DOORS = {2: ("door1", "main3"), 4: ("door3", "main5"), 5: ("door4", "main6"), 7: ("door6", "main8"),
         8: ("door7", "")}
# The boards stand in their rooms, each entered through its gate alone (the niche's seal, the
# diamond plate): THROUGH_GATE. The plain views are carved stones and murals: PLAIN, CARVED.
# A drop target bears its sign at its foot, under where its item goes.
DROP_SPOTS = {f"zoom{z}" for z in DROPS}


def carving_on(z, view, dz=0.0, fill=0.62):
    R.carving(z, view, CARVED[z], MID["panel"], dz, fill)


def lying_on(z, view, k):
    """Where the item of close-up z lies in `view`, k times its size: in its niche, on the heap of
    sand on its sill."""
    x, y = R.stage(z, 0.0, SILL, view)
    return round(x - 23 * k), round(y - 23 * k)


def beach_ways(room, places):
    """The beach's ways as render_way writes them, each plate (`<way>_to`) at its doorway's top,
    over the sea: in the water under the rocks it lay across the trap's sea, and at head height the
    first player found it under the hero's feet. Gives (the ways, their plates): the ways written
    before the trap (what the trap draws over a doorway takes no press, so the doorway still takes
    it), the plates after it, so the hero leaps behind "Room 5" rather than across it."""
    ways, plates = [], []
    for way in room["ways"]:
        box, got, word = places[f"way.{way['to']}"], [], "WordBack" if way["side"] == "back" else "WordOn"
        level_art.render_way(got.append, way["to"], box, word)
        high = level_art.way_caption(way["to"], word)[2] + 8   # the plate's, as render_way draws it
        top = box[1] + 2
        assert top + high <= SEA_TOP, "the beach's doorway has no room for its plate over the sea"
        for line in got:
            if re.match(r"\s+place \S+_to ", line):
                plates.append(re.sub(r" y=\S+", f" y={top}", line, count=1))
            else:
                ways.append(line)
    return ways, plates


def sling_room(places):
    """Room 3: the sling-shot trap over the room (its door in the room's doorway, its clip's own),
    the scroll laid there once the trap is passed, and the trap's messages."""
    w("    place sling_trap SlingTrap x=0 y=0")
    # Under pot 5, on the wall below its ledge, where the scroll fell from it (the spikes there are
    # gone with the trap): far at the room's foot it seemed to come from nowhere.
    w(f"    place obj26 Item frame=26 stop x={POT_X[5] + 7} y=184")
    assert POT_X[5] <= POT_X[5] + 7 and POT_X[5] + 7 + 46 <= POT_X[5] + 60, "the scroll lies under pot 5"
    w("    place panel1 SlingMsg x=400 y=362")   # beside the sling-shot, clear of the item-name plate
    # Both lead back to main2: the passage goes with the message once the sling-shot is found; the
    # way back that stays lies over it, on the same doorway, and names it, so one way shows.
    x, y, bw, bh = places["way.bmain2"]
    w(f"    button main2 x={x} y={y} w={bw} h={bh} label=\"\" fillalpha=0.01")
    level_art.render_way(w, "bmain2", places["way.bmain2"], "WordBack")
    # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
    w("    place txt1 LifePanel2 x=25 y=216 overlaps")
    w("    place clkall EarlyMsg x=150 y=200 overlaps")
    # Each creature's words stand under the pot it sits on, which it flees once the pot after it breaks.
    for name, sym in (("snake", "SnakeMsg"), ("scorp", "ScorpMsg")):
        pot = MSG_POT[name]
        w(f"    place {name} {sym} x={POT_X[pot] + 30 - 160} y=190 overlaps")


# The socket sets whose items come partly from another room: {N: (groups, room, plate size)}, the
# groups [(room, items)] every item of the set in the room it is found in. Each plate says where
# the set is needed, then shows each room's items faint in hollows with that room's name after
# them (written before the level's frames). With an arrow and the room's name alone, room 8's plate
# over its door read as that door's way, and room 7's as a way over its dial; naming only the items
# found elsewhere, room 7's dial's two tiles "found in Room 8" read as all three, and room 7's one
# wheel "found in this room" as both of room 8's door's.
FROM_ELSEWHERE = {}
FROM_LINES = []
FROM_WORDS = {}
# Where the set is needed, here or in another room.
HERE_TEXT = ["Needed here.", "مطلوب هنا.", "Skal bruges her.", "À mettre ici.", "Gehört hierher.", "Χρειάζεται εδώ.",
             "Va messo qui.", "ここに置く物。", "여기에 놓을 물건.", "Diperlukan di sini.", "Potrzebne tutaj.", "Vai aqui.",
             "Нужно здесь.", "Va aquí.", "Behövs här.", "Buraya gerekli.", "Cần đặt ở đây."]
NEEDED_IN_TEXT = ["Needed in: {room}.", "مطلوب في: {room}.", "Skal bruges i: {room}.", "À mettre dans : {room}.",
                  "Gehört in: {room}.", "Χρειάζεται σε: {room}.", "Serve in: {room}.", "{room}で使う物。",
                  "{room}에서 쓰는 물건.", "Diperlukan di: {room}.", "Potrzebne w miejscu: {room}.", "Vai em: {room}.",
                  "Где нужно: {room}.", "Va en: {room}.", "Behövs i: {room}.", "Gereken yer: {room}.", "Cần ở: {room}."]
FROM_WORD_W, FROM_WORD_H = 220, 30
ROOM_SYM, ROOM_W, ROOM_H = level_art.ROOM_WORD


def plate_word(word, texts):
    """Declares the translated word `word` of the need's plates once (before the plates)."""
    if word not in FROM_WORDS:
        FROM_WORDS[word] = texts
        FROM_LINES[0:0] = [f"symbol {word} languages tag=Word autoplay=no shape=rect w={FROM_WORD_W} "
                           f"h={FROM_WORD_H} fill=#2B2116 alpha=0"]


def found_in(item, here):
    """The room item `item` is found in: its giver's or the close-up it lies on, else `here`."""
    giver = next((g for g, got in REWARDS.items() if item in got), None)
    if giver is None:
        giver = next((z for z, got in LOOSE.items() if got == item), None)
    return IN_ROOM.get(f"zoom{giver}", here) if giver is not None else here


def plate_size(groups, rows):
    """(w, h) of a need's plate of `groups`: its words before the items (`rows` 1) or over them (2)."""
    items_w = sum(44 * len(items) + ROOM_W + 4 for _, items in groups)
    if rows == 1:
        return 4 + FROM_WORD_W + 6 + items_w, 44
    return 4 + max(FROM_WORD_W, items_w), 4 + FROM_WORD_H + 44


NEED_ITEMS = set()


def need_item(item, marked):
    """The symbol of item `item` faint in its hollow on a need's plate (its mark hollow on it where
    `marked`), declared once, before the plates."""
    sym = f"NeedItem{item}{'Marked' if marked else ''}"
    if sym not in NEED_ITEMS:
        NEED_ITEMS.add(sym)
        lines = [f"symbol {sym} autoplay=no",
                 "  shape _ ellipse x=1 y=3 w=38 h=38 fill=#15110D line=#F0D080 linewidth=1 noinput",
                 f"  place _ Item frame={item} stop x=2 y=4 sx=0.8 sy=0.8 alpha=0.6 noinput"]
        if marked and item in MARKS:
            MARKS[item](lines.append, 26, 26, 14, "  ", "", hollow=True)
        FROM_LINES[0:0] = lines
    return sym


def need_plate(name, words, groups, marked, rows=1):
    """Writes a need's plate: its words `words`, then (on the same row, or under them with `rows`
    2) for each (room, items) of `groups` the items faint in their hollows and the room's name.
    Returns the plate's (width, height)."""
    wide, high = plate_size(groups, rows)
    FROM_LINES.append(f"symbol {name} autoplay=no shape=rect w={wide} h={high} radius=8 fill=#2B2116 alpha=0.88 "
                      "line=#D8AE48 linewidth=2")
    FROM_LINES.append(f"  place words {words} x={4 if rows == 1 else (wide - FROM_WORD_W) // 2} "
                      f"y={(44 - FROM_WORD_H) // 2 if rows == 1 else 4} noinput")
    x, y = (4 + FROM_WORD_W + 6, 0) if rows == 1 else (4, 4 + FROM_WORD_H)
    for g, (room, items) in enumerate(groups, 1):
        for item in items:
            # Each item its own clip, which the level's code hides once the item is set in its place:
            # room 7's plate still named the tile of room 7 after the first player had set it.
            FROM_LINES.append(f"  place need{item} {need_item(item, marked)} x={x} y={y} noinput")
            x += 44
        FROM_LINES.append(f"  place room{g} {ROOM_SYM.format(level_art.number(room, 'main'))} x={x} "
                          f"y={y + (44 - ROOM_H) // 2} noinput")
        x += ROOM_W + 4
    assert x <= wide, (name, x, wide)
    return wide, high


def by_room(items, here):
    """[(room, items)] of `items` by the room each is found in, rooms in their order."""
    rooms = {}
    for item in items:
        rooms.setdefault(found_in(item, here), []).append(item)
    return sorted(rooms.items(), key=lambda ri: level_art.number(ri[0], "main"))


plate_word("NeededHere", HERE_TEXT)
for t in SPEC["sockets"]:
    # A scene's own set (the horn, a door) goes by its clip's name, a close-up's by its number.
    n = t["target"] if t["view"].startswith("main") else level_art.number(t["view"], "zoom")
    here = t["view"] if isinstance(n, str) else IN_ROOM[f"zoom{n}"]
    groups = by_room(t["items"], here)
    # A marked dial's plate names its rooms even where all its tiles lie in its own room: room 5's
    # dials said only that they take three tiles, and the first player, holding two of each, did
    # not know where the third was.
    if groups and ([r for r, _ in groups] != [here] or SOCKETS_MARK.get(n)):
        FROM_ELSEWHERE[n] = (groups, here, need_plate(f"From{n}", "NeededHere", groups, marked=True,
                                                       rows=2 if isinstance(n, str) else 1))
assert not any("\u2192" in ln for ln in FROM_LINES), "a need's plate bears no way's arrow"
# Room 8's door takes a wheel from room 7 too: its plate stands over the door, as room 7's dial's
# over the dial.
assert set(FROM_ELSEWHERE) == {42, 43, 52, "door7"}, FROM_ELSEWHERE
# Room 7's door opens at a tap, and room 8's door takes a wheel room 7 holds: over room 7's door, the
# way on, a plate of the same look names the wheels and where each is found and says they are
# needed there, until both are taken (the level's code hides it then). The first player opened the
# door with nothing in room 7 done and stopped at room 8's door.
NEEDED_ON = {}   # {room: (door it stands over, plate size)}
for door, (groups, here, _) in FROM_ELSEWHERE.items():
    if isinstance(door, str):
        way = next(clip for clip, to in DOORS.values() if to == here)
        s = level_art.number(here, "main")
        word = f"NeededIn{s}"
        plate_word(word, [t.format(room=r.format(s)) for t, r in zip(NEEDED_IN_TEXT, caption_blocks.ROOM)])
        for room in (r for r, _ in groups if r != here):
            NEEDED_ON[room] = (way, need_plate(f"Needed{level_art.number(room, 'main')}", word, groups, marked=False,
                                               rows=2))
assert set(NEEDED_ON) == {"main7"} and NEEDED_ON["main7"][0] == "door6", NEEDED_ON

def plain_of(places):
    """Room 1's places that hold nothing (the level's code answers a tap on each): the bare niches
    of its boards and the rope and sand on its floor, clear of the way to room 2 and the strip."""
    return {"plain61": places["zoom61"], "plain62": places["zoom62"],
            "plainrope": (44, 342, 96, 44), "plainsand": (655, 362, 73, 40)}


for room in ROOMS:
    label = room["name"]
    s = level_art.number(label, "main")
    places = ART[label]["places"]
    w(f"  frame {label}")
    level_art.render_background(w, label, f"art_{label}")
    if s == 6:
        ways, plates = beach_ways(room, places)
        for line in ways:
            w(line)
        w(f"    place beach_trap BeachTrap x={BEACH_AT[0]} y={BEACH_AT[1]}")
        for line in plates:
            w(line)
        _, way_y, _, way_h = places["way.main5"]
        assert BEACH_AT[1] + BEACH_WORDS_AT[1] >= way_y + way_h, "the beach's rule under room 5's way back"
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    for o in room["objects"]:
        name = o["name"]
        z = level_art.number(name, "zoom")
        if name == "horn":
            level_art.render_place(w, name, "Horn", places[name])
        elif name.startswith("door"):
            if s == 6:   # the beach's door opens once the hero is over; it takes no press
                level_art.render_place(w, name, "BeachDoor", places[name], " noinput")
            elif s != 3:   # the trap's door is its clip's
                level_art.render_place(w, name, f"Door{s}", places[name])
        elif z not in GATES:
            level_art.render_spot(w, name, places[name], "hidden" if z in THROUGH_GATE else "")
    if s == 1:
        for name, box in plain_of(places).items():
            level_art.nothing_here(w, name, box)
    for z in zooms:
        if z in CARVED:
            carving_on(z, label)
    # Signs tell a room's like objects apart.
    R.draw_signs({f"zoom{z}": SIGN_OF[f"zoom{z}"] for z in zooms if f"zoom{z}" in SIGN_OF}, label, DROP_SPOTS)
    for z in zooms:
        if f"zoom{z}" in LONE_LOCK:
            lone_sign(f"zoom{z}", places[f"zoom{z}"])
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    # The copies that show a code once open come last: the code's plate is wider than its object,
    # and a neighbour opened after it (room 4's wave chest) cut "2468" to "246".
    for z in zooms:
        if z not in OPENED:
            R.copies([z], label, GATES)
        if z in LOOSE:
            x, y = lying_on(z, label, 0.8)
            w(f"    place obj{LOOSE[z]} Item frame={LOOSE[z]} stop x={x} y={y} sx=0.8 sy=0.8 noinput")
    R.copies([z for z in zooms if z in OPENED], label, GATES)
    if s == 3:
        sling_room(places)
    for way in room["ways"]:
        if s not in (3, 6):
            level_art.render_way(w, way["to"], places[f"way.{way['to']}"],
                                 "WordBack" if way["side"] == "back" else "WordOn")
    if s == 6:
        w("    place tskip1 LangButton x=520 y=380")
        w("    place txt LifePanel x=260 y=120 overlaps")
    if s == 2:
        w("    place mcHint_26 Hint x=540 y=430")
    if s == 4:
        w("    place mcHint_28 Hint x=540 y=430")
    for door, (_, _, (fw, fh)) in FROM_ELSEWHERE.items():
        if door in places and door in [o["name"] for o in room["objects"]]:
            # Just over the holes' numbers, as the need of those holes: over the door's top it read
            # as the door's way. Within the play area, clear of the strip.
            dx, dy, dw, _ = places[door]
            at, _ = pair_at(label, door, 2)
            _, by, k, _ = level_art.render_clip_at(places[door])
            numbers_top = by + (min(y for _, y in at) - 44) * k
            fx = min(round(dx + (dw - fw) / 2), level_art.WAITING_AREA[2] - fw)
            assert fx >= level_art.WAITING_AREA[0]
            w(f"    place {door}_from From{door} x={fx} y={round(numbers_top - fh - 2)} noinput")
    if label in NEEDED_ON:
        # Over the door's top, clear of the "Tap to open" on its leaf.
        way, (nw, nh) = NEEDED_ON[label]
        dx, dy, dw, _ = places[way]
        nx = min(round(dx + (dw - nw) / 2), level_art.WAITING_AREA[2] - nw)
        ny = round(dy - nh - 6)
        assert nx >= level_art.WAITING_AREA[0] and ny >= 48
        # Clear of every other object of the room.
        for name, (ox, oy, ow, oh) in places.items():
            assert name == way or name.startswith("way.") or ox + ow <= nx or nx + nw <= ox or oy + oh <= ny or ny + nh <= oy, \
                f"{label}: the need's plate lies over {name}"
        w(f"    place {way}_needs Needed{s} x={nx} y={ny} hidden noinput")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    level_art.room_refusal_signs(w, SPEC, zooms, places, skip={*GATES, *THROUGH_GATE}, also=zooms, room=label)
# The ending: the story over the last hall it leaves.
w("  frame main9")
level_art.render_background(w, "main8")
# Round the story the hall's door stands open too, as in it: shut there, it said the way out was not.
w(f"    shape door_open picture picture={level_art.render_picture(LAST_DOOR)} x={dx} y={dy} w={dw} h={dh} noinput")
w(f"    place b_promo Story x={STORY_AT[0]} y={STORY_AT[1]}")
w("    place promoskip LangButton x=600 y=420")


def kept_beside(n, m):
    """On close-up n, the neighbour m its render shows at its edge as the room shows it: its sign and
    the stone lying in it (`nb_obj<item>`, which the level's code arms as the stone's pick-up and
    hides once it is taken).
    Room 3's sun niche drew the moon niche bare, with neither its moon nor its stone."""
    at = R.seen(n, m)
    assert at, (n, m)
    fx, fy, k = at
    sx, sy, d = level_art.render_sign_of(f"zoom{m}", R.box(m), PROP, False)
    level_art.room_sign(w, SIGN_OF[f"zoom{m}"], round(fx(sx), 1), round(fy(sy), 1), round(d * k, 1))
    ki = round(min(2.0, max(1.0, R.box(m)[2] / 160)), 2)
    ix, iy = lying_on(m, f"zoom{m}", ki)
    w(f"    place nb_obj{LOOSE[m]} Item frame={LOOSE[m]} stop x={round(fx(ix), 1)} y={round(fy(iy), 1)} "
      f"sx={ki * k:.3f} sy={ki * k:.3f}")


# The keepsake niches that show each other at their edges: {close-up: [its neighbour]}.
KEPT_BESIDE = {z: [m for m in (24, 25) if m != z and f"zoom{m}" in ART[f"zoom{z}"]["places"]
                   and ART[f"zoom{z}"]["places"][f"zoom{m}"]] for z in (24, 25)}
for z in list(range(1, 58)) + list(range(61, 67)):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE[z], sym="Puz{}Nb")
    x, y, bw, bh = box = R.box(z)
    level_art.button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=640 y=100")
    if z in CARVED:   # the stone that was tapped, its motif over the clue it gives
        carving_on(z, view, 0.22 if z in CLUES else 0.0, 0.4 if z in CLUES else 0.62)
    if view in SIGN_OF:   # the sign it bears in its room
        level_art.room_sign(w, SIGN_OF[view], *level_art.render_sign_of(view, box, PROP, view in DROP_SPOTS))
    elif view in LONE_LOCK:
        lone_sign(view, box)
    if z in DROPS:
        drop_clear_of_sign(z, box)
    if z in LOOSE:
        k = round(min(2.0, max(1.0, bw / 160)), 2)
        ix, iy = lying_on(z, view, k)
        w(f"    place obj{LOOSE[z]} Item frame={LOOSE[z]} stop x={ix} y={iy} sx={k} sy={k}")
        if LOOSE[z] in KEPT:   # under the niche, over the back button's row
            w(f"    place keepsake Keep{LOOSE[z]} x={400 - (KEEPSAKE_W + level_art.KEEPSAKE_ITEM_W) // 2} y=364 noinput")
        for m in KEPT_BESIDE.get(z, ()):
            kept_beside(z, m)
    elif z >= 61:
        bx, by = PUZ_AT.get(z, (200, 90))
        w(f"    place puz{z} Puz{z} x={bx} y={by}")
        level_art.skip_panel(w, z - 60, BTN)
        if f"BoardWords{z}" in BOARD_WORDS:   # over the board or under it, clear of its buttons
            w(f"    place rules BoardWords{z} x={BOARD_AT[z][0]} y={BOARD_AT[z][1]} noinput")
        if view in WAITS:   # under the board, clear of its goal plate and its buttons
            uy = max(344, by + (H64 if z == 64 else 240) + 6)
            assert uy + level_art.unarmed_height(WAITS[view]) <= 442, f"{view}'s sign over the item's name"
            w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[view])} x=180 y={uy} noinput")
        if z in (61, 66):
            level_art.challenge_offer(w, z)
    elif z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in SOCKETS and SOCKETS_MARK.get(z):
        # The mark the set's items bear, over the seal, with words that its holes take those tiles
        # in any order: a mark alone on a gold-rimmed plate beside the seal read as a button, and
        # said nothing of which tile goes where.
        # Over the plate of the tiles still to come from another room, where the seal has one.
        over = max(48, round(y - 50)) if z in FROM_ELSEWHERE else y
        mx, my = round(x + (bw - TAKES_W) / 2), max(48, round(over - TAKES_H - 6))
        assert my + TAKES_H <= over and my + TAKES_H <= y, f"zoom{z}: the plate of its mark lies over the seal"
        w(f"    place takes TakesWithMark{z} x={mx} y={my} noinput")
    if z in FROM_ELSEWHERE:
        # Over the seal, the items it still wants from another room and that room: room 7's dial
        # showed one brown tile's hole filled and two empty, and the first player looked for the
        # other two in room 7 alone.
        fw = FROM_ELSEWHERE[z][2][0]
        w(f"    place from{z} From{z} x={round(x + (bw - fw) / 2)} y={max(48, round(y - 50))} noinput")
    if z in LOCKS:
        lx, ly = level_art.render_beside(box, 70, 86)
        w(f"    place lock1 LockButton x={lx} y={ly}")
    if z in TAPS:
        sym, wide = PIPS[z]
        px, py = level_art.render_under(box, wide, 20, bottom=414)
        w(f"    place loadMc {sym} x={px} y={py}")
        # A wrong press, or one before the panel's clue, is refused over the shells.
        cx, cy = R.stage(z, 0.0, MID["panel"])
        w(f"    place puz{z}_refused {level_art.REFUSED_SIGN} x={cx - level_art.REFUSED_D // 2} "
          f"y={cy - level_art.REFUSED_D // 2} hidden noinput")
    if z in CLUES:
        # The code is cut into the stone the player tapped, low on its face, under its motif.
        x0, y0 = R.stage(z, -0.6, MID["panel"] - 0.02)
        x1, y1 = R.stage(z, 0.6, MID["panel"] - 0.44)
        level_art.carved_clue(w, IN_PLACE.get(z, CLUES[z]), PART.get(z, ""), box=(x0, y0, x1 - x0, y1 - y0))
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
        # The plate bears the sign of the lock it opens, and its code in runs of one digit, set apart
        # and large: fifteen presses in one line of small type were hard to count.
        lock = f"zoom{PLATE_LOCK[i]}"
        # The sign lies on the kind of thing the plate opens, as on its item in the bag, and words
        # under the code name that kind: room 2's two moon tablets, one the moon chest's and one the
        # moon panel's, looked alike up close and the first player took the one for the other.
        kind = PLATE_KIND[PLATE_LOCK[i]]
        w(PLATE_KIND_MARK[kind])
        if lock in SIGN_OF:
            level_art.room_sign(w, SIGN_OF[lock], 232, 204, 32)
        w(f"    place plate_for {PLATE_FOR_WORDS[kind]} x=232 y=244 noinput")
        w(f"    text clue x=266 y=198 w=248 h=44 size={20 if len(PLATES[i]) > 7 else 24} bold align=center "
          f"colour=#2B2116 noinput \"{in_runs(PLATES[i])}\"")
# Each room's name on a plate of its own.
# The two trap rooms' plates stand where their traps leave room: main3's in the corner below the
# trap's message, main6's above the way back, off the beach's buttons.
level_art.room_names(w, level_art.rooms_of(SPEC), own={"main3": (8, 436), "main6": (620, 46)}, lines=out)
level_art.play_span(w, LAST)
# A tap on the blank paper in the bag says it shows nothing yet, and where it will (the level's code
# shows it a moment):
# the scrolls open at a tap, and the first player found the paper do nothing. Beside the strip.
w("    place paper_blank BlankPaper x=384 y=210 hidden noinput")
w()

for s, (clip, to) in DOORS.items():
    lab = " labels=a1:2" if s == 7 else (" labels=a1:1" if s in (2, 5) else "")
    rendered_door(f"Door{s}", f"main{s}", clip, to, lab, pressed=s == 7, sockets="WheelSocket" if s == 8 else None)
# The horn: a seal of two hollows, lit once both horns are in.
HORN_BOX = ART["main4"]["places"]["horn"]
w(f"symbol Horn frames=10 autoplay=no shape=rect w={level_art.RENDER_UNITS} "
  f"h={level_art.render_clip_at(HORN_BOX)[3]} fill=#000000 alpha=0")
level_art.render_layer(w, ART, "main4.horn.filled", HORN_BOX, " span=2..10")
at, ki = pair_at("main4", "horn", 2, px=26)
level_art.hole_numbers_at(w, at, "1..1", size=44 * ki, text=round(14 * ki), above=True)
# Each hole shows faint the horn it takes, under where it goes: the first player tapped the seal
# for a close-up it does not have.
for i, (x, y) in enumerate(at):
    w(f"  place wanted{i + 1} StIconHorn x={x} y={y} sx={ki:.3f} sy={ki:.3f} alpha=0.45 noinput span=1..1")
for i, (x, y) in enumerate(at):
    w(f"  place i{i + 1} HornSocket x={x} y={y} sx={ki:.3f} sy={ki:.3f}")
# Until the horns are in, the seal's face takes a tap, so its sign answers it.
level_art.render_pressed(w, level_art.render_clip_at(HORN_BOX)[3], "1..1")
w()
level_art.containers(w, 12)
level_art.board_goals(SPEC, out)
# Puzzle 63's goal wants the carrier's two cells empty wherever the carrier stands: its goal card
# showed them in the first column alone, and the first player's carrier, empty in the second, was
# taken. The empty pair is drawn in every column, the rows the carrier runs along.
GOAL63 = out.index(next(ln for ln in out if ln.startswith("symbol Goal_puz63 ")))
EMPTY63 = [i for i in range(GOAL63 + 1, GOAL63 + 17) if out[i].startswith("  shape _ rect ")]
assert len(EMPTY63) == 2, "puzzle 63's goal card draws the carrier's two empty cells"
COLS63 = sorted({re.search(r" x=(\S+)", out[i]).group(1) for i in range(GOAL63 + 1, GOAL63 + 17)
                 if out[i].startswith("  place g")}, key=float)
assert len(COLS63) == 3
out[EMPTY63[0]:EMPTY63[1] + 1] = [re.sub(r" x=\S+", f" x={x}", out[i], count=1) for i in EMPTY63 for x in COLS63]
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 12, locks=True)
# The kit's bare "wants an item" on the places that take a tap gives way to the sign of what each
# takes and where it is found (its item's plate at its left), as near where the kit's stood as the
# room leaves it clear of its things: centred there, it lay over room 2's eye plaques, room 3's sun
# and moon niches and room 4's horn ring.
TAKES_VIEW = {"door1": "main2", "sling_trap.door2": "main3", "sling_trap.hit": "main3", "door4": "main5",
              "horn": "main4", "door7": "main8"}
# Room 3's trap draws over the room what its picture's places do not hold: its rules, its pots and
# spikes on the ledge, the sling-shot's post, the words beside it. (The stones on the floor, spent
# once the trap is passed and the door's key won, a sign may stand over a moment.)
TAKES_KEEP_OFF = {"main3": {"rules": POT_RULE_AT, "pots": (215, 108, 350, 122), "hit": (HIT_AT[0], HIT_AT[1], HIT_W, 60),
                            "how": (HOW_AT[0], HOW_AT[1], 300, 36)}}
TAKES_SIGNS = {}   # {target: the sign's rect on the stage, its item's plate included}


def takes_sign_at(target, centre, wide, high):
    """Where the sign of what `target` takes goes, (x, y) of its left top, `wide` by `high`: the
    place nearest `centre` in the room's view clear of every object and way of the room and of
    what its trap draws, but for `target` itself (room 3 leaves no band clear of its door)."""
    view = TAKES_VIEW[target]
    leaf = target.split(".")[-1]
    keep_off = [r for name, (ox, oy, ow, oh) in ART[view]["places"].items() if name != leaf
                for r in [(ox, oy, ow, oh)]]
    keep_off += [r for name, r in TAKES_KEEP_OFF.get(view, {}).items() if name != leaf]
    best = None
    for y in range(CODE_AREA[1], CODE_AREA[3] - high + 1, 2):
        for x in range(CODE_AREA[0], CODE_AREA[2] - wide + 1, 4):
            if any(not (kx + kw <= x or x + wide <= kx or ky + kh <= y or y + high <= ky)
                   for kx, ky, kw, kh in keep_off):
                continue
            d = (x + wide / 2 - centre[0]) ** 2 + (y + high / 2 - centre[1]) ** 2
            if best is None or d < best[0]:
                best = (d, x, y)
    if best is None:
        # Room 5 leaves no such place: its sign stands where the kit's did, within the play area.
        x0, y0, x1, y1 = level_art.WAITING_AREA
        return round(min(max(centre[0] - wide / 2, x0), x1 - wide)), round(min(max(centre[1] - high / 2, y0), y1 - high))
    TAKES_SIGNS[target] = (best[1], best[2], wide, high)
    return best[1], best[2]


for _target, _wait in PLACE_WAITS.items():
    _leaf = _target.split(".")[-1]
    _at = [i for i, ln in enumerate(out) if f"place {_leaf}_waiting WaitingItem " in ln]
    assert len(_at) == 1, (_target, _at)
    _m = re.search(rf"( *)place {_leaf}_waiting WaitingItem x=(-?\d+) y=(-?\d+) hidden noinput", out[_at[0]])
    _cx, _cy = int(_m.group(2)) + level_art.WAITING_W / 2, int(_m.group(3)) + level_art.WAITING_H / 2
    _high, _lead = level_art.unarmed_height(_wait), level_art.SIGN_ITEM + 4
    _x, _y = takes_sign_at(_target, (_cx, _cy), 360 + _lead, _high)
    _x += _lead
    out[_at[0]] = out[_at[0]].replace(_m.group(0), f"{_m.group(1)}place {_leaf}_waiting "
                                      f"{level_art.unarmed_symbol(*_wait)} x={_x} y={_y} hidden noinput")
# Room 8's door's, clear of the plate over it naming the same wheels.
_m = re.search(r"place door7_from (\S+) x=(-?\d+) y=(-?\d+)", "\n".join(out))
TAKES_KEEP_OFF["main8"] = {"from": (int(_m.group(2)), int(_m.group(3)), *FROM_ELSEWHERE["door7"][2])}
_m = re.search(r"place door7_waiting WaitingItem x=(-?\d+) y=(-?\d+)", "\n".join(out))
_high, _lead = level_art.unarmed_height(DOOR7_WAIT), level_art.sign_item_width(DOOR7_WAIT[2]) + 4
_x, _y = takes_sign_at("door7", (int(_m.group(1)) + level_art.WAITING_W / 2, int(_m.group(2)) + level_art.WAITING_H / 2),
                       360 + _lead, _high)
level_art.takes_sign(out, 12, "door7", "door7", DOOR7_WAIT, at=(_x + _lead, _y))
# Its refusal, words over the disc, is drawn over that plate: under it, the words were cut.
_at = next(i for i, ln in enumerate(out) if "place door7_refused " in ln)
_line = out.pop(_at)
out.insert(next(i for i, ln in enumerate(out) if "place door7_from " in ln) + 1, _line)
# The three signs the first player found over what they read stand clear of it.
assert {"door1", "sling_trap.door2", "horn"} <= set(TAKES_SIGNS), TAKES_SIGNS
# The boxes that open at a tap say so in their close-ups: a shut box read as one that does nothing.
level_art.tap_to_open_words(out, SPEC, 12, views=("zoom",))
# Each clue item bears, in the bag and wherever it is drawn as an item (the locks' "find this item"
# lines), the sign of the lock it opens: two locks' lines showed one plain scroll, two others one
# plain tablet, and the "5412" scroll named no lock.
CLUE_ITEM_LOCK = {e["item"]: f"zoom{({2: 15, 4: 18} | PLATE_LOCK)[level_art.number(e['view'], 'iner')]}"
                  for e in SPEC["examine"] if level_art.number(e["view"], "iner") in {2, 4} | set(PLATE_LOCK)}
assert not set(CLUE_ITEM_LOCK) & set(MARKS) and all(lock in SIGN_OF for lock in CLUE_ITEM_LOCK.values())
CLUE_MARK = {}
for sym in ("Slot", "Item"):
    head = out.index(next(ln for ln in out if ln.startswith(f"symbol {sym} frames=")))
    for item, lock in sorted(CLUE_ITEM_LOCK.items(), reverse=True):
        at = next(i for i in range(head + 1, len(out)) if out[i] == f"  frame {item}") + 2
        # The sign lies on the kind of thing it opens: a small chest for a chest's code, a grey
        # panel with its row of buttons for a button panel's presses (a dark disc read as the
        # chest's moon again). Room 2's moon chest and moon panel each take a tablet of their own,
        # and the two read as one tablet wanted twice.
        mark = (["    shape _ rect x=23 y=25 w=24 h=21 radius=2 fill=#7A4C28 line=#FFFFFF linewidth=1 noinput",
                 "    shape _ rect x=23 y=31 w=24 h=1 fill=#FFFFFF noinput"]
                if level_art.number(lock, "zoom") in LOCKS else
                ["    shape _ rect x=23 y=24 w=25 h=24 radius=3 fill=#5A606C line=#FFFFFF linewidth=1 noinput"]
                + [f"    shape _ ellipse x={25 + 5 * b} y=44 w=4 h=3 fill=#E9DCB5 noinput" for b in range(4)])
        level_art.room_sign(mark.append, SIGN_OF[lock], 28, 28, 15)
        out[at:at] = mark
        CLUE_MARK[item] = mark
# No two clue items of one look for locks of one room bear one mark: each reads as its own lock's.
for a, b in __import__("itertools").combinations(sorted(CLUE_MARK), 2):
    alike = ICON[CAP[a]] == ICON[CAP[b]] and IN_ROOM[CLUE_ITEM_LOCK[a]] == IN_ROOM[CLUE_ITEM_LOCK[b]]
    assert not alike or CLUE_MARK[a] != CLUE_MARK[b], f"items {a} and {b} read as one"
AT_LEVEL = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level12 "))
out[AT_LEVEL:AT_LEVEL] = FROM_LINES
# Every lock still waiting for its clue says where that clue lies.
# Room 2's locks hand out the clue items of the next ones in turn: a sign met early names an item
# still to be found, and says so.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 12, find=True))
# The moon panel's tablet is not the moon chest's, which that chest keeps once open: its sign says
# to find the panel's own, so the chest's tablet going reads as meant.
SECOND_TABLET = ["Not ready: find this panel's own tablet in {room}, then look at it.",
                 "غير جاهز: جد اللوح الخاص بهذه اللوحة في {room}، ثم انظر إليه.",
                 "Ikke klar: find dette panels egen tavle i {room}, og se så på den.",
                 "Pas prêt : trouvez la tablette de ce panneau, de {room}, puis regardez-la.",
                 "Noch nicht bereit: finde die eigene Tafel dieses Feldes aus {room} und sieh sie an.",
                 "Δεν είναι έτοιμο: βρες την πλάκα αυτού του πίνακα από: {room} και κοίτα την.",
                 "Non è pronto: trova la tavoletta di questo pannello qui: {room}, poi guardala.",
                 "まだ使えない：{room}でこのパネル専用の石板を見つけて、よく見よう。",
                 "아직 안 됩니다: {room}에서 이 판 전용 석판을 찾아 살펴보세요.",
                 "Belum sedia: cari kepingan khas panel ini di {room}, kemudian lihat kepingan itu.",
                 "Jeszcze nie: znajdź tabliczkę tego panelu w miejscu: {room} i obejrzyj ją.",
                 "Ainda não: encontre a tábua deste painel em: {room} e olhe-a.",
                 "Пока нельзя: найдите табличку этой панели здесь: {room} и осмотрите её.",
                 "Aún no: encuentra la tablilla de este panel en: {room} y mírala.",
                 "Inte redo: hitta den här panelens egen tavla i {room} och titta på den.",
                 "Henüz değil: bu panelin kendi tabletini şurada bul: {room} ve ona bak.",
                 "Chưa được: hãy tìm tấm bảng riêng của bảng nút này ở {room} rồi xem nó."]
TABLETS = sorted(item for item, lock in CLUE_ITEM_LOCK.items() if CAP[item] == "clue plate" and lock in ("zoom17", "zoom19"))
assert TABLETS == [14, 16] and SIGN_OF["zoom17"] == SIGN_OF["zoom19"] and IN_ROOM["zoom17"] == IN_ROOM["zoom19"]
SECOND_AT = level_art.number(IN_ROOM["zoom19"], "main")
SECOND_SIGN = level_art.unarmed_symbol("find", SECOND_AT, TABLETS[1])
assert SECOND_SIGN in UNARMED_TEXTS and any(ln.startswith(f"    place puz19_unarmed {SECOND_SIGN} ") for ln in out)
import caption_blocks  # noqa: E402
UNARMED_TEXTS[SECOND_SIGN] = [t.format(room=r.format(SECOND_AT)) for t, r in zip(SECOND_TABLET, caption_blocks.ROOM)]

# The eye chest's code lies in parts on the plaques bearing its sign, one in Room 1 and two in Room
# 2: its sign says how many parts there are and where. Naming the rooms alone, it left the first
# player to find that "3 - -", "- 2 -" and "- - 4" go together.
PARTS_WORDS = ["Not ready: its code is in {n} parts, on plaques with its sign ({parts}).",
               "غير جاهز: رمزه في {n} أجزاء على ألواح تحمل علامته ({parts}).",
               "Ikke klar: koden er i {n} dele på tavler med dens tegn ({parts}).",
               "Pas prêt : son code est en {n} parties, sur des plaques à son signe ({parts}).",
               "Noch nicht bereit: der Code hat {n} Teile auf Tafeln mit seinem Zeichen ({parts}).",
               "Δεν είναι έτοιμο: ο κωδικός του είναι σε {n} μέρη, σε πλάκες με το σύμβολό του ({parts}).",
               "Non è pronto: il codice è in {n} parti, su targhe col suo segno ({parts}).",
               "まだ使えない：暗号は{n}つに分かれ、同じ印の石板にある（{parts}）。",
               "아직 안 됩니다: 암호는 {n}조각으로, 같은 표시의 판에 있어요 ({parts}).",
               "Belum sedia: kodnya dalam {n} bahagian, pada papan bertanda sama ({parts}).",
               "Jeszcze nie: kod jest w {n} częściach, na tabliczkach z jego znakiem ({parts}).",
               "Ainda não: o código está em {n} partes, em placas com o seu sinal ({parts}).",
               "Пока нельзя: код из {n} частей, на табличках с его знаком ({parts}).",
               "Aún no: su código está en {n} partes, en placas con su signo ({parts}).",
               "Inte redo: koden finns i {n} delar, på tavlor med dess tecken ({parts}).",
               "Henüz değil: kodu {n} parça hâlinde, işaretini taşıyan levhalarda ({parts}).",
               "Chưa được: mã gồm {n} phần, trên các tấm có dấu của nó ({parts})."]
PARTS_LOCK = "zoom23"
PARTS_CLUE = SPEC.puzzles()[23]["lock"]["clue"]
PARTS_AT = sorted(level_art.room_of(SPEC, v) for v, r in SPEC["views"].items()
                  if any(st["flag"] == PARTS_CLUE for st in r["sets"]))
assert len(PARTS_AT) == len(SPEC.puzzles()[23]["lock"]["answer"]) and all(CLUE_SIGN[z] == SIGN_OF[PARTS_LOCK]
                                                                         for z in (12, 21, 22))
PARTS_SIGN = "UnarmedParts23"
_kit_sign = next(ln.split()[2] for ln in out if ln.startswith("    place puz23_unarmed "))
assert sum(f" {_kit_sign} " in f"{ln} " for ln in out if " place " in ln) == 1, "the kit's sign serves the eye chest alone"
out[:] = [ln.replace(f" {_kit_sign} ", f" {PARTS_SIGN} ", 1) if ln.startswith(("    place puz23_unarmed ", f"symbol {_kit_sign} "))
          else ln for ln in out]
del UNARMED_TEXTS[_kit_sign]
UNARMED_TEXTS[PARTS_SIGN] = [
    t.format(n=len(PARTS_AT), parts=j.join(f"{r.format(room)}: {PARTS_AT.count(room)}" for room in sorted(set(PARTS_AT))))
    for t, r, j in zip(PARTS_WORDS, caption_blocks.ROOM, caption_blocks.ROOM_JOIN)]


def marked_drops_signed(lines):
    """Every drop target whose item bears a place's mark bears it too while it waits, in the room
    (its copy) and up close: room 5's and room 7's lone rings stood plain among signed objects."""
    text = "\n".join(lines)
    for n, item in DROPS.items():
        if item not in MARKS:
            continue
        for sym in (f"Puz{n}", f"Puz{n}Copy"):
            body = re.search(rf"^symbol {sym} .*?(?=^symbol |\Z)", text, re.S | re.M).group(0)
            waiting = [ln for ln in body.split("\n")[1:] if ln.endswith("span=1..1")]
            assert any(ln.lstrip().startswith(("shape _ poly", "shape _ rect", "shape _ ellipse")) and "line=" in ln
                       for ln in waiting), f"{sym} waits for a marked item without its mark"


marked_drops_signed(out)


def opened_wheels(lines):
    """An open code lock keeps its wheels in their slots at its code on every open frame, taking no
    press: gone with its first frame, the rendered open state showed lit blobs in the slots, and the
    first player read the chest's digits as lost. Wheel frame d shows the digit d (frame 10, 0)."""
    symbol, at = None, []
    for i, ln in enumerate(lines):
        if m := re.match(r"symbol Puz(\d+) ", ln):
            symbol = int(m.group(1))
        elif ln.startswith("symbol "):
            symbol = None
        elif symbol in LOCKS and (m := re.match(r"  place q(\d+) Wheel (.*) span=1\.\.1$", ln)):
            at.append((i, symbol, int(m.group(1)), m.group(2)))
    for i, n, k, where in reversed(at):
        digit = LOCKS[n][k - 1]
        lines.insert(i + 1, f"  place shown{k} Wheel {where} frame={digit or 10} stop noinput span=2..10")
    shown = {n for _, n, _, _ in at}
    assert shown == set(LOCKS), sorted(set(LOCKS) - shown)
    for n in shown:
        assert len([k for _, m, k, _ in at if m == n]) == len(LOCKS[n]), f"zoom{n} keeps a wheel for each digit"


opened_wheels(out)


def opened_copies_last(lines):
    """In each room the copies that show a code once open are placed after every other copy, so no
    neighbour's state (a chest opened later) is drawn over the code's plate."""
    frame, placed = None, {}
    for ln in lines:
        if m := re.match(r"  frame (\S+)", ln):
            frame = m.group(1)
        elif frame and (m := re.match(r"    place puz(\d+) Puz\d+Copy ", ln)):
            placed.setdefault(frame, []).append(int(m.group(1)))
    for frame, order in placed.items():
        codes = [i for i, z in enumerate(order) if z in OPENED]
        assert not codes or min(codes) == len(order) - len(codes), f"{frame}: a copy drawn over an opened code: {order}"


opened_copies_last(out)
# Every code the room shows once open has its plate, and no two lie over each other.
assert set(CODE_PLATES) == {n for n in OPENED if f"zoom{n}" in IN_ROOM}, (sorted(CODE_PLATES), sorted(OPENED))
for (ra, (xa, ya, wa, ha)), (rb, (xb, yb, wb, hb)) in __import__("itertools").combinations(CODE_PLATES.values(), 2):
    assert ra != rb or xa + wa <= xb or xb + wb <= xa or ya + ha <= yb or yb + hb <= ya, "two codes' plates meet"


def wheels_in_slots(lines):
    """Every lock's wheels, up close and in the room, are no wider than the opening of the slot each
    stands in (three quarters of the distance between two, as the render cuts them): the sun chest's
    eight stood over their slots' edges."""
    text = "\n".join(lines)
    for n in LOCKS:
        for sym in (f"Puz{n}", f"Puz{n}Copy"):
            body = re.search(rf"^symbol {sym} .*?(?=^symbol |\Z)", text, re.S | re.M)
            wheels = sorted((float(m.group(1)), float(m.group(2))) for m in
                            re.finditer(r"^  place q\d+ Wheel x=(\S+) y=\S+ sx=(\S+) ", body.group(0) if body else "", re.M))
            for (x, k), (x2, _) in zip(wheels, wheels[1:]):
                assert 34 * k <= 0.76 * (x2 - x), f"{sym}'s wheels ({34 * k:.1f} wide, {x2 - x:.1f} apart) overrun their slots"


wheels_in_slots(out)
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1, 4 and 8 word them; the trap messages and the story
# line are level 12's own.
from caption_blocks import intro, language_lines, named_title, shell, shipped, table, worded  # noqa: E402


l1 = shipped(1)
l4 = shipped(4)


RIGHT_ORDER = ["Right order: go on.", "الترتيب صحيح: تابع.", "Rigtig rækkefølge: fortsæt.", "Bon ordre : continuez.",
               "Richtige Reihenfolge: weiter.", "Σωστή σειρά: συνέχισε.", "Ordine giusto: avanti.",
               "正しい順番。先へ進もう。", "순서가 맞아요. 계속하세요.", "Susunan betul: teruskan.",
               "Dobra kolejność: dalej.", "Ordem certa: continue.", "Верный порядок: дальше.", "Orden correcto: sigue.",
               "Rätt ordning: fortsätt.", "Doğru sıra: devam et.", "Đúng thứ tự: tiếp tục."]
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
# The words of a creature fleeing name the pot it sits on: "from its pot", said as pot 1 broke,
# read as pot 1's, and the snake was drawn on pot 4. {n} is that pot's number.
FLEES_FROM = {
    "snake": ["The snake flees from pot {n}.", "تهرب الأفعى من الجرّة {n}.", "Slangen flygter fra krukke {n}.",
              "Le serpent fuit le pot {n}.", "Die Schlange flieht von Topf {n}.", "Το φίδι φεύγει από το πιθάρι {n}.",
              "Il serpente fugge dal vaso {n}.", "ヘビが壺{n}から逃げた。", "뱀이 {n}번 항아리에서 달아났어요.",
              "Ular lari dari tempayan {n}.", "Wąż ucieka z dzbana {n}.", "A cobra foge do pote {n}.",
              "Змея уползает с горшка {n}.", "La serpiente huye de la vasija {n}.", "Ormen flyr från kruka {n}.",
              "Yılan {n}. çömlekten kaçıyor.", "Con rắn bỏ chạy khỏi chum {n}."],
    "scorpion": ["The scorpion flees from pot {n}.", "يهرب العقرب من الجرّة {n}.", "Skorpionen flygter fra krukke {n}.",
                 "Le scorpion fuit le pot {n}.", "Der Skorpion flieht von Topf {n}.",
                 "Ο σκορπιός φεύγει από το πιθάρι {n}.", "Lo scorpione fugge dal vaso {n}.", "サソリが壺{n}から逃げた。",
                 "전갈이 {n}번 항아리에서 달아났어요.", "Kala jengking lari dari tempayan {n}.",
                 "Skorpion ucieka z dzbana {n}.", "O escorpião foge do pote {n}.",
                 "Скорпион уползает с горшка {n}.", "El escorpión huye de la vasija {n}.",
                 "Skorpionen flyr från kruka {n}.", "Akrep {n}. çömlekten kaçıyor.", "Con bọ cạp bỏ chạy khỏi chum {n}."],
}
SNAKE_FLEES, SCORPION_FLEES = ([t.format(n=CREATURE_POT[c]) for t in FLEES_FROM[c]] for c in ("snake", "scorpion"))
# Each creature's words name the creature drawn on the pot they stand under, and that pot.
for msg, words in (("snake", SNAKE_FLEES), ("scorp", SCORPION_FLEES)):
    creature = next(c for c in CREATURE_POT if c.startswith(msg))
    assert CREATURE_POT[creature] == MSG_POT[msg] and POT_CREATURE_DRAWN[MSG_POT[msg]] == creature, msg
    assert words[0] == f"The {creature} flees from pot {MSG_POT[msg]}.", words[0]
assert set(POT_CREATURE_DRAWN) == set(CREATURE_POT.values()) == {3, 4}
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
    # What the player still holds at the end: the two stones of room 3, the keepsakes no place
    # needs. An "old coin" here named the gold disc room 8's socket had taken.
    ["In your hand you still hold the two stones from the temple.", "ما زلت تمسك بيدك الحجرين من المعبد.",
     "I hånden holder du stadig de to sten fra templet.", "Dans votre main, vous tenez encore les deux pierres du temple.",
     "In deiner Hand hältst du noch die zwei Steine aus dem Tempel.", "Στο χέρι σου κρατάς ακόμα τις δύο πέτρες από τον ναό.",
     "In mano stringi ancora le due pietre del tempio.", "手の中には、まだ神殿の二つの石がある。",
     "손에는 아직 신전의 돌 두 개가 쥐어져 있다.", "Di tangan anda masih ada dua biji batu dari kuil itu.",
     "W dłoni wciąż trzymasz dwa kamienie ze świątyni.", "Na mão, você ainda segura as duas pedras do templo.",
     "В руке ты всё ещё сжимаешь два камня из храма.", "En la mano aún sostienes las dos piedras del templo.",
     "I handen håller du fortfarande de två stenarna från templet.", "Elinde hâlâ tapınaktan iki taş tutuyorsun.",
     "Trong tay bạn vẫn còn hai hòn đá từ ngôi đền."],
    ["They lay in the niches of the sun and the moon.", "كانا في كوّتي الشمس والقمر.",
     "De lå i solens og månens nicher.", "Elles reposaient dans les niches du soleil et de la lune.",
     "Sie lagen in den Nischen der Sonne und des Mondes.", "Βρίσκονταν στις κόγχες του ήλιου και της σελήνης.",
     "Giacevano nelle nicchie del sole e della luna.", "それは太陽と月のくぼみに置かれていた。",
     "그것들은 해와 달의 벽감에 놓여 있었다.", "Ia terletak di ceruk matahari dan bulan.",
     "Leżały we wnękach słońca i księżyca.", "Estavam nos nichos do sol e da lua.",
     "Они лежали в нишах солнца и луны.", "Estaban en los nichos del sol y de la luna.",
     "De låg i solens och månens nischer.", "Güneş ve ay nişlerinde duruyorlardı.",
     "Chúng nằm trong hốc mặt trời và mặt trăng."],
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
# Said over the stones' two lines where the player left the stones in their niches.
LEFT_BEHIND = ["The temple keeps its treasures in the deep.", "يحتفظ المعبد بكنوزه في الأعماق.",
               "Templet beholder sine skatte i dybet.", "Le temple garde ses trésors dans les profondeurs.",
               "Der Tempel behält seine Schätze in der Tiefe.", "Ο ναός κρατά τους θησαυρούς του στα βάθη.",
               "Il tempio custodisce i suoi tesori negli abissi.", "神殿はその宝を深みにしまったままだ。",
               "신전은 깊은 바닷속에 보물을 간직한다.", "Kuil itu menyimpan khazanahnya di dasar laut.",
               "Świątynia zatrzymuje swoje skarby w głębinie.", "O templo guarda os seus tesouros nas profundezas.",
               "Храм хранит свои сокровища в глубине.", "El templo guarda sus tesoros en las profundidades.",
               "Templet behåller sina skatter i djupet.", "Tapınak hazinelerini derinlerde saklıyor.",
               "Ngôi đền giữ kho báu của nó dưới đáy sâu."]
# The ending names what the player still holds: the keepsakes, which no place takes, and only for
# a player who took them.
assert {CAP[k] for k in KEPT} == {"stone"} and "two stones" in STORY_LINES[STONE_CUES[0] - 1][0]
assert "niches" in STORY_LINES[STONE_CUES[1] - 1][0] and "stone" not in LEFT_BEHIND[0]
cap = intro(l4, 12, 4) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level12.tskip1", l1["Level1.tskip1"]), ("Level12.promoskip", l1["Level1.promoskip"]),
       ("Level12.skip_btn", l1["Level1.skip_btn"]),
       ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]), ("LifePanel.Rlife", l1["LifePanel.Rlife"]),
       ("LifePanel.btn", l1["LifePanel.txt1"]),
       ("LifePanel2.trapouttxt", l1["LifePanel.trapouttxt"]), ("LifePanel2.Rlife", l1["LifePanel.Rlife"]),
       ("LifePanel2.btn", l1["LifePanel.txt1"]),
       ("SnakeMsg.btn", language_lines(RIGHT_ORDER)), ("ScorpMsg.btn", language_lines(RIGHT_ORDER))]
cap += [(f"Sub{k + 1}", language_lines(t)) for k, t in enumerate(STORY_LINES)] + [("SubLeft", language_lines(LEFT_BEHIND))]
cap += [("SlingMsg.txt", language_lines(FIND_SLING)), ("EarlyMsg.txt", language_lines(POTS_FIRST)),
        ("SnakeMsg.txt", language_lines(SNAKE_FLEES)), ("ScorpMsg.txt", language_lines(SCORPION_FLEES))]
TITLE = ["The Sunken Temple", "المعبد الغارق", "Det sunkne tempel", "Le temple englouti", "Der versunkene Tempel", "Ο βυθισμένος ναός", "Il tempio sommerso", "沈んだ神殿", "가라앉은 신전", "Kuil Tenggelam", "Zatopiona świątynia", "O templo submerso", "Затонувший храм", "El templo sumergido", "Det sjunkna templet", "Batık Tapınak", "Ngôi đền chìm"]
clue_words = {f"Clue{k}.clue": CLUE_WORDS[text] for k, text in OPEN_CLUES.values() if text in CLUE_WORDS}
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
# Exactly the items that open a view bear the "i" in the bag.
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level12.title": named_title(12, TITLE), **clue_words, **SLING_WORDS, **BOARD_WORDS, **UNARMED_TEXTS, **FROM_WORDS, **KEEPSAKE_WORDS, **BLANK_WORDS, **PLATE_WORDS, **TAKES_WORDS, **BEACH_WORDS, **POT_RULE_WORDS, **level_art.nothing_here_words()})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(12)) + "\n")
