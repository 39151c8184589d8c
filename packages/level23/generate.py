#!/usr/bin/env python3
"""Level 23's art: the vault of the diamond slots, in its rendered rooms."""
import itertools
import math
import re
import sys
sys.path.insert(0, "packages")

import level_art  # noqa: E402
import caption_blocks  # noqa: E402
from functools import partial  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(23)
ICON = {"Arrow": "StIconArrow", "Ball": "StIconBall", "Bone": "StIconBone", "Bow": "StIconBow",
        "CluePaper": "StIconPaper", "Cluepaper": "StIconPaper", "Coin": "StIconCoin", "Diamond": "StIconGem",
        "Egg": "StIconEgg", "Gear": "StIconGear", "Lever": "StIconLever", "lever": "StIconLever",
        "Plam Script": "StIconPalmleaf", "Puzzel piece": "StIconPuzzlepiece", "Skull": "StIconSkull",
        "Statues": "StIconStatue", "Strawberry": "StIconStrawberry", "Symbol": "StIconSymbol", "wood": "StIconPlank"}
PUZ = SPEC["puzzles"]
LOCKS, TAPS, SOCKETS, GATES = SPEC.machines()
REWARDS, LYING = SPEC.reward_rows(), SPEC.pick_ups()
HINTS = SPEC.hint_buttons()
NHINTS = max(SPEC.hint_numbers() + [36])
SKIPS, OFFERS = SPEC.skips(), SPEC.offers()
DROPS = SPEC.drop_items()
CLUES = SPEC.clues()
CLUES.update({z: text for z, (_, text) in SPEC.clue_clips().items()})


def spaced(code):
    """A code holding a two-digit number with a dot between its numbers: a plate's narrow spaces
    run "9 10 6 7" together as "91067"."""
    digits = code.split()
    return " \u00b7 ".join(digits) if any(len(d) > 1 for d in digits) and len(digits) <= 8 else code


CLUES = {z: spaced(text) for z, text in CLUES.items()}
CLICK_OPEN = set(SPEC.click_opens())
# The staged clips: "a1" waits for the drop, "a2" for the press on its handle `hit1` (the door of
# zoom11, the lever of zoom46) or the board behind it (the gates of zoom45 and zoom49), "a3" done.
STAGED = {11, 45, 46, 49}
STAGE_LABELS = "a1:1,a2:10,a3:20"
STAGE_OPEN = 11  # the first frame played after the press at "a2"
# The ways on that a clip's end opens sit in that clip.
WAY_IN = {11: "main3", 20: "main5"}
out, w, item_frames = level_art.writer(CAP, ICON)
BTN = "radius=8 fill=#5A7A8C shade=#34505E line=#CDE6F0 linewidth=1"
PANEL = "radius=12 fill=#4E5A66 shade=#323A44 line=#1E242A linewidth=3"
STONE = "fill=#6A7480 shade=#444C56 line=#1E242A linewidth=2"

level_art.package_notes(w, """\
Level 23 package: the vault of the diamond slots, in its rendered rooms (packages/level23/art).
Eleven scenes, 64 close-ups among them eight skippable puzzles (five boards, the arrow maze, the
ball run and the memory cards), ten item views and the ending story of main11. Written by
generate.py beside this file; edit that and re-run it.""")
level_art.package_head(w, 23, "StDoorway StPillar StTorch StChest StPanel StLever", ICON,
                       ["bgloop tone=220 ms=2000 volume=0.3"])
# Items drawn alike that go to places of their own: the plain Lever, which goes on the Gear, the
# Lever the Gear gives, which goes in zoom11's box, and the lever of zoom46; the two Statues, one
# for zoom24's table and one for zoom37's box. Each wears its mark in the strip, on its card and in
# its place.
# The Symbols and Eggs each go in a socket of their own, in one of three sets: each wears a mark,
# which the socket that takes it shows hollow.
SOCKETED = [13, 14, 15, 10, 12, 16, 17, 19, 23, 25]
# The Statues and Symbols are laid side by side in rooms 5 and 6: pink read as purple there.
PINK = level_art.OWN_MARK_COLOURS.index("#F070B0")
MARKS = level_art.own_marks([4, 6, 37, 21, 30] + SOCKETED, apart=True, near=level_art.OWN_MARK_NEAR + (PINK,))
item_frames = partial(item_frames, marks=MARKS)
# zoom11's box takes the Lever that the plain one becomes on the Gear's view: its card draws the
# plain Lever laid on the Gear and says where that is done.
GEAR_WORDS = [
    "Tap the gear to see it up close and lay the lever on it. The lever it gives goes here.",
    "انقر الترس لتراه عن قرب وضع الرافعة عليه. الرافعة التي يعطيها توضع هنا.",
    "Tryk på tandhjulet for at se det tæt på, og læg håndtaget på det. Håndtaget, det giver, skal herhen.",
    "Touchez l'engrenage pour le voir de près et posez-y le levier. Le levier qu'il donne va ici.",
    "Tippe auf das Zahnrad, um es nah zu sehen, und lege den Hebel darauf. Der Hebel, den es gibt, kommt hierher.",
    "Πάτησε το γρανάζι για να το δεις από κοντά και βάλε πάνω του τον μοχλό. Ο μοχλός που δίνει μπαίνει εδώ.",
    "Tocca l'ingranaggio per vederlo da vicino e posaci sopra la leva. La leva che ti dà va qui.",
    "歯車をタップして近くで見て、レバーを重ねよう。そこで得たレバーをここに置こう。",
    "톱니바퀴를 눌러 가까이 보고 레버를 올려놓으세요. 거기서 얻은 레버를 여기에 놓으세요.",
    "Ketik gear untuk melihatnya dari dekat dan letakkan tuil padanya. Tuil yang diberinya diletakkan di sini.",
    "Dotknij koła zębatego, by obejrzeć je z bliska, i połóż na nim dźwignię. Dźwignia, którą da, trafia tutaj.",
    "Toque na engrenagem para vê-la de perto e coloque a alavanca nela. A alavanca que ela dá vai aqui.",
    "Нажмите на шестерню, чтобы рассмотреть её, и положите на неё рычаг. Рычаг, который она даст, ставится сюда.",
    "Toca el engranaje para verlo de cerca y pon la palanca sobre él. La palanca que te da va aquí.",
    "Tryck på kugghjulet för att se det nära och lägg spaken på det. Spaken det ger ska hit.",
    "Yakından görmek için dişliye dokun ve kolu üstüne koy. Verdiği kol buraya gider.",
    "Chạm vào bánh răng để xem gần và đặt cần gạt lên nó. Cần gạt nó cho sẽ đặt vào đây."]
CARD_OVERRIDES = {level_art.number(HINTS[11], "mcHint_"): dict(onto=(5, 4), texts=GEAR_WORDS,
                                                              target=("picture", ("Slot11Card", 80, 60)))}
# zoom68's goal stands drawn beside it, no lamp to light: its card gives the board's rule.
CARD_OVERRIDES[level_art.number(HINTS[68], "mcHint_")] = dict(kind="board")
# The rack of zoom35 opens on the setting zoom50's disc bears, in its own room.
RACK_WORDS = [
    "Set each slider as a disc shows them, left to right. Look in: {room}.",
    "اضبط كل منزلق كما يُظهره قرص، من اليسار إلى اليمين. ابحث في: {room}.",
    "Stil hver skyder, som en skive viser dem, fra venstre mod højre. Se i: {room}.",
    "Réglez chaque curseur comme un disque les montre, de gauche à droite. Cherchez : {room}.",
    "Stell jeden Schieber so, wie eine Scheibe sie zeigt, von links nach rechts. Sieh nach in: {room}.",
    "Ρύθμισε κάθε συρόμενο όπως τα δείχνει ένας δίσκος, από αριστερά προς τα δεξιά. Κοίτα: {room}.",
    "Imposta ogni cursore come li mostra un disco, da sinistra a destra. Guarda in: {room}.",
    "円盤が示す通りに、左から順にスライダーを合わせよう。場所：{room}。",
    "원판이 보여 주는 대로 왼쪽부터 슬라이더를 맞추세요. 찾을 곳: {room}.",
    "Tetapkan setiap gelangsar seperti yang ditunjukkan cakera, dari kiri ke kanan. Lihat di: {room}.",
    "Ustaw każdy suwak tak, jak pokazuje je tarcza, od lewej do prawej. Szukaj: {room}.",
    "Ajuste cada controle como um disco os mostra, da esquerda para a direita. Procure em: {room}.",
    "Установите каждый ползунок, как их показывает диск, слева направо. Ищите здесь: {room}.",
    "Ajusta cada deslizador como los muestra un disco, de izquierda a derecha. Busca en: {room}.",
    "Ställ varje reglage som en skiva visar dem, från vänster till höger. Titta i: {room}.",
    "Her sürgüyü bir diskin gösterdiği gibi soldan sağa ayarla. Şuraya bak: {room}.",
    "Đặt từng thanh trượt như một chiếc đĩa chỉ, từ trái sang phải. Tìm ở: {room}."]
CARD_OVERRIDES[level_art.number(HINTS[35], "mcHint_")] = dict(
    kind="clue", room=SCENE_OF[50], target=("picture", ("RackFace", 252, 90)),
    texts=[t.format(room=r.format(SCENE_OF[50])) for t, r in zip(RACK_WORDS, caption_blocks.ROOM)])
# The cards of zoom73 and the tiles of zoom12 say what they want.
CARD_OVERRIDES[level_art.number(HINTS[73], "mcHint_")] = dict(texts=[
    "Turn two cards at a time: a pair shows one sign, a card in each row. Find all five pairs.",
    "اقلب بطاقتين في كل مرة: الزوج يحمل الرمز نفسه، بطاقة في كل صف. اعثر على الأزواج الخمسة.",
    "Vend to kort ad gangen: et par viser samme tegn, et kort i hver række. Find alle fem par.",
    "Retournez deux cartes à la fois : une paire montre le même signe, une carte par rangée. Trouvez les cinq paires.",
    "Dreh zwei Karten auf einmal um: Ein Paar zeigt dasselbe Zeichen, je eine Karte pro Reihe. Finde alle fünf Paare.",
    "Γύρνα δύο κάρτες τη φορά: ένα ζευγάρι δείχνει το ίδιο σημάδι, μία κάρτα σε κάθε σειρά. Βρες και τα πέντε ζευγάρια.",
    "Gira due carte alla volta: una coppia mostra lo stesso segno, una carta per fila. Trova tutte e cinque le coppie.",
    "カードを2枚ずつめくろう。同じ印の2枚が1組で、各列に1枚ずつ。5組すべて見つけよう。",
    "카드를 두 장씩 뒤집으세요. 같은 표시가 한 쌍이며 줄마다 한 장씩입니다. 다섯 쌍을 모두 찾으세요.",
    "Terbalikkan dua kad sekali: sepasang menunjukkan tanda yang sama, satu kad dalam setiap baris. Cari kelima-lima pasangan.",
    "Odwracaj po dwie karty: para ma ten sam znak, po jednej karcie w każdym rzędzie. Znajdź wszystkie pięć par.",
    "Vire duas cartas de cada vez: um par mostra o mesmo sinal, uma carta em cada fileira. Encontre os cinco pares.",
    "Переворачивайте по две карты: пара показывает один знак, по карте в каждом ряду. Найдите все пять пар.",
    "Da la vuelta a dos cartas a la vez: una pareja muestra el mismo signo, una carta en cada fila. Encuentra las cinco parejas.",
    "Vänd två kort åt gången: ett par visar samma tecken, ett kort i varje rad. Hitta alla fem paren.",
    "Her seferinde iki kart çevir: bir çift aynı işareti gösterir, her sırada bir kart. Beş çiftin hepsini bul.",
    "Lật hai thẻ mỗi lần: một cặp có cùng ký hiệu, mỗi hàng một thẻ. Tìm đủ năm cặp."])
# All nine, said so: "every tile", beside a plate whose marked tiles stood out, read as the marked
# ones alone, and those four pressed left the board waiting with nothing said.
TILE_WORDS = [
    "Press all nine tiles, plain ones too: each sinks, and the marked ones light up, as on the plate.",
    "اضغط البلاطات التسع كلها، والعادية أيضًا: كلها تنخفض، والمعلَّمة تضيء كما في اللوحة.",
    "Tryk på alle ni fliser, også de glatte: hver synker, og de mærkede lyser op, som på pladen.",
    "Appuyez sur les neuf dalles, les unies aussi : chacune s'enfonce, les marquées s'allument, comme sur la plaque.",
    "Drück alle neun Platten, auch die glatten: Jede sinkt ein, die markierten leuchten auf, wie auf der Tafel.",
    "Πάτα και τα εννιά πλακίδια, και τα απλά: το καθένα βυθίζεται, τα σημαδεμένα ανάβουν, όπως στην πλάκα.",
    "Premi tutte e nove le tessere, anche le lisce: ognuna si abbassa, le segnate si illuminano, come sulla targa.",
    "無地のものも含め、9枚すべてのタイルを押そう。押すと沈み、印のあるタイルは光る。板の通り。",
    "무늬 없는 것까지 타일 아홉 개를 모두 누르세요. 누르면 들어가고, 표시된 타일은 판처럼 빛나요.",
    "Tekan kesemua sembilan jubin, yang kosong juga: setiap satu tenggelam, yang bertanda menyala, seperti papan.",
    "Naciśnij wszystkie dziewięć płytek, też gładkie: każda się wciśnie, oznaczone się zapalą, jak na tabliczce.",
    "Pressione os nove ladrilhos, os lisos também: cada um afunda, e os marcados acendem, como na placa.",
    "Нажмите все девять плиток, и простые тоже: каждая утопится, а отмеченные загорятся, как на табличке.",
    "Pulsa las nueve baldosas, también las lisas: cada una se hunde y las marcadas se iluminan, como en la placa.",
    "Tryck på alla nio plattor, även de släta: varje sjunker in, och de märkta lyser, som på skylten.",
    "Düz olanlar dahil dokuz karonun hepsine bas: her biri çöker, işaretliler yanar, levhadaki gibi.",
    "Nhấn cả chín ô, cả ô trơn: mỗi ô lún xuống, còn các ô có dấu sẽ sáng, như trên tấm bảng."]
if 12 in HINTS:
    CARD_OVERRIDES[level_art.number(HINTS[12], "mcHint_")] = dict(texts=TILE_WORDS)
# zoom24's table takes a Statue found in room 5, which the player reaches only through this room's
# door: the card says so, where "Find them in: Room 5" named a room not yet seen.
FURTHER_WORDS = [
    "Put the item shown here. It lies further on: in {room}, through this room's door.",
    "ضع الغرض المعروض هنا. تجده أبعد من ذلك: في {room}، عبر باب هذه الغرفة.",
    "Læg den viste ting her. Den ligger længere fremme: i {room}, gennem dette rums dør.",
    "Posez ici l'objet montré. Il se trouve plus loin : {room}, par la porte de cette salle.",
    "Leg das gezeigte Ding hierhin. Es liegt weiter vorn: in {room}, durch die Tür dieses Raums.",
    "Βάλε εδώ το αντικείμενο που φαίνεται. Βρίσκεται πιο πέρα: {room}, από την πόρτα αυτού του χώρου.",
    "Metti qui l'oggetto mostrato. Si trova più avanti: {room}, oltre la porta di questa sala.",
    "示された物をここに置こう。それは先の{room}にある。この部屋の扉の向こう。",
    "보이는 물건을 여기에 놓으세요. 그것은 더 앞, 이 방의 문 너머 {room}에 있어요.",
    "Letakkan barang yang ditunjukkan di sini. Ia ada lebih jauh: di {room}, melalui pintu bilik ini.",
    "Połóż tu pokazany przedmiot. Leży dalej: {room}, za drzwiami tej sali.",
    "Coloque aqui o item mostrado. Ele está mais adiante: {room}, pela porta desta sala.",
    "Положите сюда показанный предмет. Он дальше: {room}, за дверью этого зала.",
    "Pon aquí el objeto mostrado. Está más adelante: {room}, tras la puerta de esta sala.",
    "Lägg den visade saken här. Den ligger längre fram: i {room}, genom det här rummets dörr.",
    "Gösterilen eşyayı buraya koy. Daha ileride: {room}, bu odanın kapısından geçince.",
    "Đặt vật được chỉ vào đây. Nó ở xa hơn: {room}, qua cửa của phòng này."]
CARD_OVERRIDES[level_art.number(HINTS[24], "mcHint_")] = dict(
    texts=[t.format(room=r.format(level_art.hint_cards(SPEC)[level_art.number(HINTS[24], "mcHint_")].room))
           for t, r in zip(FURTHER_WORDS, caption_blocks.ROOM)])


TOGGLE_AT = (598, 300)  # each board's goal lamp, under its video button
# The words by each board's goal lamp, saying what a tap on it does, under it.
LAMP_WORDS_AT = {65: (598, 348), 67: (578, 348)}
LAMP_WORDS = (128, 44)


# The sign over a board that it opens the gate beside it: its item plate at the stage's left and its
# words as wide as the board and its buttons' column leave them, clear of the challenge's counter,
# kept off the play bar: 340 wide over the board alone, the Arabic ran to three lines against the bar.
OPENS_AT, OPENS_SIZE = (8, 46), (504, 44)


def goal_toggle(z):
    """Board z's clue toggle: a lamp that, lit, shows the board as its goal wants it
    (level_art.board_goals draws it on the second frame). It takes a tap on its words too: the
    words on their plate beside it read as the button, and a tap there did nothing."""
    w(f"symbol GoalToggle{z} frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#34505E line=#CDE6F0 linewidth=2")
    wx, wy = (a - b for a, b in zip(LAMP_WORDS_AT[z], TOGGLE_AT))
    # The kit's Place: it draws nothing and takes presses over its whole box.
    w(f"  place press Place x={wx} y={wy} sx={LAMP_WORDS[0] / 100:.2f} sy={LAMP_WORDS[1] / 100:.2f} alpha=0")
    w("  shape _ ellipse x=12 y=8 w=20 h=22 fill=#7A98A8 noinput")
    w("  shape _ rect x=16 y=30 w=12 h=6 fill=#444C56 noinput")
    w("  frame 2")
    w("    shape _ ellipse x=12 y=8 w=20 h=22 fill=#FFF4A0 line=#F2A33A linewidth=2 noinput")


# Written before the hint cards, which draw the lamp as the board shows it: the goal button their
# words name, not a "?" like the hint button's own.
goal_toggle(65)
goal_toggle(67)
# zoom10's disc as its card draws it: its three holes laid as the disc lays them, one above and two
# below, each bearing the hollow mark of the Egg it takes, as the disc's do (disc_card): the bare
# gold rings in a row the card drew read as holes of other colours than the disc's marks.
DISC10 = [(55, 21), (38, 51), (72, 51)]  # the holes' middles on the card's 110 x 80 target
DISC10_ITEMS = level_art.socket_items(SPEC.sockets()[10])
# zoom11's box as its card draws it: its square hollow with the mark of the Lever it takes.
w("symbol Slot11Card autoplay=no shape=rect w=80 h=60 radius=6 fill=#1E242A")
MARKS[6](w, 28, 18, 24, "  ", "", hollow=True)
# zoom35's sliders, four positions each, and the rack of eight its card draws.
w("symbol Lever4 frames=4 autoplay=no shape=rect w=28 h=70 radius=6 fill=#444C56 shade=#1E242A")
for f in range(1, 5):
    w(f"  frame {f}")
    w(f"    shape _ rect x=6 y={6 + 14 * (f - 1)} w=16 h=16 radius=4 fill=#CDE6F0 noinput")
w("symbol RackFace autoplay=no shape=rect w=252 h=90 radius=8 fill=#4A4136 shade=#2E2820 line=#3A332A linewidth=2")
for k in range(8):
    w(f"  place _ Lever4 x={10 + 30 * k} y=10 noinput")
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=CARD_OVERRIDES, marks=MARKS,
                                             toggle="GoalToggle67")


def disc_card(w):
    """The hint panel, zoom10's card's holes laid on a disc as the disc lays them, each with the
    hollow mark of the Egg it takes: the kit draws a socket card's holes bare, in a row."""
    first = len(out)
    HINT_PICS(w)
    frame = out.index(f"  frame {level_art.number(HINTS[10], 'mcHint_')}", first)
    tx, ty = 172, 25  # where the kit draws a put card's target
    end = next((i for i in range(frame + 1, len(out)) if not out[i].startswith("    ")), len(out))
    holes = [i for i in range(frame + 1, end) if out[i].startswith("    shape _ ellipse") and "fill=#2E2820" in out[i]]
    assert len(holes) == len(DISC10) and holes == list(range(holes[0], holes[0] + len(holes))), \
        "zoom10's card draws its holes otherwise than the disc card expects"
    disc = [f"    shape _ ellipse x={tx + 19} y={ty + 1} w=72 h=72 fill=#4E5A66 line=#CDE6F0 linewidth=2 noinput"]
    for (cx, cy), f in zip(DISC10, DISC10_ITEMS):
        disc.append(f"    shape _ ellipse x={tx + cx - 13} y={ty + cy - 13} w=26 h=26 fill=#2E2820 line=#D8AE48 "
                    "linewidth=2 noinput")
        MARKS[f](lambda line: disc.append(line), tx + cx - 8, ty + cy - 8, 16, "    ", hollow=True)
    out[holes[0]:holes[-1] + 1] = disc


WHEEL_FRAMES = 11  # a lock's wheel shows 1 to 10
level_art.hall_symbols(w, item_frames, disc_card, BTN, OFFERS, 110, wheels=WHEEL_FRAMES, caption="#1E242A",
                       wheel_look="shape=rect w=34 h=48 radius=5 fill=#CDE6F0 shade=#7A98A8 line=#1E242A linewidth=2",
                       socket=("#1E242A", "#CDE6F0", "#7FD8F0"), small_buttons=False)
w("symbol Switch autoplay=no shape=rect w=40 h=100 radius=8 fill=#444C56 shade=#1E242A")
w()


# ---- The rooms are rendered (packages/level23/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a chest's
# or panel's slots, stones on a panel, items in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 23, SPEC)
# The boards that stand in their gate's room, each on a panel of its own (see the rooms below).
BESIDE_GATES = {z for g, z in GATES.items() if z in SKIPS and SCENE_OF.get(g) == SCENE_OF.get(z)}
# {hot-spot: the sign it bears in its room}: signs tell a room's like objects apart, and a clue's
# object bears the sign of the lock it opens, no other lock of its room bearing it. Signed one by
# one in their rooms, room 2's sun panel gave the eye chest's code and its waves panel that of room
# 3's leaf chest beside room 2's own leaf chest. The rooms hold more like objects than there are
# signs, so the locks' signs are chosen first (crowded); a lock that shows another's code once open
# keeps its own sign.
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"]
                        if o["name"].startswith("zoom")] for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
MACHINES = set(LOCKS) | set(TAPS)
SIGNED = {z for zs in ZOOMS.values() for z in zs} - BESIDE_GATES
BEARING = (SIGNED & set(SERVES)) - MACHINES
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=BEARING, crowded=True, others=MACHINES)


def like_apart(sign_of):
    """The signs of a room's like objects that are neither lock nor clue moved, where one shares
    its sign with a like object of its room, to a sign none of those objects bear, nor its room's
    locks where signs allow (else only on what shows no code): room 5's two rings side by side,
    the eye ring's code and the ring giving a Diamond, both bore the waves (the kit keeps a clue's
    sign off its like objects only where it is a lock's)."""
    out = dict(sign_of)
    for zs in ZOOMS.values():
        names = [f"zoom{z}" for z in zs if f"zoom{z}" in out]
        locks = {out[f"zoom{z}"] for z in zs if z in MACHINES and f"zoom{z}" in out}
        for name in names:
            z = level_art.number(name, "zoom")
            like = [m for m in names if m != name and PROP[m] == PROP[name]]
            if z in MACHINES or z in BEARING or out[name] not in {out[m] for m in like}:
                continue
            free = [g for g in level_art.ROOM_SIGNS if g not in {out[m] for m in like}]
            # A lock's sign only on what shows no code, which no one takes to that lock.
            free = [g for g in free if g not in locks] or ([] if z in CLUES else free)
            if free:
                out[name] = free[0]
    return out


SIGN_OF = like_apart(SIGN_OF)
level_art.clue_signs_checked(SIGN_OF, SERVES, MACHINES, IN_ROOM, BEARING)
HOT_GATES = {z for z in GATES if SPEC.gates()[z]["hotSpot"]}
FACES = level_art.RENDER_FACES
HEIGHTS = level_art.render_heights()
CLIP_FRAMES = {}
_, clue_text, _ = level_art.clip_writers(w, REWARDS, CLUES)
rewards, _, _ = level_art.clip_writers(w, REWARDS, CLUES)


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def on_face(n, draw):
    """What draw() writes in the flat clip's own 300 x 220 layout, laid on close-up n's object's face."""
    R.laid(n, draw, out)


def door_way(n, to, on, copy, named=None):
    """The way on `to` through close-up n's opened door, on its last frame `on` (from frame `named`
    on, where given), in its close-up or its scene's copy (each as large on the stage as the room's
    ways)."""
    _, _, k, high = level_art.render_clip_at(R.box(n))
    if copy:
        k = level_art.render_clip_at(R.box(n, scene_of(n)))[2]
    spread = (lambda ln: w(re.sub(rf" on={on}$", f" span={named}..{on}", ln))) if named else w
    level_art.render_door_way(spread, to, high, k, on)


def puzzle(n, frames, labels, face=None, units=None, copy_units=None, opens=None, copy_face=None):
    """Close-up n's clip Puz<n> and its scene's copy Puz<n>Copy: the object's rendered state over the
    frames `opens`, what `units(view)` writes in the clip's own units (the wheels in their slots, the
    stones, the hollows), and what `face()` writes in a 300 x 220 layout laid on the object's face.
    The copy shows the state and what `copy_units(view)` and `copy_face()` write: no wheels or
    buttons, which only the close-up works."""
    CLIP_FRAMES[n] = (frames, labels)

    def body(view, units, face):
        if opens:
            R.shown(n, view, opens)
        if units:
            units(view)
        if face:
            on_face(n, face)
    R.clip(n, frames, labels, lambda: body(f"zoom{n}", units, face),
           lambda: body(scene_of(n), copy_units, copy_face))


