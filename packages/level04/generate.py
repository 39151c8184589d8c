#!/usr/bin/env python3
"""Level 4's art: the temple of the nine halls, in its rendered rooms."""
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
import caption_blocks  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, _ = level_art.opening(4)
CAP = {k: c.strip() for k, c in enumerate(CAP[1:], start=1)}
NITEMS = len(CAP)
COLOUR = {"Symbol":"#C0A040","Diamond":"#60D0F0","Piece":"#C08040","Magnifier":"#A0A0C0",
 "Cluepaper":"#E8E0C0","Book":"#804020","Lever":"#909090","Hammer":"#707070","Leaf":"#40A040",
 "Chisel":"#B0B0B0"}

# Scenes: room name, hot-spots (close-up: what it shows), item pictures, puzzle-clip copies. A
# room's ways stand on its rendered doorways (render/levels.py): a way to every room it connects
# to, the one its door was entered from among them, room 3 back through room 1's symbol door,
# room 7 back into the corridor.
SCENES = {
 1: ("Entrance hall", ["zoom1:wheel panel","zoom2:sealed niche","zoom3:carving","zoom4:carving",
     "zoom5:lock box","zoom6:lock box","zoom7:symbol door","zoom8:lock box","zoom67:slide board"],
     [], ["puz1","puz2","puz5","puz6","puz7","puz8"]),
 2: ("Side chamber", ["zoom9:mural","zoom10:shelf","zoom11:carving","zoom12:carving","zoom13:urn",
     "zoom14:alcove","zoom15:button pad","zoom16:mural","zoom17:lock box","zoom18:statue",
     "zoom34:window"], [5,36,6], ["puz15","puz17","puz18"]),
 3: ("Diamond room", ["zoom19:mural","zoom20:lock box","zoom21:pedestal","zoom22:sealed niche",
     "zoom23:button pad","zoom24:diamond slots","zoom25:tablet","zoom26:tablet","zoom27:tablet",
     "zoom28:tablet","zoom29:lock door","zoom30:button pad","zoom68:ring board"],
     [], ["puz20","puz21","puz22","puz23","puz24","puz29","puz30"]),
 4: ("Lever hall", ["zoom31:mural","zoom32:lock chest","zoom33:lever gate","zoom35:lens stand",
     "zoom36:mural","zoom37:lock box","zoom52:table"], [37], ["puz32","puz35","puz37","puz33"]),
 5: ("Piece gallery", ["zoom38:tool rack","zoom39:cracked wall","zoom40:casket","zoom41:socket",
     "zoom42:socket","zoom43:piece gate","zoom66:statue"], [39], ["puz39","puz40","puz41","puz42","puz43"]),
 7: ("Hammer crypt", ["zoom44:niche","zoom45:altar","zoom46:symbol slots","zoom47:stone block",
     "zoom48:lock box","zoom49:lock altar","zoom65:urn"], [23,31], ["puz45","puz46","puz47","puz48","puz49"]),
 8: ("Leaf chapel", ["zoom50:altar","zoom51:lock box","zoom53:planter","zoom54:socket",
     "zoom55:mural","zoom56:piece gate"], [], ["puz50","puz51","puz53","puz54","puz56"]),
 9: ("Last hall", ["zoom57:lock box","zoom58:niche","zoom59:niche","zoom60:symbol slots",
     "zoom61:lock box","zoom62:lock chest","zoom63:last gate","zoom64:mural"],
     [41,42], ["puz57","puz60","puz61","puz62","puz63"]),
}
# The rooms are rendered (packages/level04/art): each view's background, each object's states as
# layers, and where every object lies in every view that shows it.
ART = level_art.render_manifest(4)
ROOMS = plan.level_plan(SPEC.d)
PROP = {o["name"]: o["prop"] for room in ROOMS for o in room["objects"]}
SCENE_OF = {o["name"]: room["name"] for room in ROOMS for o in room["objects"]}
# Item pictures lying in scenes are hidden with their close-up's hot-spot; which close-up:
OBJ_SPOT = {f: f"zoom{z}" for z, f in SPEC.lying().items()}

PUZZLES, GATE_ROWS, TARGETS = SPEC.puzzles(), SPEC.gates(), SPEC.sockets()
LOCKS = {n: lock["wheels"] for n, lock in SPEC.locks().items()}
LOCK_REWARDS = {n: PUZZLES[n]["rewards"] for n in LOCKS}
TAPS = {n: (len(t["buttons"]), PUZZLES[n]["rewards"]) for n, t in SPEC.taps().items()}
# Receptacles and sockets; the lock altar (49) and the lever gate (33) are drawn apart.
DROPS = {n: PUZZLES[n]["rewards"] for n in SPEC.drop_targets() if n != 49}
SOCKETS = {n: (len(t["sockets"]), PUZZLES[n]["rewards"]) for n, t in TARGETS.items()
           if n not in GATE_ROWS and n != 33}
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in TARGETS.items()}
PHASED_GATES = {n: len(TARGETS[n]["sockets"]) for n, g in GATE_ROWS.items() if g["testLabel"] == "a2"}   # sockets before "a2"
GATES = {n: g["rewards"] for n, g in GATE_ROWS.items() if not g["testLabel"]}
PICKS = {z: [f] for z, f in SPEC.lying().items()}
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
NHINTS = SPEC.hint_numbers()[-1]
# The clue views show the code of the lock their visit opens; where several views open one lock,
# each carries its share, in order (zoom3, zoom4, zoom11, zoom12 give lock 5's four digits).
VIEW_CLUES = SPEC.clues(numbered=True)
# zoom55 opens lock 49, armed at its altar's label "a2", for which the description has no lock row.
VIEW_CLUES[55] = (49, "8 2 4 6")
VIEW_PART = level_art.shared_parts(VIEW_CLUES)
# The plain close-ups, whose object holds nothing and takes nothing: a tap on it says so (the
# level's code answers it: PLAIN_VIEWS of level04_data.h). Room 5's pedestal met a tap with nothing,
# and a player stuck there tried it again and again.
_USED = {r["view"] for t in ("puzzles", "gates") for r in SPEC[t].values()} | \
        {r["view"] for t in ("skippable", "drops", "sockets", "examine") for r in SPEC[t]}
PLAIN = [z for z in range(1, 72) if SPEC["views"].get(f"zoom{z}", {}).get("kind") == "zoom" and z not in VIEW_CLUES
         and f"zoom{z}" not in _USED and not SPEC["views"][f"zoom{z}"]["pickUps"]]
assert PLAIN == [34, 66], PLAIN
# What dresses each room at its walls' feet (the render's jars and fallen sun discs), where its
# picture draws them clear of the strip and the ways, x, y, w, h on the stage: a tap there says it is
# only decoration (the level's code answers it: DECORATIONS of level04_data.h). Tapped, they met
# nothing and were tried again as places still to be found out.
DECOR = {1: {"decor_left": (70, 302, 62, 60), "decor_right": (684, 312, 42, 64)},
         2: {"decor_left": (38, 308, 58, 60)},
         3: {"decor_left": (14, 302, 62, 62)},
         4: {"decor_left": (54, 310, 52, 58), "decor_right": (686, 306, 40, 62)},
         5: {"decor_left": (34, 302, 54, 62)},
         7: {"decor_left": (50, 302, 50, 62)},
         8: {"decor_left": (16, 310, 58, 58)},
         9: {"decor_left": (2, 304, 56, 62)}}
# The clips whose end is a clue show what it gives: zoom45's altar (lock 51), zoom60's slots (61),
# zoom20's box (the order of zoom23's pad).
OPEN_CLUES = {z: text for z, (_, text) in SPEC.clue_clips().items()}
# The item views whose paper, once opened, is a lock's clue (iner6's on arrival): the lock each opens.
INER_LOCK = {2: 20, 4: 32, 5: 48, 6: 62}

out = []
def w(s=""): out.append(s)

# Each kind of item drawn as itself.
ICON = {"Symbol":"StIconSymbol","Diamond":"StIconGem","Piece":"StIconStone","Magnifier":"StIconLens",
 "Cluepaper":"StIconPaper","Book":"StIconScroll","Lever":"StIconLever","Hammer":"StIconHammer","Leaf":"StIconBelt",
 "Chisel":"StIconChisel"}
# The gems, symbols, pieces, lenses and levers each fit one place of their own (a socket, a drop
# target) though they share a caption and an icon: those that would look like another item bound
# elsewhere carry a mark of their own, in the bag and on their hint cards.
# Its five clue papers, each looked at for a clue of its own, are not told apart yet: marks for them
# too would run past the ones a player tells apart at a glance.
PLACES = level_art.item_places(SPEC, looked_at=False)
CAPS = [""] + [CAP[f] for f in range(1, NITEMS + 1)]
MARKED = level_art.marked_apart(CAPS, ICON, PLACES)
MARKS = level_art.own_marks(MARKED, apart=True)
ITEM_MARKS = MARKS  # MARKS names the card board's marks further on
assert not level_art.icon_clashes(CAPS, ICON, MARKS, PLACES), level_art.icon_clashes(CAPS, ICON, MARKS, PLACES)

from functools import partial
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, marks=MARKS)

digits = partial(level_art.digits, w)

level_art.package_notes(w, """\
Level 4 package: the temple of the nine halls. In its rendered rooms; every label, child, frame
count, frame label and sound the level's controller uses.
  main1 hall, main2 side chamber, main3 diamond room, main4 lever hall, main5 piece gallery,
  main6 spike corridor (trap), main7 hammer crypt, main8 leaf chapel, main9 last hall,
  main10 the ending story. Spikes rest on frame 25 of 40 (15 frames out, 24 in at 30 fps).
Written by a small generator kept beside this file (generate.py); edit that and re-run it.""")
level_art.package_uses(w, 4, " ".join(["StDoor StRoom StDoorway StIconCoin"] +
                                      sorted(set(ICON.values()))),
                             ["bgloop tone=196 ms=2000 volume=0.3", "voice4 tone=240 ms=3000 volume=0.5"])
level_art.screen_symbols(w)
level_art.title_word(w)
# The slide board's rule in words, under the board; the ring board's beside it.
level_art.word_symbol(w, "SlideWords", 330, 44, "radius=6 fill=#2B2116 alpha=0.75")
level_art.word_symbol(w, "RingWords", 186, 200, "radius=6 fill=#2B2116 alpha=0.75")
level_art.word_symbol(w, "TokenWords", 186, 120, "radius=6 fill=#2B2116 alpha=0.75")
level_art.word_symbol(w, "CardWords", 186, 200, "radius=6 fill=#2B2116 alpha=0.75")
level_art.word_symbol(w, "SwapWords", 330, 52, "radius=6 fill=#2B2116 alpha=0.75")
# The first way that is a solved object (room 1's disc) says it is open, where the player meets it.
FIRST_WAY = "main3"
WAY_OPEN = (340, 28)
level_art.word_symbol(w, f"WayOpen{FIRST_WAY[4:]}", *WAY_OPEN, level_art.ROOM_PLATE)
level_art.nothing_here_symbol(w)
level_art.decoration_symbol(w)
level_art.neighbour_symbol(w)
level_art.used_up_symbol(w)
# The swap board's goal is a set of pictures per row, in any order: its card shows one such order.
SWAP_WORDS = [
    "Tap two neighbours to swap them. Each row must hold the four pictures of its row on the card, in any order.",
    "انقر صورتين متجاورتين لتبديلهما. يجب أن يضم كل صف صوره الأربع الظاهرة في صفه على البطاقة، بأي ترتيب.",
    "Tryk på to naboer for at bytte dem. Hver række skal have de fire billeder fra sin række på kortet, i vilkårlig "
    "orden.",
    "Touchez deux voisines pour les échanger. Chaque rangée doit avoir les quatre images de sa rangée sur la carte, "
    "dans n'importe quel ordre.",
    "Tippe zwei Nachbarn an, um sie zu tauschen. Jede Reihe braucht die vier Bilder ihrer Reihe auf der Karte, in "
    "beliebiger Folge.",
    "Πάτησε δύο γειτονικές για να αλλάξουν θέση. Κάθε σειρά πρέπει να έχει τις τέσσερις εικόνες της σειράς της στην "
    "κάρτα, με οποιαδήποτε σειρά.",
    "Tocca due vicine per scambiarle. Ogni riga deve avere le quattro immagini della sua riga sulla carta, in "
    "qualsiasi ordine.",
    "隣り合う二枚をタップすると入れ替わる。各列にカードの同じ列の四枚をそろえよう。順番は自由。",
    "이웃한 두 그림을 누르면 자리가 바뀌어요. 각 줄에 카드의 같은 줄 그림 네 개를 모으세요. 순서는 상관없어요.",
    "Ketik dua jiran untuk menukarnya. Setiap baris mesti memegang empat gambar barisnya pada kad, dalam apa jua "
    "susunan.",
    "Dotknij dwóch sąsiednich, by je zamienić. Każdy rząd musi mieć cztery obrazki swojego rzędu z karty, w "
    "dowolnej kolejności.",
    "Toque em duas vizinhas para as trocar. Cada fila deve ter as quatro imagens da sua fila no cartão, por "
    "qualquer ordem.",
    "Нажми две соседние картинки, чтобы поменять их. В каждом ряду должны быть четыре картинки его ряда с карточки, "
    "в любом порядке.",
    "Toca dos vecinas para cambiarlas. Cada fila debe tener las cuatro imágenes de su fila en la tarjeta, en "
    "cualquier orden.",
    "Tryck på två grannar för att byta dem. Varje rad ska ha de fyra bilderna från sin rad på kortet, i valfri "
    "ordning.",
    "Yer değiştirmek için komşu iki resme dokun. Her sıra, karttaki kendi sırasının dört resmini taşımalı; sıra "
    "önemsiz.",
    "Chạm hai ô kề nhau để đổi chỗ. Mỗi hàng phải có bốn hình của hàng đó trên thẻ, theo thứ tự bất kỳ."]
