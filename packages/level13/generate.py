#!/usr/bin/env python3
"""Level 13's art: the buried crypt."""
import re
import sys
from functools import partial

sys.path.insert(0, "packages")
import caption_blocks  # noqa: E402
import level_art  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(13)
ICON = {"Bug": "StIconBug", "Rope": "StIconRope", "Stick": "StIconStick", "Broken Ladder": "StIconLadder",
        "Frog": "StIconFrog", "Face": "StIconFace", "Scroll": "StIconScroll", "Diamond": "StIconGem",
        "Mould": "StIconMould", "Beard": "StIconBeard", "hammer": "StIconHammer", "Knife": "StIconKnife",
        "Handle": "StIconLever", "handle": "StIconLever", "Wing": "StIconFeather", "Gem": "StIconStar",
        "Bucket": "StIconBucket", "Bucket with water": "StIconBucket", "Puzzlepiece": "StIconPuzzlepiece",
        "Brick": "StIconStone", "Key": "StIconKey", "Box": "StIconBox", "Lotion": "StIconFlask",
        "tarvish": "StIconTablet", "Ladder": "StIconLadder", "Head": "StIconStatue"}

LOCKS = SPEC.locks()
TAPS = SPEC.taps()
SOCKETS = {}
for t in SPEC["sockets"]:
    SOCKETS.setdefault((t["view"], t["target"]), []).extend(t["sockets"])
DROPS = {d["target"]: d for d in SPEC["drops"]}
GATES = SPEC.gates()
REWARDS = SPEC.rewards()
LYING = SPEC.lying()
HINTS = SPEC.hint_buttons()
INER_HINTS = SPEC.hints("iner")
SKIPS = SPEC.skips()
OFFERS = SPEC.offers()
PUZZLES = SPEC["puzzles"]
# The clue close-ups: the lock each shows the code of (zoom30 and zoom31 share zoom35's).
CLUE_OF = {16: 20, 21: 26, 22: 32, 27: 17, 30: 35, 31: 35, 49: 53}
# Each lock and the clue of its code carry one sign of their own, in the room and up close (a paper
# in an item's view under its code), so that a code is tried on its own lock. zoom73's panel is a
# lock of its own and shows the code of zoom74's: its plate bears its own sign, the code inside it
# zoom74's; zoom71's drop shows the code of zoom69's.
LOCK_SIGN = {20: "sun", 17: "moon", 26: "star", 32: "wave", 35: "eye", 53: "leaf", 69: "fish", 74: "bird",
             76: "cup", 81: "hand", 82: "snake", 73: "key"}
PAIR_SIGN = level_art.lock_signs_checked(LOCK_SIGN, {**CLUE_OF, 71: 69})
# The boards' piece colours, picture f in COLOURS[f - 1].
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A", "#F2A33A",
           "#C9B990", "#141821", "#8C8170"]
# The boards' panels and buttons.
PANEL = level_art.PANEL
BTN = level_art.BUTTON_FACE
PAPER = "fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2"
# Where a socket takes its item: an empty socket is hidden, its hole shows.
HOLE = "fill=#2E2820 line=#4A4136 linewidth=2"

out, _, item_frames = level_art.writer(CAP, ICON)
SINK = [out]      # where w writes: the package, or a clip's lines being laid on its object's face


def w(s=""):
    SINK[-1].append(s)


# The stick carved on the bench shares the plain stick's caption: it carries the knife that made
# it, small at its corner, in the bag, on the cards and in the ladder's place for it.
CARVED = 54


def carved_mark(w, x, y, size=16, indent="    ", suffix=""):
    w(f"{indent}shape _ ellipse x={x - 3} y={y - 3} w={size + 6} h={size + 6} fill=#2B2116 line=#F0D080 "
      f"linewidth=1 noinput{suffix}")
    w(f"{indent}place _ {ICON['Knife']} x={x} y={y} sx={size / 40:.2f} sy={size / 40:.2f} noinput{suffix}")


def broken_mark(w, x, y, size=16, indent="    ", suffix=""):
    """The broken ladder's mark: a crack."""
    w(f"{indent}shape _ ellipse x={x - 3} y={y - 3} w={size + 6} h={size + 6} fill=#2B2116 line=#F0D080 "
      f"linewidth=1 noinput{suffix}")
    pts = ";".join(f"{round(px * size / 16)},{round(py * size / 16)}" for px, py in
                   ((10, 0), (3, 9), (8, 9), (5, 16), (13, 6), (8, 6), (12, 0)))
    w(f"{indent}shape _ poly x={x} y={y} points={pts} fill=#E04A3A noinput{suffix}")


def water_mark(w, x, y, size=16, indent="    ", suffix=""):
    """The filled bucket's mark: a drop of water."""
    w(f"{indent}shape _ ellipse x={x - 3} y={y - 3} w={size + 6} h={size + 6} fill=#2B2116 line=#F0D080 "
      f"linewidth=1 noinput{suffix}")
    w(f"{indent}shape _ poly x={x} y={y} points={size // 2},0;{size - 2},{size * 2 // 3};{size // 2},{size};"
      f"2,{size * 2 // 3} fill=#7FD8F0 noinput{suffix}")


def sign_mark(sign):
    """The mark of a key: the sign of the chest it comes out of, which the hollow it fits shows too."""
    def mark(w, x, y, size=16, indent="    ", suffix=""):
        w(f"{indent}shape _ ellipse x={x - 3} y={y - 3} w={size + 6} h={size + 6} fill=#2B2116 line=#F0D080 "
          f"linewidth=1 noinput{suffix}")
        level_art.room_sign(lambda line: w(line + suffix), sign, x, y, size, indent=indent)
    return mark


# Items that share an icon with a different item carry a mark of their own (the carved stick, the
# broken ladder, the filled bucket); the rest have icons of their own. The three keys each fit one
# keyhole of their own: each bears the sign of the chest it is found in (the box's key the leaf,
# the door dial's of room 5 the fish, room 7's the cup), so a key is not tried where another goes.
KEYS = {41: "leaf", 44: "fish", 50: "cup"}
# The door dials the keys of room 6's and room 7's chests go in: {dial: its key}.
DIAL_KEYS = {int(z): int(key) for z, key in SPEC["art"]["keyholes"]}
KEYHOLES = set(DIAL_KEYS)
MARKS = {CARVED: carved_mark, 11: broken_mark, 58: water_mark, **{f: sign_mark(s) for f, s in KEYS.items()}}
assert not level_art.icon_clashes(CAP, ICON, MARKS), level_art.icon_clashes(CAP, ICON, MARKS)
KEY_CLASHES = [g for g in level_art.icon_clashes(CAP, ICON, MARKS, level_art.item_places(SPEC, looked_at=False))
               if any(c.startswith("key") for c in g)]
assert not KEY_CLASHES, KEY_CLASHES
item_frames = partial(item_frames, marks=MARKS)


def at_foot(mark):
    """`mark` drawn where the bag draws it on its item, at the foot right of the faint item a hollow
    shows (drop_slot's, which calls this at its middle), not over its middle."""
    def draw(w, x, y, size=16, indent="    ", suffix=""):
        mark(w, x + 17, y + 17, 16, indent, suffix)
    return draw


# The filled bucket's hollow shows the bucket with its drop at its foot, as the bag does: the drop
# large over the faint bucket read as a pale gem the hollow took.
SLOT_MARKS = {58: at_foot(water_mark)}


def code(n):
    """The code a clue shows for the lock on zoom<n>, as the wheels read it."""
    return " ".join(str(a) for a in LOCKS[n]["answer"])


def kind(z):
    """What close-up zoom<z> holds, for its hot-spot and its frame."""
    clip = f"puz{z}"
    if z in SKIPS:
        return "skip"
    if z in GATES:
        return "gate"
    if z in LOCKS:
        return "lock"
    if z in TAPS:
        return "taps"
    if z in LYING:
        return "pickup"
    if z == 6:
        return "bugs"
    if z == 67:
        return "lever"
    if (f"zoom{z}", clip) in SOCKETS:
        return "sockets"
    if clip in DROPS:
        return "drop"
    if clip in PUZZLES and PUZZLES[clip]["clickOpen"]:
        return "open"
    if z in CLUE_OF:
        return "clue"
    return "plain"


# ---- Header, sounds and the shared pieces.
w("# Level 13 package: the buried crypt. Twelve scenes, 95 close-ups, ten item views, the path trap of")
w("# main8 and the stories on stpromo and main11, in its rendered rooms.")
w("# Written by generate.py beside this file; edit that and re-run it.")
w("package Cryptwork13 level=13 root=LevelTop")
w("use " + " ".join(level_art.USED_WORDS))
used_icons = sorted(set(ICON.values()) | {"StIconCoin"})
w("use " + " ".join(used_icons))
w()
for s in ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80",
          "slide tone=300 ms=200", "bgloop tone=196 ms=2000 volume=0.3", "pr13start tone=220 ms=3000 volume=0.5",
          "voice13 tone=180 ms=4000 volume=0.5"]:
    w("sound " + s)
w()
w("symbol Caption languages autoplay=no shape=rect w=180 h=30 radius=6 fill=#2B2116 alpha=0.7")
# The ladder and the head main2 takes are both put together in item views: its card says where, and
# draws each on its own place, the ladder in the tall recess and the head on the door.
MADE_IN_BAG = [
    "Both are made in the bag. Tap the mould there, drop the face and the beard in it. Tap the broken ladder, add the carved stick and two ropes.",
    "كلاهما يُصنع في الحقيبة. المس القالب فيها وأسقط فيه الوجه واللحية. المس السلم المكسور وأضف العصا المنحوتة والحبلين.",
    "Begge laves i tasken. Tryk på formen der, læg ansigtet og skægget i den. Tryk på den knækkede stige, tilføj den snittede pind og to reb.",
    "Les deux se font dans le sac. Touchez-y le moule, déposez-y le visage et la barbe. Touchez l'échelle cassée, ajoutez le bâton taillé et deux cordes.",
    "Beide entstehen in der Tasche. Tippe dort die Form an, lege Gesicht und Bart hinein. Tippe die kaputte Leiter an, füge den geschnitzten Stock und zwei Seile hinzu.",
    "Και τα δύο φτιάχνονται στην τσάντα. Άγγιξε εκεί το καλούπι, ρίξε μέσα το πρόσωπο και τη γενειάδα. Άγγιξε τη σπασμένη σκάλα, πρόσθεσε το σκαλισμένο ραβδί και δύο σχοινιά.",
    "Entrambi si creano nella borsa. Tocca lì lo stampo, mettici il volto e la barba. Tocca la scala rotta, aggiungi il bastone intagliato e due corde.",
    "どちらもバッグの中で作る。型をタップして顔とひげを入れよう。壊れたはしごをタップして、削った棒とロープ2本を加えよう。",
    "둘 다 가방에서 만듭니다. 틀을 눌러 얼굴과 수염을 넣으세요. 부러진 사다리를 눌러 깎은 막대와 밧줄 두 개를 더하세요.",
    "Kedua-duanya dibuat dalam beg. Sentuh acuan di situ, masukkan wajah dan janggut. Sentuh tangga patah, tambah kayu ukir dan dua tali.",
    "Oba powstają w torbie. Dotknij tam formy, wrzuć do niej twarz i brodę. Dotknij złamanej drabiny, dodaj rzeźbiony kij i dwie liny.",
    "Os dois são feitos na bolsa. Toque no molde lá, ponha nele o rosto e a barba. Toque na escada quebrada, junte o bastão entalhado e duas cordas.",
    "Оба делаются в сумке. Коснись там формы, положи в неё лицо и бороду. Коснись сломанной лестницы, добавь резную палку и две верёвки.",
    "Ambos se hacen en la bolsa. Toca allí el molde, pon en él la cara y la barba. Toca la escalera rota, añade el palo tallado y dos cuerdas.",
    "Båda görs i väskan. Tryck på formen där, lägg ansiktet och skägget i den. Tryck på den trasiga stegen, lägg till den täljda pinnen och två rep.",
    "İkisi de çantada yapılır. Oradaki kalıba dokun, içine yüzü ve sakalı bırak. Kırık merdivene dokun, oyulmuş sopayı ve iki ipi ekle.",
    "Cả hai được làm trong túi. Chạm vào khuôn ở đó, thả mặt và râu vào. Chạm vào thang gãy, thêm gậy đã khắc và hai sợi dây."]
# A part made into something in the bag (the face and the beard into the mould, the stick and the
# ropes onto the broken ladder, the knife onto the stick, the key into the box) says so wherever it
# is refused or tapped: the mask met the figure's door with the red sign alone, and a tap on it in
# the bag with nothing, where the scrolls opened. {view: the item looked at there}.
ONTO_VIEWS = {e["view"]: e["item"] for e in SPEC["examine"]
              if any(d["view"] == e["view"] for d in SPEC["drops"] + SPEC["sockets"])}
assert set(ONTO_VIEWS) == {"iner1", "iner2", "iner4", "iner5"}, ONTO_VIEWS
for _item in sorted(set(ONTO_VIEWS.values())):
    level_art.onto_item_symbol(w, _item)
# The shuttle board's goal, for its card: the five pieces moved from the left column to the right,
# in their order.
w("symbol Goal61 autoplay=no shape=rect w=130 h=236 radius=8 fill=#6B6152 line=#2E2820 linewidth=2")
for i in range(5):
    w(f"  shape _ rect x=10 y={8 + 45 * i} w=40 h=40 radius=6 fill=#2E2820 noinput")
    w(f"  shape _ rect x=80 y={8 + 45 * i} w=40 h=40 radius=6 fill=#2E2820 noinput")
    w(f"  shape _ ellipse x=85 y={13 + 45 * i} w=30 h=30 fill={COLOURS[i]} noinput")
