#!/usr/bin/env python3
"""Level 10's art: its rooms rendered (packages/level10/art), what moves drawn by the engine over them."""
import math
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
import caption_blocks  # noqa: E402
from render import plan  # noqa: E402

# The tables the level's description holds come from it (velloran-levelspec 10); what follows
# them here is the art's own: what each close-up shows, where things stand, the rooms' names.
SPEC, CAPS, SCENE = level_art.opening(10, clip="puzz")
NITEMS = len(CAPS) - 1
ICON = {"Knife": "StIconTool", "Bresh": "StIconBrush", "GoldCoin": "StIconCoin", "WoodPiece": "StIconPlank",
        "Scroll": "StIconScroll", "PuzzlePiece": "StIconStone", "IronPlate": "StIconWheel",
        "Shovel": "StIconSpade", "Box": "StIconBox", "Key": "StIconKey", "Symbol": "StIconSymbol",
        "Wheel": "StIconWheel", "Teeth": "StIconJaw", "Hammer": "StIconTool"}

# What each close-up shows; its scene is the one its way back leads to (0: none, zoom61 opens
# from an item view).
WHAT = {
    1: "knife", 2: "crack", 3: "carving", 4: "big lock", 5: "tablet", 6: "lock box", 7: "wall code",
    8: "lock box", 9: "symbol", 10: "symbol", 11: "symbol", 12: "symbol", 13: "lock chest", 14: "wall code",
    15: "lock box", 16: "iron plate", 17: "plate slot", 18: "lock box", 19: "coin", 20: "coin",
    21: "wood piece", 22: "wood piece", 23: "frame", 24: "wall code", 25: "lock box", 26: "soft ground",
    27: "urn", 28: "coin slots", 29: "keyhole", 30: "statue", 31: "mural", 32: "wall code", 33: "lock box",
    34: "button pad", 35: "cupboard", 36: "lock box", 37: "piece slots", 38: "wall code", 39: "button pad",
    40: "lock box", 41: "wall code", 42: "lock box", 43: "symbol slots", 44: "wall code", 45: "lock chest",
    46: "hammer", 47: "button pad", 48: "wall code", 49: "lock box", 50: "wheel", 51: "wheel", 52: "wheel",
    53: "wheel", 54: "wheel", 55: "wheel axles", 56: "wall code", 57: "button pad", 58: "chest",
    59: "wall code", 60: "jaw", 61: "slide tiles", 62: "ball board", 63: "swap stones", 64: "blocks",
    65: "lock chest", 66: "lock box", 67: "symbol slot", 68: "piece", 69: "piece", 70: "piece", 71: "piece",
    72: "piece slots", 73: "swap tiles",
}
ZOOMS = {z: (SCENE[z], what) for z, what in WHAT.items()}
LOCKS = {n: lock["wheels"] for n, lock in SPEC.locks().items()}
ANSWERS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
REWARDS = SPEC.rewards()
TAPS = {n: len(t["buttons"]) for n, t in SPEC.taps().items()}
TAP_ANSWER = {n: t["answer"] for n, t in SPEC.taps().items()}
SINGLE = SPEC.drop_targets()                 # one item, waiting on frame 1
GATES = SPEC.gates()
TARGETS = SPEC.sockets()
SOCKETS = {n: len(t["sockets"]) for n, t in TARGETS.items() if n not in GATES}   # sockets i1..iN
# What each socket shows once filled: the item put in, at once, in the socket's size.
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in TARGETS.items()}
SOCKET_LOOK = "sx=0.8 sy=0.8"
PHASED = {n for n, t in TARGETS.items() if t["waitAt"] == {"phase": "a1"}}       # played on from "a1"
# The clips opened by a press: the close-ups' clips that are no lock, panel, receptacle or gate.
CLICKS = [n for n in SPEC.puzzles() if n not in LOCKS and n not in TAPS and n not in SINGLE and n not in TARGETS]
LYING = SPEC.lying()
CLUES = SPEC.clues()
# A code shared out among several clue views: the part each view gives, in its place.
PART = SPEC.clue_parts()
# Each share is written in its place in the whole ("- 2 - -"), and the shares and their lock bear
# one mark: four plates over three rooms give no order of their own.
CLUE_LOCK = {z: lock for z, (lock, _) in SPEC.clues(numbered=True).items()}
IN_PLACE = {}
for _lock in sorted({CLUE_LOCK[z] for z in PART}):
    _zs = sorted(z for z in PART if CLUE_LOCK[z] == _lock)
    IN_PLACE.update(zip(_zs, level_art.pieces_in_place([SPEC.clues()[z] for z in _zs])))
SPLIT_LOCKS = {CLUE_LOCK[z] for z in PART}
# The clips whose opening is a lock's clue: the brushed carving and tablet, the plate set in its
# slot, the opened cupboard and lock 65 show that lock's code once open.
OPENED = SPEC.clue_clips()
HINTS = SPEC.hints()
NHINTS = SPEC.hint_numbers()[-1]
SKIPS = SPEC.skips()   # close-up: video number
# Scene copies of the close-ups' clips (shown on the scene, under the hot-spot): every clip of a
# close-up of the scene, the last first; scene 6 draws its pad first.
COPIES = SPEC.copies(reverse=True)
assert sorted(COPIES[6]) == sorted([57, 47, 49, 55, 45])
COPIES[6] = [57, 47, 49, 55, 45]
# The gates' copies carry the scene's way into their close-up.
COPY_SPOT = set(GATES)
# Copies that stand in a cell of their own (the way on they carry once solved).
OWN_CELL = COPY_SPOT | {67}
# Items lying on the scenes (the scene hides them once taken), by the close-up that gives them.
SCENE_OBJ = SPEC.scene_items()
NAV = {1: ["main2:to the gallery", "main3:to the store"], 2: ["main1:to the hall", "main3:to the store"],
       3: ["main1:to the hall", "main2:to the gallery"], 4: ["main1:back to the hall"],
       5: ["main1:back to the hall"], 6: ["main5:back"], 7: ["main6:back"], 8: ["main7:back"],
       9: ["main7:back"]}
ROOMS = {1: "Entrance hall", 2: "Gallery", 3: "Store room", 4: "First cave", 5: "Stone hall",
         6: "Wheel hall", 7: "Chest room", 8: "Second cave", 9: "Last hall"}
EXITS = [int(n) for n in SPEC["art"]["mazeExits"][0]]   # ways out of each maze room

out = []
SINK = [out]      # where w writes: the package, or a clip's lines being laid on its object's face


def w(s=""):
    SINK[-1].append(s)


from functools import partial  # noqa: E402

item_frames = partial(level_art.item_frames, w, caps=[c.strip() for c in CAPS],
                      icons={c.strip(): ICON[c.strip()] for c in CAPS[1:]}, nitems=NITEMS)
digits = partial(level_art.digits, w)
colours = partial(level_art.colours, w)


level_art.package_notes(w, """\
Level 10 package: the crypt of the wheels. Nine rendered scenes with two caves, a maze of thirteen rooms,
73 close-ups and nine item views; every label, child, frame count, frame label and sound the
level's controller uses. Written by generate.py beside this file: edit that and re-run it.""")
level_art.package_uses(w, 10, "StIconCoin StIconScroll StIconSymbol StIconJaw StIconWheel "
                              "StIconStone StIconKey StIconTool StIconBrush StIconPlank StIconSpade StIconBox",
                              ["bgloop tone=220 ms=2000 volume=0.3"])
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
level_art.more_games(w)
w("  shape _ rect x=12 y=9 w=12 h=12 radius=2 fill=#F0CC60 noinput")
w("  shape _ rect x=28 y=9 w=12 h=12 radius=2 fill=#7FD8F0 noinput")
w("symbol Holder autoplay=no")
level_art.title_word(w)
# The split code's card shows its pieces in their places, each with the mark they share.
SPLIT_CARDS = {HINTS[lock]: dict(plates=[IN_PLACE[z] for z in sorted(IN_PLACE) if CLUE_LOCK[z] == lock])
               for lock in SPLIT_LOCKS}
# The brush the carving and the tablet take lies hidden in Room 1's sun niche until the tool from
# the niche beside it opens that: "find it in Room 1" sent a player round a room where it could
# not be seen, so both cards say what brings it out.
def in_room(texts, n):
    """The level's own 17 texts with Room n written in as each language names it."""
    return [t.format(room=r.format(n)) for t, r in zip(texts, caption_blocks.ROOM)]


BRUSH_FROM = in_room([
    "Put the item shown here. It hides in {room}'s sun niche: open that with the tool from the niche beside it.",
    "ضع الغرض المعروض هنا. إنه مخبأ في كوة الشمس في {room}: افتحها بالأداة من الكوة المجاورة.",
    "Sæt tingen vist her på plads. Den gemmer sig i solnichen i {room}: åbn den med værktøjet fra nichen ved siden af.",
    "Placez ici l'objet montré. Il se cache dans la niche du soleil ({room}) : ouvrez-la avec l'outil de la niche voisine.",
    "Setz das gezeigte Ding hier ein. Es steckt in der Sonnennische in {room}: öffne sie mit dem Werkzeug aus der Nische daneben.",
    "Βάλε εδώ το αντικείμενο που φαίνεται. Κρύβεται στην κόγχη του ήλιου ({room}): άνοιξέ την με το εργαλείο της διπλανής κόγχης.",
    "Metti qui l'oggetto mostrato. È nascosto nella nicchia del sole ({room}): aprila con l'attrezzo della nicchia accanto.",
    "ここに示した物を置こう。{room}の太陽の壁龕に隠れている：隣の壁龕の道具でそこを開けよう。",
    "여기 보이는 물건을 놓으세요. {room}의 해 벽감에 숨어 있어요: 옆 벽감의 도구로 여세요.",
    "Letakkan barang yang ditunjukkan di sini. Ia tersembunyi dalam ceruk matahari di {room}: bukanya dengan alat dari ceruk di sebelahnya.",
    "Włóż tu pokazany przedmiot. Ukrywa się w niszy słońca ({room}): otwórz ją narzędziem z sąsiedniej niszy.",
    "Coloque aqui o item mostrado. Está escondido no nicho do sol ({room}): abra-o com a ferramenta do nicho ao lado.",
    "Поставьте сюда показанный предмет. Он спрятан в нише солнца ({room}): откройте её инструментом из соседней ниши.",
    "Pon aquí el objeto mostrado. Se esconde en el nicho del sol ({room}): ábrelo con la herramienta del nicho de al lado.",
    "Sätt den visade saken här. Den gömmer sig i solnischen i {room}: öppna den med verktyget från nischen bredvid.",
    "Gösterilen eşyayı buraya koy. Güneş nişinde saklı ({room}): onu yandaki nişin aletiyle aç.",
    "Đặt vật hiện ở đây. Nó nằm giấu trong hốc mặt trời ở {room}: mở hốc bằng dụng cụ từ hốc bên cạnh."], 1)
CARDS = {**SPLIT_CARDS, **{HINTS[z]: dict(texts=BRUSH_FROM) for z in (3, 5)}}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, [c.strip() for c in CAPS], ICON, NHINTS, overrides=CARDS)
HINT_PICS(w)
# The block board sleeps until the scroll (item 34) is opened in its view: the scroll lies in the
# box of item 33, so its sign names the room that box is found in.
WAITS = {"zoom64": level_art.item_wait(SPEC, 34, made_from={34: 33})}
# Every place that takes one item from the bag (a plain ball the hammer breaks, the soft ground the
# shovel digs, the carvings the brush cleans, the rings, the door's slider) answers a tap on it and
# a drop it refuses with that item and the room it is found in: a bare refusal sent a player through
# every item of the bag, and nothing said that a plain ball could be broken at all.
TAKES = {d["target"]: ("takes", level_art.item_room(SPEC, d["items"][0], made_from={17: 16}), d["items"][0])
         for d in SPEC["drops"] if len(d["items"]) == 1}
# So does every set of holes for stones, tablets, discs or knobs alike (the small chest's, Room 3's
# moon and star dials, the winch's): a bare "goes here" or a dial that said nothing left the first
# player trying every disc in the chest and taking the dials for carvings. One picture serves, the
# set's items looking alike; the sign names every room they are found in.
for _set in SPEC["sockets"]:
    _items = [i for s in _set["sockets"] for i in s["items"]]
    assert len({CAPS[i] for i in _items}) == 1, _set["target"]
    _rooms = tuple(sorted({level_art.item_room(SPEC, i) for i in _items}))
    TAKES[_set["target"]] = ("takes", _rooms if len(_rooms) > 1 else _rooms[0], _items[0])
assert all(room for _, room, _ in TAKES.values()), TAKES
# Part filled, a set's sign names only the rooms of what it still lacks.
LEFT = {t: level_art.rooms_left(SPEC, t) for t in TAKES if isinstance(TAKES[t][1], tuple)}
UNARMED_TEXTS = level_art.unarmed_signs(w, {**WAITS, **{f"takes.{t}": v for t, v in TAKES.items()},
                                            **{f"left.{t}.{rooms}": ("takes", rooms, TAKES[t][2])
                                               for t, groups in LEFT.items() for _, rooms in groups}})
level_art.inventory(w, item_frames, slots=34, item=46)
level_art.plate_buttons(w)
w("symbol Socket autoplay=no shape=ellipse w=36 h=36 fill=#D8AE48 shade=#9A6A2C")
WHEEL_FRAMES = 11  # a lock's wheel shows 1 to 10
digits("Wheel", WHEEL_FRAMES, "shape=rect w=30 h=44 radius=4 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 30, 44)
# The code locks' button tries the wheels: the kit's button with its tick and the word Open, so it
# reads as the thing to press once the wheels are set, never as a keyhole waiting for a key.
OPEN = ("OpenWord", 72, 24)
level_art.word_symbol(w, *OPEN)
level_art.lock_button(w, word=OPEN)
# Each press panel's progress: a pip per press of its answer, lit as the right presses go in, where
# a bar that crept a sixth of its length read as no answer to a press at all (the moon pad).
PIPS = level_art.panel_pips(w, SPEC)
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116")
# Both challenge close-ups call their offer's caption achive1 (zoom62 timed, zoom63 moves).
OFFERS = SPEC.offers()
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#D8AE48", own=OFFERS)
w()

# ---- The rooms are rendered (packages/level10/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a chest's
# slots, stones on a panel, items in a seal's hollows. What a clip draws in the 300 x 220 layout of
# a board is laid on its object's face (level_art.RENDER_FACES).
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 10, SPEC)
FACE = level_art.RENDER_FACES
NATIVE = []       # a clip's own lines meanwhile, in its units already
CUR = []          # the close-up whose clip is being written
PUZ_SYMBOL = set()


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def items_z(n):
    return level_art.RENDER_ITEMS_AT.get(R.prop(n), FACE[R.prop(n)][0])


def native(draw):
    """What draw() writes, in the clip's own units (not laid on the face)."""
    SINK.append(NATIVE[-1])
    draw()
    SINK.pop()


def rewards(items, on, y=150, x0=40):
    """What close-up CUR's clip hands out, on frame `on`, 44 px on the close-up, on its object."""
    n = CUR[-1]
    native(lambda: R.items(n, items, z=items_z(n), on=on))


def pressed_whole(n):
    """A press anywhere on the object: a box over the clip's whole face that draws nothing."""
    high = level_art.render_clip_at(R.box(n))[3]
    native(lambda: w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 "
                     "span=1..9"))


def spent_opening(n, mid, on):
    """What close-up n's opening shows once its last find is taken, which the level's code shows
    then: `opening_empty`, the hollow darkened and its gold rim dulled to the stone's, on the
    close-up and the room's copy alike, and the done seal (`opening_spent`) in its middle, as large
    as on a room, on the close-up alone (the room seals its spot itself). A gold-rimmed hollow with a
    small seal in its corner still read as a framed box holding something."""
    x, y = R.face(n, -0.45, mid + 0.3)
    x2, y2 = R.face(n, 0.45, mid - 0.3)
    w(f"  shape opening_empty rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius=8 fill=#0B0907 "
      f"line=#3A332A linewidth=3 hidden noinput span={on}")
    k = 1 / level_art.render_clip_at(R.box(n))[2]
    t = level_art.SPENT_SIZE * k * 1.5
    w(f"  place opening_spent Spent x={round((x + x2 - t) / 2, 1)} y={round((y + y2 - t) / 2, 1)} "
      f"sx={1.5 * k:.3f} sy={1.5 * k:.3f} hidden noinput span={on}")


