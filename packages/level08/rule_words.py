"""Level 8's words for its boards and its trap, in every language (caption_blocks.LANGUAGES' order).
The Arabic lines name the buttons in words: a button's sign set inside a right-to-left line wraps
apart from the text library's setting."""

RULES = {
    # Room 1's ball board: diagonal steps, the moved ball stays picked, the one straight step the arrow allows.
    "Rule61": [
        "Tap a ball, then a free hole one slant step away: it moves and stays picked. Tap a ball again to let go. "
        "The arrow: one straight step, that way only. Goal: the small picture.",
        "انقر كرة ثم حفرة فارغة على بعد خطوة مائلة: تنتقل وتبقى مختارة. انقر كرة مرة أخرى لتتركها. "
        "السهم: خطوة مستقيمة واحدة، في ذلك الاتجاه فقط. الهدف: الصورة الصغيرة.",
        "Tryk på en kugle og så et frit hul ét skråt trin væk: den flytter og forbliver valgt. Tryk på en kugle igen "
        "for at slippe. Pilen: ét lige trin, kun den vej. Mål: det lille billede.",
        "Touchez une bille, puis un trou libre à un pas en biais : elle s'y rend et reste choisie. Touchez une bille "
        "pour la lâcher. La flèche : un pas droit, dans ce sens seulement. But : la petite image.",
        "Tippe eine Kugel an, dann ein freies Loch einen Schrägschritt weiter: sie zieht hin und bleibt gewählt. "
        "Tippe eine Kugel, um loszulassen. Der Pfeil: ein gerader Schritt, nur in diese Richtung. Ziel: das kleine Bild.",
        "Πάτα μια μπάλα και μετά μια ελεύθερη τρύπα ένα λοξό βήμα μακριά: πηγαίνει εκεί και μένει επιλεγμένη. "
        "Πάτα μια μπάλα για να την αφήσεις. Το βέλος: ένα ίσιο βήμα, μόνο προς τα εκεί. Στόχος: η μικρή εικόνα.",
        "Tocca una pallina, poi un buco libero a un passo in diagonale: ci va e resta scelta. Tocca una pallina per "
        "lasciarla. La freccia: un passo dritto, solo in quel verso. Obiettivo: la piccola immagine.",
        "玉を押し、斜め一歩先の空いた穴を押すと移り、選ばれたまま。玉をもう一度押すと離す。矢印：まっすぐ一歩、その向きだけ。目標：小さな絵。",
        "공을 누르고 비스듬히 한 칸 떨어진 빈 구멍을 누르면 옮겨지고 선택된 채로 남아요. 공을 다시 누르면 놓아요. "
        "화살표: 곧게 한 칸, 그쪽으로만. 목표: 작은 그림.",
        "Ketik sebiji bola, kemudian lubang kosong satu langkah serong: ia bergerak dan kekal dipilih. Ketik bola "
        "lagi untuk melepaskannya. Anak panah: satu langkah lurus, arah itu sahaja. Matlamat: gambar kecil.",
        "Dotknij kulki, potem wolnego otworu o krok na ukos: przechodzi tam i zostaje wybrana. Dotknij kulki, by ją "
        "puścić. Strzałka: jeden prosty krok, tylko w tę stronę. Cel: mały obrazek.",
        "Toque numa bola e depois num buraco livre a um passo na diagonal: ela vai e fica escolhida. Toque numa bola "
        "para a largar. A seta: um passo reto, só nesse sentido. Objetivo: a imagem pequena.",
        "Нажмите шар, затем свободную лунку в шаге наискосок: он перейдёт и останется выбранным. Нажмите шар, чтобы "
        "отпустить. Стрелка: один прямой шаг, только туда. Цель: маленькая картинка.",
        "Toca una bola y luego un hueco libre a un paso en diagonal: va allí y sigue elegida. Toca una bola para "
        "soltarla. La flecha: un paso recto, solo en ese sentido. Meta: la imagen pequeña.",
        "Tryck på en kula och sedan ett fritt hål ett snett steg bort: den flyttar och förblir vald. Tryck på en kula "
        "för att släppa. Pilen: ett rakt steg, bara åt det hållet. Mål: den lilla bilden.",
        "Bir topa, sonra bir çapraz adım ötedeki boş deliğe dokun: oraya gider ve seçili kalır. Bırakmak için bir "
        "topa dokun. Ok: tek düz adım, yalnız o yöne. Hedef: küçük resim.",
        "Chạm một viên bi, rồi một lỗ trống cách một bước chéo: bi sang đó và vẫn được chọn. Chạm bi để thả. "
        "Mũi tên: một bước thẳng, chỉ chiều đó. Mục tiêu: hình nhỏ."],
    # Room 4's drop board: the top row turns, a drop copies the ball over its column.
    "Rule62": [
        "The top row turns on its own. ▼ drops the ball above it into its column. Fill the columns as the small "
        "picture shows; red balls belong nowhere.",
        "الصف العلوي يدور وحده. زر السهم يسقط الكرة التي فوقه في عموده. املأ الأعمدة كما في الصورة الصغيرة؛ "
        "الكرات الحمراء لا مكان لها.",
        "Den øverste række drejer af sig selv. ▼ taber kuglen over den ned i sin søjle. Fyld søjlerne som det lille "
        "billede; røde kugler hører ingen steder hjemme.",
        "La rangée du haut tourne seule. ▼ fait tomber la bille au-dessus dans sa colonne. Remplissez les colonnes "
        "comme la petite image ; les billes rouges n'ont pas de place.",
        "Die obere Reihe dreht sich von selbst. ▼ lässt die Kugel darüber in ihre Spalte fallen. Füll die Spalten "
        "wie das kleine Bild; rote Kugeln gehören nirgends hin.",
        "Η πάνω σειρά γυρίζει μόνη της. Το ▼ ρίχνει τη μπάλα από πάνω στη στήλη του. Γέμισε τις στήλες όπως η "
        "μικρή εικόνα· οι κόκκινες μπάλες δεν ανήκουν πουθενά.",
        "La fila in alto gira da sola. ▼ fa cadere la pallina sopra nella sua colonna. Riempi le colonne come la "
        "piccola immagine; le palline rosse non vanno da nessuna parte.",
        "上の列はひとりでに回る。▼はその上の玉を列に落とす。小さな絵のとおりに列を満たそう。赤い玉はどこにも入らない。",
        "위 줄은 저절로 돌아요. ▼는 그 위의 공을 자기 칸에 떨어뜨려요. 작은 그림처럼 칸을 채우세요. 빨간 공은 어디에도 안 맞아요.",
        "Baris atas berpusing sendiri. ▼ menjatuhkan bola di atasnya ke lajurnya. Isi lajur seperti gambar kecil; "
        "bola merah tiada tempat.",
        "Górny rząd obraca się sam. ▼ zrzuca kulkę znad siebie do swojej kolumny. Wypełnij kolumny jak na małym "
        "obrazku; czerwone kulki nigdzie nie pasują.",
        "A fila de cima roda sozinha. ▼ deixa cair a bola de cima na sua coluna. Encha as colunas como a imagem "
        "pequena; as bolas vermelhas não têm lugar.",
        "Верхний ряд вращается сам. ▼ роняет шар над ним в свой столбец. Заполните столбцы как на маленькой "
        "картинке; красным шарам места нет.",
        "La fila de arriba gira sola. ▼ deja caer la bola de encima en su columna. Llena las columnas como la imagen "
        "pequeña; las bolas rojas no van en ningún sitio.",
        "Översta raden snurrar av sig själv. ▼ släpper kulan ovanför ner i sin kolumn. Fyll kolumnerna som den lilla "
        "bilden; röda kulor hör inte hemma någonstans.",
        "Üst sıra kendi döner. ▼ üstündeki topu sütununa düşürür. Sütunları küçük resimdeki gibi doldur; kırmızı "
        "toplar hiçbir yere ait değil.",
        "Hàng trên tự xoay. ▼ thả viên bi phía trên xuống cột của nó. Lấp các cột như hình nhỏ; bi đỏ không thuộc "
        "chỗ nào."],
    # The date board has no moves and nothing reads it: its skip sets the date and goes on to the eye
    # chest of its room, which opens at a tap either way. Said to "show" that chest, it read as the
    # skip's reward, and a player who had opened the chest by a tap wondered what the skip was for.
    "Rule63": [
        "Nothing to solve, and it opens nothing: Skip only sets the date, free, then shows this room's eye chest, which opens at a tap anyway.",
        "لا شيء لحله ولا يفتح شيئًا: تخطٍّ يضبط التاريخ فقط، مجانًا، ثم يريك صندوق العين في هذه الغرفة، وهو يُفتح بنقرة على أي حال.",
        "Intet at løse, og den åbner intet: Spring over sætter kun datoen, gratis, og viser så rummets øjekiste, som alligevel åbner ved et tryk.",
        "Rien à résoudre, et cela n'ouvre rien : Passer règle seulement la date, gratuitement, puis montre le coffre à l'œil de cette salle, qui s'ouvre d'une touche de toute façon.",
        "Nichts zu lösen, und es öffnet nichts: Überspringen stellt nur das Datum ein, gratis, und zeigt dann die Augentruhe dieses Raums, die sich ohnehin mit einem Tippen öffnet.",
        "Τίποτα να λύσεις, και δεν ανοίγει τίποτα: η Παράλειψη ορίζει μόνο την ημερομηνία, δωρεάν, και μετά δείχνει το σεντούκι με το μάτι εδώ, που ανοίγει έτσι κι αλλιώς με ένα πάτημα.",
        "Niente da risolvere, e non apre nulla: Salta fissa solo la data, gratis, poi mostra il baule con l'occhio di questa sala, che si apre comunque con un tocco.",
        "解くものはなく、何も開かない。スキップは日付を合わせるだけ（無料）で、そのあとこの部屋の目の箱を見せる。その箱はどのみち押せば開く。",
        "풀 것도 없고 아무것도 열지 않아요. 건너뛰기는 날짜만 맞추고(무료) 이 방의 눈 상자를 보여 줘요. 그 상자는 어차피 누르면 열려요.",
        "Tiada apa untuk diselesaikan dan ia tidak membuka apa-apa: Langkau hanya menetapkan tarikh, percuma, lalu menunjukkan peti mata bilik ini, yang terbuka dengan satu ketikan juga.",
        "Nic do rozwiązania i nic to nie otwiera: Pomiń tylko ustawia datę, za darmo, a potem pokazuje skrzynię z okiem w tej sali, która i tak otwiera się dotknięciem.",
        "Nada a resolver, e não abre nada: Saltar só acerta a data, grátis, e depois mostra o baú do olho desta sala, que abre com um toque de qualquer forma.",
        "Решать нечего, и это ничего не открывает: «Пропустить» лишь ставит дату, бесплатно, а затем показывает сундук с глазом в этом зале — он и так открывается касанием.",
        "Nada que resolver, y no abre nada: Saltar solo fija la fecha, gratis, y luego muestra el cofre del ojo de esta sala, que se abre con un toque de todos modos.",
        "Inget att lösa, och det öppnar inget: Hoppa över ställer bara in datumet, gratis, och visar sedan rummets ögonkista, som ändå öppnas med ett tryck.",
        "Çözülecek bir şey yok ve hiçbir şey açmaz: Atla yalnızca tarihi ayarlar, ücretsiz, sonra bu odanın göz sandığını gösterir; o sandık zaten bir dokunuşla açılır.",
        "Không có gì để giải và nó không mở gì cả: Bỏ qua chỉ đặt ngày, miễn phí, rồi cho xem rương có con mắt của phòng này, vốn vẫn mở bằng một lần chạm."],
    # The dials of room 6: set to the carving's numbers; the code under them is the signed chest's.
    "Rule42": [
        "Tap a dial to turn it. Set them to the numbers carved in this room. The code below opens the chest with "
        "this sign.",
        "انقر القرص ليدور. اضبطها على الأرقام المنقوشة في هذه الغرفة. الرمز في الأسفل يفتح الصندوق الذي يحمل هذه العلامة.",
        "Tryk på en skive for at dreje den. Sæt dem til tallene, der er hugget i dette rum. Koden nedenfor åbner "
        "kisten med dette tegn.",
        "Touchez un cadran pour le tourner. Réglez-les sur les nombres gravés dans cette salle. Le code dessous "
        "ouvre le coffre à ce signe.",
        "Tippe eine Scheibe an, um sie zu drehen. Stell sie auf die Zahlen, die in diesem Raum eingemeißelt sind. "
        "Der Code darunter öffnet die Truhe mit diesem Zeichen.",
        "Πάτα έναν δίσκο για να γυρίσει. Βάλ' τους στους αριθμούς που είναι σκαλισμένοι σε αυτό το δωμάτιο. Ο "
        "κωδικός από κάτω ανοίγει το σεντούκι με αυτό το σημάδι.",
        "Tocca un disco per girarlo. Mettili sui numeri incisi in questa stanza. Il codice sotto apre il baule con "
        "questo segno.",
        "円盤を押すと回る。この部屋に刻まれた数字に合わせよう。下の番号はこの印の箱を開ける。",
        "원판을 누르면 돌아가요. 이 방에 새겨진 숫자에 맞추세요. 아래 번호는 이 표시가 있는 상자를 열어요.",
        "Ketik cakera untuk memutarnya. Tetapkan pada nombor yang diukir di bilik ini. Kod di bawah membuka peti "
        "bertanda ini.",
        "Dotknij tarczy, by ją obrócić. Ustaw je na liczby wyryte w tym pokoju. Kod poniżej otwiera skrzynię z tym "
        "znakiem.",
        "Toque num disco para o rodar. Acerte-os nos números gravados nesta sala. O código abaixo abre o baú com "
        "este sinal.",
        "Нажмите диск, чтобы повернуть. Поставьте их на числа, высеченные в этой комнате. Код ниже открывает "
        "сундук с этим знаком.",
        "Toca un disco para girarlo. Ponlos en los números grabados en esta sala. El código de abajo abre el cofre "
        "con este signo.",
        "Tryck på en skiva för att vrida den. Ställ dem på talen som är huggna i det här rummet. Koden nedanför "
        "öppnar kistan med det här tecknet.",
        "Çevirmek için bir diske dokun. Onları bu odada oyulmuş sayılara ayarla. Alttaki kod bu işaretli sandığı "
        "açar.",
        "Chạm một đĩa để xoay. Đặt chúng theo các số khắc trong phòng này. Mã bên dưới mở chiếc rương có dấu này."],
    # Room 8's tube board: the ball values, what each button does, the goal plates under the tubes.
    "Rule64": [
        "Blue ball = 5, gold = 10. Button of tube 1: its bottom ball into tube 4; of tube 2: into tube 3; "
        "the knob: all tubes move one place right. Each tube's total: the number under it.",
        "قيمة الكرة الزرقاء 5 والذهبية 10. زر الأنبوب 1: كرته السفلى إلى الأنبوب 4؛ زر الأنبوب 2: إلى الأنبوب 3؛ "
        "المقبض: تنتقل كل الأنابيب مكانًا واحدًا إلى اليمين. مجموع كل أنبوب: الرقم الذي تحته.",
        "Blå kugle = 5, guld = 10. Knappen på rør 1: dets nederste kugle i rør 4; på rør 2: i rør 3; drejeknappen: "
        "alle rør flytter én plads til højre. Hvert rørs sum: tallet under det.",
        "Bille bleue = 5, dorée = 10. Bouton du tube 1 : sa bille du bas dans le tube 4 ; du tube 2 : dans le "
        "tube 3 ; la molette : tous les tubes avancent d'une place à droite. Total de chaque tube : le nombre dessous.",
        "Blaue Kugel = 5, goldene = 10. Knopf von Röhre 1: ihre unterste Kugel in Röhre 4; von Röhre 2: in Röhre 3; "
        "der Drehknopf: alle Röhren rücken einen Platz nach rechts. Summe jeder Röhre: die Zahl darunter.",
        "Μπλε μπάλα = 5, χρυσή = 10. Κουμπί του σωλήνα 1: η κάτω μπάλα του στον σωλήνα 4· του σωλήνα 2: στον "
        "σωλήνα 3· το πόμολο: όλοι οι σωλήνες πάνε μία θέση δεξιά. Άθροισμα κάθε σωλήνα: ο αριθμός από κάτω.",
        "Pallina blu = 5, dorata = 10. Pulsante del tubo 1: la sua pallina in basso nel tubo 4; del tubo 2: nel "
        "tubo 3; la manopola: tutti i tubi avanzano di un posto a destra. Totale di ogni tubo: il numero sotto.",
        "青い玉は5、金の玉は10。管1のボタン：いちばん下の玉を管4へ。管2のボタン：管3へ。つまみ：すべての管が右へ一つ移る。"
        "各管の合計を下の数にしよう。",
        "파란 공 = 5, 금색 공 = 10. 관 1의 버튼: 맨 아래 공을 관 4로. 관 2의 버튼: 관 3으로. 손잡이: 모든 관이 "
        "오른쪽으로 한 칸 옮겨요. 각 관의 합: 아래의 숫자.",
        "Bola biru = 5, emas = 10. Butang tiub 1: bola paling bawahnya ke tiub 4; tiub 2: ke tiub 3; tombol: "
        "semua tiub beralih satu tempat ke kanan. Jumlah setiap tiub: nombor di bawahnya.",
        "Niebieska kulka = 5, złota = 10. Przycisk rurki 1: jej dolna kulka do rurki 4; rurki 2: do rurki 3; "
        "pokrętło: wszystkie rurki przesuwają się o miejsce w prawo. Suma każdej rurki: liczba pod nią.",
        "Bola azul = 5, dourada = 10. Botão do tubo 1: a bola de baixo para o tubo 4; do tubo 2: para o tubo 3; "
        "o botão rotativo: todos os tubos passam um lugar para a direita. Total de cada tubo: o número por baixo.",
        "Синий шар = 5, золотой = 10. Кнопка трубки 1: нижний шар в трубку 4; трубки 2: в трубку 3; рукоятка: "
        "все трубки сдвигаются на место вправо. Сумма каждой трубки: число под ней.",
        "Bola azul = 5, dorada = 10. Botón del tubo 1: su bola de abajo al tubo 4; del tubo 2: al tubo 3; la "
        "perilla: todos los tubos pasan un lugar a la derecha. Total de cada tubo: el número de debajo.",
        "Blå kula = 5, guld = 10. Knappen på rör 1: dess nedersta kula till rör 4; på rör 2: till rör 3; vredet: "
        "alla rör flyttar ett steg åt höger. Varje rörs summa: talet under det.",
        "Mavi top = 5, altın = 10. Tüp 1'in düğmesi: en alttaki topu tüp 4'e; tüp 2'ninki: tüp 3'e; topuz: "
        "tüm tüpler bir yer sağa kayar. Her tüpün toplamı: altındaki sayı.",
        "Bi xanh = 5, bi vàng = 10. Nút ống 1: bi dưới cùng sang ống 4; nút ống 2: sang ống 3; núm xoay: mọi ống "
        "dời một chỗ sang phải. Tổng mỗi ống: số bên dưới nó."],
    # Room 1's button wheel: each button has a hole of its own, whichever hole it is let go on; a
    # button dropped on the top hole showing in the bottom one read as a fault.
    "Rule7": [
        "Each button has a hole of its own: dropped anywhere on the wheel, it goes into its hole.",
        "لكل زر حفرة خاصة به: أينما أسقطته على العجلة يدخل حفرته.",
        "Hver knap har sit eget hul: sluppet hvor som helst på hjulet går den i sit hul.",
        "Chaque bouton a son propre trou : lâché n'importe où sur la roue, il va dans son trou.",
        "Jeder Knopf hat sein eigenes Loch: irgendwo auf dem Rad losgelassen, geht er in sein Loch.",
        "Κάθε κουμπί έχει τη δική του τρύπα: όπου κι αν το αφήσεις στον τροχό, μπαίνει στην τρύπα του.",
        "Ogni bottone ha il suo buco: lasciato ovunque sulla ruota, va nel suo buco.",
        "ボタンにはそれぞれ決まった穴がある。輪のどこに落としても、その穴に入る。",
        "단추마다 자기 구멍이 있어요. 바퀴 어디에 놓아도 자기 구멍으로 들어가요.",
        "Setiap butang ada lubangnya sendiri: dilepaskan di mana-mana pada roda, ia masuk ke lubangnya.",
        "Każdy guzik ma własny otwór: upuszczony gdziekolwiek na kole, trafia do swojego otworu.",
        "Cada botão tem o seu próprio buraco: largado em qualquer ponto da roda, vai para o seu buraco.",
        "У каждой кнопки своё гнездо: где бы на колесе её ни отпустить, она встаёт в своё гнездо.",
        "Cada botón tiene su propio hueco: soltado en cualquier parte de la rueda, va a su hueco.",
        "Varje knapp har ett eget hål: släppt var som helst på hjulet går den i sitt hål.",
        "Her düğmenin kendi deliği var: çarkın neresine bırakılırsa bırakılsın kendi deliğine girer.",
        "Mỗi nút có một lỗ riêng: thả ở đâu trên bánh xe, nó cũng vào lỗ của nó."],
    # Room 9's six holes: how many gems and where each is found, all in Room 8 ("find it in Room 8"
    # alone left a player with one gem looking for five).
    "Rule73": [
        "Six gems fill it, all found in Room 8: four in the sun chest, one from the sun dial and one behind the ice.",
        "تملؤها ست جواهر، كلها في الغرفة 8: أربع في صندوق الشمس، وواحدة من قرص الشمس، وواحدة خلف الجليد.",
        "Seks ædelsten fylder den, alle fra rum 8: fire i solkisten, én fra solskiven og én bag isen.",
        "Six gemmes la remplissent, toutes de la Salle 8 : quatre dans le coffre du soleil, une du cadran du soleil et une derrière la glace.",
        "Sechs Edelsteine füllen es, alle aus Raum 8: vier in der Sonnentruhe, einer von der Sonnenscheibe und einer hinter dem Eis.",
        "Έξι πετράδια το γεμίζουν, όλα από τον Χώρο 8: τέσσερα στο σεντούκι του ήλιου, ένα από τον δίσκο του ήλιου κι ένα πίσω από τον πάγο.",
        "Sei gemme la riempiono, tutte dalla Sala 8: quattro nel forziere del sole, una dal quadrante del sole e una dietro il ghiaccio.",
        "宝石六つではまる。どれも部屋8：太陽の箱に四つ、太陽のダイヤルから一つ、氷の奥に一つ。",
        "보석 여섯 개로 채워요. 모두 방 8에 있어요: 해 상자에 넷, 해 다이얼에서 하나, 얼음 뒤에 하나.",
        "Enam permata mengisinya, semua dari Bilik 8: empat dalam peti matahari, satu dari dail matahari dan satu di sebalik ais.",
        "Wypełnia je sześć klejnotów, wszystkie z Sali 8: cztery w skrzyni słońca, jeden z tarczy słońca i jeden za lodem.",
        "Seis gemas enchem-na, todas da Sala 8: quatro no baú do sol, uma do mostrador do sol e uma atrás do gelo.",
        "Его заполняют шесть самоцветов, все из Зала 8: четыре в сундуке солнца, один с диска солнца и один за льдом.",
        "La llenan seis gemas, todas de la Sala 8: cuatro en el cofre del sol, una del dial del sol y una tras el hielo.",
        "Sex ädelstenar fyller den, alla från rum 8: fyra i solkistan, en från solskivan och en bakom isen.",
        "Altı mücevher onu doldurur, hepsi Oda 8'de: dördü güneş sandığında, biri güneş kadranından, biri buzun arkasında.",
        "Sáu viên ngọc lấp đầy nó, đều ở Phòng 8: bốn trong rương mặt trời, một từ mặt số mặt trời và một sau lớp băng."]
}

