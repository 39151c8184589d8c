#!/usr/bin/env python3
"""Level 6's art: the cave temple of fifteen halls."""
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from render import plan  # noqa: E402

# The tables the level's description holds come from it; the rest is the art's own: the rooms,
# what each hot-spot is drawn as, the clues' words.
SPEC, CAP, _ = level_art.opening(6)
NITEMS = len(CAP) - 1
# Each kind of item its own icon: things that do different jobs never look alike in the bag.
ICON = {"": "StIconCoin", "rope": "StIconRope", "clue paper": "StIconPaper", "wood piece": "StIconPlank",
        "symbol": "StIconSymbol", "scroll": "StIconScroll", "palm script": "StIconScroll", "key": "StIconKey",
        "lever": "StIconLever", "bag": "StIconCloth", "coin": "StIconCoin", "clue piece": "StIconStone",
        "pot": "StIconPot", "rod": "StIconStick", "iron ball": "StIconBall", "lamp": "StIconFire",
        "box": "StIconBox", "ball": "StIconBall", "star": "StIconStar", "puzzle piece": "StIconPuzzlepiece",
        "diamond": "StIconGem"}
# The palm script and the iron ball share an icon with the scrolls and the balls: each carries a
# mark of its own.
MARKS = level_art.own_marks([f for f in range(1, NITEMS + 1) if CAP[f] in ("palm script", "iron ball")], apart=True)
# (Items 1 and 4, of no caption, lie where no play reaches.)
CLASHES = [g for g in level_art.icon_clashes(CAP, ICON, MARKS) if "" not in g]
assert not CLASHES, CLASHES

# The scenes: room name, hot-spots (close-up: what it is, drawn as), navigation, item pictures, copies.
SCENES = {
    1: ("Rope hall", ["zoom2:clue niche", "zoom61:block tray", "zoom70:old mural"], [], [3], ["puz1"]),
    2: ("Sun chamber", ["zoom3:carving", "zoom4:wood shelf", "zoom5:carving", "zoom6:lock box",
                        "zoom7:button stone"], ["bmain1:hall", "main3:on"], [5], ["puz6", "puz7"]),
    3: ("Moon chamber", ["zoom8:lock box", "zoom9:button stone", "zoom10:wood shelf", "zoom11:lock box",
                         "zoom62:star drawing"], ["main2:back", "main4:on"], [9],
        ["puz8", "puz9", "puz11", "puz12"]),
    4: ("Symbol hall", ["zoom13:lock box", "zoom14:long lock", "zoom15:carving", "zoom18:key hole",
                        "zoom64:token ring"], ["dmain3:back"], [],
        ["puz13", "puz14", "puz16", "puz17", "puz18"]),
    6: ("Coin cellar", ["zoom20:bag niche", "zoom21:coin niche", "zoom22:coin niche", "zoom23:coin niche",
                        "zoom24:lock box", "zoom25:symbol wall", "zoom26:ball chute", "zoom27:pot shelf",
                        "zoom28:lock box"], ["main7:on"], [17, 19, 20, 21, 24], ["puz24", "puz26", "puz28"]),
    7: ("Pot gallery", ["zoom29:lock box", "zoom30:symbol slot", "zoom31:symbol wall", "zoom32:symbol wall",
                        "zoom33:lock chest", "zoom34:pot shelf", "zoom35:pot shelf", "zoom36:pot stand",
                        "zoom66:statue"], ["main6:back", "main8:on"], [29, 30],
        ["puz29", "puz30", "puz33", "puz36"]),
    8: ("Torch hall", ["zoom37:button stone", "zoom38:first torch", "zoom39:symbol wall",
                       "zoom40:second torch", "zoom41:third torch"], ["main7:back", "main9:fire"], [],
        ["puz37", "puz38", "puz40", "puz41"]),
    10: ("Star chamber", ["zoom42:mark stone", "zoom43:lever", "zoom44:ball niche", "zoom45:button wall",
                          "zoom46:carving", "zoom47:carving", "zoom48:symbol slots"], ["main11:on"], [36],
         ["puz42", "puz43", "puz45", "puz48"]),
    11: ("Ball room", ["zoom49:lock box", "zoom50:ball niche", "zoom51:ball niche", "zoom52:ball slots",
                       "zoom53:lock box", "zoom54:lock box", "zoom55:lock box", "zoom56:long lock"],
         ["main10:back", "main13:on"], [40, 41], ["puz49", "puz52", "puz53", "puz54", "puz55", "puz56"]),
    13: ("Exit hall", ["zoom57:symbol niche", "zoom58:symbol niche", "zoom59:symbol niche",
                       "zoom60:symbol slots", "zoom67:lock box", "zoom69:diamond socket"], ["main11:back"],
         [48, 49], ["puz60", "puz67", "puz68", "puz69"]),
}
# The rooms are rendered (packages/level06/art): each view's background, each object's states as
# layers, and where every object lies in every view that shows it; each object's prop is the
# level's row of render/levels.py.
ART = level_art.render_manifest(6)
ROOMS = plan.level_plan(SPEC.d)
ROOM_PLAN = {r["name"]: r for r in ROOMS}
PROP = {o["name"]: o["prop"] for r in ROOMS for o in r["objects"]}
SCENE_OF = {o["name"]: r["name"] for r in ROOMS for o in r["objects"]}
# The copies that lie on their hot-spot's object (the others hold their own way in).
ON_SPOT = {int(c[3:]) for _, spots, _, _, copies in SCENES.values() for c in copies
           if f"zoom{c[3:]}" in [sp.split(":")[0] for sp in spots]}
# zoom19's copy lies on the first gap's far door, its hot-spot's object in the trap scene.
ON_SPOT.add(19)
# The close-ups with no hot-spot of their own: their scene's copy carries it over their object (zoom19's,
# the first gap's far door, has its own).
HELD = {int(c[3:]) for _, _, _, _, copies in SCENES.values() for c in copies if int(c[3:]) not in ON_SPOT} | {19}
PUZZLES, GATE_ROWS, TARGETS = SPEC.puzzles(), SPEC.gates(), SPEC.sockets()
# Lock 56's clip holds its reward, item 47, as its child obj46.
OWN_REWARDS = {n: [int(c[3:]) for c in kids] for n, (_, kids) in SPEC.reward_rows().items() if kids}
LOCKS = {n: (lock["wheels"], OWN_REWARDS.get(n) or PUZZLES[n]["rewards"]) for n, lock in SPEC.locks().items()}
# Panels: buttons, the progress clip's frames (a step for each press of the answer), rewards.
TAPS = {n: (len(t["buttons"]), t["progressStep"] * len(t["names"] or t["answer"].split("q")[1:]),
            PUZZLES[n]["rewards"]) for n, t in SPEC.taps().items()}
# The receptacles; the torches (38, 40, 41), the diamond's socket (69) and the gates are drawn apart.
DROPS = {n: PUZZLES[n]["rewards"] for n in SPEC.drop_targets() if n in PUZZLES and n not in (38, 40, 41, 69)}
SOCKETS = {n: (len(t["sockets"]), PUZZLES[n]["rewards"]) for n, t in TARGETS.items() if n not in GATE_ROWS}
SOCKET_ITEMS = {n: level_art.socket_items(t) for n, t in TARGETS.items()}


GATES = {n: g["rewards"][0] for n, g in GATE_ROWS.items() if n not in TARGETS and n not in SPEC.drop_targets()}
PICKS = {z: [item] for z, item in SPEC.lying().items()}
# Each close-up's hint button; the torches' (38, 41) are shown by the level's own code.
HINTS = SPEC.hint_buttons()
HINTS.update({38: "mcHint_14", 41: "mcHint_28"})
# The second torch and room 7's symbol slot wait for an item no view names: each has a hint of the
# art's own, whose card draws that item beside its place and names the room it comes from.
HINTS.update({40: "mcHint_31", 30: "mcHint_30"})
# The two locks no clue serves, room 6's box and the third torch's wheels, are no lock to find by
# trial (twenty numbers a wheel): each has a hint of the art's own whose card carries its code. The
# torch's stands in its clip's lock stage, where the torch's own hint (its item) is hidden.
HINTS[28] = "mcHint_32"
LOCK41_HINT = "mcHint_33"
LOCK41_CODE = " ".join(str(int(v)) for v in SPEC["art"]["lock41"][0])
# The maze's card: its own goal, each numbered gold block onto the green place of its number, and
# how a block moves.
MAZE_WORDS = [
    "Tap a block, then an arrow: it slides until it meets something. Each gold block goes on the green place of its number.",
    "انقر كتلة ثم سهمًا: تنزلق حتى تصطدم بشيء. كل كتلة ذهبية تذهب إلى المكان الأخضر الذي يحمل رقمها.",
    "Tryk på en blok og så en pil: den glider, til den rammer noget. Hver guldblok skal på det grønne felt med dens tal.",
    "Touchez un bloc puis une flèche : il glisse jusqu'à heurter quelque chose. Chaque bloc doré va sur la case verte de son numéro.",
    "Tippe einen Block, dann einen Pfeil: Er gleitet, bis er anstößt. Jeder goldene Block gehört auf das grüne Feld seiner Zahl.",
    "Πάτα ένα τουβλάκι και μετά ένα βέλος: γλιστρά μέχρι να χτυπήσει κάτι. Κάθε χρυσό πάει στην πράσινη θέση του αριθμού του.",
    "Tocca un blocco, poi una freccia: scivola finché urta qualcosa. Ogni blocco d'oro va sulla casella verde del suo numero.",
    "ブロックを押してから矢印を押すと、何かに当たるまで滑る。金のブロックは同じ番号の緑の場所へ。",
    "블록을 누른 뒤 화살표를 누르면 무언가에 닿을 때까지 미끄러져요. 금색 블록은 같은 번호의 초록 자리로.",
    "Ketik blok, kemudian anak panah: ia meluncur hingga terlanggar sesuatu. Setiap blok emas ke tempat hijau bernombor sama.",
    "Dotknij klocka, potem strzałki: sunie, aż w coś uderzy. Każdy złoty klocek na zielone pole ze swoim numerem.",
    "Toque num bloco e depois numa seta: ele desliza até bater em algo. Cada bloco dourado vai para a casa verde do seu número.",
    "Нажмите на блок, затем на стрелку: он скользит, пока не упрётся. Каждый золотой блок — на зелёное место со своим номером.",
    "Toca un bloque y luego una flecha: se desliza hasta chocar con algo. Cada bloque dorado va a la casilla verde de su número.",
    "Tryck på ett block och sedan en pil: det glider tills det stöter i något. Varje guldblock ska på den gröna rutan med dess tal.",
    "Bir bloğa, sonra bir oka dokun: bir şeye çarpana dek kayar. Her altın blok kendi numaralı yeşil yerine gider.",
    "Chạm một khối rồi một mũi tên: nó trượt tới khi chạm vật gì. Mỗi khối vàng vào ô xanh có cùng số."]
NHINTS = SPEC.hint_numbers()[-1]
# Each lock whose code a carving gives shares a sign with that carving (on the lock in its room,
# on both close-ups and on the lock's card), and the carving's words name the lock's room: two
# lock boxes of one room are told apart by their signs.
CLUE_LOCK = {3: 8, 15: 11, 5: 13, 46: 54, 47: 55}
# The two locks whose codes no clue view gives stand on plates on their rooms' walls (WALL_CODES),
# each sharing a pair's sign with its lock: {lock: (x, y, width) of its plate on its room's bare
# wall}. Room 6's on the wall just over its lock box, under the niches and over the lid the box
# opens, right of the room's middle (high over the way on, it read as the door's sign); Room 8's
# high over the torches and the stones. Each plate stands in its lock's own room, so it names no
# room (a plate saying "Room 6" in Room 6 read as a way there).
WALL_CODES = {28: (408, 218, 160), 41: (300, 100, level_art.WALL_CODE_W)}
# Pairs' signs are none that a room gives its like objects (the kit's pair_signs): drawn from the
# rooms' own moon, star and eye, the moon lock's sign stood on a coin niche, a star drawing and a
# token ring too, which a player could take for the lock a moon carving's code opens. A plate is a pair's
# clue by the negative of its lock's number.
PAIR_SIGN = level_art.pair_signs(list(CLUE_LOCK.items()) + [(-z, z) for z in WALL_CODES],
                                 lambda z: level_art.room_of(SPEC, f"zoom{abs(z)}"))
WALL_SIGN = {z: PAIR_SIGN.pop(-z) for z in WALL_CODES}
# The long lock's code is written on the scroll beside it, in its own close-up: its card sends the
# player to that scroll (a card saying no clue shows the code reads as wrong once the scroll is seen).
SCROLL_BESIDE = [
    "Tap the scroll beside the lock: it shows this code.", "المس اللفافة بجانب القفل: إنها تُظهر هذا الرمز.",
    "Tryk på rullen ved siden af låsen: den viser denne kode.",
    "Touchez le parchemin à côté du cadenas : il montre ce code.",
    "Tippe auf die Rolle neben dem Schloss: sie zeigt diesen Code.",
    "Πάτα τον πάπυρο δίπλα στην κλειδαριά: δείχνει αυτόν τον κωδικό.",
    "Tocca la pergamena accanto al lucchetto: mostra questo codice.", "錠の横の巻物に触れよう。この暗号が書いてある。",
    "자물쇠 옆의 두루마리를 누르세요. 이 암호가 있어요.", "Ketik skrol di sebelah kunci: ia menunjukkan kod ini.",
    "Dotknij zwoju obok zamka: pokazuje ten kod.", "Toque no pergaminho ao lado da fechadura: ele mostra este código.",
    "Нажмите на свиток рядом с замком: на нём этот код.", "Toca el pergamino junto al candado: muestra este código.",
    "Tryck på rullen bredvid låset: den visar den här koden.", "Kilidin yanındaki parşömene dokun: bu şifreyi gösterir.",
    "Chạm vào cuộn giấy cạnh ổ khóa: nó có mã này."]
CARD_OVERRIDES = {level_art.number(HINTS[14], "mcHint_"): dict(texts=SCROLL_BESIDE),
                  level_art.number(SPEC.hint_buttons()[61], "mcHint_"): dict(board=("Goal61", 150, 60),
                                                                             texts=MAZE_WORDS),
                  **{level_art.number(HINTS[z], "mcHint_"): dict(sign=PAIR_SIGN[z]) for z in CLUE_LOCK.values()},
                  # The locks and pads whose code an item's view gives (the level's code sets
                  # their flag there): the item, and the room it is found in.
                  **{level_art.number(HINTS[z], "mcHint_"): dict(kind="item_from", items=[f],
                                                                 room=level_art.item_room(SPEC, f))
                     for z, f in ((24, 19), (29, 22), (37, 26), (45, 42))},
                  # The slot's symbol lies in the lamp (its view's reward): the lamp's room.
                  30: dict(kind="put", room=level_art.item_room(SPEC, 33, made_from={33: 32})),
                  # The box of zoom28 and the third torch's wheels (the level's own: the tables know
                  # only its items) take codes that stand on their own room's wall: their cards say
                  # so, bearing the sign the plate shares with the lock.
                  **{level_art.number(h, "mcHint_"): dict(kind="wall", room=level_art.room_of(SPEC, f"zoom{z}"),
                                                          items=[], target=("lock", wheels), sign=WALL_SIGN[z])
                     for z, h, wheels in ((28, HINTS[28], len(SPEC.locks()[28]["answer"])),
                                          (41, LOCK41_HINT, len(LOCK41_CODE.split())))}}
# The waves and eye pedestals take their item in the plain square beside the column (its "hit"): a
# card drawing a round hollow sent a player to try the pedestal itself. Their cards draw that square.
PEDESTAL_SLOT = ("PedestalSlot", 100, 72)
CARD_OVERRIDES.update({level_art.number(HINTS[z], "mcHint_"): dict(target=("picture", PEDESTAL_SLOT)) for z in (38, 40)})
# The hint buttons the level's code shows (the torches' and the rope's of main1) or the art adds,
# which no table ties to a view: each opens the card of what its view takes.
SHOWN_HINTS = {**{level_art.number(HINTS[z], "mcHint_"): f"zoom{z}" for z in (38, 40, 41, 30, 28)}, 27: "main1",
               level_art.number(LOCK41_HINT, "mcHint_"): "zoom41"}
# The clue views show the code their lock wants, and which lock (a caption of SAYS) or which part
# of a code in four (as its number) it is.
CLUE_WORDS = {25: "1 / 4", 31: "2 / 4", 32: "3 / 4", 39: "4 / 4",
              **{clue: f"lock{level_art.room_of(SPEC, f'zoom{lock}')}" for clue, lock in CLUE_LOCK.items()}}
LOCK_IN_ROOM = ["For the lock box with this sign, in {}.", "لصندوق القفل الذي يحمل هذه العلامة، في {}.",
                "Til låseskrinet med dette tegn, i {}.", "Pour le coffret qui porte ce signe : {}.",
                "Für die Schlosskiste mit diesem Zeichen, in {}.", "Για το κουτί με αυτό το σύμβολο: {}.",
                "Per lo scrigno con questo segno: {}.", "この印のある錠箱へ：{}。", "이 표시가 있는 자물쇠 상자: {}.",
                "Untuk peti berkunci bertanda ini, di {}.", "Do skrzynki z tym znakiem: {}.",
                "Para a caixa trancada com este sinal: {}.", "Для ларца с этим знаком: {}.",
                "Para la caja con este signo: {}.", "Till låsskrinet med det här tecknet, i {}.",
                "Bu işaretli kilitli kutu için: {}.", "Cho hộp khóa có dấu này, ở {}."]
SAYS = {
    "blocks": ["the blocks go home", "الكتل تعود إلى مكانها", "blokkene går hjem", "les blocs rentrent chez eux",
               "die Blöcke gehen heim", "τα τουβλάκια γυρίζουν σπίτι", "i blocchi tornano a casa", "ブロックは元の場所へ",
               "블록은 제자리로", "blok-blok pulang ke tempatnya", "klocki wracają na miejsce", "os blocos voltam para casa",
               "блоки возвращаются на место", "los bloques vuelven a casa", "blocken går hem", "bloklar yerine döner",
               "các khối trở về chỗ cũ"],
}
import caption_blocks  # noqa: E402
from caption_blocks import ROOM  # noqa: E402
for n in {level_art.room_of(SPEC, f"zoom{lock}") for lock in CLUE_LOCK.values()}:
    SAYS[f"lock{n}"] = [t.format(r.format(n)) for t, r in zip(LOCK_IN_ROOM, ROOM)]
