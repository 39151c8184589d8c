#!/usr/bin/env python3
"""Level 15's art: the deep crypt, its rooms rendered (packages/level15/art), what moves drawn by the engine
over them."""
import os
import re
import sys
from functools import partial

sys.path.insert(0, "packages")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_art  # noqa: E402
import words  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(15, clip="puzz")
# The symbol tiles are bare tiles, each told apart by its mark alone: on the style's symbol tile a
# green diamond under every mark was taken for the tile's own sign (a red-marked tile was carried to
# the ring whose hollow shows a green diamond).
ICON = {"Symbol": "StIconTile", "Symbol ": "StIconTile", "Chisel": "StIconChisel", "Star": "StIconStar",
        "Palm Script": "StIconPaper", "Scroll": "StIconScroll", "Pot": "StIconPot", "Stone": "StIconStone",
        "Wood Piece": "StIconPlank", "WoodPiece ": "StIconPlank", "IronBall": "StIconBall", "Lever": "StIconLever",
        "Axe": "StIconAxe", "Key": "StIconKey", "Flower": "StIconFlower", "Diamond": "StIconGem",
        "Magnifier": "StIconLens", "Rope": "StIconCloth"}

# Where each skippable board's clue toggle stands on its close-up.
TOGGLE_AT = (600, 60, 44, 44)
# The stepped clips and the one that opens by itself are drawn apart.
STEPPED = {16, 26, 35, 44, 46}
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
TAPS = {n: len(t["buttons"]) for n, t in SPEC.taps().items()}
DROPS = {n: d["items"][0] for n in SPEC.drop_targets() for d in SPEC["drops"]
         if d["target"] == f"puzz{n}" and n not in STEPPED}
SOCKETS = {n: [s["items"][0] for s in t["sockets"]] for n, t in SPEC.sockets().items()}
GATES = {n: level_art.number(g["puzzle"], "zoom") for n, g in SPEC.gates().items()}
GATES_OF = {b: z for z, b in GATES.items()}   # {board: its gate's close-up}
CLICKS = SPEC.click_opens()
REWARDS = SPEC.rewards()
LOOSE = SPEC.lying()
HINTS = SPEC.hint_buttons()
NHINTS = max(SPEC.hint_numbers() + [level_art.number(h, "mcHint_") for h in HINTS.values()])
SKIPS = SPEC.skips()
OFFERS = SPEC.offers()
CLUES = SPEC.clues()
# A code shared out among several clue views: the part each gives, written in its place.
PART = SPEC.clue_parts()
IN_PLACE = SPEC.clues_in_place()
# The clue of zoom26's lock, which the level's code arms inside the clip: the stone of iner3 shows it.
LOCK26 = "2 3 3"

# Items that share an icon and go to places of their own (each symbol tile of its own socket or
# slot, the wood pieces, the pots) carry a mark of their own, in the bag, on their hint cards and in
# the hollow that takes them; each icon's items their own run of marks, kept far apart.
PLACES = level_art.item_places(SPEC)


def place_order(f):
    """Items in the order of the places they go to (close-up by close-up, hole by hole), so the
    items of one set of holes, or of one room, take marks of different colours."""
    place = PLACES[f]
    target, k = place if isinstance(place, tuple) else (place, 0)
    n = level_art.number(target, "puzz")
    view = level_art.number(target, "iner")
    return (n if n is not None else 100 + view if view is not None else 200), k, f


APART = sorted(level_art.marked_apart(CAP, ICON, PLACES), key=place_order)
# The kit's looks told apart at a glance, less the octagon: small, it read as the circle of the
# same colour (two brown-marked tiles, one of each, were taken for one). Four shapes of each of
# seven colours leave enough for the level's tiles.
N_COLOURS, N_SHAPES = len(level_art.OWN_MARK_COLOURS), len(level_art.OWN_MARK_SHAPES)
OCTAGON = N_SHAPES - 1
LOOKS = [i for i in range(N_COLOURS * N_SHAPES) if i % N_COLOURS not in level_art.OWN_MARK_NEAR
         and (i + i // N_COLOURS) % N_SHAPES != OCTAGON]


# Where an item is drawn as the bag draws it (the strip, the hint cards), its mark is the badge that
# tells the look-alike tiles apart, so it stands large over the icon's lower corner: at 16 px every
# tile read as the same green gem and the first was taken to the wrong slot twice.
# It stands 4 px inside the slot's rim, where the slot's rounded corner had it run over the frame.
BADGE, BADGE_IN = 26, 12


def tag_mark(w, i, x, y, indent="    ", suffix=""):
    """Mark `i` on a paper tag tied to the icon's lower corner, where an item that opens a view of its
    own bears its mark: borne as a tile bears its badge, a note's purple circle read as a shape to
    set in a ring's hollows."""
    tx, ty = x - 12, y - 6
    w(f"{indent}shape _ poly x={tx} y={ty} points=0,7;8,0;28,0;28,22;8,22;0,15 fill=#F4E6C0 line=#2B2116 "
      f"linewidth=1 noinput{suffix}")
    w(f"{indent}shape _ ellipse x={tx + 4} y={ty + 9} w=4 h=4 fill=#2B2116 noinput{suffix}")
    level_art.own_mark(w, i, tx + 11, ty + 4, 14, indent, suffix)


def marks_apart(items, tagged=()):
    assert len(items) <= len(LOOKS), f"{len(items)} items, {len(LOOKS)} marks"
    return {item: (lambda w, x, y, size=None, indent="    ", suffix="", i=i, hollow=False, tag=item in tagged:
                   (tag_mark(w, i, x, y, indent, suffix) if tag else
                    level_art.own_mark(w, i, x - BADGE_IN, y - BADGE_IN, BADGE, indent, suffix, hollow))
                   if size is None else level_art.own_mark(w, i, x, y, size, indent, suffix, hollow))
            for i, item in zip(LOOKS, items)}


# The tiles take one run of marks; every other icon's items share a second, so that no two of them
# bear one mark: a gem and a star, each with a blue square, went to the two rings of Room 8 whose
# hollows both showed a blue square, and the gem was refused at the star's.
MARKS = {}
MARKS.update(marks_apart([f for f in APART if ICON[CAP[f]] == "StIconTile"]))
MARKS.update(marks_apart([f for f in APART if ICON[CAP[f]] != "StIconTile"],
                         tagged={e["item"] for e in SPEC["examine"]}))
assert not level_art.icon_clashes(CAP, ICON, MARKS, PLACES), level_art.icon_clashes(CAP, ICON, MARKS, PLACES)
assert all(f in MARKS for f in range(1, len(CAP)) if ICON[CAP[f]] == "StIconTile"), "a bare tile bears its mark"
out, w, item_frames = level_art.writer(CAP, ICON)
# The items that open a view of their own at a press (a clue to read) carry a round "i" at their
# icon's top corner, in the bag and wherever an item is drawn, a sign no room and no tile bears:
# the stone, a red triangle cut in it, read as one of the ring's tiles and was dragged to its slot,
# where the press opened its view.
LOOKED_AT = {e["item"] for e in SPEC["examine"]}


STRIP_MARKS = level_art.looked_at_marks(MARKS, LOOKED_AT)
# The stone (item 16) is drawn as an inscribed stone, its style's red triangle under a patch of its
# own grey with lines cut in it: with the "i" alone, the next player still took the triangle for a
# tile of the ring's and dragged it to the red triangle's socket twice.
STONE_ITEM = 16
assert CAP[STONE_ITEM] == "Stone" and ICON["Stone"] == "StIconStone" and STONE_ITEM in LOOKED_AT \
    and STONE_ITEM not in MARKS


def inscribed(w, x, y, sign=STRIP_MARKS[STONE_ITEM]):
    """Over the stone's icon (its mark's corner at x, y: the icon's own 25, 26), a patch of stone
    over its triangle and three cut lines, then the "i" the stone bears as an item to read."""
    ox, oy = x - 25, y - 26
    w(f"    shape _ rect x={ox + 11} y={oy + 13} w=18 h=16 radius=3 fill=#A0947F noinput")
    for k, wd in enumerate((14, 10, 12)):
        w(f"    shape _ rect x={ox + 13} y={oy + 15 + 5 * k} w={wd} h=2 fill=#4A4136 noinput")
    sign(w, x, y)


STRIP_MARKS[STONE_ITEM] = inscribed
item_frames = partial(item_frames, marks=STRIP_MARKS)


def symbol_body(lines, sym):
    """The lines the written symbol `sym` holds: those under its head, to the next symbol."""
    inside = False
    for line in lines:
        if line.startswith("symbol "):
            inside = line.startswith(f"symbol {sym} ")
        elif inside:
            yield line


w("# Level 15 package: the deep crypt, in its rendered rooms. Eleven scenes (the walking trap on main10, the")
w("# ending on main11), 82 close-ups, eight item views and six skippable puzzles.")
w("# Written by generate.py beside this file; edit that and re-run it.")
level_art.package_head(w, 15, "StRoom StDoorway StPillar StTorch StChest StDoor StNiche StPedestal StPanel", ICON,
                       ["bgloop tone=164 ms=2000 volume=0.3", "voice15 tone=196 ms=4000 volume=0.5"])
PANEL = level_art.PANEL
BTN = level_art.BUTTON_FACE
STONE = level_art.STONE

w("symbol Caption languages autoplay=no shape=rect w=180 h=30 radius=6 fill=#2B2116 alpha=0.7")
# The code of zoom29's chest shows on the wood piece (item 19) once the magnifier (item 46) is
# dragged onto it in its view; zoom36's on zoom35's frame once its six symbols are in. The tables
# tie neither clue to its place (a drop and a socket set give them): their cards say where.
WOOD, LENS = 19, 46
HINT_OVERRIDES = {
    level_art.number(SPEC["puzzles"]["puzz29"]["hint"], "mcHint_"):
        dict(kind="item_tool", items=[WOOD, LENS], room=None),
    level_art.number(SPEC["puzzles"]["puzz36"]["hint"], "mcHint_"):
        dict(kind="clue", room=level_art.room_of(SPEC, "zoom35"))}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=HINT_OVERRIDES, marks=MARKS)
# A lock or pad waiting for its clue says, under it, where the clue lies. The ring board sleeps
# until the ring paper (item 32) is opened, the crane until the buckets' paper (item 34) is looked
# at: the sign under each, shown as long as it sleeps, names the room that item is found in, so its
# start alone never reads as a broken board.
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, HINT_OVERRIDES))
WAITS.update({"zoom64": level_art.item_wait(SPEC, 32), "zoom81": level_art.item_wait(SPEC, 34)})
# zoom26's lock, armed by the level's code once its symbol is in, waits for the stone's code (item
# 16's view): its sign, hidden until the lock stands there, says so (the level's code shows it while
# the lock waits), as every other lock's does; a player tried the one code of the room on it.
WAITS["zoom26"] = level_art.item_wait(SPEC, 16)
# zoom29's sign names where the magnifier lies too: told to drag "another" onto the wood piece, a
# player holding the wood never found the magnifier in Room 4's sphere niche.
assert WAITS["zoom29"] == ("tool", level_art.item_room(SPEC, WOOD), WOOD), WAITS["zoom29"]
WAITS["zoom29"] = ("toolat", level_art.item_room(SPEC, WOOD), WOOD, level_art.item_room(SPEC, LENS))
# A lock's or pad's sign is worded as a player reads it, "this room" where its clue lies in the room
# it stands in: "its clue is in Room 2", read in Room 2, sent the first player looking for Room 2.
# The boards' signs name an item to find, not a code, and keep their words.
WAITS = {v: level_art.plain_wait(SPEC, v, wait) if level_art.number(v, "zoom") in set(LOCKS) | set(TAPS) | {26}
         else wait for v, wait in WAITS.items()}
# Room 7's door names what its slot takes, at a tap and when an item is refused there: its bare
# refusal, with a keyhole-like slot, left the first player trying the key on it.
DOOR_TAKES = ("takes", level_art.item_room(SPEC, 27), 27)
# Once its clue is seen, each lock and pad keeps its plain words of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, {v: wait for v, wait in WAITS.items()
                                     if level_art.number(v, "zoom") in set(LOCKS) | set(TAPS) | {26}})
UNARMED_TEXTS = level_art.unarmed_signs(w, {**WAITS, **{f"where.{v}": x for v, x in WHERE.items()},
                                            "takes.puzz46": DOOR_TAKES})
# zoom29's sign shows the two items beside its words: the magnifier onto the wood piece.
w("symbol Waits29 autoplay=no")
w(f"  place _ {level_art.unarmed_symbol(*WAITS['zoom29'])} x=0 y=0 noinput")
w(f"  place _ Item frame={LENS} stop x=366 y=-3 sx=0.8 sy=0.8 noinput")
w(f"  shape _ poly x=404 y=6 {level_art.PAIR_ARROW} noinput")
w(f"  place _ Item frame={WOOD} stop x=430 y=-3 sx=0.8 sy=0.8 noinput")
level_art.play_symbols(w, item_frames, HINT_PICS, BTN, slots=34, small_buttons=False)
# An item that opens a view of its own bears its mark on a tag in the bag, and only such an item does:
# a tile's badge is what it is set by.
_TAG = " points=0,7;8,0;28,0;28,22;8,22;0,15 fill=#F4E6C0 "
_SLOT, _f, _tagged = list(symbol_body(out, "Slot")), None, set()
for l in _SLOT:
    if re.match(r"^  frame \d+$", l):
        _f = int(l.split()[1])
    elif _TAG in l:
        _tagged.add(_f)
assert _tagged == LOOKED_AT & set(MARKS) and _tagged, (sorted(_tagged), sorted(LOOKED_AT & set(MARKS)))
# In the bag the stone's triangle lies under its patch: the icon's triangle spans 14..26 by 16..26
# of the icon, placed at 3, 2.
_frame, _patch = None, False
for l in _SLOT:
    if re.match(r"^  frame \d+$", l):
        _frame = int(l.split()[1])
    m = re.match(r"^    shape _ rect x=(\d+) y=(\d+) w=(\d+) h=(\d+) radius=3 fill=#A0947F noinput$", l)
    if _frame == STONE_ITEM and m:
        px, py, pw, ph = map(int, m.groups())
        _patch = px <= 3 + 14 and py <= 2 + 16 and px + pw >= 3 + 26 and py + ph >= 2 + 26
assert _patch, "the stone's triangle shows in the bag"
# Every badge in the bag lies inside its slot, clear of its rim.
for l in _SLOT:
    m = re.match(r"^    shape _ (?:ellipse|poly) x=(\d+) y=(\d+) (?:w=(\d+) h=\d+|points=\S+) fill=\S+ line=#FFFFFF linewidth=2 ", l)
    if m:
        assert int(m.group(1)) >= 3 and int(m.group(2)) >= 3 and int(m.group(1)) + BADGE <= 46 - 3 \
            and int(m.group(2)) + BADGE <= 46 - 3, l
# The boards' rules in words, under them: room 5's swap board lit a second token far from the first
# and swapped nothing, saying nothing; the crane's arrows move only while held.
# The crane's stands beside its arrows, right of the board, where its waiting sign and the play bar
# leave it room.
# Room 7's door board takes its shapes by dragging only: a tap there did nothing and said nothing.
# Room 8's token board says what a tap does and where the tokens go: the first player's taps moved
# tokens they had not meant to and they skipped it.
# Room 9's ring board says what its buttons do: nothing said that a ring's middle turns it or what
# the small buttons between the rings do, and a player found it out by trying. Under the board, where
# its sign stands while it sleeps (the engine shows the one or the other).
RULES = {62: "TradeWords", 63: "RingDrag", 64: "RingTurn", 81: "CraneHold", 82: "TokenMove"}
RULE_AT = {81: (566, 112)}
# The boards asleep until a clue, whose sign saying where it lies stands under them while they sleep.
SLEEPING = {z for z in SKIPS if f"zoom{z}" in WAITS}
# A board's hint button, clear of its rule: the crane's, under the rule beside the board, read as
# part of it; it stands beside the goal's toggle at the top.
HINT_AT = {81: (TOGGLE_AT[0] + 60, TOGGLE_AT[1])}
level_art.word_symbol(w, "TradeWords", 400, 44, level_art.ON_PAPER)
level_art.word_symbol(w, "RingDrag", 400, 44, level_art.ON_PAPER)
level_art.word_symbol(w, "TokenMove", 420, 50, level_art.ON_PAPER)
level_art.word_symbol(w, "RingTurn", 420, 44, level_art.ON_PAPER)
# Opaque, over the rule it stands on while it shows.
level_art.word_symbol(w, "TokenDropped", 420, 44, "radius=6 fill=#2B2116 line=#D8AE48 linewidth=1")
DROP_WORDS_82 = "dropwords"   # the level's BoardStyle::dropSign for puzzle 82
for sym_ in ("SlabNiche", "SlabDoor"):
    level_art.word_symbol(w, sym_, 400, 30, level_art.ON_PAPER)
