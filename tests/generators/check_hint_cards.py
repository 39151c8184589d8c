#!/usr/bin/env python3
"""Every hint a level's tables name shows a card of its own in the level's committed package: the
hint panel's frame NN draws a picture beyond the bare card and carries its own translated words
(a clip `mcTranslationText` placed on that frame alone, worded in every language); two hints say
the same words only where they ask the same sort of thing; a hint button the level's timeline
places that no table names (its code shows it) is held to the same (items into a socket or target, a lock's
code or a pad's order, a board, a gate, an item to take): a board and a chest never share a sentence;
the code of a lock or panel that no clue serves stands in the package beyond the hint panel (a
plate on its room's wall), and no lock's or panel's card gives its code or says that no clue shows
it; a card saying the code stands on this room's wall has that plate placed in the lock's room; no
lock's card sends the player "elsewhere" to the very room the lock stands in; a card
of items to put in shows as many places as its target has and as many items as go in, and names
every room they come from;
and a lock's card that points to its clue names the rooms the clue lies in (for a clue in an
item's view, the room that item is found in). Before the levels, the check is run on a small
package of its own, whose faulty cards it must see.

    check_hint_cards.py SOURCE_DIR LEVELSPEC"""
import json
import os
import re
import subprocess
import sys

from art_kit_check import symbols

QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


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
    import caption_blocks
    wall_words = caption_blocks.WALL_WORDS[0]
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
            # The words of a code on this room's wall ask for a code, whatever else the view takes.
            sort = "code" if texts["english"] == wall_words else sort_of(spec, zooms[0])
            words.setdefault(texts["english"], []).append((h, sort))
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
    return problems + lock_cards(n, s, syms, caps, frames, places, level_art)


def plain(text):
    """A code as written anywhere, its spaces and middle dots left out."""
    return text.replace(" ", "").replace("\u00b7", "")


def room_of(s, label):
    """The room of a timeline frame as a player reads it, or None for a frame no room numbers (a
    trap's or story's scene)."""
    import level_art
    try:
        return level_art.room_of(s, label)
    except AssertionError:
        return None


def lock_cards(n, s, syms, caps, frames, places, level_art):
    """Problems of the cards of the tables' locks and panels: a code no clue serves stands beyond
    the hint panel (a lock's wheels are not turned to it by trial; a pad's progress shows each
    right press, so a pad without a "?" may be found so); no card gives the code or says no clue
    shows it (the player was sent to every such "?" for codes); a card saying its code stands on
    this room's wall has a plate with it placed in that room; none names its own room as elsewhere."""
    import caption_blocks
    problems = []
    # What each symbol beyond the hint panel gives to read, its lines one after another (a slip may
    # write a long code in rows).
    def written(line):
        line = re.sub(r'shows="[^"]*"', "", line.strip())
        return "".join(QUOTED.findall(line)) if line.startswith("text ") else ""
    read = {name: plain("".join(map(written, lines))) for name, lines in syms.items() if name != "HintPics"}
    rooms_placing = {}  # symbol -> the level timeline's frames placing it
    label = None
    for ln in syms.get(f"Level{n}", []):
        m = re.match(r"  frame (\S+)$", ln)
        if m:
            label = m.group(1)
            continue
        m = re.match(r"\s+place \S+ (\S+) ", ln)
        if m and label:
            rooms_placing.setdefault(m.group(1), set()).add(label)
    no_clue, wall = caption_blocks.HINT_WORDS["code"][0], caption_blocks.WALL_WORDS[0]
    for p in s.d["puzzles"].values():
        m = p["lock"] or p["taps"]
        if not m:
            continue
        code, view, room = plain(level_art.answer(p)), p["view"], level_art.room_of(s, p["view"])
        hints = [h for h, views in places.items() if view in views]
        drawn = [name for name, text in read.items() if code in text]
        if not m["clue"] and not drawn and (p["lock"] or hints):
            problems.append(f"level {n}: {view}'s clue-less lock {code} has its code nowhere beyond the hint panel")
        for h in hints:
            said = caps.get(next((ln.split()[2] for ln in frames.get(h, [])
                                  if ln.startswith("place mcTranslationText")), ""), {}).get("english", "")
            gives = any(ln.startswith("text ") and plain(reading(ln)) == code for ln in frames.get(h, []))
            if said == no_clue or gives:
                problems.append(f"level {n}: hint {h} of {view} gives the lock's code {code}")
            if "elsewhere" in said and room in {int(r) for r in re.findall(r"Room (\d+)", said)}:
                problems.append(f"level {n}: hint {h} of {view} in Room {room} sends the player elsewhere to "
                                f"Room {room}: \"{said}\"")
            if said == wall and not any(room_of(s, label) == room for sym in drawn
                                        for label in rooms_placing.get(sym, ())):
                problems.append(f"level {n}: hint {h} of {view} says its code {code} stands on this room's wall; "
                                f"no plate of Room {room} shows it")
    return problems