# What the clue pieces and the rod give, by the room of what they open (zoom29's lock box, the
# button stones of zoom37 and zoom45).
ITEM_SAYS = {
    "clue lock": (29, ["The code of the lock box in {}.", "رمز صندوق القفل في {}.", "Koden til låseskrinet i {}.",
                       "Le code du coffret : {}.", "Der Code der Schlosskiste in {}.", "Ο κωδικός του κουτιού: {}.",
                       "Il codice dello scrigno: {}.", "{}の錠箱の番号。", "{}의 자물쇠 상자 번호.",
                       "Kod peti berkunci di {}.", "Kod skrzynki z zamkiem: {}.", "O código da caixa trancada: {}.",
                       "Код ларца: {}.", "El código de la caja: {}.", "Koden till låsskrinet i {}.",
                       "Kilitli kutunun kodu: {}.", "Mã của hộp khóa ở {}."]),
    "rod": (37, ["The order for the button stone in {}.", "ترتيب حجر الأزرار في {}.", "Rækkefølgen til knapstenen i {}.",
                 "L'ordre de la pierre à boutons : {}.", "Die Reihenfolge für den Knopfstein in {}.",
                 "Η σειρά για την πέτρα με τα κουμπιά: {}.", "L'ordine per la pietra dei pulsanti: {}.",
                 "{}のボタン石の順番。", "{}의 버튼 돌 순서.", "Urutan untuk batu butang di {}.",
                 "Kolejność dla kamienia z przyciskami: {}.", "A ordem da pedra de botões: {}.",
                 "Порядок для камня с кнопками: {}.", "El orden de la piedra de botones: {}.",
                 "Ordningen för knappstenen i {}.", "Düğme taşının sırası: {}.", "Thứ tự cho đá nút ở {}."]),
    "clue star": (45, ["For the button wall in {}.", "لجدار الأزرار في {}.", "Til knapvæggen i {}.",
                       "Pour le mur à boutons : {}.", "Für die Knopfwand in {}.", "Για τον τοίχο με τα κουμπιά: {}.",
                       "Per il muro dei pulsanti: {}.", "{}のボタンの壁へ。", "{}의 버튼 벽용.",
                       "Untuk dinding butang di {}.", "Do ściany z przyciskami: {}.", "Para a parede de botões: {}.",
                       "Для стены с кнопками: {}.", "Para el muro de botones: {}.", "Till knappväggen i {}.",
                       "Düğme duvarı için: {}.", "Cho bức tường nút ở {}."])}
for key, (z, texts) in ITEM_SAYS.items():
    n = level_art.room_of(SPEC, f"zoom{z}")
    SAYS[key] = [t.format(r.format(n)) for t, r in zip(texts, ROOM)]
SAID = {}  # caption key -> the saying it shows
CLUES = {z: (CLUE_WORDS[z], [int(d) for d in text.split()]) for z, text in SPEC.clues().items()}
# The four views of zoom33's code give a part each, in its place.
PART = level_art.shared_parts(SPEC.clues(numbered=True))
# The clips whose end is a lock's clue show its code: zoom43's lever (lock 49), zoom60's slots (67).
OPEN_CLUES = {z: text for z, (_, text) in SPEC.clue_clips().items()}
# The four coins of iner8 to iner11 give a digit each of zoom24's code; the clue piece of iner12
# shows zoom29's; the scroll of iner17 the twelve wheels of zoom56 in order.
COIN_LOCK = 24
COIN_PART = dict(zip(range(8, 12), level_art.code_parts(SPEC.answer_of(f"puz{COIN_LOCK}").split())))
out = []
SINK = [out]      # where w writes: the package, or a clip's lines being laid on its object's face
def w(s=""): SINK[-1].append(s)

from functools import partial
# Frame 1 is no item of play: a slot or a flight standing on it (before "game", on the intro)
# shows nothing.
# The items that open at a tap bear the kit's "i" in the bag: the lamp holds the symbol Room 7's
# star panel takes, and a player who never opened it was left holding a lamp nothing takes.
# (Frame 1, no item of play, bears nothing though the examine table names it.)
LOOKED_AT = {e["item"] for e in SPEC["examine"]} - {1}
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS, blank_first=True,
                      marks=level_art.looked_at_marks(MARKS, LOOKED_AT))

digits = partial(level_art.digits, w)

level_art.package_notes(w, """\
Level 6 package: the cave temple of fifteen halls, in its rendered rooms. Every label, child,
frame count, frame label and sound the level's controller uses. Written by the generator kept
beside this file (generate.py); edit that and re-run it.
  main1..main4 the upper halls, main5 the first gap (trap), main6..main8 the cellars, main9 the
  fire, main12 the second gap (trap), main10, main11, main13 the lower halls, main14 the ending,
  main15 the intro. Platforms of the gaps: 30 frames; the man's labels a7:1, a1:35 .. a6:85, a8:95.""")
level_art.package_uses(w, 6, "StDoorway StTorch StPillar StPanel StChest StNiche StLever StPedestal StDoor "
                             + " ".join(sorted(set(ICON.values()))),
                             ["bgloop tone=204 ms=2000 volume=0.3", "pr6start tone=240 ms=1500 volume=0.5",
                              "voice6 tone=250 ms=3000 volume=0.5"])
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
w("symbol Caption languages autoplay=no shape=rect w=160 h=32 radius=6 fill=#2B2116 alpha=0.6")
w("symbol Subtitle languages autoplay=no shape=rect w=420 h=40 radius=6 fill=#2B2116 alpha=0.7")
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
level_art.more_games(w)
w("symbol Holder autoplay=no")
level_art.title_word(w)
# The level's sayings: under a clue, on an item view's paper, beside an item view.
# On a dark band under the carved clue, so that it reads on the cave's stone.
level_art.word_symbol(w, "SayWord", 300, 26, "radius=6 fill=#2B2116 alpha=0.6")
level_art.word_symbol(w, "PaperWord", 220, 30, level_art.ON_PAPER)
level_art.word_symbol(w, "WideWord", 400, 30, "fill=#2B2116 alpha=0")
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS, overrides=CARD_OVERRIDES, marks=MARKS,
                                             shown=SHOWN_HINTS)
HINT_PICS(w)
w(f"symbol {PEDESTAL_SLOT[0]} autoplay=no shape=rect w={PEDESTAL_SLOT[1]} h={PEDESTAL_SLOT[2]} fill=#000000 alpha=0")
w("  shape _ rect x=48 y=2 w=48 h=10 fill=#2E343A line=#1A1E22 linewidth=1 noinput")
w("  shape _ rect x=58 y=12 w=28 h=50 fill=#3A4148 line=#1A1E22 linewidth=1 noinput")
w("  shape _ rect x=46 y=62 w=52 h=10 fill=#2E343A line=#1A1E22 linewidth=1 noinput")
w("  shape _ rect x=6 y=24 w=30 h=30 radius=3 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
# A lock or pad waiting for its clue says, under it, where the clue lies.
CARDS = level_art.hint_cards(SPEC, CARD_OVERRIDES, shown=SHOWN_HINTS)
WAITS = level_art.unarmed_waits(SPEC, CARDS)
# Room 7's moon chest takes a code in four parts shown in three rooms: its sign names them all, as
# its card does (the kit names one room only).
WAITS["zoom33"] = ("clue", tuple(CARDS[level_art.number(HINTS[33], "mcHint_")].room))
# The block maze sleeps until the clue paper (item 3) is opened in its view: it names the room
# that paper is found in.
WAITS["zoom61"] = level_art.item_wait(SPEC, 3)
# Room 11's small chest waits for the paper of the star box, an item no close-up hands out: its
# room is the box's (a dimmed lock with no sign reads as locked for good).
WAITS["zoom53"] = level_art.item_wait(SPEC, 35, "puzzlesolved52", "zoom53", made_from={35: 34})
# That paper lies in the box: "find this item in Room 10" drew a paper no view of Room 10 shows, and
# a player holding the box went back there. Its sign says to look in the box (the box's word is the
# bag's own for it, BAG_KINDS), the box drawn beside its words (SIGN_HOLDERS).
assert WAITS["zoom53"][0] == "again"
caption_blocks.UNARMED_WORDS["inbox"] = [
    "Not ready: this paper lies in the box from {room}: tap the box in your bag, then look at the paper and tap it.",
    "غير جاهز: الورقة في صندوق {room}: المس الصندوق في حقيبتك، ثم انقر الورقة.",
    "Ikke klar: dette papir ligger i æsken fra {room}: tryk på æsken i din taske, se så på papiret og tryk på det.",
    "Pas prêt : ce papier est dans la boîte (où la trouver : {room}) : touchez la boîte dans votre sac, puis regardez le papier et touchez-le.",
    "Noch nicht bereit: dieses Papier liegt in der Kiste aus {room}: tippe die Kiste in der Tasche an, sieh dir dann das Papier an und tippe darauf.",
    "Δεν είναι έτοιμο: αυτό το χαρτί είναι μέσα στο κουτί (θα το βρεις: {room}): πάτα το κουτί στην τσάντα, κοίτα το χαρτί και πάτησέ το.",
    "Non è pronto: questo foglio è nella scatola (dove trovarla: {room}): tocca la scatola nella borsa, poi guarda il foglio e toccalo.",
    "まだ使えない：この紙は{room}の箱の中にある：持ち物の箱をタップして、紙をよく見てタップしよう。",
    "아직 안 됩니다: 이 종이는 {room}의 상자 안에 있어요: 가방의 상자를 누른 뒤 종이를 살펴보고 눌러 보세요.",
    "Belum sedia: kertas ini di dalam kotak dari {room}: ketik kotak dalam beg anda, kemudian lihat kertas itu dan ketiknya.",
    "Jeszcze nie: ta kartka leży w pudełku (gdzie jest: {room}): dotknij pudełka w torbie, potem obejrzyj kartkę i dotknij jej.",
    "Ainda não: este papel está dentro da caixa (onde está: {room}): toque na caixa na sua bolsa, depois olhe o papel e toque nele.",
    "Пока нельзя: эта бумага лежит в коробке (где искать: {room}): коснитесь коробки в сумке, затем осмотрите бумагу и коснитесь её.",
    "Aún no: este papel está dentro de la caja (dónde está: {room}): toca la caja en tu bolsa, luego mira el papel y tócalo.",
    "Inte redo: det här papperet ligger i lådan från {room}: tryck på lådan i din väska, titta sedan på papperet och tryck på det.",
    "Henüz değil: bu kâğıt kutunun içinde (bulunduğu yer: {room}): çantandaki kutuya dokun, sonra kâğıda bak ve ona dokun.",
    "Chưa được: tờ giấy này nằm trong chiếc hộp (tìm ở: {room}): hãy chạm vào hộp trong túi, rồi xem tờ giấy và chạm vào nó."]
WAITS["zoom53"] = ("inbox",) + WAITS["zoom53"][1:]
# Once that paper is in the bag, the sign says so: still sent to the box, a player holding the
# paper read the sign as one the game had not caught up with.
caption_blocks.UNARMED_WORDS["inhand"] = [
    "Not ready: this paper is in your bag: look at it there and tap it.",
    "غير جاهز: هذه الورقة في حقيبتك: انظر إليها هناك وانقرها.",
    "Ikke klar: dette papir er i din taske: se på det der, og tryk på det.",
    "Pas prêt : ce papier est dans votre sac : regardez-le là et touchez-le.",
    "Noch nicht bereit: dieses Papier ist in deiner Tasche: sieh es dir dort an und tippe darauf.",
    "Δεν είναι έτοιμο: αυτό το χαρτί είναι στην τσάντα σου: κοίτα το εκεί και πάτησέ το.",
    "Non è pronto: questo foglio è nella tua borsa: guardalo lì e toccalo.",
    "まだ使えない：この紙は持ち物の中にある：そこでよく見てタップしよう。",
    "아직 안 됩니다: 이 종이는 가방 안에 있어요: 거기서 살펴보고 눌러 보세요.",
    "Belum sedia: kertas ini ada dalam beg anda: lihat di situ dan ketiknya.",
    "Jeszcze nie: ta kartka jest w twojej torbie: obejrzyj ją tam i dotknij jej.",
    "Ainda não: este papel está na sua bolsa: olhe-o lá e toque nele.",
    "Пока нельзя: эта бумага у вас в сумке: осмотрите её там и коснитесь её.",
    "Aún no: este papel está en tu bolsa: míralo allí y tócalo.",
    "Inte redo: det här papperet ligger i din väska: titta på det där och tryck på det.",
    "Henüz değil: bu kâğıt çantanda: ona orada bak ve dokun.",
    "Chưa được: tờ giấy này đang ở trong túi của bạn: hãy xem nó ở đó và chạm vào nó."]
PAPER_HELD = ("inhand",) + WAITS["zoom53"][1:]
# Every place that takes items from the bag (the pedestals' slots, the niches, the panels, the sets
# of holes, the star box) answers a tap and a drop it refuses with the item's picture and the rooms
# it is found in: a bare disc on the waves and eye pedestals, the star panel and the diamond niche
# said nothing of what went there, and four of a player's five hints only told him which item.
# Items alike (two levers, a set's symbols) share one picture; a place taking two kinds draws both.
TAKES = {}
for _row in SPEC["drops"] + SPEC["sockets"]:
    _items = TAKES.setdefault(_row["target"], [])
    _items += [i for i in _row["items"] + [i for s in _row.get("sockets", []) for i in s["items"]] if i not in _items]
# The star panel's symbol lies in the lamp, the star box's star in its paper: the rooms those are found in.
MADE_FROM = {33: 32, 35: 34}
for _target, _items in TAKES.items():
    _rooms = sorted({level_art.item_room(SPEC, i, made_from=MADE_FROM) for i in _items})
    _kinds = tuple(dict.fromkeys(CAP[i] for i in _items))
    _shown = tuple(next(i for i in _items if CAP[i] == k) for k in _kinds)
    assert None not in _rooms, (_target, _items)
    TAKES[_target] = ("takes", tuple(_rooms) if len(_rooms) > 1 else _rooms[0], _shown if len(_shown) > 1 else _shown[0])
# The star panel's symbol lies in the lamp of Room 8's button stone: sent to Room 8 for it, a player
# holding that lamp, never opened, found nothing there that gave a symbol. Its sign says to open the
# lamp (the lamp's word is the bag's own for it, BAG_KINDS).
caption_blocks.UNARMED_WORDS["takeslamp"] = [
    "It takes this item. It lies in the lamp from {room}: tap the lamp in your bag to open it.",
    "يأخذ هذا الغرض. إنه داخل المصباح من {room}: المس المصباح في حقيبتك لتفتحه.",
    "Den tager denne ting. Den ligger i lampen fra {room}: tryk på lampen i din taske for at åbne den.",
    "Il prend cet objet. Il est dans la lampe (où la trouver : {room}) : touchez la lampe dans votre sac pour l'ouvrir.",
    "Hier gehört dieses Ding hin. Es steckt in der Lampe aus {room}: tippe die Lampe in der Tasche an, um sie zu öffnen.",
    "Εδώ μπαίνει αυτό το αντικείμενο. Είναι μέσα στη λάμπα (θα τη βρεις: {room}): πάτα τη λάμπα στην τσάντα για να την ανοίξεις.",
    "Qui va questo oggetto. È dentro la lampada (dove trovarla: {room}): tocca la lampada nella borsa per aprirla.",
    "この物をここに置こう。{room}のランプの中にある：持ち物のランプをタップして開けよう。",
    "이 물건을 여기에 놓으세요. {room}의 등불 안에 있어요: 가방의 등불을 눌러 여세요.",
    "Letakkan barang ini di sini. Ia di dalam pelita dari {room}: ketik pelita dalam beg anda untuk membukanya.",
    "Tu pasuje ten przedmiot. Jest w lampie (gdzie jest: {room}): dotknij lampy w torbie, aby ją otworzyć.",
    "Aqui vai este item. Está dentro da lâmpada (onde está: {room}): toque na lâmpada na sua bolsa para abri-la.",
    "Сюда нужен этот предмет. Он внутри лампы (где искать: {room}): коснитесь лампы в сумке, чтобы открыть её.",
    "Aquí va este objeto. Está dentro de la lámpara (dónde está: {room}): toca la lámpara en tu bolsa para abrirla.",
    "Den här saken ska hit. Den ligger i lampan från {room}: tryck på lampan i din väska för att öppna den.",
    "Buraya bu eşya girer. Lambanın içinde (bulunduğu yer: {room}): açmak için çantandaki lambaya dokun.",
    "Vật này đặt vào đây. Nó nằm trong ngọn đèn (tìm ở: {room}): chạm vào ngọn đèn trong túi để mở nó."]
assert TAKES["puz30"][2] == 33 and MADE_FROM[33] == 32
TAKES["puz30"] = ("takeslamp",) + TAKES["puz30"][1:]
# The cup pedestal's wheels come only once its symbol is in: until then its Open button says so.
LOCK41_WAIT = ("takes", level_art.item_room(SPEC, 25), 25)
# The cup pedestal takes its symbol, then (past its lock) a lever: its signs name the one it takes
# next (the level's code keeps them on that stage). Named together, the symbol set in read as still
# wanted.
TORCH41_WAITS = [LOCK41_WAIT, ("takes", level_art.item_room(SPEC, 31), 31)]
assert set(TAKES.pop("puz41")[2]) == {25, 31}
# Once its clue is seen, each lock keeps a word of where its code is until it opens.
WHERE = level_art.where_waits(SPEC, WAITS)
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"where.{v}": x for v, x in WHERE.items()}, **WAITS, **{f"takes.{t}": v for t, v in TAKES.items()},
                                            **{f"takes.puz41.{k}": v for k, v in enumerate(TORCH41_WAITS)},
                                            "held.zoom53": PAPER_HELD})
