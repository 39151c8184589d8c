#!/usr/bin/env python3
"""Level 19's art: the sunken crypt of ten rooms, in its rendered cistern."""
import re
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
CLUE_VIEW_LOCK = {1: 2, 12: 13, 18: 19, 29: 30, 50: 51, 52: 53, 68: 69, 76: 41}
CLUE_VIEWS = {n: answer(lock) for n, lock in CLUE_VIEW_LOCK.items()}
# The lock whose code each clip shows, by the clip.
CLUE_LOCK = {9: 10, 26: 27, 44: 45, 20: 21, 30: 31}
CLUE_CLIPS = {n: answer(lock) for n, lock in CLUE_LOCK.items()}
# The papers of the item views (iner<k>): the lock whose code each shows (iner2's shows the token
# slide's goal).
PAPER_LOCK = {3: 32, 4: 34, 6: 41, 8: 56}
PAPERS = {2: None, **{k: answer(lock) for k, lock in PAPER_LOCK.items()}}
SECOND_CLUE_PAPER, SECOND_CLUE_DONE = 6, "cp6_done"

# Forward ways inside the clips that open them: clip -> the scene the way leads to.
FORWARD = {5: "main2", 11: "main3", 24: "main5", 48: "main6"}
# Gates whose scene copy carries the hot-spot into their close-up.
GATE_SPOTS = {47, 54, 58, 63}
# The boards the gates send the player to: they stand in their rooms, entered through the gate alone.
GATED_BOARDS = {93, 94}
# The ball door each is played behind, the one view that sends the player to it: a tap on the
# board's screen in its room says so (met with nothing, the moon screens of Rooms 5 and 7 read as
# broken).
BOARD_DOOR = {93: "zoom48", 94: "zoom70"}
# The room each gate's board is played in: behind its ball door, or on its own screen.
BOARD_ROOM = {level_art.number(g["view"], "zoom"): level_art.room_of(SPEC, BOARD_DOOR.get(
    level_art.number(g["puzzle"], "zoom"), g["puzzle"])) for g in GATE_ROWS.values() if g["hotSpot"]}

out = []
def w(s=""): out.append(s)

BTN = level_art.BTN
CARVED = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
FRAMES = 10

w("# Level 19 package: the sunken crypt of ten rooms, in its rendered cistern (packages/level19/art).")
w("# Every label, child, frame count, frame label and sound the level's controller names.")
w("#   main1 the flooded gate, main2 the lever hall, main3 the tusk shrine, main4 the chain room,")
w("#   main5 the ball gallery, main6 the jump trap, main7 the star hall, main8 the ending story,")
w("#   main9 the side passage, main10 the last vault.")
w("# Written by the generator beside this file (generate.py); edit that and re-run it.")
level_art.package_head(w, 19, "StDoorway StTorch StPillar StNiche StChest StPedestal StPanel StDoor StIconCoin StIconGem "
                       "StIconStar", ICON,
                       ["bgloop tone=200 ms=2000 volume=0.3", "voice19 tone=220 ms=4000 volume=0.5"])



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
STICK38 = [
    "This hole takes the stick shown here: drop it on the hole, up close or from the room. Find it in: {room}.",
    "هذا الثقب يأخذ العصا المعروضة هنا: أفلتها على الثقب، عن قرب أو من الغرفة. تجدها في: {room}.",
    "Dette hul tager pinden vist her: slip den på hullet, tæt på eller fra rummet. Find den i: {room}.",
    "Ce trou prend le bâton montré ici : lâchez-le sur le trou, de près ou depuis la salle. Trouvez-le ici : {room}.",
    "Dieses Loch nimmt den hier gezeigten Stab: lass ihn auf das Loch fallen, nah oder vom Raum aus. Zu finden in: {room}.",
    "Αυτή η τρύπα παίρνει το ραβδί που φαίνεται εδώ: άφησέ το στην τρύπα, από κοντά ή από τον χώρο. Βρες το εδώ: {room}.",
    "Questo foro prende il bastone mostrato qui: lascialo sul foro, da vicino o dalla sala. Trovalo qui: {room}.",
    "この穴にはここに描かれた棒が入る。近くからでも部屋からでも穴の上で放そう。見つかる場所：{room}。",
    "이 구멍에는 여기 그려진 막대가 들어갑니다. 가까이서든 방에서든 구멍 위에 놓으세요. 찾는 곳: {room}.",
    "Lubang ini mengambil kayu yang ditunjukkan di sini: lepaskannya pada lubang, dari dekat atau dari bilik. Cari di: {room}.",
    "Ten otwór przyjmuje pokazany tu kij: upuść go na otwór, z bliska lub z sali. Znajdziesz go tu: {room}.",
    "Este buraco leva o bastão mostrado aqui: solte-o no buraco, de perto ou da sala. Encontre-o em: {room}.",
    "В это отверстие входит показанная здесь палка: отпустите её на отверстие, вблизи или из зала. Найдите её здесь: {room}.",
    "Este agujero toma el palo que se muestra aquí: suéltalo sobre el agujero, de cerca o desde la sala. Encuéntralo en: {room}.",
    "Det här hålet tar pinnen som visas här: släpp den på hålet, på nära håll eller från rummet. Hitta den i: {room}.",
    "Bu delik burada gösterilen çubuğu alır: onu deliğin üzerine bırak, yakından ya da odadan. Bulacağın yer: {room}.",
    "Lỗ này nhận cây gậy trong hình: thả nó lên lỗ, từ gần hoặc từ phòng. Tìm nó ở: {room}.",
]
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
    # zoom38 shows the stick's hole, which Room 5's own drop takes (a drop there goes in): its card
    # asks for the stick (STICK38), where the tables alone gave it "look around", and a player set
    # the stick aside.
    hint_at("zoom38"): dict(kind="put", room=level_art.item_room(SPEC, 45), items=[45], target=("drop", 1),
                            texts=roomed(STICK38, level_art.item_room(SPEC, 45))),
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
# The two gem settings that only show a state reached elsewhere say, while their gem is out, what
# lights it: cut empty in a panel's face, they read as a hollow for one of the round gems, and
# said nothing when tapped. zoom75's lights once both wood pieces are looked at together; zoom61's
# once the claw board has opened the ball door.
# zoom61's puzzle stands in its own room behind the ball door: the kit's words named the room the
# player stands in, so it says which in words of its own.
LIT_BY = {75: ("item", tuple(WOOD_ROOMS), WOOD)}
# Room 10's star wheel, zoom72, lights the same way once the board behind that room's ball door
# is solved, and is as dark until then: it bears the same words.
# Room 5's, whose ball door takes items, says how its board is reached: "the board behind this room's
# door" alone read as a board that door opened, when the balls open the door onto it.
LIT_WORDS = {61: ("LitWords61", 360, 44), 72: ("LitWords72", 360, 44)}   # two lines, as the kit's longer signs
LIT_TEXTS_61 = [
    "Lights once the board behind this room's door is solved: put four balls in its round slots.",
    "يضيء عند حلّ اللوحة خلف باب هذه الغرفة: ضع أربع كرات في فتحاته المستديرة.",
    "Lyser, når brættet bag rummets dør er løst: læg fire kugler i dens runde huller.",
    "S'allume une fois résolu le plateau derrière la porte de cette salle : posez quatre boules dans ses creux ronds.",
    "Leuchtet, sobald das Brett hinter der Tür dieses Raums gelöst ist: Leg vier Kugeln in ihre runden Mulden.",
    "Ανάβει μόλις λυθεί ο πίνακας πίσω από την πόρτα του χώρου: βάλε τέσσερις μπάλες στις στρογγυλές υποδοχές της.",
    "Si accende quando è risolta la tavola dietro la porta di questa sala: metti quattro sfere nei suoi incavi rotondi.",
    "この部屋の扉の奥の盤を解くと光る。扉の丸い穴に玉を四つはめよう。",
    "이 방 문 뒤의 판을 풀면 빛나요. 문의 둥근 홈에 구슬 네 개를 넣으세요.",
    "Menyala setelah papan di sebalik pintu bilik ini diselesaikan: letakkan empat bola dalam lubang bulatnya.",
    "Zapala się po rozwiązaniu planszy za drzwiami tej sali: włóż cztery kule w ich okrągłe otwory.",
    "Acende quando o tabuleiro atrás da porta desta sala é resolvido: ponha quatro bolas nos seus encaixes redondos.",
    "Загорается, когда решено поле за дверью этого зала: вставьте четыре шара в её круглые гнёзда.",
    "Se enciende al resolver el tablero tras la puerta de esta sala: pon cuatro bolas en sus huecos redondos.",
    "Lyser när brädet bakom rummets dörr är löst: lägg fyra kulor i dess runda hål.",
    "Bu odanın kapısının ardındaki tahta çözülünce yanar: kapının yuvarlak yuvalarına dört top koy.",
    "Sáng lên khi giải xong bàn cờ sau cánh cửa của phòng này: đặt bốn quả cầu vào các lỗ tròn của cửa."]
LIT_TEXTS = [
    "Lights once the board behind this room's door with four round slots is solved.",
    "يضيء عند حلّ اللوحة خلف باب هذه الغرفة ذي الفتحات المستديرة الأربع.",
    "Lyser, når brættet bag rummets dør med fire runde huller er løst.",
    "S'allume une fois résolu le plateau derrière la porte aux quatre creux ronds de cette salle.",
    "Leuchtet, sobald das Brett hinter der Tür mit vier runden Mulden in diesem Raum gelöst ist.",
    "Ανάβει μόλις λυθεί ο πίνακας πίσω από την πόρτα με τις τέσσερις στρογγυλές υποδοχές του χώρου.",
    "Si accende quando è risolta la tavola dietro la porta con quattro incavi rotondi di questa sala.",
    "この部屋の丸い穴が四つある扉の奥の盤を解くと光る。", "이 방의 둥근 홈이 네 개 있는 문 뒤의 판을 풀면 빛나요.",
    "Menyala setelah papan di sebalik pintu empat lubang bulat di bilik ini diselesaikan.",
    "Zapala się po rozwiązaniu planszy za drzwiami z czterema okrągłymi otworami w tej sali.",
    "Acende quando o tabuleiro atrás da porta com quatro encaixes redondos desta sala é resolvido.",
    "Загорается, когда решено поле за дверью с четырьмя круглыми гнёздами в этом зале.",
    "Se enciende al resolver el tablero tras la puerta de cuatro huecos redondos de esta sala.",
    "Lyser när brädet bakom rummets dörr med fyra runda hål är löst.",
    "Bu odadaki dört yuvarlak yuvalı kapının ardındaki tahta çözülünce yanar.",
    "Sáng lên khi giải xong bàn cờ sau cánh cửa có bốn lỗ tròn của phòng này."]
# A lock whose clue is shown inside a chest still shut says so: "its clue is in Room 4" sent the first
# player to the code Room 4 shows on its walls, another lock's, and not to the chest.
CHEST_WORDS = [
    "Not ready: its clue is inside a chest in {room}.", "غير جاهز: دليله داخل صندوق في {room}.",
    "Ikke klar: ledetråden ligger i en kiste i {room}.", "Pas prêt : son indice est dans un coffre, ici : {room}.",
    "Noch nicht bereit: der Hinweis liegt in einer Truhe in {room}.",
    "Δεν είναι έτοιμο: το στοιχείο του είναι μέσα σε ένα σεντούκι εδώ: {room}.",
    "Non è pronto: l'indizio è dentro un baule qui: {room}.", "まだ使えない：手がかりは {room} の箱の中に。",
    "아직 안 됩니다: 단서는 {room}의 상자 안에 있어요.", "Belum sedia: petunjuknya di dalam peti di {room}.",
    "Jeszcze nie: wskazówka jest w skrzyni w: {room}.", "Ainda não: a pista está dentro de um baú em: {room}.",
    "Пока нельзя: подсказка в сундуке здесь: {room}.", "Aún no: su pista está dentro de un cofre en: {room}.",
    "Inte redo: ledtråden ligger i en kista i {room}.", "Henüz değil: ipucu şuradaki bir sandığın içinde: {room}.",
    "Chưa được: manh mối ở trong một chiếc rương ở {room}."]
