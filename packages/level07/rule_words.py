"""Level 7's board rules in words, in every language (caption_blocks.LANGUAGES' order)."""

# Each board's rule and where its goal is: the small picture of its pieces beside it.
RULES = {
    "Rule61": [
        "Tap a piece, then an arrow: it moves that way along the lines. Goal: the small picture.",
        "انقر قطعة ثم سهمًا: تتحرك في ذلك الاتجاه على الخطوط. الهدف: الصورة الصغيرة.",
        "Tryk på en brik og så en pil: den flytter den vej ad linjerne. Mål: det lille billede.",
        "Touchez une pièce puis une flèche : elle suit les lignes dans ce sens. But : la petite image.",
        "Tippe ein Teil an, dann einen Pfeil: es zieht auf den Linien in diese Richtung. Ziel: das kleine Bild.",
        "Πάτα ένα κομμάτι και μετά ένα βέλος: κινείται προς τα εκεί στις γραμμές. Στόχος: η μικρή εικόνα.",
        "Tocca un pezzo, poi una freccia: si muove da quella parte lungo le linee. Obiettivo: la piccola immagine.",
        "駒を押してから矢印を押すと、線に沿ってその向きに動く。目標：小さな絵。",
        "말을 누른 뒤 화살표를 누르면 선을 따라 그쪽으로 움직여요. 목표: 작은 그림.",
        "Ketik satu kepingan, kemudian anak panah: ia bergerak ke arah itu di sepanjang garisan. Matlamat: gambar "
        "kecil.",
        "Dotknij pionka, potem strzałki: przesuwa się w tę stronę po liniach. Cel: mały obrazek.",
        "Toque numa peça e depois numa seta: ela anda nesse sentido pelas linhas. Objetivo: a imagem pequena.",
        "Нажмите на фишку, затем на стрелку: она идёт туда по линиям. Цель: маленькая картинка.",
        "Toca una pieza y luego una flecha: se mueve hacia allí por las líneas. Meta: la imagen pequeña.",
        "Tryck på en bricka och sedan en pil: den flyttar åt det hållet längs linjerna. Mål: den lilla bilden.",
        "Bir taşa, sonra bir oka dokun: çizgiler boyunca o yöne gider. Hedef: küçük resim.",
        "Chạm một quân, rồi một mũi tên: quân đi theo hướng đó trên các đường. Mục tiêu: hình nhỏ."],
    "Rule62": [
        "Each arrow moves all the pieces that way at once. Goal: the small picture.",
        "كل سهم يحرّك كل القطع في اتجاهه معًا. الهدف: الصورة الصغيرة.",
        "Hver pil flytter alle brikker den vej på én gang. Mål: det lille billede.",
        "Chaque flèche déplace toutes les pièces dans son sens à la fois. But : la petite image.",
        "Jeder Pfeil bewegt alle Teile zugleich in seine Richtung. Ziel: das kleine Bild.",
        "Κάθε βέλος κινεί όλα τα κομμάτια μαζί προς τα εκεί. Στόχος: η μικρή εικόνα.",
        "Ogni freccia sposta tutti i pezzi insieme da quella parte. Obiettivo: la piccola immagine.",
        "矢印を押すと、すべての駒が一度にその向きへ動く。目標：小さな絵。",
        "화살표마다 모든 말이 한꺼번에 그쪽으로 움직여요. 목표: 작은 그림.",
        "Setiap anak panah menggerakkan semua kepingan ke arah itu serentak. Matlamat: gambar kecil.",
        "Każda strzałka przesuwa wszystkie pionki naraz w swoją stronę. Cel: mały obrazek.",
        "Cada seta move todas as peças nesse sentido de uma vez. Objetivo: a imagem pequena.",
        "Каждая стрелка двигает все фишки туда сразу. Цель: маленькая картинка.",
        "Cada flecha mueve todas las piezas hacia allí a la vez. Meta: la imagen pequeña.",
        "Varje pil flyttar alla brickor åt det hållet på en gång. Mål: den lilla bilden.",
        "Her ok bütün taşları aynı anda o yöne götürür. Hedef: küçük resim.",
        "Mỗi mũi tên đưa mọi quân cùng lúc theo hướng đó. Mục tiêu: hình nhỏ."],
    # A turn moves every piece of the ring one place on into its brightest place, which must stand
    # empty: the rule says what a press does when it does not.
    "Rule63": [
        "Each button turns its lit ring one place on, into its brightest place; if a piece is there, nothing moves. "
        "Goal: the small picture.",
        "يدير كل زر حلقته المضيئة خطوة نحو أسطع مكان ما لم تشغله قطعة. الهدف: الصورة الصغيرة.",
        "Hver knap drejer sin lyse ring én plads frem, ind på den klareste plads; står der en brik, flytter intet sig. "
        "Mål: det lille billede.",
        "Chaque bouton fait avancer son anneau éclairé d'une case, vers sa case la plus brillante ; si une pièce s'y "
        "trouve, rien ne bouge. But : la petite image.",
        "Jeder Knopf dreht seinen hellen Ring um einen Platz weiter, in den hellsten Platz; steht dort ein Teil, "
        "bewegt "
        "sich nichts. Ziel: das kleine Bild.",
        "Κάθε κουμπί γυρίζει τον φωτεινό δακτύλιό του μία θέση, στην πιο λαμπερή θέση· αν εκεί υπάρχει κομμάτι, τίποτα "
        "δεν κινείται. Στόχος: η μικρή εικόνα.",
        "Ogni tasto fa avanzare di un posto il suo anello acceso, nel posto più luminoso; se lì c'è un pezzo, nulla si "
        "muove. Obiettivo: la piccola immagine.",
        "ボタンは光る輪を一つ進め、いちばん明るい場所へ動かす。そこに駒があると何も動かない。目標：小さな絵。",
        "버튼마다 밝은 고리를 한 칸 돌려 가장 밝은 자리로 보내요. 그 자리에 말이 있으면 아무것도 움직이지 않아요. "
        "목표: 작은 그림.",
        "Setiap butang memusing gelang bercahayanya satu tempat, ke tempat paling terang; jika ada kepingan di situ, "
        "tiada yang bergerak. Matlamat: gambar kecil.",
        "Każdy przycisk obraca swój jasny pierścień o jedno pole, na najjaśniejsze pole; jeśli stoi tam pionek, nic "
        "się "
        "nie rusza. Cel: mały obrazek.",
        "Cada botão gira o seu anel aceso um lugar, para o lugar mais brilhante; se houver uma peça ali, nada se move. "
        "Objetivo: a imagem pequena.",
        "Каждая кнопка поворачивает своё светлое кольцо на одно место, в самое яркое место; если там стоит фишка, "
        "ничего не движется. Цель: маленькая картинка.",
        "Cada botón gira su anillo iluminado un lugar, hacia su hueco más brillante; si hay una pieza allí, nada se "
        "mueve. Meta: la imagen pequeña.",
        "Varje knapp vrider sin ljusa ring en plats framåt, in på den klaraste platsen; står en bricka där, rör sig "
        "inget. Mål: den lilla bilden.",
        "Her düğme parlak halkasını bir yer, en parlak yere döndürür; orada bir taş varsa hiçbir şey kıpırdamaz. "
        "Hedef: "
        "küçük resim.",
        "Mỗi nút xoay vòng sáng của nó đi một chỗ, vào chỗ sáng nhất; nếu ở đó có quân thì không gì di chuyển. Mục "
        "tiêu: hình nhỏ."],
    # A token moves one place at a time, along a groove, into an empty place: the grooves are the
    # board's links, and the words say so.
    "Rule64": [
        "Tap a token, then an empty place a groove joins to it: it moves there. Goal: the small picture.",
        "انقر قطعة ثم مكانًا فارغًا يصله بها أخدود: تنتقل إليه. الهدف: الصورة الصغيرة.",
        "Tryk på en brik og så en tom plads, som en rille forbinder med den: den flytter derhen. Mål: det lille "
        "billede.",
        "Touchez un jeton puis une case vide qu'un sillon relie à lui : il s'y déplace. But : la petite image.",
        "Tippe einen Stein an, dann einen freien Platz, den eine Rille mit ihm verbindet: er zieht dorthin. Ziel: "
        "das kleine Bild.",
        "Πάτα ένα πούλι και μετά μια κενή θέση που τη δένει μαζί του ένα αυλάκι: πηγαίνει εκεί. Στόχος: η μικρή "
        "εικόνα.",
        "Tocca una pedina, poi un posto vuoto unito a essa da un solco: ci si sposta. Obiettivo: la piccola immagine.",
        "駒を押し、溝でつながった空きを押すとそこへ動く。目標：小さな絵。",
        "말을 누른 뒤 홈으로 이어진 빈자리를 누르면 그리로 움직여요. 목표: 작은 그림.",
        "Ketik satu buah, kemudian tempat kosong yang disambung alur dengannya: ia bergerak ke situ. Matlamat: "
        "gambar kecil.",
        "Dotknij żetonu, potem pustego pola połączonego z nim rowkiem: przesunie się tam. Cel: mały obrazek.",
        "Toque numa ficha e depois num lugar vazio ligado a ela por um sulco: ela vai para lá. Objetivo: a imagem "
        "pequena.",
        "Нажмите на фишку, затем на пустое место, связанное с ней желобком: она перейдёт туда. Цель: маленькая "
        "картинка.",
        "Toca una ficha y luego un hueco vacío unido a ella por un surco: se mueve allí. Meta: la imagen pequeña.",
        "Tryck på en bricka och sedan en tom plats som en skåra förenar med den: den flyttar dit. Mål: den lilla "
        "bilden.",
        "Bir taşa, sonra ona bir oluğun bağladığı boş bir yere dokun: oraya gider. Hedef: küçük resim.",
        "Chạm một quân, rồi một chỗ trống có rãnh nối với nó: quân đi tới đó. Mục tiêu: hình nhỏ."],
    # The seal has no play of its own: only its skip opens it, and a board with no words read as broken.
    "Rule65": [
        "This seal has no moves of its own: tap Skip to open it.",
        "ليس لهذا الختم حركات: انقر تخطي لفتحه.",
        "Dette segl har ingen træk: tryk på Spring over for at åbne det.",
        "Ce sceau n'a aucun coup à jouer : touchez Passer pour l'ouvrir.",
        "Dieses Siegel hat keine Züge: tippe auf Überspringen, um es zu öffnen.",
        "Αυτή η σφραγίδα δεν έχει κινήσεις: πάτα Παράλειψη για να ανοίξει.",
        "Questo sigillo non ha mosse: tocca Salta per aprirlo.",
        "この封印に手はない。スキップを押して開けよう。",
        "이 봉인은 움직일 수 없어요. 건너뛰기를 눌러 여세요.",
        "Meterai ini tiada langkah: ketik Langkau untuk membukanya.",
        "Ta pieczęć nie ma ruchów: dotknij Pomiń, by ją otworzyć.",
        "Este selo não tem jogadas: toque em Pular para abri-lo.",
        "У этой печати нет ходов: нажмите «Пропустить», чтобы открыть её.",
        "Este sello no tiene jugadas: toca Saltar para abrirlo.",
        "Det här sigillet har inga drag: tryck på Hoppa över för att öppna det.",
        "Bu mührün hamlesi yok: açmak için Atla'ya dokun.",
        "Con dấu này không có nước đi: chạm Bỏ qua để mở."],
}
