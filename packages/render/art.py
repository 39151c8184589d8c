"""Renders what is stale of a level's pictures: `./run art [LEVEL|app] [--levelspec TOOL]` (every
level the kit has a row for, and the shell's, when none; `app`: the shell's alone, render/hall.py). The level's description comes from velloran-levelspec;
the pictures whose inputs changed are rendered by Blender in the background on a virtual display
of its own (Xvfb), at most 4 threads, one line of progress per picture; each lands in
packages/levelNN/art/ with its manifest entry, so a run cut short keeps what it finished."""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import level_art  # noqa: E402
from render import BLENDER_VERSION, hall, levels, manifest, plan  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
THREADS = 4           # the machine is shared
SIZE = (800, 480)
SAMPLES = 16
QUALITY = 88


def blender_version():
    if not shutil.which("blender"):
        raise SystemExit("./run art: Blender is not installed (./run art installs it)")
    out = subprocess.run(["blender", "--version"], capture_output=True, text=True, check=True).stdout
    m = re.search(r"Blender (\d+\.\d+\.\d+)", out)
    return m.group(1) if m else out.strip()


class Display:
    """A virtual X display of this run's own (Xvfb picks a free number unless one is given)."""

    def __init__(self, number=None):
        self.number = number

    def __enter__(self):
        if self.number:
            self.proc = subprocess.Popen(["Xvfb", f":{self.number}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
            if self.proc.poll() is not None:
                raise SystemExit(f"./run art: Xvfb could not open display :{self.number}")
            return f":{self.number}"
        r, w = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                     pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            raise SystemExit("./run art: Xvfb did not start")
        return f":{number}"

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


def describe(tool, level, work):
    path = os.path.join(work, f"level{level:02d}.json")
    with open(path, "wb") as out:
        subprocess.run([tool, str(level)], stdout=out, check=True)
    return plan.load(path)


def blender(script, job, work, display):
    """Blender in the background running the kit's `script` on `job` (written to work/jobs.json),
    its stderr to work/blender.log."""
    jobs = os.path.join(work, "jobs.json")
    with open(jobs, "w", encoding="utf-8") as f:
        json.dump(job, f)
    env = dict(os.environ, DISPLAY=display, LP_NUM_THREADS=str(THREADS), OMP_NUM_THREADS=str(THREADS))
    cmd = ["blender", "-b", "--factory-startup", "-noaudio", "-t", str(THREADS), "-P",
           os.path.join(ROOT, "packages", "render", script), "--", jobs]
    log = open(os.path.join(work, "blender.log"), "w", encoding="utf-8")
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=log, text=True)
    proc.log = log
    return proc


def pictures_of(proc):
    """(name, seconds, what it reported) of each picture Blender says it finished; its other
    lines to the log."""
    for line in proc.stdout:
        m = re.match(r"picture (\S+) ([\d.]+) (.*)$", line)
        if not m:
            proc.log.write(line)
            continue
        yield m.group(1), float(m.group(2)), json.loads(m.group(3))


def render_level(level, tool, display, work):
    d = describe(tool, level, work)
    directory = manifest.art_dir(ROOT, level)
    os.makedirs(directory, exist_ok=True)
    stale = manifest.stale(d, directory)
    want = plan.pictures(d)
    gone = [name for name, why in stale if name not in want]
    todo = [name for name, _ in stale if name in want]
    have = manifest.read(directory) or {"level": level, "pictures": {}}
    for name in gone:
        entry = have["pictures"].pop(name)
        if os.path.exists(os.path.join(directory, entry["file"])):
            os.remove(os.path.join(directory, entry["file"]))
    if not todo:
        manifest.write(directory, have)
        print(f"level {level}: nothing stale ({len(want)} pictures)")
        return
    rooms = {r["name"]: r for r in plan.level_plan(d)}
    out_dir = os.path.join(work, "out")
    os.makedirs(out_dir, exist_ok=True)
    setting = levels.LEVELS[level]["setting"]
    # A level of many close-ups may take its backgrounds at a quality of its own, to keep its package
    # within what a level may take.
    quality = levels.LEVELS[level].get("quality", QUALITY)
    job = dict(size=SIZE, threads=THREADS, samples=SAMPLES, quality=quality, look=level_art.ROOM_LOOKS[setting],
               setting=setting,
               pictures=[dict(want[n], name=n, room_plan=rooms[want[n]["room"]],
                              out=os.path.join(out_dir, want[n]["file"])) for n in todo])
    kit = manifest.kit_files()
    done = 0
    started = time.monotonic()
    proc = blender("render.py", job, work, display)
    for name, seconds, info in pictures_of(proc):
        picture = want[name]
        src = os.path.join(out_dir, picture["file"])
        shutil.move(src, os.path.join(directory, picture["file"]))
        with open(os.path.join(directory, picture["file"]), "rb") as f:
            data = f.read()
        # A picture now written in another format leaves no file of its old one behind.
        was = have["pictures"].get(name, {}).get("file")
        if was and was != picture["file"] and os.path.exists(os.path.join(directory, was)):
            os.remove(os.path.join(directory, was))
        have["pictures"][name] = manifest.entry(d, name, picture, kit, data, dict(info, seconds=seconds))
        manifest.write(directory, have)
        done += 1
        print(f"level {level}: [{done}/{len(todo)}] {name} {seconds:.1f} s, {len(data) // 1024} KB, "
              f"{time.monotonic() - started:.0f} s in all", flush=True)
    if proc.wait() != 0 or done != len(todo):
        raise SystemExit(f"./run art: Blender stopped after {done} of {len(todo)} pictures of level {level} "
                         f"(see {os.path.join(work, 'blender.log')})")


def render_shell(display, work):
    """The shell's stale pictures (render/hall.py), into packages/app/art/."""
    directory = hall.art_dir(ROOT)
    os.makedirs(directory, exist_ok=True)
    stale = hall.stale(directory)
    have = hall.read(directory) or {"pictures": {}}
    for name, _ in stale:
        if name not in hall.PICTURES:
            entry = have["pictures"].pop(name)
            if os.path.exists(os.path.join(directory, entry["file"])):
                os.remove(os.path.join(directory, entry["file"]))
    todo = [name for name, _ in stale if name in hall.PICTURES]
    if not todo:
        hall.write(directory, have)
        print(f"app: nothing stale ({len(hall.PICTURES)} pictures)")
        return
    out_dir = os.path.join(work, "out")
    os.makedirs(out_dir, exist_ok=True)
    job = dict(size=SIZE, threads=THREADS, samples=SAMPLES, quality=QUALITY,
               pictures=[dict(name=n, out=os.path.join(out_dir, hall.PICTURES[n]), source=hall.source(n)) for n in todo])
    kit = hall.kit_files()
    done = 0
    proc = blender("hall.py", job, work, display)
    for name, seconds, _ in pictures_of(proc):
        target = os.path.join(directory, hall.PICTURES[name])
        shutil.move(os.path.join(out_dir, hall.PICTURES[name]), target)
        with open(target, "rb") as f:
            data = f.read()
        have["pictures"][name] = hall.entry(name, kit, data, seconds)
        hall.write(directory, have)
        done += 1
        print(f"app: [{done}/{len(todo)}] {name} {seconds:.1f} s, {len(data) // 1024} KB", flush=True)
    if proc.wait() != 0 or done != len(todo):
        raise SystemExit(f"./run art: Blender stopped after {done} of {len(todo)} pictures of the shell "
                         f"(see {os.path.join(work, 'blender.log')})")


def scenes(kit_parent, description, level, names, display, work):
    """{picture: the hash of the scene it is built as} by the kit in kit_parent/render (same.py)."""
    setting = levels.LEVELS[level]["setting"]
    job = os.path.join(work, "same.json")
    with open(job, "w", encoding="utf-8") as f:
        json.dump(dict(size=SIZE, threads=THREADS, samples=SAMPLES, look=level_art.ROOM_LOOKS[setting],
                       setting=setting, names=names), f)
    env = dict(os.environ, DISPLAY=display, LP_NUM_THREADS=str(THREADS), OMP_NUM_THREADS=str(THREADS))
    cmd = ["blender", "-b", "--factory-startup", "-noaudio", "-t", str(THREADS), "-P",
           os.path.join(ROOT, "packages", "render", "same.py"), "--", os.path.abspath(kit_parent), description, job]
    with open(os.path.join(work, "same.log"), "a", encoding="utf-8") as log:
        out = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=log, text=True).stdout
    return dict(m.groups() for m in re.finditer(r"^scene (\S+) (\w+)$", out, re.M))


