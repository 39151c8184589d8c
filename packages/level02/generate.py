#!/usr/bin/env python3
"""Level 2's art: the sunken archive."""
import math
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from functools import partial  # noqa: E402
from caption_blocks import PLAY_FREE, START, blocks, named_title, offer_captions, table, worded  # noqa: E402
import caption_blocks  # noqa: E402
from render import plan  # noqa: E402

SPEC, CAPS, _ = level_art.opening(2)
NITEMS = len(CAPS) - 1
# Each item's icon, by a short name of the item.
WORD = {"SealPiece": "Seal", "CluePaper": "Clue", "OilFlask": "Oil", "Gear": "Gear", "Note": "Note",
        "Crank": "Crank"}
ICON = {"Seal": "StIconStone", "Clue": "StIconScroll", "Oil": "StIconFlask", "Gear": "StIconWheel",
        "Note": "StIconScroll", "Crank": "StIconCrank"}
PUZZLES, TARGETS = SPEC.puzzles(), SPEC.sockets()
# The seal's four stones share one icon and each fits one socket only: each carries a mark of its
# own (a shape on a disc of its colour), and its socket bears the same mark, faint, until it is in.
SEAL_ITEMS = level_art.socket_items(TARGETS[7])
MARK_LOOKS = [("#E04848", "\u25cf"), ("#3C8CE0", "\u25b2"), ("#50C060", "\u25a0"), ("#F0D040", "\u25c6")]


def seal_mark(w, item, x, y, size=16, indent="    ", faint=None, span=""):
    """Seal stone `item`'s mark, `size` across from (x, y): its sign on a disc of its colour;
    `faint` (an opacity) for the mark a socket bears, over the frames `span`."""
    colour, sign = MARK_LOOKS[SEAL_ITEMS.index(item)]
    on = f" span={span}" if span else ""
    w(f"{indent}shape _ ellipse x={x} y={y} w={size} h={size} fill={colour} line=#FFFFFF linewidth=1 noinput"
      f"{f' opacity={faint}' if faint else ''}{on}")
    w(f"{indent}text _ x={x} y={y + size // 8} w={size} h={size - size // 4} size={round(size * 0.6)} bold align=center "
      f"colour=#FFFFFF noinput{f' alpha={faint}' if faint else ''}{on} \"{sign}\"")


MARKS = {item: (lambda w, x, y, item=item: seal_mark(w, item, x, y)) for item in SEAL_ITEMS}
SKIPS = {level_art.number(s["view"], "zoom"): s for s in SPEC["skippable"]}
CHALLENGES = {level_art.number(v, "zoom") for v in SPEC["nav"]["challengeViews"]}
ZOOMS = SPEC.views("zoom")
BTN, PANEL = level_art.BTN, level_art.PANEL
# The rooms are rendered (packages/level02/art): each view's background, each object's states as
# layers, and where every object lies in every view that shows it.
ART = level_art.render_manifest(2)
PROP = {o["name"]: o["prop"] for room in plan.level_plan(SPEC.d) for o in room["objects"]}
out = []


def w(s=""):
    out.append(s)


button = partial(level_art.button, w)


w("# Level 2 package: the sunken archive, in its rendered rooms, with every label, child, frame count, frame")
w("# label and sound the level's controller uses.")
w("#   main1 hall:    zoom1 clue paper, zoom2 wheel lock, zoom3 rusted lever, zoom8 piece board")
w("#   main2 library: zoom4 shelf (flask, note), zoom5 stone buttons, zoom9 tile slide (moves),")
w("#                  zoom10 turning rings (timed)")
w("#   main3 vault:   zoom6 winch, zoom11 swap board, zoom7 door seal; exitDoor leads to the end")
w("# Items: 1-3 and 9 seal pieces, 4 clue paper, 5 oil flask, 6 gear, 7 note, 8 crank.")
w("package Cryptwork2 level=2 root=LevelTop")
w("use StIconStone StIconScroll StIconWheel StIconCrank StIconFlask StIconCoin " + " ".join(level_art.USED_WORDS))
w()
for s in ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80",
          "slide tone=300 ms=200", "bgloop tone=176 ms=2000 volume=0.3"]:
    w("sound " + s)
w()
level_art.screen_symbols(w)
# The lock's card: its paper is found shut, and shows the code only once opened.
OPEN_PAPER = ["Open the clue paper: tap its seal, and it shows the code.",
              "افتح ورقة الدليل: اضغط على ختمها فتُظهر الرمز.",
              "Åbn ledetrådspapiret: tryk på seglet, så viser det koden.",
              "Ouvrez le papier-indice : touchez son sceau, il montre le code.",
              "Öffne den Hinweiszettel: tippe auf sein Siegel, dann zeigt er den Code.",
              "Άνοιξε το χαρτί του στοιχείου: πάτα τη σφραγίδα και δείχνει τον κωδικό.",
              "Apri il foglio dell'indizio: tocca il sigillo e mostra il codice.",
              "手がかりの紙を開こう：封をタップすると暗号が見える。",
              "단서 종이를 펼치세요: 봉인을 누르면 암호가 보입니다.",
              "Buka kertas petunjuk: ketik meterainya, dan ia menunjukkan kod.",
              "Otwórz kartkę ze wskazówką: dotknij pieczęci, a pokaże kod.",
              "Abra o papel da pista: toque no selo e ele mostra o código.",
              "Разверните бумагу с подсказкой: нажмите на печать, и она покажет код.",
              "Abre el papel de la pista: toca su sello y mostrará el código.",
              "Öppna ledtrådspappret: tryck på sigillet, så visar det koden.",
              "İpucu kâğıdını aç: mührüne dokun, şifreyi gösterir.",
              "Mở tờ giấy manh mối: chạm vào dấu niêm phong, nó sẽ hiện mã."]
