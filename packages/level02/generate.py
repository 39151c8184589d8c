#!/usr/bin/env python3
"""Level 2's art: the sunken archive."""
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from functools import partial  # noqa: E402
from caption_blocks import START, blocks, named_title, table, worded  # noqa: E402

SPEC, CAPS, _ = level_art.opening(2)
NITEMS = len(CAPS) - 1
# Each item's icon, by a short name of the item.
WORD = {"SealPiece": "Seal", "CluePaper": "Clue", "OilFlask": "Oil", "Gear": "Gear", "Note": "Note",
        "Crank": "Crank"}
ICON = {"Seal": "StIconStone", "Clue": "StIconScroll", "Oil": "StIconFlask", "Gear": "StIconWheel",
        "Note": "StIconScroll", "Crank": "StIconTool"}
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
out = []


def w(s=""):
    out.append(s)


button = partial(level_art.button, w)


w("# Level 2 package: the sunken archive. Placeholder art for every label, child, frame count, frame")
w("# label and sound the level's controller uses.")
w("#   main1 hall:    zoom1 clue paper, zoom2 wheel lock, zoom3 rusted lever, zoom8 piece board")
w("#   main2 library: zoom4 shelf (flask, note), zoom5 stone buttons, zoom9 tile slide (moves),")
w("#                  zoom10 turning rings (timed)")
w("#   main3 vault:   zoom6 winch, zoom11 swap board, zoom7 door seal; exitDoor leads to the end")
w("# Items: 1-3 and 9 seal pieces, 4 clue paper, 5 oil flask, 6 gear, 7 note, 8 crank.")
w("package Cryptwork2 level=2 root=LevelTop")
w("use StRoom StDoorway StDoor StNiche StChest StPedestal StPanel StLever StTorch StPillar")
w("use StIconStone StIconScroll StIconWheel StIconTool StIconFlask StIconCoin " + " ".join(level_art.USED_WORDS))
w()
for s in ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80",
          "slide tone=300 ms=200", "bgloop tone=176 ms=2000 volume=0.3"]:
    w("sound " + s)
w()
level_art.screen_symbols(w)
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, [WORD.get(c, c) for c in CAPS], ICON, None, marks=MARKS)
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
w("# The hint lamp.")
w("symbol Hint class=playcopy_466 autoplay=no shape=ellipse w=40 h=40 fill=#FFE08A shade=#F2A33A line=#9A6A2C "
  "linewidth=2")
w("  shape _ rect x=14 y=30 w=12 h=8 radius=2 fill=#6A5336 noinput")
w("# Watch a video for the solution: a screen with a play sign; its caption inside.")
w("symbol Video class=Symbol2copy2_612 autoplay=no shape=rect w=90 h=72 radius=8 fill=#7A2E2E shade=#4A1A1A "
  "line=#F0D080 linewidth=1")
w("  shape _ poly x=38 y=8 points=0,0;16,10;0,20 fill=#F4E6C0 noinput")
w("  place txt SmallLang x=0 y=38")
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
w("# The vault's way out: frame 1 shut, frame 2 open.")
w("symbol Door frames=2 autoplay=no shape=rect w=120 h=200 radius=6 fill=#8C8170 shade=#5A5044 line=#2E2820 "
  "linewidth=3")
