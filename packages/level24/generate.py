#!/usr/bin/env python3
"""Level 24's art: the crypt of statues, in its rendered rooms."""
import math as MATH
import re
import sys
from functools import partial
from itertools import accumulate

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAP, SCENE_OF = level_art.opening(24)
CAP = [c.strip() for c in CAP]
ICON = {"Stick": "StIconStick", "Crowbar": "StIconLever", "Cluepaper": "StIconPaper", "Skull": "StIconSkull",
        "Tusk": "StIconHorn", "Diamond": "StIconGem", "Ball": "StIconBall", "Key": "StIconKey",
        "Sword": "StIconKnife", "Cowryshell": "StIconCoin", "Palm Script": "StIconPalmleaf", "Cross": "StIconStar",
        "Book": "StIconBook", "Stone": "StIconStone", "Statue": "StIconStatue", "Symbol": "StIconSymbol",
        "Toy": "StIconColorball", "Lever": "StIconLever",
        # The keepsakes of frames 41 to 46, which no place takes, and frame 45, never handed out.
        "Keepsake (not needed)": "StIconPuzzlepiece", "": "StIconPuzzlepiece"}
PUZ = SPEC["puzzles"]
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
TAPS = dict(SPEC.taps())
DROPS = {level_art.number(d["target"], "puz"): d["items"][0] for d in SPEC["drops"] if d["target"].startswith("puz")}
SOCKETS = {level_art.number(s["target"], "puz"): s for s in SPEC["sockets"]}
GATES = dict(SPEC.gates())
REWARDS = {level_art.number(k, "puz"): p["rewards"] for k, p in PUZ.items()
           if level_art.number(k, "puz") and p["rewards"]}
for n, g in GATES.items():
    if g["rewards"]:
        REWARDS[n] = g["rewards"]
LYING = SPEC.lying()
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
# The socket seals the tables give no hint (every other place has its "?"): a hint of their own, on
# the numbers past the tables', its card their set's. The button is the package's, always shown.
SEAL_HINTS = {13: 32, 26: 33, 56: 34, 58: 35}
assert not set(SEAL_HINTS) & set(HINTS) and not set(SEAL_HINTS.values()) & set(SPEC.hint_numbers())
NHINTS = max(list(HINTS.values()) + SPEC.hint_numbers() + list(SEAL_HINTS.values()))
SKIPS = SPEC.skips()
OFFERS = SPEC.offers()
CLUES = SPEC.clues()
CLUE_VIEWS = {z for z, r in SPEC.views("zoom").items() for s in r["sets"]}
for z in CLUE_VIEWS:
    CLUES.setdefault(z, "")
# A code shared out among several clue views: the part each view gives, in its place, and that part
# written where it stands in the whole ("3 - - -"): the first player had the four star digits from
# three rooms and nothing saying which came first.
PART = SPEC.clue_parts()
IN_PLACE = SPEC.clues_in_place()
# The clips whose end sets a lock's clue show that lock's code there: the Crowbar used on zoom6,
# the Cross on zoom18 and zoom19, the swords of zoom41 and the symbol of zoom52.
CODE_OF = {lock["clue"]: " ".join(map(str, lock["answer"])) for lock in SPEC.locks().values()}
ENDS = {6: "puzzlesolved6", 18: "puzzlesolved18", 19: "puzzlesolved19", 41: "puzzlesolved55", 52: "puzzlesolved52"}
STAGED = {10: "s1:1,s2:10,s3:20", 47: "s1:1,s2:10,s3:20", 70: "s1:1,s2:10,s3:20"}
# The Crowbar and the Lever share a picture, so do the stones and the two toys, though each goes to
# a place of its own: those a player would take for another carry a mark of their own, in the bag,
# on their hint cards and in the hollow that takes them.
PLACES = level_art.item_places(SPEC, looked_at=False)
MARKS = level_art.own_marks(level_art.marked_apart(CAP, ICON, PLACES), apart=True)
# Frame 45, which no pick-up hands out, has no caption and is left out.
CLASHES = [g for g in level_art.icon_clashes(CAP, ICON, MARKS, PLACES) if "" not in g]
assert not CLASHES, CLASHES
out, w, item_frames = level_art.writer(CAP, ICON)
# The items a first drop lends back, to go to a second place (the Crowbar to zoom6's slot, then the
# Skull; the Cross to zoom18, then zoom19), bear "x2" in the bag: the first player met the Cross
# again after its use with nothing to say it was needed twice.
LENT = sorted({d["items"][0] for d in SPEC["drops"] if d.get("lend")})
assert LENT, "the level lends items back"


def twice(mark):
    def draw(w, x, y, size=16, indent="    ", suffix="", hollow=None):
        if mark:
            mark(w, x, y, size, indent, suffix, hollow=hollow)
        # Named: after the first use the level's code writes "×1" on it, the uses left, and takes the
        # badge away once none is left (the Cross, kept to be laid again, read "×0").
        w(f"{indent}shape usesdisc ellipse x={x - 25} y={y - 26} w=22 h=16 fill=#D8AE48 line=#2B2116 linewidth=1 "
          f"noinput{suffix}")
        w(f"{indent}text uses x={x - 25} y={y - 25} w=22 h=14 size=10 bold align=center colour=#2B2116 noinput{suffix} "
          "\"\u00d72\"")
    return draw


BAG_MARKS = {**MARKS, **{item: twice(MARKS.get(item)) for item in LENT}}
_frames = item_frames


def item_frames(sym, head, *args, **kw):
    """The strip's slots (and the flight into them) draw the lent items' "x2"; elsewhere an item is its mark alone."""
    return _frames(sym, head, *args, marks=BAG_MARKS if sym in ("Slot", "Flyer") else MARKS, **kw)
BTN = "radius=8 fill=#8A6A3E shade=#5A4222 line=#E8C878 linewidth=1"
PANEL = "radius=12 fill=#5E574C shade=#403A32 line=#2A2620 linewidth=3"

level_art.package_notes(w, """\
Level 24 package: the crypt of statues, in its rendered rooms. Ten scenes, 76 close-ups, six item
views, five boards, the needle trap of main5 and the ending cut-scene of main8.
Written by generate.py beside this file; edit that and re-run it.""")
# Each clue bears the sign of the lock it opens, and no other lock of its room (or of a room holding
# a clue of it) bears that sign: the first player opened room 3's leaf chest with the eye panel's
# code and its sun chest with the star panel's. The rooms hold more like objects than there are
# signs, so the locks' signs are chosen first (crowded); the items' own marks stay apart.
SHOWN = {**SPEC.clues(numbered=True), **SPEC.clue_clips()}
ART, ROOMS, PROP, IN_ROOM, R = level_art.render_level(w, 24, SPEC)
ZOOMS = {room["name"]: [level_art.number(o["name"], "zoom") for o in room["objects"] if o["name"].startswith("zoom")]
         for room in ROOMS}
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
# A board bears the sign of the gate its solve opens, as a clue its lock's: the first player solved
# room 3's maze and saw another panel open. The drop targets are given signs as the locks are, so
# that a way plate naming one (main2's doorway) names it alone.
# zoom93 opens two gates: it bears the first's, the one its solve returns to.
for n, g in GATES.items():
    SERVES.setdefault(level_art.number(g["puzzle"], "zoom"), n)
SIGNED = {z for zs in ZOOMS.values() for z in zs}
SIGN_OF, AVOID, CLUE_SIGN = level_art.clue_signs(ZOOMS, SIGNED, PROP, SERVES, bear=SIGNED & set(SERVES),
                                                  crowded=True, others=set(LOCKS) | set(TAPS))
assert all(SIGN_OF.get(f"zoom{z}") == SIGN_OF[f"zoom{n}"] for z, n in SERVES.items() if f"zoom{n}" in SIGN_OF), \
    "a clue's object bears its lock's sign"
# A lock's card draws the sign its lock and clue share, so the card says which code to look for.
# A board's card draws the board's own goal plate (board_goals' below, whose size it checks), not a
# grid of tiles unlike any of these boards.
BOARD_CARDS = {91: ("Goal_puz91", 169, 141), 92: ("Goal_puz92", 156, 161), 93: ("Goal_puz93", 92, 128),
               94: ("Goal_puz94", 186, 188)}
OVERRIDES = {HINTS[n]: {"sign": SIGN_OF[f"zoom{n}"]} for n in set(SERVES.values())
             if n in HINTS and n in LOCKS and f"zoom{n}" in SIGN_OF}
# The goal stands on the board's close-up (board_goals' plates moved there below): the card shows
# it and says to bring the pieces there, with no goal button to tap.
OVERRIDES.update({HINTS[z]: {"board": board, "kind": "board"} for z, board in BOARD_CARDS.items() if z in HINTS})
# The Lever's hints of main6: it goes into its socket in the room and up close alike; the first
# player, told to look in room 10 for a Lever they held, never found where it went.
LEVER_HINT_ROOM = [
    "Drag the Lever onto its socket in this room: the plate above the door with the sign shown. Then the door opens.",
    "اسحب الذراع إلى مقبسه في هذه الغرفة: اللوح فوق الباب الذي يحمل العلامة المعروضة. عندها ينفتح الباب.",
    "Træk håndtaget hen på dets holder i dette rum: pladen over døren med det viste tegn. Så åbner døren sig.",
    "Faites glisser le levier sur son support dans cette salle : la plaque au-dessus de la porte, qui porte le signe montré. La porte s'ouvre alors.",
    "Zieh den Hebel auf seine Halterung in diesem Raum: die Platte über der Tür mit dem gezeigten Zeichen. Dann öffnet sich die Tür.",
    "Σύρε τον μοχλό στην υποδοχή του σε αυτόν τον χώρο: την πλάκα πάνω από την πόρτα με το σήμα της εικόνας. Τότε η πόρτα ανοίγει.",
    "Trascina la leva sul suo supporto in questa sala: la placca sopra la porta con il segno mostrato. Allora la porta si apre.",
    "レバーをこの部屋の差し込み口へドラッグしよう。扉の上にある、示された印の板だ。すると扉が開く。",
    "레버를 이 방의 꽂는 자리로 끌어 놓으세요. 문 위에 보이는 표시가 있는 판입니다. 그러면 문이 열립니다.",
    "Seret tuil ke soketnya di bilik ini: plat di atas pintu yang bertanda seperti ditunjukkan. Kemudian pintu terbuka.",
    "Przeciągnij dźwignię na jej gniazdo w tej sali: płytę nad drzwiami z pokazanym znakiem. Wtedy drzwi się otworzą.",
    "Arraste a alavanca até o encaixe dela nesta sala: a placa acima da porta com o sinal mostrado. Então a porta se abre.",
    "Перетащите рычаг в его гнездо в этом зале: плиту над дверью с показанным знаком. Тогда дверь откроется.",
    "Arrastra la palanca a su soporte en esta sala: la placa sobre la puerta con el signo mostrado. Entonces la puerta se abre.",
    "Dra spaken till dess fäste i det här rummet: plattan ovanför dörren med det visade tecknet. Då öppnas dörren.",
    "Kolu bu odadaki yuvasına sürükle: kapının üstündeki, gösterilen işareti taşıyan levha. Sonra kapı açılır.",
    "Kéo cần gạt vào ổ của nó trong phòng này: tấm phía trên cửa có dấu như trong hình. Khi đó cửa sẽ mở."]
LEVER_HINT_CLOSE = [
    "Drag the Lever onto this socket. Then the door opens.",
    "اسحب الذراع إلى هذا المقبس. عندها ينفتح الباب.",
    "Træk håndtaget hen på denne holder. Så åbner døren sig.",
    "Faites glisser le levier sur ce support. La porte s'ouvre alors.",
    "Zieh den Hebel auf diese Halterung. Dann öffnet sich die Tür.",
    "Σύρε τον μοχλό σε αυτή την υποδοχή. Τότε η πόρτα ανοίγει.",
    "Trascina la leva su questo supporto. Allora la porta si apre.",
    "レバーをこの差し込み口へドラッグしよう。すると扉が開く。",
    "레버를 이 꽂는 자리로 끌어 놓으세요. 그러면 문이 열립니다.",
    "Seret tuil ke soket ini. Kemudian pintu terbuka.",
    "Przeciągnij dźwignię na to gniazdo. Wtedy drzwi się otworzą.",
    "Arraste a alavanca até este encaixe. Então a porta se abre.",
    "Перетащите рычаг в это гнездо. Тогда дверь откроется.",
    "Arrastra la palanca a este soporte. Entonces la puerta se abre.",
    "Dra spaken till det här fästet. Då öppnas dörren.",
    "Kolu bu yuvaya sürükle. Sonra kapı açılır.",
    "Kéo cần gạt vào ổ này. Khi đó cửa sẽ mở."]
LEVER_CARD = {"kind": "put_here", "items": [40], "target": ("drop", 1), "pairs": [(40, ("Socket48Card", 90, 80))]}
OVERRIDES[31] = {**LEVER_CARD, "texts": LEVER_HINT_ROOM}
OVERRIDES[HINTS[48]] = {**LEVER_CARD, "texts": LEVER_HINT_CLOSE}
# A panel whose clue is given in several rooms names each, on its card and its not-ready sign: room
# 3's diamond panel, its order seen on room 2's tablet and read off room 4's moon seal's paper alike,
# named room 2 alone, and the first player, who read the paper first, took the sign for a mistake.
# The tables' card names the rooms of the close-ups that show it; wake_rooms counts the paper's too.
CLUE_OF = {p["view"]: (p["lock"] or p["taps"])["clue"] for p in PUZ.values() if p["view"] and (p["lock"] or p["taps"])}
CLUE_ROOMS = {}
for h, card in level_art.hint_cards(SPEC).items():
    if card.kind in ("clue", "order") and CLUE_OF.get(card.view):
        rooms = level_art.wake_rooms(SPEC, CLUE_OF[card.view])
        if len(rooms) > 1 and rooms != sorted(card.room if isinstance(card.room, (list, tuple)) else [card.room]):
            CLUE_ROOMS[h] = {"room": rooms}
assert CLUE_ROOMS == {HINTS[31]: {"room": [2, 4]}}, CLUE_ROOMS
OVERRIDES.update(CLUE_ROOMS)
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, marks=MARKS, overrides=OVERRIDES,
                                             shown={h: f"zoom{z}" for z, h in SEAL_HINTS.items()})
level_art.crypt_head(w, 24, ICON, item_frames, HINT_PICS, BTN,
                     ["bgloop tone=180 ms=2000 volume=0.3", "voice24 tone=210 ms=4000 volume=0.5"], small_buttons=False)
level_art.crypt_symbols(w, 8, 80, OFFERS)
# Where a lent item is handed out it bears the "x2" the strip gives it: the fourth first player took
# the Crowbar with one tap and found it "x2" in the strip with nothing to say there were two uses.
for f in LENT:
    w(f"symbol Lent{f} autoplay=no shape=rect w=46 h=46 fill=#F0CC60 alpha=0")
    w(f"  place _ Item frame={f} stop x=0 y=0 noinput")
    BAG_MARKS[f](w, 28, 28, indent="  ")
# A hot-spot done with keeps its object in the render: it bears this seal once its room hides it;
# so do the gates, once open.
level_art.spent_symbol(w)
# What opened a thing the player never touched says so on it, once open: the first player found
# room 10's chest, room 4's waves plate and room 3's star tablet open and took each for a fault. A
# tick, an arrow back, and the sign of what opened it with its room: the board whose solve opens it
# too (the level's gates and zoom72 share a board's solved flag), or for the tablet, the four star
# shares whose sight opens it.
SKIP_OF = {s["solved"]: level_art.number(s["view"], "zoom") for s in SPEC["skippable"]}
CAUSES = {level_art.number(g["view"], "zoom"): level_art.number(g["puzzle"], "zoom") for g in GATES.values()}
CAUSES = {n: b for n, b in CAUSES.items() if SIGN_OF.get(f"zoom{n}") != SIGN_OF.get(f"zoom{b}")}
CAUSES.update({level_art.number(p["view"], "zoom"): SKIP_OF[p["solved"]] for p in PUZ.values()
               if p["solved"] in SKIP_OF and level_art.number(p["view"], "zoom") not in SKIP_OF
               and level_art.number(p["view"], "zoom") not in CAUSES and not p["rewards"]})
CAUSE_H = 44
CAUSE_W = {}


# A thing a board's solve opened says so in words too: both first players found room 4's waves box
# open at their first look, after the board that opened it, and read its tick and sign as a fault.
OPENED_WORDS = [
    "Opened when that board was solved or skipped.", "انفتح حين حُلّت تلك اللوحة أو تُخطّيت.",
    "Åbnet, da den plade blev løst eller sprunget over.", "Ouvert quand ce plateau a été résolu ou passé.",
    "Geöffnet, als jenes Brett gelöst oder übersprungen wurde.",
    "Άνοιξε όταν εκείνος ο πίνακας λύθηκε ή παραλείφθηκε.",
    "Aperto quando quella tavola è stata risolta o saltata.", "あの盤を解くかスキップしたときに開いた。",
    "그 판을 풀거나 건너뛰었을 때 열렸습니다.", "Terbuka apabila papan itu diselesaikan atau dilangkau.",
    "Otwarte, gdy tamtą planszę rozwiązano lub pominięto.", "Abriu quando aquele tabuleiro foi resolvido ou pulado.",
    "Открылось, когда ту доску решили или пропустили.", "Se abrió cuando ese tablero se resolvió o se saltó.",
    "Öppnades när den brädan löstes eller hoppades över.", "O tahta çözüldüğünde ya da atlandığında açıldı.",
    "Đã mở khi bảng đó được giải hoặc bỏ qua."]
OPENED_W = 230
level_art.word_symbol(w, "OpenedWords", OPENED_W - 8, CAUSE_H - 6)


def cause_plate(sym, sign, room=None, times=0, words=False):
    """The plate `sym`: a tick, an arrow back, `sign` ("×n" after it for n like things) and the word
    of room `room`, where given; `words`: that a board's solve or skip opened it, or (a word symbol,
    its width) words of its own."""
    base = 96 + (30 if times else 0) + (68 if room else 0)
    said, said_w = words if isinstance(words, tuple) else ("OpenedWords", OPENED_W)
    wide = base + (said_w if words else 0)
    CAUSE_W[sym] = wide
    w(f"symbol {sym} autoplay=no shape=rect w={wide} h={CAUSE_H} radius=8 fill=#2B2116 alpha=0.88 "
      "line=#D8AE48 linewidth=2")
    w("  place _ Spent x=6 y=9 noinput")
    w("  text _ x=34 y=7 w=26 h=30 size=20 bold align=center colour=#F0D080 noinput \"\u2190\"")
    level_art.room_sign(w, sign, 62, 8, 28, "  ")
    if times:
        w(f"  text _ x=92 y=10 w=30 h=26 size=16 bold align=left colour=#F0D080 noinput \"\u00d7{times}\"")
    if room:
        w(f"  place _ {level_art.ROOM_WORD[0].format(room)} x={base - 68} y=7 noinput")
    if words:
        w(f"  place words {said} x={base} y=3 noinput")


assert set(CAUSES.values()) <= set(SKIP_OF.values()), "what opened a thing unasked is a board"
for n, b in CAUSES.items():
    cause_plate(f"Cause{n}", SIGN_OF[f"zoom{b}"], level_art.number(IN_ROOM[f"zoom{b}"], "main"), words=True)
cause_plate("Cause75", SIGN_OF["zoom17"], times=len(PUZ["puz17"]["lock"]["answer"]))
CAUSES[75] = None
# Room 6's sun niche opens on nothing once the Lever is in its socket: the third first player found
# it an empty open box and its close-up's ball untouched. Opened, it bears the tick and the sign of
# the socket whose Lever opened it.
LEVER_SOCKET6 = 48
assert PUZ["puz60"]["rewards"] == [] and IN_ROOM[f"zoom{LEVER_SOCKET6}"] == IN_ROOM["zoom60"] == "main6"
# In words too, and that it holds nothing: the fourth first player found it an opened empty box
# and looked for what it should have held.
EMPTY60_WORDS = [
    "Opened by that socket's Lever. It holds nothing.", "فتحه ذراع ذلك المقبس. لا شيء فيه.",
    "Åbnet af håndtaget i den holder. Den er tom.", "Ouverte par le levier de ce support. Elle est vide.",
    "Vom Hebel jener Halterung geöffnet. Sie ist leer.",
    "Την άνοιξε ο μοχλός εκείνης της υποδοχής. Είναι άδεια.", "Aperta dalla leva di quel supporto. È vuota.",
    "あの差し込み口のレバーで開いた。中は空だ。", "저 꽂는 자리의 레버로 열렸어요. 안은 비어 있어요.",
    "Dibuka oleh tuil pada soket itu. Ia kosong.", "Otwarta dźwignią z tamtego gniazda. Jest pusta.",
    "Aberto pela alavanca daquele encaixe. Está vazio.", "Открыта рычагом того гнезда. Она пуста.",
    "Abierto por la palanca de ese soporte. Está vacío.", "Öppnad av spaken i det fästet. Den är tom.",
    "O yuvadaki kolla açıldı. İçi boş.", "Được mở bởi cần gạt ở ổ đó. Bên trong trống."]
EMPTY60_W = 230
level_art.word_symbol(w, "EmptyWords60", EMPTY60_W - 8, CAUSE_H - 6)
cause_plate("Cause60", SIGN_OF[f"zoom{LEVER_SOCKET6}"], level_art.number(IN_ROOM[f"zoom{LEVER_SOCKET6}"], "main"),
            words=("EmptyWords60", EMPTY60_W))
