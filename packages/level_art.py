"""Art the level generators draw alike: item frames, the inventory strip, numbered wheels, the
title screen's corner and the containers the level sits in. Each writer takes the generator's
line writer `w` first, so the lines land in its package where it calls them.

A generator's tables that the level's description already holds come from that description, as
`velloran-levelspec N` prints it; `spec()` reads the file named by `--spec` on its command line."""
import json
import sys


def spec(level, clip="puzz"):
    """The level's description (velloran-levelspec's JSON) named by `--spec FILE` in sys.argv; its
    close-ups' puzzle clips are `clip`N (see Spec)."""
    args = sys.argv[1:]
    if "--spec" not in args or args.index("--spec") + 1 >= len(args):
        raise SystemExit(f"usage: generate.py PACKAGE --spec FILE   (FILE: velloran-levelspec {level} > FILE)")
    with open(args[args.index("--spec") + 1], encoding="utf-8") as f:
        d = json.load(f)
    if d.get("level") != level:
        raise SystemExit(f"--spec describes level {d.get('level')}, not level {level}")
    return Spec(d, clip)


def number(name, prefix):
    """N of `prefix`N ("zoom12", "zoom" -> 12), or None for any other name."""
    rest = name[len(prefix):] if name.startswith(prefix) else ""
    return int(rest) if rest.isdigit() else None