# The trap's controls in words: a walk to the next stone, on green, and the stop at the far side.
TRAP_WORDS = [
    "▶ walks to the next stone. Go while its lamp is green. Across, press ■.",
    "زر التشغيل يمشي بك إلى الحجر التالي. انطلق ومصباحه أخضر. بعد العبور اضغط زر المربع.",
    "▶ går til næste sten. Gå, mens dens lampe er grøn. Ovre: tryk på ■.",
    "▶ marche jusqu'à la pierre suivante. Partez quand sa lampe est verte. De l'autre côté, appuyez sur ■.",
    "▶ geht zum nächsten Stein. Geh, solange seine Lampe grün ist. Drüben drücke ■.",
    "Το ▶ περπατά ως την επόμενη πέτρα. Πήγαινε όσο η λάμπα της είναι πράσινη. Απέναντι, πάτα ■.",
    "▶ cammina fino alla pietra successiva. Vai quando la sua lampada è verde. Dall'altra parte premi ■.",
    "▶で次の石まで歩く。石のランプが緑のうちに進もう。渡ったら■を押す。",
    "▶는 다음 돌까지 걸어요. 돌의 등이 초록일 때 가세요. 건너면 ■를 누르세요.",
    "▶ berjalan ke batu seterusnya. Pergi semasa lampunya hijau. Di seberang, tekan ■.",
    "▶ idzie do następnego kamienia. Ruszaj, gdy jego lampka jest zielona. Po drugiej stronie naciśnij ■.",
    "▶ anda até à pedra seguinte. Vá enquanto a lâmpada dela está verde. Do outro lado, toque em ■.",
    "▶ идёт к следующему камню. Идите, пока его лампа зелёная. На той стороне нажмите ■.",
    "▶ camina hasta la piedra siguiente. Ve mientras su lámpara está verde. Al otro lado, pulsa ■.",
    "▶ går till nästa sten. Gå medan dess lampa är grön. På andra sidan, tryck på ■.",
    "▶ sonraki taşa yürür. Lambası yeşilken git. Karşıya geçince ■'ye bas.",
    "▶ đi tới viên đá kế tiếp. Đi khi đèn của nó xanh. Sang bờ bên kia, nhấn ■."]

