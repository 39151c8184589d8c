#!/usr/bin/env python3
"""Level 19's art: the sunken crypt of ten rooms."""
import sys

sys.path.insert(0, "packages")
import caption_blocks  # noqa: E402
import level_art  # noqa: E402

SPEC, CAP, _ = level_art.opening(19)
CAP = {k: c.strip() for k, c in enumerate(CAP[1:], start=1)}
NITEMS = len(CAP)
ICON = {"Symbol": "StIconSymbol", "Knife": "StIconKnife", "Lever": "StIconLever", "WoodPiece": "StIconPlank",
        "Tusk": "StIconHorn", "Chain": "StIconRope", "Clue": "StIconPaper", "Head": "StIconFace",
        "Cluepaper": "StIconScroll", "Button": "StIconButton", "Ball": "StIconBall", "Box": "StIconBox",
        "Key": "StIconKey", "Stick": "StIconStick", "": "StIconStone"}

# ---- the level's content, as its description gives it
PUZZLES, GATE_ROWS, TARGETS = SPEC.puzzles(), SPEC.gates(), SPEC.sockets()
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
TAPS = {n: (len(t["buttons"]), [int(q) for q in t["answer"].split("q")[1:]]) for n, t in SPEC.taps().items()}
# The panels inside the step clips of zoom19 and zoom30 (their stage "s2").
STAGE_TAPS = {}
for n, p in PUZZLES.items():
    for s in p.get("stages", []):
        if s.get("taps"):
            t = s["taps"]
            STAGE_TAPS[n] = (len(t["buttons"]), [int(q) for q in t["answer"].split("q")[1:]])
REWARDS = SPEC.rewards()
PICKS = SPEC.lying()
STEPPED = {8, 19, 30, 48, 70}
SOCKETS = {n: len(t["sockets"]) for n, t in TARGETS.items()}
# The item each socket shows once filled, by the clip that holds it (the box of iner9 among them).
SOCKET_ITEMS = {level_art.number(t["target"], "puz") or t["target"]: level_art.socket_items(t) for t in SPEC["sockets"]}
# The item each drop clip takes: close-up -> item.
DROP_ITEM = {int(d["target"][3:]): d["items"][0] for d in SPEC["drops"] if d["target"].startswith("puz")}
# Hint buttons by view: the rows' and the clips' (stages included).
HINTS = {}
for label, r in SPEC["views"].items():
    for h in r["hints"]:
        HINTS.setdefault(label, set()).add(level_art.number(h["path"], "mcHint_"))
for p in list(SPEC["puzzles"].values()) + list(SPEC["gates"].values()):
    for h in [p["hint"]] + [s.get(k, "") for s in p.get("stages", []) for k in ("hideHint", "showHint")]:
        if h:
            HINTS.setdefault(p["view"], set()).add(level_art.number(h, "mcHint_"))
HINTS.setdefault("main5", set()).add(40)   # the stick's clip hides it on the room
NHINTS = max(max(v) for v in HINTS.values())

def answer(n):
    return LOCKS[n] if n in LOCKS else (TAPS.get(n) or STAGE_TAPS.get(n))[1]

# Clues: where each lock's or panel's answer is shown (a clue close-up, a clip's last frame, an item
# view's paper).
CLUE_VIEWS = {1: answer(2), 12: answer(13), 18: answer(19), 29: answer(30), 50: answer(51), 52: answer(53),
              68: answer(69), 76: answer(41)}
CLUE_CLIPS = {9: answer(10), 26: answer(27), 44: answer(45), 20: answer(21), 30: answer(31)}
PAPERS = {2: None, 3: answer(32), 4: answer(34), 6: answer(41), 8: answer(56)}

# Scenes: hot-spots (name, kind), item pictures over hot-spots, copies of clips, ways (name, where).
SCENES = {
 1: ([("zoom1", "panel"), ("zoom2", "chest"), ("zoom3", "panel"), ("zoom4", "pedestal"), ("zoom5", "door")],
     {}, [2, 3, 4, 5], []),
 2: ([("zoom6", "niche"), ("zoom7", "chest"), ("zoom8", "panel"), ("zoom9", "pedestal"), ("zoom10", "panel"),
      ("zoom11", "door"), ("zoom76", "panel")], {5: "zoom6"}, [7, 8, 9, 10, 11], [("main1", "back")]),
 3: ([("zoom12", "panel"), ("zoom14", "chest"), ("zoom16", "niche"), ("zoom19", "pedestal"), ("zoom20", "panel"),
      ("zoom22", "chest"), ("zoom23", "door"), ("zoom24", "panel"), ("zoom27", "chest"), ("zoom75", "niche"),
      ("zoom91", "panel")], {}, [14, 16, 19, 20, 22, 24, 27], [("main2", "back"), ("main4", "right")]),
 4: ([("zoom13", "panel"), ("zoom15", "chest"), ("zoom17", "niche"), ("zoom18", "panel"), ("zoom21", "chest"),
      ("zoom25", "niche"), ("zoom29", "panel"), ("zoom37", "pedestal"), ("zoom43", "niche"), ("zoom44", "chest"),
      ("zoom46", "panel")], {16: "zoom25", 28: "zoom43", 45: "zoom37"}, [13, 15, 17, 21, 44], [("main3", "back")]),
 5: ([("zoom26", "chest"), ("zoom28", "niche"), ("zoom30", "pedestal"), ("zoom31", "chest"), ("zoom32", "panel"),
      ("zoom33", "chest"), ("zoom34", "panel"), ("zoom35", "niche"), ("zoom36", "niche"), ("zoom38", "pedestal"),
      ("zoom40", "chest"), ("zoom41", "panel"), ("zoom42", "panel"), ("zoom45", "chest"), ("zoom48", "door"),
      ("zoom61", "panel"), ("zoom73", "niche"), ("zoom92", "panel")],
     {18: "zoom28", 24: "zoom35", 25: "zoom36"}, [26, 30, 31, 32, 33, 34, 38, 40, 41, 42, 45, 47, 48, 61],
     [("main3", "back"), ("main4", "left")]),
 6: ([("zoom39", "panel"), ("zoom74", "niche")], {}, [], [("main5", "back")]),
 7: ([("zoom49", "niche"), ("zoom50", "panel"), ("zoom51", "chest"), ("zoom52", "panel"), ("zoom53", "chest"),
      ("zoom55", "niche"), ("zoom56", "chest"), ("zoom57", "pedestal"), ("zoom59", "niche"), ("zoom60", "niche"),
      ("zoom62", "door"), ("zoom95", "panel")], {36: "zoom55", 41: "zoom60", 42: "zoom59"},
     [51, 53, 54, 56, 57, 58, 62], [("main9", "right")]),
 8: ([], {}, [], []),
 9: ([("zoom63", "chest"), ("zoom64", "pedestal"), ("zoom71", "panel")], {}, [63], [("main7", "back"), ("main10", "right")]),
 10: ([("zoom65", "niche"), ("zoom66", "niche"), ("zoom67", "niche"), ("zoom68", "panel"), ("zoom69", "chest"),
       ("zoom70", "door"), ("zoom72", "panel")], {40: "zoom65", 41: "zoom66", 42: "zoom67"}, [69, 70, 72],
      [("main9", "back")]),
}
# Forward ways inside the clips that open them: clip -> (scene, frames).
FORWARD = {5: "main2", 11: "main3", 24: "main5", 48: "main6"}
# Gates whose scene copy carries the way into their close-up.
GATE_SPOTS = {47, 54, 58, 63}
# A shelf is the bare ledge: what lies there is what is taken (the full shelf's jar and stone read
# as things to take).
LOOKS = {"panel": ["StPanel", "SpotCarving", "SpotMural", "SpotTablet"], "chest": ["StChest", "SpotCoffer", "SpotCabinet"],
         "niche": ["StNiche", "SpotLedge"], "pedestal": ["StPedestal", "SpotAltar"], "door": ["StDoor"]}
# The ball gallery's niches are cut into one slab and its chests stand on one stand of shelves
# (gallery_furniture): there a niche is a niche and a chest a low box, whatever the other rooms draw.
GROUPED_LOOKS = {5: {"niche": ["StNiche"], "chest": ["StChest", "SpotCoffer"]}}
SYM = {}
for s, (spots, _, _, _) in SCENES.items():
    used = {}
    looks = {**LOOKS, **GROUPED_LOOKS.get(s, {})}
    for name, kind in spots:
        SYM[name] = level_art.room_pick(looks[kind], used)

out = []
def w(s=""): out.append(s)