# Where a clip hands out its reward, where the middle of its face would lay it over something
# drawn: a chest's in its opened top, not over its digit windows; zoom15's niche above its room
# sign (zoom24's too); zoom45's panel between its hollows and its room sign.
REWARD_Y = {**{n: 24 for n in LOCKS if R.prop(n) == "chest"}, 15: 124, 24: 126, 45: 104}
# A code a chest shows once open lies on a plate in its opened top, not floating over the lid.
PLATED = {n for n in LOCKS if R.prop(n) == "chest"}
plated_text = level_art.plated_clue_writer(w, CLUES)


def plate_sign(n):
    """Beside the code an opened chest n shows for another lock, that lock's sign: Room 2's eye chest
    showed 5432 for the chest beside it with nothing to say so, by the waves panel's 3452."""
    if n in PLATED and n in CLUES and f"zoom{SERVES.get(n)}" in SIGN_OF:
        w("  shape _ rect x=14 y=37 w=36 h=36 radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput on=10")
        level_art.room_sign(lambda ln: w(f"{ln} on=10"), SIGN_OF[f"zoom{SERVES[n]}"], 17, 40, 30, indent="  ")


# A lock of more wheels than its room's picture lets a player count shows them in its room too, a
# blank face in each slot while it is shut: room 5's eight narrow slots read as six, and the eight
# wheels up close as another lock.
COUNTED = {n for n, answer in LOCKS.items() if len(answer) > 6}
assert COUNTED == {36}, COUNTED
w("symbol WheelFace autoplay=no shape=rect w=34 h=48 radius=5 fill=#CDE6F0 shade=#7A98A8 line=#1E242A linewidth=2")
# Code locks: wheels q1.. in the slots the render cut, opening from "a1" on what they give.
for n, answer in LOCKS.items():
    puzzle(n, 10, "a1:2", lambda n=n: ((plated_text if n in PLATED else clue_text)(n, 10), plate_sign(n),
                                       rewards(n, 10, REWARD_Y.get(n, 150))),
           lambda view, n=n, k=len(answer): R.in_slots(n, k, "q", "Wheel", wide=34, fill=True,
                                                      frames=WHEEL_FRAMES), opens="2..10",
           copy_units=(lambda view, n=n, k=len(answer): R.in_slots(n, k, "face", "WheelFace", wide=34, fill=True))
           if n in COUNTED else None)
DRAWN = set(LOCKS)
# Press-in-order panels: stone buttons q1.. where the panel's face has them cut, each numbered.
# zoom40's panel hands out nothing and leads back to its room at its end: it holds its solved look
# long enough to read what it changed there (STILLED), rather than closing at once.
STILLED = {40: 75}
level_art.word_symbol(w, "Stilled", 240, 60, "radius=6 fill=#1E242A")
for n, k in TAPS.items():
    last = STILLED.get(n, 10)
    puzzle(n, last, "", lambda n=n, last=last: (
        w(f"  place done Stilled x=30 y=80 noinput span=2..{last}") if n in STILLED else None, rewards(n, 10)),
        lambda view, n=n, k=k: R.numbered_stones(n, k, "Two", 44, FACES["panel"][0], prefix="q"),
        opens="2..10" if REWARDS.get(n, ([], []))[0] else None)
    DRAWN.add(n)
# The staged clips. One whose end takes the player to another room (WAY_IN) opens over a while
# (WAY_FRAMES), so the way is seen opening before play moves on: its door swings open on its way,
# which is named on it over the last WAY_NAMED frames. Named on the last frame alone, it showed a
# moment before the player stood in the next room, their own room's rest unseen.
WAY_FRAMES, WAY_NAMED = 80, 45
# How the item a hollow takes shows in it until it is in: at a third it was lost at the door's size.
HOLLOW_ITEM = 0.6
# The item in a hollow drawn as large as the hollow lets it, centred on it: the bag's size of it
# was a speck at a door's size.
SLOT_ITEM = 1.4


def slots(n, end, copy=False):
    """The hollows staged clip n takes its items in, each faint in it until it is in; the gates'
    way to their board over the hollow once filled; the handle to pull where there is one."""
    # On a door that opens on its way (WAY_IN), what was set in it and its handle go as it swings
    # open: left on, they floated over the open doorway.
    held = STAGE_OPEN - 1 if n in WAY_IN else end
    # Once in, the item set in a door with a handle pulls as the handle does: a tap on the lever
    # just set there did nothing, and its handle beside it read as another thing to find.
    pulled = "" if n not in GATES and not copy else " noinput"
    for i, item in enumerate(DROPS.get(n, [])):
        w(f"  shape slot{i + 1} rect x={40 + 90 * i} y=40 w=70 h=56 radius=6 fill=#1E242A noinput span=1..9")
        # The item's picture as the bag shows it, its mark at its corner: a hollow mark laid over
        # its middle hid the item and read as a sign of its own.
        at = f"x={75 + 90 * i - 23 * SLOT_ITEM:.1f} y={68 - 23 * SLOT_ITEM:.1f} sx={SLOT_ITEM} sy={SLOT_ITEM}"
        w(f"  place _ Item frame={item} stop {at} alpha={HOLLOW_ITEM} noinput span=1..9")
        w(f"  place set{i + 1} Item frame={item} stop {at}{pulled} span=10..{held}")
    if copy:
        return
    if n in GATES:
        w(f"  place zoom{GATES[n]} Place x=80 y=40 sx=1.40 sy=1.40 alpha=0 span=10..10")
    else:
        w(f"  place sw Switch x=220 y=90 noinput span=10..{min(held, end - 1)}")
        w(f"  button hit1 x=228 y=100 w=24 h=60 {BTN} label=\"\" span=10..{min(held, end - 1)}")
        if n in LEVER_HELD:
            w(f"  place opens LeverOpens46 x=0 y=180 noinput span={STAGE_OPEN}..{end}")
    rewards(n, end, REWARD_Y.get(n, 150))


# zoom46's lever, pulled, opens main9's door beside its alcove, not the alcove: it holds its pulled
# look a while (LEVER_HELD frames), saying so, before play goes back to the room, where the door
# stood open with nothing linking it to the lever.
LEVER_HELD = {46: 75}
LEVER_WORDS = [
    "The lever opens this room's door, on to {room}.", "تفتح الرافعة باب هذه الغرفة، إلى {room}.",
    "Håndtaget åbner dette rums dør, videre til {room}.", "Le levier ouvre la porte de cette salle, vers : {room}.",
    "Der Hebel öffnet die Tür dieses Raums, weiter nach: {room}.",
    "Ο μοχλός ανοίγει την πόρτα αυτού του χώρου, προς: {room}.",
    "La leva apre la porta di questa sala, verso: {room}.", "レバーがこの部屋の扉を開ける。{room}へ。",
    "레버가 이 방의 문을 열어요. {room}(으)로.", "Tuil membuka pintu bilik ini, ke {room}.",
    "Dźwignia otwiera drzwi tej sali, dalej: {room}.", "A alavanca abre a porta desta sala, para: {room}.",
    "Рычаг открывает дверь этого зала, дальше: {room}.", "La palanca abre la puerta de esta sala, hacia: {room}.",
    "Spaken öppnar det här rummets dörr, vidare till {room}.", "Kol bu odanın kapısını açar, şuraya: {room}.",
    "Cần gạt mở cửa của phòng này, sang {room}."]
level_art.word_symbol(w, "LeverOpens46", 300, 44, "radius=6 fill=#1E242A")
for n in sorted(STAGED):
    end = WAY_FRAMES if n in WAY_IN else LEVER_HELD.get(n, 20)
    labels = STAGE_LABELS.replace("a3:20", f"a3:{end}")
    way = (lambda view, n=n, end=end: door_way(n, WAY_IN[n], end, view != f"zoom{n}", end - WAY_NAMED + 1)) \
        if n in WAY_IN else None
    carry = (lambda view, n=n: R.carried(n, view)) if n in HOT_GATES else way
    # A door the handle opens stands open from the press on, as its way opens: shown open on its
    # last frame alone, it flashed open as play moved on.
    opened = f"{STAGE_OPEN}..{end}" if n in WAY_IN else f"{end}..{end}"
    puzzle(n, end, labels, lambda n=n, end=end: slots(n, end), way, carry, opens=opened,
           copy_face=lambda n=n, end=end: slots(n, end, True))
    DRAWN.add(n)
# Socket sets: the sockets q1.. in the seal's hollows (in a row across zoom20's door), each showing
# its item once it is in, the set opening from frame 2.
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in SPEC.sockets().items()}


def socket_places(n, k):
    if R.prop(n) == "door":
        return [R.centred(n, (i - (k - 1) / 2) * 0.36, HEIGHTS["door"], 44, R.item_k(n)) for i in range(k)]
    return R.hollows(n, k, HEIGHTS["middles"]["seal"])


def sockets(n, k, view, end):
    at = socket_places(n, k)
    ki = R.item_k(n)
    # A door's sockets and what went in them stand on it while it is shut alone (frame 1): left on
    # as it swung open, they floated over the open doorway.
    shut = " span=1..1" if R.prop(n) == "door" else ""
    if R.prop(n) == "door":
        for x, y in at:
            w(f"  shape _ ellipse x={x} y={y} w={round(44 * ki, 1)} h={round(44 * ki, 1)} fill=#1E242A "
              f"line=#CDE6F0 linewidth=2 noinput{shut}")
    for (x, y), f in zip(at, SOCKET_ITEMS[n]):
        if f in MARKS:
            MARKS[f](w, round(x + 10 * ki, 1), round(y + 10 * ki, 1), round(24 * ki, 1), "  ", shut, hollow=True)
    level_art.filled_sockets(w, SOCKET_ITEMS[n], 0, 0, 0, "q", look=f"sx={ki:.3f} sy={ki:.3f}", at=at,
                             span=shut.strip()[5:])
    if n in WAY_IN:
        door_way(n, WAY_IN[n], end, view != f"zoom{n}", end - WAY_HELD.get(n, (end, WAY_NAMED))[1] + 1)


# Room 4's door, filled, takes the player on to Room 5 of itself at its end: it stands open and
# named longer (WAY_HELD frames named), read as a jump into the next room at 45.
WAY_HELD = {20: (125, 90)}  # {clip: (its frames, the last of them it stands named on)}
for n, k in SOCKETS.items():
    end = WAY_HELD.get(n, (WAY_FRAMES,))[0] if n in WAY_IN else 10
    puzzle(n, end, "", lambda n=n, end=end: (clue_text(n, end, 175), rewards(n, end, 160)),
           lambda view, n=n, k=k, end=end: sockets(n, k, view, end),
           lambda view, n=n, k=k, end=end: sockets(n, k, view, end),
           opens=f"2..{end}")
    DRAWN.add(n)


# The disc's card lays its hollows as the disc does: the first above, the second left of the third.
_d10 = socket_places(10, 3)
assert _d10[0][1] < min(_d10[1][1], _d10[2][1]) and _d10[1][0] < _d10[0][0] < _d10[2][0], \
    "zoom10's card lays its hollows otherwise than the disc"
assert DISC10[0][1] < min(DISC10[1][1], DISC10[2][1]) and DISC10[1][0] < DISC10[0][0] < DISC10[2][0]


# Drop targets: the hollow with its item faint in it, waiting at "a1", the item in on the last frame.
def dropped(n, item, copy=False):
    # The hollow takes a tap, so that a tap on it while it waits shows what it takes
    # (`puz<n>_waiting`): the clip's clear ground under it takes none.
    w("  shape slot rect x=110 y=70 w=80 h=60 radius=6 fill=#1E242A span=1..1")
    w(f"  place _ Item frame={item} stop x=127 y=77 alpha=0.35 noinput span=1..1")
    if item in MARKS:
        # The hollow of an item drawn like another says which of them it takes.
        MARKS[item](w, 138, 88, 24, "  ", " span=1..1", hollow=True)
    w(f"  place _ Item frame={item} stop x=127 y=77 noinput span=2..10")
    if not copy:
        clue_text(n, 10)
        rewards(n, 10, REWARD_Y.get(n, 150))


for n, items in DROPS.items():
    if n in DRAWN:
        continue
    puzzle(n, 10, "a1:1", lambda n=n, item=items[0]: dropped(n, item), opens="10..10",
           copy_face=lambda n=n, item=items[0]: dropped(n, item, True))
    DRAWN.add(n)
# The nine tiles of zoom12: tiles q1..q9, each with a plain face and a marked one; frame 2 the
# solved board.
w("symbol Tile frames=3 autoplay=no shape=rect w=50 h=50 radius=6 fill=#7A98A8 shade=#444C56 line=#1E242A linewidth=2")
# Every tile once pressed sinks, its face darker in a pale rim, so every press shows; a marked one
# lights in it too. (Lit over a raised face, a marked tile read as pressed and a plain one not yet
# wanted.)
TILE_SUNK = "    shape _ rect x=4 y=4 w=42 h=42 radius=4 fill=#4E5A66 line=#CDE6F0 linewidth=2 noinput"
w("  frame 2")
w(TILE_SUNK)
w("    shape _ ellipse x=13 y=13 w=24 h=24 fill=#7FD8F0 line=#1E242A linewidth=2 noinput")
w("  frame 3")
w(TILE_SUNK)


def tiles():
    for k in range(1, 10):
        w(f"  place q{k} Tile x={72 + 54 * ((k - 1) % 3)} y={30 + 54 * ((k - 1) // 3)} span=1..1")
    # Solved, the board keeps its marked tiles lit and reads their numbers: the order zoom13's
    # panel takes.
    marked = [int(d) for d in CLUES[12].split()]
    for k in range(1, 10):
        w(f"  place _ Tile frame={2 if k in marked else 3} stop x={102 + 34 * ((k - 1) % 3)} "
          f"y={74 + 34 * ((k - 1) // 3)} sx=0.6 sy=0.6 noinput on=2")
    # Its code on a plate under the small board, clear of the sign and the ring above it.
    level_art.plated_clue(w, CLUES[12], 2, 182)


puzzle(12, 2, "", tiles)
DRAWN.add(12)
# zoom12's goal beside its board: every tile pressed, the marked ones lit, the plain ones sunk.
TILE_MARKED = [int(d) for d in CLUES[12].split()]
w(f"symbol Goal12 autoplay=no shape=rect w=118 h=118 {PANEL}")
for k in range(1, 10):
    w(f"  place _ Tile frame={2 if k in TILE_MARKED else 3} stop x={10 + 34 * ((k - 1) % 3)} "
      f"y={10 + 34 * ((k - 1) // 3)} sx=0.6 sy=0.6 noinput")


# zoom35's eight switches s1..s8, four positions each; frame 2 on, the cover opened.
def switches():
    for k in range(1, 9):
        w(f"  place s{k} Lever4 x={34 + 30 * (k - 1)} y=40 span=1..1")
    rewards(35, 10)


puzzle(35, 10, "", switches, opens="2..10")
DRAWN.add(35)
# zoom50's disc bears the rack's setting under it: each slider as the rack shows it set, its
# position's number below, in the rack's order.
RACK_CLUE = 50
RACK_SET = [3, 3, 3, 3, 4, 4, 4, 4]


def rack_setting(x, y):
    w(f"    shape _ rect x={x} y={y} w=284 h=116 radius=8 fill=#4A4136 shade=#2E2820 line=#D8AE48 linewidth=2 noinput")
    for k, f in enumerate(RACK_SET):
        w(f"    place _ Lever4 frame={f} stop x={x + 10 + 34 * k} y={y + 8} noinput")
        w(f"    text _ x={x + 6 + 34 * k} y={y + 82} w=36 h=26 size=18 bold align=center colour=#FFF4D8 noinput \"{f}\"")


# The gates: sealed by a slab until their board is solved, the reward behind; the slab leads into
# the board. A gate whose hot-spot its copy carries takes the press over its whole object there.
SLAB = "radius=8 fill=#4E5A66 shade=#2E3640 line=#CDE6F0 linewidth=2"
for n, target in GATES.items():
    if n in DRAWN:
        continue

    def slab(n=n, target=target, copy=False):
        w(f"  shape lid rect x=60 y=30 w=180 h=150 {SLAB} noinput span=1..9")
        # Its mark is a small board of pieces, as the board that opens it: a diamond cut in it read
        # as a slot for one of the Diamonds in the bag, which it never takes.
        w("  shape _ rect x=105 y=60 w=90 h=90 radius=8 fill=#1E242A line=#7FD8F0 linewidth=2 noinput span=1..9")
        for k in range(9):
            w(f"  shape _ ellipse x={113 + 26 * (k % 3)} y={68 + 26 * (k // 3)} w=22 h=22 "
              f"fill={('#D8AE48', '#B23A3A', '#3C64B4', '#2E9C74')[(k * 2) % 4]} line=#1E242A linewidth=1 "
              "noinput span=1..9")
        if not copy:
            w(f"  place zoom{target} Place x=60 y=30 sx=1.80 sy=1.50 alpha=0 span=1..1")
            rewards(n, 10)
    puzzle(n, 10, "a2:10", slab, opens="10..10", copy_face=lambda n=n: slab(n, copy=True),
           copy_units=(lambda view, n=n: R.carried(n, view)) if n in HOT_GATES else None)
    DRAWN.add(n)
# Every other clip of a close-up: its object alone, showing the state reached elsewhere; the
# click-opens open on a press anywhere on them.
for name, p in PUZ.items():
    n = level_art.number(name, "puz")
    if not n or n in DRAWN or n in SKIPS or p["view"] != f"zoom{n}":
        continue
    pressed = n in CLICK_OPEN
    puzzle(n, 10, "a1:2" if pressed else "", lambda n=n: (clue_text(n, 10), rewards(n, 10)),
           (lambda view, n=n: level_art.render_pressed(w, level_art.render_clip_at(R.box(n))[3], "1..1")
            if view == f"zoom{n}" else None) if pressed else None,
           opens="2..10" if pressed else None)
    DRAWN.add(n)
w()

# The skippable boards: frame 1 the board, frame 2 solved.
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5"]


def piece(sym, frames, empty=0, size=34):
    level_art.board_piece(w, sym, frames, COLOURS, empty, size, "fill=#444C56 line=#1E242A", "#1E242A")


solved_seal = partial(level_art.solved_seal, w)