# The wood pieces' view: the four pieces join into a board once all are in the bag.
WOOD_WORDS = [
    "Gather all four pieces, then tap +.", "اجمع القطع الأربع كلها، ثم انقر زر الجمع.",
    "Saml alle fire stykker, og tryk så på +.", "Réunissez les quatre pièces, puis touchez +.",
    "Sammle alle vier Teile, dann tippe auf +.", "Μάζεψε και τα τέσσερα κομμάτια, μετά πάτα +.",
    "Raccogli tutti e quattro i pezzi, poi tocca +.", "4つの木片を全部集めてから+を押そう。",
    "네 조각을 모두 모은 뒤 +를 누르세요.", "Kumpul keempat-empat kepingan, kemudian ketik +.",
    "Zbierz wszystkie cztery kawałki, potem dotknij +.", "Junte as quatro peças e depois toque em +.",
    "Соберите все четыре части, затем нажмите +.", "Reúne las cuatro piezas y luego toca +.",
    "Samla alla fyra bitarna och tryck sedan på +.", "Dört parçanın hepsini topla, sonra +'ya dokun.",
    "Gom đủ bốn mảnh, rồi chạm +."]

# Under the sun and moon niches of Room 1 while they wait for the spade.
KEPT_WORDS = [
    "The sun and moon niches each take the spade: it stays in your bag after the first, "
    "and is used up at the second.",
    "كوة الشمس وكوة القمر تأخذ كل منهما المجرفة: تبقى في حقيبتك بعد الأولى، وتنفد عند الثانية.",
    "Solnichen og månenichen tager hver spaden: den bliver i din taske efter den første og er brugt op ved "
    "den anden.",
    "La niche du soleil et celle de la lune prennent chacune la pelle : elle reste dans votre sac après la "
    "première et s'use à la seconde.",
    "Die Sonnennische und die Mondnische nehmen beide den Spaten: nach der ersten bleibt er in deiner Tasche, "
    "bei der zweiten ist er verbraucht.",
    "Η κόγχη του ήλιου και η κόγχη του φεγγαριού παίρνουν η καθεμία το φτυάρι: μένει στην τσάντα σου μετά "
    "την πρώτη και χάνεται στη δεύτερη.",
    "La nicchia del sole e quella della luna prendono entrambe la vanga: resta nella borsa dopo la prima e si "
    "consuma alla seconda.",
    "太陽の壁龕と月の壁龕がそれぞれスコップを使う。一つ目のあとはかばんに残り、二つ目でなくなる。",
    "해 벽감과 달 벽감이 각각 삽을 받아요. 첫 번째 뒤에는 가방에 남고, 두 번째에 없어져요.",
    "Ceruk matahari dan ceruk bulan masing-masing mengambil penyodok: ia kekal dalam beg selepas yang pertama, "
    "dan habis pada yang kedua.",
    "Nisza słońca i nisza księżyca biorą łopatę: po pierwszej zostaje w torbie, przy drugiej się zużywa.",
    "O nicho do sol e o nicho da lua levam cada um a pá: fica na bolsa depois do primeiro e gasta-se no "
    "segundo.",
    "Ниша солнца и ниша луны берут лопату: после первой она остаётся в сумке, на второй уходит.",
    "La hornacina del sol y la de la luna toman cada una la pala: se queda en tu bolsa tras la primera y se "
    "gasta en la segunda.",
    "Solnischen och månnischen tar var sin gång spaden: den stannar i väskan efter den första och går åt vid "
    "den andra.",
    "Güneş nişi ve ay nişi küreği ayrı ayrı alır: ilkinden sonra çantanda kalır, ikincisinde biter.",
    "Hốc mặt trời và hốc mặt trăng đều nhận cái xẻng: nó vẫn ở trong túi sau lần đầu và hết ở lần thứ hai.",
]

