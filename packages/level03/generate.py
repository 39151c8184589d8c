#!/usr/bin/env python3
"""Writes the art of level 3, the cliff temple: every label, child, frame count, frame label and
sound the level's controller uses, from the level's description (velloran-levelspec 3: its items,
locks, panels, sockets, gates, boards with their goals, hints, skips, challenges and item views),
its rooms as rendered (packages/level03/art) and the art's own drawings below. Run from the
repository root; the translated texts are kept from
the package as it stands:
    velloran-levelspec 3 > level03.json
    python3 packages/level03/generate.py packages/level03/Cryptwork3.pkg --spec level03.json > new.pkg"""
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402
from functools import partial  # noqa: E402
from caption_blocks import PLAY_FREE, SLIDE_WORDS, START, blocks, items_looked_at, named_title, offer_captions, table, worded  # noqa: E402

SPEC = level_art.spec(3, clip="puz")
CAPS = SPEC.captions()
NITEMS = len(CAPS) - 1
# The strip's word for each item and its icon, by caption.
WORD = {"brush": "Brush", "magnifier": "Lens", "chisel": "Chisel", "showel": "Shovel", "symbol": "Symbol",
        "scroll": "Scroll", "stone": "Stone", "star": "Star", "lever": "Lever", "firestick": "Firestick",
        "box": "Box", "cluepaper": "Note", "wood piece": "Wood", "statue piece": "Statue", "stick": "Stick",
        "button": "Button", "wood": "Wood", "fire stick": "Torch"}
ICON = {"Brush": "StIconBrush", "Lens": "StIconLens", "Chisel": "StIconChisel", "Shovel": "StIconSpade",
        "Symbol": "StIconSymbol", "Scroll": "StIconScroll", "Stone": "StIconStone", "Star": "StIconStar",
        "Lever": "StIconLever", "Firestick": "StIconStick", "Box": "StIconBox", "Note": "StIconScroll",
        "Wood": "StIconPlank", "Statue": "StIconStatue", "Stick": "StIconStick", "Button": "StIconButton",
        "Torch": "StIconFire"}
PUZZLES, GATES, TARGETS = SPEC.puzzles(), SPEC.gates(), SPEC.sockets()
# The socket panels bind each item to a hole of its own, and the items of a panel share one icon:
# each carries a mark of its own, in the bag, on its hint card and in the hole that takes it, so an
# item that goes into its own hole, not the one it was let go over, is seen to.
BOUND = [f for t in TARGETS.values() for s in t["sockets"] for f in s["items"]]
assert not any(level_art.first_free(t) for t in TARGETS.values())
MARKS = level_art.own_marks([f for f in BOUND if sum(ICON[WORD[CAPS[g]]] == ICON[WORD[CAPS[f]]] for g in BOUND) > 1],
                          apart=True)
LOCKS, TAPS = SPEC.locks(), SPEC.taps()
SKIPS = {level_art.number(s["view"], "zoom"): s for s in SPEC["skippable"]}
CHALLENGES = {level_art.number(v, "zoom") for v in SPEC["nav"]["challengeViews"]}
ZOOMS = SPEC.views("zoom")
# The items the close-ups' clips hold (item, x), handed out by the level's own code.
HOLDS = {1: [(1, 20), (2, 90), (3, 160), (4, 230)], 3: [(7, 20)], 2: [(5, 20), (6, 100)], 5: [(8, 20)], 6: [(9, 20)],
         12: [(12, 20)], 16: [(14, 20)], 17: [(15, 20)], 22: [(18, 20)], 24: [(20, 20)], 29: [(22, 20)],
         34: [(26, 20)], 35: [(27, 20)], 41: [(31, 20)], 42: [(32, 20)], 45: [(34, 20)], 51: [(35, 20)],
         52: [(36, 20)], 14: [(13, 20)], 25: [(21, 20)], 39: [(30, 20)], 18: [(16, 20)], 30: [(23, 20)],
         55: [(39, 20), (40, 100)], 21: [(17, 20)], 23: [(19, 20)], 32: [(25, 20)], 36: [(28, 20)]}

out = []


def w(s=""):
    out.append(s)


def lines(text, grow=1.0):
    """Art drawn as it stands: one line of the package for each line of `text`, a shared word on a
    button from its translated clip (`grow`: see level_art.word_over)."""
    for line in text.split("\n"):
        level_art.worded_line(w, line, grow)


button = partial(level_art.button, w)

lines("""\
# Level 3 package: the cliff temple, in its rendered rooms; every label, child, frame count, frame
# label and sound the level's controller uses. Seven rooms (main1 to main7), the intro story on
# main10, the ending story on main8; 55 close-ups, the stick rack zoom56 and seven boards
# zoom61 to zoom67; eleven item views.
package Cryptwork3 level=3 root=LevelTop
use StIconBox StIconBrush StIconButton StIconChisel StIconCoin StIconFire StIconLens StIconLever StIconPlank StIconScroll StIconSpade StIconStar StIconStatue StIconStick StIconStone StIconSymbol StPanel""")
w("use " + " ".join(level_art.USED_WORDS))
lines("""
sound click tone=900 ms=40
sound itemcollect tone=660 ms=120
sound arrowsnd tone=520 ms=80
sound slide tone=300 ms=200
sound bgloop tone=192 ms=2000 volume=0.3
# The intro voice, heard in English; it ends before the intro story does.
sound pr3start tone=240 ms=1500 volume=0.6
sound pr3end tone=260 ms=1500 volume=0.6

symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#3A2E22 shade=#241B12
symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1
symbol MoreGames frames=2 autoplay=no shape=rect w=60 h=30 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1
  shape _ rect x=12 y=9 w=10 h=12 radius=2 fill=#D8AE48 noinput
  shape _ rect x=25 y=9 w=10 h=12 radius=2 fill=#2E9C74 noinput
  shape _ rect x=38 y=9 w=10 h=12 radius=2 fill=#3C64B4 noinput
symbol Holder autoplay=no""")
for rule in ("SlideWords", "StepWords", "SwapWords", "TurnWords", "NextWords", "ShiftWords"):
    level_art.word_symbol(w, rule, 330, 44, "radius=6 fill=#2B2116 alpha=0.75")
level_art.title_word(w)
# What the tables cannot tell the cards: the lens stand shows the moon chest's code only while the
# magnifier lies on it, and the magnifier comes back until the moon chest opens; the insect door takes its beetles, then the presses its scroll counts; the
# niches' stones wait for the firestick of a later room.
LENS_WORDS = [
    "Drop the magnifier on the mirror: it shows a code for a moment, then comes back, until the chest of that code opens.",
    "أسقط المكبّرة على المرآة: تُظهر رمزًا لحظة، ثم تعود، حتى يُفتح الصندوق الذي يفتحه ذلك الرمز.",
    "Slip luppen på spejlet: den viser en kode et øjeblik og kommer så tilbage, indtil kisten med den kode åbnes.",
    "Déposez la loupe sur le miroir : elle montre un code un instant, puis revient, jusqu'à ce que le coffre de ce code s'ouvre.",
    "Lege die Lupe auf den Spiegel: sie zeigt kurz einen Code und kommt dann zurück, bis die Truhe dieses Codes aufgeht.",
    "Ρίξε τον μεγεθυντικό φακό στον καθρέφτη: δείχνει για λίγο έναν κωδικό και μετά επιστρέφει, ώσπου να ανοίξει το σεντούκι αυτού του κωδικού.",
    "Lascia la lente sullo specchio: mostra un codice per un attimo, poi torna, finché non si apre il forziere di quel codice.",
    "虫眼鏡を鏡に置こう。少しの間暗号が見え、虫眼鏡は戻ってくる。その暗号の箱が開くと、虫眼鏡はなくなる。",
    "돋보기를 거울에 놓으세요. 잠시 암호가 보이고 돋보기는 돌아와요. 그 암호의 상자가 열리면 돋보기는 사라져요.",
    "Letakkan kanta pada cermin: ia menunjukkan kod seketika, kemudian kembali, sehingga peti kod itu terbuka.",
    "Upuść lupę na lustro: na chwilę pokaże kod, potem wróci, aż otworzy się skrzynia tego kodu.",
    "Solte a lupa no espelho: ela mostra um código por um momento e depois volta, até o baú desse código abrir.",
    "Положите лупу на зеркало: оно на миг покажет код, и лупа вернётся, пока не откроется сундук с этим кодом.",
    "Suelta la lupa sobre el espejo: muestra un código un momento y luego vuelve, hasta que se abre el cofre de ese código.",
    "Släpp förstoringsglaset på spegeln: den visar en kod en stund och kommer sedan tillbaka, tills kistan med den koden öppnas.",
    "Büyüteci aynaya bırak: bir an bir şifre gösterir, sonra geri gelir; o şifrenin sandığı açılana dek.",
    "Thả kính lúp lên gương: gương hiện mã trong chốc lát, rồi kính lúp quay về, cho đến khi rương của mã đó mở ra."]
MOON_WORDS = [
    "Drop the magnifier on the mirror in {room}: it shows this code.",
    "أسقط المكبّرة على المرآة في {room}: تُظهر هذا الرمز.",
    "Slip luppen på spejlet i {room}: det viser denne kode.",
    "Déposez la loupe sur le miroir de {room} : il montre ce code.",
    "Lege die Lupe auf den Spiegel in {room}: er zeigt diesen Code.",
    "Ρίξε τον φακό στον καθρέφτη του {room}: δείχνει αυτόν τον κωδικό.",
    "Lascia la lente sullo specchio di {room}: mostra questo codice.",
    "{room}の鏡に虫眼鏡を置こう。この暗号が見える。",
    "{room}의 거울에 돋보기를 놓으세요. 이 암호가 보여요.",
    "Letakkan kanta pada cermin di {room}: ia menunjukkan kod ini.",
    "Upuść lupę na lustro w {room}: pokaże ten kod.",
    "Solte a lupa no espelho de {room}: ele mostra este código.",
    "Положите лупу на зеркало ({room}): оно покажет этот код.",
    "Suelta la lupa sobre el espejo de {room}: muestra este código.",
    "Släpp förstoringsglaset på spegeln i {room}: den visar koden.",
    "Büyüteci {room} içindeki aynaya bırak: bu şifreyi gösterir.",
    "Thả kính lúp lên gương ở {room}: gương hiện mã này."]
DOOR_WORDS = [
    "Put the four symbols in, then tap each as many times as the scroll shows. The scroll lies in the moon chest of {room}: the mirror shows its code.",
    "ضع الرموز الأربعة، ثم المس كل رمز بعدد المرات التي تبيّنها اللفافة. اللفافة في صندوق القمر في {room}: المرآة تُظهر رمزه.",
    "Sæt de fire symboler i, og tryk så på hvert så mange gange, som rullen viser. Rullen ligger i månekisten i {room}: spejlet viser dens kode.",
    "Posez les quatre symboles, puis touchez chacun autant de fois que le montre le parchemin. Il est dans le coffre à la lune de {room} : le miroir montre son code.",
    "Setze die vier Symbole ein, dann tippe jedes so oft an, wie die Schriftrolle zeigt. Sie liegt in der Mondtruhe in {room}: der Spiegel zeigt ihren Code.",
    "Βάλε τα τέσσερα σύμβολα, μετά πάτα το καθένα όσες φορές δείχνει ο πάπυρος. Είναι στο σεντούκι του φεγγαριού στον {room}: ο καθρέφτης δείχνει τον κωδικό του.",
    "Metti i quattro simboli, poi tocca ciascuno tante volte quante mostra la pergamena. È nel baule della luna di {room}: lo specchio mostra il suo codice.",
    "4つの記号をはめ、巻物が示す回数だけそれぞれをタップしよう。巻物は{room}の月の箱の中。その暗号は鏡が見せる。",
    "상징 네 개를 넣고, 두루마리가 보여 주는 횟수만큼 각각 누르세요. 두루마리는 {room}의 달 상자에 있어요. 그 암호는 거울이 보여 줘요.",
    "Letakkan empat simbol, kemudian ketik setiap satu sebanyak yang ditunjukkan skrol. Skrol ada dalam peti bulan di {room}: cermin menunjukkan kodnya.",
    "Włóż cztery symbole, potem dotknij każdego tyle razy, ile pokazuje zwój. Zwój leży w skrzyni z księżycem w {room}: lustro pokazuje jej kod.",
    "Coloque os quatro símbolos e toque em cada um tantas vezes quanto o pergaminho mostra. Ele está no baú da lua de {room}: o espelho mostra o seu código.",
    "Вставьте четыре символа, затем нажмите на каждый столько раз, сколько показывает свиток. Свиток в сундуке с луной ({room}): его код покажет зеркало.",
    "Pon los cuatro símbolos y toca cada uno tantas veces como muestra el pergamino. Está en el cofre de la luna de {room}: el espejo muestra su código.",
    "Sätt i de fyra symbolerna och tryck sedan på var och en så många gånger som rullen visar. Rullen ligger i månkistan i {room}: spegeln visar dess kod.",
    "Dört sembolü yerleştir, sonra her birine parşömenin gösterdiği kadar dokun. Parşömen {room} içindeki ay sandığında: şifresini ayna gösterir.",
    "Đặt bốn biểu tượng vào, rồi chạm mỗi cái số lần mà cuộn giấy chỉ ra. Cuộn giấy ở trong rương mặt trăng ở {room}: gương cho thấy mã của nó."]
STONE_WORDS = [
    "Take the stone and keep it: both stones go on the firestick, a bare stick (not the lever), that a cabinet of {room} holds.",
    "خذ الحجر واحتفظ به: يوضع الحجران على عصا النار، وهي عصا عارية (ليست الرافعة) في خزانة في {room}.",
    "Tag stenen og gem den: begge sten skal på ildpinden, en bar pind (ikke håndtaget), som et skab i {room} gemmer.",
    "Prenez la pierre et gardez-la : les deux pierres vont sur le bâton à feu, un simple bâton (pas le levier), rangé dans une armoire ici : {room}.",
    "Nimm den Stein und behalte ihn: beide Steine gehören an den Feuerstab, einen bloßen Stab (nicht den Hebel), den ein Schrank in {room} birgt.",
    "Πάρε την πέτρα και κράτα τη: και οι δύο πέτρες μπαίνουν στο ραβδί φωτιάς, ένα γυμνό ραβδί (όχι τον μοχλό), που κρύβει ένα ντουλάπι εδώ: {room}.",
    "Prendi la pietra e tienila: entrambe vanno sul bastone del fuoco, un semplice bastone (non la leva), chiuso in un armadio qui: {room}.",
    "石を取っておこう。2つの石は火起こし棒に使う。レバーではなく、{room}の戸棚にあるただの棒だ。",
    "돌을 챙겨 두세요. 두 돌은 불 막대에 써요. 레버가 아니라 {room}의 장에 든 맨 막대예요.",
    "Ambil batu ini dan simpan: kedua-dua batu dipasang pada kayu api, sebatang kayu biasa (bukan tuil) dalam almari di {room}.",
    "Weź kamień i zachowaj: oba kamienie pasują do kija ognia, gołego kija (nie dźwigni), który skrywa szafka tu: {room}.",
    "Pegue a pedra e guarde: as duas pedras vão no bastão de fogo, um bastão simples (não a alavanca), guardado num armário em: {room}.",
    "Возьмите камень и сохраните: оба камня нужны для огненной палки, простой палки (не рычага) из шкафчика здесь: {room}.",
    "Coge la piedra y guárdala: las dos van en el palo de fuego, un palo sin más (no la palanca), guardado en un armario de: {room}.",
    "Ta stenen och spara den: båda stenarna ska på eldpinnen, en bar pinne (inte spaken), som ett skåp i {room} gömmer.",
    "Taşı al ve sakla: iki taş da ateş çubuğuna takılır; bu, {room} içindeki bir dolapta duran düz bir çubuktur (kol değil).",
    "Lấy hòn đá và giữ lại: cả hai hòn đá gắn vào que lửa, một que trơn (không phải cần gạt) cất trong tủ ở {room}."]


