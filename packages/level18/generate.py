#!/usr/bin/env python3
"""Level 18's art: the eye crypt, in its rendered rooms (packages/level18/art)."""
import re
import sys
from functools import partial

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(18, clip="puzz")
ICON = {"Scroll": "StIconScroll", "Statue": "StIconStatue", "Eye": "StIconColorball", "Symbol": "StIconStar",
        "Symbol ": "StIconStar", "Diamond": "StIconGem", "Star": "StIconStar", "Soldier": "StIconStatue",
        "Book": "StIconBook", "Ball": "StIconBall", "Wood Piece": "StIconPlank", "Wood Piece ": "StIconPlank",
        "Box": "StIconBox", "Piece": "StIconPlank", "Piece ": "StIconPlank", "Clue Paper": "StIconPaper",
        "Magic Stick": "StIconStick", "": "StIconStar"}
PUZ = SPEC["puzzles"]
LOCKS, TAPS, SOCKETS, GATES = SPEC.machines()
# What each socket shows once filled: the item put in, at once.
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in SPEC.sockets().items()}
REWARDS, LYING = SPEC.reward_rows(), SPEC.pick_ups()
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
NHINTS = max(SPEC.hint_numbers() + [46])
SKIPS, OFFERS = SPEC.skips(), SPEC.offers()
DROPS = {level_art.number(d["target"], "puzz"): d["items"][0] for d in SPEC["drops"]}
CLUES = SPEC.clues()
CLUES.update({z: text for z, (_, text) in SPEC.clue_clips().items()})
# The lamp clue of zoom71: each of its four buttons lights one lamp of twelve (b1 l12, b2 l8, b3
# l10, b4 l1), which shows the value of that wheel of lock 72.
LAMP72 = SPEC.answer_of("puzz72")
LIT71 = {1: 12, 2: 8, 3: 10, 4: 1}
# The panel of zoom46 lights 5, 8, 7 and 3 lamps, one less than lock 47's code 6 9 8 4: its wheels
# start at 1 as every lock's do (from 0, its room's moon chest read as a lock unlike the others),
# and the panel's rule says to add one.
LAMP47 = " ".join(str(a) for a in LOCKS[47])
# Lock 57's clue is the three click-opens of zoom54, zoom55 and iner9 together: each shows its
# third of the code, in its place.
CODE57 = SPEC.answer_of("puzz57").split()
THIRD = len(CODE57) // 3


def third57(k):
    return " ".join(d if k * THIRD <= i < (k + 1) * THIRD else "-" for i, d in enumerate(CODE57))


SHARE57 = {54: third57(0), 55: third57(1)}
# The clue views that give a lock's code in pieces, in the code's order: what each gives.
PIECES = {24: (22, 23), 33: (31, 32), 70: (68, 69)}
PART = {z: part for zooms in PIECES.values()
        for z, part in zip(zooms, level_art.code_parts([CLUES[z] for z in zooms]))}
# Each of those views writes its piece in its place in the whole ("4 3 - -").
IN_PLACE = {z: text for zooms in PIECES.values()
            for z, text in zip(zooms, level_art.pieces_in_place([CLUES[z] for z in zooms]))}
out, w, item_frames = level_art.writer(CAP, ICON)
# The stars share one icon though each fits one place only, and so do the wood pieces and the
# diamonds (a set of two holes, each taking its own, fills the hole of the diamond let go, not the
# one under it); the soldiers each fit one hole and share the statue's icon: each of them carries
# a mark of its own, in the bag, on its hint cards and in the hole or hollow that takes it, in
# colours that do not read as one another. (The book, the box and the ball are drawn as themselves.)
SHARED = ("StIconStar", "StIconPlank", "StIconStatue")
MARKED = [f for icon in SHARED for f in range(1, len(CAP)) if ICON[CAP[f]] == icon]
# The diamonds' marks may repeat those of the others: on an icon of their own they still read apart.
GEMS = [f for f in range(1, len(CAP)) if ICON[CAP[f]] == "StIconGem"]
ITEM_MARKS = {**level_art.own_marks(MARKED, apart=True), **level_art.own_marks(GEMS, apart=True)}
# Its five scrolls, each looked at for a clue of its own, are not told apart yet: marks for them
# too would run past the ones a player tells apart at a glance.
PLACES = level_art.item_places(SPEC, looked_at=False)
assert not level_art.icon_clashes(CAP, ICON, ITEM_MARKS, PLACES), level_art.icon_clashes(CAP, ICON, ITEM_MARKS, PLACES)
item_frames = partial(item_frames, marks=ITEM_MARKS)
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1"
PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"

w("# Level 18 package: the eye crypt, in its rendered rooms. Twelve scenes, 83 close-ups, eleven item")
w("# views, the stone-jump trap of main9 (six stones to the far bank, seven presses), three doors and the")
w("# ending on the Magic Sticks. Written by generate.py beside this file; edit that and re-run it.")
level_art.package_head(w, 18, "", ICON, ["bgloop tone=196 ms=2000 volume=0.3"])
w("symbol Caption languages autoplay=no shape=rect w=180 h=30 radius=6 fill=#2B2116 alpha=0.7")
# Under a panel that waits for its clue, while it waits (the engine shows `puzz<N>_unarmed` as
# long): faded alone, it read as locked away for good.
# The panels that wait for a clue before they take a code or presses.
WAITING = {z for z, p in ((level_art.number(n, "puzz"), p) for n, p in PUZ.items())
           if z and z in set(LOCKS) | set(TAPS) and ((p.get("lock") or p.get("taps") or {}).get("clue"))}
# On an item's own view: pressed to be dragged, such an item opens here instead, which must not
# read as the answer of the place it was meant for.
# While shut, a door that opens in play says over its arch what opens it (a tap on it did nothing
# and said nothing), at the stage's size whatever the door's.
# Each names what opens it and where that goes, as the room shows it.
SHUT_W, SHUT_H = 240, 50
for n in (1, 5):
    w(f"symbol DoorShut{n} languages tag=Word autoplay=no shape=rect w={SHUT_W} h={SHUT_H} radius=6 fill=#2B2116 "
      "alpha=0.85")
# Over a board's object in its room, a moment after a tap on it: where the board is played.
IDLE_W, IDLE_H = 300, 48
level_art.word_symbol(w, "BoardAtGate", IDLE_W, IDLE_H, "radius=6 fill=#2B2116 alpha=0.9")
DOOR_W, DOOR_H = 360, 64
level_art.word_symbol(w, "BoardAtDoor", DOOR_W, DOOR_H, "radius=6 fill=#2B2116 alpha=0.9")
# Over board 63's goal wherever it stands apart from the board (goal_words).
level_art.word_symbol(w, "GoalWords", 120, 30, "radius=6 fill=#2B2116 alpha=0.85")
w("symbol LookOnly languages autoplay=no shape=rect w=600 h=30 radius=6 fill=#2B2116 alpha=0.85")
# Under the keyhole that tries the code: what it does.
w("symbol LockWord languages autoplay=no shape=rect w=110 h=26 radius=6 fill=#2B2116 alpha=0.85")
# The lamps of zoom46 and zoom71 and the three papers from zoom54 on show codes the level's own code
# ties to locks 47, 72 and 57: their hints say where.
HINT_OVERRIDES = {level_art.number(SPEC.hint_buttons()[lock], "mcHint_"):
                  dict(kind="clue", room=level_art.room_of(SPEC, f"zoom{clue}"))
                  for lock, clue in ((47, 46), (72, 71), (57, 54))}
# Board 63's card draws its goal and says it, where the others' say to tap the goal toggle: its
# goal stands on a plate beside it.
HINT_OVERRIDES[level_art.number(SPEC.hint_buttons()[63], "mcHint_")] = dict(board=("Goal_puzz63", 152, 152), texts=[
    "Move each token to its corner, as the plate beside the board shows.",
    "حرّك كل قطعة إلى ركنها كما تُظهر اللوحة بجانب اللوح.",
    "Flyt hver brik til sit hjørne, som pladen ved siden af brættet viser.",
    "Placez chaque jeton dans son coin, comme le montre la plaque à côté du plateau.",
    "Bringe jeden Stein in seine Ecke, wie die Tafel neben dem Brett zeigt.",
    "Βάλε κάθε πούλι στη γωνία του, όπως δείχνει η πλάκα δίπλα στον πίνακα.",
    "Porta ogni pedina nel suo angolo, come mostra la targa accanto al tabellone.",
    "盤の横の板のとおり、各コマをその角へ動かそう。",
    "판 옆의 명판처럼 각 말을 제 모서리로 옮기세요.",
    "Gerakkan setiap buah ke penjurunya, seperti yang ditunjukkan papan di sebelah.",
    "Przesuń każdy pionek do jego rogu, jak pokazuje tabliczka obok planszy.",
    "Leve cada peça ao seu canto, como mostra a placa ao lado do tabuleiro.",
    "Переставьте каждую фишку в её угол, как показывает табличка рядом с доской.",
    "Lleva cada ficha a su esquina, como muestra la placa junto al tablero.",
    "Flytta varje bricka till sitt hörn, som skylten bredvid brädet visar.",
    "Her taşı, tahtanın yanındaki levhanın gösterdiği köşesine götür.",
    "Đưa mỗi quân về góc của nó, như tấm biển cạnh bàn cho thấy."])
# A panel that waits for its clue says where the clue is, as its hint card does once it is known.
CARDS = level_art.hint_cards(SPEC, HINT_OVERRIDES, every_room=True)


def unarmed_sign(z):
    """(sign symbol, wait) of close-up z's not-ready sign (the wait unarmed_waits' would be), or
    the plain sign."""
    card = CARDS.get(HINTS.get(z))
    kind = {"clue": "clue", "order": "clue", "item": "item"}.get(card.kind) if card else None
    if kind == "item" and isinstance(card.room, int) and card.items:
        machine = PUZ[f"puzz{z}"].get("lock") or PUZ[f"puzz{z}"]["taps"]
        wait = level_art.here_wait(SPEC, f"zoom{z}", level_art.item_wait(SPEC, card.items[0], machine["clue"], f"zoom{z}"))
        return level_art.unarmed_symbol(*wait), wait
    if kind and isinstance(card.room, int):
        return level_art.unarmed_symbol(kind, card.room), (kind, card.room)
    return "UnarmedSign", None


# On a hint card each item's mark is drawn larger than on its bag tile, reaching as far into its
# ring: at the tile's 16 px the octagon read as the circle, which another symbol bears.
CARD_MARKS = {f: (lambda w, x, y, size=16, indent="    ", suffix="", draw=draw: draw(w, x - 6, y - 6, 22, indent, suffix))
              for f, draw in ITEM_MARKS.items()}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=HINT_OVERRIDES, every_room=True,
                                             marks=CARD_MARKS)
EXAMINED = {e["view"]: e["item"] for e in SPEC["examine"]}
# The boards that sleep until their clue, and the flag that wakes each.
ASLEEP_UNTIL = {63: "puzzlesolved25", 83: "open4"}


def asleep_sign(z):
    """(sign symbol, wait) of board z's sign while it sleeps until its clue: the room of the
    clue's view, or the item whose view sets it; "again" where that view opens in two taps, the
    second armed later, so that the item already looked at is looked at again."""
    clue = ASLEEP_UNTIL[z]
    clip = next((c for c, p in PUZ.items() if p.get("solved") == clue), None)
    view = PUZ[clip]["view"] if clip else f"zoom{level_art.number(clue, 'puzzlesolved')}"
    if view in EXAMINED:
        # Its first tap sets a flag of its own: the clue comes with a later one, its second page
        # (the first page's code, once it has opened its lock, turns it). "Find it and tap it" sent
        # a player who had read the first page back to look for the book in hand.
        twice = PUZ[clip].get("clickOpen") not in ("", None, clue)
        sort, room, item = level_art.item_wait(SPEC, EXAMINED[view], clue)
        wait = ("nextpage" if twice else sort), room, item
    else:
        wait = "clue", level_art.room_of(SPEC, view)
    return level_art.unarmed_symbol(*wait), wait


# The boards asleep until their clue: inert, they read as broken without it. (The description
# leaves out what they sleep till; the level's data test holds these to the level's tables.)
ASLEEP = {z: asleep_sign(z) for z in ASLEEP_UNTIL}
SIGNED = {**{f"zoom{z}": unarmed_sign(z)[1] for z in WAITING if unarmed_sign(z)[1]},
          **{f"asleep{z}": wait for z, (_, wait) in ASLEEP.items()}}
