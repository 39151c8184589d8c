#!/usr/bin/env python3
"""Level 1's art: the sandstone halls in their rendered rooms, close-ups, boards and item views."""
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from functools import partial  # noqa: E402
from caption_blocks import PLAY_FREE, SLIDE_WORDS, START, blocks, items_looked_at, named_title, offer_captions, table, trap_panel_words, worded  # noqa: E402
import caption_blocks  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAPS, SCENE = level_art.opening(1)
# The rooms are rendered (packages/level01/art): each view's background, each object's states as
# layers, and where every object lies in every view that shows it.
ART = level_art.render_manifest(1)
ROOM = {room["name"]: room for room in plan.level_plan(SPEC.d)}
PROP = {o["name"]: o["prop"] for room in ROOM.values() for o in room["objects"]}
NITEMS = len(CAPS) - 1
ICON = {"Coin": "StIconCoin", "CluePaper": "StIconScroll", "Symbol": "StIconSymbol", "Diamond": "StIconGem",
        "Wheel": "StIconWheel", "Belt": "StIconBelt", "Ball": "StIconBall", "Bell": "StIconBell", "Key": "StIconKey"}
# Every clip of the tables by the number in its name, wherever it stands (puz57 is on zoom56).
CLIPS = {level_art.number(c, "puz"): p for c, p in {**SPEC["puzzles"], **SPEC["gates"]}.items()
         if level_art.number(c, "puz")}
GATES = {level_art.number(c, "puz") for c in SPEC["gates"]}
TARGETS = {level_art.number(t["target"], "puz"): t for t in SPEC["sockets"]}
DROPS = {level_art.number(d["target"], "puz") for d in SPEC["drops"]}
SKIPS = {level_art.number(s["view"], "zoom"): s for s in SPEC["skippable"]}
CHALLENGES = {level_art.number(v, "zoom") for v in SPEC["nav"]["challengeViews"]}
ZOOMS = SPEC.views("zoom")
# The close-ups that show a clue: those whose visit sets a flag, and two the level's code reads.
CLUES = {z for z, r in ZOOMS.items() if r["sets"]} | {34, 64}
CODES = SPEC.clues()
# zoom12's picture is the code of zoom19's dials, which turn once it is seen.
CODES[12] = SPEC.answer_of("puz19")
# The clips whose finished state is a lock's clue show its code: zoom15's dial panel (lock 23),
# zoom54's filled sockets (lock 55), zoom60's placed symbol (lock 61).
OPEN_CLUES = {z: text for z, (_, text) in SPEC.clue_clips().items()}
# The papers of the item views give the order of the panel their opening arms (iner1 zoom7's,
# iner2 zoom40's, iner4 zoom41's), and the four clue views of zoom15 a position each of its dial.
ORDER_OF = {t["clue"]: " ".join(re.findall(r"\d+", t["answer"])) for p in SPEC["puzzles"].values()
            for t in [p["taps"]] + [st.get("taps") for st in p["stages"]] if t}
PAPER_ORDER = {v: ORDER_OF[SPEC["puzzles"][f"in{v}"]["solved"]] for v in SPEC.views("iner")
               if SPEC["puzzles"].get(f"in{v}", {}).get("solved") in ORDER_OF}
DIAL15 = "3 1 4 5".split()
CODES.update({z: " ".join(d if j == i else "-" for j in range(len(DIAL15)))
              for i, (z, d) in enumerate(zip((13, 14, 20, 21), DIAL15))})
# Room 4's two code locks both take a code shown in room 3, and room 8's four-wheel and six-wheel
# locks both a code shown in room 8: each lock and its clue bear a sign of their own, in the room
# and up close (signs room_signs gives no other object).
PAIR_SIGN = {19: "fish", 12: "fish", 23: "bird", 15: "bird", 51: "cup", 50: "cup", 55: "peaks", 54: "peaks"}
# Room 6's three-wheel lock opens on its code alone, which no clue flag ties to a view: the tablet of
# zoom34, in the same room and with nothing else to show, bears it, and both bear a sign of their own
# (the room's chest takes a code from its picture too).
CODES[34] = SPEC.answer_of("puz33")
PAIR_SIGN.update({33: "hand", 34: "hand"})
# The clip each close-up shows, where it is not the close-up's own number.
CLIP_OF = {z: z for z in CLIPS}
CLIP_OF.update({56: 57})
CLIP_OF.pop(57)
CLIP_OF.update({z: z for z in SKIPS})
BTN, PANEL = level_art.BTN, level_art.PANEL
out = []
# Where w writes: the package, or a clip's lines gathered to be laid on its object's face.
SINK = [out]


def w(s=""):
    SINK[-1].append(s)


R = level_art.RenderedClips(w, ART, PROP)


button = partial(level_art.button, w)


def kind(n):
    """What a clip is, which names its symbol: a gate, a socket set (stepped where it runs in
    stages), a press panel, a code lock (dials where separate buttons turn it), a receptacle, a
    giver of items, or a board of the skip panel."""
    p = CLIPS.get(n)
    if n in SKIPS:
        return "Board"
    if n in GATES:
        return "Gate"
    if p and p.get("stages"):
        return "Steps"
    if n in TARGETS:
        return "Sock"
    if p and p.get("taps"):
        return "Taps"
    if p and p.get("lock"):
        return "Dials" if p["lock"]["dials"] else "Lock"
    if n in DROPS:
        return "Drop"
    return "Give" if p and p["rewards"] else "Dial"


def sym(n):
    return f"{kind(n)}{n}"


level_art.package_notes(w, """\
Level 1 package: the sandstone halls, in their rendered rooms; every label, child, frame count,
frame label and sound the level's controller uses. Scenes lead on by code; the only scene buttons lead back to the
scene before, so no room can be skipped and no room strands the player.""")
level_art.package_uses(w, 1, "StRoom StDoorway StTorch StIconBall StIconBell StIconBelt "
                             "StIconCoin StIconGem StIconKey StIconScroll StIconSymbol StIconWheel",
                             ["bgloop tone=184 ms=2000 volume=0.3", "voice tone=240 ms=2500 volume=0.4"])
level_art.screen_symbols(w)
level_art.title_word(w)
# The rules of the boards, the traps and the display, in words, on dark plates.
PLATE = "radius=6 fill=#2B2116 alpha=0.75"
for sym, ww, wh in (("TokenWords", 430, 66), ("SlideWords", 330, 44), ("SpikeControls", 470, 40),
                    ("BoardOpens", 280, 40), ("DialWords", 360, 56), ("DialAsleep", 280, 44), ("TallyWords", 360, 40),
                    ("DisplayWords", 360, 50), ("NoteWords", 400, 52), ("GoalWords", 330, 44),
                    ("TurnWords", 330, 44)):
    level_art.word_symbol(w, sym, ww, wh, PLATE)
# A press made while a challenge's offer waits to come up, answered over the board.
level_art.word_symbol(w, "OfferWait", 330, 44, "radius=6 fill=#2B2116 line=#D8AE48 linewidth=1")
# zoom19's dials take the code zoom12's picture shows, which no clue flag ties: its hint says where.
HINT_OVERRIDES = {level_art.number(SPEC.hint_buttons()[19], "mcHint_"):
                  dict(kind="clue", room=level_art.room_of(SPEC, "zoom12"))}
# The disc of zoom15 takes the four split digits: its card shows their plates with the mark they
# share with the disc. The 12-key pad of zoom6 is drawn with its order, the code its pedestal gives.
SPLIT = (13, 14, 20, 21)
DISC_WORDS = [
    "The four plates with this mark give the code, one digit each, in order.",
    "الألواح الأربعة التي تحمل هذه العلامة تعطي الرمز، رقمًا لكل لوح، بالترتيب.",
    "De fire plader med dette mærke giver koden, et ciffer hver, i rækkefølge.",
    "Les quatre plaques portant cette marque donnent le code, un chiffre chacune, dans l'ordre.",
    "Die vier Tafeln mit diesem Zeichen ergeben den Code, je eine Ziffer, der Reihe nach.",
    "Οι τέσσερις πλάκες με αυτό το σημάδι δίνουν τον κωδικό, ένα ψηφίο η καθεμία, με τη σειρά.",
    "Le quattro placche con questo segno danno il codice, una cifra ciascuna, in ordine.",
    "この印のある4枚の板が暗号を示す。1枚に1桁ずつ、順番に。",
    "이 표시가 있는 판 네 개가 암호를 알려 줘요. 판마다 한 자리씩, 차례대로.",
    "Empat plat bertanda ini memberi kod, satu digit setiap satu, mengikut urutan.",
    "Cztery tabliczki z tym znakiem dają kod, po jednej cyfrze, po kolei.",
    "As quatro placas com esta marca dão o código, um dígito cada, pela ordem.",
    "Четыре таблички с этим знаком дают код, по одной цифре, по порядку.",
    "Las cuatro placas con esta marca dan el código, una cifra cada una, en orden.",
    "De fyra plattorna med det här märket ger koden, en siffra var, i ordning.",
    "Bu işaretli dört levha şifreyi verir, her biri bir rakam, sırayla.",
    "Bốn tấm bảng có dấu này cho mã số, mỗi tấm một chữ số, theo thứ tự."]
# What the press boards ask: a piece moves along a groove into an empty place.
TOKEN_WORDS = [
    "Tap a piece, then an empty place joined to it by a groove; the piece stays picked. A tap on another piece only drops it: tap that piece again.",
    "اضغط قطعة، ثم مكانًا فارغًا يصله بها أخدود؛ تبقى القطعة مختارة. ضغط قطعة أخرى يلغي الاختيار فقط: اضغطها مرة أخرى.",
    "Tryk på en brik og derefter på en tom plads, som en rille forbinder med den; brikken forbliver valgt. Et tryk på en anden brik fravælger den blot: tryk på den igen.",
    "Touchez une pièce, puis une place vide reliée à elle par une rainure ; la pièce reste choisie. Toucher une autre pièce la lâche seulement : touchez-la encore.",
    "Tippe eine Figur an, dann einen leeren Platz, der durch eine Rille mit ihr verbunden ist; die Figur bleibt gewählt. Ein Tipp auf eine andere Figur hebt sie nur auf: Tippe diese noch einmal an.",
    "Πάτησε ένα κομμάτι και μετά μια άδεια θέση που ενώνεται μαζί του με αυλάκι· το κομμάτι μένει επιλεγμένο. Ένα πάτημα σε άλλο κομμάτι απλώς το αφήνει: πάτησέ το ξανά.",
    "Tocca un pezzo, poi un posto vuoto collegato a esso da una scanalatura; il pezzo resta scelto. Toccare un altro pezzo lo lascia solo: toccalo di nuovo.",
    "駒をタップし、次に溝でつながった空いた場所をタップ。駒は選ばれたまま。別の駒をタップすると選択が外れるだけなので、もう一度タップ。",
    "말을 누른 뒤, 홈으로 이어진 빈자리를 누르세요. 말은 계속 골라져 있어요. 다른 말을 누르면 선택만 풀려요. 그 말을 한 번 더 누르세요.",
    "Ketik satu kepingan, kemudian tempat kosong yang disambung kepadanya oleh alur; kepingan kekal dipilih. Ketik kepingan lain hanya melepaskannya: ketik kepingan itu sekali lagi.",
    "Dotknij pionka, a potem pustego miejsca połączonego z nim rowkiem; pionek zostaje wybrany. Dotknięcie innego pionka tylko go odznacza: dotknij tamtego jeszcze raz.",
    "Toque numa peça e depois num lugar vazio ligado a ela por um sulco; a peça fica escolhida. Tocar noutra peça só a larga: toque nessa outra vez.",
    "Нажмите на фишку, затем на пустое место, связанное с ней желобком; фишка остаётся выбранной. Нажатие на другую фишку лишь снимает выбор: нажмите на неё ещё раз.",
    "Toca una pieza y luego un lugar vacío unido a ella por una ranura; la pieza sigue elegida. Tocar otra pieza solo la suelta: tócala otra vez.",
    "Tryck på en bricka och sedan på en tom plats som en ränna förbinder med den; brickan förblir vald. Ett tryck på en annan bricka släpper den bara: tryck på den igen.",
    "Bir taşa, sonra ona oluklu bağlı boş bir yere dokun; taş seçili kalır. Başka bir taşa dokunmak yalnızca seçimi bırakır: o taşa bir daha dokun.",
    "Chạm vào một quân, rồi vào chỗ trống nối với nó bằng rãnh; quân vẫn được chọn. Chạm quân khác chỉ bỏ chọn: hãy chạm quân đó lần nữa."]
# The boards whose goal shows behind the switch beside them: what the switch does.
GOAL_WORDS = [
    "The switch at the right shows the goal: make the board look like it.",
    "المفتاح على اليمين يُظهر الهدف: اجعل اللوحة تبدو مثله.",
    "Kontakten til højre viser målet: få brættet til at ligne det.",
    "L'interrupteur à droite montre le but : faites que le plateau lui ressemble.",
    "Der Schalter rechts zeigt das Ziel: Bring das Brett in diese Form.",
    "Ο διακόπτης δεξιά δείχνει τον στόχο: κάνε τον πίνακα να του μοιάζει.",
    "L'interruttore a destra mostra l'obiettivo: fai in modo che il tabellone gli somigli.",
    "右のスイッチで目標が見える。盤をその通りにしよう。",
    "오른쪽 스위치가 목표를 보여줘요. 판을 그와 같게 만드세요.",
    "Sakelar di kanan menunjukkan tujuannya: buat papan tampak seperti itu.",
    "Przełącznik po prawej pokazuje cel: ułóż planszę tak samo.",
    "O interruptor à direita mostra o objetivo: deixe o tabuleiro igual a ele.",
    "Переключатель справа показывает цель: сделайте поле таким же.",
    "El interruptor de la derecha muestra el objetivo: haz que el tablero se le parezca.",
    "Brytaren till höger visar målet: få brädet att se ut så.",
    "Sağdaki düğme hedefi gösterir: tahtayı ona benzet.",
    "Công tắc bên phải cho thấy mục tiêu: hãy làm bàn cờ giống như vậy."]
# The first arrival at a challenge's board waits for its offer, input off: what a press then hears.
OFFER_WAIT = [
    "A moment: the challenge is offered first.",
    "لحظة: يُعرض التحدي أولًا.",
    "Et øjeblik: udfordringen tilbydes først.",
    "Un instant : le défi est proposé d'abord.",
    "Einen Moment: Zuerst wird die Herausforderung angeboten.",
    "Μια στιγμή: πρώτα προτείνεται η πρόκληση.",
    "Un momento: prima viene proposta la sfida.",
    "少々お待ちを。先に挑戦の案内が出ます。",
    "잠시만요. 먼저 도전 제안이 나와요.",
    "Sekejap: cabaran ditawarkan dahulu.",
    "Chwileczkę: najpierw pojawi się wyzwanie.",
    "Um momento: primeiro é proposto o desafio.",
    "Минутку: сначала будет предложено испытание.",
    "Un momento: primero se ofrece el desafío.",
    "Ett ögonblick: utmaningen erbjuds först.",
    "Bir saniye: önce meydan okuma sunulacak.",
    "Chờ chút: thử thách sẽ được đưa ra trước."]
# What a press does on a board whose shapes turn round its buttons.
TURN_WORDS = [
    "Tap a button: the shapes round it each move one place on.",
    "اضغط زرًا: تنتقل الأشكال حوله مكانًا واحدًا.",
    "Tryk på en knap: figurerne rundt om den rykker hver én plads videre.",
    "Touchez un bouton : les formes autour avancent chacune d'une place.",
    "Tippe einen Knopf an: Die Formen um ihn rücken je einen Platz weiter.",
    "Πάτησε ένα κουμπί: τα σχήματα γύρω του προχωρούν μία θέση.",
    "Tocca un pulsante: le forme intorno avanzano di un posto.",
    "ボタンをタップすると、周りの形が一つずつ隣へ動く。",
    "버튼을 누르면 둘레의 모양이 한 칸씩 옮겨가요.",
    "Ketik sebuah tombol: bentuk di sekitarnya masing-masing bergeser satu tempat.",
    "Dotknij przycisku: kształty wokół niego przesuwają się o jedno miejsce.",
    "Toque num botão: as formas à volta avançam cada uma um lugar.",
    "Нажмите кнопку: фигуры вокруг неё сдвинутся на одно место.",
    "Toca un botón: las formas a su alrededor avanzan un lugar cada una.",
    "Tryck på en knapp: formerna runt den flyttar var sin plats vidare.",
    "Bir düğmeye dokun: çevresindeki şekiller birer yer ilerler.",
    "Chạm một nút: các hình quanh nó mỗi hình dời đi một chỗ."]
