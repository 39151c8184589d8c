#!/usr/bin/env python3
"""Level 22's art: the chain halls, in their rendered rooms."""
import re
import sys
sys.path.insert(0, "packages")
import level_art  # noqa: E402
from functools import partial  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(22)
NITEMS = len(CAP) - 1
ICON = {"Symbol": "StIconSymbol", "Symbol ": "StIconSymbol", "Key": "StIconKey", "Clue": "StIconScroll",
        "Cluepaper": "StIconPaper", "Button": "StIconButton", "Statue": "StIconStatue", "Palmscript": "StIconPalmleaf",
        "Lever": "StIconLever", "Mask": "StIconMask", "Star": "StIconStar", "Ladder": "StIconLadder"}
PUZ = SPEC["puzzles"]
LOCKS, TAPS, SOCKETS, GATES = SPEC.machines()
REWARDS, LYING = SPEC.reward_rows(), SPEC.pick_ups()
HINTS = SPEC.hint_buttons()
NHINTS = max(SPEC.hint_numbers() + [39])
SKIPS, OFFERS = SPEC.skips(), SPEC.offers()
DROPS = SPEC.drop_items(own=False)
CLUES = SPEC.clues()
# A code shared out among several clue views: the part each view gives, in its place, written so
# that its place in the whole shows ("4 - - -").
PART = SPEC.clue_parts()
CLUE_LOCK = {z: lock for z, (lock, _) in SPEC.clues(numbered=True).items()}
IN_PLACE = {}
for lock in set(CLUE_LOCK.values()):
    zs = [z for z in PART if CLUE_LOCK[z] == lock]
    IN_PLACE.update(zip(zs, level_art.pieces_in_place([SPEC.clues()[z] for z in zs])))
CLUES.update({z: text for z, (_, text) in SPEC.clue_clips().items()})
# Clips whose end sets a lock's clue (a finish of the description, which its JSON leaves out): the
# opened lock 17 shows lock 18's code, zoom61's stone once set lock 62's.
for n, flag in ((17, "puzzlesolved3"), (61, "puzzlesolved61")):
    for p in PUZ.values():
        m = p["lock"] or p["taps"]
        if m and m["clue"] == flag:
            CLUES[n] = level_art.answer(p)
# The clues read in the item views: the answer of the lock or panel whose clue flag the view sets,
# by looking or as its paper or the lion opens.
VIEW_SETS = {f"iner{v}": [s["flag"] for s in r["sets"]] for v, r in SPEC.views("iner").items()}
for c in PUZ.values():
    if c["view"].startswith("iner"):
        VIEW_SETS.setdefault(c["view"], []).append(c["solved"])
ITEM_CLUES, ITEM_LOCK = {}, {}
for p in PUZ.values():
    m = p["lock"] or p["taps"]
    for view, flags in VIEW_SETS.items():
        if m and m["clue"] in flags:
            # A press code on a paper is long: its runs set apart, so none is miscounted.
            ITEM_CLUES[view] = level_art.readable_code(level_art.answer(p)) if p["taps"] else level_art.answer(p)
            ITEM_LOCK[view] = level_art.number(p["view"], "zoom")
# The mask's paper (iner7) opens half of lock 52's clue, zoom51's sight the other half (the
# description's own code joins them): it shows the code whose clue it completes, and whose it is.
for p in PUZ.values():
    if p["lock"] and p["lock"]["clue"] == "puzzlesolved101":
        ITEM_CLUES["iner7"], ITEM_LOCK["iner7"] = level_art.answer(p), level_art.number(p["view"], "zoom")
# The step clips: their stages at "s1".."s3", a switch `hit1` pressed in "s2".
STEPPED = {5, 37, 43, 58, 70}
SWITCHED = {5, 43, 70}
# The ways on that a clip's end opens sit in that clip: on its last frame, zoom43's in its "s3".
WAY_IN = {9: "main2", 26: "main4", 43: "main7", 59: "main9"}
# The lion's three pieces are looked at, not put in: drawn as the pieces they are, unlike the
# symbols the sockets take (their caption is the same).
LION_PIECES = [e["item"] for e in SPEC["examine"] if e["view"] == "iner3"]
ICON["Lion piece"] = "StIconPuzzlepiece"
# The ladder, zoom66's reward (the strip names it so).
LADDER_ITEM = CAP.index("Ladder")
# The strip names each diamond by its mark and the lion's pieces as pieces (the controller's
# heldNames), where the record calls them all "Symbol": each draws as a symbol.
MARK_COLOURS = ["red", "blue", "yellow", "green", "purple", "orange", "cyan", "white", "pink", "brown"]
MARK_SHAPES = ["circle", "square", "triangle", "diamond", "octagon"]
MARK_NAME = re.compile(rf"^(hollow )?({'|'.join(MARK_COLOURS)}) ({'|'.join(MARK_SHAPES + ['ring'])})$", re.I)
HELD = {f for f, c in enumerate(CAP) if MARK_NAME.match(c) or c in ("Green diamond", "Lion piece")}
LOOKS = [("Lion piece" if f in LION_PIECES else "Symbol" if f in HELD else c) for f, c in enumerate(CAP)]
out, w, item_frames = level_art.writer(LOOKS, ICON)
# The sets whose sockets each take an item of their own hold items that share one icon: each such
# item carries a mark of its own (a shape in a colour), and its socket shows the same mark, large,
# in its hole until the item is in.
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in SPEC.sockets().items()}
OWN = {n: [s["items"][0] for s in t["sockets"]] for n, t in SPEC.sockets().items()
       if all(s["items"] for s in t["sockets"])}
# A look of its own for every such item, across all the sets, so no item seems to fit a socket of
# another set: a shape (in turn) in a colour of its own.
OWN_ITEMS = [item for items in OWN.values() for item in items]
# Items dropped on a target of their own (no socket set) that look like another item dropped
# elsewhere: marked too, and their hollow shows the mark, or two alike tokens from one room read as
# fitting either box.
SINGLE = {n: items for n, items in DROPS.items() if n and n not in SOCKETS}
DROPPED = [item for items in DROPS.values() for item in items] + [
    item for t in SPEC.sockets().values() for item in t["items"] + [i for s in t["sockets"] for i in s["items"]]]
OWN_ITEMS += sorted({item for items in SINGLE.values() for item in items
                     if item not in OWN_ITEMS and sum(LOOKS[d] == LOOKS[item] for d in set(DROPPED)) > 1})
# The single drops' marks are hollow: a token for a box of its own never looks as if it fits one of
# a set's sockets, whose marks are filled.
# Marks apart at a glance and none green: the tiles' icon is a green diamond, and the first player
# took a tile marked blue triangle for room 2's wheel's green-diamond hole (its icon the hole's mark).
GREEN = level_art.OWN_MARK_COLOURS.index("#50C060")
ITEM_MARKS = level_art.own_marks(OWN_ITEMS, hollow={item for items in SINGLE.values() for item in items}, apart=True,
                                 near=level_art.OWN_MARK_NEAR + (GREEN,))
# The items that open a view of their own at a press (papers, the statue, the leaf, the mask, the
# lion's pieces) bear a round "i" at their icon's top corner: a lion piece read as a puzzle piece to
# drag somewhere, and the press opened its view instead.
LOOKED_AT = {e["item"] for e in SPEC["examine"]}
# In the bag a mark stands a little in from the slot's corner and smaller: at the corner its
# outline ran over the slot's edge towards the strip's scroll bar.
# The mark is the big part of the icon, on a dark disc over the tile's middle: as a small corner
# mark beside the green tile, a brown ring read as a green diamond.
# Other marked items (keys, tokens) keep theirs small at the corner, clear of what they are.
def _bag_mark(w, x, y, m):
    w(f"    shape _ ellipse x={x - 20} y={y - 20} w=32 h=32 fill=#15110D alpha=0.8 line=#F4E6C0 linewidth=1 noinput")
    m(w, x - 16, y - 16, 24)


BAG_MARKS = {f: (lambda w, x, y, m=m: _bag_mark(w, x, y, m)) if LOOKS[f] == "Symbol" else
             (lambda w, x, y, m=m: m(w, x - 4, y - 2, 14)) for f, m in ITEM_MARKS.items()}
# Each marked diamond's name in the strip is the mark it bears, as own_marks gives it out: its
# colour and shape, "hollow" for an outlined one (a hollow circle a ring). A name off its mark would
# send the player to the wrong hole.
for item, draw in ITEM_MARKS.items():
    # The mark as drawn: its colour (the fill, or a hollow one's outline) and its shape.
    drawn = []
    draw(drawn.append, 0, 0, 16)
    hollow = "fill=#15110D" in drawn[0]
    hue = re.search(r" line=(#\w+)" if hollow else r" fill=(#\w+)", drawn[0]).group(1)
    colour = MARK_COLOURS[level_art.OWN_MARK_COLOURS.index(hue)]
    points = re.search(r" points=(\S+)", drawn[0])
    shape = MARK_SHAPES[level_art.OWN_MARK_SHAPES.index(points.group(1) if points else None)]
    mark = f"{colour} ring" if hollow and shape == "circle" else f"hollow {colour} {shape}" if hollow else f"{colour} {shape}"
    assert LOOKS[item] != "Symbol" or CAP[item] == mark.capitalize(), (item, CAP[item], mark)
assert len(MARK_COLOURS) == len(level_art.OWN_MARK_COLOURS) and len(MARK_SHAPES) == len(level_art.OWN_MARK_SHAPES)
# Every other symbol is a plain green diamond or one of the lion's pieces.
assert all(CAP[f] == ("Lion piece" if f in LION_PIECES else "Green diamond") for f in HELD if f not in OWN_ITEMS)
item_frames = partial(item_frames, marks=level_art.looked_at_marks(BAG_MARKS, LOOKED_AT))


BTN = level_art.BUTTON_FACE
PANEL = "radius=12 fill=#5E6470 shade=#3E434C line=#23262C linewidth=3"
IRON = "fill=#6E747E shade=#454A52 line=#23262C linewidth=2"

level_art.package_notes(w, """\
Level 22 package: the chain halls, in their rendered rooms. Eleven scenes, 80 close-ups and five
boards, ten item views, the chain trap of main4 (a runner over six steps under three swinging chains
and two rings) and the door of main11. Written by generate.py beside this file; edit that and
re-run it.""")
level_art.package_head(w, 22, "StDoorway StPillar StTorch StChest StPanel StLever", ICON,
                       ["bgloop tone=196 ms=2000 volume=0.3"])
# The boards' goal toggle: a lamp on a button, lit on frame 2 (the board's goal shown beside it).
# The hint cards of the boards draw it as it stands, so the words "goal button" point at it.
w(f"symbol ClueToggle frames=2 autoplay=no shape=ellipse w=44 h=44 fill=#7A4E1A line=#F0D080 linewidth=2")
w("  shape _ ellipse x=12 y=8 w=20 h=22 fill=#C9A04A noinput")
w("  shape _ rect x=16 y=30 w=12 h=6 fill=#4A4136 noinput")
w("  frame 2")
w("    shape _ ellipse x=12 y=8 w=20 h=22 fill=#FFF4A0 line=#F2A33A linewidth=2 noinput")
# The bulb as the rules' words name it, drawn beside them.
w("symbol BulbMark autoplay=no shape=ellipse w=26 h=26 fill=#7A4E1A line=#F0D080 linewidth=2")
w("  shape _ ellipse x=7 y=4 w=12 h=13 fill=#C9A04A noinput")
w("  shape _ rect x=9 y=17 w=8 h=4 fill=#4A4136 noinput")
# The moon panel's key lies behind room 9's studded slab, which stays shut till that room's block
# board is solved: its card says so, or the slab reads as empty and the card as wrong. The words
# name what the rooms draw: the first player found no rack nor grate in them.
GRATE_KEY = [
    "Put this key in this moon panel. It lies in Room 9 behind the dark slab with three studs, which opens once its block board is solved.",
    "ضع هذا المفتاح في لوحة القمر هذه. إنه في الغرفة 9 خلف البلاطة الداكنة ذات المسامير الثلاثة، وتنفتح حين تُحلّ لوحة الكتل الخاصة بها.",
    "Sæt nøglen i dette månepanel. Den ligger i rum 9 bag den mørke plade med tre knopper, som åbner, når dens klodsbræt er løst.",
    "Mettez cette clé dans ce panneau de la lune. Elle est dans la salle 9, derrière la dalle sombre à trois clous, qui s'ouvre une fois son plateau de blocs résolu.",
    "Steck diesen Schlüssel in diese Mondtafel. Er liegt in Raum 9 hinter der dunklen Platte mit drei Knöpfen, die aufgeht, sobald ihr Blockbrett gelöst ist.",
    "Βάλε αυτό το κλειδί σε αυτό το πάνελ του φεγγαριού. Βρίσκεται στο δωμάτιο 9 πίσω από τη σκούρα πλάκα με τα τρία καρφιά, που ανοίγει μόλις λυθεί το ταμπλό της με τα τουβλάκια.",
    "Metti questa chiave in questo pannello della luna. È nella stanza 9 dietro la lastra scura con tre borchie, che si apre quando il suo tavoliere dei blocchi è risolto.",
    "この鍵をこの月のパネルに差そう。鍵は部屋9の、三つの鋲がある暗い石板の奥にあり、石板はそのブロック盤を解くと開く。",
    "이 열쇠를 이 달 패널에 넣으세요. 열쇠는 9번 방의 징 세 개가 박힌 어두운 판 뒤에 있고, 그 판은 블록 판을 풀면 열려요.",
    "Masukkan kunci ini ke dalam panel bulan ini. Ia di Bilik 9 di sebalik papak gelap bertatah tiga, yang terbuka apabila papan bloknya diselesaikan.",
    "Włóż ten klucz do tego panelu księżyca. Leży w pokoju 9 za ciemną płytą z trzema ćwiekami, która otwiera się po rozwiązaniu jej planszy z klockami.",
    "Coloque esta chave neste painel da lua. Ela está na sala 9, atrás da laje escura com três cravos, que abre quando o seu tabuleiro de blocos é resolvido.",
    "Вставьте этот ключ в эту панель с луной. Он лежит в комнате 9 за тёмной плитой с тремя заклёпками, которая откроется, когда её доска с брусками будет решена.",
    "Pon esta llave en este panel de la luna. Está en la sala 9, tras la losa oscura de tres clavos, que se abre cuando se resuelve su tablero de bloques.",
    "Sätt nyckeln i den här månpanelen. Den ligger i rum 9 bakom den mörka plattan med tre nitar, som öppnas när dess blockbräde är löst.",
    "Bu anahtarı bu ay panosuna tak. Anahtar 9. odada, üç çivili koyu levhanın ardında; levha blok tahtası çözülünce açılır.",
    "Đặt chìa khóa này vào tấm bảng mặt trăng này. Nó nằm ở Phòng 9, sau phiến đá tối có ba đinh tán, phiến đá mở khi bàn khối của nó được giải."]
# The slab's studs are the way into room 9's block board: the words send the player to them.
GRATE_WORDS = [
    "Tap the studded slab to play its block board: the slab opens once the board is solved.",
    "اضغط البلاطة ذات المسامير لتلعب لوحة كتلها: تنفتح البلاطة حين تُحلّ اللوحة.",
    "Tryk på pladen med knopper for at spille dens klodsbræt: pladen åbner, når brættet er løst.",
    "Touchez la dalle à clous pour jouer son plateau de blocs : la dalle s'ouvre une fois le plateau résolu.",
    "Tippe auf die Platte mit den Knöpfen, um ihr Blockbrett zu spielen: Die Platte geht auf, sobald das Brett gelöst ist.",
    "Πάτα την πλάκα με τα καρφιά για να παίξεις το ταμπλό της με τα τουβλάκια: η πλάκα ανοίγει μόλις λυθεί το ταμπλό.",
    "Tocca la lastra con le borchie per giocare il suo tavoliere dei blocchi: la lastra si apre quando è risolto.",
    "鋲のある石板を押してブロック盤を遊ぼう。盤を解くと石板が開く。",
    "징이 박힌 판을 눌러 블록 판을 푸세요. 판을 풀면 열려요.",
    "Ketik papak bertatah untuk bermain papan bloknya: papak terbuka apabila papan itu diselesaikan.",
    "Dotknij płyty z ćwiekami, by zagrać w jej planszę z klockami: płyta otworzy się po rozwiązaniu planszy.",
    "Toque na laje com cravos para jogar o seu tabuleiro de blocos: a laje abre quando o tabuleiro é resolvido.",
    "Нажмите на плиту с заклёпками, чтобы сыграть на её доске с брусками: плита откроется, когда доска будет решена.",
    "Toca la losa de clavos para jugar su tablero de bloques: la losa se abre cuando el tablero está resuelto.",
    "Tryck på plattan med nitar för att spela dess blockbräde: plattan öppnas när brädet är löst.",
    "Blok tahtasını oynamak için çivili levhaya dokun: tahta çözülünce levha açılır.",
    "Chạm vào phiến đá có đinh tán để chơi bàn khối của nó: phiến đá mở khi bàn được giải."]
# Room 6's studded slab is the way into its token board, as room 9's is into its block board: it said
# nothing, and the first player tapped the dark slot beside it first.
TOKEN_SLAB_WORDS = [
    "Tap the studded slab to play its token board: the slab opens once the board is solved.",
    "اضغط البلاطة ذات المسامير لتلعب لوحة قطعها: تنفتح البلاطة حين تُحلّ اللوحة.",
    "Tryk på pladen med knopper for at spille dens brikbræt: pladen åbner, når brættet er løst.",
    "Touchez la dalle à clous pour jouer son plateau de pions : la dalle s'ouvre une fois le plateau résolu.",
    "Tippe auf die Platte mit den Knöpfen, um ihr Steinbrett zu spielen: Die Platte geht auf, sobald das Brett gelöst ist.",
    "Πάτα την πλάκα με τα καρφιά για να παίξεις το ταμπλό της με τα πιόνια: η πλάκα ανοίγει μόλις λυθεί το ταμπλό.",
    "Tocca la lastra con le borchie per giocare il suo tavoliere delle pedine: la lastra si apre quando è risolto.",
    "鋲のある石板を押して駒の盤を遊ぼう。盤を解くと石板が開く。",
    "징이 박힌 판을 눌러 말 판을 푸세요. 판을 풀면 열려요.",
    "Ketik papak bertatah untuk bermain papan buahnya: papak terbuka apabila papan itu diselesaikan.",
    "Dotknij płyty z ćwiekami, by zagrać w jej planszę z pionkami: płyta otworzy się po rozwiązaniu planszy.",
    "Toque na laje com cravos para jogar o seu tabuleiro de peças: a laje abre quando o tabuleiro é resolvido.",
    "Нажмите на плиту с заклёпками, чтобы сыграть на её доске с фишками: плита откроется, когда доска будет решена.",
    "Toca la losa de clavos para jugar su tablero de fichas: la losa se abre cuando el tablero está resuelto.",
    "Tryck på plattan med nitar för att spela dess brickbräde: plattan öppnas när brädet är löst.",
    "Taş tahtasını oynamak için çivili levhaya dokun: tahta çözülünce levha açılır.",
    "Chạm vào phiến đá có đinh tán để chơi bàn quân của nó: phiến đá mở khi bàn được giải."]
# Room 7's dark slot, a place of its own (a name with "zoom" in it would lead into the board), and its
# sign's size; the controller answers a tap on it.
SLOT94 = "slot94"
SLOT94_SIGN = (260, 54)
SLOT94_WORDS = [
    "This slot's board opens from the wheel beside it, once both of the wheel's holes are filled.",
    "تنفتح لوحة هذه الفتحة من العجلة المجاورة، حين تمتلئ فتحتا العجلة كلتاهما.",
    "Denne sprækkes bræt åbnes fra hjulet ved siden af, når begge hjulets huller er fyldt.",
    "Le plateau de cette fente s'ouvre depuis la roue voisine, une fois ses deux trous remplis.",
    "Das Brett dieses Schlitzes öffnet sich über das Rad daneben, sobald beide Löcher des Rads gefüllt sind.",
    "Το ταμπλό αυτής της σχισμής ανοίγει από τον τροχό δίπλα, μόλις γεμίσουν και οι δύο τρύπες του.",
    "Il tavoliere di questa fessura si apre dalla ruota accanto, quando entrambi i suoi fori sono pieni.",
    "この溝の盤は、隣の輪の穴を二つとも埋めると、その輪から開く。",
    "이 홈의 판은 옆 바퀴의 구멍 두 개를 모두 채우면 그 바퀴에서 열려요.",
    "Papan celah ini terbuka dari roda di sebelahnya, apabila kedua-dua lubang roda itu diisi.",
    "Plansza tej szczeliny otwiera się z koła obok, gdy oba jego otwory są wypełnione.",
    "O tabuleiro desta fenda abre-se pela roda ao lado, quando os dois furos da roda estiverem cheios.",
    "Доска этой щели открывается через колесо рядом, когда оба его отверстия заполнены.",
    "El tablero de esta ranura se abre desde la rueda de al lado, cuando sus dos huecos están llenos.",
    "Den här springans bräde öppnas från hjulet bredvid, när båda hjulets hål är fyllda.",
    "Bu yarığın tahtası, yanındaki çarkın iki deliği de dolunca o çarktan açılır.",
    "Bàn của khe này mở ra từ bánh xe bên cạnh, khi cả hai lỗ của bánh xe đã được lấp đầy."]
# Room 8's mask niche once emptied, a place of its own under its hot-spot, and its sign's size.
# Its words say the mask was taken, which holds while it is in the bag and once it is used up:
# "is in your bag", read after the mask had gone into its lock, contradicted the bag.
NICHE50 = "niche50"
NICHE50_SIGN = (260, 54)
NICHE50_WORDS = [
    "Empty: its mask, the same one as in Room 7's niche, has been taken.",
    "فارغة: قناعها، وهو نفسه قناع كوّة الغرفة 7، قد أُخذ.",
    "Tom: dens maske, den samme som i nichen i rum 7, er taget.",
    "Vide : son masque, le même que celui de la niche de la salle 7, a été pris.",
    "Leer: Ihre Maske, dieselbe wie in der Nische von Raum 7, wurde genommen.",
    "Άδεια: η μάσκα της, ίδια με εκείνη της κόγχης του δωματίου 7, έχει ήδη παρθεί.",
    "Vuota: la sua maschera, la stessa della nicchia della stanza 7, è già stata presa.",
    "空っぽ。ここの仮面は部屋7のくぼみのものと同じで、もう取ってある。",
    "비었어요. 이곳의 가면은 7번 방 벽감의 것과 같으며 이미 가져갔어요.",
    "Kosong: topengnya, sama dengan yang di ceruk Bilik 7, sudah diambil.",
    "Pusto: jej maska, ta sama co we wnęce pokoju 7, została już zabrana.",
    "Vazio: a máscara dele, a mesma do nicho da sala 7, já foi pega.",
    "Пусто: её маска, та же, что в нише комнаты 7, уже взята.",
    "Vacío: su máscara, la misma que la del nicho de la sala 7, ya se tomó.",
    "Tom: dess mask, samma som i nischen i rum 7, är redan tagen.",
    "Boş: maskesi, 7. odanın oyuğundakiyle aynı, zaten alındı.",
    "Trống: mặt nạ của nó, cũng là cái ở hốc phòng 7, đã được lấy."]
# A solved board's panel in its room, once it holds nothing more: a place under the gate's copy
# answers a tap with these words. Opening the solved board again, its dark box read as a second
# board behind the panel it had opened.
BOARD_DONE = {f"zoom{k}": f"slot{k}" for k in (91, 92, 93, 95)}
BOARD_DONE_SIGN = (260, 54)
BOARD_DONE_WORDS = [
    "Done: its board is solved, and this panel holds nothing more.",
    "تمّ: لوحتها محلولة، ولم يعد في هذه اللوحة شيء.",
    "Færdig: brættet er løst, og dette panel rummer intet mere.",
    "Fini : son plateau est résolu, et ce panneau ne contient plus rien.",
    "Fertig: Ihr Brett ist gelöst, und diese Tafel enthält nichts mehr.",
    "Έγινε: το ταμπλό του λύθηκε και αυτό το πάνελ δεν έχει τίποτε άλλο.",
    "Fatto: la sua tavola è risolta e questo pannello non contiene altro.",
    "完了。このパネルの盤は解けていて、もう何も入っていない。",
    "완료: 이 패널의 판은 풀렸고, 더는 아무것도 없어요.",
    "Selesai: papannya sudah diselesaikan, dan panel ini tiada apa-apa lagi.",
    "Gotowe: jego plansza jest rozwiązana i ten panel nic już nie zawiera.",
    "Feito: o tabuleiro dele está resolvido e este painel não guarda mais nada.",
    "Готово: её доска решена, и в этой панели больше ничего нет.",
    "Hecho: su tablero está resuelto y este panel ya no guarda nada.",
    "Klart: brädet är löst, och den här panelen rymmer inget mer.",
    "Tamam: tahtası çözüldü, bu panoda artık bir şey yok.",
    "Xong: bàn của nó đã được giải, tấm bảng này không còn gì nữa."]
# The slabs' words, by gate.
# A shut gate's words under it: tall enough for three lines of the longer languages.
GATE_WORDS_H = 62
SLAB_WORDS = {38: ("TokenSlabWords", TOKEN_SLAB_WORDS), 69: ("GrateWords", GRATE_WORDS)}

# The board of turning squares opens two boxes, in two rooms: each says so, naming the other's
# room, so a player who meets the board again through the second box knows it for the same one,
# and finds that box open. "Ring board ... turn its rings" named a board the first player never
# saw.
SHARED_GATE = [
    "One board of turning squares opens this panel and the panel in {room}: tap it to play.",
    "لوحة مربعات دوّارة واحدة تفتح هذه اللوحة ولوحة {room}: اضغطها لتلعب.",
    "Ét bræt med drejende felter åbner dette panel og panelet i {room}: tryk for at spille.",
    "Un plateau de carrés tournants ouvre ce panneau et celui de la {room} : touchez-le.",
    "Ein Drehfelderbrett öffnet diese Tafel und die in {room}: tippe darauf.",
    "Ένα ταμπλό με τετράγωνα ανοίγει αυτό το πάνελ και εκείνο εδώ: {room}. Πάτα το.",
    "Una tavola di quadrati girevoli apre questo pannello e quello della {room}: toccala.",
    "回る四角の盤で、このパネルと{room}のパネルが開く。押して遊ぼう。",
    "돌아가는 네모 판 하나가 이 패널과 {room}의 패널을 엽니다. 눌러서 푸세요.",
    "Satu papan petak berputar membuka panel ini dan panel di {room}: ketik untuk main.",
    "Jedna plansza obracanych pól otwiera ten panel i ten w: {room}. Dotknij jej.",
    "Um tabuleiro de quadrados giratórios abre este painel e o da {room}: toque nele.",
    "Одна доска поворотных квадратов открывает эту панель и панель здесь: {room}. Нажмите.",
    "Un tablero de cuadros giratorios abre este panel y el de la {room}: tócalo.",
    "Ett bräde med vridrutor öppnar den här panelen och panelen i {room}: tryck för att spela.",
    "Tek bir dönen kare tahtası bu panoyu ve şuradakini açar: {room}. Dokun.",
    "Một bàn ô xoay mở tấm bảng này và tấm bảng ở {room}: chạm để chơi."]

