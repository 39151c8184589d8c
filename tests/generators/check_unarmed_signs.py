#!/usr/bin/env python3
"""Holds the art kit's unarmed_waits and unarmed_signs (the sign under a lock not yet armed) to what
they promise, on a small description of its own: a lock whose clue a close-up of another room
shows sends the player to that room (one in its own room says it is shown in this room), one whose clue is in an item's view to the room the item is
found in, naming that item (in "this room" where that is the lock's own: here_wait), and telling to find it, look at it and tap where the clue comes only at a tap
of a paper in that view (one where another item is dragged onto it there says so); a lock with no
clue, or with a clue shown in two rooms, gets no sign, unless the clue holds only once an item is
set in a place and pressed there, or only laid there, or (where the level asks) only once an item's
paper is tapped open, which the sign then names with its item and room ("this room" where it
is the lock's own); a level's card overrides its lock's sign;
each sign's symbol is written once, a Word, with its 17 texts, and a sign that names an item draws
it; a clip that only shows a state is reached at the close-up of the clip or gate that sets its
flag; sign_waiting_locks puts the sign of a written close-up's waiting lock under it, clear of
its button, once, and none where the level signs it itself or no clue is waited for. Then every
committed package: each sign worded as sending the player to an item draws that
item, one of the level's own.

    check_unarmed_signs.py REPO"""
import re
import sys

import art_kit_check


def view(back="", sets=(), picks=()):
    return {"back": back, "sets": [{"flag": f, "when": ""} for f in sets], "hints": [],
            "pickUps": [{"item": i, "path": f"obj{i}"} for i in picks]}


def lock(at, clue):
    return {"view": at, "lock": {"clue": clue, "wheels": 3, "answer": [1, 2, 3], "button": "lock1"}, "taps": None,
            "clickOpen": "", "solved": f"{at}_open", "sets": "", "rewards": [], "hint": "", "stages": []}


def description():
    views = {"main1": view(), "main2": view(), "main3": view(),
             "zoom1": view("main1"), "zoom2": view("main1"), "zoom3": view("main1"), "zoom4": view("main1"),
             "zoom5": view("main2", sets=["seen5"], picks=[7]), "zoom6": view("main3", sets=["twice"]),
             "zoom7": view("main2", sets=["twice"]), "iner3": view(), "zoom8": view("main1"),
             "zoom9": view("main3", picks=[9]), "iner4": view(sets=["read4"]),
             # Two sightings: item 12's view and zoom11 each set "both" once the other was seen.
             "iner5": {**view(), "sets": [{"flag": "read5", "when": ""}, {"flag": "both", "when": "seen11"}]},
             "zoom10": view("main1"), "zoom12": view("main3", picks=[12]),
             # A clue on another close-up of the lock's own room.
             "zoom13": view("main1", sets=["seen13"]), "zoom14": view("main1"),
             "zoom11": {**view("main2"), "sets": [{"flag": "seen11", "when": ""}, {"flag": "both", "when": "read5"}]}}
    puzzles = {"puz1": lock("zoom1", "seen5"), "puz2": lock("zoom2", "paper3"), "puz3": lock("zoom3", ""),
               "puz4": lock("zoom4", "twice"), "puz8": lock("zoom8", "read4"), "puz10": lock("zoom10", "both"),
               "puz14": lock("zoom14", "seen13"),
               "in3": {**lock("iner3", ""), "lock": None, "clickOpen": "paper3", "solved": "", "view": "iner3"}}
    return {"views": views, "puzzles": puzzles, "gates": {}, "skippable": [], "sockets": [], "drops": [],
            "examine": [{"view": "iner3", "item": 7}, {"view": "iner4", "item": 9}, {"view": "iner5", "item": 12}]}


