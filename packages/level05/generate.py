#!/usr/bin/env python3
"""Level 5's art: the sealed crypt of seven rooms."""
import math
import re
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402

SPEC, CAP, _ = level_art.opening(5)
CAP = {k: c.strip() for k, c in enumerate(CAP[1:], start=1)}
NITEMS = len(CAP)
ICON = {"Symbol":"StIconSymbol","Towel":"StIconTowel","Woodpiece":"StIconPlank","Wheel":"StIconWheel",
 "Cluepaper":"StIconScroll","Key":"StIconKey","Ball":"StIconBall","Lever":"StIconTool",
 "Colorball":"StIconColorball","Button":"StIconButton","Feather":"StIconFeather"}

# ---- the level's content, as its description gives it
PUZZLES, GATE_ROWS, TARGETS = SPEC.puzzles(), SPEC.gates(), SPEC.sockets()
# Code locks: close-up -> answer (wheel frames).
LOCKS = {n: lock["answer"] for n, lock in SPEC.locks().items()}
LOCK_REWARDS = {n: PUZZLES[n]["rewards"] for n in LOCKS if PUZZLES[n]["rewards"]}
# Press-in-order panels: close-up -> (buttons, answer as button numbers, reward).
TAPS = {n: (len(t["buttons"]), [int(q) for q in t["answer"].split("q")[1:]], PUZZLES[n]["rewards"])
        for n, t in SPEC.taps().items()}
# Clips played by a dropped item: close-up -> rewards.
DROPS = {n: PUZZLES[n]["rewards"] for n in SPEC.drop_targets()}
# Socket groups: close-up -> (sockets, reward, what they take); the gate 31's are drawn apart.
SOCKETS = {n: (len(t["sockets"]), PUZZLES[n]["rewards"], CAP[t["items"][0]]) for n, t in TARGETS.items()
           if n not in GATE_ROWS}
# Gates of the skippable puzzles: clip -> (close-up, puzzle hot-spot in frame 1 or None, reward);
# the gate of zoom53 shows no way to its puzzle.
GATES = {f"puz{n}": (n, None if n == 53 else g["puzzle"], g["rewards"][0]) for n, g in GATE_ROWS.items()
         if n not in TARGETS}
# Loose pick-ups on close-ups: close-up -> item.
PICKS = SPEC.lying()
# Hint buttons: close-up -> hint number (those of 31 and 33 are shown by the level's own code).
HINTS = {z: level_art.number(h, "mcHint_") for z, h in SPEC.hint_buttons().items()}
HINTS.update({31: 18, 33: 26})
NHINTS = SPEC.hint_numbers()[-1]
# One-time jumps lead on; the forward button lies in the clip's solved last frame.
FORWARD = {10:"main2",17:"main4",32:"main5",33:"main6",35:"main6",62:"main7",40:"main6"}
# Clues: what a view shows (digits on a plate, the answer of a lock); zoom11 shows the first half
# of lock 12's code, the paper of iner2 the second.
CLUES = {z: text.replace(" ", "") for z, text in SPEC.clues().items()}
CLUES[11] = CLUES[11][:2]
# What each piece of a code shared between places gives: the views that share a lock's clue
# (zoom23 and zoom24 lock 25's), zoom11 and iner2's paper (lock 12's), zoom45's altar and zoom54's
# sockets (lock 57's, from the plates below).
PART = level_art.shared_parts(SPEC.clues(numbered=True))
PART[11], PAPER_PART = level_art.code_parts([CLUES[11], "".join(map(str, LOCKS[12][2:]))])
PLATE_PART = dict(zip((45, 54), level_art.code_parts(["14", "23"])))

