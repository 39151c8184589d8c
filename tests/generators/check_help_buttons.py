#!/usr/bin/env python3
"""Holds the puzzle-video and hint buttons to what a player must see on them: the kit's
video_button and hint_button, and every button the committed packages place as `mcVideo_NN` or
`mcHint_NN`, bound by their tag or class. A video button bears a play mark at least 20 px across
in the middle of its upper face and its translated caption `txt` inside the face under it; a hint
button bears a "?" of at least 16 px in the middle of its face. Before the kit and the packages,
the check sees those faults on buttons of its own.

    check_help_buttons.py REPO"""
import os
import re
import sys

import art_kit_check


def num(line, key):
    m = re.search(f" {key}=(-?[\\d.]+)", line)
    return float(m.group(1)) if m else None


def bound(head, tag):
    """Whether a symbol's line binds it to its behaviour: by `tag` or by a clip class."""
    return re.search(f" (tag={tag}|class=\\w+)( |$)", head) is not None


def poly_box(line):
    """(x, y, w, h) of a poly shape's points on its symbol."""
    pts = [tuple(float(v) for v in p.split(",")) for p in re.search(r" points=(\S+)", line).group(1).split(";")]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    x, y = num(line, "x") or 0, num(line, "y") or 0
    return x + min(xs), y + min(ys), max(xs) - min(xs), max(ys) - min(ys)


def inside(b, fw, fh):
    return b[0] >= 0 and b[1] >= 0 and b[0] + b[2] <= fw and b[1] + b[3] <= fh


def button(syms, name, tag):
    """The lines of the button `name` of the symbols `syms`, its face's width and height, and the
    fault of its binding where it is bound by neither `tag` nor a class."""
    lines = syms[name]
    faults = [] if bound(lines[0], tag) else [f"bound by neither the tag {tag} nor a class"]
    return lines, num(lines[0], "w"), num(lines[0], "h"), faults


def video_faults(syms, name):
    """What keeps the video button `name` of the symbols `syms` from reading as one."""
    lines, fw, fh, faults = button(syms, name, "VideoButton")
    caps = [ln for ln in lines[1:] if ln.startswith("  place txt ")]
    cap = None
    if len(caps) != 1:
        faults.append(f"its caption txt placed {len(caps)} times")
    else:
        word = syms.get(caps[0].split()[2])
        if not word or " languages" not in word[0]:
            faults.append(f"its caption {caps[0].split()[2]} is not a translated clip")
        else:
            cap = (num(caps[0], "x"), num(caps[0], "y"), num(word[0], "w"), num(word[0], "h"))
            if not inside(cap, fw, fh):
                faults.append(f"its caption {cap} lies off its {fw:.0f} x {fh:.0f} face")
    marks = [poly_box(ln) for ln in lines[1:] if ln.startswith("  shape ") and " poly " in ln]
    if not marks:
        faults.append("no play mark")
    for m in marks:
        if m[2] < 20 or m[3] < 20:
            faults.append(f"its play mark {m} is under 20 px")
        if not inside(m, fw, fh) or abs(m[0] + m[2] / 2 - fw / 2) > fw / 10:
            faults.append(f"its play mark {m} stands off the middle of its face")
        if cap and m[1] + m[3] > cap[1]:
            faults.append(f"its play mark {m} runs into its caption {cap}")
    return faults


def hint_faults(syms, name):
    """What keeps the hint button `name` of the symbols `syms` from reading as one."""
    lines, fw, fh, faults = button(syms, name, "HintButton")
    marks = [ln for ln in lines[1:] if ln.startswith("  text ") and ln.endswith('"?"')]
    if len(marks) != 1:
        return faults + [f"{len(marks)} \"?\" marks"]
    q = marks[0]
    box = tuple(num(q, k) for k in "xywh")
    if None in box or (num(q, "size") or 0) < 16:
        return faults + [f"its \"?\" has no box or is under 16 px: {q.strip()}"]
    if abs(box[0] + box[2] / 2 - fw / 2) > 2 or abs(box[1] + box[3] / 2 - fh / 2) > 2:
        faults.append(f"its \"?\" {box} stands off the middle of its {fw:.0f} x {fh:.0f} face")
    return faults


