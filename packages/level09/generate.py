#!/usr/bin/env python3
"""Level 9's art: its rooms, both traps and both stories."""
import os
import re
import sys

sys.path.insert(0, "packages")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import caption_blocks  # noqa: E402
import level_art  # noqa: E402
import words  # noqa: E402
from render import plan  # noqa: E402

# The tables the level's description holds come from it; the rest is the art's own: the rooms,
# what each hot-spot is, where things stand.
SPEC, CAP, _ = level_art.opening(9, clip="puzz")
CAP = dict(enumerate(CAP[1:], start=1))
NITEMS = len(CAP)
# Things of different names are drawn as different things: a clue paper is no scroll, a piece of a
# picture no stone, a plank for the bridge no piece of wood to burn.
ICON = {"Ball":"StIconBall","Symbol":"StIconSymbol","Scroll":"StIconScroll","Cluepaper":"StIconPaper",
        "Diamond":"StIconGem","Lever":"StIconLever","Bresh":"StIconBrush","WoodPiece":"StIconBelt",
        "Wood":"StIconPlank","Stone":"StIconStone","Star":"StIconStar","Piece":"StIconPuzzlepiece"}
CAPS = [""] + [CAP[k].strip() for k in sorted(CAP)]
# Things of one name that go to different places are different things: each ball of the racks and
# the door, each symbol, gem, stone, plank and piece goes into a hole of its own, and each scroll or
# paper opens a view of its own. Each carries a mark of its own, in the bag, on its hint card and in
# the hole that takes it, so a player sees which rack a ball is for and which paper a sign means.
PLACES = level_art.item_places(SPEC)
MARKED = level_art.marked_apart(CAPS, ICON, PLACES)
# The marks are told apart among the things drawn alike; things drawn differently need no more.
# Room 3's ball door and Room 4's ball shelf fill from the bag at the same time, Room 1's rack done
# with: their balls take the colours first, so that no colour of the door's is one of the shelf's
# (a brown ball of the shelf was taken for the door's brown), the shelf's one repeat told apart
# within it by its shape.
SHELF, DOOR = (sorted((f for f, at in PLACES.items() if CAPS[f] == "Ball" and at[0] == t), key=lambda f: PLACES[f])
               for t in ("puzz27", "puzz40"))
MARKS = {}
for icon in sorted({ICON[CAPS[f]] for f in MARKED}):
    kind = [f for f in MARKED if ICON[CAPS[f]] == icon]
    if icon == ICON["Ball"]:
        first = len(level_art.OWN_MARK_COLOURS) - len(level_art.OWN_MARK_NEAR) - len(DOOR)
        kind = SHELF[:first] + DOOR + SHELF[first:] + [f for f in kind if f not in SHELF + DOOR]
    MARKS.update(level_art.own_marks(kind, apart=True))
assert not level_art.icon_clashes(CAPS, ICON, MARKS, PLACES), level_art.icon_clashes(CAPS, ICON, MARKS, PLACES)


def mark_colour(f):
    """The colour of item f's mark."""
    lines = []
    MARKS[f](lines.append, 0, 0)
    return re.search(r" fill=(#\w+)", lines[0]).group(1)


assert not {mark_colour(f) for f in SHELF} & {mark_colour(f) for f in DOOR}, "the shelf's and door's balls share a colour"

# What each scene shows of its close-ups: the copies of their clips (a gate's copy carries the way
# into its close-up) and the items lying on their objects.
COPIES, SCENE_ITEMS = SPEC.copies(), SPEC.scene_items()

PUZZLES, GATE_ROWS, TARGETS = SPEC.puzzles(), SPEC.gates(), SPEC.sockets()
LOCKS = {n: (PUZZLES[n]["rewards"], lock["wheels"]) for n, lock in SPEC.locks().items()}
TAPS = {n: (PUZZLES[n]["rewards"], len(t["buttons"])) for n, t in SPEC.taps().items()}
# Sockets and receptacles; zoom40's ball gate, zoom22's lever and zoom60's star slot are drawn apart.
SOCKETS = {n: (PUZZLES[n]["rewards"], len(t["sockets"])) for n, t in TARGETS.items() if n not in GATE_ROWS}
SINGLE = {n: PUZZLES[n]["rewards"] for n in SPEC.drop_targets() if n not in (22, 60)}
GATES = {n: g["rewards"] for n, g in GATE_ROWS.items() if n not in TARGETS}
GATE_IN_COPY = set(GATES) | {60, 79}
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in TARGETS.items()}
WORK_ITEMS = next(level_art.socket_items(t) for t in SPEC["sockets"] if t["view"] == "main8")
PICKS = {z: [item] for z, item in SPEC.lying().items()}
LYING_AT = {item: z for z, item in SPEC.lying().items()}
# Each close-up's hint button number.
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
SKIP = SPEC.skips()
NHINTS = SPEC.hint_numbers()[-1]
LOCK_ANSWERS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
TAP_ANSWERS = {n: "".join(t["answer"].split("q")) for n, t in SPEC.taps().items()}
# The clue views show the code or order their visit opens, a share each where several open one
# lock (zoom30 to zoom33 lock 34's, zoom72 and zoom73 lock 74's), recorded in its place.
VIEW_CLUES = SPEC.clues(numbered=True)
VIEW_PART = level_art.shared_parts(VIEW_CLUES)
# A share is written in its place in the whole ("- 5 - -"), so the order of the pieces shows.
IN_PLACE = {}
for lock in {n for n, _ in VIEW_CLUES.values()}:
    zs = sorted(z for z, (n, _) in VIEW_CLUES.items() if n == lock)
    if len(zs) > 1:
        IN_PLACE.update(zip(zs, level_art.pieces_in_place([VIEW_CLUES[z][1] for z in zs])))
# The clips whose end is a clue show what it gives: zoom28's switches (lock 29), zoom35's slot
# (zoom36's order), and zoom57's gate, opened by board 81, whose solving is lock 58's clue.
OPEN_CLUES = {z: text for z, (_, text) in SPEC.clue_clips().items()}
OPEN_CLUES[57] = SPEC.answer_of("puzz58")
# The code an item's use reveals in a drop's clip, again on a code plate of its own over the object
# in its close-up, bearing the sign of the lock it opens and that lock's room, shown once the item
# is in (the level's code): written small on the clip's face alone, the brush's code read only at a
# zoom. Room 3's wave switches, all up, show the wave chest's code, read as four loose digits alone.
# Room 6's star niche, opened by board 81, shows lock 58's code so too: on its face alone it read only
# at a zoom.
CODE_PLATED = {35: "zoom36", 28: "zoom29", 57: "zoom58"}
CODE_PLATE_K = 1.2
# The plates' widths: lock 58's code of two-digit wheels runs wider than the kit's plate.
CODE_PLATE_W = {57: level_art.WALL_CODE_W + 40}
# The item views that are a lock's or panel's clue show its code or order: their paper opened
# (iner1, iner3, iner9) or the view seen (iner2, iner6, iner7); iner8's three papers, held
# together, give lock 78's code between them.
INER_CLUE = {i: SPEC.answer_of(f"puzz{n}") for i, n in {1: 11, 2: 14, 3: 15, 6: 56, 7: 71, 9: 80}.items()}
PAPERS = (1, 3, 4, 5, 9)   # the views whose clip is a paper to open
# The frame each gold dial of zoom23 must stand on: the level's code keeps them (DIALS23), no
# table of the description does; Level09Test checks that zoom24 draws them so.
DIALS23 = [8, 6, 7]
PIECES78 = ["5", "10", "3 9"]
assert " ".join(PIECES78) == SPEC.answer_of("puzz78")

out = []
# Where w writes: the package, or a clip's lines gathered to be laid on its object's face.
SINK = [out]
def w(s=""): SINK[-1].append(s)

# The rooms are rendered (packages/level09/art): each view's background, each object's states as
# layers, and where every object lies in every view that shows it.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 9, SPEC)

BTN = "radius=8 fill=#B07A2E line=#F0D080 linewidth=1 colour=#FFF4D8"

from functools import partial
item_frames = partial(level_art.item_frames, w, caps={k: c.strip() for k, c in CAP.items()}, icons=ICON, nitems=NITEMS,
                      marks=MARKS)

digits = partial(level_art.digits, w)

level_art.package_notes(w, """\
Level 9 package: the sunken crypt of twelve halls. Rooms of the shared style, hot-spots named
after what they open, every label, child, frame count, frame label and sound the controller uses.
  main1 hall of balls, main2 side hall, main3 dial room, main4 east room, main5 fire path (trap),
  main6 stone hall, main7 wood hall, main8 workshop, main9 last hall, main10 blade bridge (trap),
  main11 the ending, main12 the intro.
Written by a small generator kept beside this file (generate.py); edit that and re-run it.""")
# The title screen's coin corner draws the coin too.
level_art.package_uses(w, 9, "StDoorway "
                             + " ".join(sorted(set(ICON.values()) | {"StIconCoin"})),
                             ["bgloop tone=216 ms=2000 volume=0.3", "pr9start tone=260 ms=3000 volume=0.5",
                              "voice9 tone=240 ms=3000 volume=0.5"])
w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
level_art.more_games(w)
level_art.nothing_here_symbol(w)
# Room 4's sand drifts' sign: they hold nothing, and the brush they looked made for goes elsewhere.
SAND4_WORDS = ("SandWords", 360, 44)
level_art.word_symbol(w, *SAND4_WORDS, "radius=6 fill=#2B2116 alpha=0.9")
w("symbol Holder autoplay=no")
level_art.title_word(w)
# The switch wall's card: its code is read by flipping its switches, not opened by something else.
HINT_OVERRIDES = {HINTS[28]: dict(kind="look_here")}
# Every socket set lays its holes in one row: its card draws them so.
HINT_OVERRIDES.update({HINTS[n]: dict(row=True) for n in TARGETS if n in HINTS})
# The gold dials' code is drawn on the urn beside them, which a player leaves behind with its ball:
# their card carries it and says where it is.
URN_CODE = ["This code is on the urn in: {room}. Turn the dials to it.",
            "هذا الرمز على الجرّة في: {room}. أدر الأقراص إليه.",
            "Denne kode står på krukken i: {room}. Drej skiverne til den.",
            "Ce code est sur l'urne de : {room}. Tournez les cadrans dessus.",
            "Dieser Code steht auf der Urne in: {room}. Dreh die Scheiben darauf.",
            "Αυτός ο κωδικός είναι στο αγγείο στο: {room}. Γύρισε τους δίσκους σε αυτόν.",
            "Questo codice è sull'urna in: {room}. Gira i dischi su di esso.",
            "この番号は {room} の壺にある。円盤をそれに合わせよう。",
            "이 번호는 {room}의 항아리에 있어요. 원판을 그 번호로 돌리세요.",
            "Kod ini ada pada tempayan di: {room}. Putar cakera kepadanya.",
            "Ten kod jest na urnie w miejscu: {room}. Obróć tarcze na niego.",
            "Este código está na urna em: {room}. Gire os discos até ele.",
            "Этот код на урне здесь: {room}. Поверните диски на него.",
            "Este código está en la urna de: {room}. Gira los discos hasta él.",
            "Den här koden står på urnan i: {room}. Vrid skivorna till den.",
            "Bu kod şuradaki vazoda: {room}. Diskleri ona çevir.",
            "Mã này ở trên chiếc bình tại: {room}. Xoay các đĩa theo nó."]
HINT_OVERRIDES[HINTS[23]] = dict(
    kind="code", code=level_art.code_text(" ".join(map(str, DIALS23))), target=("lock", len(DIALS23)),
    texts=[t.format(room=r.format(level_art.room_of(SPEC, "zoom24"))) for t, r in zip(URN_CODE, caption_blocks.ROOM)])
# Chest 1 of the wood hall: its code shows in the stone hall's sealed niche, which only the picture
# board there opens; its card says so, where the room alone sent a player looking for a code drawn.
PICTURE_CODE = ["Solve the picture board in: {room}. The niche it opens shows this code.",
                "حلّ لوحة الصورة في: {room}. الكوّة التي تفتحها تُظهر هذا الرمز.",
                "Løs billedbrættet i: {room}. Nichen, det åbner, viser denne kode.",
                "Résolvez le tableau d'images de : {room}. La niche qu'il ouvre montre ce code.",
                "Löse das Bildbrett in: {room}. Die Nische, die es öffnet, zeigt diesen Code.",
                "Λύσε τον πίνακα εικόνας στο: {room}. Η κόγχη που ανοίγει δείχνει αυτόν τον κωδικό.",
                "Risolvi la tavola dell'immagine in: {room}. La nicchia che apre mostra questo codice.",
                "{room} の絵の盤を解こう。開いたくぼみにこの番号がある。",
                "{room}의 그림 판을 푸세요. 그 판이 여는 벽감에 이 번호가 있어요.",
                "Selesaikan papan gambar di: {room}. Ceruk yang dibukanya menunjukkan kod ini.",
                "Ułóż obrazek na tablicy w miejscu: {room}. Wnęka, którą otworzy, pokazuje ten kod.",
                "Resolva o quadro de imagem em: {room}. O nicho que ele abre mostra este código.",
                "Собери картинку на доске здесь: {room}. Ниша, которую она откроет, покажет этот код.",
                "Resuelve el tablero de imagen de: {room}. El nicho que abre muestra este código.",
                "Lös bildbrädet i: {room}. Nischen det öppnar visar den här koden.",
                "Şuradaki resim tahtasını çöz: {room}. Açtığı oyuk bu kodu gösterir.",
                "Hãy giải bảng tranh tại: {room}. Hốc tường nó mở ra cho thấy mã này."]