level_art.inventory(w, item_frames)
level_art.hint_button(w, face="shape=ellipse fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2")
level_art.video_button(w, width=90)
# A clue slip: rolled up (the scroll sign) until it is opened.
w("symbol Toggle frames=2 autoplay=no shape=rect w=60 h=44 radius=6 fill=#E9DCB5 shade=#C9B98F line=#2B2116 linewidth=1")
w("  place _ StIconScroll x=10 y=2 noinput on=1")
w("  frame 2")
w("    shape _ ellipse x=20 y=12 w=20 h=20 fill=#B23A3A noinput")
w("symbol GoalPointer frames=2 autoplay=no shape=rect w=50 h=40 fill=#000000 alpha=0")
w("  shape _ poly x=0 y=0 points=0,20;22,0;22,11;50,11;50,29;22,29;22,40 fill=#D8AE48 line=#5A3E14 linewidth=2")
# zoom14's clue: opened, a slip under the lock's wheels gives its twenty wheels, five a row (beside
# them, it covered the lock button and ran under the strip).
# Opened, it keeps its scroll sign: a red seal on it read as the red-sealed scroll Room 2's panel
# asks for, which lies elsewhere.
w("symbol Toggle14 frames=2 autoplay=no")
w("  shape face rect x=0 y=0 w=60 h=44 radius=6 fill=#E9DCB5 shade=#C9B98F line=#2B2116 linewidth=1")
w("  place _ StIconScroll x=10 y=2 noinput")
# Rolled, it says it opens at a tap, on the kit's plate the item views use, under it: the scroll
# alone beside the lock read as the waiting sign's picture of a scroll still to find. The plate
# takes the press too.
w(f"  place tapsign {level_art.TAP_TO_OPEN} x={30 - level_art.TAP_TO_OPEN_W // 2} y=50 on=1")
w("  frame 2")
w("    shape _ rect x=-290 y=196 w=180 h=110 radius=6 fill=#E9DCB5 shade=#C9B98F line=#2B2116 linewidth=1 noinput")
LONG = SPEC.answer_of("puz14").split()
ROWS = [" ".join(LONG[r:r + 5]) for r in range(0, len(LONG), 5)]
for r, (row, part) in enumerate(zip(ROWS, level_art.code_parts(ROWS))):
    w(f"    text code{r + 1} x=-280 y={202 + 25 * r} w=160 h=22 size=14 bold colour=#2B2116 align=center noinput "
      f"shows=\"{part}\" \"{row}\"")
# Gold drums with large dark numbers, to read on a phone.
WHEEL_FRAMES = 21  # a lock's wheel shows 1 to 20, never its last frame: no code to find by trial
digits("Wheel", WHEEL_FRAMES, "shape=rect w=30 h=44 radius=4 fill=#E8C060 shade=#B08A3A line=#5A3E14 linewidth=1", 30, 44, 18,
       text_h=26)
digits("SmallWheel", 8, "shape=rect w=12 h=22 radius=2 fill=#9A6A2C shade=#5A3E14 line=#D8AE48 linewidth=1", 12, 22, 9)
# The lock button: a tick with "Open" under it, the thing to press once the wheels are set (a
# keyhole read as wanting a key).
OPEN = ("OpenWord", 72, 24)
level_art.word_symbol(w, *OPEN)
level_art.lock_button(w, word=OPEN)
w("symbol Progress frames=40 autoplay=no shape=rect w=200 h=16 radius=4 fill=#2B2116")
for f in range(2, 41):
    w(f"  frame {f}")
    w(f"    shape _ rect x=0 y=0 w={5 * f} h=16 radius=4 fill=#2E9C74 noinput")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2")
level_art.offer(w)
w("symbol Button2 frames=2 autoplay=no shape=ellipse w=56 h=56 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=2")
w("  shape _ ellipse x=14 y=14 w=28 h=28 fill=#F2A33A noinput on=2")
w()

PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
# Each clip of an object is laid out RENDER_UNITS wide and scaled onto its object's rendered box
# (level_art.RenderedClips), in the close-up and in the scene's copy alike: wheels stand in the
# slots the render cut, stones on its stones, items in a seal's hollows, and each state the object
# shows (an open chest, a filled seal, the far door open) is its rendered layer. What a clip draws
# of its own (slots, seals, a torch's flame, marks to cut) is laid on the object's face.
R = level_art.RenderedClips(w, ART, PROP)
R.described(SPEC)
SIZES = plan.SIZES
# Where on each prop a clip's own drawings lie: the middle's height, the width and height (metres)
# its 300 x 220 layout is laid on.
FACE = {"panel": (1.85, 1.1, 0.8), "chest": (0.42, 0.95, 0.62), "seal": (1.725, 1.0, 0.74),
        "niche": (1.6, 0.8, 0.6), "pedestal": (0.72, 0.62, 0.46), "shelf": (1.2, 1.3, 0.95),
        "door": (1.3, 1.1, 1.0), "lever": (1.4, 0.6, 0.8)}
# A code chest's wheels across its front, under its catch (render/props.py's chest); what it hands
# out above them; a pedestal's top.
CHEST_WHEELS = SIZES["chest"][1] * 0.62 * 0.42
ITEMS_AT = {"chest": SIZES["chest"][1] * 0.55, "pedestal": SIZES["pedestal"][1] + 0.02}
FRAMES = 10
NATIVE = []       # a clip's own lines meanwhile, in its units already
CUR = []          # the close-up whose clip is being written


def items_z(n):
    p = R.prop(n)
    return ITEMS_AT.get(p, FACE[p][0])


# The clips whose presses would be too small on their object's face spread past it: the torches'
# holes and the press that lights each, the mark stone's eight marks, the lever's press.
SPREAD = {38: (0.8, 1.3, 0.95), 40: (0.8, 1.3, 0.95), 41: (0.8, 1.3, 0.95), 42: (1.85, 1.4, 1.0),
          43: (1.4, 1.4, 1.1)}


def laid_on(n):
    """(x, y, scale) in close-up n's clip of the 300 x 220 layout laid on its object's face."""
    return R.laid_on(n, SPREAD.get(n) or FACE[R.prop(n)])


def native(draw):
    """What draw() writes, in the clip's own units (not laid on the face)."""
    SINK.append(NATIVE[-1])
    draw()
    SINK.pop()


def code_plate(clue, y, size):
    """The code a clip shows once open (frame 10), on a dark plate across its face at `y` in the
    clip's own units, its text `size` units tall: laid on the face as a flat clue, it came out tiny
    on the wheel and lay over the lever's slot."""
    def draw():
        w(f"  shape _ rect x=20 y={y} w=260 h={size + 18} radius=8 fill=#1E140A alpha=0.85 line=#D8AE48 "
          "linewidth=2 noinput on=10")
        w(f"  text clue x=20 y={y + 6} w=260 h={size + 6} size={size} bold align=center colour=#F4E6C0 noinput "
          f"on=10 \"{level_art.signs_apart(clue)}\"")
    native(draw)


def rewards(items, on, y=150, x0=120):
    """What close-up CUR's clip hands out, on frame `on`, 44 px on the close-up (zoom56's item 47
    is its child obj46)."""
    n = CUR[-1]
    def draw():
        R.items(n, [f for f in items if f != 46], z=items_z(n), on=on)
        if 46 in items:
            k = R.item_k(n)
            ix, iy = R.centred(n, 0.0, items_z(n), 44, k)
            w(f"  place obj46 Item frame=47 stop x={ix} y={iy} sx={k:.3f} sy={k:.3f} on={on}")
    native(draw)


def carries(n):
    """The hot-spot of close-up n that its scene's copy carries, over the whole of the copy's face."""
    x, y, bw, bh = R.box(n, SCENE_OF[f"zoom{n}"])
    high = bh * level_art.RENDER_UNITS / bw
    native(lambda: w(f"  place zoom{n} Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.3f} sy={high / 100:.3f} "
                     "alpha=0"))


PUZ = {}
COPYING = [False]  # a scene's copy being written: its taps open the close-up, none go to a face
DRAWN_IN = [None]  # the view the clip being written is drawn on
def puz(n, what, frames, labels, body, copybody=None, layer=f"2..{FRAMES}"):
    """The clip of close-up n and the copy its scene shows, both on the object's box: its state's
    layer over `layer`, what body() draws laid on its face."""
    PUZ[n] = what
    R.clips.add(n)
    lab = f" labels={labels}" if labels else ""
    for sym, b, view in ((f"Puz{n}", body, f"zoom{n}"), (f"Puz{n}Copy", copybody if copybody is not None else body,
                                                         SCENE_OF[f"zoom{n}"])):
        COPYING[0] = b is not body or sym.endswith("Copy")
        DRAWN_IN[0] = view
        R.head(sym, n, frames, lab)
        if layer:
            R.state(n, view, layer)
        flat, own = [], []
        CUR.append(n)
        SINK.append(flat)
        NATIVE.append(own)
        b()
        NATIVE.pop()
        SINK.pop()
        CUR.pop()
        for line in level_art.laid_lines(flat, *laid_on(n)) + own:
            w(line)
    w()


