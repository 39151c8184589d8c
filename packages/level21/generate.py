#!/usr/bin/env python3
"""Level 21's art: the clockwork crypt, in its rendered rooms."""
import math
import re
import sys
from functools import partial

sys.path.insert(0, "packages")
import caption_blocks  # noqa: E402
import level_art  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(21, clip="puzz")
ICON = {"Statue": "StIconStatue", "Symbol": "StIconSymbol", "Key": "StIconKey", "Ball": "StIconBall",
        "Scroll": "StIconScroll", "Wood Piece": "StIconPlank", "Clue Paper": "StIconPaper", "Diamond": "StIconGem",
        "Lever": "StIconLever", "Book": "StIconBook", "Box": "StIconBox"}
ICON.update({k.lower(): v for k, v in ICON.items()})
CAP = [c.strip() for c in CAP]
PUZ = SPEC["puzzles"]
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
LOCKS[27] = [3, 5, 2, 5, 4]  # armed by the level's own code at the clip's "a2"
TAPS = dict(SPEC.taps())
DROPS = {level_art.number(d["target"], "puzz"): d["items"][0] for d in SPEC["drops"]}
SOCKETS = {level_art.number(s["target"], "puzz"): s for s in SPEC["sockets"]}
GATES = {n: g for n, g in SPEC.gates().items()}
REWARDS = {level_art.number(k, "puzz"): (p["rewards"], p["rewardChildren"]) for k, p in PUZ.items()
           if level_art.number(k, "puzz") and p["rewards"]}
for n, g in GATES.items():
    if g["rewards"]:
        REWARDS[n] = (g["rewards"], g["rewardChildren"])
LYING = SPEC.lying()
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
NHINTS = max(list(HINTS.values()) + SPEC.hint_numbers())
SKIPS = SPEC.skips()
OFFERS = SPEC.offers()
STEPPED = {24: "a1:1,a2:10,a3:20", 27: "a1:1,a2:10,a3:20", 37: "a1:1,a2:10,a3:20"}
CLUE_VIEWS = {z for z, r in SPEC.views("zoom").items() for s in r["sets"] if s["when"] == ""}
# The clue each clue view shows: the answer of the lock or panel its flag opens.
CLUES = SPEC.clues()
for z in CLUE_VIEWS:
    CLUES.setdefault(z, "")
# A code shared out among several clue views: the part each view gives, in its place.
PART = SPEC.clue_parts()
# Each share written in its place in the whole, so which room's pair comes first shows.
IN_PLACE = SPEC.clues_in_place()
# The clips whose opening is a lock's or panel's clue show its code or order once open; the
# symbol laid in zoom66 shows lock 68's code, whose clue it and zoom67's marks make together.
OPENED = SPEC.clue_clips()
OPENED[66] = (68, " ".join(map(str, LOCKS[68])))
out, w, _ = level_art.writer(CAP, ICON)
# Items of one icon that go to different places (the balls, gems, symbols, planks, keys) each bear
# a mark of their own, in the strip, on the hint cards and in the hollow that takes them: alike,
# one was refused where its twin fitted.
PLACES = level_art.item_places(SPEC, looked_at=False)
# The pieces of the item views' sets, by view.
SET_VIEWS = {1: [1, 2], 2: [3, 4, 5, 6], 6: [21, 22, 25, 26], 12: [36, 37]}
MARKED = level_art.marked_apart(CAP, ICON, PLACES)
# Each set of like pieces bears a mark of its own on its unmarked pieces, one for the whole set: the
# plain tiles of Room 4's set and of Room 6's and 7's looked alike, and a player holding three took
# the set's count of two for a fault. Their marks come after the others', which keep theirs.
SET_MARKED = {v: [p for p in ps if p not in MARKED] for v, ps in SET_VIEWS.items()
              if sum(CAP[q] == CAP[ps[0]] for u in SET_VIEWS.values() for q in u) > len(ps)}
# Room 6's two scrolls bear marks of their own, after the others': alike, the one that wakes Room 4's
# tile board was taken for the one already read, which shows Room 6's board's goal.
SCROLLS_APART = [34, 35]
assert all(CAP[k] == CAP[SCROLLS_APART[0]] and k not in MARKED for k in SCROLLS_APART)
MARKS = level_art.own_marks(MARKED + [ps[0] for ps in SET_MARKED.values() if ps] + SCROLLS_APART, apart=True)
for ps in SET_MARKED.values():
    MARKS.update({p: MARKS[ps[0]] for p in ps[1:]})
assert not level_art.icon_clashes(CAP, ICON, MARKS, PLACES), level_art.icon_clashes(CAP, ICON, MARKS, PLACES)
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=len(CAP) - 1, marks=MARKS)
BTN = level_art.BUTTON_FACE
PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"

level_art.package_notes(w, """\
Level 21 package: the clockwork crypt, in its rendered rooms. Eleven scenes, 84 close-ups, sixteen
item views, the walking trap of main9 and the ending video of main11.
Written by generate.py beside this file; edit that and re-run it.""")
# The two codes no clue view gives stand on plates on Room 3's wall (WALL_CODES), and their cards
# send the player there, as the cards of locks whose clues a room shows do, not the code: zoom27's
# "?" (shown from the symbol's placing until its lock opens, the lock's stage, where the tables know
# only the symbol's drop) names Room 3, and Room 3's own moon panel's says the plate is on this
# room's wall, where "shown elsewhere" would send the player away from it.
WALL_ROOM = level_art.room_of(SPEC, "main3")
CARDS = {17: {"kind": "clue", "items": [], "target": ("lock", 5), "room": WALL_ROOM, "code": None},
         HINTS[14]: {"kind": "clue", "items": [], "target": ("taps", len(TAPS[14]["buttons"])), "room": WALL_ROOM,
                     "code": None, "texts": caption_blocks.WALL_WORDS}}
# A board's "?" draws that board's own goal (board_goals' plate), not a board of any tiles: alike on
# the boards of Rooms 3, 4, 5 and 6, it never said which it was for.
GOAL_PLATES = {61: (150, 150), 62: (196, 196), 63: (196, 196), 64: (204, 204), 81: (244, 148)}
CARDS.update({HINTS[z]: {"board": (f"Goal_puzz{z}", *size)} for z, size in GOAL_PLATES.items() if z in HINTS})
# The gear release and the carriage keep no goal the solver knows: their cards draw it as the
# boards show it solved (every gear dropped from its axle; both runs of faces 1 to 7 in order, as
# the scroll of iner16 gives), where a card of any tiles said nothing of either.
OWN_GOALS = {82: (252, 128), 83: (150, 76)}
CARDS.update({HINTS[z]: {"board": (f"Goal_puzz{z}", *size)} for z, size in OWN_GOALS.items() if z in HINTS})
# zoom67's stones give lock 68 its clue once these four have been pressed, in any order (the
# level's code marks them); no room shows which, so the close-up draws them on a plate as zoom65's
# order, and its "?" card names them: a card sending the player to look round Room 8 left a
# picture that seemed to do nothing.
MARKED67 = "3 4 5 8"
PRESS67 = [
    "Press these four stones, in any order.", "اضغط هذه الأحجار الأربعة، بأي ترتيب.",
    "Tryk på disse fire sten, i vilkårlig rækkefølge.", "Appuyez sur ces quatre pierres, dans n'importe quel ordre.",
    "Drücke diese vier Steine, in beliebiger Reihenfolge.", "Πάτα αυτές τις τέσσερις πέτρες, με όποια σειρά θες.",
    "Premi queste quattro pietre, in qualsiasi ordine.", "この4つの石を押そう。順番は自由。",
    "이 네 개의 돌을 누르세요. 순서는 상관없어요.", "Tekan empat batu ini, dalam apa-apa susunan.",
    "Naciśnij te cztery kamienie, w dowolnej kolejności.", "Pressione estas quatro pedras, em qualquer ordem.",
    "Нажмите эти четыре камня, в любом порядке.", "Pulsa estas cuatro piedras, en cualquier orden.",
    "Tryck på de här fyra stenarna, i valfri ordning.", "Bu dört taşa bas, sıra fark etmez.",
    "Nhấn bốn viên đá này, theo thứ tự bất kỳ."]
CARDS[HINTS[67]] = {"kind": "code", "items": [], "target": None, "code": MARKED67, "texts": PRESS67}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=CARDS, marks=MARKS)
level_art.crypt_head(w, 21, ICON, item_frames, HINT_PICS, BTN,
                     ["bgloop tone=190 ms=2000 volume=0.3", "voice21 tone=200 ms=4000 volume=0.5"], small_buttons=False)
# The swap boards' rule in words, under each board: a tile and one next to it trade places.
level_art.word_symbol(w, "TradeWords", 360, 50, "radius=6 fill=#2B2116 alpha=0.75")
# The word over a board's goal shown away from its board, and what a tap on that goal says.
level_art.word_symbol(w, "GoalWords", 100, 26, "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "GoalOnly25", 340, 60, "radius=8 fill=#2B2116 alpha=0.94 line=#F0D080 linewidth=2")
# The sliding boards' rule in words, under each board: what a tap moves and which picture to make.
# The kit's slide rule speaks of grooves, which these boards do not draw, and says nothing of their
# goal plate at their left.
level_art.word_symbol(w, "SlideRule", 380, 44, "radius=6 fill=#2B2116 alpha=0.75")
# The carriage's rule in words, under the board and its sleeping sign: what its arrows, its turn and
# a tap on it do (with none, a player found its moves only by trying).
CARRIAGE_RULE_AT = (120, 416, 470, 44)
# The gear release's rule in words, under it: its goal (with none, a player pressed each button once
# and saw it solved without knowing what it wanted).
level_art.word_symbol(w, "GearRule", 380, 44, "radius=6 fill=#2B2116 alpha=0.75")
level_art.word_symbol(w, "CarriageRule", *CARRIAGE_RULE_AT[2:], "radius=6 fill=#2B2116 alpha=0.75")
# Four boards sleep until their clue: zoom61 until zoom25 is seen, zoom64, zoom81 and zoom83 until
# the papers of items 34, 35 and 55 are opened. The sign under each, shown as long as it sleeps,
# names where that lies, so its start alone never reads as a broken board.
WAITS = {"zoom61": ("clue", level_art.room_of(SPEC, "zoom25")), "zoom64": level_art.item_wait(SPEC, 34),
         "zoom81": level_art.item_wait(SPEC, 35), "zoom83": level_art.item_wait(SPEC, 55)}
# A lock or panel waiting for its clue is faded by the engine, yet its wheels turn: the sign over
# it, shown exactly as long, says where the clue lies, so a refused code never reads as a wrong
# one. The locks whose clue is seen in parts over two rooms name both, as their hint cards do.
LOCK_WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, CARDS))
for card in level_art.hint_cards(SPEC, CARDS).values():
    if card.view and card.kind == "clue" and isinstance(card.room, (list, tuple)) and len(card.room) > 1:
        LOCK_WAITS.setdefault(card.view, ("clue", tuple(card.room)))
# Lock 68's clue is made in code of two sightings, zoom67's stones in one room and the symbol laid on
# zoom66 in another, which the tables cannot place: its sign names both, as the others' do (with
# none, a code tried before its clue met no answer at all).
LOCK_WAITS.setdefault("zoom68", ("clue", (level_art.room_of(SPEC, "zoom67"), level_art.room_of(SPEC, "zoom66"))))
# (A lock whose item is found in its own room says "this room": unarmed_waits words it so.)
WAITS.update({v: wait for v, wait in LOCK_WAITS.items() if v not in WAITS})
# A gate shown while its board is unsolved (one whose board sleeps sends no player on to it) says
# on its shut face which board opens it, so its knobs never read as buttons that do nothing.
GATE_WAITS = {n: ("puzzle", level_art.room_of(SPEC, g["puzzle"])) for n, g in SPEC.gates().items() if n != 85}
WAITS.update({f"gate{n}": wait for n, wait in GATE_WAITS.items()})
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**WAITS, **{f"where.{v}": x for v, x in WHERE.items()}})
# The line over the sets' pieces in their item views.
level_art.set_words_symbol(w)
# The crypt is one great clock: a gear drawn about its middle, turning in the ending's story.
w("symbol ClockGear autoplay=no")
level_art.spokes(w, 92, 16, 6, "fill=#9A6A2C shade=#5A3E14")
w("  shape _ ellipse x=-38 y=-38 w=76 h=76 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=3 noinput")
w("  shape _ ellipse x=-12 y=-12 w=24 h=24 fill=#4A2E18 noinput")
WHEEL_FRAMES = 12  # a lock's wheel shows 1 to 11
level_art.crypt_symbols(w, WHEEL_FRAMES, 64, OFFERS)
# A hot-spot done with keeps its object in the render: it bears this seal once its room hides it.
level_art.spent_symbol(w)