# Room 5's eye lock waits for the code Room 2's eye disc shows up close: "its clue is in Room 2" left
# the first player ten minutes in Room 2 before they looked at the disc, a ring on a panel that read
# as ornament. The sign names the disc and its eye, as the disc's panel bears it.
DISC_WORDS = [
    "Not ready: its clue is on the eye disc in {room}: look at it closely.",
    "غير جاهز: دليله على قرص العين في {room}: انظر إليه عن قرب.",
    "Ikke klar: ledetråden står på øjeskiven i {room}: se nærmere på den.",
    "Pas prêt : son indice est sur le disque à l'œil, ici : {room}. Regardez-le de près.",
    "Noch nicht bereit: der Hinweis steht auf der Augenscheibe in {room}: sieh sie dir genau an.",
    "Δεν είναι έτοιμο: το στοιχείο του είναι στον δίσκο με το μάτι εδώ: {room}. Κοίταξέ τον από κοντά.",
    "Non è pronto: l'indizio è sul disco dell'occhio qui: {room}. Guardalo da vicino.",
    "まだ使えない：手がかりは {room} の目の円盤にある。近くで見よう。",
    "아직 안 됩니다: 단서는 {room}의 눈 원반에 있어요. 가까이 보세요.",
    "Belum sedia: petunjuknya pada cakera mata di {room}: lihat dari dekat.",
    "Jeszcze nie: wskazówka jest na tarczy z okiem w: {room}. Przyjrzyj się jej z bliska.",
    "Ainda não: a pista está no disco do olho em: {room}. Olhe-o de perto.",
    "Пока нельзя: подсказка на диске с глазом здесь: {room}. Рассмотрите его вблизи.",
    "Aún no: su pista está en el disco del ojo en: {room}. Míralo de cerca.",
    "Inte redo: ledtråden finns på ögonskivan i {room}: titta närmare på den.",
    "Henüz değil: ipucu şuradaki göz diskinde: {room}. Ona yakından bak.",
    "Chưa được: manh mối ở trên đĩa hình con mắt ở {room}: hãy nhìn kỹ nó."]
# lock -> (the close-up whose object holds its code, that object's kind, the words)
HELD_CLUE = {45: (44, "Chest", CHEST_WORDS), 41: (76, "Disc", DISC_WORDS)}
CHEST_SIGNS = {f"zoom{lock}": (f"Unarmed{kind}{level_art.room_of(SPEC, f'zoom{held}')}",
                               roomed(words, level_art.room_of(SPEC, f"zoom{held}")))
               for lock, (held, kind, words) in HELD_CLUE.items()}


def waiting_height(view):
    """The height of that sign: two lines where its words run longer than one holds, as the kit's."""
    if view in CHEST_SIGNS:
        return 44 if max(map(len, CHEST_SIGNS[view][1])) > level_art.UNARMED_LINE else 30
    return level_art.unarmed_height(WAITS[view])


for _view, (_sym, _texts) in sorted(CHEST_SIGNS.items()):
    assert WAITS[_view] == ("clue", level_art.room_of(SPEC, f"zoom{HELD_CLUE[int(_view[4:])][0]}")), _view
    w(f"symbol {_sym} languages tag=Word autoplay=no shape=rect w=360 h={waiting_height(_view)} "
      "radius=6 fill=#2B2116 alpha=0.85")
# The ball door of Room 5 (zoom48) takes the four balls, all found in its room: a tap on its
# hollows, or a drop of another item, names them (the kit's takes sign).
BALLS = tuple(sorted(SOCKET_ITEMS[48]))
BALL_DOOR_TAKES = ("takesall", level_art.room_of(SPEC, "zoom48"), BALLS)
# Room 7's wheel of four holes takes the four plain diamonds of its room, any hole first: the bare
# refusal, shown for every other token of the bag, said nothing of which it took.
WHEEL_TAKES = ("takesall", level_art.room_of(SPEC, "zoom57"), tuple(sorted(SOCKET_ITEMS[57])))
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **{v: s for v, s in WAITS.items() if v not in CHEST_SIGNS},
                                            **{f"zoom{n}": v for n, v in LIT_BY.items()},
                                            "puz48": BALL_DOOR_TAKES, "puz57": WHEEL_TAKES})
UNARMED_TEXTS.update(dict(CHEST_SIGNS.values()))


def waiting_sign(view):
    """The symbol of the sign under `view`'s lock while it waits for its clue."""
    return CHEST_SIGNS[view][0] if view in CHEST_SIGNS else level_art.unarmed_symbol(*WAITS[view])
for _sym, _ww, _wh in sorted(set(LIT_WORDS.values())):
    level_art.word_symbol(w, _sym, _ww, _wh, "radius=6 fill=#2B2116 alpha=0.85")
level_art.parchment_symbols(w, HINT_PICS, BTN)

from functools import partial  # noqa: E402
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, marks=MARKS)
level_art.inventory(w, item_frames, slots=34, item=46)
# The hint buttons bear their "?" (the kit's): a bare disc on a dark base read as a lamp.
level_art.hint_button(w, "tag=HintButton")
# zoom19's two hints, one for each step of its clip, each marked with what it helps with: the chain
# that goes in, then the two buttons pressed in order.
# The badge stands over the bulb, clear of it: laid on its edge, the chain's coil read as an icon
# sitting on the hint.
BADGE = "shape _ ellipse x=5 y=-34 w=30 h=30 fill=#2B2116 line=#F0D080 linewidth=1 noinput"
level_art.hint_button(w, "tag=HintButton", name="HintChain")
w(f"  {BADGE}")
w("  place _ StIconRope x=8 y=-31 sx=0.6 sy=0.6 noinput")
level_art.hint_button(w, "tag=HintButton", name="HintButtons")
w(f"  {BADGE}")
for x in (10, 21):
    w(f"  shape _ rect x={x} y=-24 w=9 h=9 radius=2 fill=#A0947F line=#F0D080 linewidth=1 noinput")
level_art.video_button(w, width=90)
level_art.stone_button(w)
level_art.open_looks(w)
level_art.spent_symbol(w)
BOARD_WORDS = (360, 30)
GATE_WORDS = (360, 44)   # two lines, as the kit's longer signs
GATE_SHUT_WORDS = [
    "Shut: it opens once its board is solved. That board is played in {room}.",
    "مغلق: يُفتح عند حلّ لوحته. تُلعب تلك اللوحة في {room}.",
    "Lukket: den åbner, når dens bræt er løst. Det bræt spilles i {room}.",
    "Fermé : il s'ouvre une fois son plateau résolu. Ce plateau se joue ici : {room}.",
    "Zu: Es öffnet sich, sobald sein Brett gelöst ist. Dieses Brett spielt man in {room}.",
    "Κλειστό: ανοίγει μόλις λυθεί ο πίνακάς του. Ο πίνακας αυτός παίζεται εδώ: {room}.",
    "Chiuso: si apre quando la sua tavola è risolta. Quella tavola si gioca qui: {room}.",
    "閉じている：その盤を解くと開く。その盤は {room} で遊ぶ。",
    "닫힘: 그 판을 풀면 열려요. 그 판은 {room}에서 풀어요.",
    "Tertutup: ia terbuka setelah papannya diselesaikan. Papan itu dimainkan di {room}.",
    "Zamknięte: otworzy się po rozwiązaniu jego planszy. W tę planszę gra się tu: {room}.",
    "Fechado: abre quando o tabuleiro dele for resolvido. Esse tabuleiro se joga em: {room}.",
    "Закрыто: откроется, когда решено его поле. Это поле решается здесь: {room}.",
    "Cerrado: se abre al resolver su tablero. Ese tablero se juega en: {room}.",
    "Stängd: den öppnas när dess bräde är löst. Det brädet spelas i {room}.",
    "Kapalı: tahtası çözülünce açılır. O tahta şurada oynanır: {room}.",
    "Đóng: mở ra khi bàn cờ của nó được giải. Bàn cờ đó được chơi ở {room}."]
BOARD_DOOR_WORDS = [
    "This board is played behind the door with four round slots in {room}.",
    "تُلعب هذه اللوحة خلف الباب ذي الفتحات المستديرة الأربع في {room}.",
    "Dette bræt spilles bag døren med fire runde huller i {room}.",
    "Ce plateau se joue derrière la porte aux quatre creux ronds : {room}.",
    "Dieses Brett spielt man hinter der Tür mit vier runden Mulden in {room}.",
    "Αυτός ο πίνακας παίζεται πίσω από την πόρτα με τις τέσσερις στρογγυλές υποδοχές: {room}.",
    "Questa tavola si gioca dietro la porta con quattro incavi rotondi: {room}.",
    "この盤は {room} の丸い穴が四つある扉の奥で遊ぶ。", "이 판은 {room}의 둥근 홈이 네 개 있는 문 뒤에서 풀어요.",
    "Papan ini dimainkan di sebalik pintu empat lubang bulat di {room}.",
    "W tę planszę gra się za drzwiami z czterema okrągłymi otworami: {room}.",
    "Este tabuleiro se joga atrás da porta com quatro encaixes redondos em: {room}.",
    "Это поле решается за дверью с четырьмя круглыми гнёздами: {room}.",
    "Este tablero se juega tras la puerta de cuatro huecos redondos: {room}.",
    "Det här brädet spelas bakom dörren med fyra runda hål i {room}.",
    "Bu tahta şuradaki dört yuvarlak yuvalı kapının ardında oynanır: {room}.",
    "Bàn cờ này được chơi sau cánh cửa có bốn lỗ tròn ở {room}."]
# The door named as the screen shows it, its four round slots: "the ball door" sent the first
# player to a wheel with two holes; two lines, as the kit's longer signs.
BOARD_DOOR_SIZE = GATE_WORDS
for _z in (93, 94):
    level_art.word_symbol(w, f"BoardDoor{_z}", *BOARD_DOOR_SIZE, "radius=6 fill=#2B2116 alpha=0.85")
for _z in sorted(GATE_SPOTS):
    level_art.word_symbol(w, f"GateShut{_z}", *GATE_WORDS, "radius=6 fill=#2B2116 alpha=0.85")
# The stone of zoom73 (item 46), which nothing in the level uses: while it lies there its close-up
# says so, where a player carried it to the end looking for its place.
UNUSED = (73, "stone46_unused")
level_art.word_symbol(w, "UnusedWords", *BOARD_WORDS, "radius=6 fill=#2B2116 alpha=0.85")
UNUSED_WORDS = [
    "Nothing in these vaults uses this stone.", "لا شيء في هذه الأقبية يستعمل هذا الحجر.",
    "Intet i disse hvælvinger bruger denne sten.", "Rien dans ces caveaux ne se sert de cette pierre.",
    "Nichts in diesen Gewölben braucht diesen Stein.", "Τίποτα σε αυτά τα υπόγεια δεν χρειάζεται αυτή την πέτρα.",
    "Niente in questi sotterranei usa questa pietra.", "この地下室でこの石を使う所はない。",
    "이 지하실 어디에도 이 돌을 쓰는 곳은 없어요.", "Tiada apa-apa di ruang bawah tanah ini yang menggunakan batu ini.",
    "Nic w tych podziemiach nie potrzebuje tego kamienia.", "Nada nestes subterrâneos usa esta pedra.",
    "В этих подземельях этот камень ни к чему.", "Nada en estas bóvedas usa esta piedra.",
    "Inget i de här valven använder den här stenen.", "Bu mahzenlerde bu taşı kullanan bir şey yok.",
    "Không có gì trong những hầm này dùng đến hòn đá này."]