class Spec:
    """A level's description with the views, machines and boards the generators draw, by number.
    `clip` is the prefix of the close-ups' puzzle clips ("puzz" for puzz<N> on zoom<N>)."""

    def __init__(self, d, clip="puzz"):
        self.d = d
        self.clip = clip

    def __getitem__(self, key):
        return self.d[key]

    def captions(self):
        return self.d["items"]

    def views(self, prefix):
        """{N: row} of the view rows `prefix`N, by N."""
        return dict(sorted((number(l, prefix), r) for l, r in self.d["views"].items() if number(l, prefix)))

    def scene_of(self):
        """{close-up N: scene S} from each close-up's way back ("main<S>"; 0 for any other)."""
        return {z: number(r["back"], "main") or 0 for z, r in self.views("zoom").items()}

    def _own(self, table):
        """{N: row} of the rows of `table` whose clip is <clip>N on its own close-up zoom<N>."""
        out = {}
        for name, row in self.d[table].items():
            n = number(name, self.clip)
            if n and row["view"] == f"zoom{n}":
                out[n] = row
        return dict(sorted(out.items()))

    def puzzles(self):
        return self._own("puzzles")

    def gates(self):
        return self._own("gates")

    def click_opens(self):
        """The close-ups N whose clip opens at a press (PuzzleClip::clickOpen)."""
        return [n for n, p in self.puzzles().items() if p["clickOpen"]]

    def locks(self):
        """{N: lock} of the close-ups' code locks."""
        return {n: p["lock"] for n, p in self.puzzles().items() if p["lock"]}

    def taps(self):
        """{N: press-in-order panel} of the close-ups."""
        return {n: p["taps"] for n, p in self.puzzles().items() if p["taps"]}

    def rewards(self):
        """{N: items} handed out by the close-ups' clips (puzzles and gates) that hand any out."""
        both = {**self.puzzles(), **self.gates()}
        return {n: both[n]["rewards"] for n in sorted(both) if both[n]["rewards"]}

    def drop_targets(self):
        """The close-ups N whose clip <clip>N takes a dropped item."""
        return sorted({n for d in self.d["drops"] for n in [number(d["target"], self.clip)]
                       if n and d["view"] == f"zoom{n}"})

    def sockets(self):
        """{N: socket target} of the close-ups' clips <clip>N."""
        return dict(sorted((n, t) for t in self.d["sockets"] for n in [number(t["target"], self.clip)]
                           if n and t["view"] == f"zoom{n}"))

    def lying(self):
        """{close-up N: item} of the items lying on the close-ups."""
        return {z: p["item"] for z, r in self.views("zoom").items() for p in r["pickUps"]}

    def hints(self, prefix="zoom"):
        """{view N: hint number} of the hint buttons `mcHint_NN` the view rows show."""
        return {z: number(r["hints"][0]["path"], "mcHint_") for z, r in self.views(prefix).items() if r["hints"]}

    def hint_buttons(self):
        """{close-up N: hint button} of every close-up with one: its view row's, else its clip's
        (puzzle or gate), else its skippable puzzle's."""
        out = {z: r["hints"][0]["path"] for z, r in self.views("zoom").items() if r["hints"]}
        for n, p in {**self.puzzles(), **self.gates()}.items():
            if p["hint"]:
                out.setdefault(n, p["hint"])
        # Clips named otherwise than their close-up, and the hints a clip's stages show.
        for p in list(self.d["puzzles"].values()) + list(self.d["gates"].values()):
            z = number(p["view"], "zoom")
            for h in [p["hint"]] + [s[k] for s in p.get("stages", []) for k in ("hideHint", "showHint")]:
                if z and h:
                    out.setdefault(z, h)
        for s in self.d["skippable"]:
            if s["hintButton"]:
                out.setdefault(number(s["view"], "zoom"), s["hintButton"])
        return out

    def hint_numbers(self):
        """Every hint button number the tables name, view rows and puzzle clips alike."""
        rows = [h["path"] for r in self.d["views"].values() for h in r["hints"]]
        clips = [p["hint"] for p in self.d["puzzles"].values()] + [g["hint"] for g in self.d["gates"].values()]
        return sorted({number(h, "mcHint_") for h in rows + clips if number(h, "mcHint_")})

    def hint_answers(self):
        """{hint number: the answer of the lock or panel whose clip shows that hint}."""
        out = {}
        for p in self.d["puzzles"].values():
            h = number(p["hint"], "mcHint_")
            if h and (p["lock"] or p["taps"]):
                out[h] = answer(p)
        return out

    def skips(self):
        """{close-up N: video number} of the skippable puzzles."""
        return {number(s["view"], "zoom"): s["video"] for s in self.d["skippable"]}

    def copies(self, reverse=False):
        """{scene S: [N, ...]} of the close-ups' clips (puzzles and gates) whose close-up belongs to
        scene S, the skippable puzzles left out: what a scene shows copies of, by N."""
        scene, skips, out = self.scene_of(), self.skips(), {}
        for z in sorted({**self.puzzles(), **self.gates()}, reverse=reverse):
            if scene.get(z) and z not in skips:
                out.setdefault(scene[z], []).append(z)
        return out

    def scene_items(self):
        """{scene S: [item, ...]} of the items lying on the close-ups of scene S that the scene shows
        too (its row hides `obj<item>` once taken), by close-up."""
        scene, scenes, out = self.scene_of(), self.views("main"), {}
        for z, f in self.lying().items():
            hidden = [t["path"] for t in scenes.get(scene[z], {"hideWhen": []})["hideWhen"]]
            if f"obj{f}" in hidden:
                out.setdefault(scene[z], []).append(f)
        return out

    def board(self, z):
        """The board of the skippable puzzle on zoom<z>."""
        return next(s["board"] for s in self.d["skippable"] if s["view"] == f"zoom{z}")

    def offers(self):
        """{challenge close-up N: the caption clip its offer shows}."""
        c = self.d["challenges"]
        return {number(c["timedView"], "zoom"): c["timedCaption"], number(c["moveView"], "zoom"): c["moveCaption"]}

    def timed(self):
        return number(self.d["challenges"]["timedView"], "zoom")

    def clues(self, numbered=False):
        """{close-up N: text} of the clue close-ups: entering one sets the clue flag of a lock or
        panel, whose answer it shows; a flag that several close-ups set gives each an equal share
        of the answer, in the close-ups' order, where the answer divides evenly among them.
        `numbered`: {N: (the close-up of the lock or panel, text)}."""
        setters = {}
        for z, r in self.views("zoom").items():
            for s in r["sets"]:
                setters.setdefault(s["flag"], []).append(z)
        out = {}
        for p in self.d["puzzles"].values():
            m = p["lock"] or p["taps"]
            if not m or m["clue"] not in setters:
                continue
            n = number(p["view"], "zoom")
            digits, zs = answer(p).split(), setters[m["clue"]]
            share = len(digits) // len(zs) if len(digits) % len(zs) == 0 else len(digits)
            for i, z in enumerate(zs):
                part = digits[i * share:(i + 1) * share] if share < len(digits) else digits
                out[z] = (n, " ".join(part))
        return out if numbered else {z: text for z, (_, text) in out.items()}

    def clue_clips(self):
        """{close-up N: (the close-up of the lock or panel, text)} of the clips that show a code
        once opened: the lock's clue flag is the solved flag of <clip>N on zoom<N>, or the flag of
        the gate <clip>N sets as it opens."""
        opened = {p["solved"]: n for n, p in self.puzzles().items()}
        opened.update({g["gate"]: n for n, g in self.gates().items()})
        out = {}
        for p in self.d["puzzles"].values():
            m = p["lock"] or p["taps"]
            if m and m["clue"] in opened:
                out[opened[m["clue"]]] = (number(p["view"], "zoom"), answer(p))
        return out


