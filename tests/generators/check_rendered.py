#!/usr/bin/env python3
"""Holds the art kit's writers of rendered rooms (level_art.render_*) to what they promise: a
package carries each render byte for byte under its own name and format; a clip scaled onto an
object's rendered box maps the prop's extent onto its own width and foot, so what the engine
draws on a face lies where the render put it; a layer drawn inside such a clip lands on the
stage where the render cut it out, whatever the clip's scale; a hot-spot covers its box exactly;
a way is pressed over its doorway and named on it.
And every rendered level's committed package carries all its renders and draws each scene as
its render, each object's hot-spot (a door's clip) exactly over the object's rendered box, and
each way on its rendered doorway.

    check_rendered.py REPO"""
import base64
import os
import math
import re
import sys

import art_kit_check


def num(line, key):
    return float(re.search(f" {key}=(-?[\\d.]+)", line).group(1))


def checks(level_art, check):
    # Every picture of a rendered level, once, as its file's bytes, in the format of its file.
    repo = sys.argv[1]
    pictures = level_art.render_manifest(2, repo)
    lines = level_art.render_pictures(2, repo)
    heads = [i for i, line in enumerate(lines) if line.startswith("picture ")]
    check("each render is one picture", len(heads) == len(pictures))
    for name, entry in pictures.items():
        at = next((i for i in heads if lines[i].split()[1] == level_art.render_picture(name)), None)
        if at is None:
            check(f"{name} is carried", False)
            continue
        fmt = lines[at].split()[2]
        magic = {"jpeg": b"\xff\xd8\xff", "png": b"\x89PNG", "webp": b"RIFF"}
        with open(os.path.join(repo, "packages", "level02", "art", entry["file"]), "rb") as f:
            check(f"{name}: named {fmt}, as its bytes are", f.read(4).startswith(magic.get(fmt, b"?")))
        body = []
        for line in lines[at + 1:]:
            if not line.startswith("  "):
                break
            body.append(line.strip())
        with open(os.path.join(repo, "packages", "level02", "art", entry["file"]), "rb") as f:
            check(f"{name}: its bytes as rendered", base64.b64decode("".join(body)) == f.read())
        check(f"{name}: lines of at most 76 signs", all(len(b) <= 76 for b in body))
    check("picture names are names", all(re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", lines[i].split()[1]) for i in heads))

    # A face maps the prop's extent across the clip's width and its foot to the clip's foot, alike
    # across and down, for any box.
    for prop, box in (("panel", (228, 129, 345, 266)), ("seal", (359, 182, 97, 97)), ("lever", (333, 143, 135, 239))):
        left, right, foot = level_art.RENDER_EXTENT[prop]
        _, _, k, high = level_art.render_clip_at(box)
        check(f"{prop}: the clip is the box's width", abs(level_art.RENDER_UNITS * k - box[2]) < 1e-6)
        check(f"{prop}: the clip is the box's height", abs(high * k - box[3]) <= k)
        check(f"{prop}: its left edge at the foot is the clip's corner",
              level_art.render_face(box, prop, left, foot) == (0, high))
        x, _ = level_art.render_face(box, prop, right, foot)
        check(f"{prop}: its right edge is the clip's", abs(x - level_art.RENDER_UNITS) < 0.1)
        _, y = level_art.render_face(box, prop, 0, foot + 0.1)
        check(f"{prop}: a metre up is a metre across", abs((high - y) - level_art.render_metres(box, prop, 0.1)) < 0.1)

    # A layer inside a clip placed on its object's box lies on the stage where it was cut out.
    for name, view, obj in (("main1.zoom3.open", "main1", "zoom3"), ("zoom7.filled", "zoom7", "zoom7")):
        box = pictures[view]["places"][obj]
        out = []
        level_art.render_layer(out.append, pictures, name, box)
        x0, y0, k, _ = level_art.render_clip_at(box)
        line = out[0]
        got = (x0 + num(line, "x") * k, y0 + num(line, "y") * k, num(line, "w") * k, num(line, "h") * k)
        want = (*pictures[name]["at"], *pictures[name]["size"])
        check(f"{name}: drawn where it was cut out ({got} for {want})", all(abs(a - b) <= 0.5 for a, b in zip(got, want)))
        check(f"{name}: shows its picture and takes no press",
              f"picture={level_art.render_picture(name)}" in line and line.endswith("noinput"))

    # A hot-spot is its box, drawing nothing; Place is written for it.
    out = []
    level_art.render_spot(out.append, "zoom2", (221, 175, 110, 85))
    check("a place covers its box", abs(num(out[0], "sx") * 100 - 110) < 0.5 and abs(num(out[0], "sy") * 100 - 85) < 0.5
          and num(out[0], "x") == 221 and num(out[0], "y") == 175 and " alpha=0" in out[0])
    written = []
    level_art.paintings(written.append)
    check("Place is written for the places", any(line.startswith("symbol Place ") for line in written))

    # A way is its doorway: a button over the whole box that draws nothing, its face a plate
    # inside the box with the arrow to the doorway's side and the room it leads to.
    for name, box, arrow, room in (("main2", (562, 178, 115, 182), "\u2192", "WordRoom2"),
                                   ("main1", (97, 178, 116, 182), "\u2190", "WordRoom1"),
                                   ("main3", (20, 150, 60, 100), "\u2190", "WordRoom3")):
        out = []
        level_art.render_way(out.append, name, box, "WordBack")
        plates = []
        level_art.way_plates(plates.append)
        button, face = out
        check(f"{name}: pressed over its doorway", button.startswith(f"    button {name} ") and
              (num(button, "x"), num(button, "y"), num(button, "w"), num(button, "h")) == box)
        check(f"{name}: the doorway drawn only by the render", " fillalpha=0.01" in button and 'label=""' in button)
        sym = face.split()[2]
        head = next(l for l in plates if l.startswith(f"symbol {sym} "))
        k = num(face, "sx") if " sx=" in face else 1.0
        fx, fy, fw, fh = num(face, "x"), num(face, "y"), num(head, "w") * k, num(head, "h") * k
        check(f"{name}: its face {name}_to on the doorway ({fx}, {fy}, {fw}, {fh} in {box})",
              face.startswith(f"    place {name}_to ") and face.endswith("noinput") and box[0] <= fx
              and fx + fw <= box[0] + box[2] and box[1] <= fy and fy + fh <= box[1] + box[3])
        body = plates[plates.index(head) + 1:plates.index(head) + 3]
        check(f"{name}: its plate points {arrow} and names {room}",
              any(f"place _ {room} " in l for l in body) and any(l.endswith(f'"{arrow}"') for l in body))

    # A clip on its object: placed on the object's box, a point of the prop where the render has
    # it on the stage, items 44 px on the close-up, a seal's first hollow at its top.
    out = []
    art = {"zoom4": {"places": {"zoom4": [100, 80, 330, 250]}}, "main1": {"places": {"zoom4": [40, 200, 150, 114]}}}
    r = level_art.RenderedClips(out.append, art, {"zoom4": "panel"})
    r.place(4, "main1", "puz4", "Puz4Copy")
    check("a copy lies on its object's box in its scene",
          (num(out[0], "x"), num(out[0], "y")) == (40, 200) and abs(num(out[0], "sx") * 300 - 150) < 0.01)
    left, right, foot = level_art.RENDER_EXTENT["panel"]
    check("the prop's foot corners are its box's on the stage",
          r.stage(4, left, foot) == (100, 330) and r.stage(4, right, foot, "main1") == (190, 314))
    out.clear()
    r.items(4, [3, 7], z=1.85, on=9)
    sizes = [num(line, "sx") * 44 * 330 / 300 for line in out]
    check("items side by side, 44 px on the close-up, on their frame",
          len(out) == 2 and all(abs(s - 44) < 0.1 for s in sizes) and all(line.endswith(" on=9") for line in out)
          and num(out[0], "x") < num(out[1], "x"))
    check("a seal's first hollow is at its top", r.hollow(0, 4, 1.7) == (0.36 * math.cos(math.pi / 2), 1.7 + 0.36))

    # A flat layout laid on a face: centred on the face's middle, as large as the face lets it be.
    ox, oy, s = r.laid_on(4, (1.85, 1.1, 0.8))
    cx, cy = r.face(4, 0.0, 1.85)
    check("a layout centred on its face, within it",
          abs(ox + 150 * s - cx) <= 0.1 and abs(oy + 110 * s - cy) <= 0.1
          and 300 * s <= r.metres(4, 1.1) + 0.01 and abs(220 * s - r.metres(4, 0.8)) < 0.01)
    # What a clip writes in a layout of its own, taken out of the writer's lines and written again
    # where that layout lies on the face, by the face its prop has unless another is named.
    lines = ["  before"]

    def slot():
        lines.append("  shape slot rect x=0 y=0 w=300 h=220 noinput")
    out.clear()
    r.laid(4, slot, lines)
    ox, oy, s = r.laid_on(4, level_art.RENDER_FACES["panel"])
    check("a layout laid on its prop's face, out of the lines it was written in", lines == ["  before"]
          and len(out) == 1 and (num(out[0], "x"), num(out[0], "y")) == (round(ox, 1), round(oy, 1))
          and abs(num(out[0], "w") - round(300 * s, 1)) < 0.01)
    out.clear()
    r.laid(4, slot, lines, face=(1.5, 0.4, 0.3))
    ox, oy, s = r.laid_on(4, (1.5, 0.4, 0.3))
    check("a layout laid on a face named", (num(out[0], "x"), num(out[0], "y")) == (round(ox, 1), round(oy, 1)))

    # A scene's frame: its render first, a place over each object but those their copies carry,
    # an exit door's clip on its box, each way on its doorway worded by its side.
    out = []
    room = dict(name="main3", objects=[dict(name="zoom7", prop="seal"), dict(name="zoom8", prop="panel"),
                                       dict(name="exitDoor", prop="door")], ways=[dict(to="bmain1", side="back")])
    places = {"zoom7": [10, 20, 100, 90], "zoom8": [200, 20, 120, 90], "exitDoor": [400, 100, 150, 270],
              "way.bmain1": [20, 180, 115, 182]}
    level_art.render_scene(out.append, room, {"main3": {"places": places}}, carried={"zoom8"})
    level_art.way_plates([].append)
    check("a scene: its frame, its render, the places", out[0] == "  frame main3" and "shape art_main3 picture" in out[1]
          and out[2].startswith("    place zoom7 Place x=10 y=20 ") and not any(" zoom8 " in line for line in out))
    check("a scene: the exit door's clip on its box", out[3].startswith("    place exitDoor Door x=400 y=100 sx=0.500"))
    check("a scene: the way back on its doorway", out[4].startswith("    button bmain1 x=20 y=180 w=115 h=182"))

    # A copy carrying its object's hot-spot: the hot-spot at the copy's corner, as large as the
    # copy's scale makes it; none where the copy carries another's.
    text = ("symbol Puz21Copy frames=10 autoplay=no shape=rect w=300 h=120 fill=#000000 alpha=0\n"
            "  place zoom21 Place x=0 y=0 sx=3.00 sy=1.30 alpha=0\n")
    body = "    place puz21 Puz21Copy x=10 y=20 sx=0.500 sy=0.500\n"
    check("a copy carries its hot-spot at its corner", copy_carrying(text, body, "zoom21") == (10, 20, 150, 65))
    check("a copy carries no other's", copy_carrying(text, body, "zoom22") is None and
          copy_carrying(text.replace("place zoom21 Place x=0", "place zoom21 Place x=5"), body, "zoom21") is None)

    # A layout laid on a face: positions moved and sizes scaled, a place given the scale, words kept.
    moved = level_art.laid_lines(['  shape _ rect x=10 y=20 w=30 h=40 radius=4 noinput',
                                  '  place q1 Socket x=30 y=60 span=2..2',
                                  '  shape _ poly x=0 y=0 points=10,0;20,10 noinput',
                                  '  text clue x=0 y=0 w=100 h=26 size=18 noinput "x=5 y=5"'], 100, 50, 0.5)
    check("a layout's shape moved and scaled", moved[0] == "  shape _ rect x=105.0 y=60.0 w=15.0 h=20.0 radius=2.0 noinput")
    check("a layout's place takes its scale", moved[1] == "  place q1 Socket sx=0.500 sy=0.500 x=115.0 y=80.0 span=2..2")
    check("a layout's points scaled", "points=5.0,0.0;10.0,5.0" in moved[2])
    check("a layout's words kept", moved[3].endswith('size=9.0 noinput "x=5 y=5"'))
    # A room's like objects told apart: a sign each where a prop stands twice or more, none shared
    # across props, none of those avoided.
    props = {"zoom1": "chest", "zoom2": "chest", "zoom3": "panel", "zoom4": "panel", "zoom5": "seal"}
    given = level_art.render_signs(list(props), props, avoid={level_art.ROOM_SIGNS[0]})
    check("like objects bear signs, a lone one none", sorted(given) == ["zoom1", "zoom2", "zoom3", "zoom4"])
    check("no two objects share a sign, none avoided", len(set(given.values())) == 4
          and level_art.ROOM_SIGNS[0] not in given.values())
    # A clip shows the state its view renders, and says when it renders none.
    out = []
    art = {"zoom4": {"places": {"zoom4": [100, 80, 330, 250]}}, "zoom4.open": {"at": [150, 100], "size": [60, 40]}}
    r = level_art.RenderedClips(out.append, art, {"zoom4": "panel"})
    check("a rendered state is drawn on its frames", r.state(4, "zoom4", "2..10") == "open" and len(out) == 1
          and "picture=R_zoom4_open" in out[0] and out[0].endswith("span=2..10"))
    check("no state where none is rendered", r.state(4, "main1", "2..10") is None and len(out) == 1)
    # Shown opened: its rendered state where it has one, else a panel's hollow; no hollow on a prop
    # that is no panel.
    del out[:]
    r.shown(4, "zoom4", "2..10")
    check("shown opened by its rendered state", len(out) == 1 and "picture=R_zoom4_open" in out[0])
    r.shown(4, "main1", "3..10")
    check("a panel rendered shut opens on its hollow", len(out) == 2 and out[1].startswith("  shape opening rect")
          and out[1].endswith("span=3..10"))
    level_art.RenderedClips(out.append, art, {"zoom4": "chest"}).shown(4, "main1", "3..10")
    check("no hollow drawn on a chest", len(out) == 2)
    # The copy a close-up shows of its neighbour at its edge: the room's copy, its state drawn from
    # the neighbour's own render, without what the room's copy alone carries (its hot-spot).
    copy = ["symbol Puz4Copy frames=10 autoplay=no shape=rect w=300 h=200",
            "  shape _ picture picture=R_main1_zoom4_open x=1 y=2 w=30 h=20 noinput span=2..10",
            "  place i1 Item frame=3 stop x=10 y=20 hidden noinput", "  place zoom4 Place x=0 y=0 alpha=0",
            "symbol Next autoplay=no"]
    nb = []
    level_art.RenderedClips(nb.append, art, {"zoom4": "panel"}).beside_copy(copy, 4, re.compile(r"\s+place zoom\d+ "))
    check("a neighbour's copy: its own render's state, its items, no hot-spot",
          len(nb) == 3 and nb[0].startswith("symbol Puz4Nb frames=10 ") and "picture=R_zoom4_open" in nb[1]
          and nb[1].endswith("span=2..10") and nb[2] == copy[2])
    # A level naming its room copies its own way, whose clip 5 stands on close-up 4's object: the
    # copy under its own name, its state drawn from the object's close-up (zoom4), not clip 5's.
    named = [copy[0].replace("Puz4Copy", "Drop5Scene")] + copy[1:]
    nb = []
    level_art.RenderedClips(nb.append, art, {"zoom4": "panel"}).beside_copy(
        named, 5, re.compile(r"\s+place zoom\d+ "), copy="Drop{}Scene", sym="Drop{}Nb")
    check("a neighbour's copy named as its level names it, its state from the object it stands on",
          len(nb) == 3 and nb[0].startswith("symbol Drop5Nb frames=10 ") and "picture=R_zoom4_open" in nb[1]
          and not nb[0].endswith(" mask"))
    nb = []
    level_art.RenderedClips(nb.append, art, {"zoom4": "panel"}).beside_copy(copy, 4, re.compile("$^"), mask=True)
    check("a masked neighbour's copy draws nothing past its object's box", nb[0].endswith(" mask"))
    # A level whose clips are named otherwise (level 9's Puzz<N>) names them so; a clip of the
    # kit's name among them is not the one copied.
    for clip, other in (("Puz4", "Puzz4"), ("Puzz4", "Puz4")):
        decoy = [f"symbol {other}Copy frames=2 autoplay=no", "  place wrong Item frame=1 stop x=0 y=0"]
        named = decoy + [ln.replace("Puz4Copy", f"{clip}Copy") for ln in copy]
        nb = []
        kind = clip[:-1]
        level_art.RenderedClips(nb.append, art, {"zoom4": "panel"}).beside_copy(
            named, 4, re.compile(r"\s+place zoom\d+ "), copy=kind + "{}Copy", sym=kind + "{}Nb")
        check(f"a neighbour's copy of {clip}Copy, not of {other}Copy",
              len(nb) == 3 and nb[0].startswith(f"symbol {clip}Nb frames=10 ") and "wrong" not in "".join(nb))
    # What stands beside an object keeps clear of the strip: right of it, else left of it.
    check("beside an object, right of it", level_art.render_beside((100, 100, 200, 150), 70, 84)[0] == 314)
    check("beside an object near the strip, left of it", level_art.render_beside((500, 100, 200, 150), 70, 84)[0] == 416)
    # A close-up's lock button beside its object and its panel's progress bar under it; neither
    # where the close-up works no lock or panel.
    out = []
    level_art.render_machines(out.append, (100, 100, 200, 150), True, True)
    check("a lock's button beside its object, a panel's progress under it",
          len(out) == 2 and out[0].startswith("    place lock1 LockButton x=314 ")
          and out[1].startswith("    place loadMc Progress ") and num(out[1], "y") == 256)
    out.clear()
    level_art.render_machines(out.append, (100, 100, 200, 150), False, False)
    check("no lock button nor progress bar where there is no lock nor panel", out == [])
    # A seal taking a set: its hollows' items hidden until the engine shows them, numbered where any
    # item goes into the first free hollow, in the close-up alone; its full state on its frames.
    art = {"zoom4": {"places": {"zoom4": [100, 80, 330, 330]}}, "zoom4.filled": {"at": [150, 100], "size": [60, 40]},
           "main1": {"places": {"zoom4": [40, 200, 150, 150]}}}
    r = level_art.RenderedClips(out.append, art, {"zoom4": "seal"})
    free = {"sockets": [{"clip": "h1", "items": []}, {"clip": "h2", "items": []}], "items": [5, 6]}
    r.sockets(4, free, [5, 6], "zoom4", "2..10", numbered=True, until="1..10")
    items = [line for line in out if " Item frame=" in line]
    check("a seal's state, its hollows numbered, its items hidden in them",
          "picture=R_zoom4_filled" in out[0] and any(line.lstrip().startswith("text ") for line in out)
          and len(items) == 2 and all(" hidden " in line and line.endswith("span=1..10") for line in items))
    out.clear()
    r.sockets(4, free, [5, 6], "main1", "2..10", numbered=False)
    check("a seal's copy: no numbers, no state where none is rendered",
          not any(line.lstrip().startswith("text ") for line in out) and len(out) == 2)
    # What a clip drew about a layout of its own, moved and scaled onto a face: places and sizes,
    # a place's scale (its own scaled, else the face's), a shape's points; the text kept.
    got = level_art.laid_lines(['  place q1 Wheel x=10 y=20 span=1..1', '  place _ Item x=0 y=0 sx=0.5 sy=0.5',
                                   '  shape _ poly x=4 y=6 points=0,0;10,5 fill=#000000 noinput',
                                   '  text _ x=0 y=0 w=30 h=20 size=14 "x=1 y=2"'], 100, 50, 2.0)
    check("a clip's lines laid on a face", got == [
        '  place q1 Wheel sx=2.000 sy=2.000 x=120.0 y=90.0 span=1..1', '  place _ Item x=100.0 y=50.0 sx=1.0 sy=1.0',
        '  shape _ poly x=108.0 y=62.0 points=0.0,0.0;20.0,10.0 fill=#000000 noinput',
        '  text _ x=100.0 y=50.0 w=60.0 h=40.0 size=28.0 "x=1 y=2"'])
    # Round an object in its close-up: beside it on its right, on its left where the strip would
    # take the right; at its foot or its top, never under the buttons' row; under it or over it.
    for box, wide, low, want in (((206, 100, 388, 200), 80, True, (608, 214)), ((206, 145, 388, 278), 76, False, (608, 145)),
                                 ((400, 100, 300, 200), 80, True, (306, 214)), ((100, 300, 200, 150), 80, True, (314, 318))):
        check(f"beside {box}: at {want}", level_art.render_beside(box, wide, 86, low, bottom=404) == want)
    check("under an object, or over it, clear of the play bar and the Back button",
          level_art.render_under((206, 145, 388, 278), 360, 30) == (220, 410) and
          level_art.render_under((206, 145, 388, 278), 360, 30, bottom=404) == (220, 374) and
          level_art.render_under((206, 145, 388, 278), 360, 30, over=True) == (220, 109) and
          level_art.render_under((206, 40, 388, 278), 360, 30, over=True) == (220, 46))
    # Signs tell a room's like objects apart: one each where a prop stands twice or more, never
    # one shared by two objects, none avoided; each within its object's box, high or (low) at its foot.
    props = {"zoom1": "chest", "zoom2": "chest", "zoom3": "panel", "zoom4": "seal", "zoom5": "seal"}
    avoid = {level_art.ROOM_SIGNS[0]}
    given = level_art.render_signs(list(props), props, avoid)
    check("signs on like objects alone, each its own, none avoided",
          set(given) == {"zoom1", "zoom2", "zoom4", "zoom5"} and len(set(given.values())) == 4
          and not set(given.values()) & avoid)
    # A clue bears the sign of the lock it opens, and no other lock its room shows bears that sign:
    # two rooms, each a clue for a lock of the other and one for its own; roomy (signs to spare)
    # and crowded (more like objects than signs, the locks' signs chosen first).
    roomy = ({"A": [1, 2, 3, 4], "B": [5, 6, 7, 8]}, {3: 6, 8: 1, 4: 2}, {})
    crowded = ({"A": list(range(1, 9)), "B": list(range(9, 17))}, {3: 10, 4: 1, 11: 2, 12: 9, 13: 6},
               {"crowded": True, "others": {5, 14}})
    # Crowded again, one clue giving the codes of two locks (its own and lock 14's).
    crowded_also = (crowded[0], crowded[1], dict(crowded[2], also={4: [14]}))
    for label, (zooms, serves, how) in (("roomy", roomy), ("crowded", crowded), ("crowded, a clue of two locks", crowded_also)):
        props = {f"zoom{z}": ("panel", "chest")[z % 2] for zs in zooms.values() for z in zs}
        signed = {z for zs in zooms.values() for z in zs}
        bear = set(serves) if how else ()
        sign_of, avoid, clue_sign = level_art.clue_signs(zooms, signed, props, serves, bear=bear, **how)
        room = {z: r for r, zs in zooms.items() for z in zs}
        locks = set(serves.values()) | how.get("others", set())
        check(f"{label}: each clue's sign is its lock's", all(clue_sign.get(z) == sign_of[f"zoom{n}"] for z, n in serves.items()))
        if bear:
            check(f"{label}: a clue's object bears its lock's sign",
                  all(sign_of[f"zoom{z}"] == sign_of[f"zoom{n}"] for z, n in serves.items()))
        for z, n in serves.items():
            wrong = [m for m in locks if m != n and room[m] == room[z] and sign_of.get(f"zoom{m}") == clue_sign[z]]
            check(f"{label}: clue {z}'s sign on no other lock of its room ({wrong})", not wrong)
        if "also" in how:
            # Clue 4 gives lock 14's code too: without `also` its sign is that of lock 5 of room A.
            plain, _, _ = level_art.clue_signs(zooms, signed, props, serves, bear=bear, crowded=True,
                                               others=how["others"])
            check(f"{label}: the case needs it", plain["zoom14"] == plain["zoom5"])
            for z, ns in how["also"].items():
                for n in ns:
                    wrong = [m for m in locks if m != n and room[m] == room[z] and sign_of.get(f"zoom{m}") == sign_of[f"zoom{n}"]]
                    check(f"{label}: lock {n}'s sign, shown by clue {z}, on no other lock of its room ({wrong})", not wrong)
        if not how:
            check(f"{label}: a room keeps off the signs its clues bring", all(
                not set(avoid.get(r, ())) & {sign_of[f"zoom{z}"] for z in zs if z not in serves} for r, zs in zooms.items()))
    # The generators' check of the same: room A holds clue 1 of lock 3 (room B) and lock 2; lock 3
    # is itself the clue of lock 4, whose sign it bears. Each fault raises; the chain's shared sign
    # does not.
    in_room = {"zoom1": "A", "zoom2": "A", "zoom3": "B", "zoom4": "B"}
    serves = {1: 3, 3: 4}
    for label, signs, fails in (
            ("each bears its lock's", {1: "sun", 2: "moon", 3: "sun", 4: "sun"}, False),
            ("a clue off its lock's sign", {1: "moon", 2: "star", 3: "sun", 4: "sun"}, True),
            ("another lock of the clue's room with its sign", {1: "sun", 2: "sun", 3: "sun", 4: "sun"}, True),
            ("a lock of another room with its sign", {1: "sun", 2: "moon", 3: "sun", 4: "sun", 5: "sun"}, False)):
        try:
            level_art.clue_signs_checked({f"zoom{z}": v for z, v in signs.items()}, serves, {2, 3, 4, 5},
                                         dict(in_room, zoom5="C"))
            raised = False
        except AssertionError:
            raised = True
        check(f"clue signs checked, {label}: raises {raised}", raised == fails)
    for low in (False, True):
        x, y, d = level_art.render_sign_at((100, 200, 80, 120), low)
        check(f"a sign within its object's box (low {low})",
              100 <= x and x + d <= 180 and 200 <= y and y + d <= 320 and (y > 260) == low)

    # A door inside a clip over the whole scene is placed where that clip places it; none in a
    # clip placed elsewhere.
    text = "symbol Trap autoplay=no\n  place hero Hero x=0 y=0\n  place exitDoor TrapDoor x=600 y=100 sx=0.4 sy=0.4\n"
    check("a door in a scene-wide clip is found there",
          in_scene_clip(text, "    place trap Trap x=0 y=0\n", "exitDoor").startswith("  place exitDoor TrapDoor x=600 ")
          and in_scene_clip(text, "    place trap Trap x=10 y=0\n", "exitDoor") is None)

    # The writers the rendered levels share: a clip with its scene copy on its object's box, and
    # the copy placed in its scene, taking presses or letting them through; the hot-spot a copy
    # carries over the whole box; a seal's hollows, rects and words where the face has them; a
    # seal's sign by its rim, another's as render_sign_at puts it; the plain views' stones each the
    # next motif in their room; a door's way on over its whole clip.
    out = []

    def put(line=""):
        out.append(line)
    art = {"zoom4": {"places": {"zoom4": [100, 80, 330, 250]}}, "main1": {"places": {"zoom4": [200, 100, 66, 50]}}}
    r = level_art.RenderedClips(put, art, {"zoom4": "seal"})
    r.rooms = {"zoom4": "main1"}
    r.clip(4, 10, "a1:2", lambda: out.append("  body"), lambda: out.append("  copy"))
    check("a clip and its copy, each a face of the box that draws nothing",
          out[0] == "symbol Puz4 frames=10 labels=a1:2 autoplay=no shape=rect w=300 h=227 fill=#000000 alpha=0"
          and out[1] == "  body" and out[2].startswith("symbol Puz4Copy frames=10 labels=a1:2 ") and out[3] == "  copy"
          and 4 in r.clips and r.room(4) == "main1")
    out.clear()
    r.copies([3, 4], "main1", pressed={4})
    r.copies([4], "main1")
    check("a copy on its object's box in its scene, pressed or not",
          out == ["    place puz4 Puz4Copy x=200 y=100 sx=0.220 sy=0.220",
                  "    place puz4 Puz4Copy x=200 y=100 sx=0.220 sy=0.220 noinput nochildinput"])
    out.clear()
    r.carried(4, "main1")
    check("a carried hot-spot covers the object's box", abs(num(out[0], "sx") * 100 * 0.22 - 66) < 0.5
          and abs(num(out[0], "sy") * 100 * 0.22 - 50) < 0.5 and " x=0 y=0 " in out[0])
    mid = level_art.render_middles({"panel": (1.3, 1.0, 1.35), "seal": (1.35, 1.35, 1.05), "niche": (1.0, 1.25, 1.0)})
    at = r.hollows(4, 3, mid["seal"])
    k = r.item_k(4)
    check("a seal's hollows round its middle, the first at the top",
          len(at) == 3 and at[0][1] < at[1][1] and abs(at[1][1] - at[2][1]) < 0.2 and at[1][0] < at[0][0] < at[2][0]
          and all(abs(a - b) < 0.2 for a, b in zip(at[0], r.centred(4, 0.0, mid["seal"] + 0.36, 44, k))))
    out.clear()
    r.rect(4, -0.2, 1.8, 0.2, 1.6, "fill=#000000")
    x, y = r.face(4, -0.2, 1.8)
    check("a rect on the face from its top left", num(out[0], "x") == x and num(out[0], "y") == y
          and abs(num(out[0], "w") - r.metres(4, 0.4)) < 0.2)
    out.clear()
    r.text(4, "clue", 0.0, 1.7, 100, 30, 18, '"12"')
    cx, cy = r.face(4, 0.0, 1.7)
    check("words centred on the face, as large as on the close-up",
          abs(num(out[0], "x") + num(out[0], "w") / 2 - cx) < 0.2 and abs(num(out[0], "h") - 30 * k) < 0.2
          and out[0].endswith('noinput "12"'))
    props = {"zoom1": "seal", "zoom2": "panel"}
    x, y, d = level_art.render_sign_of("zoom1", (100, 200, 100, 100), props)
    check("a seal's sign by its rim's top left", (x, y) == (106, 206) and d == 20)
    check("another's as render_sign_at puts it",
          level_art.render_sign_of("zoom2", (100, 200, 80, 120), props, True) == level_art.render_sign_at(
              (100, 200, 80, 120), True))
    check("each plain stone the next motif in its room, round again past the last",
          level_art.render_carvings([1, 2, 3, 4, 5], {2, 3, 5}, ["A", "B"]) == {2: "A", 3: "B", 5: "A"})
    out.clear()
    level_art.render_door_way(out.append, "main4", 227, 0.4, 12)
    check("a door's way on over its whole clip, on its open frame",
          f"button main4 x=0 y=0 w={level_art.RENDER_UNITS} h=227 " in out[0] and out[0].endswith(" on=12"))
    # Its plate is the one the room's ways bear, framed, as large on the stage as theirs: a way
    # worded bare on the door read as a stray word and arrow.
    way = []
    level_art.render_way(way.append, "main4", (0, 0, level_art.RENDER_UNITS * 0.4, 227 * 0.4), "WordOn", arrow="up")
    check("a door's way bears the rooms' way plate, as large on the stage",
          len(out) == 2 and out[1].split()[2].startswith("WayPlate_") and out[1].split()[2] == way[1].split()[2]
          and abs(num(out[1], "sx") * 0.4 - (num(way[1], "sx") if " sx=" in way[1] else 1.0)) < 0.01
          and out[1].endswith(" on=12"))
    # A door whose hot-spot stays once open takes its way over its upper part alone, the plate still
    # where the whole door's way has it, so the door's foot still opens its close-up.
    half = []
    level_art.render_door_way(half.append, "main4", 227, 0.4, 12, upper=0.5)
    check("an open door's way over its upper part alone, where its hot-spot stays",
          f"button main4 x=0 y=0 w={level_art.RENDER_UNITS} h=113.5 " in half[0] and half[1:] == out[1:])
    h = level_art.render_heights()
    check("a chest's wheels under its upper front, a niche's sill under its middle",
          h["wheels"] < h["chest"] and h["sill"] < h["middles"]["niche"])
    # A door in a doorway of its own: its clip on the door's box, shut as rendered, its open layer
    # and the way on on its last frame; opened by a press, pressed over its whole face till then.
    out = []
    art = {"main2": {"places": {"door2": [500, 120, 150, 270]}}, "main2.door2.open": {"at": [510, 130], "size": [120, 240]}}
    level_art.render_door(out.append, art, "Door2", "main2", "door2", "main3", pressed=True)
    check("a door's clip on its box, opened at a press until its last frame",
          out[0].startswith("symbol Door2 frames=12 labels=p1:2 ") and " w=300 h=540 " in out[0]
          and out[1] == "  place _ Place x=0 y=0 sx=3.00 sy=5.40 alpha=0 span=1..11")
    check("a door open as rendered on its last frame, the way on there",
          "picture=R_main2_door2_open x=20.0 y=20.0 w=240.0 h=480.0" in out[2] and out[2].endswith(" on=12")
          and any(l.startswith("  button main3 x=0 y=0 w=300 h=540 ") and l.endswith(" on=12") for l in out))
    out.clear()
    level_art.render_door(out.append, art, "Door2", "main2", "door2", "")
    check("a door to nowhere: no press, no way", len(out) == 2 and "labels" not in out[0] and "button" not in out[1])
    out.clear()
    level_art.render_door(out.append, art, "Door2", "main2", "door2", "", answers=True)
    check("a door that answers a tap while shut: a press over its face, opened by none",
          "labels" not in out[0] and out[1] == "  place _ Place x=0 y=0 sx=3.00 sy=5.40 alpha=0 span=1..11")
    # A door that opens of itself stands open a while, the words where to over its doorway until its
    # way on takes a press; at its middle, or higher where a done object's seal would cross them.
    spec = {"views": {}}
    for seals, part in (({}, 0.55), ({"zoom5": [485, 278, 100, 60]}, 0.35)):
        out = []
        art["main2"]["places"] = {"door2": [500, 120, 150, 270], **seals}
        box = level_art.opening_door(out.append, art, spec, "Door2", "main2", "door2", "main3", pressed=True)
        last = level_art.DOOR_OPEN_FRAMES
        words = [l for l in out if l.startswith("  place dooropens ")]
        check(f"an opening door's words where to over its doorway at {part} of its height, till its way on",
              out[0].startswith("symbol DoorOpens3 languages ") and out[1].startswith(f"symbol Door2 frames={last} ")
              and len(words) == 1 and " DoorOpens3 " in words[0] and words[0].endswith(f" span=2..{last - 1}")
              and box[1] == round(120 + 270 * part) and 500 <= box[0] + box[2] / 2 <= 650
              and any("picture=R_main2_door2_open" in l and l.endswith(f" span=2..{last - 1}") for l in out)
              and any(l.startswith("  button main3 ") and l.endswith(f" on={last}") for l in out))
    # A seal's sign by its rim's top left, clear of its hollows, within its box.
    x, y, d = level_art.render_sign_at((100, 200, 100, 100), prop="seal")
    check("a seal's sign by its rim", 100 <= x < 120 and 200 <= y < 220 and x + d <= 150 and y + d <= 250)

    # What a panel's clip hands out under its names, and its stones apart on its face, numbered.
    out = []
    art = {"zoom4": {"places": {"zoom4": [100, 80, 330, 250]}}, "main1": {"places": {"zoom4": [40, 200, 150, 114]}}}
    r = level_art.RenderedClips(out.append, art, {"zoom4": "panel"})
    r.rewards(4, [3, 7], ["mc1", "mc2"], 10, 1.85)
    check("rewards under their names, side by side, 44 px on the close-up",
          [l.split()[1] for l in out] == ["mc1", "mc2"] and num(out[0], "x") < num(out[1], "x")
          and all(abs(num(l, "sx") * 44 * 330 / 300 - 44) < 0.1 and l.endswith(" on=10") for l in out))
    out.clear()
    r.numbered_stones(4, 9, "Pad", 46, 1.85, "1..9")
    pads = [(num(l, "x"), num(l, "y")) for l in out if " Pad " in l]
    x0, y0 = r.face(4, -0.73, 1.85 + 0.5)
    x1, y1 = r.face(4, 0.73, 1.85 - 0.5)
    check("nine stones apart on the panel's face, each numbered",
          len(pads) == 9 and len(set(pads)) == 9 and all(x0 <= x <= x1 and y0 <= y <= y1 for x, y in pads)
          and [l.split('"')[-2] for l in out if l.startswith("  text ")] == [str(i) for i in range(1, 10)])
    out.clear()
    r.numbered_stones(4, 3, "Pad", 46, 1.85, prefix="q")
    check("stones under the names a level's walkthroughs press",
          [l.split()[1] for l in out if " Pad " in l] == ["q1", "q2", "q3"])
    check("stones numbered with no plate unless asked", not any(l.startswith("  shape ") for l in out))
    # Asked, each number stands on a light plate of its own, drawn before it, within its text box and
    # round it, wider for two figures.
    out.clear()
    r.numbered_stones(4, 12, "Pad", 46, 1.85, inset=4, text=12, prefix="q", plate=True)
    pairs = [(out[i], out[i + 1]) for i, l in enumerate(out) if l.startswith("  shape ")]
    check("a plate under each number, inside its text box, centred on it",
          len(pairs) == 12 and all(t.startswith("  text ") and "fill=#F4E6C0" in p and num(p, "y") == num(t, "y")
                                   and num(t, "x") <= num(p, "x") and num(p, "x") + num(p, "w") <= num(t, "x") + num(t, "w") + 0.1
                                   and abs(num(p, "x") + num(p, "w") / 2 - num(t, "x") - num(t, "w") / 2) < 0.2
                                   for p, t in pairs)
          and num(pairs[9][0], "w") > num(pairs[0][0], "w"))
    # A flat clip's 300 x 220 layout taken back out of the writer's lines and laid on the face: its
    # middle on the face's middle, scaled as laid_on says, nothing of it left where it was written.
    out.clear()
    r.laid(4, lambda: out.append("  place q1 Socket x=150 y=110"), out)
    ox, oy, sc = r.laid_on(4, level_art.RENDER_FACES["panel"])
    cx, cy = r.face(4, 0.0, level_art.RENDER_FACES["panel"][0])
    check("a flat layout laid on its object's face", len(out) == 1 and abs(num(out[0], "sx") - sc) < 1e-3
          and abs(num(out[0], "x") - (ox + 150 * sc)) < 0.1 and abs(ox + 150 * sc - cx) < 0.1
          and abs(oy + 110 * sc - cy) < 0.1)

    # A clip's own 300 x 220 layout, taken back out of the writer's lines and laid onto the face.
    out.clear()
    out.append("  kept")
    r.laid(4, lambda: out.append("  shape _ rect x=0 y=0 w=300 h=220 noinput"), out)
    ox, oy, s = r.laid_on(4, level_art.RENDER_FACES["panel"])
    check("a layout laid on its face, what came before kept",
          out[0] == "  kept" and len(out) == 2 and (num(out[1], "x"), num(out[1], "y")) == (round(ox, 1), round(oy, 1))
          and abs(num(out[1], "w") - 300 * s) <= 0.1)

    # An item that opens a view at a press bears the round "i" at its icon's top corner, beside its
    # own mark at the foot; an item looked at with no mark of its own bears the "i" alone; the
    # others keep their own marks, no "i".
    out.clear()
    level_art.look_sign(out.append, 10, 20)
    check("the look sign is a disc with its dot and stem inside",
          len(out) == 3 and "ellipse x=10 y=20 w=16 h=16" in out[0] and "x=16.5 y=23 w=3 h=3" in out[1]
          and "rect x=16.5 y=27 w=3 h=6" in out[2])

    def own(w, x, y):
        w(f"    shape own x={x} y={y}")
    marks = level_art.looked_at_marks({1: own, 2: own}, {2, 3})
    drawn = {}
    for f in (1, 2, 3):
        lines = []
        marks[f](lines.append, 28, 28)
        drawn[f] = lines
    check("a looked-at item: its own mark and the i at its top corner",
          drawn[2][0] == "    shape own x=28 y=28" and len(drawn[2]) == 4 and "ellipse x=2 y=1 " in drawn[2][1])
    check("a looked-at item without a mark: the i alone", len(drawn[3]) == 3 and "ellipse x=2 y=1 " in drawn[3][0])
    check("an item not looked at: its own mark alone", drawn[1] == ["    shape own x=28 y=28"])
    check("no mark for an item neither marked nor looked at", sorted(marks) == [1, 2, 3])
    # look_signed reads the "i" back from the strip's Slot alone: its frames that draw it.
    slot = ["symbol Slot frames=3 autoplay=no", "  frame 1", "  frame 2"]
    level_art.look_sign(slot.append, 4, 4)
    slot += ["  frame 3", "symbol Other frames=2 autoplay=no", "  frame 1"]
    level_art.look_sign(slot.append, 4, 4)
    check(f"look_signed finds the Slot's frame 2 alone: {level_art.look_signed(slot)}",
          level_art.look_signed(slot) == {2})

    # A clue's plate naming its lock's room: the padlock, the arrow and the room's word, all inside
    # the plate, at its size and scaled into a clip's units alike; the room's word is its own.
    for k, x, y in ((1.0, 90, 140), (0.5, 40.5, 70.2), (1.4, 300, 20)):
        out = []
        level_art.lock_room_plate(out.append, 5, x, y, "  ", " on=10", k)
        pw, ph = level_art.LOCK_ROOM_PLATE
        check(f"lock room plate x{k}: the plate named, {pw * k:.1f} wide",
              out[0].startswith(f"  shape lockroom rect x={x} y={y} ") and abs(num(out[0], "w") - pw * k) < 0.1
              and abs(num(out[0], "h") - ph * k) < 0.1)
        check(f"lock room plate x{k}: every line shown with the clue", all(" noinput on=10" in line for line in out))
        check(f"lock room plate x{k}: it names room 5, where its word is said to be",
              " WordRoom5 " in out[-1] and len(out) == level_art.LOCK_ROOM_WORD_AT + 1)
        inside = True
        for line in out[1:-1]:
            bx, by, bw, bh = (num(line, key) for key in ("x", "y", "w", "h"))
            inside &= x <= bx and bx + bw <= x + pw * k + 0.1 and y <= by and by + bh <= y + ph * k + 0.1
        wx, wy, ws = num(out[-1], "x"), num(out[-1], "y"), num(out[-1], "sx")
        _, rw, rh = level_art.way_caption("main5", "WordOn")
        inside &= x <= wx and wx + rw * ws <= x + pw * k + 0.5 and y <= wy and wy + rh * ws <= y + ph * k + 0.5
        check(f"lock room plate x{k}: padlock, arrow and word inside it", inside)

    packages(level_art, check, repo)


def packages(level_art, check, repo):
    """Every rendered level's committed package shows each scene as its render, with a hot-spot
    (or, for a door, its clip) exactly over each object's rendered box."""
    sys.path.insert(0, os.path.join(repo, "packages"))
    from render import levels

    for n in sorted(levels.LEVELS):
        pictures = level_art.render_manifest(n, repo)
        path = next(os.path.join(repo, "packages", f"level{n:02d}", f) for f in
                    sorted(os.listdir(os.path.join(repo, "packages", f"level{n:02d}"))) if f.endswith(".pkg"))
        with open(path, encoding="utf-8") as f:
            text = f.read()
        carried = set(re.findall(r"^picture (\S+) ", text, re.M))
        check(f"level {n}: carries every render", carried == {level_art.render_picture(p) for p in pictures})
        frames = dict(re.findall(r"^  frame (\S+)\n((?:    .*\n)*)", text, re.M))
        for view, entry in pictures.items():
            if "places" not in entry or not view.startswith("main"):
                continue
            body = frames.get(view, "")
            check(f"level {n} {view}: drawn as its render first",
                  body.split("\n")[0].strip().startswith(f"shape art_{view} picture picture={level_art.render_picture(view)} "))
            for obj, box in entry["places"].items():
                if obj.startswith("way."):
                    # The way stands on its doorway: pressed over the whole of it, named on it.
                    way = obj[4:]
                    line = next((l for l in body.split("\n") if re.match(f"\\s+button {way} ", l)), None)
                    got = line and tuple(num(line, k) for k in ("x", "y", "w", "h"))
                    check(f"level {n} {view}: way {way} pressed at {got}, its doorway is at {box}",
                          bool(got) and all(abs(a - b) <= 1.5 for a, b in zip(got, box)))
                    # Its face is <way>_to, or the name the level's own tables give it, the plate right
                    # after its button.
                    rows = body.split("\n")
                    after = rows[rows.index(line) + 1] if line else ""
                    face = next((l for l in rows if re.match(f"\\s+place {way}_to ", l)), None) or \
                        (after if re.match(r"\s+place \S+ WayPlate_", after) else None)
                    check(f"level {n} {view}: way {way} named on its doorway",
                          bool(face) and box[0] <= num(face, "x") < box[0] + box[2]
                          and box[1] <= num(face, "y") < box[1] + box[3])
                    continue
                line = next((l for l in body.split("\n") if re.match(f"\\s+place {obj} ", l)), None)
                # A hot-spot its scene's copy of the clip carries (a gate's): at the copy's corner.
                got = copy_carrying(text, body, obj, levels.LEVELS[n].get("clip", "puz")) if line is None else None
                # A door in a clip over the whole scene (a trap's way out): where that clip places it.
                if line is None and got is None:
                    line = in_scene_clip(text, body, obj)
                if line is None and got is None:
                    check(f"level {n} {view}: {obj} has no place", False)
                    continue
                if got is None:
                    x, y, sx, sy = (num(line, k) if f" {k}=" in line else 1.0 for k in ("x", "y", "sx", "sy"))
                    sym = line.split()[2]
                    head = re.search(f"^symbol {sym} .*? w=([\\d.]+) h=([\\d.]+)", text, re.M)
                    got = (x, y, float(head.group(1)) * sx, float(head.group(2)) * sy)
                check(f"level {n} {view}: {obj} lies at {got}, the render has it at {box}",
                      all(abs(a - b) <= 1.5 for a, b in zip(got, box)))
                # An item shown lying on the object leaves its taps to the hot-spot under it (a level
                # of no items has no Item symbol, and places none).
                for item in re.finditer(r"^\s+place (\S+) Item .*$", body, re.M):
                    item_w, item_h = map(float, re.search(r"^symbol Item .*? w=([\d.]+) h=([\d.]+)", text,
                                                          re.M).groups())
                    ix, iy = num(item.group(0), "x"), num(item.group(0), "y")
                    over = (ix < box[0] + box[2] and box[0] < ix + item_w and
                            iy < box[1] + box[3] and box[1] < iy + item_h)
                    check(f"level {n} {view}: {item.group(1)} drawn on {obj} takes no tap",
                          not over or " noinput" in item.group(0))


def in_scene_clip(text, body, obj):
    """The line placing `obj` inside a clip the scene places at its corner, unscaled (a trap's
    room-wide clip), or None: there its place is the stage's."""
    for clip in re.finditer(r"^\s+place \S+ (\S+) x=0 y=0(?: noinput)?$", body, re.M):
        found = re.search(f"^symbol {clip.group(1)} .*\n((?:  .*\n)*)", text, re.M)
        line = found and next((l for l in found.group(1).split("\n") if re.match(f"\\s+place {obj} ", l)), None)
        if line:
            return line
    return None


def copy_carrying(text, body, obj, clip="puz"):
    """The box (x, y, w, h) on the stage of hot-spot `obj` (zoom<N>) that the scene's copy <clip><N>
    (puz<N> but where the level's row names its clips' prefix) carries at the copy's corner, or
    another clip of the scene does (level 13's ladder, which the niche it reaches is looked at
    from), or None."""
    own = [l for l in body.split("\n") if re.match(f"\\s+place {clip}{obj[4:]} ", l)]
    others = [l for l in body.split("\n") if re.match(r"\s+place \S+ \S+ x=\S+ y=\S+ sx=", l)]
    for copy in own + others:
        sym = copy.split()[2]
        found = re.search(f"^symbol {sym} .*\n((?:  .*\n)*)", text, re.M)
        spot = found and next((l for l in found.group(1).split("\n")
                               if re.match(f"\\s+place {obj} Place x=0 y=0 ", l)), None)
        if spot:
            k = num(copy, "sx")
            return num(copy, "x"), num(copy, "y"), num(spot, "sx") * 100 * k, num(spot, "sy") * 100 * k
    return None


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_rendered", checks))