def board(z, places, at, sym, toggle=True, size=None):
    """Board z: its places q1.. at `at(k)`, the goal shown beside it while the clue toggle is lit;
    a board of `size` pieces draws the links its pieces slide along under them."""
    w(f"symbol Puz{z} frames=2 autoplay=no shape=rect w=340 h=260 {PANEL}")
    if size:
        level_art.board_links(w, [(x + size // 2, y + size // 2) for x, y in map(at, range(1, places + 1))],
                              SPEC.board(z)["links"], width=10, fill="#1E242A", extra=" span=1..1")
    for k in range(1, places + 1):
        x, y = at(k)
        w(f"  place q{k} {sym} x={x} y={y} span=1..1")
    solved_seal()


piece("Piece5", 5, 5, 44)
# zoom65's empty place: a dark hollow, where a piece joined to it by a groove slides at a press.
w("  frame 5")
w("    shape _ rect x=4 y=4 w=36 h=36 radius=4 fill=#1E242A line=#7A98A8 linewidth=1 noinput")
piece("Ring2", 2)
piece("Piece6", 6, 6)
piece("Node5", 5)
piece("Piece4", 4)
P65 = [(90, 40), (210, 40), (150, 130), (90, 190), (210, 190)]
# Its places join as a triangle and a square, not as a grid: the grooves show which slide.
board(65, 5, lambda k: P65[k - 1], "Piece5", size=44)
# zoom67's three rings of six places each, round the places 6, 7 and 8 of the middle row: the rows
# above and below stand half a place to the right, so that each ring is a hexagon on its circle.
RING_D, RING_Y = 50, 120
P67 = [(45 + RING_D * k, RING_Y - 43) for k in range(4)] + [(20 + RING_D * k, RING_Y) for k in range(5)] + \
    [(45 + RING_D * k, RING_Y + 43) for k in range(4)]
w(f"symbol Puz67 frames=2 autoplay=no shape=rect w=340 h=260 {PANEL}")
for c in (6, 7, 8):
    x, y = P67[c - 1]
    w(f"  shape ring{c - 5} ellipse x={x + 17 - RING_D} y={y + 17 - RING_D} w={2 * RING_D} h={2 * RING_D} "
      "fill=#000000 alpha=0 line=#CDE6F0 linewidth=3 noinput span=1..1")
for k in range(1, 14):
    x, y = P67[k - 1]
    w(f"  place q{k} Ring2 x={x} y={y} noinput span=1..1")
for g in range(1, 4):
    w(f"  button n{g} x={250} y={40 + 50 * (g - 1)} w=40 h=40 {BTN} label=\"\u21bb\" colour=#FFF4D8 span=1..1")
solved_seal()
board(68, 16, lambda k: (60 + 50 * ((k - 1) % 4), 20 + 50 * ((k - 1) // 4)), "Piece6")
P70 = [(20 + 60 * k, 40) for k in range(5)] + [(80 + 60 * k, 110) for k in range(3)] + [(20 + 60 * k, 180)
                                                                                         for k in range(5)]
# Its pieces trade along the chains and the three columns that join them alone: the lines show which.
board(70, 13, lambda k: P70[k - 1], "Node5", size=34)
board(72, 25, lambda k: (50 + 46 * ((k - 1) % 5), 14 + 46 * ((k - 1) // 5)), "Piece4")


# The exchange boards' rule in words, under each: two taps on pieces the board joins trade them, so
# two taps that change nothing seen (plain pieces alike) never read as a board that does nothing.
TRADES = {70: "LinkedTradeWords", 72: "TradeWords", 71: "RunWords", 73: "CardWords"}
# Each plate's left, centred under its board (x 160, 340 wide) but the grid's, which level 21 sets.
RULE_X = {72: 150, 73: 110, 71: 130}
# The grid's words as level 21 sets them, on a plate as wide; the linked board's fit its own.
for sym, ww in (("LinkedTradeWords", 340), ("TradeWords", 360)):
    level_art.word_symbol(w, sym, ww, 50, "radius=6 fill=#1E242A alpha=0.75")
# The maze's rule over it: its arrows move the marker while held, which a tap alone barely shows.
level_art.word_symbol(w, "MazeWords", 420, 40, "radius=6 fill=#1E242A alpha=0.75")
# The ball run's rule and goal under it: its arrows show only once a block is pressed, and a ball
# rolls only up a free lane, so taps on the balls alone read as a board that does nothing. Its last
# line says which block stops which ball: any of them, one at its hole too, and the whole board goes
# back, which a player found only by losing a run. (Wider and taller than the others, left of the
# skip panel: it says how far a block slides and which blocks are in a ball's way as well.)
level_art.word_symbol(w, "RunWords", 400, 96, "radius=6 fill=#1E242A alpha=0.75")
level_art.word_symbol(w, "RunResetWords", 340, 40, "radius=6 fill=#5A2E2E alpha=0.9")
# (As wide as leaves it clear of the goal plate beside the board, which a wider one ran over.)
TILE_WORDS_W = 400
level_art.word_symbol(w, "TileWords", TILE_WORDS_W, 44, "radius=6 fill=#1E242A alpha=0.75")
# The cards' rule under them: a wrong pair turns every card back down, the pairs found too, which a
# player met unwarned read as a board that lost what it had found.
level_art.word_symbol(w, "CardWords", 440, 44, "radius=6 fill=#1E242A alpha=0.75")
level_art.word_symbol(w, "GoalWords", 84, 44, "radius=6 fill=#1E242A alpha=0.75")
GOAL_WORDS = caption_blocks.GOAL_WORDS
level_art.word_symbol(w, "GoalToggleWords", *LAMP_WORDS, "radius=6 fill=#1E242A alpha=0.75")
GOAL_TOGGLE_WORDS = ["Show / hide the goal", "إظهار الهدف / إخفاؤه", "Vis / skjul målet", "Afficher / masquer le but",
                     "Ziel zeigen / verbergen", "Δείξε / κρύψε τον στόχο", "Mostra / nascondi la meta",
                     "目標を表示 / 隠す", "목표 보이기 / 숨기기", "Tunjuk / sembunyi matlamat", "Pokaż / ukryj cel",
                     "Mostrar / ocultar a meta", "Показать / скрыть цель", "Mostrar / ocultar la meta",
                     "Visa / dölj målet", "Hedefi göster / gizle", "Hiện / ẩn mục tiêu"]
# Words under a close-up's object saying where its code or setting lies, gone once it is open (the
# level hides `lockwords` at the clip's last frame): room 2's panel of six keys, whose code stands
# on its room's wall (WALL_CODES), and room 6's sliders, set as a disc of that room shows them.
# Room 3's diamond chest keeps its waiting sign there in the same way (LOCK_WORDS_KEPT), and so
# does room 3's keypad of nine, its sign saying that its code stands on the nine-tile board beside
# it (TILE_SIGN): with no words there its code was guessed from the tiles, and with the kit's
# "shown somewhere in this room" over those words the keypad said two things at once.
LOCK_WORDS = {4: "WallCodeWords", 35: "RackWords"}
LOCK_WORDS_KEPT = {18, 13}
TILE_SIGN = {13: "TileCodeWords"}
for _sym in list(LOCK_WORDS.values()) + list(TILE_SIGN.values()):
    level_art.word_symbol(w, _sym, 440, 44, "radius=6 fill=#2B2116 alpha=0.85")
# The codes no clue view gives, each on a plate of its own on its room's wall bearing its lock's
# sign (by hot-spot: where it stands): room 2's panel of six keys, whose code only its "?" gave, so
# that the first player, finding none, pressed it.
WALL_CODES = {4: (324, 270)}
WALL_CODE_W = 156
# The close-ups of no code, clue or item: room 5's star ring, like the rings beside it that hold
# codes, and the like rings of rooms 6, 7 and 8 (the eye, waves and bare ones), which read as
# things to work as well. (The level's code refuses an item let go on one.)
BARE = {66, 53, 55, 52}
for _z in BARE:
    assert not any(_z in t for t in (CLUES, LYING, SKIPS, GATES, DROPS, SOCKETS, SPEC.hint_buttons())) \
        and f"puz{_z}" not in PUZ, f"zoom{_z}'s ring holds something"
level_art.word_symbol(w, "BareWords", 440, 44, "radius=6 fill=#2B2116 alpha=0.85")
# The same for a ring that bears no sign, the only one of its kind in its room (room 8's): words
# naming its sign sent a player looking for one.
level_art.word_symbol(w, "BarePlainWords", 440, 44, "radius=6 fill=#2B2116 alpha=0.85")
# What a board's own panel says at a tap once it leads nowhere (SCREENS).
SCREEN_W = 360
level_art.word_symbol(w, "ScreenWords", SCREEN_W, 44, "radius=6 fill=#2B2116 alpha=0.9")
# The card naming the room zoom11's door carried the player into, over that room until a tap takes
# it (the level's code shows it): a tap on the open door's plate "Room 3", given after play had
# moved on, landed on room 3's niche drawn where the plate stood and opened its close-up.
ARRIVED_AT = {11: "main3"}
ARRIVED_BOX = (0, 44, 722, 392)
_rw, _rh = level_art.ROOM_WORD[1:]
for _z, _room in ARRIVED_AT.items():
    _k = 2
    w(f"symbol Arrived{_room} autoplay=no shape=rect w={ARRIVED_BOX[2]} h={ARRIVED_BOX[3]} fill=#000000 alpha=0.35")
    _px, _py = ARRIVED_BOX[2] // 2 - (_rw * _k + 24) // 2, ARRIVED_BOX[3] // 2 - (_rh * _k + 16) // 2
    w(f"  shape _ rect x={_px} y={_py} w={_rw * _k + 24} h={_rh * _k + 16} radius=10 fill=#2B2116 line=#D8AE48 "
      "linewidth=2 noinput")
    w(f"  place _ {level_art.ROOM_WORD[0].format(level_art.number(_room, 'main'))} x={_px + 12} y={_py + 8} "
      f"sx={_k} sy={_k} noinput")
w("symbol Area autoplay=no shape=rect w=100 h=100 fill=#000000 alpha=0")
BARE_WORDS = [
    "This ring holds nothing and takes nothing: its sign alone marks it.",
    "هذه الحلقة لا تحوي شيئًا ولا تأخذ شيئًا: علامتها وحدها تميّزها.",
    "Denne ring rummer intet og tager intet: kun dens tegn kendetegner den.",
    "Cet anneau ne contient rien et ne prend rien : seul son signe le distingue.",
    "Dieser Ring birgt nichts und nimmt nichts: nur sein Zeichen kennzeichnet ihn.",
    "Αυτός ο δακτύλιος δεν κρατά τίποτα και δεν παίρνει τίποτα: μόνο το σήμα του τον ξεχωρίζει.",
    "Questo anello non contiene nulla e non prende nulla: solo il suo segno lo distingue.",
    "この輪には何もなく、何も受け付けない。印があるだけだ。",
    "이 고리에는 아무것도 없고 아무것도 받지 않습니다. 표시만 있을 뿐입니다.",
    "Gelang ini tidak memegang apa-apa dan tidak menerima apa-apa: hanya tandanya yang menandainya.",
    "Ten pierścień nic nie skrywa i niczego nie przyjmuje: wyróżnia go tylko znak.",
    "Este anel não guarda nada e não aceita nada: só o seu sinal o marca.",
    "Это кольцо ничего не хранит и ничего не принимает: его отличает лишь знак.",
    "Este anillo no guarda nada ni acepta nada: solo su signo lo distingue.",
    "Den här ringen rymmer inget och tar inget: bara dess tecken utmärker den.",
    "Bu halka hiçbir şey tutmaz ve hiçbir şey almaz: onu yalnızca işareti belirler.",
    "Chiếc vòng này không chứa gì và không nhận gì: chỉ có dấu của nó đánh dấu nó."]
BARE_PLAIN_WORDS = [
    "This ring holds nothing and takes nothing: nothing is done here.",
    "هذه الحلقة لا تحوي شيئًا ولا تأخذ شيئًا: لا شيء يُفعل هنا.",
    "Denne ring rummer intet og tager intet: her gøres intet.",
    "Cet anneau ne contient rien et ne prend rien : rien à faire ici.",
    "Dieser Ring birgt nichts und nimmt nichts: Hier ist nichts zu tun.",
    "Αυτός ο δακτύλιος δεν κρατά τίποτα και δεν παίρνει τίποτα: εδώ δεν γίνεται τίποτα.",
    "Questo anello non contiene nulla e non prende nulla: qui non c'è nulla da fare.",
    "この輪には何もなく、何も受け付けない。ここですることはない。",
    "이 고리에는 아무것도 없고 아무것도 받지 않습니다. 여기서 할 일은 없어요.",
    "Gelang ini tidak memegang apa-apa dan tidak menerima apa-apa: tiada apa yang dibuat di sini.",
    "Ten pierścień nic nie skrywa i niczego nie przyjmuje: tu nic się nie robi.",
    "Este anel não guarda nada e não aceita nada: aqui não se faz nada.",
    "Это кольцо ничего не хранит и ничего не принимает: здесь делать нечего.",
    "Este anillo no guarda nada ni acepta nada: aquí no hay nada que hacer.",
    "Den här ringen rymmer inget och tar inget: här görs inget.",
    "Bu halka hiçbir şey tutmaz ve hiçbir şey almaz: burada yapılacak bir şey yok.",
    "Chiếc vòng này không chứa gì và không nhận gì: ở đây không có gì để làm."]


def goal_column(z, sym, size=34):
    """Board z's last column as its goal wants it, top to bottom, on a small plate."""
    goal = SPEC.board(z)["goal"]
    column = goal[3::4]
    w(f"symbol Goal{z} frames=2 autoplay=no shape=rect w={size + 16} h={len(column) * (size + 6) + 10} {PANEL}")
    for i, f in enumerate(column):
        w(f"  place _ {sym} x=8 y={8 + i * (size + 6)} frame={f} stop noinput")


goal_column(68, "Piece6")


# zoom73's memory: ten cards s1..s5 and n1..n5, face down, up and matched.
# Card k's face, turned up or matched, shows its own sign (colour and shape), which its pair's
# card in the other row shares.
FACES = ["ellipse x=8 y=17 w=30 h=30", "rect x=9 y=18 w=28 h=28", "poly x=7 y=16 points=16,0;32,30;0,30",
         "poly x=7 y=14 points=16,0;32,18;16,36;0,18", "rect x=17 y=12 w=12 h=40"]
for k in range(1, 6):
    w(f"symbol Card{k} frames=3 autoplay=no shape=rect w=46 h=64 radius=6 fill=#34505E shade=#1E242A "
      "line=#CDE6F0 linewidth=2")
    for f in (2, 3):
        w(f"  frame {f}")
        w(f"    shape _ rect x=4 y=4 w=38 h=56 radius=4 fill={'#E9DCB5' if f == 2 else '#9FD8C0'} noinput")
        w(f"    shape _ {FACES[k - 1]} fill={COLOURS[k - 1]} line=#1E242A linewidth=2 noinput")
w(f"symbol Puz73 frames=2 autoplay=no shape=rect w=340 h=260 {PANEL}")
for i, name in enumerate([f"s{k}" for k in range(1, 6)] + [f"n{k}" for k in range(1, 6)]):
    x, y = 30 + 58 * (i % 5), 40 + 90 * (i // 5)
    w(f"  place {name} Card{name[1]} x={x} y={y} span=1..1")
solved_seal()

# zoom71's ball run. Three balls b1..b3 roll up from the floor once pressed; the turn zones
# q1, q3..q15 send each along its route to its goal (q13, q15, q14 under the markers g1..g3); the
# blocks n1..n6 slide on their axis by the arrows s1..s4 until a wall h1..h4 or a block stops them.
# Each block stands on a lane and has one side to go where it frees that lane without closing
# another, so the balls go in an order: b3, then b2, then b1. The level reads the boxes of these
# children, so they carry no outline that would widen them.
RUN_BALLS = [(30, 225), (120, 225), (280, 225)]
RUN_BLOCKS = [(65, 120, 20, 40), (150, 195, 40, 20), (280, 170, 20, 40), (140, 105, 40, 20), (60, 165, 40, 20),
              (240, 60, 30, 20)]
RUN_WALLS = [(0, 0, 340, 6), (334, 0, 6, 260), (0, 254, 340, 6), (0, 0, 6, 260)]
RUN_ZONES = {1: (30, 150, 20), 3: (80, 160, 20), 4: (120, 180, 20), 5: (190, 140, 20), 6: (190, 190, 20),
             7: (280, 130, 20), 8: (250, 100, 20), 9: (180, 90, 50), 10: (100, 100, 20), 11: (70, 60, 20),
             12: (20, 70, 20), 13: (35, 10, 20), 14: (115, 10, 20), 15: (235, 10, 20)}
RUN_GOALS = [(33, 8), (113, 8), (233, 8)]  # the markers over q13, q14 and q15
w("symbol Ball autoplay=no shape=ellipse w=20 h=20 fill=#D8AE48 shade=#9A6A2C")
w("symbol Goal frames=2 autoplay=no shape=ellipse w=24 h=24 fill=#1E242A line=#CDE6F0 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=4 y=4 w=16 h=16 fill=#2E9C74 noinput")
for zw in sorted({zw for _, _, zw in RUN_ZONES.values()}):
    w(f"symbol Zone{zw} autoplay=no shape=rect w={zw} h=20 fill=#CDE6F0 alpha=0.15")
# The arrows, each pointing its way: up, right, down, left.
for k, pts in enumerate(["12,4;20,18;4,18", "20,12;6,4;6,20", "12,20;4,6;20,6", "4,12;18,4;18,20"], 1):
    w(f"symbol Arrow{k} autoplay=no shape=rect w=24 h=24 radius=4 fill=#5A7A8C line=#CDE6F0 linewidth=1")
    w(f"  shape _ poly x=0 y=0 points={pts} fill=#FFF4D8 noinput")
for k, (_, _, bw, bh) in enumerate(RUN_BLOCKS, 1):
    w(f"symbol RunBlock{k} autoplay=no shape=rect w={bw} h={bh} radius=3 fill=#9A6A2C shade=#5A3E14")
for k, (_, _, ww, wh) in enumerate(RUN_WALLS, 1):
    w(f"symbol RunWall{k} autoplay=no shape=rect w={ww} h={wh} fill=#1E242A")
# Each ball's lane, from its home along its turns up to its hole, as the level rolls it: the turn
# zones alone showed no way, so a ball under no hole read as one that could never reach one. Each
# lane in a colour of its own; the two that share a stretch in the middle run there side by side.
RUN_ROUTES = [([(1, 2), (3, 1), (11, 4), (12, 1)], 13), ([(4, 2), (6, 1), (9, 2), (8, 1)], 15),
              ([(7, 4), (5, 1), (9, 4), (10, 1)], 14)]
RUN_LANES = [("#7FD8F0", 0), ("#F070B0", -4), ("#8CE070", 4)]


def run_lane(b):
    """Ball b's lane: its middle's turning points, from home to the middle of its hole, and the
    same to where its middle stands as it meets its hole's zone, where it stops. A ball steps 5 px
    up first and turns at the first of its zones it overlaps (ball 1 at the last)."""
    def meets(x, y, zone):
        zx, zy, zw = RUN_ZONES[zone]
        return x < zx + zw and zx < x + 20 and y < zy + 20 and zy < y + 20
    x, y = RUN_BALLS[b]
    turns, goal = RUN_ROUTES[b]
    step = {1: (0, -5), 2: (5, 0), 3: (0, 5), 4: (-5, 0)}
    way, points = 1, [(x + 10, y + 10)]
    for _ in range(200):
        x, y = x + step[way][0], y + step[way][1]
        if meets(x, y, goal):
            gx, gy = RUN_GOALS[[13, 14, 15].index(goal)]
            assert gx + 12 == x + 10, f"ball {b + 1} reaches its hole off its middle"
            return points + [(x + 10, gy + 12)], points + [(x + 10, y + 10)]
        hits = [d for zone, d in turns if meets(x, y, zone)]
        if hits and (hits[-1] if b == 0 else hits[0]) != way:
            way = hits[-1] if b == 0 else hits[0]
            points.append((x + 10, y + 10))
    raise AssertionError(f"ball {b + 1} never reaches its hole")


def run_sweep(b):
    """The boxes ball b's 20 px box covers on its way, one per stretch of its lane: a block
    meeting any of them stops it, and a block outside all of them never does."""
    _, way = run_lane(b)
    return [(min(x1, x2) - 10, min(y1, y2) - 10, abs(x2 - x1) + 20, abs(y2 - y1) + 20)
            for (x1, y1), (x2, y2) in zip(way, way[1:])]


def run_blocked(b, block):
    """Whether `block` (x, y, w, h) stands in ball b's way, as the level's boxes meet."""
    bx, by, bw, bh = block
    return any(bx < x + w_ and x < bx + bw and by < y + h and y < by + bh for x, y, w_, h in run_sweep(b))


# Each block starts in a lane, as the board means it to (every ball waits on one).
assert all(any(run_blocked(b, blk) for b in range(3)) for blk in RUN_BLOCKS), "a block starts off every lane"
# The block a player slid against the right wall still meets the green ball's box there: its band
# is drawn under it.
_n2 = RUN_BLOCKS[1]
assert run_blocked(2, (RUN_WALLS[1][0] - _n2[2], _n2[1], _n2[2], _n2[3])), "the right wall's block leaves the green lane"
w(f"symbol Puz71 frames=2 autoplay=no shape=rect w=340 h=260 {PANEL}")
# Under each lane, faint, the whole width its ball takes: a block touching that band stops the
# ball, though it stands clear of the lane's thin line (a block slid against the right wall stood
# off the green line yet still met its ball).
for b, (colour, _) in enumerate(RUN_LANES):
    for x, y, bw, bh in run_sweep(b):
        w(f"  shape _ rect x={x} y={y} w={bw} h={bh} fill={colour} alpha=0.18 noinput span=1..1")
for b, (colour, dy) in enumerate(RUN_LANES):
    lane, _ = run_lane(b)
    for (x1, y1), (x2, y2) in zip(lane, lane[1:]):
        # Drawn a half-width past each corner, so the bends close.
        ex = 4 * ((x2 > x1) - (x2 < x1))
        ey = 4 * ((y2 > y1) - (y2 < y1))
        level_art.road(w, x1 - ex, y1 + dy - ey, x2 + ex, y2 + dy + ey, 8, f"{colour} alpha=0.55", extra=" span=1..1")
    # Its hole ringed in its colour.
    hx, hy = RUN_GOALS[[13, 14, 15].index(RUN_ROUTES[b][1])]
    w(f"  shape _ ellipse x={hx - 4} y={hy - 4} w=32 h=32 fill={colour} alpha=0.55 noinput span=1..1")
for k, (x, y, _, _) in enumerate(RUN_WALLS, 1):
    w(f"  place h{k} RunWall{k} x={x} y={y} noinput span=1..1")
for k, (x, y, zw) in sorted(RUN_ZONES.items()):
    w(f"  place q{k} Zone{zw} x={x} y={y} noinput span=1..1")
for k, (x, y) in enumerate(RUN_GOALS, 1):
    w(f"  place g{k} Goal x={x} y={y} noinput span=1..1")
for k, (x, y, _, _) in enumerate(RUN_BLOCKS, 1):
    w(f"  place n{k} RunBlock{k} x={x} y={y} span=1..1")
for k, (x, y) in enumerate(RUN_BALLS, 1):
    w(f"  place b{k} Ball x={x} y={y} span=1..1")
# In a row on the floor between the second and third ball, where no lane runs.
for k, x in enumerate([183, 239, 211, 155], 1):
    w(f"  place s{k} Arrow{k} x={x} y=228 span=1..1")
solved_seal()

# zoom69's maze: its walls `maze` and exit `end` drawn on the close-up, the marker `player`, the
# arrows S1..S4 (up, right, left, down) held to move it.
w("symbol MazeWalls autoplay=no")
MAZE_WALLS = [(160, 90, 480, 8), (160, 90, 8, 300), (632, 90, 8, 300), (160, 382, 480, 8), (240, 90, 8, 220),
              (320, 170, 8, 220), (400, 90, 8, 220), (480, 170, 8, 220), (560, 90, 8, 220)]
# The maze drawn narrower than its plan and from x 124, so it ends left of the skip panel (x 560)
# and clear of the arrows; the code moves the marker on the walls as drawn.
MAZE_X, MAZE_K = 124, 0.875


def maze_x(x):
    return round(MAZE_X + (x - 160) * MAZE_K)


for x, y, ww, wh in MAZE_WALLS:
    ww = 8 if ww == 8 else maze_x(x + ww) - maze_x(x)
    x = maze_x(x) if x < 632 else maze_x(640) - 8
    w(f"  shape _ rect x={x} y={y} w={ww} h={wh} fill=#1E242A")
w("symbol MazeEnd frames=2 autoplay=no shape=rect w=43 h=40 fill=#2E9C74 alpha=0.6")
w("  frame 2")
w("    shape _ rect x=0 y=0 w=43 h=40 fill=#7FD8F0 noinput")
w("symbol Marker autoplay=no")
w("  shape _ ellipse x=-8 y=-8 w=16 h=16 fill=#D8AE48 line=#1E242A linewidth=1")
w("symbol Puz69 frames=2 autoplay=no")
w("  shape _ rect x=0 y=0 w=4 h=4 alpha=0 noinput")
w()

# The item views: iner2 takes the Lever and gives the Gear's item, iner7 takes the Skull; in6 and
# in8 to in10 open on a press.
VIEW_CLIPS = {2: "in2", 6: "in6", 7: "in7", 8: "in8", 9: "in9", 10: "in10"}
level_art.word_symbol(w, "GearWords", 300, 30, "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "FigureWords", 300, 64, "radius=6 fill=#2B2116 alpha=0.94")
FIGURE_WORDS = [
    "Tap the diamond mark on it: it takes a step for each Diamond set in the disc above, two for the fifth: six in all.",
    "انقر علامة الماسة عليه: تتقدم خطوة عن كل ماسة توضع في القرص أعلاه، وخطوتين عن الخامسة: ست خطوات في المجموع.",
    "Tryk på diamantmærket på den: det rykker et skridt for hver diamant i skiven ovenfor, to for den femte: seks i alt.",
    "Touchez la marque en diamant : elle avance d'un pas pour chaque diamant posé dans le disque au-dessus, de deux pour le cinquième : six en tout.",
    "Tippe das Diamantzeichen darauf an: Es rückt für jeden Diamanten in der Scheibe darüber einen Schritt weiter, für den fünften zwei: sechs insgesamt.",
    "Πάτησε το σημάδι με το διαμάντι: προχωρά ένα βήμα για κάθε διαμάντι στον δίσκο από πάνω, δύο για το πέμπτο: έξι συνολικά.",
    "Tocca il segno a diamante: avanza di un passo per ogni diamante posto nel disco sopra, di due per il quinto: sei in tutto.",
    "ダイヤの印をタップしよう。上の円盤にダイヤを置くごとに一歩、五つ目では二歩進む。全部で六歩。",
    "다이아몬드 표시를 누르세요. 위의 원판에 다이아몬드를 넣을 때마다 한 칸, 다섯 번째에는 두 칸 나아가요. 모두 여섯 칸이에요.",
    "Ketik tanda berlian padanya: ia maju selangkah bagi setiap berlian dalam cakera di atas, dua langkah bagi yang kelima: enam semuanya.",
    "Dotknij znaku diamentu: przesuwa się o krok za każdy diament w tarczy powyżej, o dwa za piąty: razem sześć.",
    "Toque na marca de diamante: ela avança um passo por cada diamante posto no disco acima, dois pelo quinto: seis ao todo.",
    "Коснитесь знака с алмазом: он сдвигается на шаг за каждый алмаз в диске выше, на два за пятый: всего шесть.",
    "Toca la marca de diamante: avanza un paso por cada diamante puesto en el disco de arriba, dos por el quinto: seis en total.",
    "Tryck på diamantmärket: det flyttas ett steg för varje diamant i skivan ovanför, två för den femte: sex totalt.",
    "Üstündeki elmas işaretine dokun: yukarıdaki diske konan her elmas için bir adım, beşincisi için iki adım ilerler: toplam altı.",
    "Chạm vào dấu kim cương trên nó: nó tiến một bước cho mỗi viên kim cương đặt vào đĩa phía trên, hai bước cho viên thứ năm: tất cả sáu bước."]
# Its last step taken, the figure says so a while (the level's code shows it), and its sixth mark's
# place bears a done seal from then on: the mark simply gone read as a step that did nothing.
level_art.word_symbol(w, "FigureDoneWords", 300, 64, "radius=6 fill=#2B2116 alpha=0.94")
FIGURE_DONE_WORDS = [
    "Sixth and last step taken: the figure is done, nothing more to do on it.",
    "تمّت الخطوة السادسة والأخيرة: اكتمل التمثال، ولم يبقَ ما يُفعل فيه.",
    "Sjette og sidste skridt er taget: figuren er færdig, her er intet mere at gøre.",
    "Sixième et dernier pas fait : la figure est achevée, plus rien à y faire.",
    "Sechster und letzter Schritt getan: Die Figur ist fertig, hier ist nichts mehr zu tun.",
    "Έκτο και τελευταίο βήμα: η μορφή τελείωσε, τίποτα άλλο δεν γίνεται εδώ.",
    "Sesto e ultimo passo fatto: la figura è compiuta, qui non c'è altro da fare.",
    "六歩目、最後の一歩が済んだ。この像はもう終わり、ここですることはない。",
    "여섯 번째이자 마지막 걸음을 마쳤어요. 이 형상은 끝났고, 여기서 더 할 일은 없어요.",
    "Langkah keenam dan terakhir diambil: patung ini selesai, tiada apa lagi untuk dibuat padanya.",
    "Szósty i ostatni krok zrobiony: figura skończona, nic więcej tu nie ma do zrobienia.",
    "Sexto e último passo dado: a figura está concluída, nada mais a fazer nela.",
    "Шестой и последний шаг сделан: фигура готова, больше здесь делать нечего.",
    "Sexto y último paso dado: la figura está terminada, no queda nada más por hacer en ella.",
    "Sjätte och sista steget är taget: figuren är klar, här finns inget mer att göra.",
    "Altıncı ve son adım atıldı: figür tamam, burada yapılacak başka bir şey yok.",
    "Bước thứ sáu, bước cuối cùng đã xong: hình này đã hoàn tất, không còn gì để làm ở đây."]
# What goes onto an item in the bag (the Lever onto the Gear, the Skull onto the Book) says so where
# it is let go anywhere else: refused with the red sign alone, the Lever sent a player round every
# place of Room 2 with nothing said of the Gear in the bag. {view: the item looked at there}.
ONTO_VIEWS = {f"iner{n}": next(e["item"] for e in SPEC["examine"] if e["view"] == f"iner{n}") for n in VIEW_CLIPS
              if any(d["view"] == f"iner{n}" and d["items"] for d in SPEC["drops"])}
assert set(ONTO_VIEWS) == {"iner2", "iner7"}, ONTO_VIEWS
for _item in sorted(set(ONTO_VIEWS.values())):
    level_art.onto_item_symbol(w, _item)
GEAR_LOOK_WORDS = [
    "Drag the lever from your bag into the gear's hub.",
    "اسحب الرافعة من حقيبتك إلى محور الترس.",
    "Træk håndtaget fra din taske ind i tandhjulets nav.",
    "Faites glisser le levier de votre sac dans le moyeu de l'engrenage.",
    "Zieh den Hebel aus deiner Tasche in die Nabe des Zahnrads.",
    "Σύρε τον μοχλό από την τσάντα σου στον άξονα του γραναζιού.",
    "Trascina la leva dalla borsa nel mozzo dell'ingranaggio.",
    "バッグのレバーを歯車の軸へドラッグしよう。",
    "가방의 레버를 톱니바퀴 축으로 끌어 놓으세요.",
    "Seret tuil dari beg anda ke hab gear.",
    "Przeciągnij dźwignię z torby do piasty koła zębatego.",
    "Arraste a alavanca da sua bolsa para o eixo da engrenagem.",
    "Перетащите рычаг из сумки в ступицу шестерни.",
    "Arrastra la palanca de tu bolsa al eje del engranaje.",
    "Dra spaken från din väska in i kugghjulets nav.",
    "Çantandaki kolu dişlinin göbeğine sürükle.",
    "Kéo cần gạt từ túi vào trục của bánh răng."]
# The papers of the item views show the code of the lock or panel their flag arms.
ARMED_BY = {}
for p in PUZ.values():
    m = p["lock"] or p["taps"]
    if m and m["clue"]:
        ARMED_BY.setdefault(m["clue"], p)


def view_clue(k):
    flags = [s["flag"] for s in SPEC.views("iner")[k]["sets"]]
    if k in VIEW_CLIPS:
        flags.append(PUZ[VIEW_CLIPS[k]]["solved"])
    # A flag a close-up sets once this paper is seen arms that close-up's lock by way of it.
    flags += [s["flag"] for r in SPEC["views"].values() for s in r["sets"] if s["when"] in flags]
    for f in flags:
        p = ARMED_BY.get(f)
        # A paper that arms a lock shows its code, even where a close-up shows it as well: the
        # lock's card sends the player to the paper for it.
        if p:
            return level_art.answer(p)
    return ""


def clue_line(text, x, y, on=""):
    # A long run of presses reads by its runs: eighteen digits in a row wrap and get miscounted.
    text = level_art.readable_code(text) if len(text.split()) > 8 else spaced(text)
    size = 20 if len(text) <= 20 else 14
    w(f"{'    ' if not on else '  '}text clue x={x} y={y} w=260 h=60 size={size} bold align=center colour=#2B2116 "
      f"noinput{on} \"{text}\"")


# What each view's clip waits for shows on it: a paper that opens at a press stands sealed, with
# the sign of a tap; a view that takes an item (the Gear the plain Lever, the paper of iner7 the
# Skull) shows its hollow with that item faint in it and its mark.
VIEW_TAKES = {n: d["items"][0] for d in SPEC["drops"] for n in VIEW_CLIPS if d["view"] == f"iner{n}"}
# The item each view shows; one that is no paper (the Egg, the Coin, the Palm Script) is drawn as
# itself, large, its code on it, as the strip shows it.
VIEW_ITEM = {level_art.number(e["view"], "iner"): e["item"] for e in SPEC["examine"]}
NOT_PAPER = {k for k, f in VIEW_ITEM.items() if ICON[CAP[f]] != "StIconPaper" and k not in VIEW_TAKES}


def view_item(k, span=""):
    w(f"  place _ Item frame={VIEW_ITEM[k]} stop x=81 y=8 sx=3 sy=3 noinput{span}")


for k, name in VIEW_CLIPS.items():
    w(f"symbol In{k} frames=10 labels=a1:1 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 "
      "shade=#C9B990 line=#9C7F55 linewidth=2")
    if k in VIEW_TAKES:
        if k == 2:
            # The Gear itself, large, its hub where the Lever goes.
            w("  place _ Item frame=5 stop x=81 y=31 sx=3 sy=3 alpha=0.8 noinput")
        # The item given back out stands below the hollow, which it leaves.
        # The Gear's hollow goes once the Lever is laid in its hub.
        # The Gear's hub shows no faint Lever: drawn in its hub, it read as a lever already there.
        level_art.drop_slot(w, VIEW_TAKES[k], faint=k != 2, mark=MARKS.get(VIEW_TAKES[k]),
                            until=9 if PUZ[name]["rewards"] else 10, hollow_until=9 if k == 2 else None)
        if k == 2:
            # The hub's hollow a ring round the hub, the Gear seen through it: the kit's dark box
            # over its middle hid the Gear it lies on.
            _hub = max(i for i, ln in enumerate(out) if ln.startswith("  shape slot rect x=110 y=70 w=80 h=60 "))
            out[_hub] = re.sub(r"^  shape slot rect x=110 y=70 w=80 h=60 radius=6 fill=(\S+) ",
                               r"  shape slot ellipse x=124 y=74 w=52 h=52 fill=\1 alpha=0.55 line=#D8AE48 linewidth=2 ",
                               out[_hub])
            assert "ellipse" in out[_hub], out[_hub]
            # Over it, until the Lever is in, what its hub takes: the hollow alone was found by the
            # hint only, the plain Lever carried to the door, where it does not go.
            w("  place gearwords GearWords x=0 y=0 noinput span=1..9")
    elif k in NOT_PAPER:
        view_item(k, " span=1..9")
        level_art.tap_rings(w, 250, 160, suffix=" span=1..9")
    else:
        # The rings stand above the foot's "Tap to open" plate, which would cover them.
        level_art.sealed_paper(w, 300, 200, span="1..9", rings=False)
        level_art.tap_rings(w, 246, 144, suffix=" span=1..9")
    if view_clue(k):
        # Under the hollow where the view took an item, else across the opened paper.
        clue_line(view_clue(k), 20, 136 if k in VIEW_TAKES or k in NOT_PAPER else 70, " on=10")
    if k in NOT_PAPER:
        view_item(k, " on=10")
    for f in PUZ[name]["rewards"]:
        w(f"  place obj{f} Item frame={f} stop x=127 y=120 on=10")
w("symbol CluePage autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
w()

# The scenes' own clips, on what the render stood for each: main1's bone places in its seal's two
# hollows and its sealed passage's door; main5's bow and arrow block, a door; main7's and main9's
# dials over their seals; main8's five diamond slots in its seal's hollows and the figure the engine
# draws on its floor; main9's gate, the door of its way on.
SEAL_MID = HEIGHTS["middles"]["seal"]
w("symbol BonePlace frames=10 labels=a1:1,a2:10 autoplay=no shape=rect w=80 h=50 radius=6 fill=#1E242A alpha=0.55 "
  "line=#CDE6F0 linewidth=2")
# Until then a bone-shaped groove shows what goes in; filled, the bone lies in it, a bone's shape.
BONE = ("rect x=16 y=20 w=48 h=10 radius=5", "ellipse x=8 y=13 w=14 h=12", "ellipse x=8 y=25 w=14 h=12",
        "ellipse x=58 y=13 w=14 h=12", "ellipse x=58 y=25 w=14 h=12")
for line in BONE:
    w(f"  shape _ {line} fill=#0E1216 noinput span=1..9")
for line in BONE:
    w(f"  shape _ {line} fill=#E9DCB5 noinput on=10")
def thing_head(sym, view, name):
    """The clip `sym` of the scene thing `name` of `view`, as large as its rendered box and drawing
    nothing of its own (placed at scale 1, so the signs the kit adds to its children read as large
    as the room's others)."""
    x, y, bw, bh = ART[view]["places"][name]
    w(f"symbol {sym} autoplay=no shape=rect w={bw} h={bh} fill=#000000 alpha=0")


def in_hollows(sym, view, name, places, size, k):
    """The clips `places` ([(name, symbol)], `size` px and `k` times that on the stage) in the
    hollows of the seal `name` of `view`, the first at the top, then round."""
    box = ART[view]["places"][name]
    unit = level_art.render_clip_at(box)[2]
    for i, (inst, child) in enumerate(places):
        x, y = level_art.render_face(box, "seal", *R.hollow(i, len(places), SEAL_MID))
        w(f"  place {inst} {child} x={round(x * unit - size[0] / 2 * k)} y={round(y * unit - size[1] / 2 * k)} "
          f"sx={k} sy={k}")


thing_head("M1", "main1", "m1")
in_hollows("M1", "main1", "m1", [("puz1", "BonePlace"), ("puz2", "BonePlace")], (80, 50), 0.7)
# The sealed passage, shown once both bones are in: its door open, the way on through it.
level_art.render_door(w, ART, "Mz1", "main1", "mz1", "main2", frames=1)
# The Arrow's phase runs a second, over which the block's door is seen opening before play moves on.
MN5_END = 40
MN5_BOX = ART["main5"]["places"]["mn5"]
_, _, MN5_K, MN5_HIGH = level_art.render_clip_at(MN5_BOX)
w(f"symbol Mn5 frames={MN5_END} labels=a1:1,a2:10,a3:{MN5_END} autoplay=no shape=rect w={level_art.RENDER_UNITS} "
  f"h={MN5_HIGH} fill=#000000 alpha=0")
# Both in, they stand on the shut door a moment, then it swings open from MN5_OPEN on, bare: left
# on it, they floated over the open doorway.
MN5_OPEN = 14
level_art.render_layer(w, ART, "main5.mn5.open", MN5_BOX, f" span={MN5_OPEN}..{MN5_END}")
# Until they are in, the Bow's and the Arrow's hollows on the door show them faint: it takes these two.
# Each hollow takes a tap, which the engine answers with the door's sign that an item from the bag
# goes there: drawn through, a tap fell past the door and nothing answered.
MN5_ITEM = 1 / MN5_K
for dx, item, until, first in ((-0.32, 31, 9, 10), (0.32, 28, 10, 11)):
    ux, uy = level_art.render_face(MN5_BOX, "door", dx, HEIGHTS["door"])
    x, y = round(ux - 23 * MN5_ITEM, 1), round(uy - 23 * MN5_ITEM, 1)
    w(f"  shape _ rect x={x - 6 * MN5_ITEM:.1f} y={y - 6 * MN5_ITEM:.1f} w={58 * MN5_ITEM:.1f} h={58 * MN5_ITEM:.1f} "
      f"radius=6 fill=#1E242A line=#CDE6F0 linewidth=2 span=1..{until}")
    w(f"  place _ Item frame={item} stop x={x} y={y} sx={MN5_ITEM:.3f} sy={MN5_ITEM:.3f} alpha=0.35 noinput "
      f"span=1..{until}")
    # Set in, each stays on the door a moment as it starts to swing open.
    w(f"  place _ Item frame={item} stop x={x} y={y} sx={MN5_ITEM:.3f} sy={MN5_ITEM:.3f} noinput "
      f"span={first}..{MN5_OPEN - 1}")
# Both in, the door opens on the way on, named as the rooms' ways are from its opening on: named on
# its last frame alone, it showed a moment before play moved on.
level_art.render_door_way(lambda ln: w(re.sub(rf" on={MN5_END}$", f" span={MN5_OPEN}..{MN5_END}", ln)), "main7",
                          MN5_HIGH, MN5_K, MN5_END)
# A dial's hand turns round its middle, a step on every frame: keyed at its first and last frames
# alone (keys hold from their frame on), it stood still, and "the dials stop turning" told of
# dials never seen to turn.
LOOP_TURN = 39
w("symbol LoopHand autoplay=no")
w("  shape _ rect x=-4 y=-30 w=8 h=30 fill=#1E242A noinput")
w("symbol Loop frames=40 labels=a2:40 autoplay=no shape=ellipse w=60 h=60 fill=#7FD8F0 alpha=0.5")
w("  place _ LoopHand x=30 y=30 noinput")
for _f in range(1, LOOP_TURN + 1):
    w(f"    key {_f} rot={round(360 * (_f - 1) / LOOP_TURN, 1)}")
# Stopped ("a2"), a dial stands upright, as it started: not left tilted a turn short.
w("    key 40 rot=0")
_hand = [float(m.group(2)) for ln in out[-(LOOP_TURN + 1):] if (m := re.match(r"^    key (\d+) rot=(-?[\d.]+)$", ln))]
assert len(set(_hand[:LOOP_TURN])) == LOOP_TURN and _hand[-1] == 0, "a turning dial's hand stands still on some frame"
# Under the dials main7 hides (m72 once zoom40's panel is done, mt8 once both Diamonds of its
# boards are taken): the same dial gone dark and still, so the wall reads as stilled, not robbed.
STILL_UNDER = {"m72", "mt8"}
# The dark dials say under them what stilled them: the sun panel's (zoom40) solve, both Diamonds of
# the moon and star boards' panels (zoom41, zoom42) taken. A dial gone dark with nothing said left
# a player wondering what the sun panel had done.
STILLED_BY = {"m72": ["zoom40"], "mt8": ["zoom41", "zoom42"]}
assert set(STILLED_BY) == STILL_UNDER
STILLED_PLATE_W = 72
STILLED_PLATES = {}  # {dial: the signs its plate bears}, as the room draws them
level_art.word_symbol(w, "StilledWord", STILLED_PLATE_W - 8, 22)
w("symbol LoopStill autoplay=no shape=ellipse w=60 h=60 fill=#34505E alpha=0.8 line=#1E242A linewidth=2")
w("  shape _ rect x=26 y=0 w=8 h=30 fill=#1E242A noinput")


def dial_at(view, name):
    """(x, y, scale) of a dial of 60 units turning over the seal `name` of `view`, its whole face."""
    x, y, bw, bh = ART[view]["places"][name]
    return x, y, round(bw / 60, 3)


SLOT_REACH = 6
# main8's slots take the Diamonds in their order only: each empty one bears its number, so a
# Diamond dropped on a later one first is not read as a drop that failed to take.
for k in range(1, 6):
    w(f"symbol DiamondSlot{k} frames=10 labels=a1:1,a2:10 autoplay=no shape=ellipse w=40 h=40 fill=#1E242A alpha=0.6 "
      "line=#CDE6F0 linewidth=2")
    # Its drop place a ring wider than the slot drawn, reaching no other slot drawn: a Diamond let
    # go just off the small slot missed it with nothing said.
    w(f"  shape _ ellipse x=-{SLOT_REACH} y=-{SLOT_REACH} w={40 + 2 * SLOT_REACH} h={40 + 2 * SLOT_REACH} "
      "fill=#000000 alpha=0 noinput")
    w(f"  text num x=0 y=7 w=40 h=26 size=22 bold align=center colour=#CDE6F0 noinput span=1..9 \"{k}\"")
    w("  shape _ poly x=8 y=4 points=12,0;24,14;12,32;0,14 fill=#7FD8F0 line=#EAF8FF linewidth=1 noinput on=10")
thing_head("M8", "main8", "m8")
in_hollows("M8", "main8", "m8", [(f"n{k}", f"DiamondSlot{k}") for k in range(1, 6)], (40, 40), 0.65)
# The disc as a close-up shows it at its edge (EDGE_THINGS): its slots empty or filled as the room's
# stand (the level's code sets them), taking no press, without the numbers the stage's edge and the
# strip cut there.
w("symbol DiamondSlotNb frames=10 labels=a1:1,a2:10 autoplay=no shape=ellipse w=40 h=40 fill=#1E242A alpha=0.6 "
  "line=#CDE6F0 linewidth=2")
w("  shape _ poly x=8 y=4 points=12,0;24,14;12,32;0,14 fill=#7FD8F0 line=#EAF8FF linewidth=1 noinput on=10")
thing_head("M8Nb", "main8", "m8")
in_hollows("M8Nb", "main8", "m8", [(f"n{k}", "DiamondSlotNb") for k in range(1, 6)], (40, 40), 0.65)
_m8 = [tuple(float(v) for v in re.search(r" x=(-?[\d.]+) y=(-?[\d.]+)", ln).groups())
       for ln in out if re.match(r"^  place n\d DiamondSlot\d ", ln)]
_reach = [(x - SLOT_REACH * 0.65, y - SLOT_REACH * 0.65, (40 + 2 * SLOT_REACH) * 0.65) for x, y in _m8]
assert len(_m8) == 5 and not any(level_art._meets((rx, ry, rd, rd), (x, y, 26, 26))
                                 for i, (rx, ry, rd) in enumerate(_reach) for j, (x, y) in enumerate(_m8) if i != j), \
    "a Diamond slot's drop place reaches another slot"
# main8's figure takes a step at a press on its mark once a Diamond more is set: a faint mark on
# a bare block read as a block that does nothing. The mark is a lit button bearing a Diamond, and
# a pip at the figure's foot lights for each step taken.
w("symbol FigureMark autoplay=no shape=ellipse w=30 h=30 fill=#34505E line=#7FD8F0 linewidth=2")
w("  shape _ poly x=9 y=5 points=6,0;12,8;6,20;0,8 fill=#7FD8F0 line=#EAF8FF linewidth=1 noinput")
labels = ",".join(f"a{k}:{10 * k - 9}" for k in range(1, 8))
w(f"symbol Figure frames=61 labels={labels} autoplay=no shape=rect w=120 h=200 radius=30 fill=#7A98A8 shade=#444C56")
for k in range(1, 7):
    w(f"  shape _ ellipse x={13 + 16 * (k - 1)} y=178 w=12 h=12 fill=#1E242A noinput")
    w(f"  shape _ ellipse x={15 + 16 * (k - 1)} y=180 w=8 h=8 fill=#7FD8F0 noinput span={10 * k + 1}..61")
for k in range(1, 7):
    w(f"  place hm{k} FigureMark x={10 + 16 * (k - 1)} y={20 + 25 * (k - 1)} span={10 * k - 9}..{10 * k - 9}")
# At its end, where its last mark stood, the kit's seal of a thing done with.
w("  place done Spent x=92 y=147 noinput span=61..61")
# The clues close-ups the rooms hide once done: each code on a plate of its own.
SPENT_CLUES = {z for z in CLUES if f"zoom{z}" in level_art.spent_spots(SPEC) and z in SCENE_OF
               and f"puz{z}" not in PUZ and z not in GATES}
# Each is seen at its first look, which sets puzzlesolved<z>: the level's code shows its plate from then.
assert all({"flag": f"puzzlesolved{z}", "when": ""} in SPEC["views"][f"zoom{z}"]["sets"] for z in SPENT_CLUES) \
    and SPENT_CLUES == {3, 9, 29, 30, 43, 47}, SPENT_CLUES
for z in sorted(SPENT_CLUES):
    pw = max(80, 8 * len(CLUES[z]))
    w(f"symbol ClueLeft{z} autoplay=no shape=rect w={pw} h=22 radius=4 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1")
    w(f"  text _ x=0 y=2 w={pw} h=18 size=14 bold align=center colour=#F4E6C0 noinput \"{CLUES[z]}\"")
# main9's gate: shut as rendered until the lever is in (frame 10), then open on the way to main10.
level_art.render_door(w, ART, "Gate9", "main9", "m9", "main10", frames=10)
# main10's still stone draws nothing of its own: the render's room is its picture.
w("symbol Still10 autoplay=no")
w()

# The ending story: frame 1 still, the voice `mc` from frame 2, one subtitle per cue.
CUES = [57, 347, 563, 804, 1019, 1259, 1385, 1543, 1809, 1934, 2137, 2364, 2560, 2917]
LAST_FRAME = 2930
for k in range(1, 15):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#1E242A alpha=0.75")
w("symbol VoiceClip frames=2 autoplay=no")
w("  sound-at 2 bgloop stream")
# The story's picture: the vault's wall, its round door with the old wheel turning in it, and the
# row of diamond slots under it, each holding the Diamond the player set there in main8.
w("symbol VaultWheel autoplay=no")
w("  shape _ ellipse x=-60 y=-60 w=120 h=120 fill=#4A525C shade=#2E343A line=#1E242A linewidth=4 noinput")
level_art.spokes(w, 112, 12, 4, "fill=#8C96A0 shade=#5A636C")
w("  shape _ ellipse x=-16 y=-16 w=32 h=32 fill=#D8AE48 shade=#9A6A2C line=#1E242A linewidth=2 noinput")
w("symbol StoryDiamond autoplay=no")
w("  shape _ poly x=0 y=0 points=14,0;28,12;14,34;0,12 fill=#7FD8F0 shade=#34A0C0 line=#EAF8FF linewidth=1 noinput")
# The door unlocks and swings open on its left hinge as the first subtitle says it does, the vault's
# light behind it: a door drawn shut to the end under "the vault door swings open" read as a
# picture that never followed its story. (Keys hold from their frame on: every step is written.)
STORY_TURN = range(2, 100, 2)  # the wheel turns a full round
STORY_SWING = range(100, 162, 2)  # then the door swings to a sliver of itself
STORY_DOOR = (190, 22, 180)  # its left, top and width


def story_swing(f):
    """The door's width, as a share of its own, at frame f of its swing."""
    return round(math.cos(math.radians(80 * (f - STORY_SWING.start) / (STORY_SWING.stop - 2 - STORY_SWING.start))), 3)


w("symbol VaultDoor autoplay=no")
w(f"  shape _ ellipse x=0 y=0 w={STORY_DOOR[2]} h={STORY_DOOR[2]} fill=#5A636C shade=#363C44 line=#1E242A "
  "linewidth=6 noinput")
w(f"symbol Story23 frames={LAST_FRAME} labels=a1:2,a2:{LAST_FRAME} autoplay=no shape=rect w=560 h=320 radius=12 fill=#141821 "
  "line=#7FD8F0 linewidth=2")
w(f"  shape _ rect x=16 y=14 w=528 h=240 radius=8 {STONE} noinput")
for y in (54, 94, 134, 174, 214):
    w(f"  shape _ rect x=18 y={y} w=524 h=2 fill=#444C56 noinput")
_dx, _dy, _dw = STORY_DOOR
w(f"  shape _ ellipse x={_dx} y={_dy} w={_dw} h={_dw} fill=#0A0C10 line=#1E242A linewidth=6 noinput "
  f"span={STORY_SWING.start}..{LAST_FRAME}")
w(f"  shape _ ellipse x={_dx + 30} y={_dy + 30} w={_dw - 60} h={_dw - 60} fill=#F2C46A alpha=0.45 noinput "
  f"span={STORY_SWING.start}..{LAST_FRAME}")
w(f"  place _ VaultDoor x={_dx} y={_dy} noinput")
for f in STORY_SWING:
    w(f"    key {f} sx={story_swing(f)}")
w(f"  place _ VaultWheel x={_dx + _dw // 2} y={_dy + _dw // 2} noinput")
for f in STORY_TURN:
    w(f"    key {f} rot={round(360 * (f - STORY_TURN.start) / (STORY_TURN.stop - 2 - STORY_TURN.start))}")
for f in STORY_SWING:
    w(f"    key {f} x={round(_dx + _dw / 2 * story_swing(f), 1)} sx={story_swing(f)}")
# Open, a sliver of itself, before the first subtitle (that it swings open) gives way to the next.
assert story_swing(STORY_SWING[-1]) < 0.2 and STORY_SWING[-1] < CUES[1] and STORY_SWING.start > CUES[0], \
    "the story's door is not seen swinging open under its words"
for i in range(5):
    x = 150 + 56 * i
    w(f"  shape _ ellipse x={x} y=206 w=40 h=40 {STONE} noinput")
    w(f"  shape _ ellipse x={x + 6} y=212 w=28 h=28 fill=#1E242A noinput")
    w(f"  place _ StoryDiamond x={x + 6} y=209 noinput")
w("  place mc VoiceClip x=0 y=0")
for k, a, b in level_art.cue_spans(CUES, LAST_FRAME):
    w(f"  place wp{k} Sub{k} x=50 y=262 span={a}..{b}")
w()

# ---- The level timeline: the first room behind the title; each view its own render.
LAST = "promopg"
# A hot-spot done with keeps its object in the render: it bears this seal once its room hides it.
level_art.spent_symbol(w)
level_art.render_timeline_head(w, 23, BTN, lambda: level_art.title_plate(w))

SCENES = SPEC.views("main")
SPENT = level_art.spent_spots(SPEC)
# A board its gate leads to stands in its room as a panel of its own. One whose place the room
# hides once the gate's reward is taken leads into it from there, as its gate does, until then:
# hidden, the panel read as a place that answered nothing (room 2's, by its star gate); done, it
# bears the spent seal as the others. A board whose place never goes is entered through its gate
# alone (which its drop may wait on): its place stays hidden.
# (Each bears no sign in its room: a board covers its own, and the signs of its room's like
# objects stay as they were told apart without it.)
GATED_BOARDS = {z for z in BESIDE_GATES if f"zoom{z}" not in level_art.spent_spots(SPEC)}
# Such a board has two ways in, its own panel and its gate: {board: its gate}.
BOARD_GATES = {z: g for g, z in GATES.items() if z in BESIDE_GATES - GATED_BOARDS}
COPIED = {z for zs in SPEC.copies().values() for z in zs} | HOT_GATES
# The close-ups show the neighbours at their edges as they stand, each a copy of the room's copy of
# its clip with its layers from its own close-up's render (Puz<M>Nb, beside_copy), taking no press:
# the render alone drew Room 2's chest shut beside the next once opened, and the room's layers,
# scaled up, drew a blur over the close-up's own object. A gate only where its render draws its
# state, and without what the room's copy alone carries (a gate's hot-spot, a door's way on).
BESIDE = sorted(m for m in COPIED if m in R.clips and (m not in GATES or R.changes(m)))
NOT_BESIDE = re.compile(r"\s+(place zoom\d+ Place |button main\d+ |place main\d+_to )")
# main8's stepping figure, drawn by the engine, stands on the floor before the slots, clear of them.
FIGURE_AT = (452, 270, 0.85)


SIDE_GAP = 4  # between two items lying on one object


def cover_lying(zooms, first):
    """The items lying on a room's objects (written from out[first] on) drawn inside their objects'
    hot-spots, at its top at most: an item drawn over its pedestal's top took no tap there (main5's
    Skull stood above its column's box), where it must lead to the close-up as the object does."""
    spots = {m.group(1): out[i] for i in range(len(out)) if (m := re.match(r"^    place (zoom\d+) Place ", out[i]))}
    for z in zooms:
        spot = spots.get(f"zoom{z}")
        if spot is None:
            continue
        x, y, sx, sy = (float(re.search(rf" {k}=(-?[\d.]+)", spot).group(1)) for k in ("x", "y", "sx", "sy"))
        held = LYING.get(z, [])
        for i, (path, _) in enumerate(held):
            at = next((i for i in range(first, len(out)) if re.match(rf"^    place {path} Item ", out[i])), None)
            if at is None:
                continue
            ix, iy, k = (float(re.search(rf" {n}=(-?[\d.]+)", out[at]).group(1)) for n in ("x", "y", "sx"))
            if len(held) > 1:
                # Side by side across the object, as its close-up lays them: laid on one spot, room
                # 3's moon niche showed one Egg of its two.
                k = round(min(k, (100 * sx - SIDE_GAP * (len(held) - 1)) / (46 * len(held))), 2)
                ix = x + (100 * sx - len(held) * 46 * k - SIDE_GAP * (len(held) - 1)) / 2 + i * (46 * k + SIDE_GAP)
            nx = round(min(max(ix, x), x + 100 * sx - 46 * k), 1)
            ny = round(min(max(iy, y), y + 100 * sy - 46 * k), 1)
            out[at] = re.sub(r" x=\S+ y=\S+", f" x={nx:g} y={ny:g}", out[at], count=1)
            out[at] = re.sub(r" sx=\S+ sy=\S+", f" sx={k:g} sy={k:g}", out[at], count=1)


# A room's hint button where the top right of the room is an object: main5's star niche stands
# there, which the button covered; there it stands on the floor under the way to Room 6.
HINT_AT = {5: (660, 372)}
for _s, _room in SCENES.items():
    if _room["hints"] and _s in range(1, 11):
        _hx, _hy = HINT_AT.get(_s, (640, 100))
        _met = [n for n, (x, y, bw, bh) in ART[f"main{_s}"]["places"].items()
                if _hx < x + bw and x < _hx + 44 and _hy < y + bh and y < _hy + 44]
        assert not _met, f"main{_s}'s hint button covers {_met}"
# The boards' own panels, dark screens once they lead nowhere: {(room, board, where its words stand)}.
SCREENS = []
SCREEN_WORDS = [
    "A board's screen: nothing is done here. Its board opens from a panel in this room.",
    "شاشة لوحة: لا شيء يُفعل هنا. تُفتح لوحتها من لوحة أخرى في هذه الغرفة.",
    "En tavles skærm: her gøres intet. Tavlen åbnes fra et panel i dette rum.",
    "L'écran d'un plateau : rien à faire ici. Son plateau s'ouvre depuis un panneau de cette salle.",
    "Der Bildschirm eines Bretts: Hier ist nichts zu tun. Das Brett öffnet sich an einer Tafel in diesem Raum.",
    "Οθόνη ενός πίνακα: εδώ δεν γίνεται τίποτα. Ο πίνακάς της ανοίγει από ένα πάνελ σε αυτόν τον χώρο.",
    "Lo schermo di un tavoliere: qui non c'è nulla da fare. Il tavoliere si apre da un pannello in questa sala.",
    "盤の画面。ここでは何もできない。盤はこの部屋のパネルから開く。",
    "판의 화면이에요. 여기서는 할 일이 없어요. 판은 이 방의 패널에서 열려요.",
    "Skrin papan: tiada apa yang dibuat di sini. Papannya dibuka dari panel di bilik ini.",
    "Ekran planszy: tu nic się nie robi. Plansza otwiera się z panelu w tej sali.",
    "A tela de um tabuleiro: aqui não se faz nada. O tabuleiro abre por um painel desta sala.",
    "Экран доски: здесь делать нечего. Доска открывается с панели в этом зале.",
    "La pantalla de un tablero: aquí no hay nada que hacer. El tablero se abre desde un panel de esta sala.",
    "En brädas skärm: här görs inget. Brädan öppnas från en panel i det här rummet.",
    "Bir tahtanın ekranı: burada yapılacak bir şey yok. Tahtası bu odadaki bir panelden açılır.",
    "Màn hình của một bảng: ở đây không có gì để làm. Bảng được mở từ một bảng điều khiển trong phòng này."]
assert all(SCENE_OF[g] == SCENE_OF[z] for g, z in GATES.items() if z in BESIDE_GATES), "a board's gate is in its room"
for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    if s == 11:
        w("    place pr1 Story23 x=120 y=60")
        w("    place promoskip LangButton x=600 y=420")
        continue
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    scene_at = len(out)
    # A hot-spot over each object's rendered box (none where a gate's copy carries it; a board
    # entered through its gate alone hidden), the spent seal on each the room hides once done with.
    for z in zooms:
        if z in BESIDE_GATES:
            # Under the board's panel, a tap the level's code answers with SCREEN_WORDS once the
            # panel leads nowhere (its board entered through its gate alone, or done): a lit screen
            # that answered nothing read as something still to work.
            bx, by, bw, bh = places[f"zoom{z}"]
            w(f"    place screen{z} Place x={bx} y={by} sx={bw / 100:.2f} sy={bh / 100:.2f} alpha=0")
            SCREENS.append((label, z, level_art.render_waiting_at(places[f"zoom{z}"], 44, SCREEN_W)))
        if z not in HOT_GATES:
            level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"], "hidden" if z in GATED_BOARDS else "")
        if z in BARE:
            # Its refusal sign in the room too: an item let go on it there is refused as up close.
            bx, by, bw, bh = places[f"zoom{z}"]
            w(f"    place zoom{z}_refused {level_art.REFUSED_SIGN} x={bx + bw // 2 - level_art.REFUSED_D // 2} "
              f"y={by + bh // 2 - level_art.REFUSED_D // 2} hidden noinput")
    first = len(out)
    R.lying(zooms, label, LYING)
    cover_lying(zooms, first)
    placed = {path for z in zooms for path, _ in LYING.get(z, [])}
    # Signs tell a room's like objects apart.
    R.draw_signs({f"zoom{z}": SIGN_OF[f"zoom{z}"] for z in zooms if f"zoom{z}" in SIGN_OF}, label,
                 {f"zoom{z}" for z in DROPS})
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself;
    # a gate's copy takes the press into its close-up, a door's its way on.
    for z in zooms:
        if z in COPIED and z in R.clips:
            extra = "" if z in HOT_GATES else " noinput" if z in WAY_IN else " noinput nochildinput"
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", extra)
    # The spent seals over the copies: room 2's open door, whose picture reaches past its doorway,
    # covered half of the seals of the screen panel and the pedestal beside it.
    # (A clue's object keeps its code there instead, on the plate below.)
    # A board beside its gate bears its seal on the gate's panel, whose reward it gave: on the
    # board's own dark screen, which the player may never have tapped, it read as misplaced.
    ticked = [z for z in zooms if z not in HOT_GATES | GATED_BOARDS | SPENT_CLUES]
    on_gate = {f"zoom{b}": places[f"zoom{g}"] for b, g in BOARD_GATES.items() if b in ticked}
    assert not any(f"zoom{g}" in SPENT and g in ticked for b, g in BOARD_GATES.items() if f"zoom{b}" in on_gate), \
        "a gate would bear two seals"
    level_art.render_spent_marks(w, ticked, {**places, **on_gate}, SPENT)
    if s == 1:
        w(f"    place m1 M1 x={places['m1'][0]} y={places['m1'][1]}")
        level_art.render_place(w, "mz1", "Mz1", places["mz1"])
    if s == 5:
        level_art.render_place(w, "mn5", "Mn5", places["mn5"])
    if s == 9:
        level_art.render_place(w, "m9", "Gate9", places["m9"])
    for o in room["objects"]:
        if o["prop"] == "seal" and o["count"] == 0 and not o["name"].startswith("zoom"):
            x, y, k = dial_at(label, o["name"])
            if o["name"] in STILL_UNDER:
                # A dial the room hides once its puzzle is done leaves a still, dark one in its place.
                w(f"    place _ LoopStill x={x} y={y} sx={k} sy={k} noinput")
            w(f"    place {o['name']} Loop x={x} y={y} sx={k} sy={k}")
            if o["name"] in STILLED_BY:
                # Under it, once still, the signs of what stilled it (the level's code shows it).
                _signs = [SIGN_OF[v] for v in STILLED_BY[o["name"]]]
                _pw = STILLED_PLATE_W + 24 * len(_signs)
                w(f"    place {o['name']}_stilled StilledBy{o['name']} x={round(x + 30 * k - _pw / 2)} "
                  f"y={round(y + 60 * k + 4)} hidden noinput")
                STILLED_PLATES[o["name"]] = _signs
    if s == 8:
        w(f"    place m8 M8 x={places['m8'][0]} y={places['m8'][1]}")
        fx, fy, fk = FIGURE_AT
        w(f"    place man1 Figure x={fx} y={fy} sx={fk} sy={fk}")
        # Tapped beside its mark, the tall figure says how it is worked (the level's code shows
        # it): a tap met with nothing read as a vault door that ignored the player.
        w(f"    place man1_waiting FigureWords x={round(fx + 60 * fk - 150)} y={round(fy + 80 * fk)} hidden noinput")
        w(f"    place man1_done FigureDoneWords x={round(fx + 60 * fk - 150)} y={round(fy + 80 * fk)} hidden noinput")
    if s == 10:
        w("    place bg10 Still10 x=0 y=0")
    for h in SCENES[s]["hints"]:
        w(f"    place {h['path']} Hint x={HINT_AT.get(s, (640, 100))[0]} y={HINT_AT.get(s, (640, 100))[1]}")
    for p in sorted({r["path"] for r in SCENES[s]["hideWhen"]} - placed):
        if p.startswith("obj"):
            w(f"    place {p} Item frame={p[3:]} stop x={200 + 10 * int(p[3:])} y=380 noinput")
    # A clue's object whose hot-spot the room hides once its lock is open keeps its code readable
    # there, on a plate over its foot that the engine shows while the hot-spot is hidden.
    # Under its object where that is clear of the room's other objects and ways, else over its
    # foot, else above it: laid over its foot alone, a plate wider than its object ran over its
    # neighbour (room 5's) or the doorway beside it (room 10's).
    for z in sorted(SPENT_CLUES & set(zooms)):
        x, y, ow, oh = places[f"zoom{z}"]
        pw = max(80, 8 * len(CLUES[z]))
        # Clear of the spent seals too, which may stand on a gate's panel beside it.
        seals = [(float(m.group(1)), float(m.group(2)), 26, 26) for ln in out[scene_at:]
                 if (m := re.match(r"^    place zoom\d+_spent Spent x=(-?[\d.]+) y=(-?[\d.]+) ", ln))]
        others = [b for name, b in places.items() if b and name != f"zoom{z}"] + seals
        px = round(x + ow / 2 - pw / 2)
        spots = [(sx, sy) for sy in (round(y + oh + 2), round(y + oh - 24), round(y - 24))
                 for sx in (px, round(x), round(x + ow - pw))]
        clear = [(cx, cy) for cx, cy in spots if cy >= 44 and cy + 22 <= 440
                 and not any(level_art._meets((cx, cy, pw, 22), b) for b in others)]
        assert clear, f"zoom{z}'s code plate meets another object wherever it stands"
        # Shown from the first look at it on (the level's code), not only once spent: the code was
        # seen up close long before its lock was open.
        w(f"    place zoom{z}_code ClueLeft{z} x={clear[0][0]} y={clear[0][1]} hidden noinput")
    for z, (cx, cy) in sorted(WALL_CODES.items()):
        if z in zooms:
            level_art.place_wall_code(w, f"code{z}", f"WallCode{z}", (cx, cy), places, room=False, wide=WALL_CODE_W)
    level_art.render_ways(w, room, places)
    for _, z, (sx, sy) in (sc for sc in SCREENS if sc[0] == label):
        w(f"    place screen{z}_waiting ScreenWords x={sx} y={sy} hidden noinput")
    if label in ARRIVED_AT.values():
        w(f"    place arrived Arrived{label} x={ARRIVED_BOX[0]} y={ARRIVED_BOX[1]} hidden")
# The plates under the dark dials, ahead of the timeline.
for _z in sorted(WALL_CODES):
    _at = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level23 "))
    _lines = []
    level_art.wall_code(_lines.append, f"WallCode{_z}", SIGN_OF[f"zoom{_z}"],
                        " ".join(re.findall(r"q(\d+)", SPEC.taps()[_z]["answer"])), wide=WALL_CODE_W, size=19)
    out[_at:_at] = _lines
assert set(STILLED_PLATES) == STILL_UNDER, STILLED_PLATES
_plates = sorted((float(re.search(r" x=(-?[\d.]+)", ln).group(1)), STILLED_PLATE_W + 24 * len(STILLED_PLATES[d]))
                 for ln in out for d in STILL_UNDER if re.match(rf"^    place {d}_stilled ", ln))
assert len(_plates) == 2 and _plates[0][0] + _plates[0][1] + 4 <= _plates[1][0], "the dark dials' plates meet"
_lines = []
for _dial, _signs in sorted(STILLED_PLATES.items()):
    _pw = STILLED_PLATE_W + 24 * len(_signs)
    _lines.append(f"symbol StilledBy{_dial} autoplay=no shape=rect w={_pw} h=30 radius=6 fill=#2B2116 alpha=0.85 "
                  "line=#D8AE48 linewidth=1")
    for _k, _sign in enumerate(_signs):
        level_art.room_sign(_lines.append, _sign, 4 + 24 * _k, 4, 22, indent="  ")
    _lines.append(f"  place _ StilledWord x={24 * len(_signs) + 4} y=4 noinput")
_head = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level23 "))
out[_head:_head] = _lines
# The ending story over its bare room.
NEIGHBOURS = {z: level_art.render_neighbours(ART, f"zoom{z}") for z in SKIPS}
# (The level's code takes there the drops its room's places take.)
# Room 8's close-up of its ring shows the Diamond disc at its edge, cut by the stage's edge and the
# strip: a copy taking no press, its slots standing as the room's do, where the render alone drew
# them empty with every Diamond set.
EDGE_THINGS = {2: ("main1", "m1", "M1"), 52: ("main8", "m8", "M8Nb")}
assert {d["target"] for d in SPEC["drops"] if d["view"] == "main1"} >= {"m1.puz1", "m1.puz2"}, \
    "main1's disc takes no Bones"
assert {d["target"] for d in SPEC["drops"] if d["view"] == "main8"} >= {f"m8.n{k}" for k in range(1, 6)}, \
    "main8's disc takes no Diamonds"

# Room 1's two niches, each seen at the other's close-up's edge: {close-up: the niche beside it}.
NICHE_BESIDE = {1: 2, 2: 1}
assert all(SCENE_OF[a] == SCENE_OF[b] and R.prop(a) == R.prop(b) == "niche" and len(LYING[b]) == 1
           for a, b in NICHE_BESIDE.items()), NICHE_BESIDE
CLOSEUP_SIGNS = {}  # {close-up: the lines its object's sign is drawn in, on its frame}
NEIGHBOUR_SIGN_LINES = {}  # {(close-up, neighbour): the lines the neighbour's sign is drawn in there}
NEIGHBOUR_SIGNS = {}  # {close-up: the neighbours whose signs it draws}
for z in range(1, 74):
    if z not in SCENE_OF:
        continue
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE, sym="Puz{}Nb")
    box = R.box(z)
    if z in EDGE_THINGS:
        # A scene's thing at the close-up's edge, its places drawn on it as in its room, where the
        # level takes the same drops (main1's disc, beside the right niche) or, a copy, shows them
        # as they stand (main8's, beside its ring).
        room, thing, sym = EDGE_THINGS[z]
        seen = level_art.seen_beside(ART[room]["places"][thing], ART[view]["places"][thing])
        assert seen, f"{view} shows {thing} cut both ways"
        fx, fy, k = seen
        tx, ty = ART[room]["places"][thing][:2]
        copy = " noinput nochildinput" if sym.endswith("Nb") else ""
        w(f"    place {thing} {sym} x={fx(tx):.1f} y={fy(ty):.1f} sx={k:.3f} sy={k:.3f}{copy}")
    level_art.closeup_back(w, BTN)
    if z in HINTS:
        # A board's hint stands right of its goal lamp, clear of the item-name strip.
        level_art.closeup_hint(w, HINTS[z], z in SKIPS, by_skip=(660, 300))
    if view in SIGN_OF and z not in SKIPS:   # the sign it bears in its room (a board covers its own)
        _first = len(out)
        level_art.room_sign(w, SIGN_OF[view], *level_art.render_sign_of(view, box, PROP, z in DROPS))
        CLOSEUP_SIGNS[z] = out[_first:]
    # Its neighbours the close-up shows bear their room signs on them as in the room: a niche up
    # close beside a plain sphere read as the one niche with a sign, Room 2's pedestal beside a
    # chest with no diamond on it.
    for _nb, _nbox in sorted(ART[view].get("places", {}).items()) if z not in SKIPS else ():
        _m = level_art.number(_nb, "zoom")
        if _nb == view or _nb not in SIGN_OF or _m in SKIPS or not _nbox:
            continue
        _sx, _sy, _d = level_art.render_sign_of(_nb, _nbox, PROP, _m in DROPS)
        if _sx >= 0 and _sy >= 46 and _sx + _d <= 724 and _sy + _d <= 414:
            _first = len(out)
            level_art.room_sign(w, SIGN_OF[_nb], _sx, _sy, _d)
            NEIGHBOUR_SIGNS.setdefault(z, []).append(_m)
            NEIGHBOUR_SIGN_LINES[(z, _m)] = (out[_first:], (_sx, _sy, _d))
    if z in NICHE_BESIDE:
        # The other niche at its edge, its items drawn in it as in the room, and a tap on it leads
        # there: room 1's right Bone, drawn in the room, stood bare in the left niche's close-up.
        nb = NICHE_BESIDE[z]
        nx, ny, nw, nh = ART[view]["places"][f"zoom{nb}"]
        assert nx < 724 and nx + nw > 0, f"{view} does not show zoom{nb}"
        k = round(min(2.0, max(1.0, nw / 160)), 2)
        x, y = R.lying_at(nb, view, k)
        w(f"    place zoom{nb} Place x={nx} y={ny} sx={nw / 100:.2f} sy={nh / 100:.2f} alpha=0")
        for i, (path, item) in enumerate(LYING[nb]):
            w(f"    place {path} Item frame={item} stop x={x} y={y} sx={k} sy={k} noinput")
    if z in LYING:
        k = round(min(2.0, max(1.0, box[2] / 160)), 2)
        x, y = R.lying_at(z, view, k)
        for i, (path, item) in enumerate(LYING[z]):
            dx = round((i - (len(LYING[z]) - 1) / 2) * 52 * k)
            w(f"    place {path} Item frame={item} stop x={x + dx} y={y} sx={k} sy={k}")
    elif z == 69:
        # The maze's board, a rim wider than the maze drawn on it, over its panel's render.
        w(f"    shape _ rect x=114 y=80 w=440 h=320 {PANEL} noinput")
        w("    place puz69 Puz69 x=0 y=0")
        w("    place maze MazeWalls x=0 y=0")
        w(f"    place end MazeEnd x={maze_x(582)} y=330")
        w(f"    place player Marker x={maze_x(200)} y=360")
        # The four arrows left of the maze, clear of the strip on the right.
        for k, ((x, y), sign) in enumerate(zip([(48, 276), (84, 312), (12, 312), (48, 348)], "\u25b2\u25b6\u25c0\u25bc"), 1):
            w(f"    button S{k} x={x} y={y} w=36 h=36 {BTN} label=\"{sign}\" colour=#FFF4D8")
        w("    place rule MazeWords x=130 y=48 noinput")
        level_art.skip_panel(w, SKIPS[z], BTN)
    elif z in SKIPS:
        w(f"    place puz{z} Puz{z} x=160 y=90")
        if z in BOARD_GATES:
            # Over the board, the sign of the gate it opens (OpensGate): entered by a tap on that
            # gate, the board on its own panel read as the wrong thing opening.
            w(f"    place opens OpensGate{z} x={OPENS_AT[0] + level_art.SIGN_ITEM + 4} y={OPENS_AT[1]} noinput")
        if z in TRADES:
            w(f"    place rule {TRADES[z]} x={RULE_X.get(z, 160)} y=356 noinput")
        if z == 71:
            # Over the board, shown a moment when a ball meets a block (the level shows it): the
            # board put back at once read as a ball that did nothing when tapped.
            w("    place runreset RunResetWords x=160 y=46 hidden noinput")
        skip = next(s for s in SPEC["skippable"] if s["view"] == f"zoom{z}")
        if SPEC.board(z) and skip["clueToggle"] and not skip["toggleArmed"]:
            # A goal that stands as drawn: right of the board, clear of the strip.
            w(f"    place hint Goal{z} x=505 y=110")
        elif SPEC.board(z) and skip["clueToggle"]:
            # Under the video button, clear of the strip on the right; lit, the goal shows below it.
            w(f"    place hint GoalToggle{z} x={TOGGLE_AT[0]} y={TOGGLE_AT[1]}")
            # Its words under it, saying what it toggles: an unlabelled lamp was found only by
            # chance, and the board's goal with it; named "Goal" alone it read as a label.
            if z in LAMP_WORDS_AT:
                w(f"    place goalwords GoalToggleWords x={LAMP_WORDS_AT[z][0]} y={LAMP_WORDS_AT[z][1]} noinput")
        level_art.skip_panel(w, SKIPS[z], BTN)
        if z in OFFERS:
            level_art.challenge_offer(w, z)
    elif z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in BARE:
        # A bare ring that looks like the room's others, which hold a code or take an item: it says
        # that it takes nothing, and an item let go on it is refused with the sign the places
        # that take items show (the level shows it), where nothing answered before.
        ux, uy = level_art.render_under(box, 440, 44)
        w(f"    place barewords {'BareWords' if view in SIGN_OF else 'BarePlainWords'} x={ux} y={uy} noinput")
        w(f"    place bare Area x={box[0]} y={box[1]} sx={box[2] / 100:.2f} sy={box[3] / 100:.2f} noinput")
        w(f"    place bare_refused {level_art.REFUSED_SIGN} x={box[0] + box[2] // 2 - level_art.REFUSED_D // 2} "
          f"y={box[1] + box[3] // 2 - level_art.REFUSED_D // 2} hidden noinput")
    if z in LOCK_WORDS:
        # Under the object, over the progress bar of a press panel.
        lx, ly = level_art.render_under(box, 440, 44, bottom=392)
        w(f"    place lockwords {LOCK_WORDS[z]} x={lx} y={ly} noinput")
    if z == 12:
        gx, gy = level_art.render_beside(box, 118, 118)
        w(f"    place goal Goal12 x={gx} y={gy} noinput")
        # The rule in words under the board: the plate alone read as a pattern to match.
        tx, ty = level_art.render_under(box, TILE_WORDS_W, 44, bottom=392)
        tx = min(tx, gx - 6 - TILE_WORDS_W)
        assert tx >= 100, "zoom12's rule runs into the Back button"
        assert not level_art._meets((tx, ty, TILE_WORDS_W, 44), (gx, gy, 118, 118)), "zoom12's rule covers its goal"
        w(f"    place rule TileWords x={tx} y={ty} noinput")
    if z == RACK_CLUE:
        rx, ry = level_art.render_under(box, 284, 116)
        rack_setting(rx, ry)
    level_art.render_machines(w, box, z in LOCKS, z in TAPS)
    if z in CLUES and f"puz{z}" not in PUZ and z not in GATES:
        # Cut on its object's face: the clue on a plate of its own.
        cx, cy = R.stage(z, 0.0, R.middle(z))
        level_art.view_clue(w, CLUES[z], "#F4E6C0", (cx - 180, cy - 20, 360))
for i in range(1, 11):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    if i in VIEW_CLIPS:
        w(f"    place {VIEW_CLIPS[i]} In{i} x=250 y=130")
    else:
        w("    place page CluePage x=250 y=130 noinput")
        if i in NOT_PAPER:
            w(f"    place _ Item frame={VIEW_ITEM[i]} stop x=331 y=138 sx=3 sy=3 noinput")
        if view_clue(i):
            clue_line(view_clue(i), 270, 266 if i in NOT_PAPER else 200)
w("  frame promopg")
# Room 1's niches each show the other's sign, Room 2's pedestal the diamond chest's beside it.
assert {2} <= set(NEIGHBOUR_SIGNS.get(1, [])) and {1} <= set(NEIGHBOUR_SIGNS.get(2, [])) and \
    {6} <= set(NEIGHBOUR_SIGNS.get(8, [])), NEIGHBOUR_SIGNS
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 23, LAST, flyer="overlaps")
level_art.board_goals(SPEC, out, avoid=NEIGHBOURS)


def name_goals():
    """The word "Goal" by each goal plate the kit laid on a board's close-up: under it, else at its
    right, shrunk to stay clear of the strip. A bare plate of coloured pieces beside the board read
    as one more thing to work, not as what the board must come to."""
    num = r"(-?[\d.]+)"
    named = []
    for z in sorted(SKIPS):
        frame = out.index(f"  frame zoom{z}")
        end = next((i for i in range(frame + 1, len(out)) if not out[i].startswith("    ")), len(out))
        at = next((i for i in range(frame + 1, end) if re.match(rf"^    place goal Goal_puz{z} ", out[i])), None)
        if at is None:
            continue
        x, y = (float(re.search(rf" {k}={num}", out[at]).group(1)) for k in ("x", "y"))
        head = next(ln for ln in out if ln.startswith(f"symbol Goal_puz{z} "))
        pw, ph = (float(re.search(rf" {k}={num}", head).group(1)) for k in ("w", "h"))
        if y + ph + 4 + 44 <= 470:  # the stage's foot, 10 px kept
            line = f"    place goalwords GoalWords x={x:g} y={y + ph + 4:g} noinput"
        else:
            k = min(1.0, (724 - x - pw - 4) / 84)
            assert k >= 0.8, f"zoom{z}'s goal plate leaves no room for its name"
            line = f"    place goalwords GoalWords x={x + pw + 4:g} y={y:g} sx={k:.2f} sy={k:.2f} noinput"
        out.insert(at + 1, line)
        named.append(z)
    return named


assert name_goals() == [68, 70, 72], "the boards' goal plates"
# A way a solve opens is seen opening.
# A clip that waits on a stage (zoom11's lever to pull) opens only after it.
level_art.show_ways_opening(out, SPEC, after_stages=True)
# The neighbours' copies, once the ways' openings are in the room's copies: a door beside stands
# open as the room shows it.
R.beside_copies(out, {n: R.neighbours(n, BESIDE) for n in range(1, 74) if n in SCENE_OF}, level_art.WAITING_AREA,
                 NOT_BESIDE)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 23, locks=True)
# main5's door says an item goes there under its Bow and Arrow hollows, clear of them: over the
# door's middle it covered the hollows it spoke of. Clear of the chest at its left too.
out[:] = "\n".join(out).split("\n")
_at = next(i for i, ln in enumerate(out) if re.match(r"^    place mn5_waiting WaitingItem ", ln))
_mn5 = next(ln for ln in out if re.match(r"^    place mn5 Mn5 ", ln))
_mx, _my, _mk = (float(re.search(rf" {k}=(-?[\d.]+)", _mn5).group(1)) for k in ("x", "y", "sx"))
_head = next(i for i, ln in enumerate(out) if ln.startswith("symbol Mn5 "))
_hollows = [tuple(float(v) for v in m.groups()) for ln in out[_head + 1:]
            for m in [re.match(r"^  shape _ rect x=(-?[\d.]+) y=(-?[\d.]+) w=([\d.]+) h=([\d.]+) .*span=1\.\.", ln)] if m]
_hollows = _hollows[:2]
assert len(_hollows) == 2, _hollows
_low = max(_my + (y + h) * _mk for _, y, _, h in _hollows)
_left = min(_mx + x * _mk for x, _, _, _ in _hollows)
assert _left + level_art.WAITING_W <= level_art.WAITING_AREA[2], "main5's door sign runs under the strip"
out[_at] = re.sub(r" x=\S+ y=\S+", f" x={round(_left)} y={round(_low + 6)}", out[_at])
assert round(_low + 6) + level_art.WAITING_H <= level_art.WAITING_AREA[3], "main5's door sign runs off the play area"
# zoom32's picture, drawn as the pictures that lead to boards, opens at a tap to give a Diamond:
# it says so, or the last Diamond is never found.
level_art.tap_to_open_words(out, SPEC, 23, views=("zoom",))
# A lock still waiting for its clue says where that clue lies.
# Worded as the player reads them: what to do and where, "this room" for the lock's own room.
UNARMED_TEXTS = level_art.sign_waiting_locks(out, SPEC, 23, level_art.hint_cards(SPEC, CARD_OVERRIDES), plain=True)
assert UNARMED_TEXTS and not any(t.startswith("Not ready") for ts in UNARMED_TEXTS.values() for t in ts), \
    "every waiting sign of level 23 says what to do (not_ready_signs heads them)"


def keep_sign(z):
    """Close-up z's waiting sign kept once its clue is seen, until its lock opens: the same sign
    as `lockwords` under it, which the engine does not hide with the clue seen."""
    at = next(i for i, ln in enumerate(out) if re.match(rf"^\s+place puz{z}_unarmed ", ln))
    out.insert(at, re.sub(rf"place puz{z}_unarmed ", "place lockwords ", out[at]))


def tile_sign(z, sym):
    """Close-up z's waiting sign in place of the kit's: the words `sym`, where its lockwords stood."""
    at = next(i for i, ln in enumerate(out) if re.match(rf"^\s+place puz{z}_unarmed ", ln))
    old = out[at].split()[2]
    assert [ln for ln in out if re.match(rf"^\s+place \S+ {old} ", ln)] == [out[at]], f"{old} serves another lock"
    lx, ly = level_art.render_under(R.box(z), 440, 44, bottom=392)
    out[at] = f"    place puz{z}_unarmed {sym} x={lx} y={ly} noinput"
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {old} "))
    end = next(i for i in range(head + 1, len(out)) if not out[i].startswith("  "))
    del out[head:end]
    del UNARMED_TEXTS[old]


for _z, _sym in TILE_SIGN.items():
    tile_sign(_z, _sym)
for _z in sorted(LOCK_WORDS_KEPT):
    keep_sign(_z)

# Room 2's diamond chest wakes once the eye chest beside it is open: its code lies inside that one.
# "Shown somewhere in this room", by the two codes on the wall, sent a player to try those on it.
_LOCKS = SPEC.locks()
INSIDE_LOCKS = {z: level_art.number(lock["clue"], "puzzlesolved") for z, lock in _LOCKS.items()
                if lock["clue"] and _LOCKS.get(level_art.number(lock["clue"], "puzzlesolved") or 0, {}).get("solved")
                == lock["clue"]}
assert INSIDE_LOCKS == {6: 5} and SCENE_OF[6] == SCENE_OF[5] and R.prop(5) == "chest", INSIDE_LOCKS
INSIDE_WORDS = [
    "Its code lies inside the chest with this sign, in this room: open that one first.",
    "رمزه داخل الصندوق الذي يحمل هذه العلامة في هذه الغرفة: افتحه أولًا.",
    "Dens kode ligger inde i kisten med dette tegn i dette rum: åbn den først.",
    "Son code est dans le coffre à ce signe, dans cette salle : ouvrez-le d'abord.",
    "Sein Code liegt in der Truhe mit diesem Zeichen in diesem Raum: öffne sie zuerst.",
    "Ο κωδικός του είναι μέσα στο σεντούκι με αυτό το σήμα σε αυτόν τον χώρο: άνοιξέ το πρώτα.",
    "Il suo codice è dentro il baule con questo segno, in questa sala: aprilo prima.",
    "暗号はこの部屋の、この印の箱の中にある。先にそれを開けよう。",
    "암호는 이 방에서 이 표시가 있는 상자 안에 있어요. 그것부터 여세요.",
    "Kodnya di dalam peti bertanda ini di bilik ini: buka yang itu dahulu.",
    "Jego kod leży w skrzyni z tym znakiem w tej sali: najpierw otwórz tamtą.",
    "O código dele está dentro do baú com este sinal, nesta sala: abra esse primeiro.",
    "Его код лежит в сундуке с этим знаком в этом зале: сначала откройте его.",
    "Su código está dentro del cofre con este signo, en esta sala: ábrelo primero.",
    "Dess kod ligger i kistan med detta tecken i det här rummet: öppna den först.",
    "Şifresi bu odadaki bu işaretli sandığın içinde: önce onu aç.",
    "Mã của nó nằm trong rương có dấu này ở phòng này: hãy mở nó trước."]


def inside_sign(z, holder):
    """Close-up z's waiting sign in place of the kit's: the sign the chest `holder` bears in the
    room on a plate at its left, as an item a sign names stands, and the words that its code lies
    in that chest, to open first."""
    sym = f"UnarmedInside{SCENE_OF[z]}Of{holder}"
    at = next(i for i, ln in enumerate(out) if re.match(rf"^\s+place puz{z}_unarmed ", ln))
    old = out[at].split()[2]
    assert [ln for ln in out if re.match(rf"^\s+place \S+ {old} ", ln)] == [out[at]], f"{old} serves another lock"
    h, left = 44, level_art.SIGN_ITEM + 4
    x = float(re.search(r" x=(-?[\d.]+)", out[at]).group(1))
    out[at] = re.sub(rf" {old} x=\S+", f" {sym} x={x + left:g}", out[at])
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {old} "))
    end = next(i for i in range(head + 1, len(out)) if not out[i].startswith("  "))
    lines = [f"symbol {sym} languages tag=Word autoplay=no shape=rect w=360 h={h} radius=6 fill=#2B2116 alpha=0.85",
             f"  shape _ rect x={-left} y={(h - level_art.SIGN_ITEM) // 2} w={level_art.SIGN_ITEM} "
             f"h={level_art.SIGN_ITEM} radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput"]
    level_art.room_sign(lines.append, SIGN_OF[f"zoom{holder}"], -left + 5, (h - level_art.SIGN_ITEM) // 2 + 5,
                        level_art.SIGN_ITEM - 10, indent="  ")
    out[head:end] = lines
    del UNARMED_TEXTS[old]
    UNARMED_TEXTS[sym] = INSIDE_WORDS


for _z, _holder in INSIDE_LOCKS.items():
    inside_sign(_z, _holder)


def swap_sign(z, lines, texts):
    """Close-up z's waiting sign in place of the kit's: the symbol `lines` write (its head first),
    at the kit's sign's place moved right by the item plate it draws at its left and up by what it
    is taller, so it stays clear of the object under it; `texts` its words."""
    sym = lines[0].split()[1]
    h = int(re.search(r" h=(\d+)", lines[0]).group(1))
    at = next(i for i, ln in enumerate(out) if re.match(rf"^\s+place puz{z}_unarmed ", ln))
    old = out[at].split()[2]
    assert [ln for ln in out if re.match(rf"^\s+place \S+ {old} ", ln)] == [out[at]], f"{old} serves another lock"
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {old} "))
    end = next(i for i in range(head + 1, len(out)) if not out[i].startswith("  "))
    old_h = int(re.search(r" h=(\d+)", out[head]).group(1))
    had_plate = any("place _ Slot " in ln for ln in out[head:end])
    x, y = (float(re.search(rf" {k}=(-?[\d.]+)", out[at]).group(1)) for k in ("x", "y"))
    left = 0 if had_plate else level_art.SIGN_ITEM + 4
    out[at] = re.sub(rf" {old} x=\S+ y=\S+", f" {sym} x={x + left:g} y={y - max(0, h - old_h):g}", out[at])
    out[head:end] = lines
    del UNARMED_TEXTS[old]
    UNARMED_TEXTS[sym] = texts


# Room 6's chest takes its code once both its halves are seen: Room 5's eye ring, and the paper of
# Room 5 that says it again, tapped open. "Shown in Room 5" sent a player who had read the ring to
# enter it, refused, with the paper still to find: the sign draws the paper and names the ring.
PAIRED_LOCKS = {31: (24, 30)}  # lock: (the paper, the close-up showing its match)
for _z, (_paper, _seen) in PAIRED_LOCKS.items():
    assert _LOCKS[_z]["clue"] == "puzzlesolved2" and any(
        s["flag"] == "puzzlesolved2" and s["when"] == "i45_hit" for s in SPEC["views"][f"zoom{_seen}"]["sets"]) \
        and PUZ["in8"]["clickOpen"] == "i45_hit" and VIEW_ITEM[8] == _paper, "zoom31's code is no longer read twice"
    _wait = level_art.plain_wait(SPEC, f"zoom{_z}", ("pair", SCENE_OF[_seen], _paper))
    _lines = []
    _texts = level_art.unarmed_signs(_lines.append, {level_art.unarmed_symbol(*_wait): _wait})
    swap_sign(_z, _lines, next(iter(_texts.values())))

# Room 2's moon chest takes its code once its paper is read and the panel bearing its sign is seen,
# whichever comes second: "find its match in this room" left the thing to look at unnamed, and a
# player who had read the paper had the right code refused until the panel was happened on. The
# sign draws the paper and the panel's sign, and names the panel.
MATCH_PANELS = {5: (3, 3)}  # lock: (the paper, the close-up of the panel showing its match)
MATCH_PANEL_WORDS = [
    "Its code: find this item and tap it in your bag, then look at the panel with this sign in this room.",
    "رمزه: جد هذا الغرض وانقره في حقيبتك، ثم انظر إلى اللوحة التي تحمل هذه العلامة في هذه الغرفة.",
    "Koden: find denne ting og tryk på den i tasken, og se så på panelet med dette tegn i dette rum.",
    "Son code : trouvez cet objet et touchez-le dans le sac, puis regardez le panneau à ce signe dans cette salle.",
    "Der Code: finde dieses Ding und tippe es in der Tasche an, dann sieh dir die Tafel mit diesem Zeichen in diesem Raum an.",
    "Ο κωδικός: βρες αυτό το αντικείμενο, πάτησέ το στην τσάντα και κοίτα τον πίνακα με αυτό το σήμα σε αυτόν τον χώρο.",
    "Il codice: trova questo oggetto e toccalo nella borsa, poi guarda il pannello con questo segno in questa sala.",
    "暗号：この物を見つけて持ち物でタップし、この部屋のこの印のパネルを見よう。",
    "암호: 이 물건을 찾아 가방에서 누르고, 이 방에서 이 표시가 있는 판을 살펴보세요.",
    "Kodnya: cari barang ini dan ketik dalam beg, kemudian lihat panel bertanda ini di bilik ini.",
    "Kod: znajdź ten przedmiot i dotknij go w torbie, potem obejrzyj panel z tym znakiem w tej sali.",
    "O código: encontre este item e toque nele na bolsa, depois olhe o painel com este sinal nesta sala.",
    "Код: найдите этот предмет и коснитесь его в сумке, затем осмотрите панель с этим знаком в этом зале.",
    "El código: encuentra este objeto y tócalo en la bolsa, luego mira el panel con este signo en esta sala.",
    "Koden: hitta den här saken och tryck på den i väskan, titta sedan på panelen med detta tecken i det här rummet.",
    "Şifre: bu eşyayı bul ve çantada ona dokun, sonra bu odada bu işaretli panele bak.",
    "Mã: tìm vật này và chạm vào nó trong túi, rồi xem tấm bảng có dấu này trong phòng này."]
for _z, (_paper, _seen) in MATCH_PANELS.items():
    assert _LOCKS[_z]["clue"] == "puzzlesolved1" and any(
        s["flag"] == "puzzlesolved1" and s["when"] == "i40_hit" for s in SPEC["views"][f"zoom{_seen}"]["sets"]) \
        and VIEW_ITEM[1] == _paper and SCENE_OF[_seen] == SCENE_OF[_z] and R.prop(_seen) == "panel" \
        and f"zoom{_seen}" in SIGN_OF, "the moon chest's code is no longer read on its paper and its panel"
    _sym = f"UnarmedPanel{SCENE_OF[_z]}Of{_paper}At{_seen}"
    _h = 44
    _lines = [f"symbol {_sym} languages tag=Word autoplay=no shape=rect w=360 h={_h} radius=6 fill=#2B2116 alpha=0.85"]
    # The paper's plate, then the panel's sign on one of its own beside it, in the words' order.
    _left = level_art.SIGN_ITEM + 4
    level_art.sign_item(lambda ln: _lines.append(re.sub(r" x=(-?[\d.]+)", lambda m: f" x={float(m.group(1)) - _left:g}",
                                                         ln, count=1)), _paper, h=_h)
    _lines.append(f"  shape _ rect x={-_left} y={(_h - level_art.SIGN_ITEM) // 2} w={level_art.SIGN_ITEM} "
                  f"h={level_art.SIGN_ITEM} radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
    level_art.room_sign(_lines.append, SIGN_OF[f"zoom{_seen}"], -_left + 5, (_h - level_art.SIGN_ITEM) // 2 + 5,
                        level_art.SIGN_ITEM - 10, indent="  ")
    swap_sign(_z, _lines, MATCH_PANEL_WORDS)
    # Moved right by half the second plate, so that the sign stands where it stood, centred.
    _at = next(i for i, ln in enumerate(out) if re.match(rf"^\s+place puz{_z}_unarmed ", ln))
    out[_at] = re.sub(r" x=(-?[\d.]+)", lambda m: f" x={float(m.group(1)) + _left // 2:g}", out[_at], count=1)

# Room 3's waves pad reads its code on the paper Room 2's disc gives once its three Eggs are in:
# "found in Room 2" sent a player holding Room 3's paper, and having spent Room 2's own, to papers
# they had, never to the disc.
DISC_PAPER = {19: (8, 10)}  # pad: (the paper, the disc that gives it)
DISC_PAPER_WORDS = [
    "Its code is on this item, which the disc in {room} gives once filled: tap it in your bag.",
    "رمزه على هذا الغرض، الذي يعطيه القرص في {room} حين يمتلئ: انقره في حقيبتك.",
    "Koden står på denne ting, som skiven i {room} giver, når den er fyldt: tryk på den i tasken.",
    "Son code est sur cet objet, que donne le disque ({room}) une fois rempli : touchez-le dans le sac.",
    "Der Code steht auf diesem Ding, das die Scheibe in {room} gibt, wenn sie voll ist: tippe es in der Tasche an.",
    "Ο κωδικός είναι σε αυτό το αντικείμενο, που δίνει ο δίσκος ({room}) όταν γεμίσει: πάτησέ το στην τσάντα.",
    "Il codice è su questo oggetto, che il disco ({room}) dà una volta pieno: toccalo nella borsa.",
    "暗号はこの物にある。{room}の円盤を埋めると手に入る。持ち物でタップしよう。",
    "암호는 이 물건에 있어요. {room}의 원판을 채우면 얻어요. 가방에서 누르세요.",
    "Kodnya pada barang ini, yang diberi cakera di {room} apabila penuh: ketik dalam beg.",
    "Kod jest na tym przedmiocie, który daje tarcza ({room}), gdy się zapełni: dotknij go w torbie.",
    "O código está neste item, que o disco ({room}) dá quando cheio: toque nele na bolsa.",
    "Код на этом предмете, его даёт диск ({room}), когда заполнен: коснитесь его в сумке.",
    "El código está en este objeto, que da el disco ({room}) una vez lleno: tócalo en la bolsa.",
    "Koden står på den här saken, som skivan i {room} ger när den är fylld: tryck på den i väskan.",
    "Şifre bu eşyada; onu {room} içindeki disk dolunca verir: çantada ona dokun.",
    "Mã ở trên vật này, do chiếc đĩa ở {room} trao khi được lấp đầy: chạm vào nó trong túi."]
for _z, (_paper, _disc) in DISC_PAPER.items():
    assert PUZ[f"puz{_disc}"]["rewards"] == [_paper] and VIEW_ITEM[5] == _paper and \
        PUZ[f"puz{_z}"]["taps"]["clue"] == "i43_hit" and SOCKETS.get(_disc), "the pad's paper comes from elsewhere"
    _sym = f"UnarmedDisc{SCENE_OF[_disc]}Of{_paper}"
    _lines = [f"symbol {_sym} languages tag=Word autoplay=no shape=rect w=360 h=50 radius=6 fill=#2B2116 alpha=0.85"]
    level_art.sign_item(_lines.append, _paper, h=50)
    swap_sign(_z, _lines, [t.format(room=r.format(SCENE_OF[_disc]))
                           for t, r in zip(DISC_PAPER_WORDS, caption_blocks.ROOM)])

# Room 5's chest reads its code on the box Room 4's figure hollow gives once Room 5's figure is in:
# "found in Room 4" sent a player to a room where the box was not yet to be seen.
GIVEN_PAPER = {27: (20, 24, 21)}  # lock: (the item its code is on, the place that gives it, what goes in)
GIVEN_PAPER_WORDS = [
    "Its code is on this item: {room} gives it for a figure found in this room. Look at it in your bag.",
    "رمزه على هذا الغرض: تعطيه {room} مقابل تمثال من هنا. انظر إليه في حقيبتك.",
    "Koden står på denne ting: {room} giver den for en figur fra dette rum. Se på den i tasken.",
    "Son code est sur cet objet : {room} le donne contre une figurine de cette salle. Regardez-le dans le sac.",
    "Der Code steht auf diesem Ding: {room} gibt es für eine Figur aus diesem Raum. Sieh es in der Tasche an.",
    "Ο κωδικός είναι σε αυτό το αντικείμενο: το δίνει ο {room} για ένα αγαλματίδιο αυτού του χώρου. Κοίτα το στην τσάντα.",
    "Il codice è su questo oggetto: {room} lo dà per una statuina di questa sala. Guardalo nella borsa.",
    "暗号はこの物にある。この部屋の像を{room}に置くと手に入る。持ち物で見よう。",
    "암호는 이 물건에 있어요. 이 방의 조각상을 {room}에 놓으면 얻어요. 가방에서 살펴보세요.",
    "Kodnya pada barang ini: {room} memberinya untuk patung dari bilik ini. Lihat dalam beg.",
    "Kod jest na tym przedmiocie: {room} daje go za figurkę z tej sali. Obejrzyj go w torbie.",
    "O código está neste item: {room} o dá por uma estatueta desta sala. Olhe-o na bolsa.",
    "Код на этом предмете: {room} даёт его за фигурку из этого зала. Осмотрите его в сумке.",
    "El código está en este objeto: {room} lo da por una figura de esta sala. Míralo en la bolsa.",
    "Koden står på den här saken: {room} ger den för en figur från det här rummet. Titta på den i väskan.",
    "Şifre bu eşyada: {room} onu bu odadaki bir heykelcik için verir. Çantada ona bak.",
    "Mã ở trên vật này: {room} trao nó để đổi lấy một tượng nhỏ ở phòng này. Hãy xem nó trong túi."]
for _z, (_paper, _place, _figure) in GIVEN_PAPER.items():
    assert _LOCKS[_z]["clue"] == "i11_hit" and PUZ[f"puz{_place}"]["rewards"] == [_paper] and \
        DROPS[_place] == [_figure] and level_art.item_room(SPEC, _figure) == SCENE_OF[_z] != SCENE_OF[_place], \
        "the chest's box is no longer given in another room for a figure of the chest's own"
    _sym = f"UnarmedGiven{SCENE_OF[_place]}Of{_paper}"
    _lines = [f"symbol {_sym} languages tag=Word autoplay=no shape=rect w=360 h=44 radius=6 fill=#2B2116 alpha=0.85"]
    level_art.sign_item(_lines.append, _paper, h=44)
    swap_sign(_z, _lines, [t.format(room=r.format(SCENE_OF[_place]))
                           for t, r in zip(GIVEN_PAPER_WORDS, caption_blocks.ROOM)])

# A hollow that takes one item found in another room says so at a tap on it and when it refuses
# another: the item it takes and its room, as other levels' one-item places do. Room 4's figure
# hollow refused two tiles with the bare disc, and nothing there said its figure lies in Room 5.
TAKES_PLACES = {n: ("takes", level_art.item_room(SPEC, items[0]), items[0]) for n, items in DROPS.items()
                if n in SCENE_OF and len(items) == 1 and f"puz{n}" in PUZ
                and level_art.item_room(SPEC, items[0]) not in (None, SCENE_OF[n])}
assert set(TAKES_PLACES) == {15, 24, 37}, TAKES_PLACES
TAKES_Y = 96  # over the niche, clear of its sign under it and of the hint button at its right


_lines = []
UNARMED_TEXTS.update(level_art.unarmed_signs(_lines.append, {f"zoom{n}": v for n, v in TAKES_PLACES.items()}))
_head = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level23 "))
out[_head:_head] = "\n".join(_lines).split("\n")
for _n, _wait in sorted(TAKES_PLACES.items()):
    level_art.takes_sign(out, 23, f"puz{_n}", _n, _wait, at=(400 - (360 - level_art.SIGN_ITEM - 4) // 2, TAKES_Y))


def clip_on_closeup(n):
    """Where close-up n places its clip Puz<n> (the line's index in `out`, its x, y and scale) and
    the clip symbol's own lines."""
    num = r"(-?[\d.]+)"
    at = next(i for i, ln in enumerate(out) if re.match(rf"^    place puz{n} Puz{n} ", ln))
    placed = tuple(float(re.search(rf" {k}={num}", out[at]).group(1)) for k in ("x", "y", "sx"))
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol Puz{n} "))
    body = []
    for ln in out[head + 1:]:
        if ln.startswith("symbol "):
            break
        body.append(ln)
    return at, placed, body


def back_wheels():
    """A dark backing under each code wheel of a lock that waits for its clue, on its close-up,
    under the lock's clip: faded while it waits, a wheel let the render's orange glint in its slot
    through over its digit, and a waiting lock's "1"s read as blanks."""
    num = r"(-?[\d.]+)"
    for n, lock in sorted(_LOCKS.items()):
        if not lock["clue"]:
            continue
        at, (cx, cy, ck), body = clip_on_closeup(n)
        wheels = [ln for ln in body if re.match(r"^  place q\d+ Wheel ", ln)]
        assert len(wheels) == len(LOCKS[n]), f"zoom{n}'s wheels"
        plates = []
        for ln in wheels:
            x, y, k = (float(re.search(rf" {a}={num}", ln).group(1)) for a in ("x", "y", "sx"))
            plates.append(f"    shape _ rect x={cx + x * ck:.1f} y={cy + y * ck:.1f} w={34 * k * ck:.1f} "
                          f"h={48 * k * ck:.1f} radius=4 fill=#15110D noinput")
        out[at:at] = plates


back_wheels()


def on_area(x, y, d):
    """Whether a sign d wide at x, y stands whole on the play area, clear of the bar and the strip."""
    return x >= 0 and y >= 46 and x + d <= 724 and y + d <= 414


def clear_of(parts, sign, right_edge, least=30):
    """Where a sign (x, y, d) stands clear of a panel's `parts` (boxes): where it is, else shrunk
    where it stands (to `least` at the least), else in the gap right of them up to `right_edge`, as
    large as that leaves (at least 26); None where none of these is clear."""
    sx, sy, d = sign

    def clear(x, y, dd):
        return not any(level_art._meets((x, y, dd, dd), b) for b in parts)
    if clear(sx, sy, d):
        return sign
    top = min(y for _, y, _, _ in parts)
    bottom = max(y + bh for _, y, _, bh in parts)
    right = max(x + bw for x, _, bw, _ in parts)
    below = sy + d / 2 > (top + bottom) / 2   # a drop target's sign stands at its foot
    small = round(sy + d - bottom - 4 if below else top - 4 - sy)
    beside = round(min(d, right_edge - right - 10))
    if small >= least and clear(sx + (d - small) / 2, sy + d - small if below else sy, small):
        return round(sx + (d - small) / 2), round(sy + d - small if below else sy), small
    if beside >= 26 and clear(round(right + (right_edge - right - beside) / 2), round(top), beside):
        return round(right + (right_edge - right - beside) / 2), round(top), beside
    return None


def signs_clear_of_panels():
    """A lock's or press panel's sign, up close, clear of its stones and of the opening its clip
    shows once open (the sign stands at the face's top, where a panel of three rows has its first
    stones and an opened panel its rim): room 3's moon pad hid its moon under its stone 2, and the
    opened star panel's rim ran over its star, as the opened gates' rims ran over theirs. Where it
    meets them the sign shrinks where it stands, else goes into the face's gap right of them, as
    large as that leaves. Where the object stands at another close-up's edge, its sign there moves
    with it: left where its room has it, room 9's moon panel beside the niche bore its moon over the
    ring it takes its ball in."""
    num = r"(-?[\d.]+)"
    for z, drawn in sorted(CLOSEUP_SIGNS.items()):
        if z not in TAPS and z not in LOCKS and z not in GATES:
            continue
        frame = out.index(f"  frame zoom{z}")
        first = next(i for i in range(frame, len(out)) if out[i:i + len(drawn)] == drawn)
        last = first + len(drawn)
        _, (cx, cy, ck), body = clip_on_closeup(z)
        parts = []
        for ln in body:
            m = re.match(rf"^  place q\d+ Two x={num} y={num} sx={num} ", ln)
            if m:
                x, y, k = map(float, m.groups())
                parts.append((cx + x * ck, cy + y * ck, 44 * k * ck, 44 * k * ck))
            m = re.match(rf"^  shape opening rect x={num} y={num} w={num} h={num} ", ln)
            if m:
                x, y, bw, bh = map(float, m.groups())
                parts.append((cx + x * ck, cy + y * ck, bw * ck, bh * ck))
        sign = level_art.render_sign_of(f"zoom{z}", R.box(z), PROP, z in DROPS)
        bx, _, bw, _ = R.box(z)
        place = clear_of(parts, sign, bx + bw)
        assert place, f"zoom{z}'s sign finds no room clear of its panel"
        if place == sign:
            continue
        lines = []
        level_art.room_sign(lines.append, SIGN_OF[f"zoom{z}"], *place)
        out[first:last] = lines
        for (n, m), (drawn_beside, was) in sorted(NEIGHBOUR_SIGN_LINES.items()):
            if m != z:
                continue
            at = out.index(f"  frame zoom{n}")
            first = next(i for i in range(at, len(out)) if out[i:i + len(drawn_beside)] == drawn_beside)
            seen = R.seen(n, z)
            assert seen, f"zoom{n} shows zoom{z} cut both ways"
            fx, fy, k = seen
            there = [(fx(x), fy(y), pw * k, ph * k) for x, y, pw, ph in parts]
            # Where its own close-up has it; cut there by the stage's edge or the strip, moved off
            # the parts where it stands, as on its own close-up; else left out, as the kit leaves
            # out a neighbour's sign that cannot stand whole.
            moved = (round(fx(place[0])), round(fy(place[1])), round(place[2] * k))
            if not on_area(*moved):
                moved = clear_of(there, was, 724 + 10, least=24)
            lines = []
            if moved and on_area(*moved):
                assert not any(level_art._meets((moved[0], moved[1], moved[2], moved[2]), b) for b in there), \
                    f"zoom{z}'s sign on zoom{n} meets its panel's parts"
                level_art.room_sign(lines.append, SIGN_OF[f"zoom{z}"], *moved)
            else:
                NEIGHBOUR_SIGNS[n].remove(z)
            out[first:first + len(drawn_beside)] = lines


signs_clear_of_panels()


def paper_locks(papers=True):
    """{paper item: the close-up of the lock or pad its view's code opens}, for the papers whose
    lock bears a sign in its room; with `papers` False, for every item whose view shows a code."""
    found = {}
    for k, item in VIEW_ITEM.items():
        if papers and ICON[CAP[item]] != "StIconPaper":
            continue
        flags = [s["flag"] for s in SPEC.views("iner")[k]["sets"]]
        if k in VIEW_CLIPS:
            flags.append(PUZ[VIEW_CLIPS[k]]["solved"])
        flags += [s["flag"] for r in SPEC["views"].values() for s in r["sets"] if s["when"] in flags]
        lock = next((ARMED_BY[f]["view"] for f in flags if f in ARMED_BY), None)
        if lock in SIGN_OF:
            found[item] = lock
    return found


# Every paper looks alike: each bears, at its corner in the bag and wherever it lies, the sign of
# the lock its code opens, as that lock bears it in its room. Told apart by nothing, Room 3's paper
# was tried on the pad whose paper was still to be found.
PAPER_LOCK = paper_locks()
assert PAPER_LOCK.get(8) == "zoom19" and PAPER_LOCK.get(9) == "zoom14" and \
    SIGN_OF["zoom19"] != SIGN_OF["zoom14"], PAPER_LOCK
PAPER_SIGN_D = 20
for _sym in ("Slot", "Item"):
    _head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {_sym} frames="))
    for _item, _lock in sorted(PAPER_LOCK.items(), reverse=True):
        _f = next(i for i in range(_head + 1, len(out)) if out[i] == f"  frame {_item}")
        _sign = [f"    shape _ ellipse x=24 y=24 w={PAPER_SIGN_D + 2} h={PAPER_SIGN_D + 2} fill=#2B2116 "
                 "line=#D8AE48 linewidth=1 noinput"]
        level_art.room_sign(_sign.append, SIGN_OF[_lock], 27, 27, PAPER_SIGN_D - 4)
        out[_f + 2:_f + 2] = _sign

# A paper's view says where its code is used: the sign of the lock it opens, large at the page's
# corner, and under the page that lock's room. Room 2's note read 7625 as the sun panel beside it
# did, nothing on it saying it was the eye chest's. So does every other item whose view shows a
# code: the Palm Script's "1×5 · 2×6 · 3×4 · 4×3", named by nothing, was taken for the sliders of
# the room it was found in.
VIEW_LOCK = paper_locks(papers=False)
assert VIEW_LOCK.keys() > PAPER_LOCK.keys() and VIEW_LOCK.get(33) == "zoom40", VIEW_LOCK
PAPER_FOR_WORDS = [
    "This code opens the lock bearing this sign, in {room}.", "يفتح هذا الرمز القفل الذي يحمل هذه العلامة، في {room}.",
    "Denne kode åbner låsen med dette tegn, i {room}.", "Ce code ouvre la serrure qui porte ce signe : {room}.",
    "Dieser Code öffnet das Schloss mit diesem Zeichen, in: {room}.",
    "Αυτός ο κωδικός ανοίγει την κλειδαριά με αυτό το σήμα: {room}.",
    "Questo codice apre la serratura con questo segno: {room}.", "この暗号はこの印のある錠を開ける。場所：{room}。",
    "이 비밀번호는 이 표시가 있는 자물쇠를 엽니다. 위치: {room}.",
    "Kod ini membuka kunci yang bertanda ini, di {room}.", "Ten kod otwiera zamek z tym znakiem: {room}.",
    "Este código abre a fechadura com este sinal: {room}.", "Этот код открывает замок с этим знаком: {room}.",
    "Este código abre la cerradura con este signo: {room}.", "Den här koden öppnar låset med det här tecknet, i {room}.",
    "Bu kod, bu işareti taşıyan kilidi açar: {room}.", "Mã này mở ổ khóa mang dấu này, ở {room}."]
PAPER_FOR_SIGN_D = 40
_head = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level23 "))
for _item, _lock in sorted(VIEW_LOCK.items()):
    _k = next(k for k, it in VIEW_ITEM.items() if it == _item)
    out.insert(_head, f"symbol PaperFor{_item} languages tag=Word autoplay=no shape=rect w=360 h=44 radius=6 "
                      "fill=#2B2116 alpha=0.85")
    OWN_PAPER_FOR = globals().setdefault("OWN_PAPER_FOR", {})
    OWN_PAPER_FOR[f"PaperFor{_item}"] = [t.format(room=r.format(SCENE_OF[level_art.number(_lock, "zoom")]))
                                          for t, r in zip(PAPER_FOR_WORDS, caption_blocks.ROOM)]
    _f = next(i for i, ln in enumerate(out) if ln == f"  frame iner{_k}")
    _end = next(i for i in range(_f + 1, len(out)) if out[i].startswith("  frame ") or not out[i].startswith("    "))
    _sign = [f"    shape _ ellipse x=262 y=142 w={PAPER_FOR_SIGN_D + 4} h={PAPER_FOR_SIGN_D + 4} fill=#2B2116 "
             "line=#D8AE48 linewidth=2 noinput"]
    level_art.room_sign(_sign.append, SIGN_OF[_lock], 266, 146, PAPER_FOR_SIGN_D - 4)
    _sign.append(f"    place paperfor PaperFor{_item} x=220 y=338 noinput")
    out[_end:_end] = _sign
# A board entered from its gate as from its own panel says, over it, which gate its solve opens:
# that gate's sign on a plate at its left, as an item a sign names stands, and the words.
OPENS_WORDS = [
    "Solved, this board opens the panel with this sign, beside it in this room.",
    "عند حلّها، تفتح هذه اللوحة اللوح الذي يحمل هذه العلامة، بجانبها في هذه الغرفة.",
    "Løst åbner denne tavle panelet med dette tegn ved siden af den i dette rum.",
    "Résolu, ce plateau ouvre le panneau à ce signe, à côté de lui dans cette salle.",
    "Gelöst öffnet dieses Brett die Tafel mit diesem Zeichen neben ihm in diesem Raum.",
    "Λυμένος, αυτός ο πίνακας ανοίγει το πάνελ με αυτό το σήμα, δίπλα του σε αυτόν τον χώρο.",
    "Risolta, questa tavola apre il pannello con questo segno, accanto a lei in questa sala.",
    "解くと、この盤はこの部屋で隣にある、この印のパネルを開く。",
    "풀면 이 판이 이 방에서 옆에 있는, 이 표시의 판을 엽니다.",
    "Apabila selesai, papan ini membuka panel bertanda ini, di sebelahnya di bilik ini.",
    "Rozwiązana, ta plansza otwiera panel z tym znakiem obok niej w tej sali.",
    "Resolvido, este tabuleiro abre o painel com este sinal, ao lado dele nesta sala.",
    "Решённое, это поле открывает панель с этим знаком рядом с ним в этом зале.",
    "Resuelto, este tablero abre el panel con este signo, a su lado en esta sala.",
    "Löst öppnar den här brädan panelen med detta tecken bredvid den i det här rummet.",
    "Çözülünce bu tahta, bu odada yanındaki bu işaretli paneli açar.",
    "Khi giải xong, bàn này mở tấm bảng có dấu này, bên cạnh nó trong phòng này."]
OPENS_TEXTS = {}
_at = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level23 "))
for _z, _g in sorted(BOARD_GATES.items()):
    assert f"zoom{_g}" in SIGN_OF, f"zoom{_g}, the gate of board {_z}, bears no sign to name it by"
    _h, _left = OPENS_SIZE[1], level_art.SIGN_ITEM + 4
    _lines = [f"symbol OpensGate{_z} languages tag=Word autoplay=no shape=rect w={OPENS_SIZE[0]} h={_h} radius=6 "
              "fill=#2B2116 alpha=0.85",
              f"  shape _ rect x={-_left} y={(_h - level_art.SIGN_ITEM) // 2} w={level_art.SIGN_ITEM} "
              f"h={level_art.SIGN_ITEM} radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput"]
    level_art.room_sign(_lines.append, SIGN_OF[f"zoom{_g}"], -_left + 5, (_h - level_art.SIGN_ITEM) // 2 + 5,
                        level_art.SIGN_ITEM - 10, indent="  ")
    out[_at:_at] = _lines
    _at += len(_lines)
    OPENS_TEXTS[f"OpensGate{_z}"] = OPENS_WORDS


def clear_of_rewards():
    """Each close-up's rewards clear of its lock's digit windows and of the sign its object bears
    (where no opened render covers it), on the stage: a Lever laid over a chest's windows, an Egg over a niche's sign and a lever over a
    panel's sign read as parts of what they lay on."""
    lines = [part for line in out for part in line.split("\n")]
    num = r"(-?[\d.]+)"

    def at(ln, k, default=None):
        m = re.search(rf" {k}={num}", ln)
        return float(m.group(1)) if m else default

    for z in sorted(R.clips):
        view, sym = f"zoom{z}", f"Puz{z}"
        head = next((i for i, ln in enumerate(lines) if ln.startswith(f"symbol {sym} ")), None)
        frame = next((i for i, ln in enumerate(lines) if ln == f"  frame {view}"), None)
        placed = next((ln for ln in lines[frame + 1:] if ln.startswith(f"    place puz{z} {sym} ")), None) \
            if frame is not None else None
        if head is None or placed is None:
            continue
        px, py, k = at(placed, "x"), at(placed, "y"), at(placed, "sx", 1.0)
        body = list(itertools.takewhile(lambda ln: not ln.startswith("symbol "), lines[head + 1:]))

        def boxes(pattern, wide, high):
            return [(px + k * at(ln, "x"), py + k * at(ln, "y"), k * wide * at(ln, "sx", 1.0), k * high * at(ln, "sy", 1.0))
                    for ln in body if re.match(pattern, ln)]
        gifts = boxes(r"^  place obj\d+ Item ", 46, 46)
        keep = boxes(r"^  place q\d+ Wheel ", 34, 48)
        # (An opened object's render covers the sign its shut one bears.)
        if view in SIGN_OF and not any(ln.startswith("  shape _ picture picture=R_") for ln in body):
            sx, sy, d = level_art.render_sign_of(view, R.box(z), PROP, z in DROPS)
            keep.append((sx, sy, d, d))
        met = [(g, o) for g in gifts for o in keep if level_art._meets(g, o)]
        assert not met, f"{view}: a reward lies over its lock's windows or its sign: {met}"


clear_of_rewards()
# The Gear's hub waits empty but for its Lever's mark: no faint Lever drawn in it.
_lines = [part for ln in out for part in ln.split("\n")]
_in2 = itertools.takewhile(lambda ln: not ln.startswith("symbol "),
                           _lines[next(i for i, ln in enumerate(_lines) if ln.startswith("symbol In2 ")) + 1:])
assert not any(re.match(rf"^  place _ Item frame={VIEW_TAKES[2]} stop .*alpha=", ln) for ln in _in2), \
    "the Gear's hub draws the Lever faint, as if laid there"


def clear_of_open_doorways():
    """Nothing set in a door that opens on its way, and no handle or hollow of it, lies over its
    open doorway: every such line of the door's clips ends before its open render shows. (Left on,
    the Lever and the handle of zoom11, room 4's Symbols and main5's Bow and Arrow floated over the
    open doorways.) The gates' slabs bear a small board, never a diamond: read as a slot, a Diamond
    was carried to them."""
    lines = [part for line in out for part in line.split("\n")]
    doors = [f"Puz{n}{c}" for n in WAY_IN for c in ("", "Copy")] + ["Mn5"]
    for sym in doors:
        head = next(i for i, ln in enumerate(lines) if ln.startswith(f"symbol {sym} "))
        body = list(itertools.takewhile(lambda ln: not ln.startswith("symbol "), lines[head + 1:]))
        opened = min(int(re.search(r" span=(\d+)\.\.", ln).group(1)) for ln in body
                     if "picture=R_" in ln and "_open " in ln)
        for ln in body:
            if re.match(r"^  (place \S+ (Item|Switch) |button hit1 |shape (slot\d+|_ ellipse .*fill=#1E242A))", ln):
                m = re.search(r" span=(\d+)\.\.(\d+)", ln) or re.search(r" on=(\d+)()", ln)
                last = int(m.group(2) or m.group(1)) if m else 10 ** 6
                assert last < opened, f"{sym}: {ln.strip()} shows over its open doorway (from frame {opened})"
    for g in GATES:
        head = next((i for i, ln in enumerate(lines) if ln.startswith(f"symbol Puz{g} ")), None)
        body = list(itertools.takewhile(lambda ln: not ln.startswith("symbol "), lines[head + 1:])) if head else []
        assert not any("points=20,0;40,35;20,70;0,35" in ln for ln in body), f"zoom{g}'s slab bears a diamond"



def ready_copies():
    """The symbols of every lock's waiting sign (`puz<N>_unarmed`), to be headed by the kit's words
    that it is not ready (caption_blocks.not_ready): worded as a step alone, the moon chest's sign
    read as a clue, and the right code it refused looked like a wrong one. A sign kept as
    `lockwords` once the clue is seen, until the lock opens (the level shows it only then), keeps
    the plain words on a copy of its own, `<symbol>Ready`. Returns the waiting signs' symbols and
    those kept so."""
    out[:] = "\n".join(out).split("\n")
    waiting = sorted({m.group(1) for ln in out for m in [re.match(r"^\s+place puz\d+_unarmed (\S+) ", ln)] if m})
    kept = {m.group(1) for ln in out for m in [re.match(r"^\s+place lockwords (\S+) ", ln)] if m} & set(waiting)
    # Headed so, the two-line signs take a third line in Arabic: their plates grow to hold it, the
    # item drawn beside the words kept at their middle.
    for sym in waiting:
        head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {sym} "))
        if " h=44 " not in out[head]:
            continue
        out[head] = out[head].replace(" h=44 ", " h=50 ", 1)
        for i in range(head + 1, len(out)):
            if not out[i].startswith("  "):
                break
            out[i] = re.sub(r" y=(-?\d+)", lambda m: f" y={int(m.group(1)) + 3}", out[i], count=1)
    for sym in sorted(kept):
        head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {sym} "))
        end = next(i for i in range(head + 1, len(out)) if not out[i].startswith("  "))
        out[end:end] = [out[head].replace(f"symbol {sym} ", f"symbol {sym}Ready ", 1)] + out[head + 1:end]
        for i, ln in enumerate(out):
            if re.match(rf"^\s+place lockwords {sym} ", ln):
                out[i] = ln.replace(f" {sym} ", f" {sym}Ready ", 1)
    return waiting, kept


WAITING_SIGNS, KEPT_SIGNS = ready_copies()

for _view, _item in sorted(ONTO_VIEWS.items()):
    level_art.place_onto_item(out, 23, _view, _item, "game..promopg")

clear_of_open_doorways()
# The press panels' refusal signs clear of their buttons, once the close-ups hold all they show.
assert len(level_art.clear_panel_refusals(out, SPEC)) == len(TAPS), "a press panel's refusal sign"
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them.
from caption_blocks import intro, named_title, shell, shipped, table, worded  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
TITLE = ["The Diamond Vault", "قبو الماس", "Diamanthvælvingen", "La crypte aux diamants", "Das Diamantengewölbe",
         "Ο θόλος των διαμαντιών", "La cripta dei diamanti", "ダイヤの地下室", "다이아몬드 금고", "Bilik Kebal Berlian",
         "Krypta diamentów", "A cripta dos diamantes", "Алмазный склеп", "La cripta de los diamantes",
         "Diamantvalvet", "Elmas Mahzeni", "Hầm kim cương"]
cap = intro(l4, 23, 4) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level23.skip_btn", l1["Level1.skip_btn"]), ("Level23.promoskip", l1["Level1.promoskip"])]
# zoom69's rule, over the maze.
MAZE_WORDS = [
    "Hold an arrow to move the ball, let go to stop it. Bring it to the green square.",
    "اضغط سهمًا مطوّلًا لتحريك الكرة، وارفع إصبعك لإيقافها. أوصلها إلى المربع الأخضر.",
    "Hold en pil nede for at flytte kuglen, slip for at stoppe den. Før den til det grønne felt.",
    "Maintenez une flèche pour déplacer la bille, relâchez pour l'arrêter. Menez-la à la case verte.",
    "Halte einen Pfeil gedrückt, um die Kugel zu bewegen; lass los, um sie anzuhalten. Bring sie zum grünen Feld.",
    "Κράτα πατημένο ένα βέλος για να κινήσεις την μπάλα, άφησέ το για να σταματήσει. Φέρ' την στο πράσινο τετράγωνο.",
    "Tieni premuta una freccia per muovere la pallina, rilascia per fermarla. Portala al riquadro verde.",
    "矢印を押し続けると玉が動き、離すと止まる。緑のマスまで運ぼう。",
    "화살표를 누르고 있으면 공이 움직이고, 떼면 멈춘다. 초록 칸까지 옮겨라.",
    "Tahan anak panah untuk menggerakkan bola, lepaskan untuk menghentikannya. Bawa ia ke petak hijau.",
    "Przytrzymaj strzałkę, by przesunąć kulkę; puść, by ją zatrzymać. Doprowadź ją do zielonego pola.",
    "Mantenha uma seta pressionada para mover a bola e solte para pará-la. Leve-a ao quadrado verde.",
    "Удерживайте стрелку, чтобы двигать шар, отпустите, чтобы остановить. Доведите его до зелёного квадрата.",
    "Mantén pulsada una flecha para mover la bola y suéltala para pararla. Llévala a la casilla verde.",
    "Håll in en pil för att flytta kulan, släpp för att stoppa den. För den till den gröna rutan.",
    "Topu hareket ettirmek için bir oku basılı tut, durdurmak için bırak. Onu yeşil kareye götür.",
    "Giữ một mũi tên để di chuyển quả bóng, thả ra để dừng. Đưa nó tới ô xanh lá."]
# zoom71's rule, goal and blocking rule, under the board: how far a block slides (to the edge or
# the next block) and which blocks stand in a ball's way, found before only by trial.
RUN_WORDS = [
    "Tap a block, then an arrow: it slides until the board's edge or another block stops it. Tap a ball to roll it to its hole. A ball that touches a block, rolling or waiting, sends the whole board back; a block beside a lane's pale band, not on it, lets its ball by.",
    "انقر كتلة ثم سهمًا: تنزلق حتى توقفها حافة اللوحة أو كتلة أخرى. انقر كرة لتتدحرج إلى حفرتها. إذا لمست كرة أي كتلة، متدحرجة كانت أو واقفة، عادت اللوحة كلها إلى البداية؛ والكتلة التي بجانب الشريط الباهت للممر، لا عليه، تترك كرته تمر.",
    "Tryk på en klods og så en pil: den glider, til brættets kant eller en anden klods stopper den. Tryk på en kugle, så ruller den til sit hul. Rører en kugle en klods, mens den ruller eller venter, starter hele brættet forfra; en klods ved siden af en banes blege stribe, ikke på den, lader kuglen passere.",
    "Touchez un bloc puis une flèche : il glisse jusqu'à ce que le bord du plateau ou un autre bloc l'arrête. Touchez une bille pour la faire rouler jusqu'à son trou. Une bille qui touche un bloc, qu'elle roule ou attende, remet tout le plateau au départ ; un bloc à côté de la bande pâle d'une voie, et non dessus, laisse passer sa bille.",
    "Tippe einen Block und dann einen Pfeil: Er gleitet, bis der Rand des Bretts oder ein anderer Block ihn stoppt. Tippe eine Kugel, damit sie in ihr Loch rollt. Berührt eine Kugel einen Block, rollend oder wartend, geht das ganze Brett zurück zum Start; ein Block neben dem blassen Streifen einer Bahn, nicht darauf, lässt ihre Kugel vorbei.",
    "Πάτα ένα τουβλάκι και μετά ένα βέλος: γλιστρά ώσπου να το σταματήσει η άκρη του πίνακα ή άλλο τουβλάκι. Πάτα μια μπάλα να κυλήσει στην τρύπα της. Αν μια μπάλα αγγίξει τουβλάκι, κυλώντας ή περιμένοντας, όλος ο πίνακας γυρίζει στην αρχή· ένα τουβλάκι δίπλα στην αχνή λωρίδα μιας διαδρομής, όχι πάνω της, αφήνει τη μπάλα της να περάσει.",
    "Tocca un blocco, poi una freccia: scivola finché il bordo del pannello o un altro blocco non lo ferma. Tocca una pallina per farla rotolare nella sua buca. Una pallina che tocca un blocco, ferma o in corsa, riporta tutto il pannello all'inizio; un blocco accanto alla fascia chiara di una corsia, non sopra, lascia passare la sua pallina.",
    "ブロックをタップしてから矢印をタップすると、盤の端か別のブロックに当たるまで滑る。玉をタップすると自分の穴まで転がる。玉がブロックに触れると、転がり中でも止まっていても、盤全体が最初に戻る。道の薄い帯の上ではなく横にあるブロックは、玉を通す。",
    "블록을 누른 뒤 화살표를 누르면 판의 가장자리나 다른 블록에 막힐 때까지 미끄러져요. 공을 누르면 자기 구멍까지 굴러가요. 공이 블록에 닿으면, 구르든 멈춰 있든, 판 전체가 처음으로 돌아가요. 길의 옅은 띠 위가 아니라 옆에 있는 블록은 공을 지나가게 해요.",
    "Ketik blok, kemudian anak panah: ia menggelongsor sehingga tepi papan atau blok lain menghentikannya. Ketik bola untuk menggolekkannya ke lubangnya. Bola yang menyentuh blok, bergolek atau menunggu, mengembalikan seluruh papan ke mula; blok di sebelah jalur pudar laluan, bukan di atasnya, membiarkan bolanya lalu.",
    "Dotknij klocka, a potem strzałki: sunie, aż zatrzyma go krawędź planszy lub inny klocek. Dotknij kulki, by wtoczyła się do swojego dołka. Kulka, która dotknie klocka, tocząc się lub czekając, cofa całą planszę na start; klocek obok bladego pasa toru, nie na nim, przepuszcza jego kulkę.",
    "Toque num bloco e depois numa seta: ele desliza até a borda do tabuleiro ou outro bloco o parar. Toque numa bola para rolá-la até o seu buraco. Uma bola que toca num bloco, rolando ou parada, faz todo o tabuleiro voltar ao início; um bloco ao lado da faixa clara de uma pista, não sobre ela, deixa a sua bola passar.",
    "Коснитесь блока, затем стрелки: он скользит, пока его не остановит край поля или другой блок. Коснитесь шара, и он скатится в свою лунку. Если шар коснётся блока, катясь или стоя, всё поле вернётся в начало; блок рядом с бледной полосой дорожки, а не на ней, пропускает её шар.",
    "Toca un bloque y luego una flecha: se desliza hasta que el borde del tablero u otro bloque lo detiene. Toca una bola para que ruede hasta su hoyo. Una bola que toca un bloque, rodando o quieta, devuelve todo el tablero al inicio; un bloque junto a la franja pálida de un carril, no sobre ella, deja pasar su bola.",
    "Tryck på ett block och sedan en pil: det glider tills brädets kant eller ett annat block stoppar det. Tryck på en kula så rullar den till sitt hål. Rör en kula ett block, rullande eller stilla, går hela brädet tillbaka till start; ett block bredvid en banas bleka rand, inte på den, släpper förbi dess kula.",
    "Bir bloğa, sonra bir oka dokun: tahtanın kenarı ya da başka bir blok durdurana kadar kayar. Bir topa dokun, kendi deliğine yuvarlansın. Bir top bir bloğa değerse, yuvarlanırken ya da beklerken, tüm tahta başa döner; bir yolun soluk şeridinin üstünde değil yanında duran blok, o yolun topunu geçirir.",
    "Chạm một khối rồi một mũi tên: nó trượt cho đến khi mép bảng hoặc khối khác chặn lại. Chạm một quả bóng để nó lăn vào lỗ của nó. Bóng chạm vào khối nào, dù đang lăn hay đứng yên, cả bảng sẽ trở về ban đầu; khối nằm cạnh dải nhạt của một đường, không nằm trên nó, để bóng của đường ấy đi qua."]
# zoom73's rule, under the cards.
CARD_WORDS = [
    "A pair of one sign stays up. A wrong pair turns every card back down, the pairs found too.",
    "يبقى الزوج ذو الرمز الواحد مكشوفًا. والزوج الخاطئ يقلب كل البطاقات، حتى الأزواج التي وجدتها.",
    "Et par med samme tegn bliver liggende. Et forkert par vender alle kort om igen, også de fundne par.",
    "Une paire du même signe reste visible. Une mauvaise paire retourne toutes les cartes, même les paires trouvées.",
    "Ein Paar mit demselben Zeichen bleibt offen. Ein falsches Paar dreht alle Karten wieder um, auch gefundene Paare.",
    "Ένα ζευγάρι με ίδιο σημάδι μένει ανοιχτό. Ένα λάθος ζευγάρι ξαναγυρίζει όλες τις κάρτες, και όσα βρήκες.",
    "Una coppia dello stesso segno resta scoperta. Una coppia sbagliata rigira tutte le carte, anche quelle trovate.",
    "同じ印の2枚は表のまま。違う2枚だと、見つけた組も含めて全部裏に戻る。",
    "같은 표시의 두 장은 앞면으로 남아요. 틀린 두 장이면 찾은 쌍까지 모두 다시 뒤집혀요.",
    "Pasangan tanda yang sama kekal terbuka. Pasangan yang salah menutup semula semua kad, termasuk yang dijumpai.",
    "Para z tym samym znakiem zostaje odkryta. Zła para zakrywa wszystkie karty, także znalezione pary.",
    "Um par do mesmo sinal fica virado. Um par errado desvira todas as cartas, até os pares achados.",
    "Пара с одним знаком остаётся открытой. Неверная пара закрывает все карты, даже найденные пары.",
    "Una pareja del mismo signo queda descubierta. Una pareja errónea tapa todas las cartas, también las halladas.",
    "Ett par med samma tecken ligger kvar. Ett fel par vänder ner alla kort igen, även de funna paren.",
    "Aynı işaretli çift açık kalır. Yanlış bir çift, bulunanlar dahil tüm kartları yeniden kapatır.",
    "Cặp cùng ký hiệu vẫn ngửa. Cặp sai sẽ úp lại mọi thẻ, kể cả các cặp đã tìm được."]
# zoom71's sign when a ball meets a block and the board goes back.
RUN_RESET_WORDS = [
    "A ball met a block: every ball and block is back at its start.",
    "اصطدمت كرة بكتلة: عادت كل الكرات والكتل إلى أماكنها الأولى.",
    "En kugle ramte en klods: alle kugler og klodser er tilbage ved start.",
    "Une bille a touché un bloc : billes et blocs reviennent au départ.",
    "Eine Kugel traf einen Block: Alle Kugeln und Blöcke stehen wieder am Start.",
    "Μια μπάλα χτύπησε τουβλάκι: όλες οι μπάλες και τα τουβλάκια γύρισαν στην αρχή.",
    "Una pallina ha urtato un blocco: palline e blocchi tornano all'inizio.",
    "玉がブロックに当たった。玉もブロックもすべて最初の位置に戻る。",
    "공이 블록에 닿았어요. 공과 블록이 모두 처음 자리로 돌아가요.",
    "Bola terkena blok: semua bola dan blok kembali ke tempat asal.",
    "Kulka trafiła w klocek: wszystkie kulki i klocki wracają na start.",
    "Uma bola bateu num bloco: bolas e blocos voltam ao início.",
    "Шар задел блок: все шары и блоки вернулись на свои места.",
    "Una bola tocó un bloque: bolas y bloques vuelven al inicio.",
    "En kula träffade ett block: alla kulor och block är tillbaka vid start.",
    "Bir top bir bloğa çarptı: tüm toplar ve bloklar başa döndü.",
    "Một quả bóng chạm khối: mọi bóng và khối trở về chỗ ban đầu."]
# zoom13's keypad: its code is read on zoom12's tiles, in the same room.
assert SCENE_OF[13] == SCENE_OF[12] and SPEC.taps()[13]["clue"] == "puzzlesolved12", "zoom13's words name its tiles"
TILE_CODE_WORDS = [
    "Its code stands on the tile board beside it, once all nine tiles are pressed.",
    "رمزه يظهر على لوحة البلاطات المجاورة له، بعد الضغط على البلاطات التسع كلها.",
    "Dens kode står på flisebrættet ved siden af, når alle ni fliser er trykket.",
    "Son code s'affiche sur le tableau de dalles voisin, une fois les neuf dalles pressées.",
    "Sein Code steht auf dem Plattenbrett daneben, sobald alle neun Platten gedrückt sind.",
    "Ο κωδικός του φαίνεται στον πίνακα με τα πλακίδια δίπλα του, μόλις πατηθούν και τα εννιά.",
    "Il suo codice compare sul pannello di tessere accanto, premute tutte e nove le tessere.",
    "暗号は隣のタイル盤に出る。9枚のタイルをすべて押したあとで。",
    "비밀번호는 옆의 타일 판에 나타나요. 타일 아홉 개를 모두 누른 뒤에요.",
    "Kodnya tertera pada papan jubin di sebelahnya, setelah kesemua sembilan jubin ditekan.",
    "Jego kod widać na tablicy płytek obok, gdy naciśniesz wszystkie dziewięć płytek.",
    "O código dele aparece no painel de ladrilhos ao lado, depois de pressionar os nove ladrilhos.",
    "Его код появится на доске с плитками рядом, когда будут нажаты все девять плиток.",
    "Su código aparece en el tablero de baldosas de al lado, al pulsar las nueve baldosas.",
    "Dess kod står på plattbrädet bredvid, när alla nio plattor är intryckta.",
    "Kodu, dokuz karonun hepsine basılınca yanındaki karo panosunda görünür.",
    "Mã của nó hiện trên bảng ô bên cạnh, khi đã nhấn cả chín ô."]
# zoom35's sliders: where their setting shows.
RACK_PLATE_WORDS = [
    "Set the sliders as a disc in this room shows them.",
    "اضبط المنزلقات كما يُظهرها قرص في هذه الغرفة.",
    "Stil skyderne, som en skive i dette rum viser dem.",
    "Réglez les curseurs comme les montre un disque de cette salle.",
    "Stell die Schieber so, wie eine Scheibe in diesem Raum sie zeigt.",
    "Ρύθμισε τα συρόμενα όπως τα δείχνει ένας δίσκος σε αυτόν τον χώρο.",
    "Imposta i cursori come li mostra un disco in questa sala.",
    "この部屋の円盤が示す通りにスライダーを合わせよう。",
    "이 방의 원판이 보여 주는 대로 슬라이더를 맞추세요.",
    "Tetapkan gelangsar seperti yang ditunjukkan cakera di bilik ini.",
    "Ustaw suwaki tak, jak pokazuje je tarcza w tej sali.",
    "Ajuste os controles como um disco desta sala os mostra.",
    "Установите ползунки так, как их показывает диск в этом зале.",
    "Ajusta los deslizadores como los muestra un disco de esta sala.",
    "Ställ reglagen som en skiva i det här rummet visar dem.",
    "Sürgüleri bu odadaki bir diskin gösterdiği gibi ayarla.",
    "Đặt các thanh trượt như một chiếc đĩa trong phòng này chỉ."]
assert SCENE_OF[RACK_CLUE] == SCENE_OF[35], "zoom35's words say its disc stands in its own room"
# zoom40's solved panel: what it changed in its room, as it hands out nothing.
STILLED_WORDS = [
    "Done: the dials on the wall stop turning.", "تمّ: تتوقف الأقراص على الجدار عن الدوران.",
    "Færdig: skiverne på væggen holder op med at dreje.", "C'est fait : les cadrans du mur cessent de tourner.",
    "Geschafft: Die Scheiben an der Wand hören auf, sich zu drehen.",
    "Έγινε: οι δίσκοι στον τοίχο σταματούν να γυρίζουν.", "Fatto: i quadranti sul muro smettono di girare.",
    "完了：壁の円盤が回るのをやめる。", "완료: 벽의 원판이 도는 것을 멈춘다.",
    "Selesai: cakera di dinding berhenti berputar.", "Gotowe: tarcze na ścianie przestają się obracać.",
    "Pronto: os discos da parede param de girar.", "Готово: диски на стене перестают вращаться.",
    "Hecho: los discos de la pared dejan de girar.", "Klart: skivorna på väggen slutar snurra.",
    "Tamam: duvardaki diskler dönmeyi bırakıyor.", "Xong: các đĩa trên tường ngừng quay."]
# Under a dark dial of room 7, beside the signs of what stilled it.
STILLED_WORD = ["stopped", "توقّف", "stoppet", "arrêté", "gestoppt", "σταμάτησε", "fermato", "停止", "멈춤",
                "berhenti", "zatrzymany", "parado", "остановлен", "detenido", "stoppad", "durdu", "đã dừng"]
# The ending's story: one subtitle per cue of the cut-scene, each in the languages' order.
STORY = [
    # The story follows the last piece set in the door of main10; the Diamonds went in before.
    ["The last piece fits, and the vault door swings open.", "تستقر القطعة الأخيرة في مكانها، فينفتح باب القبو.",
     "Den sidste brik passer, og hvælvingens dør svinger op.",
     "La dernière pièce s'emboîte, et la porte de la chambre forte s'ouvre.",
     "Das letzte Teil passt, und die Tür des Gewölbes schwingt auf.",
     "Το τελευταίο κομμάτι ταιριάζει και η πόρτα του θόλου ανοίγει.",
     "L'ultimo pezzo combacia, e la porta della cripta si apre.", "最後のかけらがはまり、地下室の扉が開く。",
     "마지막 조각이 맞아 들어가고, 금고의 문이 열린다.", "Kepingan terakhir muat, dan pintu bilik kebal terbuka.",
     "Ostatni element pasuje i drzwi krypty się otwierają.", "A última peça se encaixa, e a porta da cripta se abre.",
     "Последняя деталь встаёт на место, и дверь склепа открывается.",
     "La última pieza encaja, y la puerta de la cripta se abre.",
     "Den sista biten passar, och valvets dörr går upp.", "Son parça yerine oturuyor ve mahzenin kapısı açılıyor.",
     "Mảnh cuối cùng khớp vào, và cánh cửa căn hầm mở ra."],
    ["Deep in the rock, old wheels begin to turn.", "في عمق الصخر، تبدأ عجلات قديمة بالدوران.",
     "Dybt inde i klippen begynder gamle hjul at dreje.",
     "Au fond de la roche, de vieux rouages se mettent à tourner.",
     "Tief im Fels beginnen alte Räder sich zu drehen.",
     "Βαθιά μέσα στον βράχο, παλιοί τροχοί αρχίζουν να γυρίζουν.",
     "Nel profondo della roccia, vecchi ingranaggi iniziano a girare.", "岩の奥で、古い歯車が回り始める。",
     "바위 깊은 곳에서 오래된 톱니바퀴가 돌기 시작한다.", "Jauh di dalam batu, roda-roda lama mula berputar.",
     "Głęboko w skale zaczynają się obracać stare koła.",
     "No fundo da rocha, velhas engrenagens começam a girar.",
     "В глубине скалы начинают вращаться старые колёса.",
     "En lo hondo de la roca, viejos engranajes empiezan a girar.",
     "Djupt inne i berget börjar gamla hjul att snurra.",
     "Kayanın derinliklerinde eski çarklar dönmeye başlıyor.",
     "Sâu trong lòng đá, những bánh xe cũ bắt đầu quay."],
    ["This vault was built to guard a single treasure.", "بُني هذا القبو ليحرس كنزًا واحدًا لا غير.",
     "Denne hvælving blev bygget til at vogte en eneste skat.",
     "Cette chambre forte fut bâtie pour garder un seul trésor.",
     "Dieses Gewölbe wurde gebaut, um einen einzigen Schatz zu hüten.",
     "Αυτός ο θόλος χτίστηκε για να φυλάει έναν μόνο θησαυρό.",
     "Questa cripta fu costruita per custodire un solo tesoro.",
     "この地下室は、ただ一つの宝を守るために造られた。", "이 금고는 단 하나의 보물을 지키려고 지어졌다.",
     "Bilik kebal ini dibina untuk menjaga satu harta sahaja.",
     "Tę kryptę zbudowano, by strzegła jednego skarbu.",
     "Esta cripta foi construída para guardar um único tesouro.",
     "Этот склеп построили, чтобы хранить одно-единственное сокровище.",
     "Esta cripta se construyó para guardar un único tesoro.",
     "Det här valvet byggdes för att vakta en enda skatt.",
     "Bu mahzen tek bir hazineyi korumak için yapıldı.",
     "Căn hầm này được xây để canh giữ một báu vật duy nhất."],
    # The Diamonds are the one treasure's keys: "a diamond behind every lock" read against "a
    # single treasure" just before it.
    ["Its makers hid the diamonds that open it behind its locks.", "خبّأ بناته الماسات التي تفتحه خلف أقفاله.",
     "Dens bygmestre gemte diamanterne, der åbner den, bag dens låse.",
     "Ses bâtisseurs ont caché les diamants qui l'ouvrent derrière ses serrures.",
     "Seine Baumeister versteckten die Diamanten, die es öffnen, hinter seinen Schlössern.",
     "Οι χτίστες του έκρυψαν τα διαμάντια που τον ανοίγουν πίσω από τις κλειδαριές του.",
     "I suoi costruttori nascosero i diamanti che la aprono dietro le sue serrature.",
     "造り手たちは、それを開くダイヤを錠の奥に隠した。", "만든 이들은 그것을 여는 다이아몬드를 자물쇠 뒤에 숨겨 두었다.",
     "Pembinanya menyembunyikan berlian yang membukanya di sebalik kunci-kuncinya.",
     "Jej budowniczowie ukryli diamenty, które ją otwierają, za jej zamkami.",
     "Seus construtores esconderam os diamantes que a abrem atrás de suas fechaduras.",
     "Его строители спрятали алмазы, что открывают его, за его замками.",
     "Sus constructores escondieron los diamantes que la abren tras sus cerraduras.",
     "Dess byggmästare gömde diamanterna som öppnar det bakom dess lås.",
     "Ustaları onu açan elmasları kilitlerinin ardına sakladı.",
     "Những người xây nó đã giấu những viên kim cương mở nó sau các ổ khóa."],
    ["Each stone had to find its place again.", "كان على كل حجر أن يجد مكانه من جديد.",
     "Hver sten måtte finde sin plads igen.", "Chaque pierre devait retrouver sa place.",
     "Jeder Stein musste seinen Platz wiederfinden.", "Κάθε πέτρα έπρεπε να βρει ξανά τη θέση της.",
     "Ogni pietra doveva ritrovare il suo posto.", "どの石も、もう一度自分の場所を見つけねばならなかった。",
     "돌 하나하나가 다시 제자리를 찾아야 했다.", "Setiap batu perlu mencari tempatnya semula.",
     "Każdy kamień musiał odnaleźć swoje miejsce.", "Cada pedra precisava encontrar seu lugar de novo.",
     "Каждому камню нужно было снова найти своё место.", "Cada piedra tenía que volver a encontrar su sitio.",
     "Varje sten måste hitta sin plats igen.", "Her taşın yerini yeniden bulması gerekiyordu.",
     "Mỗi viên đá phải tìm lại chỗ của mình."],
    ["One by one, the walls wake up.", "تستيقظ الجدران واحدًا تلو الآخر.", "En efter en vågner væggene.",
     "Un à un, les murs se réveillent.", "Eine Wand nach der anderen erwacht.", "Ένας ένας, οι τοίχοι ξυπνούν.",
     "Uno dopo l'altro, i muri si risvegliano.", "壁が一つ、また一つと目を覚ます。", "벽이 하나씩 깨어난다.",
     "Satu demi satu, dinding-dinding terjaga.", "Jedna po drugiej budzą się ściany.",
     "Uma a uma, as paredes despertam.", "Одна за другой просыпаются стены.", "Uno a uno, los muros despiertan.",
     "En efter en vaknar väggarna.", "Duvarlar birer birer uyanıyor.", "Từng bức tường một thức dậy."],
    ["At the far end, a door of blue light opens.", "في الطرف البعيد، ينفتح باب من نور أزرق.",
     "For enden åbner en dør af blåt lys sig.", "Tout au fond, une porte de lumière bleue s'ouvre.",
     "Am hinteren Ende öffnet sich eine Tür aus blauem Licht.", "Στο βάθος ανοίγει μια πόρτα από γαλάζιο φως.",
     "In fondo si apre una porta di luce azzurra.", "奥で、青い光の扉が開く。", "저 끝에서 푸른 빛의 문이 열린다.",
     "Di hujung sana, sebuah pintu cahaya biru terbuka.", "W głębi otwierają się drzwi z błękitnego światła.",
     "Lá no fundo, uma porta de luz azul se abre.", "В дальнем конце открывается дверь из синего света.",
     "Al fondo se abre una puerta de luz azul.", "Längst bort öppnas en dörr av blått ljus.",
     "Uzak uçta mavi ışıktan bir kapı açılıyor.", "Ở tận cùng, một cánh cửa bằng ánh sáng xanh mở ra."],
    # The disc the open door shows is gold-brown: "shines like frost" was said of it.
    ["Behind it, the heart of the vault glows like old gold.", "وخلفه يتوهج قلب القبو كالذهب العتيق.",
     "Bag den gløder hvælvingens hjerte som gammelt guld.",
     "Derrière elle, le cœur de la chambre forte luit comme de l'or ancien.",
     "Dahinter glüht das Herz des Gewölbes wie altes Gold.", "Πίσω της, η καρδιά του θόλου λάμπει σαν παλιό χρυσάφι.",
     "Dietro, il cuore della cripta riluce come oro antico.", "その向こうで、地下室の心臓が古い金のように輝く。",
     "그 너머에서 금고의 심장이 오래된 금처럼 빛난다.", "Di sebaliknya, jantung bilik kebal bersinar seperti emas lama.",
     "Za nimi serce krypty lśni jak stare złoto.", "Atrás dela, o coração da cripta brilha como ouro antigo.",
     "За ней сердце склепа сияет, как старое золото.", "Tras ella, el corazón de la cripta brilla como oro viejo.",
     "Bakom den glöder valvets hjärta som gammalt guld.", "Ardında mahzenin kalbi eski altın gibi parlıyor.",
     "Phía sau, trái tim của căn hầm lấp lánh như vàng cổ."],
    ["It is not gold, but a map cut into crystal.", "ليس ذهبًا، بل خريطة محفورة في البلّور.",
     "Det er ikke guld, men et kort skåret i krystal.",
     "Ce n'est pas de l'or, mais une carte gravée dans le cristal.",
     "Es ist kein Gold, sondern eine Karte, in Kristall geschnitten.",
     "Δεν είναι χρυσάφι, αλλά ένας χάρτης χαραγμένος σε κρύσταλλο.",
     "Non è oro, ma una mappa incisa nel cristallo.", "それは金ではなく、水晶に刻まれた地図だった。",
     "그것은 황금이 아니라 수정에 새겨진 지도다.", "Ia bukan emas, tetapi peta yang terukir pada kristal.",
     "To nie złoto, lecz mapa wyryta w krysztale.", "Não é ouro, mas um mapa gravado no cristal.",
     "Это не золото, а карта, вырезанная в кристалле.", "No es oro, sino un mapa tallado en cristal.",
     "Det är inte guld, utan en karta inristad i kristall.", "Bu altın değil, kristale oyulmuş bir harita.",
     "Đó không phải vàng, mà là một tấm bản đồ khắc trong pha lê."],
    ["It shows a road that leads further down.", "تُظهر طريقًا ينحدر إلى أعمق من ذلك.",
     "Det viser en vej, der fører længere ned.", "Elle montre un chemin qui descend plus bas encore.",
     "Sie zeigt einen Weg, der noch tiefer führt.", "Δείχνει έναν δρόμο που κατεβαίνει ακόμα πιο βαθιά.",
     "Mostra una strada che scende ancora più giù.", "さらに深くへ続く道が示されている。",
     "지도는 더 깊이 내려가는 길을 가리킨다.", "Peta itu menunjukkan jalan yang menuju lebih jauh ke bawah.",
     "Pokazuje drogę, która prowadzi jeszcze niżej.", "Ele mostra um caminho que desce ainda mais.",
     "На ней дорога, ведущая ещё глубже.", "Muestra un camino que baja aún más.",
     "Den visar en väg som leder ännu längre ner.", "Daha da aşağı inen bir yolu gösteriyor.",
     "Nó chỉ một con đường dẫn xuống sâu hơn nữa."],
    ["Someone came this far before you, and turned back.", "وصل أحدهم إلى هنا قبلك، ثم عاد أدراجه.",
     "Nogen nåede hertil før dig og vendte om.",
     "Quelqu'un est venu jusqu'ici avant vous, puis a rebroussé chemin.",
     "Jemand kam vor dir bis hierher und kehrte um.", "Κάποιος έφτασε ως εδώ πριν από σένα και γύρισε πίσω.",
     "Qualcuno è arrivato fin qui prima di te, ed è tornato indietro.", "かつて誰かがここまで来て、引き返した。",
     "누군가 당신보다 먼저 여기까지 왔다가 돌아갔다.",
     "Seseorang pernah sampai ke sini sebelum anda, lalu berpatah balik.",
     "Ktoś dotarł tu przed tobą i zawrócił.", "Alguém chegou até aqui antes de você, e voltou.",
     "Кто-то дошёл сюда до вас и повернул назад.",
     "Alguien llegó hasta aquí antes que tú, y se dio la vuelta.", "Någon kom hit före dig och vände om.",
     "Biri senden önce buraya kadar geldi ve geri döndü.",
     "Từng có người đến được đây trước bạn, rồi quay về."],
    # Whole on its own: its cue shows alone, after the road, where "You will not." read as cut off.
    ["You will not turn back.", "أما أنت فلن تعود.", "Du vender ikke om.", "Vous, vous ne ferez pas demi-tour.",
     "Du kehrst nicht um.", "Εσύ δεν θα γυρίσεις πίσω.", "Tu non tornerai indietro.",
     "だが、あなたは引き返さない。", "당신은 돌아가지 않는다.", "Anda tidak akan berpatah balik.",
     "Ty nie zawrócisz.", "Você não vai voltar.", "Но вы не повернёте назад.", "Tú no darás la vuelta.",
     "Du vänder inte om.", "Sen dönmeyeceksin.", "Bạn thì sẽ không quay lại."],
    ["You take the map, and the light follows you.", "تأخذ الخريطة، فيتبعك النور.",
     "Du tager kortet, og lyset følger dig.", "Vous prenez la carte, et la lumière vous suit.",
     "Du nimmst die Karte, und das Licht folgt dir.", "Παίρνεις τον χάρτη και το φως σε ακολουθεί.",
     "Prendi la mappa, e la luce ti segue.", "地図を手に取ると、光があなたについてくる。",
     "지도를 집어 들자 빛이 당신을 따라온다.", "Anda mengambil peta itu, dan cahaya mengikut anda.",
     "Bierzesz mapę, a światło idzie za tobą.", "Você pega o mapa, e a luz segue você.",
     "Вы берёте карту, и свет идёт за вами.", "Tomas el mapa, y la luz te sigue.",
     "Du tar kartan, och ljuset följer dig.", "Haritayı alıyorsun ve ışık seni izliyor.",
     "Bạn cầm lấy tấm bản đồ, và ánh sáng đi theo bạn."],
    ["The vault closes behind you. The crypt goes on.", "يُغلق القبو خلفك. والسرداب ما زال يمتد.",
     "Hvælvingen lukker sig bag dig. Krypten fortsætter.",
     "La chambre forte se referme derrière vous. La crypte continue.",
     "Das Gewölbe schließt sich hinter dir. Die Gruft geht weiter.",
     "Ο θόλος κλείνει πίσω σου. Η κρύπτη συνεχίζεται.",
     "La cripta dei diamanti si chiude alle tue spalle. La discesa continua.",
     "背後で地下室が閉じる。墓所はまだ続いている。", "등 뒤에서 금고가 닫힌다. 묘실은 계속 이어진다.",
     "Bilik kebal tertutup di belakang anda. Makam bawah tanah masih bersambung.",
     "Krypta diamentów zamyka się za tobą. Podziemia ciągną się dalej.",
     "A cripta se fecha atrás de você. A descida continua.",
     "Склеп закрывается за вами. Путь вниз продолжается.",
     "La cripta se cierra a tu espalda. El descenso continúa.", "Valvet stängs bakom dig. Kryptan fortsätter.",
     "Mahzen arkandan kapanıyor. Yol aşağıya doğru sürüyor.",
     "Căn hầm khép lại sau lưng bạn. Hầm mộ vẫn còn tiếp tục."],
]

# The waiting signs' words headed by the kit's "not ready" (ready_copies), the kept copies plain.
_PLAIN = {**UNARMED_TEXTS, "TileCodeWords": TILE_CODE_WORDS}
for _sym in sorted(KEPT_SIGNS):
    UNARMED_TEXTS[f"{_sym}Ready"] = _PLAIN[_sym]
for _sym in WAITING_SIGNS:
    (UNARMED_TEXTS if _sym in UNARMED_TEXTS else {})[_sym] = caption_blocks.not_ready(_PLAIN[_sym])
TILE_CODE_WORDS = caption_blocks.not_ready(TILE_CODE_WORDS) if "TileCodeWords" in WAITING_SIGNS else TILE_CODE_WORDS
own = {"Level23.title": named_title(23, TITLE), **UNARMED_TEXTS, "TradeWords": caption_blocks.TRADE_WORDS,
       "LinkedTradeWords": caption_blocks.LINKED_TRADE_WORDS, "MazeWords": MAZE_WORDS, "Stilled": STILLED_WORDS, "StilledWord": STILLED_WORD,
       "LeverOpens46": [t.format(room=r.format(10)) for t, r in zip(LEVER_WORDS, caption_blocks.ROOM)]}
own.update({f"Sub{k + 1}": texts for k, texts in enumerate(STORY)})
own.update(OPENS_TEXTS)
own.update({"BareWords": BARE_WORDS, "BarePlainWords": BARE_PLAIN_WORDS, "GearWords": GEAR_LOOK_WORDS, "FigureWords": FIGURE_WORDS,
            "FigureDoneWords": FIGURE_DONE_WORDS})
own.update({f"OntoItem{i}": caption_blocks.onto_words(level_art.item_room(SPEC, i)) for i in set(ONTO_VIEWS.values())})
own.update({"RunResetWords": RUN_RESET_WORDS, "CardWords": CARD_WORDS, "GoalWords": GOAL_WORDS, "GoalToggleWords": GOAL_TOGGLE_WORDS, "TileWords": TILE_WORDS, "RunWords": RUN_WORDS, "WallCodeWords": caption_blocks.WALL_WORDS, "RackWords": RACK_PLATE_WORDS,
            "TileCodeWords": TILE_CODE_WORDS, "ScreenWords": SCREEN_WORDS})
own.update(OWN_PAPER_FOR)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, own)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(23)) + "\n")