# A board asleep till its clue says what wakes it: the scroll of a room opened in the bag, or the
# board's finished picture seen on a wall.
SCROLL_WAKES = [
    "This board sleeps until the scroll from {room} is opened: tap the scroll in the bag.",
    "تنام هذه اللوحة حتى تُفتح اللفافة من {room}: المس اللفافة في الحقيبة.",
    "Brættet sover, til rullen fra {room} er åbnet: tryk på rullen i tasken.",
    "Ce plateau dort tant que le parchemin de {room} n'est pas ouvert : touchez le parchemin dans le sac.",
    "Dieses Brett schläft, bis die Schriftrolle aus {room} geöffnet ist: Tippe die Rolle in der Tasche an.",
    "Ο πίνακας κοιμάται μέχρι να ανοιχτεί ο πάπυρος από τον {room}: πάτα τον πάπυρο στην τσάντα.",
    "Questa tavola dorme finché non apri la pergamena di {room}: tocca la pergamena nella borsa.",
    "{room}の巻物を開くまでこの盤は眠っている。袋の巻物をタップしよう。",
    "{room}의 두루마리를 펼치기 전까지 이 판은 잠들어 있어요. 가방의 두루마리를 누르세요.",
    "Papan ini tidur sehingga skrol dari {room} dibuka: ketik skrol dalam beg.",
    "Ta plansza śpi, dopóki nie otworzysz zwoju z {room}: dotknij zwoju w torbie.",
    "Este tabuleiro dorme até o pergaminho de {room} ser aberto: toque no pergaminho na bolsa.",
    "Поле спит, пока не открыт свиток ({room}): нажмите на свиток в сумке.",
    "Este tablero duerme hasta que se abra el pergamino de {room}: toca el pergamino en la bolsa.",
    "Brädet sover tills rullen från {room} är öppnad: tryck på rullen i väskan.",
    "Bu tahta, {room} içindeki parşömen açılana dek uyur: çantadaki parşömene dokun.",
    "Bảng này ngủ cho đến khi cuộn giấy ở {room} được mở: chạm vào cuộn giấy trong túi."]
PICTURE_WAKES = [
    "This board sleeps until its finished picture is seen in {room}.",
    "تنام هذه اللوحة حتى تُرى صورتها المكتملة في {room}.",
    "Brættet sover, til dets færdige billede er set i {room}.",
    "Ce plateau dort tant que son image finie n'a pas été vue en {room}.",
    "Dieses Brett schläft, bis sein fertiges Bild in {room} gesehen wurde.",
    "Ο πίνακας κοιμάται μέχρι να δεις την τελική του εικόνα στον {room}.",
    "Questa tavola dorme finché non vedi la sua immagine finita in {room}.",
    "{room}で完成図を見るまでこの盤は眠っている。",
    "{room}에서 완성 그림을 보기 전까지 이 판은 잠들어 있어요.",
    "Papan ini tidur sehingga gambar siapnya dilihat di {room}.",
    "Ta plansza śpi, dopóki nie zobaczysz jej gotowego obrazu w {room}.",
    "Este tabuleiro dorme até ver a sua imagem final em {room}.",
    "Поле спит, пока не увидена его готовая картинка ({room}).",
    "Este tablero duerme hasta que veas su imagen terminada en {room}.",
    "Brädet sover tills dess färdiga bild har setts i {room}.",
    "Bu tahta, bitmiş resmi {room} içinde görülene dek uyur.",
    "Bảng này ngủ cho đến khi thấy hình hoàn chỉnh của nó ở {room}."]


def roomed(words, view):
    """`words` with the room of `view` written in, in each language."""
    from caption_blocks import ROOM
    n = level_art.room_of(SPEC, view)
    return [t.format(room=r.format(n)) for t, r in zip(words, ROOM)]


def hint_of(view):
    return level_art.number(SPEC.hint_buttons()[level_art.number(view, "zoom")], "mcHint_")


def woken(words, flag):
    """`words` with the one room where what sets `flag` lies written in, in each language."""
    from caption_blocks import ROOM
    rooms = level_art.wake_rooms(SPEC, flag)
    if len(rooms) != 1:   # a sign naming a room the clue is not in sends the player astray
        raise ValueError(f"{flag} is set in rooms {rooms}, not in one")
    return [t.format(room=r.format(rooms[0])) for t, r in zip(words, ROOM)]


# The sleeping boards (their close-up N: the words of what wakes it, shown on `<clip>_unarmed`, with
# the room where the flag that wakes it is set written in): boards 63 and 66 the scrolls opened
# in the bag, board 67 the wall showing its finished picture (the flags the level's data sleeps
# them on).
WAKES = {63: woken(SCROLL_WAKES, "puzzlesolved37"), 66: woken(SCROLL_WAKES, "puzzlesolved78"),
         67: woken(PICTURE_WAKES, "puzzlesolved26")}
for n in WAKES:
    level_art.word_symbol(w, f"Wake{n}", 330, 44, "radius=6 fill=#2B2116 alpha=0.75")
# The close-up whose clip gives the firestick the stones go on.
FIRESTICK_AT = next(f"zoom{z}" for z, held in HOLDS.items() if any(f == 17 for f, _ in held))
# The boards' art: each board's head, what lies under its cells, where its cells stand, and its
# buttons; the cells are as many as the board has places.
BOARD_ART = {
    61: ('symbol Puz61 frames=2 autoplay=no shape=rect w=340 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3',
         [],
         # Its links drawn without a crossing: place 4 inside the ring of 2, 3 and 6, the places 1,
         # 5 and 7 each outside the side of that ring whose two ends it leads to.
         [[150, 20], [80, 80], [220, 80], [150, 130], [40, 200], [150, 210], [260, 200]],
         []),
    62: ('symbol Puz62 frames=2 autoplay=no shape=rect w=340 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3',
         [],
         # Spaced so that its grooves show between the places: the top row has none across.
         [[20, 30], [70, 30], [120, 30], [170, 30], [220, 30], [270, 30], [20, 90], [70, 90], [120, 90], [170, 90], [220, 90], [270, 90], [20, 150], [270, 150]],
         ['  place n1 ArrowUp x=154 y=200 span=1..1', '  place n2 ArrowRight x=194 y=236 span=1..1', '  place n3 ArrowDown x=154 y=256 span=1..1', '  place n4 ArrowLeft x=114 y=236 span=1..1']),
    63: ('symbol Puz63 frames=2 autoplay=no shape=rect w=340 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3',
         [],
         [[60, 40], [105, 40], [150, 40], [195, 40], [60, 85], [105, 85], [150, 85], [195, 85], [60, 130], [105, 130], [150, 130], [195, 130], [60, 175], [105, 175], [150, 175], [195, 175], [240, 130]],
         []),
    64: ('symbol Puz64 frames=2 autoplay=no shape=rect w=340 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3',
         [],
         [[80, 100], [125, 100], [170, 100], [215, 100], [80, 145], [125, 145], [170, 145], [215, 145]],
         []),
    65: ('symbol Puz65 frames=2 autoplay=no shape=rect w=340 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3',
         [],
         [[60, 90], [100, 90], [140, 90], [180, 90], [220, 90], [260, 90], [60, 132], [100, 132], [140, 132], [180, 132], [220, 132], [260, 132], [60, 174], [100, 174], [140, 174], [180, 174], [220, 174], [260, 174]],
         ['  place n1 ArrowDown x=62 y=222 span=1..1', '  place n2 ArrowDown x=262 y=222 span=1..1', '  place n3 ArrowLeft x=20 y=92 span=1..1', '  place n4 ArrowLeft x=20 y=134 span=1..1', '  place n5 ArrowLeft x=20 y=176 span=1..1', '  place n6 ArrowUp x=262 y=52 span=1..1', '  place n7 ArrowUp x=62 y=52 span=1..1', '  place n8 ArrowRight x=300 y=176 span=1..1', '  place n9 ArrowRight x=300 y=134 span=1..1', '  place n10 ArrowRight x=300 y=92 span=1..1']),
    66: ('symbol Puz66 frames=2 autoplay=no shape=rect w=340 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3',
         ['  shape _ ellipse x=46 y=38 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=92 y=65 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=92 y=119 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=139 y=146 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=139 y=200 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=139 y=92 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=139 y=38 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=186 y=119 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=186 y=65 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1', '  shape _ ellipse x=232 y=38 w=62 h=62 fill=#4A4136 alpha=0 line=#3A332A linewidth=3 span=1..1'],
         [[33, 56], [48, 83], [80, 83], [95, 56], [80, 30], [48, 30], [95, 110], [80, 137], [95, 164], [126, 164], [142, 137], [126, 110], [142, 191], [126, 218], [142, 244], [172, 244], [188, 218], [172, 191], [142, 30], [126, 56], [142, 83], [172, 83], [188, 56], [172, 30], [188, 110], [172, 137], [188, 164], [219, 164], [234, 137], [219, 110], [234, 30], [219, 56], [234, 83], [266, 83], [281, 56], [266, 30]],
         ['  place n1 Knob x=65 y=57 span=1..1', '  place n2 Knob x=112 y=84 span=1..1', '  place n3 Knob x=112 y=138 span=1..1', '  place n4 Knob x=158 y=165 span=1..1', '  place n5 Knob x=158 y=219 span=1..1', '  place n6 Knob x=158 y=111 span=1..1', '  place n7 Knob x=158 y=57 span=1..1', '  place n8 Knob x=204 y=138 span=1..1', '  place n9 Knob x=204 y=84 span=1..1', '  place n10 Knob x=251 y=57 span=1..1']),
    67: ('symbol Puz67 frames=2 autoplay=no shape=rect w=340 h=300 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3',
         [],
         [[80, 60], [125, 60], [170, 60], [215, 60], [80, 105], [125, 105], [170, 105], [215, 105], [80, 150], [125, 150], [170, 150], [215, 150], [80, 195], [125, 195], [170, 195], [215, 195]],
         []),
}
# Each board's pieces: its look, their size and faces.
BOARD_LOOKS = [
    (61, "Board 61: six gems, frame 7 the empty hollow.", 40, "oR oG oB dY dW dR x"),
    (62, "Board 62: four tokens, frame 5 an empty cell.", 40, "oR oG oB oY x"),
    (63, "Board 63: tiles of four colours, frame 5 the empty cell.", 40, "sR sG sB sY x"),
    (64, "Board 64: eight pieces, four colours in two forms.", 40, "oR oG oB oY dR dG dB dY"),
    (65, "Board 65: tiles of four colours.", 36, "sR sG sB sY"),
    (66, "Board 66: red and green stones among the pale ones.", 26, "oR oG oW"),
    (67, "Board 67: sixteen pieces, four colours in four forms.", 40, "oR oG oB oY sR sG sB sY dR dG dB dY tR tG tB tY"),
]
BOARD_CELLS = {n: art[2] for n, art in BOARD_ART.items()}
BOARD_CELL_SIZE = {n: size for n, _, size, _ in BOARD_LOOKS}
GOAL_SEEN = [
    "Make this picture, shown in {room}: it is the board's goal. Stuck? The video button shows how.",
    "كوّن هذه الصورة المعروضة في {room}: إنها هدف اللوحة. عالق؟ زر الفيديو يريك الطريقة.",
    "Lav dette billede, som ses i {room}: det er brættets mål. Kører du fast? Videoknappen viser hvordan.",
    "Formez cette image, montrée ici : {room}. C'est le but du plateau. Bloqué ? Le bouton vidéo montre comment.",
    "Lege dieses Bild, das in {room} zu sehen ist: Es ist das Ziel des Bretts. Festgefahren? Die Videotaste zeigt, wie.",
    "Φτιάξε αυτή την εικόνα, που φαίνεται εδώ: {room}. Είναι ο στόχος του πίνακα. Κόλλησες; Το κουμπί βίντεο δείχνει πώς.",
    "Componi questa immagine, mostrata qui: {room}. È l'obiettivo della tavola. Bloccato? Il pulsante video mostra come.",
    "{room}で見られるこの絵を作ろう。これが盤の目標。困ったらビデオボタンで解き方が見られる。",
    "{room}에 있는 이 그림을 만드세요. 판의 목표예요. 막히면 비디오 버튼이 방법을 보여 줘요.",
    "Bentuk gambar ini, yang ditunjukkan di {room}: ia matlamat papan. Buntu? Butang video menunjukkan caranya.",
    "Ułóż ten obraz, pokazany tu: {room}. To cel planszy. Utknąłeś? Przycisk wideo pokaże jak.",
    "Forme esta imagem, mostrada em: {room}. É o objetivo do tabuleiro. Travou? O botão de vídeo mostra como.",
    "Сложите эту картинку, она показана здесь: {room}. Это цель поля. Застряли? Кнопка видео покажет как.",
    "Forma esta imagen, que se ve en: {room}. Es el objetivo del tablero. ¿Atascado? El botón de vídeo muestra cómo.",
    "Lägg den här bilden, som visas i {room}: den är brädets mål. Fastnat? Videoknappen visar hur.",
    "Şurada gösterilen bu resmi oluştur: {room}. Tahtanın hedefi bu. Takıldın mı? Video düğmesi nasıl yapılacağını gösterir.",
    "Hãy ghép hình này, có ở {room}: đó là mục tiêu của bảng. Bí à? Nút video chỉ cách làm."]


def goal_size(n, k):
    """The width and height of board n's finished picture drawn `k` of its size (goal)."""
    cells = BOARD_CELLS[n]
    size = BOARD_CELL_SIZE[n]
    return (round((max(x for x, _ in cells) - min(x for x, _ in cells) + size) * k),
            round((max(y for _, y in cells) - min(y for _, y in cells) + size) * k))