CAUSES[60] = LEVER_SOCKET6
# The socket itself, the Lever in, says what it did: the fourth first player set it in up close and
# saw nothing happen there, then found the sun niche open and empty. A tick and the words, over it.
DID48_WORDS = [
    "The Lever is in: the door now takes its Stone, and the sun niche is open.",
    "الذراع في مكانه: الباب يقبل حجره الآن، وكوّة الشمس مفتوحة.",
    "Håndtaget sidder i: døren tager nu sin sten, og solnichen er åben.",
    "Le levier est en place : la porte prend maintenant sa pierre, et la niche du soleil est ouverte.",
    "Der Hebel sitzt: Die Tür nimmt jetzt ihren Stein, und die Sonnennische ist offen.",
    "Ο μοχλός μπήκε: η πόρτα δέχεται τώρα την πέτρα της και η κόγχη του ήλιου άνοιξε.",
    "La leva è inserita: ora la porta prende la sua pietra e la nicchia del sole è aperta.",
    "レバーが入った。扉はもう石を受け取り、太陽のくぼみが開いた。",
    "레버가 들어갔어요. 이제 문이 돌을 받고, 태양 벽감이 열렸어요.",
    "Tuil sudah masuk: pintu kini menerima batunya, dan ceruk matahari terbuka.",
    "Dźwignia jest na miejscu: drzwi przyjmą teraz swój kamień, a nisza słońca jest otwarta.",
    "A alavanca está no lugar: a porta agora aceita sua pedra, e o nicho do sol está aberto.",
    "Рычаг на месте: дверь теперь примет свой камень, а ниша солнца открыта.",
    "La palanca está puesta: la puerta ya admite su piedra y el nicho del sol está abierto.",
    "Spaken sitter i: dörren tar nu sin sten, och solnischen är öppen.",
    "Kol yerinde: kapı artık taşını alır ve güneş oyuğu açık.",
    "Cần gạt đã vào: cửa giờ nhận viên đá của nó, và hốc mặt trời đã mở."]
DID48_W = 300
level_art.word_symbol(w, "DidWords48", DID48_W - 40, CAUSE_H + 8)
CAUSE_W[f"Did{LEVER_SOCKET6}"] = DID48_W
w(f"symbol Did{LEVER_SOCKET6} autoplay=no shape=rect w={DID48_W} h={CAUSE_H + 12} radius=8 fill=#2B2116 alpha=0.88 "
  "line=#D8AE48 linewidth=2")
w("  place _ Spent x=6 y=9 noinput")
w(f"  place words DidWords48 x=36 y=2 noinput")
# A drop target whose item lies behind a board's gate says, while it waits, where that item comes
# from: the item, an arrow back, the gate's sign and its room. The first player saw room 1's star
# panel want a lever and nothing name where one was.
FROM = {level_art.number(d["target"], "puz"): level_art.number(g["view"], "zoom")
        for d in SPEC["drops"] if d["target"].startswith("puz") for g in GATES.values() if d["items"][0] in g["rewards"]}
assert FROM, "a drop target waits for an item behind a gate"
for n, gate_at in FROM.items():
    item = DROPS[n]
    wide = 150 + 68
    CAUSE_W[f"From{n}"] = wide
    w(f"symbol From{n} autoplay=no shape=rect w={wide} h={CAUSE_H} radius=8 fill=#2B2116 alpha=0.88 "
      "line=#D8AE48 linewidth=2")
    w(f"  place _ Item frame={item} stop x=4 y=1 sx=0.9 sy=0.9 noinput")
    if item in MARKS:
        MARKS[item](w, 48, 30, 14, "  ", "")
    w("  text _ x=60 y=7 w=26 h=30 size=20 bold align=center colour=#F0D080 noinput \"\u2190\"")
    level_art.room_sign(w, SIGN_OF[f"zoom{gate_at}"], 90, 8, 28, "  ")
    w(f"  place _ {level_art.ROOM_WORD[0].format(level_art.number(IN_ROOM[f'zoom{gate_at}'], 'main'))} "
      f"x={wide - 68} y=7 noinput")
# A clue paper handed out once the panel it orders is already open leaves the strip as it lands,
# and where it lands says where its order was used: the paper, a tick, an arrow on to the panel's
# sign and room. The first player, who had read room 3's order off room 2's tablet, saw room 4's
# moon seal's paper vanish from the strip unused.
# Such a paper's flag is set by a clue view as well: the panel it orders can open before it comes.
SET_BY_VIEWS = {s["flag"] for v in SPEC["views"].values() for s in v.get("sets", [])}
PAPER_FLAG = {e["item"]: c["clickOpen"] for e in SPEC["examine"] for c in PUZ.values()
              if c["view"] == e["view"] and c["clickOpen"]}
SPENT_PAPER = {f: level_art.number(n, "puz") for f, flag in PAPER_FLAG.items() if flag in SET_BY_VIEWS
               for n, p in PUZ.items() if (p.get("taps") or p.get("lock") or {}).get("clue") == flag
               and any(f in q["rewards"] for q in PUZ.values())}
assert SPENT_PAPER == {38: 31}, SPENT_PAPER
PAPER_FROM = {f: next(level_art.number(q, "puz") for q, r in PUZ.items() if f in r["rewards"]) for f in SPENT_PAPER}
# Under that row, the paper's order as the paper draws it and words that it was used already: the
# third first player saw the paper go with a plate pointing to a panel they had opened long before,
# and never saw what the paper said.
USED_WORDS = [
    "Its order, already used: that panel is open.", "ترتيبها استُخدم من قبل: تلك اللوحة مفتوحة.",
    "Dens rækkefølge er allerede brugt: det panel er åbent.", "Son ordre a déjà servi : ce panneau est ouvert.",
    "Ihre Reihenfolge ist schon benutzt: Jene Tafel ist offen.",
    "Η σειρά του έχει ήδη χρησιμοποιηθεί: εκείνος ο πίνακας είναι ανοιχτός.",
    "Il suo ordine è già servito: quel pannello è aperto.", "この順番はもう使った。その板はもう開いている。",
    "이 순서는 이미 썼습니다. 그 판은 열려 있습니다.", "Urutannya sudah digunakan: panel itu sudah terbuka.",
    "Jej kolejność już wykorzystano: tamten panel jest otwarty.", "Sua ordem já foi usada: aquele painel está aberto.",
    "Этот порядок уже использован: та панель открыта.", "Su orden ya se usó: ese panel está abierto.",
    "Dess ordning är redan använd: den panelen är öppen.", "Bu sıra zaten kullanıldı: o pano açık.",
    "Thứ tự này đã dùng rồi: tấm bảng đó đã mở."]
USED_WORDS_W = 280
level_art.word_symbol(w, "UsedWords", USED_WORDS_W, 48)
for f, n in SPENT_PAPER.items():
    order = PUZ[f"puz{n}"]["taps"]["answer"]
    level_art.order_plate(w, f"UsedOrder{f}", order, "radius=8 fill=#D9CBA0 line=#9C7F55 linewidth=1", "#2B2116")
    ow, oh = level_art.order_size(order)
    wide = ow + USED_WORDS_W + 24
    CAUSE_W[f"Used{f}"] = wide
    w(f"symbol Used{f} autoplay=no shape=rect w={wide} h={CAUSE_H + oh + 6} radius=8 fill=#2B2116 alpha=0.88 "
      "line=#D8AE48 linewidth=2")
    w(f"  place order UsedOrder{f} x=8 y={CAUSE_H} noinput shows=\"{level_art.order_shows(order)}\"")
    w(f"  place words UsedWords x={ow + 16} y={CAUSE_H + (oh - 48) // 2} noinput")
    w(f"  place _ Item frame={f} stop x=4 y=1 sx=0.9 sy=0.9 noinput")
    w("  place _ Spent x=36 y=9 noinput")
    w("  text _ x=60 y=7 w=26 h=30 size=20 bold align=center colour=#F0D080 noinput \"\u2192\"")
    level_art.room_sign(w, SIGN_OF[f"zoom{n}"], 90, 8, 28, "  ")
    w(f"  place _ {level_art.ROOM_WORD[0].format(level_art.number(IN_ROOM[f'zoom{n}'], 'main'))} "
      f"x={wide - 68} y=7 noinput")
# A spot whose item is the one already taken from that item's other place (the level gives the
# Stick of frame 3, the Sword of 39 and the Lever of 40 two places each, one key) is ticked in its
# room as soon as that item is taken: its tick bears the item, so it reads as "you hold this".
HIDDEN_BY = {h["path"]: h["when"] for r in SPEC["views"].values() for h in r["hideWhen"]}
PLACES_OF = {}
for z, f in SPEC.lying().items():
    PLACES_OF.setdefault(f, set()).add(z)
for n, p in PUZ.items():
    for f in p["rewards"]:
        PLACES_OF.setdefault(f, set()).add(level_art.number(n, "puz"))
for g in GATES.values():
    for f in g["rewards"]:
        PLACES_OF.setdefault(f, set()).add(level_art.number(g["view"], "zoom"))
TWICE_PLACED = {f for f, at in PLACES_OF.items() if len(at) > 1}
SPENT_ITEM = {spot: int(when[3:-6]) for spot, when in HIDDEN_BY.items()
              if spot.startswith("zoom") and re.fullmatch(r"obj\d+_taken", when) and int(when[3:-6]) in TWICE_PLACED}
# Room 1's third niche, which the rooms' rows never hide, gives the middle chest's Stick: the level's
# code hides it once emptied, as its neighbours, and keeps the chest until it is open too. The niche
# bears the Stick's tick there.
ROOM1_NICHE = "zoom3"
assert SPENT_ITEM.get("zoom7") == LYING[3] == 3 and ROOM1_NICHE not in HIDDEN_BY, "room 1's niche and chest give one Stick"
SPENT_ITEM[ROOM1_NICHE] = 3
assert SPENT_ITEM, "the level places an item twice"
# A spot whose item was taken at its other place, in another room, says where on its tick: the item,
# the tick, an arrow back, that place's sign and its room. The first player, who had the Sword of
# room 4's moon seal, met room 9's press panel ticked on arrival and dead to a tap, and took the tick
# for a fault of the panel (one key for both places, so the panel goes once either is emptied). The
# arrow's plate is the child `from`: the level's code hides it where the spot's own solve gave the item.
ELSEWHERE = {}
for spot, f in SPENT_ITEM.items():
    others = PLACES_OF[f] - {level_art.number(spot, "zoom")}
    assert len(others) == 1, (spot, others)
    other = f"zoom{others.pop()}"
    if IN_ROOM[other] != IN_ROOM[spot]:
        ELSEWHERE[spot] = other
assert set(ELSEWHERE) == {"zoom62", "zoom65"}, ELSEWHERE
# Found elsewhere first: the place it also lay in is done with. "Already found" alone read to a player
# as a Stick lost from the chest, and words that its Stick was taken from the niche read to the next
# as the fourth Stick gone: the words say the chest holds nothing new, a second way to a Stick held.
FOUND_WORDS = [
    "Nothing new: this chest was a second way to the Stick you hold.",
    "لا جديد هنا: طريق ثانٍ إلى عصا معك.",
    "Intet nyt: kisten var en anden vej til den pind, du har.",
    "Rien de nouveau : ce coffre était un second chemin vers le bâton que vous avez.",
    "Nichts Neues: Diese Truhe war ein zweiter Weg zu dem Stab, den du hast.",
    "Τίποτα νέο: το σεντούκι ήταν δεύτερος δρόμος για το ραβδί που έχεις.",
    "Niente di nuovo: questo baule era un'altra via per il bastone che hai.",
    "新しい物はない。この箱は、持っている棒へのもう一つの道だった。",
    "새것은 없어요. 이 상자는 가진 막대를 얻는 또 다른 길이었어요.",
    "Tiada yang baharu: peti ini jalan kedua ke kayu yang anda pegang.",
    "Nic nowego: ta skrzynia była drugą drogą do kija, który masz.",
    "Nada de novo: este baú era outro caminho para o bastão que você tem.",
    "Ничего нового: этот сундук был вторым путём к палке, что у вас есть.",
    "Nada nuevo: este cofre era otro camino al palo que ya tienes.",
    "Inget nytt: kistan var en andra väg till pinnen du har.",
    "Yeni bir şey yok: bu sandık elindeki çubuğa giden ikinci yoldu.",
    "Không có gì mới: rương này là lối thứ hai tới cây gậy bạn đang có."]
FOUND_W, FOUND_H = 240, 52
NICHES1 = {z: ART["main1"]["places"][z] for z in PROP if PROP[z] == "niche" and IN_ROOM[z] == "main1"}
TOP1 = min(y for _, y, _, _ in NICHES1.values())
assert NICHES1[ROOM1_NICHE][1] <= TOP1 + 8 and NICHES1[ROOM1_NICHE][0] == max(
    x for x, y, _, _ in NICHES1.values() if y <= TOP1 + 8), "the words' niche is room 1's top right one"
level_art.word_symbol(w, "FoundWords", FOUND_W, FOUND_H, "radius=5 fill=#2B2116 alpha=0.85")
# Words only where a code lock stands whose item was found elsewhere first: opened, it would
# otherwise seem to have lost what it held.
FOUND_LOCKED = {f for spot, f in SPENT_ITEM.items() if (PUZ.get(f"puz{spot[4:]}") or {}).get("lock")}
assert FOUND_LOCKED, "a code lock's item lies elsewhere too"
FOUND_SPOTS = {spot for spot, f in SPENT_ITEM.items() if (PUZ.get(f"puz{spot[4:]}") or {}).get("lock")}
ITEM_TICKED = {spot for spot in SPENT_ITEM if spot not in ELSEWHERE and spot != ROOM1_NICHE and spot not in FOUND_SPOTS}
for f in sorted({f for spot, f in SPENT_ITEM.items() if spot not in ELSEWHERE}):
    for sym in ([f"SpentItem{f}"] if any(SPENT_ITEM[s] == f for s in ITEM_TICKED) else []) + (
            [f"FoundItem{f}"] if f in FOUND_LOCKED else []):
        w(f"symbol {sym} autoplay=no")
        w(f"  shape _ ellipse x=-30 y=-4 w=34 h=34 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1 noinput")
        w(f"  place item Item frame={f} stop x=-28 y=-2 sx=0.65 sy=0.65 noinput")
        w("  place _ Spent x=0 y=0 noinput")
        # In words under it where the lock opens onto it taken elsewhere: the rooms' ticks say "done"
        # alone, and a first player read room 1's words on the chest as its niche's.
        if sym.startswith("Found"):
            w(f"  place found FoundWords x={-13 - FOUND_W // 2} y=46 noinput")

FROM_W = 138
# Room 1's niche and middle chest give one Stick: the niche bears the bare tick of every emptied
# place, and only while the chest is shut (the level's code). Its tick once pointed to the chest's
# sign: a first player who opened the chest met it over a niche never opened, a tag over an empty
# niche that read as a clue to nothing.
for spot, other in sorted(ELSEWHERE.items()):
    f = SPENT_ITEM[spot]
    w(f"symbol SpentAt{spot[4:]} autoplay=no")
    w(f"  shape _ ellipse x=-30 y=-4 w=34 h=34 fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth=1 noinput")
    w(f"  place item Item frame={f} stop x=-28 y=-2 sx=0.65 sy=0.65 noinput")
    w("  place _ Spent x=0 y=0 noinput")
    w(f"  place from SpentFrom{spot[4:]} x={26 - FROM_W} y=-{CAUSE_H + 6} noinput")
    w(f"symbol SpentFrom{spot[4:]} autoplay=no shape=rect w={FROM_W} h={CAUSE_H} radius=8 fill=#2B2116 alpha=0.88 "
      "line=#D8AE48 linewidth=2")
    w("  text _ x=4 y=7 w=26 h=30 size=20 bold align=center colour=#F0D080 noinput \"\u2190\"")
    level_art.room_sign(w, SIGN_OF[other], 34, 8, 28, "  ")
    w(f"  place _ {level_art.ROOM_WORD[0].format(level_art.number(IN_ROOM[other], 'main'))} x={FROM_W - 70} y=7 "
      "noinput")


# ---- The rooms are rendered (packages/level24/art): each view's background, each object's states as
# layers, and where each object lies in every view that shows it. Each object's clip is laid out
# RENDER_UNITS wide and scaled onto its object's box in the close-up and in the scene's copy alike
# (level_art.RenderedClips), so what the engine draws lies on the object's face: wheels in the slots
# of a chest's front or a panel's middle, stones on a panel, items in a seal's hollows.
FACES = level_art.RENDER_FACES
PANEL_MID = FACES["panel"][0]
UNITS = level_art.RENDER_UNITS


def scene_of(n):
    return IN_ROOM[f"zoom{n}"]


def on_face(n, draw, **kw):
    """What draw() writes in the flat clip's own 300 x 220 layout (or `size`), laid on close-up n's
    object's face."""
    R.laid(n, draw, out, **kw)


def shown(n, view, span):
    """Close-up n's object opened over the frames `span` as its render shows it in `view`; a panel or
    niche, rendered with no open state, shows the hollow it opens onto in its face."""
    if not R.state(n, view, span) and R.prop(n) in ("panel", "niche"):
        # Dark through and through: the fourth first player saw an opened panel's hollow drawn over
        # its own wheels' slots, which showed through it.
        mark = len(out)
        R.opening(n, R.middle(n), span)
        out[mark:] = [line.replace(" alpha=0.85 ", " ") if line.startswith("  shape opening rect ") else line
                      for line in out[mark:]]


def rewards(n, on):
    """What close-up n's clip hands out on frame `on`, side by side where its object holds it."""
    items = REWARDS.get(n, [])
    # Two items a seal hands out lie low in its ring, between its lower hollows, off the knob in its
    # middle: zoom37's paper and sword lay on the knob, as if part of it.
    z = R.middle(n) - 0.36 if len(items) > 1 and R.prop(n) == "seal" else R.middle(n)
    mark = len(out)
    R.rewards(n, items, [f"obj{f}" for f in items], on, z)
    lent = "|".join(map(str, LENT))
    out[mark:] = [re.sub(f"^(\\s+place obj({lent})) Item frame=\\2 stop ", r"\1 Lent\2 ", line) for line in out[mark:]]


def wheels(n, k, span="1..1"):
    """Lock n's k wheels q1.. in the slots its object's render cut, over the frames `span`, each as
    wide as its slot."""
    mark = len(out)
    R.in_slots(n, k, "q", "Wheel", wide=30, fill=True)
    out[mark:] = [line.replace(" span=1..1", f" span={span}") for line in out[mark:]]


def spent_on_copy(n, view, on=None):
    """The Spent seal on the top right corner of n's copy in `view`, on frame `on`: a niche the room
    keeps, opened, reads as done. A gate's (no `on`) is `spent`, hidden until the level's code shows
    it once the gate's reward is taken: ticked once its board was solved, room 1's gate read as done
    with the Crowbar still in it, beside the board's own tick."""
    k = level_art.render_clip_at(R.box(n, view))[2]
    name, when = ("_", f" on={on}") if on else ("spent", " hidden")
    w(f"  place {name} Spent x={round(UNITS - 18 / k, 1)} y={round(-6 / k, 1)} sx={1 / k:.3f} sy={1 / k:.3f} "
      f"noinput{when}")


# A lock whose item was found elsewhere first opens onto that item's tick where it lay, with its
# words: the first player, the Stick taken from room 1's niche, knew the middle chest's code and
# found the chest dead to a tap. The level's code shows it while the item is held.
FOUND_IN = {int(spot[4:]): f for spot, f in SPENT_ITEM.items()
            if f in FOUND_LOCKED and (PUZ.get(f"puz{spot[4:]}") or {}).get("lock")}
assert FOUND_IN == {7: 3}, FOUND_IN


def found_in(n):
    item = next(line for line in out[::-1] if line.startswith(f"  place obj{FOUND_IN[n]} "))
    x, y, k = (float(re.search(f" {c}=(-?[\\d.]+)", item).group(1)) for c in ("x", "y", "sx"))
    # SpentItem's tick stands right of its item's disc: the disc where the item lay.
    w(f"  place found FoundItem{FOUND_IN[n]} x={round(x + 30 * k, 1)} y={round(y + 2 * k, 1)} sx=1.4 sy=1.4 "
      "hidden noinput on=10")


# Code locks: wheels q1.. on frame 1, opening from "a1" to the open lid on the last frame.
for n, answer in LOCKS.items():
    def body(n=n, k=len(answer)):
        wheels(n, k)
        shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
        if n in FOUND_IN:
            found_in(n)
    R.clip(n, 10, "a1:2", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))
# Press-in-order panels: stone buttons q1.. on frame 1 where the panel's face has them cut, each
# numbered with the place its order names.
for n, t in TAPS.items():
    def body(n=n, k=len(t["buttons"])):
        R.numbered_stones(n, k, "Two", 40, PANEL_MID, inset=4, text=12, prefix="q")
        shown(n, f"zoom{n}", "2..10")
        rewards(n, 10)
    R.clip(n, 10, "", body, lambda n=n: (shown(n, scene_of(n), "2..10"), rewards(n, 10)))
# The panels no clue arms and no hint explains draw their order on a plate above them (zoom62's).
ORDERS = level_art.order_plates(w, TAPS, HINTS, "radius=10 fill=#6E5C3E shade=#4A3E2C line=#2A2620 linewidth=2")


# Single targets: a hollow waiting on frame 1 on the object's face, the item set in after; the
# clips whose end gives a lock its clue show its code there, up close.
def cause_on(n, view, frame, sym="Cause", name="cause", last=None):
    """Up close, over object n's face over the frames `frame`..`last` (its open frame alone by
    default), what opened it (CAUSES), or its From plate."""
    if f"{sym}{n}" not in CAUSE_W or view != f"zoom{n}":
        return
    _, by, k, _ = level_art.render_clip_at(R.box(n))
    wide = CAUSE_W[f"{sym}{n}"]
    # Above the object, clear of the play bar, else on its face's top.
    y = max(-(CAUSE_H + 6) / k, (48 - by) / k)
    w(f"  place {name} {sym}{n} x={round((UNITS - wide / k) / 2, 1)} y={round(y, 1)} sx={1 / k:.3f} sy={1 / k:.3f} "
      f"noinput span={frame}..{last or frame}")


def hollow(item, x=110, y=50):
    """A drop target's hollow (drop_slot's) with its item in it, half seen until it is set in, and
    the item's mark at its corner, as in the bag: the kit's faint item is lost on the dark hollow."""
    level_art.drop_slot(w, item, y, x=x)
    w(f"  place _ Item frame={item} stop x={x + 17} y={y + 7} alpha=0.55 noinput span=1..1")
    if item in MARKS:
        MARKS[item](w, x + 58, y + 38, 20, "  ", " span=1..1")


