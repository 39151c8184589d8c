#!/usr/bin/env python3
"""Level 8's art: the frozen crypt."""
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402

# The tables the level's description holds come from it; the rest is the art's own: what each
# close-up shows and says, where things stand, the rooms' names.
SPEC, CAP, SCENE_OF = level_art.opening(8)
NITEMS = len(CAP) - 1
ICON = {"Cloth": "StIconCloth", "Ice Spear": "StIconSpear", "Stick": "StIconStick", "Spade": "StIconSpade",
        "Button": "StIconButton", "Key": "StIconKey", "Gem": "StIconGem", "Scroll": "StIconScroll",
        "Brush": "StIconBrush", "Bottle": "StIconFlask", "Crowbar": "StIconTool", "Bell": "StIconBell",
        "Clue Paper": "StIconPaper", "Wood Piece": "StIconPlank", "Stone": "StIconStone"}

# Different items never look alike in the bag (the brush beside the crowbar, a clue paper beside a scroll).
assert not level_art.icon_clashes(CAP, ICON), level_art.icon_clashes(CAP, ICON)

ROOM = {1: "Frozen hall", 2: "Ice passage", 3: "Bottle vault", 4: "Bell chamber", 5: "Falling stones",
        6: "Paper crypt", 7: "Wood crypt", 8: "Gem vault", 9: "Last door", 10: "Out of the ice",
        11: "Cold cellar", 12: "Cold cellar"}

# Spots: locks (answers), click-opens, drops, socket rows; their rewards (item, child).
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
# The ice boxes and chests opened by a press.
CLICKS = SPEC.click_opens()
# The drop targets; zoom15's frozen wall is drawn apart.
DROPS = {d["view"]: d["items"][0] for d in SPEC["drops"]}
DROPS = {n: DROPS[f"zoom{n}"] for n in SPEC.drop_targets() if n != 15}
SOCKETS = {n: (t["sockets"][0]["clip"][:-1], len(t["sockets"])) for n, t in SPEC.sockets().items()}
REWARDS = SPEC.rewards()
ITEM_CLIPS = SPEC.lying()
HINTS = SPEC.hints()
NHINTS = SPEC.hint_numbers()[-1]
# The clue each lock's clue names, written where the player finds it.
# Locks 16 and 53 make their clue on their own view from the parts seen elsewhere: no clue there.
LOCK_CLUES = {z: c for z, c in {**SPEC.clues(numbered=True), **SPEC.clue_clips()}.items() if c[0] != z}

# Lock 16's code, one digit in each of the four ice boxes (13, 14, 19, 20), in that order.
BOX_DIGIT = dict(zip([13, 14, 19, 20], map(str, LOCKS[16])))
BOX_PART = dict(zip([13, 14, 19, 20], level_art.code_parts([BOX_DIGIT[n] for n in (13, 14, 19, 20)])))
# As the player reads it: "2 - - -".
BOX_SHOWN = dict(zip([13, 14, 19, 20], level_art.pieces_in_place([BOX_DIGIT[n] for n in (13, 14, 19, 20)])))
# Clues carved on plain views: the code they give.
# Two of them give a lock's or panel's code whole (zoom51: puz38's, zoom65: puz72's). Room 1's
# mural (zoom12) is a view only: it carries no numbers, which would read as a code for nothing.
# The sun chest's two digits are one sum in five parts, each part numbered where it stands in the
# sum: the four carvings and the scroll (SUM53). Bare digits and signs read as no sum at all.
SUM53 = {55: "(1)  1 0", 56: "(2)  + 1 0", 74: "(3)  + 5", 75: "(4)  + 4", "scroll": "(5)  + 3"}
assert sum(int(v.split(")")[1].replace("+", "").replace(" ", "")) for v in SUM53.values()) == int(
    "".join(map(str, LOCKS[53]))), "the five parts add up to the sun chest's code"
VIEW_CLUES = {45: "3 5 2 2 4", 51: SPEC.answer_of("puz38"), 65: SPEC.answer_of("puz72"),
              66: "1 2 9 5 4 7 8 6 3", 76: "4 1 6 2 5 8", **{z: SUM53[z] for z in (55, 56, 74, 75)}}
# The lock each view's code serves: the clues, the dials' chest code, the carvings that give one.
# The carvings that give a code no table names: the dials' set (zoom45), the moon keypad's order
# (zoom66), the sun dial's order (zoom76) and the four parts of the sun chest's code (55, 56, 74, 75).
CODE_FOR = {**{z: n for z, (n, _) in LOCK_CLUES.items()}, 42: 38, 51: 38, 65: 72, 45: 42, 66: 58, 76: 59,
            **{z: 53 for z in (55, 56, 74, 75)}}
out = []


def w(s=""):
    out.append(s)


from functools import partial
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS)


def digits(sym, frames, head, shape_w, shape_h, size=16):
    # A line of text stands a third taller than its letters.
    level_art.digits(w, sym, frames, head, shape_w, shape_h, size, text_h=max(22, size * 4 // 3 + 1))


level_art.package_notes(w, """\
Level 8 package: the frozen crypt. Twelve scenes, 95 close-ups, 13 item views, the
falling-stone trap of main5 and the ending on main10, in its rendered rooms.
The trap: the hero walks s1 -> s2 -> s3 -> s4 (frames 1, 25, 50, 74); each falling stone waits
on its frame 1 (900, 900, 500 ms), falls for 29 frames and stands in the hero's way on its
frames 22 to 30 only, so a walk started within 500 ms of a stone's return to frame 1 is safe.
Tube slots carry their value in their frame labels: v5, v10 and v0 (frame 1, 2, 3).
Written by generate.py beside this file; edit that and re-run it.""")
level_art.package_uses(w, 8, "StIconCoin StIconScroll StIconGem StIconTool StIconKey StIconFlask StIconBell "
                             "StIconStone StIconSpear StIconCloth StIconPlank StIconSpade StIconButton StIconStick "
                             "StIconBrush StIconPaper",
                             ["bgloop tone=196 ms=2000 volume=0.3", "voice8 tone=230 ms=4000 volume=0.5"])
PANEL, BTN = level_art.PANEL, level_art.BUTTON_FACE
ICE = "fill=#BFE3F2 shade=#7FB0D0 line=#3C64B4 linewidth=2"
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS)
# A lock waiting for its clue is dimmed by the engine, yet its wheels turn: the sign over it, shown
# exactly as long, says where the clue lies, so a refused code never reads as a wrong one. The date
# board and the tube board sleep until the scroll (item 21) or the number paper (item 43) is read.
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC))
# Locks 16 and 53 take their clue once its parts in two rooms are all seen: the sign names both,
# as their hint cards do.
for card in level_art.hint_cards(SPEC).values():
    if card.view in ("zoom16", "zoom53") and card.kind == "clue" and isinstance(card.room, (list, tuple)):
        WAITS[card.view] = ("clue", tuple(card.room))
WAITS["zoom63"] = level_art.item_wait(SPEC, 21)
WAITS["zoom64"] = level_art.item_wait(SPEC, 43)
# The gold disc's dial waits for the disc of zoom76.
WAITS["zoom59"] = ("clue", level_art.room_of(SPEC, "zoom76"))
# Lock 38 waits for the dials beside it.
WAITS["zoom38"] = ("clue", level_art.room_of(SPEC, "zoom42"))
# Locks 43 and 44 wait for a set gathered in the bag: the wood pieces' view (items 25, 26, 28, 29)
# and the clue papers' (items 23, 24, 27, 31), found in Rooms 6 and 7. Their signs name every room
# the pieces come from, then, once the code is read, the item it is on and those rooms: "found in
# this room", read in Room 6, sent a player who had found two pieces in Room 7 round Room 6.
SETS = {"zoom43": (25, 26, 28, 29), "zoom44": (23, 24, 27, 31)}
for _view, _pieces in SETS.items():
    _rooms = tuple(sorted({level_art.item_room(SPEC, i) for i in _pieces}))
    WAITS[_view] = ("set", _rooms if len(_rooms) > 1 else _rooms[0], _pieces[0])
# A lock whose code a number stone or an ice box shows waits for that view.
for z, (lock, _) in {**SPEC.clues(numbered=True), **SPEC.clue_clips()}.items():
    WAITS.setdefault(f"zoom{lock}", ("clue", level_art.room_of(SPEC, f"zoom{z}")))
# An item found in the lock's own room is "found in this room".
WAITS = level_art.here_waits(SPEC, WAITS)
# Every place that takes one item (the niches of Room 1, the nailed door, the frosted window)
# answers a tap on it and a drop it refuses with that item's picture and the room it is found in:
# Room 1's niche signs read as signs, a tap on them said nothing and a refused stick showed a bare
# disc. So does every set of holes (the two wheels of Room 1, Room 3's, Room 4's and the stones'
# and gems' seals): the stick let go on the spears' wheel met a bare refusal. One picture serves,
# the set's items looking alike. The third gem lies in the bottle (item 16), found in Room 3.
TAKES = level_art.place_takes(SPEC, made_from={44: 16})
assert all(len({CAP[i] for h in _set["sockets"] for i in h["items"]} | {CAP[i] for i in _set["items"]}) == 1
           for _set in SPEC["sockets"])
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, {**WAITS, **{v: ("item",) + tuple(WAITS[v][1:]) for v in SETS}})
# Room 1's ball board, played through the button wheel, has its spot hidden in the room: a tap on its
# screen says which buttons the wheel takes first.
BOARD_SLOTS = level_art.gate_board_slots(SPEC)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITS, **{f"takes.{t}": v for t, v in TAKES.items()},
                                            **{f"idle.{b}": v for b, v in BOARD_SLOTS.items()}})
sys.path.insert(0, "packages/level08")
from rule_words import (DIAL_WORDS, DONE_WORDS, GO_ON_WORDS, KEPT_WORDS, LOOSE_WORDS, MELT_WORDS,  # noqa: E402
                        PARTS_WORDS, RULES, TRAP_WORDS, WHEEL_WORDS, WOOD_WORDS)
# Waiting signs in the level's own words, where the kit's "its clue is in Room N" misled: the sun
# chest's while its code's five parts are not all seen, naming them; Room 9's star chest's, naming
# the wheel it waits for; the sun dial's, naming the panel it waits for and not the scroll.
OWN_WAITS = {53: ("Parts53", 470, 88, PARTS_WORDS), 72: ("Wheel72", 360, 60, WHEEL_WORDS),
             59: ("Dial59", 440, 84, DIAL_WORDS)}
for _sym, _ww, _wh, _ in OWN_WAITS.values():
    level_art.word_symbol(w, _sym, _ww, _wh, "radius=6 fill=#2B2116 alpha=0.85")
# Room 8's frozen niche says, while frozen, what frees it (the level's code shows it exactly so).
MELT = ("Melt60", 360, 60)
level_art.spent_symbol(w)
# The close-ups of things only there to dress a room (Room 1's and Room 3's small dial safes): a tap
# on the object says so (the level's code answers it: PLAIN_VIEWS of level08_data.h). Tapped, they
# met nothing and looked like safes still to open.
PLAIN = (12, 35)
_USED = {r["view"] for t in ("puzzles", "gates") for r in SPEC[t].values()} | \
        {r["view"] for t in ("skippable", "drops", "sockets", "examine") for r in SPEC[t]}