# Over the goal of Room 1's ball board, beside a yellow ball: the goal leaves them out.
LOOSE_WORDS = [
    "Yellow balls may stand anywhere.", "الكرات الصفراء يمكن أن تكون في أي مكان.",
    "Gule kugler må stå hvor som helst.", "Les billes jaunes peuvent être n'importe où.",
    "Gelbe Kugeln dürfen überall stehen.", "Οι κίτρινες μπάλες μπορούν να είναι οπουδήποτε.",
    "Le palline gialle possono stare ovunque.", "黄色の玉はどこにあってもよい。", "노란 공은 어디에 있어도 돼요.",
    "Bola kuning boleh berada di mana-mana.", "Żółte kulki mogą stać gdziekolwiek.",
    "As bolas amarelas podem ficar em qualquer lugar.", "Жёлтые шары могут стоять где угодно.",
    "Las bolas amarillas pueden estar en cualquier sitio.", "Gula kulor får stå var som helst.",
    "Sarı toplar her yerde durabilir.", "Bi vàng có thể đứng ở bất cứ đâu.",
]

# A place that has taken its item refuses another in the kit's words (caption_blocks.PLACE_DONE).
from caption_blocks import PLACE_DONE_WORDS as DONE_WORDS  # noqa: E402,F401

# The sun chest of Room 8 while its code's parts are not all seen: a sum in five numbered parts, four
# carved panels and the moon buttons' scroll, each bearing the chest's sign and room. Each part is
# named by its room and the sign of the panel it is on, and the scroll by the tile whose order opens
# its panel: "two on panels in Room 8" left a player among the room's eight panels and tiles.
PARTS_WORDS = [
    "Not ready: its code is the sum of five numbers with this sign, (1) to (5). Room 8: (1) eye panel, (2) green diamond panel. Room 9: (3) wave panel, (4) eye panel. (5) the scroll of Room 8's moon button panel, whose order the wave tile there shows.",
    "غير جاهز: رمزه مجموع خمسة أعداد بهذه العلامة، من (1) إلى (5). الغرفة 8: (1) لوحة العين، (2) لوحة المعين الأخضر. الغرفة 9: (3) لوحة الموج، (4) لوحة العين. (5) لفافة لوحة أزرار القمر في الغرفة 8، وترتيبها على بلاطة الموج هناك.",
    "Ikke klar: koden er summen af fem tal med dette tegn, (1) til (5). Rum 8: (1) øjetavlen, (2) tavlen med den grønne rombe. Rum 9: (3) bølgetavlen, (4) øjetavlen. (5) rullen fra måneknappernes tavle i rum 8; bølgeflisen dér viser dens rækkefølge.",
    "Pas prêt : son code est la somme de cinq nombres avec ce signe, (1) à (5). Salle 8 : (1) panneau de l'œil, (2) panneau du losange vert. Salle 9 : (3) panneau de la vague, (4) panneau de l'œil. (5) le parchemin du panneau à boutons de la lune de la Salle 8, dont la dalle de la vague y montre l'ordre.",
    "Nicht bereit: sein Code ist die Summe von fünf Zahlen mit diesem Zeichen, (1) bis (5). Raum 8: (1) Augentafel, (2) Tafel mit grüner Raute. Raum 9: (3) Wellentafel, (4) Augentafel. (5) die Rolle vom Mondtastenfeld in Raum 8; seine Reihenfolge zeigt die Wellenfliese dort.",
    "Όχι έτοιμο: ο κωδικός είναι το άθροισμα πέντε αριθμών με αυτό το σημάδι, (1) έως (5). Χώρος 8: (1) πλάκα του ματιού, (2) πλάκα του πράσινου ρόμβου. Χώρος 9: (3) πλάκα του κύματος, (4) πλάκα του ματιού. (5) ο πάπυρος του πίνακα με τα κουμπιά της σελήνης στον Χώρο 8· τη σειρά του τη δείχνει το πλακίδιο του κύματος εκεί.",
    "Non pronto: il suo codice è la somma di cinque numeri con questo segno, da (1) a (5). Sala 8: (1) pannello dell'occhio, (2) pannello del rombo verde. Sala 9: (3) pannello dell'onda, (4) pannello dell'occhio. (5) la pergamena del pannello a pulsanti della luna della Sala 8, il cui ordine è sulla piastrella dell'onda lì.",
    "まだ開かない：暗号はこの印のついた五つの数 (1)～(5) の和。部屋8：(1) 目のパネル、(2) 緑のひし形のパネル。部屋9：(3) 波のパネル、(4) 目のパネル。(5) 部屋8の月のボタン盤がくれる巻物。その順番は同じ部屋の波のタイルにある。",
    "아직 안 돼요: 암호는 이 표시가 있는 다섯 수 (1)~(5)의 합이에요. 방 8: (1) 눈 판, (2) 초록 마름모 판. 방 9: (3) 물결 판, (4) 눈 판. (5) 방 8의 달 버튼판이 주는 두루마리, 그 순서는 그 방의 물결 타일에 있어요.",
    "Belum sedia: kodnya jumlah lima nombor bertanda ini, (1) hingga (5). Bilik 8: (1) panel mata, (2) panel belah ketupat hijau. Bilik 9: (3) panel ombak, (4) panel mata. (5) gulungan daripada panel butang bulan Bilik 8; jubin ombak di situ menunjukkan susunannya.",
    "Jeszcze nie: jego kod to suma pięciu liczb z tym znakiem, od (1) do (5). Sala 8: (1) tablica oka, (2) tablica zielonego rombu. Sala 9: (3) tablica fali, (4) tablica oka. (5) zwój z tablicy z przyciskami księżyca w Sali 8; jej kolejność pokazuje tam płytka fali.",
    "Ainda não: o código é a soma de cinco números com este sinal, (1) a (5). Sala 8: (1) painel do olho, (2) painel do losango verde. Sala 9: (3) painel da onda, (4) painel do olho. (5) o pergaminho do painel de botões da lua da Sala 8, cuja ordem está no ladrilho da onda de lá.",
    "Не готово: код — сумма пяти чисел с этим знаком, от (1) до (5). Зал 8: (1) плита глаза, (2) плита зелёного ромба. Зал 9: (3) плита волны, (4) плита глаза. (5) свиток с панели кнопок луны в Зале 8; её порядок показывает плитка волны там.",
    "Aún no: su código es la suma de cinco números con este signo, (1) a (5). Sala 8: (1) panel del ojo, (2) panel del rombo verde. Sala 9: (3) panel de la ola, (4) panel del ojo. (5) el pergamino del panel de botones de la luna de la Sala 8, cuyo orden muestra allí la baldosa de la ola.",
    "Inte klar: koden är summan av fem tal med detta tecken, (1) till (5). Rum 8: (1) ögontavlan, (2) tavlan med grön romb. Rum 9: (3) vågtavlan, (4) ögontavlan. (5) rullen från månknapparnas tavla i rum 8; vågplattan där visar dess ordning.",
    "Hazır değil: kodu bu işaretli beş sayının toplamı, (1)'den (5)'e. Oda 8: (1) göz panosu, (2) yeşil eşkenar dörtgen panosu. Oda 9: (3) dalga panosu, (4) göz panosu. (5) Oda 8'deki ay düğmeleri panosunun tomarı; sırasını oradaki dalga karosu gösterir.",
    "Chưa sẵn sàng: mã là tổng của năm số mang dấu này, (1) đến (5). Phòng 8: (1) bảng con mắt, (2) bảng hình thoi xanh lục. Phòng 9: (3) bảng sóng nước, (4) bảng con mắt. (5) cuộn giấy từ bảng nút mặt trăng ở Phòng 8; thứ tự của nó nằm trên viên gạch sóng nước ở đó."]