PLAIN_UNARMED = any(unarmed_sign(z)[0] == "UnarmedSign" for z in WAITING)
if PLAIN_UNARMED:
    w("symbol UnarmedSign languages autoplay=no shape=rect w=300 h=30 radius=6 fill=#2B2116 alpha=0.85")
# One width for every sign: a lock's stands between its wheels and the word under its button, and a
# board's look again is the same sign as its lock's where both wait for one paper.
SIGN_W = 360
# A hollow that takes one item names it and the room it is found in at a tap: a plain plate sent a
# player trying the items of the bag on Room 7's moon stone.
TAKES = {t: wait for t, wait in level_art.place_takes(SPEC).items() if t in {f"puzz{n}" for n in DROPS}}
# Once its clue is seen, each panel keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, {v: wait for v, wait in SIGNED.items() if v.startswith("zoom")})
UNARMED_TEXTS = level_art.unarmed_signs(w, {**SIGNED, **{f"where.{v}": x for v, x in WHERE.items()},
                                            **{f"takes.{t}": v for t, v in TAKES.items()}}, SIGN_W)
level_art.play_symbols(w, item_frames, HINT_PICS, BTN, slots=SPEC["slotCount"], small_buttons=False)
level_art.title_word(w)
WHEEL = "radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2"
level_art.digits(w, "Wheel", 9, f"shape=rect w=34 h=48 {WHEEL}", 34, 48, 16, text_h=22)
level_art.digits(w, "Wheel12", 12, f"shape=rect w=34 h=48 {WHEEL}", 34, 48, 16, text_h=22)
level_art.stone_button(w)
level_art.lock_button(w)
# The press-in-order panel's bar fills a step a right press: full at its last, not short of it.
TAPS34 = PUZ["puzz34"]["taps"]
level_art.progress_bar(w, TAPS34["progressStep"] * len(TAPS34["answer"].split("q")[1:]), step=TAPS34["progressStep"])
level_art.time_panel(w)
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own=OFFERS)
# A lamp: dark on frame 1, lit on frame 2; the lamps of zoom71 that light show a value.
LAMP_DARK = "fill=#3A322C shade=#241B12 line=#2B2116 linewidth=2"
w(f"symbol Lamp frames=2 autoplay=no shape=ellipse w=28 h=28 {LAMP_DARK}")
w("  shape _ ellipse x=2 y=2 w=24 h=24 fill=#FFE680 shade=#F2A33A noinput on=2")
# Each lit lamp gives its wheel's value in its place in the code.
LAMP72_PARTS = level_art.code_parts(LAMP72.split())
for b, lamp in LIT71.items():
    w(f"symbol Lamp71v{b} frames=2 autoplay=no shape=ellipse w=34 h=34 {LAMP_DARK}")
    w("  shape _ ellipse x=2 y=2 w=30 h=30 fill=#FFE680 shade=#F2A33A noinput on=2")
    w(f"  text clue x=0 y=7 w=34 h=20 size=15 bold align=center colour=#2B2116 noinput on=2 "
      f"shows=\"{LAMP72_PARTS[b - 1]}\" \"{LAMP72.split()[b - 1]}\"")
w(f"symbol Lamp71 frames=2 autoplay=no shape=ellipse w=34 h=34 {LAMP_DARK}")
w("  shape _ ellipse x=2 y=2 w=30 h=30 fill=#FFE680 shade=#F2A33A noinput on=2")
level_art.spent_symbol(w)
w()

# ---- The rooms are rendered (packages/level18/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in its
# slots, stones on a panel, items in a seal's hollows. What a clip draws in a layout of its own
# (300 x 220 units, the flat panel's) is laid on its object's face (level_art.RENDER_FACES).
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 18, SPEC)
MID = level_art.render_middles(plan.SIZES)
FACE = level_art.RENDER_FACES


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def laid(n, body, size=(300, 220)):
    """What body() writes in a layout `size` of the clip's own, laid onto close-up n's face."""
    start = len(out)
    body()
    lines = out[start:]
    del out[start:]
    for line in level_art.laid_lines(lines, *R.laid_on(n, FACE[R.prop(n)], size)):
        w(line)


def rewards(n, on, z=None):
    """What close-up n's clip hands out on frame `on`, side by side on its object (over a chest's
    upper front, on a face's middle), 44 px on the close-up, under the names its puzzle gives them."""
    items, children = REWARDS.get(n, ([], []))
    names = [children[i] if i < len(children) and children[i] else f"obj{f}" for i, f in enumerate(items)]
    R.rewards(n, items, names, on, R.middle(n) if z is None else z)


# A code shown on an object up close stands this tall on the stage, whatever the object's size:
# laid at the face's scale, the round stones' codes came out 11 px high, read only with a zoom.
CODE_PX = 24


def code_plate(n, on, y=40, band=False):
    """The code clip n shows once open (frame `on`): centred where a line at y (of a 300 x 220
    layout) lies on its object's face, CODE_PX tall on the stage; on a dark `band` where it lies
    over the object's own colours."""
    ox, oy, s = R.laid_on(n, FACE[R.prop(n)])
    k = level_art.render_clip_at(R.box(n))[2]
    text = level_art.signs_apart(CLUES[n])
    tw, th = (len(text) * 0.62 * CODE_PX + 12) / k, (CODE_PX + 12) / k
    cx, cy = ox + 150 * s, oy + (y + 15) * s
    if band:
        w(f"  shape _ rect x={round(cx - tw / 2 - 4 / k, 1)} y={round(cy - th / 2 - 2 / k, 1)} w={round(tw + 8 / k, 1)} "
          f"h={round(th + 4 / k, 1)} radius={round(6 / k, 1)} fill=#2B2116 alpha=0.85 noinput on={on}")
    w(f"  text clue x={round(cx - tw / 2, 1)} y={round(cy - th / 2, 1)} w={round(tw, 1)} h={round(th, 1)} "
      f"size={round(CODE_PX / k, 1)} bold align=center colour=#F4E6C0 noinput on={on} \"{text}\"")


def clue_text(n, on, y=40):
    """The code clip n shows once open, on its object's face."""
    if n in CLUES:
        code_plate(n, on, y, band=True)


def taking_none(draw):
    """What draw() writes, taking no press: a scene's copy shows what its close-up's clip does."""
    start = len(out)
    draw()
    out[start:] = [line if " noinput" in line or not line.lstrip().startswith(("place ", "button ")) else line + " noinput"
                   for line in out[start:]]


def spent_on(n, frames, name="_"):
    """The Spent seal `name` on the top right corner of close-up n's copy, on its last frame: a gate
    the room keeps once its board is solved says it is done."""
    k = level_art.render_clip_at(R.box(n, scene_of(n)))[2]
    w(f"  place {name} Spent x={round(level_art.RENDER_UNITS - 20 / k, 1)} y={round(-6 / k, 1)} sx={1 / k:.3f} "
      f"sy={1 / k:.3f} noinput on={frames}")


def wheel_of(n):
    """The wheel lock n turns: codes past 8 take twelve numbers."""
    return "Wheel12" if max(LOCKS[n]) >= 9 else "Wheel"


def wheels(n, numbers=True):
    """Lock n's wheels q1.. in the slots its object's render cut across its face, each at its full
    size at least (a slot a little narrower holds it still); `numbers`: with the numbers they run
    through under them (the close-up's, not a scene's small copy)."""
    p, k = R.prop(n), len(LOCKS[n])
    if k > 2 * plan.ROW_AT_MOST:
        # Twelve on a plate over the face's row of slots, in two rows of six at their full size: in
        # one row they stood too close to turn the one meant.
        cx, cy = R.face(n, 0.0, MID["panel"])
        w(f"  shape plate rect x={round(cx - 128, 1)} y={round(cy - 60, 1)} w=256 h=120 radius=8 fill=#3A3A34 "
          "shade=#26261F line=#CFC6A8 linewidth=2 noinput span=1..1")
        for i in range(k):
            r, c = divmod(i, (k + 1) // 2)
            w(f"  place q{i + 1} {wheel_of(n)} x={round(cx - 117 + 40 * c, 1)} y={round(cy - 54 + 60 * r, 1)} "
              "span=1..1")
        return
    step, places = plan.face_places("wheels", k, plan.SIZES[p][0])
    kw = max(1.0, R.metres(n, step) * 0.9 / 44)
    at = []
    for i, (x, _) in enumerate(places):
        cx, cy = R.centred(n, x, level_art.RENDER_SLOTS_AT[p], 44, kw)
        at.append((round(cx + 5 * kw, 1), round(cy - 3 * kw, 1)))
        w(f"  place q{i + 1} {wheel_of(n)} x={at[-1][0]} y={at[-1][1]} sx={kw:.3f} sy={kw:.3f} span=1..1")
    if numbers and wheel_of(n) == "Wheel12":
        # Wheels that run on past 9 say so under them: a 10 read as a broken wheel.
        (x0, y0), (x1, _) = at[0], at[-1]
        level_art.wheel_range(w, x0, round(y0 + 50 * kw, 1), round(x1 + 34 * kw - x0, 1), kw, 12)


# Code locks: wheels q1.. on frame 1, opening from "a1"; the scene's copy carries the wheels as the
# scene's lock sets them, taking no press.
for n in LOCKS:
    def body(n=n):
        wheels(n)
        R.shown(n, f"zoom{n}", "2..10")
        clue_text(n, 10)
        rewards(n, 10)

    def copy(n=n):
        taking_none(lambda: wheels(n, False))
        R.shown(n, scene_of(n), "2..10")
        rewards(n, 10)
    R.clip(n, 10, "a1:2", body, copy)


def tap_stones(n, k):
    """Panel n's k stone buttons q1.. on the stones its render carved, each numbered on its face."""
    start = len(out)
    R.numbered_stones(n, k, "Two", 44, MID["panel"], inset=4, text=12)
    out[start:] = [re.sub(r"^  place n(\d+) Two ", r"  place q\1 Two ", line) for line in out[start:]]


# The press-in-order panel of zoom34: stone buttons q1.. on frame 1.
for n, k in TAPS.items():
    R.clip(n, 10, "", lambda n=n, k=k: (tap_stones(n, k), R.shown(n, f"zoom{n}", "2..10"), rewards(n, 10)),
           lambda n=n: (R.shown(n, scene_of(n), "2..10"), rewards(n, 10)))


def holes(k, x, dx, y, span, items=()):
    """A board's k socket holes in a row, its own drawing: they stay while the sockets over them
    wait hidden. A hole whose item (`items`, in socket order) has a mark of its own shows that mark."""
    for i in range(k):
        w(f"  shape _ ellipse x={x + dx * i} y={y} w=44 h=44 fill=#2E2820 line=#D8AE48 linewidth=2 noinput "
          f"span={span}")
        if i < len(items) and items[i] in ITEM_MARKS:
            ITEM_MARKS[items[i]](w, x + dx * i + 10, y + 10, 24, "  ", f" span={span}")


def seal_sockets(n, copy=False):
    """Seal n's sockets i1.. in the hollows its render cut, each showing the item put in at once;
    up close, a hole whose item has a mark of its own shows that mark until it is in, and a set
    that fills its holes in turn numbers them."""
    items = SOCKET_ITEMS[n]
    ki = R.item_k(n)
    at = R.hollows(n, len(items), MID["seal"])
    if not copy:
        if level_art.first_free(SPEC.sockets()[n]):
            level_art.hole_numbers_at(w, at, "1..10", size=44 * ki, text=round(14 * ki), above=True)
        else:
            for (x, y), item in zip(at, items):
                if item in ITEM_MARKS:
                    ITEM_MARKS[item](w, round(x + 10 * ki, 1), round(y + 10 * ki, 1), round(24 * ki, 1), "  ",
                                     " span=1..10")
    level_art.filled_sockets(w, items, 0, 0, 0, span="1..10", look=f"sx={ki:.3f} sy={ki:.3f}", at=at)


# Socket stones (the eyes' and the others'): sockets i1.. waiting at "a1" on frame 1, the stone full
# from frame 2.
for n in SOCKETS:
    if n in (46, 75):
        continue

    def body(n=n):
        R.state(n, f"zoom{n}", "2..10")
        seal_sockets(n)
        if n in CLUES:
            # In the stone's middle, between its hollows, which keep the items put in.
            code_plate(n, 10, 95, band=True)
        rewards(n, 10)

    def copy(n=n):
        R.state(n, scene_of(n), "2..10")
        seal_sockets(n, copy=True)
        rewards(n, 10)
    R.clip(n, 10, "a1:1", body, copy)
# Drop targets: waiting on frame 1, played from "a1", done on the last. Room 3's block only takes
# its symbol, opening no way, and the player is back in the room once it has played.
SETTLES = (36,)


def drop_hollow(n, item):
    """Drop target n's hollow, the item it takes faint in it (or its mark), set in from frame 2."""
    if n in SETTLES:
        # Its symbol settles in with a light spreading from the hollow, the result the player sees
        # before being back in the room.
        for f in range(2, 10):
            g = 8 * (f - 1)
            w(f"  shape _ rect x={110 - g} y={70 - g} w={80 + 2 * g} h={60 + 2 * g} radius={6 + g} fill=#F2C46A "
              f"alpha={0.5 - 0.05 * (f - 2):.2f} noinput on={f}")
    # Its hollow takes a tap, which its sign answers: drawn past, a tap met the picture behind.
    level_art.drop_slot(w, item, faint=item not in ITEM_MARKS, mark=ITEM_MARKS.get(item), taps=True)
    faint_rim(item)


def faint_rim(item):
    """An item with no mark of its own shows faint in its hollow: rimmed in gold and less faint, as
    Room 7's dark red ball at 0.3 was lost on the dark brown of its hollow and stone."""
    if item in ITEM_MARKS:
        return
    w("  shape _ rect x=110 y=70 w=80 h=60 radius=6 fill=#000000 alpha=0 line=#F0D080 linewidth=2 noinput span=1..1")
    w(f"  place _ Item frame={item} stop x=127 y=77 alpha=0.6 noinput span=1..1")


for n, item in DROPS.items():
    def body(n=n, item=item):
        R.state(n, f"zoom{n}", "2..10")
        laid(n, lambda: drop_hollow(n, item))
        clue_text(n, 10)
        rewards(n, 10)

    def copy(n=n, item=item):
        R.state(n, scene_of(n), "2..10")
        laid(n, lambda: (level_art.drop_slot(w, item, faint=item not in ITEM_MARKS, mark=ITEM_MARKS.get(item)),
                         faint_rim(item)))
        rewards(n, 10)
        if n in SETTLES:
            # Its room keeps its hot-spot, whose close-up only sends the player back once it holds
            # its symbol: without the seal of one spent, the stone read as one that stopped opening.
            spent_on(n, 10, "spent")
    R.clip(n, 10, "a1:2", body, copy)
w("symbol LidWord languages tag=Word autoplay=no shape=rect w=260 h=30 radius=6 fill=#2B2116 alpha=0.85")


def lid_word(n):
    """The word under the chest (on its front's foot, where the stage's foot is near) saying its lid
    opens at a press, as large on the close-up as its sign's own size; gone once it opens. Over the
    chest, it hid the sign its lid bears."""
    x, y, k, high = level_art.render_clip_at(R.box(n))
    wy = high + 8 / k if y + R.box(n)[3] + 40 < 414 else high - (30 + 10) / k
    w(f"  place lidword LidWord x={round(150 - 130 / k, 1)} y={round(wy, 1)} sx={1 / k:.3f} sy={1 / k:.3f} noinput "
      "span=1..1")


def share(n):
    """Click-open n's third of lock 57's code, with the mark its two fellow pieces and the lock carry."""
    if n in SHARE57:
        laid(n, lambda: (level_art.clue_text(w, SHARE57[n], 10, 95),
                         level_art.split_mark(w, 96, 64, 24, indent="  ", suffix=" on=10")))


# Click-opens: the chest opens from frame 2 at a press anywhere on it. Shut, it bears a free catch
# and an arrow lifting its lid, so it reads as a lid to press rather than a lock.
for n in SPEC.click_opens():
    if n in LOCKS or n in TAPS:
        continue

    def body(n=n):
        high = level_art.render_clip_at(R.box(n))[3]
        level_art.render_pressed(w, high, "1..1")
        R.shown(n, f"zoom{n}", "2..10")
        level_art.lid_opens(w, (60, 0, 180, round(high * 0.6)))
        lid_word(n)
        share(n)
        clue_text(n, 10)
        rewards(n, 10)

    def copy(n=n):
        R.shown(n, scene_of(n), "2..10")
        share(n)
        rewards(n, 10)
    R.clip(n, 10, "a1:2", body, copy)


# The boards' pieces, by frame: the last the sliding board's empty place.
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A", "#F2A33A",
           "#4A8A3A", "#C9B990", "#8C5AA8", "#5A7486", "#C08040", "#A05A7A", "#141821"]