assert all(f"zoom{z}" not in _USED and not SPEC["views"][f"zoom{z}"]["pickUps"] for z in PLAIN), PLAIN
level_art.decoration_symbol(w)
level_art.word_symbol(w, *MELT, "radius=6 fill=#2B2116 alpha=0.85")
# Each board's rule in words on a dark plate under it, clear of its controls.
for z in (61, 62, 63, 64, 42, 73, 7):
    level_art.word_symbol(w, f"Rule{z}", 480, 58, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
# The sun and moon niches each take the spade, which stays in the bag after its first use: said
# under both while they wait for it, where a spade still in the bag after the sun niche took it
# read as a fault.
KEPT = ("SpadeKept", 480, 50)
level_art.word_symbol(w, *KEPT, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
# The kind of Room 1's ball board the goal leaves free (the yellow ball), and the words saying so.
LOOSE_KIND = 1
LOOSE = ("LooseBalls", 136, 96)
level_art.word_symbol(w, *LOOSE)
level_art.play_head(w, item_frames, HINT_PICS, BTN,
                    "symbol Subtitle languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75", small_buttons=False)
# Wheels and dials: bronze drums showing their digit.
digits("Wheel", 10, "shape=rect w=34 h=48 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2", 34, 48)
digits("Dial6", 6, "shape=ellipse w=46 h=46 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2", 46, 46)
digits("Dial8", 8, "shape=ellipse w=64 h=64 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2", 64, 64, 22)
w("symbol Lamp frames=2 autoplay=no shape=ellipse w=22 h=22 fill=#4A4136 line=#2E2820 linewidth=1")
w("  frame 2")
w("    shape _ ellipse x=3 y=3 w=16 h=16 fill=#F2A33A noinput")
w("symbol PadButton frames=2 autoplay=no shape=rect w=46 h=46 radius=6 fill=#8C8170 shade=#6B6152 "
  "line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ rect x=6 y=6 w=34 h=34 radius=4 fill=#7FD8F0 opacity=0.7 noinput")
level_art.lock_button(w)
level_art.progress_bar(w, 100, step=10)
level_art.time_panel(w)
# The offer of each challenge close-up carries its own caption: the clock's on zoom62, the
# moves' on zoom64.
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own={62: "achive1", 64: "achive2"})
w("symbol Socket frames=6 autoplay=no")
w("  place _ StIconGem x=0 y=0 noinput")
for f in range(2, 6):
    w(f"    key {f} y={-30 + 6 * f}")
w("    key 6 y=0")
w("symbol BellSocket frames=6 autoplay=no")
w("  place _ StIconBell x=0 y=0 noinput")
w("    key 2 y=-24")
w("    key 6 y=0")
w("symbol StoneSocket frames=6 autoplay=no")
w("  place _ StIconStone x=0 y=0 noinput")
w("    key 2 y=-24")
w("    key 6 y=0")
w("symbol ButtonSocket frames=6 autoplay=no")
w("  place _ StIconButton x=0 y=0 noinput")
w("    key 2 y=-24")
w("    key 6 y=0")
w("symbol SpearSocket frames=6 autoplay=no")
w("  place _ StIconSpear x=0 y=0 noinput")
w("    key 2 y=-24")
w("    key 6 y=0")
# The plain views' hot-spots: carved stones set into the wall's blocks, each with a motif of its
# own in its room.
CARVINGS = [f"Carving{i + 1}" for i in range(len(level_art.CARVING_ORDER))]
level_art.room_carvings(w, CARVINGS)
w()


# ---- The rooms are rendered (packages/level08/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a
# chest's slots, items in a seal's hollows, pads on a panel.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 8, SPEC)
SIZES = plan.SIZES
MID = level_art.render_middles(SIZES)
# A chest's wheels across its front, under the catch (level_art.render_heights).
HEIGHTS = level_art.render_heights()
CHEST_WHEELS = HEIGHTS["wheels"]
mid, scene_of = R.middle, R.room


def rewards(n, items, children, on, z=None):
    """The items close-up n's clip hands out on frame `on`, side by side on its object's face, each
    44 px on the close-up, under the names `children`."""
    k = R.item_k(n)
    step = 50 * k / R.metres(n, 1)
    for i, (f, c) in enumerate(zip(items, children)):
        ix, iy = R.centred(n, (i - (len(items) - 1) / 2) * step, mid(n) if z is None else z, 44, k)
        w(f"  place {c} Item frame={f} stop x={ix} y={iy} sx={k:.3f} sy={k:.3f} on={on}")


def children_of(n):
    if n == 6:
        return ["mc1", "mc2"]
    if n == 53:
        return ["mc1", "mc2", "mc3", "mc4"]
    return ["mc"] * len(REWARDS.get(n, []))


def layer_of(n, view):
    """The name of the layer showing close-up n's object past its first state in `view`, or None."""
    for st in ("open", "filled"):
        name = f"zoom{n}.{st}" if view == f"zoom{n}" else f"{view}.zoom{n}.{st}"
        if name in ART:
            return st
    return None


def shown_state(n, view, span):
    st = layer_of(n, view)
    if st:
        R.layer(n, view, st, span)
    return st


def units(n, px):
    """`px` pixels of close-up n's close-up, in the units of its clip."""
    return round(px * R.item_k(n), 1)


# A rect and words on a close-up's face, and its clip with its scene's copy, as the kit writes them.
face_rect, text_on, puzzle = R.rect, R.text, R.clip


# A box opened by a press shows its lid thrown up; one rendered with no open state (its clip
# hands nothing out) shows its front opened on its inside, so an opened one does not stand shut:
# a hollow in the shade of the front's cut edge at its top, its floor lit.
# A flat dark pane there, in the room and at the edges of the close-ups beside it, read as a
# digit plate left over from the chest's close-up.
INSIDE = "radius=2 fill=#0B0806 shade=#5A3C24 line=#2E1C0E linewidth=2"
INSIDE_SHADE = "fill=#000000 alpha=0.55"


# An opened chest's lid stands rendered at the back of its box, apart from it: the box's dark
# inside drawn between them, so that the lid reads as raised off the box, not floating over it.
LID_GAP = "fill=#15110D alpha=0.92"


def chest_opened(n, view, span):
    st = shown_state(n, view, span)
    if st == "open" and R.prop(n) == "chest":
        face_rect(n, -0.44, 0.585, 0.44, 0.515, LID_GAP, f" span={span}")
    return st


def opened(n, view, frames):
    if not chest_opened(n, view, f"2..{frames}"):
        face_rect(n, -0.42, 0.47, 0.42, 0.08, INSIDE, f" on={frames}")
        face_rect(n, -0.40, 0.45, 0.40, 0.40, INSIDE_SHADE, f" on={frames}")


def pressed_whole(n, high, span):
    level_art.render_pressed(w, high, span)


for n in CLICKS:
    def body(n=n):
        pressed_whole(n, level_art.render_clip_at(R.box(n))[3], "1..9")
        opened(n, f"zoom{n}", 10)
        rewards(n, REWARDS.get(n, []), children_of(n), 10)
        if n in BOX_DIGIT:
            text_on(n, "digit", -0.08, 0.3, 60, 44, 34, f"shows=\"{BOX_PART[n]}\" \"{BOX_DIGIT[n]}\"", " on=10")
            # Its place in the star chest's code, and the mark it shares with that chest.
            text_on(n, "part", -0.08, 0.14, 110, 22, 16, f"\"{BOX_SHOWN[n]}\"", " on=10")
            mx, my = R.centred(n, 0.3, 0.3, 26, R.item_k(n))
            level_art.split_mark(w, mx, my, units(n, 26), indent="  ", suffix=" on=10")
        if n in LOCK_CLUES:
            text_on(n, "clue", 0.0, 0.22, 150, 26, 16, f"\"{LOCK_CLUES[n][1]}\"", " on=10")
    puzzle(n, 10, "p1:2", body, lambda n=n: opened(n, scene_of(n), 10))
for n, answer in LOCKS.items():
    k = len(answer)
    step, places = plan.face_places("wheels", k, SIZES["chest"][0])

    def wheels(n=n, places=places, step=step, names=True):
        kw = min(1.0, R.metres(n, step) * 0.92 / 34)
        for i, (x, _) in enumerate(places):
            cx, cy = R.centred(n, x, CHEST_WHEELS, 34, kw)
            if names:
                w(f"  place n{i + 1} Wheel x={cx} y={round(cy - 7 * kw, 1)} sx={kw:.3f} sy={kw:.3f} span=1..1")

    def body(n=n, wheels=wheels):
        chest_opened(n, f"zoom{n}", "2..10")
        wheels()
        rewards(n, REWARDS.get(n, []), children_of(n), 10)
    puzzle(n, 10, "a1:2", body, lambda n=n: chest_opened(n, scene_of(n), "2..10"))
# The nailed door's planks, until the crowbar takes them off.
PLANKS = (0.55, 1.05, 1.65, 2.2)


def planks(n, frames):
    for z in PLANKS:
        face_rect(n, -0.72, z + 0.08, 0.72, z - 0.08, "radius=3 fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=1",
                  f" span=1..{frames - 1}")
        for x in (-0.6, 0.6):
            nx, ny = R.centred(n, x, z, 8, R.item_k(n))
            w(f"  shape _ ellipse x={nx} y={ny} w={units(n, 8)} h={units(n, 8)} fill=#5A5A5E noinput span=1..{frames - 1}")


def door_way(to, high, k, on):
    level_art.render_door_way(w, to, high, k, on)


def laid_in(n, item, last=10):
    """Item `item` where close-up n's object holds it once it is in, from frame 2 to `last`: the same
    units in the close-up's clip and its scene's copy, so the room shows it in place too."""
    ki = R.item_k(n)
    # The key stands in the niche's dark below its ball, where it reads against the dark.
    ix, iy = R.centred(n, 0.0, mid(n) + (-0.06 if n == 11 else 0.22), 44, ki)
    w(f"  place _ Item frame={item} stop x={ix} y={iy} sx={ki:.3f} sy={ki:.3f} noinput span=2..{last}")
    return ix, iy, ki


def faint_key(ix, iy, ki, item):
    """The key faint where it goes, in the star niche's close-up and in the room alike: the bare
    niche read as empty."""
    w(f"  place _ Item frame={item} stop x={ix} y={iy} sx={ki:.3f} sy={ki:.3f} alpha=0.35 noinput span=1..1")


# The key's niche and the nailed door lead back to their room as their clip ends: each holds its
# last look, the key in the niche or the planks off, a moment first (frames at 30 a second). Gone at
# once, a key let go in Room 1 was seen taken by no spot at all.
HELD = {11: 36, 26: 36}
for n, item in DROPS.items():
    last = HELD.get(n, 10)

    def body(n=n, item=item, last=last):
        # Its object takes a tap while it waits (its sign says what goes there): the clip drew
        # nothing there, so a tap on a niche's sign went through to the room.
        level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], "1..1")
        if n in (8, 10):
            bx, by, kc, _ = level_art.render_clip_at(R.box(n))
            w(f"  place kept {KEPT[0]} x={round((160 - bx) / kc, 1)} y={round((392 - by) / kc, 1)} "
              f"sx={1 / kc:.3f} sy={1 / kc:.3f} noinput span=1..1")
        if n == 26:
            planks(n, 10)
            shown_state(n, f"zoom{n}", f"10..{last}")
        ix, iy, ki = laid_in(n, item, last)
        if n == 11:
            faint_key(ix, iy, ki, item)
        rewards(n, REWARDS.get(n, []), children_of(n), last, z=mid(n) - 0.22)

    def copy(n=n, item=item, last=last):
        ix, iy, ki = laid_in(n, item, last)
        if n == 11:
            faint_key(ix, iy, ki, item)
        if n == 26:
            # The opened door is the way on to main4.
            planks(n, 10)
            shown_state(n, scene_of(n), f"10..{last}")
            box = R.box(n, scene_of(n))
            _, _, k, _ = level_art.render_clip_at(box)
            door_way("main4", level_art.render_clip_at(R.box(n))[3], k, last)
    puzzle(n, last, "", body, copy)