# The boards whose goal picture is shown in a room (a scroll's, a wall's): their cards draw that
# picture and send the player to it.
GOAL_SHOWN = {66: ("zoom39", 0.5), 67: ("zoom27", 0.6)}
# The crows of room 5 and the robed man of room 6 answer no tap: their cards say what they wait for.
CROW_WORDS = [
    "The crows fear fire: drop the lit torch on them. Light the firestick with the two stones first.",
    "الغربان تخاف النار: أسقط الشعلة المشتعلة عليها. أشعل عصا النار بالحجرين أولًا.",
    "Kragerne frygter ild: slip den tændte fakkel på dem. Tænd først ildpinden med de to sten.",
    "Les corbeaux craignent le feu : lâchez la torche allumée sur eux. Allumez d'abord le bâton à feu avec les deux pierres.",
    "Die Krähen fürchten Feuer: Lass die brennende Fackel auf sie fallen. Zünde zuerst den Feuerstab mit den zwei Steinen an.",
    "Τα κοράκια φοβούνται τη φωτιά: ρίξε πάνω τους τον αναμμένο πυρσό. Άναψε πρώτα το ραβδί φωτιάς με τις δύο πέτρες.",
    "I corvi temono il fuoco: lascia cadere su di loro la torcia accesa. Prima accendi il bastone del fuoco con le due pietre.",
    "カラスは火をこわがる。火のついたたいまつをカラスに落とそう。先に2つの石で火起こし棒に火をつけよう。",
    "까마귀는 불을 무서워해요. 불 붙은 횃불을 까마귀에게 놓으세요. 먼저 두 돌로 불 막대에 불을 붙이세요.",
    "Burung gagak takut api: jatuhkan obor yang menyala pada mereka. Nyalakan kayu api dengan dua batu dahulu.",
    "Wrony boją się ognia: upuść na nie zapaloną pochodnię. Najpierw zapal kij ognia dwoma kamieniami.",
    "Os corvos temem o fogo: solte a tocha acesa sobre eles. Acenda primeiro o bastão de fogo com as duas pedras.",
    "Вороны боятся огня: бросьте на них горящий факел. Сначала зажгите огненную палку двумя камнями.",
    "Los cuervos temen el fuego: suelta la antorcha encendida sobre ellos. Enciende antes el palo de fuego con las dos piedras.",
    "Kråkorna är rädda för eld: släpp den tända facklan på dem. Tänd först eldpinnen med de två stenarna.",
    "Kargalar ateşten korkar: yanan meşaleyi üzerlerine bırak. Önce ateş çubuğunu iki taşla yak.",
    "Bầy quạ sợ lửa: thả ngọn đuốc đang cháy lên chúng. Trước hết hãy châm que lửa bằng hai hòn đá."]
MAN_WORDS = [
    "The robed man waits for a lever: drop it on him and he lets you on. It lies behind a shrine of {room}.",
    "الرجل ذو الرداء ينتظر رافعة: أسقطها عليه فيدعك تمضي. إنها خلف مزار في {room}.",
    "Manden i kappen venter på et håndtag: slip det på ham, så lukker han dig videre. Det ligger bag en helligdom i {room}.",
    "L'homme en robe attend un levier : lâchez-le sur lui et il vous laisse passer. Il est derrière un sanctuaire ici : {room}.",
    "Der Mann im Gewand wartet auf einen Hebel: Lass ihn auf ihn fallen, dann lässt er dich weiter. Er liegt hinter einem Schrein in {room}.",
    "Ο άντρας με τον χιτώνα περιμένει έναν μοχλό: ρίξ' τον πάνω του και σε αφήνει να περάσεις. Είναι πίσω από ένα ιερό εδώ: {room}.",
    "L'uomo con la tunica aspetta una leva: lasciala su di lui e ti fa passare. È dietro un santuario qui: {room}.",
    "ローブの男はレバーを待っている。男にレバーを落とすと先へ通してくれる。レバーは{room}のほこらの奥にある。",
    "로브를 입은 남자는 레버를 기다려요. 남자에게 레버를 놓으면 지나가게 해 줘요. 레버는 {room}의 사당 안에 있어요.",
    "Lelaki berjubah menunggu tuil: jatuhkan padanya dan dia membenarkan anda lalu. Ia di sebalik kuil kecil di {room}.",
    "Mężczyzna w szacie czeka na dźwignię: upuść ją na niego, a przepuści cię dalej. Leży za kapliczką tu: {room}.",
    "O homem de manto espera uma alavanca: solte-a sobre ele e ele deixa-o passar. Está atrás de um santuário em: {room}.",
    "Человек в балахоне ждёт рычаг: бросьте его на него, и он пропустит дальше. Рычаг за святилищем здесь: {room}.",
    "El hombre de la túnica espera una palanca: suéltala sobre él y te deja pasar. Está tras un santuario en: {room}.",
    "Mannen i kåpan väntar på en spak: släpp den på honom så släpper han förbi dig. Den ligger bakom en helgedom i {room}.",
    "Cüppeli adam bir kol bekliyor: kolu üzerine bırak, seni geçirir. Kol şuradaki bir türbenin ardında: {room}.",
    "Người mặc áo choàng chờ một cần gạt: thả nó lên ông ấy và ông sẽ cho bạn đi tiếp. Nó nằm sau một miếu ở {room}."]
# The close-up whose gate gives the man's lever.
LEVER_AT = next(f"zoom{z}" for z, held in HOLDS.items() if any(f == 28 for f, _ in held))
HINT_OVERRIDES = {
    hint_of("zoom4"): dict(kind="put_here", items=[2], target=("drop", 1), texts=LENS_WORDS),
    hint_of("zoom6"): dict(items=[2], texts=roomed(MOON_WORDS, "zoom4")),
    hint_of("zoom7"): dict(texts=roomed(DOOR_WORDS, "zoom6")),
    hint_of("zoom10"): dict(kind="take", items=[10, 11], texts=roomed(STONE_WORDS, FIRESTICK_AT)),
    37: dict(texts=CROW_WORDS),
    # The man takes the lever himself: his card draws him, not a hollow.
    38: dict(target=("picture", ("Man", 80, 150)), texts=roomed(MAN_WORDS, LEVER_AT)),
    **{hint_of(f"zoom{n}"): dict(board=(f"Goal{n}", *goal_size(n, k)), texts=roomed(GOAL_SEEN, at))
       for n, (at, k) in GOAL_SHOWN.items()},
}
# The codes the rooms show, each by its lock's or pad's close-up: the clue views', the opened clips',
# and the two the level's own code shows (the lens while the magnifier lies on it, the full rack).
SHOWN = {**SPEC.clues(numbered=True), **SPEC.clue_clips(), 4: (6, level_art.answer(PUZZLES[6])),
         56: (45, level_art.answer(PUZZLES[45]))}


def room_number(z):
    return level_art.room_of(SPEC, f"zoom{z}")


# A code a room shows beside another of as many signs is paired with its lock by a sign of its own,
# on both objects, both close-ups and the lock's card; so is the four-stone pad of room 3 with the
# panel of room 4 that holds its order, drawn as the pad's stones (clue close-up: pad close-up).
PRESS_CLUES = {28: 25}
# So is a code whose lock the room's like objects would sign apart: the lock's running sign on it
# alone, the clue bearing none, named no lock (the urn of zoom33 and its sun chest; the chest of
# zoom47 and the key chest zoom48, whose key is the sign of the code it shows once open). A lock
# that shows another's code once open keeps a pair's sign of its own with its clue; the code it
# shows bears the sign of the lock that code opens, beside it in its opened clip (CODE_SIGN).
SIGNED_LOCK_CLUES = {33: 34, 47: 48}
ALIKE = [(z, SHOWN[z][0]) for z in level_art.codes_alike(SHOWN, room_number)]
SHOWS_CODE = {n for n in SIGNED_LOCK_CLUES.values() if n in SHOWN}
# The code such a lock shows is paired under its lock's negated number, a close-up of no pair of its own.
PAIR_SIGN = level_art.pair_signs([(-z if z in SHOWS_CODE else z, n) for z, n in ALIKE] + list(PRESS_CLUES.items())
                                 + list(SIGNED_LOCK_CLUES.items()), lambda z: room_number(abs(z)))
CODE_SIGN = {z: PAIR_SIGN.pop(-z) for z in SHOWS_CODE}
for z in {lock for _, (lock, _) in SHOWN.items()} | set(PRESS_CLUES.values()):
    if z in PAIR_SIGN and z in SPEC.hint_buttons():
        h = hint_of(f"zoom{z}")
        HINT_OVERRIDES[h] = {**HINT_OVERRIDES.get(h, {}), "sign": PAIR_SIGN[z]}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, [WORD.get(c, c) for c in CAPS], ICON, None,
                                             overrides=HINT_OVERRIDES, marks=MARKS)
HINT_PICS(w)
# A lock or panel waiting for its clue is dimmed by the engine; the sign under it, shown exactly as
# long, says where the clue lies. The moon chest's code is in the lens of room 1, which the level's
# own code shows while the magnifier lies on it.
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, HINT_OVERRIDES))
WAITS["zoom6"] = ("clue", level_art.room_of(SPEC, "zoom4"))
# The nine-wheel chest's code is split over the two woods of room 7's niches, seen in the bag: its
# sign draws both.
WAITS["zoom42"] = level_art.item_wait(SPEC, (37, 38), room=level_art.room_of(SPEC, "zoom53"))
# Room 3's pad takes its order from the clue paper in the box of room 4, found long after the pad is
# met: its sign says to find that paper first.
WAITS["zoom26"] = level_art.find_wait(level_art.item_wait(SPEC, 24, made_from={24: 23}))
# The robed man of room 6 takes the lever found behind its shrine: his place says so at a tap and at
# a refused drop, as players tried every item of the bag on the room's other things.
MAN_TAKES = ("takes", level_art.room_of(SPEC, LEVER_AT), 28)
# The crows of room 5 take the torch lit in the bag, room 7's stick rack any of the four sticks: each
# says so at a tap and at a refused drop, as the man does (the rack's bars met a tap with nothing).
BIRDS_TAKES = ("takes", level_art.room_of(SPEC, FIRESTICK_AT), 42)
STICKS = sorted({f for d in SPEC["drops"] if d["view"] == "zoom56" for f in d["items"]})
RACK_TAKES = ("takes", tuple(sorted({level_art.item_room(SPEC, f) for f in STICKS})), STICKS[0])
# The boards entered through their gates alone stand drawn in their rooms, their spots hidden: a tap
# there says where each is played, the cabinet bearing its sign or, for the exit door's board, the item
# that door takes first (each met a tap with nothing, and was tried again and again).
EXIT_BOARD_TAKES = ("slots", level_art.room_of(SPEC, "zoom46"),
                    tuple(f for d in SPEC["drops"] if d["view"] == "zoom46" for f in d["items"]))
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
# The beetle door, its four symbols in, turns them into buttons the level's own code arms by the
# scroll of the moon chest: it says so on the door, the scroll's whereabouts in the kit's words
# (waiting for the scroll to be read, then where its order is), with its own line of how the
# scroll's numbers are tapped; the door stayed shut with nothing said of its buttons.
# The scroll of the door's order lies in the moon chest (its hint card names that chest too).
DOOR_SCROLL, = PUZZLES[6]["rewards"]
DOOR_WAIT = level_art.here_wait(SPEC, "zoom7", level_art.item_wait(SPEC, DOOR_SCROLL))
DOOR_WHERE = level_art.plain_wait(SPEC, "zoom7", DOOR_WAIT)
DOOR_ORDER = [
    "Now tap the symbols as the scroll shows: each number is one tap on the symbol of that number.",
    "المس الرموز الآن كما تبيّن اللفافة: كل رقم لمسة واحدة على الرمز الذي يحمله.",
    "Tryk nu på symbolerne, som rullen viser: hvert tal er ét tryk på symbolet med det tal.",
    "Touchez les symboles comme le montre le parchemin : chaque chiffre, une touche sur le symbole de ce chiffre.",
    "Tippe nun die Symbole, wie die Rolle zeigt: jede Zahl ist ein Tippen auf das Symbol dieser Zahl.",
    "Πάτα τώρα τα σύμβολα όπως δείχνει ο πάπυρος: κάθε αριθμός, ένα πάτημα στο σύμβολο με αυτόν τον αριθμό.",
    "Ora tocca i simboli come mostra la pergamena: ogni numero è un tocco sul simbolo di quel numero.",
    "巻物のとおりに記号をタップしよう。数字1つにつき、その番号の記号を1回。",
    "두루마리대로 상징을 누르세요. 숫자 하나마다 그 번호의 상징을 한 번씩.",
    "Kini ketik simbol seperti yang ditunjukkan skrol: setiap nombor satu ketikan pada simbol bernombor itu.",
    "Teraz dotykaj symboli tak, jak pokazuje zwój: każda cyfra to jedno dotknięcie symbolu o tym numerze.",
    "Agora toque nos símbolos como o pergaminho mostra: cada número é um toque no símbolo desse número.",
    "Теперь нажимайте символы, как показывает свиток: каждая цифра — одно нажатие на символ с этим номером.",
    "Ahora toca los símbolos como muestra el pergamino: cada número es un toque en el símbolo de ese número.",
    "Tryck nu på symbolerna som rullen visar: varje siffra är ett tryck på symbolen med den siffran.",
    "Şimdi sembollere parşömenin gösterdiği gibi dokun: her rakam, o numaralı sembole bir dokunuş.",
    "Giờ hãy chạm các biểu tượng như cuộn giấy chỉ: mỗi chữ số là một lần chạm vào biểu tượng mang số đó."]
level_art.word_symbol(w, "DoorOrder", 360, 44, "radius=6 fill=#2B2116 alpha=0.85")
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITS, "man": MAN_TAKES,
                                            "door.wait": DOOR_WAIT, "door.where": DOOR_WHERE, "birds": BIRDS_TAKES,
                                            "rack": RACK_TAKES, "exit": EXIT_BOARD_TAKES})
# The strip, the flight and the item lying in a view: a frame per item, each labelled by its caption.
LABELS = "labels=" + ",".join(f"{c.replace(' ', '_')}_{f}:{f}" for f, c in enumerate(CAPS) if f)
frames = dict(caps=[WORD.get(c, c) for c in CAPS], icons=ICON, nitems=NITEMS, marks=MARKS)
level_art.item_frames(w, "Slot", "shape=rect w=46 h=46 radius=6 fill=#2B2116 line=#6A5336 linewidth=1",
                      labels=LABELS, **frames)
w("symbol Column autoplay=no")
w(f"  place i1..i{SPEC['slotCount']} Slot x=0 y=0 dy=52")
w("symbol Strip autoplay=no")
w("  place mcContainer Column x=0 y=0")
level_art.item_frames(w, "Flyer", "shape=rect w=46 h=46 radius=6 fill=#2B2116 alpha=0", labels=LABELS, **frames)
level_art.item_frames(w, "Item", "shape=ellipse w=60 h=44 fill=#F0CC60 alpha=0.18", 10, labels=LABELS,
                      **frames)
# The hint button bears its "?" (the kit's): a bare orange disc read as a gem of the room.
level_art.hint_button(w, "tag=HintButton")
level_art.video_button(w, width=90)
lines("""\
symbol Two frames=2 autoplay=no shape=rect w=44 h=44 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2
  shape _ rect x=8 y=8 w=28 h=28 radius=4 fill=#5A5044 span=1..1
  shape _ rect x=8 y=8 w=28 h=28 radius=4 fill=#2E9C74 span=2..2
symbol Socket frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2
  shape _ ellipse x=10 y=10 w=24 h=24 fill=#2E9C74 shade=#143E2E
symbol Hollow autoplay=no shape=ellipse w=44 h=44 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2
  shape _ ellipse x=10 y=10 w=24 h=24 fill=#2E2820""")
