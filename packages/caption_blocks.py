"""The caption table of a package as blocks by key, for the level generators, which keep the
translated texts of the package they rewrite and borrow the shared ones from levels 1 and 2."""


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


def table(entries):
    """The caption table's text for (key, lines) pairs, with its heading."""
    o = ["# ---- Caption table: the text of each translated clip on each language frame (English first).",
         "# `caption Symbol.instance` is the clip placed under that name; `caption Symbol` every instance."]
    for k, lines in entries:
        o.append("caption " + k)
        o += lines
    return "\n".join(o) + "\n"