SOCKET_SYM = {6: "SpearSocket", 7: "ButtonSocket", 24: "Socket", 31: "BellSocket", 32: "BellSocket",
              52: "StoneSocket", 73: "Socket"}


def hollows(n, k):
    return R.hollows(n, k, MID["seal"])


def spot_over(n):
    R.carried(n, scene_of(n))


# {set: the lock whose clue its filling is}
READIES = {52: 72}


def done_at(at, ki, lock, suffix, plate=True):
    # Under the hollows `at`: the tick and the padlock plate naming `lock`'s room.
    cx = round(sum(x for x, _ in at) / len(at) + 22 * ki)
    y = round(max(y for _, y in at) + 52 * ki)
    pw = level_art.LOCK_ROOM_PLATE[0]
    w(f"  place done DialsSet x={cx - (pw + 48) // 2} y={y - 3}{suffix} noinput")
    if plate:
        level_art.lock_room_plate(w, level_art.room_of(SPEC, f"zoom{lock}"), cx - (pw + 48) // 2 + 48, y, "  ", suffix)


for n, (prefix, k) in SOCKETS.items():
    frames = 20 if n == 7 else 10
    labels = "s1:1,s2:10,p2:11,s3:20" if n == 7 else ""
    # The seal shows full once its set is in: the button gate from its test on, the others as
    # they close.
    full = f"10..{frames}" if n == 7 else f"{frames - 4}..{frames}"

    def body(n=n, prefix=prefix, k=k, frames=frames, full=full):
        # A tap anywhere on the set answers with its sign while it waits for its items.
        level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], "1..1")
        shown_state(n, f"zoom{n}", full)
        at = hollows(n, k)
        ki = R.item_k(n)
        # Any of the set's items goes into the first free hole: the holes say so by their numbers.
        # Once the set is in they give way to what it hands out.
        if level_art.first_free(SPEC.sockets()[n]):
            level_art.hole_numbers_at(w, at, f"1..{frames - 1}", size=44 * ki, text=round(14 * ki), above=True)
        for i, (x, y) in enumerate(at):
            w(f"  place {prefix}{i + 1} {SOCKET_SYM[n]} x={x} y={y} sx={ki:.3f} sy={ki:.3f}")
        rewards(n, REWARDS.get(n, []), children_of(n), frames, z=MID["seal"])
        if n in READIES:
            # A set that hands out nothing readies a lock elsewhere: once full, its seal says so
            # with the done tick and that lock's room. Filled, Room 8's stones changed nothing seen.
            done_at(at, ki, READIES[n], f" on={frames}")

    def copy(n=n, prefix=prefix, k=k, full=full):
        shown_state(n, scene_of(n), full)
        ki = R.item_k(n)
        for i, (x, y) in enumerate(hollows(n, k)):
            w(f"  place {prefix}{i + 1} {SOCKET_SYM[n]} x={x} y={y} sx={ki:.3f} sy={ki:.3f} noinput")
        if n in READIES:   # the room's copy bears the tick alone
            done_at(hollows(n, k), ki, READIES[n], f" on={frames}", plate=False)
        if n == 7:
            # The gate's hot-spot is its copy's, over the whole seal.
            spot_over(n)
    puzzle(n, frames, labels, body, copy)
# Gates 28 and 60: the niche stands sealed in ice until its board is solved; the copies hold the
# hot-spot.
ICE_SHEET = f"radius=10 {ICE} alpha=0.85"


def ice_sheet(n, span):
    face_rect(n, -0.36, MID["niche"] + 0.52, 0.36, MID["niche"] - 0.5, ICE_SHEET, f" span={span}")


for n in (28, 60):
    def body(n=n):
        ice_sheet(n, "1..9")
        rewards(n, REWARDS[n], children_of(n), 10)

    def copy(n=n):
        ice_sheet(n, "1..9")
        spot_over(n)
    puzzle(n, 10, "", body, copy)
# zoom15: ice on the wall, the brush sweeps it off (p1), then an eight-wheel lock (s2, p2) with its
# clue by its toggle.
LOCK15 = SPEC["puzzles"]["puz15"]["stages"][0]["lock"]


def ice15():
    face_rect(15, -0.62, MID["panel"] + 0.46, 0.62, MID["panel"] - 0.46, f"radius=8 {ICE}", " span=1..9")
    # Seen through the ice, the lock frozen under it: its eight wheels faint and, large, the sign its
    # code's plate in Room 3 bears. The sign at the window's corner alone read as the window's own,
    # and the plate's code met no lock until the ice was brushed off.
    step, places = plan.face_places("wheels", LOCK15["wheels"], SIZES["panel"][0])
    kw = min(1.0, R.metres(15, step) * 0.92 / 34)
    for x, _ in places:
        cx, cy = R.centred(15, x, MID["panel"] + 0.36, 34, kw)
        w(f"  shape _ rect x={cx} y={round(cy - 7 * kw, 1)} w={round(34 * kw, 1)} h={round(48 * kw, 1)} "
          f"radius={round(5 * kw, 1)} fill=#3C64B4 alpha=0.3 noinput span=1..9")
    d = units(15, 96)
    sx, sy = R.centred(15, 0.0, MID["panel"] - 0.08, d)
    level_art.room_sign(lambda ln: w(f"{ln} span=1..9"), WINDOW_SIGN, sx, sy, d, indent="  ")


# Lock 15's code, which no clue view gives, on the kit's wall plate in Room 3, where the brush that
# clears the window is found: the window bears a sign no other place of Rooms 2 and 3 bears, the
# plate that sign and the window's room. Printed under the lock's own wheels, the code made the lock
# no puzzle and ran over the knob ring.
# The window's sign is a fish: the leaf, a green rhombus, read as the gold diamond the four ice
# boxes' parts share with Room 2's four-wheel chest, and its eight digits were tried there.
WINDOW_SIGN = "fish"
WALL15 = ("code15", "WallCode15", (380, 128), "main3")
# A slab of the wall's own stone, bolted on and casting its shadow, its room's plate hung under it:
# the menus' dark gilt panel alone on the bare wall read as a label floating over the room.
level_art.wall_code(w, WALL15[1], WINDOW_SIGN, level_art.answer({"lock": LOCK15}), level_art.room_of(SPEC, "zoom15"),
                    mounted=True, stone=True)


def p15():
    # The frosted window takes a tap while it waits for the brush, as the niches do.
    level_art.render_pressed(w, level_art.render_clip_at(R.box(15))[3], "1..1")
    ice15()
    step, places = plan.face_places("wheels", LOCK15["wheels"], SIZES["panel"][0])
    kw = min(1.0, R.metres(15, step) * 0.92 / 34)
    # Over the knob ring, clear of it.
    x0, y0 = R.centred(15, places[0][0], MID["panel"] + 0.36, 34, kw)
    w(f"  place n1..n{LOCK15['wheels']} Wheel x={x0} y={round(y0 - 7 * kw, 1)} dx={round(R.metres(15, step), 1)} "
      f"sx={kw:.3f} sy={kw:.3f} span=10..19")
    kp = min(1.0, R.metres(15, 0.22) / 46)
    gx, gy = R.centred(15, 0.45, MID["panel"] - 0.28, 46, kp)
    w(f"  place ghint PadButton x={gx} y={gy} sx={kp:.3f} sy={kp:.3f} span=10..10")
    rewards(15, [12], ["mc"], 20)


def covered_reward(n, frames, item):
    """A scene's copy that draws no face of its own: the reward shows on its object once it is out,
    30 px in the scene."""
    def body():
        k = 30 / 44 / level_art.render_clip_at(R.box(n, scene_of(n)))[2]
        x, y = R.centred(n, 0.0, mid(n), 44, k)
        w(f"  place mc Item frame={item} stop x={x} y={y} sx={k:.3f} sy={k:.3f} noinput on={frames}")
    return body


puzzle(15, 20, "s1:1,p1:2,s2:10,p2:11,s3:20", p15, lambda: (ice15(), covered_reward(15, 20, 12)()))
# The panels of zoom50 and zoom58: nine pads, three by three, each with its number.
for n in (50, 58):
    def body(n=n):
        R.numbered_stones(n, 9, "PadButton", 46, MID["panel"], "1..9")
        rewards(n, REWARDS[n], children_of(n), 10)
    puzzle(n, 10, "", body, covered_reward(n, 10, REWARDS[n][0]))
# The moon keypad's bar shows the numbers pressed so far: a keypad whose bar only filled said
# nothing of what had been typed. Its pads repeat a number, so they keep no pressed look; a wrong
# press empties the bar, which shows the right presses alone.
PRESSES50 = [name[1:] for name in re.findall(r"n\d", SPEC.taps()[50]["answer"])]
w("symbol Entry50 frames=100 autoplay=no shape=rect w=200 h=36 radius=6 fill=#2B2116 line=#D8AE48 linewidth=1")
for _k in range(1, len(PRESSES50) + 1):
    _span = f"{10 * _k}..{10 * _k + 9 if _k < len(PRESSES50) else 100}"
    w(f"  text typed{_k} x=0 y=4 w=200 h=28 size=20 bold align=center colour=#F4E6C0 noinput span={_span} "
      f"\"{' '.join(PRESSES50[:_k])}\"")
# zoom42's five dials (the clue of lock 38; the scene shows a copy of them). Lock 38's code is
# carved under them: the lock lies in the same hall and opens once the dials stand right.
DIAL_STEP = 0.24