# The lock's button tries the code the wheels show: the kit's tick, not a keyhole read as a lock.
level_art.lock_button(w, "Lock")
# The seal of a spot done with, and the sign of an item leaving the bag after its use.
level_art.spent_symbol(w)
level_art.decoration_symbol(w)
GATE_SIGN_WORDS = [
    "This board is played up close through the cabinet bearing this sign: tap that cabinet.",
    "تُلعب هذه اللوحة عن قرب عبر الخزانة التي تحمل هذه العلامة: المس تلك الخزانة.",
    "Dette bræt spilles tæt på gennem skabet med dette tegn: tryk på det skab.",
    "Ce plateau se joue de près par l'armoire qui porte ce signe : touchez cette armoire.",
    "Dieses Brett spielst du aus der Nähe durch den Schrank mit diesem Zeichen: tippe diesen Schrank an.",
    "Αυτός ο πίνακας παίζεται από κοντά μέσα από το ντουλάπι με αυτό το σημάδι: πάτα εκείνο το ντουλάπι.",
    "Questa tavola si gioca da vicino dall'armadio con questo segno: tocca quell'armadio.",
    "この盤は、この印のある戸棚から近くで遊ぶ。その戸棚をタップしよう。",
    "이 판은 이 표시가 있는 장을 통해 가까이에서 풀어요. 그 장을 누르세요.",
    "Papan ini dimainkan dari dekat melalui almari yang bertanda ini: ketik almari itu.",
    "Tę planszę rozgrywa się z bliska przez szafkę z tym znakiem: dotknij tej szafki.",
    "Este tabuleiro joga-se de perto pelo armário com este sinal: toque nesse armário.",
    "Это поле открывается вблизи через шкафчик с этим знаком: нажмите на тот шкафчик.",
    "Este tablero se juega de cerca por el armario con este signo: toca ese armario.",
    "Det här brädet spelas på nära håll genom skåpet med det här tecknet: tryck på det skåpet.",
    "Bu tahta, bu işareti taşıyan dolaptan yakından oynanır: o dolaba dokun.",
    "Bảng này được chơi cận cảnh qua chiếc tủ mang dấu này: hãy chạm vào chiếc tủ đó."]
GATE_SIGN_W = 360
level_art.word_symbol(w, "GateSignWords", GATE_SIGN_W, 44, "alpha=0")
level_art.used_up_symbol(w)
# The code wheels: one for each count of frames a lock's answer needs (one above its highest digit).
for n in sorted({max(lock["answer"]) + 1 for lock in LOCKS.values()}):
    w(f"symbol Wheel{n} frames={n} autoplay=no shape=rect w=36 h=50 radius=4 fill=#9A6A2C shade=#5A3E14 "
      "line=#D8AE48 linewidth=1")
    for f in range(1, n + 1):
        w(f"  text d{f} x=8 y=12 w=30 size=18 colour=#2B2116 bold noinput on={f} \"{f}\"")


def presses(t):
    return len(t["names"] or t["answer"].split("q")[1:])


# The panels' progress clips, Load<N> for N right presses (five frames each); the beetle door of
# zoom7, armed by the level's own code, takes fourteen.
OWN_PRESSES = {7: 14}
PRESSES = {**{n: presses(t) for n, t in TAPS.items()}, **OWN_PRESSES}
# Each a dark track its green fills a step a right press, full on the press that opens the panel.
for n in sorted(set(PRESSES.values())):
    level_art.filling_bar(w, f"Load{n}", 5 * n, 120, 20, look="fill=#1E140A line=#143E2E linewidth=1")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2")
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#F0CC60 shade=#9A6A2C line=#5A3E14 linewidth=2")
w()
# The codes the opened clips show (the clue of a lock or panel is their solved flag); the lens and
# the full stick rack show locks 6 and 45, which the level's own code lets them.
OPENED = {z: text for z, (_, text) in SPEC.clue_clips().items()}
# The item each socket of a socket panel shows once filled.
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in TARGETS.items()}


def put_in(n, x, y, dx, span):
    """Socket panel n's sockets, each showing the item put in at once, from (x, y) on `span`."""
    at = []
    # Each hole the mark of the item it takes, hollow so the hole looks empty, covered by the item
    # once it is in.
    for i, mark in enumerate(level_art.socket_marks(TARGETS[n], MARKS)):
        if mark:
            mark(at.append, x + dx * i + 14, y + 12, 20, "  ", f" span={span}", hollow=True)
    level_art.filled_sockets(at.append, SOCKET_ITEMS[n], x, y, dx, TARGETS[n]["sockets"][0]["clip"][0], span)
    return "\n".join(at)


# The beetle door's sockets show their beetles on frame 1; on frame 2, all in, they are its buttons.
# The dust on the mural of zoom13 until the brush cleans it: (x, y, w, h, colour) over the mural's
# face (MURAL, x, y, w, h, in the close-up's clip), which the room's copy shows on its own mural too.
MURAL = (40, 30, 220, 120)
DUST = [(50, 40, 120, 70, "#9C7F55"), (130, 70, 120, 70, "#8A6F48")]


def dust(face):
    """The mural's dust as lines of a clip whose mural face is the box `face` (x, y, w, h)."""
    fx, fy, fw, fh = face
    kx, ky = fw / MURAL[2], fh / MURAL[3]
    return "\n".join(f"  shape _ ellipse x={round(fx + (x - MURAL[0]) * kx)} y={round(fy + (y - MURAL[1]) * ky)} "
                     f"w={round(dw * kx)} h={round(dh * ky)} fill={c} opacity=0.9 span=1..9 noinput"
                     for x, y, dw, dh, c in DUST)


CODES = {"@LOCK6@": level_art.answer(PUZZLES[6]), "@TAPS14@": OPENED[13], "@LOCK45@": level_art.answer(PUZZLES[45]),
         "@SOCKETS7@": put_in(7, 30, 60, 65, "1..1"), "@DUST13@": dust(MURAL)}


def coded(text):
    for mark, code in CODES.items():
        text = text.replace(mark, code)
    return text


# ---- The rooms as rendered (packages/level03/art): each view's background, each object's states
# as layers, and where every object lies in every view that shows it. Each clip is laid out
# RENDER_UNITS wide and scaled onto its object's rendered box (level_art.RenderedClips), in its
# close-up and in its scene's copy alike: the engine's wheels, stones and sockets stand where the
# render cut their slots, stones and hollows, and each state an object shows (an open chest or
# door, a filled seal) is its rendered layer.
ART, ROOMS, PROP, SCENE_OF, R = level_art.render_level(w, 3, SPEC)
SIZES = plan.SIZES
# Where on each prop a clip's own drawings go: the height (metres) of the middle of the 300 x 220
# layout they were drawn in, and the width it is laid across there. A door's is wider than the
# door, so that what is set in it reads up close.
FACE = {"panel": (1.85, 1.2), "chest": (0.3, 1.0), "seal": (1.725, 1.2), "niche": (1.6, 0.8), "door": (1.3, 2.3)}
# Where what a clip hands out lies: in the open chest, at the foot of an open door, on a face.
ITEMS_AT = {"chest": SIZES["chest"][1] * 0.55, "door": 0.3}
CHEST_WHEELS = SIZES["chest"][1] * 0.62 * 0.42   # render/props.py's chest: its wheels' slots
SEAL_MID = SIZES["seal"][2] + SIZES["seal"][1] / 2


def items_z(n):
    return ITEMS_AT.get(R.prop(n), FACE[R.prop(n)][0])


def laid_at(n, z=None):
    """(x, y, scale) in close-up n's clip of the 300 x 220 layout laid on its object's face."""
    mid, wide = FACE[R.prop(n)]
    s = R.metres(n, wide / 300)
    cx, cy = R.face(n, 0.0, mid if z is None else z)
    return cx - 150 * s, cy - 110 * s, s


def laid(n, text, z=None):
    """`text` (lines of a clip drawn in a 300 x 220 layout) laid on close-up n's face."""
    for line in level_art.laid_lines(text.split("\n"), *laid_at(n, z)):
        w(line)


def rewards(n, on=10):
    """What close-up n's clip hands out, side by side, each clear of the next (an item is 60 wide)."""
    got = [f for f, _ in HOLDS.get(n, [])]
    step = 64 * R.item_k(n) / R.metres(n, 1)
    for i, f in enumerate(got):
        R.items(n, [f], x=(i - (len(got) - 1) / 2) * step, z=items_z(n), on=on)


def pressed(n, span):
    """The whole face taking a press over the frames `span` (a face that draws nothing takes none)."""
    high = level_art.render_clip_at(R.box(n))[3]
    w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 span={span}")


def clue_text(n, text, on, colour="#F4E6C0"):
    """The code close-up n's clip shows once done, 18 px on the close-up, where it hands out items."""
    k = level_art.render_clip_at(R.box(n))[2]
    cx, cy = R.face(n, 0.0, items_z(n))
    w(f"  shape _ rect x={round(cx - 120 / k, 1)} y={round(cy - 17 / k, 1)} w={round(240 / k, 1)} h={round(34 / k, 1)} "
      f"radius={round(6 / k, 1)} fill=#2B2116 alpha=0.8 noinput on={on}")
    w(f"  text clue x={round(cx - 115 / k, 1)} y={round(cy - 13 / k, 1)} w={round(230 / k, 1)} h={round(26 / k, 1)} "
      f"size={round(18 / k, 1)} colour={colour} align=center bold noinput on={on} \"{text}\"")


def done(n):
    """What close-up n's clip shows once done: the code it gives, and what it hands out."""
    if n in OPENED:
        clue_text(n, OPENED[n], 10)
    rewards(n)


def clip(n, frames, labels, body, copy=None, opens=None):
    """Close-up n's clip Puz<n> drawn by body(view), and its scene's copy Puz<n>Copy by copy(view)
    (body's by default); `opens`, the frames its object shows its rendered state on, or, for a
    panel, an opening in its face."""
    lab = f" labels={labels}" if labels else ""
    views = [(f"Puz{n}", body, f"zoom{n}")]
    if not PUZZLES.get(n, {}).get("noSceneCopy"):
        views.append((f"Puz{n}Copy", copy or body, SCENE_OF[f"zoom{n}"]))
    for sym, draw, view in views:
        R.head(sym, n, frames, lab)
        if opens and not R.state(n, view, opens) and R.prop(n) == "panel":
            R.opening(n, FACE["panel"][0], opens)
        draw(view)
    w()


def in_clip(lines, box, on):
    """Lines written on the stage moved into a clip placed on `box` (render_clip_at), on frames `on`."""
    x0, y0, k, _ = level_art.render_clip_at(box)
    for line in level_art.laid_lines(lines, -x0 / k, -y0 / k, 1 / k):
        w(f"{line} span={on}")


def way_on(name, box, on):
    """The way `name` standing on the doorway `box` a clip opens, once it is open: pressed over the
    whole of it, its plate naming the room it leads to (level_art.render_way)."""
    lines = []
    level_art.render_way(lines.append, name, box, "WordOn", indent="  ")
    in_clip(lines, box, on)


# A strongbox with a wheel lock: its wheels in the slots the render cut across its chest's front,
# the digits they turn through under them; open, it shows what it held.
def lock_body(n, lock):
    k, top = lock["wheels"], max(lock["answer"])
    step, places = plan.face_places("wheels", k, SIZES["chest"][0])
    # No larger than four wheels' across: the digits they turn through stay on the picture under them.
    kw = R.metres(n, min(step, plan.face_places("wheels", 4, SIZES["chest"][0])[0])) * 0.9 / 36
    for i, (x, _) in enumerate(places):
        cx, cy = R.centred(n, x, CHEST_WHEELS, 36, kw)
        w(f"  place {lock['prefix']}{i + 1} Wheel{top + 1} x={cx} y={round(cy - 7 * kw, 1)} sx={kw:.3f} sy={kw:.3f} "
          "span=1..1")
    # The digits its wheels turn through, so a wheel back at 1 reads as gone round: under the
    # wheels, clear of their digits.
    x, y = R.face(n, -0.5, CHEST_WHEELS - 0.13)
    y = max(y, round(cy - 7 * kw + 68 * kw, 1))
    x2, _ = R.face(n, 0.5, 0.0)
    size = R.metres(n, 0.07)
    w(f"  text range x={x} y={y} w={round(x2 - x, 1)} h={round(size * 1.4, 1)} size={round(size, 1)} colour=#F4E6C0 "
      f"align=center bold noinput span=1..1 \"↻ 1–{top}\"")
    done(n)


for n, lock in LOCKS.items():
    clip(n, 10, "a1:2", lambda view, n=n, lock=lock: lock_body(n, lock), lambda view, n=n: rewards(n), opens="2..10")


# Stone button panels: a key on each stone the render carved, bearing its number; the solve opens it.
def keys(n, t):
    step, places = plan.face_places("stones", len(t["buttons"]))
    ks = R.metres(n, step) * 0.85 / 44
    for i, (b, (x, dz)) in enumerate(zip(t["buttons"], places)):
        cx, cy = R.centred(n, x, FACE["panel"][0] + dz, 44, ks)
        w(f"  place {b} Two x={cx} y={cy} sx={ks:.3f} sy={ks:.3f} span=1..1")
        w(f"  text _ x={cx} y={round(cy + 12 * ks, 1)} w={round(44 * ks, 1)} h={round(20 * ks, 1)} "
          f"size={round(14 * ks, 1)} colour=#F4E6C0 align=center bold noinput span=1..1 \"{i + 1}\"")
    done(n)


for n, t in TAPS.items():
    clip(n, 10, "", lambda view, n=n, t=t: keys(n, t), lambda view, n=n: rewards(n), opens="10..10")


# Socket seals: a hollow where the render cut each, bearing the mark of the item it takes, covered
# by the item once it is in; all in, the seal shows itself filled.
def hollows(n, marks=True):
    k = len(TARGETS[n]["sockets"])
    kh = R.metres(n, 0.3) / 44
    at = [R.centred(n, *R.hollow(i, k, SEAL_MID), 44, kh) for i in range(k)]
    if marks:
        for (x, y), mark in zip(at, level_art.socket_marks(TARGETS[n], MARKS)):
            if mark:
                mark(w, round(x + 12 * kh, 1), round(y + 12 * kh, 1), round(20 * kh, 1), "  ", " span=1..9",
                     hollow=True)
    level_art.filled_sockets(w, SOCKET_ITEMS[n], 0, 0, 0, TARGETS[n]["sockets"][0]["clip"][0],
                             look=f"sx={kh:.3f} sy={kh:.3f}", at=at)
    rewards(n)


for n in TARGETS:
    if n != 7:   # the beetle door, below
        clip(n, 10, "", lambda view, n=n: hollows(n), lambda view, n=n: hollows(n, False), opens="10..10")

# The tool chest of zoom1 and the clay jar of zoom3, set in their panels: a press opens the panel on
# what it held.
for n in (1, 3):
    clip(n, 10, "a1:2", lambda view, n=n: (pressed(n, "1..9"), rewards(n)), lambda view, n=n: rewards(n),
         opens="10..10")
# The dusty tablet: the brush cleans it (a1 to a2), the chisel breaks it open (a2 to a3), seen on its
# crack only once dropped.
TABLET = """\
  shape _ ellipse x=0 y=6 w=190 h=120 fill=#9C7F55 opacity=0.9 span=1..7 noinput
  shape _ ellipse x=100 y=70 w=200 h=140 fill=#8A6F48 opacity=0.9 span=1..7 noinput
  shape _ ellipse x=20 y=130 w=130 h=76 fill=#9C7F55 opacity=0.9 span=1..7 noinput
  shape _ rect x=8 y=16 w=284 h=196 radius=6 fill=#2E2820 shade=#1E1A15 line=#3A332A linewidth=3 on=15 noinput
  shape _ poly x=0 y=0 points=150,16;162,60;146,104;166,150;152,212;146,212;158,150;138,104;154,60;144,16 fill=#2E2820 span=8..14 noinput
  place _ StIconChisel x=170 y=80 sx=1.2 sy=1.2 span=9..14 noinput
  shape _ poly x=0 y=0 points=140,16;292,16;292,124;256,104;220,132;196,86;168,70 fill=#A0947F shade=#6B6152 line=#3A332A linewidth=2 on=15 noinput
  shape _ poly x=0 y=0 points=214,212;240,170;268,184;292,168;292,212 fill=#A0947F shade=#6B6152 line=#3A332A linewidth=2 on=15 noinput"""