HINT_OVERRIDES[HINTS[58]] = dict(
    texts=[t.format(room=r.format(level_art.room_of(SPEC, "zoom81"))) for t, r in zip(PICTURE_CODE, caption_blocks.ROOM)])
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, {k: c.strip() for k, c in CAP.items()}, ICON, NHINTS,
                                             overrides=HINT_OVERRIDES, marks=MARKS)
HINT_PICS(w)
level_art.inventory(w, item_frames, slots=34)
level_art.hint_button(w, face="shape=ellipse fill=#D8AE48 shade=#9A6A2C line=#2B2116 linewidth=2")
# The shipped packages carry their video buttons by class.
level_art.video_button(w, "class=Symbol2copy5_611", width=90)
w("symbol Two frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=2")
w("  frame 2")
# Lit, the whole stone glows with a white rim: a press shows it for only a fifth of a second.
w("    shape lit ellipse x=2 y=2 w=40 h=40 fill=#FFC850 line=#FFFFFF linewidth=3 noinput")
w("symbol Socket autoplay=no shape=ellipse w=36 h=36 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2")
WHEEL_FRAMES = 11  # a lock's wheel shows 1 to 10
digits("Wheel", WHEEL_FRAMES, "shape=rect w=30 h=44 radius=4 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 30, 44)
# The gold dials' digits large enough to read on the dials and on the urn that gives their code.
digits("Dial", 10, "shape=ellipse w=50 h=50 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2", 50, 50, 22,
       text_h=28)
# The same digits printed on the urn's paper plate, which gives their code: no disc, no button.
digits("UrnDigit", 10, "shape=rect w=24 h=28 fill=#E9DCB5", 24, 28, 20, text_h=26)
# The button that tries the wheels' code: the kit's, its tick and "Open" on it (a keyhole there
# read as a key still wanted).
OPEN = ("OpenWord", 72, 24)
level_art.word_symbol(w, *OPEN)
level_art.lock_button(w, word=OPEN)
# A lock or panel waiting for its clue: the sign over it, shown as long as it waits, says where the
# clue lies, so a refused code never reads as a wrong one.
# A clue that holds only once a paper is opened in the bag says so (papers), not to look again.
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, HINT_OVERRIDES), papers=True)
# The tile wheel of zoom64 sleeps until the scroll of item 30 has been opened (its item view).
WAITS["zoom64"] = level_art.item_wait(SPEC, 30)
# The locks whose clue is an item's view the level's own code records as seen (iner2, iner6, iner7),
# which the tables cannot place: each sign names its item too.
for z, item in ((14, 11), (56, 38), (71, 45)):
    WAITS[f"zoom{z}"] = level_art.item_wait(SPEC, item)
# An item found in the lock's own room is "found in this room".
WAITS = level_art.here_waits(SPEC, WAITS)
# Every place that takes items names them and where they are found, at a tap and at a refused drop:
# the moon dial's plain plate said only that something went there, players tried the brush on the
# sand drifts, and a bare refusal at Room 1's wheels or Room 3's ring door could not tell an item
# of another wheel from one put too soon. A set draws each item it takes, its mark the hole's.
TAKES = level_art.place_takes(SPEC, each=True)
# Once its clue is seen, each lock and press panel keeps a word of where its code is until it opens.
# A lock waiting for a paper to be opened as well as for its clue's sightings (zoom34's tablets)
# has, once armed, its code in the rooms of those sightings.
WHERE = level_art.where_waits(SPEC, {v: ("clue", x[1]) if x[0] in ("tapopen", "tapopenhere") else x
                                     for v, x in WAITS.items()
                                     if level_art.number(v, "zoom") in set(LOCKS) | set(TAPS) | {23}})
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITS,
                                            **{f"takes.{t}": v for t, v in TAKES.items()}})
# The press panels' bar: empty on its first frame, its filling in step with the frame (a scaled
# stub of a bar stayed drawn as a stray green mark).
level_art.filling_bar(w, "Progress", 70, 140, look="fill=#2B2116")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#3A2E22 line=#C9A04A linewidth=2")
# Both challenge close-ups call their offer's caption achive1 (zoom64 timed, zoom61 moves).
OFFERS = SPEC.offers()
level_art.offer(w, own=OFFERS)
w()

LAST = {}
# Where a clip's rewards lie at its end: left and right of its mark of done (x 110 to 190), never on it.
REWARD_X = (20, 62, 194, 236)
def rewards(items, on):
    assert len(items) <= len(REWARD_X), items
    for x, f in zip(REWARD_X, items):
        w(f"  place obj{f} Item frame={f} stop x={x} y=150 on={on}")

def puzz(n, frames, labels, body, copybody, gate_button=False, face=None):
    """Close-up n's clip Puzz<n> and its scene's copy Puzz<n>Copy, each written by `body` and
    `copybody` in a 300 x 220 layout laid on its object's face as rendered in the view it stands
    in (a lock's wheels in the slots the render cut), the object's rendered state (open, filled)
    shown on the clip's last frame. A copy that is the way in itself (`gate_button`) carries the
    object's hot-spot over the whole of it; `face` writes what stands where the render has it on
    the object (a seal's hollows), in the clip's own units, in both."""
    LAST[n] = frames
    lab = f" labels={labels}" if labels else ""
    for sym, b, view in ((f"Puzz{n}", body, f"zoom{n}"), (f"Puzz{n}Copy", copybody, IN_ROOM[f"zoom{n}"])):
        lines = []
        SINK.append(lines)
        b()
        SINK.pop()
        R.head(sym, n, frames, lab, view)
        R.state(n, view, f"{frames}..{frames}")
        for line in level_art.laid_lines(lines, *R.laid_on(n, level_art.RENDER_FACE[R.prop(n)])):
            w(line)
        if face:
            face()
        if view == f"zoom{n}" and n in LOCKS:
            # The wheels' numbers under them, 1 to 10: a code's 10 read as a broken wheel, and taps
            # were counted for wheels of 1 to 9 on a code under 10.
            R.in_slots(n, LOCKS[n][1], "q", "Wheel", wide=30, frames=WHEEL_FRAMES)
            # What the open lock hands out lies above its wheels: laid low on the face, the first
            # covered the first wheel's digit.
            items = LOCKS[n][0]
            R.rewards(n, items, [f"obj{f}" for f in items], frames, R.middle(n))
        if view == f"zoom{n}" and n in TAPS:
            on_stones(n, TAPS[n][1])
        if view != f"zoom{n}" and gate_button:
            # Over the object's box as the scene shows it.
            _, _, k, _ = level_art.render_clip_at(R.box(n, view))
            level_art.render_spot(w, f"zoom{n}", (0, 0, level_art.RENDER_UNITS, R.box(n, view)[3] / k), indent="  ")
    w()

def on_stones(n, count):
    """The pad of close-up n's stones, each on a stone its render cut in the panel's face, as large."""
    wide, high, foot = plan.SIZES[R.prop(n)]
    step, places = plan.face_places("stones", count, wide, high)
    k = R.metres(n, step * 0.76) / 44
    for i, (x, dz) in enumerate(places):
        sx, sy = R.centred(n, x, foot + high / 2 + dz, 44, k)
        w(f"  place q{i + 1} Two x={sx} y={sy} sx={k:.3f} sy={k:.3f} span=1..1")

# The code locks' wheels stand in the slots their chests' renders cut, the pads' stones on the
# stones cut in their panels: the clips lay them there (puzz), their bodies hand out the rewards.
assert all(R.prop(n) in level_art.RENDER_SLOTS_AT for n in LOCKS), "a lock whose prop cuts no wheel slots"
for n, (r, k) in {**LOCKS, **TAPS}.items():
    puzz(n, 10, "a1:2" if n in LOCKS else None, (lambda: None) if n in LOCKS else (lambda r=r: rewards(r, 10)),
         lambda r=r: rewards(r, 10))