LOCK_HINT = level_art.number(SPEC.hint_buttons()[2], "mcHint_")
# The winch's hint, which the level's own code shows in the vault and on the winch till it is wound
# (nothing else there answers till then): the card of the winch, what it takes and where.
WINCH_HINT = 5
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, [WORD.get(c, c) for c in CAPS], ICON, None, marks=MARKS,
                                             overrides={LOCK_HINT: dict(texts=OPEN_PAPER)},
                                             shown={WINCH_HINT: "zoom6"})
HINT_PICS(w)
# The strip, the flying item and the item lying in a view, each a frame per item.
words = [WORD.get(c, c) for c in CAPS]
frames = dict(caps=words, icons=ICON, nitems=NITEMS, marks=MARKS)
level_art.item_frames(w, "Slot", "shape=rect w=46 h=46 radius=6 fill=#2B2116 line=#6A5336 linewidth=1",
                      **frames)
w("symbol Column autoplay=no")
w(f"  place i1..i{SPEC['slotCount']} Slot x=0 y=0 dy=52")
w("symbol Strip autoplay=no")
w("  place mcContainer Column x=0 y=0")
level_art.item_frames(w, "Flyer", "shape=rect w=46 h=46 radius=6 fill=#2B2116 alpha=0", icon_y=3, **frames)
level_art.item_frames(w, "Item", "shape=ellipse w=44 h=44 fill=#F0CC60 alpha=0.18", 2, **frames)
# The hint button bears its "?", as every level's does: a bare gold disc on a dark base read as a
# lamp of the room, and was never pressed.
level_art.hint_button(w, "class=playcopy_466")
level_art.video_button(w, "class=Symbol2copy2_612", width=90)
w("# The level's own words: its title and the note's saying (their texts in the caption table).")
level_art.title_word(w)
level_art.word_symbol(w, "NoteWord", 200, 30, level_art.ON_PAPER)
w("symbol Plain autoplay=no shape=rect w=40 h=40 radius=6 fill=#8C8170 shade=#5A5044")
w(f"symbol Keeper class=Symbol2_112 autoplay=no shape=rect w=200 h=120 {PANEL}")
w("  place i1..i3 Plain x=10 y=10 dx=60")
w("  place mcTranslationText Caption x=20 y=70 noinput")
level_art.stone_button(w)
w("# A code wheel: a bronze drum showing its digit (the frame number).")
w("symbol Wheel frames=7 autoplay=no shape=rect w=44 h=50 radius=6 fill=#F0CC60 shade=#7A4E1A line=#3A2410 "
  "linewidth=2")
for f in range(1, 8):
    w(f"  text _ x=0 y=10 w=44 h=30 size=22 colour=#2B2116 align=center bold noinput on={f} \"{f}\"")
level_art.lock_handle(w)
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116 line=#F2A33A linewidth=2")
# Under a panel that takes nothing yet, while it waits (the engine shows `<clip>_unarmed` as long):
# what wakes it, so a refused press never reads as a wrong code.
w("symbol LockAsleep languages autoplay=no shape=rect w=300 h=30 radius=6 fill=#2B2116 alpha=0.85")
w("symbol StonesAsleep languages autoplay=no shape=rect w=320 h=30 radius=6 fill=#2B2116 alpha=0.85")
w("symbol SealAsleep languages autoplay=no shape=rect w=290 h=28 radius=6 fill=#2B2116 alpha=0.85")
# Under the swap board, asleep below the winch's cover till the winch is wound (the flag the level's
# data sleeps it on): where that winch stands.
SWAP_WAKES_IN = level_art.wake_rooms(SPEC, "i8_hit")
if len(SWAP_WAKES_IN) != 1:   # a sign naming a room the winch is not in sends the player astray
    raise ValueError(f"the winch is wound in rooms {SWAP_WAKES_IN}, not in one")
# The winch takes the gear, then the crank on it: its sign at a tap and at a refused drop names the
# one it takes now and the room it is found in (a bare refusal said nothing of the gear going first).
# Each sign is a clip of two frames, gear then crank, which the level's code keeps on the winch's stage.
WINCH_TAKES = [("takes", level_art.item_room(SPEC, d["items"][0]), d["items"][0])
               for d in SPEC["drops"] if d["target"] == "puz6"]
assert [t[2] for t in WINCH_TAKES] == [6, 8] and all(t[1] for t in WINCH_TAKES), WINCH_TAKES
# The lock and the stones wait for a paper read in the bag (the level's code sets i<item>_read):
# once it is read, each keeps a word of the item its code is on, until it opens.
READ = {z: (level_art.number(clue[:-len("_read")], "i"), clue) for z, p in PUZZLES.items()
        for clue in [(p.get("lock") or p.get("taps") or {}).get("clue")] if clue}
assert all(item in {e["item"] for e in SPEC["examine"]} for item, _ in READ.values()), READ
WHERE = level_art.where_waits(SPEC, level_art.here_waits(SPEC, {
    f"zoom{z}": level_art.item_wait(SPEC, item, clue, f"zoom{z}") for z, (item, clue) in READ.items()}))
UNARMED_TEXTS = level_art.unarmed_signs(w, {**{f"winch{i}": t for i, t in enumerate(WINCH_TAKES)},
                                            **{f"where.{v}": x for v, x in WHERE.items()}})
w("symbol SwapAsleep languages autoplay=no shape=rect w=440 h=30 radius=6 fill=#2B2116 alpha=0.85")
level_art.offer(w, coin_look="shape=ellipse w=50 h=50 fill=#F0CC60 shade=#9A6A2C line=#5A3E14 linewidth=2")
w()
w("# The two pages of the note: the navigator turns them.")
w("symbol PageTurner class=mcNavigationparent_218 autoplay=no")
w(f"  button btnLeft x=0 y=0 w=50 h=30 label=\"<\" {BTN}")
w(f"  button btnRight x=190 y=0 w=50 h=30 label=\">\" {BTN}")
w("symbol NotePages frames=2 autoplay=no shape=rect w=240 h=160 radius=6 fill=#E9DCB5 shade=#C8B888 "
  "line=#6A5336 linewidth=2")
