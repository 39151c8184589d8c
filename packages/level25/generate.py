#!/usr/bin/env python3
"""Level 25's art: the starlit sanctum at the end of the road, in its rendered rooms."""
import math
import re
import sys
from functools import partial

sys.path.insert(0, "packages")
import level_art  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(25)
ICON = {"Gemstone": "StIconGem", "Symbol": "StIconSymbol", "Coin": "StIconCoin", "Paper piece": "StIconPaper",
        "Cluepaper": "StIconScroll", "wheel": "StIconWheel", "Wheel": "StIconWheel", "Key": "StIconKey",
        "Book": "StIconBook", "Lever": "StIconLever", "Ball": "StIconBall"}
PUZ = SPEC["puzzles"]
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
TAPS = dict(SPEC.taps())
SOCKETS = {level_art.number(s["target"], "puz"): s for s in SPEC["sockets"]}
DROPS = {level_art.number(d["target"], "puz"): d["items"][0] for d in SPEC["drops"]
         if level_art.number(d["target"], "puz")}
GATES = SPEC.gates()
CLICKS = {n for n, p in SPEC.puzzles().items() if p["clickOpen"]}
REWARDS = {level_art.number(k, "puz"): p["rewards"] for k, p in PUZ.items()
           if level_art.number(k, "puz") and p["rewards"]}
for n, g in GATES.items():
    if g["rewards"]:
        REWARDS[n] = g["rewards"]
LYING = SPEC.lying()
HINTS = SPEC.hint_buttons()
# Every hint button of each close-up (zoom22 has two, one for its drop and one for its dial).
ALL_HINTS = {}
for _z, _r in SPEC.views("zoom").items():
    for _h in _r["hints"]:
        ALL_HINTS.setdefault(_z, []).append(_h["path"])
for _z, _h in HINTS.items():
    ALL_HINTS.setdefault(_z, [_h])
NHINTS = max(SPEC.hint_numbers() + [level_art.number(h, "mcHint_") for h in HINTS.values()])
SKIPS = SPEC.skips()
OFFERS = SPEC.offers()
CLUE_VIEWS = {z for z, r in SPEC.views("zoom").items() for s in r["sets"] if s["when"] == ""}
CLUES = SPEC.clues()
# The clips whose opening is a lock's clue show that lock's code once open: the symbols laid in
# zoom2 and zoom43, and lock 3.
OPENED = SPEC.clue_clips()
ROUTERS = range(70, 75)
out, w, item_frames = level_art.writer(CAP, ICON)
# The block of room 1 takes the Symbol the painting gives (item 9), not those the painting takes,
# which look the same: item 9 carries a white star of its own, in the bag, on its hint card and in
# the block's hollow until it is in.
BLOCK_SYMBOL = 9


def star_mark(w, x, y, size=16, indent="    ", on=""):
    """Item 9's mark: a white star on a blue disc, `size` across from (x, y)."""
    k = size / 16
    pts = ";".join(f"{round(a * k)},{round(b * k)}" for a, b in
                   ((8, 1), (10, 6), (15, 6), (11, 9), (13, 15), (8, 11), (3, 15), (5, 9), (1, 6), (6, 6)))
    w(f"{indent}shape _ ellipse x={x} y={y} w={size} h={size} fill=#3C64B4 line=#FFFFFF linewidth=1 noinput{on}")
    w(f"{indent}shape _ poly x={x} y={y} points={pts} fill=#FFFFFF noinput{on}")


# The Symbols, the clue papers and the books share an icon each, and each goes in one place only:
# every one carries a mark of its own, drawn in the hole that takes it too.
SHARED_ICON = sorted(i for i, c in enumerate(CAP) if c in ("Symbol", "Cluepaper", "Book") and i != BLOCK_SYMBOL)
# The items of one socket set that look alike (room 4's two Levers, room 5's three Balls) each go
# in one hollow of their set only, wherever on it they are let go: each bears a mark of its own too,
# drawn in its hollow, so the hollow says which it takes. Unmarked, a Lever let go on the top hole
# went into the bottom one, and the holes showed nothing of what they took. Their marks come after
# the others', which keep theirs.
ALIKE_IN_SET = sorted(i for t in SPEC["sockets"] for i in (s_["items"][0] for s_ in t["sockets"])
                      if [CAP[s_["items"][0]] for s_ in t["sockets"]].count(CAP[i]) > 1 and i not in SHARED_ICON)
assert ALIKE_IN_SET == [28, 29, 36, 37, 38], ALIKE_IN_SET
# No cyan: a cyan mark stood beside the blue one of the same shape, and the first player took the two
# tiles for one.
MARKS = {**level_art.own_marks(SHARED_ICON + ALIKE_IN_SET, apart=True, near=(level_art.OWN_MARK_COLOURS.index("#60E0E0"),)),
         BLOCK_SYMBOL: star_mark}
# On an item's icon (the strip, the hint cards) the mark stands larger than the kit's, so that its
# shape reads as it does in the hole that takes it: at the kit's size an octagon read as a dot.
ICON_MARK = 20


def on_icon(draw):
    def drawn(w, x, y, size=None, *more, **kw):
        if size is None:
            return draw(w, x - 3, y - 3, ICON_MARK)
        return draw(w, x, y, size, *more, **kw)
    return drawn


MARKS = {item: on_icon(draw) for item, draw in MARKS.items()}
item_frames = partial(item_frames, marks=MARKS)
BTN = level_art.BUTTON_FACE
# A recess cut into an object's stone, in the sanctum's dark.
RECESS = "fill=#34304A shade=#2A2638 line=#2A2638 linewidth=2"
# Over a hollow waiting for its item: painted, though unseen, so it takes the tap the engine answers
# with the target's sign of what it waits for.
CATCH = "fill=#000000 alpha=0.01"

level_art.package_notes(w, """\
Level 25 package: the starlit sanctum, the last level, in its rendered rooms. Nine scenes, the
finale main10 and the leaving scene main11, 64 close-ups, five boards, seven item views.
Written by generate.py beside this file; edit that and re-run it.""")
level_art.package_head(w, 25, "StDoorway StPillar StTorch StChest StPanel StNiche StPedestal StDoor", ICON,
                       ["bgloop tone=170 ms=2000 volume=0.3"] +
                       [f"p{k}snd tone={180 + 6 * k} ms=1500 volume=0.5" for k in range(1, 25)])
w("symbol Caption languages autoplay=no shape=rect w=180 h=30 radius=6 fill=#2B2116 alpha=0.7")
# The boards' goal button: a target of rings on a blue button, lit on frame 2, where the board's goal
# shows. The boards' hint cards draw it as it stands, so the words "goal button" point at it, and
# each card draws its own board rather than a grid of tiles.
def goal_button(name, goal=""):
    """The goal button `name`; `goal` the line placing what its second frame shows."""
    w(f"symbol {name} frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#3C64B4 shade=#24406E line=#F0D080 "
      "linewidth=2")
    w("  shape _ ellipse x=8 y=8 w=28 h=28 fill=#F4E6C0 line=#B23A3A linewidth=3 noinput")
    w("  shape _ ellipse x=16 y=16 w=12 h=12 fill=#B23A3A noinput")
    w("  shape _ ellipse x=2 y=2 w=40 h=40 fill=#FFF4A0 opacity=0.35 line=#F2A33A linewidth=3 noinput on=2")
    if goal:
        w(goal)


goal_button("Toggle")
# Each board's card draws that board, not the kit's stand-in grid of tiles, which reads as a board of
# its own.
BOARD_CARDS = {65: ("Disc", 240, 240), 66: ("Puz66", 340, 340), 67: ("Puz67", 420, 260), 68: ("Puz68", 320, 210),
               69: ("Card69", 176, 130, (280, 130))}
HINT_OVERRIDES = {level_art.number(HINTS[z], "mcHint_"): dict(board=b) for z, b in BOARD_CARDS.items()}
# Zoom22's dial opens on its order alone (the positions the controller accepts in turn, each set
# with the enter button) and zoom15's chest on a code: no clue view of the level shows either, so
# each stands on a plate on its room's wall (WALL_CODES), and their cards send the player to that
# room, as the cards of locks whose clues a room shows do: a first player, told only that the "?"
# gave them, took both from it.
DIAL_ORDER = "2 5 6 3 4"
DIAL_HINT = next(level_art.number(h["path"], "mcHint_") for h in SPEC.views("zoom")[22]["hints"]
                 if h["path"] != HINTS.get(22))
# The dial's card says where its code stands in its own words: the dial takes its items first,
# and "Look in: Room 3", the card of the room's other lock, would ask the same of it.
from caption_blocks import WALL_WORDS  # noqa: E402
HINT_OVERRIDES[DIAL_HINT] = dict(kind="clue", code=None, target=("lock", 1), room=SCENE_OF[22], items=[],
                                 texts=WALL_WORDS)
# Room 5's chests and its left niche each take what another object of the room gives, one after
# another: their cards say which, by its sign, where "Find them in: Room 5" gave no lead.
ROOM5_LEADS = {37: [
    "Put the item shown here. The sun wheel of this room gives it, once its four hollows are filled.",
    "ضع الغرض المعروض هنا. تعطيه عجلة الشمس في هذه الغرفة حين تمتلئ تجاويفها الأربعة.",
    "Læg tingen, der vises, her. Solhjulet i dette rum giver den, når dets fire huller er fyldt.",
    "Posez ici l'objet montré. La roue du soleil de cette salle le donne une fois ses quatre creux remplis.",
    "Leg das gezeigte Ding hier ab. Das Sonnenrad dieses Raums gibt es, sobald seine vier Mulden gefüllt sind.",
    "Βάλε εδώ το αντικείμενο που φαίνεται. Το δίνει ο τροχός του ήλιου αυτού του δωματίου, μόλις γεμίσουν οι τέσσερις κοιλότητές του.",
    "Metti qui l'oggetto mostrato. Lo dà la ruota del sole di questa stanza, una volta pieni i suoi quattro incavi.",
    "示された物をここに置こう。この部屋の太陽の輪の4つのくぼみを埋めると手に入る。",
    "보이는 물건을 여기에 놓으세요. 이 방의 태양 바퀴의 홈 네 개를 채우면 얻어요.",
    "Letakkan barang yang ditunjukkan di sini. Roda matahari bilik ini memberikannya apabila empat lekuknya terisi.",
    "Połóż tu pokazany przedmiot. Daje go koło słońca w tej komnacie, gdy jego cztery wgłębienia są pełne.",
    "Ponha aqui o item mostrado. A roda do sol desta sala dá-o quando as suas quatro cavidades estiverem cheias.",
    "Положите сюда показанный предмет. Его даёт колесо солнца в этой комнате, когда заполнены все четыре его гнезда.",
    "Pon aquí el objeto mostrado. La rueda del sol de esta sala lo da cuando sus cuatro huecos estén llenos.",
    "Lägg saken som visas här. Solhjulet i det här rummet ger den när dess fyra fördjupningar är fyllda.",
    "Gösterilen eşyayı buraya koy. Bu odadaki güneş çarkı, dört oyuğu dolunca onu verir.",
    "Đặt vật được cho thấy vào đây. Bánh xe mặt trời trong phòng này cho nó khi bốn hốc của nó được lấp đầy."],
    38: [
    "Put the item shown here. The star chest of this room holds it.",
    "ضع الغرض المعروض هنا. إنه في صندوق النجمة في هذه الغرفة.",
    "Læg tingen, der vises, her. Stjernekisten i dette rum rummer den.",
    "Posez ici l'objet montré. Le coffre à l'étoile de cette salle le contient.",
    "Leg das gezeigte Ding hier ab. Die Sternentruhe dieses Raums enthält es.",
    "Βάλε εδώ το αντικείμενο που φαίνεται. Το έχει το σεντούκι του αστεριού αυτού του δωματίου.",
    "Metti qui l'oggetto mostrato. È nel forziere della stella di questa stanza.",
    "示された物をここに置こう。この部屋の星の箱に入っている。",
    "보이는 물건을 여기에 놓으세요. 이 방의 별 상자에 들어 있어요.",
    "Letakkan barang yang ditunjukkan di sini. Ia ada dalam peti bintang bilik ini.",
    "Połóż tu pokazany przedmiot. Leży w skrzyni z gwiazdą w tej komnacie.",
    "Ponha aqui o item mostrado. Está no baú da estrela desta sala.",
    "Положите сюда показанный предмет. Он лежит в сундуке со звездой в этой комнате.",
    "Pon aquí el objeto mostrado. Está en el cofre de la estrella de esta sala.",
    "Lägg saken som visas här. Den ligger i stjärnkistan i det här rummet.",
    "Gösterilen eşyayı buraya koy. Bu odadaki yıldızlı sandıkta.",
    "Đặt vật được cho thấy vào đây. Nó nằm trong rương ngôi sao của phòng này."],
    39: [
    "Put the item shown here. The wave chest of this room holds it.",
    "ضع الغرض المعروض هنا. إنه في صندوق الموج في هذه الغرفة.",
    "Læg tingen, der vises, her. Bølgekisten i dette rum rummer den.",
    "Posez ici l'objet montré. Le coffre à la vague de cette salle le contient.",
    "Leg das gezeigte Ding hier ab. Die Wellentruhe dieses Raums enthält es.",
    "Βάλε εδώ το αντικείμενο που φαίνεται. Το έχει το σεντούκι του κύματος αυτού του δωματίου.",
    "Metti qui l'oggetto mostrato. È nel forziere dell'onda di questa stanza.",
    "示された物をここに置こう。この部屋の波の箱に入っている。",
    "보이는 물건을 여기에 놓으세요. 이 방의 물결 상자에 들어 있어요.",
    "Letakkan barang yang ditunjukkan di sini. Ia ada dalam peti ombak bilik ini.",
    "Połóż tu pokazany przedmiot. Leży w skrzyni z falą w tej komnacie.",
    "Ponha aqui o item mostrado. Está no baú da onda desta sala.",
    "Положите сюда показанный предмет. Он лежит в сундуке с волной в этой комнате.",
    "Pon aquí el objeto mostrado. Está en el cofre de la ola de esta sala.",
    "Lägg saken som visas här. Den ligger i vågkistan i det här rummet.",
    "Gösterilen eşyayı buraya koy. Bu odadaki dalgalı sandıkta.",
    "Đặt vật được cho thấy vào đây. Nó nằm trong rương sóng nước của phòng này."],
    64: [
    "Put the key shown here. It lies behind the gate of this room's moon wheel: fill its three hollows, then solve the puzzle it opens.",
    "ضع المفتاح المعروض هنا. إنه خلف بوابة عجلة القمر في هذه الغرفة: املأ تجاويفها الثلاثة، ثم حل اللغز الذي تفتحه.",
    "Læg nøglen, der vises, her. Den ligger bag porten i rummets månehjul: fyld dets tre huller, og løs så gåden, det åbner.",
    "Posez ici la clé montrée. Elle est derrière la porte de la roue de la lune de cette salle : remplissez ses trois creux, puis résolvez l'énigme qu'elle ouvre.",
    "Leg den gezeigten Schlüssel hier ab. Er liegt hinter dem Tor des Mondrads dieses Raums: fülle seine drei Mulden und löse dann das Rätsel, das es öffnet.",
    "Βάλε εδώ το κλειδί που φαίνεται. Είναι πίσω από την πύλη του τροχού του φεγγαριού αυτού του δωματίου: γέμισε τις τρεις κοιλότητές του και λύσε τον γρίφο που ανοίγει.",
    "Metti qui la chiave mostrata. È dietro il cancello della ruota della luna di questa stanza: riempi i suoi tre incavi, poi risolvi l'enigma che apre.",
    "示された鍵をここに置こう。この部屋の月の輪の扉の奥にある。3つのくぼみを埋め、開いた謎を解こう。",
    "보이는 열쇠를 여기에 놓으세요. 이 방의 달 바퀴 문 뒤에 있어요. 홈 세 개를 채우고 열리는 퍼즐을 푸세요.",
    "Letakkan kunci yang ditunjukkan di sini. Ia di sebalik pintu roda bulan bilik ini: isi tiga lekuknya, kemudian selesaikan teka-teki yang dibukanya.",
    "Połóż tu pokazany klucz. Leży za bramą koła księżyca w tej komnacie: wypełnij jego trzy wgłębienia, potem rozwiąż zagadkę, którą otworzy.",
    "Ponha aqui a chave mostrada. Está atrás do portão da roda da lua desta sala: encha as suas três cavidades e resolva o enigma que ela abre.",
    "Положите сюда показанный ключ. Он за воротами колеса луны в этой комнате: заполните три его гнезда, затем решите открывшуюся головоломку.",
    "Pon aquí la llave mostrada. Está tras la puerta de la rueda de la luna de esta sala: llena sus tres huecos y resuelve el acertijo que abre.",
    "Lägg nyckeln som visas här. Den ligger bakom porten i rummets månhjul: fyll dess tre fördjupningar och lös sedan gåtan det öppnar.",
    "Gösterilen anahtarı buraya koy. Bu odadaki ay çarkının kapısının ardında: üç oyuğunu doldur, sonra açtığı bulmacayı çöz.",
    "Đặt chiếc chìa khóa được cho thấy vào đây. Nó nằm sau cổng của bánh xe mặt trăng trong phòng này: lấp ba hốc của nó, rồi giải câu đố nó mở ra."]}
# Each lead names its giver by the sign that giver bears (checked once the signs are given), and the
# giver hands out what the card shows.
_LEAD_FROM = {37: (36, "sun"), 38: (37, "star"), 39: (38, "wave"), 64: (50, "moon")}
for _z, _texts in ROOM5_LEADS.items():
    assert len(_texts) == 17
    _from, _sign = _LEAD_FROM[_z]
    assert DROPS[_z] in REWARDS.get(_from, []), f"zoom{_from} gives what zoom{_z} takes"
    HINT_OVERRIDES[level_art.number(HINTS[_z], "mcHint_")] = dict(texts=_texts)
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=HINT_OVERRIDES, toggle="Toggle",
                                             marks=MARKS, every_room=True)
level_art.play_symbols(w, item_frames, HINT_PICS, BTN, slots=37, small_buttons=False)
# A hot-spot done with keeps its object in the render: it bears this seal once its room hides it.
level_art.spent_symbol(w)
# A lock waiting for its clue is dimmed by the engine, yet its wheels still turn: the sign over it,
# shown exactly as long, says where the clue lies, so a refused code never reads as a wrong one.
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, HINT_OVERRIDES))
# The urn's and the wooden chest's codes are read in a gathering view once all its pieces are in the
# bag: its sign says to find every piece, in the rooms they lie in, until they are; then to look at
# the piece the strip keeps for the set (the level's code shows one or the other). A chest that still
# said "find this item" over a set found sent the player looking for more.
GATHERED = {9: (3, 4, 6, 7), 14: (10, 12)}
READ = {}
for _z, _pieces in GATHERED.items():
    _rooms = sorted({level_art.item_room(SPEC, i) for i in _pieces})
    WAITS[f"zoom{_z}"] = ("set", tuple(_rooms) if len(_rooms) > 1 else _rooms[0], _pieces[0])
    READ[_z] = ("item", level_art.item_room(SPEC, _pieces[0]), _pieces[0])
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITS, **{f"read{z}": r for z, r in READ.items()}})
for _z in GATHERED:
    w(f"symbol Gathered{_z} autoplay=no")
    w(f"  place find {level_art.unarmed_symbol(*WAITS[f'zoom{_z}'])} x=0 y=0 noinput")
    w(f"  place read {level_art.unarmed_symbol(*READ[_z])} x=0 y=0 hidden noinput")
level_art.title_word(w)
level_art.digits(w, "Wheel", 9, "shape=rect w=30 h=44 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2",
                 30, 44, 14, text_h=20)
level_art.stone_button(w)
level_art.lock_button(w)
# Each press panel's bar fills a step a right press and is full on the one that opens it, as long
# as its answer; the dial of zoom22, no press panel, steps the longest of them by fifths.
BAR_OF = level_art.press_bars(w, SPEC.taps(), bar_w=200, look="fill=#2B2116")
level_art.time_panel(w)
level_art.offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2",
                own=OFFERS)
# What room 1's four-wheel locks wait for, and what the gathering views ask at each stage, in words
# under them.
for _sym in ("LockWords3", "LockWords4", "LockWords9", "LockWords15", "LockWords22", "EmptyWords"):
    level_art.word_symbol(w, _sym, 500, 26, "radius=6 fill=#2B2116 alpha=0.75")
# Room 5's way back, once closed for good, says why in its doorway, under its struck-through plate:
# struck through with no word, it read as a fault.
CLOSED5 = (92, 264, 112, 64)
level_art.word_symbol(w, "ClosedWords5", CLOSED5[2], CLOSED5[3], "radius=6 fill=#2B2116 alpha=0.85")
# Room 3's way to the antechamber, which holds nothing the level needs, says so as room 5's does.
level_art.word_symbol(w, "SideWords3", CLOSED5[2], CLOSED5[3], "radius=6 fill=#2B2116 alpha=0.85")
# Room 8's waves panel (zoom46) is a plain view: it says so on its face, where the first player's
# taps met nothing and no word.
PLAIN = {46: (460, 30, 170, 390)}
for _z, (_pw, _ph, _, _) in PLAIN.items():
    level_art.word_symbol(w, f"PlainWords{_z}", _pw, _ph, "radius=6 fill=#2B2116 alpha=0.85")
# Over a door or passage that carries the player on, from its opening to the move: where it leads.
OPENS = (300, 44)
for _to in ("main2", "main5", "main9"):
    level_art.word_symbol(w, f"WayOpens{_to[4:]}", *OPENS, "radius=8 fill=#2B2116 line=#D8AE48 linewidth=2 alpha=0.95")
# What the Gemstone held from the start is for, said a moment where it is let go without use.
level_art.word_symbol(w, "GemWords", 300, 64, "radius=8 fill=#1E2E5A line=#9CC8FF linewidth=2 alpha=0.95")
# Room 7's five hollows that lead back to the room (zoom56..zoom60) take offerings no way needs; its
# sixth (zoom61) alone begins the end. Their items tapped in the bag, and the five hollows tapped while
# empty, say so, and the sixth says so under it: the first player set the sixth while four stood
# empty with their items in the bag, and read the end as come too early.
OFFERING_HOLLOWS = sorted(z for z in DROPS if PUZ[f"puz{z}"]["finish"]["to"] == "main7")
HEART = next(z for z in DROPS if PUZ[f"puz{z}"]["finish"]["to"] == "main10")
OFFERINGS = sorted(DROPS[z] for z in OFFERING_HOLLOWS)
assert OFFERING_HOLLOWS == [56, 57, 58, 59, 60] and HEART == 61 and OFFERINGS == [40, 48, 49, 50, 51], \
    (OFFERING_HOLLOWS, HEART, OFFERINGS)
OFFER_SIZE = (300, 64)
level_art.word_symbol(w, "OfferingWords", *OFFER_SIZE, "radius=8 fill=#1E2E5A line=#9CC8FF linewidth=2 alpha=0.95")
level_art.word_symbol(w, "OfferingHollow", *OFFER_SIZE, "radius=8 fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.94")
HEART_WORDS = (250, 340, 300, 64)
level_art.word_symbol(w, "HeartWords", *HEART_WORDS[2:], "radius=8 fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.9")
# Room 2's wheel, once filled: what it woke, over it.
level_art.word_symbol(w, "FilledWords21", 440, 40, "radius=6 fill=#1E4A3A alpha=0.9")
# Room 3's star hollow, till its knob is in: what it takes and where that is found, on two lines.
level_art.word_symbol(w, "TakeWords22", 500, 40, "radius=6 fill=#2B2116 alpha=0.75")
# What the scorpion's glow means and how long it stays away: the first player's taps between its
# glows went unanswered, and the five seconds read as the time to open a chest and put its Symbol in,
# where they are the time to reach the chest.
# Narrow enough to stand clear of the chests when a refused tap blinks it, grown a fifth about its
# middle and shaken sideways: at 258 wide, grown, it lay over the star chest's lower half.
SCORP_WORDS = (186, 118)
# The blink's reach: grown a fifth (held within the stage, from 10 px in), shaken and lit round.
SIGN_GROWN, SIGN_IN, SIGN_SHAKE, SIGN_LIT = 1.2, 10, 7, 12
# The floor between the scorpion and the chests' feet.
SCORP_CLEAR = 20
SCORP_WORDS_AT = (6, 360)
level_art.word_symbol(w, "ScorpWords", *SCORP_WORDS, "radius=6 fill=#2B2116 alpha=0.85")
# Said a moment over a shut door or an empty key hollow that is tapped (LOCKED in the level's code).
level_art.word_symbol(w, "LockedDoor", 240, 44, "radius=8 fill=#6A1E1E line=#FFF4D8 linewidth=2 alpha=0.95")
level_art.word_symbol(w, "LockedKey", 300, 34, "radius=8 fill=#6A1E1E line=#FFF4D8 linewidth=2 alpha=0.95")
# The gathering views' words lie on the foot of their sheet.
for _sym in ("GatherWords", "UnfoldWords"):
    level_art.word_symbol(w, _sym, 280, 40, "radius=6 fill=#2B2116 alpha=0.85")
w()


# ---- The rooms are rendered (packages/level25/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in the
# slots of a chest's front or a panel's middle, stones on a panel, items in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 25, SPEC)
FACES = level_art.RENDER_FACES
PANEL_MID = FACES["panel"][0]
SEAL_MID = level_art.render_heights()["middles"]["seal"]
# The boards stand in their rooms (render/levels.py's `relayed`); the close-ups that pass the player
# on to or back from them (zoom70 to zoom74) and the closing view (zoom75) stand there as empty
# alcoves no hot-spot names. The exit slide's and the box board's boards are entered through their
# gates alone.
RELAYS = set(ROUTERS) | {75}
GATED_BOARDS = {67, 69}
# The gate of each: the panel above its niche in the room.
GATED_OF = {31: 67, 50: 69}
# The gates whose scene copy carries the way into their close-up over the whole object.
CARRIED = {31, 50}


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def signed_in(room):
    """The hot-spots of `room` (a plan room) that bear a sign telling like objects apart (a board's
    object shows its board, a relay's alcove is no hot-spot)."""
    return [o["name"] for o in room["objects"] if o["name"].startswith("zoom")
            and level_art.number(o["name"], "zoom") not in RELAYS | set(SKIPS)]