BTN = level_art.BTN
CARVED = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
FRAMES = 10
# Where a close-up draws the object tapped, and where its clip lies over it.
CLOSEUP_BOX = (60, 50, 680, 350)
CLIP_AT = (200, 90)
# The close-up a clip shows on where that is not its own number (zoom23's gate is puz24), and the
# doors that are their clips' own (the clip draws them, not the close-up).
SHOWN_ON = {24: 23}
OWN_DOOR = {11, 62}
PANEL = f"shape=rect w=340 h=240 {CARVED}"

w("# Level 19 package: the sunken crypt of ten rooms. Drawn in the shared style; every label, child,")
w("# frame count, frame label and sound the level's controller names.")
w("#   main1 the flooded gate, main2 the lever hall, main3 the tusk shrine, main4 the chain room,")
w("#   main5 the ball gallery, main6 the jump trap, main7 the star hall, main8 the ending story,")
w("#   main9 the side passage, main10 the last vault.")
w("# Written by the generator beside this file (generate.py); edit that and re-run it.")
level_art.package_head(w, 19,
                       "StDoorway StTorch StPillar StNiche StChest StPedestal StPanel StDoor StIconCoin StIconGem StIconStar",
                       ICON, ["bgloop tone=200 ms=2000 volume=0.3", "voice19 tone=220 ms=4000 volume=0.5"])


def roomed(texts, rooms, **more):
    """`texts` (17, one a language) with the rooms `rooms` (one or a list) written in as {room}, and
    each of `more` {key: room} as {key}."""
    rooms = rooms if isinstance(rooms, (list, tuple)) else [rooms]
    return [t.format(room=j.join(r.format(n) for n in rooms), **{k: r.format(v) for k, v in more.items()})
            for t, r, j in zip(texts, caption_blocks.ROOM, caption_blocks.ROOM_JOIN)]


def hint_at(view):
    """The hint button a close-up's row names first."""
    return level_art.number(SPEC["views"][view]["hints"][0]["path"], "mcHint_")


# zoom91's hint shows only while the board sleeps, its goal button hidden: it says what wakes it,
# the paper of the item found in the room that holds it, tapped open in that item's view.
WAKE91 = [
    "To wake this board, tap this item in the bag (found in {room}), then tap its sealed paper open.",
    "لإيقاظ هذه اللوحة، اضغط هذا الغرض في الحقيبة (تجده في {room})، ثم اضغط ورقته المختومة لتفتحها.",
    "Væk brættet: tryk på denne ting i tasken (fundet i {room}), og tryk så på dens forseglede papir.",
    "Pour réveiller ce plateau, touchez cet objet dans le sac (trouvé ici : {room}), puis son papier scellé.",
    "Um das Brett zu wecken, tippe in der Tasche auf dieses Ding (aus {room}), dann auf sein versiegeltes Papier.",
    "Για να ξυπνήσει ο πίνακας, πάτα αυτό το αντικείμενο στην τσάντα (από: {room}) και μετά το σφραγισμένο χαρτί του.",
    "Per svegliare questa tavola, tocca questo oggetto nella borsa (trovato qui: {room}), poi il suo foglio sigillato.",
    "この盤を目覚めさせるには、袋の中のこの物（{room} で見つかる）をタップし、封をした紙をタップして開こう。",
    "이 판을 깨우려면 가방에서 이 물건({room}에서 찾음)을 누른 뒤, 봉인된 종이를 눌러 펼치세요.",
    "Untuk menghidupkan papan ini, ketik barang ini dalam beg (dari {room}), kemudian ketik kertasnya yang bermeterai.",
    "Aby obudzić tę planszę, dotknij w torbie tego przedmiotu (z miejsca: {room}), a potem jego zapieczętowanej kartki.",
    "Para despertar este tabuleiro, toque neste item na bolsa (achado em: {room}) e depois no papel selado dele.",
    "Чтобы разбудить это поле, коснитесь этого предмета в сумке (он отсюда: {room}), затем его запечатанной бумаги.",
    "Para despertar este tablero, toca este objeto en la bolsa (hallado en: {room}) y luego su papel sellado.",
    "Väck brädet: tryck på den här saken i väskan (hittad i {room}) och tryck sedan på dess förseglade papper.",
    "Bu tahtayı uyandırmak için çantadaki bu eşyaya (şuradan: {room}) dokun, sonra mühürlü kâğıdına dokun.",
    "Để đánh thức bàn này, chạm vào vật này trong túi (có ở {room}), rồi chạm vào tờ giấy niêm phong để mở."]
# zoom92's hint shows asleep and awake: what wakes it, then where its goal is.
WAKE92 = [
    "It sleeps until you look at the wave carving in {room}; then tap its goal button to see the goal.",
    "تبقى نائمة حتى تنظر إلى نقش الموج في {room}؛ ثم اضغط زر الهدف لترى الهدف.",
    "Det sover, til du ser på bølgeudskæringen i {room}; tryk så på målknappen for at se målet.",
    "Il dort jusqu'à ce que vous regardiez la gravure de vagues ici : {room} ; touchez ensuite son bouton du but.",
    "Es schläft, bis du die Wellenschnitzerei in {room} ansiehst; tippe dann auf den Zielknopf, um das Ziel zu sehen.",
    "Κοιμάται ώσπου να δεις το σκάλισμα με τα κύματα εδώ: {room}· μετά πάτα το κουμπί στόχου για να δεις τον στόχο.",
    "Dorme finché non guardi l'intaglio a onde qui: {room}; poi tocca il pulsante obiettivo per vederlo.",
    "{room} の波の彫刻を見るまで盤は眠っている。そのあとゴールボタンを押すと完成形が見える。",
    "{room}의 물결 조각을 볼 때까지 판은 잠들어 있어요. 그다음 목표 버튼을 누르면 목표가 보여요.",
    "Papan ini tidur sehingga anda melihat ukiran ombak di {room}; kemudian ketik butang sasaran untuk melihatnya.",
    "Śpi, dopóki nie obejrzysz rzeźby fal tu: {room}; potem dotknij przycisku celu, by zobaczyć cel.",
    "Ele dorme até você olhar o entalhe de ondas em: {room}; depois toque no botão do objetivo para vê-lo.",
    "Поле спит, пока вы не посмотрите на резьбу с волнами здесь: {room}; затем нажмите кнопку цели.",
    "Duerme hasta que mires la talla de olas en: {room}; luego toca su botón de meta para ver la meta.",
    "Det sover tills du tittar på vågristningen i {room}; tryck sedan på målknappen för att se målet.",
    "Şuradaki dalga oymasına bakana dek uyur: {room}; sonra hedefi görmek için hedef düğmesine dokun.",
    "Bàn ngủ cho đến khi bạn xem hình khắc sóng ở {room}; rồi chạm nút mục tiêu để xem mục tiêu."]
# zoom30's hint shows from its clue on, both before and after its two gems are in: both steps.
STEPS30 = [
    "Put in the gems shown (found in {room}), then press the stones in the order shown in {order}.",
    "ضع الجواهر المعروضة، وتجدها في {room}، ثم اضغط الأحجار بالترتيب المعروض في {order}.",
    "Sæt de viste ædelsten i (fundet i {room}), og tryk så på stenene i rækkefølgen fra {order}.",
    "Posez les gemmes montrées (trouvées ici : {room}), puis pressez les pierres dans l'ordre vu ici : {order}.",
    "Setz die gezeigten Edelsteine ein (aus {room}) und drück dann die Steine in der Reihenfolge aus {order}.",
    "Βάλε τα πετράδια που φαίνονται (από: {room}) και μετά πάτα τις πέτρες με τη σειρά που φαίνεται εδώ: {order}.",
    "Metti le gemme mostrate (trovate qui: {room}), poi premi le pietre nell'ordine visto qui: {order}.",
    "示された宝石をはめ（{room} で見つかる）、{order} にある順番で石を押そう。",
    "보이는 보석을 넣고({room}에서 찾음), {order}에 있는 순서대로 돌을 누르세요.",
    "Letakkan permata ini (dari {room}), kemudian tekan batu mengikut susunan di {order}.",
    "Włóż pokazane klejnoty (z miejsca: {room}), potem naciśnij kamienie w kolejności stąd: {order}.",
    "Coloque as gemas mostradas (achadas em: {room}) e aperte as pedras na ordem vista em: {order}.",
    "Вставьте показанные самоцветы (они отсюда: {room}), затем нажмите камни в порядке отсюда: {order}.",
    "Pon las gemas mostradas (halladas en: {room}) y pulsa las piedras en el orden visto en: {order}.",
    "Sätt i ädelstenarna som visas (hittade i {room}) och tryck sedan på stenarna i ordningen från {order}.",
    "Gösterilen mücevherleri tak (şuradan: {room}), sonra taşlara şuradaki sırayla bas: {order}.",
    "Đặt các viên ngọc trong hình vào (có ở {room}), rồi nhấn các viên đá theo thứ tự ở {order}."]