w("  frame 1")
w("    place saying NoteWord x=20 y=40 noinput")
w("  frame 2")
# The note's second page gives the order of the stone buttons.
w("    text words x=20 y=40 w=200 h=30 size=18 colour=#2B2116 align=center noinput "
  f"\"{level_art.answer(PUZZLES[5])}\"")
w("  place nav PageTurner x=0 y=170")
w()
w("# The clue paper unfolds (frames 1-10); the code shows on the last frame.")
w("symbol Paper frames=10 labels=a1:2 autoplay=no shape=rect w=240 h=160 radius=6 fill=#E9DCB5 shade=#C8B888 "
  "line=#6A5336 linewidth=2")
w("  shape _ rect x=20 y=24 w=200 h=2 fill=#A08A60 noinput")
w("  shape _ rect x=20 y=130 w=200 h=2 fill=#A08A60 noinput")
# Shut, it shows that a tap opens it: a bare sheet read as a blank paper.
level_art.sealed_paper(w, 240, 160)
w("  text code x=40 y=60 w=160 h=36 size=26 colour=#2B2116 align=center bold noinput on=10 "
  f"\"{level_art.answer(PUZZLES[2])}\"")
w()


# ---- The objects' clips, each laid out RENDER_UNITS wide and scaled onto its object's rendered box
# in the close-up and in the scene's copy, so that what the engine draws lies on the object's face.


R = level_art.RenderedClips(w, ART, PROP)
box_of, face, metres, item_k, clip_head, centred, layer = R.box, R.face, R.metres, R.item_k, R.head, R.centred, R.layer


def rewards(n, x=0.0, z=None):
    """The items close-up n's clip hands out, on its last frame, side by side about `x`, `z` metres."""
    R.items(n, PUZZLES[n]["rewards"], x, z)


# A panel's face (packages/render/props.py): 1.3 m wide, its middle 1.85 m up; its wheels and
# stones where the render cut them (plan.face_places).
PANEL_MID = 1.85
clip_head("Lock2", 2, labels=" labels=a1:2")
WHEELS = PUZZLES[2]["lock"]["wheels"]
_, WHEEL_AT = plan.face_places("wheels", WHEELS)
for i, (wx, _) in enumerate(WHEEL_AT):
    x, y = centred(2, wx, PANEL_MID, 44)
    w(f"  place q{i + 1} Wheel x={x} y={y - 3} span=1..1")
rewards(2, z=1.5)
# The hall's copy of the lock: its drums bare, since only the close-up's turn (a copy that showed
# digits showed the first ones for good, whatever the lock was set to); gone once it is open, as on
# the close-up.
clip_head("Lock2Copy", 2)
for wx, _ in WHEEL_AT:
    x, y = centred(2, wx, PANEL_MID, 44)
    w(f"  shape _ rect x={x} y={y - 3} w=44 h=50 radius=6 fill=#F0CC60 shade=#7A4E1A line=#3A2410 linewidth=2 noinput "
      "span=1..1")
w()
w("# The stiff lever: upright and rusted in its slot until oiled, then thrown down (the rendered")
w("# layer, from frame 2 on), the gear it held free at its foot.")


# The lever's pivot (props.py's lever: a quarter up its plate), where the oil goes, and the flask.
LEVER_PIVOT = 0.75 + 1.35 * 0.25
OIL = next(d["items"][0] for d in SPEC["drops"] if d["target"] == "puz3")


def lever(view):
    clip_head("Lever3" if view == "zoom3" else "Lever3Copy", 3)
    layer(3, view, "open", "2..10")
    if view == "zoom3":
        # Until oiled, an oil cup on the pivot's rim with the flask that fills it faint in its
        # mouth: where the flask goes, as the winch shows its gear.
        k = item_k(3)
        cx, cy = face(3, 0.2, LEVER_PIVOT + 0.12)
        cup, lip = metres(3, 0.2), metres(3, 0.05)
        w(f"  shape _ poly x={cx - cup / 2:.1f} y={cy:.1f} points=0,0;{cup:.1f},0;{cup * 0.8:.1f},{cup * 0.6:.1f};"
          f"{cup * 0.2:.1f},{cup * 0.6:.1f} fill=#2B2116 shade=#15110D line=#D8AE48 linewidth=3 noinput span=1..1")
        w(f"  shape _ rect x={cx - cup * 0.9:.1f} y={cy + cup * 0.2:.1f} w={cup * 0.45:.1f} h={lip:.1f} radius=2 "
          "fill=#D8AE48 noinput span=1..1")
        fx, fy = centred(3, 0.2, LEVER_PIVOT + 0.12 + 0.17, 44, k)
        w(f"  shape _ ellipse x={fx - 6:.1f} y={fy - 6:.1f} w={44 * k + 12:.1f} h={44 * k + 12:.1f} fill=#000000 "
          "alpha=0 line=#D8AE48 linewidth=3 noinput span=1..1")
        w(f"  place _ Item frame={OIL} stop x={fx} y={fy} sx={k:.3f} sy={k:.3f} alpha=0.5 noinput span=1..1")
    rewards(3, 0.2, 0.92)


lever("zoom3")
w()
STONES = len(PUZZLES[5]["taps"]["buttons"])
clip_head("Stones5", 5)
# One row of them: the engine's stones stand dx apart from the first.
STONE_STEP, STONE_AT = plan.face_places("stones", STONES)
sx, sy = centred(5, STONE_AT[0][0], PANEL_MID + STONE_AT[0][1], 44)
step = metres(5, STONE_STEP)
w(f"  place q1..q{STONES} Two x={sx} y={sy} dx={step:.1f} span=1..1")
level_art.stone_numbers(w, STONES, sx, sy, round(step, 1))
rewards(5, z=1.5)
w()
# The winch's axle end, where the gear goes, and the crank on the gear (props.py's winch).
GEAR = (0.57, 0.79)


