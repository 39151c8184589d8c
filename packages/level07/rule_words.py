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
    # A turn moves the pieces of a button's path one place on toward its orange end, and the grey
    # piece there round to the path's start. The paths are drawn open, so the words say path and
    # end, not ring. A turn whose end piece is coloured is refused: the words say the end piece must
    # be grey, which players found out only by pressing in vain.
    "Rule63": [
        "Each button moves the pieces of its lit path one place to the orange end, and the piece there, which must be "
        "grey, to the start. Goal: the small picture.",
        "يحرّك كل زر قطع مساره المضيء خطوة نحو طرفه البرتقالي، إن كانت القطعة هناك رمادية. الهدف: الصورة الصغيرة.",
        "Hver knap flytter brikkerne på sin lyse sti én plads mod den orange ende, og brikken dér, som skal være grå, "
        "til starten. Mål: det lille billede.",
        "Chaque bouton avance d'une case les pièces de son chemin éclairé vers le bout orange, et la pièce de ce bout, "
        "qui doit être grise, au départ. But : la petite image.",
        "Jeder Knopf schiebt die Teile seines hellen Wegs einen Platz zum orangen Ende, das Teil dort, das grau sein "
        "muss, an den Anfang. Ziel: das kleine Bild.",
        "Κάθε κουμπί πάει τα κομμάτια του φωτεινού δρόμου του μία θέση προς την πορτοκαλί άκρη, και το κομμάτι εκεί, "
        "που πρέπει να είναι γκρι, στην αρχή. Στόχος: η μικρή εικόνα.",
        "Ogni tasto sposta di un posto i pezzi del suo percorso acceso verso l'estremità arancione, e il pezzo lì, che "
        "deve essere grigio, all'inizio. Obiettivo: la piccola immagine.",
        "ボタンは光る道の駒をオレンジの端へ一つ進め、端の駒を始めへ戻す。端の駒が灰色のときだけ動く。目標：小さな絵。",
        "버튼마다 밝은 길의 말을 주황색 끝 쪽으로 한 칸 옮기고, 그 끝의 말은 처음으로 보내요. 그 끝의 말이 회색일 때만 "
        "움직여요. 목표: 작은 그림.",
        "Setiap butang menggerakkan kepingan laluan bercahayanya satu tempat ke hujung jingga, dan kepingan di situ, "
        "yang mesti kelabu, ke permulaan. Matlamat: gambar kecil.",
        "Każdy przycisk przesuwa pionki swojej jasnej ścieżki o pole ku pomarańczowemu końcowi, a pionek stamtąd, "
        "który musi być szary, na początek. Cel: mały obrazek.",
        "Cada botão move as peças do seu caminho aceso um lugar para a ponta laranja, e a peça de lá, que tem de ser "
        "cinzenta, para o início. Objetivo: a imagem pequena.",
        "Каждая кнопка сдвигает фишки своего светлого пути на место к оранжевому концу, а фишку оттуда, которая "
        "должна быть серой, — в начало. Цель: маленькая картинка.",
        "Cada botón mueve las piezas de su camino iluminado un lugar al extremo naranja, y la pieza de allí, que debe "
        "ser gris, al inicio. Meta: la imagen pequeña.",
        "Varje knapp flyttar brickorna på sin ljusa stig en plats mot den orange änden, och brickan där, som måste "
        "vara grå, till början. Mål: den lilla bilden.",
        "Her düğme parlak yolundaki taşları turuncu uca doğru bir yer ilerletir, oradaki taş başa döner; o taş gri "
        "olmalıdır. Hedef: küçük resim.",
        "Mỗi nút đẩy các quân trên đường sáng đi một chỗ về đầu màu cam, và quân ở đó, phải là quân xám, về đầu kia. "
        "Mục tiêu: hình nhỏ."],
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
    # The seal has no play of its own and guards nothing the chest beside it needs: only its skip
    # opens it. Said so, it no longer reads as a broken board or a step still to take.
    "Rule65": [
        "Nothing to play here: the chest opens by its own wheels. Tap Skip to open this seal.",
        "لا شيء للعب هنا: يُفتح الصندوق بعجلاته. انقر تخطي لفتح هذا الختم.",
        "Her er intet at spille: kisten åbnes med sine egne hjul. Tryk på Spring over for at åbne seglet.",
        "Rien à jouer ici : le coffre s'ouvre par ses propres roues. Touchez Passer pour ouvrir ce sceau.",
        "Hier gibt es nichts zu spielen: die Truhe öffnet sich mit ihren eigenen Rädern. Tippe auf Überspringen, um "
        "dieses Siegel zu öffnen.",
        "Δεν υπάρχει τίποτα να παίξεις εδώ: το σεντούκι ανοίγει με τους δικούς του τροχούς. Πάτα Παράλειψη για να "
        "ανοίξει αυτή η σφραγίδα.",
        "Qui non c'è niente da giocare: il forziere si apre con le sue ruote. Tocca Salta per aprire questo sigillo.",
        "ここで解くものはない。箱は自分の輪で開く。スキップを押すとこの封印が開く。",
        "여기서 풀 것은 없어요. 상자는 자기 바퀴로 열려요. 건너뛰기를 누르면 이 봉인이 열려요.",
        "Tiada apa untuk dimainkan di sini: peti dibuka dengan rodanya sendiri. Ketik Langkau untuk membuka meterai "
        "ini.",
        "Tu nie ma nic do rozegrania: skrzynia otwiera się własnymi kołami. Dotknij Pomiń, by otworzyć tę pieczęć.",
        "Aqui não há nada para jogar: o baú abre-se com as suas próprias rodas. Toque em Pular para abrir este selo.",
        "Здесь нечего решать: сундук открывается своими колёсами. Нажмите «Пропустить», чтобы открыть эту печать.",
        "Aquí no hay nada que jugar: el cofre se abre con sus propias ruedas. Toca Saltar para abrir este sello.",
        "Här finns inget att spela: kistan öppnas med sina egna hjul. Tryck på Hoppa över för att öppna sigillet.",
        "Burada oynanacak bir şey yok: sandık kendi çarklarıyla açılır. Bu mührü açmak için Atla'ya dokun.",
        "Ở đây không có gì để giải: rương mở bằng các bánh xe của nó. Chạm Bỏ qua để mở con dấu này."],
}

