#!/usr/bin/env python3
"""Holds the art kit's unarmed_waits and unarmed_signs (the sign under a lock not yet armed) to what
they promise, on a small description of its own: a lock whose clue a close-up of another room
shows sends the player to that room, one whose clue is in an item's view to the room the item is
found in (one where another item is dragged onto it there says so); a lock with no clue, or with a clue shown in two rooms, gets no sign; a level's card
overrides its lock's sign; each sign's symbol is written once, a Word, with its 17 texts; a clip
that only shows a state is reached at the close-up of the clip or gate that sets its flag.

    check_unarmed_signs.py REPO"""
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
             "zoom7": view("main2", sets=["twice"]), "iner3": view()}
    puzzles = {"puz1": lock("zoom1", "seen5"), "puz2": lock("zoom2", "paper3"), "puz3": lock("zoom3", ""),
               "puz4": lock("zoom4", "twice"),
               "in3": {**lock("iner3", ""), "lock": None, "clickOpen": "paper3", "solved": "", "view": "iner3"}}
    return {"views": views, "puzzles": puzzles, "gates": {}, "skippable": [], "sockets": [], "drops": [],
            "examine": [{"view": "iner3", "item": 7}]}


def checks(level_art, check):
    spec = level_art.Spec(description(), "puz")
    waits = level_art.unarmed_waits(spec)
    check(f"a clue seen in another room's close-up names that room: {waits.get('zoom1')}",
          waits.get("zoom1") == ("clue", 2))
    check(f"a clue in an item's view names the room the item is found in: {waits.get('zoom2')}",
          waits.get("zoom2") == ("item", 2))
    check("a lock with no clue gets no sign", "zoom3" not in waits)
    check("a clue shown in two rooms names neither", "zoom4" not in waits)
    card = level_art.HintCard("clue", 3, view="zoom1")
    check("a level's card for the lock decides its sign",
          level_art.unarmed_waits(spec, {1: card}).get("zoom1") == ("clue", 3))
    held = level_art.HintCard("item_from", 2, items=[7], view="zoom1")
    check("a card naming the item that holds the code, and its room, sends the sign to that room",
          level_art.unarmed_waits(spec, {1: held}).get("zoom1") == ("item", 2))
    tool = level_art.HintCard("item_tool", None, items=[7, 9], view="zoom1")
    check("a card sending the player to drag an item onto one looked at names the looked-at item's room",
          level_art.unarmed_waits(spec, {1: tool}).get("zoom1") == ("tool", 2))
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
    texts = level_art.unarmed_signs(out.append, {"zoom1": ("clue", 2), "zoom9": ("clue", 2), "zoom2": ("item", 2)})
    symbols = [ln.split()[1] for ln in out if ln.startswith("symbol ")]
    check(f"one symbol per sign, translated: {symbols}",
          sorted(symbols) == ["UnarmedClue2", "UnarmedItem2"] and all(" languages " in ln for ln in out))
    check("each sign is a Word, on the player's language wherever it shows",
          all(" tag=Word " in ln for ln in out if ln.startswith("symbol ")))
    check("each sign has its 17 texts with the room written in",
          set(texts) == set(symbols) and all(len(t) == 17 and all("2" in x for x in t) for t in texts.values()))


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_unarmed_signs", checks))
