#!/usr/bin/env python3
"""Holds the art kit's code plates to what they promise: a code with a sign of two digits keeps its
signs apart ("12" never reads as "1 2"), a code of one-digit signs is written as it is, and a clue
clip's text is written so, a carved clue's sign over its code; a clue view shows the presses of a
panel a clip's stage holds; a lock's hint card bears the sign it shares with its clue, and no two
locks share one; the codes a room shows alike (as many signs) are each paired with their lock by a
sign no other pair in those rooms bears; in a level's crowded rooms with signs kept spare, a clue's
lock bears a sign no other lock of the clue's room bears; locks and clues with a pair's sign keep
it and stand apart from their rooms' like objects, a clue of no pair bearing its lock's sign; a
code on a room's wall bears its lock's sign and names its lock's room where asked.

    check_code_signs.py REPO"""
import sys

import art_kit_check


def shared_code():
    """A description whose lock on zoom1 (5 7 3 1) takes its clue from two views, zoom2 and zoom3,
    and whose lock on zoom4 (2 4) from zoom5 alone."""
    def view(sets=()):
        return {"back": "main1", "sets": [{"flag": f, "when": ""} for f in sets], "hints": [], "pickUps": []}

    def lock(at, clue, code):
        return {"view": at, "lock": {"clue": clue, "wheels": len(code), "answer": code, "button": "lock1"},
                "taps": None, "clickOpen": "", "solved": f"{at}_open", "sets": "", "rewards": [], "hint": "",
                "stages": []}
    views = {"main1": view(), "zoom1": view(), "zoom2": view(["c1"]), "zoom3": view(["c1"]), "zoom4": view(),
             "zoom5": view(["c4"])}
    puzzles = {"puz1": lock("zoom1", "c1", [5, 7, 3, 1]), "puz4": lock("zoom4", "c4", [2, 4])}
    return {"views": views, "puzzles": puzzles, "gates": {}, "skippable": [], "sockets": [], "drops": [],
            "examine": []}