# zoom42's code is on the wood picture in the bag, whole once both its pieces are held (zoom75
# only shows a gem once it is): the card shows the pieces and names the rooms they are found in.
WOOD42 = [
    "Take both wood pieces shown (found in {room}) and look at one in the bag: the picture holds the code.",
    "خذ قطعتي الخشب المعروضتين (تجدهما في {room}) وانظر إلى إحداهما في الحقيبة: في الصورة الرمز.",
    "Tag begge de viste træstykker (fundet i {room}), og se på et af dem i tasken: billedet har koden.",
    "Prenez les deux morceaux de bois montrés (trouvés ici : {room}) et regardez-en un dans le sac : l'image a le code.",
    "Nimm beide gezeigten Holzstücke (aus {room}) und sieh dir eins in der Tasche an: das Bild trägt den Code.",
    "Πάρε και τα δύο ξύλινα κομμάτια (από: {room}) και κοίτα ένα στην τσάντα: η εικόνα έχει τον κωδικό.",
    "Prendi entrambi i pezzi di legno mostrati (trovati qui: {room}) e guardane uno nella borsa: l'immagine ha il codice.",
    "示された木片を2つとも手に入れ（{room} で見つかる）、袋の中で1つを見よう。絵に暗号がある。",
    "보이는 나무 조각 두 개를 모두 얻고({room}에서 찾음) 가방에서 하나를 살펴보세요. 그림에 암호가 있어요.",
    "Ambil kedua-dua kepingan kayu ini (dari {room}) dan lihat satu dalam beg: gambarnya menyimpan kod.",
    "Weź oba pokazane kawałki drewna (z miejsca: {room}) i obejrzyj jeden w torbie: obraz ma kod.",
    "Pegue os dois pedaços de madeira mostrados (achados em: {room}) e veja um na bolsa: a imagem tem o código.",
    "Возьмите оба показанных куска дерева (они отсюда: {room}) и посмотрите один в сумке: на картинке код.",
    "Toma los dos trozos de madera mostrados (hallados en: {room}) y mira uno en la bolsa: la imagen tiene el código.",
    "Ta båda träbitarna som visas (hittade i {room}) och titta på en i väskan: bilden bär koden.",
    "Gösterilen iki tahta parçasını da al (şuradan: {room}) ve çantada birine bak: resimde şifre var.",
    "Lấy cả hai mảnh gỗ trong hình (có ở {room}) rồi xem một mảnh trong túi: bức tranh có mã số."]
WOOD = (27, 28)
WOOD_ROOMS = sorted({level_art.item_room(SPEC, f) for f in WOOD})
GEMS30 = sorted({level_art.item_room(SPEC, f) for f in (17, 18)})
HINT_OVERRIDES = {
    hint_at("zoom91"): dict(kind="item_from", room=level_art.item_room(SPEC, 15), items=[15], target=("board", 0),
                            texts=roomed(WAKE91, level_art.item_room(SPEC, 15))),
    hint_at("zoom92"): dict(texts=roomed(WAKE92, level_art.room_of(SPEC, "zoom46"))),
    # zoom19's second hint shows once the chain is in: the order of its two buttons, which zoom18
    # shows (its first hint, the chain to put in, goes as the chain goes in).
    37: dict(kind="order", room=level_art.room_of(SPEC, "zoom18"), items=[], target=("taps", len(STAGE_TAPS[19][1]))),
    16: dict(texts=roomed(STEPS30, GEMS30, order=level_art.room_of(SPEC, "zoom29"))),
    hint_at("zoom42"): dict(kind="item", room=WOOD_ROOMS, items=list(WOOD), target=("lock", len(LOCKS[42])),
                            texts=roomed(WOOD42, WOOD_ROOMS)),
}
CARDS = level_art.hint_cards(SPEC, HINT_OVERRIDES)
# Alike items each bound to a place of their own (the gems of one hole, the papers of one view) are
# different things: each carries a mark of its own in the bag and on the hint card that asks for it,
# so a hint's "gem from that room" points at one gem.
MARKS = level_art.own_marks(level_art.marked_apart([""] + [CAP[k] for k in sorted(CAP)], ICON,
                                                   level_art.item_places(SPEC.d)), apart=True)
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=HINT_OVERRIDES, marks=MARKS)
# The track board sleeps until the paper of item 15 is opened, the token board until zoom46's panel
# is seen: the sign under each, shown as long as it sleeps, names where that lies, so its start
# alone never reads as a broken board. Every lock and pad waiting for its clue says where that
# lies the same way, under it (the engine shows the sign exactly while it waits, the lock dimmed).
WAITS = {"zoom91": level_art.item_wait(SPEC, 15), "zoom92": ("clue", level_art.room_of(SPEC, "zoom46")),
         **level_art.unarmed_waits(SPEC, CARDS)}
UNARMED_TEXTS = level_art.unarmed_signs(w, WAITS)
level_art.parchment_symbols(w, HINT_PICS, BTN)

from functools import partial  # noqa: E402
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, marks=MARKS)
level_art.inventory(w, item_frames, slots=34, item=46)
HINT = "tag=HintButton autoplay=no shape=ellipse w=40 h=40 fill=#FFE08A shade=#F2A33A line=#9A6A2C linewidth=2"
BULB_FOOT = "  shape _ rect x=14 y=30 w=12 h=8 radius=2 fill=#6A5336 noinput"
w(f"symbol Hint {HINT}")
w(BULB_FOOT)
# zoom19's two hints, one for each step of its clip, each marked with what it helps with: the chain
# that goes in, then the two buttons pressed in order.
BADGE = "shape _ ellipse x=22 y=-10 w=30 h=30 fill=#2B2116 line=#F0D080 linewidth=1 noinput"
w(f"symbol HintChain {HINT}")
w(BULB_FOOT)
w(f"  {BADGE}")
w("  place _ StIconRope x=25 y=-7 sx=0.6 sy=0.6 noinput")
w(f"symbol HintButtons {HINT}")
w(BULB_FOOT)
w(f"  {BADGE}")
for x in (27, 38):
    w(f"  shape _ rect x={x} y=0 w=9 h=9 radius=2 fill=#A0947F line=#F0D080 linewidth=1 noinput")
w("symbol Video tag=VideoButton autoplay=no shape=rect w=90 h=72 radius=8 fill=#7A2E2E shade=#4A1A1A line=#F0D080 linewidth=1")
w("  shape _ poly x=38 y=8 points=0,0;16,10;0,20 fill=#F4E6C0 noinput")
w("  place txt SmallLang x=0 y=38")
level_art.stone_button(w)
level_art.open_looks(w)
w("symbol EmptySocket autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 alpha=0.6 line=#8C8170 linewidth=2")
for kind in ("Symbol", "WoodPiece", "Ball"):
    w(f"symbol Socket{kind} autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#D8AE48 linewidth=2")
    w(f"  place _ {ICON[kind]} x=2 y=2 noinput")
level_art.digits(w, "Wheel", 10, "shape=rect w=40 h=50 radius=6 fill=#F0CC60 shade=#7A4E1A line=#3A2410 linewidth=2",
                 40, 50, 22, text_h=30)
# The button that tries the wheels: the kit's, its tick and "Open" on it (a bare keyhole plate
# beside the wheels read as brass trim, not as the thing to press).
OPEN = ("OpenWord", 72, 24)
level_art.word_symbol(w, *OPEN)
level_art.lock_button(w, "Lock", word=OPEN)
OFFERS = SPEC.offers()
level_art.parchment_machines(w, 70, OFFERS)
w()

def plate(digits, x, y, on=None, name="_"):
    span = f" on={on}" if on else ""
    w(f"  place {name} Plate x={x} y={y} noinput{span}")
    w(f"  text clue x={x} y={y+12} w=200 h=36 size=24 colour=#2B2116 align=center bold noinput{span} \"{' '.join(map(str, digits))}\"")

def rewards(items, x0, y, on):
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={x0+56*i} y={y} on={on}")

def passage(n, x, y, first, last, sx=1.0, sy=1.0):
    """The doorway clip n opens, at (x, y), standing open from frame `first`, filling the door its
    close-up draws where that is a door; on its last frame, where the clip rests, that doorway is
    itself the way on where the clip leads on (FORWARD): a small way beside a large open arch left
    the arch the one thing tapped, and it did nothing."""
    z = SHOWN_ON.get(n, n)
    if SYM.get(f"zoom{z}") == "StDoor" and z not in OWN_DOOR:
        dx, dy, dk = level_art.room_closeup(lambda _: None, "StDoor", CLOSEUP_BOX)
        dw, dh = level_art.room_size("StDoor")
        x, y, sx, sy = dx - CLIP_AT[0], dy - CLIP_AT[1], dw * dk / 140, dh * dk / 240
    k = "" if (sx, sy) == (1.0, 1.0) else f" sx={sx:.3f} sy={sy:.3f}"
    if first < last:
        w(f"  place _ StDoorway x={x} y={y}{k} noinput span={first}..{last - 1}")
    name, how = (FORWARD[n], "") if n in FORWARD else ("_", " noinput")
    w(f"  place {name} StDoorway x={x} y={y}{k}{how} span={last}..{last}")

