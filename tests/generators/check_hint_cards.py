#!/usr/bin/env python3
"""Every hint a level's tables name shows a card of its own in the level's committed package: the
hint panel's frame NN draws a picture beyond the bare card and carries its own translated words
(a clip `mcTranslationText` placed on that frame alone, worded in every language); two hints say
the same words only where they ask the same sort of thing; a hint button the level's timeline
places that no table names (its code shows it) is held to the same (items into a socket or target, a lock's
code or a pad's order, a board, a gate, an item to take): a board and a chest never share a sentence;
the card of a lock or panel that no clue serves holds its code, and such a lock has one; a card
of items to put in shows as many places as its target has and as many items as go in, and names
every room they come from;
and a lock's card that points to its clue names the rooms the clue lies in (for a clue in an
item's view, the room that item is found in).

    check_hint_cards.py SOURCE_DIR LEVELSPEC"""
import json
import os
import re
import subprocess
import sys

QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def symbols(text):
    """{symbol name: [its lines]} of a package's text."""
    out, cur = {}, None
    for line in text.split("\n"):
        if line.startswith("symbol "):
            cur = line.split()[1]
            out[cur] = [line]
        elif cur and line.startswith("  "):
            out[cur].append(line)
        else:
            cur = None
    return out


def captions(text):
    """{caption key: {language: text}}."""
    import caption_blocks
    out = {}
    for key, lines in caption_blocks.text_blocks(text).items():
        out[key] = {}
        for line in lines:
            lang, _, rest = line.strip().partition(" ")
            m = QUOTED.search(rest)
            out[key][lang] = m.group(1) if m else ""
    return out


def frames_of(lines):
    """{frame: [placement lines]} of a symbol's `frame N` blocks, and the lines on every frame."""
    out, every, cur = {}, [], None
    for line in lines[1:]:
        m = re.match(r"  frame (\d+)", line)
        if m:
            cur = int(m.group(1))
            out.setdefault(cur, [])
        elif line.startswith("    ") and cur is not None:
            out[cur].append(line.strip())
        elif line.startswith("  span"):
            cur = None
        else:
            cur = None
            every.append(line.strip())
    return out, every


def reading(line):
    """What a placement line gives to read: its text and its shows=, spaces left out."""
    shows = re.search(r'shows="([^"]*)"', line)
    text = QUOTED.findall(line.replace(shows.group(0), "") if shows else line) if line.startswith("text ") else []
    return "".join((shows.group(1) if shows else "") + "".join(text)).replace(" ", "")


def sort_of(spec, view):
    """What the close-up `view` asks of the player, from the tables alone."""
    if any(b["view"] == view for b in spec["skippable"]):
        return "board"
    for p in spec["puzzles"].values():
        if p["view"] == view and (p["lock"] or p["taps"]):
            return "code"  # a pad's order is its code
    if any(t["view"] == view for t in spec["sockets"]) or any(d["view"] == view for d in spec["drops"]):
        return "items"
    if any(g["view"] == view for g in spec["gates"].values()):
        return "gate"
    if spec["views"].get(view, {}).get("pickUps"):
        return "take"
    return "other"


def rooms_named(n, h, view, rooms, frames, caps, may=frozenset()):
    """Problems of hint h's words (of `view`) if they name rooms (English "Room N") other than `rooms`
    (and, besides them, those of `may`); a card worded by its level in words of its own that name
    no room is left to its level."""
    own = next((ln.split()[2] for ln in frames.get(h, []) if ln.startswith("place mcTranslationText")), "")
    said = {int(r) for r in re.findall(r"Room (\d+)", caps.get(own, {}).get("english", ""))}
    if rooms and said and not rooms <= said <= rooms | may:
        return [f"level {n}: hint {h} of {view} names rooms {sorted(said)}; what it asks for lies in {sorted(rooms)}"]
    return []


# The hint buttons a level's code shows that still open a bare card, by level: theirs to mend.
PLACED_STILL_BARE = {}


def item_icons(lines):
    """{item: icon symbol} of the strip's item symbol `Item` (its lines): the first icon each frame
    places."""
    out, frame = {}, None
    for ln in lines:
        m = re.match(r"  frame (\d+)$", ln)
        if m:
            frame = int(m.group(1))
            continue
        m = re.match(r"    place _ (StIcon\w+) ", ln)
        if m and frame and frame not in out:
            out[frame] = m.group(1)
    return out


def placed_hints(lines):
    """{hint number: [view]} of the hint buttons a level timeline's lines place, by the frame
    label they stand on: the level's own code may show one the tables tie to no view."""
    out, view = {}, None
    for line in lines:
        m = re.match(r"  frame (\S+)$", line)
        if m:
            view = m.group(1)
            continue
        m = re.match(r"\s+place mcHint_(\d+) ", line)
        if m and view:
            out.setdefault(int(m.group(1)), []).append(view)
    return out