def puz(n, frames, labels, body, copybody=None, covered=True):
    """The clip of close-up n and the copy its scene shows, both on the object's box: its state's
    layer once solved (its last frame), an opening in its face where no state is rendered and it
    held something, the code its opening shows, and what body() draws laid on its face."""
    PUZ_SYMBOL.add(n)
    lab = f" labels={labels}" if labels else ""
    for sym, b, view in ((f"Puz{n}", body, f"zoom{n}"),
                         (f"Puz{n}Copy", copybody if copybody is not None else body, scene_of(n))):
        R.head(sym, n, frames, lab)
        flat, own = [], []
        CUR.append(n)
        SINK.append(flat)
        NATIVE.append(own)
        # The rendered state is where the render put it, in the clip's own units: never laid on the
        # face as a board's layout is.
        under = []
        SINK.append(under)
        shown = R.state(n, view, f"{frames}..{frames}")
        SINK.pop()
        # (Where the opening shows a code, the code's plaque is the opening.)
        if covered and not shown and R.prop(n) != "door" and n not in OPENED:
            native(lambda: R.opening(n, FACE[R.prop(n)][0], f"{frames}..{frames}"))
            native(lambda: spent_opening(n, FACE[R.prop(n)][0], f"{frames}..{frames}"))
        if n in OPENED:
            # A stone plaque in the opened hollow, the code carved in it as large as the plaque holds
            # it: at 22 units "8 · 5 · 10" stood some 13 px tall on its close-up and was zoomed to.
            code = level_art.signs_apart(OPENED[n][1])
            size = min(36, int(236 / max(1, len(code)) / 0.6))
            w(f"  shape _ rect x=26 y=118 w=248 h=84 radius=6 fill=#A0947F shade=#6B6152 line=#3A332A linewidth=2 "
              f"noinput on={frames}")
            w(f"  text clue x=30 y={160 - (size + 12) // 2} w=240 h={size + 12} size={size} bold align=center "
              f"colour=#2B2116 noinput on={frames} \"{code}\"")
        b()
        NATIVE.pop()
        SINK.pop()
        CUR.pop()
        for line in under + level_art.laid_lines(flat, *R.laid_on(n, FACE[R.prop(n)])) + own:
            w(line)
    w()


def wheel_places(n, k):
    """Where lock n's k wheels stand in its clip's units ((x, y) each) and their scale: in the slots
    the render cut across its chest's front."""
    step, places = plan.face_places("wheels", k, plan.SIZES["chest"][0])
    kw = R.metres(n, step) * 0.9 / 30
    at = [R.centred(n, x, level_art.RENDER_CHEST_WHEELS, 30, kw) for x, _ in places]
    return [(cx, round(cy - 7 * kw, 1)) for cx, cy in at], kw


def wheels(n, k):
    """Lock n's k wheels q1.. where the render cut their slots across its chest's front."""
    at, kw = wheel_places(n, k)
    for i, (x, y) in enumerate(at):
        w(f"  place q{i + 1} Wheel x={x} y={y} sx={kw:.3f} sy={kw:.3f} span=1..1")
    # The numbers the wheels run through, under them: a code's 10 read as a broken wheel, and taps
    # were counted for wheels of 1 to 9 on a code under 10.
    R.wheels_range(n, at[0][0], at[0][1] + 46 * kw, at[-1][0] + 30 * kw - at[0][0], WHEEL_FRAMES)


for n, k in LOCKS.items():
    puz(n, 10, "a1:2", lambda n=n, k=k: (native(lambda: wheels(n, k)), rewards(REWARDS.get(n, []), 10)),
        lambda n=n: rewards(REWARDS.get(n, []), 10))
for n, k in TAPS.items():
    puz(n, 10, None, lambda n=n, k=k: (native(lambda: R.stones(n, k, "Two", 40)), rewards(REWARDS.get(n, []), 10)),
        lambda n=n: rewards(REWARDS.get(n, []), 10))


def way_through(to, box, on):
    """The way `to` through a door opened on its doorway `box` (the stage's), in the door's clip
    from frame `on`: a press over the whole doorway and the plate every way bears, its frame, the
    arrow and the room's name, at the stage size of the room's other ways
    (level_art.render_way)."""
    x0, y0, k, _ = level_art.render_clip_at(box)
    lines = []
    level_art.render_way(lines.append, to, box, "WordOn", indent="  ")
    for line in level_art.laid_lines(lines, -x0 / k, -y0 / k, 1 / k):
        w(f"{line} on={on}")


def door_way(to, n, view, on):
    """The way on through an opened door (way_through), in close-up n's clip."""
    native(lambda: way_through(to, R.box(n, view), on))


for n in SINGLE:
    r = REWARDS.get(n, [])
    if n == 67:
        def body67():
            w("  shape slot ellipse x=130 y=80 w=40 h=40 fill=#2B2116 noinput span=1..9")
            # The shut door takes a tap anywhere on it and says what its slot takes: its slot alone
            # took none, and a tap on the door met its picture alone.
            pressed_whole(67)

        def copy67():
            # Solved, the wall's door opens onto the way down to the cave.
            w("  shape slot ellipse x=130 y=80 w=40 h=40 fill=#2B2116 line=#D8AE48 linewidth=3 noinput span=1..9")
            door_way("main8", 67, "main7", 10)
        puz(n, 10, None, body67, copy67, covered=False)
        continue
    # A tap anywhere on the object reaches its clip, which answers it with what it takes: the
    # waiting ball or niche drew nothing of its own, and a tap on it met the room's picture alone.
    puz(n, 10, "a1:2", lambda n=n, r=r: (pressed_whole(n), rewards(r, 10)))


def hollows(n, k):
    """The hollows the pieces go into, as the render cut them: round a seal's face, else in a row
    along the object's face; the item put in shows in each at once."""
    ki = R.item_k(n)
    if R.prop(n) == "seal":
        at = [R.centred(n, *R.hollow(i, k, FACE["seal"][0]), 44, ki) for i in range(k)]
        # Each hollow ringed as a socket: the one the render cut under the wheel's sign (its moon,
        # its star) read as that sign alone, and a wheel with its plain holes filled still asked for
        # more.
        d = round(44 * ki, 1)
        for x, y in at:
            w(f"  shape _ ellipse x={round(x - 4 * ki, 1)} y={round(y - 4 * ki, 1)} w={round(d + 8 * ki, 1)} "
              f"h={round(d + 8 * ki, 1)} fill=#2B2116 alpha=0 line=#D8AE48 linewidth=3 noinput")
    else:
        step = 50 * ki
        at = [R.centred(n, 0.0, FACE[R.prop(n)][0], 44, ki) for _ in range(k)]
        at = [(round(x + (i - (k - 1) / 2) * step, 1), y) for i, (x, y) in enumerate(at)]
        for x, y in at:
            w(f"  shape _ ellipse x={x} y={y} w={round(44 * ki, 1)} h={round(44 * ki, 1)} fill=#2B2116 "
              "line=#D8AE48 linewidth=2 noinput")
    look = f"sx={ki:.3f} sy={ki:.3f}"
    HOLLOWS[n] = (at, look)
    level_art.filled_sockets(w, SOCKET_ITEMS[n], 0, 0, 0, span="1..1", look=look, at=at)


HOLLOWS = {}   # {close-up: (where its hollows lie in its clip's units, the items' scale there)}


# A tap anywhere on a set of holes answers with its sign: the holes the render cut paint nothing of
# the clip's own, and a tap on a dial met only the room's picture behind it.
for n, k in SOCKETS.items():
    r = REWARDS.get(n, [])
    puz(n, 10, "a1:1" if n in PHASED else None,
        lambda n=n, k=k, r=r: (native(lambda: hollows(n, k)), pressed_whole(n), rewards(r, 10)))


def lying_on_top(n):
    """What close-up n's clip hands out, drawn where it lies on its object from the first frame to
    the one before it is handed out, a part of the clip's press: a pedestal has no lid or door
    rendered to open, and a find drawn only once the press has opened it lies there unseen."""
    got = []
    SINK.append(got)
    R.items(n, REWARDS.get(n, []), z=items_z(n), on=1, name="_")
    SINK.pop()
    native(lambda: [w(line.replace(" on=1", " span=1..9")) for line in got])


def lying_in_room(n, span, name):
    """Close-up n's find as its scene's copy draws it over the frames `span`: on the pedestal's top
    where the room's render shows it. The close-up's place, laid on the room's smaller box, stood
    over the top's back edge, and the coin of Room 3 floated above its pedestal."""
    view = scene_of(n)
    bx, by, k, _ = level_art.render_clip_at(R.box(n, view))
    (f,) = REWARDS[n]
    x, y = R.lying_at(n, view, 0.8)
    native(lambda: w(f"  place {name.format(f)} Item frame={f} stop x={round((x - bx) / k, 1)} y={round((y - by) / k, 1)} "
                     f"sx={0.8 / k:.3f} sy={0.8 / k:.3f} {span}"))


for n in CLICKS:
    if R.prop(n) == "pedestal":
        # No opening is cut in a pedestal: its find lies on its top, taken at its own place once open.
        puz(n, 10, "a1:2", lambda n=n: (lying_on_top(n), pressed_whole(n), rewards(REWARDS.get(n, []), 10)),
            lambda n=n: (lying_in_room(n, "span=1..9", "_"), pressed_whole(n), lying_in_room(n, "on=10", "obj{}")),
            covered=False)
        continue
    puz(n, 10, "a1:2", lambda n=n: (pressed_whole(n), rewards(REWARDS.get(n, []), 10)))


def carries(n):
    """The hot-spot of close-up n that its scene's copy carries, over the whole of the copy's face."""
    high = level_art.render_clip_at(R.box(n, scene_of(n)))[3]
    native(lambda: w(f"  place zoom{n} Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.3f} sy={high / 100:.3f} "
                     "alpha=0"))


# Staged clips: sockets at "a1", the gate test at "a2", the reward at "a3" (the last frame).
for n, k, item in ((n, len(t["sockets"]), REWARDS[n][0]) for n, t in TARGETS.items() if n in GATES):
    def body(k=k, item=item, n=n, whole=True):
        native(lambda: hollows(n, k))
        # The ring's whole face takes a tap while it waits for its stones, so that it says what it
        # takes: the hollows alone painted nothing there, and a tap met the picture alone.
        if whole:
            pressed_whole(n)
        rewards([item], 20)

    def copy(k=k, item=item, n=n):
        body(k, item, n, whole=False)
        carries(n)
    puz(n, 20, "a1:1,a2:10,a3:20", body, copy)
# The chest of zoom58 and the stone jaw of zoom60, shut until their boards are solved.
for n in (n for n in GATES if n not in TARGETS):
    def body(n=n, whole=True):
        # Shut, the chest and the jaw take a tap on their whole face: the chest says then what opens it.
        if whole:
            pressed_whole(n)
        rewards(REWARDS[n], 10)

    def copy(n=n):
        body(n, whole=False)
        carries(n)
    puz(n, 10, None, body, copy)