def holes(target, x0, y, dx, size, span, at=None):
    """A socket set's holes, each an empty hollow until its item lies in it, so the set shows how
    many it takes, with the mark of the item each takes drawn hollow in it, so it shows which; in a
    row from (x0, y), or at the places `at` [(x, y)]."""
    for i, mark in enumerate(level_art.socket_marks(target, MARKS)):
        x, y = at[i] if at else (x0 + dx * i, y)
        w(f"  shape _ ellipse x={x} y={y} w={size} h={size} fill=#2B2116 line=#D8AE48 linewidth=2 noinput span={span}")
        # The mark as large as the hole leaves room for: at a third of it an octagon read as a circle.
        if mark:
            m = size - 12
            mark(w, x + (size - m) // 2, y + (size - m) // 2, m, "  ", f" span={span}", hollow=True)


SEAL_MID = plan.SIZES["seal"][2] + plan.SIZES["seal"][1] / 2


def seal_hollows(n, span):
    """A seal's holes on the hollows its render cut round its face, each as large, the item put in
    each shown there."""
    items = SOCKET_ITEMS[n]
    d = round(R.metres(n, 0.28), 1)
    at = [R.centred(n, *R.hollow(i, len(items), SEAL_MID), d) for i in range(len(items))]
    holes(TARGETS[n], 0, 0, 0, d, span, at=at)
    k = d / 44
    level_art.filled_sockets(w, items, 0, 0, 0, span=span, look=f"sx={k:.3f} sy={k:.3f}",
                             at=[(round(x + 1, 1), round(y + 1, 1)) for x, y in at])


for n, (r, k) in SOCKETS.items():
    labels = "a1:1,a3:10" if n == 79 else "a1:1"
    def body(n=n, r=r):
        if R.prop(n) != "seal":
            x0 = 152 - 22 * len(SOCKET_ITEMS[n])   # the row centred on the face
            holes(TARGETS[n], x0, 57, 44, 40, "1..9")
            level_art.filled_sockets(w, SOCKET_ITEMS[n], x0 + 3, 60, 44, span="1..9", look="sx=0.9 sy=0.9")
        rewards(r, 10)
    puzz(n, 10, labels, body, body, gate_button=n in GATE_IN_COPY,
         face=(lambda n=n: seal_hollows(n, "1..9")) if R.prop(n) == "seal" else None)
def opened_clue(n, on=10, y=100):
    if n in OPEN_CLUES:
        level_art.clue_text(w, OPEN_CLUES[n], on, y)
for n, r in SINGLE.items():
    def body(r=r):
        w("  place i1 Socket x=130 y=90 span=2..10")
        rewards(r, 10)
    def clued(n=n, r=r):
        body(r)
        opened_clue(n, y=40)
    puzz(n, 10, "a1:2", clued, body)
# What a niche hands out stands in its middle, on its floor, as large as the close-up's other items:
# at the layout's left, laid on the narrow niche, it lay at the niche's edge, 20 px across, missed.
GATE_PRIZE_K = 1.8
def gate_prize(items, on):
    size = 46 * GATE_PRIZE_K
    for i, f in enumerate(items):
        x = 150 - size / 2 + (i - (len(items) - 1) / 2) * (size + 8)
        w(f"  place obj{f} Item frame={f} stop x={x:g} y={196 - size:g} sx={GATE_PRIZE_K} sy={GATE_PRIZE_K} on={on}")

for n, r in GATES.items():
    def clued(n=n, r=r):
        gate_prize(r, 10)
        opened_clue(n)
    puzz(n, 10, None, clued, lambda r=r: gate_prize(r, 10), gate_button=True)
def tap_face(n, spans):
    """A tap anywhere on close-up n's object's face, on the frames `spans`, reaches its clip: the
    render draws the object, and a clip that paints nothing there takes no tap."""
    high = level_art.render_clip_at(R.box(n))[3]
    for span in spans:
        w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 span={span}")
# zoom60: the star slot ("a1" waits, "a3" the wood lies ready).
# Waiting for the star, a tap on the wheel answers with its sign, as the lever slot's does.
puzz(60, 10, "a1:1,a3:10", lambda: rewards([42], 10), lambda: rewards([42], 10), gate_button=True,
     face=lambda: tap_face(60, ("1..1",)))
# zoom22: the lever placed at "a1", pulled at "a2", the wall open at "a3".
def p22(copy=False):
    # The lever set in its slot from "a2", the item's own picture, then pulled down to "a3"; while
    # it waits to be pulled the close-up says so by the sign of pulling (a tap pulls it).
    w("  shape slot rect x=140 y=40 w=20 h=150 radius=6 fill=#2B2116 line=#5A3E14 linewidth=2 noinput")
    w("  place i1 Item frame=19 stop x=128 y=40 noinput span=5..20")
    for f, y in ((5, 40), (8, 64), (11, 88), (14, 112), (17, 136)):
        w(f"    key {f} y={y}")
    if not copy:
        w('  text pull x=176 y=52 w=44 h=44 size=32 bold align=center colour=#F4E6C0 noinput span=5..5 "\u2193"')
        # The lever does not drag: the words say a tap pulls it, as long as it waits for one.
        w("  place pullwords PullWords x=10 y=192 noinput span=5..5")
w("symbol PullWords languages tag=Word autoplay=no shape=rect w=280 h=26 radius=6 fill=#2B2116 alpha=0.85")
# While the placed lever waits to be pulled, a tap anywhere on its slot's face pulls it; while the
# slot waits for the lever, a tap there answers with its sign.
puzz(22, 20, "a1:1,a2:5,a3:20", p22, lambda: p22(True), face=lambda: tap_face(22, ("1..1", "5..5")))
# zoom40: four balls at "a1", the test at "a2", the passage at "a3".
def balls40():
    holes(TARGETS[40], 52, 58, 50, 46, "1..1")
    level_art.filled_sockets(w, SOCKET_ITEMS[40], 54, 60, 50, span="1..1")
puzz(40, 20, "a1:1,a2:2,a3:20", balls40, balls40)
# zoom23: three dials turned by their buttons.
def p23():
    for k in range(3):
        w(f"  place c{k+1} Dial x={40+80*k} y=50 span=1..1")
        w(f"  place b{k+1} Two x={43+80*k} y=115 span=1..1")
    rewards([20], 10)
puzz(23, 10, None, p23, lambda: rewards([20], 10))
# zoom28: four switches that stay on.
# Each switch, once up, shows its digit of lock 29's code in the slot it leaves bare.
CODE29 = OPEN_CLUES.pop(28).split()
for k, (digit, part) in enumerate(zip(CODE29, level_art.code_parts(CODE29)), 1):
    w(f"symbol Switch{k} frames=2 autoplay=no shape=rect w=30 h=60 radius=4 fill=#4A4136 line=#2E2820 linewidth=2")
    w("  shape knob rect x=5 y=36 w=20 h=20 radius=3 fill=#8C8170 noinput span=1..1")
    w("  shape knob2 rect x=5 y=4 w=20 h=20 radius=3 fill=#F2A33A noinput span=2..2")
    w(f"  text digit x=0 y=32 w=30 h=24 size=16 bold align=center colour=#F4E6C0 noinput span=2..2 "
      f"shows=\"{part}\" \"{digit}\"")
def p28():
    for k in range(1, 5):
        w(f"  place q{k} Switch{k} x={50 + 55 * (k - 1)} y=60 span=1..2")
def p28_copy():
    # In the room the wall shows its four switches (not the slots' holes it stands on), up once
    # flipped as on the close-up.
    for k in range(4):
        x = 30 + 66 * k
        w(f"  shape _ rect x={x} y=30 w=44 h=160 radius=6 fill=#2B2116 line=#8C8170 linewidth=2 noinput")
        w(f"  shape _ rect x={x + 6} y=120 w=32 h=60 radius=4 fill=#8C8170 noinput span=1..1")
        w(f"  shape _ rect x={x + 6} y=40 w=32 h=60 radius=4 fill=#F2A33A noinput span=2..2")
puzz(28, 2, None, p28, p28_copy)
# Under the switches, what a tap on them does: they read as a lock still to open.
SWITCH_RULE = ("SwitchRule", 440, 44)
w(f"symbol {SWITCH_RULE[0]} languages tag=Word autoplay=no shape=rect w={SWITCH_RULE[1]} h={SWITCH_RULE[2]} radius=6 "
  "fill=#2B2116 alpha=0.9")

# Boards of the skippable puzzles.
# Boards show pictures, never numbers: four coloured gems and the empty cell.
GEMS = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48"]
w("symbol Tile5 frames=5 autoplay=no shape=rect w=50 h=50 radius=6 fill=#2B2116 line=#4A4136 linewidth=1")
for f, col in enumerate(GEMS, 1):
    w(f"  shape gem{f} rect x=3 y=3 w=44 h=44 radius=6 fill=#E9DCB5 shade=#9C7F55 noinput span={f}..{f}")
    w(f"  shape mark{f} poly x=0 y=0 points=25,8;42,25;25,42;8,25 fill={col} noinput span={f}..{f}")
w("symbol Colour2 frames=2 autoplay=no shape=ellipse w=20 h=20 fill=#B23A3A")
w("  shape blue ellipse x=0 y=0 w=20 h=20 fill=#3C64B4 noinput span=2..2")
w("symbol Kind5 frames=5 autoplay=no shape=ellipse w=30 h=30 fill=#2B2116")
for f, col in [(1,"#B23A3A"),(2,"#3C64B4"),(3,"#2E9C74"),(4,"#D8AE48")]:
    w(f"  shape k{f} ellipse x=2 y=2 w=26 h=26 fill={col} noinput span={f}..{f}")
# The nine parts of a sun picture: each part its own colour and mark.
w("symbol Pic9 frames=9 autoplay=no shape=rect w=56 h=56 radius=4 fill=#E9DCB5 shade=#9C7F55 line=#2B2116 linewidth=1")
PARTS = ["#B23A3A", "#F2A33A", "#D8AE48", "#2E9C74", "#3C64B4", "#7A4C28", "#6A3A5A", "#8C8170", "#141821"]
for f, col in enumerate(PARTS, 1):
    shape = ["ellipse x=12 y=12 w=32 h=32", "rect x=12 y=12 w=32 h=32", "poly x=0 y=0 points=28,8;48,48;8,48"][(f - 1) % 3]
    w(f"  shape part{f} {shape} fill={col} noinput span={f}..{f}")
w("symbol Token4 frames=4 autoplay=no shape=rect w=40 h=40 radius=4 fill=#4A4136 line=#2E2820 linewidth=1")
for f, col in [(1,"#B23A3A"),(2,"#3C64B4"),(3,"#2E9C74")]:
    w(f"  shape t{f} ellipse x=6 y=6 w=28 h=28 fill={col} noinput span={f}..{f}")
w("symbol Piece62 frames=2 autoplay=no shape=rect w=40 h=40 radius=4 fill=#7A4C28 shade=#4A2E18 line=#D8AE48 linewidth=1")
# A piece put in its slot goes home used: drawn dimmed there, so it reads as spent, not lost.
w("  shape _ rect x=0 y=0 w=40 h=40 radius=4 fill=#141821 opacity=0.55 noinput span=2..2")
# The rules of the piece board, the rings board and the swap board in words, each under its board.
RULED = (62, 63, 64, 81, 83)
# The fireplace board's rule stands under its goal card's foot, clear of the challenge's countdown.
RULE_AT = {64: (150, 394)}
for z in RULED:
    w(f"symbol Rule{z} languages tag=Word autoplay=no shape=rect w=360 h=60 radius=8 fill=#241B12 alpha=0.85 "
      "line=#D8AE48 linewidth=2")
RULE63 = [
    "Buttons 1 and 2 turn the left and the right ring; 3 and 4 swap a ball between them. Goal: the rings trade colours.",
    "الزران 1 و2 يديران الحلقة اليسرى واليمنى؛ 3 و4 يبادلان كرة بينهما. الهدف: تتبادل الحلقتان اللونين.",
    "Knap 1 og 2 drejer venstre og højre ring; 3 og 4 bytter en kugle mellem dem. Mål: ringene bytter farve.",
    "Les boutons 1 et 2 tournent l'anneau gauche et le droit ; 3 et 4 échangent une bille entre eux. But : les anneaux échangent leurs couleurs.",
    "Knopf 1 und 2 drehen den linken und den rechten Ring; 3 und 4 tauschen eine Kugel zwischen ihnen. Ziel: die Ringe tauschen die Farben.",
    "Τα κουμπιά 1 και 2 γυρίζουν τον αριστερό και τον δεξί δακτύλιο· τα 3 και 4 ανταλλάσσουν μια μπάλα. Στόχος: οι δακτύλιοι αλλάζουν χρώματα.",
    "I pulsanti 1 e 2 girano l'anello sinistro e il destro; 3 e 4 scambiano una pallina tra loro. Obiettivo: gli anelli si scambiano i colori.",
    "ボタン1と2で左と右の輪を回し、3と4で輪の間の玉を入れ替える。目標：二つの輪の色を入れ替える。",
    "버튼 1과 2는 왼쪽과 오른쪽 고리를 돌리고, 3과 4는 두 고리의 구슬을 바꿔요. 목표: 두 고리의 색을 맞바꾸기.",
    "Butang 1 dan 2 memusing gelang kiri dan kanan; 3 dan 4 menukar sebiji bola antara keduanya. Matlamat: gelang bertukar warna.",
    "Przyciski 1 i 2 obracają lewy i prawy pierścień; 3 i 4 zamieniają kulkę między nimi. Cel: pierścienie zamieniają się kolorami.",
    "Os botões 1 e 2 giram o anel esquerdo e o direito; 3 e 4 trocam uma bola entre eles. Objetivo: os anéis trocam de cor.",
    "Кнопки 1 и 2 вращают левое и правое кольцо; 3 и 4 меняют шар между ними. Цель: кольца меняются цветами.",
    "Los botones 1 y 2 giran el anillo izquierdo y el derecho; 3 y 4 cambian una bola entre ellos. Meta: los anillos cambian de color.",
    "Knapp 1 och 2 vrider vänster och höger ring; 3 och 4 byter en kula mellan dem. Mål: ringarna byter färg.",
    "1 ve 2 düğmeleri sol ve sağ halkayı çevirir; 3 ve 4 aralarında bir top değiştirir. Hedef: halkalar renklerini değiştirir.",
    "Nút 1 và 2 xoay vòng trái và vòng phải; 3 và 4 đổi một viên bi giữa hai vòng. Mục tiêu: hai vòng đổi màu cho nhau."]
RULE64 = [
    "Tap a ball joined by a groove to the empty hole to slide it in. Goal: the picture on the right.",
    "انقر على كرة يصلها أخدود بالفتحة الفارغة لتنزلق إليها. الهدف: الصورة على اليمين.",
    "Tryk på en kugle, som en rille forbinder med det tomme hul, for at skubbe den ind. Mål: billedet til højre.",
    "Touchez une bille reliée au trou vide par une rainure pour l'y faire glisser. Objectif : l'image à droite.",
    "Tippe eine Kugel an, die eine Rille mit dem leeren Loch verbindet, um sie hineinzuschieben. Ziel: das Bild rechts.",
    "Πάτησε μια μπίλια που ενώνεται με αυλάκι με την άδεια τρύπα για να γλιστρήσει μέσα. Στόχος: η εικόνα δεξιά.",
    "Tocca una pallina unita al buco vuoto da una scanalatura per farla scivolare dentro. Obiettivo: l'immagine a destra.",
    "空いた穴と溝でつながった玉をタップすると、そこへ滑り込む。目標：右の絵。",
    "빈 구멍과 홈으로 이어진 공을 누르면 그리로 미끄러져요. 목표: 오른쪽 그림.",
    "Ketik bola yang disambung oleh alur ke lubang kosong untuk menggelongsorkannya ke situ. Matlamat: gambar di kanan.",
    "Stuknij kulkę połączoną rowkiem z pustym otworem, by ją tam wsunąć. Cel: obrazek po prawej.",
    "Toque numa bola ligada por um sulco ao buraco vazio para deslizá-la até lá. Objetivo: a imagem à direita.",
    "Нажми на шарик, соединённый желобком с пустой лункой, чтобы он скатился туда. Цель: картинка справа.",
    "Toca una bola unida por una ranura al hueco vacío para deslizarla dentro. Meta: la imagen de la derecha.",
    "Tryck på en kula som en skåra förbinder med det tomma hålet för att skjuta in den. Mål: bilden till höger.",
    "Boş deliğe bir oyukla bağlı bir topa dokunarak onu oraya kaydır. Hedef: sağdaki resim.",
    "Chạm vào viên bi nối với lỗ trống bằng một rãnh để trượt nó vào. Mục tiêu: bức tranh bên phải."]
# The arrow board moves its balls a step at a time: read as a tilt, it looked as if they slid on.
RULE83 = [
    "Each arrow moves every ball one cell that way, if that cell is free: one cell per press, no sliding on.",
    "كل سهم يحرّك كل كرة خانة واحدة في اتجاهه إن كانت الخانة فارغة: خانة واحدة لكل ضغطة، بلا انزلاق.",
    "Hver pil flytter hver kugle ét felt i sin retning, hvis feltet er frit: ét felt pr. tryk, ingen glidning.",
    "Chaque flèche déplace chaque bille d'une case dans son sens si la case est libre : une case par appui, sans glisser.",
    "Jeder Pfeil bewegt jede Kugel ein Feld in seine Richtung, wenn das Feld frei ist: ein Feld pro Druck, kein Weiterrollen.",
    "Κάθε βέλος κινεί κάθε μπίλια ένα τετράγωνο προς τα εκεί, αν είναι ελεύθερο: ένα τετράγωνο ανά πάτημα, χωρίς γλίστρημα.",
    "Ogni freccia sposta ogni biglia di una casella in quella direzione, se è libera: una casella a pressione, senza scivolare.",
    "矢印を押すと、どの玉もその向きに1マス進む（空いているときだけ）。1回で1マス、すべりはしない。",
    "화살표를 누르면 모든 공이 그쪽으로 한 칸 움직여요(칸이 비어 있을 때만). 한 번에 한 칸, 미끄러지지 않아요.",
    "Setiap anak panah menggerakkan setiap bola satu petak ke arahnya jika petak itu kosong: satu petak setiap tekanan, tanpa menggelongsor.",
    "Każda strzałka przesuwa każdą kulę o jedno pole w swoją stronę, jeśli jest wolne: jedno pole na naciśnięcie, bez ślizgania.",
    "Cada seta move cada bola uma casa nesse sentido, se a casa estiver livre: uma casa por toque, sem deslizar.",
    "Каждая стрелка двигает каждый шар на одну клетку в свою сторону, если клетка свободна: одна клетка за нажатие, без скольжения.",
    "Cada flecha mueve cada bola una casilla en su dirección si está libre: una casilla por pulsación, sin deslizarse.",
    "Varje pil flyttar varje kula en ruta åt sitt håll om rutan är fri: en ruta per tryck, ingen glidning.",
    "Her ok, her topu o yöne bir kare götürür, kare boşsa: her basışta bir kare, kayma yok.",
    "Mỗi mũi tên đẩy mọi viên bi một ô theo hướng đó nếu ô trống: mỗi lần nhấn một ô, không trượt tiếp."]
RULE81 = [
    "Tap a tile, then a tile beside it, to swap the two. Goal: the picture on the left.",
    "انقر على بلاطة ثم على بلاطة بجانبها لتبديلهما. الهدف: الصورة على اليسار.",
    "Tryk på en brik og så på en brik ved siden af for at bytte dem. Mål: billedet til venstre.",
    "Touchez une tuile, puis une tuile voisine, pour les échanger. But : l'image de gauche.",
    "Tippe ein Plättchen, dann eins daneben, um beide zu tauschen. Ziel: das Bild links.",
    "Πάτησε ένα πλακίδιο και μετά ένα δίπλα του για να αλλάξουν θέση. Στόχος: η εικόνα αριστερά.",
    "Tocca una tessera, poi una accanto, per scambiarle. Obiettivo: l'immagine a sinistra.",
    "タイルを押し、次にとなりのタイルを押すと入れ替わる。目標：左の絵。",
    "타일을 누르고 옆 타일을 누르면 둘이 바뀌어요. 목표: 왼쪽 그림.",
    "Ketik satu jubin, kemudian jubin di sebelahnya, untuk menukar keduanya. Matlamat: gambar di kiri.",
    "Stuknij płytkę, potem sąsiednią, by je zamienić. Cel: obrazek po lewej.",
    "Toque num ladrilho e depois num ao lado para trocá-los. Objetivo: a imagem à esquerda.",
    "Нажми на плитку, затем на соседнюю, чтобы поменять их местами. Цель: картинка слева.",
    "Toca una ficha y luego una de al lado para cambiarlas. Meta: la imagen de la izquierda.",
    "Tryck på en bricka och sedan på en bredvid för att byta plats på dem. Mål: bilden till vänster.",
    "Bir karoya, sonra yanındakine dokunarak ikisini değiştir. Hedef: soldaki resim.",
    "Chạm một ô, rồi một ô bên cạnh, để đổi chỗ hai ô. Mục tiêu: bức tranh bên trái."]
RULE62 = [
    "Drag each numbered piece onto the slot with its number.",
    "اسحب كل قطعة مرقّمة إلى الخانة التي تحمل رقمها.",
    "Træk hver nummereret brik hen på feltet med dens nummer.",
    "Faites glisser chaque pièce numérotée sur la case de son numéro.",
    "Zieh jedes nummerierte Teil auf das Feld mit seiner Zahl.",
    "Σύρε κάθε αριθμημένο κομμάτι στη θέση με τον αριθμό του.",
    "Trascina ogni pezzo numerato sulla casella con il suo numero.",
    "番号の付いた駒を、同じ番号の枠までドラッグしよう。",
    "번호가 적힌 조각을 같은 번호의 칸으로 끌어다 놓으세요.",
    "Seret setiap kepingan bernombor ke petak yang sama nombornya.",
    "Przeciągnij każdy numerowany element na pole z jego numerem.",
    "Arraste cada peça numerada para a casa com o seu número.",
    "Перетащите каждую фишку с номером на клетку с тем же номером.",
    "Arrastra cada pieza numerada a la casilla con su número.",
    "Dra varje numrerad bit till rutan med dess nummer.",
    "Her numaralı parçayı kendi numarasının olduğu yuvaya sürükle.",
    "Kéo từng mảnh có số vào ô mang số của nó."]
w("symbol Place62 frames=2 autoplay=no shape=rect w=44 h=44 radius=4 fill=#7A4C28 line=#2E2820 linewidth=2")
w("  shape hole rect x=4 y=4 w=36 h=36 fill=#2B2116 noinput span=2..2")
w("symbol Marker autoplay=no shape=rect w=4 h=4 alpha=0")
BOARD = "shape=rect w=340 h=260 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
# The two slide boards' cells move only along links of their own: each drawn as a groove from cell
# to cell under them, so a move reads as where a groove runs, not as any neighbour of a grid.
w(f"symbol Puzz61 frames=2 autoplay=no {BOARD}")
CELLS61 = [(60, 40), (150, 100), (60, 160), (240, 40), (240, 160)]
level_art.board_links(w, [(x + 25, y + 25) for x, y in CELLS61], SPEC.board(61)["links"], extra=" span=1..2")
for i, (x, y) in enumerate(CELLS61):
    w(f"  place q{i+1} Tile5 x={x} y={y} span=1..2")
w(f"symbol Puzz62 frames=2 autoplay=no {BOARD}")
for k in range(9):
    w(f"  place mchit{k+1} Place62 x={20+50*(k%3)} y={30+60*(k//3)} span=1..2")
    w(f"  place w{k+1} Marker x={200+45*(k%3)} y={30+60*(k//3)} span=1..2")
    w(f"  place mc{k+1} Piece62 x={200+45*(k%3)} y={30+60*(k//3)} span=1..2")
    w(f"  text n{k+1} x={200+45*(k%3)} y={40+60*(k//3)} w=40 h=20 size=12 align=center colour=#F4E6C0 noinput span=1..2 \"{k+1}\"")
    w(f"  text h{k+1} x={20+50*(k%3)} y={42+60*(k//3)} w=44 h=20 size=12 align=center colour=#8C8170 noinput span=1..2 \"{k+1}\"")
# Solved, the ring board bears the seal of a place done with, on its close-up as on its object in
# the room (the level's code shows both): its passage sends the player on, and nothing said it was done.
level_art.spent_symbol(w)
level_art.word_symbol(w, "RingOpens", 320, 40, "radius=6 fill=#2B2116 line=#D8AE48 linewidth=1")
w(f"symbol Puzz63 frames=2 autoplay=no {BOARD}")
import math
# Each ring's balls in its own order round it, turned so that the two pairs buttons 3 and 4 swap
# (the board's third and fourth groups) face each other across the gap between the rings, each
# pair joined by a bar bearing its button's number: spread round the rings, a swap read as
# happening nowhere near where the rings meet.
RING_STEP = 2 * math.pi / 13
RING_AT = {1: (90, -3.5 * RING_STEP), 14: (230, math.pi - 10.5 * RING_STEP)}
def ring_ball(q):
    first = 1 if q <= 13 else 14
    cx, turn = RING_AT[first]
    a = turn + RING_STEP * (q - first)
    return int(cx + 60 * math.cos(a)), int(120 + 60 * math.sin(a))
SWAPS63 = SPEC.board(63)["groups"][2:]
for n, pair in enumerate(SWAPS63):
    (x1, y1), (x2, y2) = sorted(ring_ball(q) for q in pair)
    assert abs(y1 - y2) <= 1 and x2 - x1 <= 60, (pair, x1, y1, x2, y2)
    w(f"  shape _ rect x={x1 + 20} y={y1 + 6} w={x2 - x1 - 20} h=8 radius=4 fill=#D8AE48 noinput span=1..2")
    w(f"  text _ x={(x1 + x2) // 2} y={y1 + (-16 if y1 < 120 else 16)} w=20 h=18 size=13 bold align=center "
      f"colour=#F4E6C0 noinput span=1..2 \"{n + 3}\"")
for q in range(1, 27):
    x, y = ring_ball(q)
    w(f"  place q{q} Colour2 x={x} y={y} span=1..2")
for k, (x, y) in enumerate([(20,210),(90,210),(160,210),(230,210)]):
    w(f"  place n{k+1} Two x={x} y={y} span=1..2")
    # Each button's number, as the rule under the board names it.
    w(f"  text _ x={x + 44} y={y + 10} w=20 h=24 size=16 bold align=center colour=#F4E6C0 noinput span=1..2 \"{k + 1}\"")
RING_SEAL_K = 2.4
w(f"  place done Spent x={round(160 - 13 * RING_SEAL_K)} y={round(135 - 13 * RING_SEAL_K)} sx={RING_SEAL_K} "
  f"sy={RING_SEAL_K} noinput hidden span=1..2")
# With the seal, what the solve did: it opens the ball door on to the room beyond. The passage that
# follows showed the door's close-up and moved on, and nothing said what the board had given.
RING_OPENS = ("RingOpens", 320, 40)
w(f"  place opened {RING_OPENS[0]} x=10 y=6 noinput hidden overlaps span=1..2")
w(f"symbol Puzz64 frames=2 autoplay=no {BOARD}")
# The hub on top, the chain of five below it, the spokes running down to the outer chain.
cells = [(155, 12)] + [(25 + 62*j, 60 + 48*b) for b in range(4) for j in range(5)]
level_art.board_links(w, [(x + 15, y + 15) for x, y in cells], SPEC.board(64)["links"], 6, extra=" span=1..2")
for k, (x, y) in enumerate(cells):
    w(f"  place q{k+1} Kind5 x={x} y={y} span=1..2")
w(f"symbol Puzz81 frames=2 autoplay=no {BOARD}")
for k in range(9):
    w(f"  place q{k+1} Pic9 x={80+60*(k%3)} y={40+62*(k//3)} span=1..2")
w(f"symbol Puzz83 frames=2 autoplay=no {BOARD}")
cells83 = {k+1: (20+46*(k%4), 70+46*(k//4)) for k in range(12)}
cells83[13] = (66, 24)
for k, (x, y) in cells83.items():
    w(f"  place q{k} Token4 x={x} y={y} span=1..2")
ARROWS = {"up": "0,16;10,0;20,16", "right": "0,0;16,10;0,20", "down": "0,0;20,0;10,16", "left": "16,0;0,10;16,20"}
for k, (x, y, l) in enumerate([(250,40,"up"),(290,100,"right"),(250,160,"down"),(210,100,"left")]):
    w(f"  button n{k+1} x={x} y={y} w=40 h=40 label=\"\" {BTN} span=1..2")
    w(f"  shape _ poly x={x+10} y={y+11} points={ARROWS[l]} fill=#FFF4D8 noinput span=1..2")
w()

# The path trap of main5: six spots, each with its walk clip.
w("symbol Walk frames=15 autoplay=no")
w("  shape step ellipse x=10 y=10 w=20 h=20 fill=#F2A33A noinput span=2..15")
w("    key 2 x=10")
w("    key 8 x=40")
w("    key 15 x=70")
w("symbol Walk3 frames=4 autoplay=no")
for f in range(1, 5):
    w(f"  place mc{f} Walk x=0 y=0 span={f}..{f}")
w("symbol Walk6 frames=2 autoplay=no")
w("  place mc2 Walk x=0 y=0 span=2..2")
for sym, walk in (("Spot", "Walk"), ("Spot3", "Walk3"), ("Spot6", "Walk6")):
    w(f"symbol {sym} frames=2 autoplay=no shape=ellipse w=60 h=40 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2")
    w("  shape walker ellipse x=18 y=4 w=24 h=32 fill=#3C64B4 line=#141821 linewidth=1 noinput span=2..2")
    w(f"  place mc {walk} x=0 y=0 noinput")
# The fire burns on the frames past the last one a step counts on (the code's PATH_SAFE_LAST);
# its lamp keeps the same time: red while it burns, amber on the last safe frames, where a press
# begun on seeing it would come too late, green while a press counts. Each frame stands FIRE_TICKS
# of the game's: at the game's own rate green lasted 0.3 s, which only a script could hit; now 0.8 s.
FIRE_SAFE_LAST, FIRE_FRAMES, FIRE_TICKS = 15, 45, 2
# Amber for the fifth of a second a press begun on seeing it takes: so many frames at FIRE_TICKS.
FIRE_AHEAD = (0, 6 // FIRE_TICKS)
w(f"symbol Flame frames={FIRE_FRAMES} ticks={FIRE_TICKS} autoplay=yes")
w("  shape ember rect x=0 y=50 w=40 h=6 fill=#4A2E18 noinput")
w(f"  shape fire poly x=0 y=0 points=0,56;10,10;20,30;30,0;40,56 fill=#F2A33A noinput span={FIRE_SAFE_LAST + 1}..{FIRE_FRAMES}")
level_art.trap_lamp(w, -26, 26, danger=(FIRE_SAFE_LAST + 1, FIRE_FRAMES), frames=FIRE_FRAMES, d=22, ahead=FIRE_AHEAD)
# The same lamp, large, in the middle of the arrows, where the player's eyes are as they press: its
# green is too short to catch by looking from the fire to the arrows. It
# stands on the first fire's frame (the level's code), and shows with the arrows.
ARROWS_AT = [(652, 398, "\u25b6"), (592, 438, "\u25bc"), (532, 398, "\u25c0"), (592, 358, "\u25b2")]
PAD_LAMP_D = 120
w(f"symbol PadLamp frames={FIRE_FRAMES} autoplay=no")
level_art.trap_lamp(w, 0, 0, danger=(FIRE_SAFE_LAST + 1, FIRE_FRAMES), frames=FIRE_FRAMES, d=PAD_LAMP_D, ahead=FIRE_AHEAD)
# What the arrows do and what the lamp tells: a card of two plates shown at a tap on its button,
# over the room's middle, gone at a tap on it. Standing in the room for good, the plates covered
# the way back's plate and the wall by it. (x, y, width) of the card.
RULE_CARD = (170, 64, 380)
RULES_WORD = ("RulesWord", 84, 28)
# The item whose taking arms the path (the fireplace board's reward, in this room).
PATH_WAKES = 31
w(f"symbol FireWords languages autoplay=no shape=rect w={RULE_CARD[2]} h=104 radius=6 fill=#2B2116 alpha=0.94")
w(f"symbol FireRule languages autoplay=no shape=rect w={RULE_CARD[2]} h=76 radius=6 fill=#2B2116 alpha=0.94")
level_art.word_symbol(w, *RULES_WORD)
# A tap on the path or its walker while the arrows are not out yet says what wakes it and where.
# Its item's plate belongs to it, not to the fire-out sign after it ("take this item" showed none).
w(f"symbol PathAsleep languages tag=Word autoplay=no shape=rect w=360 h=44 radius=6 fill=#2B2116 alpha=0.9")
level_art.sign_item(w, PATH_WAKES, "Slot", 44)
# Narrow enough to stand over the flames it speaks of, left of the fireplace: over the fireplace
# it read as the fireplace's fire.
FIRE_OUT_AT = (4, 264, 280, 64)
w(f"symbol FireOut languages tag=Word autoplay=no shape=rect w={FIRE_OUT_AT[2]} h={FIRE_OUT_AT[3]} radius=6 fill=#2B2116 "
  "alpha=0.9")
# The far stones' covered panels say at a tap what they wait for: the item the top stone's panel
# gives (PATH_PASS). They took a tap and did nothing.
PATH_PASS = 32
for _tip in words.STONE_WAITS:
    w(f"symbol StoneWaits{_tip} languages tag=Word autoplay=no shape=rect w=360 h=44 radius=6 fill=#2B2116 alpha=0.9")
    level_art.sign_item(w, PATH_PASS, "Slot", 44)
w("symbol Cover autoplay=no shape=rect w=80 h=56 radius=6 fill=#4A4136 line=#2E2820 linewidth=2")
# Smoke hides what lies too far off to see.
for x, y in ((6, 10), (30, 4), (50, 16)):
    w(f"  shape _ ellipse x={x} y={y} w=28 h=22 fill=#8C8170 alpha=0.5 noinput")
# The open toggle's words on a face tall enough for two lines in every language, clear of the fire
# path's plate beside the toggle.
w("symbol ToggleWords languages autoplay=no shape=rect w=144 h=44 radius=6 fill=#2B2116 alpha=0.6")
w("symbol HintToggle frames=2 autoplay=no shape=rect w=60 h=40 radius=8 fill=#D8AE48 shade=#9A6A2C line=#2B2116 linewidth=2")
w("  text q x=0 y=8 w=60 h=24 align=center bold colour=#2B2116 noinput span=1..1 \"?\"")
w("  place ghinttxt ToggleWords x=-48 y=-50 span=2..2 overlaps")
# The blade bridge's toggle says when a hop is safe and when it counts, on a plate tall enough for
# its lines, hung below the toggle and to its left: above it, it lay under the play bar.
w("symbol JumpWords languages autoplay=no shape=rect w=340 h=124 radius=6 fill=#2B2116 alpha=0.85")
w("symbol JumpToggle frames=2 autoplay=no shape=rect w=60 h=40 radius=8 fill=#D8AE48 shade=#9A6A2C line=#2B2116 linewidth=2")
w("  text q x=0 y=8 w=60 h=24 align=center bold colour=#2B2116 noinput span=1..1 \"?\"")
w("  place ghinttxt JumpWords x=-280 y=46 span=2..2 overlaps")
level_art.life_panel(w, "LifePanel", "trapouttxt", "tryagain", caption=(160, 28), wide=260, high=160)
# The jump trap hides its panel's lives caption: the shared lives word stands there instead, so the
# "∞" under it never stands alone; the caption is still there for the trap to hide.
level_art.life_panel(w, "JumpPanel", "trapouttxt", "tryagain", lives=None, caption=(160, 28), wide=260, high=160,
                     extra=lambda: w("  place Rlife Caption x=7 y=44 sx=0.74 sy=0.74 hidden"))
# The jump trap of main10: the figure's eight stands, six blades.
STAND = [40 + 85*k for k in range(8)]
w("symbol Man frames=211 labels=" + ",".join(f"a{k+1}:{1+30*k}" for k in range(8)) + " autoplay=no")
w("  shape figure rect x=0 y=0 w=30 h=60 radius=8 fill=#3C64B4 line=#141821 linewidth=2 noinput")
for k in range(7):
    for s in range(0, 30, 3):
        f = 1 + 30*k + s
        x = STAND[k] + (STAND[k+1]-STAND[k])*s//27 if s <= 27 else STAND[k+1]
        y = 250 - int(60*math.sin(math.pi*min(s,27)/27))
        w(f"    key {f} x={x} y={y}")
w(f"    key 211 x={STAND[7]} y=250")
BLADE_FRAMES = 90
BLADE_WARN = (BLADE_FRAMES - 14, BLADE_FRAMES)
w(f"symbol Blade frames={BLADE_FRAMES} autoplay=yes")
# Raised, a blade and its halo stand just under the play bar (46 high), never beneath it; its rope
# runs up behind the bar.
BLADE_DRAWN = (75, 60)
w(f"  shape rope rect x={BLADE_DRAWN[0] + BLADE_DRAWN[1] // 2 - 2} y=0 w=4 h=52 fill=#4A2E18 noinput")
# A blade's reach (`hit`, unseen) spans two ledges: down, it refuses the hop from the first and
# crushes the figure on the second. It is drawn over the second alone, the ledge it crushes, so the
# blade ahead of the figure is the one over the ledge it would land on. Drawn across both, it read
# as striking the first.
w("  shape hit rect x=0 y=220 w=120 h=50 fill=#B23A3A opacity=0 noinput")
w("    key 1 y=220")
w("    key 16 y=52")
# A gold halo round the blade that counts for the next hop (shown by the level from the figure's
# stand) says which blade is "ahead".
w(f"  shape next rect x={BLADE_DRAWN[0] - 6} y=214 w={BLADE_DRAWN[1] + 12} h=62 radius=10 fill=#F2D048 alpha=0.75 "
  "noinput hidden")
w("    key 1 y=214")
w("    key 16 y=46")
# The figure on the ledge past the blade's own stands 90 to 120 across it.
assert level_art.crushing_blade(w, (90, 30), BLADE_DRAWN[1], 220, 50, "radius=6 fill=#B23A3A line=#2E2820 linewidth=2",
                                ((1, 220), (16, 52))) == BLADE_DRAWN[0]
# Raised, a blade turns amber for its last half second before it drops at once (its frame 1): up,
# it gave no sign of when it would fall. Drawn over the blade, it leaves its `hit` as it was.
w(f"  shape warn rect x={BLADE_DRAWN[0]} y=52 w={BLADE_DRAWN[1]} h=50 radius=6 fill=#F2B03A line=#FFF4D8 linewidth=3 "
  f"alpha=0.9 noinput span={BLADE_WARN[0]}..{BLADE_WARN[1]}")
HOP_SIGN_AT = (170, 334, 360, 44)
for name in ("HopDue1", "HopDue2", "BladeDown", "HopWait"):
    w(f"symbol {name} languages tag=Word autoplay=no shape=rect w={HOP_SIGN_AT[2]} h={HOP_SIGN_AT[3]} radius=6 "
      "fill=#2B2116 alpha=0.9")
w("symbol JumpTrap autoplay=no")
for k in range(8):
    w(f"  shape stand{k+1} rect x={STAND[k]-10} y=310 w=50 h=14 radius=4 fill=#8C8170 line=#2E2820 linewidth=2 noinput")
w("  place man Man x=0 y=0 noinput")
for k in range(6):
    start = [1, 61, 31][k % 3]
    w(f"  place l{k+1} Blade frame={start} x={STAND[k]-5} y=0 noinput")
# The button due on the figure's ledge wears a halo under it (shown by the level): the order of the
# hops is nowhere else on the screen.
for k, x in ((1, 540), (2, 640)):
    w(f"  shape due{k} rect x={x - 6} y=374 w=92 h=62 radius=12 fill=#F2D048 alpha=0.75 noinput hidden")
w("  button jump1 x=540 y=380 w=80 h=50 label=\"\u21b7 1\" " + BTN)
w("  button jump2 x=640 y=380 w=80 h=50 label=\"\u21b7 2\" " + BTN)
# A press that takes no hop says why, under the ledges, clear of the buttons and the skip.
for name in ("HopDue1", "HopDue2", "BladeDown", "HopWait"):
    w(f"  place {name.lower()} {name} x={HOP_SIGN_AT[0]} y={HOP_SIGN_AT[1]} hidden noinput")
w("  place ghint JumpToggle x=640 y=52")
w("  place tskip1 LangButton x=400 y=390")
w("  place txt JumpPanel x=250 y=110 hidden")
# main8's work: six wood pieces, then the bridge is built.
w("symbol Work frames=20 labels=a1:1 autoplay=no shape=rect w=420 h=160 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
# The six empty hollows the wood pieces go in, under their sockets, so the bench shows its work.
holes(next(t for t in SPEC["sockets"] if t["view"] == "main8"), 27, 67, 64, 46, "1..19")
level_art.filled_sockets(w, WORK_ITEMS, 30, 70, 64, span="1..19")
w("  shape bridge rect x=20 y=60 w=380 h=40 radius=6 fill=#7A4C28 shade=#4A2E18 noinput span=20..20")
# The wall the lever opens, on its rendered doorway: shut as rendered, opened on its last frame,
# where the way on to the dial room stands over the whole doorway, bearing its way plate.
WALL1 = ART["main1"]["places"]["main1_mc"]
_, _, K1, HIGH1 = level_art.render_clip_at(WALL1)
w(f"symbol OpenWall frames=10 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={HIGH1} fill=#000000 alpha=0")
level_art.render_layer(w, ART, "main1.main1_mc.open", WALL1, " span=10..10")
# Shut, the door takes a tap over the whole of it (its waiting sign answers): the render's door shows
# through.
w(f"  shape shut rect x=0 y=0 w={level_art.RENDER_UNITS} h={HIGH1} fill=#000000 alpha=0.01 span=1..9")
level_art.render_door_way(w, "main3", HIGH1, K1, 10)
# Stories.
level_art.voice_clip(w, "voice9")
w("symbol IntroLine languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.6")
w("symbol Intro frames=60 labels=a1:2,a2:60 autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 line=#C9A04A linewidth=2")
w("  place _ StDoorway x=210 y=20 noinput")
# The intro's line as wide as the picture lets it run, as the ending's subtitles.
w("  place strtpromo IntroLine x=50 y=264")
w(f"symbol Promo frames=4900 labels=a1:2,a2:4900 autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 line=#C9A04A linewidth=2")
w("  place _ StDoorway x=210 y=20 noinput")
w("  place mc VoiceClip x=0 y=0")
CUES = [26,143,409,604,756,1054,1192,1419,1597,1819,2244,2748,3270,3650,3835,4259,4843]
for k, a, b in level_art.cue_spans(CUES, 4900):
    w(f"  place txt1 Sub{k} x=50 y=264 span={a}..{b}")
# Subtitles as wide as the picture lets a sentence run, one of its own for each stretch.
for k in range(1, len(CUES) + 1):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.6")
# Opened, every paper shows what it holds: the code of the lock it is the clue of; item 25's, the
# fifth clue of lock 34, the four tablets that give that code, each over the place its piece takes;
# item 30's, which wakes the tile wheel, the wheel as it must end (its goal plate).
def paper_tablets():
    for k in range(4):
        x = 36 + 44 * k
        w(f"  shape _ poly x={x} y=10 points=0,56;0,10;18,0;36,10;36,56 fill=#A0947F shade=#6B6152 line=#3A332A "
          "linewidth=2 noinput on=10")
        w(f"  text _ x={x} y=70 w=36 h=28 size=22 bold align=center colour=#2B2116 noinput on=10 \"{k + 1}\"")
    # What the stones are: the eye lock's four places (its sign the eye, asserted below).
    w("  place use EyePlaces x=6 y=97 noinput on=10")
def paper_wheel():
    w("  place _ Goal_puzz64 x=30 y=6 sx=0.94 sy=0.94 noinput on=10")
level_art.word_symbol(w, "EyePlaces", 228, 60, level_art.ON_PAPER)
PAPER_ART = {4: paper_tablets, 5: paper_wheel}
assert set(PAPERS) == set(PAPER_ART) | (set(INER_CLUE) & set(PAPERS)), "a paper that opens to nothing"
for i in PAPERS:
    w(f"symbol InPaper{i} frames=10 labels=a1:2 autoplay=no shape=rect w=240 h=160 radius=8 fill=#E9DCB5 shade=#C9B98F line=#2B2116 linewidth=2")
    # Rolled up, the paper shows its two rolls.
    for x in (0, 216):
        w(f"  shape _ ellipse x={x} y=0 w=24 h=160 fill=#C9B98F line=#2B2116 linewidth=1 noinput span=1..1")
    if i in INER_CLUE:
        w(f"  text clue x=30 y=60 w=180 h=40 size=24 bold align=center colour=#2B2116 noinput on=10 "
          f"\"{INER_CLUE[i]}\"")
    else:
        PAPER_ART[i]()
w("symbol Paper autoplay=no shape=rect w=80 h=100 radius=4 fill=#E9DCB5 line=#2B2116 linewidth=1")
for k, (piece, part) in enumerate(zip(PIECES78, level_art.code_parts(PIECES78)), 1):
    w(f"symbol Paper{k} autoplay=no shape=rect w=80 h=100 radius=4 fill=#E9DCB5 line=#2B2116 linewidth=1")
    w(f"  text clue x=0 y=36 w=80 h=30 size=20 bold align=center colour=#2B2116 noinput shows=\"{part}\" \"{piece}\"")
    # Its place in lock 78's code, on a seal in its corner, so the three read in order.
    w("  shape _ ellipse x=4 y=4 w=24 h=24 fill=#B23A3A line=#5A1414 linewidth=1 noinput")
    w(f"  text _ x=4 y=6 w=24 h=20 size=14 bold align=center colour=#F4E6C0 noinput \"{k}\"")
w()

# The close-ups show the neighbours their pictures hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it, without the hot-spot a gate's copy carries
# (its way in stays its own close-up's). The first players found the hall's chest drawn shut and
# the seal's sockets empty beside the close-up next to them once opened and filled. A gate whose
# render draws no state of its own shows nothing to keep, and is left out.
R.clips.update(LAST)
COPIED = {n for ns in COPIES.values() for n in ns}
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED if n not in GATE_IN_COPY or R.changes(n)))
          for z in range(1, 85) if f"zoom{z}" in ART}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), copy="Puzz{}Copy", sym="Puzz{}Nb")
w()

w("symbol Level9 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
# The title over the first hall, as it is rendered.
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
# The title over the title screen only, as every level has it; the instructions stand alone.
level_art.title_frames(w, level_art.home_button(BTN), level_art.COIN_CORNER, heading=lambda: level_art.title_plate(w))
w("  frame game")

# Signs tell a room's like objects apart, in the room and up close, and a clue's object bears the
# sign of the lock it opens, no other lock of its room bearing it: signed one by one in their rooms,
# the four shares of Room 4's wave lock's code bore the eye, star and leaf, and a mural's motif of
# its own named no lock at all. Each mural is a clue, so it bears its lock's
# sign, and the murals of one room stay apart by their locks'. The rooms hold more like objects
# than there are signs, so the locks' signs are chosen first (crowded).
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"]
                        if o["name"].startswith("zoom") and o["prop"] != "door"] for room in ROOMS}