level_art.word_symbol(w, "CraneHold", 164, 110, level_art.ON_PAPER)
level_art.title_word(w)
level_art.digits(w, "Wheel", 10, "shape=rect w=34 h=48 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2",
                 34, 48, 16, text_h=22)
level_art.lock_button(w)
# A press order counts its right presses in pips under its panel, one per press of its order, lit
# as each counted press goes in and put out by a wrong one (each counted press moves it its pad's
# step of frames on): room 5's bar grew by a fifth a press and said nothing of which had counted.
PRESSES = {z: level_art.press_count(pad["answer"]) for z, pad in SPEC.taps().items()}
PIPS = {z: f"Pips{PRESSES[z]}x{pad['progressStep']}" for z, pad in SPEC.taps().items()}
for sym, (z, pad) in {PIPS[z]: (z, pad) for z, pad in sorted(SPEC.taps().items(), reverse=True)}.items():
    level_art.press_pips(w, sym, PRESSES[z], pad["progressStep"])
level_art.time_panel(w)
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own=OFFERS)
# A stone key of a press order: up on frame 1, pressed in on frame 2, its number carved in.
for k in range(1, 10):
    w(f"symbol Key{k} frames=2 autoplay=no shape=rect w=40 h=44 radius=6 fill=#A0947F shade=#6B6152 "
      "line=#2E2820 linewidth=2")
    w(f"  text _ x=0 y=10 w=40 h=24 size=16 bold align=center colour=#2B2116 noinput \"{k}\"")
    w("  frame 2")
    w("    shape _ rect x=3 y=3 w=34 h=38 radius=5 fill=#2E9C74 opacity=0.5 noinput")
# A socket shows the item placed in it.
for item in sorted({i for items in SOCKETS.values() for i in items}):
    w(f"symbol Socket{item} autoplay=no")
    w(f"  place _ {ICON[CAP[item]]} x=0 y=0 noinput")
    if item in MARKS:
        MARKS[item](w, 25, 26, None, "  ")


HOLE_MARK = 36


def hole_mark(item, x, y, d):
    """The mark of the item a hole `d` wide at (x, y) takes, hollow in it, so each hole says which
    of its look-alike items it takes and still reads as empty."""
    if item in MARKS:
        # Most of the hole: at the badge's share, in a room's medallion about 15 px, the marks could
        # not be told apart.
        size = max(20, min(d - 4, round(HOLE_MARK * d / 44)))
        MARKS[item](w, x + (d - size) // 2, y + (d - size) // 2, size, "  ", hollow=True)
    else:
        # An item of its own look bears no mark: its hollow shows its outline, in its colour, on the
        # dark (room 3's third hollow, bare, was taken for one that takes nothing; the ball drawn
        # faint in it read as a knob already set there).
        shape, colour = OUTLINES[ICON[CAP[item]]]
        k = d / 44
        w(f"  shape _ {shape} x={round(x + 6 * k, 1)} y={round(y + 6 * k, 1)} w={round(32 * k, 1)} h={round(32 * k, 1)} "
          f"fill=#15110D line={colour} linewidth=3 noinput")


# The outline (its shape and colour, as the style's icon draws it) a hollow shows of an unmarked
# item it takes.
OUTLINES = {"StIconBall": ("ellipse", "#E06A4A")}


w("symbol MiniBoard autoplay=no shape=rect w=100 h=80 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
for i in range(6):
    w(f"  shape _ ellipse x={14 + 26 * (i % 3)} y={16 + 26 * (i // 3)} w=20 h=20 "
      f"fill={['#D8AE48', '#B23A3A', '#3C64B4', '#2E9C74', '#7FD8F0', '#E9DCB5'][i]} noinput")
w()


# ---- The rooms are rendered (packages/level15/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a
# chest's slots, keys on a panel's stones, items in a seal's hollows. What a clip draws in a layout
# of its own (a hollow, a gate's slab, a plaque) is laid on its object's face (RENDER_FACES).
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 15, SPEC)
FACE = level_art.RENDER_FACES
UNITS = level_art.RENDER_UNITS
MID = level_art.render_middles(plan.SIZES)

# A clue bears the sign of the lock it opens, and no other lock of a room that shows it bears that
# sign: the first player took room 3's star, diamond and eye codes to room 5's star, diamond and eye
# locks, which other codes open. The rooms hold more like objects than there are signs, so the
# locks' signs are chosen first (crowded). zoom11's box shows zoom12's code, zoom35's frame zoom36's
# and zoom57's diamonds the orders of zoom59 and zoom58 (level_art.clue_signs' `also`).
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
         for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
SERVES[35] = 36
ALSO = {57: [58]}
# Room 5's three plain close-ups hold nothing: carved stones, each a motif no object bears.
PLAIN = {78, 79, 80}
SIGNED = {z for zs in ZOOMS.values() for z in zs if z not in set(SKIPS) | PLAIN}
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=SIGNED & set(SERVES), crowded=True,
                                         others=set(LOCKS) | set(TAPS), also=ALSO)
assert all(SIGN_OF.get(f"zoom{z}") == SIGN_OF[f"zoom{n}"] for z, n in SERVES.items()), \
    "a clue's object bears its lock's sign"
for z, ns in ALSO.items():
    for n in ns:
        clash = [m for m in set(LOCKS) | set(TAPS) if m != n and IN_ROOM[f"zoom{m}"] == IN_ROOM[f"zoom{z}"]
                 and SIGN_OF.get(f"zoom{m}") == SIGN_OF[f"zoom{n}"]]
        assert not clash, f"zoom{n}'s sign, shown on zoom{z}, on another lock of its room: {clash}"
MOTIFS = [m for m in level_art.CARVING_ORDER if m not in level_art.ROOM_SIGNS]
CARVINGS = [f"Carving{i + 1}" for i in range(len(level_art.CARVING_ORDER))]
PLAIN_WORDS_AT = (200, 364, 400, 30)
level_art.word_symbol(w, "PlainStone", PLAIN_WORDS_AT[2], PLAIN_WORDS_AT[3], level_art.ON_PAPER)
level_art.nothing_here_symbol(w)
level_art.room_carvings(w, CARVINGS)
CARVED = {z: CARVINGS[level_art.CARVING_ORDER.index(MOTIFS[sorted(c for c in zs if c in PLAIN).index(z) % len(MOTIFS)])]
          for zs in ZOOMS.values() for z in zs if z in PLAIN}


# A clue whose lock stands in another room names that room beside it, under a keyhole (the kit's
# plate, as level 11's): room 3's codes open locks of rooms 4 and 5, and nothing said so. An item's
# view is read anywhere, so its clue names the lock's room where that is not the room the item is
# found in.
def lock_room(lock, here):
    """The room lock `lock` stands in where it is not `here`, else None."""
    room = level_art.room_of(SPEC, f"zoom{lock}")
    return room if room != here else None


LOCK_ROOM = {z: lock_room(n, level_art.room_of(SPEC, f"zoom{z}")) for z, n in list(SERVES.items()) + [(57, 58)]}
LOCK_ROOM = {z: r for z, r in LOCK_ROOM.items() if r}
ITEM_OF_VIEW = {level_art.number(e["view"], "iner"): e["item"] for e in SPEC["examine"]}


def view_lock_room(i, lock):
    """The room item view iner<i>'s clue names: its lock's, wherever its item lies. A note read in
    the bag names the room it serves, its own too: room 8's flower gave a code and no place."""
    return level_art.room_of(SPEC, f"zoom{lock}")


def lock_sign(n, x, y, d, extra=""):
    """The sign of lock or panel n, d across at x, y (a clip's or a view's units), where a clue to
    it is read."""
    level_art.room_sign(lambda line: w(line + extra), SIGN_OF[f"zoom{n}"], round(x, 1), round(y, 1), round(d, 1), "  ")


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def clip(n, frames, labels, body):
    """Close-up n's clip Puz<n> and its scene's copy Puz<n>Copy, both on its object's box, drawn by
    body(view, copy)."""
    R.clip(n, frames, labels, lambda: body(f"zoom{n}", False), lambda: body(scene_of(n), True))


def laid(n, body):
    R.laid(n, body, out)


def rewards(n, on=10, low=False):
    """What close-up n's clip hands out, on frame `on`, where its object holds things (`low`: under
    the hollow of a drop target's face)."""
    p = R.prop(n)
    z = FACE[p][0] - FACE[p][2] * 0.3 if low and p not in ("chest", "pedestal") else R.middle(n)
    if p == "pedestal":
        # On its top, its foot behind the top's front edge: at the pedestal's own middle the
        # prize stood in the air over it, before the wall.
        z = level_art.RENDER_ITEMS_AT["pedestal"]
    start = len(out)
    R.items(n, REWARDS.get(n, []), z=z, on=on)
    if p == "chest":
        plate_under(start)


def under_items(start, shape):
    """Before each item the lines written from `start` hand out, the line `shape(x, y, k, on)` gives,
    drawn under it: the item's place x, y, its scale k and its frame."""
    for i in range(len(out) - 1, start - 1, -1):
        m = re.match(r"^  place obj\d+ Item frame=\d+ stop x=(\S+) y=(\S+) sx=(\S+) sy=\S+ on=(\d+)$", out[i])
        if m:
            out.insert(i, shape(float(m.group(1)), float(m.group(2)), float(m.group(3)), m.group(4)))


def plate_under(start):
    """A light plate, on their frame, under each item the lines written from `start` hand out: on a
    chest's dark wood room 6's brown stone showed only its outline."""
    under_items(start, lambda x, y, k, on: f"  shape itemplate rect x={round(x - 7 * k, 1)} y={round(y - 7 * k, 1)} "
                f"w={round(54 * k, 1)} h={round(54 * k, 1)} radius=8 fill=#E9DCB5 line=#D8AE48 linewidth=2 noinput on={on}")


# The plates a code shown above its object takes: the code's, 40 px, and the room's under it, clear
# of the object's top by 6 px.
CODE_ABOVE = 6 + level_art.LOCK_ROOM_PLATE[1] + 4 + 20


def code_on(n, text, on, copy, dz=0.18, above=False):
    """A code shown on a plate where the opened clip shows it, over what it hands out: signs and
    numbers only, up close. `above`: over the object's top, where what the object holds fills its
    face (room 4's ring drew its code across the shapes set in it)."""
    if copy:
        return
    k = R.item_k(n)
    cx, cy = R.face(n, 0.0, R.middle(n) + dz)
    if above:
        cy = -CODE_ABOVE * k
    w(f"  shape _ rect x={round(cx - 120 * k, 1)} y={round(cy - 20 * k, 1)} w={round(240 * k, 1)} h={round(40 * k, 1)} "
      f"radius=6 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1 noinput on={on}")
    # After the sign of the lock it opens, as every other code of the level is read: room 4's frame
    # showed its bare five digits, and the player had to find by trying which lock took them.
    lock_sign(SERVES[n], cx - 114 * k, cy - 14 * k, 28 * k, f" on={on}")
    w(f"  text clue x={round(cx - 82 * k, 1)} y={round(cy - 14 * k, 1)} w={round(192 * k, 1)} h={round(28 * k, 1)} "
      f"size={max(6, round(18 * k))} bold align=center colour=#F4E6C0 noinput on={on} \"{text}\"")
    if n in LOCK_ROOM:
        pw, _ = level_art.LOCK_ROOM_PLATE
        level_art.lock_room_plate(w, LOCK_ROOM[n], round(cx - pw / 2 * k, 1), round(cy + 24 * k, 1), "  ", f" on={on}", k)


def code_of(z):
    if z in LOCKS:
        return " ".join(map(str, LOCKS[z]))
    return " ".join(SPEC.taps()[z]["answer"].split("q")[1:])


def orders_on(n, orders, on):
    """The codes [(lock, code)] of several locks on one plate where the opened clip shows them, each
    after the sign of the lock it opens: zoom57's diamonds give the orders of two panels."""
    k = R.item_k(n)
    cx, cy = R.face(n, 0.0, R.middle(n))
    half = 130
    w(f"  shape _ rect x={round(cx - half * k, 1)} y={round(cy - 20 * k, 1)} w={round(2 * half * k, 1)} "
      f"h={round(40 * k, 1)} radius=6 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1 noinput on={on}")
    for i, (m, text) in enumerate(orders):
        x0 = cx - half * k + i * half * k
        lock_sign(m, x0 + 6 * k, cy - 14 * k, 28 * k, f" on={on}")
        name = f"clue{i + 1}" if i else "clue"
        w(f"  text {name} x={round(x0 + 36 * k, 1)} y={round(cy - 14 * k, 1)} w={round((half - 42) * k, 1)} "
          f"h={round(28 * k, 1)} size={max(6, round(18 * k))} bold align=center colour=#F4E6C0 noinput on={on} "
          f"\"{text}\"")
    if n in LOCK_ROOM:
        pw, _ = level_art.LOCK_ROOM_PLATE
        level_art.lock_room_plate(w, LOCK_ROOM[n], round(cx - pw / 2 * k, 1), round(cy + 24 * k, 1), "  ", f" on={on}", k)


def pressed(n, copy, span="1..9"):
    """A press anywhere on close-up n's object opens its clip (up close; the copy lets presses through)."""
    if not copy:
        level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], span)


# The codes the opened clips show: zoom11's box the code of zoom12, zoom35's frame the code of
# zoom36, zoom57's diamonds the orders of zoom58 and zoom59.
SHOWS = {11: " ".join(map(str, LOCKS[12])), 35: " ".join(map(str, LOCKS[36]))}
# zoom10's chest leads on to the next room once it has opened: it stands open a second and a half
# first, so the player sees it open (over a third of a second it read as a jump to the next room).
LOCK_FRAMES = {10: 45}
for n, answer in LOCKS.items():
    def body(view, copy, n=n, k=len(answer)):
        if not copy:
            R.in_slots(n, k, "q", "Wheel", wide=34)
        R.shown(n, view, f"2..{LOCK_FRAMES.get(n, 10)}")
        rewards(n, on=LOCK_FRAMES.get(n, 10))
    clip(n, LOCK_FRAMES.get(n, 10), "a1:2", body)
for n, k in TAPS.items():
    def body(view, copy, n=n, k=k):
        if not copy:
            # Each stone its own key, numbered.
            start = len(out)
            R.stones(n, k, "Key", 44)
            for i in range(k):
                out[start + i] = out[start + i].replace(" Key ", f" Key{i + 1} ", 1)
        R.shown(n, view, "2..10")
        rewards(n)
    clip(n, 10, "", body)
OPENING_EDGE = "#3A332A"


def hollow_round(start):
    """A dark hollow, on their frame, round each item the lines written from `start` hand out: a
    filled niche with no open state rendered opens there, under the hollow that took its item (a
    hollow across the whole face covered the item set in it and its sign)."""
    # Cut in the stone, its edge the stone's: rimmed in gold, it stayed an empty frame once its item
    # was taken.
    under_items(start, lambda x, y, k, on: f"  shape opening rect x={round(x - 6 * k, 1)} y={round(y - 6 * k, 1)} "
                f"w={round(58 * k, 1)} h={round(58 * k, 1)} radius=6 fill=#15110D alpha=0.85 line={OPENING_EDGE} "
                f"linewidth=2 noinput span={on}..{on}")


# An item with no mark of its own shows in the hollow that takes it as its bare icon, half seen and
# as large as the hollow holds: the strip's round backing under it, faint on the dark hollow, read as
# a dark round stone in room 6's pedestal, where the axe goes.
BARE_FAINT, BARE_K = 0.6, 1.35


def faint_bare(item, x=110, y=30):
    """The bare icon of `item` faint in the 80 x 60 hollow at x, y of a drop target's layout."""
    d = 40 * BARE_K
    w(f"  place _ {ICON[CAP[item]]} x={round(x + (80 - d) / 2, 1)} y={round(y + (60 - d) / 2, 1)} sx={BARE_K} sy={BARE_K} "
      f"alpha={BARE_FAINT} noinput span=1..1")


for n, item in DROPS.items():
    def body(view, copy, n=n, item=item):
        # The hollow shows faint what it takes, with that item's own mark, in the room as up close;
        # a gold rim round it sets it off the dark stone.
        laid(n, lambda: (w("  shape rim rect x=104 y=24 w=92 h=72 radius=8 fill=#C9A04A shade=#7A5A2A noinput"),
                         level_art.drop_slot(w, item, 30, faint=item in MARKS, mark=MARKS.get(item)),
                         None if item in MARKS else faint_bare(item),
                         w("  shape glow rect x=60 y=100 w=180 h=16 radius=6 fill=#F2A33A opacity=0.6 noinput span=6..10")))
        # A pedestal hands its prize out on its top, with no hollow opening round it.
        if not R.state(n, view, "10..10") and R.prop(n) != "pedestal":
            start = len(out)
            rewards(n, low=True)
            hollow_round(start)
        else:
            rewards(n, low=True)
    clip(n, 10, "a1:2", body)
