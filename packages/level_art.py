"""Art the level generators draw alike: item frames, the inventory strip, numbered wheels, the
title screen's corner and the containers the level sits in. Each writer takes the generator's
line writer `w` first, so the lines land in its package where it calls them.

A generator's tables that the level's description already holds come from that description, as
`velloran-levelspec N` prints it; `spec()` reads the file named by `--spec` on its command line.
A generator runs from the repository root and writes its package to stdout, keeping the translated
texts of the package it is given:
    velloran-levelspec N > levelNN.json
    python3 packages/levelNN/generate.py packages/levelNN/CryptworkN.pkg --spec levelNN.json > new.pkg"""
import math
import base64
import json
import os
import re
import sys
from functools import partial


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
    number_rooms(room_numbers(d))
    return Spec(d, clip)


def opening(level, clip="puz"):
    """What every generator reads first of its level's description: the description (see `spec`),
    the strip's item captions and {close-up N: its scene} (`Spec.scene_of`)."""
    s = spec(level, clip)
    return s, s.captions(), s.scene_of()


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

    def get(self, key, default=None):
        return self.d.get(key, default)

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

    def machines(self):
        """The close-ups' machines as a rooms level draws them, each {N: ...}: the code locks'
        answers, the tap panels' button counts, the socket clips' socket counts and the close-up of
        each gate's puzzle."""
        return ({n: lock["answer"] for n, lock in self.locks().items()},
                {n: len(t["buttons"]) for n, t in self.taps().items()},
                {n: len(t["sockets"]) for n, t in self.sockets().items()},
                {n: number(g["puzzle"], "zoom") for n, g in self.gates().items()})

    def rewards(self):
        """{N: items} handed out by the close-ups' clips (puzzles and gates) that hand any out."""
        both = {**self.puzzles(), **self.gates()}
        return {n: both[n]["rewards"] for n in sorted(both) if both[n]["rewards"]}

    def reward_rows(self):
        """{N: (items, child names)} of every clip <clip>N, puzzle or gate, on any view, that hands
        out items (a gate's row after its clip's)."""
        out = {}
        for name, p in list(self.d["puzzles"].items()) + list(self.d["gates"].items()):
            n = number(name, self.clip)
            if n and p["rewards"]:
                out[n] = (p["rewards"], p["rewardChildren"])
        return out

    def pick_ups(self):
        """{close-up N: [(path, item)]} of the items lying on the close-ups, under their paths."""
        out = {}
        for z, r in self.views("zoom").items():
            for p in r["pickUps"]:
                out.setdefault(z, []).append((p["path"], p["item"]))
        return out

    def drop_targets(self):
        """The close-ups N whose clip <clip>N takes a dropped item."""
        return sorted({n for d in self.d["drops"] for n in [number(d["target"], self.clip)]
                       if n and d["view"] == f"zoom{n}"})

    def drop_items(self, own=True):
        """{N: [item, ...]} the clip <clip>N takes, in the drops' order: with `own` only the clips on
        their own close-up zoom<N>, else every drop (under None where the target is named otherwise)."""
        out = {}
        for d in self.d["drops"]:
            n = number(d["target"], self.clip)
            if not own or (n and d["view"] == f"zoom{n}"):
                out.setdefault(n, []).append(d["items"][0])
        return out

    def sockets(self):
        """{N: socket target} of the close-ups' clips <clip>N."""
        # By N alone: a clip that takes its sets in turns (level 13's bug board) has a row for each,
        # the last of which stands for it.
        return dict(sorted(((n, t) for t in self.d["sockets"] for n in [number(t["target"], self.clip)]
                            if n and t["view"] == f"zoom{n}"), key=lambda nt: nt[0]))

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

    def clue_papers(self, prefix="in", suffix=""):
        """{K: text} of the click-open clips `prefix`K`suffix` (an item view's paper: "in3", or
        "in3_mc" with suffix "_mc") whose opening sets the clue flag of a lock or panel: the answer
        that paper shows."""
        def k_of(name):
            return number(name[:len(name) - len(suffix)], prefix) if name.endswith(suffix) else None
        opened = {p["clickOpen"]: k_of(name) for name, p in self.d["puzzles"].items()
                  if p["clickOpen"] and k_of(name)}
        out = {}
        for p in self.d["puzzles"].values():
            m = p["lock"] or p["taps"]
            if m and m["clue"] in opened:
                out[opened[m["clue"]]] = answer(p)
        return dict(sorted(out.items()))

    def answer_of(self, clip):
        """The answer of the lock or panel of the puzzle clip `clip` ("puz2"), as the art writes it:
        for a clue the level's own code shows, which no flag of the tables ties to its lock."""
        return answer(self.d["puzzles"][clip])

    def skips(self):
        """{close-up N: video number} of the skippable puzzles."""
        return {number(s["view"], "zoom"): s["video"] for s in self.d["skippable"]}

    def copies(self, reverse=False):
        """{scene S: [N, ...]} of the close-ups' clips (puzzles and gates) whose close-up belongs to
        scene S, the skippable puzzles and the clips whose scene shows none left out: what a scene
        shows copies of, by N."""
        scene, skips, out = self.scene_of(), self.skips(), {}
        rows = {**self.puzzles(), **self.gates()}
        for z in sorted(rows, reverse=reverse):
            if scene.get(z) and z not in skips and not rows[z].get("noSceneCopy"):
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
        panel (one of a clip's stages too), whose answer it shows; a flag that several close-ups set gives each an equal share
        of the answer, in the close-ups' order, where the answer divides evenly among them.
        `numbered`: {N: (the close-up of the lock or panel, text)}."""
        setters = {}
        for z, r in self.views("zoom").items():
            for s in r["sets"]:
                setters.setdefault(s["flag"], []).append(z)
        out = {}
        # A clip in stages holds its panel or lock in a stage (an item set in, then stones pressed):
        # that one's clue view shows its answer too, where it stood blank.
        machines = [p for p in self.d["puzzles"].values() if p["lock"] or p["taps"]]
        machines += [dict(p, lock=st.get("lock"), taps=st.get("taps")) for p in self.d["puzzles"].values()
                     if not (p["lock"] or p["taps"]) for st in p.get("stages", []) if st.get("lock") or st.get("taps")]
        for p in machines:
            m = p["lock"] or p["taps"]
            if m["clue"] not in setters:
                continue
            n = number(p["view"], "zoom")
            digits, zs = answer(p).split(), setters[m["clue"]]
            share = len(digits) // len(zs) if len(digits) % len(zs) == 0 else len(digits)
            for i, z in enumerate(zs):
                part = digits[i * share:(i + 1) * share] if share < len(digits) else digits
                out[z] = (n, " ".join(part))
        return out if numbered else {z: text for z, (_, text) in out.items()}

    def clue_parts(self):
        """{close-up N: the part of the code it gives, as `shows=` writes it} of the clue views that
        share a code among them (see `clues`)."""
        numbered, sharers = self.clues(numbered=True), {}
        for z, (lock, _) in numbered.items():
            sharers.setdefault(lock, []).append(z)
        whole = {number(p["view"], "zoom"): answer(p) for p in self.d["puzzles"].values() if p["lock"] or p["taps"]}
        # Views that each show the whole code give no part.
        return {z: part for lock, zs in sharers.items() if len(zs) > 1 and numbered[zs[0]][1] != whole.get(lock)
                for z, part in zip(zs, code_parts([numbered[z][1] for z in zs]))}

    def clues_in_place(self):
        """{close-up N: its share of a code written in its place in the whole ("5 7 - -", "- - 3 1")}
        of the clue views that share a code (clue_parts'), so the order of the shares shows where
        the rooms they lie in do not tell it."""
        numbered, part, out = self.clues(numbered=True), self.clue_parts(), {}
        for lock in {numbered[z][0] for z in part}:
            zs = [z for z in part if numbered[z][0] == lock]
            out.update(zip(zs, pieces_in_place([numbered[z][1] for z in zs])))
        return out

    def clue_clips(self, ends=False):
        """{close-up N: (the close-up of the lock or panel, text)} of the clips that show a code
        once opened: the lock's clue flag is the solved flag of <clip>N on zoom<N>, or the flag of
        the gate <clip>N sets as it opens. With `ends`, also the flag <clip>N's last frame sets
        (a slot filled, a socket set complete), for a level whose such clips show the code; a level
        whose last-frame flag only records a visit to a clue drawn elsewhere leaves it out."""
        opened = {p["solved"]: n for n, p in self.puzzles().items()}
        if ends:
            opened.update({p["sets"]: n for n, p in self.puzzles().items() if p["sets"]})
        opened.update({g["gate"]: n for n, g in self.gates().items()})
        opened.pop("", None)  # a clip with no flag opens no clue
        out = {}
        for p in self.d["puzzles"].values():
            m = p["lock"] or p["taps"]
            if m and m["clue"] in opened:
                out[opened[m["clue"]]] = (number(p["view"], "zoom"), answer(p))
        return out


def answer(p):
    """A lock's or panel's answer as the art writes it: digits with spaces ("q2q10" or "n2n10" -> "2 10")."""
    if p["lock"]:
        return " ".join(str(a) for a in p["lock"]["answer"])
    return " ".join(re.findall(r"\d+", p["taps"]["answer"]))


def readable_code(code):
    """A spaced code ("1 1 1 1 2 2", "2 3 13 15") as a player reads it off a paper: the runs of one
    number kept together, a run of four or more written as its count ("1\u00d74"), and each run set
    apart from the next by a dot ("1\u00d74 \u00b7 2 2"), so that no run needs counting and a two-digit
    number does not run into its neighbours (a paper's spaces are narrow). Where one run is counted,
    a run of three is too ("3\u00d74 \u00b7 4\u00d73"): written out beside counts, "4 4 4" reads as
    some other sign."""
    runs = []
    for n in code.split():
        if runs and runs[-1][0] == n:
            runs[-1].append(n)
        else:
            runs.append([n])
    least = 3 if any(len(run) >= 4 for run in runs) else 4
    return " \u00b7 ".join(f"{run[0]}\u00d7{len(run)}" if len(run) >= least else " ".join(run) for run in runs)


def writer(caps, icons):
    """A generator's package as it is written: its lines, the writer `w` of one line (an empty one
    by default) and `item_frames` bound to the level's strip captions and icons."""
    out = []

    def w(s=""):
        out.append(s)

    return out, w, partial(item_frames, w, caps=caps, icons=icons, nitems=len(caps) - 1)


def puzzle_symbol(w, n, frames, labels, body, look=None, *, name=None, wide=300, high=220):
    """Symbol Puz<n> (or `name`) of a close-up's puzzle clip: a `wide` by `high` panel whose
    children `body` writes."""
    lab = f" labels={labels}" if labels else ""
    w(f"symbol {name or f'Puz{n}'} frames={frames}{lab} autoplay=no shape=rect w={wide} h={high} {look or PANEL}")
    body()
    w()


# ---- What the puzzle clips of a 300 by 220 panel hold (puzzle_symbol's bodies).

def clip_writers(w, rewards, clues, look=None):
    """The writers of a generator's puzzle clips, bound to its tables ({N: (items, children)},
    {N: clue}) and its panel look: rewards(n, on, y), clue_text(n, on, y) (nothing where clip n
    shows no clue) and puzzle(n, frames, labels, body, name)."""
    def put_rewards(n, on, y=150):
        items, children = rewards.get(n, ([], []))
        reward_items(w, items, on, y, children)

    def put_clue(n, on, y=40):
        if n in clues:
            clue_text(w, clues[n], on, y)

    def puzzle(n, frames, labels, body, name=None):
        puzzle_symbol(w, n, frames, labels, body, look, name=name)

    return put_rewards, put_clue, puzzle


def reward_items(w, items, on, y=150, children=()):
    """A clip's rewards, side by side about the panel's middle, shown on frame `on`: each under the
    child name the description gives it, else obj<F>."""
    for i, f in enumerate(items):
        name = children[i] if i < len(children) and children[i] else f"obj{f}"
        w(f"  place {name} Item frame={f} stop x={127 + 56 * i - 28 * (len(items) - 1)} y={y} on={on}")


def clue_text(w, clue, on, y=40):
    """The answer a clue clip shows once open (frame `on`, or the frames "A..B" of a clip that shows
    it only while it plays): signs and numbers only."""
    at = f"span={on}" if isinstance(on, str) else f"on={on}"
    w(f"  text clue x=60 y={y} w=180 h=30 size=18 bold align=center colour=#F4E6C0 noinput {at} \"{signs_apart(clue)}\"")


def signs_apart(code):
    """A code of signs split by spaces as a plate writes it (`apart`, by dots), so that "2 4 7 9 12"
    does not read as ending in a 1 and a 2."""
    return apart(code, " \u00b7 ")


def lock_wheels(w, k, prefix="q", wheel="Wheel", dx=40, extra="", opens=True, *, y=50, inset=3, span="1..1"):
    """A code lock's k wheels in a row about the middle (nudged right by `inset`) at height `y`, on
    the frames `span`, then (with `opens`) the hollow it opens onto from frame 2."""
    w(f"  place {prefix}1..{prefix}{k} {wheel} x={150 - (k * dx) // 2 + inset} y={y} dx={dx}{extra} span={span}")
    if opens:
        opened(w)


RANGE_PX = 18  # the stage height of the words of a close-up's wheel range (RenderedClips.wheels_range)


def wheel_range(w, x, y, wide, k, frames, first=1, indent="  ", span="1..1", every=False):
    """The numbers a lock's wheels of `frames` frames run through ("1–10"), on a dark band `wide`
    across at (x, y) under them, `k` their scale, on the lock's first frame: wheels that ran on past
    9 read as broken, or as wheels of 0 to 9. A wheel turned by its own press never shows its last
    frame (the engine's code lock), so it runs from `first`, its first frame's number, to the number
    of its last frame but one; with `every`, a disc a level turns through all its frames, back to
    the first after the last, to its last frame's. `span`: the frames its wheels stand on, where
    not the first alone."""
    last = first + frames - (1 if every else 2)
    h = round(16 * k, 1)
    w(f"{indent}shape _ rect x={x} y={y} w={round(wide, 1)} h={h} radius={round(4 * k, 1)} "
      f"fill=#15110D alpha=0.7 noinput span={span}")
    w(f"{indent}text range x={x} y={y} w={round(wide, 1)} h={h} size={round(12 * k, 1)} "
      f"align=center colour=#F4E6C0 bold noinput span={span} \"{first}\u2013{last}\"")


def opened(w, y=110, h=70):
    """The hollow a lock or panel opens onto, from frame 2."""
    w(f"  shape _ rect x=60 y={y} w=180 h={h} radius=6 fill=#2E2820 noinput span=2..10")


def numbered_stones(w, k, cols, dx, x0, y0, prefix="q", row=60, scale=0.7, label=(34, 30, 16, 10), span="1..1"):
    """A press-in-order panel's k stone buttons, `cols` to a row from (x0, y0), each with its
    number under it (`label`: its offset down, width, height and size), shown over the frames
    `span` (frame 1 by default; every frame when empty)."""
    dy, lw, lh, size = label
    on = f" span={span}" if span else ""
    for i in range(k):
        x, y = x0 + dx * (i % cols), y0 + row * (i // cols)
        w(f"  place {prefix}{i + 1} Two x={x} y={y} sx={scale} sy={scale}{on}")
        w(f"  text _ x={x} y={y + dy} w={lw} h={lh} size={size} bold align=center colour=#F4E6C0 noinput{on} "
          f"\"{i + 1}\"")


def sealed_paper(w, wide, high, span="1..1", seal="#B23A3A", rings=True):
    """A paper that shows it opens, drawn over its face (`wide` x `high`) on the frames `span`
    while it stands shut: folded along its middle, held by a wax seal (`seal`), a corner turned up,
    and by the corner the rings of a tap, a sign rather than a word (`rings`: False for a paper
    whose level sets them elsewhere, clear of the words it adds). It lets presses through to the
    paper, which opens on one."""
    on = f" span={span}" if span else ""
    mid, cx = high // 2, wide // 2
    # The fold: the upper leaf lies over the lower, its shadow along the crease.
    w(f"  shape _ rect x=4 y=4 w={wide - 8} h={mid - 4} radius=4 fill=#DCCB9E noinput{on}")
    w(f"  shape _ rect x=4 y={mid} w={wide - 8} h=5 fill=#8A7650 opacity=0.45 noinput{on}")
    w(f"  shape _ rect x=4 y={mid - 1} w={wide - 8} h=2 fill=#6A5336 noinput{on}")
    for i in range(3):
        y = 22 + i * max(8, (mid - 34) // 3)
        w(f"  shape _ rect x=24 y={y} w={wide - 48} h=3 radius=1 fill=#B8A57A opacity=0.6 noinput{on}")
    # The seal over the crease, a sign pressed in it.
    w(f"  shape _ ellipse x={cx - 20} y={mid - 20} w=40 h=40 fill={seal} shade=#6A1E1E line=#5A1414 "
      f"linewidth=2 noinput{on}")
    w(f"  shape _ ellipse x={cx - 11} y={mid - 11} w=22 h=22 fill={seal} line=#E08A8A linewidth=1 noinput{on}")
    # The corner turned up, its back paler, and the rings of a tap beside it.
    c = min(34, high // 4)
    x0, y0 = wide - c - 2, high - c - 2
    w(f"  shape _ poly x={x0} y={y0} points={c},0;{c},{c};0,{c} fill=#141821 opacity=0.35 noinput{on}")
    w(f"  shape _ poly x={x0} y={y0} points={c},0;0,{c};0,0 fill=#F6EED4 line=#6A5336 linewidth=1 noinput{on}")
    if rings:
        tap_rings(w, wide - c - 40, high - c + 2, suffix=on)


def tap_rings(w, tx, ty, indent="  ", suffix=""):
    """The rings of a tap centred on (tx, ty): a sign, rather than a word, that what it stands by
    opens at a press. Drawn noinput, so presses reach the thing under it."""
    for d, o in ((30, 0.35), (18, 0.6)):
        w(f"{indent}shape _ ellipse x={tx - d // 2} y={ty - d // 2} w={d} h={d} fill=#F2A33A opacity={o} "
          f"line=#9A6A2C linewidth=2 noinput{suffix}")
    w(f"{indent}shape _ ellipse x={tx - 4} y={ty - 4} w=8 h=8 fill=#9A6A2C noinput{suffix}")


def socket_items(target):
    """The item each socket of a socket `target` (a row of the description) shows once filled: its
    own, else the first of those its target takes."""
    return [(s["items"] or target["items"])[0] for s in target["sockets"]]


def filled_sockets(w, items, x0, y, dx, prefix="i", span="", look="", lit=False, at=None):
    """Sockets that show what was put in at once: for each of `items`, the item's own picture
    `prefix`K in a row from (x0, y) (or at the places `at`, [(x, y)], where the sockets stand
    otherwise than in a row), hidden until its socket is filled (the engine shows it then), over
    the frames `span` (every frame when empty); `look` adds placement options (a scale).
    `lit`: sockets of a target that plays each as it fills, drawn as lit_item_sockets' sockets."""
    on = f" span={span}" if span else ""
    extra = f" {look}" if look else ""
    for i, item in enumerate(items):
        sx, sy = at[i] if at else (x0 + dx * i, y)
        if lit:
            w(f"  place {prefix}{i + 1} {LIT_SOCKET}{item} x={sx} y={sy}{extra} hidden noinput{on}")
        else:
            w(f"  place {prefix}{i + 1} Item frame={item} stop x={sx - 1} y={sy - 1}{extra} hidden noinput{on}")


LIT_SOCKET = "SocketOf"


def lit_item_sockets(w, items, socket=None):
    """For a target whose sockets play as they fill (the engine plays a filled socket to its last
    frame and leaves it there): a socket symbol per item F of `items`, SocketOfF, lighting frame by
    frame as the hall's Socket (`socket`: rim, line, light) with the item in it from its first
    frame, so that what went in shows at once and stays."""
    rim, line, light = socket or HALL_SOCKET
    for f in sorted(set(items)):
        w(f"symbol {LIT_SOCKET}{f} frames=6 autoplay=no shape=ellipse w=44 h=44 fill={rim} line={line} linewidth=2")
        for k in range(2, 7):
            d = 6 * k
            w(f"  shape _ ellipse x={22 - d // 2} y={22 - d // 2} w={d} h={d} fill={light} noinput on={k}")
        w(f"  place _ Item frame={f} stop x=-1 y=-1 noinput")


# Items that share one icon told apart: each gets a mark of its own, a shape (in turn) in a colour
# of its own, white-rimmed; drawn on its bag frame, its hint cards and in the hole that takes it.
OWN_MARK_SHAPES = [None, "0,0;16,0;16,16;0,16", "8,0;16,16;0,16", "8,0;16,8;8,16;0,8",
                   "5,0;11,0;16,5;16,11;11,16;5,16;0,11;0,5"]
OWN_MARK_COLOURS = ["#E04848", "#3C8CE0", "#F0D040", "#50C060", "#C070E8", "#F08830", "#60E0E0", "#F4F0E8",
                    "#F070B0", "#A06A3A"]


def own_mark_shape(look):
    """The index in OWN_MARK_SHAPES of mark number `look`'s shape."""
    return (look + look // len(OWN_MARK_COLOURS)) % len(OWN_MARK_SHAPES)


def own_mark(w, look, x, y, size=16, indent="    ", suffix="", hollow=False):
    """Mark number `look` of own_marks, `size` across from (x, y); `hollow`: drawn as the shape's
    coloured outline on the dark, a kind of mark the filled ones never are."""
    # Colours and shapes in turn, the shapes one further on each round of the colours: no two of
    # the first 50 alike.
    colour = OWN_MARK_COLOURS[look % len(OWN_MARK_COLOURS)]
    points = OWN_MARK_SHAPES[own_mark_shape(look)]
    style = (f"fill=#15110D line={colour} linewidth={4 if size > 20 else 3} noinput{suffix}" if hollow else
             f"fill={colour} line=#FFFFFF linewidth={2 if size > 20 else 1} noinput{suffix}")
    if points is None:
        w(f"{indent}shape _ ellipse x={x} y={y} w={size} h={size} {style}")
    else:
        k = size / 16
        pts = ";".join(",".join(str(round(int(v) * k)) for v in p.split(",")) for p in points.split(";"))
        w(f"{indent}shape _ poly x={x} y={y} points={pts} {style}")


# Colours that read as one another at a glance in one shape (the light ones, each beside a fuller
# colour the same shape takes in its round): `apart` leaves them out.
OWN_MARK_NEAR = (5, 6, 7)


def look_sign(w, x, y):
    """The round "i" at (x, y), 16 px across, that an item opening a view of its own at a press (a
    clue to read, pieces to look at) bears at its icon's top corner: a sign no room and no tile
    bears, so a player who means to drag it somewhere knows a press opens it."""
    w(f"    shape _ ellipse x={x} y={y} w=16 h=16 fill=#F4E6C0 line=#2B2116 linewidth=2 noinput")
    w(f"    shape _ ellipse x={x + 6.5} y={y + 3} w=3 h=3 fill=#2B2116 noinput")
    w(f"    shape _ rect x={x + 6.5} y={y + 7} w=3 h=6 fill=#2B2116 noinput")


def looked_at_marks(marks, looked_at):
    """`marks` ({item: draw(w, x, y)}, item_frames' form, drawn at the icon's foot corner) with each
    item of `looked_at` bearing look_sign at its icon's top corner too."""
    def mark(f):
        own = marks.get(f)
        if f not in looked_at:
            return own
        return lambda w, x, y: (own(w, x, y) if own else None, look_sign(w, x - 26, y - 27))
    return {f: mark(f) for f in set(marks) | set(looked_at)}


def look_signed(lines, sym="Slot"):
    """The frames of the written symbol `sym` (the strip's Slot) that draw look_sign's stem: the
    items that bear the "i", for a generator to hold to exactly those that open at a press."""
    signed, frame, inside = set(), None, False
    for line in lines:
        if line.startswith("symbol "):
            inside = line.startswith(f"symbol {sym} ")
        elif inside and re.match(r"^  frame \d+$", line):
            frame = int(line.split()[1])
        elif inside and frame and re.match(r"^    shape _ rect x=\S+ y=\S+ w=3 h=6 fill=#2B2116 noinput$", line):
            signed.add(frame)
    return signed


# The octagon's place among OWN_MARK_SHAPES: at a badge's size it reads as the circle.
OWN_MARK_OCTAGON = 4


def own_marks(items, hollow=(), apart=False, near=OWN_MARK_NEAR, angular_apart=False):
    """{item: drawer(w, x, y, size=16, indent, suffix)} giving each of `items` a mark of its own
    (no two alike while there are at most 50), for item_frames', hint_panel's and item_sockets'
    `marks`. The items in `hollow` take hollow marks: items for a target of their own, which must
    not look as if they fit a socket set's filled marks; a drawer given `hollow=True` draws the
    mark hollow whatever the item's (the mark in an empty hole, which a filled one would show as
    the item already in). `apart`: without the colours of
    OWN_MARK_NEAR, for items a player must tell apart at a glance (no two alike while there are at
    most 35); `near`: the colours left out instead, for a level whose items are seen side by side
    in more colours than that tells apart (as many looks as it leaves, 5 for each colour kept);
    `angular_apart`: without the octagon too, for a level whose badges on the bag's tiles are small
    beside the hollows they fit (a pink octagon on a tile read as a circle, its hollow as an
    octagon)."""
    looks = [i for i in range(50) if not (apart and i % len(OWN_MARK_COLOURS) in near)
             and not (angular_apart and own_mark_shape(i) == OWN_MARK_OCTAGON)]
    assert len(items) <= len(looks), f"{len(items)} items, {len(looks)} marks"
    return {item: (lambda w, x, y, size=16, indent="    ", suffix="", i=i, h=item in hollow, hollow=None:
                   own_mark(w, i, x, y, size, indent, suffix, h if hollow is None else hollow))
            for i, item in zip(looks, items)}


# The light of a place an item goes while it waits (socket_cue).
SOCKET_CUE = "#F8E08A"


def socket_cue(w, x, y, sw, sh, span, ellipse=False, indent="  ", arrow=True):
    """A place an item goes, lit while it waits (`span`, as " span=1..1"): a glowing rim round its
    hollow at (x, y), `sw` x `sh` (`ellipse` for a round one), and an arrow over it pointing in. A
    dark hollow with its item faint in it read, on a rendered knocker or panel, as part of the
    carving, and players never dragged the item there. `arrow` False: the rim alone, for a hollow
    at its object's top edge, where an arrow would stand off the object."""
    look = f"fill={SOCKET_CUE} alpha=0 line={SOCKET_CUE} linewidth=3 glow={SOCKET_CUE},0.9,10,2 noinput{span}"
    kind = "ellipse" if ellipse else "rect"
    corner = "" if ellipse else " radius=8"
    w(f"{indent}shape _ {kind} x={x - 4} y={y - 4} w={sw + 8} h={sh + 8}{corner} {look}")
    if arrow:
        w(f"{indent}shape _ poly x={round(x + sw / 2 - 10, 1)} y={y - 34} points=6,0;14,0;14,12;20,12;10,24;0,12;6,12 "
          f"fill={SOCKET_CUE} line=#2B2116 linewidth=1 noinput{span}")


def drop_slot(w, item, y=70, faint=False, mark=None, until=10, hollow_until=None, x=110, start=2, name="slot",
              taps=False, cue=False):
    """A drop target's hollow at (`x`, `y`), the item set in it from frame `start` (2: the frame
    after the drop's; a later one where the target takes its items in steps) to `until`; `faint`:
    the item shows faint in it until then, so the hollow says what it takes. `mark` (own_marks'
    drawer of the item): the item's mark in the empty hollow, so a target says which it takes. An
    item that comes back out changed (a bucket filled) leaves the hollow before the last frame,
    where the target hands it out: `until` 9. `hollow_until`: the last frame the hollow shows, for a
    target whose item goes into what it is laid on (a hub), leaving no hollow behind; `name` the
    hollow's, one of its own for each of a target's several hollows. `taps`: the hollow takes a tap
    for its target, so that the engine answers it (its waiting sign); drawn past by the pointer, a
    tap on it met nothing but the room's picture behind. `cue`: the hollow is lit while it waits
    (socket_cue), its item less faint in it."""
    span = f" span=1..{hollow_until}" if hollow_until else ""
    w(f"  shape {name} rect x={x} y={y} w=80 h=60 radius=6 fill=#2E2820{'' if taps else ' noinput'}{span}")
    if faint:
        w(f"  place _ Item frame={item} stop x={x + 17} y={y + 7} alpha={0.5 if cue else 0.3} noinput "
          f"span=1..{start - 1}")
    if cue:
        socket_cue(w, x, y, 80, 60, f" span=1..{start - 1}")
    if mark:
        mark(w, x + 28, y + 18, 24, "  ", f" span=1..{start - 1}")
    w(f"  place _ Item frame={item} stop x={x + 17} y={y + 7} noinput span={start}..{until}")


def unsealed_gates(spec, out):
    """The gates (their clips) of the description `spec` whose spot no scene hides once their board
    is solved and whose copy in the written package `out` (its lines) bears no Spent seal on its
    last frame: a solved board there would read as one still to do."""
    hidden = spent_spots(spec)
    syms = _symbols(out)
    missing = []
    for clip, gate in spec["gates"].items():
        n = number(clip, "puzz")
        if gate["hotSpot"] in hidden or gate.get("noSceneCopy") or f"Puz{n}Copy" not in syms:
            continue
        head, body = syms[f"Puz{n}Copy"]
        last = re.search(r" frames=(\d+)", out[head])
        last = last.group(1) if last else "1"
        if not any(re.match(rf"  place _ Spent .* on={last}( |$)", line) for line in body):
            missing.append(clip)
    return sorted(missing)


# The looks of objects standing open, for a scene's copy of a clip that opens them: {face: (the
# open look's symbol, the hollow (x, y, w, h) its rewards lie in)}. A chest opens with its lid
# thrown back on a dark inside, its lock gone: drawn whole, nothing of the shut chest shows through.
OPEN_LOOKS = {"StChest": ("StChestOpen", (14, 2, 92, 40))}


def open_looks(w):
    """The symbols of OPEN_LOOKS, for a level whose copies stand open in them (state_copy's
    `open_looks`)."""
    w("symbol StChestOpen autoplay=no")
    w("  shape lid poly x=0 y=-22 points=8,0;112,0;120,28;0,28 fill=#A0693A shade=#7A4C28 line=#2E1C0E linewidth=2")
    w("  shape _ rect x=20 y=-22 w=8 h=28 fill=#D8AE48 shade=#9A6A2C noinput")
    w("  shape _ rect x=92 y=-22 w=8 h=28 fill=#D8AE48 shade=#9A6A2C noinput")
    w("  shape inside rect x=4 y=6 w=112 h=28 radius=3 fill=#15110D line=#2E1C0E linewidth=2 noinput")
    w("  shape _ rect x=0 y=30 w=120 h=54 radius=4 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2 noinput")
    w("  shape _ rect x=20 y=30 w=8 h=54 fill=#D8AE48 shade=#9A6A2C noinput")
    w("  shape _ rect x=92 y=30 w=8 h=54 fill=#D8AE48 shade=#9A6A2C noinput")
    w()


def clip_head(out, sym):
    """{"frames": N, "labels": "..."} of symbol `sym` as the lines `out` already hold it."""
    head = next(line for line in out if line.startswith(f"symbol {sym} "))
    parts = dict(part.split("=", 1) for part in head.split() if part.startswith(("frames=", "labels=")))
    return {"frames": int(parts.get("frames", 1)), "labels": parts.get("labels", "")}


def item_frames(w, sym, head, icon_x=3, *, caps, icons, nitems, blank_first=False, icon_y=2, labels="", marks=None,
                under=()):
    """A symbol with a frame for every item, showing its icon: the icon is the item, so no word is
    drawn with it (the engine shows the item's caption where the game names it). `blank_first`
    leaves frame 1 empty; `labels` names the frames; `marks` {item: draw(w, x, y)} draws a mark of
    that item's own over its icon (at the icon's corner), so items that share an icon tell apart.
    `under`: the icons (names) drawn on a dark round ground of their own, for icons of the colour of
    the symbol's face (a gold key on a gold disc)."""
    w(f"symbol {sym} frames={nitems}{' ' + labels if labels else ''} autoplay=no {head}")
    for f in range(1, nitems + 1):
        w(f"  frame {f}")
        if blank_first and f == 1:
            continue
        if icons[caps[f]] in under:
            w(f"    shape _ ellipse x={icon_x} y={icon_y} w=40 h=40 fill=#2B2116 opacity=0.8 noinput")
        w(f"    place _ {icons[caps[f]]} x={icon_x} y={icon_y} noinput")
        if marks and f in marks:
            marks[f](w, icon_x + 25, icon_y + 26)


def icon_clashes(caps, icons, marks=None, places=None):
    """The groups of different items that would look alike in the bag: items whose captions differ
    (case aside) drawn with one icon and the same mark of `marks` ({item: draw}, None for none).
    Items of one caption are the same thing and may share, unless `places` (item_places') binds
    them to different places: a gem for one hole and a gem for another are two things. Each group
    is the sorted captions, a caption bound to a place followed by its items' numbers."""
    seen = {}
    for f in range(1, len(caps)):
        look = (icons[caps[f]], (marks or {}).get(f))
        seen.setdefault(look, set()).add((caps[f].casefold(), (places or {}).get(f), f))
    groups = []
    for items in seen.values():
        # Items of one caption bound to one place (or to none) are one thing.
        if len({(cap, place) for cap, place, _ in items}) > 1:
            groups.append(sorted({cap if place is None else f"{cap} {f}" for cap, place, f in items}))
    return sorted(groups)


def marked_apart(caps, icons, places):
    """The items that need a mark of their own (own_marks') so that no two things look alike: each
    item `places` (item_places') binds while an item of another caption or place shares its icon.
    `caps` is the captions by item number (caps[0] unused)."""
    items = range(1, len(caps))
    return [f for f in items if f in places and
            len({(caps[g], places.get(g)) for g in items if icons[caps[g]] == icons[caps[f]]}) > 1]


def item_places(spec, looked_at=True):
    """{item: place} of the items a place takes as its own and no other: the socket of a set that
    holds only that item ((target, k)), the drop target that takes only that item (target), and
    with `looked_at` the item view an item is looked at in (its view). Two items of one caption
    bound to two places are two things, for icon_clashes' `places`."""
    # An item looked at up close holds what the others of its caption do not (a clue carved on it).
    out = {e["item"]: e["view"] for e in spec["examine"]} if looked_at else {}
    for t in spec["sockets"]:
        for k, s in enumerate(t["sockets"]):
            if len(s["items"]) == 1:
                out[s["items"][0]] = (t["target"], k)
    takes = {}
    for d in spec["drops"]:
        takes.setdefault(d["target"], set()).update(d["items"])
    for target, items in takes.items():
        if len(items) == 1:
            out.setdefault(next(iter(items)), target)
    return out

# The shared looks: a button of the style, a carved stone panel.
BTN = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1 colour=#FFF4D8 bold"
PANEL = "radius=12 fill=#6B6152 shade=#4A4136 line=#2E2820 linewidth=3"
# The gold button's face alone, for the levels that word their buttons their own way.
BUTTON_FACE = "radius=8 fill=#B07A2E shade=#7A4E1A line=#F0D080 linewidth=1"


# The words every level's buttons share, each a translated clip of the application's words.pkg
# (its box: w, h), by the English the art used to write: the way back out of a close-up or to the
# room before, the way on, closing an item view, the title's way home, the placeholder's end.
WORDS = {"Back": ("WordBack", 54, 24), "< Back": ("WordBack", 54, 24), "< back": ("WordBack", 54, 24),
         "back": ("WordBack", 54, 24), "on >": ("WordOn", 74, 26), "on": ("WordOn", 74, 26),
         "Close": ("WordClose", 92, 26), "Home": ("WordHome", 86, 26), "Finish": ("WordFinish", 110, 30)}
# Labels drawn as signs: the skip panel hides the reset button, and a word over it would stay.
SIGNS = {"Reset": "\u21ba"}
# A way names the room it leads to: "Room N" in the player's language, a translated clip of the
# application's words.pkg for each scene number a way can name.
ROOMS = range(1, 16)
ROOM_WORD = ("WordRoom{}", 64, 30)
USED_WORDS = sorted({sym for sym, _, _ in WORDS.values()} | {ROOM_WORD[0].format(n) for n in ROOMS} |
                    {"WordWantsItem", "WordShutForNow", "WordTapToOpen"})
HOME_W = WORDS["Home"][1] + 10


# A translated text is drawn light: on light paper it stands on this dark plate.
ON_PAPER = "radius=6 fill=#2B2116 alpha=0.75"


def skip_panel(w, video, btn):
    """A skippable board's panel on its close-up: the skip and reset buttons and its video offer."""
    w("    place skip_btn LangButton x=560 y=120")
    button(w, "reset_btn", 560, 170, 120, 36, "Reset", "colour=#FFF4D8 ", btn)
    w(f"    place mcVideo_0{video} Video x=570 y=220")


def challenge_offer(w, z, panel=(560, 72), at=(190, 140), coin=(380, 220)):
    """The challenge offer of close-up z (at `at`) with the countdown (its panel at `panel`) and the
    coin it shows (at `coin`, where it covers nothing still to read once the board is won). The
    offer dims nothing, so where it stands it covers what it covers whole or not at all."""
    px, py = panel
    w(f"    place challenge_mc Offer{z} x={at[0]} y={at[1]} overlaps")
    w(f"    place time_pnl TimePanel x={px} y={py}")
    w(f'    text chtimeText x={px + 10} y={py + 8} w=130 h=24 colour=#F4E6C0 align=center "00:00"')
    w(f"    place coin_mc CoinFly x={coin[0]} y={coin[1]} overlaps")


def word_symbol(w, sym, ww, wh, look="fill=#B07A2E alpha=0"):
    """A level's own word: a translated clip `sym` (ww x wh) whose text is its caption in the
    level's caption table; `word_over` places it on a button with (sym, ww, wh). On light paper
    it takes the look ON_PAPER."""
    w(f"symbol {sym} languages tag=Word autoplay=no shape=rect w={ww} h={wh} {look}")


def word_over(w, word, x, y, bw, bh, indent="    ", suffix="", name="_", grow=1.0):
    """The translated clip of `word` (a shared word of WORDS, or a level's own (sym, w, h))
    centred on the button at x, y (bw x bh), shrunk to leave its rim free; presses go through it
    to the button. On a button drawn small (a scene's copy), `grow` lets the word stand up to that
    many times its size, as far as the button holds it, so that it reads there."""
    sym, ww, wh = WORDS[word] if isinstance(word, str) else word
    k = min(grow, (bw - 6) / ww, (bh - 6) / wh)
    scale = f" sx={k:.2f} sy={k:.2f}" if k != 1 else ""
    w(f"{indent}place {name} {sym} x={x + round((bw - ww * k) / 2)} y={y + round((bh - wh * k) / 2)}{scale} "
      f"noinput{suffix}")


# The words that make a button a way (on to the next room, back to the one before, out of a
# close-up), and the arrows a way points with.
WAY_WORDS = ("WordOn", "WordBack")
ARROWS = {"left": "\u2190", "up": "\u2191", "right": "\u2192", "down": "\u2193"}
WAY_W = 90


# {scene number: the room number a player reads} of the level being written (room_numbers'), set
# as its description is read; empty, each room is named by its scene's number.
_ROOM_NUMBER = {}


def room_numbers(spec):
    """{scene number: the room number a player reads} of a level whose description numbers its rooms
    apart from its scene labels: its art table "rooms" (one row, the scene numbers a player stands
    in, in the order met) names them Room 1, Room 2 and on, so a scene no player stands in leaves
    no gap in the names. {} without it: each room by its scene's number."""
    d = spec.d if isinstance(spec, Spec) else spec
    rows = d.get("art", {}).get("rooms", [])
    assert len(rows) <= 1, "the rooms table is one row"
    scenes = [int(n) for n in rows[0]] if rows else []
    assert len(set(scenes)) == len(scenes), f"a scene numbered twice: {scenes}"
    return {n: k for k, n in enumerate(scenes, start=1)}


def number_rooms(numbers):
    """Names every room the kit writes from here on (ways, name plates) by `numbers`
    (room_numbers')."""
    _ROOM_NUMBER.clear()
    _ROOM_NUMBER.update(numbers)


def shown_room(n, numbers=None):
    """The room number a player reads for scene n, by `numbers` (room_numbers'; the level's being
    written by default): n itself when the level numbers none. A scene left out of the numbers is
    no room a player stands in, and naming it fails."""
    numbers = _ROOM_NUMBER if numbers is None else numbers
    if not numbers:
        return n
    assert n in numbers, f"scene main{n} is not among the rooms the level numbers"
    return numbers[n]


def way_room(name):
    """The number of the room a way's name leads to (main4, bmain1, dmain3) as a player reads it,
    None for another way (the close-ups' downbtn2)."""
    import re
    m = re.fullmatch(r"[bd]?main([1-9][0-9]?)", name)
    return shown_room(int(m.group(1))) if m and int(m.group(1)) in ROOMS else None


def scaled(pts, k):
    """A poly's points "x,y;..." scaled by k."""
    return ";".join(",".join(str(round(int(v) * k)) for v in p.split(",")) for p in pts.split(";"))


def turns_clockwise(points):
    """True when the places at `points` ((x, y) on the stage, y down), each passing its piece to the
    next and the last to the first, turn clockwise on the screen; False against it."""
    nxt = points[1:] + points[:1]
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, nxt))
    assert area, f"places {points} have no way round"
    return area > 0


def turn_sign(w, x, y, way="cw", k=1, colour="#FFF4D8", extra=" span=1..1", indent="  "):
    """A carved arrow (16 x 16, times k) at x, y on a knob, the way its pieces go: turning clockwise
    ("cw") or against it ("ccw"), or along their row ("right", "left"). Drawn in shapes: the fonts
    of some languages lack the round arrows."""
    if way in ("right", "left"):
        pts = "0,5;9,5;9,0;16,8;9,16;9,11;0,11" if way == "right" else "16,5;7,5;7,0;0,8;7,16;7,11;16,11"
        w(f"{indent}shape _ poly x={x} y={y} points={scaled(pts, k)} fill={colour} noinput{extra}")
        return
    d = round(16 * k)
    w(f"{indent}shape _ ellipse x={x} y={y} w={d} h={d} fill={colour} alpha=0 line={colour} linewidth={round(2 * k)} "
      f"noinput{extra}")
    if way == "cw":
        w(f"{indent}shape _ poly x={x + round(10 * k)} y={y - round(3 * k)} points={scaled('0,0;8,5;0,10', k)} "
          f"fill={colour} noinput{extra}")
    else:
        w(f"{indent}shape _ poly x={x - round(2 * k)} y={y - round(3 * k)} points={scaled('8,0;0,5;8,10', k)} "
          f"fill={colour} noinput{extra}")


def way_arrow(word, x, y, bw, bh):
    """Where a way points: back and out of a close-up down, towards the foot of the room; on to the
    side of the room it stands at, or up when it stands high on the wall (a stair, an upper door)."""
    if word == "WordBack":
        return "down"
    if y + bh / 2 < 200:
        return "up"
    return "left" if x + bw / 2 < 400 else "right"


def way_caption(name, word):
    """The word a way shows: the name of the room it leads to, else its own word."""
    room = way_room(name)
    return (ROOM_WORD[0].format(room), *ROOM_WORD[1:]) if room else WORDS["Back" if word == "WordBack" else "on"]


LOCK_ROOM_PLATE = (120, 34)
# The room's word is this many lines after the plate lock_room_plate writes.
LOCK_ROOM_WORD_AT = 6


WALL_CODE_W = 190


def wall_code(w, sym, sign, code, room=None, wide=WALL_CODE_W, size=24, mounted=False, stone=False):
    """The symbol `sym`: a code no clue view gives, on a plate of its own for a room's wall, `wide`
    across: the sign `sign` of the lock it opens at its left, the code (code_text's, in type `size`)
    beside it and, where `room` is given, the plate naming the room (main<room>) that lock stands in
    under it (lock_room_plate). With only its "?" to give it, a first player searched every room
    for such a code. `mounted`: the plate casts its shadow on what stands behind it, is bolted at
    its ends and holds the room's plate on two links (a plate wider than the object it hangs on,
    drawn flat, read as floating in the air over it). `stone`: the code plate is a slab of the
    wall's carved stone, its code cut dark into it and its sign on a dark inlay (the menus' dark
    panel, alone on a bare wall, read as a message over the room rather than a plate in it)."""
    high = 48 + LOCK_ROOM_PLATE[1] if room else 44
    w(f"symbol {sym} autoplay=no shape=rect w={wide} h={high} fill=#000000 alpha=0")
    if mounted:
        w(f"  shape _ rect x=4 y=5 w={wide} h=44 radius=8 fill=#000000 alpha=0.45 noinput")
        if room:
            w(f"  shape _ rect x={(wide - LOCK_ROOM_PLATE[0]) // 2 + 4} y=53 w={LOCK_ROOM_PLATE[0]} "
              f"h={LOCK_ROOM_PLATE[1]} radius=8 fill=#000000 alpha=0.45 noinput")
    if stone:
        w(f"  shape _ rect x=0 y=0 w={wide} h=44 radius=6 fill=#8C8170 shade=#6B6152 line=#2E2820 linewidth=3 "
          "noinput")
        w("  shape _ rect x=4 y=4 w=36 h=36 radius=5 fill=#2B2116 line=#4A4136 linewidth=1 noinput")
    else:
        w(f"  shape _ rect x=0 y=0 w={wide} h=44 radius=8 fill=#2B2116 alpha=0.9 line=#D8AE48 linewidth=2 noinput")
    if mounted:
        for bx in (2, wide - 8):   # on the rim's corners, clear of the sign and the code
            for by in (2, 36):
                w(f"  shape _ ellipse x={bx} y={by} w=6 h=6 fill=#8C6A2E line=#F0D080 linewidth=1 noinput")
        if room:
            for lx in ((wide - LOCK_ROOM_PLATE[0]) // 2 + 14, (wide + LOCK_ROOM_PLATE[0]) // 2 - 20):
                w(f"  shape _ ellipse x={lx} y=40 w=6 h=11 fill=#15110D alpha=0 line=#D8AE48 linewidth=2 noinput")
    room_sign(w, sign, 6, 6, 32, indent="  ")
    w(f"  text clue x=44 y=2 w={wide - 50} h=40 size={size} bold align=center "
      f"colour={'#1E1710' if stone else '#F4E6C0'} noinput \"{code_text(code)}\"")
    if room:
        lock_room_plate(w, room, (wide - LOCK_ROOM_PLATE[0]) // 2, 48, indent="  ")


def place_wall_code(w, name, sym, at, places, room=True, wide=WALL_CODE_W, indent="    ", k=1.0):
    """Places wall_code's plate `sym` as `name` at `at` (x, y) on a room's wall, refusing one that
    meets any of `places` (the room's objects and ways, {name: box}): a plate over an object or a
    doorway reads as a part of it. `room` and `wide` as the plate was drawn; `k` the scale it is
    hung at."""
    box = (at[0], at[1], wide * k, (48 + LOCK_ROOM_PLATE[1] if room else 44) * k)
    hit = sorted(n for n, b in places.items() if b and _meets(box, b))
    if hit:
        raise ValueError(f"{name}'s code plate at {at} meets {hit}")
    scale = f" sx={k} sy={k}" if k != 1 else ""
    w(f"{indent}place {name} {sym} x={at[0]} y={at[1]}{scale} noinput")


def lock_room_plate(w, room, x, y, indent="    ", suffix="", k=1.0, name="lockroom", word=None, wide=None):
    """Beside a clue whose lock stands in another room: a padlock, an arrow and the name of the
    room `room` its lock stands in, as a player reads it (room_of's number, which a level's rooms
    table may set apart from its scene's), on a dark plate LOCK_ROOM_PLATE wide at x, y, `k` times
    its size (a clip's units); the plate is named `name`. A code read in one room and tried in
    another otherwise said nothing of where. `word` (symbol, w, h): a level's own words saying
    where the lock is, beside the padlock in place of the arrow and the room's name, on a plate
    `wide` across (an arrow on a room's wall read as a door's sign)."""
    def u(v):
        return round(v * k, 1) if k != 1 else v
    sym, rw, rh = word or (ROOM_WORD[0].format(room), *ROOM_WORD[1:])
    pw, ph = wide or LOCK_ROOM_PLATE[0], LOCK_ROOM_PLATE[1]
    left = 28 if word else 46
    w(f"{indent}shape {name} rect x={x} y={y} w={u(pw)} h={u(ph)} radius={u(8)} fill=#15110D alpha=0.85 "
      f"line=#D8AE48 linewidth=1 noinput{suffix}")
    # A padlock, not a keyhole: drawn light on the dark plate, a keyhole read as a key the player
    # had never been given.
    w(f"{indent}shape _ ellipse x={round(x + u(8), 1)} y={round(y + u(4), 1)} w={u(12)} h={u(14)} fill=#15110D "
      f"line=#F0D080 linewidth={u(2.5)} noinput{suffix}")
    w(f"{indent}shape _ rect x={round(x + u(5), 1)} y={round(y + u(13), 1)} w={u(18)} h={u(15)} radius={u(2)} "
      f"fill=#F0D080 noinput{suffix}")
    w(f"{indent}shape _ ellipse x={round(x + u(12), 1)} y={round(y + u(16), 1)} w={u(4)} h={u(4)} fill=#15110D "
      f"noinput{suffix}")
    w(f"{indent}shape _ rect x={round(x + u(13), 1)} y={round(y + u(19), 1)} w={u(2)} h={u(6)} fill=#15110D "
      f"noinput{suffix}")
    if not word:
        w(f"{indent}text _ x={round(x + u(22), 1)} y={round(y + u(4), 1)} w={u(20)} h={u(26)} size={max(6, round(18 * k))} "
          f"bold align=center colour=#F0D080 noinput{suffix} \"{ARROWS['right']}\"")
    s = min((pw - left - 4) / rw, 26 / rh) * k
    dy = round((ph - rh * s) / 2) if k == 1 else round((ph * k - rh * s) / 2, 1)
    w(f"{indent}place _ {sym} x={round(x + u(left), 1)} y={round(y + dy, 1)} sx={s:.2f} sy={s:.2f} noinput{suffix}")


def own_keys(keys):
    """A way's look and extra keys without size and align: the arrow's size and side are the way's."""
    kept = " ".join(k for k in keys.split() if not k.startswith(("size=", "align=")))
    return kept + " " if kept and keys.endswith(" ") else kept


def way(w, name, x, y, bw, bh, word, extra="", look=BTN, indent="    ", suffix="", face=None, grow=1.0,
        scale=1.0):
    """A way drawn as a player expects: its button points where it leads with an arrow at the
    side it points to (the button's own label, so it goes with the button), and names the room
    it leads to beside the arrow; a way to no numbered room keeps its word. The caption is named
    `face`, by default `<name>_to`, which the engine shows while the way shows. `scale`: the
    scale of the clip the way is drawn in (a scene's small copy of a board), whose arrow and name
    then stand on the stage as large as on a room's own way."""
    face = face or f"{name}_to"
    if scale != 1.0:
        # Laid out in stage pixels, written in the clip's units.
        lines = []
        way(lines.append, name, 0, 0, round(bw * scale), round(bh * scale), word, extra, look, "", "", face)
        for line in lines:
            # The label's text aside, so that the keys after it (its size) are scaled as well.
            m = re.search(r' label="[^"]*"', line)
            bare = line.replace(m.group(0), " label=_", 1) if m else line
            laid = laid_lines([bare], x, y, 1 / scale)[0].lstrip()
            w(indent + (laid.replace(" label=_", m.group(0), 1) if m else laid) + suffix)
        return
    arrow = way_arrow(word, x, y, bw, bh)
    if bw < WAY_W and bh >= 1.3 * bw:
        # A tall opening too narrow for both side by side (a doorway): the arrow over the name,
        # both inside it, where a widened button would spill past the opening's edges.
        size = max(12, min(24, bw // 3))
        w(f"{indent}button {name} x={x} y={y} w={bw} h={bh} label=\"\" {own_keys(extra)}{own_keys(look)}{suffix}")
        w(f"{indent}text _ x={x} y={y + bh // 2 - size - 8} w={bw} h={size + 6} size={size} align=center bold "
          f"colour=#F4E6C0 noinput{suffix} \"{ARROWS[arrow]}\"")
        word_over(w, way_caption(name, word), x, y + bh // 2, bw, min(bh // 2, 40), indent, suffix, face, grow)
        return
    size = max(12, min(18, bh - 18))
    bw = max(bw, WAY_W)  # room for the arrow and a name a player can read
    side = "right" if arrow == "right" else "left"
    extra, look = own_keys(extra), own_keys(look)
    w(f"{indent}button {name} x={x} y={y} w={bw} h={bh} label=\"{ARROWS[arrow]}\" size={size} align={side} "
      f"{extra}{look}{suffix}")
    caption = way_caption(name, word)
    room_w = bw - size - 8
    word_over(w, caption, x if side == "right" else x + bw - room_w, y, room_w, bh, indent, suffix, face, grow)


def button(w, name, x, y, bw, bh, label, extra="", look=BTN, indent="    ", suffix="", grow=1.0):
    """A button on a frame of the level timeline: a way's word (WAY_WORDS) makes it a way (`way`),
    another shared word (WORDS) comes from its translated clip over the face, a label of SIGNS is
    drawn as its sign, any other label as written (`grow`: see word_over)."""
    if label in WORDS and WORDS[label][0] in WAY_WORDS:
        way(w, name, x, y, bw, bh, WORDS[label][0], extra, look, indent, suffix, grow=grow)
        return
    word, label = label in WORDS, SIGNS.get(label, label)
    # A sign is one small glyph: drawn large, it reads as the sign it is in every script.
    if label in SIGNS.values() and "size=" not in extra + look:
        extra += f"size={min(24, bh * 2 // 3)} "
    w(f"{indent}button {name} x={x} y={y} w={bw} h={bh} label=\"{'' if word else label}\" {extra}{look}{suffix}")
    if word:
        word_over(w, label, x, y, bw, bh, indent, suffix, grow=grow)


# Keys that say where and when a placement shows: a word over a button takes the button's.
_SHOWN = ("on=", "span=", "hidden", "overlaps")


def worded_line(w, line, grow=1.0):
    """A package line written as it stands, save that a button labelled with a shared word (WORDS)
    is written by `button`, its word over it shown where and when the button is (`grow`: see
    word_over)."""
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
    button(w, name, at["x"], at["y"], at["w"], at["h"], label, "", look, indent, shown, grow)


def more_games(w):
    """The more-games button: two small tiles on a plum plate."""
    w("symbol MoreGames frames=2 autoplay=no shape=rect w=60 h=30 radius=6 fill=#6A3A5A shade=#42223A "
      "line=#C9A04A linewidth=1")
    w("  shape _ rect x=12 y=9 w=12 h=12 radius=2 fill=#F0CC60 noinput")
    w("  shape _ rect x=28 y=9 w=12 h=12 radius=2 fill=#7FD8F0 noinput")


def screen_symbols(w):
    """The caption, the translated button, the more-games button and the holder, in the plain look
    of levels 1 and 2."""
    w("symbol Caption languages autoplay=no shape=rect w=160 h=32 radius=6 fill=#2B2116 alpha=0.6")
    w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 radius=8 fill=#B07A2E shade=#7A4E1A "
      "line=#F0D080 linewidth=1")
    more_games(w)
    w("symbol Holder autoplay=no")


def stone_button(w, sym="Two", children=()):
    """The press-in-order panels' stone button: frame 1 up, frame 2 pressed in and glowing with a
    gold rim, so that a press shown for a moment is seen. `sym` another name for it, with
    `children` (lines) of its own: a clue toggle drawn as the stone, showing what it holds."""
    w("# A stone button: frame 1 up, frame 2 pressed in.")
    w(f"symbol {sym} frames=2 autoplay=no shape=rect w=44 h=44 radius=6 fill=#A0947F shade=#6B6152 line=#2E2820 "
      "linewidth=2")
    for line in children:
        w(line)
    w("  frame 1")
    w("    shape _ poly x=12 y=12 points=10,0;20,10;10,20;0,10 fill=#2E9C74 noinput")
    w("  frame 2")
    w("    shape _ rect x=-4 y=-4 w=52 h=52 radius=9 fill=#F2C46A opacity=0.45 line=#FFE680 linewidth=3 noinput")
    w("    shape _ rect x=3 y=3 w=38 h=38 radius=5 fill=#4A4136 noinput")
    w("    shape _ poly x=12 y=12 points=10,0;20,10;10,20;0,10 fill=#3FC08E noinput")


def stone_numbers(w, count, x, y, dx, per=None, dy=0):
    """Each of a panel's `count` stone buttons (laid from (x, y), `per` to a row, `dx` and `dy`
    apart) carries its number under its sign: the numbers its clue's order names."""
    per = per or count
    for i in range(count):
        bx, by = x + dx * (i % per), y + dy * (i // per)
        w(f"  text _ x={bx} y={by + 30} w=44 h=14 size=12 bold align=center colour=#2B2116 noinput span=1..1 "
          f"\"{i + 1}\"")


PIP = 22  # a press count's pip, and the gap between two


def press_pips(w, sym, presses, step=10):
    """A press panel's progress clip `sym` as a row of `presses` pips, one per press of its answer:
    on frame F the first F // step are lit, so each right press is seen going in and a wrong one
    puts them all out (the engine shows frame step * k once k right presses are in, frame 1 for
    none). Frames: presses * step; it is PIP + 8 high and press_pips_width(presses) wide."""
    w(f"symbol {sym} frames={presses * step} autoplay=no shape=rect w={press_pips_width(presses)} h={PIP + 8} "
      "radius=8 fill=#2B2116 shade=#15110D line=#6A5336 linewidth=1")
    for j in range(presses):
        x = 6 + (PIP + 6) * j
        w(f"  shape _ ellipse x={x} y=4 w={PIP} h={PIP} fill=#4A4136 line=#8C8170 linewidth=1 noinput")
        lit = (j + 1) * step
        if lit <= presses * step:
            w(f"  shape _ ellipse x={x + 2} y=6 w={PIP - 4} h={PIP - 4} fill=#FFE08A shade=#F2A33A noinput "
              f"span={lit}..{presses * step}")


def press_pips_width(presses):
    return 6 + (PIP + 6) * presses


def panel_pips(w, spec):
    """Every press panel's progress clip as pips (press_pips), one symbol `Progress<presses>` for
    the panels of as many presses: {panel N: (its symbol, its width)}."""
    pips = {}
    for n, t in spec.taps().items():
        presses = press_count(t["answer"])
        pips[n] = (f"Progress{presses}", press_pips_width(presses))
        if sum(sym == pips[n][0] for sym, _ in pips.values()) == 1:
            press_pips(w, pips[n][0], presses, t["progressStep"])
    return pips


def crushing_blade(w, figure, wide, y, high, look, keys=(), name="blade", indent="  "):
    """The drawn blade of a trap whose unseen reach spans two stands (down, it refuses the step off
    the first and crushes the figure on the second): `wide` across, centred over the figure it
    crushes (`figure`: its x and width on the second stand, in the blade clip's units), at y,
    `high` tall, in `look`, with `keys` (frame, y) moving it as the reach moves. Drawn across both
    stands, a blade read as striking the figure waiting behind it. Returns its x."""
    x = round(figure[0] + figure[1] / 2 - wide / 2)
    w(f"{indent}shape {name} rect x={x} y={y} w={wide} h={high} {look} noinput")
    for f, ky in keys:
        w(f"{indent}  key {f} y={ky}")
    return x


def trap_lamp(w, x, y, danger, frames, d=16, indent="  ", ahead=None, steady=0, warn=0, amber=()):
    """A trap's lamp, `d` wide at (x, y), in the looping clip of `frames` frames that strikes: red
    on the frames `danger` spans ((first, last), or a list of such windows for a hazard that
    strikes more than once a loop), when a step there is struck, green on all the others, when it
    is safe. Put it in the clip whose timeline the strike runs on, so it keeps time.
    `ahead` (first, last): a step toward the hazard begun on frame f is under it from frame f+first
    to f+last (the loop wrapping); the frames, not red, on which such a start would be struck are
    amber, so that green means a step begun now gets past. `steady`: a green of fewer frames (the
    loop wrapping) is amber too, too short for a player to step on it: a lamp blinking green for a
    third of a second reads as flickering. `warn`: the frames before each red that would be green
    are amber, so many of them (the loop wrapping): a lamp whose legend says amber comes first and
    that went green to red read as lying. `amber`: frames shown amber that would be green (a step
    begun on them gets past but ends where the next one cannot be taken in time)."""
    windows = sorted([danger] if isinstance(danger[0], int) else danger)

    def strikes(f):
        return any(a <= f <= b for a, b in windows)

    def shown(f):
        if strikes(f):
            return "red"
        if ahead and any(strikes((f + o - 1) % frames + 1) for o in range(ahead[0], ahead[1] + 1)):
            return "amber"
        return "green"

    looked = {f: "amber" if shown(f) == "green" and f in amber else shown(f) for f in range(1, frames + 1)}
    for a, _ in windows:
        for o in range(1, warn + 1):
            g = (a - o - 1) % frames + 1
            if looked[g] == "red":
                break
            looked[g] = "amber"
    if steady and "green" in looked.values() and set(looked.values()) != {"green"}:
        for f in range(1, frames + 1):
            if looked[f] != "green" or looked[(f - 2) % frames + 1] == "green":
                continue
            run = [f]
            while looked[run[-1] % frames + 1] == "green":
                run.append(run[-1] % frames + 1)
            if len(run) < steady:
                for g in run:
                    looked[g] = "amber"

    def state(f):
        return looked[f]

    looks = {"red": "fill=#B23A3A shade=#6A1E1E", "amber": "fill=#E8A33A shade=#8A5A18",
             "green": "fill=#3FC08E shade=#1E6A4E"}
    spans, start = {k: [] for k in looks}, 1
    for f in range(1, frames + 1):
        if f == frames or state(f + 1) != state(f):
            spans[state(f)].append(f"{start}..{f}")
            start = f + 1
    for kind, look in looks.items():
        for span in spans[kind]:
            w(f"{indent}shape _ ellipse x={x} y={y} w={d} h={d} {look} line=#2B2116 linewidth=2 noinput span={span}")


def group_map(w, x, y, rows, cols, members, cell=6, gap=1, indent="  ", suffix="", lit="#F0CC60", unlit="#6B6152"):
    """A small map of a board of `rows` x `cols` places (place k at row (k-1) // cols, column
    (k-1) % cols) at (x, y) on a dark plate, the places in `members` lit: drawn on a button that
    moves a group of places, it shows which ones it moves. It is group_map_size(...) large. `lit`
    and `unlit` colour its cells (GROUP_MAP_STRONG sets them further apart, for a map of many
    cells read at a glance)."""
    mw, mh = group_map_size(rows, cols, cell, gap)
    w(f"{indent}shape _ rect x={x} y={y} w={mw} h={mh} radius=2 fill=#2B2116 alpha=0.85 noinput{suffix}")
    for k in range(1, rows * cols + 1):
        cx, cy = x + gap + (cell + gap) * ((k - 1) % cols), y + gap + (cell + gap) * ((k - 1) // cols)
        look = f"fill={lit}" if k in members else f"fill={unlit}"
        w(f"{indent}shape _ rect x={cx} y={cy} w={cell} h={cell} {look} noinput{suffix}")


# A group map's cells lit bright and the rest dark stone: on a 4 x 4 map, gold cells among grey ones
# had to be zoomed in on to be read.
GROUP_MAP_STRONG = {"lit": "#FFE27A", "unlit": "#4A4136"}


def group_map_size(rows, cols, cell=6, gap=1):
    return cols * (cell + gap) + gap, rows * (cell + gap) + gap


def board_links(w, centres, links, width=8, fill="#2E2820", indent="  ", extra="", heads=False):
    """A board's links drawn as grooves from place centre to place centre, under its places (write
    them first): place k's middle and the places k leads to, as the description gives them, either
    as lists (`centres[k - 1]`, `links[k - 1]`) or as {place: ...}; a place with no centre is not
    drawn to. A link both ways is drawn once. A board whose places move only by links of their own
    reads otherwise as a grid whose every neighbour takes a move. `heads`: a link one way only bears
    an arrowhead (one_way_head) towards where it leads."""
    if not isinstance(centres, dict):
        centres = dict(enumerate(centres, 1))
    if not isinstance(links, dict):
        links = dict(enumerate(links, 1))
    for a in sorted(links):
        for b in links[a]:
            if a in centres and b in centres and (b > a or a not in links.get(b, ())):
                (x1, y1), (x2, y2) = centres[a], centres[b]
                road(w, x1, y1, x2, y2, width, fill, indent=indent, extra=extra)
                if heads and a not in links.get(b, ()):
                    x, y, pts = one_way_head(x1, y1, x2, y2, 3 * width + 2)
                    w(f"{indent}shape _ poly x={x} y={y} points={pts} fill={fill} noinput{extra}")


def one_way_head(x1, y1, x2, y2, size):
    """An arrowhead `size` px long and as wide, halfway along the link from (x1, y1) to (x2, y2),
    pointing to (x2, y2), as a poly: its (x, y, points). Drawn as a plain line, a link a piece takes
    one way only read as a way back: the first player was refused it twice."""
    dx, dy = x2 - x1, y2 - y1
    ln = math.hypot(dx, dy) or 1
    ux, uy = dx / ln, dy / ln
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    tip = (mx + ux * size / 2, my + uy * size / 2)
    back = (mx - ux * size / 2, my - uy * size / 2)
    pts = [tip, (back[0] - uy * size / 2, back[1] + ux * size / 2), (back[0] + uy * size / 2, back[1] - ux * size / 2)]
    ox, oy = math.floor(min(p[0] for p in pts)), math.floor(min(p[1] for p in pts))
    return ox, oy, ";".join(f"{round(px - ox)},{round(py - oy)}" for px, py in pts)


def links_under(centres, links, clear):
    """The links board_links draws from the same `centres` and `links` that pass within `clear` of
    the middle of a place they do not join, as (a, b, place): a groove under a token reads as a
    way to it. A board lays its places so that there are none."""
    import math
    if not isinstance(centres, dict):
        centres = dict(enumerate(centres, 1))
    if not isinstance(links, dict):
        links = dict(enumerate(links, 1))
    out = []
    for a in sorted(links):
        for b in links[a]:
            if a not in centres or b not in centres or not (b > a or a not in links.get(b, ())):
                continue
            (x1, y1), (x2, y2) = centres[a], centres[b]
            dx, dy = x2 - x1, y2 - y1
            for k, (px, py) in sorted(centres.items()):
                if k in (a, b):
                    continue
                t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / ((dx * dx + dy * dy) or 1)))
                if math.hypot(x1 + t * dx - px, y1 + t * dy - py) < clear:
                    out.append((a, b, k))
    return out


def explorer(w, x, y, indent="    ", suffix=""):
    """The hero of a trap, standing with his feet at (x + 20, y + 30): hat, head, tunic and the
    shadow he casts, 40 wide and 44 tall (from y - 14), taking no press."""
    for part in (f"shadow ellipse x={x + 6} y={y + 24} w=28 h=10 fill=#1E140A alpha=0.45",
                 f"body poly x={x} y={y} points=10,30;30,30;26,4;14,4 fill=#2E6CB0 shade=#1A3E6A",
                 f"head ellipse x={x + 12} y={y - 12} w=16 h=16 fill=#E8C090 shade=#B08A60",
                 f"hat rect x={x + 9} y={y - 14} w=22 h=5 radius=2 fill=#7A4E1A"):
        w(f"{indent}shape {part} noinput{suffix}")


def lock_handle(w, sym="Lock", labels=""):
    """The code lock's handle that tries the code: frame 1 shut, frame 2 open; `labels` names them."""
    w("# The lock's handle that tries the code: frame 1 shut, frame 2 open.")
    w(f"symbol {sym} frames=2 autoplay=no{' labels=' + labels if labels else ''} shape=rect w=60 h=40 radius=8 "
      "fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=2")
    w("  shape _ ellipse x=24 y=8 w=12 h=12 fill=#2B2116 noinput")
    w("  shape _ poly x=27 y=16 points=0,16;3,0;6,16 fill=#2B2116 noinput")
    w("  frame 2")
    w("    shape _ rect x=4 y=4 w=52 h=4 fill=#3FC08E noinput")


# The completion panel stands at the stage's left where the application may open a panel at the
# right beside it: the level bonus on even levels (its package's levelBonus), the rating prompt on
# the fifth levels the shell asks it on (not those of three); elsewhere in the stage's middle.
CONG_X = 10
CONG_W = 420


def cong_x(level):
    """Where level `level`'s completion panel stands across the stage."""
    return CONG_X if level % 2 == 0 or (level % 5 == 0 and level % 3 != 0) else (800 - CONG_W) // 2


def close_plain(w, level, last, strip_y, strip_x=735):
    """The end of the level's symbol in the plain form of levels 1 and 2: the completion frame, what
    stays over every frame from "game" to `last` (the strip at `strip_x`, `strip_y`, its slots
    ending left of the scroll rail; the flight parked off stage), and the two containers the shell
    places the level through."""
    w("  frame cong")
    w(f"    place congUI Holder x={cong_x(level)} y=80")
    w(f"  span game..{last}")
    w(f"    place mcContent Strip x={strip_x} y={strip_y}")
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


def digits(w, sym, frames, head, shape_w, shape_h, size=14, *, text_h=20, first=1):
    """A wheel whose frames show their own numbers, or, from `first` = 0, one less (frame k shows
    k - 1: a lock whose answer frames stand one above the values its clue gives)."""
    w(f"symbol {sym} frames={frames} autoplay=no {head}")
    for f in range(1, frames + 1):
        w(f"  frame {f}")
        w(f"    text _ x=0 y={shape_h // 2 - text_h // 2} w={shape_w} h={text_h} size={size} bold colour=#2B2116 "
          f"align=center noinput \"{f - 1 + first}\"")


def play_span(w, last, strip_x=735, strip_y=50, *, flyer="", cong_x=CONG_X):
    """The congratulation frame, then what stays over every frame from "game" to `last`: the
    inventory strip, the play holder, the hint pictures and the item in flight (`flyer` its extra
    options). The completion panel stands at `cong_x`."""
    w("  frame cong")
    w(f"    place congUI Holder x={cong_x} y=80")
    w(f"  span game..{last}")
    w(f"    place mcContent Strip x={strip_x} y={strip_y}")
    w("    place mcGamePlayUiContainer Holder x=0 y=0")
    w("    place mcHintContainer HintPics x=250 y=140 hidden")
    w(f"    place _tween1 Flyer x=-100 y=-100{' ' + flyer if flyer else ''}")


def containers(w, level):
    """The two symbols the shell places a level through."""
    w("symbol GameContainer autoplay=no")
    w(f"  place gameMc Level{level} x=0 y=0")
    w()
    w("symbol LevelTop autoplay=no")
    w("  place gamecontainer GameContainer x=0 y=0")
    w()


# The title screen's top right corner: more games, and the coins with their icon (COIN_CORNER);
# COINS without it.
COINS = ("    place lumorabtn MoreGames x=700 y=10", "    text txtCoins x=630 y=14 w=60 colour=#F0CC60 bold")
COIN_CORNER = (COINS[0], "    place _ StIconCoin x=600 y=12 sx=0.6 sy=0.6 noinput", COINS[1])


def home_button(btn, bw=56, extra="size=12 "):
    """The title's way home: its lines, for `title_frames`."""
    out = []
    # As wide as the word Home needs in every language.
    button(out.append, "Home_btn", 10, 10, max(bw, HOME_W), 40, "Home", extra, btn)
    return "\n".join(out)


def title_word(w):
    """The level's title, a translated clip: its text is the caption `Level<N>.title` of the level's
    own caption table (caption_blocks.worded); with the symbol of the instructions' lines."""
    w("symbol TitleWord languages tag=Word autoplay=no shape=rect w=300 h=30 fill=#2B2116 alpha=0")
    instruction_line(w)


def instruction_line(w):
    """The instructions' lines (title_frames), on a plate wide enough for a sentence."""
    w("symbol InstLine languages autoplay=no shape=rect w=560 h=36 radius=6 fill=#2B2116 alpha=0.6")


def title(w, x=250, y=60, indent="    ", suffix=""):
    """The level's title (title_word) on the title screen."""
    w(f"{indent}place title TitleWord x={x} y={y} noinput{suffix}")


def title_plate(w, indent="    ", suffix=""):
    """The level's title on a plate, over the title screen."""
    w(f"{indent}shape plate rect x=240 y=34 w=320 h=42 radius=10 fill=#2B2116 line=#D8AE48 linewidth=2 noinput{suffix}")
    title(w, 250, 40, indent, suffix)


def title_room(w, room):
    """The level's room (the symbol its scenes stand in) behind its title screens, "start" and
    "inst", so the title shows the level's setting; placed before the frames, under every button
    and caption."""
    w(f"  place _ {room} x=0 y=0 noinput span=start..inst")


def title_frames(w, home, corner=COIN_CORNER, heading=lambda: None, inst_x=320, inst_y=(120, 160),
                 home_on_inst=True, inst_card=None):
    """The title screen's frames "start" (play, continue, home) and "inst" (the instructions);
    `heading` draws what stands over "start" before its buttons. `inst_card` (x, y, w, h): a dark
    card under both lines, for a room behind them whose objects a line's second row stood over."""
    w("  frame start")
    heading()
    w("    place btnPlay LangButton x=340 y=300")
    w("    place btnContinue LangButton x=340 y=360")
    w(home)
    for line in corner:
        w(line)
    w("  frame inst")
    if inst_card:
        x, y, cw, ch = inst_card
        w(f"    shape card rect x={x} y={y} w={cw} h={ch} radius=10 fill=#241B12 alpha=0.9 line=#D8AE48 linewidth=2 "
          "noinput")
    # The lines stand where a caption would, centred on it, as wide as a sentence needs.
    w(f"    place inst1 InstLine x={inst_x - 200} y={inst_y[0]}")
    w(f"    place inst2 InstLine x={inst_x - 200} y={inst_y[1]}")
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
    # The engine shows one caption at a time: each takes the panel's width above its buttons.
    w("symbol OfferLine languages autoplay=no shape=rect w=280 h=96 fill=#3A2E22 alpha=0")
    for name, clips in panels:
        w(f"symbol {name} autoplay=no")
        # The offer does not hold the room: a tap beside it still reaches the close-up, so it
        # dims nothing and reads as a plate standing on the room, not a question that waits.
        w(f"  shape panel {offer_look.replace('shape=', '', 1)} x=0 y=0")
        for clip in clips:
            w(f"  place {clip} OfferLine x=20 y=14")
        w("  place accept_btn LangButton x=30 y=120")
        w("  place ignore_btn LangButton x=170 y=120")
    w(f"symbol CoinFly frames=20 autoplay=no {coin_look}")
    w("  place coin_mc1 Caption x=-50 y=60 overlaps")


# The offer's plates, largest first: (width, height, the caption's symbol, its face (x, y, w, h),
# the accept and ignore buttons' corners). Each caption reads at the size the full plate's does;
# the smaller plates stand where the full one would cover something a player presses.
OFFER_FORMS = {
    "full": (320, 180, "OfferLine", (20, 14, 280, 96), (30, 120), (170, 120)),
    # A band under or over a board: the caption beside the two buttons.
    "band": (440, 88, "OfferLineBand", (12, 6, 290, 76), (308, 6), (308, 46)),
    # A column beside a board: the caption over the two buttons.
    "column": (180, 226, "OfferLineColumn", (8, 8, 164, 126), (30, 142), (30, 184)),
    # A narrower band, for a close-up whose free strip is short.
    "slim": (380, 88, "OfferLineSlim", (10, 6, 232, 76), (250, 6), (250, 46)),
    # A narrow column, for the strip beside a wide board.
    "narrow": (150, 250, "OfferLineNarrow", (8, 8, 134, 148), (15, 164), (15, 206)),
    # The least: the caption over the two buttons side by side.
    "small": (258, 124, "OfferLineSmall", (8, 6, 242, 70), (6, 82), (132, 82)),
}
# What the engine draws over every close-up's edges: the play bar and the item-name plate.
OFFER_KEEP_CLEAR = [(0, 0, 800, 42), (290, 442, 220, 30)]
OFFER_PARTS = ("challenge_mc", "time_pnl", "chtimeText", "coin_mc")


def _press_areas(out, label, away=(), copies_read=True):
    """(hard, read, board, words, goals) boxes (x, y, w, h) of timeline frame `label` in the
    written package `out`: what a player presses there (buttons, hot-spots, a board's pieces, the
    strip, the bars the engine draws); what is read there (the board's goal plate, its rule, a
    clue); the pressed clips whole (the board with its frame); the words among what is read; and
    the board's goal plate among it. The challenge's own parts are none of them. Without
    `copies_read`, a neighbour's copy at the close-up's edge (placed to take no press, nor its
    children: RenderedClips.neighbour) is a picture there, not something read: its close-up is
    where it is read."""
    syms = _symbols(out)
    heads = {n: _head_box(out[i]) for n, (i, _) in syms.items()}
    translated = {n for n, (i, _) in syms.items() if " languages" in out[i]}

    def named_children(sym):
        return [line for line in syms.get(sym, (0, []))[1]
                if not line.strip().startswith(("frame ", "text ", "sound")) and " noinput" not in line]

    def pressed(line, depth):
        s = line.strip()
        a = _attrs(line)
        if s.startswith("button "):
            return [(_num(a, "x"), _num(a, "y"), _num(a, "w", 120), _num(a, "h", 24))]
        if s.startswith("shape "):
            # A named shape in a clip takes presses there (a board's hit areas); on the frame,
            # shapes are its pictures.
            b = _box(line, heads) if depth and s.split()[1] != "_" else None
            return [b] if b else []
        boxes = []
        for name, sym, x, y, sx, sy, _ in _placed(line):
            if name == "_":
                continue
            kids = [k for k in named_children(sym) if (_placed(k) or [("_",)])[0][0] != "_"
                    or k.strip().startswith(("button ", "shape "))] if depth < 6 else []
            # A clip of pressable parts (a board) is pressed on its parts; a button with a
            # translated word on it, or a clip of no parts, on its face.
            inner = [b for k in kids for b in pressed(k, depth + 1)]
            words = all(_placed(k) and all(q[1] in translated for q in _placed(k)) for k in kids)
            face = (0, 0) + heads[sym] if heads.get(sym) else _symbol_box(out, sym)
            if inner and not words:
                boxes += [(x + bx * sx, y + by * sy, bw * sx, bh * sy) for bx, by, bw, bh in inner]
            elif face:
                # A button's word may stand beside its face (a video button's caption under it).
                for bx, by, bw, bh in inner:
                    x0, y0 = min(face[0], bx), min(face[1], by)
                    face = (x0, y0, max(face[0] + face[2], bx + bw) - x0, max(face[1] + face[3], by + bh) - y0)
                boxes.append((x + face[0] * sx, y + face[1] * sy, face[2] * sx, face[3] * sy))
        return boxes

    bodies, _ = _frame_bodies(out, _timeline_head(out))
    hard, read, board, words, goals = list(OFFER_KEEP_CLEAR), [], [], [], []
    for i in bodies.get(label, []):
        line = out[i]
        p = _placed(line)
        name = p[0][0] if p else (line.split()[1] if len(line.split()) > 1 else "_")
        if name in OFFER_PARTS or name in ("mcHintContainer", "mcGamePlayUiContainer") or name in away:
            continue
        if name.startswith("_"):
            # Of what is drawn unnamed, its words are read.
            b = _box(line, heads)
            if b and (line.lstrip().startswith("text ") or (p and p[0][1] in translated)):
                read.append(b)
                words.append(b)
            continue
        if not copies_read and " noinput" in line and " nochildinput" in line:
            continue
        if name == "mcContent":
            # The strip, from where it stands to the stage's right and lower edges.
            hard.append((p[0][2], p[0][3], 800 - p[0][2], 480 - p[0][3]))
            continue
        if " noinput" not in line:
            hard += pressed(line, 0)
        b = _box(line, heads)
        if not b or (b[2] >= 700 and b[3] >= 400) or name.endswith(("_refused", "_waiting")):
            continue
        if " noinput" in line or line.lstrip().startswith("text "):
            read.append(b)
            if line.lstrip().startswith("text ") or (p and p[0][1] in translated):
                words.append(b)
            if name == "goal":
                goals.append(b)
        elif " hidden" not in line:
            board.append(b)
    return hard, read, board, words, goals


def _shared_box(a, b):
    """The box two boxes (x, y, w, h) share, None where they share none."""
    x0, y0 = max(a[0], b[0]), max(a[1], b[1])
    x1, y1 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return [x0, y0, x1 - x0, y1 - y0] if x1 > x0 and y1 > y0 else None


def _clear_of(a, b):
    """The largest part of box `a` on one side of box `b` (left, right, above or below it): `a`
    itself where they share nothing, None where `b` covers it."""
    if not _shared_box(a, b):
        return a
    x, y, w, h = a
    sides = [[x, y, b[0] - x, h], [b[0] + b[2], y, x + w - b[0] - b[2], h],
             [x, y, w, b[1] - y], [x, b[1] + b[3], w, y + h - b[1] - b[3]]]
    best = max(sides, key=lambda s: max(0, s[2]) * max(0, s[3]))
    return best if best[2] > 0 and best[3] > 0 else None


def _around(a, b):
    """The parts of box `a` outside box `b`: the strips above and below `b` across `a`, and those
    left and right of it between them."""
    inner = _shared_box(a, b)
    if not inner:
        return [a]
    x, y, w, h = a
    ix, iy, iw, ih = inner
    parts = [[x, y, w, iy - y], [x, iy + ih, w, y + h - iy - ih],
             [x, iy, ix - x, ih], [ix + iw, iy, x + w - ix - iw, ih]]
    return [p for p in parts if p[2] > 0 and p[3] > 0]


def _meets(a, b, margin=0):
    return (a[0] < b[0] + b[2] + margin and b[0] < a[0] + a[2] + margin and
            a[1] < b[1] + b[3] + margin and b[1] < a[1] + a[3] + margin)


def _offer_placements(out):
    """[(line index, label, symbol)] of the challenge offers on the timeline's frames."""
    _, own = _frame_bodies(out, _timeline_head(out))
    return [(i, label, _placed(out[i])[0][1]) for label, rows in own.items() for i in rows
            if out[i].startswith("    place challenge_mc ")]


def _timeline_head(out):
    return next(i for i, line in enumerate(out) if re.match(r"symbol Level\d+ ", line))


def offer_goal_clashes(out):
    """[(label, box)] of every board goal plate an offer's panel covers on its close-up, in the
    written package `out`: whether to take the challenge is weighed against the goal."""
    clashes = []
    for i, label, sym in _offer_placements(out):
        box = _symbol_box(out, sym, "panel")
        p = _placed(out[i])[0]
        panel = (p[2] + box[0], p[3] + box[1], box[2], box[3])
        clashes += [(label, b) for b in _press_areas(out, label)[4] if _meets(panel, b)]
    return clashes


def offer_clashes(out, away=None):
    """[(label, box)] of every press area an offer's panel covers on its close-up, in the written
    package `out` (its lines), less what `away` names (see offers_clear)."""
    clashes = []
    for i, label, sym in _offer_placements(out):
        box = _symbol_box(out, sym, "panel")
        p = _placed(out[i])[0]
        panel = (p[2] + box[0], p[3] + box[1], box[2], box[3])
        hard = _press_areas(out, label, (away or {}).get(label, ()))[0]
        clashes += [(label, b) for b in hard if _meets(panel, b)]
    return clashes


def _offer_spot(size, obstacles, near, margin=4, spare=(), whole=(), then=()):
    """The top-left corner nearest `near` (x, y) where a plate of `size` stands on the stage clear
    of every obstacle, covering each of `whole` all or nothing, least of `spare` (what it had
    better not cover) and, of the spots covering as little of that, least of `then`, or None."""
    pw, ph = size
    best = None
    for y in range(42, 480 - ph + 1, 4):
        for x in range(0, 800 - pw + 1, 4):
            plate = (x, y, pw, ph)
            if any(_meets(plate, o, margin) for o in obstacles):
                continue
            if any(_meets(plate, o) and _overlap(plate, o) < o[2] * o[3] for o in whole):
                continue
            covered = sum(_overlap(plate, o) for o in spare)
            key = (covered, sum(_overlap(plate, o) for o in then), (x - near[0]) ** 2 + (y - near[1]) ** 2)
            if best is None or key < best[0]:
                best = (key, x, y)
    return best and (best[1], best[2])


def _overlap(a, b):
    return max(0, min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])) * max(0, min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1]))


def offers_clear(out, away=None):
    """Moves every challenge offer of the written package `out` (its lines; run last) where its
    panel covers nothing a player presses on its close-up, nearest where it was put, clear of the
    board and what is read there too where the close-up leaves room (else covering least of what
    is read, and then least of the board): the offer does not hold the room, so a tap meant for the
    board must never land on it. A neighbour's copy at the close-up's edge is a picture there, not
    something read (_press_areas' `copies_read`). Where the full plate finds no such
    place its symbol is laid smaller (OFFER_FORMS, the same on every close-up it serves). `away`
    {close-up: names} are what the close-up has put away by the time its offer comes (a waiting
    panel of a board that wakes before its challenge is offered)."""
    out[:] = "\n".join(out).split("\n")
    placed = _offer_placements(out)
    by_symbol = {}
    for i, label, sym in placed:
        by_symbol.setdefault(sym, []).append((i, label))
    forms = {}
    for sym, where in by_symbol.items():
        # A neighbour's copy at a close-up's edge is part of its picture, read on its own close-up:
        # counted as read here, it would keep the offer off the copy and over the board.
        areas = {label: _press_areas(out, label, (away or {}).get(label, ()), copies_read=False)
                 for _, label in where}
        starts = {i: _placed(out[i])[0][2:4] for i, _ in where}
        # Clear of everything first, then of what is pressed and read, then of what is pressed,
        # of its words and of the board's goal, then of what is pressed (and of the goal, against
        # which the offer is weighed, where it can) with each word covered whole or not at all (a
        # text half covered reads as cut), always covering least of what is read.
        tiers = {label: ((h + r + b, ()), (h + r, ()), (h + w + g, ()), (h + g, w), (h, w), (h + g, ()), (h, ()))
                 for label, (h, r, b, w, g) in areas.items()}
        read = {label: r for label, (_, r, *_rest) in areas.items()}
        # Where it must stand over the board, over as little of it as it can.
        boards = {label: b for label, (_, _, b, *_rest) in areas.items()}
        choice = None
        for tier in range(7):
            for form, (fw, fh, *_rest) in OFFER_FORMS.items():
                spots = {i: _offer_spot((fw, fh), tiers[label][tier][0], starts[i], spare=read[label],
                                        whole=tiers[label][tier][1], then=boards[label])
                         for i, label in where}
                if all(spots.values()):
                    choice = form
                    break
            if choice:
                break
        if not choice:
            raise SystemExit(f"offers_clear: no room for {sym} on {[label for _, label in where]}")
        form = choice
        # A plate shared by close-ups stands on each as clear as that close-up lets it.
        spots = {i: next(filter(None, (_offer_spot(OFFER_FORMS[form][:2], t, starts[i], spare=read[label], whole=wh,
                                                   then=boards[label])
                                       for t, wh in tiers[label])))
                 for i, label in where}
        for i, _ in where:
            x, y = spots[i]
            out[i] = re.sub(r" x=-?[\d.]+ y=-?[\d.]+", f" x={x} y={y}", out[i], count=1)
            if " overlaps" not in out[i] and " hidden" not in out[i]:
                out[i] += " overlaps"
        forms[sym] = form
    # Laid after every move: a caption's symbol written ahead would shift the lines moved.
    for sym, form in forms.items():
        if form != "full":
            _lay_offer(out, sym, form)
    # Drawn last on its close-up: where it must lie on something read, it stands over it.
    for label in {label for _, label, _ in placed}:
        i = next(i for i, lab, _ in _offer_placements(out) if lab == label)
        last = max(_frame_bodies(out, _timeline_head(out))[1][label])
        out.insert(last, out.pop(i))
    # A translated clip that nothing places would need a caption of its own: the full plate's
    # caption goes where every offer is laid smaller.
    if not any(re.match(r"^\s+place \S+ OfferLine ", line) for line in out):
        out[:] = [line for line in out if not line.startswith("symbol OfferLine ")]


def _lay_offer(out, sym, form):
    """Lays offer symbol `sym` in `out` as `form`, writing its caption's symbol where it is new."""
    fw, fh, line_sym, (cx, cy, lw, lh), accept, ignore = OFFER_FORMS[form]
    head = next(i for i, line in enumerate(out) if re.match(rf"^symbol {re.escape(sym)}( |$)", line))
    j = head + 1
    while j < len(out) and out[j].startswith("  "):
        s = out[j]
        if s.startswith("  shape panel "):
            out[j] = re.sub(r"\bw=\d+ h=\d+", f"w={fw} h={fh}", s)
        elif s.startswith("  place accept_btn ") or s.startswith("  place ignore_btn "):
            bx, by = accept if "accept_btn" in s else ignore
            out[j] = re.sub(r" x=-?[\d.]+ y=-?[\d.]+", f" x={bx} y={by}", s, count=1)
        elif re.match(r"^  place \S+ OfferLine ", s):
            out[j] = re.sub(r" OfferLine x=-?[\d.]+ y=-?[\d.]+", f" {line_sym} x={cx} y={cy}", s, count=1)
        j += 1
    if not any(line.startswith(f"symbol {line_sym} ") for line in out):
        full = next(i for i, line in enumerate(out) if line.startswith("symbol OfferLine "))
        out.insert(full + 1, re.sub(r"^symbol OfferLine (.*)\bw=\d+ h=\d+", rf"symbol {line_sym} \1w={lw} h={lh}",
                                    out[full]))


def close_level(w, level, last, *strip, flyer="", panel_x=None):
    """The end of the level's symbol (play_span up to frame `last`) and its containers; the
    completion panel stands at `panel_x`, by default where `cong_x` puts the level's."""
    play_span(w, last, *strip, flyer=flyer, cong_x=cong_x(level) if panel_x is None else panel_x)
    w()
    containers(w, level)


def package_end(w, out, offers_away=None, after_offers=None, held_rows=(), after_held=None):
    """The package's last symbols, the paintings room_spot began (paintings), and the package as it
    was written (`out`, writer's lines) to stdout, its challenge offers clear of what their
    close-ups press (offers_clear, given `offers_away`); `after_offers(out)` then places what
    stands where an offer was laid. Every place's "takes" sign gets its held sign, and so does
    every row of a "takes" sign in the symbols `held_rows` (held_signs); `after_held(out)` then
    rewords what has its held sign (rooms_left_signs)."""
    paintings(w)
    offers_clear(out, offers_away)
    if after_offers:
        after_offers(out)
    held_signs(out, held_rows)
    if after_held:
        after_held(out)
    sys.stdout.write("\n".join(out) + "\n")


# The words of the held signs held_signs wrote, {symbol: texts}, which hint_worded puts in the
# caption table.
HELD_TEXTS = {}


def held_signs(out, rows=()):
    """Every place's sign that says what it takes and the room it is found in (`<target>_waiting`,
    an "takes" sign of unarmed_signs) gets, in the written package `out`, a sign `<target>_held`
    beside it: the same plate and item, saying to drag the item there from the bag. The engine
    shows that one in its place while the bag holds the item: sent to a room to find what they
    held, players went looking for it there. So does each named row `<row>` placing a "takes" sign
    in the symbols `rows` (a sign of several such rows, a refusal naming what its place takes): a
    row `<row>_held` beside it, hidden, that the engine shows in its place while the bag holds that
    row's item (Views::takesRowUntilFlag). A refusal sign elsewhere that words what its target
    takes (its child `words`, a "takes" sign) gets the held sign beside it as its child `held`,
    hidden: the engine shows the one that fits the bag (DragDrop::REFUSAL_HELD). A refusal whose
    words its level's own code shows and hides (drawn hidden) keeps them alone, unless its symbol
    is named in `rows`. Its words go to HELD_TEXTS."""
    import caption_blocks
    takes = re.compile(r"^(\s+)place (\S+)_waiting (UnarmedTakes\S*) (x=\S+ y=\S+.*)$")
    row = re.compile(r"^(\s+)place ([^_\s]\S*) (UnarmedTakes\S*) (x=\S+ y=\S+.*)$")
    refusal = re.compile(r"^(\s+)place words (UnarmedTakes\S*) (x=\S+ y=\S+.*)$")
    used = set()
    inside = None
    for i, line in enumerate(out):
        parts, done = line.split("\n"), []
        for part in parts:
            done.append(part)
            if part.startswith("symbol "):
                inside = part.split()[1]
            m = takes.match(part)
            r = row.match(part) if inside in rows and not m else None
            f = refusal.match(part) if not (m or r) else None
            if m:
                sym = "UnarmedHeld" + m.group(3)[len("UnarmedTakes"):].lstrip("0123456789_")
                done.append(f"{m.group(1)}place {m.group(2)}_held {sym} {m.group(4)}")
                used.add((m.group(3), sym))
            elif r:
                sym = "UnarmedHeld" + r.group(3)[len("UnarmedTakes"):].lstrip("0123456789_")
                # Hidden until the engine shows it, whatever the row it stands beside.
                at = re.sub(r" hidden\b", "", r.group(4))
                at = at.replace(" noinput", " hidden noinput", 1) if " noinput" in at else at + " hidden"
                done.append(f"{r.group(1)}place {r.group(2)}_held {sym} {at}")
                used.add((r.group(3), sym))
            elif f and " hidden" not in f" {f.group(3)}":
                sym = "UnarmedHeld" + f.group(2)[len("UnarmedTakes"):].lstrip("0123456789_")
                done.append(f"{f.group(1)}place held {sym} {f.group(3).replace(' noinput', ' hidden noinput', 1)}")
                used.add((f.group(2), sym))
        out[i] = "\n".join(done)
    written = set()
    for source, sym in sorted(used):
        if sym in written:
            continue
        written.add(sym)
        # The takes sign's plate and item, under a name of its own, right after it (ahead of
        # whatever places it).
        head = next(i for i, line in enumerate(out) if line.startswith(f"symbol {source} "))
        end = head + 1
        while end < len(out) and out[end].startswith("  "):
            end += 1
        copy = [out[head].replace(f"symbol {source} ", f"symbol {sym} ", 1)] + out[head + 1:end]
        out[end:end] = copy
        HELD_TEXTS[sym] = list(caption_blocks.HELD_ALL_WORDS if sym.startswith("UnarmedHeldall")
                               else caption_blocks.HELD_WORDS)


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
    # A crack and nothing in it: no gap wide enough to read as a hollow that takes something.
    "SpotHairline": (70, 80, "rect radius=4 fill=#A0947F shade=#5A5044 line=#3A332A linewidth=2", [
        "shape _ poly x=14 y=0 points=16,0;20,0;18,18;30,34;20,52;26,80;22,80;16,52;24,34;14,18 fill=#1E1A15"]),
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
    # A bare shelf for a level whose shelves hold only what can be taken: no jar or stone to be
    # mistaken for an item.
    "SpotLedge": (100, 60, "rect radius=4 fill=#5A5044 shade=#4A4136 line=#3A332A linewidth=2", [
        "shape _ rect x=4 y=40 w=92 h=8 fill=#7A4C28 shade=#4A2E18",
        "shape _ rect x=14 y=48 w=6 h=10 fill=#4A2E18", "shape _ rect x=80 y=48 w=6 h=10 fill=#4A2E18"]),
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


def lid_opens(w, box, span="1..1", indent="  "):
    """A chest or casket that opens at a press, shown so before it is pressed: its catch drawn
    without a keyhole and a bright arrow lifting its lid, on the style's StChest drawn at `box`
    (x, y, w, h). Without them a closed casket reads as one that waits for a key."""
    x, y, bw, bh = box
    fx = lambda f: round(x + bw * f)  # noqa: E731
    fy = lambda f: round(y + bh * f)  # noqa: E731
    # The catch: the lock plate covered by a plain one, its hasp turned up and free.
    w(f"{indent}shape _ rect x={fx(0.40)} y={fy(0.30)} w={fx(0.60) - fx(0.40)} h={fy(0.60) - fy(0.30)} radius=3 "
      f"fill=#D8AE48 shade=#9A6A2C line=#5A3E14 linewidth=1 noinput span={span}")
    w(f"{indent}shape _ rect x={fx(0.46)} y={fy(0.26)} w={fx(0.54) - fx(0.46)} h={fy(0.34) - fy(0.26)} radius=2 "
      f"fill=#F0D080 line=#5A3E14 linewidth=1 noinput span={span}")
    # The arrow on the lid, pointing up: the lid lifts.
    aw, ah = fx(0.64) - fx(0.36), fy(0.26) - fy(0.0)
    pts = ";".join(f"{round(aw * px)},{round(ah * py)}" for px, py in
                   ((0.5, 0), (1, 0.5), (0.68, 0.5), (0.68, 1), (0.32, 1), (0.32, 0.5), (0, 0.5)))
    w(f"{indent}shape _ poly x={fx(0.36)} y={fy(0.0)} points={pts} fill=#F4E6C0 line=#2B2116 linewidth=2 "
      f"noinput span={span}")


def spot_symbols(w, names):
    """The hot-spot symbols `names` from SPOT_ART, each once, in the order given."""
    for name in dict.fromkeys(names):
        w_, h, head, body = SPOT_ART[name]
        parts = head.split(" ", 1)
        size = "" if parts[0] == "poly" or " w=" in f" {parts[1]}" else f" w={w_} h={h}"
        w(f"symbol {name} autoplay=no shape={parts[0]}{size} {parts[1]}")
        for line in body:
            w("  " + line + " noinput")


def play_symbols(w, frames, hints, btn, slots=37, small_buttons=True):
    """The play screen's shared pieces in the gold-rimmed look: translated buttons (the small ones
    with `small_buttons`, for a level that places any), the more-games button, the hint pictures and
    button, the video button and the strip of `slots` (levels 8, 12 and 15)."""
    w(f"symbol LangButton languages autoplay=no shape=rect w=120 h=36 {btn}")
    if small_buttons:
        w(f"symbol SmallLang languages autoplay=no shape=rect w=90 h=30 {btn}")
    more_games(w)
    w("symbol Holder autoplay=no")
    if callable(hints):  # the level's own hint cards (hint_pics)
        hints(w)
    else:
        w(f"symbol HintPics frames={hints} autoplay=no shape=rect w=300 h=200 radius=12 fill=#3A2E22 "
          "shade=#241B12 line=#C9A04A linewidth=2")
        w("  place mcTranslationText Caption x=60 y=150 noinput")
    inventory(w, frames, slots=slots, item=46, item_alpha="0.25")
    hint_button(w, size=44, face=HINT_GOLD_DISC)
    video_button(w)


# ---- Rooms in perspective: the scene is a room seen from its open side. The back wall stands
# between the look's `back` left and right, from the ceiling line at its top to the floor line at
# its bottom; the side walls, the ceiling and the floor run from its edges to the stage's, the side
# walls meeting the floor at the stage's edges at the look's `front`. ROOM_BACK keeps the right
# strip past x = 730 free for the inventory and leaves the right side wall room for an object
# (room_layout places there); ROOM_BACK_WIDE is the back wall of the rooms whose scenes place
# their objects by hand across a wider, deeper wall and keep the side walls bare.
ROOM_BACK = (110, 40, 620, 296)
ROOM_FRONT = 420
ROOM_BACK_WIDE = (110, 44, 690, 330)

# A level's look: the colours of its walls, floor and ceiling and the material they are made of.
# `walls` "blocks" (stone courses), "planks" (boards), "slabs" (tall smooth slabs); `floors`
# "slabs", "tiles" (a chequer), "sand" (ripples) or "water" (a wet sheen over slabs); `props` the
# setting's own few things drawn on the room itself (room_setting_props), "none" where the level
# furnishes it with room_prop; `back` and `front` its geometry (above).
ROOM_LOOK = {"wall": "#8C7A5A", "wall_dark": "#6B5A40", "side": "#6B5A40", "side_dark": "#4A3E2C",
             "ceiling": "#3A3024", "floor": "#9C7F55", "floor_dark": "#5E4A30", "joint": "#4A3E2C",
             "trim": "#D8AE48", "walls": "blocks", "floors": "slabs", "props": "none",
             "back": ROOM_BACK, "front": ROOM_FRONT}


def room_fit(sw, sh, bw, bh, kmax=1.0):
    """The scale at which a sw x sh object fits a bw x bh box, at most kmax."""
    return min(kmax, bw / sw, bh / sh)


def room_place(w, name, sym, at, extra="", indent="    "):
    """The placement of `sym` under `name` where room_layout put it."""
    x, y, k = at
    scale = f" sx={k:.3f} sy={k:.3f}" if abs(k - 1) > 1e-3 else ""
    w(f"{indent}place {name} {sym} x={x} y={y}{scale}{' ' + extra if extra else ''}")


# A room is a painting and a hot-spot a place on it: an object is drawn as the room's own art,
# `art_<hot-spot>` (its shadow and signs with it), and its hot-spot is an invisible box of its size
# over it, so hiding the hot-spot takes the tap away and leaves the object. The paintings are
# symbols of their own drawn in stage coordinates and placed at 0, 0; `paintings(w)` writes them
# and the hot-spots' Place, once, after the timeline.
_PAINTINGS = {}
_PAINTING_OF = {}


def painter(name):
    """The writer of the painting of hot-spot `name`: lines indented for a frame (four spaces) go
    into its symbol."""
    lines = _PAINTINGS[_PAINTING_OF[name]]
    return lambda s: lines.append(s[2:] if s.startswith("    ") else s)


def room_spot(w, name, sym, at, extra="", size=None, shadow=False, indent="    ", bare=False):
    """The object `sym` painted where room_layout put it (`at`: x, y, k, or x, y, kx, ky for an
    object stretched), with its shadow on the floor under it where `shadow`, as the painting
    `art_<name>`, and the hot-spot `name` over it: a Place of the object's size (`size`, room_size's
    by default) that draws nothing. `extra` goes on the hot-spot. `bare`: an object whose marks
    look like buttons or holes (BUTTON_MARKS) is painted as its outline alone (bare_face), for the
    scene's copy of its close-up's clip lying on it draws the buttons or holes it has."""
    x, y, kx, ky = at if len(at) == 4 else (*at, at[2])
    sw, sh = size or room_size(sym)
    art = f"Art_{name}"
    while art in _PAINTINGS:
        art += "_"
    _PAINTINGS[art] = []
    _PAINTING_OF[name] = art
    paint = painter(name)
    if shadow:
        room_shadow(paint, (x, y, kx), (sw, sh * ky / kx))
    if bare and sym in BUTTON_MARKS:
        paint(bare_face(sym, x, y, kx, ky))
    elif kx == ky:
        room_place(paint, "_", sym, (x, y, kx), "noinput")
    else:
        paint(f"    place _ {sym} x={x} y={y} sx={kx:.3f} sy={ky:.3f} noinput")
    w(f"{indent}place art_{name} {art} x=0 y=0 noinput")
    w(f"{indent}place {name} Place x={x} y={y} sx={sw * kx / 100:.3f} sy={sh * ky / 100:.3f} alpha=0"
      f"{' ' + extra if extra else ''}")


def paintings(w):
    """The symbols of the paintings room_spot began, each once, and the box a hot-spot is (Place:
    100 x 100, placed scaled to its object with alpha=0, so that it draws nothing and takes the
    presses over its whole box)."""
    if _PAINTINGS or _RENDER_PLACES:
        w("symbol Place autoplay=no shape=rect w=100 h=100 fill=#000000")
    for art, lines in _PAINTINGS.items():
        w(f"symbol {art} autoplay=no")
        for line in lines:
            w(line)
    _PAINTINGS.clear()
    _PAINTING_OF.clear()
    _RENDER_PLACES.clear()
    way_plates(w)


def spent_symbol(w):
    """The seal of a spot done with (`Spent`): green, with a tick."""
    w("symbol Spent autoplay=no shape=ellipse w=26 h=26 fill=#2E9C74 shade=#1E6A4E line=#F4E6C0 linewidth=2")
    w("  shape _ poly x=4 y=7 points=2,6;6,10;15,0;17,3;6,14;0,8 fill=#F4E6C0 noinput")


def spent_spots(spec, views="main"):
    """The hot-spots the scenes hide once their business is done (their hide rows; `views` "zoom":
    the close-ups', as a board's hot-spot once it is solved or skipped): each keeps its object
    drawn, so it bears spent_mark's seal, which the engine shows exactly while it is hidden and a
    tap there does nothing."""
    return {h["path"] for v, r in spec["views"].items() if v.startswith(views) for h in r["hideWhen"]}


SPENT_SIZE = 26


def spent_mark(w, spot, at, size, indent="    ", avoid=(), name=None, suffix=""):
    """The seal `<spot>_spent` (or `name`, for a seal the level's code shows) on the top right
    corner of hot-spot `spot`'s object, `size` (w, h) placed at `at` (x, y, k). With `avoid`, boxes (x, y, w, h) of what else a player taps or reads
    there, it lies on none of them: outside that corner where it is clear, else inside the
    object's own box, at its top right, top left, foot right or foot left (a seal just outside
    another corner read as the neighbour's)."""
    x, y, k = at[:3]
    bw, bh, t = size[0] * k, size[1] * k, SPENT_SIZE

    def clear(tx, ty):
        return 46 <= ty and 0 <= tx and tx + t <= 724 and ty + t <= 414 and not any(
            tx < ox + ow and ox < tx + t and ty < oy + oh and oy < ty + t for ox, oy, ow, oh in avoid)
    spots = [(x + bw - 18, y - 6), (x + bw - t - 2, y + 2), (x + 2, y + 2), (x + bw - t - 2, y + bh - t - 2),
             (x + 2, y + bh - t - 2)]
    tx, ty = next(((a, b) for a, b in spots if clear(a, b)), spots[0]) if avoid else spots[0]
    w(f"{indent}place {name or spot + '_spent'} Spent x={round(tx)} y={round(ty)} noinput{suffix}")


def room_shadow(w, at, size, indent="    "):
    """The shadow a standing object casts on the floor under it."""
    x, y, k = at
    sw, sh = size
    w(f"{indent}shape _ ellipse x={round(x - 4)} y={round(y + sh * k - 7)} w={round(sw * k + 8)} h=12 "
      "fill=#000000 opacity=0.3 noinput")


def room_on(at, size, part_w, part_h, fx=0.5, fy=0.5):
    """The top left of a part_w x part_h thing on an object placed at `at` (room_layout), its centre
    at the fractions fx, fy of the object: a copy on its face, an item in its hollow."""
    x, y, k = at
    sw, sh = size
    return round(x + sw * k * fx - part_w / 2), round(y + sh * k * fy - part_h / 2)


# Where the style's and the shared hot-spots' objects stand in a room, and their sizes.
ROOM_KIND_OF = {"StPanel": "hung", "StNiche": "hung", "StChest": "stand", "StDoor": "tall", "StPedestal": "stand",
                "StLever": "stand", "StDoorway": "tall",
                "SpotCarving": "hung", "SpotMural": "hung", "SpotCrack": "hung", "SpotHairline": "hung", "SpotPad": "hung",
                "SpotSlots": "hung", "SpotUrn": "stand", "SpotStatue": "tall", "SpotBoard": "hung",
                "SpotTablet": "hung", "SpotShelf": "hung", "SpotLedge": "hung", "SpotDisc": "hung", "SpotTornEdge": "hung",
                "SpotWindow": "hung", "SpotPlanter": "front", "SpotTable": "front", "SpotRack": "stand",
                "SpotAltar": "front", "SpotBlock": "front", "SpotLens": "stand", "SpotGate": "tall",
                "SpotCards": "front"}
ROOM_SIZE = {"StPanel": (160, 120), "StNiche": (90, 110), "StChest": (120, 84), "StDoor": (100, 180),
             "StPedestal": (80, 100), "StLever": (40, 100), "StDoorway": (140, 240)}


def room_size(sym):
    return ROOM_SIZE.get(sym) or SPOT_ART[sym][:2]


def room_closeup(w, sym, box=(150, 56, 460, 340), indent="    ", suffix=""):
    """The object a close-up looks at, drawn large behind what the close-up holds: the close-up
    shows the thing that was tapped, nearer. It fits `box` (x, y, w, h), centred. Returns where it
    stands, (x, y, scale), as room_layout's places."""
    bx, by, bw, bh = box
    sw, sh = room_size(sym)
    k = room_fit(sw, sh, bw, bh, 4.0)
    x, y = round(bx + (bw - sw * k) / 2), round(by + (bh - sh * k) / 2)
    w(f"{indent}place _ {sym} x={x} y={y} sx={k:.3f} sy={k:.3f} noinput{suffix}")
    return x, y, k


# Where a sign is carved on an object (fractions of its width and height), and the signs that
# tell apart objects of one kind in one room.
ROOM_FACE = {"StChest": (0.5, 0.18), "SpotTablet": (0.5, 0.2), "StNiche": (0.5, 0.16), "StPedestal": (0.5, 0.5),
             "SpotUrn": (0.5, 0.62), "StDoor": (0.5, 0.1), "SpotGate": (0.5, 0.1)}
ROOM_SIGNS = ("sun", "moon", "star", "wave", "eye", "leaf")

# The signs carved on a room's things: each motif's shapes on a 100 x 64 stone. Carved, a motif is the stone's own dark; on an object (room_signs) it takes
# its colour of SIGN_COLOUR so that small signs tell apart at a glance.
SIGN_MOTIFS = {
    "sun": ["shape _ ellipse x=34 y=16 w=32 h=32 fill=#4A4136 line=#3A332A linewidth=2"] + [
        f"shape _ rect x={48 + dx} y={30 + dy} w=4 h=4 fill=#4A4136" for dx, dy in
        ((-26, 0), (26, 0), (0, -24), (0, 24), (-18, -17), (18, -17), (-18, 17), (18, 17))],
    "wave": [f"shape _ poly x=10 y={14 + 14 * i} points=0,8;13,0;27,8;40,0;53,8;67,0;80,8;80,12;67,4;53,12;40,4;27,12;"
             "13,4;0,12 fill=#4A4136" for i in range(3)],
    # An almond with its lashes, its iris and the glint on it: a plain oval with a dot, on a
    # spire, read as a flag.
    "eye": ["shape _ poly x=14 y=18 points=0,16;18,3;36,0;54,3;72,16;54,29;36,32;18,29 fill=#4A4136"] + [
        f"shape _ rect x={x} y={y} w=4 h=9 radius=2 fill=#4A4136" for x, y in ((26, 10), (48, 6), (70, 10))] + [
        "shape _ ellipse x=37 y=21 w=26 h=26 fill=#8C8170",
        "shape _ ellipse x=52 y=25 w=7 h=7 fill=#4A4136"],
    "peaks": ["shape _ poly x=10 y=14 points=0,36;20,0;40,36 fill=#4A4136",
              "shape _ poly x=44 y=22 points=0,28;16,0;32,28 fill=#4A4136",
              "shape _ rect x=10 y=50 w=80 h=4 fill=#4A4136"],
    "fish": ["shape _ ellipse x=22 y=20 w=44 h=24 fill=#4A4136", "shape _ poly x=62 y=18 points=0,14;18,0;18,28 fill=#4A4136",
             "shape _ ellipse x=30 y=27 w=6 h=6 fill=#8C8170"],
    "star": ["shape _ poly x=30 y=8 points=20,0;25,17;40,17;28,28;33,46;20,35;7,46;12,28;0,17;15,17 fill=#4A4136"],
    "hand": ["shape _ rect x=36 y=26 w=28 h=28 radius=6 fill=#4A4136"] + [
        f"shape _ rect x={36 + 7 * i} y={10 + (4 if i in (0, 3) else 0)} w=5 h=18 radius=2 fill=#4A4136" for i in range(4)],
    "moon": ["shape _ ellipse x=32 y=12 w=40 h=40 fill=#4A4136", "shape _ ellipse x=44 y=8 w=36 h=36 fill=#8C8170"],
    "snake": [f"shape _ ellipse x={12 + 14 * i} y={22 + (8 if i % 2 else 0)} w=18 h=14 fill=#4A4136" for i in range(5)] + [
        "shape _ ellipse x=80 y=20 w=12 h=12 fill=#4A4136"],
    "key": ["shape _ ellipse x=14 y=20 w=24 h=24 fill=#4A4136", "shape _ ellipse x=20 y=26 w=12 h=12 fill=#8C8170",
            "shape _ rect x=36 y=29 w=46 h=6 fill=#4A4136", "shape _ rect x=70 y=35 w=6 h=10 fill=#4A4136",
            "shape _ rect x=60 y=35 w=6 h=8 fill=#4A4136"],
    "bird": ["shape _ poly x=16 y=16 points=0,18;24,10;34,0;40,10;68,6;48,22;34,34;20,24 fill=#4A4136"],
    "cup": ["shape _ poly x=32 y=12 points=0,0;36,0;30,22;22,26;22,34;30,38;6,38;14,34;14,26;6,22 fill=#4A4136"],
    "leaf": ["shape _ poly x=30 y=8 points=20,0;40,20;20,48;0,20 fill=#4A4136",
             "shape _ rect x=49 y=14 w=2 h=38 fill=#8C8170"],
}
SIGN_COLOUR = {"sun": "#F2A33A", "moon": "#E9DCB5", "star": "#7FD8F0", "wave": "#3C64B4", "eye": "#F4E6C0",
               "leaf": "#2E9C74"}
_CARVED, _CARVED_HOLLOW = "#4A4136", "#8C8170"


def _scaled(line, k, ox, oy):
    """A motif's shape line moved to ox, oy and scaled by k."""
    out = []
    for tok in line.split():
        key, _, v = tok.partition("=")
        if key in ("x", "y"):
            tok = f"{key}={round((ox if key == 'x' else oy) + int(v) * k)}"
        elif key in ("w", "h", "radius"):
            tok = f"{key}={max(1, round(int(v) * k))}"
        elif key == "points":
            tok = "points=" + ";".join(",".join(str(round(int(c) * k)) for c in p.split(",")) for p in v.split(";"))
        out.append(tok)
    return " ".join(out)


def _motif_box(sign):
    """The box (x0, y0, x1, y1) a motif's shapes cover on its stone."""
    xs, ys = [], []
    for line in SIGN_MOTIFS[sign]:
        v = dict(t.split("=", 1) for t in line.split() if "=" in t)
        x, y = int(v["x"]), int(v["y"])
        if "points" in v:
            pts = [tuple(int(c) for c in p.split(",")) for p in v["points"].split(";")]
            xs += [x + px for px, _ in pts]
            ys += [y + py for _, py in pts]
        else:
            xs += [x, x + int(v["w"])]
            ys += [y, y + int(v["h"])]
    return min(xs), min(ys), max(xs), max(ys)


def room_sign(w, sign, x, y, d, indent="    ", carved=False):
    """The sign `sign` of SIGN_MOTIFS. Carved: as on its stone, the stone d wide at x, y, in the
    stone's dark with its hollows the stone's face. On an object: fitted to a d x d box at x, y, in
    the sign's colour over dark hollows."""
    if carved:
        k, ox, oy = d / 100, x, y
        fill, hollow = _CARVED, _CARVED_HOLLOW
    else:
        x0, y0, x1, y1 = _motif_box(sign)
        k = d / max(x1 - x0, y1 - y0)
        ox, oy = x + (d - (x1 - x0) * k) / 2 - x0 * k, y + (d - (y1 - y0) * k) / 2 - y0 * k
        fill, hollow = SIGN_COLOUR.get(sign, "#F2A33A"), "#2B2116"
    for line in SIGN_MOTIFS[sign]:
        line = _scaled(line, k, ox, oy)
        line = line.replace(f"fill={_CARVED}", f"fill={fill}").replace(f"fill={_CARVED_HOLLOW}", f"fill={hollow}")
        w(f"{indent}{line} noinput")


def room_signs(w, placed, indent="    ", size_of=None, apart=False, avoid=()):
    """Signs on the objects a room holds more than one of, a different sign on each, so that no
    two hot-spots look alike. `placed`: [(sym, (x, y, k))] in the order they stand, or [(sym, (x,
    y, k), hot-spot)] for objects room_spot painted, whose signs go into their paintings;
    `size_of` gives the size of a level's own objects (room_size's by default). With `apart`, the
    signs run on from one kind to the next, so that things of two kinds never share a sign (a
    clue panel would seem to belong to the chest bearing its sign). `avoid`: signs the room's
    objects must not bear (those its clues bear for locks of other rooms). Gives {hot-spot: sign}
    of the painted objects signed, so a clue can bear the sign of the object it serves."""
    signs = [s for s in ROOM_SIGNS if s not in avoid]
    seen, given = {}, {}
    for sym, at, *spot in placed:
        seen.setdefault(sym, []).append((at, spot[0] if spot else None))
    n = 0
    for sym, ats in seen.items():
        if len(ats) < 2:
            continue
        for i, (at, spot) in enumerate(ats):
            sign = signs[(n + i if apart else i) % len(signs)]
            sign_on(painter(spot) if spot else w, sym, at, sign, indent, size_of)
            if spot:
                given[spot] = sign
        n += len(ats)
    return given


def sign_on(w, sym, at, sign, indent="    ", size_of=None):
    """The sign `sign` on the object `sym` standing at `at` (x, y, k), where room_signs puts it: in
    a room, or on a close-up's drawing of the object (room_closeup's place), so the close-up of a
    signed object shows the sign it bears in the room."""
    sw, sh = (size_of or room_size)(sym)
    fx, fy = ROOM_FACE.get(sym, (0.5, 0.5))
    d = max(10, round(min(sw, sh) * at[2] * 0.26))
    x, y = room_on(at, (sw, sh), d, d, fx, fy)
    room_sign(w, sign, x, y, d, indent)


def codes_alike(shown, room):
    """The clues of `shown` {clue close-up N: (its lock's or pad's close-up, code)} a player could
    take for another code of their room: one of as many signs as another shown there (`room(N)`
    gives a close-up's room). Each is to be paired with its lock by a sign (pair_signs), or a card
    or sign naming the room sends the player to two codes at once."""
    by = {}
    for z, (_, code) in shown.items():
        by.setdefault((room(z), len(code.split())), []).append(z)
    return sorted(z for zs in by.values() if len(zs) > 1 for z in zs)


def pair_signs(pairs, room, signs=None):
    """{close-up: sign} for `pairs` [(clue close-up, lock close-up)]: a clue and its lock bear one
    sign, which no other pair with a close-up in either of their rooms bears (`room(N)` as
    codes_alike's), and the sign fewest pairs bear yet, so that a sign met in one room is met again
    elsewhere as seldom as may be. `signs`: the motifs drawn from, by default those room_signs never
    gives, so no object a room signs apart is read as one of a pair."""
    signs = signs or [s for s in SIGN_MOTIFS if s not in ROOM_SIGNS]
    used, out = {}, {}
    for clue, lock in pairs:
        if clue in out or lock in out:
            raise ValueError(f"close-up {clue if clue in out else lock} is in two pairs")
        rooms = {room(clue), room(lock)}
        taken = set().union(*(used.get(r, set()) for r in rooms))
        free = [s for s in signs if s not in taken]
        if not free:
            raise ValueError(f"no sign left for the pair {clue}, {lock} in rooms {sorted(rooms)}")
        bearers = list(out.values())
        sign = min(free, key=bearers.count)
        for r in rooms:
            used.setdefault(r, set()).add(sign)
        out[clue] = out[lock] = sign
    return out


def lock_signs_checked(lock_signs, clue_of):
    """{view: sign} of locks and their clues: each lock its sign of `lock_signs` {lock: sign}, each
    clue view of `clue_of` {clue: lock} its lock's. Two locks with one sign, or a clue view that is
    a lock itself (one plate cannot mark both; mark the code it shows instead), raise: the player
    could not tell which clue is whose."""
    shared = sorted({s for s in lock_signs.values() if list(lock_signs.values()).count(s) > 1})
    both = sorted(set(clue_of) & set(lock_signs))
    if shared or both:
        raise ValueError(f"pair signs: locks sharing {shared}, clue views that are locks {both}")
    return {**lock_signs, **{clue: lock_signs[lock] for clue, lock in clue_of.items()}}


def sign_plate(w, sign, x=120, y=96, name="_"):
    """A close-up's plate bearing its pair's `sign` (pair_sign's), beside the object: the same on
    the lock and on its clue. `name`: the plate's instance name."""
    w(f"    shape {name} rect x={x} y={y} w=84 h=84 {PANEL} noinput")
    room_sign(w, sign, x + 12, y + 12, 60)


# More objects a hot-spot can be drawn as, so that a room's lock boxes and cupboards differ.
SPOT_ART.update({
    "SpotCoffer": (90, 62, "rect radius=6 fill=#5A5A62 shade=#34343A line=#1E1E22 linewidth=2", [
        "shape _ rect x=0 y=0 w=90 h=18 radius=6 fill=#7A7A84 shade=#5A5A62",
        "shape _ rect x=10 y=0 w=6 h=62 fill=#B07A2E", "shape _ rect x=74 y=0 w=6 h=62 fill=#B07A2E",
        "shape _ ellipse x=37 y=26 w=16 h=16 fill=#D8AE48 line=#5A3E14 linewidth=1"]),
    "SpotCabinet": (80, 104, "rect radius=4 fill=#7A4C28 shade=#4A2E18 line=#2E1C0E linewidth=2", [
        "shape _ rect x=6 y=6 w=32 h=92 radius=2 fill=#8E5A30 shade=#5A361C",
        "shape _ rect x=42 y=6 w=32 h=92 radius=2 fill=#8E5A30 shade=#5A361C",
        "shape _ ellipse x=30 y=48 w=8 h=8 fill=#D8AE48", "shape _ ellipse x=42 y=48 w=8 h=8 fill=#D8AE48"]),
    "SpotBrazier": (70, 84, "poly points=0,10;70,10;56,40;40,44;44,84;26,84;30,44;14,40 fill=#9A6A2C shade=#5A3E14 "
                    "line=#2B2116 linewidth=2", [
        "shape _ ellipse x=14 y=0 w=42 h=18 fill=#F2A33A shade=#B23A3A"]),
})
ROOM_KIND_OF.update({"SpotCoffer": "stand", "SpotCabinet": "hung", "SpotBrazier": "stand"})


# The levels' settings: each level's rooms in a look of their own (room_symbols), by the keys of
# ROOM_LOOK in its order.
ROOM_LOOKS = {name: dict(zip(ROOM_LOOK, row)) for name, row in {
    # the temple's entrance halls: sandstone blocks, sand swept over the floor
    "sandstone": ("#A8865A", "#7A5E3C", "#86683F", "#584228", "#2E2418", "#C2A06A", "#7E6440", "#5E4A30", "#B07A2E", "blocks", "sand"),
    # a temple under the forest: moss-green stone, worn slabs
    "moss": ("#6E7A5A", "#4A5638", "#56603F", "#343C26", "#1E2616", "#8A8058", "#545036", "#343C26", "#9A6A2C", "blocks", "slabs"),
    # halls of the sun: ochre blocks over a chequer of baked tiles, gold trim
    "ochre": ("#B5834F", "#7E5230", "#8E5E36", "#5A3820", "#3A2418", "#C9A46A", "#8A6638", "#6A4224", "#D8AE48", "blocks", "tiles"),
    # a shrine of feathers and old wheels: dusky violet slabs, a dark stone floor
    "dusk": ("#6A5E78", "#463C54", "#54486A", "#30283E", "#1C1826", "#5E5668", "#363040", "#30283E", "#C9A04A", "slabs", "slabs"),
    # a cave whose crystals catch the torchlight: blue-grey rock, a wet floor
    "cave": ("#5E6E7E", "#3A4654", "#4A5868", "#28323E", "#161C24", "#566470", "#303A44", "#28323E", "#7FA8C0", "blocks", "water"),
    # a sunken archive: sea-green boards, a floor the water has reached
    "sunken": ("#4E7270", "#2E4A4A", "#3E5E5C", "#223838", "#121E20", "#5A7068", "#2E4440", "#223838", "#C9A04A", "planks", "water"),
}.items()}


def _wide(wall, dark, mortar, floor, floor_dark, ceiling, props):
    """A look on the wide back wall, in stone blocks over slabs: its side walls of the wall's dark,
    the joints, the trim and the edges of the mortar."""
    return dict(zip(ROOM_LOOK, (wall, dark, dark, mortar, ceiling, floor, floor_dark, mortar, mortar, "blocks",
                                "slabs", props, ROOM_BACK_WIDE, 480)))


ROOM_LOOKS.update({
    # the style's own temple stone on a sand floor: the title's, the language page's and the map's
    # hall (StHall in the style's package)
    "stone": _wide("#6B6152", "#4A4136", "#3A332A", "#9C7F55", "#5E4A30", "#2E2820", "none"),
    # wet green-grey stone, black water pooled on the floor, streaks where it ran down
    "flooded": _wide("#5C6862", "#3A4541", "#28302D", "#46524E", "#2C3533", "#222A28", "water"),
    # blue-white ice over the stone, icicles off the ceiling line, frost on the floor
    "ice": _wide("#8AA4B4", "#5A7486", "#3E5666", "#BCD2DE", "#7E9AAC", "#3A5060", "icicles"),
    # sandstone blocks, sand drifted against the walls
    "sand": _wide("#B08A58", "#7E6038", "#5A4226", "#C8A66C", "#8C6E40", "#4A3620", "drifts"),
    # rough dark rock, a cave's uneven ceiling edge
    "cavern": _wide("#5A5048", "#3A322C", "#241E1A", "#4A4038", "#2A241F", "#1A1512", "rock"),
    # mossy stone overgrown by the island's jungle: vines down the walls, leaves on the floor
    "jungle": _wide("#6A7458", "#46503A", "#2E3626", "#5C5A3E", "#3A3A26", "#1E2A18", "vines"),
    # a sea temple: blue-grey stone, weed on the walls, shells and wet sand on the floor
    "sea": _wide("#5E7080", "#3C4A58", "#26323C", "#B8A27A", "#7C6A4C", "#1C2834", "weed"),
})


# Carved stones (100 x 64) in a room, each with the next motif of SIGN_MOTIFS, so that no two
# carvings of a room look alike.
CARVING_ORDER = list(SIGN_MOTIFS)


def room_carvings(w, names):
    """Carved stones `names`, symbols of 100 x 64, each with its own motif."""
    for i, name in enumerate(names):
        w(f"symbol {name} autoplay=no shape=rect w=100 h=64 radius=8 fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3")
        room_sign(w, CARVING_ORDER[i % len(CARVING_ORDER)], 0, 0, 100, "  ", carved=True)


# The four sounds every level package holds, before its own.
SOUNDS = ["click tone=900 ms=40", "itemcollect tone=660 ms=120", "arrowsnd tone=520 ms=80", "slide tone=300 ms=200"]


def package_head(w, level, stones, icons, sounds):
    """A level package's head: its package line, the words and style symbols it uses (the room
    pieces `stones`, then the icons of its items) and its sounds (the shared ones, then `sounds`)."""
    # The coin's icon stands beside the coins on the title, whatever the items are.
    icons = sorted((set(icons.values()) | {"StIconCoin"}) - set(stones.split()))
    package_uses(w, level, f"{stones} " + " ".join(icons), sounds)


def lock_button(w, sym="LockButton", word=None):
    """The code lock's button that tries the code: frame 1 shut, frame 2 open. It bears a tick, the
    sign of trying what the wheels show (a keyhole read as wanting a key). With `word` (a level's
    own word_symbol: sym, w, h) the word stands under the tick, on the button, so that it reads as
    the thing to press once the wheels are set; the button grows to hold it. Open, it is pressed
    in flush with the stone and sealed done, its tick and word gone: lit, it read as the one thing
    still to press, and greyed, as a button waiting to be woken."""
    ww, wh = (word[1], word[2]) if word else (0, 0)
    bw, bh = max(70, ww + 8), 60 + (wh + 2 if word else 0)
    w(f"symbol {sym} frames=2 autoplay=no shape=rect w={bw} h={bh} radius=8 fill=#9A6A2C shade=#5A3E14 "
      "line=#D8AE48 linewidth=2")
    w(f"  shape _ poly x={bw // 2 - 18} y=14 points=0,16;8,9;14,16;30,0;37,7;14,32 fill=#F4E6C0 line=#2B2116 "
      "linewidth=2 noinput")
    if word:
        w(f"  place _ {word[0]} x={(bw - ww) // 2} y=56 noinput")
    w("  frame 2")
    w(f"    shape _ rect x=-1 y=-1 w={bw + 2} h={bh + 2} radius=8 fill=#3A332A shade=#2B2620 line=#2B2116 "
      "linewidth=2 noinput")
    # The seal of a spot done with (spent_symbol's), where the tick stood.
    w(f"    shape _ ellipse x={bw // 2 - 13} y={bh // 2 - 13} w=26 h=26 fill=#2E9C74 shade=#1E6A4E line=#F4E6C0 "
      "linewidth=2 noinput")
    w(f"    shape _ poly x={bw // 2 - 9} y={bh // 2 - 6} points=2,6;6,10;15,0;17,3;6,14;0,8 fill=#F4E6C0 noinput")


ROOM_LOOKS.update({
    # a crypt under a forest: mossy dark stone, roots and vines down the walls, leaf litter on the floor
    "grove": _wide("#5E6A4E", "#3E4832", "#283020", "#6A5A3A", "#403622", "#1A2214", "vines"),
})
# Level 8's frozen crypt on the back wall room_arrange lays out: blue-white ice over the stone,
# icicles off the ceiling line, frost on the floor.
ROOM_LOOKS["frost"] = dict(zip(ROOM_LOOK, ("#8AA4B4", "#5A7486", "#6E8A9C", "#3E5666", "#3A5060", "#BCD2DE",
                                           "#7E9AAC", "#3E5666", "#E8F6FF", "blocks", "slabs", "icicles")))
# Level 14's mountain temple: cold grey granite blocks with pale gold trim over worn slabs.
ROOM_LOOKS["granite"] = dict(zip(ROOM_LOOK, ("#7C7E80", "#56585C", "#66686C", "#404246", "#24262A", "#8E8A80",
                                             "#5C5A54", "#404246", "#D8C27A", "blocks", "slabs")))
# Level 16's forest crypt, rendered: the moss-green stone and worn slabs of its flat rooms (the
# render kit's "moss" dressing is the cliff temple's; this setting dresses its rooms with the forest's).
ROOM_LOOKS["forest"] = dict(ROOM_LOOKS["moss"])
# Level 15's deep crypt: dark umber slabs, bone-pale trim, a floor of dark tiles.
ROOM_LOOKS["crypt"] = dict(zip(ROOM_LOOK, ("#5A4E44", "#3C332C", "#483E36", "#2C2520", "#16120F", "#4E443A",
                                           "#2E2822", "#2C2520", "#E9DCB5", "slabs", "tiles")))
# Level 21's clockwork crypt: bronze-brown blocks with brass trim over dark slabs.
ROOM_LOOKS["bronze"] = dict(zip(ROOM_LOOK, ("#7E6A4E", "#5A4A34", "#64533A", "#3E3224", "#221A12", "#6E5E48",
                                            "#40362A", "#3E3224", "#D8AE48", "blocks", "slabs")))
# Level 22's chain halls: iron-grey blocks with dull iron trim over dark slabs.
ROOM_LOOKS["iron"] = dict(zip(ROOM_LOOK, ("#6A6E74", "#484C52", "#54585E", "#34373C", "#1C1E22", "#5C5E60",
                                          "#38393C", "#34373C", "#9AA0A8", "blocks", "slabs")))


# Level 13's crypt buried under the desert: dusty red-brown blocks, sand blown in over the floor and
# drifted against the walls.
ROOM_LOOKS["buried"] = dict(zip(ROOM_LOOK, ("#8A6446", "#5E422C", "#6E5038", "#46321F", "#241A10", "#C4A068",
                                            "#8A6C42", "#46321F", "#C9A04A", "blocks", "sand", "drifts")))


# Level 19's drowned vault: wet blue-black stone blocks, green trim, a flooded floor with pools.
ROOM_LOOKS["cistern"] = dict(zip(ROOM_LOOK, ("#4E5E66", "#334048", "#3E4C54", "#242E34", "#121A1E", "#46565C",
                                             "#2A363C", "#242E34", "#7FA89A", "blocks", "water", "water")))


ROOM_LOOKS.update({
    # the sanctum at the end of the road: night-blue stone under a starlit ceiling, a dark floor
    "sanctum": _wide("#4E4A62", "#34304A", "#24202E", "#3A3648", "#24202E", "#141424", "none"),
})

# Level 18's grotto temple: damp grey-green rock blocks, trim of pale mineral, a dark wet floor.
ROOM_LOOKS["grotto"] = dict(zip(ROOM_LOOK, ("#5C5C52", "#3C3C34", "#4A4A42", "#2E2E28", "#1A1A16", "#4A4A42",
                                            "#2A2A24", "#2E2E28", "#CFC6A8", "blocks", "slabs")))
# Level 24's crypt of statues: paler, greyer limestone blocks than the entrance halls' sandstone,
# faded gold trim, worn slabs underfoot.
ROOM_LOOKS["statues"] = dict(zip(ROOM_LOOK, ("#B2AC9C", "#858070", "#948E7E", "#625C50", "#2C2A26", "#A49E8E",
                                            "#6C665A", "#5A5448", "#C8B27A", "blocks", "slabs")))


def progress_bar(w, frames, step=1, pips=False):
    """The boards' progress bar: filled in proportion to its frame, every frame or in spans of step.
    With `pips` (spans only), framed and its spans' places drawn as empty pips, so that empty it
    reads as a bar: a plain dark strip read as a caption with no text."""
    line = " line=#D8AE48 linewidth=1" if pips else ""
    w(f"symbol Progress frames={frames} autoplay=no shape=rect w=200 h=16 radius=4 fill=#2B2116{line}")
    if pips:
        assert step > 1, step
        n = frames // step
        for i in range(n):
            # Each pip ends where its span's fill ends.
            x0, x1 = 2 + i * step * 196 // frames, 2 + (i + 1) * step * 196 // frames
            w(f"  shape _ rect x={x0 + 1} y=3 w={x1 - x0 - 2} h=10 radius=3 fill=#15110D line=#6A5030 "
              "linewidth=1 noinput")
    if step == 1:
        for f in range(2, frames + 1):
            w(f"  shape _ rect x=2 y=3 w={f * 196 // frames} h=10 radius=3 fill=#2E9C74 noinput on={f}")
        return
    for f in range(step, frames + 1, step):
        w(f"  shape _ rect x=2 y=3 w={f * 196 // frames} h=10 radius=3 fill=#2E9C74 noinput "
          f"span={f}..{min(f + step - 1, frames)}")


def press_count(answer):
    """The presses of a press panel's answer ("q6q3q2..."): one per button named in it."""
    return len(re.findall(r"q\d+", answer))


def press_bars(w, taps, bar_w=120, look="fill=#1E140A line=#9A6A2C linewidth=1"):
    """The press panels' progress bars: a dark track, `bar_w` wide, that fills as right presses
    come (its panel's step of frames per press, the engine's frame step * k after k), empty on
    frame 1, after a wrong press, and full on the last right press, where the panel opens: a bar
    `Progress<frames>` of its own for each length of answer among `taps` (the level description's
    taps()), so an opened panel never shows it part-filled. Returns {N: its bar's symbol}."""
    frames_of = {n: press_count(t["answer"]) * t["progressStep"] for n, t in taps.items()}
    for frames in sorted(set(frames_of.values())):
        filling_bar(w, f"Progress{frames}", frames, bar_w, look=look)
    return {n: f"Progress{frames}" for n, frames in frames_of.items()}


def filling_bar(w, sym, frames, bar_w, bar_h=16, look="fill=#1E140A line=#9A6A2C linewidth=1"):
    """A progress bar `sym` of `frames` frames: a dark track `bar_w` x `bar_h`, empty on frame 1,
    its green filling in proportion to the frame, full on the last."""
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w={bar_w} h={bar_h} radius=4 {look}")
    for f in range(2, frames + 1):
        w(f"  frame {f}")
        w(f"    shape _ rect x=2 y=2 w={round((bar_w - 4) * f / frames)} h={bar_h - 4} radius=3 fill=#2E9C74 noinput")


def time_panel(w):
    """The timed challenge's countdown panel."""
    w("symbol TimePanel autoplay=no shape=rect w=150 h=40 radius=8 fill=#2B2116 line=#C9A04A linewidth=1")


# ---- The level timeline's parts that generators of the rooms levels write alike.

def timeline_head(w, level, btn, backs=(), first="game", room=None):
    """The head of symbol Level<level>: the night backdrop, the level's `room` behind its title
    screens (title_room; None leaves them on the backdrop), the rooms behind the spans they show
    on (`backs`: instance, symbol, span), the free first frame, "add", the title and instructions
    screens (buttons in `btn`) and the frame `first` that play starts from."""
    w(f"symbol Level{level} autoplay=no")
    w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
    if room:
        title_room(w, room)
    for name, sym, span in backs:
        w(f"  place {name} {sym} x=0 y=0 noinput span={span}")
    w("  frame 1")
    w("  frame add")
    title_frames(w, home_button(btn, 60, "colour=#FFF4D8 "), COIN_CORNER, lambda: title_plate(w), inst_x=310,
                 inst_y=(140, 190))
    w(f"  frame {first}")


def item_views(w, views, btn, close=(640, 52, 80, 40), size=""):
    """The item views' frames iner<k> in the order of `views` (k -> the frame's own lines): each its
    close button (`close`: x, y, w, h; `size` its word's options) and its lines."""
    for k, lines in views.items():
        w(f"  frame iner{k}")
        button(w, "closeBtn", *close, "Close", size, btn)
        for line in lines:
            w("    " + line)


def closeup_back(w, btn):
    """A close-up's way back, at the stage's foot."""
    button(w, "downbtn2", 20, 420, 90, 44, "Back", "colour=#FFF4D8 ", btn)


def item_view_close(w, btn):
    """An item view's close button, top right."""
    button(w, "closeBtn", 620, 52, 100, 40, "Close", "colour=#FFF4D8 ", btn)


def closeup_hint(w, hint, skippable=False, by_skip=(520, 420)):
    """A close-up's hint button `hint`: by the skip panel on a skippable board (at `by_skip`), else
    top right."""
    x, y = by_skip if skippable else (640, 100)
    w(f"    place {hint} Hint x={x} y={y}")


# The plate under a close-up's clue, by the clue's colour: light signs on a dark plate, dark ones on
# paper.
CLUE_PLATE = {"#F4E6C0": "fill=#2B2116 alpha=0.8", "#2B2116": "fill=#E9DCB5 alpha=0.9"}


def apart(code, sep=", "):
    """A code as a clue draws it: where a value has more than one sign, the values kept apart by
    `sep` (the text draws runs of spaces as one), so "11 10" never reads as one number; a code of
    one-sign values as it is."""
    signs = code.split()
    return sep.join(signs) if any(len(v) > 1 for v in signs) else code


def view_clue(w, clue, colour="#F4E6C0", box=(200, 200, 400), shows=""):
    """The clue a close-up shows with no clip of its own: signs and numbers only; `shows` is the part
    of a code it gives when other pieces give the rest (see `code_parts`). It stands on a plate of
    its own (as wide as its signs, about 0.6 em each), so it reads over whatever the art draws there."""
    x, y, tw = box
    at = f" shows=\"{shows}\"" if shows else ""
    pw = min(tw, int(len(clue) * 24 * 0.6) + 24)
    w(f"    shape _ rect x={x + (tw - pw) // 2} y={y} w={pw} h=40 radius=6 "
      f"{CLUE_PLATE.get(colour, CLUE_PLATE['#F4E6C0'])} noinput")
    w(f"    text clue x={x} y={y} w={tw} h=40 size=24 bold align=center colour={colour} noinput{at} \"{clue}\"")


def spokes(w, length, width, count, look, indent="  "):
    """`count` bars `length` long and `width` wide through the origin, evenly turned: a wheel's
    spokes or a gear's teeth, drawn as polygons (a shape's own rot= turns it about its corner, not
    its middle). A symbol drawn so turns about its middle when its placement is keyed with rot=."""
    import math
    for i in range(count):
        a = math.pi * i / count
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        px, py = -math.sin(a) * width / 2, math.cos(a) * width / 2
        pts = [(dx + px, dy + py), (dx - px, dy - py), (-dx - px, -dy - py), (-dx + px, -dy + py)]
        x0, y0 = min(p[0] for p in pts), min(p[1] for p in pts)
        w(f"{indent}shape _ poly x={round(x0)} y={round(y0)} points="
          + ";".join(f"{round(x - x0)},{round(y - y0)}" for x, y in pts) + f" {look} noinput")


def carved_clue(w, clue, shows="", box=(200, 110, 400, 150), size=30, sign=None):
    """A close-up's clue cut into the stone the player tapped, drawn large: a carved slab whose
    face holds the signs in the stone's dark, so the code reads as part of the room rather than
    as signs floating on a wall. Signs and numbers only; `shows` as view_clue's. `sign`: the sign
    the stone bears in its room (room_sign's), on the slab's face over the code, where the slab
    would hide it on the stone."""
    x, y, bw, bh = box
    at = f" shows=\"{shows}\"" if shows else ""
    size = min(size, int((bw - 48) / max(1, len(clue)) / 0.6))
    w(f"    shape _ rect x={x} y={y} w={bw} h={bh} radius=10 fill=#8C8170 shade=#6B6152 line=#3A332A linewidth=3 "
      "noinput")
    w(f"    shape _ rect x={x + 14} y={y + 14} w={bw - 28} h={bh - 28} radius=6 fill=#A0947F shade=#8C8170 noinput")
    ty = y + (bh - size - 12) // 2
    if sign:
        # In the band between the face's top and the code, on a dark disc as on an object.
        d = min(40, ty - y - 22)
        assert d >= 16, f"carved_clue: no room for a sign over the code in {box}"
        w(f"    shape _ ellipse x={x + bw // 2 - d // 2 - 3} y={y + 15} w={d + 6} h={d + 6} fill=#2B2116 noinput")
        room_sign(w, sign, x + bw // 2 - d // 2, y + 18, d)
    w(f"    text clue x={x + 20} y={ty} w={bw - 40} h={size + 12} size={size} bold align=center colour=#2E2820 "
      f"noinput{at} \"{clue}\"")


def code_parts(pieces):
    """What each of the pieces of a code gives, in order, as `shows=` writes it: its own signs in
    their place and a '.' for each sign another piece gives ("4 3", "1 2" give "43..", "..12")."""
    signs = ["".join(p.split()) for p in pieces]
    total = sum(len(s) for s in signs)
    out, at = [], 0
    for s in signs:
        out.append("." * at + s + "." * (total - at - len(s)))
        at += len(s)
    return out


def pieces_in_place(pieces):
    """What each of the pieces of a code writes so that its place in the whole shows: its own
    signs where they stand and a "-" for each sign another piece gives ("4 3", "1 2" write
    "4 3 - -", "- - 1 2")."""
    signs = [p.split() for p in pieces]
    total = sum(len(s) for s in signs)
    out, at = [], 0
    for s in signs:
        out.append(" ".join(["-"] * at + s + ["-"] * (total - at - len(s))))
        at += len(s)
    return out


def shared_parts(numbered):
    """{close-up N: part} of the clue views that share one lock's code (`clues(numbered=True)`),
    each its share in its place (see `code_parts`); a view that gives a code whole has none."""
    out = {}
    for lock in {n for n, _ in numbered.values()}:
        zs = [z for z, (n, _) in numbered.items() if n == lock]
        if len(zs) > 1:
            out.update(zip(zs, code_parts([numbered[z][1] for z in zs])))
    return out


# Level 23's diamond vault: slate-blue blocks with pale ice trim over dark slabs.
ROOM_LOOKS["slate"] = dict(zip(ROOM_LOOK, ("#5E6A78", "#424C58", "#4C5764", "#2E3640", "#181E24", "#56606C",
                                           "#343C46", "#2E3640", "#CDE6F0", "blocks", "slabs")))


# ---- What the crypt levels (21 and 24) draw alike: the symbols every scene of theirs uses, their
# boards' coloured tiles, their rooms' objects by kind and the row of ways at a scene's foot.
CRYPT_SPOTS = ["SpotCarving", "SpotMural", "SpotPad", "SpotSlots", "SpotTablet", "SpotShelf", "SpotDisc",
               "SpotWindow", "SpotAltar", "SpotBlock", "SpotBoard", "SpotRack", "SpotCoffer", "SpotCabinet",
               "SpotUrn", "SpotTable", "SpotGate"]
TILE_COLOURS = ["#D8AE48", "#B23A3A", "#3C64B4", "#2E9C74", "#7FD8F0", "#E9DCB5", "#9A6A2C", "#6A3A5A",
                "#F2A33A", "#4A8A3A", "#C05A9A", "#5A5AC0", "#A0A040", "#40A0A0", "#804020"]
TILE_SIGNS = "●▲■◆★✚☾♥⬟✦❖⬢✿☀♣"


def parchment_symbols(w, hints, btn):
    """The play screen's head in the parchment look: the caption's and subtitle's holders, the
    language buttons (`btn` without its words' colour), the more-games button, the holder, the
    title's word and `hints` hint pictures on parchment, each the lock's clue drawn small."""
    w("symbol Caption languages autoplay=no shape=rect w=160 h=32 radius=6 fill=#2B2116 alpha=0.6")
    w("symbol Subtitle languages autoplay=no shape=rect w=460 h=40 radius=6 fill=#2B2116 alpha=0.6")
    w("symbol LangButton languages autoplay=no shape=rect w=120 h=36 " + btn.replace(" colour=#FFF4D8 bold", ""))
    more_games(w)
    w("symbol Holder autoplay=no")
    title_word(w)
    if callable(hints):  # the level's own hint cards (hint_pics)
        hints(w)
        return
    w(f"symbol HintPics frames={hints} autoplay=no shape=rect w=300 h=200 radius=12 fill=#E9DCB5 shade=#C8B888 "
      "line=#6A5336 linewidth=2")
    w("  place _ StIconScroll x=130 y=40 noinput")
    w("  place mcTranslationText Caption x=70 y=150 noinput")


def parchment_machines(w, bar, offers):
    """The parchment look's progress bar of `bar` frames, the challenge's clock and `offers`, and the
    parchment plate the clues are written on."""
    w(f"symbol Progress frames={bar} autoplay=no shape=rect w=200 h=16 radius=4 fill=#2B2116 line=#6A5336 "
      "linewidth=1")
    for f in range(2, bar + 1):
        w(f"  shape _ rect x=2 y=2 w={max(2, round(196 * f / bar))} h=12 radius=3 fill=#2E9C74 noinput on={f}")
    w("symbol TimePanel autoplay=no shape=rect w=140 h=40 radius=8 fill=#2B2116 line=#F2A33A linewidth=2")
    offer(w, coin_look="shape=ellipse w=50 h=50 fill=#F0CC60 shade=#9A6A2C line=#5A3E14 linewidth=2", own=offers)
    w("symbol Plate autoplay=no shape=rect w=200 h=60 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 "
      "linewidth=2")


def crypt_head(w, level, icons, item_frames, hints, btn, sounds, small_buttons=True):
    """The package's head of a crypt level: the style's stones and `icons`, `sounds`, captions,
    the play bar with `hints` hint buttons and a strip of 34 slots and the title's word. Its
    rooms (room_symbols) come next, then crypt_symbols."""
    package_head(w, level, "StDoorway StPillar StTorch StChest StPanel StNiche StPedestal StDoor", icons, sounds)
    w("symbol Caption languages autoplay=no shape=rect w=180 h=30 radius=6 fill=#2B2116 alpha=0.7")
    play_symbols(w, item_frames, hints, btn, slots=34, small_buttons=small_buttons)
    title_word(w)


# A crypt lock's wheel, 30 x 44.
CRYPT_WHEEL = "shape=rect w=30 h=44 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2"


def crypt_symbols(w, wheel_frames, bar_frames, offers):
    """The machines of a crypt level: lock wheels of `wheel_frames` digits, the lock button, a
    progress bar of `bar_frames`, the challenge's clock and `offers`, and the hot-spots' objects."""
    digits(w, "Wheel", wheel_frames, CRYPT_WHEEL, 30, 44, 14, text_h=20)
    stone_button(w)
    lock_button(w)
    progress_bar(w, bar_frames)
    time_panel(w)
    offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2", own=offers)
    spot_symbols(w, CRYPT_SPOTS)
    w()


def play_head(w, item_frames, hints, btn, *holders, caption="#2B2116", **play):
    """The caption's holder (`caption` its fill), the level's own text holders (`holders`, whole
    symbol lines), the play bar and strip (play_symbols, with `play`) and the title's word."""
    w(f"symbol Caption languages autoplay=no shape=rect w=180 h=30 radius=6 fill={caption} alpha=0.7")
    for line in holders:
        w(line)
    play_symbols(w, item_frames, hints, btn, **play)
    title_word(w)


HALL_WHEEL = "shape=rect w=34 h=48 radius=5 fill=#D8AE48 shade=#9A6A2C line=#4A2E18 linewidth=2"
HALL_SOCKET = ("#2E2820", "#D8AE48", "#F2A33A")


def hall_symbols(w, item_frames, hints, btn, offers, bar, *, wheels=9, wheel_look=HALL_WHEEL, caption="#2B2116",
                 socket=HALL_SOCKET, **play):
    """The play screen and machines of a hall level, after its package head: the caption's holder
    (`caption` its fill), the play bar and strip (play_symbols, with `play`), the title's word,
    lock wheels of `wheels` digits, the stone and lock buttons, a progress bar of `bar` frames, the
    clock, the challenge's `offers` and a socket (rim, line, light) that lights frame by frame."""
    play_head(w, item_frames, hints, btn, caption=caption, **play)
    digits(w, "Wheel", wheels, wheel_look, 34, 48, 16, text_h=22)
    stone_button(w)
    lock_button(w)
    progress_bar(w, bar, step=10)
    time_panel(w)
    offer(w, coin_look="shape=ellipse w=56 h=56 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=2", own=offers)
    rim, line, light = socket
    w(f"symbol Socket frames=6 autoplay=no shape=ellipse w=44 h=44 fill={rim} line={line} linewidth=2")
    for f in range(2, 7):
        d = 6 * f
        w(f"  shape _ ellipse x={22 - d // 2} y={22 - d // 2} w={d} h={d} fill={light} noinput on={f}")


def tiles(w, sym, frames, blank=0, size=44, signs=False):
    """A board's tile: one coloured picture per frame (none on frame `blank`), with its sign on it
    where `signs`, so that colours are told apart without seeing them."""
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w={size} h={size} radius=4 fill=#4A4136 "
      "line=#2E2820 linewidth=1")
    for f in range(1, frames + 1):
        if f == blank:
            continue
        w(f"  frame {f}")
        colour = TILE_COLOURS[(f - 1) % len(TILE_COLOURS)]
        w(f"    shape _ rect x=4 y=4 w={size - 8} h={size - 8} radius=4 fill={colour} line=#2B2116 linewidth=1 noinput")
        if signs:
            w(f"    text _ x=0 y={size // 2 - 10} w={size} h=20 size=14 bold align=center colour=#2B2116 noinput "
              f"\"{TILE_SIGNS[(f - 1) % len(TILE_SIGNS)]}\"")


def crypt_captions(level, offers, challenges, retry, skip):
    """A crypt level's shared captions: its title's as level 4 words them, the shell's, its skip
    and trap buttons' as level 1's (`retry`, `skip`: the trap's try-again and skip clips); the hint
    cards word themselves (hint_panel)."""
    from caption_blocks import intro, shell, shipped
    l1, l4 = shipped(1), shipped(4)
    cap = intro(l4, level, 4) + shell(l1, challenges, offers)
    return cap + [(f"Level{level}.promoskip", l1["Level1.promoskip"]),
                  (f"Level{level}.skip_btn", l1["Level1.skip_btn"]), ("LifePanel.Rlife", l1["LifePanel.Rlife"]),
                  ("LifePanel.trapouttxt", l1["LifePanel.trapouttxt"]), (retry, l1["LifePanel.txt1"]),
                  (skip, l1["Level1.tskip1"])]


# ---- Parts several generators wrote alike: a package's head and opening comment, lock and tap
# clips, a timed board's challenge, hint pictures and buttons, a close-up's opening, a story's voice
# and subtitles.

def package_uses(w, level, uses, sounds):
    """A level package's head with its style symbols `uses` written as the level lists them: its
    package line, the words and `uses` it draws with, and its sounds (the shared ones, then `sounds`)."""
    w(f"package Cryptwork{level} level={level} root=LevelTop")
    w("use " + " ".join(USED_WORDS))
    w("use " + uses)
    w()
    for s in SOUNDS + sounds:
        w("sound " + s)
    w()


def challenge_parts(w, offer, at, panel, look="", *, offer_flag="overlaps", coin_flag="overlaps", coin_y=220,
                    start="00:00"):
    """A timed board's challenge on its close-up: the offer `offer` at `at`, the countdown panel at
    `panel` with its time (text `look`, showing `start`) inset on it, and the coin it flies."""
    (x, y), (px, py) = at, panel
    w(f"    place challenge_mc {offer} x={x} y={y}{' ' + offer_flag if offer_flag else ''}")
    w(f"    place time_pnl TimePanel x={px} y={py}")
    w(f"    text chtimeText x={px + 10} y={py + 8} w=120{' ' + look if look else ''} \"{start}\"")
    w(f"    place coin_mc CoinFly x=380 y={coin_y}{' ' + coin_flag if coin_flag else ''}")


def package_notes(w, text):
    """The comment a package opens with, one `#` line for each line of `text`."""
    for line in text.split("\n"):
        w("# " + line)


# The hint button's faces: the bright disc of the plain levels, the gold-rimmed disc of the hall
# levels and the square plate of the plate levels (10 and 11).
HINT_DISC = "shape=ellipse fill=#FFE08A shade=#F2A33A line=#9A6A2C linewidth=2"
HINT_GOLD_DISC = "shape=ellipse fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=1"
HINT_PLATE = "shape=rect radius=8 fill=#D8AE48 line=#F0D080 linewidth=1"


def hint_button(w, head="tag=HintButton", name="Hint", *, size=40, face=HINT_DISC):
    """The hint button, `size` across, its `face` (its shape first) bearing a large "?" in its
    middle (`head`: the symbol's class or tag; `name` the symbol's, for a level's marked hint
    buttons): a bare disc on a dark base read as a lamp of the room and was never pressed."""
    shape, _, look = face.partition(" ")
    w(f"symbol {name} {head} autoplay=no {shape} w={size} h={size} {look}")
    w(f"  text q x=0 y={(size - 24) // 2} w={size} h=24 size=18 bold align=center colour=#2B2116 noinput \"?\"")


def video_button(w, head="tag=VideoButton", *, width=100):
    """The puzzle-video button: a dark screen `width` across bearing a large play mark over its
    caption `txt` (VideoWord, written on the face: on a plate of its own it read as a second
    button), `head` the symbol's class or tag. A face without the mark read as an empty panel."""
    # The word takes the face's whole width: the longest ("Видеоподсказка") needs 87 px.
    w(f"symbol VideoWord languages autoplay=no shape=rect w={width} h=30 fill=#7A2E2E alpha=0")
    w(f"symbol Video {head} autoplay=no shape=rect w={width} h=72 radius=8 fill=#7A2E2E shade=#4A1A1A "
      "line=#F0D080 linewidth=1")
    w(f"  shape _ poly x={width // 2 - 12} y=8 points=0,0;24,13;0,26 fill=#F4E6C0 noinput")
    w("  place txt VideoWord x=0 y=38")


def plate_buttons(w, stones=True):
    """The hint and tap buttons as square gold-rimmed plates, and the video button; a tap button
    lights on frame 2. Without `stones`, no tap button: the level draws stone_button's."""
    hint_button(w, face=HINT_PLATE)
    video_button(w)
    if not stones:
        return
    w("symbol Two frames=2 autoplay=no shape=rect w=40 h=40 radius=6 fill=#8C8170 shade=#4A4136 line=#2E2820 "
      "linewidth=2")
    w("  frame 2")
    w("    shape _ rect x=4 y=4 w=32 h=32 radius=4 fill=#D8AE48 noinput")


def examined_items(spec):
    """Item view number -> the item it examines (the description's examine rows)."""
    return {int(r["view"][4:]): r["item"] for r in spec["examine"]}


def folded_item(w, item, size, frames):
    """The item an item view examines, drawn large on its folded paper of `size` (w, h) while it is
    folded (frames 1 to frames - 1): the view shows what was examined, not a bare panel."""
    if item:
        w(f"  place _ Item frame={item} stop x={(size[0] - 88) // 2} y={(size[1] - 88) // 2} sx=2 sy=2 noinput "
          f"span=1..{frames - 1}")


def closeup_start(w, z, btn, hint=None, lying=None):
    """Close-up z's frame opened with its way back, its hint button `hint` and the item `lying` in
    the middle, where it has them."""
    w(f"  frame zoom{z}")
    button(w, "downbtn2", 20, 420, 70, 48, "Back", "size=12 ", btn)
    if hint:
        w(f"    place mcHint_{hint:02d} Hint x=660 y=420")
    if lying:
        w(f"    place obj{lying} Item frame={lying} stop x=330 y=200")


def cue_spans(cues, last):
    """(k, first, last frame) of a story's subtitles, k from 1: each shows from its cue to the frame
    before the next cue, the last one to frame `last`."""
    return [(k, a, cues[k] - 1 if k < len(cues) else last) for k, a in enumerate(cues, start=1)]


def voice_clip(w, sound):
    """The clip a story plays its voice-over `sound` from, streamed from its second frame."""
    w("symbol VoiceClip frames=2 autoplay=no")
    w(f"  sound-at 2 {sound} stream")


def doorway_story(w, sound, frames, icon, cues):
    """A story told over a doorway with `icon` in it: its voice-over `sound` (voice_clip) and the
    Story clip of `frames` frames with a subtitle from each of its `cues` (cue_spans)."""
    voice_clip(w, sound)
    w(f"symbol Story frames={frames} labels=a1:2,a2:{frames} autoplay=no shape=rect w=560 h=340 radius=10 "
      "fill=#1C2433 shade=#0B0E14 line=#C9A04A linewidth=2 mask")
    w("  place _ StDoorway x=210 y=30 noinput")
    w(f"  place _ {icon} x=260 y=120 noinput")
    for k, a, b in cue_spans(cues, frames):
        w(f"  place txt{k} Subtitle x=50 y=285 span={a}..{b}")
    w("  place mc VoiceClip x=0 y=0")


# ---- Rooms furnished by kind: a close-up's hot-spot drawn as what it opens (levels 21 to 24).


def board_piece(w, sym, frames, colours, empty=0, size=30, look="fill=#4A4136 line=#2E2820", rim="#2B2116"):
    """A board's piece `sym` of `frames` pictures: a tile in `look`, a disc of colours[f - 1] on it
    in frame f (none in frame `empty`), rimmed in `rim`."""
    w(f"symbol {sym} frames={frames} autoplay=no shape=rect w={size} h={size} radius=4 {look} linewidth=1")
    for f in range(1, frames + 1):
        if f == empty:
            continue
        w(f"  frame {f}")
        d = size - 8
        w(f"    shape _ ellipse x=4 y=4 w={d} h={d} fill={colours[f - 1]} line={rim} linewidth=1 noinput")


def solved_seal(w):
    """A solved board's seal in its middle, on its frame 2."""
    w("  shape done ellipse x=130 y=90 w=60 h=60 fill=#2E9C74 shade=#1E6A4E line=#F0D080 linewidth=3 noinput on=2")
    w("  shape _ poly x=142 y=104 points=0,16;8,10;14,18;28,0;36,6;14,32 fill=#F4E6C0 noinput on=2")


# ---- Close-ups of the crypt levels' objects (21 and 24): the object tapped, drawn large round
# what its close-up holds.

# The objects of SPOT_ART whose marks are stones, holes or tiles: under a faded panel they read as
# buttons.
BUTTON_MARKS = {"SpotPad", "SpotSlots", "SpotBoard"}


def bare_face(sym, x, y, sx, sy, indent="    "):
    """The line drawing object `sym` of SPOT_ART at x, y scaled sx, sy as its outline alone,
    without the marks on it (a pad's stones, a stone's holes): where what it holds is drawn over
    it, its own marks would be counted as buttons or holes too."""
    sw, sh = room_size(sym)
    kind, rest = SPOT_ART[sym][2].split(" ", 1)
    size = "" if " w=" in f" {rest}" else f" w={sw} h={sh}"
    return f"{indent}shape _ {kind} {_stretched(f'x=0 y=0{size} {rest}', sx, sy, x, y)} noinput"


def _stretched(line, sx, sy, ox, oy, top=0, ky=None):
    """A shape line of SPOT_ART scaled by sx, sy about its symbol's corner and moved to ox, oy;
    from `top` down (the symbol's own y) it is scaled by `ky` instead, so a stand shortens."""
    ky = sy if ky is None else ky
    fy = lambda v: oy + (v * sy if v <= top else top * sy + (v - top) * ky)
    toks = line.split()
    get = {k: int(v) for k, _, v in (t.partition("=") for t in toks) if k in ("x", "y", "w", "h")}
    x0, y0 = get.get("x", 0), get.get("y", 0)
    out = []
    for tok in toks:
        key, _, v = tok.partition("=")
        if key == "x":
            tok = f"x={round(ox + int(v) * sx)}"
        elif key == "y":
            tok = f"y={round(fy(int(v)))}"
        elif key == "w":
            tok = f"w={max(1, round(int(v) * sx))}"
        elif key == "h":
            tok = f"h={max(1, round(fy(y0 + int(v)) - fy(y0)))}"
        elif key in ("radius", "linewidth"):
            tok = f"{key}={max(1, round(int(v) * min(sx, sy)))}"
        elif key == "points":
            tok = "points=" + ";".join(f"{round(int(px) * sx)},{round(fy(y0 + int(py)) - fy(y0))}"
                                       for px, py in (q.split(",") for q in v.split(";")))
        out.append(tok)
    return " ".join(out)


def folded_sheet(w, shut, wd=300, ht=200, indent="  "):
    """A paper still folded shut on frames 1..`shut` (the shape `fold` the level's code opens it
    past): the sheet's back with its creases, one corner turned and a wax seal, so the item view
    shows a letter to unfold rather than a bare panel."""
    span = f"noinput span=1..{shut}"
    w(f"{indent}shape fold rect x=0 y=0 w={wd} h={ht} radius=12 fill=#9C7F55 {span}")
    w(f"{indent}shape _ rect x={wd // 2 - 1} y=8 w=2 h={ht - 16} fill=#7A6040 {span}")
    w(f"{indent}shape _ rect x=8 y={ht // 2 - 1} w={wd - 16} h=2 fill=#7A6040 {span}")
    w(f"{indent}shape _ poly x={wd - 52} y=0 points=0,0;40,0;52,12;52,52 fill=#C9B990 shade=#8C7A58 {span}")
    w(f"{indent}shape _ ellipse x={wd // 2 - 22} y={ht // 2 - 22} w=44 h=44 fill=#B23A3A shade=#6A1E1E "
      f"line=#F0D080 linewidth=1 {span}")
    w(f"{indent}shape _ ellipse x={wd // 2 - 12} y={ht // 2 - 12} w=24 h=24 fill=#8A2A2A {span}")


def first_free(target):
    """Does a drop on socket `target` (a row of the description) fill the first free hole, not
    the one under the pointer? So it is when some item fits more than one of its holes."""
    takes = [set(s["items"] or target["items"]) for s in target["sockets"]]
    return any(a & b for i, a in enumerate(takes) for b in takes[i + 1:])


def socket_marks(target, marks):
    """For each hole of socket `target`, the own mark (of `marks`, own_marks') it shows, or None:
    a hole that takes one item says which; the holes of a first-free set take whatever comes
    next, so none shows an item's mark."""
    if not marks or first_free(target):
        return [None] * len(target["sockets"])
    return [marks.get((s["items"] or [None])[0]) for s in target["sockets"]]


def hole_numbers(w, k, x0, y, dx, span="", size=44, indent="  ", text=14):
    """The numbers 1 .. k under the k holes (`size` across) of a first-free socket set that stand
    from (x0, y) every `dx`, for a set that draws its holes its own way (order_holes'); `text` the
    numbers' size, larger for a clip a scene shows small."""
    hole_numbers_at(w, [(x0 + dx * i, y) for i in range(k)], span, size, indent, text)


def hole_numbers_at(w, at, span="", size=44, indent="  ", text=14, above=False):
    """The numbers 1 .. len(at) under holes (`size` across) whose corners stand at `at`, in the
    order they fill: hole_numbers' for holes that do not stand in one even row; `above` puts them
    over the holes, where what lies under a hole would cover them."""
    on = f" span={span}" if span else ""
    h = text + 8
    for i, (x, y) in enumerate(at):
        ty = y - h if above else y + size
        w(f"{indent}text _ x={round(x)} y={round(ty)} w={round(size)} h={h} size={text} bold align=center "
          f"colour=#F4E6C0 noinput{on} \"{i + 1}\"")


def free_fill(target, caps, icons):
    """The picture a filled hole of first-free socket `target` shows when its items share one
    icon (`icons[caps[item]]`): that icon alone, for the hole shows whichever came in, and an
    item's own mark there would name one it may not hold. None when the items look different."""
    looks = {icons[caps[f]] for f in target["items"] or [i for s in target["sockets"] for i in s["items"]]}
    return looks.pop() if len(looks) == 1 else None


def jump_button(w, x, y, bw, bh, btn, word=None, sign_w=100):
    """A trap's jump button "jump" at x, y (bw x bh, in the button style `btn`), with what it does
    drawn on its face (jump_sign, `sign_w` wide at its left) and, given a level's own `word` (sym,
    w, h; its texts caption_blocks.JUMP_WORDS'), those words on the rest of its face: the picture
    alone on a plate read as a card, not a button to press."""
    jump_raised(w, x, y, bw, bh)
    w(f"  button jump x={x} y={y} w={bw} h={bh} {btn} label=\"\"")
    jump_sign(w, x, y, sign_w if word else bw, bh)
    if word:
        word_over(w, word, x + sign_w - 4, y, bw - sign_w + 4, bh, indent="  ", name="jumpword")


def jump_raised(w, x, y, bw, bh, indent="  "):
    """The shadow a trap's jump button at x, y (bw x bh) casts, drawn before it: raised off the
    floor it reads as a key to press, where flat on it, its picture and words read as a tip card."""
    w(f"{indent}shape _ rect x={x + 3} y={y + 5} w={bw} h={bh} radius=8 fill=#000000 alpha=0.5 noinput")
    w(f"{indent}shape _ rect x={x + 1} y={y + 2} w={bw} h={bh} radius=8 fill=#4A2E10 noinput")


def jump_sign(w, x, y, bw, bh, indent="  "):
    """What a trap's jump button does, drawn on its face at x, y (bw x bh): a walker leaping from
    one stone to the next along a dotted arc, in place of a sign too small to read."""
    sy = y + bh - 14
    x0, x1 = x + bw * 0.16, x + bw * 0.80
    for sx in (x + bw * 0.06, x + bw * 0.70):
        w(f"{indent}shape _ ellipse x={round(sx)} y={sy} w={round(bw * 0.24)} h=10 fill=#8C8170 shade=#5A5044 "
          "line=#3A332A linewidth=1 noinput")
    for t in (0.1, 0.25, 0.75, 0.9):
        w(f"{indent}shape _ ellipse x={round(x0 + (x1 - x0) * t)} y={round(sy - 4 - bh * 1.6 * t * (1 - t))} w=5 h=5 "
          "fill=#FFF4D8 noinput")
    w(f"{indent}shape _ poly x={round(x1) - 4} y={sy - 12} points=0,0;10,4;4,12 fill=#FFF4D8 noinput")
    mx = round((x0 + x1) / 2) - 5
    w(f"{indent}shape _ rect x={mx} y={sy - 19} w=10 h=13 radius=4 fill=#B23A3A shade=#6A1A1A noinput")
    w(f"{indent}shape _ ellipse x={mx} y={sy - 28} w=10 h=10 fill=#E9DCB5 noinput")


# ---- A close-up's clip set into the object it lies on: the clip's face lets that object show, so
# the wheels, stones, sockets and slots read as the chest's, the pad's or the altar's own.

CLEAR_FACE = "radius=12 fill=#000000 alpha=0"
RECESS = "fill=#4A4136 shade=#2E2820 line=#3A332A linewidth=2"


def carved_recess(w, box=(8, 8, 284, 204), look=RECESS, span=""):
    """The recess cut into the object a clip lies on (x, y, w, h in the clip), in the stone's dark:
    the bed of a pad's stone buttons or a slab's sockets, over the marks of its painting."""
    x, y, bw, bh = box
    w(f"  shape _ rect x={x} y={y} w={bw} h={bh} radius=8 {look} noinput{' span=' + span if span else ''}")


def plated_clue(w, clue, on, y=40):
    """clue_text on a dark plate of its own, for a clip whose face lets a light object show."""
    at = f"span={on}" if isinstance(on, str) else f"on={on}"
    w(f"  shape _ rect x=56 y={y - 3} w=188 h=36 radius=6 {CLUE_PLATE['#F4E6C0']} noinput {at}")
    clue_text(w, clue, on, y)


def plated_clue_writer(w, clues):
    """clip_writers' clue_text(n, on, y) for clips with a clear face: clip n's clue (`clues` {N: clue})
    on its plate (plated_clue), nothing where it shows none."""
    def put(n, on, y=40):
        if n in clues:
            plated_clue(w, clues[n], on, y)
    return put


def tap_layout(k, wide=300, high=220, top=None):
    """Where tap_stones lays k stones: (cols, rows, size, dx, row, x0, y0), about the middle of a
    `wide` by `high` clip, or from `top` down when given."""
    rows = 1 if k <= 6 else 2 if k <= 12 else 3
    cols = -(-k // rows)
    size = 44 if cols <= 6 else 40
    dx = min(size + 12, (wide - 8 - size) // max(1, cols - 1))
    row = size + 22
    x0 = (wide - (cols - 1) * dx - size) // 2
    y0 = (high - rows * row) // 2 if top is None else top
    return cols, rows, size, dx, row, x0, y0


def tap_stones_box(k, wide=300, high=220, top=None):
    """The (x, y, w, h) tap_stones' k stones and their numbers take: what a plate under them holds."""
    cols, rows, size, dx, row, x0, y0 = tap_layout(k, wide, high, top)
    return x0, y0, (cols - 1) * dx + size, rows * row - 2


def tap_stones(w, k, prefix="q", wide=300, high=220, top=None, span="1..1"):
    """A panel's k numbered stone buttons, large enough to press: 44 px (40 where a row must hold
    seven), at least 2 px apart, each numbered under it in 14 px, in up to three rows about the
    middle of a `wide` by `high` clip (from `top` down when given), over the frames `span` (frame 1,
    a press-in-order panel's; every frame when empty)."""
    cols, rows, size, dx, row, x0, y0 = tap_layout(k, wide, high, top)
    # The scale rounded up, so that no stone falls short of its size.
    numbered_stones(w, k, cols, dx, x0, y0, prefix, row, -(-size * 1000 // 44) / 1000, (size + 2, size, 18, 14),
                    span)


# A press-in-order panel's order drawn for its player: the panel's own stone, small, once a press.
ORDER_STONE = 26  # a stone's side on the plate
ORDER_GAP = 12    # between two stones, where the arrow on to the next stands
ORDER_PAD = 10


def order_size(order):
    """The (width, height) of order_plate's plate for `order`."""
    presses = len(re.findall(r"\d+", order))
    return 2 * ORDER_PAD + presses * ORDER_STONE + (presses - 1) * ORDER_GAP, 2 * ORDER_PAD + ORDER_STONE + 18


def order_plate(w, sym, order, look, colour="#F4E6C0", stone="Two"):
    """Symbol `sym`: a press-in-order panel's order (`order`, its answer: "q1q1q2" or "1 1 2") as
    "press these, in this order": the panel's own stone `stone`, small, once a press from left to
    right, each with the number of the button it presses under it in 14 px, and an arrow from each
    to the next, so that it reads so in a language written either way; on a plate `look`. Place it
    with order_shows(order), so that the checks read its order. Returns its (width, height)."""
    presses = re.findall(r"\d+", order)
    wide, high = order_size(order)
    w(f"symbol {sym} autoplay=no shape=rect w={wide} h={high} {look}")
    k = ORDER_STONE / 44
    for i, n in enumerate(presses):
        x = ORDER_PAD + (ORDER_STONE + ORDER_GAP) * i
        w(f"  place _ {stone} frame=1 stop x={x} y={ORDER_PAD} sx={k:.3f} sy={k:.3f} noinput")
        w(f"  text _ x={x - 4} y={ORDER_PAD + ORDER_STONE + 1} w={ORDER_STONE + 8} h=16 size=14 bold align=center "
          f"colour={colour} noinput \"{n}\"")
        if i + 1 < len(presses):
            ax, ay = x + ORDER_STONE + 2, ORDER_PAD + ORDER_STONE // 2 - 5
            w(f"  shape _ poly x={ax} y={ay} points=0,0;{ORDER_GAP - 4},5;0,10 fill={colour} noinput")
    return wide, high


def order_shows(order):
    """What order_plate's placement records it shows: the numbers of the buttons, in order."""
    return "".join(re.findall(r"\d+", order))


def order_plates(w, taps, hints, look, colour="#F4E6C0"):
    """The order plates `Order<N>` (order_plate's) of the panels among `taps` (the description's
    taps()) that no clue arms and no hint of `hints` ({N: hint}) explains, whose order the screen
    would draw nowhere else: {N: order}, for closeup_order."""
    orders = {n: t["answer"] for n, t in taps.items() if not t["clue"] and n not in hints}
    for n, order in orders.items():
        order_plate(w, f"Order{n}", order, look, colour)
    return orders


def closeup_order(w, orders, z, mid=400, y=46):
    """Close-up z's order plate (order_plates'), where it has one, centred on `mid` from `y` down:
    above the panel, under the play bar."""
    if z in orders:
        ow, _ = order_size(orders[z])
        w(f"    place order Order{z} x={mid - ow // 2} y={y} noinput shows=\"{order_shows(orders[z])}\"")


# ---- A board's goal, drawn before it is solved: a legend plate of the board's own pieces, each on
# its goal frame, on the close-up (or on the second frame of its clue toggle).

GOAL_LOOK = "radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2"
# The smallest a goal's piece and its signs are drawn: a player must read them at a glance.
GOAL_READABLE = 14
# ... and its pieces' smaller side, so that a picture reads as well as a sign.
GOAL_PIECE = 14
# ... and at most this much of the board's size: a legend beside the board, not a second board.
GOAL_LARGEST = 0.7
# The stage a goal plate may take: under the play bar, above the ways and the item-name plate,
# left of the strip.
GOAL_STAGE = (8, 46, 724, 434)
_GOALS = []
_ATTR = re.compile(r"(\w+)=(\"[^\"]*\"|\S+)")


def _attrs(line):
    return dict(_ATTR.findall(re.sub(r'"[^"]*"', '', line)))


def _num(a, key, default=0.0):
    try:
        return float(a.get(key, default))
    except ValueError:
        return default


def _symbols(out):
    """{name: (head index, [body lines])} of the symbols written so far."""
    syms, name = {}, None
    for i, line in enumerate(out):
        if line.startswith("symbol "):
            name = line.split()[1]
            syms[name] = (i, [])
        elif name and line.startswith(" "):
            syms[name][1].append(line)
        elif line and not line.startswith("#"):
            name = None
    return syms


def _head_box(head):
    a = _attrs(head)
    if "points" in a:
        pts = [tuple(float(v) for v in p.split(",")) for p in a["points"].split(";")]
        return (max(p[0] for p in pts), max(p[1] for p in pts))
    if "w" in a and "h" in a:
        return (_num(a, "w"), _num(a, "h"))
    return None


def _placed(line):
    """The placements a `place` line makes: [(name, symbol, x, y, sx, sy, attrs)] (ranges expanded)."""
    m = re.match(r"\s*place (\S+) (\S+)(.*)$", line)
    if not m:
        return []
    name, sym, rest = m.groups()
    a = _attrs(rest)
    x, y, sx, sy = _num(a, "x"), _num(a, "y"), _num(a, "sx", 1), _num(a, "sy", 1)
    r = re.match(r"(\D+)(\d+)\.\.(\D+)(\d+)$", name)
    if not r:
        return [(name, sym, x, y, sx, sy, a)]
    first, last = int(r.group(2)), int(r.group(4))
    dx, dy = _num(a, "dx"), _num(a, "dy")
    return [(f"{r.group(1)}{k}", sym, x + (k - first) * dx, y + (k - first) * dy, sx, sy, a)
            for k in range(first, last + 1)]


def _frame_bodies(out, timeline_head):
    """{label: [line indices]} of the timeline's frames, spans over them included."""
    labels, bodies, spans, cur = [], {}, [], None
    i = timeline_head + 1
    while i < len(out) and (out[i].startswith(" ") or not out[i]):
        line = out[i]
        m = re.match(r"  frame (?:\d+ )?(\S+)$", line)
        s = re.match(r"  span (\S+)\.\.(\S+)$", line)
        if m:
            cur = m.group(1)
            labels.append(cur)
            bodies.setdefault(cur, [i])
        elif s:
            cur = ("span", s.group(1), s.group(2))
            spans.append((cur, []))
        elif line.startswith("    ") and cur is not None:
            if isinstance(cur, tuple):
                spans[-1][1].append(i)
            else:
                bodies[cur].append(i)
        elif line.startswith("  ") and not line.startswith("    "):
            cur = None
        i += 1
    own = {lab: list(rows) for lab, rows in bodies.items()}
    for (_, a, b), rows in spans:
        if a in labels and b in labels:
            for lab in labels[labels.index(a):labels.index(b) + 1]:
                bodies[lab] = bodies[lab] + rows
    return bodies, own


def _box(line, heads):
    """The stage box (x, y, w, h) a timeline line draws or takes presses over, or None."""
    a = _attrs(line)
    if "x" not in a or "y" not in a:
        return None
    x, y = _num(a, "x"), _num(a, "y")
    p = _placed(line)
    if p:
        wh = heads.get(p[0][1])
        if not wh:
            return None
        return (x, y, wh[0] * _num(a, "sx", 1), wh[1] * _num(a, "sy", 1))
    if "w" in a and "h" in a:
        return (x, y, _num(a, "w"), _num(a, "h"))
    return None


def _goal_missing(why):
    """A goal the kit cannot draw: said on stderr, and left to the check that every board shows its
    goal, which names it."""
    sys.stderr.write(f"board_goals: {why}\n")


def _laid(ps, heads):
    """The box (x, y, w, h) pieces [(symbol, x, y, sx, sy, rot)] take together."""
    x0, y0 = min(p[1] for p in ps), min(p[2] for p in ps)
    return (x0, y0, max(p[1] + heads[p[0]][0] * p[3] for p in ps) - x0,
            max(p[2] + heads[p[0]][1] * p[4] for p in ps) - y0)


def _squeezed(ps, heads, k):
    """The pieces closer together: the board's columns and rows kept, a gap of 3 px at scale `k`
    between neighbours at most."""
    pw = max(heads[p[0]][0] * p[3] for p in ps)
    ph = max(heads[p[0]][1] * p[4] for p in ps)

    def squeeze(vals, pitch):
        vals, out, at = sorted(set(vals)), {}, 0.0
        for i, v in enumerate(vals):
            if i:
                at += min(v - vals[i - 1], pitch + 3 / k)
            out[v] = at
        return out
    cx, cy = squeeze([p[1] for p in ps], pw), squeeze([p[2] for p in ps], ph)
    return [(p[0], cx[p[1]], cy[p[2]], p[3], p[4], p[5]) for p in ps]


def _free_spot(size, obstacles, near, margin=4):
    """The top-left corner nearest `near` (x, y, w, h) where a box of `size` stands on the goal stage
    clear of every obstacle, or None."""
    pw, ph = size
    x0, y0, x1, y1 = GOAL_STAGE
    cx, cy = near[0] + near[2] / 2, near[1] + near[3] / 2
    best = None
    for y in range(int(y0), int(y1 - ph) + 1, 4):
        for x in range(int(x0), int(x1 - pw) + 1, 4):
            if any(x < ox + ow + margin and ox < x + pw + margin and y < oy + oh + margin and oy < y + ph + margin
                   for ox, oy, ow, oh in obstacles):
                continue
            d = (x + pw / 2 - cx) ** 2 + (y + ph / 2 - cy) ** 2
            if best is None or d < best[0]:
                best = (d, x, y)
    return best and (best[1], best[2])


def board_goals(spec, out, most=(230, 170), at=None, cover=(), avoid=None, paths=(), heads=(), exact=None):
    """Draws into the package written so far (`out`, its lines, the close-ups among them) the goal
    of every skippable board of the level (`spec`, the description): a plate of the board's own pieces, each on the frame of its solved state, laid as
    the board lays them, at least GOAL_READABLE px with their signs. It stands on the board's
    close-up where it covers no button, hot-spot or board (nearest the board, or at `at` {N: (x,
    y)} for close-up zoom<N>), or, for a board whose clue toggle the player presses, on the
    toggle's second frame. `most`: the largest plate. `cover`: the close-ups N whose toggled goal
    finds no room beside the board and may lie over it: the toggle shows it while pressed, and a
    second press gives the board back. `avoid` {N: [(x, y, w, h)]}: what else close-up zoom<N>
    shows that the plate leaves clear where the close-up has room for it (the neighbours a
    rendered close-up shows at its edges, render_neighbours). `paths`: the close-ups N whose
    direction board's plate draws its paths too (its `steps`), as a token board's draws its links:
    bare hollows alone, squeezed closer, read as a garbled map of the board. `heads`: the close-ups
    N whose plate heads each one-way link with an arrow, as their board (board_links) does.
    `exact` {N: (look, link colour, link width)}: the close-ups N of `cover` whose toggled goal lies
    over the board at the board's own scale, each piece on its own place, in the board's look and
    its links' colour: a goal drawn larger and in the plate's colours had to be matched to the board
    place by place."""
    for s in spec["skippable"]:
        if s["board"] and s["board"].get("goal") and any(s["board"]["goal"]):
            z = number(s["view"], "zoom")
            _GOALS.append((s, most, (at or {}).get(z), z in cover, (avoid or {}).get(z, []), z in paths, z in heads,
                           (exact or {}).get(z)))
    _write_goals(out)


def _goal_links(board, centres, width=3, paths=False, heads=False, colour="#141821"):
    """The lines of a token board's links on its goal plate, under its pieces at `centres` (by place
    number from 1): on a board whose tokens move along links, where each goes is told by what it
    is joined to, so the goal draws the links as the board does. With `paths`, a direction board's
    paths alike: each cell joined to its neighbour in every direction its `steps` give (0: none).
    With `heads`, a link one way only bears its arrowhead (one_way_head)."""
    if paths and board.get("kind") == "direction" and isinstance(board.get("steps"), list):
        links = [[t for t in ways if t] for ways in board["steps"]]
    elif board.get("kind") == "token" and isinstance(board.get("links"), list):
        links = board["links"]
    elif board.get("kind") == "slide" and isinstance(board.get("links"), list) \
            and not _neighbours_only(board["links"], centres):
        # Tiles slid on a grid go to their row's and column's neighbours, as the plate's layout
        # shows; a board whose links leave that grid (a diagonal, a gap) has its links drawn.
        links = board["links"]
    else:
        return []
    lines = []
    for a, near in enumerate(links, 1):
        for b in near:
            back = b <= len(links) and a in links[b - 1]
            if (a >= b and back) or b > len(centres):
                continue
            x, y, pts = link_poly(*centres[a - 1], *centres[b - 1], width)
            lines.append(f"  shape _ poly x={x} y={y} points={pts} fill={colour} noinput")
            if heads and not back:
                x, y, pts = one_way_head(*centres[a - 1], *centres[b - 1], 3 * width + 4)
                lines.append(f"  shape _ poly x={x} y={y} points={pts} fill={colour} noinput")
    return lines


def _neighbours_only(links, centres):
    """Whether `links` (by place number from 1) join exactly each place to the next along its row
    and its column of `centres`: the links a grid of tiles reads without lines."""
    pairs = {frozenset((a, b)) for a, near in enumerate(links, 1) for b in near if a != b}
    grid = set()
    for axis in (0, 1):
        lines = {}
        for k, c in enumerate(centres, 1):
            lines.setdefault(round(c[1 - axis]), []).append((c[axis], k))
        for row in lines.values():
            row.sort()
            grid |= {frozenset((a, b)) for (_, a), (_, b) in zip(row, row[1:])}
    return pairs == grid


def link_poly(x1, y1, x2, y2, width):
    """A straight line `width` px wide from (x1, y1) to (x2, y2) as a poly: its (x, y, points)."""
    dx, dy = x2 - x1, y2 - y1
    ln = math.hypot(dx, dy) or 1
    px, py = -dy / ln * width / 2, dx / ln * width / 2
    pts = [(px, py), (dx + px, dy + py), (dx - px, dy - py), (-px, -py)]
    ox, oy = min(p[0] for p in pts), min(p[1] for p in pts)
    return round(x1 + ox), round(y1 + oy), ";".join(f"{round(p[0] - ox)},{round(p[1] - oy)}" for p in pts)


def _write_goals(out):
    """Writes the goal plates `board_goals` asked for into `out`: each plate's symbol at the end,
    its placement into its close-up's frame (or its toggle's copy)."""
    if not _GOALS:
        return
    syms = _symbols(out)
    heads = {n: _head_box(out[i]) for n, (i, _) in syms.items()}
    # What a symbol draws past its face (a video button's word under it), or, with no face of its
    # own (a challenge offer's holder), the box its children take.
    faces = dict(heads)
    for n, (_, body) in syms.items():
        boxes = [b for line in body if line.startswith("  ") and not line.startswith("   ")
                 for b in [_box(line, faces)] if b]
        if faces[n]:
            boxes.append((0, 0, *faces[n]))
        if boxes:
            heads[n] = (max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes))
    texts = {n: min([_num(_attrs(l), "size", 14) for l in body if l.strip().startswith("text ")] or [0])
             for n, (_, body) in syms.items()}
    timeline = next(i for i, l in enumerate(out) if l.startswith("symbol ")
                    and any(re.match(r"  frame (?:\d+ )?zoom\d+$", m) for m in syms[l.split()[1]][1]))
    bodies, own_rows = _frame_bodies(out, timeline)
    inserts, tails = [], []
    for s, most, at, over, avoid, paths, arrows, exact in _GOALS:
        view, clip, b = s["view"], s["clip"], s["board"]
        rows = bodies.get(view, [])
        placed = [(i, p) for i in rows for p in _placed(out[i]) if p[0] == clip]
        if not placed:
            _goal_missing(f"{view} places no {clip}")
            continue
        clip_at, (_, bsym, bx, by, bsx, bsy, _) = placed[0]
        cells = {}
        # A board whose places are named by several prefixes names each place's clip.
        named = {n: k for k, n in enumerate(b.get("cellNames") or [], 1) if n}
        for line in syms[bsym][1]:
            for name, sym, x, y, sx, sy, a in _placed(line):
                k = named.get(name) if named else number(name, b.get("cells") or "q")
                if k and k not in cells:
                    cells[k] = (sym, x, y, sx, sy, a.get("rot"))
        if len(cells) < b["places"] or any(not heads.get(cells[k][0]) for k in range(1, b["places"] + 1)):
            _goal_missing(f"{clip}'s symbol {bsym} draws {len(cells)} of its {b['places']} cells as its own children")
            continue
        pieces = [cells[k] for k in range(1, b["places"] + 1)]
        # The scale the smallest piece and its smallest sign need to read.
        need = max(max(GOAL_READABLE / min(heads[p[0]][0] * p[3], heads[p[0]][1] * p[4]),
                       GOAL_READABLE / (texts[p[0]] * min(p[3], p[4])) if texts[p[0]] else 0) for p in pieces)
        need = max(need, GOAL_PIECE / min(min(heads[p[0]][0] * p[3], heads[p[0]][1] * p[4]) for p in pieces))
        pad = 6
        name = f"Goal_{clip}"

        def plate(ps, k):
            x0, y0, wide, high = _laid(ps, heads)
            pw_, ph_ = round(wide * k + 2 * pad), round(high * k + 2 * pad)
            lines = [f"symbol {name} autoplay=no shape=rect w={pw_} h={ph_} {exact[0] if exact else GOAL_LOOK}"]
            centres = [(pad + (x - x0) * k + heads[sym][0] * sx * k / 2, pad + (y - y0) * k + heads[sym][1] * sy * k / 2)
                       for sym, x, y, sx, sy, _ in ps]
            if exact:
                lines += _goal_links(b, centres, width=exact[2], paths=paths, heads=arrows, colour=exact[1])
            else:
                lines += _goal_links(b, centres, paths=paths, heads=arrows)
            for i, ((sym, x, y, sx, sy, rot), f) in enumerate(zip(ps, b["goal"]), 1):
                gx, gy = round(pad + (x - x0) * k), round(pad + (y - y0) * k)
                if f:
                    r = f" rot={rot}" if rot else ""
                    lines.append(f"  place g{i} {sym} frame={f} stop x={gx} y={gy} sx={sx * k:.3f} sy={sy * k:.3f}{r} "
                                 "noinput")
                else:
                    # A place whose picture does not matter: a bare hollow.
                    lines.append(f"  shape _ rect x={gx} y={gy} w={round(heads[sym][0] * sx * k)} "
                                 f"h={round(heads[sym][1] * sy * k)} radius=4 fill=#C8B888 opacity=0.6 noinput")
            return (pw_, ph_), lines
        board_box = (bx, by, heads[bsym][0] * bsx, heads[bsym][1] * bsy) if heads.get(bsym) else (bx, by, 300, 220)
        over = over and s["clueToggle"] and s["toggleArmed"]
        obstacles = [] if over else [board_box]
        # Over the board, its own controls (arrows, turn buttons) are kept clear where there is room:
        # only its cells go under; else the plate covers the board whole.
        controls = []
        for line in syms[bsym][1] if over else ():
            p = _placed(line)
            box = _box(line, heads) if line.startswith("  ") and not line.startswith("   ") else None
            if box and " noinput" not in line and not (p and number(p[0][0], b.get("cells") or "q")):
                controls.append((bx + box[0] * bsx, by + box[1] * bsy, box[2] * bsx, box[3] * bsy))
        toggle = None
        for i in rows:
            line = out[i]
            # The challenge offer lies over the board on purpose; a goal under it would be hidden.
            if (" overlaps" in line and " challenge_mc " not in line) or " hidden" in line:
                continue
            box = _box(line, heads)
            if not box:
                continue
            p = _placed(line)
            if s["clueToggle"] and s["toggleArmed"] and p and p[0][0] == s["toggleName"] and i in own_rows[view]:
                toggle = (i, p[0])
            # Lying over the board, the goal is under the offer only while the offer stands.
            if over and p and p[0][0] in (clip, "challenge_mc"):
                continue
            # Backdrops (the object the close-up shows large, a room's painting) are drawn under it.
            if " noinput" in line and box[2] * box[3] >= 40000:
                continue
            obstacles.append(box)
        # As large as the close-up leaves room for, down to the smallest that reads; laid as the
        # board lays them, else closer together (the room its buttons take left out).
        spot = None
        # Clear of the neighbours too where the close-up leaves room for it.
        tries = [obstacles + controls, obstacles] if controls else [obstacles]
        if exact and over:
            # Over the board at its own scale: each piece of the plate lies on its place.
            assert abs(bsx - bsy) < 1e-9, f"{clip}'s board is scaled unevenly"
            x0, y0, _, _ = _laid(pieces, heads)
            size, lines = plate(pieces, bsx)
            spot = (round(bx + x0 * bsx - pad), round(by + y0 * bsy - pad))
            tries = []
        for clear_of in [t + list(avoid) for t in tries if avoid] + tries:
            for ps in (pieces, _squeezed(pieces, heads, need)):
                _, _, wide, high = _laid(ps, heads)
                k = max(need, min(GOAL_LARGEST, (most[0] - 2 * pad) / wide, (most[1] - 2 * pad) / high))
                while True:
                    size, lines = plate(ps, k)
                    spot = at or _free_spot(size, clear_of, board_box)
                    if spot or k <= need:
                        break
                    k = max(need, k * 0.92)
                if spot:
                    break
            if spot:
                break
        if not spot:
            _goal_missing(f"no room on {view} for the {size[0]} x {size[1]} goal of {clip}: give it `at`")
            continue
        tails.append(lines)
        if toggle:
            i, (_, tsym, tx, ty, tsx, tsy, _) = toggle
            own = f"{tsym}_{clip}"
            head_i, body = syms[tsym]
            tails.append([out[head_i].replace(f"symbol {tsym} ", f"symbol {own} ", 1),
                          f"  place goal {name} x={round((spot[0] - tx) / tsx)} y={round((spot[1] - ty) / tsy)} "
                          f"sx={1 / tsx:.3f} sy={1 / tsy:.3f} on=2 noinput"] + body)
            inserts.append((i, out[i].replace(f" {tsym} ", f" {own} ", 1), True))
        else:
            # Over the board's clip in the frame's order, under what comes after it (an offer).
            after = own_rows[view][-1]
            if clip_at in own_rows[view]:
                after = clip_at
                while after + 1 < len(out) and out[after + 1].startswith("      "):
                    after += 1
            inserts.append((after, f"    place goal {name} x={spot[0]} y={spot[1]} noinput", False))
    for i, line, replace in sorted(inserts, key=lambda t: -t[0]):
        if replace:
            out[i] = line
        else:
            out.insert(i + 1, line)
    for lines in tails:
        out.extend(lines)
    _GOALS.clear()


# A trap's life panel names its figures: the lives (always "∞") and the coin balance each stand
# under their word, and the try button is drawn as a button. Its own words are translated clips
# whose texts are in every level's caption table (caption_blocks.trap_panel_captions).
TRAP_LIVES = ("TrapLives", 120, 24)
TRAP_COINS = ("TrapCoins", 120, 24)
TRAP_BUTTON = ("TrapButton", 130, 36)
_TRAP_SYMBOLS = set()


def _trap_panel_symbols(w):
    """The panel's words and button, written once into the package `w` writes."""
    if id(w) in _TRAP_SYMBOLS:
        return
    _TRAP_SYMBOLS.add(id(w))
    for sym, ww, wh in (TRAP_LIVES, TRAP_COINS):
        word_symbol(w, sym, ww, wh)
    sym, bw, bh = TRAP_BUTTON
    w(f"symbol {sym} languages autoplay=no shape=rect w={bw} h={bh} {BUTTON_FACE}")


def life_panel(w, sym, text, try_btn, *, lives="Rlife", caption=(160, 32), wide=280, high=180, frames=1,
               look="radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2", life_text="lifeCoins",
               coin_text="txtCoins", extra=None):
    """A trap's life panel `sym` (wide x high): what caught the player (`text`, a Caption clip
    `caption` wide and high) across the top; under it two columns, the lives word over "∞" and
    the coins word over a coin and the balance; the try button `try_btn` at the foot. `lives` is
    the panel's own lives caption ("Rlife") where the trap translates one, else None and the
    shared word stands there. `extra()` draws what else the panel holds (a frame's own drawing)."""
    _trap_panel_symbols(w)
    fr = f" frames={frames}" if frames > 1 else ""
    w(f"symbol {sym}{fr} autoplay=no shape=rect w={wide} h={high} {look}")
    cw, ch = caption
    k = min(1.0, (wide - 16) / cw)
    sc = f" sx={k:.2f} sy={k:.2f}" if k != 1 else ""
    w(f"  place {text} Caption x={round((wide - cw * k) / 2)} y=10{sc}")
    col = wide // 2
    word_y = 16 + round(ch * k)
    fig_y = word_y + 26
    # The columns: a faint rule between them, so the two figures read as two things.
    w(f"  shape _ rect x={col - 1} y={word_y + 2} w=2 h=52 fill=#C9A04A alpha=0.4 noinput")
    for c, (name, word) in enumerate(((lives, TRAP_LIVES), (None, TRAP_COINS))):
        x0 = c * col
        if name:
            kc = min(1.0, (col - 12) / cw, 24 / ch)
            w(f"  place {name} Caption x={x0 + round((col - cw * kc) / 2)} y={word_y} sx={kc:.2f} sy={kc:.2f}")
        else:
            ws, ww, wh = word
            kw = min(1.0, (col - 12) / ww)
            w(f"  place _ {ws} x={x0 + round((col - ww * kw) / 2)} y={word_y}"
              f"{f' sx={kw:.2f} sy={kw:.2f}' if kw != 1 else ''} noinput")
    w(f"  text {life_text} x={(col - 90) // 2} y={fig_y - 2} w=90 h=34 size=30 bold align=center colour=#F4E6C0 noinput")
    # The balance beside a coin, the pair centred in its column.
    cx = col + (col - 112) // 2
    w(f"  shape _ ellipse x={cx} y={fig_y + 3} w=24 h=24 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=1 noinput")
    w(f"  shape _ ellipse x={cx + 7} y={fig_y + 10} w=10 h=10 fill=#000000 alpha=0 line=#9A6A2C linewidth=2 noinput")
    w(f"  text {coin_text} x={cx + 28} y={fig_y} w=84 h=30 size=20 bold align=left colour=#F0CC60 noinput")
    bs, bw, bh = TRAP_BUTTON
    w(f"  place {try_btn} {bs} x={(wide - bw) // 2} y={high - bh - 10}")
    if extra:
        extra()


def _pressed_in(out, name, sym, x, y, sx, sy, depth=0):
    """[(name, box)] of what a player presses on a placed clip `sym`, at x, y scaled sx, sy: the
    clip whole where it has a face of its own, else what its parts take (a trap's stones and
    buttons drawn on no face of their own)."""
    syms = _symbols(out)
    if sym not in syms:
        return []
    head, body = syms[sym]
    if " shape=" in out[head] or depth > 3:
        box = _symbol_box(out, sym)
        return [(name, (x + box[0] * sx, y + box[1] * sy, box[2] * sx, box[3] * sy))] if box else []
    found = []
    for line in body:
        if not re.match(r"  \S", line) or " noinput" in line:
            continue
        m = re.match(r"  button (\S+) (.*)$", line)
        b = m and _box_of(m.group(2))
        if b:
            found.append((f"{name}.{m.group(1)}", (x + b[0] * sx, y + b[1] * sy, b[2] * sx, b[3] * sy)))
        for p in _placed(line):
            found += _pressed_in(out, f"{name}.{p[0]}", p[1], x + p[2] * sx, y + p[3] * sy, sx * p[4], sy * p[5],
                                 depth + 1)
    return found


def panel_clashes(out):
    """[(where, panel, box, name)] of every try button of a trap's life panel (a TrapButton the
    panel places) that stands over something else pressed where the panel is placed, in the
    written package `out` (its lines): the panel comes up at the moment the player presses the
    trap, so a press meant for the trap must never land on its button. `where` is the symbol or
    frame holding the panel, `box` the button's box there."""
    sym, bw, bh = TRAP_BUTTON
    tries = {}
    for name, (head, body) in _symbols(out).items():
        for line in body:
            for p in _placed(line):
                if p[1] == sym:
                    tries[name] = (p[2], p[3])
    # What a symbol or a timeline frame holds, a block from its head to the next.
    blocks, cur = [], None
    for line in out:
        if line.startswith("symbol ") or re.match(r"  (frame|span) ", line):
            cur = (line.split()[1], [])
            blocks.append(cur)
        elif cur and line.startswith("  "):
            cur[1].append(line)
    clashes = []
    for where, body in blocks:
        depth = min((len(l) - len(l.lstrip()) for l in body if l.strip()), default=2)
        top = [l for l in body if len(l) - len(l.lstrip()) == depth]
        panels = [(p, l) for l in top for p in _placed(l) if p[1] in tries]
        if not panels:
            continue
        pressed = []
        for line in top:
            if " noinput" in line:
                continue
            m = re.match(r"\s*button (\S+) (.*)$", line)
            if m:
                pressed.append((m.group(1), _box_of(m.group(2))))
            for name, psym, x, y, sx, sy, _ in _placed(line):
                if psym not in tries:
                    pressed += _pressed_in(out, name, psym, x, y, sx, sy)
        for p, _ in panels:
            tx, ty = tries[p[1]]
            btn = (p[2] + tx * p[4], p[3] + ty * p[5], bw * p[4], bh * p[5])
            clashes += [(where, p[0], btn, name) for name, b in pressed if b and _meets(btn, b)]
    return clashes


# The item-name plate the engine draws over the foot of every view, over what the timeline shows.
ITEM_PLATE = OFFER_KEEP_CLEAR[1]


def panel_plate_clashes(out):
    """[(label, panel, box)] of every try button of a trap's life panel that the item-name plate
    (ITEM_PLATE) covers where the panel comes up, in the written package `out`: the panel placed
    on a timeline frame, or in a clip placed there (a trap clip holding its own panel). `box` is
    the button's box on the stage."""
    sym, bw, bh = TRAP_BUTTON
    syms = _symbols(out)

    def own_places(body):
        return [p for line in body if re.match(r"  \S", line) for p in _placed(line)]
    tries = {name: (p[2], p[3]) for name, (_, body) in syms.items() for p in own_places(body) if p[1] == sym}
    # A clip's own panels, in its coordinates.
    held = {name: [p for p in own_places(body) if p[1] in tries] for name, (_, body) in syms.items()}
    bodies, _ = _frame_bodies(out, _timeline_head(out))
    clashes = []
    for label, rows in bodies.items():
        for i in rows:
            for name, psym, x, y, sx, sy, _ in _placed(out[i]):
                inner = [(name, psym, 0, 0, 1, 1)] if psym in tries else \
                    [(p[0], p[1], p[2], p[3], p[4], p[5]) for p in held.get(psym, [])]
                for pname, panel, px, py, psx, psy in inner:
                    tx, ty = tries[panel]
                    btn = (x + (px + tx * psx) * sx, y + (py + ty * psy) * sy, bw * psx * sx, bh * psy * sy)
                    if _meets(btn, ITEM_PLATE):
                        clashes.append((label, pname, btn))
    return clashes


def ways_opened(spec):
    """{clip: the scene it leads to} of the clips (puzzles and gates) whose last frame moves the
    player on to a scene: the ways a solve opens, which their clip's art shows opening."""
    out = {}
    for table in (spec["puzzles"], spec["gates"]):
        for clip, row in table.items():
            to = (row.get("finish") or {}).get("to", "")
            if re.fullmatch(r"[a-z]?main\d+", to or ""):
                out[clip] = to
    return out


def way_opening(w, box=(20, 20, 260, 180), first=2, last=10, stone="#8C8170", dark="#4A4136", indent="  "):
    """A way opening in a clip's solve frames: from frame `first` a dark passage fills `box` and its
    two stone leaves part, a step a frame, standing open at the sides on frame `last` - 1, the light
    beyond showing through. The last frame, where the clip rests once solved, is left to the
    clip's own art, so what stands over or under a solved clip is as it was."""
    x, y, bw, bh = box
    half = bw / 2
    end = last - 1
    span = f"span={first}..{end}"
    w(f"{indent}shape _ rect x={x} y={y} w={bw} h={bh} radius=6 fill=#15110D line=#2E2820 linewidth=3 noinput {span}")
    w(f"{indent}shape _ ellipse x={x + bw // 4} y={y + bh // 5} w={bw // 2} h={bh * 3 // 5} fill=#F2C46A alpha=0.35 "
      f"noinput {span}")
    steps = max(1, end - first)
    for side in (0, 1):
        lx = x if side == 0 else round(x + half)
        w(f"{indent}shape _ rect x={lx} y={y} w={round(half)} h={bh} fill={stone} shade={dark} line=#2E2820 "
          f"linewidth=2 noinput {span}")
        for f in range(first + 1, end + 1):
            k = 1 - 0.85 * (f - first) / steps
            kx = "" if side == 0 else f" x={round(x + bw - half * k)}"
            w(f"{indent}  key {f}{kx} sx={k:.2f}")


# Each scene names itself on a plate just under the play bar, in the words its ways use ("Room N"),
# so a player who was moved on by a solve reads where they now stand.
ROOM_PLATE = "radius=8 fill=#2B2116 alpha=0.8 line=#D8AE48 linewidth=1"


def room_name(w, n, x=8, y=46, indent="    ", suffix="", name="roomname"):
    """The name plate of scene n at (x, y), on the frame being written; `name` "_" for a plate that
    names a room from a view of another (where something is found), not the view's own."""
    sym, ww, wh = ROOM_WORD[0].format(n), ROOM_WORD[1], ROOM_WORD[2]
    w(f"{indent}shape {name} rect x={x} y={y} w={ww + 16} h={wh + 6} {ROOM_PLATE} noinput{suffix}")
    w(f"{indent}place _ {sym} x={x + 8} y={y + 3} noinput{suffix}")


def set_hollows(w, spec, items, x0, y, dx, scale=1.0, indent="    ", words=None):
    """Under the pieces of a set an item view gathers (`items`, left to right from (x0, y), `dx`
    apart, each drawn 44 px times `scale`): each piece's hollow, the piece faint in it and, under
    it, the room it is found in. The level places the live piece over it, shown once taken, so a
    set seen in part says how many pieces are still to find and where, rather than reading as one
    item that belongs on a lock. `words` (x, y) places the set's line (SET_WORDS, symbol SetWords:
    the level adds caption_blocks.SET_WORDS under it) there."""
    size = round(44 * scale)
    for p, item in enumerate(items):
        x = x0 + dx * p
        w(f"{indent}shape _ ellipse x={x - 8} y={y - 8} w={size + 16} h={size + 16} fill=#2B2116 line=#D8AE48 "
          "linewidth=2 noinput")
        w(f"{indent}place _ Item frame={item} stop x={x} y={y} sx={scale:g} sy={scale:g} alpha=0.3 noinput")
        room = item_room(spec, item)
        if room:
            room_name(w, room, x + size // 2 - ROOM_WORD[1] // 2 - 8, y + size + 12, indent=indent, name="_")
    if words:
        w(f"{indent}place _ SetWords x={words[0]} y={words[1]} noinput")


def set_words_symbol(w, width=420):
    """The line over a set's pieces (set_hollows), a Word on a dark plate `width` wide."""
    w(f"symbol SetWords languages tag=Word autoplay=no shape=rect w={width} h=30 radius=6 fill=#2B2116 alpha=0.85")


def room_name_gaps(out):
    """The room numbers below the highest a written package `out` (its lines) names on its plates
    that it names nowhere: a player who meets Room 10 after Room 8 looks for a Room 9."""
    sym = ROOM_WORD[0].replace("{}", r"(\d+)")
    named = {int(m.group(1)) for plate, line in zip(out, out[1:]) if plate.lstrip().startswith("shape roomname ")
             for m in [re.match(rf"\s+place _ {sym} ", line)] if m}
    return [n for n in range(1, max(named, default=0)) if n not in named]


def rooms_of(spec):
    """The level's rooms, the scenes a player stands in: the scenes its art table "rooms" numbers,
    where it has one; else the scenes its close-ups lead back to and the scenes numbered between
    them that have no close-up of their own (a trap's hall, a passage), so that every room met is
    named and no number is missing. A story's picture is none, nor is an ending's (past them)."""
    d = spec.d if isinstance(spec, Spec) else spec
    views = d["views"]
    numbered = {int(m.group(1)): l for l, v in views.items() if v["kind"] == "scene"
                for m in [re.fullmatch(r"main([1-9][0-9]?)", l)] if m}
    table = room_numbers(d)
    if table:
        return [numbered[n] for n in sorted(table) if n in numbered]
    backs = {v["back"] for v in views.values() if v["kind"] == "zoom"}
    rooms = {n for n, l in numbered.items() if l in backs}
    top = max(rooms, default=0)
    # Scenes no close-up leads back to but not numbered mainN (a promotion's picture) stay out too.
    others = [l for l, v in views.items() if v["kind"] == "scene" and l in backs and l not in numbered.values()]
    return [numbered[n] for n in sorted(numbered) if n in rooms or n < top] + sorted(others, key=lambda l: (len(l), l))


# Where a name plate may stand, in order: at the foot beside the ways, clear of the item-name
# plate (290..510) and the strip, else high on a side wall under the play bar.
ROOM_NAME_AT = [(8, 436), (124, 436), (200, 436), (520, 436), (612, 436), (8, 46), (620, 46), (8, 100), (620, 100),
                (8, 380), (620, 380)]


def _symbol_sizes(lines):
    sizes = {}
    for line in lines:
        for s in line.split("\n"):
            m = re.match(r"^symbol (\S+) .*?\bw=(\d+) h=(\d+)", s)
            if m:
                sizes[m.group(1)] = (int(m.group(2)), int(m.group(3)))
    return sizes


def _frame_boxes(lines, label, sizes):
    """The boxes of what a player reads or presses on the timeline's frame `label`: its buttons,
    texts and clips taking the pointer, and the items lying there."""
    boxes, on = [], False
    for line in lines:
        for s in line.split("\n"):
            if re.match(r"^  (frame|span) ", s):
                on = s.strip() == f"frame {label}"
                continue
            if not on or not s.startswith("    "):
                continue
            kv = dict(re.findall(r"\b(x|y|w|h|sx|sy)=(-?[\d.]+)", s))
            if "x" not in kv or "y" not in kv:
                continue
            x, y = float(kv["x"]), float(kv["y"])
            m = re.match(r"^\s+place (\S+) (\S+)", s)
            if s.lstrip().startswith(("button", "text")):
                bw, bh = float(kv.get("w", 120)), float(kv.get("h", 24))
            elif m and (m.group(1) != "_" or " noinput" not in s):
                bw, bh = sizes.get(m.group(2), (100, 100))
                bw, bh = bw * float(kv.get("sx", 1)), bh * float(kv.get("sy", 1))
            else:
                continue
            if bw >= 700 and bh >= 400:  # the room's picture behind it all
                continue
            boxes.append((x, y, x + bw, y + bh))
    return boxes


def room_name_at(lines, label, size):
    """The first place of ROOM_NAME_AT where a plate of `size` on `label` meets nothing of
    _frame_boxes; the first place when all meet something."""
    sizes = _symbol_sizes(lines)
    boxes = _frame_boxes(lines, label, sizes)
    pw, ph = size
    for x, y in ROOM_NAME_AT:
        if all(x + pw + 4 <= bx or bx2 + 4 <= x or y + ph + 4 <= by or by2 + 4 <= y for bx, by, bx2, by2 in boxes):
            return x, y
    return ROOM_NAME_AT[0]


def room_names(w, scenes, at=None, own=None, lines=None):
    """The name plates of every scene (labels like main3, named as way_room names them), written on the
    level timeline after its frames so each stands over its room: at `at`, or where `own`
    {label: (x, y)} puts a scene's own, or, given the `lines` written so far, at the first place
    of ROOM_NAME_AT clear of what the scene holds."""
    _, ww, wh = ROOM_WORD
    # A scene named twice (a level adding a room the kit finds already) gets one plate.
    for label in dict.fromkeys(scenes):
        n = way_room(label)
        if n is None:
            continue
        x, y = (own or {}).get(label) or at or (room_name_at(lines, label, (ww + 16, wh + 6)) if lines is not None
                                                 else ROOM_NAME_AT[0])
        w(f"  span {label}..{label}")
        room_name(w, n, x, y)


# The sign the engine shows a moment over a drop target or socket set that refused what was let
# go over it (`<target>_refused`): a red disc struck through, drawn hidden.
REFUSED_SIGN = "Refused"
REFUSED_D = 44


def room_refusal_signs(w, spec, zooms, places, skip=(), also=(), room=None):
    """Writes with `w`, over each object of a room (close-ups `zooms`, their boxes in `places` as
    `zoom<N>`) whose close-up takes items, that close-up's refusal sign `zoom<N>_refused`, hidden,
    at the middle of the object: the engine shows it where an item the close-up does not take is
    let go over the object in the room, as it would up close (the item flying home alone read as
    "nothing here"). `also`: close-ups that take nothing, signed the same way, where a drop on
    their object should be answered too; `skip`: close-ups left out (a gate whose copy carries
    the object, one with a sign of its own); `room`: the room's label, whose own targets (an object
    the room takes items on itself, `puz<N>`) leave their close-ups out, their own sign refusing
    there."""
    takers = {d["view"] for d in spec["drops"]} | {t["view"] for t in spec["sockets"]}
    also, skip, d = set(also), set(skip), REFUSED_D
    if room is not None:
        skip |= {number(t["target"], "puz") for t in [*spec["drops"], *spec["sockets"]]
                 if t["view"] == room and re.fullmatch(r"puz\d+", t.get("target", ""))}
    for z in zooms:
        if (f"zoom{z}" in takers or z in also) and z not in skip:
            x, y, bw, bh = places[f"zoom{z}"]
            w(f"    place zoom{z}_refused {REFUSED_SIGN} x={round(x + (bw - d) / 2)} y={round(y + (bh - d) / 2)} "
              "hidden noinput")


def _box_of(rest):
    """(x, y, w, h) a shape's fields draw: its w and h from x and y, or its points' extent; None
    for neither."""
    at = [int(v) for v in re.findall(r"\b[xy]=(-?\d+)", rest)[:2]] or [0, 0]
    x, y = (at + [0, 0])[:2]
    m = re.search(r"\bw=(\d+) h=(\d+)", rest)
    if m:
        return x, y, int(m.group(1)), int(m.group(2))
    m = re.search(r"\bpoints=(\S+)", rest)
    if not m:
        return None
    pts = [tuple(int(float(v)) for v in p.split(",")) for p in m.group(1).split(";")]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return x + min(xs), y + min(ys), max(xs) - min(xs), max(ys) - min(ys)


def _symbol_box(out, sym, child=""):
    """(x, y, w, h) of symbol `sym` in the written lines `out`, in its own coordinates: its
    child shape `child` where given and drawn, else the shape of its head, else the extent of
    the shapes it draws on every frame (a clip built of parts); None when nothing gives one."""
    head = next((i for i, line in enumerate(out) if re.match(rf"^symbol {re.escape(sym)}( |$)", line)), None)
    if head is None:
        return None
    parts = []
    for line in out[head + 1:]:
        if not line.startswith("  ") or line.startswith("  frame "):
            break
        m = re.match(r"^  shape (\S+) \S+ (.*)$", line)
        if m and " span=" not in line and " on=" not in line:
            parts.append((m.group(1), _box_of(m.group(2))))
        elif m and child and m.group(1) == child:
            parts.append((child, _box_of(m.group(2))))
    if child:
        own = next((b for name, b in parts if name == child and b), None)
        if own:
            return own
    mine = _box_of(out[head].split(" ", 2)[2]) if " shape=" in out[head] else None
    if mine:
        return mine
    boxes = [b for _, b in parts if b]
    if not boxes:
        return None
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    return x0, y0, max(b[0] + b[2] for b in boxes) - x0, max(b[1] + b[3] for b in boxes) - y0


def _refusal_sign_at(out, line, hit):
    """(x, y) of a refusal sign over what the package line `line` draws, in its frame's
    coordinates: over the part `hit` a drop must land on where the table names one, else over the
    whole of a placed clip, or over a shape or button's own box; None where nothing gives one."""
    m = re.match(r"^\s+place \S+ (\S+) x=(-?\d+) y=(-?\d+)(?: sx=([\d.]+) sy=([\d.]+))?", line)
    if m:
        box = _symbol_box(out, m.group(1), hit)
        if box is None:
            return None
        bx, by, sw, sh = box
        sx, sy = float(m.group(4) or 1), float(m.group(5) or 1)
        return (round(int(m.group(2)) + (bx + sw / 2) * sx - REFUSED_D / 2),
                round(int(m.group(3)) + (by + sh / 2) * sy - REFUSED_D / 2))
    box = _box_of(line)
    if box is None:
        return None
    return round(box[0] + box[2] / 2 - REFUSED_D / 2), round(box[1] + box[3] / 2 - REFUSED_D / 2)


def _nested_refusal_sign(out, view, path, hit, suffix="_refused", sign=REFUSED_SIGN, size=(REFUSED_D, REFUSED_D)):
    """Puts the refusal sign of the target `path` (clip names from view frame `view` down) beside
    it in the symbol that holds it; False where the path leads to nothing written so. `suffix`,
    `sign` and `size` (w, h): another sign of the target's, centred on it alike (its waiting sign)."""
    frame, sym = None, None
    for line in out:
        m = re.match(r"^  frame (\S+)$", line)
        if m:
            frame = m.group(1)
            continue
        m = re.match(rf"^\s+place {re.escape(path[0])} (\S+) ", line)
        if frame == view and m:
            sym = m.group(1)
            break
    for name in path[1:]:
        if sym is None:
            return False
        head = next((i for i, line in enumerate(out) if re.match(rf"^symbol {re.escape(sym)}( |$)", line)), None)
        if head is None:
            return False
        body = range(head + 1, next((i for i in range(head + 1, len(out)) if not out[i].startswith("  ")), len(out)))
        # (A sign written already may stand in a line of its own or after another's "\n": a symbol
        # two views place, as a scene's thing seen at a close-up's edge, is signed once.)
        if any(re.search(rf"(^|\n)\s+place {re.escape(name)}{suffix} ", out[i]) for i in body):
            return True
        at = next((i for i in body if re.match(rf"^\s+(?:place|shape|button) {re.escape(name)} ", out[i])), None)
        if at is None:
            return False
        line = out[at]
        m = re.match(r"^\s+place \S+ (\S+) ", line)
        if name != path[-1]:
            sym = m.group(1) if m else None
            continue
        at_xy = _refusal_sign_at(out, line, hit)
        if at_xy is None:
            return False
        x, y = (round(v + (REFUSED_D - d) / 2) for v, d in zip(at_xy, size))
        indent = re.match(r"^(\s+)", line).group(1)
        # Last of the target's frames in its symbol, over the targets beside it (a row of slots),
        # which would cover its words drawn after it.
        end = next((i - 1 for i in body if i > at and re.match(r"^  frame ", out[i])), body[-1])
        out[end] = f"{out[end]}\n{indent}place {name}{suffix} {sign} x={x} y={y} hidden noinput"
        return True
    return False


def _frame_places(out):
    """(index, frame, match) of every placement the level timeline's frames of the written lines
    `out` make, the match's groups: indent, name, symbol, x, y, sx, sy."""
    frame = None
    for i, line in enumerate(out):
        m = re.match(r"^  frame (\S+)$", line)
        if m:
            frame = m.group(1)
            continue
        m = re.match(r"^(\s+)place (\S+) (\S+) x=(-?\d+) y=(-?\d+)(?: sx=([\d.]+) sy=([\d.]+))?", line)
        if m:
            yield i, frame, m


def placed_box(out, view, name):
    """(x, y, w, h) of the placement `name` on the timeline's frame `view` among the written lines
    `out`, its symbol's face giving the size, or None: where a writer laid something (a goal plate)
    for what follows to draw in register with it."""
    lines = [part for line in out for part in line.split("\n")]
    heads = _symbols(lines)
    for _, frame, m in _frame_places(lines):
        if frame == view and m.group(2) == name and m.group(3) in heads:
            size = _head_box(lines[heads[m.group(3)][0]])
            return (int(m.group(4)), int(m.group(5)), *(round(v) for v in size)) if size else None
    return None


def _panel_buttons_box(out, line, buttons, heads):
    """The stage box (x, y, w, h) the buttons `buttons` of the press panel placed by the timeline
    line `line` take together, or None where the line or its symbol gives none."""
    m = re.match(r"^\s+place \S+ (\S+) x=(-?[\d.]+) y=(-?[\d.]+)(?: sx=([\d.]+) sy=([\d.]+))?", line)
    sym = m and _symbols(out).get(m.group(1))
    if not sym:
        return None
    x, y, sx, sy = float(m.group(2)), float(m.group(3)), float(m.group(4) or 1), float(m.group(5) or 1)
    boxes = []
    for child in sym[1]:
        for name, csym, cx, cy, csx, csy, _ in _placed(child):
            if name in buttons and heads.get(csym):
                bw, bh = heads[csym]
                boxes.append((x + cx * sx, y + cy * sy, bw * csx * sx, bh * csy * sy))
    if not boxes:
        return None
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    return x0, y0, max(b[0] + b[2] for b in boxes) - x0, max(b[1] + b[3] for b in boxes) - y0


def panel_refusal_spots(out, spec):
    """{(view, clip): (x, y)} where each press panel's refusal sign stands on its close-up in the
    written lines `out`: under its buttons, else over them, else at their side, clear of what is
    pressed or read there (the signs drawn on the view among it, what stands hidden there aside)
    and on the play area; nearest under them where none is clear."""
    lines = [part for line in out for part in line.split("\n")]
    syms = _symbols(lines)
    heads = {n: _head_box(lines[i]) for n, (i, _) in syms.items()}
    bodies, _ = _frame_bodies(lines, _timeline_head(lines))
    d, gap = REFUSED_D, 4
    spots = {}
    for name, p in spec["puzzles"].items():
        taps, view = p.get("taps"), p["view"]
        at = next((lines[i] for i in bodies.get(view, []) if re.match(rf"^\s+place {re.escape(name)} ", lines[i])), None) \
            if taps else None
        box = at and _panel_buttons_box(lines, at, set(taps["buttons"]), heads)
        if not box:
            continue
        hard, read, _, _, _ = _press_areas(lines, view)
        # What stands hidden there shows elsewhere or at other moments (an item view's signs over
        # the play frames): nothing it hides now.
        hidden = {_box(lines[i], heads) for i in bodies.get(view, []) if " hidden" in lines[i]}
        # The signs drawn on the view (a lock's own sign over its panel) are read there too, and kept
        # clear of by a margin of their own: touching one, the sign read as its part.
        drawn = [(b[0] - gap, b[1] - gap, b[2] + 2 * gap, b[3] + 2 * gap) for i in bodies.get(view, [])
                 for m in [re.match(r"^\s+shape _ \S+ (.*)$", lines[i])] if m and " noinput" in lines[i]
                 for b in [_box_of(m.group(1))] if b and b[2] <= 100 and b[3] <= 100]
        keep = [b for b in hard + read + drawn if b not in hidden and (not _meets(b, box) or _overlap(b, box) < b[2] * b[3])]
        mid, middle = box[0] + box[2] / 2 - d / 2, box[1] + box[3] / 2 - d / 2
        # Under the buttons, over them, then at their side.
        tries = [(mid, box[1] + box[3] + gap), (mid, box[1] - gap - d), (box[0] + box[2] + gap, middle),
                 (box[0] - gap - d, middle)]
        left, top, right, bottom = WAITING_AREA[0], WAITING_AREA[1], WAITING_AREA[0] + WAITING_AREA[2], \
            WAITING_AREA[1] + WAITING_AREA[3]
        clear = [t for t in tries if left <= t[0] and t[0] + d <= right and top <= t[1] and t[1] + d <= bottom
                 and not any(_meets((t[0], t[1], d, d), o, gap) for o in keep + [box])]
        spot = clear[0] if clear else _offer_spot((d, d), keep + [box], tries[0])
        if spot:
            spots[(view, name)] = (round(spot[0]), round(spot[1]))
    return spots


def clear_panel_refusals(out, spec):
    """Moves each press panel's refusal sign (`<clip>_refused`, refusal_signs' with `locks`) in the
    written lines `out` to where panel_refusal_spots lays it, clear of its buttons; run once its
    close-ups hold all they show. Laid over the panel's middle, the sign hid the buttons beside
    the one pressed, and a player pressing on met it. Returns the (view, clip) moved."""
    out[:] = "\n".join(out).split("\n")
    spots = panel_refusal_spots(out, spec)
    moved = []
    for i, frame, m in list(_frame_places(out)):
        clip = m.group(2).removesuffix("_refused")
        if m.group(2).endswith("_refused") and (frame, clip) in spots:
            x, y = spots[(frame, clip)]
            out[i] = re.sub(r" x=-?\d+ y=-?\d+", f" x={x} y={y}", out[i], count=1)
            moved.append((frame, clip))
    return moved


def refusal_signs(out, spec, level, locks=False, shut=(), places=()):
    """Every drop target and socket set of the tables gets its refusal sign in the written package
    `out`: `<target>_refused`, placed hidden over the middle of the target on its view (after
    it, so drawn over it), and the sign's symbol ahead of the level timeline `Level<level>`. An
    item that no target takes then says so where it was let go, instead of only flying home,
    which reads as a drop that missed. With `locks`, every code lock opened by a lock button
    and every press-in-order panel gets one as well over its clip on its close-up, which the
    engine shows at a press of the button that does not open it, or at a press out of the order:
    a wrong code says so, where the entry going back to nothing read as a press that missed. A
    level that lays a target's sign itself keeps its own. `places`: [(view, place)] that take no
    item at all and answer one let go over them with the sign as well (a carved panel that looks
    as if something went in)."""
    rows = [(d["view"], d["target"], d.get("hitChild", "")) for d in spec["drops"]] + \
        [(t["view"], t["target"], t.get("hitChild", "")) for t in spec["sockets"]]
    places = set(places)
    panels = set()
    if locks:
        rows += [(p["view"], name, "") for name, p in spec["puzzles"].items()
                 if (p.get("lock") or {}).get("button")]
        panels = {(p["view"], name) for name, p in spec["puzzles"].items() if p.get("taps")}
        rows += [(v, name, "") for v, name in panels]
    targets = {(v, tg): hit for v, tg, hit in rows}
    signed = {(frame, m.group(2)[:-len("_refused")]) for _, frame, m in _frame_places(out)
              if m.group(2).endswith("_refused")} & panels
    for i, frame, m in _frame_places(out):
        line = out[i]
        if (frame, m.group(2)) not in targets or (frame, m.group(2)) in signed:
            continue
        at_xy = _refusal_sign_at(out, line, targets[(frame, m.group(2))])
        if at_xy is None:
            continue
        x, y = at_xy
        out[i] = f"{line}\n{m.group(1)}place {m.group(2)}_refused {REFUSED_SIGN} x={x} y={y} hidden noinput"
        signed.add((frame, m.group(2)))
    # The places, over their objects (a hot-spot's `Place`, written with the paintings at the end,
    # is 100 x 100): their signs last on their frames, over what the frame draws on the objects.
    signs = {}
    for i, frame, m in _frame_places(out):
        if (frame, m.group(2)) not in places or (frame, m.group(2)) in signed:
            continue
        sx, sy = float(m.group(6) or 1), float(m.group(7) or 1)
        at_xy = (round(int(m.group(4)) + 50 * sx - REFUSED_D / 2), round(int(m.group(5)) + 50 * sy - REFUSED_D / 2)) \
            if m.group(3) == "Place" else _refusal_sign_at(out, out[i], "")
        if at_xy is None:
            continue
        x, y = at_xy
        signs.setdefault(frame, []).append(
            f"{m.group(1)}place {m.group(2)}_refused {REFUSED_SIGN} x={x} y={y} hidden noinput")
        signed.add((frame, m.group(2)))
    frame = None
    for i, line in enumerate(out):
        if re.match(r"^  frame \S+$", line) or line.startswith("symbol "):
            frame = line.split()[1] if line.startswith("  frame ") else None
        elif frame in signs and line.startswith("    ") and not (i + 1 < len(out) and out[i + 1].startswith("    ")):
            out[i] = "\n".join([line] + signs.pop(frame))
    # A target inside a clip of its view ("trap.door") has its sign beside it in that clip's symbol,
    # where the engine looks for it ("trap.door_refused").
    for (view, target), hit in targets.items():
        if "." in target and _nested_refusal_sign(out, view, target.split("."), hit):
            signed.add((view, target))
    waiting_signs(out, spec, level, shut)
    tap_to_open_words(out, spec, level)
    nothing_here_last(out, level)
    if not signed:
        return
    d = REFUSED_D
    sym = [f"symbol {REFUSED_SIGN} autoplay=no shape=ellipse w={d} h={d} fill=#B23A3A shade=#6A1E1E "
           "line=#FFF4D8 linewidth=3",
           f"  shape _ poly x=9 y=9 points=0,5;5,0;{d - 18},{d - 23};{d - 23},{d - 18} fill=#FFF4D8 noinput"]
    at = next(i for i, line in enumerate(out) if line.startswith(f"symbol Level{level} "))
    out[at:at] = sym


# What an item view's paper, tile or box that opens at a tap says while it stands shut: a plate
# with the words, on the clip's own closed frame, so it goes as the clip opens.
TAP_TO_OPEN = "TapToOpen"
TAP_TO_OPEN_W, TAP_TO_OPEN_H = 162, 34


def tap_to_open_words(out, spec, level, views=("iner",)):
    """Every clip of an item view that opens at a tap (a puzzle row's `clickOpen`) says so on its
    first frame in the written package `out`: a plate `TAP_TO_OPEN` with the words, at the foot of
    the clip's face. A paper, a rolled scroll or a tile shown up close reads as all there is to it;
    the code it holds is never found. `views`: the prefixes of the frames whose clips are signed;
    a level adds "zoom" where a close-up's picture or box opens at a tap and looks like one that
    does nothing (a clip signed already is left as it is). A copy placed to take no press (a
    neighbour's at a close-up's edge, `nochildinput`) is opened elsewhere and says nothing."""
    clips = {name for name, p in spec.get("puzzles", {}).items() if p.get("clickOpen")}
    syms = {m.group(3) for i, frame, m in _frame_places(out)
            if (frame or "").startswith(tuple(views)) and m.group(2) in clips
            and " nochildinput" not in out[i].split("\n")[0]}
    done = []
    for sym in sorted(syms):
        head = next((i for i, line in enumerate(out) if re.match(rf"^symbol {re.escape(sym)}( |$)", line)), None)
        box = _symbol_box(out, sym)
        if head is None or box is None:
            continue
        end = head + 1
        while end < len(out) and out[end].startswith("  "):
            end += 1
        body = out[head + 1:end]
        if any(f" {TAP_TO_OPEN} " in line for line in body):
            continue
        bx, by, bw, bh = box
        x = round(bx + (bw - TAP_TO_OPEN_W) / 2)
        y = round(by + bh - TAP_TO_OPEN_H - 6)
        first = next((j for j, line in enumerate(body) if re.match(r"^  frame 1$", line)), None)
        if any(line.startswith("  frame ") for line in body):
            if first is None:
                continue
            out.insert(head + 2 + first, f"    place _ {TAP_TO_OPEN} x={x} y={y} noinput")
        else:
            out.insert(end, f"  place _ {TAP_TO_OPEN} x={x} y={y} noinput span=1..1")
        done.append(sym)
    if done and not any(line.startswith(f"symbol {TAP_TO_OPEN} ") for line in out):
        at = next(i for i, line in enumerate(out) if line.startswith(f"symbol Level{level} "))
        first = min(i for i, line in enumerate(out) if re.match(rf"^symbol ({'|'.join(map(re.escape, done))})( |$)", line))
        at = min(at, first)
        out[at:at] = [f"symbol {TAP_TO_OPEN} autoplay=no shape=rect w={TAP_TO_OPEN_W} h={TAP_TO_OPEN_H} radius=8 "
                      "fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.9",
                      f"  place _ WordTapToOpen x={(TAP_TO_OPEN_W - 150) // 2} y={(TAP_TO_OPEN_H - 26) // 2} noinput"]


# The signs the engine shows a moment at a tap that nothing takes on a target still waiting
# (`<target>_waiting`): a plate saying that something from the bag goes there, or, on a door that
# opens of itself later, that it is shut for now. Each is the plate's symbol with its word on it.
WAITING_SIGNS = {"item": ("WaitingItem", "WordWantsItem"), "shut": ("WaitingShut", "WordShutForNow")}
WAITING_W, WAITING_H = 240, 48
# Where a sign may stand: clear of the play bar above, the ways below and the strip on the right.
WAITING_AREA = (6, 46, 724, 398)


def waiting_signs(out, spec, level, shut=()):
    """Every drop target, socket set and door of the tables standing on its view's frame gets its
    waiting sign in the written package
    `out`: `<target>_waiting`, hidden, over the target's middle as far as the play area allows,
    last on the target's frame, over all the frame draws; so do the (view, clip) pairs `shut`, the
    level's doors that open of themselves once their puzzle is done (the level's code tells the
    engine while each waits). A target the level signs itself keeps its own."""
    kinds = {}
    for d in spec["drops"] + spec["sockets"]:
        kinds.setdefault((d["view"], d["target"]), "item")
    # A door's sign shows only while the engine finds it shut: one a tap always opens never shows it.
    for d in spec.get("doors", []):
        kinds.setdefault((d["view"], d["clip"]), "shut")
    for key in shut:
        kinds.setdefault(key, "shut")
    hits = {(d["view"], d["target"]): d.get("hitChild", "") for d in spec["drops"] + spec["sockets"]}
    frame, signed, own = None, set(), set()
    for line in out:
        for part in line.split("\n"):
            m = re.match(r"^  frame (\S+)$", part)
            if m:
                frame = m.group(1)
            m = re.match(r"^\s+place (\S+)_waiting ", part)
            if m:
                own.add((frame, m.group(1)))
    for i, frame, m in _frame_places(out):
        line = out[i]
        key = (frame, m.group(2))
        if key not in kinds or key in signed or key in own:
            continue
        at_xy = _refusal_sign_at(out, line.split("\n")[0], hits.get(key, ""))
        if at_xy is None:
            continue
        cx, cy = at_xy[0] + REFUSED_D / 2, at_xy[1] + REFUSED_D / 2
        x0, y0, x1, y1 = WAITING_AREA
        x = round(min(max(cx - WAITING_W / 2, x0), x1 - WAITING_W))
        y = round(min(max(cy - WAITING_H / 2, y0), y1 - WAITING_H))
        # Last on its frame, so nothing the room draws after the target (a door, a niche beside it)
        # covers the words while they show.
        end = i
        while end + 1 < len(out) and out[end + 1].startswith(m.group(1)) and \
                not re.match(r"^\s*(frame|symbol) ", out[end + 1]):
            end += 1
        out[end] = f"{out[end]}\n{m.group(1)}place {m.group(2)}_waiting {WAITING_SIGNS[kinds[key]][0]} x={x} y={y} " \
            "hidden noinput"
        signed.add(key)
    # A target inside a clip of its view ("m8.n1": a slot in a row of them) has its sign beside it
    # in that clip's symbol, where the engine looks for it ("m8.n1_waiting"): a tap on it answers.
    for (view, target), kind in sorted(kinds.items()):
        if "." in target and (view, target) not in signed and _nested_refusal_sign(
                out, view, target.split("."), hits.get((view, target), ""), "_waiting", WAITING_SIGNS[kind][0],
                (WAITING_W, WAITING_H)):
            signed.add((view, target))
    used = sorted({kinds[k] for k in signed})
    if not used:
        return
    at = next(i for i, line in enumerate(out) if line.startswith(f"symbol Level{level} "))
    out[at:at] = [ln for kind in used for ln in (
        f"symbol {WAITING_SIGNS[kind][0]} autoplay=no shape=rect w={WAITING_W} h={WAITING_H} radius=8 "
        "fill=#2B2116 line=#F0D080 linewidth=2 alpha=0.94",
        f"  place _ {WAITING_SIGNS[kind][1]} x={(WAITING_W - 228) // 2} y={(WAITING_H - 40) // 2} noinput")]


def show_ways_opening(out, spec, after_stages=False, boxes=None, still=(), **look):
    """Every clip whose solve moves the player on to a scene (ways_opened) shows that way opening
    over its solve frames: the written package `out` (writer's lines) gets way_opening at the head
    of the clip's symbol, under what the clip draws of its own (its buttons, the item set in it, a
    switch still to press), on the close-up it ends on and on the scenes' copies of it. A symbol
    other clips share, and a clip of fewer than four frames, which has no frames to open in before
    it rests, are left as they are. With `after_stages`, a clip that stops on a stage on its way
    (a label before its last frame: a lever to pull, stones to press) opens only after the last
    such stage, over the frames left. `boxes` {symbol: (x, y, w, h)}: the passage of a clip whose
    doorway is not way_opening's default panel (a narrow arch), so the opening stays inside it.
    `still`: the clips whose solve only leads back to the room they stand in, opening nothing there
    (a pedestal that takes its item), which would show a way that never opens."""
    ways = {clip: to for clip, to in ways_opened(spec).items() if clip not in still}
    if not ways:
        return
    rows = {**spec["puzzles"], **spec["gates"]}
    syms, others = set(), set()
    frame = None
    for line in out:
        for s in line.split("\n"):
            m = re.match(r"^  frame (\S+)$", s)
            if m:
                frame = m.group(1)
                continue
            m = re.match(r"^\s+place (\S+) (\S+)", s)
            if not m:
                continue
            if m.group(1) in ways and frame and (frame == rows[m.group(1)]["view"] or
                                                  re.fullmatch(r"[a-z]?main\d+", frame)):
                syms.add(m.group(2))
            else:
                others.add(m.group(2))
    syms -= others
    for i, line in enumerate(out):
        m = re.match(r"^symbol (\S+) frames=(\d+)", line)
        if not m or m.group(1) not in syms or int(m.group(2)) < 4:
            continue
        head = line.split("\n")
        drawn = []
        last = int(m.group(2))
        labels = re.search(r"\blabels=(\S+)", head[0]) if after_stages else None
        waits = [int(f) for f in re.findall(r":(\d+)", labels.group(1)) if int(f) < last] if labels else []
        first = max(waits, default=1) + 1
        if last - first < 2:
            continue
        way_opening(drawn.append, first=first, last=last, **{**look, **({"box": boxes[m.group(1)]}
                                                                         if m.group(1) in (boxes or {}) else {})})
        out[i] = "\n".join(head[:1] + drawn + head[1:])
        syms.discard(m.group(1))


# ---- The hint panel: each hint button's picture and words, from the level's description. A hint
# stands on a close-up; what that close-up needs decides its card: the items a socket or target
# takes (drawn with an arrow into it), where a lock's code is shown (never the code), the code
# itself for a lock no clue serves, a board's goal or rule, the puzzle a gate waits for, an item
# to take. `overrides` {hint: HintCard fields} mends what the tables cannot know.

class HintCard:
    """One hint's card: `kind` (a caption_blocks.HINT_WORDS key), the room its words name, the items
    drawn (by number), the target drawn (("sockets", k), ("drop", 1), ("lock", k), ("taps", k),
    ("board", 0), ("gate", 0)) and the code a clue-less lock's card carries. A level mends what
    the tables cannot say with `plates` (the pieces of a split code, drawn with split_mark beside
    each, as its clue views show them), `keys` ((rows, columns, keys pressed in order): a pad
    drawn with its order), `texts` (the card's own 17 texts) and `board` ((symbol, width, height),
    or with a fourth entry (w, h), the most room the picture may take, 110 x 96 by default: a
    board's own picture, drawn on its goal or board card in place of the plain tile grid, so a
    board of another shape than a grid is known on the card) and `sign` (the sign a lock shares
    with its clue, pair_sign's: drawn on the card's clue and on its lock, so the card says which
    of a room's codes to look for) and `pairs` ([(item, (symbol, width, height))]: each item drawn
    with an arrow onto its own target, as the room draws it, where items go to different places
    rather than into one set of holes), `row` (the target's holes drawn in one row, as a set that
    lays them so draws them, not in two rows past four), `onto` ((item, laid)): the item a target
    takes is made by laying `laid` on `item` in its own view, so the card draws `laid` over `item`
    (not the item made, which may look like `laid` itself), `source` (a target as `target`): the
    place a "put_from" card's item comes out of, drawn under the item, with `sign` on it, and `at`:
    the room the card's view stands in (room_of's), which a clue card's words call "this room"
    where it names it; `holes` ([(x, y)], any units): the target's holes where it lays them, in
    the order they fill, drawn so on the card (a ring's as a ring, not in rows); `clear`: an
    "item" card's item seen through a lens of bare rim, in the colours the bag shows it (under the
    tinted glass a brown tablet read as a grey thing the player did not carry)."""

    def __init__(self, kind, room=None, items=(), target=None, code=None, view=None, plates=(), keys=None,
                 texts=None, board=None, sign=None, pairs=(), row=False, onto=None, source=None, at=None,
                 holes=(), clear=False):
        self.kind, self.room, self.items, self.target, self.code, self.view = kind, room, list(items), target, code, view
        self.clear = clear
        self.source, self.holes = source, list(holes)
        self.plates, self.keys, self.texts, self.board, self.sign = list(plates), keys, texts, board, sign
        self.pairs, self.row, self.onto, self.at = list(pairs), row, onto, at

    def words(self):
        import caption_blocks
        if self.texts:
            return list(self.texts)
        # A card whose place lies in no room (an item's own view) says so without a room.
        kind = f"{self.kind}_here" if self.room is None and f"{self.kind}_here" in caption_blocks.HINT_WORDS \
            else self.kind
        rooms = self.room if isinstance(self.room, (list, tuple)) else [self.room]
        # A clue in the lock's own room is not "shown elsewhere": read there, those words sent players
        # away from it. The card says it as the room's signs do (plain_wait's "here" forms).
        if kind == "clue" and self.at is not None and self.at in rooms:
            kind = "shownhere" if len(rooms) == 1 else "shown"
        return caption_blocks.hint_words(kind, self.room)


def room_of(spec, view):
    """The room number of `view` as a player reads it (shown_room's; "main3" -> 3 by default; a
    close-up by its way back, through any close-ups it lies in), or None for a view no scene leads
    to (an item view)."""
    seen = set()
    while view and view not in seen:
        seen.add(view)
        n = number(view, "main")
        if n:
            return shown_room(n, room_numbers(spec))
        view = spec.d["views"].get(view, {}).get("back", "")
    return None


def hint_places(spec):
    """{hint number: [view, ...]} of the views each hint button stands on, the view rows' first,
    then the clips' (their own hint, their stages') and the skippable boards'."""
    out = {}

    def add(h, view):
        n = number(h or "", "mcHint_")
        if n and view and view not in out.setdefault(n, []):
            out[n].append(view)
    for v, r in spec.d["views"].items():
        for h in r["hints"]:
            add(h["path"], v)
    for p in list(spec.d["puzzles"].values()) + list(spec.d["gates"].values()):
        add(p["hint"], p["view"])
        for s in p.get("stages", []):
            add(s["hideHint"], p["view"])
            add(s["showHint"], p["view"])
    for s in spec.d["skippable"]:
        add(s["hintButton"], s["view"])
    return dict(sorted(out.items()))


def _flag_places(spec):
    """{flag: [(how, view, name)]} of what sets each flag: a view entered ("view"), a clip solved or
    ended ("clip"), a paper tapped open ("open", its clip's name), a gate opened ("gate")."""
    out = {}
    for v, r in spec.d["views"].items():
        for s in r["sets"]:
            out.setdefault(s["flag"], []).append(("view", v, v))
    for name, p in spec.d["puzzles"].items():
        if p["clickOpen"]:
            out.setdefault(p["clickOpen"], []).append(("open", p["view"], name))
        for f in {p["solved"], p["sets"]} - {""}:
            out.setdefault(f, []).append(("clip", p["view"], name))
    for name, g in spec.d["gates"].items():
        if g["gate"]:
            out.setdefault(g["gate"], []).append(("gate", g["view"], name))
    for b in spec.d["skippable"]:
        out.setdefault(b["solved"], []).append(("clip", b["view"], b["clip"]))
    return out


def place_takes(spec, made_from=None, each=False):
    """{target: its "takes" wait} for every drop target and socket set of the tables, for takes_sign:
    the item it takes and the room that item is found in (every room its items are found in, for a
    set; `made_from` as item_room's). A set's items look alike, so one picture serves; `each`
    pictures every item of a set side by side, where each bears a mark of its own that a hole
    matches, so a refused item reads as one the set does not take rather than as one it does not
    take yet."""
    takes = {d["target"]: ("takes", item_room(spec, d["items"][0], made_from), d["items"][0])
             for d in spec["drops"] if len(d["items"]) == 1}
    for s in spec["sockets"]:
        items = s["items"] + [i for h in s["sockets"] for i in h["items"] if i not in s["items"]]
        rooms = tuple(sorted({item_room(spec, i, made_from) for i in items}))
        several = each and len(items) > 1
        takes[s["target"]] = ("takesall" if several else "takes", rooms if len(rooms) > 1 else rooms[0],
                              tuple(sorted(items)) if several else items[0])
    assert all(room for _, room, _ in takes.values()), takes
    return takes


def item_room(spec, item, made_from=None):
    """The room an item is found in: where it lies, else the room of the clip that hands it out;
    `made_from` {item: item it is made from}: the room of that one."""
    item = (made_from or {}).get(item, item)
    for v, r in spec.d["views"].items():
        if any(p["item"] == item for p in r["pickUps"]):
            return room_of(spec, v)
    for p in list(spec.d["puzzles"].values()) + list(spec.d["gates"].values()):
        if item in p["rewards"]:
            return room_of(spec, p["view"])
    return None


def _paper_item(spec, name):
    """The item whose view holds the paper clip `name` ("in3" lies on iner3), or None."""
    k = number(name, "in")
    view = f"iner{k}" if k else ""
    return next((e["item"] for e in spec.d["examine"] if e["view"] == view), None)


def hint_cards(spec, overrides=None, every_room=True, item_rooms=False, shown=None, sources=None):
    """{hint number: HintCard} of every hint button the level's tables name. A lock or panel with no
    clue flag opens on its code alone, which stands on a plate on its own room's wall (wall_code):
    its card says so ("wall"), never the code, which sent a first player to every such "?". A clue
    card naming the room its lock stands in words it as that room's (HintCard.words).
    `every_room`: a socket's card names every room its items come from (else the first item's,
    which sends a player to one room of several). `item_rooms`: a lock's card whose code an item's view shows names the room that item
    is found in ("item_from"), not the item alone. `shown` {hint number: view}: the hint buttons the
    level's own code shows, which no table ties to a view: each gets the card of its view.
    `sources` {view: its sign or None}: a target that takes one item which one of these views hands
    out once opened or filled (not lying free) gets a "put_from" card, that item drawn on that
    place, with its sign: "found in Room 6" sent players looking for an item still shut in a lock
    there."""
    flags, out = _flag_places(spec), {}
    machines = {p["view"]: p for p in spec.d["puzzles"].values() if p["view"] and (p["lock"] or p["taps"])}
    # A view may hold several socket sets (places opening in rounds) and drops beside them: its card
    # counts them all.
    sockets = {}
    for t in spec.d["sockets"]:
        sockets.setdefault(t["view"], []).append(t)
    drops = {}
    for d in spec.d["drops"]:
        drops.setdefault(d["view"], []).append(d)
    skips = {s["view"]: s for s in spec.d["skippable"]}
    gates = {g["view"]: g for g in spec.d["gates"].values()}
    places = hint_places(spec)
    # A clip in stages whose later stage trades the first stage's hint for one of its own over a
    # panel or lock (an item put in, then stones pressed in order): that hint tells the panel's
    # stage, not the drop done by the time it shows. One hint kept through every stage keeps the
    # clip's card.
    staged = {}
    for p in spec.d["puzzles"].values():
        for st in p.get("stages", []):
            n = number(st.get("showHint") or "", "mcHint_")
            if n and st.get("hideHint") and st["hideHint"] != st["showHint"] and (st.get("taps") or st.get("lock")):
                staged[n] = {p["view"]: dict(p, taps=st.get("taps"), lock=st.get("lock"))}
    for h, view in (shown or {}).items():
        if h in places:  # one number, two cards: the button would open the other view's
            raise ValueError(f"hint {h} of {view} is the tables' hint of {places[h]}")
        places[h] = [view]
    for h, views in places.items():
        zooms = [v for v in views if v.startswith("zoom")] or views
        if h in staged:
            out[h] = _card_of(spec, zooms[0], flags, staged[h], {}, {}, {}, {}, every_room, item_rooms)
            continue
        out[h] = _card_of(spec, zooms[0], flags, machines, sockets, drops, skips, gates, every_room, item_rooms)
        if sources is not None:
            _from_source(spec, out[h], sources, machines, sockets, drops)
    for h, fields in (overrides or {}).items():
        card = out.get(h) or HintCard("look")
        for k, v in fields.items():
            setattr(card, k, v)
        out[h] = card
    for card in out.values():
        if card.at is None and card.view:
            card.at = room_of(spec, card.view)
    return out


def unarmed_waits(spec, cards=None, made_from=None, papers=False):
    """{view: wait} of every lock and pad the tables give a clue flag: where the sign under it,
    shown while it is not yet armed, sends the player, as its hint card would say: ("clue", room)
    for a clue seen in that room; for a clue an item's own view holds, item_wait's (sort, room the
    item is found in, item), so the sign draws that item; ("tool", room, item) where another item
    is dragged onto that item in its view (the level may draw the drag beside its sign); `cards`
    (hint_cards with the level's overrides) tell it for the views they stand on. A lock whose clue
    the tables cannot place, or place in one room, is left out, so no sign names a wrong room.
    `made_from` {item: item}: an item the tables hand out nowhere is found where that one is
    (item_room's), as one the level's own code takes out of another item's view."""
    flags = _flag_places(spec)
    machines = {p["view"]: p for p in spec.d["puzzles"].values() if p["view"] and (p["lock"] or p["taps"])}
    mine = {c.view: c for c in (cards or {}).values() if c.view}
    out = {}
    for view, p in machines.items():
        clue = (p["lock"] or p["taps"])["clue"]
        if not clue:
            continue
        press = press_wait(spec, view, clue, flags, papers)
        if press:
            out[view] = here_wait(spec, view, press)
            continue
        card = mine.get(view) or _card_of(spec, view, flags, machines, {}, {}, {}, {})
        rooms = card.room if isinstance(card.room, (list, tuple)) else [card.room]
        if card.kind in ("clue", "order") and len(rooms) == 1 and rooms[0]:
            out[view] = here_wait(spec, view, ("clue", rooms[0]))
        elif card.kind in ("item", "item_from") and card.items and item_room(spec, card.items[0], made_from):
            wait = item_wait(spec, card.items[0], clue, view, made_from)
            pair = _paired_sightings(spec, clue, view, flags)
            # Read in the item's view and seen on a close-up, whichever comes second: naming the
            # item alone sends a player who has read it back to it, not to the close-up unseen.
            # Found in the lock's own room, the item is "found in this room" (here_wait).
            out[view] = ("pair", pair[0], card.items[0]) if wait[0] == "item" and len(pair) == 1 \
                else here_wait(spec, view, wait)
        elif card.kind == "item_tool" and card.items and item_room(spec, card.items[0]):
            out[view] = ("tool", item_room(spec, card.items[0]), card.items[0])
    return out


def _paired_sightings(spec, clue, view, flags):
    """The rooms, sorted, of the close-ups that set the clue flag `clue` of the lock on `view`
    together with an item's view: where an item's view sets it only once another flag is set (a
    code read there and seen on a close-up, each setting it when the other was seen first).
    Empty where any one place gives the clue alone."""
    items = {e["view"] for e in spec.d["examine"]}
    if not any(s["flag"] == clue and s["when"] for v in items for s in spec.d["views"].get(v, {}).get("sets", [])):
        return []
    return sorted({room_of(spec, at) for how, at, _ in _clue_places(spec, clue, view, flags)
                   if how == "view" and at != view and at not in items and room_of(spec, at)})


def press_wait(spec, z, clue, flags=None, papers=False):
    """The wait of the lock on `z` whose clue flag `clue` is set on sight only once a flag set by
    a press is set too (an item set in a clip's place, then the clip pressed open): ("press",
    the rooms where the clue is seen, that item, the press's room); or once an item has been laid
    on a target (its drop's flag): ("lay", those rooms, that item, the target's room); or once an
    item's paper has been tapped open in its view (that view's flag), where `papers`: ("tapopen",
    those rooms, that item, the room it is found in); None for any other clue. Named by the
    sightings alone, a sign told a player who had seen them all to look again, never what was
    still to do."""
    flags = _flag_places(spec) if flags is None else flags
    # A paper tapped open in an item's view, its flag one part of the clue: that item is still to open.
    item_views = {e["view"]: e["item"] for e in spec.d["examine"]} if papers else {}
    opens = {f: item_views[places[0][1]] for f, places in flags.items()
             if item_views and any(how == "open" for how, _, _ in places)
             and all(at in item_views for _, at, _ in places)}
    presses = {s["clickKey"]: (p["view"], p) for p in list(spec.d["puzzles"].values()) + list(spec.d["gates"].values())
               for s in p.get("stages", []) if s.get("clickKey")}
    # An item laid on a target, its drop's flag one part of the clue: the step is the laying alone.
    lays = {d["flag"]: d for d in spec.d["drops"] if d["flag"] and d["items"] and d["flag"] not in flags}
    seen, step, laid, paper = set(), None, None, None
    for how, view, _ in _clue_places(spec, clue, z, flags):
        seen.add(room_of(spec, view))
        for s in spec.d["views"].get(view, {}).get("sets", []):
            if s["flag"] != clue:
                continue
            for part in re.split(r"[&|]", s["when"]):
                part = part.strip()
                if part in presses and part not in flags:
                    step = step or presses[part]
                elif part in lays:
                    laid = laid or lays[part]
                elif part in opens:
                    paper = paper or opens[part]
                else:
                    seen |= {room_of(spec, f[1]) for f in flags.get(part, [])}
    rooms = tuple(sorted(r for r in seen if r))
    if not step and paper and not laid:
        at = item_room(spec, paper)
        return ("tapopen", rooms if len(rooms) > 1 else rooms[0], paper, at) if rooms and at else None
    if not step and laid:
        at = room_of(spec, laid["view"])
        return ("lay", rooms if len(rooms) > 1 else rooms[0], laid["items"][0], at) if rooms and at else None
    if not step:
        return None
    at, _ = step
    item = next((d["items"][0] for d in spec.d["drops"] if d["view"] == at and d["items"]), None)
    if not item or not rooms or not room_of(spec, at):
        return None
    return "press", rooms if len(rooms) > 1 else rooms[0], item, room_of(spec, at)


def waiting_locks(spec, cards=None, made_from=None, papers=False):
    """{(view, clip): wait} of every lock and press panel waiting for a clue whose place the tables
    (or `cards`, hint_cards' by default) tell: unarmed_waits' wait, or for a clue the cards place in
    several rooms ("clue", those rooms)."""
    cards = hint_cards(spec) if cards is None else cards
    waits = unarmed_waits(spec, cards, made_from, papers)
    mine = {c.view: c for c in cards.values() if c.view}
    wanted = {}
    for name, p in spec.d["puzzles"].items():
        view = p["view"]
        machine = p["lock"] or p["taps"]
        if not view or not machine or not machine["clue"]:
            continue
        wait = waits.get(view)
        card = mine.get(view)
        if wait is None and card and card.kind in ("clue", "order") and isinstance(card.room, (list, tuple)) \
                and len(card.room) > 1 and all(card.room):
            wait = ("clue", tuple(card.room))
        if wait:
            wanted[(view, name)] = wait
    return wanted


def sign_waiting_locks(out, spec, level, cards=None, slot="Slot", width=360, made_from=None, find=False,
                       plain=False, papers=False, extra=None, where=True):
    """Every lock and press panel of the written package `out` that waits for its clue and has no
    sign of its own gets one on its close-up: `<clip>_unarmed`, the sign unarmed_signs draws for
    its wait (unarmed_waits', and a clue the cards place in several rooms naming each), which the
    engine shows exactly while the panel waits. Faded alone, a waiting lock read as a dead one,
    and a press on it refused as a wrong code. The sign stands as near under the panel as the
    close-up lets it, clear of what is pressed, read or refused there; its symbols go ahead of the
    level timeline `Level<level>`. `find`: a sign sending the player to look at an item says to
    find it first ("find" for "item"), where a room's chain of locks hands the item out long after
    its lock is met. `plain`: each sign worded as a player reads it (plain_wait). `papers`: a clue
    that holds only once an item's paper is tapped open names that step (press_wait). Returns {symbol:
    17 texts} for the caption table. `extra` {(view, clip): wait}: panels the level's own code
    arms (a clip of `armedBy`), which the tables do not show waiting. `where`: each also keeps,
    once armed, a word of where its code is (`<clip>_where`, where_waits' words at the same place);
    signs worded plainly already (`plain`) are left to the level, which may head them otherwise,
    unless `where` is "same": then each keeps its own words, the same symbol at the same place."""
    wanted = waiting_locks(spec, cards, made_from, papers)
    wanted.update(extra or {})
    if find:
        wanted = {k: find_wait(v) for k, v in wanted.items()}
    if plain:
        wanted = {k: plain_wait(spec, k[0], v) for k, v in wanted.items()}
    out[:] = "\n".join(out).split("\n")
    head = _timeline_head(out)
    bodies, _ = _frame_bodies(out, head)
    syms = _symbols(out)
    heads = {n: _head_box(out[i]) for n, (i, _) in syms.items()}
    placed, used = [], {}
    for (view, name), wait in sorted(wanted.items()):
        rows = bodies.get(view, [])
        if any(re.match(rf"^\s+place {re.escape(name)}_unarmed ", out[i]) for i in rows):
            continue
        at = next((i for i in rows if re.match(rf"^\s+place {re.escape(name)} ", out[i])), None)
        if at is None:
            continue
        clip = _box(out[at], heads)
        hard, read, board, _, _ = _press_areas(out, view)
        signs = [b for i in rows if re.match(r"^\s+place \S+_(refused|waiting|unarmed) ", out[i])
                 for b in [_box(out[i], heads)] if b]
        item = (tuple(wait) + (None,))[2] if wait[0] != "clue" else None
        items = item if isinstance(item, tuple) else (item,) if item else ()
        left = SIGN_ITEM + (SIGN_ITEM - 4) * (len(items) - 1) + 4 if items else 0
        size = (width + left, unarmed_height(wait))
        near = (clip[0] + clip[2] / 2 - size[0] / 2, clip[1] + clip[3] + 6) if clip else (400 - size[0] / 2, 380)
        spot = (_offer_spot(size, hard + read + board + signs, near) or
                _offer_spot(size, hard + signs, near, spare=read + board))
        if spot is None:
            raise SystemExit(f"sign_waiting_locks: no room on {view} for {name}'s sign")
        sym = unarmed_symbol(*wait)
        used[sym] = wait
        indent = re.match(r"^(\s+)", out[at]).group(1)
        line = f"{indent}place {name}_unarmed {sym} x={spot[0] + left} y={spot[1]} noinput"
        kept = where_waits(spec, {view: wait}).get(view) if where and (not plain or where == "same") else None
        if kept:
            # Laid out for its own size, as the waiting sign is: the two never show together.
            grown = (size[0], unarmed_height(kept))
            at_k = spot if grown == size else (_offer_spot(grown, hard + read + board + signs, near) or
                                               _offer_spot(grown, hard + signs, near, spare=read + board) or spot)
            used[unarmed_symbol(*kept)] = kept
            line += f"\n{indent}place {name}_where {unarmed_symbol(*kept)} x={at_k[0] + left} y={at_k[1]} hidden noinput"
        placed.append((at, line))
    for at, line in sorted(placed, reverse=True):
        out.insert(at + 1, line)
    out[:] = "\n".join(out).split("\n")
    if not used:
        return {}
    written = set(syms)
    lines = []
    texts = unarmed_signs(lines.append, {k: v for k, v in used.items() if k not in written}, width, slot)
    out[head:head] = lines
    return texts


def find_wait(wait):
    """The wait `wait` (unarmed_waits') of a sign sending the player to look at an item, worded to
    find the item first: "look at this item" read as an item already held."""
    return ("find",) + tuple(wait[1:]) if wait[0] in ("item", "itemhere") else wait


def here_wait(spec, view, wait):
    """The wait `wait` (unarmed_waits') of the sign on close-up `view`, "itemhere" where it sends
    the player to look at an item found in the very room `view` stands in: "from Room 1", read in
    Room 1, sounded like a fault; so "tapopenhere" where the item to open in the bag was found
    there, "boardhere" where the board to fill first is there, and plain_wait's "shownhere" for a
    clue seen there. Any other wait stays. Both rooms as a player reads them: a level's rooms table may
    number a room apart from its scene."""
    here = room_of(spec, view)
    # "Its clue is in Room 1", read in Room 1, sent players looking elsewhere: the plain words say
    # its code is shown in this room.
    if wait[0] == "clue" and wait[1] == here:
        return plain_wait(spec, view, wait)
    if wait[0] == "item" and wait[1] == here:
        return ("itemhere",) + tuple(wait[1:])
    if wait[0] == "tapopen" and wait[3] == here:
        return ("tapopenhere",) + tuple(wait[1:])
    if wait[0] == "board" and wait[1] == here:
        return ("boardhere",) + tuple(wait[1:])
    return wait


def here_waits(spec, waits):
    """`waits` ({view: wait}, unarmed_waits' with a level's own) each worded for the room its view
    stands in (here_wait), for the waits a level adds to unarmed_waits' (which are so already)."""
    return {view: here_wait(spec, view, wait) for view, wait in waits.items()}


def plain_wait(spec, view, wait):
    """The wait `wait` (unarmed_waits') of the sign on close-up `view` worded as a player reads it:
    its sort's plain one (caption_blocks.PLAIN_SORTS), "here" where the room it names is the room
    `view` stands in, which the words call "this room"; a sort with no plain wording stays."""
    import caption_blocks
    # here_wait's "itemhere" is an "item" worded for its own room, which the plain words say too.
    sort = caption_blocks.PLAIN_SORTS.get("item" if wait[0] == "itemhere" else wait[0])
    if not sort:
        return wait
    # Both as a player reads them: a level's rooms table may number a room apart from its scene.
    here = wait[1] == room_of(spec, view)
    return (sort + ("here" if here else ""),) + tuple(wait[1:])


def item_wait(spec, item, clue=None, view=None, made_from=None, room=None, board=False):
    """The wait of a sign whose clue item `item`'s own view holds: (sort, room, item), the room it
    is found in (item_room's, `made_from` as there; `room` for an item the level's own code lays
    where no table says); `item` may be a tuple of the items whose views hold the clue between
    them. The sort is "again" where the clue comes only at a tap in that item's view (flag `clue`,
    of the lock on `view`, set by tapping a paper open there; with no flag given, where the view
    holds a paper that opens at a tap), so the sign tells to find the item, look at it and tap it
    (whether or not the player holds it yet); "item" otherwise. With `board`, the sign of a board
    that sleeps until then says so: "wakes" for "again"."""
    first = item[0] if isinstance(item, tuple) else item
    views = {e["view"] for e in spec.d["examine"] if e["item"] == first}
    if clue is None:
        tapped = any(p["clickOpen"] and p["view"] in views for p in spec.d["puzzles"].values())
    else:
        flags = _flag_places(spec)
        places = _clue_places(spec, clue, view, flags) if view else flags.get(clue, [])
        tapped = any(how == "open" and (at in views or _paper_item(spec, name) == first)
                     for how, at, name in places)
    sort = ("wakes" if board else "again") if tapped else "item"
    return sort, room or item_room(spec, first, made_from), item


def wake_rooms(spec, flag):
    """The rooms, sorted, where what sets `flag` lies: a view's or clip's own room, for an item's
    view the rooms its items are found in, for a drop the room of its target. The sign of a board
    asleep until `flag` names these; empty where the tables set it nowhere they can place."""
    rooms = set()
    for how, view, _ in _flag_places(spec).get(flag, []):
        items = [e["item"] for e in spec.d["examine"] if e["view"] == view]
        rooms |= {item_room(spec, i) for i in items} if items else {room_of(spec, view)}
    rooms |= {room_of(spec, d["view"]) for d in spec.d["drops"] if d["flag"] == flag}
    return sorted(r for r in rooms if r)


def unarmed_signs(w, waits, width=360, slot="Slot"):
    """The symbols of the signs `waits` (unarmed_waits, or ("opened", room) for a clip that shows a
    state reached in that room: reached_at) name, each on a dark plate `width` wide, and their 17
    texts each: {symbol: texts} for the caption table. Each is a Word, so it stands on the player's
    language wherever it shows, whatever the level's code translates. A sign that sends the player
    to an item (a wait that names it) draws that item as the strip shows it (`slot` on the item's
    frame) on a plate of its own at the sign's left, so it says which of a room's things to look
    at: its words name only the room."""
    import caption_blocks
    texts = {}
    # A sign may name several rooms (a tuple): sorted with the one-room signs as a tuple of one.
    for wait in sorted(set(waits.values()),
                       key=lambda v: (v[0], v[1] if isinstance(v[1], tuple) else (v[1],), str(v[2:]))):
        sort, room, item, at = (tuple(wait) + (None, None))[:4]
        sym = unarmed_symbol(*wait)
        # Words too long for one line take two at their full size, on a taller plate: squeezed
        # into one line's height they shrank and ran against the plate's edges.
        h = unarmed_height(wait)
        w(f"symbol {sym} languages tag=Word autoplay=no shape=rect w={width} h={h} radius=6 fill=#2B2116 alpha=0.85")
        if item:
            sign_item(w, item, slot, h)
        texts[sym] = caption_blocks.unarmed_words(sort, room, at)
    return texts


# Past this many letters in any language a sign's words take two lines, on a taller plate.
UNARMED_LINE = 58
# Arabic sets a letter wider and its lines taller than the other scripts: past this many letters
# its words take a third line, the lines being held in from the plate's sides.
UNARMED_ARABIC_TWO = 70


def unarmed_height(wait):
    """The height of the sign unarmed_signs draws for `wait`: one line, or two where its words in
    some language run longer than one line holds (a step and the clue's rooms both, or a tap
    after the finding), or taller where its Arabic runs past two lines."""
    import caption_blocks
    sort, room, _, at = (tuple(wait) + (None, None))[:4]
    words = caption_blocks.unarmed_words(sort, room, at)
    if len(words[1]) > UNARMED_ARABIC_TWO:
        return 50
    return 44 if at or max(map(len, words)) > UNARMED_LINE else 30


# The item a sign names, beside its words: a plate as tall as the sign's, left of it, with the
# item's picture from the strip, so the words and the picture read as one sign.
SIGN_ITEM = 36


def sign_item_width(item):
    """The width of sign_item's plate for `item` (an item, or a tuple of items side by side)."""
    return SIGN_ITEM + (SIGN_ITEM - 4) * (len(item) - 1 if isinstance(item, tuple) else 0)


def sign_item(w, item, slot="Slot", h=30, indent="  "):
    """The picture of item `item` (the strip's `slot` symbol, 46 wide, on its frame; a tuple of
    items side by side) on a dark plate left of a sign `h` high: the thing the sign names, told
    apart from the others of the room by its picture and its own mark."""
    items = item if isinstance(item, tuple) else (item,)
    pw = sign_item_width(item)
    w(f"{indent}shape _ rect x={-pw - 4} y={(h - SIGN_ITEM) // 2} w={pw} h={SIGN_ITEM} radius=6 "
      "fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
    k = (SIGN_ITEM - 4) / 46
    for i, f in enumerate(items):
        w(f"{indent}place _ {slot} frame={f} stop x={-pw - 2 + (SIGN_ITEM - 4) * i} y={(h - SIGN_ITEM) // 2 + 2} "
          f"sx={k:.3f} sy={k:.3f} noinput")


def reached_at(spec, n):
    """The close-up where the state that clip <clip>n only shows (no lock, panel, steps or rewards
    of its own) is reached: the view of the other clip, or of the gate, that sets the flag n is
    solved under; None where nothing does, or n's clip plays of its own."""
    own = spec.puzzles()[n]
    if any(own.get(k) for k in ("lock", "taps", "steps", "stages", "rewards", "clickOpen")):
        return None
    flag = own["solved"]
    if not flag:
        return None
    for m, p in spec.puzzles().items():
        if m != n and p["solved"] == flag:
            return p["view"]
    return next((g["view"] for g in spec.gates().values() if g["gate"] == flag), None)


def unarmed_symbol(sort, room, item=None, at=None):
    """The symbol of a sign sending the player to `room` (a room's number or a tuple of several;
    for `item`, where the sign names it; `at`, the room of a step it names: press_wait's)."""
    rooms = "_".join(map(str, room)) if isinstance(room, (list, tuple)) else room
    items = item if isinstance(item, tuple) else (item,) if item else ()
    return f"Unarmed{sort.title()}{rooms}" + "".join(f"Of{f}" for f in items) + (f"At{at}" if at else "")


def where_waits(spec, waits):
    """{view: wait} of the sign each lock or pad of `waits` (unarmed_waits') keeps once its clue is
    known, until it opens (the engine shows `<clip>_where` so): where its code is shown, in its
    plain words (plain_wait); a wait with none is left out. Its waiting sign went with the wait,
    and a player who had seen the clue and forgot it met a lock that said nothing."""
    import caption_blocks
    # A sign sending the player to find an item first (find_wait) names, once it is found and seen,
    # the item its code is on.
    kept = {view: plain_wait(spec, view, ("item",) + tuple(wait[1:]) if wait[0] == "find" else wait)
            for view, wait in waits.items()}
    return {view: wait for view, wait in kept.items() if wait[0] in caption_blocks.PLAIN_WAIT_WORDS}


def where_signs(out, waits):
    """In the written package `out`, after each `place <clip>_unarmed` on a view of `waits`
    (where_waits'), that clip's `<clip>_where`: the view's sign (unarmed_signs writes its symbol),
    hidden, at the waiting sign's place, its foot where the waiting sign's is when it stands lower
    than the view's middle (under its object), its top where it stands higher. Gives the views
    signed so."""
    placed, view = set(), None
    sign = re.compile(r"^(\s+)place (\S+)_unarmed (\S+) x=(-?[\d.]+) y=(-?[\d.]+)(.*)$")
    for i, line in enumerate(out):
        for part in line.split("\n"):
            m = re.match(r"^  frame (\S+)$", part)
            if m:
                view = m.group(1)
                continue
            m = sign.match(part)
            if not m or view not in waits:
                continue
            indent, clip, sym, x, y, _ = m.groups()
            y = float(y)
            # Only a sign under its object grows upward; one over it may be a level's own frame of
            # several signs, with no height of its own.
            if y > 240:
                y -= unarmed_height(waits[view]) - _symbol_height(out, sym)
            out[i] = out[i].replace(part, part + f"\n{indent}place {clip}_where {unarmed_symbol(*waits[view])} "
                                    f"x={x} y={y:g} hidden noinput", 1)
            placed.add(view)
    return placed


def _symbol_height(out, sym):
    """The h= of symbol `sym`'s head in the written package `out`."""
    for line in out:
        for part in line.split("\n"):
            if part.startswith(f"symbol {sym} "):
                return float(re.search(r" h=([\d.]+)", part).group(1))
    raise KeyError(sym)


def takes_sign(out, level, target, key, wait, at=None, refusal=True, done=None):
    """Target `target`'s waiting sign and refusal in the written package `out` (refusal_signs'
    WaitingItem and Refused), made to name the item it takes and its room: `wait`, a "takes" wait
    whose sign unarmed_signs writes. The sign stands at `at` (x, y), or centred where the waiting
    sign stood, as far as the play area allows; the refusal (symbol RefusedTakes<key>) keeps its
    disc where the drop was let go, the same words over it, balanced by a clear band as tall under
    it. A plain plate or a bare disc at a ball or niche that takes one item said nothing of what
    went there, and players tried every item of the bag on it. A wait naming several items draws
    them all beside the words; `refusal` False leaves a refusal the level words itself. `done`, a
    word symbol the level draws: the refusal's `done` words (DragDrop::REFUSAL_DONE), which the
    engine shows in place of the others once the target has taken its item."""
    sym = unarmed_symbol(*wait)
    high = unarmed_height(wait)
    lead = sign_item_width(wait[2]) + 4
    waiting = re.compile(rf"(place {re.escape(target)}_waiting )WaitingItem x=(-?\d+) y=(-?\d+)")
    at_w = next(i for i, ln in enumerate(out) if waiting.search(ln))
    if at is None:
        m = waiting.search(out[at_w])
        cx, cy = int(m.group(2)) + WAITING_W / 2, int(m.group(3)) + WAITING_H / 2
        x0, y0, x1, y1 = WAITING_AREA
        at = (round(min(max(cx - (360 + lead) / 2, x0), x1 - 360 - lead)) + lead,
              round(min(max(cy - high / 2, y0), y1 - high)))
    out[at_w] = waiting.sub(rf"\g<1>{sym} x={at[0]} y={at[1]}", out[at_w], count=1)
    if not refusal:
        return
    refused = re.compile(rf"(place {re.escape(target)}_refused )Refused x=(-?\d+) y=(-?\d+)")
    at_r = next(i for i, ln in enumerate(out) if refused.search(ln))
    m = refused.search(out[at_r])
    r = REFUSED_D // 2
    out[at_r] = refused.sub(rf"\g<1>RefusedTakes{key} x={int(m.group(2)) + r} y={int(m.group(3)) + r}", out[at_r],
                            count=1)
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol Level{level} "))
    out[head:head] = _refused_takes(key, wait, done)


# The frame labels of a set's sign worded per group of its items (DragDrop::ROOMS_LEFT): the engine
# shows the frame of the fewest items that include every item the set still waits for.
ROOMS_LEFT = "for_"


def rooms_left(spec, target, made_from=None):
    """[(items, rooms)] of socket set `target` whose items are found in several rooms: for every
    group of those rooms, all of them first (what a sign shown before any is placed names), the
    set's items found there and the rooms (a room alone, or a tuple), as a "takes" wait names them;
    [] where its items are found in one room."""
    from itertools import combinations
    s = next(t for t in spec["sockets"] if t["target"] == target)
    items = s["items"] + [i for h in s["sockets"] for i in h["items"] if i not in s["items"]]
    room = {i: item_room(spec, i, made_from) for i in items}
    rooms = sorted(set(room.values()))
    if len(rooms) < 2:
        return []
    return [(tuple(sorted(i for i in items if room[i] in g)), g if k > 1 else g[0])
            for k in range(len(rooms), 0, -1) for g in combinations(rooms, k)]


def rooms_left_signs(out, target, key, groups, item):
    """Target `target`'s waiting sign and refusal's words (takes_sign's, with `key`) in the written
    package `out` become clip RoomsLeft<key>, a frame per group of `groups` (rooms_left's) naming
    its rooms beside `item`: the engine keeps the one naming the rooms of the items still missing.
    Part filled, a set named the rooms of the items already in it too, and sent players back there.
    Run once the held signs are written (package_end's `after_held`): they match the words written
    first."""
    sym = f"RoomsLeft{key}"
    words = [unarmed_symbol("takes", rooms, item) for _, rooms in groups]
    labels = ",".join(f"{ROOMS_LEFT}{'_'.join(map(str, items))}:{f}" for f, (items, _) in enumerate(groups, 1))
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol RefusedTakes{key} "))
    out[head:head] = [f"symbol {sym} frames={len(groups)} labels={labels} autoplay=no"] + \
        [f"  frame {f}\n    place _ {word} x=0 y=0 noinput" for f, word in enumerate(words, 1)]
    full = words[0]
    for i, ln in enumerate(out):
        if f"place {target}_waiting {full} " in ln:
            out[i] = ln.replace(f"place {target}_waiting {full} ", f"place {target}_waiting {sym} ")
    at = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol RefusedTakes{key} "))
    out[at + 2] = out[at + 2].replace(f"place words {full} ", f"place words {sym} ")
    assert f"place words {sym} " in out[at + 2], out[at + 2]


def _refused_takes(key, wait, done=None):
    """The lines of symbol RefusedTakes<key>: the refusal's disc, the words of `wait` over it and a
    clear band as tall under it; with `done` (a 360-wide word symbol), those words too, hidden, in
    the place of the others."""
    high = unarmed_height(wait)
    lead = sign_item_width(wait[2]) + 4
    r = REFUSED_D // 2
    return [f"symbol RefusedTakes{key} autoplay=no",
            f"  place _ Refused x={-r} y={-r} noinput",
            f"  place words {unarmed_symbol(*wait)} x={-(360 - lead) // 2} y={-r - 6 - high} noinput"] + \
        ([f"  place done {done} x=-180 y={-r - 6 - high} hidden noinput"] if done else []) + \
        [f"  shape _ rect x={-r} y={r + 6} w={2 * r} h={high} fill=#000000 alpha=0 noinput"]


def staged_takes_signs(out, level, target, name, waits, at=None):
    """takes_sign for a target that takes its items in stages (`waits`, a "takes" wait per stage, in
    order): its waiting sign and refusal become clips <name>Waiting and <name>Refused whose frame k
    names stage k's item and room, which the level's code keeps on the stage reached, and so does
    <name>Held, the sign in the waiting one's place while the bag holds that stage's item. A bare
    refusal said nothing of what the target took first."""
    takes_sign(out, level, target, f"{name}0", waits[0], at)
    words = [unarmed_symbol(*t) for t in waits]
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol RefusedTakes{name}0 "))
    more = [ln for k, t in enumerate(waits[1:], 1) for ln in _refused_takes(f"{name}{k}", t)]
    out[head + 4:head + 4] = more + [
        f"symbol {name}{sign.title()} frames={len(waits)} autoplay=no" + "".join(
            f"\n  frame {f}\n    place _ {sym} x=0 y=0 noinput" for f, sym in enumerate(syms, 1))
        for sign, syms in (("waiting", words), ("refused", [f"RefusedTakes{name}{k}" for k in range(len(waits))]),
                           ("held", ["UnarmedHeld" + sym[len("UnarmedTakes"):].lstrip("0123456789_") for sym in words]))]
    for sign, sym in (("waiting", words[0]), ("refused", f"RefusedTakes{name}0")):
        at_s = next(j for j, ln in enumerate(out) if f"place {target}_{sign} {sym} " in ln)
        out[at_s] = out[at_s].replace(f"place {target}_{sign} {sym} ", f"place {target}_{sign} {name}{sign.title()} ")
    # In the waiting sign's place while the bag holds what the stage takes: to drag it there (the
    # kit's held sign of each, which the refusals' words bring about in held_signs).
    at_s = next(j for j, ln in enumerate(out) if f"place {target}_waiting {name}Waiting " in ln)
    out[at_s] += "\n" + next(part for part in out[at_s].split("\n") if f"{target}_waiting" in part).replace(
        f"{target}_waiting {name}Waiting", f"{target}_held {name}Held")


def card_takes(spec, view):
    """(places, items) of what `view` takes: a place for every socket of its sets and every drop
    rule, and the items that may go there, the drops' first (an item put in before the sockets
    fill), each once."""
    places, items = 0, []
    for d in spec.d["drops"]:
        if d["view"] == view:
            places += 1
            items += [i for i in d["items"] if i not in items]
    for t in spec.d["sockets"]:
        if t["view"] == view:
            places += len(t["sockets"])
            own = t["items"] or sorted({i for s in t["sockets"] for i in s["items"]})
            items += [i for i in own if i not in items]
    return places, items


def _clue_places(spec, flag, z, flags):
    """What shows the code of the lock on `z` under clue flag `flag`: its setters elsewhere, or,
    where the lock's own view sets it once other flags are set (the halves of a split code seen),
    the setters of those flags."""
    places = [f for f in flags.get(flag, []) if f[1] != z or f[0] == "open"]
    if places:
        return places
    for s in spec.d["views"].get(z, {}).get("sets", []):
        if s["flag"] == flag and s["when"]:
            for part in re.split(r"[&|]", s["when"]):
                places += [f for f in flags.get(part.strip().lstrip("!"), []) if f[1] != z]
    return places


def _target_of(spec, z, machines, sockets, drops):
    """The target a card draws for view z's lock, pad, socket sets or drops, or None."""
    if z in machines:
        p = machines[z]
        return ("lock", p["lock"]["wheels"]) if p["lock"] else ("taps", len(answer(p).split()))
    if z in sockets or z in drops:
        k, _ = card_takes(spec, z)
        order = z in sockets and z not in drops and all(first_free(t) for t in sockets[z])
        return (("order" if order else "sockets"), k) if z in sockets else ("drop", k)
    return None


def _from_source(spec, card, sources, machines, sockets, drops):
    """Turns a "put" card of one item into a "put_from" card where one of `sources`' views hands
    that item out (hint_cards')."""
    if card.kind != "put" or len(card.items) != 1:
        return
    item = card.items[0]
    if any(p["item"] == item for r in spec.d["views"].values() for p in r["pickUps"]):
        return
    view = next((p["view"] for p in spec.d["puzzles"].values() if item in p["rewards"] and p["view"] in sources), None)
    target = view and _target_of(spec, view, machines, sockets, drops)
    if target:
        card.kind, card.room, card.source, card.sign = "put_from", room_of(spec, view), target, sources[view]


def _card_of(spec, z, flags, machines, sockets, drops, skips, gates, every_room=True, item_rooms=False):
    room = room_of(spec, z)
    if z in skips:
        return HintCard("goal" if skips[z]["clueToggle"] else "board", room, target=("board", 0), view=z)
    if z in machines:
        p = machines[z]
        m = p["lock"] or p["taps"]
        # A pad's card draws one stone a press, as many as the code it asks for (not the pad's
        # buttons: twenty stones for an eight-press order say nothing of its length).
        k = m["wheels"] if p["lock"] else len(answer(p).split())
        target = ("lock" if p["lock"] else "taps", k)
        if not m["clue"]:
            return HintCard("wall", room, target=target, view=z)
        places = _clue_places(spec, m["clue"], z, flags)
        if not places:  # shown by the level's own code: where, the tables do not say
            return HintCard("find", room, target=target, view=z)
        how, view, name = places[0]
        item = _paper_item(spec, name) if how == "open" and not view else \
            next((e["item"] for e in spec.d["examine"] if e["view"] == view), None)
        if item:  # the code is in an item's own view: the room it is found in, not the lock's
            found = item_room(spec, item)
            if item_rooms and found:
                return HintCard("item_from", found, items=[item], target=target, view=z)
            return HintCard("item", found or room, items=[item], target=target, view=z)
        rooms = sorted({r for r in (room_of(spec, f[1]) for f in places) if r})
        if not rooms:
            return HintCard("find", room, target=target, view=z)
        return HintCard("order" if p["taps"] else "clue", rooms if len(rooms) > 1 else rooms[0], target=target,
                        view=z)
    if z in sockets or z in drops:
        k, items = card_takes(spec, z)
        rooms = sorted({r for r in (item_room(spec, i) for i in items) if r})
        # Items gathered from several rooms: each room is named, not the first item's alone.
        src = (rooms if len(rooms) > 1 else rooms[0]) if rooms and every_room else \
            next((r for r in (item_room(spec, i) for i in items) if r), None)
        # A view whose every place is a first-free set's hole: the card numbers the holes and its
        # words say each item fills the next free one, so a drop landing beside the pointer reads right.
        order = z in sockets and z not in drops and all(first_free(t) for t in sockets[z])
        kind = ("put_order" if order else "put") if src else ("put_order_here" if order else "put_here")
        # As many items as it takes: a target that takes two of four alike shows two.
        return HintCard(kind, src, items=items[:min(k, CARD_ITEMS)],
                        target=(("order" if order else "sockets"), k) if z in sockets else ("drop", k), view=z)
    if z in gates:
        return HintCard("gate", room_of(spec, gates[z]["puzzle"]), target=("gate", 0), view=z)
    lying = [p["item"] for p in spec.d["views"].get(z, {"pickUps": []})["pickUps"]]
    if lying:
        return HintCard("take", room, items=lying[:2], view=z)
    return HintCard("look", room, view=z)


def code_text(code):
    """A code as a hint card writes it, large: one-sign values in groups of three (or four) once
    there are more than six, so a pattern reads ("555 111 555 111"); longer values kept apart by
    middle dots, so a 12 is not read as a 1 and a 2 ("4 · 8 · 12 · 9")."""
    signs = code.split()
    if any(len(s) > 1 for s in signs):
        return " \u00b7 ".join(signs)
    if len(signs) <= 6:
        return " ".join(signs)
    size = 3 if len(signs) % 3 == 0 else 4
    return " ".join("".join(signs[i:i + size]) for i in range(0, len(signs), size))


def seen_beside(own, shown, edge=0):
    """(x of, y of, scale): where a point of a close-up's own view lies where another close-up's
    view shows that object at its edge, from the object's box in its own view (`own`) and in the
    other (`shown`): a box the stage's edge cuts (within `edge` px of it) is matched by its other
    side and its uncut length. None where the stage cuts it both ways."""
    bx, by, bw, bh = own
    nx, ny, nw, nh = shown
    left, top = nx <= edge, ny <= edge
    cut_x, cut_y = left or nx + nw >= 800 - edge, top or ny + nh >= 480 - edge
    if cut_x and cut_y:
        return None
    k = nh / bh if cut_x else nw / bw
    fx = (lambda x: nx + nw - (bx + bw - x) * k) if left else (lambda x: nx + (x - bx) * k)
    fy = (lambda y: ny + nh - (by + bh - y) * k) if top else (lambda y: ny + (y - by) * k)
    return fx, fy, k


# An item no place takes says so where it is found (players carried such items to the end,
# looking for their use), in the 17 languages.
KEEPSAKE_WORDS = [
    "A keepsake: take it along, no place needs it.",
    "تذكار: خذه معك، لا يحتاجه أي مكان.",
    "Et minde: tag det med, intet sted skal bruge det.",
    "Un souvenir : emportez-le, aucun endroit n'en a besoin.",
    "Ein Andenken: nimm es mit, kein Ort braucht es.",
    "Ένα ενθύμιο: πάρ' το μαζί σου, κανένα σημείο δεν το χρειάζεται.",
    "Un ricordo: portalo con te, nessun posto ne ha bisogno.",
    "記念の品：持っていこう。どこにも使わない。",
    "기념품: 가져가세요. 쓰이는 곳은 없습니다.",
    "Cenderamata: bawalah, tiada tempat yang memerlukannya.",
    "Pamiątka: weź ją, żadne miejsce jej nie potrzebuje.",
    "Uma lembrança: leve-a, nenhum lugar precisa dela.",
    "Сувенир: возьмите его с собой, он нигде не нужен.",
    "Un recuerdo: llévalo, ningún lugar lo necesita.",
    "Ett minne: ta med det, ingen plats behöver det.",
    "Bir hatıra: yanına al, hiçbir yerde gerekmez.",
    "Một vật kỷ niệm: hãy mang theo, không nơi nào cần đến nó."]


# The room a keepsake plate gives its item's picture, left of the words.
KEEPSAKE_ITEM_W = 44


def keepsake_plate(w, sym, item, words_w):
    """The symbol `sym`: the keepsake words (the level's KeepsakeWords, `words_w` wide) on a
    gold-rimmed plate with the picture of item `item` at their left, so they name the item they
    are about: beside two stones, the words alone said nothing of which one no place needed.
    The plate is words_w + KEEPSAKE_ITEM_W wide and 48 high."""
    w(f"symbol {sym} autoplay=no shape=rect w={words_w + KEEPSAKE_ITEM_W} h=48 radius=8 fill=#2B2116 alpha=0.88 "
      "line=#D8AE48 linewidth=2")
    w(f"  place _ Item frame={item} stop x=4 y=4 sx=0.9 sy=0.9 noinput")
    w(f"  place words KeepsakeWords x={KEEPSAKE_ITEM_W - 6} y=2 noinput")


# A hint card is 300 by 200: its picture over the upper 130 pixels, its words on a plate under it.
HINT_CARD = "shape=rect w=300 h=200 radius=12 fill=#3A2E22 shade=#241B12 line=#C9A04A linewidth=2"
HINT_WORDS = "shape=rect w=284 h=58 radius=6 fill=#241B12 alpha=0.8"
_ARROW = "points=0,9;26,9;26,0;44,16;26,32;26,23;0,23 fill=#D8AE48 line=#9A6A2C linewidth=1"


# The most items a card draws: a target that takes more shows them all, smaller (eight: a board of
# eight places is drawn whole).
CARD_ITEMS = 8
# The most wheels or stones a lock's or pad's card draws.
CARD_SIGNS = 12


def _card_items(w, items, icon, x, y, marks=None):
    """Up to four item icons, each on a dark ring, two to a row from (x, y); five or six smaller,
    three to a row; seven or eight smaller still, four to a row, so a card shows every item its
    target takes. `marks` as item_frames'."""
    marks = marks or {}
    # (per row, ring, pitch across, pitch down, icon's scale, where the rings start, where a mark
    # sits on its ring) by how many.
    per, ring, dx, dy, k, x0, mark = (4, 24, 25, 28, 0.5, x, (13, 13)) if len(items) > 6 else \
        (3, 34, 36, 38, 0.7, x - 8, (18, 18)) if len(items) > 4 else (2, 48, 50, 52, 1, x, (29, 30))
    inset = round((ring - 40 * k) / 2)
    for i, f in enumerate(items[:CARD_ITEMS]):
        ix, iy = x0 + dx * (i % per), y + dy * (i // per)
        w(f"    shape _ ellipse x={ix} y={iy} w={ring} h={ring} fill=#141821 line=#D8AE48 linewidth=2 noinput")
        scale = f" sx={k} sy={k}" if k != 1 else ""
        w(f"    place _ {icon(f)} x={ix + inset} y={iy + inset}{scale} noinput")
        if f in marks:
            marks[f](w, ix + mark[0], iy + mark[1])


# The small arrow from each item of a pairs card onto its own place: one per place the card draws.
PAIR_ARROW = "points=0,5;14,5;14,0;24,9;14,18;14,13;0,13 fill=#D8AE48"


def _card_pairs(w, pairs, icon, marks=None):
    """Two items side by side, each with a small arrow onto its own target's symbol, scaled into
    the half of the card it stands in, so neither reads as going where the other does."""
    half = 300 // len(pairs[:2])
    for i, (item, (sym, tw, th)) in enumerate(pairs[:2]):
        x = half * i
        _card_items(w, [item], icon, x + 6, 41, marks)
        w(f"    shape _ poly x={x + 56} y=57 {PAIR_ARROW} noinput")
        k = min((half - 92) / tw, 116 / th)
        w(f"    place _ {sym} x={round(x + 84 + (half - 92 - tw * k) / 2)} y={round(66 - th * k / 2)} "
          f"sx={k:.3f} sy={k:.3f} noinput")


def _card_holes(w, kind, holes, x, y, hole):
    """The holes at `holes` ([(x, y)] as the target lays them) scaled into the card's 110 x 80
    plate from (x, y), their middle on its middle; numbered in their order for an "order" set."""
    d = 22
    xs, ys = [p[0] for p in holes], [p[1] for p in holes]
    span_x, span_y = (max(xs) - min(xs)) or 1, (max(ys) - min(ys)) or 1
    k = min((110 - d - 8) / span_x, (80 - d - 8) / span_y)
    mx, my = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    for i, (hx, hy) in enumerate(holes):
        cx, cy = round(x + 55 + (hx - mx) * k - d / 2), round(y + 40 + (hy - my) * k - d / 2)
        w(f"    shape _ ellipse x={cx} y={cy} w={d} h={d} fill={hole} line=#D8AE48 linewidth=2 noinput")
        if kind == "order":
            w(f"    text _ x={cx} y={cy + d // 2 - 9} w={d} h=18 size=14 bold align=center colour=#F4E6C0 noinput "
              f"\"{i + 1}\"")


def _card_target(w, target, x, y, one_row=False, hole="#2E2820", holes=()):
    """A small drawing of what the hint is about, 110 by 80 from (x, y): a socket plate with its
    holes, a target's recess, a lock's wheels, a pad's stones, a board's tiles, a door, or a
    level's own picture of it. `one_row`: a socket plate's holes in one row, as the target lays them;
    `hole`: their colour (a place drawn holding the item, not one to fill, draws them otherwise);
    `holes`: where the target lays its holes (HintCard.holes), drawn so."""
    kind, k = target
    w(f"    shape _ rect x={x} y={y} w=110 h=80 {PANEL} noinput")
    if kind in ("sockets", "drop", "order") and holes:
        _card_holes(w, kind, holes, x, y, hole)
    elif kind in ("sockets", "drop", "order"):
        # Every socket the target has, smaller past two and in two rows past four (or, for a row,
        # as small as one row of them takes), so the card counts them right and lays them as the
        # target does; a first-free set's ("order") numbered in the order they fill.
        n = max(1, min(k, CARD_ITEMS))
        d = 30 if n <= 2 else 22 if n <= 4 or not one_row else min(22, 104 // n - 4)
        per = n if n <= 4 or one_row else (n + 1) // 2
        for i in range(n):
            row, col = divmod(i, per)
            count = min(per, n - row * per)
            x0 = x + 55 - (count * (d + 4)) // 2 + 2
            cy = y + 40 - d // 2 if n <= per else y + 40 - d - 2 + (d + 4) * row
            w(f"    shape _ ellipse x={x0 + (d + 4) * col} y={cy} w={d} h={d} fill={hole} "
              "line=#D8AE48 linewidth=2 noinput")
            if kind == "order":
                w(f"    text _ x={x0 + (d + 4) * col} y={cy + d // 2 - 9} w={d} h=18 size=14 bold align=center "
                  f"colour=#F4E6C0 noinput \"{i + 1}\"")
    elif kind in ("lock", "taps"):
        # Every wheel or stone the code takes, narrower past six: a card of six stones for an
        # eight-press code sends the player looking for a shorter one.
        n = max(1, min(k, CARD_SIGNS))
        pitch = min(16, 104 // n)
        x0 = x + 55 - (n * pitch) // 2 + 1
        for i in range(n):
            shape = "rect radius=3" if kind == "lock" else "ellipse"
            w(f"    shape _ {shape} x={x0 + pitch * i} y={y + 28} w={pitch - 2} h=24 fill=#D8AE48 shade=#9A6A2C "
              "line=#4A2E18 linewidth=1 noinput")
    elif kind == "board":
        for r in range(3):
            for c in range(3):
                w(f"    shape _ rect x={x + 22 + 22 * c} y={y + 8 + 22 * r} w=20 h=20 radius=3 "
                  f"fill={TILE_COLOURS[(r * 3 + c) % len(TILE_COLOURS)]} noinput")
    elif kind == "gate":
        w(f"    shape _ rect x={x + 30} y={y + 10} w=50 h=64 radius=20 fill=#4A2E18 line=#D8AE48 linewidth=2 noinput")
        w(f"    shape _ ellipse x={x + 66} y={y + 42} w=8 h=8 fill=#D8AE48 noinput")
    elif kind == "picture":
        # A target no hollow stands for (a figure the item is given to): the level's own drawing of
        # it, (symbol, its width, its height), at its first frame.
        sym, pw, ph = k
        s = min(100 / pw, 72 / ph)
        w(f"    place _ {sym} x={round(x + 55 - pw * s / 2)} y={round(y + 40 - ph * s / 2)} sx={s:.3f} sy={s:.3f} "
          "noinput nochildinput")


def _card_clue(w, x, y):
    """The clue drawn small: a sheet with lines of marks on it."""
    w(f"    shape _ rect x={x} y={y} w=74 h=80 radius=6 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2 noinput")
    for i in range(4):
        w(f"    shape _ rect x={x + 12} y={y + 14 + 15 * i} w={50 - 10 * (i % 2)} h=5 radius=2 fill=#2B2116 noinput")


def _card_lens(w, x, y, glass=True):
    """A lens: look closer, look around. `glass` False: its rim alone, so what it stands over keeps
    its own colours."""
    fill = "fill=#7FD8F0 alpha=0.35" if glass else "fill=#000000 alpha=0"
    w(f"    shape _ ellipse x={x} y={y} w=56 h=56 {fill} line=#D8AE48 linewidth=5 noinput")
    w(f"    shape _ poly x={x + 46} y={y + 46} points=0,6;6,0;34,28;28,34 fill=#9A6A2C noinput")


def split_mark(w, x, y, d=30, indent="    ", suffix=""):
    """The mark that the pieces of a split code share with the lock they open: a flat gold-edged
    diamond with a smaller one inside, `d` wide from (x, y). Drawn beside each piece and on the
    lock, it tells a player which pieces belong to which lock. A round shaded disc there read as a
    small thing lying in its ring, to be picked up."""
    h, r = d // 2, round(d * 0.25)
    w(f"{indent}shape _ poly x={x} y={y} points={h},0;{d},{h};{h},{d};0,{h} fill=#2B2116 line=#F0D080 linewidth=2 "
      f"noinput{suffix}")
    w(f"{indent}shape _ poly x={x + r} y={y + r} points={h - r},0;{d - 2 * r},{h - r};{h - r},{d - 2 * r};0,{h - r} "
      f"fill=#D8AE48 noinput{suffix}")


def _card_plates(w, plates, x, y):
    """The pieces of a split code on small plates, two to a row from (x, y), each with its mark."""
    for i, text in enumerate(plates[:4]):
        px, py = x + 84 * (i % 2), y + 40 * (i // 2)
        w(f"    shape _ rect x={px} y={py} w=80 h=34 {GOAL_LOOK} noinput")
        split_mark(w, px + 3, py + 8, 18)
        w(f"    text _ x={px + 22} y={py + 7} w=56 h=20 size=14 bold align=center colour=#2B2116 noinput \"{text}\"")


def _card_keys(w, keys):
    """A pad of rows by columns keys, those of the order drawn gold with their place in it."""
    rows, cols, order = keys
    kw = min(40, 264 // cols)
    x0, y0 = 150 - (kw * cols) // 2, 66 - (38 * rows) // 2
    for k in range(rows * cols):
        x, y = x0 + kw * (k % cols), y0 + 38 * (k // cols)
        at = order.index(k + 1) + 1 if k + 1 in order else 0
        fill = "fill=#D8AE48 shade=#9A6A2C line=#F0D080" if at else "fill=#6B6152 shade=#4A4136 line=#2E2820"
        w(f"    shape _ ellipse x={x + 2} y={y + 2} w={kw - 4} h=34 {fill} linewidth=2 noinput")
        if at:
            w(f"    text _ x={x} y={y + 8} w={kw} h=20 size=16 bold align=center colour=#2B2116 noinput \"{at}\"")


def turn_rows_plan(board, cols):
    """A turn board (`board` as the description gives it: start, goal, groups of places from 1,
    each turned one place on, g[0] to g[1] ...) solved band by band: the top row with the groups
    whose top row is the first, then each next row with the groups starting there, the last two
    rows together. [(rows fixed (0-based), presses)] for each band, or None where a band cannot
    be fixed by its own groups (then the plan would send a player wrong)."""
    from collections import deque
    goal, groups = list(board["goal"]), board["groups"]
    rows = len(goal) // cols

    def turned(st, g):
        st = list(st)
        last = st[g[-1] - 1]
        for i in range(len(g) - 1, 0, -1):
            st[g[i] - 1] = st[g[i - 1] - 1]
        st[g[0] - 1] = last
        return tuple(st)

    state, plan = tuple(board["start"]), []
    for r in range(rows - 1):
        band = list(range(r, r + 1)) if r < rows - 2 else [r, r + 1]
        own = [(k, g) for k, g in enumerate(groups, 1) if min((p - 1) // cols for p in g) == r]
        cells = [c for row in band for c in range(row * cols, (row + 1) * cols)]
        prev, queue = {state: None}, deque([state])
        while queue:
            st = queue.popleft()
            if all(st[c] == goal[c] for c in cells):
                break
            for k, g in own:
                n = turned(st, g)
                if n not in prev:
                    prev[n] = (st, k)
                    queue.append(n)
        else:
            return None
        presses = []
        while prev[st]:
            st, k = prev[st]
            presses.append(k)
        presses.reverse()
        for k in presses:
            state = turned(state, groups[k - 1])
        plan.append((band, presses))
    return plan


def _card_turn_rows(w, plan, rows, cols):
    """A turn board's card: one small map of the board per band of turn_rows_plan, the band's rows
    lit, left to right in the order they are fixed, an arrow between each two."""
    cell = 10
    mw, _ = group_map_size(rows, cols, cell)
    gap = (272 - len(plan) * mw) // max(1, len(plan) - 1) if len(plan) > 1 else 0
    for i, (band, _presses) in enumerate(plan):
        x = 14 + i * (mw + gap)
        group_map(w, x, 40, rows, cols, {row * cols + c + 1 for row in band for c in range(cols)}, cell=cell,
                  indent="    ")
        if i + 1 < len(plan):
            w(f"    shape _ poly x={x + mw + (gap - 24) // 2} y=55 points=0,6;14,6;14,0;24,10;14,20;14,14;0,14 "
              "fill=#D8AE48 noinput")


def _card_picture(w, card, icon, toggle=None, marks=None):
    """What frame `card` draws over the upper part of the card; `toggle` is the symbol of the
    level's goal toggle, drawn on a goal card as it stands on the board (a gold "?" disc when
    the level gives none); `marks` as item_frames'."""
    kind, t = card.kind, card.target
    if kind == "turn_rows":
        _card_turn_rows(w, card.plan, card.rows, card.cols)
        return
    if card.keys:
        _card_keys(w, card.keys)
        return
    if card.pairs:
        _card_pairs(w, card.pairs, icon, marks)
        return
    if card.onto:
        # The item on its dark ring, the one laid on it drawn over its lower half.
        item, laid = card.onto
        _card_items(w, [item], icon, 35, 41, marks)
        w(f"    place _ {icon(laid)} x=57 y=63 noinput")
        if laid in (marks or {}):
            marks[laid](w, 82, 89)
        w(f"    shape _ poly x=116 y=49 {_ARROW} noinput")
        _card_target(w, card.target, 172, 25)
        return
    if card.plates:
        _card_plates(w, card.plates, 10, 24)
        w(f"    shape _ poly x=180 y=49 {_ARROW} noinput")
        split_mark(w, 230, 32, 60)
        return
    if kind == "put_from":
        # The place the item comes out of, its sign on its corner, the item over its middle; its
        # holes are filled, not ones to fill.
        _card_target(w, card.source, 4, 25, hole="#6B6152")
        if card.sign:
            w(f"    shape _ rect x=6 y=27 w=30 h=30 {PANEL} noinput")
            room_sign(w, card.sign, 9, 30, 24)
        _card_items(w, card.items, icon, 35, 41, marks)
        w(f"    shape _ poly x=116 y=49 {_ARROW} noinput")
        _card_target(w, t, 172, 25, card.row, holes=card.holes)
        return
    if kind in ("put", "put_here", "put_order", "put_order_here", "put_pairs", "take"):
        n = min(len(card.items), 4) or 1
        if kind == "take":
            _card_items(w, card.items, icon, 150 - 25 * min(n, 2), 10 if n <= 2 else 4)
            w(f"    shape _ poly x=128 y=76 points=9,0;23,0;23,26;32,26;16,44;0,26;9,26 fill=#D8AE48 noinput")
            return
        _card_items(w, card.items, icon, 10 + (25 if n == 1 else 0), 41 if n <= 2 else 14, marks)
        w(f"    shape _ poly x=116 y=49 {_ARROW} noinput")
        _card_target(w, t, 172, 25, card.row, holes=card.holes)
    elif kind in ("clue", "order", "wall"):
        _card_clue(w, 24, 25)
        w(f"    shape _ poly x=114 y=49 {_ARROW} noinput")
        _card_target(w, t, 170, 25)
        if card.sign:
            # The pair's sign on the clue's corner and on the lock's, as both bear it in the room.
            for x in (78, 252):
                w(f"    shape _ rect x={x} y=10 w=40 h=40 {PANEL} noinput")
                room_sign(w, card.sign, x + 6, 16, 28)
    elif kind in ("item", "item_from"):
        _card_items(w, card.items, icon, 30, 41, marks if card.clear else None)
        _card_lens(w, 26, 37, glass=not card.clear)
        w(f"    shape _ poly x=114 y=49 {_ARROW} noinput")
        _card_target(w, t, 170, 25)
    elif kind == "item_tool":
        # The item looked at, the one dragged onto it with a small arrow in between, and on to
        # the lock: items = [looked at, dragged].
        looked, tool = card.items[:2]
        _card_items(w, [tool], icon, 4, 41, marks)
        w(f"    shape _ poly x=54 y=56 {PAIR_ARROW} noinput")
        _card_items(w, [looked], icon, 80, 41, marks)
        w(f"    shape _ poly x=132 y=49 {_ARROW} noinput")
        _card_target(w, t, 182, 25)
    elif kind == "code":
        w(f"    shape _ rect x=14 y=14 w=272 h=104 radius=8 fill=#E9DCB5 shade=#C8B888 line=#6A5336 linewidth=2 noinput")
        size = max(14, min(30, 2600 // (6 * len(card.code))))  # a bold digit is about 0.6 of its size wide
        w(f"    text _ x=20 y={66 - size // 2 - 4} w=260 h={size + 10} size={size} bold align=center colour=#2B2116 "
          f"noinput \"{card.code}\"")
    elif kind in ("goal", "board"):
        if card.board:
            # A fourth entry gives the room its picture may take, for a board whose cells and numbers
            # must read on the card (a long track); else it stands small beside the card's words.
            sym, bw, bh = card.board[:3]
            aw, ah = card.board[3] if len(card.board) > 3 else (110, 96)
            k = min(aw / bw, ah / bh)
            w(f"    place _ {sym} x={round(150 - bw * k / 2) - (30 if kind == 'goal' else 0)} "
              f"y={round(66 - bh * k / 2)} sx={k:.3f} sy={k:.3f} noinput")
        else:
            _card_target(w, ("board", 0), 95, 20)
        if kind == "goal" and toggle:
            w(f"    place _ {toggle} x=214 y=38 noinput")
        elif kind == "goal":
            w("    shape _ ellipse x=214 y=38 w=44 h=44 fill=#D8AE48 shade=#9A6A2C line=#F0D080 linewidth=1 noinput")
            w("    text _ x=214 y=48 w=44 h=24 size=18 bold align=center colour=#2B2116 noinput \"?\"")
    elif kind in ("gate", "gate_beside"):
        _card_target(w, ("board", 0), 24, 25)
        w(f"    shape _ poly x=128 y=49 {_ARROW} noinput")
        _card_target(w, ("gate", 0), 176, 25)
    else:
        _card_lens(w, 100, 30)
        if t:
            _card_target(w, t, 170, 25)


def hint_pics(w, cards, frames, icon, look=HINT_CARD, words=HINT_WORDS, toggle=None, marks=None):
    """The hint panel `HintPics` of `frames` frames: on frame NN hint NN's card (`cards`, from
    hint_cards; `icon(item)` names an item's icon), with its words as that frame's own translated
    clip `mcTranslationText` (symbol HintWordNN, worded by hint_captions). A frame no hint shows
    stays the bare card. `toggle` and `marks` as _card_picture's."""
    for h in sorted(cards):
        w(f"symbol HintWord{h} languages autoplay=no {words}")
    w(f"symbol HintPics frames={frames} autoplay=no {look}")
    for h in sorted(cards):
        w(f"  frame {h}")
        _card_picture(w, cards[h], icon, toggle, marks)
        w(f"    place mcTranslationText HintWord{h} x=8 y=136 noinput")


def hint_captions(cards):
    """{caption key: 17 texts} of the hint cards' words, one symbol per hint."""
    return {f"HintWord{h}": c.words() for h, c in sorted(cards.items())}


def hint_panel(spec, caps, icons, frames=None, overrides=None, toggle=None, marks=None, every_room=True,
               item_rooms=False, shown=None, sources=None):
    """A generator's hint panel at once: (the writer of HintPics for play_symbols' `hints` or a
    direct call, its captions {key: 17 texts}); `icons[caps[item]]` is an item's icon, `frames`
    the panel's frame count (at least the highest hint); `toggle` the symbol of the boards' goal
    toggle, written before HintPics, which the goal cards show; `marks` the items' own marks
    (item_frames'), drawn on the items the cards show; `every_room`, `item_rooms`, `shown` and
    `sources` as hint_cards'."""
    cards = hint_cards(spec, overrides, every_room, item_rooms, shown, sources)
    on_item_view(spec, cards, lambda f: icons[caps[f]])
    count = max([frames or 0] + list(cards))
    pics = partial(hint_pics, cards=cards, frames=count, icon=lambda f: icons[caps[f]], toggle=toggle, marks=marks)
    return pics, hint_captions(cards)


def on_item_view(spec, cards, icon):
    """The cards (hint_cards') of an item put onto an item looked at up close draw that item as the
    place it goes (`icon(item)` its icon), with an arrow onto it: a room's hollow beside the words
    naming the room the item lies in reads as a place in that room, and the player looks there.
    A card the level drew its own way is left as it is."""
    looked = {e["view"]: e["item"] for e in spec["examine"]}
    for card in cards.values():
        if card.view in looked and card.kind in ("put", "put_here") and len(card.items) == 1 and \
                not (card.pairs or card.onto or card.plates or card.keys or card.board):
            card.pairs = [(card.items[0], (icon(looked[card.view]), 40, 40))]


def bag_recipes(spec):
    """{item: (what goes in, what comes out)} of every item put together with others in the bag:
    an examined item whose view takes items (its drops and sockets) and hands out what it makes
    (its clips' rewards). A level names each such item where the player finds it or in its
    instructions, or its player never learns that items combine."""
    views = {e["view"]: e["item"] for e in spec["examine"]}
    takes, gives = {}, {}
    for d in spec["drops"]:
        if d["view"] in views:
            takes.setdefault(d["view"], []).extend(d["items"])
    for t in spec["sockets"]:
        if t["view"] in views:
            takes.setdefault(t["view"], []).extend(f for s in t["sockets"] for f in s["items"] or t["items"])
    for p in spec["puzzles"].values():
        if p["view"] in views:
            gives.setdefault(p["view"], []).extend(p["rewards"])
    return {views[v]: (sorted(set(items)), sorted(set(gives.get(v, [])))) for v, items in takes.items()}


def hint_worded(hint_words, kept, texts):
    """caption_blocks.worded with the hint cards' words (hint_panel's) over the kept captions, the
    panel's old shared caption left out."""
    import caption_blocks
    return caption_blocks.worded(caption_blocks.without_hint_panel(kept), {**texts, **hint_words, **HELD_TEXTS})


# ---- Rendered rooms: the pictures packages/render made of a level (packages/levelNN/art), carried
# in its package and placed where the render says its objects lie (the manifest's boxes). What
# moves stays the engine's, drawn over them: wheels, stones, board pieces, items, words.


# A rendered object's clip is laid out this many units wide, whatever its box: so the kit's
# writers that draw in a clip's panel (way_opening, the goal plates) find the panel they expect,
# and the clip, scaled onto the object's box, lies on the object in every view that shows it.
RENDER_UNITS = 300

# Where each prop's face lies in its rendered box, as packages/render/props.py builds it: the
# prop's extent left and right of its middle and the height its box's foot stands at (metres).
# A view looks square at what it shows, so the box maps metres to pixels alike across and down.
RENDER_EXTENT = {"panel": (-0.73, 0.73, 1.28), "seal": (-0.675, 0.675, 1.05), "winch": (-0.72, 0.70, 0.0),
                 "lever": (-0.375, 0.375, 0.75), "niche": (-0.55, 0.55, 1.0), "shelf": (-0.75, 0.75, 0.0),
                 "door": (-0.85, 0.85, 0.0), "chest": (-0.55, 0.55, 0.0), "pedestal": (-0.35, 0.35, 0.0)}


# Where on each prop a clip's 300 x 220 layout is laid (its wheels, sockets, keys, clue plates and
# what it hands out): the middle's height and the width and height, metres, of the face it covers
# (levels 1 and 9).
RENDER_FACE = {"panel": (1.85, 1.1, 0.8), "chest": (0.42, 0.95, 0.62), "seal": (1.725, 1.0, 0.74),
               "niche": (1.6, 0.8, 0.6), "pedestal": (0.78, 0.62, 0.46), "shelf": (1.2, 1.3, 0.95),
               "winch": (0.8, 1.1, 0.7), "door": (1.3, 1.0, 1.2)}
# The height of the slots a code lock's wheels stand in, as render/props.py cuts them: across a
# chest's front under its catch (render/plan.py's chest 0.8 m high), across a panel's middle.
RENDER_SLOTS_AT = {"chest": 0.8 * 0.62 * 0.42, "panel": 1.85}
# The same faces as levels 6 and 10 lay their layouts on (RenderedClips.laid_on): a pedestal's
# lower, a door's and a winch's taller, and a lever's, which those levels lay clues on; a code
# chest's wheels across its front, under its catch; where what an object hands out or holds lies.
RENDER_FACES = {**RENDER_FACE, "pedestal": (0.72, 0.62, 0.46), "door": (1.3, 1.1, 1.0), "lever": (1.4, 0.6, 0.8),
                "winch": (0.5, 1.3, 0.7)}
RENDER_CHEST_WHEELS = RENDER_SLOTS_AT["chest"]
RENDER_ITEMS_AT = {"chest": 0.8 * 0.55, "pedestal": 1.1 + 0.02}


def render_manifest(level, root="."):
    """{picture: entry} of level `level`'s renders, as its committed manifest lists them."""
    with open(os.path.join(root, "packages", f"level{level:02d}", "art", "manifest.json"), encoding="utf-8") as f:
        return json.load(f)["pictures"]


def render_picture(name):
    """The package's name of render `name` ("main1.zoom3.open" -> R_main1_zoom3_open)."""
    return "R_" + name.replace(".", "_")


# The package's format of a render by its file's ending: backgrounds JPEG, layers WebP with alpha.
RENDER_FORMATS = {".jpg": "jpeg", ".png": "png", ".webp": "webp"}


def render_format(file):
    """The package's name of the format of render file `file` (its bytes' own)."""
    return RENDER_FORMATS[os.path.splitext(file)[1]]


def render_pictures(level, root="."):
    """The package's `picture` lines of every render of the level, its bytes as base64."""
    lines = []
    art = os.path.join(root, "packages", f"level{level:02d}", "art")
    for name, entry in sorted(render_manifest(level, root).items()):
        with open(os.path.join(art, entry["file"]), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        lines.append(f"picture {render_picture(name)} {render_format(entry['file'])}")
        lines += ["  " + data[i:i + 76] for i in range(0, len(data), 76)]
    return lines


def render_background(w, view, name=None, extra="", indent="    "):
    """View `view`'s rendered background over the whole stage, taking no press."""
    w(f"{indent}shape {name or '_'} picture picture={render_picture(view)} x=0 y=0 w=800 h=480 noinput{extra}")


def render_clip_at(box):
    """(x, y, scale, height in units) of a clip laid out RENDER_UNITS wide and scaled onto `box`."""
    x, y, bw, bh = box
    k = bw / RENDER_UNITS
    return x, y, k, round(bh / k)


def render_layer(w, layers, name, box, extra="", indent="  "):
    """The layer `name` (its entry in `layers`, the manifest) in a clip placed on `box` by
    render_clip_at: where the render put it on the stage, whatever the clip's scale."""
    x0, y0, k, _ = render_clip_at(box)
    (x, y), (pw, ph) = layers[name]["at"], layers[name]["size"]
    w(f"{indent}shape _ picture picture={render_picture(name)} x={(x - x0) / k:.1f} y={(y - y0) / k:.1f} "
      f"w={pw / k:.1f} h={ph / k:.1f} noinput{extra}")


def render_face(box, prop, x, z):
    """Where the point `x` metres right of prop `prop`'s middle and `z` metres up (as props.py
    builds it) lies in units of a clip placed on the prop's rendered `box` (render_clip_at)."""
    left, right, foot = RENDER_EXTENT[prop]
    _, _, k, high = render_clip_at(box)
    per = RENDER_UNITS / (right - left)
    return round((x - left) * per, 1), round(high - (z - foot) * per, 1)


def render_beside(box, wide, high, low=True, bottom=414):
    """Where a thing `wide` x `high` stands beside an object lying at `box` in its close-up: to its
    right where that keeps clear of the strip, else to its left; level with the object's foot
    (`low`) or its top, never below `bottom` (the close-up's Back and hint buttons)."""
    x, y, bw, bh = box
    bx = x + bw + 14 if x + bw + 14 + wide < 722 else max(4, x - 14 - wide)
    return round(bx), round(max(48, min(y + bh - high if low else y, bottom - high)))


def render_under(box, wide, high, over=False, bottom=440):
    """Where a thing `wide` x `high` stands under an object lying at `box` in its close-up (over it
    with `over`), clear of the play bar, the strip and, above `bottom`, the back button."""
    x, y, bw, bh = box
    ux = max(100, min(round(x + bw / 2 - wide / 2), 722 - wide))
    uy = max(46, round(y - high - 6)) if over else min(round(y + bh + 6), bottom - high)
    return ux, uy


# The sign that an item has done its work and leaves the bag (the engine's `used_up`, its picture
# `item` put on the item's frame), for each view it is used up on: items that went with no word
# were taken for lost.
USED_UP = ("UsedUpWords", 360, 30)


def used_up_symbol(w):
    """The symbol of the used-up sign (its words: used_up_words), the item's picture on its left."""
    word_symbol(w, *USED_UP, "radius=6 fill=#2B2116 alpha=0.94")
    k = (SIGN_ITEM - 4) / 46
    w(f"  shape _ rect x={-SIGN_ITEM - 4} y={(USED_UP[2] - SIGN_ITEM) // 2} w={SIGN_ITEM} "
      f"h={SIGN_ITEM} radius=6 fill=#2B2116 line=#D8AE48 linewidth=2 noinput")
    w(f"  place item Slot frame=1 stop x={-SIGN_ITEM - 2} y={(USED_UP[2] - SIGN_ITEM) // 2 + 2} "
      f"sx={k:.3f} sy={k:.3f} noinput")


def used_up_words():
    """{caption key: its 17 texts} of the used-up sign, for a level's caption table."""
    import caption_blocks
    return {USED_UP[0]: caption_blocks.USED_UP}


def place_used_up(out, at, x=220):
    """The used-up sign, hidden, last on each frame of `at` ((frame label, y) pairs), over all
    that frame draws."""
    for frame, y in at:
        start = next(i for i, ln in enumerate(out) if ln == f"  frame {frame}")
        end = start + 1
        while end < len(out) and not re.match(r"^\s*(frame|symbol) ", out[end]) and out[end].strip():
            end += 1
        out.insert(end, f"    place used_up {USED_UP[0]} x={x} y={y} hidden noinput")


# The sign of an item view whose item takes another laid onto it there (the engine's
# `<view>_onto`): the item it goes onto beside the words (caption_blocks.ONTO_WORDS), shown where
# the other item is let go anywhere else and refused.
ONTO = (360, 50)


def onto_item_symbol(w, item):
    """The symbol `OntoItem<item>` of the sign that an item goes onto item `item` in the bag."""
    w(f"symbol OntoItem{item} languages tag=Word autoplay=no shape=rect w={ONTO[0]} h={ONTO[1]} radius=6 "
      "fill=#2B2116 alpha=0.94")
    sign_item(w, item, h=ONTO[1])


def place_onto_item(out, level, view, item, span):
    """Item view `view`'s onto sign (onto_item_symbol's for its `item`), hidden over the level
    timeline's frames `span` ("first..last"), ahead of the strip there; the engine moves it where
    the refused item is let go."""
    at = next(i for i, ln in enumerate(out) if ln == f"  span {span}")
    head = next(i for i, ln in enumerate(out) if ln.startswith(f"symbol Level{level} "))
    assert at > head, f"no span {span} on Level{level}"
    out.insert(at + 1, f"    place {view}_onto OntoItem{item} x={400 - ONTO[0] // 2} y=200 hidden noinput")


# The sign of a place that holds nothing and takes nothing, at a tap on it or a drop there: such a
# place met a tap with nothing, and players went on trying it as a slot still to fill.
NOTHING_HERE = ("NothingHere", 360, 30)


def nothing_here_symbol(w):
    """The symbol of the sign nothing_here places (its words: nothing_here_words)."""
    word_symbol(w, *NOTHING_HERE, "radius=6 fill=#2B2116 alpha=0.85")


def nothing_here_words():
    """{caption key: its 17 texts} of the sign nothing_here places, for a level's caption table."""
    import caption_blocks
    return {NOTHING_HERE[0]: caption_blocks.NOTHING_HERE}


def nothing_here(w, name, box, signs=("waiting",), spot=True, bottom=414, indent="    ", words=NOTHING_HERE):
    """Place `name` lying at `box` (x, y, w, h) holds nothing and takes nothing: with `spot`, its
    hot-spot over it (drawn by the render, so clear); under it, its sign as each of `signs`
    (<name>_waiting, shown at a tap; <name>_refused, at a drop), hidden, clear of the strip and,
    above `bottom`, the back button. `words`: the sign's (sym, w, h), a level's own where it says
    more than that nothing is there (which place a thing tried there is for)."""
    x, y, bw, bh = box
    if spot:
        w(f"{indent}place {name} Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0")
    nx, ny = render_under(box, *words[1:], bottom=bottom)
    _NOTHING_HERE_SIGNS.add(words[0])
    for sign in signs:
        w(f"{indent}place {name}_{sign} {words[0]} x={nx} y={ny} hidden noinput")


# The symbols of the signs nothing_here placed while this package was written.
_NOTHING_HERE_SIGNS = set()


def gate_board_slots(spec):
    """{board view: ("slots", room, items)} of every board played through a gate that tests it once
    its socket set is in (a gate with a test label): the wait of the sign a tap on the board's spot,
    hidden in the gate's room, shows while the set is not all in, naming that room and the items of
    the set's sockets (board_idle)."""
    targets = spec.sockets()
    return {g["puzzle"]: ("slots", room_of(spec, g["view"]), tuple(s["items"][0] for s in targets[n]["sockets"]))
            for n, g in spec.gates().items() if g["testLabel"] and n in targets}


# The sign of a thing drawn in a room only to dress it (a jar, a fallen disc), shown at a tap on it:
# tapped, it answered nothing and was taken for a place still to be found out.
DECORATION = ("OnlyDecoration", 360, 30)


def decoration_symbol(w):
    """The symbol of the sign decoration places (its words: decoration_words)."""
    word_symbol(w, *DECORATION, "radius=6 fill=#2B2116 alpha=0.85")


def decoration_words():
    """{caption key: its 17 texts} of the sign decoration places, for a level's caption table."""
    import caption_blocks
    return {DECORATION[0]: caption_blocks.DECORATION}


def decoration(w, name, box, indent="    "):
    """A thing of the room's dressing lying at `box` (x, y, w, h) on a scene: its hot-spot `name`
    over it, drawing nothing, and under it the sign that it is only decoration, `<name>_waiting`,
    hidden (the engine shows it at a tap, for a place the level's code names always waiting)."""
    nothing_here(w, name, box, indent=indent, bottom=470, words=DECORATION)


def board_idle(w, name, box, wait, signs=("waiting",), indent="    "):
    """A board played through its gate stands in its room with its hot-spot hidden: over its object
    at `box` (x, y, w, h) a place `name` that draws nothing, and under it the sign of what the gate
    takes first (`wait`, an unarmed_signs wait naming its items), as `<name>_<sign>` for each of
    `signs`, hidden (the engine shows it at a tap while the gate waits): the board's object met a
    tap with nothing and was tried again and again."""
    x, y, bw, bh = box
    w(f"{indent}place {name} Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0")
    lead = sign_item_width(wait[2]) + 4
    ux, uy = render_under(box, 360 + lead, unarmed_height(wait), bottom=470)
    for sign in signs:
        w(f"{indent}place {name}_{sign} {unarmed_symbol(*wait)} x={ux + lead} y={uy} hidden noinput")


def decoration_here(w, name, box, indent="    "):
    """decoration's place and sign, answering a drop there as well as a tap (`<name>_refused`): an
    object of a room that nothing is ever done at, drawn like those that open (an item let go on it
    flew home unanswered)."""
    nothing_here(w, name, box, signs=("waiting", "refused"), indent=indent, bottom=470, words=DECORATION)


# The sign of a neighbour drawn at a close-up's edge, at a drop on it: that object is used in its own
# close-up (an item let go there flew home unanswered).
NEIGHBOUR = ("OtherObject", 380, 30)


def neighbour_symbol(w):
    """The symbol of the sign neighbour_refusals places (its words: neighbour_words)."""
    word_symbol(w, *NEIGHBOUR, "radius=6 fill=#2B2116 alpha=0.85")


def neighbour_words():
    """{caption key: its 17 texts} of the sign neighbour_refusals places."""
    import caption_blocks
    return {NEIGHBOUR[0]: caption_blocks.NEIGHBOUR}


def neighbour_refusals(w, pictures, view, takers, area=(0, 42, 724, 480), indent="    "):
    """On rendered close-up `view`, over each neighbour at its edges whose close-up takes items
    (`takers`, their labels), a box `nb<N>` that draws nothing and takes no tap, and the sign
    `nb<N>_refused` that the object is used in its own close-up, hidden: the engine shows it where
    an item that nothing on the view takes is let go over the box. The box keeps within `area`
    (the play area: the bars and the strip cut it)."""
    for name, box in sorted(pictures[view].get("places", {}).items()):
        if name == view or name not in takers or not box:
            continue
        x, y, bw, bh = box
        x0, y0 = max(x, area[0]), max(y, area[1])
        x1, y1 = min(x + bw, area[2]), min(y + bh, area[3])
        if x1 - x0 < 20 or y1 - y0 < 20:
            continue
        nb = f"nb{name[4:]}"
        w(f"{indent}place {nb} Place x={x0} y={y0} sx={(x1 - x0) / 100:.3f} sy={(y1 - y0) / 100:.3f} alpha=0 noinput")
        w(f"{indent}place {nb}_refused {NEIGHBOUR[0]} x={400 - NEIGHBOUR[1] // 2} y=200 hidden noinput")


def nothing_here_last(out, level):
    """Every sign nothing_here placed on a frame of the level timeline `Level<level>` in the written
    package `out` moves to the end of that frame, so that it is drawn over all the frame draws: a
    room's copies and seals written after the place covered its words (only "Noth" showed beside
    two chests). refusal_signs runs it."""
    if not _NOTHING_HERE_SIGNS:
        return
    sign = re.compile(r"^ {4}place \S+_(?:waiting|refused) (?:%s) " % "|".join(map(re.escape, sorted(_NOTHING_HERE_SIGNS))))
    kept, held, inside = [], [], False
    for line in out:
        parts = []
        for part in line.split("\n"):
            if part.startswith("symbol "):
                inside = part.startswith(f"symbol Level{level} ")
            if held and not part.startswith("    "):
                # The frame ends here: its signs go last on it.
                kept.extend(held)
                held = []
            if inside and sign.match(part):
                held.append(part)
            else:
                parts.append(part)
        if parts or not line:
            kept.append("\n".join(parts))
    kept.extend(held)
    out[:] = kept


def takes_sign_under(w, name, wait, box, width=360, bottom=414, indent="    "):
    """A place's sign `name` (its `<target>_waiting`, shown at a tap while it waits) naming the item
    it takes and the room it is found in (`wait`, a "takes" wait of unarmed_signs, drawn `width`
    wide), hidden under the place lying at `box` on its close-up, the item's plate at the words'
    left, clear of the strip and, above `bottom`, the back button."""
    high = unarmed_height(wait)
    ux, uy = render_under(box, width + 4 + SIGN_ITEM, high, bottom=bottom)
    w(f"{indent}place {name} {unarmed_symbol(*wait)} x={ux + SIGN_ITEM + 4} y={uy} hidden noinput")


def render_machines(w, box, lock, taps, lock_wide=86, bottom=414):
    """A rendered close-up's code lock button `lock1` beside its object lying at `box` (with
    `lock`), and its press-in-order panel's progress bar `loadMc` under it (with `taps`), clear of
    the strip and, above `bottom`, the Back button."""
    if lock:
        x, y = render_beside(box, lock_wide, 60)
        w(f"    place lock1 LockButton x={x} y={y}")
    if taps:
        x, y = render_under(box, 200, 16, bottom=bottom)
        w(f"    place loadMc Progress x={x} y={y}")


def render_metres(box, prop, m):
    """`m` metres of prop `prop` on its rendered `box`, in the units of its clip."""
    left, right, _ = RENDER_EXTENT[prop]
    return m * RENDER_UNITS / (right - left)


_RENDER_PLACES = []


_LAID = re.compile(r" (x|y|w|h|dx|dy|size|radius|sx|sy)=(-?[\d.]+)")


def laid_lines(lines, ox, oy, s):
    """`lines` of a clip written in a layout of their own, moved to (ox, oy) and scaled by `s`
    (a layout laid on a rendered object's face): positions moved, sizes and a shape's points
    scaled, a place without a scale of its own given `s`."""
    out = []
    for line in lines:
        head, quote, tail = line.partition('"')

        def move(m):
            key, v = m.group(1), float(m.group(2))
            v = ox + s * v if key == "x" else oy + s * v if key == "y" else s * v
            return f" {key}={round(v, 1)}"
        had = " sx=" in head
        head = _LAID.sub(move, head)
        head = re.sub(r" points=([-\d.,;]+)", lambda m: " points=" + ";".join(
            ",".join(str(round(float(c) * s, 1)) for c in p.split(",")) for p in m.group(1).split(";")), head)
        if head.lstrip().startswith("place ") and not had:
            head = head.replace(" x=", f" sx={s:.3f} sy={s:.3f} x=", 1)
        out.append(head + quote + tail)
    return out


def render_neighbours(pictures, view):
    """The boxes of what rendered view `view` (a close-up, zoom<N>) shows besides its own object:
    the neighbours and doorways at its edges, whose place nothing drawn over the view may take."""
    return [box for name, box in pictures[view].get("places", {}).items() if box and name != view]


# A way stands on its rendered doorway: the doorway is its press box, and a plate across it carries
# the arrow and the name of the room it leads to (ROOM_WORD), as the way's face `<way>_to`, so it
# shows and hides with the way.
WAY_PLATE = "radius=8 fill=#2B2116 alpha=0.8 line=#D8AE48 linewidth=1"
_WAY_PLATES = {}


def render_way(w, name, box, word="WordOn", indent="    ", arrow=None, face=None):
    """The way `name` over its doorway's rendered `box` (x, y, w, h): a button that draws nothing
    taking the presses over the whole doorway, and its face (`face`, by default `<name>_to`, a
    name the level's own tables may give it), a plate across the doorway at head height with the
    arrow pointing where the way leads (way_arrow, or `arrow` where the way goes where its place
    does not say: a shaft down) beside the room's name."""
    x, y, bw, bh = box
    # A doorway, back or on, is a way through the wall it stands in: it points to its side.
    arrow = arrow or way_arrow("WordOn", x, y, bw, bh)
    plate = way_plate(name, arrow, word)[0]
    px, py, k = _way_plate_at(name, box, word)
    w(f"{indent}button {name} x={x} y={y} w={bw} h={bh} label=\"\" fillalpha=0.01")
    scale = f" sx={k:.2f} sy={k:.2f}" if k != 1 else ""
    w(f"{indent}place {face or name + '_to'} {plate} x={px} y={py}{scale} noinput")


def _way_plate_at(name, box, word="WordOn"):
    """(x, y, scale) of the plate render_way lays across the doorway at `box` for the way `name`:
    at head height, above what stands on the floor beside it, no wider than the doorway."""
    x, y, bw, bh = box
    _, ww, wh = way_caption(name, word)
    pw, ph = ww + 34, wh + 8
    k = min(1.0, (bw - 4) / pw)
    return x + round((bw - pw * k) / 2), y + round(bh / 3 - ph * k / 2), k


def way_plate_box(name, box, word="WordOn"):
    """(x, y, w, h) on the stage of the plate render_way lays for the way `name` over `box`: what
    is shown over the doorway beside it (a door's words as it opens) keeps clear of it."""
    _, ww, wh = way_caption(name, word)
    px, py, k = _way_plate_at(name, box, word)
    return px, py, (ww + 34) * k, (wh + 8) * k


def way_plate(name, arrow, word="WordOn"):
    """(symbol, w, h) of the plate naming the room the way `name` leads to with `arrow`, as
    render_way lays across a doorway, written by way_plates with the others: for a solved object
    that becomes the way on (a wheel, an open chest), whose plate shows once it leads there."""
    sym, ww, wh = way_caption(name, word)
    plate = f"WayPlate_{sym}_{arrow}"
    _WAY_PLATES[plate] = (sym, ww, wh, arrow, ww + 34, wh + 8)
    return plate, ww + 34, wh + 8


def way_plates(w):
    """The plates render_way placed, each once."""
    for plate, (sym, ww, wh, arrow, pw, ph) in _WAY_PLATES.items():
        right = arrow == "right"
        w(f"symbol {plate} autoplay=no shape=rect w={pw} h={ph} {WAY_PLATE}")
        w(f"  place _ {sym} x={4 if right else 30} y=4 noinput")
        w(f"  text _ x={pw - 28 if right else 2} y=4 w=26 h={wh} size=20 bold align=center colour=#F0D080 noinput "
          f"\"{ARROWS[arrow]}\"")
    _WAY_PLATES.clear()


def render_spot(w, name, box, extra="", indent="    "):
    """The hot-spot `name` over its object's rendered `box` (x, y, w, h): a Place that draws
    nothing (its symbol written by `paintings`)."""
    x, y, bw, bh = box
    _RENDER_PLACES.append(name)
    w(f"{indent}place {name} Place x={x} y={y} sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0"
      f"{' ' + extra if extra else ''}")


def render_door(w, pictures, sym, view, clip, to, pressed=False, frames=12, answers=False, label="p1"):
    """The clip `sym` of the door `clip` standing in a doorway of scene `view`: shut on frame 1 as
    rendered, opening from frame 2 (from `label`, "p1" unless the level's code names it otherwise,
    at a press anywhere on it, `pressed`), open on its last frame as its layer, where the way on
    `to` (none when empty) stands. `answers`: shut, it takes a tap over its whole face all the same
    (one that opens of itself later answers with its shut-for-now sign, where the shut door is the
    render's and draws nothing to tap)."""
    box = pictures[view]["places"][clip]
    _, _, k, high = render_clip_at(box)
    lab = f" labels={label}:2" if pressed else ""
    w(f"symbol {sym} frames={frames}{lab} autoplay=no shape=rect w={RENDER_UNITS} h={high} fill=#000000 alpha=0")
    if pressed or answers:
        render_pressed(w, high, f"1..{frames - 1}")
    render_layer(w, pictures, f"{view}.{clip}.open", box, f" on={frames}")
    if to:
        render_door_way(w, to, high, k, frames)


# A door that opens by itself, or at a press on a thing that is not plainly it, stands open a moment
# first with words over it saying where to: opened within a third of a second, doors were seen only
# open on the way back, or by players who never saw what opened them.
DOOR_OPEN_FRAMES = 75   # 2.5 s at 30 frames a second
DOOR_WORDS_SIZE = (220, 30)


def door_words(w, pictures, spec, sym, view, box, to, frames, word="DoorOpens", size=DOOR_WORDS_SIZE):
    """In the door clip `sym` on `box`, over its doorway on frames 2 to the one before its last, the
    words `word`<room> that it opens to `to`'s room: at the doorway's middle, or higher where that
    lies under the seal a done object of the room `view` (`pictures`' scene) bears on its top right
    corner (a pedestal's seal was drawn across the words). Gives the words' stage box."""
    x, y, k, high = render_clip_at(box)
    ww, wh = size
    sx = max(4, min(735 - 4 - ww, round(x + RENDER_UNITS * k / 2 - ww / 2)))
    t = SPENT_SIZE
    seals = [(ox + ow - 18 - 2, oy - 6 - 2, t + 4, t + 4) for name, (ox, oy, ow, oh) in pictures[view]["places"].items()
             if name.startswith("zoom")]
    parts = [p for p in (0.55, 0.35, 0.15)
             if not any(_overlap((sx, round(y + high * k * p), ww, wh), o) for o in seals)]
    assert parts, (sym, view)
    sy = round(y + high * k * parts[0])
    w(f"  place dooropens {word}{room_of(spec, to)} x={round((sx - x) / k, 1)} y={round((sy - y) / k, 1)} "
      f"sx={1 / k:.3f} sy={1 / k:.3f} noinput span=2..{frames - 1}")
    return sx, sy, ww, wh


def opening_door(w, pictures, spec, sym, view, clip, to, frames=DOOR_OPEN_FRAMES, **kw):
    """The rendered door `sym` of `clip` on `view` (render_door, `kw` its own), open from its frame 2
    on, with the words that it opens to `to`'s room (door_words, their symbol DoorOpens<room>
    written here; caption_blocks.door_opens words them) over its doorway until its last frame,
    where its way on stands. Gives the words' stage box."""
    word_symbol(w, f"DoorOpens{room_of(spec, to)}", *DOOR_WORDS_SIZE, ON_PAPER)
    render_door(w, pictures, sym, view, clip, to, frames=frames, **kw)
    box = pictures[view]["places"][clip]
    render_layer(w, pictures, f"{view}.{clip}.open", box, f" span=2..{frames - 1}")
    return door_words(w, pictures, spec, sym, view, box, to, frames)


def render_scene(w, room, pictures, carried=(), door="Door", faces=None):
    """A rendered scene's frame and what stands on its render: the frame of `room` (a plan room),
    its background (art_<scene>), a hot-spot over each object's box (an exit door its clip `door`
    there; none for the objects in `carried`, whose hot-spots their copies carry), and each way on
    its doorway, worded by its side (back, on), its face named as `faces` ({way: name}) says where
    the level's tables name it."""
    label = room["name"]
    places = pictures[label]["places"]
    w(f"  frame {label}")
    render_background(w, label, f"art_{label}")
    for o in room["objects"]:
        if o["prop"] == "door":
            x, y, k, _ = render_clip_at(places[o["name"]])
            w(f"    place {o['name']} {door} x={x} y={y} sx={k:.3f} sy={k:.3f}")
        elif o["name"] not in carried:
            render_spot(w, o["name"], places[o["name"]])
    for way in room["ways"]:
        render_way(w, way["to"], places[f"way.{way['to']}"], "WordBack" if way["side"] == "back" else "WordOn",
                   face=(faces or {}).get(way["to"]))


def render_ways(w, room, places):
    """Each way of `room` (a plan room) on its doorway (`places`, its scene's boxes), worded by its
    side (back, on)."""
    for way in room["ways"]:
        render_way(w, way["to"], places[f"way.{way['to']}"], "WordBack" if way["side"] == "back" else "WordOn")


def render_rooms(w, rooms, pictures):
    """Each of `rooms` (plan rooms) as (room, its scene's number, {object or way: box}), its frame
    and rendered background (art_<scene>) written first."""
    for room in rooms:
        label = room["name"]
        w(f"  frame {label}")
        render_background(w, label, f"art_{label}")
        yield room, number(label, "main"), pictures[label]["places"]


def render_spent_marks(w, zooms, places, spent):
    """The Spent seal on each object of `zooms` (close-up numbers) whose hot-spot the rendered room
    hides once done with (`spent`, spent_spots'), on its box's corner (`places`, the room's)."""
    for z in zooms:
        if f"zoom{z}" in spent:
            x, y, bw, bh = places[f"zoom{z}"]
            spent_mark(w, f"zoom{z}", (x, y, 1), (bw, bh))


def render_sign_at(box, low=False, prop=None):
    """(x, y, d) of the sign an object bears in a view where it lies at `box`: high on its face, or
    (`low`) near its foot, under the hollow a drop target takes its item in; a seal's (`prop`) by
    its rim's top left, clear of its hollows."""
    x, y, bw, bh = box
    if prop == "seal":
        d = max(12, min(60, round(min(bw, bh) * 0.2)))
        return round(x + bw * 0.06), round(y + bh * 0.06), d
    d = max(12, min(60, round(min(bw, bh) * 0.26)))
    return round(x + (bw - d) / 2), round(y + bh * 0.88 - d if low else y + bh * 0.12), d


def key_steps(w, a, b, v0, v1, prop="y", every=20, indent="    "):
    """Keys that move what was written last (a story's shape or placement) from `v0` at frame a to
    `v1` at frame b along `prop`, a step every `every` frames: a key holds its values until the
    next, so a move keyed at its ends alone would jump."""
    steps = max(1, (b - a) // every)
    for i in range(steps + 1):
        w(f"{indent}key {a + (b - a) * i // steps} {prop}={round(v0 + (v1 - v0) * i / steps)}")


def render_ending(w, label, room, story=("gpr", "Ending")):
    """The frame `label` of a rendered level's ending: the story panel (`story`: its instance and
    symbol) and its skip over the render of `room`, the last hall the player leaves."""
    w(f"  frame {label}")
    render_background(w, room)
    w(f"    place {story[0]} {story[1]} x=80 y=56")
    w("    place promoskip LangButton x=600 y=420")


def render_waiting_at(box, high, wide=360):
    """Where a waiting sign `high` tall stands in the close-up of an object lying at `box`: over it
    where the play bar leaves room, else under it, clear of the strip."""
    x, y, bw, bh = box
    sx = max(110, min(round(x + bw / 2 - wide / 2), 735 - 8 - wide))
    return sx, (y - 8 - high if y - 8 - high >= 46 else min(y + bh + 8, 372))


def _placed_symbol(out, view, clip):
    """(symbol, x, y, sx, sy, index of its head line) of the clip placed as `clip` on frame `view`
    in the written lines `out`; None where it is not written so."""
    frame = next((i for i, line in enumerate(out) if line == f"  frame {view}"), None)
    at = None
    for line in out[frame + 1:] if frame is not None else []:
        if line.startswith("  frame ") or not line.startswith("    "):
            break
        at = at or re.match(rf"^    place {re.escape(clip)} (\S+) x=(-?[\d.]+) y=(-?[\d.]+)"
                            r"(?: sx=([\d.]+) sy=([\d.]+))?", line)
    if not at:
        return None
    sym = at.group(1)
    head = next((i for i, line in enumerate(out) if re.match(rf"^symbol {re.escape(sym)}( |$)", line)), None)
    if head is None:
        return None
    return (sym, float(at.group(2)), float(at.group(3)), float(at.group(4) or 1), float(at.group(5) or 1), head)


def _symbol_lines(out, head):
    """The lines of the symbol whose head is line `head` of `out`."""
    for line in out[head + 1:]:
        if not line.startswith("  "):
            break
        yield line


def placed_parts_box(out, view, clip, prefix):
    """(x, y, w, h) on the stage of frame `view` spanning the parts `prefix`1, `prefix`2, ... that
    the symbol of the clip placed there as `clip` lays (a lock's wheels), as written in `out`;
    None where the clip or its parts are not written so."""
    placed = _placed_symbol(out, view, clip)
    if not placed:
        return None
    _, px, py, kx, ky, head = placed
    boxes = []
    for line in _symbol_lines(out, head):
        m = re.match(rf"^  place {re.escape(prefix)}\d+ (\S+) x=(-?[\d.]+) y=(-?[\d.]+)(?: sx=([\d.]+) sy=([\d.]+))?",
                     line)
        part = m and _symbol_box(out, m.group(1))
        if part:
            ps = float(m.group(4) or 1), float(m.group(5) or 1)
            x, y = px + kx * (float(m.group(2)) + part[0] * ps[0]), py + ky * (float(m.group(3)) + part[1] * ps[1])
            boxes.append((x, y, x + kx * part[2] * ps[0], y + ky * part[3] * ps[1]))
    if not boxes:
        return None
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    return x0, y0, max(b[2] for b in boxes) - x0, max(b[3] for b in boxes) - y0


def placed_pictures(out, view, clip):
    """The boxes (x, y, w, h) on the stage of frame `view` of the pictures the symbol of the clip
    placed there as `clip` draws (an object's opened states, as rendered), as written in `out`."""
    placed = _placed_symbol(out, view, clip)
    if not placed:
        return []
    _, px, py, kx, ky, head = placed
    boxes = []
    for line in _symbol_lines(out, head):
        m = re.match(r"^  shape \S+ picture .*? x=(-?[\d.]+) y=(-?[\d.]+) w=([\d.]+) h=([\d.]+)", line)
        if m:
            x, y, bw, bh = (float(v) for v in m.groups())
            boxes.append((px + kx * x, py + ky * y, kx * bw, ky * bh))
    return boxes


def render_waiting_clear(at, box, high, parts, wide=360, bottom=398):
    """Where a waiting sign `wide` x `high` that would stand at `at` (x, y) in the close-up of an
    object lying at `box` stands clear of the parts spanning `parts` (its lock's wheels, as
    placed_parts_box gives them): at `at` where it misses them, else under their foot where that
    leaves it above `bottom`, else over the object as render_waiting_at lays it. A sign laid
    over a lock's lower wheels cut their digits."""
    x, y = at
    if parts is None or y >= parts[1] + parts[3] - 1 or y + high <= parts[1] + 1:
        return x, y
    foot = math.ceil(parts[1] + parts[3] + 6)
    if foot + high <= bottom:
        return x, foot
    over = render_waiting_at(box, high, wide)[1]
    if over + high > parts[1]:
        raise SystemExit(f"render_waiting_clear: no room for a sign {high} high clear of the parts at {parts}")
    return x, over


def render_signs(names, props, avoid=()):
    """Signs on the objects `names` of a rendered room that it holds more than one of drawn as one
    prop ({name: prop} `props`), a different sign on each, running on from one prop to the next so
    that things of two kinds never share a sign (a clue panel would seem to belong to the chest
    bearing its sign); none of `avoid`. Gives {hot-spot: sign}."""
    signs = [s for s in ROOM_SIGNS if s not in avoid]
    alike = {}
    for name in names:
        alike.setdefault(props[name], []).append(name)
    given, k = {}, 0
    for group in alike.values():
        if len(group) < 2:
            continue
        for name in group:
            given[name] = signs[k % len(signs)]
            k += 1
    return given


def crowded_signs(zooms, signed, props, serves, bear, others=(), also=None, spare=(), own_rooms=False):
    """clue_signs' signs for a level whose rooms hold more like objects than there are signs. Each
    lock a clue opens bears a sign no other lock bears that its room, or a room holding a clue of
    either, shows (locks are given theirs in turn, each the first not yet taken among them); a
    clue bears its lock's; `others`, locks whose clues are items, are given theirs among the
    locks of their rooms; a room's other like objects run on through the signs none of its locks
    and clues bear first, each group of a prop apart from its locks where signs allow. `also`
    {clue: [locks]}: the further locks a clue gives the codes of beside its own (serves'), whose
    signs it shows too, so that its room's locks keep off theirs as well. `spare`: signs no object
    bears (a level's carvings, which its hints send the player to look for). `own_rooms`: where
    signs are too few, the locks of one room still part from one another, so that a clue's sign,
    brought from another room, names one lock of its lock's room (a level asks for it by calling
    crowded_signs itself, its `bear` and `others` sets)."""
    room = {z: r for r, zs in zooms.items() for z in zs}
    signs = [s for s in ROOM_SIGNS if s not in spare]

    def root(n):
        seen = set()
        while n in bear and n not in seen:
            seen.add(n)
            n = serves[n]
        return n
    locks = [z for zs in zooms.values() for z in zs if z in signed and z not in bear and (
        z in serves.values() or z in others)]
    shown = {}   # {room: the locks whose signs it shows, on themselves or on clues}
    for n in locks:
        shown.setdefault(room[n], set()).add(n)
    for z, n in serves.items():
        if z in room and root(n) in locks:
            shown.setdefault(room[z], set()).add(root(n))
    for z, ns in (also or {}).items():
        shown.setdefault(room[z], set()).update(n for n in ns if n in locks)
    sign, short = {}, False
    for n in locks:
        near = {sign[m] for held in shown.values() if n in held for m in held if m in sign}
        sign[n] = next((s for s in signs if s not in near), None)
        short = short or sign[n] is None
    if short:
        # Too few signs for every lock a room shows to bear its own: what must hold is that no
        # other lock of a clue's room bears the sign of the lock the clue opens.
        apart = {n: set() for n in locks}
        for z, n in list(serves.items()) + [(z, m) for z, ms in (also or {}).items() for m in ms]:
            if z in room and root(n) in apart:
                for m in locks:
                    if m != root(n) and room[m] == room[z]:
                        apart[root(n)].add(m)
                        apart[m].add(root(n))
        if own_rooms:
            for n in locks:
                apart[n].update(m for m in locks if m != n and room[m] == room[n])
        sign = lock_colouring(locks, apart, signs)
    out, avoid = {}, {}
    for label, zs in zooms.items():
        names = [f"zoom{z}" for z in zs if z in signed]
        held = {sign[m] for m in shown.get(label, ())}
        avoid[label] = {sign[root(serves[z])] for z in zs if z in serves and root(serves[z]) in sign} - {
            sign[z] for z in zs if z in sign}
        count = {}
        for name in names:
            count[props[name]] = count.get(props[name], 0) + 1
        order = [s for s in signs if s not in held] + [s for s in signs if s in held]
        k = 0
        for prop in dict.fromkeys(props[n] for n in names):
            group = [n for n in names if props[n] == prop]
            mine = {sign[number(n, "zoom")] for n in group if number(n, "zoom") in sign}
            for name in group:
                z = number(name, "zoom")
                if z in sign:
                    out[name] = sign[z]
                elif z in bear:
                    if root(serves[z]) in sign:
                        out[name] = sign[root(serves[z])]
                elif count[prop] >= 2:
                    pick = [s for s in order[k:] + order[:k] if s not in mine] or order[k:] + order[:k]
                    out[name] = pick[0]
                    mine.add(pick[0])
                    k = (order.index(pick[0]) + 1) % len(order)
    clue_sign = {z: out[f"zoom{n}"] for z, n in serves.items() if f"zoom{n}" in out}
    return out, {r: off for r, off in avoid.items() if off}, clue_sign


def signs_off_clues(sign_of, zooms, props, serves, locks):
    """`sign_of` {hot-spot: sign} with each object that is neither a lock of `locks` nor a clue of
    `serves` moved off a sign a clue of its room bears, onto the first sign no clue or lock of its
    room bears and none of its like objects (`props`) either, where one is left (`zooms` {room:
    [close-up N]}). Where signs run short a clue's sign comes round to such an object: a statue
    bearing the sun beside carvings giving the sun box's code read as what they open."""
    out = dict(sign_of)
    for zs in zooms.values():
        names = [f"zoom{z}" for z in zs if f"zoom{z}" in out]
        clues = {out[f"zoom{z}"] for z in zs if z in serves and f"zoom{z}" in out}
        held = clues | {out[f"zoom{z}"] for z in zs if z in locks and f"zoom{z}" in out}
        for name in names:
            z = number(name, "zoom")
            if z in serves or z in locks or out[name] not in clues:
                continue
            like = {out[m] for m in names if m != name and props.get(m) == props.get(name)}
            free = [sign for sign in ROOM_SIGNS if sign not in held | like]
            if free:
                out[name] = free[0]
    return out


def clue_signs_checked(sign_of, serves, locks, in_room, bearing=None):
    """Raises where a clue of `serves` {clue N: its lock's N} bears a sign other than its lock's (of
    `bearing`, the clues whose objects bear signs; all of them by default), or where another lock of
    `locks` in the clue's room (`in_room` {hot-spot: room}) bears its lock's sign: a player reads a
    clue's sign as naming its lock and would take the code to the wrong one."""
    bearing = set(serves) if bearing is None else bearing
    off = sorted(z for z, n in serves.items() if z in bearing and sign_of.get(f"zoom{z}") != sign_of.get(f"zoom{n}"))
    assert not off, f"clues not bearing their locks' signs: {[(z, serves[z]) for z in off]}"
    for z, n in serves.items():
        clash = sorted(m for m in locks if m not in (n, z) and in_room.get(f"zoom{m}") == in_room.get(f"zoom{z}")
                       and sign_of.get(f"zoom{m}") == sign_of.get(f"zoom{n}"))
        assert not clash, f"zoom{n}'s sign, shown by its clue zoom{z}, on another lock of its room: {clash}"


def lock_colouring(locks, apart, signs):
    """{lock: sign} of `signs` where no two locks {lock: the locks it must differ from} `apart`
    pairs share one, the most bound first; raises where the signs cannot part them."""
    order = sorted(locks, key=lambda n: (-len(apart[n]), locks.index(n)))
    sign = {}

    def fill(k):
        if k == len(order):
            return True
        n = order[k]
        for s in signs:
            if all(sign.get(m) != s for m in apart[n]):
                sign[n] = s
                if fill(k + 1):
                    return True
                del sign[n]
        return False
    if not fill(0):
        raise SystemExit(f"lock_colouring: {len(signs)} signs cannot part the locks {sorted(locks)}")
    return sign


def clue_signs(zooms, signed, props, serves, bear=(), crowded=False, others=(), also=None, spare=(), paired=None):
    """The signs of a rendered level's objects, where a clue bears the sign of the lock it opens.
    `zooms` {room: [close-up N]}, `signed` the N whose objects bear signs to tell like objects
    apart (render_signs), `serves` {clue N: its lock's N}; `bear` the clues among `signed` whose
    own object bears its lock's sign in place of its running one (it still counts among the
    room's like objects, so that a lock beside it keeps a sign of its own). The signs a room's
    clues bring from locks of other rooms are kept off its own objects where the room has signs
    to spare: where it has not, keeping one off would put one sign on two of its objects. With
    `crowded` (rooms whose signs repeat for want of signs), the locks' signs are chosen first
    (crowded_signs, `others` the locks whose clues are items): there a clue's sign on two locks
    sends a player to the wrong one; `also` {clue: [locks]}, the further locks a clue gives the
    codes of (crowded_signs'), `spare` the signs none bears (crowded only). `paired` {N: sign}: locks
    and clues bearing a pair's sign of their own (pair_signs'), which stand apart from their rooms'
    like objects and keep it. Gives ({hot-spot: sign}, {room: the signs kept off it that move its
    signs}, {clue N: its lock's sign})."""
    if paired:
        sign_of, avoid, clue_sign = clue_signs(
            {r: [z for z in zs if z not in paired] for r, zs in zooms.items()}, set(signed) - set(paired), props,
            {z: n for z, n in serves.items() if z not in paired}, set(bear) - set(paired), crowded,
            set(others) - set(paired), also, spare)
        sign_of.update({f"zoom{z}": sign for z, sign in paired.items()})
        clue_sign.update({z: paired[n] for z, n in serves.items() if z in paired and n in paired})
        return sign_of, avoid, clue_sign
    if crowded:
        return crowded_signs(zooms, signed, props, serves, set(bear), set(others), also, set(spare))
    assert not also and not spare, "a clue of several locks, or signs kept spare: crowded rooms only"
    room = {z: r for r, zs in zooms.items() for z in zs}

    def room_signs(avoid):
        out = {}
        for label, zs in zooms.items():
            names = [f"zoom{z}" for z in zs if z in signed]
            off = avoid.get(label, set())
            given = render_signs(names, props)
            if len(given) + len(off) <= len(ROOM_SIGNS):
                given = render_signs(names, props, off)
            out[label] = {k: v for k, v in given.items() if number(k, "zoom") not in bear}
        return out

    def whole(signs):
        sign = {k: v for r in signs.values() for k, v in r.items()}
        # A clue may serve a lock that is itself a clue bearing another's sign.
        for _ in range(len(bear)):
            for z in bear:
                if f"zoom{serves[z]}" in sign:
                    sign[f"zoom{z}"] = sign[f"zoom{serves[z]}"]
        return sign

    def brought(signs):
        sign, out = whole(signs), {}
        for z, lock in serves.items():
            if room.get(z) != room.get(lock) and f"zoom{lock}" in sign:
                out.setdefault(room[z], set()).add(sign[f"zoom{lock}"])
        return out

    # Keeping a sign off one room moves the signs of its own objects, whose clues may lie
    # elsewhere: until no room's signs move.
    avoid = {}
    for _ in range(len(zooms)):
        more = brought(room_signs(avoid))
        if all(more.get(r, set()) <= avoid.get(r, set()) for r in more):
            break
        avoid = {r: avoid.get(r, set()) | more.get(r, set()) for r in set(avoid) | set(more)}
    sign_of = whole(room_signs(avoid))
    avoid = {r: off for r, off in avoid.items() if room_signs(avoid)[r] != room_signs({})[r]}
    assert brought(room_signs(avoid)).keys() >= avoid.keys(), "a room keeps off a sign no clue of it brings"
    clue_sign = {z: sign_of[f"zoom{lock}"] for z, lock in serves.items() if f"zoom{lock}" in sign_of}
    return sign_of, avoid, clue_sign


def render_level(w, level, spec):
    """What a rendered level's generator reads first: its renders' manifest (render_manifest), its
    rooms as the render kit plans them, {object: prop}, {object: the room it stands in} and the
    RenderedClips that write its clips with `w`."""
    from render import plan
    art = render_manifest(level)
    rooms = plan.level_plan(spec.d)
    props = {o["name"]: o["prop"] for room in rooms for o in room["objects"]}
    room_of = {o["name"]: room["name"] for room in rooms for o in room["objects"]}
    clips = RenderedClips(w, art, props)
    clips.rooms = room_of
    return art, rooms, props, room_of, clips


def render_middles(sizes):
    """{prop: the height of its face's middle} of the hung props a face's things centre on, from
    the kit's prop sizes (render/plan.py's SIZES)."""
    return {p: sizes[p][2] + sizes[p][1] / 2 for p in ("panel", "seal", "niche")}


class RenderedClips:
    """The clips of a rendered level's objects, each laid out RENDER_UNITS wide and scaled onto its
    object's box (render_clip_at), in its close-up and in its scene's copy alike: where a point of
    the prop lies in such a clip, how large an item stands on it, and the layers a clip shows.
    `pictures`: the level's manifest (render_manifest); `props` {zoom<N>: prop}; `w` the writer."""

    def __init__(self, w, pictures, props):
        self.w, self.art, self.props = w, pictures, props
        # The close-ups whose clip and scene copy `clip` (or the level itself) wrote.
        self.clips = set()
        # {object: the room it stands in}, as render_level reads it.
        self.rooms = {}
        # {neighbour: (its code's box in its copy's units, the area it reads whole in)}
        # (beside_copies' `code`).
        self.codes = {}
        # {scene: {object: (x, y, z, scale)}} as the render laid them (described).
        self.layouts = {}

    def described(self, spec):
        """Reads where the render laid each room's objects (render/plan.py's layout) from the
        level's description `spec`, for in_scene."""
        from render import plan
        self.layouts = {room["name"]: plan.layout(room) for room in plan.level_plan(spec.d)}

    # How far before its middle (metres, as render/props.py builds it) a prop's face bearing a
    # lock's wheels stands: a chest's front (its body 0.6 deep about 0.45 m out).
    FRONT_AT = {"chest": -0.76}

    def scene_point(self, n, view, x, z, y):
        """Where the point `x` metres right of close-up n's object's middle, `y` before it and `z`
        up lies on the stage of the scene `view`, as the scene's camera (render/cameras.py: at
        the room's open side, looking at the back wall's middle, a 20 mm lens on a 36 mm sensor)
        sees it: a room sees a chest aslant, so its box holds the side beside its front."""
        from render import plan
        ox, oy, oz, s = self.layouts[view][f"zoom{n}"]
        cam, aim = (0.0, plan.CAMERA_Y, plan.CAMERA_Z), (0.0, plan.DEPTH, 1.75)
        ahead = [a - c for a, c in zip(aim, cam)]
        size = math.sqrt(sum(v * v for v in ahead))
        ahead = [v / size for v in ahead]
        up = (0.0, -ahead[2], ahead[1])   # the camera's right (1, 0, 0) crossed with its aim
        p = (ox + x * s - cam[0], oy + y * s - cam[1], oz + z * s - cam[2])
        depth = sum(a * b for a, b in zip(p, ahead))
        focal = 800 * 20 / 36
        return 400 + focal * p[0] / depth, 240 - focal * sum(a * b for a, b in zip(p, up)) / depth

    def in_scene(self, n, view, x, z, size, k):
        """centred for close-up n's copy in its scene `view`: the top left corner (units of the copy,
        laid on the object's box there) and the scale of a thing `size` units across, at scale k up
        close, centred at x, z metres on the face its prop bears its wheels on (FRONT_AT), where
        the scene's camera shows that point (scene_point), as large as the face is seen there. The
        close-up's units, laid on the room's box, put a chest's wheels over its side and under its
        foot."""
        y = self.FRONT_AT[self.prop(n)]
        px, py = self.scene_point(n, view, x, z, y)
        qx, _ = self.scene_point(n, view, x + 0.1, z, y)
        bx, by, kb, _ = render_clip_at(self.box(n, view))
        ks = k * (qx - px) / 0.1 / kb / self.metres(n, 1)
        return round((px - bx) / kb - size * ks / 2, 1), round((py - by) / kb - size * ks / 2, 1), ks

    def box(self, n, view=None):
        """Where close-up n's object lies in `view` (its own close-up by default)."""
        return self.art[view or f"zoom{n}"]["places"][f"zoom{n}"]

    def prop(self, n):
        return self.props[f"zoom{n}"]

    def face(self, n, x, z):
        """Units of close-up n's clip at `x`, `z` metres on its prop (render_face)."""
        return render_face(self.box(n), self.prop(n), x, z)

    def metres(self, n, m):
        return render_metres(self.box(n), self.prop(n), m)

    def laid_on(self, n, face, size=(300, 220)):
        """(x, y, scale) in close-up n's clip of a layout `size` units laid on its object's face
        `face`: the face's middle's height, its width and height (metres, as props.py builds it)."""
        z, fw, fh = face
        s = self.metres(n, min(fw / size[0], fh / size[1]))
        cx, cy = self.face(n, 0.0, z)
        return cx - size[0] / 2 * s, cy - size[1] / 2 * s, s

    def laid(self, n, body, lines, face=None, size=(300, 220)):
        """What `body` writes (into the writer's `lines`) in a layout `size` units of a clip's own,
        moved onto close-up n's object's face (`face`: by default RENDER_FACES's for its prop): a
        flat clip's slot, slab or clue plate lying where the render has the face."""
        start = len(lines)
        body()
        written = lines[start:]
        del lines[start:]
        ox, oy, s = self.laid_on(n, face or RENDER_FACES[self.prop(n)], size)
        for line in laid_lines(written, ox, oy, s):
            self.w(line)

    def item_k(self, n):
        """The scale an item takes in close-up n's clip to stand 44 px tall on the close-up."""
        return 1 / render_clip_at(self.box(n))[2]

    def head(self, sym, n, frames=10, labels="", view=None):
        """Close-up n's clip `sym`: a face of its object's box (in `view`, its close-up by default)
        that draws nothing."""
        high = render_clip_at(self.box(n, view))[3]
        self.w(f"symbol {sym} frames={frames}{labels} autoplay=no shape=rect w={RENDER_UNITS} h={high} "
               "fill=#000000 alpha=0")

    def centred(self, n, x, z, size, k=1.0):
        """The top left corner, in units, of a thing `size` units across (at scale k) centred at x, z."""
        cx, cy = self.face(n, x, z)
        return round(cx - size * k / 2, 1), round(cy - size * k / 2, 1)

    def items(self, n, got, x=0.0, z=None, on=10, name="obj{}", step=44):
        """The items `got` close-up n's clip hands out, on frame `on`, side by side about `x`, `z`
        metres, each 44 px tall on the close-up, `step` px from one to the next."""
        k = self.item_k(n)
        for i, f in enumerate(got):
            ix, iy = self.centred(n, x + (i - (len(got) - 1) / 2) * step * k / self.metres(n, 1), z, 44, k)
            self.w(f"  place {name.format(f)} Item frame={f} stop x={ix} y={iy} sx={k:.3f} sy={k:.3f} on={on}")

    def stones(self, n, k, sym, size):
        """Pad n's k stones q1.. (`sym`, `size` units across) on the stones the render carved in
        its panel's face (render/plan.py's face_places, about the face's middle)."""
        from render import plan
        step, places = plan.face_places("stones", k)
        ks = self.metres(n, step) * 0.9 / size
        for b, (x, dz) in enumerate(places):
            cx, cy = self.centred(n, x, RENDER_FACES["panel"][0] + dz, size, ks)
            self.w(f"  place q{b + 1} {sym} x={cx} y={cy} sx={ks:.3f} sy={ks:.3f} span=1..1")

    def layer(self, n, view, state, span):
        """Close-up n's object in `state`, as rendered for `view`, over the frames `span`."""
        name = f"zoom{n}.{state}" if view == f"zoom{n}" else f"{view}.zoom{n}.{state}"
        render_layer(self.w, self.art, name, self.box(n, view), f" span={span}")

    def state(self, n, view, span):
        """Close-up n's object in the state its render shows past its first (open, filled), as
        rendered for `view`, over the frames `span`; gives the state, None where none is rendered."""
        pre = "" if view == f"zoom{n}" else view + "."
        state = next((s for s in ("open", "filled") if f"{pre}zoom{n}.{s}" in self.art), None)
        if state:
            self.layer(n, view, state, span)
        return state

    def shown(self, n, view, span, mid=None):
        """Close-up n's object opened (or filled) over the frames `span` as its render shows it in
        `view`; a panel rendered with no open state shows a hollow in its face (`opening`, its
        middle `mid` metres up: the panel's face's by default)."""
        if not self.state(n, view, span) and self.prop(n) == "panel":
            self.opening(n, RENDER_FACES["panel"][0] if mid is None else mid, span)

    def opening(self, n, mid, on):
        """A panel's face opened on the frames `on` (its middle `mid` metres up), where no open
        state is rendered: a dark hollow in it, where what it held lies."""
        x, y = self.face(n, -0.45, mid + 0.3)
        x2, y2 = self.face(n, 0.45, mid - 0.3)
        self.w(f"  shape opening rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} radius=8 fill=#15110D "
               f"alpha=0.85 line=#D8AE48 linewidth=2 noinput span={on}")

    def place(self, n, view, inst, sym, extra=""):
        """Close-up n's clip `sym` placed as `inst` on its object's box in `view`."""
        x, y, k, _ = render_clip_at(self.box(n, view))
        self.w(f"    place {inst} {sym} x={x} y={y} sx={k:.3f} sy={k:.3f}{extra}")

    def seen(self, n, m, edge=0, least=0, like=None):
        """seen_beside for close-up m's object where close-up n's render shows it at its edge (a
        side within `edge` px of the stage's edge counted as cut): (x of, y of, scale) from its box
        in the view `like` (its own close-up by default: the view m's clip draws it as) onto n's.
        None where n's view does not show m, the stage cuts it both ways, or less than `least` px
        of it shows (too little to hold anything a player would look for)."""
        shown = self.art[f"zoom{n}"]["places"].get(f"zoom{m}")
        return seen_beside(self.box(m, like), shown, edge) if shown and min(shown[2:]) >= least else None

    def beside_box(self, n, m, edge=0, least=0, like=None):
        """Close-up m's object's whole box on close-up n (seen), as large as n's view shows it, where
        the stage's edge cuts it too; None where seen gives nothing."""
        seen = self.seen(n, m, edge, least, like)
        if seen is None:
            return None
        fx, fy, k = seen
        (bx, by, bw, bh), (nx, ny, _, nh) = self.box(m, like), self.art[f"zoom{n}"]["places"][f"zoom{m}"]
        # An uncut side keeps the place's own whole pixel, and an uncut height its own length: the
        # render's foot of the object, where what lies on it stands.
        high = bh * k if ny <= edge or ny + nh >= 480 - edge else nh
        return [fx(bx) if nx <= edge else nx, fy(by) if ny <= edge else ny, bw * k, high]

    def beside(self, n, m, edge=0, least=0, like=None):
        """(x, y, scale) of close-up m's clip (laid on its object's box in `like`, its close-up by
        default) on close-up n, whose render shows m's object at its edge (beside_box), so that a
        copy of it there shows m's state as the room's copy does; None where beside_box gives
        nothing."""
        box = self.beside_box(n, m, edge, least, like)
        return None if box is None else (round(box[0], 1), round(box[1], 1), render_clip_at(box)[2])

    def neighbour(self, n, m, inst, sym, edge=0, least=0, like=None):
        """On close-up n, the copy `sym` of close-up m's clip placed as `inst` where n's render shows
        m's object (beside), taking no presses: m's own close-up does. Gives where, or None where
        beside places none."""
        at = self.beside(n, m, edge, least, like)
        if at:
            x, y, k = at
            self.w(f"    place {inst} {sym} x={x} y={y} sx={k:.3f} sy={k:.3f} noinput nochildinput")
        return at

    ROOM_LAYER = re.compile(r"\s+shape _ picture picture=R_main\d+_zoom(\d+)_(open|filled) .* span=(\S+)$")

    @staticmethod
    def copy_lines(lines, name):
        """The lines of the symbol `name` among the written `lines`, its head first; a ValueError
        naming it where none is written (a copy asked of a clip under another name)."""
        head = next((i for i, ln in enumerate(lines) if ln.startswith(f"symbol {name} ")), None)
        if head is None:
            raise ValueError(f"no symbol {name} written to copy")
        end = next((i for i in range(head + 1, len(lines)) if not lines[i].startswith("  ")), len(lines))
        return lines[head:end]

    def beside_copy(self, lines, m, leave, copy="Puz{}Copy", sym="Puz{}Nb", mask=False, hide=None):
        """Writes `sym` (Puz<m>Nb), the copy of clip m that the close-ups showing its object at their
        edge place there (beside): the room's copy `copy` (Puz<m>Copy) among the written `lines`, its
        layers drawn from the close-up's own render of the object each draws (a clip may stand on
        another close-up's object), as the room's were from the room's, less the lines `leave` (a
        pattern) matches, which the room's copy alone carries (its hot-spot, a code plate). With
        `mask` it draws nothing past its object's box: a state whose layer reaches far past it (a
        lever thrown, lit from its own close-up's side) would cover the close-up's own object. A
        level whose clips are named otherwise names both (level 9's Puzz<m>Copy, Puzz<m>Nb). The
        places `hide` matches are hidden."""
        room, own = copy.format(m), sym.format(m)
        head, *body = self.copy_lines(lines, room)
        self.w(head.replace(room, own, 1) + (" mask" if mask else ""))
        for line in body:
            layer = self.ROOM_LAYER.match(line)
            if layer:
                z = int(layer.group(1))
                self.layer(z, f"zoom{z}", layer.group(2), layer.group(3))
            elif hide and hide.match(line):
                self.w(line if " hidden" in line else re.sub(r"( span=\S+| on=\S+)?$", r" hidden\1", line, count=1))
            elif not leave.match(line):
                self.w(line)

    # A piece the engine works in a clip (a lock's wheel or dial, a pad's stone), or a row of them
    # (q1..q4, dx apart).
    WHEEL = r"  place [a-z]+\d+(?:\.\.[a-z]+(\d+))? (Wheel\S*|Dial\S*|Stone) "
    # Its scale stands before its place where a clip was laid onto an object's face (laid_lines).
    WHEEL_AT = re.compile(WHEEL + r"(?:sx=(\S+) sy=\S+ )?x=(\S+) y=(\S+)(?: dx=(\S+))?(?: sx=(\S+))?")
    # What a room's copy of a clip carries that a neighbour's copy leaves out, since it takes no
    # press there: the way into the close-up (its Place), the way on a solve opens (its button and
    # plate) and the seal of a spot done with.
    ROOM_ONLY = re.compile(r"\s+(place zoom\d+ Place|place \S+ Spent |button \S+ |place \S+_to )")

    def within(self, n, m, box, area, edge=0, least=0):
        """Whether `box` (x, y, w, h in the units of close-up m's clip) lies within `area` (x0, y0,
        x1, y1) of close-up n where m's copy lies there (beside)."""
        x, y, k = self.beside(n, m, edge, least)
        bx, by, bw, bh = box
        left, top = x + bx * k, y + by * k
        return area[0] <= left and area[1] <= top and left + bw * k <= area[2] and top + bh * k <= area[3]

    def wheels_on(self, n, m, lines, area, size=None, edge=0, least=0, copy=None):
        """Whether every piece the engine works (WHEEL: wheels, dials, stones) of close-up m's room
        copy (`copy`, Puz<m>Copy by default) among the written `lines` stands within `area` (x0, y0,
        x1, y1) of close-up n where its copy lies there (beside), each `size` px (w, h) at scale 1,
        or as its symbol among `lines` is: a wheel cut by the stage's edge or under the strip shows
        a number of another code, as the engine turns the copy's wheels with the lock, and a stone
        there lies under the strip. True where the copy has none."""
        for line in self.copy_lines(lines, copy or f"Puz{m}Copy")[1:]:
            at = self.WHEEL_AT.match(line)
            if not at:
                continue
            last, sym, laid, wx, wy, dx, ws = at.groups()
            ws = ws or laid
            pw, ph = size or next(tuple(int(re.search(f" {d}=(\\d+)", ln).group(1)) for d in "wh")
                                  for ln in lines if ln.startswith(f"symbol {sym} "))
            wx, wy, dx, ws = float(wx), float(wy), float(dx or 0), float(ws or 1)
            for i in range(int(last) if last else 1):
                if not self.within(n, m, (wx + i * dx, wy, pw * ws, ph * ws), area, edge, least):
                    return False
        return True

    def beside_copies(self, lines, beside, area, leave=ROOM_ONLY, copy="Puz{}Copy", sym="Puz{}Nb", mask=False,
                      size=None, clip=None, code=None):
        """Writes the copy (beside_copy) of every neighbour `beside` ({close-up: [neighbour]}, by the
        one rule) names, less the lines `leave` matches. Where the pieces the engine works in it
        would not all stand within `area` on every close-up showing it (wheels_on, each `size` px),
        they stand hidden there (the engine works them still): the neighbour's state shows, and no
        number of another code or stone under the strip.

        A level naming its clips its own way gives `copy` and `sym` (format strings of the clip's
        number, or functions of it giving them) and `clip` ({neighbour: the clip on its object}
        where a clip stands on another close-up's object); `mask` cuts each copy to its object's
        box. `code` (lines, at: patterns of the lines bearing a code that reads only whole, and of
        the one giving its box as x, y, w, h) writes a changing neighbour's copy as `sym` with Nb
        made Cut too, without those lines: neighbour_copies places it where the code would be cut."""
        worked = re.compile(self.WHEEL)
        clip = clip or {}
        for m in sorted({m for ms in beside.values() for m in ms}):
            c = clip.get(m, m)
            room, own = (named(name, c) for name in (copy, sym))
            clear = all(self.wheels_on(n, m, lines, area, size, self.EDGE, self.LEAST, room.format(c))
                        for n, ms in beside.items() if m in ms)
            self.beside_copy(lines, c, leave, room, own, mask, hide=None if clear else worked)
            box = code and next((at.groups() for at in map(code[1].match, self.copy_lines(lines, room.format(c)))
                                 if at), None)
            if box:
                self.codes[m] = ([float(v) for v in box], area)
                if self.changes(m):
                    self.beside_copy(lines, c, re.compile(f"{leave.pattern}|{code[0].pattern}"), room,
                                     own.replace("Nb", "Cut"), mask, hide=None if clear else worked)

    PICTURE = re.compile(r"\s+shape \S+ picture picture=\S+ x=(\S+) y=(\S+) w=(\S+) h=(\S+) ")

    # How far past its box (measured in its first state) a neighbour's state may reach and still be
    # drawn: an opened chest's lid rises 8 px past it at the back.
    FRONT_GROW = 12

    def fronts(self, lines, n, copies):
        """Close-up n's own picture kept round its neighbours' copies `copies` [(m, symbol, (x, y,
        scale), its object's whole box on n or None for the one rule's beside_box)] placed on it: a
        copy's layers carry a margin of their own close-up's render round their object (its shadow,
        and what stands beside it there), which, put where n shows that object, fell over n's own
        object (room 11's filled seal above a chest drew its lid away) and left stray pieces of
        other things beside it. Each part of a copy's picture among the written `lines` past its
        object's box (grown by FRONT_GROW), clear of every copy's object, is a window (`mask`) of
        n's background, written as the symbol Front<n>_<i>; gives the lines placing them, taking no
        press, to write over the copies."""
        g = self.FRONT_GROW
        objects = [box or self.beside_box(n, m, self.EDGE, self.LEAST) or [0, 0, 0, 0] for m, _, _, box in copies]
        objects = [[x - g, y - g, w + 2 * g, h + 2 * g] for x, y, w, h in objects]
        places = []
        for (_, sym, (x, y, k), _), own in zip(copies, objects):
            head = next(i for i, ln in enumerate(lines) if ln.startswith(f"symbol {sym} "))
            end = next((i for i in range(head + 1, len(lines)) if not lines[i].startswith("  ")), len(lines))
            for line in lines[head + 1:end]:
                got = self.PICTURE.match(line + " ")
                if not got:
                    continue
                px, py, pw, ph = (float(v) for v in got.groups())
                patch = _shared_box([0, 0, 800, 480], [x + px * k, y + py * k, pw * k, ph * k])
                for win in _around(patch, own) if patch else []:
                    for box in objects:
                        win = win and _clear_of(win, box)
                    if win and min(win[2:]) >= 1:
                        places.append([round(v) for v in win])
        out = []
        for i, (wx, wy, ww, wh) in enumerate(sorted({tuple(p) for p in places})):
            self.w(f"symbol Front{n}_{i + 1} mask shape=rect w={ww} h={wh} fill=#000000 alpha=0")
            self.w(f"  shape _ picture picture={render_picture(f'zoom{n}')} x={-wx} y={-wy} w=800 h=480 noinput")
            out.append(f"    place _ Front{n}_{i + 1} x={wx} y={wy} noinput nochildinput")
        return out

    def stage(self, n, x, z, view=None):
        """Where `x`, `z` metres on close-up n's prop lie on the stage of `view` (its close-up by
        default)."""
        bx, by, k, _ = render_clip_at(self.box(n, view))
        ux, uy = render_face(self.box(n, view), self.prop(n), x, z)
        return round(bx + ux * k), round(by + uy * k)

    def _slots(self, n, count, wide, fill):
        """The step between close-up n's `count` lock slots on its face, their places and the scale
        (units of its clip per unit of a wheel `wide` across) in_slots gives its wheels."""
        from render import plan
        step, places = plan.face_places("wheels", count, plan.SIZES[self.prop(n)][0])
        # The slot's opening is three quarters of the step and 0.34 m high (render/props.py).
        kw = self.metres(n, min(step * 0.75 / wide, 0.3 / 44)) if fill else self.metres(n, step) * 0.9 / 44
        return step, places, kw

    def slots_foot(self, n, count, wide=44, fill=False):
        """The stage's height on close-up n of the foot of the wheels in_slots lays (the same
        `count`, `wide` and `fill`): what stands under them starts there."""
        _, _, kw = self._slots(n, count, wide, fill)
        cy = self.centred(n, 0.0, RENDER_SLOTS_AT[self.prop(n)], 44, kw)[1]
        _, by, k, _ = render_clip_at(self.box(n))
        return by + (cy - 3 * kw + 44 * kw) * k

    def in_slots(self, n, count, names, sym, dials=None, wide=44, fill=False, frames=None):
        """Close-up n's lock's `count` wheels (`sym`, `wide` units across and 44 high, placed as
        `names`1 on) in the slots its object's render cut, each as large as its slot (`fill`: a
        wheel narrower than it is high as wide as its slot's opening, as high as the slot holds, so
        that many wheels' digits still read); the buttons that turn them (`dials`1 on) over them,
        one above each. `frames`: the wheels' frame count, whose numbers (wheel_range) stand under
        them (a close-up's, never a scene's small copy, where they ran past the stage's edge)."""
        prop = self.prop(n)
        step, places, kw = self._slots(n, count, wide, fill)
        at = []
        for i, (x, _) in enumerate(places):
            cx, cy = self.centred(n, x, RENDER_SLOTS_AT[prop], 44, kw)
            cx = round(cx + (44 - wide) / 2 * kw, 1) if wide != 44 else cx
            at.append((cx, round(cy - 3 * kw, 1)))
            self.w(f"  place {names}{i + 1} {sym} x={cx} y={at[-1][1]} sx={kw:.3f} sy={kw:.3f} span=1..1")
            if dials:
                bx, by = self.centred(n, x, RENDER_SLOTS_AT[prop] + step * 1.05, 44, kw)
                self.w(f"  place {dials}{i + 1} Two x={bx} y={by} sx={kw:.3f} sy={kw:.3f} span=1..1")
        if frames:
            (x0, y0), (x1, _) = at[0], at[-1]
            self.wheels_range(n, x0, y0 + 50 * kw, x1 + wide * kw - x0, frames)

    def wheels_range(self, n, x, y, wide, frames, span="1..1", every=False):
        """wheel_range on close-up n's clip at (x, y), `wide` across, its words RANGE_PX high on the
        stage whatever the wheels' size: a row of eight narrow wheels gave words too small to read,
        three large ones a band standing off the chest."""
        k = self.range_k(n)
        wheel_range(self.w, round(x, 1), round(y, 1), wide, k, frames, span=span, every=every)

    def range_k(self, n):
        """The scale of wheel_range's band on close-up n's clip that sets its words RANGE_PX high on
        the stage (its band 16 / 12 of that)."""
        return round(RANGE_PX / 12 / render_clip_at(self.box(n))[2], 3)

    def rewards(self, n, items, children, on, z, x=0.0):
        """The items close-up n's clip hands out on frame `on`, under the names `children`, side by
        side about the point of its face `z` metres up and `x` across from its middle, each 44 px
        tall on the close-up."""
        k = self.item_k(n)
        step = 50 * k / self.metres(n, 1)
        for i, (f, c) in enumerate(zip(items, children)):
            ix, iy = self.centred(n, x + (i - (len(items) - 1) / 2) * step, z, 44, k)
            self.w(f"  place {c} Item frame={f} stop x={ix} y={iy} sx={k:.3f} sy={k:.3f} on={on}")

    def lying_at(self, n, view, k):
        """Where the item lying on close-up n's object stands in `view`, k times its size: on a
        pedestal over its head, under its top (a close-up that frames the pedestal keeps it clear
        of the play bar); in a niche on its sill."""
        from render.plan import SIZES
        on = SIZES["pedestal"][1] - 0.12 if self.prop(n) == "pedestal" else SIZES["niche"][2] + 0.33
        x, y = self.stage(n, 0.0, on, view)
        return round(x - 23 * k), round(y - 23 * k)

    def lie(self, n, view, item, name=None, k=0.8):
        """The item `item` lying on close-up n's object in the scene `view`, `k` times its size,
        taking no press (the hot-spot under it does)."""
        x, y = self.lying_at(n, view, k)
        self.w(f"    place {name or f'obj{item}'} Item frame={item} stop x={x} y={y} sx={k} sy={k} noinput")

    def lying(self, zooms, view, lying, k=0.8):
        """The items lying on the objects of `zooms` in rendered `view` ({close-up: [(name, item)]}),
        k times their size, taking no tap: the object's hot-spot under them takes it."""
        for z in zooms:
            for name, item in lying.get(z, []):
                self.lie(z, view, item, name, k)

    def numbered_stones(self, n, k, sym, size, mid, span="1..1", inset=0, text=14, prefix="n", plate=False):
        """Panel n's k stone buttons n1.. (`prefix`1..; `sym`, `size` units square) where its face has
        them cut (plan.face_places, about its middle `mid` metres up), over the frames `span`, each
        numbered on its own face (a grid of them leaves no room under each), within its pressed plate
        `inset` units in from its edges, in type `text` units high at the stone's own size. `plate`:
        each number on a light plate of its own, where the stone's face bears a mark it would sit
        on and be lost in."""
        from render.plan import face_places
        step, places = face_places("stones", k)
        ks = min(1.0, self.metres(n, step) * 0.85 / size)
        for i, (x, dz) in enumerate(places):
            cx, cy = self.centred(n, x, mid + dz, size, ks)
            self.w(f"  place {prefix}{i + 1} {sym} x={cx} y={cy} sx={ks:.3f} sy={ks:.3f} span={span}")
            tx, ty = round(cx + inset * ks, 1), round(cy + size * 6 / 23 * ks, 1)
            tw, th = round((size - 2 * inset) * ks, 1), round(size * 11 / 23 * ks, 1)
            if plate:
                pw = round(min(tw, (text * 0.65 * len(str(i + 1)) + 8) * ks), 1)
                self.w(f"  shape _ rect x={round(tx + (tw - pw) / 2, 1)} y={ty} w={pw} h={th} radius={round(3 * ks, 1)} "
                       f"fill=#F4E6C0 alpha=0.92 line=#2B2116 linewidth=1 noinput span={span}")
            self.w(f"  text _ x={tx} y={ty} "
                   f"w={tw} "
                   f"h={th} size={max(6, round(text * ks))} bold align=center colour=#2B2116 "
                   f"noinput span={span} \"{i + 1}\"")

    @staticmethod
    def hollow(i, n, mid):
        """Metres (x, z) of the i-th of a seal's n hollows (render/props.py's seal, its middle at
        `mid`): 0.36 m out, the first at the top, then round to the left."""
        a = 2 * math.pi * i / n + math.pi / 2
        return 0.36 * math.cos(a), mid + 0.36 * math.sin(a)

    def room(self, n):
        """The room close-up n's object stands in."""
        return self.rooms[f"zoom{n}"]

    def middle(self, n, own=None):
        """The height (metres) what close-up n's object holds stands at (render_heights: a chest's
        upper front, a pedestal's top, a door's middle, else its face's middle); `own`, {prop:
        metres}, a level's own for a prop."""
        p = self.prop(n)
        heights = render_heights()
        at = {"chest": heights["chest"], "pedestal": heights["pedestal"], "door": heights["door"], **(own or {})}
        return at.get(p, heights["middles"].get(p, 1.0))

    def hollows(self, n, k, mid):
        """The corners, in units, of the k hollows of close-up n's seal (its middle `mid` metres up),
        each holding a thing 44 px on the close-up."""
        return [self.centred(n, *self.hollow(i, k, mid), 44, self.item_k(n)) for i in range(k)]

    def sockets(self, n, t, items, view, span, lit=False, numbered=True, until=""):
        """Close-up n's seal taking the socket set `t`'s `items` in its hollows h1..: the seal full
        as rendered for `view` over the frames `span`; the hollows numbered while they wait, where
        any item goes into the first free one (`numbered`: in the close-up); each item hidden in
        its hollow until the engine shows it there (over the frames `until`, every frame when
        empty)."""
        at = self.hollows(n, len(t["sockets"]), render_heights()["middles"]["seal"])
        ki = self.item_k(n)
        self.state(n, view, span)
        if numbered and first_free(t):
            hole_numbers_at(self.w, at, "1..9", size=44 * ki, text=round(14 * ki), above=True)
        filled_sockets(self.w, items, 0, 0, 0, "h", span=until, look=f"sx={ki:.3f} sy={ki:.3f}", lit=lit, at=at)

    def rect(self, n, x0, z0, x1, z1, look, extra=""):
        """A rect on close-up n's face from (x0, z0) to (x1, z1) metres (left top, right bottom)."""
        x, y = self.face(n, x0, z0)
        x2, y2 = self.face(n, x1, z1)
        self.w(f"  shape _ rect x={x} y={y} w={round(x2 - x, 1)} h={round(y2 - y, 1)} {look} noinput{extra}")

    def text(self, n, name, x, z, tw, th, size, text, extra="", colour="#F4E6C0"):
        """Text `tw` x `th` pixels of the close-up (type `size`) centred at x, z metres of close-up
        n's face."""
        cx, cy = self.face(n, x, z)
        k = self.item_k(n)
        self.w(f"  text {name} x={round(cx - tw * k / 2, 1)} y={round(cy - th * k / 2, 1)} w={round(tw * k, 1)} "
               f"h={round(th * k, 1)} size={max(6, round(size * k))} bold align=center colour={colour} "
               f"noinput{extra} {text}")

    def clip(self, n, frames, labels, body, copy_body=None):
        """Close-up n's clip Puz<n> and its scene's copy Puz<n>Copy (same frames and labels), each on
        its object's box, drawn by `body` and `copy_body`."""
        self.clips.add(n)
        lab = f" labels={labels}" if labels else ""
        self.head(f"Puz{n}", n, frames, lab)
        body()
        self.head(f"Puz{n}Copy", n, frames, lab)
        if copy_body:
            copy_body()
        self.w()

    def carried(self, n, view, name=None):
        """Close-up n's hot-spot (`name`, zoom<n> by default) carried by its copy in `view`: a
        Place over the object's whole box there."""
        x, y, bw, bh = self.box(n, view)
        k = render_clip_at((x, y, bw, bh))[2]
        self.w(f"  place {name or f'zoom{n}'} Place x=0 y=0 sx={bw / k / 100:.3f} sy={bh / k / 100:.3f} alpha=0")

    def carving(self, z, view, motif, mid, dz=0.0, fill=0.62):
        """The carved stone `motif` (room_carvings') over close-up z's panel's face in `view`, its
        middle `mid` + `dz` metres up, `fill` of the box's width, taking no press."""
        x, y = self.stage(z, 0.0, mid + dz, view)
        k = self.box(z, view)[2] * fill / 100
        self.w(f"    place _ {motif} x={round(x - 50 * k)} y={round(y - 32 * k)} sx={k:.3f} sy={k:.3f} noinput")

    def carvings(self, zooms, plain, motifs, view, mid):
        """The carved stones of the plain views of `zooms` (those in `plain`), each the next of
        `motifs` in the room (render_carvings), drawn over their panels in the scene `view` (their
        faces' middle `mid` metres up); gives {close-up: its motif}."""
        carved = render_carvings(zooms, plain, motifs)
        for z, motif in carved.items():
            self.carving(z, view, motif, mid)
        return carved

    def copies(self, zooms, view, pressed=(), prefix="puz"):
        """The scene copies of the clips of `zooms` written (`clip`), each on its object's box in
        `view` as `prefix`<N> (the level's clips' own prefix), showing there what its clip shows
        (its state, what lies in its hollows); those in `pressed` take presses (they carry hot-spots
        of their own), the others let them through."""
        for z in zooms:
            if z in self.clips:
                self.place(z, view, f"{prefix}{z}", f"Puz{z}Copy", "" if z in pressed else " noinput nochildinput")

    # The one rule for which neighbours a close-up shows copies of, and where (neighbours,
    # neighbour_copies). A side counts as cut only where it lies on the stage's edge: the render
    # clips a cut object's bounds to the stage, so one 1 or 2 px in is whole (wider than its own
    # shape, never narrower), and matched as cut it drew an opened chest 12 px right of the shut one
    # under it, whose edge showed beside it. And no copy where less than half the 44 px an item
    # stands up close shows of the neighbour: such a strip (a seal's rim at the foot, a chest's side
    # at the edge) holds nothing a player reads, and its copy put a stray piece of an item or a lid
    # there; from half an item on, a copy shows the neighbour's things as they stand.
    EDGE, LEAST = 0, 22

    def neighbours(self, n, zooms):
        """Those of the clips of `zooms` (those `clip` wrote) whose objects close-up n's render shows
        beside its own, by the one rule (EDGE, LEAST): the neighbours whose copies n shows."""
        return [m for m in zooms if m != n and m in self.clips and self.beside(n, m, self.EDGE, self.LEAST)]

    def changes(self, n):
        """Whether close-up n's object has a state rendered past its first (open, filled): one a
        neighbour's render alone would show as it first stood."""
        return any(f"zoom{n}.{s}" in self.art for s in ("open", "filled"))

    # A line of a clip drawing a state past its first: shown from a later frame on (an opened
    # hollow, a lit lamp, an item handed out), or hidden until the engine shows it (an item set in
    # a socket). A worked piece hidden in a copy (beside_copies) is no state.
    LATER = re.compile(r".* (?:span=(\d+)\.\.\S+|on=(\d+))(?: |$)")
    HIDDEN = re.compile(r"\s+place \S+ (?!Wheel|Dial|Stone)\S+ .* hidden(?: |$)")

    @classmethod
    def state_lines(cls, lines, sym):
        """The lines of the symbol `sym` among the written `lines` that draw a state past its
        first (LATER, HIDDEN), through the symbols it places too."""
        got, todo, seen = [], [sym], set()
        while todo:
            name = todo.pop()
            if name in seen or not any(ln.startswith(f"symbol {name} ") for ln in lines):
                continue
            seen.add(name)
            for line in cls.copy_lines(lines, name)[1:]:
                later = cls.LATER.match(line)
                if (later and int(later.group(1) or later.group(2)) > 1) or cls.HIDDEN.match(line):
                    got.append(line)
                placed = re.match(r"\s+place \S+ (\S+) ", line)
                if placed:
                    todo.append(placed.group(1))
        return got

    # An item a clip hands out: it shows from the frame the clip opens on.
    HANDED = re.compile(r"\s+place obj\d+ Item frame=\d+ stop x=(\S+) y=(\S+) sx=(\S+) ")

    def handed_whole(self, n, m, line, area=None):
        """Whether the item close-up m's clip hands out (`line`, HANDED) stands whole within `area`
        (LYING_AREA by default: under the play bar, left of the strip, over the item-name plate) on
        close-up n, where m's copy lies there (beside): drawn whole or not at all, as what lies on
        a neighbour is, since a piece of one reads as something else and under the plate it drew
        over it."""
        a = area or self.LYING_AREA
        x, y, k = self.beside(n, m, self.EDGE, self.LEAST)
        ux, uy, ks = (float(v) for v in self.HANDED.match(line).groups())
        left, top, side = x + ux * k, y + uy * k, 44 * ks * k
        return a[0] <= left and a[1] <= top and left + side <= a[2] + 0.5 and top + side <= a[3] + 0.5

    def draws_state(self, lines, m, copy="Puz{}Copy"):
        """Whether close-up m's object changes as its room shows it: a state rendered past its first
        (changes), or one its room's copy `copy` among the written `lines` draws (state_lines: a
        panel's hollow once opened, an item set in its socket). A neighbour drawing either needs
        its copy up close, or it stands there as it first stood."""
        return self.changes(m) or bool(self.state_lines(lines, named(copy, m).format(m)))

    def neighbour_copies(self, view, zooms, prefix="puz", sym="Puz{}Copy", clip=None):
        """On close-up `view`, the copies `sym` of its neighbours among `zooms` (neighbours), each
        under its own name (the engine binds it there as on the scene), so a neighbour shows its
        state: the render alone drew a disc's holes empty after its tile went in, a chest shut once
        opened. `sym` is named as beside_copies names it, of the clip `clip` ({neighbour: clip})
        lays on the neighbour's object (the neighbour's own by default). A neighbour whose code
        beside_copies took (`code`) and the stage's edge or the strip would cut here shows its Cut
        copy, or nothing where its state is its code alone."""
        n = number(view, "zoom")
        for z in self.neighbours(n, zooms):
            c = (clip or {}).get(z, z)
            own = named(sym, c).format(c)
            if z in self.codes and not self.within(n, z, *self.codes[z], self.EDGE, self.LEAST):
                # A code read in part reads wrong ("8 · 5 · 10" as 8 5 1): the copy without it,
                # where the neighbour's state shows more than its code.
                if self.changes(z):
                    self.neighbour(n, z, f"{prefix}{c}", own.replace("Nb", "Cut"), self.EDGE, self.LEAST)
                continue
            self.neighbour(n, z, f"{prefix}{c}", own, self.EDGE, self.LEAST)

    # Where an item lying on a neighbour is drawn whole or not at all: the play area, under the play
    # bar and left of the strip.
    LYING_AREA = (0, 46, 724, 414)

    def lying_beside(self, n, lying, size, spot=False, area=LYING_AREA):
        """On close-up n, the items lying on the neighbours its render shows (beside_box, by the one
        rule), drawn there taking no tap, so that they stand there until taken (the level's code
        hides each then). `lying` {m: [(name, item, x, y, k)]}: each item where close-up m draws it on
        its object (its top left corner, `size` px across times k), placed as `name` at the same
        place within m's box on n, as much larger as that box is higher there (the height an uncut
        neighbour keeps is the render's own, to its foot where things lie; a neighbour seen aslant
        at the edge is narrower, not lower). An item any part of which would fall off `area` (past
        the stage, under the strip) is left out: a piece of one reads as something else. With `spot`
        a Place `zoom<m>` over each takes its tap into m's close-up, where it is taken. Gives
        [(m, name, item, x, y, scale)] of those drawn."""
        found = []
        for m in sorted(lying):
            box = self.beside_box(n, m, self.EDGE, self.LEAST) if m != n else None
            if not box:
                continue
            ox, oy, ow, oh = self.box(m)
            grow = box[3] / oh
            for name, item, x, y, k in lying[m]:
                ks = round(k * grow, 3)
                half = size * k / 2
                cx = box[0] + (x + half - ox) / ow * box[2]
                cy = box[1] + (y + half - oy) / oh * box[3]
                # Its place as written, whole pixels: one a fraction of a pixel over the edge stands whole.
                ix, iy, side = round(cx - size * ks / 2), round(cy - size * ks / 2), size * ks
                if area[0] <= ix and ix + side <= area[2] + 0.5 and area[1] <= iy and iy + side <= area[3] + 0.5:
                    found.append((m, name, item, ix, iy, ks))
        for m, name, item, x, y, ks in found:
            self.w(f"    place {name} Item frame={item} stop x={x} y={y} sx={ks} sy={ks} noinput")
            if spot:
                s = round(size * ks / 100, 3)
                self.w(f"    place zoom{m} Place x={x} y={y} sx={s} sy={s} alpha=0")
        return found

    # Where a neighbour's spot lies up close: under the play bar, above Back's row, left of the strip.
    SPOT_AREA = (0, 46, 724, 414)

    def beside_spot(self, n, m, area=SPOT_AREA):
        """The box (x, y, w, h), whole pixels, of a spot taking a tap on neighbour m of close-up n
        into m's close-up: what shows of m's box there (beside_box, by the one rule) cut to `area`;
        None where less than 40 px a side shows or it meets n's own object."""
        nb = self.beside_box(n, m, self.EDGE, self.LEAST)
        if nb is None:
            return None
        x0, y0 = max(nb[0], area[0]), max(nb[1], area[1])
        x1, y1 = min(nb[0] + nb[2], area[2]), min(nb[1] + nb[3], area[3])
        spot = (round(x0), round(y0), round(x1 - x0), round(y1 - y0))
        if spot[2] < 40 or spot[3] < 40 or _meets(spot, self.box(n)):
            return None
        return spot

    # Where a neighbour's sign is drawn whole or not at all: under the play bar, to the strip's edge.
    SIGN_AREA = (0, 46, 730, 480)

    def neighbour_signs(self, n, signs, sign_at, area=SIGN_AREA):
        """On close-up n, the sign each neighbour at its edge bears in its room, where it lies on
        that neighbour up close (seen, 2 px counted cut, under 30 px none), whole on `area` or not
        at all: the signs that told a room's like objects apart were lost up close, and a niche or
        pedestal beside the one looked at could not be told from the next. `signs` {m: sign}: the
        close-ups of n's room whose objects bear one; `sign_at(m)` gives (x, y, d) of m's sign on
        its own close-up (render_sign_of's). Gives [(m, x, y, d)] of those drawn."""
        drawn = []
        for m in sorted(signs):
            at = self.seen(n, m, 2, 30) if m != n else None
            if not at:
                continue
            fx, fy, k = at
            sx, sy, d = sign_at(m)
            x, y, d = round(fx(sx), 1), round(fy(sy), 1), round(d * k, 1)
            if area[0] <= x and x + d <= area[2] and area[1] <= y and y + d <= area[3]:
                room_sign(self.w, signs[m], x, y, d)
                drawn.append((m, x, y, d))
        return drawn

    def signs(self, names, view, low=(), avoid=()):
        """The signs that tell the like objects `names` of the rendered room `view` apart
        (render_signs, none of `avoid`: those the room's clues bear for locks of other rooms), each
        on its object there (render_sign_of; `low`, the drop targets', at their foot); gives
        {hot-spot: sign}."""
        return self.draw_signs(render_signs(names, self.props, avoid), view, low)

    def draw_signs(self, signed, view, low=()):
        """The signs {hot-spot: sign} each on its object in the rendered room `view` (render_sign_of;
        `low`, the drop targets', at their foot); gives them."""
        places = self.art[view]["places"]
        for name, sign in signed.items():
            room_sign(self.w, sign, *render_sign_of(name, places[name], self.props, name in low))
        return signed


def named(name, n):
    """A clip's symbol name pattern (`{}` for its number) as `name` gives it for clip n: the pattern
    itself, or what the function `name` gives for n (a level naming its clips one by one)."""
    return name(n) if callable(name) else name


def render_heights():
    """The heights (metres, as render/props.py builds the props) a rendered level's art stands things
    at: `wheels`, a chest's code wheels across its front under the catch; `chest`, its upper front,
    where what it holds lies once open; `pedestal`, a pedestal's top; `door`, a door's middle; `sill`,
    a niche's sill; `middles`, the hung props' faces' middles (render_middles)."""
    from render import plan
    sizes = plan.SIZES
    return dict(wheels=sizes["chest"][1] * 0.62 * 0.42, chest=sizes["chest"][1] * 0.55,
                pedestal=sizes["pedestal"][1] + 0.12, door=sizes["door"][1] * 0.5, sill=sizes["niche"][2] + 0.33,
                middles=render_middles(sizes))


def render_timeline_head(w, level, btn, heading, first="game", **title):
    """The head of symbol Level<level> of a rendered level: the night backdrop, its first room's
    render behind the title screens, the free first frame, "add", the title screens (title_frames,
    `heading` over the title, buttons in `btn`, `title` its other options) and the frame `first`
    that play starts from."""
    w(f"symbol Level{level} autoplay=no")
    w("  shape backdrop rect x=0 y=0 w=800 h=480 fill=#141821 noinput")
    render_background(w, "main1", "room", " span=start..inst", indent="  ")
    w("  frame 1")
    w("  frame add")
    title_frames(w, home_button(btn, 60, "colour=#FFF4D8 "), COIN_CORNER, heading, inst_x=310, inst_y=(140, 190),
                 **title)
    w(f"  frame {first}")


def render_place(w, name, sym, box, extra=""):
    """The clip `sym` placed as `name` on its object's rendered `box` (render_clip_at's scale)."""
    x, y, k, _ = render_clip_at(box)
    w(f"    place {name} {sym} x={x} y={y} sx={k:.3f} sy={k:.3f}{extra}")


def render_sign_of(name, box, props, low=False):
    """(x, y, d) of the sign object `name` (its prop in `props`) bears where it lies at `box`, as
    render_sign_at puts it for its prop (`low`: a drop target's at its foot, under where its item
    goes)."""
    return render_sign_at(box, low=low, prop=props.get(name))


def render_carvings(zooms, plain, carvings):
    """{close-up: the carving its stone bears} of a room's plain views (those of `zooms` in
    `plain`), each the next of `carvings` in the room, from its first again past the last."""
    return {z: carvings[len([c for c in zooms if c in plain and c < z]) % len(carvings)] for z in zooms if z in plain}


def render_pressed(w, high, span):
    """A press anywhere on a rendered clip `high` units tall opens it: a box over its whole face
    that draws nothing, over the frames `span`."""
    w(f"  place _ Place x=0 y=0 sx={RENDER_UNITS / 100:.2f} sy={high / 100:.2f} alpha=0 span={span}")


def render_door_way(w, to, high, k, on, arrow="up", upper=1.0):
    """The way on `to` through an opened rendered door (its clip `high` units tall at scale `k`): a
    press over the whole doorway and the plate every way bears (render_way: its frame, the arrow,
    through the door by default, and the room's name), as large on the stage as the room's other
    ways wherever the door stands, on the frames `on`. `upper`: the press over that share of the
    doorway from its top alone, the plate's part, where the door's own hot-spot stays under it and
    keeps its foot (a door still looked at up close once open)."""
    lines = []
    render_way(lines.append, to, (0, 0, RENDER_UNITS * k, high * k), "WordOn", indent="  ", arrow=arrow)
    press = high if upper == 1.0 else round(high * upper, 1)
    w(f"  button {to} x=0 y=0 w={RENDER_UNITS} h={press} label=\"\" fillalpha=0.01 on={on}")
    for line in laid_lines(lines[1:], 0, 0, 1 / k):
        w(f"{line} on={on}")