def p42(copy=False):
    kd = min(1.0, R.metres(42, 0.2) / 46)
    x0, y0 = R.centred(42, -2 * DIAL_STEP, MID["panel"] + 0.1, 46, kd)
    dx = round(R.metres(42, DIAL_STEP), 1)
    if copy:
        w(f"  place n1..n5 Dial6 x={x0} y={y0} dx={dx} sx={kd:.3f} sy={kd:.3f} noinput")
        return
    w(f"  place n1..n5 Dial6 x={x0} y={y0} dx={dx} sx={kd:.3f} sy={kd:.3f}")
    _, cy = R.face(42, 0.0, MID["panel"] - 0.25)
    # The moon chest's code is the dials' reward: it shows with their mark once they stand right.
    level_art.clue_text(w, SPEC.answer_of("puz38"), 1, round(cy - 15, 1))
    out[-1] = out[-1].replace(" noinput ", " hidden noinput ", 1)
    # Shown once the dials are set right: the moon chest is ready from then on.
    dx_, dy_ = R.centred(42, 0.0, MID["panel"] + 0.38, 40, kd)
    w(f"  place done DialsSet x={dx_} y={dy_} sx={kd:.3f} sy={kd:.3f} hidden noinput")


w("symbol DialsSet autoplay=no shape=ellipse w=40 h=40 fill=#2E9C74 line=#F0D080 linewidth=2")
w("  text _ x=0 y=6 w=40 h=28 size=22 bold align=center colour=#FFF4D8 noinput \"\u2713\"")
R.clips.add(42)
R.head("Puz42", 42, 1)
p42()
R.head("Puz42Copy", 42, 1)
p42(True)


# zoom59: a dial of eight positions, its confirm button and eight lamps.
def p59():
    kd = min(1.0, R.metres(59, 0.36) / 64)
    gx, gy = R.centred(59, -0.38, MID["panel"] + 0.1, 64, kd)
    w(f"  place g1 Dial8 x={gx} y={gy} sx={kd:.3f} sy={kd:.3f} span=1..9")
    bx, by = R.centred(59, -0.38, MID["panel"] - 0.3, 64, kd)
    w(f"  button btn1 x={bx} y={round(by + 12 * kd, 1)} w={round(64 * kd, 1)} h={round(40 * kd, 1)} {BTN} "
      f"size={round(18 * kd)} label=\"\u2713\" span=1..9")
    kl = min(1.0, R.metres(59, 0.085) / 22)
    lx, ly = R.centred(59, -0.02, MID["panel"] + 0.1, 22, kl)
    w(f"  place n1..n8 Lamp x={lx} y={ly} dx={round(R.metres(59, 0.095), 1)} sx={kl:.3f} sy={kl:.3f} span=1..9")
    rewards(59, [39], ["mc"], 10)


puzzle(59, 10, "", p59, covered_reward(59, 10, 39))

# Skippable boards: frame 1 the board, frame 2 solved.
w("symbol Piece8 frames=8 autoplay=no shape=ellipse w=36 h=36 fill=#4A4136 line=#2E2820 linewidth=1")
PIECE_COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C"]
for f, c in enumerate(PIECE_COLOURS, start=1):
    w(f"  frame {f}")
    w(f"    shape _ ellipse x=4 y=4 w=28 h=28 fill={c} line=#2B2116 linewidth=1 noinput")
w("symbol Ball5 frames=5 autoplay=no shape=ellipse w=30 h=30 fill=#2E2820")
BALL = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48"]
for f, c in enumerate(BALL, start=1):
    w(f"  frame {f}")
    w(f"    shape _ ellipse x=2 y=2 w=26 h=26 fill={c} noinput")
w("symbol TubeSlot frames=3 labels=v5:1,v10:2,v0:3 autoplay=no shape=rect w=30 h=30 fill=#BFE3F2 alpha=0.4")
w("  frame 1")
w("    shape _ ellipse x=3 y=3 w=24 h=24 fill=#7FD8F0 line=#3C64B4 linewidth=1 noinput")
w("  frame 2")
w("    shape _ ellipse x=3 y=3 w=24 h=24 fill=#D8AE48 line=#9A6A2C linewidth=1 noinput")
for t in range(1, 5):
    w(f"symbol Tube{t} autoplay=no shape=rect w=40 h=170 radius=8 fill=#BFE3F2 alpha=0.5")
    w(f"  place a{4 * t - 3}..a{4 * t} TubeSlot x=5 y=5 dy=32")
    w(f"  place btn{t} PadButton frame=1 stop x=0 y=134 sx=0.85 sy=0.7")
# The knob turns about its own origin: drawn round it, it turns in place (drawn from its corner, each
# turn swung it further off, over tube 4 and its balls).
w("symbol Knob autoplay=no")
w("  shape _ ellipse x=-25 y=-25 w=50 h=50 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2")
w("  shape _ rect x=-3 y=-23 w=6 h=20 fill=#2B2116 noinput")
# The board places of puzzle 61: three rows of 5, 6 and 5 cells.
CELLS61 = [(30 + 46 * i + 23, 40) for i in range(5)] + [(30 + 46 * i, 100) for i in range(6)] + \
          [(30 + 46 * i + 23, 160) for i in range(5)]
w("symbol Puz61 frames=2 autoplay=no shape=rect w=320 h=240 " + PANEL)
for i, (x, y) in enumerate(CELLS61):
    w(f"  place q{i + 1} Piece8 x={x} y={y} span=1..1")
# The one link that works one way, from the middle row's first hole to its second, drawn as a line
# over the pair with its head at the second: a head alone in the narrow gap between them read as a
# mark on the first hole, and players could not tell what it allowed.
_a, _b = CELLS61[5], CELLS61[6]
_ax, _bx, _top = _a[0] + 18, _b[0] + 18, _a[1] - 14
w(f"  shape arrowline rect x={_ax - 2} y={_top} w={_bx - _ax} h=4 fill=#F4E6C0 line=#2B2116 linewidth=1 noinput "
  "span=1..1")
w(f"  shape arrowtail rect x={_ax - 2} y={_top} w=4 h=12 fill=#F4E6C0 line=#2B2116 linewidth=1 noinput span=1..1")
w(f"  shape arrow poly x={_bx - 7} y={_top - 2} points=0,0;14,0;7,14 fill=#F4E6C0 line=#2B2116 linewidth=1 noinput "
  "span=1..1")
w("  text done x=20 y=100 w=280 h=30 size=18 bold align=center colour=#F4E6C0 noinput on=2 \"\u2713\"")
w("symbol Puz62 frames=2 autoplay=no shape=rect w=320 h=240 " + PANEL)
for i in range(7):
    w(f"  place q{i + 1} Ball5 x={20 + 40 * i} y=20 span=1..1")
for c in range(1, 7):
    for k in range(1, 4):
        # The column fills from the bottom: its first cell lowest.
        w(f"  place q{8 + 3 * c - k} Ball5 x={20 + 40 * (c - 1)} y={166 - 36 * k} span=1..1")
    w(f"  button btn{c} x={18 + 40 * (c - 1)} y=176 w=36 h=40 {BTN} label=\"\u25bc\" span=1..1")
w("  text done x=20 y=100 w=280 h=30 size=18 bold align=center colour=#F4E6C0 noinput on=2 \"\u2713\"")
level_art.word_symbol(w, "DaysWord", 280, 80, "fill=#2B2116 alpha=0")
# The board names itself over its plates, as the scroll names it.
level_art.word_symbol(w, "DateBoardWord", 280, 26, "fill=#2B2116 alpha=0")
w("symbol Puz63 frames=2 autoplay=no shape=rect w=320 h=240 " + PANEL)
w("  place title DateBoardWord x=20 y=3 noinput")
# The date's three plates, blank: the board has nothing to turn (its skip sets it).
for i, (x, pw) in enumerate([(30, 70), (110, 70), (190, 100)]):
    w(f"  shape _ rect x={x} y=30 w={pw} h=40 radius=6 fill=#2E2820 line=#8C8170 linewidth=2 noinput span=1..1")
w("  place days DaysWord x=20 y=80 noinput span=1..1")
w("  text done x=20 y=100 w=280 h=30 size=18 bold align=center colour=#F4E6C0 noinput on=2 \"\u2713\"")
w("symbol Puz64 frames=2 autoplay=no shape=rect w=320 h=240 " + PANEL)


def tube_frame(box, indent="    "):
    """The tube board's four tubes, a ball or two in each, drawn small within its frame's `box` in
    its room: the frame stood plain, and the clue naming the tube board led nowhere."""
    x, y, bw, bh = box
    tw, th = bw * 0.13, bh * 0.62
    gap = (bw * 0.8 - 4 * tw) / 3
    for t in range(4):
        tx, ty = x + bw * 0.1 + t * (tw + gap), y + bh * 0.22
        w(f"{indent}shape _ rect x={round(tx)} y={round(ty)} w={round(tw)} h={round(th)} radius={round(tw / 2)} "
          "fill=#BFE3F2 alpha=0.75 line=#3C64B4 linewidth=1 noinput")
        for b, colour in enumerate(BALL_LOOK[t]):
            d = tw - 2
            w(f"{indent}shape _ ellipse x={round(tx + 1)} y={round(ty + th - (b + 1) * (d + 1) - 1)} w={round(d)} "
              f"h={round(d)} fill={colour} noinput")


# The balls each small tube shows, from its foot: blue and gold, as the board's balls are.
BALL_LOOK = (("#7FD8F0", "#D8AE48"), ("#7FD8F0",), ("#D8AE48", "#7FD8F0"), ("#7FD8F0",))
# The totals of the tubes' balls that solve the tube board, left to right (Tubes64::solved).
TUBE_TOTALS = (15, 30, 15, 10)
# Each tube's place numbered above it, as the rule words name them, and its goal under it: the
# total its balls must come to there (the number paper's four numbers, left to right).
for t, total in enumerate(TUBE_TOTALS, start=1):
    x = 30 + 60 * (t - 1)
    w(f"  place q{t} Tube{t} x={x} y=30 span=1..1")
    w(f"  text _ x={x} y=6 w=40 h=22 size=16 bold align=center colour=#F4E6C0 noinput span=1..1 \"{t}\"")
    w(f"  shape _ rect x={x - 4} y=204 w=48 h=30 {level_art.GOAL_LOOK} noinput span=1..1")
    w(f"  text total{t} x={x - 4} y=208 w=48 h=22 size=18 bold align=center colour=#2B2116 noinput span=1..1 "
      f"\"{total}\"")
w("  place n1 Knob x=285 y=115 span=1..1")
w("  text done x=20 y=100 w=280 h=30 size=18 bold align=center colour=#F4E6C0 noinput on=2 \"\u2713\"")
w()