SERVES = {z: n for z, (n, _) in VIEW_CLUES.items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
# The urn's plate gives the gold dials' code, which the level's code keeps (no table ties them).
SERVES[24] = 23
MACHINES = set(LOCKS) | set(TAPS) | {23}
SIGNED = {z for zs in ZOOMS.values() for z in zs}
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=set(SERVES) - MACHINES, crowded=True,
                                     others=MACHINES)
level_art.clue_signs_checked(SIGN_OF, SERVES, MACHINES, IN_ROOM, set(SERVES) - MACHINES)
# Item 25's paper names the eye lock's boxes in words (EyePlaces).
assert SIGN_OF["zoom34"] == "eye" and all(SIGN_OF[f"zoom{z}"] == "eye" for z in range(30, 34)), SIGN_OF
# The copies that are the way into their close-ups carry its hot-spot; the others lie on their
# objects taking no press, the hot-spot under them taking it.
CARRIED = {f"zoom{n}" for n in GATE_IN_COPY}


# The last panel's face is its grid of hollows up to its top, and so is the seven-stone panel's: their
# sign stands by the top left corner, as a seal's does, clear of them (high in the middle, it lay
# over the top row).
CORNER_SIGNED = {"zoom80", "zoom71"}


# The wheels whose sockets take a set of items: their copy's top socket covers a sign high on the
# face, so the sign stands on a plate of its own beside the wheel, where it reads whole.
WHEELS = {f"zoom{d['view'][4:]}" for d in SPEC["sockets"] if d["view"].startswith("zoom")
          and PROP.get(d["view"]) == "seal"}