COPY = "shape=rect w=80 h=44 radius=6 fill=#4A4136 line=#2E2820 linewidth=2"
def copy_symbol(n, frames, labels, extra=None):
    lab = f" labels={labels}" if labels else ""
    w(f"symbol Puz{n}Copy frames={frames}{lab} autoplay=no {COPY}")
    # Shut with its keyhole on the first frame; on the last, as its object ends: opened, a dark
    # hollow in a brass rim.
    w("  shape _ rect x=6 y=6 w=68 h=32 radius=4 fill=#8C8170 noinput on=1")
    w("  shape _ ellipse x=34 y=14 w=12 h=12 fill=#2B2116 noinput on=1")
    w(f"  shape _ rect x=6 y=6 w=68 h=32 radius=4 fill=#1A1510 line=#D8AE48 linewidth=3 noinput on={frames}")
    if n in FORWARD:
        last = "20..20" if n in STEPPED else f"{frames}..{frames}"
        w(f"  place {FORWARD[n]} StDoorway x=19 y=0 sx=0.3 sy=0.18 span={last}")
    if n == 38:   # the stick goes in on the room, which hands out the plank there
        w(f"  place obj44 Item frame=44 stop x=22 y=2 sx=0.8 sy=0.8 on={frames}")
    if extra:
        extra()

# Code locks: the wheels on an iron plate rimmed in brass, on the front of the object its close-up
# draws (the clip has no face of its own).
BARE = "shape=rect w=340 h=240 fill=#000000 alpha=0"
PLATE = "radius=8 fill=#3E3A36 shade=#2A2622 line=#D8AE48 linewidth=3 noinput"
for n, ans in LOCKS.items():
    k = len(ans)
    w(f"symbol Puz{n} frames={FRAMES} labels=a1:2 autoplay=no {BARE}")
    w(f"  shape _ rect x={160-23*k} y=30 w={46*k+14} h=70 {PLATE}")
    w(f"  place q1..q{k} Wheel x={170-23*k} y=40 dx=46 span=1..1")
    w(f"  shape _ rect x=60 y=100 w=220 h=100 radius=8 fill=#2B2116 noinput span=2..{FRAMES}")
    rewards(REWARDS.get(n, []), 110, 130, FRAMES)
    copy_symbol(n, FRAMES, "a1:2")
# Press-in-order panels on their first frame.
for n, (k, order) in TAPS.items():
    cols = 4 if k in (4, 8) else 3
    w(f"symbol Puz{n} frames={FRAMES} autoplay=no {BARE}")
    w(f"  shape _ rect x=82 y=6 w={52*cols+8} h={52*((k+cols-1)//cols)+8} {PLATE}")
    for b in range(k):
        w(f"  place q{b+1} Two x={90+52*(b%cols)} y={14+52*(b//cols)} span=1..1")
    if n == 20:
        plate(answer(21), 70, 170, FRAMES)
    rewards(REWARDS.get(n, []), 140, 100, FRAMES)
    copy_symbol(n, FRAMES, None)
# Clips a dropped item plays, and the plain clips that follow a flag.
PLAIN = {11: 10, 61: 2, 62: 10, 64: 2, 72: 2, 74: 2, 75: 2}
# A clip over the object its close-up draws has no face of its own: what it holds lies on the object.
for n in sorted(set(DROP_ITEM) - STEPPED - {62}):
    w(f"symbol Puz{n} frames={FRAMES} autoplay=no {BARE}")
    # The lock the item goes into, on the object's front.
    w("  shape slot rect x=120 y=6 w=100 h=80 radius=10 fill=#2B2116 shade=#141821 line=#D8AE48 linewidth=3 noinput")
    # Empty, the slot shows faint what it takes (and that item's own mark), so the dark hollow on a
    # door or a niche reads as wanting that thing.
    w(f"  place _ Item frame={DROP_ITEM[n]} stop x=147 y=20 alpha=0.3 noinput span=1..1")
    if DROP_ITEM[n] in MARKS:
        MARKS[DROP_ITEM[n]](w, 172, 46, indent="  ", suffix=" span=1..1", hollow=True)
    w(f"  place _ Item frame={DROP_ITEM[n]} stop x=147 y=20 noinput span=2..{FRAMES}")
    if n in CLUE_CLIPS:
        plate(CLUE_CLIPS[n], 70, 170, FRAMES)
    rewards(REWARDS.get(n, []), 60, 170, FRAMES)
    if n in FORWARD:   # a door: opened, its doorway fills the door
        passage(n, 0, 0, FRAMES, FRAMES)
    copy_symbol(n, FRAMES, None)
for n, frames in PLAIN.items():
    w(f"symbol Puz{n} frames={frames} autoplay=no {BARE}")
    if n in OWN_DOOR:
        w("  place _ StDoor x=120 y=30 noinput span=1..1")
        passage(n, 100, 10, 2, frames)
    elif n == 64:
        for s in range(3):
            w(f"  place _ EmptySocket x={110+60*s} y=90 noinput")
        w("  place i1..i3 SocketSymbol x=110 y=90 dx=60 hidden noinput")
    else:
        if f"zoom{n}" not in SYM:   # else the close-up's own object is the panel the gem shows on
            w("  place _ StPanel x=110 y=40 noinput")
        # The gem's setting, cut in the panel while it waits, so the panel shows what it is for.
        w(f"  shape _ poly x=150 y=100 points=20,2;38,16;20,38;2,16 fill=#2E2820 line=#8C8170 linewidth=2 noinput "
          f"span=1..{frames - 1}")
        w(f"  place _ StIconGem x=150 y=100 noinput on={frames}")
    copy_symbol(n, frames, None)
# Socket families.
for n, k in SOCKETS.items():
    if n in STEPPED:
        continue
    # On a brass-rimmed plate on the object's front, as the locks are, not a slab over it.
    w(f"symbol Puz{n} frames={FRAMES} autoplay=no {BARE}")
    w(f"  shape _ rect x={162-30*k} y=52 w={60*k+16} h=60 {PLATE}")
    for s in range(k):
        w(f"  place _ EmptySocket x={170-30*k+60*s} y=60 noinput")
    # Holes that take any of the set's items fill in turn: numbered so.
    if level_art.first_free(SPEC.sockets()[n]):
        level_art.hole_numbers(w, k, 170 - 30 * k, 60, 60)
    level_art.filled_sockets(w, SOCKET_ITEMS[n], 170-30*k, 60, 60)
    rewards(REWARDS.get(n, []), 140, 150, FRAMES)
    copy_symbol(n, FRAMES, None)
# Step clips: "s1" at frame 1, "s2" at 10, "s3" the last frame, 20.
STEPS = "s1:1,s2:10,s3:20"
w(f"symbol Puz8 frames=20 labels={STEPS} autoplay=no {PANEL}")
w("  place _ StPedestal x=130 y=60 noinput")
w("  place hit1 StIconLever x=150 y=40 span=10..19")
rewards([7], 140, 150, 20)
copy_symbol(8, 20, STEPS)
# Their sockets, slot and buttons sit on the object the close-up draws (zoom8's clip, pressed open,
# keeps its face).
for n, sockets in ((19, 0), (30, 2), (48, 4), (70, 4)):
    w(f"symbol Puz{n} frames=20 labels={STEPS} autoplay=no {BARE}")
    if sockets:
        w(f"  shape _ rect x={162-30*sockets} y=22 w={60*sockets+16} h=60 {PLATE}")
    for s in range(sockets):
        w(f"  place _ EmptySocket x={170-30*sockets+60*s} y=30 noinput")
    if sockets:
        if n in SOCKET_ITEMS:
            level_art.filled_sockets(w, SOCKET_ITEMS[n], 170-30*sockets, 30, 60)
        else:
            w(f"  place i1..i{sockets} SocketSymbol x={170-30*sockets} y=30 dx=60 hidden noinput")
    if n == 19:
        w("  shape slot rect x=120 y=6 w=100 h=80 radius=10 fill=#2B2116 shade=#141821 line=#D8AE48 linewidth=3 noinput")
        w(f"  place _ Item frame={DROP_ITEM[19]} stop x=147 y=20 noinput span=2..20")
    if n in STAGE_TAPS:
        w(f"  shape _ rect x=82 y=94 w={52*STAGE_TAPS[n][0]+8} h=60 {PLATE} span=10..19")
        for b in range(STAGE_TAPS[n][0]):
            w(f"  place q{b+1} Two x={90+52*b} y=100 span=10..19")
    passage(n, 130, 90, 20, 20, 0.6, 0.5)
    if n == 30:  # lock 31's code, on a plate in front of the opened way
        plate(answer(31), 70, 170, 20)
    rewards(REWARDS.get(n, []), 140, 170, 20)
    copy_symbol(n, 20, STEPS)