# Item views.
level_art.word_symbol(w, "ClueWord", 260, 60, level_art.ON_PAPER)
# The sayings the clue views show, in every language (English first); a code stays as written.
# The date board's saying names its place, the panel bearing the waves' mark in Room 4 (drawn
# under the words), and says that it opens nothing, as the board says: "The date board opens: the
# panel with this mark" sent a first player to a board that told him it was nothing to solve.
from caption_blocks import ROOM as ROOM_WORDS  # noqa: E402
DATE_SAYING = "The date board (this mark, {room}) opens nothing: no need to go there."
DATE_MARK = "wave"
assert level_art.room_of(SPEC, "zoom63") == 4
# The star chest, which the joined wood board's code opens.
WOOD_LOCK_SIGN = "star"
WORDS = {DATE_SAYING: [t.format(room=r.format(level_art.room_of(SPEC, "zoom63"))) for t, r in zip([
    DATE_SAYING, "لوحة التاريخ ({room}، هذه العلامة) لا تفتح شيئًا: لا حاجة للذهاب إليها.",
    "Datotavlen (dette mærke, {room}) åbner intet: du behøver ikke gå derhen.",
    "Le tableau des dates (cette marque, {room}) n'ouvre rien : inutile d'y aller.",
    "Die Datumstafel (dieses Zeichen, {room}) öffnet nichts: du musst nicht hin.",
    "Ο πίνακας της ημερομηνίας (αυτό το σημάδι, {room}) δεν ανοίγει τίποτα: δεν χρειάζεται να πας.",
    "La tavola della data (questo segno, {room}) non apre nulla: non serve andarci.",
    "日付の盤（この印、{room}）は何も開けない。行かなくてよい。",
    "날짜 판({room}, 이 표시)은 아무것도 열지 않아요. 갈 필요 없어요.",
    "Papan tarikh (tanda ini, {room}) tidak membuka apa-apa: tidak perlu ke sana.",
    "Tablica daty (ten znak, {room}) niczego nie otwiera: nie musisz tam iść.",
    "O painel da data (esta marca, {room}) não abre nada: não precisa de ir lá.",
    "Доска с датой (этот знак, {room}) ничего не открывает: туда идти не нужно.",
    "El tablero de la fecha (esta marca, {room}) no abre nada: no hace falta ir.",
    "Datumtavlan (det här märket, {room}) öppnar inget: du behöver inte gå dit.",
    "Tarih tahtası (bu işaret, {room}) hiçbir şey açmaz: oraya gitmen gerekmez.",
    "Bảng ngày (dấu này, {room}) không mở gì cả: không cần đến đó."], ROOM_WORDS)]}
CLUE_TEXTS = {}


# The item each view examines, drawn large on its folded face.
EXAMINED = level_art.examined_items(SPEC)


def clue_view(sym, frames, text, extra=None):
    w(f"symbol {sym} frames={frames} labels=p1:2 autoplay=no shape=rect w=300 h=200 radius=12 "
      "fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
    w(f"  shape fold rect x=0 y=0 w=300 h=200 radius=12 fill=#9C7F55 noinput span=1..{frames - 1}")
    level_art.folded_item(w, EXAMINED.get(int(sym[-2:]) if sym[-2:].isdigit() else int(sym[-1])), (300, 200), frames)
    if text in WORDS:
        CLUE_TEXTS[sym] = text
        w(f"  place clue ClueWord x=20 y=70 noinput on={frames}")
    else:
        w(f"  text clue x=20 y=70 w=260 h=60 size=20 bold align=center colour=#2B2116 noinput on={frames} \"{text}\"")
    if extra:
        extra()
# The cloth and the lens show the codes of the locks of zoom2 and zoom21 (the level's own code
# ties them to their locks).
clue_view("Cloth1", 10, SPEC.answer_of("puz2"))
clue_view("Magnifier2", 10, SPEC.answer_of("puz21"))
clue_view("Bottle3", 10, "", lambda: w("  place mc Item frame=44 stop x=127 y=120 on=10"))
clue_view("Date4", 10, DATE_SAYING, lambda: level_art.room_sign(lambda ln: w(f"{ln} on=10"), DATE_MARK, 130, 136, 40,
                                                                  indent="  "))
clue_view("Number9", 10, "  ".join(map(str, TUBE_TOTALS)))
clue_view("Calc11", 10, SUM53["scroll"])
clue_view("Text12", 10, "9 9 8 3")
level_art.word_symbol(w, "WoodWords", 280, 34, "radius=6 fill=#241B12 alpha=0.85")
w("symbol WoodPiece autoplay=no shape=rect w=60 h=60 radius=4 fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=1")
w("symbol Wood5 frames=20 labels=s1:1,s2:10,p2:11,s3:20 autoplay=no shape=rect w=300 h=200 radius=12 "
  "fill=#3A2E22 line=#9C7F55 linewidth=2")
w("  place n1..n4 WoodPiece x=20 y=60 dx=70 span=1..9")
# Until the board is joined: what the pieces wait for, and the press that joins them.
w("  place _ WoodWords x=10 y=162 noinput span=1..10")
w(f"  button g1 x=80 y=40 w=140 h=120 radius=8 fill=#7A4C28 label=\"+\" size=48 bold colour=#F4E6C0 span=10..10")
# The joined board's code bears the sign of the chest it opens at its left, and the padlock plate
# of that chest's room under it, as the code plates do: bare, it named no lock.
level_art.room_sign(lambda ln: w(f"{ln} on=20"), WOOD_LOCK_SIGN, 44, 80, 40, indent="  ")
w("  text clue x=92 y=70 w=170 h=60 size=20 bold align=center colour=#F4E6C0 noinput on=20 \"3 4 1 2\"")
level_art.lock_room_plate(w, level_art.room_of(SPEC, "zoom43"), 90, 140, indent="  ", suffix=" on=20")
# The four clue papers, each with its share of the six-wheel lock's code: the view shows those
# taken, so the code reads whole, left to right, only once all four are in.
PAPER_SHARES = ["3 1", "2 5", "6", "4"]
PAPER_PARTS = level_art.pieces_in_place([d for d in PAPER_SHARES if d])
for i, d in enumerate(PAPER_SHARES):
    w(f"symbol Paper{i + 1} autoplay=no shape=rect w=64 h=80 radius=4 fill=#E9DCB5 line=#9C7F55 linewidth=1")
    if d:
        w(f"  text _ x=2 y=28 w=60 h=24 size=18 bold align=center colour=#2B2116 noinput "
          f"shows=\"{PAPER_PARTS[i]}\" \"{d}\"")
w("symbol Color10 autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 line=#9C7F55 linewidth=2")
for i in range(len(PAPER_SHARES)):
    w(f"  place a{i + 1} Paper{i + 1} x={12 + 72 * i} y=50")
w()

# The trap.
def hero_x(f):
    if f <= 25:
        return 40 + (f - 1) * 200 / 24
    if f <= 50:
        return 240 + (f - 25) * 200 / 25
    return 440 + (f - 50) * 160 / 24
w("symbol HeroBody autoplay=no shape=rect w=30 h=60 radius=10 fill=#3C64B4 shade=#1C2E5A")
w("  shape _ ellipse x=5 y=-22 w=20 h=20 fill=#E9DCB5 noinput")
w("symbol Hero frames=74 labels=s1:1,p1:2,s2:25,p2:26,s3:50,p3:51,s4:74 autoplay=no")
w(f"  place hit HeroBody x={hero_x(1):.0f} y=300 noinput")
for f in range(2, 75):
    w(f"    key {f} x={hero_x(f):.0f}")
w("symbol Rock autoplay=no shape=poly points=0,0;30,0;24,26;6,26 fill=#8C8170 shade=#4A4136")
# Each stone's fall, with its lamp beside it: red while the stone lies on the floor (frames 22 to
# 30), amber while a walk begun now would be under it then, green when a walk begun now gets past.
# A walk is under stone 4, 5 or 6 so many frames after its press (the hero's frames over the
# stone, less the walk's first, one frame of margin each way).
STONE_AHEAD = {4: (3, 11), 5: (9, 17), 6: (8, 18)}
for k, ahead in STONE_AHEAD.items():
    w(f"symbol Fall{k} frames=30 autoplay=no")
    level_art.trap_lamp(w, 34, 6, danger=(22, 30), frames=30, ahead=ahead, d=18)
    w("  place _ Rock x=0 y=0")
    for f in range(2, 31):
        w(f"    key {f} y={0 if f < 22 else 270}")
    w(f"symbol Stone{k} autoplay=no")
    w(f"  place mc2 Fall{k} x=0 y=0")
w("symbol Hazard autoplay=no shape=poly points=0,0;40,0;20,40 fill=#BFE3F2 shade=#7FB0D0")
w("symbol StopTrap frames=2 autoplay=no shape=rect w=60 h=50 " + BTN)
w("  text _ x=0 y=14 w=60 h=22 size=12 bold align=center colour=#FFF4D8 noinput \"\u25a0\"")
w("  frame 2")
w("    shape _ rect x=4 y=4 w=52 h=42 radius=6 fill=#2E9C74 opacity=0.6 noinput")
# The trap's way out is the room's rendered door, opened once the hero is through.
TRAP_DOOR = ART["main5"]["places"]["doorbg5"]
w(f"symbol TrapDoor frames=2 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={level_art.render_clip_at(TRAP_DOOR)[3]} "
  "fill=#000000 alpha=0")
level_art.render_layer(w, ART, "main5.doorbg5.open", TRAP_DOOR, " on=2")
level_art.life_panel(w, "LifePanel", "drowntxt", "tarv", caption=(180, 30), wide=280, high=170)
level_art.word_symbol(w, "TrapWords", 294, 58, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
w("symbol SnowTrap autoplay=no")
w("  shape floor rect x=0 y=360 w=720 h=16 fill=#BFE3F2 noinput")
for i, x in enumerate([150, 380, 560]):
    w(f"  place stone{i + 1} Hazard x={x} y=50 noinput")
STONES = {4: 98, 5: 344, 6: 527}
for k, x in STONES.items():
    w(f"  place stone{k} Stone{k} x={x} y=40 noinput")
w("  place hero Hero x=0 y=0")
# The walk button stands clear of the room's name, the controls' words beside it.
w(f"  button movebtn x=100 y=396 w=90 h=44 {BTN} label=\"\u25b6\" colour=#FFF4D8")
w("  place _ TrapWords x=198 y=380 noinput")
w("  place stop_trap StopTrap x=640 y=230")
x5, y5, k5, _ = level_art.render_clip_at(TRAP_DOOR)
w(f"  place doorbg5 TrapDoor x={x5} y={y5} sx={k5:.3f} sy={k5:.3f} noinput")
w("  place tskip1 LangButton x=500 y=404")
w("  place txt LifePanel x=220 y=120")

# The ending.
level_art.voice_clip(w, "voice8")
SUBS = [(2, 322, 660), (3, 661, 720), (4, 721, 795), (5, 797, 1257), (6, 1258, 1416), (7, 1417, 1641),
        (8, 1642, 1864), (9, 2124, 2524)]
# The last line stays until the story's end with nothing after it: under it, the way on.
GO_ON = ("GoOn", 300, 30)
# Its place under the line (44 high).
GO_ON_Y = 50
level_art.word_symbol(w, *GO_ON, "radius=6 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1")
for k, a, b in SUBS:
    w(f"symbol Sub{k} autoplay=no")
    w(f"  place dia{k} Subtitle x=0 y=0")
    if k == SUBS[-1][0]:
        w(f"  place goon {GO_ON[0]} x={460 - GO_ON[1]} y={GO_ON_Y}")
ENDING_H = 340
w(f"symbol Ending frames=2530 labels=a1:2,a2:2530 autoplay=no shape=rect w=560 h={ENDING_H} radius=12 "
  "fill=#141821 line=#7FD8F0 linewidth=2")
w("  shape sun ellipse x=230 y=40 w=100 h=100 fill=#F2A33A noinput")
w("    key 2 y=200")
w("    key 300 y=150")
w("    key 900 y=90")
w("    key 1500 y=40")
w("  shape ice rect x=0 y=230 w=560 h=110 radius=12 fill=#BFE3F2 shade=#7FB0D0 noinput")
w("  place mc1 VoiceClip x=0 y=0")
# The lines stand over the ice, high enough that the way on under the last one stands inside the
# panel too: it hung below the panel's edge.
SUB_Y = ENDING_H - 8 - GO_ON[2] - GO_ON_Y
w(f"  place dia1 Subtitle x=50 y={SUB_Y} span=30..255")
for k, a, b in SUBS:
    w(f"  place inpromo Sub{k} x=50 y={SUB_Y} span={a}..{b}")
w()

# ---- The level timeline: the first hall behind the title; each view its own render.
LAST = "iner13"
# Hot-spots that sit inside a copy clip (gates and the button gate).
IN_COPY = {7, 28, 60}
# The close-ups show the neighbours their pictures hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it, without the way in, the way on or the seal
# of a spot done with that the room's copy carries (none takes a press there). The button gate's
# close-up (zoom7) drew the spear sockets beside it empty with the spears in. A gate whose render draws no state is left to
# the render. The moon chest's dials (zoom42) have no state to show but their numbers, which the
# close-ups' edges and the strip cut (read so, they give another code): the render stands for them.
COPIED = {z for r in ROOMS for z in (level_art.number(o["name"], "zoom") for o in r["objects"]
                                     if o["name"].startswith("zoom")) if z in R.clips}
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED - {42} if n not in IN_COPY or R.changes(n)))
          for z in range(1, 96) if f"zoom{z}" in ART}
