#!/usr/bin/env python3
"""Level 11's art: its rooms as rendered (packages/level11/art), and over them what the engine
draws: its dials, wheels and stones, the island, the boards and the halls' signs."""
import math
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402

# The tables the level's description holds come from it; the rest is the art's own: what each
# close-up shows, the dials' pictures, the halls' signs (the dials' combinations, the island's grid
# and its routes are the description's art tables).
SPEC, CAPS, SCENE = level_art.opening(11)
NITEMS = len(CAPS) - 1
ICON = {"Stick": "StIconStick", "Symbol": "StIconSymbol", "Symobl": "StIconSymbol",
        "Cluepaper": "StIconScroll", "Palm Script": "StIconScroll", "Star": "StIconGem",
        "Coin": "StIconCoin", "Wheel": "StIconWheel", "Anchor": "StIconAnchor", "Skull": "StIconSkull",
        "Fire stick": "StIconStick", "Key": "StIconKey", "Whood piece": "StIconPlank",
        "Binocular": "StIconBinocular"}

# What each close-up shows; its scene is the one its way back leads to.
WHAT = {
    1: "stick", 2: "symbol niche", 3: "carved slot", 4: "stone buttons", 5: "wall code", 6: "lock box",
    7: "coin slot", 8: "lock box", 9: "star", 10: "star chest", 11: "star door", 12: "symbol", 13: "symbol",
    14: "symbol", 15: "symbol dials", 16: "lock box", 17: "wheel axle", 18: "lock box", 19: "lock box",
    20: "torch holder", 21: "skull", 22: "stick", 23: "brazier", 24: "stone buttons", 25: "symbol",
    26: "key slot", 27: "key chest", 28: "anchor slots", 29: "wheel axle", 30: "wall code", 31: "lock box",
    32: "wood piece", 33: "wood piece", 34: "mural", 35: "wheel chest", 36: "wheel axle", 37: "binocular",
    38: "far wall", 39: "lock box", 40: "symbol", 41: "symbol", 42: "symbol", 43: "symbol", 44: "lock box",
    45: "lock box", 46: "lock box", 47: "symbol", 48: "paper chest", 49: "symbol slots", 50: "lock box",
    51: "keyhole", 52: "lock box", 53: "casket", 54: "lock box", 55: "wall code", 56: "casket",
    57: "wheel slots", 58: "last chest", 59: "mural", 60: "mural", 61: "mural", 62: "mural", 63: "mural",
    64: "mural", 65: "symbol rings", 66: "piece board", 67: "piece cross", 68: "tile board",
    69: "symbol rings",
}
ZOOMS = {z: (SCENE[z], what) for z, what in WHAT.items()}
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
# The last chest's item waits on its last frame; the level's own code hands it out.
REWARDS = {**SPEC.rewards(), 58: [41]}
TAPS = {n: len(t["buttons"]) for n, t in SPEC.taps().items()}
TAP_ANSWER = {n: t["answer"] for n, t in SPEC.taps().items()}
PUZZLES = SPEC.puzzles()
# The receptacles: played on from "a1", or stepped (a1, a2) where their clip runs in stages; the
# viewer of zoom38 (the binocular, lent) is drawn apart.
STEPPED = [n for n in SPEC.drop_targets() if PUZZLES[n]["steps"]]
SINGLE = [n for n in SPEC.drop_targets() if n not in STEPPED and n != 38]
SOCKETS = {n: len(t["sockets"]) for n, t in SPEC.sockets().items()}
# What each socket shows once filled: the item put in, at once, in the socket's size.
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in SPEC.sockets().items()}
GATES = list(SPEC.gates())
# The caskets opened by a press: the clips that are no lock, panel or receptacle (zoom15's dials
# are drawn apart).
CLICKS = [n for n in PUZZLES if n not in LOCKS and n not in TAPS and n not in SPEC.drop_targets()
          and n not in SOCKETS and n != 15]
LYING = SPEC.lying()
# What the clue views and the opened clips show: the code or order of the lock they explain (the
# far wall seen through the lent binocular gives lock 39's).
CLUES = SPEC.clues()
OPEN_CLUE = {z: text for z, (_, text) in SPEC.clue_clips().items() if z != 15}
# A code with a number of two digits sets its numbers apart with middle dots: "1 2 10 5 4" read as
# 121054.
OPEN_CLUE = {z: " \u00b7 ".join(t.split()) if any(len(d) > 1 for d in t.split()) else t for z, t in OPEN_CLUE.items()}
OPEN_CLUE[38] = " ".join(map(str, LOCKS[39]))
# The lock each clue opens, and the room it stands in: a code whose lock stands in another room
# says which, under the code (the far wall's 132 in Room 6 opens a chest of Room 4, and nothing
# there said so).
CLUE_LOCK = {**{z: next(n for n, l in SPEC.locks().items() if l["clue"] == f"puzzlesolved{z}") for z in CLUES},
             **{z: lock for z, (lock, _) in SPEC.clue_clips().items()}, 38: 39}
LOCK_ROOM = {z: level_art.room_of(SPEC, f"zoom{n}") for z, n in CLUE_LOCK.items()
             if level_art.room_of(SPEC, f"zoom{n}") != level_art.room_of(SPEC, f"zoom{z}")}


# Codes of as many signs shown in one room (Room 9's 2345 and 3452, each for one of its four-wheel
# chests) are each paired with their lock by a sign both bear: the first player read 2345 and was
# told at the other chest that its clue was in Room 9. On the clue beside its code, on the lock
# beside its keyhole and on the shut chest in its room.
_SHOWN = {z: (CLUE_LOCK[z], CLUES.get(z) or OPEN_CLUE.get(z) or SPEC.clue_clips()[z][1]) for z in CLUE_LOCK}
PAIR_SIGN = level_art.pair_signs([(z, _SHOWN[z][0]) for z in level_art.codes_alike(
    _SHOWN, lambda n: level_art.room_of(SPEC, f"zoom{n}"))], lambda n: level_art.room_of(SPEC, f"zoom{n}"))


def pair_sign(z, x, y, d, indent="    ", suffix="", name="pairsign"):
    """Close-up z's pair sign, where it bears one, on a dark disc d across at x, y."""
    if z not in PAIR_SIGN:
        return
    w(f"{indent}shape _ ellipse x={x} y={y} w={d} h={d} fill=#15110D alpha=0.85 line=#D8AE48 linewidth=2 "
      f"noinput{suffix}")
    lines = []
    level_art.room_sign(lines.append, PAIR_SIGN[z], round(x + d * 0.18, 1), round(y + d * 0.18, 1), round(d * 0.64, 1),
                        indent)
    # Its top stroke named, for the walkthrough to find the sign shown.
    lines[-1] = lines[-1].replace(f"{indent}shape _ ", f"{indent}shape {name} ", 1)
    assert f" {name} " in lines[-1], lines[-1]
    for line in lines:
        w(line + suffix)


def lock_room(z, x, y, indent="    ", suffix="", k=1.0):
    """Under clue z's code: a keyhole, an arrow and the name of the room its lock stands in, k times
    its size, centred on x when k is not 1."""
    if z in LOCK_ROOM:
        if k != 1.0:
            x = round(x - level_art.LOCK_ROOM_PLATE[0] * k / 2, 1)
        level_art.lock_room_plate(w, LOCK_ROOM[z], x, y, indent, suffix, k=k)
DIAL_COMBOS = {int(z): tuple(int(f) for f in combo) for z, *combo in SPEC["art"]["dials15"]}
# Each close-up's hint button number.
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
NHINTS = SPEC.hint_numbers()[-1]
SKIPS = SPEC.skips()   # close-up: video number
# Scene copies of the close-ups' clips (a small picture of the spot's state under its hot-spot).
COPIES = SPEC.copies()
# Main6's board of five pieces, hung high on the back wall left of the middle, clear of the door.
BOARD6 = (176, 47)
# Items lying on the scenes, by the close-up that gives them, drawn 0.8 of the strip's 46.
SCENE_OBJ = SPEC.scene_items()
LYING_PX = round(46 * 0.8)
# Ways between the scenes: once opened, main2 to main7 lead to each other.
WAYS = [2, 3, 4, 5, 6, 7]
# Each of those halls hangs its banner by its own sign; the way to a hall shows that sign, a shape
# of its own (not a colour alone), so the ways tell apart in every language.
SIGN = dict(zip(WAYS, level_art.ROOM_SIGNS))
# The rings board's buttons (zoom65), each a small map of the board: its scale and size. They stand
# in a column at the left of the board's panel, which is as much wider.
# Each also bears, right of its map, the way its ring turns on the screen (clockwise or not) in
# a glyph as tall as a line of the words: the board's arrowheads alone were too small to read.
MAP_K, MAP_W, MAP_H = 0.17, 66, 54
TURN_W = 26
# The arrowheads along the board's tracks, in px: large and bright enough to read the way at a
# phone's size (14 px in the tracks' own dark read as nothing).
HEAD65 = 20
# Half an arrowhead's back width, in lengths of the head.
HEAD_HALF = 0.36
# The shaft behind each head, at most this many lengths of the head, and its width in px: the heads
# alone, short on their dark tracks, still read to a first player as near-even triangles.
SHAFT65, SHAFT65_W = 0.9, 4
BOARD_LEFT = {65: MAP_W + TURN_W + 14}
# The room plate under an opened face's code, times its size, on the faces drawn small (a niche's).
LOCK_ROOM_K = {"niche": 2.0}

out = []


def w(s=""):
    out.append(s)


BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
PALETTE = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#6A3A5A", "#F2A33A", "#E9DCB5"]


from functools import partial
# Every item with a job of its own that another drawn alike lacks (a symbol tile's slot, a wheel's
# axle, the stick of the carved slot) carries a mark of its own in the bag and on its hint cards, so
# a card naming one is never met by its twin; the four symbols looked at together share one mark.
# The board of main6 takes its five wood pieces in an order: each piece is marked, and its slot on
# the board shows that mark hollow, so the order is seen on the board.
BOARD_ORDER = [d["items"][0] for d in SPEC["drops"] if d["target"] == "mn6"]
APART = level_art.marked_apart(CAPS, ICON, level_art.item_places(SPEC)) + BOARD_ORDER
# An item a place takes whose twin bears a mark bears one too (the plain stick room 2's niche takes
# beside the skull): unmarked, it told apart from the red-marked stick by a mark it lacked, and the
# niche read as taking the stick in hand. Last, so the others keep their looks.
APART += [f for f in sorted({f for items in SPEC.drop_items().values() for f in items} - set(APART))
          if any(ICON[CAPS[g]] == ICON[CAPS[f]] for g in APART)]
SEEN_TOGETHER = [f for f in APART if level_art.item_places(SPEC).get(f) == "iner4"]


def marks_by_look(items, icon_of):
    """own_marks' drawers for `items`, the items drawn alike (one icon) each in a colour of its own:
    a shape alone (a blue diamond beside a blue triangle) did not tell two cranks apart at a
    glance. Each takes the first of the kit's looks that are apart whose colour no item of its icon
    has yet."""
    colours = len(level_art.OWN_MARK_COLOURS)
    free = [i for i in range(50) if i % colours not in level_art.OWN_MARK_NEAR]
    used, looks = {}, {}
    for f in items:
        taken = used.setdefault(icon_of(f), set())
        look = next(i for i in free if i % colours not in taken)
        free.remove(look)
        taken.add(look % colours)
        looks[f] = look
    return {f: (lambda w, x, y, size=16, indent="    ", suffix="", hollow=False, i=i:
                level_art.own_mark(_lit_mark(w, i), i, x, y, size, indent, suffix, hollow))
            for f, i in looks.items()}, looks


# The kit's brown mark, filled and rimmed white on a wheel lying on a wooden chest, read as a white
# triangle, where its socket's outline of the same brown read orange: here it is a lighter brown
# rimmed dark, filled and hollow alike.
DARK_MARK, LIT_MARK = "#A06A3A", "#D8904A"


def _lit_mark(w, look):
    if level_art.OWN_MARK_COLOURS[look % len(level_art.OWN_MARK_COLOURS)] != DARK_MARK:
        return w
    return lambda line: w(line.replace(DARK_MARK, LIT_MARK).replace("line=#FFFFFF", "line=#2B2116"))


MARKS, MARK_LOOKS = marks_by_look([f for f in APART if f not in SEEN_TOGETHER[1:]], lambda f: ICON[CAPS[f]])
# Items drawn alike never share a mark's colour.
for _icon in {ICON[CAPS[f]] for f in MARK_LOOKS}:
    _cols = [MARK_LOOKS[f] % len(level_art.OWN_MARK_COLOURS) for f in MARK_LOOKS if ICON[CAPS[f]] == _icon]
    assert len(_cols) == len(set(_cols)), (_icon, _cols)
MARKS.update({f: MARKS[SEEN_TOGETHER[0]] for f in SEEN_TOGETHER})
# Every item a place takes bears a mark where another item is drawn with its icon.
for _f in {f for items in SPEC.drop_items().values() for f in items}:
    assert _f in MARKS or all(ICON[CAPS[g]] != ICON[CAPS[_f]] for g in MARKS), _f
# The items that open a view of their own at a press (the symbols, the papers) bear a round "i" at
# their icon's top corner wherever an item is drawn: a symbol tile, a gem on a stone, read as one of
# the dial's gems and was pressed to drag it, where the press opened its view.
LOOKED_AT = {e["item"] for e in SPEC["examine"]}
# The four symbols, drawn alike, are four pieces each kept until the lock takes all four: each
# item's own picture bears its place among them ("2/4"), where the first player saw copies of one
# tile stay in the bag after the set's view had merged them.
PIECE_OF = {f: i for i, f in enumerate(SEEN_TOGETHER, start=1)}


# Over its place, the card's places in a row (as its view lays them) with its own one lit: "1/4"
# alone read as a count of the pieces found, and the first piece, still "1/4" once the second was
# joined, as one that had not joined.
CARD_CELL, CARD_GAP = 5.5, 1


def _piece_mark(f, own):
    def draw(w, x, y):
        own(w, x, y)
        # On a dark plate of its own at the slot's foot corner, large enough to read where the
        # slot is drawn smaller (the sign of the lock that takes them).
        w(f"    shape _ rect x={x - 27} y={y - 7} w=28 h=24 radius=4 fill=#2B2116 alpha=0.85 noinput")
        for k in range(1, len(SEEN_TOGETHER) + 1):
            lit = k == PIECE_OF[f]
            w(f"    shape {'place' if lit else f'cell{k}'} rect x={x - 26 + (CARD_CELL + CARD_GAP) * (k - 1):g} y={y - 5} "
              f"w={CARD_CELL:g} h=5 radius=1 fill={'#F0D080' if lit else '#6A5336'} noinput")
        w(f"    text piece x={x - 27} y={y - 1} w=28 h=18 size=13 bold align=center colour=#FFF4D8 noinput "
          f"\"{PIECE_OF[f]}/{len(SEEN_TOGETHER)}\"")
    return draw


def item_frames(sym, *args, **kw):
    """The kit's item_frames with the level's marks; the strip's slots (`Slot`, drawn at full size)
    bear the four symbols' places, too small to read where an item is drawn smaller."""
    own = {**MARKS, **{f: _piece_mark(f, MARKS[f]) for f in SEEN_TOGETHER}} if sym == "Slot" else MARKS
    level_art.item_frames(w, sym, *args, caps=CAPS, icons=ICON, nitems=NITEMS,
                          marks=level_art.looked_at_marks(own, LOOKED_AT), **kw)


drums = partial(level_art.digits, w)


colours = partial(level_art.colours, w)


level_art.package_notes(w, """\
Level 11 package: the temple of the island. Ten scenes with the island trap, 69 close-ups, six
item views and the ending, each scene and close-up its render (art/ beside this file); every label,
child, frame count, frame label and sound the level's controller uses. Written by generate.py
beside this file: edit that and re-run it.""")
level_art.package_uses(w, 11, "StIconCoin StIconScroll StIconSymbol StIconGem StIconWheel StIconKey StIconStick StIconPlank "
                              "StIconAnchor StIconBinocular StIconSkull",
                              ["bgloop tone=224 ms=2000 volume=0.3", "voice11 tone=250 ms=3000 volume=0.5"])
w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("symbol Subtitle languages autoplay=no shape=rect w=420 h=30 radius=6 fill=#2B2116 alpha=0.7")
level_art.more_games(w)
w("  shape _ rect x=12 y=9 w=12 h=12 radius=2 fill=#F0CC60 noinput")
w("  shape _ rect x=28 y=9 w=12 h=12 radius=2 fill=#7FD8F0 noinput")
w("symbol Holder autoplay=no")
level_art.title_word(w)
# Main6's board shows its own hint button, which no table ties to the view.
# Cards the tables cannot word: the dial panel's three clue views, the lock whose code the
# binocular shows in its room, and the lock of the four symbols looked at together.
HINT_OVERRIDES = {8: dict(kind="clue", room=level_art.wake_rooms(SPEC, "puzzlesolved1"), target=("lock", 3)),
                  23: dict(kind="clue", room=level_art.room_of(SPEC, "zoom38")),
                  24: dict(kind="item", items=SEEN_TOGETHER)}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAPS, ICON, NHINTS, overrides=HINT_OVERRIDES, shown={36: "main6"},
                                             marks=MARKS)
# A lock or panel waiting for its clue is dimmed by the engine; the sign under it, shown exactly as
# long, says where the clue lies. A paper's clue shows only at a tap in its item view: its locks say
# to look at the item again and tap it (the kit's unarmed_waits tells so).
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC))
# The tables leave out the lock the binocular's view gives the code of, the lock of the four symbols
# looked at together, and the dial panel woken by its three clue views.
WAITS["zoom39"] = ("clue", level_art.room_of(SPEC, "zoom38"))
# The four symbols are drawn alike, one mark for all: the sign draws one of them.
WAITS["zoom44"] = ("item", tuple(sorted({level_art.item_room(SPEC, f) for f in SEEN_TOGETHER})), SEEN_TOGETHER[0])
WAITS["zoom15"] = ("clue", tuple(level_art.wake_rooms(SPEC, "puzzlesolved1")))
# Main6's gated buttons and its barred door wait for the board in their room to be filled: their
# signs say so (the engine shows `<spot>_waiting` at a tap), naming the board alone: the piece that
# goes first, drawn on them, read as the one still wanted once it lay on the board.
# Tapped in Room 6 itself, the signs say the board is in this room (here_wait).
BOARD_WAITS = {name: level_art.here_wait(SPEC, "main6", ("board", level_art.room_of(SPEC, "main6")))
               for name in ("zoom42", "zoom44", "zoom45", "zoom49", "door")}
# The last chest waits for the rings board on it (the engine shows `puz58_waiting` at a tap).
CHEST_WAIT = ("puzzle", level_art.room_of(SPEC, "zoom69"))
# The rings board on the wall over the last chest opens once the three wheels are in their slots
# below it: a tap on it before says so, drawing the wheels (the level's code shows
# `puz58.panel69_waiting`). It names the slots: "fill the board" read as the board tapped.
WHEELS57 = tuple(SOCKET_ITEMS[57])
PANEL_WAIT = ("slots", level_art.room_of(SPEC, "zoom57"), WHEELS57)
# A place that takes one item says, at a tap on it and when it refuses another, which item it takes
# and the room that item is found in: the first player dragged the binocular to Room 2's upper
# niche, met the bare refusal disc, and found its tile in Room 3 only by chance; Room 4's right
# spool answered a tap with nothing at all.
PLACE_WAITS = {n: ("takes", level_art.item_room(SPEC, f), f)
               for n in SINGLE + [n for n in STEPPED if len(SPEC.drop_items()[n]) == 1]
               for f in [SPEC.drop_items()[n][0]]}
assert all(v[1] for v in PLACE_WAITS.values()), PLACE_WAITS
# So does every place that takes several items, each socket's own (Room 2's dial, Room 4's anchor
# dial, the slots of Room 6 and Room 9) or a board's five pieces, and the binocular's socket: each
# said only that something from the bag went there, and the first player found Room 4's anchors
# without a word of where the other two lay. {target: wait}
TAKES_AT = {}
for _target, _view in [(f"puz{n}", f"zoom{n}") for n in [*SOCKETS, 38]] + [("mn6", "main6")]:
    _items = tuple(level_art.card_takes(SPEC, _view)[1])
    _rooms = tuple(sorted({level_art.item_room(SPEC, f) for f in _items}))
    assert _items and None not in _rooms, (_target, _items, _rooms)
    TAKES_AT[_target] = ("takes", _rooms[0], _items[0]) if len(_items) == 1 else \
        ("takesall", _rooms[0] if len(_rooms) == 1 else _rooms, _items)
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITS, **{f"main6.{k}": v for k, v in BOARD_WAITS.items()},
                                            "zoom58.puz58": CHEST_WAIT, "main9.puz58.panel69": PANEL_WAIT,
                                            **{f"zoom{n}.puz{n}": v for n, v in PLACE_WAITS.items()},
                                            **{f"takes.{t}": v for t, v in TAKES_AT.items()}})
