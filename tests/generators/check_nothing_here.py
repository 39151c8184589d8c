#!/usr/bin/env python3
"""Holds the art kit's nothing_here (the sign of a place that holds nothing and takes nothing) to
what it promises: a clear hot-spot over the place where asked, and each sign asked for hidden
under it, inside the play area, clear of the strip and the back button wherever the place lies;
its words in all 17 languages. Then every committed package: each place bearing the sign has its
symbol, a Word, with those words.

    check_nothing_here.py REPO"""
import re
import sys

import art_kit_check

PLACE = re.compile(r"\s+place (\w+) (\w+) x=(-?\d+) y=(-?\d+)(.*)$")


def placed(lines):
    """{name: (symbol, x, y, rest of the line)} of the places in `lines`."""
    return {m.group(1): (m.group(2), int(m.group(3)), int(m.group(4)), m.group(5))
            for m in map(PLACE.match, lines) if m}


def checks(level_art, check):
    import caption_blocks
    sym, wide, high = level_art.NOTHING_HERE
    # (box, bottom, where the sign stands): under the place; pushed in from the left edge and the
    # right; lifted clear of the back button for a place low in the close-up.
    cases = [((300, 200, 120, 80), 414, (180, 286)),
             ((0, 100, 60, 60), 414, (100, 166)),
             ((700, 100, 100, 60), 414, (722 - wide, 166)),
             ((300, 360, 120, 80), 404, (180, 404 - high))]
    for box, bottom, at in cases:
        out = []
        level_art.nothing_here(out.append, "plain3", box, signs=("waiting", "refused"), bottom=bottom)
        got = placed(out)
        x, y, bw, bh = box
        check(f"a place at {box} has its clear hot-spot over it: {out}",
              got.get("plain3", (None,))[:3] == ("Place", x, y)
              and f" sx={bw / 100:.3f} sy={bh / 100:.3f} alpha=0" in got["plain3"][3])
        for sign in ("waiting", "refused"):
            s = got.get(f"plain3_{sign}")
            check(f"a place at {box} (bottom {bottom}) has its {sign} sign, hidden, at {at}: {s}",
                  s is not None and s[:3] == (sym, *at) and "hidden" in s[3] and "noinput" in s[3])
    out = []
    level_art.nothing_here(out.append, "zoom7", (300, 200, 120, 80), signs=("refused",), spot=False)
    check(f"without its spot only the signs asked for are placed: {out}", set(placed(out)) == {"zoom7_refused"})
    words = level_art.nothing_here_words()
    check("the sign's words are the shared ones, in 17 languages",
          words == {sym: caption_blocks.NOTHING_HERE} and len(set(words[sym])) == 17)
    out = []
    level_art.nothing_here_symbol(out.append)
    check(f"its symbol is a translated Word as wide and high as the sign: {out}",
          len(out) == 1 and out[0].startswith(f"symbol {sym} languages tag=Word ")
          and f" w={wide} h={high} " in out[0])

    # Placed on a room's frame before what the room draws after it (a chest's copy, a seal), the sign
    # moves to the frame's end, a level's own words too; a sign in a symbol of its own stays.
    out = ["symbol Lid autoplay=no", "symbol Level3 autoplay=no", "  frame main2", "    shape art_main2 rect w=8 h=8"]
    level_art.nothing_here(out.append, "plain3", (300, 200, 120, 80), signs=("waiting", "refused"))
    level_art.nothing_here(out.append, "plain4", (100, 200, 120, 80), words=("OwnWords", 300, 30))
    out += ["    place puzz5 Chest x=300 y=260\n    place zoom5_refused Refused x=310 y=270 hidden noinput",
            "  frame main3", "    place puzz6 Chest x=0 y=0"]
    level_art.nothing_here(out.append, "plain6", (300, 200, 120, 80))
    out += ["", "symbol Other autoplay=no", "  frame 2"]
    level_art.nothing_here(out.append, "plain7", (300, 200, 120, 80), indent="    ")
    level_art.nothing_here_last(out, 3)
    lines = "\n".join(out).split("\n")
    frame2 = lines[lines.index("  frame main2") + 1:lines.index("  frame main3")]
    check(f"the signs stand last on their room's frame, in the order placed, the rest as it was: {frame2}",
          [ln.split()[1] for ln in frame2] == ["art_main2", "plain3", "plain4", "puzz5", "zoom5_refused",
                                               "plain3_waiting", "plain3_refused", "plain4_waiting"])
    frame3 = lines[lines.index("  frame main3") + 1:lines.index("")]
    check(f"a frame's sign goes last on its own frame, not the next: {frame3}",
          [ln.split()[1] for ln in frame3] == ["puzz6", "plain6", "plain6_waiting"])
    check(f"outside the level's timeline the sign stays where it was placed: {lines[-2:]}",
          [ln.split()[1] for ln in lines[-2:]] == ["plain7", "plain7_waiting"])

    # A room's dressing: its spot and its sign, the kit's own words, moved last on the frame alike.
    dsym, dwide, dhigh = level_art.DECORATION
    out = []
    level_art.decoration(out.append, "decor_left", (40, 300, 60, 60))
    got = placed(out)
    check(f"a decoration has its clear hot-spot and its hidden waiting sign under it: {out}",
          got.get("decor_left", (None,))[:3] == ("Place", 40, 300) and set(got) == {"decor_left", "decor_left_waiting"}
          and got["decor_left_waiting"][0] == dsym and "hidden" in got["decor_left_waiting"][3])
    check("a decoration's words are the shared ones, in 17 languages",
          level_art.decoration_words() == {dsym: caption_blocks.DECORATION} and len(set(caption_blocks.DECORATION)) == 17)
    # A board played through its gate, its spot hidden in the gate's room: the wait of its sign names
    # that room and the items of the gate's sockets, in their order; a gate testing no board gives
    # none. Its place over the board takes the tap, drawing nothing, its sign hidden under it, past
    # the plate that pictures the items.
    spec = level_art.Spec({
        "views": {"zoom7": {"back": "main2"}, "zoom28": {"back": "main4"}},
        "gates": {"puzz7": {"view": "zoom7", "puzzle": "zoom61", "testLabel": "s2"},
                  "puzz28": {"view": "zoom28", "puzzle": "zoom62", "testLabel": ""}},
        "sockets": [{"view": "zoom7", "target": "puzz7", "sockets": [{"items": [9]}, {"items": [7]}]},
                    {"view": "zoom28", "target": "puzz28", "sockets": [{"items": [3]}]}]})
    slots = level_art.gate_board_slots(spec)
    check(f"a board behind its gate waits for the gate's items, in its room: {slots}",
          slots == {"zoom61": ("slots", 2, (9, 7))})
    out = []
    level_art.board_idle(out.append, "idle61", (300, 200, 120, 80), slots["zoom61"])
    got = placed(out)
    lead = level_art.sign_item_width((9, 7)) + 4
    check(f"the board's place takes the tap, drawing nothing, and its sign hides under it: {out}",
          set(got) == {"idle61", "idle61_waiting"} and got["idle61"][:3] == ("Place", 300, 200)
          and " sx=1.200 sy=0.800 alpha=0" in got["idle61"][3]
          and got["idle61_waiting"][0] == level_art.unarmed_symbol("slots", 2, (9, 7))
          and got["idle61_waiting"][2] >= 280 and got["idle61_waiting"][1] >= lead
          and "hidden" in got["idle61_waiting"][3] and "noinput" in got["idle61_waiting"][3])
    # A decoration that answers a drop too: both its signs, hidden, under its clear hot-spot.
    out = []
    level_art.decoration_here(out.append, "decor61", (220, 240, 80, 60))
    got = placed(out)
    check(f"a decoration answering a drop has its hot-spot, its waiting and its refused sign: {out}",
          set(got) == {"decor61", "decor61_waiting", "decor61_refused"} and got["decor61"][:3] == ("Place", 220, 240)
          and all(got[f"decor61_{k}"][0] == dsym and "hidden" in got[f"decor61_{k}"][3] for k in ("waiting", "refused")))
    # A board played through its gate: its place over its object, the sign of what its gate takes
    # under it, its items' plate left of its words, each sign asked for hidden.
    wait = ("slots", 1, (7, 6, 8))
    out = []
    level_art.board_idle(out.append, "idle62", (317, 246, 78, 61), wait, signs=("waiting", "refused"))
    got = placed(out)
    sx, sy = level_art.render_under((317, 246, 78, 61), 360 + level_art.sign_item_width(wait[2]) + 4,
                                    level_art.unarmed_height(wait), bottom=470)
    check(f"a board's waiting place stands over its object with its gate's signs under it: {out}",
          set(got) == {"idle62", "idle62_waiting", "idle62_refused"} and got["idle62"][:3] == ("Place", 317, 246)
          and all(got[f"idle62_{k}"][:3] == (level_art.unarmed_symbol(*wait), sx + level_art.sign_item_width(wait[2]) + 4, sy)
                  and "hidden" in got[f"idle62_{k}"][3] for k in ("waiting", "refused")))
    # A neighbour at a close-up's edge: a box taking no tap, cut to the play area, and its refusal;
    # none for the close-up's own object, one that takes nothing or one too thin to be let go on.
    pictures = {"zoom3": {"places": {"zoom3": [200, 100, 300, 300], "zoom4": [680, 100, 120, 200],
                                     "zoom5": [0, 20, 80, 100], "zoom6": [0, 300, 12, 100]}}}
    out = []
    level_art.neighbour_refusals(out.append, pictures, "zoom3", {"zoom3", "zoom4", "zoom6"})
    got = placed(out)
    check(f"a neighbour that takes items has a box cut to the play area, taking no tap, and its refusal: {out}",
          set(got) == {"nb4", "nb4_refused"} and got["nb4"][:3] == ("Place", 680, 100)
          and " sx=0.440 sy=2.000 alpha=0 noinput" in got["nb4"][3]
          and got["nb4_refused"][0] == level_art.NEIGHBOUR[0] and "hidden" in got["nb4_refused"][3])
    check("a neighbour's words are the shared ones, in 17 languages",
          level_art.neighbour_words() == {level_art.NEIGHBOUR[0]: caption_blocks.NEIGHBOUR}
          and len(set(caption_blocks.NEIGHBOUR)) == 17)
    # The signs drawn last on their frame, over all it draws: nothing_here's own, the dressing's, and
    # the sign of an item leaving the bag, which may stand after them.
    last = {sym, dsym, level_art.USED_UP[0]}

    import os
    repo = os.path.dirname(os.path.dirname(level_art.__file__))
    levels = sorted(d for d in os.listdir(os.path.join(repo, "packages")) if re.fullmatch(r"level\d+", d))
    for level, lines in art_kit_check.level_packages(repo, levels):
        if not any(s[0] == sym for s in placed(lines).values()):
            continue
        art_kit_check.shared_words_sign(check, level, lines, sym, caption_blocks.NOTHING_HERE)
        # Drawn over all its frame draws: nothing but other such signs after it on the level's frame.
        frame, after = None, None
        for ln in lines + [""]:
            if not ln.startswith("    "):
                check(f"{level}: on {frame} the sign of a place holding nothing is drawn under {after}", not after)
                frame, after = ln.strip(), None
                continue
            m = PLACE.match(ln)
            if m and m.group(2) in last and re.search(r"_(waiting|refused)$|^used_up$", m.group(1)):
                after = after or []
            elif after is not None:
                after.append(ln.split()[1])

if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_nothing_here", checks))