def placed(lines, prefix):
    """The symbols placed under the names `prefix`NN in a package's lines."""
    return {m.group(1) for ln in lines for m in [re.match(f"\\s+place {prefix}\\d+ (\\S+)", ln)] if m}


def checks(level_art, check, repo):
    def written(writer, *args, **kw):
        out = []
        writer(out.append, *args, **kw)
        return art_kit_check.symbols("\n".join(out))

    # Buttons of the check's own, each with the fault it must see: a face without its play mark
    # (the video button that read as an empty red panel), a caption hung under the face, a mark
    # run into the caption, a button bound to nothing, a hint disc with no "?" or one off its middle.
    word = "symbol W languages autoplay=no shape=rect w=90 h=30"
    video = "symbol Video {} autoplay=no shape=rect w=90 h={}"
    for body, fault in (
            ([video.format("tag=VideoButton", 72), "  place txt W x=0 y=38"], "no play mark"),
            ([video.format("tag=VideoButton", 40), "  shape _ poly x=33 y=8 points=0,0;24,13;0,26",
              "  place txt W x=0 y=44"], "its caption"),
            ([video.format("tag=VideoButton", 72), "  shape _ poly x=33 y=8 points=0,0;24,40;0,50",
              "  place txt W x=0 y=38"], "runs into its caption"),
            ([video.format("autoplay=no", 72), "  shape _ poly x=33 y=8 points=0,0;24,13;0,26",
              "  place txt W x=0 y=38"], "bound by neither")):
        got = video_faults(art_kit_check.symbols("\n".join([word] + body)), "Video")
        check(f"a faulty video button seen as {fault!r}: {got}", any(fault in f for f in got))
    hint = "symbol Hint tag=HintButton autoplay=no shape=ellipse w=40 h=40"
    for body, fault in (([], '0 "?" marks'),
                        (['  text q x=0 y=0 w=40 h=24 size=18 bold noinput "?"'], "off the middle")):
        got = hint_faults(art_kit_check.symbols("\n".join([hint] + body)), "Hint")
        check(f"a faulty hint button seen as {fault!r}: {got}", any(fault in f for f in got))

    # The kit's writers, in every look and size the levels ask of them.
    for head in ("tag=VideoButton", "class=Symbol2copy5_611"):
        for width in (90, 100):
            syms = written(level_art.video_button, head, width=width)
            check(f"video_button({head}, {width}): {video_faults(syms, 'Video')}", not video_faults(syms, "Video"))
            check(f"video_button({head}, {width}) bound by {head}", f" {head} " in syms["Video"][0])
    for face in (level_art.HINT_DISC, level_art.HINT_GOLD_DISC, level_art.HINT_PLATE):
        for size in (40, 44):
            syms = written(level_art.hint_button, face=face, size=size)
            check(f"hint_button({face}, {size}): {hint_faults(syms, 'Hint')}", not hint_faults(syms, "Hint"))

    # Every button the committed packages place.
    names = sorted(d for d in os.listdir(os.path.join(repo, "packages")) if re.fullmatch(r"level\d+", d))
    for level, lines in art_kit_check.level_packages(repo, names):
        syms = art_kit_check.symbols("\n".join(lines))
        for prefix, faults in (("mcVideo_", video_faults), ("mcHint_", hint_faults)):
            for sym in sorted(placed(lines, prefix)):
                got = faults(syms, sym) if sym in syms else ["not a symbol of the package"]
                check(f"{level}: {prefix}NN's {sym}: {got}", not got)


if __name__ == "__main__":
    sys.exit(art_kit_check.run(sys.argv, __doc__, "check_help_buttons", lambda k, c: checks(k, c, sys.argv[1])))