clip(2, 15, "a1:1,a2:8,a3:15", lambda view: (laid(2, TABLET), rewards(2, 15)))
# The lens: the magnifier set in its glass shows the code of the zoom6 lock while the clip plays,
# three seconds, long enough to read it.
clip(4, 100, "a1:1", lambda view: laid(4, coded("""\
  shape _ ellipse x=85 y=55 w=130 h=110 fill=#C8E8F0 alpha=0.35 line=#9A6A2C linewidth=5 span=2..99 noinput
  shape _ rect x=90 y=92 w=120 h=36 radius=6 fill=#E9DCB5 alpha=0.85 span=2..99 noinput
  text clue x=95 y=96 w=110 h=28 size=20 colour=#2B2116 align=center bold noinput span=2..99 "@LOCK6@\"""")))
# A heap of earth on the block's face; the shovel digs out a symbol stone.
clip(5, 10, "a1:1", lambda view: (laid(5, """\
  shape _ poly x=0 y=0 points=60,140;110,70;160,50;210,76;250,140 fill=#9C7F55 shade=#5E4A30 line=#4A3620 linewidth=2 span=1..9 noinput
  shape _ ellipse x=90 y=112 w=130 h=30 fill=#2E2820 on=10 noinput
  shape _ poly x=0 y=0 points=200,140;230,110;270,140 fill=#9C7F55 shade=#5E4A30 on=10 noinput"""), rewards(5)))
# A dusty mural; the brush shows the order of the nine-button panel. The room's copy is dusty as
# long as the close-up's is.
clip(13, 10, "a1:1", lambda view: laid(13, coded("""\
  shape _ rect x=40 y=30 w=220 h=120 radius=6 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2 noinput
@DUST13@
  text clue x=60 y=78 w=180 h=26 size=18 colour=#2B2116 align=center bold noinput on=10 "@TAPS14@\"""")))
# The stick rack: a1 empty .. a5 with all four sticks; the full rack shows the zoom45 code.
# Its bars take a tap, which the engine answers with what the rack waits for.
clip(56, 25, "a1:1,a2:7,a3:13,a4:19,a5:25", lambda view: laid(56, coded("""\
  shape _ rect x=30 y=40 w=240 h=14 radius=4 fill=#7A4C28 shade=#4A2E18
  shape _ rect x=30 y=150 w=240 h=14 radius=4 fill=#7A4C28 shade=#4A2E18
  shape _ rect x=60 y=30 w=12 h=144 radius=4 fill=#A0693A shade=#4A2E18 span=7..25 noinput
  shape _ rect x=120 y=30 w=12 h=144 radius=4 fill=#A0693A shade=#4A2E18 span=13..25 noinput
  shape _ rect x=180 y=30 w=12 h=144 radius=4 fill=#A0693A shade=#4A2E18 span=19..25 noinput
  shape _ rect x=240 y=30 w=12 h=144 radius=4 fill=#A0693A shade=#4A2E18 on=25 noinput
  shape _ rect x=55 y=176 w=190 h=34 radius=6 fill=#2B2116 alpha=0.8 on=25 noinput
  text clue x=60 y=180 w=180 h=26 size=18 colour=#F4E6C0 align=center bold noinput on=25 "@LOCK45@\"""")))
# The beetle door: four sockets on its leaf on frame 1, the same four as buttons on frame 2, the
# solve from 3, the door open onto the way on.
w("""\
symbol Beetle autoplay=no
  shape _ ellipse x=20 y=10 w=40 h=56 fill=#2E9C74 shade=#143E2E line=#0E2A20 linewidth=2
  shape _ ellipse x=28 y=0 w=24 h=16 fill=#143E2E
  shape _ rect x=4 y=24 w=72 h=3 fill=#143E2E
  shape _ rect x=4 y=44 w=72 h=3 fill=#143E2E
  shape _ rect x=39 y=14 w=2 h=50 fill=#0E2A20""")
BEETLE_DOOR = coded("""\
  shape _ rect x=20 y=44 w=260 h=90 radius=8 fill=#2B2116 alpha=0.75 line=#8C8170 linewidth=2 span=1..2 noinput
  place _ Beetle x=110 y=136 noinput span=1..2
  place _ Hollow x=30 y=60 noinput span=1..2
  place _ Hollow x=95 y=60 noinput span=1..2
  place _ Hollow x=160 y=60 noinput span=1..2
  place _ Hollow x=225 y=60 noinput span=1..2
@SOCKETS7@
  place q1..q4 Socket x=30 y=60 dx=65 span=2..2
  text _ x=30 y=108 w=44 h=20 size=14 colour=#F4E6C0 align=center bold noinput span=1..2 "1"
  text _ x=95 y=108 w=44 h=20 size=14 colour=#F4E6C0 align=center bold noinput span=1..2 "2"
  text _ x=160 y=108 w=44 h=20 size=14 colour=#F4E6C0 align=center bold noinput span=1..2 "3"
  text _ x=225 y=108 w=44 h=20 size=14 colour=#F4E6C0 align=center bold noinput span=1..2 "4\"""")


def door_clip(n, frames, labels, body, way=None, copy=None):
    """Close-up n's door (its close-up's clip and its scene's copy): what `body` sets in it, its
    rendered open state on its last frame, and the way `way` (name, frames) it opens standing in
    the scene's doorway."""
    def scene(view):
        (copy or (lambda v: None))(view)
        if way:
            way_on(way[0], R.box(n, view), way[1])
    clip(n, frames, labels, body, scene, opens=f"{frames}..{frames}")


# The room's copy shows the sockets filling and, once all four are in, lit as up close; they are
# pressed up close alone, so the copy's lit sockets are pictures, not the pad's buttons.
LIT_SOCKETS = "".join(f"  place _ Socket x={30 + 65 * i} y=60 noinput span=2..2\n" for i in range(4))
door_clip(7, 10, "solve:3", lambda view: laid(7, BEETLE_DOOR, z=1.5), ("main2", "10..10"),
          lambda view: laid(7, BEETLE_DOOR.replace("  place q1..q4 Socket x=30 y=60 dx=65 span=2..2\n", LIT_SOCKETS),
                            z=1.5))
# The lever gate: the lever's slot in its leaf; the lever goes in (a1 to a2), the ring `hit` pulls
# it (a2 to a3) and the gate opens onto the way on. The whole lever takes the pull, knob and shaft
# as its base: a player pulls it by its knob.
w("""\
symbol LeverPull frames=2 autoplay=no
  shape _ rect x=0 y=0 w=60 h=164 fill=#F0D080 alpha=0.01
  shape _ rect x=8 y=70 w=44 h=44 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2 noinput
  shape _ rect x=16 y=78 w=28 h=28 radius=4 fill=#5A5044 span=1..1 noinput
  shape _ rect x=16 y=78 w=28 h=28 radius=4 fill=#2E9C74 span=2..2 noinput""")
LEVER_SLOT = """\
  shape _ rect x=120 y=30 w=60 h=150 radius=6 fill=#2E2820 line=#8C8170 linewidth=3 span=1..14 noinput
  shape _ rect x=140 y=40 w=20 h=70 fill=#3A3A3A span=8..14 noinput
  shape _ ellipse x=128 y=20 w=44 h=30 fill=#B23A3A shade=#6A1E1E span=8..14 noinput
  place hit LeverPull x=120 y=20 span=8..8
  shape _ rect x=140 y=110 w=20 h=70 fill=#3A3A3A on=14 noinput
  shape _ ellipse x=128 y=160 w=44 h=30 fill=#B23A3A shade=#6A1E1E on=14 noinput"""
door_clip(31, 15, "a1:1,a2:8,a3:15", lambda view: laid(31, LEVER_SLOT), ("main6", "15..15"))
# The final gate: the button's socket in its leaf, the button in it once dropped there (frame 2 on),
# opening once its board is solved.
door_clip(46, 10, "a1:1", lambda view: laid(46, """\
  shape _ ellipse x=120 y=80 w=60 h=60 fill=#2E2820 line=#D8AE48 linewidth=3 span=1..9 noinput
  shape _ ellipse x=132 y=92 w=36 h=36 fill=#B23A3A shade=#6A1E1E span=2..9 noinput"""))


# The gates of the boards: the gate itself leads to its close-up; the close-up's carved board sign
# leads to the board.
lines("""\
symbol BoardSign autoplay=no shape=rect w=90 h=60 radius=8 fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3
  shape _ rect x=14 y=12 w=18 h=18 radius=3 fill=#B23A3A noinput
  shape _ rect x=36 y=12 w=18 h=18 radius=3 fill=#2E9C74 noinput
  shape _ rect x=58 y=12 w=18 h=18 radius=3 fill=#3C64B4 noinput
  shape _ rect x=14 y=34 w=18 h=18 radius=3 fill=#D8AE48 noinput
  shape _ rect x=36 y=34 w=18 h=18 radius=3 fill=#2E2820 noinput
  shape _ rect x=58 y=34 w=18 h=18 radius=3 fill=#B23A3A noinput""")
# The board gates: each door bears the sign of its board on its lintel, no two alike; open, what it
# held lies at its foot. Its copy in the room carries its hot-spot over the whole door.
def board_door(n, i, view):
    d = R.metres(n, 0.22)
    x, y = R.centred(n, 0.0, SIZES["door"][1] - 0.12, d)
    level_art.room_sign(w, level_art.CARVING_ORDER[i + 1], x, y, round(d, 1), "  ")
    done(n)
    high = level_art.render_clip_at(R.box(n, view))[3]   # the room's box, where the hot-spot lies
    spot = f"place zoom{n} Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0"
    w(f"  {spot}" if view != f"zoom{n}" else f"  {spot} span=1..9")


# No board gate carries the sign a lock shares with its code in the gate's room: the gate would read
# as that code's lock.
BOARD_GATES = [n for n in GATES if n != 46]
for i, n in enumerate(BOARD_GATES):
    paired = {sign for z, sign in PAIR_SIGN.items() if room_number(z) == room_number(n)}
    assert level_art.CARVING_ORDER[i + 1] not in paired, f"zoom{n}'s gate bears a pair's sign"
    clip(n, 10, "", lambda view, n=n, i=i: board_door(n, i, view), opens="10..10")
# The sign a board drawn in its room shows at a tap: its gate's carving beside the words.
GATE_SIGN_OF = {GATES[n]["puzzle"]: level_art.CARVING_ORDER[i + 1] for i, n in enumerate(BOARD_GATES)}
for board_view, carving in GATE_SIGN_OF.items():
    w(f"symbol GateSign{board_view[4:]} autoplay=no shape=rect w={GATE_SIGN_W + 48} h=48 radius=8 fill=#2B2116 "
      "alpha=0.88 line=#D8AE48 linewidth=2")
    level_art.room_sign(w, carving, 6, 6, 36, "  ")
    w("  place words GateSignWords x=46 y=2 noinput")


# The clues the item views show: the codes of locks 29, 35 and 38, and lock 42's in two halves.
half = [str(d) for d in LOCKS[42]["answer"]]
CODES.update({"@LOCK29@": level_art.answer(PUZZLES[29]), "@LOCK35@": level_art.answer(PUZZLES[35]),
              "@LOCK38@": level_art.answer(PUZZLES[38]), "@LOCK42A@": " ".join(half[:2] + [".", "."]),
              "@LOCK42B@": " ".join([".", "."] + half[2:])})
# Scene animations. The doors the level's own code opens stand in their rooms' doorways, each a clip
# on its rendered box: the first waits with its lever's socket empty, the lever standing in it only
# once dropped there; open (frame 10, its rendered layer), the way on stands in it.


def scene_door(sym, door, view, labels, body=lambda k: None):
    box = ART[view]["places"][door]
    _, _, k, high = level_art.render_clip_at(box)
    w(f"symbol {sym} frames=10{labels} autoplay=no shape=rect w={level_art.RENDER_UNITS} h={high} fill=#000000 alpha=0")
    # Its leaf takes what is dropped on it while it is shut.
    w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 span=1..9")
    body(box)
    level_art.render_layer(w, ART, f"{view}.{door}.open", box, " span=10..10")


def lever_socket(box):
    x, y = level_art.render_face(box, "door", -0.22, 1.55)
    x2, y2 = level_art.render_face(box, "door", 0.22, 1.0)
    u = level_art.render_metres(box, "door", 0.01)
    w(f"  shape _ rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius={round(3 * u, 1)} fill=#5A5044 "
      f"line=#2E2820 linewidth=2 span=1..9 noinput")
    w(f"  shape _ rect x={round(x + 14 * u, 1)} y={round(y + 14 * u, 1)} w={round(x2 - x - 28 * u, 1)} "
      f"h={round(y2 - y - 28 * u, 1)} fill=#2E2820 span=1..9 noinput")
    kl = (x2 - x) / 44
    w(f"  place _ StIconLever x={x} y={y + (y2 - y - 44 * kl) / 2:.1f} sx={kl:.3f} sy={kl:.3f} span=2..9 noinput")


scene_door("Door1", "door1", "main2", " labels=a1:1", lever_socket)
way_on("main3", ART["main2"]["places"]["door1"], "10..10")
scene_door("Door2", "door2", "main3", "")
way_on("main5", ART["main3"]["places"]["door2"], "10..10")
# Given the lever, the man opens the wall behind him, a doorway of the temple's stone, dark within,
# standing in it as the way to room 7 stands on it: with no opening drawn, the way's plate alone
# read as floating over a bare wall's edge.
OPENING = """\
  shape opening rect x=-2 y=-34 w=84 h=186 radius=4 fill=#4A4136 shade=#3A332A line=#2E2820 linewidth=3 noinput span=10..10
  shape _ rect x=8 y=-24 w=64 h=176 radius=3 fill=#15110D shade=#2B2116 noinput span=10..10
  shape _ rect x=-6 y=-40 w=92 h=10 radius=2 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=2 noinput span=10..10"""
CODES["@OPENING@"] = OPENING
lines(coded("""\
# The flock on the lever gate: only a drop over `hit` (the birds themselves, not their perch)
# drives them off.
symbol BirdShape autoplay=no
  shape _ ellipse x=6 y=8 w=30 h=18 fill=#2B2B2B shade=#111111
  shape _ ellipse x=30 y=2 w=14 h=12 fill=#2B2B2B
  shape _ poly x=0 y=0 points=44,6;52,9;44,11 fill=#D8AE48
  shape _ poly x=0 y=0 points=10,12;0,4;18,10 fill=#1E1E1E
  shape _ ellipse x=36 y=5 w=3 h=3 fill=#F4E6C0
symbol BirdFlock frames=10 labels=a1:1 autoplay=no
  shape body rect x=0 y=0 w=60 h=90 fill=#5A4A30 alpha=0.5 span=1..9
  shape wing rect x=60 y=0 w=25 h=90 fill=#5A4A30 alpha=0.5 span=1..9
  shape hit rect x=85 y=0 w=50 h=90 fill=#4A2E18 alpha=0.6 span=1..9
  place _ BirdShape x=86 y=6 noinput span=1..9
  place _ BirdShape x=86 y=34 noinput span=1..9
  place _ BirdShape x=86 y=62 noinput span=1..9
  place _ BirdShape x=4 y=30 noinput span=1..9
symbol Bird frames=10 autoplay=no
  place _ BirdShape x=0 y=0 sx=1.3 sy=1.3 noinput
symbol Rays frames=10 autoplay=no shape=poly points=0,30;40,0;200,0;160,30 fill=#FFE080 alpha=0.45
# The man at the cliff's edge: he takes the lever and lets the way on down (frame 10).
# The robed figure; given the lever, the way on to room 7 stands on him.
symbol Man frames=10 labels=a1:1 autoplay=no
@OPENING@
  shape _ ellipse x=26 y=0 w=28 h=28 fill=#C89A6A shade=#8A5A3A line=#2B2116 linewidth=1
  shape _ poly x=0 y=0 points=16,30;64,30;72,150;8,150 fill=#7A2E2E shade=#4A1A1A line=#2B2116 linewidth=1
  shape _ rect x=20 y=70 w=40 h=6 fill=#D8AE48
  place _ StIconLever x=46 y=40 noinput span=2..10
  shape _ poly x=0 y=0 points=56,40;70,62;62,66;50,46 fill=#C89A6A shade=#8A5A3A noinput span=2..10"""))