# The spike grid's controls, under the walkway while it is to be crossed.
SPIKE_CONTROLS = [
    "Tap the arrows to move the explorer. Never stand under a spike while its lamp is red.",
    "اضغط الأسهم لتحريك المستكشف. لا تقف أبدًا تحت شوكة ومصباحها أحمر.",
    "Tryk på pilene for at flytte opdageren. Stå aldrig under en pig, mens dens lampe er rød.",
    "Touchez les flèches pour déplacer l'explorateur. Ne restez jamais sous une pointe dont la lampe est rouge.",
    "Tippe die Pfeile an, um den Forscher zu bewegen. Steh nie unter einer Spitze, solange ihre Lampe rot ist.",
    "Πάτησε τα βέλη για να κινήσεις τον εξερευνητή. Μη στέκεσαι ποτέ κάτω από αιχμή όσο η λάμπα της είναι κόκκινη.",
    "Tocca le frecce per muovere l'esploratore. Non stare mai sotto una punta mentre la sua lampada è rossa.",
    "矢印をタップして探検家を動かす。ランプが赤い間は、とげの下に立たないこと。",
    "화살표를 눌러 탐험가를 움직이세요. 등이 빨간 동안에는 가시 아래에 서 있지 마세요.",
    "Ketik anak panah untuk menggerakkan penjelajah. Jangan berdiri di bawah pancang semasa lampunya merah.",
    "Dotykaj strzałek, by poruszać odkrywcą. Nigdy nie stój pod kolcem, gdy jego lampka jest czerwona.",
    "Toque nas setas para mover o explorador. Nunca fique sob um espigão enquanto a sua lâmpada está vermelha.",
    "Нажимайте стрелки, чтобы двигать исследователя. Не стойте под шипом, пока его лампа красная.",
    "Toca las flechas para mover al explorador. Nunca te quedes bajo un pincho mientras su lámpara esté roja.",
    "Tryck på pilarna för att flytta upptäckaren. Stå aldrig under en pigg medan dess lampa är röd.",
    "Kâşifi hareket ettirmek için oklara dokun. Lambası kırmızıyken asla bir dikenin altında durma.",
    "Chạm mũi tên để di chuyển nhà thám hiểm. Đừng bao giờ đứng dưới gai khi đèn của nó đỏ."]
# What main5's stepping stones ask of the player.
STONE_WORDS = [
    "Tap stone 1, then a stone whose number is under his stone: any other sends him back ashore. While the lamps are red, the blades strike their stones.",
    "اضغط الحجر 1، ثم حجرًا رقمه تحت حجره: أي حجر آخر يعيده إلى الشاطئ. ما دامت المصابيح حمراء تضرب الشفرات حجارتها.",
    "Tryk på sten 1, så på en sten, hvis nummer står under hans sten: enhver anden sender ham i land. Mens lamperne er røde, slår klingerne ned på deres sten.",
    "Touchez la pierre 1, puis une pierre dont le numéro est sous la sienne : toute autre le renvoie au bord. Lampes rouges : les lames frappent leurs pierres.",
    "Tippe Stein 1 an, dann einen Stein, dessen Nummer unter seinem Stein steht: Jeder andere schickt ihn ans Ufer. Solange die Lampen rot sind, schlagen die Klingen auf ihre Steine.",
    "Πάτησε την πέτρα 1, μετά μια πέτρα με αριθμό κάτω από την πέτρα του: κάθε άλλη τον γυρίζει στην όχθη. Όσο οι λάμπες είναι κόκκινες, οι λεπίδες χτυπούν τις πέτρες τους.",
    "Tocca la pietra 1, poi una pietra il cui numero è sotto la sua: ogni altra lo rimanda a riva. Con le lampade rosse le lame colpiscono le loro pietre.",
    "石1をタップし、次は探検家の石の下に番号がある石へ。ほかの石では岸に戻る。ランプが赤い間、刃がその石を打つ。",
    "돌 1을 누른 뒤, 탐험가가 선 돌 아래 번호가 적힌 돌을 누르세요. 다른 돌은 물가로 되돌려요. 등이 빨간 동안 칼날이 제 돌을 내리쳐요.",
    "Ketik batu 1, kemudian batu yang nombornya di bawah batunya: batu lain menghantarnya ke tebing. Semasa lampu merah, bilah memukul batunya.",
    "Dotknij kamienia 1, potem kamienia, którego numer jest pod jego kamieniem: każdy inny odsyła go na brzeg. Gdy lampki są czerwone, ostrza uderzają w swoje kamienie.",
    "Toque na pedra 1 e depois numa pedra cujo número está sob a pedra dele: qualquer outra o manda para a margem. Com as lâmpadas vermelhas, as lâminas batem nas suas pedras.",
    "Нажмите камень 1, затем камень, чей номер под его камнем: любой другой вернёт его на берег. Пока лампы красные, лезвия бьют по своим камням.",
    "Toca la piedra 1 y luego una piedra cuyo número está bajo la suya: cualquier otra lo devuelve a la orilla. Con las lámparas rojas, las cuchillas golpean sus piedras.",
    "Tryck på sten 1, sedan på en sten vars nummer står under hans sten: alla andra skickar honom i land. Medan lamporna är röda slår klingorna ner på sina stenar.",
    "Önce 1. taşa, sonra numarası onun taşının altında yazan bir taşa dokun: başka taş onu kıyıya gönderir. Lambalar kırmızıyken bıçaklar taşlarına iner.",
    "Chạm đá 1, rồi chạm hòn đá có số ghi dưới hòn đá của anh ấy: đá khác đưa anh ấy về bờ. Khi đèn đỏ, lưỡi dao chém xuống đá của nó."]
# main5's flooded pit: what raises the stones out of it, the tiles named as they look (the level's gems are
# the blue cut stones).
FLOOD_WORDS = [
    "The stones lie under water: three symbol tiles in this room's box and its lever raise them.",
    "الحجارة تحت الماء: ثلاث بلاطات رموز في صندوق هذه الغرفة ورافعته ترفعها.",
    "Stenene ligger under vand: tre symbolfliser i rummets kasse og dens håndtag hæver dem.",
    "Les pierres sont sous l'eau : trois tuiles à symbole dans la boîte de cette salle et son levier les lèvent.",
    "Die Steine liegen unter Wasser: drei Symbolplättchen in der Kiste dieses Raums und ihr Hebel heben sie.",
    "Οι πέτρες είναι κάτω από το νερό: τρία πλακίδια με σύμβολα στο κουτί του δωματίου και ο μοχλός του τις σηκώνουν.",
    "Le pietre sono sott'acqua: tre tessere con simbolo nella scatola di questa stanza e la sua leva le sollevano.",
    "石は水の下。この部屋の箱に記号の札を三つ入れ、そのレバーを引けば石が上がる。",
    "돌은 물속에 있어요. 이 방 상자에 기호 타일 세 개를 넣고 레버를 당기면 올라와요.",
    "Batu-batu ada di bawah air: tiga jubin simbol di kotak ruangan ini dan tuasnya mengangkatnya.",
    "Kamienie są pod wodą: trzy płytki z symbolami w skrzynce tej komnaty i jej dźwignia je podnoszą.",
    "As pedras estão debaixo de água: três peças com símbolo na caixa desta sala e a sua alavanca erguem-nas.",
    "Камни под водой: три плитки с символами в ящике этой комнаты и его рычаг поднимут их.",
    "Las piedras están bajo el agua: tres fichas con símbolo en la caja de esta sala y su palanca las levantan.",
    "Stenarna ligger under vatten: tre symbolbrickor i rummets låda och dess spak lyfter dem.",
    "Taşlar su altında: bu odadaki kutuya üç sembol karosu ve kutunun kolu onları kaldırır.",
    "Những hòn đá nằm dưới nước: ba miếng ký hiệu trong hộp của phòng này và cần gạt của nó nâng chúng lên."]
# zoom63's display: what its buttons do.
DISPLAY_WORDS = [
    "Press any button to wake the wooden chest's code lock; its code is on this room's picture.",
    "اضغط أي زر لتوقظ قفل الرمز في الصندوق الخشبي؛ رمزه على لوحة هذه الغرفة.",
    "Tryk på en knap for at vække trækistens kodelås; koden står på rummets billede.",
    "Appuyez sur un bouton pour réveiller la serrure du coffre en bois ; son code est sur le tableau de la salle.",
    "Drück einen Knopf, um das Zahlenschloss der Holztruhe zu wecken; der Code steht auf dem Bild im Raum.",
    "Πάτησε ένα κουμπί για να ξυπνήσεις την κλειδαριά του ξύλινου σεντουκιού· ο κωδικός είναι στον πίνακα.",
    "Premi un pulsante per svegliare la serratura del forziere di legno; il codice è sul quadro della stanza.",
    "ボタンを押すと木の箱の暗号錠が目覚める。暗号はこの部屋の絵にある。",
    "버튼을 누르면 나무 상자의 번호 자물쇠가 깨어나요. 번호는 이 방의 그림에 있어요.",
    "Tekan mana-mana butang untuk menghidupkan kunci kod peti kayu; kodnya pada gambar bilik ini.",
    "Naciśnij przycisk, by obudzić zamek szyfrowy drewnianej skrzyni; szyfr jest na obrazie w komnacie.",
    "Carregue num botão para despertar o cadeado do baú de madeira; o código está no quadro da sala.",
    "Нажмите кнопку, чтобы разбудить кодовый замок деревянного сундука; код — на картине в комнате.",
    "Pulsa un botón para despertar la cerradura del cofre de madera; su código está en el cuadro de la sala.",
    "Tryck på en knapp för att väcka träkistans kodlås; koden finns på rummets bild.",
    "Ahşap sandığın şifreli kilidini uyandırmak için bir düğmeye bas; şifre bu odanın resminde.",
    "Nhấn một nút để đánh thức khóa mã của rương gỗ; mã nằm trên bức tranh của phòng này."]
# The hint of zoom63: what it is for and where the code lies.
DISPLAY_HINT = [
    "Press any button here: it wakes the chest's lock. Its code is on the picture in this room.",
    "اضغط أي زر هنا: فيوقظ قفل الصندوق. رمزه على اللوحة في هذه الغرفة.",
    "Tryk på en vilkårlig knap her: den vækker kistens lås. Koden står på billedet i dette rum.",
    "Appuyez sur un bouton ici : il réveille la serrure du coffre. Son code est sur le tableau de cette salle.",
    "Drück hier irgendeinen Knopf: Er weckt das Schloss der Truhe. Sein Code steht auf dem Bild in diesem Raum.",
    "Πάτησε όποιο κουμπί εδώ: ξυπνά την κλειδαριά του σεντουκιού. Ο κωδικός είναι στον πίνακα του δωματίου.",
    "Premi un pulsante qualsiasi: risveglia la serratura del forziere. Il codice è sul quadro di questa stanza.",
    "ここのボタンをどれか押すと箱の錠が目覚める。暗号はこの部屋の絵にある。",
    "여기 아무 버튼이나 누르면 상자의 자물쇠가 깨어나요. 번호는 이 방의 그림에 있어요.",
    "Tekan mana-mana butang di sini: ia menghidupkan kunci peti. Kodnya pada gambar di bilik ini.",
    "Naciśnij tu dowolny przycisk: budzi zamek skrzyni. Szyfr jest na obrazie w tej komnacie.",
    "Carregue em qualquer botão aqui: desperta o cadeado do baú. O código está no quadro desta sala.",
    "Нажмите здесь любую кнопку: она будит замок сундука. Код — на картине в этой комнате.",
    "Pulsa cualquier botón aquí: despierta la cerradura del cofre. Su código está en el cuadro de esta sala.",
    "Tryck på valfri knapp här: den väcker kistans lås. Koden finns på bilden i det här rummet.",
    "Buradaki herhangi bir düğmeye bas: sandığın kilidini uyandırır. Şifresi bu odadaki resimde.",
    "Nhấn nút bất kỳ ở đây: nó đánh thức khóa rương. Mã nằm trên bức tranh trong phòng này."]
# The hint of zoom35's chest lock: where its code lies and what wakes it, the panel named by the
# star it bears (its buttons turn a disc; "the display" named nothing on the screen).
CHEST_HINT = [
    "Its code is on the picture in this room. The lock wakes once a button of this room's star panel is pressed.",
    "رمزه على اللوحة في هذه الغرفة. يستيقظ القفل بعد ضغط زر في لوحة النجمة بهذه الغرفة.",
    "Koden står på billedet i dette rum. Låsen vågner, når en knap på stjernepanelet i dette rum er trykket.",
    "Son code est sur le tableau de cette salle. La serrure s'éveille dès qu'un bouton du panneau à l'étoile de cette salle est pressé.",
    "Der Code steht auf dem Bild in diesem Raum. Das Schloss erwacht, sobald ein Knopf der Sterntafel dieses Raums gedrückt ist.",
    "Ο κωδικός είναι στον πίνακα του δωματίου. Η κλειδαριά ξυπνά μόλις πατηθεί ένα κουμπί του πίνακα με το αστέρι εδώ.",
    "Il codice è sul quadro di questa stanza. La serratura si sveglia premendo un pulsante del pannello con la stella di questa sala.",
    "暗号はこの部屋の絵にある。この部屋の星の盤のボタンを押すと錠が目覚める。",
    "번호는 이 방의 그림에 있어요. 이 방의 별 판 버튼을 누르면 자물쇠가 깨어나요.",
    "Kodnya pada gambar di bilik ini. Kunci hidup setelah butang panel bintang di bilik ini ditekan.",
    "Szyfr jest na obrazie w tej komnacie. Zamek budzi się po naciśnięciu przycisku tablicy z gwiazdą w tej komnacie.",
    "O código está no quadro desta sala. O cadeado desperta depois de se carregar num botão do painel da estrela desta sala.",
    "Код — на картине в этой комнате. Замок проснётся, когда нажата кнопка панели со звездой в этой комнате.",
    "Su código está en el cuadro de esta sala. La cerradura despierta al pulsar un botón del panel de la estrella de esta sala.",
    "Koden finns på bilden i det här rummet. Låset vaknar när en knapp på stjärnpanelen i det här rummet har tryckts.",
    "Şifresi bu odadaki resimde. Bu odadaki yıldızlı panelin bir düğmesine basılınca kilit uyanır.",
    "Mã nằm trên bức tranh trong phòng này. Khóa thức dậy khi một nút của tấm bảng có ngôi sao trong phòng này được nhấn."]