# Skippable boards.
colours("Tile8", 8, "shape=rect w=50 h=50 radius=6 fill=#E9DCB5 shade=#9C7F55",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A", None])
BALLS = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#E9DCB5"]
colours("Ball6", 6, "shape=ellipse w=30 h=30 fill=#2B2116 shade=#4A4136 line=#8C8170 linewidth=1", BALLS + [None])
# A lamp lights in the colour of the ball it reports.
for b, colour in enumerate(BALLS, start=1):
    w(f"symbol Lamp{b} frames=2 autoplay=no shape=ellipse w=18 h=18 fill=#2B2116 line={colour} linewidth=2")
    w("  frame 2")
    w(f"    shape _ ellipse x=3 y=3 w=12 h=12 fill={colour} noinput")
colours("Stone5", 5, "shape=ellipse w=44 h=44 fill=#8C8170 shade=#4A4136", BALLS, inner=30, at=7)
colours("Block7", 7, "shape=rect w=44 h=44 radius=4 fill=#E9DCB5",
        ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A"])
# Numbers 20 px: 14 on the goal plate beside the board, drawn at 0.7.
digits("Pic12", 12, "shape=rect w=46 h=46 radius=6 fill=#E9DCB5 shade=#9C7F55", 46, 46, 20, text_h=24)
w("symbol Knob autoplay=no shape=ellipse w=14 h=14 fill=#9A6A2C line=#D8AE48 linewidth=1")
# A mark where a piece passes: drawn where the piece's middle goes.
w("symbol Mark autoplay=no")
w("  shape _ ellipse x=16 y=16 w=12 h=12 fill=#2E2820 line=#D8AE48 linewidth=1 noinput")
SKIP_PANEL = "shape=rect w=340 h=260 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
w(f"symbol Puz61 frames=2 autoplay=no {SKIP_PANEL}")
AT61 = [(145, 10), (85, 60), (205, 60), (25, 110), (265, 110), (85, 160), (205, 160), (145, 205)]
# A tile slides only along a groove: the square of the four inner places is grooved too.
level_art.board_links(w, [(x + 22, y + 22) for x, y in AT61], SPEC.board(61)["links"], extra=" span=1..1")
for i, (x, y) in enumerate(AT61):
    w(f"  place q{i + 1} Tile8 x={x} y={y} sx=0.9 sy=0.9 span=1..1")
# Puzzle 62: cell positions from the board's path table (n1 up, n2 right, n3 down, n4 left).
BOARD62 = SPEC.board(62)
ARR1 = dict(enumerate(BOARD62["steps"], start=1))
# Where each cell stands, as column,row of the board's grid: every path of the table runs straight the
# way its button points (n1 up, n2 right, n3 down, n4 left), and no two paths cross.
GRID62 = ("4,0 5,0 7,0 11,0 1,1 2,1 4,1 5,1 6,1 7,1 9,1 11,1 6,2 7,2 9,2 10,2 1,2 5,2 8,2 3,3 4,3 5,3 6,3 "
          "7,3 8,3 9,3 10,3 0,4 3,4 4,4 6,4 9,4 11,4 0,6 4,6 6,5 7,5 8,5 9,5 10,5 4,7 5,7 7,6 8,6 9,6 10,6 "
          "11,6 1,7 2,7 4,8 6,8 8,8 10,7 0,8 1,8 2,9 4,9 5,9 6,9 9,9 10,9").split()
GOALS62 = {c: b for c, b in sorted(enumerate(BOARD62["goal"], start=1), key=lambda cb: cb[1]) if b}   # cell: ball
LAMPS62 = {1: 1, 2: 2, 4: 3, 5: 4, 3: 5}          # lamp s<k>: the ball it reports


def at62(c):
    col, row = (int(v) for v in GRID62[c - 1].split(","))
    return 12 + 30 * col, 10 + 28 * row


w("symbol Puz62 frames=2 autoplay=no shape=rect w=500 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
for c, ways in ARR1.items():
    for t in ways[1:3]:              # right and down: each path once
        if t:
            (x1, y1), (x2, y2) = at62(c), at62(t)
            level_art.road(w, x1 + 9, y1 + 9, x2 + 9, y2 + 9, 6, "#2B2116", extra=" span=1..1")
for c, b in GOALS62.items():
    x, y = at62(c)
    w(f"  shape _ ellipse x={x - 4} y={y - 4} w=26 h=26 fill=#3A332A line={BALLS[b - 1]} linewidth=3 noinput span=1..1")
for c in range(1, 62):
    x, y = at62(c)
    w(f"  place q{c} Ball6 x={x} y={y} sx=0.6 sy=0.6 span=1..1")
ARROWS = {1: "10,0;20,16;0,16", 2: "0,0;16,10;0,20", 3: "0,0;20,0;10,16", 4: "16,0;16,20;0,10"}
for d, (x, y) in enumerate([(420, 40), (460, 80), (420, 120), (380, 80)], start=1):
    w(f"  button n{d} x={x} y={y} w=38 h=38 label=\"\" span=1..1 {BTN}")
    aw, ah = (20, 16) if d in (1, 3) else (16, 20)
    w(f"  shape _ poly x={x + 19 - aw // 2} y={y + 19 - ah // 2} points={ARROWS[d]} fill=#FFF4D8 noinput span=1..1")
# The lamps stand in the order the balls move, which the rule under the board names by colour.
for k, b in LAMPS62.items():
    w(f"  place s{k} Lamp{b} x={380 + 23 * (b - 1)} y=230 span=1..1")
w(f"symbol Puz63 frames=2 autoplay=no {SKIP_PANEL}")
# Each pair that may exchange has two routes, one for each pick, drawn as grooves through its marks:
# a piece glides to its mark, then on to the other piece's place.
pos63 = [(40, 40), (250, 40), (145, 110), (40, 180), (250, 180)]
marks63 = []
for way in SPEC.board(63)["ways"]:
    a, b = way["a"], way["b"]
    (ax, ay), (bx, by) = pos63[a - 1], pos63[b - 1]
    mx, my = (ax + bx) / 2, (ay + by) / 2
    n = math.hypot(bx - ax, by - ay)
    px, py = -(by - ay) / n * 30, (bx - ax) / n * 30
    for name, sgn in ((way["first"], 1), (way["second"], -1)):
        x, y = round(mx + sgn * px), round(my + sgn * py)
        # A gold rim under the dark groove: the pairs that may exchange stand out from the panel.
        for width, fill in ((12, "#D8AE48"), (6, "#2B2116")):
            level_art.road(w, ax + 22, ay + 22, x + 22, y + 22, width, fill, extra=" span=1..1")
            level_art.road(w, x + 22, y + 22, bx + 22, by + 22, width, fill, extra=" span=1..1")
        marks63.append((name, x, y))
for name, x, y in marks63:
    w(f"  place {name} Mark x={x} y={y} noinput span=1..1")
for i, (x, y) in enumerate(pos63):
    w(f"  place q{i + 1} Stone5 x={x} y={y} span=1..1")
w(f"symbol Puz64 frames=2 autoplay=no {SKIP_PANEL}")
for i in range(16):
    w(f"  place q{i + 1} Block7 x={70 + 60 * (i % 4)} y={10 + 60 * (i // 4)} span=1..1")
# Each knob sits where the four cells it turns meet.
for k in range(9):
    w(f"  place n{k + 1} Knob x={115 + 60 * (k % 3)} y={55 + 60 * (k // 3)} span=1..1")
w(f"symbol Puz73 frames=2 autoplay=no {SKIP_PANEL}")
for i in range(12):
    w(f"  place q{i + 1} Pic12 x={90 + 56 * (i % 3)} y={20 + 58 * (i // 3)} span=1..1")
w()

# Item views: what the player examines lies on a wooden table. A scroll lies rolled and tied until
# it is pressed, then lies open with its clue; the teeth lie wrapped in a cloth; the boxes show
# their lids and, opened, what lies inside.
TABLE = "shape=rect w=260 h=170 radius=12 fill=#4A2E18 shade=#2E1C0E line=#2B2116 linewidth=2"
INK = "#2B2116"
PAD = {34: (6, TAPS[34]), 47: (4, TAPS[47])}   # a press pad: buttons in its first row, buttons in all


def pad_marks(x, y, pressed, size=12, gap=16, n=None, first=None):
    """A press pad drawn small: its buttons in rows, the pressed one(s) inked."""
    for b in range(1, n + 1):
        bx, by = x + gap * ((b - 1) % first), y + gap * ((b - 1) // first)
        fill = INK if b in pressed else "#E9DCB5"
        w(f"  shape _ ellipse x={bx} y={by} w={size} h={size} fill={fill} line={INK} linewidth=1 noinput on=10")


def clue_34():
    first, n = PAD[34]
    pressed = {int(q) for q in TAP_ANSWER[34].split("q")[1:]}
    pad_marks(75, 52, pressed, 16, 20, n, first)


def clue_47():
    # Ten presses in order, each a small pad of four with the button of that press inked, four pads
    # a row: five a row left the pads' buttons 7 px across, zoomed to.
    first, n = PAD[47]
    for i, q in enumerate(TAP_ANSWER[47].split("q")[1:]):
        pad_marks(30 + 52 * (i % 4), 32 + 40 * (i // 4), {int(q)}, 10, 11, n, first)


def clue_wheel():
    # The three wood pieces go into the round moon wheel's three holes: drawn as a grey panel of
    # slots, the picture was taken for no object of the rooms.
    w("  shape _ rect x=40 y=50 w=70 h=54 radius=4 fill=#2B2116 alpha=0 line=#2B2116 linewidth=2 noinput on=10")
    for i in range(3):
        w(f"  shape _ rect x={48 + 20 * i} y=60 w=14 h=20 radius=2 fill=#9A6A2C line={INK} linewidth=1 noinput on=10")
    w("  shape _ poly x=118 y=68 points=0,6;22,6;22,0;34,10;22,20;22,14;0,14 fill=#2B2116 noinput on=10")
    # As the room shows it: a dark ring, a hole in its middle and two below, its moon above.
    w(f"  shape _ ellipse x=158 y=38 w=80 h=80 fill=#A0947F line={INK} linewidth=4 noinput on=10")
    for hx, hy in ((198, 80), (179, 91), (217, 91)):
        w(f"  shape _ ellipse x={hx - 7} y={hy - 7} w=14 h=14 fill={INK} noinput on=10")
    w("  shape _ ellipse x=188 y=48 w=16 h=16 fill=#E9DCB5 noinput on=10")
    w("  shape _ ellipse x=194 y=45 w=15 h=15 fill=#A0947F noinput on=10")


def clue_text(txt):
    return lambda: w(f"  text clue x=30 y=62 w=200 h=40 size=26 bold align=center colour={INK} noinput on=10 \"{txt}\"")


def clue_64():
    # The blocks as they must end, in their colours.
    goal = SPEC.board(64)["goal"]
    colour = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28", "#6A3A5A", "#F2A33A"]
    for i, g in enumerate(goal):
        w(f"  shape _ rect x={94 + 18 * (i % 4)} y={36 + 18 * (i // 4)} w=16 h=16 radius=2 fill={colour[g - 1]} "
          f"line={INK} linewidth=1 noinput on=10")


def clue_maze():
    # The way down: in every room the last way on the right leads on (a row of ways, its last lit),
    # through a line of thirteen rooms, each left by its right side, to the way out.
    for e in range(5):
        lit = "#F2A33A" if e == 4 else INK
        w(f"  shape _ poly x={52 + 34 * e} y=26 points=0,28;0,8;6,2;16,0;26,2;32,8;32,28 fill={lit} "
          f"line={INK} linewidth=1 noinput on=10")
    w(f"  shape _ poly x=194 y=58 points=6,0;12,8;8,8;8,16;4,16;4,8;0,8 fill={INK} noinput on=10")
    pts = [(40 + 30 * (i % 7) if (i // 7) % 2 == 0 else 220 - 30 * (i % 7), 92 + 32 * (i // 7)) for i in range(13)]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        level_art.road(w, x1 + 6, y1 + 6, x2 + 6, y2 + 6, 3, INK, extra=" on=10")
    for x, y in pts:
        w(f"  shape _ rect x={x} y={y} w=12 h=12 fill=#E9DCB5 line={INK} linewidth=2 noinput on=10")
        w(f"  shape _ rect x={x + 8} y={y + 2} w=3 h=8 fill=#F2A33A noinput on=10")
    w(f"  shape _ poly x=30 y=118 points=0,30;0,10;10,0;20,10;20,30 fill={INK} noinput on=10")


def scroll(sym, clue, table=TABLE):
    w(f"symbol {sym} frames=10 labels=a1:2 autoplay=no {table}")
    # Rolled and tied.
    w("  shape _ rect x=40 y=66 w=180 h=38 radius=18 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2 noinput span=1..9")
    for x in (30, 214):
        w(f"  shape _ rect x={x} y=60 w=16 h=50 radius=5 fill=#A0693A shade=#4A2E18 noinput span=1..9")
    w("  shape _ rect x=124 y=64 w=10 h=42 fill=#B23A3A noinput span=1..9")
    # Open: the sheet between its two rods.
    w("  shape _ rect x=22 y=18 w=216 h=134 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=1 noinput on=10")
    for y in (10, 148):
        w(f"  shape _ rect x=12 y={y} w=236 h=12 radius=5 fill=#A0693A shade=#4A2E18 noinput on=10")
    clue()


def teeth(sym):
    w(f"symbol {sym} frames=10 labels=a1:2 autoplay=no {TABLE}")
    # Wrapped in a cloth.
    w("  shape _ poly x=50 y=40 points=20,0;140,6;160,60;130,92;30,90;0,50 fill=#C8B888 shade=#9C7F55 "
      "line=#6A5336 linewidth=2 noinput span=1..9")
    w("  shape _ poly x=110 y=36 points=0,10;20,0;30,14;14,24 fill=#B23A3A noinput span=1..9")
    # Unwrapped: a jaw of nine teeth, long and short; a long tooth reads two, a short one one.
    code = "".join(map(str, ANSWERS[65]))
    w("  shape jaw poly x=20 y=30 points=0,20;30,4;110,0;190,4;220,20;214,34;110,28;6,34 fill=#E9DCB5 shade=#C8B888 "
      f"line=#6A5336 linewidth=2 noinput on=10 shows=\"{code}\"")
    for i, a in enumerate(ANSWERS[65]):
        h = 60 if a == 2 else 30
        w(f"  shape _ poly x={34 + 22 * i} y=60 points=0,0;16,0;12,{h};4,{h} fill=#F4E6C0 shade=#C8B888 "
          f"line=#6A5336 linewidth=1 noinput on=10")
        # What the tooth counts, under it: long and short teeth alone left the chest's 1 to 10 a guess.
        w(f"  text _ x={30 + 22 * i} y=126 w=24 h=28 size=20 bold align=center colour=#F4E6C0 noinput on=10 \"{a}\"")


CODE40 = level_art.signs_apart(" ".join(map(str, ANSWERS[40])))
for i, clue in {1: clue_wheel, 3: clue_34, 5: clue_47, 7: clue_64}.items():
    scroll(f"InClue{i}", clue)
teeth("InClue9")


def box_lid(span, y, h):
    """A box's lid: planks with two gold bands."""
    w(f"  shape lid rect x=10 y={y} w=240 h={h} radius=8 fill=#A0693A shade=#7A4C28 line=#2E1C0E linewidth=2 "
      f"noinput span={span}")
    for x in (40, 210):
        w(f"  shape _ rect x={x} y={y} w=10 h={h} fill=#D8AE48 shade=#9A6A2C noinput span={span}")


w("symbol InBox frames=20 labels=a1:1,a2:10,a3:20 autoplay=no shape=rect w=260 h=170 radius=12 fill=#7A4C28 "
  "shade=#4A2E18 line=#2E1C0E linewidth=3")
w("  shape _ rect x=12 y=12 w=236 h=146 radius=6 fill=#15110D noinput span=10..20")
box_lid("1..9", 10, 150)
# Four hollows in the lid, one for each piece.
for i in range(4):
    w(f"  shape _ ellipse x={28 + 55 * i} y=58 w=40 h=40 fill=#2B2116 line=#D8AE48 linewidth=2 noinput span=1..9")
BOX = next(t for t in SPEC["sockets"] if t["target"] == "in2_mc")
level_art.filled_sockets(w, level_art.socket_items(BOX), 30, 60, 55, span="1..1", look=SOCKET_LOOK)
# Opened, the box shows the tile puzzle inside: the way to it.
w("  button zoom61 x=70 y=50 w=120 h=70 label=\"\" on=10 fill=#6B6152 line=#D8AE48 linewidth=2")
for i in range(8):
    w(f"  shape _ rect x={82 + 26 * (i % 4)} y={58 + 28 * (i // 4)} w=22 h=24 radius=3 "
      f"fill={['#B23A3A', '#3C64B4', '#2E9C74', '#D8AE48'][i % 4]} noinput on=10")
w("  place obj{0} Item frame={0} stop x=107 y=100 on=20".format(*SPEC["gates"]["in2_mc"]["rewards"]))
w("symbol InLockBox frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=12 fill=#7A4C28 "
  "shade=#4A2E18 line=#2E1C0E linewidth=3")
w("  shape _ rect x=12 y=92 w=236 h=66 radius=6 fill=#15110D noinput")
box_lid("1..9", 92, 68)
w("  shape _ rect x=110 y=86 w=40 h=40 radius=4 fill=#D8AE48 line=#5A3E14 linewidth=2 noinput span=1..9")
# Its catch a hasp, no keyhole: the box opens on its code.
w("  shape _ rect x=122 y=100 w=16 h=14 radius=3 fill=#2B2116 alpha=0 line=#2B2116 linewidth=3 noinput span=1..9")
LOCK_BOX = SPEC["puzzles"]["in6_mc"]
w(f"  place q1..q{LOCK_BOX['lock']['wheels']} Wheel x=60 y=40 dx=36 span=1..1")
# Its wheels' numbers over them, clear of the hasp below.
level_art.wheel_range(w, 60, 20, 36 * LOCK_BOX['lock']['wheels'] - 6, 1, WHEEL_FRAMES)
w("  place obj{0} Item frame={0} stop x=107 y=100 on=10".format(*LOCK_BOX["rewards"]))
w()

# The caves: a chasm with swinging platforms (cave 1), a river with sinking stones (cave 2).
# A man in the caves and the maze: head, body and legs, his feet at the bottom of his 20 x 40 box.
MAN = ["  shape _ ellipse x=5 y=0 w=10 h=10 fill=#E9C49A noinput",
       "  shape _ poly x=0 y=0 points=3,10;17,10;16,28;4,28 fill=#B23A3A noinput",
       "  shape _ rect x=4 y=28 w=5 h=12 fill=#4A2E18 noinput",
       "  shape _ rect x=11 y=28 w=5 h=12 fill=#4A2E18 noinput"]
w("symbol Figure frames=10 autoplay=no")
for line in MAN:
    w(line)
w("  shape hit rect x=4 y=30 w=12 h=14 fill=#F2A33A alpha=0 noinput")
w("symbol Rider autoplay=no")
w("  place man Figure x=20 y=-40 hidden")
# A platform swings back toward the cave's edge on frames 18 to 25, in reach of the man behind it.
SWING = -70   # how far a platform swings back, on frames 18 to 25
w("symbol Platform frames=30 autoplay=yes")
for name, alpha in (("body", ""), ("hit", " alpha=0")):
    w(f"  shape {name} rect x=0 y=0 w=60 h=16 radius=4 fill=#8C8170 shade=#4A4136{alpha} noinput")
    w("    key 1 x=0")
    w(f"    key 18 x={SWING}")
    w("    key 26 x=0")
w("  shape chain rect x=28 y=-160 w=4 h=160 fill=#3A3A3A noinput")
w("    key 1 x=28")
w(f"    key 18 x={28 + SWING}")
w("    key 26 x=28")
# Its lamp under it keeps time with it: green while it hangs swung back toward the man (CAVE1
# windows), when a jump onto it, or off it to the far ledge, lands; red while it is away. The green
# lamp hangs under the platform swung back: left under its place of rest, it stood apart from its
# platform just when a jump lands, and read as a lamp of the next.
_lamp = []
SINK.append(_lamp)
level_art.trap_lamp(w, 22, 22, danger=[(1, 17), (26, 30)], frames=30)
SINK.pop()
for line in _lamp:
    w(line.replace(" x=22 ", f" x={22 + SWING} ") if " span=18..25" in line else line)
w("  place m1 Rider x=0 y=0")
w("  place man Figure x=20 y=-40 hidden")
CAVE = "shape=rect w=560 h=300 radius=12 fill=#241B12 line=#2E2820 linewidth=3"
# Where the caves stand on their rooms' stages (x, y, scale): right of the rooms' doorways back
# (main4's ends at x 228, main8's at 206), clear of the item strip from x 730.
CAVE_AT = (236, 60, 0.87)


def river(top, extra=""):
    """The cave's river from `top` down to the cave's floor, its ripples on it."""
    w(f"  shape _ rect x=60 y={top} w=440 h={296 - top} fill=#1C3A5A shade=#0E1E30 noinput{extra}")
    for k in range(5):
        w(f"  shape _ rect x={90 + 85 * k} y={200 + 20 * (k % 3)} w=40 h=3 fill=#3C64B4 noinput{extra}")


def cave_walls(water, ledge):
    """The rock of a cave: its roof with hanging points, the two ledges and what lies below."""
    w("  shape _ poly x=0 y=0 points=0,0;560,0;560,30;520,44;490,30;450,52;420,30;380,40;340,28;300,50;"
      "260,30;220,44;180,28;140,50;100,30;60,42;0,30 fill=#3A332A noinput")
    for x in (70, 150, 250, 330, 430):
        w(f"  shape _ poly x={x} y=30 points=0,0;16,0;8,34 fill=#4A4136 noinput")
    if water:
        river(ledge)
    else:
        w("  shape _ rect x=60 y=190 w=440 h=106 fill=#0C0907 noinput")
        for x in (120, 260, 400):
            w(f"  shape _ poly x={x} y=250 points=0,46;20,0;40,46 fill=#B23A3A opacity=0.35 noinput")
    w(f"  shape _ poly x=0 y=0 points=0,{ledge};60,{ledge};70,296;0,296 fill=#6B6152 shade=#3A332A noinput")
    w(f"  shape _ poly x=0 y=0 points=500,{ledge};560,{ledge};560,296;490,296 fill=#6B6152 shade=#3A332A noinput")


def arrow_button(name, x, y, extra=""):
    """A stone button that shows its move as an arrow, in no language."""
    w(f"  button {name} x={x} y={y} w=100 h=44 label=\"\" {extra}{BTN}")
    w(f"  shape _ poly x={x + 34} y={y + 10} points=0,6;20,6;20,0;32,12;20,24;20,18;0,18 fill=#FFF4D8 "
      f"noinput {extra}".rstrip())


# The man falling from where a jump failed him: down into the pit, tipping over, one key a frame.
w("symbol Faller frames=10 autoplay=no")
for line in MAN:
    x0 = int(line.split("x=")[1].split()[0])
    y0 = int(line.split("y=")[1].split()[0])
    w(line)
    for f in range(1, 11):
        w(f"    key {f} x={x0} y={y0 + 15 * (f - 1)}")
w(f"symbol Cave1 frames=2 autoplay=no {CAVE}")
cave_walls(False, 160)
# From the ledge (fall0) and from each platform where the man rides it (fall1..fall4).
for k, fx in enumerate([20] + [110 + 100 * i for i in range(4)]):
    w(f"  place fall{k} Faller x={fx} y=120 hidden noinput span=1..1")
# The rule, across the pit's top between the platforms' lamps and the button and spikes: nothing
# else says when a jump lands. Tall in the pit's dark left of the button, it stood over a spike.
w("  place rules JumpWords x=65 y=201 noinput span=1..1")
# The button is the jump itself and says so, its arrow beside the word: a bare arrow under the rule
# read as a start button, and its first press jumped at red.
w(f"  button jump x=230 y=240 w=100 h=44 label=\"\" span=1..1 {BTN}")
level_art.word_over(w, ("JumpButtonWord", 60, 24), 230, 240, 66, 44, indent="  ", suffix=" span=1..1")
w("  shape _ poly x=296 y=250 points=0,6;20,6;20,0;32,12;20,24;20,18;0,18 fill=#FFF4D8 noinput span=1..1")
w("  place man1 Figure x=20 y=120 span=1..1")
w("  place man2 FarFigure x=520 y=120 hidden span=1..1")
for i in range(4):
    w(f"  place i{i + 1} Platform x={90 + 100 * i} y=160 span=1..1")
for words, ww, wh in (("JumpWords", 430, 38), ("StepWords", 158, 96), ("JumpButtonWord", 60, 24)):
    level_art.word_symbol(w, words, ww, wh, "radius=6 fill=#2B2116 alpha=0.85")
# On the far ledge the man waits for one more press of the arrow before the cave lets him on: he
# stood there with nothing said, and players waited for the next room. The words stand right of the
# button, in the cave's coordinates, shown with the man who stands there (cave 1's `man2`, cave 2's
# man on his last label).
GO_ON = ("GoOnWords", 150, 44)
GO_ON_AT = (338, 240)      # in cave 1, right of its button (230..330, 240..284)
GO_ON2_AT = (340, 68)      # in cave 2, over the water left of the far ledge
level_art.word_symbol(w, *GO_ON, "radius=6 fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.94")
w("symbol FarFigure frames=10 autoplay=no")
for line in MAN:
    w(line)
w("  shape hit rect x=4 y=30 w=12 h=14 fill=#F2A33A alpha=0 noinput")
w(f"  place go_on {GO_ON[0]} x={GO_ON_AT[0] - 520} y={GO_ON_AT[1] - 120} noinput")
# The maze's scroll, open, holds its picture until the player goes on by its arrow under the table:
# gone into the maze 100 ms after it opened, its way was never seen.
scroll("InClue8", clue_maze, TABLE.replace("h=170", "h=230"))
arrow_button("go_in", 4, 178, "span=10..10 ")
w(f"  place go_on {GO_ON[0]} x=106 y=178 noinput span=10..10")


def item_sign(name, item, high=44, alpha="0.85"):
    """A Word sign `name` 360 wide and `high` tall, on the dark plate signs stand on, with item
    `item`'s picture beside its words: (name, width, height) for its placings."""
    level_art.word_symbol(w, name, 360, high, f"radius=6 fill=#2B2116 alpha={alpha}")
    level_art.sign_item(w, item, "Slot", high)
    return name, 360, high


def plain_sign(name, high):
    """A Word sign `name` 360 wide and `high` tall on the signs' dark plate, with no item beside it."""
    level_art.word_symbol(w, name, 360, high, "radius=6 fill=#2B2116 alpha=0.94")
    return name, 360, high


def item_of(caption):
    """The item whose strip caption is `caption`."""
    return [i for i, c in enumerate(CAPS) if c.strip() == caption][0]


# The brush works twice: after its first stroke it comes back to the bag, and the carving or the
# tablet says so, where a brush back in the bag with nothing said read as a stroke that failed.
BRUSH_SIGN = item_sign("BrushBackWords", item_of("Bresh"), 30, "0.94")
# A pedestal's press frees its find lying where it lay before: the first tap looked lost, so at that
# tap it says that the pedestal held the find and that it is now there to take, its picture on the
# sign. "It is open now" said
# nothing of what the tap did, no lid or door being drawn to open.
PEDESTALS = [n for n in CLICKS if R.prop(n) == "pedestal"]
TAKE_SIGN = item_sign("TakeFindWords", REWARDS[PEDESTALS[0]][0], 44, "0.94")
assert all(REWARDS[n] == REWARDS[PEDESTALS[0]] for n in PEDESTALS), PEDESTALS
# An item that leaves the bag after its use says so on the close-up it was used on (the kit's
# used-up sign): the scrolls, the brush and the cloth of teeth went with no word, and a player took
# one for lost.
level_art.used_up_symbol(w)
# Room 5 holds two scrolls alike: the moon pad waits for the one in the sun chest (item 20), the
# other (the water box's) gives another lock's code, so the pad's sign names that chest.
MOON_SIGN = item_sign("MoonScrollWait", 20, 50)
MOON_WORDS = in_room([
    "Not ready: find the scroll in {room}'s sun chest, then look at it and tap it.",
    "غير جاهز: اعثر على اللفافة في صندوق الشمس في {room}، ثم انظر إليها واضغطها.",
    "Ikke klar: find rullen i solkisten i {room}, se på den og tryk på den.",
    "Pas prêt : trouvez le parchemin du coffre du soleil ({room}), regardez-le et touchez-le.",
    "Noch nicht bereit: finde die Schriftrolle in der Sonnentruhe in {room}, sieh sie an und tippe darauf.",
    "Δεν είναι έτοιμο: βρες τον πάπυρο στο σεντούκι του ήλιου ({room}), κοίτα τον και πάτησέ τον.",
    "Non è pronto: trova la pergamena nel baule del sole ({room}), guardala e toccala.",
    "まだ使えない：{room}の太陽の箱の巻物を見つけ、見てタップしよう。",
    "아직 안 됩니다: {room}의 해 상자에서 두루마리를 찾아 살펴보고 누르세요.",
    "Belum sedia: cari skrol dalam peti matahari di {room}, kemudian lihat dan ketuknya.",
    "Jeszcze nie: znajdź zwój w skrzyni słońca ({room}), obejrzyj go i dotknij.",
    "Ainda não: encontre o pergaminho no baú do sol ({room}), olhe-o e toque nele.",
    "Пока нельзя: найдите свиток в сундуке солнца ({room}), осмотрите его и нажмите на него.",
    "Aún no: encuentra el pergamino en el cofre del sol ({room}), míralo y tócalo.",
    "Inte redo: hitta rullen i solkistan i {room}, titta på den och tryck på den.",
    "Henüz değil: güneş sandığındaki tomarı bul ({room}), ona bak ve dokun.",
    "Chưa được: tìm cuộn giấy trong rương mặt trời ở {room}, rồi xem và chạm vào nó."], 5)
# The water chest's code counts only once the scroll from Room 1's star chest is opened in the bag:
# "open this item in your bag (found in Room 1)" sent a player to the room's loose tile while the
# scroll still lay locked in that chest, so its sign names the chest as the moon pad's does.
WATER_SIGN = item_sign("WaterScrollWait", 6)
WATER_WORDS = [t.format(room=r.format(1), clue=r.format(3)) for t, r in zip([
    "Not ready: open this scroll in your bag (it lies in {room}'s star chest); its clue is in {clue}.",
    "غير جاهز: افتح هذه اللفافة في حقيبتك (إنها في صندوق النجمة في {room})؛ دليله في {clue}.",
    "Ikke klar: åbn denne rulle i din taske (den ligger i stjernekisten i {room}); dens ledetråd er i {clue}.",
    "Pas prêt : ouvrez ce parchemin dans votre sac (il est dans le coffre de l'étoile, {room}) , son indice : {clue}.",
    "Noch nicht bereit: öffne diese Schriftrolle in der Tasche (sie liegt in der Sternentruhe in {room}); der Hinweis ist in {clue}.",
    "Δεν είναι έτοιμο: άνοιξε αυτόν τον πάπυρο στην τσάντα (είναι στο σεντούκι του αστεριού, {room}). Το στοιχείο του: {clue}.",
    "Non è pronto: apri questa pergamena nella borsa (è nel baule della stella, {room}); il suo indizio: {clue}.",
    "まだ使えない：この巻物を持ち物で開こう（{room}の星の箱にある）。手がかりは{clue}。",
    "아직 안 됩니다: 이 두루마리를 가방에서 여세요({room}의 별 상자에 있어요). 단서는 {clue}에 있어요.",
    "Belum sedia: buka skrol ini dalam beg anda (ia dalam peti bintang di {room}); petunjuknya di {clue}.",
    "Jeszcze nie: otwórz ten zwój w torbie (leży w skrzyni gwiazdy, {room}); wskazówka: {clue}.",
    "Ainda não: abra este pergaminho na sua bolsa (está no baú da estrela, {room}); a pista: {clue}.",
    "Пока нельзя: откройте этот свиток в сумке (он в сундуке звезды, {room}); подсказка — {clue}.",
    "Aún no: abre este pergamino en tu bolsa (está en el cofre de la estrella, {room}); su pista: {clue}.",
    "Inte redo: öppna den här rullen i väskan (den ligger i stjärnkistan i {room}); ledtråden finns i {clue}.",
    "Henüz değil: bu tomarı çantanda aç (yıldız sandığında, {room}); ipucu: {clue}.",
    "Chưa được: mở cuộn giấy này trong túi (nó nằm trong rương ngôi sao ở {room}); manh mối ở {clue}."],
    caption_blocks.ROOM)]
# The ball board's rule, under it: every ball takes the one step an arrow gives where its line
# goes, which a player took for balls sliding to the end of their lines; and a ball stays where
# another stands in its way, which nothing said and which a first player found only by losing his
# plan to it. The balls also move in turn, in their colours' order, so that one follows into a place
# another has just left, and a ball in its ring stays there: a player who moved them all at once
# never reached the goal. A ring stops only the ball of its colour (the blue starts on the green's),
# and the goal plate beside the board, its own layout, read as another board until the rule named it.
# The words stand across the board's width, clear of the countdown.
# Room 7's swap board: its grooves read as tracks with places to stand on, and the only way to learn
# that a move swaps two joined stones was to try one.
SWAP_RULE = ("SwapRuleWords", 132, 126)
level_art.word_symbol(w, SWAP_RULE[0], *SWAP_RULE[1:], "radius=6 fill=#2B2116 alpha=0.85")
SWAP_WORDS = [
    "Tap two stones joined by a groove: they swap places.",
    "اضغط حجرين يصل بينهما أخدود: يتبادلان مكانيهما.",
    "Tryk på to sten forbundet af en rille: de bytter plads.",
    "Touchez deux pierres reliées par une rainure : elles échangent leur place.",
    "Tippe zwei durch eine Rille verbundene Steine an: Sie tauschen die Plätze.",
    "Πάτησε δύο πέτρες που ενώνει ένα αυλάκι: αλλάζουν θέσεις.",
    "Tocca due pietre unite da un solco: si scambiano di posto.",
    "溝でつながった二つの石をタップすると、入れ替わる。",
    "홈으로 이어진 두 돌을 누르면 자리가 바뀝니다.",
    "Ketik dua batu yang disambung alur: ia bertukar tempat.",
    "Dotknij dwóch kamieni połączonych rowkiem: zamienią się miejscami.",
    "Toque em duas pedras unidas por um sulco: elas trocam de lugar.",
    "Нажмите два камня, соединённых желобком: они поменяются местами.",
    "Toca dos piedras unidas por un surco: intercambian su lugar.",
    "Tryck på två stenar som förenas av en fåra: de byter plats.",
    "Bir olukla bağlı iki taşa dokun: yer değiştirirler.",
    "Chạm hai viên đá nối bằng một rãnh: chúng đổi chỗ cho nhau."]
assert len(SWAP_WORDS) == 17
BALL_RULE = ("BallRuleWords", 470, 62)
level_art.word_symbol(w, BALL_RULE[0], *BALL_RULE[1:], "radius=6 fill=#2B2116 alpha=0.85")
BALL_WORDS = [
    "Each arrow moves the balls a step along their lines, one after another: red, blue, green, yellow, white. A ball "
    "stays if the next place holds a ball (one that just moved away frees it). A ball on its own colour's ring stays. "
    "Goal: the plate at the right.",
    "كل سهم يحرك الكرات خطوة على خطوطها، واحدة بعد أخرى: الحمراء، الزرقاء، الخضراء، الصفراء، البيضاء. تبقى الكرة إن "
    "كان المكان التالي فيه كرة (وإن غادرته كرة للتو صار فارغًا). الكرة على حلقة لونها تبقى. الهدف: اللوحة على اليمين.",
    "Hver pil flytter kuglerne ét skridt ad linjerne, én ad gangen: rød, blå, grøn, gul, hvid. En kugle står, hvis "
    "næste plads har en kugle (en, der lige flyttede væk, frigør den). En kugle på ringen i sin egen farve bliver. "
    "Målet: pladen til højre.",
    "Chaque flèche avance les boules d'un pas, l'une après l'autre : rouge, bleue, verte, jaune, blanche. Une boule "
    "reste si la place suivante est prise (une boule qui vient d'en partir la libère). Sur l'anneau de sa couleur, "
    "elle reste. But : la plaque à droite.",
    "Jeder Pfeil rückt die Kugeln einen Schritt, eine nach der anderen: rot, blau, grün, gelb, weiß. Eine Kugel "
    "bleibt, wenn der nächste Platz besetzt ist (eine eben weggerückte Kugel macht ihn frei). Auf dem Ring ihrer "
    "Farbe bleibt sie. Ziel: die Tafel rechts.",
    "Κάθε βέλος κινεί τις μπάλες ένα βήμα, τη μία μετά την άλλη: κόκκινη, μπλε, πράσινη, κίτρινη, λευκή. Μια μπάλα "
    "μένει αν η επόμενη θέση έχει μπάλα (αν μόλις έφυγε μια, είναι ελεύθερη). Στον κρίκο του χρώματός της μένει. "
    "Στόχος: η πλάκα δεξιά.",
    "Ogni freccia muove le palline di un passo, una dopo l'altra: rossa, blu, verde, gialla, bianca. Una pallina "
    "resta se il posto seguente è occupato (una appena uscita lo libera). Sull'anello del suo colore resta. "
    "Obiettivo: la tavola a destra.",
    "矢印ごとに玉が赤、青、緑、黄、白の順に一つずつ線に沿って一歩動く。行く先に玉があれば動かない（今動いた玉が空けた所へは進める）。"
    "自分の色の輪に入った玉は動かない。ゴールは右の板。",
    "화살표마다 공이 빨강, 파랑, 초록, 노랑, 하양 순서로 하나씩 선을 따라 한 칸 가요. 다음 자리에 공이 있으면 멈춰요(방금 "
    "떠난 공의 자리는 비어 있어요). 제 색 고리에 든 공은 그대로예요. 목표: 오른쪽 판.",
    "Setiap anak panah menggerak bola selangkah, satu demi satu: merah, biru, hijau, kuning, putih. Bola kekal jika "
    "tempat seterusnya ada bola (bola yang baru beralih mengosongkannya). Bola di cincin warnanya kekal. Matlamat: "
    "papan di kanan.",
    "Każda strzałka rusza kule o krok, jedną po drugiej: czerwona, niebieska, zielona, żółta, biała. Kula stoi, gdy "
    "następne miejsce jest zajęte (kula, która właśnie odeszła, je zwalnia). Na pierścieniu swojego koloru zostaje. "
    "Cel: tablica po prawej.",
    "Cada seta move as bolas um passo, uma após a outra: vermelha, azul, verde, amarela, branca. Uma bola fica se o "
    "lugar seguinte tem bola (uma que acabou de sair o libera). No anel da sua cor, fica. Objetivo: a placa à direita.",
    "Каждая стрелка двигает шары на шаг, один за другим: красный, синий, зелёный, жёлтый, белый. Шар стоит, если "
    "следующее место занято (шар, который только что ушёл, его освобождает). На кольце своего цвета шар остаётся. "
    "Цель: табличка справа.",
    "Cada flecha mueve las bolas un paso, una tras otra: roja, azul, verde, amarilla, blanca. Una bola se queda si el "
    "sitio siguiente tiene bola (una que acaba de salir lo deja libre). En el anillo de su color se queda. Meta: la "
    "placa de la derecha.",
    "Varje pil flyttar kulorna ett steg, en i taget: röd, blå, grön, gul, vit. En kula står kvar om nästa plats har "
    "en kula (en som nyss flyttade bort frigör den). På ringen i sin egen färg stannar den. Mål: plattan till höger.",
    "Her ok topları sırayla bir adım taşır: kırmızı, mavi, yeşil, sarı, beyaz. Sonraki yer doluysa top kalır (az "
    "önce oradan çıkan top yeri boşaltır). Kendi renginin halkasındaki top kalır. Hedef: sağdaki levha.",
    "Mỗi mũi tên đưa các bi đi một bước, lần lượt: đỏ, xanh dương, xanh lá, vàng, trắng. Bi đứng yên nếu chỗ kế "
    "tiếp có bi (bi vừa rời đi thì chỗ đó trống). Bi ở vòng cùng màu thì ở yên. Đích: tấm bảng bên phải."]
# The hall's door opens of itself once the key is in the lower ring beside it (close-up 29): a tap or a
# drop on the door says so, the key drawn beside the words, where nothing answering read as a
# door that was only a picture.
DOOR_SIGN = item_sign("DoorKeyWords", item_of("Key"), alpha="0.94")
# Room 5's ball board is played from the ring above it (close-up 37) once that ring holds its two
# stones: its own hot-spot hidden until then, a tap on the dark board met the room's picture alone
# and said nothing. A place over it says where its way in is and what that takes (`main5_board`).
BOARD_STONES = tuple(i for s in TARGETS[37]["sockets"] for i in s["items"])
BOARD_SIGN = item_sign("BoardWaitWords", BOARD_STONES, alpha="0.94")
# Room 6's door machine takes the hammer once four of its lamps are lit; before that a tap on its
# panel said nothing of what lights them. It says so (`main6_mc.lamps_waiting`), the hammer drawn.
LAMPS_SIGN = item_sign("LampsWaitWords", item_of("Hammer"), alpha="0.94")
# Room 7's plain chest (close-up 58) opens once the star panel's board beside it is solved; shut,
# a tap on it said nothing, and a player took it for a chest with a lock not found.
CHEST_SIGN = plain_sign("ChestWaitWords", 44)
CHEST_WORDS = [
    "Shut: this chest opens once the board of this room's star panel is solved.",
    "مغلق: يُفتح هذا الصندوق متى حُلّت لوحة لوح النجمة في هذه الغرفة.",
    "Lukket: kisten åbner, når brættet på rummets stjernepanel er løst.",
    "Fermé : ce coffre s'ouvre une fois résolu le plateau du panneau de l'étoile de la salle.",
    "Zu: Diese Kiste öffnet sich, sobald das Brett der Sterntafel dieses Raums gelöst ist.",
    "Κλειστό: το σεντούκι ανοίγει μόλις λυθεί ο πίνακας του αστεριού αυτού του δωματίου.",
    "Chiuso: il baule si apre quando è risolta la tavola del pannello della stella della sala.",
    "閉じている：この部屋の星のパネルの盤を解くと、この箱が開く。",
    "닫혀 있어요: 이 방 별 패널의 판을 풀면 이 상자가 열려요.",
    "Tertutup: peti ini terbuka apabila papan panel bintang bilik ini diselesaikan.",
    "Zamknięta: skrzynia otworzy się, gdy plansza panelu gwiazdy tej sali zostanie rozwiązana.",
    "Fechado: este baú abre quando o tabuleiro do painel da estrela desta sala for resolvido.",
    "Закрыт: сундук откроется, когда будет решена доска панели звезды этой комнаты.",
    "Cerrado: este cofre se abre al resolver el tablero del panel de la estrella de esta sala.",
    "Stängd: kistan öppnas när brädet på rummets stjärnpanel är löst.",
    "Kapalı: bu sandık, odanın yıldız panosundaki tahta çözülünce açılır.",
    "Đang đóng: rương này mở khi giải xong bàn của tấm ngôi sao trong phòng này."]
# Room 7's sphere niche (close-up 60) opens once the water panel's board is solved; shut, a tap on
# it said nothing. The plain views of Rooms 1 and 3 (the pedestal, the sun box) hold nothing and
# take nothing: a tap there says so (the kit's sign), where it met nothing.
NICHE_SIGN = plain_sign("NicheWaitWords", 44)
NICHE_WORDS = [
    "Shut: this niche opens once the board of this room's water panel is solved.",
    "مغلق: تُفتح هذه الكوة متى حُلّت لوحة لوح الماء في هذه الغرفة.",
    "Lukket: nichen åbner, når brættet på rummets vandpanel er løst.",
    "Fermée : cette niche s'ouvre une fois résolu le plateau du panneau de l'eau de la salle.",
    "Zu: Diese Nische öffnet sich, sobald das Brett der Wassertafel dieses Raums gelöst ist.",
    "Κλειστή: η κόγχη ανοίγει μόλις λυθεί ο πίνακας του νερού αυτού του δωματίου.",
    "Chiusa: la nicchia si apre quando è risolta la tavola del pannello dell'acqua della sala.",
    "閉じている：この部屋の水のパネルの盤を解くと、このくぼみが開く。",
    "닫혀 있어요: 이 방 물 패널의 판을 풀면 이 벽감이 열려요.",
    "Tertutup: ceruk ini terbuka apabila papan panel air bilik ini diselesaikan.",
    "Zamknięta: nisza otworzy się, gdy plansza panelu wody tej sali zostanie rozwiązana.",
    "Fechado: este nicho abre quando o tabuleiro do painel da água desta sala for resolvido.",
    "Закрыта: ниша откроется, когда будет решена доска панели воды этой комнаты.",
    "Cerrado: este nicho se abre al resolver el tablero del panel del agua de esta sala.",
    "Stängd: nischen öppnas när brädet på rummets vattenpanel är löst.",
    "Kapalı: bu niş, odanın su panosundaki tahta çözülünce açılır.",
    "Đang đóng: hốc này mở khi giải xong bàn của tấm nước trong phòng này."]
PLAIN = (30, 31)
level_art.nothing_here_symbol(w)
LAMPS_WORDS = [
    "Each lamp lights as something of this room is done: its star chest, its two pads, the winch. With four lit, "
    "the door takes the hammer.",
    "يضيء كل مصباح متى أُنجز شيء في هذه الغرفة: صندوق النجمة واللوحتان والرافعة. متى أضاءت أربعة، يأخذ الباب المطرقة.",
    "Hver lampe tænder, når noget i rummet er klaret: stjernekisten, de to paneler, spillet. Med fire tændt tager "
    "døren hammeren.",
    "Chaque lampe s'allume quand une chose de la salle est faite : le coffre de l'étoile, les deux pavés, le treuil. "
    "Quatre allumées, la porte prend le marteau.",
    "Jede Lampe leuchtet auf, wenn etwas in diesem Raum erledigt ist: die Sternkiste, die zwei Tafeln, die Winde. "
    "Brennen vier, nimmt die Tür den Hammer.",
    "Κάθε λάμπα ανάβει όταν γίνει κάτι εδώ: το σεντούκι του αστεριού, οι δύο πίνακες, το βαρούλκο. Με τέσσερις "
    "αναμμένες, η πόρτα παίρνει το σφυρί.",
    "Ogni lampada si accende quando una cosa della sala è fatta: il baule della stella, i due pannelli, l'argano. "
    "Con quattro accese, la porta prende il martello.",
    "この部屋の物が一つ片づくごとにランプが灯る：星の箱、二つの押し板、巻き上げ機。四つ灯ると、扉は金づちを受け取る。",
    "이 방의 일이 하나 끝날 때마다 등이 켜져요: 별 상자, 두 판, 물레. 넷이 켜지면 문이 망치를 받아요.",
    "Setiap lampu menyala apabila sesuatu di bilik ini selesai: peti bintang, dua papan, kerekan. Apabila empat "
    "menyala, pintu menerima tukul.",
    "Każda lampa zapala się, gdy coś w tej sali jest zrobione: skrzynia gwiazdy, dwa panele, kołowrót. Przy czterech "
    "zapalonych drzwi przyjmą młotek.",
    "Cada lâmpada acende quando algo desta sala fica feito: o baú da estrela, os dois painéis, o guincho. Com quatro "
    "acesas, a porta aceita o martelo.",
    "Каждая лампа загорается, когда в этой комнате что-то сделано: сундук звезды, две панели, ворот. Когда горят "
    "четыре, дверь примет молоток.",
    "Cada lámpara se enciende cuando algo de la sala está hecho: el cofre de la estrella, los dos paneles, el torno. "
    "Con cuatro encendidas, la puerta toma el martillo.",
    "Varje lampa tänds när något i rummet är klart: stjärnkistan, de två panelerna, vinschen. Med fyra tända tar "
    "dörren hammaren.",
    "Bu odada bir iş bitince bir lamba yanar: yıldız sandığı, iki pano, makara. Dördü yanınca kapı çekici alır.",
    "Mỗi đèn sáng khi một việc trong phòng này xong: rương ngôi sao, hai bảng, tời. Bốn đèn sáng thì cửa nhận "
    "chiếc búa."]
# The room's close-ups that light the machine's lamps close onto the room as they are solved: the
# room says the machine counts it (`main6_mc.lamp_lit`, under its panel), where the reward went
# unseen. Its lamps light in the order of its steps, so a pad solved early lights none yet.
LAMP_LIT = plain_sign("LampLitWords", 30)
LAMP_LIT_WORDS = [
    "Done: the door's machine counts it. Its lamps light in turn.",
    "تم: آلة الباب تحسبه. تضيء مصابيحها بالترتيب.",
    "Klaret: dørens maskine tæller det. Dens lamper tænder i rækkefølge.",
    "Fait : la machine de la porte le compte. Ses lampes s'allument dans l'ordre.",
    "Erledigt: die Maschine der Tür zählt es. Ihre Lampen leuchten der Reihe nach.",
    "Έγινε: η μηχανή της πόρτας το μετρά. Οι λάμπες της ανάβουν με τη σειρά.",
    "Fatto: la macchina della porta lo conta. Le sue lampade si accendono in ordine.",
    "完了：扉の仕掛けが数えた。ランプは順に灯る。",
    "완료: 문 장치가 이것을 셌어요. 등은 차례로 켜져요.",
    "Selesai: mesin pintu mengiranya. Lampunya menyala mengikut giliran.",
    "Gotowe: maszyna drzwi to liczy. Jej lampy zapalają się po kolei.",
    "Feito: a máquina da porta conta-o. As suas lâmpadas acendem por ordem.",
    "Готово: механизм двери это учёл. Его лампы загораются по очереди.",
    "Hecho: la máquina de la puerta lo cuenta. Sus lámparas se encienden por orden.",
    "Klart: dörrens maskin räknar det. Dess lampor tänds i tur och ordning.",
    "Tamam: kapı makinesi bunu saydı. Lambaları sırayla yanar.",
    "Xong: cỗ máy cửa đã tính việc này. Các đèn của nó sáng lần lượt."]
# The code on Room 7's wall opens the small chest carried in the bag, a lock drawn in no room: the
# card bears no room's sign, and under its slab it says which lock it opens, the chest's picture
# beside (`box_lock`), where a bare "6 1 2 5" was tried on the room's chests.
BOX_LOCK = item_sign("BoxLockWords", item_of("Box"), 30, "0.94")
BOX_LOCK_WORDS = [
    "This code opens the small chest in your bag: look at it there.",
    "هذا الرمز يفتح الصندوق الصغير في حقيبتك: افحصه هناك.",
    "Koden åbner den lille kiste i din taske: se på den der.",
    "Ce code ouvre le petit coffre de votre sac : regardez-le là.",
    "Dieser Code öffnet die kleine Truhe in deiner Tasche: sieh sie dir dort an.",
    "Ο κωδικός ανοίγει το μικρό σεντούκι στην τσάντα σου: κοίτα το εκεί.",
    "Questo codice apre il piccolo baule nella borsa: guardalo lì.",
    "この番号は持ち物の小箱を開ける：持ち物で調べよう。",
    "이 번호는 가방 속 작은 상자를 열어요: 가방에서 살펴보세요.",
    "Kod ini membuka peti kecil dalam beg anda: lihatlah di sana.",
    "Ten kod otwiera małą skrzynkę w torbie: obejrzyj ją tam.",
    "Este código abre o pequeno baú da sua bolsa: examine-o lá.",
    "Этот код открывает сундучок в вашей сумке: осмотрите его там.",
    "Este código abre el cofre pequeño de tu bolsa: míralo allí.",
    "Koden öppnar den lilla kistan i din väska: titta på den där.",
    "Bu şifre çantandaki küçük sandığı açar: ona orada bak.",
    "Mã này mở chiếc rương nhỏ trong túi: hãy xem nó ở đó."]
BOARD_WORDS = in_room([
    "This board opens from the ring above it once the two stones shown are in that ring. Both are found in {room}.",
    "تنفتح هذه اللوحة من الحلقة فوقها متى وُضع فيها الحجران المعروضان. تجدهما في {room}.",
    "Brættet åbner fra ringen over det, når de to viste sten sidder i ringen. Begge findes i {room}.",
    "Ce plateau s'ouvre depuis l'anneau au-dessus, une fois les deux pierres montrées dans cet anneau. "
    "Elles se trouvent dans {room}.",
    "Dieses Brett öffnet sich vom Ring darüber, sobald die zwei gezeigten Steine darin sitzen. Beide findest du in {room}.",
    "Αυτός ο πίνακας ανοίγει από τον κρίκο από πάνω του, όταν μπουν σε αυτόν οι δύο πέτρες που φαίνονται. "
    "Θα τις βρεις στον {room}.",
    "Questa tavola si apre dall'anello sopra, quando le due pietre mostrate sono nell'anello. Si trovano in {room}.",
    "この盤は、上の輪に示した二つの石を入れると、その輪から開く。石はどちらも{room}にある。",
    "이 판은 위의 고리에 보이는 두 돌을 넣으면 그 고리에서 열려요. 두 돌 모두 {room}에 있어요.",
    "Papan ini dibuka dari cincin di atasnya setelah dua batu yang ditunjukkan ada dalam cincin itu. "
    "Kedua-duanya ada di {room}.",
    "Ta plansza otwiera się z pierścienia nad nią, gdy są w nim dwa pokazane kamienie. Oba są w: {room}.",
    "Este tabuleiro abre-se a partir do anel acima dele, quando as duas pedras mostradas estão nesse anel. "
    "Ambas estão na {room}.",
    "Эта доска открывается из кольца над ней, когда в нём два показанных камня. Оба найдёте в: {room}.",
    "Este tablero se abre desde el anillo de encima cuando las dos piedras mostradas están en ese anillo. "
    "Ambas están en la {room}.",
    "Brädet öppnas från ringen ovanför när de två visade stenarna sitter i ringen. Båda finns i {room}.",
    "Bu tahta, gösterilen iki taş üstündeki halkaya konunca o halkadan açılır. İkisi de {room} içinde.",
    "Bàn này mở từ chiếc vòng phía trên khi hai viên đá hiện ở đây nằm trong vòng. Cả hai đều ở {room}."], 5)
# A stepping stone: its standing area slips away on its last frames (28 to 30). From the end of its
# pause (frame 15) it glows red until it sinks, so the screen tells which stone goes next and when:
# grey, it bore him through its pause; it sank with no warning, and players were caught on it.
STONE_SINKS, STONE_WARNS = 28, 16
w("symbol StoneHit autoplay=no")
w("  shape hit rect x=0 y=0 w=60 h=20 fill=#6B6152 alpha=0 noinput")
w("symbol Stone15 frames=30 autoplay=no")
w("  shape body ellipse x=0 y=0 w=60 h=20 fill=#8C8170 shade=#4A4136 noinput")
w("    key 1 y=0 alpha=1")
w(f"    key {STONE_SINKS} y=14 alpha=0.3")
w("  shape warn ellipse x=-2 y=-2 w=64 h=24 fill=#B23A3A line=#F2A33A linewidth=2 noinput")
w("    key 1 alpha=0")
w(f"    key {STONE_WARNS} alpha=0.8")
w(f"    key {STONE_SINKS} alpha=0")
w("  place mc StoneHit x=0 y=0")
w("    key 1 y=0")
w("    key 28 y=200")
w("symbol Walker frames=70 labels=a7:1,a1:10,a2:20,a3:30,a4:40,a5:50,a6:60 autoplay=no")
w("  shape body rect x=0 y=0 w=20 h=40 fill=#F2A33A alpha=0 noinput")
w("    key 1 x=0")
for k in range(1, 7):
    w(f"    key {10 * k} x={80 * k}")
for line in MAN:
    w(line.replace("noinput", "noinput").rstrip())
    w("    key 1 x=%s" % line.split("x=")[1].split()[0])
    for k in range(1, 7):
        w(f"    key {10 * k} x={80 * k + int(line.split('x=')[1].split()[0])}")
# Standing on the far side (his last label, the walker placed at x=20 y=110 in the cave): over the
# water at his left, under the roof, since the river drawn after him covers the cave's foot.
w(f"  place go_on {GO_ON[0]} x={GO_ON2_AT[0] - 20} y={GO_ON2_AT[1] - 110} noinput span=60..70")
w(f"symbol Cave2 frames=2 autoplay=no {CAVE}")
cave_walls(True, 150)
w("  place cv2_man Walker x=20 y=110 span=1..1")
for k in range(5):
    w(f"  place i{k + 1} Stone15 x={80 + 80 * k} y=140 span=1..1")
# The water's face over him below the stones, and the rock under the cave down to the stage's foot:
# a man who falls sinks out of sight in the river, never onto the room's floor under the cave.
river(178, " span=1..1")
w(f"  shape _ rect x=0 y=296 w=560 h={math.ceil((480 - CAVE_AT[1]) / CAVE_AT[2]) - 296} fill=#241B12 noinput span=1..1")
# The rule, in the water left of the button: a stone holds him only while it is up, and it sinks
# under him if he waits on it.
w("  place rules StepWords x=66 y=196 noinput span=1..1")
arrow_button("btn1", 230, 240, "span=1..1 ")
w("  place text1 Holder x=0 y=0 span=1..1")
# The life panels lie over their trap's controls: the caves' button, the maze's ways.
for sym, pw, ph in (("LifePanel", 300, 170), ("MazePanel", 660, 200)):
    level_art.life_panel(w, sym, "trapouttxt", "tryagain", caption=(160, 28), wide=pw, high=ph)
# Maze rooms: the ways out are dark passages along the back wall; the last of each room leads on.
WAY_W, WAY_H, WAY_Y = 100, 160, 198


def way_x(room_ways, e):
    return 40 + 130 * (e - 1) + (5 - room_ways) * 65


w(f"symbol MazeWay autoplay=no shape=poly points=0,{WAY_H};0,40;14,14;50,0;86,14;100,40;100,{WAY_H} "
  "fill=#15110D shade=#2A221A line=#8C8170 linewidth=4")
w("  shape _ rect x=40 y=2 w=20 h=12 fill=#A0947F noinput")
for k, n in enumerate(EXITS, start=1):
    # The man walks into the way on: toward it and into the dark.
    tx = way_x(n, n) + 40 - 330
    w(f"symbol Walk{k} frames=10 autoplay=no")
    w("  shape _ rect x=0 y=0 w=20 h=40 fill=#F2A33A alpha=0 noinput")
    for line in MAN:
        x0 = int(line.split("x=")[1].split()[0])
        y0 = int(line.split("y=")[1].split()[0])
        w(line)
        w(f"    key 1 x={x0} y={y0}")
        w(f"    key 10 x={tx + x0} y={y0 - 60}")
# The room's hint opens to show the ways of the room with the one that leads on lit.
for k, n in enumerate(EXITS, start=1):
    w(f"symbol RoomHint{k} frames=2 autoplay=no shape=rect w=40 h=40 radius=8 fill=#D8AE48 line=#F0D080 linewidth=1")
    w("  text _ x=0 y=8 w=40 align=center colour=#2B2116 bold noinput \"?\"")
    w("  frame 2")
    w("    shape _ rect x=46 y=0 w=190 h=40 radius=8 fill=#D8AE48 line=#F0D080 linewidth=1 noinput")
    for e in range(1, n + 1):
        lit = "#F2A33A" if e == n else "#2B2116"
        w(f"    shape _ poly x={56 + 34 * (e - 1)} y=6 points=0,28;0,8;6,2;16,0;26,2;32,8;32,28 fill={lit} "
          "line=#2B2116 linewidth=1 noinput")
for k, n in enumerate(EXITS, start=1):
    w(f"symbol Room{k} autoplay=no")
    for e in range(1, n + 1):
        w(f"  place a{e} MazeWay x={way_x(n, e)} y={WAY_Y}")
    w(f"  place m1 Walk{k} x=330 y=390")
    w(f"  place m2 Walk{k} x=330 y=390 hidden")
    w(f"  place ghint RoomHint{k} x=20 y=60")
    # How far down the line this room stands: the rooms look alike, and without it a player who
    # follows the hint through rooms of the same number of ways takes the line for a loop.
    # (Clear of the item strip down the right edge.)
    w("  shape _ rect x=330 y=52 w=378 h=36 radius=8 fill=#2B2116 alpha=0.85 line=#8C8170 linewidth=1 noinput")
    w(f"  text place x=336 y=58 w=70 h=24 size=18 bold align=center colour=#F4E6C0 noinput \"{k} / {len(EXITS)}\"")
    for r in range(1, len(EXITS) + 1):
        look = ("fill=#F2A33A line=#FFF4D8 linewidth=2" if r == k else
                "fill=#8C8170 line=#2B2116 linewidth=1" if r < k else "fill=#15110D line=#8C8170 linewidth=1")
        w(f"  shape _ rect x={412 + 22 * (r - 1)} y=60 w=16 h=20 radius=3 {look} noinput")
    if k == 1:
        w("  place tskip1 LangButton x=580 y=420")
w()
# Scene clips, each on its doorway's rendered box (the kit's door in a doorway of its own): shut as
# rendered, opened as its layer.
UNITS = level_art.RENDER_UNITS


def doorway_clip(sym, clip, view, frames, labels="", shown="", to=None):
    """Scene clip `sym` of `clip`'s door in `view`: a face of its box that draws nothing, the door
    opened as rendered over the frames `shown`, and the way `to` through it on the last frame, a
    press over the whole doorway worded as a way is."""
    box = ART[view]["places"][clip]
    high = level_art.render_clip_at(box)[3]
    w(f"symbol {sym} frames={frames}{labels} autoplay=no shape=rect w={UNITS} h={high} fill=#000000 alpha=0")
    level_art.render_layer(w, ART, f"{view}.{clip}.open", box, f" span={shown or frames}")
    if to:
        way_through(to, box, frames)
    return high


# The door of main1: its wooden leaf swings open onto the dark way in.
doorway_clip("Door", "main1_mc", "main1", 20, " labels=a1:2", "2..20", "main4")
# The stone that closes main5's way on: slid aside, the doorway stands open.
doorway_clip("StoneBlock", "main5_mc", "main5", 20, "", "2..20")
# The wheel machine of main6, on the door it opens: a weight runs along its slot step by step; at
# its end the door opens.
high = doorway_clip("Machine", "main6_mc", "main6", 25, " labels=a1:1,a2:5,a3:9,a4:13,a5:17,a6:25", "25..25", "main7")
machine = []
SINK.append(machine)
w("  shape _ rect x=0 y=0 w=160 h=120 radius=8 fill=#6B6152 shade=#4A4136 line=#3A332A linewidth=3 noinput span=1..24")
# The machine is drawn on the shut door alone (frames 1 to 24): opened, the doorway shows as
# rendered, with only the way's plate on it.
w("  shape _ rect x=10 y=50 w=140 h=20 radius=8 fill=#2B2116 noinput span=1..24")
for k in range(6):
    w(f"  shape _ rect x={22 + 24 * k} y=74 w=4 h=10 fill=#D8AE48 noinput span=1..24")
# A lamp for each of the five things that drive it, lit from the step it brings on: a solve in the
# hall's close-ups shows here, as the weight's short step alone did not.
for i, first in enumerate((5, 9, 13, 17, 25)):
    x = 22 + 26 * i
    w(f"  shape _ ellipse x={x} y=12 w=18 h=18 fill=#2B2116 line=#8C8170 linewidth=2 noinput span=1..{first - 1}")
    if first < 25:   # the last thing opens the door at once: its lamp is the doorway opening
        w(f"  shape _ ellipse x={x} y=12 w=18 h=18 fill=#F2C94A shade=#D8AE48 line=#FFF4D8 linewidth=2 noinput "
          f"span={first}..24")
w("  shape _ ellipse x=60 y=40 w=40 h=40 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2 noinput span=1..24")
w("    key 1 x=10")
w("    key 24 x=110")
# A tap on the panel reaches the machine, which says what it waits for once only its last lamp is
# dark (the hammer): drawn of shapes alone, the panel took no tap and answered nothing.
w("  place lamps Place x=0 y=0 sx=1.60 sy=1.20 alpha=0 span=1..24")
SINK.pop()
# Across the door's upper half, over its leaf.
s_m = UNITS * 0.7 / 160
for line in level_art.laid_lines(machine, UNITS * 0.15, high * 0.18, s_m):
    w(line)
# The lamps' sign, in the room's size where the hammer's sign shows, left of the door.
_mx, _my, _mk, _ = level_art.render_clip_at(ART["main6"]["places"]["main6_mc"])
w(f"  place lamps_waiting {LAMPS_SIGN[0]} x={round((364 - _mx) / _mk, 1)} y={round((252 - _my) / _mk, 1)} "
  f"sx={1 / _mk:.3f} sy={1 / _mk:.3f} hidden noinput span=1..24")
# The lamp lit, on the wall over the niches, centred on the room: under the machine's panel it lay
# over the door it speaks of. On the shut door alone, as the way through the opened one is shown.
w(f"  place lamp_lit {LAMP_LIT[0]} x={round((400 - LAMP_LIT[1] / 2 - _mx) / _mk, 1)} y={round((52 - _my) / _mk, 1)} "
  f"sx={1 / _mk:.3f} sy={1 / _mk:.3f} hidden noinput span=1..24")
w()
level_art.spent_symbol(w)
SPENT = level_art.spent_spots(SPEC)
# A set of holes on a scene's object, filled, shows its items there: frame 2 of `filled<N>`, which
# the level turns to once the set is full.
FILLED = {level_art.number(t["view"], "zoom"): [f for sk in t["sockets"] for f in sk["items"]]
          for t in SPEC["sockets"] if t["view"].startswith("zoom") and t["copies"]
          and level_art.number(t["view"], "zoom") not in OWN_CELL}
# They lie in the hollows the scene's copy of the object shows (the copy's own sockets fill in the
# close-up alone): the clip is laid on the object's box as its copy is.
for z, items in FILLED.items():
    w(f"symbol Filled{z} frames=2 autoplay=no")
    w("  frame 2")
    at, look = HOLLOWS[z]
    level_art.filled_sockets(lambda line: w("  " + line.replace(" hidden", "")), items, 0, 0, 0, prefix="f", look=look,
                             at=at)
# The close-ups show the neighbours their pictures hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it, without what only the room's copy carries:
# a gate's hot-spot (its way in is its own close-up's) and the way on through the opened wall door.
# The first players found a chest drawn shut beside the close-up next to it once opened, and a set
# of hollows drawn empty once filled. A gate whose render draws no state of its own shows nothing to
# keep, and is left out.
R.clips.update(PUZ_SYMBOL)
COPIED = {n for ns in COPIES.values() for n in ns}
# An opened clue's code on its plaque (puz) reads on a neighbour only whole: cut by the stage's edge
# or the strip, "8 · 5 · 10" read as 8 5 1. There the copy, `Puz<m>Cut`, keeps the state alone; a
# carving whose state is its code alone (the brushed ones) has no copy there.
PLAQUE = re.compile(r"\s+(shape _ rect x=\S+ y=\S+ w=\S+ h=\S+ radius=\S+ fill=#A0947F .* on=\d+$|text clue )")
CLUE_AT = re.compile(r"\s+text clue x=(\S+) y=(\S+) w=(\S+) h=(\S+) ")
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED if n not in COPY_SPOT or R.draws_state(out, n)))
          for z in range(1, 74) if f"zoom{z}" in ART}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), code=(PLAQUE, CLUE_AT))
w()

# The level timeline: the first hall behind the title; each view its own render.
w("symbol Level10 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN), level_art.COIN_CORNER, lambda: level_art.title_plate(w),
                       home_on_inst=False)
w("  frame game")


def lying_at(z, view, k):
    """Where the item of close-up z lies in `view`, k times its size: on its object where it holds
    things (a pedestal's top, a niche's sill, a chest's lid)."""
    x, y = R.stage(z, 0.0, items_z(z), view)
    return round(x - 23 * k), round(y - 23 * k)


def lying_k(z):
    """The size of the item lying on close-up z's object up close: larger on a wider object."""
    return round(min(2.0, max(1.0, R.box(z)[2] / 160)), 2)


# The items lying on each close-up's object where its own close-up draws them: what the close-ups
# showing that object at their edge draw on it (R.lying_beside).
LYING_UP_CLOSE = {z: [(f"nb_obj{f}", f, *lying_at(z, f"zoom{z}", lying_k(z)), lying_k(z))]
                  for z, f in LYING.items() if f"zoom{z}" in ART}


def spots_of(room):
    """The close-ups whose hot-spots `room` draws: the boards behind the gates are entered through
    their gates alone, whose copies carry their hot-spots."""
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    return [z for z in zooms if z not in COPY_SPOT and (z not in SKIPS or z in (63, 64))]


# {hot-spot: the sign it bears in its room}: signs tell a room's like objects apart, and a clue's
# object bears the sign of the lock it opens, no other lock of its room bearing it (signed one by one
# in their rooms, Room 2's moon wall code gave Room 1's wave lock's code, and Room 5's wave code was
# the star lock's beside another star lock). The rooms hold more like objects than there are signs,
# so the locks' signs are chosen first (crowded). The wall code of the lock box, a lock carried in
# the bag and drawn in no room, bears no sign: any would name a lock of the rooms.
SPOTS = {r["name"]: spots_of(r) for r in ROOMS if level_art.number(r["name"], "main") not in (4, 8)}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
BOX_CLUES = {z for z, n in SERVES.items() if n is None}
SERVES = {z: n for z, n in SERVES.items() if z not in BOX_CLUES}
MACHINES = set(LOCKS) | set(TAPS)
SIGNED = {z for zs in SPOTS.values() for z in zs} - BOX_CLUES
SIGN_OF, _, _ = level_art.crowded_signs(SPOTS, SIGNED, PROP, SERVES, (SIGNED & set(SERVES)) - MACHINES,
                                        others=MACHINES, own_rooms=True)
level_art.clue_signs_checked(SIGN_OF, SERVES, MACHINES, IN_ROOM, (SIGNED & set(SERVES)) - MACHINES)
# The scroll of the water pad gives lock 40's code: it bears that lock's sign over the code and the
# plate of the room the lock stands in under it, as the level's wall codes bear their lock's sign;
# a bare "4 2 5 3" was tried on every lock of the room.
def clue_code40():
    clue_text(CODE40)()
    # On a dark disc, as on its object: the light sign on the light paper read as nothing.
    w("  shape _ ellipse x=110 y=21 w=40 h=40 fill=#2B2116 noinput on=10")
    lines = []
    SINK.append(lines)
    level_art.room_sign(w, SIGN_OF["zoom40"], 113, 24, 34, indent="  ")
    SINK.pop()
    for line in lines:
        w(line + " on=10")
    level_art.lock_room_plate(w, level_art.room_of(SPEC, "zoom40"), 70, 108, indent="  ", suffix=" on=10")


_scroll = []
SINK.append(_scroll)
scroll("InClue4", clue_code40)
SINK.pop()
_at = out.index("symbol Level10 autoplay=no")
out[_at:_at] = _scroll
# {room: [(seal's spot, the place its object lies at)]}: what the level's code seals by the record in
# each room: every gate, Room 7's two boards and Room 5's ball board's place.
DONE_SEALS = {}
for _z in sorted(GATES):
    DONE_SEALS.setdefault(level_art.number(scene_of(_z), "main"), []).append((f"zoom{_z}", f"zoom{_z}"))
DONE_SEALS[7] += [("zoom63", "zoom63"), ("zoom64", "zoom64")]
DONE_SEALS[5].append(("main5_board", "zoom62"))
DOORS = {"main1_mc": "Door", "main5_mc": "StoneBlock", "main6_mc": "Machine"}
# The rooms' copies of the objects whose opened state shows a clue in words.
CLUE_COPIES = set()
for _line in out:
    if _line.startswith("symbol "):
        _sym = _line.split()[1]
    elif _line.startswith("  text clue "):
        CLUE_COPIES.add(_sym)
for s in range(1, 23):
    label = f"main{s}"
    w(f"  frame {label}")
    if s >= 10:
        # A maze room: its bare rendered room, the level's dark ways out along its back wall.
        k = s - 9
        level_art.render_background(w, label, f"art_{label}")
        w(f"    place bg{k} Room{k} x=0 y=0")
        # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
        w("    place txt MazePanel x=20 y=204 hidden")
        continue
    room = next(r for r in ROOMS if r["name"] == label)
    places = ART[label]["places"]
    level_art.render_background(w, label, f"art_{label}")
    if s in (4, 8):   # the two caves' traps, their ways back over them
        k = 1 if s == 4 else 2
        # The cave stands right of the room's doorway, whose way back stays on it in sight, clear
        # of the trap's platforms, stones and lamps.
        cx, cy, ck = CAVE_AT
        w(f"    place cave{k} Cave{k} x={cx} y={cy} sx={ck} sy={ck}")
        w("    place tskip1 LangButton x=600 y=420")
        for way in room["ways"]:
            level_art.render_way(w, way["to"], places[f"way.{way['to']}"], "WordBack")
        # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
        w(f"    place txt LifePanel x={round(cx + 280 * ck - 150)} y=236 hidden")
        continue
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    spots = spots_of(room)
    for name, sym in DOORS.items():
        if name in places:
            x, y, k, _ = level_art.render_clip_at(places[name])
            if name == "main1_mc":
                # The shut door is the room's picture alone: a place over it, under the door's
                # clip, takes the taps and drops that its sign answers (the level hides it open).
                w(f"    place main1_door Place x={x} y={y} sx={3 * k:.3f} sy={4.37 * k:.3f} alpha=0")
            w(f"    place {name} {sym} x={x} y={y} sx={k:.3f} sy={k:.3f}")
    if s == 5:
        level_art.render_way(w, "main6", places["main5_mc"], "WordOn")
    for z in spots:
        level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"])
    # The boards behind the gates stand in their rooms, entered through their gates alone.
    for z in zooms:
        if z in SKIPS and z not in spots:
            level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"], "hidden")
            if z == 62:
                level_art.render_spot(w, "main5_board", places["zoom62"])
    for name in (f"zoom{z}" for z in spots):
        if name in SIGN_OF:
            level_art.room_sign(w, SIGN_OF[name], *level_art.render_sign_at(places[name], low=level_art.number(name, "zoom") in SINGLE))
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself;
    # the copies that carry a press (a gate's way in, the slot's way on) take it.
    for z in COPIES.get(s, []):
        R.place(z, label, f"puzz{z}", f"Puz{z}Copy", " noinput" if z in OWN_CELL else " noinput nochildinput")
    # What the opened objects showing a clue draw in the room (their renders, the clue's plate on
    # them): a neighbour's seal laid there cut into it (room 1's cupboard, room 5's chest).
    clue_pictures = {z: level_art.placed_pictures(out, label, f"puzz{z}") for z in COPIES.get(s, [])
                     if f"Puz{z}Copy" in CLUE_COPIES}
    signs = [(sx, sy, sd, sd) for n in (f"zoom{z}" for z in spots) if n in SIGN_OF
             for sx, sy, sd in [level_art.render_sign_at(places[n], low=level_art.number(n, "zoom") in SINGLE)]]
    for z in spots:
        name = f"zoom{z}"
        x, y, bw, bh = places[name]
        if z in FILLED:
            R.place(z, label, f"filled{z}", f"Filled{z}", " noinput")
        if name in SPENT:
            # Done with: the engine shows the seal while the room hides the spot, so a tap
            # that does nothing there reads as done, and the object stays drawn.
            # Clear of the signs the room's objects bear too: on a narrow niche the corner's seal lay
            # over its star or water sign.
            level_art.spent_mark(w, name, (x, y, 1), (bw, bh),
                                 avoid=[b for m, boxes in clue_pictures.items() if m != z for b in boxes] + signs)
    for spot, box in DONE_SEALS.get(s, []):
        # Done with, yet drawn as before: a solved board left open to a tap, a gate whose way in
        # its copy hides once its reward is taken, the ball board's place. Each bears the seal of a
        # place done with, which the level's code shows by the record (`Views::doneSeals`).
        x, y, bw, bh = places[box]
        level_art.spent_mark(w, spot, (x, y, 1), (bw, bh), name=f"{spot}_done", suffix=" hidden",
                             avoid=[b for boxes in clue_pictures.values() for b in boxes] + signs)
    for f in SCENE_OBJ.get(s, []):
        z = [k for k, v in LYING.items() if v == f][0]
        ix, iy = lying_at(z, label, 0.8)
        w(f"    place obj{f} Item frame={f} stop x={ix} y={iy} sx=0.8 sy=0.8 noinput")
    level_art.render_ways(w, room, places)
    if s == 1:
        # On the floor under the chests, at the door's side and clear of the strip, last on the
        # frame: over the door's top it covered the niches of the wall beside it.
        chests = [places[f"zoom{z}"] for z in (6, 8, 13)]
        sy = max(y + h for _, y, _, h in chests) + 2
        w(f"    place main1_door_waiting {DOOR_SIGN[0]} x={724 - DOOR_SIGN[1]} y={round(sy)} hidden noinput")
    if s == 5:
        # On the floor under the chests, centred under the board, the picture at its left: over the
        # board's lower half it hid the board it spoke of, and the dial beside it.
        bx, by, bw, bh = places["zoom62"]
        sx = round(min(bx + bw / 2 - BOARD_SIGN[1] / 2, 724 - BOARD_SIGN[1]))
        sy = max(y + h for x, y, ww, h in (places[f"zoom{z}"] for z in spots) if y > by) + 2
        w(f"    place main5_board_waiting {BOARD_SIGN[0]} x={sx} y={round(sy)} hidden noinput")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    level_art.room_refusal_signs(w, SPEC, spots, places, also=spots, room=label)
# Room 5's ball board's coins won come up over its goal's plate, reached by then: over the board they
# stood on its lamps, which say which balls are home.
BOARD62_COIN = (612, 250)
# The close-ups whose ends use an item up: the locks, the pad and the jaw whose scroll or cloth is
# spent (their clips' ends), and the brush's second stroke (the level's code).
USED_ON = {15, 34, 40, 60, 65, 3, 5}
USED_AT = []
for z in range(1, 74):
    view = f"zoom{z}"
    bare = z in LYING and not any(z in t for t in (LOCKS, TAPS, SINGLE, SOCKETS, CLICKS, GATES, SKIPS, CLUES))
    head = []
    SINK.append(head)
    level_art.closeup_start(w, z, BTN, HINTS.get(z), None if bare else LYING.get(z))
    SINK.pop()
    w(head[0])
    # The tile board in the box stands over the dark of the box's own view, as the item views do:
    # no room holds it.
    box = None
    if view in ART:
        level_art.render_background(w, view, f"art_{view}")
        R.neighbour_copies(view, BESIDE.get(z, []), prefix="puzz", sym="Puz{}Nb")
        # What lies on a neighbour, drawn there until taken (the level's code hides it then): Room
        # 5's niches and Room 7's pedestals stood bare beside the one looked at while their items
        # still lay on them.
        R.lying_beside(z, LYING_UP_CLOSE, 46)
        box = R.box(z)
    for line in head[1:]:
        w(line)
    if z in USED_ON:   # over the Back button's row (a pad's progress there: under the play bar)
        USED_AT.append((view, 50 if z in TAPS else 400))
    if view in SIGN_OF and z not in CLUES:   # the sign it bears in its room (a clue's on its slab)
        sx, sy, sd = level_art.render_sign_at(box, low=z in SINGLE)
        if z == 34:
            # High on its face the moon lay over the pad's top row: it stands in the free end of
            # the last, short row instead.
            sx, sy = round(box[0] + box[2] * 0.75 - sd / 2), round(box[1] + box[3] * 0.88 - sd)
        level_art.room_sign(w, SIGN_OF[view], sx, sy, sd)
    if bare:
        # What the item lies on, seen close, the item on it.
        k = lying_k(z)
        ix, iy = lying_at(z, view, k)
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x={ix} y={iy} sx={k} sy={k}")
    if z in CLUES:
        # A sign of two digits kept apart from its neighbours: "8 · 5 · 10", never "8 5 10" read as 8510.
        level_art.carved_clue(w, level_art.signs_apart(IN_PLACE.get(z, CLUES[z])), PART.get(z, ""),
                              sign=SIGN_OF.get(view))
        if z in BOX_CLUES:   # under its slab, the chest's picture at its left
            x = 200 + level_art.sign_item_width(item_of("Box")) + 4
            w(f"    place box_lock {BOX_LOCK[0]} x={x} y=272 noinput")
        if z in PART:
            # Cut into the slab's top corner, clear of the code: beside the slab on the wall it read
            # as a slot to tap or drop into.
            level_art.split_mark(w, 546, 128, 34)
    if z in SPLIT_LOCKS:
        # On its own chest's front beside its sign: at the close-up's left it lay on the neighbouring
        # chest, a thing of its own to tap.
        assert SPLIT_LOCKS == {13}, SPLIT_LOCKS
        level_art.split_mark(w, 446, 196, 34)
    if z in SKIPS:
        # zoom62's wide ball board stands at the left, a little smaller, its buttons higher and its
        # offer over its middle, so that the plate of its goal finds room in the lower right corner.
        if z == 62:
            w(f"    place puzz{z} Puz{z} x=8 y=50 sx=0.95 sy=0.95")
        else:
            w(f"    place puzz{z} Puz{z} x=150 y=60")
        top = 50 if z == 62 else 80
        w(f"    place skip_btn LangButton x=560 y={top}")
        level_art.button(w, "reset_btn", 575, top + 50, 90, 36, "Reset", "size=12 ", BTN)
        w(f"    place mcVideo_0{SKIPS[z]} Video x=570 y={top + 100}")
        if f"zoom{z}" in WAITS:   # under the board, left of its goal plate
            w(f"    place puzz{z}_unarmed {level_art.unarmed_symbol(*WAITS[f'zoom{z}'])} x=130 y=332 noinput")
        if z == 62:   # under the board, left of its map, under the offer while that shows
            w(f"    place ball_rule {BALL_RULE[0]} x=10 y=334 noinput")
        if z == 63:   # left of the board, clear of its offer and of the Back button
            w(f"    place swap_rule {SWAP_RULE[0]} x=10 y=80 noinput")
        if z in (62, 63):
            # The countdown below the board, clear of the play bar above, of its caption strip
            # below (y 442 on) and of the Back and hint buttons at the bottom corners.
            level_art.challenge_offer(w, z, (330, 396), (100, 140) if z == 62 else (190, 140),
                                      coin=BOARD62_COIN if z == 62 else (380, 220))
        continue
    if z in PUZ_SYMBOL:
        R.place(z, view, f"puzz{z}", f"Puz{z}")
    if z == 34:   # where the kit lays a waiting sign under the pad, this one its own
        w(f"    place puzz34_unarmed {MOON_SIGN[0]} x=240 y=78 noinput")
    if z == 58:   # over the chest's middle while it shows, the chest's rim and the strip clear
        cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
        w(f"    place puzz58_waiting {CHEST_SIGN[0]} x={round(cx - CHEST_SIGN[1] / 2)} y={round(cy)} hidden noinput")
    if z == 60:   # over the niche's middle while it shows, as the chest's beside it
        cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
        w(f"    place puzz60_waiting {NICHE_SIGN[0]} x={round(cx - NICHE_SIGN[1] / 2)} y={round(cy)} hidden noinput")
    if z in PLAIN:
        level_art.nothing_here(w, f"plain{z}", box)
    if z == 15:   # where the kit laid its waiting sign, this one its own
        w(f"    place puzz15_unarmed {WATER_SIGN[0]} x=240 y=94 noinput")
    if z in (3, 5):   # under the brushed face, over the Back button's row, clear of the strip
        w(f"    place brush_back {BRUSH_SIGN[0]} x=220 y=400 hidden noinput")
    if z in PEDESTALS:   # under the pedestal's top, over the Back button's row
        w(f"    place take_find {TAKE_SIGN[0]} x=220 y=400 hidden noinput")
    if z in LOCKS:
        # Beside its chest, clear of it and of the strip.
        lx, ly = level_art.render_beside(box, 80, 86)
        w(f"    place lock1 LockButton x={lx} y={ly}")
    if z in TAPS:
        px, py = level_art.render_under(box, PIPS[z][1], level_art.PIP + 8)
        w(f"    place loadMc {PIPS[z][0]} x={px} y={py}")
VIEWS = {i: [f"place in{i}_mc InClue{i} x=230 y=140"] if i <= 9 else [] for i in range(1, 12)}
VIEWS[2] = ["place in2_mc InBox x=230 y=140"]
VIEWS[6] = ["place in6_mc InLockBox x=230 y=140", "place lock1 LockButton x=560 y=200",
            f"place {LOCK_BOX['hint']} Hint x=660 y=420"]
# The close button below the play bar, which covers the top 42 pixels of every play frame.
level_art.item_views(w, VIEWS, BTN, (620, 52, 90, 44), "size=12 ")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 10, "iner11")
# Room 9's goal stands clear of what its board's close-up shows of its neighbours: it lay over the
# wheel at the close-up's left edge.
# The ball board's goal draws its paths: its cells alone, drawn closer together, read as a garbled map.
level_art.board_goals(SPEC, out, avoid={73: level_art.render_neighbours(ART, "zoom73")}, paths={62})
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
# The plain views take nothing either: an item let go over the sun plaque or the eye niche there
# flew home with nothing said, where every other place answered it.
level_art.refusal_signs(out, SPEC, 10, locks=True, places=[(f"zoom{z}", f"plain{z}") for z in PLAIN])
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 10, _target, _target, _wait)
# Every lock still waiting for its clue says where that clue lies, and the water lock (its code read
# in Room 3 counts only once the scroll is opened too) says to open the scroll.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 10, level_art.hint_cards(SPEC, SPLIT_CARDS),
                                                  papers=True))