PLATE_D, PLATE_GAP = 26, 2


def wheel_plate_at(name, places):
    """(x, y) of the plate bearing wheel `name`'s sign: right, left, under or over the wheel,
    the first side where it meets no other object or way of the room."""
    x, y, bw, bh = places[name]
    d, g = PLATE_D, PLATE_GAP
    sides = ((x + bw + g, y + (bh - d) // 2), (x - g - d, y + (bh - d) // 2),
             (x + (bw - d) // 2, y + bh + g), (x + (bw - d) // 2, y - g - d))
    others = [b for n, b in places.items() if n != name]
    for px, py in sides:
        if all(px + d <= ox or ox + ow <= px or py + d <= oy or oy + oh <= py for ox, oy, ow, oh in others):
            return px, py
    raise SystemExit(f"wheel_plate_at: no free side by {name} for its sign")


def wheel_marks():
    """The plates bearing the wheels' signs, a symbol for each sign (WheelMark<sign>), and the code
    plates of CODE_PLATED (CodePlate<n>), ahead of the level's timeline: the signs are chosen once
    its head is written."""
    lines = []
    for n, lock in CODE_PLATED.items():
        code = "".join(CODE29) if n == 28 else OPEN_CLUES[n]
        level_art.wall_code(lines.append, f"CodePlate{n}", SIGN_OF[lock], code, level_art.room_of(SPEC, lock),
                            wide=CODE_PLATE_W.get(n, level_art.WALL_CODE_W))
    for sign in sorted({SIGN_OF[n] for n in WHEELS if n in SIGN_OF}):
        d = PLATE_D
        lines.append(f"symbol WheelMark{sign.title()} autoplay=no shape=rect w={d} h={d} radius=5 fill=#2B2116 "
                     "line=#D8AE48 linewidth=2")
        level_art.room_sign(lines.append, sign, 3, 3, d - 6, indent="  ")
    out = SINK[-1]
    at = out.index("symbol Level9 autoplay=no")
    out[at:at] = lines


def wheel_plate(name, places):
    """The sign of wheel `name` on its plate beside it, drawn after the wheel's copy."""
    px, py = wheel_plate_at(name, places)
    w(f"    place {name}_mark WheelMark{SIGN_OF[name].title()} x={px} y={py} noinput")


def sign_on(name, box):
    """The sign `name` bears where it lies at `box`: a drop target's at its foot, under its hollow;
    a wheel's on its plate beside it (wheel_plate)."""
    if name in SIGN_OF and name not in WHEELS:
        at = level_art.render_sign_at(box, level_art.number(name, "zoom") in SINGLE,
                                      prop="seal" if name in CORNER_SIGNED else None)
        level_art.room_sign(w, SIGN_OF[name], *at)


def lying(box, k, fy=0.62):
    """The corner of an item k times its size lying on an object at `box`: across its middle,
    `fy` of the way down (in a niche's hollow, on a pedestal's top, in an urn's mouth)."""
    x, y, bw, bh = box
    return round(x + (bw - 44 * k) / 2), round(y + bh * fy - 22 * k)


def URN_PLATE_AT(k):
    """(w, h) of the urn's code plate drawn k times its size."""
    return 116 * k, 32 * k


def urn_plate(left, top, k, name):
    """The gold dials' code written as a clue, k times its size from (left, top): the sign of the
    dials' lock and the three digits printed on a paper plate, the digits `name`1 to 3 (their frames the
    digits). Drawn as the gold dials themselves, the plate read as four buttons."""
    pw, ph = URN_PLATE_AT(k)
    w(f"    shape _ rect x={left} y={top} w={pw} h={ph} radius={3 * k} fill=#E9DCB5 line=#2B2116 linewidth={k} noinput")
    level_art.room_sign(w, SIGN_OF["zoom23"], left + 4 * k, top + 3 * k, 26 * k)
    for i, f in enumerate(DIALS23):
        w(f"    place {name}{i + 1} UrnDigit frame={f} stop x={left + (34 + 26 * i) * k} y={top + 2 * k} sx={k} sy={k} "
          "noinput")


def urn_code(box):
    """The gold dials' code on a plate at the foot of the urn that bears it in the room, with the
    disc it is for: the urn's own close-up is gone once its ball is taken, and the plate stays."""
    x, y, bw, bh = box
    urn_plate(round(x + bw / 2 - URN_PLATE_AT(1)[0] / 2), round(y + bh + 4), 1, "urncode")


PATH_ENDS = (4, 5, 6)
# The rule card's button, on the bare wall left of the way back.
RULES_AT = (4, 110)


def fire_path():
    """The fire path's walk over the free floor under the room's objects: its six stones with the
    grooves between them, the fires between the first three, the arrows at the right under the
    gate, the plates of its rule on the free wall left of the way back and between the niches, the toggle of its hint beside the
    stones, all clear of the item-name plate."""
    spots = {1: (90, 388), 2: (160, 388), 3: (230, 388), 4: (230, 432), 5: (230, 344), 6: (300, 388)}
    # The path's ways between the stones, grooved in the floor under them: the main line on and
    # back, the two side stones off the middle one.
    for a, b in ((1, 2), (2, 3), (3, 6), (3, 4), (3, 5)):
        (x0, y0), (x1, y1) = spots[a], spots[b]
        x, y = min(x0, x1) + 30 - 5, min(y0, y1) + 20 - 5
        w(f"    shape _ rect x={x} y={y} w={abs(x1 - x0) + 10} h={abs(y1 - y0) + 10} radius=5 fill=#5A4A36 "
          "line=#3A2E22 linewidth=1 noinput")
    # The path's ends, the up, down and right stones, each opening its wall panel: a gold rim under
    # each, as the rule plate names them.
    for k in PATH_ENDS:
        x, y = spots[k]
        w(f"    shape end{k} ellipse x={x - 5} y={y - 5} w=70 h=50 fill=#D8AE48 line=#F0D080 linewidth=2 noinput")
    for k, (x, y) in spots.items():
        w(f"    place q{k} {'Spot3' if k == 3 else 'Spot6' if k == 6 else 'Spot'} x={x} y={y}")
    w("    place s1 Flame x=130 y=332 noinput")
    w("    place s2 Flame x=192 y=332 noinput")
    # The cross's middle, between its four arrows (each 58 x 38).
    cx = (min(x for x, _, _ in ARROWS_AT) + max(x for x, _, _ in ARROWS_AT) + 58) / 2
    cy = (min(y for _, y, _ in ARROWS_AT) + max(y for _, y, _ in ARROWS_AT) + 38) / 2
    w(f"    place padlamp PadLamp x={round(cx - PAD_LAMP_D / 2)} y={round(cy - PAD_LAMP_D / 2)} noinput hidden")
    # The maze's ways as arrows, in a cross: forward, down, back, up.
    for k, (x, y, l) in enumerate(ARROWS_AT):
        w(f"    button n{k + 1} x={x} y={y} w=58 h=38 label=\"{l}\" {BTN}")
    x, y, _ = RULE_CARD
    w(f"    button rules x={RULES_AT[0]} y={RULES_AT[1]} w=96 h=36 label=\"\" {BTN}")
    level_art.word_over(w, RULES_WORD, *RULES_AT, 96, 36)
    w(f"    place firerule FireRule x={x} y={y} hidden")
    w(f"    place firewords FireWords x={x} y={y + 82} hidden")
    # A path still asleep says so at an arrival and at a tap on any of its stones (the walker stands
    # on one): on the floor right of the path, its item's plate clear of the right stone, so that it
    # never covers the fireplace whose board wakes the path.
    for k in spots:
        w(f"    place q{k}_waiting PathAsleep x=364 y=336 hidden noinput")
    # The fire put out: shown a while at each return to the path (the level's code).
    w(f"    place fireout FireOut x={FIRE_OUT_AT[0]} y={FIRE_OUT_AT[1]} hidden noinput")
    w("    place ghint HintToggle x=400 y=392")
    # The panel comes up when the player presses the trap: its try button stands clear of the
    # trap's controls and the way on, by the gate; a little smaller, so that its title stands
    # clear of the play bar.
    w("    place txt LifePanel x=500 y=46 sx=0.85 sy=0.85 hidden")


# The drift and crates left of Room 9's way back, as rendered (x, y, w, h), clear of the doorway.
SAND9 = (0, 322, 88, 46)
# Room 4's sand drifts, as rendered: the one by the way back (clear of its doorway), the one with the crate by the strip.
# They looked like what the brush was for; a tap or a drop there names the moon disc it is for.
SAND4 = {"plainsand4": (36, 340, 72, 30), "plainsand4crate": (668, 340, 60, 44)}


# Smoke hides the slots and the wood pile along the path until the walker reaches them.
COVERS = {47: "tip1", 48: "tip2", 49: "tip3"}

wheel_marks()
for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    if s == 8:
        # The bench stands clear of the way back's doorway.
        w("    place main8_mc Work x=250 y=120")
    for o in room["objects"]:
        name = o["name"]
        if name == "main1_mc":
            # The wall the lever opens: its clip on its doorway.
            x, y, k, _ = level_art.render_clip_at(places[name])
            w(f"    place main1_mc OpenWall x={x} y={y} sx={k:.3f} sy={k:.3f}")
        elif name not in CARRIED:
            level_art.render_spot(w, name, places[name])
        sign_on(name, places[name])
    # Room 1's window, under its copy: once the scroll is taken the copy's hot-spot hides, and a tap
    # there reached the wooden door behind it. The window itself now says it is done with.
    if label == "main1":
        level_art.nothing_here(w, "plain8", places["zoom8"])
    # Room 9's sand drift and broken crates by the way back look worth a try: a tap says they hold
    # nothing (the drift at the right lies under the strip).
    if label == "main9":
        level_art.nothing_here(w, "plainsand", SAND9)
    # What a close-up's clip shows (its state, the items in its hollows) lies on its object.
    for n in COPIES.get(s, []):
        R.place(n, label, f"puzz{n}", f"Puzz{n}Copy", "" if f"zoom{n}" in CARRIED else " noinput nochildinput")
    for name in sorted(WHEELS & set(places) & set(SIGN_OF)):
        wheel_plate(name, places)
    # Each item lies on the object it is taken from, where a tap opens that close-up.
    for f in SCENE_ITEMS.get(s, []):
        x, y = lying(places[f"zoom{LYING_AT[f]}"], 0.7)
        w(f"    place obj{f} Item frame={f} stop x={x} y={y} sx=0.700 sy=0.700 noinput")
    if s == 5:
        for z, tip in COVERS.items():
            x, y, bw, bh = places[f"zoom{z}"]
            w(f"    place {tip} Cover x={x} y={y} sx={bw / 80:.3f} sy={bh / 56:.3f}")
        for z, tip in COVERS.items():
            if tip in words.STONE_WAITS:
                # Over the right stone's niche: under it the words lay over the path.
                sx, sy = level_art.render_under(places[f"zoom{z}"], 360 + level_art.SIGN_ITEM + 4, 44, over=tip == "tip3")
                w(f"    place {tip}_waiting StoneWaits{tip} x={sx + level_art.SIGN_ITEM + 4} y={sy} hidden noinput")
        fire_path()
    if label == IN_ROOM["zoom24"]:
        urn_code(places["zoom24"])
    if label == IN_ROOM["zoom63"]:
        x, y, bw, bh = places["zoom63"]
        level_art.spent_mark(w, "zoom63", (x, y, 1), (bw, bh), name="zoom63_done", suffix=" hidden")
    level_art.render_ways(w, room, places)
    if label == "main4":
        # Over the chests' copies and the way back, which hid the signs of the drifts beside them.
        for name, box in SAND4.items():
            level_art.nothing_here(w, name, box, signs=("waiting", "refused"), words=SAND4_WORDS)
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    zooms = [z for o in room["objects"] for z in [level_art.number(o["name"], "zoom")] if z and o["name"] not in CARRIED]
    level_art.room_refusal_signs(w, SPEC, zooms, places, also=zooms, room=label)
# The jump trap past the workshop's bridge, the ending over the last hall, the intro over the first.
w("  frame main10")
level_art.render_background(w, "main8")
w("    place main10_mc JumpTrap x=0 y=0")
w("  frame main11")
level_art.render_background(w, "main9")
w("    place promo Promo x=110 y=60")
w("    place promoskip LangButton x=600 y=420")
w("  frame main12")
level_art.render_background(w, "main1")
w("    place gprst Intro x=110 y=60")
for z in range(1, 85):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE.get(z, []), prefix="puzz", sym="Puzz{}Nb")
    # The neighbours at its edges bear their room's signs up close too, where they bear them in the
    # room: beside a niche, the next niche's disc stood blank.
    R.neighbour_signs(z, {m: SIGN_OF[f"zoom{m}"] for m in range(1, 85) if f"zoom{m}" in SIGN_OF
                          and f"zoom{m}" not in WHEELS
                          and level_art.room_of(SPEC, f"zoom{m}") == level_art.room_of(SPEC, view)},
                      lambda m: level_art.render_sign_at(R.box(m), m in SINGLE,
                                                         prop="seal" if f"zoom{m}" in CORNER_SIGNED else None))
    box = x, y, bw, bh = R.box(z)
    level_art.button(w, "downbtn2", 20, 420, 70, 46, "Back", "", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=420")
    if z not in SKIP:
        # The sign it bears in its room, where it bears it there.
        sign_on(view, box)
    if z in VIEW_CLUES:
        # The code is cut in a plate set low on the object, clear of its sign.
        px, py = round(x + bw / 2 - 120), round(y + bh * 0.7 - 22)
        w(f"    shape _ rect x={px} y={py} w=240 h=44 radius=6 fill=#E9DCB5 shade=#C9B98F line=#2B2116 linewidth=2 noinput")
        level_art.view_clue(w, IN_PLACE.get(z, VIEW_CLUES[z][1]), "#2B2116", (px, py + 2, 240), VIEW_PART.get(z, ""))
    if z == 24:
        # The dial room's urn bears the gold dials' code, the three dials as they must stand (their
        # lock has no clue of the tables and opens on its code alone), beside the sun disc they
        # are set in, so the plate reads as that disc's.
        urn_plate(*level_art.render_under(box, *URN_PLATE_AT(2)), 2, "dial")
    for i, f in enumerate(PICKS.get(z, [])):
        ix, iy = lying(box, 1.2)
        w(f"    place obj{f} Item frame={f} stop x={ix - 35 * (len(PICKS[z]) - 1) + 70 * i} y={iy} sx=1.2 sy=1.2")
    if z in LAST:
        R.place(z, view, f"puzz{z}", f"Puzz{z}")
        if view in WAITS:
            # Over its object, a sign of two lines the higher.
            sx, sy = level_art.render_under(box, 360, level_art.unarmed_height(WAITS[view]), over=True)
            w(f"    place puzz{z}_unarmed {level_art.unarmed_symbol(*WAITS[view])} x={sx} y={sy} noinput")
    if z == 28:
        px, py = level_art.render_under(box, *SWITCH_RULE[1:], bottom=414)
        w(f"    place rule28 {SWITCH_RULE[0]} x={px} y={py} noinput")
    if z in CODE_PLATED:
        high = 48 + level_art.LOCK_ROOM_PLATE[1]
        px, py = level_art.render_under(box, round(CODE_PLATE_W.get(z, level_art.WALL_CODE_W) * CODE_PLATE_K),
                                        round(high * CODE_PLATE_K),
                                        over=True)
        w(f"    place code{z} CodePlate{z} x={px} y={py} sx={CODE_PLATE_K} sy={CODE_PLATE_K} hidden noinput")
    if z == 23:
        # The gold dials' button refuses a wrong setting as every lock's does (the level's code shows it).
        d = level_art.REFUSED_D
        w(f"    place puzz23_refused {level_art.REFUSED_SIGN} x={round(x + (bw - d) / 2)} y={round(y + (bh - d) / 2)} "
          "hidden noinput")
    if z in LOCKS or z == 23:
        w("    place lock1 LockButton x={} y={}".format(*level_art.render_beside(box, 80, 80)))
    if z in TAPS:
        w("    place loadMc Progress x={} y={}".format(*level_art.render_under(box, 140, 16)))
    if z in SKIP:
        w(f"    place puzz{z} Puzz{z} x=180 y=80")
        if z in RULED:
            w("    place rule Rule{} x={} y={} noinput".format(z, *RULE_AT.get(z, (150, 346))))
        if f"zoom{z}" in WAITS:
            # Over the board, or under it where a sign of two lines would reach down onto it.
            tall = level_art.unarmed_height(WAITS[f"zoom{z}"]) > 30 and z not in (62, 63)
            w(f"    place puzz{z}_unarmed {level_art.unarmed_symbol(*WAITS[f'zoom{z}'])} x=170 y={344 if tall else 46} noinput")
        w("    place skip_btn LangButton x=570 y=60")
        level_art.button(w, "reset_btn", 570, 110, 100, 36, "Reset", "size=12 ", BTN)
        w(f"    place mcVideo_{SKIP[z]:02d} Video x=570 y=160")
        if z in (61, 64):
            # The countdown under the board, clear of the play bar.
            level_art.challenge_parts(w, f"Offer{z}", (200, 150), (330, 350),
                                      "colour=#F4E6C0", offer_flag="hidden", coin_flag="")
for i in range(1, 12):
    w(f"  frame iner{i}")
    level_art.button(w, "closeBtn", 640, 52, 80, 40, "Close", "", BTN)
    if i in PAPERS:
        w(f"    place in{i}_mc InPaper{i} x=280 y=150")
    elif i in INER_CLUE:
        w("    shape _ rect x=280 y=150 w=240 h=160 radius=8 fill=#E9DCB5 line=#2B2116 linewidth=2 noinput")
        level_art.view_clue(w, INER_CLUE[i], colour="#2B2116", box=(300, 210, 200))
    if i == 8:
        for k in range(3):
            w(f"    place i{k+1} Paper{k+1} x={250+100*k} y=170")
# Each room's name on a plate of its own.
# Room 5's plate stands at the top left: at the bottom left it lay against the fire path's first
# stone, the path and the plate reading as one.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out, own={"main5": level_art.ROOM_NAME_AT[5]})
level_art.close_level(w, 9, "iner11")
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# A wrong item or a wrong code says so where it was tried.
# Room 1's wooden door, opened by the lever's pull (the level's tables), says at a tap while shut
# that it opens later.
level_art.refusal_signs(out, SPEC, 9, locks=True, shut=[("main1", "main1_mc")])
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 9, _target, _target, _wait)
# The empty moon wheel draws nothing of its own over the render until the brush is in: a tap there
# reached no part of it, so its sign never came. Its face takes the tap while it waits.
_wheel = next(i for i, ln in enumerate(out) if ln.startswith("symbol Puzz35 "))
SINK.append([])
level_art.render_pressed(w, int(re.search(r" h=(\d+)", out[_wheel]).group(1)), "1..1")
out[_wheel + 1:_wheel + 1] = SINK.pop()
# A lock whose clue lies in two rooms says so too.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 9, level_art.hint_cards(SPEC, HINT_OVERRIDES)))
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)

# ---- captions: the screens' from this package's own table, the shared ones as levels 1 and 4 word
# them, the hint toggles' as below.
from caption_blocks import blocks, intro, named_title, shell, shipped, table, worded
own = blocks(sys.argv[1])
l1 = shipped(1)
l4 = shipped(4)
LANGS = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese", "korean", "malay",
         "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese"]