# Room 9's star chest while Room 8's star wheel is not yet filled: "its clue is in Room 8" stayed up
# after its code had been read on Room 8's sun tile, which shows from the start.
WHEEL_WORDS = [
    "Not ready: it opens once the star wheel in Room 8 holds its four stones.",
    "غير جاهز: يفتح حين تحمل عجلة النجمة في الغرفة 8 أحجارها الأربعة.",
    "Ikke klar: den åbner, når stjernehjulet i rum 8 har sine fire sten.",
    "Pas prêt : il s'ouvre quand la roue de l'étoile de la Salle 8 porte ses quatre pierres.",
    "Nicht bereit: es öffnet sich, wenn das Sternrad in Raum 8 seine vier Steine trägt.",
    "Όχι έτοιμο: ανοίγει όταν ο τροχός του αστεριού στον Χώρο 8 έχει τις τέσσερις πέτρες του.",
    "Non pronto: si apre quando la ruota della stella nella Sala 8 ha le sue quattro pietre.",
    "まだ開かない：部屋8の星の輪に石を四つはめると開く。",
    "아직 안 돼요: 방 8의 별 바퀴에 돌 넷을 모두 끼우면 열려요.",
    "Belum sedia: ia terbuka apabila roda bintang di Bilik 8 memegang empat batunya.",
    "Jeszcze nie: otworzy się, gdy koło gwiazdy w Sali 8 będzie miało swoje cztery kamienie.",
    "Ainda não: abre quando a roda da estrela da Sala 8 tiver as suas quatro pedras.",
    "Не готово: откроется, когда в колесе звезды в Зале 8 будут все четыре камня.",
    "Aún no: se abre cuando la rueda de la estrella de la Sala 8 tenga sus cuatro piedras.",
    "Inte klar: den öppnas när stjärnhjulet i rum 8 har sina fyra stenar.",
    "Hazır değil: Oda 8'deki yıldız çarkı dört taşını alınca açılır.",
    "Chưa sẵn sàng: nó mở khi bánh xe ngôi sao ở Phòng 8 có đủ bốn phiến đá."]

