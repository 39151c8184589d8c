#!/usr/bin/env python3
"""Level 17's art: the forest crypt, in its rendered rooms."""
import math
import sys
from functools import partial

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(17)
# The last two items (zoom70's) have no caption: they are the crypt's treasure, drawn as stars.
ICON = {"Stick": "StIconStick", "Wheel": "StIconWheel", "Gem": "StIconColorball", "Key": "StIconKey",
        "Statue Piece": "StIconStatue", "Wood Piece": "StIconPlank", "Scroll": "StIconScroll",
        "Trident": "StIconSpear", "Coin": "StIconCoin", "Brush": "StIconBrush", "Lever": "StIconLever",
        "Diamond": "StIconGem", "Conch": "StIconHorn", "Amulet": "StIconBracelet", "Clue Paper": "StIconPaper",
        "Tarvish": "StIconPaper", "Magnifier": "StIconLens", "": "StIconStar"}
PUZ = SPEC["puzzles"]
LOCKS, TAPS, SOCKETS, GATES = SPEC.machines()
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in SPEC.sockets().items()}
LIT = {n for n, t in SPEC.sockets().items() if t["animated"]}   # sockets that play as they fill
REWARDS, LYING = SPEC.reward_rows(), SPEC.pick_ups()
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
NHINTS = max(SPEC.hint_numbers() + [32])
SKIPS, OFFERS = SPEC.skips(), SPEC.offers()
DROPS = {level_art.number(d["target"], "puz"): d["items"][0] for d in SPEC["drops"]}
STEPPED = {7: "hand2", 36: "lvr"}
CLUES = SPEC.clues()
# The clue each finished clip shows: the lock whose clue flag it sets (zoom19's lock opens zoom9's,
# zoom41's brush zoom47's, zoom47's lock zoom34's, zoom71's sockets zoom55's, zoom54's lens zoom69's).
CLUES.update({z: text for z, (_, text) in SPEC.clue_clips(ends=True).items()})
CLUES[54] = SPEC.answer_of("puz69")
# The item views' clues: the joined sticks (lock 6), the scrolls (panel 11, lock 52), the wood
# pieces (panel 42), the clue paper (lock 51); the four clue views of zoom45's lock share its code.
STICKS = SPEC.answer_of("puz6")
SCROLL2 = SPEC.answer_of("puz11")
SCROLL4 = SPEC.answer_of("puz52")
WOOD = SPEC.answer_of("puz42")
PAPER = SPEC.answer_of("puz51")
for i, z in enumerate((32, 33, 39, 40)):
    CLUES[z] = SPEC.answer_of("puz45").split()[i]
# What each of those views gives of the code, in its place.
PART = dict(zip((32, 33, 39, 40), level_art.code_parts([CLUES[z] for z in (32, 33, 39, 40)])))
out, w, item_frames = level_art.writer(CAP, ICON)
# The tablet Room 6's moon pad hands out goes alone into Room 5's moon chest, while the six that
# make up the code tablet share its icon: it bears a mark of its own in the bag, on the cards, in
# its hollow and on the signs that name it, or the tablets carried read as the one asked for.
TABLETS = {f: place for f, place in level_art.item_places(SPEC, looked_at=False).items() if CAP[f] == CAP[DROPS[31]]}
MARKS = level_art.own_marks(level_art.marked_apart(CAP, ICON, TABLETS), apart=True)
TABLET_CLASHES = [g for g in level_art.icon_clashes(CAP, ICON, MARKS, TABLETS)
                  if any(c.startswith(CAP[DROPS[31]].casefold()) for c in g)]
assert not TABLET_CLASHES, TABLET_CLASHES
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=len(CAP) - 1, marks=MARKS)
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1"
PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
BARK = "fill=#6A4A2A shade=#3E2A16 line=#2A1A0C linewidth=2"

level_art.package_notes(w, """\
Level 17 package: the forest crypt, in its rendered rooms. Twelve scenes, 95 close-ups, five item
views, the forest trap of main8 (four moving stones and the far bank, five jumps) and the ending
story on main11. Written by generate.py beside this file; edit that and re-run it.""")
level_art.package_head(w, 17, "StDoorway StPillar StTorch StChest StPanel StLever", ICON,
                       ["bgloop tone=174 ms=2000 volume=0.3", "voice17 tone=190 ms=4000 volume=0.5"])
# The boards' cards draw their goals, as the boards and the plates beside them do (Goal61 and Goal62
# below, and the plates of board_goals, whose sizes are held to GOAL63 and GOAL64 there).
GOAL63 = (197, 100)
GOAL64 = (215, 82)
# Their words say what the goal asks: the studs under their pointers, and the exchange that the
# rings need beside their turns.
DISCS_WORDS = [
    "Put each brown-ring stud under the pointer of its colour, then press ✓.",
    "ضع كل نتوء من الحلقة البنية تحت المؤشر الذي بلونه، ثم اضغط ✓.",
    "Sæt hver knop på den brune ring under viseren i sin farve, og tryk så ✓.",
    "Placez chaque bouton de l'anneau brun sous le repère de sa couleur, puis ✓.",
    "Bring jeden Knopf des braunen Rings unter den Zeiger seiner Farbe, dann ✓.",
    "Φέρε κάθε κουμπί του καφέ δακτυλίου κάτω από τον δείκτη του χρώματός του, μετά ✓.",
    "Porta ogni borchia dell'anello marrone sotto l'indice del suo colore, poi ✓.",
    "茶色の輪の突起を同じ色の矢印の下にそろえて、✓を押そう。",
    "갈색 고리의 돌기를 같은 색 표시 아래에 맞춘 뒤 ✓를 눌러요.",
    "Letakkan setiap tombol cincin coklat di bawah penunjuk sewarna, kemudian tekan ✓.",
    "Ustaw każdy guzek brązowego pierścienia pod wskaźnikiem jego koloru, potem ✓.",
    "Ponha cada pino do anel marrom sob o marcador da sua cor e toque em ✓.",
    "Поставьте каждый выступ коричневого кольца под указатель его цвета, затем ✓.",
    "Pon cada botón del anillo marrón bajo el indicador de su color y pulsa ✓.",
    "Ställ varje knopp på den bruna ringen under visaren i sin färg, tryck sedan ✓.",
    "Kahverengi halkanın her düğmesini kendi rengindeki işaretin altına getir, sonra ✓.",
    "Đưa mỗi núm của vòng nâu xuống dưới mũi chỉ cùng màu, rồi nhấn ✓."]
RINGS_WORDS = [
    "Turn a ring, or tap two gems in the same place on both rings to swap them.",
    "أدر حلقة، أو انقر جوهرتين في المكان نفسه من الحلقتين لتتبادلا.",
    "Drej en ring, eller tryk på to sten på samme plads i begge ringe for at bytte dem.",
    "Tournez un anneau, ou touchez deux gemmes à la même place des deux anneaux.",
    "Dreh einen Ring, oder tippe zwei Steine an gleicher Stelle beider Ringe an.",
    "Γύρισε έναν δακτύλιο ή πάτησε δύο πετράδια στην ίδια θέση των δύο δακτυλίων.",
    "Gira un anello, o tocca due gemme nello stesso posto dei due anelli.",
    "輪を回すか、両方の輪の同じ位置の宝石を続けて押して入れ替えよう。",
    "고리를 돌리거나, 두 고리의 같은 자리 보석을 차례로 눌러 바꿔요.",
    "Putar gelang, atau ketik dua permata di tempat sama pada kedua-dua gelang.",
    "Obróć pierścień albo dotknij dwóch klejnotów w tym samym miejscu obu pierścieni.",
    "Gire um anel ou toque duas gemas no mesmo lugar dos dois anéis para trocá-las.",
    "Поверните кольцо или коснитесь двух камней на одном месте обоих колец.",
    "Gira un anillo o toca dos gemas del mismo lugar en ambos anillos para cambiarlas.",
    "Vrid en ring, eller tryck på två stenar på samma plats i båda ringarna.",
    "Bir halkayı çevir ya da iki halkada aynı yerdeki iki taşa dokunup değiştir.",
    "Xoay một vòng, hoặc chạm hai viên ngọc cùng vị trí trên hai vòng để đổi."]
# Zoom65's rule: a bar picked, a lever held or tapped slides it; a zone's button answers only while
# all four marks lie on it, and it takes all five lamps (one lane lit reads as done otherwise).
LEVER_WORDS = [
    "Tap a bar, then hold or tap ◀ ▶ to slide it. All four marks on one lane: press its button. Light all five lamps.",
    "انقر قطعة، ثم اضغط ◀ ▶ مطولاً أو بنقرة لتحريكها. العلامات الأربع على مسار واحد: اضغط زره. أضئ المصابيح الخمسة كلها.",
    "Tryk på en bjælke, hold eller tryk ◀ ▶ for at skubbe den. Alle fire mærker på ét spor: tryk dets knap. Tænd alle fem lamper.",
    "Touchez une barre, puis maintenez ou touchez ◀ ▶. Les quatre marques sur une voie : son bouton. Allumez les cinq lampes.",
    "Tippe einen Balken an, halte oder tippe ◀ ▶. Alle vier Marken auf einer Bahn: ihren Knopf drücken. Entzünde alle fünf Lampen.",
    "Πάτησε μια μπάρα, κράτα ή πάτα ◀ ▶. Τα τέσσερα σημάδια σε μία γραμμή: πάτα το κουμπί της. Άναψε και τις πέντε λάμπες.",
    "Tocca una barra, poi tieni o tocca ◀ ▶ per spostarla. Quattro segni su una corsia: premi il suo tasto. Accendi tutte e cinque le lampade.",
    "棒を選び◀ ▶で動かそう。4つの印を1本の溝にそろえ、そのボタンを押す。ランプ5つを全部ともそう。",
    "막대를 고른 뒤 ◀ ▶를 눌러 옮겨요. 네 표시가 한 줄에 모이면 그 줄의 버튼을 눌러요. 램프 다섯 개를 모두 켜요.",
    "Ketik palang, kemudian tahan atau ketik ◀ ▶. Empat tanda di satu lorong: tekan butangnya. Nyalakan kelima-lima lampu.",
    "Dotknij belki, potem trzymaj lub dotknij ◀ ▶. Cztery znaki na jednym torze: naciśnij jego przycisk. Zapal wszystkie pięć lamp.",
    "Toque uma barra, depois segure ou toque ◀ ▶. As quatro marcas numa faixa: aperte o botão dela. Acenda as cinco lâmpadas.",
    "Коснитесь планки, затем держите или жмите ◀ ▶. Четыре метки на одной дорожке: нажмите её кнопку. Зажгите все пять ламп.",
    "Toca una barra y mantén o toca ◀ ▶ para moverla. Las cuatro marcas en un carril: pulsa su botón. Enciende las cinco lámparas.",
    "Tryck på en list, håll eller tryck ◀ ▶ för att skjuta den. Alla fyra märken på ett spår: tryck dess knapp. Tänd alla fem lampor.",
    "Bir çubuğa dokun, sonra ◀ ▶ tuşunu tut ya da dokun. Dört işaret bir şeritte: onun düğmesine bas. Beş lambanın hepsini yak.",
    "Chạm một thanh, rồi giữ hoặc chạm ◀ ▶ để trượt. Bốn dấu trên một rãnh: nhấn nút của rãnh đó. Thắp sáng cả năm đèn."]