# The same words on the gate met first, whose other panel lies in a room not yet reached: "the panel in
# Room 7", read with three rooms known, looked like a fault.
SHARED_GATE_AHEAD = [
    "One board of turning squares opens this panel and one in a room further on ({room}): tap it to play.",
    "لوحة مربعات دوّارة واحدة تفتح هذه اللوحة ولوحة في غرفة أبعد، {room}: اضغطها لتلعب.",
    "Ét bræt med drejende felter åbner dette panel og et i et rum længere fremme ({room}): tryk for at spille.",
    "Un plateau de carrés tournants ouvre ce panneau et un autre plus loin ({room}) : touchez-le.",
    "Ein Drehfelderbrett öffnet diese Tafel und eine weiter vorn ({room}): tippe darauf.",
    "Ένα ταμπλό με τετράγωνα ανοίγει αυτό το πάνελ κι ένα πιο πέρα ({room}). Πάτα το.",
    "Una tavola di quadrati girevoli apre questo pannello e uno più avanti ({room}): toccala.",
    "回る四角の盤で、このパネルと先の{room}のパネルが開く。押そう。",
    "돌아가는 네모 판 하나가 이 패널과 앞쪽 {room}의 패널을 엽니다. 누르세요.",
    "Satu papan petak berputar membuka panel ini dan satu lagi di bilik seterusnya ({room}): ketik untuk main.",
    "Jedna plansza obracanych pól otwiera ten panel i jeden dalej ({room}). Dotknij jej.",
    "Um tabuleiro de quadrados giratórios abre este painel e um mais adiante ({room}): toque nele.",
    "Одна доска поворотных квадратов открывает эту панель и панель дальше ({room}). Нажмите.",
    "Un tablero de cuadros giratorios abre este panel y otro más adelante ({room}): tócalo.",
    "Ett bräde med vridrutor öppnar den här panelen och en längre fram ({room}): tryck för att spela.",
    "Tek bir dönen kare tahtası bu panoyu ve ileride bir tane daha açar ({room}). Dokun.",
    "Một bàn ô xoay mở tấm bảng này và một tấm ở phòng phía trước ({room}): chạm để chơi."]

# zoom28's words once its board's gate is open and its symbol already taken (it lies on zoom24 too):
# the first player, shown an empty panel, could not tell what the board had given.
# The board is named as it is seen and as the panel's sign names it before it opens ("rings" read
# as nothing the player had seen: its pieces are discs), and the symbol by what it is and where it
# lies as well. The panel and the niche hold one triangle between them: "you took one from a niche"
# read as a second triangle, the same as the first, given by the board. "You already have it" was
# false once the triangle had gone into its hole: it says it was taken, as it was. Said plainly,
# in one sentence that starts with what the player sees: one triangle "one and the same" as
# another read as a riddle.
# Said at the solve, it starts with what the board did, so the solve reads as the step it is: it
# opened this panel and the one further on; the panel's triangle is the niche's, already taken.
# "Empty" alone made the solve feel like no reward.
EMPTY28_WORDS = [
    "Solved: the board opened this panel and one further on ({room}). Its yellow triangle is the one you took from the niche in this room.",
    "حُلّت: فتحت اللوحة هذه اللوحة ولوحة أبعد، {room}. مثلثها الأصفر هو الذي أخذته من الكوّة في هذه الغرفة.",
    "Løst: brættet åbnede dette panel og et længere fremme ({room}). Dets gule trekant er den, du tog fra nichen i dette rum.",
    "Résolu : le plateau a ouvert ce panneau et un autre plus loin ({room}). Son triangle jaune est celui que vous avez pris dans la niche de cette salle.",
    "Gelöst: Das Brett hat diese Tafel und eine weiter vorn ({room}) geöffnet. Ihr gelbes Dreieck hast du schon aus der Nische in diesem Raum genommen.",
    "Λύθηκε: το ταμπλό άνοιξε αυτό το πάνελ κι ένα πιο πέρα ({room}). Το κίτρινο τρίγωνό του το πήρες ήδη από την κόγχη αυτού του δωματίου.",
    "Risolto: la tavola ha aperto questo pannello e uno più avanti ({room}). Il suo triangolo giallo l'hai già preso dalla nicchia di questa stanza.",
    "解けた。盤はこのパネルと先の{room}のパネルを開いた。この黄色い三角は、この部屋のくぼみからもう取ってある。",
    "풀었어요. 판이 이 패널과 앞쪽 {room}의 패널을 열었어요. 이 노란 삼각형은 이 방의 벽감에서 이미 가져갔어요.",
    "Selesai: papan itu membuka panel ini dan satu lagi di bilik seterusnya ({room}). Segi tiga kuningnya sudah anda ambil dari ceruk di bilik ini.",
    "Rozwiązane: plansza otworzyła ten panel i jeden dalej ({room}). Jego żółty trójkąt już zabrałeś z wnęki w tym pokoju.",
    "Resolvido: o tabuleiro abriu este painel e um mais adiante ({room}). O triângulo amarelo dele você já pegou no nicho desta sala.",
    "Решено: доска открыла эту панель и панель дальше ({room}). Её жёлтый треугольник вы уже взяли из ниши в этой комнате.",
    "Resuelto: el tablero abrió este panel y otro más adelante ({room}). Su triángulo amarillo ya lo tomaste del nicho de esta sala.",
    "Löst: brädet öppnade den här panelen och en längre fram ({room}). Dess gula triangel har du redan tagit från nischen i det här rummet.",
    "Çözüldü: tahta bu panoyu ve ileride bir tane daha açtı ({room}). Sarı üçgenini bu odadaki oyuktan zaten aldın.",
    "Đã giải: bàn đã mở tấm bảng này và một tấm ở phòng phía trước ({room}). Tam giác vàng của nó bạn đã lấy từ hốc trong phòng này rồi."]
EMPTY28_SIGN = (360, 76)

# The close-ups of panels that only show what was done elsewhere (a red lever pulled, the colours
# solved), and of gates that open on nothing: the first player, sent into one, met a dark panel that
# took no tap and said nothing. Shut, each says it waits on nothing here and what opens it, where;
# open and empty, it says it is done and holds nothing.
VIEW_SHUT_WORDS = {
    "lever": [
        "Nothing to do here: this panel opens when the red lever in {room} is pulled down.",
        "لا شيء لتفعله هنا: تنفتح هذه اللوحة حين تُسحب الرافعة الحمراء في {room} إلى الأسفل.",
        "Intet at gøre her: dette panel åbner, når det røde håndtag i {room} trækkes ned.",
        "Rien à faire ici : ce panneau s'ouvre quand le levier rouge de la {room} est abaissé.",
        "Hier gibt es nichts zu tun: Diese Tafel öffnet sich, wenn der rote Hebel in {room} heruntergezogen wird.",
        "Τίποτα να κάνεις εδώ: το πάνελ ανοίγει όταν κατεβάσεις τον κόκκινο μοχλό, εδώ: {room}.",
        "Niente da fare qui: questo pannello si apre quando abbassi la leva rossa in {room}.",
        "ここでは何もしない。{room}の赤いレバーを引き下ろすと、この板が開く。",
        "여기서 할 일은 없어요. {room}의 빨간 레버를 내리면 이 패널이 열려요.",
        "Tiada apa untuk dibuat di sini: panel ini terbuka apabila tuil merah di {room} ditarik ke bawah.",
        "Nic tu do zrobienia: ten panel otwiera się, gdy pociągniesz w dół czerwoną dźwignię, tu: {room}.",
        "Nada a fazer aqui: este painel abre quando se puxa para baixo a alavanca vermelha de: {room}.",
        "Здесь делать нечего: панель откроется, когда вы опустите красный рычаг здесь: {room}.",
        "Nada que hacer aquí: este panel se abre al bajar la palanca roja de: {room}.",
        "Inget att göra här: panelen öppnas när den röda spaken i {room} dras ned.",
        "Burada yapılacak bir şey yok: şuradaki kırmızı kol indirilince bu pano açılır: {room}.",
        "Không có gì để làm ở đây: tấm bảng này mở khi cần gạt đỏ ở {room} được kéo xuống."],
    "leverhere": [
        "Nothing to do here: this panel opens when a red lever of this room is pulled down.",
        "لا شيء لتفعله هنا: تنفتح هذه اللوحة حين تُسحب رافعة حمراء في هذه الغرفة إلى الأسفل.",
        "Intet at gøre her: dette panel åbner, når et rødt håndtag i dette rum trækkes ned.",
        "Rien à faire ici : ce panneau s'ouvre quand un levier rouge de cette salle est abaissé.",
        "Hier gibt es nichts zu tun: Diese Tafel öffnet sich, wenn ein roter Hebel dieses Raums heruntergezogen wird.",
        "Τίποτα να κάνεις εδώ: το πάνελ ανοίγει όταν κατεβάσεις έναν κόκκινο μοχλό αυτού του δωματίου.",
        "Niente da fare qui: questo pannello si apre quando abbassi una leva rossa di questa stanza.",
        "ここでは何もしない。この部屋の赤いレバーを引き下ろすと、この板が開く。",
        "여기서 할 일은 없어요. 이 방의 빨간 레버를 내리면 이 패널이 열려요.",
        "Tiada apa untuk dibuat di sini: panel ini terbuka apabila tuil merah di bilik ini ditarik ke bawah.",
        "Nic tu do zrobienia: ten panel otwiera się, gdy pociągniesz w dół czerwoną dźwignię w tym pokoju.",
        "Nada a fazer aqui: este painel abre quando se puxa para baixo uma alavanca vermelha desta sala.",
        "Здесь делать нечего: панель откроется, когда вы опустите красный рычаг в этой комнате.",
        "Nada que hacer aquí: este panel se abre al bajar una palanca roja de esta sala.",
        "Inget att göra här: panelen öppnas när en röd spak i det här rummet dras ned.",
        "Burada yapılacak bir şey yok: bu odadaki kırmızı bir kol indirilince bu pano açılır.",
        "Không có gì để làm ở đây: tấm bảng này mở khi một cần gạt đỏ của phòng này được kéo xuống."],
    "colourshere": [
        "Nothing to do here: this panel opens once the colours of this room are solved.",
        "لا شيء لتفعله هنا: تنفتح هذه اللوحة حين تُحلّ ألوان هذه الغرفة.",
        "Intet at gøre her: dette panel åbner, når farverne i dette rum er løst.",
        "Rien à faire ici : ce panneau s'ouvre une fois les couleurs de cette salle résolues.",
        "Hier gibt es nichts zu tun: Diese Tafel öffnet sich, sobald die Farben dieses Raums gelöst sind.",
        "Τίποτα να κάνεις εδώ: το πάνελ ανοίγει μόλις λυθούν τα χρώματα αυτού του δωματίου.",
        "Niente da fare qui: questo pannello si apre quando i colori di questa stanza sono risolti.",
        "ここでは何もしない。この部屋の色の錠を解くと、この板が開く。",
        "여기서 할 일은 없어요. 이 방의 색 자물쇠를 풀면 이 패널이 열려요.",
        "Tiada apa untuk dibuat di sini: panel ini terbuka setelah warna-warna bilik ini diselesaikan.",
        "Nic tu do zrobienia: ten panel otworzy się, gdy rozwiążesz kolory w tym pokoju.",
        "Nada a fazer aqui: este painel abre quando as cores desta sala estiverem resolvidas.",
        "Здесь делать нечего: панель откроется, когда будут решены цвета этой комнаты.",
        "Nada que hacer aquí: este panel se abre cuando se resuelven los colores de esta sala.",
        "Inget att göra här: panelen öppnas när färgerna i det här rummet är lösta.",
        "Burada yapılacak bir şey yok: bu odanın renkleri çözülünce bu pano açılır.",
        "Không có gì để làm ở đây: tấm bảng này mở khi các màu của phòng này được giải."],
}
VIEW_OPEN_WORDS = [
    "Done: this panel is open and holds nothing to take.",
    "تمّ: هذه اللوحة مفتوحة ولا شيء فيها لتأخذه.",
    "Færdig: dette panel er åbent og rummer intet at tage.",
    "C'est fait : ce panneau est ouvert et ne contient rien à prendre.",
    "Erledigt: Diese Tafel ist offen und enthält nichts zum Mitnehmen.",
    "Έγινε: το πάνελ είναι ανοιχτό και δεν έχει τίποτα να πάρεις.",
    "Fatto: questo pannello è aperto e non contiene nulla da prendere.",
    "済み：この板は開いていて、取れる物は何もない。",
    "완료: 이 패널은 열려 있고 가져갈 것이 없어요.",
    "Selesai: panel ini terbuka dan tiada apa untuk diambil.",
    "Gotowe: ten panel jest otwarty i nie ma w nim nic do wzięcia.",
    "Feito: este painel está aberto e não tem nada para pegar.",
    "Готово: панель открыта, и брать в ней нечего.",
    "Hecho: este panel está abierto y no tiene nada que tomar.",
    "Klart: panelen är öppen och rymmer inget att ta.",
    "Tamam: bu pano açık ve içinde alınacak bir şey yok.",
    "Xong: tấm bảng này đã mở và không có gì để lấy."]
# Wide and low, under the panel's box where the back button and the item's name leave room: at
# 320 x 54 they lay over the foot of the panel they tell of (Room 1's moon and star panels).
VIEW_WORDS_SIZE = (440, 40)
DOOR_WORDS_SIZE = (320, 54)

# zoom27's words: looking at it wakes the board of turning squares (its sign the same leaf).
SEEN27_WORDS = [
    "Seen: the board of turning squares behind {room}'s panel with this sign can now be played.",
    "تمّت الرؤية: يمكن الآن لعب لوحة المربعات الدوّارة خلف لوحة {room} التي تحمل هذه العلامة.",
    "Set: brættet med drejende felter bag panelet med dette tegn i {room} kan nu spilles.",
    "Vu : le plateau de carrés tournants derrière le panneau à ce signe de la {room} se joue maintenant.",
    "Gesehen: Das Drehfelderbrett hinter der Tafel mit diesem Zeichen in {room} ist jetzt spielbar.",
    "Το είδες: το ταμπλό με τα τετράγωνα πίσω από το πάνελ με αυτό το σήμα στον {room} παίζεται τώρα.",
    "Visto: la tavola di quadrati girevoli dietro il pannello con questo segno in {room} ora si gioca.",
    "確認した：{room}のこの印の板の奥にある、回る四角の盤が遊べるようになった。",
    "확인: {room}의 이 표시가 있는 패널 뒤 돌아가는 네모 판을 이제 할 수 있어요.",
    "Dilihat: papan petak berputar di sebalik panel bertanda ini di {room} kini boleh dimainkan.",
    "Widziane: plansza obracanych pól za panelem z tym znakiem w: {room}, jest już do gry.",
    "Visto: o tabuleiro de quadrados giratórios atrás do painel com este sinal na {room} já pode ser jogado.",
    "Увидено: доску поворотных квадратов за панелью с этим знаком ({room}) теперь можно играть.",
    "Visto: el tablero de cuadros giratorios tras el panel con este signo en la {room} ya se puede jugar.",
    "Sett: brädet med vridrutor bakom panelen med det här tecknet i {room} kan nu spelas.",
    "Görüldü: {room} içindeki bu işaretli panonun ardındaki dönen kare tahtası artık oynanabilir.",
    "Đã xem: bàn ô xoay sau tấm bảng có dấu này ở {room} giờ đã chơi được."]

# main1's words as the colours' gate first opens: what it opened (the doors with it when the switch
# of zoom5 is thrown already), each of them empty.
OPENED_WORDS = {
    "Opened6": [
        "The colours opened their panel and the star panel: both are empty.",
        "فتحت الألوان لوحتها ولوحة النجمة: كلتاهما فارغة.",
        "Farverne åbnede deres panel og stjernepanelet: begge er tomme.",
        "Les couleurs ont ouvert leur panneau et celui de l'étoile : tous deux sont vides.",
        "Die Farben öffneten ihre Tafel und die Sternentafel: beide sind leer.",
        "Τα χρώματα άνοιξαν το πάνελ τους και το πάνελ του αστεριού: και τα δύο είναι άδεια.",
        "I colori hanno aperto il loro pannello e quello della stella: sono entrambi vuoti.",
        "色の錠で、その板と星の板が開いた。どちらも空っぽだ。",
        "색 자물쇠가 제 패널과 별 패널을 열었어요. 둘 다 비어 있어요.",
        "Warna-warna membuka panelnya dan panel bintang: kedua-duanya kosong.",
        "Kolory otworzyły swój panel i panel gwiazdy: oba są puste.",
        "As cores abriram o seu painel e o da estrela: ambos estão vazios.",
        "Цвета открыли свою панель и панель звезды: обе пусты.",
        "Los colores abrieron su panel y el de la estrella: los dos están vacíos.",
        "Färgerna öppnade sin panel och stjärnpanelen: båda är tomma.",
        "Renkler kendi panosunu ve yıldız panosunu açtı: ikisi de boş.",
        "Các màu đã mở tấm bảng của chúng và tấm bảng ngôi sao: cả hai đều trống."],
    "Opened6doors": [
        "The colours opened their panel and the star panel, both empty, and the two doors on the left, which lead nowhere.",
        "فتحت الألوان لوحتها ولوحة النجمة، وكلتاهما فارغة، والبابين على اليسار، ولا يؤديان إلى مكان.",
        "Farverne åbnede deres panel og stjernepanelet, begge tomme, og de to døre til venstre, som ikke fører nogen steder hen.",
        "Les couleurs ont ouvert leur panneau et celui de l'étoile, vides, et les deux portes de gauche, qui ne mènent nulle part.",
        "Die Farben öffneten ihre Tafel und die Sternentafel, beide leer, und die zwei Türen links, die nirgendwohin führen.",
        "Τα χρώματα άνοιξαν το πάνελ τους και του αστεριού, άδεια, και τις δύο πόρτες αριστερά, που δεν οδηγούν πουθενά.",
        "I colori hanno aperto il loro pannello e quello della stella, vuoti, e le due porte a sinistra, che non portano da nessuna parte.",
        "色の錠で、その板と星の板（どちらも空）と、左の二つの扉が開いた。扉の先には何もない。",
        "색 자물쇠가 제 패널과 별 패널(둘 다 빈)과 왼쪽 두 문을 열었어요. 그 문들은 어디로도 이어지지 않아요.",
        "Warna-warna membuka panelnya dan panel bintang, kedua-duanya kosong, serta dua pintu di kiri, yang tidak menuju ke mana-mana.",
        "Kolory otworzyły swój panel i panel gwiazdy, oba puste, oraz dwoje drzwi po lewej, które nigdzie nie prowadzą.",
        "As cores abriram o seu painel e o da estrela, vazios, e as duas portas à esquerda, que não levam a lugar nenhum.",
        "Цвета открыли свою панель и панель звезды, обе пустые, и две двери слева, которые никуда не ведут.",
        "Los colores abrieron su panel y el de la estrella, vacíos, y las dos puertas de la izquierda, que no llevan a ninguna parte.",
        "Färgerna öppnade sin panel och stjärnpanelen, båda tomma, och de två dörrarna till vänster, som inte leder någonstans.",
        "Renkler kendi panosunu ve yıldız panosunu, ikisi de boş, ve hiçbir yere çıkmayan soldaki iki kapıyı açtı.",
        "Các màu đã mở tấm bảng của chúng và tấm bảng ngôi sao, đều trống, cùng hai cánh cửa bên trái, không dẫn đến đâu."]}
# The colours' gate and the star panel's copy of it hold nothing for the words to call them empty.
assert not {6, 79} & set(REWARDS) and not {6, 79} & set(LYING), "an opened panel the words call empty holds an item"

# The ladder's card, shown on main10 itself: where in the room it goes, as well as where it lies.
LADDER_CARD = [
    "Set the ladder in the hollow of the stone stand in the middle of this room. It lies in {room}.",
    "ضع السلّم في تجويف القاعدة الحجرية وسط هذه الغرفة. إنه في {room}.",
    "Sæt stigen i hullet i stenfoden midt i dette rum. Den ligger i {room}.",
    "Posez l'échelle dans le creux du socle de pierre au milieu de cette salle. Elle est ici : {room}.",
    "Stell die Leiter in die Mulde des Steinsockels mitten in diesem Raum. Sie liegt in {room}.",
    "Βάλε τη σκάλα στην κοιλότητα της πέτρινης βάσης στη μέση του δωματίου. Είναι στο: {room}.",
    "Metti la scala nell'incavo del piedistallo di pietra al centro di questa stanza. È qui: {room}.",
    "はしごをこの部屋の真ん中にある石の台のくぼみに置こう。はしごは{room}にある。",
    "사다리를 이 방 한가운데 있는 돌 받침대의 홈에 세우세요. 사다리는 {room}에 있어요.",
    "Letakkan tangga dalam lekuk tapak batu di tengah bilik ini. Ia ada di {room}.",
    "Wstaw drabinę w zagłębienie kamiennego cokołu na środku tego pokoju. Leży tu: {room}.",
    "Ponha a escada no vão do pedestal de pedra no meio desta sala. Ela está em: {room}.",
    "Поставьте лестницу в углубление каменной подставки посреди этой комнаты. Она здесь: {room}.",
    "Pon la escalera en el hueco del pedestal de piedra en medio de esta sala. Está en: {room}.",
    "Ställ stegen i fördjupningen i stenfoten mitt i rummet. Den finns i {room}.",
    "Merdiveni bu odanın ortasındaki taş kaidenin oyuğuna koy. Merdiven şurada: {room}.",
    "Đặt thang vào hốc của bệ đá ở giữa phòng này. Nó ở {room}."]
import caption_blocks  # noqa: E402
# The ladder is zoom66's reward.
LADDER_CARD = [t.format(room=r.format(SCENE_OF[66])) for t, r in zip(LADDER_CARD, caption_blocks.ROOM)]
# Each gate whose board opens another gate too: its words, the other gate's room named.
SHARED_WORDS = {}
for n, target in GATES.items():
    others = [g for g, t in GATES.items() if t == target and g != n]
    if others:
        room = level_art.room_of(SPEC, f"zoom{others[0]}")
        texts = SHARED_GATE_AHEAD if room > level_art.room_of(SPEC, f"zoom{n}") else SHARED_GATE
        SHARED_WORDS[n] = [t.format(room=r.format(room)) for t, r in zip(texts, caption_blocks.ROOM)]
# Room 3's gate, met first, calls room 7 a room further on; room 7's names room 3 plainly.
assert {n: "further on" in t[0] for n, t in SHARED_WORDS.items()} == {28: True, 47: False}, SHARED_WORDS

# The rings' board is too long to solve by trial: its card gives the order of the rows to fix, each
# band fixed by its own buttons alone (the plan is worked out on the board, so it holds).
RINGS_PLAN = level_art.turn_rows_plan(next(b for b in SPEC["skippable"] if b["view"] == "zoom93")["board"], 4)
assert RINGS_PLAN, "the rings' board cannot be fixed row by row"
RINGS_CARD = dict(kind="turn_rows", plan=RINGS_PLAN, rows=4, cols=4)
CARD_OVERRIDES = {level_art.number(HINTS[70], "mcHint_"): dict(texts=GRATE_KEY),
                  level_art.number(HINTS[93], "mcHint_"): RINGS_CARD, 36: dict(texts=LADDER_CARD)}
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, LOOKS, ICON, NHINTS, toggle="ClueToggle", marks=ITEM_MARKS,
                                             every_room=True, item_rooms=True, overrides=CARD_OVERRIDES)
# The lock wheels' digits in ink on a parchment face in a bronze rim: dark on the kit's gold they
# read as gold on gold, the more so on a lock faded while it waits for its clue.
WHEEL_LOOK = "shape=rect w=34 h=48 radius=5 fill=#F4E6C0 shade=#D8C89A line=#9A6A2C linewidth=3"