# Room 8's sun dial until Room 9's diamond panel is seen: "its clue is in Room 9" read as the tube
# board's scroll from there, which the player held.
DIAL_WORDS = [
    "Not ready: first look at the panel of six numbers in Room 9: they are this dial's order. The scroll's numbers are the tube board's.",
    "غير جاهز: انظر أولاً إلى لوحة الأعداد الستة في الغرفة 9: أعدادها هي ترتيب هذا القرص. أعداد اللفافة للوحة الأنابيب.",
    "Ikke klar: se først på tavlen med seks tal i rum 9: dens tal er denne skives rækkefølge. Rullens tal hører til rørbrættet.",
    "Pas prêt : regardez d'abord le panneau aux six nombres de la Salle 9 : ses nombres sont l'ordre de ce cadran. Les nombres du parchemin sont ceux des tubes.",
    "Nicht bereit: sieh zuerst die Tafel mit sechs Zahlen in Raum 9 an: ihre Zahlen sind die Reihenfolge dieser Scheibe. Die Zahlen der Rolle gehören zum Röhrenbrett.",
    "Όχι έτοιμο: δες πρώτα την πλάκα με έξι αριθμούς στον Χώρο 9: οι αριθμοί της είναι η σειρά αυτού του δίσκου. Οι αριθμοί του πάπυρου είναι για τους σωλήνες.",
    "Non pronto: guarda prima il pannello dei sei numeri nella Sala 9: i suoi numeri sono l'ordine di questo quadrante. I numeri della pergamena sono dei tubi.",
    "まだ開かない：まず部屋9の六つの数のパネルを見よう。その数がこのダイヤルの順番。巻物の数は管の盤のもの。",
    "아직 안 돼요: 먼저 방 9의 여섯 수가 있는 판을 보세요. 그 수가 이 다이얼의 순서예요. 두루마리의 수는 관 판의 것이에요.",
    "Belum sedia: lihat dahulu panel enam nombor di Bilik 9: nombornya ialah susunan dail ini. Nombor gulungan itu untuk papan tiub.",
    "Jeszcze nie: najpierw obejrzyj tablicę z sześcioma liczbami w Sali 9: jej liczby to kolejność tej tarczy. Liczby ze zwoju są do rurek.",
    "Ainda não: veja primeiro o painel dos seis números da Sala 9: os seus números são a ordem deste mostrador. Os números do pergaminho são dos tubos.",
    "Не готово: сначала посмотрите на плиту с шестью числами в Зале 9: её числа — порядок этого диска. Числа свитка — для трубок.",
    "Aún no: mira primero el panel de seis números de la Sala 9: sus números son el orden de este dial. Los números del pergamino son de los tubos.",
    "Inte klar: titta först på tavlan med sex tal i rum 9: dess tal är den här skivans ordning. Rullens tal hör till rörbrädet.",
    "Hazır değil: önce Oda 9'daki altı sayılı panoya bak: sayıları bu kadranın sırası. Tomarın sayıları tüplerin.",
    "Chưa sẵn sàng: trước hết hãy xem bảng sáu số ở Phòng 9: các số của nó là thứ tự của mặt số này. Các số trên cuộn giấy là của bảng ống."]