def checks(level_art, check):
    import caption_blocks as cb
    repo = sys.argv[1]
    spec = level_art.Spec(description(), "puz")
    waits = level_art.unarmed_waits(spec)
    check(f"a clue seen in another room's close-up names that room: {waits.get('zoom1')}",
          waits.get("zoom1") == ("clue", 2))
    check(f"a clue seen in the lock's own room says it is shown in this room, never \"in Room 1\": "
          f"{waits.get('zoom14')}", waits.get("zoom14") == ("shownhere", 1))
    check(f"a clue a paper in an item's view gives at a tap names the item, its room, and the tap: "
          f"{waits.get('zoom2')}", waits.get("zoom2") == ("again", 2, 7))
    check(f"a clue an item's view gives at a look names the item and its room: {waits.get('zoom8')}",
          waits.get("zoom8") == ("item", 3, 9))
    # zoom8 stands in Room 1, zoom9 in Room 3, where item 9 is found.
    check("a sign sending the player to an item or a clue in its own room says so, and only there",
          level_art.here_wait(spec, "zoom8", waits.get("zoom8")) == ("item", 3, 9)
          and level_art.here_wait(spec, "zoom9", ("item", 3, 9)) == ("itemhere", 3, 9)
          and level_art.here_wait(spec, "zoom9", ("clue", 3)) == ("shownhere", 3)
          and level_art.here_wait(spec, "zoom9", ("clue", 2)) == ("clue", 2))
    # A board to fill first, in the room of the place that waits for it, or in another.
    check("a sign sending the player to a board in its own room says this room, and only there",
          level_art.here_wait(spec, "zoom9", ("board", 3)) == ("boardhere", 3)
          and level_art.here_wait(spec, "zoom9", ("board", 2)) == ("board", 2)
          and "this room" in cb.unarmed_words("boardhere", 3)[0] and "Room" not in cb.unarmed_words("boardhere", 3)[0])
    own = description()
    own["puzzles"]["puz9"] = lock("zoom9", "read4")
    got = level_art.unarmed_waits(level_art.Spec(own, "puz")).get("zoom9")
    check(f"unarmed_waits words an item found in the lock's own room so: {got}", got == ("itemhere", 3, 9))
    check("found in the lock's own room, the item is still to be found first, or worded plainly as here",
          level_art.find_wait(("itemhere", 3, 9)) == ("find", 3, 9)
          and level_art.plain_wait(spec, "zoom9", ("itemhere", 3, 9)) == ("onhere", 3, 9))
    check("with no flag given, an item whose view holds a paper to tap is to be found, looked at and tapped",
          level_art.item_wait(spec, 7) == ("again", 2, 7) and level_art.item_wait(spec, 9) == ("item", 3, 9))
    out = []
    texts = level_art.unarmed_signs(out.append, {"zoom61": level_art.item_wait(spec, 7, board=True)}).get(
        "UnarmedWakes2Of7", [""])
    check(f"a board sleeping till such a paper is tapped says it wakes then, drawing the item, in 17 languages: "
          f"{texts[0]}", level_art.item_wait(spec, 9, board=True) == ("item", 3, 9)
          and sign_items(out) == {"UnarmedWakes2Of7": [7]} and len(set(texts)) == 17
          and all("Room 2" in texts[0] and "{" not in t for t in texts) and "board wakes" in texts[0])
    check("items whose views share a clue are named together, in the room given",
          level_art.item_wait(spec, (9, 7), room=1) == ("item", 1, (9, 7)))
    check(f"a clue read in an item's view and seen on a close-up, each once the other was, names the item "
          f"and the close-up's room: {waits.get('zoom10')}", waits.get("zoom10") == ("pair", 2, 12))
    check("the pair's sign words the item and its match in that room, in every language",
          len(set(cb.unarmed_words("pair", 2))) == 17 and "Room 2" in cb.unarmed_words("pair", 2)[0]
          and "this item" in cb.unarmed_words("pair", 2)[0])
    check("a lock with no clue gets no sign", "zoom3" not in waits)
    check("a clue shown in two rooms names neither", "zoom4" not in waits)
    card = level_art.HintCard("clue", 3, view="zoom1")
    check("a level's card for the lock decides its sign",
          level_art.unarmed_waits(spec, {1: card}).get("zoom1") == ("clue", 3))
    held = level_art.HintCard("item_from", 2, items=[7], view="zoom1")
    check("a card naming the item that holds the code, and its room, sends the sign to that room",
          level_art.unarmed_waits(spec, {1: held}).get("zoom1") == ("item", 2, 7))
    tool = level_art.HintCard("item_tool", None, items=[7, 9], view="zoom1")
    check("a card sending the player to drag an item onto one looked at names the looked-at item's room",
          level_art.unarmed_waits(spec, {1: tool}).get("zoom1") == ("tool", 2, 7))
    # A clue set on sight at two rooms' close-ups only once a lever is set in its place and pressed:
    # the sign names that step, its item and its room, as well as the sightings; without an item
    # to set there the step is not named, and the sightings alone (two rooms) get no sign.
    pulled = description()
    pulled["views"].update({"zoom11": view("main2"), "zoom12": view("main3"), "zoom13": view("main2")})
    for v in ("zoom11", "zoom12"):
        pulled["views"][v]["sets"] = [{"flag": f"seen{v[4:]}", "when": ""},
                                      {"flag": "both", "when": "pulled&seen11&seen12"}]
    pulled["puzzles"].update({"puz10": lock("zoom1", "both"),
                              "puz13": {**lock("zoom13", ""), "lock": None, "solved": "",
                                        "stages": [{"label": "a2", "clickKey": "pulled"}]}})
    del pulled["puzzles"]["puz1"]
    pulled["drops"] = [{"view": "zoom13", "target": "puz13", "items": [5], "flag": "lever_in"}]
    got = level_art.unarmed_waits(level_art.Spec(pulled, "puz")).get("zoom1")
    check(f"a clue waiting on a press names the press, its item and room, and the sightings: {got}",
          got == ("press", (2, 3), 5, 2))
    # The same sightings, the clue holding once a lever is laid on zoom13 (its drop's flag, no
    # press): the sign names the laying, its item and room, and the sightings, so a player who has
    # seen both rooms is told what is left; seen in one room only, that room.
    laid = {**pulled, "puzzles": {**pulled["puzzles"], "puz13": {**pulled["puzzles"]["puz13"], "stages": []}},
            "views": {**pulled["views"]}}
    for v, sightings in (("zoom11", ("zoom11", "zoom12")), ("zoom12", ("zoom11",))):
        for name in ("zoom11", "zoom12"):
            laid["views"][name] = {**pulled["views"][name], "sets": [
                {"flag": f"seen{name[4:]}", "when": ""},
                {"flag": "both", "when": "&".join(["lever_in"] + [f"seen{s[4:]}" for s in sightings])}]}
        if sightings == ("zoom11",):
            laid["views"]["zoom12"] = view("main3")
        got = level_art.unarmed_waits(level_art.Spec(laid, "puz")).get("zoom1")
        rooms = (2, 3) if len(sightings) == 2 else 2
        check(f"a clue waiting on an item laid names the laying, its item and room, and {rooms}: {got}",
              got == ("lay", rooms, 5, 2))
    out = []
    texts = level_art.unarmed_signs(out.append, {"zoom1": ("lay", (2, 3), 5, 2)}).get("UnarmedLay2_3Of5At2", [""])
    check(f"the laying sign draws its item and words the laying's room and the clue's: {texts[0]}",
          sign_items(out) == {"UnarmedLay2_3Of5At2": [5]} and len(texts) == 17
          and all(t.count("2") == 2 and "3" in t for t in texts) and "lay this item" in texts[0])
    pulled["drops"] = []
    got = level_art.unarmed_waits(level_art.Spec(pulled, "puz")).get("zoom1")
    check(f"a press with no item to set gets no press sign, nor a two-room one: {got}", got is None)
    out = []
    texts = level_art.unarmed_signs(out.append, {"zoom1": ("press", (2, 3), 5, 2)})
    words = texts.get("UnarmedPress2_3Of5At2", [""])
    check(f"the press sign draws its item and words both the press's room and the clue's: {words[0]}",
          sign_items(out) == {"UnarmedPress2_3Of5At2": [5]} and len(words) == 17
          and all(t.count("2") == 2 and "3" in t for t in words))
    # A code seen in Room 3 that counts only once item 7's paper (found in Room 2) is tapped open:
    # named by the sighting alone, the sign stayed on after the code was read, so where the level
    # asks for it the sign names the paper still to open, its item and room, and the sighting.
    opened = description()
    opened["views"]["zoom13"] = {**view("main3"), "sets": [{"flag": "read", "when": "paper3&seen13"},
                                                           {"flag": "seen13", "when": ""}]}
    opened["puzzles"]["puz1"] = lock("zoom1", "read")
    for papers, want in ((True, ("tapopen", 3, 7, 2)), (False, ("clue", 3))):
        got = level_art.unarmed_waits(level_art.Spec(opened, "puz"), papers=papers).get("zoom1")
        check(f"a clue held until a paper is opened, papers={papers}: {got}", got == want)
    # The paper found in the lock's own room: "found in Room 1", read in Room 1, sounded like a fault.
    here = {**opened, "views": {**opened["views"], "zoom5": view("main2", sets=["seen5"]),
                                "zoom2": view("main1", picks=[7])}}
    got = level_art.unarmed_waits(level_art.Spec(here, "puz"), papers=True).get("zoom1")
    check(f"a paper to open found in the lock's own room is found in this room: {got}",
          got == ("tapopenhere", 3, 7, 1))
    words = level_art.unarmed_signs([].append, {"zoom1": got}).get("UnarmedTapopenhere3Of7At1", [""])
    check(f"the opening sign for a paper of its own room says this room and the clue's: {words[0]}",
          len(words) == 17 and all("3" in t and "1" not in t for t in words) and "this room" in words[0])
    out = []
    words = level_art.unarmed_signs(out.append, {"zoom1": ("tapopen", 3, 7, 2)}).get("UnarmedTapopen3Of7At2", [""])
    check(f"the opening sign draws its paper's item and words its room and the clue's: {words[0]}",
          sign_items(out) == {"UnarmedTapopen3Of7At2": [7]} and len(words) == 17
          and all("2" in t and "3" in t for t in words) and "open this item" in words[0])
    # What wakes a sleeping board: a flag a close-up sets lies in its room, one an item's view sets
    # in the rooms its items are found in, one a drop sets in its target's room.
    wakes = level_art.Spec({**description(), "examine": [{"view": "iner3", "item": 7}, {"view": "iner3", "item": 8}],
                            "drops": [{"view": "zoom6", "flag": "wound", "items": [8]}]}, "puz")
    wakes.d["views"]["zoom4"]["pickUps"] = [{"item": 8, "path": "obj8"}]
    wakes.d["views"]["iner3"]["sets"] = [{"flag": "whole", "when": "obj_taken7&obj_taken8"}]
    for flag, rooms in (("seen5", [2]), ("twice", [2, 3]), ("paper3", [1, 2]), ("whole", [1, 2]),
                        ("wound", [3]), ("nowhere", [])):
        got = level_art.wake_rooms(wakes, flag)
        check(f"the board asleep until {flag} wakes in {rooms}, not {got}", got == rooms)
    # Clips that only show a state: one set by another clip's end, one by a gate, one by nothing;
    # and a lock of its own under another's flag, which shows no state but its own.
    mirrors = description()
    mirrors["puzzles"].update({"puz5": {**lock("zoom5", ""), "lock": None, "solved": "zoom1_open"},
                               "puz6": {**lock("zoom6", ""), "lock": None, "solved": "gate_var"},
                               "puz7": {**lock("zoom7", ""), "lock": None, "solved": "never"}})
    mirrors["gates"] = {"puz2": {"view": "zoom2", "gate": "gate_var", "puzzle": "zoom9"}}
    shown = level_art.Spec(mirrors, "puz")
    mirrors["puzzles"]["puz8"] = {**lock("zoom8", ""), "solved": "zoom1_open"}
    # Two clips solved under no flag show no state of each other's.
    for k in (10, 11):
        mirrors["views"][f"zoom{k}"] = view("main3")
        mirrors["puzzles"][f"puz{k}"] = {**lock(f"zoom{k}", ""), "lock": None, "solved": ""}
    for n, at in ((5, "zoom1"), (6, "zoom2"), (7, None), (8, None), (10, None)):
        got = level_art.reached_at(shown, n)
        check(f"the state clip {n} shows is reached at {at}, not {got}", got == at)
    out = []
    signs = {"zoom1": ("clue", 2), "zoom9": ("clue", 2), "zoom2": ("item", 2, 7), "zoom5": ("item", 2, 8),
             "zoom6": ("again", 2, (7, 8))}
    texts = level_art.unarmed_signs(out.append, signs)
    symbols = [ln.split()[1] for ln in out if ln.startswith("symbol ")]
    check(f"one symbol per sign, translated: {symbols}",
          sorted(symbols) == ["UnarmedAgain2Of7Of8", "UnarmedClue2", "UnarmedItem2Of7", "UnarmedItem2Of8"]
          and all(" languages " in ln for ln in out if ln.startswith("symbol ")))
    check("each sign is a Word, on the player's language wherever it shows",
          all(" tag=Word " in ln for ln in out if ln.startswith("symbol ")))
    check("each sign has its 17 texts with the room written in",
          set(texts) == set(symbols) and all(len(t) == 17 and all("2" in x for x in t) for t in texts.values()))
    # Words too long for one line (find, look and tap) get a plate of two lines, a room's clue one.
    high = {ln.split()[1]: int(re.search(r" h=(\d+)", ln).group(1)) for ln in out if ln.startswith("symbol ")}
    check(f"a sign whose words run past one line stands two lines tall, a short one one: {high}",
          high.get("UnarmedAgain2Of7Of8", 0) >= 40 and high.get("UnarmedClue2") == 30)
    drawn = sign_items(out)
    check(f"a sign naming items draws them, as the strip does, and a clue's sign draws none: {drawn}",
          drawn == {"UnarmedClue2": [], "UnarmedItem2Of7": [7], "UnarmedItem2Of8": [8], "UnarmedAgain2Of7Of8": [7, 8]})
    check("each named item stands left of its sign's words, on a plate of its own",
          all(int(re.search(r" x=(-?\d+)", ln).group(1)) < 0 for ln in out if ln.startswith("  ")))
    # A written close-up's lock still waiting for its clue gets its sign under it, clear of its
    # button, once; one with a sign of its own and one with no clue get none.
    out = ["symbol Slot frames=9 autoplay=no shape=rect w=46 h=46", "symbol Chest autoplay=no shape=rect w=300 h=200",
           "symbol Own autoplay=no shape=rect w=200 h=30", "symbol Level9 autoplay=no", "  frame zoom1",
           "    place puz1 Chest x=200 y=90", "    button lock1 x=560 y=200 w=80 h=60", "  frame zoom2",
           "    place puz2 Chest x=200 y=90", "  frame zoom3", "    place puz3 Chest x=200 y=90", "  frame zoom4",
           "    place puz4 Chest x=200 y=90", "    place puz4_unarmed Own x=200 y=300 noinput"]
    texts = level_art.sign_waiting_locks(out, spec, 9)
    signs = {m.group(1): (m.group(2), int(m.group(3)), int(m.group(4))) for ln in out
             if (m := re.match(r"\s+place (puz\d)_unarmed (\S+) x=(-?\d+) y=(-?\d+)", ln))}
    check(f"a waiting lock's sign stands under it: {signs.get('puz1')}",
          signs.get("puz1", ("", 0, 0))[0] == "UnarmedClue2" and 290 <= signs["puz1"][2] <= 330)
    check(f"a sign naming an item leaves its picture room on the stage: {signs.get('puz2')}",
          signs.get("puz2", ("", 0, 0))[0] == "UnarmedAgain2Of7" and signs["puz2"][1] - level_art.SIGN_ITEM - 4 >= 0)
    check(f"a lock with no clue, and one signed by its level, get none: {sorted(signs)}",
          "puz3" not in signs and signs.get("puz4") == ("Own", 200, 300))
    check(f"the signs' symbols go ahead of the level, worded: {sorted(texts)}",
          out.index("symbol Level9 autoplay=no") > max(i for i, ln in enumerate(out) if ln.startswith("symbol Unarmed"))
          and sorted(texts) == ["UnarmedAgain2Of7", "UnarmedClue2", "UnarmedOpen2Of7", "UnarmedShown2"])
    # Each keeps, once armed, a word of where its code is, hidden at its waiting sign's place.
    kept = {m.group(1): (m.group(2), int(m.group(3)), int(m.group(4))) for ln in out
            if (m := re.match(r"\s+place (puz\d)_where (\S+) x=(-?\d+) y=(-?\d+) hidden noinput$", ln))}
    check(f"each waiting lock's sign is followed by its word of where its code is: {kept}",
          kept == {"puz1": ("UnarmedShown2",) + signs["puz1"][1:], "puz2": ("UnarmedOpen2Of7",) + signs["puz2"][1:]})
    plain = [ln for ln in out if "_unarmed " not in ln and "_where " not in ln]
    level_art.sign_waiting_locks(plain, spec, 9, plain=True)
    check("signs worded plainly already keep no second word of their own",
          not any("_where " in ln for ln in plain) and any("_unarmed " in ln for ln in plain))
    # Or, asked to, the same words they wait with, a copy at the waiting sign's place.
    same = [ln for ln in out if "_unarmed " not in ln and "_where " not in ln]
    level_art.sign_waiting_locks(same, spec, 9, plain=True, where="same")
    waiting, kept = ({m.group(1): m.group(2, 3, 4) for ln in same
                      if (m := re.match(rf"\s+place (puz\d)_{k} (\S+) x=(-?\d+) y=(-?\d+)", ln))}
                     for k in ("unarmed", "where"))
    check(f"plain signs asked to keep theirs keep the same sign at the same place: {kept}",
          waiting and kept == waiting and all(" hidden noinput" in ln for ln in same if "_where " in ln))
    # A place's "takes" sign gets its held sign beside it, and so does a refusal's words of what its
    # target takes, hidden (the engine shows the one that fits the bag); words a level's code shows
    # and hides keep alone.
    held = ["symbol UnarmedTakes3Of5 languages tag=Word autoplay=no shape=rect w=360 h=30",
            "symbol RefusedTakes9 autoplay=no", "  place words UnarmedTakes3Of5 x=0 y=50 noinput",
            "symbol RefusedTakes10 autoplay=no", "  place words UnarmedTakes3Of5 x=0 y=50 hidden noinput",
            "symbol Level9 autoplay=no", "  frame zoom9", "    place puz9_waiting UnarmedTakes3Of5 x=1 y=2 hidden noinput"]
    level_art.held_signs(held)
    held = "\n".join(held).split("\n")
    check(f"the held signs stand beside the takes signs and a refusal's words: {held}",
          "    place puz9_held UnarmedHeldOf5 x=1 y=2 hidden noinput" in held
          and held[held.index("symbol RefusedTakes9 autoplay=no") + 2] == "  place held UnarmedHeldOf5 x=0 y=50 hidden noinput"
          and held[held.index("symbol RefusedTakes10 autoplay=no") + 2] == "symbol Level9 autoplay=no"
          and sum(ln.startswith("symbol UnarmedHeldOf5 ") for ln in held) == 1
          and level_art.HELD_TEXTS.get("UnarmedHeldOf5") == cb.HELD_WORDS)
    # A place taking one item: its waiting sign and its refusal name that item and its room, the
    # sign centred where the waiting plate stood (or at the place given) and kept in the play area,
    # the refusal's disc where the drop is let go with the words over it; another target's signs
    # on the same line stay as they were.
    wait = ("takes", 2, 5)
    high, lead = level_art.unarmed_height(wait), level_art.SIGN_ITEM + 4
    for target, waiting_at, at, want in (
            ("puz9", (280, 240), None, (280 + 120 - (360 + lead) // 2 + lead, 240 + 24 - high // 2)),
            ("puz9", (0, 380), None, (level_art.WAITING_AREA[0] + lead, level_art.WAITING_AREA[3] - high)),
            ("puz9", (280, 240), (100, 96), (100, 96))):
        taking = ["symbol Level9 autoplay=no", "  frame zoom9",
                  f"    place puz8 Puz8 x=0 y=0\n    place puz8_waiting WaitingItem x={waiting_at[0]} y={waiting_at[1]} "
                  "hidden noinput",
                  f"    place {target} Puz9 x=0 y=0\n    place {target}_refused Refused x=300 y=200 hidden noinput\n"
                  f"    place {target}_waiting WaitingItem x={waiting_at[0]} y={waiting_at[1]} hidden noinput"]
        level_art.takes_sign(taking, 9, target, 9, wait, at=at)
        lines = "\n".join(taking).split("\n")
        r = level_art.REFUSED_D // 2
        check(f"a place taking one item names it at a tap and a refusal ({waiting_at}, {at}): {lines}",
              f"    place {target}_waiting UnarmedTakes2Of5 x={want[0]} y={want[1]} hidden noinput" in lines
              and f"    place {target}_refused RefusedTakes9 x={300 + r} y={200 + r} hidden noinput" in lines
              and f"    place puz8_waiting WaitingItem x={waiting_at[0]} y={waiting_at[1]} hidden noinput" in lines
              and lines[:3] == ["symbol RefusedTakes9 autoplay=no", f"  place _ Refused x={-r} y={-r} noinput",
                                f"  place words UnarmedTakes2Of5 x={-(360 - lead) // 2} y={-r - 6 - high} noinput"])
    placed = level_art.placed_box(out, "zoom1", "puz1_unarmed")
    check(f"the sign keeps clear of the lock's button: {placed}",
          placed is not None and not level_art._meets(placed, (560, 200, 80, 60), 4))
    again = list(out)
    check("a second pass adds nothing", not level_art.sign_waiting_locks(again, spec, 9) and again == out)
    # Worded to find the item first, a sign to look at an item draws it all the same; the other
    # sorts keep their words.
    check("find_wait words only a look at an item anew",
          level_art.find_wait(("item", 2, 7)) == ("find", 2, 7) and level_art.find_wait(("again", 2, 7)) == ("again", 2, 7)
          and level_art.find_wait(("clue", 2)) == ("clue", 2))
    out = []
    texts = level_art.unarmed_signs(out.append, {"zoom2": level_art.find_wait(("item", 2, 7))})
    check(f"a sign to find an item first draws it and says to find it, in 17 languages: {sorted(texts)}",
          sign_items(out) == {"UnarmedFind2Of7": [7]} and len(texts.get("UnarmedFind2Of7", [])) == 17
          and texts["UnarmedFind2Of7"][0] == "Not ready: find this item in Room 2, then look at it."
          and len(set(texts["UnarmedFind2Of7"])) > 10)
    base = ["symbol Slot frames=9 autoplay=no shape=rect w=46 h=46", "symbol Chest autoplay=no shape=rect w=300 h=200",
            "symbol Level9 autoplay=no"] + [ln for z in (1, 2, 8, 10) for ln in
                                            (f"  frame zoom{z}", f"    place puz{z} Chest x=200 y=90")]
    plain, found = list(base), list(base)
    level_art.sign_waiting_locks(plain, spec, 9)
    level_art.sign_waiting_locks(found, spec, 9, find=True)
    named = lambda lines: sorted(re.sub(r"^Unarmed(Item|Find)", "", m.group(1)) for ln in lines
                                 if (m := re.match(r"\s+place puz\d_unarmed (UnarmedItem\S+|UnarmedFind\S+) ", ln)))
    check(f"with find, each look-at-item sign is a find-it sign for the same item and room: {named(found)}",
          named(plain) and named(plain) == named(found)
          and not any(" UnarmedItem" in ln for ln in found) and any(" UnarmedFind" in ln for ln in found))
    # Worded plainly, each sign keeps its room and item, and its sort's plain words say "this room"
    # where the room it names is the lock's own: zoom1 and zoom2 stand in room 2 (their way back
    # is main2), zoom8 and zoom10 in room 3.
    worded = list(base)
    level_art.sign_waiting_locks(worded, spec, 9, plain=True)
    placed = {m.group(1): m.group(2) for ln in worded
              if (m := re.match(r"\s+place (puz\d+)_unarmed (\S+) ", ln))}
    waits = level_art.waiting_locks(spec)
    check(f"plain_wait keeps each sign's room and item, 'here' in the lock's own room: {waits}",
          all(level_art.plain_wait(spec, v, w)[1:] == tuple(w[1:]) for (v, _), w in waits.items())
          and all(level_art.plain_wait(spec, v, w)[0].endswith("here") ==
                  (w[1] == spec.scene_of().get(level_art.number(v, "zoom"))) for (v, _), w in waits.items()))
    check(f"with plain, every sign is worded plainly, for the same item: {placed}",
          placed and all(re.match(r"Unarmed(Shown|On|Open|Match)", sym) for sym in placed.values())
          and named(plain) == sorted(re.sub(r"^Unarmed(On|Onhere)", "", sym) for sym in placed.values()
                                     if sym.startswith("UnarmedOn")))
    import caption_blocks
    here = caption_blocks.unarmed_words("shownhere", 2)
    check("the plain words name no room where the lock stands in it, and the room elsewhere, in 17 languages",
          len(here) == 17 and not any("2" in t for t in here) and len(set(here)) == 17
          and all(len(caption_blocks.unarmed_words(k, 3)) == 17 and all("3" in t for t in caption_blocks.unarmed_words(k, 3))
                  for k in caption_blocks.PLAIN_SORTS.values())
          and not any(t.startswith("Not ready") for k in caption_blocks.PLAIN_WAIT_WORDS
                      for t in caption_blocks.unarmed_words(k, 3)))
    # Once its clue is known a lock keeps a word of where its code is (the engine's <clip>_where):
    # its wait in plain words, none for a wait that has none; placed hidden by its waiting sign, its
    # foot kept under an object, its top over one.
    where = level_art.where_waits(spec, {"zoom1": ("clue", 2), "zoom2": ("shownhere", 1), "zoom3": ("item", 3, 9),
                                         "zoom4": ("tool", 2, 9)})
    check(f"where_waits words each wait plainly, leaving out one with no plain words: {where}",
          where == {"zoom1": ("shown", 2), "zoom2": ("shownhere", 1), "zoom3": ("on", 3, 9)})
    lines = []
    level_art.unarmed_signs(lines.append, {"a": ("clue", 2), "b": ("shown", 2), "c": ("item", 3, 9), "d": ("on", 3, 9)})
    lines += ["symbol Level9 autoplay=no", "  frame zoom1", "    place puz1_unarmed UnarmedClue2 x=220 y=300 noinput",
              "  frame zoom3", "    place puz3_unarmed UnarmedItem3Of9 x=220 y=100 noinput",
              "  frame zoom5", "    place puz5_unarmed UnarmedClue2 x=220 y=300 noinput"]
    signed = level_art.where_signs(lines, where)
    lines = "\n".join(lines).split("\n")
    placed = {m.group(1): (m.group(2), float(m.group(3)), float(m.group(4)))
              for ln in lines for m in [re.match(r"\s+place (puz\d+)_where (\S+) x=(\S+) y=(\S+) hidden noinput$", ln)] if m}
    high = {sym: level_art._symbol_height(lines, sym) for sym in ("UnarmedClue2", "UnarmedShown2", "UnarmedItem3Of9", "UnarmedOn3Of9")}
    check(f"where_signs places each view's sign by its waiting sign, none on a view it has no wait for: {placed}",
          signed == {"zoom1", "zoom3"} and set(placed) == {"puz1", "puz3"}
          and placed["puz1"][0] == "UnarmedShown2" and placed["puz3"][0] == "UnarmedOn3Of9"
          and placed["puz1"][1] == placed["puz3"][1] == 220)
    check("under its object the sign keeps the waiting sign's foot, over it its top",
          placed["puz1"][2] + high["UnarmedShown2"] == 300 + high["UnarmedClue2"] and placed["puz3"][2] == 100)
    check("each where sign follows its waiting sign on its frame",
          lines.index("    place puz1_unarmed UnarmedClue2 x=220 y=300 noinput") + 1 ==
          next(i for i, ln in enumerate(lines) if "puz1_where" in ln))
    # Every level: a sign whose words send the player to an item draws that item, on a frame of the
    # level's own strip.
    for level, lines in art_kit_check.level_packages(repo, [f"level{n:02d}" for n in range(1, 26)]):
        drawn = sign_items(lines)
        frames = next((int(m.group(1)) for ln in lines if (m := re.match(r"symbol Slot frames=(\d+)", ln))), 0)
        for sym in item_signs(lines):
            check(f"{level}: {sym} sends the player to an item it does not draw", bool(drawn.get(sym)))
            check(f"{level}: {sym} draws an item the strip has no picture of: {drawn.get(sym)}",
                  all(1 <= f <= frames for f in drawn.get(sym, [])))


# The English words of a sign that sends the player to an item, with any room.
ITEM_WORDS = re.compile(r"(Not ready: (look at (this|an) item from|find this item in|the board wakes once you find this "
                        r"item in)|Its code is on this item|"
                        r"Its code: find this item|Its code is cut in this room's niche, under this item:) .*")


def sign_items(lines):
    """{symbol: [items drawn]} of the sign symbols in `lines` (those named Unarmed...): the frames
    of the strip's Slot pictures each places."""
    out, sym = {}, None
    for ln in lines:
        if ln.startswith("symbol "):
            sym = ln.split()[1] if ln.split()[1].startswith("Unarmed") else None
            if sym:
                out[sym] = []
        elif sym and (m := re.match(r"\s+place _ Slot frame=(\d+) ", ln)):
            out[sym].append(int(m.group(1)))
    return out


def item_signs(lines):
    """The translated symbols whose English caption sends the player to an item."""
    out = []
    for i, ln in enumerate(lines):
        m = re.match(r"caption (\w+)$", ln)
        if m and i + 1 < len(lines) and (e := re.match(r'\s+english "(.*)"', lines[i + 1])) and \
                ITEM_WORDS.match(e.group(1)):
            out.append(m.group(1))
    return out


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_unarmed_signs", checks))
