#!/usr/bin/env python3
"""Holds the kit's hint cards to the stage a clip in stages stands at: where a later stage trades
the first stage's hint for one of its own over a press panel or lock (an item put in, then stones
pressed in order), that hint's card tells the panel (its order or code and where its clue lies),
never the item the first stage took, which is in by the time the hint shows; the first stage's
hint still tells its item; and a clip whose one hint serves every stage keeps the card it had.

    check_stage_cards.py REPO TOOL"""
import sys

import art_kit_check


def checks(level_art, check, tool):
    traded = 0
    for n, spec, _ in art_kit_check.level_specs(level_art, check, tool):
        cards = level_art.hint_cards(spec)
        for name, p in sorted(spec.d["puzzles"].items()):
            for st in p["stages"]:
                shown = level_art.number(st["showHint"] or "", "mcHint_")
                hidden = level_art.number(st["hideHint"] or "", "mcHint_")
                machine = st.get("taps") or st.get("lock")
                if not shown or not machine:
                    continue
                card = cards[shown]
                if hidden and hidden != shown:
                    traded += 1
                    check(f"level {n} {name}: stage {st['label']}'s hint tells {card.target}, not its panel",
                          card.target and card.target[0] in ("taps", "lock"))
                    check(f"level {n} {name}: the first stage's hint lost its item",
                          cards[hidden].target and cards[hidden].target[0] not in ("taps", "lock"))
                else:
                    check(f"level {n} {name}: a hint kept through every stage changed its card to the panel's",
                          card.target and card.target[0] not in ("taps", "lock"))
    check("no level trades a stage's hint: the check saw nothing", traded > 0)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_stage_cards", checks, extra=1))