HINT_PICS(w)
level_art.inventory(w, item_frames, item=46)
# An item set in a socket: its picture on the dark of the hole, without the glow of one to take.
item_frames("SetItem", "shape=ellipse w=46 h=46 fill=#15110D")
level_art.plate_buttons(w, stones=False)
level_art.stone_button(w)
SHOW_WAY = ("ShowWayWord", 112, 30)
level_art.word_symbol(w, *SHOW_WAY)
# What the first player met with no words, said in words on the screen (the languages in the
# order of NAME below).
# Room 2's rings board: a groove that runs under a piece of another ring read as two grooves
# meeting there (the first player called them lines, as the words do).
RING_WORDS = [
    "A button moves the pieces of its ring one place along the arrows. A line that passes under a piece does not stop there.",
    "الزر يحرك قطع حلقته مكاناً واحداً باتجاه الأسهم. الخط الذي يمر تحت قطعة لا يتوقف عندها.",
    "En knap flytter brikkerne i sin ring én plads langs pilene. En linje, der løber under en brik, stopper ikke der.",
    "Un bouton déplace les pièces de son anneau d'une place selon les flèches. Une ligne qui passe sous une pièce ne s'y arrête pas.",
    "Ein Knopf rückt die Steine seines Rings einen Platz in Pfeilrichtung. Eine Linie, die unter einem Stein verläuft, hält dort nicht.",
    "Ένα κουμπί μετακινεί τα κομμάτια του δακτυλίου του μία θέση κατά τα βέλη. Γραμμή που περνά κάτω από κομμάτι δεν σταματά εκεί.",
    "Un pulsante sposta i pezzi del suo anello di un posto lungo le frecce. Una linea che passa sotto un pezzo non si ferma lì.",
    "ボタンはその輪の駒を矢印の向きに一つ進める。駒の下を通る線はそこで止まらない。",
    "버튼은 그 고리의 말을 화살표 방향으로 한 칸 옮깁니다. 말 아래로 지나는 선은 거기서 멈추지 않습니다.",
    "Butang menggerakkan kepingan cincinnya satu tempat mengikut anak panah. Garisan yang lalu di bawah kepingan tidak berhenti di situ.",
    "Przycisk przesuwa elementy swojego pierścienia o miejsce wzdłuż strzałek. Linia biegnąca pod elementem nie kończy się na nim.",
    "Um botão move as peças do seu anel um lugar no sentido das setas. Uma linha que passa sob uma peça não para ali.",
    "Кнопка сдвигает фишки своего кольца на одно место по стрелкам. Линия, идущая под фишкой, на ней не останавливается.",
    "Un botón mueve las piezas de su anillo un lugar según las flechas. Una línea que pasa bajo una pieza no se detiene allí.",
    "En knapp flyttar brickorna i sin ring ett steg längs pilarna. En linje som går under en bricka stannar inte där.",
    "Bir düğme halkasındaki taşları oklar yönünde bir yer ilerletir. Bir taşın altından geçen çizgi orada durmaz.",
    "Mỗi nút đẩy các quân trong vòng của nó đi một chỗ theo mũi tên. Đường chạy dưới một quân không dừng ở đó."]
# The sliding boards of Room 5 and Room 7: a tap on a piece did nothing the player could see.
SLIDE_WORDS = [
    "Tap a piece, then a free place a line joins it to: the piece slides there. Match the goal.",
    "المس قطعة، ثم مكاناً فارغاً يصلها به خط: تنزلق القطعة إليه. طابق الهدف.",
    "Tryk på en brik og så på en fri plads, en linje fører til: brikken glider derhen. Følg målet.",
    "Touchez une pièce, puis une place libre reliée par une ligne : elle y glisse. Reproduisez le modèle.",
    "Tippe einen Stein an, dann einen freien Platz, zu dem eine Linie führt: Er gleitet dorthin. Stelle das Ziel nach.",
    "Άγγιξε ένα κομμάτι, μετά μια ελεύθερη θέση που το ενώνει γραμμή: γλιστρά εκεί. Φτιάξε τον στόχο.",
    "Tocca un pezzo, poi un posto libero unito da una linea: il pezzo scivola lì. Riproduci l'obiettivo.",
    "駒をタップし、線でつながった空きをタップすると駒がそこへ滑る。目標のとおりに並べよう。",
    "말을 누른 뒤 선으로 이어진 빈 자리를 누르면 말이 미끄러져 갑니다. 목표처럼 맞추세요.",
    "Ketik kepingan, kemudian tempat kosong yang disambung garisan: kepingan meluncur ke situ. Ikut sasaran.",
    "Dotknij elementu, potem wolnego miejsca połączonego linią: element tam się przesunie. Ułóż jak cel.",
    "Toque uma peça e depois um lugar livre ligado por uma linha: a peça desliza para lá. Siga o objetivo.",
    "Коснитесь фишки, затем свободного места, связанного линией: фишка скользнёт туда. Сложите как цель.",
    "Toca una pieza y luego un lugar libre unido por una línea: la pieza se desliza allí. Sigue el objetivo.",
    "Tryck på en bricka och sedan på en fri plats som en linje leder till: brickan glider dit. Följ målet.",
    "Bir taşa, sonra ona çizgi ile bağlı boş bir yere dokun: taş oraya kayar. Hedefe uydur.",
    "Chạm một quân, rồi chạm ô trống nối với nó bằng đường: quân trượt tới đó. Xếp như mục tiêu."]
# Room 5's first board: its twelve pieces take 69 moves, and the first player planned them on paper,
# not told which places were free, that its cream pieces stand for one another, nor that no limit
# counts the moves there (the cross board beside it keeps the plain words: its moves can be counted).
SLIDE_WORDS66 = [
    "Tap a piece, then a free place a line joins it to: it slides there. Plain squares are free; cream pieces are all alike. No move limit: match the goal at the right.",
    "المس قطعة، ثم مكاناً فارغاً يصلها به خط: تنزلق إليه. المربعات الخالية فارغة، والقطع الكريمية كلها متشابهة. لا حد للحركات: طابق الهدف على اليمين.",
    "Tryk på en brik og så på en fri plads, en linje fører til: den glider derhen. Tomme felter er frie; de cremefarvede brikker er ens. Ingen grænse for træk: følg målet til højre.",
    "Touchez une pièce, puis une place libre reliée par une ligne : elle y glisse. Les cases nues sont libres ; les pièces crème sont toutes pareilles. Coups illimités : reproduisez le modèle à droite.",
    "Tippe einen Stein an, dann einen freien Platz, zu dem eine Linie führt: Er gleitet dorthin. Leere Felder sind frei; die cremefarbenen Steine sind alle gleich. Keine Zuggrenze: Stelle das Ziel rechts nach.",
    "Άγγιξε ένα κομμάτι, μετά μια ελεύθερη θέση που το ενώνει γραμμή: γλιστρά εκεί. Τα άδεια τετράγωνα είναι ελεύθερα· τα κρεμ κομμάτια είναι όλα ίδια. Χωρίς όριο κινήσεων: φτιάξε τον στόχο δεξιά.",
    "Tocca un pezzo, poi un posto libero unito da una linea: il pezzo scivola lì. I quadrati vuoti sono liberi; i pezzi color crema sono tutti uguali. Nessun limite di mosse: riproduci l'obiettivo a destra.",
    "駒をタップし、線でつながった空きをタップすると駒がそこへ滑る。何もないマスが空きで、クリーム色の駒はどれも同じ。手数の制限なし：右の目標のとおりに並べよう。",
    "말을 누른 뒤 선으로 이어진 빈 자리를 누르면 말이 미끄러져 갑니다. 아무것도 없는 칸이 빈 자리이고, 크림색 말은 모두 같습니다. 이동 제한 없음: 오른쪽 목표처럼 맞추세요.",
    "Ketik kepingan, kemudian tempat kosong yang disambung garisan: kepingan meluncur ke situ. Petak kosong ialah tempat bebas; kepingan krim semuanya sama. Tiada had langkah: ikut sasaran di kanan.",
    "Dotknij elementu, potem wolnego miejsca połączonego linią: element tam się przesunie. Puste pola są wolne; kremowe elementy są jednakowe. Bez limitu ruchów: ułóż jak cel po prawej.",
    "Toque uma peça e depois um lugar livre ligado por uma linha: a peça desliza para lá. Casas vazias estão livres; as peças creme são todas iguais. Sem limite de jogadas: siga o objetivo à direita.",
    "Коснитесь фишки, затем свободного места, связанного линией: фишка скользнёт туда. Пустые клетки свободны; кремовые фишки все одинаковы. Ходы не ограничены: сложите как цель справа.",
    "Toca una pieza y luego un lugar libre unido por una línea: la pieza se desliza allí. Las casillas vacías están libres; las piezas crema son todas iguales. Sin límite de movimientos: sigue el objetivo de la derecha.",
    "Tryck på en bricka och sedan på en fri plats som en linje leder till: brickan glider dit. Tomma rutor är fria; de krämfärgade brickorna är likadana. Ingen draggräns: följ målet till höger.",
    "Bir taşa, sonra ona çizgi ile bağlı boş bir yere dokun: taş oraya kayar. Boş kareler serbesttir; krem taşların hepsi aynıdır. Hamle sınırı yok: sağdaki hedefe uydur.",
    "Chạm một quân, rồi chạm ô trống nối với nó bằng đường: quân trượt tới đó. Ô không có gì là ô trống; các quân màu kem đều như nhau. Không giới hạn nước đi: xếp như mục tiêu bên phải."]
# Room 7's row and column board: its buttons are plain knobs, and the first player learned what one
# does only by pressing it.
ROW_WORDS68 = [
    "A button at the end of a row or column pushes that line one place away from it; the piece pushed off comes back in at the other end. Match the goal.",
    "الزر عند طرف صف أو عمود يدفع ذلك الخط مكاناً واحداً بعيداً عنه؛ والقطعة التي تخرج تعود من الطرف الآخر. طابق الهدف.",
    "En knap for enden af en række eller søjle skubber den linje én plads væk fra sig; brikken, der skubbes ud, kommer ind igen i den anden ende. Følg målet.",
    "Un bouton au bout d'une rangée ou d'une colonne la pousse d'une place en s'éloignant de lui ; la pièce poussée dehors revient à l'autre bout. Reproduisez le modèle.",
    "Ein Knopf am Ende einer Reihe oder Spalte schiebt sie einen Platz von sich weg; der hinausgeschobene Stein kommt am anderen Ende wieder herein. Stelle das Ziel nach.",
    "Ένα κουμπί στην άκρη μιας γραμμής ή στήλης τη σπρώχνει μία θέση μακριά του· το κομμάτι που βγαίνει ξαναμπαίνει από την άλλη άκρη. Φτιάξε τον στόχο.",
    "Un pulsante in fondo a una riga o colonna la spinge di un posto lontano da sé; il pezzo spinto fuori rientra dall'altro capo. Riproduci l'obiettivo.",
    "行や列の端のボタンは、その列をボタンから離れる向きに一つ押す。押し出された駒は反対の端から戻る。目標のとおりに並べよう。",
    "줄이나 열 끝의 버튼은 그 줄을 버튼 반대쪽으로 한 칸 밉니다. 밀려 나간 말은 반대쪽 끝으로 다시 들어옵니다. 목표처럼 맞추세요.",
    "Butang di hujung baris atau lajur menolak garisan itu satu tempat menjauhinya; kepingan yang tertolak keluar masuk semula di hujung lain. Ikut sasaran.",
    "Przycisk na końcu rzędu lub kolumny przesuwa ją o jedno miejsce od siebie; wypchnięty element wraca z drugiego końca. Ułóż jak cel.",
    "Um botão na ponta de uma linha ou coluna a empurra um lugar para longe dele; a peça empurrada para fora volta pela outra ponta. Siga o objetivo.",
    "Кнопка на конце ряда или столбца сдвигает его на одно место от себя; вытолкнутая фишка входит с другого конца. Сложите как цель.",
    "Un botón al final de una fila o columna la empuja un lugar alejándola de él; la pieza que sale vuelve a entrar por el otro extremo. Sigue el objetivo.",
    "En knapp vid slutet av en rad eller kolumn skjuter den ett steg bort från sig; brickan som skjuts ut kommer in igen i andra änden. Följ målet.",
    "Bir satırın ya da sütunun ucundaki düğme onu kendinden uzağa bir yer iter; dışarı itilen taş öbür uçtan geri girer. Hedefe uydur.",
    "Nút ở đầu một hàng hay cột đẩy hàng đó đi một chỗ ra xa nút; quân bị đẩy ra sẽ vào lại ở đầu kia. Xếp như mục tiêu."]
# Room 9's board of blocks of four: every ring there runs clockwise on the screen (the generator
# checks it where it draws the knobs), which the first player found out only by a test press.
TURN_WORDS69 = [
    "A knob turns the four pieces around it one place clockwise. Match the goal.",
    "كل مقبض يدير القطع الأربع حوله مكاناً واحداً باتجاه عقارب الساعة. طابق الهدف.",
    "En knop drejer de fire brikker omkring sig én plads med uret. Følg målet.",
    "Un bouton tourne les quatre pièces autour de lui d'une place dans le sens horaire. Reproduisez le modèle.",
    "Ein Knauf dreht die vier Steine um ihn einen Platz im Uhrzeigersinn. Stelle das Ziel nach.",
    "Ένα κουμπί γυρίζει τα τέσσερα κομμάτια γύρω του μία θέση δεξιόστροφα. Φτιάξε τον στόχο.",
    "Una manopola gira i quattro pezzi intorno a sé di un posto in senso orario. Riproduci l'obiettivo.",
    "つまみはまわりの四つの駒を時計回りに一つ回す。目標のとおりに並べよう。",
    "손잡이는 주위의 네 말을 시계 방향으로 한 칸 돌립니다. 목표처럼 맞추세요.",
    "Tombol memusingkan empat kepingan di sekelilingnya satu tempat mengikut arah jam. Ikut sasaran.",
    "Gałka obraca cztery elementy wokół siebie o jedno miejsce zgodnie z ruchem wskazówek zegara. Ułóż jak cel.",
    "Um botão gira as quatro peças ao seu redor um lugar no sentido horário. Siga o objetivo.",
    "Ручка поворачивает четыре фишки вокруг себя на одно место по часовой стрелке. Сложите как цель.",
    "Un pomo gira las cuatro piezas a su alrededor un lugar en el sentido de las agujas del reloj. Sigue el objetivo.",
    "En knopp vrider de fyra brickorna runt sig ett steg medurs. Följ målet.",
    "Bir topuz çevresindeki dört taşı saat yönünde bir yer döndürür. Hedefe uydur.",
    "Mỗi núm xoay bốn quân quanh nó một chỗ theo chiều kim đồng hồ. Xếp như mục tiêu."]
# The four symbols' view: each symbol stands in the bag on its own, and the first player, finding the
# second, took the two entries for a fault; the view says the pieces found join it here.
JOIN_WORDS = [
    "Each of the four pieces you find joins this card with its part of the code; all stay in your bag until the lock opens.",
    "كل قطعة من القطع الأربع تجدها تنضم إلى هذه البطاقة بجزئها من الرمز؛ وتبقى كلها في حقيبتك حتى يُفتح القفل.",
    "Hver af de fire brikker, du finder, føjes til dette kort med sin del af koden; alle bliver i din taske, til låsen åbnes.",
    "Chacune des quatre pièces trouvées rejoint cette carte avec sa part du code ; toutes restent dans votre sac jusqu'à l'ouverture de la serrure.",
    "Jedes der vier Teile, das du findest, fügt sich mit seinem Teil des Codes zu dieser Karte; alle bleiben in deiner Tasche, bis das Schloss aufgeht.",
    "Κάθε ένα από τα τέσσερα κομμάτια που βρίσκεις ενώνεται με αυτή την κάρτα με το μέρος του κωδικού του· όλα μένουν στην τσάντα σου ώσπου να ανοίξει η κλειδαριά.",
    "Ognuno dei quattro pezzi che trovi si unisce a questa carta con la sua parte del codice; restano tutti nella tua borsa finché la serratura non si apre.",
    "見つけた4つの欠片は、それぞれコードの一部を持ってこのカードに加わる。鍵が開くまで、どれも持ち物に残る。",
    "찾은 네 조각은 각각 코드의 일부와 함께 이 카드에 합쳐집니다. 자물쇠가 열릴 때까지 모두 가방에 남아요.",
    "Setiap satu daripada empat kepingan yang anda temui bercantum pada kad ini dengan bahagian kodnya; semuanya kekal dalam beg anda sehingga kunci terbuka.",
    "Każdy z czterech znalezionych kawałków dołącza do tej karty ze swoją częścią kodu; wszystkie zostają w torbie, aż otworzy się zamek.",
    "Cada uma das quatro peças que encontrar junta-se a este cartão com a sua parte do código; todas ficam na sua bolsa até a fechadura abrir.",
    "Каждый из четырёх найденных кусочков присоединяется к этой карте со своей частью кода; все остаются в сумке, пока не откроется замок.",
    "Cada una de las cuatro piezas que encuentres se une a esta tarjeta con su parte del código; todas se quedan en tu bolsa hasta que se abra la cerradura.",
    "Var och en av de fyra bitar du hittar fogas till det här kortet med sin del av koden; alla stannar i väskan tills låset öppnas.",
    "Bulduğun dört parçanın her biri kodun kendi kısmıyla bu karta katılır; kilit açılana kadar hepsi çantanda kalır.",
    "Mỗi mảnh trong bốn mảnh bạn tìm thấy ghép vào thẻ này cùng phần mã của nó; tất cả ở lại trong túi cho đến khi ổ khóa mở."]
# Room 6's board takes its five pieces from the left only: the first player learnt it from refusals.
ORDER_WORDS = [
    "The pieces go in from the left, 1 to 5: each place shows its piece's mark.",
    "توضع القطع من اليسار، من 1 إلى 5: كل مكان يُظهر علامة قطعته.",
    "Brikkerne sættes i fra venstre, 1 til 5: hver plads viser sin briks mærke.",
    "Les pièces se posent depuis la gauche, de 1 à 5 : chaque place montre la marque de sa pièce.",
    "Die Stücke kommen von links hinein, 1 bis 5: Jeder Platz zeigt das Zeichen seines Stücks.",
    "Τα κομμάτια μπαίνουν από αριστερά, 1 έως 5: κάθε θέση δείχνει το σημάδι του κομματιού της.",
    "I pezzi vanno messi da sinistra, da 1 a 5: ogni posto mostra il segno del suo pezzo.",
    "木片は左から1〜5の順に置く。各場所にその木片の印がある。",
    "조각은 왼쪽부터 1에서 5까지 놓습니다. 자리마다 그 조각의 표시가 있습니다.",
    "Kepingan dimasukkan dari kiri, 1 hingga 5: setiap tempat menunjukkan tanda kepingannya.",
    "Kawałki wkładaj od lewej, od 1 do 5: każde miejsce pokazuje znak swojego kawałka.",
    "As peças entram da esquerda, de 1 a 5: cada lugar mostra a marca da sua peça.",
    "Куски ставятся слева, с 1 по 5: каждое место показывает знак своего куска.",
    "Las piezas van desde la izquierda, del 1 al 5: cada lugar muestra la marca de su pieza.",
    "Bitarna sätts in från vänster, 1 till 5: varje plats visar sin bits märke.",
    "Parçalar soldan, 1'den 5'e konur: her yer kendi parçasının işaretini gösterir.",
    "Đặt các mảnh từ trái sang, từ 1 đến 5: mỗi chỗ có dấu của mảnh của nó."]
# A piece refused by Room 6's board: the order the board fills in, as its places do.
REFUSED_ORDER_WORDS = [
    "Not this one yet: the places fill from the left, 1 to 5, none skipped; each takes the piece whose mark it shows.",
    "ليس هذه الآن: تُملأ الأماكن من اليسار، من 1 إلى 5، دون تخطٍّ؛ كل مكان يأخذ القطعة التي يُظهر علامتها.",
    "Ikke denne endnu: pladserne fyldes fra venstre, 1 til 5, uden spring; hver tager briksen med det mærke, den viser.",
    "Pas encore celle-ci : les places se remplissent depuis la gauche, de 1 à 5, sans en sauter ; chacune prend la pièce dont elle montre la marque.",
    "Dieses noch nicht: Die Plätze füllen sich von links, 1 bis 5, keiner wird übersprungen; jeder nimmt das Stück, dessen Zeichen er zeigt.",
    "Όχι αυτό ακόμη: οι θέσεις γεμίζουν από αριστερά, 1 έως 5, χωρίς να παραλείπεται καμία· η καθεμία παίρνει το κομμάτι του σημαδιού της.",
    "Non ancora questo: i posti si riempiono da sinistra, da 1 a 5, senza saltarne; ognuno prende il pezzo del segno che mostra.",
    "まだこれではない。場所は左から1〜5の順に埋まり、飛ばせない。各場所はその印の木片を取る。",
    "아직 이것이 아니에요. 자리는 왼쪽부터 1에서 5까지 건너뛰지 않고 채워지며, 각 자리는 표시된 조각을 받아요.",
    "Belum yang ini: tempat diisi dari kiri, 1 hingga 5, tanpa melangkau; setiap tempat mengambil kepingan yang tandanya ditunjukkan.",
    "Jeszcze nie ten: miejsca zapełniają się od lewej, od 1 do 5, bez pomijania; każde bierze kawałek ze swoim znakiem.",
    "Ainda não esta: os lugares enchem-se da esquerda, de 1 a 5, sem saltar nenhum; cada um leva a peça da marca que mostra.",
    "Пока не этот: места заполняются слева, с 1 по 5, без пропусков; каждое берёт кусок со своим знаком.",
    "Todavía no esta: los lugares se llenan desde la izquierda, del 1 al 5, sin saltarse ninguno; cada uno toma la pieza de la marca que muestra.",
    "Inte den här än: platserna fylls från vänster, 1 till 5, utan att hoppa över någon; varje plats tar biten med märket den visar.",
    "Henüz bu değil: yerler soldan, 1'den 5'e, atlamadan dolar; her yer gösterdiği işaretin parçasını alır.",
    "Chưa phải mảnh này: các chỗ được lấp từ trái sang, từ 1 đến 5, không bỏ chỗ nào; mỗi chỗ nhận mảnh có dấu của nó."]