# The hint toggle of the fire path: when to step (the fire's lamp).
HINT_TEXT = [f"  {k} \"{v}\"" for k, v in zip(LANGS, [
    "Step while the lamp is green.", "تقدّم والمصباح أخضر.", "Gå, mens lampen er grøn.",
    "Avancez quand la lampe est verte.", "Geh, solange die Lampe grün ist.", "Προχώρα όσο η λάμπα είναι πράσινη.",
    "Avanza quando la lampada è verde.", "ランプが緑の間に進もう。", "등이 초록일 때 나아가세요.",
    "Melangkah ketika lampu hijau.", "Idź, gdy lampka jest zielona.", "Avance enquanto a lâmpada está verde.",
    "Иди, пока лампа зелёная.", "Avanza mientras la lámpara está verde.", "Gå medan lampan är grön.",
    "Lamba yeşilken ilerle.", "Hãy bước khi đèn xanh."])]
# The blade bridge's rule: each blade drops on the ledge drawn under it once every 3 s, the one
# ahead 1 s after the one behind; down for half a second, it refuses the hop onto its ledge. A hop
# pressed as it rises lands 0.9 s later, long before it falls again. Each ledge wants its own
# button, the lit one, in the order `{due}` names: the jump path's (jumpPath().due), which the
# level's tests hold the rule to.
JUMP_DUE = (1, 1, 2, 1, 2, 1, 2)
JUMP_TEXT = [t.format(due=("، " if "{due}" in t and t.startswith("كل") else ", ").join(str(b) for b in JUMP_DUE)) for t in [
    "Each blade drops on the ledge under it every 3 s. Hop with the lit button (from the first ledge: {due}) as soon as the blade right in front of you, over the next ledge, has risen.",
    # Arabic names the buttons with its own comma and no brackets, which a right-to-left line mirrors.
    "كل نصل يسقط على الحافة التي تحته كل 3 ثوانٍ. اقفز بالزر المضيء ما إن يرتفع النصل الذي أمامك مباشرة، فوق الحافة التالية؛ الأزرار من الحافة الأولى: {due}.",
    "Hver klinge falder ned på afsatsen under sig hvert 3. sekund. Hop med den tændte knap (fra første afsats: {due}), så snart klingen lige foran dig, over næste afsats, er hævet.",
    "Chaque lame tombe sur le rebord sous elle toutes les 3 s. Sautez avec le bouton allumé (depuis le premier rebord : {due}) dès que la lame juste devant vous, sur le rebord suivant, est remontée.",
    "Jede Klinge fällt alle 3 s auf den Sims unter ihr. Spring mit dem leuchtenden Knopf (ab dem ersten Sims: {due}), sobald die Klinge direkt vor dir, über dem nächsten Sims, oben ist.",
    "Κάθε λεπίδα πέφτει στο πεζούλι από κάτω της κάθε 3 δευτ. Πήδα με το φωτισμένο κουμπί (από το πρώτο πεζούλι: {due}) μόλις σηκωθεί η λεπίδα ακριβώς μπροστά σου, πάνω από το επόμενο πεζούλι.",
    "Ogni lama cade sulla sporgenza sotto di sé ogni 3 s. Salta con il pulsante acceso (dalla prima sporgenza: {due}) appena la lama subito davanti a te, sulla sporgenza successiva, si è rialzata.",
    "刃は3秒ごとに真下の足場へ落ちる。すぐ目の前、次の足場の上の刃が上がったらすぐ、光るボタンで跳ぼう（最初の足場から {due}）。",
    "칼날은 3초마다 바로 아래 발판에 떨어져요. 바로 앞, 다음 발판 위의 칼날이 올라가면 바로 빛나는 버튼으로 뛰세요(첫 발판부터 {due}).",
    "Setiap bilah jatuh ke tebing di bawahnya setiap 3 saat. Lompat dengan butang yang menyala (dari tebing pertama: {due}) sebaik bilah betul-betul di depan anda, di atas tebing berikutnya, naik.",
    "Każde ostrze spada co 3 s na półkę pod sobą. Skacz podświetlonym przyciskiem (od pierwszej półki: {due}), gdy tylko ostrze tuż przed tobą, nad następną półką, się podniesie.",
    "Cada lâmina cai na saliência abaixo dela a cada 3 s. Salte com o botão aceso (da primeira saliência: {due}) assim que a lâmina logo à sua frente, sobre a saliência seguinte, subir.",
    "Каждый клинок раз в 3 с падает на уступ под собой. Прыгай светящейся кнопкой (с первого уступа: {due}), как только клинок прямо перед тобой, над следующим уступом, поднимется.",
    "Cada cuchilla cae sobre el saliente de debajo cada 3 s. Salta con el botón iluminado (desde el primer saliente: {due}) en cuanto la cuchilla justo delante, sobre el saliente siguiente, haya subido.",
    "Varje klinga faller på avsatsen under sig var 3:e sekund. Hoppa med den tända knappen (från första avsatsen: {due}) så snart klingan precis framför dig, över nästa avsats, har höjts.",
    "Her bıçak 3 saniyede bir altındaki çıkıntıya düşer. Hemen önündeki, bir sonraki çıkıntının üstündeki bıçak kalkar kalkmaz yanan düğmeyle zıpla (ilk çıkıntıdan: {due}).",
    "Mỗi lưỡi dao rơi xuống gờ bên dưới nó mỗi 3 giây. Hãy nhảy bằng nút sáng (từ gờ đầu: {due}) ngay khi lưỡi dao ngay trước mặt, trên gờ kế tiếp, nâng lên."]]