def winch(view):
    """The winch's clip: the gear on its axle from frame 2 (the rendered layer), the crank on the
    gear from frame 3; what the winch waits for stands faint in its place until then: the gear on
    the axle (frame 1), the crank on the gear (frame 2)."""
    clip_head("Winch6" if view == "zoom6" else "Winch6Copy", 6, labels=" labels=geared:2,wind:3")
    if view == "zoom6":
        # A face that draws nothing takes no press: a tap on the winch reached nothing and never
        # said what it takes. Its press box, a place over it, under all it draws.
        high = level_art.render_clip_at(box_of(6))[3]
        w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0")
    layer(6, view, "filled", "2..10")
    k = item_k(6)
    gx, gy = centred(6, *GEAR, 44, k)
    w(f"  place _ Item frame=6 stop x={gx} y={gy} sx={k:.3f} sy={k:.3f} alpha=0.35 noinput span=1..1")
    cx, cy = face(6, *GEAR)
    arm, knob = metres(6, 0.06), metres(6, 0.1)
    drop = metres(6, 0.3)
    # Waited for, faint, hanging down (frame 2); put on, it turns the axle once round while the
    # winch winds (frames 3 to 10, which the level steps through slowly enough to follow), so the
    # drop is seen doing its work, and rests hanging down.
    turns = [(2, 0.0, " opacity=0.35")] + [(f, 360.0 * (f - 3) / 7, "") for f in range(3, 11)]
    for f, angle, faint in turns:
        a = math.radians(angle)
        # The arm's four corners, turned about the axle; then the knob at its end.
        corners = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))
                   for x, y in ((-arm / 2, 0), (arm / 2, 0), (arm / 2, drop), (-arm / 2, drop))]
        x0, y0 = min(c[0] for c in corners), min(c[1] for c in corners)
        points = ";".join(f"{x - x0:.1f},{y - y0:.1f}" for x, y in corners)
        w(f"  shape _ poly x={cx + x0:.1f} y={cy + y0:.1f} points={points} fill=#8C8170 shade=#4A4136{faint} "
          f"noinput span={f}..{f}")
        kx, ky = cx - drop * math.sin(a), cy + drop * math.cos(a)
        w(f"  shape _ ellipse x={kx - knob / 2:.1f} y={ky - knob / 2:.1f} w={knob:.1f} h={knob:.1f} fill=#7A4C28 "
          f"line=#2E1C0E linewidth=2{faint} noinput span={f}..{f}")


winch("zoom6")
w()
# The seal's four hollows (props.py's seal): 0.36 m from its middle, the first at the top, then
# round to the left.
SEAL_MID = 1.05 + 1.35 / 2


def hollow(i, n=4):
    return R.hollow(i, n, SEAL_MID)


def seal(view):
    """The seal's clip: each hollow bears its stone's mark, faint, until the stone is in (the
    engine shows it then; on the close-up at once, in the vault once the seal is whole), then the
    stones sit in, rendered, each with its item over it."""
    close = view == "zoom7"
    clip_head("Seal7" if close else "Seal7Copy", 7)
    k = item_k(7)
    at = [centred(7, *hollow(i), 44, k) for i in range(len(SEAL_ITEMS))]
    wait = "1..1" if close else "1..9"
    for (x, y), item in zip(at, SEAL_ITEMS):
        mark = 24 * k
        seal_mark(w, item, round(x + (44 * k - mark) / 2, 1), round(y + (44 * k - mark) / 2, 1), round(mark), "  ",
                  faint=0.4, span=wait)
    if close:
        level_art.filled_sockets(w, SEAL_ITEMS, 0, 0, 0, prefix="q", span="1..1", look=f"sx={k:.3f} sy={k:.3f}",
                                 at=[(x + 1, y + 1) for x, y in at])
    layer(7, view, "filled", "2..10" if close else "10..10")
    for (x, y), item in zip(at, SEAL_ITEMS):
        w(f"  place _ Item frame={item} stop x={x} y={y} sx={k:.3f} sy={k:.3f} noinput span={'2..10' if close else '10..10'}")


seal("zoom7")
w()


def cells(n, sym, at, k=1.0, size=50, prefix="q"):
    """Board n's pieces `sym` (`size` units, at scale k) centred at the places `at` (metres)."""
    for c, (x, z) in enumerate(at, 1):
        cx, cy = centred(n, x, z, size, k)
        scale = f" sx={k:.2f} sy={k:.2f}" if k != 1 else ""
        w(f"  place {prefix}{c} {sym} x={cx} y={cy}{scale} span=1..1")


# A board's recess (props.py's board face): 0.94 m by 0.62 m in the panel's middle.
w("# Frames: 1 the bronze piece, 2 the silver piece, 3 an empty cell.")
w("symbol Piece3 frames=3 autoplay=no shape=ellipse w=50 h=50 fill=#2B2116 line=#8C8170 linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=5 y=5 w=40 h=40 fill=#E0A050 shade=#8A4E1A line=#4A2E18 linewidth=2 noinput")
w("  frame 2")
w("    shape _ ellipse x=5 y=5 w=40 h=40 fill=#F0F0F0 shade=#8A8A9A line=#3A3A4A linewidth=2 noinput")
clip_head("Board8", 8, frames=2)
cells(8, "Piece3", [(-0.31, PANEL_MID + 0.15), (0, PANEL_MID + 0.15), (0.31, PANEL_MID + 0.15), (0, PANEL_MID - 0.15)])
w()
w("# Tiles: 1 sun, 2 moon, 3 star, 4 the hole. The board's clue row shows them in order.")
w("symbol Tile4 frames=4 autoplay=no shape=rect w=70 h=70 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 "
  "linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=13 y=13 w=44 h=44 fill=#FFD040 shade=#F2A33A noinput")