# Zoom62's rule: what each of its controls does, where a player tried the knob, the ✓ and the rings
# for minutes to learn it (the brown ring and the blue disc each turn a step at a tap; the green
# knob, turning, takes the blue disc back a step).
DISC_RULE = [
    "Tap the brown ring or the blue disc to turn it one step. The green knob turns the blue disc back. ✓ checks, ↺ resets.",
    "انقر الحلقة البنية أو القرص الأزرق ليدور خطوة. المقبض الأخضر يدير القرص الأزرق إلى الوراء. ✓ يتحقق، ↺ يعيد البدء.",
    "Tryk på den brune ring eller den blå skive for at dreje den et trin. Den grønne knop drejer den blå skive tilbage. ✓ tjekker, ↺ nulstiller.",
    "Touchez l'anneau brun ou le disque bleu pour le tourner d'un cran. Le bouton vert tourne le disque bleu en arrière. ✓ vérifie, ↺ recommence.",
    "Tippe den braunen Ring oder die blaue Scheibe an, um sie einen Schritt zu drehen. Der grüne Knopf dreht die blaue Scheibe zurück. ✓ prüft, ↺ setzt zurück.",
    "Πάτησε τον καφέ δακτύλιο ή τον μπλε δίσκο για να γυρίσει ένα βήμα. Το πράσινο πόμολο γυρίζει τον μπλε δίσκο πίσω. ✓ έλεγχος, ↺ επαναφορά.",
    "Tocca l'anello marrone o il disco blu per girarlo di uno scatto. La manopola verde gira indietro il disco blu. ✓ verifica, ↺ ricomincia.",
    "茶色の輪か青い円盤を押すと一段回る。緑のつまみは青い円盤を逆に回す。✓で確認、やり直しボタンで最初から。",
    "갈색 고리나 파란 원판을 누르면 한 칸 돌아요. 초록 손잡이는 파란 원판을 거꾸로 돌려요. ✓는 확인, 되돌리기 버튼은 처음으로.",
    "Ketik gelang coklat atau cakera biru untuk memutarnya satu langkah. Tombol hijau memutar cakera biru ke belakang. ✓ semak, ↺ mula semula.",
    "Dotknij brązowego pierścienia lub niebieskiej tarczy, by obrócić o krok. Zielone pokrętło obraca niebieską tarczę wstecz. ✓ sprawdza, ↺ od nowa.",
    "Toque o anel marrom ou o disco azul para girá-lo um passo. O botão verde gira o disco azul para trás. ✓ confere, ↺ recomeça.",
    "Коснитесь коричневого кольца или синего диска, чтобы повернуть на шаг. Зелёная ручка поворачивает синий диск назад. ✓ проверка, ↺ сброс.",
    "Toca el anillo marrón o el disco azul para girarlo un paso. La perilla verde gira el disco azul hacia atrás. ✓ comprueba, ↺ reinicia.",
    "Tryck på den bruna ringen eller den blå skivan för att vrida den ett steg. Den gröna ratten vrider den blå skivan tillbaka. ✓ kontrollerar, ↺ börjar om.",
    "Kahverengi halkaya ya da mavi diske dokunup bir adım çevir. Yeşil topuz mavi diski geri çevirir. ✓ denetler, ↺ baştan alır.",
    "Chạm vòng nâu hoặc đĩa xanh để xoay một nấc. Núm xanh lá xoay đĩa xanh ngược lại. ✓ kiểm tra, ↺ đặt lại."]
# Zoom64's rule: how two tiles change places, which nothing on the board told.
SWAP_RULE = [
    "Tap a tile to light its neighbours, then tap a lit one to swap the two.",
    "انقر مربعًا لتضيء جيرانه، ثم انقر واحدًا مضيئًا ليتبادلا.",
    "Tryk på en brik for at lyse dens naboer op, og tryk så på en oplyst for at bytte dem.",
    "Touchez une tuile pour éclairer ses voisines, puis une tuile éclairée pour les échanger.",
    "Tippe eine Kachel an, damit ihre Nachbarn leuchten, dann eine leuchtende, um beide zu tauschen.",
    "Πάτησε ένα πλακίδιο για να φωτιστούν τα γειτονικά, μετά ένα φωτισμένο για να αλλάξουν θέση.",
    "Tocca una tessera per illuminare le vicine, poi una illuminata per scambiarle.",
    "タイルを押すと隣が光る。光ったタイルを押すと二つが入れ替わる。",
    "타일을 누르면 이웃이 빛나요. 빛나는 타일을 누르면 둘이 바뀌어요.",
    "Ketik jubin untuk menyalakan jirannya, kemudian ketik yang menyala untuk menukar keduanya.",
    "Dotknij płytki, by podświetlić sąsiednie, potem podświetlonej, by je zamienić.",
    "Toque um ladrilho para acender os vizinhos e depois um aceso para trocar os dois.",
    "Коснитесь плитки, чтобы подсветить соседние, затем подсвеченной, чтобы поменять их.",
    "Toca una baldosa para iluminar sus vecinas y luego una iluminada para cambiarlas.",
    "Tryck på en bricka så lyser grannarna, tryck sedan på en upplyst för att byta dem.",
    "Bir karoya dokun, komşuları yansın; sonra yanan birine dokunup ikisini değiştir.",
    "Chạm một ô để sáng các ô bên cạnh, rồi chạm ô sáng để đổi chỗ hai ô."]
# The sticks' item view: its grooves take five, all found in the room of the chest they open.
STICKS_WORDS = [
    "Five sticks fill these grooves, all found in {room}: an empty groove is one still to find.",
    "خمس عصي لهذه الأخاديد، كلها في {room}: الفارغ منها عصا باقية.",
    "Fem pinde fylder disse riller, alle fundet i {room}: en tom rille er en, der mangler.",
    "Cinq bâtons remplissent ces rainures, tous ici : {room}. Une rainure vide en attend un.",
    "Fünf Stäbe füllen diese Rillen, alle in {room}: eine leere Rille ist einer, der noch fehlt.",
    "Πέντε ραβδιά γεμίζουν αυτές τις εγκοπές, όλα εδώ: {room}. Μια άδεια εγκοπή θέλει ακόμη ένα.",
    "Cinque bastoni riempiono queste scanalature, tutti qui: {room}. Una vuota ne attende uno.",
    "5本の棒がこの溝に入る。どれも {room} にある。空いた溝はまだ見つけていない棒。",
    "막대 다섯 개가 이 홈을 채워요. 모두 {room}에 있어요. 빈 홈은 아직 못 찾은 막대예요.",
    "Lima batang mengisi alur ini, semuanya di {room}: alur kosong ialah batang yang belum dijumpai.",
    "Pięć patyków wypełnia te rowki, wszystkie tu: {room}. Pusty rowek to patyk jeszcze do znalezienia.",
    "Cinco varetas enchem estes sulcos, todas aqui: {room}. Um sulco vazio é uma ainda por achar.",
    "Пять палочек заполняют эти пазы, все здесь: {room}. Пустой паз — палочка, которую ещё надо найти.",
    "Cinco palos llenan estas ranuras, todos aquí: {room}. Una ranura vacía es uno aún por hallar.",
    "Fem pinnar fyller de här skårorna, alla i {room}: en tom skåra är en som återstår att hitta.",
    "Beş çubuk bu yuvaları doldurur, hepsi burada: {room}. Boş yuva henüz bulunmamış bir çubuk.",
    "Năm que lấp các rãnh này, đều ở {room}: rãnh trống là que còn phải tìm."]
# The first sticks lie about the room; the fifth is in the gate of zoom1, behind zoom61's board.
_STICK_ROOMS = {level_art.item_room(SPEC, 1), level_art.room_of(SPEC, "zoom1"), level_art.room_of(SPEC, "zoom6")}
assert len(_STICK_ROOMS) == 1, _STICK_ROOMS
# Lock 45's code comes a digit from each of four dials in two rooms: over the chest, until it
# opens, which dials and in which order (a player who had seen them all found no code anywhere).
CODE45_WORDS = [
    "Its code: a digit from each of four dials, in order: star and waves in {a}, then waves and eye in {b}.",
    "رمزه: رقم من كل قرص من أربعة، بالترتيب: النجمة والأمواج في {a}، ثم الأمواج والعين في {b}.",
    "Dens kode: et ciffer fra hver af fire skiver, i rækkefølge: stjerne og bølger i {a}, så bølger og øje i {b}.",
    "Son code : un chiffre de chacun des quatre cadrans, dans l'ordre : étoile et vagues ({a}), puis vagues et œil ({b}).",
    "Sein Code: eine Ziffer von jeder der vier Scheiben, der Reihe nach: Stern und Wellen in {a}, dann Wellen und Auge in {b}.",
    "Ο κωδικός του: ένα ψηφίο από καθέναν από τέσσερις δίσκους, με τη σειρά: αστέρι και κύματα ({a}), μετά κύματα και μάτι ({b}).",
    "Il suo codice: una cifra da ciascuno dei quattro quadranti, in ordine: stella e onde ({a}), poi onde e occhio ({b}).",
    "暗証：4つの円盤の数字を順に。{a} の星と波、次に {b} の波と目。",
    "암호: 네 원판의 숫자를 차례로. {a}의 별과 물결, 그다음 {b}의 물결과 눈.",
    "Kodnya: satu digit dari setiap empat dail, mengikut urutan: bintang dan ombak di {a}, kemudian ombak dan mata di {b}.",
    "Jego kod: cyfra z każdej z czterech tarcz, po kolei: gwiazda i fale ({a}), potem fale i oko ({b}).",
    "Seu código: um dígito de cada um dos quatro mostradores, em ordem: estrela e ondas ({a}), depois ondas e olho ({b}).",
    "Его код: по цифре с каждого из четырёх дисков, по порядку: звезда и волны ({a}), затем волны и глаз ({b}).",
    "Su código: una cifra de cada uno de los cuatro diales, en orden: estrella y olas ({a}), luego olas y ojo ({b}).",
    "Dess kod: en siffra från var och en av fyra skivor, i ordning: stjärna och vågor i {a}, sedan vågor och öga i {b}.",
    "Kodu: dört kadranın her birinden bir rakam, sırayla: yıldız ve dalgalar ({a}), sonra dalgalar ve göz ({b}).",
    "Mã của nó: mỗi mặt số trong bốn mặt cho một chữ số, theo thứ tự: sao và sóng ở {a}, rồi sóng và mắt ở {b}."]