def answer(p):
    """A lock's or panel's answer as the art writes it: digits with spaces ("q2q10" -> "2 10")."""
    if p["lock"]:
        return " ".join(str(a) for a in p["lock"]["answer"])
    return " ".join(p["taps"]["answer"].split("q")[1:])


def item_frames(w, sym, head, icon_x=3, *, caps, icons, nitems, blank_first=False, icon_y=2, labels=""):
    """A symbol with a frame for every item, showing its icon: the icon is the item, so no word is
    drawn with it (the engine shows the item's caption where the game names it). `blank_first`
    leaves frame 1 empty; `labels` names the frames."""
    w(f"symbol {sym} frames={nitems}{' ' + labels if labels else ''} autoplay=no {head}")
    for f in range(1, nitems + 1):
        w(f"  frame {f}")
        if blank_first and f == 1:
            continue
        w(f"    place _ {icons[caps[f]]} x={icon_x} y={icon_y} noinput")


# The shared looks: a button of the style, a carved stone panel.
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"


# The words every level's buttons share, each a translated clip of the application's words.pkg
# (its box: w, h), by the English the art used to write: the way back out of a close-up or to the
# room before, the way on, closing an item view, the title's way home, the placeholder's end.
WORDS = {"Back": ("WordBack", 54, 24), "< Back": ("WordBack", 54, 24), "< back": ("WordBack", 54, 24),
         "back": ("WordBack", 54, 24), "on >": ("WordOn", 74, 26), "on": ("WordOn", 74, 26),
         "Close": ("WordClose", 92, 26), "Home": ("WordHome", 48, 20), "Finish": ("WordFinish", 110, 30)}
# Labels drawn as signs: the skip panel hides the reset button, and a word over it would stay.
SIGNS = {"Reset": "\u21ba"}
USED_WORDS = sorted({sym for sym, _, _ in WORDS.values()})


# A translated text is drawn light: on light paper it stands on this dark plate.
ON_PAPER = "radius=6 fill=#2B2116 alpha=0.75"


def word_symbol(w, sym, ww, wh, look="fill=#B07A2E alpha=0"):
    """A level's own word: a translated clip `sym` (ww x wh) whose text is its caption in the
    level's caption table; `word_over` places it on a button with (sym, ww, wh). On light paper
    it takes the look ON_PAPER."""
    w(f"symbol {sym} languages tag=Word autoplay=no shape=rect w={ww} h={wh} {look}")


def word_over(w, word, x, y, bw, bh, indent="    ", suffix="", name="_"):
    """The translated clip of `word` (a shared word of WORDS, or a level's own (sym, w, h))
    centred on the button at x, y (bw x bh), shrunk to leave its rim free; presses go through it
    to the button."""
    sym, ww, wh = WORDS[word] if isinstance(word, str) else word
    k = min(1.0, (bw - 6) / ww, (bh - 6) / wh)
    scale = f" sx={k:.2f} sy={k:.2f}" if k < 1 else ""
    w(f"{indent}place {name} {sym} x={x + round((bw - ww * k) / 2)} y={y + round((bh - wh * k) / 2)}{scale} "
      f"noinput{suffix}")