w("  frame 2")
w("    shape _ ellipse x=13 y=13 w=44 h=44 fill=#D8E8FF noinput")
w("    shape _ ellipse x=25 y=13 w=44 h=44 fill=#2B3A5A noinput")
w("  frame 3")
w("    shape _ poly x=13 y=13 points=22,0;27,15;43,15;30,25;35,40;22,31;9,40;14,25;1,15;17,15 fill=#7FD8F0 "
  "shade=#3C64B4 noinput")
w("  frame 4")
w("    shape _ rect x=0 y=0 w=70 h=70 radius=6 fill=#15110D noinput")
clip_head("Board9", 9, frames=2)
cells(9, "Tile4", [(x, PANEL_MID + z) for z in (0.15, -0.15) for x in (-0.16, 0.16)], 0.85, 70)
w()
w("# Pictures: 1 sun, 2 moon, 3 star, 4 eye. The board's clue row shows them in order.")
w("symbol Pic4 frames=4 autoplay=no shape=rect w=60 h=60 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 "
  "linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=10 y=10 w=40 h=40 fill=#FFD040 shade=#F2A33A noinput")
w("  frame 2")
w("    shape _ ellipse x=10 y=10 w=40 h=40 fill=#D8E8FF noinput")
w("    shape _ ellipse x=20 y=10 w=40 h=40 fill=#2B3A5A noinput")
w("  frame 3")
w("    shape _ poly x=10 y=10 points=20,0;25,14;39,14;28,22;32,36;20,28;8,36;12,22;1,14;15,14 fill=#7FD8F0 "
  "shade=#3C64B4 noinput")
w("  frame 4")
w("    shape _ ellipse x=8 y=18 w=44 h=24 fill=#F4E6C0 line=#2B2116 linewidth=2 noinput")
w("    shape _ ellipse x=22 y=22 w=16 h=16 fill=#2E9C74 noinput")
clip_head("Board10", 10, frames=2)
PICS10 = SPEC.board(10)["places"]
cells(10, "Pic4", [((i - (PICS10 - 1) / 2) * 0.29, PANEL_MID + 0.14) for i in range(PICS10)], 0.8, 60)
cells(10, "Two", [(x, PANEL_MID - 0.17) for x in (-0.22, 0.22)][:SPEC.board(10)["buttonCount"]], size=44, prefix="n")
w()
clip_head("Board11", 11, frames=2)
PICS11 = SPEC.board(11)["places"]
cells(11, "Pic4", [((i - (PICS11 - 1) / 2) * 0.23, PANEL_MID) for i in range(PICS11)], 0.7, 60)
w()
PUZ_SYM = {2: "Lock2", 3: "Lever3Copy", 5: "Stones5", 6: "Winch6Copy", 7: "Seal7Copy", 8: "Board8", 9: "Board9",
           10: "Board10", 11: "Board11"}
SCENE_SYM = {2: "Lock2Copy"}
# The piece board shows its pieces on the hall's panel too.
BOARD_COPIES = {1: [8]}


def copies(label, name="puz{}", scale=1.0, extra="", indent="    "):
    """The copies of the close-ups' clips on scene `label`'s objects, each named `name` of its
    number; on a picture of the room `scale` of the stage, where `_` copies bound to nothing show
    the room as play finds it (their first frames), so the hall looks the same before play."""
    s = level_art.number(label, "main")
    for n in sorted(SPEC.copies().get(s, []) + BOARD_COPIES.get(s, [])):
        x, y, k, _ = level_art.render_clip_at(ART[label]["places"][f"zoom{n}"])
        w(f"{indent}place {name.format(n)} {SCENE_SYM.get(n, PUZ_SYM[n])} x={round(x * scale, 1):g} "
          f"y={round(y * scale, 1):g} sx={k * scale:.3f} sy={k * scale:.3f} noinput nochildinput{extra}")


w("symbol Movie frames=60 labels=a1:2,a2:60 autoplay=no shape=rect w=500 h=300 radius=10 fill=#1C2433 "
  "shade=#0B0E14 line=#C9A04A linewidth=2 mask")
w(f"  shape _ picture picture={level_art.render_picture('main1')} x=0 y=0 w=500 h=300 noinput")
copies("main1", "_", 500 / 800, indent="  ")
w("  place dia1 Caption x=170 y=250")
w()
# The vault's copies: the winch, and, faint on the panel it uncovers, the wound winch that panel
# waits for, until the winch is wound (frame 10).
winch("main3")
_wx, _wy, _wk, _ = level_art.render_clip_at(box_of(6, "main3"))
_px, _py, _pw, _ph = box_of(11, "main3")
(_lx, _ly), (_lw, _lh) = ART["main3.zoom6.filled"]["at"], ART["main3.zoom6.filled"]["size"]
_fit = min(_pw / _lw, _ph / _lh) * 0.9
w(f"  shape _ picture picture={level_art.render_picture('main3.zoom6.filled')} "
  f"x={(_px + (_pw - _lw * _fit) / 2 - _wx) / _wk:.1f} y={(_py + (_ph - _lh * _fit) / 2 - _wy) / _wk:.1f} "
  f"w={_lw * _fit / _wk:.1f} h={_lh * _fit / _wk:.1f} opacity=0.35 noinput span=1..9")