# Scenes: hot-spots as (name, style object), item pictures over hot-spots, copies of clips,
# navigation (name, where: left | right | back).
SCENES = {
 1: ("The sealed gate", [("zoom1","panel"),("zoom2","chest"),("zoom3","pedestal"),("zoom4","niche"),
     ("zoom5","chest"),("zoom6","niche"),("zoom7","chest"),("zoom8","panel"),("zoom9","chest"),
     ("zoom10","panel")], {2:"zoom4",4:"zoom6"}, ["puz2","puz3","puz5","puz7","puz9","puz10"], []),
 2: ("The wheel hall", [("zoom11","panel"),("zoom12","chest"),("zoom13","pedestal"),("zoom14","chest"),
     ("zoom15","panel"),("zoom16","panel"),("zoom17","door")], {},
     ["puz12","puz13","puz14","puz16","puz17"], [("bmain1","back"),("dmain3","right")]),
 3: ("The towel shrine", [("zoom18","niche"),("zoom19","pedestal"),("zoom20","panel"),("zoom22","chest")],
     {9:"zoom18"}, ["puz19","puz21","puz22"], [("main2","back")]),
 4: ("The iron chamber", [("zoom23","panel"),("zoom24","panel"),("zoom25","chest"),("zoom26","panel"),
     ("zoom27","niche"),("zoom28","chest"),("zoom29","panel"),("zoom30","chest"),("zoom32","door"),
     ("zoom33","door"),("zoom43","niche"),("zoom57","chest"),("zoom62","pedestal"),("zoom63","panel"),
     ("zoom64","panel")], {16:"zoom27",36:"zoom43"},
     ["puz25","puz26","puz28","puz30","puz31","puz32","puz33","puz57","puz62"], [("main2","back")]),
 5: ("The ball gallery", [("zoom34","niche"),("zoom35","door"),("zoom36","niche"),("zoom37","pedestal"),
     ("zoom38","chest"),("zoom39","panel"),("zoom40","chest"),("zoom41","panel"),("zoom44","pedestal"),
     ("zoom45","chest"),("zoom52","niche")], {22:"zoom34",20:"zoom36"},
     ["puz37","puz38","puz39","puz40","puz41","puz44","puz45"], [("main4","back")]),
 6: ("The wood workshop", [("zoom42","panel"),("zoom46","niche"),("zoom47","panel"),("zoom48","chest"),
     ("zoom49","panel"),("zoom50","pedestal"),("zoom51","panel"),("zoom53","chest"),("zoom54","panel")],
     {31:"zoom46"}, ["puz48","puz49","puz50","puz51","puz53","puz54"], [("main5","back"),("main4","left")]),
 7: ("The feather altar", [("zoom55","panel"),("zoom56","chest"),("zoom60","pedestal"),("zoom61","niche")],
     {38:"zoom61"}, ["puz56","puz58","puz60"], [("main4","back")]),
}
# What each kind of hot-spot may be drawn as; a room shows the one it shows least so far.
LOOKS = {"panel": ["StPanel", "SpotCarving", "SpotMural", "SpotTablet"], "chest": ["StChest", "SpotCoffer", "SpotCabinet"],
         "niche": ["StNiche", "SpotShelf"], "pedestal": ["StPedestal", "SpotAltar"], "door": ["StDoor"]}
SYM = {}
for _, spots, _, _, _ in SCENES.values():
    used = {}
    for name, kind in spots:
        SYM[name] = level_art.room_pick(LOOKS[kind], used)

out = []
def w(s=""): out.append(s)

BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
CARVED = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"

level_art.package_notes(w, """\
Level 5 package: the sealed crypt of seven rooms. Drawn in the shared style; every label, child,
frame count, frame label and sound the level's controller names.
  main1 the sealed gate, main2 the wheel hall, main3 the towel shrine, main4 the iron chamber,
  main5 the ball gallery, main6 the wood workshop, main7 the feather altar; promo the story.
Written by the generator beside this file (generate.py); edit that and re-run it.""")
level_art.package_uses(w, 5, "StDoorway StTorch StPillar StNiche StChest StPedestal StPanel StDoor StIconCoin "
                             "StIconScroll StIconSymbol StIconGem StIconWheel StIconBall StIconKey StIconTool "
                             "StIconTowel StIconPlank StIconButton StIconFeather StIconColorball",
                             ["bgloop tone=200 ms=2000 volume=0.3", "voice5 tone=220 ms=4000 volume=0.5"])
HINT_PICS, HINT_WORDS = level_art.hint_panel(SPEC, CAP, ICON, NHINTS)
level_art.parchment_symbols(w, HINT_PICS, BTN)