def check_level(n, spec, pkg_text, level_art):
    s = level_art.Spec(spec, "puz")
    syms, caps = symbols(pkg_text), captions(pkg_text)
    if "HintPics" not in syms:
        return [f"level {n}: no HintPics symbol"]
    frames, every = frames_of(syms["HintPics"])
    places = level_art.hint_places(s)
    # A "?" the player can press opens its card, whether a table or the level's code shows it.
    for h, views in placed_hints(syms.get(f"Level{n}", [])).items():
        if h not in PLACED_STILL_BARE.get(n, ()):
            places.setdefault(h, views)
    problems, words = [], {}
    # A "?" shown only once its view's items are in (its condition holds a flag their drop sets)
    # speaks of what the view asks after them, which the tables may not say (a lock the level's own
    # code arms then): its card is held neither to the items nor to the tables' sort of the view.
    after_items = set()
    for view, row in spec["views"].items():
        drop_flags = {d["flag"] for d in spec["drops"] if d["view"] == view and d["flag"]}
        for hint in row.get("hints", []):
            held = {t.strip() for t in re.split(r"[&|]", hint.get("when", "")) if t.strip()}
            k = level_art.number(hint["path"], "mcHint_")
            if k and drop_flags and drop_flags <= held:
                after_items.add(k)
    for h in places:
        lines = frames.get(h, [])
        drawn = [ln for ln in lines if not ln.startswith("place mcTranslationText")]
        if not drawn:
            problems.append(f"level {n}: hint {h} draws nothing beyond the bare card")
        own = [ln.split()[2] for ln in lines if ln.startswith("place mcTranslationText")]
        if len(own) != 1:
            shared = any(ln.startswith("place mcTranslationText") for ln in every)
            problems.append(f"level {n}: hint {h} has no words of its own"
                            + (" (one caption on every frame)" if shared else ""))
            continue
        others = [f for f, ls in frames.items() if f != h and any(f" {own[0]} " in f" {x} " for x in ls)]
        if others:
            problems.append(f"level {n}: hint {h}'s words {own[0]} are placed on frames {others} too")
        texts = caps.get(own[0], {})
        if len(texts) != 17 or not all(texts.values()):
            problems.append(f"level {n}: hint {h}'s words {own[0]} are not worded in all 17 languages")
            continue
        zooms = [v for v in places[h] if v.startswith("zoom")] or places[h]
        if h not in after_items:
            words.setdefault(texts["english"], []).append((h, sort_of(spec, zooms[0])))
    # A card of items to put in counts the target's places (every socket of every set on its view
    # and every drop rule there) and draws as many items as go in, and its words name every room
    # they come from: a card of four for a panel of eight, or of one room of two, sends the player
    # looking for what is not there.
    card_of = {}
    for h, views in places.items():
        card_of.setdefault(([v for v in views if v.startswith("zoom")] or views)[0], h)
    flags = level_art._flag_places(s)
    targets = {t["view"] for t in spec["sockets"]} | {d["view"] for d in spec["drops"]}
    for view in sorted(targets):
        h = card_of.get(view)
        if h is None or h in after_items:
            continue
        count = sum(len(t["sockets"]) for t in spec["sockets"] if t["view"] == view) + \
            sum(1 for d in spec["drops"] if d["view"] == view)
        items = {i for d in spec["drops"] if d["view"] == view for i in d["items"]} | \
            {i for t in spec["sockets"] if t["view"] == view
             for i in (t["items"] or [i for sk in t["sockets"] for i in sk["items"]])}
        want = (min(count, level_art.CARD_ITEMS), min(count, len(items), level_art.CARD_ITEMS))
        # A card of items going to places of their own draws each place beside the arrow onto it.
        # A target no hollow stands for (a figure given the item) is its own picture there.
        # (A hole is a place's size: a sign's dot of the same dark on an item's mark is none.)
        holes = sum(1 for ln in frames.get(h, []) if ln.startswith("shape _ ellipse") and "fill=#2E2820" in ln
                    and int(re.search(r" w=(\d+)", ln).group(1)) >= 8) + \
            sum(1 for ln in frames.get(h, []) if ln.startswith("shape _ poly") and level_art.PAIR_ARROW in ln) + \
            sum(1 for ln in frames.get(h, []) if ln.startswith("place _ ") and ln.endswith(" noinput nochildinput"))
        # An item is drawn on a dark ring of its own (its icon may carry a mark that places an icon).
        icons = sum(1 for ln in frames.get(h, []) if ln.startswith("shape _ ellipse") and "fill=#141821" in ln)
        if (holes, icons) != want:
            problems.append(f"level {n}: hint {h} of {view} shows {holes} places and {icons} items; it has "
                            f"{want[0]} and takes {want[1]}")
        rooms = {r for r in (level_art.item_room(s, i) for i in items) if r}
        # A target whose clip then asks for an order (a pad at one of its stages) may name where
        # that order is shown too: its card tells both steps.
        order = set()
        for p in spec["puzzles"].values():
            for st in p.get("stages", []) if p["view"] == view else []:
                if (st.get("taps") or {}).get("clue"):
                    order |= {level_art.room_of(s, f[1]) for f in flags.get(st["taps"]["clue"], [])} - {None}
        problems += rooms_named(n, h, view, rooms, frames, caps, order)
    # One item put onto an item looked at up close: the card draws that item as where it goes,
    # past the arrow. A hollow there, beside the room the put item lies in, reads as a place in
    # that room, and the player goes looking for it there.
    icon_of = item_icons(syms.get("Item", []))
    for e in spec["examine"]:
        h = card_of.get(e["view"])
        takes = {i for d in spec["drops"] if d["view"] == e["view"] for i in d["items"]}
        if h is None or icon_of.get(e["item"]) is None or len(takes) != 1 or \
                any(t["view"] == e["view"] for t in spec["sockets"]) or \
                sum(d["view"] == e["view"] for d in spec["drops"]) != 1:
            continue
        lines = frames.get(h, [])
        at = next((i for i, ln in enumerate(lines) if level_art.PAIR_ARROW in ln), None)
        if at is None or not any(ln.startswith(f"place _ {icon_of[e['item']]} ") for ln in lines[at + 1:]):
            problems.append(f"level {n}: hint {h} of {e['view']} does not draw item {e['item']} as where its "
                            "item goes")
    # A lock's card that sends the player to its clue names the rooms its clue lies in; where a part
    # of the clue is an item laid in its place (the laying lighting the code there), it may name
    # that place's room too.
    def laid_rooms(flag):
        parts = {flag} | {part.strip().lstrip("!") for v in spec["views"].values() for st in v.get("sets", [])
                          if st["flag"] == flag and st["when"] for part in re.split(r"[&|]", st["when"])}
        return frozenset({level_art.room_of(s, d["view"]) for d in spec["drops"] if d["flag"] in parts} - {None})

    for p in spec["puzzles"].values():
        m = p["lock"] or p["taps"]
        h = card_of.get(p["view"])
        if not m or not m["clue"] or h is None:
            continue
        found = level_art._clue_places(s, m["clue"], p["view"], flags)
        if found and not any(f[1].startswith("iner") or f[0] == "open" and not f[1] for f in found):
            problems += rooms_named(n, h, p["view"], {level_art.room_of(s, f[1]) for f in found} - {None},
                                    frames, caps, laid_rooms(m["clue"]))
        elif found:
            # A card sending the player to an item's view (or its paper), as the first place of its
            # clue is: if it names a room, it names where the item is found.
            how, view, name = found[0]
            item = level_art._paper_item(s, name) if how == "open" and not view else \
                next((e["item"] for e in spec["examine"] if e["view"] == view), None)
            if item:
                problems += rooms_named(n, h, p["view"], {level_art.item_room(s, item)} - {None}, frames, caps)
    for text, hs in words.items():
        if len({sort for _, sort in hs}) > 1:
            problems.append(f"level {n}: hints {[h for h, _ in hs]} say \"{text}\" and ask different things")
    # A lock or panel no clue serves (no clue flag, and its code drawn nowhere but on the hint
    # panel): its card holds the code.
    elsewhere = {reading(ln.strip()) for name, lines in syms.items() if name != "HintPics" for ln in lines}
    for p in spec["puzzles"].values():
        m = p["lock"] or p["taps"]
        if not m or m["clue"]:
            continue
        code = level_art.answer(p).replace(" ", "")
        if code in elsewhere:
            continue
        # A lock's wheels are not turned to their code by trial (a pad's progress shows each right
        # press, so its order can be): a "?" on the lock's view gives it.
        if p["lock"] and not any(p["view"] in views for views in places.values()):
            problems.append(f"level {n}: {p['view']}'s clue-less lock has no hint to give its code {code}")
        for h, views in places.items():
            if p["view"] in views:
                read = "".join(reading(ln) for ln in frames.get(h, []))
                said = caps.get(next((ln.split()[2] for ln in frames.get(h, [])
                                      if ln.startswith("place mcTranslationText")), ""), {}).get("english", "")
                if code not in read and code not in said.replace(" ", ""):
                    problems.append(f"level {n}: hint {h} of {p['view']}'s clue-less lock does not hold its code {code}")
    return problems


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, levelspec = argv[1], argv[2]
    sys.path.insert(0, os.path.join(source, "packages"))
    import level_art
    problems = []
    for name in sorted(os.listdir(os.path.join(source, "packages"))):
        gen = os.path.join(source, "packages", name, "generate.py")
        n = level_art.number(name, "level")
        if not n or not os.path.exists(gen):
            continue
        run = subprocess.run([levelspec, str(n)], capture_output=True)
        if run.returncode != 0:
            problems.append(f"level {n}: velloran-levelspec failed: {run.stderr.decode('utf-8', 'replace')}")
            continue
        with open(os.path.join(source, "packages", name, f"Cryptwork{n}.pkg"), encoding="utf-8") as f:
            problems += check_level(n, json.loads(run.stdout), f.read(), level_art)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