# Gates: closed on frame 1, the reward at the end.
for n in (24, 47, 54, 58, 63):
    frames = 2 if n == 24 else FRAMES
    # Shut, a way's gate is the object the close-up draws, or a door of its own where it draws none;
    # opened, its doorway stands there. A gate the room shows as a chest is that chest.
    w(f"symbol Puz{n} frames={frames} autoplay=no {BARE}")
    if n in GATE_SPOTS:
        # The chest the room shows, nearer: shut, then standing open with what it gives inside.
        w("  place _ StChest x=50 y=40 sx=2 sy=2 noinput span=1..1")
        w(f"  place _ StChestOpen x=50 y=40 sx=2 sy=2 noinput span=2..{frames}")
        rewards(REWARDS.get(n, []), 147, 60, frames)
        w(f"symbol Puz{n}Copy frames={frames} autoplay=no shape=rect w=90 h=70 radius=6 fill=#4A4136 line=#2E2820 linewidth=2")
        w(f"  place zoom{n} StChest x=3 y=6 sx=0.7 sy=0.7")
        w(f"  place _ StChestOpen x=3 y=6 sx=0.7 sy=0.7 noinput on={frames}")
        continue
    if f"zoom{n}" not in SYM:
        w("  place _ StDoor x=120 y=30 sx=1 sy=0.9 noinput span=1..1")
    passage(n, 100, 10, 2, frames)
    rewards(REWARDS.get(n, []), 145, 170, frames)
    copy_symbol(n, frames, None)

# ---- the skippable puzzles: a carved board each, its clue toggle showing the goal
BOARD = "shape=rect w=400 h=300 " + CARVED
# zoom91: 25 nodes of a grid whose rows run one way and back; frame 1 the first colour, 2 the
# second, 3 the empty node. The clue shows the goal: the second colour on both diagonals.
def node91(n):
    r, c = (n - 1) // 5, (n - 1) % 5
    return r, (c if r % 2 == 0 else 4 - c)
w("symbol Token3 frames=3 autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#8C8170 linewidth=2")
w("  shape _ ellipse x=4 y=4 w=36 h=36 fill=#B23A3A line=#141821 linewidth=2 noinput on=1")
w("  shape _ ellipse x=4 y=4 w=36 h=36 fill=#3C64B4 line=#141821 linewidth=2 noinput on=2")
w(f"symbol Puz91 frames=2 autoplay=no {BOARD}")
for n in range(1, 26):
    r, c = node91(n)
    w(f"  place q{n} Token3 x={90+46*c} y={22+52*r} span=1..1")
w("  place _ StIconStar x=180 y=130 noinput on=2")
w(f"symbol Clue91 frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  place _ StIconScroll x=5 y=5 noinput")
# zoom92 and zoom95: different tokens on nodes joined by links, one token moved at a time into an
# empty node linked to it; the links drawn as grooves under the nodes, the clue showing the goal.
TOKEN_COL = ["#B23A3A", "#3C64B4", "#2E9C74", "#D8AE48", "#7A4C28"]
SWAPS = {
    92: ({1: (40, 128), 2: (130, 128), 3: (220, 48), 4: (220, 208), 5: (310, 128), 6: (350, 30)},
         [(1, 2), (2, 3), (2, 4), (2, 5), (3, 5), (4, 5), (5, 6)], [3, 4, 5, 5, 1, 2], 4),
    95: ({1: (30, 60), 2: (110, 60), 3: (110, 180), 4: (190, 200), 5: (190, 110), 6: (270, 110),
          7: (340, 40), 8: (340, 180)},
         [(1, 2), (2, 3), (2, 5), (4, 5), (5, 6), (6, 7), (6, 8)], [1, 2, 6, 6, 3, 4, 6, 5], 5),
}
def grooves(pos, links, scale, x0, y0, width, when):
    """The links as grooves `width` px wide from node centre to node centre (nodes 44 px)."""
    for a, b in links:
        (x1, y1), (x2, y2) = pos[a], pos[b]
        x, y, pts = level_art.link_poly(x0 + (x1 + 22) * scale, y0 + (y1 + 22) * scale,
                                        x0 + (x2 + 22) * scale, y0 + (y2 + 22) * scale, width)
        w(f"  shape _ poly x={x} y={y} points={pts} fill=#141821 noinput {when}")