from functools import partial
item_frames = partial(level_art.item_frames, w, caps=CAP, icons=ICON, nitems=NITEMS)
level_art.inventory(w, item_frames, slots=34, item=46)
w("symbol Hint tag=HintButton autoplay=no shape=ellipse w=40 h=40 fill=#FFE08A shade=#F2A33A line=#9A6A2C linewidth=2")
w("  shape _ rect x=14 y=30 w=12 h=8 radius=2 fill=#6A5336 noinput")
w("symbol Video tag=VideoButton autoplay=no shape=rect w=90 h=72 radius=8 fill=#7A2E2E shade=#4A1A1A line=#F0D080 linewidth=1")
w("  shape _ poly x=38 y=8 points=0,0;16,10;0,20 fill=#F4E6C0 noinput")
w("  place txt SmallLang x=0 y=38")
# A stone button: frame 1 up, frame 2 pressed in.
w("symbol Two frames=2 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
w("  shape _ poly x=12 y=12 points=10,0;20,10;10,20;0,10 fill=#2E9C74 noinput on=1")
w("  shape _ rect x=3 y=3 w=38 h=38 radius=5 fill=#4A4136 noinput on=2")
w("  shape _ poly x=12 y=12 points=10,0;20,10;10,20;0,10 fill=#3FC08E noinput on=2")
w("symbol Lit autoplay=no shape=rect w=20 h=20 radius=4 fill=#F2A33A line=#2E2820 linewidth=1")
w("symbol Dark autoplay=no shape=rect w=20 h=20 radius=4 fill=#4A4136 line=#2E2820 linewidth=1")
for kind in sorted(set(c for _,_,c in SOCKETS.values())):
    w(f"symbol Socket{kind} autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#D8AE48 linewidth=2")
    w(f"  place _ {ICON[kind]} x=2 y=2 noinput")
w("symbol EmptySocket autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 alpha=0.6 line=#8C8170 linewidth=2")
# A code wheel: a bronze drum showing its digit.
w("symbol Wheel frames=10 autoplay=no shape=rect w=40 h=50 radius=6 fill=#F0CC60 shade=#7A4E1A line=#3A2410 linewidth=2")
for f in range(1, 11):
    w(f"  text _ x=0 y=10 w=40 h=30 size=22 colour=#2B2116 align=center bold noinput on={f} \"{f % 10}\"")
w("symbol Lock frames=2 autoplay=no shape=rect w=60 h=44 radius=8 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2")
w("  shape _ ellipse x=24 y=10 w=12 h=14 fill=#2B2116 noinput on=1")
w("  shape _ rect x=27 y=20 w=6 h=14 fill=#2B2116 noinput on=1")
w("  shape _ rect x=14 y=16 w=32 h=8 radius=3 fill=#2B2116 noinput on=2")
# The timed close-up zoom95 calls its offer's caption achive2, the move close-up zoom92 achive1.
OFFERS = SPEC.offers()
level_art.parchment_machines(w, 40, OFFERS)
w()

def plate(digits, x, y, on=None, name="_", shows=""):
    span = f" on={on}" if on else ""
    part = f" shows=\"{shows}\"" if shows else ""
    w(f"  place {name} Plate x={x} y={y} noinput{span}")
    w(f"  text clue x={x} y={y+12} w=200 h=36 size=26 colour=#2B2116 align=center bold noinput{span}{part} "
      f"\"{' '.join(digits)}\"")

def rewards(items, x0, y, on):
    for i, f in enumerate(items):
        w(f"  place obj{f} Item frame={f} stop x={x0+56*i} y={y} on={on}")

def forward(n, last, x=250, y=150):
    if n in FORWARD:
        w(f"  place {FORWARD[n]} StDoorway x={x} y={y} sx=0.4 sy=0.3 on={last}")

FRAMES = 10
PANEL = f"shape=rect w=340 h=240 {CARVED}"
# Close-up clips and their scene copies: the copy is a small picture of the same clip (closed on
# frame 1, open on its last frame), carrying only the hot-spots and passages the scene needs.
COPY = "shape=rect w=80 h=44 radius=6 fill=#4A4136 line=#2E2820 linewidth=2"
def copy_symbol(n, frames, labels, extra=None):
    lab = f" labels={labels}" if labels else ""
    w(f"symbol Puz{n}Copy frames={frames}{lab} autoplay=no {COPY}")
    w(f"  shape _ rect x=6 y=6 w=68 h=32 radius=4 fill=#8C8170 noinput on=1")
    w(f"  shape _ rect x=6 y=6 w=68 h=32 radius=4 fill=#D8AE48 noinput on={frames}")
    if extra: extra()

for n, ans in LOCKS.items():
    k = len(ans)
    w(f"symbol Puz{n} frames={FRAMES} labels=a1:2 autoplay=no {PANEL}")
    w(f"  place q1..q{k} Wheel x={170-23*k} y=40 dx=46 span=1..1")
    w(f"  shape _ rect x=60 y=100 w=220 h=100 radius=8 fill=#2B2116 noinput span=2..{FRAMES}")
    if n == 25:   # the open chest shows the order of zoom26's stones
        for b in range(16):
            sym = "Lit" if b+1 in TAPS[26][1] else "Dark"
            w(f"  place _ {sym} x={110+28*(b%4)} y={104+24*(b//4)} noinput on={FRAMES}")
    if n == 38:   # the order of zoom39's four stones
        for i, b in enumerate(TAPS[39][1]):
            w(f"  text _ x={90+45*(b-1)} y=130 w=40 h=30 size=18 colour=#F2A33A align=center bold noinput on={FRAMES} \"{i+1}\"")
    if n == 48:   # the order of zoom49's nine stones
        for i, b in enumerate(TAPS[49][1]):
            w(f"  text _ x={110+40*((b-1)%3)} y={104+30*((b-1)//3)} w=40 h=28 size=16 colour=#F2A33A align=center bold noinput on={FRAMES} \"{i+1}\"")
    rewards(LOCK_REWARDS.get(n, []), 120, 130, FRAMES)
    forward(n, FRAMES)
    copy_symbol(n, FRAMES, "a1:2")
for n, (k, order, r) in TAPS.items():
    cols = 4 if k in (16, 4) else 3
    w(f"symbol Puz{n} frames={FRAMES} autoplay=no {PANEL}")
    for b in range(k):
        w(f"  place q{b+1} Two x={90+52*(b%cols)} y={14+52*(b//cols)} span=1..1")
    rewards(r, 140, 100, FRAMES)
    copy_symbol(n, FRAMES, None)
for n, r in DROPS.items():
    w(f"symbol Puz{n} frames={FRAMES} autoplay=no {PANEL}")
    # The hollow the item is set in (the object round it is the close-up's own).
    w("  shape _ rect x=139 y=14 w=60 h=56 radius=6 fill=#2B2116 shade=#15110D line=#8C8170 linewidth=2 noinput")
    item = {3:2,13:11,17:14,19:7,32:19,33:29,37:20,40:23,44:33,45:34,50:32}[n]
    w(f"  place _ Item frame={item} stop x=147 y=20 noinput span=2..{FRAMES}")
    if n == 45:
        plate("14", 70, 170, FRAMES, shows=PLATE_PART[45])
    if n == 3:   # the clue of zoom5's lock
        plate("245", 70, 170, FRAMES)
    rewards(r, 60, 170, FRAMES)
    forward(n, FRAMES, 40, 40)
    def extra(n=n):
        if n in FORWARD:
            w(f"  place {FORWARD[n]} StDoorway x=19 y=0 sx=0.3 sy=0.18 on={FRAMES}")
    copy_symbol(n, FRAMES, None, extra)
for n, (k, r, kind) in SOCKETS.items():
    w(f"symbol Puz{n} frames={FRAMES} autoplay=no {PANEL}")
    for s in range(k):
        w(f"  place _ EmptySocket x={170-30*k+60*s} y=60 noinput")
    w(f"  place i1..i{k} Socket{kind} x={170-30*k} y=60 dx=60 hidden noinput")
    # Any of the set's items goes into the first free hole: the holes say so by their numbers.
    if level_art.first_free(TARGETS[n]):
        level_art.hole_numbers(w, k, 170 - 30 * k, 60, 60)
    if n == 54:
        plate("23", 70, 170, FRAMES, shows=PLATE_PART[54])
    rewards(r, 140, 150, FRAMES)
    forward(n, FRAMES, 40, 140)
    def extra(n=n, k=k, kind=kind):
        if n in FORWARD:
            w(f"  place {FORWARD[n]} StDoorway x=19 y=0 sx=0.3 sy=0.18 on={FRAMES}")
    copy_symbol(n, FRAMES, None, extra)
# The socket gate of zoom31: the four iron balls at s1, the test at s2, the reward at s3.
w(f"symbol Puz31 frames=20 labels=s1:1,s2:10,s3:20 autoplay=no {PANEL}")
for s in range(4):
    w(f"  place _ EmptySocket x={50+60*s} y=60 noinput")
w("  place i1..i4 SocketBall x=50 y=60 dx=60 hidden noinput")
rewards([19], 140, 150, 20)
w(f"symbol Puz31Copy frames=20 labels=s1:1,s2:10,s3:20 autoplay=no shape=rect w=90 h=70 radius=6 fill=#4A4136 line=#2E2820 linewidth=2")
w("  place zoom31 StPanel x=5 y=5 sx=0.5 sy=0.5")
def hollow(first, y=30, h=180):
    """The object's face opened from frame `first` on: a dark hollow in it."""
    w(f"  shape _ rect x=40 y={y} w=260 h={h} radius=8 fill=#15110D shade=#2B2116 line=#4A4136 linewidth=2 noinput "
      f"span={first}..{FRAMES}")


# The passage of zoom35.
w(f"symbol Puz35 frames={FRAMES} autoplay=no {PANEL}")
w(f"  place _ StDoor x=120 y=30 noinput span=1..1")
w(f"  place _ StDoorway x=100 y=10 noinput span=2..{FRAMES}")
w(f"  place main6 StDoorway x=240 y=100 sx=0.4 sy=0.4 on={FRAMES}")
# The pedestal's face: a lock plate, shut until zoom57's lock opens; then the way down it.
w(f"symbol Puz62 frames={FRAMES} autoplay=no {PANEL}")
w("  shape _ rect x=120 y=50 w=100 h=130 radius=10 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2 noinput span=1..1")
w("  shape _ ellipse x=156 y=84 w=28 h=30 fill=#2B2116 noinput span=1..1")
w("  shape _ rect x=163 y=108 w=14 h=40 radius=3 fill=#2B2116 noinput span=1..1")
hollow(2)
for i in range(4):
    w(f"  shape _ rect x={70 + 18 * i} y={150 - 30 * i} w={200 - 36 * i} h=10 fill=#4A4136 noinput span=2..{FRAMES}")
copy_symbol(62, FRAMES, None, lambda: w(f"  place main7 StDoorway x=19 y=0 sx=0.3 sy=0.18 on={FRAMES}"))

# ---- the boards of the skippable puzzles
w("symbol Token frames=7 autoplay=no shape=ellipse w=44 h=44 fill=#2B2116 line=#8C8170 linewidth=2")
TOKEN_COL = ["#B23A3A","#3C64B4","#2E9C74","#D8AE48","#E9DCB5","#7A4C28"]
for f, c in enumerate(TOKEN_COL, 1):
    w(f"  shape _ ellipse x=4 y=4 w=36 h=36 fill={c} line=#141821 linewidth=2 noinput on={f}")
w("symbol Gem3 frames=3 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
for f, c in enumerate(["#B23A3A","#3C64B4","#2E9C74"], 1):
    w(f"  shape _ poly x=12 y=8 points=10,0;20,14;10,28;0,14 fill={c} noinput on={f}")
COL7 = ["#B23A3A","#3C64B4","#2E9C74","#D8AE48","#E9DCB5","#7A4C28","#6A3A5A"]
w("symbol Pic7 frames=7 autoplay=no shape=ellipse w=40 h=40 fill=#2B2116 line=#8C8170 linewidth=2")
for f, c in enumerate(COL7, 1):
    w(f"  shape _ ellipse x=5 y=5 w=30 h=30 fill={c} noinput on={f}")
w("symbol Pic5 frames=5 autoplay=no shape=rect w=36 h=36 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 linewidth=2")
for f, c in enumerate(COL7[:5], 1):
    w(f"  shape _ rect x=6 y=6 w=24 h=24 radius=12 fill={c} noinput on={f}")
w("symbol Tile9 frames=9 autoplay=no shape=rect w=48 h=48 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
for f, c in enumerate(COL7 + ["#F2A33A"], 1):
    w(f"  shape _ rect x=8 y=8 w=32 h=32 radius=4 fill={c} noinput on={f}")
w("  shape _ rect x=0 y=0 w=48 h=48 radius=6 fill=#2B2116 noinput on=9")
w("symbol Turn autoplay=no shape=ellipse w=34 h=34 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1")
w("  shape _ ellipse x=10 y=10 w=14 h=14 fill=#FFF4D8 noinput")
BOARD = "shape=rect w=400 h=300 " + CARVED
# puz91: two rings of six nodes.
POS91 = [None]*12
for i in range(6):
    a = math.pi/2 + i*math.pi/3
    for ring, rad in ((0, 60), (1, 120)):
        POS91[i+6*ring] = (round(200 + rad*math.cos(a) - 22), round(150 - rad*math.sin(a) - 22))
w(f"symbol Puz91 frames=2 autoplay=no {BOARD}")
for p, (x, y) in enumerate(POS91):
    w(f"  place q{p+1} Token x={x} y={y} span=1..1")
# puz92: three rows of four gems, turned by seven buttons.
POS92 = [(90+56*(p%4), 30+90*(p//4)) for p in range(12)]
w(f"symbol Puz92 frames=2 autoplay=no {BOARD}")
for p, (x, y) in enumerate(POS92):
    w(f"  place q{p+1} Gem3 x={x} y={y} span=1..1")
for b, (x, y) in enumerate([(30,35),(30,125),(30,215),(95,80),(95,170),(263,80),(263,170)]):
    w(f"  place n{b+1} Turn x={x} y={y} span=1..1")
# puz93: three hubs (q3, q8, q13) with their spokes above and below, chained left to right.
POS93 = [(x-20, y-20) for x, y in [(52,60),(52,240),(90,150),(128,60),(128,240),(172,60),(172,240),(210,150),
 (248,60),(248,240),(292,60),(292,240),(330,150),(368,60),(368,240)]]
w(f"symbol Puz93 frames=2 autoplay=no {BOARD}")
for p, (x, y) in enumerate(POS93):
    w(f"  place q{p+1} Pic7 x={x} y={y} span=1..1")
for b, (x, y) in enumerate([(90,97),(90,203),(150,150),(210,97),(210,203),(270,150),(330,97),(330,203)]):
    w(f"  place n{b+1} Turn x={x-17} y={y-17} span=1..1")
# puz94: a chain of ten, exchanged pairwise.
POS94 = [(14+38*p, 90) for p in range(10)]
w(f"symbol Puz94 frames=2 autoplay=no {BOARD}")
for p, (x, y) in enumerate(POS94):
    w(f"  place q{p+1} Pic5 x={x} y={y} span=1..1")
for b in range(9):
    pair = [2,4,6,8,1,3,5,7,9][b]
    w(f"  place n{b+1} Turn x={38*pair-4} y={160 if b < 4 else 30} span=1..1")
# puz95: a ring of seven with two hubs.
POS95 = [(80,60),(160,40),(240,60),(300,120),(260,200),(180,240),(100,200),(180,110),(160,180)]
w(f"symbol Puz95 frames=2 autoplay=no {BOARD}")
for p, (x, y) in enumerate(POS95):
    w(f"  place q{p+1} Tile9 x={x} y={y} span=1..1")
# The clue toggles: closed, then the board's goal in its own pictures, small, under the toggle.
GOALS = {91: ("Token", POS91, [4,5,2,3,6,1,7,7,7,7,7,7]), 92: ("Gem3", POS92, [2,2,2,2,1,1,1,1,3,3,3,3]),
 93: ("Pic7", POS93, [4,7,3,4,7,2,6,3,2,6,5,1,3,5,1]), 94: ("Pic5", POS94, [5,4,4,3,3,2,2,1,1,5]),
 95: ("Tile9", POS95, [7,2,1,3,5,6,4,8,9])}
for n, (sym, pos, goal) in GOALS.items():
    w(f"symbol Clue{n} frames=2 autoplay=no shape=rect w=50 h=50 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
    w("  place _ StIconScroll x=5 y=5 noinput")
    w("  shape _ rect x=-20 y=56 w=126 h=96 radius=6 fill=#E9DCB5 line=#6A5336 linewidth=2 noinput on=2")
    for (x, y), f in zip(pos, goal):
        w(f"  place _ {sym} frame={f} stop x={-17+round(0.3*x)} y={59+round(0.3*y)} sx=0.3 sy=0.3 noinput on=2")
# Gates: the chest each is, sealed on frame 1 by its puzzle's board carved small on its face, the
# way to the puzzle over the carving (none on zoom53's, which sends the player on by itself);
# opened, its hollow holds the reward.
BOARD_PLACES = {91: (POS91, 44), 93: (POS93, 40), 94: (POS94, 36)}
for clip, (n, spot, item) in GATES.items():
    w(f"symbol Puz{n} frames={FRAMES} autoplay=no {PANEL}")
    places, d = BOARD_PLACES[level_art.number(GATE_ROWS[n]["puzzle"], "zoom")]
    for x, y in places:
        w(f"  shape _ ellipse x={round(80 + 0.45 * x)} y={round(52 + 0.45 * y)} w={round(0.45 * d)} h={round(0.45 * d)} "
          "fill=#4A4136 line=#D8AE48 linewidth=2 noinput span=1..1")
    if spot:
        w(f"  place {spot} Place x=80 y=52 sx=1.8 sy=1.35 alpha=0 span=1..1")
    hollow(2, 30, 190)
    rewards([item], 145, 170, FRAMES)
    w(f"symbol Puz{n}Copy frames={FRAMES} autoplay=no shape=rect w=90 h=70 radius=6 fill=#4A4136 line=#2E2820 linewidth=2")
    if n != 53:
        w(f"  place zoom{n} StChest x=3 y=6 sx=0.7 sy=0.7")
w()

# ---- item views and story
w("symbol Paper frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
w("  place _ StIconScroll x=110 y=60 noinput span=1..1")
PAPERS = {1: "".join(map(str, LOCKS[7])), 2: "".join(map(str, LOCKS[12][2:])), 3: "".join(map(str, LOCKS[38])),
          4: None}
w("symbol Wood1 autoplay=no shape=rect w=260 h=170 radius=10 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2")
w("  text _ x=30 y=60 w=200 h=40 size=28 colour=#F4E6C0 align=center bold noinput \"6 5 4 3\"")
for k in (2, 3, 4):
    sym = f"Paper{k}"
    w(f"symbol {sym} frames=10 labels=a1:2 autoplay=no shape=rect w=260 h=170 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2")
    w("  place _ StIconScroll x=110 y=60 noinput span=1..1")
    if PAPERS[k]:
        part = f" shows=\"{PAPER_PART}\"" if k == 2 else ""
        w(f"  text clue x=30 y=60 w=200 h=40 size=28 colour=#2B2116 align=center bold noinput on=10{part} "
          f"\"{' '.join(PAPERS[k])}\"")
    else:   # zoom51's order: which of the three stones, press by press
        for i, b in enumerate(TAPS[51][1]):
            w(f"  place _ Lit x={40+28*i} y={40+30*(b-1)} noinput on=10")
w(f"symbol Cp5 frames={FRAMES} autoplay=no shape=rect w=300 h=200 {CARVED}")
w("  place _ StIconGem x=130 y=20 noinput")
w("  place zoom95 StPanel x=70 y=60 sx=1 sy=1 span=1..1")
rewards([29], 125, 120, FRAMES)
CUES = [3,180,385,745,962,1188,1475,1677,1904,2114,2459,2815,3152,3277,3453,3770,4031]
level_art.doorway_story(w, "voice5", 4100, "StIconFeather", CUES)
w()

level_art.room_symbols(w, "dusk")
level_art.spot_symbols(w, sorted({v for v in SYM.values() if v.startswith("Spot")}))


def props(s):
    """The shrine's furnishings: feathers hung on the side walls, braziers by the walls, a rug on
    the floor of the feather altar."""
    level_art.room_prop(w, "feather", 40, 50, 1.0)
    level_art.room_prop(w, "feather", 690, 50, 1.0, colour="#C9A04A")
    level_art.room_prop(w, "jar", 20, 330, 1.0, colour="#6A5E78")
    if s == 7:
        # Before the altar, clear of the item-name plate at the stage's foot.
        level_art.room_prop(w, "rug", 230, 352, 1.0, colour="#5A3A6A")


def iron_chamber(own):
    """The iron chamber's fifteen hot-spots as a few pieces of furniture: its two doors at the
    ends of the back wall, between them a carved frame holding its panels and niches over a
    cabinet holding its chests, the pedestal on the floor by the right wall and the gate's plate
    (`own`) hung on that wall. Draws the frame and the cabinet; returns where each thing stands."""
    of = lambda *kinds: [name for name, kind in SCENES[4][1] if kind in kinds]  # noqa: E731
    size = lambda n: level_art.room_size(SYM[n])  # noqa: E731
    doors, chests, pedestal = of("door"), of("chest"), of("pedestal")
    frame = level_art.room_unit(w, "niches", (203, 48, 326, 152), [4, 4])
    # Close to the niches' sides: the wide panels are no less than 40 px high.
    at = level_art.room_in_cells([(n, size(n)) for n in of("panel", "niche")], frame, "niches", kmax=0.8, pad=2)
    cabinet = level_art.room_unit(w, "cupboard", (214, 206, 302, 94), [len(chests)])
    at.update(level_art.room_in_cells([(n, size(n)) for n in chests], cabinet, "cupboard", kmax=0.8))
    for n, x in zip(doors, (118, 532)):
        at[n] = (x, 300 - round(size(n)[1] * 0.8), 0.8)
    at[pedestal[0]] = (640, 394 - size(pedestal[0])[1], 1.0)
    (plate, (pw, _), _), = own
    at[plate] = (680 - pw // 2, 150, 1.0)
    return at


# The title stands over the title screen alone, as in the levels before; the instructions arm no
# Home button of their own, so they show none.
level_art.room_title_head(w, 5, BTN, "iner5", home_on_inst=False)
NAV_X = {"back": 20, "left": 130, "right": 620}
for s in range(1, 8):
    room, spots, objs, copies, nav = SCENES[s]
    w(f"  frame main{s}")
    w("    place _ Hall x=0 y=0 noinput")
    props(s)
    # A gate's copy carries its hot-spot: it stands in the room as an object of its own.
    on_spot = {c for c in copies if f"zoom{c[3:]}" in dict(spots)}
    own = [(c, (90, 70), "hung") for c in copies if c not in on_spot]
    big = len(spots) + len(own) > 12
    if s == 4:
        at = iron_chamber(own)
    else:
        at = level_art.room_arrange([(name, SYM[name]) for name, kind in spots] + own, columns=7 if big else 5,
                                    sides=2 if big else 1)
    level_art.room_objects(w, [name for name, kind in spots], SYM, at, objs)
    # A copy on its hot-spot is the plaque at the object's foot that turns gold once solved (and
    # may open the way on there); it leaves the object's middle free to press.
    hidden = {t["path"] for t in SPEC["views"][f"main{s}"]["hideWhen"]}
    for c in copies:
        n = int(c[3:])
        if c in on_spot:
            name = f"zoom{n}"
            cw, ch = (90, 70) if c in GATES or n == 31 else (80, 44)   # a gate's copy is larger
            cx, cy, kc = level_art.room_plaque(at[name], SYM[name], cw, ch)
            w(f"    place {c} Puz{n}Copy x={cx} y={cy} sx={kc:.3f} sy={kc:.3f}")
            if c in hidden:
                # The scene hides the plaque once its clip is solved: the object's painting
                # shows it solved under it.
                last = next(int(re.search(r"frames=(\d+)", line).group(1)) for line in out
                            if line.startswith(f"symbol Puz{n}Copy "))
                level_art.painter(name)(f"    place _ Puz{n}Copy frame={last} stop x={cx} y={cy} sx={kc:.3f} "
                                        f"sy={kc:.3f} noinput")
        else:
            level_art.room_place(w, c, f"Puz{n}Copy", at[c])
    # The ways name the room they lead to, with an arrow to the side they stand at.
    for name, side in nav:
        level_art.button(w, name, NAV_X[side], 420, 90, 50, "back" if side == "back" else "on", "", BTN)
# The sign each hot-spot carries in its room where the room holds more than one of its kind, as
# room_signs gives them: its close-up shows the same sign.
SIGN_OF = {}
for s_ in range(1, 8):
    names_ = [name for name, kind in SCENES[s_][1]]
    for sym_ in {SYM[n] for n in names_}:
        same = [n for n in names_ if SYM[n] == sym_]
        if len(same) > 1:
            SIGN_OF.update({n: level_art.ROOM_SIGNS[i % len(level_art.ROOM_SIGNS)] for i, n in enumerate(same)})
zoom_list = [z for z in range(1, 65) if z != 59] + list(range(91, 96))
# The objects of the close-ups whose hot-spot stands in a scene's copy of a clip, as the copy
# draws it: the chests of zoom21 on main3 and of zoom58 on main7.
COPY_OBJECT = {21: "StChest", 58: "StChest"}
for z in zoom_list:
    w(f"  frame zoom{z}")
    panelled = z in LOCKS or z in TAPS or z in DROPS or z in SOCKETS or z in (31, 35, 62) or z in (21, 53, 58)
    obj = SYM.get(f"zoom{z}") or COPY_OBJECT.get(z)
    if obj and z not in PICKS and z not in CLUES and z not in (42, 63, 64):
        if panelled:   # its clip's panel lies in the object's face, in register, the object round it
            level_art.holding_in_view(w, obj, (200, 90, 340, 240))
        else:
            level_art.room_closeup(w, obj)
    level_art.button(w, "downbtn2", 20, 410, 70, 50, "< Back", "", BTN)
    if z in HINTS:
        w(f"    place mcHint_{HINTS[z]:02d} Hint x=660 y=410")
    if z in PICKS:
        # The object the item lies in, large, the item on its face.
        sym = SYM.get(f"zoom{z}", "StNiche")
        ix, iy = level_art.room_item_on(level_art.room_closeup(w, sym), sym, 44)
        w(f"    place obj{PICKS[z]} Item frame={PICKS[z]} stop x={ix} y={iy}")
    if z in CLUES:
        w(f"    place _ StPanel x=220 y=130 sx=2 sy=1.6 noinput")
        w(f"    shape _ rect x=260 y=190 w=240 h=80 radius=8 fill=#E9DCB5 noinput")
        part = f" shows=\"{PART[z]}\"" if z in PART else ""
        w(f"    text clue x=260 y=208 w=240 h=44 size=30 colour=#2B2116 align=center bold noinput{part} "
          f"\"{' '.join(CLUES[z])}\"")
    if z in (42, 63, 64):
        # The bare panel or carving itself, nearer, with the sign the room shows on it.
        sym = SYM[f"zoom{z}"]
        at = level_art.room_closeup(w, sym)
        if f"zoom{z}" in SIGN_OF:
            sw, sh = level_art.room_size(sym)
            d = round(min(sw, sh) * at[2] * 0.26)
            x, y = level_art.room_on(at, (sw, sh), d, d, *level_art.ROOM_FACE.get(sym, (0.5, 0.5)))
            level_art.room_sign(w, SIGN_OF[f"zoom{z}"], x, y, d)
    if panelled:
        w(f"    place puz{z} Puz{z} x=200 y=90")
    if z in LOCKS:
        w("    place lock1 Lock x=580 y=200")
    if z in TAPS:
        w("    place loadMc Progress x=270 y=345")
    if z >= 91:
        w(f"    place puz{z} Puz{z} x=150 y=60")
        w("    place skip_btn LangButton x=580 y=60")
        level_art.button(w, "reset_btn", 590, 110, 100, 36, "Reset", "", BTN)
        w(f"    place mcVideo_0{z-90} Video x=595 y=160")
        # Under the video button, clear of its foot.
        w(f"    place hint Clue{z} x=615 y=244")
        if z in (92, 95):
            # The countdown under the board, clear of the play bar and of the strip's caption.
            level_art.challenge_parts(w, f"Offer{z}", (190, 150), (280, 368),
                                      "h=24 size=16 colour=#F2A33A align=center bold")
level_art.item_views(w, {1: ["place _ Wood1 x=230 y=150 noinput"],
                         **{k: [f"place cp{k} Paper{k} x=230 y=150"] for k in (2, 3, 4)},
                         5: ["place cp5 Cp5 x=210 y=130", "place mcHint_25 Hint x=660 y=410"]}, BTN)
w("  frame promo")
w("    place promo Story x=80 y=54")
w("    place promoskip LangButton x=600 y=420")
# Each room's name on a plate of its own.
level_art.room_names(w, level_art.rooms_of(SPEC), lines=out)
level_art.close_level(w, 5, "promo")
level_art.board_goals(SPEC, out)
# A way a solve opens is seen opening.
level_art.show_ways_opening(out, SPEC)
level_art.package_end(w, out)

# ---- captions: the screens' from this package's own table, the shared ones as levels 1 and 2 word them.
from caption_blocks import blocks, intro, named_title, shell, shipped, table, worded
own = blocks(sys.argv[1])
l1 = shipped(1)
l2 = shipped(2)
story = {k: v for k, v in own.items() if k.startswith("Story.")}
cap = intro(own, 5) + shell(l1, SPEC["challenges"], OFFERS)
cap += [("Level5.promoskip", l1["Level1.promoskip"]), ("Level5.skip_btn", l1["Level1.skip_btn"])]
cap += list(story.items())
# The level's name, titled with its number as every level is (caption_blocks.named_title).
NAME = ["The Feather Shrine", "مزار الريش", "Fjerhelligdommen", "Le sanctuaire des plumes", "Der Federschrein",
        "Το ιερό των φτερών", "Il santuario delle piume", "羽根の祠", "깃털 성소", "Kuil Bulu Pelepah", "Sanktuarium piór",
        "O santuário das penas", "Святилище перьев", "El santuario de las plumas", "Fjäderhelgedomen", "Tüy Tapınağı",
        "Điện thờ lông vũ"]
sys.stdout.write(table(level_art.hint_worded(HINT_WORDS, cap, {"Level5.title": named_title(5, NAME)})))
