"""What the art kit's checks share: the kit loaded from the repository named on the command line,
and each failed promise reported by its name."""
import os
import re
import sys


def run(argv, doc, name, body, extra=0):
    """Runs `body(level_art, check)` for the repository argv[1] (with the `extra` arguments after
    it passed on too); `check(what, ok)` records a failure. Returns the exit code: 2 for a wrong
    command line, 1 for any failure."""
    if len(argv) != 2 + extra:
        print(doc, file=sys.stderr)
        return 2
    sys.path.insert(0, f"{argv[1]}/packages")
    import level_art

    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    body(level_art, check, *argv[2:])
    for f in failures:
        print(f"{name}: {f}", file=sys.stderr)
    return 1 if failures else 0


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


def level_packages(repo, names):
    """(level, lines) of each committed package of the levels `names` (folders under packages/)."""
    for name in names:
        folder = os.path.join(repo, "packages", name)
        for pkg in sorted(f for f in os.listdir(folder) if f.endswith(".pkg")):
            with open(os.path.join(folder, pkg), encoding="utf-8") as f:
                yield name, f.read().split("\n")


def level_specs(level_art, check, tool):
    """(level, its description as the kit's Spec, its committed package's path) of every level with
    a package, each description read with the description tool `tool`; a level the tool fails on
    is a failure of `check` and left out."""
    import json
    import subprocess
    from pathlib import Path
    repo = Path(level_art.__file__).resolve().parents[1]
    for pkg in sorted(repo.glob("packages/level*/Cryptwork*.pkg")):
        n = int(pkg.parent.name[len("level"):])
        run = subprocess.run([tool, str(n)], capture_output=True, text=True)
        if run.returncode != 0:
            check(f"level {n}: the description tool fails", False)
            continue
        yield n, level_art.Spec(json.loads(run.stdout), "puz"), pkg


def shared_words_sign(check, level, lines, sym, words):
    """Checks that package `lines` of `level` writes the sign's symbol `sym` once, a Word, and
    gives it the shared `words` (its 17 languages)."""
    import re
    heads = [ln for ln in lines if ln.startswith(f"symbol {sym} ")]
    check(f"{level}: the sign's symbol is written once, a Word: {heads}",
          len(heads) == 1 and " languages tag=Word " in heads[0])
    at = lines.index(f"caption {sym}") if f"caption {sym}" in lines else None
    texts = [] if at is None else [re.match(r'\s+\w+ "(.*)"$', ln).group(1) for ln in lines[at + 1:at + 18]]
    check(f"{level}: the sign has the shared words: {texts[:1]}", texts == words)


def num(line, key):
    """The number a written line gives `key` (x=, w=, ...)."""
    return float(re.search(f" {key}=(-?[\\d.]+)", line).group(1))


def points(line):
    """The points of a written poly line, as (x, y) pairs."""
    return [tuple(map(float, p.split(","))) for p in re.search(r" points=(\S+)", line).group(1).split(";")]