for n, items in SOCKETS.items():
    if n == 35:
        continue

    def body(view, copy, n=n, items=items):
        ki = R.item_k(n)
        R.state(n, view, "6..10")
        for i, (x, y) in enumerate(R.hollows(n, len(items), FACE["seal"][0])):
            hole_mark(items[i], x, y, round(44 * ki))
            w(f"  place i{i + 1} Socket{items[i]} x={x} y={y} sx={ki:.3f} sy={ki:.3f}")
        if n == 57 and not copy:
            orders_on(n, [(z, code_of(z)) for z in sorted(ALSO[57] + [SERVES[57]])], 10)
        rewards(n)
    clip(n, 10, "a1:1" if n in (5, 54, 57) else "", body)


# A slab whose board hands out a clue item shows that item faint beside the board, in the room as up
# close: room 3's plaque sent the player to look at the stone from room 4, and nothing said that
# room 4's board is where it is won.
PRIZE_SHOWN = {24: 16}


def prize_shown(n):
    if n in PRIZE_SHOWN:
        assert PRIZE_SHOWN[n] in REWARDS.get(n, []), (n, REWARDS.get(n))
        w("  shape prize rect x=210 y=76 w=62 h=62 radius=8 fill=#15110D alpha=0.6 line=#7FD8F0 linewidth=2 "
          "noinput span=1..9")
        w(f"  place _ Item frame={PRIZE_SHOWN[n]} stop x=218 y=84 alpha=0.8 noinput span=1..9")


def slab():
    """A gate's slab sealing its niche until its board is solved."""
    w("  shape lid rect x=20 y=14 w=260 h=192 radius=8 fill=#3C64B4 shade=#24407A line=#7FD8F0 linewidth=2 "
      "noinput span=1..9")


# A board's slab says, up close, what it waits for: its board, tapped and solved (a flat blue box
# read as a placeholder); in the room it shows the board's picture, as up close.
SLAB_WORDS = {"niche": "SlabNiche", "door": "SlabDoor"}
SLAB_WORDS_W, SLAB_WORDS_H = 400, 30
SLAB_WORDS_AT = {}   # {close-up: the words' stage box}


def slab_words(n, sym, span):
    """Over (or under) close-up n's slab, on the stage, the words `sym` at their own size, shown
    over the frames `span` of its clip."""
    x, y, k, _ = level_art.render_clip_at(R.box(n))
    sx, sy = level_art.render_waiting_at(R.box(n), SLAB_WORDS_H, SLAB_WORDS_W)
    SLAB_WORDS_AT[n] = (sx, sy, SLAB_WORDS_W, SLAB_WORDS_H)
    ki = 1 / k
    w(f"  place slabwords {sym} x={round((sx - x) * ki, 1)} y={round((sy - y) * ki, 1)} sx={ki:.3f} sy={ki:.3f} "
      f"noinput span={span}")


for n, target in GATES.items():
    if n == 46:
        continue

    def body(view, copy, n=n, target=target):
        # The way into the puzzle is the board itself, set into the slab; the scene's copy carries
        # the gate's hot-spot.
        laid(n, lambda: (slab(), w(f"  place _ MiniBoard x=100 y=70 noinput span=1..1") if copy else
                         w(f"  place zoom{target} MiniBoard x=100 y=70 span=1..1"), prize_shown(n)))
        if copy:
            R.carried(n, view)
        else:
            slab_words(n, SLAB_WORDS["niche"], "1..1")
        rewards(n)
    clip(n, 10, "", body)
for n in CLICKS:
    def body(view, copy, n=n):
        pressed(n, copy)
        R.shown(n, view, "2..10")
        if n in SHOWS:
            # On its front, under the sign of the lock it opens, which its lid's top bears.
            code_on(n, SHOWS[n], 10, copy, dz=-0.02)
        rewards(n)
    clip(n, 10, "a1:2", body)


# zoom16: a press opens the urn to "a2", the pot then fills it and its symbol shows. The pot is
# taken only once it stands open, and its shut top looks like one that does nothing: up close it
# says, while shut, that a tap opens it (a pot let go on it shut was refused with no word why).
def body16(view, copy):
    pressed(16, copy, "1..4")

    def layout():
        # Shut, the compartment's stone door with its ring, which the tap opens (the words floated
        # over a bare pedestal top); open and empty, the pot it takes shows faint with its mark.
        w("  shape door rect x=90 y=40 w=120 h=90 radius=6 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=3 "
          "noinput span=1..4")
        w("  shape _ ellipse x=138 y=70 w=24 h=24 fill=#2E2820 line=#C9A04A linewidth=3 noinput span=1..4")
        w("  shape _ rect x=90 y=40 w=120 h=90 radius=6 fill=#15110D alpha=0.85 noinput span=5..10")
        w("  place _ Item frame=12 stop x=127 y=62 alpha=0.35 noinput span=5..5")
        if 12 in MARKS:
            MARKS[12](w, 140, 75, 20, "  ", " span=5..5")
        w("  place _ Item frame=12 stop x=127 y=62 noinput span=6..10")
    laid(16, layout)
    if not copy:
        # On the urn's shut top, as large as the strip's words once the close-up scales it down.
        # Under the compartment's door, which it names, not over it.
        w(f"  shape tapopen rect x=20 y=185 w={UNITS - 40} h=56 radius=10 fill=#2B2116 line=#F0D080 linewidth=3 "
          "alpha=0.9 noinput span=1..1")
        w(f"  place _ WordTapToOpen x={UNITS // 2 - 120} y=192 sx=1.6 sy=1.6 noinput span=1..1")
    rewards(16)


clip(16, 10, "a1:1,a2:5,a3:10", body16)


# zoom26: the symbol goes into the tablet ("a2"), where three wheels wait; "s1" opens it. Until it
# is in, its hollow shows it faint with its mark: the plaque takes that tile first.
def body26(view, copy):
    def layout():
        w("  shape rim rect x=104 y=14 w=92 h=56 radius=8 fill=#C9A04A shade=#7A5A2A noinput span=1..3")
        w("  shape slot rect x=110 y=20 w=80 h=44 radius=6 fill=#2E2820 noinput span=1..3")
        w("  place _ Item frame=17 stop x=129 y=20 sx=0.95 sy=0.95 alpha=0.3 noinput span=1..1")
        if 17 in MARKS:
            MARKS[17](w, 141, 32, 20, "  ", " span=1..1")
        w("  place _ Item frame=17 stop x=127 y=19 noinput span=2..10")
        if not copy:
            w("  place q1..q3 Wheel x=90 y=90 dx=40 span=4..4")
    laid(26, layout)
    R.shown(26, view, "5..10")
    # What it hands out lies in the middle of the opened tablet, inside its frame: low on its face
    # the tile stood half over the frame's lower edge.
    rewards(26)


clip(26, 10, "a1:1,a2:4,s1:5,a3:10", body26)


# zoom35: six sockets on frame 1, the frame lit on "a2" with its button, open on "a3".
def body35(view, copy):
    items = SOCKETS[35]
    ki = R.item_k(35)
    R.state(35, view, "2..10")
    for i, (x, y) in enumerate(R.hollows(35, 6, FACE["seal"][0])):
        hole_mark(items[i], x, y, round(44 * ki))
        w(f"  place i{i + 1} Socket{items[i]} x={x} y={y} sx={ki:.3f} sy={ki:.3f}")
    if not copy:
        # The button that opens the frame once the six are in, in its middle.
        d = round(50 * ki, 1)
        cx, cy = R.face(35, 0.0, FACE["seal"][0])
        w(f"  button q1 x={round(cx - d / 2, 1)} y={round(cy - d / 2, 1)} w={d} h={d} label=\"\" radius={round(d / 2, 1)} "
          "fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2 span=2..2")
    code_on(35, SHOWS[35], 10, copy, dz=0.0, above=True)


clip(35, 10, "a1:1,a2:2,a3:10", body35)
# Room 4's ring, full, shows its code over the ring on the stage, clear of the shapes set in it.
_bx, _by, _s, _ = level_art.render_clip_at(R.box(35))
_hol = [(x, y, 44 * R.item_k(35), 44 * R.item_k(35)) for x, y in R.hollows(35, 6, FACE["seal"][0])]
_plates = [tuple(float(re.search(rf" {c}=(-?[\d.]+)", l).group(1)) for c in ("x", "y", "w", "h"))
           for l in symbol_body(out, "Puz35") if re.match(r"^  shape (_|lockroom) rect .* alpha=0\.85 ", l) and l.endswith(" on=10")]
assert len(_plates) == 1 + (35 in LOCK_ROOM), _plates
for px, py, pw, ph in _plates:
    assert _by + py * _s >= 46 and not any(px < hx + hw and hx < px + pw and py < hy + hh and hy < py + ph
                                           for hx, hy, hw, hh in _hol), ((px, py, pw, ph), _hol)


# zoom44: a chest that opens by itself once the wood piece is in zoom43. Shut, it says so up close,
# the wood piece drawn beside its words: with no lock nor sign on it, the first player tried the axe
# on it and learnt of the bookshelf from its hint alone.
CHEST_WAITS_W, CHEST_WAITS_H = 360, 44
CHEST_WAITS_AT = []   # its stage box, its item's plate at its left


def body44(view, copy):
    R.shown(44, view, "2..10")
    if not copy:
        x, y, k, _ = level_art.render_clip_at(R.box(44))
        left = level_art.SIGN_ITEM + 4
        sx, sy = level_art.render_waiting_at(R.box(44), CHEST_WAITS_H, CHEST_WAITS_W + left)
        CHEST_WAITS_AT[:] = [(sx, sy, CHEST_WAITS_W + left, CHEST_WAITS_H)]
        # Whole on the stage, clear of the strip, the Back button and the top bar.
        assert 0 <= sx and sx + CHEST_WAITS_W + left <= 735 - 4 and 46 <= sy and sy + CHEST_WAITS_H <= 410, (sx, sy)
        ki = 1 / k
        w(f"  place waits Waits44 x={round((sx + left - x) * ki, 1)} y={round((sy - y) * ki, 1)} sx={ki:.3f} sy={ki:.3f} "
          "noinput span=1..1")
    rewards(44)


# The wood piece the bookshelf (zoom43) takes, which opens the chest.
SHELF_WOOD = 29
assert DROPS[43] == SHELF_WOOD, DROPS.get(43)
w(f"symbol Waits44 languages tag=Word autoplay=no shape=rect w={CHEST_WAITS_W} h={CHEST_WAITS_H} radius=6 fill=#2B2116 "
  "alpha=0.85")
level_art.sign_item(w, SHELF_WOOD, h=CHEST_WAITS_H)


clip(44, 10, "", body44)


# Room 7's doorway, its stair open once the lever is in, leads down into the blade corridor again
# (crossed, that leads back to room 7), never on: it bears a way's plate saying so, as large on the
# stage as the room's other ways, where the first player took the open doorway for the way on and
# crossed the corridor twice.
CORRIDOR_W, CORRIDOR_H = 118, 30
level_art.word_symbol(w, "WayCorridor", CORRIDOR_W, CORRIDOR_H)
CORRIDOR_PLATE = (CORRIDOR_W + 34, CORRIDOR_H + 8)
w(f"symbol CorridorPlate autoplay=no shape=rect w={CORRIDOR_PLATE[0]} h={CORRIDOR_PLATE[1]} {level_art.WAY_PLATE}")
w("  place _ WayCorridor x=30 y=4 noinput")
w(f"  text _ x=2 y=4 w=26 h={CORRIDOR_H} size=20 bold align=center colour=#F0D080 noinput \"{level_art.ARROWS['up']}\"")
CORRIDOR_AT = []   # the plate's stage box in room 7


def corridor_plate(view):
    """On the copy of zoom46's clip in room 7, on its open frame, the plate naming the corridor, at
    head height in the doorway as a way's, at its stage size."""
    x, y, k, _ = level_art.render_clip_at(R.box(46, view))
    bx, by, bw, bh = R.box(46, view)
    pw, ph = CORRIDOR_PLATE
    sx, sy = bx + round((bw - pw) / 2), by + round(bh / 3 - ph / 2)
    CORRIDOR_AT[:] = [(sx, sy, pw, ph)]
    # Whole on the stage, clear of the strip, at head height in the doorway.
    assert 0 <= sx and sx + pw <= 735 - 4 and by <= sy and sy + ph <= by + bh / 2, (sx, sy, (bx, by, bw, bh))
    ki = 1 / k
    w(f"  place corridor CorridorPlate x={round((sx - x) * ki, 1)} y={round((sy - y) * ki, 1)} sx={ki:.3f} sy={ki:.3f} "
      "noinput on=10")


# zoom46: the gate of puzzle 63 opens to "a2", where the lever goes in; "a3" opens the stair down.
LEVER = 27
assert CAP[LEVER] == "Lever" and any(d["target"] == "puzz46" and d["items"] == [LEVER] for d in SPEC["drops"])


def body46(view, copy):
    def layout():
        w("  shape lid rect x=20 y=14 w=260 h=192 radius=8 fill=#3C64B4 shade=#24407A line=#7FD8F0 linewidth=2 "
          "noinput span=1..1")
        w("  place zoom63 MiniBoard x=100 y=70 span=1..1" if not copy else
          "  place _ MiniBoard x=100 y=70 noinput span=1..1")
        w("  shape _ rect x=140 y=60 w=20 h=90 radius=4 fill=#2E2820 noinput span=2..5")
        # The slot bears the lever's outline, faint, as a hollow shows what it takes: a bare dark
        # slot read as a keyhole, and the key was tried in it.
        w(f"  place leverslot Item frame={LEVER} stop x=127 y=50 alpha=0.35 noinput span=2..5")
        w(f"  place _ Item frame={LEVER} stop x=127 y=50 noinput span=6..10")
    R.shown(46, view, "10..10")
    laid(46, layout)
    if not copy:
        slab_words(46, SLAB_WORDS["door"], "1..1")
    else:
        corridor_plate(view)


clip(46, 10, "a1:1,a2:5,a3:10", body46)
w("symbol Grate autoplay=no shape=rect w=10 h=10 fill=#2E2820 alpha=0.85 line=#6B6152 linewidth=1")


# Skippable boards: frame 1 the board, frame 2 solved.
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5"]


def disc_piece(sym, frames, palette, size=36, empty=None):
    w(f"symbol {sym} frames={frames} autoplay=no shape=ellipse w={size} h={size} fill=#4A4136 line=#2E2820 linewidth=1")
    for f in range(1, frames + 1):
        if f == empty or f > len(palette):
            continue
        w(f"  frame {f}")
        w(f"    shape _ ellipse x=4 y=4 w={size - 8} h={size - 8} fill={palette[f - 1]} line=#2B2116 linewidth=1 noinput")


def solved_seal(x=140, y=100):
    w(f"  shape done ellipse x={x} y={y} w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w(f"  shape _ poly x={x + 12} y={y + 14} points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


LINK_WIDTH, LINK_FILL = 9, "#D8C9A0"


def links(cells, table, size):
    centres = [(x + size / 2, y + size / 2) for x, y in cells]
    # No groove may run under a place it does not join: a gap of 16 px at least beside each piece.
    under = level_art.links_under(centres, table, size / 2 + 16)
    assert not under, f"links under places they do not join: {under}"
    # The one link a token takes one way only (3 to 17) bears its arrowhead, here and on the goal.
    # Pale and broad on the dark stone: thin dark grooves were lost at the window's size, and a
    # player had to zoom in to see which places Room 4's board joins.
    level_art.board_links(w, centres, table, LINK_WIDTH, LINK_FILL, extra=" span=1..1", heads=True)


disc_piece("Tile61", 4, COLOURS[:3])
disc_piece("Piece62", 3, COLOURS[:3], 56)
disc_piece("Ring64", 3, COLOURS[:3], 20)
disc_piece("Token82", 6, COLOURS[:5], 34, empty=6)
BOARD_W, BOARD_H = 340, 300


def board(n, body):
    w(f"symbol Puz{n} frames=2 autoplay=no shape=rect w={BOARD_W} h={BOARD_H} {PANEL}")
    body()
    solved_seal(140, 120)
    w()


def board61():
    b = SPEC.board(61)
    # Laid on a grid as the links run, so that each line joins neighbours only and passes under no
    # place it does not link: places (column, row) 4 3 11 / 1 2 9 10 / 5 8 7 / 6.
    grid = {4: (0, 0), 3: (1, 0), 11: (2, 0), 1: (0, 1), 2: (1, 1), 9: (2, 1), 10: (3, 1), 5: (0, 2), 8: (1, 2),
            7: (2, 2), 6: (1, 3)}
    cells = [(20 + 90 * grid[k][0], 20 + 78 * grid[k][1]) for k in range(1, 12)]
    table = b["links"]
    links(cells, table, 36)
    for i, (x, y) in enumerate(cells):
        w(f"  place q{i + 1} Tile61 x={x} y={y} span=1..1")


def board62():
    for i in range(9):
        w(f"  place q{i + 1} Piece62 x={70 + 70 * (i % 3)} y={50 + 70 * (i // 3)} span=1..1")


SYMBOL_LOOK = {"A": "ellipse x=6 y=6 w=28 h=28", "B": "poly x=6 y=6 points=14,0;28,28;0,28",
               "C": "poly x=4 y=4 points=16,0;20,12;32,12;22,20;26,32;16,24;6,32;10,20;0,12;12,12",
               "": "rect x=7 y=7 w=26 h=26"}
KIND = {6: "A", 10: "A", 11: "A", 12: "A", 5: "B", 8: "B", 9: "B", 4: "C"}
# Each symbol's colour, by frame. Symbols of one shape stand well apart in colour: the crane's card
# sends two circles to different buckets, and drawn beige (10) beside cream (6) they looked the same.
SYMBOL_COLOUR = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A",
                 "#F2A33A", "#E07AB0", "#5A8A3A", "#8C8170"]