# zoom46's wave carving: seeing it wakes zoom92's board, and nothing else is done with it.
WAVE = 46
level_art.word_symbol(w, "WaveWords", *GATE_WORDS, "radius=6 fill=#2B2116 alpha=0.85")
WAVE_WORDS = [
    "Nothing to take or put here: seeing this wave wakes the board in {room}.",
    "لا شيء يؤخذ أو يوضع هنا: رؤية هذه الموجة توقظ اللوحة في {room}.",
    "Intet at tage eller sætte her: at se denne bølge vækker brættet i {room}.",
    "Rien à prendre ni à poser ici : voir cette vague réveille le plateau ici : {room}.",
    "Hier gibt es nichts zu nehmen oder einzusetzen: diese Welle zu sehen weckt das Brett in {room}.",
    "Τίποτα για να πάρεις ή να βάλεις εδώ: αυτό το κύμα ξυπνά τον πίνακα εδώ: {room}.",
    "Niente da prendere o mettere qui: vedere quest'onda sveglia la tavola qui: {room}.",
    "ここで取る物も置く物もない。この波を見ると {room} の盤が目覚める。",
    "여기서 가져가거나 넣을 것은 없어요. 이 물결을 보면 {room}의 판이 깨어나요.",
    "Tiada apa-apa untuk diambil atau diletakkan: melihat ombak ini menghidupkan papan di {room}.",
    "Nic tu do wzięcia ani włożenia: widok tej fali budzi planszę tu: {room}.",
    "Nada a pegar ou pôr aqui: ver esta onda desperta o tabuleiro em: {room}.",
    "Здесь нечего брать или класть: эта волна будит поле здесь: {room}.",
    "Nada que tomar ni poner aquí: ver esta ola despierta el tablero en: {room}.",
    "Inget att ta eller sätta här: att se vågen väcker brädet i {room}.",
    "Burada alınacak ya da konacak bir şey yok: bu dalgayı görmek şuradaki tahtayı uyandırır: {room}.",
    "Không có gì để lấy hay đặt ở đây: nhìn con sóng này đánh thức bàn cờ ở {room}."]
level_art.nothing_here_symbol(w)
# A lock that uses up items as it opens says so, the item's picture on the sign (the kit's used-up
# sign, over the Back button's row): the tablet's five pieces and the wood picture's two left the
# bag at once with no word.
USED_UP_ON = {32, 34, 40, 41, 42, 56}
level_art.used_up_symbol(w)
# Items that can be taken in two places show as gone in both once taken in either, and the save
# keeps no word of where: the seal on such a place, by itself, read as "you used this" on a box
# the player never opened (Room 10's, their items taken in Room 7), and "Already taken" over it
# as a thing taken there. Where the other place is in a room, its seal names that room (TakenIn<N>):
# "taken here or in Room 7" is true wherever it was taken; elsewhere it says only that the thing
# is already taken (TakenWords).
_HAD = [i for z, i in PICKS.items()] + [i for r in list(SPEC["puzzles"].values()) + list(SPEC["gates"].values())
                                       for i in r["rewards"]]
TWICE = {i for i in _HAD if _HAD.count(i) > 1}
# Where each such item is had: the close-ups that hold it (in their rooms) and how many places in all.
HELD_AT = {}
for _z, _i in PICKS.items():
    HELD_AT.setdefault(_i, []).append(_z)
for _z, _r in REWARDS.items():
    for _i in _r:
        HELD_AT.setdefault(_i, []).append(_z)


def taken_elsewhere(z, held):
    """The rooms other than close-up z's that hold its items `held`, or None where one of them is
    also had somewhere that is no room's close-up (then the seal names no room)."""
    if any(_HAD.count(i) != len(HELD_AT.get(i, [])) for i in held):
        return None
    here = level_art.room_of(SPEC, f"zoom{z}")
    rooms = sorted({level_art.room_of(SPEC, f"zoom{o}") for i in held for o in HELD_AT[i] if o != z} - {here})
    return tuple(rooms) or None


TAKEN_WORDS = ("TakenWords", 120, 22)
TAKEN_IN = (120, 36)   # two lines, as wide as the plain words: neighbouring seals stand close
TAKEN_IN_TEXTS = ["Taken here or in {room}", "أُخذ من هنا أو من {room}", "Taget her eller i {room}",
                  "Pris ici ou : {room}", "Hier oder in {room} genommen", "Πάρθηκε εδώ ή: {room}",
                  "Preso qui o in: {room}", "ここか {room} で取得済み", "여기나 {room}에서 가져감",
                  "Diambil di sini atau di {room}", "Zabrane tu albo: {room}", "Pego aqui ou em: {room}",
                  "Взято здесь или: {room}", "Tomado aquí o en: {room}", "Taget här eller i {room}",
                  "Burada ya da şurada alındı: {room}", "Đã lấy ở đây hoặc ở {room}"]


# A worded seal's words stand beside or under its object, never over it: over Room 10's niches they
# hid what the niches held. Each seal is a symbol of its own (SEAL_SYMBOLS, written ahead of the
# level timeline), its words where seal_words finds them clear; where their plate fits nowhere, the
# same words on a lower, wider plate (their "Low" symbol).
LOW_WORDS = (150, 26)
WORD_GAP = 4
SEAL_SYMBOLS = []


def spent_taken(sym, words, ww, wh):
    """The words `words` (ww x wh) of the seals `sym`, and their lower, wider form."""
    level_art.word_symbol(w, words, ww, wh, "radius=6 fill=#2B2116 alpha=0.85")
    level_art.word_symbol(w, words + "Low", *LOW_WORDS, "radius=6 fill=#2B2116 alpha=0.85")


def seal_words(name, places, size, taken):
    """(low, x, y) of the words for the seal of object `name` among the room's `places` ({name:
    box}): under it, else left or right of it, clear of every object and way of the room, of the
    words `taken` ([box]) and of the play area's edges; in their size `size`, else (low True) in
    LOW_WORDS; None where no place is clear."""
    bx, by, bw, bh = places[name]
    for low, (ww, wh) in ((False, size), (True, LOW_WORDS)):
        for x, y in ((bx + bw / 2 - ww / 2, by + bh + 2), (bx - WORD_GAP - ww, by + (bh - wh) / 2),
                     (bx + bw + WORD_GAP, by + (bh - wh) / 2)):
            box = (round(x), round(y), ww, wh)
            if box[0] < 0 or box[0] + ww > 724 or box[1] < 46 or box[1] + wh > 414:
                continue
            if not any(o and level_art._meets(box, o, 1) for o in list(places.values()) + taken):
                taken.append(box)
                return low, box[0], box[1]
    return None   # nowhere clear (Room 7's crowded wall): under the seal, as before


spent_taken("SpentTaken", *TAKEN_WORDS)
TAKEN_ROOMS = sorted({r for z in {z for zs in HELD_AT.values() for z in zs}
                      for r in [taken_elsewhere(z, [i for i in HELD_AT if z in HELD_AT[i] and i in TWICE])] if r})
for _rooms in TAKEN_ROOMS:
    spent_taken(f"SpentTaken{'_'.join(map(str, _rooms))}", f"TakenIn{'_'.join(map(str, _rooms))}", *TAKEN_IN)


TAKEN_TEXTS = ["Already taken", "أُخذ من قبل", "Allerede taget", "Déjà pris", "Schon genommen", "Έχει ήδη παρθεί",
               "Già preso", "取得済み", "이미 가져감", "Sudah diambil", "Już zabrane", "Já foi pego", "Уже взято",
               "Ya tomado", "Redan taget", "Zaten alındı", "Đã lấy rồi"]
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
# The door out of Room 1 and the pad that opens Room 2's door move the player on as they open: they
# stand open a moment first, saying where to, where the move had come the moment they opened and
# the first player found themself in a room they had not seen open (OPENS_ON); the pad shows its
# room with the door it opens opening (OPENS_DOOR).
OPENS_ON = {5: "main2", 10: "main3"}
OPEN_FRAMES = level_art.DOOR_OPEN_FRAMES   # as long as every door the kit opens
DOOR_WORDS = (300, 30)
# The token slide of zoom91 moves the player on into main5 through zoom23's door, which opens
# unseen behind them: main5's doorway from main3 says so as they arrive (CAME_THROUGH).
CAME_THROUGH = ("main5_camethrough", "main5", "way.main3")
# zoom23's door and zoom48's ball door, opened the first time, move the player on 50 ms later, too
# soon to be seen open: the doorway they arrive through says which door it was, main5's as above,
# main6's from main5.
# The pad's solve moves the player on into main3 as well: its doorway back to Room 2 says so, over
# the words about the eye panel when those show too (CLUE_LEFT, below).
PAD_CAME_THROUGH = ("main3_camethrough", "main3", "way.main2")
CAME_THROUGHS = [CAME_THROUGH, ("main6_camethrough", "main6", "way.main5"), PAD_CAME_THROUGH]
# The trap, passed or skipped, moves the player on into main7 a second later, through the doorway
# past its last pillar, which leads nowhere at a tap: over it the words say where to meanwhile.
TRAP_WAY_ON = ("main6_toroom7", "main7", 0.8)   # name, the room it leads to, the words' scale
DOOR_ROOMS = sorted(set(OPENS_ON.values()) | {c[1] for c in CAME_THROUGHS} | {TRAP_WAY_ON[1]})
# The pad's solve moves the player on into main3 while they stood looking at Room 2, whose eye
# panel (zoom76) the first player had not read yet and walked back for much later: main3's doorway
# back to Room 2 says so as they arrive, while that panel's code is still unseen (CLUE_LEFT).
CLUE_LEFT = ("main3_clueleft", "main3", "way.main2", 76)
CLUE_LEFT_WORDS = [
    "The code on the eye panel is still unseen. It is in {room}.",
    "الرمز على لوحة العين لم يُرَ بعد. إنه في {room}.",
    "Koden på øjepanelet er endnu ikke set. Den er i {room}.",
    "Le code du panneau à l'œil n'a pas encore été vu. Il est ici : {room}.",
    "Der Code auf der Augentafel ist noch ungesehen. Er ist in {room}.",
    "Ο κωδικός στον πίνακα με το μάτι δεν έχει φανεί ακόμα. Είναι εδώ: {room}.",
    "Il codice sul pannello dell'occhio non è ancora stato visto. È qui: {room}.",
    "目のパネルの暗号はまだ見ていない。{room} にある。",
    "눈 패널의 암호를 아직 보지 않았어요. {room}에 있어요.",
    "Kod pada panel mata belum dilihat. Ia di {room}.",
    "Kod na panelu z okiem nie był jeszcze oglądany. Jest tu: {room}.",
    "O código do painel do olho ainda não foi visto. Ele está em: {room}.",
    "Код на панели с глазом ещё не просмотрен. Он здесь: {room}.",
    "El código del panel del ojo aún no se ha visto. Está en: {room}.",
    "Koden på ögonpanelen är ännu inte sedd. Den finns i {room}.",
    "Göz panelindeki şifreye henüz bakılmadı. Şurada: {room}.",
    "Mã số trên bảng hình con mắt chưa được xem. Nó ở {room}."]
CLUE_LEFT_SIZE = (300, 44)   # two lines, as the kit's longer signs
# Room 4 has one doorway, back to Room 3, while Room 5 has one into Room 4: a player who came in
# from Room 5 looked for the way back there. Under its doorway Room 4 says where that way is.
WAY_BACK = ("main4_toroom5", "main4", "way.main3", "main5", "zoom23")
WAY_BACK_SIZE = (220, 44)   # two lines, within the floor beside the doorway
WAY_BACK_WORDS = [
    "To {room}: through the door in {there}.", "إلى {room}: عبر الباب في {there}.",
    "Til {room}: gennem døren i {there}.", "Vers la {room} : par la porte, ici : {there}.",
    "Zu {room}: durch die Tür in {there}.", "Προς {room}: από την πόρτα εδώ: {there}.",
    "Verso la {room}: dalla porta qui: {there}.", "{room} へ：{there} の扉から。",
    "{room} 가는 길: {there}의 문.", "Ke {room}: melalui pintu di {there}.",
    "Przejście do: {room} – przez drzwi tu: {there}.", "Para a {room}: pela porta em: {there}.",
    "Путь сюда: {room} — через дверь здесь: {there}.", "Hacia la {room}: por la puerta en: {there}.",
    "Till {room}: genom dörren i {there}.", "{room} yolu: şuradaki kapıdan: {there}.",
    "Đến {room}: qua cánh cửa ở {there}."]