# He stands at the left wall of room 6, clear of its doorway back; his own figure and the wall over
# his head are the way's press box, its plate naming room 7 over his head at its full size: laid
# across him it shrank to his width and hid him.
MAN_AT = (10, 226, 0.95)
_mx, _my, _mk = MAN_AT
_way = []
_plate_h = level_art.way_caption("main7", "WordOn")[2] + 8
_way_box = (0, _my - _plate_h - 6, 98, round(150 * _mk) + _plate_h + 6)
level_art.render_way(_way.append, "main7", _way_box, "WordOn", indent="  ")
_way[-1] = re.sub(r" y=\S+", f" y={_way_box[1] + 2}", _way[-1], count=1)
for line in level_art.laid_lines(_way, -_mx / _mk, -_my / _mk, 1 / _mk):
    w(f"{line} span=10..10")
lines(coded("""\
# The rope down the cliff the escape plays on.
symbol Escape frames=10 autoplay=no shape=rect w=160 h=40 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3
  shape _ rect x=76 y=0 w=8 h=40 fill=#A0693A noinput

# Item views: scrolls unroll (frame 10) to show their clue, woods turn to show their marks."""))
# The item views' clips: a scroll (its rods and seal) or a plank (its grain), and what frame 10
# shows: the clue's code, or a goal picture.
PAPER = "fill=#E9DCB5 shade=#C8B888 line=#6A5336"
PLANK = "fill=#7A4C28 shade=#4A2E18 line=#2E1C0E"
FACES = {PAPER: ["  shape _ rect x=0 y=0 w=300 h=14 radius=6 fill=#A0693A noinput",
                 "  shape _ rect x=0 y=206 w=300 h=14 radius=6 fill=#A0693A noinput",
                 "  shape _ ellipse x=130 y=90 w=40 h=40 fill=#B23A3A shade=#6A1E1E span=1..9 noinput"],
         PLANK: ["  shape _ rect x=20 y=60 w=260 h=3 fill=#4A2E18 noinput",
                 "  shape _ rect x=20 y=150 w=260 h=3 fill=#4A2E18 noinput"]}


def code_text(code, face):
    colour = "#2B2116" if face == PAPER else "#F4E6C0"
    return (f"  text clue x=20 y=96 w=260 h=26 size=18 colour={colour} align=center bold noinput on=10 "
            f"\"{code}\"")


for name, face, shows in [("Clue1", PAPER, "11111 222 33 4444"), ("Clue2", PAPER, "@LOCK29@"),
                          ("Clue3", PAPER, "@LOCK35@"), ("Clue4", PAPER, "  place goal Goal63 x=96 y=50 on=10 noinput"),
                          ("Clue5", PLANK, "@LOCK38@"), ("Clue6", PAPER, "  place goal Goal66 x=78 y=40 on=10 noinput"),
                          ("Wood1", PLANK, "@LOCK42A@"), ("Wood2", PLANK, "@LOCK42B@")]:
    w(f"symbol {name} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=220 radius=6 {face} linewidth=2")
    for line in FACES[face]:
        w(line)
    w(shows if shows.startswith("  place") else coded(code_text(shows, face)))
lines(coded("""\
symbol Box1 frames=10 autoplay=no shape=rect w=300 h=220 radius=6 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2
  shape _ rect x=20 y=20 w=260 h=120 radius=6 fill=#A0693A shade=#7A4C28 line=#2E1C0E linewidth=2 span=1..9 noinput
  shape _ rect x=130 y=60 w=40 h=40 radius=4 fill=#D8AE48 line=#5A3E14 linewidth=2 span=1..9 noinput
  shape _ rect x=20 y=20 w=260 h=120 radius=6 fill=#2B2116 line=#2E1C0E linewidth=2 on=10 noinput
  place obj24 Item frame=24 stop x=20 y=150 on=10
symbol FireStick frames=15 labels=a1:1,a2:6,a3:15 autoplay=no shape=rect w=300 h=220 radius=6 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2
  shape _ poly x=0 y=0 points=90,150;102,158;210,50;198,42 fill=#A0693A shade=#4A2E18 line=#2E1C0E linewidth=2 span=1..14 noinput
  shape _ ellipse x=190 y=24 w=30 h=30 fill=#FFE08A opacity=0.8 span=6..14 noinput
  place obj42 Item frame=42 stop x=20 y=150 on=15

# Stories. The intro: a traveller climbs to the temple cut into the cliff, by night.
symbol Traveller autoplay=no
  shape _ ellipse x=6 y=0 w=14 h=14 fill=#C89A6A shade=#8A5A3A
  shape _ poly x=0 y=0 points=4,14;22,14;26,44;0,44 fill=#7A2E2E shade=#4A1A1A
symbol Movie frames=60 labels=a1:2,a2:60 autoplay=no shape=rect w=500 h=300 fill=#141821 shade=#24304A
  shape _ ellipse x=390 y=24 w=44 h=44 fill=#E9DCB5 noinput
  shape _ poly x=0 y=0 points=180,300;220,40;330,20;380,300 fill=#6B6152 shade=#4A4136 noinput
  shape _ poly x=0 y=0 points=236,120;270,90;304,120 fill=#8C8170 noinput
  shape _ rect x=240 y=120 w=60 h=60 fill=#8C8170 shade=#6B6152 noinput
  shape _ rect x=260 y=140 w=20 h=40 fill=#15110D noinput
  shape _ poly x=0 y=0 points=0,300;0,250;120,230;200,300 fill=#4A4136 noinput
  place _ Traveller x=120 y=196 noinput
    key 5 x=132 y=195
    key 10 x=143 y=194
    key 15 x=155 y=193
    key 20 x=167 y=192
    key 25 x=178 y=191
    key 30 x=190 y=190
    key 35 x=201 y=181
    key 40 x=212 y=172
    key 45 x=223 y=163
    key 50 x=234 y=154
    key 55 x=245 y=145
    key 60 x=256 y=136
  place dialog1 Caption x=170 y=250
symbol VoiceClip frames=40 autoplay=no
  sound-at 2 pr3end
symbol Voice autoplay=no
  place mc VoiceClip x=0 y=0
# The ending: down the rope at dawn, the temple left behind; its words in the sky, clear of the
# climber all the way down.
symbol Ending frames=60 labels=a1:2,a2:60 autoplay=no shape=rect w=500 h=300 fill=#F2A33A shade=#B23A3A
  shape _ ellipse x=60 y=180 w=90 h=90 fill=#FFE08A noinput
  shape _ poly x=0 y=0 points=260,300;300,30;420,10;500,40;500,300 fill=#4A4136 shade=#2E2820 noinput
  shape _ rect x=330 y=40 w=4 h=240 fill=#A0693A noinput
  place _ Traveller x=320 y=40 noinput
    key 5 x=320 y=55
    key 10 x=320 y=70
    key 15 x=320 y=85
    key 20 x=320 y=100
    key 25 x=320 y=115
    key 30 x=320 y=130
    key 35 x=320 y=145
    key 40 x=320 y=160
    key 45 x=320 y=175
    key 50 x=320 y=190
    key 55 x=320 y=205
    key 60 x=320 y=220
  place dialog2 Caption x=40 y=30
  place pr_snd Voice x=0 y=0
"""))

GEMS = {"R": ("#B23A3A", "#6A1E1E"), "G": ("#2E9C74", "#165A40"), "B": ("#3C64B4", "#1C2E5A"),
        "Y": ("#D8AE48", "#9A6A2C"), "W": ("#E9DCB5", "#9C7F55")}


def cell(n, size, frames):
    """The pieces of board n, `size` square: frame by frame a gem of a form (o round, s square,
    d diamond, t triangle) and a colour, or x, the empty hollow."""
    frames = frames.split()
    i, c = size * 3 // 20, size // 2
    w(f"symbol Cell{n} frames={len(frames)} autoplay=no shape=rect w={size} h={size} radius=4 fill=#5A5044 "
      "shade=#4A4136 line=#2E2820 linewidth=1")
    for f, (form, *colour) in enumerate(frames, start=1):
        w(f"  frame {f}")
        if form == "x":
            w(f"    shape _ rect x=4 y=4 w={size - 8} h={size - 8} radius=3 fill=#2E2820 noinput")
            continue
        shape = {"o": f"ellipse x={i} y={i} w={size - 2 * i} h={size - 2 * i}",
                 "s": f"rect x={i} y={i} w={size - 2 * i} h={size - 2 * i} radius=3",
                 "d": f"poly x=0 y=0 points={c},{i};{size - i},{c};{c},{size - i};{i},{c}",
                 "t": f"poly x=0 y=0 points={c},{i};{size - i},{size - i};{i},{size - i}"}[form]
        fill, shade = GEMS[colour[0]]
        w(f"    shape _ {shape} fill={fill} shade={shade} line=#2B2116 linewidth=1 noinput")


# The slide board whose places are joined otherwise than as a grid's neighbours: its grooves are
# drawn, and its close-up says in words that a tile slides along one.
GROOVED = {61, 62}
# The rule of each board, in words under it: its caption key (the grooved boards', the swap boards',
# the ring board's and the grid slide's).
RULES = {61: "SlideWords", 62: "StepWords", 63: "NextWords", 64: "SwapWords", 65: "ShiftWords", 66: "TurnWords",
         67: "SwapWords"}
STEP_WORDS = [
    "Tap a ball, then an arrow: it moves one place along a groove, into an empty place.",
    "اضغط كرة، ثم سهمًا: تتحرك مكانًا واحدًا على أخدود إلى مكان فارغ.",
    "Tryk på en kugle og så på en pil: den flytter én plads langs en rille til en tom plads.",
    "Touchez une bille, puis une flèche : elle avance d'une place le long d'une rainure, vers une place vide.",
    "Tippe eine Kugel an, dann einen Pfeil: Sie rückt entlang einer Rille einen Platz weiter auf einen leeren Platz.",
    "Πάτησε μια μπάλα και μετά ένα βέλος: κινείται μία θέση κατά μήκος ενός αυλακιού, σε άδεια θέση.",
    "Tocca una pallina, poi una freccia: si sposta di un posto lungo una scanalatura, in un posto vuoto.",
    "玉をタップし、次に矢印をタップ。溝に沿って空いた場所へ1マス進む。",
    "공을 누른 뒤 화살표를 누르세요. 홈을 따라 빈자리로 한 칸 움직여요.",
    "Ketik sebiji bola, kemudian anak panah: ia bergerak satu tempat di sepanjang alur, ke tempat kosong.",
    "Dotknij kulki, a potem strzałki: przesunie się o jedno miejsce wzdłuż rowka na puste miejsce.",
    "Toque numa bola e depois numa seta: ela anda um lugar ao longo de um sulco, para um lugar vazio.",
    "Нажмите на шар, затем на стрелку: он сдвинется на одно место по желобку, на пустое место.",
    "Toca una bola y luego una flecha: avanza un lugar por una ranura, hacia un lugar vacío.",
    "Tryck på en kula och sedan på en pil: den flyttar en plats längs en ränna till en tom plats.",
    "Bir topa, sonra bir oka dokun: bir oluk boyunca boş bir yere bir adım gider.",
    "Chạm vào một viên bi, rồi vào mũi tên: nó đi một ô theo rãnh, vào chỗ trống."]

# Level 3's own board rules, in the languages' order.
SWAP_WORDS = [
    "Tap two pieces: they change places. Make the goal picture.",
    "اضغط قطعتين: تتبادلان مكانيهما. كوّن صورة الهدف.",
    "Tryk på to brikker: de bytter plads. Lav målbilledet.",
    "Touchez deux pièces : elles changent de place. Formez l'image du but.",
    "Tippe zwei Teile an: Sie tauschen die Plätze. Lege das Zielbild.",
    "Πάτησε δύο κομμάτια: αλλάζουν θέση. Φτιάξε την εικόνα του στόχου.",
    "Tocca due pezzi: si scambiano di posto. Componi l'immagine obiettivo.",
    "駒を2つタップすると入れ替わる。目標の絵を作ろう。",
    "조각 두 개를 누르면 자리를 바꿔요. 목표 그림을 만드세요.",
    "Ketik dua kepingan: ia bertukar tempat. Bentuk gambar matlamat.",
    "Dotknij dwóch elementów: zamienią się miejscami. Ułóż obraz celu.",
    "Toque em duas peças: elas trocam de lugar. Forme a imagem do objetivo.",
    "Нажмите на две детали: они поменяются местами. Сложите целевую картинку.",
    "Toca dos piezas: cambian de lugar. Forma la imagen objetivo.",
    "Tryck på två bitar: de byter plats. Lägg målbilden.",
    "İki parçaya dokun: yer değiştirirler. Hedef resmi oluştur.",
    "Chạm vào hai mảnh: chúng đổi chỗ. Hãy ghép thành hình mục tiêu."]
TURN_WORDS = [
    "Tap a knob: the six stones round it move one place the way its arrow turns.",
    "اضغط مقبضًا: تتحرك الحجارة الستة حوله مكانًا واحدًا في اتجاه سهمه.",
    "Tryk på en knop: de seks sten omkring den flytter én plads den vej, dens pil drejer.",
    "Touchez un bouton : les six pierres autour avancent d'une place dans le sens de sa flèche.",
    "Tippe einen Knauf an: Die sechs Steine um ihn rücken einen Platz in Richtung seines Pfeils.",
    "Πάτησε ένα πόμολο: οι έξι πέτρες γύρω του προχωρούν μία θέση προς τη φορά του βέλους του.",
    "Tocca un pomello: le sei pietre intorno avanzano di un posto nel verso della sua freccia.",
    "つまみをタップすると、周りの6つの石が矢印の向きに1つずつ回る。",
    "손잡이를 누르면 둘레의 돌 여섯 개가 화살표 방향으로 한 칸씩 돌아요.",
    "Ketik tombol: enam batu di sekelilingnya beralih satu tempat mengikut arah anak panahnya.",
    "Dotknij gałki: sześć kamieni wokół niej przesunie się o jedno miejsce w stronę jej strzałki.",
    "Toque num botão: as seis pedras à volta andam um lugar no sentido da sua seta.",
    "Нажмите на ручку: шесть камней вокруг сдвинутся на одно место по её стрелке.",
    "Toca un pomo: las seis piedras de alrededor avanzan un lugar en el sentido de su flecha.",
    "Tryck på en knopp: de sex stenarna runt den flyttar en plats åt det håll dess pil visar.",
    "Bir topuza dokun: çevresindeki altı taş, okunun yönünde bir yer döner.",
    "Chạm vào một núm: sáu viên đá quanh nó xoay đi một chỗ theo chiều mũi tên của nó."]