# The boards' rules, in words, on dark plates.
RULE_LOOK = "radius=6 fill=#2B2116 alpha=0.8"
RULE_W, RULE_H = 380, 60
GOAL61 = 86
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, marks=MARKS, overrides={
    level_art.number(SPEC.hint_buttons()[61], "mcHint_"): dict(board=("Goal61", GOAL61, GOAL61)),
    # The sun pad's code is on the tablets: the card shows one as the bag does, not under the tint.
    level_art.number(SPEC.hint_buttons()[42], "mcHint_"): dict(clear=True),
    level_art.number(SPEC.hint_buttons()[64], "mcHint_"): dict(board=("Goal_puz64", *GOAL64, (200, 90))),
    level_art.number(SPEC.hint_buttons()[62], "mcHint_"): dict(board=("Goal62", 80, 80), texts=DISCS_WORDS),
    level_art.number(SPEC.hint_buttons()[63], "mcHint_"): dict(board=("Goal_puz63", *GOAL63, (190, 96)),
                                                                  texts=RINGS_WORDS)})
level_art.hall_symbols(w, item_frames, HINT_PICS, BTN, OFFERS, 70, small_buttons=False)
level_art.lit_item_sockets(w, [f for n in LIT for f in SOCKET_ITEMS[n]])
# Every place that takes items says which, and the rooms they are found in, at a tap while it waits
# and on a drop it refuses: a bare disc sent a player holding blades to try them on every socket.
# No pick-up gives the fourth trident's frame (28); it stands for the tridents found as frame 30 is.
# Zoom71's two holes take unlike items: its sign pictures both.
TAKES = level_art.place_takes(SPEC, made_from={28: 30})
TAKES["puz71"] = level_art.place_takes(SPEC, made_from={28: 30}, each=True)["puz71"]
TAKES_TEXTS = level_art.unarmed_signs(w, {f"takes.{t}": v for t, v in TAKES.items()})
w("symbol Mark autoplay=no shape=ellipse w=10 h=10 fill=#F2A33A alpha=0.01")
level_art.spent_symbol(w)
# The plain views' objects hold nothing and take nothing: a tap on one says so, where players
# tapped the plaques, empty niches and shelves again and again for an answer.
level_art.nothing_here_symbol(w)
# The rings' rule over their board's top edge, clear of its cells (its goal plate takes the room
# under it).
level_art.word_symbol(w, "RingRule63", 372, 40, RULE_LOOK)
level_art.word_symbol(w, "LeverRule65", RULE_W, RULE_H, RULE_LOOK)
# Over the discs' and the tiles' boards, clear of their pointers and cells.
level_art.word_symbol(w, "DiscRule62", 352, 42, RULE_LOOK)
level_art.word_symbol(w, "SwapRule64", 332, 42, RULE_LOOK)
level_art.word_symbol(w, "SticksWords", 292, 54, RULE_LOOK)
level_art.word_symbol(w, "Code45Words", 440, 48, RULE_LOOK)
# The jump button's words, on its face beside the leaping walker.
JUMP_WORD = ("JumpWord", 148, 44)
level_art.word_symbol(w, *JUMP_WORD)
# The stream's rule, over the wall above it: each stone swings away for a moment only, once a
# round, the four in turn, too quickly to be read off the screen.
STONE_RULE = [
    "The stones sink in turn, left to right, every 5 s: set off as the last one rises.",
    "تغوص الحجارة بالتناوب من اليسار إلى اليمين كل 5 ثوانٍ: انطلق حين يطفو آخرها.",
    "Stenene synker på skift, fra venstre mod højre, hvert 5. s: sæt af, når den sidste stiger op.",
    "Les pierres plongent tour à tour, de gauche à droite, toutes les 5 s : partez quand la dernière remonte.",
    "Die Steine tauchen der Reihe nach ab, von links nach rechts, alle 5 s: los, wenn der letzte auftaucht.",
    "Οι πέτρες βυθίζονται με τη σειρά, από αριστερά προς τα δεξιά, κάθε 5 δευτ.: ξεκίνα όταν ανέβει η τελευταία.",
    "Le pietre affondano a turno, da sinistra a destra, ogni 5 s: parti quando riemerge l'ultima.",
    "石は5秒ごとに左から順に沈む。最後の石が浮かんだら出発しよう。",
    "돌은 5초마다 왼쪽부터 차례로 가라앉아요. 마지막 돌이 떠오르면 출발하세요.",
    "Batu tenggelam bergilir-gilir, dari kiri ke kanan, setiap 5 saat: mula apabila batu terakhir timbul.",
    "Kamienie zanurzają się po kolei, od lewej do prawej, co 5 s: ruszaj, gdy wynurzy się ostatni.",
    "As pedras afundam uma após outra, da esquerda para a direita, a cada 5 s: parta quando a última voltar a subir.",
    "Камни тонут по очереди, слева направо, каждые 5 с: прыгайте, когда всплывёт последний.",
    "Las piedras se hunden por turnos, de izquierda a derecha, cada 5 s: sal cuando la última vuelva a subir.",
    "Stenarna sjunker i tur och ordning, från vänster till höger, var 5:e s: börja när den sista kommer upp.",
    "Taşlar her 5 saniyede soldan sağa sırayla batar: sonuncusu çıkınca yola koyul.",
    "Các hòn đá lần lượt chìm từ trái sang phải, mỗi 5 giây: xuất phát khi hòn cuối nổi lên."]
level_art.word_symbol(w, "StoneRule8", 400, 46, RULE_LOOK)
LAMPS_WORDS = [
    "Lit on the bar board: these lamps unlock this wheel.",
    "أُضيئت على لوح القضبان: هذه المصابيح تفتح هذه العجلة.",
    "Tændt på stængerbrættet: disse lamper låser dette hjul op.",
    "Allumées sur le tableau des barres : ces lampes déverrouillent cette roue.",
    "Auf dem Leistenbrett entzündet: diese Lampen entriegeln dieses Rad.",
    "Αναμμένες στον πίνακα με τις ράβδους: αυτές οι λάμπες ξεκλειδώνουν αυτόν τον τροχό.",
    "Accese sul pannello delle barre: queste lampade sbloccano questa ruota.",
    "棒の盤で灯したランプ。これがこの輪を開ける。",
    "막대 판에서 켠 램프예요. 이 램프가 이 바퀴를 열어요.",
    "Dinyalakan pada papan palang: lampu ini membuka roda ini.",
    "Zapalone na tablicy z listwami: te lampy otwierają to koło.",
    "Acesas no painel das barras: estas lâmpadas destravam esta roda.",
    "Зажжены на доске с планками: эти лампы открывают это колесо.",
    "Encendidas en el tablero de barras: estas lámparas desbloquean esta rueda.",
    "Tända på listbrädet: de här lamporna låser upp det här hjulet.",
    "Çubuk tahtasında yakıldı: bu lambalar bu çarkın kilidini açar.",
    "Thắp trên bảng thanh trượt: những ngọn đèn này mở khóa bánh xe này."]
level_art.word_symbol(w, "LampsWords65", 300, 40, RULE_LOOK)
# The mechanisms' buttons say what pressing them works (an arrow alone read as the way back).
MECH_WORDS = {7: ("WinchWord", 72, 100), 36: ("LeverWord", 72, 100)}
for _word in MECH_WORDS.values():
    level_art.word_symbol(w, *_word)
WINCH_WORDS = ["Turn the winch", "أدر الرافعة", "Drej spillet", "Tourner le treuil", "Winde drehen",
               "Γύρισε το βαρούλκο", "Gira l'argano", "巻き上げ機を回す", "윈치를 돌려요", "Putar win",
               "Zakręć kołowrotem", "Gire o guincho", "Вращать лебёдку", "Gira el torno", "Veva vinschen",
               "Vinci çevir", "Quay tời"]
PULL_WORDS = ["Pull the lever", "اسحب الذراع", "Træk i håndtaget", "Tirer le levier", "Hebel ziehen",
              "Τράβηξε τον μοχλό", "Tira la leva", "レバーを引く", "레버를 당겨요", "Tarik tuil",
              "Pociągnij dźwignię", "Puxe a alavanca", "Потянуть рычаг", "Tira de la palanca", "Dra i spaken",
              "Kolu çek", "Kéo cần gạt"]
# The plain views' carved panels: each a motif of its own in its room.
CARVINGS = [f"Carving{i + 1}" for i in range(len(level_art.CARVING_ORDER))]
level_art.room_carvings(w, CARVINGS)
w()

# ---- The rooms are rendered (packages/level17/art): each view's background, each object's states
# as layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in a
# chest's slots, stones on a panel, items in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 17, SPEC)
MID = level_art.render_middles(plan.SIZES)
rewards_of = {n: [children[i] if i < len(children) and children[i] else f"obj{f}" for i, f in enumerate(items)]
              for n, (items, children) in REWARDS.items()}


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def views(n):
    """Close-up n's clip's two views: its close-up and its scene (where the copy stands)."""
    return f"zoom{n}", scene_of(n)


def rewards(n, on, z=None):
    """What close-up n's clip hands out on frame `on`, side by side on its object (`z` metres up;
    by default where its prop holds things), each 44 px on the close-up."""
    R.rewards(n, REWARDS.get(n, ([], []))[0], rewards_of.get(n, []), on, R.middle(n) if z is None else z)


def clue_text(n, on, y=40):
    """The clue clip n shows once done, in the 300 x 220 layout laid on its object's face."""
    if n in CLUES:
        level_art.clue_text(w, CLUES[n], on, y)


def puzzle(n, frames, labels, body, copy_body=None):
    """Close-up n's clip Puz<n> and the scene's copy Puz<n>Copy, each on its object's box."""
    R.clip(n, frames, labels, body, copy_body)


# The plain views: close-ups the description gives nothing to do or read; a panel among them bears
# a carved motif of its own in its room.
PLAIN = {z for z in SCENE_OF if not any(z in t for t in (LOCKS, TAPS, SOCKETS, GATES, DROPS, LYING, CLUES, SKIPS))
         and f"puz{z}" not in PUZ}
CARVED = {}   # {close-up: the motif its panel bears}
# The sign each of a room's like objects bears, by hot-spot: its close-up shows it too. A clue's
# object bears the sign of the lock it opens, and no other lock of its room bears that sign: the
# first player read Room 3's moon dial's code and took it to Room 4's moon chest, where it opened
# the waves stones. The rooms hold more like objects than there are signs, so the locks' signs are
# chosen first (crowded).
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
         for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
SIGNED = {z for zs in ZOOMS.values() for z in zs if not (z in PLAIN and PROP[f"zoom{z}"] == "panel")}
# A lock whose opened clip shows the next lock's code keeps a sign of its own: bearing the next
# one's would put Room 3's sun chest under Room 3's sun clue of Room 4's chest.
BEARING = SIGNED & set(SERVES) - set(LOCKS) - set(TAPS)
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=BEARING, crowded=True,
                                     others=set(LOCKS) | set(TAPS))