# What zoom68's board says on its sign while it sleeps, until the torn note is whole (its hint
# shows once awake): the rooms its pieces are found in, from where the flag that wakes it is set.
NOTE_HINT = [
    "The four torn note pieces wake this board: find them in {room}, then look at one in the bag.",
    "توقظها قطع الورقة الأربع من {room}: انظر إلى إحداها في الحقيبة.",
    "De fire stykker af den iturevne seddel vækker brættet: find dem i {room}, og se på et af dem i tasken.",
    "Les quatre morceaux de la note déchirée réveillent ce plateau : trouvez-les ici : {room}, puis regardez-en un dans le sac.",
    "Die vier Stücke des zerrissenen Zettels wecken dieses Brett: Finde sie in {room} und sieh dir eins in der Tasche an.",
    "Τα τέσσερα κομμάτια του σκισμένου σημειώματος ξυπνούν τον πίνακα: βρες τα εδώ: {room}, και κοίτα ένα στην τσάντα.",
    "I quattro pezzi del biglietto strappato svegliano questa tavola: trovali qui: {room}, poi guardane uno nella borsa.",
    "破れたメモの4片がこの盤を目覚めさせる。{room} で見つけたら袋の中で1枚を見よう。",
    "찢어진 쪽지 네 조각이 이 판을 깨워요. {room}에서 찾은 뒤 가방에서 하나를 살펴보세요.",
    "Empat cebisan nota koyak menghidupkan papan ini: cari semuanya di {room}, kemudian lihat satu dalam beg.",
    "Cztery kawałki podartej kartki budzą tę planszę: znajdź je tu: {room} i obejrzyj jeden w torbie.",
    "Os quatro pedaços do bilhete rasgado despertam este tabuleiro: encontre-os em: {room} e veja um na bolsa.",
    "Четыре клочка порванной записки будят это поле: найдите их здесь: {room} — и посмотрите один в сумке.",
    "Los cuatro trozos de la nota rota despiertan este tablero: encuéntralos en: {room} y mira uno en la bolsa.",
    "De fyra bitarna av den rivna lappen väcker brädet: hitta dem i {room} och titta på en i väskan.",
    "Yırtık notun dört parçası bu tahtayı uyandırır: onları şurada bul: {room}, sonra çantada birine bak.",
    "Bốn mảnh giấy rách đánh thức bàn này: tìm chúng ở {room}, rồi xem một mảnh trong túi."]
# The flag the level's data sleeps the board on: the note's view sets it once all its pieces are held.
NOTE_ROOMS = level_art.wake_rooms(SPEC, "i13_hit")
if not NOTE_ROOMS:
    raise ValueError("no room holds the torn note's pieces")
NOTE_HINT = [t.format(room=j.join(r.format(n) for n in NOTE_ROOMS))
             for t, r, j in zip(NOTE_HINT, caption_blocks.ROOM, caption_blocks.ROOM_JOIN)]
# The cards of the panels whose order lies on a paper in the bag: one tap on the item there opens
# its view, and the sealed paper in it opens at a tap of its own.
PAPER_HINT = [
    "Tap this item in the bag to look at it, then tap its sealed paper: the order is inside.",
    "اضغط هذا الغرض في الحقيبة لتنظر إليه، ثم اضغط ورقته المختومة: الترتيب بداخلها.",
    "Tryk på tingen i tasken for at se den, og tryk så på det forseglede papir: rækkefølgen står indeni.",
    "Touchez cet objet dans le sac pour le voir, puis son papier scellé : l'ordre est dedans.",
    "Tippe das Ding in der Tasche an, dann sein versiegeltes Papier: Darin steht die Reihenfolge.",
    "Πάτησε το αντικείμενο στην τσάντα, μετά το σφραγισμένο χαρτί του: μέσα είναι η σειρά.",
    "Tocca l'oggetto nella borsa per guardarlo, poi la sua carta sigillata: dentro c'è l'ordine.",
    "袋の中のこの物をタップして見て、封をされた紙をタップ。中に順番がある。",
    "가방 속 이 물건을 눌러 살펴본 뒤 봉인된 종이를 누르세요. 안에 순서가 있어요.",
    "Ketik barang ini dalam beg untuk melihatnya, kemudian kertas bermeterainya: urutannya di dalam.",
    "Dotknij tego przedmiotu w torbie, potem jego zapieczętowanej kartki: w środku jest kolejność.",
    "Toque neste item na bolsa para o ver e depois no papel selado: a ordem está lá dentro.",
    "Нажмите на предмет в сумке, затем на его запечатанный лист: внутри порядок.",
    "Toca este objeto en la bolsa para mirarlo y luego su papel sellado: dentro está el orden.",
    "Tryck på saken i väskan för att se den och sedan på det förseglade pappret: ordningen står där.",
    "Çantadaki bu eşyaya dokunup bak, sonra mühürlü kâğıdına dokun: sıra içinde.",
    "Chạm vào vật này trong túi để xem, rồi chạm tờ giấy niêm phong: thứ tự nằm bên trong."]
# main7's rings and fires: what they count, so that no one takes them for buttons.
TALLY_WORDS = [
    "A tally, not buttons: a ring clears and a fire goes out for each thing this room gives up.",
    "عدّاد لا أزرار: تختفي حلقة وتنطفئ نار مع كل شيء تعطيه هذه الغرفة.",
    "En optælling, ikke knapper: en ring forsvinder og en ild slukker for hver ting, rummet giver.",
    "Un décompte, pas des boutons : un anneau s'efface et un feu s'éteint pour chaque chose que donne cette salle.",
    "Eine Zählung, keine Knöpfe: Für jedes Ding, das dieser Raum hergibt, verschwindet ein Ring und erlischt ein Feuer.",
    "Μετρητής, όχι κουμπιά: ένας κύκλος σβήνει και μια φωτιά χάνεται για κάθε πράγμα που δίνει το δωμάτιο.",
    "Un conteggio, non pulsanti: un anello sparisce e un fuoco si spegne per ogni cosa che la stanza cede.",
    "ボタンではなく数え札：この部屋で何かを得るたびに、輪が一つ消え、火が一つ消える。",
    "버튼이 아니라 셈판이에요. 이 방에서 무언가를 얻을 때마다 고리 하나와 불 하나가 꺼져요.",
    "Pengiraan, bukan butang: satu gelang hilang dan satu api padam bagi setiap benda yang diberi bilik ini.",
    "To licznik, nie przyciski: za każdą rzecz, którą da ta komnata, znika pierścień i gaśnie ogień.",
    "Uma contagem, não botões: um anel some e um fogo apaga-se por cada coisa que esta sala dá.",
    "Это счёт, а не кнопки: за каждую вещь из этой комнаты исчезает кольцо и гаснет огонь.",
    "Un recuento, no botones: un anillo desaparece y un fuego se apaga por cada cosa que da esta sala.",
    "En räkning, inte knappar: en ring försvinner och en eld slocknar för varje sak rummet ger.",
    "Bunlar düğme değil, sayaç: bu odanın verdiği her şey için bir halka kaybolur, bir ateş söner.",
    "Đây là bảng đếm, không phải nút: mỗi thứ căn phòng này trao, một vòng biến mất và một ngọn lửa tắt."]
# zoom44's cabinet, shut until this room's board is solved: what opens it.
BOARD_OPENS = [
    "Shut: solving this room's board opens it.",
    "مغلق: حلّ لوحة هذه الغرفة يفتحه.",
    "Lukket: løs brættet i dette rum for at åbne det.",
    "Fermé : résoudre le plateau de cette salle l'ouvre.",
    "Zu: Das Lösen des Bretts in diesem Raum öffnet es.",
    "Κλειστό: ανοίγει όταν λύσεις τον πίνακα του δωματίου.",
    "Chiuso: risolvere la tavola di questa stanza lo apre.",
    "閉まっている：この部屋の盤を解くと開く。",
    "닫혀 있어요: 이 방의 판을 풀면 열려요.",
    "Tertutup: selesaikan papan bilik ini untuk membukanya.",
    "Zamknięte: otwiera się po ułożeniu planszy w tej komnacie.",
    "Fechado: resolver o tabuleiro desta sala abre-o.",
    "Закрыто: откроется, когда решите поле в этой комнате.",
    "Cerrado: resolver el tablero de esta sala lo abre.",
    "Stängt: lös brädet i det här rummet så öppnas det.",
    "Kapalı: bu odadaki tahtayı çözünce açılır.",
    "Đang đóng: giải bàn cờ trong phòng này để mở nó."]
# zoom15's disc: how a digit goes in, and, while it sleeps, what wakes it (beside the plates' mark).
DIAL_WORDS = [
    "\u21bb turns the disc to the next digit, \u2713 sets the digit it shows: a lamp lights for each right digit, in order.",
    "\u21bb يدير القرص إلى الرقم التالي، و\u2713 يثبّت الرقم الظاهر: يضيء مصباح لكل رقم صحيح، بالترتيب.",
    "\u21bb drejer skiven til næste ciffer, \u2713 sætter det viste ciffer: en lampe lyser for hvert rigtigt ciffer, i rækkefølge.",
    "\u21bb tourne le disque au chiffre suivant, \u2713 valide le chiffre affiché : une lampe s'allume pour chaque bon chiffre, dans l'ordre.",
    "\u21bb dreht die Scheibe zur nächsten Ziffer, \u2713 setzt die gezeigte Ziffer: Für jede richtige Ziffer leuchtet eine Lampe, der Reihe nach.",
    "Το \u21bb γυρίζει τον δίσκο στο επόμενο ψηφίο, το \u2713 ορίζει το ψηφίο που δείχνει: μια λάμπα ανάβει για κάθε σωστό ψηφίο, με τη σειρά.",
    "\u21bb gira il disco alla cifra seguente, \u2713 fissa la cifra mostrata: una lampada si accende per ogni cifra giusta, in ordine.",
    "回転ボタンで円盤が次の数字へ回り、\u2713で見えている数字を入れる。正しい数字ごとに、順にランプがともる。",
    "회전 버튼은 원판을 다음 숫자로 돌리고, \u2713는 보이는 숫자를 넣어요. 맞는 숫자마다 차례로 등이 켜져요.",
    "\u21bb memutar cakera ke digit seterusnya, \u2713 menetapkan digit yang ditunjukkan: lampu menyala bagi setiap digit betul, mengikut urutan.",
    "\u21bb obraca tarczę na następną cyfrę, \u2713 ustawia widoczną cyfrę: za każdą dobrą cyfrę zapala się lampka, po kolei.",
    "\u21bb roda o disco para o dígito seguinte, \u2713 fixa o dígito mostrado: acende-se uma lâmpada por cada dígito certo, pela ordem.",
    "\u21bb поворачивает диск на следующую цифру, \u2713 ставит показанную цифру: за каждую верную цифру по порядку загорается лампа.",
    "\u21bb gira el disco a la cifra siguiente, \u2713 fija la cifra que muestra: se enciende una lámpara por cada cifra correcta, en orden.",
    "\u21bb vrider skivan till nästa siffra, \u2713 sätter den visade siffran: en lampa tänds för varje rätt siffra, i ordning.",
    "\u21bb diski sonraki rakama çevirir, \u2713 görünen rakamı girer: her doğru rakam için sırayla bir lamba yanar.",
    "\u21bb xoay đĩa sang chữ số kế tiếp, \u2713 đặt chữ số đang hiện: mỗi chữ số đúng, theo thứ tự, một đèn sáng."]
DIAL_ASLEEP = [
    "Locked: it wakes once the four plates with this mark are seen.",
    "مقفل: يستيقظ بعد رؤية الألواح الأربعة التي تحمل هذه العلامة.",
    "Låst: den vågner, når de fire plader med dette mærke er set.",
    "Verrouillé : il s'éveille dès que les quatre plaques portant cette marque ont été vues.",
    "Gesperrt: Sie erwacht, sobald die vier Tafeln mit diesem Zeichen gesehen sind.",
    "Κλειδωμένο: ξυπνά μόλις δεις τις τέσσερις πλάκες με αυτό το σημάδι.",
    "Bloccato: si sveglia dopo aver visto le quattro placche con questo segno.",
    "施錠中：この印のある4枚の板を見ると目覚める。",
    "잠김: 이 표시가 있는 판 네 개를 보면 깨어나요.",
    "Berkunci: ia hidup setelah empat plat bertanda ini dilihat.",
    "Zablokowane: budzi się, gdy zobaczysz cztery tabliczki z tym znakiem.",
    "Bloqueado: desperta depois de ver as quatro placas com esta marca.",
    "Заперто: проснётся, когда вы увидите четыре таблички с этим знаком.",
    "Bloqueado: despierta cuando hayas visto las cuatro placas con esta marca.",
    "Låst: den vaknar när du har sett de fyra plattorna med det här märket.",
    "Kilitli: bu işaretli dört levhayı görünce uyanır.",
    "Đã khóa: nó thức dậy khi đã thấy bốn tấm bảng có dấu này."]
PAD6 = [int(k) for k in re.findall(r"\d+", SPEC["puzzles"]["puz6"]["taps"]["answer"])]
HINT_OVERRIDES.update({
    level_art.number(SPEC.hint_buttons()[15], "mcHint_"): dict(plates=[CODES[z] for z in SPLIT], texts=DISC_WORDS),
    level_art.number(SPEC.hint_buttons()[6], "mcHint_"): dict(keys=(2, 6, PAD6)),
    **{level_art.number(SPEC.hint_buttons()[z], "mcHint_"): dict(texts=PAPER_HINT) for z in (7, 41)},
    # The display of zoom63 and the chest of zoom35: the chest's lock wakes once a button of the
    # display is pressed and the picture of zoom30 seen, which the level's code ties.
    # The locks paired with their clue by a sign: their cards bear it.
    **{level_art.number(SPEC.hint_buttons()[z], "mcHint_"): {**HINT_OVERRIDES.get(
        level_art.number(SPEC.hint_buttons()[z], "mcHint_"), {}), "sign": PAIR_SIGN[z]} for z in (19, 23, 51, 55)},
    # The three-wheel lock's card sends the player to the tablet bearing its sign, not its code.
    level_art.number(SPEC["puzzles"]["puz33"]["hint"], "mcHint_"): dict(
        kind="clue", room=level_art.room_of(SPEC, "zoom34"), code=None, sign=PAIR_SIGN[33]),
    level_art.number(SPEC.hint_buttons()[63], "mcHint_"): dict(kind="clue", target=("lock", 4), texts=DISPLAY_HINT),
    level_art.number(SPEC.hint_buttons()[35], "mcHint_"): dict(texts=CHEST_HINT)})
# The Symbols share one icon and each goes in one place only (room 7's six locks, room 5's box),
# and so do room 8's two Keys (the chest's lock and zoom56's): every one carries a mark of its
# own, in the bag, on its hint card and in the hollow that takes it.
MARKED = ("Symbol", "Key")
# Room 7 lays its tiles side by side: the light colours and the tan, beside the fuller ones (a tan
# dot beside a red square), read as one another there.
MARKS = level_art.own_marks([i for k in MARKED for i, c in enumerate(CAPS) if c == k], apart=True,
                            near=level_art.OWN_MARK_NEAR + (9,))
# No two items that drop targets of their own take look alike (a group of such items only: each
# caption followed by its item's number).
DROP_BOUND = {f: p for f, p in level_art.item_places(SPEC, looked_at=False).items() if isinstance(p, str)}
BOUND_CLASHES = [g for g in level_art.icon_clashes(CAPS, ICON, MARKS, DROP_BOUND)
                 if all(c.rsplit(" ", 1)[-1].isdigit() for c in g)]
assert not BOUND_CLASHES, BOUND_CLASHES
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAPS, ICON, 40, overrides=HINT_OVERRIDES, every_room=True,
                                             marks=MARKS)
HINT_PICS(w)
# The chest of zoom35 waits for two things no plate of it shows (a button of the room's display
# pressed, its picture seen): while it waits, dimmed by the engine, the sign under it says where
# its clue lies, so that a press on its lock button reads as early, not as dead.
WAITS = {v: t for v, t in level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, HINT_OVERRIDES)).items()
         if v == "zoom35"}