CARD_WORDS = [
    "Tap the card that bears the three signs shown beside the tick, in their order, then tap the tick. "
    "Match all sixteen cards; a wrong card starts again.",
    "اضغط البطاقة التي تحمل العلامات الثلاث الظاهرة بجانب علامة الصح، بترتيبها، ثم اضغط علامة الصح. "
    "طابق البطاقات الست عشرة كلها؛ البطاقة الخاطئة تعيد البدء.",
    "Tryk på kortet med de tre tegn ved fluebenet, i deres rækkefølge, og tryk så på fluebenet. "
    "Match alle seksten kort; et forkert kort starter forfra.",
    "Touchez la carte qui porte les trois signes affichés près de la coche, dans leur ordre, puis la coche. "
    "Associez les seize cartes ; une mauvaise carte fait tout recommencer.",
    "Tippe die Karte mit den drei Zeichen neben dem Haken an, in ihrer Reihenfolge, dann den Haken. "
    "Finde alle sechzehn Karten; eine falsche Karte beginnt von vorn.",
    "Πάτησε την κάρτα με τα τρία σύμβολα που φαίνονται δίπλα στο τικ, με τη σειρά τους, και μετά το τικ. "
    "Ταίριαξε και τις δεκαέξι κάρτες· μια λάθος κάρτα τα ξεκινά από την αρχή.",
    "Tocca la carta che porta i tre segni mostrati accanto alla spunta, nel loro ordine, poi la spunta. "
    "Abbina tutte le sedici carte; una carta sbagliata fa ricominciare.",
    "チェックの横の三つの印を同じ順に持つカードをタップし、チェックをタップ。十六枚すべてそろえよう。違うカードだと最初から。",
    "체크 옆에 보이는 세 표시를 같은 순서로 가진 카드를 누르고 체크를 누르세요. 열여섯 장을 모두 맞추세요. 틀리면 처음부터예요.",
    "Ketik kad yang memaparkan tiga tanda di sebelah tanda semak, mengikut turutannya, kemudian ketik tanda semak. "
    "Padankan keenam belas kad; kad yang salah bermula semula.",
    "Dotknij karty z trzema znakami widocznymi przy ptaszku, w ich kolejności, potem dotknij ptaszka. "
    "Dopasuj wszystkie szesnaście kart; zła karta zaczyna od nowa.",
    "Toque na carta que tem os três sinais mostrados ao lado do visto, pela sua ordem, e depois no visto. "
    "Combine as dezasseis cartas; uma carta errada recomeça tudo.",
    "Нажми на карту с тремя знаками, что видны у галочки, в том же порядке, потом на галочку. "
    "Подбери все шестнадцать карт; неверная карта начинает всё заново.",
    "Toca la carta que lleva los tres signos que se ven junto a la marca, en su orden, y luego la marca. "
    "Empareja las dieciséis cartas; una carta errónea vuelve a empezar.",
    "Tryck på kortet med de tre tecknen bredvid bocken, i deras ordning, och tryck sedan på bocken. "
    "Para ihop alla sexton kort; ett fel kort börjar om.",
    "Onay işaretinin yanındaki üç işareti aynı sırayla taşıyan karta, sonra onay işaretine dokun. "
    "On altı kartın hepsini eşleştir; yanlış kart baştan başlatır.",
    "Chạm lá bài mang ba dấu hiện cạnh dấu tích, đúng thứ tự, rồi chạm dấu tích. "
    "Ghép đủ mười sáu lá; chọn sai sẽ bắt đầu lại."]
TOKEN_WORDS = [
    "Tap a token, then an empty place joined to it by a groove: the token moves there.",
    "اضغط قطعة، ثم مكانًا فارغًا يصلها به أخدود: تنتقل القطعة إليه.",
    "Tryk på en brik og så på en tom plads, som en rille forbinder med den: brikken flytter derhen.",
    "Touchez un jeton, puis une place vide reliée à lui par une rainure : le jeton s'y déplace.",
    "Tippe einen Stein an, dann einen leeren Platz, den eine Rille mit ihm verbindet: der Stein zieht dorthin.",
    "Πάτησε ένα πούλι και μετά μια κενή θέση που ενώνεται μαζί του με αυλάκι: το πούλι πηγαίνει εκεί.",
    "Tocca una pedina, poi un posto vuoto unito a lei da una scanalatura: la pedina si sposta lì.",
    "駒をタップし、次に溝でつながった空いた場所をタップ。駒がそこへ動く。",
    "말을 누른 다음 홈으로 이어진 빈자리를 누르세요. 말이 그리로 옮겨가요.",
    "Ketik satu buah, kemudian tempat kosong yang bersambung dengannya oleh alur: buah itu bergerak ke situ.",
    "Dotknij pionka, potem pustego miejsca połączonego z nim rowkiem: pionek tam przejdzie.",
    "Toque numa peça e depois num lugar vazio ligado a ela por um sulco: a peça vai para lá.",
    "Нажми на фишку, потом на пустое место, связанное с ней желобком: фишка перейдёт туда.",
    "Toca una ficha y luego un lugar vacío unido a ella por una ranura: la ficha se mueve allí.",
    "Tryck på en bricka och sedan på en tom plats som en skåra förbinder med den: brickan flyttar dit.",
    "Bir taşa, sonra ona oluk ile bağlı boş bir yere dokun: taş oraya gider.",
    "Chạm một quân, rồi chạm một chỗ trống nối với nó bằng rãnh: quân sẽ đi tới đó."]
RING_WORDS = [
    "The blue keys turn the two rings. When two neighbouring tiles both show the number in the "
    "middle, tap the left one: both clear. Clear 1 to 8 in turn; a wrong tap starts again.",
    "المفتاحان الأزرقان يديران الحلقتين. عندما تُظهر بلاطتان متجاورتان الرقم الذي في الوسط، انقر اليسرى: "
    "تختفيان معًا. أزل من 1 إلى 8 بالترتيب؛ النقرة الخاطئة تعيد البدء.",
    "De blå knapper drejer de to ringe. Når to nabofliser begge viser tallet i midten, så tryk på den "
    "venstre: begge forsvinder. Fjern 1 til 8 i rækkefølge; et forkert tryk starter forfra.",
    "Les touches bleues font tourner les deux anneaux. Quand deux tuiles voisines montrent le nombre du "
    "milieu, touchez celle de gauche : les deux s'effacent. Effacez de 1 à 8 dans l'ordre ; une erreur "
    "fait tout recommencer.",
    "Die blauen Tasten drehen die zwei Ringe. Zeigen zwei benachbarte Kacheln die Zahl in der Mitte, "
    "tippe die linke an: beide verschwinden. Räume 1 bis 8 der Reihe nach ab; ein falscher Tipp beginnt "
    "von vorn.",
    "Τα μπλε πλήκτρα γυρίζουν τους δύο δακτυλίους. Όταν δύο γειτονικά πλακίδια δείχνουν τον αριθμό της "
    "μέσης, πάτησε το αριστερό: σβήνουν και τα δύο. Σβήσε από το 1 ως το 8 με τη σειρά· ένα λάθος τα "
    "ξεκινά από την αρχή.",
    "I tasti blu girano i due anelli. Quando due tessere vicine mostrano il numero al centro, tocca "
    "quella a sinistra: spariscono entrambe. Togli da 1 a 8 in ordine; un tocco sbagliato fa ricominciare.",
    "青いキーで二つの輪が回る。隣り合う二枚のタイルが真ん中の数字を示したら、左のタイルをタップ。二枚とも消える。"
    "1から8まで順に消そう。間違えると最初から。",
    "파란 키로 두 고리를 돌려요. 이웃한 두 타일이 가운데 숫자를 보이면 왼쪽 타일을 누르세요. 둘 다 사라져요. "
    "1부터 8까지 차례로 지우세요. 틀리면 처음부터예요.",
    "Kekunci biru memutar dua gelang. Apabila dua jubin bersebelahan menunjukkan nombor di tengah, ketik "
    "yang kiri: kedua-duanya hilang. Hapuskan 1 hingga 8 mengikut turutan; ketikan salah bermula semula.",
    "Niebieskie klawisze obracają dwa pierścienie. Gdy dwa sąsiednie kafelki pokazują liczbę ze środka, "
    "dotknij lewego: oba znikają. Usuń od 1 do 8 po kolei; błędne dotknięcie zaczyna od nowa.",
    "As teclas azuis giram os dois anéis. Quando dois ladrilhos vizinhos mostram o número do meio, toque "
    "no da esquerda: ambos somem. Limpe de 1 a 8 em ordem; um toque errado recomeça tudo.",
    "Синие клавиши вращают два кольца. Когда две соседние плитки показывают число в центре, нажми левую: "
    "обе исчезнут. Убирай от 1 до 8 по порядку; ошибка начинает всё заново.",
    "Las teclas azules giran los dos anillos. Cuando dos fichas vecinas muestran el número del centro, "
    "toca la de la izquierda: ambas desaparecen. Quita del 1 al 8 en orden; un toque erróneo vuelve a "
    "empezar.",
    "De blå knapparna vrider de två ringarna. När två grannbrickor båda visar talet i mitten, tryck på "
    "den vänstra: båda försvinner. Ta bort 1 till 8 i tur och ordning; ett fel tryck börjar om.",
    "Mavi tuşlar iki halkayı döndürür. Yan yana iki karo ortadaki sayıyı gösterince soldakine dokun: "
    "ikisi de silinir. 1'den 8'e sırayla sil; yanlış dokunuş baştan başlatır.",
    "Phím xanh xoay hai vòng. Khi hai ô cạnh nhau cùng hiện số ở giữa, hãy chạm ô bên trái: cả hai biến "
    "mất. Xóa từ 1 đến 8 theo thứ tự; chạm sai sẽ bắt đầu lại."]
WAY_OPEN_WORDS = [
    "The way to {to} is open: tap the disc.",
    "الطريق إلى {to} مفتوح: انقر القرص.",
    "Vejen til {to} er åben: tryk på skiven.",
    "Le chemin vers {to} est ouvert : touchez le disque.",
    "Der Weg nach {to} ist offen: tippe auf die Scheibe.",
    "Ο δρόμος προς {to} άνοιξε: πάτησε τον δίσκο.",
    "La via per {to} è aperta: tocca il disco.",
    "{to}への道が開いた。円盤をタップ。",
    "{to}(으)로 가는 길이 열렸어요. 원판을 누르세요.",
    "Jalan ke {to} terbuka: ketik cakera.",
    "Droga do: {to} jest otwarta: dotknij tarczy.",
    "O caminho para {to} está aberto: toque no disco.",
    "Путь в {to} открыт: нажми на диск.",
    "El camino a {to} está abierto: toca el disco.",
    "Vägen till {to} är öppen: tryck på skivan.",
    "{to} yolu açık: diske dokun.",
    "Lối sang {to} đã mở: chạm vào đĩa."]