level_art.clue_signs_checked(SIGN_OF, SERVES, set(LOCKS) | set(TAPS), IN_ROOM, BEARING)
# The dials the words name, in the code's order: (their sign, their room).
CODE45_DIALS = [(SIGN_OF[f"zoom{z}"], level_art.room_of(SPEC, f"zoom{z}")) for z in (32, 33, 39, 40)]
assert [s for s, _ in CODE45_DIALS] == ["star", "wave", "wave", "eye"], CODE45_DIALS
assert CODE45_DIALS[0][1] == CODE45_DIALS[1][1] and CODE45_DIALS[2][1] == CODE45_DIALS[3][1], CODE45_DIALS



def joined_sticks(x, y, k, span):
    """The five sticks joined side by side at (x, y), k times their size in the bag's item view."""
    for i in range(5):
        w(f"  shape _ rect x={round(x + 26 * k * i, 1)} y={y} w={round(24 * k, 1)} h={round(90 * k, 1)} radius=6 "
          f"fill=#9A6A2C shade=#5A3E14 line=#4A2E18 linewidth=1 noinput span={span}")


# Code locks: wheels n1.. in the slots of their chests, opening from "a1". The chest of the sticks'
# code takes them in as it opens (they leave the bag then): it shows them joined in its open lid.
for n, answer in LOCKS.items():
    def body(n=n, k=len(answer)):
        R.in_slots(n, k, "n", "Wheel", wide=34)
        R.shown(n, f"zoom{n}", "2..10")
        R.laid(n, lambda: clue_text(n, 10, 24), out)
        if CLUES.get(n) == " ".join(map(str, LOCKS[n])):
            # A lid that shows the chest's own code bears the chest's sign before it: bare, the
            # code just typed read as the clue of another lock.
            R.laid(n, lambda: level_art.room_sign(lambda line: w(f"{line} on=10"), SIGN_OF[f"zoom{n}"], 64, 26, 26,
                                                  indent="  "), out)
        if n == 6:
            R.laid(n, lambda: joined_sticks(118, -10, 0.5, "10..10"), out)
        rewards(n, 10)
    puzzle(n, 10, "a1:2", body, lambda n=n: (R.shown(n, scene_of(n), "2..10"), rewards(n, 10)))
# Press-in-order panels: stone buttons n1.. where the panel's face has them, each numbered.
for n, k in TAPS.items():
    def body(n=n, k=k):
        # Each number on a light plate: on the stone's green diamond it was lost.
        R.numbered_stones(n, k, "Two", 40, MID["panel"], inset=4, text=12, plate=True)
        R.shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
    puzzle(n, 10, "", body, lambda n=n: (R.shown(n, scene_of(n), "2..10"), rewards(n, 10)))


# Slot sets and the two-socket disc: the seal's hollows h1.. take the items; the seal shows full as
# the set opens, from frame 2.
def sockets(n, copy=False):
    R.sockets(n, SPEC.sockets()[n], SOCKET_ITEMS[n], scene_of(n) if copy else f"zoom{n}", "2..10", n in LIT, not copy)
    if not copy:
        R.laid(n, lambda: big_clue(n) if n in BIG_CLUES else clue_text(n, 10, 92), out)
    rewards(n, 10, MID["seal"])


# The small ball's code between its two items: drawn at the clue's usual size it came out a few
# pixels high on the dark ball, so it stands larger, on a plate of its own, in the room they leave.
BIG_CLUES = {71}


def big_clue(n):
    w(f"  shape _ rect x=35 y=80 w=230 h=54 radius=8 {level_art.CLUE_PLATE['#F4E6C0']} noinput on=10")
    w(f"  text clue x=40 y=85 w=220 h=44 size=32 bold align=center colour=#F4E6C0 noinput on=10 "
      f"\"{level_art.signs_apart(CLUES[n])}\"")


for n in SOCKETS:
    if n != 70:
        puzzle(n, 10, "", lambda n=n: sockets(n), lambda n=n: sockets(n, copy=True))
# Drop targets: waiting on frame 1, the item set in its hollow from frame 2, done on the last.
for n, item in DROPS.items():
    if n in STEPPED or n == 54:
        continue

    # The hollow shows faint what it takes, here and on the room's object: an empty dark hollow
    # read as a broken label, and the key's hollow is what the screen shows as the copper door's
    # lock (the door's own keyhole is only painted).
    def body(n=n, item=item):
        R.shown(n, f"zoom{n}", "10..10")
        R.laid(n, lambda: (level_art.drop_slot(w, item, faint=True, mark=MARKS.get(item)), clue_text(n, 10, 24)), out)
        rewards(n, 10)

    def copy_body(n=n, item=item):
        R.shown(n, scene_of(n), "10..10")
        R.laid(n, lambda: level_art.drop_slot(w, item, faint=True, mark=MARKS.get(item)), out)
        rewards(n, 10)
    puzzle(n, 10, "", body, copy_body)
STAGES = "s1:1,p1:2,s2:10,p2:11,s3:20"


# The hand and the lever: the item goes in from "p1" (the winch shows the wheel on its axle), the
# part is pressed at "s2", done at "s3".
def stepped(n, view, copy=False):
    child, item = STEPPED[n], DROPS[n]
    held = R.state(n, view, "2..20")

    def lines():
        w("  shape slot ellipse x=40 y=80 w=60 h=60 fill=#2E2820 noinput span=1..1")
        if not held:
            w(f"  place _ Item frame={item} stop x=47 y=87 noinput span=2..20")
        if not copy:
            w(f"  button {child} x=160 y=50 w=80 h=120 radius=10 fill=#7A4C28 shade=#4A2E18 line=#D8AE48 "
              "linewidth=2 label=\"\" colour=#FFF4D8 span=10..19")
            level_art.word_over(w, MECH_WORDS[n], 160, 50, 80, 120, indent="  ", suffix=" span=10..19",
                                name="mechword")
        w("  shape _ rect x=150 y=150 w=100 h=30 radius=6 fill=#2E9C74 noinput on=20")
    R.laid(n, lines, out)


for n in STEPPED:
    puzzle(n, 20, STAGES, lambda n=n: stepped(n, f"zoom{n}"), lambda n=n: stepped(n, scene_of(n), copy=True))
# The gates: the panel stands sealed by a slab, the board carved on it the way into the board's
# close-up, until the board is solved; the scene's copy holds the way into the gate.
SLAB = "radius=8 fill=#4A5040 shade=#2A3024 line=#D8AE48 linewidth=2"


def slab(target=None, span="1..9"):
    w(f"  shape lid rect x=30 y=20 w=240 h=180 {SLAB} noinput span={span}")
    if target:
        # The slab bears the sign of the board's own place in the room, whose solving opens it. It
        # leads nowhere: it led into the board's close-up, which shows that other place, so that a
        # tap there read as one place opening its neighbour.
        level_art.room_sign(lambda line: w(f"{line} span={span}"), SIGN_OF[f"zoom{target}"], 115, 100, 70, indent="  ")


for n, target in GATES.items():
    if n == 70:
        continue

    def body(n=n, target=target):
        R.shown(n, f"zoom{n}", "10..10")
        # Its clue, once open, under the sign the panel bears high on it.
        R.laid(n, lambda: (slab(target), clue_text(n, 10, 60)), out)
        rewards(n, 10, MID["panel"] - 0.15)

    def copy(n=n):
        R.laid(n, slab, out)
        R.shown(n, scene_of(n), "10..10")
        R.carried(n, scene_of(n))
    puzzle(n, 10, "", body, copy)


# The lever slide's lamp (puzzle 65), and all five lit, as the urn it unlocks shows them.
w("symbol Lamp frames=2 autoplay=no shape=ellipse w=20 h=20 fill=#2B2116 line=#D8AE48 linewidth=1")
w("  shape _ ellipse x=3 y=3 w=14 h=14 fill=#F2A33A noinput on=2")
w("symbol Lamps65 autoplay=no shape=rect w=130 h=30 radius=6 fill=#2B2116 line=#D8AE48 linewidth=2")
for k in range(5):
    w(f"  place _ Lamp frame=2 stop x={7 + 24 * k} y=5 noinput")


# zoom70, the conches' urn: four conch hollows ("s1"), their opening ("p1") to the gate ("s2"),
# the lever puzzle's reward ("p2") to the two last items ("s3").
def urn(view, copy=False):
    R.sockets(70, SPEC.sockets()[70], SOCKET_ITEMS[70], view, "2..20", 70 in LIT, not copy, until="1..10")
    R.laid(70, lambda: w(f"  shape lid rect x=80 y=130 w=140 h=60 {SLAB} noinput span=10..19"), out)
    # The lever slide's five lamps stand lit under the urn's ring, clear of its holes, once the
    # slide is solved (the level shows them by its flag): solved before the conches were all in,
    # it sent the player here, where nothing said what it had opened.
    if not copy:
        w("  place lamps65 Lamps65 x=92 y=268 sx=0.9 sy=0.9 hidden noinput")
    rewards(70, 20, MID["seal"])


puzzle(70, 20, STAGES, lambda: urn("zoom70"), lambda: urn(scene_of(70), copy=True))


# The magnifier of zoom54: the lens passes over the carving, which shows the code of zoom69 while
# it is there, long enough to read: the clip's last frame sends it back to frame 1 at once.
LENS_FRAMES = 75


def lens(copy=False):
    w("  shape _ rect x=60 y=40 w=180 h=60 radius=6 fill=#8C8170 noinput")
    # Until the lens is laid, its hollow holds it faint where it will pass, here and on the room's
    # object, as the level's other drop targets show theirs: the bare carving read as a blank box.
    # (Lent, it comes back: the hollow says so again once it has.)
    w("  shape slot rect x=110 y=112 w=80 h=60 radius=6 fill=#2E2820 noinput span=1..1")
    w(f"  place _ Item frame={DROPS[54]} stop x=127 y=118 alpha=0.3 noinput span=1..1")
    if not copy:
        w(f"  place _ StIconLens x=130 y=120 noinput span=2..{LENS_FRAMES - 1}")
        level_art.clue_text(w, CLUES[54], f"2..{LENS_FRAMES - 1}", 55)


puzzle(54, LENS_FRAMES, "", lambda: R.laid(54, lens, out), lambda: R.laid(54, lambda: lens(True), out))
w()

# The skippable boards: frame 1 the board, frame 2 solved.
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A", "#F2A33A",
           "#4A8A3A", "#C9B990", "#8C5AA8"]


def piece(sym, frames, size=30):
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w={size} h={size} radius=4 fill=#4A4136 line=#2E2820 "
      "linewidth=1")
    for f in range(1, frames + 1):
        w(f"  frame {f}")
        d = size - 8
        w(f"    shape _ ellipse x=4 y=4 w={d} h={d} fill={COLOURS[f - 1]} line=#2B2116 linewidth=1 noinput")