def drop(n, item, view):
    # A hollow shows its item faint in it: the first player took zoom6's slot with the Crowbar's badge
    # alone for a skull, and main6's socket for no place of the Lever's.
    if R.prop(n) == "door":
        # A door's face is large and far: its hollow laid at twice the size, the Stone faint in it.
        # At the plain size it read as a speck on zoom50's door, and the third first player, who
        # held the Stone, asked the "?" what the door took.
        on_face(n, lambda: hollow(item, x=35, y=25), size=(150, 110))
    else:
        on_face(n, lambda: hollow(item))
    cause_on(n, view, 1, "From", "from")
    cause_on(n, view, 10, "Did", "did")
    if R.prop(n) == "door":   # zoom50's door opens on its stone
        shown(n, view, "10..10")
    rewards(n, 10)
    if n in ENDS and view == f"zoom{n}":
        on_face(n, lambda: level_art.clue_text(w, CODE_OF[ENDS[n]], 10, 130))


for n, item in DROPS.items():
    R.clip(n, 10, "", lambda n=n, item=item: drop(n, item, f"zoom{n}"),
           lambda n=n, item=item: drop(n, item, scene_of(n)))
# Every single-item target's hollow reads on its close-up: at least 48 px wide there.
for n in DROPS:
    body = out[out.index(next(line for line in out if line.startswith(f"symbol Puz{n} "))) + 1:]
    slot = next(line for line in body if line.startswith("  shape slot rect "))
    assert float(slot.split(" w=")[1].split()[0]) * level_art.render_clip_at(R.box(n))[2] >= 48, (n, slot)


# The Stick as the Item symbol draws it (StIconStick's rod, placed at 3, 2 in its disc): x, y, w, h.
STICK_AT = (20, 4, 6, 36)


def sockets(n, t, view, span="1..10", filled="2..10"):
    """Seal n's sockets i1.. in its rendered hollows over the frames `span`, each shown once its
    item is in: while it waits, the hollow bears the mark of the item it takes (drawn hollow), and
    the numbers of the order they fill in where any item of the set goes in the next; the seal full
    as its render shows it over the frames `filled`."""
    at = R.hollows(n, len(t["sockets"]), R.middle(n))
    ki = R.item_k(n)
    R.state(n, view, filled)
    if view == f"zoom{n}":
        # Up close each empty hole shows the item it takes, faint, under its number and mark, as a
        # drop target's hollow does: the first player met the wheels' bare holes and had to ask the
        # hint what each took. Its own item covers it once in.
        for k, ((x, y), item) in enumerate(zip(at, level_art.socket_items(t)), 1):
            if CAP[item] == "Stick":
                # A Stick's hole shows the Stick's outline alone: faint on its disc, the Stick read to
                # the fifth first player as one already set in, four holes full before any went in.
                sx, sy, sw, sh = STICK_AT
                w(f"  shape want{k} rect x={round(x - 1 + sx * ki, 1)} y={round(y - 1 + sy * ki, 1)} "
                  f"w={round(sw * ki, 1)} h={round(sh * ki, 1)} radius={round(3 * ki, 1)} fill=#000000 alpha=0 "
                  f"line=#F4E6C0 linewidth=2 noinput span={span}")
                continue
            w(f"  place want{k} Item frame={item} stop x={round(x - 1, 1)} y={round(y - 1, 1)} sx={ki:.3f} sy={ki:.3f} "
              f"alpha=0.4 noinput span={span}")
    for (x, y), mark in zip(at, level_art.socket_marks(t, MARKS)):
        if mark:
            mark(w, round(x + 10 * ki, 1), round(y + 10 * ki, 1), round(24 * ki, 1), "  ", f" span={span}", hollow=True)
    if level_art.first_free(t) and view == f"zoom{n}":
        # Only while the set waits: its reward or clue lies where they stood once it is full.
        level_art.hole_numbers_at(w, at, "1..9", size=44 * ki, text=round(14 * ki), above=True)
    items = t["items"] or [s["items"][0] for s in t["sockets"]]
    level_art.filled_sockets(w, items, 0, 0, 0, "i", span=span, look=f"sx={ki:.3f} sy={ki:.3f}", at=at)


# The code a full seal gives stands on a plate of its own under its knob, CLUE_PX tall on the
# close-up: laid on the knob it was 11 px, and the first player, who read room 4's eye seal's 4 2 3
# there, found it hard to read.
CLUE_PX = 26


def code_under_seal(n):
    k = level_art.render_clip_at(R.box(n))[2]
    high = level_art.render_clip_at(R.box(n))[3]
    pw, ph = 150 / k, (CLUE_PX + 14) / k
    x, y = (UNITS - pw) / 2, min(high - ph, 0.76 * high)
    w(f"  shape _ rect x={x:.1f} y={y:.1f} w={pw:.1f} h={ph:.1f} radius={8 / k:.1f} fill=#2B2116 alpha=0.9 "
      f"line=#D8AE48 linewidth={2 / k:.1f} noinput on=10")
    w(f"  text clue x={x:.1f} y={y + 5 / k:.1f} w={pw:.1f} h={(CLUE_PX + 4) / k:.1f} size={CLUE_PX / k:.1f} bold "
      f"align=center colour=#F4E6C0 noinput on=10 \"{level_art.signs_apart(CODE_OF[ENDS[n]])}\"")


# Socket sets: one socket per item, each shown once its item is in.
for n, t in SOCKETS.items():
    if n in STAGED:
        continue
    def body(n=n, t=t):
        sockets(n, t, f"zoom{n}")
        rewards(n, 10)
        if n in ENDS and R.prop(n) == "seal":
            code_under_seal(n)
        elif n in ENDS:
            on_face(n, lambda: level_art.clue_text(w, CODE_OF[ENDS[n]], 10, 116))
    R.clip(n, 10, "", body, lambda n=n, t=t: (sockets(n, t, scene_of(n)), rewards(n, 10)))


# The way out of main1: four sticks at "s1", then the lock's wheels laid across the seal at "s2",
# the seal full; the way open through its middle at "s3".
# While its holes wait, words over the wheel say what it takes and where: a tap on it answered
# only that an item goes there, and the players, three Sticks in, looked for the fourth unguided.
STICKS10_WORDS = [
    "Four Sticks go in here. All four are in this room: in its niches and chests.",
    "تدخل هنا أربع عصيّ. الأربع كلها في هذه الغرفة: في كواتها وصناديقها.",
    "Her skal fire pinde i. Alle fire er i dette rum: i nicherne og kisterne.",
    "Quatre bâtons vont ici. Tous les quatre sont dans cette salle : dans ses niches et ses coffres.",
    "Hier gehören vier Stäbe hinein. Alle vier sind in diesem Raum: in seinen Nischen und Truhen.",
    "Εδώ μπαίνουν τέσσερα ραβδιά. Και τα τέσσερα είναι σε αυτόν τον χώρο: στις κόγχες και στα σεντούκια του.",
    "Qui vanno quattro bastoni. Sono tutti e quattro in questa sala: nelle nicchie e nei bauli.",
    "ここには棒が4本入る。4本ともこの部屋の壁のくぼみと箱の中にある。",
    "여기에 막대 네 개가 들어가요. 네 개 모두 이 방의 벽감과 상자 안에 있어요.",
    "Empat kayu dimasukkan di sini. Keempat-empatnya ada di bilik ini: dalam ceruk dan petinya.",
    "Tu wchodzą cztery kije. Wszystkie cztery są w tej sali: w jej niszach i skrzyniach.",
    "Aqui entram quatro bastões. Os quatro estão nesta sala: nos nichos e nos baús.",
    "Сюда входят четыре палки. Все четыре в этом зале: в его нишах и сундуках.",
    "Aquí van cuatro palos. Los cuatro están en esta sala: en sus nichos y cofres.",
    "Här ska fyra pinnar in. Alla fyra finns i det här rummet: i nischerna och kistorna.",
    "Buraya dört çubuk girer. Dördü de bu odada: nişlerinde ve sandıklarında.",
    "Bốn cây gậy được đặt vào đây. Cả bốn đều ở trong phòng này: trong các hốc tường và rương."]
STICKS10_W, STICKS10_H = 440, 46
level_art.word_symbol(w, "SticksWords10", STICKS10_W - 8, STICKS10_H - 6)


def sticks_words10():
    """The plate of STICKS10_WORDS over zoom10's wheel, clear of the play bar and of the hint by the
    close-up's right edge, on the frames the holes wait."""
    x0, y0, k, _ = level_art.render_clip_at(R.box(10))
    sx, sy = 400 - STICKS10_W / 2, 88
    assert sy + STICKS10_H < y0 and sx + STICKS10_W < 640, "the words clear of the wheel and the hint"
    w(f"  shape _ rect x={(sx - x0) / k:.1f} y={(sy - y0) / k:.1f} w={STICKS10_W / k:.1f} h={STICKS10_H / k:.1f} "
      f"radius={8 / k:.1f} fill=#2B2116 alpha=0.88 line=#D8AE48 linewidth={2 / k:.1f} noinput span=1..9")
    w(f"  place words SticksWords10 x={(sx + 4 - x0) / k:.1f} y={(sy + 3 - y0) / k:.1f} sx={1 / k:.3f} sy={1 / k:.3f} "
      "noinput span=1..9")


def body10(view):
    sockets(10, SOCKETS[10], view, "1..9", "10..20")
    if view == "zoom10":
        sticks_words10()
        # The wheels stand large on a dark plate across the seal, over the set sticks' middles: laid
        # between the side hollows they were tiny dials on the knob.
        w("  shape _ rect x=24 y=110 w=252 h=72 radius=8 fill=#2B2116 alpha=0.9 line=#D8AE48 linewidth=2 "
          "noinput span=10..10")
        w("  place q1..q4 Wheel sx=1.200 sy=1.200 x=64 y=120 dx=44 span=10..10")
        # The code opens the seal onto the way to main2, which the level then takes at once: under
        # the wheels the seal says where it leads (the first player was sent on unshown).
        w("  place _ WayPlate_WordRoom2_right x=101 y=252 noinput span=10..20")
    R.opening(10, R.middle(10), "11..20")


R.clip(10, 20, STAGED[10], lambda: body10("zoom10"), lambda: body10(scene_of(10)))


# Gates: shut by a slab until their board is solved, the reward behind; the scene's copy holds the
# way in over the whole object, and bears the Spent seal once its reward is taken.
def slab(span, y=40, high=120):
    w(f"  shape lid rect x=80 y={y} w=140 h={high} radius=8 fill=#5A5044 shade=#3A332A line=#2E2820 linewidth=2 "
      f"noinput span={span}")


def gate(n, view, frames=10, span="1..9"):
    on_face(n, lambda: slab(span))
    shown(n, view, f"{frames}..{frames}")
    rewards(n, frames)
    cause_on(n, view, frames)
    if view != f"zoom{n}":
        R.carried(n, view)
        spent_on_copy(n, view)


for n in GATES:
    if n != 47:
        R.clip(n, 10, "", lambda n=n: gate(n, f"zoom{n}"), lambda n=n: gate(n, scene_of(n)))


# zoom47: three stones, then the gate to the bridged rings over the full seal, the Lever behind it.
def body47(view):
    sockets(47, SOCKETS[47], view, "1..9", "10..20")
    on_face(47, lambda: slab("10..19", 110, 80))
    rewards(47, 20)
    if view != "zoom47":
        R.carried(47, view)
        spent_on_copy(47, view)


R.clip(47, 20, STAGED[47], lambda: body47("zoom47"), lambda: body47(scene_of(47)))


# zoom70 and zoom64: still pictures on a mural that follow zoom13's shells and zoom58's statues, the
# items shown on the mural's face as those are set in.
def body70():
    for i in range(4):
        w(f"  place i{i + 1} Item frame={15 + i} stop x={44 + 54 * i} y=87 hidden noinput")


def body64():
    for i, x in enumerate((74, 128, 182)):
        w(f"  place i{i + 1} Item frame={(29, 34, 35)[i]} stop x={x} y=87 hidden noinput")


R.clip(70, 20, STAGED[70], lambda: on_face(70, body70), lambda: on_face(70, body70))
R.clip(64, 10, "", lambda: on_face(64, body64), lambda: on_face(64, body64))
# Opening views: the door of zoom11, the niche of zoom60, the casket of zoom72, the tablet of zoom75.


def opening(n, view):
    shown(n, view, "10..10")
    cause_on(n, view, 10)
    if n == 60 and view != f"zoom{n}":
        spent_on_copy(n, view, 10)
    if n == 75 and view == "zoom75":
        # main3's tablet opens on the code of zoom17's lock, once its four shares are seen.
        on_face(75, lambda: level_art.clue_text(w, CODE_OF[PUZ["puz17"]["lock"]["clue"]], 10, 95))


for n in (11, 60, 72, 75):
    R.clip(n, 10, "", lambda n=n: opening(n, f"zoom{n}"), lambda n=n: opening(n, scene_of(n)))
# main6's tablet up close. Its last frame, the hollow behind it, belongs to a flag nothing in the
# level sets, so it never shows in play.
R.clip(74, 10, "", lambda: R.opening(74, PANEL_MID, "10..10"), lambda: R.opening(74, PANEL_MID, "10..10"))
def item_plate(item, sign, x, y, u, angle, indent="  "):
    """A shut way's plate at x, y, drawn u units a pixel: the item that opens it, an arrow turned
    `angle` degrees (0 points right, -90 up) towards where the item goes, and the sign that place
    bears: the way opens once that item is in that place."""
    w(f"{indent}shape _ rect x={round(x)} y={round(y)} w={round(104 * u)} h={round(48 * u)} radius={round(8 * u)} "
      f"fill=#2B2116 alpha=0.85 line=#D8AE48 linewidth={max(1, round(2 * u))} noinput")
    w(f"{indent}place _ Item frame={item} stop x={round(x + 4 * u, 1)} y={round(y + 2 * u, 1)} sx={u:.3f} sy={u:.3f} "
      "noinput")
    t = MATH.radians(angle)
    pts = [(-9, -3), (1, -3), (1, -8), (9, 0), (1, 8), (1, 3), (-9, 3)]
    turned = [(px * MATH.cos(t) - py * MATH.sin(t), px * MATH.sin(t) + py * MATH.cos(t)) for px, py in pts]
    ox, oy = min(p[0] for p in turned), min(p[1] for p in turned)
    w(f"{indent}shape _ poly x={round(x + (59 + ox) * u)} y={round(y + (24 + oy) * u)} points="
      + ";".join(f"{round((px - ox) * u)},{round((py - oy) * u)}" for px, py in turned) + " fill=#D8AE48 noinput")
    level_art.room_sign(w, sign, round(x + 72 * u), round(y + 10 * u), round(28 * u), indent)


# The signs on a room's objects (a seal's aside, by its rim between its hollows) no smaller than
# SIGN_LEAST where the object leaves room for it, about the same middle: at the kit's least, 12 px, room 2's row of panels bore signs a first player could
# not read on a 1024 x 640 window.
SIGN_LEAST = 18
SIGN_SHARE = 0.4


def scene_sign_at(name, box):
    """(x, y, d) of the sign object `name` bears on its room at `box`: render_sign_of's, enlarged."""
    x, y, d = level_art.render_sign_of(name, box, PROP, name in SIGN_DROPS)
    if PROP.get(name) == "seal":
        return x, y, d   # by its rim, between its hollows: no room to grow
    big = min(max(d, SIGN_LEAST), round(min(box[2], box[3]) * SIGN_SHARE))
    if big <= d:
        return x, y, d
    return round(x - (big - d) / 2), round(y - (big - d) / 2), big


def towards(at, box):
    """The angle (degrees) from the point `at` to the middle of `box`, for item_plate's arrow."""
    x, y, bw, bh = box
    return MATH.degrees(MATH.atan2(y + bh / 2 - at[1], x + bw / 2 - at[0]))


# main6's door of zoom50 stays shut to a tap until the Lever is in (the level's own cover `door` over
# it, which goes then). The Lever goes into the socket of zoom48 above it, not into the door: the
# first player, shown the Lever alone on the door, dragged it there in vain. The door's plate draws
# the Lever, an arrow, and the sign the socket bears: the Lever into the socket of that sign.
DOOR6 = ART["main6"]["places"]["zoom50"]
_, _, K6, HIGH6 = level_art.render_clip_at(DOOR6)
SOCKET6_SIGN = SIGN_OF["zoom48"]
w(f"symbol Door6 autoplay=no shape=rect w={UNITS} h={HIGH6} fill=#000000 alpha=0")
level_art.render_pressed(w, HIGH6, "1..1")
# The arrow points at the socket from where the plate lies in the room.
item_plate(40, SOCKET6_SIGN, (UNITS - 104 / K6) / 2, HIGH6 * 0.3, 1 / K6,
           towards((DOOR6[0] + DOOR6[2] / 2, DOOR6[1] + HIGH6 * 0.3 * K6 + 24), ART["main6"]["places"]["zoom48"]))
w()
# The Lever's socket as the room shows it, for the cards of its hints: its plate, the hollow, the
# sign it bears.
w("symbol Socket48Card autoplay=no shape=rect w=90 h=80 radius=6 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=2")
w("  shape _ rect x=15 y=12 w=60 h=44 radius=5 fill=#2E2820 noinput")
w("  place _ Item frame=40 stop x=23 y=12 alpha=0.3 noinput")
level_art.room_sign(w, SOCKET6_SIGN, 33, 58, 22, "  ")
# The middle doorway of main2 stays shut until the Key is in zoom27, then leads to main5 at once: its
# plate says so (the first player found it bare and was sent on without seeing why). The plate and
# the doorway are one cover `shut5`, which the level hides once the Key is in: a later player found
# the plate still drawn over the open way, and a tap on the shut doorway answered nothing; it now
# says the way is shut for now.
SHUT5 = "shut5"
SHUT5_AT = ART["main2"]["places"]["way.main5"][:2]
_, _, SHUT5_W, SHUT5_H = ART["main2"]["places"]["way.main5"]
w(f"symbol Shut5 autoplay=no shape=rect w={SHUT5_W} h={SHUT5_H} fill=#000000 alpha=0")
w(f"  place _ Place x=0 y=0 sx={SHUT5_W / 100:.2f} sy={SHUT5_H / 100:.2f} alpha=0")
_px = (SHUT5_W - 104) / 2
item_plate(DROPS[27], SIGN_OF["zoom27"], _px, 112, 1,
           towards((SHUT5_AT[0] + _px + 59, SHUT5_AT[1] + 136), ART["main2"]["places"]["zoom27"]))
w()
# Room 8 is the ending, entered only through zoom58's seal once its three statues are in; rooms 9
# and 10 hold nothing the way on needs, but Room 9's niche and Room 10's panel mirror zoom58's
# statues and zoom13's coins (the level's own code, body64 and body70 below), and Room 9's pedestal
# looks made for a bust. The first player, holding Room 7's bust, tried them, never saw a Room 8
# and stopped there. So the seal says what it takes and where it leads, and each of those says
# where its items go: the item, how many, an arrow, the sign of the place that takes them, its room.
ROOM_OF = {v: level_art.number(r, "main") for v, r in IN_ROOM.items()}
LEAD_TAKES = {58: SOCKETS[58]["items"], 13: SOCKETS[13]["items"]}
LEADS = {64: 58, 71: 58, 70: 13}   # close-up: the socket set whose items it sends the player to
LEAD_W, LEAD_H = 206, 50


def lead_plate(sym, items, sign, room):
    """The plate `sym`: items[0]'s picture, "×n" for the n items, an arrow, `sign` (none: no sign)
    and the word of room `room`."""
    wide = LEAD_W if sign else LEAD_W - 34
    w(f"symbol {sym} autoplay=no shape=rect w={wide} h={LEAD_H} radius=8 fill=#2B2116 alpha=0.88 "
      "line=#D8AE48 linewidth=2")
    w(f"  place _ Item frame={items[0]} stop x=3 y=2 noinput")
    w(f"  text _ x=48 y=12 w=30 h=26 size=16 bold align=left colour=#F0D080 noinput \"\u00d7{len(items)}\"")
    w("  text _ x=76 y=8 w=26 h=30 size=20 bold align=center colour=#F0D080 noinput \"\u2192\"")
    if sign:
        level_art.room_sign(w, sign, 104, 10, 30, "  ")
    w(f"  place _ {level_art.ROOM_WORD[0].format(room)} x={wide - 68} y=10 noinput")


for z, target in LEADS.items():
    lead_plate(f"Lead{z}", LEAD_TAKES[target], SIGN_OF.get(f"zoom{target}"), ROOM_OF[f"zoom{target}"])
lead_plate("Lead58", LEAD_TAKES[58], None, 8)
# The five boards: places q1.. on frame 1, the solved picture on the last.
COLOURS = level_art.TILE_COLOURS
for sym, frames, blank, size in (("Tile8", 8, 0, 34), ("Tile5", 5, 5, 24), ("Tile4", 4, 0, 34)):
    level_art.tiles(w, sym, frames, blank, size)
# zoom94's 24 pieces are each one piece, not a colour: with 15 colours, pieces 1 and 16 (and eight
# other pairs) looked alike, and the third first player brought every colour to the card and saw no
# solve. Each piece bears its number, dark on a light colour and light on a dark one, on the board
# and on its card alike.
TILE24 = 28