# The wheel panel of zoom1 opens when every dial stands on its last picture: its goal is a rule,
# put in words on the panel and on its card, the card drawing the dials as they must stand.
DIAL_WHEELS = ["Wheel8", "Wheel8", "Wheel9", "Wheel9", "Wheel9", "Wheel8"]
DIAL_WORDS = [
    "Turn every dial to its highest number: the gold dials go up to 8, the grey ones up to 9.",
    "أدر كل قرص إلى أعلى رقم فيه: الأقراص الذهبية حتى 8، والرمادية حتى 9.",
    "Drej hver skive til dens højeste tal: de gyldne går til 8, de grå til 9.",
    "Tournez chaque cadran jusqu'à son plus grand chiffre : les dorés vont jusqu'à 8, les gris jusqu'à 9.",
    "Dreh jede Scheibe auf ihre höchste Zahl: die goldenen gehen bis 8, die grauen bis 9.",
    "Γύρισε κάθε δίσκο στον μεγαλύτερο αριθμό του: οι χρυσοί φτάνουν ως το 8, οι γκρι ως το 9.",
    "Gira ogni disco sul suo numero più alto: quelli d'oro arrivano a 8, quelli grigi a 9.",
    "どの円盤も一番大きい数字に回そう。金色は8まで、灰色は9まで。",
    "모든 원판을 가장 큰 숫자로 돌리세요. 금색은 8까지, 회색은 9까지예요.",
    "Putar setiap cakera ke nombor tertingginya: cakera emas hingga 8, yang kelabu hingga 9.",
    "Obróć każdą tarczę na jej najwyższą liczbę: złote idą do 8, szare do 9.",
    "Gire cada disco até ao seu maior número: os dourados vão até 8, os cinzentos até 9.",
    "Поверни каждый диск на его самое большое число: золотые — до 8, серые — до 9.",
    "Gira cada disco hasta su número más alto: los dorados llegan a 8, los grises a 9.",
    "Vrid varje skiva till dess högsta tal: de gyllene går till 8, de grå till 9.",
    "Her diski en büyük sayısına çevir: altın olanlar 8'e, gri olanlar 9'a kadar gider.",
    "Xoay mỗi đĩa tới số lớn nhất của nó: đĩa vàng tới 8, đĩa xám tới 9."]
level_art.word_symbol(w, "DialWords", 400, 44, "radius=6 fill=#2B2116 alpha=0.75")
w("symbol DialGoal autoplay=no")
# The dials in their colours, each on its last number, large enough to read on the card.
for i, sym in enumerate(DIAL_WHEELS):
    x, y, fill = 48 * (i % 3), 48 * (i // 3), "#9A6A2C" if sym == "Wheel8" else "#8C8170"
    w(f"  shape _ ellipse x={x} y={y} w=44 h=44 fill={fill} line=#D8AE48 linewidth=2 noinput")
    w(f"  text _ x={x} y={y + 7} w=44 h=30 size=26 bold align=center colour=#2B2116 noinput \"{sym[5:]}\"")
# The hammer the stone block takes lies in no room: the wall panel of the same room hands it out
# once its two symbols are in, which a card naming the room alone sends a player round it to find.
HAMMER_WORDS = [
    "Put the hammer shown here. It lies inside this room's wall panel with two holes: set both its symbols in and "
    "the panel opens.",
    "ضع المطرقة المعروضة هنا. إنها داخل اللوح الجداري ذي الفتحتين في هذه الغرفة: ضع رمزيه كليهما فينفتح اللوح.",
    "Sæt hammeren her. Den ligger inde i rummets vægpanel med to huller: sæt begge dets symboler i, så åbner panelet.",
    "Placez ici le marteau montré. Il est dans le panneau mural à deux trous de cette salle : posez-y ses deux "
    "symboles et il s'ouvre.",
    "Setze den gezeigten Hammer hier ein. Er liegt in der Wandtafel mit zwei Löchern in diesem Raum: setze ihre "
    "beiden Symbole ein, dann öffnet sie sich.",
    "Βάλε εδώ το σφυρί της εικόνας. Είναι μέσα στο πάνελ του τοίχου με τις δύο τρύπες σε αυτόν τον χώρο: βάλε και "
    "τα δύο σύμβολά του και θα ανοίξει.",
    "Metti qui il martello mostrato. È dentro il pannello a muro con due fori di questa sala: inserisci i suoi due "
    "simboli e si apre.",
    "示されたハンマーをここに置こう。ハンマーはこの部屋の穴が二つある壁の板の中。二つの印をはめると板が開く。",
    "보이는 망치를 여기에 놓으세요. 망치는 이 방의 구멍 두 개 있는 벽판 안에 있어요. 두 표시를 모두 끼우면 벽판이 "
    "열려요.",
    "Letakkan tukul yang ditunjukkan di sini. Ia di dalam panel dinding berlubang dua di bilik ini: pasang "
    "kedua-dua simbolnya dan panel itu terbuka.",
    "Umieść tu pokazany młotek. Leży w panelu ściennym z dwoma otworami w tej sali: włóż oba jego symbole, a panel "
    "się otworzy.",
    "Coloque aqui o martelo mostrado. Está dentro do painel de parede com dois buracos desta sala: ponha os seus "
    "dois símbolos e ele abre.",
    "Поместите сюда показанный молоток. Он внутри настенной панели с двумя отверстиями в этом зале: вставьте оба её "
    "символа, и она откроется.",
    "Pon aquí el martillo mostrado. Está dentro del panel de pared con dos huecos de esta sala: pon sus dos "
    "símbolos y se abre.",
    "Sätt hammaren här. Den ligger i rummets väggpanel med två hål: sätt i båda dess symboler så öppnas panelen.",
    "Gösterilen çekici buraya koy. Çekiç bu odadaki iki delikli duvar panelinin içinde: iki sembolünü de "
    "yerleştir, panel açılır.",
    "Đặt chiếc búa trong hình vào đây. Búa nằm trong tấm ốp tường có hai lỗ ở phòng này: gắn đủ hai biểu tượng "
    "thì tấm ốp mở ra."]
# The star disc of Room 5 takes the chisel in the dark box over its knob: its card draws the disc
# with the chisel in that box, where an empty ring read as a hollow to fill with something else.
w("symbol Recess39 autoplay=no shape=rect w=100 h=72 fill=#000000 alpha=0")
w("  shape _ ellipse x=14 y=0 w=72 h=72 fill=#8A6A3A line=#D8AE48 linewidth=3 noinput")
w("  shape _ rect x=26 y=8 w=48 h=36 radius=3 fill=#2E2820 line=#D8AE48 linewidth=1 noinput")
w(f"  place _ {ICON[CAP[39]]} x=35 y=11 sx=0.75 sy=0.75 noinput")
w("  shape _ ellipse x=41 y=48 w=18 h=18 fill=#D8AE48 shade=#9A6A2C noinput")
HINT_OVERRIDES = {HINTS[1]: dict(kind="board", board=("DialGoal", 140, 92), texts=DIAL_WORDS),
                  HINTS[47]: dict(texts=HAMMER_WORDS),
                  HINTS[39]: dict(target=("picture", ("Recess39", 100, 72)))}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=HINT_OVERRIDES, marks=MARKS)
HINT_PICS(w)
# A lock or pad waiting for its clue stands dimmed by the engine; the sign under it, shown exactly as
# long, says where the clue lies. The slide board sleeps until the letter of room 2 is opened.
# A clue that holds only once a paper is opened in the bag says so (papers), not to look again.
WAITS = level_art.unarmed_waits(SPEC, level_art.hint_cards(SPEC, HINT_OVERRIDES), papers=True)
WAITS["zoom67"] = level_art.item_wait(SPEC, 36, board=True)
# The last chest's code is in the paper zoom61's lock gives, which the tables do not place.
WAITS["zoom62"] = level_art.item_wait(SPEC, 34)
# An item found in the lock's own room is "found in this room".
WAITS = level_art.here_waits(SPEC, WAITS)
# Every place that takes one item from the bag (a socket ring, a dark recess, an altar) answers a
# tap on it and a drop it refuses with that item's picture and the room it is found in: a bare
# refusal, or none, sent a player through every item of the bag, and a dark recess read as a clue
# that failed to draw.
TAKES = {d["target"]: ("takes", level_art.item_room(SPEC, d["items"][0]), d["items"][0])
         for d in SPEC["drops"] if len(d["items"]) == 1}
assert all(room for _, room, _ in TAKES.values()), TAKES
# Room 7's lock altar waits for its tile before its wheels come: its sign names the tile and its
# room while it waits (the level's code shows it), as the locks waiting for a clue do.
WAITS["zoom49"] = TAKES["puz49"]
# A board played through its gate has its spot on its room hidden: a tap on it says which items the
# gate's slots take first (Room 5's gold panel met a tap with nothing while its wheel stood empty).
BOARD_SLOTS = level_art.gate_board_slots(SPEC)
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITS, **{f"takes.{t}": v for t, v in TAKES.items()},
                                            **{f"idle.{b}": v for b, v in BOARD_SLOTS.items()}})
# The sun chest's code is cut in the carvings of two rooms, room 2's chest's in the paintings of
# two: their signs name both rooms.
CLUES_IN = ["Not ready: its clues are in {a} and {b}.", "غير جاهز: أدلته في {a} و{b}.",
            "Ikke klar: ledetrådene er i {a} og {b}.", "Pas prêt : ses indices sont ici : {a} et {b}.",
            "Noch nicht bereit: die Hinweise sind in {a} und {b}.",
            "Δεν είναι έτοιμο: τα στοιχεία του είναι εδώ: {a} και {b}.", "Non è pronto: gli indizi sono qui: {a} e {b}.",
            "まだ使えない：手がかりは {a} と {b} に。", "아직 안 됩니다: 단서는 {a}, {b}에 있어요.",
            "Belum sedia: petunjuknya di {a} dan {b}.", "Jeszcze nie: wskazówki są w: {a} i {b}.",
            "Ainda não: as pistas estão em: {a} e {b}.", "Пока нельзя: подсказки здесь: {a} и {b}.",
            "Aún no: sus pistas están en: {a} y {b}.", "Inte redo: ledtrådarna finns i {a} och {b}.",
            "Henüz değil: ipuçları şurada: {a} ve {b}.", "Chưa được: manh mối ở {a} và {b}."]
TWO_ROOMS = {}
for z, seen in ((5, (3, 11)), (17, (16, 36))):
    rooms = sorted({level_art.room_of(SPEC, f"zoom{v}") for v in seen})
    sym = f"UnarmedClues{rooms[0]}and{rooms[1]}"
    if sym not in UNARMED_TEXTS:
        w(f"symbol {sym} languages autoplay=no shape=rect w=360 h=30 radius=6 fill=#2B2116 alpha=0.85")
        UNARMED_TEXTS[sym] = [t.format(a=r.format(rooms[0]), b=r.format(rooms[1]))
                              for t, r in zip(CLUES_IN, caption_blocks.ROOM)]
    TWO_ROOMS[f"zoom{z}"] = sym
level_art.inventory(w, item_frames)
level_art.hint_button(w, face="shape=rect fill=#FFD040")
level_art.video_button(w, width=90)
w("symbol Two frames=2 autoplay=no frametext=number shape=rect w=44 h=44 fill=#6080A0")
w("symbol Socket autoplay=no shape=ellipse w=36 h=36 fill=#E0C040")
# The hollow a socket sits in, drawn under it so that an empty socket shows where its piece goes.
w("symbol Hollow autoplay=no shape=ellipse w=36 h=36 fill=#2B2116 shade=#15110D line=#9A6A2C linewidth=2")


def hollows(k, x, dx, span="1..10", filled="", n=None):
    """k hollows in a row on the frames `span`, and the sockets filled on the frames `filled`; with
    close-up n, each empty hollow bears the mark of the item it takes (a refused item is one of
    another mark), as that item bears it in the bag."""
    for i in range(k):
        w(f"  place _ Hollow x={x + dx * i} y=50 noinput span={span}")
        mark = ITEM_MARKS.get(SOCKET_ITEMS[n][i]) if n else None
        if mark:
            mark(w, x + dx * i + 8, 58, 20, "  ", f" span={span}", hollow=True)
        if filled:
            w(f"  place _ Socket x={x + dx * i} y=50 noinput span={filled}")


def put_in(n, x, dx):
    """Close-up n's sockets q1.. in a row from x, each showing the item put in at once and on every
    later frame: a full set keeps its items in sight once it has opened, in its room as up close."""
    level_art.filled_sockets(w, SOCKET_ITEMS[n], x, 50, dx, "q", look="sx=0.8 sy=0.8")
# The wheels' numbers as large as a wheel holds, to read on a phone.
digits("Wheel", 10, "shape=rect w=30 h=44 radius=4 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 30, 44, 20,
       text_h=26)