def solved_seal():
    w("  shape done ellipse x=130 y=90 w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w("  shape _ poly x=142 y=104 points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


piece("Piece6", 6)
piece("Piece12", 12, 40)
ARROWS = {1: "0,16;8,0;16,16", 2: "0,0;16,8;0,16", 3: "0,0;16,0;8,16", 4: "16,0;0,8;16,16"}
# Puzzle 61: eleven blocks on a field of 5 x 5 cells of 40 px inside four walls, three target marks
# in the colours of the blocks that must rest on them, four direction buttons. The field, the
# blocks (top-left cell, width, height) and the marks (block, cell) are the controller's model, read
# from the description's art tables.
FIELD61_X, FIELD61_Y, CELL61 = (int(v) for v in SPEC["art"]["field61"][0])
assert FIELD61_X == FIELD61_Y
FIELD61 = FIELD61_X
BLOCKS61 = [tuple(int(v) for v in b) for b in SPEC["art"]["blocks61"]]
MARK_COLOURS61 = ["#D8AE48", "#B23A3A", "#3C64B4"]
MARKS61 = {int(b): (k, int(c), int(r), MARK_COLOURS61[k - 1])
           for k, (b, c, r) in enumerate(SPEC["art"]["marks61"], 1)}
for wide, high in sorted({(b[2], b[3]) for b in BLOCKS61}):
    w(f"symbol Block{wide}x{high} autoplay=no shape=rect w={CELL61 * wide} h={CELL61 * high} radius=4 fill=#9A6A2C "
      "shade=#5A3E14 line=#2B2116 linewidth=1")
    w(f"  shape _ rect x=6 y=6 w={CELL61 * wide - 12} h={CELL61 * high - 12} radius=3 fill=#7A4E1A noinput")
for k, (_, _, _, colour) in sorted(MARKS61.items()):
    w(f"symbol Goal{k} autoplay=no shape=rect w={CELL61} h={CELL61} radius=4 fill=#4A4136 line=#2B2116 linewidth=1")
    w(f"  shape _ ellipse x=6 y=6 w=28 h=28 fill={colour} line=#F4E6C0 linewidth=2 noinput")
# The blocks' goal on their card: the field's cells, each coloured block on its mark.
w(f"symbol Goal61 autoplay=no shape=rect w={GOAL61} h={GOAL61} {level_art.GOAL_LOOK}")
for c in range(5):
    for r in range(5):
        w(f"  shape _ rect x={8 + 14 * c} y={8 + 14 * r} w=13 h=13 radius=2 fill=#4A4136 noinput")
for _, (_, col, row, colour) in sorted(MARKS61.items()):
    w(f"  shape _ ellipse x={9 + 14 * col} y={9 + 14 * row} w=11 h=11 fill={colour} line=#F4E6C0 linewidth=1 noinput")
w("symbol Wall autoplay=no shape=rect w=10 h=10 fill=#2E2820")
w(f"symbol Puz61 frames=2 autoplay=no shape=rect w=360 h=260 {PANEL}")
span = CELL61 * 5
w(f"  place h1 Wall x={FIELD61 - 10} y={FIELD61 - 10} sx={span // 10 + 2} sy=1 span=1..1 noinput")
w(f"  place h2 Wall x={FIELD61 - 10} y={FIELD61 + span} sx={span // 10 + 2} sy=1 span=1..1 noinput")
w(f"  place h3 Wall x={FIELD61 - 10} y={FIELD61} sx=1 sy={span // 10} span=1..1 noinput")
w(f"  place h4 Wall x={FIELD61 + span} y={FIELD61} sx=1 sy={span // 10} span=1..1 noinput")
for k, (mark, col, row, colour) in sorted(MARKS61.items()):
    w(f"  shape a{mark} rect x={FIELD61 + CELL61 * col + 5} y={FIELD61 + CELL61 * row + 5} w=30 h=30 radius=3 "
      f"fill={colour} opacity=0.45 line=#F4E6C0 linewidth=1 noinput span=1..1")
for k, (col, row, wide, high) in enumerate(BLOCKS61, 1):
    sym = f"Goal{k}" if k in MARKS61 else f"Block{wide}x{high}"
    w(f"  place n{k} {sym} x={FIELD61 + CELL61 * col} y={FIELD61 + CELL61 * row} span=1..1")
for d, (x, y) in enumerate(((300, 60), (330, 100), (300, 140), (270, 100)), 1):
    w(f"  button s{d} x={x - 14} y={y} w=30 h=30 {BTN} label=\"\" span=1..1")
    w(f"  shape _ poly x={x - 7} y={y + 7} points={ARROWS[d]} fill=#FFF4D8 noinput span=1..1")
solved_seal()
w()
# Puzzle 62: three discs turning about their centres (each symbol drawn around its origin). n1, the
# outer ring, carries its five markers at 50 px, so that at the check's scale of 0.8 they stand at
# 40 px, where n2's markers and the ring's hidden marks hit1..hit5 (under the pointers rin1..rin5)
# wait: the ring's marks line up with n1 turned twice, n2's with n2 one step ahead of n1.
DISC62 = (125, 130)


def polar(r, deg, half=0):
    a = math.radians(deg)
    return round(r * math.sin(a)) - half, round(-r * math.cos(a)) - half


# The goal tests pair ring mark k and n2's marker k each with n1's marker k + 1: each pair bears one
# colour, so the goal reads as every stud of the brown ring under the pointer of its colour (or on
# the blue disc's stud of its colour), where before all the studs looked alike and always in line.
COLOURS62 = {k: c for k, c in enumerate(("#D8AE48", "#E04848", "#2E9C74", "#7FD8F0", "#F4E6C0"), 1)}
PARTNER62 = {k: k % 5 + 1 for k in range(1, 6)}   # ring mark k (and n2's marker k): n1's marker


def marker(k):
    """Marker k of colour k, lit on frame 2; its box is what the goal tests overlap."""
    w(f"symbol Marker{k} frames=2 autoplay=no shape=ellipse w=14 h=14 fill={COLOURS62[k]} line=#2B2116 linewidth=1")
    w("  shape _ ellipse x=4 y=4 w=6 h=6 fill=#FFF4D8 noinput on=2")


for k in COLOURS62:
    marker(k)
w("symbol DiscR autoplay=no")
w("  shape _ ellipse x=-62 y=-62 w=124 h=124 fill=#7A4C28 shade=#4A2E18 line=#D8AE48 linewidth=2")
for k in range(1, 6):
    x, y = polar(50, 72 * PARTNER62[k], 7)
    w(f"  place r{PARTNER62[k]} Marker{k} x={x} y={y}")
w("symbol DiscH autoplay=no")
w("  shape _ ellipse x=-44 y=-44 w=88 h=88 fill=#3C64B4 shade=#24407A line=#D8AE48 linewidth=2")
for k in range(1, 6):
    x, y = polar(40, 72 * k, 7)
    w(f"  place h{k} Marker{k} x={x} y={y}")
w("symbol DiscN autoplay=no")
w("  shape _ ellipse x=-28 y=-28 w=56 h=56 fill=#2E9C74 shade=#1E6A4E line=#D8AE48 linewidth=2")
w("  shape _ rect x=-3 y=-26 w=6 h=16 fill=#F4E6C0 noinput")
RIN62 = {k: (72 * k + 216) % 360 for k in range(1, 6)}   # ring mark k's angle, where n1 turned twice puts its stud
for k in range(1, 6):
    w(f"symbol Rin{k} frames=2 autoplay=no")
    w(f"  shape _ poly x=-8 y=-82 points=0,0;16,0;8,12 fill={COLOURS62[k]} line=#2B2116 linewidth=1 noinput")
    w("  shape _ poly x=-8 y=-82 points=0,0;16,0;8,12 fill=#F2A33A noinput on=2")
    w(f"  shape hit{k} rect x=-5 y=-45 w=10 h=10 fill=#F2A33A opacity=0.01 noinput")
# The goal, beside the board and on its hint card: the brown ring turned so that each stud stands
# under the pointer of its colour.
GOAL62 = 80


def goal62():
    c, k = GOAL62 / 2, GOAL62 / 180
    w(f"symbol Goal62 autoplay=no shape=rect w={GOAL62} h={GOAL62} {level_art.GOAL_LOOK}")
    w(f"  shape _ ellipse x={round(c - 62 * k)} y={round(c - 62 * k)} w={round(124 * k)} h={round(124 * k)} "
      "fill=#7A4C28 line=#D8AE48 linewidth=1 noinput")
    w(f"  shape _ ellipse x={round(c - 44 * k)} y={round(c - 44 * k)} w={round(88 * k)} h={round(88 * k)} "
      "fill=#3C64B4 noinput")
    for m, deg in RIN62.items():
        x, y = polar(50 * k, deg)
        w(f"  shape _ ellipse x={round(c + x - 4)} y={round(c + y - 4)} w=8 h=8 fill={COLOURS62[m]} "
          "line=#2B2116 linewidth=1 noinput")
        a = math.radians(deg)
        tip, back, side = 64 * k, 78 * k, 6 * k
        pts = [(tip * math.sin(a), -tip * math.cos(a)),
               (back * math.sin(a) + side * math.cos(a), -back * math.cos(a) + side * math.sin(a)),
               (back * math.sin(a) - side * math.cos(a), -back * math.cos(a) - side * math.sin(a))]
        x0, y0 = min(p[0] for p in pts), min(p[1] for p in pts)
        w(f"  shape _ poly x={round(c + x0)} y={round(c + y0)} "
          f"points={';'.join(f'{round(px - x0)},{round(py - y0)}' for px, py in pts)} fill={COLOURS62[m]} "
          "line=#2B2116 linewidth=1 noinput")


goal62()
w(f"symbol Puz62 frames=2 autoplay=no shape=rect w=360 h=260 {PANEL}")
for k in range(1, 6):
    w(f"  place rin{k} Rin{k} x={DISC62[0]} y={DISC62[1]} rot={(72 * k + 216) % 360} span=1..1 noinput")
w(f"  place n1 DiscR x={DISC62[0]} y={DISC62[1]} span=1..1")
w(f"  place n2 DiscH x={DISC62[0]} y={DISC62[1]} span=1..1")
w("  place n3 DiscN x=315 y=218 span=1..1")
w(f"  button instal x=290 y=60 w=56 h=44 {BTN} label=\"\u2713\" colour=#FFF4D8 span=1..1")
w(f"  button rst x=290 y=120 w=56 h=44 {BTN} label=\"\u21ba\" colour=#FFF4D8 span=1..1")
w("  place rule DiscRule62 x=4 y=3 noinput span=1..1")
solved_seal()
w()
# Puzzle 63: two rings of six cells, their turn buttons and the marks the exchanges pass.
RING = [(0, -1), (0.87, -0.5), (-0.87, -0.5), (0.87, 0.5), (-0.87, 0.5), (0, 1)]
# The turn buttons stand under their rings, below the lowest cells and the marks a sinking cell
# passes, large enough to press.
TURN = 50
w(f"symbol TurnButton frames=2 autoplay=no shape=ellipse w={TURN} h={TURN} fill=#B07A2E shade=#7A4E1A line=#F0D080 "
  "linewidth=1")
w(f"  shape _ poly x={TURN // 2 - 10} y={TURN // 2 - 10} points=0,10;10,0;20,10;10,20 fill=#FFF4D8 noinput")
# Frame 2, the look of a button once tapped: a torch-lit rim.
w(f"  shape _ ellipse x=2 y=2 w={TURN - 4} h={TURN - 4} fill=#F2A33A alpha=0 line=#F2A33A linewidth=3 noinput on=2")
w(f"symbol Puz63 frames=2 autoplay=no shape=rect w=380 h=260 {PANEL}")
HOME63 = {}
for g, cx in enumerate((100, 280)):
    for i, (dx, dy) in enumerate(RING):
        k = 6 * g + i + 1
        HOME63[k] = (round(cx + 60 * dx - 15), round(120 + 60 * dy - 15))
        w(f"  place a{k} Piece6 x={HOME63[k][0]} y={HOME63[k][1]} span=1..1")
    w(f"  place n{g + 1} TurnButton x={cx - TURN // 2} y=206 span=1..1")
# The marks an exchanging pair passes: first each cell rises (the left one) or sinks (the right one)
# a third of the way over, so the two pass each other; then each lands on the other's home.
MARK63 = {}
for a, b, da, db, ta, tb in ([int(v) for v in row] for row in SPEC["art"]["ways63"]):
    (ax, ay), (bx, by) = HOME63[a], HOME63[b]
    MARK63[da] = (round(ax + (bx - ax) / 3), ay - 32)
    MARK63[db] = (round(bx - (bx - ax) / 3), by + 32)
    MARK63[ta], MARK63[tb] = HOME63[b], HOME63[a]
for d in range(1, 25):
    w(f"  place d{d} Mark x={MARK63[d][0]} y={MARK63[d][1]} span=1..1 noinput")
# Between the rings, what a pick of two partner cells does: their pictures change rings. The
# turns alone cannot bring the first ring to its goal.
w("  text _ x=180 y=118 w=30 h=24 size=20 bold align=center colour=#F4E6C0 noinput span=1..1 \"\u21c4\"")
w("  place rule RingRule63 x=4 y=3 noinput span=1..1")
solved_seal()
w()
# Puzzle 64: twelve numbered pieces in two rows of six.
w(f"symbol Puz64 frames=2 autoplay=no shape=rect w=340 h=200 {PANEL}")
for k in range(1, 13):
    w(f"  place n{k} Piece12 x={26 + 50 * ((k - 1) % 6)} y={50 + 60 * ((k - 1) // 6)} span=1..1")
w("  place rule SwapRule64 x=4 y=3 noinput span=1..1")
solved_seal()
w()
# Puzzle 65: four sliding pieces with their marks, two levers, two stops, five zones with their
# buttons and lamps. The pieces, their edges and marks, the stops and the zones stand where the
# description says: the solver plays the puzzle on the same numbers.
ART65 = {name: [[int(v) for v in row] for row in SPEC["art"][name]] for name in ("pieces65", "parts65", "stops65",
                                                                                  "zones65")}
PIECE_W, PIECE_H = ART65["pieces65"][0][2:]
w(f"symbol SlidePiece autoplay=no shape=rect w={PIECE_W} h={PIECE_H} radius=4 fill=#9A6A2C shade=#5A3E14")
for part, (x, y, pw, ph) in zip(("mcleft", "mcright", "g1"), ART65["parts65"]):
    fill = "#F2A33A" if part == "g1" else "#4A2E18"
    w(f"  shape {part} rect x={x} y={y} w={pw} h={ph} fill={fill}")
w(f"symbol Puz65 frames=2 autoplay=no shape=rect w=380 h=260 {PANEL}")
for k, (x, y, _, _) in enumerate(ART65["pieces65"], 1):
    w(f"  place n{k} SlidePiece x={x} y={y} span=1..1")
# h1 stops the right edges on the right, h2 the left edges on the left.
for name, (x, y, sw, sh) in zip(("h1", "h2"), ART65["stops65"]):
    w(f"  shape {name} rect x={x} y={y} w={sw} h={sh} fill=#2E2820 span=1..1")
for k, (x, y, zw, zh) in enumerate(ART65["zones65"], 1):
    w(f"  shape hit{k} rect x={x} y={y} w={zw} h={zh} fill=#2E9C74 opacity=0.3 noinput span=1..1")
    w(f"  place a{k} Two x={6 + 60 * k} y=200 sx=0.7 sy=0.7 span=1..1")
    w(f"  place o{k} Lamp x={14 + 60 * k} y=8 span=1..1")
w(f"  button l1 x=10 y=200 w=40 h=40 {BTN} label=\"\u25c0\" colour=#FFF4D8 span=1..1")
w(f"  button l2 x=340 y=200 w=40 h=40 {BTN} label=\"\u25b6\" colour=#FFF4D8 span=1..1")
solved_seal()
w()

# The handle and the bridge of main1, which the engine moves over the room's render.
w(f"symbol Handle frames=10 autoplay=no shape=rect w=40 h=100 radius=8 {BARK}")
w("  shape _ rect x=14 y=10 w=12 h=60 radius=4 fill=#D8AE48 noinput")
w("    key 1 rot=0")
w("    key 10 rot=60")
w("symbol Bridge frames=10 autoplay=no")
w(f"  shape _ rect x=0 y=0 w=240 h=24 radius=4 {BARK} noinput")
w("    key 1 rot=-80")
w("    key 10 rot=0")
w()

# The forest trap: the figure at the start, four stones that sway across the stream, the far bank.
w("symbol Figure frames=8 autoplay=no shape=rect w=24 h=44 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=2 y=-18 w=20 h=20 fill=#E9DCB5 noinput")
w("    key 2 y=-18")
w("    key 5 y=-40")
w("    key 8 y=-18")
w("symbol HitArea autoplay=no shape=rect w=140 h=20 fill=#2E9C74 alpha=0.01")
w("symbol Stone autoplay=no shape=ellipse w=80 h=40 fill=#8C8170 shade=#5A5044 line=#3A332A linewidth=2")
# Each stone's `ss` sways by its own timeline: it rests most of its round, its hit area reaching
# both of its neighbours' (and the banks'), and swings away down the stream for a while, the
# four one after the other, so the player waits for the stone ahead.
STONES = {1: 100, 2: 112, 3: 124, 4: 136}
for k, away in STONES.items():
    w(f"symbol Sway{k} frames=160")
    w("  place _ Stone x=0 y=0 noinput")
    w("    key 1 y=0")
    w(f"    key {away} y=0")
    w(f"    key {away + 6} y=90")
    w(f"    key {away + 12} y=0")
    w("  place hit1 HitArea x=-30 y=-20 noinput")
    w("    key 1 y=-20")
    w(f"    key {away} y=-20")
    w(f"    key {away + 6} y=70")
    w(f"    key {away + 12} y=-20")
    w("  place man1 Figure x=28 y=-44 noinput")
level_art.life_panel(w, "LifePanel", "trapouttxt", "tarv", caption=(180, 30), wide=300, high=180)
for k in range(1, 5):
    w(f"symbol StoneOn{k} autoplay=no")
    w(f"  place ss Sway{k} x=0 y=0")
w("symbol Bank autoplay=no shape=rect w=100 h=60 fill=#4A8A3A shade=#2E5A24")
w("  place hit1 HitArea x=-10 y=10 sx=0.5 noinput")
w("symbol ForestTrap autoplay=no")
w("  shape stream rect x=0 y=250 w=720 h=120 fill=#3C64B4 shade=#24407A noinput")
w("  shape _ rect x=0 y=230 w=100 h=60 fill=#4A8A3A shade=#2E5A24 noinput")
w("  place hit1 HitArea x=20 y=240 noinput")
w("  place man1 Figure x=50 y=190")
for k in range(1, 5):
    w(f"  place s{k} StoneOn{k} x={70 + 110 * k} y=260")
w("  place rch Bank x=620 y=230")
w("  place man2 Figure x=650 y=184")
# The jump stands on the near bank's side of the floor, clear of the item-name plate and the way back.
# It shows what it does: a walker leaping from one stone to the next, and says it in words, where
# the picture alone on its plate read as a card under the stream, not a button.
level_art.jump_button(w, 110, 378, 250, 56, BTN, word=JUMP_WORD)
w("  place rule StoneRule8 x=210 y=176 noinput")
w("  place tskip1 LangButton x=560 y=400")
w("  place txt LifePanel x=200 y=60 overlaps")
w()

# The ending: six subtitles on their cue frames, the narration clip, from frame 2 to its last.
w("symbol Subtitle languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
w("symbol VoiceClip frames=2 autoplay=no")
w("  sound-at 2 voice17 stream")
STORY_FRAMES = 1000
CUES = [54, 158, 485, 567, 843, 966]
w(f"symbol Ending frames={STORY_FRAMES} labels=a1:2,a2:{STORY_FRAMES} autoplay=no shape=rect w=560 h=320 radius=12 "
  "fill=#141821 line=#D8AE48 linewidth=2")
# Dawn over the forest as the crypt opens: the sun rises from behind the ground between the trees,
# the subtitles sit on the ground, inside the panel.
w("  shape _ ellipse x=250 y=200 w=60 h=60 fill=#F2A33A noinput")
w("    key 1 y=200")
w(f"    key {STORY_FRAMES} y=60")
w("  shape _ rect x=2 y=230 w=556 h=88 radius=10 fill=#1F3A18 noinput")
w("  shape _ poly x=40 y=70 points=0,160;60,40;120,160 fill=#2E5A24 noinput")
w("  shape _ poly x=380 y=50 points=0,180;70,30;140,180 fill=#2E5A24 noinput")
w("  place mc VoiceClip x=0 y=0")
ends = CUES[1:] + [STORY_FRAMES]
for i, (a, b) in enumerate(zip(CUES, ends), 1):
    w(f"  place dia{i} Subtitle x=50 y=262 span={a}..{b - 1 if i < len(CUES) else b}")
w()

# The item views: the sticks (five marks, joined from "p2"), the scrolls (unrolled from "p1"), the
# wood pieces (six marks) and the clue paper (two halves); each shows its code once whole, the wood
# pieces and the paper a share with each part found.
w("symbol StickMark autoplay=no shape=rect w=24 h=90 radius=6 fill=#9A6A2C shade=#5A3E14")
w("symbol Sticks frames=20 labels=s1:1,s2:2,p2:3,s3:20 autoplay=no shape=rect w=300 h=200 radius=12 "
  "fill=#3A2E22 line=#C9A04A linewidth=2")
# Each stick's groove shows where it goes before it is found.
for i in range(5):
    w(f"  shape _ rect x={48 + 44 * i} y=38 w=28 h=94 radius=7 fill=#2B2116 noinput span=1..19")
w("  place a1..a5 StickMark x=50 y=40 dx=44 span=1..19")
# Under the grooves, how many sticks they take and where all are found: four in the bag read as the
# whole set, where the fifth lies behind Room 2's board.
w("  place words SticksWords x=4 y=140 noinput span=1..19")
# Joined, they carry the code of the chest whose sign they bear.
joined_sticks(85, 40, 1, "20..20")
level_art.room_sign(lambda line: w(f"{line} on=20"), SIGN_OF["zoom6"], 130, 140, 40, indent="  ")
w(f"  text clue x=20 y=80 w=260 h=40 size=22 bold align=center colour=#F4E6C0 noinput on=20 \"{STICKS}\"")
for sym, text in (("Scroll2", SCROLL2), ("Scroll4", SCROLL4)):
    w(f"symbol {sym} frames=10 labels=p1:2 autoplay=no shape=rect w=300 h=200 radius=12 "
      "fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
    level_art.folded_sheet(w, 9)
    w(f"  text clue x=20 y=70 w=260 h=60 size=20 bold align=center colour=#2B2116 noinput on=10 \"{text}\"")


def clue_parts(sym, parts, look, box, size, colour):
    """Marks {sym}1.. that each carry their own share of a code in its place, so that a mark not yet
    found shows nothing of it."""
    x, y, tw, th = box
    for k, (part, shows) in enumerate(zip(parts, level_art.code_parts(parts)), 1):
        w(f"symbol {sym}{k} autoplay=no shape=rect {look}")
        w(f"  text clue{k} x={x} y={y} w={tw} h={th} size={size} bold align=center colour={colour} noinput "
          f"shows=\"{shows}\" \"{part}\"")


# Each wood piece carries its digit of the panel's order.
clue_parts("WoodMark", WOOD.split(), "w=40 h=60 radius=4 fill=#7A4C28 shade=#4A2E18", (0, 14, 40, 32), 24, "#F4E6C0")
w("symbol WoodPieces autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 line=#C9A04A linewidth=2")
# Each piece's hollow shows where it goes before it is found.
for k in range(6):
    w(f"  shape _ rect x={19 + 44 * k} y=68 w=42 h=64 radius=5 fill=#2B2116 noinput")
for k in range(6):
    w(f"  place a{k + 1} WoodMark{k + 1} x={20 + 44 * k} y=70")
# Each half of the clue paper carries its own share of the code.
digits = PAPER.split()
HALVES = [" ".join(digits[half * len(digits) // 2:(half + 1) * len(digits) // 2]) for half in (0, 1)]
clue_parts("PaperHalf", HALVES, "w=120 h=160 radius=4 fill=#E9DCB5 shade=#C9B990", (10, 70, 100, 30), 20, "#2B2116")
w("symbol CluePaper autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 line=#C9A04A linewidth=2")
w("  place a1 PaperHalf1 x=30 y=20")
w("  place a2 PaperHalf2 x=150 y=20")
w()

# The close-ups show the neighbours their pictures hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it, less what the room's copy alone carries,
# taking no press: the render alone drew an opened chest shut and filled sockets empty beside the
# close-up next to them. A gate's copy, carrying the way to its board, is left out but where its
# render draws its state.
COPIED = {n for ns in SPEC.copies().values() for n in ns}
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED if n not in GATES or R.draws_state(out, n)))
          for z in range(1, 96) if f"zoom{z}" in ART}
R.beside_copies(out, BESIDE, (0, 46, 724, 414))
# Each close-up's own picture stands round the copies: a copy's render margin fell over the close-up's
# own object (a stray edge beside zoom7's winch once zoom6's chest stood open), so it draws its state
# over its object alone (the kit's windows).
FRONTS = {z: R.fronts(out, z, [(m, f"Puz{m}Nb", R.beside(z, m, R.EDGE, R.LEAST), None) for m in ms])
          for z, ms in BESIDE.items() if ms}
w()

# ---- The level timeline: the first room's render behind the title; each view its own render.
LAST = "iner13"
level_art.render_timeline_head(w, 17, BTN, lambda: level_art.title_plate(w))
# The doors that lead on, each in a doorway of its own: shut as rendered, opening of themselves
# once their gate is passed (the hand, the key, the lever), open on the last frame where the way
# on stands.
DOORS = {2: ("doorbg2", "main3"), 4: ("doorbg4", "main5"), 5: ("doorbg5", "main8")}
SPENT = level_art.spent_spots(SPEC)
ROOM = {room["name"]: room for room in ROOMS}
# The gates sealed by a slab until their board is solved, whose copies carry their hot-spots.
SLABBED = {n for n in GATES if n != 70}
# Where Room 3's render draws the log at the foot of its way on (x, y, w, h).
LOG3 = (684, 332, 46, 40)


def lying(z, view, k, extra=""):
    """The items lying on close-up z's object in `view`, k times their size, side by side."""
    x, y = R.lying_at(z, view, k)
    items = LYING[z]
    for i, (path, item) in enumerate(items):
        dx = round(50 * k * (i - (len(items) - 1) / 2))
        w(f"    place {path} Item frame={item} stop x={x + dx} y={y} sx={k} sy={k}{extra}")


def sign_at(z, box):
    """Where close-up z's object bears its sign where it lies at `box` (in its close-up or its room):
    a press panel's between its face's top and its first row of stones, which the sign would lie
    under where the face is high on it."""
    x, y, d = level_art.render_sign_of(f"zoom{z}", box, PROP, z in DROPS)
    if z not in TAPS:
        return x, y, d
    k = box[2] / level_art.RENDER_UNITS
    top = box[1] + k * min(float(line.split(" y=")[1].split()[0]) for line in level_art._symbols(out)[f"Puz{z}"][1]
                           if line.startswith("  place n"))
    gap = round(top - box[1] - 4)
    if gap < 20:
        # Too small a gap in a room, where the panel stands small: on the wall over it.
        return x, round(box[1] - d - 2), d
    d = min(d, gap)
    return round(box[0] + (box[2] - d) / 2), round(box[1] + (top - box[1] - d) / 2), d


for s in range(1, 13):
    label = f"main{s}"
    if s == 11:
        # The ending over the last hall the player leaves.
        level_art.render_ending(w, label, "main10")
        continue
    room = ROOM[label]
    places = ART[label]["places"]
    # The room's render, a hot-spot over each object (its door's clip over a door, none where a
    # gate's copy carries it) and each way on its doorway.
    # Room 1's way on shows with its word, main2on, once the bridge is down.
    level_art.render_scene(w, room, ART, [f"zoom{z}" for z in SLABBED], f"Door{s}",
                           {"main2": "main2on"} if s == 1 else None)
    if s == 1:
        # The handle by the wall; the bridge, raised, lowers before the way on.
        w("    place handle1 Handle x=190 y=236")
        w("    place bridge1 Bridge x=420 y=360")
    if s == 3:
        # The log fallen by the way on lies over its doorway's foot: a tap on it went into Room 4.
        # It holds nothing and says so.
        level_art.nothing_here(w, "log3", LOG3)
    if s == 8:
        w("    place trap_forest ForestTrap x=0 y=0")
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
    panels = [z for z in zooms if z in PLAIN and PROP[f"zoom{z}"] == "panel"]
    CARVED.update(R.carvings(zooms, set(panels), CARVINGS, label, MID["panel"]))
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself;
    # the gates' copies carry their hot-spots. Signs tell a room's like objects apart: over a gate's
    # slab, under what the other copies show (their numbers and clues).
    gates = [z for z in zooms if z in SLABBED]
    R.copies(gates, label, GATES)
    R.draw_signs({f"zoom{z}": SIGN_OF[f"zoom{z}"] for z in zooms if f"zoom{z}" in SIGN_OF and z not in TAPS}, label,
                 {f"zoom{z}" for z in DROPS})
    for z in zooms:
        if z in TAPS and f"zoom{z}" in SIGN_OF:
            level_art.room_sign(w, SIGN_OF[f"zoom{z}"], *sign_at(z, places[f"zoom{z}"]))
    R.copies([z for z in zooms if z not in gates], label, GATES)
    for z in zooms:
        if z in LYING:
            lying(z, label, 0.8, " noinput")
        if f"zoom{z}" in SPENT:
            x, y, bw, bh = places[f"zoom{z}"]
            level_art.spent_mark(w, f"zoom{z}", (x, y, 1), (bw, bh))
        if z == 65:
            # The lever slide's frame stays open to a tap once solved (it leads on to the urn it
            # unlocked): it bears the seal of a place done with, shown by the level's code.
            x, y, bw, bh = places["zoom65"]
            level_art.spent_mark(w, "zoom65", (x, y, 1), (bw, bh), name="zoom65_done", suffix=" hidden")



for z in range(1, 96):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE.get(z, []), sym="Puz{}Nb")
    for line in FRONTS.get(z, []):
        w(line)
    box = R.box(z)
    level_art.closeup_back(w, BTN)
    if z in HINTS and z in SKIPS:
        level_art.closeup_hint(w, f"mcHint_{HINTS[z]:02d}", True, (605, 310))
    elif z in HINTS:
        # Top right, clear of what the object's opened state spreads over (a drop lands on all of it).
        right = max([box[0] + box[2]] + [a["at"][0] + a["size"][0] for n, a in ART.items()
                                         if n.startswith(f"{view}.") and a["at"][1] < 144])
        w(f"    place mcHint_{HINTS[z]:02d} Hint x={min(684, max(640, round(right) + 6))} y=100")
    if z in CARVED:   # the panel that was looked at, its motif on it
        R.carving(z, view, CARVED[z], MID["panel"])
    if view in SIGN_OF and z not in SLABBED:   # the sign it bears in its room, under its clip
        level_art.room_sign(w, SIGN_OF[view], *sign_at(z, box))
    if z in LYING:
        lying(z, view, round(min(2.0, max(1.0, box[2] / 160)), 2))
    elif z in SKIPS:
        # The rings' goal, laid as the board lays them, takes more room under it.
        w(f"    place puz{z} Puz{z} x=160 y={70 if z == 63 else 90}")
        if z == 62:   # under the discs
            w(f"    place goal Goal62 x={160 + DISC62[0] - GOAL62 // 2} y=354 noinput")
        if z == 65:   # the levers' rule, under their board
            w("    place rule LeverRule65 x=160 y=354 noinput")
        level_art.skip_panel(w, z - 60, BTN)
        if z in OFFERS:
            level_art.challenge_offer(w, z)
    elif z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z in PLAIN:   # a tap on its object says it is only to look at
        level_art.nothing_here(w, f"plain{z}", box)
    if view in SIGN_OF and z in SLABBED:   # the sign it bears in its room, over a gate's slab
        level_art.room_sign(w, SIGN_OF[view], *level_art.render_sign_of(view, box, PROP))
    if z == 45:   # over the chest, over its waiting sign
        w("    place code45 Code45Words x=180 y=45 noinput")
    if z == 70:   # under the urn's lamps, shown with them: what lit them and what they open
        w("    place lamps65_words LampsWords65 x=250 y=392 hidden noinput")
    level_art.render_machines(w, box, z in LOCKS, z in TAPS, lock_wide=70)
    if z in CLUES and z not in R.clips and z not in SKIPS:
        # On a plate across its object's face.
        cx, cy = R.stage(z, 0.0, R.middle(z))
        level_art.view_clue(w, CLUES[z], box=(cx - 200, cy - 20, 400), shows=PART.get(z, ""))
INER = {1: ("stick1", "Sticks"), 2: ("scroll2", "Scroll2"), 3: ("color3", "WoodPieces"), 4: ("scroll4", "Scroll4"),
        5: ("clue5", "CluePaper")}
for i in range(1, 14):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    if i in INER:
        name, sym = INER[i]
        w(f"    place {name} {sym} x=250 y=130")
    if i == 1:
        w("    place mcHint_29 Hint x=640 y=110")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 17, LAST, flyer="overlaps")
for s, (clip, to) in DOORS.items():
    # Shut in the render, each takes the tap that says it is shut for now.
    level_art.render_door(w, ART, f"Door{s}", f"main{s}", clip, to, answers=True)
w()
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in SKIPS})
for board, (gw, gh) in ((63, GOAL63), (64, GOAL64)):
    assert f"symbol Goal_puz{board} autoplay=no shape=rect w={gw} h={gh} " in "\n".join(out), f"board {board}'s card lays another goal"
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it; a door that opens of itself says
# it is shut for now at a tap.
# The plain views' objects in the rooms (the carved panels, the empty niches) and the doors take
# nothing: an item let go over one says so, where it flew home as if the drop had missed (the key
# over the copper door's painted keyhole; its lock is the eye dial, whose hollow shows the key).
level_art.refusal_signs(out, SPEC, 17, locks=True, shut=[(f"main{s}", clip) for s, (clip, _) in DOORS.items()],
                        places=[(scene_of(z), f"zoom{z}") for z in sorted(PLAIN) if f"zoom{z}" in IN_ROOM] +
                        [(f"main{s}", clip) for s, (clip, _) in DOORS.items()])