REFUSED_ORDER_W = 320
# The binocular is lent: it comes back after each look, which read as a use that failed.
LENT_WORDS = [
    "The binocular comes back to you after each look, until its code opens the chest in Room 6.",
    "يعود المنظار إليك بعد كل نظرة، حتى يفتح رمزه الصندوق في الغرفة 6.",
    "Kikkerten kommer tilbage efter hvert kig, indtil dens kode åbner kisten i rum 6.",
    "Les jumelles vous reviennent après chaque regard, jusqu'à ce que leur code ouvre le coffre de la salle 6.",
    "Das Fernglas kommt nach jedem Blick zurück, bis sein Code die Truhe in Raum 6 öffnet.",
    "Τα κιάλια επιστρέφουν μετά από κάθε ματιά, μέχρι ο κωδικός τους να ανοίξει το σεντούκι στο δωμάτιο 6.",
    "Il binocolo torna a te dopo ogni sguardo, finché il suo codice non apre il baule della stanza 6.",
    "双眼鏡は見るたびに戻ってくる。その番号で部屋6の箱が開くまで。",
    "쌍안경은 볼 때마다 돌아옵니다. 그 번호로 방 6의 상자가 열릴 때까지.",
    "Teropong kembali kepada anda selepas setiap pandangan, sehingga kodnya membuka peti di Bilik 6.",
    "Lornetka wraca po każdym spojrzeniu, dopóki jej kod nie otworzy skrzyni w pokoju 6.",
    "O binóculo volta a você após cada olhada, até que seu código abra o baú da sala 6.",
    "Бинокль возвращается после каждого взгляда, пока его код не откроет сундук в комнате 6.",
    "Los prismáticos vuelven a ti tras cada mirada, hasta que su código abra el cofre de la sala 6.",
    "Kikaren kommer tillbaka efter varje titt, tills dess kod öppnar kistan i rum 6.",
    "Dürbün her bakıştan sonra geri gelir, kodu 6. odadaki sandığı açana dek.",
    "Ống nhòm trở lại sau mỗi lần nhìn, cho đến khi mã của nó mở rương ở phòng 6."]
# The last chest's symbol ends the level at its taking: the first player did not know it was the
# way out.
OUT_WORDS = [
    "The last symbol: take it and the temple lets you out.",
    "الرمز الأخير: خذه فيفتح لك المعبد طريق الخروج.",
    "Det sidste symbol: tag det, så lukker templet dig ud.",
    "Le dernier symbole : prenez-le et le temple vous laisse sortir.",
    "Das letzte Symbol: Nimm es, und der Tempel lässt dich hinaus.",
    "Το τελευταίο σύμβολο: πάρ' το και ο ναός σε αφήνει να βγεις.",
    "L'ultimo simbolo: prendilo e il tempio ti lascia uscire.",
    "最後のシンボル。取れば神殿から外へ出られる。",
    "마지막 상징: 가지면 신전 밖으로 나갈 수 있습니다.",
    "Simbol terakhir: ambil dan kuil akan melepaskan anda keluar.",
    "Ostatni symbol: weź go, a świątynia cię wypuści.",
    "O último símbolo: pegue-o e o templo deixa você sair.",
    "Последний символ: возьмите его, и храм выпустит вас.",
    "El último símbolo: tómalo y el templo te deja salir.",
    "Den sista symbolen: ta den så släpper templet ut dig.",
    "Son sembol: onu al, tapınak seni dışarı bırakır.",
    "Biểu tượng cuối cùng: lấy nó và ngôi đền sẽ cho bạn ra."]
# Room 1's fallen log looks like something to search.
LOG_WORDS = [
    "An old log, nothing in it. The door leads on.",
    "جذع قديم، لا شيء فيه. الباب يقود إلى الأمام.",
    "En gammel stamme, intet i den. Døren fører videre.",
    "Un vieux tronc, rien dedans. La porte mène plus loin.",
    "Ein alter Stamm, nichts darin. Die Tür führt weiter.",
    "Ένας παλιός κορμός, τίποτα μέσα. Η πόρτα οδηγεί πιο πέρα.",
    "Un vecchio tronco, dentro non c'è nulla. La porta conduce oltre.",
    "古い丸太。中には何もない。扉の先へ進もう。",
    "오래된 통나무, 안에 아무것도 없습니다. 문으로 나아가세요.",
    "Batang kayu lama, tiada apa di dalamnya. Pintu membawa ke hadapan.",
    "Stary pień, nic w nim nie ma. Drzwi prowadzą dalej.",
    "Um tronco velho, nada dentro. A porta leva adiante.",
    "Старое бревно, в нём ничего. Дверь ведёт дальше.",
    "Un tronco viejo, nada dentro. La puerta lleva más allá.",
    "En gammal stock, inget i den. Dörren leder vidare.",
    "Eski bir kütük, içinde bir şey yok. Kapı ileri götürür.",
    "Khúc gỗ cũ, bên trong không có gì. Cánh cửa dẫn tiếp."]
# Over Room 6 as the player comes in from Room 4's middle winch: what the winch did (the view moves on
# 200 ms after the wheel goes on, and the first player, taken straight to Room 6, never saw it act).
WINCH_WORDS = [
    "The winch turned: the way to this room is open.",
    "دار الرافع: الطريق إلى هذه الغرفة مفتوح.",
    "Spillet drejede: vejen til dette rum er åben.",
    "Le treuil a tourné : le passage vers cette salle est ouvert.",
    "Die Winde hat sich gedreht: Der Weg in diesen Raum ist offen.",
    "Το βαρούλκο γύρισε: ο δρόμος για αυτό το δωμάτιο άνοιξε.",
    "L'argano ha girato: il passaggio per questa stanza è aperto.",
    "巻き上げ機が回り、この部屋への道が開いた。",
    "권양기가 돌아 이 방으로 가는 길이 열렸어요.",
    "Win berputar: laluan ke bilik ini terbuka.",
    "Kołowrót się obrócił: przejście do tej sali jest otwarte.",
    "O guincho girou: a passagem para esta sala está aberta.",
    "Ворот повернулся: путь в эту комнату открыт.",
    "El torno giró: el paso a esta sala está abierto.",
    "Vinschen vreds om: vägen till det här rummet är öppen.",
    "Vinç döndü: bu odanın yolu açıldı.",
    "Tời đã quay: lối vào căn phòng này đã mở."]
# Over Room 4 as the player comes in from Room 2's star door: what the four stars did (the view
# moves on 200 ms after the last goes in, and the first player found themself in Room 4 not knowing how).
# The four items are drawn as gems in the bag and in the door: the words name them so (called stars,
# they read as Room 4's sign).
STARS_WORDS = [
    "The four gems opened the door: the way to this room is open.",
    "فتحت الجواهر الأربع الباب: الطريق إلى هذه الغرفة مفتوح.",
    "De fire ædelsten åbnede døren: vejen til dette rum er åben.",
    "Les quatre gemmes ont ouvert la porte : le passage vers cette salle est ouvert.",
    "Die vier Edelsteine haben die Tür geöffnet: Der Weg in diesen Raum ist offen.",
    "Τα τέσσερα πετράδια άνοιξαν την πόρτα: ο δρόμος για αυτό το δωμάτιο άνοιξε.",
    "Le quattro gemme hanno aperto la porta: il passaggio per questa stanza è aperto.",
    "四つの宝石が扉を開き、この部屋への道が開いた。",
    "네 개의 보석이 문을 열어 이 방으로 가는 길이 열렸어요.",
    "Empat permata membuka pintu: laluan ke bilik ini terbuka.",
    "Cztery klejnoty otworzyły drzwi: przejście do tej sali jest otwarte.",
    "As quatro gemas abriram a porta: a passagem para esta sala está aberta.",
    "Четыре самоцвета открыли дверь: путь в эту комнату открыт.",
    "Las cuatro gemas abrieron la puerta: el paso a esta sala está abierto.",
    "De fyra ädelstenarna öppnade dörren: vägen till det här rummet är öppen.",
    "Dört mücevher kapıyı açtı: bu odanın yolu açıldı.",
    "Bốn viên đá quý đã mở cánh cửa: lối vào căn phòng này đã mở."]
# The dial panel's check that matches none of its three combinations: the sign stays beside the
# check until a dial turns, worded.
WRONG_WORDS = [
    "Not one of the three: turn the dials and check again.",
    "ليست واحدة من الثلاث: أدر الأقراص وتحقق مجدداً.",
    "Ikke en af de tre: drej skiverne og tjek igen.",
    "Aucune des trois : tournez les disques et vérifiez encore.",
    "Keine der drei: Dreh die Scheiben und prüfe erneut.",
    "Κανένας από τους τρεις: γύρισε τους δίσκους και έλεγξε ξανά.",
    "Nessuna delle tre: gira i dischi e controlla di nuovo.",
    "三つのどれでもない。円盤を回してもう一度。",
    "셋 중 어느 것도 아닙니다. 원판을 돌려 다시 확인하세요.",
    "Bukan salah satu daripada tiga: putar cakera dan semak lagi.",
    "Żadna z trzech: obróć tarcze i sprawdź ponownie.",
    "Nenhuma das três: gire os discos e confira de novo.",
    "Ни одна из трёх: поверните диски и проверьте снова.",
    "Ninguna de las tres: gira los discos y comprueba otra vez.",
    "Ingen av de tre: vrid skivorna och kontrollera igen.",
    "Üçünden biri değil: diskleri çevir ve yeniden dene.",
    "Không phải một trong ba: xoay đĩa rồi thử lại."]
# The dial panel's rule, on it from the first look: its one wrong check's words were the first to
# say that a check takes one room's three colours, each room's code in turn.
RULE_WORDS15 = [
    "One room's three colours per check: set a room's code, check, then the next room's.",
    "كل فحص يأخذ ألوان غرفة واحدة الثلاثة: اضبط رمز غرفة، تحقق، ثم رمز الغرفة التالية.",
    "Hver kontrol tager ét rums tre farver: indstil et rums kode, tjek, så det næste rums.",
    "Chaque vérification prend les trois couleurs d'une salle : réglez le code d'une salle, vérifiez, puis la suivante.",
    "Jede Prüfung nimmt die drei Farben eines Raums: Stell den Code eines Raums ein, prüfe, dann den des nächsten.",
    "Κάθε έλεγχος παίρνει τα τρία χρώματα ενός δωματίου: βάλε τον κωδικό του, έλεγξε, μετά του επόμενου.",
    "Ogni controllo prende i tre colori di una stanza: imposta il codice di una stanza, controlla, poi la successiva.",
    "一回の確認に一つの部屋の三色。部屋の番号を合わせて確認し、次の部屋へ。",
    "한 번 확인에 한 방의 세 색. 한 방의 번호를 맞추고 확인한 뒤 다음 방으로.",
    "Setiap semakan mengambil tiga warna satu bilik: tetapkan kod satu bilik, semak, kemudian bilik seterusnya.",
    "Każde sprawdzenie to trzy kolory jednego pokoju: ustaw kod pokoju, sprawdź, potem następnego.",
    "Cada verificação usa as três cores de uma sala: ajuste o código de uma sala, confira, depois o da seguinte.",
    "Каждая проверка — три цвета одной комнаты: выставьте код комнаты, проверьте, затем следующей.",
    "Cada comprobación toma los tres colores de una sala: pon el código de una sala, comprueba y luego el de la siguiente.",
    "Varje kontroll tar ett rums tre färger: ställ in ett rums kod, kontrollera, sedan nästa rums.",
    "Her denetim bir odanın üç rengini alır: bir odanın kodunu kur, denetle, sonra sonrakinin.",
    "Mỗi lần kiểm tra lấy ba màu của một phòng: đặt mã của một phòng, kiểm tra, rồi đến phòng kế tiếp."]
# Room 2's upper socket: a sign and a code over "key -> Room 3" did not read as the code of the
# lock bearing that sign in Room 3; the words before the room's plate say so.
LOCK_SIGN_WORDS = [
    "The code of the lock with this sign, in:",
    "رمز القفل الذي يحمل هذه العلامة، في:",
    "Koden til låsen med dette tegn, i:",
    "Le code de la serrure à ce signe, dans :",
    "Der Code des Schlosses mit diesem Zeichen, in:",
    "Ο κωδικός της κλειδαριάς με αυτό το σήμα, στο:",
    "Il codice della serratura con questo segno, in:",
    "この印の錠の番号。錠のある部屋：",
    "이 표시가 있는 자물쇠의 번호, 위치:",
    "Kod kunci yang bertanda ini, di:",
    "Kod zamka z tym znakiem, w:",
    "O código da fechadura com este sinal, em:",
    "Код замка с этим знаком, в:",
    "El código de la cerradura con este signo, en:",
    "Koden till låset med det här tecknet, i:",
    "Bu işaretli kilidin kodu, yeri:",
    "Mã của ổ khóa có dấu này, ở:"]
# Room 2's and Room 5's alcoves take their two items one after the other: a drop out of turn is
# refused with the order drawn, in words.
TURN_WORDS = [
    "In this order: first 1, then 2.",
    "بهذا الترتيب: أولاً 1، ثم 2.",
    "I denne rækkefølge: først 1, så 2.",
    "Dans cet ordre : d'abord 1, puis 2.",
    "In dieser Reihenfolge: zuerst 1, dann 2.",
    "Με αυτή τη σειρά: πρώτα το 1, μετά το 2.",
    "In quest'ordine: prima 1, poi 2.",
    "この順番で：まず1、次に2。",
    "이 순서대로: 먼저 1, 그다음 2.",
    "Mengikut susunan ini: mula-mula 1, kemudian 2.",
    "W tej kolejności: najpierw 1, potem 2.",
    "Nesta ordem: primeiro 1, depois 2.",
    "В этом порядке: сначала 1, потом 2.",
    "En este orden: primero 1, luego 2.",
    "I den här ordningen: först 1, sedan 2.",
    "Bu sırayla: önce 1, sonra 2.",
    "Theo thứ tự này: trước 1, rồi 2."]
# Where the boat lands (main9: the island's boat is the level's own code), under the way on: the boat
# does not go back.
BOAT_TO = 9
# The way and the words agree: the way back leads on foot through the doorway, not over the water
# (the first player read "the boat does not go back" beside "Room 7" as two answers to one question).
BOAT_WORDS = ["On foot, by this door: the boat does not go back.", "سيرًا من هذا الباب: القارب لا يعود.",
              "Til fods gennem denne dør: båden sejler ikke tilbage.",
              "À pied, par cette porte : le bateau ne revient pas.",
              "Zu Fuß durch diese Tür: Das Boot fährt nicht zurück.",
              "Με τα πόδια, από αυτή την πόρτα: η βάρκα δεν γυρίζει.",
              "A piedi, da questa porta: la barca non torna.", "この扉から歩いて。ボートは戻らない。",
              "이 문으로 걸어서: 배는 돌아가지 않아요.", "Berjalan melalui pintu ini: bot tidak berpatah balik.",
              "Pieszo, przez te drzwi: łódź nie wraca.", "A pé, por esta porta: o barco não volta.",
              "Пешком, в эту дверь: лодка не вернётся.", "A pie, por esta puerta: la barca no vuelve.",
              "Till fots genom dörren: båten åker inte tillbaka.", "Bu kapıdan yürüyerek: tekne geri dönmez.",
              "Đi bộ qua cửa này: thuyền không quay lại."]
# Under a clue's item view: the item stays in the bag until its lock opens.
KEPT_WORDS = ["Kept in your bag until its lock opens.", "يبقى في حقيبتك حتى يُفتح قفله.",
              "Bliver i din taske, til dens lås åbnes.", "Reste dans votre sac jusqu'à l'ouverture de sa serrure.",
              "Bleibt in deiner Tasche, bis sein Schloss aufgeht.",
              "Μένει στην τσάντα σου ώσπου να ανοίξει η κλειδαριά του.",
              "Resta nella tua borsa finché la sua serratura non si apre.", "鍵が開くまで、持ち物に残る。",
              "자물쇠가 열릴 때까지 가방에 남아요.", "Kekal dalam beg anda sehingga kuncinya terbuka.",
              "Zostaje w torbie, aż otworzy się jego zamek.", "Fica na sua bolsa até a fechadura abrir.",
              "Остаётся в сумке, пока не откроется его замок.", "Se queda en tu bolsa hasta que se abra su cerradura.",
              "Stannar i väskan tills dess lås öppnas.", "Kilidi açılana kadar çantanda kalır.",
              "Ở lại trong túi cho đến khi ổ khóa của nó mở."]
# The item views of the clues the bag keeps until a lock takes them (the level's examined items).
KEPT_VIEWS = sorted({level_art.number(e["view"], "iner") for e in SPEC["examine"]})
# Room 9's plain discs, close up: like the clue panels beside them, they zoomed to nothing at all.
PLAIN_WORDS = ["A plain stone disc: nothing to find here.", "قرص حجري عادي: لا شيء هنا.",
               "En almindelig stenskive: intet at finde her.", "Un simple disque de pierre : rien à trouver ici.",
               "Eine schlichte Steinscheibe: hier ist nichts zu finden.",
               "Ένας απλός πέτρινος δίσκος: τίποτα εδώ.", "Un semplice disco di pietra: qui non c'è niente.",
               "ただの石の円盤。ここには何もない。", "평범한 돌 원반: 여기엔 아무것도 없어요.",
               "Cakera batu biasa: tiada apa-apa di sini.", "Zwykły kamienny krąg: nic tu nie ma.",
               "Um simples disco de pedra: nada aqui.", "Простой каменный диск: здесь ничего нет.",
               "Un simple disco de piedra: aquí no hay nada.", "En enkel stenskiva: inget att hitta här.",
               "Sade bir taş disk: burada bir şey yok.", "Một đĩa đá trơn: ở đây không có gì."]
# Over a challenge board on its first arrival, where the offer is to stand, for the two seconds the
# offer takes to come with the board's input held: the first player's taps in them met nothing, and
# the next ones skipped the board before the offer was read.
OFFER_SOON_WORDS = [
    "A challenge is offered in a moment: wait for it.",
    "سيُعرض عليك تحدٍّ بعد لحظة: انتظره.",
    "Om et øjeblik tilbydes en udfordring: vent på den.",
    "Un défi vous est proposé dans un instant : attendez-le.",
    "Gleich wird eine Herausforderung angeboten: Warte darauf.",
    "Σε λίγο θα σου προταθεί μια πρόκληση: περίμενέ τη.",
    "Tra un attimo ti verrà proposta una sfida: aspettala.",
    "まもなくチャレンジが提示されます。お待ちください。",
    "곧 도전이 제안됩니다. 기다려 주세요.",
    "Satu cabaran akan ditawarkan sebentar lagi: tunggu.",
    "Za chwilę pojawi się wyzwanie: zaczekaj na nie.",
    "Em instantes será oferecido um desafio: aguarde.",
    "Через мгновение будет предложено испытание: подождите.",
    "En un momento se ofrecerá un desafío: espéralo.",
    "Om ett ögonblick erbjuds en utmaning: vänta på den.",
    "Birazdan bir meydan okuma sunulacak: bekleyin.",
    "Sắp có một thử thách được đưa ra: hãy chờ."]
# Each: its symbol's width and height.
OWN_WORDS = {"OfferSoonWords": (OFFER_SOON_WORDS, 150, 110), "PlainWords": (PLAIN_WORDS, 360, 40), "KeptWords": (KEPT_WORDS, 420, 40), "BoatWords": (BOAT_WORDS, 112, 98), "LockSignWords": (LOCK_SIGN_WORDS, 276, 40), "TurnWords": (TURN_WORDS, 232, 40), "RingWords65": (RING_WORDS, 448, 54), "SlideWords": (SLIDE_WORDS, 380, 54), "SlideWords66": (SLIDE_WORDS66, 380, 70), "RowWords68": (ROW_WORDS68, 380, 70), "TurnWords69": (TURN_WORDS69, 380, 54), "JoinWords4": (JOIN_WORDS, 420, 54),
             "OrderWords6": (ORDER_WORDS, 284, 56), "RefusedOrderWords6": (REFUSED_ORDER_WORDS, REFUSED_ORDER_W, 56), "LentWords38": (LENT_WORDS, 440, 40),
             "OutWords58": (OUT_WORDS, 400, 40), "LogWords": (LOG_WORDS, 250, 40),
             "WinchWords": (WINCH_WORDS, 400, 40), "StarsWords": (STARS_WORDS, 400, 54),
             "WrongWords15": (WRONG_WORDS, 300, 40), "RuleWords15": (RULE_WORDS15, 200, 90)}