w("  shape _ poly x=52 y=102 points=0,9;14,9;14,0;26,16;14,32;14,23;0,23 fill=#D8AE48 noinput")
# The drag board's goal, for its card: its eight pieces in the upper two rows, as they go.
GOAL62 = SPEC.board(62)["goal"]
w("symbol Goal62 autoplay=no shape=rect w=216 h=216 radius=8 fill=#6B6152 line=#2E2820 linewidth=2")
for k, f in enumerate(GOAL62):
    x, y = 8 + 52 * (k % 4), 8 + 52 * (k // 4)
    w(f"  shape _ rect x={x} y={y} w=44 h=44 radius=6 fill=#2E2820 noinput")
    if f != 9:
        w(f"  shape _ ellipse x={x + 5} y={y + 5} w=34 h=34 fill={COLOURS[f - 1]} noinput")
# The colour board's goal, for its card: each colour on its own place, three to a row.
w("symbol Goal65 autoplay=no shape=rect w=160 h=110 radius=8 fill=#6B6152 line=#2E2820 linewidth=2")
for i in range(6):
    x, y = 7 + 50 * (i % 3), 7 + 50 * (i // 3)
    w(f"  shape _ rect x={x} y={y} w=46 h=46 radius=6 fill=#2E2820 noinput")
    w(f"  shape _ ellipse x={x + 3} y={y + 3} w=40 h=40 fill={COLOURS[i]} line=#2E2820 linewidth=1 noinput")
# The colour board of zoom86 has no video: its card says how it moves and what it wants, over the
# goal plate the kit draws for it.
RING86_HINT = [
    "\u25bc \u25b2 move a column, \u25c0 \u25b6 the middle row. Make each row one colour: red at the top, blue in the middle, gold at the bottom.",
    "أزرار الأعمدة تحرّك عمودًا، وزرّا الجانبين يحرّكان الصف الأوسط. اجعل كل صف بلون واحد: الأحمر في الأعلى، والأزرق في الوسط، والذهبي في الأسفل.",
    "\u25bc \u25b2 flytter en kolonne, \u25c0 \u25b6 den midterste række. Gør hver række én farve: rød øverst, blå i midten, guld nederst.",
    "\u25bc \u25b2 déplacent une colonne, \u25c0 \u25b6 la rangée du milieu. Faites chaque rangée d'une seule couleur : rouge en haut, bleu au milieu, or en bas.",
    "\u25bc \u25b2 verschieben eine Spalte, \u25c0 \u25b6 die mittlere Reihe. Mach jede Reihe einfarbig: oben Rot, in der Mitte Blau, unten Gold.",
    "Τα \u25bc \u25b2 κινούν μια στήλη, τα \u25c0 \u25b6 τη μεσαία σειρά. Κάνε κάθε σειρά ενός χρώματος: κόκκινο πάνω, μπλε στη μέση, χρυσό κάτω.",
    "\u25bc \u25b2 muovono una colonna, \u25c0 \u25b6 la fila centrale. Rendi ogni fila di un solo colore: rosso in alto, blu al centro, oro in basso.",
    "\u25bc \u25b2で列を、\u25c0 \u25b6で中央の段を動かす。各段を一色にしよう：上は赤、中は青、下は金。",
    "\u25bc \u25b2는 세로줄을, \u25c0 \u25b6는 가운데 줄을 움직입니다. 줄마다 한 색으로: 위는 빨강, 가운데는 파랑, 아래는 금색.",
    "\u25bc \u25b2 menggerakkan satu lajur, \u25c0 \u25b6 baris tengah. Jadikan setiap baris satu warna: merah di atas, biru di tengah, emas di bawah.",
    "\u25bc \u25b2 przesuwają kolumnę, \u25c0 \u25b6 środkowy rząd. Niech każdy rząd ma jeden kolor: czerwony u góry, niebieski w środku, złoty na dole.",
    "\u25bc \u25b2 movem uma coluna, \u25c0 \u25b6 a fila do meio. Deixe cada fila de uma só cor: vermelho em cima, azul no meio, dourado embaixo.",
    "\u25bc \u25b2 сдвигают столбец, \u25c0 \u25b6 средний ряд. Сделай каждый ряд одного цвета: красный вверху, синий в середине, золотой внизу.",
    "\u25bc \u25b2 mueven una columna, \u25c0 \u25b6 la fila central. Deja cada fila de un solo color: rojo arriba, azul en medio, dorado abajo.",
    "\u25bc \u25b2 flyttar en kolumn, \u25c0 \u25b6 mittenraden. Gör varje rad enfärgad: rött överst, blått i mitten, guld nederst.",
    "\u25bc \u25b2 bir sütunu, \u25c0 \u25b6 orta sırayı kaydırır. Her sırayı tek renk yap: üstte kırmızı, ortada mavi, altta altın.",
    "\u25bc \u25b2 di chuyển một cột, \u25c0 \u25b6 hàng giữa. Làm mỗi hàng một màu: đỏ ở trên, xanh ở giữa, vàng ở dưới."]
# The bug board's places open two by two: its card says so.
HINT_PICS, HINT_WORDS = level_art.hint_panel(
    SPEC, CAP, ICON, max(SPEC.hint_numbers() + [34]),
    overrides={2: {"kind": "put_pairs"},
               1: {"texts": MADE_IN_BAG, "pairs": [(DROPS["ladderbg2"]["items"][0], ("LadderBg2Card", 110, 160)),
                                                   (DROPS["maindoor2"]["items"][0], ("MainDoor2Card", 100, 110))]}, 34: {"board": ("Goal61", 130, 236)},
               16: {"board": ("Goal62", 216, 216)}, 28: {"board": ("Goal65", 160, 110)},
               35: {"board": ("Goal_puz86", 178, 82), "texts": RING86_HINT}},
    marks=MARKS)
level_art.play_symbols(w, item_frames, HINT_PICS, BTN, small_buttons=False)
level_art.title_word(w)
# The boards' and the trap's rules, in words (rule_words.py), on dark plates.
sys.path.insert(0, "packages/level13")
from rule_words import RULES  # noqa: E402
RULE_SIZE = {"ShuttleWords": (254, 140), "SlideWords": (320, 50), "DragWords": (340, 36), "RingWords": (176, 100),
             "FrogWords": (540, 40), "LeverWords": (560, 36), "DragTapWords": (320, 36)}
for sym, (ww, wh) in RULE_SIZE.items():
    level_art.word_symbol(w, sym, ww, wh, level_art.ON_PAPER)
# Items put together in the bag, each said so where it is found: its close-up shows what goes in
# it and what it makes, under words saying how. Every item the bag combines has its close-up.
RECIPE_AT = {19: 25, 11: 13, 10: 12, 42: 67}
BAG_RECIPES = level_art.bag_recipes(SPEC)
# The mould lies inside room 3's sun ring until its four bugs are in: its card stood over the empty
# ring from the first, and read as the ring's own. It shows there once the ring hands the mould out.
INSIDE_RECIPES = {25}
assert set(BAG_RECIPES) == set(RECIPE_AT), (sorted(BAG_RECIPES), sorted(RECIPE_AT))
level_art.word_symbol(w, "CombineWords", 420, 30, level_art.ON_PAPER)
# Room 9 has no way back: the pond's door lets the player through once, and all the hall asks for
# lies in it. Its foot says so, where a way back would stand.
ONE_WAY = (420, 36)
level_art.word_symbol(w, "OneWayWords", *ONE_WAY, level_art.ON_PAPER)
# A lock or panel whose code waits for its clue is dimmed by the engine until the clue is seen; a
# sign under it (`puz<N>_unarmed`, shown exactly as long) says where the clue lies: a close-up's
# room, or the room an item that holds it comes from. The drag board of zoom62 sleeps the same way
# until the scroll of iner3 is opened.
EXAMINED = {e["view"]: e["item"] for e in SPEC["examine"]}
MADE_FROM = {57: 42}   # the scroll the box holds, opened in the bag


def waits_for(clue):
    """The wait (unarmed_waits') of the sign under a panel waiting for flag `clue`."""
    if clue.startswith("inervar"):
        return level_art.item_wait(SPEC, EXAMINED[f"iner{clue[7:]}"], clue, made_from=MADE_FROM)
    z = 30 if clue == "num35_corrected" else level_art.number(clue, "puzzlesolved")
    return "clue", level_art.room_of(SPEC, f"zoom{z}")


WAITING = {z: waits_for(p["clue"]) for z, p in {**LOCKS, **TAPS}.items() if p.get("clue")}
WAITING[62] = waits_for("inervar3")
# A place that takes one item answers a tap with that item's picture and the room it is found in,
# under the place: room 4's moon ring drew only its bucket's faint badge, which read as water for
# the sand, room 1's gold ring and room 5's dial drew no more, room 3's door showed a faint hammer
# and said nothing, and room 6's rings hid their slot's item under a plain "goes here" plate.
# Room 9's rings take either diamond, which look alike: the sign draws the first.
PLACE_WAITS = {n: ("takes", level_art.item_room(SPEC, d["items"][0]), d["items"][0]) for d in SPEC["drops"]
               for n in [level_art.number(d["view"], "zoom")] if n and len({CAP[i] for i in d["items"]}) == 1}
assert set(PLACE_WAITS) == {10, 37, 44, 51, 68, 71, 77, 83, 84} and all(r for _, r, _ in PLACE_WAITS.values()), \
    PLACE_WAITS
# So do room 2's star niche and figure door, in the room itself: the mask dragged to the figure's
# door met nothing. A made item is found where its first part is.
MADE_OF = {55: 11, 56: 19}
TAKES = {d["target"]: ("takes", level_art.item_room(SPEC, d["items"][0], made_from=MADE_OF), d["items"][0])
         for d in SPEC["drops"] if d["view"] == "main2"}
assert set(TAKES) == {"ladderbg2", "maindoor2"} and all(room for _, room, _ in TAKES.values()), TAKES
TAKES_AT = {}  # {target: where its sign stands}, for the places under which it stands
UNARMED_TEXTS = level_art.unarmed_signs(w, {**WAITING, **{f"zoom{n}.puz{n}": v for n, v in PLACE_WAITS.items()},
                                            **{f"takes.{t}": v for t, v in TAKES.items()}})


def unarmed_sign(z):
    return level_art.unarmed_symbol(*WAITING[z])

WHEEL_FRAMES = 11   # a frame a number; a lock's wheel shows 1 to 10 (never its last frame)
level_art.digits(w, "Wheel", WHEEL_FRAMES, "shape=rect w=30 h=44 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2",
                 30, 44, 15, text_h=22)
level_art.spot_symbols(w, [n for n in level_art.SPOT_ART])
level_art.spent_symbol(w)
w("symbol TapStone frames=2 autoplay=no shape=ellipse w=40 h=40 fill=#A0947F shade=#5A5044 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=4 y=4 w=32 h=32 fill=#4A4136 noinput")
level_art.lock_button(w)
w("symbol Progress frames=41 autoplay=no shape=rect w=200 h=16 radius=4 fill=#2B2116")
for f in range(11, 42, 10):
    w(f"  shape _ rect x=2 y=3 w={(f - 1) * 196 // 40} h=10 radius=3 fill=#2E9C74 noinput span={f}..{min(f + 9, 41)}")
level_art.time_panel(w)
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own=OFFERS)
# A socket: empty on frame 1, the item settling in from frame 2, in place on the last.
for f in sorted({f for t in SPEC["sockets"] for f in (t["items"] or [])} |
                {f for t in SPEC["sockets"] for s in t["sockets"] for f in s["items"]}):
    w(f"symbol Socket{f} frames=6 autoplay=no shape=ellipse w=46 h=46 fill=#2E2820 line=#D8AE48 linewidth=2")
    for k in range(2, 7):
        w(f"  frame {k}")
        d = 6 * k
        w(f"    place _ {ICON[CAP[f]]} x=3 y={3 - (36 - d)} noinput")
w()


def reward_of(clip):
    row = PUZZLES.get(clip) or SPEC["gates"].get(clip) or {}
    return row.get("rewards", []), row.get("rewardChildren", [])


def socket_item(s):
    """The item a socket of the description shows: its own, else the first its target takes."""
    if s["items"]:
        return s["items"][0]
    return next(t for t in SPEC["sockets"] if any(x is s for x in t["sockets"]))["items"][0]


def head(sym, frames, labels="", size=(300, 220), look=PANEL):
    lab = f" labels={labels}" if labels else ""
    w(f"symbol {sym} frames={frames}{lab} autoplay=no shape=rect w={size[0]} h={size[1]} {look}")


# ---- The rooms are rendered (packages/level13/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a
# chest's slots, stones on a panel's, items in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 13, SPEC)
SIZES = plan.SIZES
MID = level_art.render_middles(SIZES)
# Where on each prop a clip's own drawings lie: the middle's height, the width and height (metres)
# its 300 x 220 layout is laid on.
FACE = {"panel": (1.85, 1.1, 0.8), "chest": (0.42, 0.95, 0.62), "seal": (1.725, 1.0, 0.74),
        "niche": (1.6, 0.8, 0.6), "pedestal": (0.72, 0.62, 0.46), "shelf": (1.2, 1.3, 0.95),
        "door": (1.3, 1.1, 1.0), "lever": (1.4, 0.6, 0.8)}
# Up close, the bug board's eight places spread past its niche's hollow, so that each is large
# enough to drop a bug in; in the room they keep to the hollow, clear of the niches beside it. They
# stand under the niche's orb and its sign, which they covered where they stood about its middle.
SPREAD = {6: (1.3, 1.8, 1.2)}
# A gate's box stands on its niche's sill (render/props.py's niche: its ledge 0.1 m high at its
# foot), in the layout's units laid on the niche's face: drawn in the face's middle, the box hung
# in the air over the hollow's floor, across the orb above it.
LID_H = 140
_lid_k = min(FACE["niche"][1] / 300, FACE["niche"][2] / 220)
LID_Y = round((FACE["niche"][0] + 110 * _lid_k - SIZES["niche"][2] - 0.1) / _lid_k) - LID_H
assert (FACE["niche"][0] + 110 * _lid_k - LID_Y * _lid_k) < SIZES["niche"][2] + SIZES["niche"][1] - 0.32 - 0.2, LID_Y
# A code chest's wheels across its front, under its catch (render/props.py's chest); what it hands
# out above them.
CHEST_WHEELS = SIZES["chest"][1] * 0.62 * 0.42
CHEST_UPPER = SIZES["chest"][1] * 0.55
NATIVE = []       # a clip's own lines meanwhile, in its units already
LAYER_OF = {}     # {clip: the frames its object's rendered state shows over}


def scene_of(z):
    return IN_ROOM[f"zoom{z}"]


def items_z(z):
    """Where close-up z's object hands out what it holds: over a chest's front, on its face's middle."""
    return CHEST_UPPER if R.prop(z) == "chest" else FACE[R.prop(z)][0]


def native(draw):
    """What draw() writes, in the clip's own units (not laid on the face)."""
    SINK.append(NATIVE[-1])
    draw()
    SINK.pop()


def laid(z, sym, frames, labels, body, view, layer=None, fitted=False):
    """Clip `sym` of close-up z on its object's box in `view`: the object's rendered state over the
    frames `layer`, what body() draws in the 300 x 220 layout laid on the object's face, and what it
    draws through native() as it is. `fitted`: the clip has no box of its own, so that it stands as
    large as what it draws (a drop target that takes its item where it draws its hollow)."""
    # A copy is as high as its object's box in the scene, where it carries a gate's hot-spot.
    high = level_art.render_clip_at(R.box(z, view))[3]
    own_box = "" if fitted else f" shape=rect w={level_art.RENDER_UNITS} h={high} fill=#000000 alpha=0"
    w(f"symbol {sym} frames={frames}{f' labels={labels}' if labels else ''} autoplay=no{own_box}")
    LAYER_OF[sym] = layer
    if layer:
        R.state(z, view, layer)
    flat, own = [], []
    SINK.append(flat)
    NATIVE.append(own)
    body()
    NATIVE.pop()
    SINK.pop()
    face = (view == f"zoom{z}" and SPREAD.get(z)) or FACE[R.prop(z)]
    for line in level_art.laid_lines(flat, *R.laid_on(z, face)) + own:
        w(line)
    w()


def names_of(items, children):
    return children or (["mc"] if len(items) == 1 else ["mc1", "mc2"])


def rewards(z, items, on, children=None, scale=1.0, extra=""):
    """What close-up z's clip hands out on frame `on`, side by side on its object, each 44 px on the
    close-up (`scale` times that)."""
    def draw():
        k = R.item_k(z) * scale
        step = 50 * k / R.metres(z, 1)
        for i, (f, name) in enumerate(zip(items, names_of(items, children))):
            ix, iy = R.centred(z, (i - (len(items) - 1) / 2) * step, items_z(z), 44, k)
            w(f"  place {name} Item frame={f} stop x={ix} y={iy} sx={k:.3f} sy={k:.3f} on={on}{extra}")
    native(draw)


def pressed_whole(z, span):
    """A press anywhere on the object: a box over the clip's whole face that draws nothing."""
    high = level_art.render_clip_at(R.box(z))[3]
    native(lambda: w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 "
                     f"span={span}"))


def carries(z):
    """The hot-spot of close-up z that its scene's copy carries, over the whole of the copy's face."""
    high = level_art.render_clip_at(R.box(z, scene_of(z)))[3]
    native(lambda: w(f"  place zoom{z} Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.3f} sy={high / 100:.3f} "
                     "alpha=0"))


def free_catch(z):
    """Chest z opens at a press: shut, its gold catch is drawn free (no lock plate, its hasp up) under
    an arrow lifting the lid, so it is not taken for a chest that waits for a code or a key."""
    body = SIZES["chest"][1] * 0.62
    # The render's catch: 0.16 m wide and 0.2 m high about the top of the body; covered with a margin.
    x0, y0 = R.face(z, -0.1, body + 0.12)
    x1, y1 = R.face(z, 0.1, body - 0.12)
    # lid_opens draws the catch over the middle fifth of its box's width and 0.3 to 0.6 of its height.
    bw, bh = (x1 - x0) / 0.2, (y1 - y0) / 0.3
    level_art.lid_opens(w, (round(x0 - 0.4 * bw), round(y0 - 0.3 * bh), round(bw), round(bh)), "1..1")


def wheels(z, n):
    """Lock z's n wheels where the render cut their slots across its chest's front."""
    def draw():
        step, places = plan.face_places("wheels", n, SIZES["chest"][0])
        kw = min(1.0, R.metres(z, step) * 0.92 / 30)
        at = []
        for i, (x, _) in enumerate(places):
            cx, cy = R.centred(z, x, CHEST_WHEELS, 30, kw)
            at.append((cx, cy))
            w(f"  place n{i + 1} Wheel x={cx} y={round(cy - 7 * kw, 1)} sx={kw:.3f} sy={kw:.3f} span=1..1")
        # The numbers they run through, under them: the eye lock's code takes a 10.
        (x0, y0), (x1, _) = at[0], at[-1]
        level_art.wheel_range(w, x0, round(y0 + 39 * kw, 1), x1 + 30 * kw - x0, kw, WHEEL_FRAMES)
    native(draw)


def hollows(z, k):
    """The corners of seal z's k hollows, each 46 px on the close-up."""
    return [R.centred(z, *R.hollow(i, k, MID["seal"]), 46, R.item_k(z)) for i in range(k)]


# An item drawn faint in its hollow stands on a pale disc of its own, less faint: on the dark hollow
# the bucket, the hammer and the puzzle pieces read as nothing at all.
_FAINT = re.compile(r"^(\s*)place _ \S+(?: frame=\d+ stop)? x=(-?[\d.]+) y=(-?[\d.]+)(?: sx=([\d.]+) sy=[\d.]+)? "
                    r"alpha=0\.3 noinput(.*)$")


