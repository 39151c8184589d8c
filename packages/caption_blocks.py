"""The caption table of a package as blocks by key, for the level generators, which keep the
translated texts of the package they rewrite and borrow the shared ones from levels 1 and 2."""

# The title screen's captions every level has under its own name.
INTRO = ["btnPlay", "btnContinue", "inst1", "inst2", "backbtn"]
# The shell's captions every level borrows unchanged from level 1.
SHELL = ["Video.txt", "Offer.achive1", "Offer.achive2", "Offer.accept_btn", "Offer.ignore_btn", "CoinFly.coin_mc1"]


def blocks(path):
    b = {}
    cur = None
    for line in open(path, encoding="utf-8").read().split("\n"):
        if line.startswith("caption "):
            cur = line[8:].strip()
            b[cur] = []
        elif cur and line.startswith("  "):
            b[cur].append(line)
        else:
            cur = None
    return b


def shipped(level):
    """The blocks of level `level`'s package as this checkout ships it (run from the repository root)."""
    return blocks(f"packages/level{level:02d}/Cryptwork{level}.pkg")


# The instructions' button starts play, and says so.
START = ["Start", "ابدأ", "Start", "Commencer", "Starten", "Έναρξη", "Inizia", "はじめる", "시작", "Mula", "Zacznij",
         "Começar", "Начать", "Empezar", "Börja", "Başla", "Bắt đầu"]


def language_lines(words):
    """A caption's lines: each of the 17 `words` (in LANGUAGES' order) under its language."""
    return [f'  {lang} "{t}"' for lang, t in zip(LANGUAGES, words)]


def start_button(level):
    """The instructions' button of level `level`: its key and lines."""
    return (f"Level{level}.backbtn", language_lines(START))


def intro(src, level, src_level=None):
    """Level `level`'s title captions, taken from `src` under level `src_level`'s names (the
    instructions' button worded as start_button)."""
    return [(f"Level{level}.{k}", src[f"Level{src_level or level}.{k}"]) for k in INTRO if k != "backbtn"] + \
        [start_button(level)]


def shell(l1, own=None, timed=None):
    """The shared captions as level 1 words them. With `own` (close-up -> caption clip, see
    level_art.offer) each close-up's offer reads as its challenge: the clock's words on the timed
    close-up `timed`, the moves' on the other, whatever its clip is called."""
    if own is None:
        return [(k, l1[k]) for k in SHELL]
    out = [(k, l1[k]) for k in SHELL if not k.startswith("Offer.")]
    for z, clip in own.items():
        out += [(f"Offer{z}.{clip}", l1["Offer.achive1" if z == timed else "Offer.achive2"]),
                (f"Offer{z}.accept_btn", l1["Offer.accept_btn"]), (f"Offer{z}.ignore_btn", l1["Offer.ignore_btn"])]
    return out


LANGUAGES = ("english arabic danish french german greek italian japanese korean malay polish portuguese russian "
             "spanish swedish turkish vietnamese").split()


# A level's number as its title words it: "Level N" in each language.
LEVEL = ["Level {}", "المستوى {}", "Bane {}", "Niveau {}", "Level {}", "Επίπεδο {}", "Livello {}", "レベル {}", "레벨 {}",
         "Tahap {}", "Poziom {}", "Nível {}", "Уровень {}", "Nivel {}", "Nivå {}", "Seviye {}", "Màn {}"]


def worded(kept, texts):
    """The (key, lines) pairs of `kept` with the generator's own `texts` (key -> the 17 texts, in
    LANGUAGES' order) written over it: a key the generator words is its own, new or not."""
    out = dict(kept)
    for key, words in texts.items():
        assert len(words) == len(LANGUAGES), key
        out[key] = language_lines(words)
    return list(out.items())


def table(entries, note=True):
    """The caption table's text for (key, lines) pairs, with its heading."""
    o = ["# ---- Caption table: the text of each translated clip on each language frame (English first)."]
    if note:
        o.append("# `caption Symbol.instance` is the clip placed under that name; `caption Symbol` every instance.")
    for k, lines in entries:
        o.append("caption " + k)
        o += lines
    return "\n".join(o) + "\n"


def named_title(n, name):
    """Level n's title as every level's title screen words it: its number and its name (`name`, the
    17 texts in LANGUAGES' order), "Level 22: The Chain Halls", one form across the levels."""
    assert len(name) == len(LANGUAGES), n
    return [f"{number.format(n)}: {own}" for number, own in zip(LEVEL, name)]