for _sym, (_texts, _ww, _wh) in OWN_WORDS.items():
    assert len(_texts) == 17, _sym
    level_art.word_symbol(w, _sym, _ww, _wh, "radius=6 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1")
# The boards' clue toggle draws nothing: each board's goal stands beside it from the first look
# (board_goals lays it on the close-up, the toggle being placed hidden), where the first player met
# Room 2's rings goal only behind the toggle's "i". Its two frames stay, as its press plays them.
w("symbol Toggle frames=2 autoplay=no shape=rect w=40 h=40 fill=#000000 alpha=0")
w("symbol Socket autoplay=no shape=ellipse w=36 h=36 fill=#D8AE48 shade=#9A6A2C")
drums("Wheel", 8, "shape=rect w=30 h=44 radius=4 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 30, 44)
# The keyhole a code is tried at; an opened lock's (frame 2) is gone, as there is nothing to try.
w("symbol LockButton frames=2 autoplay=no")
w("  shape plate rect x=0 y=0 w=60 h=40 radius=8 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1 on=1")
w("  shape _ ellipse x=24 y=8 w=12 h=12 fill=#2B2116 noinput on=1")
w("  shape _ rect x=28 y=18 w=4 h=14 fill=#2B2116 noinput on=1")
# A press panel's progress: a pip for each press of its order, lit as the right presses go in.
for n in TAPS:
    level_art.press_pips(w, f"Pips{n}", level_art.press_count(TAP_ANSWER[n]))
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116")
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#D8AE48")
# Dial symbols: four carved signs, one a frame.
colours("Sign4", 4, "shape=rect w=40 h=40 radius=6 fill=#E9DCB5 shade=#9C7F55", PALETTE[:4], 30)
w()


# ---- The rooms are rendered (packages/level11/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips): the engine's wheels stand in the slots the render cut across a chest's
# front, the stones on a panel's carved stones, what goes into a seal in its hollows; what the flat
# clips drew in their 300 x 220 panel (hollows, clues, what a clip hands out) lies on the face.
from render import plan  # noqa: E402

ART, ROOMS, PROP, SCENE_OF, R = level_art.render_level(w, 11, SPEC)
SIZES = plan.SIZES
MID = level_art.render_middles(SIZES)
# Where on each prop the flat 300 x 220 layout lies: its middle's height, its width and height
# (metres, as render/props.py builds the prop).
FACE = {"panel": (1.85, 1.1, 0.8), "chest": (0.42, 0.95, 0.62), "seal": (1.725, 1.0, 0.74),
        "niche": (1.6, 0.8, 0.6), "pedestal": (0.78, 0.62, 0.46), "winch": (0.6, 1.2, 0.8),
        "door": (1.35, 1.2, 1.6)}
CHEST_WHEELS = SIZES["chest"][1] * 0.62 * 0.42   # render/props.py's chest: its wheels' slots


def laid(n, start, grow=1.0):
    """The lines written since out[start], in the flat 300 x 220 layout, moved onto close-up n's face,
    `grow` times as large about its middle."""
    lines = out[start:]
    del out[start:]
    x, y, k = R.laid_on(n, FACE[R.prop(n)])
    out.extend(level_art.laid_lines(lines, x - 150 * k * (grow - 1), y - 110 * k * (grow - 1), k * grow))


# Where, metres up its object, a close-up of a small face (a niche, a dial's seal, a press panel,
# a winch) shows what it gives, each item 44 px tall: laid with the flat 300 x 220 layout it stood
# 15 px tall at its face's corner, over a dial's hollow or off the winch in the air. In the opened
# hollow's middle, on the dial's hub, where the winch's rope ends.
# A chest's, over its code windows, under its rim: laid on the windows' middle, the item hid the
# first window.
PRIZE_AT = {"niche": FACE["niche"][0], "seal": MID["seal"], "panel": FACE["panel"][0], "winch": 0.3,
            "chest": 0.5}
# The items a close-up's body hands out while it is drawn (`puz`), to lie as PRIZE_AT says.
PRIZES = []


def rewards(items, on, y=150, x0=40):
    if PRIZES:
        PRIZES[-1].append((items, on))
        return
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={x0 + 60 * i} y={y} on={on}")


def shown_state(n, view, frames, opens):
    """Close-up n's object in the state its render shows past its first, in `view`: filled from the
    frame after the drop, open from `opens`. Gives the state, None where none is rendered."""
    pre = "" if view == f"zoom{n}" else view + "."
    st = next((s for s in ("open", "filled") if f"{pre}zoom{n}.{s}" in ART), None)
    if st:
        R.layer(n, view, st, f"{2 if st == 'filled' else opens}..{frames}")
    return st


def hollow(n, mid, on):
    """Close-up n's face opened on the frames `on` (its middle `mid` metres up), where no open state
    is rendered: a dark hollow in it, rimmed in the stone's own dark. A bright rim read as the frame
    of something still to take once what lay there was taken. Opaque: the carved stones of a press
    panel showed through a see-through one as ghosts of buttons still there."""
    x, y = R.face(n, -0.45, mid + 0.3)
    x2, y2 = R.face(n, 0.45, mid - 0.3)
    w(f"  shape opening rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius=8 fill=#15110D "
      f"line=#2E2820 linewidth=2 noinput span={on}")


def puz(n, frames, labels, body, copybody=None, opens=None, own=None):
    """A close-up clip of `frames` frames on its object's box, open (and its clue shown) from frame
    `opens` (the last by default), and its scene's copy on the object in the room. `body` draws in
    the flat 300 x 220 layout, laid on the object's face; `own(copy)` in the clip's own units. An
    object rendered with no open state that hands something out shows a dark hollow on its face
    once open."""
    opens = opens or frames
    lab = f" labels={labels}" if labels else ""
    R.clips.add(n)   # the kit finds the neighbours a close-up shows among them
    for sym, b, copy in ((f"Puz{n}", body, False), (f"Puz{n}Copy", copybody or body, True)):
        view = SCENE_OF[f"zoom{n}"] if copy else f"zoom{n}"
        R.head(sym, n, frames, lab)
        if not shown_state(n, view, frames, opens) and R.prop(n) in ("panel", "niche") and \
                (REWARDS.get(n) or n in OPEN_CLUE):
            hollow(n, FACE[R.prop(n)][0], f"{opens}..{frames}")
        start = len(out)
        prized = not copy and R.prop(n) in PRIZE_AT
        if prized:
            PRIZES.append([])
        b()
        given = PRIZES.pop() if prized else []
        at = f"on={frames}" if opens == frames else f"span={opens}..{frames}"
        # A code in a row of its own is drawn after the face is laid (clue_row); the binocular's
        # stays on its lenses.
        if n in OPEN_CLUE and not copy and (n not in CLUE_ROW or n == 38):
            # The far wall's code stands dark and large on the binocular's lenses.
            # Any other as large as the opened face holds it, so that a code of many signs ("1 · 2 ·
            # 10 · 5 · 4") still reads on the stage.
            look = "x=40 w=220 y=90 h=40 size=28 bold align=center colour=#2B2116" if n == 38 else \
                "x=5 w=290 y=90 h=42 size=32 bold align=center colour=#F4E6C0"
            if n != 38:
                # On a dark plate of its own: bare, the digits read as painted across the spool or
                # the chest's front they stood on.
                pw = min(294, 19 * len(OPEN_CLUE[n]) + 36)
                w(f"  shape clueplate rect x={150 - pw // 2} y=86 w={pw} h=50 radius=8 fill=#15110D alpha=0.8 "
                  f"line=#9A6A2C linewidth=2 noinput {at}")
            w(f"  text clue {look} noinput {at} \"{OPEN_CLUE[n]}\"")
            # As large as the code's own plate allows on a face drawn small: in a niche, the room's
            # name under "1 · 2 · 10 · 5 · 4" read smaller than any other plate's.
            if n not in CLUE_ROW:
                lock_room(n, 150, 138, "  ", f" {at}", k=LOCK_ROOM_K.get(R.prop(n), 1.0))
                pair_sign(n, 20, 88, 46, "  ", f" {at}")
        # An alcove's two places, laid at the face's scale, stood 42 px wide with their turns' numbers
        # 12 px tall: as large as the alcove holds them.
        laid(n, start, 1.4 if n in STEPPED and R.prop(n) == "niche" and not copy else 1.0)
        for items, on in given:
            R.rewards(n, items, [f"obj{f}" for f in items], on, PRIZE_AT[R.prop(n)])
        if n in CLUE_ROW and not copy:
            clue_row(n, at)
        if own:
            own(copy)
        if copy:
            way_on_copy(n, frames)
    w()


# The opened objects whose code and its plates stand in a row in their close-up clear of the object:
# on it, they lay over what the player looks at (the chest's code windows, the winch's spool and
# rope). The binocular's code stays on its lenses, where the far wall is seen; its plates stand under
# the viewer, clear of the lenses. {close-up: the row's top on the stage, or None for above the object}
CLUE_ROW = {17: None, 46: None, 53: None, 38: 338}
CODE_PX, PLATE_H, SIGN_PX, ROW_GAP = 28, 46, 44, 10


def clue_row(n, at):
    """Close-up n's code on its plate, the room of its lock and its pair sign, side by side on the
    stage over its object (or at CLUE_ROW's top), centred on it, in the clip's own units."""
    x0, y0, k, _ = level_art.render_clip_at(R.box(n))
    bx, by, bw, _ = R.box(n)
    code = OPEN_CLUE[n] if n != 38 else None
    code_w = 17 * len(code) + 30 if code else 0
    parts = ([("sign", SIGN_PX)] if n in PAIR_SIGN else []) + ([("code", code_w)] if code else []) + \
        ([("room", level_art.LOCK_ROOM_PLATE[0])] if n in LOCK_ROOM else [])
    wide = sum(pw for _, pw in parts) + ROW_GAP * (len(parts) - 1)
    top = CLUE_ROW[n] if CLUE_ROW[n] is not None else by - PLATE_H - 8
    left = bx + bw / 2 - wide / 2
    assert top >= 48 and left >= 100 and left + wide <= 722, (n, top, left, wide)

    def u(v, o=0):
        return round((v - o) / k, 1)
    x = left
    for kind, pw in parts:
        if kind == "sign":
            pair_sign(n, u(x, x0), u(top + (PLATE_H - SIGN_PX) / 2, y0), u(SIGN_PX), "  ", f" {at}")
        elif kind == "code":
            w(f"  shape clueplate rect x={u(x, x0)} y={u(top, y0)} w={u(pw)} h={u(PLATE_H)} radius={u(8)} "
              f"fill=#15110D alpha=0.8 line=#9A6A2C linewidth=2 noinput {at}")
            w(f"  text clue x={u(x, x0)} w={u(pw)} y={u(top + 4, y0)} h={u(PLATE_H - 8)} size={u(CODE_PX)} bold "
              f"align=center colour=#F4E6C0 noinput {at} \"{code}\"")
        else:
            ph = level_art.LOCK_ROOM_PLATE[1]
            level_art.lock_room_plate(w, LOCK_ROOM[n], u(x, x0), u(top + (PLATE_H - ph) / 2, y0), "  ", f" {at}",
                                      k=round(1 / k, 3))
        x += pw + ROW_GAP


# The close-ups that lead on to another room once done (the star door, the middle winch, the door
# out of Room 7): a tap on their spot in the room leads there. Their copies bear that room's way
# plate once done, as a doorway's stands, where the winch read as a close-up that went astray.
LEADS_ON = {level_art.number(k, "puz"): p["finish"]["to"] for k, p in SPEC["puzzles"].items()
            if p["finish"]["to"] and p["finish"]["to"] != SCENE_OF.get(p["view"])}


def way_on_copy(n, frames):
    to = LEADS_ON.get(n)
    if not to:
        return
    lines = []
    level_art.render_way(lines.append, to, (0, 0, 400, 0), "WordOn", face=f"plate_zoom{n}")
    sym = next(line for line in lines if " WayPlate_" in line).split()[2]
    pw, ph = level_art._WAY_PLATES[sym][4:6]
    _, _, k, high = level_art.render_clip_at(ART[SCENE_OF[f"zoom{n}"]]["places"][f"zoom{n}"])
    # As wide as the object at most, in the copy's units.
    m = min(1.0, (level_art.RENDER_UNITS * k - 4) / pw) / k
    # A door's or a seal's plate stands on it, as a doorway's does; a winch's over it, clear of its
    # spool and rope (on them the first player read the plate as a part of the winch).
    y = -ph * m - 4 / k if R.prop(n) == "winch" else high / 2 - ph * m / 2
    w(f"  place plate_zoom{n} {sym} x={round(level_art.RENDER_UNITS / 2 - pw * m / 2)} y={round(y)} "
      f"sx={m:.3f} sy={m:.3f} noinput on={frames}")


def wheels(n, k, copy=False):
    """A code lock's k wheels q1.. in the slots the render cut across its chest's front. On the
    room's copy their faces without digits (too small there to read) where the wheels stand: the
    render's slots alone, a few px each, read as one fewer than the close-up's wheels (Room 7's
    chest of five as a code of four)."""
    step, places = plan.face_places("wheels", k, SIZES["chest"][0])
    kw = R.metres(n, step) * 0.9 / 30
    for i, (x, _) in enumerate(places):
        cx, cy = R.centred(n, x, CHEST_WHEELS, 30, kw)
        if copy:
            w(f"  shape _ rect x={cx} y={round(cy - 7 * kw, 1)} w={round(30 * kw, 1)} h={round(44 * kw, 1)} radius=4 "
              "fill=#9A6A2C line=#F0D080 linewidth=3 noinput span=1..1")
        else:
            w(f"  place q{i + 1} Wheel x={cx} y={round(cy - 7 * kw, 1)} sx={kw:.3f} sy={kw:.3f} span=1..1")


for n, answer in LOCKS.items():
    puz(n, 10, "a1:2", lambda n=n: rewards(REWARDS.get(n, []), 10), own=lambda copy, n=n, k=len(answer): wheels(n, k, copy))


def keys(n, k):
    """A press panel's k stones q1.. on the stones the render carved, each numbered, so the order a
    clue names is pressed by number."""
    step, places = plan.face_places("stones", k)
    ks = R.metres(n, step) * 0.85 / 44
    for b, (x, dz) in enumerate(places):
        cx, cy = R.centred(n, x, MID["panel"] + dz, 44, ks)
        w(f"  place q{b + 1} Two x={cx} y={cy} sx={ks:.3f} sy={ks:.3f} span=1..1")
        # The number on the stone's mark, within it.
        w(f"  text _ x={round(cx + 11 * ks, 1)} y={round(cy + 13 * ks, 1)} w={round(22 * ks, 1)} h={round(18 * ks, 1)} "
          f"size={max(6, round(13 * ks))} bold align=center colour=#FFF4D8 noinput span=1..1 \"{b + 1}\"")


for n, k in TAPS.items():
    puz(n, 10, None, lambda n=n: rewards(REWARDS.get(n, []), 10), own=lambda copy, n=n, k=k: None if copy else keys(n, k))
TAKES = SPEC.drop_items()


def awaited(item, x=104, y=64, k=2.0, span="1..1"):
    """What an empty place takes, drawn faint where it goes (an item is 46 across at scale `k`),
    with the item's own mark hollow on it: a niche, an axle or a socket says what it waits for, as
    its hint does, and which of the items drawn alike. Under it a dark hollow rimmed by a dashed
    ring, the outline of a place: the faint coin alone, bearing no mark, read as a coin to take."""
    cx, cy, r = x + 23 * k, y + 23 * k, 23 * k + 8
    dashed_ring(cx, cy, r, span)
    faint_item(item, x, y, k, span)


def dashed_ring(cx, cy, r, span, name="awaited"):
    """The outline of a place: a dark hollow rimmed by a dashed ring, centred at cx, cy. The hollow
    takes taps, so a tap on an empty place reaches the place and is answered with what it takes."""
    w(f"  shape {name}hollow ellipse x={round(cx - r, 1)} y={round(cy - r, 1)} w={round(2 * r, 1)} h={round(2 * r, 1)} "
      f"fill=#15110D alpha=0.6 span={span}")
    dashes = 18
    for i in range(dashes):
        a, b = 2 * math.pi * i / dashes, 2 * math.pi * (i + 0.55) / dashes
        px, py, pts = level_art.link_poly(cx + r * math.cos(a), cy + r * math.sin(a), cx + r * math.cos(b),
                                          cy + r * math.sin(b), 4)
        w(f"  shape {name + 'ring' if i == 0 else '_'} poly x={px} y={py} points={pts} fill=#F0D080 noinput span={span}")


def faint_item(item, x, y, k, span, name="awaited"):
    """The item a place takes, faint in it but light enough to tell (at 0.4 on the dark hollow Room
    2's tile read as nothing), its own mark bright over the mark the item bears at its corner: in
    the middle the mark hid the item it told apart."""
    w(f"  place {name} Item frame={item} stop x={x} y={y} sx={k:.3f} sy={k:.3f} alpha=0.6 noinput span={span}")
    if item in MARKS:
        MARKS[item](w, round(x + 28 * k, 1), round(y + 28 * k, 1), round(16 * k), "  ", f" span={span}")


for n in SINGLE:
    puz(n, 10, "a1:1", lambda r=REWARDS.get(n, []), f=TAKES[n][0]: (awaited(f), rewards(r, 10)))


def hollows_at(n, k):
    """The corners of close-up n's k hollows (46 units at scale kh) where the render cut them round
    its seal's face, from the top."""
    kh = R.metres(n, 0.26) / 46
    return [R.centred(n, *R.hollow(i, k, MID["seal"]), 46, kh) for i in range(k)], kh


def sockets(n, copy):
    """A hollow for each socket, marked with the item it takes; what goes in sits in its hole."""
    at, kh = hollows_at(n, SOCKETS[n])
    for i, (f, (x, y)) in enumerate(zip(SOCKET_ITEMS[n], at)):
        # The item it takes, faint in the hollow, under the engine's picture of it once set in. Up
        # close it takes taps, so a tap on an empty socket is answered with what the set takes and
        # where each is found (its room's copy leaves the tap to the way into the close-up).
        w(f"  place awaited{i + 1} Item frame={f} stop x={x} y={y} sx={kh:.3f} sy={kh:.3f} alpha=0.35"
          f"{' noinput' if copy else ''} span=1..1")
        if f in MARKS and not copy:
            MARKS[f](w, round(x + 14 * kh, 1), round(y + 14 * kh, 1), indent="  ", suffix=" span=1..1", hollow=True)
        w(f"  place q{i + 1} SetItem frame={f} stop x={x} y={y} sx={kh:.3f} sy={kh:.3f} hidden noinput span=1..1")


for n in SOCKETS:
    puz(n, 10, None, lambda r=REWARDS.get(n, []): rewards(r, 10), own=lambda copy, n=n: sockets(n, copy))
STEP_FRAMES = {"a1": 1, "a2": 5, "a3": 10}
for n in STEPPED:
    def body(n=n, r=REWARDS.get(n, []), copy=False):
        # Each item laid in at a step stays in its hollow from then on, beside the one still to come,
        # until the place opens (its last frame): then the opened hollow shows what it gives, where
        # the items laid in stood drawn over it.
        steps = [d for d in SPEC["drops"] if d["target"] == f"puz{n}"]
        for k, d in enumerate(steps):
            x = 110 + 90 * k - 45 * (len(steps) - 1)
            start = STEP_FRAMES[d["playFrom"]["label"]] + 1
            if R.prop(n) != "niche":
                # A spool's place reads as a place, as the others do: its hollow in a dashed ring,
                # the wheel it takes faint in it (a bare plate with the wheel's mark read as a
                # thing to pick up, and its dark wheel at 0.3 showed nothing).
                dashed_ring(x + 40, 70, 48, f"1..{start - 1}", f"slot{k + 1}")
            # Each hollow shows the item it takes as the bag does, light enough to tell, its mark small
            # at its corner: a niche's faint stick under its mark drawn large read as a blue ball.
            if R.prop(n) == "niche":
                # Filled, a hollow wears a bright rim and a tick: its item at full strength alone,
                # beside the next hollow's item drawn faint, read as a slot lit a little.
                w(f"  shape filled{k + 1} rect x={x - 4} y=36 w=88 h=68 radius=8 fill=#F0D080 noinput span={start}..9")
            hollow_at = len(out)
            level_art.drop_slot(w, d["items"][0], 40, x=x, start=start, name=f"slot{k + 1}",
                                **({"until": 9, "hollow_until": 9} if R.prop(n) == "niche" else {}))
            if R.prop(n) == "niche":
                # A niche's hollows take a tap (its clip answers it with what they take): all drawn
                # without input, a tap on them went through to nothing.
                assert out[hollow_at].startswith(f"  shape slot{k + 1} "), out[hollow_at]
                out[hollow_at] = out[hollow_at].replace(" noinput", "", 1)
            faint_item(d["items"][0], x + 17, 47, 1.0, f"1..{start - 1}", f"awaited{k + 1}")
            if R.prop(n) == "niche":
                # Its turn over it, as the board of Room 6 numbers its places.
                w(f"  text turn{k + 1} x={x + 20} y=2 w=40 h=34 size=28 bold align=center colour=#F0D080 noinput "
                  f"span=1..9 \"{k + 1}\"")
                w(f"  place done{k + 1} Spent x={x + 62} y=26 noinput span={start}..9")
        if n == 36 and not copy:
            w(f"  button hit1 x=110 y=150 w=80 h=40 label=\"\u21bb\" size=12 on=5 {BTN}")
        rewards(r, 10)
    # A niche's copy in its room shows what lies in it as its close-up does: drawing only the opened
    # niche's reward, Room 5's niche with its first item laid in looked empty from the room.
    def laid_only(body=body):
        # The items laid in, and what the opened niche gives, alone: its hollows, turns and faint
        # items stood too small to read on the room's wall.
        at = len(out)
        body()
        kept = [ln for ln in out[at:] if re.match(r"  place (_|obj\d+) Item ", ln) and " alpha=" not in ln]
        out[at:] = [ln.replace("  place _ ", f"  place laid{i + 1} ", 1) for i, ln in enumerate(kept)]

    # A winch's copy shows its places as its close-up does, as the other winches' copies do: with
    # its reward alone, Room 4's right winch bore no place for its wheel in the room.
    puz(n, 10, ",".join(f"{k}:{f}" for k, f in STEP_FRAMES.items()), body,
        laid_only if R.prop(n) == "niche" else lambda body=body: body(copy=True))
# A chest a board locks sends a tap on it on to its board until the board is done: in its room the
# shut chest bears that board, small, on its front, so that a tap that opens the board reads as the
# chest's own lock and not as a neighbour's close-up.
GATE_BOARD = {n: level_art.number(g["puzzle"], "zoom") for n, g in SPEC.gates().items()}


def board_on_front(b, k=0.45):
    wide = 380 + BOARD_LEFT.get(b, 0)
    # Its pieces are clips of their own: without nochildinput they took the taps meant for the
    # chest, which then answered only off the board, at its lower corners.
    w(f"  place _ Puz{b} x={round(150 - wide / 2 * k)} y={round(110 - 150 * k)} sx={k} sy={k} noinput nochildinput "
      "span=1..1")


for n in GATES:
    puz(n, 10, "a2:10", lambda r=REWARDS.get(n, []): rewards(r, 10),
        copybody=lambda r=REWARDS.get(n, []), b=GATE_BOARD.get(n): (board_on_front(b) if b in SKIPS else None,
                                                                    rewards(r, 10)))



def pressed_whole(high, extra=""):
    """A press anywhere on the object: a box over the clip's whole face that draws nothing."""
    w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0{extra}")


# A casket opened by a press anywhere on it.
for n in CLICKS:
    puz(n, 10, "a1:2", lambda r=REWARDS.get(n, []): rewards(r, 10),
        own=lambda copy, n=n: None if copy else pressed_whole(level_art.render_clip_at(R.box(n))[3], " span=1..9"))
# The viewer: the far wall seen through the binocular's two lenses, long enough to read its code
# (four seconds) before the binocular is handed back (its last frame goes back to the first at once).
VIEWER_FRAMES = 120


def viewer():
    # The socket says it takes the binocular, as every other place shows what it takes: a bare "?"
    # socket gave no sign of it.
    awaited(TAKES[38][0], span="1..9")
    for x in (22, 148):
        w(f"  shape _ ellipse x={x} y={38} w=130 h=130 fill=#C9D2B4 shade=#8C9A78 line=#15110D linewidth=8 "
          f"noinput span=10..{VIEWER_FRAMES}")


puz(38, VIEWER_FRAMES, "a1:1", viewer, lambda: None, opens=10)
# The last chest: its item waits on its last frame.
puz(58, 10, "a3:10", lambda: rewards([41], 10),
    own=lambda copy: None if copy else pressed_whole(level_art.render_clip_at(R.box(58))[3], " span=1..9"))
# The dial panel: three dials, a button under each and the check, on its face. Over the dials, apart
# from them (a light over a dial read as that dial being right), a lamp for each combination: unlit
# it bears the sign of the hall whose clue view shows its combination, lit it shows the combination
# found, so the row says how many of the three are in and which are still to find.
# The combinations go in one after another, in the lamps' order: each lamp bears its number before
# its sign, as a step is numbered; three lamps of three boxes side by side read as one code of nine.
LAMP_W, LAMP_H, LAMP_X, LAMP_STEP = 90, 38, 10, 96
for k, (z, combo) in enumerate(DIAL_COMBOS.items(), start=1):
    w(f"symbol Lamp15_{k} frames=2 autoplay=no shape=rect w={LAMP_W} h={LAMP_H} radius=8 fill=#2B2116 "
      "line=#6A5336 linewidth=2")
    w(f"  text order x=2 y=8 w=14 h=22 size=15 bold align=center colour=#F0D080 noinput \"{k}\"")
    level_art.room_sign(w, SIGN[level_art.room_of(SPEC, f"zoom{z}")], 16, 8, 22, "  ")
    for i in range(len(combo)):
        w(f"  shape _ rect x={42 + 14 * i} y=14 w=11 h=11 radius=2 fill=#15110D line=#6A5336 linewidth=1 noinput")
    w("  frame 2")
    w(f"    shape _ rect x=0 y=0 w={LAMP_W} h={LAMP_H} radius=8 fill=#2E9C74 line=#F0D080 linewidth=2 noinput")
    for i, f in enumerate(combo):
        w(f"    place _ Sign4 frame={f} stop x={5 + 21 * i} y=9 sx=0.5 sy=0.5 noinput")
    w("    shape _ poly x=70 y=12 points=2,7;7,13;16,1;14,-1;7,9;4,5 fill=#FFF4D8 noinput")
R.head("Puz15", 15, 2)
start = len(out)
w("  place n1..n3 Sign4 x=60 y=50 dx=70 span=1..1")
for k in range(1, 4):
    w(f"  place s{k} Lamp15_{k} x={LAMP_X + LAMP_STEP * (k - 1)} y=2 span=1..1")
w(f"  button r1..r3 x=55 y=100 dx=70 w=50 h=36 label=\"\u21bb\" size=11 span=1..1 {BTN}")
w(f"  button ok x=110 y=160 w=80 h=40 label=\"\u2713\" size=12 span=1..1 {BTN}")
w("  text clue x=40 y=94 w=220 h=40 size=28 bold align=center colour=#F4E6C0 noinput on=2 \"3 5 2\"")
lock_room(15, 90, 140, "  ", " on=2")
laid(15, start)
R.head("Puz15Copy", 15, 2)
start = len(out)
w("  place n1..n3 Sign4 x=60 y=50 dx=70 noinput span=1..1")
for k in range(1, 4):
    w(f"  place s{k} Lamp15_{k} x={LAMP_X + LAMP_STEP * (k - 1)} y=2 noinput span=1..1")
laid(15, start)
w()
# The clue views of the dials: one combination each, in the dials' signs.
# Each bears at its left the turn and the sign of the lamp it lights, as the lamp does: the colours
# alone did not say which of the panel's three checks they were for, nor in which turn.
COMBO_W = 300
for k, (z, combo) in enumerate(DIAL_COMBOS.items(), start=1):
    w(f"symbol Combo{z} autoplay=no shape=rect w={COMBO_W} h=90 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 "
      "linewidth=3")
    w("  shape lamp rect x=8 y=22 w=58 h=46 radius=8 fill=#2B2116 line=#6A5336 linewidth=2 noinput")
    w(f"  text order x=10 y=30 w=20 h=30 size=22 bold align=center colour=#F0D080 noinput \"{k}\"")
    level_art.room_sign(w, SIGN[level_art.room_of(SPEC, f"zoom{z}")], 32, 31, 28, "  ")
    for i, f in enumerate(combo):
        w(f"  place _ Sign4 frame={f} stop x={84 + 70 * i} y=25 noinput")
    assert 84 + 70 * (len(combo) - 1) + 40 <= COMBO_W - 16

# Skippable boards.
SKIP_PANEL = "shape=rect w=380 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
colours("Kind4", 4, "shape=ellipse w=34 h=34 fill=#8C8170 shade=#4A4136", PALETTE[:4], 26)
colours("Kind5", 5, "shape=rect w=36 h=36 radius=6 fill=#8C8170 shade=#4A4136", PALETTE[:5], 28)
colours("Piece8", 8, "shape=rect w=40 h=40 radius=6 fill=#E9DCB5 shade=#9C7F55", PALETTE[:7] + [None], 32)
# The cream piece is the face's own colour: a dark rim tells it from a free place, on the board and on
# its small goal plate, where the six cream pieces read as free squares.
_cream = max(i for i, ln in enumerate(out) if ln.startswith("    shape _ ellipse ") and "fill=#E9DCB5" in ln)
out[_cream] = out[_cream].replace(" noinput", " line=#4A2E18 linewidth=4 noinput")
w("symbol Blink frames=2 autoplay=no")
w("  frame 2")
w("    shape _ ellipse x=0 y=0 w=44 h=44 fill=#F2A33A alpha=0.5 noinput")
w("symbol Piece5 frames=5 autoplay=no shape=rect w=44 h=44 radius=6 fill=#E9DCB5 shade=#9C7F55")
for f in range(1, 6):
    w(f"  frame {f}")
    if f < 5:
        w(f"    shape _ ellipse x=6 y=6 w=32 h=32 fill={PALETTE[f - 1]} noinput")
    w("    place mc Blink x=0 y=0 noinput")
# Puzzle 68: 25 tiles, a colour by row of the picture and a numeral 1 to 5 on it. Told
# apart by pips 6 px wide (4 px on the goal), the first player read the tiles of one colour only by
# zooming in; the numeral is large enough that the goal plate draws it at a readable size too.
TILE25_SIGN = 20
w("symbol Tile25 frames=25 autoplay=no shape=rect w=40 h=40 radius=4 fill=#E9DCB5 shade=#9C7F55")
for f in range(1, 26):
    w(f"  frame {f}")
    c, count = PALETTE[(f - 1) // 5], (f - 1) % 5 + 1
    w(f"    shape _ rect x=3 y=3 w=34 h=34 radius=4 fill={c} noinput")
    # Light on the dark colours, dark on the gold: the whole square keeps its colour.
    ink = "#2B2116" if c == "#D8AE48" else "#FFF4D8"
    w(f"    text _ x=0 y=8 w=40 h=24 size={TILE25_SIGN} bold align=center colour={ink} noinput \"{count}\"")
w("symbol Arrow autoplay=no shape=ellipse w=22 h=22 fill=#9A6A2C line=#D8AE48 linewidth=1")
w("symbol Knob autoplay=no shape=ellipse w=16 h=16 fill=#9A6A2C line=#D8AE48 linewidth=1")


def board(n, frames=2):
    wide = 380 + BOARD_LEFT.get(n, 0)
    w(f"symbol Puz{n} frames={frames} autoplay=no {SKIP_PANEL.replace('w=380', f'w={wide}')}")
    w(f"  shape solved rect x=20 y=20 w={wide - 40} h=260 radius=10 fill=#2E9C74 alpha=0.4 noinput on={frames}")


# Puzzle 65: an eight-ring with three rings of three inside and around it. Each ring is drawn as its
# track, a groove from place to place with an arrowhead the way its pieces go round; each button, in
# a column left of the board, bears a small map of the board with its own ring lit, so the button
# says which pieces it moves and which way before it is pressed.
pos65 = {}
for i, q in enumerate([2, 5, 9, 11, 12, 10, 8, 4]):
    a = math.pi * 2 * i / 8 - math.pi / 2
    pos65[q] = (int(190 + 95 * math.cos(a)) - 17, int(140 + 95 * math.sin(a)) - 17)
# The outer pieces of the rings of three stand off the eight-ring so that no track runs under a piece
# of another ring; all of them right of the buttons' column. The lowest stands low enough that the
# cyan track to it runs plainly clear of the piece beside it (it grazed that piece's edge, and the
# first player could not tell whether it stopped there).
pos65.update({6: (133, 93), 7: (213, 93), 14: (173, 163), 1: (28, 63), 3: (318, 63), 13: (277, 258)})
pos65 = {q: (x + BOARD_LEFT[65], y) for q, (x, y) in pos65.items()}
RINGS65 = SPEC.board(65)["groups"]
mid65 = {q: (x + 17, y + 17) for q, (x, y) in pos65.items()}


# Every track keeps this far from the middle of each piece it does not join: a piece's radius, half
# a track and a gap that shows between them.
TRACK_CLEAR = 17 + 4 + 3
for _ring in RINGS65:
    for _a, _b in zip(_ring, _ring[1:] + _ring[:1]):
        (_x1, _y1), (_x2, _y2) = mid65[_a], mid65[_b]
        _ln2 = (_x2 - _x1) ** 2 + (_y2 - _y1) ** 2
        for _q, (_px, _py) in mid65.items():
            if _q in (_a, _b):
                continue
            _t = max(0.0, min(1.0, ((_px - _x1) * (_x2 - _x1) + (_py - _y1) * (_y2 - _y1)) / _ln2))
            _d = math.hypot(_x1 + _t * (_x2 - _x1) - _px, _y1 + _t * (_y2 - _y1) - _py)
            assert _d >= TRACK_CLEAR, ("the track", _a, _b, "runs under piece", _q, round(_d, 1))


def ring_track(ring, centres, width, fill, extra, indent="  "):
    """Ring `ring`'s track through `centres` in its order, closed."""
    for a, b in zip(ring, ring[1:] + ring[:1]):
        (x1, y1), (x2, y2) = centres[a], centres[b]
        x, y, pts = level_art.link_poly(x1, y1, x2, y2, width)
        w(f"{indent}shape _ poly x={x} y={y} points={pts} fill={fill} noinput{extra}")


def ring_heads(ring, centres, extra, head, clear, heads, indent="  ", fill="#F0D080"):
    """On each step of ring `ring` an arrowhead `head` long pointing on, over every track: at the
    step's middle or, where that lies under a piece (`clear` its radius) or on another head
    (`heads`, those written so far with their sizes), as near it as is clear."""
    for a, b in zip(ring, ring[1:] + ring[:1]):
        (x1, y1), (x2, y2) = centres[a], centres[b]
        ln = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / ln, (y2 - y1) / ln

        def free(t, h):
            cx, cy = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            return all(math.hypot(cx - px, cy - py) >= clear + h / 2 - 1 for px, py in centres.values()) and \
                all(math.hypot(cx - hx, cy - hy) >= max(h, hh) for hx, hy, hh in heads)
        # As large as the step leaves room for between its pieces, never under 12 px.
        t, h = next(((t, h) for h in range(head, 11, -2) for d in range(0, 40)
                     for t in (0.5 + d / 100, 0.5 - d / 100) if free(t, h)), (None, None))
        assert t is not None, ("no clear place for the arrowhead of step", a, b)
        cx, cy = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        heads.append((cx, cy, h))
        mx, my = cx + ux * h / 2, cy + uy * h / 2
        # A slender head, its point plainly sharper than its back corners: one near-even on all
        # three sides read as pointing whichever way its corner leaned (the first player saw two
        # of the white ring's heads point right while its pieces went down and back).
        tip = [(mx, my), (mx - ux * h - uy * h * HEAD_HALF, my - uy * h + ux * h * HEAD_HALF),
               (mx - ux * h + uy * h * HEAD_HALF, my - uy * h - ux * h * HEAD_HALF)]
        ox, oy = min(p[0] for p in tip), min(p[1] for p in tip)
        # Behind the head, a shaft in its colour as far back as is clear of the pieces: a head
        # alone, small on its dark track, read as a dot; head and shaft read as an arrow.
        bx, by = mx - ux * h, my - uy * h
        back = next((s for s in range(round(h * SHAFT65), 5, -1)
                     if all(math.hypot(bx - ux * s - px, by - uy * s - py) >= clear + 2 for px, py in centres.values())),
                    None)
        if back:
            sx, sy, pts = level_art.link_poly(bx - ux * back, by - uy * back, bx + ux * 2, by + uy * 2, SHAFT65_W)
            w(f"{indent}shape _ poly x={sx} y={sy} points={pts} fill={fill} noinput{extra}")
        w(f"{indent}shape _ poly x={round(ox)} y={round(oy)} points="
          + ";".join(f"{round(px - ox)},{round(py - oy)}" for px, py in tip)
          + f" fill={fill} line=#2E2820 linewidth=2 noinput{extra}")


def clockwise(ring, centres):
    """True when ring `ring`, followed in its order, runs clockwise on the screen (y down)."""
    return level_art.turns_clockwise([centres[q] for q in ring])


# Each ring in a colour of its own, none a piece's: its arrowheads on the board, and on its button its
# track and the way it turns. The first player, with every head alike in one gold and the rings
# crossing, could not tell which heads were the ring of the button pressed, nor which way it went.
RING_COLOURS = ["#FFFFFF", "#FF9A3C", "#5EE0F0", "#F07AE0", "#C8F060"]
assert len(RINGS65) <= len(RING_COLOURS), RINGS65
# The buttons' maps: the board's places at 0.17 of their spread on a dark plate, the ring's own large
# and bright, the others small and dim.
mx0, my0 = min(x for x, _ in mid65.values()), min(y for _, y in mid65.values())
for b, ring in enumerate(RINGS65, start=1):
    w(f"symbol Ring65_{b} autoplay=no shape=rect w={MAP_W + TURN_W} h={MAP_H} radius=8 fill=#9A6A2C shade=#5A3E14 "
      "line=#F0D080 linewidth=2")
    w(f"  shape _ rect x=4 y=4 w={MAP_W - 8} h={MAP_H - 8} radius=5 fill=#2B2116 noinput")
    turn = "\u21bb" if clockwise(ring, mid65) else "\u21ba"
    w(f"  shape _ rect x={MAP_W - 3} y=6 w={TURN_W} h={MAP_H - 12} radius=5 fill=#2B2116 noinput")
    w(f"  text turn x={MAP_W - 4} y=8 w={TURN_W + 2} h={MAP_H - 16} size=26 bold align=center "
      f"colour={RING_COLOURS[b - 1]} noinput \"{turn}\"")
    at = {q: (9 + (x - mx0) * MAP_K, 9 + (y - my0) * MAP_K) for q, (x, y) in mid65.items()}
    ring_track(ring, at, 3, RING_COLOURS[b - 1], "")
    for q, (x, y) in at.items():
        d = 10 if q in ring else 6
        look = "fill=#FFE08A line=#2B2116 linewidth=1" if q in ring else "fill=#6B6152"
        w(f"  shape _ ellipse x={round(x - d / 2, 1)} y={round(y - d / 2, 1)} w={d} h={d} {look} noinput")
board(65)
HEADS65 = []
for ring in RINGS65:
    ring_track(ring, mid65, 8, "#2E2820", " span=1..1")
for b, ring in enumerate(RINGS65):
    ring_heads(ring, mid65, " span=1..1", HEAD65, 17, HEADS65, fill=RING_COLOURS[b])
# Every step of every ring bears its arrowhead, clear of the pieces, most at the full size.
assert len(HEADS65) == sum(len(r) for r in RINGS65), HEADS65
assert sum(h == HEAD65 for _, _, h in HEADS65) >= len(HEADS65) - 2, HEADS65
for q in range(1, 15):
    x, y = pos65[q]
    w(f"  place q{q} Kind4 x={x} y={y} span=1..1")
for b in range(1, len(RINGS65) + 1):
    w(f"  place n{b} Ring65_{b} x=10 y={4 + (MAP_H + 5) * (b - 1)} span=1..1")
# Puzzle 66: two rows of six with a column of three pairs above.
board(66)
cells66 = {7: (3, 0), 8: (3, 1), 9: (3, 2), 10: (3, 3), 11: (3, 4), 12: (3, 5), 13: (4, 0), 14: (4, 1),
           15: (4, 2), 16: (4, 3), 17: (4, 4), 18: (4, 5), 5: (2, 2), 6: (2, 3), 4: (1, 2), 3: (1, 3),
           1: (0, 2), 2: (0, 3)}
# Both token boards move their pieces only along links of their own: each drawn as a groove under
# the places, so a move reads as where a groove runs.
level_art.board_links(w, {q: (50 + 48 * c + 20, 30 + 48 * r + 20) for q, (r, c) in cells66.items()},
                      SPEC.board(66)["links"], extra=" span=1..1")
for q, (r, c) in sorted(cells66.items()):
    w(f"  place q{q} Piece8 x={50 + 48 * c} y={30 + 48 * r} span=1..1")
# Puzzle 67: a cross around its centre q6.
board(67)
cells67 = {1: (168, 30), 2: (98, 100), 3: (238, 100), 6: (168, 170), 4: (98, 230), 5: (238, 230)}
level_art.board_links(w, {q: (x + 22, y + 22) for q, (x, y) in cells67.items()}, SPEC.board(67)["links"],
                      extra=" span=1..1")
for q, (x, y) in cells67.items():
    w(f"  place q{q} Piece5 x={x} y={y} span=1..1")
# Puzzle 68: a five by five board with an arrow at each end of every row and column.
board(68)
for q in range(25):
    w(f"  place q{q + 1} Tile25 x={90 + 42 * (q % 5)} y={45 + 42 * (q // 5)} span=1..1")
for c in range(5):
    w(f"  place n{c + 1} Arrow x={99 + 42 * c} y={20} span=1..1")
    w(f"  place n{15 - c} Arrow x={99 + 42 * c} y={258} span=1..1")
for r in range(5):
    w(f"  place n{6 + r} Arrow x={305} y={54 + 42 * r} span=1..1")
    w(f"  place n{20 - r} Arrow x={62} y={54 + 42 * r} span=1..1")
# Puzzle 69: twenty pieces, every ring a block of four with its button where the four meet.
board(69)
GRID69 = {1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (3, 0), 5: (-1, 1), 6: (0, 1), 7: (1, 1), 8: (2, 1),
          9: (3, 1), 10: (4, 1), 11: (-1, 2), 12: (0, 2), 13: (1, 2), 14: (2, 2), 15: (3, 2), 16: (4, 2),
          17: (0, 3), 18: (1, 3), 19: (2, 3), 20: (3, 3)}
pos69 = {q: (22 + 56 * (c + 1), 30 + 60 * r) for q, (c, r) in GRID69.items()}
for q, (x, y) in pos69.items():
    w(f"  place q{q} Kind5 x={x} y={y} span=1..1")
# Each ring's knob where its four pieces meet, right of and under its top left piece: the third
# ring's stood by another ring's top left (piece 6), so its own left-hand pieces (5, 11) showed no
# knob and read as fixed, and the knob drawn between 6, 7, 12 and 13 turned none of those four.
for b, ring in enumerate(SPEC.board(69)["groups"], start=1):
    first = min(ring, key=lambda q: (GRID69[q][1], GRID69[q][0]))
    assert sorted(GRID69[q] for q in ring) == sorted(
        (GRID69[first][0] + dc, GRID69[first][1] + dr) for dc in (0, 1) for dr in (0, 1)), ring
    x, y = pos69[first]
    w(f"  place n{b} Knob x={x + 38} y={y + 40} span=1..1")
w()

# Item views.
w("symbol InClue frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=12 fill=#E9DCB5 shade=#9C7F55")
w("  shape fold rect x=0 y=0 w=260 h=170 radius=12 fill=#9C7F55 noinput span=1..9")
# Each paper shows the code of the lock its unfolding gives the clue of.
INCLUE = SPEC.clue_papers()
# The room of the lock or panel each paper's code opens: the one whose clue its opening sets.
_FLAGS = level_art._flag_places(SPEC)
PAPER_LOCK_ROOM = {k: level_art.room_of(SPEC, f"zoom{n}") for k in INCLUE
                   for n, l in {**SPEC.locks(), **SPEC.taps()}.items()
                   if ("open", f"iner{k}") in {p[:2] for p in _FLAGS.get(l["clue"], [])}}
assert set(PAPER_LOCK_ROOM) == set(INCLUE), PAPER_LOCK_ROOM
# The item each view examines, drawn large on the folded paper until it opens.
EXAMINED = level_art.examined_items(SPEC)
for k, txt in INCLUE.items():
    w(f"symbol InClue{k} frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=12 fill=#E9DCB5 shade=#9C7F55")
    w(f"  text clue x=20 y=70 w=220 h=30 size=20 bold align=center colour=#2B2116 noinput on=10 \"{txt}\"")
    # Shut, it shows that a tap opens it (folded, sealed, the rings of a tap), and the item it is.
    level_art.sealed_paper(w, 260, 170, "1..9")
    # Under its code, opened, the room of the lock it opens: two papers bear 4532, each for a lock of
    # its own in a room of its own, and the first player, told nothing, tried the second where the
    # first had opened.
    level_art.lock_room_plate(w, PAPER_LOCK_ROOM[k], 130 - level_art.LOCK_ROOM_PLATE[0] // 2, 104, "  ", " on=10")
    if EXAMINED.get(k):
        # Over the fold's left, clear of the "Tap to open" plate the kit lays at the paper's foot.
        w(f"  place _ Item frame={EXAMINED[k]} stop x=16 y=60 sx=1.3 sy=1.3 noinput span=1..9")
        assert 60 + 46 * 1.3 <= 170 - level_art.TAP_TO_OPEN_H - 6
# The four symbols looked at together: each found one shows with its own part of zoom44's code
# under it, so the code reads only as far as the symbols have been found (the engine shows q<k> once
# its symbol is taken).
for i, (f, part) in enumerate(zip(range(28, 32), LOCKS[44]), start=1):
    # Its sign in its place of the code, the others left to the other symbols.
    shows = " ".join(str(d) if k == i else "." for k, d in enumerate(LOCKS[44], start=1))
    w(f"symbol SymbolPart{i} autoplay=no")
    w(f"  place _ Item frame={f} stop x=9 y=0 noinput")
    w(f"  text clue x=0 y=56 w=64 h=34 size=26 bold align=center colour=#2B2116 noinput shows=\"{shows}\" \"{part}\"")
w("symbol FourSymbols autoplay=no shape=rect w=300 h=170 radius=12 fill=#E9DCB5 shade=#9C7F55")
for i in range(4):
    # Where a symbol not yet found will stand: a bare hollow, no part of the code.
    w(f"  shape _ rect x={26 + 64 * i} y=36 w=54 h=54 radius=8 fill=#C8B888 line=#9C7F55 linewidth=1 noinput")
for i in range(4):
    w(f"  place q{i + 1} SymbolPart{i + 1} x={21 + 64 * i} y=40 noinput")
# Under the code, the room of the lock it opens, as every paper's plate names its lock's: read alone,
# 5342 said nothing of where it was to be entered.
level_art.lock_room_plate(w, level_art.room_of(SPEC, "zoom44"), 150 - level_art.LOCK_ROOM_PLATE[0] // 2, 132, "  ")
assert 132 + level_art.LOCK_ROOM_PLATE[1] <= 170 - 2
w()

# The island trap: twelve stepping stones on a five by five grid, the start cell at the top.
GRID = [[int(v) for v in row] for row in SPEC["art"]["island"]]
ROUTES = ["".join(f"q{int(v)}" for v in row) for row in SPEC["art"]["routes"]]
TX, TY = 40, 20


def cellpos(k):
    for r, row in enumerate(GRID):
        for c, v in enumerate(row):
            if v == k:
                return TX + 70 * c, TY + 56 * r
    raise KeyError(k)


w("symbol Stone2 frames=2 autoplay=no shape=ellipse w=56 h=40 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=6 y=6 w=44 h=28 fill=#D8AE48 noinput")
w("symbol Step frames=6 autoplay=no")
w("  shape _ ellipse x=10 y=34 w=16 h=6 fill=#241B12 alpha=0.5 noinput")
w("    key 1 sx=1")
w("    key 3 sx=1.4")
w("    key 6 sx=1")
w("symbol Man frames=4 autoplay=no")
w("  shape body ellipse x=8 y=0 w=20 h=36 fill=#F2A33A noinput")
for f, (dx, dy) in enumerate([(0, -6), (-6, 0), (6, 0), (0, 6)], start=1):
    w(f"  frame {f}")
    w(f"    shape face ellipse x={14 + dx} y={10 + dy} w=8 h=8 fill=#2B2116 noinput")
w("  place mc Step x=0 y=0")
# Across, he says what comes next over his head: on the far shore he stood and the clock ran, the
# first player not knowing that a tap on him leads on.
ACROSS_WORDS = ["Across! Tap him to go on.", "عبرت! انقر عليه لتتابع.", "Ovre! Tryk på ham for at gå videre.",
                "Traversé ! Touchez-le pour continuer.", "Drüben! Tippe ihn an, um weiterzugehen.",
                "Πέρασες! Πάτησέ τον για να συνεχίσεις.", "Attraversato! Toccalo per proseguire.",
                "渡れた！彼をタップして進む。", "건넜어요! 그를 눌러 계속해요.", "Sudah menyeberang! Ketik dia untuk terus.",
                "Po drugiej stronie! Dotknij go, by iść dalej.", "Atravessou! Toque nele para seguir.",
                "Переправа! Нажмите на него, чтобы идти дальше.", "¡Cruzado! Tócalo para seguir.",
                "Över! Tryck på honom för att gå vidare.", "Geçtin! Devam etmek için ona dokun.",
                "Đã qua! Chạm vào anh ấy để đi tiếp."]
ACROSS_W, ACROSS_H = 170, 40
OWN_WORDS["AcrossWords"] = (ACROSS_WORDS, ACROSS_W, ACROSS_H)
level_art.word_symbol(w, "AcrossWords", ACROSS_W, ACROSS_H, "radius=6 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1")
# The island's rule, under it: what a tap does, that no stone sinks, and what is caught. Without it
# the first player took the catch of his first step (no way shown yet) for a stone that sank under
# him, and crossed believing that a stone holds him about a second.
ISLAND_RULE_WORDS = [
    "Press Show the way, then tap the stones in its numbered order: a tap on a stone beside him steps him onto it, "
    "a far one sends him back to the start. No stone sinks: take your time. A step off the way is caught.",
    "اضغط أظهر الطريق، ثم انقر الحجارة بترتيب أرقامه: النقر على حجر بجانبه ينقله إليه، والنقر على حجر بعيد يعيده "
    "إلى البداية. لا يغرق أي حجر: خذ وقتك. الخطوة خارج الطريق يُمسك بها.",
    "Tryk på Vis vejen, og tryk så på stenene i dens nummererede rækkefølge: et tryk på en sten ved siden af ham "
    "flytter ham derhen, en fjern sten sender ham tilbage til start. Ingen sten synker: tag dig god tid. Et skridt "
    "uden for vejen bliver fanget.",
    "Touchez Montrer le chemin, puis touchez les pierres dans l'ordre de ses numéros : une pierre à côté de lui l'y "
    "fait passer, une pierre éloignée le renvoie au départ. Aucune pierre ne coule : prenez votre temps. Un pas hors "
    "du chemin est pris.",
    "Tippe auf Den Weg zeigen, dann tippe die Steine in seiner nummerierten Reihenfolge an: ein Stein neben ihm "
    "lässt ihn dorthin treten, ein ferner schickt ihn zum Start zurück. Kein Stein sinkt: Lass dir Zeit. Ein "
    "Schritt abseits des Weges wird gefangen.",
    "Πάτησε Δείξε τον δρόμο και μετά πάτησε τις πέτρες με τη σειρά των αριθμών του: μια πέτρα δίπλα του τον πάει "
    "εκεί, μια μακρινή τον γυρίζει στην αρχή. Καμία πέτρα δεν βουλιάζει: πάρε τον χρόνο σου. Ένα βήμα εκτός δρόμου "
    "πιάνεται.",
    "Premi Mostra la via, poi tocca le pietre nell'ordine dei suoi numeri: una pietra accanto a lui ve lo porta, una "
    "lontana lo rimanda all'inizio. Nessuna pietra affonda: fai con calma. Un passo fuori dalla via viene preso.",
    "「道を見る」を押し、番号の順に石をタップ。隣の石をタップするとそこへ進み、離れた石だとスタートに戻る。"
    "石は沈まないので、ゆっくりでよい。道から外れた一歩は捕まる。",
    "길 보기를 누른 뒤 번호 순서대로 돌을 누르세요. 옆의 돌을 누르면 그리로 가고, 먼 돌을 누르면 처음으로 "
    "돌아가요. 돌은 가라앉지 않으니 천천히 하세요. 길을 벗어난 걸음은 붙잡혀요.",
    "Tekan Tunjukkan jalan, kemudian ketik batu mengikut urutan nombornya: batu di sebelahnya membawanya ke situ, "
    "batu yang jauh menghantarnya kembali ke permulaan. Tiada batu tenggelam: ambil masa anda. Langkah keluar "
    "jalan ditangkap.",
    "Naciśnij Pokaż drogę, potem dotykaj kamieni w kolejności jej numerów: kamień obok niego przenosi go tam, "
    "daleki odsyła go na start. Żaden kamień nie tonie: nie śpiesz się. Krok poza drogą zostaje złapany.",
    "Toque em Mostrar o caminho e depois toque nas pedras pela ordem dos seus números: uma pedra ao lado dele leva-o "
    "até ela, uma distante manda-o de volta ao início. Nenhuma pedra afunda: não há pressa. Um passo fora do "
    "caminho é apanhado.",
    "Нажмите Показать путь, затем нажимайте камни по порядку его номеров: камень рядом с ним переводит его туда, "
    "дальний возвращает к началу. Камни не тонут: не спешите. Шаг мимо пути ловит ловушка.",
    "Pulsa Mostrar el camino y luego toca las piedras en el orden de sus números: una piedra a su lado lo lleva a "
    "ella, una lejana lo devuelve al inicio. Ninguna piedra se hunde: tómate tu tiempo. Un paso fuera del camino "
    "queda atrapado.",
    "Tryck på Visa vägen och tryck sedan på stenarna i dess numrerade ordning: en sten bredvid honom flyttar honom "
    "dit, en sten längre bort skickar honom tillbaka till start. Ingen sten sjunker: ta god tid. Ett steg utanför "
    "vägen blir fångat.",
    "Yolu göster'e bas, sonra taşlara numara sırasıyla dokun: yanındaki bir taş onu oraya götürür, uzak bir taş "
    "başa döndürür. Hiçbir taş batmaz: acele etme. Yolun dışındaki bir adım yakalanır.",
    "Nhấn Xem đường đi, rồi chạm các viên đá theo thứ tự số của nó: chạm viên đá cạnh anh ấy thì anh bước lên đó, "
    "viên ở xa đưa anh về chỗ xuất phát. Không viên đá nào chìm: cứ từ từ. Bước lệch khỏi đường sẽ bị bắt."]
ISLAND_RULE = (206, 344, 504, 62)
OWN_WORDS["IslandRuleWords"] = (ISLAND_RULE_WORDS, ISLAND_RULE[2], ISLAND_RULE[3])
level_art.word_symbol(w, "IslandRuleWords", ISLAND_RULE[2], ISLAND_RULE[3], "radius=6 fill=#2B2116 alpha=0.85")
# A step before any way is shown is caught: the catch says why (the level's code shows it then), over
# the life panel.
NO_WAY_WORDS = ["No way shown yet: press Show the way first.", "لم يظهر أي طريق بعد: اضغط أظهر الطريق أولًا.",
                "Ingen vej vist endnu: tryk først på Vis vejen.",
                "Aucun chemin montré : touchez d'abord Montrer le chemin.",
                "Noch kein Weg gezeigt: Tippe zuerst auf Den Weg zeigen.",
                "Δεν φάνηκε ακόμη δρόμος: πάτησε πρώτα Δείξε τον δρόμο.",
                "Nessuna via mostrata: premi prima Mostra la via.", "まだ道が出ていない。先に「道を見る」を押す。",
                "아직 길이 보이지 않았어요. 먼저 길 보기를 누르세요.",
                "Belum ada jalan ditunjukkan: tekan Tunjukkan jalan dahulu.",
                "Nie pokazano jeszcze drogi: najpierw naciśnij Pokaż drogę.",
                "Nenhum caminho mostrado: toque primeiro em Mostrar o caminho.",
                "Путь ещё не показан: сначала нажмите Показать путь.",
                "Aún no se ha mostrado ningún camino: pulsa primero Mostrar el camino.",
                "Ingen väg visad än: tryck först på Visa vägen.", "Henüz yol gösterilmedi: önce Yolu göster'e bas.",
                "Chưa có đường nào được chỉ: hãy nhấn Xem đường đi trước."]
NO_WAY = (270, 218, 260, 44)
OWN_WORDS["NoWayWords"] = (NO_WAY_WORDS, NO_WAY[2], NO_WAY[3])
level_art.word_symbol(w, "NoWayWords", NO_WAY[2], NO_WAY[3], "radius=6 fill=#2B2116 alpha=0.92 line=#D8AE48 linewidth=1")
w("symbol Walker autoplay=no")
w("  shape body ellipse x=8 y=0 w=20 h=36 fill=#F2A33A noinput")
w("  shape _ ellipse x=12 y=-10 w=12 h=12 fill=#D8AE48 noinput")
# Over his head, inside the island's right edge and right of the stones (over the last stone of its
# row it hid that stone).
ACROSS_AT = (18 - ACROSS_W + 80, -16 - ACROSS_H)
w(f"  place words AcrossWords x={ACROSS_AT[0]} y={ACROSS_AT[1]} noinput")
# A route shown: the light stays on each stone long enough to follow (ROUTE_HOLD frames, 0.3 s), and
# leaves on every stone it passed the number of each step that lands there (a route comes back over
# some stones), so the whole way reads in its order after it has run and a second press is not
# needed to see it again. Pips under the button say which of the three ways stands shown: each press
# shows the next one.
ROUTE_HOLD = 9
# Under the route button (the island's `hit`, 120 wide at 420, 20).
ROUTE_PIPS = (420 + 60 - 18 - 6, 68)
# Where a stone's first, second and third step numbers stand on it.
STEP_TAGS = [(4, 2), (36, 2), (20, 22)]
# Under the pips, in words, which way of how many stands shown: the pips alone said nothing to the
# first player.
# Any one of the ways crosses: the first player, told "Way 1 of 3" under three pips, took the three
# for stages still to walk once across.
ROUTE_WORDS = ["Way {k} of {n}: any one crosses", "الطريق {k} من {n}: يكفي أيّ واحد",
               "Vej {k} af {n}: én er nok", "Chemin {k} sur {n} : un seul suffit",
               "Weg {k} von {n}: einer reicht", "Δρόμος {k} από {n}: φτάνει ένας",
               "Via {k} di {n}: ne basta una", "道 {k} / {n}：どれか一つで渡れる", "길 {k} / {n}: 하나면 건너요",
               "Jalan {k} daripada {n}: satu sudah cukup", "Droga {k} z {n}: wystarczy jedna",
               "Caminho {k} de {n}: basta um", "Путь {k} из {n}: хватит одного",
               "Camino {k} de {n}: basta uno", "Väg {k} av {n}: en räcker",
               "Yol {k} / {n}: biri yeter", "Đường {k} trên {n}: một đường là đủ"]
ROUTE_WORDS_W, ROUTE_WORDS_H = 200, 26
for k in range(1, len(ROUTES) + 1):
    OWN_WORDS[f"RouteWords{k}"] = ([t.format(k=k, n=len(ROUTES)) for t in ROUTE_WORDS], ROUTE_WORDS_W, ROUTE_WORDS_H)
    level_art.word_symbol(w, f"RouteWords{k}", ROUTE_WORDS_W, ROUTE_WORDS_H, "radius=6 fill=#2B2116 alpha=0.85")
for k, route in enumerate(ROUTES, start=1):
    steps = ["q" + s for s in route.split("q")[1:]]
    last = len(steps) * ROUTE_HOLD + 2
    w(f"symbol Route{k} frames={last} autoplay=no")
    landed = {}
    for i, s in enumerate(steps):
        x, y = cellpos(int(s[1:]))
        tx, ty = STEP_TAGS[landed.get(s, 0)]
        landed[s] = landed.get(s, 0) + 1
        w(f"  shape _ ellipse x={x + tx} y={y + ty} w=18 h=18 fill=#F2A33A line=#FFF4D8 linewidth=1 noinput "
          f"span={2 + ROUTE_HOLD * i}..{last}")
        w(f"  text _ x={x + tx} y={y + ty + 2} w=18 h=14 size=10 bold align=center colour=#2B2116 noinput "
          f"span={2 + ROUTE_HOLD * i}..{last} \"{i + 1}\"")
    for j in range(1, len(ROUTES) + 1):
        look = "fill=#F2A33A line=#FFF4D8" if j == k else "fill=#2B2116 line=#8C8170"
        w(f"  shape _ ellipse x={ROUTE_PIPS[0] + 18 * (j - 1)} y={ROUTE_PIPS[1]} w=12 h=12 {look} linewidth=1 "
          f"noinput span=2..{last}")
    # Under the pips, its right edge by the island's.
    w(f"  place words RouteWords{k} x={min(ROUTE_PIPS[0] + 18 - ROUTE_WORDS_W // 2 + 6, 550 - ROUTE_WORDS_W)} "
      f"y={ROUTE_PIPS[1] + 16} noinput "
      f"span=2..{last}")
    w(f"  shape dot ellipse x=0 y=0 w=24 h=24 fill=#F2A33A alpha=0.8 noinput span=2..{last - 1}")
    for i, s in enumerate(steps):
        x, y = cellpos(int(s[1:]))
        w(f"    key {2 + ROUTE_HOLD * i} x={x + 16} y={y + 8}")
w("symbol RouteShow frames=3 autoplay=no")
for k in range(1, 4):
    w(f"  frame {k}")
    w(f"    place i{k} Route{k} x=0 y=0 noinput")
w("symbol Gate81 frames=10 labels=a1:2 autoplay=no shape=rect w=90 h=60 radius=8 fill=#4A2E18 shade=#241B12 line=#D8AE48 linewidth=1")
w("  shape shore ellipse x=8 y=34 w=74 h=20 fill=#9C7F55 shade=#6B4A28 noinput")
w("  shape leaf rect x=5 y=5 w=80 h=50 fill=#7A4C28 noinput span=1..9")
w("symbol Cover autoplay=no shape=rect w=110 h=80 radius=10 fill=#3C64B4 alpha=0.85")
for y in (22, 42):
    w(f"  shape _ poly x=14 y={y} points=0,8;20,0;41,8;62,0;82,8;82,12;62,4;41,12;20,4;0,12 fill=#7FB8D8 noinput")
# The route button and its word are one clip, so the word goes with the button once the way is
# crossed.
w(f"symbol ShowWayButton autoplay=no shape=rect w=120 h=44 {BTN.replace(' colour=#FFF4D8 bold', '')}")
level_art.word_over(w, SHOW_WAY, 0, 0, 120, 44, "  ", name="showway")
w("symbol Island autoplay=no shape=rect w=560 h=320 radius=12 fill=#1E3A5A shade=#142840")
for k in range(1, 13):
    x, y = cellpos(k)
    w(f"  place q{k} Stone2 x={x} y={y}")
x, y = cellpos(99)
w(f"  shape start ellipse x={x} y={y} w=56 h=40 fill=#9C7F55 noinput")
w("  place stone RouteShow x=0 y=0 noinput")
w(f"  place man Man x={x + 10} y={y - 4}")
w(f"  place md81 Gate81 x=430 y=240")
w("  place qz Cover x=420 y=230")
# Across, the man stands on the far shore by the way on, where he stood in the water right of the
# last stone.
MANZ = (430 + 45 - 18, 240 + 44 - 36)
w(f"  place manz Walker x={MANZ[0]} y={MANZ[1]} noinput")
# His feet (the Walker's body 8..28 wide, 36 high) on the gate's shore (8, 34, 74 x 20 in the gate).
assert 430 + 8 <= MANZ[0] + 8 and MANZ[0] + 28 <= 430 + 82 and 240 + 34 <= MANZ[1] + 36 <= 240 + 54
# His words stand inside the island and clear of every stone (each 56 x 40).
_wx, _wy = MANZ[0] + ACROSS_AT[0], MANZ[1] + ACROSS_AT[1]
assert 0 <= _wx and _wx + ACROSS_W <= 560 and 0 <= _wy, (_wx, _wy)
for _k in range(1, 13):
    _sx, _sy = cellpos(_k)
    assert not (_wx < _sx + 56 and _sx < _wx + ACROSS_W and _wy < _sy + 40 and _sy < _wy + ACROSS_H), (_k, _wx, _wy)
w("  place hit ShowWayButton x=420 y=20")
level_art.life_panel(w, "LifePanel", "trapouttxt", "tryagain", caption=(160, 28), wide=260, high=160)
w()
# Scene clips. The entrance's door and main6's passage stand in doorways of their own: each a clip
# on its rendered box, its open state the render's layer.
def door_head(sym, view, clip, frames, labels):
    """A clip on the rendered door `clip` of scene `view`, drawing nothing of its own; (its box's
    height in units, its scale)."""
    box = ART[view]["places"][clip]
    _, _, k, high = level_art.render_clip_at(box)
    w(f"symbol {sym} frames={frames}{' labels=' + labels if labels else ''} autoplay=no shape=rect "
      f"w={level_art.RENDER_UNITS} h={high} fill=#000000 alpha=0")
    return box, high, k


box, high, _ = door_head("Entrance", "main1", "bt1", 10, "a1:2")
pressed_whole(high, " span=1..9")
level_art.render_layer(w, ART, "main1.bt1.open", box, " span=2..10")
w("symbol Board6 frames=25 labels=a1:1,a2:5,a3:9,a4:13,a5:17,a6:25 autoplay=no shape=rect w=200 h=70 radius=8 fill=#4A4136 line=#2E2820 linewidth=2")
# The pieces go in from the left, one after another: each place bears its turn's number over it, and
# an arrow under the row runs the way the board fills.
w("  shape _ poly x=10 y=59 points=0,3;172,3;172,0;180,5;172,10;172,7;0,7 fill=#D8AE48 noinput")
for i, lab in enumerate([5, 9, 13, 17, 25]):
    w(f"  text step{i + 1} x={10 + 38 * i} y=1 w=34 h=13 size=11 bold align=center colour=#F0D080 noinput \"{i + 1}\"")
    w(f"  shape _ rect x={10 + 38 * i} y=15 w=34 h=40 radius=4 fill=#2B2116 line=#9A6A2C linewidth=1 noinput "
      f"span=1..{lab - 1}")
    MARKS[BOARD_ORDER[i]](w, 19 + 38 * i, 27, indent="  ", suffix=f" span=1..{lab - 1}", hollow=True)
    w(f"  shape piece{i + 1} rect x={10 + 38 * i} y=15 w=34 h=40 radius=4 fill=#7A4C28 noinput span={lab}..25")
    MARKS[BOARD_ORDER[i]](w, 19 + 38 * i, 27, indent="  ", suffix=f" span={lab}..25")
# The passage's door opens as its render's layer; once open, the doorway itself leads on, worded
# as a way is (its way plate).
box, high, k = door_head("Passage", "main6", "m6", 10, "a1:2")
pressed_whole(high, " span=1..9")
level_art.render_layer(w, ART, "main6.m6.open", box, " span=2..10")
level_art.render_door_way(w, "main7", high, k, 10)
# The bars across the passage's door until the board below them is filled.
_, high, _ = door_head("Door6", "main6", "m6", 1, "")
for y in (0.26, 0.63):
    w(f"  shape _ rect x=-8 y={round(high * y)} w={level_art.RENDER_UNITS + 16} h={round(high * 0.075)} radius=4 "
      "fill=#3A3A3A shade=#1E1E1E line=#15110D linewidth=2 noinput")
pressed_whole(high)
# The last chest, over the whole of main9: once the wheels are in the slots under the rings board on
# the wall over it ("a2"), the board opens its close-up; the chest stands open once the board is
# solved ("a3"), as its close-up opens then: drawn open from "a2", it stood open in the room while
# its close-up showed it shut.
BOX58, BOX69 = ART["main9"]["places"]["zoom58"], ART["main9"]["places"]["zoom69"]
w("symbol Chest58 frames=10 labels=a1:1,a2:5,a3:10 autoplay=no")
(lx, ly), (lw, lh) = ART["main9.zoom58.open"]["at"], ART["main9.zoom58.open"]["size"]
w(f"  shape _ picture picture={level_art.render_picture('main9.zoom58.open')} x={lx} y={ly} w={lw} h={lh} noinput "
  "span=10..10")
level_art.render_spot(w, "zoom58", BOX58, indent="  ")
level_art.render_spot(w, "zoom69", BOX69, "span=5..10", indent="  ")
# Until then the board's place on the wall takes a tap and says what it waits for, over the board
# where the play bar leaves room.
level_art.render_spot(w, "panel69", BOX69, "span=1..4", indent="  ")
_sw = 360 + level_art.SIGN_ITEM + (level_art.SIGN_ITEM - 4) * (len(WHEELS57) - 1) + 4
_sx = min(max(BOX69[0] + BOX69[2] // 2 - _sw // 2, 6), 724 - _sw) + _sw - 360
_sy = max(BOX69[1] - level_art.unarmed_height(PANEL_WAIT) - 6, 50)
w(f"  place panel69_waiting {level_art.unarmed_symbol(*PANEL_WAIT)} x={_sx} y={_sy} hidden noinput span=1..4")
# The ending: the way out into the light, its voice, its subtitle.
level_art.voice_clip(w, "voice11")
w("symbol Story frames=40 labels=a1:2,a2:40 autoplay=no shape=rect w=500 h=300 radius=12 fill=#241B12")
w("  shape sun ellipse x=200 y=200 w=100 h=100 fill=#F2A33A noinput")
w("    key 2 y=200")
w("    key 40 y=40")
w("  place pd1 Subtitle x=40 y=250 span=18..40")
w("  place mc VoiceClip x=0 y=0")
# The story page's picture (a page nothing leads to yet): the temple on its island at sunrise.
w("symbol Promo frames=20 autoplay=no shape=rect w=400 h=240 radius=12 fill=#241B12")
w("  shape sky rect x=10 y=10 w=380 h=140 radius=8 fill=#E9A15A shade=#7A4E6A noinput")
w("  shape sun ellipse x=150 y=60 w=100 h=100 fill=#F2A33A noinput")
w("  shape sea rect x=10 y=140 w=380 h=90 radius=8 fill=#2E6A8A shade=#1A3A54 noinput")
w("  shape isle ellipse x=70 y=150 w=260 h=50 fill=#9C7F55 shade=#6B5436 noinput")
w("  shape _ poly x=140 y=100 points=0,60;60,0;120,60 fill=#6B6152 shade=#4A4136 noinput")
w("  shape _ rect x=150 y=160 w=100 h=14 fill=#4A4136 noinput")
w("  shape _ poly x=186 y=126 points=0,34;0,14;7,4;14,0;21,4;28,14;28,34 fill=#15110D noinput")
for x in (96, 282):
    w(f"  shape _ rect x={x} y=120 w=6 h=50 fill=#4A2E18 noinput")
    w(f"  shape _ ellipse x={x - 22} y=108 w=50 h=20 fill=#2E7A4A noinput")
# The ways of a hall stand in a column down its left wall, the hall's own banner over them: clear
# of what stands in the hall, of the room's name and the item's name at the stage's foot and of
# where the close-ups' Back stands (a second tap of a double tap there finds no way out of the
# hall). Each is a doorway, its arrow pointing out through the wall and the name of the room it
# leads to in it, beside that room's sign: a stone bearing the sign alone read as a day and night
# switch, not as a way to a room.
# Each room's way keeps one place in the column, by room number, in every hall: the hall's own
# place holds its banner, so the first player, who found the ways reordered from room to room,
# finds each where it was (a way not yet open leaves its place empty).
WAY_W, WAY_H, WAY_X, WAY_TOP, WAY_STEP = 56, 54, 6, 48, 58
assert WAY_TOP + WAY_STEP * (len(WAYS) - 1) + WAY_H <= level_art.ROOM_NAME_AT[0][1] - 6
for t, sign in SIGN.items():
    w(f"symbol Way{t} autoplay=no shape=rect w={WAY_W} h={WAY_H} radius=8 fill=#8C8170 shade=#5A5044 line=#3A332A "
      "linewidth=2")
    w("  shape _ poly x=3 y=3 points=0,50;0,12;7,4;25,0;43,4;50,12;50,50 fill=#15110D noinput")
    # The arrow drawn on a solid head of its colour as large as its box: the glyph's own head, a few
    # px, read as a dash.
    w("  shape arrowhead poly x=3 y=3 points=0,12;21,0;21,24 fill=#F0D080 noinput")
    w(f"  text arrow x=4 y=3 w=22 h=24 size=18 bold align=center colour=#F0D080 noinput \"{level_art.ARROWS['left']}\"")
    level_art.room_sign(w, sign, 27, 4, 22, "  ")
    _room, _rw, _rh = level_art.way_caption(f"main{t}", "WordOn")
    _k = min((WAY_W - 8) / _rw, 24 / _rh)
    w(f"  place name {_room} x={round((WAY_W - _rw * _k) / 2)} y={WAY_H - 3 - round(_rh * _k)} sx={_k:.2f} sy={_k:.2f} "
      "noinput")
    assert _room == level_art.ROOM_WORD[0].format(level_art.shown_room(t)), (t, _room)
    w(f"symbol Banner{t} autoplay=no shape=poly points=0,0;48,0;48,{WAY_H};24,{WAY_H - 11};0,{WAY_H} fill=#4A2E18 "
      "shade=#2E1C0E")
    level_art.room_sign(w, sign, 8, 6, 32, "  ")
w()

level_art.spent_symbol(w)
# The copies the close-ups show of the neighbours at their edges whose render draws a state past the
# first (a chest opened, a socket filled): the room's copy of each clip as its own close-up draws it,
# without the way on a gate's copy carries, which the gate's own close-up gives. Opened chests and
# filled sockets stood shut and empty beside the close-ups next to them.
NOT_BESIDE = re.compile(r"\s+place plate_zoom\d+ ")
BESIDE = {z: R.neighbours(z, sorted(m for m in R.clips if R.changes(m))) for z in range(1, 70)}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), NOT_BESIDE)
w()

# The level's timeline: the first hall behind the title; each view its own render, the item views
# on the plain ground.
w("symbol Level11 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
level_art.render_background(w, "main1", "room", " span=start..promopg", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN), level_art.COIN_CORNER, lambda: level_art.title_plate(w))
w("  frame promopg")
w("    place promo Promo x=200 y=80")
w("  frame game")

# The hot-spots a room hides once their business is done bear a seal then, so a tap there that does
# nothing reads as done (a board's panel once its chest has given its reward).
SPENT = level_art.spent_spots(SPEC)
# What stands inside the last chest's clip, over the whole of main9.
IN_CHEST = {58, 69}


def lying_on(z, view, k):
    """Where the item of close-up z lies in `view`, k times its size: on a pedestal's top, in a
    niche on its sill, on a panel's or a chest's face."""
    p = R.prop(z)
    on = {"pedestal": SIZES["pedestal"][1] - 0.12, "niche": SIZES["niche"][2] + 0.33,
          "chest": SIZES["chest"][1] * 0.55}.get(p, FACE.get(p, (1.0,))[0])
    x, y = R.stage(z, 0.0, on, view)
    return round(x - 23 * k), round(y - 23 * k)


def board_on_wall(z, view):
    """A board's panel in its room draws its board, small, on its face: its chest sends the player to
    the same board, so the seal the panel gets once the chest's reward is taken reads as that board
    done."""
    x, y = R.stage(z, 0.0, MID["panel"], view)
    bw = R.box(z, view)[2] * FACE["panel"][1] / (level_art.RENDER_EXTENT["panel"][1] - level_art.RENDER_EXTENT["panel"][0])
    wide = 380 + BOARD_LEFT.get(z, 0)
    k = min(bw / wide, bw * 0.75 / 300)
    w(f"    place wallboard{z} Puz{z} x={round(x - wide / 2 * k)} y={round(y - 150 * k)} sx={k:.3f} sy={k:.3f} noinput "
      "nochildinput")
    # Once solved, its goal in its place (the level's code shows it): the board's start, drawn on
    # under the done tick, read as the board left scrambled.
    # (Its place is set once the goals are written: WALL_GOAL holds the board's middle and size.)
    w(f"    place wallgoal{z} Goal_puz{z} {WALL_GOAL}{round(x)},{round(y)},{round(wide * k)},{round(300 * k)} hidden noinput")


WALL_GOAL = "wallgoal_at="

# The ways' column down a hall's left wall, and what main6 hangs over its wall: the places no tick
# may lie on.
WAY_BOXES = [(WAY_X, WAY_TOP + WAY_STEP * i, WAY_W, WAY_H) for i in range(len(WAYS))]
SCENE_DRAWN = {6: [(BOARD6[0], BOARD6[1], 200, 70), (BOARD6[0] + 206, BOARD6[1] + 10, 40, 40),
                   (BOARD6[0] + 252, BOARD6[1] + 8) + OWN_WORDS["OrderWords6"][1:]]}

for s in range(1, 11):
    label = f"main{s}"
    w(f"  frame {label}")
    level_art.render_background(w, "main9" if s == 10 else label, f"art_{label}" if s < 10 else None)
    if s == 10:
        w("    place pr1 Story x=150 y=60")
        w("    place promoskip LangButton x=620 y=420")
        continue
    places = ART[label]["places"]
    room = next(r for r in ROOMS if r["name"] == label)
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    for z in zooms:
        if z not in IN_CHEST:
            level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"])
    for z in zooms:
        if z in SKIPS:
            board_on_wall(z, label)
        if z in PAIR_SIGN and z in LOCKS:
            # The shut chest bears its pair sign high on its front, as its close-up does.
            sx, sy, d = level_art.render_sign_at(places[f"zoom{z}"])
            pair_sign(z, sx, sy, d, name=f"pairsign_zoom{z}")
    for z in COPIES.get(s, []):
        R.place(z, label, f"puz{z}", f"Puz{z}Copy", " noinput")
    # Over the copies: under them, an opened chest's tick was hidden by its open lid.
    for z in zooms:
        if f"zoom{z}" in SPENT:
            # Clear of every other hot-spot, way and what the room hangs on its wall: at a corner a
            # tick stood on the next object along (Room 3's skull pedestal's on the stick's, Room 7's
            # lock box's on the paper chest), and read as that one done while it still had
            # something to give.
            x, y, bw, bh = places[f"zoom{z}"]
            level_art.spent_mark(w, f"zoom{z}", (x, y, 1), (bw, bh), avoid=[
                b for n, b in places.items() if n != f"zoom{z}"] + SCENE_DRAWN.get(s, []) + (WAY_BOXES if 2 <= s <= 7 else []))
    for f in SCENE_OBJ.get(s, []):
        z = [k for k, v in LYING.items() if v == f][0]
        x, y = lying_on(z, label, 0.8)
        # Within its own hot-spot's box: stood on a pedestal's top it rose over the box, where a tap
        # on it reached nothing (or the clue panel above), so the stick read as inert; inside, a tap
        # on it opens the close-up it is taken in.
        bx, by, bw, bh = places[f"zoom{z}"]
        x = min(max(x, bx), bx + bw - LYING_PX)
        y = min(max(y, by), by + bh - LYING_PX)
        others = [n for n, (ox, oy, ow, oh) in places.items() if n.startswith("zoom") and n != f"zoom{z}"
                  and ox < x + LYING_PX and x < ox + ow and oy < y + LYING_PX and y < oy + oh]
        assert not others, (label, f, others)
        w(f"    place obj{f} Item frame={f} stop x={x} y={y} sx=0.8 sy=0.8 noinput")
    for way in room["ways"]:
        level_art.render_way(w, way["to"], places[f"way.{way['to']}"], "WordBack")
        if s == BOAT_TO:
            # Under the way back from where the boat lands, in its doorway: it leads on to Room 7, not
            # back over the water (the first player, come by boat from Room 8, read "Room 7" as a
            # wrong name).
            x, y, bw, bh = places[f"way.{way['to']}"]
            ww, wh = OWN_WORDS["BoatWords"][1:]
            assert ww <= bw - 4 and round(y + bh / 3 + 22) + wh <= y + bh, (ww, wh, bw, bh)
            w(f"    place boatwords BoatWords x={round(x + bw / 2 - ww / 2)} y={round(y + bh / 3 + 22)} noinput")
    if 2 <= s <= 7:
        # The ways between the halls: the column of way stones down the left wall, under the
        # hall's own banner.
        for i, t in enumerate(WAYS):
            if t == s:
                w(f"    place _ Banner{s} x={WAY_X + 4} y={WAY_TOP + WAY_STEP * i} noinput")
            else:
                w(f"    place main{t} Way{t} x={WAY_X} y={WAY_TOP + WAY_STEP * i}")
    if s == 1:
        x, y, k, _ = level_art.render_clip_at(places["bt1"])
        w(f"    place bt1 Entrance x={x} y={y} sx={k:.3f} sy={k:.3f}")
        # The log fallen by the left wall (the room's dressing, where the render laid it) takes a
        # tap and says it holds nothing (the level's code shows its note).
        w("    place log Place x=60 y=312 sx=1.20 sy=0.52 alpha=0")
        w("    place log_note LogWords x=40 y=268 hidden noinput")
    if s == 8:
        # The island fills the room right of its way back.
        w("    place island_trap Island x=206 y=52 sx=0.9 sy=0.9")
        w("    place tskip1 LangButton x=620 y=430")
        # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
        # The rule under the island, under the panel when it comes up.
        w(f"    place rule IslandRuleWords x={ISLAND_RULE[0]} y={ISLAND_RULE[1]} noinput")
        w("    place txt LifePanel x=270 y=266 hidden")
        w(f"    place noway NoWayWords x={NO_WAY[0]} y={NO_WAY[1]} hidden noinput")
    if s == 6:
        # The board of five pieces hangs on the wall over the chests, right of the symbol slots,
        # with its hint beside it; the passage's door stands in its doorway, barred until then.
        w(f"    place mn6 Board6 x={BOARD6[0]} y={BOARD6[1]}")
        w(f"    place mcHint_36 Hint x={BOARD6[0] + 206} y={BOARD6[1] + 10}")
        x, y, k, _ = level_art.render_clip_at(places["m6"])
        w(f"    place m6 Passage x={x} y={y} sx={k:.3f} sy={k:.3f}")
        w(f"    place door Door6 x={x} y={y} sx={k:.3f} sy={k:.3f}")
        # The board's order in words beside it, under the waiting signs.
        w(f"    place order OrderWords6 x={BOARD6[0] + 252} y={BOARD6[1] + 8} noinput")
        # What Room 4's middle winch did, over the room's floor as the player is brought in by it.
        w("    place winch_note WinchWords x=160 y=402 hidden noinput")
        # The board, its hint and its words over the wall alone: drawn over the door's top they hid
        # the door the board opens, and over an object they would take its taps.
        drawn = [(BOARD6[0], BOARD6[1], 200, 70), (BOARD6[0] + 206, BOARD6[1] + 10, 40, 40),
                 (BOARD6[0] + 252, BOARD6[1] + 8) + OWN_WORDS["OrderWords6"][1:]]
        for bx, by, bw, bh in drawn:
            assert bx + bw <= 724 and by >= 46, (bx, by)
            for spot, (ox, oy, ow, oh) in places.items():
                assert not (bx < ox + ow and ox < bx + bw and by < oy + oh and oy < by + bh), (spot, (bx, by))
        # The waiting signs over what waits for the board, above it inside the play area, or under
        # it where above would lie over the board, its hint or its words (the tile dial's sign
        # stood across the board's lower edge).
        boxes = {**{name: places[name] for name in BOARD_WAITS if name != "door"}, "door": places["m6"]}
        for name, (x, y, bw, bh) in boxes.items():
            sx = min(max(x + bw // 2 - 180 + 20, 46), 724 - 360)
            sh = int(re.search(r" h=(\d+)", next(l for l in out if l.startswith(
                f"symbol {level_art.unarmed_symbol(*BOARD_WAITS[name])} "))).group(1))
            sy = next(sy for sy in (max(y - 34, 50), min(y + bh + 4, 414 - sh))
                      if not any(sx < bx + bw2 and bx < sx + 360 and sy < by + bh2 and by < sy + sh
                                 for bx, by, bw2, bh2 in drawn))
            w(f"    place {name}_waiting {level_art.unarmed_symbol(*BOARD_WAITS[name])} x={sx} y={sy} hidden noinput")
    if s == 4:
        # What Room 2's star door did, over the room's floor as the player is brought in by it.
        w("    place stars_note StarsWords x=200 y=360 hidden noinput")
    if s == 9:
        w("    place puz58 Chest58 x=0 y=0")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here".
    spots = [z for z in zooms if z not in IN_CHEST]
    level_art.room_refusal_signs(w, SPEC, spots, places, also=spots, room=label)
# Every way to a room stands at one place in every hall that shows it.
_way_at = {}
for _l in out:
    _m = re.match(r"    place main(\d) Way\1 x=(\d+) y=(\d+)$", _l)
    if _m:
        _way_at.setdefault(_m.group(1), set()).add((_m.group(2), _m.group(3)))
assert len(_way_at) == len(WAYS) and all(len(v) == 1 for v in _way_at.values()), _way_at
# The close-ups: each its render, the object's clip on its box.
ON_BOX = set(LOCKS) | set(TAPS) | set(SINGLE) | set(SOCKETS) | set(STEPPED) | set(GATES) | set(CLICKS) | {15, 38, 58}
# The close-ups of Room 9 that show nothing: no clip, no clue, no pick-up.
PLAIN9 = [z for z in range(1, 70) if SPEC["views"][f"zoom{z}"]["back"] == "main9" and z not in ON_BOX
          and z not in CLUES and z not in SKIPS and z not in LYING and not SPEC["views"][f"zoom{z}"]["pickUps"]
          and not any(p["view"] == f"zoom{z}" for p in SPEC["puzzles"].values())]
assert len(PLAIN9) == 6, PLAIN9
for z in range(1, 70):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE[z], sym="Puz{}Nb")
    if z in PLAIN9:
        w("    place plain PlainWords x=220 y=60 noinput")
    box = R.box(z)
    level_art.button(w, "downbtn2", 20, 420, 70, 48, "Back", "size=12 ", BTN)
    if HINTS.get(z):
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=420")
    if z in LYING:
        # What lies on the object, on it.
        x, y = lying_on(z, view, 1.6)
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x={x} y={y} sx=1.6 sy=1.6")
    # What lies on a neighbour this close-up's render shows, drawn there until it is taken (the
    # level's code hides it then): the kit's copies of neighbours are of clips, and Room 2's and
    # Room 3's pedestals stood bare beside the one looked at while their items still lay on them.
    # Each over a spot leading into the close-up it is taken in: drawn there taking no tap, it read
    # as broken.
    R.lying_beside(z, {m: [(f"nb_obj{f}", f, *lying_on(m, f"zoom{m}", 1.6), 1.6)] for m, f in LYING.items()}, 46,
                   spot=True)
    if z in CLUES:
        level_art.carved_clue(w, CLUES[z])
        if z in PAIR_SIGN and z in LOCK_ROOM:
            # "The code of the lock with this sign, in:" and the room's plate, in one line under the
            # slab (its name kept for the plate, which the walkthrough finds).
            w("    place signwords LockSignWords x=200 y=263 noinput")
            lock_room(z, 480, 266)
        else:
            lock_room(z, 340, 266)
        pair_sign(z, 224, 159, 52)
    if z in DIAL_COMBOS:
        w(f"    place combo Combo{z} x={400 - COMBO_W // 2} y=170 noinput")
        # Under it, the room of the panel it is for, as every code's plate names its lock's room.
        if level_art.room_of(SPEC, f"zoom{z}") != level_art.room_of(SPEC, "zoom15"):
            level_art.lock_room_plate(w, level_art.room_of(SPEC, "zoom15"), 340, 266)
    if z in SKIPS:
        # A wider board stands as much further left, clear of the skip button's column.
        w(f"    place puz{z} Puz{z} x={120 - BOARD_LEFT.get(z, 0)} y=40")
        # The rule under the board, clear of its goal at the right.
        if z == 65:
            w("    place rules RingWords65 x=46 y=346 noinput")
        elif z in (66, 67):
            w(f"    place rules SlideWords{'66' if z == 66 else ''} x=120 y=346 noinput")
        elif z == 68:
            w("    place rules RowWords68 x=120 y=346 noinput")
        elif z == 69:
            w("    place rules TurnWords69 x=120 y=346 noinput")
        w("    place skip_btn LangButton x=560 y=80")
        level_art.button(w, "reset_btn", 575, 130, 90, 36, "Reset", "size=12 ", BTN)
        w(f"    place mcVideo_0{SKIPS[z]} Video x=570 y=180")
        if z != 68:
            w("    place hint Toggle x=600 y=270 hidden")
        if z in (67, 68):
            # The counter stands in the right column, clear of the play bar over the top.
            # Its countdown under the goal, which stands where every board's does, in the right column.
            level_art.challenge_parts(w, "Offer", (200, 150), (560, 432),
                                      "h=24 colour=#F4E6C0 align=center", start='11' if z == 67 else '04:00')
        continue
    if z in ON_BOX:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in LOCKS:
        lx, ly = level_art.render_beside(box, 60, 40)
        w(f"    place lock1 LockButton x={lx} y={ly}")
        pair_sign(z, lx + 4, ly - 58, 52)
    if z in TAPS:
        pw = level_art.press_pips_width(level_art.press_count(TAP_ANSWER[z]))
        ux, uy = level_art.render_under(box, pw, 20, bottom=414)
        w(f"    place loadMc Pips{z} x={ux} y={uy}")
    if z in TAPS or z == 15:
        # A press on a panel still waiting for its clue is refused over its face.
        x, y = R.stage(z, 0.0, MID["panel"])
        w(f"    place puz{z}_refused Refused x={x - 22} y={y - 22} hidden noinput")
    if z == 38:
        # Under the binocular's socket: why it comes back.
        w("    place lent LentWords38 x=180 y=398 noinput")
    if z == 15:
        # Under the panel: a check that matched none of the combinations (the level's code shows
        # it until a dial turns).
        w("    place puz15_wrong WrongWords15 x=250 y=384 hidden noinput")
        # Beside the panel, from the first look: how a check is made.
        w("    place rule RuleWords15 x=30 y=150 noinput")
    if z == 58:
        # Over the chest: its symbol is the way out (the level's code shows it once the chest is
        # open with the symbol in it).
        w("    place wayout OutWords58 x=200 y=54 hidden noinput")
        # Under the chest: what it waits for, at a tap on it.
        ux, uy = level_art.render_under(box, 360, level_art.unarmed_height(CHEST_WAIT), bottom=414)
        w(f"    place puz58_waiting {level_art.unarmed_symbol(*CHEST_WAIT)} x={ux} y={uy} hidden noinput")
    if view in WAITS:
        # Over the lock or panel where the play bar leaves room, else under it, clear of its
        # wheels, stones and progress.
        high = level_art.unarmed_height(WAITS[view])
        ux, uy = level_art.render_under(box, 360, high, over=box[1] - high - 6 >= 46)
        w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[view])} x={ux} y={uy} noinput")
    if z in PLACE_WAITS:
        # Under the place, at a tap on it while it waits: the item it takes and where it is found
        # (the sign's item stands on a plate left of its words).
        level_art.takes_sign_under(w, f"puz{z}_waiting", PLACE_WAITS[z], box)
VIEWS = {i: [f"place in{i} InClue{i} x=230 y=140"] if i in (1, 2, 3, 5, 6) else [] for i in range(1, 11)}
VIEWS[4] = ["place sym4 FourSymbols x=220 y=140"]
# Under each clue the bag keeps until its lock takes it: it stays, so its twins found later pile up
# beside it (the first player took the piling symbols for a fault).
for _i in KEPT_VIEWS:
    _kept = "JoinWords4" if _i == 4 else "KeptWords"
    VIEWS[_i].append(f"place kept {_kept} x={370 - OWN_WORDS[_kept][1] // 2} y=326 noinput")
level_art.item_views(w, VIEWS, BTN, (620, 52, 90, 44), "size=12 ")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 11, "iner10")
# Every board's goal stands at one place, right of the board under its buttons: Room 5's second
# board had it on the left, its first on the right.
level_art.board_goals(SPEC, out, at={z: (504, 258) for z in SKIPS})
# Each wall board's goal, as large as the board it stands for allows, at its middle.
for _i, _line in enumerate(out):
    _m = re.search(rf" Goal_puz(\d+) {WALL_GOAL}(-?\d+),(-?\d+),(\d+),(\d+) ", _line)
    if _m:
        _gw, _gh = (int(v) for v in re.search(
            r" w=(\d+) h=(\d+) ", next(l for l in out if l.startswith(f"symbol Goal_puz{_m.group(1)} "))).groups())
        _cx, _cy, _bw, _bh = (int(v) for v in _m.groups()[1:])
        _g = min(_bw / _gw, _bh / _gh)
        out[_i] = _line.replace(f" {WALL_GOAL}{_cx},{_cy},{_bw},{_bh} ",
                                f" x={round(_cx - _gw * _g / 2)} y={round(_cy - _gh * _g / 2)} sx={_g:.3f} sy={_g:.3f} ")
assert not any(WALL_GOAL in l for l in out), [l for l in out if WALL_GOAL in l]
# Room 4's dial panel keeps its place to show the code it found until that code's chest is open:
# its tick (the level's code shows it once the panel is solved) stands where the spent one will.
_spent15 = next(i for i, l in enumerate(out) if l.startswith("    place zoom15_spent Spent "))
out.insert(_spent15 + 1, out[_spent15].replace("zoom15_spent", "zoom15_done").replace(" noinput", " hidden noinput"))
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 11, locks=True)
# The board of Room 6 refuses a piece out of its order with its own words (ORDER_WORDS): its sign
# alone names its pieces' rooms.
# Room 6's board's sign stands under the board, its hint and its order's words, clear of all three:
# over them it hid the places it named and the order it spoke of.
_under6 = max(by + bh for _, by, _, bh in SCENE_DRAWN[6]) + 6
for _t, _wait in sorted(TAKES_AT.items()):
    _at = (BOARD6[0] + level_art.sign_item_width(_wait[2]) + 4, _under6) if _t == "mn6" else None
    level_art.takes_sign(out, 11, _t, _t, _wait, at=_at, refusal=_t != "mn6")
# An alcove that takes two items in turn refuses one out of turn (or any other) with its order: the
# refusal disc, its two items numbered as its places are, and the words. The first player's skull,
# let go over its own place before the stick was in, read as a drop that did nothing.
TURNS = {n: [d["items"][0] for d in SPEC["drops"] if d["target"] == f"puz{n}"] for n in STEPPED if R.prop(n) == "niche"}
_turn_syms = []
for _n, _items in TURNS.items():
    assert len(_items) == 2, (_n, _items)
    _turn_syms.append(f"symbol RefusedTurn{_n} autoplay=no shape=rect w=250 h=108 radius=10 fill=#2B2116 alpha=0.92 "
                      "line=#D8AE48 linewidth=2")
    _turn_syms.append("  place _ Refused x=8 y=8 noinput")
    for _k, _f in enumerate(_items):
        _x = 60 + 96 * _k
        _turn_syms.append(f"  text _ x={_x} y=16 w=22 h=30 size=24 bold align=center colour=#F0D080 noinput \"{_k + 1}\"")
        _turn_syms.append(f"  place _ Item frame={_f} stop x={_x + 22} y=8 noinput")
    _turn_syms.append(f"  text _ x=130 y=14 w=24 h=30 size=22 bold align=center colour=#F0D080 noinput "
                      f"\"{level_art.ARROWS['right']}\"")
    _turn_syms.append("  place words TurnWords x=9 y=60 noinput")
    # (refusal_signs writes the sign on the line of the target it follows.)
    _at = next(i for i, l in enumerate(out) if f"place puz{_n}_refused Refused " in l)
    out[_at] = out[_at].replace(f"place puz{_n}_refused Refused ", f"place puz{_n}_refused RefusedTurn{_n} ", 1)
# A place that takes one item refuses another with the disc and, under it, the item it takes and
# the room it is found in (the sign a tap on it shows).
for _n, _wait in PLACE_WAITS.items():
    _turn_syms.append(f"symbol RefusedTakes{_n} autoplay=no")
    _turn_syms.append(f"  place _ Refused x={180 - level_art.REFUSED_D // 2} y=0 noinput")
    _turn_syms.append(f"  place words {level_art.unarmed_symbol(*_wait)} x=0 y={level_art.REFUSED_D + 6} noinput")
    _at = next(i for i, l in enumerate(out) if f"place puz{_n}_refused Refused " in l)
    out[_at] = out[_at].replace(f"place puz{_n}_refused Refused ", f"place puz{_n}_refused RefusedTakes{_n} ", 1)
# An alcove that takes two items in turn answers a tap on it while it waits with both: each item
# numbered by its turn, with the room it is found in, and the order in words (the first player's
# taps on its places met nothing, and the order was learnt only from a wrong drop).
for _n, _items in TURNS.items():
    _turn_syms.append(f"symbol WaitTurn{_n} autoplay=no shape=rect w=250 h=160 radius=10 fill=#2B2116 alpha=0.92 "
                      "line=#D8AE48 linewidth=2")
    for _k, _f in enumerate(_items):
        _y = 8 + 52 * _k
        _turn_syms.append(f"  text _ x=10 y={_y + 8} w=22 h=30 size=24 bold align=center colour=#F0D080 noinput \"{_k + 1}\"")
        _turn_syms.append(f"  place _ Item frame={_f} stop x=40 y={_y} noinput")
        _room = level_art.item_room(SPEC, _f)
        assert _room, (_n, _f)
        _sym, _rw, _rh = level_art.way_caption(f"main{_room}", "WordOn")
        _s = min(150 / _rw, 30 / _rh)
        _turn_syms.append(f"  place _ {_sym} x=96 y={round(_y + 23 - _rh * _s / 2)} sx={_s:.2f} sy={_s:.2f} noinput")
    _turn_syms.append("  place words TurnWords x=9 y=112 noinput")
    # In place of the plain "wants an item" sign, where its refusal shows.
    _at = next(i for i, l in enumerate(out) if f"place puz{_n}_waiting WaitingItem " in l)
    _m = re.search(rf"place puz{_n}_refused \S+ x=(-?\d+) y=(-?\d+)", "\n".join(out))
    out[_at] = re.sub(rf"place puz{_n}_waiting WaitingItem x=-?\d+ y=-?\d+",
                      f"place puz{_n}_waiting WaitTurn{_n} x={_m.group(1)} y={_m.group(2)}", out[_at])
# Room 6's board refuses a piece out of its order with the disc and, under it, the order in words:
# the bare disc alone left the first player to find the order by trial. (Not named "words": the
# engine names rooms on a refusal's "words".)
_turn_syms.append(f"symbol RefusedOrder6 autoplay=no")
_turn_syms.append(f"  place _ Refused x={REFUSED_ORDER_W // 2 - level_art.REFUSED_D // 2} y=0 noinput")
_turn_syms.append(f"  place order RefusedOrderWords6 x=0 y={level_art.REFUSED_D + 6} noinput")
_at = next(i for i, l in enumerate(out) if "place mn6_refused Refused " in l)
out[_at] = out[_at].replace("place mn6_refused Refused ", "place mn6_refused RefusedOrder6 ", 1)
_lvl = next(i for i, l in enumerate(out) if l.startswith("symbol Level11 "))
out[_lvl:_lvl] = _turn_syms
# A paper's "Tap to open" stands at its foot's left, clear of the stamp by its folded corner: centred,
# it covered the stamp, which peeped out from under it.
_sym = None
for _i, _line in enumerate(out):
    if _line.startswith("symbol "):
        _sym = _line.split()[1]
    elif _sym and _sym.startswith("InClue") and _line.startswith("  place _ TapToOpen "):
        out[_i] = re.sub(r" x=\d+ ", " x=8 ", _line, count=1)
        _body = out[next(j for j in range(_i, -1, -1) if out[j].startswith("symbol ")):_i]
        for _e in _body:
            _m = re.search(r"ellipse x=([\d.]+) y=([\d.]+) w=([\d.]+) h=([\d.]+) fill=#F2A33A", _e)
            assert not _m or float(_m.group(1)) >= 8 + level_art.TAP_TO_OPEN_W, (_sym, _e)
# Room 9's caskets open at a tap on them up close, and shut they looked like ones that do nothing:
# each says so while shut, as the papers do.
level_art.tap_to_open_words(out, SPEC, 11, views=("zoom",))
for _n in CLICKS:
    _body = out[out.index(next(l for l in out if l.startswith(f"symbol Puz{_n} "))):]
    assert any(" TapToOpen " in l for l in _body[:next(i for i, l in enumerate(_body[1:], 1) if not l.startswith("  "))]), _n
# Exactly the items that open at a press bear the "i".
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)
# The offer's coming, worded where the offer stands once it has come (the level's code shows it for
# the wait).
def offers_coming(lines):
    at = [i for i, l in enumerate(lines) if re.fullmatch(r"    place challenge_mc Offer x=-?\d+ y=-?\d+ overlaps", l)]
    assert len(at) == 2, at
    for i in at[::-1]:
        x, y = re.search(r" x=(-?\d+) y=(-?\d+)", lines[i]).groups()
        lines.insert(i + 1, f"    place offer_soon OfferSoonWords x={x} y={int(y) + 20} hidden noinput overlaps")


assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out, after_offers=offers_coming)


from caption_blocks import blocks, intro, named_title, shell, shipped, table, worded


own = blocks(sys.argv[1])
l1 = shipped(1)
l2 = shipped(2)
l4 = shipped(4)
cap = intro(own, 11) + shell(l1, SPEC["challenges"])
cap += [("Level11.tskip1", l1["Level1.tskip1"]), ("Level11.promoskip", l1["Level1.promoskip"]),
        ("Level11.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.tryagain", l1["LifePanel.txt1"]),
        ("Story.pd1", own.get("Story.pd1", l4["Story.pt1"]))]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Island Temple", "معبد الجزيرة", "Øtemplet", "Le temple de l'île", "Der Inseltempel", "Ο ναός του νησιού",
        "Il tempio dell'isola", "島の神殿", "섬의 신전", "Kuil Pulau", "Świątynia na wyspie", "O templo da ilha",
        "Островной храм", "El templo de la isla", "Öns tempel", "Ada Tapınağı", "Ngôi đền trên đảo"]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {**UNARMED_TEXTS, "Level11.title": named_title(11, NAME), "ShowWayButton.showway": [
    "Show the way", "أظهر الطريق", "Vis vejen", "Montrer le chemin", "Den Weg zeigen", "Δείξε τον δρόμο", "Mostra la via",
    "道を見る", "길 보기", "Tunjukkan jalan", "Pokaż drogę", "Mostrar o caminho", "Показать путь", "Mostrar el camino",
    "Visa vägen", "Yolu göster", "Xem đường đi"], **{sym: texts for sym, (texts, _, _) in OWN_WORDS.items()}})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(11)) + "\n")
