#!/usr/bin/env python3
"""Level 20's art: the vault gate."""
import sys

sys.path.insert(0, "packages")
import level_art  # noqa: E402
from caption_blocks import HOW_TO_PLAY, START, blocks, table, worded  # noqa: E402
from render import plan  # noqa: E402

SPEC = level_art.spec(20)
# The room is rendered (packages/level20/art): its background, and where its exit door lies.
ART = level_art.render_manifest(20)
ROOM = plan.level_plan(SPEC.d)[0]
EXIT = next(d["clip"] for d in SPEC["doors"] if d["view"] == ROOM["name"])
out = []


def w(s=""):
    out.append(s)


w("# Level 20 package, served by the storage server. The level's own content is not included yet:")
w("# the screens every level has (\"add\", \"start\", \"inst\", \"game\", \"cong\") and one scene \"main1\",")
w(f"# the vault gate, in its rendered room, whose exit door {EXIT} ends the level.")
level_art.package_uses(w, 20, "StIconCoin WordExit", ["bgloop tone=208 ms=2000 volume=0.3"])
# Of the plain screens' symbols, those this level places: no caption, no small language button.
w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A "
  "line=#F0D080 linewidth=1")
level_art.more_games(w)
w("symbol Holder autoplay=no")
w("# The level's own words, from the caption table: its title and the scene's name.")
level_art.title_word(w)
level_art.word_symbol(w, "NoteWord", 300, 30, level_art.ON_PAPER)
w("symbol HintPics frames=2 autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C8B888 line=#6A5336 "
  "linewidth=2")
w("symbol Slot frames=2 autoplay=no shape=rect w=46 h=46 radius=6 fill=#2B2116 line=#6A5336 linewidth=1")
w("symbol Column autoplay=no")
w(f"  place i1..i{SPEC['slotCount']} Slot x=0 y=0 dy=52")
w("symbol Strip autoplay=no")
w("  place mcContainer Column x=0 y=0")
w("symbol Flyer frames=2 autoplay=no shape=rect w=46 h=46 radius=6 fill=#2B2116 alpha=0")
w()

# The exit door, laid out RENDER_UNITS wide on its rendered box: a press anywhere on it leaves, and
# a plate across it at head height says so, as large on the stage as a way's plate.
BOX = ART[ROOM["name"]]["places"][EXIT]
_, _, K, HIGH = level_art.render_clip_at(BOX)
WORD_W, WORD_H = 110, 30    # WordExit's box (the application's words.pkg)
PLATE_W, PLATE_H = WORD_W + 16, WORD_H + 8
FIT = min(1.0, (BOX[2] - 4) / PLATE_W)
w(f"symbol ExitPlate autoplay=no shape=rect w={PLATE_W} h={PLATE_H} {level_art.WAY_PLATE}")
w("  place _ WordExit x=8 y=4 noinput")
w(f"symbol Gate autoplay=no shape=rect w={level_art.RENDER_UNITS} h={HIGH} fill=#000000 alpha=0")
# A face that draws nothing takes no press: the door's press box is a place over it.
level_art.render_spot(w, "_", (0, 0, level_art.RENDER_UNITS, HIGH), indent="  ")
plate = [f"  place _ ExitPlate x={(BOX[2] - PLATE_W * FIT) / 2:.1f} y={BOX[3] / 3 - PLATE_H * FIT / 2:.1f} "
         f"sx={FIT:.3f} sy={FIT:.3f} noinput"]
for line in level_art.laid_lines(plate, 0, 0, 1 / K):
    w(line)
w()

# ---- The level timeline: the room behind the title; the scene its render, the door on it.
level_art.render_timeline_head(w, 20, level_art.BUTTON_FACE, lambda: level_art.title_plate(w))
level_art.render_scene(w, ROOM, ART, door="Gate")
# The room's name, over the middle of its floor, clear of the item-name plate.
w("    place scene NoteWord x=250 y=380 noinput")
level_art.close_level(w, 20, ROOM["name"], flyer="overlaps")
level_art.package_end(w, out)
# The captions as the package had them; the instructions' button and how to play worded as every
# level's.
sys.stdout.write(table(worded(blocks(sys.argv[1]), {"Level20.inst2": HOW_TO_PLAY, "Level20.backbtn": START})))
# The renders the views and layers show, last, so that the art's text reads first.
sys.stdout.write("\n".join(level_art.render_pictures(20)) + "\n")