# {hot-spot: the sign it bears in its room}, read before the clips, whose codes name their lock by
# its sign. A clue bears the sign of the lock it opens, and no other lock of its room or of the
# lock's bears it: the first player found room 4's eye chest's code under a moon in room 2 and its
# sun chest's under an eye in room 3 (level_art.clue_signs, the rooms holding more like objects
# than there are signs). A clip whose opening shows a lock's code is a lock of its own (room 1's
# chest of the block's code holds the door chest's): it keeps its sign and shows the other's by
# the code.
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
         for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in OPENED.items()})
MACHINES = set(LOCKS) | set(TAPS)
# The locks whose code is read in an item's view (a paper, a book, a gathered set): their clue lies
# in no room, so no room's object names them but the paper, which bears their sign by the code. A
# plain object of their room must not bear it: room 4's moon wheel stood beside its moon chest.
ITEM_CLUED = {level_art.number(v, "zoom") for v, wait in WAITS.items() if wait[0] in ("again", "item", "find", "set")}
SIGNED = {level_art.number(n, "zoom") for room in ROOMS for n in signed_in(room)}
SIGN_OF, AVOID, CLUE_SIGN = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=(SIGNED & set(SERVES)) - MACHINES,
                                                  crowded=True, others=MACHINES)


def plain_signs(sign_of):
    """The objects of a room that are neither lock nor clue keep their signs unless one names a lock
    a clue names (the clue's, or one its room's clues bring from other rooms) or repeats within their
    prop: those take the signs none of the room's locks and clues bear, else the sign of a lock no
    clue names. A niche bearing a clue's sign beside it read as a clue. The sign of a lock read in an
    item's view is kept off them as long as the room has another to give (room 4's locks bear five
    of the six)."""
    out = dict(sign_of)
    for label, zs in ZOOMS.items():
        names = [f"zoom{z}" for z in zs if f"zoom{z}" in sign_of]
        keyed = {n for n in names if level_art.number(n, "zoom") in MACHINES | set(SERVES)}
        named = {sign_of[n] for n in keyed if level_art.number(n, "zoom") in SERVES.values() | SERVES.keys()}
        named |= AVOID.get(label, set())
        read = {sign_of[n] for n in keyed if level_art.number(n, "zoom") in ITEM_CLUED} - named
        lock = [s for s in level_art.ROOM_SIGNS if s in {sign_of[n] for n in keyed} - named - read]
        free = [s for s in level_art.ROOM_SIGNS if s not in named and s not in lock and s not in read]
        done = set(keyed)
        for name in names:
            if name in keyed:
                continue
            taken = {out[m] for m in done if PROP[m] == PROP[name]}
            spare = [s for s in free + lock if s not in taken]
            if out[name] in named or out[name] in taken or (out[name] in read and spare):
                # The free sign the room bears least, so that the plain objects stay apart too.
                least = sorted(free, key=lambda s: sum(out[m] == s for m in names))
                out[name] = next(s for s in least + lock + sorted(read) + list(level_art.ROOM_SIGNS)
                                 if s not in taken)
            done.add(name)
    return out


SIGN_OF = plain_signs(SIGN_OF)
for _z, _lock in SERVES.items():
    _room = next(r for r, zs in ZOOMS.items() if _z in zs)
    _lock_room = next(r for r, zs in ZOOMS.items() if _lock in zs)
    assert _z in MACHINES or SIGN_OF[f"zoom{_z}"] == SIGN_OF[f"zoom{_lock}"], f"clue {_z} bears lock {_lock}'s sign"
    for _r in {_room, _lock_room}:
        assert not [m for m in ZOOMS[_r] if m in MACHINES and m != _lock and SIGN_OF.get(f"zoom{m}") ==
                    SIGN_OF[f"zoom{_lock}"]], f"clue {_z}'s sign names one lock"
        assert not [m for m in ZOOMS[_r] if m not in MACHINES | set(SERVES) and SIGN_OF.get(f"zoom{m}") ==
                    SIGN_OF[f"zoom{_lock}"]], f"no plain object of {_r} bears clue {_z}'s sign"
# Room 5's cards name each giver by the sign it bears in the room.
for _z, (_from, _sign) in _LEAD_FROM.items():
    assert SIGN_OF[f"zoom{_from}"] == _sign, f"zoom{_z}'s card names zoom{_from} by its sign"
# A lock read in an item's view is the one lock of its room bearing its sign: the paper names it by that
# sign alone.
for _lock in ITEM_CLUED:
    _r = next(r for r, zs in ZOOMS.items() if _lock in zs)
    assert not [m for m in ZOOMS[_r] if m != _lock and m in MACHINES and SIGN_OF.get(f"zoom{m}") ==
                SIGN_OF[f"zoom{_lock}"]], f"lock {_lock}'s sign names it alone in {_r}"


# The hot-spots a room hides once done with, each bearing the spent seal there.
SPENT_SPOTS = level_art.spent_spots(SPEC)
SEAL_D = 26


def tick_corner(box):
    """The (x, y, k) spent_mark lays the seal of the object at `box` in its room from: its top right
    corner, set down under the play bar where the object hangs high (room 8's sun panel), where
    the seal stood half under the bar."""
    x, y, _, _ = box
    return x, max(y, PLAY_BAR_FOOT + 2 + 6), 1


def meet(a, b):
    """Whether the boxes (x, y, w, h) `a` and `b` share more than their edges."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def tick_box(box):
    """(x, y, w, h) of the spent seal on the object at `box` in its room."""
    x, y, _ = tick_corner(box)
    return round(x + box[2] - 18), round(y - 6), SEAL_D, SEAL_D


def on_face(n, draw):
    """What draw() writes in the flat clip's own 300 x 220 layout, laid on close-up n's object's face."""
    R.laid(n, draw, out)


def face_y(n, y):
    """The height in on_face's layout of close-up n that lies at the stage's `y` on its close-up."""
    _, by, k, _ = level_art.render_clip_at(R.box(n))
    _, oy, s = R.laid_on(n, level_art.RENDER_FACES[R.prop(n)])
    return ((y - by) / k - oy) / s


def stage_y(n, y):
    """The stage's height on close-up n of the height `y` in on_face's layout (face_y undone)."""
    _, by, k, _ = level_art.render_clip_at(R.box(n))
    _, oy, s = R.laid_on(n, level_art.RENDER_FACES[R.prop(n)])
    return by + k * (oy + s * y)


# The code locks' wheels, as wide as their slots' openings.
WHEEL_WIDE = 30


def wheels_foot(n):
    """The stage's height on close-up n of its lock wheels' foot."""
    return R.slots_foot(n, len(LOCKS[n]), wide=WHEEL_WIDE, fill=True)


# The top of every close-up's Back (closeup_back), and the foot of the play bar the engine draws over
# the top of every view.
BACK_TOP = 420
PLAY_BAR_FOOT = 42


def sign_foot(n):
    """The stage's height of the foot of the sign close-up n's object bears up close (sign_on)."""
    _, y, d = level_art.render_sign_of(f"zoom{n}", R.box(n), PROP, n in DROPS)
    return y + d


def shown(n, view, span):
    """Close-up n's object opened over the frames `span` as its render shows it in `view`; a panel,
    rendered with no open state, shows the hollow it opens onto in its face."""
    if not R.state(n, view, span) and R.prop(n) == "panel":
        R.opening(n, PANEL_MID, span)


def rewards(n, on):
    """What close-up n's clip hands out on frame `on` (obj<F>), side by side where its object holds
    what it holds."""
    got = REWARDS.get(n, [])
    R.rewards(n, got, [f"obj{f}" for f in got], on, R.middle(n))


# An object done with that the description never hides (room 1's moon chest, whose code opens the
# door) bears the spent seal in its room's copy on its done frame, where the engine draws it over a
# hidden one: the first player found the moon chest open with no tick, where its neighbours had one.
DONE_TICKS = {4: 10}


def tick_on_copy(n, on):
    """The spent seal `tick` on the top right corner of close-up n's copy in its room, on frame `on`,
    where spent_mark puts a hidden hot-spot's."""
    k = level_art.render_clip_at(R.box(n, scene_of(n)))[2]
    w(f"  place tick Spent x={round(level_art.RENDER_UNITS - 18 / k, 1)} y={round(-6 / k, 1)} sx={1 / k:.3f} "
      f"sy={1 / k:.3f} noinput on={on}")


# Room 1's four-wheel locks are told apart by their signs: each lock bears its sign (LockSign<N>)
# in the room and up close, and each clue of theirs carries it, so that a code found reads as that
# lock's.
LOCK_MARKED = {3, 4, 9}
# The one lock no clue of the level opens and no view shows the code of: it stands on its room's wall.
NO_CLUE = 15
assert not SPEC.locks()[NO_CLUE].get("clue") and NO_CLUE not in SERVES.values()
# Room 3's dial opens on an order no clue of the level shows either: a player searched every room
# for five numbers. It stands on its room's wall too, as this chest's code does.
NO_CLUE_DIAL = 22
assert NO_CLUE_DIAL not in SERVES.values() and NO_CLUE_DIAL not in LOCKS and HINT_OVERRIDES[DIAL_HINT]["kind"] == "clue"
# Every code shown in an opened clip carries its lock's sign too (room 8's niche holds the eye
# chest's).
SIGN_LOCKS = LOCK_MARKED | {n for z, n in SERVES.items() if z in OPENED} | ITEM_CLUED
for _z in sorted(SIGN_LOCKS):
    w(f"symbol LockSign{_z} autoplay=no")
    level_art.room_sign(w, SIGN_OF[f"zoom{_z}"], 0, 0, 100, indent="  ")
# Room 1's moon chest's words name the chest its code lies in by that chest's sign, beside them.
CODE_INSIDE = {4: 3}
for _z, _in in CODE_INSIDE.items():
    assert OPENED[_in][0] == _z, f"chest {_in} holds lock {_z}'s code"
    w(f"symbol LockWords{_z}Signed autoplay=no")
    w(f"  place _ LockWords{_z} x=0 y=0 noinput")
    w(f"  place _ LockSign{_in} x=504 y=-6 sx=0.38 sy=0.38 noinput")


# The codes of the chest and the dial that no clue view shows, each on a plate on its room's wall
# bearing its lock's sign, clear of every object and way: {lock: (x, y, width, type size)}. Each lock
# stands in the room its plate hangs in, so the plate names no room: with "lock -> Room 2" under it,
# high over the room, the first player read room 2's as a banner left over from the door's move.
# Room 3's plate is narrower, its digits smaller, for the low wall between the pedestal and the way,
# set in from the pedestal so that the pedestal's seal stands clear of it: at 448 it lay over the seal.
WALL_CODES = {NO_CLUE: (480, 100, level_art.WALL_CODE_W, 24), NO_CLUE_DIAL: (462, 270, 132, 18)}
for _z, _code in ((NO_CLUE, " ".join(map(str, LOCKS[NO_CLUE]))), (NO_CLUE_DIAL, DIAL_ORDER)):
    level_art.wall_code(w, f"WallCode{_z}", SIGN_OF[f"zoom{_z}"], _code, None, *WALL_CODES[_z][2:])


def lock_mark(lock, x, y, on="on=10", d=26, indent="  "):
    """The sign of lock `lock`'s object, `d` across at (x, y), beside the code that opens it, on the
    frames `on`."""
    if lock in SIGN_LOCKS:
        w(f"{indent}place _ LockSign{lock} x={x} y={y} sx={d / 100:.2f} sy={d / 100:.2f} noinput{' ' + on if on else ''}")


# The room each code's lock stands in, named beside the code where it is not the clue's own room,
# and on every paper, book and gathered set, which the player carries away: the first player held
# two codes under a sun (Room 3's panel's 4321 for Room 4's keypad, the paper set's 5432 for Room
# 2's chest) with nothing saying which sun lock each opens.
CLUE_LOCK_ROOM = {z: level_art.room_of(SPEC, f"zoom{n}") for z, n in SERVES.items()
                  if z in CLUES and level_art.room_of(SPEC, f"zoom{n}") != level_art.room_of(SPEC, f"zoom{z}")}
LOCK_ROOM_SIZE = level_art.LOCK_ROOM_PLATE


def lock_room(room, x, y, indent="    ", suffix=""):
    """A keyhole, an arrow and the name of `room` (the room a code's lock stands in) on a plate at
    (x, y), LOCK_ROOM_SIZE, as the ways name the rooms they lead to."""
    level_art.lock_room_plate(w, room, x, y, indent, suffix)


def sign_on(name, box):
    """The sign hot-spot `name` bears where its object lies at `box` (a lock's its LockSign)."""
    z = level_art.number(name, "zoom")
    # A pad of stones in a grid fills its face: its sign by the face's corner, clear of them.
    pad = z in TAPS and len(TAPS[z]["buttons"]) > 5
    x, y, d = level_art.render_sign_at(box, prop="seal") if pad else \
        level_art.render_sign_of(name, box, PROP, z in DROPS)
    if level_art.number(name, "zoom") in LOCK_MARKED:
        lock_mark(level_art.number(name, "zoom"), x, y, "", d, "    ")
    else:
        level_art.room_sign(w, SIGN_OF[name], x, y, d)


def opened_clue(n, y=130, large=False):
    """The code clip n shows once open, where its opening is a lock's clue, with that lock's sign;
    `large` across the whole face of a narrow object (a niche), where the chest's size read as a
    speck over the sign at its foot."""
    if n in OPENED and large:
        def body():
            w(f"  shape _ rect x=6 y={y - 6} w=288 h=60 radius=8 fill=#2A2638 alpha=0.95 line=#D8AE48 linewidth=2 "
              "noinput on=10")
            w(f"  text clue x=10 y={y} w=226 h=48 size=36 bold align=center colour=#F4E6C0 noinput on=10 "
              f"\"{level_art.signs_apart(OPENED[n][1])}\"")
            lock_mark(OPENED[n][0], 238, y + 2, d=44)
        on_face(n, body)
    elif n in OPENED:
        def body():
            w(f"  shape _ rect x=40 y={y - 8} w=220 h=44 radius=6 fill=#2A2638 alpha=0.9 noinput on=10")
            level_art.clue_text(w, OPENED[n][1], 10, y)
            lock_mark(OPENED[n][0], 228, y - 2)
        on_face(n, body)


# Code locks: wheels q1.. in the slots the render cut, opening from "a1" to the open lid on the
# last frame.
for n, answer in LOCKS.items():
    def body(n=n, k=len(answer)):
        R.in_slots(n, k, "q", "Wheel", wide=WHEEL_WIDE, fill=True)
        shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
        opened_clue(n)
    def copy(n=n):
        shown(n, scene_of(n), "2..10")
        rewards(n, 10)
        if n in DONE_TICKS:
            tick_on_copy(n, DONE_TICKS[n])
    R.clip(n, 10, "a1:2", body, copy)
# Press-in-order panels: numbered stone buttons q1.. where the panel's face has them cut.
# Each number stands on a plate of its own: over the stone's green mark it was hard to read.
for n, t in TAPS.items():
    def body(n=n, k=len(t["buttons"])):
        R.numbered_stones(n, k, "Two", 40, PANEL_MID, inset=4, text=12, prefix="q", plate=True)
        shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
    R.clip(n, 10, "", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))
# The key hollows whose key carries the player on to another room, and the room each leads to.
KEY_WAYS = {z: level_art.number(SPEC["puzzles"][f"puz{z}"]["finish"]["to"], "main")
            for z in (62, 64) if SPEC["puzzles"][f"puz{z}"]["finish"]["to"].startswith("main")}
assert KEY_WAYS == {62: 4, 64: 8}, KEY_WAYS
# The room each of those keys is found in: room 2's comes from room 3's star dial.
KEY_FROM = {z: level_art.item_room(SPEC, DROPS[z]) for z in KEY_WAYS}
assert KEY_FROM[62] == 3, KEY_FROM
KEY_WAY_SIZE = (300, 44)
for _z in KEY_WAYS:
    level_art.word_symbol(w, f"KeyWay{_z}", *KEY_WAY_SIZE, "radius=8 fill=#15110D alpha=0.85 line=#D8AE48 linewidth=1")


def way_on_copy(n, view):
    """Over the top of key hollow n's object in its room `view`, once its key is in: the room it
    leads to, on the plate its close-up bears. A tap there leads on, as a way does, and the room
    named it no more than its close-up did, a moment before the move: the first player was carried
    from room 2 to room 4 with nothing in room 2 that said where that niche went."""
    bx, by, k, _ = level_art.render_clip_at(R.box(n, view))
    pw, ph = LOCK_ROOM_SIZE
    # Its foot clear of the green rim the hollow shows once filled, and clear of the seals of the
    # objects beside it: over the top of its object it lay on both (room 2's niche over its rim and
    # the eye wheel's seal, room 5's over its rim).
    gk = HOLLOW_GROWN.get(R.prop(n), 1)
    _, oy, s = R.laid_on(n, level_art.RENDER_FACES[R.prop(n)])
    rim = by + k * (oy + s * (80 * (1 - gk) + gk * RIM_TOP))
    x, y = R.box(n, view)[0] + R.box(n, view)[2] / 2 - pw / 2, min(by - 4, rim - 2 - ph)
    ticks = sorted(tick_box(R.box(m, view)) for m in ZOOMS[view]
                   if m != n and f"zoom{m}" in SPENT_SPOTS and m not in CARRIED | RELAYS | GATED_BOARDS)
    for tick in ticks:
        if meet(tick, (x, y, pw, ph)):
            x = tick[0] + tick[2] + 2 if tick[0] + tick[2] / 2 < x + pw / 2 else tick[0] - 2 - pw
    assert not [t for t in ticks if meet(t, (x, y, pw, ph))], f"zoom{n}'s way clear of the seals"
    level_art.lock_room_plate(w, KEY_WAYS[n], round((x - bx) / k, 1), round((y - by) / k, 1), "  ", " on=10",
                              k=1 / k, name="way")


# Drop targets: a hollow waiting on frame 1 ("a1", where the drop plays on), the item set in after,
# faint in it until then with its own mark, so the hollow says which of the strip's items it takes.
# The key hollows take a tap, which says they are locked (the level's code).
# A niche is narrow: laid on its face at the chests' size its hollow, the item faint in it and its
# mark read as a speck (room 1's niche of the block's Symbol). There they stand grown about their
# middle.
HOLLOW_GROWN = {"niche": 2.2}
# The top of the green rim a filled hollow shows, in on_face's layout, before it is grown.
RIM_TOP = 44
for n, item in DROPS.items():
    if n in (22, 48):
        continue
    def hollow(n=n, item=item):
        def body():
            lines = []
            level_art.drop_slot(lines.append, item, 50, faint=True, mark=MARKS.get(item))
            # The hollow takes a tap while it waits, so that the target says what it wants: drawn
            # only by shapes that take none, a tap on it met nothing (room 5's star chest).
            lines.append(f"  shape _ rect x=110 y=50 w=80 h=60 {CATCH} span=1..9")
            # Done: a green rim round the hollow.
            lines.append(f"  shape glow rect x=104 y={RIM_TOP} w=92 h=72 radius=8 fill=#2E9C74 alpha=0 line=#2E9C74 "
                         "linewidth=4 noinput on=10")
            k = HOLLOW_GROWN.get(R.prop(n), 1)
            for line in level_art.laid_lines(lines, round(150 * (1 - k), 1), round(80 * (1 - k), 1), k):
                w(line)
        on_face(n, body)
        if n in (62, 64):
            level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], "1..1")
    def drop_body(n=n, hollow=hollow, view=None):
        hollow()
        shown(n, view or f"zoom{n}", "10..10")
        rewards(n, 10)
        if view is None:
            # Under the hollow as grown (its foot at y 110 about the middle's 80): over it, the
            # code's plate hid the symbol just laid in (room 1's and room 8's niches).
            foot = 80 + 30 * HOLLOW_GROWN.get(R.prop(n), 1)
            # Under the sign the niche bears at its foot, too: over it, room 1's sun and room 8's
            # moon were read through the code (4352, 1534).
            top = max(round(foot) + 8, round(face_y(n, sign_foot(n) + 4)) if f"zoom{n}" in SIGN_OF else 0)
            opened_clue(n, max(124, top + 6), large=True)
            assert max(124, top + 6) - 6 > foot, "the code's plate under the hollow"
            assert f"zoom{n}" not in SIGN_OF or stage_y(n, max(124, top + 6) - 6) >= sign_foot(n), \
                "the code's plate under the sign"
        elif n in KEY_WAYS:
            way_on_copy(n, view)
    R.clip(n, 10, "a1:1", drop_body, lambda n=n, d=drop_body: d(view=scene_of(n)))


def sockets(n, t, view):
    """Seal n's sockets q1.. in its rendered hollows, each shown once its item is in: while it
    waits, the hollow bears the mark of the item it takes (drawn hollow); the seal full once the
    set is."""
    at = R.hollows(n, len(t["sockets"]), SEAL_MID)
    ki = R.item_k(n)
    for (x, y), s in zip(at, t["sockets"]):
        # Up close the hollow takes a tap (the set's sign of what it waits for answers it).
        w(f"  shape _ ellipse x={x} y={y} w={round(44 * ki, 1)} h={round(44 * ki, 1)} fill=#2A2638 alpha=0.6 "
          f"line=#D8AE48 linewidth=1{'' if view == f'zoom{n}' else ' noinput'}")
        if s["items"][0] in MARKS:
            # The item's own mark in its own colour: drawn hollow its outline read as another colour
            # and shape, and faint over the dark hollow an orange read as brown and a blue as teal,
            # which another item is. Items alike (a Lever, a Ball) too, by the mark the strip shows
            # on each: the item itself faint in the hollow read as a red blob under the mark.
            MARKS[s["items"][0]](w, round(x + 10 * ki, 1), round(y + 10 * ki, 1), round(24 * ki, 1), "  ")
        else:
            # An item of no mark of its own (room 5's balls) lies faint in the hollow that takes it.
            w(f"  place _ Item frame={s['items'][0]} stop x={round(x - ki, 1)} y={round(y - ki, 1)} sx={ki:.3f} "
              f"sy={ki:.3f} alpha=0.3 noinput")
    level_art.filled_sockets(w, [s["items"][0] for s in t["sockets"]], 0, 0, 0, "q", look=f"sx={ki:.3f} sy={ki:.3f}",
                             at=at)
    return at


# Room 2's wheel gives nothing: filled, it wakes room 3's star dial. Its rendered full state shows
# plain bosses where the Symbols went in, and the first player saw nothing happen: up close each
# hollow bears a green rim and the words over it say what woke, in the room the seal of a set done.
WAKES = {21: 22}
WAKE_WORDS = (440, 40)
assert all(not REWARDS.get(n) for n in WAKES), "a set that wakes another object gives nothing itself"


def woken(n, at):
    """On frame 10 of close-up n's clip: a green rim round each of its hollows `at` and, over its
    object, the words naming what it woke (FilledWords<n>), at the stage's own size."""
    ki = R.item_k(n)
    for x, y in at:
        w(f"  shape _ ellipse x={round(x - 4 * ki, 1)} y={round(y - 4 * ki, 1)} w={round(52 * ki, 1)} "
          f"h={round(52 * ki, 1)} fill=#2E9C74 alpha=0 line=#3FC08E linewidth={round(4 * ki, 1)} noinput on=10")
    bx, by, k, _ = level_art.render_clip_at(R.box(n))
    ux, uy = level_art.render_under(R.box(n), *WAKE_WORDS, over=True)
    w(f"  place filled FilledWords{n} x={round((ux - bx) / k, 1)} y={round((uy - by) / k, 1)} sx={1 / k:.3f} "
      f"sy={1 / k:.3f} noinput on=10")


# Socket sets: the seal's hollows take the items; the seal shows full once the set is in.
for n, t in SOCKETS.items():
    if n == 50:
        continue
    def body(n=n, t=t, view=None):
        at = sockets(n, t, view or f"zoom{n}")
        R.state(n, view or f"zoom{n}", "10..10")
        rewards(n, 10)
        if n in WAKES and view is None:
            woken(n, at)
        elif view is not None and (n in WAKES or f"zoom{n}" not in SPENT_SPOTS):
            # A set the room keeps in sight once filled (room 4's star wheel, which opens the door)
            # bears the seal of a thing done there, as those the room hides bear it on their place.
            tick_on_copy(n, 10)
    R.clip(n, 10, "", body, lambda n=n, b=body: b(view=scene_of(n)))


# Click-opens: shut on frame 1, a press anywhere on it opens it from "a1" with the item inside.
def click(n, view):
    if view == f"zoom{n}":
        level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], "1..9")
    shown(n, view, "2..10")
    rewards(n, 10)


for n in sorted(CLICKS):
    R.clip(n, 10, "a1:2", lambda n=n: click(n, f"zoom{n}"), lambda n=n: click(n, scene_of(n)))


# zoom22: the wheel's hollow ("a1"), the dial r1 with its turn and enter buttons ("a2"), the key
# ("a3"), laid on the panel's face: its number with the turn button under it on the left, the enter
# button on the right, and its rule in words left of the panel. The two buttons are told apart by their
# signs.
def dial_button(sym, sign):
    """A button of the dial: the stone button's look with its sign; frame 2 pressed."""
    w(f"symbol {sym} frames=2 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 "
      "line=#2E2820 linewidth=2")
    w(f"  text _ x=0 y=8 w=44 h=28 size=22 bold align=center colour=#2B2116 noinput \"{sign}\"")
    w("  shape _ rect x=-4 y=-4 w=52 h=52 radius=9 fill=#F2C46A opacity=0.45 line=#FFE680 linewidth=3 "
      "noinput on=2")