assert WAITS, "zoom35's chest lock names no room for its clue"
UNARMED_TEXTS = level_art.unarmed_signs(w, WAITS)
# The chest's lock sleeps, too, until a button of the room's star panel is pressed, which the level's
# code records: while that press is to come, its sign names the panel by the sign it bears (frame 1);
# then it says where the code lies (frame 2). Saying only where the code lies, it refused the right
# code with words that sent the player back to the plate just read.
CHEST_WAKE = "ChestWakes"
CHEST_WAKE_WORDS = [
    "Not ready: press a button of the panel with this sign, in this room, to wake this lock.",
    "غير جاهز: اضغط زرًا في لوحة هذه العلامة بهذه الغرفة ليستيقظ القفل.",
    "Ikke klar: tryk på en knap på panelet med dette tegn, i dette rum, for at vække låsen.",
    "Pas prêt : appuyez sur un bouton du panneau portant ce signe, dans cette salle, pour réveiller cette serrure.",
    "Noch nicht bereit: Drück einen Knopf der Tafel mit diesem Zeichen in diesem Raum, um das Schloss zu wecken.",
    "Δεν είναι έτοιμο: πάτησε ένα κουμπί του πίνακα με αυτό το σημάδι, σε αυτόν τον χώρο, για να ξυπνήσει η κλειδαριά.",
    "Non è pronto: premi un pulsante del pannello con questo segno, in questa sala, per svegliare la serratura.",
    "まだ使えない：この部屋の、この印のある盤のボタンを押すと、この錠が目覚める。",
    "아직 안 됩니다: 이 방에서 이 표시가 있는 판의 버튼을 누르면 이 자물쇠가 깨어나요.",
    "Belum sedia: tekan butang pada panel bertanda ini, di bilik ini, untuk menghidupkan kunci ini.",
    "Jeszcze nie: naciśnij przycisk tablicy z tym znakiem, w tej sali, by obudzić ten zamek.",
    "Ainda não: carregue num botão do painel com este sinal, nesta sala, para despertar este cadeado.",
    "Пока нельзя: нажмите кнопку на панели с этим знаком в этом зале, чтобы разбудить замок.",
    "Aún no: pulsa un botón del panel con este signo, en esta sala, para despertar esta cerradura.",
    "Inte redo: tryck på en knapp på panelen med det här tecknet, i det här rummet, för att väcka låset.",
    "Henüz değil: bu kilidi uyandırmak için bu odadaki, bu işareti taşıyan panelin bir düğmesine bas.",
    "Chưa được: hãy nhấn một nút của tấm bảng có dấu này, trong phòng này, để đánh thức ổ khóa."]
CHEST_WAKE_H = 44
# Room 3's two gates open once their boards are solved, each board an object of the room: up close
# until then, a gate stands shut and names its board by the sign the board bears. Sent on to the
# board at a tap, the sun panel read as the board's own, and the board's recess as a second way in.
SHUT_GATES = {int(z): level_art.number(SPEC["gates"][f"puz{int(z)}"]["puzzle"], "zoom")
              for z in SPEC["art"]["shutGates"][0]}
SHUT_GATE_WORDS = [
    "Shut: solving the board with this sign, in this room, opens it.",
    "مغلق: حلّ اللوحة التي تحمل هذه العلامة في هذه الغرفة يفتحه.",
    "Lukket: løs brættet med dette tegn, i dette rum, for at åbne det.",
    "Fermé : résoudre le plateau portant ce signe, dans cette salle, l'ouvre.",
    "Zu: Das Lösen des Bretts mit diesem Zeichen in diesem Raum öffnet es.",
    "Κλειστό: ανοίγει όταν λύσεις τον πίνακα με αυτό το σημάδι, σε αυτόν τον χώρο.",
    "Chiuso: risolvere la tavola con questo segno, in questa sala, lo apre.",
    "閉まっている：この部屋の、この印のある盤を解くと開く。",
    "닫혀 있어요: 이 방에서 이 표시가 있는 판을 풀면 열려요.",
    "Tertutup: selesaikan papan bertanda ini, di bilik ini, untuk membukanya.",
    "Zamknięte: otwiera się po ułożeniu planszy z tym znakiem, w tej sali.",
    "Fechado: resolver o tabuleiro com este sinal, nesta sala, abre-o.",
    "Закрыто: откроется, когда решите поле с этим знаком в этом зале.",
    "Cerrado: resolver el tablero con este signo, en esta sala, lo abre.",
    "Stängt: lös brädet med det här tecknet, i det här rummet, så öppnas det.",
    "Kapalı: bu odadaki, bu işareti taşıyan tahtayı çözünce açılır.",
    "Đang đóng: giải bàn cờ có dấu này, trong phòng này, để mở nó."]
# Room 4's winch takes its two crosshair discs, then the handle on them: its sign at a tap and at a
# refused drop names what it takes now and where that is found (a bare refusal of the handle said
# nothing of the discs going first). The level's code keeps each sign on the stage reached.
WINCH_DISCS = next(t for t in SPEC["sockets"] if t["target"] == "puz22")
WINCH_DISCS = tuple(i for s in WINCH_DISCS["sockets"] for i in s["items"])
WINCH_ROOMS = tuple(sorted({level_art.item_room(SPEC, i) for i in WINCH_DISCS}))
WINCH_TAKES = [("takes", WINCH_ROOMS if len(WINCH_ROOMS) > 1 else WINCH_ROOMS[0], WINCH_DISCS)] + [
    ("takes", level_art.item_room(SPEC, d["items"][0]), d["items"][0]) for d in SPEC["drops"] if d["target"] == "puz22"]
assert len(WINCH_TAKES) == 2 and all(t[1] for t in WINCH_TAKES), WINCH_TAKES
UNARMED_TEXTS.update(level_art.unarmed_signs(w, {f"winch{i}": t for i, t in enumerate(WINCH_TAKES)}))
# Every other place that takes items from the bag answers a tap, and a drop it refuses, with what
# it takes and the room that is found in: a bare "goes here" on Room 1's coin wheel said nothing of
# its four coins. A set pictures every item it takes side by side, a Symbol bearing its own mark,
# alike items as alike pictures: one coin drawn for the wheel's four holes read as a wheel taking one.
TAKES = level_art.place_takes(SPEC)
TAKES.update({t: v for t, v in level_art.place_takes(SPEC, each=True).items() if isinstance(v[2], tuple)})
del TAKES["puz22"]  # the winch's signs follow its stages (WINCH_TAKES)
UNARMED_TEXTS.update(level_art.unarmed_signs(w, {f"takes.{t}": v for t, v in TAKES.items()}))
frames = dict(caps=CAPS, icons=ICON, nitems=NITEMS, marks=MARKS)
level_art.item_frames(w, "Slot", "shape=rect w=50 h=50 radius=6 fill=#2B2116 line=#6A5336 linewidth=1", 5,
                      **frames)
w("symbol Column autoplay=no")
w(f"  place i1..i{SPEC['slotCount']} Slot x=0 y=0 dy=60")
w("symbol Strip autoplay=no")
w("  place mcContainer Column x=0 y=0")
level_art.item_frames(w, "Flyer", "shape=rect w=50 h=50 radius=6 fill=#2B2116 alpha=0", 5, icon_y=5,
                      **frames)
level_art.item_frames(w, "Item", "shape=ellipse w=44 h=44 fill=#F0CC60 alpha=0.18", 2, **frames)
# The hint button bears its "?", as level 2's does.
level_art.hint_button(w, "tag=HintButton")
level_art.video_button(w, width=90)
w("symbol HitBox autoplay=no shape=rect w=40 h=40 fill=#FFFFFF alpha=0")
level_art.stone_button(w)
w("# A lamp: frame 1 dark, frame 2 lit.")
w("symbol Lamp frames=2 autoplay=no shape=ellipse w=30 h=30 fill=#4A4136 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=3 y=3 w=24 h=24 fill=#FFE08A shade=#F2A33A noinput")
# A socket's hollow, and a socket filled: the item it took set in its ring.
w("symbol Hollow autoplay=no shape=ellipse w=36 h=36 fill=#2B2116 shade=#15110D line=#8C8170 linewidth=2")
for f in sorted({i for t in SPEC["sockets"] for s in t["sockets"] for i in s["items"]}):
    w(f"symbol Socket{f} autoplay=no shape=ellipse w=36 h=36 fill=#2B2116 line=#D8AE48 linewidth=2")
    w(f"  place _ Item frame={f} stop x=2 y=2 sx=0.73 sy=0.73 noinput")


def numbered(name, n, look, dw):
    """A drum or dial whose frames show their own numbers."""
    w(f"symbol {name} frames={n} autoplay=no {look}")
    for f in range(1, n + 1):
        w(f"  text _ x=0 y=10 w={dw} h=30 size=22 colour=#2B2116 align=center bold noinput on={f} \"{f}\"")


DISC_FRAMES = 5
numbered("Dial5", DISC_FRAMES, "shape=ellipse w=50 h=50 fill=#F0CC60 shade=#7A4E1A line=#3A2410 linewidth=2", 50)
numbered("Dial8", 8, "shape=rect w=44 h=50 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2", 44)
numbered("Wheel", 7, "shape=rect w=44 h=50 radius=6 fill=#F0CC60 shade=#7A4E1A line=#3A2410 linewidth=2", 44)
level_art.lock_button(w, "Lock")


def presses(t):
    return len(t["names"] or t["answer"].split("q")[1:])


# Each panel's progress clip runs a step for each right press of its answer.
PANELS = {n: p["taps"] for n, p in CLIPS.items() if p.get("taps")}
PANELS.update({n: st["taps"] for n, p in CLIPS.items() for st in p.get("stages", []) if st.get("taps")})
# A panel's count: a pip for each press of its answer, lit as the right presses go in.
for k, t in sorted({t["progressStep"] * presses(t): t for t in PANELS.values()}.items()):
    level_art.press_pips(w, f"Progress{k}", presses(t), t["progressStep"])


# The pictures of the boards: frame F shows picture F.
w("symbol Piece7 frames=7 autoplay=no shape=ellipse w=46 h=46 fill=#2B2116 line=#8C8170 linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=9 y=9 w=27 h=27 fill=#B23A3A line=#2B2116 linewidth=2 noinput")
w("  frame 2")
w("    shape _ poly x=9 y=9 points=13,0;27,13;13,27;0,13 fill=#2E9C74 line=#2B2116 linewidth=2 noinput")
w("  frame 3")
w("    shape _ poly x=9 y=9 points=13,0;27,27;0,27 fill=#3C64B4 line=#2B2116 linewidth=2 noinput")
w("  frame 4")
w("    shape _ poly x=9 y=9 points=14,0;17,9;26,9;19,15;21,24;14,19;6,24;8,15;1,9;10,9 fill=#F0CC60 line=#2B2116 linewidth=1 noinput")
w("  frame 5")
w("    shape _ rect x=9 y=9 w=27 h=27 radius=3 fill=#E0E0E0 line=#2B2116 linewidth=2 noinput")
w("  frame 6")
w("    shape _ poly x=9 y=9 points=13,0;27,9;21,27;5,27;0,9 fill=#E07A2E line=#2B2116 linewidth=2 noinput")
# Frame 7 is the board's empty place: the bare hollow a piece may move into.
w("symbol Cycle3 frames=3 autoplay=no shape=rect w=40 h=40 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=8 y=8 w=24 h=24 fill=#B23A3A line=#2B2116 linewidth=2 noinput")
w("  frame 2")
w("    shape _ poly x=8 y=8 points=12,0;24,12;12,24;0,12 fill=#2E9C74 line=#2B2116 linewidth=2 noinput")
w("  frame 3")
w("    shape _ poly x=8 y=8 points=12,0;24,24;0,24 fill=#3C64B4 line=#2B2116 linewidth=2 noinput")
w("symbol Pic12 frames=12 autoplay=no shape=rect w=56 h=56 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=11 y=11 w=33 h=33 fill=#B23A3A line=#2B2116 linewidth=2 noinput")
w("  frame 2")
w("    shape _ poly x=11 y=11 points=16,0;33,16;16,33;0,16 fill=#2E9C74 line=#2B2116 linewidth=2 noinput")
w("  frame 3")
w("    shape _ poly x=11 y=11 points=16,0;33,33;0,33 fill=#3C64B4 line=#2B2116 linewidth=2 noinput")
w("  frame 4")
w("    shape _ poly x=11 y=11 points=16,0;20,11;32,11;23,19;26,30;16,23;7,30;10,19;1,11;13,11 fill=#F0CC60 line=#2B2116 linewidth=1 noinput")
w("  frame 5")
w("    shape _ rect x=11 y=11 w=33 h=33 radius=3 fill=#E0E0E0 line=#2B2116 linewidth=2 noinput")
w("  frame 6")
w("    shape _ poly x=11 y=11 points=16,0;33,11;26,33;6,33;0,11 fill=#E07A2E line=#2B2116 linewidth=2 noinput")
w("  frame 7")
w("    shape _ ellipse x=11 y=11 w=33 h=33 fill=#8A4EC0 line=#2B2116 linewidth=2 noinput")
w("  frame 8")
w("    shape _ poly x=11 y=11 points=16,0;33,16;16,33;0,16 fill=#4AB0C0 line=#2B2116 linewidth=2 noinput")
w("  frame 9")
w("    shape _ poly x=11 y=11 points=16,0;33,33;0,33 fill=#C04A8A line=#2B2116 linewidth=2 noinput")
w("  frame 10")
w("    shape _ poly x=11 y=11 points=16,0;20,11;32,11;23,19;26,30;16,23;7,30;10,19;1,11;13,11 fill=#7A9A3A line=#2B2116 linewidth=1 noinput")
w("  frame 11")
w("    shape _ rect x=11 y=11 w=33 h=33 radius=3 fill=#D8D8A0 line=#2B2116 linewidth=2 noinput")
w("  frame 12")
w("    shape _ poly x=11 y=11 points=16,0;33,11;26,33;6,33;0,11 fill=#5A5A5A line=#2B2116 linewidth=2 noinput")
TILES = [
    "  frame 1",
    "    shape _ ellipse x=12 y=12 w=36 h=36 fill=#B23A3A line=#2B2116 linewidth=2 noinput",
    "  frame 2",
    "    shape _ poly x=12 y=12 points=18,0;36,18;18,36;0,18 fill=#2E9C74 line=#2B2116 linewidth=2 noinput",
    "  frame 3",
    "    shape _ poly x=12 y=12 points=18,0;36,36;0,36 fill=#3C64B4 line=#2B2116 linewidth=2 noinput",
    "  frame 4",
    "    shape _ poly x=12 y=12 points=18,0;22,12;35,12;25,20;29,33;18,25;7,33;11,20;1,12;14,12 fill=#F0CC60 line=#2B2116 linewidth=1 noinput",
    "  frame 5",
    "    shape _ rect x=12 y=12 w=36 h=36 radius=3 fill=#E0E0E0 line=#2B2116 linewidth=2 noinput",
    "  frame 6",
    "    shape _ poly x=12 y=12 points=18,0;36,12;28,36;7,36;0,12 fill=#E07A2E line=#2B2116 linewidth=2 noinput",
]
# The tiles of the slide boards: the same pictures, one fewer than the board has places; the last
# frame is the empty place, a dark hollow a tile slides into.
for n in (5, 6):
    w(f"symbol Tile{n} frames={n} autoplay=no shape=rect w=60 h=60 radius=6 fill=#A0947F shade=#6B6152 "
      "line=#2E2820 linewidth=2")
    for line in TILES[:2 * (n - 1)]:
        w(line)
    w(f"  frame {n}")
    w("    shape _ rect x=5 y=5 w=50 h=50 radius=4 fill=#2B2116 shade=#15110D noinput")
w("# A switch: frame 1 off, frame 2 on.")
w("symbol Toggle frames=2 autoplay=no shape=rect w=50 h=40 radius=8 fill=#5A5044 line=#2E2820 linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=6 y=8 w=24 h=24 fill=#A0947F noinput")
w("  frame 2")
w("    shape _ ellipse x=20 y=8 w=24 h=24 fill=#3FC08E noinput")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116 line=#F2A33A linewidth=2")
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#F0CC60 shade=#9A6A2C line=#5A3E14 linewidth=2")

# ---- The close-ups' clips, by kind: what each holds comes from its row (sockets, wheels, buttons,
# the items it hands out at its end).
OWN_KIND = {15: "Dials"}
BOARD_SOLVED = {s["solved"] for s in SPEC["skippable"]}   # the dial panel its own code arms
# The digit each button of zoom63's panel turns its disc to.
DIAL_TURNS = {1: 3, 2: 2, 3: 4, 4: 5}
STEPS = {22: ("a1:1,a2:3,a3:6,a4:10", 3), 29: ("a1:1,a2:5,a3:10", 4), 40: ("a1:1,a2:5,a3:10", 4)}
TAP_ROWS = {6: (6, 10, 10, 50, 48), 7: (4, 40, 60, 0, 60), 41: (4, 10, 40, 60, 48)}   # per row, x, y, dy, dx
ORDER = ["Gate", "Sock", "Steps", "Drop", "Give", "Taps", "Dials", "Lock", "Dial"]


def kind_of(n):
    return OWN_KIND.get(n) or kind(n)