w("  frame 1")
w("    place _ StDoor x=10 y=14 noinput")
# While shut the door bears the seal it waits for: the four stones' marks, faint, on a plate.
w("    shape _ rect x=14 y=52 w=92 h=32 radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
for i, item in enumerate(SEAL_ITEMS):
    seal_mark(w, item, 20 + 21 * i, 59, 18, faint=0.5)
w("  frame 2")
w("    shape _ rect x=10 y=14 w=100 h=186 fill=#15110D shade=#3A2E22 noinput")
w("    shape _ poly x=10 y=14 points=0,0;24,10;24,186;0,186 fill=#7A4C28 noinput")
w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116 line=#F2A33A linewidth=2")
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
w("  text code x=40 y=60 w=160 h=36 size=26 colour=#2B2116 align=center bold noinput on=10 "
  f"\"{level_art.answer(PUZZLES[2])}\"")
w()


def rewards(n, x=20, y=150):
    for f in PUZZLES[n]["rewards"]:
        w(f"  place obj{f} Item frame={f} stop x={x} y={y} on=10")


def close_up(sym, frames=10, labels=""):
    w(f"symbol {sym} frames={frames}{labels} autoplay=no shape=rect w=300 h=220 {PANEL}")


close_up("Lock2", labels=" labels=a1:2")
w(f"  place q1..q{PUZZLES[2]['lock']['wheels']} Wheel x=30 y=40 dx=60 span=1..1")
rewards(2)
w()
w("# The stiff lever on its plate: upright and rusted in its slot until oiled (frame 2 on), then")
w("# thrown down, the gear it held free.")
close_up("Lever3")
w("  shape _ rect x=130 y=40 w=40 h=110 radius=8 fill=#2B2116 shade=#15110D noinput")
w("  shape _ rect x=144 y=24 w=12 h=100 radius=4 fill=#8C8170 shade=#4A4136 noinput span=1..1")
w("  shape _ ellipse x=136 y=10 w=28 h=28 fill=#B23A3A shade=#6A1E1E line=#2B2116 linewidth=2 noinput span=1..1")
for x, y in ((146, 70), (152, 96), (145, 110)):
    w(f"  shape _ ellipse x={x} y={y} w=8 h=6 fill=#9A4E1A noinput span=1..1")
w("  shape _ poly x=144 y=124 points=3,-3;9,7;95,-35;89,-45 fill=#8C8170 shade=#4A4136 noinput span=2..10")
w("  shape _ ellipse x=222 y=70 w=28 h=28 fill=#B23A3A shade=#6A1E1E line=#2B2116 linewidth=2 noinput span=2..10")
w("  shape _ ellipse x=140 y=116 w=20 h=20 fill=#4A4136 line=#2B2116 linewidth=2 noinput")
rewards(3)
w()
close_up("Stones5")
w(f"  place q1..q{len(PUZZLES[5]['taps']['buttons'])} Two x=30 y=60 dx=60 span=1..1")
level_art.stone_numbers(w, len(PUZZLES[5]['taps']['buttons']), 30, 60, 60)
rewards(5)
w()
w("# Frame 1 bare, frame 2 with the gear in, 3-10 the crank winds the winch up.")


def winch(spans=True):
    """The winch: the drum with its rope on two posts, the bare axle at its end where the gear
    goes, the crank on the gear. With `spans` each part shows from the frame it comes in, and what
    the winch waits for stands faint in its place until then: the gear on the axle (frame 1), the
    crank on the gear (frame 2). Without, the winch stands whole and wound."""
    def on(span):
        return f" span={span}" if spans else ""
    w("  shape _ rect x=40 y=40 w=20 h=140 radius=4 fill=#4A2E18 noinput")
    w("  shape _ rect x=200 y=40 w=20 h=140 radius=4 fill=#4A2E18 noinput")
    w("  shape _ rect x=56 y=70 w=148 h=70 radius=14 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2 noinput")
    for k in range(6):
        w(f"  shape _ rect x={70 + 22 * k} y=72 w=6 h=66 fill=#C8B888 noinput")
    w("  shape _ ellipse x=226 y=93 w=24 h=24 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
    if spans:
        w("  place _ Item frame=6 stop x=216 y=83 alpha=0.35 noinput span=1..1")
        w("  shape _ rect x=236 y=103 w=40 h=8 radius=3 fill=#8C8170 opacity=0.35 noinput span=2..2")
        w("  shape _ ellipse x=266 y=96 w=20 h=20 fill=#7A4C28 line=#2E1C0E linewidth=2 opacity=0.35 noinput span=2..2")
    w(f"  place _ Item frame=6 stop x=216 y=83 noinput{on('2..10')}")
    w(f"  shape _ rect x=236 y=103 w=40 h=8 radius=3 fill=#8C8170 shade=#4A4136 noinput{on('3..10')}")
    w(f"  shape _ ellipse x=266 y=96 w=20 h=20 fill=#7A4C28 line=#2E1C0E linewidth=2 noinput{on('3..10')}")


close_up("Winch6", labels=" labels=geared:2,wind:3")
winch()
w("# The wound winch, drawn faint on the vault's panel that opens once the winch is wound.")
w("symbol WinchSign autoplay=no")
winch(False)
w()
w("# A seal stone's hollow on the seal.")
w("symbol Hollow autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 shade=#15110D line=#8C8170 linewidth=2")
close_up("Seal7")
# Each hollow bears its stone's mark, faint, until the stone is in (the engine shows it then).
for i, item in enumerate(SEAL_ITEMS):
    w(f"  place _ Hollow x={30 + 60 * i} y=40 noinput")
    seal_mark(w, item, 40 + 60 * i, 50, 24, "  ", faint=0.4, span="1..1")
level_art.filled_sockets(w, SEAL_ITEMS, 31, 41, 60, prefix="q", span="1..1")
for i, item in enumerate(SEAL_ITEMS):
    w(f"  place _ Item frame={item} stop x={30 + 60 * i} y=40 noinput span=2..10")
w()
# The vault's copy of the seal: its hollows stand empty, each with its faint mark, until the seal
# is whole; then all four stones sit in and it glows.
w("symbol Seal7Copy frames=10 autoplay=no")
for i, item in enumerate(SEAL_ITEMS):
    w(f"  place _ Hollow x={30 + 60 * i} y=40 noinput")
    seal_mark(w, item, 40 + 60 * i, 50, 24, "  ", faint=0.4, span="1..9")
    w(f"  place _ Item frame={item} stop x={30 + 60 * i} y=40 noinput on=10")
w("  shape glow rect x=20 y=96 w=240 h=16 radius=6 fill=#2E9C74 opacity=0.5 noinput on=10")
w()


def cells(sym, places, at, prefix="q"):
    for c, (x, y) in zip(range(1, places + 1), at):
        w(f"  place {prefix}{c} {sym} x={x} y={y} span=1..1")


w("# Frames: 1 the bronze piece, 2 the silver piece, 3 an empty cell.")
w("symbol Piece3 frames=3 autoplay=no shape=ellipse w=50 h=50 fill=#2B2116 line=#8C8170 linewidth=2")
w("  frame 1")
w("    shape _ ellipse x=5 y=5 w=40 h=40 fill=#E0A050 shade=#8A4E1A line=#4A2E18 linewidth=2 noinput")
w("  frame 2")
w("    shape _ ellipse x=5 y=5 w=40 h=40 fill=#F0F0F0 shade=#8A8A9A line=#3A3A4A linewidth=2 noinput")
w(f"symbol Board8 frames=2 autoplay=no shape=rect w=300 h=220 {PANEL}")
cells("Piece3", SPEC.board(8)["places"], [(20, 40), (120, 40), (220, 40), (120, 140)])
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
w(f"symbol Board9 frames=2 autoplay=no shape=rect w=200 h=200 {PANEL}")
cells("Tile4", SPEC.board(9)["places"], [(20, 20), (110, 20), (20, 110), (110, 110)])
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
w(f"symbol Board10 frames=2 autoplay=no shape=rect w=320 h=200 {PANEL}")
w(f"  place q1..q{SPEC.board(10)['places']} Pic4 x=20 y=20 dx=75 span=1..1")
cells("Two", SPEC.board(10)["buttonCount"], [(60, 120), (200, 120)], "n")
w()
w(f"symbol Board11 frames=2 autoplay=no shape=rect w=320 h=120 {PANEL}")
w(f"  place q1..q{SPEC.board(11)['places']} Pic4 x=20 y=30 dx=75 span=1..1")
w()
w("symbol Movie frames=60 labels=a1:2,a2:60 autoplay=no shape=rect w=500 h=300 radius=10 fill=#1C2433 "
  "shade=#0B0E14 line=#C9A04A linewidth=2 mask")
w("  place _ StRoom x=0 y=0 sx=0.625 sy=0.52 noinput")
w("  place _ StDoorway x=205 y=40 sx=0.65 sy=0.65 noinput")
w("  place _ StTorch x=120 y=70 noinput")
w("  place _ StTorch x=350 y=70 noinput")
w("  place dia1 Caption x=170 y=250")
w()

# The archive under the sea: sea-green boards, water over the floor.
level_art.room_symbols(w, "sunken")

BACK, ON = (20, 400, 80, 50, "< back"), (590, 432, 90, 44, "on >")
SCENES = {
    1: (["    place _ Hall x=0 y=0 noinput", "    place _ StTorch x=30 y=120 noinput", "    place _ StTorch x=690 y=120 noinput",
         "    place zoom1 StNiche x=40 y=150", "    place zoom2 StPanel x=150 y=90 sx=0.7 sy=0.7",
         "    place zoom3 StLever x=330 y=240", "    place zoom8 StPanel x=380 y=90 sx=0.7 sy=0.7",
         "    place _ StDoorway x=560 y=120 noinput"], [("main2", ON)], [400], [2, 3, 8]),
    2: (["    place _ Hall x=0 y=0 noinput", "    place zoom4 StChest x=30 y=280", "    place zoom5 StPanel x=160 y=90 sx=0.7 sy=0.7",
         "    place zoom9 StPanel x=290 y=90 sx=0.7 sy=0.7", "    place zoom10 StPanel x=420 y=90 sx=0.7 sy=0.7",
         "    place _ StDoorway x=560 y=120 noinput"], [("main1", BACK), ("main3", ON)], [290, 400], [5]),
    3: (["    place _ Hall x=0 y=0 noinput", "    place _ StPillar x=440 y=0 noinput", "    place _ StPillar x=630 y=0 noinput",
         "    place zoom6 StPedestal x=40 y=140", "    place zoom11 StPanel x=150 y=90 sx=0.7 sy=0.7",
         "    place zoom7 StNiche x=290 y=150"], [("main2", BACK)], [], [6, 7]),
}
# The vault's copy of the winch also bears, faint on the panel beside it, the wound winch that
# panel waits for, until the winch is wound (frame 10).
VAULT = {m.group(1): (int(m.group(3)), int(m.group(4)), float(m.group(5) or 1), m.group(2)) for line in SCENES[3][0]
         for m in [re.match(r"\s*place (zoom\d+) (\S+) x=(\d+) y=(\d+)(?: sx=([\d.]+))?", line)] if m}
_wx, _wy, _wk = level_art.room_copy_at(VAULT["zoom6"][:3], VAULT["zoom6"][3])
_px, _py, _pk = level_art.room_copy_at(VAULT["zoom11"][:3], VAULT["zoom11"][3])
w("symbol Winch6Copy frames=10 labels=geared:2,wind:3 autoplay=no")
winch()
w(f"  place _ WinchSign x={(_px - _wx) / _wk:.1f} y={(_py - _wy) / _wk:.1f} sx={_pk / _wk:.3f} sy={_pk / _wk:.3f} "
  "alpha=0.35 noinput span=1..9")
w()
# ---- The level timeline.
TITLE = "    place title TitleWord x=250 y={} noinput"
w("symbol Level2 autoplay=no")
w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#1C2433 shade=#0B0E14 noinput")
w("  place room Near x=0 y=0 noinput span=start..cong")
w("  frame 1")
w("  frame add")


def heading():
    w("    place _ StDoorway x=330 y=120 noinput")
    w("    place _ StTorch x=250 y=150 noinput")
    w("    place _ StTorch x=520 y=150 noinput")
    w("    shape _ rect x=240 y=50 w=320 h=44 radius=10 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
    w(TITLE.format(57))


level_art.title_frames(w, level_art.home_button(BTN), heading=heading)
w("  frame intro")
w(TITLE.format(40))
w("    place pr1 Movie x=150 y=80")
w("    place promoskip LangButton x=660 y=420")
w("  frame game")
# The scenes: the hot-spots, each drawn as what it opens, the ways between the rooms, the items
# the scene shows once they lie free, and small copies of the close-ups' clips.
PUZ_SYM = {2: "Lock2", 3: "Lever3", 5: "Stones5", 6: "Winch6", 7: "Seal7", 8: "Board8", 9: "Board9", 10: "Board10",
           11: "Board11"}
# The scene's own copy where the close-up's clip would show what the scene cannot keep up to date.
COPY_SYM = {6: "Winch6Copy", 7: "Seal7Copy"}
DOOR = {d["view"]: d["clip"] for d in SPEC["doors"]}
for s, (spots, ways, item_x, copies) in SCENES.items():
    label = f"main{s}"
    w(f"  frame {label}")
    for line in spots:
        # A hot-spot is painted as its object with an invisible place over it.
        m = re.match(r"\s*place (zoom\d+) (\S+) x=(\d+) y=(\d+)(?: sx=([\d.]+))?", line)
        if m:
            level_art.room_spot(w, m.group(1), m.group(2), (int(m.group(3)), int(m.group(4)), float(m.group(5) or 1)))
        else:
            w(line)
    # The bare objects of one kind (main2's two board panels) each carry a sign of their own.
    bare = [(m.group(3), (int(m.group(4)), int(m.group(5)), float(m.group(6) or 1)), m.group(1)) for m in
            (re.match(r"\s*place (zoom(\d+)) (\S+) x=(\d+) y=(\d+)(?: sx=([\d.]+))?", line) for line in spots)
            if m and int(m.group(2)) not in copies]
    level_art.room_signs(w, bare)
    # Sea grass where the water came in.
    level_art.room_prop(w, "weed", 8, 372, 0.9)
    level_art.room_prop(w, "weed", 690, 366, 0.8)
    for name, (x, y, bw, bh, text) in ways:
        button(name, x, y, bw, bh, text)
    if label in DOOR:
        w(f"    place {DOOR[label]} Door x=500 y=100")
    # The items lying free on the scene: shown by its row once they are.
    lying = [t["path"] for t in SPEC["views"][label]["showWhen"] if t["path"].startswith("obj")]
    for path, x in zip(lying, item_x):
        f = level_art.number(path, "obj")
        w(f"    place {path} Item frame={f} stop x={x} y=160 hidden")
    # A close-up's clip shows its state on its object's face (at a lever's foot), taking no press.
    at = {m.group(1): (int(m.group(3)), int(m.group(4)), float(m.group(6) or 1), m.group(2)) for m in
          (re.match(r"\s*place (zoom\d+) (\S+) x=(\d+) y=(\d+)( sx=([\d.]+))?", line) for line in spots) if m}
    for n in copies:
        x, y, k, sym = at[f"zoom{n}"]
        if sym == "StLever":
            kc = 40 * k / 300
            cx, cy = level_art.room_on((x, y, k), level_art.room_size(sym), 300 * kc, 220 * kc, 0.5, 0.85)
        else:
            cx, cy, kc = level_art.room_copy_at((x, y, k), sym)
        w(f"    place puz{n} {COPY_SYM.get(n, PUZ_SYM[n])} x={cx} y={cy} sx={kc:.3f} sy={kc:.3f} noinput nochildinput")
# The close-ups: the way back, what lies there, the clip and its machine, the hint, and the
# controls of the skippable boards and the challenges.
AT = {8: (200, 90), 9: (200, 90), 10: (200, 90), 11: (200, 120)}
# What each hot-spot is drawn as in its scene: its close-up shows it large.
SPOT_SYM = {m.group(1): m.group(2) for spots, _, _, _ in SCENES.values() for line in spots
            for m in [re.match(r"\s*place (zoom\d+) (\S+)", line)] if m}
for z, row in ZOOMS.items():
    w(f"  frame zoom{z}")
    if f"zoom{z}" in SPOT_SYM and z not in SKIPS:
        if z in PUZZLES and not PUZ_SYM[z].startswith("Board"):
            # The clip's panel lies in its object's face, in register, the object round it.
            level_art.holding_in_view(w, SPOT_SYM[f"zoom{z}"], (*AT.get(z, (250, 130)), 300, 220))
        else:
            level_art.room_closeup(w, SPOT_SYM[f"zoom{z}"])
    button("downbtn2", 20, 400, 70, 50, "< Back")
    for i, p in enumerate(row["pickUps"]):
        w(f"    place {p['path']} Item frame={p['item']} stop x={360 if z == 1 else 300 + 120 * i} y=200")
    if z == 1:
        w("    place keeper Keeper x=300 y=300")
    if z in PUZZLES or z in SKIPS:
        x, y = AT.get(z, (250, 130))
        w(f"    place puz{z} {PUZ_SYM[z]} x={x} y={y}")
    lock = PUZZLES.get(z, {}).get("lock")
    if lock and lock["button"]:
        w(f"    place {lock['button']} Lock x=600 y=200")
    for h in row["hints"]:
        w(f"    place {h['path']} Hint x=680 y=400")
    if z in SKIPS:
        w("    place skip_btn LangButton x=560 y=80")
        button("reset_btn", 570, 130, 90, 36, "Reset")
        w(f"    place mcVideo_{SKIPS[z]['video']:02d} Video x=570 y=180")
    if z in CHALLENGES:
        level_art.challenge_parts(w, "Offer", (200, 150), (330, 48), "h=24 size=16 colour=#F2A33A align=center bold")
# The item views: the clue paper and the note, each closed by its button.
VIEW_SYM = {"iner1": ("in1", "Paper", 150), "iner2": ("in2", "NotePages", 120)}
for e in SPEC["examine"]:
    clip, sym, y = VIEW_SYM[e["view"]]
    w(f"  frame {e['view']}")
    button("closeBtn", 640, 50, 80, 40, "Close")
    w(f"    place {clip} {sym} x=280 y={y}")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_plain(w, 2, SPEC['examine'][-1]['view'], 50)
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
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
OWN["Level2.backbtn"] = START
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, blocks(sys.argv[1]), OWN)))