def button(w, name, x, y, bw, bh, label, extra="", look=BTN, indent="    ", suffix=""):
    """A button on a frame of the level timeline: a shared word (WORDS) comes from its translated
    clip over the face, a label of SIGNS is drawn as its sign, any other label as written."""
    word, label = label in WORDS, SIGNS.get(label, label)
    w(f"{indent}button {name} x={x} y={y} w={bw} h={bh} label=\"{'' if word else label}\" {extra}{look}{suffix}")
    if word:
        word_over(w, label, x, y, bw, bh, indent, suffix)


# Keys that say where and when a placement shows: a word over a button takes the button's.
_SHOWN = ("on=", "span=", "hidden", "overlaps")


def worded_line(w, line):
    """A package line written as it stands, save that a button labelled with a shared word (WORDS)
    is written by `button`, its word over it shown where and when the button is."""
    import re
    m = re.match(r'^(\s*)button (\S+) (.*?)label="([^"]*)"(.*)$', line)
    if not m or m.group(4) not in WORDS:
        w(line)
        return
    indent, name, before, label, after = m.groups()
    keys = (before + after).split()
    at = {k.split("=")[0]: int(k.split("=")[1]) for k in keys if k.split("=")[0] in ("x", "y", "w", "h")}
    rest = [k for k in keys if k.split("=")[0] not in at]
    look = " ".join(k for k in rest if not k.startswith(_SHOWN))
    shown = "".join(" " + k for k in rest if k.startswith(_SHOWN))
    button(w, name, at["x"], at["y"], at["w"], at["h"], label, "", look, indent, shown)


def screen_symbols(w):
    """The caption, the translated buttons, the more-games button and the holder, in the plain look
    of levels 1 and 2."""
    w("symbol Caption languages autoplay=no shape=rect w=160 h=28 radius=6 fill=#2B2116 alpha=0.6")
    w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A "
      "line=#F0D080 linewidth=1")
    w("symbol SmallLang languages autoplay=no shape=rect w=90 h=30 radius=6 fill=#2B2116 alpha=0.6")
    w("symbol MoreGames frames=2 autoplay=no shape=rect w=60 h=30 radius=6 fill=#6A3A5A shade=#42223A "
      "line=#C9A04A linewidth=1")
    w("  shape _ rect x=12 y=9 w=12 h=12 radius=2 fill=#F0CC60 noinput")
    w("  shape _ rect x=28 y=9 w=12 h=12 radius=2 fill=#7FD8F0 noinput")
    w("symbol Holder autoplay=no")


def stone_button(w):
    """The press-in-order panels' stone button: frame 1 up, frame 2 pressed in."""
    w("# A stone button: frame 1 up, frame 2 pressed in.")
    w("symbol Two frames=2 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 "
      "linewidth=2")
    w("  frame 1")
    w("    shape _ poly x=12 y=12 points=10,0;20,10;10,20;0,10 fill=#2E9C74 noinput")
    w("  frame 2")
    w("    shape _ rect x=3 y=3 w=38 h=38 radius=5 fill=#4A4136 noinput")
    w("    shape _ poly x=12 y=12 points=10,0;20,10;10,20;0,10 fill=#3FC08E noinput")


def lock_handle(w):
    """The code lock's handle that tries the code: frame 1 shut, frame 2 open."""
    w("# The lock's handle that tries the code: frame 1 shut, frame 2 open.")
    w("symbol Lock frames=2 autoplay=no shape=rect w=60 h=40 radius=8 fill=#D8AE48 shade=#9A6A2C line=#5A3E14 "
      "linewidth=2")
    w("  shape _ ellipse x=24 y=8 w=12 h=12 fill=#2B2116 noinput")
    w("  shape _ poly x=27 y=16 points=0,16;3,0;6,16 fill=#2B2116 noinput")
    w("  frame 2")
    w("    shape _ rect x=4 y=4 w=52 h=4 fill=#3FC08E noinput")