def checks(level_art, check):
    # A code shared by two views: each writes its share in its place in the whole, so their order
    # shows; a view giving a whole code alone writes none.
    placed = level_art.Spec(shared_code(), "puz").clues_in_place()
    check(f"shares written in place: {placed}", placed == {2: "5 7 - -", 3: "- - 3 1"})
    # A press panel that is the second stage of a clip (an item set in first): the view that arms
    # it shows its presses, as a panel of its own would; the clip's stage without a panel shows none.
    staged = shared_code()
    staged["views"]["zoom6"] = {**staged["views"]["zoom5"], "sets": [{"flag": "c7", "when": ""}]}
    staged["puzzles"]["puz7"] = {**staged["puzzles"]["puz4"], "view": "zoom7", "lock": None, "stages": [
        {"label": "a1", "clickKey": "", "showHint": "", "hideHint": ""},
        {"label": "a2", "clickKey": "", "showHint": "", "hideHint": "",
         "taps": {"answer": "q1q3q1q2", "buttons": ["q1", "q2", "q3"], "clue": "c7", "solved": "zoom7_open"}}]}
    clues = level_art.Spec(staged, "puz").clues()
    check(f"a stage's panel's clue view shows its presses: {clues}", clues.get(6) == "1 3 1 2" and clues.get(5) == "2 4")
    for code, want in (("2 4 7 9 12", "2 \u00b7 4 \u00b7 7 \u00b7 9 \u00b7 12"), ("3 2 3 4", "3 2 3 4"),
                       ("10 3", "10 \u00b7 3"), ("A B", "A B")):
        got = level_art.signs_apart(code)
        check(f"{code!r} written {got!r}, not {want!r}", got == want)
    # A carved clue bearing its stone's sign: on the slab's face, clear over the code, short or long.
    for clue in ("2 4 1 3", "1 \u00b7 12 \u00b7 3 \u00b7 10 \u00b7 4 \u00b7 11 \u00b7 2"):
        out = []
        level_art.carved_clue(out.append, clue, sign="moon")
        v = [dict(t.split("=", 1) for t in line.split() if "=" in t and "\"" not in t) for line in out]
        face, text = v[1], next(d for line, d in zip(out, v) if line.lstrip().startswith("text "))
        marks = [d for line, d in zip(out[2:], v[2:]) if line.lstrip().startswith("shape ")]
        top = max(int(d["y"]) + int(d["h"]) for d in marks)
        check(f"the sign of {clue!r} on the slab's face over its code: {out}",
              len(marks) > 1 and all(int(d["y"]) >= int(face["y"]) for d in marks) and top <= int(text["y"]))
    out = []
    level_art.clue_text(out.append, "2 4 7 9 12", 10)
    check(f"the clue clip writes its signs apart: {out}", out and out[0].endswith('"2 \u00b7 4 \u00b7 7 \u00b7 9 \u00b7 12"'))

    # A lock's card with its pair's sign draws that sign on the clue and on the lock; without one,
    # neither.
    for with_sign in (True, False):
        card = level_art.HintCard("clue", 3, target=("lock", 4), sign="fish" if with_sign else None)
        out = []
        level_art._card_picture(out.append, card, {})
        for x in (84, 258):
            sign = []
            level_art.room_sign(sign.append, "fish", x, 16, 28)
            drawn = all(line in out for line in sign)
            check(f"a lock's card {'with' if with_sign else 'without'} a sign: drawn at x={x} is {drawn}",
                  drawn == with_sign)

    # Codes of as many signs in one room are told apart; a lone code, or one of another length, or
    # one of the same length in another room, needs no sign.
    rooms = {8: 1, 9: 1, 15: 2, 19: 2, 20: 2, 30: 3, 49: 7, 50: 7, 12: 2, 16: 2, 22: 3, 24: 3, 31: 3, 40: 6, 41: 6}
    shown = {8: (12, "2 4 3 5"), 9: (17, "5 3 7"), 15: (16, "4 2 3 5"), 19: (22, "3 2 4 5"), 20: (24, "3 4 4 3 2 4"),
             30: (31, "1 2 3 4"), 49: (40, "4 1 3 1"), 50: (41, "4 5 3 6")}
    alike = level_art.codes_alike(shown, rooms.get)
    check(f"codes alike in their room: {alike}", alike == [15, 19, 49, 50])
    # Each pair one sign, on its clue and its lock, none shared by two pairs meeting in a room, and
    # none a room's own signs give.
    pairs = [(z, shown[z][0]) for z in alike] + [(8, 12)]
    signs = level_art.pair_signs(pairs, rooms.get)
    check(f"each pair's clue and lock bear one sign: {signs}", all(signs[c] == signs[m] for c, m in pairs))
    for a, (ca, ma) in enumerate(pairs):
        for cb, mb in pairs[a + 1:]:
            meet = {rooms[ca], rooms[ma]} & {rooms[cb], rooms[mb]}
            check(f"pairs {ca} and {cb} meet in rooms {meet} with one sign",
                  not meet or signs[ca] != signs[cb])
    check("no pair bears a room's own sign", not set(signs.values()) & set(level_art.ROOM_SIGNS))
    # Pairs in rooms apart still take signs no other pair bears, while there are any.
    apart = level_art.pair_signs([(1, 2), (3, 4), (5, 6)], {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 3}.get)
    check(f"pairs in rooms apart bear signs of their own: {apart}", len({apart[1], apart[3], apart[5]}) == 3)
    for bad in ([(15, 16), (16, 22)], [(c, m) for c, m in zip(range(100, 120), range(200, 220))]):
        try:
            level_art.pair_signs(bad, lambda z: 1)
            refused = False
        except ValueError:
            refused = True
        check(f"pairs {bad[:2]}...: a close-up in two pairs, or more pairs in a room than signs, refused", refused)

    # Locks and clues paired by sign: a clue bears its lock's; two locks with one sign, or a clue
    # view that is a lock of its own, cannot be told apart and are refused.
    for locks, clues, want in (({1: "sun", 2: "moon"}, {3: 1, 4: 2, 5: 2}, {1: "sun", 2: "moon", 3: "sun", 4: "moon",
                                                                           5: "moon"}),
                               ({1: "sun", 2: "sun"}, {3: 1}, None),
                               ({1: "sun", 2: "moon"}, {2: 1}, None)):
        try:
            got = level_art.lock_signs_checked(locks, clues)
        except ValueError:
            got = None
        check(f"lock_signs_checked({locks}, {clues}) gives {got}, not {want}", got == want)

    # A crowded level with signs kept spare: where too few are left for every lock its rooms show
    # to bear its own, the locks a clue's room holds still part from the clue's lock, and a clue
    # bears its lock's sign; locks that no sign can part are refused.
    kept = [s for s in level_art.ROOM_SIGNS if s not in ("sun", "moon")]
    zooms = {"r1": [1, 2, 3, 4], "r2": [5]}
    props = {f"zoom{z}": "panel" for z in range(1, 8)}
    got, _, _ = level_art.clue_signs(zooms, {1, 2, 3, 4, 5}, props, {4: 2, 5: 1}, bear={4, 5}, crowded=True,
                                     others={3}, spare=kept)
    check(f"spare signs kept off: {got}", set(got.values()) <= {"sun", "moon"})
    check(f"a clue's room parts its lock from the others: {got}",
          got["zoom4"] == got["zoom2"] and got["zoom5"] == got["zoom1"] and got["zoom2"] not in (got["zoom1"], got["zoom3"]))
    level_art.clue_signs_checked(got, {4: 2, 5: 1}, {1, 2, 3}, {f"zoom{z}": r for r, zs in zooms.items() for z in zs}, {4, 5})
    # Signs short again, three left: the clues of rooms r1 and r2 open the two locks of room r3,
    # which take one sign, so each clue sends the player to both; a room's locks parted, they differ.
    zooms = {"r1": [1, 2, 3], "r2": [4, 5, 6], "r3": [7, 8]}
    serves, others = {1: 8, 4: 7}, {2, 3, 5, 6}
    in_room = {f"zoom{z}": r for r, zs in zooms.items() for z in zs}
    for own_rooms in (False, True):
        got, _, _ = level_art.crowded_signs(zooms, set(range(1, 9)), {f"zoom{z}": "panel" for z in range(1, 9)},
                                            serves, set(serves), others=others, spare=set(level_art.ROOM_SIGNS[:3]),
                                            own_rooms=own_rooms)
        shared = sorted((m, n) for m in others | {7, 8} for n in others | {7, 8}
                        if m < n and in_room[f"zoom{m}"] == in_room[f"zoom{n}"] and got[f"zoom{m}"] == got[f"zoom{n}"])
        check(f"a room's locks parted ({own_rooms}): locks of one room sharing a sign {shared}",
              bool(shared) != own_rooms and got["zoom1"] == got["zoom8"] and got["zoom4"] == got["zoom7"])
    try:
        level_art.clue_signs({"r1": [1, 2, 3, 5, 6, 7]}, {1, 2, 3, 5, 6, 7}, props, {5: 1, 6: 2, 7: 3},
                             bear={5, 6, 7}, crowded=True, spare=kept)
        refused = False
    except SystemExit:
        refused = True
    check("three locks, each with its clue in their one room, refused two signs", refused)

    # Pair signs beside clue signs: the paired chest and its panel keep their pair's fish, take no
    # running sign, and move none; the other chests are told apart, the panel clue of one bearing
    # its sign, the lone chest of r2 and its clue none.
    zooms = {"r1": [1, 2, 5, 3, 4], "r2": [6, 7]}
    props = {f"zoom{z}": "chest" for z in (1, 2, 5, 6)} | {f"zoom{z}": "panel" for z in (3, 4, 7)}
    serves = {3: 2, 4: 1, 7: 6}
    got, _, clue = level_art.clue_signs(zooms, set(range(1, 8)), props, serves, bear={3, 4, 7},
                                        paired={2: "fish", 3: "fish"})
    plain, _, _ = level_art.clue_signs({"r1": [1, 5, 4], "r2": [6, 7]}, {1, 4, 5, 6, 7}, props,
                                       {4: 1, 7: 6}, bear={4, 7})
    check(f"pairs keep their sign, the rest sign as without them: {got}",
          got == dict(plain, zoom2="fish", zoom3="fish") and clue == {3: "fish", 4: got["zoom1"]})
    check(f"a clue of no pair bears its lock's sign, apart from the room's other lock: {got}",
          got["zoom4"] == got["zoom1"] != got["zoom5"] and "zoom6" not in got and "zoom7" not in got)
    level_art.clue_signs_checked(got, serves, {1, 2, 5, 6}, {f"zoom{z}": r for r, zs in zooms.items() for z in zs},
                                 {3, 4, 7})
    # An object neither lock nor clue moves off a sign a clue of its room bears, onto one no clue,
    # lock or like object of its room bears; with none left, or bearing no clue's sign, it keeps its own.
    sign_of = {"zoom1": "sun", "zoom2": "sun", "zoom3": "moon", "zoom4": "sun", "zoom5": "leaf", "zoom6": "wave",
               "zoom7": "sun"}
    props = {"zoom1": "panel", "zoom2": "chest", "zoom3": "chest", "zoom4": "pedestal", "zoom5": "pedestal",
             "zoom6": "shelf", "zoom7": "pedestal"}
    for zooms, want in (({"r1": [1, 2, 3, 4, 5, 6]}, {"zoom4": "star", "zoom6": "wave"}),
                        ({"r1": [1, 3, 4, 5], "r2": [2, 6, 7]}, {"zoom4": "star", "zoom6": "wave", "zoom7": "sun"})):
        got = level_art.signs_off_clues(sign_of, zooms, props, {1: 2}, {2, 3})
        moved = {k: got[k] for k in want}
        check(f"signs off clues in {zooms}: {moved}, not {want}",
              moved == want and all(got[k] == v for k, v in sign_of.items() if k not in want))
    crowded = {f"zoom{z}": s for z, s in enumerate(level_art.ROOM_SIGNS, start=1)} | {"zoom7": "sun"}
    got = level_art.signs_off_clues(crowded, {"r1": list(range(1, 8))}, {f"zoom{z}": "panel" for z in range(1, 8)},
                                    {1: 2}, set(range(2, 7)))
    check(f"no sign left: the object keeps its own: {got}", got == crowded)
    # A code on a room's wall bears its lock's sign beside it, its signs apart, and names the lock's
    # room under it only where it is asked to.
    for room in (None, 3):
        out = []
        level_art.wall_code(out.append, "WallCode9", "moon", "1 12 4", room)
        motif = []
        level_art.room_sign(motif.append, "moon", 6, 6, 32, indent="  ")
        check(f"wall code of room {room}: its lock's sign drawn: {out}", all(ln in out for ln in motif))
        check(f"wall code of room {room}: its code apart: {out}",
              any(ln.startswith("  text clue ") and ln.endswith('"1 \u00b7 12 \u00b7 4"') for ln in out))
        named = any(ln.startswith("  shape lockroom ") for ln in out)
        check(f"wall code of room {room}: names its room {named}", named == (room is not None))
    # Placed on a room's wall, the plate keeps clear of every object and way, its room plate
    # under it counted, at the scale it is hung at; bare wall takes it.
    places = {"zoom1": [100, 200, 80, 80], "way.main2": [400, 40, 60, 200], "zoom2": None}
    for at, room, k, ok in (((100, 60), True, 1, True), ((100, 120), True, 1, False), ((100, 140), False, 1, True),
                            ((260, 40), True, 1, False), ((100, 120), True, 0.75, True),
                            ((220, 40), True, 1, False), ((220, 40), True, 0.75, True)):
        out = []
        try:
            level_art.place_wall_code(out.append, "code9", "WallCode9", at, places, room=room, k=k)
            scale = f" sx={k} sy={k}" if k != 1 else ""
            placed = out == [f"    place code9 WallCode9 x={at[0]} y={at[1]}{scale} noinput"]
        except ValueError:
            placed = False
        check(f"wall code at {at} (room plate {room}, scale {k}): placed {placed}", placed == ok)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_code_signs", checks))