NEXT_WORDS = [
    "Tap a tile next to the empty place: it slides into it.",
    "اضغط بلاطة بجوار المكان الفارغ: تنزلق إليه.",
    "Tryk på en flise ved siden af den tomme plads: den glider derhen.",
    "Touchez une tuile à côté de la place vide : elle y glisse.",
    "Tippe eine Kachel neben dem leeren Platz an: Sie gleitet hinein.",
    "Πάτησε ένα πλακίδιο δίπλα στην άδεια θέση: γλιστράει εκεί.",
    "Tocca una tessera accanto al posto vuoto: ci scivola dentro.",
    "空いた場所の隣のタイルをタップすると、そこへ滑る。",
    "빈자리 옆의 타일을 누르면 그리로 미끄러져요.",
    "Ketik jubin di sebelah tempat kosong: ia menggelongsor ke situ.",
    "Dotknij płytki obok pustego miejsca: wsunie się tam.",
    "Toque num ladrilho ao lado do lugar vazio: ele desliza para lá.",
    "Нажмите на плитку рядом с пустым местом: она скользнёт туда.",
    "Toca una ficha junto al lugar vacío: se desliza allí.",
    "Tryck på en platta bredvid den tomma platsen: den glider dit.",
    "Boş yerin yanındaki bir karoya dokun: oraya kayar.",
    "Chạm vào ô cạnh chỗ trống: nó trượt vào đó."]

# The exit door's board: its arrows move a whole row, or one of its two end columns, round.
SHIFT_WORDS = [
    "Tap an arrow: its row or end column slides one place that way; the tile pushed out comes in at the other end.",
    "اضغط سهمًا: ينزلق صفه أو عمود الطرف مكانًا باتجاهه؛ والبلاطة التي تخرج تعود من الطرف الآخر.",
    "Tryk på en pil: dens række eller yderste kolonne glider én plads den vej; flisen, der skubbes ud, kommer ind i den anden ende.",
    "Touchez une flèche : sa rangée ou sa colonne du bord glisse d'une place ; la tuile sortie revient à l'autre bout.",
    "Tippe einen Pfeil: Seine Reihe oder Randspalte rückt einen Platz; die hinausgeschobene Kachel kommt am anderen Ende herein.",
    "Πάτησε ένα βέλος: η σειρά ή η ακριανή στήλη του γλιστρά μία θέση· το πλακίδιο που βγαίνει μπαίνει από την άλλη άκρη.",
    "Tocca una freccia: la sua fila o colonna del bordo scorre di un posto; la tessera spinta fuori rientra dall'altro capo.",
    "矢印をタップすると、その列か端の縦列が1マス動く。押し出されたタイルは反対の端から入る。",
    "화살표를 누르면 그 줄이나 끝 세로줄이 한 칸 밀려요. 밀려난 타일은 반대쪽 끝으로 들어와요.",
    "Ketik anak panah: baris atau lajur hujungnya menggelongsor satu tempat; jubin yang tertolak keluar masuk di hujung satu lagi.",
    "Dotknij strzałki: jej rząd lub skrajna kolumna przesunie się o miejsce; wypchnięta płytka wejdzie z drugiego końca.",
    "Toque numa seta: a sua fila ou coluna da ponta desliza um lugar; o ladrilho empurrado entra pela outra ponta.",
    "Нажмите на стрелку: её ряд или крайний столбец сдвинется на место; вытолкнутая плитка войдёт с другого конца.",
    "Toca una flecha: su fila o columna del borde se desliza un lugar; la ficha empujada entra por el otro extremo.",
    "Tryck på en pil: dess rad eller yttersta kolumn glider en plats; plattan som trycks ut kommer in i andra änden.",
    "Bir oka dokun: sırası ya da uç sütunu o yöne bir yer kayar; dışarı itilen karo öbür uçtan girer.",
    "Chạm vào một mũi tên: hàng hoặc cột ngoài cùng của nó trượt một chỗ; ô bị đẩy ra sẽ vào lại ở đầu kia."]


def board(n):
    head, under, cells, buttons = BOARD_ART[n]
    b = SPEC.board(n)
    assert len(buttons) == b["buttonCount"], f"board {n}: {b['buttonCount']} buttons, the art has {len(buttons)}"
    w(head)
    for line in under:
        w(line)
    if n in GROOVED:
        # Which places a piece may go between: a groove joins them, under the pieces.
        half = BOARD_CELL_SIZE[n] / 2
        # A direction board's links are where each of its steps leads.
        links = b.get("links") or [[c for c in steps if c] for steps in b["steps"]]
        level_art.board_links(w, [(x + half, y + half) for x, y in cells], links, extra=" span=1..1")
    for c, (x, y) in zip(range(1, b["places"] + 1), cells):
        w(f"  place {b['cells']}{c} Cell{n} x={x} y={y} span=1..1")
    for line in buttons:
        w(line)


def goal(n, k=0.5):
    """A board's finished picture, at `k` of its size: each place on its goal frame, where its cell
    stands."""
    cells = BOARD_ART[n][2]
    x0, y0 = min(x for x, _ in cells), min(y for _, y in cells)
    w(f"symbol Goal{n} autoplay=no")
    for f, (x, y) in zip(SPEC.board(n)["goal"], cells):
        w(f"  place _ Cell{n} frame={f} stop x={round((x - x0) * k)} y={round((y - y0) * k)} sx={k} sy={k} noinput")


lines("""\
# Boards of the seven skippable puzzles: carved stone panels; pieces shown as coloured gems and
# tiles, the ways to move them as carved arrows and knobs.
symbol ArrowUp frames=2 autoplay=no shape=rect w=32 h=32 radius=6 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2
  shape _ poly x=0 y=0 points=16,6;26,20;19,20;19,26;13,26;13,20;6,20 fill=#2E2820 span=1..1 noinput
  shape _ poly x=0 y=0 points=16,6;26,20;19,20;19,26;13,26;13,20;6,20 fill=#D8AE48 span=2..2 noinput
symbol ArrowDown frames=2 autoplay=no shape=rect w=32 h=32 radius=6 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2
  shape _ poly x=0 y=0 points=16,26;26,12;19,12;19,6;13,6;13,12;6,12 fill=#2E2820 span=1..1 noinput
  shape _ poly x=0 y=0 points=16,26;26,12;19,12;19,6;13,6;13,12;6,12 fill=#D8AE48 span=2..2 noinput
symbol ArrowLeft frames=2 autoplay=no shape=rect w=32 h=32 radius=6 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2
  shape _ poly x=0 y=0 points=6,16;20,6;20,13;26,13;26,19;20,19;20,26 fill=#2E2820 span=1..1 noinput
  shape _ poly x=0 y=0 points=6,16;20,6;20,13;26,13;26,19;20,19;20,26 fill=#D8AE48 span=2..2 noinput
symbol ArrowRight frames=2 autoplay=no shape=rect w=32 h=32 radius=6 fill=#8C8170 shade=#5A5044 line=#2E2820 linewidth=2
  shape _ poly x=0 y=0 points=26,16;12,6;12,13;6,13;6,19;12,19;12,26 fill=#2E2820 span=1..1 noinput
  shape _ poly x=0 y=0 points=26,16;12,6;12,13;6,13;6,19;12,19;12,26 fill=#D8AE48 span=2..2 noinput
symbol Knob frames=2 autoplay=no shape=ellipse w=24 h=24 fill=#9A6A2C shade=#5A3E14 line=#2E1C0E linewidth=2
  shape _ ellipse x=9 y=9 w=6 h=6 fill=#D8AE48 span=1..1 noinput
  shape _ ellipse x=9 y=9 w=6 h=6 fill=#FFE08A span=2..2 noinput""")
# Each knob bears the way it turns its six stones on the screen: with ten rings crossing, a bare
# knob's way was learnt only by pressing it.
KNOB_WAYS = {"cw" if level_art.turns_clockwise([BOARD_CELLS[66][q - 1] for q in ring]) else "ccw"
             for ring in SPEC.board(66)["groups"]}
assert len(KNOB_WAYS) == 1, "the knobs turn both ways: each needs its own arrow"
level_art.turn_sign(w, 4, 4, *KNOB_WAYS, extra=" span=1..2")
# Each board: its pieces, then the board; then the clues that show three of them finished.
for n, comment, size, frames in BOARD_LOOKS:
    w(f"# {comment}")
    cell(n, size, frames)
    board(n)
for n, k in ((63, 0.5), (66, 0.5), (67, 0.6)):
    w(f"# The clue of board {n}: its finished picture, small.")
    goal(n, k)