for z, (pos, links, _, kinds) in SWAPS.items():
    w(f"symbol Token{z} frames={kinds + 1} autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#8C8170 linewidth=2")
    for f, c in enumerate(TOKEN_COL[:kinds], 1):
        w(f"  shape _ ellipse x=4 y=4 w=36 h=36 fill={c} line=#141821 linewidth=2 noinput on={f}")
    w(f"symbol Puz{z} frames=2 autoplay=no {BOARD}")
    grooves(pos, links, 1, 0, 0, 8, "span=1..1")
    for n, (x, y) in pos.items():
        w(f"  place q{n} Token{z} x={x} y={y} span=1..1")
    w("  place _ StIconStar x=180 y=130 noinput on=2")
    w(f"symbol Clue{z} frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
    w("  place _ StIconScroll x=5 y=5 noinput")
# zoom94: 24 cells on a grid of 8 x 5 (40 px), each at the column and row the description's grid94
# gives it; frame 1 a token, frame 2 the goal token, frame 3 empty. Each cell's arrows n1..n4 lie
# inside it at its edge toward its neighbour up, right, down and left, hidden until offered.
GRID94 = [(int(c), int(r)) for c, r in SPEC["art"]["grid94"]]
ARROWS94 = {1: ((13, 1), "0,12;7,0;14,12"), 2: ((27, 13), "0,0;12,7;0,14"),
            3: ((13, 27), "0,0;7,12;14,0"), 4: ((1, 13), "12,0;0,7;12,14")}
for d, ((dx, dy), points) in ARROWS94.items():
    wide, high = (14, 12) if d in (1, 3) else (12, 14)
    w(f"symbol Arrow94{d} autoplay=no")
    w(f"  shape _ rect x=0 y=0 w={wide} h={high} radius=3 fill=#F2A33A line=#2B2116 linewidth=1")
    w(f"  shape _ poly x=0 y=0 points={points} fill=#FFF4D8 noinput")
w("symbol Cell94 frames=3 autoplay=no")
w("  shape _ rect x=0 y=0 w=40 h=40 radius=4 fill=#6A5336 line=#2B2116 linewidth=1")
w("  shape _ ellipse x=6 y=6 w=28 h=28 fill=#C8B888 line=#2B2116 linewidth=1 noinput on=1")
w("  shape _ ellipse x=6 y=6 w=28 h=28 fill=#D8AE48 line=#F4E6C0 linewidth=2 noinput on=2")
w("  place _ StIconStar x=8 y=8 sx=0.5 sy=0.5 noinput on=2")
for d, ((dx, dy), _) in ARROWS94.items():
    w(f"  place n{d} Arrow94{d} x={dx} y={dy} hidden")
w(f"symbol Puz94 frames=2 autoplay=no {BOARD}")
w("  shape _ rect x=36 y=126 w=48 h=48 radius=6 fill=#2E9C74 opacity=0.5 noinput span=1..1")
for k, (c, r) in enumerate(GRID94, 1):
    w(f"  place a{k} Cell94 x={40 + 40 * c} y={50 + 40 * r} span=1..1")
w("  place _ StIconStar x=180 y=130 noinput on=2")
w("symbol Clue94 frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  place _ StIconScroll x=5 y=5 noinput")
# zoom93: the claw over a row of ten tiles of three kinds. Its places come from the description
# (home x, raised and dropped y, the step, the stops); the tiles lie one step apart, so that at each
# stop the grips, 55 px apart, lie over two neighbouring tiles once dropped and over none raised.
# "Dropped" is the smaller y: the tiles hang on a beam above the claw, which reaches up to them.
# The markers hit1 and hit2 touch the claw at the first and the last stop only.
HOME93, UP93, DOWN93, STEP93, STOPS93 = SPEC["art"]["claw93"][0]
STOPS93 = int(STOPS93)
KIND_COL93 = ["#B23A3A", "#3C64B4", "#D8AE48"]
GOAL93 = [1, 1, 1, 1, 3, 3, 2, 2, 2, 2]
def tile93_x(k):
    """Left edge of tile k (44 px): under the left grip at stop k - 1."""
    return HOME93 - STEP93 / 2 + STEP93 * (k - 1) - 22
def num(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")
w("symbol Tile93 frames=3 autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#8C8170 linewidth=2")
for f, c in enumerate(KIND_COL93, 1):
    w(f"  shape _ ellipse x=4 y=4 w=36 h=36 fill={c} line=#141821 linewidth=2 noinput on={f}")
w("symbol Grip93 autoplay=no shape=rect w=28 h=22 radius=3 fill=#9A6A2C shade=#5A3E14 line=#F0D080 linewidth=1")
w("symbol Marker93 autoplay=no shape=rect w=40 h=80 radius=4 fill=#4A4136 line=#2E2820 linewidth=2")
w("symbol Claw93 autoplay=no")
w("  shape body rect x=-55 y=0 w=110 h=60 radius=10 fill=#8C6A3E shade=#5A4226 line=#F0D080 linewidth=2")
for g, gx in ((1, -STEP93 / 2), (2, STEP93 / 2)):
    w(f"  place q{10 + g} Tile93 x={num(gx - 22)} y=8 noinput")
    w(f"  place hit{g} Grip93 x={num(gx - 14)} y=-22 noinput")
w("symbol Puz93 frames=2 autoplay=no")
left, right = tile93_x(1) - 40, tile93_x(10) + 44 + 40
w(f"  shape face rect x={num(left)} y=-70 w={num(right - left)} h=330 {CARVED} noinput")
w(f"  shape _ rect x={num(left + 20)} y=-42 w={num(right - left - 40)} h=8 radius=3 fill=#4A2E18 noinput span=1..1")
for k in range(1, 11):
    w(f"  place q{k} Tile93 x={num(tile93_x(k))} y=-30 span=1..1")
# The markers: each reaches into the claw's first (last) stop and stops short of the next.
w(f"  place hit1 Marker93 x={num(HOME93 - 55 - 22)} y=100 noinput span=1..1")
w(f"  place hit2 Marker93 x={num(HOME93 + STEP93 * (STOPS93 - 1) + 55 - 18)} y=100 noinput span=1..1")
w(f"  place scorp Claw93 x={num(HOME93)} y={num(UP93)} span=1..1")
w(f"  button l1 x={num(left + 60)} y=200 w=70 h=44 {BTN} label=\"\u25c0\" span=1..1")
w(f"  button l2 x={num(right - 130)} y=200 w=70 h=44 {BTN} label=\"\u25b6\" span=1..1")
w("  place _ StIconStar x=-20 y=80 noinput on=2")
# The clue toggle shows the row the claw must leave, in the tiles' colours.
w("symbol Clue93 frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  place _ StIconScroll x=5 y=5 noinput")
w("  shape _ rect x=-120 y=56 w=170 h=30 radius=6 fill=#E9DCB5 line=#6A5336 linewidth=2 noinput on=2")
for k, f in enumerate(GOAL93):
    w(f"  place _ Tile93 frame={f} stop x={-115 + 16 * k} y=62 sx=0.4 sy=0.4 noinput on=2")
w()

# ---- item views
w("symbol Paper frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
for k, ans in PAPERS.items():
    w(f"symbol Paper{k} frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
    # Shut, it shows that a tap opens it: a bare sheet, or an icon on one, reads as all there is.
    level_art.sealed_paper(w, 260, 170)
    if ans:
        w(f"  text clue x=30 y=60 w=200 h=40 size=28 colour=#2B2116 align=center bold noinput on=10 \"{' '.join(map(str, ans))}\"")
    else:   # the token slide's goal: the second colour on both diagonals
        for n in range(1, 26):
            r, c = node91(n)
            frame = 2 if n in (1, 5, 7, 9, 13, 17, 19, 21, 25) else 1
            w(f"  place _ Token3 frame={frame} stop x={80+20*c} y={35+20*r} sx=0.4 sy=0.4 noinput on=10")
w("symbol Note1 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w(f"  text clue x=30 y=60 w=200 h=40 size=28 colour=#2B2116 align=center bold noinput \"{' '.join(map(str, answer(20)))}\"")
# A picture in wood pieces: each piece's place stands empty, the room its piece is found in under
# it, until it is held, and a held piece is drawn large with its share of the code on it, so the
# view says from the first piece what it gathers; whole, the code reads in one line under them.
PIECE_W, PIECE_H, PIECE_GAP = 420, 124, 16
for sym, pieces, ans, found in (("Stone", 5, answer(40), (22, 23, 24, 25, 44)), ("WoodPic", 2, answer(42), (28, 27))):
    pw = (PIECE_W - PIECE_GAP * (pieces + 1)) // pieces
    per = len(ans) // pieces
    for p in range(pieces):
        share = " ".join(map(str, ans[per * p:per * (p + 1)] if p < pieces - 1 else ans[per * p:]))
        w(f"symbol {sym}Part{p+1} autoplay=no shape=rect w={pw} h={PIECE_H} radius=6 fill=#8A5A2E shade=#5A3A1E "
          "line=#3A2410 linewidth=2")
        for y in (18, PIECE_H - 22):
            w(f"  shape _ rect x=8 y={y} w={pw - 16} h=3 radius=1 fill=#5A3A1E opacity=0.6 noinput")
        w(f"  text _ x=4 y={PIECE_H // 2 - 26} w={pw - 8} h=52 size=40 colour=#F4E6C0 align=center bold noinput "
          f"\"{share}\"")
    w(f"symbol {sym} frames=2 autoplay=no shape=rect w={PIECE_W} h=220 radius=10 fill=#4A4136 line=#2E2820 linewidth=2")
    for p in range(pieces):
        x = PIECE_GAP + (pw + PIECE_GAP) * p
        w(f"  shape _ rect x={x} y=16 w={pw} h={PIECE_H} radius=6 fill=#2E2820 line=#8A7650 linewidth=2 noinput")
        w(f"  place s{p+1} {sym}Part{p+1} x={x} y=16 hidden noinput span=1..1")
        # Under each place, while the picture is not whole, the room its piece is found in.
        room = level_art.item_room(SPEC, found[p])
        if room:
            level_art.room_name(w, room, x + (pw - level_art.ROOM_WORD[1]) // 2, 16 + PIECE_H + 8, indent="  ",
                                suffix=" span=1..1", name="_")
        w(f"  place _ {sym}Part{p+1} x={x} y=16 noinput on=2")
    w(f"  text clue x=20 y=160 w={PIECE_W - 40} h=44 size=30 colour=#F4E6C0 align=center bold noinput on=2 "
      f"\"{' '.join(map(str, ans))}\"")
w(f"symbol Box9 frames={FRAMES} autoplay=no shape=rect w=300 h=200 {CARVED}")
for s in range(3):
    w(f"  place _ EmptySocket x={60+70*s} y=40 noinput")
level_art.filled_sockets(w, SOCKET_ITEMS["cp9"], 60, 40, 70)
rewards([43], 125, 120, FRAMES)

# ---- the jump trap: a flooded shaft across the vault's floor, crossed on five stone pillars (the
# man's stands a1..a5) under four crushers that drop from the ceiling between them; the doorway past
# the last pillar is the way on. Only the hit boxes `hit` meet; the rest is art without input.
STAND_X = [60, 200, 340, 480, 620]
STAND_Y = 250   # the man's top on a stand; his feet on the pillar's top 40 px lower
w("symbol HitBox autoplay=no shape=rect w=32 h=32 fill=#000000 alpha=0")
w("symbol Explorer autoplay=no shape=rect w=40 h=40 fill=#000000 alpha=0")
w("  shape _ rect x=7 y=15 w=5 h=11 radius=2 fill=#E0B890 noinput")
w("  shape _ rect x=28 y=15 w=5 h=11 radius=2 fill=#E0B890 noinput")
w("  shape _ rect x=12 y=14 w=16 h=15 radius=3 fill=#B23A3A shade=#6A1A1A noinput")
w("  shape _ rect x=13 y=28 w=6 h=12 radius=2 fill=#4A2E18 noinput")
w("  shape _ rect x=21 y=28 w=6 h=12 radius=2 fill=#4A2E18 noinput")
w("  shape _ ellipse x=13 y=1 w=14 h=14 fill=#E0B890 line=#4A2E18 linewidth=1 noinput")
w("  shape _ rect x=10 y=0 w=20 h=5 radius=2 fill=#7A4C28 noinput")
w("symbol Man frames=81 labels=a1:1,a2:21,a3:41,a4:61,a5:81 autoplay=no")
for part, look, off in (("body", "Explorer", 0), ("hit", "HitBox", 4)):
    w(f"  place {part} {look} x={STAND_X[0]+off} y={STAND_Y+off} noinput")
    for j in range(4):
        a, b = 1 + 20 * j, 21 + 20 * j
        w(f"    key {a} x={STAND_X[j]+off} y={STAND_Y+off}")
        w(f"    key {a+10} x={(STAND_X[j]+STAND_X[j+1])//2+off} y={170+off}")
        w(f"    key {b} x={STAND_X[j+1]+off} y={STAND_Y+off}")
# A crusher: a banded stone block on two chains, its spikes down; its hit box is the block.
w("symbol Crusher autoplay=no shape=rect w=40 h=70 radius=3 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=2")
for x in (7, 29):
    w(f"  shape _ rect x={x} y=-240 w=4 h=240 fill=#3A332A line=#22282A linewidth=1 noinput")
w("  shape _ rect x=0 y=22 w=40 h=6 fill=#9A6A2C line=#4A2E18 linewidth=1 noinput")
w("  shape _ poly x=0 y=70 points=0,0;5,10;10,0;15,10;20,0;25,10;30,0;35,10;40,0 fill=#B8B8B0 line=#4A4136 "
  "linewidth=1 noinput")
w("symbol BladeHit autoplay=no")
w("  place _ Crusher x=0 y=0 noinput")
w("  shape hit rect x=0 y=0 w=40 h=80 alpha=0 noinput")
# Crusher j drops over the gap after stand j on frames 1..15 of its 90, rises by frame 25, hides in
# the ceiling from 35 to 80 and comes down to wait above the gap again.
for j in range(1, 5):
    x = (STAND_X[j-1] + STAND_X[j]) // 2 - 40
    w(f"symbol Hazard{j} frames=90")
    w(f"  place ss BladeHit x={x} y=200 noinput")
    w(f"    key 1 x={x} y=200")
    w(f"    key 15 x={x} y=200")
    w(f"    key 25 x={x} y=20")
    w(f"    key 35 x={x} y=-100")
    w(f"    key 80 x={x} y=-100")
    w(f"    key 90 x={x} y=20")
level_art.life_panel(w, "TrapPanel", "traptxt", "try_btn", wide=300, high=180)
w("symbol JumpTrap autoplay=no")
# The shaft: dark water from side wall to side wall, its far and near rims of stone.
w("  shape _ poly x=0 y=0 points=0,318;730,318;730,372;0,372 fill=#223838 line=#2E4A4A linewidth=2 noinput")
w("  shape _ poly x=0 y=0 points=0,312;730,312;730,318;0,318 fill=#3E5E5C noinput")
w("  shape _ poly x=0 y=0 points=0,372;730,372;730,380;0,380 fill=#4E7270 noinput")
for k, x in enumerate(range(20, 720, 64)):
    w(f"  shape _ ellipse x={x + (k % 2) * 20} y={336 + (k % 3) * 10} w=36 h=5 fill=#5A8A88 alpha=0.5 noinput")
# The pillars, their tops where the man stands.
for x in STAND_X:
    w(f"  shape _ rect x={x - 8} y=290 w=56 h=90 radius=4 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=2 noinput")
    w(f"  shape _ rect x={x - 12} y=286 w=64 h=10 radius=3 fill=#8C8170 line=#3A332A linewidth=1 noinput")
# The way on past the last pillar, and the slots in the ceiling the crushers hang from.
w("  place _ StDoorway x=664 y=190 sx=0.6 sy=0.6 noinput")
for j in range(1, 5):
    x = (STAND_X[j-1] + STAND_X[j]) // 2 - 40
    w(f"  shape _ rect x={x - 6} y=40 w=52 h=8 radius=2 fill=#22282A noinput")
for j in range(1, 5):
    w(f"  place s{j} Hazard{j} x=0 y=0")
w("  place man Man x=0 y=0")
# The jump button shows what it does: a walker leaping from one pillar to the next.
level_art.jump_button(w, 220, 390, 90, 44, BTN)
w("  place tskip1 LangButton x=560 y=400")
w("  place txt TrapPanel x=250 y=110 overlaps")
w()

# ---- the ending story
level_art.doorway_story(w, "voice19", 1100, "StIconKey", [5, 105, 138, 262, 458, 522, 759, 834, 1032])
w()

level_art.room_symbols(w, "cistern")
level_art.spot_symbols(w, sorted({v for v in SYM.values() if v.startswith("Spot")}))


def props(s):
    """The crypt's furnishings: sea grass by the walls, jars at their feet, a rug in the last vault."""
    level_art.room_prop(w, "weed", 40, 330, 1.0)
    level_art.room_prop(w, "jar", 700, 330, 1.0, colour="#5A7068")
    if s == 10:
        level_art.room_prop(w, "rug", 230, 400, 1.0, colour="#2E4A4A")


# A way between rooms is a low doorway with the number of the room it leads to cut in a plaque in
# its arch: two doorways on one wall differ, and the plaque goes with its doorway when it is hidden.
for name in sorted({name for *_, nav in SCENES.values() for name, _ in nav}):
    w(f"symbol DoorTo_{name} autoplay=no")
    w("  place _ StDoorway x=0 y=0 sx=0.5 sy=0.35")
    room = level_art.way_room(name)
    if room:
        w("  shape _ rect x=21 y=14 w=28 h=26 radius=4 fill=#A0947F shade=#8C8170 line=#3A332A linewidth=1 noinput")
        w(f"  text _ x=21 y=14 w=28 h=26 size=16 bold align=center colour=#2B2116 noinput \"{room}\"")
level_art.room_title_head(w, 19, BTN, "iner9")
# A way stands clear of the close-ups' Back (x 20 to 110): the second tap of a double tap on
# Back lands on the room, where it found the way back to the room before and left the room.
NAV_X = {"back": level_art.BESIDE_BACK, "left": 215, "right": 600}


def gallery_furniture(w):
    """main5, the ball gallery: its nineteen hot-spots in a few pieces of furniture rather than
    about its walls. The door on the left of the back wall; its four niches cut into one slab high
    on the wall, the chests on a stand of shelves under it, three panels one over the other in a
    stele on the right; two panels on the left side wall and one on the right; the two pedestals
    and the gate's chest on the floor in front. Returns the places, as room_arrange's."""
    at = {"zoom48": (122, 300 - 108, 0.6)}
    niches = level_art.room_unit(w, "slab", (190, 48, 290, 92), [4])
    at.update(level_art.room_in_cells([(n, SYM[n]) for n in ("zoom28", "zoom35", "zoom36", "zoom73")], niches,
                                      stand=False))
    shelves = level_art.room_unit(w, "shelves", (190, 150, 284, 150), [3, 3], shadow=True)
    at.update(level_art.room_in_cells([(n, SYM[n]) for n in ("zoom26", "zoom31", "zoom33", "zoom40", "zoom45")],
                                      shelves, "shelves"))
    x, y, cw, ch = shelves[5]   # the last shelf holds a jar of the crypt's
    level_art.room_prop(w, "jar", x + (cw - 29) // 2, y + ch - 6 - 40, 0.8, colour="#5A7068")
    stele = level_art.room_unit(w, "panels", (488, 48, 128, 250), [1, 1, 1])
    at.update(level_art.room_in_cells([(n, SYM[n]) for n in ("zoom32", "zoom34", "zoom41")], stele, stand=False))
    at.update({"zoom92": (16, 127, 0.8), "zoom61": (14, 206, 0.55), "zoom42": (655, 206, 0.8)})
    at.update({"zoom30": (240, 314, 0.8), "zoom38": (340, 330, 1.0), "puz47": (490, 324, 1.0)})
    return at


GROUPED = {5: gallery_furniture}
for s in range(1, 11):
    spots, objs, copies, nav = SCENES[s]
    w(f"  frame main{s}")
    if s == 8:
        w("    place promo Story x=80 y=54")
        w("    place promoskip LangButton x=600 y=420")
        continue
    w("    place _ Hall x=0 y=0 noinput")
    props(s)
    spots = [(nm, k) for nm, k in spots if level_art.number(nm, "zoom") not in GATE_SPOTS]
    # A gate copy is drawn as a chest: it stands at the foot of the wall, as chests do.
    own = [(f"puz{c}", (90, 70), "stand") for c in copies if c in GATE_SPOTS]
    big = len(spots) + len(own) > 10
    if s in GROUPED:
        at = GROUPED[s](w)
    else:
        at = level_art.room_arrange([(name, SYM[name]) for name, kind in spots] + own, columns=7 if big else 5,
                                    sides=2 if big else 1, front=6 if big else 4)
    # A crowded wall shrinks its objects alike: none so far that its hot-spot is hard to press.
    for name, kind in spots:
        at[name] = level_art.room_at_least(at[name], level_art.room_size(SYM[name]))
    level_art.room_objects(w, [name for name, kind in spots], SYM, at, objs)
    if s == 1:
        # The closed door out of the gate room is the door its knife goes into (zoom5's), gone
        # once the knife has opened it on its doorway; a tap there opens the close-up, whose open
        # doorway leads on. Under the door's plate, as the door's own painting is.
        dx, dy, dk = at["zoom5"]
        dw, dh = level_art.room_size(SYM["zoom5"])
        w(f"    place _ StDoorway x={dx} y={dy} sx={dw * dk / 140:.3f} sy={dh * dk / 240:.3f} noinput")
        w(f"    place door {SYM['zoom5']} x={dx} y={dy} sx={dk:.3f} sy={dk:.3f} noinput")
    hidden = {t["path"] for t in SPEC["views"][f"main{s}"]["hideWhen"]}
    for c in copies:
        if c in GATE_SPOTS:
            level_art.room_place(w, f"puz{c}", f"Puz{c}Copy", at[f"puz{c}"])
            continue
        name = f"zoom{SHOWN_ON.get(c, c)}"
        # The plate keeps below the object's middle (and its shadow's), where the object shows.
        cx, cy, kc = level_art.room_plaque(at[name], SYM[name], 80, 44, tall=0.34, gap=1)
        w(f"    place puz{c} Puz{c}Copy x={cx} y={cy} sx={kc:.3f} sy={kc:.3f}")
        if f"puz{c}" in hidden:
            # The scene hides the plate once its clip is solved: the object's painting shows it
            # solved under it.
            last = 20 if c in STEPPED else PLAIN.get(c, FRAMES)
            level_art.painter(name)(f"    place _ Puz{c}Copy frame={last} stop x={cx} y={cy} sx={kc:.3f} "
                                    f"sy={kc:.3f} noinput")
    if s == 5:
        w("    place mcHint_40 Hint x=660 y=410")
    if s == 6:
        w("    place trap2 JumpTrap x=0 y=0")
    for name, side in nav:
        w(f"    place {name} DoorTo_{name} x={NAV_X[side]} y=385 nochildinput")
for z in list(range(1, 77)) + list(range(91, 96)):
    label = f"zoom{z}"
    w(f"  frame {label}")
    # The object tapped, nearer, with the close-up's clip lying on it (the doors of zoom11 and
    # zoom62 are their clips' own).
    if label in SYM and z not in PICKS and z not in CLUE_VIEWS and z not in OWN_DOOR and z not in GATE_SPOTS:
        if z in (92, 95):   # the linked boards lie on their panel's face, in register
            level_art.room_holding(w, SYM[label], (150, 60, 400, 300))
        else:
            level_art.room_closeup(w, SYM[label], CLOSEUP_BOX)
    level_art.button(w, "downbtn2", 20, 410, 70, 50, "< Back", "", BTN)
    looks = {36: "HintChain", 37: "HintButtons"} if label == "zoom19" else {}
    for i, h in enumerate(sorted(HINTS.get(label, ()))):
        w(f"    place mcHint_{h:02d} {looks.get(h, 'Hint')} x={660 - 60 * i} y=410")
    if z in PICKS:
        # The niche nearer, the item lying in it.
        # The object the room shows the item on, nearer, the item lying on it.
        sym = SYM.get(label, "StNiche")
        near = level_art.room_closeup(w, sym, (200, 60, 360, 320))
        level_art.items_on(w, [(f"obj{PICKS[z]}", PICKS[z])], near, sym)
    if z in CLUE_VIEWS and label in SYM:
        # The object the room shows (its painting, its carving) nearer, its code on a plaque under
        # it: the close-up is the thing tapped, not a bare frame.
        _, oy, ok = level_art.room_closeup(w, SYM[label], (60, 50, 680, 290))
        py = round(oy + level_art.room_size(SYM[label])[1] * ok) + 8
        digits = " ".join(map(str, CLUE_VIEWS[z]))
        w(f"    shape _ rect x=250 y={py} w=300 h=56 radius=8 fill=#E9DCB5 line=#6A5336 linewidth=2 noinput")
        w(f"    text clue x=260 y={py + 6} w=280 h=44 size={26 if len(digits) < 14 else 16} colour=#2B2116 "
          f"align=center bold noinput \"{digits}\"")
    elif z in CLUE_VIEWS or z in (39, 46):
        w("    place _ StPanel x=220 y=130 sx=2 sy=1.6 noinput")
        if z in CLUE_VIEWS:
            digits = " ".join(map(str, CLUE_VIEWS[z]))
            w("    shape _ rect x=230 y=190 w=300 h=80 radius=8 fill=#E9DCB5 noinput")
            w(f"    text clue x=240 y=208 w=280 h=44 size={26 if len(digits) < 14 else 16} colour=#2B2116 align=center bold noinput \"{digits}\"")
    # The panels that hold nothing of the level's show their carving, not a bare face.
    if z in (39, 46, 71):
        level_art.room_sign(w, {39: "sun", 46: "wave", 71: "leaf"}[z], 330 if z != 71 else 350, 176, 100)
    clip = {23: 24, 24: 0}.get(z, z)   # zoom23 shows puz24; zoom24 is a label only
    if z < 91 and clip and (clip in LOCKS or clip in TAPS or clip in DROP_ITEM or clip in SOCKETS or clip in STEPPED
                   or clip in PLAIN or clip in (24, 47, 54, 58, 63)):
        w(f"    place puz{clip} Puz{clip} x={CLIP_AT[0]} y={CLIP_AT[1]}")
    if z in LOCKS:
        w("    place lock1 Lock x=580 y=200")
    if z in TAPS or z in STAGE_TAPS:
        w("    place loadMc Progress x=270 y=345")
    if z < 91 and label in WAITS:   # under the lock or pad and its progress bar, clear of Back
        w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[label])} x=220 y=396 noinput")
    if z == 93:   # the claw's row is wide: its clip's origin lies mid-board, drawn smaller
        w("    place puz93 Puz93 x=372 y=110 sx=0.66 sy=0.66")
    elif z >= 91:
        w(f"    place puz{z} Puz{z} x=150 y=60")
        if f"zoom{z}" in WAITS:   # under the board, clear of its controls on the right
            w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[f'zoom{z}'])} x=170 y=368 noinput")
    if z >= 91:
        w("    place skip_btn LangButton x=580 y=60")
        level_art.button(w, "reset_btn", 590, 110, 100, 36, "\u21ba", "", BTN)
        w(f"    place mcVideo_0{SPEC.skips()[z]} Video x=595 y=160")
        w(f"    place hint Clue{z} x=615 y=230")
        if z in OFFERS:
            # The countdown under the board, clear of the play bar above it; on zoom93 the offer
            # stands left of the board's turn button, clear of its arrow.
            level_art.challenge_offer(w, z, (290, 366), at=(160, 140) if z == 93 else (190, 140))
VIEWS = {1: ["place _ Note1 x=230 y=150 noinput"], 5: ["place stone Stone x=170 y=120"],
         7: ["place wood WoodPic x=170 y=120"], 9: ["place cp9 Box9 x=210 y=130", "place mcHint_39 Hint x=660 y=410"]}
VIEWS.update({k: [f"place cp{k} Paper{k} x=230 y=150"] for k in PAPERS})
level_art.item_views(w, dict(sorted(VIEWS.items())), BTN)
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 19, "iner9")
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 19, locks=True)
level_art.package_end(w, out)

