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


# The instructions' line that says how to play.
HOW_TO_PLAY = ["Tap to look closer; drag items onto their place.", "المس لتقترب، واسحب الأغراض إلى مكانها.",
               "Tryk for at se nærmere; træk ting på plads.", "Touchez pour regarder ; glissez les objets à leur place.",
               "Tippe zum Ansehen, ziehe Dinge an ihren Platz.", "Άγγιξε για να δεις, σύρε τα αντικείμενα στη θέση τους.",
               "Tocca per guardare, trascina gli oggetti al loro posto.", "タップで調べ、アイテムを置き場所へドラッグ。",
               "눌러서 살펴보고, 아이템을 제자리로 끌어 놓으세요.", "Sentuh untuk melihat; seret barang ke tempatnya.",
               "Dotknij, by obejrzeć; przeciągnij przedmioty na miejsce.", "Toque para ver; arraste os itens ao seu lugar.",
               "Нажмите, чтобы осмотреть; тащите предметы на место.", "Toca para mirar; arrastra los objetos a su sitio.",
               "Tryck för att titta; dra saker till sin plats.", "Bakmak için dokun, eşyaları yerine sürükle.",
               "Chạm để xem kỹ, kéo đồ vật vào đúng chỗ."]
# The instructions' line of a level whose items carry clues: an item is looked at by a tap.
LOOK_AT_ITEMS = ["Tap an item in the bag to look at it: some hold a clue.",
                 "المس غرضًا في الحقيبة لتنظر إليه: في بعضها دليل.",
                 "Tryk på en ting i tasken for at se den: nogle gemmer et spor.",
                 "Touchez un objet du sac pour le voir : certains cachent un indice.",
                 "Tippe ein Ding in der Tasche an: manche tragen einen Hinweis.",
                 "Άγγιξε ένα αντικείμενο στην τσάντα: κάποια κρύβουν στοιχείο.",
                 "Tocca un oggetto nella borsa per guardarlo: alcuni hanno un indizio.",
                 "袋の中の物をタップして見よう。手がかりを持つ物もある。",
                 "가방 속 물건을 눌러 살펴보세요. 단서가 있는 것도 있어요.",
                 "Sentuh barang dalam beg untuk melihatnya: ada yang berpetunjuk.",
                 "Dotknij rzeczy w torbie, by ją obejrzeć: niektóre mają wskazówkę.",
                 "Toque num item da bolsa para vê-lo: alguns guardam uma pista.",
                 "Коснитесь вещи в сумке, чтобы рассмотреть: в некоторых подсказка.",
                 "Toca un objeto de la bolsa para verlo: algunos guardan una pista.",
                 "Tryck på en sak i väskan för att se den: vissa bär en ledtråd.",
                 "Çantadaki bir eşyaya dokunup bak: bazılarında ipucu var.",
                 "Chạm vào đồ trong túi để xem: vài món có manh mối."]


def items_looked_at(entries, level):
    """The (key, lines) pairs `entries` with level `level`'s instructions saying that its items can
    be looked at: the first line says how to play (HOW_TO_PLAY), the second to tap an item in the
    bag (LOOK_AT_ITEMS)."""
    return [(k, language_lines(HOW_TO_PLAY) if k == f"Level{level}.inst1" else language_lines(LOOK_AT_ITEMS)
             if k == f"Level{level}.inst2" else v) for k, v in dict(entries).items()]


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


# A challenge's offer names what it costs, its limit and what it pays, in each language (LANGUAGES'
# order): {fee}, {limit} (the clock as m:ss, or the number of moves) and {prize}. The limit stands
# after a colon, so no language needs a plural for it.
OFFER_TIMED = [
    "{fee} coins to play. Time limit: {limit}. Solve it in time to win {prize} coins!",
    "اللعب بـ {fee} عملة. الوقت المحدد: {limit}. حلّها في الوقت لتربح {prize} عملة!",
    "Det koster {fee} mønter. Tidsgrænse: {limit}. Løs den i tide og vind {prize} mønter!",
    "{fee} pièces pour jouer. Temps limite : {limit}. Résolvez-la à temps pour gagner {prize} pièces !",
    "Einsatz {fee} Münzen. Zeitlimit: {limit}. Löse es rechtzeitig und gewinne {prize} Münzen!",
    "Συμμετοχή {fee} νομίσματα. Χρονικό όριο: {limit}. Λύσ' το εγκαίρως και κέρδισε {prize} νομίσματα!",
    "Costa {fee} monete. Tempo limite: {limit}. Risolvilo in tempo e vinci {prize} monete!",
    "参加は{fee}コイン。制限時間：{limit}。時間内に解けば{prize}コイン獲得！",
    "참가비 {fee}코인. 제한 시간: {limit}. 시간 안에 풀면 {prize}코인을 받아요!",
    "{fee} syiling untuk bermain. Had masa: {limit}. Selesaikan tepat pada masanya untuk menang {prize} syiling!",
    "Wstęp: {fee} monet. Limit czasu: {limit}. Rozwiąż na czas i wygraj {prize} monet!",
    "Custa {fee} moedas. Tempo limite: {limit}. Resolva a tempo e ganhe {prize} moedas!",
    "Участие: {fee} монет. Лимит времени: {limit}. Решите вовремя и получите {prize} монет!",
    "Cuesta {fee} monedas. Tiempo límite: {limit}. ¡Resuélvelo a tiempo y gana {prize} monedas!",
    "Kostar {fee} mynt. Tidsgräns: {limit}. Lös den i tid och vinn {prize} mynt!",
    "Katılım {fee} jeton. Süre sınırı: {limit}. Zamanında çöz, {prize} jeton kazan!",
    "Phí chơi {fee} xu. Giới hạn thời gian: {limit}. Giải kịp giờ để nhận {prize} xu!"]
