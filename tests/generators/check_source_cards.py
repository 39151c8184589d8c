#!/usr/bin/env python3
"""Holds the kit's hint cards to where an item comes from (hint_cards' `sources`): read with every
level's description, and every lock, pad and target view given as a source, a card of one item
that one of those places hands out once opened or filled draws that item on that place and names
that place's room and sign; a card whose item lies free, or one of several items, stays a plain
"put" card; with no sources no card changes.

    check_source_cards.py REPO TOOL"""
import re
import sys

import art_kit_check


def checks(level_art, check, tool):
    changed = 0
    for n, spec, _ in art_kit_check.level_specs(level_art, check, tool):
        views = {p["view"] for p in spec.d["puzzles"].values() if p["view"] and (p["lock"] or p["taps"])} | \
            {d["view"] for d in spec.d["drops"]} | {t["view"] for t in spec.d["sockets"]}
        signs = list(level_art.ROOM_SIGNS)
        sources = {v: signs[i % len(signs)] for i, v in enumerate(sorted(views))}
        plain = level_art.hint_cards(spec)
        cards = level_art.hint_cards(spec, sources=sources)
        check(f"level {n}: the same hints with sources as without", sorted(plain) == sorted(cards))
        free = {p["item"] for r in spec.d["views"].values() for p in r["pickUps"]}
        for h, card in sorted(cards.items()):
            before = plain[h]
            if card.kind != "put_from":
                check(f"level {n} hint {h}: a card other than one item's put changed",
                      (card.kind, card.room, card.items) == (before.kind, before.room, before.items))
                if before.kind == "put" and len(before.items) == 1 and before.items[0] not in free:
                    check(f"level {n} hint {h}: item {before.items[0]} comes from no source yet keeps a put card",
                          not any(before.items[0] in p["rewards"] and p["view"] in views
                                  for p in spec.d["puzzles"].values()))
                continue
            changed += 1
            item = card.items[0]
            source = next(p["view"] for p in spec.d["puzzles"].values() if item in p["rewards"] and p["view"] in views)
            check(f"level {n} hint {h}: a put_from card of one item that lies free nowhere, from a put card",
                  before.kind == "put" and before.items == [item] and item not in free)
            check(f"level {n} hint {h}: the card names {source}'s room and sign and draws it",
                  card.room == level_art.room_of(spec, source) and card.sign == sources[source]
                  and card.source and card.source[0] in ("lock", "taps", "drop", "sockets", "order")
                  and card.target == before.target)
            out = []
            level_art._card_picture(out.append, card, lambda f: f"Icon{f}")
            # (A sign's dot of the same dark is no hole.)
            holes = [ln for ln in out if "ellipse" in ln and "fill=#2E2820" in ln
                     and int(re.search(r" w=(\d+)", ln).group(1)) >= 8]
            check(f"level {n} hint {h}: the card's holes to fill are its target's alone",
                  len(holes) == (min(card.target[1], level_art.CARD_ITEMS) if card.target[0] != "lock" and
                                 card.target[0] != "taps" else 0))
    check("no level has a card of an item from a source: the check saw nothing", changed > 0)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_source_cards", checks, extra=1))