# The sliding board's start as its gate shows it, four by four, the empty place dark.
SLIDE_START = SPEC.board(61)["start"]


def slide_face(x, y, tile, pitch, span):
    """Board 61's tiles in their start layout from (x, y), `tile` wide and `pitch` apart, in the
    board's own colours (its numbers would not read so small): its gate, in the room and up close,
    reads as that board."""
    for i, f in enumerate(SLIDE_START):
        tx, ty = x + pitch * (i % 4), y + pitch * (i // 4)
        w(f"  shape _ rect x={tx} y={ty} w={tile} h={tile} radius=3 fill=#4A4136 line=#2E2820 linewidth=1 noinput "
          f"span={span}")
        if f == len(SLIDE_START):
            w(f"  shape _ rect x={tx} y={ty} w={tile} h={tile} radius=3 fill=#141821 noinput span={span}")
            continue
        w(f"  shape _ ellipse x={tx + 2} y={ty + 2} w={tile - 4} h={tile - 4} fill={COLOURS[f - 1]} line=#2B2116 "
          f"linewidth=1 noinput span={span}")


def board_way(target, span):
    """The way into board `target` on a gate: a small picture of a board of pieces, to press; the
    sliding board's its own tiles as they start."""
    w(f"  button zoom{target} x=100 y=60 w=100 h=100 radius=8 fill=#4A4136 line=#D8AE48 linewidth=2 label=\"\" "
      f"span={span}")
    if target == 61:
        slide_face(104, 64, 22, 23, span)
        return
    for i in range(9):
        w(f"  shape _ ellipse x={112 + 28 * (i % 3)} y={72 + 28 * (i // 3)} w=20 h=20 "
          f"fill={('#D8AE48', '#B23A3A', '#3C64B4')[i % 3]} noinput span={span}")


def gate_lid():
    w("  shape lid rect x=80 y=50 w=140 h=120 radius=8 fill=#3A3A3A shade=#1E1E1E line=#D8AE48 linewidth=2 noinput "
      "span=1..9")


def copy_lid(target):
    """The slab of a gate's copy in its room; the sliding board's bears that board's tiles across
    it, as its way in does up close."""
    gate_lid()
    if target == 61:
        slide_face(94, 54, 26, 29, "1..9")


# The gates of the boards: their stone sealed by a slab until the board is solved, the way into the
# board on it on frame 1; the reward plays once it is. The scene's copy carries the gate's hot-spot
# over the whole of its object and, once done, its Spent seal: the room keeps the gate.
for n, target in GATES.items():
    if n == 75:
        continue
    R.clip(n, 10, "", lambda n=n, target=target: (laid(n, lambda: (gate_lid(), board_way(target, "1..1"))),
                                                  rewards(n, 10)),
           lambda n=n, target=target: (laid(n, lambda: copy_lid(target)), rewards(n, 10), R.carried(n, scene_of(n)),
                                       spent_on(n, 10)))
w()
# The lamp panel of zoom46: four symbol sockets wait at "a1"; from "a2" eight lamps and four
# buttons, the fourth of which lights lock 47's code. Its layout of 420 x 220 is laid on its panel's
# face, the code on a dark band to read against it.
w("symbol LampRule languages tag=Word autoplay=no shape=rect w=400 h=40 radius=6 fill=#2B2116 alpha=0.85")


def p46(copy=False):
    # Once its four symbols are in, a slab over the ring of hollows bears the lamps and buttons.
    w("  shape slab rect x=4 y=4 w=412 h=212 radius=10 fill=#3A3A34 shade=#26261F line=#CFC6A8 linewidth=2 noinput "
      "span=5..10")
    w(f"  place l1..l8 Lamp x=40 y=40 dx=44 span=5..10{' noinput' if copy else ''}")
    if not copy:
        # The buttons in a row under the lamps, their numbers clear above the code's band.
        start = len(out)
        level_art.tap_stones(w, 4, "b", 420, 220, top=100, span="5..10")
        # Their numbers' boxes as tall as the type needs at the mural's size on the panel.
        out[start:] = [re.sub(r" h=18 size=14 ", " h=24 size=14 ", line) for line in out[start:]]
        # Until lock 47 is open the panel says what its lamps are: a count to read, the code of a chest.
        w("  place rule LampRule x=10 y=176 noinput span=5..9")
    w("  shape _ rect x=110 y=178 w=200 h=34 radius=6 fill=#2B2116 alpha=0.85 noinput on=10")
    w(f"  text clue x=120 y=180 w=180 h=30 size=18 bold align=center colour=#F4E6C0 noinput on=10 \"{LAMP47}\"")


def ring46(copy=False):
    """The mural's four symbol sockets in the ring of hollows its panel's render cut, each symbol's
    mark in its hollow until it is in (up close), waiting at "a1"."""
    items = SOCKET_ITEMS[46]
    ki = R.item_k(46)
    at = R.hollows(46, len(items), MID["panel"])
    if not copy:
        for (x, y), item in zip(at, items):
            if item in ITEM_MARKS:
                ITEM_MARKS[item](w, round(x + 10 * ki, 1), round(y + 10 * ki, 1), round(24 * ki, 1), "  ", " span=1..4")
    level_art.filled_sockets(w, items, 0, 0, 0, span="1..4", look=f"sx={ki:.3f} sy={ki:.3f}", at=at)


def laid46(draw):
    """The mural's layout, wider than a panel's clip, laid across the whole of its panel's face."""
    start = len(out)
    draw()
    lines = out[start:]
    del out[start:]
    for line in level_art.laid_lines(lines, *R.laid_on(46, (MID["panel"], 1.4, 0.95), (420, 220))):
        w(line)


R.clip(46, 10, "a1:1,a2:5", lambda: (ring46(), laid46(p46)), lambda: (ring46(True), laid46(lambda: p46(True))))
# zoom71: twelve lamps in two rows and four numbered buttons; the lamp a button lights shows the
# value of lock 72's wheel of that number.
w("symbol Lamp71Rule languages tag=Word autoplay=no shape=rect w=320 h=42 radius=6 fill=#2B2116 alpha=0.85")
LAMP_OF = {lamp: b for b, lamp in LIT71.items()}


def p71(copy=False):
    # Its lamps and buttons on a slab of their own, as zoom46's: laid over the ring its panel's
    # render draws, they cut across it and read as parts of it.
    w("  shape slab rect x=14 y=10 w=272 h=160 radius=10 fill=#3A3A34 shade=#26261F line=#CFC6A8 linewidth=2 noinput")
    for lamp in range(1, 13):
        sym = f"Lamp71v{LAMP_OF[lamp]}" if lamp in LAMP_OF else "Lamp71"
        w(f"  place l{lamp} {sym} x={27 + 42 * ((lamp - 1) % 6)} y={20 + 44 * ((lamp - 1) // 6)}"
          f"{' noinput' if copy else ''}")
    if copy:
        return
    # The buttons under the lamps, on every frame, their numbers clear above the clue.
    level_art.tap_stones(w, 4, "b", top=104, span="")
    w(f"  text clue x=60 y=170 w=180 h=30 size=18 bold align=center colour=#F4E6C0 noinput on=3 \"{LAMP72}\"")


def lamp_rule():
    """Until lock 72 is open the panel says how its lamps read, as zoom46's does: under its
    buttons, at the stage's size (laid smaller, its longest words ran past their plate)."""
    ox, oy, s = R.laid_on(71, FACE["panel"])
    k = level_art.render_clip_at(R.box(71))[2]
    w(f"  place lamprule Lamp71Rule x={round(ox + 150 * s - 160 / k, 1)} y={round(oy + 193 * s - 21 / k, 1)} "
      f"sx={1 / k:.3f} sy={1 / k:.3f} noinput span=1..2")


R.clip(71, 3, "", lambda: (laid(71, p71), lamp_rule()), lambda: laid(71, lambda: p71(True)))
# zoom75, the final door: three piece sockets on frame 1, the test at "a2" (the way into its board
# on the door), open on its last frame with the way to main11. Its copy carries the door's hot-spot.


def p75(copy=False):
    holes(3, 80, 50, 40, "1..9")
    level_art.filled_sockets(w, SOCKET_ITEMS[75], 80, 40, 50, span="1..9")
    if not copy:
        board_way(82, "10..10")


def open75(view):
    R.state(75, view, "20..20")


def way75():
    _, _, k, high = level_art.render_clip_at(R.box(75))
    level_art.render_door_way(w, "main11", high, k, 20)


R.clip(75, 20, "a1:1,a2:10", lambda: (open75("zoom75"), laid(75, p75), way75()),
       lambda: (open75(scene_of(75)), laid(75, lambda: p75(True)), R.carried(75, scene_of(75)), spent_on(75, 20)))
w()
# ---- The six boards: cells q1.. at their places (the view moves them), group buttons n1.., the
# solved seal on frame 2.


def piece(sym, frames, size=30, empty=None, numbered=False):
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w={size} h={size} radius=4 fill=#4A4136 line=#2E2820 "
      "linewidth=1")
    for f in range(1, frames + 1):
        w(f"  frame {f}")
        if f == empty:
            w(f"    shape _ rect x=0 y=0 w={size} h={size} radius=4 fill=#141821 noinput")
            continue
        d = size - 8
        w(f"    shape _ ellipse x=4 y=4 w={d} h={d} fill={COLOURS[f - 1]} line=#2B2116 linewidth=1 noinput")
        if numbered:
            w(f"    text _ x=0 y={size // 2 - 10} w={size} h=20 size=16 bold align=center colour=#2B2116 noinput "
              f"\"{f}\"")