R.beside_copies(out, BESIDE, (0, 46, 724, 414))
w()
level_art.render_timeline_head(w, 8, BTN, lambda: (
    w("    shape plate rect x=230 y=40 w=340 h=50 radius=10 fill=#2B2116 line=#D8AE48 linewidth=2 noinput"),
    level_art.title(w, 250, 50)), home_on_inst=False)

DOORS = {1: ("doorbg1", "main2"), 2: ("doorbg2", "main3"), 4: ("doorbg4", "main5"), 6: ("doorbg6", "main8"),
         9: ("doorbg9", "")}
# The copies that take presses: those carrying a hot-spot, and the nailed door's, the way on.
PRESSED_COPIES = IN_COPY | {26}
# The plain views are carved stones, each with a motif of its own in its room.
SMALL = set(range(65, 70)) | set(range(77, 87)) | set(range(88, 96))
CARVED = {}   # the carving each plain view's stone bears
# The board behind the button gate stands in its room, entered through the gate alone.
THROUGH_GATE = {61}

# {hot-spot: the sign it bears in its room}: signs tell a room's like objects apart, and a clue's
# object bears the sign of the lock it opens, no other lock of its room bearing it (signed one by one
# in their rooms, the clues of the eye, sun and moon locks bore signs of their own, and Room 3's sun
# and eye locks bore the signs their clues there brought for locks elsewhere). The rooms hold more
# like objects than there are signs, so the locks' signs are chosen first (crowded).
SPOTS = {r["name"]: [z for z in (level_art.number(o["name"], "zoom") for o in r["objects"] if o["name"].startswith("zoom"))
                     if z not in SMALL | THROUGH_GATE] for r in ROOMS}
SERVES = {z: n for z, (n, _) in {**SPEC.clues(numbered=True), **SPEC.clue_clips(ends=True)}.items() if n is not None}
MACHINES = set(LOCKS) | set(SPEC.taps())
SIGNED = {z for zs in SPOTS.values() for z in zs}
SIGN_OF, _, _ = level_art.crowded_signs(SPOTS, SIGNED, PROP, SERVES, (SIGNED & set(SERVES)) - MACHINES,
                                        others=MACHINES, own_rooms=True)
assert SIGN_OF["zoom63"] == DATE_MARK, "the date board's saying draws the mark its panel bears"
assert SIGN_OF["zoom43"] == WOOD_LOCK_SIGN, "the joined wood board's code draws the sign of its chest"
assert (SIGN_OF["zoom52"], SIGN_OF["zoom58"]) == ("star", "moon"), "the waiting signs name the star wheel and moon panel"
# Room 9's holes name where their six gems are found: four in the sun chest, the sun dial's, the ice's.
assert [SIGN_OF[v] for v in ("zoom53", "zoom59")] == ["sun", "sun"] and {
    level_art.item_room(SPEC, i) for i in (32, 33, 34, 35, 39, 40)} == {8}, "the holes' rule names its gems' places"
level_art.clue_signs_checked(SIGN_OF, SERVES, MACHINES, IN_ROOM, (SIGNED & set(SERVES)) - MACHINES)
# The sun chest's waiting words name each part of its sum by its room and its panel's sign, and the
# scroll by the moon panel that gives it, whose order a tile of its room shows.
assert [(level_art.room_of(SPEC, f"zoom{z}"), SIGN_OF[f"zoom{z}"]) for z in (55, 56, 74, 75)] == [
    (8, "eye"), (8, "leaf"), (9, "wave"), (9, "eye")] and SIGN_OF["zoom58"] == "moon" and CODE_FOR[66] == 58 and \
    level_art.room_of(SPEC, "zoom66") == level_art.room_of(SPEC, "zoom58") == 8, "the parts' places as the chest names them"
# Room 1's button wheel says each button has a hole of its own, wherever it is let go.
assert not level_art.first_free(SPEC.sockets()[7]), "the button wheel's words: each button its own hole"
# The date board's words: its skip opens nothing and goes on to its room's eye chest, which opens
# at a tap.
assert next(k["destination"] for k in SPEC["skippable"] if k["view"] == "zoom63") == "zoom34" and 34 in CLICKS and \
    SIGN_OF["zoom34"] == "eye" and level_art.room_of(SPEC, "zoom34") == level_art.room_of(SPEC, "zoom63"), \
    "the date board's words name where its skip leads"


def sign_at(name, box):
    return level_art.render_sign_of(name, box, PROP, level_art.number(name, "zoom") in DROPS)


def carving_on(z, view, dz=0.0, fill=0.62):
    R.carving(z, view, CARVED[z], MID["panel"], dz, fill)


for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    if s == 5:
        w("    place snow_trap SnowTrap x=0 y=0")
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    for o in room["objects"]:
        name = o["name"]
        z = level_art.number(name, "zoom")
        if name.startswith("doorbg"):
            if s != 5:   # the trap's door is its clip's
                level_art.render_place(w, name, f"Door{s}", places[name])
        elif z not in IN_COPY:
            level_art.render_spot(w, name, places[name], "hidden" if z in THROUGH_GATE else "")
            if z in THROUGH_GATE:
                level_art.board_idle(w, f"idle{name[4:]}", places[name], BOARD_SLOTS[name])
    CARVED.update(R.carvings(zooms, SMALL, CARVINGS, label, MID["panel"]))
    # A small carving that gives a code bears the kit's tap rings at its foot corner: among the
    # room's plain tiles Room 8's sun tile, which gives the star chest's code, read as decor.
    for z in sorted(SMALL & set(VIEW_CLUES) & set(zooms)):
        px, py, pw, ph = places[f"zoom{z}"]
        level_art.tap_rings(w, round(px + pw - 12), round(py + ph - 16), indent="    ")
    # Signs tell a room's like objects apart.
    R.draw_signs({f"zoom{z}": SIGN_OF[f"zoom{z}"] for z in SPOTS[label] if f"zoom{z}" in SIGN_OF}, label,
                 {f"zoom{z}" for z in DROPS})
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    for z in zooms:
        R.copies([z], label, PRESSED_COPIES)
        if z in ITEM_CLIPS:
            x, y = R.lying_at(z, label, 0.8)
            w(f"    place puz{z} Item frame={ITEM_CLIPS[z]} stop x={x} y={y} sx=0.8 sy=0.8 noinput")
    if s == 4:
        # The door opens once both wheels have their bells: a lamp over it for each, bearing its
        # wheel's sign and lit once that wheel is filled, so the first wheel done is seen to count.
        bx, by, bw, _ = places["doorbg4"]
        for i, z in enumerate(sorted((31, 32), key=lambda z: places[f"zoom{z}"][0])):
            lx, ly = round(bx + bw / 2 - 36 + 42 * i), max(round(by) - 40, 48)
            w(f"    place lamp{z} DoorLamp x={lx} y={ly} noinput")
            level_art.room_sign(w, SIGN_OF[f"zoom{z}"], lx + 7, ly + 7, 16)
    if "zoom64" in places:   # the tube board's frame shows its tubes, so a clue naming the board leads to it
        tube_frame(places["zoom64"])
    if s == 2:
        # The window's sign, at its top corner.
        wx, wy, _, _ = places["zoom15"]
        level_art.room_sign(w, WINDOW_SIGN, wx - 10, wy - 10, 28)
    if label == WALL15[3]:
        level_art.place_wall_code(w, WALL15[0], WALL15[1], WALL15[2], places)
    level_art.render_ways(w, room, places)
# Out of the ice: the ending over the last hall it leaves.
level_art.render_ending(w, "main10", "main9")
# The cold cellars no way leads to keep their labels, over the plain ground.
w("  frame main11")
w("  frame main12")