# The plate by the arrows: the way each arrow walks and what the lamp's colours tell, for every
# step: players took only the steps past the flames as timed.
FIRE_WORDS = [
    "▶ on, ◀ back; ▲ ▼ from the middle stone to the side stones. Every step, not only past the flames, wants the lamp green; amber: wait; red: fire.",
    # Arabic names the arrows in words: signs inside a right-to-left line would not stand in order.
    "سهم اليمين للأمام وسهم اليسار للخلف؛ سهما الأعلى والأسفل من الحجر الأوسط إلى الجانبيين. كل خطوة، لا عند اللهب وحده، تريد المصباح أخضر؛ كهرماني: انتظر؛ أحمر: نار.",
    "▶ frem, ◀ tilbage; ▲ ▼ fra midterstenen til sidestenene. Hvert skridt, ikke kun forbi flammerne, kræver grøn lampe; rav: vent; rød: ild.",
    "▶ avance, ◀ recule ; ▲ ▼ de la pierre du milieu aux pierres latérales. Chaque pas, pas seulement près des flammes, veut la lampe verte ; ambre : attendez ; rouge : feu.",
    "▶ vor, ◀ zurück; ▲ ▼ vom mittleren Stein zu den seitlichen. Jeder Schritt, nicht nur an den Flammen, braucht die grüne Lampe; gelb: warte; rot: Feuer.",
    "▶ μπροστά, ◀ πίσω· ▲ ▼ από τη μεσαία πέτρα στις πλαϊνές. Κάθε βήμα, όχι μόνο στις φλόγες, θέλει πράσινη λάμπα· πορτοκαλί: περίμενε· κόκκινη: φωτιά.",
    "▶ avanti, ◀ indietro; ▲ ▼ dalla pietra di mezzo a quelle laterali. Ogni passo, non solo tra le fiamme, vuole la lampada verde; ambra: aspetta; rosso: fuoco.",
    "▶ 前へ、◀ 戻る。▲ ▼ は真ん中の石から横の石へ。炎の所だけでなく、どの一歩もランプが緑の間に。黄：待て。赤：火。",
    "▶ 앞으로, ◀ 뒤로, ▲ ▼ 가운데 돌에서 옆 돌로. 불길 앞만이 아니라 모든 걸음은 등이 초록일 때. 주황: 기다려요. 빨강: 불.",
    "▶ maju, ◀ undur; ▲ ▼ dari batu tengah ke batu tepi. Setiap langkah, bukan hanya di api, perlu lampu hijau; jingga: tunggu; merah: api.",
    "▶ naprzód, ◀ wstecz; ▲ ▼ ze środkowego kamienia na boczne. Każdy krok, nie tylko przy płomieniach, wymaga zielonej lampki; bursztyn: czekaj; czerwień: ogień.",
    "▶ avança, ◀ volta; ▲ ▼ da pedra do meio para as laterais. Cada passo, não só junto às chamas, quer a lâmpada verde; âmbar: espere; vermelho: fogo.",
    "▶ вперёд, ◀ назад; ▲ ▼ со среднего камня на боковые. Каждый шаг, не только у огня, — при зелёной лампе; жёлтая: жди; красная: огонь.",
    "▶ avanza, ◀ retrocede; ▲ ▼ de la piedra del medio a las laterales. Cada paso, no solo junto a las llamas, quiere la lámpara verde; ámbar: espera; rojo: fuego.",
    "▶ framåt, ◀ bakåt; ▲ ▼ från mittstenen till sidostenarna. Varje steg, inte bara vid lågorna, kräver grön lampa; gul: vänta; röd: eld.",
    "▶ ileri, ◀ geri; ▲ ▼ ortadaki taştan yan taşlara. Yalnız alevlerde değil, her adımda lamba yeşil olmalı; sarı: bekle; kırmızı: ateş.",
    "▶ tiến, ◀ lùi; ▲ ▼ từ phiến đá giữa sang hai bên. Mọi bước, không chỉ qua chỗ lửa, đều cần đèn xanh; vàng: chờ; đỏ: lửa."]