def pale_faint(line):
    """Write `line`; a faint item's on a pale disc as large as its icon, and less faint."""
    m = _FAINT.match(line)
    if m:
        indent, x, y, k, tail = m.groups()
        k = float(k or 1)
        w(f"{indent}shape _ ellipse x={float(x) - 2 * k:.1f} y={float(y) - 2 * k:.1f} w={50 * k:.1f} h={50 * k:.1f} "
          f"fill=#EADFC4 alpha=0.75 noinput{tail}")
        line = line.replace(" alpha=0.3 ", " alpha=0.6 ")
    w(line)


def sockets_in(z, socks, copy=False):
    """Seal z's sockets in its rendered hollows, the item each takes faint in it until it is in."""
    def draw():
        ki = R.item_k(z)
        at = hollows(z, len(socks))
        for (x, y), s in zip(at, socks):
            f = socket_item(s)
            if not copy:
                pale_faint(f"  place _ {ICON[CAP[f]]} x={round(x + 3 * ki, 1)} y={round(y + 3 * ki, 1)} sx={ki:.3f} "
                           f"sy={ki:.3f} alpha=0.3 noinput")
            w(f"  place {s['clip']} Socket{f} x={x} y={y} sx={ki:.3f} sy={ki:.3f}{' noinput' if copy else ''}")
        if not copy and all(level_art.first_free(t) for t in SPEC["sockets"]
                            if (t["view"], t["target"]) == (f"zoom{z}", f"puz{z}")):
            # Holes that take any of the set's items fill in turn: numbered so.
            level_art.hole_numbers_at(w, at, "1..9", size=46 * ki, text=round(14 * ki), above=True)
    native(draw)


for z in range(1, 96):
    k, clip = kind(z), f"puz{z}"
    items, children = reward_of(clip)
    view = f"zoom{z}"
    if k == "lock":
        def body(z=z, items=items, children=children):
            wheels(z, len(LOCKS[z]["answer"]))
            rewards(z, items, 10, children)
        laid(z, f"Puz{z}", 10, "a1:2", body, view, "2..10")
    elif k == "taps":
        def body(z=z, items=items, children=children):
            native(lambda: R.numbered_stones(z, len(TAPS[z]["buttons"]), "TapStone", 40, MID["panel"], "1..1"))
            level_art.opened(w, 110, 80)
            if z == 73:  # the opened panel shows the code of the lock on zoom74, under that lock's sign
                w(f"  text clue x=60 y=130 w=180 h=30 size=18 bold align=center colour=#F4E6C0 noinput on=10 "
                  f"\"{code(74)}\"")
                level_art.room_sign(lambda line: w(line + " on=10"), LOCK_SIGN[74], 22, 127, 36, indent="  ")
            rewards(z, items, 10, children)
        laid(z, f"Puz{z}", 10, "", body, view)
    elif k == "open":
        def body(z=z, items=items, children=children):
            pressed_whole(z, "1..9")
            native(lambda: free_catch(z))
            rewards(z, items, 10, children)
        laid(z, f"Puz{z}", 10, "a1:2", body, view, "10..10")
    elif k == "drop":
        def body(z=z, items=items, children=children):
            f = DROPS[f"puz{z}"]["items"][0]
            # zoom10 fills the bucket put in and hands it back with water: the hollow is empty then.
            # An item with a mark of its own (a key, the filled bucket) shows it in the hollow at full
            # strength over its faint self: the hollow says which of its kind it takes.
            # An item that gives something goes into the object for it: the hollow and the item in
            # it are gone on the frame the reward stands alone, so nothing of it lingers there.
            gone = 9 if items else None
            level_art.drop_slot(pale_faint, f, 50, faint=True, until=gone or 10, hollow_until=gone,
                                mark=SLOT_MARKS.get(f, MARKS.get(f)), taps=True)
            if z == 71:
                # The lotion brings out the code of the lock on zoom69, large on a dark plate across
                # the seal's face: the seal is small in its close-up.
                w("  shape _ rect x=20 y=114 w=260 h=72 radius=10 fill=#2B2116 alpha=0.85 noinput on=10")
                w(f"  text clue x=24 y=118 w=252 h=64 size=44 bold align=center colour=#F4E6C0 noinput on=10 "
                  f"\"{code(69)}\"")
            rewards(z, items, 10, children)
        # The door dials take their keys only at the keyhole they draw: standing as large as their
        # layout, a key let go anywhere over the dial, even while the close-up still opened, went in
        # unseen and a door across the room opened.
        laid(z, f"Puz{z}", 10, "", body, view, "2..10" if z != 44 else "10..10", fitted=z in KEYHOLES)
    elif k == "sockets":
        socks = SOCKETS[(f"zoom{z}", clip)]

        def body(z=z, items=items, children=children, socks=socks):
            sockets_in(z, socks)
            rewards(z, items, 10, children)
            if z in INSIDE_RECIPES:
                # Once the ring hands out what it holds: up close, in the room's own units.
                x0, y0, k, _ = level_art.render_clip_at(R.box(z))
                native(lambda: w(f"  place recipe Recipe{z} x={-x0 / k:.1f} y={-y0 / k:.1f} sx={1 / k:.3f} "
                                 f"sy={1 / k:.3f} noinput on=10"))
        laid(z, f"Puz{z}", 10, "", body, view, "6..10")
    elif k == "gate" and z != 28:
        target = GATES[z]["puzzle"]
        assert R.prop(z) == "niche", (z, R.prop(z))

        def body(z=z, items=items, children=children, target=target):
            w(f"  shape lid rect x=60 y={LID_Y} w=180 h={LID_H} radius=8 fill=#3C64B4 shade=#24407A noinput span=1..9")
            # The way into the puzzle: a small picture of its board, set into the seal.
            w(f"  button {target} x=110 y={LID_Y + 30} w=80 h=70 radius=6 fill=#6B6152 line=#D8AE48 label=\"\" "
              "span=1..1")
            for i in range(4):
                w(f"  shape _ ellipse x={120 + 32 * (i % 2)} y={LID_Y + 38 + 30 * (i // 2)} w=24 h=24 "
                  f"fill={['#D8AE48', '#B23A3A', '#3C64B4', '#2E9C74'][i]} noinput span=1..1")
            rewards(z, items, 10, children)
        laid(z, f"Puz{z}", 10, "", body, view)

        def copy(z=z, items=items, children=children):
            # The gate's hot-spot is its copy's; open, it holds what it gave, to be taken there.
            w(f"  shape lid rect x=60 y={LID_Y} w=180 h={LID_H} radius=8 fill=#3C64B4 shade=#24407A noinput span=1..9")
            carries(z)
            rewards(z, items, 10, children)
        laid(z, f"Puz{z}Copy", 10, "", copy, scene_of(z))
# zoom28: two pieces first (s1), then the way to puzzle 61 (s2), then the hammer (s3).
SOCKS28 = SOCKETS[("zoom28", "puz28")]


def p28():
    sockets_in(28, SOCKS28)
    # The way into the carrier board while it waits (s2), gone once the hammer lies there.
    w("  shape waiting rect x=60 y=150 w=180 h=50 radius=8 fill=#3C64B4 opacity=0.5 noinput span=10..19")
    rewards(28, [21], 20)


def p28_copy():
    carries(28)
    sockets_in(28, SOCKS28, copy=True)
    rewards(28, [21], 20, scale=0.7)


laid(28, "Puz28", 20, "s1:1,p1:2,s2:10,p2:11,s3:20", p28, "zoom28", "10..20")
laid(28, "Puz28Copy", 20, "s1:1,p1:2,s2:10,p2:11,s3:20", p28_copy, scene_of(28), "10..20")
# The eight-bug board: two places per phase, the board turning on between them; the last phase
# opens the way on to main2 on main1's copy.
PH = {1: 1, 2: 10, 3: 18, 4: 26, 5: 34}
LAB6 = ",".join([f"s{p}:{f}" for p, f in PH.items()] + [f"p{p}:{PH[p] + 1}" for p in range(1, 5)])