# The challenge offer stands at the close-up's left until the player chooses, over where the drop
# board's goal stood: the goal goes under the offer's place, its rule to the right, clear of both.
GOAL_AT = {62: (12, 278)}
RULE_X = {62: 220}
# Room 9's holes reach low: their rule stands under the lowest.
RULE_Y = {73: 372}
for z in range(1, 96):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE.get(z, []), sym="Puz{}Nb")
    # The neighbours at its edges bear their room's signs up close too: Room 1's moon niche stood
    # blank beside the key niche.
    R.neighbour_signs(z, {m: SIGN_OF[f"zoom{m}"] for m in range(1, 96) if f"zoom{m}" in SIGN_OF
                          and level_art.room_of(SPEC, f"zoom{m}") == level_art.room_of(SPEC, view)},
                      lambda m: sign_at(f"zoom{m}", R.box(m)))
    x, y, bw, bh = box = R.box(z)
    level_art.button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", BTN)
    if z in PLAIN:
        level_art.nothing_here(w, f"plain{z}", box, words=level_art.DECORATION)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=640 y=100")
    if z in CARVED:   # the stone that was tapped, its motif over the clue it gives
        carving_on(z, view, 0.14 if z in VIEW_CLUES else 0.0, 0.5 if z in VIEW_CLUES else 0.62)
    if view in SIGN_OF:   # the sign it bears in its room
        sx, sy, d = sign_at(view, box)
        if z in (50, 58):   # high in the middle it stood behind the pad "2": in the face's left margin
            sx, d = x + 26, 46
        level_art.room_sign(w, SIGN_OF[view], sx, sy, d)
    if z in ITEM_CLIPS:
        k = round(min(2.0, max(1.0, bw / 160)), 2)
        ix, iy = R.lying_at(z, view, k)
        w(f"    place puz{z} Item frame={ITEM_CLIPS[z]} stop x={ix} y={iy} sx={k} sy={k}")
    elif 61 <= z <= 64:
        w(f"    place puz{z} Puz{z} x=200 y=90")
        level_art.skip_panel(w, z - 60, BTN)
        if z in (62, 64):
            level_art.challenge_offer(w, z)
    elif z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in LOCKS or z == 15:
        # Beside its chest or wall, clear of it and of the strip.
        lx = x + bw + 16 if x + bw + 86 < 720 else x - 86
        w(f"    place lock1 LockButton x={lx} y={min(y + bh - 60, 380)}")
    if z == 15:   # the window bears its sign, which its code's plate in Room 3 bears
        level_art.room_sign(w, WINDOW_SIGN, x + 12, y + 12, 40)
    if z == 16:   # the star chest bears the mark of the four boxes that give its code
        level_art.split_mark(w, x + 12, y + 12, 30)
    # A code shown for a lock elsewhere bears that lock's sign in its room, beside it, unless its
    # object bears that sign already, on the stone or lid the code is read on: drawn again there, the
    # one sign stood twice in the close-up.
    # The room that lock stands in is named under the sign, on its padlock plate: two codes under one
    # sign (Room 6's sun stones, Room 7's star stone giving Room 6's moon chest's code) read alike.
    # The codes carved on plain stones (VIEW_CLUES) bear both on their own plate, below.
    serves = CODE_FOR.get(z)
    if serves and f"zoom{serves}" in SIGN_OF and z not in VIEW_CLUES:
        # Beside the code carved under the dials, which its rule calls "the code below ... with this
        # sign": up in the corner, the panel's own sign read as the one meant.
        sx_, sy_ = (452, 296) if z == 42 else (min(x + bw + 12, 680), max(y + 12, 60))
        if SIGN_OF.get(view) != SIGN_OF[f"zoom{serves}"]:
            level_art.room_sign(w, SIGN_OF[f"zoom{serves}"], sx_, sy_, 40)
        pw_, ph_ = level_art.LOCK_ROOM_PLATE
        level_art.lock_room_plate(w, level_art.room_of(SPEC, f"zoom{serves}"), min(sx_ + 20 - pw_ // 2, 716 - pw_),
                                  sy_ + 46 if sy_ + 46 + ph_ <= 412 else sy_ - ph_ - 6)
    if z in (50, 58):
        bar = "Entry50" if z == 50 else "Progress"
        w(f"    place loadMc {bar} x={round(x + bw / 2 - 100)} y={min(y + bh + 8, 396)}")
    if z in (50, 58, 59):
        # A press on the pads or the dial before their clue, or a pad's wrong press, is refused,
        # and says so.
        w(f"    place puz{z}_refused {level_art.REFUSED_SIGN} x=378 y=198 hidden noinput")
    if view in WAITS:
        if z > 60:   # under a board, clear of its clock and of the board itself
            sx, sy = 220, 396
        else:   # over its object where the play bar leaves room, else under it
            sx, sy = level_art.render_waiting_at(box, level_art.unarmed_height(WAITS[view]))
        sym = level_art.unarmed_symbol(*WAITS[view])
        if z in OWN_WAITS:
            sym, ww, wh, _ = OWN_WAITS[z]
            sx, sy = level_art.render_waiting_at(box, wh, ww)
        w(f"    place puz{z}_unarmed {sym} x={sx} y={sy} noinput")
    if z == 60:   # over the frozen niche while it stands frozen
        mx, my = level_art.render_waiting_at(box, MELT[2], MELT[1])
        w(f"    place melt60 {MELT[0]} x={mx} y={my} noinput")
    if f"Rule{z}" in RULES:
        w(f"    place rule Rule{z} x={RULE_X.get(z, 120)} y={RULE_Y.get(z, 338) if z > 60 else min(y + bh + 6, 376)} noinput")
    # The clues that are art: a number stone shows the code of the lock it opens, on its face.
    if z in LOCK_CLUES and z not in CLICKS:
        cx, cy = R.stage(z, 0.0, MID["panel"])
        w(f"    shape _ rect x={cx - 130} y={cy - 26} w=260 h=52 radius=8 fill=#3A332A alpha=0.85 line=#8C8170 "
          "linewidth=2 noinput")
        w(f"    text clue x={cx - 150} y={cy - 20} w=300 h=40 size=24 bold align=center colour=#F4E6C0 noinput "
          f"\"{LOCK_CLUES[z][1]}\"")
    if z in VIEW_CLUES:
        # Cut on a plate low on its stone's face, clear of the motif it bears.
        cx, cy = R.stage(z, 0.0, MID["panel"] - 0.3)
        w(f"    shape _ rect x={cx - 200} y={cy - 24} w=400 h=48 radius=8 fill=#3A332A alpha=0.9 line=#8C8170 "
          "linewidth=2 noinput")
        # A code for a lock elsewhere bears that lock's sign at its left, on its own plate, as the
        # kit's wall codes do, and the padlock plate of that lock's room right under it. Up in the
        # stone's corner the sign read as the stone's own: Room 7's star stone gave the moon chest's
        # code, and a player tried it on the dials of the room it named.
        lock_sign = SIGN_OF.get(f"zoom{serves}") if serves else None
        if lock_sign == SIGN_OF.get(view):
            lock_sign = None
        if lock_sign:
            level_art.room_sign(w, lock_sign, cx - 192, cy - 20, 40)
        tx = cx - 200 + (52 if lock_sign else 0)
        w(f"    text clue x={tx} y={cy - 20} w={400 - (tx - cx + 200) * 2} h=40 size=24 bold align=center "
          f"colour=#F4E6C0 noinput \"{VIEW_CLUES[z]}\"")
        if serves:
            pw_, ph_ = level_art.LOCK_ROOM_PLATE
            level_art.lock_room_plate(w, level_art.room_of(SPEC, f"zoom{serves}"), cx - pw_ // 2,
                                      cy + 28 if cy + 28 + ph_ <= 412 else cy - 24 - ph_ - 4)
        if serves in LOCKS:
            # Read again once its lock is open, a code looked like a clue still to use: the level's
            # code shows the seal of a place done with at its plate's end from then on.
            w(f"    place clue_done Spent x={cx + 204} y={cy - level_art.SPENT_SIZE // 2} noinput hidden")
INER = {1: "Cloth1 cloth1", 2: "Magnifier2 magnifierclue2", 3: "Bottle3 bottle3", 4: "Date4 dateclue4",
        5: "Wood5 wood5", 9: "Number9 numberclue9", 10: "Color10 color10", 11: "Calc11 calc11",
        12: "Text12 text12"}
for i in range(1, 14):
    w(f"  frame iner{i}")
    level_art.button(w, "closeBtn", 620, 52, 100, 40, "Close", "colour=#FFF4D8 ", BTN)
    if i in INER:
        sym, name = INER[i].split()
        w(f"    place {name} {sym} x=220 y=130")
    if i == 11:   # the last part of the sun chest's code: its sign and room, as the four stones'
        level_art.room_sign(w, SIGN_OF["zoom53"], 570, 140, 40)
        level_art.lock_room_plate(w, level_art.room_of(SPEC, "zoom53"), 530, 186)
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.play_span(w, LAST)
w()

# A lamp over main4's door for each of its two wheels: dark, then lit once its wheel is filled.
w("symbol DoorLamp frames=2 autoplay=no shape=ellipse w=30 h=30 fill=#1E2630 line=#9AA0A8 linewidth=2")
w("  shape _ ellipse x=-6 y=-6 w=42 h=42 fill=#F2C84A opacity=0.35 noinput on=2")
w("  shape _ ellipse x=0 y=0 w=30 h=30 fill=#FFF0C0 line=#F2C84A linewidth=2 noinput on=2")

# Doors: shut on frame 1 as rendered, opening from frame 2 (main2's from "p1"), open on the last
# frame where the way on stands.
for s, (clip, to) in DOORS.items():
    # main2's opened by a press anywhere on it; the others, shut in the render, take the tap that
    # says they are shut for now.
    level_art.render_door(w, ART, f"Door{s}", f"main{s}", clip, to, pressed=s == 2, answers=True)
w()
level_art.containers(w, 8)
level_art.board_goals(SPEC, out, at=GOAL_AT)
# Room 1's ball board is won by its six coloured balls alone: over its goal, the yellow ball and the
# words that the three yellow ones may stand anywhere. The goal's bare hollows did not say so, and a
# first player looked there for the yellow balls the board counts.
_goal = next(i for i, ln in enumerate(out) if ln.startswith("    place goal Goal_puz61 "))
_gx, _gy = (int(re.search(rf"\b{k}=(-?\d+)", out[_goal]).group(1)) for k in ("x", "y"))
_board = next(b["board"] for b in SPEC["skippable"] if b["view"] == "zoom61")
assert LOOSE_KIND in _board["start"] and LOOSE_KIND not in _board["goal"], "the goal leaves out the yellow balls"
out[_goal + 1:_goal + 1] = [
    f"    shape _ rect x={_gx} y={_gy - 4 - LOOSE[2]} w={LOOSE[1] + 48} h={LOOSE[2]} radius=8 fill=#241B12 "
    "alpha=0.85 line=#D8AE48 linewidth=2 noinput",
    f"    place _ Piece8 frame={LOOSE_KIND} stop x={_gx + 6} y={_gy - 4 - (LOOSE[2] + 36) // 2} noinput",
    f"    place loose {LOOSE[0]} x={_gx + 44} y={_gy - 4 - LOOSE[2]} noinput"]
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# A door that opens of itself once its puzzle is done says it is shut for now at a tap: silent, a
# player dragged the key onto it and never knew which slot had opened it.
SHUT = [(f"main{s}", clip) for s, (clip, to) in DOORS.items() if s != 2]
level_art.refusal_signs(out, SPEC, 8, locks=True, shut=SHUT)
# Once a place has taken its item its refusal says it is done, not what it takes.
from caption_blocks import PLACE_DONE as DONE  # noqa: E402
level_art.word_symbol(w, *DONE, "radius=6 fill=#2B2116 alpha=0.85")
for _target, _wait in sorted(TAKES.items()):
    # A set of holes says it over its ring, clear of the hole numbers: centred where the waiting
    # sign stood, it covered holes 2 and 3 with their numbers.
    _at = None
    if level_art.number(_target, "puz") in SOCKETS:
        _bx, _by, _bw, _ = R.box(level_art.number(_target, "puz"))
        _at = (round(min(max(_bx + _bw / 2 - 160, 50), 716 - 360)),
               max(50, round(_by) - 4 - level_art.unarmed_height(_wait)))
    level_art.takes_sign(out, 8, _target, _target, _wait, at=_at, done=DONE[0])
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them; the ending's lines are level 8's own.
from caption_blocks import intro, items_looked_at, language_lines, named_title, offer_captions, shipped, table, worded


l1 = shipped(1)
l4 = shipped(4)
# The instructions say how to play and which items of the bag open (their views hold codes).
BAG = {"Cloth": "cloth", "Scroll": "scrolls", "Bottle": "bottle", "Wood Piece": "wood piece",
       "Clue Paper": "clue papers"}
cap = items_looked_at(intro(l4, 8, 4), 8, SPEC, BAG) + [("Video.txt", l1["Video.txt"]),
       *[(k, language_lines(t)) for k, t in offer_captions(SPEC["challenges"], {62: "achive1", 64: "achive2"}).items()],
       ("Offer62.accept_btn", l1["Offer.accept_btn"]), ("Offer62.ignore_btn", l1["Offer.ignore_btn"]),
       ("Offer64.accept_btn", l1["Offer.accept_btn"]), ("Offer64.ignore_btn", l1["Offer.ignore_btn"]),
       ("CoinFly.coin_mc1", l1["CoinFly.coin_mc1"]), ("SnowTrap.tskip1", l1["Level1.tskip1"]),
       ("Level8.promoskip", l1["Level1.promoskip"]), ("Level8.skip_btn", l1["Level1.skip_btn"]),
       ("LifePanel.drowntxt", l1["LifePanel.trapouttxt"]), ("LifePanel.Rlife", l1["LifePanel.Rlife"]),
       ("LifePanel.tarv", l1["LifePanel.txt1"])]
LINES = [
    ["The ice is melting. The crypt lets you go.", "الجليد يذوب. السرداب يطلق سراحك.",
     "Isen smelter. Krypten lader dig gå.", "La glace fond. La crypte vous laisse partir.",
     "Das Eis schmilzt. Die Gruft lässt dich gehen.", "Ο πάγος λιώνει. Η κρύπτη σε αφήνει να φύγεις.",
     "Il ghiaccio si scioglie. La cripta ti lascia andare.", "氷が溶けていく。地下墓所があなたを解き放つ。",
     "얼음이 녹는다. 지하 묘지가 너를 놓아준다.", "Ais sedang cair. Kubur bawah tanah melepaskan anda.",
     "Lód topnieje. Krypta cię wypuszcza.", "O gelo está derretendo. A cripta deixa você partir.",
     "Лёд тает. Склеп отпускает тебя.", "El hielo se derrite. La cripta te deja ir.",
     "Isen smälter. Kryptan släpper dig.", "Buz eriyor. Mahzen seni bırakıyor.",
     "Băng đang tan. Hầm mộ để bạn ra đi."],
    ["Behind the last door a stair climbs to the light.", "خلف الباب الأخير درج يصعد إلى النور.",
     "Bag den sidste dør fører en trappe op mod lyset.", "Derrière la dernière porte, un escalier monte vers la lumière.",
     "Hinter der letzten Tür führt eine Treppe ins Licht.", "Πίσω από την τελευταία πόρτα μια σκάλα ανεβαίνει στο φως.",
     "Dietro l'ultima porta una scala sale verso la luce.", "最後の扉の向こうに、光へ続く階段がある。",
     "마지막 문 뒤에 빛으로 오르는 계단이 있다.", "Di sebalik pintu terakhir, tangga naik ke arah cahaya.",
     "Za ostatnimi drzwiami schody prowadzą ku światłu.", "Atrás da última porta, uma escada sobe para a luz.",
     "За последней дверью лестница ведёт к свету.", "Tras la última puerta, una escalera sube hacia la luz.",
     "Bakom den sista dörren leder en trappa upp mot ljuset.", "Son kapının ardında bir merdiven ışığa çıkıyor.",
     "Sau cánh cửa cuối cùng, một cầu thang dẫn lên ánh sáng."],
    ["Wait... someone is there.", "انتظر... هناك أحد ما.", "Vent... der er nogen.", "Attendez... quelqu'un est là.",
     "Warte... da ist jemand.", "Περίμενε... κάποιος είναι εκεί.", "Aspetta... c'è qualcuno.", "待って……誰かいる。",
     "잠깐... 누군가 있다.", "Tunggu... ada seseorang di situ.", "Czekaj... ktoś tam jest.", "Espere... tem alguém ali.",
     "Подожди... там кто-то есть.", "Espera... hay alguien ahí.", "Vänta... det är någon där.",
     "Bekle... orada biri var.", "Khoan đã... có ai đó ở đó."],
    ["Who are you?", "من أنت؟", "Hvem er du?", "Qui êtes-vous ?", "Wer bist du?", "Ποιος είσαι;", "Chi sei?",
     "あなたは誰？", "누구세요?", "Siapakah anda?", "Kim jesteś?", "Quem é você?", "Кто ты?", "¿Quién eres?",
     "Vem är du?", "Sen kimsin?", "Bạn là ai?"],
    ["I kept this crypt frozen for a thousand winters.", "حفظت هذا السرداب متجمدًا ألف شتاء.",
     "Jeg har holdt denne krypt frossen i tusind vintre.", "J'ai gardé cette crypte gelée pendant mille hivers.",
     "Ich habe diese Gruft tausend Winter lang gefroren gehalten.",
     "Κράτησα αυτή την κρύπτη παγωμένη για χίλιους χειμώνες.",
     "Ho tenuto questa cripta gelata per mille inverni.", "千の冬のあいだ、この墓所を凍らせてきた。",
     "나는 천 번의 겨울 동안 이 묘지를 얼려 두었다.", "Aku menjaga kubur ini membeku selama seribu musim sejuk.",
     "Przez tysiąc zim trzymałem tę kryptę w lodzie.", "Mantive esta cripta congelada por mil invernos.",
     "Я держал этот склеп во льду тысячу зим.", "Mantuve esta cripta helada durante mil inviernos.",
     "Jag har hållit kryptan frusen i tusen vintrar.", "Bu mahzeni bin kış boyunca donmuş tuttum.",
     "Ta đã giữ hầm mộ này đóng băng suốt một nghìn mùa đông."],
    ["You solved every lock I set.", "لقد حللت كل قفل وضعته.", "Du har løst hver lås, jeg satte.",
     "Vous avez ouvert chaque serrure que j'ai posée.", "Du hast jedes Schloss geöffnet, das ich gesetzt habe.",
     "Έλυσες κάθε κλειδαριά που έβαλα.", "Hai risolto ogni serratura che ho posto.", "私が仕掛けた錠をすべて解いたのだな。",
     "내가 건 모든 자물쇠를 풀었구나.", "Anda telah membuka setiap kunci yang aku pasang.",
     "Otworzyłeś każdy zamek, który założyłem.", "Você resolveu cada fechadura que eu pus.",
     "Ты открыл каждый замок, что я поставил.", "Resolviste cada cerradura que puse.",
     "Du löste varje lås jag satte.", "Koyduğum her kilidi çözdün.", "Ngươi đã giải mọi ổ khóa ta đặt."],
    ["Take the warmth of the sun with you.", "خذ دفء الشمس معك.", "Tag solens varme med dig.",
     "Emportez la chaleur du soleil avec vous.", "Nimm die Wärme der Sonne mit dir.",
     "Πάρε μαζί σου τη ζεστασιά του ήλιου.", "Porta con te il calore del sole.", "太陽のぬくもりを持っていきなさい。",
     "햇살의 온기를 가져가라.", "Bawalah kehangatan matahari bersama anda.", "Zabierz ze sobą ciepło słońca.",
     "Leve o calor do sol com você.", "Возьми с собой тепло солнца.", "Llévate contigo el calor del sol.",
     "Ta med dig solens värme.", "Güneşin sıcaklığını yanına al.", "Hãy mang theo hơi ấm của mặt trời."],
    ["The next hall waits beyond the mountain.", "القاعة التالية تنتظر خلف الجبل.",
     "Den næste sal venter bag bjerget.", "La salle suivante vous attend derrière la montagne.",
     "Die nächste Halle wartet hinter dem Berg.", "Η επόμενη αίθουσα περιμένει πέρα από το βουνό.",
     "La prossima sala ti aspetta oltre la montagna.", "次の広間は山の向こうで待っている。",
     "다음 방은 산 너머에서 기다린다.", "Dewan seterusnya menanti di seberang gunung.",
     "Następna sala czeka za górą.", "O próximo salão espera além da montanha.", "Следующий зал ждёт за горой.",
     "La próxima sala espera más allá de la montaña.", "Nästa sal väntar bortom berget.",
     "Sonraki salon dağın ötesinde bekliyor.", "Đại sảnh tiếp theo đang chờ sau ngọn núi."],
    ["Go now, and do not look back.", "اذهب الآن ولا تنظر خلفك.", "Gå nu, og se dig ikke tilbage.",
     "Partez maintenant, et ne vous retournez pas.", "Geh jetzt und sieh nicht zurück.",
     "Φύγε τώρα και μην κοιτάξεις πίσω.", "Vai ora, e non voltarti.", "さあ行きなさい。振り返ってはならない。",
     "이제 가거라, 뒤돌아보지 말고.", "Pergilah sekarang, dan jangan menoleh ke belakang.",
     "Idź już i nie oglądaj się za siebie.", "Vá agora e não olhe para trás.", "Иди же и не оглядывайся.",
     "Vete ya, y no mires atrás.", "Gå nu, och se dig inte om.", "Şimdi git ve arkana bakma.",
     "Đi đi, và đừng ngoảnh lại."],
]


cap.append(("Ending.dia1", language_lines(LINES[0])))
for k in range(2, 10):
    cap.append((f"Sub{k}.dia{k}", language_lines(LINES[k - 1])))
TITLE = ["The Frozen Crypt", "السرداب المتجمد", "Den frosne krypt", "La crypte gelée", "Die gefrorene Krypta", "Η παγωμένη κρύπτη", "La cripta ghiacciata", "凍った地下墓所", "얼어붙은 지하 묘실", "Kripta Beku", "Zamarznięta krypta", "A cripta congelada", "Ледяной склеп", "La cripta helada", "Den frusna kryptan", "Donmuş Mahzen", "Hầm mộ băng giá"]
DATE_BOARD = ["Date board", "لوحة التاريخ", "Datotavle", "Tableau des dates", "Datumstafel", "Πίνακας ημερομηνίας",
              "Tavola della data", "日付の盤", "날짜 판", "Papan tarikh", "Tablica daty", "Painel da data",
              "Доска с датой", "Tablero de la fecha", "Datumtavla", "Tarih tahtası", "Bảng ngày"]
DAYS = ["Month, day and year", "الشهر واليوم والسنة", "Måned, dag og år", "Mois, jour et année", "Monat, Tag und Jahr",
        "Μήνας, ημέρα και έτος", "Mese, giorno e anno", "月、日、年", "월, 일, 연도", "Bulan, hari dan tahun",
        "Miesiąc, dzień i rok", "Mês, dia e ano", "Месяц, день и год", "Mes, día y año", "Månad, dag och år",
        "Ay, gün ve yıl", "Tháng, ngày và năm"]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level8.title": named_title(8, TITLE), "Puz63.days": DAYS, "DateBoardWord": DATE_BOARD,
                                    **{f"{sym}.clue": WORDS[text] for sym, text in CLUE_TEXTS.items()},
                                    **UNARMED_TEXTS, **RULES, KEPT[0]: KEPT_WORDS, LOOSE[0]: LOOSE_WORDS, DONE[0]: DONE_WORDS, **{sym: words for sym, _, _, words in OWN_WAITS.values()}, MELT[0]: MELT_WORDS, GO_ON[0]: GO_ON_WORDS, "TrapWords": TRAP_WORDS, "WoodWords": WOOD_WORDS, **level_art.decoration_words()}), note=False))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(8)) + "\n")