w("symbol Mark63 autoplay=no shape=rect w=40 h=40 radius=6 fill=#2E2820 alpha=0.5")
w("symbol Symbol63 frames=13 autoplay=no shape=rect w=40 h=40 radius=6 fill=#4A4136 alpha=0.01")
w("  shape hit rect x=10 y=10 w=20 h=20 fill=#FFFFFF alpha=0.01")
for f in range(1, 13):
    w(f"  frame {f}")
    w(f"    shape _ {SYMBOL_LOOK[KIND.get(f, '')]} fill={SYMBOL_COLOUR[f - 1]} line=#2B2116 linewidth=1 noinput")


def places63():
    cells = [(20 + 46 * (i % 3), 30 + 46 * (i // 3)) for i in range(12)]
    frame = [(190, 40), (234, 40), (278, 40), (190, 84), (278, 84), (190, 128), (234, 128), (278, 128)]
    return cells + frame


# The card the ring's shapes follow, as the clue toggle shows it, clockwise from the top left
# corner of the ring (the level's code reads the ring so).
CARD63 = "ABBBAACA"
CARD63_AT = (176, 180, 158, 112)
# On the board the card is laid as the ring is, its places clockwise from the top left.
CARD63_RING = [(0, 0), (1, 0), (2, 0), (2, 1), (2, 2), (1, 2), (0, 2), (0, 1)]


def board63():
    pl = places63()
    # The card lies on the board under the ring, so the order it asks for is read where the shapes
    # are dragged: behind the "!" alone, the first player found no card.
    cx, cy, cw, ch = CARD63_AT
    w(f"  shape card rect x={cx} y={cy} w={cw} h={ch} radius=8 fill=#3A2E22 line=#C9A04A linewidth=1 noinput span=1..1")
    for kind, (col, row) in zip(CARD63, CARD63_RING):
        at = f"x={cx + 28 + 34 * col} y={cy + 4 + 34 * row}"
        w(f"  shape _ {SYMBOL_LOOK[kind].replace('x=6 y=6', at).replace('x=4 y=4', at)} fill=#D8AE48 noinput span=1..1")
    for i, (x, y) in enumerate(pl):
        w(f"  place w{i + 1} Mark63 x={x} y={y} noinput span=1..1")
    for i, (x, y) in enumerate(pl):
        w(f"  place q{i + 1} Symbol63 x={x} y={y} frame={i + 1 if i < 12 else 13} stop span=1..1")


RING_CENTRES = [(60, 70), (170, 70), (280, 70), (60, 210), (170, 210), (280, 210)]


def ring_places():
    import math
    out = []
    for cx, cy in RING_CENTRES:
        for k in range(8):
            # Place 1 on top, then clockwise: 3 on the right, 5 at the bottom, 7 on the left.
            a = math.pi / 2 - k * math.pi / 4
            out.append((cx + 40 * math.cos(a) - 10, cy - 40 * math.sin(a) - 10))
    return out


def board64():
    pl = ring_places()
    for i, (x, y) in enumerate(pl):
        w(f"  place q{i + 1} Ring64 x={x:.0f} y={y:.0f} span=1..1")
    # Each ring's button in its middle, each link's between its two places.
    groups = SPEC.board(64)["groups"]
    for k, g in enumerate(groups, 1):
        if len(g) == 8:
            cx, cy = RING_CENTRES[[1, 3, 5, 9, 11, 13].index(k)]
            x, y = cx - 14, cy - 14
        else:
            (x1, y1), (x2, y2) = pl[g[0] - 1], pl[g[1] - 1]
            x, y = (x1 + x2) / 2 - 4, (y1 + y2) / 2 - 4
            if y1 == y2:  # side by side: below the two places
                y += 30
        w(f"  button n{k} x={x:.0f} y={y:.0f} w=28 h=28 {BTN.replace('radius=8', 'radius=14')} label=\"\u21bb\" colour=#FFF4D8 span=1..1")


# The token board's places, each token's centre, laid as its links run (found once by a search):
# no line crosses another or passes under a token it does not join, which on a grid of five by four
# they did, reading as ways that are not there.
CENTRES_82 = [(319, 174), (257, 275), (115, 136), (319, 95), (250, 198), (127, 39), (269, 138), (278, 25),
              (236, 88), (184, 267), (65, 169), (21, 42), (21, 112), (163, 92), (33, 234), (78, 87),
              (149, 193), (188, 25), (208, 149), (116, 248)]


def board82():
    cells = [(x - 17, y - 17) for x, y in CENTRES_82]
    links(cells, SPEC.board(82)["links"], 34)
    # Each goal place wears a ring of the colour it wants, round its token, on the board itself: the
    # goal plate alone, small beside it, read as another graph.
    for i, ((x, y), f) in enumerate(zip(CENTRES_82, SPEC.board(82)["goal"])):
        if f and f <= 5:
            w(f"  shape want{i + 1} ellipse x={x - 24} y={y - 24} w=48 h=48 fill={COLOURS[f - 1]} line=#2B2116 linewidth=1 "
              "noinput span=1..1")
    for i, (x, y) in enumerate(cells):
        w(f"  place q{i + 1} Token82 x={x} y={y} span=1..1")
    # Over the rule under the board, a while, at a tap on a free place no line joins to the chosen
    # token (the engine's drop sign): the token let go silently read as a tap the board missed.
    w(f"  place {DROP_WORDS_82} TokenDropped x=0 y={BOARD_H + 8} hidden noinput overlaps span=1..1")


for n, body in ((61, board61), (62, board62), (63, board63), (64, board64), (82, board82)):
    board(n, body)

# Puzzle 81: the crane over its pit, two buckets, twelve pieces, four walls.
# Its pieces are the frame's symbols drawn smaller, inside their 30 x 30 cells.
SYMBOL_LOOK_81 = {"A": "ellipse x=6 y=6 w=22 h=22", "B": "poly x=4 y=4 points=11,0;22,22;0,22",
                  "C": "poly x=4 y=4 points=11,0;14,8;22,8;15,14;18,22;11,17;4,22;7,14;0,8;8,8",
                  "": "rect x=7 y=7 w=20 h=20"}
w("symbol Piece81 frames=13 autoplay=no shape=rect w=30 h=30 radius=4 fill=#4A4136 alpha=0.01")
w("  shape hit rect x=5 y=5 w=20 h=20 fill=#FFFFFF alpha=0.01")
for f in range(1, 13):
    w(f"  frame {f}")
    w(f"    shape _ {SYMBOL_LOOK_81[KIND.get(f, '')]} "
      f"fill={SYMBOL_COLOUR[f - 1]} line=#2B2116 linewidth=1 noinput")
# The magnet holds a lifted piece hanging from it: a stem from its body down to the piece's top and
# a claw down each side of it, whose hooks close under it (frame 2). With short claws and no stem
# the piece was drawn below the magnet, apart from it. Each claw's hook turns in, towards the piece.
CLAW_H = 34
for sym_, hook_x in (("ClawL", 0), ("ClawR", -13)):
    w(f"symbol {sym_} frames=2 autoplay=no shape=rect w=6 h={CLAW_H} fill=#8C8170")
    w("  frame 2")
    w(f"    shape _ rect x={hook_x} y={CLAW_H - 3} w=19 h=3 fill=#8C8170 noinput")
w("symbol Magnet autoplay=no")
w("  shape body rect x=0 y=0 w=40 h=20 radius=4 fill=#B23A3A shade=#6A1A1A line=#2B2116 linewidth=1")
w("  shape stem rect x=15 y=18 w=10 h=11 fill=#8C8170 line=#2B2116 linewidth=1 noinput")
w("  place c1 ClawL x=-4 y=18")
w("  place c2 ClawR x=42 y=18")
# The place a lift takes from, between the claws, is marked at its corners: a player aimed the
# magnet's body at a piece and lifted the one under it.
for gx, gy, sx, sy in ((5, 22, 1, 1), (35, 22, -1, 1), (5, 52, 1, -1), (35, 52, -1, -1)):
    w(f"  shape _ rect x={min(gx, gx + 8 * sx)} y={min(gy, gy + 2 * sy)} w=8 h=2 fill=#FFE9A8 noinput")
    w(f"  shape _ rect x={min(gx, gx + 2 * sx)} y={min(gy, gy + 8 * sy)} w=2 h=8 fill=#FFE9A8 noinput")
w("  place m1 Piece81 x=5 y=22 frame=13 stop")
w("  shape mhit rect x=10 y=36 w=20 h=12 fill=#FFFFFF alpha=0.01")
w("symbol Bucket autoplay=no shape=rect w=70 h=50 radius=6 fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=2")
w("symbol Wall autoplay=no shape=rect w=10 h=10 fill=#3A332A")
w(f"symbol Puz81 frames=2 autoplay=no shape=rect w=460 h={BOARD_H} {PANEL}")
w("  place h1 Wall x=10 y=4 sx=32 sy=0.6")
w("  place h2 Wall x=330 y=10 sx=0.6 sy=28")
w("  place h3 Wall x=10 y=290 sx=32 sy=0.6")
w("  place h4 Wall x=4 y=10 sx=0.6 sy=28")
w("  place bucket1 Bucket x=30 y=30 span=1..1")
w("  place bucket2 Bucket x=240 y=30 span=1..1")
w("  place q13 Piece81 x=50 y=40 frame=13 stop span=1..1")
w("  place q14 Piece81 x=260 y=40 frame=13 stop span=1..1")
# What each bucket holds, along its foot, a place for each piece it wants (the level's code shows
# them): the first player could not see what the buckets had taken.
BUCKET_AT = {1: (30, 30), 2: (240, 30)}
for b, (bx, by) in BUCKET_AT.items():
    for j in range(4):
        w(f"  place in{b}{j + 1} Piece81 x={bx + 3 + 16.5 * j} y={by + 32} sx=0.55 sy=0.55 frame=13 stop noinput span=1..1")
for k in range(12):
    w(f"  place q{k + 1} Piece81 x={40 + 44 * (k % 6)} y={200 + 40 * (k // 6)} frame={k + 1} stop span=1..1")
w("  place magnet Magnet x=150 y=100 span=1..1")
# The arrows move the magnet while held; the lift and the drop take and leave a piece.
for k, (label, x, y) in enumerate((("\u25b2", 382, 40), ("\u25b6", 404, 76), ("\u25bc", 382, 112),
                                    ("\u25c0", 360, 76)), 1):
    level_art.button(w, f"n{k}", x, y, 44, 26, label, "colour=#FFF4D8 size=14 ", BTN,
                     indent="  ", suffix=" span=1..1")
level_art.button(w, "b1", 360, 180, 44, 26, "\u2191", "colour=#FFF4D8 size=14 ", BTN,
                 indent="  ", suffix=" span=1..1")
level_art.button(w, "b2", 408, 180, 44, 26, "\u2193", "colour=#FFF4D8 size=14 ", BTN,
                 indent="  ", suffix=" span=1..1")
solved_seal(140, 120)
w()

# Item views' clips.
def paper(sym, frames, text, lock, labels="a1:2"):
    """A paper that opens onto the code of `lock`, beside that lock's sign: two papers give one
    code, each for a lock of its own room, and each names its lock's room under the code, its own
    room though it is: the first player read the same moon code on both and took it for one clue."""
    w(f"symbol {sym} frames={frames} labels={labels} autoplay=no shape=rect w=300 h=200 radius=12 "
      "fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
    level_art.folded_sheet(w, frames - 1)
    w(f"  shape _ rect x=30 y=70 w=240 h=50 {level_art.ON_PAPER} noinput on={frames}")
    lock_sign(lock, 40, 78, 34, f" on={frames}")
    w(f"  text clue x=30 y=80 w=240 h=30 size=18 bold align=center colour=#F4E6C0 noinput on={frames} \"{text}\"")
    level_art.lock_room_plate(w, level_art.room_of(SPEC, f"zoom{lock}"), 90, 134, "  ", f" on={frames}")


# The two papers with one code, as the level's tables give it (its locks, not where they stand).
TWIN_PAPERS = {"In1": 10, "In2": 13}
assert code_of(10) == code_of(13) and level_art.room_of(SPEC, "zoom10") != level_art.room_of(SPEC, "zoom13")


for sym_, lock_ in TWIN_PAPERS.items():
    paper(sym_, 10, code_of(lock_), lock_)
# The two papers of one code each name their own lock's room, under the code, on the paper opened.
for sym_, lock_ in TWIN_PAPERS.items():
    _P = list(symbol_body(out, sym_))
    at = [j for j, l in enumerate(_P) if l.startswith("  shape lockroom ") and "on=10" in l]
    word_ = level_art.way_caption("main%d" % level_art.room_of(SPEC, f"zoom{lock_}"), "WordOn")[0]
    assert len(at) == 1 and f" {word_} " in _P[at[0] + level_art.LOCK_ROOM_WORD_AT], (sym_, _P)
# iner6: the rings' goal, a colour for each ring.
w("symbol In6 frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 "
  "line=#9C7F55 linewidth=2")
level_art.folded_sheet(w, 9)
goal64 = SPEC.board(64)["goal"]
for r in range(6):
    cx, cy = 60 + 90 * (r % 3), 60 + 80 * (r // 3)
    w(f"  shape _ ellipse x={cx - 26} y={cy - 26} w=52 h=52 fill={COLOURS[goal64[8 * r] - 1]} line=#2B2116 linewidth=2 "
      "noinput on=10")
# Under the rings, the sign of the niche whose board they solve and that board's room: the card
# alone said nothing of where it was for.
lock_sign(GATES_OF[64], 52, 170, 26, " on=10")
level_art.lock_room_plate(w, level_art.room_of(SPEC, "zoom64"), 96, 168, "  ", " on=10", 0.9)
# iner4: the wood piece, whose marks only the magnifier shows. Until it comes, a hollow on the wood
# holds the magnifier faint: it goes there. Once dragged on, it shows the code for 3.5 s, long
# enough to read, and goes back to the bag.
IN4_FRAMES = 115
# At the piece's foot, while the code shows, words that the player keeps the magnifier until the code
# has opened its lock, and that it is used up then, as it is: kept there, it read as one not yet used.
level_art.word_symbol(w, "LensKept", 292, 44, level_art.ON_PAPER)
w(f"symbol In4 frames={IN4_FRAMES} labels=a1:2 autoplay=no shape=rect w=300 h=250 radius=12 fill=#7A4C28 "
  "shade=#4A2E18 line=#2B2116 linewidth=2")
# Its grain and knots, so that the piece reads as wood before the magnifier comes.
for y, wd in ((34, 220), (72, 250), (166, 200), (184, 240)):
    w(f"  shape _ rect x={(300 - wd) // 2} y={y} w={wd} h=3 radius=1 fill=#5A3A1E noinput")
for x, y in ((58, 92), (220, 50)):
    w(f"  shape _ ellipse x={x} y={y} w=22 h=12 fill=#4A2E18 line=#5A3A1E linewidth=2 noinput")
w("  shape _ ellipse x=114 y=14 w=72 h=72 fill=#15110D alpha=0.45 line=#D8AE48 linewidth=2 noinput span=1..1")
w("  place _ StIconLens x=120 y=20 sx=1.5 sy=1.5 alpha=0.35 noinput span=1..1")
w(f"  place _ StIconLens x=130 y=20 sx=1.5 sy=1.5 noinput span=2..{IN4_FRAMES - 1}")
lock_sign(29, 40, 118, 34, f" span=8..{IN4_FRAMES - 3}")
w(f"  text clue x=30 y=120 w=240 h=30 size=18 bold align=center colour=#F4E6C0 noinput span=8..{IN4_FRAMES - 3} "
  f"\"{code_of(29)}\"")
if view_lock_room(4, 29):
    level_art.lock_room_plate(w, view_lock_room(4, 29), 90, 156, "  ", f" span=8..{IN4_FRAMES - 3}")
w(f"  place lenskept LensKept x=4 y=200 noinput span=8..{IN4_FRAMES - 3}")
# The views whose picture is the clue itself.
INER_SHOWS = {3: LOCK26, 5: code_of(37), 7: code_of(51)}
INER_LOCK = {3: 26, 5: 37, 7: 51}   # the lock each one's code opens, whose sign it shows
w()

# The walking trap: the man at four places, two blades at each of the first three, the walk button,
# the bell at the end, the hint toggle, the skip and the failure panel.
STAND_X = [40, 180, 320, 460]
w("symbol ManBody autoplay=no shape=rect w=26 h=50 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=3 y=-20 w=20 h=20 fill=#E9DCB5 noinput")
w("symbol Marker autoplay=no shape=rect w=6 h=6 fill=#FFFFFF alpha=0.01")
for k in range(1, 5):
    frames = 12 if k < 4 else 1
    w(f"symbol Man{k} frames={frames} autoplay=no")
    w("  place hit ManBody x=0 y=0 noinput")
    if k < 4:
        w(f"    key 12 x={STAND_X[k] - STAND_X[k - 1]}")
    if k > 1:
        w("  place hit1 Marker x=10 y=20 noinput")
# A blade drops down its rails over its place on frames 21 to 40 and stands up under the ceiling on 41
# to 60 and 1 to 20; the second blade of each place runs four frames ahead of the first. Up for only
# 20 of 40 frames, the lamp was green for 0.45 s of every 1.3 s: a player's tap, made as they saw
# green, landed on red. Drawn as a guillotine's steel with a red cutting edge, sliding in rails from
# a housing: two grey blocks read as the ledge's stones, and their rising as vanishing, so the first
# player never saw the blades up or down.
BLADE_KEYS = [(1, -120), (20, -120), (24, 0), (36, 0), (40, -120), (60, -120)]
BLADE_FRAMES = BLADE_KEYS[-1][0]
BLADE_AHEAD = 4
BLADE_W, BLADE_H = 40, 30
w(f"symbol BladeEdge autoplay=no shape=rect w={BLADE_W} h={BLADE_H} fill=#000000 alpha=0.01")
w(f"symbol BladeSteel autoplay=no shape=rect w={BLADE_W} h={BLADE_H} fill=#000000 alpha=0.01")
w("  shape _ rect x=0 y=0 w=40 h=18 radius=2 fill=#C8C8D0 shade=#6A6A78 line=#2B2116 linewidth=1 noinput")
w("  shape _ poly x=0 y=17 points=0,0;40,0;40,4;34,13;27,6;20,13;13,6;6,13;0,4 fill=#B23A3A line=#2B2116 "
  "linewidth=1 noinput")
# The steel falls in the man's way on, just ahead of where he waits; its striking area (`hit`) is
# where he stands, so a press while it is down walks him into it. Drawn where he stood, a blade came
# down through the waiting man, who is caught only by a press: the first player saw it pass through him.
BLADE_AHEAD_X = 52
w(f"symbol Blade frames={BLADE_FRAMES} autoplay=yes")
w(f"  place hit BladeEdge x=0 y={BLADE_KEYS[0][1]} noinput")
for f_, y_ in BLADE_KEYS[1:]:
    w(f"    key {f_} y={y_}")
w(f"  place _ BladeSteel x={BLADE_AHEAD_X} y={BLADE_KEYS[0][1]} noinput")
for f_, y_ in BLADE_KEYS[1:]:
    w(f"    key {f_} y={y_}")
# The man's body (ManBody, its head over it) at a place, and a blade's height over it on frame f.
MAN_TOP, MAN_BOTTOM = -20, 50


def blade_y(f):
    for (f0, y0), (f1, y1) in zip(BLADE_KEYS, BLADE_KEYS[1:]):
        if f0 <= f <= f1:
            return y0 + (y1 - y0) * (f - f0) / (f1 - f0)
    return BLADE_KEYS[-1][1]


def blade_clear(f):
    """Whether a blade on frame f stands clear of the man under it."""
    y = blade_y((f - 1) % BLADE_FRAMES + 1)
    return y + BLADE_H <= MAN_TOP or y >= MAN_BOTTOM


# The lamp by the walk button: green while both blades of every place stand clear of the man, from
# three frames after they rise clear to five before the first comes down (a press on green, a
# moment late, is never caught), red otherwise. It runs as the first blades do (all the places'
# blades swing together), its frame 1 the first of the green ones.
SAFE = [f for f in range(1, BLADE_FRAMES + 1)
        if all(blade_clear(f + d) and blade_clear(f + d + BLADE_AHEAD) for d in range(-3, 6))]
GREEN_FROM = next(f for f in SAFE if (f - 2) % BLADE_FRAMES + 1 not in SAFE)
GREEN = len(SAFE)
assert SAFE == sorted((GREEN_FROM + k - 1) % BLADE_FRAMES + 1 for k in range(GREEN)), SAFE
# The lamp stands green for more than half of the blades' beat, a tap's fair share.
assert 2 * GREEN > BLADE_FRAMES, (GREEN, BLADE_FRAMES)
w(f"symbol SafeLamp frames={BLADE_FRAMES} autoplay=yes shape=ellipse w=44 h=44 fill=#2B2116 line=#F0D080 linewidth=2")
w(f"  shape go ellipse x=6 y=6 w=32 h=32 fill=#3CC878 line=#1E6A4E linewidth=2 noinput span=1..{GREEN}")
w(f"  shape _ poly x=16 y=13 points=0,0;14,9;0,18 fill=#F4E6C0 noinput span=1..{GREEN}")
w(f"  shape stop ellipse x=6 y=6 w=32 h=32 fill=#B23A3A line=#6A1A1A linewidth=2 noinput span={GREEN + 1}..{BLADE_FRAMES}")
w(f"  shape _ rect x=13 y=19 w=18 h=6 fill=#F4E6C0 noinput span={GREEN + 1}..{BLADE_FRAMES}")
# A blade's rails and the housing it rises into, under the blade.
w("symbol BladeRails autoplay=no shape=rect w=52 h=26 radius=3 fill=#3A332A line=#8C8170 linewidth=1")
w("  shape _ rect x=2 y=26 w=5 h=180 fill=#2E2820 line=#6B6152 linewidth=1 noinput")
w("  shape _ rect x=45 y=26 w=5 h=180 fill=#2E2820 line=#6B6152 linewidth=1 noinput")
w("symbol Trigger autoplay=no shape=rect w=30 h=30 fill=#FFFFFF alpha=0.01")
# The way out at the corridor's end: a dark doorway in a gold frame, an arrow through it. A gold disc
# there, a ring on its top, read as a padlock: the first player dragged the key onto it.
BELL_W, BELL_H = 64, 86
w(f"symbol Bell autoplay=no shape=rect w={BELL_W} h={BELL_H} radius=6 fill=#D8AE48 shade=#9A6A2C line=#F0D080 "
  "linewidth=2")
w(f"  shape _ rect x=7 y=7 w={BELL_W - 14} h={BELL_H - 7} radius=4 fill=#15110D noinput")
w(f"  shape _ poly x=12 y=30 points=0,7;22,7;22,0;40,14;22,28;22,21;0,21 fill=#F0D080 noinput")
level_art.word_symbol(w, "WalkHint", 360, 30, level_art.ON_PAPER)
level_art.word_symbol(w, "TrapWalk", 400, 30, level_art.ON_PAPER)
w("symbol HintToggle frames=2 autoplay=no")
w("  shape face ellipse x=0 y=0 w=44 h=44 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=1")
w("  text q x=2 y=10 w=40 h=24 size=16 bold align=center colour=#2B2116 noinput \"?\"")
w("  frame 2")
w("    place hinttxt WalkHint x=-300 y=50")
level_art.life_panel(w, "TrapPanel", "trapouttxt", "tryagain", lives=None, caption=(180, 30), wide=280, high=170)
w("symbol Trap2 frames=2 autoplay=no")
w("  shape floor rect x=0 y=230 w=620 h=12 fill=#4A4136 noinput")
for k in range(1, 4):
    x = STAND_X[k - 1] - 6
    w(f"  place _ BladeRails x={x + BLADE_AHEAD_X - 6} y={170 + BLADE_KEYS[0][1] - 26} noinput span=1..1")
    w(f"  place b{k} Blade x={x} y=170 noinput span=1..1")
    w(f"  place bb{k} Blade x={x} y=170 frame={1 + BLADE_AHEAD} noinput span=1..1")
# The man walks in front of the blades' rails, drawn after them: drawn first, every blade came down
# over him where he stood.
for k in range(1, 5):
    w(f"  place man{k} Man{k} x={STAND_X[k - 1]} y=170" + (" hidden" if k > 1 else ""))
# The lamp on the first blades' beat: its frame 1 stands with their frame GREEN_FROM.
w(f"  place lamp SafeLamp x=140 y=270 frame={(1 - GREEN_FROM) % BLADE_FRAMES + 1} noinput span=1..1")
for k in range(2, 5):
    w(f"  place hit{k} Trigger x={STAND_X[k - 1] - 2} y=180 noinput")
level_art.button(w, "walking", 20, 270, 110, 44, "\u25b6", "colour=#FFF4D8 size=18 ", BTN, indent="  ", suffix=" span=1..1")
# Its rule in words, right of the lamp, while it is crossed: the first player found ▶ and the lamp
# with nothing saying what either meant (the "?" hid the words).
TRAP_RULE_AT = (200, 322, 400, 30)
w(f"  place rule TrapWalk x={TRAP_RULE_AT[0]} y={TRAP_RULE_AT[1]} noinput span=1..1")
BELL_AT = (540, 230 - BELL_H)
w(f"  place stopbell Bell x={BELL_AT[0]} y={BELL_AT[1]} on=2")
# The bell is the way back: it names the room it leads to, with the arrow every way back bears
# (down): an arrow on, to the room just left, read as a way further on that came back.
# The crossing gives nothing else: the first player rang it three times for a prize.
BELL_PLATE = (512, 236, 116, 34)
w(f"  shape _ rect x={BELL_PLATE[0]} y={BELL_PLATE[1]} w={BELL_PLATE[2]} h={BELL_PLATE[3]} {level_art.WAY_PLATE} "
  "noinput on=2")
w(f"  text stopbell_arrow x={BELL_PLATE[0] + 4} y={BELL_PLATE[1] + 4} w=26 h=26 size=20 bold align=center "
  f"colour=#F0D080 noinput on=2 \"{level_art.ARROWS[level_art.way_arrow('WordBack', *BELL_PLATE)]}\"")
level_art.word_over(w, level_art.way_caption("main7", "WordBack"), BELL_PLATE[0] + 30, BELL_PLATE[1],
                    BELL_PLATE[2] - 30, BELL_PLATE[3], "  ", " on=2", name="stopbell_to")
w("  place ghint HintToggle x=560 y=10")
w("  place tskip1 LangButton x=480 y=270 hidden")
# The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
w("  place txt TrapPanel x=10 y=110 overlaps")
# The corridor's way out reads as a way, not a lock: a doorway with an arrow through it, no disc, and
# its plate's arrow beside the room's name.
_BELL = list(symbol_body(out, "Bell"))
assert not any(" ellipse " in l for l in _BELL) and any(l.startswith("  shape _ poly ") for l in _BELL), _BELL
assert any(l.startswith("  text stopbell_arrow ") and "on=2" in l and level_art.ARROWS["down"] in l
           for l in symbol_body(out, "Trap2"))
w()

# The ending: the video, its voice and a subtitle for each stretch between two cues.
CUES = [36, 106, 150, 213, 299, 401, 517, 657, 807, 924, 1073, 1222, 1380, 1465]
LAST_PROMO = 1500
for k in range(1, len(CUES) + 1):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=40 radius=6 fill=#2B2116 alpha=0.75")
level_art.voice_clip(w, "voice15")
w(f"symbol Promo frames={LAST_PROMO} labels=a1:2,a2:{LAST_PROMO} autoplay=no shape=rect w=560 h=340 radius=12 "
  "fill=#141821 line=#D8AE48 linewidth=2")
w("  shape sun ellipse x=230 y=200 w=100 h=100 fill=#F2A33A noinput")
w("    key 2 y=200")
w(f"    key {LAST_PROMO} y=30")
w("  shape hills poly x=0 y=230 points=0,110;0,40;140,0;280,50;420,10;560,40;560,110 fill=#2E7A4A noinput")
w("  place mc VoiceClip x=0 y=0")
for k, a, b in level_art.cue_spans(CUES, LAST_PROMO):
    w(f"  place txt Sub{k} x=50 y=290 span={a}..{b}")
w()

# Scene clips, each on its object's rendered box. main1's rope, tied to the hook over its door,
# lowers the way down (the scene moves on by itself); main2's, main4's and main9's doors open of
# themselves once their rooms are done, main6's at a press, each opened as its layer, the way on
# through it on its last frame; main3's cupboard opens at a press onto its empty niche.
ROPE = ART["main1"]["places"]["main1_mc"]
_, _, _, ROPE_HIGH = level_art.render_clip_at(ROPE)
# Its way down opens over more than a second, so the player sees the rope take and the door open
# before the next room (over a third of a second it read as a jump there). Shut, the whole door
# answers a tap (its sign: something from the bag goes here) and the hollow under the hook shows
# faint what it takes: nothing said the hook wanted the rope.
ROPE_FRAMES = 40
w(f"symbol RopeHook frames={ROPE_FRAMES} labels=a1:2 autoplay=no shape=rect w={UNITS} h={ROPE_HIGH} fill=#000000 alpha=0")
level_art.render_pressed(w, ROPE_HIGH, "1..1")
level_art.render_layer(w, ART, "main1.main1_mc.open", ROPE, f" span=2..{ROPE_FRAMES}")
w("  shape _ ellipse x=130 y=14 w=40 h=40 fill=#2E2820 line=#8C8170 linewidth=6 noinput")
w("  shape rim rect x=90 y=58 w=120 h=120 radius=10 fill=#C9A04A shade=#7A5A2A noinput span=1..1")
w("  shape slot rect x=98 y=66 w=104 h=104 radius=8 fill=#2E2820 noinput span=1..1")
w("  place _ Item frame=47 stop x=104 y=72 sx=2 sy=2 alpha=0.4 noinput span=1..1")
w(f"  shape rope rect x=144 y=48 w=12 h={ROPE_HIGH - 90} fill=#C9A04A line=#5A4020 linewidth=1 noinput "
  f"span=2..{ROPE_FRAMES}")
SHRINE = ART["main3"]["places"]["main3_mc"]
_, _, _, SHRINE_HIGH = level_art.render_clip_at(SHRINE)
# Its wooden door over the niche's opening turns on its left hinge, narrower each frame, to a thin
# leaf at the side: a cupboard opened and found empty. It swings over most of a second and, open,
# bears the seal of a thing done with, as the room's other objects do: opened in a third of a second
# onto a dark niche, the first player saw no close-up and took the tap for one that had done
# something elsewhere.
SHRINE_FRAMES = 24
CUPBOARD_WORDS_AT = (520, 372, 200, 44)
level_art.word_symbol(w, "CupboardEmpty", CUPBOARD_WORDS_AT[2], CUPBOARD_WORDS_AT[3], level_art.ON_PAPER)
w(f"symbol Shrine3 frames={SHRINE_FRAMES} labels=a1:2 autoplay=no shape=rect w={UNITS} h={SHRINE_HIGH} fill=#000000 alpha=0")
level_art.render_pressed(w, SHRINE_HIGH, "1..1")
(X0, Y0), (X1, Y1) = (level_art.render_face(SHRINE, "niche", x, z) for x, z in ((-0.42, 1.95), (0.42, 1.25)))
for f_ in range(1, SHRINE_FRAMES + 1):
    lw = max(16, round((X1 - X0) * (1 - (f_ - 1) / (SHRINE_FRAMES - 1))))
    w(f"  shape {'lid' if f_ == 1 else '_'} rect x={X0} y={Y0} w={lw} h={round(Y1 - Y0)} radius=4 fill=#7A4C28 "
      f"shade=#4A2E18 line=#2B2116 linewidth=2 noinput on={f_}")
_, _, SHRINE_K, _ = level_art.render_clip_at(SHRINE)
# The seal, 26 px on the screen, on the cupboard's top right corner, where the room's seals stand.
w(f"  place done Spent x={round(UNITS - 18 / SHRINE_K)} y={round(-6 / SHRINE_K)} sx={1 / SHRINE_K:.3f} "
  f"sy={1 / SHRINE_K:.3f} noinput on={SHRINE_FRAMES}")
# Open, it says in words that it held nothing, on the floor below it, clear of the pedestal and the
# way to Room 4: the seal alone told the player something was done, never what it gave.
SHRINE_X, SHRINE_Y, _, _ = level_art.render_clip_at(SHRINE)
w(f"  place emptywords CupboardEmpty x={round((CUPBOARD_WORDS_AT[0] - SHRINE_X) / SHRINE_K, 1)} "
  f"y={round((CUPBOARD_WORDS_AT[1] - SHRINE_Y) / SHRINE_K, 1)} sx={1 / SHRINE_K:.3f} sy={1 / SHRINE_K:.3f} noinput "
  f"on={SHRINE_FRAMES}")
# main2's door opens onto its way on, which its scene stands there once it is open: the door's own
# way through (dmain3, to the same room) takes the presses under it.
# It stands open from its first frame of play and holds so for two and a half seconds before the
# level moves on (100 ms after its last frame): open on its last frame alone, the first player was in
# Room 3 before seeing that the code had opened anything, and open for a second and a half the next
# one still saw the room move on by itself within a second of seeing it, their next tap landing there.
DOOR2_FRAMES = 75
_, _, _, DOOR2_HIGH = level_art.render_clip_at(ART["main2"]["places"]["main2_mc"])
# main4's door, opened by the eye panel's order on a close-up, and main6's, at a press, stand open
# from their first frame of play, the words over them saying where to, before their way on takes a
# press (level_art.opening_door): opened within a third of a second, main4's was seen only open on
# the way back from the panel, and main6's by a player who never saw what opened it.
opening_door = partial(level_art.opening_door, w, ART, SPEC)
door_words = partial(level_art.door_words, w, ART, SPEC)


# main2's, open at the moon chest's code, says so too: the next player, back from the chest, saw it
# open with nothing that opened it. The level then walks the player through by itself, and says so:
# told only that it opened, a player's tap through it landed on the next room's way on, in Room 4.
DOOR2_WORDS = (240, 40)
level_art.word_symbol(w, f"DoorLeads{level_art.room_of(SPEC, 'main3')}", *DOOR2_WORDS, level_art.ON_PAPER)
w(f"symbol Door2 frames={DOOR2_FRAMES} autoplay=no shape=rect w={UNITS} h={DOOR2_HIGH} fill=#000000 alpha=0")
level_art.render_layer(w, ART, "main2.main2_mc.open", ART["main2"]["places"]["main2_mc"], f" span=2..{DOOR2_FRAMES}")
w(f"  button dmain3 x=0 y=0 w={UNITS} h={DOOR2_HIGH} label=\"\" fillalpha=0.01 on={DOOR2_FRAMES}")
door_words("Door2", "main2", ART["main2"]["places"]["main2_mc"], "main3", DOOR2_FRAMES, "DoorLeads", DOOR2_WORDS)
opening_door("Door4", "main4", "main4_mc", "main6")
opening_door("Door6", "main6", "main6_mc", "main7", pressed=True, label="a1")
level_art.render_door(w, ART, "Door9", "main9", "main9_mc", "", frames=10)
# main9's lamps, lit two by two as the grates they open are earned: an oil lamp's bowl, its cold
# wick and clear glass, a flame in it once lit. Drawn as empty rings on the floor they read as six
# holes waiting for something.
w("symbol Lamp frames=12 autoplay=no shape=rect w=36 h=36 fill=#000000 alpha=0")
w("  shape glass ellipse x=7 y=0 w=22 h=24 fill=#F4E6C0 alpha=0.15 line=#A0947F linewidth=1 noinput")
w("  shape wick rect x=16 y=11 w=4 h=10 radius=1 fill=#A0947F noinput")
w("  shape bowl poly x=2 y=20 points=0,0;32,0;26,14;6,14 fill=#8C6A3A shade=#4A2E18 line=#2B2116 linewidth=2 noinput")
w("  frame 12")
w("    shape _ ellipse x=2 y=-6 w=32 h=32 fill=#F2A33A alpha=0.35 noinput")
w("    shape flame poly x=11 y=-2 points=7,0;14,12;11,20;3,20;0,12 fill=#F2A33A line=#FFE08A linewidth=1 noinput")
# On a ledge of their own at the room's foot, in the pairs each grate waits for, clear of the
# room's name plate under them (over the lamps' row it stood in the middle of the floor).
LAMP_AT = [(18 + 36 * k + 8 * (k // 2), 388) for k in range(6)]
LAMP_LEDGE = (10, 380, LAMP_AT[-1][0] + 36 + 8 - 10, 48)
level_art.spent_symbol(w)
w()


def key_boxes(lines, sym, key=r"Key\d+", size=(40, 44)):
    """The boxes (its units) of the keys (`key` symbols `size` across) of the written clip `sym`."""
    boxes = []
    for line in symbol_body(lines, sym):
        m = re.match(rf"^  place q\d+ {key} x=(\S+) y=(\S+) sx=(\S+) ", line)
        if m:
            k = float(m.group(3))
            boxes.append((float(m.group(1)), float(m.group(2)), size[0] * k, size[1] * k))
    return boxes

# The copies the close-ups show of the neighbours at their edges whose render draws a state past the
# first (a chest opened, a socket filled): the room's copy of each clip as its own close-up draws it,
# without the hot-spot the room's copy carries or the corridor's plate on the stair's way down, which
# its own close-up gives. Opened chests and filled sockets stood shut and empty beside the close-ups
# next to them.
NOT_BESIDE = re.compile(r"\s+place (zoom\d+ Place|corridor CorridorPlate) ")
BESIDE = {z: R.neighbours(z, sorted(m for m in R.clips if R.changes(m))) for z in range(1, 83)}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), NOT_BESIDE)
w()

# ---- The level timeline: the first room behind the title; each view its own render.
LAST = "iner8"
level_art.render_timeline_head(w, 15, BTN, lambda: level_art.title_plate(w))
SCENE_CLIP = {"main1_mc": "RopeHook", "main2_mc": "Door2", "main3_mc": "Shrine3", "main4_mc": "Door4",
              "main6_mc": "Door6", "main9_mc": "Door9"}
# The gates' copies carry their close-ups' hot-spots; zoom46's gate, a door whose stair goes down
# once the lever is in, stands as its hot-spot, its copy over it.
GATE_COPIED = {z for z in GATES if z != 46}
# Rooms 4 and 5's boards are played in their niches (zoom24, zoom34): their frames on the wall show
# no board, and a tap there that led into the board, or once solved to the niche, read as a frame
# opening some other place. They hold nothing and take nothing: their hot-spots stay hidden.
FRAME_ONLY = {61, 62}
# The signs of the objects that take an item in a hollow on their face stand at its top left corner,
# clear of that hollow and of what the object hands out under it: zoom26's plaque too, whose symbol
# was drawn over its sign once in. At their foot, the tile handed out lay over the sign, and the
# opened hollow hid it once taken.
CORNER_SIGNS = {f"zoom{z}" for z in set(DROPS) | {26}}


def sign_at(name, box):
    """(x, y, d) of the sign object `name` bears where it lies at `box`: a hollow's in the top left
    corner of its face, left of the hollow (the face's layout of 300 x 220 has it from 104 across)."""
    if name in CORNER_SIGNS:
        n = level_art.number(name, "zoom")
        ox, oy, s = R.laid_on(n, FACE[R.prop(n)])
        bx, by, k, _ = level_art.render_clip_at(box)
        return round(bx + (ox + 12 * s) * k), round(by + (oy + 12 * s) * k), max(12, round(72 * s * k))
    return level_art.render_sign_of(name, box, PROP)


def tap_sign_at(box):
    """(x, y, d) of the sign a press panel lying at `box` bears up close: in its top left corner, clear
    of its keys, which hid it in the middle of its face, and of the waiting sign over the panel."""
    x, y, bw, bh = box
    return round(x + bw * 0.03), round(y + bh * 0.03), round(min(bw, bh) * 0.14)


# main9's chain, and main7's window: each grate hides the close-ups under it until the lamps (or
# the key) before it do their work.
COVERS = {7: {"hit1": [45]}, 9: {"hit1": [60, 65], "hit2": [68, 69], "hit3": [72, 73, 74], "hit4": [75]}}
GRATES = {}
SPENT = level_art.spent_spots(SPEC)
# The boards' niches that hand out a prize (not Room 7's door, which leads on): the level's code
# hides each one's copy once its prize is taken, and the seal shows there.
DONE_NICHES = {f"puzz{z}" for z in GATES if REWARDS.get(z) and z != 46}
ROOM_LOOSE_SIGNS = {}   # {(room, close-up): (the lying item's box, its sign's box)}
for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    if s == 10:
        w("    place trap2 Trap2 x=60 y=60")
        continue
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    for name, sym in SCENE_CLIP.items():
        if name in places:
            level_art.render_place(w, name, sym, places[name])
    # The boards stand in their rooms as framed panels, and a tap on one leads into its board, as its
    # gate does: a panel that answered nothing read as a place that was broken (a board already
    # solved passes the tap on to its gate's prize).
    for z in zooms:
        if z in FRAME_ONLY:
            level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"], "hidden")
            level_art.nothing_here(w, f"plain{z}", places[f"zoom{z}"])
        elif z not in GATE_COPIED:
            level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"])
    for z in zooms:
        if z in CARVED:
            R.carving(z, label, CARVED[z], MID["panel"])
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    R.copies(zooms, label, GATE_COPIED, prefix="puzz")
    # Signs tell a room's like objects apart, a clue's its lock's: over the copies, so that an
    # opened box still names the lock its code opens.
    for z in zooms:
        if f"zoom{z}" in SIGN_OF:
            sx, sy, d = sign_at(f"zoom{z}", places[f"zoom{z}"])
            if z in LOOSE:
                # Clear of the item lying on the object, under it, or left of it where the play bar
                # leaves no room under it: room 9's pedestals drew their star across the tile.
                ix, iy = R.lying_at(z, label, 0.8)
                iw = 46 * 0.8
                if sx < ix + iw and ix < sx + d and sy < iy + iw and iy < sy + d:
                    if iy + iw + 2 + d <= 410:
                        sy = round(iy + iw + 2)
                    else:
                        sx = round(ix - d - 2)
                ROOM_LOOSE_SIGNS[(label, z)] = ((ix, iy, iw, iw), (sx, sy, d, d))
            level_art.room_sign(w, SIGN_OF[f"zoom{z}"], sx, sy, d)
    for z in zooms:
        if z in LOOSE:
            R.lie(z, label, LOOSE[z])
        # A board's niche bears the seal once its copy goes with the prize taken (the level's
        # code hides the copy then).
        for spot in (f"zoom{z}", f"puzz{z}"):
            if spot in SPENT or spot in DONE_NICHES:
                x, y, bw, bh = places[f"zoom{z}"]
                level_art.spent_mark(w, spot, (x, y, 1), (bw, bh))
    for name, zs in COVERS.get(s, {}).items():
        sym = f"Grate{s}{name.title()}"
        GRATES[sym] = [places[f"zoom{z}"] for z in zs]
        w(f"    place {name} {sym} x=0 y=0")
    if s == 9:
        # The lamps stand along the floor's front edge, under the things in front.
        lx, ly, lw, lh = LAMP_LEDGE
        w(f"    shape lampledge rect x={lx} y={ly} w={lw} h={lh} radius=8 fill=#2B2116 alpha=0.8 line=#8C8170 "
          "linewidth=1 noinput")
        for k, (x, y) in enumerate(LAMP_AT, 1):
            w(f"    place fire{k} Lamp x={x} y={y}")
    if s == 2:
        # main2's way on to main3 stands on its door's doorway once the door is open (the level's
        # tables say when), as every other room shows its ways.
        level_art.render_way(w, "main3", places["main2_mc"], "WordOn")
    level_art.render_ways(w, room, places)
    # Over each object whose close-up takes items, its refusal sign in the room; one it takes opens
    # the close-up.
    level_art.room_refusal_signs(w, SPEC, zooms, places)
# The ending over the last hall it leaves.
level_art.render_ending(w, "main11", "main9", ("promo", "Promo"))

LOOSE_SIGNS = {}   # {close-up: (the lying item's box, its sign's box)}
HINT_SPOT = (640, 100)   # a close-up's "?", where it covers nothing


def loose_k(z):
    """The size of the item lying on close-up z's object up close: larger on a wider object."""
    return round(min(2.0, max(1.0, R.box(z)[2] / 160)), 2)


# The items lying on each close-up's object where its own close-up draws them, which the close-ups
# showing that object at their edge draw on it too (the level's code hides each once taken).
LYING_UP_CLOSE = {z: [(f"nb_obj{f}", f, *R.lying_at(z, f"zoom{z}", loose_k(z)), loose_k(z))] for z, f in LOOSE.items()}
for z in range(1, 83):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE[z], prefix="puzz", sym="Puz{}Nb")
    # What lies on a neighbour, there until taken, over a spot into the close-up it is taken in:
    # Room 8's eye pedestal stood bare beside the waves pedestal up close, its tile still on it.
    R.lying_beside(z, LYING_UP_CLOSE, 46, spot=True)
    # The room's other objects a close-up shows bear their signs there as in the room (a lock's
    # close-up showed the chest beside it bare), where the whole sign lies on the screen, clear of
    # the strip and the Back button. The screen's edge cuts an object's box too: a hollow's sign,
    # laid by its face's measures, would stand off a cut one, so that bears none.
    drawn_signs = []   # the signs' stage boxes
    for other, obox in ART[view]["places"].items():
        whole = obox and 0 < obox[0] and obox[0] + obox[2] < 800 and 0 < obox[1] and obox[1] + obox[3] < 480
        if other == view or not obox or other not in SIGN_OF or min(obox[2], obox[3]) < 80 or (
                other in CORNER_SIGNS and not whole):
            continue
        sx, sy, d = sign_at(other, obox)
        if 0 <= sx and sx + d <= 720 and 50 <= sy and sy + d <= 410:
            level_art.room_sign(w, SIGN_OF[other], sx, sy, d)
            drawn_signs.append((sx, sy, d, d))
    box = x, y, bw, bh = R.box(z)
    level_art.closeup_back(w, BTN)
    if z in HINTS and z not in SKIPS:
        # The "?" stands below a neighbour's sign it would cover (Room 4's star niche's star, beside
        # the sun niche, lay under it).
        hx, hy = HINT_SPOT
        for sx, sy, sw, sh in sorted(drawn_signs, key=lambda b: b[1]):
            if level_art._overlap((hx, hy, 44, 44), (sx, sy, sw, sh)):
                hy = sy + sh + 6
        assert hy + 44 <= 410 and not any(level_art._overlap((hx, hy, 44, 44), b) for b in drawn_signs), (z, hy)
        w(f"    place {HINTS[z]} Hint x={hx} y={hy}")
    if z in CARVED:   # the stone that was looked at, its motif on it
        R.carving(z, view, CARVED[z], MID["panel"])
        # and words under it that it is a stone and no more: one that only zoomed in read as a clue unused.
        w(f"    place plainwords PlainStone x={PLAIN_WORDS_AT[0]} y={PLAIN_WORDS_AT[1]} noinput")
    if z in SKIPS:
        if z in RULES:   # the board's rule in words, under it, clear of its waiting sign
            # Under the board's clip, whose drop sign (82's) stands over it a while.
            rx, ry = RULE_AT.get(z, (100, 368))
            w(f"    place rule {RULES[z]} x={rx} y={ry} noinput")
        w(f"    place puzz{z} Puz{z} x=100 y=60")
        if f"zoom{z}" in WAITS:   # under the board, left of its skip button
            w(f"    place puzz{z}_unarmed {level_art.unarmed_symbol(*WAITS[f'zoom{z}'])} x=100 y=368 noinput")
        w("    place skip_btn LangButton x=530 y=380")
        level_art.button(w, "reset_btn", 660, 380, 60, 36, "Reset", "colour=#FFF4D8 ", BTN)
        w(f"    place mcVideo_0{SKIPS[z]} Video x=610 y=290")
        # The clue toggle shows the board's goal on its frame 2.
        w(f"    place hint Clue{z} x={TOGGLE_AT[0]} y={TOGGLE_AT[1]}")
        if z in HINTS:
            hx, hy = HINT_AT.get(z, (660, 230))
            w(f"    place {HINTS[z]} Hint x={hx} y={hy}")
        if z in OFFERS:
            w(f"    place challenge_mc Offer{z} x=180 y=140 overlaps")
            w("    place time_pnl TimePanel x=570 y=160")
            w("    text chtimeText x=580 y=168 w=130 h=24 colour=#F4E6C0 align=center \"00:00\"")
            w("    place coin_mc CoinFly x=380 y=220 overlaps")
        continue
    if z in LOOSE:
        # The item lies on the object, not in the air before it.
        k = loose_k(z)
        ix, iy = R.lying_at(z, view, k)
        w(f"    place obj{LOOSE[z]} Item frame={LOOSE[z]} stop x={ix} y={iy} sx={k} sy={k}")
    elif z in R.clips:
        if z in LOCKS:
            # Each wheel stands on the dark of its slot, outside the clip: a lock waiting for its
            # clue is faded whole, and the slots' rendered glow showed through over its digits.
            cx_, cy_, ck_, _ = level_art.render_clip_at(box)
            for wx, wy, ww, wh in key_boxes(out, f"Puz{z}", "Wheel", (34, 48)):
                w(f"    shape _ rect x={round(cx_ + wx * ck_, 1)} y={round(cy_ + wy * ck_, 1)} w={round(ww * ck_, 1)} "
                  f"h={round(wh * ck_, 1)} radius=4 fill=#2B2116 noinput")
        R.place(z, view, f"puzz{z}", f"Puz{z}")
    if view in SIGN_OF:   # the sign it bears in its room, over what its clip shows, as there
        sx, sy, d = tap_sign_at(box) if z in TAPS else sign_at(view, box)
        if z in LOOSE:
            # Under the item lying on the object, not over it: room 9's pedestals drew their star
            # across the tile on them.
            if iy + round(46 * k) + 4 + d <= 410:
                sy = max(sy, iy + round(46 * k) + 4)
            elif sx < ix + 46 * k and ix < sx + d and sy < iy + 46 * k and iy < sy + d:
                sx = round(ix - d - 4)   # left of it where the play bar leaves no room under it
            LOOSE_SIGNS[z] = ((ix, iy, 46 * k, 46 * k), (sx, sy, d, d))
        level_art.room_sign(w, SIGN_OF[view], sx, sy, d)
    if z in LOCKS or z == 26:
        w("    place lock1 LockButton x={} y={}".format(*level_art.render_beside(box, 80, 80)))
    if z in TAPS:
        w(f"    place loadMc {PIPS[z]} x={{}} y={{}}".format(
            *level_art.render_under(box, level_art.press_pips_width(PRESSES[z]), level_art.PIP + 8)))
        # A press on a panel still waiting for its clue is refused over its buttons.
        d = level_art.REFUSED_D
        w(f"    place puzz{z}_refused {level_art.REFUSED_SIGN} x={round(x + (bw - d) / 2)} y={round(y + (bh - d) / 2)} "
          "hidden noinput")
    if f"zoom{z}" in WAITS:
        # Over its object, or under it where the play bar leaves no room: where its clue lies.
        wide = 476 if z == 29 else 360
        high = level_art.unarmed_height(WAITS[f"zoom{z}"])
        sx, sy = level_art.render_waiting_at(box, high, wide)
        if z in TAPS:
            # Under a press panel, over its pips, which stand under it: a sign of two lines ran
            # down over them.
            _, py = level_art.render_under(box, level_art.press_pips_width(PRESSES[z]), level_art.PIP + 8)
            sy = min(sy, py + 2 - high) if sy > box[1] else sy
        sign = "Waits29" if z == 29 else level_art.unarmed_symbol(*WAITS[f"zoom{z}"])
        w(f"    place puzz{z}_unarmed {sign} x={sx} y={sy} noinput{' hidden' if z == 26 else ''}")
    if z in CLUES:
        # Cut on a plate across its stone's face; a share of a code in its place in the whole, as
        # the four shares of zoom21's code all bear its sign.
        cx, cy = R.stage(z, 0.0, FACE[R.prop(z)][0])
        level_art.view_clue(w, IN_PLACE.get(z, CLUES[z]), box=(cx - 200, cy - 20, 400), shows=PART.get(z, ""))
        if z in LOCK_ROOM:
            level_art.lock_room_plate(w, LOCK_ROOM[z], round(cx - level_art.LOCK_ROOM_PLATE[0] / 2), round(cy + 26))
INER_CLIP = {1: ("in1_mc", "In1"), 2: ("in2_mc", "In2"), 4: ("in4_mc", "In4"), 6: ("in6_mc", "In6")}
# A stone showing a code: its lock's sign at the top of its face, the code on a row of its own under it.
INER_SIGN_AT = (352, 160, 36)
INER_CODE_AT = (230, 210, 280, 40)
assert INER_SIGN_AT[1] + INER_SIGN_AT[2] + 10 <= INER_CODE_AT[1] and INER_CODE_AT[1] + INER_CODE_AT[3] <= 150 + 120, \
    (INER_SIGN_AT, INER_CODE_AT)
for i in range(1, 9):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    if i in INER_CLIP:
        name, sym = INER_CLIP[i]
        w(f"    place {name} {sym} x=220 y=130")
    if i in INER_SHOWS:
        w(f"    shape _ rect x=220 y=150 w=300 h=120 radius=12 {STONE} noinput")
        # The sign of the lock it opens over the code, clear of its row: beside the digits, the
        # diamond with its vein was read as one more of them (a code of four read off "2 3 3").
        sx, sy, sd = INER_SIGN_AT
        level_art.room_sign(w, SIGN_OF[f"zoom{INER_LOCK[i]}"], sx, sy, sd)
        w(f"    text clue x={INER_CODE_AT[0]} y={INER_CODE_AT[1]} w={INER_CODE_AT[2]} h={INER_CODE_AT[3]} size=20 bold "
          f"align=center colour=#F4E6C0 noinput \"{INER_SHOWS[i]}\"")
        if view_lock_room(i, INER_LOCK[i]):
            level_art.lock_room_plate(w, view_lock_room(i, INER_LOCK[i]), 310, 276)
    if i == 8:
        # The crane's buckets and the pieces each wants.
        for b, pieces in enumerate(([3, 4, 11, 10], [12, 9, 6, 5])):
            w(f"    place _ Bucket x={240 + 170 * b} y=150 noinput")
            for j, p in enumerate(pieces):
                w(f"    place _ Piece81 x={230 + 170 * b + 24 * j} y=210 frame={p} stop noinput")
        # The paper is found in Room 8, the crane stands in Room 9: the paper names its room.
        if view_lock_room(8, 81):
            level_art.lock_room_plate(w, view_lock_room(8, 81), 310, 276)
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.play_span(w, LAST, cong_x=level_art.cong_x(15))
w()
# The grates, each over the objects it hides, its bars across them; it takes the presses there.
for sym, boxes in GRATES.items():
    w(f"symbol {sym} autoplay=no")
    for bx, by, bw_, bh_ in boxes:
        w(f"  shape _ rect x={bx - 4} y={by - 4} w={bw_ + 8} h={bh_ + 8} radius=4 fill=#2E2820 alpha=0.8 line=#8C8170 "
          "linewidth=2")
        for k in range(1, 5):
            w(f"  shape _ rect x={round(bx - 4 + (bw_ + 8) * k / 5 - 2)} y={by - 4} w=4 h={bh_ + 8} fill=#6B6152 noinput")
w()
# The clue toggles of the skippable puzzles: frame 2 shows what solves the board; zoom64's shows the
# kit's plate of its goal (level_art.board_goals), over the board, which leaves it no room beside.
# The boards whose goal plate stands beside them (clear of the toggle) have it lit by a rim on the
# toggle's frame 2, covering nothing: the goal is that plate.
BESIDE = (61, 62, 82)


def clue_toggle(z):
    w(f"symbol Clue{z} frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#3C64B4 shade=#24407A line=#F0D080 linewidth=1")
    w("  text q x=2 y=10 w=40 h=24 size=16 bold align=center colour=#FFF4D8 noinput \"!\"")
    w("  frame 2")
    if z == 64:
        return
    if z in BESIDE:
        gx, gy, gw, gh = level_art.placed_box(out, f"zoom{z}", "goal")
        x, y = gx - TOGGLE_AT[0] - 5, gy - TOGGLE_AT[1] - 5
        for rx, ry, rw, rh in ((x, y, gw + 10, 4), (x, y + gh + 6, gw + 10, 4), (x, y, 4, gh + 10),
                               (x + gw + 6, y, 4, gh + 10)):
            w(f"    shape _ rect x={rx} y={ry} w={rw} h={rh} fill=#F2A33A noinput")
        return
    w("    shape _ rect x=-120 y=50 w=160 h=110 radius=8 fill=#3A2E22 line=#C9A04A linewidth=1 noinput")
    if z == 63:
        for i, kind in enumerate(CARD63):
            w(f"    shape _ {SYMBOL_LOOK[kind].replace('x=6 y=6', f'x={-112 + 36 * (i % 4)} y={60 + 40 * (i // 4)}').replace('x=4 y=4', f'x={-112 + 36 * (i % 4)} y={60 + 40 * (i // 4)}')} fill=#D8AE48 noinput")
    else:
        for b, pieces in enumerate(([3, 4, 11, 10], [12, 9, 6, 5])):
            for j, p in enumerate(pieces):
                w(f"    place _ Piece81 x={-112 + 74 * b + 0} y={58 + 24 * j} frame={p} stop noinput")


# zoom64's toggle is written before the goals, which it shows; the others after, their own.
if 64 in SKIPS:
    clue_toggle(64)
level_art.board_goals(SPEC, out, cover={64}, avoid={z: [TOGGLE_AT] for z in BESIDE}, heads={82})


def goal_closes(z):
    """Board z's goal, toggled over its board, closes at a tap on it as at the toggle's: a cross in
    its corner says so. Lying over the ring board and taking no taps, it read as drawn over the board
    for good: the first player skipped the board under it."""
    sym = f"Clue{z}_puzz{z}"
    head = next(i for i, l in enumerate(out) if l.startswith(f"symbol {sym} "))
    at = next(i for i in range(head + 1, len(out)) if out[i].startswith(f"  place goal Goal_puzz{z} "))
    assert out[at].endswith(" on=2 noinput"), out[at]
    # It lies past its toggle, over the board, on purpose.
    out[at] = out[at][:-len(" noinput")] + " overlaps"
    gx, gy = (float(re.search(rf" {c}=(-?[\d.]+)", out[at]).group(1)) for c in "xy")
    gw = int(re.search(r" w=(\d+)", next(l for l in out if l.startswith(f"symbol Goal_puzz{z} "))).group(1))
    cx, cy, d = round(gx + gw - 16), round(gy - 12), 28
    lines = [f"  shape _ ellipse x={cx} y={cy} w={d} h={d} fill=#2B2116 line=#F0D080 linewidth=2 noinput on=2"]
    for name, (x1, y1, x2, y2) in (("_", (8, 8, 20, 20)), ("goal_close", (20, 8, 8, 20))):
        x, y, pts = level_art.link_poly(cx + x1, cy + y1, cx + x2, cy + y2, 3)
        lines.append(f"  shape {name} poly x={x} y={y} points={pts} fill=#F0D080 noinput on=2")
    out[at + 1:at + 1] = lines


goal_closes(64)
level_art.paintings(w)
for z in SKIPS:
    if z != 64:
        clue_toggle(z)

w()
level_art.containers(w, 15)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# A close-up's chest or box that opens at a tap says so: room 6's moon chest, no lock on it, stood
# shut until the player's hint sent them back to tap it.
level_art.tap_to_open_words(out, SPEC, 15, views=("zoom",))
# An item a target does not take shows that target refusing it.
# Room 7's cage says at a tap, or at an item let go on it, that it opens later (the level's code
# tells while it stands): the first player, the key in hand, found the cage with a key drawn in it
# answering nothing and took the door's slot for the key's.
# Room 8's cages alike, each shut until the lamps before it are lit (the scene's tables hide them
# then): tapped, they answered nothing.
level_art.refusal_signs(out, SPEC, 15, locks=True, shut=[("main7", "hit1")] + [("main9", g) for g in COVERS[9]])
level_art.takes_sign(out, 15, "puzz46", "puzz46", DOOR_TAKES)
# A lock whose clue lies in two rooms says so too.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 15, level_art.hint_cards(SPEC, HINT_OVERRIDES),
                                                  plain=True, where="same"))
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
# The challenge offers stand clear of what their close-ups press.
level_art.offers_clear(out)
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)


def pips_lit(lines, sym, frame):
    """The pips the written symbol `sym` lights on `frame`, by their left edges."""
    lit = []
    for line in symbol_body(lines, sym):
        m = re.match(r"^  shape _ ellipse x=(\d+) y=\S+ .*fill=#FFE08A .* span=(\d+)\.\.(\d+)$", line)
        if m and int(m.group(2)) <= frame <= int(m.group(3)):
            lit.append(int(m.group(1)))
    return sorted(lit)


def overlapping_openings(lines):
    """The symbols whose opened hollow (`opening`) lies over the hollow (`slot`) that took their
    item: the item set in it, and the sign beside, under a dark plate."""
    boxes, sym, bad = {}, None, []
    for line in lines + ["symbol _end"]:
        if line.startswith("symbol "):
            if "slot" in boxes and "opening" in boxes:
                (ax, ay, aw, ah, a0, a1), (bx, by, bw, bh, b0, b1) = boxes["slot"], boxes["opening"]
                if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah and a0 <= b1 and b0 <= a1:
                    bad.append(sym)
            sym, boxes = line.split()[1], {}
            continue
        m = re.match(r"^  shape (slot|opening) rect x=(\S+) y=(\S+) w=(\S+) h=(\S+) ", line)
        if m:
            span = re.search(r" span=(\d+)\.\.(\d+)", line)
            frames = (int(span.group(1)), int(span.group(2))) if span else (1, 10 ** 6)
            boxes[m.group(1)] = tuple(float(v) for v in m.groups()[1:]) + frames
    return bad


assert not overlapping_openings(out), overlapping_openings(out)
# The kit's opened panels too are cut in the stone here, their edge the stone's, not gold.
out[:] = [line.replace(" line=#D8AE48 ", f" line={OPENING_EDGE} ", 1) if line.startswith("  shape opening ") else line
          for line in out]
# An opened hollow is cut in the stone, never framed in gold; a pedestal's prize lies on its top,
# at the kit's height for what a pedestal holds, with no hollow round it.
assert all(f" line={OPENING_EDGE} " in line for line in out if line.startswith("  shape opening ")), "a gold opening"
for n in DROPS:
    if R.prop(n) != "pedestal" or not REWARDS.get(n):
        continue
    body_ = list(symbol_body(out, f"Puz{n}"))
    k = R.item_k(n)
    tops = [float(re.search(r" y=(\S+) ", line).group(1)) for line in body_ if re.match(r"^  place obj\d+ Item ", line)]
    _, want = R.centred(n, 0.0, level_art.RENDER_ITEMS_AT["pedestal"], 44, k)
    assert tops and all(abs(t - want) < 0.2 for t in tops) and not any(" opening " in line for line in body_), (n, tops)


# Every drop target's hollow shows what it takes, in the room as up close: a marked item faint with
# its mark, an unmarked one as its bare icon faint, never the strip's picture with its round backing
# (which read as a stone).
_SYMS = {line.split()[1] for line in out if line.startswith("symbol ")}
for n, item in DROPS.items():
    for sym in (f"Puz{n}", f"Puz{n}Copy"):
        if sym not in _SYMS:
            continue
        body_ = list(symbol_body(out, sym))
        strip_faint = [l for l in body_ if re.match(rf"^  place _ Item frame={item} stop .*alpha=", l)]
        bare = [l for l in body_ if l.startswith(f"  place _ {ICON[CAP[item]]} ") and f" alpha={BARE_FAINT} " in l]
        assert (strip_faint and not bare) if item in MARKS else (bare and not strip_faint), (sym, item)


def held_boxes(lines, sym):
    """The boxes (its units) of what the written clip `sym` holds or hands out on its face: the
    items placed in it, its hollow's rim and slot (the opened hollow's, drawn under the sign, is
    none)."""
    boxes = []
    for line in symbol_body(lines, sym):
        m = re.match(r"^  place \S+ Item frame=\d+ stop x=(\S+) y=(\S+)(?: sx=(\S+))?", line)
        if m:
            k = float(m.group(3) or 1)
            boxes.append((float(m.group(1)), float(m.group(2)), 46 * k, 46 * k))
        m = re.match(r"^  shape (?:rim|slot) rect x=(\S+) y=(\S+) w=(\S+) h=(\S+) ", line)
        if m:
            boxes.append(tuple(float(v) for v in m.groups()))
    return boxes


# A hollow's sign lies clear of the hollow and of what its object hands out, up close and in the room
# (both draw it over the clip).
for n in sorted(set(DROPS) | {26}):
    for view in (f"zoom{n}", scene_of(n)):
        x, y, k, _ = level_art.render_clip_at(R.box(n, view))
        sx, sy, d = sign_at(f"zoom{n}", R.box(n, view))
        ax, ay, ad = (sx - x) / k, (sy - y) / k, d / k
        held = held_boxes(out, f"Puz{n}")
        under = [b for b in held if ax < b[0] + b[2] and b[0] < ax + ad and ay < b[1] + b[3] and b[1] < ay + ad]
        assert held and not under, (n, view, (ax, ay, ad), under)
# A lock's wheels and its button lie whole on the stage up close, clear of the strip: the first
# player found a chest's wheels partly under it. Each wheel stands on its dark backing, laid in the
# close-up's frame before the clip, which its fading leaves whole.
_FRAMES = level_art._frame_bodies(out, level_art._timeline_head(out))[1]
for n, answer in LOCKS.items():
    x, y, k, _ = level_art.render_clip_at(R.box(n))
    wheels = key_boxes(out, f"Puz{n}", "Wheel", (34, 48))
    _body = [out[i] for i in _FRAMES[f"zoom{n}"]]
    _clip = next(i for i, line in enumerate(_body) if line.startswith(f"    place puzz{n} Puz{n} "))
    _backs = {tuple(float(v) for v in m.groups()) for line in _body[:_clip] for m in
              [re.match(r"^    shape _ rect x=(\S+) y=(\S+) w=(\S+) h=(\S+) radius=4 fill=#2B2116 noinput$", line)] if m}
    assert all(any(abs(bx - (x + wx * k)) < 0.2 and abs(by - (y + wy * k)) < 0.2 and bw >= ww * k - 0.2
                   for bx, by, bw, _ in _backs) for wx, wy, ww, _ in wheels), (n, "a wheel with no backing")
    bx, _ = level_art.render_beside(R.box(n), 80, 80)
    assert len(wheels) == len(answer) and all(0 <= x + wx * k and x + (wx + ww) * k <= 735 - 4 and bx + 80 <= 735 - 4
                                              for wx, _, ww, _ in wheels), (n, wheels, bx)


# Every socket's hollow says what it takes: its item's mark, or, for an item bearing none, its
# outline where it goes, up close and in the room.
for n, items in SOCKETS.items():
    for sym in (f"Puz{n}", f"Puz{n}Copy"):
        body_ = list(symbol_body(out, sym))
        for i, item in enumerate(items):
            at = next(j for j, line in enumerate(body_) if line.startswith(f"  place i{i + 1} Socket{item} "))
            # Never the item itself, faint: that read as one already set in.
            faint = any(re.match(rf"^  place _ Item frame={item} stop ", line) for line in body_[:at])
            outline = re.match(r"^  shape _ \w+ .* fill=#15110D line=#\w+ linewidth=3 noinput$", body_[at - 1])
            assert not faint and (item in MARKS or outline), (sym, i + 1, item)

for n in TAPS:
    x, y, k, _ = level_art.render_clip_at(R.box(n))
    sx, sy, d = tap_sign_at(R.box(n))
    ax, ay, ad = (sx - x) / k, (sy - y) / k, d / k
    keys = key_boxes(out, f"Puz{n}")
    under = [b for b in keys if ax < b[0] + b[2] and b[0] < ax + ad and ay < b[1] + b[3] and b[1] < ay + ad]
    assert len(keys) == TAPS[n] and not under, (n, (ax, ay, ad), under)
# After k counted presses of a press order (the engine's frame k * step, frame 1 for none) its
# first k pips are lit, and only they, left to right, on a clip of as many frames as the engine
# steps it through.
for z, pad in SPEC.taps().items():
    presses, step = PRESSES[z], pad["progressStep"]
    every = pips_lit(out, PIPS[z], presses * step)
    assert len(every) == presses and f"symbol {PIPS[z]} frames={presses * step} " in "\n".join(out), (z, every)
    for k, frame in enumerate([1] + [k * step for k in range(1, presses + 1)]):
        assert pips_lit(out, PIPS[z], frame) == every[:k], (z, k, pips_lit(out, PIPS[z], frame))
# A board's rule in words lies whole on the screen, clear of the strip, of the Back button and of
# what its close-up shows and presses: the board, its sign, its skip and reset buttons.
for z, sym in RULES.items():
    rx, ry, rw, rh = level_art.placed_box(out, f"zoom{z}", "rule")
    assert 0 <= rx and rx + rw <= 735 and ry + rh <= 480, (z, (rx, ry, rw, rh))
    # Its hint button too: the crane's, right under its rule, read as part of it. A sleeping board's
    # sign may stand where its rule does, the one shown only while the other is not.
    for other in ("skip_btn", f"puzz{z}", "hint", "downbtn2") + ((HINTS[z],) if z in HINTS else ()) + \
            (() if z in SLEEPING else (f"puzz{z}_unarmed",)):
        # The Back button is a button of its own, where closeup_back lays it.
        ob = (20, 420, 90, 44) if other == "downbtn2" else level_art.placed_box(out, f"zoom{z}", other)
        assert not ob or not (rx < ob[0] + ob[2] and ob[0] < rx + rw and ry < ob[1] + ob[3] and ob[1] < ry + rh), \
            (z, other, (rx, ry, rw, rh), ob)
# The crane's lifted piece hangs from its magnet: the stem reaches from the body to the piece's
# drawn top, and each claw's closed hook lies under the piece's drawn bottom, reaching in past its
# side, the claws clear of the piece.
def _box_of(line):
    g = {k: float(v) for k, v in re.findall(r"\b([xywh])=(-?[\d.]+)", line)}
    return g["x"], g["y"], g.get("w", 0), g.get("h", 0)


_magnet = list(symbol_body(out, "Magnet"))
_stem = _box_of(next(l for l in _magnet if l.startswith("  shape stem ")))
_body = _box_of(next(l for l in _magnet if l.startswith("  shape body ")))
_m1 = _box_of(next(l for l in _magnet if l.startswith("  place m1 ")))
_claws = [(_box_of(l), re.search(r" (Claw\w+) ", l).group(1)) for l in _magnet if re.match(r"^  place c[12] ", l)]
for f in range(1, 13):
    px, py, pw, ph = _box_of(SYMBOL_LOOK_81[KIND.get(f, "")])
    if "points=" in SYMBOL_LOOK_81[KIND.get(f, "")]:
        pw = ph = 22
    top, bottom, left, right = _m1[1] + py, _m1[1] + py + ph, _m1[0] + px, _m1[0] + px + pw
    assert _stem[1] <= _body[1] + _body[3] and top <= _stem[1] + _stem[3] <= top + 4, (f, _stem, top)
    for (cx, cy, _, _), sym in _claws:
        hook = _box_of(next(l for l in symbol_body(out, sym) if l.startswith("    shape _ rect ")))
        head = re.search(r"w=(\d+) h=(\d+)", next(l for l in out if l.startswith(f"symbol {sym} "))).groups()
        hx, hy, hw, hh = cx + hook[0], cy + hook[1], hook[2], hook[3]
        assert bottom <= hy + 1 and hx < right and left < hx + hw, (f, sym, (hx, hy, hw, hh), (left, top, right, bottom))
        assert cx + int(head[0]) <= left or right <= cx, (f, sym, cx)


# A clue names its lock's room beside a keyhole exactly where the lock stands in another room (an
# item's view: another room than its item's): on its close-up, in its opened clip or in its view.
_BODIES = level_art._frame_bodies(out, level_art._timeline_head(out))[1]
_PLACES = {z: (f"frame zoom{z}", [out[i] for i in _BODIES[f"zoom{z}"]]) if z in CLUES else
           (f"clip Puz{z}", list(symbol_body(out, f"Puz{z}"))) for z in list(SERVES) + [57]}
_PLACES.update({f"iner{i}": (f"frame iner{i}", [out[j] for j in _BODIES[f"iner{i}"]]) for i in INER_SHOWS})
_PLACES.update({"iner4": ("clip In4", list(symbol_body(out, "In4"))),
                "iner8": ("frame iner8", [out[j] for j in _BODIES["iner8"]])})
_WANT = {**{z: LOCK_ROOM.get(z) for z in list(SERVES) + [57]},
         **{f"iner{i}": view_lock_room(i, INER_LOCK[i]) for i in INER_SHOWS}, "iner4": view_lock_room(4, 29),
         "iner8": view_lock_room(8, 81)}
for key, (where, lines) in _PLACES.items():
    at = [j for j, line in enumerate(lines) if re.match(r"^\s+shape lockroom ", line)]
    named = [re.search(r" (WordRoom\d+) ", lines[j + k]).group(1) for j in at
             for k in [level_art.LOCK_ROOM_WORD_AT] if len(lines) > j + k and " WordRoom" in lines[j + k]]
    want = _WANT[key]
    assert named == ([f"WordRoom{want}"] if want else []), (where, want, named)
assert sum(1 for r in _WANT.values() if r) >= 12, _WANT
# The corridor's rule lies under its controls (the walk button, the lamp, the skip that comes after
# three failures, all above y=314), on the stage over the play bar (Trap2 stands at 60, 60).
rx, ry, rw, rh = TRAP_RULE_AT
controls = [(20, 270, 110, 44), (140, 270, 44, 44), (480, 270, 120, 36)]
assert all(ry >= cy + ch for cx, cy, cw, ch in controls) and 60 + ry + rh <= 420 and 60 + rx + rw <= 735, TRAP_RULE_AT
assert any(line.startswith("  place rule TrapWalk ") for line in symbol_body(out, "Trap2"))
_TRAP = list(symbol_body(out, "Trap2"))
_AT = {re.match(r"^  place (\w+) ", l).group(1): i for i, l in enumerate(_TRAP) if re.match(r"^  place \w+ ", l)}
assert max(_AT[f"{b}{k}"] for b in ("b", "bb") for k in range(1, 4)) < min(_AT[f"man{k}"] for k in range(1, 5)), \
    "the man is drawn over the blades"
# A close-up's sign lies clear of the item lying on its object, on the stage, up close and in the room.
assert {z for _, z in ROOM_LOOSE_SIGNS} == {z for z in LOOSE if f"zoom{z}" in SIGN_OF}, sorted(ROOM_LOOSE_SIGNS)
for z, ((ax, ay, aw, ah), (bx, by, bw, bh)) in list(LOOSE_SIGNS.items()) + list(ROOM_LOOSE_SIGNS.items()):
    assert not (ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah) and by + bh <= 410, \
        (z, (ax, ay, aw, ah), (bx, by, bw, bh))
# Every board's slab says what it waits for up close, its words whole on the stage, clear of the
# strip, the Back button and the top bar, and of the slab's own sign.
assert set(SLAB_WORDS_AT) == set(GATES), (sorted(SLAB_WORDS_AT), sorted(GATES))
for n, (sx, sy, sw, sh) in SLAB_WORDS_AT.items():
    assert 0 <= sx and sx + sw <= 735 - 4 and 46 <= sy and sy + sh <= 410 and not (sx < 110 and sy + sh > 420), (n, sx, sy)
    if f"zoom{n}" in SIGN_OF:
        gx, gy, gd = sign_at(f"zoom{n}", R.box(n))
        assert not (sx < gx + gd and gx < sx + sw and sy < gy + gd and gy < sy + sh), (n, "over its sign")
# Room 7's ring board shows its card on the board, laid as the ring, clockwise from its top left
# corner as the level's code reads the ring, clear of the shapes' places and of the ring's.
_CARD = [l for l in symbol_body(out, "Puz63") if re.match(r"^  shape _ (ellipse|poly) .* fill=#D8AE48 noinput span=1\.\.1$", l)]
_KINDS = {v.split(" x=")[0] + " " + v.split(" y=")[1].split(" ", 1)[1]: k for k, v in SYMBOL_LOOK.items()}
assert "".join(_KINDS[l.split("shape _ ")[1].split(" x=")[0] + " " + l.split(" y=")[1].split(" ", 1)[1]
                      .split(" fill=")[0]] for l in _CARD) == CARD63, _CARD
# The ring's places as the level's code reads them, clockwise from the top left: the card's.
RING63 = [13, 14, 15, 17, 20, 19, 18, 16]
assert [places63()[p - 1] for p in RING63] == [(190 + 44 * c, 40 + 44 * r) for c, r in CARD63_RING]
_cx, _cy, _cw, _ch = CARD63_AT
assert _cx + _cw <= 340 and _cy + _ch <= BOARD_H and not any(
    _cx < x + 40 and x < _cx + _cw and _cy < y + 40 and y < _cy + _ch for x, y in places63()), CARD63_AT
# Every board's niche that hands out a prize bears the seal once its copy goes with the prize.
_SEALED = {level_art.number(line.split()[1][:-len("_spent")], "puzz") for line in out if re.match(r"^    place puzz\d+_spent Spent ", line)}
assert {f"puzz{z}" for z in _SEALED} == DONE_NICHES and len(DONE_NICHES) == 5, _SEALED
# Room 6's moon chest, shut with no lock, says up close that a tap opens it; the trap's bell names
# the room it leads back to; the lamp runs on the first blades' beat.
assert any("TapToOpen" in line for line in symbol_body(out, "Puz41")), "zoom41 says a tap opens it"
# Every wheel of every lock stands clear of the strip up close (x 735 on), its last one too.
STRIP_AT = next(int(m.group(1)) for line in out for m in [re.match(r"^\s+place mcContent Strip x=(\d+) ", line)] if m)
for n, answer in LOCKS.items():
    at = next(m for line in out for m in [re.match(rf"^\s+place puzz{n} Puz{n} x=(\S+) y=\S+ sx=(\S+) ", line)] if m)
    wheels = [m for line in symbol_body(out, f"Puz{n}") for m in [re.match(r"^  place q\d+ Wheel x=(\S+) .*sx=(\S+) ", line)]
              if m]
    right = max(float(at.group(1)) + (float(m.group(1)) + 34 * float(m.group(2))) * float(at.group(2)) for m in wheels)
    assert len(wheels) == len(answer) and right <= STRIP_AT - 8, (n, len(wheels), right)
# The rings' card names the room of the board it solves; a chest's prize lies on a plate that sets it
# off the dark wood (room 6's brown stone).
assert any(line.startswith("  shape lockroom ") for line in symbol_body(out, "In6")), "iner6 names its board's room"
assert any(line.startswith("  shape itemplate ") for line in symbol_body(out, "Puz39")), "zoom39's prize on a plate"
assert any(f"WordRoom{level_art.shown_room(7)}" in line and "on=2" in line for line in symbol_body(out, "Trap2"))
# Room 9's lamps lie on their ledge clear of every object of the room, its name plate in the corner
# under them, where every room's stands.
lx, ly, lw, lh = LAMP_LEDGE
assert all(lx <= x and x + 36 <= lx + lw and ly <= y and y + 36 <= ly + lh for x, y in LAMP_AT)
assert not any(lx < x + bw and x < lx + lw and ly < y + bh and y < ly + lh
               for x, y, bw, bh in ART["main9"]["places"].values()), LAMP_LEDGE
_NAMED9 = [out[j + 1] for j, l in enumerate(out) if l == "  span main9..main9"]
assert _NAMED9 and _NAMED9[0].startswith(f"    shape roomname rect x={level_art.ROOM_NAME_AT[0][0]} "
                                          f"y={level_art.ROOM_NAME_AT[0][1]} "), _NAMED9
assert ly + lh <= level_art.ROOM_NAME_AT[0][1], LAMP_LEDGE
# No item's mark is an octagon, the circle's near twin, anywhere the package draws one.
assert not any(re.search(r" poly x=\S+ y=\S+ points=(\d+,\d+;){7}\d+,\d+ fill=#[0-9A-F]{6} line=#FFFFFF", line)
               for line in out), "an octagon mark"
sys.stdout.write("\n".join(out) + "\n")


# ---- Captions: the shared ones as levels 1 and 4 word them; the trap's hint, the subtitles and the
# title are level 15's own.
from caption_blocks import intro, named_title, shell, shipped, table, worded  # noqa: E402
import caption_blocks  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
cap = intro(l4, 15, 4) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level15.skip_btn", l1["Level1.skip_btn"]), ("Level15.promoskip", l1["Level1.promoskip"]),
        ("Trap2.tskip1", l1["Level1.tskip1"]), ("TrapPanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("TrapPanel.tryagain", l1["LifePanel.txt1"])]
own = {"Level15.title": named_title(15, words.TITLE), "HintToggle.hinttxt": words.WALK_HINT, **UNARMED_TEXTS,
       "TradeWords": caption_blocks.TRADE_WORDS, "CraneHold": words.CRANE_HOLD, "RingDrag": words.RING_DRAG,
       "TokenMove": words.TOKEN_MOVE, "TokenDropped": words.TOKEN_DROPPED, "RingTurn": words.RING_TURN,
       "TrapWalk": words.TRAP_WALK, "SlabNiche": words.SLAB_NICHE, "SlabDoor": words.SLAB_DOOR,
       "Waits44": words.CHEST_WAITS, "WayCorridor": words.CORRIDOR, "PlainStone": words.PLAIN_STONE,
       "CupboardEmpty": words.CUPBOARD_EMPTY, "LensKept": words.LENS_KEPT, **level_art.nothing_here_words()}
own.update({f"Sub{k + 1}": t for k, t in enumerate(words.SUBTITLES)})
own.update({f"DoorOpens{r}": caption_blocks.door_opens(r)
            for r in (level_art.room_of(SPEC, v) for v in ("main6", "main7"))})
own.update({f"DoorLeads{r}": [t.format(room=n.format(r)) for t, n in zip(words.DOOR_LEADS, caption_blocks.ROOM)]
            for r in (level_art.room_of(SPEC, "main3"),)})
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, own)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(15)) + "\n")