def p6(copy=False):
    for p, pair in enumerate((("h1", "h2"), ("g1", "g2"), ("t1", "t2"), ("i1", "i2")), start=1):
        a, b = PH[p], PH[p + 1] - 1
        for i, name in enumerate(pair):
            x = 40 + 60 * i + 120 * ((p - 1) % 2)
            y = 40 + 90 * ((p - 1) // 2)
            # All eight places show from the start: those of later phases dim, those of phases done
            # with their bug in, so the whole task and its progress read at once.
            if a > 1:
                w(f"  shape _ ellipse x={x} y={y} w=46 h=46 {HOLE} alpha=0.35 noinput span=1..{a - 1}")
            w(f"  shape _ ellipse x={x} y={y} w=46 h=46 {HOLE} noinput span={a}..34")
            # Each place is there from the first frame (hidden while empty), so a bug put in shows on a
            # return as soon as the board is entered, before it turns on to the phase it was put in.
            w(f"  place {name} Socket{p * 2 - 1 + i} x={x} y={y} span=1..{b}{' noinput' if copy else ''}")
            w(f"  place _ {ICON['Bug']} x={x + 3} y={y + 3} noinput span={b + 1}..34")
    # A bug goes into the first free place of the phase the board stands in, and the phases come in
    # turn: the eight places numbered 1 to 8 in the order they fill. Numbered 1 2 in each pair,
    # they read as an order the board kept within its pairs, and it keeps none.
    if not copy:
        level_art.hole_numbers_at(w, [(40 + 60 * i + 120 * ((p - 1) % 2), 40 + 90 * ((p - 1) // 2))
                                      for p in range(1, 5) for i in range(2)], size=46)
    w("  shape _ rect x=4 y=4 w=292 h=212 radius=8 fill=#2E9C74 opacity=0.3 noinput on=34")
    if copy:
        # The way on, once its last bug is in: over the whole niche and a little wider, its arrow and
        # the room it leads to as large as on any room's way, where the board is so small that a
        # plate within it went unread.
        native(lambda: main1_way_on(WAY6_W))


# How wide main1's way on stands on the stage, over the niche of the board and past its sides, clear
# of the niches beside it.
WAY6_W = 94


def main1_way_on(wide):
    _, _, k, high = level_art.render_clip_at(R.box(6, scene_of(6)))
    level_art.way(w, "main2", round(level_art.RENDER_UNITS / 2 - wide / 2 / k), 0, round(wide / k), high, "WordOn",
                  "", BTN, "  ", " on=34", scale=k)


laid(6, "Puz6", 34, LAB6, p6, "zoom6")
laid(6, "Puz6Copy", 34, LAB6, lambda: p6(True), scene_of(6))
# The lever: two handles fitted, the lever pulled, the box inside.
LAB67 = "s1:1,p1:2,s2:8,p2:9,s3:15,p3:16,s4:22"


def p67(copy=False):
    if not copy:
        # Until its handle is in, each handle's place shows a hole with that handle faint in it, rimmed
        # bright and as large as the plate beside the lever allows: drawn small, the holes went unseen
        # and the lever read as all there was.
        for f, x, last in ((26, 10, 7), (38, 210, 14)):
            w(f"  shape _ ellipse x={x} y=40 w=80 h=80 fill=#2E2820 line=#F0D080 linewidth=3 noinput span=1..{last}")
            w(f"  place _ {ICON[CAP[f]]} x={x + 8} y=48 sx=1.6 sy=1.6 alpha=0.35 noinput span=1..{last}")
        native(lever_words)
    w("  place _ Item frame=26 stop x=18 y=48 sx=1.6 sy=1.6 noinput span=8..22")
    w("  place _ Item frame=38 stop x=218 y=48 sx=1.6 sy=1.6 noinput span=15..22")
    if copy:
        # The box waits inside on either view: main6's mechanism offers it as well.
        rewards(67, [42], 22, scale=0.7)
    else:
        native(lever_press)
        rewards(67, [42], 22)


def lever_words():
    """Under the lever's plate on its close-up, until it is pulled: what it takes, in what order."""
    x0, y0, k, high = level_art.render_clip_at(R.box(67))
    ww, wh = RULE_SIZE["LeverWords"]
    w(f"  place leverrule LeverWords x={round((400 - ww / 2 - x0) / k, 1)} y={round(high + 6 / k, 1)} sx={1 / k:.3f} "
      f"sy={1 / k:.3f} noinput span=1..15")


# The lever as render/props.py builds it, upright: its pivot a quarter up its plate, its arm 0.8 m
# long, its ruby knob 0.1 m round at the top.
LEVER_PIVOT = SIZES["lever"][2] + SIZES["lever"][1] * 0.25
LEVER_TIP = LEVER_PIVOT + 0.8
LEVER_KNOB = 0.1


def lever_box():
    """The lever as drawn up close, from under its pivot to over its knob: (x, y, w, h) in units."""
    x0, y0 = R.face(67, -LEVER_KNOB - 0.03, LEVER_TIP + LEVER_KNOB + 0.03)
    x1, y1 = R.face(67, LEVER_KNOB + 0.03, LEVER_PIVOT - 0.12)
    return round(x0, 1), round(y0, 1), round(x1 - x0, 1), round(y1 - y0, 1)


def lever_press():
    """The whole lever as drawn, knob and shaft, takes the pull while it stands upright (to "s3");
    once both handles are in ("s3" on), rings on its knob say it is ready to be pulled."""
    x, y, bw, bh = lever_box()
    w(f"  place lever Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0 span=1..15")
    kx, ky = R.face(67, 0.0, LEVER_TIP)
    kx, ky = round(kx), round(ky)
    for d, o in ((64, 0.3), (44, 0.55)):
        w(f"  shape _ ellipse x={kx - d // 2} y={ky - d // 2} w={d} h={d} fill=#F2A33A opacity={o} "
          f"line=#9A6A2C linewidth=3 noinput span=15..15")
    w(f"  shape ready ellipse x={kx - 6} y={ky - 6} w=12 h=12 fill=#F0D080 noinput span=15..15")
    # A press on the knob, where a player reaches first, must land on the lever.
    assert x <= kx - 20 and kx + 20 <= x + bw and y <= ky - 20, (x, y, bw, bh, kx, ky)


def within_its_panel(sym):
    """The pulled lever's rendered state, in clip `sym`, drawn only within the clip's own box, the
    lever's panel: rendered swung down, its arm and knob reached out past the panel over the wall.
    The layer goes into a window of its own (`mask`), as large as the clip's box, so that what the
    clip draws past the box (the lever's rule under it) stays whole."""
    head = next(i for i, line in enumerate(out) if line.startswith(f"symbol {sym} "))
    at = next(i for i in range(head + 1, len(out)) if out[i].startswith("  shape _ picture ") and " span=" in out[i])
    box = re.search(r" shape=rect w=(\S+) h=(\S+) ", out[head])
    line, span = out[at].rsplit(" span=", 1)
    out[at] = f"  place _ {sym}Pulled x=0 y=0 noinput span={span}"
    out[head:head] = [f"symbol {sym}Pulled mask shape=rect w={box[1]} h={box[2]} fill=#000000 alpha=0", line]


laid(67, "Puz67", 22, LAB67, p67, "zoom67", "16..22")
laid(67, "Puz67Copy", 22, LAB67, lambda: p67(True), scene_of(67), "16..22")
for _sym in ("Puz67", "Puz67Copy"):
    within_its_panel(_sym)


# The scene copy of zoom44's slab: broken by the hammer, it opens the way to main5.
BOX44 = R.box(44, scene_of(44))
_, _, K44, HIGH44 = level_art.render_clip_at(BOX44)
laid(44, "Puz44Copy", 10, "", lambda: native(lambda: level_art.render_door_way(w, "main5", HIGH44, K44, 10)),
     scene_of(44), "10..10")


# The skippable boards: their cells as the level's description lays them out at the start, with
# the buttons of the turned boards.
BOARDS = {s["view"]: s["board"] for s in SPEC["skippable"] if s["board"]}


def tiles(sym, frames, empty=None):
    """Picture tiles: frame f a disc of colour f, the empty frame bare."""
    level_art.colours(w, sym, frames, "shape=rect w=40 h=40 radius=6 fill=#4A4136 line=#2E2820 linewidth=1",
                      [None if f == empty else COLOURS[f - 1] for f in range(1, frames + 1)], 30, 5)


tiles("Tile6", 6, 6)
tiles("Tile9", 9, 9)
tiles("Pic9", 9)
tiles("Pic3", 3)
tiles("Pic12", 12)


def solved_seal():
    w("  shape done ellipse x=130 y=90 w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w("  shape _ poly x=142 y=104 points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


def grid(sym, piece, cells, cols, x0, y0, step, size=(320, 240), links=None):
    """A board symbol of `cells` pieces in rows of `cols`, from (x0, y0), `step` apart; `links`
    (the description's) drawn as grooves under them, where a piece moves only along its own."""
    head(sym, 2, size=size)
    if links:
        level_art.board_links(w, [(x0 + step * (k % cols) + 20, y0 + step * (k // cols) + 20) for k in range(cells)],
                              links, extra=" span=1..1")
    for k in range(cells):
        w(f"  place q{k + 1} {piece} x={x0 + step * (k % cols)} y={y0 + step * (k // cols)} span=1..1")


def arrow_button(name, x, y, sign):
    w(f"  button {name} x={x} y={y} w=36 h=30 {BTN} label=\"{sign}\" colour=#FFF4D8 span=1..1")


# zoom63: six cells in a ring (q1 q5 q3 q4 q2 q6), one empty.
RING63 = {1: (140, 20), 5: (230, 70), 3: (230, 160), 4: (140, 200), 2: (50, 160), 6: (50, 70)}
head("Puz63", 2, size=(320, 250))
# The ring's places joined as its pieces slide, along the links the description gives.
level_art.board_links(w, {k: (x + 20, y + 20) for k, (x, y) in RING63.items()}, BOARDS["zoom63"]["links"],
                      extra=" span=1..1")
for k, (x, y) in RING63.items():
    w(f"  place q{k} Tile6 x={x} y={y} span=1..1")
solved_seal()
# zoom87: nine cells in three rows, one empty.
grid("Puz87", "Tile9", 9, 3, 90, 40, 50, links=BOARDS["zoom87"]["links"])
solved_seal()
# zoom66: nine pictures; n1..n3 shift a column down, n4..n6 a row to the left.
grid("Puz66", "Pic9", 9, 3, 80, 50, 50)
for c in range(3):
    arrow_button(f"n{c + 1}", 87 + 50 * c, 10, "\u25bc")
for r in range(3):
    arrow_button(f"n{r + 4}", 240, 55 + 50 * r, "\u25c0")
solved_seal()
# zoom86: three rows of seven; n1..n7 turn a column down, n9..n15 up (columns 7 to 1), n8 the
# middle row to the left and n16 to the right.
grid("Puz86", "Pic3", 21, 7, 40, 60, 44, (380, 260))
for c in range(7):
    arrow_button(f"n{c + 1}", 42 + 44 * c, 20, "\u25bc")
    arrow_button(f"n{15 - c}", 42 + 44 * c, 204, "\u25b2")
arrow_button("n8", 2, 106, "\u25c0")
arrow_button("n16", 342, 106, "\u25b6")
solved_seal()
# The boards still played by hand-made rules show their cells only.
# zoom64: three rings of four side by side (each turned round by its button below it); q2 with
# q6 and q7 with q11 change places when either is pressed.
head("Puz64", 2, size=(340, 240))
RING = [(0, 0), (46, 0), (46, 46), (0, 46)]
# Each ring on a dark stone of its own, so that the three read apart.
for r in range(3):
    w(f"  shape _ rect x={26 + 100 * r} y=46 w=94 h=94 radius=10 fill=#2E2820 line=#8C8170 linewidth=2 noinput "
      "span=1..1")
# The two pairs a tap swaps (q2 with q6 over the top, q7 with q11 under the foot): each piece of a
# pair framed in gold, the two joined by a broad gold bracket between their cells' middles bearing a
# swap sign (two arrows, one each way) at its middle. A thin bracket and a sentence left a player
# unsure which pieces joined.
for a, b, edge, out_y in ((2, 6, 50, 40), (7, 11, 136, 146)):
    xa, xb = (30 + 100 * ((q - 1) // 4) + RING[(q - 1) % 4][0] + 20 for q in (a, b))
    for q in (a, b):
        cx, cy = 30 + 100 * ((q - 1) // 4) + RING[(q - 1) % 4][0], 50 + RING[(q - 1) % 4][1]
        w(f"  shape _ rect x={cx - 3} y={cy - 3} w=46 h=46 radius=8 fill=#D8AE48 noinput span=1..1")
    for x1, y1, x2, y2 in ((xa, edge, xa, out_y), (xa, out_y, xb, out_y), (xb, out_y, xb, edge)):
        level_art.road(w, x1, y1, x2, y2, 8, "#D8AE48", extra=" span=1..1")
    mx = (xa + xb) // 2
    w(f"  shape _ ellipse x={mx - 11} y={out_y - 11} w=22 h=22 fill=#2B2116 line=#D8AE48 linewidth=2 noinput "
      "span=1..1")
    w(f"  shape _ poly x={mx - 8} y={out_y - 7} points=0,3;5,0;5,2;16,2;16,4;5,4;5,6 fill=#F0D080 noinput span=1..1")
    w(f"  shape _ poly x={mx - 8} y={out_y + 1} points=16,3;11,0;11,2;0,2;0,4;11,4;11,6 fill=#F0D080 noinput "
      "span=1..1")
for r in range(3):
    for i, (dx, dy) in enumerate(RING):
        w(f"  place q{4 * r + i + 1} Pic12 x={30 + 100 * r + dx} y={50 + dy} span=1..1")
    arrow_button(f"n{r + 1}", 48 + 100 * r, 160, "\u21bb")
solved_seal()
# The child of a drag board the engine shows at a tap on a piece (the level's DragStyle::tapSign).
TAP_WORDS = "tapwords"
# zoom62: eight pieces dragged from the lower rows into the empty cells of the upper two; each
# cell's drop marker `hit` is its middle, and `w<i>` marks where cell i lies at rest.
w("symbol DropMark autoplay=no shape=rect w=16 h=16 fill=#000000 alpha=0")
level_art.colours(w, "Piece62", 9, "shape=rect w=40 h=40 radius=6 fill=#4A4136 line=#2E2820 linewidth=1",
                  COLOURS[:8] + [None], 30, 5)
w("  place hit DropMark x=12 y=12 noinput")
w("symbol HomeMark autoplay=no shape=rect w=4 h=4 fill=#000000 alpha=0")
head("Puz62", 2, size=(320, 240))
w("  shape _ rect x=26 y=16 w=208 h=100 radius=6 fill=#2E2820 noinput span=1..1")
for k in range(16):
    x, y = 30 + 50 * (k % 4), 20 + 50 * (k // 4) + (16 if k >= 8 else 0)
    w(f"  place w{k + 1} HomeMark x={x} y={y} noinput overlaps span=1..1")
    w(f"  place q{k + 1} Piece62 x={x} y={y} span=1..1")
# The board moves by drags, not taps: beside it a piece drawn dragged, from the lower rows up into
# the frame, says so without words.
w("  shape _ ellipse x=256 y=176 w=34 h=34 fill=#D8AE48 line=#2E2820 linewidth=1 noinput span=1..1")
for y in (150, 128, 106, 84):
    w(f"  shape _ rect x=270 y={y} w=6 h=12 radius=3 fill=#F0D080 noinput span=1..1")
w("  shape drag poly x=258 y=52 points=15,0;30,22;0,22 fill=#F0D080 noinput span=1..1")
w("  shape _ ellipse x=256 y=20 w=34 h=34 fill=#15110D line=#F0D080 linewidth=2 alpha=0.8 noinput span=1..1")
# What a tap on a piece shows a while: a tap moves nothing on a board that takes only drags.
w(f"  place {TAP_WORDS} DragTapWords x=0 y=246 hidden noinput span=1..1")
solved_seal()
# zoom65: six pieces, each onto its own place (the same colour), under four lamps.
for k in range(1, 7):
    c = COLOURS[k - 1]
    w(f"symbol Piece65_{k} frames=3 autoplay=no shape=ellipse w=40 h=40 fill={c} line=#2E2820 linewidth=1")
    w("  frame 3")
    w("    shape _ ellipse x=0 y=0 w=40 h=40 fill=#4A4136 opacity=0.8 noinput")
    w(f"symbol Place65_{k} frames=3 autoplay=no shape=rect w=46 h=46 radius=6 fill=#2E2820 line=#4A4136 linewidth=2")
    w("  frame 2")
    w(f"    shape _ ellipse x=3 y=3 w=40 h=40 fill={c} noinput")
w("symbol Lamp65 frames=2 autoplay=no shape=ellipse w=26 h=26 fill=#3A332A line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=3 y=3 w=20 h=20 fill=#F2A33A noinput")
head("Puz65", 2, size=(340, 250))
for k in range(1, 7):
    c = COLOURS[k - 1]
    px, py = 30 + 50 * (k - 1), 170
    w(f"  place w{k} HomeMark x={px} y={py} noinput overlaps span=1..1")
    w(f"  place mchit{k} Place65_{k} x={27 + 50 * (k - 1)} y=80 span=1..1")
    w(f"  shape _ ellipse x={40 + 50 * (k - 1)} y=93 w=20 h=20 fill={c} opacity=0.5 noinput span=1..1")
    w(f"  place mc{k} Piece65_{k} x={px} y={py} span=1..1")
for l in range(1, 5):
    w(f"  place l{l} Lamp65 x={70 + 50 * (l - 1)} y=20 span=1..1")
# Under the board's rule, what a tap on a piece shows a while.
w(f"  place {TAP_WORDS} DragTapWords x=10 y=296 hidden noinput span=1..1")
solved_seal()
# zoom61: the carrier between two columns of five cells, left the pieces' start and right their
# goal, 85 apart. Its two pockets sit on its left side, one above the other, each with its marker;
# turned half round they face right in the other order. It rests at x -113 (pivot in its middle)
# and docks at -172, or -40 turned; the upper and lower stops touch it at its top and bottom height.
w("symbol Marker61 autoplay=no shape=rect w=20 h=20 fill=#000000 alpha=0")
w("symbol Stop61 autoplay=no shape=rect w=20 h=12 radius=3 fill=#5A5044 line=#3A332A linewidth=1")
w("symbol Carrier61 autoplay=no")
w("  shape body rect x=-55 y=-70 w=70 h=140 radius=10 fill=#8C6A3E shade=#5A4226 line=#F0D080 linewidth=2")
w("  shape _ rect x=-8 y=-10 w=40 h=20 radius=4 fill=#5A4226 noinput")
for pocket, dy in ((11, -42), (12, 43)):
    w(f"  place q{pocket} Tile6 x=-50 y={dy - 20} noinput")
    w(f"  place hit{pocket - 10} Marker61 x=-40 y={dy - 10} noinput overlaps")
w("symbol Puz61 frames=2 autoplay=no")
w(f"  shape face rect x=-240 y=-30 w=400 h=450 {PANEL} noinput")
for k in range(5):
    for col, cx in ((0, -202), (1, -10)):
        w(f"  shape _ rect x={cx - 24} y={18 + 85 * k - 24} w=48 h=48 radius=6 fill=#2E2820 noinput span=1..1")
        w(f"  place q{k + 1 + 5 * col} Tile6 x={cx - 20} y={18 + 85 * k - 20} span=1..1")
w("  place hit1 Stop61 x=-123 y=-18 noinput span=1..1")
w("  place hit2 Stop61 x=-123 y=382 noinput span=1..1")
w("  place scorp Carrier61 x=-113 y=60 span=1..1")
arrow_button("l1", 50, 120, "\u25b2")
arrow_button("l2", 50, 200, "\u25bc")
arrow_button("rot", 50, 280, "\u21bb")
# While the carrier moves the board takes no press: a shade over its buttons says so until it stops.
w("  shape moving rect x=44 y=114 w=48 h=202 radius=8 fill=#15110D alpha=0.65 noinput hidden span=1..1")
solved_seal()
# zoom87's clue toggle: frame 2 shows the goal in the board's pictures.
w("symbol Goal87 autoplay=no shape=rect w=90 h=90 radius=6 fill=#2B2116")
for k, f in enumerate(BOARDS["zoom87"]["goal"] if "zoom87" in BOARDS else []):
    if f != 9:
        w(f"  shape _ ellipse x={6 + 28 * (k % 3)} y={6 + 28 * (k // 3)} w=22 h=22 fill={COLOURS[f - 1]} noinput")
w()

# ---- Scene clips: the doors stand in their rendered doorways, shut as rendered, open as their
# layer on the last frame, where the way on stands in the doorway.
def door_symbol(sym, clip, room, to, frames=10, labels="", takes=None):
    """Door `clip` of `room` as its rendered doorway holds it; `takes`: the icon of the item it waits
    for, drawn faint in a hollow on its leaf."""
    box = ART[room]["places"][clip]
    _, _, k, high = level_art.render_clip_at(box)
    lab = f" labels={labels}" if labels else ""
    w(f"symbol {sym} frames={frames}{lab} autoplay=no shape=rect w={level_art.RENDER_UNITS} h={high} "
      "fill=#000000 alpha=0")
    w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 "
      f"span=1..{frames - 1}")
    if takes:
        d = round(56 / k)
        x, y = level_art.render_face(box, "door", 0.0, 1.5)
        w(f"  shape _ rect x={round(x - d / 2)} y={round(y - d / 2)} w={d} h={d} radius={round(d / 6)} fill=#2E2820 "
          f"line=#D8AE48 linewidth=2 noinput span=1..{frames - 1}")
        w(f"  place _ {takes} x={round(x - 23 / k)} y={round(y - 23 / k)} sx={1 / k:.3f} sy={1 / k:.3f} alpha=0.35 "
          f"noinput span=1..{frames - 1}")
    level_art.render_layer(w, ART, f"{room}.{clip}.open", box, f" on={frames}")
    if to:
        level_art.render_door_way(w, to, high, k, frames)
    w()


def card_door(sym, frames=10, takes=None):
    """A door as the hint card draws it, with the item it waits for faint on its leaf."""
    w(f"symbol {sym} frames={frames} autoplay=no shape=poly points=0,110;0,34;14,10;50,0;86,10;100,34;100,110 "
      "fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=2")
    w("  shape leaf poly x=8 y=8 points=0,102;0,28;12,8;42,0;72,8;84,28;84,102 fill=#7A4C28 shade=#4A2E18 noinput")
    w("  shape _ ellipse x=64 y=56 w=10 h=10 fill=#D8AE48 noinput")
    if takes:
        w("  shape _ rect x=22 y=30 w=48 h=48 radius=8 fill=#2E2820 line=#D8AE48 linewidth=2 noinput")
        w(f"  place _ {takes} x=26 y=34 alpha=0.35 noinput")


door_symbol("DoorBg2", "doorbg2", "main2", "dmain3", labels="a1:2")
# The door of main2 waits for the head, the recess beside it for the ladder: each shows its item faint.
door_symbol("MainDoor2", "maindoor2", "main2", "main4", takes=ICON["Head"])
# The room 2 hint card's pictures of the two.
card_door("MainDoor2Card", frames=2, takes=ICON["Head"])
door_symbol("MainDoor5", "maindoor5", "main5", "main7")
door_symbol("Door7", "door7", "main7", "main8")
# The niche high over main2's door, its carving out of reach: the ladder put there stands on the
# door's lintel up to its sill, drawn by the engine, and the niche is looked at closer from its top.
# Stood on the floor it ran across the doorway, behind the way's plate once the door was open, and
# the way read as barred by it.
BOX21 = ART["main2"]["places"]["zoom21"]
_, _, K21, HIGH21 = level_art.render_clip_at(BOX21)
w(f"symbol LadderBg2 frames=10 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={HIGH21} fill=#000000 alpha=0")
w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={HIGH21 / 100:.2f} alpha=0 span=1..9")
# Until the ladder is there, its outline stands faint in the niche, the way a hollow shows its item.
w(f"  place _ {ICON['Ladder']} x=104 y={round(HIGH21 / 2 - 46)} sx=2 sy=2 alpha=0.4 noinput on=1")
_sill = round(HIGH21 * 0.92)
# The lintel's top is the door's box's: the ladder's feet rest on it, a little in.
_foot = round((ART["main2"]["places"]["maindoor2"][1] + 2 - BOX21[1]) / K21)
assert _foot - _sill > 150, (_sill, _foot)
for x in (96, 190):
    w(f"  shape _ rect x={x} y={_sill} w=14 h={_foot - _sill} fill=#A0693A shade=#6A4222 noinput span=2..10")
for y in range(_sill + 30, _foot - 10, 46):
    w(f"  shape _ rect x=108 y={y} w=84 h=10 fill=#7A4C28 noinput span=2..10")
w(f"  place zoom21 Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={HIGH21 / 100:.2f} alpha=0 on=10")


def ladder_outline(on=""):
    """The recess waiting for its ladder, as the hint card draws it: the ladder's outline and the
    carving faint above."""
    w(f"  shape _ rect x=30 y=70 w=50 h=88 fill=#2E2820 line=#D8AE48 linewidth=2 noinput{on}")
    w(f"  place _ {ICON['Ladder']} x=33 y=95 sx=1.2 sy=1.2 alpha=0.35 noinput{on}")
    w(f"  place _ SpotCarving x=5 y=4 alpha=0.5 noinput{on}")


w("symbol LadderBg2Card autoplay=no shape=rect w=110 h=160 radius=4 fill=#3A332A shade=#241F19 line=#8C8170 "
  "linewidth=2")
ladder_outline()
w("symbol King9 autoplay=no shape=poly points=20,0;60,0;66,30;80,140;0,140;14,30 fill=#D8AE48 shade=#9A6A2C")
w("  shape _ ellipse x=26 y=10 w=28 h=28 fill=#E9DCB5 noinput")
w()

# ---- The path trap of main8: ten stones, the frog's three routes, the man, the door.
STONE_AT = {1: (222, 366), 2: (272, 309), 3: (272, 406), 4: (323, 358), 5: (373, 301), 6: (373, 399),
            7: (424, 342), 8: (474, 294), 9: (474, 399), 10: (524, 350)}
STONE_K = 0.8
w("symbol Stone frames=2 autoplay=no shape=ellipse w=70 h=44 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ rect x=27 y=-30 w=16 h=40 radius=6 fill=#B23A3A noinput")
w("    shape _ ellipse x=25 y=-46 w=20 h=20 fill=#E9DCB5 noinput")
ROUTES = [[1, 2, 4, 6, 5, 8, 6, 8], [1, 3, 4, 7, 3, 6, 10, 9], [1, 3, 2, 6, 4, 7, 10, 8]]
# Frames the frog stays on each stone (the game runs 30 a second): long enough to see where it is.
HOP = 18
FROG_START = (150, 425)
for k, route in enumerate(ROUTES, start=1):
    frames = 1 + HOP * len(route)
    w(f"symbol Route{k} frames={frames} autoplay=no")
    # The frog waits on the bank beside the man, so its hop onto the first stone is seen like the others.
    w(f"  place _ StIconFrog x={FROG_START[0]} y={FROG_START[1]} noinput")
    for i, s in enumerate(route):
        x, y = STONE_AT[s]
        w(f"    key {2 + HOP * i} x={x + 5} y={y - 30}")
w("symbol Frog autoplay=no")
for k in range(1, 4):
    w(f"  place i{k} Route{k} x=0 y=0 noinput")
w("symbol Man autoplay=no shape=rect w=18 h=44 radius=6 fill=#B23A3A")
w("  shape _ ellipse x=-1 y=-20 w=20 h=20 fill=#E9DCB5 noinput")
# The trap's way out is the room's rendered door, opened once the frog's path is walked.
TRAP_DOOR = ART["main8"]["places"]["doorg"]
_, _, _, _high = level_art.render_clip_at(TRAP_DOOR)
w(f"symbol TrapDoor frames=2 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={_high} fill=#000000 alpha=0")
w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={_high / 100:.2f} alpha=0")
level_art.render_layer(w, ART, "main8.doorg.open", TRAP_DOOR, " on=2")
level_art.life_panel(w, "LifePanel13", "drowntxt", "tarv", caption=(180, 30), wide=280, high=170)
# The pool lies in the floor between the room's doorways, the stones in it clear of the item name
# the play bar shows under them.
w("symbol Pool autoplay=no shape=rect w=380 h=160 radius=20 fill=#2E5A4A shade=#1E3A30 line=#7FD8C0 linewidth=2")
w("symbol PathTrap autoplay=no")
w("  place _ Pool x=212 y=288 noinput")
for s, (x, y) in STONE_AT.items():
    w(f"  place n{s} Stone x={x} y={y} sx={STONE_K} sy={STONE_K}")
w("  place man1 Man x=190 y=410 noinput")
# The frog waiting on the bank takes the tap that sets it hopping, as its badge does: under it, so
# that the frog drawn over it lets the press through.
w(f"  place frogbank Place x={FROG_START[0] - 6} y={FROG_START[1] - 6} sx=0.56 sy=0.54 alpha=0")
w("  place frog Frog x=0 y=0 noinput")
w("  button hit x=20 y=60 w=60 h=60 radius=30 fill=#2E9C74 line=#F0D080 linewidth=2 label=\"\"")
w("  place _ StIconFrog x=30 y=70 noinput")
_x, _y, _k, _ = level_art.render_clip_at(TRAP_DOOR)
w(f"  place doorg TrapDoor x={_x} y={_y} sx={_k:.3f} sy={_k:.3f}")
w("  place tskip1 LangButton x=300 y=60")
# Between the skip button and the pool, clear of the frog and the door: what the trap asks.
w("  place rule FrogWords x=90 y=104 noinput")
# The panel comes up when the player presses the trap, over the back wall: its try button stands
# clear of the trap's controls, the stones in the pool, and the panel of the skip button.
w("  place txt LifePanel13 x=252 y=96 overlaps")
w()

# ---- The stories.
INTRO_FRAMES = 90
w("symbol Dia1 languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
w(f"symbol Intro frames={INTRO_FRAMES} labels=a1:2,a2:{INTRO_FRAMES} autoplay=no shape=rect w=560 h=340 radius=12 "
  "fill=#141821 line=#D8AE48 linewidth=2")
w("  shape _ poly x=180 y=120 points=0,200;100,0;200,200 fill=#6B6152 shade=#4A4136 noinput")
w("  shape _ rect x=255 y=250 w=50 h=70 fill=#141821 noinput")
w("  shape sand rect x=0 y=300 w=560 h=40 radius=12 fill=#9C7F55 noinput")
w("    key 2 y=330")
w("    key 60 y=300")
w(f"  place dia1 Dia1 x=50 y=20 span=26..{INTRO_FRAMES}")
ENDING_FRAMES = 1900
CUES = [96, 307, 573, 929, 1149, 1389, 1651, 1685, 1813]
for k in range(2, 11):
    w(f"symbol Dia{k} languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
level_art.voice_clip(w, "voice13")
w(f"symbol Ending frames={ENDING_FRAMES} labels=a1:2,a2:{ENDING_FRAMES} autoplay=no shape=rect w=560 h=340 radius=12 "
  "fill=#141821 line=#F2A33A linewidth=2")
# Its pictures follow its words, each from its cue: the king's eyes lit by the diamonds, the floor
# cracking before him and opening on a stair, the stair climbing to a thin line of light in a warm
# air, the last stone pushed aside, the sun over the desert and the sand closing over the crypt.
# The words ran under one still picture of a rising sun.
END = dict(zip(("eyes", "grinds", "stair", "climbs", "warm", "stone", "sun", "desert", "covers"), CUES))
HALL = f"span=1..{END['sun'] - 1}"
w(f"  shape crypt rect x=4 y=4 w=552 h=276 radius=10 fill=#2E2820 shade=#1E1A15 noinput {HALL}")
w(f"  place king King9 x=240 y=130 noinput span=1..{END['stair'] - 1}")
for ex in (29, 45):
    w(f"  shape _ ellipse x={240 + ex} y=148 w=7 h=7 fill=#7FD8F0 line=#FFFFFF linewidth=1 noinput "
      f"span={END['eyes']}..{END['stair'] - 1}")
w("  shape crack poly x=190 y=266 points=0,8;40,2;80,10;120,0;180,8;180,12;120,5;80,14;40,6;0,12 fill=#15110D "
  f"noinput span={END['grinds']}..{END['stair'] - 1}")
# The floor opens on a stair going down, step after step.
w(f"  shape hole rect x=170 y=190 w=220 h=90 fill=#15110D noinput span={END['stair']}..{END['climbs'] - 1}")
for i in range(4):
    w(f"  shape _ rect x={180 + 12 * i} y={200 + 20 * i} w={200 - 24 * i} h=10 fill=#6B6152 noinput "
      f"span={END['stair'] + 40 * i}..{END['climbs'] - 1}")
# The stair climbs to a thin line of light, the air warming as it goes.
w(f"  shape light rect x=430 y=36 w=110 h=5 fill=#FFF4D8 noinput span={END['climbs']}..{END['stone'] - 1}")
for i in range(7):
    w(f"  shape _ rect x={40 + 60 * i} y={246 - 30 * i} w=80 h={34 + 30 * i} fill=#6B6152 shade=#4A4136 noinput "
      f"span={END['climbs']}..{END['stone'] - 1}")
w(f"  shape warm rect x=4 y=4 w=552 h=276 radius=10 fill=#F2A33A alpha=0.15 noinput span={END['warm']}..{END['stone'] - 1}")
# The last stone slides aside before the daylight.
w(f"  shape day rect x=170 y=50 w=220 h=150 fill=#FFF4D8 noinput span={END['stone']}..{END['sun'] - 1}")
w(f"  shape stone rect x=170 y=50 w=220 h=150 fill=#8C8170 shade=#5A5044 noinput span={END['stone']}..{END['sun'] - 1}")
level_art.key_steps(w, END["stone"], END["stone"] + 200, 170, 336, prop="x", every=10)
w(f"  shape _ rect x=150 y=200 w=260 h=80 fill=#6B6152 shade=#4A4136 noinput span={END['stone']}..{END['sun'] - 1}")
# Out in the sun: the sky, the sun rising over the dunes, and the sand closing over the crypt behind.
OUT = f"span={END['sun']}..{ENDING_FRAMES}"
w(f"  shape sky rect x=4 y=4 w=552 h=276 radius=10 fill=#9CCBE8 shade=#E9F4FA noinput {OUT}")
w(f"  shape sun ellipse x=230 y=40 w=100 h=100 fill=#F2A33A noinput {OUT}")
level_art.key_steps(w, END["sun"], ENDING_FRAMES - 40, 200, 40, every=10)
w(f"  shape dunes poly x=4 y=180 points=0,40;120,10;260,30;400,0;552,26;552,100;0,100 fill=#E0C48A shade=#B89A5E "
  f"noinput {OUT}")
w(f"  shape mound poly x=60 y=280 points=0,60;60,10;120,0;180,14;240,60 fill=#C9A66A noinput "
  f"span={END['covers']}..{ENDING_FRAMES}")
level_art.key_steps(w, END["covers"], ENDING_FRAMES - 20, 280, 220, every=6)
w("  shape sand rect x=0 y=280 w=560 h=60 radius=12 fill=#9C7F55 noinput")
w("  place mc1 VoiceClip x=0 y=0")
# The captions stand on the sand, below the rising sun.
for k, a, b in level_art.cue_spans(CUES, ENDING_FRAMES):
    w(f"  place dia{k + 1} Dia{k + 1} x=50 y=290 span={a}..{b}")
w()

# ---- Item views.
def recipe_card(item, z, indent):
    """The card of item `item`, put together in the bag, over close-up z's object: the words and
    what goes in it with what it makes."""
    takes, gives = BAG_RECIPES[item]
    y = R.box(z)[1]
    # Over the object (and over the margin of its clip's rendered state), clear of what the
    # close-up presses and of the play bar.
    w(f"{indent}place combine CombineWords x=190 y={y - 66} noinput")
    recipe([item] + takes, gives[0], y - 38, indent, "", cx=400)


def recipe_symbol(z):
    """Recipe<z>: the card of what close-up z hands out, in stage units, for its clip to show once
    it hands it out."""
    w(f"symbol Recipe{z} autoplay=no")
    recipe_card(next(i for i, f in RECIPE_AT.items() if f == z), z, "  ")


def recipe(parts, made, y, indent="  ", suffix="", cx=150):
    """A line of what is made from what, centred on `cx` (a 300-wide view's middle) at height `y`:
    the icons of the items `parts` with "+" between them, an arrow and the item made (with its
    mark), each on a small dark disc."""
    items = list(parts) + [made]
    x0 = cx - (34 * len(items) + 28 * (len(items) - 1)) // 2
    for i, f in enumerate(items):
        x = x0 + 62 * i
        w(f"{indent}shape _ ellipse x={x} y={y} w=34 h=34 fill=#141821 line=#D8AE48 linewidth=1 noinput{suffix}")
        w(f"{indent}place _ {ICON[CAP[f]]} x={x + 3} y={y + 3} sx=0.7 sy=0.7 noinput{suffix}")
        if f in MARKS:
            MARKS[f](w, x + 20, y + 20, 12, indent, suffix)
        if 0 < i < len(items) - 1:
            w(f"{indent}text _ x={x - 28} y={y + 4} w=28 h=26 size=22 bold align=center colour=#F4E6C0 "
              f"noinput{suffix} \"+\"")
    w(f"{indent}shape _ poly x={x0 + 62 * len(parts) - 26} y={y + 9} points=0,5;14,5;14,0;24,8;14,16;14,11;0,11 "
      f"fill=#D8AE48 noinput{suffix}")


for _z in sorted(INSIDE_RECIPES):
    recipe_symbol(_z)


def clue_scroll(sym, text, lock=None):
    """A paper that opens on a press onto `text`; the code of a lock shows under that lock's sign."""
    w(f"symbol {sym} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 {PAPER}")
    level_art.folded_sheet(w, 9)
    if text:
        w(f"  text clue x=20 y=80 w=260 h=40 size=22 bold align=center colour=#2B2116 noinput on=10 \"{text}\"")
    if lock:
        level_art.room_sign(lambda line: w(line + " on=10"), PAIR_SIGN[lock], 126, 26, 48, indent="  ")


def taps_order(n):
    return " ".join(b for b in TAPS[n]["answer"].split("n") if b)


# The scroll that wakes zoom62's drag board holds the board's plan: its goal, drawn as the board's
# card draws it (signs here read as a code for some lock).
clue_scroll("Scroll3", None)
w("  place _ Goal62 x=96 y=46 sx=0.5 sy=0.5 noinput on=10")
clue_scroll("Tick6", taps_order(52))
clue_scroll("Direction7", code(76), 76)
clue_scroll("Arrow8", taps_order(73), 73)
clue_scroll("Graph9", code(82), 82)
clue_scroll("Insect10", code(81), 81)
w("symbol Bench frames=10 autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 line=#9C7F55 linewidth=2")
w("  shape _ rect x=40 y=90 w=220 h=20 radius=6 fill=#7A4C28 shade=#4A2E18 noinput span=1..9")
# What the bench makes from what, over it: the stick and a knife give the carved stick; the stick
# lies on the bench, the knife's place beside it shows the knife faint.
recipe([10, 22], CARVED, 20, "  ", " span=1..9")
w(f"  place _ {ICON['Stick']} x=90 y=62 sx=1.2 sy=1.2 noinput span=1..9")
w(f"  shape _ ellipse x=170 y=56 w=52 h=52 {HOLE} noinput span=1..9")
w(f"  place _ {ICON['Knife']} x=176 y=62 alpha=0.35 noinput span=1..9")
w("  place mc Item frame=54 stop x=127 y=120 on=10")
w("symbol Box5 frames=10 autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 line=#9C7F55 linewidth=2")
w("  place _ StIconBox x=110 y=40 sx=2 sy=2 noinput span=1..9")
w("  place mc Item frame=57 stop x=127 y=120 on=10")
w("symbol Head4 frames=10 autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 line=#9C7F55 linewidth=2")
# The mould itself, large, above the hollows its two parts go in.
w(f"  place _ {ICON['Mould']} x=126 y=22 sx=1.2 sy=1.2 noinput span=1..9")
w(f"  shape _ ellipse x=80 y=80 w=46 h=46 {HOLE} noinput")
w(f"  shape _ ellipse x=170 y=80 w=46 h=46 {HOLE} noinput")
w(f"  place _ {ICON['Face']} x=83 y=83 alpha=0.3 noinput")
w(f"  place _ {ICON['Beard']} x=173 y=83 alpha=0.3 noinput")
w("  place h1 Socket13 x=80 y=80")
w("  place h2 Socket20 x=170 y=80")
# What the mould makes with the face and the beard in it: the stone head main2's door takes.
recipe([19, 13, 20], 56, 148, "  ", " span=1..9")
w("  place mc Item frame=56 stop x=127 y=140 on=10")
# The ladder: the stick goes in (p1) to wait for the ropes at "s2", which tie it (p2) into the
# whole ladder at "s3".
w("symbol Ladder2 frames=16 labels=s1:1,p1:2,s2:8,p2:9,s3:16 autoplay=no shape=rect w=300 h=200 radius=12 "
  "fill=#3A2E22 line=#9C7F55 linewidth=2")
w("  place _ StIconLadder x=40 y=60 noinput")
# Until the stick is in, its place is marked by its shadow in a gold frame, and the ropes' holes
# stand dim: the stick goes first.
w("  shape _ rect x=86 y=56 w=54 h=54 radius=6 fill=#2E2820 line=#D8AE48 linewidth=3 noinput span=1..7")
w("  place _ StIconStick x=90 y=60 alpha=0.35 noinput span=1..7")
carved_mark(w, 115, 86, 16, "  ", " span=1..7")
# The carved stick it wants is made on the stick's bench: the recipe under its place.
recipe([10, 22], CARVED, 124, "  ", " span=1..7")
w(f"  shape _ ellipse x=150 y=60 w=46 h=46 {HOLE} alpha=0.35 noinput span=1..7")
w(f"  shape _ ellipse x=210 y=60 w=46 h=46 {HOLE} alpha=0.35 noinput span=1..7")
w("  place _ StIconStick x=90 y=60 noinput span=8..16")
carved_mark(w, 115, 86, 16, "  ", " span=8..16")
w(f"  shape _ ellipse x=150 y=60 w=46 h=46 {HOLE} noinput span=8..16")
w(f"  shape _ ellipse x=210 y=60 w=46 h=46 {HOLE} noinput span=8..16")
for x in (153, 213):
    w(f"  place _ {ICON['Rope']} x={x} y=63 alpha=0.3 noinput")
# The ropes' places stand from the first frame (hidden while empty), so a ladder opened again keeps
# the rope already tied.
# Either rope ties into the first free hole: the holes are numbered so.
level_art.hole_numbers(w, 2, 150, 60, 60, "1..15", 46)
w("  place h1 Socket9 x=150 y=60")
w("  place h2 Socket18 x=210 y=60")
w("  place mc Item frame=55 stop x=127 y=120 on=16")
w()

w("symbol Toggle frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#3C64B4 shade=#1C2E5A line=#F0D080 linewidth=1")
w("  shape _ ellipse x=14 y=14 w=16 h=16 fill=#F4E6C0 noinput")
w("  frame 2")
w("    place _ Goal87 x=-100 y=-40 noinput overlaps")
w()

# The scenes' copies of the close-ups' clips that stand on their hot-spots' objects: each with its
# clip's frames and labels, clear while the spot is as it was, showing its object's rendered state
# as the scene's scripts move it there (the sockets filled, the item put in, the object opened on
# its rewards, which can be taken there); presses elsewhere go through to the hot-spot. The gates,
# the boards of zoom6 and zoom67 and zoom44's slab are copies of their own, written above.
OWN_COPIES = {6, 28, 44, 67} | set(GATES)
COPIED = sorted(z for zs in SPEC.copies().values() for z in zs if z not in OWN_COPIES)
for z in COPIED:
    clip = f"puz{z}"
    items, children = reward_of(clip)
    head_ = level_art.clip_head(out, f"Puz{z}")

    def copy(z=z, clip=clip, items=items, children=children):
        socks = SOCKETS.get((f"zoom{z}", clip), [])
        if socks:
            sockets_in(z, socks, copy=True)
        if clip in DROPS:
            gone = head_["frames"] - 1 if items else None
            level_art.drop_slot(w, DROPS[clip]["items"][0], 50, until=gone or head_["frames"], hollow_until=gone)
        if kind(z) == "open":
            native(lambda: free_catch(z))
        rewards(z, items, head_["frames"], children, scale=0.7)
    laid(z, f"Puz{z}Copy", head_["frames"], head_["labels"], copy, scene_of(z), LAYER_OF.get(f"Puz{z}"))


def copy_extra(z):
    """How close-up zoom<z>'s copy stands over its hot-spot: it takes no press itself, its rewards
    do, but for a clip that gives them on its close-up only, whose copy lets every press through."""
    return " noinput nochildinput" if PUZZLES[f"puz{z}"]["closeUpOnly"] else " noinput"


# The copies the close-ups show of the neighbours at their edges, as they stand: the room's copy of
# each clip, its layers from its own close-up's render, without the hot-spot the room's copy carries.
# Room 4's pedestal drew the eye chest beside it shut once open, room 6's medallions the lever beside
# them unpulled and a filled medallion empty. The gates' copies, which lead into their boards, main1's
# board, which carries the way on, and the slab, which carries the way to main5, are left out: up
# close they would show a way that is not taken there. But where the render draws a gate's state it
# is drawn as it stands, without its way: room 3's two-piece socket stood empty beside the close-ups
# around it once both pieces were in.
NOT_BESIDE = re.compile(r"\s+place zoom\d+ Place")
NO_NEIGHBOUR = {6, 44}
# The level lays its clips itself (laid): the kit's rule knows them by the copies written.
R.clips |= {z for z in range(1, 96) if f"symbol Puz{z}Copy " in "\n".join(out)}
BESIDE = {z: R.neighbours(z, [m for m in sorted(R.clips - NO_NEIGHBOUR) if m not in GATES or R.changes(m)])
          for z in range(1, 96)}
R.beside_copies(out, BESIDE, (0, 46, 724, 414), NOT_BESIDE)
w()

# ---- The level timeline: the first hall behind the title; each view its own render.
LAST = "iner13"
w("symbol Level13 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN, 60, "colour=#FFF4D8 "),
                       level_art.COIN_CORNER, lambda: level_art.title_plate(w), inst_x=310, inst_y=(140, 190))
w("  frame stpromo")
w("    place gprst Intro x=120 y=70")
w("  frame game")

# Each scene's doors, standing in their doorways: {door: its clip's symbol}. The trap's door is its
# clip's; the slab of main3 is the copy of zoom44, the ladder's niche carried by its clip.
DOORS = {"doorbg2": "DoorBg2", "maindoor2": "MainDoor2", "maindoor5": "MainDoor5", "door7": "Door7"}
# main1's and main2's small finds lie in their niches, main4's two and main5's handle on their
# pedestals, each shown there until it is taken (`obj<item>`, its scene's row hides it): the handle,
# drawn only up close, went unseen from its room.
SHOWN_LYING = {1, 2, 3, 7, 8, 9, 11, 12, 13, 18, 23, 40, 45, 50}
# The close-ups whose scene shows their clip's own copy (the board, the slab, the lever): their
# hot-spot lies on the object under it, the copy letting presses through.
ON_COPY = {6, 44, 67}
SPENT = level_art.spent_spots(SPEC)
SIGN_OF = {}   # {hot-spot: the sign it bears in its room}
LIES_AT = {"niche": SIZES["niche"][2] + 0.33, "pedestal": SIZES["pedestal"][1] - 0.12}
# main7's eight nooks lie on the cabinet of zoom78, where the player looks at them closer.
NOOKS = list(range(88, 96))


def lying_k(z):
    """The size, of its own, a find lying on close-up z's object is drawn at in its room: larger on a
    pedestal's top, which the room sees from afar, than in a niche."""
    return 0.75 if R.prop(z) == "pedestal" else 0.6


def lying_at(z, view, k):
    """Where the item of close-up z lies in `view`, k times its size: on a niche's sill, on a
    pedestal's top."""
    x, y = R.stage(z, 0.0, LIES_AT[R.prop(z)], view)
    if R.prop(z) == "pedestal":
        # Seen from the room a find on a pedestal's top would stand above the pedestal's box: it sits
        # on the top's front edge instead, so that a press on it opens the pedestal's close-up.
        y = max(y, ART[view]["places"][f"zoom{z}"][1] + 6)
    return round(x - 23 * k), round(y - 23 * k)


def sign_at(name, box):
    """(x, y, d) of the sign object `name` bears where it lies at `box` (a drop target's at its foot)."""
    return level_art.render_sign_at(box, low=f"puz{level_art.number(name, 'zoom')}" in DROPS, prop=PROP[name])


# A board stands in its room as a panel, played through its gate (the close-up a solve leads to):
# a tap on the panel leads there (the description's navigation), until the gate has handed out all
# it holds; then the room hides the panel's hot-spot and its spent seal shows it is done with.
BOARD_FROM = (360, 44)   # the plate of a sign of two lines (the dial doors')
GATE_OF = {int(s["view"][4:]): s["destination"] for s in SPEC["skippable"]}
SIGN_SYMBOLS = []   # the symbols of the signs the timeline shows, written before it


def sign_plate(sym):
    """The dark plate of a sign of two lines, `sym`, written before the timeline."""
    SIGN_SYMBOLS.append(f"symbol {sym} languages tag=Word autoplay=no shape=rect w={BOARD_FROM[0]} h={BOARD_FROM[1]} "
                        "radius=6 fill=#2B2116 alpha=0.85")


def board_panel(z, label, box, avoid):
    gate = GATE_OF[z]
    assert scene_of(int(gate[4:])) == label, (z, gate, label)
    x, y, bw, bh = box
    w(f"    place board{z} Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0")
    level_art.spent_mark(w, f"board{z}", (x, y, 1), (bw, bh), avoid=avoid)


# The doors of rooms 5 and 7 open of themselves once the dial elsewhere in their room takes its key
# (the chest's key bearing the dial's mark): a tap on one while shut says so with the key's
# picture, where "shut for now" left the first player to find out that the dial had opened it.
DIAL_DOORS = {"main5": ("maindoor5", 44), "main7": ("door7", 50)}


def dial_door(door, key, places):
    sym = f"DialDoor{key}"
    sign_plate(sym)
    level_art.sign_item(SIGN_SYMBOLS.append, key, "Slot", BOARD_FROM[1])
    x, y, bw, bh = places[door]
    sx = max(46, min(round(x + bw / 2 - BOARD_FROM[0] / 2), 722 - BOARD_FROM[0]))
    # Low on the door, clear of the way's plate beside it at its middle's height.
    w(f"    place {door}_waiting {sym} x={sx} y={round(y + bh * 0.62)} hidden noinput")


def scene_objects(label, objects, places, signs=()):
    """The doors and hot-spots of scene `label` over their rendered boxes, the spent seal on each
    hot-spot the room hides once done with; the gates' hot-spots are their copies', zoom21's the
    ladder's clip's, the trap's door its clip's."""
    for name in objects:
        z = level_art.number(name, "zoom") if name.startswith("zoom") else None
        if name in DOORS:
            bx, by, k, _ = level_art.render_clip_at(places[name])
            w(f"    place {name} {DOORS[name]} x={bx} y={by} sx={k:.3f} sy={k:.3f}")
        elif z and z not in GATES and z != 21:
            box = places[name]
            if z in SHOWN_LYING:
                # A press on a find seen in the room lands on its hot-spot.
                k = lying_k(z)
                ix, iy = lying_at(z, label, k)
                assert box[0] <= ix + 23 * k <= box[0] + box[2] and box[1] <= iy + 23 * k <= box[1] + box[3], \
                    (name, box)
            level_art.render_spot(w, name, box, "hidden" if z in SKIPS else "")
            if name in SPENT or z in SKIPS:
                # Done with: the engine shows this seal once the room hides the hot-spot, on none of
                # the room's other objects (room 3's moon panel's lay over the seal beside it).
                bx, by, bw, bh = places[name]
                # A sign's box is the square round its sign, its corners bare: held to the whole box,
                # room 1's seals beside the leaf and eye orbs fell to their niches' foot, where they
                # went unseen.
                others = [(ox - 8, oy - 8, ow + 16, oh + 16) for o in objects if o != name and o in places
                          for ox, oy, ow, oh in [places[o]]] + [(sx + 2, sy + 2, sw - 4, sh - 4)
                                                                for sx, sy, sw, sh in signs]
                if z in SKIPS:
                    board_panel(z, label, box, others)
                else:
                    level_art.spent_mark(w, name, (bx, by, 1), (bw, bh), avoid=others)


for room in ROOMS:
    label, places = room["name"], ART[room["name"]]["places"]
    s = level_art.number(label, "main")
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    w(f"  frame {label}")
    level_art.render_background(w, label, f"art_{label}")
    if s == 8:
        w("    place eqypth_trap PathTrap x=0 y=0")
    # Signs tell a room's like objects apart; a lock and its clue bear their pair's sign.
    signed = level_art.render_signs([f"zoom{z}" for z in zooms if z not in SKIPS and z not in PAIR_SIGN], PROP,
                                    avoid={PAIR_SIGN[z] for z in zooms if z in PAIR_SIGN})
    signed.update({f"zoom{z}": PAIR_SIGN[z] for z in zooms if z in PAIR_SIGN})
    SIGN_OF.update(signed)
    sign_boxes = [(x, y, d, d) for name in signed for x, y, d in [sign_at(name, places[name])]]
    scene_objects(label, [o["name"] for o in room["objects"]], places, sign_boxes)
    if label in DIAL_DOORS:
        dial_door(*DIAL_DOORS[label], places)
    for z, key in DIAL_KEYS.items():
        if f"zoom{z}" in places:
            # The key in its dial's keyhole, at the dial's middle, once the dial has taken it (the
            # level's code shows it): the room said nothing of where the key had gone.
            bx, by, bw, bh = places[f"zoom{z}"]
            w(f"    place key{z} Item frame={key} stop x={round(bx + bw / 2 - 15)} y={round(by + bh / 2 - 15)} "
              "sx=0.65 sy=0.65 hidden noinput")
    if s == 2:
        # Over the door's lintel it stands on: under the door, the open door's layer cut the ladder
        # off below the niche. Its rails and rungs take no press.
        x, y, k, _ = level_art.render_clip_at(BOX21)
        w(f"    place ladderbg2 LadderBg2 x={x} y={y} sx={k:.3f} sy={k:.3f}")
    def lie(on_pedestal):
        for z in zooms:
            if z in SHOWN_LYING and (R.prop(z) == "pedestal") == on_pedestal:
                k = lying_k(z)
                x, y = lying_at(z, label, k)
                w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x={x} y={y} sx={k} sy={k} noinput")
    lie(False)
    # A chest that opens at a press bears its sign over the free catch its copy draws.
    over_copy = {name for name in signed if kind(int(name[4:])) == "open" and int(name[4:]) in COPIED}
    for name, sign in signed.items():
        if name not in over_copy:
            level_art.room_sign(w, sign, *sign_at(name, places[name]))
    # A find on a pedestal's top lies over the pedestal's sign there: under it, room 5's handle was
    # half hidden and went unseen.
    lie(True)
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    for z in zooms:
        if z in GATES:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy")
        elif z in ON_COPY:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", " noinput")
        elif z in COPIED:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", copy_extra(z))
    for name in sorted(over_copy):
        level_art.room_sign(w, signed[name], *sign_at(name, places[name]))
    if s == 2:
        w("    place mcHint_01 Hint x=540 y=430")
    if s == 9:
        # The king's statue stands against the back wall between the seals and the niche, his eyes
        # waiting.
        w("    place king9 King9 x=352 y=170 noinput")
        w(f"    place oneway OneWayWords x=100 y={476 - ONE_WAY[1]} noinput")
    level_art.render_ways(w, room, places)
    if s == 2:
        # The ladder's niche and the door say they wait for an item under them, clear of them (from
        # their left edge on, clear of the chests left of the door): over their middle the words hid
        # the niche they spoke of and the door's hollow.
        for target, (nx, ny, nw, nh) in (("ladderbg2", BOX21), ("maindoor2", places["maindoor2"])):
            x0, _, x1, _ = level_art.WAITING_AREA
            wx = round(min(max(nx, x0), x1 - level_art.WAITING_W))
            w(f"    place {target}_waiting {level_art.WAITING_SIGNS['item'][0]} x={wx} y={round(ny + nh + 6)} "
              "hidden noinput")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object, the ladder's
    # clip zoom21's; a board's spot is hidden.
    level_art.room_refusal_signs(w, SPEC, zooms, places, skip={*GATES, *SKIPS, 21}, also=zooms, room=label)
# main10 and main12 no way leads to keep their labels; the ending over the last hall.
w("  frame main10")
level_art.render_ending(w, "main11", "main9")
w("  frame main12")

# zoom30 and zoom31 each give a share of the code of zoom35's five wheels.
SPLIT35 = {30: slice(0, 3), 31: slice(3, None)}


def split_tablet(z, signs, cx, cy):
    """A tablet's share of zoom35's code in its place in the whole, centred at cx, cy: a drum for
    each wheel of the lock, those of this share showing their digits as the wheels do, the others
    dark, beside the sign the lock bears."""
    mine = range(len(signs))[SPLIT35[z]]
    parts = level_art.code_parts([" ".join(signs[SPLIT35[k]]) for k in sorted(SPLIT35)])
    pw = 34 * len(signs) + 12
    x0, y0 = round(cx - pw / 2 + 25), round(cy - 28)
    w(f"    shape clue rect x={x0 - 6} y={y0 - 6} w={pw} h=56 {level_art.GOAL_LOOK} noinput")
    for i, sign in enumerate(signs):
        x = x0 + 34 * i
        if i in mine:
            # The share's first wheel records what the share gives, for what reads the screen.
            shows = f" shows=\"{parts[sorted(SPLIT35).index(z)]}\"" if i == mine[0] else ""
            w(f"    place clue{i + 1} Wheel frame={sign} stop x={x} y={y0} noinput{shows}")
        else:
            w(f"    shape _ rect x={x} y={y0} w=30 h=44 radius=5 fill=#4A4136 line=#2E2820 linewidth=2 noinput")
    # The lock's own sign, the one its plate bears: a second mark of another shape beside it left
    # the player unsure which lock the tablet serves.
    level_art.room_sign(w, LOCK_SIGN[35], x0 - 56, y0, 44)


# {close-up: the pick-ups beside it whose find it draws}: the level's view rows hide each find
# there once taken (`obj<item>`, as the room's own copy of it goes). The description lists them for
# the level's code; what the art finds seen beside each close-up must be that list.
FINDS_BESIDE = {}
DESCRIBED_BESIDE = {}
for _view, _at, _item in SPEC["art"]["findsBeside"]:
    assert LYING[int(_at)] == int(_item), (_view, _at, _item)
    DESCRIBED_BESIDE.setdefault(int(_view), []).append(int(_at))


def neighbour_finds(z):
    """On close-up z, what lies on each neighbour at its edge that is a pick-up, where it lies on
    that neighbour up close, whole on the stage: the neighbours drew their niche and pedestal
    empty, room 1's stick and room 4's bucket unseen beside the close-up next to them."""
    for m in sorted(n for n in LYING if n != z and scene_of(n) == scene_of(z)):
        at = R.seen(z, m, 2, 30)
        if not at:
            continue
        fx, fy, k = at
        bw = R.box(m)[2]
        kl = round(min(2.0, max(1.0, bw / 160)), 2)
        ix, iy = lying_at(m, f"zoom{m}", kl)
        x, y, d = round(fx(ix), 1), round(fy(iy), 1), round(46 * kl * k, 1)
        if 0 <= x and x + d <= 730 and 46 <= y and y + d <= 480:
            w(f"    place obj{LYING[m]} Item frame={LYING[m]} stop x={x} y={y} sx={kl * k:.3f} sy={kl * k:.3f} noinput")
            # A tap on it leads into the neighbour's close-up, where it is taken: a tap there did
            # nothing and said nothing. The level's code shows the way while the find lies there.
            side = max(d, 40)
            px = round(min(max(x + d / 2 - side / 2, 0), 730 - side), 1)
            py = round(min(max(y + d / 2 - side / 2, 46), 480 - side), 1)
            w(f"    place zoom{m} Place x={px} y={py} sx={side / 100:.3f} sy={side / 100:.3f} alpha=0")
            FINDS_BESIDE.setdefault(z, []).append(m)


def neighbour_signs(z):
    """On close-up z, the signs its neighbours bear in the room (the kit's neighbour_signs): room
    4's pedestals lost theirs up close. A close-up whose own sign stands on a plate beside its
    object (a lock's or a clue's pair sign) keeps that one alone: beside others, the plate's would
    no longer read as its own."""
    if z in PAIR_SIGN:
        return
    R.neighbour_signs(z, {m: SIGN_OF[f"zoom{m}"] for m in range(1, 96)
                          if f"zoom{m}" in SIGN_OF and scene_of(m) == scene_of(z)},
                      lambda m: sign_at(f"zoom{m}", R.box(m)))


# The plain close-ups, whose object holds nothing and takes nothing (the level's code answers a tap
# on each with its sign, from the description's list); zoom78's cabinet leads on to its nooks instead.
PLAIN = [int(z) for z in SPEC["art"]["plain"][0]]
assert PLAIN == [z for z in range(1, 96) if kind(z) == "plain" and z != 78], PLAIN
level_art.nothing_here_symbol(SIGN_SYMBOLS.append)
def keyhole_refusal(z):
    """A door dial's refusal sign, over its keyhole: the dial's clip has no box of its own for the
    kit's refusal_signs to centre one on, and its keyhole is where a key is let go."""
    num = r"(-?[\d.]+)"
    px, py, k = next(tuple(map(float, m.groups())) for line in reversed(out) for m in
                     [re.match(rf"^    place puz{z} Puz{z} x={num} y={num} sx={num} ", line)] if m)
    head = out.index(next(line for line in out if line.startswith(f"symbol Puz{z} ")))
    hx, hy, hw, hh = next(tuple(map(float, m.groups())) for line in out[head:] for m in
                          [re.match(rf"^  shape slot rect x={num} y={num} w={num} h={num} ", line)] if m)
    d = level_art.REFUSED_D
    w(f"    place puz{z}_refused {level_art.REFUSED_SIGN} x={round(px + (hx + hw / 2) * k - d / 2)} "
      f"y={round(py + (hy + hh / 2) * k - d / 2)} hidden noinput")


# Where each board's rule stands on its close-up: beside the board, clear of its goal plate and
# the buttons.
RULE_AT = {61: ("ShuttleWords", 474, 334), 87: ("SlideWords", 200, 340), 65: ("DragWords", 200, 346),
           64: ("RingWords", 14, 110)}
for z in range(1, 96):
    k = kind(z)
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE[z], sym="Puz{}Nb")
    neighbour_finds(z)
    neighbour_signs(z)
    x, y, bw, bh = box = R.box(z)
    level_art.button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", BTN)
    if z in HINTS:
        w(f"    place {HINTS[z]} Hint x=640 y=100")
    # The sign it bears in its room; a chest that opens at a press bears it over its drawn free catch.
    signed_here = view in SIGN_OF and k != "skip" and z not in PAIR_SIGN
    # A niche's orb bears its pair's sign up close as in the room, beside the plate's: room 2's star
    # orb stood blank over its code, its star on the plate alone.
    signed_here = signed_here or (z in PAIR_SIGN and PROP[view] == "niche")
    if signed_here and k != "open":
        level_art.room_sign(w, SIGN_OF[view], *sign_at(view, box))
    if k == "pickup":
        kl = round(min(2.0, max(1.0, bw / 160)), 2)
        ix, iy = lying_at(z, view, kl)
        w(f"    place puz{z} Item frame={LYING[z]} stop x={ix} y={iy} sx={kl} sy={kl}")
    elif k == "skip":
        # zoom61's tall board stands a little smaller, clear of the way back and the name plate.
        at = " x=330 y=70 sx=0.85 sy=0.85" if z == 61 else f" x={150 if z == 86 else 200} y=90"
        w(f"    place puz{z} Puz{z}{at}")
        w("    place skip_btn LangButton x=560 y=160")
        level_art.button(w, "reset_btn", 560, 210, 120, 36, "Reset", "colour=#FFF4D8 ", BTN)
        if SKIPS[z]:
            w(f"    place mcVideo_{SKIPS[z]:02d} Video x=570 y=260")
        if z == 87:
            w("    place hint Toggle x=640 y=340")
        if z in RULE_AT:
            sym, rx, ry = RULE_AT[z]
            w(f"    place rule {sym} x={rx} y={ry} noinput")
        if z in OFFERS:
            level_art.challenge_offer(w, z)
        if z in WAITING:
            w(f"    place puz{z}_unarmed {unarmed_sign(z)} x=200 y=336 noinput")
    elif z == 78:
        # The cabinet stands open on main7's nooks, two by four on its shelves: each leads to its
        # own close-up.
        for i, n in enumerate(NOOKS):
            cx = -0.37 + 0.74 * (i % 2)
            top = 2.22 - 0.55 * (i // 2)
            x0, y0 = R.stage(78, cx - 0.33, top)
            x1, y1 = R.stage(78, cx + 0.33, top - 0.48)
            w(f"    place zoom{n} Place x={x0} y={y0} sx={(x1 - x0) / 100:.3f} sy={(y1 - y0) / 100:.3f} alpha=0")
    elif k == "plain":
        # The object alone, as rendered: a tap on it says it holds nothing and takes nothing, where
        # it met nothing and the player went on trying it (room 1's knob box, room 7's nooks).
        level_art.nothing_here(w, f"plain{z}", box)
    elif k == "clue":
        cx, cy = R.stage(z, 0.0, MID[R.prop(z)])
        shown = code(CLUE_OF[z]).split()
        if z in SPLIT35:
            split_tablet(z, shown, cx, cy)
        else:
            # On a plate of its own, over the tablet's face.
            level_art.view_clue(w, " ".join(shown), "#2B2116", (cx - 110, cy - 20, 220))
    else:
        R.place(z, view, f"puz{z}", f"Puz{z}")
        if z in KEYHOLES:
            keyhole_refusal(z)
        if z in PLACE_WAITS:
            # Under the place, clear of the item drawn faint in its slot.
            ux, uy = level_art.render_under(box, 364 + level_art.SIGN_ITEM, level_art.unarmed_height(PLACE_WAITS[z]),
                                            bottom=414)
            TAKES_AT[f"puz{z}"] = (ux + level_art.SIGN_ITEM + 4, uy)
            w(f"    place puz{z}_waiting WaitingItem x={ux} y={uy} hidden noinput")
        if signed_here and k == "open":
            level_art.room_sign(w, SIGN_OF[view], *sign_at(view, box))
    for item, found in RECIPE_AT.items():
        if found == z and z not in INSIDE_RECIPES:
            recipe_card(item, z, "    ")
    if z in PAIR_SIGN:
        level_art.sign_plate(w, PAIR_SIGN[z])
    if k == "lock":
        lx, ly = level_art.render_beside(box, 86, 60)
        w(f"    place lock1 LockButton x={lx} y={ly}")
    if k == "taps":
        px, py = level_art.render_under(box, 200, 16)
        w(f"    place loadMc Progress x={px} y={py}")
    if z in WAITING and k != "skip":
        # Over its object where the play bar leaves room, else under it.
        sx, sy = level_art.render_waiting_at(box, level_art.unarmed_height(WAITING[z]))
        w(f"    place puz{z}_unarmed {unarmed_sign(z)} x={sx} y={sy} noinput")
assert FINDS_BESIDE == DESCRIBED_BESIDE, FINDS_BESIDE
INER = {1: ("stick1", "Bench"), 2: ("ladder2", "Ladder2"), 3: ("scroll3", "Scroll3"), 4: ("head4", "Head4"),
        5: ("box5", "Box5"), 6: ("tick6", "Tick6"), 7: ("direction7", "Direction7"), 8: ("arrow8", "Arrow8"),
        9: ("graph9", "Graph9"), 10: ("insect10", "Insect10")}
for i in range(1, 14):
    w(f"  frame iner{i}")
    level_art.button(w, "closeBtn", 620, 52, 100, 40, "Close", "colour=#FFF4D8 ", BTN)
    if i in INER:
        name, sym = INER[i]
        w(f"    place {name} {sym} x=220 y=130")
    if i in INER_HINTS:
        w(f"    place mcHint_{INER_HINTS[i]:02d} Hint x=640 y=100")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 13, LAST)
level_art.board_goals(SPEC, out)
# The slide board's goal stands beside it while it is played, where the kit found it room: on the
# blue button alone it showed only while held, and the player slid from memory. The button still
# shows it over the board.
_goal = re.compile(r"^  place goal (Goal_puz87) x=(-?\d+) y=(-?\d+) sx=1\.000 sy=1\.000 on=2 noinput$")
_at = next(i for i, ln in enumerate(out) if _goal.match(ln))
_sym, _gx, _gy = _goal.match(out[_at]).groups()
_hint = next(i for i, ln in enumerate(out) if ln == "    place hint Toggle_puz87 x=640 y=340")
out[_hint] += f"\n    place goal {_sym} x={640 + int(_gx)} y={340 + int(_gy)} noinput"
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
# The doors of main5 and main7 open from a dial elsewhere: a tap before says they are shut for now.
level_art.refusal_signs(out, SPEC, 13, locks=True, shut=[("main5", "maindoor5"), ("main7", "door7")])
for _target, _wait in sorted({**TAKES, **{f"puz{n}": v for n, v in PLACE_WAITS.items()}}.items()):
    level_art.takes_sign(out, 13, _target, _target, _wait, at=TAKES_AT.get(_target))


def words_under_the_ways(out, room, target):
    """Room `room`'s `target` refuses an item with its words under the disc, low enough to stand
    under the plates of the room's ways wherever on the target it is let go (the engine centres the
    sign's disc there): above the disc, room 2's door's words covered the way's "Room 3" and stood,
    item first, on the middle column's niche, whose words they read as."""
    places = ART[room]["places"]
    ways = [(n[4:], box) for n, box in places.items() if n.startswith("way.")] + \
        [(way, places[door]) for door, way in (("doorbg2", "dmain3"),) if door in places]
    bottoms = []
    for name, box in ways:
        _, y, k = level_art._way_plate_at(name, box, f"WordRoom{name[-1]}")
        bottoms.append(y + (level_art.way_caption(name, f"WordRoom{name[-1]}")[2] + 8) * k)
    off = round(max(bottoms) + 2 - places[target][1])
    at = next(i for i, ln in enumerate(out) if ln == f"symbol RefusedTakes{target} autoplay=no")
    moved = 0
    for i in range(at + 1, len(out)):
        if not out[i].startswith("  "):
            break
        lines = out[i].split("\n")
        for j, ln in enumerate(lines):
            m = re.match(r"^(  place (?:words|held) \w+ x=-?\d+) y=-?\d+( .*)$", ln)
            if m:
                lines[j] = f"{m.group(1)} y={off}{m.group(2)}"
                moved += 1
            # The clear band that keeps the disc at the sign's middle, on the other side.
            m = re.match(r"^  shape _ rect x=(-?\d+) y=-?\d+ w=(\d+) h=(\d+)( .*)$", ln)
            if m:
                lines[j] = f"  shape _ rect x={m.group(1)} y={-off - int(m.group(3))} w={m.group(2)} " \
                    f"h={m.group(3)}{m.group(4)}"
        out[i] = "\n".join(lines)
    assert moved == 2, moved
    # Last on the room's frame: under the disc the words lay under the chests' wheels drawn after it.
    at = next(i for i, ln in enumerate(out) if f"place {target}_refused " in ln)
    lines = out[at].split("\n")
    sign = next(ln for ln in lines if f"place {target}_refused " in ln)
    end = next(i for i in range(at + 1, len(out)) if out[i].startswith("  frame "))
    out.insert(end, sign)
    rest = [ln for ln in lines if ln != sign]
    if rest:
        out[at] = "\n".join(rest)
    else:
        del out[at]


# The chests that open at a press say so up close, where their lid is pressed.
level_art.tap_to_open_words(out, SPEC, 13, views=("zoom",))
_head = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level13 "))
out[_head:_head] = SIGN_SYMBOLS


def point_at_niche(out):
    """Room 2's star niche's signs (waiting and held) stand under it as far as the strip lets them,
    their item plate left of the words under the middle column's niche, where a player read them as
    that niche's: each points up at the star niche from its top edge."""
    nx, _, nw, nh = ART["main2"]["places"]["zoom21"]
    foot = ART["main2"]["places"]["zoom21"][1] + nh
    sign = re.compile(r"place (ladderbg2_(?:waiting|held)) (\w+) x=(-?\d+) y=(-?\d+)")
    symbols = []
    for i in [i for i, ln in enumerate(out) if ln.startswith("    place ladderbg2_")]:
        lines = []
        for part in out[i].split("\n"):
            m = sign.search(part)
            if m:
                name, sym, x, y = m.group(1), m.group(2), int(m.group(3)), int(m.group(4))
                tip = round(nx + nw / 2) - x
                symbols += [f"symbol Pointed{sym} autoplay=no",
                            f"  shape _ poly x=0 y=0 points={tip - 18},1;{tip + 18},1;{tip},{foot + 1 - y} "
                            "fill=#D8AE48 line=#2B2116 linewidth=1 noinput",
                            f"  place _ {sym} x=0 y=0 noinput"]
                part = part.replace(f"{name} {sym} ", f"{name} Pointed{sym} ")
            lines.append(part)
        out[i] = "\n".join(lines)
    head = next(k for k, o in enumerate(out) if o.startswith("symbol Level13 "))
    out[head:head] = symbols


for _view, _item in sorted(ONTO_VIEWS.items()):
    level_art.place_onto_item(out, 13, _view, _item, "game..iner13")
def after_held(out):
    point_at_niche(out)
    words_under_the_ways(out, "main2", "maindoor2")


level_art.package_end(w, out, after_held=after_held)

# ---- Captions: the title screen's as the rewritten package has them, the shared ones as level 1
# words them, and the level's own stories.
kept = caption_blocks.blocks(sys.argv[1])
l1 = caption_blocks.shipped(1)
cap = caption_blocks.intro(kept, 13) + caption_blocks.shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level13.promoskip", l1["Level1.promoskip"]),
        ("Level13.skip_btn", l1["Level1.skip_btn"]),
        ("LifePanel13.drowntxt", l1["LifePanel.trapouttxt"]), ("LifePanel13.Rlife", l1["LifePanel.Rlife"]),
        ("LifePanel13.tarv", l1["LifePanel.txt1"]),
        ("PathTrap.tskip1", l1["Level1.tskip1"])]
STORY = {
    "Dia1": ["Sand closes the crypt behind you. Find the way out.", "يغلق الرمل السرداب خلفك. ابحث عن المخرج.",
             "Sandet lukker krypten bag dig. Find vejen ud.", "Le sable referme la crypte derrière vous. Trouvez la sortie.",
             "Sand verschließt die Gruft hinter dir. Finde den Ausgang.",
             "Η άμμος κλείνει την κρύπτη πίσω σου. Βρες την έξοδο.",
             "La sabbia chiude la cripta alle tue spalle. Trova l'uscita.", "砂が背後の地下室をふさぐ。出口を探せ。",
             "모래가 등 뒤의 지하실을 막는다. 출구를 찾아라.", "Pasir menutup kubur di belakang anda. Cari jalan keluar.",
             "Piasek zamyka kryptę za tobą. Znajdź wyjście.", "A areia fecha a cripta atrás de você. Encontre a saída.",
             "Песок закрывает склеп за тобой. Найди выход.", "La arena cierra la cripta a tu espalda. Busca la salida.",
             "Sanden stänger kryptan bakom dig. Hitta vägen ut.", "Kum arkandaki mezarı kapatıyor. Çıkışı bul.",
             "Cát lấp hầm mộ sau lưng bạn. Hãy tìm lối ra."],
}
ENDING = [
    ["The two diamonds light the king's eyes.", "الماستان تضيئان عيني الملك.", "De to diamanter tænder kongens øjne.",
     "Les deux diamants allument les yeux du roi.", "Die zwei Diamanten lassen die Augen des Königs leuchten.",
     "Τα δύο διαμάντια φωτίζουν τα μάτια του βασιλιά.", "I due diamanti accendono gli occhi del re.",
     "二つのダイヤが王の目を照らす。", "두 다이아몬드가 왕의 눈을 밝힌다.", "Dua berlian menerangi mata raja.",
     "Dwa diamenty rozświetlają oczy króla.", "Os dois diamantes acendem os olhos do rei.",
     "Два алмаза зажигают глаза короля.", "Los dos diamantes encienden los ojos del rey.",
     "De två diamanterna tänder kungens ögon.", "İki elmas kralın gözlerini aydınlatıyor.",
     "Hai viên kim cương thắp sáng mắt nhà vua."],
    ["Stone grinds on stone.", "يحتك الحجر بالحجر.", "Sten skurrer mod sten.", "La pierre grince sur la pierre.",
     "Stein knirscht auf Stein.", "Πέτρα τρίζει πάνω σε πέτρα.", "La pietra stride sulla pietra.", "石と石がきしむ。",
     "돌과 돌이 갈린다.", "Batu bergeser di atas batu.", "Kamień zgrzyta o kamień.", "Pedra range contra pedra.",
     "Камень скрежещет о камень.", "La piedra chirría contra la piedra.", "Sten skrapar mot sten.",
     "Taş taşa sürtünüyor.", "Đá nghiến vào đá."],
    ["A stair opens in the floor.", "ينفتح درج في الأرض.", "En trappe åbner sig i gulvet.",
     "Un escalier s'ouvre dans le sol.", "Im Boden öffnet sich eine Treppe.", "Μια σκάλα ανοίγει στο πάτωμα.",
     "Una scala si apre nel pavimento.", "床に階段が開く。", "바닥에 계단이 열린다.", "Tangga terbuka di lantai.",
     "W podłodze otwierają się schody.", "Uma escada se abre no chão.", "В полу открывается лестница.",
     "Una escalera se abre en el suelo.", "En trappa öppnar sig i golvet.", "Zeminde bir merdiven açılıyor.",
     "Một cầu thang mở ra dưới sàn."],
    ["It climbs towards a thin line of light.", "يصعد نحو خيط رفيع من الضوء.", "Den stiger mod en tynd stribe lys.",
     "Il monte vers un mince trait de lumière.", "Sie führt zu einem schmalen Lichtstreif hinauf.",
     "Ανεβαίνει προς μια λεπτή γραμμή φωτός.", "Sale verso una sottile linea di luce.", "細い光の筋へと上っていく。",
     "가느다란 빛줄기를 향해 올라간다.", "Ia naik ke arah segaris cahaya nipis.", "Pną się ku wąskiej smudze światła.",
     "Ela sobe em direção a um fio de luz.", "Она ведёт вверх, к тонкой полоске света.",
     "Sube hacia una fina línea de luz.", "Den stiger mot en smal strimma ljus.", "İnce bir ışık çizgisine doğru tırmanıyor.",
     "Nó dẫn lên phía một vệt sáng mảnh."],
    ["The air grows warm.", "يصبح الهواء دافئًا.", "Luften bliver varm.", "L'air se réchauffe.", "Die Luft wird warm.",
     "Ο αέρας ζεσταίνεται.", "L'aria si fa calda.", "空気が暖かくなる。", "공기가 따뜻해진다.", "Udara menjadi hangat.",
     "Powietrze robi się ciepłe.", "O ar fica quente.", "Воздух становится тёплым.", "El aire se vuelve cálido.",
     "Luften blir varm.", "Hava ısınıyor.", "Không khí ấm dần."],
    ["You push the last stone aside.", "تدفع الحجر الأخير جانبًا.", "Du skubber den sidste sten til side.",
     "Vous poussez la dernière pierre.", "Du schiebst den letzten Stein beiseite.", "Σπρώχνεις στην άκρη την τελευταία πέτρα.",
     "Sposti l'ultima pietra.", "最後の石を押しのける。", "마지막 돌을 옆으로 민다.", "Anda menolak batu terakhir ke tepi.",
     "Odsuwasz ostatni kamień.", "Você empurra a última pedra para o lado.", "Ты отодвигаешь последний камень.",
     "Apartas la última piedra.", "Du skjuter den sista stenen åt sidan.", "Son taşı kenara itiyorsun.",
     "Bạn đẩy hòn đá cuối cùng sang bên."],
    ["Sunlight!", "ضوء الشمس!", "Sollys!", "Le soleil !", "Sonnenlicht!", "Φως του ήλιου!", "La luce del sole!",
     "日の光だ！", "햇빛이다!", "Cahaya matahari!", "Światło słońca!", "A luz do sol!", "Солнечный свет!",
     "¡La luz del sol!", "Solljus!", "Güneş ışığı!", "Ánh mặt trời!"],
    ["The desert lies wide and quiet.", "تمتد الصحراء واسعة وهادئة.", "Ørkenen ligger bred og stille.",
     "Le désert s'étend, vaste et calme.", "Die Wüste liegt weit und still.", "Η έρημος απλώνεται πλατιά και ήσυχη.",
     "Il deserto si stende ampio e quieto.", "砂漠が広く静かに広がる。", "사막이 넓고 고요하게 펼쳐져 있다.",
     "Padang pasir terbentang luas dan sunyi.", "Pustynia leży szeroka i cicha.", "O deserto se estende amplo e quieto.",
     "Пустыня лежит широкая и тихая.", "El desierto se extiende amplio y callado.", "Öknen ligger vid och stilla.",
     "Çöl geniş ve sessiz uzanıyor.", "Sa mạc trải rộng và yên tĩnh."],
    ["Behind you, the sand covers the crypt again.", "خلفك، يغطي الرمل السرداب من جديد.",
     "Bag dig dækker sandet krypten igen.", "Derrière vous, le sable recouvre la crypte.",
     "Hinter dir bedeckt der Sand die Gruft erneut.", "Πίσω σου, η άμμος σκεπάζει ξανά την κρύπτη.",
     "Alle tue spalle la sabbia ricopre la cripta.", "背後で、砂が再び地下室を覆う。",
     "네 뒤에서 모래가 다시 지하실을 덮는다.", "Di belakang anda, pasir menutup kubur itu semula.",
     "Za tobą piasek znów przykrywa kryptę.", "Atrás de você, a areia cobre a cripta outra vez.",
     "Позади тебя песок снова засыпает склеп.", "A tu espalda, la arena vuelve a cubrir la cripta.",
     "Bakom dig täcker sanden kryptan igen.", "Arkanda kum mezarı yeniden örtüyor.",
     "Phía sau bạn, cát lại phủ kín hầm mộ."],
]
for k, texts in enumerate(ENDING, start=2):
    STORY[f"Dia{k}"] = texts
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Buried Crypt", "السرداب المدفون", "Den begravede krypt", "La crypte ensevelie", "Die verschüttete Gruft",
        "Η θαμμένη κρύπτη", "La cripta sepolta", "埋もれた地下墓所", "파묻힌 지하 묘실", "Kripta Terkubur", "Zasypana krypta",
        "A cripta soterrada", "Засыпанный склеп", "La cripta enterrada", "Den begravda kryptan", "Gömülü Mahzen",
        "Hầm mộ bị vùi lấp"]
STORY["Level13.title"] = caption_blocks.named_title(13, NAME)
STORY.update(RULES)
STORY["CombineWords"] = [
    "Put together in the bag: tap it there, then drop the others on it.",
    "تُجمع في الحقيبة: المسه هناك، ثم أسقط الباقي عليه.",
    "Sættes sammen i tasken: tryk på den der, og læg de andre på den.",
    "À assembler dans le sac : touchez-le, puis déposez-y les autres.",
    "In der Tasche verbinden: dort antippen, die anderen darauflegen.",
    "Ενώνονται στην τσάντα: άγγιξέ το εκεί και ρίξε πάνω του τα άλλα.",
    "Si uniscono nella borsa: toccalo lì, poi lasciaci sopra gli altri.",
    "バッグで組み合わせる：そこでタップし、ほかの物をのせよう。",
    "가방에서 합칩니다: 거기서 누르고 나머지를 올려놓으세요.",
    "Dicantum dalam beg: sentuhnya di situ, kemudian letakkan yang lain padanya.",
    "Łączy się w torbie: dotknij go tam i upuść na nim pozostałe.",
    "Junta-se na bolsa: toque nele lá e solte os outros sobre ele.",
    "Собирается в сумке: коснись его там и положи на него остальные.",
    "Se juntan en la bolsa: tócalo allí y suelta los demás sobre él.",
    "Sätts ihop i väskan: tryck på den där och släpp de andra på den.",
    "Çantada birleştirilir: orada ona dokun, ötekileri üstüne bırak.",
    "Ghép trong túi: chạm vào nó ở đó, rồi thả các vật kia lên."]
STORY.update(level_art.nothing_here_words())
for _key in (44, 50):
    STORY[f"DialDoor{_key}"] = [
        "Shut: it opens once this key is in the dial of this room that shows it.",
        "مغلق: يُفتح حين يوضع هذا المفتاح في القرص الذي يُظهره في هذه الغرفة.",
        "Lukket: den åbner, når denne nøgle sidder i den skive i rummet, der viser den.",
        "Fermée : elle s'ouvre dès que cette clé est dans le cadran de cette salle qui la montre.",
        "Zu: Sie öffnet sich, sobald dieser Schlüssel in der Scheibe dieses Raums steckt, die ihn zeigt.",
        "Κλειστή: ανοίγει μόλις αυτό το κλειδί μπει στον δίσκο αυτού του δωματίου που το δείχνει.",
        "Chiusa: si apre quando questa chiave è nel disco di questa stanza che la mostra.",
        "閉じている：この鍵を、この部屋でそれを示す円盤に入れると開く。",
        "닫힘: 이 열쇠를 이 방에서 그것을 보여 주는 원반에 넣으면 열립니다.",
        "Tertutup: ia terbuka sebaik kunci ini berada dalam cakera bilik ini yang menunjukkannya.",
        "Zamknięte: otworzą się, gdy ten klucz trafi do tarczy w tej sali, która go pokazuje.",
        "Fechada: abre-se quando esta chave estiver no disco desta sala que a mostra.",
        "Закрыто: откроется, когда этот ключ окажется в диске этой комнаты, где он изображён.",
        "Cerrada: se abre cuando esta llave está en el disco de esta sala que la muestra.",
        "Stängd: den öppnas när den här nyckeln sitter i skivan i rummet som visar den.",
        "Kapalı: bu anahtar, bu odada onu gösteren diske takılınca açılır.",
        "Đóng: cửa mở khi chìa khóa này nằm trong đĩa của phòng này có hình nó."]
STORY["OneWayWords"] = [
    "No way back: the pond's door has shut. All you need lies in this hall.",
    "لا طريق للعودة: انغلق باب البركة. كل ما تحتاجه في هذه القاعة.",
    "Ingen vej tilbage: dammens dør er lukket. Alt, du skal bruge, er i denne sal.",
    "Pas de retour : la porte du bassin s'est fermée. Tout ce qu'il faut est dans cette salle.",
    "Kein Weg zurück: die Tür am Teich ist zu. Alles Nötige liegt in dieser Halle.",
    "Δεν υπάρχει επιστροφή: η πόρτα της λίμνης έκλεισε. Ό,τι χρειάζεσαι είναι σε αυτή την αίθουσα.",
    "Non si torna indietro: la porta dello stagno si è chiusa. Tutto ciò che serve è in questa sala.",
    "戻る道はない。池の扉は閉じた。必要な物はすべてこの広間にある。",
    "돌아갈 길은 없습니다. 연못의 문이 닫혔습니다. 필요한 것은 모두 이 방에 있습니다.",
    "Tiada jalan balik: pintu kolam telah tertutup. Semua yang diperlukan ada di dewan ini.",
    "Nie ma powrotu: drzwi przy stawie się zamknęły. Wszystko, czego trzeba, jest w tej sali.",
    "Não há volta: a porta do lago se fechou. Tudo de que precisa está neste salão.",
    "Пути назад нет: дверь у пруда закрылась. Всё нужное есть в этом зале.",
    "No hay vuelta atrás: la puerta del estanque se cerró. Todo lo que necesitas está en esta sala.",
    "Ingen väg tillbaka: dammens dörr har stängts. Allt du behöver finns i den här salen.",
    "Geri dönüş yok: havuzun kapısı kapandı. Gereken her şey bu salonda.",
    "Không có đường quay lại: cửa bên ao đã đóng. Mọi thứ cần thiết đều ở trong sảnh này."]
# Codes lie in the views of items, and items are put together there: the instructions say so.
STORY["Level13.inst1"] = caption_blocks.HOW_TO_PLAY
STORY["Level13.inst2"] = [
    "Tap an item in the bag to look at it: the scrolls hold clues; the mould, the broken ladder, the stick and the box take other items.",
    "المس غرضًا في الحقيبة لتنظر إليه: في اللفائف أدلة؛ والقالب والسلم المكسور والعصا والصندوق تأخذ أغراضًا أخرى.",
    "Tryk på en ting i tasken for at se den: rullerne gemmer spor; formen, den knækkede stige, pinden og æsken tager andre ting.",
    "Touchez un objet du sac pour le regarder : les parchemins cachent des indices ; le moule, l'échelle cassée, le bâton et la boîte reçoivent d'autres objets.",
    "Tippe ein Ding in der Tasche an, um es anzusehen: die Schriftrollen bergen Hinweise; Form, kaputte Leiter, Stock und Kiste nehmen andere Dinge auf.",
    "Άγγιξε ένα αντικείμενο στην τσάντα για να το δεις: οι πάπυροι κρύβουν στοιχεία· το καλούπι, η σπασμένη σκάλα, το ραβδί και το κουτί δέχονται άλλα αντικείμενα.",
    "Tocca un oggetto nella borsa per guardarlo: le pergamene nascondono indizi; lo stampo, la scala rotta, il bastone e la scatola accolgono altri oggetti.",
    "バッグの物をタップして見よう：巻物には手がかり、型・壊れたはしご・棒・箱には他の物をはめる。",
    "가방의 물건을 눌러 살펴보세요: 두루마리에는 단서가, 틀·부러진 사다리·막대·상자에는 다른 물건을 넣습니다.",
    "Sentuh barang dalam beg untuk melihatnya: skrol menyimpan petunjuk; acuan, tangga patah, kayu dan kotak menerima barang lain.",
    "Dotknij przedmiotu w torbie, by go obejrzeć: zwoje kryją wskazówki; forma, złamana drabina, kij i pudełko przyjmują inne przedmioty.",
    "Toque num item da bolsa para olhá-lo: os pergaminhos guardam pistas; o molde, a escada quebrada, o bastão e a caixa recebem outros itens.",
    "Коснись предмета в сумке, чтобы рассмотреть его: в свитках подсказки; в форму, сломанную лестницу, палку и коробку вкладываются предметы.",
    "Toca un objeto de la bolsa para mirarlo: los pergaminos guardan pistas; el molde, la escalera rota, el palo y la caja reciben otros objetos.",
    "Tryck på en sak i väskan för att se den: rullarna gömmer ledtrådar; formen, den trasiga stegen, pinnen och lådan tar emot andra saker.",
    "Bakmak için çantadaki bir eşyaya dokun: parşömenler ipucu saklar; kalıba, kırık merdivene, sopaya ve kutuya başka eşyalar konur.",
    "Chạm vào một vật trong túi để xem: cuộn giấy chứa manh mối; khuôn, thang gãy, gậy và hộp nhận vật khác."]
STORY.update(UNARMED_TEXTS)
STORY.update({f"OntoItem{i}": caption_blocks.onto_words(level_art.item_room(SPEC, i))
              for i in sorted(set(ONTO_VIEWS.values()))})
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(caption_blocks.table(level_art.hint_worded(HINT_WORDS, cap, STORY)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(13)) + "\n")