seal("main3")
lever("main1")
w()
# The vault's way out: frame 1 shut, bearing the seal it waits for (the four stones' marks, faint,
# on a plate); frame 2 open (the rendered layer).
DOOR = {d["view"]: d["clip"] for d in SPEC["doors"]}
DOOR_BOX = ART["main3"]["places"][DOOR["main3"]]
_dx, _dy, _dk, _dh = level_art.render_clip_at(DOOR_BOX)
w(f"symbol Door frames=2 autoplay=no shape=rect w={level_art.RENDER_UNITS} h={_dh} fill=#000000 alpha=0")
# A face that draws nothing takes no press: the door's press box is a place over it.
w(f"  place _ Place x=0 y=0 sx={level_art.RENDER_UNITS / 100:.2f} sy={_dh / 100:.2f} alpha=0")
w("  frame 1")
w(f"    shape _ rect x=36 y=120 w=228 h=80 radius=12 fill=#2B2116 line=#D8AE48 linewidth=3 noinput")
for i, item in enumerate(SEAL_ITEMS):
    seal_mark(w, item, 48 + 52 * i, 134, 48, faint=0.5)
w("  frame 2")
level_art.render_layer(w, ART, f"main3.{DOOR['main3']}.open", DOOR_BOX, indent="    ")
w()
# The neighbours a close-up's render holds at its edge, as they stand: the rooms' copies of the
# clips whose renders draw a state (the thrown lever beside the lock, the filled seal under the
# window board), each drawn as its own close-up renders it and cut to its box: the thrown lever's
# layer, lit from its own close-up's side, covered the lock's last drum. The board's copy draws no
# state.
COPIED = sorted(n for ns in SPEC.copies().values() for n in ns)
R.clips = set(COPIED)
BESIDE = {z: R.neighbours(z, [n for n in COPIED if R.changes(n)]) for z in ZOOMS if f"zoom{z}" in ART}


def copy_of(m):
    """The room's copy of clip m, named as the level names it (`{}` for its number)."""
    return SCENE_SYM.get(m, PUZ_SYM[m]).replace(str(m), "{}", 1)


def nb_of(m):
    return copy_of(m).replace("Copy", "Nb")


R.beside_copies(out, BESIDE, (0, 46, 724, 414), copy=copy_of, sym=nb_of, mask=True)
w()
# ---- The level timeline.
TITLE = "    place title TitleWord x=250 y={} noinput"
w("symbol Level2 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#1C2433 shade=#0B0E14 noinput")
# The hall behind the title, the story and the item views; each view has its own over it.
level_art.render_background(w, "main1", "room", " span=start..cong", indent="  ")
copies("main1", "_", extra=" span=start..intro", indent="  ")
w("  frame 1")
w("  frame add")