# A lock still waiting for its clue says where that clue lies.
UNARMED_TEXTS = level_art.sign_waiting_locks(out, SPEC, 17)
for _target, _wait in sorted(TAKES.items()):
    level_art.takes_sign(out, 17, _target, _target, _wait)
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them; the trap's message and the story are
# level 17's own.
import caption_blocks  # noqa: E402
from caption_blocks import intro, named_title, shell, shipped, table, worded  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
TITLE = ["The Forest Crypt", "سرداب الغابة", "Skovkrypten", "La crypte de la forêt", "Die Waldgruft",
         "Η κρύπτη του δάσους", "La cripta della foresta", "森の地下聖堂", "숲의 지하 묘실", "Kripta Hutan",
         "Leśna krypta", "A cripta da floresta", "Лесной склеп", "La cripta del bosque", "Skogskryptan",
         "Orman Mahzeni", "Hầm mộ trong rừng"]
FELL = ["You slipped into the stream.", "انزلقت إلى الجدول.", "Du gled ned i åen.", "Vous avez glissé dans le ruisseau.",
        "Du bist in den Bach gerutscht.", "Γλίστρησες στο ρέμα.", "Sei scivolato nel ruscello.", "小川に足を滑らせた。",
        "시냇물에 미끄러졌다.", "Anda tergelincir ke dalam anak sungai.", "Ześlizgnąłeś się do strumienia.",
        "Você escorregou para o riacho.", "Ты соскользнул в ручей.", "Resbalaste al arroyo.", "Du halkade ner i bäcken.",
        "Dereye kaydın.", "Bạn trượt xuống dòng suối."]