def number_ink(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#2B2116" if 0.299 * r + 0.587 * g + 0.114 * b > 140 else "#FFF4D8"


w(f"symbol Tile24 frames=24 autoplay=no shape=rect w={TILE24} h={TILE24} radius=4 fill=#4A4136 line=#2E2820 linewidth=1")
for f in range(1, 25):
    colour = COLOURS[(f - 1) % len(COLOURS)]
    w(f"  frame {f}")
    w(f"    shape _ rect x=1 y=1 w={TILE24 - 2} h={TILE24 - 2} radius=4 fill={colour} line=#2B2116 linewidth=1 noinput")
    w(f"    text num x=1 y=1 w={TILE24 - 2} h={TILE24 - 2} size=18 bold align=center colour={number_ink(colour)} "
      f"noinput \"{f}\"")
# The board's own small picture on its gate's face, the way to it.
BOARD_SPOT_K = 0.8
BOARDS = {91: ("Tile8", []),
          92: ("Tile5", [(6 + 26 * (i % 8), 6 + 27 * (i // 8)) for i in range(64)]),
          93: ("Tile4", [(90 + 40 * (i % 3), 20 + 44 * (i // 3)) for i in range(12)]),
          94: ("Tile24", []),
          95: ("Piece95", [])}
# zoom94's three rings of eight: ring 2 right of ring 1, ring 3 below it, so that each bridge's
# two places face each other (q4 and q16 across, q6 and q18 down, q15 and q19 on the diagonal).
RINGS94 = [(58, 54), (178, 54), (58, 176)]
BRIDGES94 = {4: (6, 18), 5: (4, 16), 6: (15, 19)}
RADIUS94 = 38
BRIDGE_BTN94 = 20


def ring_places94():
    # The angle of each ring's first place, stepping 45 degrees a place.
    base = [-3 * MATH.pi / 4, MATH.pi - 7 * MATH.pi / 4, -MATH.pi / 2 - MATH.pi / 4]
    out = []
    for r, (cx, cy) in enumerate(RINGS94):
        for j in range(8):
            a = base[r] + j * MATH.pi / 4
            out.append((round(cx + RADIUS94 * MATH.cos(a)) - 14, round(cy + RADIUS94 * MATH.sin(a)) - 14))
    return out


BOARDS[94] = ("Tile24", ring_places94())
# zoom91's ring: twelve places round the middle, q1 on the right and on clockwise; each sector of
# three places has a lamp band under it (a1..a4, lit as it opens) and its button in the panel's
# corner beyond it (n1..n4); the ring's turn n5 stands in the middle.
RING91 = (150, 115, 95, 75)
SECTORS91 = {1: (11, 12, 1), 2: (2, 3, 4), 3: (5, 6, 7), 4: (8, 9, 10)}
CORNERS91 = {1: (262, 6), 2: (262, 194), 3: (8, 194), 4: (8, 6)}
SECTOR_FRAMES91 = 8


def ring_places91():
    cx, cy, rx, ry = RING91
    return [(round(cx + rx * MATH.cos(i * MATH.pi / 6)) - 17, round(cy + ry * MATH.sin(i * MATH.pi / 6)) - 17)
            for i in range(12)]


def sector_band91(k):
    """The band under sector k's places: an arc of the ring 30 px either side of its places."""
    cx, cy, rx, ry = RING91
    mid = (SECTORS91[k][1] - 1) * MATH.pi / 6
    steps = [mid + MATH.pi / 4 * (j - 6) / 6 for j in range(13)]
    outer = [(round(cx + (rx + 30) * MATH.cos(a)), round(cy + (ry + 30) * MATH.sin(a))) for a in steps]
    inner = [(round(cx + (rx - 30) * MATH.cos(a)), round(cy + (ry - 30) * MATH.sin(a))) for a in reversed(steps)]
    return ";".join(f"{x},{y}" for x, y in outer + inner)


for k in SECTORS91:
    w(f"symbol Sector91_{k} frames={SECTOR_FRAMES91} autoplay=no")
    w("  frame 1")
    w(f"    shape _ poly x=0 y=0 points={sector_band91(k)} fill=#2B2116 alpha=0.5 noinput")
    for f in range(2, SECTOR_FRAMES91 + 1):
        w(f"  frame {f}")
        w(f"    shape _ poly x=0 y=0 points={sector_band91(k)} fill=#D8AE48 "
          f"alpha={round(f / SECTOR_FRAMES91, 2)} noinput")
BOARDS[91] = ("Tile8", ring_places91())
# zoom91's clue toggle is a tablet beside the ring: covered on frame 1, on frame 2 the ring as it
# must end, in the same pictures.
w("symbol Goal91 frames=2 autoplay=no shape=rect w=160 h=130 radius=10 fill=#6B6152 shade=#4A4136 line=#2E2820 "
  "linewidth=3")
w("  frame 1")
w("    shape _ rect x=12 y=12 w=136 h=106 radius=8 fill=#4A4136 noinput")
w("    shape _ poly x=70 y=55 points=10,0;20,10;10,20;0,10 fill=#2E9C74 noinput")
w("  frame 2")
w("    shape _ rect x=12 y=12 w=136 h=106 radius=8 fill=#2B2116 noinput")
for i, f in enumerate(SPEC.board(91)["goal"]):
    x = round(80 + 54 * MATH.cos(i * MATH.pi / 6)) - 8
    y = round(65 + 40 * MATH.sin(i * MATH.pi / 6)) - 8
    w(f"    shape _ rect x={x} y={y} w=16 h=16 radius=3 fill={COLOURS[(f - 1) % len(COLOURS)]} line=#F4E6C0 "
      "linewidth=1 noinput")

# zoom92's maze: the passages, each joining a cell to the next across or down (the level's table
# decides the moves); every other gap between cells is drawn as a wall.
ACROSS92 = [1, 7, 10, 11, 12, 13, 14, 15, 20, 21, 22, 25, 26, 29, 31, 37, 38, 39, 43, 46, 47, 49, 51, 52, 53, 54,
            55, 58]
DOWN92 = [2, 7, 11, 19, 20, 22, 23, 25, 27, 32, 33, 35, 36, 38, 41, 48, 49, 50, 51, 56]
# The direction buttons n1..n4 (up, right, down, left) as arrows beside the maze.
STEER92 = {1: (252, 50, "0,16;8,0;16,16"), 2: (276, 84, "0,0;16,8;0,16"), 3: (252, 118, "0,0;16,0;8,16"),
           4: (228, 84, "16,0;0,8;16,16")}
# zoom93's turn buttons: n1..n4 beside rows 1..4 (pointing along the row), n5..n7 under the
# columns 3, 2, 1 (pointing down the column).
TURN93 = {k: (214, 22 + 44 * (k - 1), "0,0;14,8;0,16") for k in range(1, 5)}
TURN93.update({k: (90 + 40 * (7 - k), 196, "0,0;16,0;8,14") for k in range(5, 8)})
# zoom95's lever sorting: eight pieces on a ring (q9 at the top, under the pick-up marker, the
# others clockwise round the turn button s6), the conveyor q17..q25 along the top, the drop levers
# k1..k4 (knobs s1..s4) under q20..q23 with their pairs of slots q<4+k> over q<k> below them, and
# the pick-up lever k5 (knob s5) at the conveyor's start. An empty place (frame 9) draws nothing,
# so a piece riding past shows over it.
PIECE95 = 24
BELT95 = [(38 + 28 * i, 14) for i in range(9)]
RING95 = (62, 140, 40)
LEVER95 = {k: (BELT95[2 + k][0], 46) for k in range(1, 5)}
LEVER95[5] = (8, 46)


def ring_places95():
    cx, cy, r = RING95
    return [(round(cx + r * MATH.sin(j * MATH.pi / 4)) - PIECE95 // 2,
             round(cy - r * MATH.cos(j * MATH.pi / 4)) - PIECE95 // 2) for j in range(8)]


def cells95():
    slots = [(LEVER95[k][0], 160) for k in range(1, 5)] + [(LEVER95[k][0], 130) for k in range(1, 5)]
    return slots + ring_places95() + BELT95


w(f"symbol Piece95 frames=9 autoplay=no")
for f in range(1, 9):
    w(f"  frame {f}")
    w(f"    shape _ ellipse x=0 y=0 w={PIECE95} h={PIECE95} fill={COLOURS[f - 1]} shade=#2B2116 line=#2B2116 linewidth=2 noinput")
    # The piece's number as pips, so that colours are not all that tells them apart.
    for p in range(f):
        w(f"    shape _ ellipse x={4 + 5 * (p % 4)} y={7 + 6 * (p // 4)} w=4 h=4 fill=#FFF4D8 noinput")
w("symbol Lever95 frames=2 autoplay=no")
w("  shape _ rect x=2 y=34 w=20 h=6 radius=2 fill=#3A3026 noinput")
w("  frame 1")
w("    shape _ rect x=10 y=12 w=4 h=24 fill=#C0C8D0 noinput")
w("  frame 2")
w("    shape _ poly x=0 y=0 points=10,36;14,36;22,16;18,14 fill=#C0C8D0 noinput")
BOARDS[95] = ("Piece95", cells95())
# zoom95's goal, which the tables do not carry (the level's own code sorts the pieces): its clue
# toggle shows the two rows of slots as they end, q5..q8 over q1..q4, each lever's pair in its
# column, the pieces drawn as on the board.
GOAL95 = {1: 1, 2: 2, 3: 5, 4: 6, 5: 3, 6: 4, 7: 7, 8: 8}
# Each row bears the turn it fills in, on the card and beside the board's slots alike: a lever's
# first ball stays in the upper slot, its second in the lower. The fourth first player saw eight
# balls for four slots and could not tell which row came first.
FILLS95 = {0: "1", 1: "2"}
w("symbol Goal95 autoplay=no shape=rect w=164 h=76 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
for q, piece in GOAL95.items():
    col, row = (q - 1) % 4, 0 if q > 4 else 1
    w(f"  place g{q} Piece95 frame={piece} stop x={12 + 32 * col} y={10 + 32 * row} noinput")
for row, turn in FILLS95.items():
    w(f"  shape _ ellipse x=138 y={12 + 32 * row} w=20 h=20 fill=#6A5336 noinput")
    w(f"  text fill{turn} x=138 y={14 + 32 * row} w=20 h=16 size=12 bold align=center colour=#FFF4D8 noinput \"{turn}\"")
level_art.stone_button(w, "Two95", ["  place goal Goal95 x=-210 y=36 on=2 noinput"])


def board_body(n, sym, cells):
    """Board n's children: its buttons and tracks, its places `cells` of `sym`, the solved seal."""
    if n == 94:
        # The rings' tracks and the bridges under the pieces, each ring's button in its middle and
        # each bridge's on it.
        for k, (cx, cy) in enumerate(RINGS94, 1):
            w(f"  shape _ ellipse x={cx - RADIUS94} y={cy - RADIUS94} w={2 * RADIUS94} h={2 * RADIUS94} fill=#2B2116 alpha=0 line=#2B2116 linewidth=6 noinput span=1..1")
            # The arrow says which way a press turns the ring, one place clockwise: the fourth first
            # player, shown a play triangle, could not tell and could not plan.
            w(f"  button n{k} x={cx - 15} y={cy - 15} w=30 h=30 {BTN.replace('radius=8', 'radius=15')} label=\"\u21bb\" "
              "colour=#FFF4D8 span=1..1")
        for k, (a, b) in BRIDGES94.items():
            (ax, ay), (bx, by) = cells[a - 1], cells[b - 1]
            # A bar 6 px wide from one place's middle to the other's.
            dx, dy = bx - ax, by - ay
            ln = max(1.0, MATH.hypot(dx, dy))
            ox, oy = round(-3 * dy / ln), round(3 * dx / ln)
            pts = f"{ox},{oy};{dx + ox},{dy + oy};{dx - ox},{dy - oy};{-ox},{-oy}"
            w(f"  shape _ poly x={ax + 14} y={ay + 14} points={pts} fill=#2B2116 noinput span=1..1")
            mx, my = (ax + bx) // 2 + 14, (ay + by) // 2 + 14
            # As large as the gap between two rings' pieces leaves, and marked with the swap it
            # makes, along the bridge: a blank 14 px dot read to a first player as a rivet, not a button.
            swap = "\u2194" if abs(dx) >= abs(dy) else "\u2195"
            w(f"  button n{k} x={mx - BRIDGE_BTN94 // 2} y={my - BRIDGE_BTN94 // 2} w={BRIDGE_BTN94} h={BRIDGE_BTN94} "
              f"{BTN.replace('radius=8', f'radius={BRIDGE_BTN94 // 2}')} label=\"{swap}\" size=13 colour=#FFF4D8 span=1..1")
    if n == 91:
        for k in SECTORS91:
            w(f"  place a{k} Sector91_{k} x=0 y=0 noinput span=1..1")
        for k, (x, y) in CORNERS91.items():
            w(f"  button n{k} x={x} y={y} w=30 h=30 {BTN.replace('radius=8', 'radius=15')} label=\"\" span=1..1")
            w(f"  shape _ ellipse x={x + 9} y={y + 9} w=12 h=12 fill=#FFF4D8 noinput span=1..1")
        w(f"  button n5 x=132 y=97 w=36 h=36 {BTN.replace('radius=8', 'radius=18')} label=\"\u21bb\" "
          "colour=#FFF4D8 size=16 span=1..1")
    if n == 93:
        for k, (x, y, pts) in TURN93.items():
            w(f"  button n{k} x={x} y={y} w=30 h=26 {BTN} label=\"\" span=1..1")
            w(f"  shape _ poly x={x + 7} y={y + 5} points={pts} fill=#FFF4D8 noinput span=1..1")
    if n == 92:
        for d, (x, y, pts) in STEER92.items():
            w(f"  button n{d} x={x} y={y} w=24 h=30 {BTN} label=\"\" span=1..1")
            w(f"  shape _ poly x={x + 4} y={y + 7} points={pts} fill=#FFF4D8 noinput span=1..1")
    if n == 95:
        w("  shape _ rect x=34 y=10 w=258 h=32 radius=6 fill=#2B2116 line=#8A6A3E linewidth=2 noinput span=1..1")
        for k in range(1, 5):
            x, _ = LEVER95[k]
            w(f"  shape _ rect x={x - 3} y=126 w={PIECE95 + 6} h=62 radius=4 fill=#2B2116 line=#8A6A3E linewidth=1 noinput span=1..1")
        right = LEVER95[4][0] + PIECE95 + 8
        for row, turn in FILLS95.items():
            w(f"  shape _ ellipse x={right} y={132 + 30 * row} w=20 h=20 fill=#6A5336 noinput span=1..1")
            w(f"  text fill{turn} x={right} y={134 + 30 * row} w=20 h=16 size=12 bold align=center colour=#FFF4D8 "
              f"noinput span=1..1 \"{turn}\"")
        cx, cy, r = RING95
        w(f"  shape _ ellipse x={cx - r - 14} y={cy - r - 14} w={2 * r + 28} h={2 * r + 28} fill=#2B2116 alpha=0.6 line=#8A6A3E linewidth=2 noinput span=1..1")
        w(f"  shape hit poly x={cx - 6} y={cy - r - 26} points=0,0;12,0;6,8 fill=#F0D080 noinput span=1..1")
        # The ball under the marker is the one the pick-up lifts: a gold ring round its place, and a
        # chute from it up to the belt's start, the way it goes.
        px, py = ring_places95()[0]
        bx, by = BELT95[0]
        w(f"  shape _ ellipse x={px - 4} y={py - 4} w={PIECE95 + 8} h={PIECE95 + 8} fill=#000000 alpha=0 "
          "line=#F0D080 linewidth=2 noinput span=1..1")
        w(f"  shape _ poly x=0 y=0 points={bx + 8},{by + PIECE95};{bx + PIECE95 - 8},{by + PIECE95};"
          f"{px + PIECE95 - 8},{cy - r - 26};{px + 8},{cy - r - 26} fill=#F0D080 alpha=0.35 noinput span=1..1")
        # The pick-up lever bears the marker too; each drop lever the gold box over the belt place it
        # catches from, joined to it.
        lx, ly = LEVER95[5]
        w(f"  shape _ poly x={lx + 6} y={ly + 44} points=0,0;12,0;6,8 fill=#F0D080 noinput span=1..1")
        for k in range(1, 5):
            x, y = LEVER95[k]
            w(f"  shape _ rect x={x - 3} y={BELT95[0][1] - 3} w={PIECE95 + 6} h={PIECE95 + 6} radius=4 fill=#000000 "
              "alpha=0 line=#F0D080 linewidth=2 noinput span=1..1")
            w(f"  shape _ rect x={x + PIECE95 // 2 - 1} y={BELT95[0][1] + PIECE95 + 3} w=2 h={y - BELT95[0][1] - PIECE95 - 1} "
              "fill=#F0D080 noinput span=1..1")
        # The turn button bears the turn it makes, each piece one place on clockwise, as the other
        # boards' ring buttons do: a play triangle there read as "start".
        w(f"  button s6 x={cx - 15} y={cy - 15} w=30 h=30 {BTN.replace('radius=8', 'radius=15')} label=\"\u21bb\" "
          "colour=#FFF4D8 size=16 span=1..1")
        # A lever is one control: knob, stick and base all take the pull (a first player tapped the
        # stick and the base and nothing happened). Its button is the plate the lever stands on.
        for k, (x, y) in LEVER95.items():
            w(f"  button s{k} x={x} y={y} w={PIECE95} h=40 {BTN} label=\"\" span=1..1")
            w(f"  place k{k} Lever95 x={x} y={y} noinput span=1..1")
    for i, (x, y) in enumerate(cells):
        w(f"  place q{i + 1} {sym} x={x} y={y} span=1..1")
    if n == 92:
        maze_walls92(cells)
    w("  shape done ellipse x=120 y=85 w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    # A tick in it: a bare green disc beside the goal's plate reads as one more piece to place.
    w("  shape _ poly x=134 y=100 points=0,16;8,8;14,16;26,0;34,8;14,30 fill=#FFF4D8 line=#1E6A4E linewidth=1 "
      "noinput on=2")


def maze_walls92(cells):
    """zoom92's walls, over the cells: a light bar in the gap between two cells no passage joins and
    round the maze's edge, so the maze reads as a player reads one (a bar stops a block)."""
    wall = "fill=#E8C878 line=#2B2116 linewidth=1 noinput span=1..1"
    (x0, y0), (x1, y1) = cells[0], cells[63]
    w(f"  shape _ rect x={x0 - 4} y={y0 - 4} w={x1 + 28 - x0} h={y1 + 28 - y0} fill=#000000 alpha=0 "
      "line=#E8C878 linewidth=4 noinput span=1..1")
    for c in range(1, 65):
        x, y = cells[c - 1]
        if c % 8 and c not in ACROSS92:
            w(f"  shape _ rect x={x + 22} y={y - 1} w=6 h=26 {wall}")
        if c <= 56 and c not in DOWN92:
            w(f"  shape _ rect x={x - 1} y={y + 22} w=26 h=7 {wall}")


for n, (sym, cells) in BOARDS.items():
    level_art.puzzle_symbol(w, n, 2, "", lambda n=n, sym=sym, cells=cells: board_body(n, sym, cells), PANEL, high=230)
# Each ring button of zoom94 shows the way its press turns the ring, and the play triangle it bore
# is gone from the board.
_body94 = out[out.index(next(line for line in out if line.startswith("symbol Puz94 "))) + 1:]
_body94 = _body94[:next((i for i, line in enumerate(_body94) if line.startswith("symbol ")), len(_body94))]
assert all(any(line.startswith(f"  button n{k} ") and 'label="\u21bb"' in line for line in _body94) for k in (1, 2, 3)), \
    "zoom94's ring buttons bear their turn"
assert not any("points=0,0;14,7;0,14" in line for line in _body94), "no play triangle on zoom94's rings"
assert all(any(line.startswith(f"  button n{k} ") and f"w={BRIDGE_BTN94} " in line and
               ('label="\u2194"' in line or 'label="\u2195"' in line) for line in _body94) for k in BRIDGES94), \
    "zoom94's bridge buttons are large enough to see and bear their swap"

# The needle trap: four needles rise and fall over the man's four spots.
SPOT_X = [150 + 120 * k for k in range(4)]
# The man walks low enough that his head clears main5's "Room 2" plate and the keepsake in the
# niche (the first player saw him pass behind both); the hit boxes the needles are tested against
# stay where they were, which his body still covers, so every strike and every safe step is as it was.
WALK_Y = 280
w("symbol Walker autoplay=no shape=rect w=24 h=44 radius=10 fill=#B23A3A shade=#6A1A1A")
w("  shape _ ellipse x=2 y=-18 w=20 h=20 fill=#E9DCB5 noinput")
w("symbol HitBox autoplay=no shape=rect w=20 h=90 fill=#FFFFFF alpha=0.01")
# The walk in lasts the trap's 2 s; its last frame stands empty, so the man it hands over to the
# first spot's clip is not left behind there when that one walks on.
# He sets off at once and slows into the spot, a key on each frame: the press shows at once that
# it took, where an even crawl barely moved him in its first frames.
w("symbol Man1 frames=70 autoplay=no")
w(f"  place body Walker x=30 y={WALK_Y} noinput span=1..69")
for f in range(1, 51):
    w(f"    key {f} x={30 + (SPOT_X[0] - 42) * (1 - (1 - (f - 1) / 49) ** 2):.1f}")
# A step shows frames 1 to 19, then 46, then 52 to 55: the trap's tests at "a2" (frame 20) and "a3"
# (frame 47) each go on past what lies between in the frame they are met. It ends at the next spot,
# 120 on, where the next spot's man takes over. Each shown frame moves him a little further, so he
# walks the whole way: drawn along the frames as numbered, he jumped a third of the way at each
# test. Steady while the needle of the spot he leaves is tested, brisk after, slowing as he comes in.
STEP_SHOWN = list(range(1, 20)) + [46] + list(range(52, 56))
STEP_MOVES = [2, 3] + [3.5] * 16 + [9, 13, 14, 13, 10]
assert len(STEP_MOVES) == len(STEP_SHOWN) - 1 and sum(STEP_MOVES) == 120, (len(STEP_MOVES), sum(STEP_MOVES))
w("symbol StepMan frames=60 labels=a1:1,a2:20,a3:47,a4:55 autoplay=no")
w(f"  place body Walker x=0 y={WALK_Y} noinput")
for f, x in zip(STEP_SHOWN, [0] + list(accumulate(STEP_MOVES))):
    w(f"    key {f} x={x:g}")
w("    key 60 x=120")
w("  place hit1 HitBox x=2 y=200 noinput")
w("  place hit2 HitBox x=2 y=200 noinput")
w("symbol StepSpot autoplay=no")
w("  place man StepMan x=0 y=0")
w("symbol NeedleHit autoplay=no shape=rect w=20 h=20 fill=#FFFFFF alpha=0.01")
w("symbol Needle autoplay=no shape=poly points=4,0;16,0;16,100;10,120;4,100 fill=#C0C8D0 shade=#707880")
w("  place man_hit NeedleHit x=0 y=100 noinput")
w("symbol Zone autoplay=no shape=rect w=560 h=20 fill=#FFFFFF alpha=0.01")
# A catch puts the man back at the start (the level's trap), where no needle stands over him; the
# panel says so above its try button: a first player, caught at the fourth needle, took the restart
# for a resume there and pressed as if under it.
AGAIN_W, AGAIN_H = 280, 50
level_art.word_symbol(w, "AgainWords", AGAIN_W, AGAIN_H)
level_art.life_panel(w, "LifePanel", "trapouttxt", "try_btn", caption=(180, 30), wide=300, high=214,
                     extra=lambda: w(f"  place again AgainWords x={(300 - AGAIN_W) // 2} y=110 noinput"))
w("symbol NeedleTrap autoplay=no")
level_art.road(w, 20, WALK_Y + 46, 700, WALK_Y + 46, 12, "#6B6152")
w("  place snake_hit1 Zone x=80 y=81 noinput")
w("  place snake_hit Zone x=80 y=300 noinput")
for k in range(4):
    w(f"  place needle{k + 1} Needle x={SPOT_X[k]} y=0 noinput")
w("  place man1 Man1 x=0 y=0")
for k in range(5):
    w(f"  place q{k + 1} StepSpot x={SPOT_X[min(k, 3)] - 12 + (120 if k == 4 else 0)} y=0")
w(f"  place man2 Walker x={SPOT_X[3] + 120} y={WALK_Y} noinput")
# The step button stands at the walk's start, under the path, clear of the ways and the niche of the hall.
w(f"  button sn_arrw x=40 y=400 w=100 h=44 {BTN} label=\"\u25b6\" colour=#FFF4D8")
# Over it, held down and lit from the press it takes until it takes the next (the level's code): the
# walk starts a moment after the press, and a first player could not tell whether it had counted.
w("  place sn_held ArrowHeld x=40 y=400 hidden noinput")
# Its rule beside it: nothing else says when a step is safe.
w("  place rules TrapWords x=152 y=380 noinput")
w()
level_art.word_symbol(w, "TrapWords", 430, 68, "radius=6 fill=#2B2116 alpha=0.85")
w("symbol ArrowHeld autoplay=no shape=rect w=100 h=44 radius=8 fill=#5A3A14 shade=#3A240C line=#F2A33A linewidth=3")
w("  text _ x=0 y=9 w=100 h=28 size=20 bold align=center colour=#F2A33A noinput \"\u25b6\"")
# zoom91's rule beside the ring: the first player understood the turn button alone, never what a
# corner button does (it opens the three places beside it, and only open places swap). The ring
# starts afresh at each visit, as the level has it: the words say so, so a leave is no surprise.
# Where the face has no ↻ (Japanese, Korean), or the glyph store and the text library set it
# apart among right-to-left words (Arabic), the line names the turn button in words.
RING91_WORDS = [
    "A corner button opens the three places by it; tap two open places to swap them. \u21bb turns the ring. Leaving resets it.",
    "زر الزاوية يفتح الأماكن الثلاثة بجانبه؛ المس مكانين مفتوحين لتبديلهما. زر الدوران يدير الحلقة. المغادرة تعيدها.",
    "En hjørneknap åbner de tre pladser ved den; tryk på to åbne for at bytte dem. \u21bb drejer ringen. Går du, nulstilles den.",
    "Un bouton d'angle ouvre ses trois places ; touchez-en deux ouvertes pour les échanger. \u21bb tourne l'anneau. Partir le remet à zéro.",
    "Ein Eckknopf öffnet seine drei Plätze; tippe zwei offene an, um sie zu tauschen. \u21bb dreht den Ring. Gehen setzt ihn zurück.",
    "Ένα κουμπί γωνίας ανοίγει τις τρεις θέσεις του· άγγιξε δύο ανοιχτές για αλλαγή. Το \u21bb γυρίζει τον δακτύλιο. Αν φύγεις, μηδενίζεται.",
    "Un pulsante d'angolo apre i suoi tre posti; toccane due aperti per scambiarli. \u21bb gira l'anello. Uscire lo azzera.",
    "角のボタンでそばの三か所が開く。開いた二か所をタップで入れ替え。回転ボタンで輪が回る。離れると元に戻る。",
    "모서리 버튼은 옆의 세 자리를 엽니다. 열린 두 자리를 누르면 바뀝니다. 회전 버튼은 고리를 돌립니다. 떠나면 처음으로.",
    "Butang sudut membuka tiga tempatnya; ketik dua yang terbuka untuk menukar. \u21bb memutar cincin. Keluar menetapkannya semula.",
    "Przycisk w rogu otwiera swoje trzy miejsca; dotknij dwóch otwartych, by je zamienić. \u21bb obraca pierścień. Wyjście go zeruje.",
    "Um botão de canto abre seus três lugares; toque em dois abertos para trocá-los. \u21bb gira o anel. Sair o reinicia.",
    "Угловая кнопка открывает свои три места; коснитесь двух открытых, чтобы поменять их. \u21bb вращает кольцо. Уход сбрасывает его.",
    "Un botón de esquina abre sus tres lugares; toca dos abiertos para cambiarlos. \u21bb gira el anillo. Salir lo reinicia.",
    "En hörnknapp öppnar sina tre platser; tryck på två öppna för att byta dem. \u21bb vrider ringen. Går du, nollställs den.",
    "Köşe düğmesi yanındaki üç yeri açar; değiştirmek için iki açık yere dokun. \u21bb halkayı çevirir. Ayrılınca sıfırlanır.",
    "Nút góc mở ba vị trí cạnh nó; chạm hai vị trí đang mở để đổi chỗ. \u21bb xoay vòng. Rời đi thì vòng trở lại ban đầu."]
level_art.word_symbol(w, "RingWords91", 448, 54, "radius=6 fill=#2B2116 alpha=0.85")
# The other boards' rules beside them, as zoom91's: the second first player found the maze's arrows
# dead until a block was tapped, and read neither the bridged rings nor the lever board, nor what
# their solve opens.
BOARD_WORDS = {
    92: [
        "Tap a block to pick it; each arrow then moves it one cell. Fill the centre square as the card shows.",
        "المس قطعة لاختيارها؛ كل سهم يحركها خانة واحدة. املأ المربع الأوسط كما تُظهر البطاقة.",
        "Tryk på en blok for at vælge den; hver pil flytter den ét felt. Fyld midten som kortet viser.",
        "Touchez un bloc pour le choisir ; chaque flèche le déplace d'une case. Remplissez le centre comme la carte.",
        "Tippe einen Block an, um ihn zu wählen; jeder Pfeil bewegt ihn ein Feld. Fülle die Mitte wie die Karte.",
        "Άγγιξε ένα κομμάτι για να το επιλέξεις· κάθε βέλος το μετακινεί ένα τετράγωνο. Γέμισε το κέντρο όπως η κάρτα.",
        "Tocca un blocco per sceglierlo; ogni freccia lo sposta di una casella. Riempi il centro come la carta.",
        "ブロックをタップして選び、矢印で一マスずつ動かす。カードのとおりに中央を埋めよう。",
        "블록을 눌러 고른 뒤 화살표로 한 칸씩 움직입니다. 카드처럼 가운데를 채우세요.",
        "Ketik blok untuk memilihnya; setiap anak panah menggerakkannya satu petak. Isi tengah seperti kad.",
        "Dotknij klocka, by go wybrać; każda strzałka przesuwa go o pole. Wypełnij środek jak na karcie.",
        "Toque um bloco para escolhê-lo; cada seta o move uma casa. Preencha o centro como no cartão.",
        "Коснитесь блока, чтобы выбрать его; каждая стрелка двигает его на клетку. Заполните центр как на карте.",
        "Toca un bloque para elegirlo; cada flecha lo mueve una casilla. Llena el centro como en la carta.",
        "Tryck på ett block för att välja det; varje pil flyttar det en ruta. Fyll mitten som kortet visar.",
        "Seçmek için bir bloğa dokun; her ok onu bir kare taşır. Ortayı karttaki gibi doldur.",
        "Chạm một khối để chọn; mỗi mũi tên đẩy nó một ô. Lấp ô giữa như trên thẻ."],
    # zoom93's arrows, which the older first player met with no words at all.
    93: [
        "An arrow beside a row moves that row one place; an arrow under a column moves that column one place down. Make the rows as the card shows.",
        "السهم بجانب الصف يحرك ذلك الصف مكانًا واحدًا؛ السهم تحت العمود يحرك العمود مكانًا واحدًا إلى الأسفل. رتّب الصفوف كما تُظهر البطاقة.",
        "En pil ved en række flytter rækken én plads; en pil under en søjle flytter søjlen én plads ned. Læg rækkerne som kortet viser.",
        "Une flèche au bout d'une rangée la décale d'une place ; une flèche sous une colonne la descend d'une place. Formez les rangées comme la carte.",
        "Ein Pfeil neben einer Reihe schiebt sie um einen Platz; ein Pfeil unter einer Spalte schiebt sie einen Platz nach unten. Lege die Reihen wie die Karte.",
        "Ένα βέλος δίπλα σε μια σειρά τη μετακινεί μία θέση· ένα βέλος κάτω από μια στήλη τη μετακινεί μία θέση κάτω. Φτιάξε τις σειρές όπως η κάρτα.",
        "Una freccia accanto a una fila la sposta di un posto; una freccia sotto una colonna la sposta di un posto in giù. Componi le file come la carta.",
        "横列の横の矢印でその横列が一つずれ、縦列の下の矢印でその縦列が一つ下にずれる。カードのとおりに並べよう。",
        "줄 옆의 화살표는 그 줄을 한 칸 옮기고, 세로줄 아래의 화살표는 그 세로줄을 한 칸 아래로 옮깁니다. 카드처럼 줄을 맞추세요.",
        "Anak panah di sisi baris menggerakkan baris itu satu tempat; anak panah di bawah lajur menggerakkan lajur itu satu tempat ke bawah. Susun baris seperti kad.",
        "Strzałka przy rzędzie przesuwa go o jedno miejsce; strzałka pod kolumną przesuwa ją o jedno miejsce w dół. Ułóż rzędy jak na karcie.",
        "Uma seta ao lado de uma fileira a move um lugar; uma seta sob uma coluna a move um lugar para baixo. Monte as fileiras como no cartão.",
        "Стрелка у ряда сдвигает этот ряд на одно место; стрелка под столбцом сдвигает столбец на одно место вниз. Сложите ряды как на карте.",
        "Una flecha junto a una fila la mueve un lugar; una flecha bajo una columna la baja un lugar. Forma las filas como en la carta.",
        "En pil vid en rad flyttar raden en plats; en pil under en kolumn flyttar kolumnen en plats nedåt. Lägg raderna som kortet visar.",
        "Bir satırın yanındaki ok o satırı bir yer kaydırır; bir sütunun altındaki ok o sütunu bir yer aşağı kaydırır. Satırları karttaki gibi diz.",
        "Mũi tên cạnh một hàng dời hàng đó một chỗ; mũi tên dưới một cột dời cột đó xuống một chỗ. Xếp các hàng như trên thẻ."],
    94: [
        "A ring button ↻ turns its ring one place clockwise; a bridge button swaps its two ends. Match the card; then the sun disc pays once its three stones are in.",
        "زر الحلقة يديرها مكانًا واحدًا باتجاه عقارب الساعة؛ زر الجسر يبدّل طرفيه. طابق البطاقة؛ ثم يعطي قرص الشمس جائزته حين توضع أحجاره الثلاثة.",
        "En ringknap ↻ drejer sin ring én plads med uret; en broknap bytter broens ender. Følg kortet; så giver soldisken, når dens tre sten sidder i.",
        "Un bouton d'anneau ↻ le tourne d'une place dans le sens horaire ; un bouton de pont échange ses bouts. Suivez la carte ; puis le disque du soleil paie avec ses trois pierres.",
        "Ein Ringknopf ↻ dreht den Ring um einen Platz im Uhrzeigersinn; ein Brückenknopf tauscht die Enden. Folge der Karte; dann gibt die Sonnenscheibe mit ihren drei Steinen.",
        "Το κουμπί δακτυλίου ↻ τον γυρίζει μία θέση δεξιόστροφα· το κουμπί γέφυρας αλλάζει τις άκρες. Ακολούθησε την κάρτα· μετά ο δίσκος του ήλιου δίνει με τις τρεις πέτρες.",
        "Un pulsante d'anello ↻ lo gira di un posto in senso orario; uno di ponte ne scambia i capi. Segui la carta; poi il disco del sole premia con le sue tre pietre.",
        "輪のボタンで輪が時計回りに一つ回り、橋のボタンで両端が入れ替わる。カードに合わせたら、太陽の円盤に石を三つ入れよう。",
        "고리 버튼은 고리를 시계 방향으로 한 칸 돌리고 다리 버튼은 양 끝을 바꿉니다. 카드에 맞춘 뒤 태양 원판에 돌 세 개를 넣으세요.",
        "Butang cincin ↻ memutarnya satu tempat ikut arah jam; butang jambatan menukar hujungnya. Ikut kad; kemudian cakera matahari memberi apabila tiga batunya masuk.",
        "Przycisk pierścienia ↻ obraca go o jedno miejsce zgodnie z zegarem; przycisk mostu zamienia końce. Ułóż jak na karcie; potem dysk słońca da nagrodę za trzy kamienie.",
        "Um botão de anel ↻ o gira um lugar no sentido horário; um de ponte troca suas pontas. Siga o cartão; depois o disco do sol paga com suas três pedras.",
        "Кнопка кольца ↻ поворачивает его на одно место по часовой стрелке; кнопка моста меняет концы. Сложите как на карте; затем диск солнца даст награду с тремя камнями.",
        "Un botón de anillo ↻ lo gira un lugar en sentido horario; uno de puente cambia sus extremos. Sigue la carta; luego el disco del sol paga con sus tres piedras.",
        "En ringknapp ↻ vrider ringen en plats medurs; en broknapp byter ändarna. Följ kortet; sedan ger solskivan när dess tre stenar sitter i.",
        "Halka düğmesi ↻ halkayı saat yönünde bir yer çevirir; köprü düğmesi uçları değiştirir. Karta uydur; sonra güneş diski üç taşıyla ödül verir.",
        "Nút vòng ↻ xoay vòng một chỗ theo chiều kim đồng hồ; nút cầu đổi hai đầu. Xếp như thẻ; rồi đĩa mặt trời trao thưởng khi đủ ba viên đá."]}
# zoom95's rule in three short lines, one plate each, and what a lost ball leaves: the third first
# player found the rule one dense paragraph, and saw a ball run off the belt's end and its ring
# place stay empty with nothing saying why, nor that the reset brings it back. A lever's pair of
# slots fills its row 1 first (the board's numbered rows), which a later one found only by trying.
RULES95 = [
    ["The middle button turns the ring. The marked lever lifts the top ball onto the belt.",
     "الزر الأوسط يدير الحلقة. الذراع المعلَّم يرفع الكرة العليا إلى السير.",
     "Midterknappen drejer ringen. Den mærkede arm løfter den øverste kugle op på båndet.",
     "Le bouton central tourne l'anneau. Le levier marqué pose la boule du haut sur le tapis.",
     "Der Mittelknopf dreht den Ring. Der markierte Hebel hebt die oberste Kugel aufs Band.",
     "Το μεσαίο κουμπί γυρίζει τον δακτύλιο. Ο σημαδεμένος μοχλός ανεβάζει την πάνω μπάλα στον ιμάντα.",
     "Il pulsante centrale gira l'anello. La leva segnata porta la palla in alto sul nastro.",
     "中央のボタンで輪が回る。印のレバーで一番上の玉がベルトに上がる。",
     "가운데 버튼은 고리를 돌립니다. 표시된 레버는 맨 위의 공을 벨트에 올립니다.",
     "Butang tengah memutar gelang. Tuil bertanda mengangkat bola teratas ke tali sawat.",
     "Środkowy przycisk obraca pierścień. Oznaczona dźwignia podnosi górną kulę na taśmę.",
     "O botão do meio gira o anel. A alavanca marcada leva a bola de cima para a esteira.",
     "Средняя кнопка вращает кольцо. Рычаг с меткой поднимает верхний шар на ленту.",
     "El botón central gira el anillo. La palanca marcada sube la bola de arriba a la cinta.",
     "Mittknappen vrider ringen. Den märkta spaken lyfter den översta kulan upp på bandet.",
     "Ortadaki düğme halkayı çevirir. İşaretli kol en üstteki topu banda kaldırır.",
     "Nút giữa xoay vòng. Cần có dấu nhấc quả bóng trên cùng lên băng chuyền."],
    ["Pull a drop lever while the ball is in the gold box above it: it fills row 1, the next row 2.",
     "اسحب ذراع إسقاط والكرة في الإطار الذهبي فوقه: تسقط في الصف 1 تحته، والتالية في الصف 2.",
     "Træk en faldarm, mens kuglen er i guldfeltet over den: den falder til række 1, den næste til række 2.",
     "Tirez un levier quand la boule est dans le cadre doré au-dessus : elle va en rangée 1, la suivante en 2.",
     "Zieh einen Fallhebel, solange die Kugel im Goldrahmen darüber ist: Sie fällt in Reihe 1, die nächste in Reihe 2.",
     "Τράβα μοχλό πτώσης όσο η μπάλα είναι στο χρυσό πλαίσιο από πάνω: πέφτει στη σειρά 1, η επόμενη στη 2.",
     "Tira una leva di caduta mentre la palla è nel riquadro dorato sopra: cade nella fila 1, la seguente nella 2.",
     "玉が金の枠にある間に、その下の落としレバーを引くと、玉は1段目に、次の玉は2段目に落ちる。",
     "공이 금색 칸에 있을 때 그 아래 떨굼 레버를 당기면 공은 1줄에, 다음 공은 2줄에 떨어집니다.",
     "Tarik tuil jatuh semasa bola dalam kotak emas di atasnya: bola jatuh ke baris 1, yang berikutnya ke baris 2.",
     "Pociągnij dźwignię zrzutu, gdy kula jest w złotej ramce nad nią: spadnie do rzędu 1, następna do rzędu 2.",
     "Puxe uma alavanca de queda com a bola no quadro dourado acima dela: ela cai na fila 1, a seguinte na fila 2.",
     "Тяните рычаг сброса, пока шар в золотой рамке над ним: шар упадёт в ряд 1, следующий — в ряд 2.",
     "Tira de una palanca de caída con la bola en el marco dorado sobre ella: cae a la fila 1, la siguiente a la 2.",
     "Dra en fallspak medan kulan är i guldrutan ovanför den: den faller till rad 1, nästa till rad 2.",
     "Top bir bırakma kolunun üstündeki altın çerçevedeyken o kolu çek: top 1. sıraya, sonraki 2. sıraya düşer.",
     "Kéo cần thả khi bóng ở trong khung vàng phía trên nó: bóng rơi xuống hàng 1, quả tiếp theo xuống hàng 2."],
    ["Fill the slots as the card shows. A ball that passes every box is lost: tap the reset button.",
     "املأ الخانات كما تُظهر البطاقة. الكرة التي تتجاوز كل الإطارات تضيع: المس زر الإعادة.",
     "Fyld pladserne som kortet viser. En kugle, der passerer alle felter, er tabt: tryk på nulstil.",
     "Remplissez les cases comme sur la carte. Une boule qui passe tous les cadres est perdue : remise à zéro.",
     "Fülle die Fächer wie auf der Karte. Eine Kugel, die alle Rahmen passiert, ist verloren: Zurücksetzen.",
     "Γέμισε τις θέσεις όπως η κάρτα. Μπάλα που περνά όλα τα πλαίσια χάνεται: πάτα την επαναφορά.",
     "Riempi i posti come la carta. Una palla che supera tutti i riquadri è persa: tocca l'azzeramento.",
     "カードのとおりに枠を埋めよう。どこにも落ちなかった玉は消える。リセットボタンで戻る。",
     "카드처럼 칸을 채우세요. 모든 칸을 지나친 공은 사라집니다. 리셋 버튼을 누르세요.",
     "Isi petak seperti kad. Bola yang melepasi semua kotak hilang: ketik butang set semula.",
     "Wypełnij miejsca jak na karcie. Kula, która minie wszystkie ramki, przepada: dotknij resetu.",
     "Preencha os lugares como no cartão. Uma bola que passa todos os quadros se perde: toque em reiniciar.",
     "Заполните ячейки как на карте. Шар, прошедший все рамки, потерян: нажмите кнопку сброса.",
     "Llena los huecos como en la carta. Una bola que pasa todos los marcos se pierde: toca reiniciar.",
     "Fyll platserna som kortet visar. En kula som passerar alla rutor är förlorad: tryck på återställ.",
     "Yerleri karttaki gibi doldur. Hiçbir çerçevede düşmeyen top kaybolur: sıfırlama düğmesine dokun.",
     "Lấp các ô như trên thẻ. Bóng qua hết mọi khung sẽ mất: chạm nút đặt lại."]]
LOST95 = [
    "A ball ran off the belt and is gone. The reset button beside the board brings every ball back.",
    "خرجت كرة من نهاية السير وضاعت. زر الإعادة بجانب اللوحة يعيد كل الكرات.",
    "En kugle løb af båndet og er væk. Nulstil-knappen ved siden af pladen bringer alle kugler tilbage.",
    "Une boule a quitté le tapis et a disparu. Le bouton de remise à zéro, à côté du plateau, ramène toutes les boules.",
    "Eine Kugel ist vom Band gelaufen und weg. Der Zurücksetzen-Knopf neben dem Brett holt alle Kugeln zurück.",
    "Μια μπάλα βγήκε από τον ιμάντα και χάθηκε. Το κουμπί επαναφοράς δίπλα στον πίνακα φέρνει πίσω όλες τις μπάλες.",
    "Una palla è uscita dal nastro ed è persa. Il pulsante di azzeramento accanto alla tavola riporta tutte le palle.",
    "玉がベルトの端から落ちて消えた。盤の横のリセットボタンで全部の玉が戻る。",
    "공이 벨트 끝에서 떨어져 사라졌습니다. 판 옆의 리셋 버튼을 누르면 모든 공이 돌아옵니다.",
    "Sebiji bola terkeluar dari tali sawat dan hilang. Butang set semula di sebelah papan mengembalikan semua bola.",
    "Kula zjechała z taśmy i przepadła. Przycisk resetu obok planszy przywraca wszystkie kule.",
    "Uma bola saiu da esteira e sumiu. O botão de reiniciar ao lado do tabuleiro traz todas as bolas de volta.",
    "Шар съехал с ленты и пропал. Кнопка сброса рядом с доской возвращает все шары.",
    "Una bola salió de la cinta y se perdió. El botón de reiniciar junto al tablero devuelve todas las bolas.",
    "En kula rullade av bandet och är borta. Återställningsknappen bredvid brädan tar tillbaka alla kulor.",
    "Bir top bandın ucundan düşüp kayboldu. Tahtanın yanındaki sıfırlama düğmesi tüm topları geri getirir.",
    "Một quả bóng đã chạy ra khỏi băng chuyền và biến mất. Nút đặt lại bên cạnh bảng đưa mọi quả bóng về."]
assert len(LOST95) == 17 and all(len(r) == 17 for r in RULES95)
RULE95_W, RULE95_LINE = 600, 24
RULES95_DROP = 3 * RULE95_LINE + 4 - 60
for k in range(len(RULES95)):
    level_art.word_symbol(w, f"Rule95_{k + 1}", RULE95_W - 10, RULE95_LINE)
w(f"symbol Rules95 autoplay=no shape=rect w={RULE95_W} h={len(RULES95) * RULE95_LINE + 4} radius=6 fill=#2B2116 alpha=0.85")
for k in range(len(RULES95)):
    w(f"  place line{k + 1} Rule95_{k + 1} x=5 y={2 + RULE95_LINE * k} noinput")
# Beside the reset button, under the video's, clear of the strip and of the goal's card to its
# left (a first player found the card's row 1 hidden under it).
LOST95_AT = (560, 296, 160, 110)
level_art.word_symbol(w, "LostWords95", LOST95_AT[2] - 12, LOST95_AT[3] - 12)
w(f"symbol Lost95 autoplay=no shape=rect w={LOST95_AT[2]} h={LOST95_AT[3]} radius=8 fill=#5A1E16 alpha=0.92 "
  "line=#F0D080 linewidth=2")
w("  place _ LostWords95 x=6 y=6 noinput")
# The lift's rule beside its lever, and its answer when it lifts nothing: a first player could not
# tell that it lifts only a ball sitting in the top slot, and one ball at a time, and took a lift
# that did nothing for a press lost.
LIFT95 = [
    "The marked lever lifts a ball only while one sits in the top slot, and one ball at a time.",
    "الذراع المعلَّم يرفع كرة فقط حين تكون في الخانة العليا، وكرة واحدة في كل مرة.",
    "Den mærkede arm løfter kun en kugle, når der ligger en i den øverste plads, og én ad gangen.",
    "Le levier marqué ne lève une boule que si elle est dans la case du haut, et une seule à la fois.",
    "Der markierte Hebel hebt nur eine Kugel, die im oberen Fach liegt, und nur eine auf einmal.",
    "Ο σημαδεμένος μοχλός σηκώνει μπάλα μόνο όταν υπάρχει στην πάνω θέση, και μία κάθε φορά.",
    "La leva segnata alza una palla solo se è nel posto in alto, e una alla volta.",
    "印のレバーは、一番上の枠に玉があるときだけ、一度に一つ上げる。",
    "표시된 레버는 맨 위 칸에 공이 있을 때만, 한 번에 하나씩 올립니다.",
    "Tuil bertanda mengangkat bola hanya apabila ada bola di petak teratas, satu demi satu.",
    "Oznaczona dźwignia podnosi kulę tylko wtedy, gdy leży w górnym miejscu, i tylko jedną naraz.",
    "A alavanca marcada só levanta uma bola quando há uma no lugar de cima, e uma de cada vez.",
    "Рычаг с меткой поднимает шар, только когда он лежит в верхней ячейке, и по одному.",
    "La palanca marcada solo sube una bola si hay una en el hueco de arriba, y de una en una.",
    "Den märkta spaken lyfter bara en kula som ligger i den översta platsen, och en i taget.",
    "İşaretli kol yalnızca en üst yerde top varken ve her seferinde bir top kaldırır.",
    "Cần có dấu chỉ nhấc bóng khi có bóng ở ô trên cùng, và mỗi lần một quả."]
LIFT_EMPTY95 = [
    "Nothing lifted: the top slot is empty. Turn the ring to bring a ball there.",
    "لم يُرفع شيء: الخانة العليا فارغة. أدر الحلقة لتأتي بكرة إليها.",
    "Intet løftet: den øverste plads er tom. Drej ringen, så en kugle kommer dertil.",
    "Rien n'est levé : la case du haut est vide. Tournez l'anneau pour y amener une boule.",
    "Nichts gehoben: Das obere Fach ist leer. Dreh den Ring, bis eine Kugel dort liegt.",
    "Τίποτα δεν σηκώθηκε: η πάνω θέση είναι άδεια. Γύρισε τον δακτύλιο να έρθει μπάλα εκεί.",
    "Niente alzato: il posto in alto è vuoto. Gira l'anello per portarci una palla.",
    "何も上がらない：一番上の枠が空だ。輪を回して玉をそこへ。",
    "올라간 것이 없습니다: 맨 위 칸이 비었어요. 고리를 돌려 공을 그곳에 두세요.",
    "Tiada yang diangkat: petak teratas kosong. Putar gelang untuk membawa bola ke situ.",
    "Nic nie podniesiono: górne miejsce jest puste. Obróć pierścień, by przyszła tam kula.",
    "Nada levantado: o lugar de cima está vazio. Gire o anel para trazer uma bola para lá.",
    "Ничего не поднято: верхняя ячейка пуста. Поверните кольцо, чтобы туда встал шар.",
    "Nada subido: el hueco de arriba está vacío. Gira el anillo para llevar una bola allí.",
    "Inget lyftes: den översta platsen är tom. Vrid ringen så att en kula kommer dit.",
    "Hiçbir şey kalkmadı: en üst yer boş. Oraya bir top getirmek için halkayı çevir.",
    "Không nhấc được gì: ô trên cùng trống. Xoay vòng để đưa một quả bóng tới đó."]
LIFT_BUSY95 = [
    "Nothing lifted: the belt still runs. Lift the next ball once it has stopped.",
    "لم يُرفع شيء: السير ما زال يدور. ارفع الكرة التالية حين يتوقف.",
    "Intet løftet: båndet kører stadig. Løft den næste kugle, når det er stoppet.",
    "Rien n'est levé : le tapis tourne encore. Levez la boule suivante quand il s'est arrêté.",
    "Nichts gehoben: Das Band läuft noch. Heb die nächste Kugel, wenn es stillsteht.",
    "Τίποτα δεν σηκώθηκε: ο ιμάντας τρέχει ακόμη. Σήκωσε την επόμενη μπάλα όταν σταματήσει.",
    "Niente alzato: il nastro corre ancora. Alza la palla seguente quando si è fermato.",
    "何も上がらない：ベルトはまだ動いている。止まってから次の玉を上げよう。",
    "올라간 것이 없습니다: 벨트가 아직 돌아요. 멈춘 뒤 다음 공을 올리세요.",
    "Tiada yang diangkat: tali sawat masih berjalan. Angkat bola seterusnya setelah ia berhenti.",
    "Nic nie podniesiono: taśma wciąż jedzie. Podnieś następną kulę, gdy stanie.",
    "Nada levantado: a esteira ainda corre. Levante a próxima bola quando ela parar.",
    "Ничего не поднято: лента ещё движется. Поднимите следующий шар, когда она остановится.",
    "Nada subido: la cinta aún corre. Sube la siguiente bola cuando se haya parado.",
    "Inget lyftes: bandet går fortfarande. Lyft nästa kula när det har stannat.",
    "Hiçbir şey kalkmadı: bant hâlâ dönüyor. Durunca sonraki topu kaldır.",
    "Không nhấc được gì: băng chuyền vẫn chạy. Nhấc quả tiếp theo khi nó dừng."]
assert len(LIFT95) == len(LIFT_EMPTY95) == len(LIFT_BUSY95) == 17
# Left of the board, level with the lift lever, on the bare wall: the rule, and under it the answer.
LIFT95_AT = (12, 130, 200, 84)
LIFT_NOT95_AT = (12, 222, 200, 84)
level_art.word_symbol(w, "LiftWords95", LIFT95_AT[2] - 12, LIFT95_AT[3] - 12)
w(f"symbol LiftRule95 autoplay=no shape=rect w={LIFT95_AT[2]} h={LIFT95_AT[3]} radius=6 fill=#2B2116 alpha=0.85")
w("  place _ LiftWords95 x=6 y=6 noinput")
for sym in ("LiftEmpty95", "LiftBusy95"):
    level_art.word_symbol(w, f"{sym}Words", LIFT_NOT95_AT[2] - 12, LIFT_NOT95_AT[3] - 12)
    w(f"symbol {sym} autoplay=no shape=rect w={LIFT_NOT95_AT[2]} h={LIFT_NOT95_AT[3]} radius=8 fill=#5A1E16 "
      "alpha=0.92 line=#F0D080 linewidth=2")
    w(f"  place _ {sym}Words x=6 y=6 noinput")
# main3's star tablet (zoom75) stays a plain knob until the four star rings are seen: a tap on it
# says so, where a first player met a dead object.
WAIT75_WORDS = [
    "Once the four star rings of {rooms} are all seen, this ring shows the whole star code.",
    "حين تُرى حلقات النجمة الأربع في {rooms} كلها، تُظهر هذه الحلقة رمز النجمة كاملًا.",
    "Når de fire stjerneringe i {rooms} alle er set, viser denne ring hele stjernekoden.",
    "Quand les quatre anneaux à étoile ({rooms}) ont tous été vus, cet anneau montre tout le code de l'étoile.",
    "Sind die vier Sternringe in {rooms} alle gesehen, zeigt dieser Ring den ganzen Sterncode.",
    "Όταν δεις και τους τέσσερις δακτυλίους με αστέρι ({rooms}), αυτός ο δακτύλιος δείχνει όλο τον κωδικό του αστεριού.",
    "Quando avrai visto tutti e quattro gli anelli a stella ({rooms}), questo anello mostra tutto il codice della stella.",
    "{rooms}の星の輪を四つとも見ると、この輪に星の暗号が全部現れる。",
    "{rooms}의 별 고리 네 개를 모두 보면 이 고리에 별 암호 전체가 나타납니다.",
    "Setelah keempat-empat gelang bintang di {rooms} dilihat, gelang ini menunjukkan seluruh kod bintang.",
    "Gdy zobaczysz wszystkie cztery pierścienie z gwiazdą ({rooms}), ten pierścień pokaże cały kod gwiazdy.",
    "Quando os quatro anéis da estrela ({rooms}) forem todos vistos, este anel mostra o código inteiro da estrela.",
    "Когда все четыре кольца со звездой ({rooms}) увидены, это кольцо покажет весь код звезды.",
    "Cuando hayas visto los cuatro anillos de la estrella ({rooms}), este anillo muestra todo el código de la estrella.",
    "När alla fyra stjärnringarna i {rooms} är sedda visar den här ringen hela stjärnkoden.",
    "{rooms} içindeki dört yıldız halkasının hepsi görülünce bu halka yıldız şifresinin tamamını gösterir.",
    "Khi đã thấy cả bốn vòng ngôi sao ở {rooms}, vòng này hiện toàn bộ mã ngôi sao."]
_shares75 = sorted({level_art.number(IN_ROOM[f"zoom{z}"], "main") for z in (20, 21, 22, 23)})
from caption_blocks import ROOM as _ROOM_WORD, ROOM_JOIN as _ROOM_JOIN  # noqa: E402
WAIT75_WORDS = [t.format(rooms=j.join(r.format(k) for k in _shares75))
                for t, r, j in zip(WAIT75_WORDS, _ROOM_WORD, _ROOM_JOIN)]
WAIT75 = ("WaitWords75", 400, 44)
level_art.word_symbol(w, *WAIT75, "radius=6 fill=#2B2116 alpha=0.9")
# The ending's story moves on by itself: a tap on it says so, and that Skip ends it.
STORY_TAP_WORDS = [
    "The story moves on by itself. Skip ends it now.", "تمضي القصة وحدها. زر التخطي ينهيها الآن.",
    "Historien går videre af sig selv. Spring over afslutter den nu.",
    "L'histoire avance toute seule. Passer la termine tout de suite.",
    "Die Geschichte läuft von selbst weiter. Überspringen beendet sie sofort.",
    "Η ιστορία προχωρά μόνη της. Η παράλειψη την τελειώνει τώρα.",
    "La storia va avanti da sola. Salta la chiude subito.", "物語はひとりでに進む。スキップですぐ終わる。",
    "이야기는 저절로 넘어갑니다. 건너뛰기를 누르면 바로 끝나요.",
    "Cerita ini bergerak sendiri. Langkau menamatkannya sekarang.",
    "Opowieść toczy się sama. Pomiń kończy ją od razu.", "A história avança sozinha. Pular a encerra agora.",
    "История идёт сама. «Пропустить» сразу завершит её.", "La historia avanza sola. Saltar la termina ya.",
    "Berättelsen går vidare av sig själv. Hoppa över avslutar den nu.",
    "Hikâye kendi kendine ilerler. Atla onu hemen bitirir.",
    "Câu chuyện tự chạy tiếp. Bỏ qua sẽ kết thúc ngay."]
STORY_TAP = ("StoryTapWords", 320, 40)
level_art.word_symbol(w, *STORY_TAP, "radius=6 fill=#2B2116 alpha=0.9")
for z in BOARD_WORDS:
    level_art.word_symbol(w, f"BoardWords{z}", 448, 54, "radius=6 fill=#2B2116 alpha=0.85")
# A board entered again once solved or skipped says so where its rule stood (the level's code shows
# one or the other): a player back on the solved ring read its rule, its skip and its video as a
# board still to play. Skip, reset and video stay, as on every entry.
SOLVED_WORDS = [
    "Solved. Nothing is left to do on this board.", "تم الحل. لم يبقَ شيء لفعله في هذه اللوحة.",
    "Løst. Der er intet tilbage at gøre på denne plade.", "Résolu. Il ne reste rien à faire sur ce plateau.",
    "Gelöst. Auf diesem Brett bleibt nichts mehr zu tun.",
    "Λύθηκε. Δεν μένει τίποτα να γίνει σε αυτόν τον πίνακα.",
    "Risolto. Non resta nulla da fare su questa tavola.", "解けた。この盤でやることはもうない。",
    "풀었습니다. 이 판에서 더 할 일은 없습니다.", "Selesai. Tiada apa lagi perlu dibuat pada papan ini.",
    "Rozwiązane. Na tej planszy nie ma już nic do zrobienia.",
    "Resolvido. Não resta nada a fazer neste tabuleiro.", "Решено. На этой доске больше нечего делать.",
    "Resuelto. No queda nada por hacer en este tablero.",
    "Löst. Det finns inget kvar att göra på den här brädan.", "Çözüldü. Bu tahtada yapacak bir şey kalmadı.",
    "Đã giải. Không còn gì để làm trên bảng này."]
level_art.word_symbol(w, "SolvedWords", 448, 54, "radius=6 fill=#2B2116 alpha=0.85")
# The keepsakes no place takes say so where they are found: the first player carried room 5's blue
# piece on, looking for its place.
KEEPSAKE_WORDS = level_art.KEEPSAKE_WORDS
KEEPSAKES = {f for f in range(1, len(CAP)) if CAP[f] == "Keepsake (not needed)"}
KEEPSAKE_UNDER = 384
KEPT_IN = {z for z, f in LYING.items() if f in KEEPSAKES} | {n for n, items in REWARDS.items() if set(items) & KEEPSAKES}
assert KEPT_IN, "the keepsakes are found somewhere"
KEEPSAKE_W = 336
level_art.word_symbol(w, "KeepsakeWords", KEEPSAKE_W, 44, "radius=6 fill=#2B2116 alpha=0.85")
# Between room 5's two doorways (their presses reach down to 360) and over the trap's rule, just
# under the walk: laid across a doorway's foot, it read as part of the way out.
KEEP46_AT = (210, 332)
assert KEEPSAKES & {LYING.get(73)}, "room 5's niche holds a keepsake"
level_art.keepsake_plate(w, "Keep46", LYING[73], KEEPSAKE_W)

# The ending cut-scene: frame 1 still, the voice from frame 2, one subtitle per cue.
LAST_FRAME = 6050
for k in range(1, 21):
    w(f"symbol Sub{k} languages autoplay=no shape=rect w=460 h=44 radius=6 fill=#2B2116 alpha=0.75")
level_art.voice_clip(w, "voice24")
SPANS = [(64, 131), (135, 500), (502, 784), (786, 936), (939, 1325), (1328, 1722), (1726, 2003), (2005, 2327),
         (2330, 2727), (2731, 2898), (2901, 3233), (3311, 3355), (3372, 3657), (3660, 3872), (3876, 4185),
         (4188, 4446), (4449, 4855), (4858, 5452), (5455, 6000), (6003, 6046)]
w(f"symbol Promo frames={LAST_FRAME} labels=a1:2,a2:{LAST_FRAME} autoplay=no shape=rect w=560 h=320 radius=12 "
  "fill=#141821 line=#D8AE48 linewidth=2")
# The last door the story tells of stands behind the three statues, shut until the cue that opens
# it, then the light beyond it: a first player heard of a last door that never showed.
OPENS = SPANS[12][0]
w(f"  shape door rect x=100 y=20 w=360 h=200 radius=8 fill=#5A4026 shade=#3A2816 line=#2A1A0C linewidth=3 "
  f"noinput span=1..{OPENS - 1}")
w(f"  shape _ rect x=278 y=20 w=4 h=200 fill=#2A1A0C noinput span=1..{OPENS - 1}")
w(f"  shape light rect x=100 y=20 w=360 h=200 radius=8 fill=#F4E6C0 shade=#D8AE48 line=#2A1A0C linewidth=3 "
  f"noinput span={OPENS}..{LAST_FRAME}")
for x in (120, 250, 380):
    w(f"  shape _ poly x={x} y=60 points=30,0;50,20;50,140;60,160;0,160;10,140;10,20 fill=#B8A888 shade=#7A6A4A noinput")
w("  place mc VoiceClip x=0 y=0")
for k, (a, b) in enumerate(SPANS):
    w(f"  place txt{k + 1} Sub{k + 1} x=50 y=262 span={a}..{b}")
w()

# Item views: the papers unrolled by a press, the Skull opened by the Crowbar.
VIEW_CLUE = {1: SPEC.answer_of("puz10") if PUZ["puz10"]["lock"] else "5 3 2 4", 3: SPEC.answer_of("puz15"),
             4: SPEC.answer_of("puz14"), 5: SPEC.answer_of("puz51"), 6: SPEC.answer_of("puz31")}
# A paper giving a press-in-order panel's order draws it as that panel's stones, one a press: its
# numbers alone read as a code to dial.
PAPER_ORDER = {k: TAPS[n]["answer"] for k, n in ((3, 15), (5, 51), (6, 31))}
ORDER_LOOK = "radius=8 fill=#D9CBA0 line=#9C7F55 linewidth=1"
for k, order in PAPER_ORDER.items():
    level_art.order_plate(w, f"PaperOrder{k}", order, ORDER_LOOK, "#2B2116")
for z, (n, _) in SHOWN.items():
    if n in TAPS:
        level_art.order_plate(w, f"ClueOrder{z}", TAPS[n]["answer"], ORDER_LOOK, "#2B2116")
EXAMINED = {e["view"]: e["item"] for e in SPEC["examine"]}
for k in (1, 3, 4, 5, 6):
    w(f"symbol Paper{k} frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 "
      "shade=#C9B990 line=#9C7F55 linewidth=2")
    # Folded, the paper is darker and rimmed: a tan alone is lost on the sandstone wall.
    w("  shape fold rect x=0 y=0 w=300 h=200 radius=12 fill=#7A5A34 line=#4A2E18 linewidth=3 noinput span=1..9")
    # The item looked at stands on its card from the first frame to the open one, large until the card
    # opens, then small in its corner beside its words: a first player, tapping the book, the feather
    # or the paper in the strip, met a bare brown card.
    item = EXAMINED[f"iner{k}"]
    w(f"  place item Item frame={item} stop x=106 y=36 sx=2 sy=2 noinput span=1..9")
    w(f"  place _ Item frame={item} stop x=6 y=6 sx=0.8 sy=0.8 noinput on=10")
    if k in PAPER_ORDER:
        ow, oh = level_art.order_size(PAPER_ORDER[k])
        w(f"  place clue PaperOrder{k} x={(300 - ow * 3 // 2) // 2} y={(200 - oh * 3 // 2) // 2} sx=1.5 sy=1.5 "
          "noinput on=10 "
          f"shows=\"{level_art.order_shows(PAPER_ORDER[k])}\"")
        continue
    w(f"  text clue x=20 y=80 w=260 h=40 size=22 bold align=center colour=#2B2116 noinput on=10 \"{VIEW_CLUE[k]}\"")
w("symbol Skull2 frames=10 autoplay=no shape=ellipse w=160 h=180 fill=#E9DCB5 shade=#B8A888 line=#6A5A3A linewidth=2")
w("  shape _ ellipse x=30 y=50 w=36 h=40 fill=#2B2116 noinput")
w("  shape _ ellipse x=94 y=50 w=36 h=40 fill=#2B2116 noinput")
# Under its eyes the hollow the Crowbar goes in, the Crowbar faint in it until it is set in: the
# second first player, told only that something from the bag goes here, tried a gem, a disc and a
# knife on it. The hollow leaves with the Crowbar before the code shows on the last frame.
level_art.drop_slot(w, 5, y=96, x=40, until=9, hollow_until=9)
w("  place _ Item frame=5 stop x=57 y=103 alpha=0.55 noinput span=1..1")
if 5 in MARKS:
    MARKS[5](w, 98, 134, 20, "  ", " span=1..1")
w(f"  text clue x=10 y=120 w=140 h=40 size=20 bold align=center colour=#2B2116 noinput on=10 \"{SPEC.answer_of('puz35')}\"")
w("symbol PaperRead autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C9B990 line=#9C7F55 linewidth=2")
w()

# The clips each scene shows a copy of, from the description: a copy lies on its hot-spot's object
# and shows the clip's state there (an open lid, what lies in it, the filled sockets), without the
# wheels and buttons only the close-up works. The gates' copies carry the way into their close-ups.
COPIED = {n for ns in SPEC.copies().values() for n in ns}
CARRIED = {n for n, g in GATES.items() if g["hotSpot"]}
# The close-ups show the neighbours their pictures hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it, without the hot-spot or tick the room's copy
# carries. Room 1's chests and panels drew the stick wheel beside them empty with the sticks in it.
# The gates' copies, which carry the ways to their boards, are left out, but where the render draws
# the gate's state: room 6's gem gate stood empty beside its neighbours once its gems were in. The
# boards' views show theirs too (the row board's, room 4's seal).
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED if n not in GATES or R.changes(n)))
          for z in list(range(1, 77)) + list(range(91, 96)) if f"zoom{z}" in ART}
R.beside_copies(out, BESIDE, (0, 46, 724, 414))
w()

# ---- The level timeline: the first room behind the title; each view its own render.
LAST = "iner6"
level_art.render_timeline_head(w, 24, BTN, lambda: level_art.title_plate(w))

# The boards' panels in their rooms go once solved or skipped (the level's code): each bears the tick.
BOARD_SPOTS = {f"zoom{z}" for z in range(91, 96)}
SPENT = level_art.spent_spots(SPEC) | {ROOM1_NICHE} | BOARD_SPOTS
SIGN_DROPS = {f"zoom{z}" for z in DROPS}
for room, s, places in level_art.render_rooms(w, ROOMS, ART):
    label = room["name"]
    zooms = [level_art.number(o["name"], "zoom") for o in room["objects"]]
    if s == 5:
        w("    place greece_trap NeedleTrap x=0 y=0")
        w("    place tskip1 LangButton x=600 y=420")
        # On the floor under the walk, the niche's piece says it is a keepsake to take: a first player,
        # at the needles, never took it, and passed on to room 6 without it.
        w(f"    place keep46 Keep46 x={KEEP46_AT[0]} y={KEEP46_AT[1]} noinput")
    if s == 8:
        w("    place promo Promo x=120 y=60")
        w("    place promoskip LangButton x=600 y=420")
        # Beside Skip, under the story: shown a moment at a tap on the story (the level's code).
        w(f"    place story_tap {STORY_TAP[0]} x=270 y=388 hidden noinput")
        continue
    # A hot-spot over each object's rendered box (none where a gate's copy carries it); one the room
    # hides once done with bears the spent seal there.
    for z in zooms:
        if z not in CARRIED:
            level_art.render_spot(w, f"zoom{z}", places[f"zoom{z}"])
    R.lying(zooms, label, {z: [(f"obj{f}", f)] for z, f in LYING.items()})
    # Signs tell a room's like objects apart, a clue's its lock's.
    for z in zooms:
        name = f"zoom{z}"
        if name in SIGN_OF:
            level_art.room_sign(w, SIGN_OF[name], *scene_sign_at(name, places[name]))
    # What the close-up's clip shows (its state, the items in its hollows) lies on the object itself.
    for z in zooms:
        if z in CARRIED:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy")
        elif z in COPIED:
            R.place(z, label, f"puz{z}", f"Puz{z}Copy", " noinput nochildinput")
    # Over the copies, so that an opened lid leaves a tick in sight (room 1's middle chest's).
    mark = len(out)
    level_art.render_spent_marks(w, [z for z in zooms if z not in CARRIED], places, SPENT)
    for i in range(mark, len(out)):
        spot = out[i].split()[1][:-len("_spent")]
        if spot in ELSEWHERE:
            out[i] = out[i].replace(" Spent ", f" SpentAt{spot[4:]} ")
        elif spot in ITEM_TICKED:
            out[i] = out[i].replace(" Spent ", f" SpentItem{SPENT_ITEM[spot]} ")
    # Room 1's niche, emptied, bears no Stick (drawn beside it, it read to the third first player as
    # still lying there), and the chest, opened, the bare tick of every emptied place: its Stick on
    # the lid read to the fifth as a Stick still to take that no tap gave.
    assert s != 1 or any(l.startswith(f"    place {ROOM1_NICHE}_spent Spent ") for l in out[mark:]), "niche's tick"
    assert s != 1 or all(l.split()[2] == "Spent" for l in out[mark:] if l.startswith("    place zoom7_spent ")), "chest's tick"
    if s == 6:
        # The cover over zoom50's door until the Lever is in; the Lever's hint while it is held.
        level_art.render_place(w, "door", "Door6", places["zoom50"])
        # By the socket it tells of, not alone on the wall.
        sx, sy, sw, _ = places["zoom48"]
        w(f"    place mcHint_31 Hint x={sx + sw + 4} y={sy + 8}")
    if s == 7:
        # Under zoom58's seal, what it takes and where it leads, between the doorway and the chest.
        x, y, bw, bh = places["zoom58"]
        k, wide = 0.7, (LEAD_W - 34) * 0.7
        left, right = sum(places["way.main6"][0::2]) + 2, places["zoom54"][0] - 2
        at = min(max(x + (bw - wide) / 2, left), right - wide)
        assert left <= at and at + wide <= right, "Room 7's plate fits between the doorway and the chest"
        w(f"    place lead58 Lead58 x={round(at)} y={y + bh + 2} sx={k} sy={k} noinput")
    if s == 2:
        w(f"    place {SHUT5} Shut5 x={SHUT5_AT[0]} y={SHUT5_AT[1]}")
    level_art.render_ways(w, room, places)
    if s == 5:
        # Over all the room holds: the floor's words and the niche's piece covered its try button.
        w("    place texter LifePanel x=250 y=206 overlaps")

for z in list(range(1, 77)) + list(range(91, 96)):
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE.get(z, []), sym="Puz{}Nb")
    box = R.box(z)
    level_art.closeup_back(w, BTN)
    if z in HINTS:
        level_art.closeup_hint(w, f"mcHint_{HINTS[z]:02d}", z in SKIPS, (660, 322))
    if z in SEAL_HINTS:
        level_art.closeup_hint(w, f"mcHint_{SEAL_HINTS[z]:02d}", False, (660, 322))
    if view in SIGN_OF and z not in SKIPS:   # the sign it bears in its room (a board covers its own)
        # Up close, a pad of stones in a grid fills its face: its sign by the face's corner, clear of them.
        pad = z in TAPS and len(TAPS[z]["buttons"]) > plan.ROW_AT_MOST
        at = level_art.render_sign_at(box, prop="seal") if pad else \
            level_art.render_sign_of(view, box, PROP, view in SIGN_DROPS)
        level_art.room_sign(w, SIGN_OF[view], *at)
    if z in LYING:
        k = round(min(2.0, max(1.0, box[2] / 160)), 2)
        x, y = R.lying_at(z, view, k)
        w(f"    place obj{LYING[z]} Item frame={LYING[z]} stop x={x} y={y} sx={k} sy={k}")
    elif z in SKIPS:
        # zoom95's board stands lower, under its rule's three lines.
        w(f"    place puz{z} Puz{z} x=220 y={100 + (RULES95_DROP if z == 95 else 0)}")
        level_art.skip_panel(w, SKIPS[z], BTN)
        if z == 91:
            w("    place hint Goal91 x=40 y=130")
            w("    place rules RingWords91 x=110 y=45 noinput")
        elif z in BOARD_WORDS:
            w("    place hint Two x=600 y=320")
            w(f"    place rules BoardWords{z} x=110 y=45 noinput")
        elif z == 95:
            w("    place hint Two95 x=600 y=320")
            w("    place rules Rules95 x=100 y=40 noinput")
            w(f"    place lost Lost95 x={LOST95_AT[0]} y={LOST95_AT[1]} hidden noinput")
            w(f"    place liftrule LiftRule95 x={LIFT95_AT[0]} y={LIFT95_AT[1]} noinput")
            w(f"    place lift_empty LiftEmpty95 x={LIFT_NOT95_AT[0]} y={LIFT_NOT95_AT[1]} hidden noinput")
            w(f"    place lift_busy LiftBusy95 x={LIFT_NOT95_AT[0]} y={LIFT_NOT95_AT[1]} hidden noinput")
        else:
            w(f"    place hint {'Two95' if z == 95 else 'Two'} x=600 y=320")
        w("    place solved SolvedWords x=110 y=45 hidden noinput")
        if z in OFFERS:
            level_art.challenge_offer(w, z)
    elif z in R.clips:
        R.place(z, view, f"puz{z}", f"Puz{z}")
    if z == 75:
        # The tablet takes a tap over its object (its clip draws nothing until it opens) and answers
        # it under the ring while it waits for its four shares (the level's code).
        bx, by, bw, bh = box
        w(f"    place tablet75 Place x={bx} y={by} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0")
        x75, y75 = level_art.render_under(box, *WAIT75[1:], bottom=414)
        w(f"    place tablet75_waiting {WAIT75[0]} x={x75} y={y75} hidden noinput")
    for f, at in PAPER_FROM.items():
        if z == at:
            # Above the object, over the play area's top, where the paper leaves from.
            w(f"    place used{f} Used{f} x={(720 - CAUSE_W[f'Used{f}']) // 2} y=52 hidden noinput")
    if z in KEPT_IN:
        # Under a lock's wheels, not over them (zoom69's chest): they are dialled before it opens.
        # A keepsake shut in a box is not seen before the box opens: the level's code shows the words
        # then (a first player read "A keepsake" on room 4's shut waves box).
        shut = "" if z in LYING else " hidden"
        w(f"    place keepsake KeepsakeWords x={360 - KEEPSAKE_W // 2} y={KEEPSAKE_UNDER if z in LOCKS else 368}{shut} noinput")
    if z in LEADS or z == 58:
        # Under the object, where the close-up leaves room, else over it.
        bx, by, bw, bh = box
        ly = by + bh + 6 if by + bh + 6 + LEAD_H <= 430 else max(48, by - LEAD_H - 6)
        w(f"    place lead Lead{z} x={round(bx + (bw - LEAD_W) / 2)} y={round(ly)} noinput")
    if z in GATES:
        board = level_art.number(GATES[z]["puzzle"], "zoom")
        # The way to the board is the board itself, drawn small on the gate's own face, in its
        # lower right corner: by the close-up's edge it stood over the neighbouring panel, whose
        # board the third first player took it for.
        bx, by, bw, bh = box
        sw, sh = level_art.SPOT_ART["SpotBoard"][:2]
        k = BOARD_SPOT_K
        # On zoom47's round seal, whose three sockets fill its sides, low in its middle.
        x = bx + (bw - sw * k) / 2 if z == 47 else bx + bw - sw * k - 30
        assert bx <= x and x + sw * k <= bx + bw and by + bh - sh * k - 24 >= by, (z, "board button off its gate")
        w(f"    place zoom{board} SpotBoard x={round(x)} y={round(by + bh - sh * k - (12 if z == 47 else 24))} "
          f"sx={k} sy={k}")
    level_art.render_machines(w, box, z in LOCKS or z == 10, z in TAPS)
    level_art.closeup_order(w, ORDERS, z)
    if z in CLUE_VIEWS:
        # Cut on its tablet's face: the clue on a plate of its own, a panel's order as its stones.
        text = CLUES.get(z, "")
        cx, cy = R.stage(z, 0.0, R.middle(z))
        if z in SHOWN and f"puz{SHOWN[z][0]}" in PUZ and SHOWN[z][0] in TAPS:
            order = TAPS[SHOWN[z][0]]["answer"]
            ow, oh = level_art.order_size(order)
            w(f"    place clue ClueOrder{z} x={cx - ow * 3 // 4} y={cy - oh * 3 // 4} sx=1.5 sy=1.5 noinput "
              f"shows=\"{level_art.order_shows(order)}\"")
        elif text:
            level_art.view_clue(w, IN_PLACE.get(z, text), "#F4E6C0", (cx - 150, cy - 20, 300), shows=PART.get(z, ""))
for i in range(1, 7):
    w(f"  frame iner{i}")
    level_art.item_view_close(w, BTN)
    if i == 2:
        w("    place cp2 Skull2 x=320 y=140")
        w("    place mcHint_27 Hint x=640 y=100")
    else:
        w(f"    place cp{i} Paper{i} x=250 y=130")
# Each room's name on a plate of its own.
# Room 5's foot holds the trap's press and its rule: its name stands at the top left instead.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out, own={"main5": (8, 46)})
level_art.close_level(w, 24, LAST, flyer="overlaps")
level_art.board_goals(SPEC, out)
# Each board's goal stands on its close-up from the first look, not on its clue toggle's second
# frame: the first player met the toggle only once the challenge offer was answered, and zoom91's
# toggle drew its goal a second time beside the plate. The plate goes from the toggle's copy into
# the close-up, where the toggle's copy stood, and the toggle, whose press would show nothing more,
# draws nothing.
TOGGLES = {}
for z in BOARDS:
    frame = out.index(f"  frame zoom{z}")
    at = next(i for i in range(frame + 1, len(out)) if out[i].startswith("    place hint "))
    TOGGLES[z] = (at, out[at].split()[2], *(float(re.search(f" {c}=(-?[\\d.]+)", out[at]).group(1)) for c in "xy"))
moved = {}
for z, (at, sym, hx, hy) in TOGGLES.items():
    head = next((i for i, line in enumerate(out) if line.startswith(f"symbol {sym} ")), None)
    assert head is not None, (sym, [l[:60] for l in out if sym in l][:5])
    end = next((i for i in range(head + 1, len(out)) if not out[i].startswith(" ")), len(out))
    body = out[head + 1:end]
    plate = [line for line in body if line.startswith("  place goal ") and line.endswith(" on=2 noinput")]
    assert len(plate) == 1, (sym, "holds one goal on its second frame")
    m = re.match(r"  place goal (\S+) x=(-?[\d.]+) y=(-?[\d.]+)(.*) on=2 noinput$", plate[0])
    moved[at] = (f"    place goal {m.group(1)} x={round(hx + float(m.group(2)))} y={round(hy + float(m.group(3)))}"
                 f"{m.group(4)} noinput")
for at in sorted(moved, reverse=True):
    out.insert(at + 1, moved[at])
for z, (_, sym, _, _) in TOGGLES.items():
    head = next(i for i, line in enumerate(out) if line.startswith(f"symbol {sym} "))
    end = next((i for i in range(head + 1, len(out)) if not out[i].startswith(" ")), len(out))
    look = re.sub(r" (fill|shade|line|linewidth)=\S+", "", out[head]) + " fill=#000000 alpha=0"
    out[head:end] = [look, "  frame 1", "  frame 2"]
for sym, bw, bh in BOARD_CARDS.values():
    assert any(line.startswith(f"symbol {sym} ") and f" w={bw} h={bh} " in line for line in out), sym
# main5's walker passes under its way plates and the niche's keepsake, head and all, and his body
# still covers the hit boxes (y 200..290) the needles strike.
MAIN5 = out[out.index("  frame main5"):]
MAIN5 = MAIN5[:next(i for i, line in enumerate(MAIN5) if i and line.startswith("  frame "))]
ABOVE5 = [int(re.search(r" y=(-?[\d.]+)", line).group(1).split(".")[0]) + (38 if "WayPlate" in line else 36)
          for line in MAIN5 if "WayPlate_" in line or line.strip().startswith("place obj46 ")]
assert ABOVE5 and all(bottom < WALK_Y - 18 for bottom in ABOVE5), (ABOVE5, WALK_Y)
assert WALK_Y < 290, "the walker's body covers the hit boxes"
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 24, locks=True, shut=[("main2", SHUT5)])
# Room 4's eye seal's code reads at CLUE_PX on its close-up, its plate's size times the clip's.
SEAL_CODES = [n for n in SOCKETS if n in ENDS and R.prop(n) == "seal"]
assert SEAL_CODES == [41], SEAL_CODES
for n in SEAL_CODES:
    head = out.index(next(line for line in out if line.startswith(f"symbol Puz{n} ")))
    text = next(line for line in out[head + 1:] if line.startswith("  text clue "))
    placed = next(line for line in out if line.startswith(f"    place puz{n} Puz{n} "))
    px = float(re.search(r" size=([\d.]+)", text).group(1)) * float(re.search(r" sx=([\d.]+)", placed).group(1))
    assert px >= CLUE_PX - 1, (n, px)
# A lock still waiting for its clue says where that clue lies.
UNARMED_TEXTS = level_art.sign_waiting_locks(out, SPEC, 24, cards=level_art.hint_cards(SPEC, overrides=CLUE_ROOMS))
# Room 2's waves and eye locks wait for the code the Cross lights on the panel of their sign: beside
# the words that name the room, the Cross and that panel's sign say which of room 2's panels (a
# first player, told only the room, turned the waves lock to room 4's waves code). The level's code
# shows it while the lock waits.
CROSS_LOCKS = {24: 18, 25: 19}
CROSS_PLATE_W = 104
head = level_art._timeline_head(out)
plates = []
for lock, panel in CROSS_LOCKS.items():
    assert SIGN_OF[f"zoom{lock}"] == SIGN_OF[f"zoom{panel}"], (lock, panel)
    plates += [f"symbol CrossPanel{lock} autoplay=no shape=rect w={CROSS_PLATE_W} h=30 radius=6 fill=#2B2116 alpha=0.85 "
               "line=#D8AE48 linewidth=2",
               f"  place _ Item frame=22 stop x=4 y=2 sx=0.56 sy=0.56 noinput",
               "  text _ x=34 y=0 w=30 h=30 size=18 bold align=center colour=#F0D080 noinput \"\u2192\""]
    sign = []
    level_art.room_sign(sign.append, SIGN_OF[f"zoom{panel}"], 68, 3, 24, "  ")
    plates += sign
    at = next(i for i, line in enumerate(out) if re.match(rf"^\s+place puz{lock}_unarmed ", line))
    x, y = (int(re.search(rf" {c}=(-?\d+)", out[at]).group(1)) for c in ("x", "y"))
    out[at] += f"\n    place puz{lock}_panel CrossPanel{lock} x={x + 364} y={y} noinput"
out[head:head] = plates
level_art.package_end(w, out)


# ---- Captions: the shared ones as levels 1 and 4 word them; the ending's subtitles are level 24's own.
from caption_blocks import named_title, table, worded  # noqa: E402

cap = level_art.crypt_captions(24, OFFERS, SPEC["challenges"], "LifePanel.try_btn", "Level24.tskip1")
# The ending's story: one subtitle per cue of the cut-scene, each in LANGUAGES' order.
STORY = [
    ["Three statues guard the last door.", "ثلاثة تماثيل تحرس الباب الأخير.", "Tre statuer vogter den sidste dør.",
     "Trois statues gardent la dernière porte.", "Drei Statuen bewachen die letzte Tür.",
     "Τρία αγάλματα φυλάνε την τελευταία πόρτα.", "Tre statue custodiscono l'ultima porta.",
     "三体の像が最後の扉を守っている。", "세 개의 석상이 마지막 문을 지키고 있다.", "Tiga patung menjaga pintu terakhir.",
     "Trzy posągi strzegą ostatnich drzwi.", "Três estátuas guardam a última porta.",
     "Три статуи охраняют последнюю дверь.", "Tres estatuas guardan la última puerta.",
     "Tre statyer vaktar den sista dörren.", "Üç heykel son kapıyı koruyor.",
     "Ba bức tượng canh giữ cánh cửa cuối cùng."],
    ["Long ago, three builders sealed this crypt with their own hands.",
     "منذ زمن بعيد، ختم ثلاثة بنّائين هذا السرداب بأيديهم.",
     "For længe siden forseglede tre bygmestre denne krypt med deres egne hænder.",
     "Il y a longtemps, trois bâtisseurs ont scellé cette crypte de leurs propres mains.",
     "Vor langer Zeit versiegelten drei Baumeister diese Gruft mit eigenen Händen.",
     "Πριν από πολύ καιρό, τρεις χτίστες σφράγισαν αυτή την κρύπτη με τα ίδια τους τα χέρια.",
     "Molto tempo fa, tre costruttori sigillarono questa cripta con le proprie mani.",
     "はるか昔、三人の職人が自らの手でこの墓所を封じた。", "오래전, 세 명의 건축가가 직접 이 묘실을 봉인했다.",
     "Dahulu kala, tiga orang tukang menutup makam bawah tanah ini dengan tangan mereka sendiri.",
     "Dawno temu trzech budowniczych zapieczętowało tę kryptę własnymi rękami.",
     "Há muito tempo, três construtores selaram esta cripta com as próprias mãos.",
     "Давным-давно три зодчих своими руками запечатали этот склеп.",
     "Hace mucho tiempo, tres constructores sellaron esta cripta con sus propias manos.",
     "För länge sedan förseglade tre byggmästare den här kryptan med egna händer.",
     "Uzun zaman önce üç usta bu mahzeni kendi elleriyle mühürledi.",
     "Từ rất lâu, ba người thợ đã tự tay niêm phong hầm mộ này."],
    ["They hid its keys in bone, in paper and in stone.", "خبّأوا مفاتيحه في العظم والورق والحجر.",
     "De gemte dens nøgler i knogle, i papir og i sten.", "Ils ont caché ses clés dans l'os, le papier et la pierre.",
     "Sie versteckten ihre Schlüssel in Knochen, Papier und Stein.",
     "Έκρυψαν τα κλειδιά της σε κόκαλο, σε χαρτί και σε πέτρα.",
     "Nascosero le sue chiavi nell'osso, nella carta e nella pietra.", "彼らは鍵を骨と紙と石の中に隠した。",
     "그들은 열쇠를 뼈와 종이와 돌 속에 숨겼다.", "Mereka menyembunyikan kuncinya di dalam tulang, kertas dan batu.",
     "Ukryli jej klucze w kości, w papierze i w kamieniu.", "Esconderam as chaves dela no osso, no papel e na pedra.",
     "Они спрятали его ключи в кости, в бумаге и в камне.", "Escondieron sus llaves en hueso, en papel y en piedra.",
     "De gömde dess nycklar i ben, i papper och i sten.", "Anahtarlarını kemiğe, kâğıda ve taşa sakladılar.",
     "Họ giấu chìa khóa trong xương, trong giấy và trong đá."],
    ["Then they waited.", "ثم انتظروا.", "Så ventede de.", "Puis ils ont attendu.", "Dann warteten sie.",
     "Μετά περίμεναν.", "Poi attesero.", "そして、待った。", "그리고 기다렸다.", "Kemudian mereka menunggu.",
     "Potem czekali.", "Depois, esperaram.", "А потом стали ждать.", "Luego esperaron.", "Sedan väntade de.",
     "Sonra beklediler.", "Rồi họ chờ đợi."],
    ["Years passed. Dust covered the rings and the levers.", "مرّت السنون، وغطّى الغبار الحلقات والأذرع.",
     "Årene gik. Støv dækkede ringene og håndtagene.",
     "Les années ont passé. La poussière a recouvert les anneaux et les leviers.",
     "Jahre vergingen. Staub bedeckte die Ringe und die Hebel.",
     "Πέρασαν χρόνια. Η σκόνη σκέπασε τους δακτυλίους και τους μοχλούς.",
     "Passarono gli anni. La polvere coprì gli anelli e le leve.", "年月が過ぎ、輪もレバーもほこりに覆われた。",
     "세월이 흘러 고리와 레버 위에 먼지가 쌓였다.", "Tahun demi tahun berlalu. Debu menutupi cincin dan tuil.",
     "Mijały lata. Kurz pokrył pierścienie i dźwignie.", "Os anos passaram. A poeira cobriu os anéis e as alavancas.",
     "Шли годы. Пыль покрыла кольца и рычаги.", "Pasaron los años. El polvo cubrió los anillos y las palancas.",
     "Åren gick. Damm täckte ringarna och spakarna.", "Yıllar geçti. Halkaları ve kolları toz kapladı.",
     "Năm tháng trôi qua. Bụi phủ kín những vòng xoay và cần gạt."],
    ["Many came for the treasure; the needles sent them away.", "جاء كثيرون طمعًا في الكنز، فردّتهم الإبر.",
     "Mange kom efter skatten; nålene jog dem væk.",
     "Beaucoup sont venus pour le trésor ; les aiguilles les ont chassés.",
     "Viele kamen wegen des Schatzes; die Nadeln vertrieben sie.",
     "Πολλοί ήρθαν για τον θησαυρό· οι βελόνες τους έδιωξαν.",
     "In molti vennero per il tesoro; gli aghi li scacciarono.", "宝を求めて多くの者が来たが、針が彼らを追い返した。",
     "많은 이가 보물을 찾아왔지만 바늘이 그들을 쫓아냈다.", "Ramai yang datang mencari harta; jarum-jarum menghalau mereka.",
     "Wielu przybyło po skarb; igły ich przepędziły.", "Muitos vieram atrás do tesouro; as agulhas os expulsaram.",
     "Многие приходили за сокровищем, но иглы прогоняли их.",
     "Muchos vinieron por el tesoro; las agujas los ahuyentaron.",
     "Många kom för skattens skull; nålarna drev bort dem.", "Hazine için pek çok kişi geldi; iğneler onları kovdu.",
     "Nhiều người đến tìm kho báu; những chiếc kim đã đuổi họ đi."],
    ["You read the papers the builders left behind.", "قرأتَ الأوراق التي تركها البنّاؤون.",
     "Du læste de papirer, bygmestrene efterlod.", "Vous avez lu les papiers laissés par les bâtisseurs.",
     "Du hast die Papiere der Baumeister gelesen.", "Διάβασες τα χαρτιά που άφησαν οι χτίστες.",
     "Hai letto le carte lasciate dai costruttori.", "あなたは職人たちが残した紙を読んだ。",
     "당신은 건축가들이 남긴 종이를 읽었다.", "Anda membaca kertas yang ditinggalkan oleh para tukang.",
     "Czytasz papiery, które zostawili budowniczowie.", "Você leu os papéis que os construtores deixaram.",
     "Вы читаете записи, что оставили зодчие.", "Leíste los papeles que dejaron los constructores.",
     "Du läste papperen som byggmästarna lämnade.", "Ustaların bıraktığı kâğıtları okudun.",
     "Bạn đã đọc những tờ giấy mà những người thợ để lại."],
    ["You turned the rings until the sectors met.", "أدرتَ الحلقات حتى التقت القطاعات.",
     "Du drejede ringene, til sektorerne mødtes.",
     "Vous avez tourné les anneaux jusqu'à ce que les secteurs se rejoignent.",
     "Du hast die Ringe gedreht, bis die Sektoren sich trafen.",
     "Γύρισες τους δακτυλίους ώσπου ενώθηκαν οι τομείς.",
     "Hai girato gli anelli finché i settori si sono incontrati.", "区画がそろうまで輪を回した。",
     "구역이 맞물릴 때까지 고리를 돌렸다.", "Anda memutar cincin sehingga sektor-sektornya bertemu.",
     "Obracasz pierścienie, aż sektory się spotkają.", "Você girou os anéis até os setores se encontrarem.",
     "Вы вращаете кольца, пока сектора не сойдутся.", "Giraste los anillos hasta que los sectores se unieron.",
     "Du vred ringarna tills sektorerna möttes.", "Dilimler buluşana dek halkaları çevirdin.",
     "Bạn xoay các vòng cho đến khi các ô khớp nhau."],
    ["You slid the blocks and sorted the levers.", "حرّكتَ الكتل ورتّبتَ الأذرع.",
     "Du skubbede blokkene og ordnede håndtagene.", "Vous avez fait glisser les blocs et trié les leviers.",
     "Du hast die Blöcke verschoben und die Hebel geordnet.",
     "Έσπρωξες τα κομμάτια και τακτοποίησες τους μοχλούς.",
     "Hai fatto scorrere i blocchi e ordinato le leve.", "ブロックを滑らせ、レバーを並べ替えた。",
     "블록을 밀고 레버를 정리했다.", "Anda menggelongsorkan blok dan menyusun tuil.",
     "Przesuwasz bloki i układasz dźwignie.", "Você deslizou os blocos e ordenou as alavancas.",
     "Вы сдвигаете блоки и расставляете рычаги.", "Deslizaste los bloques y ordenaste las palancas.",
     "Du sköt blocken och ordnade spakarna.", "Blokları kaydırdın, kolları sıraladın.",
     "Bạn trượt các khối đá và sắp xếp các cần gạt."],
    ["The crypt listened.", "وكان السرداب يصغي.", "Krypten lyttede.", "La crypte écoutait.", "Die Gruft hörte zu.",
     "Η κρύπτη άκουγε.", "La cripta ascoltava.", "墓所は耳を澄ましていた。", "묘실은 귀를 기울이고 있었다.",
     "Makam itu mendengar.", "Krypta słuchała.", "A cripta escutava.", "Склеп слушал.", "La cripta escuchaba.",
     "Kryptan lyssnade.", "Mahzen dinliyordu.", "Hầm mộ lắng nghe."],
    ["Now the statues turn their faces to you.", "والآن تلتفت التماثيل نحوك.",
     "Nu vender statuerne ansigtet mod dig.", "À présent, les statues tournent leur visage vers vous.",
     "Jetzt wenden die Statuen dir ihr Gesicht zu.", "Τώρα τα αγάλματα στρέφουν το πρόσωπό τους σε σένα.",
     "Ora le statue voltano il viso verso di te.", "いま、像たちがあなたの方へ顔を向ける。",
     "이제 석상들이 당신을 향해 얼굴을 돌린다.", "Kini patung-patung itu memalingkan wajah ke arah anda.",
     "Teraz posągi zwracają ku tobie twarze.", "Agora as estátuas voltam o rosto para você.",
     "И вот статуи обращают к вам свои лица.", "Ahora las estatuas vuelven el rostro hacia ti.",
     "Nu vänder statyerna sina ansikten mot dig.", "Şimdi heykeller yüzlerini sana çeviriyor.",
     "Giờ đây các bức tượng quay mặt về phía bạn."],
    ["A sound, deep below.", "صوتٌ في الأعماق.", "En lyd, dybt nede.", "Un bruit, tout au fond.",
     "Ein Laut, tief unten.", "Ένας ήχος, βαθιά από κάτω.", "Un suono, nel profondo.", "深い底から、音がする。",
     "저 깊은 곳에서 소리가 난다.", "Satu bunyi, jauh di bawah.", "Dźwięk, głęboko w dole.", "Um som, lá no fundo.",
     "Звук, глубоко внизу.", "Un sonido, muy abajo.", "Ett ljud, djupt där nere.", "Derinlerden bir ses.",
     "Một âm thanh, sâu bên dưới."],
    ["Stone grinds on stone, and the last door opens.", "يحتكّ الحجر بالحجر، وينفتح الباب الأخير.",
     "Sten skurer mod sten, og den sidste dør åbner sig.",
     "La pierre grince sur la pierre, et la dernière porte s'ouvre.",
     "Stein knirscht auf Stein, und die letzte Tür öffnet sich.",
     "Η πέτρα τρίζει πάνω στην πέτρα και η τελευταία πόρτα ανοίγει.",
     "La pietra stride sulla pietra, e l'ultima porta si apre.", "石と石がきしみ、最後の扉が開く。",
     "돌과 돌이 갈리며 마지막 문이 열린다.", "Batu bergeser pada batu, dan pintu terakhir terbuka.",
     "Kamień zgrzyta o kamień i ostatnie drzwi się otwierają.", "Pedra range contra pedra, e a última porta se abre.",
     "Камень скрежещет о камень, и последняя дверь открывается.",
     "La piedra cruje contra la piedra, y la última puerta se abre.",
     "Sten skrapar mot sten, och den sista dörren öppnas.", "Taş taşa sürtünüyor ve son kapı açılıyor.",
     "Đá nghiến vào đá, và cánh cửa cuối cùng mở ra."],
    ["Behind it there is no gold, only light.", "خلفه لا ذهب، بل نور فقط.", "Bag den er der intet guld, kun lys.",
     "Derrière, pas d'or : seulement de la lumière.", "Dahinter liegt kein Gold, nur Licht.",
     "Πίσω της δεν υπάρχει χρυσός, μόνο φως.", "Dietro non c'è oro, solo luce.",
     "その先に金はない。光があるだけだ。", "그 너머에 금은 없다. 빛뿐이다.", "Di sebaliknya tiada emas, hanya cahaya.",
     "Za nimi nie ma złota, tylko światło.", "Atrás dela não há ouro, só luz.", "За ней нет золота — только свет.",
     "Detrás no hay oro, solo luz.", "Bakom den finns inget guld, bara ljus.",
     "Ardında altın yok, yalnızca ışık var.", "Phía sau không có vàng, chỉ có ánh sáng."],
    ["The builders never guarded a treasure.", "لم يحرس البنّاؤون كنزًا قط.", "Bygmestrene vogtede aldrig en skat.",
     "Les bâtisseurs n'ont jamais gardé de trésor.", "Die Baumeister haben nie einen Schatz bewacht.",
     "Οι χτίστες δεν φύλαγαν ποτέ κάποιον θησαυρό.", "I costruttori non hanno mai custodito un tesoro.",
     "職人たちが守っていたのは宝ではなかった。", "건축가들은 보물을 지킨 적이 없었다.",
     "Para tukang itu tidak pernah menjaga harta.", "Budowniczowie nigdy nie strzegli skarbu.",
     "Os construtores nunca guardaram um tesouro.", "Зодчие никогда не охраняли сокровище.",
     "Los constructores nunca guardaron un tesoro.", "Byggmästarna vaktade aldrig någon skatt.",
     "Ustalar hiçbir zaman bir hazineyi korumadı.", "Những người thợ chưa bao giờ canh giữ kho báu."],
    ["They guarded the way out, for one who would solve it all.",
     "بل حرسوا طريق الخروج لمن يحلّ الألغاز كلها.", "De vogtede vejen ud, for den der kunne løse det hele.",
     "Ils gardaient la sortie, pour qui saurait tout résoudre.",
     "Sie bewachten den Weg hinaus, für jemanden, der alles lösen würde.",
     "Φύλαγαν την έξοδο, για όποιον θα τα έλυνε όλα.",
     "Custodivano la via d'uscita, per chi avrebbe risolto tutto.", "すべてを解く者のために、出口を守っていたのだ。",
     "모든 것을 풀어낼 한 사람을 위해 출구를 지켰던 것이다.",
     "Mereka menjaga jalan keluar, untuk orang yang dapat menyelesaikan semuanya.",
     "Strzegli wyjścia dla kogoś, kto rozwiąże wszystko.", "Guardavam a saída, para quem resolvesse tudo.",
     "Они охраняли выход для того, кто решит всё.", "Guardaban la salida, para quien lo resolviera todo.",
     "De vaktade vägen ut, åt den som kunde lösa allt.",
     "Her şeyi çözecek kişi için çıkış yolunu koruyorlardı.",
     "Họ canh giữ lối ra, cho người sẽ giải được tất cả."],
    ["Their names are carved above the door.", "أسماؤهم منقوشة فوق الباب.", "Deres navne er hugget over døren.",
     "Leurs noms sont gravés au-dessus de la porte.", "Ihre Namen sind über der Tür eingemeißelt.",
     "Τα ονόματά τους είναι σκαλισμένα πάνω από την πόρτα.", "I loro nomi sono incisi sopra la porta.",
     "扉の上には彼らの名が刻まれている。", "문 위에는 그들의 이름이 새겨져 있다.", "Nama mereka terukir di atas pintu.",
     "Ich imiona są wyryte nad drzwiami.", "Os nomes deles estão gravados acima da porta.",
     "Их имена высечены над дверью.", "Sus nombres están grabados sobre la puerta.",
     "Deras namn är inhuggna ovanför dörren.", "Adları kapının üstüne kazınmış.",
     "Tên của họ được khắc phía trên cánh cửa."],
    ["Beside them, one space is still empty.", "وبجانبها مكان ما زال فارغًا.",
     "Ved siden af dem er én plads stadig tom.", "À côté, une place est encore vide.",
     "Daneben ist noch ein Platz frei.", "Δίπλα τους, μια θέση είναι ακόμη άδεια.",
     "Accanto, un posto è ancora vuoto.", "その隣に、ひとつだけ空いた場所がある。", "그 옆에 한 자리가 아직 비어 있다.",
     "Di sebelahnya, satu ruang masih kosong.", "Obok nich jedno miejsce wciąż jest puste.",
     "Ao lado, um lugar ainda está vazio.", "Рядом с ними одно место всё ещё пусто.",
     "A su lado, un lugar sigue vacío.", "Bredvid dem är en plats fortfarande tom.",
     "Yanlarında bir yer hâlâ boş.", "Bên cạnh, vẫn còn một chỗ trống."],
    ["The crypt keeps a new name now: yours.", "صار السرداب يحفظ اسمًا جديدًا الآن: اسمك.",
     "Krypten gemmer nu et nyt navn: dit.", "La crypte garde désormais un nouveau nom : le vôtre.",
     "Die Gruft bewahrt jetzt einen neuen Namen: deinen.",
     "Η κρύπτη κρατά τώρα ένα νέο όνομα: το δικό σου.", "Ora la cripta custodisce un nuovo nome: il tuo.",
     "墓所はいま、新しい名を刻む。あなたの名を。", "이제 묘실은 새 이름을 간직한다. 바로 당신의 이름을.",
     "Kini makam ini menyimpan nama baharu: nama anda.", "Krypta przechowuje teraz nowe imię: twoje.",
     "Agora a cripta guarda um novo nome: o seu.", "Теперь склеп хранит новое имя — ваше.",
     "Ahora la cripta guarda un nombre nuevo: el tuyo.", "Nu bär kryptan ett nytt namn: ditt.",
     "Mahzen artık yeni bir ad saklıyor: seninkini.", "Giờ đây hầm mộ lưu giữ một cái tên mới: tên của bạn."],
    ["Onward.", "إلى الأمام.", "Videre.", "En avant.", "Weiter.", "Εμπρός.", "Avanti.", "さあ、先へ。", "앞으로.",
     "Teruskan.", "Naprzód.", "Em frente.", "Вперёд.", "Adelante.", "Vidare.", "İleri.", "Tiến lên."],
]
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Crypt of Statues", "سرداب التماثيل", "Statuernes krypt", "La crypte des statues",
        "Die Gruft der Statuen", "Η κρύπτη των αγαλμάτων", "La cripta delle statue", "彫像の地下室",
        "조각상의 지하실", "Kripta Patung", "Krypta posągów", "A cripta das estátuas",
        "Склеп статуй", "La cripta de las estatuas", "Statyernas krypta", "Heykeller Mahzeni",
        "Hầm mộ tượng đá"]
# The needle trap's rule, beside its step button. A step is tested against the needle of the spot
# the man stands on as he leaves it, a moment after the press (the level's trap): the first player
# read "the needle just ahead of him" as the next one and was struck; a later one, told to press
# while that needle is up, pressed as it stood at its top and was struck as it came down. Pressed
# while it rises, the step is out from under it before it falls again. At the start no needle
# stands over him: the first press, which walks him in under the first, is safe, and the words say
# so (the fourth first player read the rule as meaningless where he stood clear of them all).
TRAP_WORDS = [
    "First press: he walks under the first needle. Then press \u25b6 while the needle over him rises, never while it falls: he steps on a moment later.",
    "الضغطة الأولى: يمشي إلى تحت الإبرة الأولى. ثم اضغط زر السهم والإبرة التي فوقه تصعد، لا وهي تنزل: يخطو بعد لحظة.",
    "Første tryk: han går ind under den første nål. Tryk så \u25b6, mens nålen over ham stiger, aldrig mens den falder: han går videre et øjeblik efter.",
    "Premier appui : il va sous la première aiguille. Puis appuyez sur \u25b6 pendant que l'aiguille au-dessus de lui monte, jamais quand elle descend : il avance un instant après.",
    "Erster Druck: er geht unter die erste Nadel. Dann drücke \u25b6, während die Nadel über ihm steigt, nie während sie fällt: er geht einen Moment später weiter.",
    "Πρώτο πάτημα: πηγαίνει κάτω από την πρώτη βελόνα. Μετά πάτα \u25b6 όσο η βελόνα από πάνω του ανεβαίνει, ποτέ όταν κατεβαίνει: προχωρά μια στιγμή μετά.",
    "Prima pressione: va sotto il primo ago. Poi premi \u25b6 mentre l'ago sopra di lui sale, mai mentre scende: avanza un attimo dopo.",
    "最初の一押しで彼は一本目の針の下へ行く。その後は真上の針が上がっている途中で \u25b6 を押そう。下がる途中はだめ。少し後に彼が進む。",
    "처음 누르면 첫 바늘 아래로 갑니다. 그다음엔 바로 위의 바늘이 올라가는 동안 \u25b6 를 누르세요. 내려올 때는 안 됩니다. 잠시 뒤에 걸어 나갑니다.",
    "Tekanan pertama: dia ke bawah jarum pertama. Kemudian tekan \u25b6 semasa jarum di atasnya sedang naik, jangan semasa ia turun: dia melangkah sejurus kemudian.",
    "Pierwsze naciśnięcie: idzie pod pierwszą igłę. Potem naciskaj \u25b6, gdy igła nad nim się podnosi, nigdy gdy opada: ruszy chwilę później.",
    "Primeiro toque: ele vai para baixo da primeira agulha. Depois pressione \u25b6 enquanto a agulha acima dele sobe, nunca enquanto desce: ele avança um instante depois.",
    "Первое нажатие: он идёт под первую иглу. Дальше нажимайте \u25b6, пока игла над ним поднимается, но не когда опускается: он шагнёт мгновением позже.",
    "Primera pulsación: va bajo la primera aguja. Luego pulsa \u25b6 mientras la aguja sobre él sube, nunca mientras baja: avanza un momento después.",
    "Första trycket: han går in under den första nålen. Tryck sedan \u25b6 medan nålen ovanför honom stiger, aldrig medan den sjunker: han går vidare ett ögonblick senare.",
    "İlk basış: ilk iğnenin altına yürür. Sonra üstündeki iğne yükselirken \u25b6 düğmesine bas, inerken asla: bir an sonra yürür.",
    "Lần nhấn đầu: anh ấy tới dưới cây kim đầu tiên. Sau đó nhấn \u25b6 khi cây kim trên đầu anh ấy đang nâng lên, đừng nhấn khi nó hạ xuống: anh ấy bước đi ngay sau đó."]
AGAIN_WORDS = [
    "He is back at the start: your next press walks him in under the first needle.",
    "عاد إلى البداية: ضغطتك التالية تمشي به إلى تحت الإبرة الأولى.",
    "Han er tilbage ved start: dit næste tryk fører ham ind under den første nål.",
    "Il est revenu au départ : votre prochain appui le mène sous la première aiguille.",
    "Er steht wieder am Anfang: dein nächster Druck führt ihn unter die erste Nadel.",
    "Γύρισε στην αρχή: το επόμενο πάτημα τον πηγαίνει κάτω από την πρώτη βελόνα.",
    "È tornato all'inizio: la prossima pressione lo porta sotto il primo ago.",
    "彼はスタートに戻った。次の一押しで一本目の針の下へ行く。",
    "처음 자리로 돌아왔습니다. 다음에 누르면 첫 바늘 아래로 갑니다.",
    "Dia kembali ke permulaan: tekanan seterusnya membawanya ke bawah jarum pertama.",
    "Wrócił na start: następne naciśnięcie zaprowadzi go pod pierwszą igłę.",
    "Ele voltou ao início: seu próximo toque o leva para baixo da primeira agulha.",
    "Он снова в начале: следующее нажатие ведёт его под первую иглу.",
    "Ha vuelto al inicio: tu próxima pulsación lo lleva bajo la primera aguja.",
    "Han är tillbaka vid start: ditt nästa tryck för honom in under den första nålen.",
    "Başa döndü: bir sonraki basışın onu ilk iğnenin altına yürütür.",
    "Anh ấy trở lại điểm đầu: lần nhấn tiếp theo đưa anh ấy tới dưới cây kim đầu tiên."]
own = {"Level24.title": named_title(24, NAME), "TrapWords": TRAP_WORDS, "AgainWords": AGAIN_WORDS, "RingWords91": RING91_WORDS,
       **{f"BoardWords{z}": t for z, t in BOARD_WORDS.items()},
       **{f"Rule95_{k + 1}": t for k, t in enumerate(RULES95)}, "LostWords95": LOST95,
       "LiftWords95": LIFT95, "LiftEmpty95Words": LIFT_EMPTY95, "LiftBusy95Words": LIFT_BUSY95,
       WAIT75[0]: WAIT75_WORDS, STORY_TAP[0]: STORY_TAP_WORDS, "FoundWords": FOUND_WORDS, "SolvedWords": SOLVED_WORDS,
       "KeepsakeWords": KEEPSAKE_WORDS, "UsedWords": USED_WORDS, "OpenedWords": OPENED_WORDS, "DidWords48": DID48_WORDS, "EmptyWords60": EMPTY60_WORDS,
       "SticksWords10": STICKS10_WORDS, **UNARMED_TEXTS}
own.update({f"Sub{k + 1}": texts for k, texts in enumerate(STORY)})
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, own)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(24)) + "\n")