# Each waiting sign stands clear of the stage's left edge, the plate of the item it names included:
# the moon pad's, set at the edge, had that plate cut off at x 0.
SIGN_EDGE = 8
_lead = {}
for _ln in out:
    if _ln.startswith("symbol "):
        _sym = _ln.split()[1]
    elif _ln.startswith("  ") and not _ln.startswith("   ") and (_m := re.search(r" x=(-?[\d.]+)", _ln)):
        _lead[_sym] = min(_lead.get(_sym, 0.0), float(_m.group(1)))
for _i, _ln in enumerate(out):
    _m = re.match(r"^(\s+place \S+_unarmed (\S+) x=)(-?[\d.]+)( .*)$", _ln)
    if _m and float(_m.group(3)) + _lead.get(_m.group(2), 0.0) < SIGN_EDGE:
        out[_i] = f"{_m.group(1)}{round(SIGN_EDGE - _lead.get(_m.group(2), 0.0))}{_m.group(4)}"
# Room 3's two wheels bear their room's signs (moon, star) where the room draws them, on the top
# hole; up close, drawn there in the sign's colour, that hole read as filled while it still waited
# for its item. On the close-ups the sign stands at the wheel's middle instead, where the reward
# lies once the wheel is full, so every hole is drawn as the empty hollow it is.
def sign_to_middle(view, clip):
    start = out.index(f"  frame {view}")
    at = next(i for i in range(start, len(out)) if out[i].startswith(f"    place {clip} "))
    m = re.search(r" x=(-?[\d.]+) y=(-?[\d.]+) sx=([\d.]+)", out[at])
    sym = out[at].split()[2]
    head = next(ln for ln in out if ln.startswith(f"symbol {sym} "))
    cx = float(m.group(1)) + float(re.search(r" w=([\d.]+)", head).group(1)) * float(m.group(3)) / 2
    cy = float(m.group(2)) + float(re.search(r" h=([\d.]+)", head).group(1)) * float(m.group(3)) / 2
    signs = [i for i in range(start + 1, at) if re.match(r"    shape _ (poly|ellipse) ", out[i])]
    assert signs, view
    def box(line):
        x, y = (float(v) for v in re.search(r" x=(-?[\d.]+) y=(-?[\d.]+)", line).groups())
        if (pts := re.search(r" points=(\S+)", line)):
            xy = [tuple(float(v) for v in p.split(",")) for p in pts.group(1).split(";")]
            return x, y, max(p[0] for p in xy), max(p[1] for p in xy)
        return x, y, *(float(v) for v in re.search(r" w=([\d.]+) h=([\d.]+)", line).groups())
    boxes = [box(out[i]) for i in signs]
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
    dx, dy = round(cx - (x0 + x1) / 2), round(cy - (y0 + y1) / 2)
    for i in signs:
        out[i] = re.sub(r" x=(-?[\d.]+) y=(-?[\d.]+)",
                        lambda g: f" x={round(float(g.group(1)) + dx)} y={round(float(g.group(2)) + dy)}", out[i], count=1)