# ---- The rooms are rendered (packages/level21/art): each view's background, each object's states as
# layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in the slots
# of a chest's front or a panel's middle, stones on a panel, items in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 21, SPEC)
FACES = level_art.RENDER_FACES
PANEL_MID = FACES["panel"][0]
# The clips each scene shows a copy of, from the description. A copy has no face of its own: it
# lies on its hot-spot's object and shows the clip's state there (an open lid, what lies in it, the
# filled sockets), without the wheels and buttons that only the close-up works. The gates' copies
# carry the way into their close-ups over the whole object.
COPIES = {int(row[0]): [int(z) for z in row[1:]] for row in SPEC["art"]["copies"]}
COPIED = {n for ns in COPIES.values() for n in ns}
CARRIED = {n for n, g in GATES.items() if g["hotSpot"]}
PLATE = "radius=10 fill=#6A5336 shade=#4A3A26 line=#2E2820 linewidth=2"
# A clue's object bears the sign of the lock or panel it serves: signed one by one in their rooms,
# Room 1's sun knocker gave the leaf chest's code and its moon knocker the sun chest's, and the
# first player took each code to the chest of its sign. The final door is alone of its kind.
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"]
                        if o["name"].startswith("zoom") and o["name"] != "zoom85"] for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
SERVES[66] = 68  # the symbol laid in zoom66 shows lock 68's code (OPENED below)
MACHINES = set(LOCKS) | set(TAPS)
SIGNED = {z for zs in ZOOMS.values() for z in zs}
# A lock that shows another's code once open keeps its own sign: one sign on two locks of a room
# could not say which of them a code was for.
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=(SIGNED & set(SERVES)) - MACHINES)


def lock_groups():
    """{lock: its close-up and those of its clues} of the level's locks and panels."""
    groups = {n: {n} for n in MACHINES | set(SERVES.values())}
    for z, n in SERVES.items():
        if z not in MACHINES:
            groups[n].add(z)
    return groups


def signs_apart(sign_of):
    """`sign_of` with signs moved so that no room shows one sign for two locks (on them or on their
    clues): clue_signs alone left Room 5's moon chest beside a moon clue of Room 4's lock, and
    Room 10's moon chest and moon panel with both their clues under one moon in Room 8. Of two
    locks met under one sign, the one in fewer rooms moves, to the sign no other lock of its rooms
    bears that the fewest of their objects bear."""
    room = {z: r for r, zs in ZOOMS.items() for z in zs}
    groups = {n: g for n, g in lock_groups().items() if all(f"zoom{z}" in sign_of for z in g)}
    for _ in range(len(groups)):
        clash = None
        for r in ZOOMS:
            by = {}
            for n, g in sorted(groups.items()):
                if any(room.get(z) == r for z in g):
                    by.setdefault(sign_of[f"zoom{n}"], []).append(n)
            clash = next((ns for ns in by.values() if len(ns) > 1), None)
            if clash:
                break
        if not clash:
            return sign_of
        move = max(clash, key=lambda n: (-len({room[z] for z in groups[n]}), n))
        rooms = {room[z] for z in groups[move]}
        codes = {sign_of[f"zoom{m}"] for n, g in groups.items() if n != move for m in g if room[m] in rooms}
        bearers = [sign_of[f"zoom{z}"] for r in rooms for z in ZOOMS[r] if f"zoom{z}" in sign_of]
        free = [s for s in level_art.ROOM_SIGNS if s not in codes]
        new = min(free, key=lambda s: (bearers.count(s), level_art.ROOM_SIGNS.index(s)))
        for z in groups[move]:
            sign_of[f"zoom{z}"] = new
    raise AssertionError("the locks' signs do not come apart")


SIGN_OF = signs_apart(SIGN_OF)
assert all(SIGN_OF[f"zoom{z}"] == SIGN_OF[f"zoom{n}"] for n, g in lock_groups().items() for z in g
           if f"zoom{z}" in SIGN_OF and f"zoom{n}" in SIGN_OF), "a clue's object bears its lock's sign"


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def on_face(n, draw):
    """What draw() writes in the flat clip's own 300 x 220 layout, laid on close-up n's object's face."""
    R.laid(n, draw, out)


def rewards(n, on):
    """What close-up n's clip hands out on frame `on`, each under the child name the description
    gives it (else obj<F>), side by side where its object holds what it holds."""
    items, children = REWARDS.get(n, ([], []))
    names = [(children[i] if i < len(children) else "") or f"obj{f}" for i, f in enumerate(items)]
    R.rewards(n, items, names, on, R.middle(n))


# A code an open lock or a filled ring shows stands on close-ups at least this tall (a wall code
# plate's type): on a gold knob "122333" came out too small to read.
CODE_PX = 24


def lock_plate(w, target, code, x, y, wide, size, seen_in=None, indent="  ", on="", shows=""):
    """The code (or order) `code` of lock or panel `target` on a dark plate `wide` across at x, y,
    type `size`: the lock's sign at its left, and under it the plate naming the room the lock stands
    in unless that is `seen_in`, the room the code is read in. A bare code was taken to the lock
    of its room bearing the sign of the thing that showed it, or to none at all. `shows`: the part
    of the code it gives, where other views give the rest (view_clue's)."""
    k = size / 24
    part = f' shows="{shows}"' if shows else ""
    sign = SIGN_OF.get(f"zoom{target}")
    w(f"{indent}shape _ rect x={x} y={y} w={wide} h={round(44 * k, 1)} radius={round(8 * k, 1)} fill=#2B2116 "
      f"alpha=0.9 line=#D8AE48 linewidth=2 noinput{on}")
    left = 0
    if sign:
        level_art.room_sign(lambda line: w(line + on), sign, round(x + 6 * k, 1), round(y + 6 * k, 1), round(32 * k, 1), indent=indent)
        left = round(44 * k, 1)
    w(f"{indent}text clue x={round(x + left, 1)} y={round(y + 2 * k, 1)} w={round(wide - left - 6 * k, 1)} "
      f"h={round(40 * k, 1)} size={size} bold align=center colour=#F4E6C0 noinput{on}{part} "
      f"\"{level_art.code_text(code)}\"")
    room = level_art.room_of(SPEC, f"zoom{target}")
    if room != seen_in:
        pw, ph = level_art.LOCK_ROOM_PLATE
        level_art.lock_room_plate(w, room, round(x + (wide - pw * k) / 2, 1), round(y + 48 * k, 1), indent=indent,
                                  suffix=on, k=k)


def plate_wide(target, code, size):
    """How wide lock_plate's plate stands for `code` in type `size`: its signs and the lock's sign."""
    k = size / 24
    return round((len(level_art.code_text(code)) * 0.62 * 24 + 24 + (44 if SIGN_OF.get(f"zoom{target}") else 0)) * k)