def close_plain(w, level, last, strip_y):
    """The end of the level's symbol in the plain form of levels 1 and 2: the completion frame, what
    stays over every frame from "game" to `last` (the strip at `strip_y`, the flight parked off
    stage), and the two containers the shell places the level through."""
    w("  frame cong")
    w("    place congUI Holder x=150 y=80")
    w(f"  span game..{last}")
    w(f"    place mcContent Strip x=735 y={strip_y}")
    w("    place mcGamePlayUiContainer Holder x=0 y=0")
    w("    place mcHintContainer HintPics x=250 y=140 hidden")
    w("    place _tween1 Flyer x=-100 y=-100 overlaps")
    w()
    w("symbol Container autoplay=no")
    w(f"  place gameMc Level{level} x=0 y=0")
    w()
    w("symbol LevelTop autoplay=no")
    w("  place gamecontainer Container x=0 y=0")
    w()


def inventory(w, frames, slots=37, slot=46, item=44, item_alpha="0.18", **item_opts):
    """The inventory strip's slots, its column and strip, the flying item and the held item;
    `frames` is the level's item_frames."""
    frames("Slot", f"shape=rect w={slot} h={slot} radius=6 fill=#2B2116 line=#6A5336 linewidth=1")
    w("symbol Column autoplay=no")
    w(f"  place i1..i{slots} Slot x=0 y=0 dy={slot + 6}")
    w("symbol Strip autoplay=no")
    w("  place mcContainer Column x=0 y=0")
    frames("Flyer", f"shape=rect w={slot} h={slot} radius=6 fill=#2B2116 alpha=0")
    frames("Item", f"shape=ellipse w={item} h={item} fill=#F0CC60 alpha={item_alpha}", **item_opts)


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


def home_button(btn, bw=56, extra="size=12 "):
    """The title's way home: its lines, for `title_frames`."""
    out = []
    button(out.append, "Home_btn", 10, 10, bw, 40, "Home", extra, btn)
    return "\n".join(out)


def title_word(w):
    """The level's title, a translated clip: its text is the caption `Level<N>.title` of the level's
    own caption table (caption_blocks.worded)."""
    w("symbol TitleWord languages tag=Word autoplay=no shape=rect w=300 h=30 fill=#2B2116 alpha=0")


def title(w, x=250, y=60, indent="    ", suffix=""):
    """The level's title (title_word) on the title screen."""
    w(f"{indent}place title TitleWord x={x} y={y} noinput{suffix}")


def title_plate(w, indent="    ", suffix=""):
    """The level's title on a plate, over the title screen."""
    w(f"{indent}shape plate rect x=240 y=34 w=320 h=42 radius=10 fill=#2B2116 line=#D8AE48 linewidth=2 noinput{suffix}")
    title(w, 250, 40, indent, suffix)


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