def wheels(n, k):
    """Lock n's k wheels q1.. where the render cut their slots: across a chest's front, or on a
    panel of many in two rows on a bed over its row of slots."""
    if R.prop(n) == "chest":
        step, places = plan.face_places("wheels", k, SIZES["chest"][0])
        at = [(x, CHEST_WHEELS) for x, _ in places]
    else:
        cols = (k + 1) // 2
        step = min(0.2, (FACE["panel"][1] - 0.04) / cols)
        at = [((i % cols - (cols - 1) / 2) * step, FACE["panel"][0] + (0.5 - i // cols) * step * 1.45)
              for i in range(k)]
        bx, by = R.face(n, -FACE["panel"][1] / 2, FACE["panel"][0] + step * 1.45)
        bx2, by2 = R.face(n, FACE["panel"][1] / 2, FACE["panel"][0] - step * 1.45)
        w(f"  shape _ rect x={bx} y={by} w={round(bx2 - bx, 1)} h={round(by2 - by, 1)} radius=6 fill=#2B2116 "
          "line=#7FA8C0 linewidth=1 noinput span=1..1")
    kw = R.metres(n, step) * 0.9 / 30
    placed = []
    for i, (x, z) in enumerate(at):
        # A room sees a chest aslant: its wheels where the room's camera shows its slots.
        if R.prop(n) == "chest" and DRAWN_IN[0] != f"zoom{n}":
            cx, cy, ks = R.in_scene(n, DRAWN_IN[0], x, z, 30, kw)
        else:
            (cx, cy), ks = R.centred(n, x, z, 30, kw), kw
        placed.append((cx, round(cy - 7 * ks, 1)))
        w(f"  place q{i + 1} Wheel x={cx} y={placed[-1][1]} sx={ks:.3f} sy={ks:.3f} span=1..1")
    if DRAWN_IN[0] == f"zoom{n}":
        # The numbers they run through, under them (on the panel's bed, under its lower row): a
        # code's 10 read as a broken wheel, or sent the player looking for wheels of 0 to 9, and
        # taps were counted for wheels of 1 to 9 on a code under 10.
        x0, x1 = min(x for x, _ in placed), max(x for x, _ in placed) + 30 * kw
        y = (by2 if R.prop(n) != "chest" else max(y for _, y in placed) + 44 * kw) + 2 * kw
        R.wheels_range(n, x0, y, x1 - x0, WHEEL_FRAMES)


for n, (k, r) in LOCKS.items():
    puz(n, "lock " + ("chest" if k > 4 else "box"), 10, "a1:2",
        lambda n=n, k=k, r=r: (native(lambda: wheels(n, k)), rewards(r, 10)))


def tap_face(x, y, fw, fh):
    """A clear face over a place's slot or hollows while it waits: drawn noinput on a clear clip,
    a tap there reached nothing, and the place never said what it takes. Not on a scene's copy,
    whose tap opens the close-up."""
    if COPYING[0]:
        return
    w(f"  place face Place x={x:.1f} y={y:.1f} sx={fw / 100:.3f} sy={fh / 100:.3f} alpha=0 span=1..1")


for n, (k, frames, r) in TAPS.items():
    puz(n, "button stone", 10, None,
        lambda n=n, k=k, r=r: (native(lambda: R.stones(n, k, "Button2", 56)), rewards(r, 10)))
for n, r in DROPS.items():
    what = {18: "key hole", 19: "lever slot", 26: "ball chute", 30: "symbol slot"}[n]
    puz(n, what, 10, "a1:1", lambda r=r: (w("  shape slot ellipse x=125 y=80 w=50 h=50 fill=#2B2116 noinput span=1..1"),
                                          tap_face(125, 80, 50, 50), rewards(r, 10)))


def hollows(n, k, numbered=True):
    """The seal's k hollows: each shows its item once it is in (the engine shows it), numbered in
    the order they fill where any of the set's items goes into the first free one."""
    ki = R.item_k(n)
    at = [R.centred(n, *R.hollow(i, k, FACE["seal"][0]), 44, ki) for i in range(k)]
    level_art.filled_sockets(w, SOCKET_ITEMS[n], 0, 0, 0, span="1..1", look=f"sx={ki:.3f} sy={ki:.3f}", at=at)
    # The hollows are the render's: a face over them takes a tap, which says what they take.
    d = 44 * ki
    x0, y0 = min(x for x, _ in at), min(y for _, y in at)
    tap_face(x0, y0, max(x for x, _ in at) + d - x0, max(y for _, y in at) + d - y0)
    if numbered and level_art.first_free(TARGETS[n]):
        level_art.hole_numbers_at(w, at, "1..1", size=44 * ki, above=True)


for n, (k, r) in SOCKETS.items():
    def body(n=n, k=k, r=r, numbered=False):
        native(lambda: hollows(n, k, numbered))
        rewards(r, 10)
    def clued(n=n, k=k, r=r):
        body(n, k, r, True)
        if n in OPEN_CLUES:
            code_plate(OPEN_CLUES[n], 232, 26)
    puz(n, {36: "pot stand", 48: "symbol slots", 52: "ball slots", 60: "symbol slots"}[n], 10, None, clued, body)

def gatebody(n, reward, spot):
    def b():
        w(f"  shape seal rect x=90 y=50 w=120 h=100 radius=8 fill=#4A4136 noinput span=1..1")
        w(f"  shape open rect x=90 y=50 w=120 h=100 radius=8 fill=#2B2116 noinput span=2..10")
        if spot:
            carries(n)
        rewards([reward], 10)
    return b
for n, r in GATES.items():
    puz(n, "sealed niche", 10, None, gatebody(n, r, False), gatebody(n, r, True))
# zoom16: five symbol sockets, then the test of puzzle 63 at a2.
def p16(copy):
    def b():
        native(lambda: hollows(16, 5))
        if copy:
            carries(16)
        rewards([14], 10)
    return b
puz(16, "symbol door", 10, "a1:1,a2:2", p16(False), p16(True))
# zoom68: the puzzle piece, then the test of panel 5 at a2.
def p68(copy):
    def b():
        w("  shape slot rect x=120 y=70 w=60 h=60 radius=6 fill=#2B2116 noinput span=1..1")
        tap_face(120, 70, 60, 60)
        if copy:
            carries(68)
        rewards([51], 10)
    return b
puz(68, "diamond niche", 10, "a1:1,a2:2", p68(False), p68(True))
puz(69, "diamond socket", 10, "a1:1", lambda: w("  shape gem poly x=0 y=0 points=130,150;150,110;170,150;150,190 fill=#7FD8F0 noinput span=2..10"))
def light_button(frame, item, x, y):
    """The press that lights a torch, on its frame: the item set in its hole (flat units, 60 x 60 at
    x, y) is the button, lit round its edge, and the words over it name that item and the room the
    lit torch leads to. A flame button beside it, with words over it saying "tap it", read as the
    lever, which answered nothing, and the move to the fire came unsaid."""
    w(f"  button hit1 x={x} y={y} w=60 h=60 radius=6 fill=#F2A33A fillalpha=0.25 line=#F2C04A linewidth=3 "
      f"label=\"\" span={frame}..{frame}")
    if COPYING[0]:
        return
    n = CUR[-1]
    SAID[f"Puz{n}.light"] = f"light.{item}"
    k = R.item_k(n)
    lx, ly, ls = laid_on(n)
    bx, top = lx + (x + 30) * ls, ly + y * ls
    native(lambda: w(f"  place light LightWord x={round(bx - LIGHT_WORD[0] / 2 * k, 1)} "
                     f"y={round(top - (LIGHT_WORD[1] + 4) * k, 1)} "
                     f"sx={k:.3f} sy={k:.3f} noinput span={frame}..{frame}"))


def faint(item, x, y, span):
    """The item a pedestal's place waits for, faint where it goes (flat units), on a pale disc: a
    bare brown box beside the column was not seen as a place that takes anything."""
    w(f"  shape _ ellipse x={x - 4} y={y - 4} w=52 h=52 fill=#EADFC4 alpha=0.3 noinput span={span}")
    w(f"  place wants Item frame={item} stop x={x} y={y} alpha=0.4 noinput span={span}")


LIGHT_WORD = (250, 44)
level_art.word_symbol(w, "LightWord", *LIGHT_WORD, "radius=6 fill=#2B2116 alpha=0.85")
# A lit torch takes the player to the fire's room: the words say so, naming it as its ways do.
LIGHT_SAYS = {
    27: ["Tap the lever to light the torch. Then on to: {}.", "انقر الرافعة لإشعال المشعل. ثم إلى: {}.",
         "Tryk på håndtaget for at tænde faklen. Så videre til: {}.",
         "Touchez le levier pour allumer la torche. Puis vers : {}.",
         "Tippe auf den Hebel, um die Fackel zu entzünden. Dann weiter: {}.",
         "Πάτα τον μοχλό για να ανάψεις τον πυρσό. Μετά προς: {}.",
         "Tocca la leva per accendere la torcia. Poi verso: {}.", "レバーを押して松明を灯そう。その後：{}へ。",
         "레버를 눌러 횃불을 밝히세요. 그러면 {}(으)로 가요.", "Ketik tuil untuk menyalakan obor. Kemudian ke: {}.",
         "Dotknij dźwigni, by zapalić pochodnię. Potem dalej: {}.",
         "Toque na alavanca para acender a tocha. Depois segue para: {}.",
         "Нажмите на рычаг, чтобы зажечь факел. Затем дальше: {}.",
         "Toca la palanca para encender la antorcha. Luego a: {}.",
         "Tryck på spaken för att tända facklan. Sedan vidare till: {}.", "Meşaleyi yakmak için kola dokun. Sonra: {}.",
         "Chạm cần gạt để thắp ngọn đuốc. Rồi sang: {}."],
    23: ["Tap the key to light the torch. Then on to: {}.", "انقر المفتاح لإشعال المشعل. ثم إلى: {}.",
         "Tryk på nøglen for at tænde faklen. Så videre til: {}.",
         "Touchez la clé pour allumer la torche. Puis vers : {}.",
         "Tippe auf den Schlüssel, um die Fackel zu entzünden. Dann weiter: {}.",
         "Πάτα το κλειδί για να ανάψεις τον πυρσό. Μετά προς: {}.",
         "Tocca la chiave per accendere la torcia. Poi verso: {}.", "鍵を押して松明を灯そう。その後：{}へ。",
         "열쇠를 눌러 횃불을 밝히세요. 그러면 {}(으)로 가요.", "Ketik kunci untuk menyalakan obor. Kemudian ke: {}.",
         "Dotknij klucza, by zapalić pochodnię. Potem dalej: {}.",
         "Toque na chave para acender a tocha. Depois segue para: {}.",
         "Нажмите на ключ, чтобы зажечь факел. Затем дальше: {}.",
         "Toca la llave para encender la antorcha. Luego a: {}.",
         "Tryck på nyckeln för att tända facklan. Sedan vidare till: {}.",
         "Meşaleyi yakmak için anahtara dokun. Sonra: {}.", "Chạm chìa khóa để thắp ngọn đuốc. Rồi sang: {}."]}
FIRE_ROOM = level_art.shown_room(9)
for _item, _texts in LIGHT_SAYS.items():
    SAYS[f"light.{_item}"] = [t.format(r.format(FIRE_ROOM)) for t, r in zip(_texts, ROOM)]
# The torches: a lever or key in, then the press on hit1 that lights the flame.
def torch(frames, labels, wheels, item):
    def b():
        w("  shape hit rect x=40 y=120 w=60 h=60 radius=6 fill=#2B2116")
        # What was put in stands in its hole from then on.
        w(f"  place inhole Item frame={item} stop x=48 y=128 noinput span=2..{frames}")
        faint(item, 48, 128, "1..1")
        light_button(labels['press'], item, 40, 120)
        w(f"  shape flame ellipse x=205 y=130 w=30 h=50 fill=#F2A33A noinput span={labels['press'] + 1}..{frames}")
        if wheels:
            w("  place q1..q4 Wheel x=40 y=40 dx=38 span=2..2")
    return b
def torchsym(n, frames, labs, press, item, wheels=False):
    labels = {"press": press}
    puz(n, "torch", frames, labs, torch(frames, labels, wheels, item), layer=None)
# Either lever fits the first torch; both are drawn alike.
torchsym(38, 12, "a2:6", 6, 27)
torchsym(40, 24, "a1:1,a2:19", 19, 23)
# puz41: the symbol at a1, the lock at a2 (frame 2), the lever at a3 (13), the press at a4 (14).
def p41(copy=False):
    w("  shape hit rect x=40 y=140 w=60 h=60 radius=6 fill=#2B2116")
    # The symbol set in beside the lever's hole from the lock on; the lever in it from its press.
    w("  place _ Item frame=25 stop x=120 y=148 noinput span=2..20")
    w("  place inhole Item frame=27 stop x=48 y=148 noinput span=14..20")
    w("  place q1..q4 Wheel x=40 y=40 dx=38 span=2..2")
    if not copy:
        # Its code takes a 12: the numbers its wheels run through, under them, while they turn.
        level_art.wheel_range(w, 40, 88, 3 * 38 + 30, 1.0, WHEEL_FRAMES, span="2..2")
    # Before its symbol is in, the lock's wheels stand faint where they will turn: with none drawn
    # the sign and the Open button read as a broken lock.
    faint(25, 120, 148, "1..1")
    faint(27, 48, 148, "13..13")
    for i in range(4):
        w(f"  place faintq{i + 1} Wheel x={40 + 38 * i} y=40 alpha=0.35 noinput span=1..1")
    if not copy:
        # The lock's own hint, beside its wheels while they wait, as large as every hint button.
        k = R.item_k(41)
        x, y = R.centred(41, FACE["pedestal"][1] / 2 + 0.05, FACE["pedestal"][0] + 0.2, 40, k)
        # Right of the cup the pedestal bears on its corner (k units a pixel), not over it: the cup
        # is the sign its code's wall plate is matched by.
        x = round(x + 20 * k, 1)
        native(lambda: w(f"  place {LOCK41_HINT} Hint x={x} y={y} sx={k:.3f} sy={k:.3f} span=2..2"))
    light_button(14, 27, 40, 140)
    w("  shape flame ellipse x=205 y=130 w=30 h=50 fill=#F2A33A noinput span=15..20")
puz(41, "torch", 20, "a1:1,a2:2,a3:13,a4:14", p41, lambda: p41(True), layer=None)
# puz42: eight marks to cut; puz43: one press.
w("symbol Mark frames=2 autoplay=no shape=rect w=24 h=24 radius=4 fill=#8C8170")
w("  shape _ rect x=4 y=10 w=16 h=4 fill=#B23A3A noinput on=2")
# The stone asks for no order, only every mark cut: its close-up says so under them (with no clue
# and no hint button, eight bare spots read as a code to find).
SAYS["marks"] = ["Tap all eight marks to cut them.", "المس العلامات الثماني كلها لتحفرها.",
                 "Tryk på alle otte mærker for at skære dem.", "Touchez les huit marques pour les graver.",
                 "Tippe auf alle acht Zeichen, um sie einzuritzen.", "Πάτα και τα οκτώ σημάδια για να τα χαράξεις.",
                 "Tocca tutti gli otto segni per inciderli.", "8つの印をすべて触って刻もう。",
                 "여덟 개의 표시를 모두 눌러 새기세요.", "Ketik kelapan-lapan tanda untuk mengukirnya.",
                 "Dotknij wszystkich ośmiu znaków, by je wyryć.", "Toque nas oito marcas para gravá-las.",
                 "Нажмите на все восемь меток, чтобы вырезать их.", "Toca las ocho marcas para grabarlas.",
                 "Tryck på alla åtta märken för att rista dem.", "Sekiz işaretin hepsine dokunup onları kaz.",
                 "Chạm vào cả tám dấu để khắc chúng."]
def p42(copy=False):
    for i in range(8):
        x, y = 30 + 62 * (i % 4), 50 + 70 * (i // 4)
        w(f"  place q{i + 1} Mark x={x} y={y} span=1..1 noinput")
        w(f"  button s{i + 1} x={x - 8} y={y - 8} w=40 h=40 fill=#2B2116 fillalpha=0.3 label=\"\" span=1..1")
    if not copy:
        # Under the stone, at the size every saying reads at on the stage.
        SAID["Puz42.rule"] = "marks"
        k = R.item_k(42)
        _, y = R.face(42, 0.0, FACE["panel"][0] - FACE["panel"][2] / 2 - 0.12)
        native(lambda: w(f"  place rule SayWord x={round(150 - 150 * k, 1)} y={y} sx={k:.3f} sy={k:.3f} noinput "
                         "span=1..1"))
    rewards([34], 10)
puz(42, "mark stone", 10, None, p42, lambda: p42(True))
def p43(copy=False):
    # Its arrow as large as the button holds it: the close-up draws the lever small, and at the
    # buttons' own size the arrow read as a speck.
    w(f"  button hit x=110 y=80 w=80 h=50 size=36 label=\"\u2193\" {BTN} span=1..1")
    if not copy:
        code_plate(OPEN_CLUES[43], 420, 48)
puz(43, "lever", 10, None, p43, lambda: p43(True))
# The rope of main1: the door of its shaft, opened as the rope drops at a1, the rope hanging down
# it to the way on, which names the room below. The clip lies on the door's rendered box.
ROPE = ART["main1"]["places"]["rope"]
_, _, ROPE_K, ROPE_HIGH = level_art.render_clip_at(ROPE)
w(f"symbol Rope frames=10 labels=a1:1 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={ROPE_HIGH} "
  "fill=#000000 alpha=0")
# Shut, the door answers a tap with what it takes: its clear box alone reached nothing, and
# players tried the rope there only when nothing else was left.
w(f"  place face Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.3f} sy={ROPE_HIGH / 100:.3f} alpha=0 span=1..1")
level_art.render_layer(w, ART, "main1.rope.open", ROPE, " span=2..10")
w(f"  shape rope rect x=144 y=12 w=12 h={ROPE_HIGH - 70} fill=#9C7F55 line=#5A4020 linewidth=1 noinput span=2..10")
# The way down over the whole doorway, its plate at the size every way's plate is on the stage,
# its arrow down the shaft (the rope's door stands high on the wall, where a way would point up).
ROPE_WAY = []
level_art.render_way(ROPE_WAY.append, "main2", (0, 0, ROPE[2], ROPE[3]), "WordOn", indent="  ", arrow="down")
w(f"  button main2 x=0 y=0 w={level_art.RENDER_UNITS} h={ROPE_HIGH} label=\"\" fillalpha=0.01 on=10")
plate = ROPE_WAY[1].split()
at = {k: float(v) for k, v in (p.split("=") for p in plate[3:] if p.split("=")[0] in ("x", "y", "sx"))}
pk = at.get("sx", 1.0) / ROPE_K
w(f"  place main2_to {plate[2]} x={at['x'] / ROPE_K:.1f} y={at['y'] / ROPE_K:.1f} sx={pk:.3f} sy={pk:.3f} noinput on=10")
# The fire of main9: three flames on its first frame, the blaze from frame 2.
w("symbol Flame frames=2 autoplay=no shape=rect w=30 h=40 radius=4 fill=#4A2E18")
w("  shape _ ellipse x=5 y=-30 w=20 h=34 fill=#F2A33A noinput on=2")
# It burns for two seconds, long enough to see the room it is in; the third torch lit sends the
# fire straight to its blaze, so the blaze keeps all three flames lit in front of it (the last lit
# was otherwise never seen burning).
w("symbol Fire frames=30 ticks=2 autoplay=no shape=rect w=300 h=140 radius=8 fill=#4A4136")
w("  place i1..i3 Flame x=40 y=10 dx=100 span=1..1")
level_art.button(w, "main8", 110, 80, 80, 44, "back", "", BTN, indent="  ", suffix=" span=1..1")
w("  shape blaze ellipse x=60 y=-120 w=180 h=160 fill=#F2A33A alpha=0.8 noinput span=2..30")
for k in range(3):
    w(f"  place _ Flame frame=2 stop x={40 + 100 * k} y=10 noinput span=2..30")

# Boards of the skippable puzzles.
w("symbol Block autoplay=no shape=rect w=40 h=40 radius=4 fill=#9C7F55 shade=#7A4C28 line=#4A2E18 linewidth=1")
w("  shape hit rect x=15 y=15 w=10 h=10 fill=#4A2E18 noinput")
# The four blocks that go home and their places: each gold block carries the number of the green
# place it must stand on (block 8 on place 1, 9 on 2, 5 on 3, 11 on 4), so which goes where reads.
GOAL_PLACE = {8: 1, 9: 2, 5: 3, 11: 4}
for k in range(1, 5):
    w(f"symbol GoalBlock{k} autoplay=no shape=rect w=40 h=40 radius=4 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 "
      "linewidth=1")
    w("  shape hit rect x=15 y=15 w=10 h=10 fill=#4A2E18 alpha=0 noinput")
    w(f"  text _ x=0 y=8 w=40 h=24 size=20 bold colour=#2B2116 align=center noinput \"{k}\"")
    w(f"symbol Target{k} autoplay=no shape=rect w=40 h=40 radius=4 fill=#2E9C74 alpha=0.5")
    w("  shape hit1 rect x=15 y=15 w=10 h=10 fill=#2E9C74 alpha=0 noinput")
    w(f"  text _ x=0 y=8 w=40 h=24 size=20 bold colour=#F4E6C0 align=center noinput \"{k}\"")
# The maze's card: a numbered gold block, the arrow, the green place of its number.
w("symbol Goal61 autoplay=no shape=rect w=150 h=60 radius=8 fill=#3A332A")
w("  place _ GoalBlock1 x=10 y=10 noinput")
w("  shape _ poly x=56 y=14 points=0,9;22,9;22,0;38,16;22,32;22,23;0,23 fill=#D8AE48 noinput")
w("  place _ Target1 x=100 y=10 noinput")
# The maze's rule stands beside its board too, left of it over the room's picture (under the board
# stand the offer and the clock): a block is tapped before an arrow moves it.
MAZE_RULE_AT = (6, 96)
level_art.word_symbol(w, "MazeWords", 150, 200, "radius=6 fill=#2B2116 alpha=0.85")
level_art.word_symbol(w, "MazeUnpicked", 150, 200, "radius=6 fill=#2B2116 line=#D8AE48 linewidth=1")
MAZE_UNPICKED = "unpicked"   # the level's MazeStyle::unpickedSign
MAZE_UNPICKED_WORDS = [
    "Tap a block first, then an arrow.", "انقر كتلة أولًا، ثم سهمًا.", "Tryk først på en blok, så en pil.",
    "Touchez d'abord un bloc, puis une flèche.", "Tippe zuerst einen Block, dann einen Pfeil.",
    "Πάτα πρώτα ένα τουβλάκι, μετά ένα βέλος.", "Tocca prima un blocco, poi una freccia.",
    "まずブロックを押してから矢印を押そう。", "먼저 블록을 누른 뒤 화살표를 누르세요.",
    "Ketik blok dahulu, kemudian anak panah.", "Najpierw dotknij klocka, potem strzałki.",
    "Toque primeiro num bloco, depois numa seta.", "Сначала нажмите на блок, затем на стрелку.",
    "Toca primero un bloque y luego una flecha.", "Tryck först på ett block, sedan en pil.",
    "Önce bir bloğa, sonra bir oka dokun.", "Chạm một khối trước, rồi một mũi tên."]
w("symbol Arrow autoplay=no shape=ellipse w=44 h=44 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
# The maze tray: 8 x 5 cells of 44 px (40 px blocks, 4 px gaps) inside twelve wall pieces.
MX, MY, C = 10, 30, 44
def cell(c, r):
    return MX + 4 + C * c, MY + 4 + C * r
BLOCKS = {1: (0, 0), 2: (2, 0), 3: (5, 0), 4: (7, 2), 5: (1, 2), 6: (4, 1), 7: (6, 3), 8: (0, 4), 9: (4, 4),
          10: (2, 3), 11: (7, 4), 12: (5, 2)}
TARGETS = {1: (0, 1), 2: (4, 2), 3: (1, 0), 4: (7, 3)}
TW, TH = 4 + 8 * C, 4 + 5 * C
w("symbol Puz61 frames=2 autoplay=no shape=rect w=420 h=280 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
w("  shape floor rect x=10 y=30 w=356 h=224 fill=#3A332A noinput span=1..1")
# Walls h1..h12 clockwise from the top left: top (h1..h3 from left), right (h4..h6), bottom (h7..h9
# from right), left (h10..h12 from bottom); each direction tests five of them.
walls = [(MX, MY - 8, TW // 3, 8), (MX + TW // 3, MY - 8, TW // 3, 8), (MX + 2 * (TW // 3), MY - 8, TW - 2 * (TW // 3) + 8, 8),
         (MX + TW, MY, 8, TH // 3), (MX + TW, MY + TH // 3, 8, TH // 3), (MX + TW, MY + 2 * (TH // 3), 8, TH - 2 * (TH // 3) + 8),
         (MX + 2 * (TW // 3), MY + TH, TW - 2 * (TW // 3), 8), (MX + TW // 3, MY + TH, TW // 3, 8), (MX - 8, MY + TH, TW // 3 + 8, 8),
         (MX - 8, MY + 2 * (TH // 3), 8, TH - 2 * (TH // 3)), (MX - 8, MY + TH // 3, 8, TH // 3), (MX - 8, MY - 8, 8, TH // 3 + 8)]
for i, (x, y, ww, hh) in enumerate(walls):
    w(f"  shape h{i + 1} rect x={x} y={y} w={ww} h={hh} fill=#4A4136 noinput span=1..1")
for k, (c, r) in TARGETS.items():
    x, y = cell(c, r)
    w(f"  place s{k} Target{k} x={x} y={y} noinput span=1..1")
for k, (c, r) in BLOCKS.items():
    x, y = cell(c, r)
    w(f"  place i{k} {f'GoalBlock{GOAL_PLACE[k]}' if k in GOAL_PLACE else 'Block'} x={x} y={y} span=1..1")
for d, (x, y) in enumerate([(370, 60), (376, 110), (370, 160), (370, 210)]):
    pass
for d, (x, y) in enumerate([(372, 40), (372, 92), (372, 144), (372, 196)]):
    w(f"  place n{d + 1} Arrow x={x} y={y} span=1..1")
    tri = ["22,8;36,34;8,34", "36,22;10,8;10,36", "22,36;8,10;36,10", "8,22;34,8;34,36"][d]
    w(f"  shape _ poly x={x} y={y} points={tri} fill=#FFF4D8 noinput span=1..1")
w("  shape solved rect x=60 y=80 w=300 h=100 radius=10 fill=#2E9C74 noinput on=2")
# An arrow pressed with no block picked says so (the maze's unpickedSign), over the rule left of the
# board: arrows that answered nothing read as a board that missed the press.
w(f"  place {MAZE_UNPICKED} MazeUnpicked x={MAZE_RULE_AT[0] - 160} y={MAZE_RULE_AT[1] - 60} hidden noinput overlaps span=1..1")
# puz62: five nodes and nine lines.
w("symbol Node frames=2 autoplay=no shape=ellipse w=36 h=36 fill=#8C8170 line=#2E2820 linewidth=2")
w("  shape _ ellipse x=8 y=8 w=20 h=20 fill=#F2A33A noinput on=2")
NODES = {1: (140, 30), 2: (60, 110), 3: (230, 110), 4: (70, 190), 5: (220, 190)}
LINES = {1: (1, 2), 2: (2, 3), 3: (2, 5), 4: (2, 4), 5: (3, 5), 6: (1, 3), 7: (4, 5), 8: (1, 5), 9: (1, 4)}
for k, (a, b) in LINES.items():
    ax, ay = NODES[a]; bx, by = NODES[b]
    # A line as a row of dots from node to node; drawn lines glow. Its clear face, the board's
    # size, lets the kit lay it in the plate of the board's goal (level_art.board_goals).
    # A line still to draw is a clear row of pale dots, so each of the nine reads as there and no
    # pair of pegs without one reads as joined; a drawn one glows, larger.
    w(f"symbol Line{k} frames=2 autoplay=no shape=rect w=300 h=240 fill=#000000 alpha=0")
    for f, col, d in ((1, "#C9B98F", 6), (2, "#F2A33A", 10)):
        w(f"  frame {f}")
        for t in range(1, 12):
            x = ax + 18 - d // 2 + (bx - ax) * t // 12
            y = ay + 18 - d // 2 + (by - ay) * t // 12
            w(f"    shape _ ellipse x={x} y={y} w={d} h={d} fill={col} noinput")
w("symbol Puz62 frames=12 labels=done:12 autoplay=no shape=rect w=300 h=240 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
for k in LINES:
    w(f"  place a{k} Line{k} x=0 y=0 noinput span=1..1")
for k, (x, y) in NODES.items():
    w(f"  place q{k} Node x={x} y={y} span=1..1")
w("  shape star poly x=0 y=0 points=150,40;180,200;60,100;240,100;120,200 fill=#F2A33A noinput span=2..12")
# puz63: twenty-four places, fourteen numbered tokens (frame 15 the empty place).
w("symbol Place15 frames=15 autoplay=no shape=ellipse w=34 h=34 fill=#4A4136 line=#2E2820 linewidth=1")
for f in range(1, 15):
    w(f"  frame {f}")
    w(f"    shape _ ellipse x=2 y=2 w=30 h=30 fill=#D8AE48 noinput")
    # Numbers 20 px: 14 on the goal plate, drawn at 0.7.
    w(f"    text _ x=0 y=6 w=34 h=22 size=20 bold colour=#2B2116 align=center noinput \"{f}\"")
w("symbol Puz63 frames=12 labels=done:12 autoplay=no shape=rect w=300 h=260 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
rows63 = [3, 4, 3, 4, 3, 4, 3]
p = 1
for r, n in enumerate(rows63):
    for i in range(n):
        x = 60 + 44 * i + (22 if n == 3 else 0)
        w(f"  place q{p} Place15 x={x} y={8 + 36 * r} span=1..1")
        p += 1
w("  shape solved rect x=50 y=80 w=200 h=80 radius=10 fill=#2E9C74 noinput span=2..12")
# puz64: eight nodes in two rows of four.
w("symbol Token8 frames=8 autoplay=no shape=ellipse w=44 h=44 fill=#3C64B4 shade=#1E3260 line=#F0D080 linewidth=1")
for f in range(1, 9):
    w(f"  frame {f}")
    w(f"    text _ x=0 y=12 w=44 h=20 size=14 bold colour=#F4E6C0 align=center noinput \"{f}\"")
w("symbol Puz64 frames=2 autoplay=no shape=rect w=300 h=220 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
for i in range(4):
    w(f"  shape _ rect x={50 + 70 * i} y=70 w=4 h=80 fill=#2B2116 noinput span=1..1")
w("  shape _ rect x=50 y=70 w=210 h=4 fill=#2B2116 noinput span=1..1")
w("  shape _ rect x=50 y=150 w=210 h=4 fill=#2B2116 noinput span=1..1")
for i in range(8):
    w(f"  place q{i + 1} Token8 x={30 + 70 * (i % 4)} y={50 + 80 * (i // 4)} span=1..1")
w("  shape solved rect x=50 y=70 w=200 h=80 radius=10 fill=#2E9C74 noinput on=2")
# puz65: ten dials, the symbol button and four symbols that open.
# Gold dials, their dark numbers clear on them.
w("symbol Dial frames=8 autoplay=no shape=ellipse w=40 h=40 fill=#E8C060 shade=#B08A3A line=#5A3E14 linewidth=1")
for f in range(1, 9):
    w(f"  frame {f}")
    w(f"    text _ x=0 y=10 w=40 h=20 size=14 bold colour=#2B2116 align=center noinput \"{f}\"")
w("symbol Sign frames=10 autoplay=no shape=rect w=40 h=40 radius=6 fill=#4A4136")
w("  shape _ ellipse x=8 y=8 w=24 h=24 fill=#2E9C74 noinput span=2..10")
w("symbol Puz65 frames=2 autoplay=no shape=rect w=300 h=220 radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3")
w("  place q1..q5 Dial x=30 y=40 dx=50 span=1..1")
w("  place q6..q10 Dial x=30 y=100 dx=50 span=1..1")
w(f"  button symbol_btn1 x=110 y=160 w=80 h=40 label=\"\u2713\" {BTN} span=1..1")
w("  place s1..s4 Sign x=20 y=160 dx=210 span=1..1 noinput")
w("  shape solved rect x=50 y=70 w=200 h=80 radius=10 fill=#2E9C74 noinput on=2")

# Trap pieces: the man, the platforms, the life panel.
MAN = {"a7": 1, "a1": 35, "a2": 45, "a3": 55, "a4": 65, "a5": 75, "a6": 85, "a8": 95}
STAND_Y = 248
def stand_x(pos):  # pos 0 start, 1..6 platforms, 7 far side
    return 20 if pos == 0 else (660 if pos == 7 else 30 + 90 * pos)
# The explorer, his feet at the foot of the 30 x 52 box the jumps move.
w("symbol Hero autoplay=no")
level_art.explorer(w, -5, 22, indent="  ")
w(f"symbol Man frames=95 labels={','.join(f'{k}:{v}' for k, v in MAN.items())} autoplay=no")
w("  place body Hero x=0 y=0 noinput")
# Keyframes: he stands on each label; a jump keeps low for its first half, then arcs down.
order = [("a7", 0), ("a1", 1), ("a2", 2), ("a3", 3), ("a4", 4), ("a5", 5), ("a6", 6), ("a8", 7)]
for (la, pa), (lb, pb) in zip(order, order[1:]):
    fa, fb = MAN[la], MAN[lb]
    xa, xb = stand_x(pa), stand_x(pb)
    w(f"    key {fa} x={xa} y={STAND_Y}")
    n = fb - fa
    for i in range(1, n):
        t = i / n
        # He crouches over his platform for the first half of a jump (a quarter of the way), then
        # springs over the gap.
        x = round(xa + (xb - xa) * (t / 2 if t < 0.5 else 0.25 + 1.5 * (t - 0.5)))
        if la == "a7":
            x = round(xa + (xb - xa) * t)
        if la == "a7":
            # The long first jump: up over the gap, down onto platform 1 from frame 30.
            lift = 0 if fa + i >= 30 else round(40 * (1 - abs(2 * i / 28 - 1)))
        else:
            # Low while leaving (the second gap tests platform 1 up to frame 40), then a small arc.
            lift = 0 if t < 0.5 else round(24 * (1 - abs(4 * (t - 0.5) - 1)))
        w(f"    key {fa + i} x={x} y={STAND_Y - lift}")
w(f"    key {MAN['a8']} x={stand_x(7)} y={STAND_Y}")
# Platforms: the clip stands still, its mc (with the hit area) sinks away and comes back.
def platform(sym, up):
    w(f"symbol {sym} frames=30 autoplay=no")
    w("  place mc PlatformMc x=0 y=0")
    last = None
    for f in range(1, 31):
        # A stone away sinks into the pit, well under where the man stands, yet not past the pit's
        # floor onto the room's name and the item plate at the foot.
        y = 0 if f in up else 60
        if y != last:
            w(f"    key {f} y={y}")
            last = y
    # Its lamp under it keeps time with it: green while the stone is up to land on, red while away.
    down = [f for f in range(1, 31) if f not in up]
    spans = [(a, b) for a, b in _runs(down)]
    level_art.trap_lamp(w, 27, 22, danger=spans, frames=30)


def _runs(frames):
    """The (first, last) runs of consecutive frames in a sorted list."""
    out = []
    for f in frames:
        if out and out[-1][1] == f - 1:
            out[-1] = (out[-1][0], f)
        else:
            out.append((f, f))
    return out
w("symbol PlatformMc autoplay=no shape=rect w=70 h=16 radius=4 fill=#8C8170 shade=#4A4136 line=#2E2820 linewidth=2")
w("  shape hit rect x=5 y=0 w=60 h=10 alpha=0 noinput")
platform("PlatformWait", set(range(1, 11)) | set(range(22, 31)))      # up while it waits on frame 1
platform("PlatformHold", set(range(5, 26)))                             # up around its hold frame 15
platform("PlatformEnd", set(range(20, 31)) | set(range(1, 6)))          # up around its last frame
def trapclip(sym, man, evens):
    w(f"symbol {sym} autoplay=no")
    w("  shape gap rect x=0 y=330 w=720 h=150 fill=#141821 noinput")
    w(f"  shape ledge rect x=0 y=300 w=60 h=30 fill=#8C8170 noinput")
    w(f"  shape far rect x=640 y=300 w=80 h=30 fill=#8C8170 noinput")
    for k in range(1, 7):
        kind = "PlatformWait" if k % 2 else evens
        w(f"  place i{k} {kind} x={stand_x(k) - 20} y=298 noinput")
    w(f"  place {man} Man x=0 y=0 noinput")
    # Over the pit under where the stones sink (over it they hid stones 2 and 4 away), right of the
    # first gap's way back, whose doorway comes down to the pit's edge.
    # Named by their numbers alone, as the order names them: an arrow beside the number read as how
    # far he jumps, and "2" as two stones.
    w(f"  button btn1 x=224 y=382 w=60 h=50 label=\"1\" size=26 {BTN}")
    w(f"  button btn2 x=320 y=382 w=60 h=50 label=\"2\" size=26 {BTN}")
    # How the arrows work, and the order they take, high on the wall over the gap, right of the
    # way back's doorway: nothing else in the temple shows it.
    w("  place rules TrapWords x=120 y=48 noinput")
    # An arrow pressed while he jumps says to wait (the level's code shows it a moment), right of
    # the arrows.
    w("  place jumpwait JumpWait x=396 y=345 hidden noinput")
    # Under each arrow, where that press lands, drawn as the room draws it: a stone for each of the
    # six, then the far ledge by its door. Seven presses over six stones read as a count that did not
    # add up; numbers there would read as the arrows' own.
    w("  shape _ rect x=220 y=154 w=330 h=50 radius=6 fill=#2B2116 alpha=0.85 noinput")
    for i, b in enumerate(TRAP_ORDER):
        x = 230 + 44 * i
        # Each press drawn as the button it names, face and number alike.
        w(f"  shape _ rect x={x + 4} y=157 w=32 h=28 {BTN.replace(' colour=#FFF4D8 bold', '')} noinput")
        w(f"  text order{i + 1} x={x} y=157 w=40 h=28 size=20 bold colour=#FFF4D8 align=center noinput \"{b}\"")
        if i < 6:
            w(f"  shape to{i + 1} rect x={x + 8} y=190 w=24 h=7 radius=2 fill=#8C8170 line=#2E2820 linewidth=1 "
              "noinput")
        else:
            w(f"  shape _ rect x={x + 21} y=184 w=7 h=8 fill=#B0622E noinput")
            w(f"  shape tofar rect x={x + 6} y=192 w=28 h=8 fill=#8C8170 noinput")
level_art.word_symbol(w, "JumpWait", 230, 40, "radius=6 fill=#2B2116 line=#D8AE48 linewidth=1")
JUMP_WAIT_WORDS = [
    "Wait for him to land.", "انتظر حتى يهبط.", "Vent, til han lander.", "Attendez qu'il atterrisse.",
    "Warte, bis er landet.", "Περίμενε να προσγειωθεί.", "Aspetta che atterri.", "着地するまで待とう。",
    "착지할 때까지 기다리세요.", "Tunggu sehingga dia mendarat.", "Poczekaj, aż wyląduje.",
    "Espere que ele aterre.", "Подождите, пока он приземлится.", "Espera a que aterrice.",
    "Vänta tills han landar.", "Yere inmesini bekle.", "Chờ anh ấy đáp xuống."]
# The order of the buttons that carries the man across, one jump a press.
TRAP_ORDER = "1121212"
level_art.word_symbol(w, "TrapWords", 540, 104, "radius=6 fill=#2B2116 alpha=0.85")
# The star's rule, under the board's left.
level_art.word_symbol(w, "StarWords", 300, 70, "radius=6 fill=#2B2116 alpha=0.85")
STAR_WORDS = [
    "Draw every line once, in one stroke: tap a peg, then one a line joins it to. A line twice, or a peg with no line, wipes it.",
    "ارسم كل خط مرة واحدة بحركة واحدة: انقر وتدًا ثم وتدًا يصله به خط. خط مرتين أو وتد بلا خط يمسح الرسم.",
    "Tegn hver linje én gang i ét strøg: tryk på en pind, så en, en linje forbinder. En linje to gange eller en pind uden linje sletter.",
    "Tracez chaque ligne une fois, d'un trait : touchez un plot, puis un plot relié. Une ligne deux fois ou un plot sans ligne efface.",
    "Zieh jede Linie einmal, in einem Zug: tippe einen Stift, dann einen verbundenen. Eine Linie doppelt oder ohne Linie löscht alles.",
    "Σχεδίασε κάθε γραμμή μία φορά, μονοκονδυλιά: πάτα ένα καρφί, μετά ένα ενωμένο. Διπλή γραμμή ή καρφί χωρίς γραμμή σβήνει.",
    "Traccia ogni linea una volta, in un tratto: tocca un piolo, poi uno collegato. Una linea due volte o un piolo senza linea cancella.",
    "一筆で全部の線を一度ずつ：杭を押し、線でつながる杭を押す。同じ線を二度、線のない杭を押すと消える。",
    "한 번에 모든 선을 한 번씩: 말뚝을 누르고 선으로 이어진 말뚝을 누르세요. 같은 선 두 번, 선 없는 말뚝은 지워져요.",
    "Lukis setiap garis sekali, satu lorekan: ketik pasak, kemudian yang bersambung. Garis dua kali atau pasak tanpa garis memadam.",
    "Narysuj każdą linię raz, jednym ciągiem: dotknij kołka, potem połączonego. Linia dwa razy lub kołek bez linii ściera.",
    "Trace cada linha uma vez, de um traço: toque num pino, depois num ligado. Linha duas vezes ou pino sem linha apaga.",
    "Проведите каждую линию один раз, одним росчерком: колышек, затем связанный. Линия дважды или колышек без линии стирают.",
    "Traza cada línea una vez, de un trazo: toca una clavija, luego una unida. Una línea dos veces o sin línea lo borra.",
    "Dra varje linje en gång, i ett drag: tryck på en pinne, sedan en som är förbunden. En linje två gånger eller utan linje raderar.",
    "Her çizgiyi bir kez, tek hamlede çiz: bir çiviye, sonra bağlı olana dokun. Çift çizgi ya da çizgisiz çivi siler.",
    "Vẽ mỗi đường một lần, một nét: chạm một chốt, rồi chốt được nối. Vẽ lại một đường hay chạm chốt không nối sẽ xóa."]
# The token board's rule, under it: it stood with no words, its one move found by trying.
level_art.word_symbol(w, "TokenWords", 300, 70, "radius=6 fill=#2B2116 alpha=0.85")
TOKEN_WORDS = [
    "Tap a token, then an empty hole next to it: it moves there. Put each number where the picture beside shows it.",
    "انقر قطعة، ثم ثقبًا فارغًا بجانبها: تنتقل إليه. ضع كل رقم حيث تُظهره الصورة المجاورة.",
    "Tryk på en brik, så på et tomt hul ved siden af den: den flytter dertil. Sæt hvert tal, hvor billedet ved siden af viser det.",
    "Touchez un jeton, puis un trou vide voisin : il s'y déplace. Placez chaque nombre là où l'image à côté le montre.",
    "Tippe einen Stein, dann ein leeres Loch direkt daneben: er zieht dorthin. Setze jede Zahl dahin, wo das Bild daneben sie zeigt.",
    "Πάτα ένα πούλι, μετά μια άδεια τρύπα δίπλα του: πηγαίνει εκεί. Βάλε κάθε αριθμό εκεί που τον δείχνει η εικόνα δίπλα.",
    "Tocca una pedina, poi un foro vuoto accanto: ci si sposta. Metti ogni numero dove lo mostra l'immagine accanto.",
    "コマを押し、となりの空いた穴を押すと、そこへ動く。横の絵が示す場所に各数字を置こう。",
    "말을 누르고 바로 옆의 빈 구멍을 누르면 그리로 움직여요. 옆 그림이 보여주는 자리에 각 숫자를 놓으세요.",
    "Ketik token, kemudian lubang kosong di sebelahnya: ia bergerak ke situ. Letakkan setiap nombor di tempat yang ditunjukkan gambar di sebelah.",
    "Dotknij pionka, potem pustego otworu obok niego: przesunie się tam. Ustaw każdą liczbę tam, gdzie pokazuje ją obrazek obok.",
    "Toque numa peça, depois num buraco vazio ao lado dela: ela vai para lá. Ponha cada número onde a imagem ao lado o mostra.",
    "Нажмите на фишку, затем на пустую лунку рядом с ней: фишка перейдёт туда. Поставьте каждое число туда, где его показывает картинка рядом.",
    "Toca una ficha y luego un hueco vacío junto a ella: se mueve allí. Pon cada número donde lo muestra la imagen de al lado.",
    "Tryck på en bricka, sedan på ett tomt hål bredvid den: den flyttar dit. Sätt varje tal där bilden bredvid visar det.",
    "Bir taşa, sonra yanındaki boş bir deliğe dokun: oraya gider. Her sayıyı yandaki resmin gösterdiği yere koy.",
    "Chạm một quân, rồi một lỗ trống ngay cạnh nó: quân sẽ đi tới đó. Đặt mỗi số vào chỗ hình bên cạnh chỉ ra."]
# The disc board's rule, beside it: it stood with no words, its one move found by trying.
level_art.word_symbol(w, "SwapWords", 250, 88, "radius=6 fill=#2B2116 alpha=0.85")
SWAP_WORDS = [
    "Tap two discs a line joins to swap them. Match the plate.",
    "انقر قرصين يصلهما خط لتبديلهما. طابق الصورة على اللوحة.",
    "Tryk på to skiver, en linje forbinder, for at bytte dem. Gør som pladen.",
    "Touchez deux disques reliés par une ligne pour les échanger. Reproduisez la plaque.",
    "Tippe zwei durch eine Linie verbundene Scheiben an, um sie zu tauschen. Gleiche der Tafel.",
    "Πάτα δύο δίσκους που ενώνει μια γραμμή για να τους αλλάξεις. Κάν' το όπως η πλάκα.",
    "Tocca due dischi uniti da una linea per scambiarli. Riproduci la tavola.",
    "線でつながった円盤を二つ押すと入れ替わる。板の絵と同じにしよう。",
    "선으로 이어진 원반 두 개를 누르면 서로 바뀌어요. 판의 그림과 똑같이 맞추세요.",
    "Ketik dua cakera yang bersambung garis untuk menukarnya. Padankan dengan papan itu.",
    "Dotknij dwóch krążków połączonych linią, by je zamienić. Ułóż jak na tabliczce.",
    "Toque em dois discos ligados por uma linha para trocá-los. Iguale à placa.",
    "Нажмите два диска, соединённые линией, чтобы поменять их. Сделайте как на табличке.",
    "Toca dos discos unidos por una línea para cambiarlos. Iguala la placa.",
    "Tryck på två skivor som en linje förbinder för att byta dem. Gör som plattan.",
    "Yer değiştirmek için bir çizgiyle bağlı iki diske dokun. Levhaya benzet.",
    "Chạm hai đĩa được nối bằng một đường để đổi chỗ. Xếp giống tấm bảng."]
# The diamond set in its socket up close ends the level only from the room, as in the room it is
# set: up close the socket says so (the level's code shows it once the diamond is in), where a
# player waited there for an ending that came only at Back.
level_art.word_symbol(w, "WayOpenWords", 360, 44, "radius=6 fill=#2B2116 line=#D8AE48 linewidth=1")
WAY_OPEN_WORDS = [
    "The diamond is in: the way out is open. Go back to the room.",
    "الماسة في مكانها: طريق الخروج مفتوح. عد إلى الغرفة.",
    "Diamanten sidder i: vejen ud er åben. Gå tilbage til rummet.",
    "Le diamant est en place : la sortie est ouverte. Revenez dans la salle.",
    "Der Diamant sitzt: Der Weg hinaus ist offen. Geh zurück in den Raum.",
    "Το διαμάντι μπήκε: ο δρόμος προς τα έξω άνοιξε. Γύρνα στον χώρο.",
    "Il diamante è al suo posto: l'uscita è aperta. Torna nella sala.",
    "ダイヤモンドがはまった。出口が開いた。部屋に戻ろう。",
    "다이아몬드가 끼워졌어요. 나가는 길이 열렸어요. 방으로 돌아가세요.",
    "Berlian sudah dipasang: jalan keluar terbuka. Kembali ke bilik.",
    "Diament jest na miejscu: wyjście jest otwarte. Wróć do sali.",
    "O diamante está no lugar: a saída está aberta. Volte à sala.",
    "Алмаз на месте: выход открыт. Вернитесь в зал.",
    "El diamante está puesto: la salida está abierta. Vuelve a la sala.",
    "Diamanten sitter i: vägen ut är öppen. Gå tillbaka till rummet.",
    "Elmas yerinde: çıkış yolu açık. Odaya geri dön.",
    "Viên kim cương đã vào chỗ: lối ra đã mở. Hãy quay lại phòng."]
# The dial board's rule, right of its goal plate under the side buttons and its signs: it stood
# with no words, its move found by trying each dial.
level_art.word_symbol(w, "DialWords", 196, 150, "radius=6 fill=#2B2116 alpha=0.85")
DIAL_WORDS = [
    "Tap a dial: it and the next two turn on by one (after 8 comes 1). Set them as the plate shows, then tap ✓.",
    "انقر قرصًا: يتقدّم هو والقرصان التاليان واحدًا (بعد 8 يأتي 1). اضبطها كما تُظهر اللوحة، ثم انقر ✓.",
    "Tryk på en skive: den og de to næste drejer én frem (efter 8 kommer 1). Stil dem som pladen viser, og tryk så ✓.",
    "Touchez un cadran : lui et les deux suivants avancent d'un cran (après 8 vient 1). Réglez-les comme la plaque, puis touchez ✓.",
    "Tippe eine Scheibe: sie und die zwei nächsten rücken um eins weiter (nach 8 kommt 1). Stelle sie wie die Tafel, dann tippe ✓.",
    "Πάτα έναν δίσκο: αυτός και οι δύο επόμενοι προχωρούν κατά ένα (μετά το 8 έρχεται το 1). Βάλ' τους όπως η πλάκα, μετά πάτα ✓.",
    "Tocca un disco: lui e i due seguenti avanzano di uno (dopo 8 viene 1). Mettili come mostra la tavola, poi tocca ✓.",
    "円盤を押すと、それと次の二つが一つ進む（8の次は1）。板のとおりにそろえて✓を押そう。",
    "원반을 누르면 그것과 다음 두 개가 하나씩 올라가요(8 다음은 1). 판처럼 맞추고 ✓를 누르세요.",
    "Ketik cakera: ia dan dua seterusnya maju satu (selepas 8 ialah 1). Aturkan seperti papan, kemudian ketik ✓.",
    "Dotknij tarczy: ona i dwie następne przesuwają się o jeden (po 8 jest 1). Ustaw je jak na tabliczce, potem dotknij ✓.",
    "Toque num disco: ele e os dois seguintes avançam um (depois do 8 vem o 1). Acerte-os como a placa, depois toque em ✓.",
    "Нажмите диск: он и два следующих сдвигаются на один (после 8 идёт 1). Выставьте их как на табличке, затем нажмите ✓.",
    "Toca un disco: él y los dos siguientes avanzan uno (tras el 8 viene el 1). Ponlos como la placa y luego toca ✓.",
    "Tryck på en skiva: den och de två nästa vrids ett steg (efter 8 kommer 1). Ställ dem som plattan visar, tryck sedan ✓.",
    "Bir diske dokun: o ve sonraki ikisi bir ilerler (8'den sonra 1 gelir). Levhadaki gibi diz, sonra ✓ tuşuna dokun.",
    "Chạm một đĩa: nó và hai đĩa kế tiếp tăng một (sau 8 là 1). Xếp như tấm bảng, rồi chạm ✓."]
# Room 4's middle window holds the token board, opened from the symbol wheel alone: a tap on it met
# nothing, and read as a window with nothing to do. It says where its board comes from.
level_art.word_symbol(w, "WindowWords", 360, 44, "radius=6 fill=#2B2116 alpha=0.85")
WINDOW_WORDS = [
    "The wheel's five symbols open the board of this window.", "رموز العجلة الخمسة تفتح لوحة هذه النافذة.",
    "Hjulets fem symboler åbner dette vindues bræt.", "Les cinq symboles de la roue ouvrent le plateau de cette fenêtre.",
    "Die fünf Symbole des Rads öffnen das Brett dieses Fensters.",
    "Τα πέντε σύμβολα του τροχού ανοίγουν το ταμπλό αυτού του παραθύρου.",
    "I cinque simboli della ruota aprono il tavoliere di questa finestra.", "輪の五つの印がこの窓の盤を開く。",
    "바퀴의 다섯 문양이 이 창의 판을 열어요.", "Lima simbol roda membuka papan tingkap ini.",
    "Pięć symboli koła otwiera planszę tego okna.", "Os cinco símbolos da roda abrem o tabuleiro desta janela.",
    "Пять символов колеса открывают поле этого окна.", "Los cinco símbolos de la rueda abren el tablero de esta ventana.",
    "Hjulets fem symboler öppnar det här fönstrets bräde.", "Çarkın beş sembolü bu pencerenin tahtasını açar.",
    "Năm biểu tượng của bánh xe mở bàn cờ của ô cửa này."]
# What catches the explorer, as the gaps' code has it: a press jumps to the next stone only as the
# order says (a wrong arrow starts the order over; on the first gap he is caught too); a stone away,
# its lamp red, lets him fall, whether he stands on it or lands there; while he jumps the arrows take
# no press. The lamps' meaning stands in the words: a first player timed the lamps with a watch.
# The jumps' lengths too (the first 34 frames, each later one 10, at 30 a second): a player who
# timed the later presses as the first missed his stones.
TRAP_WORDS = [
    "Press the buttons 1 and 2 in this order: each press takes him one stone on. A lamp is red while its stone is sunk: standing on it then, or landing on it, he falls. A wrong button starts the order over; a press while he jumps does nothing. The first jump takes about a second, each later one a third of a second.",
    "اضغط الزرين 1 و2 بهذا الترتيب: كل ضغطة تنقله حجرًا واحدًا إلى الأمام. يكون المصباح أحمر ما دام حجره غارقًا: إن وقف عليه حينها أو هبط عليه سقط. الزر الخاطئ يبدأ الترتيب من جديد، والضغط أثناء القفز لا يفعل شيئًا. القفزة الأولى تستغرق نحو ثانية، وكل قفزة بعدها نحو ثلث ثانية.",
    "Tryk på knapperne 1 og 2 i denne rækkefølge: hvert tryk bringer ham én sten frem. En lampe er rød, mens dens sten er sunket: står han på den da, eller lander han på den, falder han. En forkert knap starter rækkefølgen forfra; et tryk under et hop gør intet. Det første hop tager omkring et sekund, hvert senere en tredjedel sekund.",
    "Appuyez sur les boutons 1 et 2 dans cet ordre : chaque appui le fait avancer d'une pierre. Une lampe est rouge tant que sa pierre est enfoncée : s'il s'y tient alors ou s'il y atterrit, il tombe. Un mauvais bouton reprend l'ordre au début ; un appui pendant un saut ne fait rien. Le premier saut dure environ une seconde, chaque suivant un tiers de seconde.",
    "Drücke die Knöpfe 1 und 2 in dieser Reihenfolge: Jeder Druck bringt ihn einen Stein weiter. Eine Lampe ist rot, solange ihr Stein versunken ist: Steht er dann darauf oder landet er darauf, fällt er. Ein falscher Knopf beginnt die Reihenfolge neu; ein Druck während eines Sprungs bewirkt nichts. Der erste Sprung dauert etwa eine Sekunde, jeder weitere eine Drittelsekunde.",
    "Πάτα τα κουμπιά 1 και 2 με αυτή τη σειρά: κάθε πάτημα τον πάει μία πέτρα μπροστά. Μια λάμπα είναι κόκκινη όσο η πέτρα της είναι βυθισμένη: αν στέκεται τότε πάνω της ή προσγειωθεί εκεί, πέφτει. Ένα λάθος κουμπί ξεκινά τη σειρά από την αρχή· ένα πάτημα στη διάρκεια του άλματος δεν κάνει τίποτα. Το πρώτο άλμα κρατά περίπου ένα δευτερόλεπτο, κάθε επόμενο ένα τρίτο του δευτερολέπτου.",
    "Premi i pulsanti 1 e 2 in quest'ordine: ogni pressione lo porta avanti di una pietra. Una lampada è rossa finché la sua pietra è affondata: se ci sta sopra allora, o vi atterra, cade. Un pulsante sbagliato fa ricominciare l'ordine; una pressione durante il salto non fa nulla. Il primo salto dura circa un secondo, ogni successivo un terzo di secondo.",
    "ボタン1とボタン2をこの順に押そう。押すたびに石一つ分進む。石が沈んでいる間はランプが赤い。そのとき石の上にいたり、そこへ着地したりすると落ちる。違うボタンを押すと順番は最初からになる。跳んでいる間に押しても何も起きない。最初の跳躍は約1秒、その後の跳躍はそれぞれ約3分の1秒かかる。",
    "버튼 1과 버튼 2를 이 순서로 누르세요. 누를 때마다 돌 하나씩 나아가요. 돌이 가라앉아 있는 동안 램프는 빨간색이에요. 그때 그 돌 위에 있거나 그 돌에 내려앉으면 떨어져요. 틀린 버튼은 순서를 처음부터 다시 시작하고, 뛰는 중에 누르면 아무 일도 없어요. 첫 점프는 약 1초, 그다음 점프는 각각 약 3분의 1초 걸려요.",
    "Tekan butang 1 dan 2 mengikut urutan ini: setiap tekanan membawanya satu batu ke depan. Lampu merah selagi batunya tenggelam: jika dia berdiri di atasnya ketika itu, atau mendarat padanya, dia jatuh. Butang yang salah memulakan urutan semula; tekanan semasa melompat tidak berbuat apa-apa. Lompatan pertama mengambil kira-kira sesaat, setiap yang berikutnya sepertiga saat.",
    "Naciskaj przyciski 1 i 2 w tej kolejności: każde naciśnięcie przenosi go o jeden kamień dalej. Lampka jest czerwona, póki jej kamień jest zatopiony: jeśli wtedy na nim stoi lub na nim ląduje, spada. Zły przycisk zaczyna kolejność od nowa; naciśnięcie w trakcie skoku nic nie robi. Pierwszy skok trwa około sekundy, każdy następny jedną trzecią sekundy.",
    "Toque nos botões 1 e 2 nesta ordem: cada toque leva-o uma pedra em frente. Uma lâmpada fica vermelha enquanto a sua pedra está afundada: se ele estiver nela nesse momento, ou aterrar nela, cai. Um botão errado recomeça a ordem; um toque durante um salto não faz nada. O primeiro salto demora cerca de um segundo, cada um dos seguintes um terço de segundo.",
    "Нажимайте кнопки 1 и 2 в этом порядке: каждое нажатие переносит его на один камень вперёд. Лампа красная, пока её камень погружён: если он стоит на нём в это время или приземляется на него, он падает. Неверная кнопка начинает порядок заново; нажатие во время прыжка ничего не делает. Первый прыжок длится около секунды, каждый следующий — треть секунды.",
    "Pulsa los botones 1 y 2 en este orden: cada pulsación lo lleva una piedra adelante. Una lámpara está roja mientras su piedra está hundida: si él está sobre ella entonces, o aterriza en ella, cae. Un botón equivocado empieza el orden de nuevo; una pulsación durante un salto no hace nada. El primer salto dura cerca de un segundo, cada uno de los siguientes un tercio de segundo.",
    "Tryck på knapparna 1 och 2 i den här ordningen: varje tryck för honom en sten framåt. En lampa är röd medan dess sten är sjunken: står han på den då, eller landar på den, faller han. En fel knapp börjar ordningen om; ett tryck under ett hopp gör ingenting. Det första hoppet tar ungefär en sekund, varje senare en tredjedels sekund.",
    "1 ve 2 düğmelerine bu sırayla bas: her basış onu bir taş ileri götürür. Taşı batıkken lambası kırmızıdır: o sırada üzerinde durursa ya da üzerine inerse düşer. Yanlış düğme sırayı baştan başlatır; zıplarken basmak hiçbir şey yapmaz. İlk zıplama yaklaşık bir saniye, sonrakilerin her biri saniyenin üçte biri sürer.",
    "Bấm nút 1 và nút 2 theo thứ tự này: mỗi lần bấm đưa anh ấy tiến một viên đá. Đèn đỏ khi viên đá của nó đang chìm: nếu anh ấy đứng trên đó lúc ấy, hoặc đáp xuống đó, anh ấy sẽ rơi. Bấm sai nút thì thứ tự bắt đầu lại; bấm khi đang nhảy thì không có gì xảy ra. Cú nhảy đầu mất khoảng một giây, mỗi cú sau khoảng một phần ba giây."]
trapclip("Trap1", "man", "PlatformHold")
trapclip("Trap2", "cv2_man", "PlatformEnd")
level_art.life_panel(w, "LifePanel", "trapouttxt", "btn", wide=206, high=160)
# The panel stands high on the wall left of the order, clear of it (over it, a player caught had the
# order hidden as he tried again), of the stones' lamps and, its button, of the way back below; a
# clear cover of its own, first of its children, lies over the arrows below, so that no jump is
# pressed under it before it is shut. Drawn at nine tenths, so that all of that fits left of the order.
LIFE_AT = (8, 42)
LIFE_K = 0.9
_head = next(i for i, ln in enumerate(out) if ln.startswith("symbol LifePanel "))
out.insert(_head + 1, f"  place cover Place x={(214 - LIFE_AT[0]) / LIFE_K:.1f} y={(372 - LIFE_AT[1]) / LIFE_K:.1f} "
                      f"sx={1.76 / LIFE_K:.3f} sy={0.7 / LIFE_K:.3f} alpha=0")
w("symbol Notice autoplay=no shape=rect w=220 h=60 radius=8 fill=#E9DCB5 shade=#C9B98F line=#2B2116 linewidth=1")
w("  place txt Caption x=30 y=16")
# Stories: the intro (gprst) and the ending (c_promo2).
level_art.voice_clip(w, "voice6")
w("symbol Intro frames=120 labels=a1:2,a2:120 autoplay=no shape=rect w=500 h=300 radius=12 fill=#141821")
w("  shape sun ellipse x=210 y=40 w=80 h=80 fill=#F2A33A noinput")
w("    key 1 y=40")
w("    key 60 y=100")
w("    key 100 y=160")
w("  shape hill poly x=0 y=0 points=0,300;120,180;260,260;380,170;500,300 fill=#4A4136 noinput")
w("  place txt Subtitle x=40 y=240 span=15..120")
ENDING = 2200
w(f"symbol Ending frames={ENDING} labels=a1:2,a2:{ENDING} autoplay=no shape=rect w=500 h=300 radius=12 fill=#141821")
# The stone door standing open on daylight, its light falling in over the cave's floor.
w("  shape floor rect x=0 y=200 w=500 h=100 fill=#2E3A48 noinput")
w("  shape beam poly x=0 y=0 points=215,70;285,70;380,300;120,300 fill=#FFE08A opacity=0.25 noinput")
w("  place _ StDoorway x=205 y=40 sx=0.65 sy=0.65 noinput")
w("  shape light rect x=224 y=72 w=52 h=96 radius=4 fill=#F2D27A noinput")
w("  shape sun ellipse x=232 y=84 w=36 h=36 fill=#F2A33A shade=#D8AE48 noinput")
w("  shape door rect x=282 y=60 w=44 h=112 radius=3 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=2 noinput")
CUES = [(1, 15, 245), (2, 249, 522), (3, 524, 810), (4, 814, 1022), (5, 1027, 1252), (6, 1255, 1443),
        (7, 1447, 1646), (8, 1651, 1830), (9, 1835, 2118), (11, 2121, 2177), (10, 2122, 2160)]
for k, a, b in CUES:
    w(f"  place txt{k} Subtitle x=40 y=240 span={a}..{b}" + (" overlaps" if k in (10, 11) else ""))
w("  place mc1 VoiceClip x=0 y=0")
w()

# The codes of zoom28's box and of the third torch, which no clue view gives, each on a plate for
# its room's wall bearing the sign its lock bears.
for _z, _code in ((28, " ".join(map(str, SPEC.locks()[28]["answer"]))), (41, LOCK41_CODE)):
    # The torch's four signs, one of two digits, set apart by dots: in smaller type to fit.
    level_art.wall_code(w, f"WallCode{_z}", WALL_SIGN[_z], _code, wide=WALL_CODES[_z][2], size=24 if _z == 28 else 19)

# The close-ups show the neighbours their renders hold at their edges as they stand: each the room's
# copy of its clip drawn as its own close-up renders it (the kit's one rule), without the hot-spot a
# copy carries in its room. A lock's wheels stay in it, for the engine arms a lock by its wheels
# wherever its clip stands, but hidden: their numbers turn in its own close-up alone, and cut by the
# stage's edge they would misread. A thing it hands out goes with it where a close-up shows it
# whole: cut by the stage's edge or under the strip or the item-name plate (room 4's symbol seal's
# Gem under the strip beside its wheel lock) it read as a piece of something else.
# Room 11's chests stood shut beside each other once opened, its stone seal empty once filled, and
# every neighbour whose state the engine draws (a wall panel's hollow, a door's leaves) as it first
# stood. A door's stones are hidden as a lock's wheels are: the render shows them carved, and at the
# strip's edge the engine's drew over it.
COPIED = {int(c[3:]) for *_, copies in SCENES.values() for c in copies} | {19}
BESIDE = {z: R.neighbours(z, sorted(n for n in COPIED if R.draws_state(out, n))) for z in range(1, 71)}
WHEEL = re.compile(r"\s+place q\d+ (?:Wheel|Button2) ")
SIGHT = (0, 45, 730, 480)   # left, top, right, foot of the stage under the play bar, left of the strip


def whole(z, m):
    """Whether close-up z shows every thing close-up m's copy hands out whole (the kit's rule):
    it shows the copy with them (Puz<m>Nb), else without them (Puz<m>Cut), as a piece of one, or
    one under the item-name plate, read wrong."""
    return all(R.handed_whole(z, m, line, SIGHT) for line in R.copy_lines(out, f"Puz{m}Nb") if R.HANDED.match(line))


for m in sorted({m for ms in BESIDE.values() for m in ms}):
    copy = []
    SINK.append(copy)
    R.beside_copy(out, m, re.compile(r"\s+place zoom\d+ Place "))
    SINK.pop()
    copy = [line + " hidden" if WHEEL.match(line) else line for line in copy]
    for line in copy:
        w(line)
    if not all(whole(z, m) for z, ms in BESIDE.items() if m in ms):
        w(copy[0].replace(f"Puz{m}Nb", f"Puz{m}Cut", 1))
        for line in copy[1:]:
            if not R.HANDED.match(line):
                w(line)
NAMED = {z: {m: f"Puz{m}Nb" if whole(z, m) else f"Puz{m}Cut" for m in ms} for z, ms in BESIDE.items()}
# Each close-up's own picture stands round the copies: a copy draws its state over its object alone
# (the kit's windows).
FRONTS = {z: R.fronts(out, z, [(m, NAMED[z][m], R.beside(z, m, R.EDGE, R.LEAST), None) for m in ms])
          for z, ms in BESIDE.items() if ms}
w()


w("symbol Level6 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
# The title stands in the level's first hall.
level_art.render_background(w, "main1", "room", " span=start..inst", indent="  ")
w("  frame 1")
w("  frame add")
level_art.title_frames(w, level_art.home_button(BTN), heading=lambda: level_art.title_plate(w))
w("  frame game")

# The copies whose scene holds no hot-spot of their own carry it over their object; the boards a
# gate sends the player to (zoom63 behind the symbol door, zoom65 behind the diamond niche) stand
# in their rooms, entered through their gates alone.
CARRIED = {f"zoom{n}" for n in HELD if n != 19}
THROUGH_GATES = {f"zoom{level_art.number(g['puzzle'], 'zoom')}" for g in GATE_ROWS.values() if g["testLabel"]}


def sign_at(box, d):
    """Where a sign `d` across stands on an object lying at `box`: in its upper right corner."""
    x, y, bw, bh = box
    return round(x + bw - d - 3), round(y + 3)


# The hot-spots of each room's scene: its spots, and the copies carrying theirs.
ROOM_SPOTS = {f"main{s}": [sp.split(":")[0] for sp in row[1]] + sorted(CARRIED & set(ART[f"main{s}"]["places"]))
              for s, row in SCENES.items()}
# The locks paired with their carvings bear their pair's sign; every other object the room shows
# more than one of alike (its prop) a sign of its own, so no two hot-spots look alike, and a clue
# that is no pair's bears the sign of the lock it opens, no other lock of its room bearing it:
# signed as like objects alone, the moon chest's four code pieces bore none, the wave and the eye,
# and the lever, unsigned, gave the sun box's code. A lock alone of its kind is not signed, nor are
# its clues.
SERVES = {z: n for z, (n, _) in SPEC.clues(numbered=True).items()}
SERVES.update({z: n for z, (n, _) in SPEC.clue_clips(ends=True).items()})
MACHINES = set(LOCKS) | set(TAPS)
ZOOMS = {label: [level_art.number(n, "zoom") for n in names] for label, names in ROOM_SPOTS.items()}
SIGN_OF, _, _ = level_art.clue_signs(ZOOMS, {z for zs in ZOOMS.values() for z in zs}, PROP, SERVES,
                                     bear=set(SERVES) - MACHINES, paired=PAIR_SIGN)
level_art.clue_signs_checked(SIGN_OF, SERVES, MACHINES, {n: label for label, names in ROOM_SPOTS.items() for n in names},
                             set(SERVES) - MACHINES)


def signs(label, names):
    """The signs the room's objects bear: their pair's, else their own."""
    places = ART[label]["places"]
    for n in names:
        sign = SIGN_OF.get(n)
        if sign:
            box = places[n]
            d = max(14, round(min(box[2], box[3]) * 0.3))
            level_art.room_sign(w, sign, *sign_at(box, d), d)


for s in range(1, 16):
    label = f"main{s}"
    if s in (5, 12):
        w(f"  frame {label}")
        level_art.render_background(w, label, f"art_{label}")
        trap = "cave2_trap" if s == 5 else "cave2_t"
        w(f"    place {trap} {'Trap1' if s == 5 else 'Trap2'} x=0 y=0")
        panel, skip = ("txt", "tskip1") if s == 5 else ("txt1", "tskip")
        w(f"    place {skip} LangButton x=560 y=410")
        if s == 5:
            # The notice under the arrows' order; the way back on its doorway, the far door in its own.
            w("    place panel Notice x=250 y=204")
            places = ART[label]["places"]
            level_art.render_spot(w, "zoom19", places["zoom19"])
            R.place(19, label, "puz19", "Puz19Copy", " noinput nochildinput")
            for way in ROOM_PLAN[label]["ways"]:
                level_art.render_way(w, way["to"], places[f"way.{way['to']}"], "WordBack")
        else:
            # Over the far ledge, above the man landed there, where a crossing (or a skip) leads:
            # players carried on to Room 10 from Room 12 looked for the way back to Rooms 9 and 11.
            plate, pw, _ = level_art.way_plate("main10", "right")
            w(f"    place far_to {plate} x={min(stand_x(7) + 15 - pw // 2, 720 - pw)} y={STAND_Y - 48} noinput")
        # High on the wall, over the rules, clear of the stones and their lamps (over them it hid
        # the lamps of stones 2 to 4, which tell when to jump) and of the arrows; it is shut (Try
        # again) before the next jump can be pressed.
        w(f"    place {panel} LifePanel x={LIFE_AT[0]} y={LIFE_AT[1]} sx={LIFE_K} sy={LIFE_K} hidden")
        continue
    if s == 9:
        w(f"  frame {label}")
        level_art.render_background(w, label, f"art_{label}")
        w("    place fire Fire x=250 y=250")
        continue
    if s == 14:
        w(f"  frame {label}")
        level_art.render_background(w, "main13")
        w("    place c_promo2 Ending x=120 y=60")
        w("    place promoskip LangButton x=600 y=420")
        continue
    if s == 15:
        w(f"  frame {label}")
        level_art.render_background(w, "main1")
        w("    place gprst Intro x=120 y=60")
        continue
    room, spots, nav, objs, copies = SCENES[s]
    level_art.render_scene(w, ROOM_PLAN[label], ART, carried=CARRIED | THROUGH_GATES, door="Rope")
    for name in sorted(THROUGH_GATES & {o["name"] for o in ROOM_PLAN[label]["objects"]}):
        level_art.render_spot(w, name, ART[label]["places"][name], "hidden")
        if name == "zoom63":
            # Its window answers a tap (the level's code shows the sign), the spot itself hidden.
            x, y, bw, bh = ART[label]["places"][name]
            w(f"    place window63 Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0")
    names = [sp.split(":")[0] for sp in spots]
    signs(label, ROOM_SPOTS[label])
    for z in sorted(WALL_CODES):
        if f"zoom{z}" in ROOM_SPOTS[label]:
            level_art.place_wall_code(w, f"code{z}", f"WallCode{z}", WALL_CODES[z][:2], ART[label]["places"],
                                      room=False, wide=WALL_CODES[z][2])
    # An item lying free shows on the object whose close-up holds it; the tap goes to the object.
    for f in objs:
        z = next(z for z, items in PICKS.items() if f in items and f"zoom{z}" in names)
        x, y = R.stage(z, 0.0, items_z(z), label)
        w(f"    place obj{f} Item frame={f} stop x={x - 15} y={y - 15} sx=0.68 sy=0.68 noinput")
    # What a close-up's clip shows (its state, what it holds) lies on the object itself; a copy
    # carrying its hot-spot takes the presses there.
    for c in copies:
        n = int(c[3:])
        R.place(n, label, c, f"Puz{n}Copy", " noinput nochildinput" if n in ON_SPOT else "")
    if s == 1:
        box = ART[label]["places"]["rope"]
        w(f"    place mcHint_27 Hint x={box[0] + box[2] // 2 - 20} y={box[1] - 48}")
    if s == 13:
        # Over the pedestal the diamond goes on, clear of the window and the niche beside: by the
        # crystals on the wall it pointed where a drop does nothing.
        w("    place mcHint_24 Hint x=527 y=228")
    if s == 4:
        # Over the chests below the window, last on the scene.
        wx, wy = level_art.render_under(ART[label]["places"]["zoom63"], 360, 44)
        w(f"    place window63_waiting WindowWords x={wx} y={wy} hidden noinput")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here". A gate's copy carries its own object.
    zooms = [z for o in ROOM_PLAN[label]["objects"] for z in [level_art.number(o["name"], "zoom")]
             if z and o["name"] not in CARRIED | THROUGH_GATES]
    level_art.room_refusal_signs(w, SPEC, zooms, ART[label]["places"], also=zooms, room=label)


def beside(box, wide, high):
    """Where a thing `wide` x `high` stands beside an object lying at `box` in its close-up: right
    of it where that keeps clear of the strip, else left of it; level with its foot."""
    x, y, bw, bh = box
    bx = x + bw + 14 if x + bw + 14 + wide < 722 else max(4, x - 14 - wide)
    return round(bx), round(max(48, min(y + bh - high, 414 - high)))


def lying_up_close(z):
    """[(x, y)] of the top left corners of the items lying on close-up z's object there, 70 px apart."""
    x, y = R.stage(z, 0.0, items_z(z))
    return [(x - 22 + 70 * i, y - 22) for i in range(len(PICKS[z]))]


# What lies on a neighbour a close-up shows, drawn on it there until taken (the level's close-up
# rows hide each then): Room 6's coins stood in their niche up close and were missing from it on
# the next niche's close-up.
LYING_UP_CLOSE = {z: [(f"nb_obj{f}", f, x, y, 1) for f, (x, y) in zip(PICKS[z], lying_up_close(z))] for z in PICKS}
for z in range(1, 71):
    label = f"zoom{z}"
    w(f"  frame {label}")
    level_art.render_background(w, label, f"art_{label}")
    R.neighbour_copies(label, BESIDE[z], sym=lambda m, z=z: NAMED[z][m])
    for line in FRONTS.get(z, []):
        w(line)
    # Each over a spot into the close-up it is taken in: drawn, it answered no tap.
    R.lying_beside(z, LYING_UP_CLOSE, 44, spot=True)
    box = R.box(z) if label in PROP else None
    level_art.button(w, "downbtn2", 20, 424, 70, 46, "Back", "", BTN)
    if z in HINTS:
        w(f"    place {HINTS[z]} Hint x=660 y=424")
    sign = SIGN_OF.get(label)
    sign_box = None
    if sign and box:
        # The sign it bears in its room, on its corner, larger.
        d = max(24, round(min(box[2], box[3]) * 0.2))
        level_art.room_sign(w, sign, *sign_at(box, d), d)
        # Its rays reach past it by about a third of it.
        sx, sy = sign_at(box, d)
        sign_box = (sx - d * 0.4, sy - d * 0.4, d * 1.8, d * 1.8)
    if z in CLUES:
        text, code = CLUES[z]
        cx, cy = R.stage(z, 0.0, FACE[R.prop(z)][0])
        x0 = max(20, min(cx - 150, 700 - 300))
        level_art.carved_clue(w, " ".join(map(str, code)), PART.get(z, ""), (x0, cy - 60, 300, 120))
        if text in SAYS:
            SAID[f"Level6.about{z}"] = text
            w(f"    place about{z} SayWord x={x0} y={cy + 76} noinput")
        else:
            w(f"    text about x={x0} y={cy + 78} w=300 h=24 size=14 colour=#F4E6C0 align=center noinput \"{text}\"")
    if z in PICKS:
        # The item lies on its object's face.
        for f, (x, y) in zip(PICKS[z], lying_up_close(z)):
            w(f"    place obj{f} Item frame={f} stop x={x} y={y}")
    if z in PUZ:
        R.place(z, label, f"puz{z}", f"Puz{z}")
    if z in PAIR_SIGN and box:
        # A lock's button stands beside it: its sign's plate stands over the button, not under it;
        # and over the puzzle clip, whose open picture reaches past the object and hid the plate.
        px, py = beside(box, 84, 84)
        level_art.sign_plate(w, PAIR_SIGN[z], px, py - 96 if (z in LOCKS or z == 41) and py - 96 >= 48 else py,
                             name="signplate")
    if z in LOCKS or z == 41:
        lx, ly = beside(box, 80, 86)
        w(f"    place lock1 LockButton x={lx} y={ly}")
        if z == 41:
            w(f"    place lock1_waiting {level_art.unarmed_symbol(*LOCK41_WAIT)} x=300 y=304 hidden noinput")
    if z == COIN_LOCK:
        # The mark the four coins that give its code bear.
        mx, my = beside(box, 46, 46)
        level_art.split_mark(w, mx, box[1], 46)
    if label in WAITS:
        # Over a lock; under the maze, which fills the close-up's middle, and its clock.
        x, y = (190, 396) if z == 61 else (200, 66)
        # Left of the sign the object bears, where it would stand over it: the sign is what the
        # player matches the clue by.
        left = level_art.sign_item_width(WAITS[label][2]) + 4 if len(WAITS[label]) > 2 and WAITS[label][2] else 0
        if sign_box and level_art._overlap((x - left, y, 360 + left, level_art.unarmed_height(WAITS[label])), sign_box):
            x = max(left + 8, round(sign_box[0] - 360 - 6))
        w(f"    place puz{z}_unarmed {level_art.unarmed_symbol(*WAITS[label])} x={x} y={y} noinput")
        if z == 53:
            # In its place while the bag holds the paper (the level's code).
            w(f"    place puz{z}_unarmed_held {level_art.unarmed_symbol(*PAPER_HELD)} x={x} y={y} hidden noinput")
    if z in TAPS:
        w(f"    place loadMc Progress x={max(100, min(box[0] + box[2] // 2 - 100, 520))} y={min(box[1] + box[3] + 8, 404)}")
    if z == 69:
        w("    place wayopen WayOpenWords x=240 y=305 hidden noinput")
    if z == 14:
        w("    place hint Toggle14 x=600 y=110")
    if 61 <= z <= 65:
        if z == 61:
            # Before the board: the board's own sign shows over it.
            w(f"    place rules MazeWords x={MAZE_RULE_AT[0]} y={MAZE_RULE_AT[1]} noinput")
        w(f"    place puz{z} Puz{z} x={180 if z != 61 else 160} y={70 if z != 61 else 60}")
        w("    place skip_btn LangButton x=620 y=70")
        level_art.button(w, "reset_btn", 630, 120, 100, 36, "Reset", "", BTN)
        w(f"    place mcVideo_0{z - 60} Video x=635 y=170")
        if z == 62:
            w("    place hint Toggle x=640 y=260")
        if z == 65:
            # The dials' clue clip is held, never pressed: no scroll to tap, but a pointer at the
            # goal plate drawn beside the board (a scroll that did nothing read as broken).
            w("    place hint GoalPointer x=470 y=330")
        if z == 62:
            w("    place rules StarWords x=20 y=318 noinput")
        if z == 63:
            w("    place rules TokenWords x=180 y=338 noinput")
        if z == 64:
            w("    place rules SwapWords x=470 y=300 noinput")
        if z == 65:
            w("    place rules DialWords x=530 y=296 noinput")
        if z in (61, 62):
            # The countdown under the board, clear of the play bar.
            level_art.challenge_parts(w, "Offer", (200, 150), (330, 350), "colour=#F4E6C0", offer_flag="hidden")
GROUND = "    shape ground rect x=0 y=0 w=800 h=480 fill=#1E262E shade=#12181E noinput"
for i in range(1, 19):
    w(f"  frame iner{i}")
    # The item's view over a plain ground of the cave's dark.
    w(GROUND)
    level_art.button(w, "closeBtn", 630, 52, 90, 40, "Close", "", BTN)
# Each room's name on a plate of its own.
# The fire and the second gap hold no close-up of their own, yet are rooms the player stands in.
level_art.room_names(w, level_art.rooms_of(SPEC) + ["main9", "main12"], lines=out)
level_art.play_span(w, "iner18")
w()
# The two wood pieces' digits, the first piece's first: together the start of zoom13's code.
WOOD_CODE = "3 5"
for k, digit in enumerate(WOOD_CODE.split(), 1):
    w(f"symbol Wood{k} autoplay=no shape=rect w=70 h=90 fill=#7A4C28")
    w(f"  text digit x=0 y=24 w=70 h=40 size=32 bold colour=#F4E6C0 align=center noinput \"{digit}\"")
# Item views: the thing examined, large.
INER = {1: ("Bag", "bag", 10, "a1:2", [4]), 2: ("Paper", "clue1", 10, "a1:2", []), 3: ("Paper", "clue3", 10, "a1:2", []),
        4: ("Wood", "clue4", 2, None, []), 5: ("Scroll", "clues4", 10, "a1:2", []), 6: ("Scroll", "roll", 10, "a1:2", []),
        7: ("Bag", "obj17", 10, "a1:2", [18]), 8: ("Coin", "coin1", 10, "a1:2", []), 9: ("Coin", "coin2", 10, "a1:2", []),
        10: ("Coin", "coin3", 10, "a1:2", []), 11: ("Coin", "coin4", 10, "a1:2", []),
        14: ("Lamp", "lamp", 10, "a1:2", [33]), 15: ("Box", "starbox", 10, "a1:1", [35]),
        16: ("Paper", "scroll1", 10, "a1:2", []), 17: ("Scroll", "scroll2", 10, "a1:2", [])}
for i, (kind, clip, frames, labs, rw) in INER.items():
    lab = f" labels={labs}" if labs else ""
    w(f"symbol In{i} frames={frames}{lab} autoplay=no shape=rect w=240 h=160 radius=12 fill=#E9DCB5 shade=#C9B98F line=#2B2116 linewidth=2")
    if i != 4:
        # Before it opens, the thing examined as its item shows it, large.
        kind_icon = {"Bag": "bag", "Paper": "clue paper", "Scroll": "scroll", "Coin": "coin", "Lamp": "lamp",
                     "Box": "box"}[kind]
        w(f"  place _ {ICON[kind_icon]} x=80 y=40 sx=2 sy=2 noinput span=1..1")
    if i == 4:
        # Each piece bears its part of the code, so that one alone shows what it holds (a bare
        # piece read as an empty view).
        # Both in, the pieces lie bare under the band that gives the code whole.
        for k in (1, 2):
            w(f"  place i{k} Wood{k} x={40 + 90 * (k - 1)} y=40 noinput span=1..1")
            w(f"  shape _ rect x={40 + 90 * (k - 1)} y=40 w=70 h=90 fill=#7A4C28 noinput on=2")
        # Both halves in: their code on a dark band across them, large, with the sign of the lock
        # box it serves.
        w("  shape _ rect x=30 y=64 w=180 h=40 radius=6 fill=#2B2116 alpha=0.9 noinput on=2")
        w(f"  text code x=40 y=68 w=160 h=32 size=26 bold colour=#F4E6C0 align=center noinput on=2 \"{WOOD_CODE}\"")
        level_art.room_sign(w, PAIR_SIGN[13], 200, 8, 30, indent="  ")
    else:
        msg = {2: "blocks", 3: "2 1 2 2 1 1 2 1", 5: "6 4 8",
               6: "2 1 1 2 2", 8: "4", 9: "2", 10: "6", 11: "8", 14: "", 16: "8 5 2 7",
               17: "1 \u2013 12"}.get(i, "")
        if msg in SAYS:
            SAID[f"In{i}.code"] = msg
            w(f"  place code PaperWord x=10 y=66 noinput span=2..{frames}")
        elif msg:
            shows = COIN_PART.get(i) or (" ".join(SPEC.answer_of("puz56").split()) if i == 17 else "")
            part = f" shows=\"{shows}\"" if shows else ""
            if i in COIN_PART:
                # A coin's digit stands in its place among the code's four, under the mark it
                # shares with the lock box they open.
                msg = " ".join(c if c != "." else "_" for c in COIN_PART[i])
                level_art.split_mark(w, 14, 12, 30, indent="  ", suffix=f" span=2..{frames}")
            size, high = (26, 36) if i in COIN_PART else (22, 32)
            w(f"  text code x=10 y={82 - high // 2} w=220 h={high} size={size} bold colour=#2B2116 align=center noinput "
              f"span=2..{frames}{part} \"{msg}\"")
    for f in rw:
        w(f"  place obj{f} Item frame={f} stop x=98 y=100 on={frames}")
out_views = []
w("symbol Level6Views autoplay=no")
# (Item views are placed on the timeline below, by patching the Level6 symbol.)

level_art.containers(w, 6)
# A goal plate keeps clear of the neighbours a board's close-up shows at its edges.
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in range(62, 66)})
level_art.paintings(w)
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
assert level_art.look_signed(out) == LOOKED_AT, (level_art.look_signed(out), LOOKED_AT)

# Place the item-view clips and the extra texts on their frames of Level6: insert after "frame iner<i>".
# The clips go in first, so that the refusal signs find the targets among them.
text = "\n".join(out)
for i, (kind, clip, frames, labs, rw) in INER.items():
    text = text.replace(f"  frame iner{i}\n{GROUND}\n", f"  frame iner{i}\n{GROUND}\n    place {clip} In{i} x=260 y=150\n", 1)
out[:] = text.split("\n")
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item let go where no target takes it says so there.
level_art.refusal_signs(out, SPEC, 6, locks=True)
# The pedestals' signs stand under the square beside the column: over its middle they hid it.
TAKES_AT = {t: (300, 304) for t in ("puz38", "puz40", "puz41")}
TAKES_AT["starbox"] = (220, 322)   # under the box looked at, not over it
# Once a place has taken its item its refusal says it is done, not what it takes. A place standing
# on two views (the key's chest on its room and up close) is signed on each.
level_art.word_symbol(w, *caption_blocks.PLACE_DONE, "radius=6 fill=#2B2116 alpha=0.85")
for _target, _wait in sorted(TAKES.items()):
    for _k in range(sum(f"place {_target}_waiting WaitingItem " in ln for ln in out)):
        level_art.takes_sign(out, 6, _target, _target + "_" * _k, _wait, at=TAKES_AT.get(_target),
                             done=caption_blocks.PLACE_DONE[0])
level_art.staged_takes_signs(out, 6, "puz41", "Torch41", TORCH41_WAITS, at=TAKES_AT["puz41"])
# The challenge offers stand clear of what their close-ups press; the maze's sign is gone by the
# time its challenge is offered (the challenge waits for the paper that wakes it).
level_art.offers_clear(out, {"zoom61": ("puz61_unarmed",)})
# The button wall's stones carry no numbers: the clue star's view draws the wall small, its four
# stones to press lit, each with its place in the order.
WALL_NAMES = SPEC.taps()[45]["names"]
WALL_SIDE = 8 * 2 + 4 * 24 + 3 * 6
w(f"symbol WallOrder45 autoplay=no shape=rect w={WALL_SIDE} h={WALL_SIDE} radius=6 fill=#2B2116 alpha=0.75")
for b in range(16):
    x, y = 8 + 30 * (b % 4), 8 + 30 * (b // 4)
    press = WALL_NAMES.index(f"q{b + 1}") + 1 if f"q{b + 1}" in WALL_NAMES else 0
    w(f"  shape _ ellipse x={x} y={y} w=24 h=24 fill={'#F2C14E' if press else '#6A5E4E'} line=#1E1710 linewidth=1 "
      "noinput")
    if press:
        w(f"  text _ x={x} y={y + 3} w=24 h=18 size=15 bold align=center colour=#2B2116 noinput \"{press}\"")
# A place saying what it takes says, while the bag holds that, to drag it there.
level_art.held_signs(out)
# The signs naming the item another holds draw, right of their words, the one that holds it (the
# star panel's symbol the lamp, the small chest's paper the box): the lamp's picture in the bag, a
# flame on a stick, read as a torch for Room 8's torches. The star panel's held sign, for the symbol
# in the bag, stays without.
SIGN_HOLDERS = {TAKES["puz30"]: MADE_FROM[33], WAITS["zoom53"]: MADE_FROM[35]}
for _wait, _holder in SIGN_HOLDERS.items():
    _at = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol {level_art.unarmed_symbol(*_wait)} "))
    _y = (level_art.unarmed_height(_wait) - level_art.SIGN_ITEM) // 2
    _k = (level_art.SIGN_ITEM - 4) / 46
    out[_at + 1:_at + 1] = [
        f"  shape _ rect x=364 y={_y} w={level_art.SIGN_ITEM} h={level_art.SIGN_ITEM} radius=6 fill=#2B2116 "
        "line=#D8AE48 linewidth=2 noinput",
        f"  place _ Slot frame={_holder} stop x=366 y={_y + 2} sx={_k:.3f} sy={_k:.3f} noinput"]
text = "\n".join(out)
for i, t in ((12, "clue lock"), (13, "rod"), (18, "clue star")):
    SAID[f"Level6.what{i}"] = t
    # The thing examined on a carved slab, its picture above what it says.
    icon = ICON["rod" if i == 13 else "clue piece"]
    slab = (f"    shape _ rect x=180 y=120 w=440 h={270 if i == 18 else 170} {PANEL} noinput\n"
            f"    place _ {icon} x=380 y=140 noinput\n")
    # The clue piece gives zoom29's code, the rod the order of zoom37's two stones.
    shown = {12: SPEC.answer_of("puz29"), 13: SPEC.answer_of("puz37")}.get(i)
    code = (f"    text clue x=300 y=240 w=200 h=30 size=20 bold colour=#F4E6C0 align=center noinput "
            f"\"{shown}\"\n") if shown else ""
    if i == 18:
        code = (f"    place order WallOrder45 x={400 - WALL_SIDE // 2} y=240 noinput "
                f"shows=\"{''.join(n[1:] for n in WALL_NAMES)}\"\n")
    text = text.replace(f"  frame iner{i}\n{GROUND}\n", f"  frame iner{i}\n{GROUND}\n{slab}    place what{i} WideWord x=200 y=200 noinput\n{code}",
                        1)
text = text.replace("symbol Level6Views autoplay=no\n", "")
# The instructions' bag line names ten kinds that open: it stands on a plate two lines high.
assert "    place inst2 InstLine x=120 y=160\n" in text
text = text.replace("    place inst2 InstLine x=120 y=160\n", "    place inst2 InstBag x=120 y=160\n").replace(
    "symbol InstLine languages", "symbol InstBag languages autoplay=no shape=rect w=560 h=64 radius=6 fill=#2B2116 "
    "alpha=0.6\nsymbol InstLine languages", 1)
sys.stdout.write(text + "\n")

# ---- captions: the screens' from this package's own table, the shared ones as levels 1 and 2 word them.
from caption_blocks import blocks, intro, items_looked_at, language_lines, named_title, shell, shipped, table, worded, OPEN_WORD
# The instructions name the items that open at a tap (the coins and clue pieces hold codes).
BAG = {"": "bag", "bag": "bag", "clue paper": "clue papers", "wood piece": "wood piece", "scroll": "scrolls",
       "palm script": "palm script", "coin": "coins", "clue piece": "clue pieces", "rod": "rod", "lamp": "lamp",
       "box": "box"}
own = blocks(sys.argv[1])
l1 = shipped(1)
l2 = shipped(2)
cap = items_looked_at(intro(own, 6), 6, SPEC, BAG) + shell(l1, SPEC["challenges"])
cap += [("Level6.tskip1", l1["Level1.tskip1"]), ("Level6.tskip", l1["Level1.tskip1"]),
        ("Level6.promoskip", l1["Level1.promoskip"]), ("Level6.skip_btn", l1["Level1.skip_btn"]),
        ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]), ("LifePanel.Rlife", l1["LifePanel.Rlife"]),
        ("LifePanel.btn", l1["LifePanel.txt1"])]
# Level 6's own texts: the first gap's notice and the two stories' subtitles.
TEXTS = {
    "notice": ["Find a lever for the far door.", "ابحث عن رافعة للباب البعيد.", "Find et håndtag til den fjerne dør.",
               "Trouvez un levier pour la porte du fond.", "Finde einen Hebel für die ferne Tür.",
               "Βρες έναν μοχλό για την απέναντι πόρτα.", "Trova una leva per la porta lontana.",
               "向こうの扉のレバーを探そう。", "건너편 문을 열 레버를 찾으세요.", "Cari tuil untuk pintu di seberang.",
               "Znajdź dźwignię do dalekich drzwi.", "Encontre uma alavanca para a porta ao fundo.",
               "Найдите рычаг для дальней двери.", "Busca una palanca para la puerta del fondo.",
               "Hitta en spak till den bortre dörren.", "Uzaktaki kapı için bir kol bul.",
               "Hãy tìm cần gạt cho cánh cửa phía xa."],
    "intro": ["The lamp went out. Find the way through the cave temple.",
              "انطفأ المصباح. اعثر على الطريق عبر معبد الكهف.", "Lampen gik ud. Find vejen gennem huletemplet.",
              "La lampe s'est éteinte. Trouvez le chemin à travers le temple.",
              "Die Lampe ist erloschen. Finde den Weg durch den Höhlentempel.",
              "Η λάμπα έσβησε. Βρες τον δρόμο μέσα από τον ναό της σπηλιάς.",
              "La lampada si è spenta. Trova la via nel tempio della grotta.",
              "ランプが消えた。洞窟の神殿を抜ける道を探そう。", "등불이 꺼졌다. 동굴 신전을 지나는 길을 찾으세요.",
              "Pelita terpadam. Cari jalan melalui kuil gua.", "Lampa zgasła. Znajdź drogę przez świątynię w jaskini.",
              "A lâmpada apagou. Encontre o caminho pelo templo da caverna.",
              "Лампа погасла. Найдите путь через пещерный храм.",
              "La lámpara se apagó. Encuentra el camino por el templo de la cueva.",
              "Lampan slocknade. Hitta vägen genom grottemplet.", "Lamba söndü. Mağara tapınağında yolu bul.",
              "Ngọn đèn đã tắt. Hãy tìm đường qua ngôi đền trong hang."],
    "end1": ["Daylight at last: the stone door stands open.", "ضوء النهار أخيرًا: الباب الحجري مفتوح.",
             "Endelig dagslys: stendøren står åben.", "Enfin le jour : la porte de pierre est ouverte.",
             "Endlich Tageslicht: Die Steintür steht offen.", "Επιτέλους φως: η πέτρινη πόρτα είναι ανοιχτή.",
             "Finalmente la luce: la porta di pietra è aperta.", "ついに日の光。石の扉が開いた。",
             "드디어 햇빛이다. 돌문이 열렸다.", "Akhirnya cahaya siang: pintu batu terbuka.",
             "Wreszcie światło dnia: kamienne drzwi są otwarte.", "Enfim a luz do dia: a porta de pedra está aberta.",
             "Наконец дневной свет: каменная дверь открыта.", "Por fin la luz del día: la puerta de piedra está abierta.",
             "Äntligen dagsljus: stendörren står öppen.", "Sonunda gün ışığı: taş kapı açık.",
             "Cuối cùng là ánh sáng: cánh cửa đá đã mở."],
    "end2": ["The diamond woke the old gate.", "أيقظ الماس البوابة القديمة.", "Diamanten vækkede den gamle port.",
             "Le diamant a réveillé la vieille porte.", "Der Diamant hat das alte Tor geweckt.",
             "Το διαμάντι ξύπνησε την παλιά πύλη.", "Il diamante ha svegliato l'antico portale.",
             "ダイヤモンドが古い門を目覚めさせた。", "다이아몬드가 오래된 문을 깨웠다.",
             "Berlian itu membangunkan gerbang lama.", "Diament obudził starą bramę.",
             "O diamante despertou o velho portão.", "Алмаз пробудил старые врата.",
             "El diamante despertó la vieja puerta.", "Diamanten väckte den gamla porten.",
             "Elmas eski kapıyı uyandırdı.", "Viên kim cương đã đánh thức cánh cổng cũ."],
    "end3": ["Behind you the halls fall silent.", "خلفك تصمت القاعات.", "Bag dig bliver hallerne stille.",
             "Derrière vous, les salles se taisent.", "Hinter dir verstummen die Hallen.",
             "Πίσω σου οι αίθουσες σωπαίνουν.", "Dietro di te le sale tacciono.", "背後で広間が静まり返る。",
             "뒤에서 방들이 고요해진다.", "Di belakangmu dewan-dewan menjadi sunyi.", "Za tobą sale milkną.",
             "Atrás de você os salões silenciam.", "Позади тебя смолкают залы.", "Detrás de ti las salas callan.",
             "Bakom dig tystnar salarna.", "Arkanda salonlar susuyor.", "Sau lưng bạn các sảnh im lặng."],
    "end4": ["Below, the three torches still burn.", "في الأسفل ما زالت المشاعل الثلاث مشتعلة.",
             "Nedenunder brænder de tre fakler stadig.", "En bas, les trois torches brûlent encore.",
             "Unten brennen die drei Fackeln noch.", "Κάτω, οι τρεις πυρσοί καίνε ακόμα.",
             "Giù, le tre torce bruciano ancora.", "下では三本の松明がまだ燃えている。",
             "아래에서는 세 개의 횃불이 아직 타오른다.", "Di bawah, tiga obor masih menyala.",
             "Na dole wciąż płoną trzy pochodnie.", "Lá embaixo, as três tochas ainda ardem.",
             "Внизу всё ещё горят три факела.", "Abajo, las tres antorchas aún arden.",
             "Där nere brinner de tre facklorna än.", "Aşağıda üç meşale hâlâ yanıyor.",
             "Phía dưới, ba ngọn đuốc vẫn cháy."],
    "end5": ["Every lock of the temple gave way to you.", "استسلم لك كل قفل في المعبد.",
             "Alle templets låse gav efter for dig.", "Chaque serrure du temple vous a cédé.",
             "Jedes Schloss des Tempels hat dir nachgegeben.", "Κάθε κλειδαριά του ναού υποχώρησε.",
             "Ogni serratura del tempio ha ceduto.", "神殿の錠はすべて開いた。", "신전의 모든 자물쇠가 열렸다.",
             "Setiap kunci kuil telah terbuka untukmu.", "Każdy zamek świątyni ustąpił.",
             "Cada fechadura do templo cedeu a você.", "Каждый замок храма поддался тебе.",
             "Cada cerradura del templo cedió ante ti.", "Varje lås i templet gav vika för dig.",
             "Tapınağın her kilidi sana açıldı.", "Mọi ổ khóa của ngôi đền đều đã mở."],
    "end6": ["The path leads on to the next temple.", "الطريق يقود إلى المعبد التالي.",
             "Stien fører videre til det næste tempel.", "Le chemin mène au temple suivant.",
             "Der Pfad führt weiter zum nächsten Tempel.", "Το μονοπάτι οδηγεί στον επόμενο ναό.",
             "Il sentiero porta al tempio successivo.", "道は次の神殿へと続く。", "길은 다음 신전으로 이어진다.",
             "Jalan itu menuju ke kuil seterusnya.", "Ścieżka prowadzi do następnej świątyni.",
             "O caminho segue para o próximo templo.", "Тропа ведёт к следующему храму.",
             "El sendero lleva al siguiente templo.", "Stigen leder vidare till nästa tempel.",
             "Yol bir sonraki tapınağa gidiyor.", "Con đường dẫn tới ngôi đền tiếp theo."],
}
cap.append(("Notice.txt", language_lines(TEXTS["notice"])))
cap.append(("Intro.txt", language_lines(TEXTS["intro"])))
# The six lines run once, in order, each over neighbouring cues, the last held to the end (the two
# closing cues included): lines coming round again read as an ending that loops and never ends.
for k in range(1, 12):
    cap.append((f"Ending.txt{k}", language_lines(TEXTS[f"end{-(-min(k, 9) * 6 // 9)}"])))
TITLE = ["The Cave Temple", "معبد الكهف", "Huletemplet", "Le temple de la grotte", "Der Höhlentempel", "Ο ναός της σπηλιάς", "Il tempio della grotta", "洞窟の神殿", "동굴 신전", "Kuil Gua", "Świątynia w jaskini", "O templo da caverna", "Пещерный храм", "El templo de la cueva", "Grottemplet", "Mağara Tapınağı", "Ngôi đền hang động"]
from caption_blocks import with_trap_words  # noqa: E402
cap = with_trap_words(cap)
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level6.title": named_title(6, TITLE), "TrapWords": TRAP_WORDS, "StarWords": STAR_WORDS, "TokenWords": TOKEN_WORDS, "SwapWords": SWAP_WORDS, "DialWords": DIAL_WORDS, "WayOpenWords": WAY_OPEN_WORDS, "WindowWords": WINDOW_WORDS, "JumpWait": JUMP_WAIT_WORDS, "MazeWords": MAZE_WORDS, "MazeUnpicked": MAZE_UNPICKED_WORDS, "OpenWord": OPEN_WORD, caption_blocks.PLACE_DONE[0]: caption_blocks.PLACE_DONE_WORDS, **UNARMED_TEXTS,
                                                                **{k: SAYS[t] for k, t in SAID.items()}})))
sys.stdout.write("\n".join(level_art.render_pictures(6)) + "\n")
