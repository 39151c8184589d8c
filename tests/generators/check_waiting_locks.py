#!/usr/bin/env python3
"""Holds every committed level package to its waiting locks' signs: each lock and press panel of
the description that waits for a clue the tables can place (level_art.waiting_locks, with the
kit's hint cards) carries `<clip>_unarmed` on its close-up beside the clip, which the engine shows
exactly while the clue is unseen. A lock faded with nothing saying why reads as dead, and a press
on it refused as a wrong code. And no sign sending the player to look at an item "from Room N"
stands in Room N itself (here_wait words that one "found in this room"): read there, it sounded
like a fault.

    check_waiting_locks.py REPO TOOL"""
import re
import sys

import art_kit_check


def checks(level_art, check, tool):
    for n, spec, pkg in art_kit_check.level_specs(level_art, check, tool):
        lines = pkg.read_text(encoding="utf-8").split("\n")
        _, own = level_art._frame_bodies(lines, level_art._timeline_head(lines))
        for (view, clip), wait in sorted(level_art.waiting_locks(spec).items()):
            rows = [lines[i] for i in own.get(view, [])]
            if not any(re.match(rf"\s+place {re.escape(clip)} ", ln) for ln in rows):
                continue
            check(f"level {n} {view}: {clip} waits for its clue ({wait}) with no sign saying so",
                  any(re.match(rf"\s+place {re.escape(clip)}_unarmed ", ln) for ln in rows))
        for view, rows in sorted(own.items()):
            for i in rows:
                m = re.match(r"\s+place (\S+) UnarmedItem(\d+)(?:Of|\s)", lines[i])
                if m and int(m.group(2)) == level_art.room_of(spec, view):
                    check(f"level {n} {view}: {m.group(1)} sends the player to an item from room {m.group(2)}, "
                          "the room it stands in", False)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_waiting_locks", checks, extra=1))