w()
# The close-ups show the neighbours their renders hold at their edges as they stand: each the room's
# copy of its clip, drawn as its own close-up renders it (room 2's chests stood shut beside the one
# opened, room 7's seal empty beside its chests once its four items were in). The doors whose copies
# carry the way they open lead on in their own close-ups alone; a copy takes no press.
LEADING = {7, 31}
NOT_BESIDE = re.compile(r"\s+(button main\d+ |place main\d+_to |place zoom\d+ Place )")
R.clips = {int(line.split()[1][3:-4]) for line in out if re.match(r"symbol Puz\d+Copy ", line)}
NEIGHBOURS = sorted(R.clips - LEADING)
R.beside_copies(out, {z: R.neighbours(z, NEIGHBOURS) for z in ZOOMS if f"zoom{z}" in ART}, (0, 46, 724, 414), NOT_BESIDE)
w()
# ---- The level timeline: the title over the first room, the stories, the scenes as rendered.
w("symbol Level3 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(level_art.BTN, 40), heading=lambda: level_art.title_plate(w))
lines("""\
  frame main10
    place gprst Movie x=150 y=80
  frame game""")
# The boards the gates send the player to stand in their rooms, but are entered through their gates
# alone: their places take no tap. A board gate's copy carries its hot-spot.
THROUGH_GATES = {g["puzzle"] for g in GATES.values()}
CARRIED = {f"zoom{n}" for n in BOARD_GATES}
# The copies that lead on once solved take presses on the way they open (LEADING); every other copy
# lies over its object's hot-spot and leaves the presses to it.
COPIES = {int(line.split()[1][3:-4]) for line in out if line.startswith("symbol Puz") and
          line.split()[1].endswith("Copy")}
# What moves in the rooms, drawn by the engine over their renders: the doors the level's code
# opens in their doorways (placed with the room's objects), the crows on the lever gate, the man,
# the sun's rays, the bird and the rope of room 6, the scene hints.
_gx, _gy, _gw, _gh = ART["main5"]["places"]["zoom31"]
# The flock stands on the gate's threshold, under the plate naming the way on, which it hid.
_fk = _gw / 135
_fy = round(_gy + _gh - 90 * _fk - 6)
MOVING = {2: ["    place mcHint_35 Hint x=660 y=410"],
          5: [f"    place birds BirdFlock x={_gx} y={_fy} sx={_fk:.3f} sy={_fk:.3f}",
              "    place mcHint_37 Hint x=660 y=410"],
          6: [f"    place man Man x={MAN_AT[0]} y={MAN_AT[1]} sx={MAN_AT[2]} sy={MAN_AT[2]}",
              "    place rays Rays x=400 y=300", "    place bird Bird x=400 y=260",
              "    place escape1 Escape x=100 y=400", "    place mcHint_38 Hint x=660 y=410"]}
# What only dresses room 6 (the crow on its sill, the sunlit patch of floor, the rope's bar at the
# cliff's edge) says so at a tap, where it met a tap with nothing: the level's code answers it
# (decorations() of level03_data.h). Their boxes hold what MOVING draws there, at least 40 high.
DECOR = {6: {"decor_bird": (400, 254, 68, 40), "decor_rays": (400, 296, 200, 40), "decor_rope": (100, 400, 160, 40)}}
# The items a scene shows lie in the niches their close-ups take them from.
NICHE_OF = {p["item"]: z for z, row in ZOOMS.items() for p in row["pickUps"]}
SIGNED = {}   # hot-spot: the sign it bears, in its room and up close
SPENT = level_art.spent_spots(SPEC)


# The wall that shows board 67's finished picture is a clue too.
GOAL_VIEWS = {GOAL_SHOWN[67][0]}


def signed(room):
    """The signs room `room`'s objects bear: those it holds more than one of drawn as one prop, told
    apart (level_art.render_signs); a code and the lock it opens paired by a sign of their own; what
    shows a code bears none else, so no clue seems to belong to the chest bearing its sign."""
    names = [o["name"] for o in room["objects"] if o["name"][4:].isdigit() and o["name"] not in THROUGH_GATES
             and o["prop"] != "door" and int(o["name"][4:]) not in PAIR_SIGN and int(o["name"][4:]) not in SHOWN
             and o["name"] not in GOAL_VIEWS]
    given = level_art.render_signs(names, PROP, set(PAIR_SIGN.values()))
    given.update({f"zoom{z}": sign for z, sign in PAIR_SIGN.items() if SCENE_OF.get(f"zoom{z}") == room["name"]})
    return given


def draw_sign(name, view):
    x, y, d = level_art.render_sign_at(ART[view]["places"][name])
    if int(name[4:]) in PAIR_SIGN:   # larger than the marks that tell like objects apart
        d2 = min(70, round(d * 1.3))
        x, d = x - (d2 - d) // 2, d2
    level_art.room_sign(w, SIGNED[name], x, y, d)


for room in ROOMS:
    label, places = room["name"], ART[room["name"]]["places"]
    w(f"  frame {label}")
    level_art.render_background(w, label, f"art_{label}")
    for o in room["objects"]:
        name = o["name"]
        if name in ("door1", "door2"):
            x, y, k, _ = level_art.render_clip_at(places[name])
            w(f"    place {name} {name.capitalize()} x={x} y={y} sx={k:.3f} sy={k:.3f}")
            continue
        n = int(name[4:])
        if name in THROUGH_GATES:
            level_art.render_spot(w, name, places[name], "hidden")
            continue
        if name not in CARRIED:
            level_art.render_spot(w, name, places[name])
        if n in COPIES:
            R.place(n, label, f"puz{n}", f"Puz{n}Copy", "" if n in LEADING or name in CARRIED else " noinput nochildinput")
    level_art.render_ways(w, room, places)
    SIGNED.update(signed(room))
    for o in room["objects"]:
        if o["name"] in SIGNED:
            draw_sign(o["name"], label)
    shown = [t["path"] for t in SPEC["views"][label]["hideWhen"] if t["path"].startswith("obj")]
    for path in shown:
        f = level_art.number(path, "obj")
        n = NICHE_OF[f]
        x, y = R.stage(n, 0.0, FACE["niche"][0], label)
        w(f"    place {path} Item frame={f} stop x={x - 22} y={y - 16} sx=0.72 sy=0.72 noinput")
    for line in MOVING.get(level_art.number(label, "main"), []):
        w(line)
    for name in sorted(THROUGH_GATES & {o["name"] for o in room["objects"]}):
        # Its box stops short of the crow perched before room 6's swap board, which says its own.
        box = places[name] if name != "zoom64" else (*places[name][:3], DECOR[6]["decor_bird"][1] - places[name][1])
        idle = f"idle{name[4:]}"
        w(f"    place {idle} Place x={box[0]} y={box[1]} sx={box[2] / 100:.3f} sy={box[3] / 100:.3f} alpha=0")
        if name in GATE_SIGN_OF:
            x, y = level_art.render_under(box, GATE_SIGN_W + 48, 48, bottom=470)
            w(f"    place {idle}_waiting GateSign{name[4:]} x={x} y={y} hidden noinput")
        else:
            lead = level_art.sign_item_width(EXIT_BOARD_TAKES[2]) + 4
            x, y = level_art.render_under(box, 360 + lead, level_art.unarmed_height(EXIT_BOARD_TAKES), bottom=470)
            w(f"    place {idle}_waiting {level_art.unarmed_symbol(*EXIT_BOARD_TAKES)} x={x + lead} y={y} hidden noinput")
    for name, box in sorted(DECOR.get(level_art.number(label, "main"), {}).items()):
        level_art.decoration(w, name, box)
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    zooms = [z for o in room["objects"] for z in [level_art.number(o["name"], "zoom")]
             if z and o["name"] not in CARRIED | THROUGH_GATES]
    level_art.room_refusal_signs(w, SPEC, zooms, places, also=zooms, room=label)
    # An object done with keeps its picture: its seal tells a tap that does nothing from one that
    # still wants something.
    level_art.render_spent_marks(w, zooms, places, SPENT)
# A clue's object bears its lock's sign, no other lock of its room bearing it.
SIGNED_SERVES = {z: n for z, (n, _) in SHOWN.items() if f"zoom{n}" in SIGNED}
level_art.clue_signs_checked(SIGNED, SIGNED_SERVES, set(LOCKS) | set(TAPS), SCENE_OF,
                             set(SIGNED_SERVES) - set(LOCKS) - set(TAPS))
# The ending: down the rope from room 6's cliff, over the room it leaves.
w("  frame main8")
level_art.render_background(w, "main6")
lines("""\
    place eg_promo2 Ending x=150 y=80
    place promoskip LangButton x=600 y=420
  frame main9
  frame main11
  frame main12""")


beside, under = level_art.render_beside, level_art.render_under


# The close-ups: the view's render, the way back, the clip on its object with its lock button or
# progress, the hint, the way to a gate's board, the clue a wall shows, what lies there, and the
# skip panel's and challenges' controls.
HINTS = SPEC.hint_buttons()
CLUES = SPEC.clues()
# The items lying in each niche where its own close-up draws them (their top left, 44 px across the
# middle of the item's glow): what the close-ups showing that niche at their edge draw on it.
LYING_UP_CLOSE = {z: [(f"nb_obj{p['item']}", p["item"], *(lambda x, y: (x - 30, y - 22))(*R.stage(z, 0.0, FACE["niche"][0])), 1.0)
                      for p in row["pickUps"]] for z, row in ZOOMS.items() if row["pickUps"] and f"zoom{z}" in ART}


def plate_at(label):
    """Where close-up `label`'s pair plate stands: at the upper left, or, where a neighbour at the
    close-up's edge lies there, on its own object's upper left corner (over room 5's cabinet beside
    the hand chest, the plate hid the cabinet's ring)."""
    places = ART.get(label, {}).get("places", {})
    x, y, _, _ = places.get(label) or (0, 0, 0, 0)

    def clear(px, py):
        return 0 <= px and 46 <= py and px + 84 <= 724 and py + 84 <= 414 and not any(
            b and b[0] < px + 84 and b[1] < py + 84 and b[0] + b[2] > px and b[1] + b[3] > py
            for name, b in places.items() if name != label)
    # Beside the object, at its left, before on its corner, where it hides a part of it (over the
    # object stands the sign of where its code is).
    for px, py in ((50, 96), (x - 94, y), (x - 94, y + 40)):
        if clear(px, py):
            return px, py
    return x + 10, y + 10
for z, row in ZOOMS.items():
    label = f"zoom{z}"
    w(f"  frame {label}")
    if label in ART:
        level_art.render_background(w, label, f"art_{label}")
        R.neighbour_copies(label, NEIGHBOURS, sym="Puz{}Nb")
    else:   # opened from an item's view: it stands on that view's plain ground
        w("    shape _ rect x=0 y=0 w=800 h=480 fill=#2B2116 shade=#15110D noinput")
    button("downbtn2", 20, 410, 60, 50, "Back")
    if z in SKIPS:
        s = SKIPS[z]
        w(f"    place {s['clip']} Puz{z} x=200 y=70")
        if z in RULES:
            w(f"    place rule {RULES[z]} x=205 y=372 noinput")
        if z in WAKES:
            w(f"    place {s['clip']}_unarmed Wake{z} x=205 y=372 noinput")
        w("    place skip_btn LangButton x=560 y=80")
        button("reset_btn", 570, 130, 90, 36, "Reset")
        w(f"    place mcVideo_{s['video']:02d} Video x=570 y=180")
        if z in CHALLENGES:
            # The countdown stands in the right column, clear of the play bar over the top.
            level_art.challenge_parts(w, "Offer", (200, 150), (550, 264),
                                      "h=24 colour=#F4E6C0 align=center", coin_flag="")
        if z in HINTS:
            w(f"    place {HINTS[z]} Hint x=680 y=410")
        continue
    box = R.box(z) if label in ART else None
    if z in PUZZLES or z in GATES:
        R.place(z, label, f"puz{z}", f"Puz{z}")
    lock = PUZZLES.get(z, {}).get("lock")
    if lock and lock["button"]:
        x, y = beside(box, 70, 84)
        w(f"    place {lock['button']} Lock x={x} y={y}")
    if z in PRESSES:
        progress = (PUZZLES[z]["taps"] or {}).get("progress") or "loadMc"
        x, y = under(box, 120, 20, over=R.prop(z) == "door")
        w(f"    place {progress} Load{PRESSES[z]} x={x} y={y}")
    if label in WAITS:
        high = level_art.unarmed_height(WAITS[label])
        x, y = under(box, 360, high, over=True)   # clear of a chest's wheels and a pad's bar
        w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[label])} x={x} y={y} noinput")
    if z == 7:   # over the door's foot, clear of its sockets and of the used-up sign under it
        x, y = under(box, 360, 44)[0], box[1] + box[3] - 104
        w(f"    place door_order DoorOrder x={x} y={y} hidden noinput")
        for part, wait in (("wait", DOOR_WAIT), ("where", DOOR_WHERE)):
            w(f"    place door_{part} {level_art.unarmed_symbol(*wait)} x={x} y={y + 50} hidden noinput")
    if z in HINTS:
        w(f"    place {HINTS[z]} Hint x=680 y=410")
    if z in GATES and z != 46:   # the final gate leads to its board by the level's own code
        # The board's sign is set in the gate's leaf.
        x, y = R.stage(z, 0.0, FACE["door"][0])
        w(f"    place {GATES[z]['puzzle']} BoardSign x={x - 45} y={y - 30}")
        # Once the board is solved or skipped its sign goes: the gate's seal says it is done with.
        level_art.spent_mark(w, GATES[z]["puzzle"], (x - 45, y - 30, 1), (90, 60))
    if z == 27:   # the wall that shows board 67's finished picture, on its panel
        gw, gh = goal_size(67, 0.6)
        x, y = R.stage(z, 0.0, FACE["panel"][0])
        w(f"    shape _ rect x={x - gw // 2 - 10} y={y - gh // 2 - 10} w={gw + 20} h={gh + 20} radius=8 "
          "fill=#2B2116 alpha=0.85 noinput")
        w(f"    place clue Goal67 x={x - gw // 2} y={y - gh // 2} noinput")
    if z in CLUES:
        x, y = R.stage(z, 0.0, FACE[R.prop(z)][0])
        level_art.view_clue(w, CLUES[z], box=(max(60, x - 200), y - 20, 400))
        if z in PRESS_CLUES:
            # The order drawn as the pad's own numbered stones, one a press: a sequence to tap, not
            # counts of anything.
            digits = CLUES[z].replace(" ", "")
            x0 = x - 15 * len(digits)
            for i, d in enumerate(digits):
                w(f"    place _ Two x={x0 + 30 * i} y={y + 26} sx=0.64 sy=0.64 noinput")
                w(f"    text _ x={x0 + 30 * i + 5} y={y + 31} w=18 h=18 size=13 colour=#F4E6C0 align=center bold "
                  f"noinput \"{d}\"")
    if label in SIGNED:
        if z in PAIR_SIGN:   # on its plate at the upper left, the same on the lock and on its clue
            level_art.sign_plate(w, PAIR_SIGN[z], *plate_at(label))
        elif z in TAPS:   # a pad's keys fill its face: its sign on a plate beside it
            x, y = beside(box, 52, 52)
            w(f"    shape _ rect x={x} y={y} w=52 h=52 {level_art.PANEL} noinput")
            level_art.room_sign(w, SIGNED[label], x + 6, y + 6, 40)
        else:
            draw_sign(label, label)
    # A like object at the edge (a window beside a window) bears its sign as the room shows it,
    # where whole; a lock's or a clue's sign stays on its own close-up, where it pairs the two.
    paired = set(LOCKS) | set(TAPS) | set(SHOWN) | set(PAIR_SIGN)
    if label in ART and z not in paired:
        for nb, nb_box in sorted(ART[label]["places"].items()):
            if nb == label or nb not in SIGNED or not nb_box or int(nb[4:]) in paired:
                continue
            sx, sy, sd = level_art.render_sign_at(nb_box)
            # Not over the pair's plate at the upper left, which is the close-up's own sign.
            px, py = plate_at(label)
            plate = label in SIGNED and z in PAIR_SIGN and sx < px + 84 and sy < py + 84 and sx + sd > px and sy + sd > py
            if 0 <= sx and 46 <= sy and sx + sd <= 724 and sy + sd <= 414 and not plate:
                draw_sign(nb, label)
    for p in row["pickUps"]:
        x, y = R.stage(z, 0.0, FACE["niche"][0])
        w(f"    place {p['path']} Item frame={p['item']} stop x={x - 30} y={y - 22}")
    # What lies on a neighbour at the close-up's edge lies there too, as its room shows it, until
    # taken (the level's code hides it then): the eye niche's close-up drew the next niche empty.
    if label in ART:
        R.lying_beside(z, LYING_UP_CLOSE, 44)
# The item views: each closed by its button below the play bar, with the clip it examines, over a
# plain ground of the temple's dark; the paper of iner4 shows panel 26's order.
CLIPS = {**SPEC["puzzles"], **SPEC["gates"]}
VIEWS = sorted({level_art.number(e["view"], "iner") for e in SPEC["examine"]})
for v in VIEWS:
    view = f"iner{v}"
    w(f"  frame {view}")
    w("    shape _ rect x=0 y=0 w=800 h=480 fill=#2B2116 shade=#15110D noinput")
    button("closeBtn", 640, 52, 80, 40, "Close")
    for name, p in CLIPS.items():
        if p["view"] == view:
            w(f"    place {name} {'FireStick' if name == 'firestick' else name.capitalize()} x=250 y=130")
            if p.get("puzzle"):
                w(f"    place {p['puzzle']} BoardSign x=620 y=300")
    if v == 4:
        w("    place _ StPanel x=240 y=140 sx=2 sy=1.3 noinput")
        w("    text clue x=250 y=200 w=300 h=30 colour=#F4E6C0 size=18 align=center bold noinput "
          f"\"{level_art.answer(PUZZLES[26])}\"")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_plain(w, 3, f"iner{VIEWS[-1]}", 50)
level_art.board_goals(SPEC, out)
level_art.paintings(w)
# The lens shows its code beside the sign it shares with the chest it opens; so does a lock's
# opened clip that shows another's code, under the code, on the frames it shows.
for z, pair in {**({4: PAIR_SIGN[4]} if 4 in PAIR_SIGN else {}), **CODE_SIGN}.items():
    for sym in (f"Puz{z}", f"Puz{z}Copy"):
        at = next((i for i, line in enumerate(out) if line.startswith(f"symbol {sym} ")), None)
        if at is None:
            continue
        end = next((i for i in range(at + 1, len(out)) if out[i].startswith("symbol ")), len(out))
        clue = next((i for i in range(at, end) if out[i].startswith("  text clue ")), None)
        if clue is None:   # a copy showing no code
            continue
        v = dict(t.split("=", 1) for t in out[clue].split() if "=" in t)
        shown = next(t for t in out[clue].split() if t.startswith(("span=", "on=")))
        sign = []
        level_art.room_sign(sign.append, pair, round(float(v["x"]) + float(v["w"]) / 2 - 13),
                            round(float(v["y"]) + float(v["h"])) + 1, 26, indent="  ")
        out[clue + 1:clue + 1] = [f"{line} {shown}" for line in sign]
# A way a solve opens is seen opening, once the last stage on the way is passed (the beetle door
# waits for its presses with its sockets filled), its wooden leaves parting in the door's opening.


def door_opening(n):
    x, y = R.face(n, -0.55, SIZES["door"][1] - 0.24)
    x2, y2 = R.face(n, 0.55, 0.0)
    return x, y, round(x2 - x, 1), round(y2 - y, 1)


level_art.show_ways_opening(out, SPEC, after_stages=True, stone="#7A4C28", dark="#2E1C0E",
                            boxes={sym: door_opening(n) for n in (7, 31, 46) for sym in (f"Puz{n}", f"Puz{n}Copy")})
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 3, locks=True)
# The close-ups an item leaves the bag on after its use (a tool's last use, a lock or panel opened
# with its clue, a gate that takes its scroll) say so as it goes.
level_art.place_used_up(out, [(f"zoom{z}", 400) for z in (2, 6, 7, 13, 26, 29, 32, 35, 38, 42, 47)])
level_art.takes_sign(out, 3, "man", "Man", MAN_TAKES)
level_art.takes_sign(out, 3, "birds", "Birds", BIRDS_TAKES)
level_art.takes_sign(out, 3, "puz56", "Rack", RACK_TAKES)
# The challenge offers stand clear of what their close-ups press; the man's sign gets its held sign.
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Cliff Temple", "معبد الجرف", "Klippetemplet", "Le temple de la falaise", "Der Klippentempel",
        "Ο ναός του γκρεμού", "Il tempio della rupe", "断崖の神殿", "절벽 신전", "Kuil Tebing", "Świątynia na urwisku",
        "O templo do penhasco", "Храм на утёсе", "El templo del acantilado", "Klipptemplet", "Uçurum Tapınağı",
        "Ngôi đền vách đá"]
# The instructions say which items of the bag open at a tap: the scrolls and woods hold codes.
BAG = {"scroll": "scrolls", "cluepaper": "clue paper", "box": "box", "wood piece": "wood piece", "wood": "wood piece",
       "firestick": "firestick"}
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, items_looked_at(blocks(sys.argv[1]), 3, SPEC, BAG), {"Level3.title": named_title(3, NAME), "Level3.backbtn": START, "Offer.ignore_btn": PLAY_FREE, "SlideWords": SLIDE_WORDS, "StepWords": STEP_WORDS, "SwapWords": SWAP_WORDS, "TurnWords": TURN_WORDS, "NextWords": NEXT_WORDS, "ShiftWords": SHIFT_WORDS, "DoorOrder": DOOR_ORDER, "GateSignWords": GATE_SIGN_WORDS, **level_art.decoration_words(), **{f"Wake{n}": t for n, t in WAKES.items()}, **UNARMED_TEXTS, **level_art.used_up_words(),
                                                    **offer_captions(SPEC["challenges"])}),
                         note=False))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(3)) + "\n")