def rewards(n, on=10):
    """The items clip n gives, along its foot."""
    r = CLIPS[n]["rewards"]
    x0, dx = (10, 46) if len(r) > 4 else (20, 50)
    y = 150
    for i, f in enumerate(r):
        w(f"  place obj{f} Item frame={f} stop x={x0 + dx * i} y={y} on={on}")


def socket_row(n, until, guides=True):
    """The sockets of clip n in a row across its face: each a hollow, its socket (shown by the
    level once filled) on frames 1 to `until`, every item in place once the set is done. With
    `guides` (the close-up), the item that fits stands faint in each hollow; a scene's copy, drawn
    small, shows its hollows bare, where a faint item read as one already set."""
    row = TARGETS[n]["sockets"]
    x0 = round(150 - (45 * len(row) - 9) / 2)
    for i, s in enumerate(row):
        item = s["items"][0]
        w(f"  place _ Hollow x={x0 + 45 * i} y=40 noinput")
        if guides:
            # The item that fits, faint in its hollow until it is set there.
            w(f"  place _ {ICON[CAPS[item]]} x={x0 + 45 * i + 5} y=45 sx=0.65 sy=0.65 alpha=0.5 noinput "
              f"span=1..{until}")
        if item in MARKS:
            MARKS[item](w, x0 + 45 * i + 8, 48, 20, "  ", f" span=1..{until}")
        w(f"  place {s['clip']} Socket{item} x={x0 + 45 * i} y=40 span=1..{until}")
        w(f"  place _ Socket{item} x={x0 + 45 * i} y=40 noinput span={until + 1}..10")


def laid_face(n):
    """The face of its object clip n's layout is laid on (render_face's middle, width, height)."""
    z = ON[n]
    # A pad's keys take the panel's whole face, so that each is large enough to press.
    return (1.85, 1.3, 1.0) if kind_of(n) == "Taps" and R.prop(z) == "panel" else FACE[R.prop(z)]


def layout_px(n):
    """Stage pixels to a unit of close-up n's clip layout (300 x 220), as laid_clip lays it on its
    object up close."""
    z = ON[n]
    return R.laid_on(z, laid_face(n))[2] * level_art.render_clip_at(R.box(z))[2]


def clip_symbol(n, face=PANEL, name=""):
    """The clip of close-up n; `face` and `name` (a suffix) give the scene's copy of it."""
    k, p = kind_of(n), CLIPS[n]
    w()
    if k == "Gate":
        staged = bool(p["steps"])
        labels = (" labels=a2:10,a3:20" if staged else " labels=a2:10") if p["opened"] else ""
        w(f"symbol Gate{n}{name} frames={20 if staged else 10}{labels} autoplay=no shape=rect w=300 h=220 {face}")
        if staged:
            w("  place hit1 Two x=120 y=80 span=10..20")
    elif k == "Steps":
        labels, until = STEPS[n]
        w(f"symbol Steps{n}{name} frames=10 labels={labels} autoplay=no shape=rect w=300 h=220 {face}")
        if not name:
            # A face that draws nothing takes no press: a tap on the winch reached nothing and never
            # said what it takes. Its press box, under all it draws, until its items are in.
            w(f"  place _ Place x=0 y=0 sx=3 sy=2.2 alpha=0 span=1..{until}")
        socket_row(n, until, guides=not name)
        if n == 22 and not name:
            # Between the wheels once both are in, the belt it waits for (faint, then set), and the
            # rings of a tap on the frame where a press turns the gears.
            # The belt's slot, cut in the drum as large as the belt and rimmed in gold: a faint
            # outline the size of a finger tip went unseen, and a tap on it reached nothing.
            belt = next(d["items"][0] for d in SPEC["drops"] if d["target"] == "puz22")
            w(f"  shape slot rect x=106 y=76 w=88 h=68 radius=8 fill=#15110D line=#F2C46A linewidth=3 "
              f"span={until}..{until}")
            w(f"  place _ {ICON[CAPS[belt]]} x=120 y=80 sx=1.5 sy=1.5 alpha=0.6 noinput span={until}..{until}")
            w(f"  place _ {ICON[CAPS[belt]]} x=120 y=80 sx=1.5 sy=1.5 noinput span={until + 1}..10")
        # A stage a press on the clip passes is a lever, with the rings of a tap on its knob.
        at = dict(kv.split(":") for kv in labels.split(","))
        for st in p["stages"]:
            if st["clickKey"] and not st.get("taps") and not name:
                on = f"on={at[st['label']]}"
                # The object's face takes the press (the render draws it; this draws nothing).
                w(f"  place _ Place x=0 y=0 sx=3 sy=2.2 alpha=0 {on}")
                w(f"  shape _ rect x=142 y=140 w=16 h=64 radius=4 fill=#2E2820 noinput {on}")
                w(f"  shape _ rect x=146 y=132 w=8 h=56 radius=3 fill=#8C8170 shade=#4A4136 noinput {on}")
                for d, o in ((44, 0.35), (26, 0.6)):
                    w(f"  shape _ ellipse x={150 - d // 2} y={136 - d // 2} w={d} h={d} fill=#F2A33A opacity={o} "
                      f"line=#9A6A2C linewidth=2 noinput {on}")
                w(f"  shape _ ellipse x=142 y=128 w=16 h=16 fill=#D8AE48 shade=#9A6A2C noinput {on}")
        for st in p["stages"]:
            if st.get("taps"):
                count = len(st["taps"]["buttons"])
                w(f"  place q1..q{count} Two x=60 y=120 dx=80 span={until + 1}..9")
                if name or count != 2:
                    for i in range(count):
                        w(f"  text _ x={60 + 80 * i} y=150 w=44 h=14 size=12 bold align=center colour=#2B2116 "
                          f"noinput span={until + 1}..9 \"{i + 1}\"")
                else:
                    # Up close, the numbers its code names stand beside the two buttons, outside the
                    # pair, as large as the room's words: printed on the buttons they came out 7 px.
                    u = 1 / layout_px(n)
                    box, gap = round(26 * u, 1), round(4 * u, 1)
                    for i, bx in enumerate((60 - gap - box, 60 + 80 + 44 + gap)):
                        by = round(120 + 22 - box / 2, 1)
                        w(f"  shape _ rect x={round(bx, 1)} y={by} w={box} h={box} radius={round(5 * u, 1)} "
                          f"{level_art.CLUE_PLATE['#F4E6C0']} noinput span={until + 1}..9")
                        w(f"  text press{i + 1} x={round(bx, 1)} y={by} w={box} h={box} size={round(20 * u, 1)} bold "
                          f"align=center colour=#F4E6C0 noinput span={until + 1}..9 \"{i + 1}\"")
    elif k == "Sock":
        w(f"symbol Sock{n}{name} frames=10 autoplay=no shape=rect w=300 h=220 {face}")
        if not name:
            # Its press box, under all it draws, while it waits: a face that draws nothing took no
            # tap, and the set never said what it takes.
            w("  place _ Place x=0 y=0 sx=3 sy=2.2 alpha=0 span=1..1")
        socket_row(n, 1, guides=not name)
    elif k == "Taps":
        w(f"symbol Taps{n}{name} frames=10 autoplay=no shape=rect w=300 h=220 {face}")
        per, x, y, dy, dx = TAP_ROWS[n]
        buttons = p["taps"]["buttons"]
        for r in range(0, len(buttons), per):
            w(f"  place {buttons[r]}..{buttons[min(r + per, len(buttons)) - 1]} Two x={x} y={y + dy * (r // per)} "
              f"dx={dx} span=1..1")
        level_art.stone_numbers(w, len(buttons), x, y, dx, per, dy)
    elif k == "Dials" and not p["lock"]:
        w(f"symbol Dials{n}{name} frames=10 autoplay=no shape=rect w=300 h=220 {face}")
        w("  place r1 Dial5 x=20 y=20 span=1..1")
        w("  place b1 Two x=90 y=20 span=1..1")
        w("  place z1 Two x=150 y=20 span=1..1")
        # The buttons say what they do: turn the disc on, set the digit it shows. The lamps, one
        # per digit, lie on a plate like the split plates of the code, under the mark they share.
        for x, sign in ((90, "\u21bb"), (150, "\u2713")):
            w(f"  shape _ rect x={x + 6} y=26 w=32 h=32 radius=4 fill=#A0947F noinput span=1..1")
            w(f"  text _ x={x} y=30 w=44 h=26 size=22 bold align=center colour=#2B2116 noinput span=1..1 \"{sign}\"")
        w(f"  shape _ rect x=10 y=92 w=204 h=46 {level_art.GOAL_LOOK} noinput span=1..1")
        w("  place n1..n4 Lamp x=20 y=100 dx=50 span=1..1")
        level_art.split_mark(w, 222, 20, 46, indent="  ", suffix=" span=1..10")
    elif k == "Dials":
        lock = p["lock"]
        w(f"symbol Dials{n}{name} frames=10 autoplay=no shape=rect w=300 h=220 {face}")
        w(f"  place {lock['prefix']}1..{lock['prefix']}{lock['wheels']} Dial8 x=20 y=20 dx=60 span=1..1")
        w(f"  place {lock['dials']}1..{lock['dials']}{lock['wheels']} Two x=20 y=90 dx=60 span=1..1")
    elif k == "Lock":
        lock = p["lock"]
        w(f"symbol Lock{n}{name} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=220 {face}")
        w(f"  place {lock['prefix']}1..{lock['prefix']}{lock['wheels']} Wheel x=10 y=30 dx=48 span=1..1")
    elif k == "Dial":
        w(f"symbol Dial{n}{name} frames=2 autoplay=no shape=rect w=300 h=220 {face}")
        w("  place d1 Dial5 x=20 y=20")
        w("  place n1..n4 Two x=20 y=100 dx=60")
        # Under each button, the digit its press turns the disc to (the level's code's dial63): a
        # first press turning the disc from 1 to 3 read as one press counted twice.
        for b, digit in DIAL_TURNS.items() if not name else ():
            w(f"  shape _ rect x={20 + 60 * (b - 1) + 6} y=148 w=32 h=28 radius=5 fill=#2B2116 alpha=0.85 noinput")
            w(f"  text to{b} x={20 + 60 * (b - 1)} y=150 w=44 h=24 size=18 bold align=center colour=#F4E6C0 "
              f"noinput \"{digit}\"")
    elif k == "Give":
        # No face of its own: the cupboard or niche the close-up shows is the thing, which stands
        # open on what it gives once its clip ends.
        w(f"symbol {k}{n}{name} frames=10 autoplay=no shape=rect w=300 h=220 fill=#000000 alpha=0")
        if not name:
            if p.get("solved") in BOARD_SOLVED:
                # Shut till a board of its room is solved: it says so while shut.
                w("  place _ BoardOpens x=10 y=172 noinput span=1..9")
    else:
        # A drop's hollow is cut in its object's own face, which shows round it (no plate over it).
        look = "fill=#000000 alpha=0" if k == "Drop" else face
        w(f"symbol {k}{n}{name} frames=10 autoplay=no shape=rect w=300 h=220 {look}")
        if k == "Drop":
            if not name:
                # Its press box while it waits, as a set's.
                w("  place _ Place x=0 y=0 sx=3 sy=2.2 alpha=0 span=1..1")
            # The hollow the item goes in, the item set in it once given.
            item = next(d["items"][0] for d in SPEC["drops"] if d["target"] == f"puz{n}")
            level_art.drop_slot(w, item)
            if not name:
                # The item that fits, faint in the hollow until it is given.
                w(f"  place _ {ICON[CAPS[item]]} x=130 y=80 alpha=0.5 noinput span=1..1")
            if item in MARKS:
                # The mark of the one item it takes, large in the hollow until that item is in.
                MARKS[item](w, 138, 88, 24, "  ", " span=1..1")
    # The code a clip shows once done is drawn up close on a plate of the stage's size (laid_clip):
    # written in the clip, it came out a third of the size of the room's other clue plates.
    if not (k == "Give" and not name):  # up close, R.items draws what it gives (laid_clip)
        rewards(n)


FACE, SLOTS_AT = level_art.RENDER_FACE, level_art.RENDER_SLOTS_AT


def in_slots(z, lock, dials):
    """Close-up z's lock's wheels in the slots its object's render cut; the buttons that turn them
    (`dials`) over them, one above each."""
    R.in_slots(z, lock["wheels"], lock["prefix"], "Dial8" if dials else "Wheel", lock["dials"] if dials else None)


# The object each clip stands on (puz57 on zoom56's seal).
ON = {n: 56 if n == 57 else n for n in CLIPS}


def box_middle(box, wide, high, fy=0.5):
    """The corner of a thing `wide` x `high` centred across an object's `box`, its middle `fy` of
    the way down."""
    x, y, bw, bh = box
    return round(x + (bw - wide) / 2), round(y + bh * fy - high / 2)


def under(box, wide, high):
    """Where a thing `wide` x `high` stands under an object lying at `box` in its close-up, clear of
    the play bar, the strip and the back button."""
    x, y, bw, bh = box
    return max(100, min(round(x + bw / 2 - wide / 2), 722 - wide)), min(round(y + bh + 6), 440 - high)


def lock_button_at(box):
    """Where the lock button of a close-up's object lying at `box` stands: beside it."""
    return beside(box, 80, 86)


def beside(box, wide, high):
    """Where a thing `wide` x `high` stands beside an object lying at `box` in its close-up: to its
    right where that keeps clear of the strip, else to its left; level with the object's middle."""
    x, y, bw, bh = box
    bx = x + bw + 14 if x + bw + 14 + wide < 722 else max(4, x - 14 - wide)
    return round(bx), round(max(48, min(y + bh / 2 - high / 2, 414 - high)))


OPEN_CLUE_PLATE = (260, 48)


def open_clue_at(z):
    """Where on close-up z's stage the plate of the code its clip shows once done stands: under a
    seal, whose balls and tokens fill its face; at the top of any other object's face, over what
    its opened state shows below."""
    box = ART[f"zoom{z}"]["places"][f"zoom{z}"]
    wide, high = OPEN_CLUE_PLATE
    if R.prop(z) == "seal":
        return under(box, wide, high)
    return box_middle(box, wide, high, 0)[0], box[1] + 4


def open_clue(n, z):
    """Clip n's code, shown from its frame 10 on, on a clue plate of close-up z as large on the
    stage as the room's other clue plates, wherever the clip is laid and however small."""
    cx, cy, k, _ = level_art.render_clip_at(R.box(z))
    (x, y), (wide, high) = open_clue_at(z), OPEN_CLUE_PLATE

    def u(v):
        return round(v / k, 1)
    w(f"  shape _ rect x={u(x - cx)} y={u(y - cy)} w={u(wide)} h={u(high)} radius={u(6)} fill=#E9DCB5 "
      f"shade=#C8B888 line=#6A5336 linewidth={u(2)} noinput on=10")
    w(f"  text clue x={u(x - cx + 10)} y={u(y - cy + 4)} w={u(wide - 20)} h={u(high - 8)} size={u(24)} bold "
      f"align=center colour=#2B2116 noinput on=10 \"{level_art.signs_apart(OPEN_CLUES[n])}\"")


def disc_range(z, lines):
    """Beside the disc of close-up z's dial panel, level with its middle, the digits it runs
    through (wheel_range's words): its button turns it from 1 to its last frame's number and round
    again, and a player counting presses from the digit he wanted did not know where it came back
    to 1. At its left: over it stands the panel's word of what wakes it, under it the lamps."""
    line = next(ln for ln in lines if ln.startswith("  place r1 "))
    x, y, k = (float(re.search(f" {key}=([-\\d.]+)", line).group(1)) for key in ("x", "y", "sx"))
    wide, high = 50 * k, 16 * R.range_k(z)
    R.wheels_range(z, x - wide - 3, y + (50 * k - high) / 2, wide, DISC_FRAMES, every=True)


