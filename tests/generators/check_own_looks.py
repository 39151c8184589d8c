#!/usr/bin/env python3
"""Holds the art kit's options that let a level show what tells its things apart (level 22) to
what they promise: item_frames' `marks` draw an item's mark on that item's frame alone; a hint
card of a board with a goal toggle draws the level's toggle rather than the plain "?" disc, and
its items' marks; open_looks writes every chest's open look; a lock's or pad's hint card
draws one wheel or stone per sign of its code, and an item-and-tool card both items before its
lock; placed_box finds where a plate was laid; board_links draws a
token board's tracks and links_under finds a track passing under a place it does not join;
refusal_signs puts a hidden sign over every drop target and socket set, or the part a drop
must land on, and a waiting sign over each and over each door, within the play area, and
says "tap to open" on the closed frame of each item view's clip that opens at a tap;
room_signs' `apart` gives things of two kinds no sign in common, its `avoid` keeps the signs named
off every object, and it names the sign of each hot-spot it signs.

    check_own_looks.py REPO"""
import re
import sys

import art_kit_check


def frames(lines, sym):
    """{frame: [lines]} of symbol `sym`'s `frame N` blocks among the lines written."""
    out, cur, inside = {}, None, False
    for line in lines:
        if line.startswith("symbol "):
            inside = line.split()[1] == sym
            cur = None
            continue
        m = re.match(r"  frame (\d+)$", line)
        if inside and m:
            cur = int(m.group(1))
            out[cur] = []
        elif inside and cur is not None:
            out[cur].append(line.strip())
    return out


def at(line):
    return tuple(int(re.search(f" {k}=(-?[\\d.]+)", line).group(1).split(".")[0]) for k in "xy")


def at_box(line):
    return tuple(int(re.search(f" {k}=(-?\\d+)", line).group(1)) for k in "xywh")