# ---- captions: the screens' from this package's own table, the shared ones as levels 1 and 5 word them.
from caption_blocks import blocks, intro, named_title, shell, shipped, table, worded  # noqa: E402
own = blocks(sys.argv[1])
l1 = shipped(1)
l5 = shipped(5)
STORY_LINES = [2, 4, 5, 6, 7, 8, 15, 16, 17]
cap = intro(own, 19) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level19.promoskip", l1["Level1.promoskip"]), ("Level19.skip_btn", l1["Level1.skip_btn"]),
        ("TrapPanel.traptxt", l1["LifePanel.trapouttxt"]), ("TrapPanel.Rlife", l1["LifePanel.Rlife"]),
        ("TrapPanel.try_btn", l1["LifePanel.txt1"]), ("JumpTrap.tskip1", l1["Level1.tskip1"])]
cap += [(f"Story.txt{i+1}", l5[f"Story.txt{k}"]) for i, k in enumerate(STORY_LINES)]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Flooded Vaults", "الأقبية المغمورة", "De oversvømmede hvælvinger", "Les caveaux inondés",
        "Die gefluteten Gewölbe", "Τα πλημμυρισμένα υπόγεια", "I sotterranei allagati", "水没した地下室", "물에 잠긴 지하실",
        "Ruang Bawah Tanah Banjir", "Zalane podziemia", "Os subterrâneos inundados", "Затопленные подземелья",
        "Las bóvedas inundadas", "De översvämmade valven", "Su Basmış Mahzenler", "Những hầm ngập nước"]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level19.title": named_title(19, NAME), "OpenWord": caption_blocks.OPEN_WORD, **UNARMED_TEXTS})))