def laid_clip(n, name=""):
    """Clip n (its scene's copy with `name` "Scene") drawn by clip_symbol in its 300 x 220 layout,
    laid on the face of its object as rendered in the view it stands in, RENDER_UNITS wide on the
    object's box: the object's rendered state (open, filled) shown from the clip's end on."""
    z = ON[n]
    view = f"zoom{z}" if not name else f"main{SCENE[z]}"
    lines = []
    SINK.append(lines)
    clip_symbol(n, "fill=#000000 alpha=0", name)
    SINK.pop()
    head = next(i for i, line in enumerate(lines) if line.startswith("symbol "))
    m = re.match(r"symbol (\S+) frames=(\d+)( labels=\S+)? autoplay=no", lines[head])
    sym, frames = m.group(1), int(m.group(2))
    for line in lines[:head]:
        w(line)
    R.head(sym, z, frames, m.group(3) or "")
    R.state(z, view, f"10..{frames}")
    face = laid_face(n)
    lock = CLIPS[n].get("lock")
    slots = lock and SLOTS_AT.get(R.prop(z))
    laid = level_art.laid_lines(lines[head + 1:], *R.laid_on(z, face))
    for line in laid:
        # A code lock's wheels (and the buttons that turn them) stand in the slots the render cut.
        if not (slots and re.match(rf"  place ({lock['prefix']}|{lock['dials'] or '-'})1\.\.", line)):
            w(line)
    if slots:
        in_slots(z, lock, kind_of(n) == "Dials")
    if n in OPEN_CLUES and not name:
        open_clue(n, z)
    if kind_of(n) == "Dials" and not lock and not name:
        disc_range(z, laid)
    if kind_of(n) == "Give" and not name:
        # What a niche or cupboard gives stands in it as large as the items of the other close-ups:
        # laid on the narrow niche, Room 7's first tile came out a third of their size.
        R.items(z, CLIPS[n]["rewards"], z=R.middle(z))


for k in ORDER:
    for n in sorted(CLIPS):
        if n not in SKIPS and kind_of(n) == k:
            laid_clip(n)
            # The scene's copy: the same clip, lying on its object in its room.
            laid_clip(n, "Scene")

# The close-ups show the neighbours their renders hold at their edges as they stand: each the room's
# copy of the clip on it, drawn as the neighbour's own close-up renders it (room 1's gem seal stood
# empty beside the eye pad once its gems were in, room 4's chest shut beside the other once opened).
# A gate is shown where its render draws its state, without its way on (zoom8's second door's
# button), which its own close-up alone works. A chest's copy carries its wheels, which the engine
# turns as the chest's own: where the stage's edge, the play bar or the strip would cut one, its
# digits would misread, and they stand hidden there, the chest opened as it stands.
COPIED = [c for c in sorted(CLIPS) if c not in SKIPS]
CLIP_ON = {ON[c]: c for c in COPIED}
R.clips = set(CLIP_ON)


def scene_of(c):
    return f"{kind_of(c)}{{}}Scene"


def nb_of(c):
    return f"{kind_of(c)}{{}}Nb"


BESIDE = {z: R.neighbours(z, sorted(ON[c] for c in COPIED if R.changes(ON[c]))) for z in ZOOMS if f"zoom{z}" in ART}
# What the room's copy alone carries, its hot-spot (hit1) too, stays off the neighbours' copies.
ROOM_ONLY = re.compile(rf"{R.ROOM_ONLY.pattern}|\s+place hit1 ")
R.beside_copies(out, BESIDE, level_art.WAITING_AREA, ROOM_ONLY, copy=scene_of, sym=nb_of, clip=CLIP_ON)