digits("Wheel8", 8, "shape=ellipse w=44 h=44 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 44, 44)
digits("Wheel9", 9, "shape=ellipse w=44 h=44 fill=#8C8170 shade=#4A4136 line=#D8AE48 linewidth=1", 44, 44)
# The button that tries the wheels bears a tick and "Open": a keyhole read as wanting a key.
OPEN = ("OpenWord", 72, 24)
level_art.word_symbol(w, *OPEN)
level_art.lock_button(w, word=OPEN)
# Each pad's progress bar, full on the right press that opens it.
BAR_OF = level_art.press_bars(w, SPEC.taps())
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 fill=#202020")
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#FFD700")
w()

# Puzzle clips (close-up) and their scene copies, each laid out RENDER_UNITS wide and scaled onto
# its object's rendered box (level_art.RenderedClips), in the close-up and in the scene alike: the
# engine's wheels, keys and sockets stand where the render cut their slots and hollows, and each
# state the object shows (an open chest, a filled seal) is its rendered layer.
PUZ = {}
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
FRAMES = 10
R = level_art.RenderedClips(w, ART, PROP)
SIZES = plan.SIZES
# Where on each prop a clip's own drawings go (clue plates, a drop's hollow, the dials): the
# middle's height and the width and height, metres, its 300 x 220 layout is laid on; and the
# height of the middle of what it hands out.
FACE = {"panel": (1.85, 1.1, 0.8), "chest": (0.42, 0.95, 0.62), "seal": (1.725, 1.0, 0.74),
        "niche": (1.6, 0.8, 0.6), "pedestal": (0.78, 0.62, 0.46), "shelf": (1.2, 1.3, 0.95)}
CHEST_WHEELS = SIZES["chest"][1] * 0.62 * 0.42   # render/props.py's chest: its wheels' slots
ITEMS_AT = {"chest": SIZES["chest"][1] * 0.55, "pedestal": SIZES["pedestal"][1] + 0.02}
SEAL_MID = SIZES["seal"][2] + SIZES["seal"][1] / 2


def items_z(n):
    p = R.prop(n)
    return ITEMS_AT.get(p, FACE[p][0])


def laid_on(n):
    """(x, y, scale) in close-up n's clip of the 300 x 220 layout laid on its object's face."""
    return R.laid_on(n, FACE[R.prop(n)])


def on_face(n, lines):
    """`lines` written in a 300 x 220 layout, moved onto close-up n's face (laid_on)."""
    return level_art.laid_lines(lines, *laid_on(n))


def laid(n, draw):
    """What `draw(w)` writes in the 300 x 220 layout, on close-up n's face."""
    lines = []
    draw(lines.append)
    for line in on_face(n, lines):
        w(line)


def rewards(n, items, on=FRAMES, step=44):
    R.items(n, items, z=items_z(n), on=on, step=step)


def puz(n, what, frames, labels, body, copybody=None, opens=False):
    """Close-up n's clip Puz<n> drawn by body(view), and its scene's copy Puz<n>Copy by
    copybody(view) (body's by default): each its object's rendered state over the frames it
    shows it, `opens` one that stands open from its second frame (a panel with no open state
    rendered shows a hollow on its face)."""
    PUZ[n] = what
    R.clips.add(n)
    lab = f" labels={labels}" if labels else ""
    for sym, b, view in ((f"Puz{n}", body, f"zoom{n}"),
                         (f"Puz{n}Copy", copybody if copybody is not None else body, SCENE_OF[f"zoom{n}"])):
        R.head(sym, n, frames, lab)
        if opens and not R.state(n, view, f"2..{frames}") and R.prop(n) == "panel":
            R.opening(n, FACE["panel"][0], f"{frames}..{frames}")
        b(view)
    w()


def wheels(n, k, span="span=1..1"):
    """A code lock's k wheels q1.. in the slots the render cut across its chest's front."""
    step, places = plan.face_places("wheels", k, SIZES["chest"][0])
    kw = R.metres(n, step) * 0.9 / 30
    for i, (x, _) in enumerate(places):
        cx, cy = R.centred(n, x, CHEST_WHEELS, 30, kw)
        w(f"  place q{i + 1} Wheel x={cx} y={round(cy - 7 * kw, 1)} sx={kw:.3f} sy={kw:.3f} {span}")


# A clue a clip's end shows reads at 18 px on its close-up, 220 px wide about where the clip would
# hand out its items (none of those clips hands any out), under a drop's hollow; the sign of what
# it opens stands left of it (CLUE_SIGN).
CLUE_WIDE, CLUE_SIGN = 220, 48


def clue_box(n):
    """(x, y, w, h, size) in close-up n's clip units of the clue its end shows."""
    k = level_art.render_clip_at(R.box(n))[2]
    cx, cy = R.face(n, 0.0, items_z(n))
    y = cy - 15 / k
    if n in DROPS:   # under the hollow the item went in (drop_slot's, 20 to 80 down the layout)
        _, oy, s = laid_on(n)
        y = max(y, oy + 80 * s + 6 / k)
    return round(cx - CLUE_WIDE / 2 / k, 1), round(y, 1), round(CLUE_WIDE / k, 1), round(30 / k, 1), round(18 / k, 1)


def opened_clue(n):
    if n in OPEN_CLUES:
        x, y, tw, th, size = clue_box(n)
        # On a dark plate of its own: light words straight on the render's shiny gold knob and
        # carved stone were hard to read.
        pad = round(4 / level_art.render_clip_at(R.box(n))[2], 1)
        w(f"  shape _ rect x={round(x - pad, 1)} y={round(y - pad, 1)} w={round(tw + 2 * pad, 1)} "
          f"h={round(th + 2 * pad, 1)} radius={pad} {level_art.CLUE_PLATE['#F4E6C0']} noinput on=10")
        w(f"  text clue x={x} y={y} w={tw} h={th} size={size} bold align=center colour=#F4E6C0 noinput on=10 "
          f"\"{level_art.signs_apart(OPEN_CLUES[n])}\"")


for n, k in LOCKS.items():
    r = LOCK_REWARDS[n]
    what = "lock door" if n == 29 else ("lock chest" if k == 8 else "lock box")

    def body(view, n=n, k=k, r=r):
        wheels(n, k)
        rewards(n, r)
        # zoom20's open box shows the order of zoom23's pad, which its opening arms.
        opened_clue(n)
    puz(n, what, 10, "a1:2", body, lambda view, n=n, r=r: rewards(n, r), opens=True)


def keys(n, k):
    """A pad's k keys q1.. on the stones the render carved, each bearing its number, as the pad's
    clue counts them."""
    step, places = plan.face_places("stones", k)
    ks = R.metres(n, step) * 0.85 / 44
    for b, (x, dz) in enumerate(places):
        cx, cy = R.centred(n, x, FACE["panel"][0] + dz, 44, ks)
        w(f"  place q{b + 1} Two x={cx} y={cy} sx={ks:.3f} sy={ks:.3f} span=1..1")
        w(f"  text _ x={cx} y={round(cy + 10 * ks, 1)} w={round(44 * ks, 1)} h={round(24 * ks, 1)} "
          f"size={round(20 * ks, 1)} bold align=center colour=#F4E6C0 noinput span=1..1 \"{b + 1}\"")


for n, (k, r) in TAPS.items():
    def body(view, n=n, k=k, r=r):
        keys(n, k)
        rewards(n, r)
    puz(n, "button pad", 10, None, body, lambda view, n=n, r=r: rewards(n, r), opens=True)
for n, r in DROPS.items():
    what = {18: "statue hand", 21: "pedestal", 39: "cracked wall", 41: "socket", 42: "socket", 45: "altar",
            47: "stone block", 50: "altar", 53: "planter", 54: "socket"}[n]

    def body(view, n=n, r=r):
        # The hollow the item goes in, above the clue and what the drop gives; it takes a tap, which
        # the engine answers with the place's sign (a dark hollow that answered nothing read as a
        # clue that failed to draw).
        item = next(d["items"][0] for d in SPEC["drops"] if d["target"] == f"puz{n}")
        laid(n, lambda ww: level_art.drop_slot(ww, item, y=20, taps=True))
        rewards(n, r)
        opened_clue(n)
    puz(n, what, 10, "a1:1", body, lambda view, n=n, r=r: rewards(n, r))


def hollows_at(n, k):
    """The corners of close-up n's k hollows (36 units at scale kh) where the render cut them round
    its seal's face, from the top."""
    kh = R.metres(n, 0.26) / 36
    return [R.centred(n, *R.hollow(i, k, SEAL_MID), 36, kh) for i in range(k)], kh


def hollows(n, k, span="1..10", filled=""):
    """k hollows on the frames `span` and the sockets filled on the frames `filled`; each empty
    hollow bears the mark of the item it takes (a refused item is one of another mark), as that
    item bears it in the bag."""
    at, kh = hollows_at(n, k)
    for i, (x, y) in enumerate(at):
        w(f"  place _ Hollow x={x} y={y} sx={kh:.3f} sy={kh:.3f} noinput span={span}")
        mark = ITEM_MARKS.get(SOCKET_ITEMS[n][i])
        if mark:
            mark(w, round(x + 8 * kh, 1), round(y + 8 * kh, 1), round(20 * kh, 1), "  ", f" span={span}", hollow=True)
        if filled:
            w(f"  place _ Socket x={x} y={y} sx={kh:.3f} sy={kh:.3f} noinput span={filled}")


def put_in(n, k):
    """Close-up n's sockets q1.. showing the item put in at once and on every later frame: a full set
    keeps its items in sight once it has opened, in its room as up close."""
    at, kh = hollows_at(n, k)
    level_art.filled_sockets(w, SOCKET_ITEMS[n], 0, 0, 0, "q", look=f"sx={0.8 * kh:.3f} sy={0.8 * kh:.3f}",
                             at=[(round(x, 1), round(y, 1)) for x, y in at])


for n, (k, r) in SOCKETS.items():
    def body(view, n=n, k=k, r=r):
        hollows(n, k, filled="2..10")
        put_in(n, k)
        rewards(n, r)
        opened_clue(n)

    def copybody(view, n=n, k=k, r=r):
        put_in(n, k)
        rewards(n, r)
    puz(n, "slots", 10, None, body, copybody)
for n, r in GATES.items():
    puz(n, "sealed niche", 10, "a2:10", lambda view, n=n, r=r: rewards(n, r), opens=True)


# The wheel panel of zoom1: six wheels of 8 or 9 pictures.
def p1(view):
    # In a row across the panel's face, each as large as the row lets it be.
    step = 1.14 / len(DIAL_WHEELS)
    kd = R.metres(1, step) * 0.92 / 44
    for i, sym in enumerate(DIAL_WHEELS):
        x, y = R.centred(1, (i - (len(DIAL_WHEELS) - 1) / 2) * step, FACE["panel"][0], 44, kd)
        w(f"  place a{i + 1} {sym} x={x} y={y} sx={kd:.3f} sy={kd:.3f} span=1..1")
    rewards(1, [1])


puz(1, "wheel panel", 10, None, p1, lambda view: rewards(1, [1]), opens=True)
def p40(view, copy=False):
    # The casket opens with one press on it: its face takes the press while it is shut.
    if not copy:
        x, y, bw, bh = R.box(40)
        k = level_art.render_clip_at(R.box(40))[2]
        w(f"  place _ Place x=0 y=0 sx={bw / k / 100:.3f} sy={bh / k / 100:.3f} alpha=0 span=1..1")
    rewards(40, [20])


puz(40, "casket", 10, "a1:2", p40, lambda view: p40(view, True), opens=True)


WAYS_ON = level_art.ways_opened(SPEC)


# Lever gate: two levers in, then the handle hit1 to pull, then it opens.
def p33(view, copy=False):
    if not copy:
        hollows(33, 2, "1..20")
    put_in(33, 2)
    if not copy:
        x, y = R.face(33, -0.2, SEAL_MID + 0.12)
        x2, y2 = R.face(33, 0.2, SEAL_MID - 0.12)
        # The handle opens the way on and leads through it: it bears the plate the level's ways
        # bear, the arrow and the room's name (a bare blue key with a small arrow read as unfinished).
        # As large on the stage as the room's plates, between the levers, the press its box.
        plate, pw, ph = level_art.way_plate(WAYS_ON["puz33"], "up")
        k = 1 / level_art.render_clip_at(R.box(33))[2]
        px, py = round((x + x2) / 2 - pw * k / 2, 1), round((y + y2) / 2 - ph * k / 2, 1)
        w(f"  button hit1 x={px} y={py} w={round(pw * k, 1)} h={round(ph * k, 1)} label=\"\" fillalpha=0.01 on=12")
        w(f"  place hit1_plate {plate} x={px} y={py} sx={k:.3f} sy={k:.3f} noinput on=12")


puz(33, "lever gate", 20, "a1:1,a2:12,a3:20", p33, lambda view: p33(view, True))


# Gates with sockets: a1 waits for the pieces, a2 for the skippable puzzle, a3 ends the passage.
def gate_sockets(n, k, copy=False):
    if not copy:
        hollows(n, k, "1..20")
    put_in(n, k)


for n, k in PHASED_GATES.items():
    puz(n, "piece gate" if n != 63 else "last gate", 20, "a1:1,a2:10,a3:20",
        lambda view, n=n, k=k: gate_sockets(n, k), lambda view, n=n, k=k: gate_sockets(n, k, True))


# zoom49: a drop, then a four-wheel lock at a2, then open with its two pieces at a3.
def p49(view, copy=False):
    if not copy:
        # The hollow its symbol goes in, on its face from the start: the wheels come once it is in.
        # Clear above the wheels' tops: set in at 92, the tile stood over their upper rims.
        step, places = plan.face_places("wheels", 4, SIZES["chest"][0])
        kw = R.metres(49, step) * 0.9 / 30
        top = R.centred(49, places[0][0], CHEST_WHEELS, 30, kw)[1] - 7 * kw
        _, oy, ls = laid_on(49)
        sy = min(92, round((top - 6 - oy) / ls - 60))
        laid(49, lambda ww: level_art.drop_slot(ww, 32, y=sy, mark=ITEM_MARKS.get(32), until=20, taps=True))
        wheels(49, 4, "on=10")
    # Its two shields stand either side of the tile it took and its slot, which they covered side by side.
    rewards(49, [27, 28], 20, step=124)


puz(49, "lock altar", 20, "a1:1,a2:10,a3:20", p49, lambda view: p49(view, True), opens=True)

# Boards of the skippable puzzles.
# Their numbers 20 px, so that the goal plates beside the boards, drawn at 0.7, read at 14.
# Coins 1 to 6; frame 7 is the empty place, a dark hollow the coins slide into.
w("symbol Piece7 frames=7 autoplay=no shape=ellipse w=44 h=44 fill=#D8AE48 shade=#9A6A2C")
for f in range(1, 7):
    w(f"  frame {f}")
    w(f"    text _ x=0 y=10 w=44 h=24 size=20 bold colour=#2B2116 align=center noinput \"{f}\"")
w("  frame 7")
w("    shape _ ellipse x=0 y=0 w=44 h=44 fill=#2B2116 shade=#15110D line=#9A6A2C linewidth=2 noinput")
# Values 1 to 8; frame 9 is a cleared tile, an empty hollow, never a ninth value.
w("symbol Tile9 frames=9 autoplay=no shape=rect w=34 h=34 radius=4 fill=#E9DCB5 shade=#9C7F55")
for f in range(1, 9):
    w(f"  frame {f}")
    w(f"    text _ x=0 y=5 w=34 h=24 size=20 bold colour=#2B2116 align=center noinput \"{f}\"")
w("  frame 9")
w("    shape _ rect x=0 y=0 w=34 h=34 radius=4 fill=#2B2116 shade=#15110D line=#9C7F55 linewidth=1 noinput")
digits("Pic12", 12, "shape=rect w=48 h=48 radius=6 fill=#E9DCB5 shade=#9C7F55", 48, 48, 20, text_h=24)
# Light lapis tokens, so that their dark numbers read.
# Tokens 1 to 5; frame 6 is an empty place, a dark hollow a token may move into.
w("symbol Token6 frames=6 autoplay=no shape=ellipse w=40 h=40 fill=#A8C0EC shade=#5A7CC4 line=#1E3260 linewidth=2")
for f in range(1, 6):
    w(f"  frame {f}")
    w(f"    text _ x=0 y=10 w=40 h=20 size=14 bold colour=#2B2116 align=center noinput \"{f}\"")
w("  frame 6")
w("    shape _ ellipse x=0 y=0 w=40 h=40 fill=#2B2116 shade=#15110D line=#5A7CC4 linewidth=2 noinput")
MARKS = ["crown","sun","moon","star","eye","hand","snake","bird","fish","key","cup"]
# Each mark as the sign a card shows for it.
MARK_SIGN = {"crown": "\u265b", "sun": "\u2600", "moon": "\u263e", "star": "\u2605", "eye": "\u25c9", "hand": "\u261a",
             "snake": "\u223f", "bird": "\u2708", "fish": "\u2653", "key": "\u26b7", "cup": "\u2615"}
# Markers and targets keep their marks as frame labels (the card check compares them) and show
# each as its sign, never as a word.
# Read at a glance: 22 px, each on a square of its own, as on the cards.
SIGN_PX, SIGN_BOX = 22, 30


def signs(marks):
    for f, mark in marks.items():
        w(f"  text _ x=0 y=1 w={SIGN_BOX} h=28 size={SIGN_PX} align=center colour=#202020 noinput on={f} "
          f"\"{MARK_SIGN[mark]}\"")


# The markers hold the cards' signs for the check, which compares their labels: two of them are one
# sign (the eye), so drawn in a row they read as a legend of two alike signs; they draw nothing.
w(f"symbol Marker frames=11 labels={','.join(f'{l}:{i+1}' for i,l in enumerate(MARKS))} autoplay=no frametext=none")
TARGETS = [{1:"snake",2:"eye",3:"moon",4:"crown"}, {1:"fish",2:"eye",9:"key",10:"cup"},
           {5:"sun",6:"star",7:"hand",8:"bird",9:"key"}]
for j, t in enumerate(TARGETS):
    labs = ",".join(f"{t.get(f, f'blank{j}x{f}')}:{f}" for f in range(1, 11))
    w(f"symbol Target{j} frames=10 labels={labs} autoplay=no frametext=none shape=rect w={SIGN_BOX} h={SIGN_BOX} "
      "radius=4 fill=#F0D060 line=#9A6A2C linewidth=1")
    signs(t)
MARKER_FRAMES = [1,2,3,4,5,6,7,8,9,10,11,5]
# The boards are carved stone panels, as the other levels' boards.
w(f"symbol Puz67 frames=2 autoplay=no shape=rect w=320 h=240 {level_art.PANEL}")
pos67 = [(20,20),(120,20),(220,20),(60,100),(120,100),(180,100),(120,180)]
# A coin moves only along a groove into the empty place: the grooves are the board's own links.
level_art.board_links(w, [(x + 22, y + 22) for x, y in pos67], SPEC.board(67)["links"], extra=" span=1..1")
for i,(x,y) in enumerate(pos67):
    w(f"  place q{i+1} Piece7 x={x} y={y} span=1..1")
w(f"symbol Puz68 frames=2 autoplay=no shape=rect w=320 h=240 {level_art.PANEL}")
# Which tiles each blue key turns, drawn: a rail of its ring's colour through the tiles of its two
# rows (ring A the odd tiles, the upper row of each band; ring B the even, the lower) and a rim of
# that colour round its key. The words said only that the keys turned "the two rings".
RING_COLOURS = ("#F0C040", "#E05A5A")
for band in range(2):
    for ring, colour in enumerate(RING_COLOURS):
        w(f"  shape _ rect x={20 + 38 * ring} y={44 + 60 * band + 24 * ring} w=248 h=6 radius=3 fill={colour} "
          "noinput span=1..1")
for ring, (colour, x) in enumerate(zip(RING_COLOURS, (40, 240))):
    w(f"  shape _ rect x={x - 5} y=165 w=54 h=54 radius=8 fill={colour} noinput span=1..1")
for i in range(16):
    w(f"  place q{i+1} Tile9 x={10+38*(i%8)} y={30+60*(i//8)+(0 if i%2==0 else 24)} span=1..1")
w("  place s Tile9 x=140 y=150 span=1..1")
w("  place n1 Two x=40 y=170 span=1..1")
w("  place n2 Two x=240 y=170 span=1..1")
# Each key's arrow, in its ring's colour, points the way its turn carries the numbers along the rails
# (each tile takes the number of the tile before it in its ring's order): the yellow key's and the
# red key's go opposite ways, which the first player learnt only by trying.
RING_ORDERS = (tuple(range(1, 16, 2)), tuple(range(16, 1, -2)))
RIGHTWARD = "points=0,5;14,5;14,0;24,9;14,18;14,13;0,13"
LEFTWARD = "points=24,5;10,5;10,0;0,9;10,18;10,13;24,13"
for ring, (colour, order, x) in enumerate(zip(RING_COLOURS, RING_ORDERS, (40, 240))):
    right = (order[1] - 1) % 8 > (order[0] - 1) % 8
    w(f"  shape turn{ring + 1} poly x={x + 50 if ring == 0 else x - 30} y=183 {RIGHTWARD if right else LEFTWARD} "
      f"fill={colour} line=#2B2116 linewidth=1 noinput span=1..1")
w(f"symbol Puz69 frames=2 autoplay=no shape=rect w=320 h=240 {level_art.PANEL}")
for i in range(12):
    w(f"  place q{i+1} Pic12 x={20+60*(i%4)} y={20+60*(i//4)} span=1..1")
w(f"symbol Puz70 frames=2 autoplay=no shape=rect w=320 h=240 {level_art.PANEL}")
# A token moves only along a groove: into the lane from its bay and along the lane.
level_art.board_links(w, {k + 1: (40 + 56 * (k % 5), 60 + 100 * (k // 5)) for k in range(10)},
                      SPEC.board(70)["links"], extra=" span=1..1")
for i in range(5):
    w(f"  place q{i+1} Token6 x={20+56*i} y=40 span=1..1")
for i in range(5):
    w(f"  place q{i+6} Token6 x={20+56*i} y=140 span=1..1")
CARD_MARKERS = [(17,21,18),(19,27,18),(19,21,18),(19,28,20),(21,26,18),(21,27,18),(21,27,20),(21,28,26),
                (21,28,22),(23,25,18),(23,26,18),(23,26,20),(23,27,20),(23,27,22),(23,28,22),(23,28,24)]
# Each card its own clip: open (frame 1) its three signs in the order they are compared, left to
# right as the targets stand; taken (2) turned over and ticked, so that each match shows counted
# and a wrong check is seen turning them all back; picked (3) raised in a torch-gold rim, at the
# tap. Alike, a taken card kept its signs and a tapped one showed nothing.
CARD_W, CARD_H = 68, 40
for i in range(16):
    w(f"symbol Card{i + 1} frames=3 autoplay=no shape=rect w={CARD_W} h={CARD_H} radius=4 fill=#E9DCB5 shade=#9C7F55")
    for f in (1, 2, 3):
        w(f"  frame {f}")
        if f == 2:
            w(f"    shape _ rect x=0 y=0 w={CARD_W} h={CARD_H} radius=4 fill=#4A4136 shade=#2E2820 line=#9C7F55 "
              "linewidth=1 noinput")
            w(f"    text _ x=0 y=4 w={CARD_W} h=32 size=24 bold align=center colour=#2E9C74 noinput \"\u2713\"")
            continue
        if f == 3:
            w(f"    shape _ rect x=-3 y=-3 w={CARD_W + 6} h={CARD_H + 6} radius=6 fill=#F2A33A noinput")
            w(f"    shape _ rect x=1 y=1 w={CARD_W - 2} h={CARD_H - 2} radius=4 fill=#FFF4D8 noinput")
        for j, m in enumerate(CARD_MARKERS[i]):
            sign = MARK_SIGN[MARKS[MARKER_FRAMES[m - 17] - 1]]
            w(f"    text _ x={1 + 22 * j} y=5 w=22 h=30 size={SIGN_PX} align=center colour=#202020 noinput \"{sign}\"")
w(f"symbol Puz71 frames=2 autoplay=no shape=rect w=304 h=240 {level_art.PANEL}")
for i in range(16):
    w(f"  place q{i+1} Card{i + 1} x={10 + 72 * (i % 4)} y={8 + 46 * (i // 4)} span=1..1")
for i in range(12):
    w(f"  place q{i+17} Marker frame={MARKER_FRAMES[i]} stop x={10 + 24 * i} y=196 span=1..1")
# The target under the cards, its signs as large as theirs, the tick beside it.
for j in range(3):
    w(f"  place s{j} Target{j} x={100 + 34 * j} y=196 span=1..1")
w("  button glowbtn x=208 y=193 w=36 h=36 label=\"\u2713\" span=1..1")
# The cards matched so far, of the sixteen, beside the tick (the level's code counts them): with the
# goal plate showing every card turned, nothing said how far a player had come.
w(f"  text count x=248 y=199 w=52 h=30 size=16 bold align=center colour=#F4E6C0 noinput span=1..1 \"0 / {len(CARD_MARKERS)}\"")
w()
# Trap pieces: sandstone slabs of the corridor floor, each with the slot its spikes rise from;
# frame 2 of a slab is the explorer standing on it.
w("symbol Cell frames=2 autoplay=no frametext=number shape=rect w=60 h=40 radius=3 fill=#C29A5C shade=#8A6634 line=#4A3418 linewidth=2")
w("  shape slot rect x=12 y=24 w=36 h=8 radius=2 fill=#1E140A noinput")
w("  frame 2")
level_art.explorer(w, 10, 0)
# A spike clip: three steel blades out of the slot on every frame but its resting frame 25, where
# only their points show in the slot.
w("symbol Spike frames=40 autoplay=no frametext=number")
BLADES = "points=0,30;5,0;10,30 fill=#D8DCE4 shade=#6A707A line=#3A3E46 linewidth=1"
for i, span in enumerate(("1..24", "26..40")):
    for b in range(3):
        w(f"  shape tip{i}{b} poly x={10 * b} y=0 {BLADES} noinput span={span}")
w("  shape rest rect x=0 y=26 w=30 h=4 fill=#8A8E96 noinput span=25..25")
w("symbol ExitDoor frames=10 autoplay=no frametext=number shape=rect w=70 h=50 radius=4 fill=#8A6A3A shade=#5A4020 line=#3A2A18 linewidth=2")
w("  shape way rect x=12 y=8 w=46 h=42 fill=#15110D noinput")
w("  shape sun ellipse x=26 y=18 w=18 h=18 fill=#F2A33A alpha=0.7 noinput")
w("  button mdh1 x=10 y=10 w=50 h=30 fillalpha=0.01 span=1..1")
level_art.life_panel(w, "LifePanel", "traptxt", "tryagain", wide=260, high=160)
level_art.word_symbol(w, "TrapWords", 340, 94, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
# Story.
level_art.voice_clip(w, "voice4")
w("symbol VoiceHolder autoplay=no")
w("  place mc VoiceClip x=0 y=0")
w("symbol Story frames=300 labels=a1:2,a2:300 autoplay=no frametext=number shape=rect w=500 h=300 fill=#102030 mask")
# The last hall's door open on the sun outside, its light falling in over the floor.
w("  place _ StRoom x=0 y=0 sx=0.625 sy=0.52 noinput")
w("  shape _ poly x=0 y=0 points=215,60;285,60;340,250;160,250 fill=#FFE08A opacity=0.25 noinput")
w("  place _ StDoorway x=205 y=40 sx=0.65 sy=0.65 noinput")
w("  shape _ rect x=224 y=72 w=52 h=96 radius=4 fill=#F2D27A noinput")
w("  shape what ellipse x=232 y=84 w=36 h=36 fill=#F2A33A shade=#D8AE48 noinput")
w("  place pt1 Caption x=170 y=250 span=1..55")
w("  place pt2 Caption x=170 y=250 span=56..202")
w("  place pt3 Caption x=170 y=250 span=203..300")
w("  place pr_snd VoiceHolder x=0 y=0")
# A torch's flame, flickering.
w("symbol Torch frames=12 autoplay=yes frametext=number")
for f in range(1, 13):
    g = 2 * (f % 3)
    w(f"  shape _ ellipse x={5 - g / 2} y={4 - g} w={10 + g} h={22 + g} fill=#FFB040 alpha=0.45 noinput on={f}")
    w(f"  shape _ ellipse x=7 y={12 - g / 2} w=6 h={12 + g / 2} fill=#FFE08A alpha=0.8 noinput on={f}")
# The paper of room 3's slots draws the room's tablets.
level_art.spot_symbols(w, ["SpotTablet"])

# The papers are parchment with an inked edge, as the style draws paper.
PAPER = "radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2"
# The papers that give a lock's code show it once opened.
for i, n in INER_LOCK.items():
    if i <= 5:
        w(f"symbol InPaper{i} frames=10 labels=a1:2 autoplay=no frametext=number shape=rect w=240 h=160 {PAPER}")
        level_art.sealed_paper(w, 240, 160)
        w(f"  text clue x=20 y=60 w=200 h=40 size=24 bold align=center colour=#2B2116 noinput on=10 "
          f"\"{SPEC.answer_of(f'puz{n}')}\"")
# The letter of room 2's shelf wakes the slide board: once opened it shows the coins as they must end.
w(f"symbol InPaper1 frames=10 labels=a1:2 autoplay=no frametext=number shape=rect w=240 h=160 {PAPER}")
level_art.sealed_paper(w, 240, 160)
w("  place goal Goal_puz67 x=38 y=10 sx=0.9 sy=0.9 noinput span=2..10")
# The paper of room 3's slots tells what opens its door: the four tablets of the room, read in turn.
w(f"symbol InPaper3 frames=10 labels=a1:2 autoplay=no frametext=number shape=rect w=240 h=160 {PAPER}")
level_art.sealed_paper(w, 240, 160)
for i in range(4):
    w(f"  place tablet{i + 1} SpotTablet x={14 + 40 * i} y=46 sx=0.55 sy=0.8 noinput span=2..10")
w("  shape _ poly x=176 y=70 points=0,6;14,6;14,0;24,10;14,20;14,14;0,14 fill=#6A5336 noinput span=2..10")
w("  place door StDoor x=202 y=40 sx=0.3 sy=0.3 noinput span=2..10")
w()

# {hot-spot: the sign it bears in its room}: signs tell a room's like objects apart, and a clue's
# object bears the sign of the lock it opens, never one of its own, no other lock of its room or of
# a room holding another of its clues bearing it (room 2's one chest takes its code from paintings
# of rooms 2 and 4, where other chests stand). Signed as like objects alone, room 9's leaf slots
# gave the moon box's code, room 7's sun altar that of room 8's unsigned box, and room 5's unsigned
# wall room 2's eye pad's: the locks' signs are chosen first (crowded), so a lock alone of its kind
# bears one too.
ZOOMS = {s: [level_art.number(sp.split(":")[0], "zoom") for sp in row[1]] for s, row in SCENES.items()}
SERVES = {z: n for z, (n, _) in VIEW_CLUES.items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
MACHINES = set(LOCKS) | set(TAPS) | {49}
SIGNED, _, _ = level_art.clue_signs(ZOOMS, {z for zs in ZOOMS.values() for z in zs}, PROP, SERVES,
                                    bear=set(SERVES) - MACHINES, crowded=True, others=MACHINES)
# Room 2's statue bore the sun of the two carvings beside it, which give part of room 1's sun box's
# code: the objects that are neither locks nor clues keep off their rooms' clues' signs.
SIGNED = level_art.signs_off_clues(SIGNED, ZOOMS, PROP, SERVES, MACHINES)
level_art.clue_signs_checked(SIGNED, SERVES, MACHINES, {f"zoom{z}": s for s, zs in ZOOMS.items() for z in zs},
                             set(SERVES) - MACHINES)
# zoom37's code on a plate high on its room's bare left wall, over the way back and clear of the
# murals, bearing the lock's sign. Its lock stands in this very room: a plate "→ Room 4" read in
# Room 4 meant nothing, so it names no room, as the other levels' codes beside their locks.
WALL_CODE = ("code37", "main4", (130, 62))
assert level_art.room_of(SPEC, "zoom37") == level_art.room_of(SPEC, WALL_CODE[1])
level_art.wall_code(w, "WallCode37", SIGNED["zoom37"], SPEC.answer_of("puz37"))
# The pieces of a split code, each written in its place in the whole ("4 - - -").
IN_PLACE = {}
for lock in {n for n, _ in VIEW_CLUES.values()}:
    zs = [z for z, (n, _) in VIEW_CLUES.items() if n == lock]
    if len(zs) > 1:
        IN_PLACE.update(zip(zs, level_art.pieces_in_place([VIEW_CLUES[z][1] for z in zs])))


def draw_sign(name, view, sign, low=False):
    """The sign `sign` object `name` bears in `view`: a seal's by its rim, clear of the hollows its
    pieces fill (room 9's slots hid theirs once filled)."""
    x, y, d = level_art.render_sign_at(ART[view]["places"][name], low, PROP[name])
    level_art.room_sign(w, sign, x, y, d)


# The close-ups show the neighbours their renders hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it (the kit's one rule). Room 1's chests stood
# shut beside each other once opened, their gifts still in them.
COPIED = {int(c[3:]) for _, _, _, copies in SCENES.values() for c in copies}
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED if R.changes(n))) for z in range(1, 72)}
# A socket set's copy stands filled once the set is complete (its items full1.. over its sockets):
# the engine shows a copy's items one by one as they go in in its room alone, and beside the set
# its render draws it empty.
SOCKET = re.compile(r"(\s+place )q(\d+)( Item .*) hidden noinput$")
for m in sorted({m for ms in BESIDE.values() for m in ms}):
    at = len(out)
    R.beside_copy(out, m, re.compile(r"\s+place zoom\d+ Place "))
    last = re.search(r" frames=(\d+)", out[at]).group(1)
    out[at:] = [ln for line in out[at:]
                for ln in ((line, SOCKET.sub(rf"\1full\2\3 noinput on={last}", line)) if SOCKET.match(line) else (line,))]
# Each close-up's own picture stands round the copies: a copy draws its state over its object alone
# (the kit's windows).
FRONTS = {z: R.fronts(out, z, [(m, f"Puz{m}Nb", R.beside(z, m, R.EDGE, R.LEAST), None) for m in ms])
          for z, ms in BESIDE.items() if ms}
w()


def _meets(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


w("symbol Level4 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
# The title stands in the level's first hall.
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN, 40, ""), heading=lambda: level_art.title_plate(w),
                       home_on_inst=False)
w("  frame game")
ROOM = {room["name"]: room for room in ROOMS}
# The boards the gates send the player to stand in their rooms, but are entered through their
# gates alone: their places take no tap.
THROUGH_GATES = {f"zoom{level_art.number(g['puzzle'], 'zoom')}" for g in GATE_ROWS.values() if g["testLabel"]}
TRAP_X = 20
for s in range(1, 11):
    label = f"main{s}"
    if s == 6:
        level_art.render_scene(w, ROOM[label], ART)
        # The corridor: a sunken path of slabs from the start up to the way out.
        # Shifted right of the way back's doorway by TRAP_X.
        w(f"    shape path poly x={TRAP_X} y=0 points=176,378;444,378;362,112;258,112 fill=#4A3418 shade=#2A1C0C "
          "alpha=0.85 noinput")
        grid = {1:(0,2),9:(1,2),2:(2,2),3:(0,1),4:(1,1),5:(2,1),6:(0,0),7:(1,0),8:(2,0)}
        for c,(cx,cy) in grid.items():
            x, y = TRAP_X+200+80*cx, 180+70*cy
            w(f"    place a{c} Cell x={x} y={y}")
            if c <= 8:
                w(f"    place q{c} Spike x={x+15} y={y-2} noinput")
        w(f"    place a10 Cell x={TRAP_X + 280} y=120")
        w(f"    place tp1 ExitDoor x={TRAP_X + 275} y=60")
        # The stone slab over the way out, until the explorer reaches it.
        w(f"    shape zc1 rect x={TRAP_X + 270} y=55 w=80 h=60 radius=4 fill=#9A7A4A shade=#5A4020 line=#3A2A18 "
          "linewidth=2")
        ARROW = {"up": "\u25b2", "right": "\u25b6", "down": "\u25bc", "left": "\u25c0"}
        for i,(x,y,l) in enumerate([(560,140,"up"),(620,200,"right"),(560,260,"down"),(500,200,"left")]):
            w(f"    button n{i+1} x={x} y={y} w=50 h=50 label=\"{ARROW[l]}\" {BTN}")
        w("    place tskip1 LangButton x=560 y=400")
        # What catches the player, in words: a spike out over the cell the explorer stands on.
        w("    place _ TrapWords x=390 y=42 noinput")
        # The panel comes up when the player presses the trap: its try button stands clear of the trap's controls.
        w("    place txt LifePanel x=160 y=246 hidden")
        continue
    if s == 10:
        # Out in the sun: the story over the last hall it leaves.
        w(f"  frame {label}")
        level_art.render_background(w, "main9")
        w("    place pr1 Story x=120 y=60")
        w("    place promoskip LangButton x=600 y=420")
        continue
    _, spots, objs, copies = SCENES[s]
    room = ROOM[label]
    level_art.render_scene(w, room, ART, carried=THROUGH_GATES)
    for name in sorted(THROUGH_GATES & {o["name"] for o in room["objects"]}):
        level_art.render_spot(w, name, ART[label]["places"][name], "hidden")
        # The board's own tap, answered with what its gate takes first.
        level_art.board_idle(w, f"idle{name[4:]}", ART[label]["places"][name], BOARD_SLOTS[name])
    names = [sp.split(":")[0] for sp in spots]
    # What the close-up's clip shows (its state, the rewards it holds) lies on the object itself;
    # the signs over it, whose face covered room 2's chest's.
    for c in copies:
        n = int(c[3:])
        # A copy whose object becomes a way carries that way's plate, which takes its tap.
        R.place(n, label, c, f"Puz{n}Copy", " noinput" if c in level_art.ways_opened(SPEC) else " noinput nochildinput")
    for name in names:
        if name in SIGNED:
            draw_sign(name, label, SIGNED[name], low=int(name[4:]) in DROPS)
    if label == WALL_CODE[1]:
        level_art.place_wall_code(w, WALL_CODE[0], "WallCode37", WALL_CODE[2], ART[label]["places"], room=False)
    if s == 7:
        # The flame of the crypt's torch on the left wall, as rendered; the level holds it still.
        w("    place m7 Torch x=30 y=138 noinput")
    # An item lying free shows on the object whose close-up holds it; the tap goes to the object.
    for f in objs:
        n = level_art.number(OBJ_SPOT[f], "zoom")
        x, y = R.stage(n, 0.0, items_z(n), label)
        w(f"    place obj{f} Item frame={f} stop x={x - 15} y={y - 15} sx=0.68 sy=0.68 noinput")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    zooms = [z for o in room["objects"] for z in [level_art.number(o["name"], "zoom")]
             if z and o["name"] not in THROUGH_GATES]
    level_art.room_refusal_signs(w, SPEC, zooms, ART[label]["places"], also=zooms, room=label)
    for name, box in sorted(DECOR.get(s, {}).items()):
        assert not any(_meets(box, b) for b in ART[label]["places"].values()), f"{label}'s {name} meets an object"
        level_art.decoration(w, name, box)


# The close-ups that take items, from the bag: their objects seen beside another's refuse a drop.
TAKERS = {d["view"] for d in SPEC["drops"]} | {t["view"] for t in SPEC["sockets"]}
# Where things stand round an object in its close-up: beside it, under it or over it.
beside, under = level_art.render_beside, level_art.render_under


for z in range(1, 72):
    label = f"zoom{z}"
    w(f"  frame {label}")
    level_art.render_background(w, label, f"art_{label}")
    R.neighbour_copies(label, BESIDE[z], sym="Puz{}Nb")
    for line in FRONTS.get(z, []):
        w(line)
    box = R.box(z)
    level_art.button(w, "downbtn2", 20, 420, 70, 50, "Back", "", BTN)
    if z in PLAIN:
        level_art.nothing_here(w, f"plain{z}", box)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=420")
    if z in VIEW_CLUES:
        # Over the object's face, where its carving is cut.
        cx, cy = R.stage(z, 0.0, FACE[R.prop(z)][0])
        # A value of two signs kept apart by dots ("10 12" read as "1 0 1 2"), as the clips' plates write them.
        clue = level_art.signs_apart(IN_PLACE.get(z, VIEW_CLUES[z][1]))
        pw = min(400, int(len(clue) * 24 * 0.6) + 24)
        x0 = max(70, min(cx - pw // 2, 720 - pw))
        vb = (x0, cy - 20, pw)
        level_art.view_clue(w, clue, box=vb, shows=VIEW_PART.get(z, ""))
        # Left of its plate the sign of what it opens, as that bears it in its room.
        if f"zoom{VIEW_CLUES[z][0]}" in SIGNED:
            x = x0 - 60
            w(f"    shape _ rect x={x} y={vb[1] - 6} w=52 h=52 {level_art.PANEL} noinput")
            level_art.room_sign(w, SIGNED[f"zoom{VIEW_CLUES[z][0]}"], x + 6, vb[1], 40)
    elif label in SIGNED and z not in TAPS:
        # The sign it bears in its room, where it bears it there (a pad's, whose keys fill its
        # face, on the plate beside it alone).
        draw_sign(label, label, SIGNED[label], low=z in DROPS)
    if label in SIGNED and (z in LOCKS or z in TAPS or z == 49):
        sx, sy = beside(box, 52, 52)
        w(f"    shape _ rect x={sx} y={box[1]} w=52 h=52 {level_art.PANEL} noinput")
        level_art.room_sign(w, SIGNED[label], sx + 6, box[1] + 6, 40)
    if z in PICKS:
        # Under what lies there, its object: once that is taken, a tap on it says nothing more lies
        # there (the level's code answers it), where the emptied object met a tap with nothing.
        level_art.nothing_here(w, f"empty{z}", box)
        for i, f in enumerate(PICKS[z]):
            x, y = R.stage(z, 0.0, items_z(z))
            w(f"    place obj{f} Item frame={f} stop x={x - 22 + 70 * i} y={y - 22}")
    if z in PUZ:
        R.place(z, label, f"puz{z}", f"Puz{z}")
    # A neighbour at its edges that takes items refuses one let go on it, saying it is used in its
    # own close-up (one it takes leads there: the engine's copies).
    level_art.neighbour_refusals(w, ART, label, TAKERS)
    if z == 1:
        w(f"    place rule DialWords x={under(box, 400, 44)[0]} y={under(box, 400, 44)[1]} noinput")
    if z in LOCKS or z == 49:
        lx, ly = beside(box, 80, 86)
        w(f"    place lock1 LockButton x={lx} y={ly}")
    if z in TAPS:
        bx, by = under(box, 180, 24)
        w(f"    place loadMc {BAR_OF[z]} x={bx} y={by}")
    if label in WAITS or label in TWO_ROOMS:
        if 67 <= z <= 71:
            # Between the board and its rule words; a sign of two lines, too tall for the gap, over
            # the rule words whole while it shows.
            x, y = 200, 372 if label in WAITS and level_art.unarmed_height(WAITS[label]) > 30 else 338
        else:
            # Under a chest, over a pad, whose progress bar is under it; clear of the chest's wheels,
            # whose lower rims it cut where they reach down to the foot of the close-up (room 7's
            # lock box).
            high = level_art.unarmed_height(WAITS[label]) if label in WAITS else 30
            x, y = level_art.render_waiting_clear(under(box, 360, high, over=z in TAPS), box, high,
                                                  level_art.placed_parts_box(out, label, f"puz{z}", "q"),
                                                  bottom=440)
        sign = TWO_ROOMS.get(label) or level_art.unarmed_symbol(*WAITS[label])
        w(f"    place puz{z}_unarmed {sign} x={x} y={y} noinput")
    if 67 <= z <= 71:
        w(f"    place puz{z} Puz{z} x=200 y=90")
        w("    place skip_btn LangButton x=560 y=80")
        level_art.button(w, "reset_btn", 570, 130, 90, 36, "Reset", "", BTN)
        w(f"    place mcVideo_0{z-66} Video x=570 y=180")
        if z == 67:
            w("    place rule SlideWords x=200 y=372 noinput")
        if z == 69:
            w("    place rule SwapWords x=200 y=368 noinput")
        if z in (68, 70, 71):
            w(f"    place rule {dict([(68, 'RingWords'), (70, 'TokenWords'), (71, 'CardWords')])[z]} x=8 y=90 noinput")
        if z in (67, 69):
            # The countdown stands under the board's buttons, clear of the play bar.
            level_art.challenge_parts(w, "Offer", (200, 150), (560, 266), offer_flag="", coin_flag="")
for i in range(1, 7):
    w(f"  frame iner{i}")
    # The item's view over a plain ground of the halls' dark.
    w("    shape _ rect x=0 y=0 w=800 h=480 fill=#2B2116 shade=#15110D noinput")
    level_art.button(w, "closeBtn", 640, 52, 80, 40, "Close", "", BTN)
    if i <= 5:
        w(f"    place in{i} InPaper{i} x=280 y=150")
    elif i in INER_LOCK:
        w(f"    shape _ rect x=280 y=150 w=240 h=160 {PAPER} noinput")
        level_art.view_clue(w, SPEC.answer_of(f"puz{INER_LOCK[i]}"), colour="#2B2116", box=(300, 210, 200))
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 4, "iner6")
# A goal plate keeps clear of the neighbours a board's close-up shows at its edges.
level_art.board_goals(SPEC, out, at={71: (510, 262)}, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in range(67, 72)})
# A paper that gives a lock's code bears the sign of that lock in its corner once open.
for i, n in INER_LOCK.items():
    if f"zoom{n}" not in SIGNED:
        continue
    head = f"symbol InPaper{i} " if i <= 5 else f"  frame iner{i}"
    at = out.index(next(line for line in out if line.startswith(head)))
    if i > 5:   # drawn in the view itself: over its paper, after the code
        at = next(k for k in range(at, len(out)) if out[k].startswith("    text clue "))
    sign, indent = [], "  " if i <= 5 else "    "
    x, y, on = (8, 8, " on=10") if i <= 5 else (288, 158, "")
    sign.append(f"{indent}shape _ rect x={x} y={y} w=44 h=44 {level_art.PANEL} noinput{on}")
    level_art.room_sign(sign.append, SIGNED[f"zoom{n}"], x + 5, y + 5, 34, indent=indent)
    out[at + 1:at + 1] = [line if line.endswith(on) else line + on for line in sign]
# A clip whose end is a clue bears, beside it, the sign of what it opens, as the clue views do.
for z, (opens, _) in SPEC.clue_clips().items():
    if f"zoom{opens}" not in SIGNED:
        continue
    at = out.index(next(line for line in out if line.startswith(f"symbol Puz{z} ")))
    clue = next(i for i in range(at, len(out)) if out[i].startswith("  text clue "))
    x, y, _, th, _ = clue_box(z)
    k = level_art.render_clip_at(R.box(z))[2]
    d = CLUE_SIGN / k
    sx, sy = round(x - d - 4 / k, 1), round(y + th / 2 - d / 2, 1)
    sign = [f"  shape _ rect x={sx} y={sy} w={round(d, 1)} h={round(d, 1)} {level_art.PANEL} noinput on=10"]
    level_art.room_sign(sign.append, SIGNED[f"zoom{opens}"], round(sx + d * 0.1, 1), round(sy + d * 0.1, 1),
                        round(d * 0.8, 1), indent="  ")
    out[clue + 1:clue + 1] = [line if " on=" in line else f"{line} on=10" for line in sign]
# A way a solve opens is seen opening.
# The lever gate's way opens once its handle is pulled, beside its disc: opening as its levers went
# in, it stood over the disc and its levers with the handle's arrow alone left on top.
level_art.show_ways_opening(out, SPEC, still=("puz33",))
level_art.show_ways_opening(out, SPEC, after_stages=True, boxes={"Puz33": (310, 20, 220, 180)},
                            still=tuple(c for c in level_art.ways_opened(SPEC) if c != "puz33"))
# Where a way plate stands by its object (x, y, w, h on the stage): under it where it fits above the
# stage's foot, else beside it; laid over it, it hid the object that is the way.
WAY_FLOOR = 476
# The first way's words lie on the floor's front, under the opened chests, clear of the room's name
# and above the item-name plate at the stage's foot (from 442 down): they take the way's tap too.
WAY_FOOT = 442 - WAY_OPEN[1] - 2
# The side a way plate takes where the room holds another object under the way (room 4's medallion
# under its star disc); under it otherwise.
WAY_SIDE = {"main5": "right"}


# A plate under its object may shrink to this to stand in the gap above what stands under it.
WAY_PLATE_LEAST = 0.72


def way_plate_beside(to, box, pw, ph, others=()):
    """(x, y, scale) of the plate: under the object where it fits above the stage's foot and clear of
    the room's other objects `others` (boxes), shrunk to WAY_PLATE_LEAST at most to fit their gap
    (room 1's plate lay over the moon chest under its disc), else beside it."""
    x, y, bw, bh = box
    if to not in WAY_SIDE:
        for k in (1.0, 0.9, 0.8, WAY_PLATE_LEAST):
            cx = min(max(x + bw / 2 - pw * k / 2, 6), 724 - pw * k)
            plate = (cx, y + bh + 1, pw * k, ph * k)
            if y + bh + 1 + ph * k <= WAY_FLOOR and not any(_meets(plate, o) for o in others):
                return cx, y + bh + 1, k
    side = x + bw + 4 if x + bw + 4 + pw <= 724 else x - 4 - pw
    return side, min(y + bh / 2 - ph / 2, WAY_FLOOR - ph), 1.0


def _copies_after(scene, clip):
    """The stage boxes of what the copies placed after `clip` on scene `scene` draw (their pictures'
    extents, rendered layers reaching past their objects)."""
    start = out.index(f"  frame {scene}")
    end = next(i for i in range(start + 1, len(out)) if out[i].startswith("  frame "))
    lines = [ln for line in out[start:end] for ln in line.split("\n")]
    at = next(i for i, ln in enumerate(lines) if re.match(rf"^    place {clip} ", ln))
    boxes = []
    for ln in lines[at + 1:]:
        m = re.match(r"^    place puz\d+ (Puz\d+Copy) x=(-?[\d.]+) y=(-?[\d.]+) sx=([\d.]+)", ln)
        if not m:
            continue
        sym, px, py, k = m.group(1), *(float(v) for v in m.groups()[1:])
        head = out.index(next(line for line in out if line.startswith(f"symbol {sym} ")))
        for part in out[head + 1:]:
            if part.startswith("symbol "):
                break
            pm = re.match(r"^  shape \S+ picture .* x=(-?[\d.]+) y=(-?[\d.]+) w=([\d.]+) h=([\d.]+)", part)
            if pm:
                bx, by, bw, bh = (float(v) for v in pm.groups())
                boxes.append((px + bx * k, py + by * k, bw * k, bh * k))
    return boxes


# The solved object that becomes the way on (room 1's wheel, room 3's open chest, room 4's lever
# gate) is a way once it leads there: its copy on its room bears, on its last frame, the plate every
# way bears, the arrow and the room's name; no door said where Room 3 or Room 4 lay.
for _clip, _to in sorted(level_art.ways_opened(SPEC).items()):
    _sym = f"Puz{level_art.number(_clip, 'puz')}Copy"
    _head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {_sym} "))
    _m = re.search(r"frames=(\d+).* w=(\d+) h=(\d+)", out[_head])
    _last, _cw, _ch = (int(v) for v in _m.groups())
    _at = next(re.search(r" x=(-?[\d.]+) y=(-?[\d.]+) sx=([\d.]+)", ln) for ln in out
               if re.match(rf"^    place {_clip} {_sym} ", ln))
    _x, _y, _k = (float(v) for v in _at.groups())
    _plate, _pw, _ph = level_art.way_plate(_to, level_art.way_arrow("WordOn", _x, _y, _cw * _k, _ch * _k))
    _end = next(i for i in range(_head + 1, len(out)) if out[i].startswith("symbol "))
    _scene = SCENE_OF[f"zoom{level_art.number(_clip, 'puz')}"]
    _others = [b for n, b in ART[_scene]["places"].items() if n != f"zoom{level_art.number(_clip, 'puz')}"]
    _px, _py, _s = way_plate_beside(_to, (_x, _y, _cw * _k, _ch * _k), _pw, _ph, _others)
    assert not _meets((_px, _py, _pw * _s, _ph * _s), (_x, _y, _cw * _k, _ch * _k)), \
        f"{_to}'s plate lies over the way it names"
    assert not any(_meets((_px, _py, _pw * _s, _ph * _s), o) for o in _others), f"{_to}'s plate lies over an object"
    # The plate is the way too: a tap on it leads where the object does (it took none, and read as
    # a label that was broken). Under the plate, which takes no tap itself and keeps its look.
    _bx, _by = round((_px - _x) / _k, 1), round((_py - _y) / _k, 1)
    out.insert(_end, f"  button {_to} x={_bx} y={_by} w={round(_pw * _s / _k, 1)} h={round(_ph * _s / _k, 1)} "
                     f"label=\"\" fillalpha=0.01 on={_last}")
    out.insert(_end + 1, f"  place {_to}_way {_plate} x={_bx} y={_by} sx={_s / _k:.3f} sy={_s / _k:.3f} noinput "
                         f"on={_last}")
    # Its copy takes the taps of that way alone: all else it draws lets them through to the spots.
    assert all(" noinput" in ln or ln.startswith(f"  button {_to} ") for ln in out[_head + 1:_end + 2]
               if re.match(r"^  (place|shape|text|button) ", ln)), f"{_sym} draws what takes a tap"
    if _to == FIRST_WAY:
        # The first way that is an object, not a door, says so: the player was moved on unwarned.
        _cy = WAY_FOOT
        # Clear of the copies the room draws after it, whose layers reach down over the floor (the
        # star chest's opened lid): the words stand nearest the disc's middle where those leave room.
        _later = _copies_after(_scene, _clip)
        _cx = min(max(_x + _cw * _k / 2 - WAY_OPEN[0] / 2, 6), 724 - WAY_OPEN[0])
        for _b in _later:
            if _meets((_cx, _cy, WAY_OPEN[0], WAY_OPEN[1]), _b):
                _cx = max(6, _b[0] - WAY_OPEN[0] - 2)
        assert not any(_meets((_cx, _cy, WAY_OPEN[0], WAY_OPEN[1]), b) for b in _later), f"{_to}'s words lie under a copy"
        _words = (_cx, _cy, WAY_OPEN[0], WAY_OPEN[1])
        assert not any(_meets(_words, o) for o in _others), f"{_to}'s words lie over an object"
        _wx, _wy = round((_cx - _x) / _k, 1), round((_cy - _y) / _k, 1)
        # The words name the way and say to tap: a tap on them leads on as the disc does (they read
        # as a label that was broken), their button under them, named as the navigator leads a
        # second way to that room.
        out.insert(_end + 2, f"  button d{_to} x={_wx} y={_wy} w={round(WAY_OPEN[0] / _k, 1)} "
                             f"h={round(WAY_OPEN[1] / _k, 1)} label=\"\" fillalpha=0.01 on={_last}")
        out.insert(_end + 3, f"  place {_to}_open WayOpen{_to[4:]} x={_wx} y={_wy} sx={1 / _k:.3f} sy={1 / _k:.3f} "
                             f"noinput on={_last}")
# In the close-up the disc moves the player on as it opens: its words stand over it from then.
_first = next(c for c, t in level_art.ways_opened(SPEC).items() if t == FIRST_WAY)
_sym = f"Puz{level_art.number(_first, 'puz')}"
_head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {_sym} "))
_cw, _last = (int(re.search(rf"{k}=(\d+)", out[_head]).group(1)) for k in ("w", "frames"))
_x, _y, _k = (float(v) for v in next(re.search(r" x=(-?[\d.]+) y=(-?[\d.]+) sx=([\d.]+)", ln) for ln in out
                                      if re.match(rf"^    place {_first} {_sym} ", ln)).groups())
_end = next(i for i in range(_head + 1, len(out)) if out[i].startswith("symbol "))
out.insert(_end, f"  place {FIRST_WAY}_open WayOpen{FIRST_WAY[4:]} x={round(_cw / 2 - WAY_OPEN[0] / 2 / _k, 1)} "
                 f"y={round(-(WAY_OPEN[1] + 4) / _k, 1)} sx={1 / _k:.3f} sy={1 / _k:.3f} noinput span=2..{_last}")
# A clue paper, the letter and the Book leave the bag saying so with their picture, on the close-ups
# they go from (the Book as the second reward it explains is taken there): they went with no word and
# were taken for lost.
level_art.place_used_up(out, [(f"zoom{z}", 400) for z in (2, 20, 32, 37, 48, 62)])
# A spot done with keeps its object drawn: under its hot-spot, a place that says at a tap that nothing
# is left there (the level's code answers it), shown once the hot-spot goes (room 3's solved ring
# board, a black screen, met a tap with nothing).
SPENT = {p for p in level_art.spent_spots(SPEC) if re.fullmatch(r"zoom\d+", p)} - THROUGH_GATES
_frame = None
for _i in range(len(out) - 1, -1, -1):
    _m = re.match(r"^    place (zoom\d+) Place ", out[_i])
    if not _m or _m.group(1) not in SPENT:
        continue
    _frame = next(out[j].split()[1] for j in range(_i, -1, -1) if out[j].startswith("  frame "))
    if not _frame.startswith("main"):
        continue
    _done = []
    level_art.nothing_here(_done.append, f"done{_m.group(1)[4:]}", ART[_frame]["places"][_m.group(1)])
    out[_i:_i] = _done
# An item a target does not take, or a code a lock does not open, shows that target refusing it.
level_art.refusal_signs(out, SPEC, 4, locks=True)
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 4, _target, _target, _wait)
# Room 3's water chest leads on as it opens: Room 4, where it leads, says its paper has gone. Last on
# the room's frame, over its signs of spots done with.
level_art.place_used_up(out, [("main4", 400)])

assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)

# ---- captions: the screens' from this package's own table, the shared ones as levels 1 and 2 word them.
from caption_blocks import blocks, intro, named_title, shell, shipped, table, worded
own = blocks(sys.argv[1])
l1 = shipped(1)
l2 = shipped(2)
story = {k: v for k, v in own.items() if k.startswith("Story.")}
cap = intro(own, 4) + shell(l1, SPEC["challenges"])
cap += [("Level4.tskip1", l1["Level1.tskip1"]), ("Level4.promoskip", l1["Level1.promoskip"]),
        ("Level4.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.traptxt", l1["LifePanel.trapouttxt"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.tryagain", l1["LifePanel.txt1"])]
cap += list(story.items())
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Halls of the Sun", "قاعات الشمس", "Solens haller", "Les salles du soleil", "Die Hallen der Sonne",
        "Οι αίθουσες του ήλιου", "Le sale del sole", "太陽の広間", "태양의 전당", "Dewan Matahari", "Sale słońca",
        "Os salões do sol", "Залы солнца", "Las salas del sol", "Solens salar", "Güneş Salonları",
        "Những sảnh mặt trời"]
# The corridor's rule as its check keeps it: a spike out (any picture but its resting one) over
# the explorer's slab catches, whenever it rises; the start and the way out have no spike.
TRAP_WORDS = [
    "Blades out of a slab catch you on it, even standing still. Step on a slab only while its blades are down, and "
    "move on before they rise. The start and the way out are safe.",
    "الشفرات البارزة من البلاطة تمسك بك عليها، حتى لو وقفت ساكنًا. ادخل البلاطة فقط وشفراتها منخفضة، وتابع قبل أن "
    "ترتفع. البداية والمخرج آمنان.",
    "Klinger oppe af en flise fanger dig på den, også hvis du står stille. Gå kun ind på en flise, mens klingerne er "
    "nede, og gå videre, før de rejser sig. Start og udgang er sikre.",
    "Des lames sorties d'une dalle vous attrapent dessus, même immobile. N'y montez que lames baissées et repartez "
    "avant qu'elles ne remontent. Le départ et la sortie sont sûrs.",
    "Klingen aus einer Platte fangen dich darauf, auch im Stehen. Betritt sie nur bei versenkten Klingen und geh "
    "vor dem Aufsteigen weiter. Start und Ausgang sind sicher.",
    "Λεπίδες έξω από πλάκα σε πιάνουν πάνω της, ακόμη κι ακίνητο. Πάτα μόνο με τις λεπίδες κάτω και φύγε πριν "
    "σηκωθούν. Αφετηρία και έξοδος είναι ασφαλείς.",
    "Le lame fuori da una lastra ti prendono sopra di essa, anche se stai fermo. Sali su una lastra solo a lame "
    "abbassate e vai avanti prima che si rialzino. Partenza e uscita sono sicure.",
    "刃が出ている石板の上では捕まる。じっとしていても同じ。刃が引っこんでいる間だけ乗り、出てくる前に進もう。"
    "スタートと出口は安全。",
    "칼날이 솟은 판 위에 있으면 잡혀요. 가만히 서 있어도 마찬가지예요. 칼날이 들어가 있을 때만 올라서고, 솟기 "
    "전에 움직이세요. 출발점과 출구는 안전해요.",
    "Bilah yang keluar dari papak menangkap anda di situ, walau diam. Pijak hanya ketika bilah turun, dan beredar "
    "sebelum ia naik. Permulaan dan jalan keluar selamat.",
    "Ostrza wysunięte z płyty łapią cię na niej, nawet gdy stoisz. Wchodź na płytę tylko, gdy ostrza są schowane, "
    "i idź dalej, zanim się wysuną. Start i wyjście są bezpieczne.",
    "Lâminas fora de uma laje apanham-no sobre ela, mesmo parado. Pise uma laje só com as lâminas em baixo e avance "
    "antes que subam. A partida e a saída são seguras.",
    "Лезвия, вышедшие из плиты, ловят вас на ней, даже если вы стоите. Вставайте на плиту, только пока лезвия "
    "опущены, и идите дальше, пока они не поднялись. Старт и выход безопасны.",
    "Las cuchillas fuera de una losa te atrapan sobre ella, aunque estés quieto. Pisa una losa solo con las "
    "cuchillas bajadas y sigue antes de que suban. El inicio y la salida son seguros.",
    "Blad ute ur en platta fångar dig på den, även om du står still. Kliv bara på en platta medan bladen är nere, "
    "och gå vidare innan de reser sig. Start och utgång är säkra.",
    "Bir levhadan çıkmış bıçaklar, hareketsiz dursan bile seni üzerinde yakalar. Levhaya yalnızca bıçaklar "
    "inikken bas ve kalkmadan ilerle. Başlangıç ve çıkış güvenlidir.",
    "Lưỡi dao trồi khỏi phiến đá sẽ bắt bạn trên đó, kể cả khi đứng yên. Chỉ bước lên phiến khi lưỡi dao đã thụt "
    "xuống, và đi tiếp trước khi chúng trồi lên. Ô xuất phát và lối ra an toàn."]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level4.title": named_title(4, NAME), **UNARMED_TEXTS,
                                                                   "SlideWords": caption_blocks.SLIDE_WORDS, "DialWords": DIAL_WORDS, "RingWords": RING_WORDS, "TokenWords": TOKEN_WORDS, "CardWords": CARD_WORDS, "SwapWords": SWAP_WORDS,
                                                                   "OpenWord": caption_blocks.OPEN_WORD, "TrapWords": TRAP_WORDS,
                                                                   f"WayOpen{FIRST_WAY[4:]}": [t.format(to=r.format(level_art.way_room(FIRST_WAY))) for t, r in zip(WAY_OPEN_WORDS, caption_blocks.ROOM)],
                                                                   **level_art.nothing_here_words(), **level_art.used_up_words(),
                                                                   **level_art.decoration_words(), **level_art.neighbour_words()})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(4)) + "\n")