def fixture():
    """A small description of two rooms: Room 1's wheel lock of zoom1 with no clue (its code on a
    plate of Room 1's wall), Room 1's lock of zoom2 whose clue zoom3, in the same room, shows, and
    Room 1's lock of zoom4 whose clue zoom5, in Room 2, shows, and Room 1's lock of zoom6 whose clue
    both zoom3 and zoom5 show."""
    def view(back="", sets=(), hints=()):
        return {"back": back, "sets": [{"flag": f, "when": ""} for f in sets], "pickUps": [],
                "hints": [{"path": f"mcHint_{h}", "when": ""} for h in hints]}

    def lock(at, clue, answer):
        return {"view": at, "lock": {"clue": clue, "wheels": len(answer), "answer": answer, "button": "lock1"},
                "taps": None, "clickOpen": "", "solved": f"{at}_open", "sets": "", "rewards": [], "hint": "",
                "stages": []}
    views = {"main1": view(), "main2": view(), "zoom1": view("main1", hints=[1]),
             "zoom2": view("main1", hints=[2]), "zoom3": view("main1", sets=["seen3", "twice"]),
             "zoom4": view("main1", hints=[3]), "zoom5": view("main2", sets=["seen5", "twice"]),
             "zoom6": view("main1", hints=[4])}
    return {"views": views, "puzzles": {"puz1": lock("zoom1", "", [4, 7, 2]), "puz2": lock("zoom2", "seen3", [1, 1, 2]),
                                        "puz4": lock("zoom4", "seen5", [3, 3, 1]),
                                        "puz6": lock("zoom6", "twice", [2, 2, 5])},
            "gates": {}, "skippable": [], "sockets": [], "drops": [], "examine": []}


def fixture_package(level_art, cards, plate_on="main1"):
    """The package text of fixture() with the hint panel of `cards` and the plate of zoom1's code
    placed on the frame `plate_on` (no plate at all for None)."""
    import caption_blocks
    lines = []
    level_art.hint_pics(lines.append, cards, 4, lambda f: "StIconItem")
    if plate_on:
        lines += ["symbol WallCode1 autoplay=no shape=rect w=190 h=44",
                  '  text clue x=0 y=0 w=190 h=40 size=24 "4 7 2"']
    lines += ["symbol Level99 autoplay=no", "  frame main1", "  frame main2"]
    if plate_on:
        lines.insert(lines.index(f"  frame {plate_on}") + 1, "    place code1 WallCode1 x=500 y=50 noinput")
    for key, texts in level_art.hint_captions(cards).items():
        lines.append(f"caption {key}")
        lines += [f'  {lang} "{t}"' for lang, t in zip(caption_blocks.LANGUAGES, texts)]
    return "\n".join(lines)


def check_itself(level_art):
    """Problems of the check itself on fixture(): the kit's cards pass, and each faulty card fails."""
    spec = fixture()
    s = level_art.Spec(spec, "puz")
    out = []

    def cards(**changed):
        made = level_art.hint_cards(s)
        for h, card in changed.items():
            made[int(h[1:])] = card
        return made
    def code_card(code):
        return level_art.HintCard("code", 1, target=("lock", 3), code=code, view="zoom1")
    said = [level_art.hint_cards(s)[h].words()[0] for h in (1, 2, 3, 4)]
    want = ["Its code stands on this room's wall, on the plate bearing its sign.",
            "Its code is shown somewhere in this room.", "This code is shown elsewhere. Look in: Room 2.",
            "Its code is shown in Room 1, Room 2."]
    if said != want:
        out.append(f"the kit's cards of the wall, same-room, other-room and both-rooms locks say {said}, not {want}")
    found = check_level(99, spec, fixture_package(level_art, cards()), level_art)
    if found:
        out.append(f"the kit's own cards fail: {found}")
    faults = {
        "a same-room clue sent elsewhere": (cards(h2=level_art.HintCard("clue", 1, target=("lock", 3), view="zoom2")),
                                            "main1", "sends the player elsewhere to Room 1"),
        "a card giving the code": (cards(h1=code_card("4 7 2")), "main1", "gives the lock's code"),
        "a card saying no clue shows it": (cards(h1=code_card("?")), "main1", "gives the lock's code"),
        "a wall card whose plate is in another room": (cards(), "main2", "no plate of Room 1 shows it"),
        "a wall card with no plate": (cards(), None, "has its code nowhere beyond the hint panel"),
    }
    for what, (made, plate_on, problem) in faults.items():
        found = check_level(99, spec, fixture_package(level_art, made, plate_on), level_art)
        if not any(problem in f for f in found):
            out.append(f"{what} is not seen (\"{problem}\"): {found}")
    return [f"the check itself: {p}" for p in out]


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, levelspec = argv[1], argv[2]
    sys.path.insert(0, os.path.join(source, "packages"))
    import level_art
    problems = check_itself(level_art)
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