level_art.word_symbol(w, "ClueLeftWords", *CLUE_LEFT_SIZE, "radius=8 fill=#2B2116 line=#D8AE48 linewidth=2 alpha=0.95")
level_art.word_symbol(w, "WayBackWords", *WAY_BACK_SIZE, "radius=8 fill=#2B2116 line=#D8AE48 linewidth=2 alpha=0.95")
for _to in DOOR_ROOMS:
    level_art.word_symbol(w, f"DoorOpens{level_art.room_of(SPEC, _to)}", *DOOR_WORDS,
                          "radius=8 fill=#2B2116 line=#D8AE48 linewidth=2 alpha=0.95")
w()


# ---- The rooms are rendered (packages/level19/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a
# chest's or panel's slots, stones on a panel, items in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 19, SPEC)
HEIGHTS = level_art.render_heights()
MID = HEIGHTS["middles"]
# Where what a lever or a winch holds stands: the lever's plate's middle, the winch's axle.
OWN_MIDDLE = {"lever": 1.45, "winch": 0.8}


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def mid(n):
    """The height (metres) of what close-up n's object holds or hands out."""
    return R.middle(n, OWN_MIDDLE)


def rewards(n, on):
    """The items close-up n's clip hands out on frame `on`, on its object's face."""
    R.items(n, REWARDS.get(n, []), z=mid(n), on=on)


def laid(n, body):
    """What `body` writes in a 300 x 220 layout of the clip's own, laid onto close-up n's face."""
    R.laid(n, body, out)


def plate(digits, y, on, lock=None):
    """A code on a parchment plate across the layout, `y` down it, on the frames `on`, the sign of
    the lock `lock` (a close-up's number) it opens at its left."""
    w(f"  shape _ rect x=40 y={y} w=220 h=44 radius=8 fill=#E9DCB5 line=#6A5336 linewidth=2 noinput on={on}")
    if lock:
        lock_sign(lambda ln: w(f"{ln} on={on}"), lock, 46, y + 6, 32)
    w(f"  text clue x=40 y={y + 4} w=220 h=36 size=24 colour=#2B2116 align=center bold noinput on={on} "
      f"\"{' '.join(map(str, digits))}\"")
    if lock:   # under it, or over it where the layout ends first
        lock_room(lock, 40 + (220 - LOCK_ROOM_W) // 2, y + 46 if y + 46 + LOCK_ROOM_H <= 220 else y - LOCK_ROOM_H - 2,
                  f" on={on}")


# The room plate beside a code in a clip, as large as the code's own type: the clips are drawn
# smaller on their objects, and a plate of the kit's size read too small there.
LOCK_ROOM_K = 1.6
LOCK_ROOM_W, LOCK_ROOM_H = (round(v * LOCK_ROOM_K) for v in level_art.LOCK_ROOM_PLATE)


def lock_room(lock, x, y, suffix="", k=LOCK_ROOM_K):
    """The room lock `lock` (a close-up's number) stands in, on the kit's plate at x, y: its sign
    alone did not tell Room 5's eye locks from each other, and the first player tried Room 4's eye
    code on the wrong one."""
    level_art.lock_room_plate(w, level_art.room_of(SPEC, f"zoom{lock}"), x, y, "  ", suffix, k)


def lock_sign(put, lock, x, y, d):
    """The sign lock `lock` (a close-up's number) bears in its room, on a dark disc d wide at x, y, by
    `put` (a line writer): a code read beside it is that lock's. Room 3's moon panel showed star
    chest 21's code bare under its own moon, and the first player tried it on the moon locks."""
    put(f"  shape _ ellipse x={x - 2} y={y - 2} w={d + 4} h={d + 4} fill=#2B2116 noinput")
    level_art.room_sign(put, SIGN_OF[f"zoom{lock}"], x + 3, y + 3, d - 6, indent="  ")


def shown(n, view, span, panel_open=True):
    """Close-up n's object opened (or filled) over the frames `span` as its render shows it in `view`;
    a panel rendered with no open state shows a hollow in its face."""
    if not R.state(n, view, span) and panel_open and R.prop(n) == "panel":
        R.opening(n, MID["panel"], span)


def view_of(n, copy):
    return scene_of(n) if copy else f"zoom{n}"


def door_way(n, on, copy=False, box_of=None):
    """The way on FORWARD[n] through close-up n's opened door (or the door of `box_of`), on `on`."""
    _, _, k, high = level_art.render_clip_at(R.box(box_of or n))
    if copy:
        k = level_art.render_clip_at(R.box(box_of or n, scene_of(box_of or n)))[2]
    level_art.render_door_way(w, FORWARD[n], high, k, on)


def stones(n, k, span="1..1", at=None):
    """Pad n's k stone buttons q1.. where its face has them, numbered, over the frames `span`."""
    R.numbered_stones(n, k, "Two", 44, MID["panel"] if at is None else at, span=span, prefix="q")