def carry_over(level, tool, old_kit_parent, display, work):
    """Keeps the pictures a kit change left as they were: a picture stale by kit files alone,
    rendered (its manifest's inputs say) from the kit in old_kit_parent/render, whose scene that
    kit and this one build alike, takes this kit's files as its inputs, its bytes unchanged."""
    d = describe(tool, level, work)
    directory = manifest.art_dir(ROOT, level)
    have = manifest.read(directory) or {"level": level, "pictures": {}}
    want = plan.pictures(d)
    kit, old = manifest.kit_files(), manifest.kit_files(os.path.join(old_kit_parent, "render"))
    # The Blender side that turns a scene into its picture is out of what the scenes show.
    for f in ("render.py", "layers.py", "__init__.py"):
        if kit[f] != old[f]:
            raise SystemExit(f"./run art --same-as: kit file {f} changed: render level {level} again")
    names = []
    for name, _ in manifest.stale(d, directory):
        e, picture = have["pictures"].get(name), want.get(name)
        if not e or not picture or e["inputs"] != manifest.inputs(d, name, picture, old):
            continue
        with open(os.path.join(directory, picture["file"]), "rb") as f:
            if manifest.sha(f.read()) == e["picture"]:
                names.append(name)
    before = scenes(old_kit_parent, os.path.join(work, f"level{level:02d}.json"), level, names, display, work)
    after = scenes(os.path.join(ROOT, "packages"), os.path.join(work, f"level{level:02d}.json"), level, names,
                   display, work)
    kept = [n for n in names if before.get(n) and before.get(n) == after.get(n)]
    for name in kept:
        e, picture = have["pictures"][name], want[name]
        with open(os.path.join(directory, picture["file"]), "rb") as f:
            data = f.read()
        extra = {k: v for k, v in e.items() if k not in ("file", "inputs", "picture", "kit", "blender", "kitFiles",
                                                          "level", "rows")}
        have["pictures"][name] = manifest.entry(d, name, picture, kit, data, extra)
    manifest.write(directory, have)
    differ = sorted(set(names) - set(kept))
    print(f"level {level}: {len(kept)} of {len(names)} pictures built alike by both kits, carried over"
          + (f"; built otherwise (render them again): {', '.join(differ)}" if differ else ""), flush=True)