for _z in (23, 28):
    sign_to_middle(f"zoom{_z}", f"puzz{_z}")
# The moon pad of Room 6 closes onto its room 30 ms after it takes its scroll: the sign that the
# scroll is used up shows on the room, over its floor, where a sign on the pad went unseen.
USED_AT.append(("main6", 400))
level_art.place_used_up(out, USED_AT)
# The ball board takes no press while its offer waits for an answer, so the offer may lie over the
# board: over its goal plate, the one place left beside it, the player weighed the challenge
# without the goal in sight.
level_art.package_end(w, out, after_held=lambda out: [level_art.rooms_left_signs(out, t, t, LEFT[t], TAKES[t][2])
                                                       for t in sorted(LEFT)],
                      offers_away={"zoom62": ("puzz62",)})


from caption_blocks import OPEN_WORD, blocks, intro, named_title, shell, shipped, table, worded  # noqa: E402


own = blocks(sys.argv[1])
l1 = shipped(1)
l2 = shipped(2)
cap = intro(own, 10) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level10.tskip1", l1["Level1.tskip1"]), ("Room1.tskip1", l1["Level1.tskip1"]),
        ("Level10.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.tryagain", l1["LifePanel.txt1"]),
        ("MazePanel.trapouttxt", l1["LifePanel.trapouttxt"]), ("MazePanel.Rlife", l1["LifePanel.Rlife"]),
        ("MazePanel.tryagain", l1["LifePanel.txt1"])]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Winding Caves", "الكهوف المتعرجة", "De snoede huler", "Les grottes sinueuses",
        "Die verschlungenen Höhlen", "Οι δαιδαλώδεις σπηλιές", "Le grotte tortuose", "迷いの洞窟", "구불구불한 동굴",
        "Gua Berliku", "Kręte jaskinie", "As grutas sinuosas", "Извилистые пещеры", "Las cuevas sinuosas",
        "De slingrande grottorna", "Dolambaçlı Mağaralar", "Những hang động quanh co"]