def _contrast(a, b):
    """The contrast ratio of two colours (#RRGGBB) as screens are read."""
    def lum(h):
        c = [int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        c = [x / 12.92 if x <= 0.03928 else ((x + 0.055) / 1.055) ** 2.4 for x in c]
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
    hi, lo = sorted((lum(a), lum(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def _faded(colour, under="#4A2E18", alpha=0.55):
    """`colour` as a lock waiting for its clue shows it: faded (Views::dimUnarmed) over a chest's wood."""
    return "#" + "".join(f"{round(alpha * int(colour[i:i + 2], 16) + (1 - alpha) * int(under[i:i + 2], 16)):02X}"
                         for i in (1, 3, 5))


# Even faded, a wheel's digit reads on its face (the kit's gold face fell to 3.3).
assert _contrast(_faded(WHEEL_LOOK.split("fill=")[1].split()[0]), _faded("#2B2116")) >= 4.5
level_art.hall_symbols(w, item_frames, HINT_PICS, BTN, OFFERS, 110, slots=34, small_buttons=False,
                       wheel_look=WHEEL_LOOK)
# Each press panel's bar, full on the right press that opens it (the hall's bar is as long as none).
BAR_OF = level_art.press_bars(w, SPEC.taps(), bar_w=200, look="fill=#2B2116")
# The rings' board sleeps until zoom27 is seen: the sign under it, shown as long as it sleeps,
# names that room, so its start alone never reads as a broken board.
WAITS = {"zoom93": ("clue", level_art.room_of(SPEC, "zoom27"))}
# The clips that only show a state reached at another close-up (a switch thrown, a gate played),
# each by the room where that was done: {N: room}.
MIRRORED = {n: level_art.room_of(SPEC, at) for n in SPEC.puzzles() if (at := level_art.reached_at(SPEC, n))}
UNARMED_TEXTS = level_art.unarmed_signs(w, WAITS)


def _view_shut(n):
    """What opens the panel clip n only shows: a red lever (in this room or another) or the colours."""
    at = level_art.reached_at(SPEC, n)
    m, here = level_art.number(at, "zoom"), MIRRORED[n] == level_art.room_of(SPEC, f"zoom{n}")
    if m in SWITCHED:
        return ("leverhere",) if here else ("lever", MIRRORED[n])
    assert here and GATES.get(m) == 91, f"zoom{n} opens from {at}, which no words name"
    return ("colourshere",)


VIEW_SHUT = {n: _view_shut(n) for n in MIRRORED}
assert {n: v[0] for n, v in VIEW_SHUT.items()} == {44: "lever", 71: "leverhere", 78: "leverhere", 79: "colourshere"}
# Room 7's panel opened by the board of turning squares holds nothing: its words say what that solve
# gave, where "holds nothing to take" left the first player wondering what the board had been for;
# in two short sentences, what the panel holds first.
OPEN47_WORDS = [
    "Empty: this panel holds nothing. The board's only reward is the yellow triangle in {room}.",
    "فارغة: هذه اللوحة لا تحوي شيئًا. جائزة اللوحة الوحيدة هي المثلث الأصفر في {room}.",
    "Tom: dette panel rummer intet. Brættets eneste belønning er den gule trekant i {room}.",
    "Vide : ce panneau ne contient rien. La seule récompense du plateau est le triangle jaune, ici : {room}.",
    "Leer: Diese Tafel enthält nichts. Der einzige Lohn des Bretts ist das gelbe Dreieck in {room}.",
    "Άδειο: αυτό το πάνελ δεν έχει τίποτα. Η μόνη ανταμοιβή του ταμπλό είναι το κίτρινο τρίγωνο εδώ: {room}.",
    "Vuoto: questo pannello non contiene nulla. L'unico premio della tavola è il triangolo giallo qui: {room}.",
    "空っぽ。このパネルには何もない。盤の報酬は{room}の黄色い三角だけ。",
    "비었어요. 이 패널에는 아무것도 없어요. 판의 유일한 보상은 {room}의 노란 삼각형이에요.",
    "Kosong: panel ini tiada apa-apa. Satu-satunya ganjaran papan ialah segi tiga kuning di {room}.",
    "Pusto: ten panel nic nie zawiera. Jedyna nagroda planszy to żółty trójkąt tutaj: {room}.",
    "Vazio: este painel não guarda nada. A única recompensa do tabuleiro é o triângulo amarelo em: {room}.",
    "Пусто: в этой панели ничего нет. Единственная награда доски — жёлтый треугольник здесь: {room}.",
    "Vacío: este panel no guarda nada. La única recompensa del tablero es el triángulo amarillo en: {room}.",
    "Tom: den här panelen rymmer inget. Brädets enda belöning är den gula triangeln i {room}.",
    "Boş: bu pano hiçbir şey tutmuyor. Tahtanın tek ödülü şuradaki sarı üçgen: {room}.",
    "Trống: tấm bảng này không chứa gì. Phần thưởng duy nhất của bàn là tam giác vàng ở {room}."]
# Room 10's star panel, opened by the red lever with the moon panel: its words say what the lever
# did, where "holds nothing to take" left the first player wondering what the step had achieved.
OPEN71_WORDS = [
    "Open: the red lever opened it and the moon panel. Set in its stand, the ladder now leads up to {room}.",
    "مفتوحة: فتحتها الرافعة الحمراء مع لوحة القمر. السلّم في قاعدته يصعد الآن إلى {room}.",
    "Åben: det røde håndtag åbnede det og månepanelet. Sat i sin fod fører stigen nu op til {room}.",
    "Ouvert : le levier rouge l'a ouvert avec celui de la lune. Posée sur son socle, l'échelle mène à la {room}.",
    "Offen: Der rote Hebel hat sie und die Mondtafel geöffnet. In ihrem Sockel führt die Leiter jetzt hinauf in {room}.",
    "Ανοιχτό: ο κόκκινος μοχλός το άνοιξε μαζί με του φεγγαριού. Στη βάση της, η σκάλα οδηγεί πάνω ({room}).",
    "Aperto: la leva rossa l'ha aperto con quello della luna. Nel suo supporto, la scala ora porta alla {room}.",
    "開いた。赤いレバーでこれと月のパネルが開いた。台に立てたはしごで、今は{room}へ上がれる。",
    "열렸어요. 빨간 레버가 이것과 달 패널을 열었어요. 받침에 세운 사다리로 이제 {room}에 올라가요.",
    "Terbuka: tuil merah membukanya bersama panel bulan. Di tapaknya, tangga kini membawa naik ke {room}.",
    "Otwarte: czerwona dźwignia otworzyła go z panelem księżyca. W podstawie drabina prowadzi w górę ({room}).",
    "Aberto: a alavanca vermelha abriu-o com o da lua. Na sua base, a escada agora leva à {room}.",
    "Открыто: красный рычаг открыл её и панель луны. В подставке лестница теперь ведёт наверх ({room}).",
    "Abierto: la palanca roja lo abrió con el de la luna. En su soporte, la escalera ahora sube a la {room}.",
    "Öppen: den röda spaken öppnade den och månpanelen. I sin fot leder stegen nu upp till {room}.",
    "Açık: kırmızı kol onu ay panosuyla açtı. Ayağındaki merdiven artık yukarı çıkar ({room}).",
    "Đã mở: cần gạt đỏ đã mở nó cùng tấm mặt trăng. Đặt vào đế, thang giờ dẫn lên {room}."]
OPEN_WORDS_OF = {47: "ViewOpen47Words", 71: "ViewOpen71Words"}
VIEW_CAPTIONS = {"ViewOpenWords": VIEW_OPEN_WORDS,
                 "ViewOpen47Words": [t.format(room=r.format(level_art.room_of(SPEC, "zoom28")))
                                     for t, r in zip(OPEN47_WORDS, caption_blocks.ROOM)],
                 "ViewOpen71Words": [t.format(room=r.format(level_art.room_of(SPEC, "zoom72")))
                                     for t, r in zip(OPEN71_WORDS, caption_blocks.ROOM)]}
for shut in VIEW_SHUT.values():
    texts = VIEW_SHUT_WORDS[shut[0]]
    if len(shut) > 1:
        texts = [t.format(room=r.format(shut[1])) for t, r in zip(texts, caption_blocks.ROOM)]
    VIEW_CAPTIONS["ViewShut" + "".join(map(str, shut)).title() + "Words"] = texts
for sym in sorted(VIEW_CAPTIONS):
    level_art.word_symbol(w, sym, *VIEW_WORDS_SIZE, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")


def view_words(n, shut, open_on):
    """Close-up n's words under its panel: while shut (frames 1 to open_on - 1) `shut`'s, once open
    that it holds nothing."""
    x0, y0, k, _ = level_art.render_clip_at(R.box(n))
    ux, uy = level_art.render_under(R.box(n), *VIEW_WORDS_SIZE, bottom=440)
    at = f"x={(ux - x0) / k:.1f} y={(uy - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} noinput"
    if shut:
        w(f"  place shutwords ViewShut{''.join(map(str, shut)).title()}Words {at} span=1..{open_on - 1}")
    w(f"  place openwords {OPEN_WORDS_OF.get(n, 'ViewOpenWords')} {at} span={open_on}..10")
w()

# ---- The halls are rendered (packages/level22/art): each view's background, each object's states as
# layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in the slots
# of a chest's front, stones on a panel, items in a seal's hollows.
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 22, SPEC)
# The gates whose board opens another too are panels, as their words name them: "the box in Room 7"
# sent the first player looking for a box there.
assert all(R.prop(n) == "panel" for n in SHARED_WORDS), {n: R.prop(n) for n in SHARED_WORDS}
FACES = level_art.RENDER_FACES
PANEL_MID = FACES["panel"][0]
SEAL_MID = level_art.render_heights()["middles"]["seal"]
# The hot-spots the scenes hide once done with, which keep their objects drawn.
SPENT = level_art.spent_spots(SPEC)
# The ways on that a clip's end opens stand in that clip: on its last frame (zoom43's in its "s3"),
# through the opened door its object is, or (zoom67) up the ladder set in the slab.
WAY_IN = {9: "main2", 26: "main4", 43: "main7", 59: "main9"}


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def on_face(n, draw, size=(300, 220)):
    """What draw() writes in the flat clip's own 300 x 220 layout, laid on close-up n's object's face."""
    R.laid(n, draw, out, size=size)


def shown(n, view, span, hollow=True):
    """Close-up n's object opened over the frames `span` as its render shows it in `view`; a panel or
    niche, rendered with no open state, shows the hollow it opens onto in its face (`hollow`; a
    drop target's item set in its slot is its state, left in sight)."""
    if not R.state(n, view, span) and hollow and R.prop(n) in ("panel", "niche"):
        recess(n, PANEL_MID if R.prop(n) == "panel" else R.middle(n), span)
        RECESSED.add(n)


RECESSED = set()  # the close-ups whose opened object is a hollow drawn in its face (`recess`)
EMPTIED = set()  # the close-ups whose hollow opens on nothing: it bears the spent tick


def recess(n, mid, on):
    """A panel's or niche's face opened on the frames `on` (its middle `mid` metres up), where no
    open state is rendered: a hollow cut into the stone, its rim the stone's own, dark at the back,
    shaded under its lintel and lit on its sill. A gold-rimmed box there read as a window that
    failed to open."""
    x, y = R.face(n, -0.45, mid + 0.3)
    x2, y2 = R.face(n, 0.45, mid - 0.3)
    # A press panel's hollow opens over all the stones its face has cut (its buttons q.. stand on
    # them, drawn before it): room 3's twenty peeked out above and below the hollow.
    head = max(i for i, line in enumerate(out) if line.startswith(f"symbol Puz{n} ") or line.startswith(f"symbol Puz{n}Copy "))
    for box in button_boxes(out[head + 1:]):
        x, y = min(x, box[0] - 2), min(y, box[1] - 2)
        x2, y2 = max(x2, box[0] + box[2] + 2), max(y2, box[1] + box[3] + 2)
    recess_lines(w, round(x, 1), round(y, 1), round(x2 - x, 1), round(y2 - y, 1), f" span={on}")


def button_boxes(body):
    """(x, y, w, h) of each stone button q.. placed in a symbol's body lines."""
    sizes = {line.split()[1]: (float(line.split(" w=")[1].split()[0]), float(line.split(" h=")[1].split()[0]))
             for line in out if line.startswith("symbol ") and " w=" in line and " h=" in line}
    for line in body:
        if re.match(r"  place q\d+ ", line) and line.split()[2] in sizes:
            x, y = float(line.split(" x=")[1].split()[0]), float(line.split(" y=")[1].split()[0])
            k = float(line.split(" sx=")[1].split()[0]) if " sx=" in line else 1
            bw, bh = sizes[line.split()[2]]
            yield x, y, bw * k, bh * k


def recess_lines(w, x, y, bw, bh, extra=""):
    """A hollow cut into stone at (x, y), bw x bh: its rim, its dark back, the shade under its
    lintel and its lit sill."""
    rim = round(max(3.0, bw * 0.04), 1)
    w(f"  shape opening rect x={x} y={y} w={bw} h={bh} radius=4 fill=#0C0B0A line=#3E434C linewidth={rim} "
      f"noinput{extra}")
    w(f"  shape _ rect x={round(x + rim, 1)} y={round(y + rim, 1)} w={round(bw - 2 * rim, 1)} h={round(bh * 0.2, 1)} "
      f"fill=#000000 alpha=0.55 noinput{extra}")
    w(f"  shape _ rect x={x} y={round(y + bh - bh * 0.12, 1)} w={bw} h={round(bh * 0.12, 1)} fill=#6E747E "
      f"shade=#454A52 noinput{extra}")


def rewards(n, on):
    """What close-up n's clip hands out on frame `on`, each under the child name the description
    gives it (else obj<F>), side by side where its object holds what it holds."""
    items, children = REWARDS.get(n, ([], []))
    if not items and n in RECESSED and n not in CLUES and n not in WAY_IN:
        # A hollow opened on nothing bears the spent tick in it, or it read as a failure.
        EMPTIED.add(n)
        k = R.item_k(n) * 1.4
        x, y = R.centred(n, 0.0, PANEL_MID if R.prop(n) == "panel" else R.middle(n), 26, k)
        w(f"  place emptied Spent x={x} y={y} sx={k:.3f} sy={k:.3f} noinput on={on}")
        return
    names = [(children[i] if i < len(children) else "") or f"obj{f}" for i, f in enumerate(items)]
    if items == [LADDER_ITEM]:
        # The ladder, brown on the chest's brown, lies twice as large on a lit cloth, or it read as
        # a knot in the wood.
        # The cloth is part of what is taken: drawn apart, it stayed on the chest, an empty disc,
        # once the ladder was in the strip.
        k = R.item_k(n) * 2
        x, y = R.centred(n, 0.0, R.middle(n), 44, k)
        w(f"  place {names[0]} LadderOnCloth x={round(x - 10 * k, 1)} y={round(y - 4 * k, 1)} sx={k:.3f} sy={k:.3f} on={on}")
        return
    R.rewards(n, items, names, on, R.middle(n))


def clue_on(n, on):
    """The code clip n shows once it has played (lock 17's the code of lock 18, zoom61's stone the
    code of lock 62), on a plate across its face (a code of another lock gets that lock's badge
    under it at the package's end, SHOWS_CODE_OF)."""
    if n in CLUES:
        on_face(n, lambda: clue_text(n, on, 120))


def clue_under(n, on):
    """Clip n's clue on a plate of the close-up's own size under its object, on frame `on`."""
    bx, by, k, _ = level_art.render_clip_at(R.box(n))
    u = 1 / k
    text = CLUES[n]
    pw = len(text) * 16 + 40
    x, y = level_art.render_under(R.box(n), pw, 40, bottom=438)
    w(f"  shape _ rect x={(x - bx) * u:.1f} y={(y - by) * u:.1f} w={pw * u:.1f} h={40 * u:.1f} radius={6 * u:.1f} "
      f"{level_art.CLUE_PLATE['#F4E6C0']} noinput on={on}")
    w(f"  text clue x={(x - bx) * u:.1f} y={(y - by) * u:.1f} w={pw * u:.1f} h={40 * u:.1f} size={round(24 * u)} bold "
      f"align=center colour=#F4E6C0 noinput on={on} \"{text}\"")


def way_in(n, on, view):
    """The way on that clip n's end opens, through its opened door from frame `on`; in the scene,
    where the door's hot-spot stays (zoom9's, zoom43's, zoom59's), over the doorway's upper part
    alone, where its plate is, the rest left to the hot-spot, which opens the door's close-up."""
    if n in WAY_IN:
        _, _, k, high = level_art.render_clip_at(R.box(n, view))
        kept = view != f"zoom{n}" and f"zoom{n}" not in SPENT
        # Down to its plate's foot at least: a plate hanging below the press read as a word laid
        # over the door's hot-spot.
        _, py, _, ph = level_art.way_plate_box(WAY_IN[n], (0, 0, level_art.RENDER_UNITS * k, high * k))
        upper = max(0.4, ((py + ph) / k + 2) / high) if kept else 1.0
        level_art.render_door_way(w, WAY_IN[n], high, k, on, upper=upper)


def wheels(n, k, span="1..1"):
    """Lock n's k wheels q1.. in the slots its object's render cut, over the frames `span`."""
    mark = len(out)
    R.in_slots(n, k, "q", "Wheel", wide=34, fill=True)
    out[mark:] = [line.replace(" span=1..1", f" span={span}") for line in out[mark:]]


clue_text = level_art.plated_clue_writer(w, CLUES)
# {clip: the lock whose code it shows once open}: room 3's waves chest showed "342" with no sign,
# and the first player had to guess it was room 2's moon chest's.
SHOWS_CODE_OF = {n: m for n in CLUES if n in LOCKS for m in LOCKS
                 if m != n and level_art.answer(PUZ[f"puz{m}"]) == CLUES[n]}
# The ladder, zoom66's reward, set in the slab of zoom67.
LADDER = REWARDS[66][0][0]
STEPPED = {5, 37, 43, 58, 70}
SWITCHED = {5, 43, 70}
STEP_LABELS = "s1:1,p1:2,s2:10,p2:11,s3:20"
DRAWN = set()
# Code locks: wheels q1.. on frame 1, opening from "a1" to the open lid on the last frame.
for n, answer in LOCKS.items():
    def body(n=n, k=len(answer)):
        wheels(n, k)
        shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
        clue_on(n, 10)

    R.clip(n, 10, "a1:2", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))
    DRAWN.add(n)
# Press-in-order panels: stone buttons q1.. where the panel's face has them cut, each numbered.
for n, k in TAPS.items():
    def body(n=n, k=k):
        R.numbered_stones(n, k, "Two", 40, PANEL_MID, inset=4, text=12, prefix="q")
        shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)

    R.clip(n, 10, "", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))
    DRAWN.add(n)


def socket_set(n, view, span, filled_on):
    """Seal n's sockets i1.. in its rendered hollows over the frames `span`, each shown once its
    item is in (the engine's): while it waits, the hollow bears the mark of the item it takes where
    the set's sockets take their own, and the numbers of the order they fill in where any item of
    the set goes into the next; the seal full as rendered from frame `filled_on`."""
    t = SPEC.sockets()[n]
    at = R.hollows(n, len(t["sockets"]), SEAL_MID)
    ki = R.item_k(n)
    R.state(n, view, f"{filled_on}..{filled_on}" if filled_on == 20 else f"{filled_on}..10")
    for item, (x, y) in zip(OWN.get(n, []), at):
        ITEM_MARKS[item](w, round(x + 10 * ki, 1), round(y + 10 * ki, 1), round(24 * ki, 1), "  ", f" span={span}")
    if level_art.first_free(t) and view == f"zoom{n}":
        level_art.hole_numbers_at(w, at, span, size=44 * ki, text=round(14 * ki), above=True)
    level_art.filled_sockets(w, SOCKET_ITEMS[n], 0, 0, 0, "i", span=span, look=f"sx={ki:.3f} sy={ki:.3f}", at=at)


# The step clips: "s1" waits for its sockets or item, "s2" for its switch or second item, "s3" done.
def stepped_slots(n):
    """The slots a step clip's items go into, each faint with its item's mark until it is in."""
    # On a door, far and dark, the waiting item brighter: room 5's lever at 0.3 could not be read.
    faint = 0.7 if R.prop(n) == "door" else 0.3
    for i, item in enumerate(DROPS.get(n, [])):
        w(f"  shape slot{i + 1} rect x={40 + 90 * i} y=40 w=70 h=56 radius=6 fill=#2E2820 noinput")
        w(f"  place _ Item frame={item} stop x={52 + 90 * i} y=45 alpha={faint} noinput span=1..{1 + 9 * i}")
        if item in ITEM_MARKS:
            ITEM_MARKS[item](w, 63 + 90 * i, 56, 24, "  ", f" span=1..{1 + 9 * i}")
        # A lever set in its slot becomes the pull lever beside it (switch): drawn in the slot as well
        # once that shows, the first player saw two levers.
        last = 9 if n in SWITCHED and CAP[item] == "Lever" else 20
        w(f"  place _ Item frame={item} stop x={52 + 90 * i} y=45 noinput span={2 + 9 * i}..{last}")


def switch(n):
    """A step clip's switch once its hollows are filled: a lever in a slot of its own beside the
    object (on the object's face it read as part of what was filled), its red knob raised, an arrow
    pulling it down, the words under the object saying to tap it; its handle `hit1` the clip's own
    child, which the controller arms as a button in "s2", taking a press over the whole lever."""
    box = R.box(n)
    bx, by, k, _ = level_art.render_clip_at(box)
    u = 1 / k
    _, cy = R.face(n, 0.0, R.middle(n))
    others = level_art.render_neighbours(ART, f"zoom{n}")
    sx, sy = box[0] + box[2] + 10, by + cy * k - 64

    def clear(x):
        return 4 <= x and x + 64 < 722 and not any(
            x < ox + ow and ox < x + 64 and sy < oy + oh and oy < sy + 128 for ox, oy, ow, oh in others)
    if not clear(sx):
        sx = box[0] - 10 - 64
    if not clear(sx):
        # Neither side has room at the usual gap: in the space between the object and the
        # neighbour at its left, where it fits (room 1's wheel's lever stood over the eye niche).
        left = max([ox + ow for ox, oy, ow, oh in others
                    if ox + ow <= box[0] and sy < oy + oh and oy < sy + 128], default=0)
        if box[0] - left >= 64:
            sx = left + (box[0] - left - 64) // 2
    assert clear(sx), f"zoom{n}: its lever stands over a neighbour"
    x0, y0 = (sx - bx) * u, (sy - by) * u

    def at(dx, dy):
        return round(x0 + dx * u, 1), round(y0 + dy * u, 1)
    sl, st = at(2, 12)
    w(f"  shape sw rect x={sl} y={st} w={round(34 * u, 1)} h={round(112 * u, 1)} radius={round(8 * u, 1)} "
      f"fill=#23262C line=#6E747E linewidth={round(2 * u, 1)} noinput span=10..19")
    hx, hy = at(14, 22)
    w(f"  shape _ rect x={hx} y={hy} w={round(10 * u, 1)} h={round(80 * u, 1)} radius={round(4 * u, 1)} "
      f"fill=#9AA0AA line=#23262C linewidth={round(2 * u, 1)} noinput span=10..19")
    kx, ky = at(1, 4)
    w(f"  shape _ ellipse x={kx} y={ky} w={round(36 * u, 1)} h={round(36 * u, 1)} fill=#B23A3A line=#2B2116 "
      f"linewidth={round(2 * u, 1)} noinput span=10..19")
    ax, ay = at(44, 38)
    w(f"  shape _ poly x={ax} y={ay} points=0,0;{round(16 * u, 1)},0;{round(16 * u, 1)},{round(30 * u, 1)};"
      f"{round(24 * u, 1)},{round(30 * u, 1)};{round(8 * u, 1)},{round(50 * u, 1)};{round(-8 * u, 1)},"
      f"{round(30 * u, 1)};0,{round(30 * u, 1)} fill=#F4E6C0 line=#2B2116 linewidth={round(2 * u, 1)} "
      "noinput span=10..19")
    px, py = at(-2, 0)
    w(f"  button hit1 x={px} y={py} w={round(68 * u, 1)} h={round(128 * u, 1)} label=\"\" fillalpha=0.01 "
      "span=10..19")
    ux, uy = level_art.render_under(box, 220, 54, bottom=414)
    w(f"  place leverwords SwitchWords x={(ux - bx) * u:.1f} y={(uy - by) * u:.1f} sx={u:.3f} sy={u:.3f} noinput "
      "span=10..19")


def takes_words(n, rooms=None):
    """Under set n's object in its close-up, while it waits: its holes take the items of their marks,
    found in the rooms of its card (or `rooms`)."""
    if rooms or n in TAKES:
        x0, y0, k, _ = level_art.render_clip_at(R.box(n))
        ux, uy = level_art.render_under(R.box(n), 260, 54, bottom=414)
        w(f"  place takes TakesWords{n} x={(ux - x0) / k:.1f} y={(uy - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} noinput "
          "span=1..1")


def _found_room(item):
    """The room an item is picked up in (lying on a close-up, or a clip's reward there)."""
    z = next((z for z, lying in LYING.items() if any(f == item for _, f in lying)), None)
    z = z or next((z for z, (items, _) in REWARDS.items() if item in items), None)
    return level_art.room_of(SPEC, f"zoom{z}")


# A step clip whose holes each take an item of their own, with no hint card to name where those are
# found (room 7's lower wheel), says under it what the others' words say, its rooms those its items
# are found in: it said nothing at all to the first player.
STEPPED_TAKES = {n: sorted({_found_room(i) for i in OWN[n]}) for n in sorted(STEPPED & set(SOCKETS))
                 if n in OWN and n not in HINTS}
assert set(STEPPED_TAKES) == {58}, STEPPED_TAKES


def stepped(n, view):
    own = view == f"zoom{n}"
    if n in SOCKETS:
        socket_set(n, view, "1..20", 20)
        if own and n in STEPPED_TAKES:
            takes_words(n, STEPPED_TAKES[n])
    elif n in DROPS:
        # A door's face is large and far: its slots laid at twice the size, or room 5's door slot
        # read as a speck with nothing in it, and the first player could not tell what it took.
        on_face(n, lambda: stepped_slots(n), **({"size": (150, 110)} if R.prop(n) == "door" else {}))
    if n in SWITCHED and own:
        switch(n)
    if n in GATES and own:
        # Once its sockets are full, the way into the board it waits for.
        x, y, k, high = level_art.render_clip_at(R.box(n))
        w(f"  place zoom{GATES[n]} Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} "
          "alpha=0 span=10..10")
    if n in GATES and not own:
        R.carried(n, view)
    if n not in SOCKETS:
        shown(n, view, "20..20")
    clue_on(n, 20)
    rewards(n, 20)
    way_in(n, 20, view)


for n in sorted(STEPPED):
    R.clip(n, 20, STEP_LABELS, lambda n=n: stepped(n, f"zoom{n}"), lambda n=n: stepped(n, scene_of(n)))
    DRAWN.add(n)
# Every step clip's slot reads on its close-up: at least 48 px wide there, its item faint in it.
for n in sorted(STEPPED & set(DROPS)):
    body = out[out.index(next(line for line in out if line.startswith(f"symbol Puz{n} "))) + 1:]
    slot = next(line for line in body if line.startswith("  shape slot1 rect "))
    assert float(slot.split(" w=")[1].split()[0]) * level_art.render_clip_at(R.box(n))[2] >= 48, (n, slot)
# A lever set in a door's slot shows there only until its pull lever does: never two levers at once.
for n in sorted(STEPPED & set(DROPS) & SWITCHED):
    body = out[out.index(next(line for line in out if line.startswith(f"symbol Puz{n} "))) + 1:]
    body = body[:next(i for i, line in enumerate(body) if not line.startswith("  "))]
    pull = next(int(line.split(" span=")[1].split("..")[0]) for line in body if line.startswith("  shape sw "))
    for item in DROPS[n]:
        if CAP[item] == "Lever":
            spans = [line.split(" span=")[1] for line in body if f" Item frame={item} " in line and " alpha=" not in line]
            assert spans and all(int(sp.split("..")[1]) < pull for sp in spans), (n, spans, pull)
# A set whose holes each take an item of their own says so under it while it waits, and where those
# items are found (its hint card's rooms): room 2's wheel said nothing at a tap, and only its "?"
# told the first player what it wanted.
TAKES_ROOMS = {c.view: c.room for c in level_art.hint_cards(SPEC, CARD_OVERRIDES, True, True).values()
               if c.view and c.kind == "put"}
TAKES = {n: TAKES_ROOMS[f"zoom{n}"] for n in OWN if n not in DRAWN and TAKES_ROOMS.get(f"zoom{n}")}
TAKES.update(STEPPED_TAKES)


# Socket sets: sockets i1.., the set opening from frame 2.
for n in SOCKETS:
    if n in DRAWN:
        continue

    def sockets(n, view):
        socket_set(n, view, "1..10", 2)
        if view == f"zoom{n}":
            clue_on(n, 10)
            takes_words(n)
        rewards(n, 10)

    R.clip(n, 10, "", lambda n=n: sockets(n, f"zoom{n}"), lambda n=n: sockets(n, scene_of(n)))
    DRAWN.add(n)


# Drop targets: waiting on frame 1 with the item faint in its hollow, done on the last.
def dropped(n, view):
    item = DROPS[n][0]
    if n == 67:
        # The stand's socket fills most of its face, the ladder faint in it: a small slot on a far
        # stand read as nothing at all.
        on_face(n, lambda: ladder_socket(item))
    elif R.prop(n) == "door":
        # A door's face is large and far: its hollow fills the middle of it, or it read as a speck.
        on_face(n, lambda: level_art.drop_slot(w, item, 25, faint=True, mark=ITEM_MARKS.get(item), x=35),
                size=(150, 110))
    else:
        on_face(n, lambda: level_art.drop_slot(w, item, 70, faint=True, mark=ITEM_MARKS.get(item)))
    shown(n, view, "10..10", hollow=False)
    if view == f"zoom{n}":
        if R.prop(n) == "niche" and n in CLUES:
            # The code its item brings out, large on a plate of its own under the niche, clear of
            # the item set in it (on the niche's face it stood over the item, too small to read).
            clue_under(n, 10)
        else:
            clue_on(n, 10)
    rewards(n, 10)
    way_in(n, 10, view)
    if n == 67:
        ladder_up(view)


def ladder_socket(item):
    """The stand's socket for the ladder, in the face's own 300 x 220 layout: a dark hollow over
    most of the face, the ladder faint in it until it is set."""
    w("  shape slot rect x=40 y=20 w=220 h=180 radius=14 fill=#15110D line=#4A4136 linewidth=6 noinput span=1..1")
    w(f"  place _ Item frame={item} stop x=80 y=30 sx=3.4 sy=3.4 alpha=0.35 noinput span=1..1")


# The ladder once set: its rails from the stand's top up to under the ceiling's beam, rungs between.
LADDER_TOP = 52
LADDER_WIDE = 0.46


def ladder_up(view):
    """The ladder standing in the stand of zoom67 from frame 10, in `view`, from the stand's top to
    the ceiling's beam (LADDER_TOP on the stage), and the way up to main11: a press that draws
    nothing and the plate every way bears (arrow up, the room's name), which the controller shows
    once zoom70's switch is thrown. In the room the press takes the ladder above what hangs on the
    wall behind it, whose hot-spots keep their taps, and no rung crosses the middle of such a thing,
    where its state shows."""
    bx, by, k, _ = level_art.render_clip_at(R.box(67, view))
    fx, fy = R.stage(67, 0.0, 1.1, view)
    top = LADDER_TOP
    if not view.startswith("main"):
        # Up close the ladder stands on the stand's top face and climbs out of the view's top:
        # its foot a little over the stand and its top short of the view's, it hung in the air.
        fy = max(fy, R.box(67, view)[1] + 6)
        top = 44
        assert R.box(67, view)[1] < fy < R.box(67, view)[1] + R.box(67, view)[3] / 4, (fy, R.box(67, view))
    half = R.metres(67, LADDER_WIDE) * k / 2
    left, right = fx - half, fx + half
    behind = [b for name, b in ART[view]["places"].items() if view.startswith("main") and b
              and name.startswith("zoom") and name != "zoom67" and b[0] < right and left < b[0] + b[2]]
    middles = [y + h / 2 for _, y, _, h in behind]
    drawn = [f"  shape ladder rect x={left} y={top} w=4 h={fy - top} radius=2 fill=#9A6A2C "
             "line=#4A2E18 linewidth=4 noinput",
             f"  shape _ rect x={right - 4} y={top} w=4 h={fy - top} radius=2 fill=#9A6A2C "
             "line=#4A2E18 linewidth=4 noinput"]
    y = fy - 22
    while y > top + 8:
        if all(abs(y + 1.5 - m) > 6 for m in middles):
            drawn.append(f"  shape _ rect x={left} y={y} w={2 * half} h=3 fill=#C9A04A line=#4A2E18 linewidth=3 noinput")
        y -= 22
    low = min([b[1] for b in behind] + [fy]) - 2
    box = (left - half, top, 4 * half, low - top)
    if view.startswith("main"):
        level_art.render_way(drawn.append, "main11", box, "WordOn", indent="  ", arrow="up")
    else:
        # Up close the ladder climbs past the panels the close-up shows over the stand: its plate
        # stands at the ladder's foot, under them, where across its middle it covered the moon
        # panel and its tick.
        over = [b for b in level_art.render_neighbours(ART, view) if b[0] < right and left < b[0] + b[2]]
        plate, pw, ph = level_art.way_plate("main11", "up")
        py = max(b[1] + b[3] for b in over) + 4
        px = round(fx - pw / 2)
        drawn.append(f"  button main11 x={box[0]} y={top} w={box[2]} h={py + ph - top} label=\"\" fillalpha=0.01")
        drawn.append(f"  place main11_to {plate} x={px} y={py} noinput")
        assert all(py >= b[1] + b[3] or px + pw <= b[0] or b[0] + b[2] <= px for b in level_art.render_neighbours(ART, view))
        assert py + ph <= R.box(67, view)[1] + R.box(67, view)[3] / 3, (py, R.box(67, view))
    for line in level_art.laid_lines(drawn, -bx / k, -by / k, 1 / k):
        w(f"{line} on=10")


for n in DROPS:
    if not n or n in DRAWN:
        continue
    R.clip(n, 10, "", lambda n=n: dropped(n, f"zoom{n}"), lambda n=n: dropped(n, scene_of(n)))
    DRAWN.add(n)


# The gates: a slab shuts each until its board is solved; in the close-up a press on the slab is
# the way into the board; the reward lies behind; the scene's copy carries the way into the gate.
def slab(n, view):
    w("  shape lid rect x=80 y=50 w=140 h=120 radius=8 fill=#3A3A3A shade=#1E1E1E line=#23262C linewidth=2 "
      "noinput span=1..9")
    for i in range(3):
        w(f"  shape _ ellipse x={100 + 36 * i} y=94 w=26 h=26 fill=#6E747E line=#23262C linewidth=2 noinput "
          "span=1..9")
    if view == f"zoom{n}":
        w(f"  button zoom{GATES[n]} x=80 y=50 w=140 h=120 label=\"\" fillalpha=0.01 span=1..1")


def gate_words(n):
    """What the gate's close-up says of it while it is shut, under it at the close-up's own size."""
    words = SLAB_WORDS[n][0] if n in SLAB_WORDS else f"SharedGate{n}Words" if n in SHARED_WORDS else None
    if words:
        x0, y0, k, _ = level_art.render_clip_at(R.box(n))
        ux, uy = level_art.render_under(R.box(n), 220, GATE_WORDS_H, bottom=414)
        w(f"  place gatewords {words} x={(ux - x0) / k:.1f} y={(uy - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} noinput "
          "span=1..9")


def gate(n, view):
    on_face(n, lambda: slab(n, view))
    if view == f"zoom{n}":
        gate_words(n)
        if not REWARDS.get(n, ([], []))[0]:
            # A gate that opens on nothing says so once open.
            view_words(n, None, 10)
        if n == 28:
            # Opened with its symbol taken elsewhere, it says so (the controller shows the words).
            x0, y0, k, _ = level_art.render_clip_at(R.box(n))
            ux, uy = level_art.render_under(R.box(n), *EMPTY28_SIGN, bottom=414)
            w(f"  place emptywords Empty28Words x={(ux - x0) / k:.1f} y={(uy - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} "
              "hidden noinput span=10..10")
    shown(n, view, "10..10")
    rewards(n, 10)
    if view != f"zoom{n}":
        R.carried(n, view)


for n in GATES:
    if n in DRAWN:
        continue
    R.clip(n, 10, "", lambda n=n: gate(n, f"zoom{n}"), lambda n=n: gate(n, scene_of(n)))
    DRAWN.add(n)
# The final door's two leaves on main11, opening from frame 2 once the last lock opens: over a
# second and a half, the open leaf coming out of the shut one, so the player sees the way out open
# before the level ends (over ten frames it was gone before it was seen).
DOOR_FRAMES = 45


# Under a door leaf up close, while it is shut: that it is the way out and what opens it. The first
# player never took the two doors for anything, the level ending as the star chest opened.
DOOR_WORDS = [
    "The way out: these doors open once the star chest in this room is unlocked.",
    "المخرج: تنفتح هذه الأبواب حين يُفتح صندوق النجمة هنا.",
    "Vejen ud: disse døre åbner, når stjernekisten i dette rum er låst op.",
    "La sortie : ces portes s'ouvrent quand le coffre à l'étoile de cette salle est déverrouillé.",
    "Der Ausgang: Diese Türen öffnen sich, sobald die Sterntruhe in diesem Raum aufgeschlossen ist.",
    "Η έξοδος: αυτές οι πόρτες ανοίγουν μόλις ξεκλειδώσει το σεντούκι με το αστέρι σε αυτό το δωμάτιο.",
    "L'uscita: queste porte si aprono quando il forziere della stella in questa stanza è aperto.",
    "出口：この部屋の星の箱が開くと、この扉が開く。",
    "출구: 이 방의 별 상자가 열리면 이 문들이 열려요.",
    "Jalan keluar: pintu-pintu ini terbuka apabila peti bintang di bilik ini dibuka.",
    "Wyjście: te drzwi otworzą się, gdy skrzynia z gwiazdą w tym pokoju zostanie otwarta.",
    "A saída: estas portas se abrem quando o baú da estrela desta sala for destrancado.",
    "Выход: эти двери откроются, когда будет отперт сундук со звездой в этой комнате.",
    "La salida: estas puertas se abren cuando se abre el cofre de la estrella de esta sala.",
    "Vägen ut: dörrarna öppnas när stjärnkistan i det här rummet är upplåst.",
    "Çıkış: bu odadaki yıldızlı sandık açılınca bu kapılar açılır.",
    "Lối ra: những cánh cửa này mở khi rương ngôi sao trong phòng này được mở khóa."]
level_art.word_symbol(w, "DoorWords", *DOOR_WORDS_SIZE, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")


def door_opening(n, view):
    mark = len(out)
    R.state(n, view, f"2..{DOOR_FRAMES}")
    assert len(out) == mark + 1, "a door leaf is one rendered layer"
    for f in range(2, 25, 2):
        w(f"    key {f} alpha={min(1.0, (f - 1) / 23):.2f}")
    if view == f"zoom{n}":
        x0, y0, k, _ = level_art.render_clip_at(R.box(n))
        ux, uy = level_art.render_under(R.box(n), *DOOR_WORDS_SIZE, bottom=414)
        w(f"  place doorwords DoorWords x={(ux - x0) / k:.1f} y={(uy - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} "
          "noinput span=1..1")


for n in (76, 77):
    R.clip(n, DOOR_FRAMES, "", lambda n=n: door_opening(n, f"zoom{n}"), lambda n=n: door_opening(n, "main11"))
    DRAWN.add(n)
# Every other clip of a close-up: its object alone, showing the state reached elsewhere, opened and
# naming the room where that was done.
for name, p in PUZ.items():
    n = level_art.number(name, "puz")
    if not n or n in DRAWN or n in SKIPS:
        continue

    def mirror(n, view):
        shown(n, view, "2..10")
        if n in VIEW_SHUT and view == f"zoom{n}":
            view_words(n, VIEW_SHUT[n], 2)
        if view == f"zoom{n}":
            clue_on(n, 10)
        rewards(n, 10)

    R.clip(n, 10, "", lambda n=n: mirror(n, f"zoom{n}"), lambda n=n: mirror(n, scene_of(n)))
    DRAWN.add(n)
w()

# The skippable boards: frame 1 the board, frame 2 solved.
# The green a grass green: the teal it was stood beside the light blue on the dials, and the first
# player could not name it.
COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#4CAF3A", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A"]


def _hls(h):
    import colorsys
    return colorsys.rgb_to_hls(*(int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)))


# The dials' five colours each stand apart from every other, in hue or in lightness.
for a in range(5):
    for b in range(a):
        (ha, la, _), (hb, lb, _) = _hls(COLOURS[a]), _hls(COLOURS[b])
        assert min(abs(ha - hb), 1 - abs(ha - hb)) >= 0.1 or abs(la - lb) >= 0.2, (COLOURS[a], COLOURS[b])


def piece(sym, frames, empty=0, size=30):
    level_art.board_piece(w, sym, frames, COLOURS, empty, size)


solved_seal = partial(level_art.solved_seal, w)
DIALS = [4, 5, 4]
for i, f in enumerate(DIALS, 1):
    piece(f"Dial{i}", f, 0, 50)
piece("Token8", 8, 8)
piece("Ring4", 4)
piece("Sort4", 4, 4)
w(f"symbol Puz91 frames=2 autoplay=no shape=rect w=320 h=240 {PANEL}")
for i in range(1, 4):
    w(f"  place q{i} Dial{i} x={30 + 90 * (i - 1)} y=80 span=1..1")
# Under each dial the colours it takes, in the order a tap gives them, back to the first: the
# middle dial has a fifth, light blue, and the first player, who had learnt the first dial's four,
# read it as out of turn.
CYCLE_DOT, CYCLE_GAP = 10, 12
for i, f in enumerate(DIALS, 1):
    x0 = 30 + 90 * (i - 1) + 25 - (CYCLE_GAP * f + 8) // 2
    for c in range(f):
        w(f"  shape _ ellipse x={x0 + CYCLE_GAP * c} y=140 w={CYCLE_DOT} h={CYCLE_DOT} fill={COLOURS[c]} "
          "line=#2B2116 linewidth=1 noinput span=1..1")
    w(f"  text _ x={x0 + CYCLE_GAP * f - 2} y=134 w=14 h=20 size=13 bold colour=#F4E6C0 noinput span=1..1 \"\u21ba\"")
# Each dial's row of colours is its own frames' colours, in their order.
for i, f in enumerate(DIALS, 1):
    head = out.index(f"symbol Dial{i} frames={f} autoplay=no shape=rect w=50 h=50 radius=4 fill=#4A4136 line=#2E2820 linewidth=1")
    own = [line.split(" fill=")[1].split()[0] for line in out[head:head + 2 * f + 1] if line.startswith("    shape _ ellipse")]
    row = [line.split(" fill=")[1].split()[0] for line in out if line.startswith("  shape _ ellipse x=")
           and " y=140 w=10 h=10 " in line and 30 + 90 * (i - 1) - 10 <= float(line.split(" x=")[1].split()[0]) < 30 + 90 * i - 10]
    assert own == row, (i, own, row)
# The row solved bears a tick over it, shown by the controller for the moment before the gate: the
# view closed on the last tap with nothing said.
w("  shape solvedmark ellipse x=270 y=20 w=40 h=40 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 hidden noinput span=1..1")
w("  shape solvedtick poly x=279 y=30 points=0,10;5,6;9,11;18,0;22,4;9,20 fill=#F4E6C0 hidden noinput span=1..1")
solved_seal()
BOARD_OF = {s["view"]: s["board"] for s in SPEC["skippable"]}


def linked(view):
    """{place: [places]} of a token board's links, as the tables give them."""
    return {i: ln for i, ln in enumerate(BOARD_OF[view]["links"], 1)}


# The token boards' tracks show where a token can go: along its column, and on zoom94 along the
# two top rows too.
AT92 = {c: (20 + 42 * ((c - 1) % 7), 30 + 70 * ((c - 1) // 7)) for c in range(1, 22)}
w(f"symbol Puz92 frames=2 autoplay=no shape=rect w=320 h=240 {PANEL}")
level_art.board_links(w, {c: (x + 15, y + 15) for c, (x, y) in AT92.items()}, linked("zoom92"), 6, "#2B2116",
                      extra=" span=1..1")
for c, (x, y) in AT92.items():
    w(f"  place q{c} Token8 x={x} y={y} span=1..1")
solved_seal()
w(f"symbol Puz93 frames=2 autoplay=no shape=rect w=320 h=240 {PANEL}")
for c in range(1, 17):
    w(f"  place q{c} Ring4 x={14 + 44 * ((c - 1) % 4)} y={30 + 44 * ((c - 1) // 4)} noinput span=1..1")
# The nine rings' turn buttons beside the board, each where its ring lies among the pieces.
for g in range(1, 10):
    w(f"  button n{g} x={200 + 36 * ((g - 1) % 3)} y={40 + 36 * ((g - 1) // 3)} w=30 h=30 {BTN} label=\"\" span=1..1")
    w(f"  shape _ ellipse x={207 + 36 * ((g - 1) % 3)} y={47 + 36 * ((g - 1) // 3)} w=16 h=16 fill=#FFF4D8 "
      "noinput span=1..1")
solved_seal()
POS94 = [(1, 0), (1, 1), (1, 2), (0, 1), (1, 1), (2, 1)]
# Three columns of five, as its links run: the top row joins the board by its middle alone.
AT94 = {c: (90 + 56 * ((c - 1) % 3), 12 + 44 * ((c - 1) // 3)) for c in range(1, 16)}
w(f"symbol Puz94 frames=2 autoplay=no shape=rect w=320 h=240 {PANEL}")
level_art.board_links(w, {c: (x + 15, y + 15) for c, (x, y) in AT94.items()}, linked("zoom94"), 6, "#2B2116",
                      extra=" span=1..1")
for c, (x, y) in AT94.items():
    w(f"  place q{c} Sort4 x={x} y={y} span=1..1")
solved_seal()
# zoom95: the blocks on their 6 x 6 grid of 40 px, the walls h1..h6 and the exit s1 beside row 2.
CELL = 40
BLOCKS = [(4, 2, 1, 2), (2, 5, 2, 1), (1, 3, 1, 3), (0, 2, 2, 1), (5, 3, 1, 2), (2, 0, 1, 3), (3, 2, 1, 3),
          (5, 1, 1, 2)]
for k, (_, _, bw, bh) in enumerate(BLOCKS, 1):
    colour = "#B23A3A" if k == 4 else "#9A6A2C"
    w(f"symbol Block{k} autoplay=no shape=rect w={bw * CELL - 2} h={bh * CELL - 2} radius=4 fill={colour} "
      "shade=#5A3E14 line=#2B2116 linewidth=1")
    w(f"  shape hit rect x=2 y=2 w={bw * CELL - 6} h={bh * CELL - 6} fill=#000000 alpha=0 noinput")
w("symbol Exit autoplay=no")
w("  shape hit1 rect x=0 y=0 w=10 h=36 fill=#2E9C74 noinput")
w(f"symbol Puz95 frames=2 autoplay=no shape=rect w=360 h=300 {PANEL}")
OX, OY = 20, 20
w(f"  shape h1 rect x={OX} y={OY - 8} w={6 * CELL} h=8 fill=#23262C span=1..1")
w(f"  shape h2 rect x={OX + 6 * CELL} y={OY} w=8 h={2 * CELL} fill=#23262C span=1..1")
w(f"  shape h5 rect x={OX + 6 * CELL} y={OY + 3 * CELL} w=8 h={3 * CELL} fill=#23262C span=1..1")
w(f"  shape h6 rect x={OX + 6 * CELL + 8} y={OY + 2 * CELL} w=4 h={CELL} fill=#23262C span=1..1")
w(f"  shape h3 rect x={OX} y={OY + 6 * CELL} w={6 * CELL} h=8 fill=#23262C span=1..1")
w(f"  shape h4 rect x={OX - 8} y={OY} w=8 h={6 * CELL} fill=#23262C span=1..1")
w(f"  place s1 Exit x={OX + 6 * CELL - 2} y={OY + 2 * CELL + 2} span=1..1")
for k, (c, r, _, _) in enumerate(BLOCKS, 1):
    w(f"  place q{k} Block{k} x={OX + c * CELL + 1} y={OY + r * CELL + 1} span=1..1")
ARROWS = {1: "0,16;8,0;16,16", 2: "0,0;16,8;0,16", 3: "0,0;16,0;8,16", 4: "16,0;0,8;16,16"}
for d, (x, y) in enumerate(((310, 80), (340, 120), (310, 160), (280, 120)), 1):
    w(f"  button n{d} x={x - 14} y={y} w=30 h=30 {BTN} label=\"\" span=1..1")
    w(f"  shape _ poly x={x - 7} y={y + 7} points={ARROWS[d]} fill=#FFF4D8 noinput span=1..1")
solved_seal()
w()

# The chain trap: the runner's run clips q1..q7 over six steps, three chains dropping (b1..b3), two
# rings swinging down (c1, c2), two still rings, the door ahead and the runner beyond it. The trap
# catches the runner when a hazard's hit area touches his run clip (hidden ones at their last frame
# too) while that hazard's frames or the run's frames stand in the level's windows; so each hazard
# comes down over the last stretch of its run and the stand it ends on only in its own windows, and
# the run reaches that stretch only in its windows' frames. The windows are the controller's
# (level22_data.cpp, hazardTests).
# The steps end short of the strip (x 730): the door ahead and the runner beyond it stand left of it.
STEP_X = [40 + 90 * k for k in range(8)]
BODY_W, BODY_Y, UP, DOWN = 24, 300, 80, 282
RUN_FRAMES = {1: 40, 2: 40, 3: 180, 4: 40, 5: 40, 6: 40, 7: 40}
RUN_WINDOW = {1: 20, 2: 25, 3: 165, 4: 35, 5: 25}
HAZARDS = {1: ("b", 1, [(50, 80), (176, 200)]), 2: ("c", 1, [(70, 80)]), 3: ("b", 2, [(1, 15), (104, 140), (260, 295)]),
           4: ("c", 2, [(5, 10)]), 5: ("b", 3, [(1, 10), (70, 75), (150, 160)])}
# The hazards' loop, 13 s: with a 10 s loop lamp 1 was green half a second a loop, too short to be
# taken, the greens of the lamps after it leaving it no more. The windows are the trap's own frames;
# the frames after the last of them only lengthen the loop's last pause, so every lamp has a green of
# more than a second and lamp 1 two, of 1.3 s and 4.7 s.
HAZARD_FRAMES = 390


def run_x(k, f):
    a, b = STEP_X[k - 1], STEP_X[k]
    return round(a + (b - a) * (f - 1) / (RUN_FRAMES[k] - 1))


w("symbol Runner autoplay=no shape=rect w=24 h=44 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=2 y=-18 w=20 h=20 fill=#E9DCB5 noinput")
# The arrow that moves the runner on, by step (the other does nothing; the last step takes either),
# drawn over his head while he waits for it, as the buttons draw it.
RIGHT_ARROW = {1: "\u25bc", 2: "\u25b2", 3: "\u25bc", 4: "\u25b2", 5: "\u25bc", 6: "\u25b2\u25bc"}
# The side that moves the runner on at each step (the controller's rightSide; 0 either), and the
# buttons' x: n1 is the up arrow, n2 the down one.
RIGHT_SIDE = {1: 2, 2: 1, 3: 2, 4: 1, 5: 2, 6: 0}
assert all(RIGHT_ARROW[k] == ("\u25b2\u25bc" if s == 0 else "\u25b2" if s == 1 else "\u25bc") for k, s in RIGHT_SIDE.items())
BUTTON_X = {1: 40, 2: 150}
TRAP_STEPS = len(RIGHT_SIDE)
# The guide's words (x, y, w, h), on the plate beside the buttons, right of the long walk's words on
# the floor, under the floor's foot (the long walk's words there); the trap's skip, shown from the
# third knock-back, stands right of it: over the plate it hid the step's words.
GUIDE_WORDS = (258, 388, 300, 44)
SKIP_AT = (590, 396)
assert GUIDE_WORDS[0] + GUIDE_WORDS[2] + 6 < SKIP_AT[0] and SKIP_AT[0] + 120 <= 730
assert GUIDE_WORDS[1] - 4 >= 384 and GUIDE_WORDS[1] + GUIDE_WORDS[3] + 4 <= 442
# The trap's one rule (x, y, w, h), on a card there from the arrival on: the first player met each
# step's rule in the guide only once the runner had stopped, and was still reading it when the lamp
# he stood under went red. It stands on the wall right of the hazards, over the doorway on, and the
# lamps' legend on the wall left of them: over the hall's middle, the cards hid the chains and rings
# coming down on his way, and a player reading them was knocked back unseen.
RULE_CARD = (530, 102, 196, 74)
LEGEND = (2, 46, 102, 150)
# The stands the runner stops on, each a numbered plate on the floor under its lamp's number
# (stands 1 to 5; the last step walks out): the first player saw nothing of where he would stop.
# The plates take the floor's upper part, a long walk's words its lower part.
STAND_Y, STAND_H = 341, 16
WALK_WORDS_H = 24
# The floor, tall enough for both, ending above the arrows' buttons.
FLOOR_Y, FLOOR_H = 340, 42
ARROW_PTS = {"\u25b2": "0,14;8,0;16,14", "\u25bc": "0,0;16,0;8,14"}
for k in range(1, 8):
    w(f"symbol Run{k} frames={RUN_FRAMES[k]} autoplay=no")
    w(f"  place body Runner x={STEP_X[k - 1]} y={BODY_Y} noinput")
    # A key on every frame: keys hold till the next, so with two the runner would stand still
    # for the whole run and jump at its end.
    for f in range(1, RUN_FRAMES[k] + 1):
        w(f"    key {f} x={run_x(k, f)}")
    arrows = RIGHT_ARROW.get(k, "")
    for i, a in enumerate(arrows):
        # Within the runner's width, above the raised hazards' reach, so the hazard tests see the
        # runner's box as before.
        x, y = STEP_X[k - 1] + 4, 252 - 18 * (len(arrows) - 1 - i)
        w(f"  shape _ poly x={x} y={y} points={ARROW_PTS[a]} fill=#FFF4D8 line=#2B2116 linewidth=2 noinput span=1..1")
w("symbol Hit autoplay=no shape=rect w=10 h=60 fill=#2E9C74 alpha=0.01")
LAMP_X = {}  # {step: the x of its hazard's lamp}
LAMP_STEADY = 12
LAMP_WARN = 24
# At the end of a step, the next step's lamp green for as long as the shortest green a player can
# take (LAMP_STEADY) before the hazard he waits under comes down: lamps 1 and 4 were green late in
# their green for a step that ended where no press was possible, and struck the first player
# while he waited with nothing to do. So each lamp's green is one window a loop (two for lamp 1).
# Longer than the shortest green: with a third of a second the last stop's red came while the first
# player was still taking in that he had stopped. Lamp 1, whose step's stop lies close before its
# chain, leaves 0.6 s there for step 2; the last stop, pressed at once on no lamp, has a second.
LAMP_REACT = 18
LAMP_REACT_LAST = 30


def hazard_down(step, f):
    return any(a <= (f - 1) % HAZARD_FRAMES + 1 <= b for a, b in HAZARDS[step][2])


def lamp_args(step):
    return dict(ahead=(max(0, RUN_WINDOW[step] - 3), RUN_FRAMES[step] + 10), steady=LAMP_STEADY, warn=LAMP_WARN)


def lamp_look(step, amber=()):
    """{frame: "red" | "amber" | "green"} of step's lamp, as trap_lamp draws it."""
    lines, look = [], {}
    level_art.trap_lamp(lines.append, 0, 0, HAZARDS[step][2], HAZARD_FRAMES, amber=amber, **lamp_args(step))
    for line in lines:
        a, b = map(int, line.split(" span=")[1].split(".."))
        colour = {"#3FC08E": "green", "#E8A33A": "amber", "#B23A3A": "red"}[line.split(" fill=")[1].split()[0]]
        look.update({f: colour for f in range(a, b + 1)})
    return look


def react_frames(step, press, looks):
    """The frames the runner, having pressed step on frame `press`, has at its end to press the next
    step on its lamp's green before the hazard he waits under strikes (the last step takes any)."""
    end = press + RUN_FRAMES[step] - 1
    strike = next(f for f in range(end + 1, end + 2 * HAZARD_FRAMES) if hazard_down(step, f))
    if step + 1 not in looks:
        return strike - end
    return sum(looks[step + 1][(f - 1) % HAZARD_FRAMES + 1] == "green" for f in range(end, strike))


# Each lamp is worked out from the next one's look, the last first.
LAMP_AMBER, LAMP_LOOK = {}, {}
for step in sorted(HAZARDS, reverse=True):
    plain = lamp_look(step)
    least = LAMP_REACT if step + 1 in HAZARDS else LAMP_REACT_LAST
    LAMP_AMBER[step] = {f for f in plain if plain[f] == "green" and react_frames(step, f, LAMP_LOOK) < least}
    LAMP_LOOK[step] = lamp_look(step, LAMP_AMBER[step])
# Every green of every lamp gets the runner past and leaves him a second to take the next step, and
# every lamp has a green.
for step, look in LAMP_LOOK.items():
    assert "green" in look.values(), f"lamp {step} is never green"
    # No green shorter than a second (the loop wrapping): lamp 1's half second went by unseen.
    starts = [f for f in look if look[f] == "green" and look[(f - 2) % HAZARD_FRAMES + 1] != "green"]
    assert all(next(n for n in range(1, HAZARD_FRAMES + 1) if look[(f + n - 1) % HAZARD_FRAMES + 1] != "green") >= 30
               for f in starts), f"lamp {step} has a green shorter than a second"
    least = LAMP_REACT if step + 1 in HAZARDS else LAMP_REACT_LAST
    assert all(react_frames(step, f, LAMP_LOOK) >= least for f in look if look[f] == "green"), step
for step, (kind, i, windows) in HAZARDS.items():
    # The hit area spans the stretch from where the run's window begins to the stand it ends on.
    x0 = run_x(step, RUN_WINDOW[step]) + BODY_W - 2
    x1 = STEP_X[step] + BODY_W + 4
    # The guide says he stops under lamp k at the end of step k and waits there: his stand k lies
    # in hazard k's reach and under its lamp, his stand before it clear of it.
    assert x0 < STEP_X[step] + BODY_W and STEP_X[step] < x1 and STEP_X[step - 1] + BODY_W <= x0, step
    assert STEP_X[step] - BODY_W <= (x0 + x1) // 2 <= STEP_X[step] + 2 * BODY_W, step
    name, sym = ("chain", f"Chain{i}") if kind == "b" else ("ring", f"Ring{i}")
    look = f"shape=rect w={x1 - x0} h=16 radius=6 {IRON}" if kind == "b" else \
        f"shape=ellipse w={x1 - x0} h=40 {IRON}"
    w(f"symbol {sym} autoplay=no {look}")
    w(f"  place hit Hit x=0 y=0 sx={(x1 - x0) / 10:.1f} sy=1 noinput")
    clip = "Swing" if kind == "b" else "Loop"
    # The chains and rings swing by themselves; the trap only reads their frames.
    w(f"symbol {clip}{i} frames={HAZARD_FRAMES}")
    # A lamp on the wall over the hazard's stretch keeps its time: red while it is down and
    # strikes, amber while a step toward it begun now would meet it coming down (the run plays from
    # its frame 2 at the press and is under the hazard from its window to its end, and a moment
    # more while the player presses on), green else.
    # No green shorter than LAMP_STEADY: a green of a third of a second read as the lamps flickering.
    LAMP_X[step] = (x0 + x1) // 2 - 8
    # Amber for LAMP_WARN frames before every red, as the legend says: lamps 4 and 5 went green
    # straight to red, where a step begun was still safe, and the first player read them as lying.
    level_art.trap_lamp(w, LAMP_X[step], 52, windows, HAZARD_FRAMES, amber=LAMP_AMBER[step], **lamp_args(step))
    w(f"  place {name} {sym} x={x0} y={UP} noinput")
    keys = {1: UP, HAZARD_FRAMES: UP}
    for a, b in windows:
        keys[a] = DOWN
        keys[b] = DOWN
        if a > 1:
            keys[a - 1] = UP
        if b < HAZARD_FRAMES:
            keys[b + 1] = UP
    for f in sorted(keys):
        w(f"    key {f} y={keys[f]}")
# As the legend says, every lamp shows amber before it turns red, for LAMP_WARN frames at least.
for sym in [f"{'Swing' if kind == 'b' else 'Loop'}{i}" for kind, i, _ in HAZARDS.values()]:
    body = out[out.index(f"symbol {sym} frames={HAZARD_FRAMES}") + 1:]
    body = body[:next(i for i, line in enumerate(body) if not line.startswith("  shape _ ellipse"))]
    lit = {}
    for line in body:
        a, b = map(int, line.split(" span=")[1].split(".."))
        lit.update({f: line.split(" fill=")[1].split()[0] for f in range(a, b + 1)})
    reds = [f for f in lit if lit[f] == "#B23A3A" and lit[(f - 2) % HAZARD_FRAMES + 1] != "#B23A3A"]
    assert all(lit[(f - o - 1) % HAZARD_FRAMES + 1] == "#E8A33A" for f in reds for o in range(1, LAMP_WARN + 1)
               if lit[(f - o - 1) % HAZARD_FRAMES + 1] != "#B23A3A"), f"{sym}: a lamp turns red with no amber first"
w(f"symbol StillRing frames=20 autoplay=no shape=ellipse w=40 h=40 {IRON}")
w(f"symbol TrapDoor frames=10 autoplay=no shape=rect w=60 h=120 radius=4 {IRON}")
w("symbol Beyond frames=20 autoplay=no shape=rect w=24 h=44 radius=10 fill=#B23A3A shade=#6A1A1A")
for k in range(1, TRAP_STEPS + 1):
    level_art.word_symbol(w, f"StepWords{k}", GUIDE_WORDS[2], GUIDE_WORDS[3])
# A walk longer than the others says so while it runs: step 3's takes six seconds where the others
# take one and a third, and the first player, timing the lamps, took it for a stall.
LONG_RUNS = {k: round(n / 30) for k, n in RUN_FRAMES.items() if k <= TRAP_STEPS and n > min(RUN_FRAMES.values())}
assert LONG_RUNS == {3: 6}, LONG_RUNS
for k in range(1, TRAP_STEPS + 1):
    level_art.word_symbol(w, f"RunWords{k}", GUIDE_WORDS[2], GUIDE_WORDS[3])
LAMP_LINES = ["LampGreenWords", "LampAmberWords", "LampRedWords"]
for sym in LAMP_LINES:
    level_art.word_symbol(w, sym, LEGEND[2] - 28, 32)
level_art.word_symbol(w, "LampRoundWords", LEGEND[2] - 12, 22)
level_art.word_symbol(w, "TrapRuleWords", RULE_CARD[2] - 12, RULE_CARD[3] - 8)
for k in LONG_RUNS:
    level_art.word_symbol(w, f"Walk{k}Words", 150, WALK_WORDS_H)
OPENED_W = 420
for name in ("Opened6", "Opened6doors"):
    level_art.word_symbol(w, f"{name}Words", OPENED_W, 54, "radius=8 fill=#241B12 alpha=0.9 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "BarWords", 210, 50, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "SwitchWords", 220, 54, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "Slot94Words", *SLOT94_SIGN, "radius=6 fill=#241B12 alpha=0.94 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "Niche50Words", *NICHE50_SIGN, "radius=6 fill=#241B12 alpha=0.94 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "BoardDoneWords", *BOARD_DONE_SIGN, "radius=6 fill=#241B12 alpha=0.94 line=#D8AE48 linewidth=2")
for sym, _ in SLAB_WORDS.values():
    level_art.word_symbol(w, sym, 220, GATE_WORDS_H, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
for n in TAKES:
    level_art.word_symbol(w, f"TakesWords{n}", 260, 54, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "Empty28Words", *EMPTY28_SIGN, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
level_art.word_symbol(w, "Seen27Words", 320, 54, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
for n in SHARED_WORDS:
    level_art.word_symbol(w, f"SharedGate{n}Words", 220, GATE_WORDS_H, "radius=6 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
# The boards' rules, each on a dark plate of its own: the two token boards move alike.
# Wide enough that the longest rule takes two lines, not three pressed to the plate's edge.
RULE_OF = {91: "DiscRule", 92: "TokenRule", 93: "TurnRule", 94: "TokenRule", 95: "BlockRule"}
# The boards whose rule stands wide and low under their box (560 x 40), clear of it.
RULE_CLEAR = {91}
for sym in sorted(set(RULE_OF.values())):
    size = (560, 40) if any(RULE_OF[z] == sym for z in RULE_CLEAR) else (440, 60)
    level_art.word_symbol(w, sym, *size, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
# The knock-back says which lamp's hazard struck him (its step's lamp, red then), on the frame the
# controller shows: "A chain knocked you back" alone left the first player guessing which one.
KNOCK_WORDS_SIZE = (280, 26)
for k in sorted(LAMP_X):
    level_art.word_symbol(w, f"KnockWords{k}", *KNOCK_WORDS_SIZE)
w(f"symbol KnockWhy frames={max(LAMP_X)} autoplay=no")
for k in sorted(LAMP_X):
    w(f"  place words KnockWords{k} x=0 y=0 noinput on={k}")
level_art.life_panel(w, "LifePanel", "drowntxt", "try_btn", caption=(180, 30), wide=300, high=190,
                     extra=lambda: w(f"  place why KnockWhy x={(300 - KNOCK_WORDS_SIZE[0]) // 2} y=110 noinput"))
# A press while he still walks reaches nothing (input is off until he stops): the guide's plate says
# it came too early, for a moment (the controller's), where it was lost without a word.
level_art.word_symbol(w, "EarlyWords", GUIDE_WORDS[2] + 12, GUIDE_WORDS[3] + 8,
                      "radius=8 fill=#5A1E1A line=#FFE070 linewidth=2")
# The trap's guide, on the frame the controller shows: while the runner waits for step k's press
# (frame k) the lamp that decides it ringed, the button of its arrow lit and words naming both and
# the lamp he waits under; while he runs step k (TRAP_STEPS + k) the lamp he passes ringed. With a
# lamp for each hazard and the arrow flipping each step, the first player could not tell which
# lamp counted or what to press. While he runs, no lamp is ringed and no button lit.
STANDS = [s for s in range(1, TRAP_STEPS) if s in LAMP_X]
w(f"symbol TrapGuide frames={2 * TRAP_STEPS} autoplay=no")
for f in range(1, 2 * TRAP_STEPS + 1):
    k = (f - 1) % TRAP_STEPS + 1
    # The ring only while the press it asks for can be taken: rung on the lamp he runs under, it
    # read as the next press asked for, and the first player pressed into the walk.
    # The last step takes either arrow and decides on no lamp of its own, so none is ringed: the
    # guide says the last step is pressed at once (lamp 5 ringed there asked the
    # player to wait for its green while its words said to press now).
    ringed = k if k in LAMP_X else None
    if f <= TRAP_STEPS and ringed:
        w(f"  shape mark ellipse x={LAMP_X[ringed] - 4} y=48 w=24 h=24 fill=#000000 alpha=0 line=#FFE070 linewidth=3 "
          f"noinput on={f}")
    if f <= TRAP_STEPS:
        for side in (1, 2):
            if RIGHT_SIDE[k] in (side, 0):
                w(f"  shape _ rect x={BUTTON_X[side] - 5} y=379 w=100 h=54 radius=10 fill=#000000 alpha=0 "
                  f"line=#FFE070 linewidth=4 noinput on={f}")
    # His stop ringed on the floor: ahead of him while he walks to it, under him while he waits on
    # it, so the ring he walks to is the one he stops on.
    stand = k - 1 if f <= TRAP_STEPS else k
    # While he waits, the lamp over him ringed in red, apart from the one to watch: the rule's
    # "the lamp over him", whose red knocks him back, was read as the ringed one.
    if f <= TRAP_STEPS and stand in LAMP_X:
        w(f"  shape over ellipse x={LAMP_X[stand] - 6} y=46 w=28 h=28 fill=#000000 alpha=0 line=#FF6B5B linewidth=2 "
          f"noinput on={f}")
    if stand in STANDS:
        w(f"  shape stop ellipse x={STEP_X[stand] - 12} y={STAND_Y - 4} w=48 h={STAND_H + 8} fill=#000000 alpha=0 "
          f"line=#FFE070 linewidth=3 noinput on={f}")
    words = f"StepWords{k}" if f <= TRAP_STEPS else f"RunWords{k}"
    w(f"  place words {words} x={GUIDE_WORDS[0]} y={GUIDE_WORDS[1]} noinput on={f}")
# Every frame that waits for a press rings its step's lamp, the last step's none.
guide = out[out.index(f"symbol TrapGuide frames={2 * TRAP_STEPS} autoplay=no") + 1:]
for f in range(1, TRAP_STEPS + 1):
    rings = [line for line in guide if line.startswith("  shape mark ") and line.endswith(f" on={f}")]
    assert [int(r.split(" x=")[1].split()[0]) + 4 for r in rings] == ([LAMP_X[f]] if f in LAMP_X else []), f
w("symbol ChainTrap autoplay=no")
w(f"  shape floor rect x=0 y={FLOOR_Y} w=800 h={FLOOR_H} fill=#3E434C noinput")
assert STAND_Y + STAND_H + 1 + WALK_WORDS_H <= FLOOR_Y + FLOOR_H < 384
for s in STANDS:
    w(f"  shape _ ellipse x={STEP_X[s] - 8} y={STAND_Y} w=40 h={STAND_H} fill=#8C8170 line=#F4E6C0 linewidth=1 noinput")
    w(f"  text _ x={STEP_X[s] - 8} y={STAND_Y + 1} w=40 h={STAND_H - 2} size=10 bold colour=#2B2116 align=center "
      f"noinput \"{s}\"")
for k in range(1, 8):
    w(f"  place q{k} Run{k} x=0 y=0")
for k in range(1, 4):
    w(f"  place b{k} Swing{k} x=0 y=0")
for k in range(1, 3):
    w(f"  place c{k} Loop{k} x=0 y=0")
w("  place c3 StillRing x=520 y=60 noinput")
w("  place c4 StillRing x=600 y=60 noinput")
w(f"  place door TrapDoor x={STEP_X[7] - 18} y=230")
w(f"  place man2 Beyond x={STEP_X[7] + 18} y=300")
w(f"  button n1 x={BUTTON_X[1]} y=384 w=90 h=44 {BTN} label=\"\u25b2\" colour=#FFF4D8")
w(f"  button n2 x={BUTTON_X[2]} y=384 w=90 h=44 {BTN} label=\"\u25bc\" colour=#FFF4D8")
# The plate beside the two buttons, on which the guide says what to press now. It ends above the
# item-name plate at the stage's foot.
w(f"  shape _ rect x={GUIDE_WORDS[0] - 6} y={GUIDE_WORDS[1] - 4} w={GUIDE_WORDS[2] + 12} h={GUIDE_WORDS[3] + 8} radius=8 "
  "fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2 noinput")
# A walk longer than the others says its length on the floor it crosses, before it is begun: the
# first player learned step 3's six seconds only by walking it. In seconds' sign (″), which
# reads in every language.
# In words ("6-second walk"): the seconds' sign alone, between two arrows, was read as nothing.
for k, n in LONG_RUNS.items():
    w(f"  place walk{k} Walk{k}Words x={(STEP_X[k - 1] + STEP_X[k] + BODY_W) // 2 - 75} y={STAND_Y + STAND_H + 1} "
      "noinput")
# Each lamp's number beside it, which the guide's words name.
for step, x in LAMP_X.items():
    w(f"  text _ x={x + 22} y=49 w=14 h=22 size=15 bold colour=#F4E6C0 noinput \"{step}\"")
w("  place guide TrapGuide x=0 y=0 noinput overlaps")
# What the lamps' colours mean, each lamp drawn beside its words, and their round under them.
x, y, lw, lh = LEGEND
w(f"  shape legend rect x={x} y={y} w={lw} h={lh} radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2 noinput")
for i, look in enumerate(("fill=#3FC08E", "fill=#E8A33A", "fill=#B23A3A")):
    w(f"  shape _ ellipse x={x + 6} y={y + 15 + 36 * i} w=14 h=14 {look} line=#2B2116 linewidth=2 noinput")
    w(f"  place _ {LAMP_LINES[i]} x={x + 24} y={y + 6 + 36 * i} noinput")
w(f"  place _ LampRoundWords x={x + 6} y={y + 8 + 36 * 3} noinput")
# Both cards stand clear of what the player must watch: the lamps and their numbers, every hazard's
# reach from its rest to where it strikes, the runner's stands and his way along the floor, the
# doorways and the buttons.
HAZARD_BOXES = [(LAMP_X[k] - 6, 44, 48, 32) for k in LAMP_X] + [(520, 60, 40, 40), (600, 60, 40, 40)] + [
    (run_x(k, RUN_WINDOW[k]) + BODY_W - 2, UP, STEP_X[k] + 6 - run_x(k, RUN_WINDOW[k]), DOWN + 40 - UP) for k in HAZARDS] + [
    (0, 228, 730, FLOOR_Y + FLOOR_H - 228), (113, 178, 115, 182), (572, 178, 115, 182), (0, 384, 730, 96)]
for card in (RULE_CARD, LEGEND):
    assert card[0] + card[2] <= 730 and card[1] >= 42, card
    assert not [b for b in HAZARD_BOXES if card[0] < b[0] + b[2] and b[0] < card[0] + card[2]
                and card[1] < b[1] + b[3] and b[1] < card[1] + card[3]], (card, HAZARD_BOXES)
x, y, cw, ch = RULE_CARD
w(f"  shape rulecard rect x={x} y={y} w={cw} h={ch} radius=8 fill=#241B12 alpha=0.9 line=#FFE070 linewidth=2 noinput")
w(f"  place rule TrapRuleWords x={x + 6} y={y + 4} noinput")
w(f"  place tskip1 LangButton x={SKIP_AT[0]} y={SKIP_AT[1]}")
w(f"  place early EarlyWords x={GUIDE_WORDS[0] - 6} y={GUIDE_WORDS[1] - 4} hidden noinput overlaps")
w("  place txt1 LifePanel x=250 y=100 overlaps")
w()

# The item views: the clue papers open on a press (cp2, cp4 to cp10); the lion shows the symbols
# s1..s3 taken, and on frame 2 stands whole.
# The views of things that are no paper (the statue, the leaf, the mask) show the thing itself, as
# its item draws it, on a dark stand, its clue written under it once it opens.
ITEM_OF = {e["view"]: e["item"] for e in SPEC["examine"]}
OBJECT_VIEWS = {v: i for v, i in ITEM_OF.items() if SPEC.captions()[i] not in ("Clue", "Cluepaper", "Symbol")}
for k in (2, 4, 5, 6, 7, 8, 9, 10):
    text = ITEM_CLUES.get(f"iner{k}", "")
    if f"iner{k}" in OBJECT_VIEWS:
        w(f"symbol Cp{k} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 "
          "fill=#2B2116 shade=#15110D line=#D8AE48 linewidth=2")
        w(f"  place _ Item frame={OBJECT_VIEWS[f'iner{k}']} stop x=91 y=8 sx=2.6 sy=2.6 noinput")
        if text:
            w(f"  shape _ rect x=10 y=134 w=280 h=56 radius=8 fill=#15110D alpha=0.85 noinput on=10")
            w(f"  text clue x=10 y=138 w=280 h=48 size={20 if len(text) <= 24 else 17} bold align=center "
              f"colour=#F4E6C0 noinput on=10 \"{text}\"")
        continue
    w(f"symbol Cp{k} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 "
      "fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
    # Folded and sealed until it opens: a bare sheet would read as a blank paper.
    level_art.folded_sheet(w, 9)
    if text:
        # A long press code, its runs set apart, takes the paper's width in a smaller hand.
        size = 20 if len(text) <= 24 else 17
        w(f"  text clue x=10 y=70 w=280 h=60 size={size} bold align=center colour=#2B2116 noinput on=10 \"{text}\"")
# Till the lion is whole its empty places read as a drop spot: it says below them that it shows its
# code once all three pieces are held.
level_art.word_symbol(w, "LionWords", 210, 60, "radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2")
w("symbol Lion frames=2 autoplay=no shape=ellipse w=220 h=200 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=3")
for k in range(1, 4):
    # The place of each piece, shown empty until it is taken: the lion holds three.
    w(f"  shape _ ellipse x={18 + 60 * (k - 1)} y=78 w=50 h=50 fill=#5A3E14 line=#2B2116 linewidth=2 noinput")
    w(f"  place s{k} Item frame={14 + k} stop x={20 + 60 * (k - 1)} y=80 noinput")
w(f"  text clue x=30 y=130 w=160 h=40 size=20 bold align=center colour=#2B2116 noinput on=2 \"{ITEM_CLUES['iner3']}\"")
w("  place _ LionWords x=5 y=134 noinput span=1..1")
w("symbol CluePage autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
w()

# ---- The level timeline: the first hall behind the title; each view its own render.
LAST = "iner10"
# Room 1's two doors, which its code takes away once the gate of zoom6 and the switch of zoom5 have
# both played: shut as the hall is rendered, each a copy of the hall's render over its open layer,
# so that taking them away shows the doors open.
for door in ("door1", "door2"):
    x, y, k, high = level_art.render_clip_at(ART["main1"]["places"][door])
    w(f"symbol {door.title()}Shut autoplay=no shape=rect w={level_art.RENDER_UNITS} h={high} fill=#000000 alpha=0")
    w(f"  shape _ picture picture={level_art.render_picture('main1')} x={-x / k:.1f} y={-y / k:.1f} w={800 / k:.1f} "
      f"h={480 / k:.1f} noinput")
level_art.spent_symbol(w)
# The ladder on its lit cloth (rewards), both one thing to take.
w("symbol LadderOnCloth autoplay=no shape=rect w=64 h=52 fill=#000000 alpha=0")
w("  shape _ ellipse x=0 y=0 w=64 h=52 fill=#E9DCB5 line=#9C7F55 linewidth=2 noinput")
w(f"  place _ Item frame={LADDER_ITEM} stop x=10 y=4 noinput")
w()
# The instructions on a card of their own: their second line's second row stood bare over Room 1's
# middle panels behind them.
level_art.render_timeline_head(w, 22, BTN, lambda: level_art.title_plate(w), inst_card=(96, 128, 608, 124))


def found_in(item):
    """The close-up an item is picked up on (lying there, or a clip's reward there)."""
    for z, lying in LYING.items():
        if any(f == item for _, f in lying):
            return z
    return next((z for z, (items, _) in REWARDS.items() if item in items), None)


def badge_plate(x, y, room, indent="    "):
    """The dark plate a badge draws its picture on, at (x, y), `room` named at its right; the
    picture's box (x, y, w, h) within it."""
    word, ww, wh = level_art.ROOM_WORD
    bw, bh = 84 + ww, 64
    w(f"{indent}shape _ rect x={x} y={y} w={bw} h={bh} radius=8 fill=#241B12 alpha=0.85 line=#D8AE48 linewidth=2 "
      "noinput")
    if room:
        w(f"{indent}place _ {word.format(room)} x={x + 80} y={y + (bh - wh) // 2} noinput")
    return x + 6, y, 72, bh


def badge_object(z, box, indent="    "):
    """Close-up z's object small in a badge's picture box: its close-up's render, the object in the
    middle of it."""
    x, y, bw, bh = box
    ph = round(bw * 480 / 800)
    w(f"{indent}shape _ picture picture={level_art.render_picture(f'zoom{z}')} x={x} y={y + (bh - ph) // 2} w={bw} "
      f"h={ph} noinput")
    # The sign the object bears in its room, on the picture's corner: "its clue is in Room 7" with
    # a small panel alone left the first player among the room's six panels.
    if f"zoom{z}" in SIGN_OF:
        level_art.room_sign(w, SIGN_OF[f"zoom{z}"], x + bw - 20, y + 2, 24, indent)


def code_source(lock, x, y, indent="    "):
    """On a lock whose code lies elsewhere, where that code is: the clue's object, or the item that
    opens to show it, small on a plate with its room named."""
    views = [z for z, n in CLUE_LOCK.items() if n == lock] + [v for v, n in ITEM_LOCK.items() if n == lock]
    # A code shown on another chest once that opens (zoom48's on the eye chest zoom80): that chest,
    # where "its clue is in Room 7" alone left the first player among the room's chests.
    views = views or [z for z, n in SERVES.items() if n == lock and z in LOCKS]
    if not views:
        return
    # A code shared out among objects in several rooms: one of them for each room, stacked up from
    # the first. Room 3's star chest named Room 2 alone, where half its code lay in Room 3.
    rooms = {}
    for z in views:
        if not isinstance(z, str):
            rooms.setdefault(level_art.room_of(SPEC, f"zoom{z}"), z)
    if len(rooms) > 1:
        for i, (room, z) in enumerate(rooms.items()):
            badge_object(z, badge_plate(x, y - 68 * i, room, indent), indent)
        return
    v = views[0]
    if isinstance(v, str):
        # Each room its items are found in (the lion's pieces lie in two): the chest named Room 5
        # alone, where the pieces' own view named Room 6, and a piece lay there.
        found = {}
        for item in [e["item"] for e in SPEC["examine"] if e["view"] == v]:
            at = found_in(item)
            found.setdefault(level_art.room_of(SPEC, f"zoom{at}") if at else None, item)
        for i, (room, item) in enumerate(found.items()):
            bx, by, _, _ = badge_plate(x, y - 68 * i, room, indent)
            w(f"{indent}place _ Item frame={item} stop x={bx + 8} y={by + 7} noinput")
    else:
        badge_object(v, badge_plate(x, y, level_art.room_of(SPEC, f"zoom{v}"), indent), indent)


def lock_badge(lock, x, y, indent="    "):
    """Lock `lock` small on a plate at (x, y) beside a code it takes, its room named: the clue says
    whose it is, as a split code's pieces and a chest whose clue lies far from it must."""
    box = badge_plate(x, y, level_art.room_of(SPEC, f"zoom{lock}"), indent)
    badge_object(lock, box, indent)


# {hot-spot: the sign it bears in its room}. A clue's object bears the sign of the lock it opens,
# and no other lock of its rooms bears it: the first player read room 2's sun and moon pieces as
# room 3's sun chest's (they open its eye chest) and room 2's waves panel as a waves lock's (it opens
# the sun chest). A chest whose opened face shows another's code (zoom80's, zoom61's niche) bears
# that lock's sign; zoom17 keeps its own, its clue being room 2's star panel, and room 3 keeps off
# the sign of room 2's chest whose code zoom17 shows.
BOARDS = {f"zoom{z}" for z in SKIPS}
# Codes of locks that open on their code alone, cut in another object of their room: {close-up: lock}.
# Cut under its own wheels the code read as the lock showing its own answer.
CUT_AT = {49: 80}
assert all(not PUZ[f"puz{n}"]["lock"]["clue"] and SCENE_OF[z] == SCENE_OF[n] for z, n in CUT_AT.items())
ZOOMS_OF = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"]
                           if o["name"].startswith("zoom") and o["name"] not in BOARDS] for room in ROOMS}
SERVES = dict(CLUE_LOCK)
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items() if z != 17})
# Lock 80 opens on its code alone: the code is cut in the niche of zoom49 (CUT_CODES), which bears
# its sign.
SERVES.update({z: n for z, n in CUT_AT.items()})
# What such a lock's words say: its code is cut in its own room under the item lying there, drawn
# beside them. "Shown somewhere in this room" sent the first player round the room, the code
# showing only once the mask over it was taken.
CUT_UNDER = {49: 30}
assert all(z in CUT_AT and any(fr == f for _, fr in LYING.get(z, ())) for z, f in CUT_UNDER.items()), CUT_UNDER
CODE_AT = {n: ("underhere", level_art.room_of(SPEC, f"zoom{n}"), CUT_UNDER[z]) for z, n in CUT_AT.items()}
# Room 11's two door leaves open of themselves once its last chest is open: signs on them read as
# locks whose clues the first player looked for.
SIGNED = {z for zs in ZOOMS_OF.values() for z in zs} - {76, 77}
SIGN_OF, _, CLUE_SIGN = level_art.clue_signs(ZOOMS_OF, SIGNED, PROP, SERVES, bear=SIGNED & set(SERVES), crowded=True,
                                             others=(set(LOCKS) | set(TAPS)) - set(SERVES),
                                             also={17: [18]})
# Every clue bears its lock's sign (a clue on a lock that is itself a clue, its root's).
assert all(SIGN_OF[f"zoom{z}"] == SIGN_OF[f"zoom{n}"] or n in SERVES for z, n in SERVES.items()), "a clue off its lock's sign"


def sign_at(name, box):
    """(x, y, d) of the sign object `name` bears where it lies at `box`: a press panel's over it on
    the wall, clear of its stones (high on its face one of them stood over it); a drop target's at
    its foot, under where its item goes; else high on its face."""
    z = level_art.number(name, "zoom")
    x, y, d = level_art.render_sign_of(name, box, PROP, z in DROPS)
    if z in TAPS and box[1] - d - 4 >= 44:
        return x, box[1] - d - 4, d
    return x, y, d
COPIED = {z for zs in SPEC.copies().values() for z in zs if z not in GATES and z not in (76, 77)}
def answering_place(name, box, sym, size, under=None):
    """A place `name` over an object's `box` in a room, its sign `name`_waiting (`sym`, `size`)
    under it, shown at a tap (the controller's): under the hot-spot `under` where given, so that it
    takes taps only once that is hidden."""
    x, y, bw, bh = box
    line = f"    place {name} Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0"
    if under:
        out.insert(next(i for i in range(len(out) - 1, -1, -1) if out[i].startswith(f"    place {under} Place ")), line)
    else:
        w(line)
    wx = round(min(max(x + (bw - size[0]) / 2, 10), 724 - size[0]))
    w(f"    place {name}_waiting {sym} x={wx} y={round(y + bh + 4)} hidden noinput")
    assert y + bh + 4 + size[1] <= 436, (name, box)


def done_sign_at(box, others, size):
    """Where a sign `size` telling of the object at `box` stands in its room: under it, over it or
    beside it, the nearest place of those clear of every other object (`others`) and of the bars."""
    x, y, bw, bh = box
    sw, sh = size
    spots = [(x + (bw - sw) / 2, y + bh + 4), (x + (bw - sw) / 2, y - sh - 4), (x - sw - 4, y + (bh - sh) / 2),
             (x + bw + 4, y + (bh - sh) / 2)]
    spots += [(px, py) for py in range(46, 437 - sh, 6) for px in range(10, 725 - sw, 6)]

    def clear(px, py):
        return 10 <= px and px + sw <= 724 and 46 <= py and py + sh <= 436 and not any(
            px < ox + ow and ox < px + sw and py < oy + oh and oy < py + sh for ox, oy, ow, oh in others)
    fits = [(round(px), round(py)) for px, py in spots if clear(px, py)]
    assert fits, box
    return min(fits, key=lambda p: abs(p[0] + sw / 2 - x - bw / 2) + abs(p[1] + sh / 2 - y - bh / 2))


# The boards stand in their rooms, entered through their gates: their places there hidden (BOARDS),
# but those whose gates open on a tap alone, entered from their rooms as well: the dials in Room 1,
# the rings' board in Room 3, the token board in Room 6 and the block board in Room 9, whose dark
# slots beside their slabs took no tap (the timed board waits for its wheel's items).
OPEN_BOARDS = {("zoom91", 1), ("zoom93", 3), ("zoom92", 6), ("zoom95", 9)}
for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    names = [o["name"] for o in room["objects"]]
    zooms = [level_art.number(n, "zoom") for n in names if n.startswith("zoom") and n not in BOARDS]
    for name in names:
        # The rings' board stands open to a tap in its room too, where its dark panel looked
        # tappable and took none (its Back returns to the room it was opened from); so do the boards
        # of Rooms 1, 6 and 9.
        if name in BOARDS and s != 4:
            level_art.render_spot(w, name, places[name], "" if (name, s) in OPEN_BOARDS else "hidden")
    if s == 4:
        # The chain trap's hall: its ways first, under the trap, whose buttons stand over the
        # doorways' feet. The doorway on keeps its way hidden, taking no tap and naming no room: the
        # trap, armed on every arrival, is the way on (its crossing or its skip).
        mark = len(out)
        level_art.render_ways(w, room, places)
        out[mark:] = [line + " hidden" if " main5" in line and "hidden" not in line else line for line in out[mark:]]
    if s == 1:
        for door in ("door1", "door2"):
            (x, y), (pw, ph) = ART[f"main1.{door}.open"]["at"], ART[f"main1.{door}.open"]["size"]
            w(f"    shape _ picture picture={level_art.render_picture(f'main1.{door}.open')} x={x} y={y} w={pw} h={ph} "
              "noinput")
        for door in ("door1", "door2"):
            level_art.render_place(w, door, f"{door.title()}Shut", places[door], " noinput")
        # What the colours' gate opened, named for a moment as it sends the player back here (the
        # controller's): the panels and doors it opens stood open with nothing said.
        for name in OPENED_WORDS:
            w(f"    place {name.lower()} {name}Words x=110 y=372 hidden noinput")
    # A hot-spot over each object's rendered box, none where a gate's copy carries it; a hot-spot
    # the room hides once done with bears the spent seal there.
    for z in zooms:
        if z not in GATES:
            level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"])
    R.lying(zooms, label, LYING)
    # Signs tell a room's like objects apart.
    for name in [f"zoom{z}" for z in zooms if f"zoom{z}" in SIGN_OF]:
        level_art.room_sign(w, SIGN_OF[name], *sign_at(name, places[name]))
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself;
    # a gate's copy carries the way into it, a copy holding a way on lets it take presses. The
    # ladder, once set, stands before the wall and what hangs on it: its copy comes last.
    for z in sorted(zooms, key=lambda z: z == 67):
        if z in GATES:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy")
        elif z in (76, 77):
            # The door's leaves, which the level's code opens in the room itself.
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", " noinput nochildinput")
        elif z in COPIED and z in R.clips:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", " noinput" if z in WAY_IN or z == 67 else " noinput nochildinput")
    # The spent seals over the copies, whose opened hollows would hide them in part: the tick alone,
    # also where the item taken lay in two rooms (the mask), as an item drawn beside it read as one
    # still lying there once it was in the bag or used up.
    level_art.render_spent_marks(w, [z for z in zooms if z not in GATES], places, SPENT)
    if s != 4:
        level_art.render_ways(w, room, places)
    else:
        # Over the hall and what stands in it, the trap and its words; the rings' board on the
        # hall's wall over it, shown once the trap has been crossed (the controller's).
        w("    place under2 ChainTrap x=0 y=0")
        level_art.render_spot(w, "zoom93", places["zoom93"])
    if s == 8:
        # Room 8's mask niche, emptied (its mask taken here or in Room 7, one and the same), took no
        # tap: a place under its hot-spot, reached once that is hidden, answers with where the mask is.
        answering_place(NICHE50, places["zoom50"], "Niche50Words", NICHE50_SIGN, under="zoom50")
    if s == 7:
        # Room 7's dark slot is its timed board's, opened through the wheel beside it once both its
        # holes are filled: a place over it answers a tap with that, where it took none.
        answering_place(SLOT94, places["zoom94"], "Slot94Words", SLOT94_SIGN)
    # A solved board's panel, the gate it opened here, once it holds nothing more bears the done
    # tick and says so at a tap (the controller's), through a place under the gate's copy, which
    # takes taps there only once the copy's way in is hidden. The tick and the words stood on the
    # board's dark box beside it, which the first player never took for the board, while the panel
    # he had solved showed nothing. Room 1's gate, opened on nothing, bears its own tick.
    for spot, place in BOARD_DONE.items():
        gate = next((g for g, b in GATES.items() if f"zoom{b}" == spot and IN_ROOM[f"zoom{g}"] == label), None)
        if (spot, s) not in OPEN_BOARDS or gate is None or not REWARDS.get(gate, ([], []))[0]:
            continue
        box = places[f"zoom{gate}"]
        x, y, bw, bh = box
        line = f"    place {place} Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0"
        out.insert(next(i for i in range(len(out) - 1, -1, -1) if out[i].startswith(f"    place puz{gate} ")), line)
        others = [b for n, b in places.items() if b and n != f"zoom{gate}"]
        sx, sy = done_sign_at(box, others, BOARD_DONE_SIGN)
        w(f"    place {place}_waiting BoardDoneWords x={sx} y={sy} hidden noinput")
        level_art.spent_mark(w, spot, (x, y, 1), (bw, bh), avoid=others, name=f"{place}_done", suffix=" hidden")
    if s == 10:
        # The ladder's card on the floor at the foot of the stand it tells of, beside it: at the top
        # right it floated over the chains on the wall; on the stand's foot it covered the stand the
        # ladder goes in.
        sx, sy, sw, sh = places["zoom67"]
        HINT36 = (round(sx + sw + 10), round(sy + sh - 44))
        w(f"    place mcHint_36 Hint x={HINT36[0]} y={HINT36[1]}")
        assert sx + sw < HINT36[0] and HINT36[0] + 44 <= 730 and HINT36[1] + 44 <= sy + sh, places["zoom67"]
    # Over each object whose close-up takes items, its refusal sign in the room (hidden): an item
    # it does not take, let go over it here, shows it (the controller's), as it would up close.
    level_art.room_refusal_signs(w, SPEC, zooms, places, skip=GATES, room=label)

# The clips a close-up shows as they stand where it shows their objects beside its own: the
# room's copies, placed by the kit (neighbour_copies), taking no presses, so a wheel's holes keep
# their marks and its items and a chest opens up close as in the room. Not the gates (their copies
# carry the way into their close-ups), the clips whose end leads on to a scene, nor the last door.
NEIGHBOURS = sorted(COPIED - {level_art.number(c, "puz") for c in level_art.ways_opened(SPEC)})
# The gates and Room 11's doors whose renders draw their state (open, filled) stand as they are too,
# each a copy of the room's without the way into its close-up (beside_copy): Room 7's diamond seal
# stood empty beside the chests once its gems were in, and each door shut beside the other open.
GATES_BESIDE = sorted(m for m in set(GATES) | {76, 77} if m in R.clips and R.changes(m))
# Each a copy of the room's copy with its layers from its own close-up's render (beside_copy,
# without what the room's copy alone carries: a hot-spot, a way on): the room's layers, scaled up,
# drew Room 7's opened eye chest as a blurred block cut square under Room 8's close-ups.
BESIDE = sorted(set(NEIGHBOURS) | set(GATES_BESIDE))


def neighbour_states(n):
    """On close-up n, what its gate neighbours (the gates its render shows at its edges) look like
    once open, each hidden as `nb_puz<M>` until the controller shows it by M's gate flag: M's opened
    layer from its own close-up, or the hollow its face opens onto, laid where n's view shows M.
    The other neighbours are copies of the room's (BESIDE)."""
    for name, box in sorted(ART[f"zoom{n}"]["places"].items()):
        m = level_art.number(name, "zoom") if name.startswith("zoom") else None
        if not box or not m or m == n or m not in R.clips or m in BESIDE:
            continue
        state = next((st for st in ("open", "filled") if f"zoom{m}.{st}" in ART), None)
        if not state and m not in RECESSED:
            continue
        at = R.seen(n, m)
        if not at:
            continue
        fx, fy, k = at
        sym = f"Nb{n}_{m}"
        if state:
            (x, y), (pw, ph) = ART[f"zoom{m}.{state}"]["at"], ART[f"zoom{m}.{state}"]["size"]
            NB_SYMBOLS.append(f"symbol {sym} autoplay=no")
            NB_SYMBOLS.append(f"  shape _ picture picture={level_art.render_picture(f'zoom{m}.{state}')} "
                              f"x={fx(x):.1f} y={fy(y):.1f} w={pw * k:.1f} h={ph * k:.1f} noinput")
        else:
            mid = PANEL_MID if R.prop(m) == "panel" else R.middle(m)
            (x0, y0), (x1, y1) = R.stage(m, -0.45, mid + 0.3), R.stage(m, 0.45, mid - 0.3)
            lines = []
            keep = out[:]
            recess_lines(lines.append, 0, 0, x1 - x0, y1 - y0)
            NB_SYMBOLS.append(f"symbol {sym} autoplay=no")
            NB_SYMBOLS.extend(level_art.laid_lines(lines, fx(x0), fy(y0), k))
            assert out == keep
        w(f"    place nb_puz{m} {sym} x=0 y=0 hidden noinput")


NB_SYMBOLS = []
CLOSE_SIGNS = {}  # {close-up: (the lines of the sign its object bears there, its (x, y, d))}
ZOOMS = list(range(1, 81)) + list(range(91, 96))
for z in ZOOMS:
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE, sym="Puz{}Nb")
    if z <= 80:
        neighbour_states(z)
    box = R.box(z)
    level_art.closeup_back(w, BTN)
    if z in HINTS:
        # A board's hint and its clue lamp stand under its video button, clear of both strips.
        level_art.closeup_hint(w, HINTS[z], z in SKIPS, by_skip=(580, 300))
    if z in LYING:
        k = round(min(2.0, max(1.0, box[2] / 160)), 2)
        for path, item in LYING[z]:
            x, y = R.lying_at(z, view, k)
            w(f"    place {path} Item frame={item} stop x={x} y={y} sx={k} sy={k}")
    elif z in SKIPS:
        # The blocks' tall board stands higher, so that its rule's plate fits under it. The dials lie
        # on their box's face and their rule under it, wide and low: over Room 1's star panel beside
        # them and the box's foot, they stood over the room's objects.
        board_at, rule_at, bulb_at = ((236, 142), (150, 400), (124, 408)) if z in RULE_CLEAR else \
            ((160, 48 if z == 95 else 90), (130, 356), (98, 372))
        w(f"    place puz{z} Puz{z} x={board_at[0]} y={board_at[1]}")
        # What a move does and what the goal is, in words under the board (`rule`: a board asleep
        # till its clue hides it with its controls).
        w(f"    place rule {RULE_OF[z]} x={rule_at[0]} y={rule_at[1]} noinput")
        if RULE_OF[z] != "BlockRule":
            w(f"    place bulb BulbMark x={bulb_at[0]} y={bulb_at[1]} noinput")
        if view in WAITS:   # in the rule's place, which sleeps with the board's controls
            w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[view])} x=170 y=371 noinput")
        w("    place hint ClueToggle x=640 y=298")
        level_art.skip_panel(w, SKIPS[z], BTN)
        if z in OFFERS:
            level_art.challenge_offer(w, z)
    elif z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    # The sign it bears in its room, over its clip: under it, an opened hollow was drawn over the
    # sign it opened by (the moon panel of room 1, the sun chest of room 6).
    if view in SIGN_OF and z not in SKIPS:
        mark = len(out)
        level_art.room_sign(w, SIGN_OF[view], *sign_at(view, box))
        CLOSE_SIGNS[view] = (out[mark:], sign_at(view, box))
    if z in LOCKS:
        x, y = level_art.render_beside(box, 86, 60)
        w(f"    place lock1 LockButton x={x} y={y}")
    if z in TAPS:
        # The bar under a pad says what it counts, or it reads as part of the wall.
        x, y = level_art.render_under(box, 200, 16, bottom=380)
        w(f"    place loadMc {BAR_OF.get(z, 'Progress')} x={x} y={y}")
        w(f"    place barwords BarWords x={x - 5} y={y + 22} noinput")
    if z in LOCKS and PUZ[f"puz{z}"]["lock"]["clue"]:
        code_source(z, 24, 292)
    if z in CUT_AT:
        # The code of the lock that opens on it alone, cut under this object, its lock beside it.
        x, y = level_art.render_under(box, 300, 40, bottom=440)
        level_art.view_clue(w, level_art.answer(PUZ[f"puz{CUT_AT[z]}"]), box=(x, y, 300))
        lock_badge(CUT_AT[z], 24, 292)
    if z in CUT_AT.values():
        # A lock that opens on its code alone, cut in another object of its room: that object
        # small with its room, as every lock whose code lies elsewhere shows it, and words saying
        # so, for no sign says it waits: the first player found the eye chest bare and its code
        # nowhere. The words go once it is open (the controller's).
        at = next(c for c, n in CUT_AT.items() if n == z)
        badge_object(at, badge_plate(24, 292, level_art.room_of(SPEC, f"zoom{at}")))
        w(f"    place codeat {level_art.unarmed_symbol(*CODE_AT[z])} x=220 y=110 noinput")
    if z in LOCKS and not PUZ[f"puz{z}"]["lock"]["clue"] and z not in HINTS and z not in CUT_AT.values():
        # A lock that opens on its code alone and has no hint: the code is cut under it, or no
        # player finds it but by trying its wheels' thousands of settings.
        x, y = level_art.render_under(box, 400, 40, bottom=440)
        level_art.view_clue(w, level_art.answer(PUZ[f"puz{z}"]), box=(x, y, 400))
        # Its plate named, so that the code and its plate go once the chest is open (the controller's).
        assert out[-2].startswith("    shape _ rect "), out[-2]
        out[-2] = out[-2].replace("shape _ rect", "shape clueplate rect", 1)
    if z in CLUES and f"puz{z}" not in PUZ and z not in GATES:
        # Cut on its stone's face: the clue on a plate of its own, whose lock it is beside it.
        cx, cy = R.stage(z, 0.0, R.middle(z))
        level_art.view_clue(w, IN_PLACE.get(z, CLUES[z]), "#F4E6C0", (cx - 150, cy - 20, 300), shows=PART.get(z, ""))
        if z in CLUE_LOCK:
            lock_badge(CLUE_LOCK[z], 24, 292)
for i in range(1, 11):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    if i == 3:
        w("    place lion Lion x=290 y=130")
    elif i in (2, 4, 5, 6, 7, 8, 9, 10):
        w(f"    place cp{i} Cp{i} x=250 y=130")
    else:
        w("    place page CluePage x=250 y=130 noinput")
        w(f"    text clue x=270 y=200 w=260 h=60 size=20 bold align=center colour=#2B2116 noinput \"{ITEM_CLUES[f'iner{i}']}\"")
    if f"iner{i}" in ITEM_LOCK:
        lock_badge(ITEM_LOCK[f"iner{i}"], 24, 292)
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 22, LAST, flyer="overlaps")
# A board's goal plate keeps clear of the neighbours its close-up shows at its edges.
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in SKIPS})
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
# The ladder's stand takes it up close as well as in main10 (the controller's rule): its refusal
# sign there too.
UP_CLOSE = [dict(d, view="zoom67") for d in SPEC["drops"] if d["view"] == "main10" and d["target"] == "puz67"]
assert UP_CLOSE
level_art.refusal_signs(out, level_art.Spec(dict(SPEC.d, drops=SPEC["drops"] + UP_CLOSE), SPEC.clip), 22, locks=True)
# A lock still waiting for its clue says where that clue lies.
UNARMED_TEXTS.update(level_art.sign_waiting_locks(out, SPEC, 22, level_art.hint_cards(SPEC, CARD_OVERRIDES, True, True)))
PAIR_LINES = []
UNARMED_TEXTS.update(level_art.unarmed_signs(PAIR_LINES.append, {f"puz{n}": wait for n, wait in CODE_AT.items()}))
# The chest whose code the lion's pieces give, when all are found: its sign names every room they
# lie in, as its badges do; "look at this item from Room 5" sent the first player to Room 5 alone,
# where the pieces' own view named Room 6.
LION_LOCK = ITEM_LOCK["iner3"]
LION_ROOMS = tuple(sorted({level_art.room_of(SPEC, f"zoom{found_in(i)}") for i in LION_PIECES}))
if len(LION_ROOMS) > 1:
    SET32 = ("set", LION_ROOMS, LION_PIECES[0])
    AT32 = next(i for i, line in enumerate(out) if line.startswith(f"    place puz{LION_LOCK}_unarmed "))
    OLD32 = out[AT32].split()[2]
    out[AT32] = out[AT32].replace(f" {OLD32} ", f" {level_art.unarmed_symbol(*SET32)} ")
    # The one-room sign, placed nowhere else now, goes with its words.
    if not any(f" {OLD32} " in line for line in out if not line.startswith("symbol ")):
        head = out.index(next(line for line in out if line.startswith(f"symbol {OLD32} ")))
        end = next(i for i in range(head + 1, len(out)) if not out[i].startswith("  "))
        del out[head:end]
        UNARMED_TEXTS.pop(OLD32)
    UNARMED_TEXTS.update(level_art.unarmed_signs(PAIR_LINES.append, {f"puz{LION_LOCK}": SET32}))
# A lock whose clue bears its own sign draws that sign beside its words and names it: "its clue is
# in Room 1" left the first player among Room 1's panels, the clue one of them.
SIGNED_CLUE_WORDS = [
    "Not ready: its clue bears this sign, in {room}.", "غير جاهز: دليله يحمل هذه العلامة، في {room}.",
    "Ikke klar: ledetråden bærer dette tegn, i {room}.", "Pas prêt : son indice porte ce signe : {room}.",
    "Noch nicht bereit: der Hinweis trägt dieses Zeichen, in {room}.",
    "Δεν είναι έτοιμο: το στοιχείο του έχει αυτό το σήμα: {room}.",
    "Non è pronto: l'indizio porta questo segno: {room}.", "まだ使えない：手がかりはこの印のもの。{room} に。",
    "아직 안 됩니다: 단서에 이 표시가 있어요. {room}에 있어요.", "Belum sedia: petunjuknya bertanda ini, di {room}.",
    "Jeszcze nie: wskazówka ma ten znak, w: {room}.", "Ainda não: a pista tem este sinal, em: {room}.",
    "Пока нельзя: на подсказке этот знак, здесь: {room}.", "Aún no: su pista lleva este signo, en: {room}.",
    "Inte redo: ledtråden bär det här tecknet, i {room}.", "Henüz değil: ipucunda bu işaret var, şurada: {room}.",
    "Chưa được: manh mối mang dấu này, ở {room}."]
for i, line in enumerate(out):
    # The kit words a clue in the lock's own room as shown there ("Shownhere"); the sign says which.
    m = re.match(r"^    place puz(\d+)_unarmed (Unarmed(?:Clue|Shownhere)([\d_]+)) ", line)
    if not m:
        continue
    n, plain, rooms = int(m.group(1)), m.group(2), m.group(3)
    sign = SIGN_OF.get(f"zoom{n}")
    clue_views = [z for z, lock in CLUE_LOCK.items() if lock == n and not isinstance(z, str)]
    if not sign or not clue_views or any(SIGN_OF.get(f"zoom{z}") != sign for z in clue_views):
        continue
    sym = f"UnarmedSign{sign.title()}{rooms}"
    x = float(line.split(" x=")[1].split()[0])
    out[i] = line.replace(f" {plain} ", f" {sym} ").replace(
        f" x={line.split(' x=')[1].split()[0]} ", f" x={round(x + level_art.SIGN_ITEM + 4)} ")
    if sym in UNARMED_TEXTS:
        continue
    head = next(line for line in out if line.startswith(f"symbol {plain} "))
    high = int(head.split(" h=")[1].split()[0])
    PAIR_LINES.append(head.replace(f"symbol {plain} ", f"symbol {sym} "))
    y = (high - level_art.SIGN_ITEM) // 2
    PAIR_LINES.append(f"  shape _ rect x={-level_art.SIGN_ITEM - 4} y={y} w={level_art.SIGN_ITEM} h={level_art.SIGN_ITEM} "
                      "radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
    level_art.room_sign(PAIR_LINES.append, sign, -level_art.SIGN_ITEM, y + 4, level_art.SIGN_ITEM - 8, "  ")
    named = [int(r) for r in rooms.split("_")]
    UNARMED_TEXTS[sym] = [t.format(room=j.join(r.format(k) for k in named))
                          for t, r, j in zip(SIGNED_CLUE_WORDS, caption_blocks.ROOM, caption_blocks.ROOM_JOIN)]
# The plain signs now placed nowhere go with their words.
for plain in [s for s in list(UNARMED_TEXTS) if s.startswith(("UnarmedClue", "UnarmedShownhere"))]:
    if not any(f" {plain} " in line for line in out if not line.startswith("symbol ")):
        head = out.index(next(line for line in out if line.startswith(f"symbol {plain} ")))
        end = next(i for i in range(head + 1, len(out)) if not out[i].startswith("  "))
        del out[head:end]
        UNARMED_TEXTS.pop(plain)
HEAD52 = level_art._timeline_head(out)
out[HEAD52:HEAD52] = PAIR_LINES


def clear_of_waiting():
    """A press panel's sign over it moves to its face's top corner where the sign saying what the
    panel waits for came to stand on it: room 3's star panel read as bearing no sign."""
    heads = {line.split()[1]: line for line in out if line.startswith("symbol Unarmed")}
    for view, (lines, (x, y, d)) in CLOSE_SIGNS.items():
        start = out.index(f"  frame {view}")
        end = next((i for i in range(start + 1, len(out)) if out[i].startswith("  frame ")), len(out))
        placed = next((out[i].split() for i in range(start, end) if "_unarmed Unarmed" in out[i]), None)
        if not placed:
            continue
        num = {k: float(v) for k, v in (t.split("=") for t in placed if t[:2] in ("x=", "y="))}
        head = dict(t.split("=") for t in heads[placed[2]].split() if t[:2] in ("w=", "h="))
        left = level_art.SIGN_ITEM + 4 if "place _ Slot" in "\n".join(out[out.index(heads[placed[2]]):][:8]) else 0
        sx, sy, sw, sh = num["x"] - left, num["y"], float(head["w"]) + left, float(head["h"])
        def meets(x, y, d):
            return x < sx + sw and sx < x + d and y < sy + sh and sy < y + d
        if not meets(x, y, d):
            continue
        bx, by, _, _ = R.box(level_art.number(view, "zoom"))
        at = (round(bx + 8), round(by + 6), 30)
        assert not meets(*at), f"{view}: its sign meets its waiting sign"
        i = next(i for i in range(start, end) if out[i:i + len(lines)] == lines)
        moved = []
        level_art.room_sign(moved.append, SIGN_OF[view], *at)
        out[i:i + len(lines)] = moved


clear_of_waiting()


def neighbour_signs():
    """On each close-up, the sign each neighbour at its edge bears, where its own close-up draws it,
    as the room shows it: up close the orbs and chests beside the object stood bare, and the first
    player lost which was which."""
    for n in range(1, 81):
        view = f"zoom{n}"
        shown_at = ART[view]["places"]
        drawn = []
        for name, box in sorted(shown_at.items()):
            if not box or name == view or name not in CLOSE_SIGNS:
                continue
            at = R.seen(n, level_art.number(name, "zoom"))
            if not at:
                continue
            fx, fy, k = at
            x, y, d = CLOSE_SIGNS[name][1]
            sx, sy, sd = fx(x), fy(y), d * k
            # Only where it lies whole on the neighbour as shown, on the stage, left of the strip.
            bx, by, bw, bh = box
            if not (max(0, bx) <= sx and sx + sd <= min(722, bx + bw) and max(44, by) <= sy and sy + sd <= min(480, by + bh)):
                continue
            level_art.room_sign(drawn.append, SIGN_OF[name], round(sx, 1), round(sy, 1), round(sd, 1))
            SIGNED_BESIDE.setdefault(view, set()).add(name)
        if not drawn:
            continue
        start = out.index(f"  frame {view}")
        at = start + 1
        while out[at].startswith("    ") and (f"art_{view}" in out[at] or " nb_puz" in out[at]
                                              or re.match(r"    place puz\d+ Puz\d+(Copy|Nb) .* nochildinput$", out[at])):
            at += 1
        out[at:at] = drawn


SIGNED_BESIDE = {}
neighbour_signs()
# Room 1's orb alcoves, up close, show the orbs beside them signed as the room does.
for view, beside in {"zoom2": {"zoom3"}, "zoom3": {"zoom2", "zoom4"}, "zoom4": {"zoom3"}}.items():
    assert beside <= SIGNED_BESIDE.get(view, set()), (view, SIGNED_BESIDE.get(view))
# The neighbours' done states the close-ups place (neighbour_states), as symbols of their own.
for line in NB_SYMBOLS:
    w(line)
R.beside_copies(out, {n: R.neighbours(n, BESIDE) for n in ZOOMS}, level_art.WAITING_AREA, re.compile(r"\s+(place zoom\d+ Place |button main\d+ |place main\d+_to )"))


# A press panel opened on a hollow: the hollow covers every stone its face has cut (the buttons q..
# stand on them), so none peeks out round it.
for n in sorted(RECESSED & set(TAPS)):
    body = out[out.index(next(line for line in out if line.startswith(f"symbol Puz{n} "))) + 1:]
    body = body[:next(i for i, line in enumerate(body) if line.startswith("symbol "))]
    hole = next(line for line in body if line.startswith("  shape opening rect "))
    hx, hy, hw, hh = (float(hole.split(f" {k}=")[1].split()[0]) for k in ("x", "y", "w", "h"))
    boxes = list(button_boxes(body))
    assert boxes, n
    assert all(hx <= x and hy <= y and x + bw <= hx + hw and y + bh <= hy + hh for x, y, bw, bh in boxes), (n, hole)
# Room 5's door lever reads in its slot, brighter than the kit's faint item.
assert all(" alpha=0.7 " in line for line in out if line.startswith("  place _ Item frame=27 stop ") and " span=1..1" in line)
# No lock's close-up shows its own code: the first player read zoom80's, cut under its wheels.
for n in LOCKS:
    start = out.index(f"  frame zoom{n}")
    end = next(i for i in range(start + 1, len(out)) if out[i].startswith("  frame "))
    code = level_art.answer(PUZ[f"puz{n}"])
    assert not [line for line in out[start:end] if line.lstrip().startswith("text ")
                and code.replace(" ", "") in line.split('"')[-2].replace(" ", "")], f"zoom{n} shows its code"
# A lock whose code another chest shows once open, or another object bears cut, shows that one's
# picture: the first player, at the two eye chests, found no place for either's code.
for at, n in [(z, n) for z, n in SERVES.items() if z in LOCKS] + list(CUT_AT.items()):
    start = out.index(f"  frame zoom{n}")
    end = next(i for i in range(start + 1, len(out)) if out[i].startswith("  frame "))
    assert any(f" picture={level_art.render_picture(f'zoom{at}')} x=30 y=302 " in line for line in out[start:end]), (n, at)
# A lock whose code lies in parts in several rooms names each of them beside it.
for n in set(CLUE_LOCK.values()) & set(LOCKS):
    start = out.index(f"  frame zoom{n}")
    end = next(i for i in range(start + 1, len(out)) if out[i].startswith("  frame "))
    rooms = {level_art.room_of(SPEC, f"zoom{z}") for z, m in CLUE_LOCK.items() if m == n}
    named = {int(line.split("WordRoom")[1].split()[0]) for line in out[start:end] if " WordRoom" in line}
    assert rooms <= named, (n, rooms, named)
# Exactly the items that open at a press bear the look sign in the bag.
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)
# No mark is green, the tiles' own icon's colour.
assert level_art.OWN_MARK_COLOURS[GREEN] not in "\n".join(out), "a green mark"
# No opened object is a gold-rimmed box: each is a hollow in its stone (recess).
assert not [line for line in out if " opening rect " in line and "line=#D8AE48" in line]
# A code a lock shows of another lock, that lock small under it with its room named, once it is
# open, as every code of the level names its lock: written here, where the badges can be drawn.
for n, m in SHOWS_CODE_OF.items():
    mark = len(out)
    word, ww, _ = level_art.ROOM_WORD
    lock_badge(m, round((300 - 84 - ww) / 2), 150, indent="  ")
    badge = [f"{line} on=10" for line in out[mark:]]
    pic = next(i for i, line in enumerate(badge) if line.startswith("  shape _ picture "))
    badge[pic] = badge[pic].replace("  shape _ picture ", "  shape codefor picture ", 1)
    del out[mark:]
    head = out.index(next(line for line in out if line.startswith(f"symbol Puz{n} ")))
    at = next(i for i in range(head + 1, len(out)) if out[i].startswith("  text clue "))
    out[at + 1:at + 1] = badge
# The ladder's cloth goes with the ladder: nothing of it is drawn apart from what is taken.
for n, (items, _) in REWARDS.items():
    if items == [LADDER_ITEM]:
        for copy in ("", "Copy"):
            body = out[out.index(next(line for line in out if line.startswith(f"symbol Puz{n}{copy} "))) + 1:]
            body = body[:next(i for i, line in enumerate(body) if not line.startswith("  "))]
            assert not any("fill=#E9DCB5" in line for line in body), (n, copy)
            assert sum(" LadderOnCloth " in line for line in body) == 1, (n, copy)
# Room 2's panel with the board's sign is that board's clue, seen once looked at, and nothing on it
# answers a tap: over it, what its look did and where that board is, or its knob read as waiting for
# something the first player never found.
AT27 = out.index("  frame zoom27")
END27 = next(i for i in range(AT27 + 1, len(out)) if out[i].startswith("  frame "))
ux, uy = level_art.render_under(R.box(27), 320, 54, over=True)
out.insert(END27, f"    place seen27 Seen27Words x={ux} y={uy} noinput")
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them; the trap's message is level 22's own.
from caption_blocks import intro, items_looked_at, named_title, shell, shipped, table, worded  # noqa: E402

l1 = shipped(1)
l4 = shipped(4)
TITLE = ["The Chain Halls", "قاعات السلاسل", "Kædehallerne", "Les salles des chaînes", "Die Kettenhallen",
         "Οι αίθουσες των αλυσίδων", "Le sale delle catene", "鎖の広間", "사슬의 전당", "Dewan Rantai",
         "Sale łańcuchów", "Os salões das correntes", "Залы цепей", "Las salas de las cadenas", "Kedjesalarna",
         "Zincir Salonları", "Những sảnh xích"]
HIT = ["A chain knocked you back.", "أعادتك سلسلة إلى الوراء.", "En kæde slog dig tilbage.",
       "Une chaîne vous a renvoyé en arrière.", "Eine Kette hat dich zurückgeworfen.",
       "Μια αλυσίδα σε πέταξε πίσω.", "Una catena ti ha respinto indietro.", "鎖に打たれて押し戻された。",
       "사슬에 맞아 뒤로 밀려났다.", "Rantai menolak anda ke belakang.", "Łańcuch odrzucił cię do tyłu.",
       "Uma corrente derrubou você para trás.", "Цепь отбросила тебя назад.", "Una cadena te hizo retroceder.",
       "En kedja slog dig tillbaka.", "Bir zincir seni geri savurdu.", "Một sợi xích hất bạn lùi lại."]
# What struck him, by its lamp ({k}), in the life panel under HIT.
KNOCK_WORDS = [
    "Struck under lamp {k}: it was red.", "ضُرب تحت المصباح {k}: كان أحمر.", "Ramt under lampe {k}: den var rød.",
    "Frappé sous la lampe {k} : elle était rouge.", "Getroffen unter Lampe {k}: Sie war rot.",
    "Χτυπήθηκε κάτω από τη λάμπα {k}: ήταν κόκκινη.", "Colpito sotto la lampada {k}: era rossa.",
    "ランプ{k}の下で打たれた。赤だった。", "램프 {k}번 아래에서 맞았어요: 빨강이었어요.",
    "Dipukul di bawah lampu {k}: ia merah.", "Trafiony pod lampką {k}: była czerwona.",
    "Atingido sob a lâmpada {k}: estava vermelha.", "Удар под лампой {k}: она была красной.",
    "Golpeado bajo la lámpara {k}: estaba roja.", "Träffad under lampa {k}: den var röd.",
    "{k}. lambanın altında çarpıldı: kırmızıydı.", "Bị đánh dưới đèn {k}: nó đang đỏ."]
# A press while he walks: too early, it does nothing.
EARLY_WORDS = [
    "Too early: he is still walking. Press once he has stopped.",
    "مبكر جدًا: ما زال يمشي. اضغط حين يتوقف.",
    "For tidligt: han går stadig. Tryk, når han står stille.",
    "Trop tôt : il marche encore. Appuyez une fois qu'il s'est arrêté.",
    "Zu früh: Er geht noch. Drücke, sobald er steht.",
    "Πολύ νωρίς: ακόμα περπατά. Πάτα μόλις σταματήσει.",
    "Troppo presto: sta ancora camminando. Premi quando si è fermato.",
    "早すぎる。まだ歩いている。止まってから押そう。",
    "너무 일러요. 아직 걷는 중이에요. 멈춘 뒤에 누르세요.",
    "Terlalu awal: dia masih berjalan. Tekan setelah dia berhenti.",
    "Za wcześnie: on jeszcze idzie. Naciśnij, gdy stanie.",
    "Cedo demais: ele ainda está andando. Toque quando ele parar.",
    "Слишком рано: он ещё идёт. Нажмите, когда он остановится.",
    "Demasiado pronto: aún camina. Pulsa cuando se haya parado.",
    "För tidigt: han går fortfarande. Tryck när han har stannat.",
    "Çok erken: hâlâ yürüyor. Durduktan sonra bas.",
    "Sớm quá: anh ấy vẫn đang đi. Bấm khi anh ấy đã dừng."]
# The trap guide's words while the runner waits for step k: its number, the part before the colon
# (the rule after it being on the rule card from the start).
STEP_ON = [
    "Step {k} of 6: press {arrow} when the ringed lamp {k} is green. You wait under lamp {p}: it strikes you when lamp {p} is red.",
    "الخطوة {k} من 6: اضغط {arrow} حين يكون المصباح {k} المطوّق أخضر. أنت تنتظر تحت المصباح {p}: يضربك حين يكون المصباح {p} أحمر.",
    "Trin {k} af 6: tryk {arrow}, når den indkredsede lampe {k} er grøn. Du venter under lampe {p}: den rammer dig, når lampe {p} er rød.",
    "Étape {k} sur 6 : appuyez sur {arrow} quand la lampe {k} cerclée est verte. Vous attendez sous la lampe {p} : elle vous frappe quand la lampe {p} est rouge.",
    "Schritt {k} von 6: Drücke {arrow}, wenn die umrandete Lampe {k} grün ist. Du wartest unter Lampe {p}: Sie trifft dich, wenn Lampe {p} rot ist.",
    "Βήμα {k} από 6: πάτα {arrow} όταν η κυκλωμένη λάμπα {k} είναι πράσινη. Περιμένεις κάτω από τη λάμπα {p}: σε χτυπά όταν η λάμπα {p} είναι κόκκινη.",
    "Passo {k} di 6: premi {arrow} quando la lampada {k} cerchiata è verde. Aspetti sotto la lampada {p}: ti colpisce quando la lampada {p} è rossa.",
    "6歩中{k}歩目：丸で囲んだランプ{k}が緑のときに{arrow}を押そう。今はランプ{p}の下で待っている。ランプ{p}が赤になると打たれる。",
    "6걸음 중 {k}걸음: 동그라미 친 램프 {k}번이 초록일 때 {arrow} 버튼을 누르세요. 지금은 램프 {p}번 아래에서 기다려요. 램프 {p}번이 빨강이면 맞아요.",
    "Langkah {k} daripada 6: tekan {arrow} apabila lampu {k} yang dibulatkan hijau. Anda menunggu di bawah lampu {p}: ia memukul anda apabila lampu {p} merah.",
    "Krok {k} z 6: naciśnij {arrow}, gdy zakreślona lampka {k} jest zielona. Czekasz pod lampką {p}: uderza cię, gdy lampka {p} jest czerwona.",
    "Passo {k} de 6: toque em {arrow} quando a lâmpada {k} circulada estiver verde. Você espera sob a lâmpada {p}: ela atinge você quando a lâmpada {p} está vermelha.",
    "Шаг {k} из 6: нажмите {arrow}, когда обведённая лампа {k} зелёная. Вы ждёте под лампой {p}: бьёт, когда лампа {p} красная.",
    "Paso {k} de 6: pulsa {arrow} cuando la lámpara {k} rodeada esté verde. Esperas bajo la lámpara {p}: te golpea cuando la lámpara {p} está roja.",
    "Steg {k} av 6: tryck {arrow} när den inringade lampan {k} är grön. Du väntar under lampa {p}: den träffar dig när lampa {p} är röd.",
    "Adım {k}/6: daire içindeki {k}. lamba yeşilken {arrow} düğmesine bas. {p}. lambanın altında bekliyorsun: {p}. lamba kırmızıyken sana çarpar.",
    "Bước {k}/6: bấm {arrow} khi đèn {k} được khoanh tròn có màu xanh. Bạn đang chờ dưới đèn {p}: nó đánh trúng bạn khi đèn {p} màu đỏ."]
# While he walks step k, the press that comes next, as he sets off: the lamp he stops under and the
# arrow and lamp of the next step, so it is read before he stops (step 2's words came too late).
RUN_WORDS = [
    "He walks to lamp {k} and stops under it. The moment he stops, press {next} while lamp {n} is green.",
    "يمشي إلى المصباح {k} ويتوقف تحته. لحظة يتوقف، اضغط {next} والمصباح {n} أخضر.",
    "Han går hen til lampe {k} og stopper under den. Så snart han står, tryk {next}, mens lampe {n} er grøn.",
    "Il marche jusqu'à la lampe {k} et s'arrête dessous. Dès qu'il s'arrête, appuyez sur {next} quand la lampe {n} est verte.",
    "Er geht zu Lampe {k} und hält darunter. Sobald er steht, drücke {next}, solange Lampe {n} grün ist.",
    "Περπατά ως τη λάμπα {k} και σταματά από κάτω. Μόλις σταματήσει, πάτα {next} όσο η λάμπα {n} είναι πράσινη.",
    "Cammina fino alla lampada {k} e si ferma sotto. Appena si ferma, premi {next} mentre la lampada {n} è verde.",
    "ランプ{k}まで歩いて、その下で止まる。止まったらすぐ、ランプ{n}が緑のうちに{next}を押そう。",
    "램프 {k}번까지 걸어가 그 아래에 멈춰요. 멈추는 즉시 램프 {n}번이 초록일 때 {next} 버튼을 누르세요.",
    "Dia berjalan ke lampu {k} dan berhenti di bawahnya. Sebaik dia berhenti, tekan {next} semasa lampu {n} hijau.",
    "Idzie do lampki {k} i staje pod nią. Gdy tylko stanie, naciśnij {next}, gdy lampka {n} jest zielona.",
    "Ele anda até a lâmpada {k} e para sob ela. Assim que parar, toque em {next} com a lâmpada {n} verde.",
    "Он идёт к лампе {k} и встаёт под ней. Как только встанет, нажмите {next}, пока лампа {n} зелёная.",
    "Camina hasta la lámpara {k} y se para debajo. En cuanto se pare, pulsa {next} con la lámpara {n} verde.",
    "Han går till lampa {k} och stannar under den. Så fort han står, tryck {next} medan lampa {n} är grön.",
    "{k}. lambaya yürür ve altında durur. Durur durmaz, {n}. lamba yeşilken {next} düğmesine bas.",
    "Anh ấy đi tới đèn {k} và dừng dưới nó. Ngay khi dừng, bấm {next} khi đèn {n} còn xanh."]
LONG_RUN_WORDS = [
    "A long walk, about {s} seconds, to lamp {k}. The moment he stops, press {next} while lamp {n} is green.",
    "مشية طويلة، نحو {s} ثوانٍ، إلى المصباح {k}. لحظة يتوقف، اضغط {next} والمصباح {n} أخضر.",
    "En lang gang, omkring {s} sekunder, til lampe {k}. Så snart han står, tryk {next}, mens lampe {n} er grøn.",
    "Une longue marche, environ {s} secondes, jusqu'à la lampe {k}. Dès qu'il s'arrête, appuyez sur {next} quand la lampe {n} est verte.",
    "Ein langer Weg, etwa {s} Sekunden, zu Lampe {k}. Sobald er steht, drücke {next}, solange Lampe {n} grün ist.",
    "Μεγάλη διαδρομή, περίπου {s} δευτερόλεπτα, ως τη λάμπα {k}. Μόλις σταματήσει, πάτα {next} όσο η λάμπα {n} είναι πράσινη.",
    "Un tratto lungo, circa {s} secondi, fino alla lampada {k}. Appena si ferma, premi {next} mentre la lampada {n} è verde.",
    "ランプ{k}まで約{s}秒の長い道のり。止まったらすぐ、ランプ{n}が緑のうちに{next}を押そう。",
    "램프 {k}번까지 약 {s}초의 긴 걸음이에요. 멈추는 즉시 램프 {n}번이 초록일 때 {next} 버튼을 누르세요.",
    "Perjalanan panjang, kira-kira {s} saat, ke lampu {k}. Sebaik dia berhenti, tekan {next} semasa lampu {n} hijau.",
    "Długie przejście, około {s} sekund, do lampki {k}. Gdy tylko stanie, naciśnij {next}, gdy lampka {n} jest zielona.",
    "Uma caminhada longa, cerca de {s} segundos, até a lâmpada {k}. Assim que parar, toque em {next} com a lâmpada {n} verde.",
    "Долгий путь, около {s} секунд, к лампе {k}. Как только встанет, нажмите {next}, пока лампа {n} зелёная.",
    "Un tramo largo, unos {s} segundos, hasta la lámpara {k}. En cuanto se pare, pulsa {next} con la lámpara {n} verde.",
    "En lång sträcka, cirka {s} sekunder, till lampa {k}. Så fort han står, tryck {next} medan lampa {n} är grön.",
    "{k}. lambaya yaklaşık {s} saniyelik uzun bir yürüyüş. Durur durmaz, {n}. lamba yeşilken {next} düğmesine bas.",
    "Một quãng đi dài, khoảng {s} giây, tới đèn {k}. Ngay khi dừng, bấm {next} khi đèn {n} còn xanh."]
# The walk before the last step, which takes either arrow.
RUN_TO_LAST_WORDS = [
    "He walks to lamp {k} and stops under it. The moment he stops, press either arrow for the last step.",
    "يمشي إلى المصباح {k} ويتوقف تحته. لحظة يتوقف، اضغط أيّ سهم للخطوة الأخيرة.",
    "Han går hen til lampe {k} og stopper under den. Så snart han står, tryk på en af pilene for sidste trin.",
    "Il marche jusqu'à la lampe {k} et s'arrête dessous. Dès qu'il s'arrête, appuyez sur l'une ou l'autre flèche : dernière étape.",
    "Er geht zu Lampe {k} und hält darunter. Sobald er steht, drücke einen der Pfeile für den letzten Schritt.",
    "Περπατά ως τη λάμπα {k} και σταματά από κάτω. Μόλις σταματήσει, πάτα όποιο βέλος θες για το τελευταίο βήμα.",
    "Cammina fino alla lampada {k} e si ferma sotto. Appena si ferma, premi una freccia qualsiasi per l'ultimo passo.",
    "ランプ{k}まで歩いて、その下で止まる。止まったらすぐ、どちらかの矢印を押せば最後の一歩。",
    "램프 {k}번까지 걸어가 그 아래에 멈춰요. 멈추는 즉시 아무 화살표나 눌러 마지막 걸음을 가세요.",
    "Dia berjalan ke lampu {k} dan berhenti di bawahnya. Sebaik dia berhenti, tekan mana-mana anak panah untuk langkah terakhir.",
    "Idzie do lampki {k} i staje pod nią. Gdy tylko stanie, naciśnij dowolną strzałkę: ostatni krok.",
    "Ele anda até a lâmpada {k} e para sob ela. Assim que parar, toque em qualquer seta para o último passo.",
    "Он идёт к лампе {k} и встаёт под ней. Как только встанет, нажмите любую стрелку: последний шаг.",
    "Camina hasta la lámpara {k} y se para debajo. En cuanto se pare, pulsa cualquier flecha para el último paso.",
    "Han går till lampa {k} och stannar under den. Så fort han står, tryck på vilken pil som helst för sista steget.",
    "{k}. lambaya yürür ve altında durur. Durur durmaz, son adım için herhangi bir oka bas.",
    "Anh ấy đi tới đèn {k} và dừng dưới nó. Ngay khi dừng, bấm mũi tên nào cũng được cho bước cuối."]
# The last walk, past every hazard.
RUN_OUT_WORDS = [
    "He walks on through the door.", "يمشي عبر الباب إلى الأمام.", "Han går videre gennem døren.",
    "Il continue et passe la porte.", "Er geht weiter durch die Tür.", "Συνεχίζει και περνά την πόρτα.",
    "Prosegue e passa la porta.", "彼は扉を抜けて進む。", "그는 문을 지나 앞으로 가요.",
    "Dia terus berjalan melalui pintu.", "Idzie dalej przez drzwi.", "Ele segue e passa pela porta.",
    "Он идёт дальше, в дверь.", "Sigue adelante y cruza la puerta.", "Han går vidare genom dörren.",
    "Kapıdan geçip yürür.", "Anh ấy đi tiếp qua cánh cửa."]


# Arabic and Vietnamese name the arrow in words: among their words the glyph store and the text
# library set an arrow apart (the glyph check).
ARROW_NAMED = {1: {"\u25b2": "السهم العلوي", "\u25bc": "السهم السفلي"},
               16: {"\u25b2": "mũi tên lên", "\u25bc": "mũi tên xuống"}}


def _arrow(i, k):
    """Step k's arrow as language i writes it ("" for the last step, which takes either)."""
    arrow = RIGHT_ARROW[k] if RIGHT_SIDE.get(k) else ""
    return ARROW_NAMED.get(i, {}).get(arrow, arrow)


# The trap's one rule, on its card from the arrival on: the lit arrow, the ringed lamp, and the lamp
# he waits under, whose red knocks him back (the last step, which rings no lamp, says in the guide
# to press at once; the legend what each colour means).
TRAP_RULE = [
    "Press the lit arrow while the ringed lamp is green. If the lamp over him turns red, he is knocked back.",
    "اضغط السهم المضيء والمصباح المطوّق أخضر. إن احمرّ المصباح الذي فوقه، يُدفع إلى الوراء.",
    "Tryk på den lyse pil, mens den indkredsede lampe er grøn. Bliver lampen over ham rød, slås han tilbage.",
    "Appuyez sur la flèche allumée quand la lampe cerclée est verte. Si la lampe au-dessus de lui devient rouge, il est repoussé.",
    "Drücke den leuchtenden Pfeil, solange die umrandete Lampe grün ist. Wird die Lampe über ihm rot, wird er zurückgeworfen.",
    "Πάτα το φωτισμένο βέλος όσο η κυκλωμένη λάμπα είναι πράσινη. Αν η λάμπα από πάνω του γίνει κόκκινη, πετιέται πίσω.",
    "Premi la freccia accesa mentre la lampada cerchiata è verde. Se la lampada sopra di lui diventa rossa, viene respinto.",
    "丸で囲んだランプが緑のうちに光る矢印を押そう。頭上のランプが赤になると押し戻される。",
    "동그라미 친 램프가 초록일 때 빛나는 화살표를 누르세요. 머리 위 램프가 빨갛게 되면 뒤로 밀려나요.",
    "Tekan anak panah yang menyala semasa lampu bulatan hijau. Jika lampu di atasnya menjadi merah, dia terpelanting.",
    "Naciśnij świecącą strzałkę, gdy zakreślona lampka jest zielona. Gdy lampka nad nim zmieni się na czerwoną, zostaje odrzucony.",
    "Toque na seta acesa com a lâmpada circulada verde. Se a lâmpada acima dele ficar vermelha, ele é jogado para trás.",
    "Нажмите светящуюся стрелку, пока обведённая лампа зелёная. Если лампа над ним станет красной, его отбросит назад.",
    "Pulsa la flecha encendida con la lámpara rodeada en verde. Si la lámpara sobre él se pone roja, sale despedido hacia atrás.",
    "Tryck på den tända pilen medan den inringade lampan är grön. Blir lampan över honom röd slås han tillbaka.",
    "Daire içindeki lamba yeşilken yanan oka bas. Üstündeki lamba kırmızı olursa geri savrulur.",
    "Bấm mũi tên sáng khi đèn được khoanh tròn có màu xanh. Nếu đèn phía trên anh ấy chuyển đỏ, anh ấy bị đánh bật lại."]
# The last step's words: either arrow, at once.
STEP_NOW = [
    "Step 6 of 6: either arrow, at once.", "الخطوة 6 من 6: أيّ سهم، فورًا.", "Trin 6 af 6: en af pilene, straks.",
    "Étape 6 sur 6 : une flèche, aussitôt.", "Schritt 6 von 6: ein Pfeil, sofort.", "Βήμα 6 από 6: όποιο βέλος, αμέσως.",
    "Passo 6 di 6: una freccia, subito.", "6歩中6歩目：どちらかの矢印をすぐ。", "6걸음 중 6걸음: 아무 화살표나 바로.",
    "Langkah 6 daripada 6: mana-mana anak panah, segera.", "Krok 6 z 6: dowolna strzałka, od razu.",
    "Passo 6 de 6: qualquer seta, logo.", "Шаг 6 из 6: любая стрелка, сразу.", "Paso 6 de 6: cualquier flecha, enseguida.",
    "Steg 6 av 6: valfri pil, genast.", "Adım 6/6: herhangi bir ok, hemen.", "Bước 6/6: mũi tên nào cũng được, bấm ngay."]
# A long walk's length on the floor it crosses ({s} its seconds).
WALK_WORDS = [
    "{s}-second walk", "مشية {s} ثوانٍ", "{s} sekunders gang", "{s} secondes de marche", "{s} Sekunden Weg",
    "{s} δευτερόλεπτα δρόμος", "{s} secondi di cammino", "{s}秒の道のり", "{s}초 걸음", "{s} saat berjalan",
    "{s} sekund marszu", "{s} segundos de caminhada", "{s} секунд пути", "{s} segundos de camino",
    "{s} sekunders gång", "{s} saniyelik yürüyüş", "{s} giây đi bộ"]


def step_words(k):
    """The 17 texts of the guide's words while the runner waits for step k: the step's number, the
    rule being on its card (the last step: either arrow, at once)."""
    if not RIGHT_SIDE[k]:
        return STEP_NOW
    return [t.split("\uff1a")[0].split(":")[0].rstrip().format(k=k) for t in STEP_ON]


def run_words(k):
    """The 17 texts of the guide's words while the runner walks step k: where he stops, and the
    press due the moment he does."""
    texts = RUN_OUT_WORDS if k == TRAP_STEPS else RUN_TO_LAST_WORDS if not RIGHT_SIDE[k + 1] else \
        LONG_RUN_WORDS if k in LONG_RUNS else RUN_WORDS
    return [t.format(k=k, n=k + 1, s=LONG_RUNS.get(k), next=_arrow(i, k + 1)) for i, t in enumerate(texts)]


# The lamps' three colours, each beside its lamp, and their round: the first players pressed as a
# green began and as it ended; each colour says what a press on it does, two lines where a language
# takes them.
LAMP_GREEN = ["Green: go", "أخضر: اعبر", "Grøn: gå", "Vert : passe", "Grün: los", "Πράσινο: πέρνα", "Verde: vai",
              "緑：進む", "초록: 가요", "Hijau: jalan", "Zielona: idź", "Verde: vai", "Зелёный: иди", "Verde: pasa",
              "Grön: gå", "Yeşil: geç", "Xanh: đi"]
LAMP_AMBER = ["Amber: wait", "كهرماني: انتظر", "Rav: vent", "Ambre : attendez", "Gelb: warte", "Πορτοκαλί: περίμενε",
              "Ambra: aspetta", "黄：待て", "주황: 기다려요", "Kuning: tunggu", "Bursztyn: czekaj", "Âmbar: espere",
              "Жёлтый: жди", "Ámbar: espera", "Gul: vänta", "Sarı: bekle", "Vàng: chờ"]
LAMP_RED = ["Red: it strikes", "أحمر: تضرب", "Rød: rammer", "Rouge : frappe", "Rot: trifft", "Κόκκινο: χτυπά",
            "Rosso: colpisce", "赤：打つ", "빨강: 쳐요", "Merah: pukul", "Czerwona: uderza", "Vermelho: atinge",
            "Красный: бьёт", "Rojo: golpea", "Röd: slår", "Kırmızı: çarpar", "Đỏ: đánh"]
LAMP_ROUND = [t.format(s=round(HAZARD_FRAMES / 30)) for t in [
    "Every {s} s", "كل {s} ثانية", "Hvert {s}. sek.", "Toutes les {s} s", "Alle {s} s", "Κάθε {s} δευτ.",
    "Ogni {s} s", "{s}秒ごと", "{s}초마다", "Setiap {s} saat", "Co {s} s", "A cada {s} s", "Каждые {s} с",
    "Cada {s} s", "Var {s}:e s", "Her {s} sn", "Mỗi {s} giây"]]
# What a pad's bar under it shows (the plate beside the bar).
BAR_WORDS = [
    "This bar fills a step with each right press.",
    "يمتلئ هذا الشريط خطوة مع كل ضغطة صحيحة.",
    "Bjælken fyldes et trin for hvert rigtigt tryk.",
    "Cette barre avance d'un cran à chaque bonne pression.",
    "Der Balken füllt sich mit jedem richtigen Druck.",
    "Η μπάρα γεμίζει ένα βήμα με κάθε σωστό πάτημα.",
    "La barra avanza di un passo a ogni pressione giusta.",
    "正しく押すたびにこのバーが一つ進む。",
    "맞게 누를 때마다 이 막대가 한 칸 찬다.",
    "Bar ini bertambah setiap kali tekanan betul.",
    "Pasek rośnie o krok przy każdym dobrym naciśnięciu.",
    "A barra avança um passo a cada toque certo.",
    "Полоса растёт с каждым верным нажатием.",
    "La barra avanza un paso con cada pulsación correcta.",
    "Stapeln fylls ett steg för varje rätt tryck.",
    "Bu çubuk her doğru basışta bir adım dolar.",
    "Thanh này đầy thêm một nấc mỗi lần bấm đúng."]
# What a filled object's lever is for (the plate under the object while the lever waits).
SWITCH_WORDS = [
    "All in place: tap the red lever to pull it down.",
    "كل شيء في مكانه: اضغط الرافعة الحمراء لتسحبها إلى الأسفل.",
    "Alt er på plads: tryk på det røde håndtag for at trække det ned.",
    "Tout est en place : touchez le levier rouge pour l'abaisser.",
    "Alles ist an seinem Platz: Tippe auf den roten Hebel, um ihn herunterzuziehen.",
    "Όλα στη θέση τους: πάτα τον κόκκινο μοχλό για να τον κατεβάσεις.",
    "Tutto è a posto: tocca la leva rossa per abbassarla.",
    "すべてそろった。赤いレバーを押して引き下ろそう。",
    "모두 제자리에 있어요. 빨간 레버를 눌러 아래로 당기세요.",
    "Semua sudah di tempatnya: ketik tuil merah untuk menariknya ke bawah.",
    "Wszystko na miejscu: dotknij czerwonej dźwigni, by ją pociągnąć w dół.",
    "Tudo no lugar: toque na alavanca vermelha para puxá-la para baixo.",
    "Всё на месте: нажмите на красный рычаг, чтобы опустить его.",
    "Todo en su sitio: toca la palanca roja para bajarla.",
    "Allt är på plats: tryck på den röda spaken för att dra ner den.",
    "Her şey yerinde: kırmızı kolu aşağı çekmek için ona dokun.",
    "Mọi thứ đã vào chỗ: chạm vào cần gạt đỏ để kéo nó xuống."]
LION_WORDS = [
    "Its code shows once you hold all three pieces.",
    "يظهر رمزه حين تجمع القطع الثلاث.",
    "Koden vises, når du har alle tre brikker.",
    "Son code apparaît quand vous avez les trois pièces.",
    "Sein Code erscheint, sobald du alle drei Teile hast.",
    "Ο κωδικός του φαίνεται μόλις έχεις και τα τρία κομμάτια.",
    "Il suo codice appare quando hai tutti e tre i pezzi.",
    "三つのかけらをすべて持つとコードが現れる。",
    "세 조각을 모두 가지면 코드가 나타나요.",
    "Kodnya muncul apabila ketiga-tiga kepingan ada.",
    "Kod pojawi się, gdy będziesz mieć wszystkie trzy elementy.",
    "O código aparece quando você tiver as três peças.",
    "Код появится, когда у вас будут все три части.",
    "Su código aparece cuando tienes las tres piezas.",
    "Koden syns när du har alla tre bitarna.",
    "Üç parçanın hepsi sende olunca kodu görünür.",
    "Mã hiện ra khi bạn có đủ cả ba mảnh."]
# What a set whose holes each take their own item says under it while it waits ({room}: where
# those items are found).
TAKES_WORDS = [
    "Each hole takes the item that bears its mark. Find them in {room}.",
    "كل فتحة تأخذ الغرض الذي يحمل علامتها. جدها في {room}.",
    "Hvert hul tager den ting, der bærer dets mærke. Find dem i {room}.",
    "Chaque trou prend l'objet qui porte sa marque. Trouvez-les ici : {room}.",
    "Jedes Loch nimmt das Ding mit seinem Zeichen. Finde sie in {room}.",
    "Κάθε τρύπα παίρνει το αντικείμενο με το σημάδι της. Βρες τα εδώ: {room}.",
    "Ogni foro prende l'oggetto che porta il suo segno. Trovali qui: {room}.",
    "各穴には同じ印のついた物が入る。{room}で見つけよう。",
    "각 구멍에는 같은 표시가 있는 물건이 들어가요. {room}에서 찾으세요.",
    "Setiap lubang mengambil barang yang membawa tandanya. Cari di {room}.",
    "Każdy otwór przyjmuje przedmiot z jego znakiem. Znajdziesz je tu: {room}.",
    "Cada buraco recebe o item que tem a sua marca. Encontre-os em: {room}.",
    "Каждое гнездо берёт предмет с его знаком. Ищите их здесь: {room}.",
    "Cada hueco toma el objeto que lleva su marca. Búscalos en: {room}.",
    "Varje hål tar saken som bär dess märke. Hitta dem i {room}.",
    "Her delik, kendi işaretini taşıyan eşyayı alır. Onları şurada bul: {room}.",
    "Mỗi lỗ nhận vật mang dấu của nó. Hãy tìm chúng ở {room}."]


def takes_texts(rooms):
    """TAKES_WORDS with the rooms `rooms` (a room or a list) named."""
    rooms = rooms if isinstance(rooms, (list, tuple)) else [rooms]
    return [t.format(room=j.join(r.format(n) for n in rooms))
            for t, r, j in zip(TAKES_WORDS, caption_blocks.ROOM, caption_blocks.ROOM_JOIN)]


# The boards' rules: what a move does, and where the goal is shown: the bulb button, drawn beside
# the words ("the goal button" sent the first player to the top bar's coloured squares).
DISC_RULE = [
    "Tap a disc to give it its next colour. Goal: the colours the bulb button shows.",
    "اضغط قرصًا ليأخذ لونه التالي. الهدف: الألوان التي يريها زر المصباح.",
    "Tryk på en skive for at give den næste farve. Mål: farverne, som pæreknappen viser.",
    "Touchez un disque pour lui donner sa couleur suivante. But : les couleurs que montre le bouton à l'ampoule.",
    "Tippe auf eine Scheibe, um ihr die nächste Farbe zu geben. Ziel: die Farben, die der Lampenknopf zeigt.",
    "Πάτα έναν δίσκο για να πάρει το επόμενο χρώμα. Στόχος: τα χρώματα που δείχνει το κουμπί με τη λάμπα.",
    "Tocca un disco per dargli il colore successivo. Obiettivo: i colori che mostra il pulsante lampadina.",
    "円盤を押すと次の色に変わる。ゴール：電球ボタンが示す色。",
    "원판을 누르면 다음 색으로 바뀌어요. 목표: 전구 버튼이 보여 주는 색.",
    "Ketik cakera untuk memberinya warna seterusnya. Sasaran: warna yang ditunjukkan butang mentol.",
    "Dotknij krążka, by zmienił kolor na następny. Cel: kolory, które pokazuje przycisk z żarówką.",
    "Toque num disco para lhe dar a cor seguinte. Objetivo: as cores que o botão da lâmpada mostra.",
    "Нажмите на диск, чтобы он сменил цвет на следующий. Цель: цвета, которые показывает кнопка с лампочкой.",
    "Toca un disco para darle su color siguiente. Meta: los colores que muestra el botón de la bombilla.",
    "Tryck på en skiva för att ge den nästa färg. Mål: färgerna som glödlampsknappen visar.",
    "Bir diske dokun, sıradaki rengini alsın. Hedef: ampul düğmesinin gösterdiği renkler.",
    "Chạm vào một đĩa để đổi sang màu kế tiếp. Mục tiêu: các màu mà nút bóng đèn cho thấy."]
TOKEN_RULE = [
    "Tap a token, then a free place joined to it by a line: it moves there. Goal: as the bulb button shows.",
    "اضغط قطعة، ثم مكانًا فارغًا يصله بها خط: تنتقل إليه. الهدف: كما يريه زر المصباح.",
    "Tryk på en brik og så på en tom plads, som en streg forbinder med den: den flytter dertil. Mål: som pæreknappen viser.",
    "Touchez un pion, puis une place libre reliée à lui par un trait : il s'y déplace. But : comme le montre le bouton à l'ampoule.",
    "Tippe auf einen Stein, dann auf einen freien Platz, den eine Linie mit ihm verbindet: Er zieht dorthin. Ziel: wie der Lampenknopf zeigt.",
    "Πάτα ένα πιόνι και μετά μια κενή θέση που ενώνεται μαζί του με γραμμή: πηγαίνει εκεί. Στόχος: όπως δείχνει το κουμπί με τη λάμπα.",
    "Tocca una pedina, poi un posto libero unito a essa da una linea: ci si sposta. Obiettivo: come mostra il pulsante lampadina.",
    "駒を押し、線でつながった空きマスを押すとそこへ動く。ゴール：電球ボタンが示す形。",
    "말을 누르고 선으로 이어진 빈칸을 누르면 그리로 움직여요. 목표: 전구 버튼이 보여 주는 대로.",
    "Ketik buah, kemudian tempat kosong yang bersambung dengannya oleh garisan: ia bergerak ke situ. Sasaran: seperti ditunjukkan butang mentol.",
    "Dotknij pionka, potem wolnego pola połączonego z nim linią: pionek tam przejdzie. Cel: tak, jak pokazuje przycisk z żarówką.",
    "Toque numa peça e depois num lugar livre ligado a ela por uma linha: ela vai para lá. Objetivo: como mostra o botão da lâmpada.",
    "Нажмите на фишку, затем на свободное место, соединённое с ней линией: она перейдёт туда. Цель: как показывает кнопка с лампочкой.",
    "Toca una ficha y luego un hueco libre unido a ella por una línea: se mueve allí. Meta: como muestra el botón de la bombilla.",
    "Tryck på en bricka och sedan på en ledig plats som en linje förbinder med den: den flyttar dit. Mål: som glödlampsknappen visar.",
    "Bir taşa, sonra ona bir çizgiyle bağlı boş bir yere dokun: taş oraya gider. Hedef: ampul düğmesinin gösterdiği gibi.",
    "Chạm vào một quân, rồi vào một ô trống nối với nó bằng một đường: quân đi tới đó. Mục tiêu: như nút bóng đèn cho thấy."]
TURN_RULE = [
    "Each button beside the board turns its square of four pieces one place clockwise. Goal: as the bulb button shows.",
    "كل زر بجانب اللوحة يدير مربّع قطعه الأربع خطوة واحدة باتجاه عقارب الساعة. الهدف: كما يريه زر المصباح.",
    "Hver knap ved brættet drejer sin firkant af fire brikker ét trin med uret. Mål: som pæreknappen viser.",
    "Chaque bouton à côté du plateau tourne son carré de quatre pièces d'un cran dans le sens horaire. But : comme le montre le bouton à l'ampoule.",
    "Jeder Knopf neben dem Brett dreht sein Quadrat aus vier Teilen um einen Platz im Uhrzeigersinn. Ziel: wie der Lampenknopf zeigt.",
    "Κάθε κουμπί δίπλα στο ταμπλό γυρίζει το τετράγωνο των τεσσάρων κομματιών του μία θέση δεξιόστροφα. Στόχος: όπως δείχνει το κουμπί με τη λάμπα.",
    "Ogni pulsante accanto al tavoliere ruota il suo quadrato di quattro pezzi di un posto in senso orario. Obiettivo: come mostra il pulsante lampadina.",
    "盤の横のボタンはそれぞれ、受け持つ四つの駒を時計回りに一つ回す。ゴール：電球ボタンが示す形。",
    "판 옆의 각 버튼은 자기 네 조각을 시계 방향으로 한 칸 돌려요. 목표: 전구 버튼이 보여 주는 대로.",
    "Setiap butang di sisi papan memutar segi empat empat kepingnya satu tempat mengikut arah jam. Sasaran: seperti ditunjukkan butang mentol.",
    "Każdy przycisk obok planszy obraca swój kwadrat czterech elementów o jedno miejsce w prawo. Cel: tak, jak pokazuje przycisk z żarówką.",
    "Cada botão ao lado do tabuleiro gira o seu quadrado de quatro peças uma casa no sentido horário. Objetivo: como mostra o botão da lâmpada.",
    "Каждая кнопка у доски поворачивает свой квадрат из четырёх фишек на одно место по часовой стрелке. Цель: как показывает кнопка с лампочкой.",
    "Cada botón junto al tablero gira su cuadrado de cuatro piezas un lugar en el sentido del reloj. Meta: como muestra el botón de la bombilla.",
    "Varje knapp bredvid brädet vrider sin fyrkant av fyra bitar ett steg medurs. Mål: som glödlampsknappen visar.",
    "Tahtanın yanındaki her düğme kendi dört parçalık karesini saat yönünde bir yer döndürür. Hedef: ampul düğmesinin gösterdiği gibi.",
    "Mỗi nút bên cạnh bàn xoay ô vuông bốn mảnh của nó một chỗ theo chiều kim đồng hồ. Mục tiêu: như nút bóng đèn cho thấy."]
BLOCK_RULE = [
    "Tap a block, then an arrow: it slides until something stops it. Goal: the red block out through the green gap.",
    "اضغط كتلة، ثم سهمًا: تنزلق حتى يوقفها شيء. الهدف: إخراج الكتلة الحمراء من الفتحة الخضراء.",
    "Tryk på en klods og så på en pil: den glider, til noget standser den. Mål: den røde klods ud gennem den grønne åbning.",
    "Touchez un bloc, puis une flèche : il glisse jusqu'à ce que quelque chose l'arrête. But : sortir le bloc rouge par l'ouverture verte.",
    "Tippe auf einen Block, dann auf einen Pfeil: Er gleitet, bis ihn etwas aufhält. Ziel: den roten Block durch die grüne Lücke hinaus.",
    "Πάτα ένα τουβλάκι και μετά ένα βέλος: γλιστρά μέχρι να το σταματήσει κάτι. Στόχος: το κόκκινο τουβλάκι έξω από το πράσινο άνοιγμα.",
    "Tocca un blocco, poi una freccia: scivola finché qualcosa lo ferma. Obiettivo: far uscire il blocco rosso dal varco verde.",
    "ブロックを押してから矢印を押すと、何かに当たるまで滑る。ゴール：赤いブロックを緑のすき間から外へ。",
    "블록을 누르고 화살표를 누르면 무언가에 막힐 때까지 미끄러져요. 목표: 빨간 블록을 초록 틈으로 내보내기.",
    "Ketik blok, kemudian anak panah: ia menggelongsor sehingga sesuatu menghentikannya. Sasaran: keluarkan blok merah melalui celah hijau.",
    "Dotknij klocka, potem strzałki: sunie, aż coś go zatrzyma. Cel: wyprowadź czerwony klocek przez zieloną szczelinę.",
    "Toque num bloco e depois numa seta: ele desliza até algo o parar. Objetivo: tirar o bloco vermelho pela abertura verde.",
    "Нажмите на брусок, затем на стрелку: он скользит, пока что-нибудь его не остановит. Цель: вывести красный брусок через зелёный проход.",
    "Toca un bloque y luego una flecha: se desliza hasta que algo lo detiene. Meta: sacar el bloque rojo por el hueco verde.",
    "Tryck på ett block och sedan på en pil: det glider tills något stoppar det. Mål: ut med det röda blocket genom den gröna öppningen.",
    "Bir bloğa, sonra bir oka dokun: bir şey durdurana kadar kayar. Hedef: kırmızı bloğu yeşil aralıktan dışarı çıkarmak.",
    "Chạm vào một khối, rồi vào một mũi tên: khối trượt tới khi bị chặn lại. Mục tiêu: đưa khối đỏ ra qua khe xanh."]
# Codes lie in the item views (papers, the lion the pieces make): the instructions say which items
# open; the lion's pieces are named as the strip names them.
BAG = {"Clue": "clue", "Cluepaper": "clue papers", "Lion piece": "puzzle pieces", "Statue": "statue",
       "Palmscript": "palm script", "Mask": "mask"}
cap = items_looked_at(intro(l4, 22, 4), 22, SPEC, BAG) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level22.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.Rlife", l1["LifePanel.Rlife"]),
        ("LifePanel.try_btn", l1["LifePanel.txt1"]), ("ChainTrap.tskip1", l1["Level1.tskip1"])]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level22.title": named_title(22, TITLE), "LifePanel.drowntxt": HIT, **{f"KnockWords{k}": [t.format(k=k) for t in KNOCK_WORDS] for k in LAMP_X}, "EarlyWords": EARLY_WORDS, **{f"StepWords{k}": step_words(k) for k in range(1, TRAP_STEPS + 1)}, **{f"RunWords{k}": run_words(k) for k in range(1, TRAP_STEPS + 1)}, **{f"TakesWords{n}": takes_texts(r) for n, r in TAKES.items()}, "LampGreenWords": LAMP_GREEN, "LampAmberWords": LAMP_AMBER, "LampRedWords": LAMP_RED, "LampRoundWords": LAMP_ROUND, "TrapRuleWords": TRAP_RULE, **{f"Walk{k}Words": [t.format(s=n) for t in WALK_WORDS] for k, n in LONG_RUNS.items()}, "BarWords": BAR_WORDS, "LionWords": LION_WORDS, **dict(SLAB_WORDS.values()), "Slot94Words": SLOT94_WORDS, "Niche50Words": NICHE50_WORDS, "BoardDoneWords": BOARD_DONE_WORDS, "SwitchWords": SWITCH_WORDS, "Empty28Words": [t.format(room=r.format(level_art.room_of(SPEC, "zoom47"))) for t, r in zip(EMPTY28_WORDS, caption_blocks.ROOM)], "DoorWords": DOOR_WORDS, "Seen27Words": [t.format(room=r.format(level_art.room_of(SPEC, "zoom28"))) for t, r in zip(SEEN27_WORDS, caption_blocks.ROOM)], **{f"SharedGate{n}Words": t for n, t in SHARED_WORDS.items()}, **{f"{n}Words": t for n, t in OPENED_WORDS.items()},
                                                       "DiscRule": DISC_RULE, "TokenRule": TOKEN_RULE,
                                                       "TurnRule": TURN_RULE, "BlockRule": BLOCK_RULE, **UNARMED_TEXTS, **VIEW_CAPTIONS})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(22)) + "\n")