def solved_seal(x=130, y=90):
    w(f"  shape done ellipse x={x} y={y} w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w(f"  shape _ poly x={x + 12} y={y + 14} points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


CELLS = {}


def board(n, cells, size, w_, h_):
    CELLS[n] = (cells, size)
    w(f"symbol Puz{n} frames=2 autoplay=no shape=rect w={w_} h={h_} {PANEL}")
    for k, (x, y) in enumerate(cells, 1):
        w(f"  place q{k} Tile{n} x={x} y={y} span=1..1")


def goal_toggle(n):
    """The board's clue toggle `hint`: a scroll; its second frame shows the board's goal
    (level_art.board_goals)."""
    w(f"symbol Clue{n} frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 "
      "linewidth=2")
    w("  place _ StIconScroll x=5 y=5 noinput")


def turn_button(k, x, y):
    w(f"  place n{k} TurnButton x={x} y={y} span=1..1")


# A turn button, 40 px to press, its sign 14 px.
w("symbol TurnButton autoplay=no shape=ellipse w=40 h=40 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("  shape _ poly x=13 y=13 points=0,7;7,0;14,7;7,14 fill=#FFF4D8 noinput")
# zoom61: the fifteen tiles and the empty place of a 4 x 4 frame.
piece("Tile61", 16, 50, empty=16, numbered=True)
board(61, [(40 + 56 * (i % 4), 20 + 56 * (i // 4)) for i in range(16)], 50, 300, 260)
solved_seal()
w()
# zoom63: four tokens on a 3 x 3 grid, the empty cells dark.
piece("Tile63", 5, 60, empty=5)
board(63, [(50 + 70 * (i % 3), 20 + 70 * (i // 3)) for i in range(9)], 60, 300, 240)
# The board's own reset beside its cells, as the close-up's reset button.
level_art.button(w, "z63_resetbtn", 262, 20, 30, 30, "Reset", "colour=#FFF4D8 ", BTN, indent="  ", suffix=" span=1..1")
solved_seal()
w()
# zoom64: eight pictures on three rings of four, a turn button in each ring.
piece("Tile64", 8, 44, numbered=True)
P64 = [(40, 30), (100, 30), (40, 90), (100, 90), (160, 30), (160, 90), (220, 30), (220, 90)]
board(64, P64, 44, 300, 200)
# Each ring's button under the middle of its ring's columns, clear below the pictures.
for k, x in enumerate((72, 132, 192), 1):
    turn_button(k, x, 146)
solved_seal()
w()
# The three buttons of zoom64 do not move alike, and the first player's plan, made as if they did,
# failed: the board says what each does (TURN_RULE64), words held here to the board's rings.


def turn_of(group):
    """"cw" or "ccw" for a ring of four places that is a square of the board (each picture to the
    next place on screen), None for one that is not."""
    pts = [P64[q - 1] for q in group]
    if len({x for x, _ in pts}) != 2 or len({y for _, y in pts}) != 2:
        return None
    # The shoelace sum on the screen (y down): positive runs clockwise.
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))
    return "cw" if area > 0 else "ccw"


RINGS64 = SPEC.board(64)["groups"]
assert [turn_of(g) for g in RINGS64] == ["cw", None, "ccw"], RINGS64
# The middle ring: the top row's second and third pictures one place right, the top right one to
# the second place of the lower row, and that one up.
TOP64 = sorted((q for q in range(1, 9) if P64[q - 1][1] == 30), key=lambda q: P64[q - 1][0])
LOW64 = sorted((q for q in range(1, 9) if P64[q - 1][1] == 90), key=lambda q: P64[q - 1][0])
assert RINGS64[1] == [TOP64[1], TOP64[2], TOP64[3], LOW64[1]], RINGS64[1]
level_art.word_symbol(w, "TurnRule64", 320, 150, "radius=6 fill=#2B2116 alpha=0.85")
# zoom81: two rings of eight, each cell exchanged with its neighbours on its ring.
piece("Tile81", 8, 34)
R81 = [(0, -1), (0.71, -0.71), (1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71)]
board(81, [(round(cx + 60 * dx - 17), round(110 + 60 * dy - 17)) for cx in (90, 270) for dx, dy in R81], 34, 360, 230)
solved_seal()
w()
# zoom82: two 3 x 3 grids of three colours, four turn buttons between the cells of each: the cells
# 80 apart so that a button stands clear of the four it turns, the grids further apart than that.
piece("Tile82", 3, 36)
PITCH82, GRIDS82 = 80, (24, 300)
board(82, [(gx + PITCH82 * (i % 3), 20 + PITCH82 * (i // 3)) for gx in GRIDS82 for i in range(9)], 36, 520, 236)
for g, gx in enumerate(GRIDS82):
    for i, (cx, cy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
        turn_button(4 * g + i + 1, gx + PITCH82 * cx + 38, 20 + PITCH82 * cy + 38)
solved_seal(230, 88)
w()
# zoom83: eight pieces of four kinds on a 2 x 4 frame.
piece("Tile83", 4, 50)
board(83, [(40 + 56 * (i % 4), 50 + 56 * (i // 4)) for i in range(8)], 50, 300, 200)
solved_seal()
w()
for n in SKIPS:
    goal_toggle(n)
w()
# ---- The stone-jump trap of main9: the start bank and its figure, six stones over the stream
# (each stone's top `ss` sinks by its own timeline, its area `hit` reaching the water `hit` while
# it is under; the first one's `hit1` reaches the bank's `hit1` while it is up), the far bank's
# figure, the jump button, the skip and the life panel.
w("symbol Figure frames=8 autoplay=no shape=rect w=24 h=44 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=2 y=-18 w=20 h=20 fill=#E9DCB5 noinput")
w("    key 2 y=-18")
w("    key 5 y=-40")
w("    key 8 y=-18")
w("symbol HitArea autoplay=no shape=rect w=60 h=16 fill=#2E9C74 alpha=0.01")
w("symbol Rock autoplay=no shape=ellipse w=70 h=34 fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=2")
# Stone k goes under from frame 24k + 30 of a round of 220: a wave that follows a walker who jumps
# on as soon as the last jump lets him, and catches one who waits.
SINK = {k: 24 * k + 30 for k in range(1, 7)}
# Gone under, a stone and the figure on it show faint through the water: drawn whole over the
# stream, a stone the trap counted as under read as one still up, and a fall on it as unfair.
UNDER = 0.3


def sinking(y0, at, fade):
    """The keys that take what was written last down 60 px from frame `at` and back up, faint
    (`fade`) while it is under."""
    for f, dy, a in ((1, 0, 1), (at, 0, 1), (at + 8, 60, UNDER), (at + 28, 60, UNDER), (at + 36, 0, 1)):
        w(f"    key {f} y={y0 + dy}" + (f" alpha={a}" if fade else ""))


for k, at in SINK.items():
    w(f"symbol Sink{k} frames=220")
    for part, y0 in (("_ Rock", 0), ("hit HitArea", 10)) + ((("hit1 HitArea", 24),) if k == 1 else ()):
        name, sym = part.split()
        # The stone takes the taps on it (and does nothing with them): the first one stands in
        # front of Room 7's doorway, whose way took them and sent the player back there.
        w(f"  place {name} {sym} x={5 if sym == 'HitArea' else 0} y={y0}{'' if sym == 'Rock' else ' noinput'}")
        sinking(y0, at, sym == "Rock")
    # The figure on the stone goes under with it, not over it: a fall drew it headless on a stone
    # sunk behind its head.
    w("  place man1 Figure x=23 y=-44")
    sinking(-44, at, True)
    w(f"symbol Stone{k} autoplay=no")
    w(f"  place ss Sink{k} x=0 y=0")
level_art.life_panel(w, "LifePanel", "trapouttxt", "tryagain", caption=(180, 30), wide=270, high=180)
w("symbol JumpWord languages tag=Word autoplay=no shape=rect w=148 h=50 radius=6 fill=#2B2116 alpha=0.85")
STONES_Y = 296
w("symbol StoneTrap autoplay=no")
w("  shape stream rect x=0 y=300 w=720 h=110 fill=#3C64B4 shade=#24407A noinput")
# The water and its stones take a tap (the jump's words answer it), over the way back's doorway:
# stone 1 lies under it, and a player's taps there, trying to jump, led back to Room 7.
w(f"  place water Place x=0 y={STONES_Y} sx=7.2 sy=1.14 alpha=0")
w("  shape _ rect x=0 y=270 w=90 h=60 fill=#5A5048 shade=#3A322C noinput")
w("  shape _ rect x=640 y=270 w=90 h=60 fill=#5A5048 shade=#3A322C noinput")
w("  place hit HitArea x=0 y=370 sx=12 noinput")
w("  place hit1 HitArea x=100 y=330 noinput")
w("  place man1 Figure x=40 y=226")
for k in range(1, 7):
    w(f"  place s{k} Stone{k} x={95 + 90 * (k - 1)} y={STONES_Y}")
w("  place man2 Figure x=670 y=226")
# The jump button shows what it does: a walker leaping from one stone to the next, and says so
# on its face, as the stones themselves take no tap. Its words stand on the button, which takes
# the presses on them too: under words of their own, the picture alone read as no button.
level_art.jump_raised(w, 272, 138, 156, 100)
w(f"  button jump x=272 y=138 w=156 h=100 {BTN} label=\"\"")
level_art.jump_sign(w, 300, 190, 100, 44)
w("  place jumpword JumpWord x=276 y=142 noinput")
w("  place tskip1 LangButton x=480 y=194")
# The panel comes up as the runner sinks, when the player may be pressing jump: left of the jump
# button and its words, so a late press lands on neither its button nor the trap's.
w("  place txt LifePanel x=4 y=44 overlaps")
w()

# ---- The item views: the scrolls, the statue, the symbols' tablet, the book (two stages), the
# box and the clue paper, each showing the code it holds once opened.
PAPERS = SPEC.clue_papers(suffix="_mc")
PAPERS[9] = third57(2)
w("symbol Paper frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 "
  "line=#9C7F55 linewidth=2")
level_art.folded_sheet(w, 9)
# The item each view opens: a statue or a key is shown as itself until it opens, not as a letter.
VIEW_ITEM = {level_art.number(e["view"], "iner"): e["item"] for e in SPEC["examine"]}
for k, text in PAPERS.items():
    w(f"symbol Paper{k} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 "
      "line=#9C7F55 linewidth=2")
    if ICON[CAP[VIEW_ITEM[k]]] in ("StIconScroll", "StIconPaper"):
        level_art.folded_sheet(w, 9)
    else:
        w("  shape fold rect x=0 y=0 w=300 h=200 radius=12 fill=#4A4136 shade=#2E2820 noinput span=1..9")
        w(f"  place _ Item frame={VIEW_ITEM[k]} stop x=104 y=54 sx=2 sy=2 noinput span=1..9")
    w(f"  text clue x=20 y=70 w=260 h=60 size=20 bold align=center colour=#2B2116 noinput on=10 \"{text}\"")
    if k == 9:
        level_art.split_mark(w, 20, 20, 30, indent="  ", suffix=" on=10")
# The Book: its first opening comes to rest at "a2" with lock 50's clue, its second at "a3", the last
# frame, whose opening wakes the board of zoom83.
BOOK50 = SPEC.answer_of("puzz50")
w("symbol Book frames=20 labels=a1:2,a2:10,a3:20 autoplay=no shape=rect w=300 h=200 radius=12 fill=#6A3A2A shade=#42221A "
  "line=#C9A04A linewidth=2")
# Shut, it shows as a book: its spine, a gold corner on each side and a clasp holding it closed.
w("  shape _ rect x=144 y=6 w=12 h=188 radius=4 fill=#42221A noinput span=1..9")
for x, pts in ((14, "0,0;30,0;0,30"), (256, "0,0;30,0;30,30")):
    w(f"  shape _ poly x={x} y=14 points={pts} fill=#C9A04A noinput span=1..9")
w("  shape _ rect x=264 y=84 w=30 h=32 radius=6 fill=#C9A04A shade=#9A6A2C line=#5A3E14 linewidth=1 noinput span=1..9")
w("  shape page rect x=20 y=20 w=260 h=160 radius=6 fill=#E9DCB5 noinput span=10..20")
w(f"  text clue x=30 y=60 w=240 h=40 size=20 bold align=center colour=#2B2116 noinput span=10..19 \"{BOOK50}\"")
w("  shape _ ellipse x=130 y=80 w=40 h=40 fill=#8C5AA8 noinput on=20")
w("symbol PageTurn languages autoplay=no shape=rect w=300 h=30 radius=6 fill=#2B2116 alpha=0.85")
w("symbol TabletRule languages tag=Word autoplay=no shape=rect w=440 h=30 radius=6 fill=#2B2116 alpha=0.85")
w("symbol SymbolTablet autoplay=no shape=rect w=300 h=200 radius=12 fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3")
# The code shows once all four symbols stand in their places (the level's table shows `clue` then,
# when lock 30 takes it); until then a dash for each of its signs.
CODE30 = SPEC.answer_of('puzz30')
w(f"  text wait x=20 y=120 w=260 h=40 size=20 bold align=center colour=#C9B990 noinput \"{' '.join('-' for _ in CODE30.split())}\"")
w(f"  text clue x=20 y=120 w=260 h=40 size=20 bold align=center colour=#F4E6C0 noinput \"{CODE30}\"")
w()

# The doors the level's code opens, each in a doorway of its own: {scene: (its clip, the way on)}.
DOORS = {1: ("Door1", "main3"), 5: ("Door5", "main7"), 11: ("Door11", None)}
# The sign each of a room's alike objects bears, by hot-spot: its close-up shows it too. A clue's
# object bears the sign of the lock it opens, and no other lock of a room that shows it bears that
# sign: the first player saw room 2's code under a wave and took it to room 1's wave lock, where
# room 1's star lock was the one it opened. The rooms hold more like objects than there are signs,
# so the locks' signs are chosen first (crowded).
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
         for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
# The lamps of zoom46 and zoom71 show the codes of locks 47 and 72, and zoom54's and zoom55's lids
# two thirds of lock 57's (the level's code ties them, not the tables).
SERVES.update({46: 47, 71: 72, 54: 57, 55: 57})
SIGNED = {z for zs in ZOOMS.values() for z in zs if z not in SKIPS}
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=SIGNED & set(SERVES), crowded=True,
                                     others=set(LOCKS) | set(TAPS))
level_art.clue_signs_checked(SIGN_OF, SERVES, set(LOCKS) | set(TAPS), IN_ROOM, SIGNED)

# zoom37's twelve wheels take a code no clue view gives: it stands on a plate on its room's bare
# wall, high on the right clear of the objects, the way on and the strip, bearing the lock's sign. With only
# its "?" to give it, the first player took the lock for one found by trial.
WALL_CODE = ("code37", "main4", (538, 50))
# The lock stands in the room of the plate, so the plate names no room: its lock's sign says what
# it opens ("→ Room 4", read in Room 4, sent the first player looking for another Room 4).
level_art.wall_code(w, "WallCode37", SIGN_OF["zoom37"], " ".join(map(str, LOCKS[37])), wide=184, size=15)


COPIES = SPEC.copies()
# The close-ups show the neighbours their pictures hold at their edges as they stand, by the kit's
# one rule (neighbours): each the room's copy of its clip drawn as its own close-up renders it,
# without the seal the room's copy carries or the code it shows once open (cut by the stage's edge
# there, a code reads as another). Room 1's moon stone drew the sun stone beside it empty with its
# eyes in, and the chests beside a close-up stood shut once open. A gate is drawn so only where its
# render draws its state. A drop that sends the player on to a room is drawn too: its copy takes no
# drop, and its end sends on only from its own close-up. A lock whose wheels the stage cuts there
# is drawn with them hidden (the engine turns a lock's copy's wheels with it; cut, their numbers
# read as others): shut, it stands as rendered, and open, its wheels are gone anyway.
NOT_BESIDE = re.compile(r"\s+(place \S+ Spent |text clue )")


def wheels_clear(z, m):
    """Whether lock m's copy, beside close-up z, has its wheels (34 x 48) all on the play area."""
    return m not in LOCKS or R.wheels_on(z, m, out, (0, 46, 724, 414), (34, 48), edge=R.EDGE, least=R.LEAST)


BESIDE = {z: R.neighbours(z, [m for m in sorted({m for ms in COPIES.values() for m in ms})
                              if m not in GATES or R.changes(m)])
          for z in range(1, 84) if f"zoom{z}" in ART}
# {close-up: [the locks beside it whose wheels its stage cuts]}: their copies without the wheels.
WHEELS_CUT = {z: [m for m in ms if not wheels_clear(z, m)] for z, ms in BESIDE.items()}
for m in sorted({m for z, ms in BESIDE.items() for m in ms if m not in WHEELS_CUT[z]}):
    R.beside_copy(out, m, NOT_BESIDE)
for m in sorted({m for ms in WHEELS_CUT.values() for m in ms}):
    # Hidden, not left out: the engine arms a lock's copy by its wheels.
    R.beside_copy(out, m, NOT_BESIDE, sym="Puz{}NbBare", hide=re.compile(R.WHEEL))
# Room 7's moon chest up close stands in its own picture round the copies (the kit's windows): the
# margin of the moon seal's filled layer above fell over its lid, which read as a lid seen through.
# (Elsewhere the windows would cover the wheels of locks beside, which read there.)
FRONTS = {z: R.fronts(out, z, [(m, f"Puz{m}NbBare" if m in WHEELS_CUT[z] else f"Puz{m}Nb",
                                R.beside(z, m, R.EDGE, R.LEAST), None) for m in BESIDE[z]])
          for z in (53,)}
w()

# Room 6's and Room 10's moon panels bear their signs by their top left corners, as a seal does:
# high on the face, it hid Room 6's top hollow and the mark the hollow bears, and crowded Room
# 10's lamps.
SIGN_CORNER = {46, 71}
LIDDED = {n for n in SPEC.click_opens() if n not in LOCKS and n not in TAPS}
OPENING_AT = re.compile(r"  shape opening rect x=\S+ y=(\S+) ")


def sign_at(z, view, box):
    """(x, y, d) of the sign close-up z's object bears in `view`, where it lies at `box`: clear above
    the hollow a panel opens in (over its rim, the revealed frame cut across Room 1's waves)."""
    if z in SIGN_CORNER:
        return level_art.render_sign_at(box, prop="seal")
    x, y, d = level_art.render_sign_of(f"zoom{z}", box, PROP, z in DROPS)
    if view == f"zoom{z}" and z in LIDDED:
        # Up close, on the lid left of its catch and the arrow lifting it, which hid it.
        x = round(level_art.render_clip_at(box)[0] + 40 * level_art.render_clip_at(box)[2])
    sym = f"Puz{z}" if view == f"zoom{z}" else f"Puz{z}Copy"
    head = next((i for i, ln in enumerate(out) if ln.startswith(f"symbol {sym} ")), None)
    if head is None:
        return x, y, d
    for line in out[head + 1:]:
        if not line.startswith("  "):
            break
        at = OPENING_AT.match(line)
        if at:
            cx, cy, k, _ = level_art.render_clip_at(box)
            top = cy + float(at.group(1)) * k
            if y + d > top - 2:
                y = max(46, round(top - d - 4))
            break
    return x, y, d


# ---- The level timeline: the first hall behind the title; each view its own render.
LAST = "iner11"
level_art.render_timeline_head(w, 18, BTN, lambda: level_art.title_plate(w))
SPENT = level_art.spent_spots(SPEC)
ITEM_W = 46


def lying_on_spots(start, zooms, places):
    """The items R.lying wrote from `start` moved onto their objects' hot-spots, 0.8 times their
    size: drawn over a pedestal's head, Room 2's star stood above the hot-spot, and a tap on it did
    nothing."""
    of = {name: z for z in zooms for name, _ in LYING.get(z, [])}
    for i in range(start, len(out)):
        z = of.get(out[i].split()[1])
        if z is None:
            continue
        x, y, bw, bh = places[f"zoom{z}"]
        size = ITEM_W * 0.8
        ix = min(max(float(re.search(r" x=(\S+)", out[i]).group(1)), x), x + bw - size)
        iy = min(max(float(re.search(r" y=(\S+)", out[i]).group(1)), y), y + bh - size)
        out[i] = re.sub(r" y=\S+", f" y={round(iy)}", re.sub(r" x=\S+", f" x={round(ix)}", out[i], count=1), count=1)


def idle_sign_at(box, iw, ih, ways):
    """Where a board's sign over its object at `box` stands: centred over it in the play area, and
    beside any way it would cover (a way's plate under the words read as part of them)."""
    x, y, bw, bh = box
    sx, sy = round(x + bw / 2 - iw / 2), max(50, y - ih - 6)
    for wx, wy, ww, wh in ways:
        if sx < wx + ww and wx < sx + iw and sy < wy + wh and wy < sy + ih:
            sx = wx - 6 - iw if x + bw / 2 < wx + ww / 2 else wx + ww + 6
    return max(6, min(sx, 722 - iw)), sy


for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    # A hot-spot over each object (its door's clip over a door, none where a gate's copy carries it,
    # a hidden one over a board its gate leads to) and each way on its doorway.
    for o in room["objects"]:
        z = level_art.number(o["name"], "zoom")
        if s in DOORS and o["name"] == f"main{s}_mc":
            level_art.render_place(w, o["name"], DOORS[s][0], places[o["name"]])
        elif z not in GATES:
            level_art.render_spot(w, o["name"], places[o["name"]], "hidden" if z in SKIPS else "")
    level_art.render_ways(w, room, places)
    # A board's own object in the room (its spot hidden: the board is played through its gate)
    # answers a tap with where it is played: the first player's taps on these screens met nothing.
    # Board 82's is played at the door of Room 10, and says what that door takes and what the board
    # wants: its screen met a tap with nothing.
    idle_signs = []
    for z in zooms:
        if z in SKIPS:
            x, y, bw, bh = places[f"zoom{z}"]
            sym, iw, ih = ("BoardAtDoor", DOOR_W, DOOR_H) if z == 82 else ("BoardAtGate", IDLE_W, IDLE_H)
            w(f"    place idle{z} Place x={x} y={y} sx={bw / 100:.2f} sy={bh / 100:.2f} alpha=0")
            sx, sy = idle_sign_at((x, y, bw, bh), iw, ih, [b for k, b in places.items() if k.startswith("way.")])
            idle_signs.append(f"    place idle{z}_waiting {sym} x={sx} y={sy} hidden noinput")
    if s == 9:
        # The way back's plate at the top of its doorway, over the figure's jumps: across it, the
        # figure on the first stone stood over the room's name.
        i = max(i for i, ln in enumerate(out) if ln.startswith("    place main7_to "))
        out[i] = re.sub(r" y=\S+", f" y={places['way.main7'][1]}", out[i], count=1)
    # Signs tell a room's like objects apart.
    for z in zooms:
        if f"zoom{z}" in SIGN_OF:
            level_art.room_sign(w, SIGN_OF[f"zoom{z}"], *sign_at(z, label, places[f"zoom{z}"]))
    # What the close-up's clip shows (its state, its wheels, the items in its hollows) lies on the
    # object itself; a gate's copy carries its hot-spot.
    for z in COPIES.get(s, []):
        R.place(z, label, f"puzz{z}", f"Puz{z}Copy", "" if z in GATES else " noinput nochildinput")
    start = len(out)
    R.lying(zooms, label, LYING)
    lying_on_spots(start, zooms, places)
    # A spot the room hides once done with bears the seal of one spent: an altar whose item is taken
    # read as one that stopped answering.
    level_art.render_spent_marks(w, zooms, places, SPENT)
    if label == WALL_CODE[1]:
        level_art.place_wall_code(w, WALL_CODE[0], "WallCode37", WALL_CODE[2], places, room=False, wide=184)
    if s == 9:
        # Over the way back, so that the life panel's button takes the presses over its doorway.
        w("    place trap1 StoneTrap x=0 y=0")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object; a board's spot
    # is hidden.
    level_art.room_refusal_signs(w, SPEC, zooms, places, skip={*GATES, *SKIPS}, also=zooms, room=label)
    # Last on the room, so that no copy of a done object drawn later covers part of the words.
    for line in idle_signs:
        w(line)

GOAL_PLATES = {63: (6, 110)}
# Board 64's goal, right of its rule under the board (the plate as board_goals draws it).
GOAL64, GOAL64_SIZE = (442, 300), (208, 103)
# Board 63's goal plate, wherever it stands apart from the board, says it is the goal: in Room 3's
# window it read as a board of its own, which took no tap.
GOAL_W, GOAL_H = 120, 30  # GoalWords' size


def goal_words(x, y, below=False, size=(152, 152)):
    """The goal's word centred over (or `below`) the plate at x, y (`size`: board 63's by default)."""
    wide, high = size
    w(f"    place goalwords GoalWords x={x + (wide - GOAL_W) // 2} y={y + high + 4 if below else y - GOAL_H - 4} noinput")


def lying_k(z):
    """The size of the item lying on close-up z's object there."""
    return round(min(2.0, max(1.0, R.box(z)[2] / 160)), 2)


# The items lying on each close-up's object, where its own close-up draws them: what the close-ups
# showing that object at their edge draw on it (R.lying_beside).
LYING_UP_CLOSE = {m: [(name, item, R.lying_at(m, f"zoom{m}", lying_k(m))[0] + round(70 * i),
                       R.lying_at(m, f"zoom{m}", lying_k(m))[1], lying_k(m)) for i, (name, item) in enumerate(items)]
                  for m, items in LYING.items()}
for z in range(1, 84):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, [m for m in BESIDE.get(z, []) if m not in WHEELS_CUT[z]], prefix="puzz",
                       sym="Puz{}Nb")
    for m in WHEELS_CUT.get(z, []):
        R.neighbour(z, m, f"puzz{m}", f"Puz{m}NbBare", R.EDGE, R.LEAST)
    for line in FRONTS.get(z, []):
        w(line)
    # What lies on a neighbour, drawn there till taken. A tap on it leads into the close-up it lies
    # in, where it is taken: Room 4's star on the pedestal beside took no tap, and read as one that
    # could not be taken. The controller hides the spot with the item.
    if view in ART:
        R.lying_beside(z, LYING_UP_CLOSE, ITEM_W, spot=True)
    x, y, bw, bh = box = R.box(z)
    if view in SIGN_OF and z not in LYING:
        # The object seen nearer bears the sign it bears in the room.
        level_art.room_sign(w, SIGN_OF[view], *sign_at(z, view, box))
    level_art.closeup_back(w, BTN)
    if z in HINTS:
        level_art.closeup_hint(w, f"mcHint_{HINTS[z]:02d}", z in SKIPS, (560, 305))
    if z in LYING:
        k = lying_k(z)
        for i, (path, item) in enumerate(LYING[z]):
            ix, iy = R.lying_at(z, view, k)
            w(f"    place {path} Item frame={item} stop x={ix + round(70 * i)} y={iy} sx={k} sy={k}")
    elif z in SKIPS:
        # zoom61's board stands right of its goal plate, whose numbers read at 14 px.
        w(f"    place puzz{z} Puz{z} x={ {82: 30, 61: 222}.get(z, 160)} y={80 if z == 82 else 90}")
        if z == 64:
            # Under the board, what each of its buttons does, and beside that its goal, in sight
            # from the first look: toggled over the board, it hid the board it was to be read by.
            w("    place turnrule TurnRule64 x=112 y=296 noinput")
            w(f"    place goal Goal_puzz64 x={GOAL64[0]} y={GOAL64[1]} noinput")
            goal_words(*GOAL64, below=True, size=GOAL64_SIZE)
        level_art.skip_panel(w, SKIPS[z], BTN)
        w(f"    place hint Clue{z} x=615 y={412 if z == 64 else 300}")
        if z in ASLEEP:
            # Under the board, clear of its cells and left of the controls' column.
            sx = 550 - SIGN_W
            w(f"    place puzz{z}_unarmed {ASLEEP[z][0]} x={sx} y={ {63: 340}.get(z, 300)} noinput")
        if z in OFFERS:
            level_art.challenge_offer(w, z)
    elif z in R.clips:
        R.place(z, view, f"puzz{z}", f"Puz{z}")
    if z in LOCKS:
        lx, ly = level_art.render_beside(box, 70, 60, bottom=388)
        w(f"    place lock1 LockButton x={lx} y={ly}")
        # Under the keyhole that tries the code: what it does.
        w(f"    place lockword LockWord x={lx - 20} y={ly + 64} noinput")
        if z == 57:
            # The lock whose code lies in three marked pieces wears their mark.
            level_art.split_mark(w, lx + 20, max(48, ly - 40), 30)
    if z in TAPS:
        ux, uy = level_art.render_under(box, 200, 16, bottom=414)
        w(f"    place loadMc Progress x={ux} y={uy}")
    if z in WAITING:
        sym, wait = unarmed_sign(z)
        sx, sy = level_art.render_waiting_at(box, level_art.unarmed_height(wait) if wait else 30, SIGN_W)
        w(f"    place puzz{z}_unarmed {sym} x={sx} y={sy} noinput")
    if z in GOAL_PLATES:
        # Board 63's goal on its close-up, asleep or awake.
        w(f"    place goal Goal_puzz63 x={GOAL_PLATES[z][0]} y={GOAL_PLATES[z][1]} noinput")
        goal_words(*GOAL_PLATES[z])
    if z == 25:
        # And in the window whose sight wakes it, in the window's hollow under the sign the window
        # bears: over it, the plate hid the sign and read as laid in front of the niche.
        cx, cy = R.stage(z, 0.0, MID["niche"])
        _, sy, sd = sign_at(z, view, box)
        gy = max(46, cy - 76, sy + sd + 4)
        w(f"    place goal63 Goal_puzz63 x={cx - 76} y={gy} noinput")
        # Under it: the window's sign stands over it.
        goal_words(cx - 76, gy, below=True)
    if z in CLUES and f"puzz{z}" not in PUZ and z not in GATES:
        # Cut on a plate across its object's face.
        cx, cy = R.stage(z, 0.0, R.middle(z))
        level_art.view_clue(w, IN_PLACE.get(z, CLUES[z]), box=(cx - 200, cy - 20, 400), shows=PART.get(z, ""))
for i in range(1, 12):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    w("    place lookonly LookOnly x=70 y=346 noinput")
    if i == 5:
        w("    place tablet5 SymbolTablet x=250 y=130 noinput")
        # Each symbol's place shows the symbol once taken, and which symbol goes there before, faint
        # where it will stand: an empty square for a symbol in the bag read as a place nothing
        # fills, and a mark of its own in the middle peeked out from behind the symbol come in.
        # The tablet says that it fills so: its symbols appearing by themselves read as a glitch.
        # Under each place its symbol's mark, whole and as large as its shape reads: faint in the
        # place, the brown octagon was lost on the dark.
        w("    place tabletword TabletRule x=180 y=94 noinput")
        for k in range(1, 5):
            x = 280 + 62 * (k - 1)
            w(f"    shape _ rect x={x} y=170 w=50 h=50 radius=6 fill=#2E2820 line=#D8AE48 linewidth=1 noinput")
            w(f"    place _ Item frame={22 + k} stop x={x + 2} y=172 alpha=0.3 noinput")
            w(f"    place i{k} Item frame={22 + k} stop x={x + 2} y=172 noinput")
            ITEM_MARKS[22 + k](w, x + 13, 224, 24)
    elif i == 8:
        w("    place in8_mc Book x=250 y=130")
        # Shown while its page turns on at a press (the level's code says when).
        w("    place turn8 PageTurn x=250 y=92 hidden noinput")
    elif f"in{i}_mc" in PUZ:
        w(f"    place in{i}_mc {'Paper' + str(i) if i in PAPERS else 'Paper'} x=250 y=130")
# Each room's name on a plate of its own: the trap's stream and the room of the last door hold no
# close-up but are rooms the player stands in, so the names run on without a gap.
level_art.room_names(w, sorted(level_art.rooms_of(SPEC) + ["main9", "main11"], key=level_art.way_room), lines=out)
assert not level_art.room_name_gaps(out), level_art.room_name_gaps(out)
assert not level_art.unsealed_gates(SPEC, out), level_art.unsealed_gates(SPEC, out)
level_art.close_level(w, 18, LAST, flyer="overlaps")
# Board 64 says under it what its buttons do, its goal beside that.
level_art.board_goals(SPEC, out, at={63: GOAL_PLATES[63], 64: GOAL64})


# ---- The doors of main1, main5 and main11, each in a doorway of its own: shut on frame 1 as
# rendered, open on its last frame as its layer; main1's and main5's open frame carries the way on,
# main11's the two Magic Sticks. While shut, a door that opens in play says over its lintel what
# opens it (a tap on it does nothing), at the stage's size whatever the door's.
for s, (sym, to) in DOORS.items():
    view, clip = f"main{s}", f"main{s}_mc"
    level_art.render_door(w, ART, sym, view, clip, to)
    _, _, k, high = level_art.render_clip_at(ART[view]["places"][clip])
    if to:
        w(f"  place shut DoorShut{s} x={round((level_art.RENDER_UNITS - SHUT_W / k) / 2)} y={round(-(SHUT_H + 4) / k)} "
          f"sx={1 / k:.3f} sy={1 / k:.3f} noinput overlaps span=1..1")
    else:
        for i, f in enumerate((55, 56)):
            ix, iy = level_art.render_face(ART[view]["places"][clip], "door", 0.35 * (2 * i - 1), 1.2)
            w(f"  place obj{f} Item frame={f} stop x={round(ix - 23 / k, 1)} y={round(iy - 23 / k, 1)} "
              f"sx={1 / k:.3f} sy={1 / k:.3f} on=12")
w()
level_art.paintings(w)
# A way a solve opens is seen opening. Room 3's block only takes its symbol, and the player is back
# in the room at once: a way opening there read as one that then never showed.
level_art.show_ways_opening(out, SPEC, still=tuple(f"puzz{n}" for n in SETTLES))
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 18, locks=True)
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 18, _target, _target, _wait)
# The challenge offers stand clear of what their close-ups press.
level_art.offers_clear(out)
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
sys.stdout.write("\n".join(out) + "\n")


# ---- Captions: the shared ones as levels 1 and 4 word them; the fall message is level 18's own.
import caption_blocks  # noqa: E402
from caption_blocks import intro, items_looked_at, named_title, shell, shipped, table, worded  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
FELL = ["The stone sank under you.", "غاص الحجر من تحتك.", "Stenen sank under dig.", "La pierre s'est enfoncée sous vous.",
        "Der Stein ist unter dir versunken.", "Η πέτρα βούλιαξε κάτω από σένα.", "La pietra è affondata sotto di te.",
        "足元の石が沈んだ。", "발밑의 돌이 가라앉았다.", "Batu itu tenggelam di bawah anda.", "Kamień zatonął pod tobą.",
        "A pedra afundou sob você.", "Камень ушёл под воду под тобой.", "La piedra se hundió bajo tus pies.",
        "Stenen sjönk under dig.", "Taş altında battı.", "Hòn đá chìm xuống dưới chân bạn."]
JUMP = caption_blocks.JUMP_WORDS
AGAIN = ["Try again", "حاول مجددًا", "Prøv igen", "Réessayer", "Nochmal", "Ξανά", "Riprova", "もう一度", "다시 하기",
         "Cuba lagi", "Spróbuj ponownie", "Tentar de novo", "Ещё раз", "Reintentar", "Försök igen", "Tekrar dene",
         "Thử lại"]
UNARMED = ["Not ready: find its clue first.", "غير جاهز: ابحث عن دليله أولًا.", "Ikke klar: find ledetråden først.",
           "Pas prêt : trouvez d'abord son indice.", "Noch nicht bereit: finde zuerst den Hinweis.",
           "Δεν είναι έτοιμο: βρες πρώτα το στοιχείο.", "Non è pronto: trova prima l'indizio.",
           "まだ使えない：先に手がかりを探そう。", "아직 안 됩니다: 먼저 단서를 찾으세요.", "Belum sedia: cari petunjuknya dahulu.",
           "Jeszcze nie: najpierw znajdź wskazówkę.", "Ainda não: encontre primeiro a pista.",
           "Пока нельзя: сначала найдите подсказку.", "Aún no: primero encuentra su pista.",
           "Inte redo: hitta ledtråden först.", "Henüz değil: önce ipucunu bul.", "Chưa được: hãy tìm manh mối trước."]
# Every item looked at leaves the bag once the lock or board it serves is done: it says so, as a
# vanishing item read as lost.
LOOK_ONLY = ["Only looked at, placed nowhere: it leaves the bag once its clue is used.",
             "للنظر فقط ولا يوضع في أي مكان: يغادر الحقيبة بعد استخدام دليله.",
             "Kun til at se på, sættes ingen steder: den forlader tasken, når ledetråden er brugt.",
             "À regarder seulement, ne se pose nulle part : il quitte le sac une fois son indice utilisé.",
             "Nur zum Ansehen, nirgends einzusetzen: es verlässt die Tasche, sobald sein Hinweis benutzt ist.",
             "Μόνο για κοίταγμα, δεν μπαίνει πουθενά: φεύγει από την τσάντα όταν χρησιμοποιηθεί το στοιχείο του.",
             "Solo da guardare, non va messo da nessuna parte: lascia la borsa quando il suo indizio è usato.",
             "見るだけで、どこにも置かない：手がかりを使うとバッグから消える。",
             "보기만 하고 어디에도 놓지 않아요: 단서를 쓰면 가방에서 사라집니다.",
             "Hanya untuk dilihat, tidak diletakkan: ia keluar dari beg setelah petunjuknya digunakan.",
             "Tylko do oglądania, nigdzie się go nie kładzie: znika z torby po użyciu wskazówki.",
             "Só para olhar, não é colocado em lugar nenhum: sai da bolsa quando a pista é usada.",
             "Только для осмотра, никуда не кладётся: уходит из сумки, когда подсказка использована.",
             "Solo para mirar, no se coloca en ningún sitio: sale de la bolsa al usar su pista.",
             "Bara att titta på, placeras ingenstans: den lämnar väskan när ledtråden är använd.",
             "Yalnızca bakılır, hiçbir yere konmaz: ipucu kullanılınca çantadan çıkar.",
             "Chỉ để xem, không đặt vào đâu: nó rời túi khi manh mối đã được dùng."]
LAMP_RULE = ["Count the lamps each button lights, plus one: the code of a chest in Room 5.",
             "عُدّ المصابيح التي يضيئها كل زر وأضف واحدًا: إنها رمز صندوق في الغرفة 5.",
             "Tæl lamperne, som hver knap tænder, plus én: koden til en kiste i Rum 5.",
             "Comptez les lampes que chaque bouton allume, plus une : le code d'un coffre de la Salle 5.",
             "Zähle die Lampen, die jeder Knopf entzündet, plus eins: der Code einer Truhe in Raum 5.",
             "Μέτρα τις λάμπες που ανάβει κάθε κουμπί, συν μία: ο κωδικός ενός σεντουκιού στον Χώρο 5.",
             "Conta le lampade che ogni pulsante accende, più una: il codice di un baule nella Sala 5.",
             "各ボタンがともすランプの数に1を足そう：部屋 5 の箱の番号。",
             "각 버튼이 켜는 등불의 수에 1을 더하세요: 방 5 상자의 번호입니다.",
             "Kira lampu yang dinyalakan setiap butang, tambah satu: kod sebuah peti di Bilik 5.",
             "Policz lampy, które zapala każdy przycisk, i dodaj jeden: to kod skrzyni w Sali 5.",
             "Conte as lâmpadas que cada botão acende, mais uma: o código de um baú na Sala 5.",
             "Сосчитайте лампы, что зажигает каждая кнопка, и прибавьте одну: это код сундука в Зале 5.",
             "Cuenta las lámparas que enciende cada botón, más una: el código de un cofre de la Sala 5.",
             "Räkna lamporna som varje knapp tänder, plus en: koden till en kista i Rum 5.",
             "Her düğmenin yaktığı lambaları say, bir ekle: Oda 5'teki bir sandığın şifresi.",
             "Đếm số đèn mỗi nút thắp sáng rồi cộng thêm một: đó là mã của một chiếc rương ở Phòng 5."]
LAMP71_RULE = ["Button N lights a lamp: count to it from 1 for wheel N of a chest in Room 10.",
               "الزر N يضيء مصباحًا: عُدّ إليه من 1 لتعرف العجلة N لصندوق في الغرفة 10.",
               "Knap N tænder en lampe: tæl hen til den fra 1 for hjul N på en kiste i Rum 10.",
               "Le bouton N allume une lampe : comptez jusqu'à elle depuis 1 pour la roue N d'un coffre de la Salle 10.",
               "Knopf N entzündet eine Lampe: zähle ab 1 bis zu ihr für Rad N einer Truhe in Raum 10.",
               "Το κουμπί N ανάβει μια λάμπα: μέτρα ως αυτήν από το 1 για τον τροχό N ενός σεντουκιού στον Χώρο 10.",
               "Il pulsante N accende una lampada: contala da 1 per la ruota N di un baule nella Sala 10.",
               "ボタンNがともすランプを1から数えよう：部屋 10 の箱のN番目の輪。",
               "버튼 N이 켜는 등불을 1부터 세어 보세요: 방 10 상자의 N번째 바퀴입니다.",
               "Butang N menyalakan satu lampu: kira hingga lampu itu dari 1 untuk roda N sebuah peti di Bilik 10.",
               "Przycisk N zapala lampę: policz do niej od 1, by poznać kółko N skrzyni w Sali 10.",
               "O botão N acende uma lâmpada: conte até ela a partir do 1 para a roda N de um baú na Sala 10.",
               "Кнопка N зажигает лампу: сосчитайте до неё от 1 — это колесо N сундука в Зале 10.",
               "El botón N enciende una lámpara: cuenta hasta ella desde 1 para la rueda N de un cofre de la Sala 10.",
               "Knapp N tänder en lampa: räkna fram till den från 1 för hjul N på en kista i Rum 10.",
               "N düğmesi bir lamba yakar: 1'den ona kadar say, Oda 10'daki bir sandığın N. çarkı budur.",
               "Nút N thắp một ngọn đèn: đếm đến nó từ 1 để có bánh xe N của một chiếc rương ở Phòng 10."]
LID = ["Tap the lid to open it.", "انقر على الغطاء لفتحه.", "Tryk på låget for at åbne det.",
       "Touchez le couvercle pour l'ouvrir.", "Tippe auf den Deckel, um ihn zu öffnen.",
       "Πάτησε το καπάκι για να το ανοίξεις.", "Tocca il coperchio per aprirlo.", "ふたをタップして開けよう。",
       "뚜껑을 눌러 여세요.", "Ketik penutup untuk membukanya.", "Dotknij wieka, aby je otworzyć.",
       "Toque na tampa para abri-la.", "Коснитесь крышки, чтобы открыть её.", "Toca la tapa para abrirla.",
       "Tryck på locket för att öppna det.", "Açmak için kapağa dokun.", "Chạm vào nắp để mở ra."]
PAGE_TURN = ["Tap the page to turn it.", "انقر على الصفحة لقلبها.", "Tryk på siden for at vende den.",
             "Touchez la page pour la tourner.", "Tippe auf die Seite, um sie umzublättern.",
             "Πάτησε τη σελίδα για να τη γυρίσεις.", "Tocca la pagina per girarla.", "ページをタップしてめくろう。",
             "페이지를 눌러 넘기세요.", "Ketik halaman untuk menyelaknya.", "Dotknij strony, aby ją przewrócić.",
             "Toque na página para virá-la.", "Коснитесь страницы, чтобы перевернуть её.", "Toca la página para pasarla.",
             "Tryck på sidan för att vända den.", "Sayfayı çevirmek için dokun.", "Chạm vào trang để lật sang."]
TABLET = ["Each symbol you find shows in its place here.", "كل رمز تجده يظهر في مكانه هنا.",
          "Hvert symbol, du finder, vises på sin plads her.", "Chaque symbole trouvé apparaît ici à sa place.",
          "Jedes gefundene Symbol erscheint hier an seinem Platz.",
          "Κάθε σύμβολο που βρίσκεις εμφανίζεται εδώ στη θέση του.", "Ogni simbolo trovato compare qui al suo posto.",
          "見つけた記号はここの定位置に現れる。", "찾은 기호는 여기 제자리에 나타나요.",
          "Setiap simbol yang ditemui muncul di tempatnya di sini.",
          "Każdy znaleziony symbol pojawia się tu na swoim miejscu.", "Cada símbolo encontrado aparece aqui no seu lugar.",
          "Каждый найденный символ появляется здесь на своём месте.",
          "Cada símbolo que encuentres aparece aquí en su sitio.", "Varje symbol du hittar visas här på sin plats.",
          "Bulduğun her sembol burada kendi yerinde görünür.", "Mỗi biểu tượng bạn tìm thấy hiện ở đúng chỗ của nó tại đây."]
# Door 1 opens once zoom17's stone holds its two diamonds (the lowest of its room's round stones),
# door 5 once zoom48's stone holds its symbol (its room's one round stone).
SHUT1 = ["Shut till both diamonds are set in the lowest round stone.",
         "مغلق حتى توضع الماستان في الحجر المستدير الأدنى.",
         "Lukket, til begge diamanter er sat i den nederste runde sten.",
         "Fermé tant que les deux diamants ne sont pas posés dans la pierre ronde la plus basse.",
         "Zu, bis beide Diamanten im untersten runden Stein sitzen.",
         "Κλειστό ώσπου να μπουν και τα δύο διαμάντια στη χαμηλότερη στρογγυλή πέτρα.",
         "Chiuso finché entrambi i diamanti non sono nella pietra rotonda più in basso.",
         "一番下の丸い石に二つのダイヤをはめるまで閉じている。",
         "가장 아래 둥근 돌에 다이아몬드 두 개를 끼울 때까지 닫혀 있어요.",
         "Tertutup sehingga kedua-dua berlian diletakkan di batu bulat yang paling bawah.",
         "Zamknięte, dopóki oba diamenty nie trafią do najniższego okrągłego kamienia.",
         "Fechada até os dois diamantes serem colocados na pedra redonda mais baixa.",
         "Закрыто, пока оба алмаза не вставлены в самый нижний круглый камень.",
         "Cerrada hasta poner los dos diamantes en la piedra redonda más baja.",
         "Stängd tills båda diamanterna sitter i den nedersta runda stenen.",
         "En alttaki yuvarlak taşa iki elmas da konana dek kapalı.",
         "Đóng cho đến khi cả hai viên kim cương được đặt vào hòn đá tròn thấp nhất."]
SHUT5 = ["Shut till a symbol is set in the round stone on the wall.",
         "مغلق حتى يوضع رمز في الحجر المستدير على الجدار.",
         "Lukket, til et symbol er sat i den runde sten på væggen.",
         "Fermé tant qu'un symbole n'est pas posé dans la pierre ronde du mur.",
         "Zu, bis ein Symbol im runden Stein an der Wand sitzt.",
         "Κλειστό ώσπου να μπει ένα σύμβολο στη στρογγυλή πέτρα του τοίχου.",
         "Chiuso finché non metti un simbolo nella pietra rotonda sulla parete.",
         "壁の丸い石に記号をはめるまで閉じている。",
         "벽의 둥근 돌에 기호를 끼울 때까지 닫혀 있어요.",
         "Tertutup sehingga satu simbol diletakkan di batu bulat pada dinding.",
         "Zamknięte, dopóki w okrągłym kamieniu na ścianie nie umieścisz symbolu.",
         "Fechada até um símbolo ser colocado na pedra redonda da parede.",
         "Закрыто, пока в круглый камень на стене не вставлен символ.",
         "Cerrada hasta poner un símbolo en la piedra redonda de la pared.",
         "Stängd tills en symbol sätts i den runda stenen på väggen.",
         "Duvardaki yuvarlak taşa bir sembol konana dek kapalı.",
         "Đóng cho đến khi một biểu tượng được đặt vào hòn đá tròn trên tường."]
TURN_RULE64 = [
    "Left button: its square turns clockwise. Right button: its square turns anticlockwise. Middle button: the top row's 2nd and 3rd move right, the top right one goes to the 2nd place below, and that one up.",
    "الزر الأيسر: يدور مربعه مع عقارب الساعة. الزر الأيمن: يدور مربعه عكسها. الزر الأوسط: الثانية والثالثة في الصف العلوي تتحركان يمينًا، والعليا اليمنى تنزل إلى الخانة الثانية تحت، وتلك تصعد.",
    "Venstre knap: dens firkant drejer med uret. Højre knap: dens firkant drejer mod uret. Midterste knap: øverste rækkes 2. og 3. flytter til højre, den øverst til højre går til 2. plads nedenunder, og den op.",
    "Bouton gauche : son carré tourne dans le sens horaire. Bouton droit : son carré tourne dans l'autre sens. Bouton du milieu : les 2e et 3e du haut vont à droite, celle en haut à droite va à la 2e place du bas, et celle-ci monte.",
    "Linker Knopf: sein Quadrat dreht im Uhrzeigersinn. Rechter Knopf: sein Quadrat dreht gegen den Uhrzeigersinn. Mittlerer Knopf: das 2. und 3. oben rücken nach rechts, das rechte obere geht auf den 2. Platz unten, und dieses nach oben.",
    "Αριστερό κουμπί: το τετράγωνό του γυρίζει δεξιόστροφα. Δεξί κουμπί: το τετράγωνό του γυρίζει αριστερόστροφα. Μεσαίο κουμπί: η 2η και η 3η πάνω πάνε δεξιά, η πάνω δεξιά πάει στη 2η θέση κάτω, κι εκείνη ανεβαίνει.",
    "Pulsante sinistro: il suo quadrato gira in senso orario. Pulsante destro: il suo quadrato gira in senso antiorario. Pulsante centrale: la 2a e la 3a in alto vanno a destra, quella in alto a destra va al 2o posto sotto, e quella sale.",
    "左のボタン：その四角が時計回りに回る。右のボタン：その四角が反時計回りに回る。中のボタン：上の列の2番目と3番目が右へ、右上のものが下の2番目へ、そこのものが上へ動く。",
    "왼쪽 버튼: 그 사각형이 시계 방향으로 돕니다. 오른쪽 버튼: 그 사각형이 반시계 방향으로 돕니다. 가운데 버튼: 윗줄 2번째와 3번째는 오른쪽으로, 오른쪽 위는 아래 2번째 칸으로, 그것은 위로 갑니다.",
    "Butang kiri: segi empatnya berputar ikut arah jam. Butang kanan: segi empatnya berputar lawan arah jam. Butang tengah: ke-2 dan ke-3 baris atas ke kanan, yang kanan atas ke tempat ke-2 di bawah, dan yang itu naik.",
    "Lewy przycisk: jego kwadrat obraca się zgodnie z zegarem. Prawy przycisk: jego kwadrat obraca się przeciwnie. Środkowy: 2. i 3. z górnego rzędu idą w prawo, prawy górny na 2. miejsce niżej, a ten w górę.",
    "Botão esquerdo: o seu quadrado gira no sentido horário. Botão direito: o seu quadrado gira no sentido anti-horário. Botão do meio: a 2.ª e a 3.ª de cima vão para a direita, a de cima à direita vai para o 2.º lugar de baixo, e essa sobe.",
    "Левая кнопка: её квадрат вращается по часовой стрелке. Правая кнопка: её квадрат вращается против часовой. Средняя кнопка: 2-я и 3-я сверху сдвигаются вправо, верхняя правая уходит на 2-е место внизу, а та поднимается.",
    "Botón izquierdo: su cuadrado gira en sentido horario. Botón derecho: su cuadrado gira en sentido antihorario. Botón del medio: la 2.ª y la 3.ª de arriba van a la derecha, la de arriba a la derecha va al 2.º sitio de abajo, y esa sube.",
    "Vänster knapp: dess fyrkant vrids medurs. Höger knapp: dess fyrkant vrids moturs. Mittenknappen: övre radens 2:a och 3:e flyttar åt höger, den övre högra går till 2:a platsen nedanför, och den upp.",
    "Sol düğme: karesi saat yönünde döner. Sağ düğme: karesi saatin tersine döner. Orta düğme: üst sıranın 2. ve 3.'sü sağa gider, sağ üstteki alttaki 2. yere iner, oradaki yukarı çıkar.",
    "Nút trái: ô vuông của nó quay theo chiều kim đồng hồ. Nút phải: ô vuông của nó quay ngược chiều. Nút giữa: ô thứ 2 và 3 hàng trên sang phải, ô trên cùng bên phải xuống chỗ thứ 2 bên dưới, và ô đó đi lên."]
BOARD_AT_GATE = ["This board is played from the niche with a small board drawn in it, in this room.",
                 "تُلعب هذه اللوحة من الكوة التي رُسمت فيها لوحة صغيرة، في هذه الغرفة.",
                 "Dette bræt spilles fra nichen med et lille bræt tegnet i, i dette rum.",
                 "Ce plateau se joue depuis la niche où un petit plateau est dessiné, dans cette salle.",
                 "Dieses Brett spielst du über die Nische mit einem kleinen gezeichneten Brett, in diesem Raum.",
                 "Αυτός ο πίνακας παίζεται από την κόγχη με έναν μικρό ζωγραφισμένο πίνακα, σε αυτόν τον χώρο.",
                 "Questo tabellone si gioca dalla nicchia con un piccolo tabellone disegnato, in questa sala.",
                 "この盤は、この部屋の小さな盤が描かれた壁龕から遊ぶ。",
                 "이 판은 이 방에서 작은 판이 그려진 벽감을 통해 풀어요.",
                 "Papan ini dimainkan dari ceruk yang berlukis papan kecil, di bilik ini.",
                 "Tę planszę rozgrywa się z niszy z narysowaną małą planszą, w tej sali.",
                 "Este tabuleiro é jogado pelo nicho com um pequeno tabuleiro desenhado, nesta sala.",
                 "Эта доска открывается через нишу с нарисованной маленькой доской в этом зале.",
                 "Este tablero se juega desde el nicho con un pequeño tablero dibujado, en esta sala.",
                 "Det här brädet spelas från nischen med ett litet bräde ritat i, i det här rummet.",
                 "Bu tahta, bu odadaki içine küçük bir tahta çizili nişten oynanır.",
                 "Bàn này được chơi từ hốc tường có vẽ một bàn cờ nhỏ, trong phòng này."]
# Board 82's screen: the board is played at the door of its room, opened by its three books.
BOARD_AT_DOOR = ["Played at the door in this room once its three sockets hold books: turn both grids to match the goal.",
                 "تُلعب عند باب هذه الغرفة حين تمتلئ فتحاته الثلاث بالكتب: أدر الشبكتين لتطابقا الهدف.",
                 "Spilles ved dette rums dør, når dens tre huller har bøger: drej begge gitre, så de passer til målet.",
                 "Se joue à la porte de cette salle quand ses trois creux ont leurs livres : tournez les deux grilles vers le but.",
                 "Wird an der Tür dieses Raums gespielt, wenn ihre drei Fächer Bücher halten: Dreh beide Gitter zum Ziel.",
                 "Παίζεται στην πόρτα αυτού του χώρου όταν οι τρεις υποδοχές της έχουν βιβλία: γύρισε τα δύο πλέγματα στον στόχο.",
                 "Si gioca alla porta di questa sala quando i suoi tre incavi hanno i libri: gira le due griglie verso la meta.",
                 "この部屋の扉の三つの穴に本を入れると遊べる：二つの格子を回して目標に合わせる。",
                 "이 방 문의 세 구멍에 책을 넣으면 풀 수 있어요: 두 격자를 돌려 목표에 맞추세요.",
                 "Dimainkan di pintu bilik ini apabila tiga lubangnya berisi buku: putar kedua-dua grid hingga sepadan dengan matlamat.",
                 "Gra się przy drzwiach tej sali, gdy jej trzy gniazda mają księgi: obróć obie siatki do celu.",
                 "Joga-se na porta desta sala quando os seus três encaixes têm livros: gire as duas grelhas até ao objetivo.",
                 "Играется у двери этого зала, когда в трёх её гнёздах книги: поверните обе сетки к цели.",
                 "Se juega en la puerta de esta sala cuando sus tres huecos tienen libros: gira las dos cuadrículas hasta la meta.",
                 "Spelas vid det här rummets dörr när dess tre hål har böcker: vrid båda rutnäten till målet.",
                 "Üç yuvasına kitap konunca bu odanın kapısında oynanır: iki ızgarayı da hedefe göre çevir.",
                 "Chơi ở cửa phòng này khi ba hốc của nó có sách: xoay cả hai lưới cho khớp mục tiêu."]
OPEN = ["Open", "افتح", "Åbn", "Ouvrir", "Öffnen", "Άνοιγμα", "Apri", "開ける", "열기", "Buka", "Otwórz", "Abrir",
        "Открыть", "Abrir", "Öppna", "Aç", "Mở"]
# Codes lie in the item views of the scrolls, the statue, the tablet's symbols, the book, the box and
# the paper: the instructions say which items open.
BAG = {"Scroll": "scrolls", "Statue": "statue", "Symbol": "some symbols", "Book": "book", "Box": "box",
       "Clue Paper": "clue paper"}
cap = items_looked_at(intro(l4, 18, 4), 18, SPEC, BAG) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level18.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.Rlife", l1["LifePanel.Rlife"]),
        ("StoneTrap.tskip1", l1["Level1.tskip1"])]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Crypt of the Eye", "سرداب العين", "Øjets krypt", "La crypte de l'œil", "Die Gruft des Auges",
        "Η κρύπτη του ματιού", "La cripta dell'occhio", "眼の地下墓所", "눈의 지하 묘실", "Kripta Mata", "Krypta oka",
        "A cripta do olho", "Склеп ока", "La cripta del ojo", "Ögats krypta", "Göz Mahzeni", "Hầm mộ con mắt"]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level18.title": named_title(18, NAME), "LifePanel.trapouttxt": FELL,
                                    "LifePanel.tryagain": AGAIN, **({"UnarmedSign": UNARMED} if PLAIN_UNARMED else {}),
                                    "LockWord": OPEN, "DoorShut1": SHUT1, "DoorShut5": SHUT5, "TabletRule": TABLET, "LookOnly": LOOK_ONLY, "LampRule": LAMP_RULE,
                                    "PageTurn": PAGE_TURN, "JumpWord": JUMP, "BoardAtGate": BOARD_AT_GATE, "BoardAtDoor": BOARD_AT_DOOR, "TurnRule64": TURN_RULE64, "GoalWords": caption_blocks.GOAL_WORDS, "Lamp71Rule": LAMP71_RULE, "LidWord": LID,
                                    **UNARMED_TEXTS})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(18)) + "\n")