JUMP_WORDS = [
    "Press Jump while the lamps are green. On red he falls.",
    "اضغط «اقفز» والمصابيح خضراء. عند الأحمر يسقط.",
    "Tryk på Hop, mens lamperne er grønne. På rødt falder han.",
    "Touchez Sauter au vert. Au rouge, il tombe.",
    "Tippe Springen bei grünen Lampen. Bei Rot fällt er.",
    "Πάτα «Πήδα» στο πράσινο. Στο κόκκινο πέφτει.",
    "Premi Salta col verde. Col rosso cade.",
    "ランプが緑の間に「ジャンプ」を押す。赤だと落ちる。",
    "등이 초록일 때 '점프'를 누르세요. 빨강이면 떨어져요.",
    "Tekan Lompat semasa lampu hijau. Pada merah dia jatuh.",
    "Naciśnij Skacz przy zielonych lampkach. Na czerwonym spada.",
    "Toque em Pular no verde. No vermelho ele cai.",
    "Нажмите «Прыжок» на зелёный. На красный он падает.",
    "Pulsa Saltar con las lámparas verdes. Con rojo, cae.",
    "Tryck på Hoppa när lamporna är gröna. På rött faller han.",
    "Lambalar yeşilken Zıpla'ya bas. Kırmızıda düşer.",
    "Bấm Nhảy khi đèn xanh. Đèn đỏ thì rơi."]