dial_button("DialTurn", "\u21bb")
dial_button("DialEnter", "\u2713")
level_art.word_symbol(w, "DialWords", 190, 96, "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "Wait22", 300, 40, "radius=6 fill=#2B2116 alpha=0.9")
DIAL_FACES = 6
w(f"symbol Dial{DIAL_FACES} frames={DIAL_FACES} autoplay=no shape=ellipse w=60 h=60 fill=#D8AE48 shade=#9A6A2C "
  "line=#4A2E18 linewidth=2")
for f in range(1, DIAL_FACES + 1):
    w(f"  text _ x=0 y=18 w=60 h=24 size=18 bold align=center colour=#2B2116 noinput on={f} \"{f}\"")


DIAL_WORDS_AT = (-190, 97)


def body22(copy):
    def body():
        # The wheel's hollow takes a tap while it waits, which its sign of what it wants answers: its
        # faint wheel read as a disc that did nothing.
        w("  shape slot ellipse x=120 y=40 w=60 h=60 fill=#2A2638 span=1..9")
        w("  place _ Item frame=18 stop x=127 y=47 alpha=0.3 noinput span=1..1")
        w("  place _ Item frame=18 stop x=127 y=47 noinput span=2..20")
        if not copy:
            w(f"  place r1 Dial{DIAL_FACES} x=20 y=36 span=10..10")
            w("  place b1 DialTurn x=28 y=104 span=10..10")
            # Its range beside it: it turns 1 to 6 and on to 1 again, which the first player, turning
            # past 6, met unwarned.
            w("  shape _ rect x=-40 y=54 w=54 h=26 radius=6 fill=#2B2116 alpha=0.85 noinput span=10..10")
            w(f"  text range22 x=-40 y=57 w=54 h=20 size=15 bold align=center colour=#F0D080 noinput span=10..10 "
              f"\"1\u2013{DIAL_FACES}\"")
            w("  place z1 DialEnter x=208 y=52 span=10..10")
            # Left of the panel: on its face, under the buttons, they lay over the sign it bears.
            w(f"  place _ DialWords x={DIAL_WORDS_AT[0]} y={DIAL_WORDS_AT[1]} noinput span=10..10")
            # Shown by the level while the dial still sleeps, so its dead buttons say what wakes it.
            w("  place wait Wait22 x=0 y=-46 hidden noinput span=10..10")
    on_face(22, body)
    rewards22 = REWARDS.get(22, [])
    R.rewards(22, rewards22, [f"obj{f}" for f in rewards22], 20, R.middle(22))


R.clip(22, 20, "a1:1,a2:10,a3:20", lambda: body22(False), lambda: body22(True))


# zoom48: the wheel's hollow ("a1"), then a press on the alcove opens it ("a2"), open on "a3". The
# niche is narrow: at the chests' size its hollow and the wheel faint in it read as a speck, and the
# first player found a blank plate over the niche's sign and tried their gem there. The hollow
# stands grown about its middle, rimmed, the wheel it takes plainer in it, and up close it takes a
# tap, which its sign of what it waits for answers.
HOLLOW48 = 1.7


def body48(copy):
    def hollow():
        lines = [f"  shape slot ellipse x=120 y=40 w=60 h=60 fill=#2A2638 line=#D8AE48 linewidth=2"
                 f"{' noinput' if copy else ''} span=1..9",
                 "  place _ Item frame=46 stop x=127 y=47 alpha=0.55 noinput span=1..1",
                 "  place _ Item frame=46 stop x=127 y=47 noinput span=2..20"]
        for line in level_art.laid_lines(lines, round(150 * (1 - HOLLOW48), 1), round(70 * (1 - HOLLOW48), 1),
                                         HOLLOW48):
            w(line)
        w("  shape lid rect x=60 y=120 w=180 h=70 radius=8 fill=#5A5470 shade=#3A3650 line=#D8AE48 "
          "linewidth=2 noinput span=1..19")
    on_face(48, hollow)
    if not copy:
        level_art.render_pressed(w, level_art.render_clip_at(R.box(48))[3], "10..19")
    else:
        # Open, the knob's niche that opened the way on bears the seal of a thing done in its room.
        tick_on_copy(48, 20)


R.clip(48, 20, "a1:1,a2:10,a3:20", lambda: body48(False), lambda: body48(True))


# Gates: sealed by a slab until their board is solved, the reward behind, opened on "a2" (the last
# frame); the copies of zoom31's and zoom50's carry the way into their close-ups over the object.
def slab(shut="1..9", box=(60, 30, 180, 150), dot=26, gap=36):
    """A gate's slab over `box` of the flat layout, three studs `dot` across, `gap` apart, on it."""
    x, y, bw, bh = box
    w(f"  shape lid rect x={x} y={y} w={bw} h={bh} radius=8 fill=#5A5470 shade=#3A3650 line=#D8AE48 linewidth=2 "
      f"noinput span={shut}")
    for i in range(3 if dot else 0):
        w(f"  shape _ ellipse x={x + bw // 2 - gap - dot // 2 + gap * i} y={y + bh // 2 - dot // 2} w={dot} h={dot} "
          f"fill=#9A6A2C line=#D8AE48 linewidth=2 noinput span={shut}")


# Room 5's gate stands in the middle of its wheel, between its three ball hollows: over the whole face
# it read as a box drawn over the wheel's hollows. A plain cover, no studs: with three studs it read
# as a plate of its own to press, over the wheel's centre.
SLAB50 = dict(box=(100, 46, 100, 74), dot=0)


# The gates whose board has a hot-spot of its own beside them in the room, drawn there as its board
# (room 1's stone disc, room 3's node board): the gate's slab is locked, a padlock on it and an
# arrow pointing at that board, so that a tap on it, which leads to the board while it is unsolved,
# reads as "that board opens this". A plain slab read as the wrong thing opening; bearing the
# board's picture, it read as the board itself, and the real board beside it as an ornament.
GATE_BOARDS = {6: 65, 16: 66}
assert {n: level_art.number(GATES[n]["puzzle"], "zoom") for n in GATE_BOARDS} == GATE_BOARDS, \
    "each gate points at the board it opens onto"


def gate_face(n):
    """Gate n's slab, shut; locked, pointing at its board, where that board stands in its room
    (GATE_BOARDS)."""
    if n not in GATE_BOARDS:
        slab()
        return
    slab(dot=0)
    places = ART[scene_of(n)]["places"]
    (gx, gy, gw, gh), (bx, by, bw, bh) = places[f"zoom{n}"], places[f"zoom{GATE_BOARDS[n]}"]
    # The padlock on the slab's left half, light on the dark lid, as the locks' room plates draw it.
    w("  shape _ ellipse x=88 y=58 w=36 h=42 fill=#5A5470 line=#F0D080 linewidth=7 noinput span=1..9")
    w("  shape _ rect x=78 y=86 w=56 h=48 radius=6 fill=#F0D080 noinput span=1..9")
    w("  shape _ ellipse x=100 y=98 w=12 h=12 fill=#2B2116 noinput span=1..9")
    w("  shape _ rect x=103 y=106 w=6 h=16 fill=#2B2116 noinput span=1..9")
    # The arrow on its right half, turned towards the board's middle in the room.
    turn = math.atan2((by + bh / 2) - (gy + gh / 2), (bx + bw / 2) - (gx + gw / 2))
    shaft = [(-30, -7), (8, -7), (8, -20), (32, 0), (8, 20), (8, 7), (-30, 7)]
    pts = [(x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn)) for x, y in shaft]
    ox, oy = min(p[0] for p in pts), min(p[1] for p in pts)
    cx, cy = 192, 105
    w(f"  shape boardsign poly x={round(cx + ox, 1)} y={round(cy + oy, 1)} "
      f"points={';'.join(f'{round(x - ox, 1)},{round(y - oy, 1)}' for x, y in pts)} fill=#F0D080 noinput span=1..9")


def gate(n, view):
    on_face(n, lambda: gate_face(n))
    shown(n, view, "10..10")
    rewards(n, 10)
    if view != f"zoom{n}":
        # Its board solved, the gate bears the board's seal in the room, as the board's own hot-spot
        # does once its prize is taken.
        tick_on_copy(n, 10)
    if view != f"zoom{n}" and n in CARRIED:
        R.carried(n, view)


for n in (6, 16, 31, 49):
    R.clip(n, 10, "a2:10", lambda n=n: gate(n, f"zoom{n}"), lambda n=n: gate(n, scene_of(n)))


# zoom50: three ball sockets ("a1"), the gate of the exit slide ("a2"), the key behind ("a3"); the
# room's copy opens the close-up at a tap anywhere on it, its prize, once shown, on it.
def body50(view):
    # The slab of the gate lies under the ball hollows, which stay in sight to take the balls.
    on_face(50, lambda: slab("1..19", **SLAB50))
    sockets(50, SOCKETS[50], view)
    R.state(50, view, "10..20")
    rewards50 = REWARDS.get(50, [])
    R.rewards(50, rewards50, [f"obj{f}" for f in rewards50], 20, R.middle(50))
    if view != "zoom50":
        R.carried(50, view)


R.clip(50, 20, "a1:1,a2:10,a3:20", lambda: body50("zoom50"), lambda: body50(scene_of(50)))

# The doors of main1 and main4 and the passages of main8 and main9, each in a doorway of its own:
# shut on frame 1 as rendered, opening from frame 2, open on the last frame as its layer, the way
# through it there. Shut, each takes a tap over its whole face, which its locked sign answers.
DOORS = {1: ("d1", "Door1", "main2"), 4: ("d2", "Door2", "main5"), 8: ("m8", "Passage8", "main9")}
for s, (clip, sym, to) in DOORS.items():
    level_art.render_door(w, ART, sym, f"main{s}", clip, to, answers=True)
    if s == 1:
        # Room 1's door opens once the lock of zoom4 has: while shut it bears that lock's sign, so
        # that a door which opens of itself says what it waits for.
        high = level_art.render_clip_at(ART["main1"]["places"]["d1"])[3]
        lock_mark(4, 110, round(high * 0.3), "span=1..11", 80)
    if s in (1, 4):
        # The doors that lead on by themselves are seen opening: the level's code plays them from
        # frame 2, their open look coming up over the frames before the last.
        level_art.render_layer(w, ART, f"main{s}.{clip}.open", ART[f"main{s}"]["places"][clip], " span=2..11")
        for f in range(2, 12):
            w(f"    key {f} alpha={(f - 1) / 11:.2f}")
# main9's passage takes the key dropped on it ("a1") and opens on the way to main7.
_box9 = ART["main9"]["places"]["mn9"]
_, _, _k9, _high9 = level_art.render_clip_at(_box9)
w(f"symbol Passage9 frames=12 labels=a1:1 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={_high9} "
  "fill=#000000 alpha=0")
level_art.render_pressed(w, _high9, "1..11")
level_art.render_layer(w, ART, "main9.mn9.open", _box9, " on=12")
level_art.render_door_way(w, "main7", _high9, _k9, 12)
w()

# The stone disc of zoom65: five stacks of three stones round a disc of five groups of three.
STONE = ["#B23A3A", "#2E9C74", "#3C64B4", "#D8AE48", "#E9DCB5"]
w("symbol Stone frames=6 autoplay=no shape=ellipse w=30 h=30 fill=#2A2638 line=#8C8A9C linewidth=1")
for f in range(1, 6):
    w(f"  shape _ ellipse x=3 y=3 w=24 h=24 fill={STONE[f - 1]} line=#2B2116 linewidth=1 noinput on={f}")
    w(f"  text _ x=0 y=6 w=30 h=18 size=12 bold align=center colour=#2B2116 noinput on={f} "
      f"\"{'●▲■◆★'[f - 1]}\"")
CX, CY = 230, 180


def polar(k, radius, cx, cy, along=0.0):
    """Where stack or group k (0..4) stands at `radius` round (cx, cy), `along` its tangent."""
    a = -math.pi / 2 + 2 * math.pi * k / 5
    return (round(cx + radius * math.cos(a) - along * math.sin(a)),
            round(cy + radius * math.sin(a) + along * math.cos(a)))


GOAL65 = [3, 1, 2, 4, 5]
w("symbol Disc frames=5 autoplay=no shape=ellipse w=240 h=240 fill=#34304A line=#D8AE48 linewidth=3")
# Turn position F puts group g in front of stack (g - F + 1) mod 5: the groups turn with the frames.
# Each socket sits in a rim of its group's colour, so a turn is seen on an empty disc and each
# part says what it takes.
for f in range(1, 6):
    w(f"  frame {f}")
    w("    shape _ ellipse x=110 y=110 w=20 h=20 fill=#D8AE48 noinput")
    for g, kind in enumerate(GOAL65):
        for q in range(3):
            x, y = polar((g - (f - 1)) % 5, 88, 120, 120, 40 * (q - 1))
            w(f"    shape _ ellipse x={x - 19} y={y - 19} w=38 h=38 fill={STONE[kind - 1]} alpha=0.55 noinput")
# The disc turns anticlockwise (its groups step back a place a turn): its button's arrow turns that
# way, as the disc does from one frame to the next (on the stage, y down).
DISC_TURN = "\u21ba"
_p1, _p2 = (polar(0, 88, 0, 0), polar(-1 % 5, 88, 0, 0))
assert DISC_TURN == ("\u21bb" if _p1[0] * _p2[1] - _p1[1] * _p2[0] > 0 else "\u21ba"), "the turn button shows the disc's turn"
for g in range(5):
    for q in range(3):
        s_ = 16 + 3 * g + q
        w(f"  place s{s_} Stone x=0 y=0")
        for f in range(1, 6):
            x, y = polar((g - (f - 1)) % 5, 88, 120, 120, 40 * (q - 1))
            w(f"    key {f} x={x - 15} y={y - 15}")
# The stone disc's goal, shown by its goal button: the disc with each group of three in its own
# kind (groups 1..5 take kinds 3, 1, 2, 4, 5), drawn as the board draws it at its first turn, over
# the board while pressed, with the board's rule in words under it.
w(f"symbol Goal65 autoplay=no shape=rect w=300 h=340 {level_art.GOAL_LOOK}")
w("  shape _ ellipse x=30 y=8 w=240 h=240 fill=#34304A line=#D8AE48 linewidth=3 noinput")
w("  shape _ ellipse x=140 y=118 w=20 h=20 fill=#D8AE48 noinput")
for g, kind in enumerate(GOAL65):
    for q in range(3):
        x, y = polar(g, 88, 150, 128, 40 * (q - 1))
        w(f"  shape _ ellipse x={x - 19} y={y - 19} w=38 h=38 fill={STONE[kind - 1]} alpha=0.55 noinput")
        w(f"  place _ Stone frame={kind} stop x={x - 15} y={y - 15} noinput")
w("  place _ RuleWords65 x=8 y=256 noinput")
level_art.word_symbol(w, "RuleWords65", 284, 76, "radius=6 fill=#2B2116 alpha=0.85")
ALCOVE_SIZE = (300, 30)
level_art.word_symbol(w, "EmptyAlcove", *ALCOVE_SIZE, "radius=6 fill=#2B2116 alpha=0.9")
level_art.word_symbol(w, "GatedWords", *ALCOVE_SIZE, "radius=6 fill=#2B2116 alpha=0.9")
ALCOVES = []
# The order the stones go in, on the disc's close-up in the column left of the board.
ORDER65 = (6, 56, 112, 340)
# The same rule on the disc's close-up, always seen, in the column of its buttons.
level_art.word_symbol(w, "RulePlate65", 196, 110, "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "OrderWords65", ORDER65[2], ORDER65[3], "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "RuleWords66", 106, 250, "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "RuleWords67", 270, 90, "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "RuleWords69", 400, 72, "radius=6 fill=#2B2116 alpha=0.85")
# The ring's pace and what a move off its numbers costs, over the board, clear of the offer panel.
level_art.word_symbol(w, "RingWords69", 520, 30, "radius=6 fill=#2B2116 alpha=0.85")
# A refused press says why: the way was free but the ring was off the numbers (Refused69), or the
# track does not go that way from the piece's cell (NoWay69): pressed towards a cell drawn beside it
# but not joined to it, the reset read as a rule of the ring's that had no reason.
level_art.word_symbol(w, "Refused69", 270, 56, "radius=8 fill=#6A1E1E line=#FFF4D8 linewidth=2 alpha=0.95")
level_art.word_symbol(w, "NoWay69", 270, 56, "radius=8 fill=#6A1E1E line=#FFF4D8 linewidth=2 alpha=0.95")
# ... or a piece stands on the cell that way (Blocked69): said as the track's way, it read as wrong.
level_art.word_symbol(w, "Blocked69", 270, 56, "radius=8 fill=#6A1E1E line=#FFF4D8 linewidth=2 alpha=0.95")
# What counts as a move of the stone disc's challenge, under the board while the offer or the count
# shows (the level's code shows it with them): the first player took the 18 moves for turns and
# stones moved, and read the limit as impossible; shown with the count alone, it came only once the
# challenge had been taken or turned down.
MOVE_WORDS65 = (124, 430, 400, 40)
level_art.word_symbol(w, "MoveWords65", MOVE_WORDS65[2], MOVE_WORDS65[3], "radius=6 fill=#2B2116 alpha=0.9")
# The node board's goal button says it is the goal's: the first player took the target for an
# ornament and never saw the goal behind it.
GOAL_WORD66 = (636, 388, 92, 24)
level_art.word_symbol(w, "GoalWord66", GOAL_WORD66[2], GOAL_WORD66[3], "radius=6 fill=#2B2116 alpha=0.85")
# The goal's first half, which the goal plate cannot draw: blue and red go out through the exit.
w("symbol Leave69 autoplay=no shape=rect w=120 h=40 radius=6 fill=#2B2116 alpha=0.85")
w("  shape _ ellipse x=8 y=8 w=24 h=24 fill=#3C64B4 line=#2B2116 linewidth=1 noinput")
w("  shape _ ellipse x=36 y=8 w=24 h=24 fill=#B23A3A line=#2B2116 linewidth=1 noinput")
w('  text _ x=62 y=6 w=24 h=28 size=20 bold align=center colour=#F2A33A noinput "\u2192"')
w("  shape _ rect x=88 y=6 w=26 h=28 radius=3 fill=#141821 line=#F2A33A linewidth=2 noinput")
TOGGLE_AT = (660, 340)
# The disc's goal button stands beside its hint button, leaving the foot of the column to its rule.
TOGGLE65_AT = (590, 98)
goal_button("Toggle_puz65", f"  place goal Goal65 x={140 - TOGGLE65_AT[0]} y={60 - TOGGLE65_AT[1]} on=2 noinput")
# Each board below stands on its own object's rendered face: no face of its own, its cells in a
# recess of the stone, its buttons on a plate of their own beside them.
w("symbol Puz65 frames=2 autoplay=no shape=rect w=460 h=360 " + level_art.CLEAR_FACE)
# The disc and its five stacks lie in a round recess of the carving.
w(f"  shape _ ellipse x={CX - 176} y={CY - 176} w=352 h=352 {RECESS} noinput")
level_art.carved_recess(w, (384, 304, 68, 52), RECESS)
w(f"  place cir Disc x={CX - 120} y={CY - 120}")
for k in range(5):
    for p_ in range(3):
        x, y = polar(k, 150, CX, CY, 44 * (p_ - 1))
        # The round disc's corners lie under the stacks: only its box meets them.
        w(f"  place s{3 * k + p_ + 1} Stone x={x - 15} y={y - 15} overlaps")
# The turn button is a small disc, its groups' colours round its arrow: a bare arrow, it read as
# the board's reset button beside it, which bears the same arrow.
TURN65 = (394, 306, 48)
_tx, _ty, _td = TURN65
w(f"  button b1 x={_tx} y={_ty} w={_td} h={_td} {BTN.replace('radius=8', f'radius={_td // 2}')} "
  f"label=\"{DISC_TURN}\" size=18 colour=#FFF4D8")
for g, kind in enumerate(GOAL65):
    x, y = polar(g, _td * 0.36, _tx + _td / 2, _ty + _td / 2)
    w(f"  shape {'turnmark' if g == 0 else '_'} ellipse x={x - 4} y={y - 4} w=8 h=8 fill={STONE[kind - 1]} line=#2B2116 linewidth=1 noinput")
w("  shape done ellipse x=200 y=150 w=60 h=60 fill=#2E9C74 noinput on=2")
w()

# The node board of zoom66: seven pieces on 23 nodes, an outer ring and four paths to the centre.
PIECE = ["#B23A3A", "#2E9C74", "#3C64B4", "#D8AE48", "#E9DCB5", "#6A3A5A", "#F2A33A"]
w("symbol Node frames=8 autoplay=no shape=ellipse w=30 h=30 fill=#2A2638 line=#8C8A9C linewidth=2")
for f in range(1, 8):
    w(f"  shape _ ellipse x=4 y=4 w=22 h=22 fill={PIECE[f - 1]} noinput on={f}")
    # Signs 14 px, so that the goal drawn over the board at its own scale reads them too.
    w(f"  text _ x=0 y=6 w=30 h=18 size=14 bold align=center colour=#2B2116 noinput on={f} "
      f"\"{'●▲■◆★✚☾'[f - 1]}\"")
NODES = {1: (20, 20), 2: (110, 20), 3: (200, 20), 14: (290, 20), 15: (290, 110), 16: (290, 200), 23: (290, 290),
         22: (200, 290), 21: (110, 290), 10: (20, 290), 9: (20, 200), 8: (20, 110), 11: (110, 80),
         12: (155, 155), 13: (175, 225), 18: (110, 155), 17: (70, 155), 5: (70, 200), 4: (40, 240),
         6: (200, 130), 7: (230, 100), 19: (250, 60), 20: (245, 145)}
w("symbol Puz66 frames=2 autoplay=no shape=rect w=340 h=340 " + level_art.CLEAR_FACE)
level_art.carved_recess(w, (6, 6, 328, 328), RECESS)
LINKS66 = SPEC.board(66)["links"]
level_art.board_links(w, [(NODES[k][0] + 15, NODES[k][1] + 15) for k in range(1, len(LINKS66) + 1)], LINKS66, 4,
                      "#8C8A9C")
for k in range(1, 24):
    x, y = NODES[k]
    w(f"  place n{k} Node x={x} y={y}")
w()

# The box pushing of zoom67: 48 cells, eight to a row; a box (1) or floor (2). The beetle `bug` that
# pushes stands over its cell, at cell 44 to start with, the size of a cell so it sits squarely on one.
BEETLE = 44
w("symbol Cell67 frames=2 autoplay=no shape=rect w=36 h=36 fill=#5A5670 line=#34304A linewidth=1")
w("  shape _ rect x=4 y=4 w=28 h=28 radius=4 fill=#9A6A2C shade=#5A3E14 line=#2B2116 linewidth=1 noinput on=1")
w("symbol Bug67 autoplay=no shape=rect w=36 h=36 fill=#5A5670 alpha=0.01")
w("  shape _ ellipse x=8 y=6 w=20 h=24 fill=#2E9C74 shade=#1E6A4E line=#2B2116 linewidth=1 noinput")
# The board is set in the gate of main4 that leads to it: no face of its own, its cells in a recess
# of the gate's stone and its arrows on a plate of their own beside them.
w("symbol Puz67 frames=2 autoplay=no shape=rect w=420 h=260 " + level_art.CLEAR_FACE)
level_art.carved_recess(w, (4, 4, 324, 248), RECESS)
level_art.carved_recess(w, (332, 22, 92, 156), RECESS)
for c in range(48):
    if c + 1 in (21, 23, 37, 39):
        w(f"  shape _ rect x={14 + 38 * (c % 8) - 2} y={14 + 38 * (c // 8) - 2} w=40 h=40 radius=4 fill=#D8AE48 "
          "noinput")
    w(f"  place i{c + 1} Cell67 x={14 + 38 * (c % 8)} y={14 + 38 * (c // 8)}")
w(f"  place bug Bug67 x={14 + 38 * ((BEETLE - 1) % 8)} y={14 + 38 * ((BEETLE - 1) // 8)}")
for d, (x, y, sign) in enumerate([(360, 30, "\u25b2"), (380, 80, "\u25b6"), (360, 130, "\u25bc"), (340, 80, "\u25c0")],
                                  start=1):
    w(f"  button n{d} x={x} y={y} w=36 h=36 {BTN} label=\"{sign}\" colour=#FFF4D8")
w()

# The sliding tiles of zoom68: thirteen places, twelve pictures and the blank.
w("symbol Tile68 frames=13 autoplay=no shape=rect w=50 h=50 radius=4 fill=#2A2638 line=#2B2116 linewidth=1")
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A",
           "#F2A33A", "#4A8A3A", "#C05A9A", "#5A5AC0"]
for f in range(1, 13):
    w(f"  frame {f}")
    w(f"    shape _ rect x=4 y=4 w=42 h=42 radius=4 fill={COLOURS[f - 1]} line=#2B2116 linewidth=1 noinput")
    # Signs 20 px: 14 on the goal plate, drawn at 0.7.
    w(f"    text _ x=0 y=14 w=50 h=22 size=20 bold align=center colour=#2B2116 noinput \"{'●▲■◆★✚☾♥⬟✦❖⬢'[f - 1]}\"")