def main(argv):
    p = argparse.ArgumentParser(prog="./run art")
    p.add_argument("level", nargs="?")
    p.add_argument("--levelspec", default=os.path.join(ROOT, "build", "release", "tools", "velloran-levelspec"))
    p.add_argument("--same-as", metavar="KIT_PARENT",
                   help="render nothing: carry over the pictures the kit in KIT_PARENT/render rendered and this "
                        "kit builds alike")
    args = p.parse_args(argv)
    shell = args.level in (None, "app")
    if args.level not in (None, "app") and not args.level.isdigit():
        raise SystemExit(f"./run art: no target {args.level} (a level's number, or app: the shell's)")
    todo = [] if args.level == "app" else [int(args.level)] if args.level else sorted(levels.LEVELS)
    unknown = [n for n in todo if n not in levels.LEVELS]
    if unknown:
        raise SystemExit(f"./run art: the kit renders no level {unknown[0]} yet (levels: {sorted(levels.LEVELS)})")
    have = blender_version()
    if have != BLENDER_VERSION:
        raise SystemExit(f"./run art: the renders come from Blender {BLENDER_VERSION}, this is {have}")
    number = os.environ.get("VELLORAN_ART_DISPLAY")
    with Display(number) as display:
        for n in todo:
            work = os.path.join(ROOT, "build", "art", f"level{n:02d}")
            os.makedirs(work, exist_ok=True)
            if args.same_as:
                carry_over(n, args.levelspec, args.same_as, display, work)
            else:
                render_level(n, args.levelspec, display, work)
        if shell and not args.same_as:
            work = os.path.join(ROOT, "build", "art", "app")
            os.makedirs(work, exist_ok=True)
            render_shell(display, work)


if __name__ == "__main__":
    main(sys.argv[1:])