def checks(level_art, check):
    mark = "shape _ rect x={} y={} w=8 h=8 fill=#E04848 noinput"

    def draw(w, x, y):
        w("    " + mark.format(x, y))
    caps = ["", "Gem", "Gem", "Key"]
    icons = {"Gem": "IconGem", "Key": "IconKey"}
    out = []
    level_art.item_frames(out.append, "Item", "shape=ellipse w=46 h=46", caps=caps, icons=icons, nitems=3,
                          marks={2: draw})
    drawn = frames(out, "Item")
    check("the marked item's frame draws its mark", any(line.startswith("shape _ rect") for line in drawn[2]))
    check("the other items' frames draw no mark",
          not any(line.startswith("shape _ rect") for f in (1, 3) for line in drawn[f]))

    # A drop target marked for its item shows the mark in its empty hollow only, under the item.
    slot = []
    level_art.drop_slot(slot.append, 2, mark=lambda w, x, y, size, indent, suffix: w(f"{indent}{mark.format(x, y)}{suffix}"))
    marked = [line for line in slot if line.strip().startswith("shape _ rect")]
    check("a marked drop target draws its mark in the hollow until filled",
          len(marked) == 1 and marked[0].endswith("span=1..1"))
    plain = []
    level_art.drop_slot(plain.append, 2)
    check("an unmarked drop target draws no mark", not any("shape _ rect" in line for line in plain))

    card = level_art.HintCard("goal", 1, target=("board", 0))
    for toggle in (None, "GoalLamp"):
        out = []
        level_art.hint_pics(out.append, {1: card}, 1, icon=lambda f: icons[caps[f]], toggle=toggle)
        lines = frames(out, "HintPics")[1]
        placed = any(line.startswith(f"place _ {toggle} ") for line in lines) if toggle else False
        disc = any('"?"' in line for line in lines)
        check(f"toggle {toggle}: the goal card draws {'it' if toggle else 'the plain ? disc'}",
              placed and not disc if toggle else disc)
    # A board of its own shape: the card draws that board, not the plain tile grid.
    for board in (None, ("RingBoard", 240, 240)):
        out = []
        level_art.hint_pics(out.append, {1: level_art.HintCard("goal", 1, target=("board", 0), board=board)}, 1,
                            icon=lambda f: icons[caps[f]], toggle="GoalLamp")
        lines = frames(out, "HintPics")[1]
        own = [line for line in lines if line.startswith("place _ RingBoard ")]
        grid = sum(line.startswith("shape _ rect") and " w=20 h=20 " in line for line in lines)
        fits = all(0 <= at(line)[0] and at(line)[1] >= 0 and float(re.search(r" sx=([\d.]+)", line).group(1)) * 240 <= 110
                   for line in own)
        check(f"board {board}: the card draws {'it, within the card' if board else 'the tile grid'}",
              (len(own) == 1 and fits and not grid) if board else (grid == 9 and not own))
    put = level_art.HintCard("put_here", None, items=[1, 2], target=("sockets", 2))
    out = []
    level_art.hint_pics(out.append, {1: put}, 1, icon=lambda f: icons[caps[f]], marks={2: draw})
    check("a put card draws the marks of the items it shows", sum("fill=#E04848" in line for line in out) == 1)
    # Items going to different places: each drawn in its own half with its own target, both within the card.
    pairs = level_art.HintCard("put", 1, items=[1, 3], target=("sockets", 2),
                               pairs=[(1, ("TallNiche", 110, 160)), (3, ("ArchDoor", 100, 110))])
    out = []
    level_art.hint_pics(out.append, {1: pairs}, 1, icon=lambda f: icons[caps[f]])
    lines = frames(out, "HintPics")[1]
    placed = {s: [line for line in lines if line.startswith(f"place _ {s} ")] for s in ("IconGem", "IconKey", "TallNiche", "ArchDoor")}
    def right(line, tw, th):
        k = float(re.search(r" sx=([\d.]+)", line).group(1))
        x, y = at(line)
        return x + tw * k <= 300 and y >= 0 and y + th * k <= 130
    check("a pairs card draws each item and its own target, in its own half, within the card",
          all(len(v) == 1 for v in placed.values())
          and at(placed["IconGem"][0])[0] < at(placed["TallNiche"][0])[0] < 150 <= at(placed["IconKey"][0])[0]
          < at(placed["ArchDoor"][0])[0]
          and right(placed["TallNiche"][0], 110, 160) and right(placed["ArchDoor"][0], 100, 110)
          and not any(" w=30 h=30 fill=#2E2820" in line for line in lines))

    # An item looked at with another dragged onto it: both items drawn, each with its mark, the
    # dragged one first with an arrow onto the other, then the lock, all within the card.
    tool = level_art.HintCard("item_tool", None, items=[2, 3], target=("lock", 5))
    out = []
    level_art.hint_pics(out.append, {1: tool}, 1, icon=lambda f: icons[caps[f]], marks={2: draw})
    lines = frames(out, "HintPics")[1]
    gem = [at(line) for line in lines if line.startswith("place _ IconGem ")]
    key = [at(line) for line in lines if line.startswith("place _ IconKey ")]
    wheels = [at_box(line) for line in lines if line.startswith("shape _ rect radius=3 ") or
              (line.startswith("shape _ rect") and "fill=#D8AE48 shade=#9A6A2C line=#4A2E18" in line)]
    check(f"an item-and-tool card draws the tool, then the item it goes onto, then the lock's five wheels: "
          f"{key} {gem} {len(wheels)}",
          len(gem) == 1 and len(key) == 1 and key[0][0] < gem[0][0] and len(wheels) == 5
          and all(x >= gem[0][0] for x, *_ in wheels) and all(x + bw <= 300 for x, _, bw, _ in wheels)
          and sum("fill=#E04848" in line for line in lines) == 1)
    check("its words say to drag the other item onto the one the small arrow points to",
          "small arrow points to" in tool.words()[0] and "drag the other onto it" in tool.words()[0]
          and len(tool.words()) == 17 and all(tool.words()))

    # Links under places: a groove passing under a place it does not join is found, one beside is not.
    row = [(10, 10), (60, 10), (110, 10)]
    check("a link straight through a place it does not join runs under it",
          level_art.links_under(row, [[3], [], [1]], 20) == [(1, 3, 2)])
    check("links between neighbours run under nothing",
          level_art.links_under(row, [[2], [1, 3], [2]], 20) == [])
    check("a link passing beside a place, clear of it, runs under nothing",
          level_art.links_under([(10, 10), (60, 40), (110, 10)], [[3], [], [1]], 20) == [])

    # Where a writer laid a plate, by its view: its place and its face's size, none where absent.
    laid = ["symbol Plate autoplay=no shape=rect w=50 h=30", "symbol Level9 autoplay=no", "  frame zoom1",
            "    place goal Plate x=10 y=20 noinput\n    place _ Plate x=0 y=0", "  frame zoom2", "    place goal Plate x=5 y=6"]
    check("placed_box finds a plate on its own view only",
          level_art.placed_box(laid, "zoom1", "goal") == (10, 20, 50, 30) and
          level_art.placed_box(laid, "zoom2", "goal") == (5, 6, 50, 30) and level_art.placed_box(laid, "zoom3", "goal") is None)

    # Own marks: no two of 50 items alike (a shape in a colour).
    looks = []
    for item, draw in level_art.own_marks(list(range(1, 51))).items():
        drawn = []
        draw(drawn.append, 0, 0)
        looks.append(re.sub(r" x=\S+ y=\S+", "", drawn[0]))
    check("own marks: 50 items, 50 looks", len(set(looks)) == 50)
    # Hollow marks: none drawn as any filled one is, and each filled one kept as it was.
    marks = level_art.own_marks(list(range(1, 7)), hollow={4, 5, 6})
    drawn = {}
    for item, draw in marks.items():
        out = []
        draw(out.append, 0, 0)
        drawn[item] = re.search(r" fill=(\S+)", out[0]).group(1)
    check("own marks: hollow ones share no fill with the filled ones",
          not {drawn[i] for i in (4, 5, 6)} & {drawn[i] for i in (1, 2, 3)} and len({drawn[i] for i in (1, 2, 3)}) == 3)
    # Apart: no two of 35 alike, and none in a colour that reads as another in the same shape.
    near = {level_art.OWN_MARK_COLOURS[k] for k in level_art.OWN_MARK_NEAR}
    apart = []
    for item, draw in level_art.own_marks(list(range(1, 36)), apart=True).items():
        drawn = []
        draw(drawn.append, 0, 0)
        apart.append(re.sub(r" x=\S+ y=\S+", "", drawn[0]))
    check("own marks apart: 35 items, 35 looks, no near colour",
          len(set(apart)) == 35 and not any(f"fill={c} " in look for look in apart for c in near))
    # A level leaving out one colour more (pink beside purple): as many looks as the rest give, none pink.
    pink = level_art.OWN_MARK_COLOURS.index("#F070B0")
    wider = []
    for item, draw in level_art.own_marks(list(range(1, 31)), apart=True,
                                          near=level_art.OWN_MARK_NEAR + (pink,)).items():
        drawn = []
        draw(drawn.append, 0, 0)
        wider.append(re.sub(r" x=\S+ y=\S+", "", drawn[0]))
    check("own marks apart, one colour more left out: 30 items, 30 looks, none pink",
          len(set(wider)) == 30 and not any("fill=#F070B0 " in look for look in wider))
    # Angular apart: as many looks as apart leaves bar its octagons (28), all apart, and no octagon.
    octagon = "points=" + ";".join(level_art.OWN_MARK_SHAPES[level_art.OWN_MARK_OCTAGON].split(";"))
    angular = []
    for item, draw in level_art.own_marks(list(range(1, 29)), apart=True, angular_apart=True).items():
        drawn = []
        draw(drawn.append, 0, 0)
        angular.append(re.sub(r" x=\S+ y=\S+", "", drawn[0]))
    check("own marks angular apart: 28 items, 28 looks, no octagon, no near colour",
          len(set(angular)) == 28 and not any(octagon in look for look in angular)
          and not any(f"fill={c} " in look for look in angular for c in near))
    try:
        level_art.own_marks(list(range(1, 30)), apart=True, angular_apart=True)
        check("own marks angular apart: a 29th item has no look left", False)
    except AssertionError:
        check("own marks angular apart: a 29th item has no look left", True)
    # A code's values kept apart as a clue draws it: two-sign values by commas, the rest alone.
    for code, drawn in (("1 5 11 10", "1, 5, 11, 10"), ("4 3 5 2", "4 3 5 2")):
        check(f"apart({code!r}) is {drawn!r}", level_art.apart(code) == drawn)
    written = []
    level_art.open_looks(lambda line="": written.append(line))
    check("every open look written", all(any(line.startswith(f"symbol {sym} ") for line in written)
                                         for sym, _ in level_art.OPEN_LOOKS.values()))

    # A token board's tracks given as {place: ...} draw what the same board given as lists draws.
    centres, links = [(10, 10), (60, 10), (60, 50), (100, 90)], [[2], [1, 3], [2, 4], [3]]
    as_lists, as_dicts = [], []
    level_art.board_links(as_lists.append, centres, links, width=6)
    level_art.board_links(as_dicts.append, dict(enumerate(centres, 1)), dict(enumerate(links, 1)), width=6)
    check("the tracks: {place: ...} draws as the lists do, a band for each pair",
          as_dicts == as_lists and len(as_lists) == 3)
    partial = []
    level_art.board_links(partial.append, {1: (10, 10), 2: (60, 10)}, {1: [2, 3], 2: [1], 3: [1]}, width=6)
    check("the tracks: a place with no centre is not drawn to", len(partial) == 1)

    # Refusal signs: hidden, over the middle of each table's target on its view, after it; the
    # sign's symbol ahead of the timeline; a clip no table names takes none.
    out = ["symbol Box frames=2 autoplay=no shape=rect w=100 h=60", "symbol Level9 autoplay=no", "  frame zoom1",
           "    place puz1 Box x=200 y=100", "    place puz2 Box x=400 y=100 sx=0.5 sy=0.5", "  frame zoom2",
           "    place puz1 Box x=10 y=10"]
    spec = {"drops": [{"view": "zoom1", "target": "puz1"}], "sockets": [{"view": "zoom1", "target": "puz2"}]}
    level_art.refusal_signs(out, spec, 9)
    text = "\n".join(out).split("\n")
    signs = [line.strip() for line in text if "_refused" in line]
    d = level_art.REFUSED_D
    check("a sign over each target's middle, hidden", signs == [
        f"place puz1_refused {level_art.REFUSED_SIGN} x={250 - d // 2} y={130 - d // 2} hidden noinput",
        f"place puz2_refused {level_art.REFUSED_SIGN} x={425 - d // 2} y={115 - d // 2} hidden noinput"])
    check("the sign's symbol ahead of the timeline",
          text.index(next(ln for ln in text if ln.startswith(f"symbol {level_art.REFUSED_SIGN} "))) <
          text.index("symbol Level9 autoplay=no"))
    check("each sign right after its target", all(text[text.index(f"    {sign}") - 1].strip().startswith(
        f"place {sign.split()[1][:-len('_refused')]} ") for sign in signs))
    # With locks: a code lock with a lock button is signed on its close-up, one without is not.
    out = ["symbol Box autoplay=no shape=rect w=100 h=60", "symbol Level9 autoplay=no", "  frame zoom3",
           "    place puz3 Box x=100 y=100", "  frame zoom4", "    place puz4 Box x=100 y=100"]
    spec = {"drops": [], "sockets": [], "puzzles": {"puz3": {"view": "zoom3", "lock": {"button": "lock1"}},
                                                    "puz4": {"view": "zoom4", "lock": {"button": ""}}}}
    level_art.refusal_signs(out, spec, 9)
    check("no lock signed unasked", not any("_refused" in ln for ln in out))
    level_art.refusal_signs(out, spec, 9, locks=True)
    check("a lock with a button signed, over its middle", [ln.strip() for ln in "\n".join(out).split("\n")
                                                            if "_refused" in ln] == [
        f"place puz3_refused {level_art.REFUSED_SIGN} x={150 - d // 2} y={130 - d // 2} hidden noinput"])
    # With locks, a press-in-order panel as well (a press out of its order says so), but one whose
    # level laid its sign itself keeps that one alone.
    out = ["symbol Box autoplay=no shape=rect w=100 h=60", "symbol Level9 autoplay=no", "  frame zoom5",
           "    place puz5 Box x=100 y=100", "  frame zoom6", "    place puz6 Box x=100 y=100",
           f"    place puz6_refused {level_art.REFUSED_SIGN} x=0 y=0 hidden noinput"]
    spec = {"drops": [], "sockets": [], "puzzles": {"puz5": {"view": "zoom5", "taps": {"strs": "q1q2"}},
                                                    "puz6": {"view": "zoom6", "taps": {"strs": "q2q1"}}}}
    level_art.refusal_signs(out, spec, 9, locks=True)
    check("a press panel signed over its middle, a level's own sign kept alone", [
        ln.strip() for ln in "\n".join(out).split("\n") if "_refused" in ln] == [
        f"place puz5_refused {level_art.REFUSED_SIGN} x={150 - d // 2} y={130 - d // 2} hidden noinput",
        f"place puz6_refused {level_art.REFUSED_SIGN} x=0 y=0 hidden noinput"])
    # A clip built of parts, with no box of its own, takes the sign over the parts it draws on
    # every frame (not what it shows on some); a drop that must land on a part of the clip, over
    # that part.
    out = ["symbol Man frames=3 autoplay=no", "  shape _ rect x=10 y=0 w=40 h=100",
           "  shape _ poly x=0 y=20 points=0,0;60,0;60,40", "  shape _ rect x=0 y=0 w=300 h=300 span=2..3",
           "symbol Flock frames=2 autoplay=no shape=rect w=80 h=60", "  shape hit rect x=60 y=0 w=20 h=60",
           "symbol Level9 autoplay=no", "  frame main1", "    place man Man x=100 y=100",
           "    place birds Flock x=300 y=100"]
    spec = {"drops": [{"view": "main1", "target": "man"}, {"view": "main1", "target": "birds", "hitChild": "hit"}],
            "sockets": []}
    level_art.refusal_signs(out, spec, 9)
    signs = [line.strip() for line in "\n".join(out).split("\n") if "_refused" in line]
    check("a clip of parts: the sign over its parts; a drop on a part: over that part", signs == [
        f"place man_refused {level_art.REFUSED_SIGN} x={130 - d // 2} y={150 - d // 2} hidden noinput",
        f"place birds_refused {level_art.REFUSED_SIGN} x={370 - d // 2} y={130 - d // 2} hidden noinput"])
    # A target inside a clip of its view ("trap.door", "trap.hit"): its sign in that clip's symbol,
    # after all the symbol draws (a row of slots would cover it), over it in the symbol's own
    # coordinates; a path to nothing signs nothing.
    out = ["symbol Door autoplay=no shape=rect w=40 h=80", "symbol Trap autoplay=no",
           "  place door Door x=100 y=20", "  shape hit rect x=0 y=0 w=60 h=30",
           "symbol Level9 autoplay=no", "  frame main3", "    place trap Trap x=300 y=200"]
    spec = {"drops": [{"view": "main3", "target": "trap.door"}, {"view": "main3", "target": "trap.hit"},
                      {"view": "main3", "target": "trap.none"}, {"view": "main4", "target": "trap.door"}],
            "sockets": []}
    level_art.refusal_signs(out, spec, 9)
    text = "\n".join(out).split("\n")
    trap = text[text.index("symbol Trap autoplay=no"):text.index("symbol Trap autoplay=no") + 7]
    ww, wh = level_art.WAITING_W, level_art.WAITING_H
    # Its waiting sign too, centred on it alike: a tap on a slot in a row of them answers.
    check("a target inside a clip: signed in the clip's symbol, over all it draws, refused and waiting", trap[1:] == [
        "  place door Door x=100 y=20", "  shape hit rect x=0 y=0 w=60 h=30",
        f"  place door_refused {level_art.REFUSED_SIGN} x={120 - d // 2} y={60 - d // 2} hidden noinput",
        f"  place hit_refused {level_art.REFUSED_SIGN} x={30 - d // 2} y={15 - d // 2} hidden noinput",
        f"  place door_waiting WaitingItem x={120 - ww // 2} y={60 - wh // 2} hidden noinput",
        f"  place hit_waiting WaitingItem x={30 - ww // 2} y={15 - wh // 2} hidden noinput"])
    # A target on a frame of its own in the symbol: its signs close that frame's block, not the next.
    out = ["symbol Slot autoplay=no shape=rect w=40 h=40", "symbol Row frames=2 autoplay=no", "  frame 1",
           "    place a Slot x=0 y=0", "    place b Slot x=30 y=0", "  frame 2", "    place c Slot x=0 y=0",
           "symbol Level9 autoplay=no", "  frame main3", "    place row Row x=300 y=200"]
    level_art.refusal_signs(out, {"drops": [{"view": "main3", "target": "row.a"}], "sockets": []}, 9)
    text = "\n".join(out).split("\n")
    head = text.index("symbol Row frames=2 autoplay=no")
    row = text[head + 1:next(i for i in range(head + 1, len(text)) if text[i].startswith("symbol "))]
    check("a target on a frame block: its signs last in that block", [ln.split()[1] for ln in row] == [
        "1", "a", "b", "a_refused", "a_waiting", "2", "c"])
    check("a target inside a clip: its sign's symbol written once",
          sum(ln.startswith(f"symbol {level_art.REFUSED_SIGN} ") for ln in text) == 1)

    # Waiting signs: over the middle of each target and door, as far as the play area allows; a
    # target the level signs itself keeps its own sign.
    out = ["symbol Box frames=2 autoplay=no shape=rect w=100 h=60", "symbol Level9 autoplay=no", "  frame zoom1",
           "    place puz1 Box x=200 y=100", "    place puz2 Box x=690 y=360", "    place own Box x=10 y=10",
           "    place own_waiting Box x=10 y=80 hidden noinput", "  frame main1", "    place door Box x=300 y=200",
           "    place other Box x=100 y=200"]
    spec = {"drops": [{"view": "zoom1", "target": "puz1"}, {"view": "zoom1", "target": "own"}],
            "sockets": [{"view": "zoom1", "target": "puz2"}],
            "doors": [{"view": "main1", "clip": "door"}]}
    level_art.refusal_signs(out, spec, 9)
    text = "\n".join(out).split("\n")
    ww, wh = level_art.WAITING_W, level_art.WAITING_H
    x1, y1 = level_art.WAITING_AREA[2:]
    check("waiting signs: over the middle, kept in the play area, on a door, a level's own kept", sorted(
        ln.strip() for ln in text if "_waiting " in ln and " place " in ln) == sorted([
            f"place puz1_waiting WaitingItem x={250 - ww // 2} y={130 - wh // 2} hidden noinput",
            f"place puz2_waiting WaitingItem x={x1 - ww} y={y1 - wh} hidden noinput",
            "place own_waiting Box x=10 y=80 hidden noinput",
            f"place door_waiting WaitingShut x={350 - ww // 2} y={230 - wh // 2} hidden noinput"]))
    # Drawn last on its frame: what the room places after the target (a door, the next object)
    # never covers the words while they show.
    main1 = text.index("  frame main1")
    check("waiting signs: each the last its frame draws, after every other placement there",
          [ln.split()[1] for ln in text[main1 - 2:main1]] == ["puz1_waiting", "puz2_waiting"] and
          text[-1].split()[1] == "door_waiting")
    heads = [i for i, ln in enumerate(text) if ln.startswith("symbol Waiting")]
    check("waiting signs: each kind's plate written once, with its word, ahead of the timeline",
          [text[i].split()[1] for i in heads] == ["WaitingItem", "WaitingShut"] and
          max(heads) < text.index("symbol Level9 autoplay=no") and "  place _ WordWantsItem" in text[heads[0] + 1])

    # A clip of an item view that opens at a tap says so on its closed frame, at the foot of its
    # face, whether its symbol spans its frames or writes them out; one that opens elsewhere does not.
    out = ["symbol Paper frames=4 autoplay=no shape=rect w=260 h=170", "  shape _ rect x=10 y=10 w=20 h=20 span=1..1",
           "symbol Tile frames=2 autoplay=no shape=rect w=100 h=100", "  frame 1", "    shape _ rect x=0 y=0 w=9 h=9",
           "  frame 2", "    shape _ rect x=0 y=0 w=8 h=8", "symbol Box frames=2 autoplay=no shape=rect w=100 h=60",
           "symbol Level9 autoplay=no", "  frame iner1", "    place in1 Paper x=270 y=150", "  frame iner2",
           "    place in2 Tile x=350 y=190", "  frame zoom1", "    place lid Box x=100 y=100"]
    spec = {"drops": [], "sockets": [], "puzzles": {"in1": {"view": "iner1", "clickOpen": "in1_hit"},
                                                    "in2": {"view": "", "clickOpen": "in2_hit"},
                                                    "lid": {"view": "zoom1", "clickOpen": "lid_hit"}}}
    level_art.refusal_signs(out, spec, 9)
    text = "\n".join(out).split("\n")
    tw, th = level_art.TAP_TO_OPEN_W, level_art.TAP_TO_OPEN_H
    paper, tile, box = (text.index(f"symbol {n} " + rest) for n, rest in (
        ("Paper", "frames=4 autoplay=no shape=rect w=260 h=170"), ("Tile", "frames=2 autoplay=no shape=rect w=100 h=100"),
        ("Box", "frames=2 autoplay=no shape=rect w=100 h=60")))
    check("tap to open: on the closed frame, at the foot of the face, spanned or written out", [
        text[paper + 2], text[tile + 1:tile + 4]] == [
        f"  place _ TapToOpen x={(260 - tw) // 2} y={170 - th - 6} noinput span=1..1",
        ["  frame 1", f"    place _ TapToOpen x={round((100 - tw) / 2)} y={100 - th - 6} noinput", "    shape _ rect x=0 y=0 w=9 h=9"]])
    check("tap to open: not on a close-up's clip; its plate written once, ahead of the clips",
          not text[box + 1].startswith("  place _ TapToOpen") and
          [i for i, ln in enumerate(text) if ln.startswith("symbol TapToOpen ")] == [paper - 2])
    # Asked for close-ups too, the close-up's box is signed as well, the papers once only.
    level_art.tap_to_open_words(text, spec, 9, views=("zoom", "iner"))
    again = "\n".join(text).split("\n")
    box = again.index("symbol Box frames=2 autoplay=no shape=rect w=100 h=60")
    check("tap to open on close-ups: the box signed on its closed frame, the paper still once, one plate", [
        again[box + 1], sum("place _ TapToOpen " in ln for ln in again),
        sum(ln.startswith("symbol TapToOpen ") for ln in again)] == [
        f"  place _ TapToOpen x={round((100 - tw) / 2)} y={60 - th - 6} noinput span=1..1", 3, 1])

    # A lock's or pad's card draws a wheel or stone for every sign of its code, past six too.
    for kind, k in (("lock", 3), ("taps", 6), ("taps", 8), ("taps", 11)):
        out = []
        level_art.hint_pics(out.append, {1: level_art.HintCard("clue", 1, target=(kind, k))}, 1, icon=None)
        signs = [line for line in out if "line=#4A2E18 linewidth=1" in line]
        xs = [int(re.search(r" x=(\d+)", line).group(1)) for line in signs]
        check(f"{kind} of {k}: {k} signs, side by side on the card's target plate",
              len(signs) == k and all(b > a for a, b in zip(xs, xs[1:])) and xs[0] >= 170 and xs[-1] < 280)
    # Two chests and two panels: signed alike by kind, or, `apart`, no sign on two of them.
    placed = [("StChest", (100, 200, 1.0)), ("StChest", (300, 200, 1.0)), ("StPanel", (100, 60, 1.0)),
              ("StPanel", (300, 60, 1.0))]
    for apart in (False, True):
        out = []
        level_art.room_signs(out.append, placed, apart=apart)
        drawn = [sign for line in out for sign, colour in level_art.SIGN_COLOUR.items() if f"fill={colour}" in line]
        signs = list(dict.fromkeys(drawn))
        check(f"apart={apart}: the signs {signs}", len(signs) == (4 if apart else 2))
    # The signs of painted hot-spots are given back, for a clue to bear its object's sign.
    out = []
    for name, (sym, box) in zip(("a", "b", "c"), [("StChest", (100, 200, 1.0)), ("StChest", (300, 200, 1.0)),
                                                 ("StPanel", (100, 60, 1.0))]):
        level_art.room_spot(out.append, name, sym, box)
    given = level_art.room_signs(out.append, [("StChest", (100, 200, 1.0), "a"), ("StChest", (300, 200, 1.0), "b"),
                                              ("StPanel", (100, 60, 1.0), "c")], apart=True)
    check(f"the signs given {given}", given == {"a": level_art.ROOM_SIGNS[0], "b": level_art.ROOM_SIGNS[1]})
    # Signs to avoid (those a room's clues bring from other rooms) go on none of its objects.
    out = []
    for name, (sym, box) in zip(("a", "b"), [("StChest", (100, 200, 1.0)), ("StChest", (300, 200, 1.0))]):
        level_art.room_spot(out.append, name, sym, box)
    avoid = set(level_art.ROOM_SIGNS[:2])
    given = level_art.room_signs(out.append, [("StChest", (100, 200, 1.0), "a"), ("StChest", (300, 200, 1.0), "b")],
                                 avoid=avoid)
    check(f"avoiding {sorted(avoid)}: the signs given {given}",
          sorted(given.values()) == sorted(level_art.ROOM_SIGNS[2:4]))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_own_looks", checks))