# What a turn of board 63 refused says, a while: a press met with nothing read as a missed tap.
REFUSED63 = {
    "Refused63": [
        "Not now: the piece at the orange end must be grey.",
        "ليس الآن: يجب أن تكون القطعة عند الطرف البرتقالي رمادية.",
        "Ikke nu: brikken ved den orange ende skal være grå.",
        "Pas maintenant : la pièce du bout orange doit être grise.",
        "Jetzt nicht: das Teil am orangen Ende muss grau sein.",
        "Όχι τώρα: το κομμάτι στην πορτοκαλί άκρη πρέπει να είναι γκρι.",
        "Non ora: il pezzo all'estremità arancione deve essere grigio.",
        "今は動かない：オレンジの端の駒が灰色でなければならない。",
        "지금은 안 돼요: 주황색 끝의 말이 회색이어야 해요.",
        "Belum boleh: kepingan di hujung jingga mesti kelabu.",
        "Nie teraz: pionek na pomarańczowym końcu musi być szary.",
        "Agora não: a peça na ponta laranja tem de ser cinzenta.",
        "Не сейчас: фишка на оранжевом конце должна быть серой.",
        "Ahora no: la pieza del extremo naranja debe ser gris.",
        "Inte nu: brickan vid den orange änden måste vara grå.",
        "Şimdi olmaz: turuncu uçtaki taş gri olmalı.",
        "Chưa được: quân ở đầu màu cam phải là quân xám."],
}