# The placed lever's words: a tap pulls it.
PULL_WORDS = [
    "Tap the lever to pull it.", "انقر على الرافعة لسحبها.", "Tryk på håndtaget for at trække i det.",
    "Touchez le levier pour le tirer.", "Tippe auf den Hebel, um ihn zu ziehen.",
    "Πάτησε τον μοχλό για να τον τραβήξεις.", "Tocca la leva per tirarla.", "レバーをタップして引こう。",
    "레버를 눌러 당기세요.", "Ketik tuil untuk menariknya.", "Stuknij dźwignię, aby ją pociągnąć.",
    "Toque na alavanca para puxá-la.", "Нажмите на рычаг, чтобы потянуть его.", "Toca la palanca para tirar de ella.",
    "Tryck på spaken för att dra i den.", "Çekmek için kola dokun.", "Chạm vào cần gạt để kéo nó."]
cap = intro(own, 9) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("JumpTrap.tskip1", l1["Level1.tskip1"]), ("Level9.promoskip", l1["Level1.promoskip"]),
        ("Level9.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.tryagain", l1["LifePanel.txt1"]),
        ("JumpPanel.trapouttxt", l1["LifePanel.trapouttxt"]), ("JumpPanel.Rlife", l1["LifePanel.Rlife"]),
        ("JumpPanel.tryagain", l1["LifePanel.txt1"]),
        ("HintToggle.ghinttxt", HINT_TEXT), ("JumpToggle.ghinttxt", [f"  {k} \"{v}\"" for k, v in zip(LANGS, JUMP_TEXT)]),
        ("Intro.strtpromo", caption_blocks.language_lines(words.INTRO))]
cap += [(f"Sub{k + 1}", caption_blocks.language_lines(t)) for k, t in enumerate(words.SUBTITLES)]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Sand Temple", "معبد الرمال", "Sandtemplet", "Le temple des sables", "Der Sandtempel", "Ο ναός της άμμου",
        "Il tempio delle sabbie", "砂の神殿", "모래 신전", "Kuil Pasir", "Świątynia piasków", "O templo das areias",
        "Песчаный храм", "El templo de las arenas", "Sandtemplet", "Kum Tapınağı", "Ngôi đền cát"]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level9.title": named_title(9, NAME), "FireWords": FIRE_WORDS, "FireRule": words.FIRE_RULE, "OpenWord": caption_blocks.OPEN_WORD, "Rule62": RULE62, "Rule63": RULE63, "RingOpens": caption_blocks.door_opens(level_art.room_of(SPEC, "main5")), "Rule64": RULE64, "Rule81": RULE81, "Rule83": RULE83, "PullWords": PULL_WORDS, "RulesWord": words.RULES, "PathAsleep": words.PATH_ASLEEP, "FireOut": words.FIRE_OUT, **level_art.nothing_here_words(), "EyePlaces": words.EYE_PLACES, "SwitchRule": words.SWITCH_RULE, "SandWords": words.SAND_WORDS, **{f"HopDue{n}": [t.format(n=n) for t in words.HOP_DUE] for n in (1, 2)}, "BladeDown": words.BLADE_DOWN, "HopWait": words.HOP_WAIT, **{f"StoneWaits{t}": v for t, v in words.STONE_WAITS.items()}, **UNARMED_TEXTS})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(9)) + "\n")