def split_clue(z, text, cx, y):
    """Clue view z's share of a code split over several views, middled on cx at height y: on
    lock_plate's plate (its lock's sign, where it bears one), under it where its lock stands (the
    lock's room, or this room), and under that, for each room holding another share, "+" and that
    room. Bare, Room 5's "57--" and Room 6's "--31" read as no one lock's halves."""
    n = SERVES[z]
    here = level_art.room_of(SPEC, f"zoom{z}")
    lock_room = level_art.room_of(SPEC, f"zoom{n}")
    wide = plate_wide(n, text, 24)
    x = cx - wide // 2
    lock_plate(w, n, text, x, y, wide, 24, seen_in=here, indent="    ", shows=PART[z])
    pw, ph = level_art.LOCK_ROOM_PLATE
    row = y + 48
    if lock_room == here:
        hw = 28 + HERE_W + 4
        level_art.lock_room_plate(w, here, cx - hw // 2, row, word=("HereWords", HERE_W, 26), wide=hw)
    rest = sorted({level_art.room_of(SPEC, f"zoom{o}") for o in PART if SERVES[o] == n and o != z} - {here})
    for r in rest:
        row += ph + 6
        rx = cx - pw // 2
        w(f"    shape restroom rect x={rx} y={row} w={pw} h={ph} radius=8 fill=#15110D alpha=0.85 line=#D8AE48 "
          "linewidth=1 noinput")
        w(f"    text _ x={rx + 4} y={row + 2} w=34 h=30 size=22 bold align=center colour=#F0D080 noinput \"+\"")
        sym, rw, rh = level_art.ROOM_WORD
        k = min((pw - 46 - 4) / rw, 26 / rh)
        w(f"    place _ {sym.format(r)} x={rx + 46} y={round(row + (ph - rh * k) / 2)} sx={k:.2f} sy={k:.2f} noinput")


def opened_clue(n, y=130):
    """The code or order clip n shows once open, where its opening is a lock's or panel's clue: on
    lock_plate's plate, never smaller on the close-up than CODE_PX."""
    if n not in OPENED:
        return
    target, code = OPENED[n]
    ox, oy, s = R.laid_on(n, level_art.RENDER_FACES[R.prop(n)])
    px = s * level_art.render_clip_at(R.box(n))[2]  # close-up pixels a layout unit
    size = max(18, round(CODE_PX / px))
    wide = plate_wide(target, code, size)
    on_face(n, lambda: lock_plate(w, target, code, 150 - wide / 2, y + 15 - 22 * size / 24, wide, size,
                                  seen_in=level_art.room_of(SPEC, f"zoom{n}"), on=" on=10"))


# The wheels of the lock whose slots are narrowest (zoom33's eight) in larger type: drawn as small
# as their slots, the others' digits came out too small to read at a glance.
NARROW_WHEELS = {33: "WheelLarge"}
level_art.digits(w, "WheelLarge", WHEEL_FRAMES, level_art.CRYPT_WHEEL, 30, 44, 24, text_h=30)


def wheels(n, k, span="1..1"):
    """Lock n's k wheels q1.. in the slots its object's render cut, over the frames `span`, each as
    wide as its slot (the eight of zoom33 too narrow else for their digits to read)."""
    mark = len(out)
    # The wheels' numbers under them, 1 to 11: a code's 10 read as a broken wheel, and taps were
    # counted for wheels of 1 to 9 on a code under 10.
    R.in_slots(n, k, "q", NARROW_WHEELS.get(n, "Wheel"), wide=30, fill=True, frames=WHEEL_FRAMES)
    out[mark:] = [line.replace(" span=1..1", f" span={span}") for line in out[mark:]]


# Code locks: wheels q1.. on frame 1, opening from "a1" to the open lid on the last frame.
for n, answer in LOCKS.items():
    if n in STEPPED:
        continue
    def body(n=n, k=len(answer)):
        wheels(n, k)
        R.shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
        opened_clue(n)
    R.clip(n, 10, "a1:2", body, lambda n=n: (R.shown(n, scene_of(n), "2..10"), rewards(n, 10)))
# Press-in-order panels: stone buttons q1.. on frame 1 where the panel's face has them cut, each
# numbered with the place its order names.
for n, t in TAPS.items():
    def body(n=n, k=len(t["buttons"])):
        R.numbered_stones(n, k, "Two", 40, PANEL_MID, inset=4, text=12, prefix="q")
        R.shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
    R.clip(n, 10, "", body, lambda n=n: (R.shown(n, scene_of(n), "2..10"), rewards(n, 10)))
# The panels no clue arms and no hint explains draw their order on a plate above them (zoom65's).
ORDERS = level_art.order_plates(w, TAPS, HINTS, PLATE)
# zoom67's four stones (MARKED67) on a plate over them.
level_art.order_plate(w, "Order67", MARKED67, PLATE)
ORDERS[67] = MARKED67
MARKS67_AT = (150, 400, 440, 44)
level_art.word_symbol(w, "Marks67Done", *MARKS67_AT[2:], "radius=6 fill=#2B2116 alpha=0.85 line=#2E9C74 linewidth=2")
# Drop targets: a hollow waiting on frame 1 ("a1" where the drop plays on), the item set in after;
# the item faint in the hollow says which of the strip's items goes there, in the room too.
for n, item in DROPS.items():
    if n in STEPPED:
        continue
    # A target handing out a reward takes its item in, hollow and all, as the reward shows: left in
    # sight, the item laid in half covered the key it gave.
    gives = 9 if REWARDS.get(n, ([], []))[0] else 10

    def hollow(n=n, item=item, gives=gives):
        on_face(n, lambda: level_art.drop_slot(w, item, 50, faint=True, mark=MARKS.get(item), until=gives,
                                               hollow_until=gives if gives < 10 else None, cue=True))
    R.clip(n, 10, "a1:2", lambda n=n, hollow=hollow: (hollow(), rewards(n, 10), opened_clue(n)),
           lambda n=n, hollow=hollow: (hollow(), rewards(n, 10)))


def sockets(n, t, view):
    """Seal n's sockets i1.. in its rendered hollows, each shown once its item is in: while it
    waits, the hollow bears the mark of the item it takes (drawn hollow), and the numbers of the
    order they fill in where any item of the set goes in the next; the seal full once the set is."""
    at = R.hollows(n, len(t["sockets"]), R.middle(n))
    ki = R.item_k(n)
    R.state(n, view, "2..10")
    for (x, y), s in zip(at, t["sockets"]):
        if s["items"][0] in MARKS:
            MARKS[s["items"][0]](w, round(x + 10 * ki, 1), round(y + 10 * ki, 1), round(24 * ki, 1), "  ", hollow=True)
    if level_art.first_free(t) and view == f"zoom{n}":
        level_art.hole_numbers_at(w, at, "1..9", size=44 * ki, text=round(14 * ki), above=True)
    level_art.filled_sockets(w, [s["items"][0] for s in t["sockets"]], 0, 0, 0, "i", look=f"sx={ki:.3f} sy={ki:.3f}",
                             at=at)
    rewards(n, 10)


for n, t in SOCKETS.items():
    R.clip(n, 10, "a1:1" if t["waitAt"].get("phase") else "",
           lambda n=n, t=t: (sockets(n, t, f"zoom{n}"), opened_clue(n, 116)),
           lambda n=n, t=t: sockets(n, t, scene_of(n)))


# The click-open box of zoom15: shut on frame 1, a press anywhere on it opens it from "a1".
def box15(view):
    if view == "zoom15":
        level_art.render_pressed(w, level_art.render_clip_at(R.box(15))[3], "1..9")
    R.shown(15, view, "2..10")
    rewards(15, 10)


R.clip(15, 10, "a1:2", lambda: box15("zoom15"), lambda: box15(scene_of(15)))
# The stepped clips: zoom24's two keyholes, zoom27's symbol and then its lock, zoom37's lever.


def faint_in_slot(item, x, y, hollow, arrow=True):
    """The item a stepped clip's first slot takes, faint in it with its own mark until laid in, as
    the level's other drop slots show theirs: a bare hollow refused the alike item in hand. The
    slot's round `hollow` (x, y, size) is lit meanwhile, as theirs are."""
    level_art.socket_cue(w, *hollow, hollow[2], " span=1..1", ellipse=True, arrow=arrow)
    w(f"  place _ Item frame={item} stop x={x} y={y} alpha=0.5 noinput span=1..1")
    if item in MARKS:
        MARKS[item](w, x + 11, y + 18, 24, "  ", " span=1..1")


def body24():
    # Each keyhole holds its key once one is turned in it (either key may come first); a brass rim
    # shows each on the panel's dark face.
    for x, span in ((100, "2..20"), (180, "11..20")):
        w(f"  shape _ ellipse x={x} y=70 w=24 h=30 fill=#2E2820 line=#D8AE48 linewidth=3 noinput")
        w(f"  place _ {ICON['Key']} x={x - 8} y=65 noinput span={span}")


R.clip(24, 20, STEPPED[24], lambda: on_face(24, body24), lambda: on_face(24, body24))


def slot27():
    # The symbol's slot high on the panel, over the slots its lock's wheels stand in once it is laid.
    w("  shape slot ellipse x=125 y=8 w=50 h=50 fill=#2E2820 noinput span=1..9")
    faint_in_slot(19, 127, 10, (125, 8, 50), arrow=False)
    w("  place _ Item frame=19 stop x=127 y=10 noinput span=2..9")
    # Once the lock's wheels stand in their slots, the symbol laid in sits set in the panel's
    # corner, clear of them: behind the middle wheel its mark peeked out as a piece of the lock.
    w("  shape _ ellipse x=10 y=6 w=40 h=40 fill=#2E2820 noinput span=10..20")
    w("  place _ Item frame=19 stop x=13 y=9 sx=0.739 sy=0.739 noinput span=10..20")


def body27(view):
    on_face(27, slot27)
    if view == "zoom27":
        wheels(27, 5, "10..10")
    R.shown(27, view, "11..20")
    rewards(27, 20)


R.clip(27, 20, STEPPED[27], lambda: body27("zoom27"), lambda: body27(scene_of(27)))


def lever37():
    # The lever's socket in the knocker's middle, brass-rimmed as zoom24's keyholes; the lever stands
    # in it once set and tilts over as it is pulled. A grey bar for the socket and a green one for
    # the pull stood over the knocker in its room as leftovers of some other thing.
    w("  shape slot ellipse x=120 y=73 w=60 h=60 fill=#2E2820 line=#D8AE48 linewidth=3 noinput")
    faint_in_slot(31, 127, 80, (120, 73, 60))
    w("  place _ Item frame=31 stop x=127 y=80 noinput span=2..20")
    for f in range(11, 21):
        a = math.radians(60 * (f - 10) / 10)
        # Turned about the socket's middle (150, 103), the item being 46 across.
        x, y = 150 - 23 * math.cos(a) + 23 * math.sin(a), 103 - 23 * math.sin(a) - 23 * math.cos(a)
        w(f"    key {f} x={x:.1f} y={y:.1f} rot={60 * (f - 10) / 10:g}")


def body37(view):
    on_face(37, lever37)
    if view == "zoom37":
        # Once the lever is in, a press anywhere on the panel pulls it.
        level_art.render_pressed(w, level_art.render_clip_at(R.box(37))[3], "10..19")


R.clip(37, 20, STEPPED[37], lambda: body37("zoom37"), lambda: body37(scene_of(37)))
# The clue buttons of zoom67: a display of eight signs and eight buttons under it.
w(f"symbol Display frames=8 autoplay=no shape=rect w=60 h=60 radius=8 fill=#E9DCB5 line=#6A5336 linewidth=2")
for f in range(1, 9):
    w(f"  text _ x=0 y=14 w=60 h=32 size=22 bold align=center colour=#2B2116 noinput on={f} \"{f}\"")


def body67():
    w("  place q1 Display x=120 y=20")
    for b in range(8):
        w(f"  place b{b + 1} Two x={24 + 64 * (b % 4)} y={96 + 56 * (b // 4)} sx=0.9 sy=0.9")


# The scene's copy shows nothing: the signs are read and pressed on the close-up only.
R.clip(67, 2, "", lambda: on_face(67, body67), lambda: None)


# Gates: shut by a slab until their board is solved, the reward behind; the scene's copy holds the
# way in over the whole object.
def slab(n, view):
    w("  shape lid rect x=80 y=40 w=140 h=120 radius=8 fill=#5A5044 shade=#3A332A line=#2E2820 linewidth=2 "
      "noinput span=1..9")
    for i in range(3):
        w(f"  shape _ ellipse x={100 + 36 * i} y=80 w=26 h=26 fill=#9A6A2C line=#D8AE48 linewidth=2 noinput span=1..9")
    if view == f"zoom{n}":
        w(f"  place _ BoardSign{n} x=-30 y=178 noinput span=1..9 overlaps")


def gate(n, view):
    on_face(n, lambda: slab(n, view))
    R.shown(n, view, "10..10")
    rewards(n, 10)
    if view != f"zoom{n}" and n in CARRIED:
        R.carried(n, view)


for n in GATES:
    if n != 85:
        R.clip(n, 10, "", lambda n=n: gate(n, f"zoom{n}"), lambda n=n: gate(n, scene_of(n)))

# The doors of main1, main2 and main4, each in a doorway of its own: shut on frame 1 as rendered,
# opening from frame 2, open on the last frame as its layer, the way through it there. Shut, each
# takes a tap over its whole face, which its shut-for-now sign answers.
DOORS = {1: ("main1_mc", "main2"), 2: ("main2_mc", "main4"), 4: ("main4_mc", "main7")}
for s, (clip, to) in DOORS.items():
    level_art.render_door(w, ART, f"Door{s}", f"main{s}", clip, to, answers=True)
# A door opens of itself once what opens it is done; tapped while shut, it says what that is: the
# keys set in their place (Room 1's and Room 2's), or the board whose solve opens Room 4's.
DOOR_KEYS = {1: 7, 2: (12, 18)}
DOOR_SIGNS = {1: "DoorShut1", 2: "DoorShut2", 4: "BoardSign46"}
DOOR_SIGN_SIZE = {1: (240, 48), 2: (240, 48), 4: (360, 30)}
DOOR_SIGN_LEFT = {1: level_art.SIGN_ITEM + 4, 2: 2 * level_art.SIGN_ITEM, 4: level_art.SIGN_ITEM + 4}
# The knocker each door's keys turn in (its drop target), whose sign the door's plate shows after
# the keys: "Shut for now" and a key alone left the first player looking for what the key opened.
DOOR_TARGET = {1: 11, 2: 24}
assert all(DROPS.get(z) in ((k,) if isinstance(k, int) else k) for z, k in
           ((DOOR_TARGET[s], DOOR_KEYS[s]) for s in DOOR_KEYS)), "a door's knocker takes its keys"
DOOR_SIGN_RIGHT = {1: 4 + 24 + level_art.SIGN_ITEM, 2: 4 + 24 + level_art.SIGN_ITEM, 4: 0}
for s, keys in DOOR_KEYS.items():
    w(f"symbol DoorShut{s} autoplay=no shape=rect w=240 h=48 radius=8 fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.94")
    w("  place _ WordShutForNow x=6 y=4 noinput")
    level_art.sign_item(w, keys, "Slot", 48)
    # Key, then where it turns: an arrow and the knocker's sign on a plate like the key's.
    sy = (48 - level_art.SIGN_ITEM) // 2
    w(f"  shape _ poly x=246 y={sy + 10} points=0,6;10,6;10,0;20,8;10,16;10,10;0,10 fill=#F0D080 noinput")
    w(f"  shape knocker rect x=268 y={sy} w={level_art.SIGN_ITEM} h={level_art.SIGN_ITEM} radius=6 fill=#2B2116 "
      "line=#D8AE48 linewidth=2 noinput")
    level_art.room_sign(w, SIGN_OF[f"zoom{DOOR_TARGET[s]}"], 272, sy + 4, level_art.SIGN_ITEM - 8, indent="  ")
# The two codes no clue view gives, on plates of their own on Room 3's wall: lock 27's (Room 2's
# eye knocker), shown once the gate whose symbol arms it is open, and panel 14's order (Room 3's moon panel), the
# room's only moon (Rooms 1 and 2 have moon chests). Each bears its lock's sign and names its
# room, as the clue views' codes stand by their locks' signs; with only the "?" to give them, the
# first player never found either (their cards name this room, CARDS). Both stand high on the bare wall, clear of every panel, the
# chest and the way: on the low wall between the panels and the chest they read as a window over
# the room, which nothing put away. Lock 27's is narrower, its digits close, for the wall right of
# the top row.
WALL_CODES = {27: ("code27", "main3", "".join(map(str, LOCKS[27])), (622, 104), 116, 20),
              14: ("code14", "main3", " ".join(re.findall(r"q(\d+)", TAPS[14]["answer"])), (78, 100),
                   level_art.WALL_CODE_W, 24)}
# Each plate hangs wholly on the bare wall, clear of every object and way by WALL_CLEAR, its frame
# included, at the size WALL_SCALE gives it: lock 27's stood flush against the red ball's niche and
# its tick, read as drawn over it, and panel 14's reached up over the ceiling's beam, read as a
# panel laid over the room.
WALL_SCALE = {27: 0.72, 14: 0.78}
WALL_CLEAR = 8
DONE = [int(row[0]) for row in SPEC["art"]["done"]]
# A plate whose lock stands in the room it hangs in says so under it: "Room 3" on Room 3's wall read
# as a broken way. Each plate hangs on the wall in a bronze frame riveted at its corners: a bare dark
# box high on the wall read as a part of the game's menu.
HERE_W = 140
level_art.word_symbol(w, "HereWords", HERE_W, 26, "fill=#15110D alpha=0")
for n, (name, scene, code, _, wide, size) in WALL_CODES.items():
    room = level_art.room_of(SPEC, f"zoom{n}")
    here = room == level_art.room_of(SPEC, scene)
    level_art.wall_code(w, f"WallCode{n}", SIGN_OF[f"zoom{n}"], code, None if here else room, wide, size,
                        mounted=True)
    if here:
        level_art.lock_room_plate(w, room, (wide - 28 - HERE_W - 4) // 2, 48, indent="  ",
                                  word=("HereWords", HERE_W, 26), wide=28 + HERE_W + 4)
    high = 48 + level_art.LOCK_ROOM_PLATE[1]
    fw = wide + 16
    w(f"symbol WallFrame{n} autoplay=no shape=rect w={fw} h={high + 12} {PLATE}")
    for rx, ry in ((4, 4), (fw - 10, 4), (4, high + 2), (fw - 10, high + 2)):
        w(f"  shape _ ellipse x={rx} y={ry} w=6 h=6 fill=#D8AE48 line=#2E2820 linewidth=1 noinput")
# The final door of main10, in its doorway: the close-up's clip and the scene's copy, which carries
# the way into the close-up; it opens as its layer once the carriage is solved.
R.clip(85, 12, "", lambda: R.state(85, "zoom85", "12..12"),
       lambda: (R.state(85, "main10", "12..12"), R.carried(85, "main10")))

# The tile boards: cells n1.. on frame 1; coloured tiles, one picture each.
for sym, frames, blank, size in (("Tile3", 3, 3, 44), ("Tile16", 16, 16, 40), ("Tile4", 4, 0, 40), ("Tile5", 5, 0, 36),
                                 ("Tile15", 15, 0, 40)):
    level_art.tiles(w, sym, frames, blank, size, signs=True)


# The boards that sleep until a clue is read, by the view that wakes them (the boards' rows in
# the description): that view shows the board's goal in the board's own pictures.
GOAL_SHOWN_ON = {"zoom25": 61, "iner10": 64, "iner11": 81}


def board(n, cells, sym, wide=320, high=240):
    w(f"symbol Puz{n} frames=2 autoplay=no shape=rect w={wide} h={high} {PANEL}")
    for i, (x, y) in enumerate(cells):
        w(f"  place n{i + 1} {sym} x={x} y={y} span=1..1")
    w(f"  shape done ellipse x={wide // 2 - 30} y={high // 2 - 30} w=60 h=60 fill=#2E9C74 shade=#1E6A4E "
      "line=#F0D080 linewidth=3 noinput on=2")
    w()
    if n in GOAL_SHOWN_ON.values():
        # On paper, as the goal plates beside the boards: drawn as the board's own panel, the copy
        # on Room 3's eye panel read as a board to play, and nothing answered its taps.
        w(f"symbol Goal{n} autoplay=no shape=rect w={wide} h={high} {level_art.GOAL_LOOK}")
        for (x, y), f in zip(cells, SPEC.board(n)["goal"]):
            w(f"  place _ {sym} frame={f} stop x={x} y={y} noinput")
        w()


board(61, [(60, 40), (200, 40), (60, 150), (200, 150), (130, 95)], "Tile3", 300, 230)
board(62, [(50 + 48 * (i % 4), 24 + 48 * (i // 4)) for i in range(16)], "Tile16", 300, 230)
board(63, [(50 + 48 * (i % 4), 24 + 48 * (i // 4)) for i in range(16)], "Tile4", 300, 230)
board(64, [(48 + 42 * (i % 5), 14 + 42 * (i // 5)) for i in range(25)], "Tile5", 300, 230)
board(81, [(30 + 48 * (i % 5), 44 + 48 * (i // 5)) for i in range(15)], "Tile15", 300, 230)
# The gear release of zoom82: four buttons, each dropping its gear out; y<k> the empty axle.
w("symbol Gear frames=12 autoplay=no")
w("  shape _ ellipse x=0 y=0 w=50 h=50 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=3 noinput")
w("  shape _ ellipse x=18 y=18 w=14 h=14 fill=#2B2116 noinput")
w("    key 1 y=0")
w("    key 12 y=80")
w("symbol Axle autoplay=no shape=ellipse w=50 h=50 fill=#2B2116 line=#8C8170 linewidth=2")
w(f"symbol Puz82 frames=2 autoplay=no shape=rect w=300 h=230 {PANEL}")
for k in range(4):
    x = 30 + 66 * k
    w(f"  place y{k + 1} Axle x={x} y=40 hidden noinput")
    w(f"  place g{k + 1} Gear x={x} y=40 noinput")
    w(f"  place n{k + 1} Two x={x + 3} y=150")
w()
# The carriage of zoom83: the upper run q1..q7, the lower run q8..q14, the carriage between them
# with its sensors hit1, hit2 and holders q15, q16; a lift up (upright) or down (turned) brings the
# sensors over the slots of their columns; the track's stops hit1, hit2 end it.
SX0, COL = 40, 63
w("symbol Face frames=7 autoplay=no shape=rect w=40 h=40 radius=6 fill=#E9DCB5 line=#6A5336 linewidth=2")
for f in range(1, 8):
    w(f"  text _ x=0 y=8 w=40 h=24 size=18 bold align=center colour=#2B2116 noinput on={f} \"{f}\"")
w("symbol Sensor autoplay=no shape=rect w=16 h=16 fill=#F2A33A alpha=0.5")
w("symbol Carriage autoplay=no")
w("  shape _ rect x=-50 y=-20 w=100 h=40 radius=8 fill=#7A4C28 shade=#4A2E18 line=#D8AE48 linewidth=2")
w("  place hit1 Sensor x=-39.5 y=-48 noinput")
w("  place hit2 Sensor x=23.5 y=-48 noinput")
w("  place q15 Face x=-46 y=-18 sx=0.8 sy=0.8 noinput")
w("  place q16 Face x=14 y=-18 sx=0.8 sy=0.8 noinput")
w(f"symbol Puz83 frames=2 autoplay=no shape=rect w=580 h=300 {PANEL}")
for c in range(7):
    w(f"  place q{c + 1} Face x={SX0 + 40 + COL * c} y=76 noinput")
    w(f"  place q{c + 8} Face x={SX0 + 40 + COL * c} y=230 noinput")
w("  shape _ rect x=20 y=176 w=540 h=6 fill=#2E2820 noinput")
w("  shape hit1 rect x=4 y=160 w=18 h=40 fill=#4A4136 noinput")
w("  shape hit2 rect x=556 y=160 w=18 h=40 fill=#4A4136 noinput")
# Stop s of the track puts the carriage's middle between the columns s - 1 and s.
w(f"  place scorp Carriage x={SX0 + 40 + 20 - COL + 31.5} y=179")
w(f"  button l1 x=20 y=10 w=40 h=36 {BTN} label=\"\u25c0\" colour=#FFF4D8")
w(f"  button l2 x=520 y=10 w=40 h=36 {BTN} label=\"\u25b6\" colour=#FFF4D8")
w(f"  button rot x=270 y=10 w=40 h=36 {BTN} label=\"\u21bb\" colour=#FFF4D8")
w()
GOAL_LOOK = "radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2"
w(f"symbol Goal_puzz82 autoplay=no shape=rect w={OWN_GOALS[82][0]} h={OWN_GOALS[82][1]} {GOAL_LOOK}")
for k in range(4):  # each axle bare, its gear dropped under it
    w(f"  place _ Axle x={18 + 56 * k} y=8 noinput")
    w(f"  shape _ ellipse x={18 + 56 * k} y=70 w=50 h=50 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=3 noinput")
    w(f"  shape _ ellipse x={36 + 56 * k} y=88 w=14 h=14 fill=#2B2116 noinput")
w(f"symbol Goal_puzz83 autoplay=no shape=rect w={OWN_GOALS[83][0]} h={OWN_GOALS[83][1]} {GOAL_LOOK}")
# The faces as their numbers, large: seven faces a row would come out too small on the card to read.
for row in range(2):
    w(f"  text _ x=4 y={4 + 34 * row} w={OWN_GOALS[83][0] - 8} h=34 size=28 bold align=center colour=#2B2116 "
      f"noinput \"{''.join(str(c) for c in range(1, 8))}\"")
w()

# The walking trap: the man crosses four hazards that swing over his path.
STANDS = [(60 + 130 * k, 250) for k in range(5)]
labels = ",".join(f"a{k + 1}:{1 + 10 * k}" for k in range(5))
w("symbol Walker autoplay=no shape=rect w=24 h=44 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=2 y=-18 w=20 h=20 fill=#E9DCB5 noinput")
w("symbol HitBox autoplay=no shape=rect w=20 h=40 fill=#FFFFFF alpha=0.01")
w("symbol Man frames=41 labels=" + labels + " autoplay=no")
w(f"  place body Walker x={STANDS[0][0]} y={STANDS[0][1]} noinput")
for k in range(4):
    w(f"    key {1 + 10 * k} x={STANDS[k][0]}")
    w(f"    key {10 + 10 * k} x={STANDS[k + 1][0]}")
w(f"    key 41 x={STANDS[4][0]}")
w(f"  place hit HitBox x={STANDS[0][0] + 2} y={STANDS[0][1] + 2} noinput")
for k in range(4):
    w(f"    key {1 + 10 * k} x={STANDS[k][0] + 2}")
    w(f"    key {10 + 10 * k} x={STANDS[k + 1][0] + 2}")
w(f"    key 41 x={STANDS[4][0] + 2}")
w("symbol BladeHit autoplay=no shape=rect w=170 h=30 fill=#FFFFFF alpha=0")
# A blade's reach (`hit`, unseen) spans step j, from stand j to stand j + 1: down, it strikes a press
# made on stand j and the man standing on stand j + 1. It is drawn over stand j + 1 alone, the stop
# it crushes, so the blade ahead of the man is the one over the stop he would walk to: drawn across
# both, the blades overlapped and each stop stood under two. Each bears its number, so that the
# rule's "blade 1" is the one the player sees.
BLADE_W = 64
CRUSHED = (STANDS[1][0] - (STANDS[0][0] - 10), 24)  # the man on stand j + 1, in blade j's units
for j in range(1, 5):
    w(f"symbol Blade{j} autoplay=no shape=rect w=170 h=30 fill=#000000 alpha=0")
    w("  place hit BladeHit x=0 y=0 noinput")
    bx = level_art.crushing_blade(w, CRUSHED, BLADE_W, 0, 30,
                                  "radius=4 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2")
    w(f"  text _ x={bx + BLADE_W // 2 - 20} y=1 w=40 h=28 size=24 bold align=center colour=#FFF4D8 noinput \"{j}\"")
# Hazard j sweeps down across step j (from stand j to stand j + 1) for the 20 frames before its
# frame HAZARD_UP[j] of each 160; each rises 18 frames after the one before, so a walker who steps
# off as his hazard rises reaches the next stand as the next hazard rises. A blade rests in sight
# below the top bar, and clears the man one frame after it starts to rise (CLEAR_Y: its hit box
# just above his), then glides up to rest for 12 frames (the last one up to its period's end), so that its rise is
# seen.
PERIOD = 160
REST_Y, DOWN_Y, CLEAR_Y, GLIDE = 105, 252, 220, 12
HAZARD_UP = {j: 100 + 18 * (j - 1) for j in range(1, 5)}
for j in range(1, 5):
    up = HAZARD_UP[j]
    w(f"symbol Hazard{j} frames={PERIOD}")
    x = STANDS[j - 1][0] - 10
    w(f"  shape _ rect x={x + CRUSHED[0] + CRUSHED[1] // 2 - 2} y=42 w=4 h={REST_Y - 42} fill=#2E2820 noinput")
    w(f"  place ss Blade{j} x={x} y={REST_Y} noinput")
    keys = ((1, REST_Y), (up - 21, REST_Y), (up - 18, DOWN_Y), (up - 3, DOWN_Y), (up - 2, CLEAR_Y),
            (min(up - 3 + GLIDE, PERIOD), REST_Y), (PERIOD, REST_Y))
    for f, y in dict(keys).items():
        w(f"    key {f} y={y}")
level_art.life_panel(w, "LifePanel", "trapouttxt", "tryagain", caption=(180, 30), wide=300, high=170)
# The trap's rule, on a plate between the path and its button: a press walks one step only, each
# as the blade ahead rises (players who pressed once and watched were caught standing).
level_art.word_symbol(w, "WalkRule", 470, 50, "radius=6 fill=#2B2116 alpha=0.85")
# The way on from the trap: the rooms' numbers run on past it to Room 10, and Room 8 opens from
# there (a player reaching Room 9 from Room 7 thought a Room 8 missed).
level_art.word_symbol(w, "RouteWords", 430, 30, "radius=6 fill=#2B2116 alpha=0.85")
w("symbol Trap2 autoplay=no")
level_art.road(w, 40, 296, 640, 296, 12, "#6B6152")
for j in range(1, 5):
    w(f"  place s{j} Hazard{j} x=0 y=0 noinput")
w("  place man Man x=0 y=0")
w(f"  button jump x=300 y=380 w=100 h=44 {BTN} label=\"\u25b6\" colour=#FFF4D8")
w("  place tskip1 LangButton x=560 y=380")
w("  place rule WalkRule x=135 y=320 noinput")
w("  place route RouteWords x=110 y=438 noinput")
w("  place txt LifePanel x=200 y=100 overlaps")
w()

# The ending video: frame 1 still, the voice from frame 2, one subtitle per cue.
CUES = [130, 305, 458, 608, 795, 1200, 1508, 1786, 2030, 2479, 2838, 2930]
LAST_FRAME = 3000
for k in range(1, 13):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
level_art.voice_clip(w, "voice21")
# The story's picture: the crypt's last door, its two leaves swinging open on the stairs to the
# daylight, and the great clock's wheels turning in the walls on either side.
w("symbol LeafLeft autoplay=no")
w("  shape _ rect x=0 y=0 w=60 h=150 radius=4 fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=2 noinput")
w("  shape _ ellipse x=44 y=70 w=10 h=10 fill=#D8AE48 noinput")
w("symbol LeafRight autoplay=no")
w("  shape _ rect x=-60 y=0 w=60 h=150 radius=4 fill=#7A4C28 shade=#4A2E18 line=#2B2116 linewidth=2 noinput")
w("  shape _ ellipse x=-54 y=70 w=10 h=10 fill=#D8AE48 noinput")
w(f"symbol Video21 frames={LAST_FRAME} labels=a1:2,a2:{LAST_FRAME} autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 line=#D8AE48 "
  "linewidth=2")
w("  shape _ rect x=16 y=14 w=528 h=240 radius=8 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=2 noinput")
for y in (54, 94, 134, 174, 214):
    w(f"  shape _ rect x=18 y={y} w=524 h=2 fill=#3A332A noinput")
w("  shape _ poly x=204 y=34 points=0,60;76,0;152,60;152,220;0,220 fill=#8C8170 shade=#4A4136 line=#2E2820 "
  "linewidth=3 noinput")
w("  shape _ poly x=218 y=56 points=0,50;62,0;124,50;124,198;0,198 fill=#F2E6A0 shade=#D8AE48 noinput")
for i in range(5):
    w(f"  shape _ rect x={226 + 8 * i} y={214 - 22 * i} w={108 - 16 * i} h=10 fill=#C9A04A opacity=0.6 noinput")
w("  place _ LeafLeft x=218 y=104 noinput")
w("    key 1 sx=1")
w("    key 200 sx=0.25")
w("  place _ LeafRight x=342 y=104 noinput")
w("    key 1 sx=1")
w("    key 200 sx=0.25")
for x, turn in ((100, 720), (460, -720)):
    w(f"  place _ ClockGear x={x} y=120 noinput")
    w("    key 1 rot=0")
    w(f"    key {LAST_FRAME} rot={turn}")
w("  place mc VoiceClip x=0 y=0")
for k, a, b in level_art.cue_spans(CUES, LAST_FRAME):
    w(f"  place txt{k} Sub{k} x=50 y=262 span={a}..{b}")
w()

# Item views: the statues and symbols as pieces of a set, the papers unrolled, the scrolls, the
# book and the box opened by a press.
# What each item view shows once read (a set view once all its pieces are in): the code or order of
# the lock or panel its flag arms, the carriage's two runs for the scroll of iner16; the scrolls of
# iner10 and iner11 only wake their boards, whose goal the boards show.
VIEW_CLUE = {level_art.number(m["clue"], "puzzlesolvedin"): level_art.answer(p) for p in SPEC["puzzles"].values()
             for m in [p["lock"] or p["taps"]] if m and level_art.number(m["clue"], "puzzlesolvedin")}
# {item view: the lock or panel whose code or order it shows}
VIEW_LOCK = {level_art.number(m["clue"], "puzzlesolvedin"): level_art.number(p["view"], "zoom")
             for p in SPEC["puzzles"].values() for m in [p["lock"] or p["taps"]]
             if m and level_art.number(m["clue"], "puzzlesolvedin")}
VIEW_CLUE[16] = "1 2 3 4 5 6 7"


def view_code(k, x, y, indent="    ", on=""):
    """Item view k's code, middled on x at height y: on lock_plate's plate where it is a lock's or
    panel's, naming the room of that lock (an item is read wherever it is carried)."""
    if k in VIEW_LOCK:
        wide = plate_wide(VIEW_LOCK[k], VIEW_CLUE[k], 24)
        lock_plate(w, VIEW_LOCK[k], VIEW_CLUE[k], x - wide // 2, y, wide, 24, indent=indent, on=on)
    else:
        w(f"{indent}text clue x={x - 130} y={y} w=260 h=40 size=22 bold align=center colour=#2B2116 noinput{on} "
          f"\"{level_art.signs_apart(VIEW_CLUE[k])}\"")
for k in (3, 10, 11, 13, 14, 16):
    w(f"symbol Paper{k} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 "
      "shade=#C9B990 line=#9C7F55 linewidth=2")
    w("  shape fold rect x=0 y=0 w=300 h=200 radius=12 fill=#9C7F55 noinput span=1..9")
    if f"iner{k}" in GOAL_SHOWN_ON:
        w(f"  place _ Goal{GOAL_SHOWN_ON[f'iner{k}']} x=37 y=14 sx=0.75 sy=0.75 noinput on=10")
    if k in VIEW_CLUE:
        view_code(k, 150, 60 if k in VIEW_LOCK else 80, indent="  ", on=" on=10")
w("symbol Box15 frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#7A4C28 shade=#4A2E18 "
  "line=#2B2116 linewidth=2")
w("  shape lid rect x=20 y=20 w=260 h=60 radius=8 fill=#4A2E18 noinput span=1..9")
w("  place obj57 Item frame=57 stop x=127 y=100 on=10")
w("symbol PaperRead autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")

# The copies the close-ups show of the neighbours at their edges, as they stand: the room's copy of
# each clip its rooms place, its layers from its own close-up's render, without the hot-spot a
# gate's copy carries into its board. The render alone drew a chest shut once opened and a seal's
# sockets empty once filled beside the close-up of the next. A gate is drawn so only where its
# render draws its state.
NOT_BESIDE = re.compile(r"\s+place zoom\d+ Place")
IN_ROOMS = sorted(R.clips & (CARRIED | COPIED | {85}))
BESIDE = {z: R.neighbours(z, [m for m in IN_ROOMS if m not in GATES or R.changes(m)])
          for z in list(range(1, 84)) + [85]}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), NOT_BESIDE)
w()

# ---- The level timeline: the first hall behind the title; each view its own render.
LAST = "iner16"
level_art.render_timeline_head(w, 21, BTN, lambda: level_art.title_plate(w))

SPENT = level_art.spent_spots(SPEC)
DOOR_OF = {clip: f"Door{s}" for s, (clip, _) in DOORS.items()}
for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    if s == 9:
        w("    place trap2 Trap2 x=0 y=0")
    # A hot-spot over each object's rendered box (a door's clip over a door, the final door's copy,
    # none where a gate's copy carries it). A hot-spot the room hides once done with bears the spent
    # seal there.
    for o in room["objects"]:
        name, z = o["name"], level_art.number(o["name"], "zoom")
        if name in DOOR_OF:
            level_art.render_place(w, name, DOOR_OF[name], places[name])
        elif z == 85:
            R.place(85, label, "puzz85", "Puz85Copy")
        elif z not in CARRIED:
            level_art.render_spot(w, name, places[name])
            if name in SPENT:
                x, y, bw, bh = places[name]
                level_art.spent_mark(w, name, (x, y, 1), (bw, bh))
    for z in zooms:
        if z in LYING:
            R.lie(z, label, LYING[z])
    # Signs tell a room's like objects apart, and a clue's object bears its lock's.
    R.draw_signs({f"zoom{z}": SIGN_OF[f"zoom{z}"] for z in zooms if f"zoom{z}" in SIGN_OF}, label,
                 {f"zoom{z}" for z in DROPS})
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    for z in zooms:
        if z in CARRIED:
            R.place(z, label, f"puzz{z}", f"Puz{z}Copy")
        elif z in COPIED:
            R.place(z, label, f"puzz{z}", f"Puz{z}Copy", " noinput nochildinput")
    level_art.render_ways(w, room, places)
    # The wall codes under the ticks, whose places' corners their frames may reach.
    for n, (name, scene, _, (cx, cy), wide, _) in WALL_CODES.items():
        if scene == label:
            shut = ' hidden' if n == 27 else ''
            k = WALL_SCALE[n]
            frame = (cx - 8 * k, cy - 6 * k, (wide + 16) * k, (60 + level_art.LOCK_ROOM_PLATE[1]) * k)
            met = sorted(o for o, b in places.items() if b and level_art._meets(frame, b, WALL_CLEAR))
            assert not met and frame[0] + frame[2] <= 724, f"{name}'s plate meets {met}"
            w(f"    place {name}_frame WallFrame{n} x={frame[0]:.1f} y={frame[1]:.1f} sx={k} sy={k} noinput{shut}")
            w(f"    place {name} WallCode{n} x={cx} y={cy} sx={k} sy={k} noinput{shut}")
    # The ticks of the places done with that stay open to a tap (the description's art row "done"),
    # where the spent seal of a place hidden stands; the level shows each once its place is done.
    for z in DONE:
        spot = f"zoom{z}"
        if spot in places:
            x, y, bw, bh = places[spot]
            level_art.spent_mark(lambda line, spot=spot: w(line.replace(f" {spot}_spent ", f" {spot}_done ")
                                                           + " hidden"), spot, (x, y, 1), (bw, bh))
    if s in DOORS:
        # Over the door, last on the scene: shown a moment at a tap while the door is shut.
        dx, dy, dw, dh = places[DOORS[s][0]]
        sign_w, sign_h = DOOR_SIGN_SIZE[s]
        x = round(min(max(dx + dw / 2 - sign_w / 2, 6 + DOOR_SIGN_LEFT[s]), 724 - sign_w - DOOR_SIGN_RIGHT[s]))
        w(f"    place {DOORS[s][0]}_waiting {DOOR_SIGNS[s]} x={x} y={round(dy + dh / 2 - sign_h / 2)} hidden noinput")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object, the final
    # door's copy its own.
    level_art.room_refusal_signs(w, SPEC, zooms, places, skip={*CARRIED, 85}, also=zooms, room=label)
# The ending over the last hall it leaves.
w("  frame main11")
level_art.render_background(w, "main10")
w("    place promo Video21 x=120 y=60")
w("    place promoskip LangButton x=600 y=420")

for z in list(range(1, 84)) + [85]:
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE[z], prefix="puzz", sym="Puz{}Nb")
    box = R.box(z)
    level_art.closeup_back(w, BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=640 y=100")
    if view in SIGN_OF and z not in SKIPS:   # the sign it bears in its room (a board covers its own)
        # Up close, a pad of stones in a grid fills its face: its sign by the face's corner, clear of them.
        pad = z in TAPS and len(TAPS[z]["buttons"]) > plan.ROW_AT_MOST
        at = level_art.render_sign_at(box, prop="seal") if pad else level_art.render_sign_of(view, box, PROP, z in DROPS)
        level_art.room_sign(w, SIGN_OF[view], *at)
    if z in LYING:
        k = round(min(2.0, max(1.0, box[2] / 160)), 2)
        x, y = R.lying_at(z, view, k)
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x={x} y={y} sx={k} sy={k}")
    elif z in SKIPS:
        # zoom62's and zoom81's boards stand further right, their goal plates at their left (zoom81's
        # plate, of fifteen readable tiles, the widest: its board the furthest, clear of its frame).
        bx = {62: 244, 81: 264}.get(z, 220)
        w(f"    place puzz{z} Puz{z} x={10 if z == 83 else bx} y={60 if z == 83 else 100}")
        if view in WAITS:   # under the board; over it where the challenge offer stands under it
            # A sign of two lines grows up from the rule's words under the board, or up from the
            # board's top edge where it stands over it.
            tall = level_art.unarmed_height(WAITS[view]) - 30
            w(f"    place puzz{z}_unarmed {level_art.unarmed_symbol(*WAITS[view])} "
              f"x={120 if z == 83 else bx - 30} y={368 if z == 83 else 62 - tall if z in OFFERS else min(340, 344 - tall)} "
              "noinput")
        if z in (63, 64, 81):
            w(f"    place rule TradeWords x={bx - 30} y=374 noinput")
        elif z in (61, 62):
            w(f"    place rule SlideRule x={bx - 40} y=374 noinput")
        elif z == 82:
            w(f"    place rule GearRule x={bx - 30} y=374 noinput")
        elif z == 83:
            w(f"    place rule CarriageRule x={CARRIAGE_RULE_AT[0]} y={CARRIAGE_RULE_AT[1]} noinput")
            # Its goal beside it, both rows 1 to 7: behind the "?" alone, a player sorted one row
            # and waited, the scroll's one row of numbers read as the whole goal.
            w("    place _ GoalWords x=606 y=330 noinput")
            w("    place goal83 Goal_puzz83 x=604 y=358 sx=0.75 sy=0.75 noinput")
        w("    place skip_btn LangButton x=600 y=150")
        level_art.button(w, "reset_btn", 600, 200, 120, 36, "\u21ba", "colour=#FFF4D8 ", BTN)
        w(f"    place mcVideo_0{SKIPS[z]} Video x=610 y=250")
        if z in OFFERS:
            # Below the board's top row of signs, which it would cut through.
            w(f"    place challenge_mc Offer{z} x={bx - 30} y=170 overlaps")
            w("    place time_pnl TimePanel x=580 y=52")
            w("    text chtimeText x=590 y=60 w=130 h=24 colour=#F4E6C0 align=center \"00:00\"")
            w("    place coin_mc CoinFly x=380 y=220 overlaps")
    elif z in R.clips:
        R.place(z, view, f"puzz{z}", f"Puz{z}")
    level_art.render_machines(w, box, z in LOCKS, z in TAPS)
    if view in WAITS and z not in SKIPS:
        # Over the lock or panel where the play bar leaves room, else under it; a press panel's
        # progress bar stands under it, so its sign keeps over it all the same, close to its top.
        high = level_art.unarmed_height(WAITS[view])
        sx, sy = level_art.render_waiting_at(box, high)
        if z in TAPS and sy > box[1]:
            sy = max(46, box[1] - 4 - high)
        w(f"    place puzz{z}_unarmed {level_art.unarmed_symbol(*WAITS[view])} x={sx} y={sy} noinput")
    level_art.closeup_order(w, ORDERS, z)
    if z == 67:
        # Once its four stones are pressed, under the panel: what they give and where. They open
        # nothing here, and a player who pressed them as the plate shows took the panel for broken.
        w(f"    place marks67_done Marks67Done x={MARKS67_AT[0]} y={MARKS67_AT[1]} noinput hidden")
    if z in CLUE_VIEWS:
        # Cut on its tablet's face: the clue on a plate of its own, the goal of the board it wakes.
        text = IN_PLACE.get(z, CLUES.get(z, ""))
        cx, cy = R.stage(z, 0.0, R.middle(z))
        if view in GOAL_SHOWN_ON:
            # The goal a board is to match, worded so, and answering a tap: the board is elsewhere.
            gx, gy = cx - 112, cy - 86
            w(f"    place goal{z} Goal{GOAL_SHOWN_ON[view]} x={gx} y={gy} sx=0.75 sy=0.75")
            w(f"    place _ GoalWords x={gx + 62} y={gy - 30} noinput")
            w(f"    place goal{z}_waiting GoalOnly{z} x={gx - 58} y={gy + 50} hidden noinput")
        if text and z in PART:
            split_clue(z, text, cx, cy - 20)
        elif text:
            level_art.view_clue(w, text, "#F4E6C0", (cx - 150, cy - 20, 300), shows=PART.get(z, ""))
CLICK_VIEWS = {3, 10, 11, 13, 14, 15, 16}
SET_X, SET_DX = 230, 96
for i in range(1, 17):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    if i in CLICK_VIEWS:
        w(f"    place in{i}_mc {'Box15' if i == 15 else f'Paper{i}'} x=250 y=130")
    elif i in SET_VIEWS:
        level_art.set_hollows(w, SPEC, SET_VIEWS[i], SET_X, 200, SET_DX, words=(190, 150))
        for p, item in enumerate(SET_VIEWS[i]):
            w(f"    place i{p + 1} Item frame={item} stop x={SET_X + SET_DX * p} y=200 noinput")
        # The code the whole set spells, shown once every piece is in.
        row = SET_DX * (len(SET_VIEWS[i]) - 1) + 44
        view_code(i, SET_X + row // 2, 300)
    else:
        w("    place _ PaperRead x=250 y=130 noinput")
        if i in VIEW_CLUE:
            view_code(i, 400, 190)
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
# A gate's sign (and Room 4's door's) names the room of its board and draws that board's goal, as
# its hint card does: Room 4 holds two boards, and a sign naming the room alone read as still
# asking for the one already solved or skipped.
GOAL_SIZE = {**GOAL_PLATES, **OWN_GOALS}
BOARD_SIGNS = []
for n, g in GATES.items():
    if n == 85:
        continue
    board = level_art.number(g["puzzle"], "zoom")
    spot = f"Goal_puzz{board}"
    bw, bh = GOAL_SIZE[board]
    k = (level_art.SIGN_ITEM - 8) / max(bw, bh)
    BOARD_SIGNS += [f"symbol BoardSign{n} autoplay=no",
                    f"  place _ {level_art.unarmed_symbol(*GATE_WAITS[n])} x=0 y=0 noinput",
                    f"  shape _ rect x={-level_art.SIGN_ITEM - 4} y=-3 w={level_art.SIGN_ITEM} h={level_art.SIGN_ITEM} "
                    "radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput",
                    f"  place _ {spot} x={round(-level_art.SIGN_ITEM - 4 + (level_art.SIGN_ITEM - bw * k) / 2)} "
                    f"y={round(-3 + (level_art.SIGN_ITEM - bh * k) / 2)} sx={k:.3f} sy={k:.3f} noinput"]
at = next(i for i, line in enumerate(out) if line.startswith("symbol Level21 "))
out[at:at] = BOARD_SIGNS
level_art.close_level(w, 21, LAST, flyer="overlaps")
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC, after_stages=True)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 21, locks=True)
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them; the ending's subtitles are level 21's own.
import caption_blocks  # noqa: E402
from caption_blocks import named_title, table, worded  # noqa: E402

cap = level_art.crypt_captions(21, OFFERS, SPEC["challenges"], "LifePanel.tryagain", "Trap2.tskip1")
# The ending's twelve subtitles, one per cue, in the order of LANGUAGES.
SUBS = [
 ["The last door swings open.", "ينفتح الباب الأخير.", "Den sidste dør svinger op.", "La dernière porte s'ouvre.", "Die letzte Tür schwingt auf.", "Η τελευταία πόρτα ανοίγει.", "L'ultima porta si spalanca.", "最後の扉が開く。", "마지막 문이 열린다.", "Pintu terakhir terbuka.", "Ostatnie drzwi się otwierają.", "A última porta se abre.", "Последняя дверь распахивается.", "La última puerta se abre.", "Den sista dörren slås upp.", "Son kapı açılıyor.", "Cánh cửa cuối cùng mở ra."],
 ["Gears turn deep inside the walls.", "تدور التروس في أعماق الجدران.", "Tandhjul drejer dybt inde i væggene.", "Des engrenages tournent au fond des murs.", "Zahnräder drehen sich tief in den Wänden.", "Γρανάζια γυρίζουν βαθιά μέσα στους τοίχους.", "Ingranaggi girano nel profondo dei muri.", "壁の奥で歯車が回る。", "벽 깊은 곳에서 톱니바퀴가 돈다.", "Gear berputar jauh di dalam dinding.", "Zębatki obracają się głęboko w murach.", "Engrenagens giram no fundo das paredes.", "Глубоко в стенах вращаются шестерни.", "Los engranajes giran dentro de los muros.", "Kugghjul snurrar djupt inne i väggarna.", "Duvarların derinliklerinde çarklar dönüyor.", "Bánh răng quay sâu trong tường."],
 ["The crypt was built as one great clock.", "بُني السرداب كساعة واحدة عظيمة.", "Krypten blev bygget som ét stort ur.", "La crypte fut bâtie comme une grande horloge.", "Die Gruft wurde als eine große Uhr gebaut.", "Η κρύπτη χτίστηκε σαν ένα μεγάλο ρολόι.", "La cripta fu costruita come un grande orologio.", "この地下室は一つの大きな時計として造られた。", "이 지하실은 하나의 거대한 시계로 지어졌다.", "Kubur ini dibina sebagai sebuah jam besar.", "Kryptę zbudowano jako jeden wielki zegar.", "A cripta foi construída como um grande relógio.", "Склеп был построен как одни огромные часы.", "La cripta se construyó como un gran reloj.", "Kryptan byggdes som ett enda stort ur.", "Mahzen tek bir büyük saat gibi yapılmış.", "Hầm mộ được xây như một chiếc đồng hồ lớn."],
 ["Every lock you opened was one of its teeth.", "كل قفل فتحته كان سنًّا من أسنانه.", "Hver lås, du åbnede, var en af dens tænder.", "Chaque serrure ouverte était l'une de ses dents.", "Jedes Schloss, das du öffnetest, war einer seiner Zähne.", "Κάθε κλειδαριά που άνοιξες ήταν ένα από τα δόντια του.", "Ogni serratura aperta era uno dei suoi denti.", "開けた錠はどれもその歯の一つだった。", "네가 연 자물쇠 하나하나가 그 톱니였다.", "Setiap kunci yang anda buka ialah salah satu giginya.", "Każdy otwarty zamek był jednym z jego zębów.", "Cada fechadura que você abriu era um dos seus dentes.", "Каждый открытый замок был одним из его зубцов.", "Cada cerradura que abriste era uno de sus dientes.", "Varje lås du öppnade var en av dess kuggar.", "Açtığın her kilit onun bir dişiydi.", "Mỗi ổ khóa bạn mở là một răng của nó."],
 ["Now its wheel turns freely again.", "والآن تدور عجلته بحرية من جديد.", "Nu drejer dets hjul frit igen.", "Désormais sa roue tourne de nouveau librement.", "Nun dreht sich sein Rad wieder frei.", "Τώρα ο τροχός του γυρίζει ξανά ελεύθερα.", "Ora la sua ruota gira di nuovo libera.", "今、その輪は再び自由に回る。", "이제 그 바퀴가 다시 자유롭게 돈다.", "Kini rodanya berputar bebas semula.", "Teraz jego koło znów obraca się swobodnie.", "Agora sua roda gira livre outra vez.", "Теперь его колесо снова вращается свободно.", "Ahora su rueda vuelve a girar libre.", "Nu snurrar dess hjul fritt igen.", "Şimdi çarkı yeniden serbestçe dönüyor.", "Giờ bánh xe của nó lại quay tự do."],
 ["Light falls on the stairs to the surface.", "يسقط الضوء على الدرج المؤدي إلى السطح.", "Lyset falder på trappen op til overfladen.", "La lumière tombe sur l'escalier vers la surface.", "Licht fällt auf die Treppe nach oben.", "Φως πέφτει στη σκάλα προς την επιφάνεια.", "La luce cade sulle scale verso la superficie.", "地上への階段に光が差す。", "지상으로 가는 계단에 빛이 든다.", "Cahaya jatuh pada tangga ke permukaan.", "Światło pada na schody ku powierzchni.", "A luz cai sobre a escada para a superfície.", "Свет падает на лестницу наверх.", "La luz cae sobre la escalera hacia la superficie.", "Ljus faller på trappan upp mot ytan.", "Yüzeye çıkan merdivenlere ışık düşüyor.", "Ánh sáng rọi xuống cầu thang lên mặt đất."],
 ["Behind you, the halls grow quiet.", "خلفك، تهدأ القاعات.", "Bag dig bliver salene stille.", "Derrière vous, les salles se taisent.", "Hinter dir werden die Hallen still.", "Πίσω σου, οι αίθουσες ησυχάζουν.", "Dietro di te, le sale si fanno silenziose.", "背後で広間が静まり返る。", "뒤에서 홀들이 조용해진다.", "Di belakang anda, dewan menjadi sunyi.", "Za tobą sale cichną.", "Atrás de você, os salões silenciam.", "За твоей спиной залы затихают.", "Detrás de ti, las salas se quedan en silencio.", "Bakom dig tystnar salarna.", "Arkanda salonlar sessizleşiyor.", "Sau lưng bạn, các sảnh lặng đi."],
 ["The statues stand where they always stood.", "تقف التماثيل حيث وقفت دائمًا.", "Statuerne står, hvor de altid har stået.", "Les statues se tiennent là où elles ont toujours été.", "Die Statuen stehen, wo sie immer standen.", "Τα αγάλματα στέκουν εκεί που στέκονταν πάντα.", "Le statue stanno dove sono sempre state.", "像はいつもの場所に立っている。", "석상들은 늘 있던 자리에 서 있다.", "Patung-patung berdiri di tempat asalnya.", "Posągi stoją tam, gdzie zawsze stały.", "As estátuas estão onde sempre estiveram.", "Статуи стоят там, где стояли всегда.", "Las estatuas siguen donde siempre estuvieron.", "Statyerna står där de alltid har stått.", "Heykeller hep durdukları yerde duruyor.", "Những bức tượng vẫn đứng nơi chúng luôn đứng."],
 ["The diamonds glow in their sockets.", "تتوهج الألماسات في مواضعها.", "Diamanterne gløder i deres fatninger.", "Les diamants brillent dans leurs alvéoles.", "Die Diamanten glühen in ihren Fassungen.", "Τα διαμάντια λάμπουν στις θέσεις τους.", "I diamanti brillano nei loro incavi.", "ダイヤがくぼみの中で輝く。", "다이아몬드가 제자리에서 빛난다.", "Berlian bersinar di tempatnya.", "Diamenty lśnią w swoich gniazdach.", "Os diamantes brilham em seus encaixes.", "Алмазы сияют в своих гнёздах.", "Los diamantes brillan en sus engastes.", "Diamanterna glöder i sina fästen.", "Elmaslar yuvalarında parlıyor.", "Những viên kim cương sáng trong hốc."],
 ["The walking hall lies still.", "قاعة المشي ساكنة الآن.", "Gangsalen ligger stille.", "Le couloir des lames est immobile.", "Der Gang der Klingen liegt still.", "Ο διάδρομος με τις λεπίδες ησυχάζει.", "Il corridoio delle lame è immobile.", "刃の通路は静まっている。", "칼날의 복도는 고요하다.", "Lorong bilah kini diam.", "Korytarz ostrzy zamarł.", "O corredor das lâminas está parado.", "Коридор лезвий замер.", "El pasillo de las cuchillas está quieto.", "Knivgången ligger stilla.", "Bıçaklı koridor artık durgun.", "Hành lang lưỡi dao nằm im."],
 ["You climb towards the daylight.", "تصعد نحو ضوء النهار.", "Du klatrer op mod dagslyset.", "Vous montez vers la lumière du jour.", "Du steigst dem Tageslicht entgegen.", "Ανεβαίνεις προς το φως της μέρας.", "Sali verso la luce del giorno.", "あなたは日の光へと登っていく。", "너는 햇빛을 향해 올라간다.", "Anda mendaki ke arah cahaya siang.", "Wspinasz się ku światłu dnia.", "Você sobe em direção à luz do dia.", "Ты поднимаешься к дневному свету.", "Subes hacia la luz del día.", "Du klättrar mot dagsljuset.", "Gün ışığına doğru tırmanıyorsun.", "Bạn leo lên phía ánh sáng ban ngày."],
 ["The clockwork crypt keeps its time.", "يحفظ سرداب الساعة وقته.", "Urværkskrypten holder sin tid.", "La crypte mécanique garde son heure.", "Die Uhrwerksgruft hält ihre Zeit.", "Η κρύπτη του ρολογιού κρατά τον χρόνο της.", "La cripta a orologeria custodisce il suo tempo.", "時計仕掛けの地下室は時を刻み続ける。", "태엽 지하실은 자신의 시간을 지킨다.", "Kubur jam itu terus menjaga waktunya.", "Mechaniczna krypta odmierza swój czas.", "A cripta do relógio guarda o seu tempo.", "Часовой склеп хранит своё время.", "La cripta de relojería guarda su tiempo.", "Urverkskryptan håller sin tid.", "Saat mahzeni zamanını koruyor.", "Hầm mộ đồng hồ giữ nhịp thời gian."],
]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Clockwork Crypt", "سرداب التروس", "Urværkskrypten", "La crypte mécanique",
        "Die Uhrwerkgruft", "Η κρύπτη των γραναζιών", "La cripta degli ingranaggi", "歯車の地下室",
        "톱니바퀴 지하실", "Kripta Jentera Jam", "Krypta mechanizmów", "A cripta das engrenagens",
        "Часовой склеп", "La cripta de los engranajes", "Urverkskryptan", "Çark Mahzeni",
        "Hầm mộ bánh răng"]
# The walking trap's rule (WalkRule), in the order of LANGUAGES; Arabic names the button in words,
# its arrow being no letter of its script. Each blade falls on the stop under it; a press walks one
# step, and the step is safe from the moment the blade ahead (over the stop he walks to) has risen:
# pressed as he landed, it sent him under the next blade while it was still down.
WALK_RULE = [
    "Each blade falls on the stop under it. Press ▶ as blade 1 rises, then each time the next blade rises (2, 3, 4), and once more at the end.",
    "كل نصل يسقط على الموقف الذي تحته. اضغط زر السير حين يرتفع النصل 1، ثم كلما ارتفع النصل التالي (2، 3، 4)، ومرة أخيرة في النهاية.",
    "Hver klinge falder på standpladsen under den. Tryk ▶, når klinge 1 løfter sig, så hver gang den næste løfter sig (2, 3, 4), og en gang til til sidst.",
    "Chaque lame tombe sur l'arrêt sous elle. Appuyez sur ▶ quand la lame 1 remonte, puis à chaque fois que la suivante remonte (2, 3, 4), et une fois à la fin.",
    "Jede Klinge fällt auf den Halt unter ihr. Drücke ▶, wenn Klinge 1 hochgeht, dann jedes Mal, wenn die nächste hochgeht (2, 3, 4), und am Ende noch einmal.",
    "Κάθε λεπίδα πέφτει στη στάση από κάτω της. Πάτα ▶ όταν σηκωθεί η λεπίδα 1, μετά κάθε φορά που σηκώνεται η επόμενη (2, 3, 4), και μία ακόμη στο τέλος.",
    "Ogni lama cade sulla sosta sotto di sé. Premi ▶ quando la lama 1 si alza, poi ogni volta che si alza la successiva (2, 3, 4), e ancora una volta alla fine.",
    "刃はそれぞれ真下の足場に落ちる。刃1が上がったら▶を押し、次の刃が上がるたびに押す（2、3、4）。最後にもう一度押そう。",
    "칼날은 각자 바로 아래 자리에 떨어져요. 칼날 1이 올라가면 ▶를 누르고, 다음 칼날이 올라갈 때마다 누르세요(2, 3, 4). 끝에서 한 번 더.",
    "Setiap bilah jatuh di hentian di bawahnya. Tekan ▶ apabila bilah 1 naik, kemudian setiap kali bilah berikutnya naik (2, 3, 4), dan sekali lagi di hujung.",
    "Każde ostrze spada na postój pod sobą. Naciśnij ▶, gdy ostrze 1 się uniesie, potem za każdym razem, gdy uniesie się następne (2, 3, 4), i raz na końcu.",
    "Cada lâmina cai na parada abaixo dela. Pressione ▶ quando a lâmina 1 subir, depois cada vez que a seguinte subir (2, 3, 4), e mais uma vez no fim.",
    "Каждое лезвие падает на площадку под ним. Нажмите ▶, когда поднимется лезвие 1, затем каждый раз, когда поднимется следующее (2, 3, 4), и ещё раз в конце.",
    "Cada cuchilla cae sobre la parada de debajo. Pulsa ▶ cuando suba la cuchilla 1, luego cada vez que suba la siguiente (2, 3, 4), y una vez más al final.",
    "Varje blad faller på stoppet under sig. Tryck ▶ när blad 1 lyfter, sedan varje gång nästa lyfter (2, 3, 4), och en gång till på slutet.",
    "Her bıçak altındaki durağa düşer. Bıçak 1 kalkınca ▶ tuşuna bas, sonra sıradaki her kalkışta bas (2, 3, 4), sonunda bir kez daha.",
    "Mỗi lưỡi dao rơi xuống chỗ dừng bên dưới nó. Nhấn ▶ khi lưỡi dao 1 nhấc lên, rồi mỗi khi lưỡi dao kế tiếp nhấc lên (2, 3, 4), và thêm một lần ở cuối."]
# Under a wall code whose lock hangs in the same room (HereWords), in the order of LANGUAGES.
HERE_WORDS = ["In this room", "في هذه الغرفة", "I dette rum", "Dans cette salle", "In diesem Raum",
              "Σε αυτό το δωμάτιο", "In questa stanza", "この部屋", "이 방", "Di bilik ini", "W tym pokoju",
              "Nesta sala", "В этой комнате", "En esta sala", "I det här rummet", "Bu odada", "Trong phòng này"]
# SlideRule, in the order of LANGUAGES: a tile beside the empty place slides in; the goal plate
# stands at the board's left.
SLIDE_RULE = [
    "Tap a tile next to the empty place: it slides in. Make the board match the picture on its left.",
    "اضغط بلاطة بجوار المكان الفارغ: فتنزلق إليه. اجعل اللوحة مثل الصورة على يسارها.",
    "Tryk på en flise ved den tomme plads: den glider derhen. Få brættet til at ligne billedet til venstre.",
    "Touchez une tuile voisine de la place vide : elle y glisse. Reproduisez l'image à gauche du plateau.",
    "Tippe eine Kachel neben dem leeren Platz an: Sie gleitet hinein. Lege das Bild links vom Brett nach.",
    "Πάτησε πλακίδιο δίπλα στην άδεια θέση: γλιστράει εκεί. Κάνε τον πίνακα ίδιο με την εικόνα αριστερά.",
    "Tocca una tessera accanto al posto vuoto: ci scivola. Rifai l'immagine alla sinistra del tabellone.",
    "空いた場所の隣のタイルをタップすると、そこへ滑る。左の絵と同じ並びにしよう。",
    "빈자리 옆의 타일을 누르면 그리로 미끄러져요. 왼쪽 그림과 똑같이 맞추세요.",
    "Ketik jubin di sebelah tempat kosong: ia menggelongsor ke situ. Jadikan papan seperti gambar di kiri.",
    "Dotknij płytki obok pustego miejsca: wsunie się tam. Ułóż planszę jak obrazek po jej lewej.",
    "Toque num ladrilho ao lado do lugar vazio: ele desliza para lá. Deixe o tabuleiro como a imagem à esquerda.",
    "Нажмите на плитку рядом с пустым местом: она скользнёт туда. Сложите поле как на картинке слева.",
    "Toca una ficha junto al lugar vacío: se desliza allí. Deja el tablero como la imagen de su izquierda.",
    "Tryck på en platta bredvid den tomma platsen: den glider dit. Gör brädet likt bilden till vänster.",
    "Boş yerin yanındaki bir karoya dokun: oraya kayar. Tahtayı solundaki resme benzet.",
    "Chạm vào ô cạnh chỗ trống: nó trượt vào đó. Xếp bảng giống bức hình bên trái."]
# CarriageRule, in the order of LANGUAGES; Arabic, Japanese and Korean name the turn button in words
# (its sign is no letter of their scripts or fonts), Arabic the arrows too.
CARRIAGE_RULE = [
    "◀ ▶ move the shuttle; ↻ turns it to face the other row, its two tiles reversed; a tap on the shuttle swaps its tiles with the two it faces.",
    "زرّا السهمين يحرّكان المكّوك، وزر الدوران يديره نحو الصف الآخر فتنعكس بلاطتاه؛ والنقر على المكّوك يبادل بلاطتيه بالبلاطتين المقابلتين له.",
    "◀ ▶ flytter skytten; ↻ vender den mod den anden række, dens to fliser byttet om; et tryk på skytten bytter dens fliser med de to, den vender mod.",
    "◀ ▶ déplacent la navette ; ↻ la tourne vers l'autre rangée, ses deux tuiles inversées ; un appui sur la navette échange ses tuiles avec les deux en face.",
    "◀ ▶ bewegen das Schiffchen; ↻ dreht es zur anderen Reihe, seine zwei Kacheln vertauscht; ein Tippen darauf tauscht seine Kacheln mit den zwei gegenüber.",
    "◀ ▶ κινούν τη σαΐτα· ↻ τη στρέφει στην άλλη σειρά, με τα δύο πλακίδιά της ανάποδα· πάτημα στη σαΐτα αλλάζει τα πλακίδιά της με τα δύο απέναντι.",
    "◀ ▶ muovono la navetta; ↻ la gira verso l'altra fila, con le sue due tessere invertite; un tocco sulla navetta scambia le sue tessere con le due di fronte.",
    "◀ ▶ でシャトルが動く。回転ボタンで反対の列を向き、2枚のタイルが入れ替わる。シャトルをタップすると、向かい合う2枚とタイルを交換する。",
    "◀ ▶ 로 셔틀을 움직여요. 회전 버튼은 셔틀을 다른 줄로 돌리고 두 타일 순서가 바뀌어요. 셔틀을 누르면 마주 보는 두 타일과 바꿔요.",
    "◀ ▶ menggerakkan pengulang-alik; ↻ memusingkannya ke baris lain, dua jubinnya terbalik; ketikan padanya menukar jubinnya dengan dua yang dihadapnya.",
    "◀ ▶ przesuwają czółenko; ↻ obraca je ku drugiemu rzędowi, odwracając jego dwie płytki; dotknięcie czółenka zamienia jego płytki z dwiema naprzeciw.",
    "◀ ▶ movem a lançadeira; ↻ vira-a para a outra fileira, com as duas peças invertidas; um toque na lançadeira troca as peças dela com as duas em frente.",
    "◀ ▶ двигают челнок; ↻ поворачивает его к другому ряду, меняя местами две его плитки; нажатие на челнок меняет его плитки с двумя напротив.",
    "◀ ▶ mueven la lanzadera; ↻ la gira hacia la otra fila, con sus dos fichas invertidas; un toque en la lanzadera cambia sus fichas por las dos de enfrente.",
    "◀ ▶ flyttar skytteln; ↻ vänder den mot den andra raden, dess två brickor omvända; ett tryck på skytteln byter dess brickor mot de två mittemot.",
    "◀ ▶ mekiği hareket ettirir; ↻ onu öbür sıraya çevirir, iki karosu yer değiştirir; mekiğe dokunmak karolarını karşısındaki ikiyle değiştirir.",
    "◀ ▶ di chuyển con thoi; ↻ xoay nó sang hàng kia, đảo hai ô của nó; chạm vào con thoi để đổi hai ô của nó với hai ô nó đối diện."]
# GearRule, in the order of LANGUAGES.
GEAR_RULE = [
    "Each button drops the gear above it off its axle. Drop all four gears.",
    "كل زر يُسقط الترس الذي فوقه عن محوره. أسقط التروس الأربعة كلها.",
    "Hver knap får tandhjulet over den til at falde af sin aksel. Få alle fire tandhjul ned.",
    "Chaque bouton fait tomber de son axe l'engrenage au-dessus. Faites tomber les quatre engrenages.",
    "Jeder Knopf lässt das Zahnrad über ihm von der Achse fallen. Lass alle vier Zahnräder fallen.",
    "Κάθε κουμπί ρίχνει από τον άξονά του το γρανάζι από πάνω του. Ρίξε και τα τέσσερα γρανάζια.",
    "Ogni pulsante fa cadere dal suo asse l'ingranaggio sopra di sé. Fai cadere tutti e quattro gli ingranaggi.",
    "ボタンを押すと、その上の歯車が軸から落ちる。4つの歯車をすべて落とそう。",
    "버튼을 누르면 그 위의 톱니바퀴가 축에서 떨어져요. 톱니바퀴 네 개를 모두 떨어뜨리세요.",
    "Setiap butang menjatuhkan gear di atasnya dari gandarnya. Jatuhkan keempat-empat gear.",
    "Każdy przycisk zrzuca z osi koło zębate nad nim. Zrzuć wszystkie cztery koła.",
    "Cada botão faz cair do eixo a engrenagem acima dele. Derrube as quatro engrenagens.",
    "Каждая кнопка сбрасывает с оси шестерню над ней. Сбросьте все четыре шестерни.",
    "Cada botón hace caer de su eje el engranaje de encima. Haz caer los cuatro engranajes.",
    "Varje knapp får kugghjulet ovanför att falla av sin axel. Få ner alla fyra kugghjulen.",
    "Her düğme üstündeki dişliyi milinden düşürür. Dört dişlinin hepsini düşür.",
    "Mỗi nút làm bánh răng phía trên rơi khỏi trục. Hãy làm rơi cả bốn bánh răng."]
# Marks67Done, in the order of LANGUAGES: zoom67's stones are no lock; pressed, they and the symbol
# laid on zoom66 give lock 68 (in {room}) its code, which zoom66 shows.
MARKS67_DONE = [
    "Stones set. With the symbol laid on the sun ring of {room}, they show the sun chest's code there.",
    "ضُبطت الأحجار. مع الرمز الموضوع على حلقة الشمس في {room} تُظهر رمز صندوق الشمس هناك.",
    "Stenene er sat. Med symbolet lagt på solringen i {room} viser de solkistens kode der.",
    "Pierres réglées. Avec le symbole posé sur l'anneau du soleil en {room}, elles y montrent le code du coffre du soleil.",
    "Steine gesetzt. Mit dem Symbol auf dem Sonnenring in {room} zeigen sie dort den Code der Sonnentruhe.",
    "Οι πέτρες μπήκαν. Με το σύμβολο στον δακτύλιο του ήλιου στο {room} δείχνουν εκεί τον κωδικό του σεντουκιού του ήλιου.",
    "Pietre impostate. Con il simbolo sull'anello del sole in {room} mostrano lì il codice del forziere del sole.",
    "石はそろった。{room}の太陽の輪に記号を置くと、太陽の箱の番号がそこに表れる。",
    "돌이 맞춰졌어요. {room}의 태양 고리에 기호를 놓으면 태양 상자의 번호가 거기 나타나요.",
    "Batu sudah ditetapkan. Dengan simbol di gelang matahari {room}, ia menunjukkan kod peti matahari di situ.",
    "Kamienie ustawione. Z symbolem na pierścieniu słońca w {room} pokażą tam kod skrzyni słońca.",
    "Pedras definidas. Com o símbolo no anel do sol em {room}, mostram ali o código do baú do sol.",
    "Камни заданы. С символом на кольце солнца в {room} они покажут там код сундука солнца.",
    "Piedras fijadas. Con el símbolo en el anillo del sol de {room} muestran allí el código del cofre del sol.",
    "Stenarna är satta. Med symbolen på solringen i {room} visar de solkistans kod där.",
    "Taşlar ayarlandı. Sembol {room} güneş halkasına konunca orada güneş sandığının kodunu gösterirler.",
    "Đá đã đặt xong. Khi biểu tượng nằm trên vòng mặt trời ở {room}, chúng hiện mã rương mặt trời ở đó."]
MARKS67_DONE = [t.format(room=r.format(level_art.room_of(SPEC, "zoom66")))
                for t, r in zip(MARKS67_DONE, caption_blocks.ROOM)]
# GoalOnly25, in the order of LANGUAGES: a tap on the goal Room 3's eye panel shows.
GOAL_ONLY25 = [
    "Only a picture of the goal: the board to play is in this room's sun-framed window.",
    "هذه صورة الهدف فقط: اللوحة التي تُلعب في نافذة هذه الغرفة ذات إطار الشمس.",
    "Kun et billede af målet: brættet, du spiller på, er i rummets vindue med solrammen.",
    "Seulement l'image du but : le plateau à jouer est dans la fenêtre au cadre de soleil.",
    "Nur ein Bild des Ziels: Gespielt wird im Fenster mit dem Sonnenrahmen in diesem Raum.",
    "Μόνο εικόνα του στόχου: ο πίνακας παίζεται στο παράθυρο με το πλαίσιο ήλιου.",
    "Solo l'immagine della meta: il tabellone si gioca nella finestra con la cornice a sole.",
    "これは目標の絵だけ。遊ぶ盤はこの部屋の太陽の枠の窓にある。",
    "목표 그림일 뿐이에요. 풀 판은 이 방의 태양 테두리 창에 있어요.",
    "Hanya gambar matlamat: papan untuk dimainkan di tingkap berbingkai matahari bilik ini.",
    "To tylko obrazek celu: plansza do gry jest w oknie w słonecznej ramie.",
    "Só a imagem da meta: o tabuleiro para jogar está na janela com moldura de sol.",
    "Это лишь картинка цели: поле для игры в окне с рамкой-солнцем в этой комнате.",
    "Solo es la imagen de la meta: el tablero se juega en la ventana con marco de sol.",
    "Bara en bild av målet: brädet att spela på finns i fönstret med solram.",
    "Bu yalnızca hedefin resmi: oynanacak tahta bu odanın güneş çerçeveli penceresinde.",
    "Chỉ là hình mục tiêu: bảng để chơi ở ô cửa khung mặt trời trong phòng này."]
# RouteWords, in the order of LANGUAGES: the room after the trap, then the one it leads to.
ROUTE_WORDS = ["Past this trap: {r10}, and from there {r8}.", "بعد هذا الفخ: {r10}، ومنها {r8}.",
               "Efter fælden: {r10}, og derfra {r8}.", "Après ce piège : {r10}, puis de là {r8}.",
               "Hinter dieser Falle: {r10}, von dort {r8}.", "Μετά την παγίδα: {r10}, κι από εκεί {r8}.",
               "Oltre questa trappola: {r10}, e da lì {r8}.", "この罠の先は{r10}、そこから{r8}へ。",
               "이 함정 너머: {r10}, 거기서 {r8}.", "Selepas perangkap ini: {r10}, dan dari situ {r8}.",
               "Za tą pułapką: {r10}, a stamtąd {r8}.", "Depois desta armadilha: {r10}, e de lá {r8}.",
               "За этой ловушкой: {r10}, а оттуда {r8}.", "Tras esta trampa: {r10}, y desde allí {r8}.",
               "Efter fällan: {r10}, och därifrån {r8}.", "Bu tuzaktan sonra: {r10}, oradan da {r8}.",
               "Qua bẫy này: {r10}, rồi từ đó {r8}."]
ROUTE_WORDS = [t.format(r10=r.format(level_art.room_of(SPEC, "main10")), r8=r.format(level_art.room_of(SPEC, "main8")))
               for t, r in zip(ROUTE_WORDS, caption_blocks.ROOM)]
own = {"Level21.title": named_title(21, NAME), "RouteWords": ROUTE_WORDS, "TradeWords": caption_blocks.TRADE_WORDS, "SlideRule": SLIDE_RULE, "GoalWords": caption_blocks.GOAL_WORDS, "GoalOnly25": GOAL_ONLY25, "WalkRule": WALK_RULE, "CarriageRule": CARRIAGE_RULE, "Marks67Done": MARKS67_DONE, "GearRule": GEAR_RULE,
       "HereWords": HERE_WORDS,
       "SetWords": caption_blocks.SET_WORDS, **UNARMED_TEXTS}
own.update({f"Sub{k + 1}": t for k, t in enumerate(SUBS)})
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, own)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(21)) + "\n")