# Room 8's frozen niche until the tube board is solved: sealed, it took taps and said nothing of
# what frees it.
MELT_WORDS = [
    "Sealed in ice: solving the tube board in this room melts it.",
    "مختوم بالجليد: حلّ لوحة الأنابيب في هذه الغرفة يذيبه.",
    "Forseglet i is: når rørbrættet i dette rum er løst, smelter isen.",
    "Scellé dans la glace : résoudre le tableau des tubes de cette salle la fait fondre.",
    "Im Eis versiegelt: das gelöste Röhrenbrett in diesem Raum schmilzt es.",
    "Σφραγισμένο στον πάγο: η λύση του πίνακα με τους σωλήνες σε αυτό το δωμάτιο τον λιώνει.",
    "Sigillato nel ghiaccio: risolvere il pannello dei tubi di questa stanza lo scioglie.",
    "氷で封じられている：この部屋の管の盤を解くと氷が溶ける。",
    "얼음에 봉인됨: 이 방의 관 판을 풀면 얼음이 녹아요.",
    "Termeterai dalam ais: menyelesaikan papan tiub di bilik ini mencairkannya.",
    "Zamknięte w lodzie: rozwiązana tablica rurek w tym pokoju go stopi.",
    "Selado no gelo: resolver o painel dos tubos desta sala derrete-o.",
    "Запечатано льдом: решённая доска с трубками в этой комнате растопит его.",
    "Sellado en hielo: resolver el panel de tubos de esta sala lo derrite.",
    "Förseglad i is: när rörbrädet i det här rummet är löst smälter isen.",
    "Buzla mühürlü: bu odadaki tüp panosunu çözmek buzu eritir.",
    "Bị phong trong băng: giải xong bảng ống trong phòng này sẽ làm tan băng."]

# Under the ending's last line, which stays while the story runs on without a word: the way on.
GO_ON_WORDS = [
    "Tap “Skip” to go on.",
    "انقر «تخطي» للمتابعة.",
    "Tryk på “Spring over” for at gå videre.",
    "Touchez « Passer » pour continuer.",
    "Tippe auf „Überspringen“, um weiterzugehen.",
    "Πάτα «Παράλειψη» για να συνεχίσεις.",
    "Tocca “Salta” per proseguire.",
    "「スキップ」を押すと先へ進む。",
    "‘건너뛰기’를 누르면 계속돼요.",
    "Ketik “Langkau” untuk teruskan.",
    "Dotknij „Pomiń”, aby przejść dalej.",
    "Toque em “Pular” para continuar.",
    "Нажмите «Пропустить», чтобы продолжить.",
    "Toca «Saltar» para continuar.",
    "Tryck på “Hoppa över” för att gå vidare.",
    "Devam etmek için “Atla”ya dokun.",
    "Chạm “Bỏ qua” để đi tiếp."]