STEP_WORDS = [
    "Step while the stone ahead is up. A red stone sinks: do not stay on it.",
    "اخطُ والحجر أمامك ظاهر. الحجر الأحمر يغرق: لا تبقَ عليه.",
    "Træd, mens stenen foran er oppe. En rød sten synker: bliv ikke på den.",
    "Avancez quand la pierre est levée. Une pierre rouge coule : n'y restez pas.",
    "Geh, solange der Stein oben ist. Ein roter Stein sinkt: bleib nicht darauf.",
    "Βάδισε όσο η πέτρα είναι πάνω. Η κόκκινη πέτρα βυθίζεται: μη μένεις πάνω της.",
    "Avanza finché la pietra è su. Una pietra rossa affonda: non restarci.",
    "前の石が出ている間に進む。赤い石は沈む：乗ったままでいないこと。",
    "앞의 돌이 떠 있을 때 건너세요. 빨간 돌은 가라앉아요: 머물지 마세요.",
    "Melangkah semasa batu di depan timbul. Batu merah tenggelam: jangan kekal di atasnya.",
    "Idź, gdy kamień jest nad wodą. Czerwony kamień tonie: nie stój na nim.",
    "Avance enquanto a pedra está em cima. A pedra vermelha afunda: não fique nela.",
    "Шагайте, пока камень наверху. Красный камень тонет: не стойте на нём.",
    "Avanza mientras la piedra está arriba. Una piedra roja se hunde: no te quedes.",
    "Kliv medan stenen är uppe. En röd sten sjunker: stanna inte på den.",
    "Taş yukarıdayken ilerle. Kırmızı taş batar: üstünde durma.",
    "Bước khi đá phía trước nổi. Đá đỏ sẽ chìm: đừng đứng trên nó."]
