#!/usr/bin/env python3
"""Holds the instructions' line on the bag (caption_blocks.bag_words) to what the bag does: it
names each kind of item the examine table opens, once and in the table's order, in every
language, and refuses a table it cannot word truly: an item that opens with no kind, or a kind
given for a caption that opens nothing. Beside it, the sign of a panel not ready yet
(caption_blocks.unarmed_words) names its clue's room in every language, as the room's way names it.
And the items the bag puts together (level_art.bag_recipes) are found with what goes into each and
what it makes, and no item that merely opens is taken for one.

    check_bag_words.py REPO"""
import sys

import art_kit_check


def body(_level_art, check):
    import caption_blocks as cb

    n = len(cb.LANGUAGES)
    check("every line and kind in each language, each line with one list",
          len(cb.BAG_OPENS) == n and all(t.count("{}") == 1 for t in cb.BAG_OPENS)
          and all(len(words) == n for words in cb.BAG_KINDS.values()))

    spec = {"items": ["", "Scroll", "Coin", "Scroll", "Key"],
            "examine": [{"item": 2, "view": "iner1"}, {"item": 1, "view": "iner2"}, {"item": 2, "view": "iner3"},
                        {"item": 3, "view": "iner4"}]}
    words = cb.bag_words(spec, {"Coin": "coins", "Scroll": "scrolls"})
    lang = {k: i for i, k in enumerate(cb.LANGUAGES)}
    check("the kinds that open, each once, in the table's order",
          words[lang["english"]] == "Hold an item to see its name. These open when tapped: coins, scrolls.")
    check("each language lists them in its own way",
          words[lang["japanese"]].endswith("コイン、巻物。") and "العملات، اللفائف" in words[lang["arabic"]])

    for what, kinds in (("an item that opens with no kind", {"Coin": "coins"}),
                        ("a kind for a caption that opens nothing", {"Coin": "coins", "Scroll": "scrolls",
                                                                       "Key": "box"})):
        try:
            cb.bag_words(spec, kinds)
            refused = False
        except ValueError:
            refused = True
        check(f"refused: {what}", refused)

    # Two scrolls, one of which opens: the line may not say scrolls open.
    shared = {"items": ["", "Scroll", "Scroll"], "examine": [{"item": 1, "view": "iner1"}]}
    try:
        cb.bag_words(shared, {"Scroll": "scrolls"})
        refused = False
    except ValueError:
        refused = True
    check("refused: a caption shared with items that do not open, worded as if all do", refused)
    some = cb.bag_words({"items": ["", "Wood", "Wood"], "examine": [{"item": 2, "view": "iner1"}]},
                        {"Wood": "some wood pieces"})
    check("a caption shared with items that do not open says only one opens",
          some[lang["english"]].endswith("open when tapped: one wood piece."))

    for kind in cb.UNARMED_WORDS:
        texts = cb.unarmed_words(kind, 7)
        if kind.endswith("here"):
            # Read in the room it would name: "this room", whichever room that is.
            check(f"a not-ready sign ({kind}) names no room in any language",
                  len(texts) == n and all(r.format(7) not in t and "{" not in t for t, r in zip(texts, cb.ROOM))
                  and texts == cb.unarmed_words(kind, 3))
            continue
        check(f"a not-ready sign ({kind}) names the room in every language, as its ways do",
              len(texts) == n and all(r.format(7) in t and "{" not in t for t, r in zip(texts, cb.ROOM)))
        check(f"a not-ready sign ({kind}) changes with the room", texts != cb.unarmed_words(kind, 3))


    # A stick taking a knife by a drop, a mould taking two parts in sockets (one set that takes any
    # of its items), each making an item; a scroll's view takes nothing.
    spec = {"examine": [{"item": 10, "view": "iner1"}, {"item": 19, "view": "iner4"}, {"item": 14, "view": "iner3"}],
            "drops": [{"view": "iner1", "items": [22]}, {"view": "zoom5", "items": [7]}],
            "sockets": [{"view": "iner4", "items": [13, 20], "sockets": [{"items": []}, {"items": []}]}],
            "puzzles": {"stick1": {"view": "iner1", "rewards": [54]}, "head4": {"view": "iner4", "rewards": [56]},
                        "scroll3": {"view": "iner3", "rewards": []}, "puz5": {"view": "zoom5", "rewards": [8]}}}
    got = _level_art.bag_recipes(spec)
    check(f"the bag's recipes {got}", got == {10: ([22], [54]), 19: ([13, 20], [56])})


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "bagWords", body))
