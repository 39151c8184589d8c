"""The caption table of a package as blocks by key, for the level generators, which keep the
translated texts of the package they rewrite and borrow the shared ones from levels 1 and 2."""

# The title screen's captions every level has under its own name.
INTRO = ["btnPlay", "btnContinue", "inst1", "inst2", "backbtn"]
# The shell's captions every level borrows unchanged from level 1.
SHELL = ["Video.txt", "Offer.achive1", "Offer.achive2", "Offer.accept_btn", "Offer.ignore_btn", "CoinFly.coin_mc1"]


def blocks(path):
    return text_blocks(open(path, encoding="utf-8").read())


def text_blocks(text):
    """{caption key: its language lines} of a package's text."""
    b = {}
    cur = None
    for line in text.split("\n"):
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


# The offer's second button: the board is still played, only without the wager. Players read
# "Not now" as putting the board itself off.
PLAY_FREE = ["Play free", "العب مجانًا", "Spil gratis", "Sans miser", "Gratis spielen", "Παίξε δωρεάν", "Gioca gratis",
             "無料で遊ぶ", "무료로 하기", "Main percuma", "Graj za darmo", "Jogar grátis", "Бесплатно", "Jugar gratis",
             "Spela gratis", "Ücretsiz oyna", "Chơi miễn phí"]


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
# The instructions' line on the bag, in LANGUAGES' order: an item held shows its name, and only the
# items the level's examine table names open at a tap (the rest are dragged); {} lists those.
BAG_OPENS = ["Hold an item to see its name. These open when tapped: {}.",
             "اضغط مطولًا على غرض لترى اسمه. تُفتح باللمس: {}.",
             "Hold på en ting for at se dens navn. Disse åbner ved et tryk: {}.",
             "Maintenez un objet pour voir son nom. S'ouvrent d'une touche : {}.",
             "Halte ein Ding, um seinen Namen zu sehen. Beim Antippen öffnen sich: {}.",
             "Κράτα ένα αντικείμενο για να δεις το όνομά του. Ανοίγουν με ένα άγγιγμα: {}.",
             "Tieni premuto un oggetto per vederne il nome. Si aprono con un tocco: {}.",
             "押したままにすると名前が出ます。タップで開く物：{}。",
             "물건을 누르고 있으면 이름이 보여요. 누르면 열리는 것: {}.",
             "Tekan lama barang untuk melihat namanya. Yang terbuka apabila disentuh: {}.",
             "Przytrzymaj rzecz, by zobaczyć jej nazwę. Po dotknięciu otwierają się: {}.",
             "Segure um item para ver o nome. Abrem com um toque: {}.",
             "Удерживайте вещь, чтобы увидеть её название. Касанием открываются: {}.",
             "Mantén pulsado un objeto para ver su nombre. Se abren al tocarlos: {}.",
             "Håll på en sak för att se dess namn. Dessa öppnas med ett tryck: {}.",
             "Adını görmek için eşyaya basılı tut. Dokununca açılanlar: {}.",
             "Giữ một đồ vật để xem tên. Mở ra khi chạm: {}."]
# How each language lists the kinds that open.
BAG_LIST_JOIN = {"arabic": "، ", "japanese": "、"}
# The kinds of item a level's bag opens, as BAG_OPENS lists them, in LANGUAGES' order.
BAG_KINDS = {
    "clue papers": ["clue papers", "أوراق الأدلة", "ledesedler", "papiers à indice", "Hinweiszettel",
                    "χαρτιά με στοιχεία", "fogli con indizi", "手がかりの紙", "단서 종이", "kertas petunjuk",
                    "kartki ze wskazówkami", "papéis com pistas", "листки с подсказками", "papeles con pistas",
                    "ledtrådslappar", "ipucu kâğıtları", "giấy manh mối"],
    "clue paper": ["clue paper", "ورقة الدليل", "ledeseddel", "papier à indice", "Hinweiszettel",
                   "χαρτί με στοιχεία", "foglio con indizio", "手がかりの紙", "단서 종이", "kertas petunjuk",
                   "kartka ze wskazówką", "papel com pista", "листок с подсказкой", "papel con pista",
                   "ledtrådslapp", "ipucu kâğıdı", "giấy manh mối"],
    "clue": ["clue", "الدليل", "spor", "indice", "Hinweis", "στοιχείο", "indizio", "手がかり", "단서", "petunjuk",
             "wskazówka", "pista", "подсказка", "pista", "ledtråd", "ipucu", "manh mối"],
    "firestick": ["firestick", "عصا النار", "ildpind", "bâton à feu", "Feuerstab", "ραβδί φωτιάς", "bastone del fuoco",
                  "火起こし棒", "불 막대", "kayu api", "kij ognia", "bastão de fogo", "огненная палка", "palo de fuego",
                  "eldpinne", "ateş çubuğu", "que lửa"],
    "wood piece": ["wood piece", "قطعة الخشب", "træstykke", "morceau de bois", "Holzstück", "κομμάτι ξύλο",
                   "pezzo di legno", "木片", "나무 조각", "kepingan kayu", "kawałek drewna", "pedaço de madeira",
                   "кусок дерева", "trozo de madera", "träbit", "tahta parçası", "mảnh gỗ"],
    "some wood pieces": ["one wood piece", "قطعة خشب واحدة", "ét træstykke", "un morceau de bois", "ein Holzstück",
                         "ένα κομμάτι ξύλο", "un pezzo di legno", "木片のひとつ", "나무 조각 하나", "satu kepingan kayu",
                         "jeden kawałek drewna", "um pedaço de madeira", "один кусок дерева", "un trozo de madera",
                         "en träbit", "bir tahta parçası", "một mảnh gỗ"],
    "box": ["box", "الصندوق", "æske", "boîte", "Kiste", "κουτί", "scatola", "箱", "상자", "kotak", "pudełko", "caixa",
            "коробка", "caja", "låda", "kutu", "hộp"],
    "the marked wood piece": ["the marked wood piece", "قطعة الخشب المعلَّمة", "det mærkede træstykke",
                              "le morceau de bois marqué", "das markierte Holzstück", "το σημαδεμένο κομμάτι ξύλο",
                              "il pezzo di legno segnato", "印のある木片", "표시가 있는 나무 조각", "kepingan kayu bertanda",
                              "oznaczony kawałek drewna", "o pedaço de madeira marcado", "кусок дерева с отметкой",
                              "el trozo de madera marcado", "den märkta träbiten", "işaretli tahta parçası",
                              "mảnh gỗ có dấu"],
    "cloth": ["cloth", "القماش", "klæde", "tissu", "Tuch", "ύφασμα", "panno", "布", "천", "kain", "szmatka", "pano",
              "ткань", "paño", "tyg", "bez", "tấm vải"],
    "bottle": ["bottle", "الزجاجة", "flaske", "bouteille", "Flasche", "μπουκάλι", "bottiglia", "瓶", "병", "botol",
               "butelka", "garrafa", "бутылка", "botella", "flaska", "şişe", "cái chai"],
    "scrolls": ["scrolls", "اللفائف", "ruller", "parchemins", "Schriftrollen", "πάπυροι", "pergamene", "巻物",
                "두루마리", "skrol", "zwoje", "pergaminhos", "свитки", "pergaminos", "rullar", "parşömenler",
                "cuộn giấy"],
    "statue": ["statue", "التمثال", "statue", "statue", "Statue", "άγαλμα", "statua", "像", "조각상", "patung", "posąg",
               "estátua", "статуя", "estatua", "staty", "heykel", "bức tượng"],
    "some symbols": ["some symbols", "بعض الرموز", "nogle symboler", "certains symboles", "manche Symbole",
                     "ορισμένα σύμβολα", "alcuni simboli", "一部の記号", "일부 기호", "sesetengah simbol",
                     "niektóre symbole", "alguns símbolos", "некоторые символы", "algunos símbolos",
                     "vissa symboler", "bazı semboller", "vài biểu tượng"],
    "book": ["book", "الكتاب", "bog", "livre", "Buch", "βιβλίο", "libro", "本", "책", "buku", "książka", "livro", "книга",
             "libro", "bok", "kitap", "cuốn sách"],
    "books": ["books", "الكتب", "bøger", "livres", "Bücher", "βιβλία", "libri", "本", "책", "buku", "książki", "livros",
              "книги", "libros", "böcker", "kitaplar", "sách"],
    "puzzle pieces": ["puzzle pieces", "قطع الأحجية", "puslespilsbrikker", "pièces de puzzle", "Puzzleteile",
                      "κομμάτια παζλ", "pezzi di puzzle", "パズルのピース", "퍼즐 조각", "kepingan teka-teki",
                      "elementy układanki", "peças de quebra-cabeça", "кусочки пазла", "piezas de puzle",
                      "pusselbitar", "yapboz parçaları", "mảnh ghép"],
    "palm script": ["palm script", "مخطوطة السعف", "palmeskrift", "manuscrit sur palme", "Palmblattschrift",
                    "χειρόγραφο σε φύλλο φοίνικα", "manoscritto su foglia di palma", "貝葉の写本", "야자잎 문서",
                    "manuskrip daun lontar", "rękopis na liściu palmy", "manuscrito em folha de palmeira",
                    "рукопись на пальмовом листе", "manuscrito en hoja de palma", "palmbladsskrift",
                    "palmiye yaprağı yazması", "bản chép lá cọ"],
    "mask": ["mask", "القناع", "maske", "masque", "Maske", "μάσκα", "maschera", "仮面", "가면", "topeng", "maska",
             "máscara", "маска", "máscara", "mask", "maske", "mặt nạ"],
    "coins": ["coins", "العملات", "mønter", "pièces", "Münzen", "νομίσματα", "monete", "コイン", "동전", "syiling",
              "monety", "moedas", "монеты", "monedas", "mynt", "madeni paralar", "đồng xu"],
    "bag": ["bag", "الكيس", "pose", "sac", "Beutel", "σακουλάκι", "sacchetto", "袋", "주머니", "uncang", "sakiewka",
            "saco", "мешочек", "bolsa", "pung", "kese", "túi"],
    "clue pieces": ["clue pieces", "قطع الأدلة", "ledetrådsbrikker", "pièces à indice", "Hinweisstücke",
                    "κομμάτια με στοιχεία", "pezzi con indizi", "手がかりのかけら", "단서 조각", "kepingan petunjuk",
                    "kawałki ze wskazówkami", "peças com pistas", "осколки с подсказками", "piezas con pistas",
                    "ledtrådsbitar", "ipucu parçaları", "mảnh manh mối"],
    "rod": ["rod", "العصا", "stang", "tige", "Stab", "ράβδος", "asta", "棒", "막대", "rod", "pręt", "vara", "стержень",
            "vara", "stav", "çubuk", "cây gậy"],
    "lamp": ["lamp", "المصباح", "lampe", "lampe", "Lampe", "λάμπα", "lampada", "ランプ", "등불", "pelita", "lampa",
             "lâmpada", "лампа", "lámpara", "lampa", "lamba", "ngọn đèn"],
    "paper pieces": ["paper pieces", "قطع الورق", "papirstykker", "morceaux de papier", "Papierstücke",
                     "κομμάτια χαρτιού", "pezzi di carta", "紙片", "종이 조각", "cebisan kertas", "skrawki papieru",
                     "pedaços de papel", "клочки бумаги", "trozos de papel", "pappersbitar", "kâğıt parçaları",
                     "mảnh giấy"],
}


def bag_words(spec, kinds):
    """The 17 texts of the instructions' line on the bag of the level `spec` describes (as
    velloran-levelspec prints it): a held item shows its name, and the items of its examine table
    open at a tap, each kind once, in the table's order. `kinds` words each caption of those items
    as a kind of BAG_KINDS (a caption shared by items that open and items that do not is worded so,
    "some symbols"); a caption of an item that opens and has no kind, or a kind for a caption that
    opens nothing, fails, so the line stays what the bag does."""
    opened = [spec["items"][e["item"]] for e in spec["examine"]]
    missing = sorted(set(opened) - set(kinds))
    stale = sorted(set(kinds) - set(opened))
    if missing or stale:
        raise ValueError(f"bag kinds: no kind for {missing}, no opened item for {stale}")
    # A caption that items which do not open share with one that does: the line says only some open
    # (or names those by their picture, as level 22's puzzle pieces), not the caption's plain name,
    # or a player taps the others in vain.
    items = {e["item"] for e in spec["examine"]}
    shared = sorted({c for i, c in enumerate(spec["items"]) if c in kinds and i not in items and i})
    unsaid = [c for c in shared if kinds[c].lower() in (c.lower(), c.lower() + "s")]
    if unsaid:
        raise ValueError(f"bag kinds: items that do not open share the captions {unsaid}: word them as some")
    order = list(dict.fromkeys(kinds[c] for c in opened))
    return [tpl.format(BAG_LIST_JOIN.get(lang, ", ").join(BAG_KINDS[k][i] for k in order))
            for i, (lang, tpl) in enumerate(zip(LANGUAGES, BAG_OPENS))]