GO_ON_WORDS = [
    "Tap ▶ to go on.",
    "اضغط ▶ للمتابعة.",
    "Tryk på ▶ for at gå videre.",
    "Touchez ▶ pour continuer.",
    "Tippe auf ▶, um weiterzugehen.",
    "Πάτα ▶ για να συνεχίσεις.",
    "Tocca ▶ per proseguire.",
    "▶をタップして先へ進もう。",
    "▶를 눌러 계속 가세요.",
    "Ketuk ▶ untuk terus.",
    "Dotknij ▶, aby iść dalej.",
    "Toque em ▶ para seguir.",
    "Нажмите ▶, чтобы идти дальше.",
    "Toca ▶ para seguir.",
    "Tryck på ▶ för att gå vidare.",
    "Devam etmek için ▶ simgesine dokun.",
    "Chạm ▶ để đi tiếp."]
TAKE_WORDS = [
    "The pedestal held the coin fast; your tap freed it. Tap the coin to take it.",
    "كان القاعد يمسك العملة؛ ضغطتك حررتها. اضغط العملة لتأخذها.",
    "Soklen holdt mønten fast; dit tryk løsnede den. Tryk på mønten for at tage den.",
    "Le socle tenait la pièce ; votre geste l'a libérée. Touchez-la pour la prendre.",
    "Der Sockel hielt die Münze fest; dein Tippen hat sie gelöst. Tippe sie an, um sie zu nehmen.",
    "Το βάθρο κρατούσε το νόμισμα· το άγγιγμά σου το ελευθέρωσε. Πάτησέ το για να το πάρεις.",
    "Il piedistallo teneva la moneta; il tuo tocco l'ha liberata. Toccala per prenderla.",
    "台座がコインを押さえていた。今のタップで外れた。タップして取ろう。",
    "받침대가 동전을 붙잡고 있었어요. 방금 눌러서 풀렸어요. 눌러서 가져가세요.",
    "Tapak itu memegang syiling; ketukan anda membebaskannya. Ketuk syiling untuk mengambilnya.",
    "Cokół trzymał monetę; twoje dotknięcie ją uwolniło. Dotknij jej, aby ją wziąć.",
    "O pedestal prendia a moeda; seu toque a soltou. Toque nela para pegá-la.",
    "Постамент держал монету; ваше касание её освободило. Нажмите на неё, чтобы взять.",
    "El pedestal sujetaba la moneda; tu toque la ha soltado. Tócala para cogerla.",
    "Sockeln höll myntet fast; ditt tryck lossade det. Tryck på myntet för att ta det.",
    "Kaide parayı tutuyordu; dokunuşun onu serbest bıraktı. Almak için paraya dokun.",
    "Bệ đá giữ chặt đồng xu; lần chạm vừa rồi đã gỡ nó ra. Chạm vào đồng xu để lấy."]
BRUSH_WORDS = [
    "The brush is back in your bag: it works once more.",
    "عادت الفرشاة إلى حقيبتك: تعمل مرة أخرى.",
    "Penslen er tilbage i din taske: den virker én gang til.",
    "Le pinceau est revenu dans votre sac : il sert encore une fois.",
    "Der Pinsel ist wieder in der Tasche: er hilft noch einmal.",
    "Το πινέλο γύρισε στην τσάντα σου: δουλεύει άλλη μία φορά.",
    "Il pennello è tornato nella borsa: funziona ancora una volta.",
    "ブラシはバッグに戻った：もう一度使える。",
    "솔이 가방으로 돌아왔어요: 한 번 더 쓸 수 있어요.",
    "Berus kembali ke dalam beg anda: ia boleh digunakan sekali lagi.",
    "Pędzel wrócił do torby: zadziała jeszcze raz.",
    "O pincel voltou para a sua bolsa: funciona mais uma vez.",
    "Кисть вернулась в сумку: она сработает ещё раз.",
    "El pincel ha vuelto a tu bolsa: sirve una vez más.",
    "Penseln är tillbaka i din väska: den fungerar en gång till.",
    "Fırça çantana döndü: bir kez daha işe yarar.",
    "Cọ đã trở lại túi: nó dùng được thêm một lần."]
DOOR_WORDS = [
    "Locked: its key goes in the lower ring with the green gem.",
    "مقفل: مفتاحه يوضع في الحلقة السفلى ذات الجوهرة الخضراء.",
    "Låst: nøglen skal i den nederste ring med den grønne sten.",
    "Verrouillée : sa clé va dans l'anneau du bas à la gemme verte.",
    "Verschlossen: der Schlüssel gehört in den unteren Ring mit dem grünen Stein.",
    "Κλειδωμένη: το κλειδί της μπαίνει στον κάτω κρίκο με το πράσινο πετράδι.",
    "Chiusa: la sua chiave va nell'anello in basso con la gemma verde.",
    "鍵がかかっている：鍵は緑の宝石のある下の輪にはめる。",
    "잠겨 있어요: 열쇠는 초록 보석이 있는 아래쪽 고리에 넣으세요.",
    "Berkunci: kuncinya dimasukkan ke dalam cincin bawah yang berpermata hijau.",
    "Zamknięte: klucz wkłada się w dolny pierścień z zielonym kamieniem.",
    "Trancada: a chave vai no anel de baixo com a pedra verde.",
    "Заперто: ключ вставляется в нижнее кольцо с зелёным камнем.",
    "Cerrada: su llave va en el anillo de abajo con la gema verde.",
    "Låst: nyckeln ska i den nedre ringen med den gröna stenen.",
    "Kilitli: anahtarı yeşil taşlı alttaki halkaya takılır.",
    "Đã khóa: chìa khóa của nó đặt vào vòng dưới có viên ngọc xanh."]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level10.title": named_title(10, NAME), "OpenWord": OPEN_WORD, "JumpWords": JUMP_WORDS, "JumpButtonWord": caption_blocks.JUMP_WORD_TEXTS,
                                                              "StepWords": STEP_WORDS, "DoorKeyWords": DOOR_WORDS, "BrushBackWords": BRUSH_WORDS, "TakeFindWords": TAKE_WORDS, "GoOnWords": GO_ON_WORDS, **level_art.used_up_words(), "MoonScrollWait": MOON_WORDS, "WaterScrollWait": WATER_WORDS, "BallRuleWords": BALL_WORDS, "SwapRuleWords": SWAP_WORDS, "BoardWaitWords": BOARD_WORDS, "LampsWaitWords": LAMPS_WORDS, "ChestWaitWords": CHEST_WORDS, "NicheWaitWords": NICHE_WORDS, **level_art.nothing_here_words(), "LampLitWords": LAMP_LIT_WORDS, "BoxLockWords": BOX_LOCK_WORDS, **UNARMED_TEXTS})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(10)) + "\n")