def sockets_on(n, k, z, span="", copy=False, row=False):
    """The k hollows of close-up n's object (a seal's round its middle `z` metres up; `row`: in a row
    across it, as on a door), each with the item it takes once filled (SOCKET_ITEMS), numbered
    where any fills the first free; gives their corners."""
    ki = R.item_k(n)
    if row and k == 4:
        # A door's four, two by two about its middle: in a row they overlapped one another and
        # spilled past the leaf.
        at = [R.centred(n, (i % 2 - 0.5) * 0.54, z + (0.5 - i // 2) * 0.54, 44, ki) for i in range(k)]
    elif row:
        at = [R.centred(n, (i - (k - 1) / 2) * 0.3, z, 44, ki) for i in range(k)]
    else:
        at = R.hollows(n, k, z)
    on = f" span={span}" if span else ""
    if row or n not in TARGETS:   # hollows the render did not cut
        for x, y in at:
            w(f"  place _ EmptySocket x={x} y={y} sx={ki:.3f} sy={ki:.3f} noinput{on}")
    target = TARGETS.get(n)
    if target and level_art.first_free(target) and not copy:
        level_art.hole_numbers_at(w, at, span or f"1..{FRAMES - 1}", size=44 * ki, text=round(14 * ki), above=True)
    if n in SOCKET_ITEMS:
        level_art.filled_sockets(w, SOCKET_ITEMS[n], 0, 0, 0, span=span, look=f"sx={ki:.3f} sy={ki:.3f}", at=at)
    else:
        for i, (x, y) in enumerate(at):
            w(f"  place i{i + 1} SocketSymbol x={x} y={y} sx={ki:.3f} sy={ki:.3f} hidden noinput{on}")
    return at


def clip(n, frames, labels, body):
    """Close-up n's clip and its scene's copy, `body(copy)` drawing each."""
    R.clip(n, frames, labels, lambda: body(False), lambda: body(True))


# The plain stones that hold nothing of the level's bear a carving of their own, in the room and
# nearer: the sun, the wave zoom92's hint sends the player to, the leaf.
CARVINGS = {39: "sun", 46: "wave", 71: "leaf"}
# {hot-spot: the sign it bears in its room}: signs tell a room's like objects apart, and a clue's
# object bears the sign of the lock it opens, no other lock of its room bearing it (signed one by
# one in their rooms, room 2's paper label of the eye keypad's code bore a star, and the first
# player took it to a star lock). Three signs left by the carvings, the rooms holding more like
# objects than that, the locks' signs are chosen first (crowded); none is a carving's motif. A
# lock that shows another's code once open keeps its own sign.
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"]] for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
MACHINES = set(LOCKS) | set(TAPS) | set(STAGE_TAPS)
SIGNED = {z for zs in ZOOMS.values() for z in zs} - set(CARVINGS)
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=(SIGNED & set(SERVES)) - MACHINES,
                                     crowded=True, others=MACHINES, spare=set(CARVINGS.values()))
level_art.clue_signs_checked(SIGN_OF, SERVES, MACHINES, IN_ROOM, SIGNED - MACHINES)


# Code locks: the wheels q1.. in the slots the render cut, opening from "a1".
for n, ans in LOCKS.items():
    def lock(copy, n=n, k=len(ans)):
        if not copy:
            R.in_slots(n, k, "q", "Wheel", wide=40)
        shown(n, view_of(n, copy), f"2..{FRAMES}")
        rewards(n, FRAMES)
    clip(n, FRAMES, "a1:2", lock)


# Press-in-order panels: their stones q1.., numbered; zoom20's shows lock 21's code once solved.
def frames_of(n):
    return OPEN_FRAMES if n in OPENS_ON else FRAMES


def opens_words(n):
    """Over close-up n's object, on the frames it opens before it moves the player on, where to."""
    x, y, k, _ = level_art.render_clip_at(R.box(n))
    bx, by, bw, bh = R.box(n)
    sx = max(4, min(731 - DOOR_WORDS[0], round(bx + bw / 2 - DOOR_WORDS[0] / 2)))
    sy = round(by + bh * 0.4)
    w(f"  place dooropens DoorOpens{level_art.room_of(SPEC, OPENS_ON[n])} x={(sx - x) / k:.1f} "
      f"y={(sy - y) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} noinput span=2..{frames_of(n) - 1}")


# The pads that open a door elsewhere in their room, and what of that room stands open by the time
# they open it: Room 2's pad arms once the plank is in its pedestal, the plank the lever's, the
# lever the chest's.
OPENS_DOOR = {10: (11, (7, 8))}


def door_seen(n):
    """Over pad n's close-up, while it opens before moving the player on, its room seen whole with
    the door it opens opening and the words over that door saying where to (the kit's door_words):
    the pad's words over the pad, the first player moved on into a room whose door they never saw
    open."""
    door, done = OPENS_DOOR[n]
    room = scene_of(door)
    x0, y0, k, _ = level_art.render_clip_at(R.box(n))
    on = f" span=2..{frames_of(n) - 1}"
    w(f"  shape _ picture picture={level_art.render_picture(room)} x={-x0 / k:.1f} y={-y0 / k:.1f} "
      f"w={800 / k:.1f} h={480 / k:.1f} noinput{on}")
    for z in done + (door,):
        level_art.render_layer(w, ART, f"{room}.zoom{z}.open", R.box(n), on)
    lines = []
    level_art.door_words(lines.append, ART, SPEC, f"Puz{n}", room, R.box(door, room), OPENS_ON[n], frames_of(n),
                         size=DOOR_WORDS)
    # door_words lays its words in a clip on the door's box: laid again on the pad's.
    dx, dy, dk, _ = level_art.render_clip_at(R.box(door, room))
    for line in lines:
        m = re.match(r"(\s*place \S+ \S+) x=(\S+) y=(\S+) sx=\S+ sy=\S+ (.*)$", line)
        sx, sy = dx + float(m.group(2)) * dk, dy + float(m.group(3)) * dk
        w(f"{m.group(1)} x={(sx - x0) / k:.1f} y={(sy - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} {m.group(4)}")


for n, (k, order) in TAPS.items():
    def pad(copy, n=n, k=k):
        last = frames_of(n)
        if not copy:
            stones(n, k)
        shown(n, view_of(n, copy), f"2..{last}")
        if n in CLUE_CLIPS:
            laid(n, lambda: plate(CLUE_CLIPS[n], 168, last, CLUE_LOCK[n]))
        rewards(n, last)
        if n in OPENS_DOOR and not copy:
            door_seen(n)
        elif n in OPENS_ON and not copy:
            opens_words(n)
    clip(n, frames_of(n), "", pad)


# Where a code shown once an item is in stands down the layout: on a niche's ledge, under the
# sign its foot bears (over its middle, the plate hid Room 5's moon).
PLATE_Y = {"niche": 278}


# Clips a dropped item plays: the hollow it goes in (the item faint in it while it waits), then the
# item in it, the object opened, the code it shows and what it hands out; a door opens on its way.
for n in sorted(set(DROP_ITEM) - STEPPED - {62}):
    def drop(copy, n=n):
        item, last = DROP_ITEM[n], frames_of(n)
        shown(n, view_of(n, copy), f"2..{last}" if R.prop(n) == "door" else f"{last}..{last}",
              panel_open=False)
        door = R.prop(n) == "door"
        # What it hands out lies in the hollow its item went into: drawn over the item still set
        # there, Room 2's lever lay across the chest's gem.
        set_until = 2 if door else (last - 1 if REWARDS.get(n) else last)
        laid(n, lambda: (level_art.drop_slot(w, item, faint=True, until=set_until,
                                             hollow_until=2 if door else None),
                         plate(CLUE_CLIPS[n], PLATE_Y.get(R.prop(n), 150), last, CLUE_LOCK[n]) if n in CLUE_CLIPS else None))
        rewards(n, last)
        if n in FORWARD:
            door_way(n, last, copy)
        if n in OPENS_ON and not copy:
            opens_words(n)
    clip(n, frames_of(n), "", drop)


# The doors that are their clips' own: zoom11's opens once puzzle 10 is solved, on to main3; the
# last door of zoom62 takes the key and opens on the ending.
def door11(copy):
    R.state(11, view_of(11, copy), f"2..{FRAMES}")
    door_way(11, FRAMES, copy)


clip(11, FRAMES, "", door11)


# The key's door ends the level: it says it is the way out, under its slot, so that a player with
# places still unused knows what opening it does (it read as one more door of the Room 7 side).
EXIT_AT = (40, 150, 220, 40)
EXIT_WORDS = ["Way out of the vaults", "طريق الخروج من الأقبية", "Vejen ud af hvælvingerne",
              "Sortie des caveaux", "Ausgang aus den Gewölben", "Η έξοδος από τις κρύπτες",
              "Uscita dalle cripte", "地下室の出口", "지하실 출구", "Jalan keluar dari bilik kebal",
              "Wyjście z krypt", "Saída das criptas", "Выход из склепов", "Salida de las criptas",
              "Vägen ut ur valven", "Mahzenlerden çıkış", "Lối ra khỏi hầm mộ"]
level_art.word_symbol(w, "ExitWords", *EXIT_AT[2:], level_art.ON_PAPER)
# On the room, low on the door's face, kept left of the doorway to Room 9 beside it.
EXIT_ON_ROOM = ("main7", 409, 300, 0.75)


def door62(copy):
    R.state(62, view_of(62, copy), f"2..{FRAMES}")

    def face():
        level_art.drop_slot(w, DROP_ITEM[62], faint=True, until=2, hollow_until=2)
        if not copy:   # the room's copy is drawn too small to read: main7 bears its own (EXIT_ON_ROOM)
            w(f"  place exitword ExitWords x={EXIT_AT[0]} y={EXIT_AT[1]} noinput")
    laid(62, face)


clip(62, FRAMES, "", door62)


# The gem settings that show a gem once their flag is set, cut in the object's face while they wait.
# zoom75's gem lights once the wood picture is whole: lit, it says which lock that picture's code
# opens (its sign and room), or the first player read the gem as a slot still to fill.
GEM_LOCK = {75: 42}


def gem(n):
    def body(copy):
        def face():
            w("  shape _ poly x=130 y=80 points=20,2;38,16;20,38;2,16 fill=#2E2820 line=#8C8170 "
              "linewidth=2 noinput span=1..1")
            w("  place _ StIconGem x=130 y=80 noinput on=2")
            if n in GEM_LOCK:
                lock_sign(lambda ln: w(f"{ln} on=2"), GEM_LOCK[n], 58, 136, 32)
                lock_room(GEM_LOCK[n], 98, 134, " on=2")
        laid(n, face)
        if (n in LIT_BY or n in LIT_WORDS) and not copy:
            x0, y0, k, _ = level_art.render_clip_at(R.box(n))
            sym, high = (level_art.unarmed_symbol(*LIT_BY[n]), level_art.unarmed_height(LIT_BY[n])) if n in LIT_BY \
                else (LIT_WORDS[n][0], LIT_WORDS[n][2])
            sx, sy = level_art.render_waiting_at(R.box(n), high)
            w(f"  place lit{n} {sym} x={(sx - x0) / k:.1f} y={(sy - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} "
              "noinput span=1..1")
    clip(n, 2, "", body)


for n in (61, 72, 74, 75):
    gem(n)


# zoom64's three sockets, filled from the box of item view iner9 (the engine shows i1..i3), in a row
# in its niche.
clip(64, 2, "", lambda copy: sockets_on(64, 3, mid(64), copy=copy, row=True))


# Socket sets: the seal's hollows take the items; the seal shows full once the set is in.
for n in (4, 57):
    def socket_set(copy, n=n):
        sockets_on(n, SOCKETS[n], MID["seal"], copy=copy)
        R.state(n, view_of(n, copy), f"{FRAMES}..{FRAMES}")
        rewards(n, FRAMES)
    clip(n, FRAMES, "", socket_set)


# Step clips: "s1" at frame 1, "s2" at 10, "s3" the last frame, 20.
STEPS = "s1:1,s2:10,s3:20"


# zoom8, the lever switch: item 6 goes into its slot at "s1"; at "s2" the lever takes the pull
# (hit1, over its plate); at "s3" it is thrown and hands out item 7.
def lever8(copy):
    laid(8, lambda: level_art.drop_slot(w, DROP_ITEM[8], y=150, faint=True, until=20, hollow_until=9))
    if not copy:
        _, _, _, high = level_art.render_clip_at(R.box(8))
        w(f"  place hit1 Place x=0 y=0 sx=3.00 sy={high / 100:.2f} alpha=0 span=10..19")
        R.text(8, "_", 0.0, mid(8) + 0.35, 40, 40, 30, "\"\u2193\"", " span=10..19")
    R.state(8, view_of(8, copy), "20..20")
    rewards(8, 20)


clip(8, 20, STEPS, lever8)


# zoom19, the winch: the chain goes on its axle at "s1"; at "s2" its two stones take the order
# zoom18 shows; at "s3" it hands out item 13.
def winch19(copy):
    laid(19, lambda: level_art.drop_slot(w, DROP_ITEM[19], faint=True, until=9, hollow_until=1))
    R.state(19, view_of(19, copy), "2..20")
    if not copy:
        stones(19, STAGE_TAPS[19][0], "10..19", at=0.35)
    rewards(19, 20)


clip(19, 20, STEPS, winch19)


# zoom30, the seal of two gems: its hollows take the gems at "s1"; at "s2" its four stones take
# the order zoom29 shows; at "s3" it shows lock 31's code.
def seal30(copy):
    sockets_on(30, 2, MID["seal"], copy=copy)
    R.state(30, view_of(30, copy), "2..20")
    if not copy:
        stones(30, STAGE_TAPS[30][0], "10..19", at=MID["seal"])
    laid(30, lambda: plate(CLUE_CLIPS[30], 88, 20, CLUE_LOCK[30]))
    rewards(30, 20)


clip(30, 20, STEPS, seal30)


# zoom48, the door of four sockets: filled at "s1", it waits at "s2" for the board behind its gate
# and opens at "s3" on the way to the jump trap.
def door48(copy):
    at = sockets_on(48, 4, HEIGHTS["door"], "1..19", copy=copy, row=True)
    if not copy:   # what a tap on its hollows meets, for its sign (puz48_waiting): drawn only, they said nothing
        size = 44 * R.item_k(48)
        x0, y0 = min(x for x, _ in at), min(y for _, y in at)
        x1, y1 = max(x for x, _ in at) + size, max(y for _, y in at) + size
        w(f"  place hollows Place x={x0:.1f} y={y0:.1f} sx={(x1 - x0) / 100:.3f} sy={(y1 - y0) / 100:.3f} alpha=0 "
          "span=1..19")
    R.state(48, view_of(48, copy), "20..20")
    door_way(48, 20, copy)


clip(48, 20, STEPS, door48)


# zoom70, the last vault's door: its four sockets stay empty (nothing fills them), and at "s3" it
# opens as the level ends.
def door70(copy):
    sockets_on(70, 4, HEIGHTS["door"], "1..19", copy=copy, row=True)
    R.state(70, view_of(70, copy), "20..20")


clip(70, 20, STEPS, door70)


# Gates: sealed by a slab until their board is solved (a chest's own lid seals it), then open with
# what they give; the scene's copy carries the way into the close-up, over the whole object.
SLAB = "radius=8 fill=#56585C shade=#303236 line=#D8AE48 linewidth=2"
for n in sorted(GATE_SPOTS):
    def gate(copy, n=n):
        if R.prop(n) != "chest":
            laid(n, lambda: w(f"  shape lid rect x=30 y=20 w=240 h=180 {SLAB} noinput span=1..{FRAMES - 1}"))
        if not copy:   # what a tap on the shut gate meets, for its sign (puz<N>_waiting)
            laid(n, lambda: w(f"  place shut Place x=30 y=20 sx=2.4 sy=1.8 alpha=0 span=1..{FRAMES - 1}"))
        shown(n, view_of(n, copy), f"{FRAMES}..{FRAMES}")
        rewards(n, FRAMES)
        if copy:
            R.carried(n, scene_of(n))
    clip(n, FRAMES, "", gate)


# zoom23's gate, puz24: its door shut until the token board is solved, then open on main5.
def gate24(sym, view):
    _, _, k, high = level_art.render_clip_at(R.box(23))
    w(f"symbol {sym} frames=2 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={high} fill=#000000 alpha=0")
    R.layer(23, view, "open", "2..2")
    door_way(24, 2, view != "zoom23", box_of=23)


gate24("Puz24", "zoom23")
gate24("Puz24Copy", scene_of(23))
w()

# ---- the skippable puzzles: a carved board each, its clue toggle showing the goal
BOARD = "shape=rect w=400 h=300 " + CARVED
# zoom91: 25 nodes of a grid whose rows run one way and back; frame 1 the first colour, 2 the
# second, 3 the empty node. The clue shows the goal: the second colour on both diagonals.
def node91(n):
    r, c = (n - 1) // 5, (n - 1) % 5
    return r, (c if r % 2 == 0 else 4 - c)
# The empty place of the token slide's goal as its paper draws it.
GAP91 = 24
assert not SPEC.board(91)["goal"][GAP91 - 1]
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
CARRIAGE_RULE_SIZE = (500, 46)
CARRIAGE_RULE_AT = (66, 288)
CARRIAGE_RULE = [
    "Tap the carriage: its two balls trade places with the two above it. \u25c0 \u25b6 move it along its rail.",
    "اضغط العربة: تتبادل كرتاها المكان مع الكرتين فوقها. \u25c0 \u25b6 تحرّكانها على سكّتها.",
    "Tryk på vognen: dens to kugler bytter plads med de to over den. \u25c0 \u25b6 flytter den langs skinnen.",
    "Touchez le chariot : ses deux boules s'échangent avec les deux au-dessus. \u25c0 \u25b6 le déplacent sur son rail.",
    "Tippe auf den Wagen: seine zwei Kugeln tauschen mit den zwei darüber. \u25c0 \u25b6 fahren ihn auf der Schiene.",
    "Πάτα το βαγονάκι: οι δύο μπάλες του αλλάζουν θέση με τις δύο από πάνω. \u25c0 \u25b6 το κινούν στη ράγα.",
    "Tocca il carrello: le sue due palle si scambiano con le due sopra. \u25c0 \u25b6 lo muovono sulla rotaia.",
    "台車をタップ：その二つの玉が真上の二つと入れ替わる。\u25c0 \u25b6 でレールを動かす。",
    "수레를 누르세요: 수레의 두 공이 바로 위의 두 공과 자리를 바꿔요. \u25c0 \u25b6 로 레일을 따라 움직여요.",
    "Ketik kereta: dua bolanya bertukar tempat dengan dua di atasnya. \u25c0 \u25b6 menggerakkannya di rel.",
    "Dotknij wózka: jego dwie kule zamienią się z dwiema nad nim. \u25c0 \u25b6 przesuwają go po szynie.",
    "Toque no carrinho: as duas bolas dele trocam com as duas de cima. \u25c0 \u25b6 o movem no trilho.",
    "Нажмите на тележку: её два шара меняются с двумя над ней. \u25c0 \u25b6 двигают её по рельсу.",
    "Toca el carro: sus dos bolas se cambian con las dos de arriba. \u25c0 \u25b6 lo mueven por su riel.",
    "Tryck på vagnen: dess två kulor byter plats med de två ovanför. \u25c0 \u25b6 flyttar den längs rälsen.",
    "Arabaya dokun: iki topu üstündeki iki topla yer değiştirir. \u25c0 \u25b6 onu rayında kaydırır.",
    "Chạm vào xe: hai quả bóng của nó đổi chỗ với hai quả phía trên. \u25c0 \u25b6 di chuyển nó trên ray."]
level_art.word_symbol(w, "CarriageRuleWords", *CARRIAGE_RULE_SIZE, level_art.ON_PAPER)
# A tap while the carriage moves does nothing: over the rule, for a moment, the words say so (on
# their own dark plate, the rule's words under them hidden).
CARRIAGE_WAIT = [
    "Wait: the carriage is still moving. Tap again once it stops.",
    "انتظر: ما زالت العربة تتحرك. اضغط مجددًا حين تتوقف.",
    "Vent: vognen kører stadig. Tryk igen, når den står stille.",
    "Attendez : le chariot bouge encore. Touchez à nouveau quand il s'arrête.",
    "Warte: Der Wagen fährt noch. Tippe wieder, sobald er steht.",
    "Περίμενε: το βαγονάκι ακόμα κινείται. Πάτα ξανά μόλις σταματήσει.",
    "Aspetta: il carrello si muove ancora. Tocca di nuovo quando si ferma.",
    "待って：台車はまだ動いている。止まってからもう一度タップ。",
    "기다리세요: 수레가 아직 움직여요. 멈추면 다시 누르세요.",
    "Tunggu: kereta masih bergerak. Ketik lagi setelah ia berhenti.",
    "Zaczekaj: wózek wciąż jedzie. Dotknij ponownie, gdy stanie.",
    "Espere: o carrinho ainda se move. Toque de novo quando ele parar.",
    "Подождите: тележка ещё движется. Нажмите снова, когда она остановится.",
    "Espera: el carro aún se mueve. Toca de nuevo cuando se detenga.",
    "Vänta: vagnen rör sig fortfarande. Tryck igen när den har stannat.",
    "Bekle: araba hâlâ hareket ediyor. Durunca yeniden dokun.",
    "Chờ đã: xe vẫn đang chạy. Chạm lại khi nó dừng."]
level_art.word_symbol(w, "CarriageWaitWords", *CARRIAGE_RULE_SIZE, "radius=6 fill=#2B2116 line=#D8AE48 linewidth=2")
w("symbol Marker93 autoplay=no shape=rect w=40 h=80 radius=4 fill=#4A4136 line=#2E2820 linewidth=2")
w("symbol Claw93 autoplay=no")
w("  shape body rect x=-55 y=0 w=110 h=60 radius=10 fill=#8C6A3E shade=#5A4226 line=#F0D080 linewidth=2")
# Each carried ball sits in a cup of the carriage: bare, the two read as two more balls of the row,
# and the count (twelve for a goal of ten) as wrong.
for g, gx in ((1, -STEP93 / 2), (2, STEP93 / 2)):
    w(f"  shape _ rect x={num(gx - 26)} y=4 w=52 h=52 radius=8 fill=#3A2A14 line=#F0D080 linewidth=3 noinput")
    w(f"  place q{10 + g} Tile93 x={num(gx - 22)} y=8 noinput")
    w(f"  place hit{g} Grip93 x={num(gx - 14)} y=-22 noinput")
w("symbol Puz93 frames=2 autoplay=no")
left, right = tile93_x(1) - 40, tile93_x(10) + 44 + 40
w(f"  shape face rect x={num(left)} y=-70 w={num(right - left)} h=330 {CARVED} noinput")
w(f"  shape _ rect x={num(left + 20)} y=-42 w={num(right - left - 40)} h=8 radius=3 fill=#4A2E18 noinput span=1..1")
for k in range(1, 11):
    w(f"  place q{k} Tile93 x={num(tile93_x(k))} y=-30 span=1..1")
# The carriage's track, from one end stop to the other: the markers read as boxes that did nothing
# until they were the ends of the rail the carriage runs on.
_rail_l, _rail_r = HOME93 - 55 - 4, HOME93 + STEP93 * (STOPS93 - 1) + 55 + 4
w(f"  shape _ rect x={num(_rail_l)} y={num(UP93 + 62)} w={num(_rail_r - _rail_l)} h=6 radius=2 fill=#2E2820 "
  "line=#8C8170 linewidth=1 noinput span=1..1")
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
PAPER_ROOM_W = level_art.LOCK_ROOM_PLATE[0]   # the item views are drawn at full size
w("symbol Paper frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
for k, ans in PAPERS.items():
    w(f"symbol Paper{k} frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
    # Shut, it shows that a tap opens it: a bare sheet, or an icon on one, reads as all there is.
    # No rings of a tap by its corner: the words the kit sets at its foot say it, and the rings
    # stood faint under them.
    level_art.sealed_paper(w, 260, 170, rings=False)
    if ans:
        lock_sign(lambda ln: w(f"{ln} on=10"), PAPER_LOCK[k], 18, 64, 32)
        w(f"  text clue x=30 y=60 w=200 h=40 size=28 colour=#2B2116 align=center bold noinput on=10 \"{' '.join(map(str, ans))}\"")
        lock_room(PAPER_LOCK[k], (260 - PAPER_ROOM_W) // 2, 106, " on=10", 1.0)
    else:
        # The token slide's goal: the second colour on both diagonals, drawn as the board stands
        # with its fifteen tokens of the first colour and its empty place (one off the diagonals,
        # beside the start's): sixteen of the first colour drawn read as a token missing from it.
        goal = SPEC.board(91)["goal"]
        for n in range(1, 26):
            r, c = node91(n)
            frame = 2 if goal[n - 1] else (3 if n == GAP91 else 1)
            w(f"  place _ Token3 frame={frame} stop x={80+20*c} y={35+20*r} sx=0.4 sy=0.4 noinput on=10")
w("symbol Note1 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
lock_sign(w, 20, 18, 64, 32)
w(f"  text clue x=30 y=60 w=200 h=40 size=28 colour=#2B2116 align=center bold noinput \"{' '.join(map(str, answer(20)))}\"")
lock_room(20, (260 - PAPER_ROOM_W) // 2, 106, k=1.0)
# A picture in wood pieces: each piece's place stands empty, the room its piece is found in under
# it, until it is held, and a held piece is drawn large with its share of the code on it, so the
# view says from the first piece what it gathers; whole, the code reads in one line under them.
PIECE_W, PIECE_H, PIECE_GAP = 420, 124, 16
for sym, pieces, lock, found in (("Stone", 5, 40, (22, 23, 24, 25, 44)), ("WoodPic", 2, 42, (28, 27))):
    ans = answer(lock)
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
        # And under it the sign of what there hands it out: "Room 5" alone under two pieces locked
        # in one of that room's many locks, the first player never found them.
        giver = next((z for z, got in REWARDS.items() if found[p] in got), None) or \
            next((z for z, lying in PICKS.items() if lying == found[p]), None)
        if giver and f"zoom{giver}" in SIGN_OF:
            lock_sign(lambda ln: w(f"{ln} span=1..1"), giver, x + (pw - 30) // 2, 16 + PIECE_H + 50, 30)
        w(f"  place _ {sym}Part{p+1} x={x} y=16 noinput on=2")
    lock_sign(lambda ln: w(f"{ln} on=2"), lock, 24, 166, 32)
    w(f"  text clue x=20 y=160 w={PIECE_W - 40} h=44 size=30 colour=#F4E6C0 align=center bold noinput on=2 "
      f"\"{' '.join(map(str, ans))}\"")
    lock_room(lock, PIECE_W - PAPER_ROOM_W - 8, 166 + (32 - level_art.LOCK_ROOM_PLATE[1]) // 2, " on=2", 1.0)
w(f"symbol Box9 frames={FRAMES} autoplay=no shape=rect w=300 h=200 {CARVED}")
for s in range(3):
    w(f"  place _ EmptySocket x={60+70*s} y=40 noinput")
level_art.filled_sockets(w, SOCKET_ITEMS["cp9"], 60, 40, 70)
w(f"  place obj43 Item frame=43 stop x=125 y=120 on={FRAMES}")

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
# Crusher j drops over the gap after stand j on frames 1..24 of its 90 (a key holds until the next),
# rises, hides in the ceiling and comes down again in steps to wait above the gap: popping out of
# the ceiling a frame before it fell, it gave no warning to time a jump by.
CRUSH_FRAMES, CRUSH_DOWN_Y = 90, 200
CRUSH_KEYS = [(1, CRUSH_DOWN_Y), (25, 20), (35, -100)]
CRUSH_LOWER = (45, CRUSH_FRAMES, -100, 40, 5)   # from frame, to frame, from y, to y, a step every
# A press is struck while the crusher of the gap ahead stands down, or comes down before the man
# leaves his stand (Man: he stands the first 10 frames of a jump); the press is played with the
# frame after the one it is made on, so one made on the crusher's last frame down clears.
CRUSH_DOWN = (1, [f for f, _ in CRUSH_KEYS if f > 1][0] - 2)
LEAVES_STAND = 10
for j in range(1, 5):
    x = (STAND_X[j-1] + STAND_X[j]) // 2 - 40
    w(f"symbol Hazard{j} frames={CRUSH_FRAMES}")
    w(f"  place ss BladeHit x={x} y={CRUSH_DOWN_Y} noinput")
    for f, y in CRUSH_KEYS:
        w(f"    key {f} x={x} y={y}")
    a, b, y0, y1, every = CRUSH_LOWER
    for i in range((b - a) // every + 1):
        w(f"    key {a + i * every} x={x} y={round(y0 + (y1 - y0) * i * every / (b - a))}")
    # The lamp on the face of the pillar the jump over this gap starts from keeps time with its
    # crusher: red while a press is struck, amber just before, green while a jump begun now clears.
    level_art.trap_lamp(w, STAND_X[j-1] + 12, 318, danger=CRUSH_DOWN, frames=CRUSH_FRAMES,
                        ahead=(0, LEAVES_STAND - 1), warn=6)
level_art.life_panel(w, "TrapPanel", "traptxt", "try_btn", wide=300, high=180)
# What catches the man: a press made while the lamp on his pillar is not green.
TRAP_RULE_AT = (100, 438, 540, 38)   # under the trap-skip button, wide enough for two lines of Arabic
TRAP_RULE = [
    "Jump while the lamp on his pillar is green. Jump on amber or red, and the crusher ahead catches him.",
    "اقفز والمصباح على عموده أخضر. إن قفزت والمصباح كهرماني أو أحمر، تصيبه الكتلة الساحقة التي أمامه.",
    "Hop, mens lampen på hans søjle er grøn. Hopper du på gul eller rød, rammer knuseren foran ham.",
    "Sautez quand la lampe de son pilier est verte. Sur orange ou rouge, le pilon devant lui l'écrase.",
    "Springe, solange die Lampe auf seiner Säule grün ist. Bei Gelb oder Rot trifft ihn der Stampfer vor ihm.",
    "Πήδα όσο η λάμπα στην κολόνα του είναι πράσινη. Σε πορτοκαλί ή κόκκινο, τον πιάνει ο σπαστήρας μπροστά.",
    "Salta quando la lampada sul suo pilastro è verde. Su arancio o rosso, il maglio davanti lo colpisce.",
    "柱のランプが緑のうちに跳ぼう。黄や赤で跳ぶと、前の重しにつぶされる。",
    "기둥의 램프가 초록일 때 뛰세요. 주황이나 빨강일 때 뛰면 앞의 분쇄기에 맞아요.",
    "Lompat semasa lampu pada tiangnya hijau. Lompat ketika jingga atau merah, penghancur di depan menimpanya.",
    "Skacz, gdy lampka na jego filarze jest zielona. Na żółtej lub czerwonej dopadnie go tłok przed nim.",
    "Pule com a lâmpada do pilar dele verde. No âmbar ou vermelho, o pilão à frente o atinge.",
    "Прыгайте, пока лампа на его столбе зелёная. На жёлтой или красной его настигнет пресс впереди.",
    "Salta con la lámpara de su pilar en verde. En ámbar o rojo, el mazo de delante lo alcanza.",
    "Hoppa medan lampan på hans pelare är grön. Hoppar du på gult eller rött träffar krossen framför honom.",
    "Sütunundaki lamba yeşilken zıpla. Sarı ya da kırmızıda zıplarsan öndeki ezici onu yakalar.",
    "Nhảy khi đèn trên cột của anh ấy xanh. Nhảy lúc đèn vàng hay đỏ, khối nghiền phía trước sẽ đè trúng."]
level_art.word_symbol(w, "TrapRuleWords", *TRAP_RULE_AT[2:], level_art.ON_PAPER)
# Beside the jump button: on the last pillar, what a last Jump does (the arch and the wall did
# nothing at a tap); on coming back to a crossing left midway, that it starts again from pillar 1.
TRAP_WORDS_AT = (358, 388, 196, 46)
LAST_JUMP_WORDS = [
    "Last pillar: one more Jump takes him through the arch.",
    "العمود الأخير: قفزة أخرى تعبر به القوس.",
    "Sidste søjle: ét hop mere fører ham gennem buen.",
    "Dernier pilier : un saut de plus le fait passer sous l'arche.",
    "Letzte Säule: Ein Sprung mehr bringt ihn durch den Bogen.",
    "Τελευταία κολόνα: ένα πήδημα ακόμα τον περνά από την αψίδα.",
    "Ultimo pilastro: un altro salto lo porta oltre l'arco.",
    "最後の柱：もう一度ジャンプでアーチを抜ける。",
    "마지막 기둥: 한 번 더 뛰면 아치를 지나요.",
    "Tiang terakhir: satu lompatan lagi membawanya melalui gerbang.",
    "Ostatni filar: jeszcze jeden skok przeprowadzi go przez łuk.",
    "Último pilar: mais um pulo o leva pelo arco.",
    "Последний столб: ещё один прыжок проведёт его через арку.",
    "Último pilar: un salto más lo lleva por el arco.",
    "Sista pelaren: ett hopp till tar honom genom valvet.",
    "Son sütun: bir zıplama daha onu kemerden geçirir.",
    "Cột cuối: nhảy thêm một lần là qua vòm."]
TRAP_AGAIN_WORDS = [
    "Left midway, the crossing starts again from the first pillar.",
    "إن تُرك العبور في منتصفه، يبدأ من جديد من العمود الأول.",
    "Forladt halvvejs begynder krydsningen forfra fra første søjle.",
    "Quittée en chemin, la traversée reprend au premier pilier.",
    "Mittendrin verlassen, beginnt der Weg wieder an der ersten Säule.",
    "Αν τη διακόψεις, η διάβαση ξαναρχίζει από την πρώτη κολόνα.",
    "Lasciata a metà, la traversata riparte dal primo pilastro.",
    "途中で離れたので、最初の柱からやり直し。",
    "도중에 떠나서 첫 기둥부터 다시 시작해요.",
    "Ditinggalkan separuh jalan, lintasan bermula semula dari tiang pertama.",
    "Przerwana przeprawa zaczyna się od nowa od pierwszego filaru.",
    "Deixada no meio, a travessia recomeça do primeiro pilar.",
    "Прерванный переход начинается снова с первого столба.",
    "Dejada a medias, la travesía empieza de nuevo en el primer pilar.",
    "Lämnad halvvägs börjar överfarten om från första pelaren.",
    "Yarıda bırakılan geçiş ilk sütundan yeniden başlar.",
    "Bỏ dở giữa chừng, lượt vượt bắt đầu lại từ cột đầu tiên."]
TRAP_WORDS_LOOK = "radius=6 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1"
level_art.word_symbol(w, "LastJumpWords", *TRAP_WORDS_AT[2:], TRAP_WORDS_LOOK)
level_art.word_symbol(w, "TrapAgainWords", *TRAP_WORDS_AT[2:], TRAP_WORDS_LOOK)
JUMP_WORD = ("JumpWord", 76, 26)
level_art.word_symbol(w, *JUMP_WORD)
JUMP_TEXTS = caption_blocks.JUMP_WORD_TEXTS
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
# The jump button shows what it does: a walker leaping from one pillar to the next, and says it,
# its word beside the walker: the walker alone on a plate read as a picture, not a button.
JUMP_AT = (180, 390, 170, 44)
_jx, _jy, _jw, _jh = JUMP_AT
w(f"  button jump x={_jx} y={_jy} w={_jw} h={_jh} {BTN} label=\"\"")
level_art.jump_sign(w, _jx, _jy, 88, _jh)
level_art.word_over(w, JUMP_WORD, _jx + 84, _jy, _jw - 88, _jh, indent="  ", name="jumpword")
w("  place tskip1 LangButton x=560 y=400")
for _name, _sym in (("lastjump", "LastJumpWords"), ("again", "TrapAgainWords")):
    w(f"  place {_name} {_sym} x={TRAP_WORDS_AT[0]} y={TRAP_WORDS_AT[1]} hidden noinput")
# The rule, on a card along the foot, under the jump button: watched only by their
# timing, a crusher coming down over a standing man read as harmless, and what catches him unknown.
w(f"  place rule TrapRuleWords x={TRAP_RULE_AT[0]} y={TRAP_RULE_AT[1]} noinput")
w("  place txt TrapPanel x=250 y=110 overlaps")
w()

# ---- the ending story
level_art.doorway_story(w, "voice19", 1100, "StIconKey", [5, 105, 138, 262, 458, 522, 759, 834, 1032])
w()



# zoom3's code, which no clue view gives, on the kit's code plate bearing the lock's sign and the
# room it stands in, hung on the lock's own shelf under its wheels: with only its "?" to give it,
# the first player took the lock for one found by trial; high under the beam, and then alone on the
# wall between the torches, the plate read as a notice popped up over the room, not a clue; wider
# than the shelf and drawn flat, it still read as hung in the air: it is mounted (its shadow on the
# shelf and the wall, bolts, the room's plate on links).
STAR_CODE = ("code3", "main1", 3, 160, 0.75)   # name, scene, lock, plate width, scale (its room word legible)
# One digit to a wheel, unbroken: grouped by fours, the seven read "1331 333", a gap no wheel has.
level_art.wall_code(w, "WallCode3", SIGN_OF["zoom3"], "".join(map(str, LOCKS[3])),
                    room=level_art.room_of(SPEC, "zoom3"), wide=STAR_CODE[3], mounted=True)


# ---- The level timeline: the gate room's render behind the title; each view its own render.
level_art.render_timeline_head(w, 19, level_art.BUTTON_FACE, lambda: level_art.title_plate(w))
SPENT = level_art.spent_spots(SPEC)
DROP_TARGETS = {f"zoom{n}" for n in DROP_ITEM}
# The scenes' copies of the close-ups' clips ({scene: [clip]}); main3 shows zoom23's gate too.
COPIES = {s: list(zs) for s, zs in SPEC.copies().items()}
COPIES[3] = COPIES.get(3, []) + [24]
# The close-ups whose object holds nothing and takes nothing (the level's code answers a tap on each
# with the kit's sign): Room 3's dark star wheel, the trap's sun, Room 9's leaf.
# Their views are the label-only ones and zoom39, whose flag no view reads.
PLAIN = [24, 39, 71]
assert not any(SPEC["views"][f"zoom{z}"]["pickUps"] or z in R.clips for z in PLAIN), PLAIN


def sign_at(name, box):
    """(x, y, d) of the sign object `name` bears where it lies at `box` (a drop target's at its foot)."""
    return level_art.render_sign_at(box, low=name in DROP_TARGETS, prop=PROP[name])


def carving_at(z, view):
    """(x, y, d) of close-up z's carving on its panel's face in `view`."""
    x, y = R.stage(z, 0.0, mid(z), view)
    d = round(R.box(z, view)[2] * 0.45)
    return x - d // 2, y - d // 2, d


for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    if s == 8:
        w("    place promo Story x=80 y=54")
        w("    place promoskip LangButton x=600 y=420")
        continue
    hidden = {t["path"] for t in SPEC["views"][label]["hideWhen"]}
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"]]
    # A hot-spot over each object's rendered box (a gate's its copy carries; a board entered through
    # its gate alone hidden), the spent seal on each the room hides once done with.
    for z in zooms:
        if z in GATED_BOARDS:   # under its own spot, which the tables keep hidden
            bx, by, bw, bh = places[f"zoom{z}"]
            w(f"    place board{z} Place x={bx} y={by} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0")
    for z in zooms:
        name = f"zoom{z}"
        if z in GATE_SPOTS:
            continue
        level_art.render_spot(w, name, places[name], "hidden" if z in GATED_BOARDS else "")
    if s == 1:
        # The closed door out of the gate room, gone once the knife has opened it: its render is the
        # door's, its copy shows it opening.
        x, y, bw, bh = places["zoom5"]
        w(f"    place door Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0 noinput")
    for name in (f"zoom{z}" for z in zooms):
        if name in SIGN_OF:
            level_art.room_sign(w, SIGN_OF[name], *sign_at(name, places[name]))
    for z in zooms:
        if z in CARVINGS:
            level_art.room_sign(w, CARVINGS[z], *carving_at(z, label))
    # An item let go over an object that takes nothing says so, where it flew home as a drop missed.
    for z in (z for z in zooms if z in PLAIN):
        level_art.nothing_here(w, f"zoom{z}", places[f"zoom{z}"], signs=("refused",), spot=False)
    # What lies to be taken, on its object until it is taken (obj<item>, the scene's row hides it).
    for z in zooms:
        if z in PICKS and f"obj{PICKS[z]}" in hidden:
            x, y = R.lying_at(z, label, 0.6)
            w(f"    place obj{PICKS[z]} Item frame={PICKS[z]} stop x={x} y={y} sx=0.6 sy=0.6 noinput")
    # What the close-up's clip shows (its state, the items in its hollows, what it hands out, the
    # way an opened door leads on) lies on the object itself; the gates' copies carry their spots.
    for z in COPIES.get(s, []):
        if z == 24:
            R.place(23, label, "puz24", "Puz24Copy", " noinput")
        else:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", "" if z in GATE_SPOTS else " noinput")
    # The spent seal on each object the room hides once done with, over the copies: under them, the
    # hollow of Room 2's right pedestal cut its seal in half.
    worded = {}
    for z in zooms:
        name = f"zoom{z}"
        held = [PICKS[z]] if z in PICKS else REWARDS.get(z, [])
        if z not in GATE_SPOTS and name in SPENT and held and set(held) <= TWICE:
            rooms = taken_elsewhere(z, held)
            worded[name] = ((f"TakenIn{'_'.join(map(str, rooms))}", TAKEN_IN) if rooms
                            else (TAKEN_WORDS[0], TAKEN_WORDS[1:]))
    taken = []
    for z in zooms:
        name = f"zoom{z}"
        if z not in GATE_SPOTS and name in SPENT:
            x, y, bw, bh = places[name]
            if name in worded:
                # At its object's top right, as spent_mark puts it; its words where they are clear.
                words, size = worded[name]
                sx, sy = x + bw - 18, y - 6
                found = seal_words(name, places, size, taken)
                low, wx, wy = found or (False, sx + (level_art.SPENT_SIZE - size[0]) // 2,
                                        sy + level_art.SPENT_SIZE + 2)
                sym = f"SpentWords_{label}_{name}"
                SEAL_SYMBOLS.extend([f"symbol {sym} autoplay=no", "  place _ Spent x=0 y=0 noinput",
                                     f"  place words {words}{'Low' if low else ''} x={wx - sx} y={wy - sy} noinput"])
                level_art.spent_mark(lambda ln, sym=sym: w(ln.replace(" Spent ", f" {sym} ")), name, (x, y, 1),
                                     (bw, bh))
            else:
                level_art.spent_mark(w, name, (x, y, 1), (bw, bh))
    for z in (z for z in zooms if z in GATED_BOARDS):   # over the copies, where it reads
        nx, ny = level_art.render_under(places[f"zoom{z}"], *BOARD_DOOR_SIZE, bottom=414)
        # Under the screen it lay on the chests below and by the seals' words: read as one more of
        # three captions at once. Where it meets another object, it stands on the floor under them
        # all, clear of the room's name at the foot's left.
        sign = (nx, ny, *BOARD_DOOR_SIZE)
        others = [b for n, b in places.items() if n.startswith("zoom") and n != f"zoom{z}" and b]
        if any(level_art._meets(sign, b) for b in others):
            ny = max(by + bh for bx, by, bw, bh in others if bx < nx + BOARD_DOOR_SIZE[0] and nx < bx + bw) + 3
        w(f"    place board{z}_waiting BoardDoor{z} x={nx} y={ny} hidden noinput")
    if label == EXIT_ON_ROOM[0]:
        _, ex, ey, ek = EXIT_ON_ROOM
        w(f"    place exit62 ExitWords x={ex} y={ey} sx={ek} sy={ek} noinput")
    if label == STAR_CODE[1]:
        # On the bare wall over the lock's shelf, between the torches (the right one stands over
        # the shelf's right end): on the shelf's foot it hid the panel's lower part from the first
        # frame, and under the shelf it met the chest's seal. The kit refuses a plate that meets
        # any object of the room.
        name, _, lock, wide, k = STAR_CODE
        bx, by, bw, bh = places[f"zoom{lock}"]
        x, y = round(bx + bw / 2 - wide * k / 2) - 18, round(by - 4 - (48 + level_art.LOCK_ROOM_PLATE[1]) * k)
        level_art.place_wall_code(w, name, "WallCode3", (x, y), places, wide=wide, k=k)
        # Read again once its lock is open, the code looked like a clue still to use: the controller
        # shows the seal of a place done with beside it from then on (on its corner, it hid a digit).
        # (left of the plate: on its right it lay on the gold wheel beside).
        w(f"    place code3_done Spent x={x - level_art.SPENT_SIZE - 2} y={y} noinput hidden")
    if s == 5:
        w("    place mcHint_40 Hint x=660 y=410")
    for came in (c for c in CAME_THROUGHS if c[1] == label):
        bx, by, bw, bh = places[came[2]]
        above = CLUE_LEFT_SIZE[1] + 4 if came == PAD_CAME_THROUGH else 0
        w(f"    place {came[0]} DoorOpens{level_art.room_of(SPEC, label)} "
          f"x={max(4, round(bx + bw / 2 - DOOR_WORDS[0] / 2))} y={by - DOOR_WORDS[1] - 8 - above} hidden noinput")
    if label == WAY_BACK[1]:
        bx, by, bw, bh = places[WAY_BACK[2]]
        # Clear of the chest on the floor at the doorway's right.
        right = min(x for name, (x, _, _, _) in places.items() if name.startswith("zoom") and x > bx + bw)
        w(f"    place {WAY_BACK[0]} WayBackWords "
          f"x={max(4, min(round(bx + bw / 2 - WAY_BACK_SIZE[0] / 2), right - 8 - WAY_BACK_SIZE[0]))} "
          f"y={by + bh + 6} noinput")
    if label == CLUE_LEFT[1]:
        bx, by, bw, bh = places[CLUE_LEFT[2]]
        w(f"    place {CLUE_LEFT[0]} ClueLeftWords x={max(4, round(bx + bw / 2 - CLUE_LEFT_SIZE[0] / 2))} "
          f"y={by - CLUE_LEFT_SIZE[1] - 8} hidden noinput")
    if s == 6:
        w("    place trap2 JumpTrap x=0 y=0")
        # Right-aligned over the trap's doorway (StDoorway at x 664), clear of the room's objects above.
        name, to, k = TRAP_WAY_ON
        ww, wh = round(DOOR_WORDS[0] * k), round(DOOR_WORDS[1] * k)
        x = 731 - 4 - ww
        top = min(by for n, (bx, by, bw, bh) in places.items() if n.startswith("zoom") and bx + bw > x)
        w(f"    place {name} DoorOpens{level_art.room_of(SPEC, to)} x={x} y={top - 8 - wh} sx={k} sy={k} "
          "hidden noinput")
    level_art.render_ways(w, room, places)

# The clips a close-up shows the state of where it shows their objects beside its own: every clip
# its scene copies, but the gates' (their copies carry the way into their close-ups), the doors that
# lead on (a way of another view's) and the last door, whose end ends play.
NEIGHBOURS = sorted({z for zs in COPIES.values() for z in zs} - GATE_SPOTS - set(FORWARD) - {23, 24, 62, 70}
                    - {level_art.number(c, "puz") for c in level_art.ways_opened(SPEC)})
LOCK_SIZE = (80, 86)   # the Lock button with its word
for z in list(range(1, 77)) + list(range(91, 96)):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    if z < 91:
        R.neighbour_copies(view, NEIGHBOURS)
    box = R.box(z)
    level_art.button(w, "downbtn2", 20, 410, 70, 50, "< Back", "", BTN)
    looks = {36: "HintChain", 37: "HintButtons"} if view == "zoom19" else {}
    for i, h in enumerate(sorted(HINTS.get(view, ()))):
        w(f"    place mcHint_{h:02d} {looks.get(h, 'Hint')} x={660 - 60 * i} y=410")
    if view in SIGN_OF:   # the sign it bears in its room
        level_art.room_sign(w, SIGN_OF[view], *sign_at(view, box))
    if z in CARVINGS:
        level_art.room_sign(w, CARVINGS[z], *carving_at(z, view))
    if z in PLAIN:
        # The object alone: a tap on it says it holds nothing and takes nothing (Room 9's leaf,
        # met with nothing, read as a slot still to fill).
        level_art.nothing_here(w, f"plain{z}", box, signs=("waiting", "refused"), bottom=404)   # at a tap, a drop
    if z == UNUSED[0]:   # under the stone while it lies there: nothing asks for it
        ux, uy = level_art.render_under(box, *BOARD_WORDS, bottom=404)
        w(f"    place {UNUSED[1]} UnusedWords x={ux} y={uy} hidden noinput")
    if z == WAVE:
        # The wave carving is a clue seen, not a thing to use: a tap on it says what seeing it did.
        x, y, bw, bh = box
        w(f"    place wave{z} Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0")
        nx, ny = level_art.render_under(box, *GATE_WORDS, bottom=404)
        w(f"    place wave{z}_waiting WaveWords x={nx} y={ny} hidden noinput")
    if z in PICKS:
        # The item lying on the object, as large as the object lets it stand.
        k = round(min(2.0, max(1.0, box[2] / 160)), 2)
        x, y = R.lying_at(z, view, k)
        w(f"    place obj{PICKS[z]} Item frame={PICKS[z]} stop x={x} y={y} sx={k} sy={k}")
    if z in CLUE_VIEWS:
        # Cut on a plate across the object's face.
        cx, cy = R.stage(z, 0.0, mid(z))
        # A code too long for its plate in groups, as its "?" card writes it: zoom12's fourteen
        # presses in one run of digits stood wider than the plate.
        code = " ".join(map(str, CLUE_VIEWS[z]))
        if len(code) * 24 * 0.6 + 24 > 400:
            code = level_art.code_text(code)
        level_art.view_clue(w, code, box=(cx - 200, cy - 20, 400))
        level_art.lock_room_plate(w, level_art.room_of(SPEC, f"zoom{CLUE_VIEW_LOCK[z]}"),
                                  round(cx - level_art.LOCK_ROOM_PLATE[0] / 2), round(cy + 24))
    if z == 23:
        R.place(23, view, "puz24", "Puz24")
    elif z < 91 and z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in GATE_SPOTS:   # at a tap on its shut lid: which board opens it, and where that is played
        gx, gy = level_art.render_under(box, *GATE_WORDS, bottom=404)
        w(f"    place puz{z}_waiting GateShut{z} x={gx} y={gy} hidden noinput")
    if z in LOCKS:
        lx, ly = level_art.render_beside(box, *LOCK_SIZE, bottom=404)   # clear of the hints at 410
        w(f"    place lock1 Lock x={lx} y={ly}")
    if z in TAPS or z in STAGE_TAPS:
        ux, uy = level_art.render_under(box, 200, 16, bottom=400)
        w(f"    place loadMc Progress x={ux} y={uy}")
    if z < 91 and view in WAITS:   # over the object or under it, clear of the lock and the bar
        sx, sy = level_art.render_waiting_at(box, waiting_height(view))
        w(f"    place puz{z}_unarmed {waiting_sign(view)} x={sx} y={sy} noinput")
    if z == 93:   # the claw's row is wide: its clip's origin lies mid-board, drawn smaller
        w("    place puz93 Puz93 x=372 y=110 sx=0.66 sy=0.66")
        # The rule under the board, at full size (in the board's clip it read too small): nothing
        # on the board said what a tap on the carriage does.
        w(f"    place rule93 CarriageRuleWords x={CARRIAGE_RULE_AT[0]} y={CARRIAGE_RULE_AT[1]} noinput")
        w(f"    place puz93_wait CarriageWaitWords x={CARRIAGE_RULE_AT[0]} y={CARRIAGE_RULE_AT[1]} hidden noinput "
          "overlaps")
    elif z >= 91:
        w(f"    place puz{z} Puz{z} x=150 y=60")
        if view in WAITS:   # under the board, clear of its controls on the right
            w(f"    place puz{z}_unarmed {waiting_sign(view)} x=170 y=368 noinput")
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
# The eye scroll's code is given by Room 2's eye disc too: won after that lock was opened, it read as
# the code of a lock still to find. Beside its corner, the seal of a place done with says its lock is
# open (the controller shows it while it is).
VIEWS[SECOND_CLUE_PAPER].append(f"place {SECOND_CLUE_DONE} Spent x=494 y=150 noinput hidden")
level_art.item_views(w, dict(sorted(VIEWS.items())), BTN)
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 19, "iner9")
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in SPEC.skips()})
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 19, locks=True)
level_art.takes_sign(out, 19, "puz48", "Balls48", BALL_DOOR_TAKES)
level_art.takes_sign(out, 19, "puz57", "Diamonds57", WHEEL_TAKES)
level_art.place_used_up(out, [(f"zoom{z}", 400) for z in sorted(USED_UP_ON)])
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
# Zoom10's bar of right presses shows where its waiting sign stood once the panel is armed: the word
# of where its code is stands under the bar.
out[:] = [re.sub(r"(place puz10_where \S+ x=\S+) y=\S+", r"\1 y=406", ln) for ln in out]
_head = next(i for i, ln in enumerate(out) if ln.startswith("symbol Level19 "))
out[_head:_head] = SEAL_SYMBOLS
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
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level19.title": named_title(19, NAME), "OpenWord": caption_blocks.OPEN_WORD, LIT_WORDS[61][0]: LIT_TEXTS_61, LIT_WORDS[72][0]: LIT_TEXTS, TAKEN_WORDS[0]: TAKEN_TEXTS, TAKEN_WORDS[0] + "Low": TAKEN_TEXTS, **{f"TakenIn{'_'.join(map(str, r))}{low}": roomed(TAKEN_IN_TEXTS, list(r)) for r in TAKEN_ROOMS for low in ("", "Low")}, **level_art.nothing_here_words(), **level_art.used_up_words(), "UnusedWords": UNUSED_WORDS, JUMP_WORD[0]: JUMP_TEXTS, "TrapRuleWords": TRAP_RULE, "LastJumpWords": LAST_JUMP_WORDS, "TrapAgainWords": TRAP_AGAIN_WORDS, "CarriageRuleWords": CARRIAGE_RULE, "CarriageWaitWords": CARRIAGE_WAIT, "ExitWords": EXIT_WORDS, "WayBackWords": roomed(WAY_BACK_WORDS, level_art.room_of(SPEC, WAY_BACK[3]), there=level_art.room_of(SPEC, WAY_BACK[4])), "ClueLeftWords": roomed(CLUE_LEFT_WORDS, level_art.room_of(SPEC, f"zoom{CLUE_LEFT[3]}")), "WaveWords": roomed(WAVE_WORDS, level_art.room_of(SPEC, "zoom92")), **{f"GateShut{z}": roomed(GATE_SHUT_WORDS, BOARD_ROOM[z]) for z in sorted(GATE_SPOTS)}, **{f"BoardDoor{z}": roomed(BOARD_DOOR_WORDS, level_art.room_of(SPEC, v)) for z, v in BOARD_DOOR.items()}, **{f"DoorOpens{r}": caption_blocks.door_opens(r) for r in (level_art.room_of(SPEC, v) for v in DOOR_ROOMS)}, **UNARMED_TEXTS})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(19)) + "\n")