# ---- The boards of the skip panel: their cells, as many as the board has places, and buttons.
PIECE_SIZE = {"Piece7": 46, "Cycle3": 40, "Tile5": 60, "Tile6": 60}
TILE_K = 0.75
TRIANGLE = [(10, 10), (130, 10), (70, 80), (190, 80), (130, 150), (250, 150)]
BOARDS = {
    65: ("Piece7", "w=300 h=270", [(60 + 70 * c if r % 2 == 0 else 95 + 70 * c, 10 + 50 * r)
                                    for r in range(5) for c in range(3 if r % 2 == 0 else 2)]),
    66: ("Cycle3", "w=320 h=200", [(10 + 44 * (i % 7), 10 + 46 * (i // 7)) for i in range(28)]),
    68: ("Tile5", "w=260 h=220", TRIANGLE),
    69: ("Tile6", "w=320 h=220", TRIANGLE),
}
for n, s in sorted(SKIPS.items()):
    b = s["board"]
    w()
    if n == 67:
        w(f"symbol Board67 frames=2 autoplay=no shape=rect w=380 h=240 {PANEL}")
        half = b["places"] // 2
        w(f"  place q1..q{half} Pic12 x=10 y=10 dx=60 span=1..1")
        w(f"  place q{half + 1}..q{b['places']} Pic12 x=10 y=70 dx=60 span=1..1")
        w(f"  place n1..n{b['buttonCount'] - 1} Two x=30 y=140 dx=60 span=1..1")
        w(f"  place n{b['buttonCount']} Two x=160 y=190 span=1..1")
        # On each button, the places it turns, on a map of the board's two rows.
        mw, mh = level_art.group_map_size(2, half)
        for k, group in enumerate(b["groups"], 1):
            bx, by = (30 + 60 * (k - 1), 140) if k < b["buttonCount"] else (160, 190)
            level_art.group_map(w, bx + (44 - mw) // 2, by + (44 - mh) // 2, 2, half, group, suffix=" span=1..1")
        continue
    piece, size, at = BOARDS[n]
    w(f"symbol Board{n} frames=2 autoplay=no shape=rect {size} {PANEL}")
    if b.get("links"):
        # Which places a piece may go between: a groove joins them, under the pieces.
        half = PIECE_SIZE[piece] / 2
        level_art.board_links(w, [(x + half, y + half) for x, y in at], b["links"], extra=" span=1..1")
    # A slide board's tiles stand smaller than their places, about the same middles, so that the
    # slanting grooves between them run clear: between tiles the size of their places they showed
    # only where two corners met.
    k = TILE_K if piece.startswith("Tile") else 1
    inset = PIECE_SIZE[piece] * (1 - k) / 2
    for c in range(1, b["places"] + 1):
        x, y = at[c - 1]
        size = f" sx={k} sy={k}" if k != 1 else ""
        w(f"  place q{c} {piece} x={x + inset:g} y={y + inset:g}{size} span=1..1")

# ---- The clue paper, the traps, the doors and the ending story.
w()
for v in SPEC.views("iner"):
    if f"in{v}" in SPEC["puzzles"]:
        w(f"symbol Paper{v} frames=10 labels=a1:2 autoplay=no shape=rect w=240 h=160 radius=6 fill=#E9DCB5 "
          "shade=#C8B888 line=#6A5336 linewidth=2")
        level_art.sealed_paper(w, 240, 160)
        if v in PAPER_ORDER:
            w(f"  text clue x=20 y=60 w=200 h=40 size=24 bold align=center colour=#2B2116 noinput on=10 "
              f"\"{PAPER_ORDER[v]}\"")
# The torn note of iner3 is the clue of zoom68's board: each piece holds the board's places in
# small, and on the place that is its own the tile the goal wants there; the four pieces together
# show the whole goal.
NOTE_GOAL = SKIPS[68]["board"]["goal"]
for i in range(1, 5):
    w(f"symbol NotePiece{i} autoplay=no shape=poly points=0,4;30,0;62,5;92,1;118,6;116,46;119,86;80,82;44,88;"
      "12,84;2,86;5,44 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=1")
    for p, (x, y) in enumerate(TRIANGLE[:len(NOTE_GOAL)], 1):
        px, py = 14 + round(x * 0.36), 5 + round(y * 0.36)
        w(f"  shape _ rect x={px} y={py} w=22 h=22 radius=2 fill=#C8B888 line=#6A5336 linewidth=1 noinput")
        if p == i:
            w(f"  place _ Tile5 frame={NOTE_GOAL[p - 1]} stop x={px} y={py} sx=0.367 sy=0.367 noinput")
# Asleep, zoom68's board shows what it waits for: the torn note's outline, each piece in its place
# once held (frame 2), else the room where it is found; then the note looked at in the bag.
NOTE_ITEMS = [f for f in (level_art.number(t["when"], "obj_taken") for t in SPEC["views"]["iner3"]["showWhen"]) if f]
for i, f in enumerate(NOTE_ITEMS, 1):
    w(f"symbol NoteSlot{i} frames=2 autoplay=no shape=rect w=72 h=53 fill=#000000 alpha=0")
    w("  frame 1")
    w("    shape _ rect x=0 y=0 w=72 h=53 radius=4 fill=#15110D alpha=0.55 line=#E9DCB5 linewidth=1 noinput")
    w(f"    place _ {ICON[CAPS[f]]} x=3 y=2 sx=0.4 sy=0.4 noinput")
    w(f"    place _ {level_art.ROOM_WORD[0].format(level_art.item_room(SPEC, f))} x=4 y=20 noinput")
    w("  frame 2")
    w(f"    place _ NotePiece{i} x=0 y=0 sx=0.6 sy=0.6 noinput")
w(f"symbol NoteWait autoplay=no shape=rect w=176 h=206 {PANEL}")
for i in range(len(NOTE_ITEMS)):
    w(f"  place p{i + 1} NoteSlot{i + 1} x={14 + 76 * (i % 2)} y={12 + 57 * (i // 2)}")
w(f"  place _ {ICON['CluePaper']} x=22 y=144 noinput")
w("  shape _ ellipse x=40 y=132 w=40 h=40 fill=#7FD8F0 alpha=0.35 line=#D8AE48 linewidth=4 noinput")
w("  shape _ poly x=72 y=164 points=0,4;4,0;22,18;18,22 fill=#9A6A2C noinput")
w(f"  shape _ poly x=100 y=144 {level_art._ARROW} noinput")
w("  shape _ rect x=148 y=146 w=16 h=16 radius=2 fill=#3C64B4 noinput")
w("  shape _ rect x=148 y=164 w=16 h=16 radius=2 fill=#2E9C74 noinput")
w()
w("# A slab of the walkway under the spikes: frame 1 empty, frame 2 the explorer standing on it.")
w("symbol Cell frames=2 autoplay=no shape=rect w=60 h=60 radius=4 fill=#B59466 shade=#6A5336 line=#3A2E22 linewidth=2")
w("  shape _ rect x=6 y=6 w=48 h=6 radius=2 fill=#D2B688 alpha=0.6 noinput")
w("  frame 2")
level_art.explorer(w, 10, 20)
w("  place man_hit HitBox x=10 y=10")
w()
# The arrows of main2 in the order of its step table: up, right, down, left.
ARROW_SIGNS = ["\u25b2", "\u25b6", "\u25bc", "\u25c0"]
w("# main2's clue card: shut, a folded card with a question sign; open, what the arrows do, in words")
w("# and in a slab's picture, on a plate over the room's floor clear of the arrows.")
w("symbol SpikeWords languages autoplay=no shape=rect w=300 h=70 radius=6 fill=#2B2116 alpha=0")
w("symbol SpikeCard frames=2 autoplay=no shape=rect w=50 h=40 fill=#000000 alpha=0")
w("  shape _ rect x=0 y=0 w=50 h=40 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  text _ x=0 y=6 w=50 h=28 size=22 bold align=center colour=#2B2116 noinput \"?\"")
w("  frame 2")
w("    shape _ rect x=-440 y=44 w=470 h=92 radius=8 fill=#2B2116 line=#D8AE48 linewidth=2")
w("    shape _ rect x=-430 y=54 w=56 h=56 radius=4 fill=#B59466 shade=#6A5336 line=#3A2E22 linewidth=2 noinput")
w("    text _ x=-428 y=56 w=16 h=14 size=11 bold colour=#3A2E22 noinput \"1\"")
w(f"    text _ x=-440 y=112 w=76 h=18 size=12 bold align=center colour=#F4E6C0 noinput \"{ARROW_SIGNS[1]}3 {ARROW_SIGNS[3]}2\"")
w("    place clu SpikeWords x=-360 y=56")
w()

w("# The iron spike each trap drops from its housing in the beam.")
w("symbol SpikeHead autoplay=no")
w("  shape collar rect x=6 y=-10 w=28 h=10 fill=#4A4136 noinput")
w("  shape tip poly x=0 y=0 points=0,0;40,0;20,40 fill=#C8CCD4 shade=#6A707A line=#3A3E46 linewidth=1 noinput")
w("  place nail_hit HitBox x=0 y=0")
w()
# A spike strikes once in a loop of two seconds. The spikes over the slabs a step further along
# the walkway strike half a second later than those before them: a wave that runs ahead of the
# explorer, so that he crosses one slab at a time, stepping on each as its lamp turns green.
STRIKE_FRAMES, STRIKE_LAG = 60, 15
w(f"symbol Strike frames={STRIKE_FRAMES} frametext=none")
# Under its housing, the spike's lamp: red from a few frames before it drops until it is back up,
# green while the slab under it is safe to cross.
level_art.trap_lamp(w, 12, -6, danger=(5, 13), frames=STRIKE_FRAMES)
# Up, its tip clears the slab under it and the numbers over it: the walkway lies low under the
# room's objects, with no height for a longer drop.
w("  place mc2 SpikeHead x=0 y=-40")
w("    key 9 y=30")
w("    key 14 y=-40")
w()


def walkway_steps(steps):
    """How many steps each slab lies from the first along the walkway's step table."""
    far, todo = {1: 0}, [1]
    for cell in todo:
        for to in steps[cell - 1]:
            if to and int(to) not in far:
                far[int(to)] = far[cell] + 1
                todo.append(int(to))
    return far


# Spike k hangs over slab k + 1; its strike starts its loop late by the slabs it lies along.
SPIKE_FAR = walkway_steps(SPEC["art"]["spikeSteps"])
for k in range(1, 7):
    lag = (SPIKE_FAR[k + 1] - 1) * STRIKE_LAG
    w(f"symbol Spike{k} frames=2 autoplay=no shape=rect w=60 h=12 radius=3 fill=#4A4136 shade=#2E2820")
    w("  shape slot rect x=16 y=4 w=28 h=6 fill=#15110D noinput")
    w(f"  place mc1 Strike x=10 y=20 frame={(-lag) % STRIKE_FRAMES + 1}")
w()
level_art.life_panel(w, "LifePanel", "trapouttxt", "txt1", wide=260, high=160)
w()
w("# What lies over the traps' ways until they open: a fallen slab, a portcullis, the flooded pit;")
w("# the explorer waiting on the ledge.")
w("symbol Slab autoplay=no shape=rect w=60 h=60 radius=4 fill=#A08860 shade=#5A4630 line=#2E2820 linewidth=2")
w("  shape _ poly x=10 y=8 points=0,0;14,18;8,30;22,50 fill=#000000 alpha=0 line=#3A2E22 linewidth=1 noinput")
w("# The seal on the far slab while the spikes are still to be passed: red, struck through, flat,")
w("# no button; the tick takes its place once they are passed.")
w("symbol SpikeOpen autoplay=no shape=ellipse w=22 h=22 fill=#B23A3A shade=#6A1E1E line=#F4E6C0 linewidth=2")
w("  shape _ poly x=4 y=4 points=0,2;2,0;14,12;12,14 fill=#F4E6C0 noinput")
w("  shape _ poly x=4 y=4 points=12,0;14,2;2,14;0,12 fill=#F4E6C0 noinput")
w("# The tick painted on the far slab once the spikes are passed: a mark, flat, no button.")
w("symbol SpikeDone autoplay=no")
w("  shape _ poly x=0 y=0 points=0,8;4,5;7,9;14,0;18,3;7,16 fill=#3FC08E line=#1E6A4E linewidth=1 noinput")
w("symbol Portcullis autoplay=no shape=rect w=60 h=60 fill=#15110D alpha=0.55")
for x in range(4, 60, 13):
    w(f"  shape _ rect x={x} y=0 w=4 h=60 fill=#5A5A5A shade=#2E2E2E noinput")
for y in (14, 40):
    w(f"  shape _ rect x=0 y={y} w=60 h=3 fill=#5A5A5A noinput")
level_art.word_symbol(w, "StoneWords", 490, 40, "radius=6 fill=#2B2116 alpha=0.75")
# The flooded pit over the stones, with what raises them in the place of the stones' own words.
level_art.word_symbol(w, "FloodWords", 500, 40, "radius=6 fill=#2B2116 alpha=0.75")
# The stones stand right of the way back's doorway, the blades over them clear of it.
STONE_X, STONE_DX = 180, 70
w("symbol Water autoplay=no shape=rect w=540 h=110 fill=#000000 alpha=0")
w("  shape _ rect x=0 y=0 w=540 h=68 radius=10 fill=#2E5A6A shade=#1A2E3A noinput")
w("  shape _ rect x=54 y=14 w=180 h=2 fill=#8CC0D0 alpha=0.6 noinput")
w("  shape _ rect x=288 y=34 w=198 h=2 fill=#8CC0D0 alpha=0.6 noinput")
# Its words stand up on the back wall over the pit (the pit lies low, under the room's objects),
# and go with the water.
w(f"  place _ FloodWords x={150 - (STONE_X - 10)} y=-330 noinput")
# Each stone's number, and under it the stones a step from it reaches (the trap's own table, not
# the row the stones are drawn in); under the ledge, the stone the first step takes. Shown once
# the stones have risen, with the stones' words.
w("symbol StoneMarks autoplay=no")
for k, to in enumerate(SPEC["art"]["stoneLinks"]):
    w(f"  text _ x={STONE_X + 42 + STONE_DX * k} y=342 w=16 h=16 size=13 bold align=center colour=#2B2116 noinput "
      f"\"{k + 1}\"")
    w(f"  text _ x={STONE_X + STONE_DX * k} y=371 w=60 h=16 size=12 bold align=center colour=#F4E6C0 noinput "
      f"\"\u2192{' '.join(str(int(t)) for t in to)}\"")
w("  text _ x=14 y=371 w=60 h=16 size=12 bold align=center colour=#F4E6C0 noinput \"\u21921\"")
w("symbol Explorer autoplay=no")
level_art.explorer(w, 10, 16, indent="  ")
w()
w("# A stepping stone: frame 1 empty, frame 2 the explorer standing on it.")
w("symbol Stone frames=2 autoplay=no shape=ellipse w=60 h=40 fill=#A0947F shade=#5A5044 line=#2E2820 linewidth=2")
w("  frame 2")
w("    shape _ ellipse x=6 y=6 w=48 h=28 fill=#2E4A5A alpha=0.6 noinput")
level_art.explorer(w, 10, -6)
w("  place hit1 HitBox x=10 y=0")
w()
# A blade swinging down on its arm from the ceiling and back.
w("symbol Blade frames=75 labels=a1:10,a2:40,a3:75 frametext=none shape=rect w=10 h=50 fill=#000000 alpha=0")
w("  shape arm rect x=3 y=-240 w=4 h=200 fill=#4A4136 noinput")
w("    key 7 y=-140")
w("    key 13 y=-240")
w("  shape edge poly x=-20 y=-40 points=0,0;50,0;40,12;10,12 fill=#C8CCD4 shade=#6A707A line=#3A3E46 linewidth=1 noinput")
w("    key 7 y=60")
w("    key 13 y=-40")
w("  place hit1 HitBox x=-5 y=60")
w("  place hit2 HitBox x=-5 y=-200")
w("  place hit3 HitBox x=-5 y=-200")
# High on its arm, over it, the blade's lamp: red from a few frames before it swings down until it
# is up again, green while the stone under it is safe.
level_art.trap_lamp(w, -3, -80, danger=(3, 12), frames=75)
w()
# The exit doors, RENDER_UNITS wide on their rendered boxes: shut as the render shows them (frames
# 1-9), open as its open layer (frame 10); main5's takes the press over its leaf.
for label, inst in sorted({d["view"]: d["clip"] for d in SPEC["doors"]}.items()):
    box = ART[label]["places"][inst]
    labels = " labels=a2:10" if label == "main5" else ""
    w(f"symbol Door{label[4:]} frames=10{labels} autoplay=no shape=rect w={level_art.RENDER_UNITS} "
      f"h={level_art.render_clip_at(box)[3]} fill=#000000 alpha=0")
    level_art.render_layer(w, ART, f"{label}.{inst}.open", box, " span=10..10")
    if label == "main5":
        x, y = level_art.render_face(box, "door", -0.5, 2.2)
        x2, y2 = level_art.render_face(box, "door", 0.5, 0.2)
        w(f"  button mdh1 x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} fillalpha=0.01")
    w()
w("# A brazier between the marks of main7: burning, or cold on its last frame.")
w("symbol Brazier frames=10 autoplay=no shape=rect w=60 h=80 fill=#000000 alpha=0")
w("  shape bowl poly x=4 y=44 points=0,0;52,0;40,20;12,20 fill=#6A5336 shade=#3A2E22 noinput")
w("  shape foot rect x=24 y=64 w=12 h=16 fill=#3A2E22 noinput")
w("  shape flame poly x=12 y=4 points=18,0;36,40;0,40 fill=#F2A33A shade=#C0392B noinput span=1..9")
w("  shape core poly x=22 y=22 points=8,0;16,22;0,22 fill=#FFE08A noinput span=1..9")
w("  shape ash rect x=14 y=38 w=32 h=6 radius=3 fill=#4A4136 noinput on=10")
# A ring cut in the wall's stone (flat, no raised face: it is no button).
w("symbol Mark autoplay=no shape=ellipse w=60 h=60 fill=#000000 alpha=0")
w("  shape _ ellipse x=10 y=10 w=40 h=40 fill=#000000 alpha=0 line=#3A2E22 linewidth=5 noinput")
w("  shape _ ellipse x=12 y=12 w=36 h=36 fill=#000000 alpha=0 line=#D2B688 linewidth=1 noinput")
w()
w("symbol Voice frames=80 autoplay=no frametext=none")
w("  sound-at 2 voice stream")
w()
w("symbol VoiceHolder autoplay=no")
w("  place mc Voice x=0 y=0")
w()
# The ending's line, as wide as the picture lets a sentence run.
w("symbol EndLine languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
w("symbol Movie frames=80 labels=a1:2,a2:80 autoplay=no shape=rect w=500 h=300 radius=10 fill=#1C2433 shade=#0B0E14 line=#C9A04A linewidth=2 mask")
w("  place _ StRoom x=0 y=0 sx=0.625 sy=0.52 noinput")
w("  place _ StDoorway x=205 y=40 sx=0.65 sy=0.65 noinput")
w("  place _ StTorch x=120 y=70 noinput")
w("  place _ StTorch x=350 y=70 noinput")
w("  place dia1 EndLine x=20 y=248")
w("  place promo_sound VoiceHolder x=0 y=0")
w()
level_art.life_panel(w, "LifePanel2", "trapouttxt", "txt3", wide=260, high=160)
w()
# The scenes: rooms whose hot-spots stand where such things stand, each drawn as what it opens
# and none twice alike; the ways back and on; the items lying free, in the hollow of what holds
# them; what a close-up's clip shows of its state, on its object; the traps.
SPOTS = {1: [1, 2, 3, 4, 65, 5, 6, 7], 2: [8, 66, 9, 10], 3: [11, 12, 13, 14, 15, 16, 17, 18, 67, 68, 40],
         4: [19, 20, 21, 22, 23, 24, 25], 5: [26, 27, 28, 29, 64], 6: [30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 63],
         7: [42, 43, 44, 45, 46, 47, 48, 49, 69], 8: [50, 51, 52, 53, 54, 55, 56], 9: [57, 58, 59, 60, 61, 62]}
WAY_ON = {1: "The way on once zoom7's door is open (hidden before), so a player who went back can return.",
          2: "The way on once zoom10's door is open.", 3: None}
DOOR = {d["view"]: d["clip"] for d in SPEC["doors"]}
LYING = SPEC.lying()


# ---- The level timeline.
w("symbol Level1 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#1C2433 shade=#0B0E14 noinput")
# The title stands in the level's room.
level_art.render_background(w, "main1", "room", " span=start..cong", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN), heading=lambda: level_art.title_plate(w))
# Beside the line naming the items that open at a tap, the bag's picture of one.
w("    shape _ rect x=688 y=156 w=44 h=44 radius=6 fill=#2B2116 line=#6A5336 linewidth=1 noinput")
w(f"    place _ {ICON['CluePaper']} x=690 y=158 sx=0.8 sy=0.8 noinput")
w("  frame game")

def trap_spikes():
    # The walkway crosses the free floor under the room's objects: slabs in a row, the beam the
    # spikes hang from just over them (beam, spikes and the arrows' steps go once the trap is
    # passed, by the level's code: left striking, they read as a board still to be played); the arrows at the right under the way on, the controls in
    # words and the clue card high on the back wall, over the objects.
    w("    shape _ rect x=56 y=380 w=548 h=72 radius=4 fill=#3A2E22 noinput")
    w("    shape beam rect x=110 y=352 w=490 h=10 radius=3 fill=#5A4630 shade=#2E2820 noinput")
    for k in range(9):
        w(f"    place q{k + 1} Cell x={60 + 60 * k} y=400 sx=0.8 sy=0.8")
    # Each slab's number, and over it where each arrow takes the explorer from it: the arrows
    # follow the trap's own step table, not the row the slabs are drawn in.
    steps = SPEC["art"]["spikeSteps"]
    for k in range(9):
        # As large as the room's words: drawn in a 10 px type they could be read only zoomed in.
        w(f"    text _ x={61 + 60 * k} y=404 w=18 h=18 size=14 bold colour=#3A2E22 noinput \"{k + 1}\"")
        moves = " ".join(f"{ARROW_SIGNS[a]}{int(to)}" for a, to in enumerate(steps[k]) if to)
        w(f"    text steps{k + 1} x={57 + 60 * k} y=381 w=58 h=18 size=14 bold align=center colour=#F4E6C0 noinput "
          f"\"{moves}\"")
    for k in range(6):
        w(f"    place i{k + 1} Spike{k + 1} x={120 + 60 * k} y=360 sx=0.8 sy=0.8")
    # Up, right, down, left, as a cross: each button's arrow is drawn on it.
    for k, (bx, by) in enumerate(((646, 364), (686, 400), (646, 436), (606, 400))):
        button(f"n{k + 1}", bx, by, 38, 32, ARROW_SIGNS[k], "size=20 ")
    # The controls in words, gone with them once the trap is passed; the clue card's open plate
    # lies over them.
    w("    place spikewords SpikeControls x=160 y=100 noinput")
    w("    place ghint SpikeCard x=660 y=46")
    # The fallen slab lies on the floor under the niche it goes with. mas1, which goes once the
    # walkway is crossed, is the far slab's red seal, where the tick then shows: a slab lying apart
    # that went with the crossing vanished for no reason a player could see.
    # Flat, its foot clear of the spikes' heads over the beam, where standing it hid the third.
    w("    place mx2 Slab x=225 y=308 sx=0.8 sy=0.45 noinput")
    w("    place mas1 SpikeOpen x=566 y=401 noinput")
    w("    place spikedone SpikeDone x=569 y=404 noinput hidden")
    # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
    w("    place txt LifePanel x=200 y=46 hidden")
    w("    place tskip1 LangButton x=20 y=46")


def trap_blades():
    # The flooded pit of stones on the free floor under the room's objects, the blades swinging
    # down over it; its words up on the back wall, over the objects.
    w("    place man1 Explorer x=20 y=360")
    w("    place mx5 Portcullis x={} y={} sx={:.3f} sy={:.3f}".format(
        *ART["main5"]["places"][DOOR["main5"]][:2], *(v / 60 for v in ART["main5"]["places"][DOOR["main5"]][2:])))
    w(f"    shape _ rect x={STONE_X - 16} y=372 w={STONE_DX * 6 + 92} h=76 radius=24 fill=#1E3A48 shade=#0E1E26 noinput")
    for k in range(7):
        w(f"    place n{k + 1} Stone x={STONE_X + STONE_DX * k} y=390")
    w("    place stonemarks StoneMarks x=0 y=60 noinput")
    for k in range(6):
        w(f"    place i{k + 1} Blade x={STONE_X + 30 + STONE_DX * k} y=320")
    # On the back wall, what the stones ask once risen: a step while the blade over the next stone
    # is up; the water's own words stand there till then.
    w("    place stonewords StoneWords x=150 y=50 noinput")
    w(f"    place mn5 Water x={STONE_X - 10} y=380")
    w("    place txt2 LifePanel2 x=270 y=60 hidden")
    w("    place tskip1 LangButton x=20 y=100")


def tally7():
    """The items main7's tally counts, in its order: the k-th clears ring zk and puts out fire
    firk, as the level's tables tie them. Each ring and its fire count the same item, and the
    tally counts every item the room gives up, each once."""
    view = SPEC["views"]["main7"]
    rings = {level_art.number(h["path"], "z"): h["when"] for h in view["hideWhen"] if level_art.number(h["path"], "z")}
    fires = {level_art.number(t["path"], "fir"): t["flag"] for t in view["states"] if level_art.number(t["path"], "fir")}
    assert rings == fires and sorted(rings) == list(range(1, len(rings) + 1)), "main7: a ring and its fire count apart"
    items = [level_art.number(rings[k], "obj_taken") for k in sorted(rings)]
    given = sorted(f for f in range(1, NITEMS + 1) if level_art.item_room(SPEC, f) == 7)
    assert sorted(items) == given, f"main7's tally counts {items}, the room gives up {given}"
    return items


def fires():
    """The rings of main7 and a fire beside each, in a row along the wall's foot under the room's
    chests, clear of the strip."""
    # The rings are state clips, no hot-spots: carved in the wall's foot under the chests, they take
    # no tap. In each, the picture of the item that clears it, left when it clears: the tally says
    # what it counted, at its left.
    for k, f in enumerate(tally7()):
        x = 300 + 64 * k
        w(f"    place _ Item frame={f} stop x={x + 9} y={414} sx=0.4 sy=0.4 noinput")
        w(f"    place z{k + 1} Mark x={x} y=405 sx=0.6 sy=0.6 noinput")
        w(f"    place fir{k + 1} Brazier x={x + 36} y=405 sx=0.45 sy=0.45 noinput")
    w("    place tallywords TallyWords x=16 y=412 sx=0.75 sy=0.75 noinput")


TRAPS = {2: trap_spikes, 5: trap_blades, 7: fires}




# Signs tell a room's like objects apart; a lock and its clue bear their pair's sign instead. Any
# other clue's object bears the sign of the lock it opens, no other lock of its room bearing it:
# signed as like objects alone, room 6's sun panel gave the leaf chest's code, room 1's unsigned
# seal the eye pad's, and room 9's moon seal that of the room's one chest, which bears no sign
# (a lock alone of its kind is not signed: its clue bears none either).
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
MACHINES = set(SPEC.locks()) | set(SPEC.taps())
SIGNED, _, _ = level_art.clue_signs(SPOTS, {z for zs in SPOTS.values() for z in zs}, PROP, SERVES,
                                    bear=set(SERVES) - MACHINES, paired=PAIR_SIGN)
level_art.clue_signs_checked(SIGNED, SERVES, MACHINES, {f"zoom{z}": s for s, zs in SPOTS.items() for z in zs},
                             set(SERVES) - MACHINES)


def sign_at(z, box):
    """(x, y, d) of the sign close-up z's object bears where it lies at `box`: a seal's by its rim,
    clear of its hollows; a pad's at its foot, under the buttons that fill its face and hid it
    there (the eye pad's, whose seal bears its sign); a drop target's under its hollow."""
    x, y, d = level_art.render_sign_at(box, z in DROPS or z in TAP_ROWS or z in SIGN_LOW, PROP[f"zoom{z}"])
    return x, y + round(box[3] * SIGN_LOWER.get(z, 0)), d


# Close-ups whose buttons stand high on the object's face, where its sign stood half under them.
SIGN_LOW = {15}
# Pads whose sign at the foot still met the last row of buttons: lower by this share of the object.
SIGN_LOWER = {41: 0.07}


for s, spots in SPOTS.items():
    label = f"main{s}"
    room = ROOM[label]
    places = ART[label]["places"]
    # A door the player opens up close (room 2's, room 7's) is a hot-spot over its rendered door,
    # a way out of the room's own (main5's, main9's) its door's clip there.
    objects = [dict(o, prop="hot-spot") if o["prop"] == "door" and o["name"].startswith("zoom") else o
               for o in room["objects"]]
    level_art.render_scene(w, dict(room, objects=objects), ART, door=f"Door{s}")
    for z in spots:
        if f"zoom{z}" in SIGNED:
            level_art.room_sign(w, SIGNED[f"zoom{z}"], *sign_at(z, places[f"zoom{z}"]))
    # An item lying free shows on the object whose close-up holds it; the tap goes to the object.
    for t in SPEC["views"][label]["hideWhen"]:
        f = level_art.number(t["path"], "obj")
        if f:
            z = next(z for z, item in LYING.items() if item == f and z in spots)
            x, y = box_middle(places[f"zoom{z}"], 30, 30, 0.62)
            w(f"    place obj{f} Item frame={f} stop x={x} y={y} sx=0.68 sy=0.68 noinput")
    if s in WAY_ON and WAY_ON[s]:
        w(f"    # {WAY_ON[s]}")
    copies = [c for c in sorted(CLIPS) if SCENE.get(ON[c]) == s and c not in SKIPS]
    for c in copies:
        # The clip's state shows on its object, taking no press of its own.
        R.place(ON[c], label, f"puz{c}", f"{kind_of(c)}{c}Scene", " noinput nochildinput")
    if s in TRAPS:
        TRAPS[s]()
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here".
    level_art.room_refusal_signs(w, SPEC, spots, places, also=spots, room=label)
w("  frame main10")
w("    place pr1 Movie x=150 y=60")
# Under the picture, clear of the inventory's column.
w("    place promoskip LangButton x=530 y=372")
# The close-ups: the way back, what lies there, the clip with its hint, lock button and progress,
# the clue, and the controls of the skippable boards and the challenges.
HINTS = SPEC.hint_buttons()





# The neighbours' copies of each close-up, laid over its picture once the waiting locks' signs
# are placed: a copy stands where the picture drew its neighbour already, so a sign keeps the place
# beside its own lock it had, rather than leaving for the far edge, over the neighbour it misnamed.
BESIDE_LINES = {}
for z, row in ZOOMS.items():
    label = f"zoom{z}"
    w(f"  frame {label}")
    c = CLIP_OF.get(z)
    level_art.render_background(w, label, f"art_{label}")
    SINK.append(BESIDE_LINES.setdefault(label, []))
    R.neighbour_copies(label, BESIDE.get(z, []), sym=nb_of, clip=CLIP_ON)
    SINK.pop()
    box = ART[label]["places"][label]
    x, y = (200, 90) if c in SKIPS else box[:2]
    button("downbtn2", 20, 400, 60, 50, "Back")
    if z in SHUT_GATES:
        w("    place boardopens BoardOpens{} x={} y={} noinput".format(z, *under(box, 360, CHEST_WAKE_H)))
    if c in GATES:
        # The door a board opens names its room, so a jump here after the board says where it is:
        # on the name plate its room bears (a bare word at the corner read as a stray label).
        level_art.room_name(w, SCENE[z], 12, 54)
    if label in SIGNED and z not in SKIPS:
        # The sign it bears in its room, where it bears it there.
        level_art.room_sign(w, SIGNED[label], *sign_at(z, box))
    for p in row["pickUps"]:
        px, py = box_middle(box, 44, 44, 0.62)
        w(f"    place {p['path']} Item frame={p['item']} stop x={px} y={py}")
    if c in SKIPS:
        w(f"    place puz{c} {kind_of(c)}{c} x={x} y={y}")
    elif c:
        R.place(ON[c], label, f"puz{c}", f"{kind_of(c)}{c}")
    if label in SIGNED and z not in SKIPS and (z in PAIR_SIGN or z in OPEN_CLUES):
        # A lock's and its clue's pair sign on a plate beside it as well, large, and so the sign of
        # a clip's clue, which its filled state covers on the object once the code shows (room 1's
        # seal's); over the clip, whose face reaches past its object.
        # Over the lock button where one stands beside the object: under it, the sign peeked out
        # from behind the button's tick as a part of it.
        sx, sy = beside(box, 84, 84)
        if c and (CLIPS[c].get("lock") or {}).get("button"):
            sx, sy = lock_button_at(box)
            sy -= 84 + 4
        level_art.sign_plate(w, SIGNED[label], sx, sy, name="pairsign")
    if c == 15:
        # How a digit goes in, under the disc; while it sleeps, what wakes it, by the plates' mark.
        w("    place _ DialWords x={} y={} noinput".format(*under(box, 360, 56)))
        w("    place puz15_unarmed DialAsleep x={} y={} noinput".format(*box_middle(box, 280, 44, 0.15)))
        # A digit set that is not the next one shows the refusal sign (the locks' own).
        d = level_art.REFUSED_D
        rx, ry = box_middle(box, d, d)
        w(f"    place puz15_refused {level_art.REFUSED_SIGN} x={rx} y={ry} hidden noinput")
    if c and kind_of(c) == "Dial":
        # The display's rule: any of its buttons wakes the chest lock of its room.
        w("    place _ DisplayWords x={} y={} noinput".format(*under(box, 360, 50)))
    if z in CLUES:
        # The code the close-up gives where the description knows it, else the carved eye it shows.
        if z in CODES:
            # The signs are cut in a plate set on the object, clear of its carving.
            px, py = box_middle(box, 220, 48)
            w(f"    shape _ rect x={px} y={py} w=220 h=48 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2 noinput")
            w(f"    text clue x={px + 10} y={py + 4} w=200 h=40 size=24 bold align=center colour=#2B2116 noinput \"{level_art.signs_apart(CODES[z])}\"")
            if z in SPLIT:
                # The mark of the disc these digits set, beside each of them.
                level_art.split_mark(w, px - 46, py + 2, 42)
        else:
            px, py = box_middle(box, 60, 36)
            w(f"    shape clue ellipse x={px} y={py} w=60 h=36 fill=#F4E6C0 line=#2B2116 linewidth=2 noinput")
            w(f"    shape _ ellipse x={px + 18} y={py + 6} w=24 h=24 fill=#2E9C74 noinput")
    if z in SKIPS:
        s = SKIPS[z]
        w("    place skip_btn LangButton x=610 y=80")
        button("reset_btn", 620, 130, 90, 36, "Reset")
        w(f"    place mcVideo_{s['video']:02d} Video x=620 y=180")
        if s["clueToggle"]:
            w(f"    place {s['toggleName']} Toggle x=620 y=260")
        if s["hintButton"]:
            w(f"    place {s['hintButton']} Hint x=620 y=320")
        # What a tap does on the boards whose pieces move along grooves.
        rule = {"token": ("TokenWords", 362), "slide": ("SlideWords", 314),
                "turn": ("TurnWords", 332)}.get(s["board"]["kind"])
        if rule:
            w(f"    place rule {rule[0]} x={170 if rule[0] == 'TokenWords' else 185} y={rule[1]} noinput")
        if s["clueToggle"]:
            # The goal hides behind the switch: the words say so, under the board's own rule.
            w("    place goalwords GoalWords x=185 y=380 noinput")
        if any(t["path"] == "notes" for t in row["hideWhen"]):
            # Asleep, the board says in its rule's place what wakes it.
            w(f"    place {s['clip']}_unarmed NoteWords x=150 y={rule[1] if rule else 314} noinput")
            w("    place notes NoteWait x=14 y=90")
        if z in CHALLENGES:
            level_art.challenge_parts(w, "Offer", (240, 150), (330, 48),
                                      "h=24 size=16 colour=#F2A33A align=center bold")
            # Over the board, shown a moment at a press made while the offer waits to come up.
            w("    place offerwait OfferWait x=225 y=188 hidden noinput")
        continue
    if z in HINTS:
        w(f"    place {HINTS[z]} Hint x=680 y=400")
    lock = c and CLIPS[c].get("lock")
    if lock and lock["button"]:
        w("    place {} Lock x={} y={}".format(lock["button"], *lock_button_at(box)))
    if f"zoom{z}" in WAITS:
        ux, uy = under(box, 360, CHEST_WAKE_H)
        w(f"    place puz{c}_unarmed ChestAsleep x={ux} y={uy} noinput")
    if c in PANELS:
        # Under the panel's object, in its middle, where the presses are made.
        n = presses(PANELS[c])
        px, py = under(box, level_art.press_pips_width(n), 24)
        w(f"    place {PANELS[c]['progress']} Progress{PANELS[c]['progressStep'] * n} x={px} y={py}")
# The item views: each closed by its button, below the play bar and clear of the strip; the clue
# papers, and the four things of iner3.
for v in SPEC.views("iner"):
    w(f"  frame iner{v}")
    # A neutral ground, as other levels' item views have: the level's own face is Room 1's picture,
    # and a paper opened in any room read as lying in Room 1.
    w("    shape _ rect x=0 y=0 w=800 h=480 fill=#2B2116 shade=#15110D noinput")
    button("closeBtn", 640, 52, 80, 40, "Close")
    if f"in{v}" in SPEC["puzzles"]:
        w(f"    place in{v} Paper{v} x=280 y=150")
    things = [e for e in SPEC["examine"] if e["view"] == f"iner{v}"]
    if len(things) > 1:
        # The torn note: the whole sheet's outline, each piece found in its own place of it.
        w("    shape _ rect x=270 y=140 w=254 h=194 radius=6 fill=#2B2116 opacity=0.35 line=#8C8170 linewidth=1 "
          "noinput")
        for i in range(len(things)):
            w(f"    place q{i + 1} NotePiece{i + 1} x={275 + 122 * (i % 2)} y={145 + 92 * (i // 2)}")
# Each room's name, clear of the way back at its left.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
last = f"iner{list(SPEC.views('iner'))[-1]}"
# The slots are 50 wide: the strip stands 4 px further left to end clear of the scroll rail.
level_art.close_plain(w, 1, last, 60, strip_x=731)
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC, after_stages=True)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 1, locks=True)
level_art.staged_takes_signs(out, 1, "puz22", "Winch", WINCH_TAKES)
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 1, _target, _target, _wait)
# Every other lock still waiting for its clue says where that clue lies too.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 1, level_art.hint_cards(SPEC, HINT_OVERRIDES)))


def signed_words(sym, sign, h=CHEST_WAKE_H):
    """The lines of a worded sign `sym` that names an object of its room by the room sign `sign`
    it bears, drawn on a plate at the words' left, as an item's sign draws the item."""
    lines = [f"symbol {sym} languages tag=Word autoplay=no shape=rect w=360 h={h} radius=6 fill=#2B2116 alpha=0.85",
             f"  shape _ rect x=-48 y=0 w=44 h={h} radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput"]
    level_art.room_sign(lines.append, sign, -42, (h - 36) // 2, 36, indent="  ")
    return lines


# The chest's sleeping sign (see CHEST_WAKE): the star panel's sign beside its words; its second
# frame the plain wait of its code.
_wake = signed_words(CHEST_WAKE, SIGNED["zoom63"])
# Each gate that waits for its board says so, naming the board by its sign (see SHUT_GATES).
for _z, _board in SHUT_GATES.items():
    _wake += signed_words(f"BoardOpens{_z}", SIGNED[f"zoom{_board}"])
    UNARMED_TEXTS[f"BoardOpens{_z}"] = SHUT_GATE_WORDS
_wake += ["symbol ChestAsleep frames=2 autoplay=no",
          "  frame 1", f"    place _ {CHEST_WAKE} x=0 y=0 noinput",
          "  frame 2", f"    place _ {level_art.unarmed_symbol(*WAITS['zoom35'])} x=0 "
          f"y={(CHEST_WAKE_H - level_art.unarmed_height(WAITS['zoom35'])) // 2} noinput"]
_head = next(i for i, line in enumerate(out) if line.startswith("symbol Level1 "))
out[_head:_head] = _wake
UNARMED_TEXTS[CHEST_WAKE] = CHEST_WAKE_WORDS
for label, lines in BESIDE_LINES.items():
    at = out.index(f"  frame {label}") + 1
    assert out[at].startswith(f"    shape art_{label} "), f"{label}'s picture comes first"
    out[at + 1:at + 1] = lines
# The note slots are put away when the clue wakes the board, before its challenge is offered.
level_art.package_end(w, out, offers_away={"zoom68": ("notes",)})
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Sandstone Halls", "قاعات الحجر الرملي", "Sandstenshallerne", "Les salles de grès", "Die Sandsteinhallen",
        "Οι αίθουσες από ψαμμίτη", "Le sale di arenaria", "砂岩の広間", "사암의 전당", "Dewan Batu Pasir", "Sale z piaskowca",
        "Os salões de arenito", "Залы из песчаника", "Las salas de arenisca", "Sandstenshallarna",
        "Kumtaşı Salonları", "Những sảnh sa thạch"]
# What main2's clue card says of its arrows.
SPIKE_WORDS = [
    "Under each slab: where each arrow takes the explorer. A red lamp: its spike is coming down.",
    "تحت كل بلاطة: إلى أين يأخذ كل سهم المستكشف. مصباح أحمر: شوكته تنزل.",
    "Under hver flise: hvor hver pil fører opdageren hen. En rød lampe: dens pig kommer ned.",
    "Sous chaque dalle : où chaque flèche mène l'explorateur. Une lampe rouge : sa pointe descend.",
    "Unter jeder Platte: wohin jeder Pfeil den Forscher führt. Eine rote Lampe: Ihre Spitze kommt herab.",
    "Κάτω από κάθε πλάκα: πού πάει κάθε βέλος τον εξερευνητή. Κόκκινη λάμπα: η αιχμή της κατεβαίνει.",
    "Sotto ogni lastra: dove ogni freccia porta l'esploratore. Lampada rossa: la sua punta sta scendendo.",
    "各石板の下に、各矢印で探検家が進む先がある。赤いランプ：そのとげが下りてくる。",
    "발판 아래마다 화살표가 탐험가를 데려갈 곳이 있어요. 빨간 등: 그 가시가 내려와요.",
    "Di bawah setiap papak: ke mana setiap anak panah membawa penjelajah. Lampu merah: pancangnya sedang turun.",
    "Pod każdą płytą: dokąd każda strzałka prowadzi odkrywcę. Czerwona lampka: jej kolec opada.",
    "Sob cada laje: para onde cada seta leva o explorador. Lâmpada vermelha: o seu espigão está a descer.",
    "Под каждой плитой: куда ведёт исследователя каждая стрелка. Красная лампа: её шип опускается.",
    "Bajo cada losa: adónde lleva cada flecha al explorador. Lámpara roja: su pincho está bajando.",
    "Under varje platta: vart varje pil för upptäckaren. En röd lampa: dess pigg är på väg ner.",
    "Her taşın altında: her okun kâşifi nereye götürdüğü. Kırmızı lamba: dikeni iniyor.",
    "Dưới mỗi phiến đá: mỗi mũi tên đưa nhà thám hiểm đến đâu. Đèn đỏ: gai của nó đang hạ xuống."]
# The scrolls' orders and the torn note lie in item views: the instructions say which items open.
BAG = {"CluePaper": "clue papers"}
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, items_looked_at(blocks(sys.argv[1]), 1, SPEC, BAG), {**trap_panel_words(), "Level1.title": named_title(1, NAME), "SpikeWords": SPIKE_WORDS, "StoneWords": STONE_WORDS, "FloodWords": FLOOD_WORDS, "TokenWords": TOKEN_WORDS, "SlideWords": SLIDE_WORDS, "GoalWords": GOAL_WORDS, "OfferWait": OFFER_WAIT, "TurnWords": TURN_WORDS, "SpikeControls": SPIKE_CONTROLS, "DialWords": DIAL_WORDS, "BoardOpens": BOARD_OPENS, "TallyWords": TALLY_WORDS, "DialAsleep": DIAL_ASLEEP, **UNARMED_TEXTS, "DisplayWords": DISPLAY_WORDS, "NoteWords": NOTE_HINT, "Level1.backbtn": START, "Offer.ignore_btn": PLAY_FREE,
                                                    **offer_captions(SPEC["challenges"])})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(1)) + "\n")