def items_looked_at(entries, level, spec, kinds):
    """The (key, lines) pairs `entries` with level `level`'s instructions saying how to play
    (HOW_TO_PLAY) and what its bag does (bag_words of `spec` and `kinds`)."""
    bag = language_lines(bag_words(spec, kinds))
    return [(k, language_lines(HOW_TO_PLAY) if k == f"Level{level}.inst1" else bag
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

# The move offer of a board whose limit counts presses of its check, its turns free.
OFFER_CHECKS = [
    "{fee} coins to play. Checks allowed: {limit} (turns are free). Solve it within the limit to win {prize} coins!",
    "اللعب بـ {fee} عملة. مرات التحقق المسموحة: {limit} (التدوير مجاني). حلّها ضمن الحد لتربح {prize} عملة!",
    "Det koster {fee} mønter. Tjek tilladt: {limit} (drejninger er gratis). Løs den inden for grænsen og vind {prize} mønter!",
    "{fee} pièces pour jouer. Vérifications permises : {limit} (tourner est gratuit). Résolvez-la dans la limite pour gagner {prize} pièces !",
    "Einsatz {fee} Münzen. Erlaubte Prüfungen: {limit} (Drehen ist frei). Löse es innerhalb des Limits und gewinne {prize} Münzen!",
    "Συμμετοχή {fee} νομίσματα. Επιτρεπόμενοι έλεγχοι: {limit} (οι περιστροφές είναι δωρεάν). Λύσ' το εντός ορίου και κέρδισε {prize} νομίσματα!",
    "Costa {fee} monete. Verifiche permesse: {limit} (girare è gratis). Risolvilo entro il limite e vinci {prize} monete!",
    "参加は{fee}コイン。確認できる回数：{limit}（回すのは自由）。制限内に解けば{prize}コイン獲得！",
    "참가비 {fee}코인. 확인 가능 횟수: {limit} (돌리기는 무료). 제한 안에 풀면 {prize}코인을 받아요!",
    "{fee} syiling untuk bermain. Semakan dibenarkan: {limit} (putaran percuma). Selesaikan dalam had untuk menang {prize} syiling!",
    "Wstęp: {fee} monet. Dozwolone sprawdzenia: {limit} (obroty są darmowe). Rozwiąż w limicie i wygraj {prize} monet!",
    "Custa {fee} moedas. Verificações permitidas: {limit} (girar é grátis). Resolva dentro do limite e ganhe {prize} moedas!",
    "Участие: {fee} монет. Проверок: {limit} (повороты бесплатны). Уложитесь в лимит и получите {prize} монет!",
    "Cuesta {fee} monedas. Comprobaciones permitidas: {limit} (girar es gratis). ¡Resuélvelo dentro del límite y gana {prize} monedas!",
    "Kostar {fee} mynt. Tillåtna kontroller: {limit} (vridningar är gratis). Lös den inom gränsen och vinn {prize} mynt!",
    "Katılım {fee} jeton. Kontrol hakkı: {limit} (döndürmek serbest). Sınır içinde çöz, {prize} jeton kazan!",
    "Phí chơi {fee} xu. Số lần kiểm tra: {limit} (xoay thoải mái). Giải trong giới hạn để nhận {prize} xu!"]



def offer_words(challenges, timed):
    """The 17 texts of an offer, from the level's description (`challenges` as velloran-levelspec
    prints it): the timed challenge's when `timed`, else the move challenge's."""
    c = challenges
    limit = f"{c['seconds'] // 60}:{c['seconds'] % 60:02d}" if timed else str(c["moves"])
    texts = OFFER_TIMED if timed else OFFER_CHECKS if c.get("movesAreChecks") else OFFER_MOVES
    return [t.format(fee=c["fee"], limit=limit, prize=c["prize"]) for t in texts]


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


# The rule of a board whose tiles slide along grooves into its one empty place, in LANGUAGES'
# order.
SLIDE_WORDS = [
    "Tap a tile joined to the empty place by a groove: it slides there.",
    "اضغط بلاطة يصلها أخدود بالمكان الفارغ: فتنزلق إليه.",
    "Tryk på en flise, som en rille forbinder med den tomme plads: den glider derhen.",
    "Touchez une tuile reliée à la place vide par une rainure : elle y glisse.",
    "Tippe eine Kachel an, die durch eine Rille mit dem leeren Platz verbunden ist: Sie gleitet dorthin.",
    "Πάτησε ένα πλακίδιο που ενώνεται με την άδεια θέση με αυλάκι: γλιστράει εκεί.",
    "Tocca una tessera collegata al posto vuoto da una scanalatura: scivola lì.",
    "溝で空いた場所とつながったタイルをタップすると、そこへ滑る。",
    "빈자리와 홈으로 이어진 타일을 누르면 그리로 미끄러져요.",
    "Ketik jubin yang disambung ke tempat kosong oleh alur: ia menggelongsor ke situ.",
    "Dotknij płytki połączonej rowkiem z pustym miejscem: przesunie się tam.",
    "Toque num ladrilho ligado ao lugar vazio por um sulco: ele desliza para lá.",
    "Нажмите на плитку, связанную желобком с пустым местом: она скользнёт туда.",
    "Toca una ficha unida al lugar vacío por una ranura: se desliza allí.",
    "Tryck på en platta som en ränna förbinder med den tomma platsen: den glider dit.",
    "Boş yere oluklu bağlı bir karoya dokun: oraya kayar.",
    "Chạm vào ô nối với chỗ trống bằng rãnh: nó sẽ trượt vào đó."]
# The rule of a board whose tiles trade places two by two, a tile and one next to it, in
# LANGUAGES' order.
TRADE_WORDS = [
    "Tap a tile, then one next to it (left, right, above or below): the two trade places.",
    "اضغط بلاطة، ثم بلاطة مجاورة لها يسارًا أو يمينًا أو أعلى أو أسفل: فتتبادلان مكانيهما.",
    "Tryk på en flise og så på en ved siden af (venstre, højre, over eller under): de to bytter plads.",
    "Touchez une tuile, puis une voisine (à gauche, à droite, au-dessus ou en dessous) : elles échangent leur place.",
    "Tippe eine Kachel an, dann eine daneben (links, rechts, darüber oder darunter): Die beiden tauschen die Plätze.",
    "Πάτησε ένα πλακίδιο, μετά ένα δίπλα του (αριστερά, δεξιά, πάνω ή κάτω): τα δύο αλλάζουν θέση.",
    "Tocca una tessera, poi una accanto (a sinistra, a destra, sopra o sotto): le due si scambiano di posto.",
    "タイルをタップし、次に隣（左・右・上・下）のタイルをタップすると、二枚が入れ替わる。",
    "타일을 누르고 그 옆(왼쪽, 오른쪽, 위, 아래) 타일을 누르면 두 타일이 자리를 바꿔요.",
    "Ketik satu jubin, kemudian jubin di sebelahnya (kiri, kanan, atas atau bawah): kedua-duanya bertukar tempat.",
    "Dotknij płytki, potem sąsiedniej (z lewej, z prawej, nad nią lub pod nią): obie zamienią się miejscami.",
    "Toque num ladrilho e depois num ao lado (esquerda, direita, acima ou abaixo): os dois trocam de lugar.",
    "Нажмите на плитку, затем на соседнюю (слева, справа, сверху или снизу): они поменяются местами.",
    "Toca una ficha y luego una contigua (izquierda, derecha, arriba o abajo): las dos cambian de lugar.",
    "Tryck på en platta och sedan på en bredvid (vänster, höger, ovanför eller under): de byter plats.",
    "Bir karoya, sonra yanındakine (sol, sağ, üst ya da alt) dokun: ikisi yer değiştirir.",
    "Chạm một ô, rồi một ô kề bên (trái, phải, trên hoặc dưới): hai ô đổi chỗ cho nhau."]
# The rule of an exchange board whose pieces trade only along the lines drawn between them.
LINKED_TRADE_WORDS = [
    "Tap a piece, then one joined to it by a line: the two trade places.",
    "اضغط قطعة، ثم قطعة يصلها بها خط: فتتبادلان مكانيهما.",
    "Tryk på en brik og så på en, der er forbundet med den af en streg: de to bytter plads.",
    "Touchez une pièce, puis une autre reliée à elle par un trait : elles échangent leur place.",
    "Tippe ein Teil an, dann eines, das durch eine Linie mit ihm verbunden ist: Die beiden tauschen die Plätze.",
    "Πάτησε ένα κομμάτι, μετά ένα που ενώνεται μαζί του με γραμμή: τα δύο αλλάζουν θέση.",
    "Tocca un pezzo, poi uno unito a esso da una linea: i due si scambiano di posto.",
    "駒をタップし、次に線でつながった駒をタップすると、二つが入れ替わる。",
    "조각을 누르고 선으로 이어진 조각을 누르면 두 조각이 자리를 바꿔요.",
    "Ketik satu kepingan, kemudian kepingan yang bersambung dengannya oleh garisan: kedua-duanya bertukar tempat.",
    "Dotknij elementu, potem tego połączonego z nim linią: oba zamienią się miejscami.",
    "Toque numa peça e depois numa ligada a ela por uma linha: as duas trocam de lugar.",
    "Нажмите на фишку, затем на соединённую с ней линией: они поменяются местами.",
    "Toca una pieza y luego una unida a ella por una línea: las dos cambian de lugar.",
    "Tryck på en bricka och sedan på en som en linje förbinder med den: de byter plats.",
    "Bir parçaya, sonra ona çizgiyle bağlı olana dokun: ikisi yer değiştirir.",
    "Chạm một quân, rồi một quân nối với nó bằng một đường: hai quân đổi chỗ cho nhau."]
# The words of a trap's life panel (level_art.life_panel), in LANGUAGES' order: over the lives it
# never runs out of, and over the player's coin balance.
TRAP_LIVES = ["Lives", "الأرواح", "Liv", "Vies", "Leben", "Ζωές", "Vite", "ライフ", "생명", "Nyawa", "Życia", "Vidas",
              "Жизни", "Vidas", "Liv", "Can", "Mạng"]
TRAP_COINS = ["Coins", "العملات", "Mønter", "Pièces", "Münzen", "Νομίσματα", "Monete", "コイン", "코인", "Syiling",
              "Monety", "Moedas", "Монеты", "Monedas", "Mynt", "Jeton", "Xu"]


def trap_panel_words():
    """{caption key: its 17 texts} of the words every life panel shares, for `worded`."""
    return {"TrapLives": TRAP_LIVES, "TrapCoins": TRAP_COINS}


# The sign of a place that holds nothing and takes nothing, at a tap on it (level_art.nothing_here).
# The kit's used-up sign: an item that has done its work and leaves the bag.
# A trap's jump button's words: on its face, what a press on it does (levels 17 and 18), naming the
# press on the button itself: "tap to jump" read as a tip to tap the stones.
JUMP_WORDS = ["Press here to jump to the next stone", "اضغط هنا للقفز إلى الحجر التالي",
    "Tryk her for at hoppe til næste sten", "Appuyez ici pour sauter sur la pierre suivante",
    "Hier drücken, um auf den nächsten Stein zu springen", "Πάτησε εδώ για να πηδήξεις στην επόμενη πέτρα",
    "Premi qui per saltare sulla pietra seguente", "ここを押して次の石へ跳ぶ", "여기를 눌러 다음 돌로 뛰기",
    "Tekan di sini untuk melompat ke batu seterusnya", "Naciśnij tutaj, by skoczyć na następny kamień",
    "Toque aqui para pular para a próxima pedra", "Нажмите здесь, чтобы прыгнуть на следующий камень",
    "Pulsa aquí para saltar a la siguiente piedra", "Tryck här för att hoppa till nästa sten",
    "Sonraki taşa atlamak için buraya bas", "Nhấn vào đây để nhảy sang hòn đá kế tiếp"]
# A jump button's one word, on its face beside its picture (levels 10 and 19).
JUMP_WORD_TEXTS = ["Jump", "اقفز", "Hop", "Sauter", "Springen", "Πήδα", "Salta", "ジャンプ", "점프", "Lompat", "Skacz",
                   "Pular", "Прыжок", "Saltar", "Hoppa", "Zıpla", "Nhảy"]

USED_UP = [
    "It has done its work and leaves your bag.",
    "أدى مهمته وخرج من حقيبتك.",
    "Den har gjort sit arbejde og forlader din taske.",
    "Il a servi et quitte votre sac.",
    "Es hat seinen Dienst getan und verlässt die Tasche.",
    "Έκανε τη δουλειά του και φεύγει από την τσάντα σου.",
    "Ha fatto il suo lavoro e lascia la borsa.",
    "役目を終えたので持ち物から消えた。",
    "제 할 일을 마쳐 가방에서 사라졌어요.",
    "Ia telah digunakan dan keluar dari beg anda.",
    "Spełnił swoje zadanie i znika z torby.",
    "Já cumpriu a sua função e sai da sua bolsa.",
    "Он сделал своё дело и покидает сумку.",
    "Ya ha cumplido su función y sale de tu bolsa.",
    "Den har gjort sitt och lämnar din väska.",
    "İşini gördü ve çantandan çıktı.",
    "Nó đã xong việc và rời khỏi túi của bạn."]

NOTHING_HERE = [
    "Nothing lies here, and nothing goes in.",
    "لا شيء هنا، ولا يوضع فيه شيء.",
    "Her ligger intet, og intet skal ind her.",
    "Rien ici, et rien ne s'y place.",
    "Hier liegt nichts, und hier kommt nichts hinein.",
    "Δεν υπάρχει τίποτα εδώ, και τίποτα δεν μπαίνει εδώ.",
    "Qui non c'è nulla, e qui non va nulla.",
    "ここには何もなく、何も入らない。",
    "여기에는 아무것도 없고, 넣을 것도 없습니다.",
    "Tiada apa-apa di sini, dan tiada apa-apa yang dimasukkan.",
    "Nic tu nie ma i nic tu nie pasuje.",
    "Não há nada aqui, e nada entra aqui.",
    "Здесь ничего нет, и сюда ничего не вставить.",
    "Aquí no hay nada, y nada va aquí.",
    "Här finns ingenting, och ingenting ska in här.",
    "Burada hiçbir şey yok, buraya bir şey de girmez.",
    "Ở đây không có gì, và cũng không đặt được gì vào."]

# A thing drawn in a room only to dress it (a jar, a fallen disc at a wall's foot), said at a tap on
# it: tapped, it met nothing and was taken for a place still to be found out.
DECORATION = [
    "Only decoration: nothing here to use.",
    "مجرد زينة: لا شيء هنا للاستعمال.",
    "Kun pynt: her er intet at bruge.",
    "Simple décor : rien à utiliser ici.",
    "Nur Schmuck: hier gibt es nichts zu benutzen.",
    "Μόνο διακόσμηση: τίποτα εδώ για χρήση.",
    "Solo decorazione: qui non c'è nulla da usare.",
    "ただの飾り：ここで使えるものはない。",
    "그냥 장식이에요: 여기엔 쓸 것이 없어요.",
    "Hiasan sahaja: tiada apa untuk digunakan di sini.",
    "Tylko ozdoba: nie ma tu nic do użycia.",
    "Só decoração: aqui não há nada para usar.",
    "Это лишь украшение: здесь нечего использовать.",
    "Solo decoración: aquí no hay nada que usar.",
    "Bara utsmyckning: här finns inget att använda.",
    "Yalnızca süs: burada kullanılacak bir şey yok.",
    "Chỉ là đồ trang trí: ở đây không có gì để dùng."]

# An item let go on a neighbour drawn at a close-up's edge (another object of the room, seen beside
# the one looked at): it goes in at that object's own close-up. Let go there, it flew home unanswered.
NEIGHBOUR = [
    "That is another object: go back and tap it to use it up close.",
    "هذا غرض آخر: ارجع وانقره لتستعمله عن قرب.",
    "Det er en anden genstand: gå tilbage og tryk på den for at bruge den tæt på.",
    "C'est un autre objet : revenez et touchez-le pour l'utiliser de près.",
    "Das ist ein anderer Gegenstand: geh zurück und tippe ihn an, um ihn aus der Nähe zu benutzen.",
    "Αυτό είναι άλλο αντικείμενο: γύρνα πίσω και πάτησέ το για να το χρησιμοποιήσεις από κοντά.",
    "È un altro oggetto: torna indietro e toccalo per usarlo da vicino.",
    "それは別の物：戻ってタップし、近くで使おう。",
    "그건 다른 물건이에요: 돌아가서 눌러 가까이에서 쓰세요.",
    "Itu objek lain: kembali dan ketiknya untuk menggunakannya dari dekat.",
    "To inny przedmiot: wróć i dotknij go, by użyć go z bliska.",
    "É outro objeto: volte e toque nele para o usar de perto.",
    "Это другой предмет: вернитесь и нажмите на него, чтобы использовать вблизи.",
    "Es otro objeto: vuelve y tócalo para usarlo de cerca.",
    "Det är ett annat föremål: gå tillbaka och tryck på det för att använda det på nära håll.",
    "Bu başka bir nesne: geri dön ve yakından kullanmak için ona dokun.",
    "Đó là vật khác: hãy quay lại và chạm vào nó để dùng ở gần."]

# A place that has taken its item (a niche, a full wheel) refuses another in these words, not by
# asking again for the item it has: the word symbol (name, width, height) a level draws them on
# (level_art.takes_sign's `done`).
PLACE_DONE = ("PlaceDone", 360, 30)
PLACE_DONE_WORDS = [
    "Done here: this place needs nothing more.", "انتهى هنا: هذا المكان لا يحتاج شيئًا آخر.",
    "Færdig her: dette sted behøver intet mere.", "C'est fait : cet endroit n'a plus besoin de rien.",
    "Hier erledigt: dieser Ort braucht nichts mehr.", "Έγινε εδώ: αυτό το σημείο δεν χρειάζεται τίποτα άλλο.",
    "Fatto qui: questo posto non ha bisogno d'altro.", "ここは済んだ。もう何もいらない。",
    "여기는 끝났어요. 더 필요한 것이 없어요.", "Selesai di sini: tempat ini tidak perlu apa-apa lagi.",
    "Tu już zrobione: to miejsce niczego więcej nie potrzebuje.", "Feito aqui: este lugar não precisa de mais nada.",
    "Здесь готово: этому месту больше ничего не нужно.", "Hecho aquí: este sitio no necesita nada más.",
    "Klart här: den här platsen behöver inget mer.", "Burası tamam: bu yerin başka bir şeye ihtiyacı yok.",
    "Xong ở đây: chỗ này không cần gì thêm."]

# The word under a code lock's button that tries the wheels (level_art.lock_button's `word`).
OPEN_WORD = ["Open", "افتح", "Åbn", "Ouvrir", "Öffnen", "Άνοιξε", "Apri", "開ける", "열기", "Buka", "Otwórz", "Abrir",
             "Открыть", "Abrir", "Öppna", "Aç", "Mở"]


def with_trap_words(kept):
    """`kept` (key, lines) pairs with the life panel's shared words added (a level with a trap)."""
    return worded(kept, trap_panel_words())


# ---- The hint panel's words, one template per kind of hint, in LANGUAGES' order. A room stands
# after a colon or as a name ("Room 3", ROOM), so it reads right in every language's grammar.
ROOM = ["Room {}", "الغرفة {}", "Rum {}", "Salle {}", "Raum {}", "Χώρος {}", "Sala {}", "部屋 {}", "방 {}", "Bilik {}",
        "Sala {}", "Sala {}", "Зал {}", "Sala {}", "Rum {}", "Oda {}", "Phòng {}"]
HINT_WORDS = {
    # Items into a socket or onto a target: {room} is where the items lie.
    "put": [
        "Put the items shown here. Find them in: {room}.",
        "ضع الأغراض المعروضة هنا. تجدها في: {room}.",
        "Sæt de viste ting her. Find dem i: {room}.",
        "Placez ici les objets montrés. Où les trouver : {room}.",
        "Setze die gezeigten Dinge hier ein. Zu finden in: {room}.",
        "Βάλε εδώ τα αντικείμενα της εικόνας. Θα τα βρεις: {room}.",
        "Metti qui gli oggetti mostrati. Dove trovarli: {room}.",
        "示された物をここに置こう。ある場所：{room}。",
        "보이는 물건을 여기에 놓으세요. 있는 곳: {room}.",
        "Letakkan barang yang ditunjukkan di sini. Cari di: {room}.",
        "Umieść tu pokazane przedmioty. Gdzie są: {room}.",
        "Coloque aqui os itens mostrados. Onde estão: {room}.",
        "Поместите сюда показанные предметы. Где искать: {room}.",
        "Pon aquí los objetos mostrados. Dónde están: {room}.",
        "Sätt de visade sakerna här. Finns i: {room}.",
        "Gösterilen eşyaları buraya koy. Bulunduğu yer: {room}.",
        "Đặt các vật trong hình vào đây. Tìm chúng ở: {room}."],
    # One item that comes out of another place once that is opened or filled: the card draws the
    # item on that place; {room} is that place's room.
    "put_from": [
        "Put the item shown here. It comes out of the place it is drawn on, in {room}.",
        "ضع الغرض المعروض هنا. يخرج من المكان المرسوم عليه، في {room}.",
        "Sæt den viste ting her. Den kommer fra stedet, den er tegnet på, i {room}.",
        "Placez ici l'objet montré. Il sort de l'endroit où il est dessiné, ici : {room}.",
        "Setze das gezeigte Ding hier ein. Es kommt aus dem Ort, auf dem es gezeichnet ist, in {room}.",
        "Βάλε εδώ το αντικείμενο της εικόνας. Βγαίνει από το σημείο όπου είναι ζωγραφισμένο: {room}.",
        "Metti qui l'oggetto mostrato. Esce dal posto su cui è disegnato, qui: {room}.",
        "示された物をここに置こう。それは描かれた場所から出てくる：{room}。",
        "보이는 물건을 여기에 놓으세요. 그려진 곳에서 나와요: {room}.",
        "Letakkan barang yang ditunjukkan di sini. Ia keluar dari tempat ia dilukis, di {room}.",
        "Umieść tu pokazany przedmiot. Wychodzi z miejsca, na którym go narysowano: {room}.",
        "Coloque aqui o item mostrado. Ele sai do lugar onde está desenhado, em: {room}.",
        "Поместите сюда показанный предмет. Он выходит из места, где нарисован: {room}.",
        "Pon aquí el objeto mostrado. Sale del lugar donde está dibujado, en: {room}.",
        "Sätt den visade saken här. Den kommer ur stället den är ritad på, i {room}.",
        "Gösterilen eşyayı buraya koy. Üzerinde çizildiği yerden çıkar: {room}.",
        "Đặt vật trong hình vào đây. Nó ra từ chỗ nó được vẽ lên, ở {room}."],
    # A board that takes its items two at a time, its next places opening as each pair is in.
    "put_pairs": [
        "Put them in two by two; new places open. Find them in: {room}.",
        "ضعها اثنين اثنين؛ تنفتح أماكن جديدة. تجدها في: {room}.",
        "Sæt dem i to ad gangen; nye pladser åbner. Find dem i: {room}.",
        "Placez-les deux par deux ; d'autres places s'ouvrent. Où : {room}.",
        "Setze sie zu zweit ein; neue Plätze öffnen sich. Zu finden in: {room}.",
        "Βάλ' τα ανά δύο· ανοίγουν νέες θέσεις. Θα τα βρεις: {room}.",
        "Mettili due alla volta; si aprono nuovi posti. Dove trovarli: {room}.",
        "二つずつ置こう。次の場所が開く。ある場所：{room}。",
        "두 개씩 놓으세요. 새 자리가 열려요. 있는 곳: {room}.",
        "Letakkan dua demi dua; tempat baru terbuka. Cari di: {room}.",
        "Wkładaj je po dwa; otwierają się nowe miejsca. Gdzie są: {room}.",
        "Coloque-os dois a dois; novos lugares se abrem. Onde estão: {room}.",
        "Вставляйте по два; откроются новые места. Где искать: {room}.",
        "Ponlos de dos en dos; se abren nuevos huecos. Dónde están: {room}.",
        "Sätt i dem två åt gången; nya platser öppnas. Finns i: {room}.",
        "İkişer ikişer yerleştir; yeni yerler açılır. Bulunduğu yer: {room}.",
        "Đặt từng cặp hai; chỗ mới sẽ mở ra. Tìm chúng ở: {room}."],
    # A set whose every hole takes any of its items: each goes into the first free hole.
    "put_order": [
        "Put them in: each fills the next free place, from 1. Find them in: {room}.",
        "ضعها: كل واحد يملأ المكان الفارغ التالي بدءًا من 1. تجدها في: {room}.",
        "Sæt dem i: hver fylder den næste tomme plads, fra 1. Find dem i: {room}.",
        "Placez-les : chacun prend la place libre suivante, dès la 1. Où : {room}.",
        "Setze sie ein: jedes füllt den nächsten freien Platz, ab 1. Zu finden in: {room}.",
        "Βάλ' τα: το καθένα πιάνει την επόμενη κενή θέση, από το 1. Θα τα βρεις: {room}.",
        "Inseriscili: ognuno occupa il posto libero seguente, dall'1. Dove trovarli: {room}.",
        "入れると1から順に空いている場所に入る。ある場所：{room}。",
        "넣으면 1번부터 빈 자리에 차례로 들어가요. 있는 곳: {room}.",
        "Masukkan: setiap satu mengisi tempat kosong berikutnya, dari 1. Cari di: {room}.",
        "Wkładaj je: każdy zajmie następne wolne miejsce, od 1. Gdzie są: {room}.",
        "Coloque-os: cada um ocupa o próximo lugar livre, a partir do 1. Onde estão: {room}.",
        "Вставляйте: каждый займёт следующее свободное место, с 1. Где искать: {room}.",
        "Colócalos: cada uno ocupa el siguiente hueco libre, desde el 1. Dónde están: {room}.",
        "Sätt i dem: var och en tar nästa lediga plats, från 1. Finns i: {room}.",
        "Yerleştir: her biri 1'den başlayarak sıradaki boş yeri doldurur. Bulunduğu yer: {room}.",
        "Đặt vào: mỗi vật lấp chỗ trống kế tiếp, từ số 1. Tìm chúng ở: {room}."],
    "put_order_here": [
        "Put the items shown here: each fills the next free place, from 1.",
        "ضع الأغراض المعروضة هنا: كل واحد يملأ المكان الفارغ التالي بدءًا من 1.",
        "Sæt de viste ting her: hver fylder den næste tomme plads, fra 1.",
        "Placez ici les objets montrés : chacun prend la place libre suivante, dès la 1.",
        "Setze die gezeigten Dinge hier ein: jedes füllt den nächsten freien Platz, ab 1.",
        "Βάλε εδώ τα αντικείμενα της εικόνας: το καθένα πιάνει την επόμενη κενή θέση, από το 1.",
        "Metti qui gli oggetti mostrati: ognuno occupa il posto libero seguente, dall'1.",
        "示された物をここに置こう。1から順に空いている場所に入る。",
        "보이는 물건을 여기에 놓으세요. 1번부터 빈 자리에 차례로 들어가요.",
        "Letakkan barang yang ditunjukkan di sini: setiap satu mengisi tempat kosong berikutnya, dari 1.",
        "Umieść tu pokazane przedmioty: każdy zajmie następne wolne miejsce, od 1.",
        "Coloque aqui os itens mostrados: cada um ocupa o próximo lugar livre, a partir do 1.",
        "Поместите сюда показанные предметы: каждый займёт следующее свободное место, с 1.",
        "Pon aquí los objetos mostrados: cada uno ocupa el siguiente hueco libre, desde el 1.",
        "Sätt de visade sakerna här: var och en tar nästa lediga plats, från 1.",
        "Gösterilen eşyaları buraya koy: her biri 1'den başlayarak sıradaki boş yeri doldurur.",
        "Đặt các vật trong hình vào đây: mỗi vật lấp chỗ trống kế tiếp, từ số 1."],
    "put_here": [
        "Put the items shown here.",
        "ضع الأغراض المعروضة هنا.",
        "Sæt de viste ting her.",
        "Placez ici les objets montrés.",
        "Setze die gezeigten Dinge hier ein.",
        "Βάλε εδώ τα αντικείμενα της εικόνας.",
        "Metti qui gli oggetti mostrati.",
        "示された物をここに置こう。",
        "보이는 물건을 여기에 놓으세요.",
        "Letakkan barang yang ditunjukkan di sini.",
        "Umieść tu pokazane przedmioty.",
        "Coloque aqui os itens mostrados.",
        "Поместите сюда показанные предметы.",
        "Pon aquí los objetos mostrados.",
        "Sätt de visade sakerna här.",
        "Gösterilen eşyaları buraya koy.",
        "Đặt các vật trong hình vào đây."],
    # A lock whose code a clue close-up shows: {room} is the clue's room.
    "clue": [
        "This code is shown elsewhere. Look in: {room}.",
        "هذا الرمز معروض في مكان آخر. ابحث في: {room}.",
        "Koden vises et andet sted. Se i: {room}.",
        "Ce code est montré ailleurs. Cherchez ici : {room}.",
        "Der Code steht woanders. Sieh nach in: {room}.",
        "Ο κωδικός φαίνεται αλλού. Ψάξε: {room}.",
        "Il codice è mostrato altrove. Cerca in: {room}.",
        "この暗号は別の場所にある。探す場所：{room}。",
        "이 암호는 다른 곳에 있어요. 찾을 곳: {room}.",
        "Kod ini ditunjukkan di tempat lain. Lihat di: {room}.",
        "Ten kod jest pokazany gdzie indziej. Szukaj: {room}.",
        "Este código aparece em outro lugar. Procure em: {room}.",
        "Этот код показан в другом месте. Ищите: {room}.",
        "Este código se muestra en otro lugar. Busca en: {room}.",
        "Koden visas någon annanstans. Leta i: {room}.",
        "Bu şifre başka yerde yazılı. Bakılacak yer: {room}.",
        "Mã này có ở nơi khác. Hãy tìm ở: {room}."],
    # A press-in-order panel whose order a clue close-up shows.
    "order": [
        "The order of these stones is shown in: {room}.",
        "ترتيب هذه الأحجار معروض في: {room}.",
        "Stenenes rækkefølge vises i: {room}.",
        "L'ordre de ces pierres est montré ici : {room}.",
        "Die Reihenfolge der Steine steht in: {room}.",
        "Η σειρά των πετρών φαίνεται: {room}.",
        "L'ordine delle pietre è mostrato in: {room}.",
        "石を押す順番がある場所：{room}。",
        "돌을 누르는 순서가 있는 곳: {room}.",
        "Susunan batu ini ditunjukkan di: {room}.",
        "Kolejność kamieni pokazano tu: {room}.",
        "A ordem destas pedras aparece em: {room}.",
        "Порядок камней показан здесь: {room}.",
        "El orden de estas piedras se muestra en: {room}.",
        "Stenarnas ordning visas i: {room}.",
        "Taşların sırası şurada yazılı: {room}.",
        "Thứ tự các viên đá có ở: {room}."],
    # A lock whose code an item's view shows.
    "item": [
        "Look at the item shown up close: it holds the code.",
        "انظر إلى الغرض المعروض عن قرب: فيه الرمز.",
        "Se nærmere på den viste ting: den har koden.",
        "Regardez l'objet montré de près : il cache le code.",
        "Sieh dir das gezeigte Ding genau an: es trägt den Code.",
        "Κοίτα από κοντά το αντικείμενο: έχει τον κωδικό.",
        "Guarda da vicino l'oggetto mostrato: ha il codice.",
        "示された物をよく見よう。暗号が書いてある。",
        "보이는 물건을 자세히 보세요. 암호가 있어요.",
        "Lihat barang ini dari dekat: ia menyimpan kod.",
        "Obejrzyj z bliska pokazany przedmiot: ma kod.",
        "Olhe de perto o item mostrado: ele tem o código.",
        "Рассмотрите показанный предмет: на нём код.",
        "Mira de cerca el objeto mostrado: tiene el código.",
        "Titta närmare på den visade saken: den bär koden.",
        "Gösterilen eşyaya yakından bak: şifre onda.",
        "Hãy xem kỹ vật trong hình: nó có mã số."],
    # A lock whose code an item's view shows once another item is put on it there (a lens on a
    # carving): the card's small arrow points from the item dragged to the item looked at.
    "item_tool": [
        "Look closely at the item the small arrow points to, then drag the other onto it: the code shows.",
        "انظر عن قرب إلى الغرض الذي يشير إليه السهم الصغير، ثم اسحب الآخر إليه: يظهر الرمز.",
        "Se nærmere på den ting, den lille pil peger på, og træk så den anden hen på den: koden vises.",
        "Regardez de près l'objet que montre la petite flèche, puis faites-y glisser l'autre : le code apparaît.",
        "Sieh dir das Ding genau an, auf das der kleine Pfeil zeigt, und zieh das andere darauf: der Code erscheint.",
        "Κοίτα από κοντά το αντικείμενο που δείχνει το μικρό βέλος και σύρε πάνω του το άλλο: φαίνεται ο κωδικός.",
        "Guarda da vicino l'oggetto indicato dalla freccia piccola, poi trascinaci sopra l'altro: appare il codice.",
        "小さな矢印の先の物をよく見て、もう一つをその上にドラッグしよう。暗号が現れる。",
        "작은 화살표가 가리키는 물건을 자세히 보고 다른 물건을 그 위로 끌어 놓으세요. 암호가 나타나요.",
        "Lihat dari dekat barang yang ditunjuk anak panah kecil, kemudian seret yang lain ke atasnya: kod akan muncul.",
        "Obejrzyj z bliska przedmiot, na który wskazuje mała strzałka, i przeciągnij na niego drugi: pojawi się kod.",
        "Olhe de perto o item para o qual a seta pequena aponta e arraste o outro sobre ele: o código aparece.",
        "Рассмотрите предмет, на который указывает маленькая стрелка, и перетащите на него другой: появится код.",
        "Mira de cerca el objeto al que apunta la flecha pequeña y arrastra el otro sobre él: aparece el código.",
        "Titta närmare på saken som den lilla pilen pekar på och dra den andra till den: koden syns.",
        "Küçük okun gösterdiği eşyaya yakından bak, sonra diğerini üstüne sürükle: şifre görünür.",
        "Hãy xem kỹ vật mà mũi tên nhỏ chỉ vào, rồi kéo vật kia lên nó: mã số sẽ hiện ra."],
    # A turn board worked row by row (its card draws the rows in order).
    "turn_rows": [
        "Fix the rows in this order: the top row with the top buttons, the next with the middle ones, the last two with the bottom ones.",
        "رتّب الصفوف بهذا الترتيب: العلوي بالأزرار العليا، ثم التالي بالوسطى، ثم الأخيرين بالسفلى.",
        "Ordn rækkerne i denne rækkefølge: øverste med de øverste knapper, den næste med de midterste, de sidste to med de nederste.",
        "Remettez les rangées dans cet ordre : celle du haut avec les boutons du haut, la suivante avec ceux du milieu, les deux dernières avec ceux du bas.",
        "Ordne die Reihen in dieser Folge: die oberste mit den oberen Knöpfen, die nächste mit den mittleren, die letzten zwei mit den unteren.",
        "Φτιάξε τις σειρές με αυτή τη σειρά: την πάνω με τα πάνω κουμπιά, την επόμενη με τα μεσαία, τις δύο τελευταίες με τα κάτω.",
        "Sistema le righe in quest'ordine: quella in alto con i pulsanti in alto, la seguente con quelli centrali, le ultime due con quelli in basso.",
        "この順に列をそろえよう：上の列は上のボタンで、次は真ん中のボタンで、最後の二列は下のボタンで。",
        "이 순서로 줄을 맞추세요: 맨 위 줄은 위 버튼으로, 다음 줄은 가운데 버튼으로, 마지막 두 줄은 아래 버튼으로.",
        "Betulkan baris mengikut susunan ini: baris atas dengan butang atas, berikutnya dengan butang tengah, dua terakhir dengan butang bawah.",
        "Układaj rzędy w tej kolejności: górny górnymi przyciskami, następny środkowymi, dwa ostatnie dolnymi.",
        "Arrume as fileiras nesta ordem: a de cima com os botões de cima, a seguinte com os do meio, as duas últimas com os de baixo.",
        "Собирайте ряды по порядку: верхний верхними кнопками, следующий средними, два последних нижними.",
        "Ordena las filas en este orden: la de arriba con los botones de arriba, la siguiente con los del medio, las dos últimas con los de abajo.",
        "Ordna raderna i den här ordningen: översta med de övre knapparna, nästa med de mittersta, de två sista med de nedre.",
        "Sıraları bu düzenle yap: üst sırayı üst düğmelerle, sonrakini ortadakilerle, son ikisini alttakilerle.",
        "Xếp các hàng theo thứ tự này: hàng trên bằng các nút trên, hàng kế bằng các nút giữa, hai hàng cuối bằng các nút dưới."],
    # A lock whose code an item's view shows, the room that item is found in named.
    "item_from": [
        "Look closely at this item, found in {room}: it holds the code.",
        "انظر عن قرب إلى هذا الغرض، وتجده في {room}: فيه الرمز.",
        "Se nærmere på denne ting fra {room}: den har koden.",
        "Regardez de près cet objet, trouvé ici : {room}. Il cache le code.",
        "Sieh dir dieses Ding aus {room} genau an: es trägt den Code.",
        "Κοίτα από κοντά αυτό το αντικείμενο από: {room}. Έχει τον κωδικό.",
        "Guarda da vicino questo oggetto, trovato qui: {room}. Ha il codice.",
        "{room}で見つかるこの物をよく見よう。暗号が書いてある。",
        "{room}에서 찾는 이 물건을 자세히 보세요. 암호가 있어요.",
        "Lihat dari dekat barang ini dari {room}: ia menyimpan kod.",
        "Obejrzyj z bliska ten przedmiot z miejsca: {room}. Ma kod.",
        "Olhe de perto este item, achado em: {room}. Ele tem o código.",
        "Рассмотрите этот предмет, он отсюда: {room}. На нём код.",
        "Mira de cerca este objeto, hallado en: {room}. Tiene el código.",
        "Titta närmare på den här saken från {room}: den bär koden.",
        "Şuradan bu eşyaya yakından bak: {room}. Şifre onda.",
        "Hãy xem kỹ vật này, có ở {room}: nó có mã số."],
    # A lock or panel that opens on its code alone: the card's picture is the code (drawn apart
    # from the words, so a right-to-left line never turns its order round).
    "code": [
        "No clue shows this code: enter the one above.",
        "لا دليل يُظهر هذا الرمز: أدخل الرمز أعلاه.",
        "Intet spor viser koden: indtast den ovenfor.",
        "Aucun indice ne montre ce code : entrez celui ci-dessus.",
        "Kein Hinweis zeigt diesen Code: gib den oben ein.",
        "Κανένα στοιχείο δεν δείχνει τον κωδικό: βάλε αυτόν από πάνω.",
        "Nessun indizio mostra il codice: inserisci quello sopra.",
        "この暗号の手がかりはない。上の暗号を入力しよう。",
        "이 암호의 단서는 없어요. 위의 암호를 입력하세요.",
        "Tiada petunjuk untuk kod ini: masukkan kod di atas.",
        "Żadna wskazówka nie pokazuje kodu: wpisz ten powyżej.",
        "Nenhuma pista mostra este código: digite o de cima.",
        "Этот код нигде не показан: введите код выше.",
        "Ninguna pista muestra este código: introduce el de arriba.",
        "Ingen ledtråd visar koden: ange den ovanför.",
        "Bu şifre hiçbir yerde yazmıyor: yukarıdakini gir.",
        "Không có gợi ý nào cho mã này: hãy nhập mã ở trên."],
    # A board with a goal toggle on it.
    "goal": [
        "Tap the goal button on the board to see its goal.",
        "اضغط زر الهدف على اللوحة لترى هدفها.",
        "Tryk på målknappen på brættet for at se målet.",
        "Touchez le bouton du but sur le plateau pour le voir.",
        "Tippe auf den Zielknopf des Bretts, um das Ziel zu sehen.",
        "Πάτα το κουμπί στόχου στο ταμπλό για να τον δεις.",
        "Tocca il pulsante obiettivo sul tavoliere per vederlo.",
        "盤のゴールボタンを押すと完成形が見える。",
        "판의 목표 버튼을 누르면 목표가 보여요.",
        "Ketik butang sasaran pada papan untuk melihatnya.",
        "Dotknij przycisku celu na planszy, by go zobaczyć.",
        "Toque no botão do objetivo no tabuleiro para vê-lo.",
        "Нажмите кнопку цели на доске, чтобы увидеть её.",
        "Toca el botón de meta del tablero para verla.",
        "Tryck på målknappen på brädet för att se målet.",
        "Hedefi görmek için tahtadaki hedef düğmesine dokun.",
        "Chạm nút mục tiêu trên bàn để xem mục tiêu."],
    # A board without one: its rule, by its kind.
    "board": [
        "Bring every piece of this board to its place. Stuck? The video button shows how.",
        "ضع كل قطعة في هذه اللوحة في مكانها. عالق؟ زر الفيديو يريك الطريقة.",
        "Bring hver brik på brættet på plads. Sidder du fast? Videoknappen viser hvordan.",
        "Mettez chaque pièce du plateau à sa place. Bloqué ? Le bouton vidéo montre comment.",
        "Bring jedes Teil des Bretts an seinen Platz. Fest? Der Videoknopf zeigt es.",
        "Βάλε κάθε κομμάτι στη θέση του. Κόλλησες; Το κουμπί βίντεο δείχνει πώς.",
        "Porta ogni pezzo al suo posto. Bloccato? Il pulsante video mostra come.",
        "盤の駒をすべて正しい場所へ。困ったら動画ボタンで解き方が見られる。",
        "판의 모든 조각을 제자리로. 막히면 영상 버튼이 방법을 보여줘요.",
        "Letakkan setiap kepingan di tempatnya. Buntu? Butang video menunjukkan caranya.",
        "Ustaw każdy element planszy na miejscu. Utknąłeś? Przycisk wideo pokaże jak.",
        "Leve cada peça do tabuleiro ao seu lugar. Travou? O botão de vídeo mostra como.",
        "Поставьте каждую часть доски на место. Застряли? Кнопка видео покажет как.",
        "Lleva cada pieza del tablero a su sitio. ¿Atascado? El botón de vídeo lo muestra.",
        "Flytta varje bit på brädet till sin plats. Fast? Videoknappen visar hur.",
        "Tahtadaki her parçayı yerine koy. Takıldın mı? Video düğmesi yolu gösterir.",
        "Đưa mọi mảnh về đúng chỗ. Bí? Nút video chỉ cách làm."],
    # A gate that opens once a puzzle elsewhere is solved: {room} is that puzzle's room.
    "gate": [
        "This opens once a puzzle is solved in: {room}.",
        "يُفتح هذا بعد حل لغز في: {room}.",
        "Den åbner, når en gåde er løst i: {room}.",
        "Ceci s'ouvre quand une énigme est résolue ici : {room}.",
        "Das öffnet sich, wenn ein Rätsel gelöst ist in: {room}.",
        "Ανοίγει όταν λυθεί ένας γρίφος: {room}.",
        "Si apre quando un enigma è risolto in: {room}.",
        "ここは別の謎を解くと開く。謎の場所：{room}。",
        "다른 퍼즐을 풀면 열려요. 퍼즐이 있는 곳: {room}.",
        "Ini terbuka apabila teka-teki diselesaikan di: {room}.",
        "Otworzy się po rozwiązaniu zagadki tutaj: {room}.",
        "Isto abre quando um enigma é resolvido em: {room}.",
        "Откроется, когда решена загадка здесь: {room}.",
        "Se abre al resolver un enigma en: {room}.",
        "Den öppnas när en gåta är löst i: {room}.",
        "Şuradaki bulmaca çözülünce açılır: {room}.",
        "Nó mở khi giải xong câu đố ở: {room}."],
    # A gate whose puzzle is a board reached from the gate's own close-up.
    "gate_beside": [
        "Tap the board beside it and solve it: then this opens.",
        "المس اللوحة التي بجانبه وحلّها، فيُفتح هذا.",
        "Tryk på brættet ved siden af og løs det: så åbner den.",
        "Touchez le plateau à côté et résolvez-le : ceci s'ouvre alors.",
        "Tippe das Brett daneben an und löse es: dann öffnet es sich.",
        "Άγγιξε το ταμπλό δίπλα και λύσ' το: τότε ανοίγει.",
        "Tocca il tavoliere accanto e risolvilo: allora si apre.",
        "横の盤をタップして解こう。するとここが開く。",
        "옆의 판을 눌러 풀어 보세요. 그러면 열려요.",
        "Sentuh papan di sebelahnya dan selesaikan: ini pun terbuka.",
        "Dotknij planszy obok i rozwiąż ją: wtedy to się otworzy.",
        "Toque no tabuleiro ao lado e resolva-o: então isto abre.",
        "Коснитесь доски рядом и решите её: тогда это откроется.",
        "Toca el tablero de al lado y resuélvelo: entonces esto se abre.",
        "Tryck på brädet bredvid och lös det: då öppnas den.",
        "Yanındaki tahtaya dokun ve çöz: o zaman bu açılır.",
        "Chạm vào bàn bên cạnh và giải nó: khi đó cái này sẽ mở."],
    # The same where the puzzle lies in no room (an item's own view).
    "gate_here": [
        "This opens once the puzzle it holds is solved.",
        "يُفتح هذا بعد حل اللغز الذي فيه.",
        "Den åbner, når gåden i den er løst.",
        "Ceci s'ouvre quand l'énigme qu'il contient est résolue.",
        "Das öffnet sich, wenn sein Rätsel gelöst ist.",
        "Ανοίγει όταν λυθεί ο γρίφος που κρύβει.",
        "Si apre quando l'enigma che contiene è risolto.",
        "中の謎を解くと開く。",
        "안에 있는 퍼즐을 풀면 열려요.",
        "Ini terbuka apabila teka-tekinya diselesaikan.",
        "Otworzy się po rozwiązaniu jego zagadki.",
        "Isto abre quando o enigma que ele guarda é resolvido.",
        "Откроется, когда решена его загадка.",
        "Se abre al resolver el enigma que guarda.",
        "Den öppnas när gåtan i den är löst.",
        "İçindeki bulmaca çözülünce açılır.",
        "Nó mở khi giải xong câu đố bên trong."],
    # An item lying here.
    "take": [
        "Take the item shown: it is needed elsewhere.",
        "خذ الغرض المعروض: ستحتاجه في مكان آخر.",
        "Tag den viste ting: den skal bruges et andet sted.",
        "Prenez l'objet montré : il servira ailleurs.",
        "Nimm das gezeigte Ding: es wird woanders gebraucht.",
        "Πάρε το αντικείμενο: θα χρειαστεί αλλού.",
        "Prendi l'oggetto mostrato: servirà altrove.",
        "示された物を取ろう。別の場所で使う。",
        "보이는 물건을 가져가세요. 다른 곳에 필요해요.",
        "Ambil barang ini: ia diperlukan di tempat lain.",
        "Weź pokazany przedmiot: przyda się gdzie indziej.",
        "Pegue o item mostrado: ele será usado em outro lugar.",
        "Возьмите показанный предмет: он нужен в другом месте.",
        "Coge el objeto mostrado: lo necesitarás en otro sitio.",
        "Ta den visade saken: den behövs någon annanstans.",
        "Gösterilen eşyayı al: başka yerde lazım olacak.",
        "Lấy vật trong hình: nó cần ở nơi khác."],
    # A lock whose code is shown where the tables do not say.
    "find": [
        "Its code is shown somewhere nearby. Start in: {room}.",
        "رمزه معروض في مكان قريب. ابدأ من: {room}.",
        "Koden vises et sted i nærheden. Start i: {room}.",
        "Son code est montré non loin. Commencez ici : {room}.",
        "Sein Code steht irgendwo in der Nähe. Fang an in: {room}.",
        "Ο κωδικός του φαίνεται κάπου κοντά. Ξεκίνα από: {room}.",
        "Il suo codice è mostrato qui vicino. Inizia da: {room}.",
        "暗号は近くのどこかにある。まずはここ：{room}。",
        "암호는 근처 어딘가에 있어요. 시작할 곳: {room}.",
        "Kodnya ditunjukkan di suatu tempat berdekatan. Mulakan di: {room}.",
        "Jego kod jest pokazany gdzieś blisko. Zacznij tu: {room}.",
        "O código aparece em algum lugar perto. Comece em: {room}.",
        "Его код показан где-то рядом. Начните здесь: {room}.",
        "Su código se muestra cerca. Empieza en: {room}.",
        "Koden visas någonstans i närheten. Börja i: {room}.",
        "Şifresi yakınlarda bir yerde yazılı. Şuradan başla: {room}.",
        "Mã của nó ở đâu đó gần đây. Bắt đầu ở: {room}."],
    # Anything else where no room holds it (an item's own view).
    "look_here": [
        "Look closely: tap every part of it.",
        "انظر عن قرب: المس كل جزء منه.",
        "Se nøje efter: tryk på hver del af den.",
        "Regardez de près : touchez chaque partie.",
        "Sieh genau hin: tippe auf jeden Teil.",
        "Κοίτα προσεκτικά: πάτα κάθε σημείο του.",
        "Guarda bene: tocca ogni sua parte.",
        "よく見て、あちこち触ってみよう。",
        "자세히 보고 모든 부분을 눌러 보세요.",
        "Lihat betul-betul: ketik setiap bahagiannya.",
        "Przyjrzyj się: dotknij każdej części.",
        "Olhe com atenção: toque em cada parte.",
        "Присмотритесь: нажмите на каждую часть.",
        "Mira con atención: toca cada parte.",
        "Titta noga: tryck på varje del.",
        "Dikkatle bak: her parçasına dokun.",
        "Nhìn kỹ: chạm vào từng phần của nó."],
    # Anything else: what this needs lies in a room.
    "look": [
        "Look around for what opens this. Start in: {room}.",
        "ابحث حولك عما يفتح هذا. ابدأ من: {room}.",
        "Se dig om efter det, der åbner den. Start i: {room}.",
        "Cherchez ce qui ouvre ceci. Commencez ici : {room}.",
        "Such, was das öffnet. Fang an in: {room}.",
        "Ψάξε τι το ανοίγει. Ξεκίνα από: {room}.",
        "Cerca ciò che lo apre. Inizia da: {room}.",
        "これを開ける物を探そう。まずはここ：{room}。",
        "이것을 여는 것을 찾으세요. 시작할 곳: {room}.",
        "Cari apa yang membukanya. Mulakan di: {room}.",
        "Poszukaj, co to otwiera. Zacznij tu: {room}.",
        "Procure o que abre isto. Comece em: {room}.",
        "Ищите, что это открывает. Начните здесь: {room}.",
        "Busca lo que abre esto. Empieza en: {room}.",
        "Leta efter det som öppnar den. Börja i: {room}.",
        "Bunu açanı ara. Şuradan başla: {room}.",
        "Tìm thứ mở được nó. Bắt đầu ở: {room}."],
}


# Between two rooms' names in a list, by language.
# A door a lock or a press opens, as it opens: {room} the room it leads to. Seen already open on the
# way back from the lock, it read as opened by nothing.
DOOR_OPENS = ["The door to {room} opens.", "ينفتح الباب المؤدي إلى {room}.", "Døren til {room} åbner sig.",
              "La porte vers {room} s'ouvre.", "Die Tür zu {room} öffnet sich.", "Η πόρτα προς: {room} ανοίγει.",
              "La porta verso {room} si apre.", "{room}への扉が開く。", "{room}(으)로 가는 문이 열려요.",
              "Pintu ke {room} terbuka.", "Drzwi do miejsca: {room} otwierają się.", "A porta para {room} se abre.",
              "Дверь сюда открывается: {room}.", "La puerta hacia {room} se abre.", "Dörren till {room} öppnas.",
              "Şuraya giden kapı açılıyor: {room}.", "Cánh cửa tới {room} mở ra."]


def door_opens(room):
    """The 17 texts of DOOR_OPENS for the room numbered `room`."""
    return [t.format(room=n.format(room)) for t, n in zip(DOOR_OPENS, ROOM)]


ROOM_JOIN = [", ", "، ", ", ", ", ", ", ", ", ", ", ", "、", ", ", ", ", ", ", ", ", ", ", ", ", ", ", ", ", ", "]


def hint_words(kind, room=None):
    """A hint's 17 texts: the template of `kind` with the room's name (its scene's number) written in;
    several rooms (a list) are named one after another."""
    rooms = room if isinstance(room, (list, tuple)) else [] if room is None else [room]
    return [t.format(room=j.join(r.format(n) for n in rooms)) for t, r, j in zip(HINT_WORDS[kind], ROOM, ROOM_JOIN)]


# A lock or pad not ready yet, saying where its clue is: in a room ("clue"), or in the view of an
# item found in a room ("item", "again"), which the sign draws beside its words (level_art.sign_item):
# "this item" is that one; {room} as hint_words writes it.
UNARMED_WORDS = {
    "clue": ["Not ready: its clue is in {room}.", "غير جاهز: دليله في {room}.", "Ikke klar: ledetråden er i {room}.",
             "Pas prêt : son indice se trouve ici : {room}.", "Noch nicht bereit: der Hinweis ist in {room}.",
             "Δεν είναι έτοιμο: το στοιχείο του είναι εδώ: {room}.", "Non è pronto: l'indizio è qui: {room}.",
             "まだ使えない：手がかりは {room} に。", "아직 안 됩니다: 단서는 {room}에 있어요.",
             "Belum sedia: petunjuknya di {room}.", "Jeszcze nie: wskazówka jest w: {room}.",
             "Ainda não: a pista está em: {room}.", "Пока нельзя: подсказка здесь: {room}.",
             "Aún no: su pista está en: {room}.", "Inte redo: ledtråden finns i {room}.",
             "Henüz değil: ipucu şurada: {room}.", "Chưa được: manh mối ở {room}."],
    "item": ["Not ready: look at this item from {room}.", "غير جاهز: انظر إلى هذا الغرض من {room}.",
             "Ikke klar: se på denne ting fra {room}.", "Pas prêt : regardez cet objet de {room}.",
             "Noch nicht bereit: sieh dir dieses Ding aus {room} an.",
             "Δεν είναι έτοιμο: κοίτα αυτό το αντικείμενο από: {room}.",
             "Non è pronto: guarda questo oggetto da {room}.", "まだ使えない：{room}のこの物を見よう。",
             "아직 안 됩니다: {room}의 이 물건을 살펴보세요.", "Belum sedia: lihat barang ini dari {room}.",
             "Jeszcze nie: obejrzyj ten przedmiot z miejsca: {room}.", "Ainda não: olhe este item de: {room}.",
             "Пока нельзя: осмотрите этот предмет отсюда: {room}.", "Aún no: mira este objeto de: {room}.",
             "Inte redo: titta på den här saken från {room}.", "Henüz değil: şuradan bu eşyaya bak: {room}.",
             "Chưa được: hãy xem vật này từ {room}."],
    # "item" on a lock in the very room the item is found in: "from Room 1", read there, sounded
    # like a fault.
    "itemhere": ["Not ready: look at this item, found in this room.",
                 "غير جاهز: انظر إلى هذا الغرض الموجود في هذه الغرفة.",
                 "Ikke klar: se på denne ting, som findes i dette rum.",
                 "Pas prêt : regardez cet objet, trouvé dans cette salle.",
                 "Noch nicht bereit: sieh dir dieses Ding an, zu finden in diesem Raum.",
                 "Δεν είναι έτοιμο: κοίτα αυτό το αντικείμενο, που βρίσκεται σε αυτόν τον χώρο.",
                 "Non è pronto: guarda questo oggetto, che si trova in questa sala.",
                 "まだ使えない：この部屋で見つかるこの物を見よう。",
                 "아직 안 됩니다: 이 방에서 찾는 이 물건을 살펴보세요.",
                 "Belum sedia: lihat barang ini, yang ada di bilik ini.",
                 "Jeszcze nie: obejrzyj ten przedmiot, który leży w tej sali.",
                 "Ainda não: olhe este item, que fica nesta sala.",
                 "Пока нельзя: осмотрите этот предмет, он находится в этом зале.",
                 "Aún no: mira este objeto, que se encuentra en esta sala.",
                 "Inte redo: titta på den här saken, som finns i det här rummet.",
                 "Henüz değil: bu odada bulunan bu eşyaya bak.",
                 "Chưa được: hãy xem vật này, tìm thấy trong phòng này."],
    # A place that takes one item, at a tap on it or a drop of another: the item drawn beside the
    # words, {room} where it is found.
    "takes": ["It takes this item. Find it in: {room}.", "يأخذ هذا الغرض. تجده في: {room}.",
              "Den tager denne ting. Find den i: {room}.", "Il prend cet objet. Où le trouver : {room}.",
              "Hier gehört dieses Ding hin. Zu finden in: {room}.",
              "Εδώ μπαίνει αυτό το αντικείμενο. Θα το βρεις: {room}.",
              "Qui va questo oggetto. Dove trovarlo: {room}.", "この物をここに置こう。ある場所：{room}。",
              "이 물건을 여기에 놓으세요. 있는 곳: {room}.", "Letakkan barang ini di sini. Cari di: {room}.",
              "Tu pasuje ten przedmiot. Gdzie jest: {room}.", "Aqui vai este item. Onde está: {room}.",
              "Сюда нужен этот предмет. Где искать: {room}.", "Aquí va este objeto. Dónde está: {room}.",
              "Den här saken ska hit. Finns i: {room}.", "Buraya bu eşya girer. Bulunduğu yer: {room}.",
              "Vật này đặt vào đây. Tìm nó ở: {room}."],
    # A place that takes several items, drawn side by side beside the words: {room}, the rooms
    # they are found in.
    "takesall": ["It takes these items. Find them in: {room}.", "يأخذ هذه الأغراض. تجدها في: {room}.",
                 "Den tager disse ting. Find dem i: {room}.", "Il prend ces objets. Où les trouver : {room}.",
                 "Hier gehören diese Dinge hin. Zu finden in: {room}.",
                 "Εδώ μπαίνουν αυτά τα αντικείμενα. Θα τα βρεις: {room}.",
                 "Qui vanno questi oggetti. Dove trovarli: {room}.", "これらの物をここに置こう。ある場所：{room}。",
                 "이 물건들을 여기에 놓으세요. 있는 곳: {room}.", "Letakkan barang-barang ini di sini. Cari di: {room}.",
                 "Tu pasują te przedmioty. Gdzie są: {room}.", "Aqui vão estes itens. Onde estão: {room}.",
                 "Сюда нужны эти предметы. Где искать: {room}.", "Aquí van estos objetos. Dónde están: {room}.",
                 "De här sakerna ska hit. Finns i: {room}.", "Buraya bu eşyalar girer. Bulundukları yer: {room}.",
                 "Những vật này đặt vào đây. Tìm chúng ở: {room}."],
    # The same, for an item the player may not have found yet: "look at this item" read as one
    # already held (level_art.find_wait).
    "find": ["Not ready: find this item in {room}, then look at it.", "غير جاهز: جد هذا الغرض في {room}، ثم انظر إليه.",
             "Ikke klar: find denne ting i {room}, og se så på den.",
             "Pas prêt : trouvez cet objet de {room}, puis regardez-le.",
             "Noch nicht bereit: finde dieses Ding aus {room} und sieh es dir an.",
             "Δεν είναι έτοιμο: βρες αυτό το αντικείμενο από: {room} και κοίτα το.",
             "Non è pronto: trova questo oggetto qui: {room}, poi guardalo.", "まだ使えない：{room}でこの物を見つけて、よく見よう。",
             "아직 안 됩니다: {room}에서 이 물건을 찾아 살펴보세요.", "Belum sedia: cari barang ini di {room}, kemudian lihat barang itu.",
             "Jeszcze nie: znajdź ten przedmiot w miejscu: {room} i obejrzyj go.",
             "Ainda não: encontre este item em: {room} e olhe-o.",
             "Пока нельзя: найдите этот предмет здесь: {room} и осмотрите его.",
             "Aún no: encuentra este objeto en: {room} y míralo.",
             "Inte redo: hitta den här saken i {room} och titta på den.",
             "Henüz değil: bu eşyayı şurada bul: {room} ve ona bak.", "Chưa được: hãy tìm vật này ở {room} rồi xem nó."],
    # A lock whose code shows in an item's view once another item is dragged onto it there.
    "tool": ["Not ready: look at an item from {room}, then drag another onto it.",
             "غير جاهز: انظر إلى غرض من {room}، ثم اسحب غرضًا آخر إليه.",
             "Ikke klar: se på en ting fra {room}, og træk så en anden hen på den.",
             "Pas prêt : regardez un objet de {room}, puis faites-y glisser un autre.",
             "Noch nicht bereit: sieh dir ein Ding aus {room} an und zieh ein anderes darauf.",
             "Δεν είναι έτοιμο: κοίτα ένα αντικείμενο από: {room} και σύρε πάνω του άλλο.",
             "Non è pronto: guarda un oggetto da {room}, poi trascinaci sopra un altro.",
             "まだ使えない：{room}の物を見て、別の物をその上にドラッグしよう。",
             "아직 안 됩니다: {room}의 물건을 살펴보고 다른 물건을 그 위로 끌어 놓으세요.",
             "Belum sedia: lihat barang dari {room}, kemudian seret barang lain ke atasnya.",
             "Jeszcze nie: obejrzyj przedmiot z miejsca: {room} i przeciągnij na niego inny.",
             "Ainda não: olhe um item de: {room} e arraste outro sobre ele.",
             "Пока нельзя: осмотрите предмет отсюда: {room} и перетащите на него другой.",
             "Aún no: mira un objeto de: {room} y arrastra otro sobre él.",
             "Inte redo: titta på en sak från {room} och dra en annan till den.",
             "Henüz değil: şuradan bir eşyaya bak: {room}, sonra üstüne başka birini sürükle.",
             "Chưa được: hãy xem một vật từ {room}, rồi kéo vật khác lên nó."],
    # A clip that only shows a state reached at another close-up: where that was done.
    "opened": ["Opened from {room}.", "فُتح من {room}.", "Åbnet fra {room}.", "Ouvert depuis : {room}.",
               "Geöffnet von {room} aus.", "Άνοιξε από: {room}.", "Aperto da: {room}.", "{room}で開いた。",
               "{room}에서 열렸어요.", "Dibuka dari {room}.", "Otwarte z miejsca: {room}.",
               "Aberto a partir de: {room}.", "Открыто отсюда: {room}.", "Abierto desde: {room}.",
               "Öppnad från {room}.", "Şuradan açıldı: {room}.", "Đã mở từ {room}."],
    # A place that opens once a board in a room is filled with the items it takes (the sign draws
    # the one that goes first).
    "board": ["Not ready: first fill the board in {room}.", "غير جاهز: املأ اللوح في {room} أولًا.",
              "Ikke klar: fyld først brættet i {room}.", "Pas prêt : remplissez d'abord le tableau ici : {room}.",
              "Noch nicht bereit: fülle zuerst die Tafel in {room}.",
              "Δεν είναι έτοιμο: γέμισε πρώτα τον πίνακα εδώ: {room}.",
              "Non è pronto: prima riempi la tavola qui: {room}.", "まだ使えない：まず{room}の板を埋めよう。",
              "아직 안 됩니다: 먼저 {room}의 판을 채우세요.", "Belum sedia: isi papan di {room} dahulu.",
              "Jeszcze nie: najpierw wypełnij tablicę w miejscu: {room}.",
              "Ainda não: primeiro preencha o painel em: {room}.",
              "Пока нельзя: сначала заполните доску здесь: {room}.", "Aún no: primero llena el tablero en: {room}.",
              "Inte redo: fyll först brädet i {room}.", "Henüz değil: önce şuradaki tahtayı doldur: {room}.",
              "Chưa được: hãy lấp đầy tấm bảng ở {room} trước."],
    # "board" on a place in the very room the board is in: "in Room 6", read in Room 6, sent the
    # player looking for another board.
    "boardhere": ["Not ready: first fill the board in this room.", "غير جاهز: املأ اللوح في هذه الغرفة أولًا.",
                  "Ikke klar: fyld først brættet i dette rum.",
                  "Pas prêt : remplissez d'abord le tableau de cette salle.",
                  "Noch nicht bereit: fülle zuerst die Tafel in diesem Raum.",
                  "Δεν είναι έτοιμο: γέμισε πρώτα τον πίνακα σε αυτόν τον χώρο.",
                  "Non è pronto: prima riempi la tavola in questa sala.", "まだ使えない：まずこの部屋の板を埋めよう。",
                  "아직 안 됩니다: 먼저 이 방의 판을 채우세요.", "Belum sedia: isi papan di bilik ini dahulu.",
                  "Jeszcze nie: najpierw wypełnij tablicę w tej sali.",
                  "Ainda não: primeiro preencha o painel desta sala.",
                  "Пока нельзя: сначала заполните доску в этой комнате.",
                  "Aún no: primero llena el tablero de esta sala.",
                  "Inte redo: fyll först brädet i det här rummet.", "Henüz değil: önce bu odadaki tahtayı doldur.",
                  "Chưa được: hãy lấp đầy tấm bảng trong phòng này trước."],
    # A board that opens once the items drawn beside the sign are set in their slots in a room: "fill
    # the board" read as the board tapped, not the slots under it.
    "slots": ["Not ready: first set these items in their slots in {room}.",
              "غير جاهز: ضع هذه الأشياء في أماكنها في {room} أولًا.",
              "Ikke klar: sæt først disse ting i deres huller i {room}.",
              "Pas prêt : placez d'abord ces objets dans leurs emplacements ici : {room}.",
              "Noch nicht bereit: setze zuerst diese Dinge in ihre Fassungen in {room}.",
              "Δεν είναι έτοιμο: βάλε πρώτα αυτά τα αντικείμενα στις θέσεις τους εδώ: {room}.",
              "Non è pronto: prima metti questi oggetti nei loro alloggi qui: {room}.",
              "まだ使えない：まず{room}でこれらを穴にはめよう。",
              "아직 안 됩니다: 먼저 {room}에서 이 물건들을 자리에 끼우세요.",
              "Belum sedia: letakkan barang-barang ini di tempatnya di {room} dahulu.",
              "Jeszcze nie: najpierw włóż te przedmioty w ich gniazda w miejscu: {room}.",
              "Ainda não: primeiro encaixe estes itens nos seus lugares em: {room}.",
              "Пока нельзя: сначала вставьте эти предметы в их гнёзда здесь: {room}.",
              "Aún no: primero pon estos objetos en sus huecos en: {room}.",
              "Inte redo: sätt först de här sakerna i sina hål i {room}.",
              "Henüz değil: önce bu eşyaları şuradaki yuvalarına koy: {room}.",
              "Chưa được: hãy đặt các vật này vào chỗ của chúng ở {room} trước."],
    # A place that opens once a puzzle in a room is solved (a chest waiting for the board on it).
    "puzzle": ["Not ready: first solve the puzzle in {room}.", "غير جاهز: حُلّ اللغز في {room} أولًا.",
               "Ikke klar: løs først gåden i {room}.", "Pas prêt : résolvez d'abord l'énigme ici : {room}.",
               "Noch nicht bereit: löse zuerst das Rätsel in {room}.",
               "Δεν είναι έτοιμο: λύσε πρώτα τον γρίφο εδώ: {room}.",
               "Non è pronto: prima risolvi l'enigma qui: {room}.", "まだ使えない：まず{room}の謎を解こう。",
               "아직 안 됩니다: 먼저 {room}의 퍼즐을 푸세요.", "Belum sedia: selesaikan teka-teki di {room} dahulu.",
               "Jeszcze nie: najpierw rozwiąż zagadkę w miejscu: {room}.",
               "Ainda não: primeiro resolva o enigma em: {room}.",
               "Пока нельзя: сначала решите головоломку здесь: {room}.",
               "Aún no: primero resuelve el acertijo en: {room}.",
               "Inte redo: lös först gåtan i {room}.", "Henüz değil: önce şuradaki bulmacayı çöz: {room}.",
               "Chưa được: hãy giải câu đố ở {room} trước."],
    # An item whose view shows the clue once every piece of its set is found: {room} the rooms the
    # pieces are found in. "Look at this item" alone sent a player who had looked at it, the set
    # unfinished, back to it.
    "set": ["Not ready: find every piece of this item's set ({room}), then look at it.",
            "غير جاهز: جد كل قطع مجموعة هذا الغرض ({room})، ثم انظر إليه.",
            "Ikke klar: find alle dele af denne tings sæt ({room}), og se så på den.",
            "Pas prêt : trouvez chaque pièce de l'ensemble de cet objet ({room}), puis regardez-le.",
            "Noch nicht bereit: finde jedes Stück des Satzes dieses Dings ({room}) und sieh es dir dann an.",
            "Δεν είναι έτοιμο: βρες κάθε κομμάτι του σετ αυτού του αντικειμένου ({room}) και μετά κοίτα το.",
            "Non è pronto: trova ogni pezzo del set di questo oggetto ({room}), poi guardalo.",
            "まだ使えない：この物のセットのかけらを全部見つけて（{room}）、それから見よう。",
            "아직 안 됩니다: 이 물건 세트의 조각을 모두 찾고({room}) 살펴보세요.",
            "Belum sedia: cari setiap kepingan set barang ini ({room}), kemudian lihat barang itu.",
            "Jeszcze nie: znajdź każdy element kompletu tego przedmiotu ({room}), potem go obejrzyj.",
            "Ainda não: encontre cada peça do conjunto deste item ({room}) e depois olhe-o.",
            "Пока нельзя: найдите все части набора этого предмета ({room}), затем осмотрите его.",
            "Aún no: encuentra cada pieza del juego de este objeto ({room}) y luego míralo.",
            "Inte redo: hitta varje del av den här sakens sats ({room}) och titta sedan på den.",
            "Henüz değil: bu eşyanın takımının her parçasını bul ({room}), sonra ona bak.",
            "Chưa được: hãy tìm mọi mảnh của bộ của vật này ({room}), rồi xem nó."],
    # An item whose view gives the clue only at a tap there (a paper that opens, a second tap armed
    # later): the player may not hold it yet, or may have looked and left it shut, so the sign says
    # both steps, never "again", which read as an item already found.
    "again": ["Not ready: find this item in {room}, then look at it and tap it.",
              "غير جاهز: جد هذا الغرض في {room}، ثم انظر إليه وانقر عليه.",
              "Ikke klar: find denne ting i {room}, se så på den og tryk på den.",
              "Pas prêt : trouvez cet objet de {room}, puis regardez-le et touchez-le.",
              "Noch nicht bereit: finde dieses Ding aus {room}, sieh es dir an und tippe darauf.",
              "Δεν είναι έτοιμο: βρες αυτό το αντικείμενο από: {room}, κοίτα το και πάτησέ το.",
              "Non è pronto: trova questo oggetto qui: {room}, poi guardalo e toccalo.",
              "まだ使えない：{room}でこの物を見つけて、よく見てタップしよう。",
              "아직 안 됩니다: {room}에서 이 물건을 찾아 살펴보고 눌러 보세요.",
              "Belum sedia: cari barang ini di {room}, kemudian lihat dan ketiknya.",
              "Jeszcze nie: znajdź ten przedmiot w miejscu: {room}, obejrzyj go i dotknij.",
              "Ainda não: encontre este item em: {room}, olhe-o e toque nele.",
              "Пока нельзя: найдите этот предмет здесь: {room}, осмотрите его и коснитесь.",
              "Aún no: encuentra este objeto en: {room}, míralo y tócalo.",
              "Inte redo: hitta den här saken i {room}, titta på den och tryck på den.",
              "Henüz değil: bu eşyayı şurada bul: {room}, ona bak ve dokun.",
              "Chưa được: hãy tìm vật này ở {room}, xem nó và chạm vào nó."],
    # A board that sleeps until such an item's view is tapped: "again" alone read, beside the
    # board's goal card already drawn, as a board that would not move for no reason.
    "wakes": ["Not ready: the board wakes once you find this item in {room}, look at it and tap it.",
              "غير جاهز: تستيقظ اللوحة عندما تجد هذا الغرض في {room} وتنظر إليه وتنقر عليه.",
              "Ikke klar: brættet vågner, når du finder denne ting i {room}, ser på den og trykker på den.",
              "Pas prêt : le plateau s'éveille quand vous trouvez cet objet de {room}, le regardez et le touchez.",
              "Noch nicht bereit: das Brett erwacht, wenn du dieses Ding aus {room} findest, ansiehst und antippst.",
              "Δεν είναι έτοιμο: ο πίνακας ξυπνά όταν βρεις αυτό το αντικείμενο από: {room}, το κοιτάξεις και "
              "το πατήσεις.",
              "Non è pronto: la tavola si sveglia quando trovi questo oggetto qui: {room}, lo guardi e lo tocchi.",
              "まだ使えない：{room}でこの物を見つけて、よく見てタップすると盤が目覚める。",
              "아직 안 됩니다: {room}에서 이 물건을 찾아 살펴보고 누르면 판이 깨어나요.",
              "Belum sedia: papan ini bangun apabila anda cari barang ini di {room}, lihat dan ketiknya.",
              "Jeszcze nie: plansza budzi się, gdy znajdziesz ten przedmiot w miejscu: {room}, obejrzysz go i "
              "dotkniesz.",
              "Ainda não: o tabuleiro acorda quando encontrar este item em: {room}, o olhar e tocar nele.",
              "Пока нельзя: поле проснётся, когда вы найдёте этот предмет здесь: {room}, осмотрите его и "
              "коснётесь.",
              "Aún no: el tablero despierta cuando encuentres este objeto en: {room}, lo mires y lo toques.",
              "Inte redo: brädet vaknar när du hittar den här saken i {room}, tittar på den och trycker på den.",
              "Henüz değil: bu eşyayı şurada bulup ({room}) ona bakınca ve dokununca tahta uyanır.",
              "Chưa được: bàn cờ thức dậy khi bạn tìm thấy vật này ở {room}, xem nó và chạm vào nó."],
    # An item whose view turns to a second page later, the clue on that page (a book whose first
    # page's code opens a lock, the page turning only then): "find this item" sent a player who
    # had read the first page to look for what they held.
    "nextpage": ["Not ready: this item from {room} has a second page: look at it again and turn the page.",
                 "غير جاهز: لهذا الغرض من {room} صفحة ثانية: انظر إليه مجددًا واقلب الصفحة.",
                 "Ikke klar: denne ting fra {room} har en side mere: se på den igen og vend siden.",
                 "Pas prêt : cet objet de {room} a une deuxième page : regardez-le encore et tournez la page.",
                 "Noch nicht bereit: dieses Ding aus {room} hat eine zweite Seite: sieh es erneut an und blättere um.",
                 "Δεν είναι έτοιμο: αυτό το αντικείμενο από: {room} έχει δεύτερη σελίδα: κοίτα το ξανά και γύρισε τη σελίδα.",
                 "Non è pronto: questo oggetto da: {room} ha una seconda pagina: guardalo di nuovo e gira la pagina.",
                 "まだ使えない：{room}のこの物には2ページ目がある。もう一度見てページをめくろう。",
                 "아직 안 됩니다: {room}의 이 물건에는 둘째 쪽이 있어요: 다시 살펴보고 쪽을 넘기세요.",
                 "Belum sedia: barang ini dari {room} ada halaman kedua: lihat sekali lagi dan selak halamannya.",
                 "Jeszcze nie: ten przedmiot z miejsca: {room} ma drugą stronę: obejrzyj go znowu i przewróć stronę.",
                 "Ainda não: este item de: {room} tem uma segunda página: olhe-o de novo e vire a página.",
                 "Пока нельзя: у этого предмета отсюда: {room} есть вторая страница: осмотрите его снова и переверните страницу.",
                 "Aún no: este objeto de: {room} tiene una segunda página: míralo otra vez y pasa la página.",
                 "Inte redo: den här saken från {room} har en andra sida: titta på den igen och vänd sidan.",
                 "Henüz değil: şuradaki bu eşyanın ({room}) ikinci sayfası var: ona yeniden bak ve sayfayı çevir.",
                 "Chưa được: vật này từ {room} có trang thứ hai: hãy xem lại nó và lật trang."],
}


# The sign of an item that goes onto another item in the bag (level_art.onto_item_sign), shown
# where it was let go anywhere else: the item it goes onto drawn beside the words, {room} where that
# one is found. Refused with the red sign alone, a player never learnt that bag items combine.
ONTO_WORDS = ["This goes onto this item, found in {room}: tap that item in your bag, then drag this onto it.",
              "يوضع هذا على هذا الغرض الموجود في {room}: انقر ذلك الغرض في حقيبتك، ثم اسحب هذا عليه.",
              "Den skal på denne ting fra {room}: tryk på den ting i tasken, og træk så denne hen på den.",
              "Ceci va sur cet objet, trouvé ici : {room}. Touchez cet objet dans le sac, puis glissez ceci dessus.",
              "Das gehört auf dieses Ding aus {room}: tippe es in der Tasche an und ziehe dies darauf.",
              "Αυτό μπαίνει πάνω σε αυτό το αντικείμενο από: {room}. Πάτησέ το στην τσάντα και σύρε αυτό πάνω του.",
              "Questo va su questo oggetto, che si trova qui: {room}. Tocca quell'oggetto nella borsa, poi trascinaci sopra questo.",
              "これは{room}で見つかるこの物に重ねる。持ち物でその物をタップして、これをその上にドラッグしよう。",
              "이것은 {room}에서 찾는 이 물건 위에 놓아요. 가방에서 그 물건을 누른 뒤 이것을 그 위로 끌어오세요.",
              "Ini diletakkan pada barang ini dari {room}: ketik barang itu dalam beg, kemudian seret ini ke atasnya.",
              "To kładzie się na ten przedmiot z miejsca: {room}. Dotknij go w torbie, potem przeciągnij to na niego.",
              "Isto vai sobre este item, de: {room}. Toque nesse item na bolsa e arraste isto sobre ele.",
              "Это кладётся на этот предмет отсюда: {room}. Коснитесь его в сумке, затем перетащите это на него.",
              "Esto va sobre este objeto, de: {room}. Toca ese objeto en la bolsa y arrastra esto encima.",
              "Den här ska på den här saken från {room}: tryck på den i väskan och dra sedan den här på den.",
              "Bu, şuradaki bu eşyanın üstüne konur: {room}. Çantada o eşyaya dokun, sonra bunu üstüne sürükle.",
              "Vật này đặt lên vật này, tìm thấy ở {room}: chạm vào vật đó trong túi, rồi kéo vật này lên nó."]


def onto_words(room):
    """The 17 texts of ONTO_WORDS for the room numbered `room`."""
    return [t.format(room=r.format(room)) for t, r in zip(ONTO_WORDS, ROOM)]


# The sign of a place that takes an item, shown in place of its "takes" sign (UNARMED_WORDS) while
# the bag holds that item (level_art.held_signs): sent to a room to find what they held, players
# went looking for it.
HELD_WORDS = ["It takes this item: drag it here from your bag.", "يأخذ هذا الغرض: اسحبه إلى هنا من حقيبتك.",
              "Den tager denne ting: træk den herhen fra din taske.",
              "Il prend cet objet : glissez-le ici depuis votre sac.",
              "Hier gehört dieses Ding hin: zieh es aus der Tasche her.",
              "Εδώ μπαίνει αυτό το αντικείμενο: σύρε το από την τσάντα.",
              "Qui va questo oggetto: trascinalo qui dalla tua borsa.", "この物をここに置こう：持ち物からここへドラッグしよう。",
              "이 물건을 여기에 놓으세요: 가방에서 여기로 끌어 놓으세요.", "Letakkan barang ini di sini: seret dari beg anda ke sini.",
              "Tu pasuje ten przedmiot: przeciągnij go tu z torby.",
              "Aqui vai este item: arraste-o da sua bolsa para cá.",
              "Сюда нужен этот предмет: перетащите его сюда из сумки.",
              "Aquí va este objeto: arrástralo aquí desde tu bolsa.",
              "Den här saken ska hit: dra den hit från din väska.",
              "Buraya bu eşya girer: onu çantandan buraya sürükle.",
              "Vật này đặt vào đây: hãy kéo nó từ túi của bạn vào đây."]

# The same for a place that takes several items ("takesall"), the bag holding one of them.
HELD_ALL_WORDS = ["It takes these items: drag them here from your bag.", "يأخذ هذه الأغراض: اسحبها إلى هنا من حقيبتك.",
                  "Den tager disse ting: træk dem herhen fra din taske.",
                  "Il prend ces objets : glissez-les ici depuis votre sac.",
                  "Hier gehören diese Dinge hin: zieh sie aus der Tasche her.",
                  "Εδώ μπαίνουν αυτά τα αντικείμενα: σύρε τα από την τσάντα.",
                  "Qui vanno questi oggetti: trascinali qui dalla tua borsa.",
                  "これらの物をここに置こう：持ち物からここへドラッグしよう。",
                  "이 물건들을 여기에 놓으세요: 가방에서 여기로 끌어 놓으세요.",
                  "Letakkan barang-barang ini di sini: seret dari beg anda ke sini.",
                  "Tu pasują te przedmioty: przeciągnij je tu z torby.",
                  "Aqui vão estes itens: arraste-os da sua bolsa para cá.",
                  "Сюда нужны эти предметы: перетащите их сюда из сумки.",
                  "Aquí van estos objetos: arrástralos aquí desde tu bolsa.",
                  "De här sakerna ska hit: dra dem hit från din väska.",
                  "Buraya bu eşyalar girer: onları çantandan buraya sürükle.",
                  "Những vật này đặt vào đây: hãy kéo chúng từ túi của bạn vào đây."]


# The word over a board's goal drawn apart from the board (a plate beside it, or in another
# close-up): without it, the plate read as a board of its own to play.
GOAL_WORDS = ["Goal", "الهدف", "Mål", "But", "Ziel", "Στόχος", "Meta", "目標", "목표", "Matlamat", "Cel", "Meta",
              "Цель", "Meta", "Mål", "Hedef", "Mục tiêu"]

# The card or words of a lock whose code stands on a plate on its own room's wall (level_art.wall_code),
# the plate bearing the lock's sign: "shown elsewhere", read in that room, sent players away from it.
WALL_WORDS = [
    "Its code stands on this room's wall, on the plate bearing its sign.",
    "رمزه على جدار هذه الغرفة، على اللوحة التي تحمل علامته.",
    "Dens kode står på dette rums væg, på pladen med dens tegn.",
    "Son code est sur le mur de cette salle, sur la plaque à son signe.",
    "Sein Code steht an der Wand dieses Raums, auf der Tafel mit seinem Zeichen.",
    "Ο κωδικός του είναι στον τοίχο αυτού του δωματίου, στην πλάκα με το σήμα του.",
    "Il suo codice è sul muro di questa stanza, sulla targa col suo segno.",
    "その暗号はこの部屋の壁の、同じ印のある札に書かれている。",
    "암호는 이 방 벽의, 같은 표시가 있는 판에 적혀 있다.",
    "Kodnya ada di dinding bilik ini, pada plat yang bertanda sama.",
    "Jego kod jest na ścianie tej komnaty, na tabliczce z jego znakiem.",
    "O seu código está na parede desta sala, na placa com o seu sinal.",
    "Его код на стене этой комнаты, на табличке с его знаком.",
    "Su código está en la pared de esta sala, en la placa con su signo.",
    "Dess kod står på väggen i detta rum, på skylten med dess tecken.",
    "Şifresi bu odanın duvarında, onun işaretini taşıyan levhada.",
    "Mã của nó ở trên tường phòng này, trên tấm biển mang dấu của nó."]


# The line over a set's pieces in an item view (level_art.set_hollows): each piece shows in its
# hollow once found, under it the room it is found in.
SET_WORDS = ["A set: each piece shows here once you find it.", "مجموعة: تظهر كل قطعة هنا عندما تجدها.",
             "Et sæt: hver del vises her, når du finder den.", "Un ensemble : chaque pièce s'affiche ici une fois trouvée.",
             "Ein Satz: jedes Stück erscheint hier, sobald du es findest.",
             "Ένα σετ: κάθε κομμάτι φαίνεται εδώ μόλις το βρεις.", "Un set: ogni pezzo appare qui quando lo trovi.",
             "セット：見つけたかけらはここに現れる。", "세트: 찾은 조각은 여기에 나타나요.",
             "Satu set: setiap kepingan muncul di sini apabila dijumpai.",
             "Komplet: każdy element pojawi się tu, gdy go znajdziesz.",
             "Um conjunto: cada peça aparece aqui quando a encontra.",
             "Набор: каждая часть появится здесь, когда вы её найдёте.",
             "Un juego: cada pieza aparece aquí cuando la encuentras.",
             "En sats: varje del syns här när du hittar den.", "Bir takım: her parça bulununca burada görünür.",
             "Một bộ: mỗi mảnh hiện ở đây khi bạn tìm thấy nó."]


# A lock whose clue takes two sightings: the item the sign draws read in its view, and the close-up
# in {room} showing the same.
UNARMED_PAIR_WORDS = {
    "pair": ["Not ready: look at this item and at its match in {room}.",
             "غير جاهز: انظر إلى هذا الغرض وإلى ما يطابقه في {room}.",
             "Ikke klar: se på denne ting og på dens makker i {room}.",
             "Pas prêt : regardez cet objet et ce qui lui correspond ici : {room}.",
             "Noch nicht bereit: sieh dir dieses Ding und sein Gegenstück in {room} an.",
             "Δεν είναι έτοιμο: κοίτα αυτό το αντικείμενο και το ταίρι του εδώ: {room}.",
             "Non è pronto: guarda questo oggetto e ciò che gli corrisponde qui: {room}.",
             "まだ使えない：この物と、{room}にある対になるものを見よう。",
             "아직 안 됩니다: 이 물건과 {room}에 있는 짝을 살펴보세요.",
             "Belum sedia: lihat barang ini dan pasangannya di {room}.",
             "Jeszcze nie: obejrzyj ten przedmiot i jego odpowiednik tutaj: {room}.",
             "Ainda não: olhe este item e o que combina com ele em: {room}.",
             "Пока нельзя: осмотрите этот предмет и его пару здесь: {room}.",
             "Aún no: mira este objeto y lo que le corresponde en: {room}.",
             "Inte redo: titta på den här saken och dess motsvarighet i {room}.",
             "Henüz değil: bu eşyaya ve şuradaki eşine bak: {room}.",
             "Chưa được: hãy xem vật này và thứ khớp với nó ở {room}."]}


# A lock whose clue holds only once an item is set in its place and pressed there (or only laid
# there), as well as seen: {at} is the room of that step, {room} where the clue is seen; the sign
# draws the item.
WAIT_STEP_WORDS = {
    "press": ["Not ready: set this item in {at} and press it; its clue is in {room}.",
              "غير جاهز: ضع هذا الغرض في {at} واضغطه؛ دليله في {room}.",
              "Ikke klar: sæt denne ting på plads i {at} og tryk på den; ledetråden er i {room}.",
              "Pas prêt : placez cet objet ici : {at} et appuyez dessus ; son indice : {room}.",
              "Noch nicht bereit: setz dieses Ding in {at} ein und drück es; der Hinweis ist in {room}.",
              "Δεν είναι έτοιμο: βάλε αυτό το αντικείμενο εδώ: {at} και πάτησέ το· το στοιχείο: {room}.",
              "Non è pronto: metti questo oggetto qui: {at} e premilo; l'indizio è qui: {room}.",
              "まだ使えない：{at}でこの物をはめて押そう。手がかりは {room} に。",
              "아직 안 됩니다: {at}에 이 물건을 끼우고 누르세요. 단서는 {room}에 있어요.",
              "Belum sedia: pasang barang ini di {at} dan tekannya; petunjuknya di {room}.",
              "Jeszcze nie: włóż ten przedmiot w miejscu: {at} i naciśnij go; wskazówka: {room}.",
              "Ainda não: coloque este item em: {at} e pressione-o; a pista está em: {room}.",
              "Пока нельзя: поставьте этот предмет здесь: {at} и нажмите его; подсказка: {room}.",
              "Aún no: coloca este objeto en: {at} y púlsalo; su pista está en: {room}.",
              "Inte redo: sätt den här saken på plats i {at} och tryck på den; ledtråden finns i {room}.",
              "Henüz değil: bu eşyayı şuraya yerleştir: {at} ve ona bas; ipucu şurada: {room}.",
              "Chưa được: hãy đặt vật này ở {at} rồi nhấn nó; manh mối ở {room}."],
    # The clue holds only once this item is laid on its place in {at} as well as seen in {room}.
    "lay": ["Not ready: lay this item in its place in {at}; its clue is in {room}.",
            "غير جاهز: ضع هذا الغرض في مكانه في {at}؛ دليله في {room}.",
            "Ikke klar: læg denne ting på dens plads i {at}; ledetråden er i {room}.",
            "Pas prêt : posez cet objet à sa place ici : {at} ; son indice : {room}.",
            "Noch nicht bereit: leg dieses Ding an seinen Platz in {at}; der Hinweis ist in {room}.",
            "Δεν είναι έτοιμο: βάλε αυτό το αντικείμενο στη θέση του εδώ: {at}· το στοιχείο: {room}.",
            "Non è pronto: posa questo oggetto al suo posto qui: {at}; l'indizio è qui: {room}.",
            "まだ使えない：{at}でこの物を置き場所に置こう。手がかりは {room} に。",
            "아직 안 됩니다: {at}에서 이 물건을 제자리에 놓으세요. 단서는 {room}에 있어요.",
            "Belum sedia: letakkan barang ini di tempatnya di {at}; petunjuknya di {room}.",
            "Jeszcze nie: połóż ten przedmiot na jego miejscu: {at}; wskazówka: {room}.",
            "Ainda não: ponha este item no seu lugar em: {at}; a pista está em: {room}.",
            "Пока нельзя: положите этот предмет на его место здесь: {at}; подсказка: {room}.",
            "Aún no: pon este objeto en su sitio en: {at}; su pista está en: {room}.",
            "Inte redo: lägg den här saken på dess plats i {at}; ledtråden finns i {room}.",
            "Henüz değil: bu eşyayı şuradaki yerine koy: {at}; ipucu şurada: {room}.",
            "Chưa được: hãy đặt vật này vào chỗ của nó ở {at}; manh mối ở {room}."],
    # The clue holds only once this item, found in {at}, is tapped open in the bag as well as seen in
    # {room}: named by the sighting alone, the sign stayed after the player had read the code.
    "tapopen": ["Not ready: open this item in your bag (found in {at}); its clue is in {room}.",
                "غير جاهز: افتح هذا الغرض في حقيبتك (من {at})؛ دليله في {room}.",
                "Ikke klar: åbn denne ting i din taske (fra {at}); ledetråden er i {room}.",
                "Pas prêt : ouvrez cet objet dans votre sac (trouvé ici : {at}) ; son indice : {room}.",
                "Noch nicht bereit: öffne dieses Ding in deiner Tasche (aus {at}); der Hinweis ist in {room}.",
                "Δεν είναι έτοιμο: άνοιξε αυτό το αντικείμενο στην τσάντα σου (από: {at})· το στοιχείο: {room}.",
                "Non è pronto: apri questo oggetto nella borsa (trovato qui: {at}); l'indizio è qui: {room}.",
                "まだ使えない：バッグでこの物（{at}）を開こう。手がかりは {room} に。",
                "아직 안 됩니다: 가방에서 이 물건({at})을 여세요. 단서는 {room}에 있어요.",
                "Belum sedia: buka barang ini dalam beg anda (dari {at}); petunjuknya di {room}.",
                "Jeszcze nie: otwórz ten przedmiot w torbie (z: {at}); wskazówka: {room}.",
                "Ainda não: abra este item na sua bolsa (de: {at}); a pista está em: {room}.",
                "Пока нельзя: откройте этот предмет в сумке (отсюда: {at}); подсказка: {room}.",
                "Aún no: abre este objeto en tu bolsa (de: {at}); su pista está en: {room}.",
                "Inte redo: öppna den här saken i din väska (från {at}); ledtråden finns i {room}.",
                "Henüz değil: bu eşyayı çantanda aç (şuradan: {at}); ipucu şurada: {room}.",
                "Chưa được: hãy mở vật này trong túi (từ {at}); manh mối ở {room}."],
    # As "tapopen", the item found in the room the sign stands in: "found in Room 3", read in Room 3,
    # sounded like a fault.
    "tapopenhere": ["Not ready: open this item in your bag (found in this room); its clue is in {room}.",
                    "غير جاهز: افتح هذا الغرض في حقيبتك (من هذه الغرفة)؛ دليله في {room}.",
                    "Ikke klar: åbn denne ting i din taske (fra dette rum); ledetråden er i {room}.",
                    "Pas prêt : ouvrez cet objet dans votre sac (trouvé dans cette salle) ; son indice : {room}.",
                    "Noch nicht bereit: öffne dieses Ding in deiner Tasche (aus diesem Raum); der Hinweis ist in {room}.",
                    "Δεν είναι έτοιμο: άνοιξε αυτό το αντικείμενο στην τσάντα σου (από αυτόν τον χώρο)· το στοιχείο: {room}.",
                    "Non è pronto: apri questo oggetto nella borsa (trovato in questa sala); l'indizio è qui: {room}.",
                    "まだ使えない：バッグでこの物（この部屋で見つけた）を開こう。手がかりは {room} に。",
                    "아직 안 됩니다: 가방에서 이 물건(이 방에서 찾은)을 여세요. 단서는 {room}에 있어요.",
                    "Belum sedia: buka barang ini dalam beg anda (dari bilik ini); petunjuknya di {room}.",
                    "Jeszcze nie: otwórz ten przedmiot w torbie (z tej sali); wskazówka: {room}.",
                    "Ainda não: abra este item na sua bolsa (desta sala); a pista está em: {room}.",
                    "Пока нельзя: откройте этот предмет в сумке (из этого зала); подсказка: {room}.",
                    "Aún no: abre este objeto en tu bolsa (de esta sala); su pista está en: {room}.",
                    "Inte redo: öppna den här saken i din väska (från det här rummet); ledtråden finns i {room}.",
                    "Henüz değil: bu eşyayı çantanda aç (bu odadan); ipucu şurada: {room}.",
                    "Chưa được: hãy mở vật này trong túi (từ phòng này); manh mối ở {room}."],
    # A code that shows in this item's view (from {room}) once the other item drawn on the sign, found
    # in {at}, is dragged onto it there: "drag another" alone left a player holding the one and never
    # finding the other.
    "toolat": ["Not ready: look at this item from {room}, then drag onto it the other drawn here, from {at}.",
               "غير جاهز: انظر إلى هذا الغرض من {room}، واسحب إليه الآخر من {at}.",
               "Ikke klar: se på denne ting fra {room}, og træk den anden tegnet her, fra {at}, hen på den.",
               "Pas prêt : regardez cet objet de {room}, puis faites-y glisser l'autre dessiné ici, de {at}.",
               "Noch nicht bereit: sieh dir dieses Ding aus {room} an, zieh das andere hier aus {at} darauf.",
               "Δεν είναι έτοιμο: κοίτα αυτό το αντικείμενο από: {room}, σύρε πάνω του το άλλο εδώ, από: {at}.",
               "Non è pronto: guarda questo oggetto da {room}, poi trascinaci l'altro mostrato qui, da {at}.",
               "まだ使えない：{room}のこの物を見て、ここに描かれたもう一つ（{at}）をその上にドラッグしよう。",
               "아직 안 됩니다: {room}의 이 물건을 살펴보고, 여기 그려진 다른 물건({at})을 그 위로 끌어 놓으세요.",
               "Belum sedia: lihat barang ini dari {room}, kemudian seret barang lain di sini, dari {at}, ke atasnya.",
               "Jeszcze nie: obejrzyj ten przedmiot z: {room} i przeciągnij na niego drugi stąd, z: {at}.",
               "Ainda não: olhe este item de: {room} e arraste sobre ele o outro desenhado aqui, de: {at}.",
               "Пока нельзя: осмотрите этот предмет отсюда: {room} и перетащите на него второй предмет отсюда: {at}.",
               "Aún no: mira este objeto de: {room} y arrastra sobre él el otro dibujado aquí, de: {at}.",
               "Inte redo: titta på den här saken från {room} och dra den andra här, från {at}, till den.",
               "Henüz değil: şuradan bu eşyaya bak: {room}, sonra buradaki diğerini ({at}) üstüne sürükle.",
               "Chưa được: hãy xem vật này từ {room}, rồi kéo vật kia vẽ ở đây, từ {at}, lên nó."],
}


# The same signs worded as a player reads them, what to do and where (level_art.plain_wait): the
# code is "its code", the item is tapped in the bag, and the room the lock stands in is "this room"
# (a sort ending "here"), where "look at its match in Room 2" read as a room elsewhere to a player
# standing in Room 2.
PLAIN_WAIT_WORDS = {
    "shown": ["Its code is shown in {room}.", "رمزه معروض في {room}.", "Dens kode står i {room}.",
              "Son code est affiché ici : {room}.", "Sein Code steht in {room}.",
              "Ο κωδικός του φαίνεται εδώ: {room}.", "Il suo codice è mostrato qui: {room}.",
              "暗号は{room}に示されている。", "암호는 {room}에 나와 있어요.", "Kodnya ditunjukkan di {room}.",
              "Jego kod widać tutaj: {room}.", "O código dele está em: {room}.", "Его код показан здесь: {room}.",
              "Su código se muestra en: {room}.", "Dess kod syns i {room}.", "Şifresi şurada görünüyor: {room}.",
              "Mã của nó được cho thấy ở {room}."],
    "shownhere": ["Its code is shown somewhere in this room.", "رمزه معروض في مكان ما في هذه الغرفة.",
                  "Dens kode står et sted i dette rum.", "Son code est affiché quelque part dans cette salle.",
                  "Sein Code steht irgendwo in diesem Raum.", "Ο κωδικός του φαίνεται κάπου σε αυτόν τον χώρο.",
                  "Il suo codice è mostrato da qualche parte in questa sala.", "暗号はこの部屋のどこかに示されている。",
                  "암호는 이 방 어딘가에 나와 있어요.", "Kodnya ditunjukkan di suatu tempat dalam bilik ini.",
                  "Jego kod widać gdzieś w tej sali.", "O código dele está em algum lugar desta sala.",
                  "Его код показан где-то в этом зале.", "Su código se muestra en algún lugar de esta sala.",
                  "Dess kod syns någonstans i det här rummet.", "Şifresi bu odada bir yerde görünüyor.",
                  "Mã của nó được cho thấy đâu đó trong phòng này."],
    # A code cut under a pick-up in the lock's own room, seen once the item is taken.
    "underhere": ["Its code is cut in this room's niche, under this item: take the item, then look at the niche.",
                  "رمزه محفور تحت هذا الغرض في هذه الغرفة: خذه ثم انظر مكانه.",
                  "Koden er skåret i nichen i dette rum, under denne ting: tag tingen, og se så på nichen.",
                  "Son code est gravé dans la niche de cette salle, sous cet objet : prenez l'objet, puis regardez la niche.",
                  "Sein Code ist in der Nische dieses Raums eingeritzt, unter diesem Ding: nimm das Ding und sieh dir dann die Nische an.",
                  "Ο κωδικός του είναι χαραγμένος στην κόγχη αυτού του χώρου, κάτω από αυτό το αντικείμενο: πάρ' το και κοίτα την κόγχη.",
                  "Il suo codice è inciso nella nicchia di questa sala, sotto questo oggetto: prendi l'oggetto, poi guarda la nicchia.",
                  "暗号はこの部屋のくぼみの、この物の下に刻まれている。物を取ってから、くぼみを見よう。",
                  "암호는 이 방 벽감의 이 물건 아래에 새겨져 있어요. 물건을 집은 뒤 벽감을 살펴보세요.",
                  "Kodnya terukir dalam ceruk bilik ini, di bawah barang ini: ambil barang itu, kemudian lihat ceruk itu.",
                  "Jego kod jest wyryty we wnęce tej sali, pod tym przedmiotem: weź przedmiot, potem obejrzyj wnękę.",
                  "O código dele está gravado no nicho desta sala, sob este item: pegue o item e depois olhe o nicho.",
                  "Его код вырезан в нише этого зала, под этим предметом: возьмите предмет, затем осмотрите нишу.",
                  "Su código está grabado en el nicho de esta sala, bajo este objeto: toma el objeto y luego mira el nicho.",
                  "Dess kod är inristad i nischen i det här rummet, under den här saken: ta saken och titta sedan på nischen.",
                  "Şifresi bu odanın oyuğunda, bu eşyanın altına kazınmış: eşyayı al, sonra oyuğa bak.",
                  "Mã của nó được khắc trong hốc tường của phòng này, dưới vật này: lấy vật đi, rồi xem cái hốc."],
    "on": ["Its code is on this item, found in {room}: tap it in your bag.",
          "رمزه على هذا الغرض الموجود في {room}: انقره في حقيبتك.",
          "Koden står på denne ting, som findes i {room}: tryk på den i tasken.",
          "Son code est sur cet objet, trouvé ici : {room}. Touchez-le dans le sac.",
          "Der Code steht auf diesem Ding, zu finden in {room}: tippe es in der Tasche an.",
          "Ο κωδικός είναι σε αυτό το αντικείμενο, που βρίσκεται εδώ: {room}· πάτησέ το στην τσάντα.",
          "Il codice è su questo oggetto, che si trova qui: {room}. Toccalo nella borsa.",
          "暗号はこの物にある（{room}で見つかる）。持ち物でタップしよう。",
          "암호는 {room}에서 찾는 이 물건에 있어요. 가방에서 눌러 보세요.",
          "Kodnya pada barang ini, yang ada di {room}: ketik barang itu dalam beg.",
          "Kod jest na tym przedmiocie, który leży tutaj: {room}. Dotknij go w torbie.",
          "O código está neste item, que fica em: {room}. Toque nele na bolsa.",
          "Код — на этом предмете, он находится здесь: {room}. Коснитесь его в сумке.",
          "El código está en este objeto, que se encuentra en: {room}. Tócalo en la bolsa.",
          "Koden finns på den här saken, som finns i {room}: tryck på den i väskan.",
          "Şifre bu eşyada, şurada bulunur: {room}. Çantada ona dokun.",
          "Mã nằm trên vật này, tìm thấy ở {room}: hãy chạm vào nó trong túi."],
    "onhere": ["Its code is on this item, found in this room: tap it in your bag.",
              "رمزه على هذا الغرض الموجود في هذه الغرفة: انقره في حقيبتك.",
              "Koden står på denne ting, som findes i dette rum: tryk på den i tasken.",
              "Son code est sur cet objet, trouvé dans cette salle. Touchez-le dans le sac.",
              "Der Code steht auf diesem Ding, zu finden in diesem Raum: tippe es in der Tasche an.",
              "Ο κωδικός είναι σε αυτό το αντικείμενο, που βρίσκεται σε αυτόν τον χώρο· πάτησέ το στην τσάντα.",
              "Il codice è su questo oggetto, che si trova in questa sala. Toccalo nella borsa.",
              "暗号はこの物にある（この部屋で見つかる）。持ち物でタップしよう。",
              "암호는 이 방에서 찾는 이 물건에 있어요. 가방에서 눌러 보세요.",
              "Kodnya pada barang ini, yang ada di bilik ini: ketik barang itu dalam beg.",
              "Kod jest na tym przedmiocie, który leży w tej sali. Dotknij go w torbie.",
              "O código está neste item, que fica nesta sala. Toque nele na bolsa.",
              "Код — на этом предмете, он находится в этом зале. Коснитесь его в сумке.",
              "El código está en este objeto, que se encuentra en esta sala. Tócalo en la bolsa.",
              "Koden finns på den här saken, som finns i det här rummet: tryck på den i väskan.",
              "Şifre bu eşyada, bu odada bulunur. Çantada ona dokun.",
              "Mã nằm trên vật này, tìm thấy trong phòng này: hãy chạm vào nó trong túi."],
    # An item whose view gives the code only at a tap there.
    "open": ["Its code: find this item in {room}, tap it in your bag, then tap it to open it.",
             "رمزه: جد هذا الغرض في {room}، وانقره في حقيبتك، ثم انقره لتفتحه.",
             "Koden: find denne ting i {room}, tryk på den i tasken, og tryk så for at åbne den.",
             "Son code : trouvez cet objet de {room}, touchez-le dans le sac, puis touchez-le pour l'ouvrir.",
             "Der Code: finde dieses Ding in {room}, tippe es in der Tasche an und dann zum Öffnen.",
             "Ο κωδικός: βρες αυτό το αντικείμενο εδώ: {room}, πάτησέ το στην τσάντα και ξανά για να ανοίξει.",
             "Il codice: trova questo oggetto qui: {room}, toccalo nella borsa, poi toccalo per aprirlo.",
             "暗号：{room}でこの物を見つけ、持ち物でタップして、さらにタップして開こう。",
             "암호: {room}에서 이 물건을 찾아 가방에서 누르고, 한 번 더 눌러 여세요.",
             "Kodnya: cari barang ini di {room}, ketik dalam beg, kemudian ketik untuk membukanya.",
             "Kod: znajdź ten przedmiot w miejscu: {room}, dotknij go w torbie, potem dotknij, by go otworzyć.",
             "O código: encontre este item em: {room}, toque nele na bolsa e toque de novo para abri-lo.",
             "Код: найдите этот предмет здесь: {room}, коснитесь его в сумке, затем ещё раз, чтобы открыть.",
             "El código: encuentra este objeto en: {room}, tócalo en la bolsa y tócalo otra vez para abrirlo.",
             "Koden: hitta den här saken i {room}, tryck på den i väskan och tryck sedan för att öppna den.",
             "Şifre: bu eşyayı şurada bul: {room}, çantada ona dokun, sonra açmak için yine dokun.",
             "Mã: hãy tìm vật này ở {room}, chạm vào nó trong túi, rồi chạm lần nữa để mở."],
    "openhere": ["Its code: find this item in this room, tap it in your bag, then tap it to open it.",
                 "رمزه: جد هذا الغرض في هذه الغرفة، وانقره في حقيبتك، ثم انقره لتفتحه.",
                 "Koden: find denne ting i dette rum, tryk på den i tasken, og tryk så for at åbne den.",
                 "Son code : trouvez cet objet dans cette salle, touchez-le dans le sac, puis touchez-le pour l'ouvrir.",
                 "Der Code: finde dieses Ding in diesem Raum, tippe es in der Tasche an und dann zum Öffnen.",
                 "Ο κωδικός: βρες αυτό το αντικείμενο σε αυτόν τον χώρο, πάτησέ το στην τσάντα και ξανά για να ανοίξει.",
                 "Il codice: trova questo oggetto in questa sala, toccalo nella borsa, poi toccalo per aprirlo.",
                 "暗号：この部屋でこの物を見つけ、持ち物でタップして、さらにタップして開こう。",
                 "암호: 이 방에서 이 물건을 찾아 가방에서 누르고, 한 번 더 눌러 여세요.",
                 "Kodnya: cari barang ini di bilik ini, ketik dalam beg, kemudian ketik untuk membukanya.",
                 "Kod: znajdź ten przedmiot w tej sali, dotknij go w torbie, potem dotknij, by go otworzyć.",
                 "O código: encontre este item nesta sala, toque nele na bolsa e toque de novo para abri-lo.",
                 "Код: найдите этот предмет в этом зале, коснитесь его в сумке, затем ещё раз, чтобы открыть.",
                 "El código: encuentra este objeto en esta sala, tócalo en la bolsa y tócalo otra vez para abrirlo.",
                 "Koden: hitta den här saken i det här rummet, tryck på den i väskan och tryck sedan för att öppna den.",
                 "Şifre: bu eşyayı bu odada bul, çantada ona dokun, sonra açmak için yine dokun.",
                 "Mã: hãy tìm vật này trong phòng này, chạm vào nó trong túi, rồi chạm lần nữa để mở."],
    # A code read on the item and on what matches it, both.
    # A code in two halves: one shown in the lock's own room, one on a paper found elsewhere, which
    # "shown somewhere in this room" hid.
    "halfopen": ["Half its code is shown in this room; the other half is on this item, found in {room}: tap it in your bag, then tap it to open it.",
                 "نصف رمزه هنا، ونصفه على هذا الغرض من {room}: افتحه في حقيبتك.",
                 "Halvdelen af koden står i dette rum; den anden halvdel er på denne ting, fundet i {room}: tryk på den i tasken, og tryk så for at åbne den.",
                 "La moitié de son code est affichée dans cette salle ; l'autre moitié est sur cet objet, trouvé ici : {room}. Touchez-le dans votre sac, puis touchez-le pour l'ouvrir.",
                 "Die Hälfte seines Codes steht in diesem Raum; die andere Hälfte steht auf diesem Ding aus {room}: tippe es in der Tasche an, dann tippe es zum Öffnen an.",
                 "Ο μισός κωδικός του φαίνεται σε αυτόν τον χώρο· ο άλλος μισός είναι σε αυτό το αντικείμενο, από εδώ: {room}. Πάτα το στην τσάντα και μετά πάτα το για να ανοίξει.",
                 "Metà del suo codice è mostrata in questa sala; l'altra metà è su questo oggetto, trovato qui: {room}. Toccalo nella borsa, poi toccalo per aprirlo.",
                 "暗号の半分はこの部屋に示されている。残りの半分は{room}で見つかるこの物にある：バッグでタップし、さらにタップして開こう。",
                 "암호의 절반은 이 방에 나와 있어요. 나머지 절반은 {room}에서 찾는 이 물건에 있어요: 가방에서 누른 뒤 다시 눌러 펼치세요.",
                 "Separuh kodnya ditunjukkan dalam bilik ini; separuh lagi pada barang ini, dijumpai di {room}: ketik dalam beg, kemudian ketik untuk membukanya.",
                 "Połowa jego kodu jest w tej sali; druga połowa jest na tym przedmiocie, znalezionym tutaj: {room}. Dotknij go w torbie, potem dotknij, by go otworzyć.",
                 "Metade do código dele está nesta sala; a outra metade está neste item, encontrado em: {room}. Toque nele na bolsa e depois toque para o abrir.",
                 "Половина его кода показана в этом зале; другая половина на этом предмете, найденном здесь: {room}. Коснитесь его в сумке, затем коснитесь, чтобы открыть.",
                 "La mitad de su código se muestra en esta sala; la otra mitad está en este objeto, hallado en: {room}. Tócalo en tu bolsa y luego tócalo para abrirlo.",
                 "Halva koden syns i det här rummet; andra halvan står på den här saken, hittad i {room}: tryck på den i väskan och tryck sedan för att öppna den.",
                 "Şifresinin yarısı bu odada görünüyor; öteki yarısı şurada bulunan bu eşyada: {room}. Çantanda ona dokun, sonra açmak için yine dokun.",
                 "Một nửa mã của nó được cho thấy trong phòng này; nửa kia ở trên vật này, tìm thấy ở {room}: chạm vào nó trong túi, rồi chạm để mở nó."],
    "match": ["Its code: find this item and tap it in your bag, then find its match in {room}.",
             "رمزه: جد هذا الغرض وانقره في حقيبتك، ثم جد ما يطابقه في {room}.",
             "Koden: find denne ting og tryk på den i tasken, og find så dens makker i {room}.",
             "Son code : trouvez cet objet et touchez-le dans le sac, puis trouvez ce qui lui correspond ici : {room}.",
             "Der Code: finde dieses Ding und tippe es in der Tasche an, dann finde sein Gegenstück in {room}.",
             "Ο κωδικός: βρες αυτό το αντικείμενο, πάτησέ το στην τσάντα και βρες το ταίρι του εδώ: {room}.",
             "Il codice: trova questo oggetto e toccalo nella borsa, poi trova ciò che gli corrisponde qui: {room}.",
             "暗号：この物を見つけて持ち物でタップし、{room}で対になるものを見つけよう。",
             "암호: 이 물건을 찾아 가방에서 누르고, {room}에서 그 짝을 찾으세요.",
             "Kodnya: cari barang ini dan ketik dalam beg, kemudian cari pasangannya di {room}.",
             "Kod: znajdź ten przedmiot i dotknij go w torbie, potem znajdź jego odpowiednik tutaj: {room}.",
             "O código: encontre este item e toque nele na bolsa, depois encontre o que combina com ele em: {room}.",
             "Код: найдите этот предмет и коснитесь его в сумке, затем найдите его пару здесь: {room}.",
             "El código: encuentra este objeto y tócalo en la bolsa, luego busca lo que le corresponde en: {room}.",
             "Koden: hitta den här saken och tryck på den i väskan, hitta sedan dess motsvarighet i {room}.",
             "Şifre: bu eşyayı bul ve çantada ona dokun, sonra şurada eşini bul: {room}.",
             "Mã: tìm vật này và chạm vào nó trong túi, rồi tìm thứ khớp với nó ở {room}."],
    "matchhere": ["Its code: find this item and tap it in your bag, then find its match in this room.",
                 "رمزه: جد هذا الغرض وانقره في حقيبتك، ثم جد ما يطابقه في هذه الغرفة.",
                 "Koden: find denne ting og tryk på den i tasken, og find så dens makker i dette rum.",
                 "Son code : trouvez cet objet et touchez-le dans le sac, puis trouvez ce qui lui correspond dans cette salle.",
                 "Der Code: finde dieses Ding und tippe es in der Tasche an, dann finde sein Gegenstück in diesem Raum.",
                 "Ο κωδικός: βρες αυτό το αντικείμενο, πάτησέ το στην τσάντα και βρες το ταίρι του σε αυτόν τον χώρο.",
                 "Il codice: trova questo oggetto e toccalo nella borsa, poi trova ciò che gli corrisponde in questa sala.",
                 "暗号：この物を見つけて持ち物でタップし、この部屋で対になるものを見つけよう。",
                 "암호: 이 물건을 찾아 가방에서 누르고, 이 방에서 그 짝을 찾으세요.",
                 "Kodnya: cari barang ini dan ketik dalam beg, kemudian cari pasangannya di bilik ini.",
                 "Kod: znajdź ten przedmiot i dotknij go w torbie, potem znajdź jego odpowiednik w tej sali.",
                 "O código: encontre este item e toque nele na bolsa, depois encontre o que combina com ele nesta sala.",
                 "Код: найдите этот предмет и коснитесь его в сумке, затем найдите его пару в этом зале.",
                 "El código: encuentra este objeto y tócalo en la bolsa, luego busca lo que le corresponde en esta sala.",
                 "Koden: hitta den här saken och tryck på den i väskan, hitta sedan dess motsvarighet i det här rummet.",
                 "Şifre: bu eşyayı bul ve çantada ona dokun, sonra bu odada eşini bul.",
                 "Mã: tìm vật này và chạm vào nó trong túi, rồi tìm thứ khớp với nó trong phòng này."],
}
# A sign under a lock still waiting for its clue, worded as a step to take (PLAIN_WAIT_WORDS, a
# level's own), headed by these words: without them the sign read as the lock's code or a hint,
# and a right code it refused as a wrong one. Each ends with its own space where its script uses one.
NOT_READY = ["Not ready yet. ", "غير جاهز بعد. ", "Ikke klar endnu. ", "Pas encore prêt. ",
             "Noch nicht bereit. ", "Δεν είναι έτοιμο ακόμα. ", "Non è ancora pronto. ", "まだ使えない。",
             "아직 안 됩니다. ", "Belum sedia. ", "Jeszcze nie gotowe. ", "Ainda não está pronto. ",
             "Пока не готово. ", "Aún no está listo. ", "Inte redo än. ", "Henüz hazır değil. ",
             "Chưa sẵn sàng. "]


def not_ready(texts):
    """The 17 texts `texts` of a waiting sign, each headed by NOT_READY's words."""
    assert len(texts) == len(NOT_READY), texts
    return [head + t for head, t in zip(NOT_READY, texts)]


# The sort of PLAIN_WAIT_WORDS that words each sort of the signs above.
PLAIN_SORTS = {"clue": "shown", "item": "on", "again": "open", "pair": "match"}

# A card of a lock whose code stands in its own room says it in the words that room's signs use:
# "wall" for a plate on its wall (every lock no clue serves), "shownhere" for a clue seen there
# alone, "shown" for one seen there and in other rooms (level_art.HintCard.words).
HINT_WORDS.update(wall=WALL_WORDS, shown=PLAIN_WAIT_WORDS["shown"], shownhere=PLAIN_WAIT_WORDS["shownhere"])


def unarmed_words(kind, room, at=None):
    """The 17 texts of a sign under a lock not ready yet (UNARMED_WORDS', UNARMED_PAIR_WORDS',
    WAIT_STEP_WORDS' or PLAIN_WAIT_WORDS' `kind`), its clue's room written in; several rooms (a tuple) are named one after
    another, as hint_words names them; `at` the room of a step still to be made there
    (WAIT_STEP_WORDS)."""
    rooms = room if isinstance(room, (list, tuple)) else [room]
    table = next(t[kind] for t in (UNARMED_WORDS, UNARMED_PAIR_WORDS, WAIT_STEP_WORDS, PLAIN_WAIT_WORDS) if kind in t)
    return [t.format(room=j.join(r.format(n) for n in rooms), at=r.format(at))
            for t, r, j in zip(table, ROOM, ROOM_JOIN)]


def without_hint_panel(kept):
    """`kept` (key -> lines, or (key, lines) pairs) without the hint panel's captions: its one shared
    caption, whose entry for the panel's instance would win over the cards' own words, and the
    cards' words kept from before, which the cards word anew (level_art.hint_captions); nor the
    not-ready signs' (Unarmed...), which level_art.unarmed_signs words anew under names that
    change with what they name."""
    pairs = kept.items() if isinstance(kept, dict) else kept
    return [(k, lines) for k, lines in pairs if k != "HintPics.mcTranslationText" and not k.startswith("HintWord")
            and not k.startswith("Unarmed")]