# Hot-spots drawn as the objects their close-ups show, for levels whose scenes do not draw their
# own: symbol -> (width, height, head, body lines). `spot_symbols` writes the ones a level names.
STONE = "fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3"
CUT = "fill=#2E2820 line=#4A4136 linewidth=2"
SPOT_ART = {
    "SpotCarving": (100, 64, f"rect radius=8 {STONE}", [
        "shape _ poly x=14 y=16 points=0,32;16,0;32,32 fill=#4A4136",
        "shape _ ellipse x=52 y=16 w=32 h=32 fill=#4A4136 line=#3A332A linewidth=2",
        "shape _ ellipse x=60 y=24 w=16 h=16 fill=#8C8170"]),
    "SpotMural": (110, 70, f"rect radius=6 {STONE}", [
        "shape _ ellipse x=12 y=10 w=22 h=22 fill=#F2A33A",
        "shape _ poly x=8 y=26 points=0,36;40,0;70,24;94,6;94,36 fill=#2E9C74",
        "shape _ rect x=60 y=40 w=8 h=18 fill=#B23A3A"]),
    "SpotCrack": (70, 80, "rect radius=4 fill=#A0947F shade=#5A5044 line=#3A332A linewidth=2", [
        "shape _ poly x=14 y=0 points=12,0;22,0;16,20;30,34;16,52;24,80;8,80;12,54;0,36;10,20 fill=#1E1A15"]),
    "SpotPad": (90, 64, f"rect radius=6 {STONE}", [
        f"shape _ ellipse x={12 + 24 * (i % 3)} y={10 + 24 * (i // 3)} w=18 h=18 "
        "fill=#A0947F shade=#5A5044 line=#3A332A linewidth=1" for i in range(6)]),
    "SpotSlots": (100, 56, f"rect radius=6 {STONE}", [
        f"shape _ ellipse x={12 + 28 * i} y=16 w=22 h=22 fill=#2B2116 line=#D8AE48 linewidth=1" for i in range(3)]),
    "SpotUrn": (56, 80, "poly points=16,0;40,0;36,10;54,34;44,76;12,76;2,34;20,10 fill=#9A6A2C shade=#5A3E14 "
                "line=#2B2116 linewidth=2", ["shape _ rect x=6 y=34 w=44 h=4 fill=#D8AE48"]),
    "SpotStatue": (50, 110, "poly points=16,0;34,0;36,18;42,86;50,86;50,110;0,110;0,86;8,86;14,18 fill=#8C8170 "
                   "shade=#5A5044", [
        "shape _ ellipse x=16 y=0 w=18 h=18 fill=#A0947F",
        "shape _ poly x=8 y=18 points=8,0;26,0;34,68;0,68 fill=#A0947F shade=#6B6152"]),
    "SpotBoard": (90, 70, "rect radius=6 fill=#7A4C28 shade=#4A2E18 line=#D8AE48 linewidth=2", [
        f"shape _ rect x={10 + 18 * (i % 4)} y={10 + 18 * (i // 4)} w=14 h=14 radius=2 fill=#E9DCB5 shade=#9C7F55"
        for i in range(12)]),
    "SpotTablet": (60, 80, "poly points=0,80;0,14;30,0;60,14;60,80 fill=#A0947F shade=#6B6152 line=#3A332A "
                   "linewidth=2", [f"shape _ rect x=12 y={24 + 12 * i} w=36 h=3 fill=#3A332A" for i in range(4)]),
    "SpotShelf": (100, 60, "rect radius=4 fill=#5A5044 shade=#4A4136 line=#3A332A linewidth=2", [
        "shape _ rect x=4 y=40 w=92 h=8 fill=#7A4C28 shade=#4A2E18",
        "shape _ rect x=14 y=48 w=6 h=10 fill=#4A2E18", "shape _ rect x=80 y=48 w=6 h=10 fill=#4A2E18",
        "shape _ rect x=20 y=18 w=16 h=22 radius=2 fill=#9A6A2C", "shape _ ellipse x=60 y=22 w=18 h=18 fill=#A0947F"]),
    "SpotDisc": (70, 70, "ellipse fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2", [
        "shape _ ellipse x=17 y=17 w=36 h=36 fill=#F2A33A line=#9A6A2C linewidth=2"]),
    "SpotTornEdge": (70, 56, "poly points=0,0;70,0;70,40;58,48;46,42;34,54;20,46;8,56;0,50 fill=#E9DCB5 "
                     "shade=#C9B990 line=#9C7F55 linewidth=1", [
        f"shape _ rect x=10 y={10 + 10 * i} w=50 h=3 fill=#9C7F55" for i in range(3)]),
    "SpotWindow": (70, 90, "poly points=0,90;0,30;10,10;35,0;60,10;70,30;70,90 fill=#8C8170 shade=#5A5044", [
        "shape _ poly x=8 y=8 points=0,76;0,24;8,8;27,0;46,8;54,24;54,76 fill=#3C64B4 shade=#7FD8F0",
        "shape _ rect x=33 y=8 w=4 h=76 fill=#5A5044"]),
    "SpotPlanter": (80, 64, "poly points=0,14;80,14;68,64;12,64 fill=#9A6A2C shade=#5A3E14 line=#2B2116 linewidth=2", [
        "shape _ ellipse x=4 y=4 w=72 h=20 fill=#4A3420", "shape _ poly x=34 y=0 points=6,14;0,0;12,4 fill=#2E9C74"]),
    "SpotTable": (110, 60, "rect w=110 h=16 radius=4 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2", [
        "shape _ rect x=8 y=16 w=10 h=44 fill=#4A2E18", "shape _ rect x=92 y=16 w=10 h=44 fill=#4A2E18"]),
    "SpotRack": (90, 80, "rect radius=4 fill=#4A2E18 shade=#2E1C0E line=#2E1C0E linewidth=2", [
        f"shape _ rect x={14 + 22 * i} y=8 w=6 h=64 fill=#A0947F shade=#5A5044" for i in range(3)] + [
        "shape _ rect x=4 y=30 w=82 h=6 fill=#7A4C28"]),
    "SpotAltar": (110, 64, "rect radius=4 fill=#A0947F shade=#6B6152 line=#3A332A linewidth=2", [
        "shape _ rect x=0 y=0 w=110 h=14 radius=3 fill=#C9B990 shade=#8C8170",
        "shape _ rect x=40 y=26 w=30 h=24 radius=3 fill=#6B6152"]),
    "SpotBlock": (70, 60, "rect radius=4 fill=#A0947F shade=#5A5044 line=#3A332A linewidth=2", [
        "shape _ rect x=8 y=8 w=54 h=44 radius=3 fill=#8C8170 shade=#6B6152"]),
    "SpotLens": (56, 80, "ellipse w=56 h=46 fill=#7FD8F0 shade=#3C64B4 line=#D8AE48 linewidth=3", [
        "shape _ rect x=23 y=46 w=10 h=26 fill=#4A2E18", "shape _ rect x=8 y=70 w=40 h=10 radius=2 fill=#5A3E14"]),
    "SpotGate": (90, 100, "poly points=0,100;0,30;12,10;45,0;78,10;90,30;90,100 fill=#8C8170 shade=#5A5044", [
        f"shape _ rect x={14 + 16 * i} y=16 w=6 h=84 fill=#3A3A3A shade=#1E1E1E" for i in range(4)]),
    "SpotCards": (100, 56, "rect radius=6 fill=#2E6A4A shade=#1E4A34 line=#D8AE48 linewidth=2", [
        f"shape _ rect x={10 + 22 * i} y=12 w=16 h=24 radius=2 fill=#E9DCB5" for i in range(4)]),
}


