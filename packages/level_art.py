"""Art the level generators draw alike: item frames, the inventory strip, numbered wheels, the
title screen's corner and the containers the level sits in. Each writer takes the generator's
line writer `w` first, so the lines land in its package where it calls them."""


def item_frames(w, sym, head, caption, icon_x=3, *, caps, icons, nitems, text_y=32, text_w=50,
                blank_first=False):
    """A symbol with a frame for every item: its icon and, with `caption`, its name below.
    `blank_first` leaves frame 1 empty and names no item whose caption is empty."""
    w(f"symbol {sym} frames={nitems} autoplay=no {head}")
    for f in range(1, nitems + 1):
        c = caps[f]
        w(f"  frame {f}")
        if blank_first and f == 1:
            continue
        w(f"    place _ {icons[c]} x={icon_x} y=2 noinput")
        if caption and (c or not blank_first):
            w(f"    text _ x=-2 y={text_y} w={text_w} h=12 size=8 colour=#F4E6C0 align=center noinput \"{c}\"")


def inventory(w, frames, slots=37, slot=46, item=44, item_alpha="0.18", **item_opts):
    """The inventory strip's slots, its column and strip, the flying item and the held item;
    `frames` is the level's item_frames."""
    frames("Slot", f"shape=rect w={slot} h={slot} radius=6 fill=#2B2116 line=#6A5336 linewidth=1", True)
    w("symbol Column autoplay=no")
    w(f"  place i1..i{slots} Slot x=0 y=0 dy={slot + 6}")
    w("symbol Strip autoplay=no")
    w("  place mcContainer Column x=0 y=0")
    frames("Flyer", f"shape=rect w={slot} h={slot} radius=6 fill=#2B2116 alpha=0", False)
    frames("Item", f"shape=ellipse w={item} h={item} fill=#F0CC60 alpha={item_alpha}", False, **item_opts)


def digits(w, sym, frames, head, shape_w, shape_h, size=14, *, text_h=20):
    """A wheel whose frames show their own numbers."""
    w(f"symbol {sym} frames={frames} autoplay=no {head}")
    for f in range(1, frames + 1):
        w(f"  frame {f}")
        w(f"    text _ x=0 y={shape_h // 2 - text_h // 2} w={shape_w} h={text_h} size={size} bold colour=#2B2116 "
          f"align=center noinput \"{f}\"")


def play_span(w, last, strip_x=735, strip_y=50):
    """The congratulation frame, then what stays over every frame from "game" to `last`: the
    inventory strip, the play holder, the hint pictures and the item in flight."""
    w("  frame cong")
    w("    place congUI Holder x=150 y=80")
    w(f"  span game..{last}")
    w(f"    place mcContent Strip x={strip_x} y={strip_y}")
    w("    place mcGamePlayUiContainer Holder x=0 y=0")
    w("    place mcHintContainer HintPics x=250 y=140 hidden")
    w("    place _tween1 Flyer x=-100 y=-100")


def containers(w, level):
    """The two symbols the shell places a level through."""
    w("symbol GameContainer autoplay=no")
    w(f"  place gameMc Level{level} x=0 y=0")
    w()
    w("symbol LevelTop autoplay=no")
    w("  place gamecontainer GameContainer x=0 y=0")
    w()


# The title screen's top right corner: more games, and the coins with (COIN_CORNER) or without
# their icon.
COINS = ("    place lumorabtn MoreGames x=700 y=10", "    text txtCoins x=630 y=14 w=60 colour=#F0CC60 bold")
COIN_CORNER = (COINS[0], "    place _ StIconCoin x=600 y=12 sx=0.6 sy=0.6 noinput", COINS[1])


def home_button(btn):
    return f"    button Home_btn x=10 y=10 w=56 h=40 label=\"Home\" size=12 {btn}"


def title_plate(w, text, indent="    ", suffix=""):
    """The level's name on a plate, over the title screen."""
    w(f"{indent}shape plate rect x=240 y=34 w=320 h=42 radius=10 fill=#2B2116 line=#D8AE48 linewidth=2 noinput{suffix}")
    w(f"{indent}text title x=250 y=40 w=300 h=30 size=20 colour=#F4E6C0 align=center bold noinput{suffix} \"{text}\"")


def title_frames(w, home, corner=COIN_CORNER, heading=lambda: None, inst_x=320, inst_y=(120, 160),
                 home_on_inst=True):
    """The title screen's frames "start" (play, continue, home) and "inst" (the instructions);
    `heading` draws what stands over "start" before its buttons."""
    w("  frame start")
    heading()
    w("    place btnPlay LangButton x=340 y=300")
    w("    place btnContinue LangButton x=340 y=360")
    w(home)
    for line in corner:
        w(line)
    w("  frame inst")
    w(f"    place inst1 Caption x={inst_x} y={inst_y[0]}")
    w(f"    place inst2 Caption x={inst_x} y={inst_y[1]}")
    w("    place backbtn LangButton x=340 y=380")
    if home_on_inst:
        w(home)
    for line in corner:
        w(line)


OFFER_LOOK = "shape=rect w=320 h=180 radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2"
COIN_LOOK = "shape=ellipse w=50 h=50 fill=#D8AE48 shade=#9A6A2C"


def offer(w, offer_look=OFFER_LOOK, coin_look=COIN_LOOK, own=None):
    """The challenge's offer panel and the coin that flies when it pays. The shared panel `Offer`
    holds both captions (the engine shows the close-up's own); `own` (close-up -> caption clip)
    gives each close-up a panel `Offer<close-up>` with its one caption instead, for a level whose
    close-ups name their captions otherwise (caption_blocks.shell words them)."""
    panels = [(f"Offer{z}", [clip]) for z, clip in own.items()] if own else [("Offer", ["achive1", "achive2"])]
    for name, clips in panels:
        w(f"symbol {name} autoplay=no {offer_look}")
        for i, clip in enumerate(clips):
            w(f"  place {clip} Caption x=80 y={40 if len(clips) == 1 else 20 + 40 * i}")
        w("  place accept_btn LangButton x=30 y=120")
        w("  place ignore_btn LangButton x=170 y=120")
    w(f"symbol CoinFly frames=20 autoplay=no {coin_look}")
    w("  place coin_mc1 Caption x=-50 y=60 overlaps")


def close_level(w, level, last, *strip):
    """The end of the level's symbol (play_span up to frame `last`) and its containers."""
    play_span(w, last, *strip)
    w()
    containers(w, level)


def road(w, x1, y1, x2, y2, width=6, fill="#2E2820", indent="  ", extra=""):
    """A straight band from (x1, y1) to (x2, y2), `width` across: a path, a groove, a rope."""
    import math
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1.0
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    pts = [(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)]
    x0, y0 = int(min(p[0] for p in pts)), int(min(p[1] for p in pts))
    points = ";".join(f"{round(px - x0)},{round(py - y0)}" for px, py in pts)
    w(f"{indent}shape _ poly x={x0} y={y0} points={points} fill={fill} noinput{extra}")


def colours(w, sym, frames, head, palette, inner=22, at=4):
    """A piece whose frames show a disc of the palette's colour (None: nothing, an empty place)."""
    w(f"symbol {sym} frames={frames} autoplay=no {head}")
    for f in range(1, frames + 1):
        w(f"  frame {f}")
        if palette[f - 1]:
            w(f"    shape _ ellipse x={at} y={at} w={inner} h={inner} fill={palette[f - 1]} noinput")