OFFER_MOVES = [
    "{fee} coins to play. Move limit: {limit}. Solve it within the limit to win {prize} coins!",
    "اللعب بـ {fee} عملة. حد الحركات: {limit}. حلّها ضمن الحد لتربح {prize} عملة!",
    "Det koster {fee} mønter. Maks. træk: {limit}. Løs den inden for grænsen og vind {prize} mønter!",
    "{fee} pièces pour jouer. Coups permis : {limit}. Résolvez-la dans la limite pour gagner {prize} pièces !",
    "Einsatz {fee} Münzen. Zuglimit: {limit}. Löse es innerhalb des Limits und gewinne {prize} Münzen!",
    "Συμμετοχή {fee} νομίσματα. Όριο κινήσεων: {limit}. Λύσ' το εντός ορίου και κέρδισε {prize} νομίσματα!",
    "Costa {fee} monete. Mosse massime: {limit}. Risolvilo entro il limite e vinci {prize} monete!",
    "参加は{fee}コイン。手数制限：{limit}。制限内に解けば{prize}コイン獲得！",
    "참가비 {fee}코인. 이동 제한: {limit}. 제한 안에 풀면 {prize}코인을 받아요!",
    "{fee} syiling untuk bermain. Had langkah: {limit}. Selesaikan dalam had untuk menang {prize} syiling!",
    "Wstęp: {fee} monet. Limit ruchów: {limit}. Rozwiąż w limicie i wygraj {prize} monet!",
    "Custa {fee} moedas. Limite de movimentos: {limit}. Resolva dentro do limite e ganhe {prize} moedas!",
    "Участие: {fee} монет. Лимит ходов: {limit}. Уложитесь в лимит и получите {prize} монет!",
    "Cuesta {fee} monedas. Límite de movimientos: {limit}. ¡Resuélvelo dentro del límite y gana {prize} monedas!",
    "Kostar {fee} mynt. Max antal drag: {limit}. Lös den inom gränsen och vinn {prize} mynt!",
    "Katılım {fee} jeton. Hamle sınırı: {limit}. Sınır içinde çöz, {prize} jeton kazan!",
    "Phí chơi {fee} xu. Giới hạn nước đi: {limit}. Giải trong giới hạn để nhận {prize} xu!"]


def offer_words(challenges, timed):
    """The 17 texts of an offer, from the level's description (`challenges` as velloran-levelspec
    prints it): the timed challenge's when `timed`, else the move challenge's."""
    c = challenges
    limit = f"{c['seconds'] // 60}:{c['seconds'] % 60:02d}" if timed else str(c["moves"])
    return [t.format(fee=c["fee"], limit=limit, prize=c["prize"]) for t in (OFFER_TIMED if timed else OFFER_MOVES)]


def offer_captions(challenges, own=None):
    """{caption key: its 17 texts} of the level's offers: the shared panel's two captions
    ("Offer.achive1" the clock's, "Offer.achive2" the moves'), or with `own` (close-up N -> caption
    clip, level_art.offer) each close-up's panel `Offer<N>` worded as its challenge."""
    if own is None:
        return {"Offer.achive1": offer_words(challenges, True), "Offer.achive2": offer_words(challenges, False)}
    timed = int(challenges["timedView"][len("zoom"):])
    return {f"Offer{z}.{clip}": offer_words(challenges, z == timed) for z, clip in own.items()}


def shell(l1, challenges, own=None):
    """The shared captions as level 1 words them, each offer naming the fee, limit and prize of the
    level's `challenges` (its description's; see offer_captions for `own`)."""
    offers = offer_captions(challenges, own)
    out = [(k, l1[k]) for k in SHELL if own is None or not k.startswith("Offer.")]
    for z in own or {}:
        out += [(f"Offer{z}.accept_btn", l1["Offer.accept_btn"]), (f"Offer{z}.ignore_btn", l1["Offer.ignore_btn"])]
    return worded(out, offers)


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


# The words of a trap's life panel (level_art.life_panel), in LANGUAGES' order: over the lives it
# never runs out of, and over the player's coin balance.
TRAP_LIVES = ["Lives", "الأرواح", "Liv", "Vies", "Leben", "Ζωές", "Vite", "ライフ", "생명", "Nyawa", "Życia", "Vidas",
              "Жизни", "Vidas", "Liv", "Can", "Mạng"]
TRAP_COINS = ["Coins", "العملات", "Mønter", "Pièces", "Münzen", "Νομίσματα", "Monete", "コイン", "코인", "Syiling",
              "Monety", "Moedas", "Монеты", "Monedas", "Mynt", "Jeton", "Xu"]


def trap_panel_words():
    """{caption key: its 17 texts} of the words every life panel shares, for `worded`."""
    return {"TrapLives": TRAP_LIVES, "TrapCoins": TRAP_COINS}


def with_trap_words(kept):
    """`kept` (key, lines) pairs with the life panel's shared words added (a level with a trap)."""
    return worded(kept, trap_panel_words())