STORY = [
    ["The last seal breaks, and the crypt trembles.", "ينكسر الختم الأخير، ويرتجف السرداب.",
     "Det sidste segl brister, og krypten skælver.", "Le dernier sceau se brise, et la crypte tremble.",
     "Das letzte Siegel bricht, und die Gruft erbebt.", "Η τελευταία σφραγίδα σπάει και η κρύπτη τρέμει.",
     "L'ultimo sigillo si spezza e la cripta trema.", "最後の封印が砕け、地下聖堂が震える。",
     "마지막 봉인이 깨지고 묘실이 흔들린다.", "Meterai terakhir pecah, dan kripta bergegar.",
     "Ostatnia pieczęć pęka, a krypta drży.", "O último selo se rompe, e a cripta estremece.",
     "Последняя печать ломается, и склеп содрогается.", "El último sello se rompe y la cripta tiembla.",
     "Det sista sigillet brister, och kryptan skälver.", "Son mühür kırılıyor ve mahzen sarsılıyor.",
     "Phong ấn cuối cùng vỡ, và hầm mộ rung chuyển."],
    ["Roots part to show a stair of light.", "تنفرج الجذور عن درج من نور.", "Rødderne skilles og viser en trappe af lys.",
     "Les racines s'écartent sur un escalier de lumière.", "Wurzeln weichen und zeigen eine Treppe aus Licht.",
     "Οι ρίζες ανοίγουν και φανερώνουν μια σκάλα από φως.", "Le radici si aprono su una scala di luce.",
     "根が分かれ、光の階段が現れる。", "뿌리가 갈라지며 빛의 계단이 드러난다.", "Akar terbelah menampakkan tangga cahaya.",
     "Korzenie rozstępują się, ukazując schody ze światła.", "As raízes se abrem e mostram uma escada de luz.",
     "Корни расступаются, открывая лестницу из света.", "Las raíces se apartan y muestran una escalera de luz.",
     "Rötterna viker undan för en trappa av ljus.", "Kökler aralanıp ışıktan bir merdiven gösteriyor.",
     "Rễ cây tách ra, lộ một cầu thang ánh sáng."],
    ["You climb towards the sound of birds.", "تصعد نحو صوت العصافير.", "Du klatrer mod lyden af fugle.",
     "Vous montez vers le chant des oiseaux.", "Du steigst dem Vogelgesang entgegen.",
     "Ανεβαίνεις προς τον ήχο των πουλιών.", "Sali verso il canto degli uccelli.", "鳥の声のほうへ登っていく。",
     "새소리가 나는 쪽으로 올라간다.", "Anda memanjat ke arah bunyi burung.", "Wspinasz się ku śpiewowi ptaków.",
     "Você sobe em direção ao canto dos pássaros.", "Ты поднимаешься на пение птиц.",
     "Subes hacia el canto de los pájaros.", "Du klättrar mot fågelsången.", "Kuş seslerine doğru tırmanıyorsun.",
     "Bạn leo về phía tiếng chim hót."],
    ["The forest is green and quiet again.", "الغابة خضراء وهادئة من جديد.", "Skoven er grøn og stille igen.",
     "La forêt est de nouveau verte et paisible.", "Der Wald ist wieder grün und still.",
     "Το δάσος είναι ξανά πράσινο και ήσυχο.", "La foresta è di nuovo verde e quieta.", "森はふたたび緑で静かだ。",
     "숲은 다시 푸르고 고요하다.", "Hutan kembali hijau dan tenang.", "Las znów jest zielony i cichy.",
     "A floresta está verde e quieta de novo.", "Лес снова зелёный и тихий.", "El bosque vuelve a estar verde y en calma.",
     "Skogen är grön och stilla igen.", "Orman yeniden yeşil ve sessiz.", "Khu rừng lại xanh và yên tĩnh."],
    ["In your hands, the two stars of the crypt.", "بين يديك نجمتا السرداب.", "I dine hænder, kryptens to stjerner.",
     "Dans vos mains, les deux étoiles de la crypte.", "In deinen Händen die beiden Sterne der Gruft.",
     "Στα χέρια σου, τα δύο αστέρια της κρύπτης.", "Tra le tue mani, le due stelle della cripta.",
     "その手には、地下聖堂の二つの星。", "네 손에는 묘실의 두 별이 있다.", "Di tangan anda, dua bintang kripta itu.",
     "W twoich dłoniach dwie gwiazdy krypty.", "Em suas mãos, as duas estrelas da cripta.",
     "В твоих руках две звезды склепа.", "En tus manos, las dos estrellas de la cripta.",
     "I dina händer, kryptans två stjärnor.", "Ellerinde mahzenin iki yıldızı.", "Trong tay bạn là hai ngôi sao của hầm mộ."],
    ["The way home lies open.", "طريق العودة مفتوح.", "Vejen hjem ligger åben.", "Le chemin du retour est ouvert.",
     "Der Weg nach Hause liegt offen.", "Ο δρόμος για το σπίτι είναι ανοιχτός.", "La via di casa è aperta.",
     "家への道が開けている。", "집으로 가는 길이 열려 있다.", "Jalan pulang terbuka.", "Droga do domu stoi otworem.",
     "O caminho de casa está aberto.", "Дорога домой открыта.", "El camino a casa está abierto.",
     "Vägen hem ligger öppen.", "Eve giden yol açık.", "Con đường về nhà đã mở."],
]
cap = intro(l4, 17, 4) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level17.promoskip", l1["Level1.promoskip"]), ("Level17.skip_btn", l1["Level1.skip_btn"]),
        ("LifePanel.Rlife", l1["LifePanel.Rlife"]), ("LifePanel.tarv", l1["LifePanel.txt1"]),
        ("ForestTrap.tskip1", l1["Level1.tskip1"])]
texts = {"Level17.title": named_title(17, TITLE), "LifePanel.trapouttxt": FELL, "RingRule63": RINGS_WORDS,
         "LeverRule65": LEVER_WORDS, "DiscRule62": DISC_RULE, "Code45Words": [t.format(a=r.format(CODE45_DIALS[0][1]), b=r.format(CODE45_DIALS[2][1]))
                         for t, r in zip(CODE45_WORDS, caption_blocks.ROOM)],
         "SticksWords": [t.format(room=r.format(*_STICK_ROOMS))
                                                    for t, r in zip(STICKS_WORDS, caption_blocks.ROOM)],
         "SwapRule64": SWAP_RULE, "JumpWord": caption_blocks.JUMP_WORDS, "StoneRule8": STONE_RULE, "LampsWords65": LAMPS_WORDS,
         "WinchWord": WINCH_WORDS, "LeverWord": PULL_WORDS,
         **UNARMED_TEXTS, **TAKES_TEXTS,
         **level_art.nothing_here_words()}
for i, lines in enumerate(STORY, 1):
    texts[f"Ending.dia{i}"] = lines
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, texts)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(17)) + "\n")