def heading():
    w("    shape _ rect x=240 y=50 w=320 h=44 radius=10 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
    w(TITLE.format(57))


level_art.title_frames(w, level_art.home_button(BTN), heading=heading)
w("  frame intro")
w(TITLE.format(40))
w("    place pr1 Movie x=150 y=80")
w("    place promoskip LangButton x=660 y=420")
w("  frame game")
# The scenes: each its rendered room, a place over each object where the render put it, the ways
# between the rooms, the items the scene shows once they lie free (at the foot of the object that
# gave them), and the copies of the close-ups' clips on their objects.
# The board whose solve lays each item free on the scene, by the flag that shows it.
GIVES = {b["solved"]: b["view"] for b in SPEC["skippable"]}
for room in plan.level_plan(SPEC.d):
    label = room["name"]
    s = level_art.number(label, "main")
    places = ART[label]["places"]
    level_art.render_scene(w, room, ART)
    for t in SPEC["views"][label]["showWhen"]:
        path = t["path"]
        if not path.startswith("obj"):
            continue
        f = level_art.number(path, "obj")
        x, y, bw, bh = places[GIVES[t["when"]]]
        w(f"    place {path} Item frame={f} stop x={x + bw // 2 - 22} y={y + bh + 4} hidden")
    copies(label)
    if s == 3:
        w(f"    place mcHint_{WINCH_HINT:02d} Hint x=680 y=400 hidden")
        # Until the window board is solved the seal's hot-spot is hidden and a tap on it does
        # nothing: the sign shown by the engine while the seal's copy waits (its `_unarmed`) says
        # what wakes it.
        # On the bare floor before the seal, clear of the winch, the seal and the door.
        w("    place puz7_unarmed SealAsleep x=255 y=370 noinput hidden")
    # Every object refuses an item let go on it in the room that it does not take, as up close: one
    # flying home alone read as "nothing here".
    zooms = [z for o in room["objects"] for z in [level_art.number(o["name"], "zoom")] if z]
    level_art.room_refusal_signs(w, SPEC, zooms, places, also=zooms, room=label)
# The close-ups: the rendered view, the way back, what lies there, the clip on its object and its
# machine, the hint, and the controls of the skippable boards and the challenges.
CLOSE_SYM = {3: "Lever3", 6: "Winch6", 7: "Seal7"}
# Where a close-up's hint button stands, where its view is bare: at the lock's, the corner held the
# hall's lever at the close-up's edge, and the button read as its knob.
HINT_AT = {2: (560, 414)}
# Where the items lying in a close-up stand (metres on its prop): in the niche, on the shelf.
LIES = {1: [(0.0, 1.2)], 4: [(-0.4, 1.36), (0.4, 1.36)]}
for z, row in ZOOMS.items():
    view = f"zoom{z}"
    w(f"  frame {view}")
    level_art.render_background(w, view, f"art_{view}")
    R.neighbour_copies(view, BESIDE.get(z, []), sym=nb_of)
    button("downbtn2", 20, 400, 70, 50, "< Back")
    for p, (x, m) in zip(row["pickUps"], LIES.get(z, [])):
        ix, iy = level_art.render_face(box_of(z), PROP[view], x, m)
        bx, by, k, _ = level_art.render_clip_at(box_of(z))
        w(f"    place {p['path']} Item frame={p['item']} stop x={round(bx + ix * k - 22)} y={round(by + iy * k - 22)}")
    if z == 1:
        w("    place keeper Keeper x=300 y=300")
    if z in PUZZLES or z in SKIPS:
        x, y, k, _ = level_art.render_clip_at(box_of(z))
        w(f"    place puz{z} {CLOSE_SYM.get(z, PUZ_SYM[z])} x={x} y={y} sx={k:.3f} sy={k:.3f}")
    lock = PUZZLES.get(z, {}).get("lock")
    if lock and lock["button"]:
        # Under the panel, on its sill: beside it stands the hall's lever.
        w(f"    place {lock['button']} Lock x=370 y=398")
        w(f"    place puz{z}_unarmed LockAsleep x=250 y=352 noinput")
    if PUZZLES.get(z, {}).get("taps"):
        w(f"    place puz{z}_unarmed StonesAsleep x=240 y=400 noinput")
    for h in row["hints"]:
        w(f"    place {h['path']} Hint x={HINT_AT.get(z, (680, 400))[0]} y={HINT_AT.get(z, (680, 400))[1]}")
    if z == 6:
        w(f"    place mcHint_{WINCH_HINT:02d} Hint x=680 y=400 hidden")
    if z in SKIPS:
        if z == 11:
            w(f"    place puz{z}_unarmed SwapAsleep x=160 y=412 noinput")
        w("    place skip_btn LangButton x=596 y=80")
        button("reset_btn", 611, 130, 90, 36, "Reset")
        w(f"    place mcVideo_{SKIPS[z]['video']:02d} Video x=611 y=180")
    if z in CHALLENGES:
        level_art.challenge_parts(w, "Offer", (200, 150), (330, 48), "h=24 size=16 colour=#F2A33A align=center bold")
# The item views, each closed by its button: over a plain dark ground, since they open in every room
# and the hall behind them showed in the library and the vault too.
VIEW_SYM = {"iner1": ("in1", "Paper", 150), "iner2": ("in2", "NotePages", 120)}
for e in SPEC["examine"]:
    clip, sym, y = VIEW_SYM[e["view"]]
    w(f"  frame {e['view']}")
    w("    shape _ rect x=0 y=0 w=800 h=480 fill=#1C2433 shade=#0B0E14 noinput")
    button("closeBtn", 640, 50, 80, 40, "Close")
    w(f"    place {clip} {sym} x=280 y={y}")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_plain(w, 2, SPEC['examine'][-1]['view'], 50)
# Each goal plate clear of the neighbours the close-up shows at its edges.
level_art.board_goals(SPEC, out, avoid={z: level_art.render_neighbours(ART, f"zoom{z}") for z in ZOOMS})
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
# An item a target does not take shows that target refusing it.
level_art.refusal_signs(out, SPEC, 2, locks=True)
# The winch's, gear first, then crank: each sign a clip whose frame 1 names the gear and frame 2 the
# crank (the level's code shows the crank's once the gear is on).
assert len({level_art.unarmed_height(t) for t in WINCH_TAKES}) == 1, "the winch's two signs stand alike"
level_art.staged_takes_signs(out, 2, "puz6", "Winch", WINCH_TAKES)
# The completion panel stands over the vault, where the level ended, as it was left: the door
# open, the winch wound, the seal filled (the hall behind it read as the level starting over).
_at = {}
for _ln in out[out.index("  frame main3") + 1:]:
    if _ln.startswith("  frame "):
        break
    _m = re.match(r"    place (exitDoor|puz6|puz7) (\S+) (x=\S+ y=\S+ sx=\S+ sy=\S+)", _ln)
    if _m:
        _at[_m.group(1)] = _m.groups()[1:]
_cong = out.index("  frame cong")
out[_cong + 1:_cong + 1] = [
    f"    shape _ picture picture={level_art.render_picture('main3')} x=0 y=0 w=800 h=480 noinput"] + [
    f"    place _ {sym} {at} frame={2 if name == 'exitDoor' else 10} stop noinput nochildinput"
    for name, (sym, at) in sorted(_at.items())]
assert level_art.where_signs(out, WHERE) == set(WHERE), set(WHERE) - level_art.where_signs(out, WHERE)
level_art.package_end(w, out)
OWN = {
    "Level2.title": named_title(2, ["The Sunken Archive", "الأرشيف الغارق", "Det sunkne arkiv",
                                    "Les archives englouties", "Das versunkene Archiv", "Το βυθισμένο αρχείο", "L'archivio sommerso", "沈んだ書庫",
                                    "가라앉은 기록관", "Arkib Tenggelam", "Zatopione archiwum", "O arquivo submerso",
                                    "Затонувший архив", "El archivo sumergido", "Det sjunkna arkivet", "Batık Arşiv",
                                    "Kho lưu trữ chìm"]),
    "NotePages.saying": ["The stones speak", "الحجارة تتكلم", "Stenene taler", "Les pierres parlent",
                         "Die Steine sprechen", "Οι πέτρες μιλούν", "Le pietre parlano", "石が語る", "돌이 말한다",
                         "Batu-batu berbicara", "Kamienie mówią", "As pedras falam", "Камни говорят",
                         "Las piedras hablan", "Stenarna talar", "Taşlar konuşur", "Những viên đá lên tiếng"],
}
# Each offer names its fee, its limit and its prize.
OWN.update(offer_captions(SPEC["challenges"]))
OWN["Offer.ignore_btn"] = PLAY_FREE
# The story before play tells the start: the ending's line stood here.
OWN["Movie.dia1"] = ["Find the four seal stones and open the vault door!",
                     "اعثر على أحجار الختم الأربعة وافتح باب القبو!",
                     "Find de fire seglsten og åbn hvælvingens dør!",
                     "Trouvez les quatre pierres du sceau et ouvrez le caveau !",
                     "Finde die vier Siegelsteine und öffne das Gewölbe!",
                     "Βρες τις τέσσερις πέτρες της σφραγίδας και άνοιξε τον θόλο!",
                     "Trova le quattro pietre del sigillo e apri la cripta!",
                     "封印の石を四つ見つけ、地下室の扉を開けよう！",
                     "봉인석 네 개를 찾아 금고 문을 여세요!",
                     "Cari empat batu meterai dan buka pintu bilik kebal!",
                     "Znajdź cztery kamienie pieczęci i otwórz kryptę!",
                     "Encontre as quatro pedras do selo e abra a cripta!",
                     "Найдите четыре камня печати и откройте хранилище!",
                     "¡Encuentra las cuatro piedras del sello y abre la cripta!",
                     "Hitta de fyra sigillstenarna och öppna valvet!",
                     "Dört mühür taşını bul ve mahzeni aç!",
                     "Hãy tìm bốn viên đá niêm phong và mở cửa hầm!"]
OWN["LockAsleep"] = ["Locked: open the clue paper first.", "مقفل: افتح ورقة الدليل أولًا.",
                     "Låst: åbn ledetrådspapiret først.", "Verrouillé : ouvrez d'abord le papier-indice.",
                     "Gesperrt: öffne zuerst den Hinweiszettel.", "Κλειδωμένο: άνοιξε πρώτα το χαρτί.",
                     "Bloccato: apri prima il foglio dell'indizio.", "ロック中：先に手がかりの紙を開こう。",
                     "잠김: 먼저 단서 종이를 펼치세요.", "Berkunci: buka kertas petunjuk dahulu.",
                     "Zablokowane: najpierw otwórz kartkę.", "Trancado: abra primeiro o papel da pista.",
                     "Заперто: сначала разверните бумагу.", "Bloqueado: primero abre el papel de la pista.",
                     "Låst: öppna ledtrådspappret först.", "Kilitli: önce ipucu kâğıdını aç.",
                     "Đã khóa: hãy mở tờ giấy manh mối trước."]
OWN["StonesAsleep"] = ["Asleep: read both pages of the note first.", "نائم: اقرأ صفحتي الملاحظة أولًا.",
                       "Sover: læs først begge sider af sedlen.", "Endormi : lisez d'abord les deux pages de la note.",
                       "Schläft: lies zuerst beide Seiten der Notiz.", "Κοιμάται: διάβασε πρώτα και τις δύο σελίδες.",
                       "Dorme: leggi prima le due pagine del biglietto.", "眠っている：先にメモを2ページとも読もう。",
                       "잠들어 있음: 먼저 쪽지 두 쪽을 읽으세요.", "Tidur: baca kedua-dua halaman nota dahulu.",
                       "Uśpione: najpierw przeczytaj obie strony notatki.",
                       "Adormecido: leia primeiro as duas páginas do bilhete.",
                       "Спит: сначала прочтите обе страницы записки.", "Dormido: primero lee las dos páginas de la nota.",
                       "Sover: läs först lappens båda sidor.", "Uyuyor: önce notun iki sayfasını da oku.",
                       "Đang ngủ: hãy đọc cả hai trang ghi chú trước."]
OWN["SealAsleep"] = ["The seal wakes once the window board is solved.", "يستيقظ الختم عند حلّ لوحة النافذة.",
                     "Seglet vågner, når vinduets tavle er løst.", "Le sceau s'éveille quand la fenêtre est résolue.",
                     "Das Siegel erwacht, wenn die Fenstertafel gelöst ist.",
                     "Η σφραγίδα ξυπνά όταν λυθεί το παράθυρο.", "Il sigillo si sveglia quando la finestra è risolta.",
                     "窓の盤を解くと封印が目覚める。", "창문 판을 풀면 봉인이 깨어납니다.",
                     "Meterai bangun apabila papan tingkap selesai.", "Pieczęć budzi się po rozwiązaniu okna.",
                     "O selo desperta quando a janela é resolvida.", "Печать проснётся, когда окно будет решено.",
                     "El sello despierta al resolver la ventana.", "Sigillet vaknar när fönstertavlan är löst.",
                     "Pencere tahtası çözülünce mühür uyanır.", "Dấu niêm phong thức dậy khi bảng cửa sổ được giải."]
OWN["SwapAsleep"] = [t.format(room=r.format(SWAP_WAKES_IN[0])) for t, r in zip([
    "Not ready: put the gear and the crank on the winch in {room}.",
    "غير جاهز: ضع الترس والمقبض على الرافعة في {room}.",
    "Ikke klar: sæt tandhjulet og håndsvinget på spillet i {room}.",
    "Pas prêt : posez l'engrenage et la manivelle sur le treuil ici : {room}.",
    "Noch nicht bereit: Setz Zahnrad und Kurbel an die Winde in {room}.",
    "Δεν είναι έτοιμο: βάλε το γρανάζι και τη μανιβέλα στο βαρούλκο εδώ: {room}.",
    "Non è pronto: metti l'ingranaggio e la manovella sull'argano qui: {room}.",
    "まだ使えない：{room}の巻き上げ機に歯車とハンドルを付けよう。",
    "아직 안 됩니다: {room}의 권양기에 톱니바퀴와 손잡이를 끼우세요.",
    "Belum sedia: pasang gear dan engkol pada win di {room}.",
    "Jeszcze nie: załóż koło zębate i korbę na kołowrót tu: {room}.",
    "Ainda não: ponha a engrenagem e a manivela no guincho em: {room}.",
    "Пока нельзя: поставьте шестерню и рукоять на лебёдку здесь: {room}.",
    "Aún no: pon el engranaje y la manivela en el torno de: {room}.",
    "Inte redo: sätt kugghjulet och veven på vinschen i {room}.",
    "Henüz değil: dişliyi ve kolu şuradaki vince tak: {room}.",
    "Chưa được: lắp bánh răng và tay quay vào tời ở {room}."], caption_blocks.ROOM)]
OWN.update(UNARMED_TEXTS)
OWN["Level2.backbtn"] = START
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, blocks(sys.argv[1]), OWN)))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(2)) + "\n")