TILES = {k: (20 + 56 * ((k - 1) % 4), 20 + 56 * ((k - 1) // 4)) for k in range(1, 9)}
TILES.update({9: (244, 76), 10: (20, 132), 11: (76, 132), 12: (132, 132), 13: (188, 132)})
w("symbol Puz68 frames=2 autoplay=no shape=rect w=320 h=210 " + level_art.CLEAR_FACE)
level_art.carved_recess(w, (10, 10, 294, 182), RECESS)
for k, (x, y) in TILES.items():
    w(f"  place n{k} Tile68 x={x} y={y}")
w()

# The exit slide of zoom69: a track of 22 cells, the exit at its end; `ch` times the timed cells.
w("symbol Cell69 frames=4 autoplay=no shape=rect w=30 h=30 fill=#5A5670 line=#34304A linewidth=1")
for f, colour in ((1, "#D8AE48"), (2, "#B23A3A"), (3, "#3C64B4")):
    w(f"  shape _ ellipse x=3 y=3 w=24 h=24 fill={colour} line=#2B2116 linewidth=1 noinput on={f}")
# The ring counts a tenth of a second a number (three game frames each), so the shortest window,
# seven numbers, stays open 0.7 s: long enough to see it open and press.
BEACON_TICKS = 3
# Its number stands large, filling the room under the arrows: drawn as small as the windows' numbers
# beside the cells, the first player could not follow it and them together.
BEACON = 50
w(f"symbol Beacon frames=60 autoplay=yes ticks={BEACON_TICKS} shape=ellipse w={BEACON} h={BEACON} fill=#2A2638 "
  "line=#D8AE48 linewidth=2")
for f in range(1, 61):
    w(f"  text _ x=0 y=11 w={BEACON} h=28 size=22 bold align=center colour=#F4E6C0 noinput on={f} \"{f}\"")
# The pieces still to leave, drawn by the exit as small copies of themselves: hit1 the third piece,
# hit2 the second; each goes as its piece leaves.
for name, colour in (("Waiting3", "#3C64B4"), ("Waiting2", "#B23A3A")):
    w(f"symbol {name} autoplay=no shape=ellipse w=20 h=20 fill={colour} line=#2B2116 linewidth=1")
# The track winds as its steps go, so that each arrow moves a piece the way it points (directions
# 1 to 4 up, right, down, left): from cell 1 up, right, down, along the middle, down, left, down,
# left and up into the exit (cell 22).
STEP = {1: (0, -1), 2: (1, 0), 3: (0, 1), 4: (-1, 0)}
_steps = next(s["board"] for s in SPEC["skippable"] if s["clip"] == "puz69")["steps"]
_at = [(0, 2)]
for _k in range(1, len(_steps)):
    _d = _steps[_k - 1].index(_k + 1) + 1
    _at.append((_at[-1][0] + STEP[_d][0], _at[-1][1] + STEP[_d][1]))
assert len(set(_at)) == len(_steps), "the track crosses itself"
TRACK = [(14 + 30 * c, 10 + 30 * r) for c, r in _at]
# A timed cell's light while its window is open: a bright rim round the cell.
w("symbol Open69 autoplay=no shape=rect w=40 h=40 radius=7 fill=#FFF6C8")
level_art.word_symbol(w, "ExitWord69", 64, 26, "radius=4 fill=#2B2116 line=#F2A33A linewidth=1 alpha=0.9")
w("symbol Puz69 frames=2 autoplay=no shape=rect w=420 h=220 " + level_art.CLEAR_FACE)
level_art.carved_recess(w, (6, 6, 282, 212), RECESS)   # the track and the waiting pieces
level_art.carved_recess(w, (296, 10, 84, 180), RECESS)  # the arrows and the beacon timing the cells
# Each timed cell's window, the ring's numbers while it lets a piece move (the level's timing table),
# beside it in a free place.
WINDOWS69 = {8: (2, 8, 0, -1), 11: (27, 33, 0, -1), 17: (30, 37, 0, 1), 21: (36, 50, -1, 0), 22: (34, 40, 0, -1)}
for k, (x, y) in enumerate(TRACK, start=1):
    if k in WINDOWS69:
        # Lit round the cell while its window is open (the level's code shows it with the ring).
        w(f"  place open{k} Open69 x={x - 5} y={y - 5} hidden noinput")
        w(f"  shape _ rect x={x - 2} y={y - 2} w=34 h=34 radius=4 fill=#F2A33A noinput")
    w(f"  place q{k} Cell69 x={x} y={y}")
for k, (a, b, dx, dy) in WINDOWS69.items():
    x, y = TRACK[k - 1]
    w(f"  text _ x={x + 30 * dx} y={y + 30 * dy + 8} w=30 h=14 size=10 bold align=center colour=#F2A33A "
      f"noinput \"{a}-{b}\"")
# Where two cells lie side by side but the track does not join them (cell 11 over cell 18, and the
# like), a wall of the recess's stone stands between them: the first player pressed down from cell
# 11 into the cell drawn under it, and the reset had no reason they could see.
JOINED69 = {frozenset((c, t)) for c, near in enumerate(_steps, start=1) for t in near if 0 < t <= len(_steps)}
WALLS69 = []
for _a, (_ca, _ra) in enumerate(_at, start=1):
    for _b, (_cb, _rb) in enumerate(_at, start=1):
        if _a < _b and abs(_ca - _cb) + abs(_ra - _rb) == 1 and frozenset((_a, _b)) not in JOINED69:
            WALLS69.append((_a, _b))
            _x, _y = TRACK[_a - 1]
            if _ca == _cb:   # one above the other: a wall across the cells' shared edge
                w(f"  shape _ rect x={_x - 1} y={_y + 30 * max(_rb - _ra, 0) - 3} w=32 h=6 radius=2 "
                  f"fill=#141821 line=#8C8A9C linewidth=1 noinput")
            else:
                w(f"  shape _ rect x={_x + 30 * max(_cb - _ca, 0) - 3} y={_y - 1} w=6 h=32 radius=2 "
                  f"fill=#141821 line=#8C8A9C linewidth=1 noinput")
assert (11, 18) in WALLS69, "the track's turn over cell 18 is walled off"
# Under the down arrow (its foot at y 130), within the arrows' recess (x 296 to 380, to y 190).
w(f"  place ch Beacon x={338 - BEACON // 2} y=136")
assert 296 < 338 - BEACON // 2 and 338 + BEACON // 2 < 380 and 136 + BEACON < 190, "the ring within its recess"
# The exit, its cell the track's last, says so in a word beside it: only the pieces waiting by it
# hinted at it, and the first player had to guess that the cell of "34-40" was the way out.
_ex, _ey = TRACK[21]
EXIT_WORD69 = (_ex - 68, _ey + 2, 64, 26)
w(f"  place exitword69 ExitWord69 x={EXIT_WORD69[0]} y={EXIT_WORD69[1]} noinput")
assert 6 <= EXIT_WORD69[0] and EXIT_WORD69[0] + EXIT_WORD69[2] < _ex, "the exit's word beside it, in the recess"
# The pieces still to leave wait beside the exit, under its word.
w(f"  place hit1 Waiting3 x={_ex - 56} y={_ey + 34} noinput")
w(f"  place hit2 Waiting2 x={_ex - 80} y={_ey + 34} noinput")
assert _ey + 34 + 20 <= 218, "the waiting pieces within the recess"
for d, (x, y, sign) in enumerate([(340, 20, "\u25b2"), (372, 60, "\u25b6"), (340, 100, "\u25bc"), (308, 60, "\u25c0")],
                                  start=1):
    w(f"  button n{d} x={x} y={y} w=30 h=30 {BTN} label=\"{sign}\" colour=#FFF4D8")
w()

# The exit slide's hint card draws the track alone, at the card's size: the board itself, shrunk to
# a third beside the card's words, was a thumbnail whose numbers no one could read. Its cells are
# joined where the track joins them, so the way it winds reads, the orange cells with their numbers.
CARD69_STEP = 18
w("symbol Card69 autoplay=no shape=rect w=176 h=130 fill=#2A2638 alpha=0")
for _a, _b in sorted(tuple(sorted(j)) for j in JOINED69):
    (_ca, _ra), (_cb, _rb) = _at[_a - 1], _at[_b - 1]
    _x, _y = 8 + CARD69_STEP * min(_ca, _cb) + 5, 2 + CARD69_STEP * min(_ra, _rb) + 5
    _horizontal = _ra == _rb
    w(f"  shape _ rect x={_x} y={_y} w={CARD69_STEP + 4 if _horizontal else 4} "
      f"h={4 if _horizontal else CARD69_STEP + 4} fill=#D8AE48 noinput")
for k, (c, r) in enumerate(_at, start=1):
    _x, _y = 8 + CARD69_STEP * c, 2 + CARD69_STEP * r
    _fill = "#F2A33A" if k in WINDOWS69 else "#5A5670"
    # Cells apart, the gold joins between them show where the track runs (and where it does not).
    w(f"  shape _ rect x={_x} y={_y} w=14 h=14 radius=2 fill={_fill} line=#2B2116 linewidth=1 noinput")
    if k <= 3:
        w(f"  shape _ ellipse x={_x + 2} y={_y + 2} w=10 h=10 fill={('#D8AE48', '#B23A3A', '#3C64B4')[k - 1]} "
          "line=#2B2116 linewidth=1 noinput")
for k, (a, b, dx, dy) in WINDOWS69.items():
    c, r = _at[k - 1]
    _x, _y = 8 + CARD69_STEP * (c + dx) + 7, 2 + CARD69_STEP * (r + dy) + 7
    w(f"  text _ x={_x - 20} y={_y - 7} w=40 h=14 size=11 bold align=center colour=#F2E6A0 noinput \"{a}-{b}\"")
w()

# The scorpion of main5: its button (home on 1, away on 2), three irons set on frame 10, three
# handles in their loop, the figure in four stances.
# Drawn as a scorpion that reads as one (claws, legs, a tail curled over with its sting), lit
# against the dark floor, for a player has to see it is what to tap.
w("symbol Scorpion frames=2 autoplay=no shape=rect w=70 h=40 fill=#141821 alpha=0.01")
SCORP = "fill=#B0602C shade=#6A3414 line=#F0C080 linewidth=1 noinput on=1"
for lx in (22, 30, 38):
    w(f"  shape _ rect x={lx} y=30 w=3 h=9 fill=#6A3414 noinput on=1")
w(f"  shape _ ellipse x=16 y=18 w=32 h=16 {SCORP}")
w(f"  shape _ ellipse x=4 y=14 w=12 h=10 {SCORP}")
w(f"  shape _ ellipse x=4 y=28 w=12 h=10 {SCORP}")
w(f"  shape _ poly x=44 y=2 points=0,20;8,4;18,0;24,6;20,10;14,6;10,12;6,22 {SCORP}")
w("  shape _ poly x=62 y=6 points=0,0;6,4;0,8 fill=#F0C080 noinput on=1")
w("symbol Iron frames=10 autoplay=no shape=rect w=14 h=40 radius=3 fill=#8C8A9C shade=#5A5670")
w("  shape _ rect x=0 y=30 w=14 h=10 fill=#D8AE48 noinput on=10")
w("symbol Handle frames=60 autoplay=yes")
w("  shape _ rect x=0 y=0 w=10 h=36 radius=3 fill=#7A4C28 noinput")
w("    key 1 rot=-20")
w("    key 30 rot=20")
w("    key 60 rot=-20")
w("symbol Figure frames=4 labels=a1:1,a2:2,a3:3,a4:4 autoplay=no shape=rect w=40 h=80 radius=12 fill=#6A3A5A")
for f in range(1, 5):
    w(f"  shape _ rect x=4 y={70 - 16 * f} w=32 h={16 * f} radius=6 fill=#D8AE48 opacity=0.6 noinput on={f}")
# The three balls the third chest holds lie faint in their hollows beside it, as a set's pieces
# still to find do: drawn whole by the scorpion, they read as its three lives.
w("symbol Nest autoplay=no shape=rect w=90 h=40 radius=8 fill=#4A2E18")
for i, f in enumerate((36, 37, 38)):
    w(f"  shape _ ellipse x={2 + 28 * i} y=2 w=30 h=30 fill=#2B2116 line=#D8AE48 linewidth=1 noinput")
    w(f"  place _ Item frame={f} stop x={4 + 28 * i} y=4 sx=0.6 sy=0.6 alpha=0.35 noinput")
w("symbol Mark autoplay=no shape=ellipse w=24 h=24 fill=#D8AE48 alpha=0.6")
w()

# The finale: one long story clip over the whole scene, with its stops.
# Each stop stands in the stretch of the subtitle that speaks of it: the mechanism under "Every room
# you opened led here", the jump under the guardian's lamp, the signs under their order, the catch
# under "Catch it before it breaks", the gem under "Set it into the heart of the altar".
LABELS = {"a1": 1, "a2": 420, "a3": 1200, "a4": 1470, "a5": 1800, "a6": 2330, "a7": 3300, "a8": 3495,
          "a9": 3820, "a10": 4300, "s1": 4310}
# A missed catch plays from "s1" to the story's end, then throws again: a second's pause, so the
# stone is back before the player has looked away.
# The miss plays 40 frames, over which the shards lie where the stone broke and its words say so.
PROMO_FRAMES = LABELS["s1"] + 40
# The catch says so the frame the story plays on from it (sp27, the level's code cues it too).
CAUGHT_CUE = (LABELS["a6"] + 1, 27)
MISSED_SUB = 28
# The signs entered, their instruction gives way at once to the words that they glow (the level's
# code cues them there too): it stood over the empty hall for ten seconds after, as if still asked.
SIGNS_DONE_CUE = (LABELS["a5"] + 1, 13)
# The catch's own words stand over the altar these frames before the first stone falls (cued there
# by the level's code too): shown only as it fell, the first player met a stone with no warning;
# shown three seconds, a player still reading "Something falls from the ceiling." met it so too. It
# stands from the frame after those words on, over five seconds.
CATCH_WARNED = 162
assert (SIGNS_DONE_CUE[0], LABELS["a6"] - CATCH_WARNED) == (1801, 2168), "the frames the level's code cues"
CUES = [(3, 1), (74, 2), (330, 3), (454, 5), (667, 6), (877, 7), (1131, 8), (1220, 9), (1466, 10), (1549, 11),
        (1732, 12), SIGNS_DONE_CUE, (2125, 13), (2167, 14), (2239, 15), CAUGHT_CUE, (2549, 16), (2616, 17), (2913, 18), (3201, 19),
        (3490, 20), (3811, 21), (3870, 22), (4220, 24)]
assert CUES == sorted(CUES)
assert LABELS["a6"] - CATCH_WARNED == [f for f, k in CUES if k == 14][0] + 1, \
    "the catch's words stand from the frame after the words that something falls"
for k in range(1, 29):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=40 radius=6 fill=#2B2116 alpha=0.75")
w("symbol Jumper frames=20 autoplay=no")
w("  shape _ rect x=0 y=0 w=30 h=60 radius=10 fill=#B23A3A shade=#6A1A1A noinput")
w("    key 1 y=0")
w("    key 10 y=-60")
w("    key 20 y=0")
w("symbol Caught frames=20 autoplay=no shape=rect w=30 h=60 radius=10 fill=#8C8A9C")
w("symbol HitBox autoplay=no shape=rect w=30 h=60 fill=#FFFFFF alpha=0.01")
w("symbol Runner frames=2 autoplay=no")
w("  place m1 Jumper x=0 y=0 noinput on=1")
w("  place m2 Caught x=0 y=0 noinput on=2")
w("  place hit HitBox x=0 y=0 noinput")
# The lamp's beam sweeps across the hall and back, its ray and its catching box together.
w("symbol Beam frames=80 autoplay=yes")
w("  shape _ poly x=0 y=0 points=0,0;40,0;60,200;-20,200 fill=#F2E6A0 opacity=0.5 noinput")
# Keyframes hold their values, so the sweep is keyed at every frame.
SWEEP = [10 * min(f - 1, 80 - f + 1) for f in range(1, 81)]
for f, x in enumerate(SWEEP, 1):
    w(f"    key {f} x={x}")
w("  place hit HitBox x=5 y=140 noinput")
for f, x in enumerate(SWEEP, 1):
    w(f"    key {f} x={x + 5}")
# The stone falls from under the picture's top onto the altar, keyed at every frame; it lands at
# frame 25, when the catch is missed. It hangs first where it is seen whole, glow and all: from the
# picture's very top it stood half out of its frame, and read as never falling.
THROW_AT = (300, 40)
THROW_LANDS = 202
w("symbol Throw frames=40 autoplay=yes")
w("  shape stone ellipse x=0 y=0 w=40 h=40 fill=#9A6A2C shade=#5A3E14 line=#F2E6A0 linewidth=2 noinput")
for f in range(1, 26):
    w(f"    key {f} y={round((THROW_LANDS - THROW_AT[1]) * (f - 1) / 24)}")
w("symbol Sign17 frames=2 autoplay=no shape=rect w=40 h=40 radius=6 fill=#4E4A62 line=#D8AE48 linewidth=2")
w("  shape _ rect x=3 y=3 w=34 h=34 radius=5 fill=#2E9C74 opacity=0.5 noinput on=2")
w("symbol GemHole autoplay=no shape=ellipse w=60 h=60 fill=#2A2638 line=#D8AE48 linewidth=3")
# No two signs alike at their size: a spade where a second diamond would stand.
SIGNS17 = "☀☾★✦◆●▲■✚♥⬟♠⬢✿♣☂⚑"
# The finale's answer: the first six signs, q1 to q6, in their order.
FINALE_ORDER = range(1, 7)
# The sky over the altar: a dome of stars turning slowly above the altar's stone.
w("symbol StarSky autoplay=no")
w("  shape _ ellipse x=-100 y=-100 w=200 h=200 fill=#2A2638 line=#4E4A62 linewidth=2 noinput")
for x, y, r in ((-60, -40, 8), (20, -70, 6), (50, -20, 9), (-20, 10, 5), (-70, 30, 6), (30, 40, 7), (-10, -55, 4),
                (65, 25, 4), (0, 70, 5)):
    w(f"  shape _ poly x={x - r} y={y - r} points={r},0;{round(r * 1.3)},{round(r * 0.7)};{2 * r},{r};"
      f"{round(r * 1.3)},{round(r * 1.3)};{r},{2 * r};{round(r * 0.7)},{round(r * 1.3)};0,{r};"
      f"{round(r * 0.7)},{round(r * 0.7)} fill=#F2E6A0 noinput")
w(f"symbol Story frames={PROMO_FRAMES} labels=" + ",".join(f"{k}:{v}" for k, v in LABELS.items()) +
  " autoplay=no shape=rect w=640 h=360 radius=12 fill=#141821 line=#D8AE48 linewidth=2")
w("  place sky StarSky x=320 y=140 noinput")
w("    key 1 rot=0")
w(f"    key {PROMO_FRAMES} rot=360")
w("  shape _ rect x=256 y=238 w=128 h=18 radius=3 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=2 noinput")
w("  shape _ rect x=240 y=228 w=160 h=12 radius=3 fill=#A0947F shade=#6B6152 noinput")
for i, (f, k) in enumerate(CUES):
    end = CUES[i + 1][0] - 1 if i + 1 < len(CUES) else LABELS["a10"]
    w(f"  place sp{k} Sub{k} x=90 y=306 span={f}..{end}")
w(f"  place sp4 Sub4 x=90 y=260 on={LABELS['a2']}")
w(f"  place sp25 Sub25 x=90 y=260 on={LABELS['a3']}")
w(f"  place sp26 Sub26 x=90 y=260 span={LABELS['a6'] - CATCH_WARNED}..{LABELS['a6']}")
w(f"  place sp23 Sub23 x=90 y=260 span={LABELS['a7']}..{LABELS['a8']}")
w(f"  place promoskip LangButton x=500 y=20 span=1..{LABELS['a2'] - 1}")
w(f"  button use1 x=280 y=150 w=80 h=60 {BTN} label=\"\u2699\" colour=#FFF4D8 size=30 on={LABELS['a2']}")
w(f"  place light Beam x=100 y=40 on={LABELS['a3']}")
w(f"  place man Runner x=300 y=180 on={LABELS['a3']}")
w(f"  button jump2 x=520 y=200 w=70 h=50 {BTN} label=\"\u21b7\" colour=#FFF4D8 size=30 on={LABELS['a3']}")
# The grid stands on a panel of its own over the altar: drawn straight on it, its signs cut through
# the globe of stars, and the first player saw the two drawn over each other.
w(f"  shape signpanel rect x=30 y=52 w=508 h=116 radius=8 fill=#141821 alpha=0.95 line=#D8AE48 linewidth=2 noinput "
  f"on={LABELS['a5']}")
for q in range(1, 18):
    w(f"  place q{q} Sign17 x={40 + 56 * ((q - 1) % 9)} y={60 + 60 * ((q - 1) // 9)} on={LABELS['a5']}")
assert all(30 < 40 + 56 * (q % 9) and 40 + 56 * (q % 9) + 40 < 30 + 508 for q in range(17)), "the grid on its panel"
for q in range(1, 18):
    w(f"  text _ x={40 + 56 * ((q - 1) % 9)} y={66 + 60 * ((q - 1) // 9)} w=40 h=28 size=20 bold align=center "
      f"colour=#F4E6C0 noinput on={LABELS['a5']} \"{SIGNS17[q - 1]}\"")
# The order of the signs stands carved above them from the stretch before the stop on.
# Each carries its place in the order under it, so the row reads as six steps, not as the sun,
# the moon and the stars of the subtitle.
w(f"  shape _ rect x=170 y=4 w=300 h=52 radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput "
  f"span={LABELS['a4']}..{LABELS['a5']}")
for i, q in enumerate(FINALE_ORDER):
    w(f"  text _ x={180 + 48 * i} y=8 w=40 h=24 size=18 bold align=center colour=#F2E6A0 noinput "
      f"span={LABELS['a4']}..{LABELS['a5']} \"{SIGNS17[q - 1]}\"")
    w(f"  text _ x={180 + 48 * i} y=36 w=40 h=14 size=11 bold align=center colour=#D8AE48 noinput "
      f"span={LABELS['a4']}..{LABELS['a5']} \"{i + 1}\"")
w(f"  place trow Throw x={THROW_AT[0]} y={THROW_AT[1]} on={LABELS['a6']}")
# A tap on the stone catches it: the button is the stone and its glow, and falls with it (the level's
# code keeps it on the stone). A box down the whole fall took taps beside the stone as misses.
CATCH_D = 60
w(f"  button catchit x={THROW_AT[0] + 20 - CATCH_D // 2} y={THROW_AT[1] + 20 - CATCH_D // 2} w={CATCH_D} h={CATCH_D} "
  f"radius={CATCH_D // 2} fillalpha=0.01 label=\"\" on={LABELS['a6']}")
w(f"  place hit GemHole x=290 y=140 on={LABELS['a8']}")
# Missed: the stone's shards on the altar where it fell, and the words that another one falls.
_miss = f"span={LABELS['s1']}..{PROMO_FRAMES}"
for _pts, _x in (("0,10;8,0;16,6;12,14", 292), ("0,4;10,0;14,10;4,14", 314), ("0,8;6,0;16,4;10,12", 336)):
    w(f"  shape {'shards' if _x == 292 else '_'} poly x={_x} y=218 points={_pts} fill=#9A6A2C line=#F2E6A0 "
      f"linewidth=1 noinput {_miss}")
w(f"  place sp{MISSED_SUB} Sub{MISSED_SUB} x=90 y=260 {_miss}")
w()
w("symbol Closing frames=40 labels=a2:2 autoplay=no shape=rect w=500 h=300 radius=12 fill=#141821 line=#D8AE48 linewidth=2")
w("  shape sun ellipse x=200 y=100 w=100 h=100 fill=#F2A33A noinput")
w("    key 1 y=300")
w("    key 40 y=40")
w()

# Item views: the papers and books unrolled by a press, showing the code their flag opens; the
# coins and the paper pieces gathered, then read.
VIEW_LOCK = {1: 5, 4: 17, 5: 28, 6: 33, 7: 45, 2: 9, 3: 14}
VIEW_CLUE = {k: SPEC.answer_of(f"puz{n}") for k, n in VIEW_LOCK.items()}
assert set(VIEW_LOCK.values()) == ITEM_CLUED, "every lock read in an item's view is one of these"
# Opened, each bears its lock's sign under the code, large: the item's own mark beside a code read as
# the sign of the lock it opens (a green square, a yellow diamond), so it shows only while shut.
# Beside it, the room that lock stands in (lock_room): the two side by side under the code.
VIEW_SIGN = (63, 118, 44)
VIEW_ROOM_AT = (VIEW_SIGN[0] + VIEW_SIGN[2] + 10, VIEW_SIGN[1] + (VIEW_SIGN[2] - LOCK_ROOM_SIZE[1]) // 2)
assert VIEW_ROOM_AT[0] + LOCK_ROOM_SIZE[0] - 150 == 150 - VIEW_SIGN[0], "the sign and the room centred under the code"


def view_lock(k):
    """Item view k's lock, opened: its sign and the room it stands in, under the code."""
    lock_mark(VIEW_LOCK[k], VIEW_SIGN[0], VIEW_SIGN[1], d=VIEW_SIGN[2])
    lock_room(level_art.room_of(SPEC, f"zoom{VIEW_LOCK[k]}"), *VIEW_ROOM_AT, "  ", " on=10")
# Each paper shows, shut, that a tap opens it (folded, sealed, a corner turned up), under a seal of
# its own colour, and the mark its item carries in the bag, so two papers are never taken for one.
PAPER_ITEM = level_art.examined_items(SPEC)
SEALS = {1: "#B23A3A", 4: "#2E6A9C", 5: "#2E8A5A", 6: "#7A3A8A", 7: "#B0702A"}
for k in (1, 4, 5, 6, 7):
    w(f"symbol Paper{k} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 "
      "shade=#C9B990 line=#9C7F55 linewidth=2")
    level_art.sealed_paper(w, 300, 200, "1..9", SEALS[k])
    if PAPER_ITEM[k] in MARKS:
        MARKS[PAPER_ITEM[k]](w, 14, 150, 32, "  ", " span=1..9")
    w(f"  text clue x=20 y=70 w=260 h=40 size=22 bold align=center colour=#2B2116 noinput on=10 \"{VIEW_CLUE[k]}\"")
    view_lock(k)
# Each piece of a set has its hollow, the piece faint in it until found and the room it is found in
# under it (level_art.set_hollows): a set seen in part says how many pieces are still to find, and
# where. The pieces side by side in the sheet's middle, however many the set holds.
SET_DX = 76


def set_x0(items):
    return 150 - (SET_DX * (len(items) - 1) + 44) // 2


for k, items in ((2, GATHERED[9]), (3, GATHERED[14])):
    w(f"symbol SetHollows{k} autoplay=no")
    level_art.set_hollows(w, SPEC, items, set_x0(items), 60, SET_DX, indent="  ")
for k, items in ((2, GATHERED[9]), (3, GATHERED[14])):
    w(f"symbol Set{k} frames=10 labels=a1:1,a2:4,a3:10 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 "
      "shade=#C9B990 line=#9C7F55 linewidth=2")
    w(f"  place _ SetHollows{k} x=0 y=0 noinput span=1..3")
    for i, f in enumerate(items):
        w(f"  place q{i + 1} Item frame={f} stop x={set_x0(items) + SET_DX * i} y=60 noinput span=1..3")
    # Gathered, the sheet is the folded paper its words speak of; they stand over its upper leaf,
    # clear of the turned-up corner a tap opens it by.
    level_art.sealed_paper(w, 300, 200, "4..9", "#8A5A2E")
    w("  place _ GatherWords x=10 y=152 noinput span=1..3")
    w("  place _ UnfoldWords x=10 y=8 noinput span=4..9")
    w(f"  text clue x=20 y=70 w=260 h=40 size=22 bold align=center colour=#2B2116 noinput on=10 \"{VIEW_CLUE[k]}\"")
    view_lock(k)
w("symbol PaperRead autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
w()

# ---- The level timeline: the first room's render behind the title; each view its own render.
LAST = "iner10"
level_art.render_timeline_head(w, 25, BTN, lambda: level_art.title_plate(w))
w("  frame promopg")
SPENT = level_art.spent_spots(SPEC)
# The close-ups' clips the scenes bind that lie over their hot-spots' objects (zoom31's and
# zoom50's gates carry their hot-spots): each shows the clip's state there, its sockets filled, the
# item put in, the object open on what it gave, which is taken there as in the close-up; presses
# elsewhere go through to the hot-spot.
COPIED = sorted(z for zs in SPEC.copies().values() for z in zs if z not in CARRIED)
LYING_AS = {z: f"obj{1 if f == 53 else f}" for z, f in LYING.items()}
# The close-ups show the neighbours at their edges as they stand, each a copy of the room's copy of
# its clip with its layers from its own close-up's render (Puz<M>Nb, beside_copy), taking no press:
# the render alone drew a chest shut beside the next once opened, a seal empty once filled. A gate
# only where its render draws its state; without what the room's copy alone carries: a gate's
# hot-spot, a passage's way on and its plate, the done tick drawn to the room's scale.
BESIDE = sorted(m for m in set(COPIED) | CARRIED if m in R.clips and (m not in GATES or R.changes(m)))
NOT_BESIDE = re.compile(r"\s+(place (zoom\d+|_) Place |button main\d+ |place main\d+_to |place tick Spent |shape way |"
                        r"place _ WordRoom\d+ |text _ .* \"\u2192\"$)")
DOOR_OF = {clip: sym for clip, sym, _ in DOORS.values()}
DOOR_OF["mn9"] = "Passage9"


# The close-ups whose item, lying on their object in the room over the object's top, opens them at a
# tap there too (the level's code).
TAPPED_LYING = {1}


def door_plate(s, places):
    """(x, y, w, h) of the way's plate the opened door of scene s shows (render_door_way over the
    door's place)."""
    return level_art.way_plate_box(DOORS[s][2], places[DOORS[s][0]])


# Room 7's marks l1 .. l5, each on the spot whose symbol it waits for (zoom56 .. zoom60).
ROOM7_MARKS = {k: f"zoom{55 + k}" for k in range(1, 6)}


def centre(box):
    x, y, bw, bh = box
    return x + bw / 2, y + bh / 2


for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    if s == 10:
        w("    place promo Story x=60 y=40")
        continue
    if s == 11:
        continue
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    LATE_SIGNS = []
    # A hot-spot over each object's rendered box (a door's clip over its door, none where a gate's
    # copy carries it; hidden on the alcoves of the relays and on a board entered through its gate
    # alone).
    for o in room["objects"]:
        name, z = o["name"], level_art.number(o["name"], "zoom")
        if name in DOOR_OF:
            level_art.render_place(w, name, DOOR_OF[name], places[name])
        elif z in CARRIED:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy")
        elif z in RELAYS or z in GATED_BOARDS:
            level_art.render_spot(w, name, places[name], "hidden noinput")
            if z in RELAYS | GATED_BOARDS:
                # A relay's alcove holds nothing, yet reads as a niche like the others: a tap on it
                # says so a moment (the level's code), where the first player's met nothing. So does
                # a gated board's niche once its board is solved; till then it says that the gate
                # above leads to its board (`board<N>` over it, the level's code hides it then).
                x, y, bw, bh = places[name]
                w(f"    place alcove{z} Place x={x} y={y} sx={bw / 100:.2f} sy={bh / 100:.2f} alpha=0")
                ax, ay = max(100, min(round(x + bw / 2 - ALCOVE_SIZE[0] / 2), 722 - ALCOVE_SIZE[0])), max(50, y - 40)
                if s in DOORS:   # left of the way's plate the opened door beside it shows, which it cut
                    plate = door_plate(s, places)
                    if meet(plate, (ax, ay, *ALCOVE_SIZE)):
                        ax = round(plate[0]) - 4 - ALCOVE_SIZE[0]
                    assert ax >= 6 and not meet(plate, (ax, ay, *ALCOVE_SIZE)), f"alcove{z}'s words clear of the way"
                # Last on the scene, over what the room draws after its places (an item lying above).
                LATE_SIGNS.append(f"    place alcove{z}_waiting EmptyAlcove x={ax} y={ay} hidden noinput")
                ALCOVES.append((label, z))
                if z in GATED_BOARDS:
                    gate = next(g for g, b in GATED_OF.items() if b == z)
                    gx, gy, gw, gh = places[f"zoom{gate}"]
                    assert gy + gh <= y and gx < x + bw and x < gx + gw, f"zoom{gate}'s gate stands over zoom{z}'s niche"
                    w(f"    place board{z} Place x={x} y={y} sx={bw / 100:.2f} sy={bh / 100:.2f} alpha=0")
                    LATE_SIGNS.append(f"    place board{z}_waiting GatedWords x={ax} y={ay} hidden noinput")
        else:
            level_art.render_spot(w, name, places[name])
            if z == 65:
                # Room 1's way straight into the stone disc shows the disc, small, on its board's
                # face, not a tablet that reads as a clue of its own.
                x, y, bw, bh = places[name]
                k = min(bw, bh) * 0.8 / 240
                w(f"    place _ Disc x={round(x + bw / 2 - 120 * k)} y={round(y + bh / 2 - 120 * k)} "
                  f"sx={k:.3f} sy={k:.3f} noinput")
            if z == 66:
                # Room 3's way straight into the node board shows the board, small, in its frame: an
                # empty frame that bore the board's seal once it was solved read as a place the
                # player had done nothing at.
                x, y, bw, bh = places[name]
                k = min(bw, bh) * 0.8 / 340
                w(f"    place _ Puz66 x={round(x + bw / 2 - 170 * k)} y={round(y + bh / 2 - 170 * k)} "
                  f"sx={k:.3f} sy={k:.3f} noinput nochildinput")
    for z in zooms:
        if z in LYING:
            R.lie(z, label, LYING[z], LYING_AS[z])
        if z in TAPPED_LYING:
            # Room 1's scroll stands over its pedestal's top, above the pedestal's hot-spot: the part
            # of it between the hot-spots above and below takes a tap of its own (lying<N>), which
            # the level's code sends into the pedestal's close-up.
            x, y = R.lying_at(z, label, 0.8)
            size = round(46 * 0.8)
            px, py, pw, ph = places[f"zoom{z}"]
            above = [b for n, b in places.items() if n.startswith("zoom") and n != f"zoom{z}" and
                     b[0] < x + size and x < b[0] + b[2] and b[1] < py]
            top = max([y] + [b[1] + b[3] for b in above if b[1] + b[3] <= py])
            assert top < py, f"zoom{z}'s item shows above its hot-spot"
            w(f"    place lying{z} Place x={x} y={top} sx={size / 100:.3f} sy={(py - top) / 100:.3f} alpha=0")
    # Signs tell a room's like objects apart.
    for name in signed_in(room):
        if name in SIGN_OF:
            sign_on(name, places[name])
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    for z in zooms:
        if z in COPIED:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", " noinput nochildinput")
    # A hot-spot the room hides once done with bears the spent seal, over what the copies draw: drawn
    # under them, room 1's filled wheel (whose render reaches past its box) covered its own seal and
    # cut the niche's beside it.
    for o in room["objects"]:
        name = o["name"]
        if name in SPENT and name not in DOOR_OF and level_art.number(name, "zoom") not in CARRIED | RELAYS | GATED_BOARDS:
            level_art.spent_mark(w, name, tick_corner(places[name]), places[name][2:])
    if s == 5:
        # The scorpion on the floor before the pedestals' right, its nest beside it, the figure it
        # guards by the wall past them, the irons and their handles on the left wall by the way
        # back, and the scorpion's one control in words on the floor under that way: all drawn by
        # the engine, clear of the objects' places.
        # It stands low on the floor, clear of the right chest's foot, which its body and glow hid.
        sx, sy = 560, 432
        assert all(sy - SCORP_CLEAR >= places[f"zoom{z}"][1] + places[f"zoom{z}"][3] for z in (37, 38, 39)), \
            "the scorpion clear of the chests"
        w(f"    place ms5 Nest x={sx + 80} y={sy + 4} noinput")
        w(f"    place scor_button Scorpion x={sx} y={sy}")
        w(f"    place soundscorp Mark x={sx - 28} y={sy + 8} noinput")
        # Over each chest while the scorpion is home, where the chest's own place is hidden: a tap
        # there is answered (the level's code blinks the scorpion's rule), where it met nothing.
        for z in (37, 38, 39):
            gx, gy, gw, gh = places[f"zoom{z}"]
            w(f"    place guard{z} Place x={gx} y={gy} sx={gw / 100:.3f} sy={gh / 100:.3f} alpha=0")
        for k in range(1, 4):
            w(f"    place iron{k} Iron x={20 + 22 * (k - 1)} y=300 noinput")
            w(f"    place handle{k} Handle x={22 + 22 * (k - 1)} y=260 noinput")
        w("    place man Figure x=676 y=300 noinput")
        # Left of the chests, clear of the first one's sign, which the words hid.
        w(f"    place scorpwords ScorpWords x={SCORP_WORDS_AT[0]} y={SCORP_WORDS_AT[1]} noinput")
        _wx, _wy = SCORP_WORDS_AT
        _right = max(SIGN_IN, _wx + SCORP_WORDS[0] / 2 - SCORP_WORDS[0] * SIGN_GROWN / 2 - SIGN_LIT) + \
            SCORP_WORDS[0] * SIGN_GROWN + 2 * SIGN_LIT + SIGN_SHAKE
        assert all(_right <= places[f"zoom{z}"][0] or _wy + SCORP_WORDS[1] <= places[f"zoom{z}"][1]
                   for z in (36, 37, 38, 39)), "the scorpion's words clear of the chests and their signs, blinking too"
        # Room 5's way back closes for good once the symbol of zoom36 is taken: its place stays,
        # dark and struck through, under the way while it is open.
        x, y, bw, bh = places["way.main4"]
        px, py = round(x + bw / 2 - 50), round(y + bh / 3 - 18)
        w(f"    shape _ rect x={px} y={py} w=100 h=36 radius=8 fill=#34304A line=#5A5670 linewidth=1 noinput")
        w(f"    place _ WordRoom4 x={px + 31} y={py + 3} alpha=0.45 noinput")
        w(f"    shape _ poly x={px + 6} y={py + 8} points=0,18;86,0;88,3;2,21 fill=#B23A3A noinput")
        # The level's code shows its words while the way is closed.
        assert x <= CLOSED5[0] and CLOSED5[0] + CLOSED5[2] <= x + bw and CLOSED5[1] + CLOSED5[3] <= y + bh, \
            "the closed way's words stand in its doorway"
        w(f"    place closedwords5 ClosedWords5 x={CLOSED5[0]} y={CLOSED5[1]} hidden noinput")
    if s == 3:
        # Room 3's way on to the antechamber says, in its doorway under its plate, that nothing
        # there is needed: the first player, sent nowhere near it, took it for a way not yet gone.
        x, y, bw, bh = places["way.main6"]
        sx = x + CLOSED5[0] - ART["main5"]["places"]["way.main4"][0]
        assert x <= sx and sx + CLOSED5[2] <= x + bw and CLOSED5[1] + CLOSED5[3] <= y + bh, \
            "the side way's words stand in its doorway"
        w(f"    place sidewords3 SideWords3 x={sx} y={CLOSED5[1]} noinput")
    if s == 6:
        # The sanctum's antechamber holds nothing to open: so its words say.
        w("    place _ EmptyWords x=110 y=398 noinput")
    if s == 7:
        # Each mark stands on the spot whose symbol it waits for (l1 on zoom56 .. l5 on zoom60).
        for k, mz in ROOM7_MARKS.items():
            cx, cy = centre(places[mz])
            w(f"    place l{k} Mark x={round(cx - 12)} y={round(cy - 12)} noinput")
    for z, (cx, cy, wide, _) in sorted(WALL_CODES.items()):
        if z in zooms:
            level_art.place_wall_code(w, f"code{z}", f"WallCode{z}", (cx, cy), places, room=False, wide=wide)
    level_art.render_ways(w, room, places)
    for _line in LATE_SIGNS:
        w(_line)
    if s in DOORS:
        # Over the door, last on the scene: shown a moment at a tap while the door is shut.
        dx, dy, dw, dh = places[DOORS[s][0]]
        x = round(min(max(dx + dw / 2 - 120, 6), 724 - 240))
        w(f"    place {DOORS[s][0]}_waiting LockedDoor x={x} y={round(dy + dh / 2 - 22)} hidden noinput")
        # Shown from its opening to the move it makes (the level's code shows it): the first player,
        # not told, tapped the open door's "Room N" and took the next room's way under it. It stands
        # under that way's plate, which it lay on.
        x = round(min(max(dx + dw / 2 - OPENS[0] / 2, 6), 724 - OPENS[0]))
        _, _py, _, _ph = door_plate(s, places)
        y = max(round(dy + dh / 2 - OPENS[1] / 2), round(_py + _ph) + 4)
        w(f"    place {DOORS[s][0]}_opens WayOpens{DOORS[s][2][4:]} x={x} y={y} "
          "hidden noinput")

# Room 3's dial's two hints follow each other (the knob's until it is in, the dial's order once room
# 2's wheel is filled, till the dial opens): they stand in one place, where the second stood beside
# the first and read as the first one moving as the dial woke. While both show (the wheel filled
# before the knob is in), the knob's lies over the dial's: one button, which gives the knob's card.
HINTS_IN_TURN = {22}
assert ALL_HINTS[22] == [HINTS[22], f"mcHint_{DIAL_HINT:02d}"], ALL_HINTS[22]
LOCK_SIZE = (86, 60)
for z in range(1, 76):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE, sym="Puz{}Nb")
    # Under what the close-up draws, room 7's marks on the spots still waiting for their symbols, on
    # each close-up that shows such a spot, sized as its object is there (the level's code hides a
    # mark once its symbol is in): the room's gold marks were missing up close.
    for k, mz in ROOM7_MARKS.items():
        at = ART[view]["places"].get(mz) if IN_ROOM.get(view) == "main7" else None
        # A spot the picture's edge cuts has no true middle: its mark would stand off it.
        if at and at[0] > 0 and at[1] > 0 and at[0] + at[2] < 800 and at[1] + at[3] < 480:
            mk = at[2] / ART["main7"]["places"][mz][2]
            mx, my = centre(at)
            if mx + 12 * mk > 735:   # under the strip
                continue
            w(f"    place mark{k} Mark x={round(mx - 12 * mk)} y={round(my - 12 * mk)} sx={mk:.3f} sy={mk:.3f} noinput")
    if z in RELAYS and z != 75:
        continue
    box = R.box(z)
    if z != 75:
        level_art.closeup_back(w, BTN)
    if z in HINTS_IN_TURN:   # the first to go over the other, so that a tap gives it while both show
        for h in reversed(ALL_HINTS[z]):
            w(f"    place {h} Hint x=640 y=100")
    for i, h in enumerate(ALL_HINTS.get(z, []) if z not in HINTS_IN_TURN else []):
        w(f"    place {h} Hint x={640 - 56 * i} y=100")
    if view in SIGN_OF and z not in SKIPS:   # the sign it bears in its room (a board covers its own)
        sign_on(view, box)
    if z in LYING:
        k = round(min(2.0, max(1.0, box[2] / 160)), 2)
        x, y = R.lying_at(z, view, k)
        w(f"    place {LYING_AS[z]} Item frame={LYING[z]} stop x={x} y={y} sx={k} sy={k}")
    elif z in SKIPS:
        wide, high = {65: (460, 360), 66: (340, 340), 67: (420, 260), 68: (320, 210), 69: (420, 220)}[z]
        at = (max(60, 300 - wide // 2), 50 if z == 65 else 70)
        # The board stands on its object's face, drawn by the engine over the render.
        w(f"    place puz{z} Puz{z} x={at[0]} y={at[1]}")
        w("    place skip_btn LangButton x=600 y=150")
        level_art.button(w, "reset_btn", 600, 200, 120, 36, "\u21ba", "colour=#FFF4D8 ", BTN)
        w(f"    place mcVideo_0{SKIPS[z]} Video x=610 y=250")
        if z == 65:   # the stone disc's rule under its buttons, its goal button beside its hint
            w(f"    place hint Toggle_puz65 x={TOGGLE65_AT[0]} y={TOGGLE65_AT[1]}")
            w("    place rule65 RulePlate65 x=534 y=330 noinput")
            w(f"    place order65 OrderWords65 x={ORDER65[0]} y={ORDER65[1]} noinput")
            w(f"    place movewords65 MoveWords65 x={MOVE_WORDS65[0]} y={MOVE_WORDS65[1]} hidden noinput")
        elif z != 69:
            w(f"    place hint Toggle x={TOGGLE_AT[0]} y={TOGGLE_AT[1]}")
        if z == 66:   # the node board's rule, between the board and its buttons
            w("    place _ RuleWords66 x=490 y=96 noinput")
            # Under it, the goal button it speaks of, drawn small with an arrow to it: the first
            # player read "its place in the goal" and did not know the goal stood behind it.
            w(f"    place goalsign66 Toggle frame=1 stop x=506 y=352 sx=0.7 sy=0.7 noinput")
            w(f"    text goalarrow66 x=540 y={TOGGLE_AT[1] + 8} w={TOGGLE_AT[0] - 548} h=30 size=22 bold align=center "
              f"colour=#F0D080 noinput \"{level_art.ARROWS['right']}\"")
            w(f"    place goalword66 GoalWord66 x={GOAL_WORD66[0]} y={GOAL_WORD66[1]} noinput")
        if z == 67:   # the box board's rule, under the board beside its goal
            w("    place _ RuleWords67 x=370 y=336 noinput")
        if z == 69:   # the exit slide's rule, under the board beside its goal, below the offer
            w("    place _ Leave69 x=196 y=302 noinput")
            w("    place _ RuleWords69 x=204 y=352 noinput")
            w("    place ring69 RingWords69 x=40 y=45 noinput")
            w("    place puz69_refused Refused69 x=100 y=152 hidden noinput")
            w("    place puz69_noway NoWay69 x=100 y=152 hidden noinput")
            w("    place puz69_blocked Blocked69 x=100 y=152 hidden noinput")
        if z in OFFERS:
            # The countdown over the board's right, clear of the strip's first slot (x 735).
            # The offer covers each of the ring's stones on zoom65 whole or not at all, and stands
            # below zoom69's turn buttons, which it would cut through.
            level_art.challenge_offer(w, z, (566, 46), at=(190, 126) if z == 65 else (190, 170))
    elif z == 75:
        w("    place pr_final Closing x=150 y=80")
    elif z in CLUE_VIEWS and CLUES.get(z):
        # Cut on a plate across its object's face; room 2's panel order runs to two-sign numbers:
        # its values drawn apart.
        cx, cy = R.stage(z, 0.0, R.middle(z))
        level_art.view_clue(w, level_art.apart(CLUES[z]), "#F4E6C0", (cx - 150, cy - 20, 300))
        if z in CLUE_LOCK_ROOM:   # under the code, the room its lock stands in
            lock_room(CLUE_LOCK_ROOM[z], round(cx - LOCK_ROOM_SIZE[0] / 2), round(cy + 26))
    elif z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in PLAIN:
        assert z not in R.clips and z not in LOCKS, "a plain view holds nothing to do"
        w(f"    place plainwords PlainWords{z} x={PLAIN[z][2]} y={PLAIN[z][3]} noinput")
    if z in LOCKS:
        lx, ly = level_art.render_beside(box, *LOCK_SIZE, bottom=404)
        w(f"    place lock1 LockButton x={lx} y={ly}")
    if z in KEY_WAYS:
        # A key hollow that carries the player on says in words the room it leads to and where its
        # key is found: the first player was carried from room 5 to room 8 with nothing that said
        # so, and the lock's badge alone ("key -> Room 4"), which on a clue means "used in Room 4",
        # sent the next looking for room 2's key in room 4.
        kx, ky = level_art.render_under(box, *KEY_WAY_SIZE, bottom=404)
        w(f"    place lockroom KeyWay{z} x={kx} y={ky} noinput")
    if z in TAPS or z == 22:
        ux, uy = level_art.render_under(box, 200, 16, bottom=404)
        bar = BAR_OF.get(z, max(BAR_OF.values(), key=lambda b: int(b[len("Progress"):])))
        w(f"    place loadMc {bar} x={ux} y={uy}")
        bar_y = uy
    if z in (62, 64):   # an empty key hollow tapped says it is locked
        w(f"    place puz{z}_waiting LockedKey x=250 y=66 hidden noinput")
    if view in WAITS:
        sx, sy = level_art.render_waiting_at(box, level_art.unarmed_height(WAITS[view]))
        sym = f"Gathered{z}" if z in GATHERED else level_art.unarmed_symbol(*WAITS[view])
        w(f"    place puz{z}_unarmed {sym} x={sx} y={sy} noinput")
    # Room 2's chest whose code no clue of the level shows says where it stands (WALL_CODES).
    if z in LOCK_MARKED or z == NO_CLUE:   # under the chest, left of its lock button
        ux, uy = level_art.render_under(box, 500, 26, bottom=404)
        # Under the wheels' foot, which the chest's foot (held above Back) lay over: the words ran
        # across the wheels' lower rims (rooms 1 and 2's chests).
        uy = max(uy, round(wheels_foot(z)) + 4)
        assert uy + 26 <= BACK_TOP - 4, f"zoom{z}'s words clear of Back"
        ux = min(ux, lx - 506)
        ux = min(ux, lx - 550) if z in CODE_INSIDE else ux
        w(f"    place lockwords LockWords{z}{'Signed' if z in CODE_INSIDE else ''} x={ux} y={uy} noinput")
    if z == HEART:   # under the hollow and its sign
        w(f"    place heartwords HeartWords x={HEART_WORDS[0]} y={HEART_WORDS[1]} noinput")
    if z == NO_CLUE_DIAL:   # under the dial's bar
        ux, uy = level_art.render_under(box, 500, 26, bottom=404)
        w(f"    place lockwords LockWords{z} x={ux} y={bar_y + 22} noinput")
        # Until the knob is in, the dial is a hollow for it: its words say what it takes and where
        # that is found, where the dial's words (shown once the dial is in) read as a code lock's.
        w(f"    place takewords TakeWords{z} x={ux} y={bar_y + 17} hidden noinput")
for i in range(1, 11):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    if i in (1, 4, 5, 6, 7):
        w(f"    place in{i} Paper{i} x=250 y=130")
    elif i in (2, 3):
        w(f"    place in{i} Set{i} x=250 y=130")
# The last level's completion opens the rating prompt at the stage's right (x 428): the completion
# panel (420 wide) keeps clear of it.
# Each room's name on a plate of its own.
# main6 and main9 hold no close-up, yet a way leads there: they are rooms the player stands in too.
level_art.room_names(w, sorted(set(level_art.rooms_of(SPEC)) | {"main6", "main9"}, key=lambda l: (len(l), l)),
                     lines=out)
level_art.play_span(w, LAST, cong_x=2)
# The Gemstone held from the start is for the finale alone: let go anywhere else (a tap on it in the
# bag among them) it says so a moment (the level's code shows it), beside the strip's first slot
# that holds it.
w("    place gem_words GemWords x=420 y=150 hidden noinput")
# Room 7's offerings tapped in the bag say they are not needed, at the same place (the level's code).
w("    place offering_words OfferingWords x=420 y=150 hidden noinput")
w()
level_art.containers(w, 25)
w()
# The node board's goal lies over the board itself, at its scale and in its colours, each piece on
# the node it goes to, rimmed in gold as the goal: drawn larger on a light plate, the first player
# matched its nodes to the board's one by one.
level_art.board_goals(SPEC, out, cover={66}, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in SKIPS},
                      exact={66: ("radius=8 fill=#34304A shade=#2A2638 line=#F0D080 linewidth=3", "#8C8A9C", 4)})
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# The neighbours' copies, once the ways' openings are in the room's copies: a passage beside stands
# open as the room shows it.
R.beside_copies(out, {n: R.neighbours(n, BESIDE) for n in range(1, 76)}, level_art.WAITING_AREA, NOT_BESIDE)
# An item a target does not take shows that target refusing it; in a room, the object whose
# close-up takes other items refuses it too (the engine shows `zoom<N>_refused` there): a wrong
# symbol let go on room 7's niche flew home with nothing said.
TAKERS = sorted({(IN_ROOM[r["view"]], r["view"]) for r in SPEC["drops"] + SPEC["sockets"]
                 if r["view"].startswith("zoom") and r["view"] in IN_ROOM})
level_art.refusal_signs(out, SPEC, 25, locks=True, places=TAKERS)
_waiting = re.compile(r"place (puz(\d+))_waiting WaitingItem x=(-?\d+) y=(-?\d+) hidden noinput")
_offered = set()
for _i, _line in enumerate(out):
    for _m in _waiting.finditer(_line):
        if int(_m.group(2)) not in OFFERING_HOLLOWS:
            continue
        _x0, _y0, _x1, _y1 = level_art.WAITING_AREA
        _cx, _cy = int(_m.group(3)) + level_art.WAITING_W / 2, int(_m.group(4)) + level_art.WAITING_H / 2
        _x = round(min(max(_cx - OFFER_SIZE[0] / 2, _x0), _x1 - OFFER_SIZE[0]))
        _y = round(min(max(_cy - OFFER_SIZE[1] / 2, _y0), _y1 - OFFER_SIZE[1]))
        out[_i] = out[_i].replace(_m.group(0), f"place {_m.group(1)}_waiting OfferingHollow x={_x} y={_y} hidden noinput")
        _offered.add(int(_m.group(2)))
assert sorted(_offered) == OFFERING_HOLLOWS, _offered
# The chests and panels that open at a tap say so up close, as the papers do: room 4's gem chest and
# room 7's six panels looked like ones that wait for something.
level_art.tap_to_open_words(out, SPEC, 25, views=("zoom",))


def symbol_body(sym):
    """The lines of symbol `sym` as written."""
    head = next(i for i, line in enumerate(out) if line.startswith(f"symbol {sym} "))
    end = next((i for i in range(head + 1, len(out)) if not out[i].startswith("  ")), len(out))
    return out[head + 1:end]


assert all(any(" TapToOpen " in line for line in symbol_body(f"Puz{n}")) for n in CLICKS), "a tap opens it: it says so"

# Room 5's gate slab lies under the ball hollows, which must stay in sight.
_body50 = symbol_body("Puz50")
assert max(i for i, line in enumerate(_body50) if line.lstrip().startswith("shape lid ")) < \
    min(i for i, line in enumerate(_body50) if " line=#D8AE48 linewidth=1" in line and "ellipse" in line), \
    "the ball hollows lie over the gate's slab"


def _box(line):
    return tuple(float(re.search(rf" {k}=(-?[\d.]+)", line).group(1)) for k in ("x", "y", "w", "h"))


# Each paper, book and gathered set bears, opened, the sign of the lock its code opens, which that
# lock bears in its room; the paper's own mark is gone by then.
for _k, _lock in VIEW_LOCK.items():
    _body = symbol_body(f"Paper{_k}" if _k in PAPER_ITEM and _k not in (2, 3) else f"Set{_k}")
    assert any(f"place _ LockSign{_lock} " in x and " on=10" in x for x in _body), f"iner{_k} bears lock {_lock}'s sign"
    assert all("on=10" in x or "span=" in x and not x.endswith("..10") for x in _body
               if x.lstrip().startswith(("shape", "place", "text")) and "clue" not in x and "LockSign" not in x
               and " on=" not in x), f"iner{_k} shows, opened, its code and its lock's sign alone"
# Each socket's hollow draws its item's mark in the mark's own colours, unfaded, as the strip shows the
# item: faded, an orange mark read as brown and a blue one as teal.
for _n, _t in SOCKETS.items():
    _body = symbol_body(f"Puz{_n}")
    _hollows = [i for i, line in enumerate(_body) if " line=#D8AE48 linewidth=1" in line and "ellipse" in line]
    for _i, _s in zip(_hollows, _t["sockets"]):
        _item = _s["items"][0]
        if _item not in MARKS:
            continue
        _own = []
        MARKS[_item](_own.append, 0, 0, 24, "  ")
        # No item lies faint in its hollow under its mark: it read as a blob of another colour.
        _after = _body[_i + 1:]
        assert not _after[0].lstrip().startswith("place _ Item "), f"zoom{_n}: item {_item} faint in its hollow"
        _drawn = _after[:len(_own)]
        assert [re.search(r"fill=(#\w+)", x).group(1) for x in _drawn] == \
            [re.search(r"fill=(#\w+)", x).group(1) for x in _own], f"zoom{_n}: the hollow draws item {_item}'s mark"
        assert not any(re.search(r" (opacity|alpha)=", x) for x in _drawn), f"zoom{_n}: item {_item}'s mark unfaded"
# A niche's hollow reads as large on its close-up as a chest's: at the chests' size it read as a speck.
def _stage_width(n):
    """How wide drop target n's hollow is drawn on its close-up, in stage pixels."""
    slot = next(line for line in symbol_body(f"Puz{n}") if line.lstrip().startswith("shape slot rect "))
    frame = out.index(f"  frame zoom{n}")
    place = next(line for line in out[frame + 1:] if line.lstrip().startswith(f"place puz{n} Puz{n} "))
    return _box(slot)[2] * float(re.search(r" sx=([\d.]+)", place).group(1))


_chest_hollow = min(_stage_width(n) for n in DROPS if R.prop(n) == "chest" and n not in (22, 48))
for _n in (n for n in DROPS if R.prop(n) == "niche" and n not in (22, 48)):
    assert _stage_width(_n) >= 0.9 * _chest_hollow, f"zoom{_n}'s hollow reads as large as a chest's"
# The stone disc's turn button is a disc bearing its groups' colours round its arrow (its rule names
# it so, at its end).
_body65 = symbol_body("Puz65")
_turn = next(line for line in _body65 if line.lstrip().startswith("button b1 "))
assert f" radius={TURN65[2] // 2} " in _turn and sum(" turnmark " in x or (x.lstrip().startswith("shape _ ellipse")
                                                   and " w=8 h=8 " in x) for x in _body65) == len(GOAL65)
# Items alike in one set each bear a mark none other of their set bears: its hollow says which it takes.
for _t in SPEC["sockets"]:
    _items = [_s["items"][0] for _s in _t["sockets"]]
    for _i in _items:
        _alike = [j for j in _items if CAP[j] == CAP[_i]]
        if len(_alike) > 1:
            _looks = []
            for j in _alike:
                assert j in MARKS, f"{_t['target']}: item {j} bears a mark"
                _lines = []
                MARKS[j](_lines.append, 0, 0, 24, "  ")
                _looks.append(tuple(_lines))
            assert len(set(_looks)) == len(_alike), f"{_t['target']}: the marks of its items alike differ"
_lid = _box(next(line for line in _body50 if line.lstrip().startswith("shape lid ")))
for _hollow in (_box(line) for line in _body50 if " line=#D8AE48 linewidth=1" in line and "ellipse" in line):
    assert (_hollow[0] >= _lid[0] + _lid[2] or _hollow[0] + _hollow[2] <= _lid[0] or
            _hollow[1] >= _lid[1] + _lid[3] or _hollow[1] + _hollow[3] <= _lid[1]), "the slab leaves the ball hollows clear"

# The close-ups whose opening leads the player on to another room (room 1's moon chest, room 2's and
# room 5's key niches, room 4's lever wheel) stand open a second before the way leads on, their clip
# holding its opened frame: moved on 200 ms after it opened, the player never saw what opened.
LEADS_ON, OPEN_HELD = (4, 62, 63, 64), 40


def hold_open(sym, last=OPEN_HELD):
    """Symbol `sym` (a 10-frame clip, opened on frame 10) held open over frames 10 to `last`."""
    head = next(i for i, line in enumerate(out) if line.startswith(f"symbol {sym} "))
    assert " frames=10 " in out[head], sym
    out[head] = out[head].replace(" frames=10 ", f" frames={last} ")
    for i in range(head + 1, len(out)):
        if not out[i].startswith(" "):
            break
        out[i] = re.sub(r" on=10\b", f" span=10..{last}", re.sub(r" span=(\d+)\.\.10\b", rf" span=\1..{last}", out[i]))
        assert not re.search(r"\b(on|key|frame)[= ]1\d\b", out[i]), f"{sym}: nothing past frame 10"


for _z in LEADS_ON:
    assert SPEC.puzzles()[_z]["finish"]["to"], f"zoom{_z} leads on"
    for _sym in (f"Puz{_z}", f"Puz{_z}Copy"):
        hold_open(_sym)
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)
# ---- Captions: the shared ones as levels 1 and 4 word them; the finale's subtitles are level 25's own.
import caption_blocks  # noqa: E402
from caption_blocks import intro, items_looked_at, named_title, shell, shipped, table, worded  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
# The papers, the coins, the paper pieces and the books hold codes seen up close: the instructions
# say which items in the bag open.
BAG = {"Cluepaper": "clue papers", "Coin": "coins", "Paper piece": "paper pieces", "Book": "books"}
cap = items_looked_at(intro(l4, 25, 4), 25, SPEC, BAG) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Story.promoskip", l1["Level1.promoskip"]), ("Level25.skip_btn", l1["Level1.skip_btn"])]
sys.path.insert(0, "packages/level25")
from finale_words import SUBS  # noqa: E402

# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Starlit Sanctum", "الحرم المضاء بالنجوم", "Den stjerneklare helligdom", "Le sanctuaire étoilé",
        "Das sternenhelle Heiligtum", "Το έναστρο ιερό", "Il santuario stellato", "星明かりの聖域",
        "별빛 성소", "Tempat Suci Berbintang", "Gwiaździste sanktuarium", "O santuário estrelado",
        "Звёздное святилище", "El santuario estrellado", "Den stjärnklara helgedomen", "Yıldızlı Tapınak",
        "Thánh điện đầy sao"]
own = {"Level25.title": named_title(25, NAME)}
own.update({f"Sub{k + 1}": t for k, t in enumerate(SUBS)})
# Room 1's four-wheel locks say where their code lies; the coins' view says what it gathers.
LOCK_WORDS = {
    "LockWords3": [
        "Its code shows on the stone block once a Symbol lies in it.",
        "يظهر رمزه على الكتلة الحجرية حين يوضع فيها رمز.",
        "Dens kode vises på stenblokken, når et symbol ligger i den.",
        "Son code apparaît sur le bloc de pierre quand un symbole y est posé.",
        "Sein Code erscheint auf dem Steinblock, sobald ein Symbol darin liegt.",
        "Ο κωδικός του φαίνεται στον πέτρινο όγκο μόλις μπει ένα σύμβολο.",
        "Il suo codice appare sul blocco di pietra quando vi si posa un simbolo.",
        "石の台にシンボルを置くと、その暗証番号が現れる。",
        "돌 받침에 상징을 놓으면 그 암호가 나타난다.",
        "Kodnya muncul pada blok batu apabila simbol diletakkan di situ.",
        "Jego kod pojawi się na kamiennym bloku, gdy włożysz w niego symbol.",
        "O seu código aparece no bloco de pedra quando nele se põe um símbolo.",
        "Его код появится на каменном блоке, когда в него ляжет символ.",
        "Su código aparece en el bloque de piedra cuando se pone un símbolo en él.",
        "Dess kod syns på stenblocket när en symbol ligger i det.",
        "Şifresi, taş bloğa bir sembol konunca görünür.",
        "Mã của nó hiện trên khối đá khi đặt một biểu tượng vào đó."],
    # The chest it names is room 1's sun chest, whose sign stands beside these words: "the chest"
    # read as this one.
    "LockWords4": [
        "Its code lies inside the chest marked with this sign:",
        "رمزه داخل الصندوق الذي يحمل هذه العلامة:",
        "Dens kode ligger inde i kisten med dette tegn:",
        "Son code se trouve dans le coffre marqué de ce signe :",
        "Sein Code liegt in der Truhe mit diesem Zeichen:",
        "Ο κωδικός του είναι μέσα στο σεντούκι με αυτό το σημάδι:",
        "Il suo codice è dentro il forziere con questo segno:",
        "その暗証番号は、この印の箱の中にある：",
        "그 암호는 이 표시가 있는 상자 안에 있다:",
        "Kodnya ada di dalam peti bertanda ini:",
        "Jego kod leży w skrzyni z tym znakiem:",
        "O seu código está dentro do baú com este sinal:",
        "Его код лежит в сундуке с этим знаком:",
        "Su código está dentro del cofre con este signo:",
        "Dess kod ligger i kistan med det här tecknet:",
        "Şifresi bu işaretli sandığın içinde:",
        "Mã của nó nằm trong rương có dấu này:"],
    "LockWords9": [
        "Its code: the four coins together, looked at in the bag.",
        "رمزه: العملات الأربع معًا، انظر إليها في الحقيبة.",
        "Dens kode: de fire mønter samlet, set nærmere i tasken.",
        "Son code : les quatre pièces réunies, regardées dans le sac.",
        "Sein Code: die vier Münzen zusammen, in der Tasche betrachtet.",
        "Ο κωδικός του: τα τέσσερα νομίσματα μαζί, δες τα στην τσάντα.",
        "Il suo codice: le quattro monete insieme, guardate nella borsa.",
        "暗証番号：4枚の硬貨をそろえ、持ち物で見る。",
        "암호: 동전 네 개를 모아 가방에서 살펴보라.",
        "Kodnya: empat syiling bersama, dilihat dalam beg.",
        "Jego kod: cztery monety razem, obejrzane w torbie.",
        "O seu código: as quatro moedas juntas, vistas na bolsa.",
        "Его код: четыре монеты вместе, посмотри на них в сумке.",
        "Su código: las cuatro monedas juntas, vistas en la bolsa.",
        "Dess kod: de fyra mynten tillsammans, sedda i väskan.",
        "Şifresi: dört sikke bir arada, çantada bakılınca.",
        "Mã của nó: đủ bốn đồng xu, xem trong túi."],
}
# The chest and the dial whose codes stand on their room's wall (WALL_CODES) say where.
LOCK_WORDS[f"LockWords{NO_CLUE}"] = LOCK_WORDS[f"LockWords{NO_CLUE_DIAL}"] = WALL_WORDS
# Room 3's star hollow takes the round knob its moon wheel gives: said under it until the knob is in.
LOCK_WORDS[f"TakeWords{NO_CLUE_DIAL}"] = [
    "It takes the round knob: this room's moon wheel gives it, its three hollows filled.",
    "يأخذ المقبض المستدير: تعطيه عجلة القمر في هذه الغرفة حين تُملأ تجاويفها الثلاثة.",
    "Den tager den runde knop: rummets månehjul giver den, når dets tre huller er fyldt.",
    "Il prend le bouton rond : la roue de la lune de cette salle le donne, ses trois creux remplis.",
    "Hier kommt der runde Knauf hin: das Mondrad dieses Raums gibt ihn, sind seine drei Mulden gefüllt.",
    "Παίρνει το στρογγυλό πόμολο: ο τροχός της σελήνης του δωματίου το δίνει, με τις τρεις κοιλότητές του γεμάτες.",
    "Prende il pomello rotondo: lo dà la ruota della luna di questa stanza, riempiti i suoi tre incavi.",
    "丸いノブをはめる所。この部屋の月の輪の三つのくぼみを満たすと手に入る。",
    "둥근 손잡이를 넣는 곳. 이 방 달 바퀴의 홈 세 개를 채우면 얻는다.",
    "Ia menerima tombol bulat: roda bulan bilik ini memberikannya apabila tiga lekuknya diisi.",
    "Pasuje tu okrągła gałka: daje ją księżycowe koło tej komnaty, gdy wypełnisz jego trzy wgłębienia.",
    "Leva o puxador redondo: a roda da lua desta sala dá-o com as suas três cavidades cheias.",
    "Сюда нужна круглая ручка: её даёт лунное колесо этой комнаты, когда заполнены три его углубления.",
    "Lleva el pomo redondo: la rueda de la luna de esta sala lo da con sus tres huecos llenos.",
    "Hit hör den runda knoppen: rummets månhjul ger den när dess tre fördjupningar är fyllda.",
    "Yuvarlak topuzu alır: bu odanın ay çarkı, üç oyuğu dolunca onu verir.",
    "Chỗ này nhận núm tròn: bánh xe mặt trăng của phòng này cho nó khi ba hốc đã đầy."]
own.update(LOCK_WORDS)
own.update(UNARMED_TEXTS)
# The gathering views' two stages: the pieces gathered so far, each in its hollow; all gathered, the
# folded paper a tap unfolds, at once.
own["GatherWords"] = caption_blocks.SET_WORDS
own["UnfoldWords"] = [
    "Tap the folded paper to read the code.",
    "انقر على الورقة المطوية لقراءة الرمز.",
    "Tryk på det foldede papir for at læse koden.",
    "Touchez le papier plié pour lire le code.",
    "Tippe auf das gefaltete Papier, um den Code zu lesen.",
    "Πάτα το διπλωμένο χαρτί για να διαβάσεις τον κωδικό.",
    "Tocca il foglio piegato per leggere il codice.",
    "折りたたんだ紙を押して暗証番号を読む。",
    "접힌 종이를 눌러 암호를 읽어라.",
    "Ketik kertas berlipat untuk membaca kod.",
    "Dotknij złożonej kartki, by odczytać kod.",
    "Toque no papel dobrado para ler o código.",
    "Нажми на сложенный лист, чтобы прочесть код.",
    "Toca el papel doblado para leer el código.",
    "Tryck på det vikta pappret för att läsa koden.",
    "Şifreyi okumak için katlanmış kâğıda dokun.",
    "Chạm vào tờ giấy gấp để đọc mã."]
# Room 5's way back closed for good.
own["ClosedWords5"] = [
    "Closed for good: nothing in Room 4 is needed now.",
    "مغلق نهائيًا: لم يعد شيء في الغرفة 4 لازمًا.",
    "Lukket for altid: intet i Rum 4 behøves nu.",
    "Fermé pour de bon : plus rien à faire en Salle 4.",
    "Für immer zu: nichts in Raum 4 wird mehr gebraucht.",
    "Κλειστό για πάντα: τίποτα στον Χώρο 4 δεν χρειάζεται πια.",
    "Chiuso per sempre: nulla in Sala 4 serve più.",
    "完全に閉じた：部屋 4 にもう用はない。",
    "영영 닫혔다: 방 4에는 더 필요한 것이 없다.",
    "Tertutup terus: tiada apa di Bilik 4 diperlukan lagi.",
    "Zamknięte na dobre: nic w Sali 4 nie jest już potrzebne.",
    "Fechado de vez: nada na Sala 4 é preciso agora.",
    "Закрыто навсегда: в Зале 4 больше ничего не нужно.",
    "Cerrado para siempre: nada de la Sala 4 hace falta ya.",
    "Stängt för gott: inget i Rum 4 behövs längre.",
    "Kalıcı olarak kapalı: Oda 4'te artık gereken bir şey yok.",
    "Đã đóng hẳn: Phòng 4 không còn gì cần nữa."]
assert len(own["ClosedWords5"]) == 17
# Room 3's way on to room 6, which holds nothing the level needs.
own["SideWords3"] = [
    "Nothing in Room 6 is needed: it only leads back.",
    "لا شيء في الغرفة 6 لازم: إنها تعيدك فقط.",
    "Intet i Rum 6 behøves: det fører kun tilbage.",
    "Rien n'est utile en Salle 6 : elle ne fait que ramener ici.",
    "Nichts in Raum 6 wird gebraucht: er führt nur zurück.",
    "Τίποτα στον Χώρο 6 δεν χρειάζεται: οδηγεί μόνο πίσω.",
    "Nulla in Sala 6 serve: riporta solo indietro.",
    "部屋 6 に用はない。戻る道だけ。",
    "방 6에는 필요한 것이 없다. 되돌아오는 길뿐이다.",
    "Tiada apa di Bilik 6 diperlukan: ia hanya membawa kembali.",
    "Nic w Sali 6 nie jest potrzebne: prowadzi tylko z powrotem.",
    "Nada na Sala 6 é preciso: só leva de volta.",
    "В Зале 6 ничего не нужно: он ведёт только назад.",
    "Nada de la Sala 6 hace falta: solo lleva de vuelta.",
    "Inget i Rum 6 behövs: det leder bara tillbaka.",
    "Oda 6'da gereken bir şey yok: yalnızca geri götürür.",
    "Phòng 6 không có gì cần: chỉ dẫn trở lại."]
assert len(own["SideWords3"]) == 17
# Room 6 holds nothing to open, and says so.
own["EmptyWords"] = [
    "Nothing here opens: this antechamber only leads back.",
    "لا شيء هنا يُفتح: هذه الردهة تعيدك فقط.",
    "Intet her kan åbnes: forkammeret fører kun tilbage.",
    "Rien ne s'ouvre ici : cette antichambre ne fait que ramener en arrière.",
    "Hier öffnet sich nichts: dieser Vorraum führt nur zurück.",
    "Τίποτα εδώ δεν ανοίγει: ο προθάλαμος οδηγεί μόνο πίσω.",
    "Qui non si apre nulla: questa anticamera riporta solo indietro.",
    "ここには開くものがない。この前室は戻る道だけ。",
    "여기엔 열리는 것이 없다. 이 곁방은 되돌아가는 길뿐이다.",
    "Tiada apa yang terbuka di sini: ruang depan ini hanya membawa kembali.",
    "Nic się tu nie otwiera: ten przedsionek prowadzi tylko z powrotem.",
    "Nada aqui se abre: esta antecâmara só leva de volta.",
    "Здесь ничего не открывается: эта прихожая ведёт только назад.",
    "Aquí no se abre nada: esta antecámara solo lleva de vuelta.",
    "Inget här går att öppna: förrummet leder bara tillbaka.",
    "Burada açılan bir şey yok: bu giriş odası yalnızca geri götürür.",
    "Ở đây không có gì mở được: gian tiền sảnh này chỉ dẫn trở lại."]
# The block's dial, under its buttons.
# What the sleeping dial waits for: the wheel whose hollows arm it, and its room (the wheel is what
# the room shows: it holds no painting).
own["Wait22"] = [t.format(room=r.format(level_art.room_of(SPEC, "zoom21"))) for t, r in zip([
    'Not ready: it wakes once every hollow of the wheel in {room} is filled.',
    'غير جاهز: يعمل حين تمتلئ كل تجاويف العجلة في {room}.',
    'Ikke klar: den vågner, når alle hulrum i hjulet i {room} er fyldt.',
    "Pas prêt : il s'éveille quand chaque creux de la roue ({room}) est rempli.",
    'Noch nicht bereit: sie erwacht, wenn jede Mulde des Rads in {room} gefüllt ist.',
    'Δεν είναι έτοιμο: ξυπνά όταν γεμίσει κάθε κοιλότητα του τροχού ({room}).',
    'Non è pronto: si sveglia quando ogni incavo della ruota ({room}) è pieno.',
    'まだ使えない：{room}の輪のくぼみがすべて埋まると動く。',
    '아직 안 됩니다: {room}의 바퀴 홈이 모두 채워지면 움직여요.',
    'Belum sedia: ia bangun apabila setiap lekuk roda di {room} terisi.',
    'Jeszcze nie: ruszy, gdy każde wgłębienie koła ({room}) będzie pełne.',
    'Ainda não: desperta quando cada cavidade da roda ({room}) estiver cheia.',
    'Пока нельзя: оживёт, когда все гнёзда колеса ({room}) будут заполнены.',
    'Aún no: despierta cuando cada hueco de la rueda ({room}) esté lleno.',
    'Inte redo: den vaknar när varje fördjupning i hjulet i {room} är fylld.',
    'Henüz değil: çarkın her oyuğu dolunca uyanır ({room}).',
    'Chưa được: sẽ chạy khi mọi hốc của bánh xe ở {room} được lấp đầy.'], caption_blocks.ROOM)]
own["GemWords"] = [
    "Keep this gem: no lock or hollow takes it. It is for the very end of the sanctum.",
    "احتفظ بهذه الجوهرة: لا يأخذها قفل ولا تجويف. إنها لنهاية المعبد.",
    "Behold ædelstenen: ingen lås eller hulning tager den. Den er til helligdommens ende.",
    "Gardez cette gemme : aucune serrure ni aucun creux ne la prend. Elle sert à la fin du sanctuaire.",
    "Behalte den Edelstein: kein Schloss und keine Mulde nimmt ihn. Er ist für das Ende des Heiligtums.",
    "Κράτα το πετράδι: καμία κλειδαριά ή κοιλότητα δεν το παίρνει. Είναι για το τέλος του ιερού.",
    "Tieni questa gemma: nessuna serratura o incavo la prende. Serve alla fine del santuario.",
    "この宝石は取っておこう。どの錠にもくぼみにも使わない。聖域の最後に使う。",
    "이 보석은 간직하세요. 자물쇠나 홈에는 쓰이지 않아요. 성소의 맨 끝에 쓰여요.",
    "Simpan permata ini: tiada kunci atau lekuk mengambilnya. Ia untuk penghujung tempat suci.",
    "Zachowaj ten klejnot: nie bierze go żaden zamek ani wgłębienie. Jest na koniec sanktuarium.",
    "Guarde esta gema: nenhuma fechadura ou cavidade a aceita. Ela é para o fim do santuário.",
    "Сохраните самоцвет: его не берёт ни замок, ни гнездо. Он нужен в самом конце святилища.",
    "Guarda esta gema: ninguna cerradura ni hueco la toma. Es para el final del santuario.",
    "Behåll ädelstenen: inget lås eller hål tar den. Den är till helgedomens slut.",
    "Bu mücevheri sakla: hiçbir kilit ya da oyuk onu almaz. Tapınağın en sonu içindir.",
    "Giữ viên ngọc này: không ổ khóa hay hốc nào nhận nó. Nó dành cho phút cuối của thánh điện."]
own["ExitWord69"] = ["Exit", "مخرج", "Udgang", "Sortie", "Ausgang", "Έξοδος", "Uscita", "出口", "출구", "Keluar",
                     "Wyjście", "Saída", "Выход", "Salida", "Utgång", "Çıkış", "Lối ra"]
own["OfferingWords"] = [t.format(room=r.format(level_art.room_of(SPEC, f"zoom{HEART}"))) for t, r in zip([
    "An offering for a hollow of {room}: set it there or keep it. Nothing needs it to go on.",
    "قربان لتجويف في {room}: ضعه هناك أو احتفظ به. لا شيء يحتاجه للمضي.",
    "En offergave til en hulning i {room}: læg den der, eller behold den. Intet kræver den.",
    "Une offrande pour un creux ({room}) : posez-la ou gardez-la. Rien n'en a besoin.",
    "Eine Gabe für eine Mulde in {room}: leg sie hin oder behalte sie. Nichts braucht sie.",
    "Προσφορά για μια κοιλότητα ({room}): βάλ' τη ή κράτα τη. Τίποτα δεν τη χρειάζεται.",
    "Un'offerta per un incavo ({room}): mettila o tienila. Niente ne ha bisogno.",
    "{room}のくぼみへの供え物。置いても持っていてもよい。先へ進むのに要らない。",
    "{room}의 홈에 바치는 제물이에요. 놓아도, 가지고 있어도 돼요. 나아가는 데 필요 없어요.",
    "Persembahan untuk lekuk di {room}: letakkan atau simpan. Tiada apa memerlukannya.",
    "Ofiara dla wgłębienia ({room}): połóż ją lub zatrzymaj. Nic jej nie potrzebuje.",
    "Uma oferenda para uma cavidade da {room}: ponha-a ou guarde-a. Nada precisa dela.",
    "Подношение для гнезда ({room}): положите его или оставьте. Оно ни для чего не нужно.",
    "Una ofrenda para un hueco de la {room}: ponla o guárdala. Nada la necesita.",
    "Ett offer för en fördjupning i {room}: lägg det där eller behåll det. Inget behöver det.",
    "Bir oyuğa adak ({room}): oraya koy ya da sakla. Hiçbir şeyin ona ihtiyacı yok.",
    "Một lễ vật cho một hốc ở {room}: đặt vào hay giữ lại đều được. Không gì cần đến nó."], caption_blocks.ROOM)]
own["OfferingHollow"] = [
    "An offering's hollow: fill it or leave it. Nothing needs it to go on.",
    "تجويف قربان: املأه أو اتركه. لا شيء يحتاجه للمضي.",
    "En offerhulning: fyld den, eller lad den være. Intet kræver den.",
    "Le creux d'une offrande : remplissez-le ou non. Rien n'en a besoin.",
    "Die Mulde einer Gabe: füll sie oder lass sie. Nichts braucht sie.",
    "Κοιλότητα προσφοράς: γέμισέ τη ή άφησέ τη. Τίποτα δεν τη χρειάζεται.",
    "L'incavo di un'offerta: riempilo o lascialo. Niente ne ha bisogno.",
    "供え物のくぼみ。埋めても埋めなくてもよい。先へ進むのに要らない。",
    "제물을 놓는 홈이에요. 채워도 비워 둬도 돼요. 나아가는 데 필요 없어요.",
    "Lekuk persembahan: isi atau biarkan. Tiada apa memerlukannya.",
    "Wgłębienie na ofiarę: wypełnij je lub zostaw. Nic go nie potrzebuje.",
    "A cavidade de uma oferenda: preencha-a ou não. Nada precisa dela.",
    "Гнездо для подношения: заполните его или оставьте. Оно ни для чего не нужно.",
    "El hueco de una ofrenda: llénalo o déjalo. Nada lo necesita.",
    "En offerfördjupning: fyll den eller låt bli. Inget behöver den.",
    "Bir adak oyuğu: doldur ya da bırak. Hiçbir şeyin ona ihtiyacı yok.",
    "Hốc đặt lễ vật: lấp hay để trống đều được. Không gì cần đến nó."]
own["HeartWords"] = [t.format(room=r.format(level_art.room_of(SPEC, f"zoom{HEART}"))) for t, r in zip([
    "What is set here begins the end. The other hollows of {room} are offerings: none is needed.",
    "ما يوضع هنا يبدأ النهاية. تجاويف {room} الأخرى قرابين: لا حاجة إلى أيّ منها.",
    "Det, der lægges her, begynder enden. De andre hulninger i {room} er offergaver: ingen kræves.",
    "Ce qui est posé ici commence la fin. Les autres creux ({room}) sont des offrandes.",
    "Was hier eingesetzt wird, beginnt das Ende. Die anderen Mulden in {room} sind Gaben.",
    "Ό,τι μπει εδώ ξεκινά το τέλος. Οι άλλες κοιλότητες ({room}) είναι προσφορές.",
    "Ciò che si mette qui dà inizio alla fine. Gli altri incavi ({room}) sono offerte.",
    "ここに置くと終わりが始まる。{room}のほかのくぼみは供え物で、どれも要らない。",
    "여기에 놓으면 끝이 시작돼요. {room}의 다른 홈은 제물이라 필요 없어요.",
    "Apa yang diletakkan di sini memulakan pengakhiran. Lekuk lain di {room} hanya persembahan.",
    "To, co tu połóżysz, zaczyna koniec. Inne wgłębienia ({room}) to ofiary: żadne nie jest potrzebne.",
    "O que aqui se põe começa o fim. As outras cavidades da {room} são oferendas: nenhuma é precisa.",
    "То, что положено сюда, начинает конец. Другие гнёзда ({room}) — подношения, они не нужны.",
    "Lo que se pone aquí empieza el final. Los otros huecos de la {room} son ofrendas: ninguno hace falta.",
    "Det som läggs här börjar slutet. De andra fördjupningarna i {room} är offer: ingen behövs.",
    "Buraya konan sonu başlatır. {room} içindeki öteki oyuklar adaktır: hiçbiri gerekmez.",
    "Thứ đặt vào đây sẽ mở đầu đoạn kết. Các hốc khác ở {room} là lễ vật: không cần hốc nào."], caption_blocks.ROOM)]
own["FilledWords21"] = [t.format(room=r.format(level_art.room_of(SPEC, f"zoom{WAKES[21]}"))) for t, r in zip([
    "Filled: the star dial in {room} is awake now.",
    "امتلأت: قرص النجمة في {room} يعمل الآن.",
    "Fyldt: stjerneskiven i {room} er vågen nu.",
    "Rempli : le cadran à l'étoile ({room}) est éveillé.",
    "Gefüllt: die Sternscheibe in {room} ist jetzt wach.",
    "Γέμισε: ο δίσκος του αστεριού ({room}) ξύπνησε.",
    "Pieno: il disco della stella ({room}) ora è sveglio.",
    "埋まった：{room}の星のダイヤルが動くようになった。",
    "채워졌어요: {room}의 별 다이얼이 이제 움직여요.",
    "Terisi: dail bintang di {room} kini bangun.",
    "Pełne: tarcza z gwiazdą ({room}) już działa.",
    "Cheia: o disco da estrela ({room}) já despertou.",
    "Заполнено: диск со звездой ({room}) ожил.",
    "Lleno: el dial de la estrella ({room}) ya despertó.",
    "Fylld: stjärnskivan i {room} är vaken nu.",
    "Doldu: yıldızlı kadran artık uyandı ({room}).",
    "Đã đầy: mặt số ngôi sao ở {room} giờ đã chạy."], caption_blocks.ROOM)]
assert SIGN_OF[f"zoom{WAKES[21]}"] == "star", "the wheel's words name the dial by its sign"
own["DialWords"] = [
    "\u21bb turns the dial. \u2713 sets the number it shows. Set five numbers in turn: the bar fills.",
    "زر التدوير يدير القرص. زر التأكيد يثبّت الرقم الظاهر. ثبّت خمسة أرقام بالترتيب: يمتلئ الشريط.",
    "\u21bb drejer skiven. \u2713 sætter tallet, den viser. Sæt fem tal efter hinanden: bjælken fyldes.",
    "\u21bb tourne le cadran. \u2713 valide le nombre affiché. Validez cinq nombres à la suite : la barre se remplit.",
    "\u21bb dreht die Scheibe. \u2713 setzt die gezeigte Zahl. Setze fünf Zahlen nacheinander: der Balken füllt sich.",
    "\u21bb γυρίζει τον δίσκο. \u2713 ορίζει τον αριθμό του. Όρισε πέντε αριθμούς στη σειρά: η μπάρα γεμίζει.",
    "\u21bb gira il disco. \u2713 fissa il numero mostrato. Fissa cinque numeri in fila: la barra si riempie.",
    "回転ボタンでダイヤルが回る。\u2713で表示の数字を決める。5つの数字を順に決めるとバーが満ちる。",
    "회전 버튼은 다이얼을 돌려요. \u2713는 보이는 숫자를 정해요. 다섯 숫자를 차례로 정하면 막대가 차요.",
    "\u21bb memutar dail. \u2713 menetapkan nombor yang ditunjuk. Tetapkan lima nombor berturut: bar terisi.",
    "\u21bb obraca tarczę. \u2713 ustawia pokazaną liczbę. Ustaw pięć liczb po kolei: pasek się zapełni.",
    "\u21bb gira o disco. \u2713 fixa o número mostrado. Fixe cinco números em sequência: a barra enche.",
    "\u21bb вращает диск. \u2713 задаёт видимое число. Задайте пять чисел по порядку: полоса заполнится.",
    "\u21bb gira el dial. \u2713 fija el número que muestra. Fija cinco números seguidos: la barra se llena.",
    "\u21bb vrider skivan. \u2713 sätter talet den visar. Sätt fem tal i tur och ordning: stapeln fylls.",
    "\u21bb kadranı çevirir. \u2713 görünen sayıyı girer. Beş sayıyı sırayla gir: çubuk dolar.",
    "\u21bb xoay mặt số. \u2713 chọn số đang hiện. Chọn lần lượt năm số: thanh sẽ đầy."]
# The node board's rule, beside it.
own["RuleWords66"] = [
    "Tap a piece, then a free place joined to it by a line: it moves there. Bring each piece to its place in the goal.",
    "انقر قطعة، ثم مكانًا فارغًا متصلًا بها بخط: تنتقل إليه. أوصل كل قطعة إلى مكانها في الهدف.",
    "Tryk på en brik og så på et frit sted, der er forbundet med en streg: den flytter dertil. Bring hver brik til sin plads i målet.",
    "Touchez une pièce, puis une place libre reliée par un trait : elle s'y déplace. Amenez chaque pièce à sa place du but.",
    "Tippe ein Teil an, dann einen freien Platz, der per Linie verbunden ist: es zieht dorthin. Bring jedes Teil an seinen Platz im Ziel.",
    "Πάτα ένα κομμάτι, μετά μια ελεύθερη θέση ενωμένη με γραμμή: πηγαίνει εκεί. Φέρε κάθε κομμάτι στη θέση του στόχου.",
    "Tocca un pezzo, poi un posto libero unito da una linea: ci si sposta. Porta ogni pezzo al suo posto nell'obiettivo.",
    "駒を押し、線でつながった空いた場所を押すとそこへ動く。すべての駒を完成形の場所へ。",
    "조각을 누르고 선으로 이어진 빈 자리를 누르면 그리로 가요. 모든 조각을 목표의 자리로 옮기세요.",
    "Ketik kepingan, kemudian tempat kosong yang bersambung garis: ia bergerak ke situ. Bawa setiap kepingan ke tempatnya dalam sasaran.",
    "Dotknij elementu, potem wolnego miejsca połączonego linią: przejdzie tam. Ustaw każdy element na jego miejscu z celu.",
    "Toque numa peça e depois num lugar livre ligado por uma linha: ela vai para lá. Leve cada peça ao seu lugar no objetivo.",
    "Нажмите фишку, затем свободное место, связанное линией: она перейдёт туда. Поставьте каждую фишку на её место цели.",
    "Toca una pieza y luego un sitio libre unido por una línea: se mueve allí. Lleva cada pieza a su sitio en la meta.",
    "Tryck på en bit, sedan på en fri plats som en linje förbinder: den flyttar dit. Flytta varje bit till sin plats i målet.",
    "Bir parçaya, sonra çizgiyle bağlı boş bir yere dokun: oraya geçer. Her parçayı hedefteki yerine götür.",
    "Chạm một quân, rồi một chỗ trống nối bằng đường kẻ: nó đi tới đó. Đưa mỗi quân về chỗ của nó trong mục tiêu."]
# What the scorpion of main5 does when tapped, and what its glow means.
own["ScorpWords"] = [
    "Tap the scorpion while it glows: between glows it pays no heed. It then leaves for five seconds: tap a chest before it comes back. Inside, take your time.",
    "انقر العقرب وهو يتوهج: بين التوهجات لا يبالي. عندها يغيب خمس ثوانٍ: انقر صندوقًا قبل عودته. وفي داخله خذ وقتك.",
    "Tryk på skorpionen, mens den lyser: mellem glimtene reagerer den ikke. Så går den væk i fem sekunder: tryk på en kiste, før den kommer tilbage. Derinde har du god tid.",
    "Touchez le scorpion quand il brille : entre deux lueurs, il ne réagit pas. Il part alors cinq secondes : touchez un coffre avant son retour. Dedans, prenez votre temps.",
    "Tippe den Skorpion an, während er leuchtet: dazwischen reagiert er nicht. Dann geht er fünf Sekunden weg: tippe vor seiner Rückkehr eine Truhe an. Darin hast du alle Zeit.",
    "Πάτα τον σκορπιό όσο λάμπει: ανάμεσα στις λάμψεις δεν αντιδρά. Τότε φεύγει για πέντε δευτερόλεπτα: πάτα ένα σεντούκι πριν γυρίσει. Μέσα, πάρε τον χρόνο σου.",
    "Tocca lo scorpione mentre brilla: tra un bagliore e l'altro non reagisce. Allora si allontana cinque secondi: tocca un forziere prima che torni. Dentro, fai con calma.",
    "サソリが光っている間に押そう。光っていない間は反応しない。5秒離れるので、戻る前に箱を押そう。箱の中ではゆっくりでよい。",
    "전갈이 빛날 때 누르세요. 빛나지 않을 땐 반응이 없어요. 5초 동안 떠나니 그 전에 상자를 누르세요. 상자 안에선 천천히 해도 돼요.",
    "Ketik kala jengking semasa ia bercahaya: di antara cahayanya ia tidak peduli. Ia pergi lima saat: ketik peti sebelum ia kembali. Di dalamnya, ambil masa anda.",
    "Dotknij skorpiona, gdy świeci: między błyskami nie reaguje. Odejdzie wtedy na pięć sekund: dotknij skrzyni, zanim wróci. W środku nie musisz się spieszyć.",
    "Toque no escorpião enquanto brilha: entre os brilhos ele não reage. Sai então por cinco segundos: toque num baú antes de ele voltar. Lá dentro, sem pressa.",
    "Нажмите на скорпиона, пока он светится: между вспышками он не отзывается. Тогда он уйдёт на пять секунд: нажмите на сундук, пока он не вернулся. Внутри можно не спешить.",
    "Toca el escorpión mientras brilla: entre destellos no hace caso. Se aparta cinco segundos: toca un cofre antes de que vuelva. Dentro, tómate tu tiempo.",
    "Tryck på skorpionen medan den lyser: mellan skenen bryr den sig inte. Då går den bort i fem sekunder: tryck på en kista innan den kommer tillbaka. Där inne har du gott om tid.",
    "Akrep parlarken ona dokun: parlamadığında tepki vermez. Beş saniye uzaklaşır: o dönmeden bir sandığa dokun. İçeride acele etme.",
    "Chạm vào con bọ cạp khi nó phát sáng: lúc không sáng nó không phản ứng. Nó sẽ rời đi năm giây: chạm vào một rương trước khi nó quay lại. Vào trong rồi thì cứ thong thả."]
# The box board's rule, under it.
own["RuleWords67"] = [
    "Tap the gem, then an arrow: it steps and pushes a box ahead. Push the four boxes onto the gold squares.",
    "انقر الجوهرة ثم سهمًا: تتقدم خطوة وتدفع صندوقًا أمامها. ادفع الصناديق الأربعة إلى المربعات الذهبية.",
    "Tryk på ædelstenen og så på en pil: den går et skridt og skubber en kasse foran sig. Skub de fire kasser op på de gyldne felter.",
    "Touchez la gemme, puis une flèche : elle avance d'une case et pousse une caisse devant elle. Poussez les quatre caisses sur les cases dorées.",
    "Tippe den Edelstein an, dann einen Pfeil: er rückt einen Schritt und schiebt eine Kiste vor sich her. Schiebe die vier Kisten auf die goldenen Felder.",
    "Πάτα το πετράδι, μετά ένα βέλος: κάνει ένα βήμα και σπρώχνει ένα κιβώτιο μπροστά του. Σπρώξε τα τέσσερα κιβώτια στα χρυσά τετράγωνα.",
    "Tocca la gemma, poi una freccia: avanza di un passo e spinge una cassa davanti a sé. Spingi le quattro casse sulle caselle dorate.",
    "宝石を押してから矢印を押す。宝石は一歩進み、前の箱を押す。4つの箱を金色のマスへ押せ。",
    "보석을 누른 뒤 화살표를 눌러라. 한 칸 움직이며 앞의 상자를 민다. 상자 네 개를 금색 칸으로 밀어라.",
    "Ketik permata, kemudian anak panah: ia melangkah dan menolak kotak di hadapannya. Tolak empat kotak ke petak emas.",
    "Dotknij klejnotu, potem strzałki: robi krok i pcha skrzynię przed sobą. Wepchnij cztery skrzynie na złote pola.",
    "Toque na gema e depois numa seta: ela avança e empurra uma caixa à sua frente. Empurre as quatro caixas para as casas douradas.",
    "Нажми на самоцвет, затем на стрелку: он шагает и толкает ящик перед собой. Затолкай четыре ящика на золотые клетки.",
    "Toca la gema y luego una flecha: avanza un paso y empuja una caja delante. Empuja las cuatro cajas a las casillas doradas.",
    "Tryck på ädelstenen och sedan på en pil: den tar ett steg och skjuter en låda framför sig. Skjut de fyra lådorna till de gyllene rutorna.",
    "Mücevhere, sonra bir oka dokun: bir adım atar ve önündeki kutuyu iter. Dört kutuyu altın karelere it.",
    "Chạm viên ngọc, rồi chạm một mũi tên: nó bước một ô và đẩy chiếc hộp phía trước. Đẩy bốn chiếc hộp lên các ô vàng."]
# The exit slide's rule, under it: the whole goal (two pieces out, then yellow in) and when a piece
# may move; what a wrong move does its refusal sign says as it happens.
own["RuleWords69"] = [
    "Tap a piece, then an arrow. Blue and red leave through the exit at the track's end; then bring yellow onto it. While any piece stands on an orange cell, pieces move only while the ring shows its numbers.",
    'انقر قطعة ثم سهمًا. يخرج الأزرق والأحمر من المخرج في آخر المسار، ثم أوصل الأصفر إليه. ما دامت قطعة على خانة برتقالية تتحرك القطع فقط حين تُظهر الحلقة أرقامها.',
    'Tryk på en brik og så på en pil. Blå og rød forlader banen gennem udgangen for enden; bring så gul derhen. Mens en brik står på et orange felt, flytter brikkerne kun, mens ringen viser feltets tal.',
    "Touchez une pièce, puis une flèche. Le bleu et le rouge partent par la sortie au bout du parcours ; amenez ensuite le jaune dessus. Tant qu'une pièce est sur une case orange, les pièces ne bougent que pendant que l'anneau montre ses nombres.",
    'Tippe ein Teil an, dann einen Pfeil. Blau und Rot verlassen die Bahn durch den Ausgang an ihrem Ende; dann bring Gelb dorthin. Solange ein Teil auf einem orangen Feld steht, ziehen die Teile nur, während der Ring dessen Zahlen zeigt.',
    'Πάτα ένα κομμάτι, μετά ένα βέλος. Το μπλε και το κόκκινο βγαίνουν από την έξοδο στο τέλος της διαδρομής· μετά φέρε εκεί το κίτρινο. Όσο ένα κομμάτι είναι σε πορτοκαλί κελί, τα κομμάτια κινούνται μόνο όσο ο δακτύλιος δείχνει τους αριθμούς του.',
    "Tocca un pezzo, poi una freccia. Il blu e il rosso escono dall'uscita in fondo al percorso; poi porta lì il giallo. Finché un pezzo sta su una casella arancione, i pezzi si muovono solo mentre l'anello mostra i suoi numeri.",
    '駒を押してから矢印を押す。青と赤を道の端の出口から出し、そのあと黄色をそこへ運ぶ。駒がオレンジのマスにある間は、輪がそのマスの数字を示す間だけ駒が動く。',
    '말을 누른 뒤 화살표를 눌러라. 파랑과 빨강을 길 끝의 출구로 내보낸 뒤 노랑을 그곳으로 옮겨라. 말이 주황 칸에 있는 동안에는 고리가 그 칸의 숫자를 보일 때만 말이 움직인다.',
    'Ketik sekeping, kemudian anak panah. Biru dan merah keluar melalui pintu keluar di hujung laluan; kemudian bawa kuning ke situ. Selagi sekeping berada di petak jingga, kepingan hanya bergerak semasa cincin menunjukkan nombornya.',
    'Dotknij pionka, potem strzałki. Niebieski i czerwony wychodzą wyjściem na końcu toru; potem doprowadź tam żółty. Dopóki pionek stoi na pomarańczowym polu, pionki ruszają się tylko, gdy pierścień pokazuje jego liczby.',
    'Toque numa peça e depois numa seta. O azul e o vermelho saem pela saída no fim do percurso; depois leve o amarelo até lá. Enquanto uma peça estiver numa casa laranja, as peças só andam enquanto o anel mostra os números dela.',
    'Нажми на фишку, затем на стрелку. Синяя и красная уходят через выход в конце пути; затем приведи туда жёлтую. Пока фишка стоит на оранжевой клетке, фишки ходят, только пока кольцо показывает её числа.',
    'Toca una pieza y luego una flecha. La azul y la roja salen por la salida al final del recorrido; luego lleva la amarilla allí. Mientras una pieza esté en una casilla naranja, las piezas solo se mueven mientras el anillo muestra sus números.',
    'Tryck på en pjäs och sedan på en pil. Blå och röd lämnar banan genom utgången i dess slut; för sedan dit gul. Så länge en pjäs står på en orange ruta flyttar pjäserna bara medan ringen visar rutans tal.',
    'Bir taşa, sonra bir oka dokun. Mavi ve kırmızı yolun sonundaki çıkıştan çıkar; sonra sarıyı oraya getir. Bir taş turuncu karedeyken taşlar yalnızca halka o karenin sayılarını gösterirken ilerler.',
    'Chạm một quân, rồi chạm một mũi tên. Quân xanh và đỏ ra qua lối ra ở cuối đường; sau đó đưa quân vàng tới đó. Khi có quân đứng trên ô cam, các quân chỉ đi khi vòng hiện các số của ô đó.']
# and how fast the ring runs, and what a move off its numbers costs, before the first press: the
# first player learnt both from a press that sent every piece back.
RING69 = [
    "The ring counts 1 to 60 in about 6 seconds. A move off its numbers sends every piece back to the start.",
    "تعدّ الحلقة من 1 إلى 60 في نحو 6 ثوانٍ. أي حركة خارج أرقامها تعيد كل القطع إلى البداية.",
    "Ringen tæller fra 1 til 60 på cirka 6 sekunder. Et træk uden for dens tal sender alle brikker tilbage til start.",
    "L'anneau compte de 1 à 60 en 6 secondes environ. Un coup hors de ses nombres renvoie toutes les pièces au départ.",
    "Der Ring zählt in etwa 6 Sekunden von 1 bis 60. Ein Zug außerhalb seiner Zahlen schickt alle Teile zurück zum Start.",
    "Ο δακτύλιος μετρά από το 1 ως το 60 σε περίπου 6 δευτερόλεπτα. Μια κίνηση εκτός των αριθμών του στέλνει όλα τα κομμάτια στην αρχή.",
    "L'anello conta da 1 a 60 in circa 6 secondi. Una mossa fuori dai suoi numeri riporta tutti i pezzi all'inizio.",
    "輪は約6秒で1から60まで数える。その数字の外で動かすと、駒はすべて最初に戻る。",
    "고리는 약 6초 만에 1부터 60까지 센다. 그 숫자 밖에서 움직이면 모든 말이 처음으로 돌아간다.",
    "Cincin mengira 1 hingga 60 dalam kira-kira 6 saat. Gerakan di luar nombornya menghantar semua kepingan kembali ke mula.",
    "Pierścień liczy od 1 do 60 w około 6 sekund. Ruch poza jego liczbami odsyła wszystkie pionki na start.",
    "O anel conta de 1 a 60 em cerca de 6 segundos. Um movimento fora dos seus números manda todas as peças ao início.",
    "Кольцо считает от 1 до 60 примерно за 6 секунд. Ход вне его чисел отправляет все фишки в начало.",
    "El anillo cuenta del 1 al 60 en unos 6 segundos. Un movimiento fuera de sus números devuelve todas las piezas al inicio.",
    "Ringen räknar från 1 till 60 på ungefär 6 sekunder. Ett drag utanför dess tal skickar alla pjäser tillbaka till start.",
    "Halka yaklaşık 6 saniyede 1'den 60'a sayar. Sayıları dışında yapılan bir hamle tüm taşları başa gönderir.",
    "Vòng đếm từ 1 đến 60 trong khoảng 6 giây. Đi ngoài các số của nó sẽ đưa mọi quân về lại đầu."]
assert len(RING69) == 17
# The ring's 60 numbers at BEACON_TICKS game frames (30 a second) each.
assert f"in about {round(60 * BEACON_TICKS / 30)} seconds" in RING69[0], "the words say how fast the ring runs"
own["RingWords69"] = RING69
# Said over the track a moment as a refused move sends the pieces back, so the jump reads as the rule.
# Said over the track a moment as a refused move sends the pieces back, so the jump reads as the rule,
# with its reason: the ring was off the numbers of every orange cell a piece stood on.
own["Refused69"] = [
    "Not now: the ring was not on an orange cell's numbers. Every piece back to the start.",
    "ليس الآن: لم تكن الحلقة على أرقام خانة برتقالية. عادت كل القطع إلى البداية.",
    "Ikke nu: ringen viste ikke et orange felts tal. Alle brikker tilbage til start.",
    "Pas maintenant : l'anneau n'était pas sur les nombres d'une case orange. Toutes les pièces au départ.",
    "Nicht jetzt: der Ring zeigte nicht die Zahlen eines orangen Felds. Alle Teile zurück zum Start.",
    "Όχι τώρα: ο δακτύλιος δεν έδειχνε τους αριθμούς πορτοκαλί κελιού. Όλα τα κομμάτια στην αρχή.",
    "Non ora: l'anello non era sui numeri di una casella arancione. Tutti i pezzi all'inizio.",
    "今は動けない：輪がオレンジのマスの数字ではなかった。駒はすべて最初に戻る。",
    "지금은 안 됨: 고리가 주황 칸의 숫자가 아니었다. 모든 말이 처음으로.",
    "Bukan sekarang: cincin tidak menunjukkan nombor petak jingga. Semua kepingan kembali ke mula.",
    "Nie teraz: pierścień nie pokazywał liczb pomarańczowego pola. Wszystkie pionki na start.",
    "Agora não: o anel não estava nos números de uma casa laranja. Todas as peças ao início.",
    "Не сейчас: кольцо не показывало числа оранжевой клетки. Все фишки снова в начале.",
    "Ahora no: el anillo no estaba en los números de una casilla naranja. Todas las piezas al inicio.",
    "Inte nu: ringen visade inte en orange rutas tal. Alla pjäser tillbaka till start.",
    "Şimdi olmaz: halka turuncu karenin sayılarında değildi. Tüm taşlar başa döndü.",
    "Chưa được: vòng không ở các số của ô cam. Mọi quân về lại đầu."]
# Said instead where the track does not go the way pressed from the piece's cell.
own["NoWay69"] = [
    "The track does not go that way from this cell. Every piece back to the start.",
    "المسار لا يمضي في هذا الاتجاه من هذه الخانة. عادت كل القطع إلى البداية.",
    "Banen går ikke den vej fra dette felt. Alle brikker tilbage til start.",
    "Le parcours ne va pas par là depuis cette case. Toutes les pièces au départ.",
    "Die Bahn führt von diesem Feld nicht in diese Richtung. Alle Teile zurück zum Start.",
    "Η διαδρομή δεν πηγαίνει προς τα εκεί από αυτό το κελί. Όλα τα κομμάτια στην αρχή.",
    "Il percorso non va da quella parte da questa casella. Tutti i pezzi all'inizio.",
    "このマスからその向きに道はない。駒はすべて最初に戻る。",
    "이 칸에서는 그쪽으로 길이 없다. 모든 말이 처음으로.",
    "Laluan tidak menghala ke situ dari petak ini. Semua kepingan kembali ke mula.",
    "Tor nie biegnie w tę stronę z tego pola. Wszystkie pionki na start.",
    "O percurso não segue por aí a partir desta casa. Todas as peças ao início.",
    "С этой клетки путь туда не ведёт. Все фишки снова в начале.",
    "El recorrido no va por ahí desde esta casilla. Todas las piezas al inicio.",
    "Banan går inte åt det hållet från den här rutan. Alla pjäser tillbaka till start.",
    "Yol bu kareden o yöne gitmiyor. Tüm taşlar başa döndü.",
    "Đường không đi hướng đó từ ô này. Mọi quân về lại đầu."]
# And where a piece stands on the cell the press leads to.
own["Blocked69"] = [
    "A piece stands on that cell: two never share one. Every piece back to the start.",
    "توجد قطعة في تلك الخانة: لا تتشارك قطعتان خانة. عادت كل القطع إلى البداية.",
    "Der står en brik på det felt: to deler aldrig et felt. Alle brikker tilbage til start.",
    "Une pièce occupe cette case : deux ne la partagent jamais. Toutes les pièces au départ.",
    "Auf diesem Feld steht ein Teil: zwei teilen nie ein Feld. Alle Teile zurück zum Start.",
    "Σε εκείνο το κελί στέκεται κομμάτι: δύο δεν μοιράζονται κελί. Όλα τα κομμάτια στην αρχή.",
    "Su quella casella c'è un pezzo: due non la condividono mai. Tutti i pezzi all'inizio.",
    "そのマスには駒がある。2つの駒は同じマスに入れない。駒はすべて最初に戻る。",
    "그 칸에는 말이 있다. 두 말은 한 칸에 설 수 없다. 모든 말이 처음으로.",
    "Ada kepingan di petak itu: dua kepingan tidak berkongsi petak. Semua kepingan kembali ke mula.",
    "Na tym polu stoi pionek: dwa nigdy nie dzielą pola. Wszystkie pionki na start.",
    "Há uma peça nessa casa: duas nunca a partilham. Todas as peças ao início.",
    "На той клетке стоит фишка: две не делят клетку. Все фишки снова в начале.",
    "Hay una pieza en esa casilla: dos nunca la comparten. Todas las piezas al inicio.",
    "En pjäs står på den rutan: två delar aldrig ruta. Alla pjäser tillbaka till start.",
    "O karede bir taş var: iki taş bir kareyi paylaşmaz. Tüm taşlar başa döndü.",
    "Ô đó đã có quân: hai quân không chung một ô. Mọi quân về lại đầu."]
# What counts as a move of the stone disc's challenge.
own["MoveWords65"] = [
    "Each tap on a stone is a move, moved or not. Turning the disc is free.",
    "كل نقرة على حجر حركة، تحرك أم لا. تدوير القرص مجاني.",
    "Hvert tryk på en sten er et træk, om den flytter eller ej. At dreje skiven er gratis.",
    "Chaque touche d'une pierre compte, qu'elle bouge ou non. Tourner le disque est gratuit.",
    "Jedes Tippen auf einen Stein ist ein Zug, ob er zieht oder nicht. Drehen ist frei.",
    "Κάθε πάτημα σε πέτρα είναι κίνηση, είτε κινηθεί είτε όχι. Το γύρισμα είναι δωρεάν.",
    "Ogni tocco su una pietra è una mossa, che si sposti o no. Girare il disco è gratis.",
    "石を押すたびに1手、動かなくても数える。円盤を回すのは数えない。",
    "돌을 누를 때마다 한 수, 움직이지 않아도 센다. 원판 돌리기는 세지 않는다.",
    "Setiap ketikan pada batu ialah satu langkah, bergerak atau tidak. Memutar cakera percuma.",
    "Każde dotknięcie kamienia to ruch, nawet gdy stoi. Obrót tarczy jest darmowy.",
    "Cada toque numa pedra é um movimento, mexa ou não. Girar o disco é grátis.",
    "Каждое нажатие на камень — ход, сдвинулся он или нет. Поворот диска бесплатный.",
    "Cada toque en una piedra es un movimiento, se mueva o no. Girar el disco es gratis.",
    "Varje tryck på en sten är ett drag, flyttad eller inte. Att vrida skivan är gratis.",
    "Bir taşa her dokunuş bir hamledir, kıpırdasa da kıpırdamasa da. Diski çevirmek bedava.",
    "Mỗi lần chạm đá là một nước, dù đá có đi hay không. Xoay đĩa thì miễn phí."]
# The node board's goal button, named so under it, in the kit's words for a goal.
own["GoalWord66"] = caption_blocks.GOAL_WORDS
for _k in ("Blocked69", "MoveWords65", "GoalWord66"):
    assert len(own[_k]) == 17, _k
own["LockedDoor"] = [
    "Locked: it opens once this room's puzzles are solved.",
    "مقفل: ينفتح عندما تُحَل ألغاز هذه الغرفة.",
    "Låst: den åbner, når rummets gåder er løst.",
    "Verrouillée : elle s'ouvre une fois les énigmes de cette salle résolues.",
    "Verschlossen: sie öffnet sich, wenn die Rätsel dieses Raums gelöst sind.",
    "Κλειδωμένη: ανοίγει όταν λυθούν οι γρίφοι αυτού του δωματίου.",
    "Chiusa: si apre quando gli enigmi di questa stanza sono risolti.",
    "鍵がかかっている：この部屋の謎を解けば開く。",
    "잠겨 있어요: 이 방의 퍼즐을 풀면 열려요.",
    "Berkunci: ia terbuka apabila teka-teki bilik ini diselesaikan.",
    "Zamknięte: otworzą się, gdy rozwiążesz zagadki tej komnaty.",
    "Trancada: abre quando os enigmas desta sala forem resolvidos.",
    "Заперто: откроется, когда загадки этой комнаты будут решены.",
    "Cerrada: se abre cuando resuelves los enigmas de esta sala.",
    "Låst: den öppnas när rummets gåtor är lösta.",
    "Kilitli: bu odanın bulmacaları çözülünce açılır.",
    "Đã khóa: cửa mở khi các câu đố của phòng này được giải."]
own["LockedKey"] = [
    "Locked: it takes a key.",
    "مقفل: يحتاج إلى مفتاح.",
    "Låst: den kræver en nøgle.",
    "Verrouillé : il faut une clé.",
    "Verschlossen: dafür braucht es einen Schlüssel.",
    "Κλειδωμένο: χρειάζεται κλειδί.",
    "Chiuso: serve una chiave.",
    "鍵がかかっている：鍵が必要だ。",
    "잠겨 있어요: 열쇠가 필요해요.",
    "Berkunci: ia memerlukan kunci.",
    "Zamknięte: potrzeba klucza.",
    "Trancado: precisa de uma chave.",
    "Заперто: нужен ключ.",
    "Cerrado: hace falta una llave.",
    "Låst: den kräver en nyckel.",
    "Kilitli: bir anahtar gerekiyor.",
    "Đã khóa: cần một chiếc chìa khóa."]
# A key hollow that leads on: the room it leads to and the room its key is found in.
KEY_WAY_WORDS = [
    "Set the key here: the way to {to}. The key is found in {room}.",
    "ضع المفتاح هنا: الطريق إلى {to}. المفتاح في {room}.",
    "Sæt nøglen her: vejen til {to}. Nøglen findes i {room}.",
    "Posez la clé ici : le passage vers {to}. La clé se trouve ici : {room}.",
    "Setze den Schlüssel hier ein: der Weg in {to}. Der Schlüssel liegt in {room}.",
    "Βάλε το κλειδί εδώ: ο δρόμος προς: {to}. Το κλειδί βρίσκεται εδώ: {room}.",
    "Metti qui la chiave: la via verso: {to}. La chiave si trova qui: {room}.",
    "ここに鍵をはめる：{to}への道。鍵は{room}にある。",
    "여기에 열쇠를 넣으세요: {to} 가는 길. 열쇠는 {room}에 있어요.",
    "Letak kunci di sini: jalan ke {to}. Kunci itu ada di {room}.",
    "Włóż tu klucz: droga do miejsca: {to}. Klucz jest w miejscu: {room}.",
    "Coloque a chave aqui: o caminho para: {to}. A chave está em: {room}.",
    "Вставьте сюда ключ: это путь сюда: {to}. Ключ лежит здесь: {room}.",
    "Pon aquí la llave: el camino a: {to}. La llave está en: {room}.",
    "Sätt nyckeln här: vägen till {to}. Nyckeln finns i {room}.",
    "Anahtarı buraya tak: şuraya giden yol: {to}. Anahtar şurada: {room}.",
    "Đặt chìa khóa vào đây: lối sang {to}. Chìa khóa ở {room}."]
for _z, _to in KEY_WAYS.items():
    own[f"KeyWay{_z}"] = [t.format(to=r.format(_to), room=r.format(KEY_FROM[_z]))
                          for t, r in zip(KEY_WAY_WORDS, caption_blocks.ROOM)]
own["PlainWords46"] = [
    "Only a carving: nothing here opens.",
    "مجرد نقش: لا شيء هنا يُفتح.",
    "Kun en udskæring: intet her kan åbnes.",
    "Une simple gravure : rien ne s'ouvre ici.",
    "Nur eine Schnitzerei: hier öffnet sich nichts.",
    "Μόνο ένα σκάλισμα: τίποτα εδώ δεν ανοίγει.",
    "Solo un intaglio: qui non si apre nulla.",
    "ただの彫り物：ここには開くものがない。",
    "그냥 조각이에요: 여기엔 열리는 것이 없어요.",
    "Hanya ukiran: tiada apa yang terbuka di sini.",
    "To tylko rzeźbienie: nic się tu nie otwiera.",
    "Apenas um entalhe: nada aqui se abre.",
    "Это лишь резьба: здесь ничего не открывается.",
    "Solo un grabado: aquí no se abre nada.",
    "Bara en utsmyckning: inget här går att öppna.",
    "Yalnızca bir oyma: burada açılan bir şey yok.",
    "Chỉ là hình chạm khắc: ở đây không có gì mở được."]
WAY_OPENS_WORDS = [
    "The way to {to} opens...",
    "ينفتح الطريق إلى {to}...",
    "Vejen til {to} åbner sig...",
    "Le passage vers {to} s'ouvre...",
    "Der Weg zu {to} öffnet sich...",
    "Ανοίγει ο δρόμος: {to}...",
    "Si apre la via per {to}...",
    "{to}への道が開く...",
    "{to}(으)로 가는 길이 열려요...",
    "Laluan ke {to} terbuka...",
    "Otwiera się przejście: {to}...",
    "Abre-se o caminho para {to}...",
    "Открывается путь: {to}...",
    "Se abre el camino a {to}...",
    "Vägen till {to} öppnas...",
    "Şuraya giden yol açılıyor: {to}...",
    "Lối sang {to} đang mở..."]
assert sorted(_to for _, _, _to in DOORS.values()) == ["main2", "main5", "main9"], "a door's words for each"
for _clip, _sym, _to in DOORS.values():
    own[f"WayOpens{_to[4:]}"] = [t.format(to=r.format(level_art.way_room(_to)))
                                 for t, r in zip(WAY_OPENS_WORDS, caption_blocks.ROOM)]
# Said a moment over a relay's empty alcove when it is tapped.
own["EmptyAlcove"] = [
    "An empty niche: nothing lies here.",
    "كوّة فارغة: لا شيء هنا.",
    "En tom niche: her ligger intet.",
    "Une niche vide : rien ne s'y trouve.",
    "Eine leere Nische: hier liegt nichts.",
    "Μια άδεια κόγχη: εδώ δεν υπάρχει τίποτα.",
    "Una nicchia vuota: qui non c'è nulla.",
    "空のくぼみ：ここには何もない。",
    "빈 벽감이에요: 여기엔 아무것도 없어요.",
    "Ceruk kosong: tiada apa-apa di sini.",
    "Pusta nisza: nic tu nie ma.",
    "Um nicho vazio: aqui não há nada.",
    "Пустая ниша: здесь ничего нет.",
    "Un nicho vacío: aquí no hay nada.",
    "En tom nisch: här finns ingenting.",
    "Boş bir oyuk: burada hiçbir şey yok.",
    "Một hốc trống: ở đây không có gì."]
# The level's code answers a tap on these alcoves alone (agamecontainer25.cpp's ALCOVES).
assert sorted(ALCOVES) == [("main1", 70), ("main3", 72), ("main4", 67), ("main4", 73), ("main5", 69),
                           ("main5", 71), ("main8", 74), ("main8", 75)], ALCOVES
# A gated board's niche, its board unsolved: the gate above leads there.
own["GatedWords"] = [
    "The panel above leads to this niche's puzzle.",
    "اللوحة التي فوقها تقود إلى لغز هذه الكوّة.",
    "Panelet ovenover fører til denne nisches gåde.",
    "Le panneau au-dessus mène à l'énigme de cette niche.",
    "Die Tafel darüber führt zum Rätsel dieser Nische.",
    "Ο πίνακας από πάνω οδηγεί στον γρίφο αυτής της κόγχης.",
    "Il pannello sopra porta all'enigma di questa nicchia.",
    "上のパネルから、このくぼみのパズルへ行ける。",
    "위의 판이 이 벽감의 퍼즐로 이어져요.",
    "Panel di atas membawa ke teka-teki ceruk ini.",
    "Płyta nad nią prowadzi do zagadki tej niszy.",
    "O painel acima leva ao enigma deste nicho.",
    "Панель над ней ведёт к головоломке этой ниши.",
    "El panel de arriba lleva al acertijo de este nicho.",
    "Panelen ovanför leder till den här nischens gåta.",
    "Üstteki pano bu oyuğun bulmacasına götürür.",
    "Tấm bảng phía trên dẫn tới câu đố của hốc này."]
# Where a stone goes and why some are lit, on the disc's close-up under the board: the first player
# took unlit stones next in line for a fault and a red stone in the blue part for a wrong move.
own["OrderWords65"] = [
    "Any colour may go where it faces. A stack's 1st, 2nd, 3rd stones take a part's 1st, 2nd, 3rd "
    "places: a stone glows when its place is next.",
    "أي لون يذهب إلى ما يقابله. الأحجار 1 و2 و3 من الكومة تأخذ الأماكن 1 و2 و3 من الجزء: "
    "يضيء الحجر حين يأتي دور مكانه.",
    "Alle farver går hen, hvor de vender. En stabels 1., 2., 3. sten tager en dels 1., 2., 3. plads: "
    "en sten lyser, når dens plads er næste.",
    "Toute couleur va où elle fait face. Les 1re, 2e, 3e pierres d'une pile vont aux 1re, 2e, 3e places "
    "d'une part : une pierre brille si sa place est la suivante.",
    "Jede Farbe geht dorthin, wohin sie zeigt. Der 1., 2., 3. Stein eines Stapels nimmt den 1., 2., 3. "
    "Platz eines Teils: Ein Stein leuchtet, wenn sein Platz dran ist.",
    "Κάθε χρώμα πάει εκεί που κοιτάζει. Η 1η, 2η, 3η πέτρα μιας στοίβας παίρνουν την 1η, 2η, 3η θέση "
    "ενός κομματιού: λάμπει όταν η θέση της είναι η επόμενη.",
    "Ogni colore va dove è rivolto. Le pietre 1, 2, 3 di una pila prendono i posti 1, 2, 3 di una parte: "
    "brilla quando il suo posto è il prossimo.",
    "石は色に関係なく向かいの区画へ。山の1、2、3番目の石が区画の1、2、3番目に入る。自分の場所が次の番の石が光る。",
    "돌은 색과 상관없이 마주 보는 칸으로 가요. 더미의 1, 2, 3번째 돌이 칸의 1, 2, 3번째 자리로 가요. "
    "자리가 다음 차례인 돌이 빛나요.",
    "Batu apa-apa warna pergi ke bahagian di depannya. Batu ke-1, 2, 3 timbunan mengisi tempat ke-1, 2, 3 "
    "bahagian: batu bercahaya bila tempatnya seterusnya.",
    "Kamień dowolnego koloru idzie tam, dokąd patrzy. 1., 2., 3. kamień stosu zajmuje 1., 2., 3. miejsce "
    "części: świeci, gdy jego miejsce jest następne.",
    "Qualquer cor vai para onde está virada. As pedras 1, 2, 3 de uma pilha ocupam os lugares 1, 2, 3 de "
    "uma parte: brilha quando o seu lugar é o seguinte.",
    "Камень любого цвета идёт туда, куда обращён. 1-й, 2-й, 3-й камни стопки занимают 1-е, 2-е, 3-е места "
    "части: камень светится, когда его место следующее.",
    "Cualquier color va adonde mira. Las piedras 1, 2, 3 de una pila ocupan los lugares 1, 2, 3 de una "
    "parte: brilla cuando su lugar es el siguiente.",
    "Alla färger går dit de vetter. En stapels 1:a, 2:a, 3:e sten tar en dels 1:a, 2:a, 3:e plats: "
    "en sten lyser när dess plats är näst på tur.",
    "Her renk karşısındaki bölüme gider. Yığının 1., 2., 3. taşı bölümün 1., 2., 3. yerini alır: "
    "yeri sıradaki olan taş parlar.",
    "Đá màu nào cũng sang phần nó đối diện. Viên thứ 1, 2, 3 của chồng vào chỗ 1, 2, 3 của phần: "
    "đá sáng khi chỗ của nó là chỗ kế tiếp."]
assert len(own["OrderWords65"]) == 17
# The stone disc's rule, under its goal.
own["RuleWords65"] = [
    "Tap a glowing stone: it moves onto the part of the disc it faces, and stays. "
    "The small disc button turns the disc. Fill each part with three stones of its rim's colour.",
    "انقر حجرًا مضيئًا: ينتقل إلى جزء القرص المقابل له ويبقى. زر القرص الصغير يدير القرص. "
    "املأ كل جزء بثلاثة أحجار بلون إطاره.",
    "Tryk på en sten, der lyser: den flytter til den del af skiven, den vender mod, og bliver. "
    "Den lille skiveknap drejer skiven. Fyld hver del med tre sten i dens kants farve.",
    "Touchez une pierre qui brille : elle va sur la part du disque en face d'elle et y reste. "
    "Le petit bouton-disque tourne le disque. Remplissez chaque part de trois pierres de la couleur de son bord.",
    "Tippe einen leuchtenden Stein an: Er wandert auf den Teil der Scheibe vor ihm und bleibt. "
    "Der kleine Scheibenknopf dreht die Scheibe. Fülle jeden Teil mit drei Steinen in der Farbe seines Rands.",
    "Πάτα μια πέτρα που λάμπει: πηγαίνει στο κομμάτι του δίσκου απέναντί της και μένει. "
    "Το μικρό κουμπί-δίσκος γυρίζει τον δίσκο. Γέμισε κάθε κομμάτι με τρεις πέτρες στο χρώμα του πλαισίου του.",
    "Tocca una pietra che brilla: va sulla parte del disco di fronte e resta. "
    "Il piccolo pulsante a disco gira il disco. Riempi ogni parte con tre pietre del colore del suo bordo.",
    "光る石を押すと、向かい合う円盤の区画へ移り、戻らない。小さな円盤のボタンで円盤が回る。"
    "各区画を、ふちと同じ色の石3つでうめよう。",
    "빛나는 돌을 누르면 마주 보는 원판 칸으로 옮겨져 남아요. 작은 원판 버튼은 원판을 돌려요. "
    "각 칸을 테두리와 같은 색의 돌 세 개로 채우세요.",
    "Ketik batu yang bercahaya: ia berpindah ke bahagian cakera di depannya dan kekal. "
    "Butang cakera kecil memutar cakera. Isi setiap bahagian dengan tiga batu sewarna bingkainya.",
    "Dotknij świecącego kamienia: przejdzie na część tarczy naprzeciw i zostanie. "
    "Mały przycisk-tarcza obraca tarczę. Wypełnij każdą część trzema kamieniami w kolorze jej obwódki.",
    "Toque numa pedra que brilha: ela vai para a parte do disco à sua frente e fica. "
    "O pequeno botão-disco gira o disco. Encha cada parte com três pedras da cor da sua borda.",
    "Нажмите светящийся камень: он перейдёт на часть диска напротив и останется. "
    "Маленькая кнопка-диск вращает диск. Заполните каждую часть тремя камнями цвета её ободка.",
    "Toca una piedra que brilla: pasa a la parte del disco que tiene enfrente y se queda. "
    "El pequeño botón-disco gira el disco. Llena cada parte con tres piedras del color de su borde.",
    "Tryck på en sten som lyser: den flyttar till den del av skivan den vetter mot och stannar. "
    "Den lilla skivknappen vrider skivan. Fyll varje del med tre stenar i dess kants färg.",
    "Parlayan bir taşa dokun: karşısındaki disk bölümüne geçer ve kalır. "
    "Küçük disk düğmesi diski döndürür. Her bölümü kenarının renginde üç taşla doldur.",
    "Chạm một viên đá đang sáng: nó sang phần đĩa đối diện và ở lại. "
    "Nút đĩa nhỏ xoay đĩa. Lấp mỗi phần bằng ba viên đá cùng màu viền của nó."]
# The same rule beside the board, in its narrower plate: the Japanese and Korean said more briefly,
own["RulePlate65"] = list(own["RuleWords65"])
own["RulePlate65"][7] = "光る石を押すと向かいの区画へ移る。小さな円盤のボタンで円盤が回る。各区画をふちと同じ色の石3つでうめよう。"
own["RulePlate65"][8] = "빛나는 돌을 누르면 마주 보는 칸으로 옮겨져요. 작은 원판 버튼은 원판을 돌려요. 각 칸을 테두리 색의 돌 세 개로 채우세요."
# and the turn button named more briefly where the plate's lines run short.
for _k, _long, _short in ((2, "Den lille skiveknap", "Skiveknappen"), (6, "Il piccolo pulsante a disco", "Il pulsante a disco"),
                          (9, "Butang cakera kecil memutar cakera", "Butang cakera memutarnya"),
                          (11, "O pequeno botão-disco", "O botão-disco"), (13, "El pequeño botón-disco", "El botón-disco"),
                          (14, "Den lilla skivknappen", "Skivknappen"), (15, "Küçük disk düğmesi", "Disk düğmesi")):
    assert _long in own["RulePlate65"][_k], _k
    own["RulePlate65"][_k] = own["RulePlate65"][_k].replace(_long, _short)
# Where that is not short enough, the plate leaves out that the stone stays (the goal's rule says it).
for _k, _stays in ((2, ", og bliver."), (9, " dan kekal."), (11, " e fica."), (13, " y se queda."), (14, " och stannar.")):
    assert _stays in own["RulePlate65"][_k], _k
    own["RulePlate65"][_k] = own["RulePlate65"][_k].replace(_stays, ".", 1)
own["RulePlate65"][9] = ("Ketik batu bercahaya: ia ke bahagian cakera di depannya. Butang cakera memutarnya. "
                         "Isi tiap bahagian dengan tiga batu sewarna bingkainya.")
# The disc's rule names its turn button as the small disc, not by the arrow the board's reset button
# bears too.
assert not any(level_art.SIGNS["Reset"] in t for t in own["RuleWords65"] + own["RulePlate65"]), \
    "the disc's rule names its turn button apart from the reset button's sign"
# Every way's plate names the room its press leads to as that room's own plate names it: the first
# player read a door's "Room 2" and stood, a tap later, in "Room 3".
_lines = [x for line in out for x in line.split("\n")]
_plates = {}
for _i, _line in enumerate(_lines):
    _m = re.match(r"^  span (main\d+)\.\.\1$", _line)
    if _m and _lines[_i + 1].lstrip().startswith("shape roomname "):
        _plates[_m.group(1)] = re.match(r"^\s+place _ WordRoom(\d+) ", _lines[_i + 2]).group(1)
_ways = [(m.group(1), m.group(2)) for _i, _line in enumerate(_lines[:-1])
         for m in [re.match(r"^\s+button (main\d+) .*\n\s+place \S+ WayPlate_WordRoom(\d+)_", _line + "\n" + _lines[_i + 1])]
         if m]
assert len(_ways) >= 14 and set(_plates) >= {to for to, _ in _ways}, (_ways, _plates)
assert all(_plates[to] == k for to, k in _ways), [(to, k, _plates[to]) for to, k in _ways if _plates[to] != k]
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, own)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(25)) + "\n")