def spot_symbols(w, names):
    """The hot-spot symbols `names` from SPOT_ART, each once, in the order given."""
    for name in dict.fromkeys(names):
        w_, h, head, body = SPOT_ART[name]
        parts = head.split(" ", 1)
        size = "" if parts[0] == "poly" or " w=" in f" {parts[1]}" else f" w={w_} h={h}"
        w(f"symbol {name} autoplay=no shape={parts[0]}{size} {parts[1]}")
        for line in body:
            w("  " + line + " noinput")


def play_symbols(w, frames, hints, btn, slots=37):
    """The play screen's shared pieces in the gold-rimmed look: translated buttons, the more-games
    button, the hint pictures and button, the video button and the strip of `slots` (levels 8, 12
    and 15)."""
    w(f"symbol LangButton languages autoplay=no shape=rect w=120 h=36 {btn}")
    w(f"symbol SmallLang languages autoplay=no shape=rect w=90 h=30 {btn}")
    w("symbol MoreGames frames=2 autoplay=no shape=rect w=60 h=30 radius=6 fill=#6A3A5A shade=#42223A "
      "line=#C9A04A linewidth=1")
    w("  shape _ rect x=12 y=9 w=12 h=12 radius=2 fill=#F0CC60 noinput")
    w("  shape _ rect x=28 y=9 w=12 h=12 radius=2 fill=#7FD8F0 noinput")
    w("symbol Holder autoplay=no")
    w(f"symbol HintPics frames={hints} autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 "
      "shade=#241B12 line=#C9A04A linewidth=2")
    w("  place mcTranslationText Caption x=60 y=150 noinput")
    inventory(w, frames, slots=slots, item=46, item_alpha="0.25")
    w("symbol Hint tag=HintButton autoplay=no shape=ellipse w=44 h=44 fill=#D8AE48 shade=#9A6A2C "
      "line=#F0D080 linewidth=1")
    w("  text q x=2 y=10 w=40 h=24 size=16 bold align=center colour=#2B2116 noinput \"?\"")
    w("symbol Video tag=VideoButton autoplay=no shape=rect w=100 h=72 radius=8 fill=#7A2E2E shade=#4A1A1A "
      "line=#F0D080 linewidth=1")
    w("  shape _ poly x=38 y=8 points=0,0;24,13;0,26 fill=#F4E6C0 noinput")
    w("  place txt SmallLang x=5 y=38")
