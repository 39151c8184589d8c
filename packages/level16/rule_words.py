"""Level 16's words for what its boards ask, in every language (caption_blocks.LANGUAGES' order)."""

RULES = {
    # Room 3's four stones: pressed in order, each shows a digit of a code while it stays down.
    "Rule24": [
        "Press the stones in order, 1 to 4: each shows a digit of a code for a few seconds, then rises. "
        "Press a stone again to see its digit again.",
        "اضغط الأحجار بالترتيب من 1 إلى 4: يُظهر كل حجر رقمًا من رمز لبضع ثوانٍ ثم يرتفع. "
        "اضغط الحجر مرة أخرى لترى رقمه من جديد.",
        "Tryk på stenene i rækkefølge, 1 til 4: hver viser et ciffer i en kode i nogle sekunder og løfter sig så. "
        "Tryk på en sten igen for at se dens ciffer igen.",
        "Appuyez sur les pierres dans l'ordre, de 1 à 4 : chacune montre un chiffre d'un code quelques secondes, "
        "puis remonte. Appuyez de nouveau sur une pierre pour revoir son chiffre.",
        "Drücke die Steine der Reihe nach, 1 bis 4: jeder zeigt ein paar Sekunden lang eine Ziffer eines Codes "
        "und hebt sich dann. Drücke einen Stein erneut, um seine Ziffer wieder zu sehen.",
        "Πάτα τις πέτρες με τη σειρά, 1 έως 4: η καθεμία δείχνει ένα ψηφίο ενός κωδικού για λίγα δευτερόλεπτα "
        "και μετά ανεβαίνει. Πάτα ξανά μια πέτρα για να δεις ξανά το ψηφίο της.",
        "Premi le pietre in ordine, da 1 a 4: ognuna mostra una cifra di un codice per qualche secondo, poi "
        "risale. Premi di nuovo una pietra per rivederne la cifra.",
        "石を1から4の順に押す。それぞれが暗号の数字を数秒だけ見せて、元に戻る。もう一度押すと、また数字が見える。",
        "돌을 1부터 4까지 순서대로 누르세요. 돌마다 암호의 숫자 하나를 몇 초 동안 보여 주고 다시 올라와요. "
        "돌을 다시 누르면 숫자가 또 보여요.",
        "Tekan batu mengikut urutan, 1 hingga 4: setiap satu menunjukkan satu digit kod selama beberapa saat, "
        "kemudian naik semula. Tekan batu itu lagi untuk melihat digitnya semula.",
        "Naciskaj kamienie po kolei, od 1 do 4: każdy przez kilka sekund pokazuje cyfrę kodu, potem się "
        "podnosi. Naciśnij kamień ponownie, aby znów zobaczyć jego cyfrę.",
        "Pressione as pedras por ordem, de 1 a 4: cada uma mostra um algarismo de um código durante alguns "
        "segundos e depois sobe. Pressione uma pedra de novo para voltar a ver o algarismo.",
        "Нажимайте камни по порядку, от 1 до 4: каждый несколько секунд показывает цифру кода, потом "
        "поднимается. Нажмите камень снова, чтобы опять увидеть его цифру.",
        "Pulsa las piedras en orden, del 1 al 4: cada una muestra una cifra de un código unos segundos y luego "
        "sube. Pulsa una piedra otra vez para volver a ver su cifra.",
        "Tryck på stenarna i ordning, 1 till 4: var och en visar en siffra i en kod några sekunder och reser "
        "sig sedan. Tryck på en sten igen för att se dess siffra igen.",
        "Taşlara sırayla bas, 1'den 4'e: her biri bir kodun bir rakamını birkaç saniye gösterir, sonra yükselir. "
        "Rakamını yeniden görmek için taşa tekrar bas.",
        "Nhấn các viên đá theo thứ tự từ 1 đến 4: mỗi viên hiện một chữ số của mã trong vài giây rồi nhô lên. "
        "Nhấn lại một viên để xem lại chữ số của nó."],
    # Room 2's ring: a symbol outside it goes into the ring's place under it, one in the ring back
    # into the slot over it, only while that slot is empty ("one inside to take it out" did nothing
    # under a full slot); the goal is the ring's five places, not the slots round it.
    "Rule65": [
        "Tap a symbol outside the ring to set it in below it, one inside to put it back in the empty slot "
        "above it; the arrow turns the ring. Fill the ring's five places as the scroll shows.",
        "انقر رمزًا خارج الحلقة لتضعه في المكان تحته، ورمزًا داخلها لتعيده إلى الخانة الفارغة فوقه؛ السهم يدير الحلقة. "
        "املأ أماكن الحلقة الخمسة كما تُظهر اللفافة.",
        "Tryk på et symbol uden for ringen for at sætte det ind under det, på et inde i den for at lægge det "
        "tilbage i den tomme plads over det; pilen drejer ringen. Fyld ringens fem pladser, som rullen viser.",
        "Touchez un symbole hors de l'anneau pour le placer dessous, un symbole dedans pour le remettre dans la "
        "case vide au-dessus ; la flèche tourne l'anneau. Remplissez ses cinq places comme le montre le parchemin.",
        "Tippe ein Zeichen außerhalb des Rings an, um es darunter einzusetzen, eines darin, um es in das leere "
        "Feld darüber zurückzulegen; der Pfeil dreht den Ring. Fülle seine fünf Plätze, wie die Rolle zeigt.",
        "Πάτα ένα σύμβολο έξω από τον δακτύλιο για να μπει από κάτω, ένα μέσα για να γυρίσει στην άδεια θέση "
        "από πάνω του· το βέλος γυρίζει τον δακτύλιο. Γέμισε τις πέντε θέσεις του όπως δείχνει ο πάπυρος.",
        "Tocca un simbolo fuori dall'anello per metterlo sotto, uno dentro per rimetterlo nella casella vuota "
        "sopra; la freccia gira l'anello. Riempi i suoi cinque posti come mostra la pergamena.",
        "輪の外の記号を押すとその下の場所に入り、輪の中の記号を押すと上の空いた枠に戻る。矢印で輪が回る。巻物のとおりに輪の五つの場所を埋める。",
        "고리 밖의 기호를 누르면 그 아래 자리로, 안의 기호를 누르면 위의 빈칸으로 돌아가요. 화살표는 고리를 돌려요. 두루마리처럼 고리의 다섯 자리를 채우세요.",
        "Ketik simbol di luar cincin untuk memasukkannya ke bawahnya, simbol di dalam untuk mengembalikannya ke "
        "petak kosong di atasnya; anak panah memutar cincin. Isi lima tempat cincin seperti yang ditunjukkan skrol.",
        "Dotknij symbolu poza pierścieniem, by włożyć go pod spód, symbolu w środku, by odłożyć go do pustego "
        "pola nad nim; strzałka obraca pierścień. Wypełnij jego pięć miejsc tak, jak pokazuje zwój.",
        "Toque num símbolo fora do anel para o pôr no lugar por baixo, num de dentro para o devolver à casa "
        "vazia por cima; a seta roda o anel. Preencha os cinco lugares do anel como o pergaminho mostra.",
        "Нажмите на символ снаружи кольца, чтобы вставить его под ним, на символ внутри, чтобы вернуть его в "
        "пустую ячейку над ним; стрелка поворачивает кольцо. Заполните пять мест кольца, как показывает свиток.",
        "Toca un símbolo fuera del anillo para meterlo debajo, uno dentro para devolverlo a la casilla vacía "
        "de encima; la flecha gira el anillo. Llena los cinco sitios del anillo como muestra el pergamino.",
        "Tryck på en symbol utanför ringen för att sätta in den under, på en inuti för att lägga tillbaka den i "
        "den tomma platsen ovanför; pilen vrider ringen. Fyll ringens fem platser som rullen visar.",
        "Halkanın dışındaki bir sembole dokunarak altına koy, içindekine dokunarak üstündeki boş yuvaya geri "
        "koy; ok halkayı çevirir. Halkanın beş yerini tomarın gösterdiği gibi doldur.",
        "Chạm một biểu tượng ngoài vòng để đặt vào chỗ bên dưới, một biểu tượng trong vòng để trả về ô trống "
        "bên trên; mũi tên xoay vòng. Lấp năm chỗ của vòng như cuộn giấy cho thấy."],
    # Room 1's board: every arrow pushes the three tokens at once, each only into a free cell; the
    # goal lies on the scroll, whose paper over the board closes at a tap.
    "Rule66": [
        "Each arrow pushes all three tokens one cell that way where the cell is free. Bring the spider, "
        "skull and pumpkin to the cells the scroll shows; tap the scroll again to close it.",
        "كل سهم يدفع القطع الثلاث خانة واحدة في اتجاهه إن كانت الخانة فارغة. أوصل العنكبوت والجمجمة واليقطينة "
        "إلى الخانات التي تُظهرها اللفافة؛ انقر اللفافة مرة أخرى لإغلاقها.",
        "Hver pil skubber alle tre brikker ét felt den vej, hvis feltet er frit. Før edderkoppen, kraniet og "
        "græskarret til de felter, rullen viser; tryk på rullen igen for at lukke den.",
        "Chaque flèche pousse les trois pions d'une case dans ce sens si la case est libre. Menez l'araignée, "
        "le crâne et la citrouille aux cases du parchemin ; touchez-le encore pour le fermer.",
        "Jeder Pfeil schiebt alle drei Steine ein Feld in seine Richtung, wenn das Feld frei ist. Bring Spinne, "
        "Schädel und Kürbis auf die Felder der Rolle; tippe die Rolle erneut an, um sie zu schließen.",
        "Κάθε βέλος σπρώχνει και τα τρία πιόνια ένα τετράγωνο προς τα εκεί, αν είναι ελεύθερο. Φέρε την αράχνη, "
        "το κρανίο και την κολοκύθα στα τετράγωνα του πάπυρου· πάτα τον ξανά για να κλείσει.",
        "Ogni freccia spinge le tre pedine di una casella in quel verso, se è libera. Porta ragno, teschio e "
        "zucca sulle caselle della pergamena; toccala di nuovo per chiuderla.",
        "矢印を押すと、三つの駒がそれぞれ空いていればその方向へ一マス進む。クモ、どくろ、カボチャを巻物のマスへ運ぶ。巻物をもう一度押すと閉じる。",
        "화살표를 누르면 세 말이 모두 빈칸이면 그쪽으로 한 칸 가요. 거미, 해골, 호박을 두루마리가 보여 주는 칸으로 "
        "옮기세요. 두루마리를 다시 누르면 닫혀요.",
        "Setiap anak panah menolak ketiga-tiga buah satu petak ke arah itu jika petak itu kosong. Bawa "
        "labah-labah, tengkorak dan labu ke petak pada skrol; ketik skrol sekali lagi untuk menutupnya.",
        "Każda strzałka przesuwa wszystkie trzy pionki o jedno pole w tę stronę, jeśli jest wolne. Doprowadź "
        "pająka, czaszkę i dynię na pola ze zwoju; dotknij zwoju ponownie, by go zamknąć.",
        "Cada seta empurra as três peças uma casa nesse sentido, se a casa estiver livre. Leve a aranha, a "
        "caveira e a abóbora às casas do pergaminho; toque-o de novo para o fechar.",
        "Каждая стрелка сдвигает все три фишки на клетку в свою сторону, если клетка свободна. Приведите паука, "
        "череп и тыкву на клетки со свитка; нажмите свиток снова, чтобы закрыть его.",
        "Cada flecha empuja las tres fichas una casilla hacia allí, si está libre. Lleva la araña, la calavera "
        "y la calabaza a las casillas del pergamino; tócalo otra vez para cerrarlo.",
        "Varje pil skjuter alla tre pjäserna en ruta åt det hållet, om rutan är fri. För spindeln, skallen och "
        "pumpan till rutorna som rullen visar; tryck på rullen igen för att stänga den.",
        "Her ok üç taşı da, kare boşsa, o yöne bir kare iter. Örümceği, kafatasını ve balkabağını tomarın "
        "gösterdiği karelere götür; kapatmak için tomara yeniden dokun.",
        "Mỗi mũi tên đẩy cả ba quân một ô theo hướng đó nếu ô trống. Đưa nhện, đầu lâu và bí ngô đến các ô "
        "cuộn giấy cho thấy; chạm cuộn giấy lần nữa để đóng."],
    # Room 5's three rings: the tick marks the bottom ring's symbol where the three rings meet, when
    # all three show it there; the goal is every symbol of the bottom ring marked.
    "Rule67": [
        "Turn the rings until the three symbols in the gold circle are the same, then tap the tick: the "
        "bottom ring's one is marked. Mark all six.",
        "أدر الحلقات حتى تتطابق الرموز الثلاثة في الدائرة الذهبية، ثم انقر علامة الصح: يُعلَّم رمز الحلقة السفلى. علِّم الستة كلها.",
        "Drej ringene, til de tre symboler i den gyldne cirkel er ens, og tryk så på fluebenet: den nederste "
        "rings symbol mærkes. Mærk alle seks.",
        "Tournez les anneaux jusqu'à ce que les trois symboles du cercle doré soient pareils, puis touchez la "
        "coche : celui de l'anneau du bas est marqué. Marquez les six.",
        "Drehe die Ringe, bis die drei Zeichen im goldenen Kreis gleich sind, und tippe dann auf den Haken: das "
        "des unteren Rings wird markiert. Markiere alle sechs.",
        "Γύρνα τους δακτυλίους ώσπου τα τρία σύμβολα στον χρυσό κύκλο να είναι ίδια και πάτα το τικ: σημαδεύεται "
        "αυτό του κάτω δακτυλίου. Σημάδεψε και τα έξι.",
        "Gira gli anelli finché i tre simboli nel cerchio dorato sono uguali, poi tocca la spunta: quello "
        "dell'anello in basso viene segnato. Segnali tutti e sei.",
        "金の円の中の三つの記号がそろうまで輪を回し、チェックを押すと下の輪の記号に印がつく。六つすべてに印をつける。",
        "금색 원 안의 세 기호가 같아질 때까지 고리를 돌리고 체크를 누르면 아래 고리의 기호에 표시가 돼요. 여섯 개 모두 표시하세요.",
        "Putar cincin sehingga tiga simbol dalam bulatan emas sama, kemudian ketik tanda semak: simbol cincin "
        "bawah ditanda. Tandakan kesemua enam.",
        "Obracaj pierścienie, aż trzy symbole w złotym kole będą takie same, potem dotknij ptaszka: symbol "
        "dolnego pierścienia zostanie oznaczony. Oznacz wszystkie sześć.",
        "Rode os anéis até os três símbolos no círculo dourado serem iguais e toque no visto: o do anel de baixo "
        "fica marcado. Marque os seis.",
        "Поворачивайте кольца, пока три символа в золотом круге не совпадут, затем нажмите галочку: символ "
        "нижнего кольца отмечается. Отметьте все шесть.",
        "Gira los anillos hasta que los tres símbolos del círculo dorado sean iguales y toca la marca: el del "
        "anillo de abajo queda marcado. Marca los seis.",
        "Vrid ringarna tills de tre symbolerna i den gyllene cirkeln är lika och tryck sedan på bocken: den "
        "nedre ringens symbol märks. Märk alla sex.",
        "Altın çemberdeki üç sembol aynı olana dek halkaları çevir, sonra onay işaretine dokun: alt halkanın "
        "sembolü işaretlenir. Altısını da işaretle.",
        "Xoay các vòng cho đến khi ba biểu tượng trong vòng tròn vàng giống nhau, rồi chạm dấu tích: biểu tượng "
        "của vòng dưới được đánh dấu. Đánh dấu cả sáu."],
    # Room 5's ring of seven numbers: a number swaps only with one beside it on the ring; a tap on
    # any other clears the choice.
    "Rule68": [
        "Tap a number, then one beside it on the ring: the two swap. A number further away clears the "
        "choice. Set them as the small picture shows.",
        "انقر رقمًا ثم رقمًا بجانبه على الحلقة: يتبادلان مكانيهما. الرقم الأبعد يلغي الاختيار. رتّبها كما تُظهر الصورة الصغيرة.",
        "Tryk på et tal og så på et ved siden af det på ringen: de to bytter plads. Et tal længere væk "
        "annullerer valget. Sæt dem, som det lille billede viser.",
        "Touchez un nombre, puis un voisin sur l'anneau : les deux s'échangent. Un nombre plus loin annule "
        "le choix. Placez-les comme sur la petite image.",
        "Tippe eine Zahl an, dann eine daneben auf dem Ring: die beiden tauschen. Eine Zahl weiter weg hebt "
        "die Wahl auf. Ordne sie wie auf dem kleinen Bild.",
        "Πάτα έναν αριθμό και μετά έναν δίπλα του στον κύκλο: οι δύο αλλάζουν θέση. Ένας πιο μακρινός "
        "αριθμός ακυρώνει την επιλογή. Βάλ' τους όπως η μικρή εικόνα.",
        "Tocca un numero, poi uno accanto a lui sull'anello: i due si scambiano. Un numero più lontano "
        "annulla la scelta. Mettili come la piccola immagine.",
        "数字を押し、輪の上で隣の数字を押すと入れ替わる。離れた数字を押すと選択が消える。小さな絵のとおりに並べる。",
        "숫자를 누르고 고리에서 바로 옆 숫자를 누르면 둘이 바뀌어요. 더 먼 숫자를 누르면 선택이 풀려요. 작은 그림처럼 놓으세요.",
        "Ketik satu nombor, kemudian nombor di sebelahnya pada cincin: kedua-duanya bertukar. Nombor yang "
        "lebih jauh membatalkan pilihan. Susun seperti gambar kecil.",
        "Dotknij liczby, potem sąsiedniej na pierścieniu: obie się zamienią. Liczba dalej anuluje wybór. "
        "Ułóż je jak na małym obrazku.",
        "Toque num número e depois num ao lado dele no anel: os dois trocam. Um número mais longe anula a "
        "escolha. Ponha-os como a imagem pequena mostra.",
        "Нажмите число, затем соседнее на кольце: они поменяются местами. Число дальше отменяет выбор. "
        "Расставьте их как на маленькой картинке.",
        "Toca un número y luego uno a su lado en el anillo: los dos se cambian. Un número más lejos anula la "
        "elección. Ponlos como muestra la imagen pequeña.",
        "Tryck på ett tal och sedan på ett bredvid på ringen: de två byter plats. Ett tal längre bort tar "
        "bort valet. Ställ dem som den lilla bilden visar.",
        "Bir sayıya, sonra halkada yanındakine dokun: ikisi yer değiştirir. Daha uzaktaki bir sayı seçimi "
        "iptal eder. Küçük resimdeki gibi diz.",
        "Chạm một số rồi chạm số ngay bên cạnh trên vòng: hai số đổi chỗ. Số ở xa hơn sẽ bỏ chọn. Xếp "
        "chúng như hình nhỏ."],
    # Room 8's board of four alike stones on three square rings: a picked stone steps along the
    # lines at the arrows; the tick tests the board.
    "Rule69": [
        "Tap a stone, then an arrow: it steps that way where a line leads. Put the stones where the small "
        "picture shows them, then tap the tick.",
        "انقر حجرًا ثم سهمًا: يخطو في ذلك الاتجاه حيث يقود خط. ضع الأحجار حيث تُظهرها الصورة الصغيرة، ثم انقر علامة الصح.",
        "Tryk på en sten og så en pil: den går et trin den vej, hvor en linje fører. Sæt stenene, hvor det lille "
        "billede viser dem, og tryk så på fluebenet.",
        "Touchez une pierre, puis une flèche : elle avance d'un pas dans ce sens si une ligne y mène. Placez les "
        "pierres comme sur la petite image, puis touchez la coche.",
        "Tippe einen Stein an, dann einen Pfeil: er geht einen Schritt dorthin, wo eine Linie hinführt. Stelle die "
        "Steine so, wie das kleine Bild sie zeigt, und tippe dann auf den Haken.",
        "Πάτα μια πέτρα και μετά ένα βέλος: κάνει ένα βήμα προς τα εκεί, όπου οδηγεί γραμμή. Βάλε τις πέτρες όπως "
        "τις δείχνει η μικρή εικόνα και πάτα το τικ.",
        "Tocca una pietra, poi una freccia: fa un passo in quel verso dove porta una linea. Metti le pietre come le "
        "mostra la piccola immagine, poi tocca la spunta.",
        "石を押してから矢印を押すと、線のある方へ一歩進む。小さな絵のとおりに石を置き、チェックを押す。",
        "돌을 누르고 화살표를 누르면 선이 이어진 쪽으로 한 칸 가요. 작은 그림처럼 돌을 놓고 체크를 누르세요.",
        "Ketik sebiji batu, kemudian anak panah: ia melangkah ke arah itu jika ada garisan. Letakkan batu seperti "
        "dalam gambar kecil, kemudian ketik tanda semak.",
        "Dotknij kamienia, potem strzałki: robi krok w tę stronę, jeśli prowadzi tam linia. Ustaw kamienie jak na "
        "małym obrazku i dotknij ptaszka.",
        "Toque numa pedra e depois numa seta: ela dá um passo nesse sentido, onde uma linha leva. Ponha as pedras "
        "como a imagem pequena mostra e toque no visto.",
        "Нажмите камень, затем стрелку: он шагнёт туда, куда ведёт линия. Расставьте камни как на маленькой "
        "картинке и нажмите галочку.",
        "Toca una piedra y luego una flecha: da un paso hacia allí si lleva una línea. Pon las piedras como las "
        "muestra la imagen pequeña y toca la marca.",
        "Tryck på en sten och sedan en pil: den tar ett steg ditåt där en linje leder. Ställ stenarna som den lilla "
        "bilden visar och tryck sedan på bocken.",
        "Bir taşa, sonra bir oka dokun: bir çizgi götürüyorsa o yöne bir adım gider. Taşları küçük resimdeki gibi "
        "yerleştir, sonra onay işaretine dokun.",
        "Chạm một viên đá rồi một mũi tên: đá bước một bước theo hướng đó nếu có đường. Đặt các viên đá như hình "
        "nhỏ, rồi chạm dấu tích."],
}

# zoom48's stone, the skull's symbol laid on it: the laying counted for the lock in {room}
# (caption_blocks.ROOM's name), whose code it lights, beside the padlock bearing that lock's sign as
# the panels showing the same code bear it: named "the chest" alone, the code read as another's.
# The symbol is back in the bag as the words show, and the lock keeps it once open: told only "it
# comes back", a player who next met the bag after that lock missed it there.
COUNTED = [
    "Counted for the lock in {room} that bears the sign on this padlock: this is its code. The symbol is back in your bag until that lock opens.",
    "احتُسب للقفل في {room} الذي يحمل العلامة المرسومة على هذا القفل: هذا رمزه. عاد الرمز إلى حقيبتك حتى يُفتح ذلك القفل.",
    "Talt med for låsen i {room}, der bærer tegnet på denne hængelås: dette er dens kode. Symbolet er tilbage i din taske, indtil den lås åbnes.",
    "Compté pour la serrure qui porte le signe de ce cadenas, ici : {room} ; voici son code. Le symbole est de retour dans votre sac jusqu'à ce que cette serrure s'ouvre.",
    "Gezählt für das Schloss in {room}, das das Zeichen dieses Vorhängeschlosses trägt: das ist sein Code. Das Zeichen ist wieder in deinem Beutel, bis dieses Schloss aufgeht.",
    "Μετρήθηκε για την κλειδαριά με το σήμα αυτού του λουκέτου, εδώ: {room}· αυτός είναι ο κωδικός της. Το σύμβολο είναι ξανά στην τσάντα σου μέχρι να ανοίξει εκείνη η κλειδαριά.",
    "Contato per la serratura con il segno di questo lucchetto, qui: {room}; questo è il suo codice. Il simbolo è di nuovo nella tua borsa finché quella serratura non si apre.",
    "{room}の、この南京錠の印がある錠に記録した：これがその暗号。記号はその錠が開くまで袋に戻っている。",
    "{room}에서 이 자물쇠 그림의 표시가 있는 자물쇠에 기록됨: 이것이 그 암호예요. 상징은 그 자물쇠가 열릴 때까지 가방에 다시 있어요.",
    "Dikira untuk kunci di {room} yang bertanda seperti mangga ini: inilah kodnya. Simbol itu kembali dalam beg anda sehingga kunci itu terbuka.",
    "Zaliczone dla zamka ze znakiem z tej kłódki w miejscu: {room}; to jego kod. Symbol wrócił do twojej torby do czasu otwarcia tamtego zamka.",
    "Contado para a fechadura com o sinal deste cadeado em: {room}; este é o código dela. O símbolo está de volta na sua bolsa até essa fechadura abrir.",
    "Засчитано для замка со знаком этого замочка здесь: {room}; это его код. Символ снова в сумке, пока тот замок не откроется.",
    "Contado para la cerradura con el signo de este candado en: {room}; este es su código. El símbolo vuelve a estar en tu bolsa hasta que se abra esa cerradura.",
    "Räknat för låset i {room} som bär tecknet på detta hänglås: det här är dess kod. Symbolen är tillbaka i din väska tills det låset öppnas.",
    "Şuradaki, bu asma kilidin işaretini taşıyan kilit için sayıldı: {room}; şifresi bu. Sembol, o kilit açılana kadar çantanda.",
    "Đã tính cho ổ khóa ở {room} mang dấu trên ổ khóa nhỏ này: đây là mã của nó. Biểu tượng đã trở lại túi của bạn cho đến khi ổ khóa đó mở."]

# A lock whose clue is an item laid in its place elsewhere (the laying lights the code there): its
# sign draws the item. "Its clue is in Room 7" sent a player who had looked round Room 7 away.
LAY_WORDS = [
    "Not ready: lay this item in its place in {room}.",
    "غير جاهز: ضع هذا الغرض في مكانه في {room}.",
    "Ikke klar: læg denne genstand på dens plads i {room}.",
    "Pas prêt : posez cet objet à sa place, ici : {room}.",
    "Noch nicht bereit: lege diesen Gegenstand an seinen Platz in {room}.",
    "Δεν είναι έτοιμο: βάλε αυτό το αντικείμενο στη θέση του εδώ: {room}.",
    "Non è pronto: metti questo oggetto al suo posto qui: {room}.",
    "まだ使えない：この品を{room}のその場所に置こう。",
    "아직 안 됩니다: 이 물건을 {room}의 제자리에 놓으세요.",
    "Belum sedia: letakkan barang ini di tempatnya di {room}.",
    "Jeszcze nie: połóż ten przedmiot na jego miejscu w miejscu: {room}.",
    "Ainda não: ponha este objeto no lugar dele em: {room}.",
    "Пока нельзя: положите этот предмет на его место здесь: {room}.",
    "Aún no: pon este objeto en su sitio en: {room}.",
    "Inte redo: lägg detta föremål på sin plats i {room}.",
    "Henüz değil: bu eşyayı şuradaki yerine koy: {room}.",
    "Chưa được: đặt vật này vào chỗ của nó ở {room}."]

# The same where the item is found in another room than the one it is laid in: both rooms. "Lay
# this item in its place in Room 7" sent a player round Room 7 for a symbol Room 8 gives.
LAY_FOUND_WORDS = [
    "Not ready: lay this item, found in {found}, in its place in {room}.",
    "غير جاهز: ضع هذا الغرض، الموجود في {found}، في مكانه في {room}.",
    "Ikke klar: læg denne genstand, fundet i {found}, på dens plads i {room}.",
    "Pas prêt : posez cet objet (trouvé ici : {found}) à sa place, ici : {room}.",
    "Noch nicht bereit: lege diesen Gegenstand (zu finden in {found}) an seinen Platz in {room}.",
    "Δεν είναι έτοιμο: βάλε αυτό το αντικείμενο (βρίσκεται εδώ: {found}) στη θέση του εδώ: {room}.",
    "Non è pronto: metti questo oggetto (si trova qui: {found}) al suo posto qui: {room}.",
    "まだ使えない：{found}で見つかるこの品を{room}のその場所に置こう。",
    "아직 안 됩니다: {found}에서 찾는 이 물건을 {room}의 제자리에 놓으세요.",
    "Belum sedia: letakkan barang ini, yang ada di {found}, di tempatnya di {room}.",
    "Jeszcze nie: połóż ten przedmiot (jest w miejscu: {found}) na jego miejscu w miejscu: {room}.",
    "Ainda não: ponha este objeto (está em: {found}) no lugar dele em: {room}.",
    "Пока нельзя: положите этот предмет (он здесь: {found}) на его место здесь: {room}.",
    "Aún no: pon este objeto (está en: {found}) en su sitio en: {room}.",
    "Inte redo: lägg detta föremål, som finns i {found}, på sin plats i {room}.",
    "Henüz değil: bu eşyayı (bulunduğu yer: {found}) şuradaki yerine koy: {room}.",
    "Chưa được: đặt vật này (có ở {found}) vào chỗ của nó ở {room}."]

# A lock whose clue lies inside another lock (open, that one shows this one's code): its sign draws
# the sign that lock bears. "Its clue is in Room 7" sent a player round Room 7's panels.
INSIDE_WORDS = [
    "Not ready: its code lies inside the lock with this sign in {room}: open that one first.",
    "غير جاهز: رمزه داخل القفل الذي يحمل هذه العلامة في {room}: افتحه أولًا.",
    "Ikke klar: koden ligger inde i låsen med dette tegn i {room}: åbn den først.",
    "Pas prêt : son code est dans la serrure à ce signe, ici : {room}. Ouvrez-la d'abord.",
    "Noch nicht bereit: sein Code liegt im Schloss mit diesem Zeichen in {room}: öffne es zuerst.",
    "Δεν είναι έτοιμο: ο κωδικός του είναι μέσα στην κλειδαριά με αυτό το σήμα εδώ: {room}. Άνοιξέ την πρώτα.",
    "Non è pronto: il suo codice è dentro la serratura con questo segno qui: {room}. Aprila prima.",
    "まだ使えない：暗証番号は{room}のこの印の錠の中にある。先にそれを開けよう。",
    "아직 안 됩니다: 암호는 {room}에서 이 표시가 있는 자물쇠 안에 있어요. 그것부터 여세요.",
    "Belum sedia: kodnya di dalam kunci bertanda ini di {room}: buka yang itu dahulu.",
    "Jeszcze nie: kod jest w zamku z tym znakiem w miejscu: {room}. Najpierw otwórz tamten.",
    "Ainda não: o código está dentro da fechadura com este sinal em: {room}. Abra essa primeiro.",
    "Пока нельзя: код лежит в замке с этим знаком здесь: {room}. Сначала откройте его.",
    "Aún no: su código está dentro de la cerradura con este signo en: {room}. Ábrela primero.",
    "Inte redo: koden ligger i låset med detta tecken i {room}: öppna det först.",
    "Henüz değil: şifresi şuradaki bu işaretli kilidin içinde: {room}. Önce onu aç.",
    "Chưa được: mã nằm trong ổ khóa có dấu này ở {room}: hãy mở nó trước."]

# Beside a code: the lock it opens, by the sign that lock bears (drawn on a padlock, apart from the
# sign of the panel showing the code) and its room. Codes stood beside
# locks of other counts (34526 by 4-wheel chests) and clues bore signs of their own room's, which a
# player took for the lock bearing the same sign.
FOR_WORDS = [
    "Code of the lock in {room} that bears the sign on this padlock.",
    "رمز القفل في {room} الذي يحمل العلامة المرسومة على هذا القفل.",
    "Kode til låsen i {room}, der bærer tegnet på denne hængelås.",
    "Code de la serrure qui porte le signe de ce cadenas, ici : {room}.",
    "Code des Schlosses in {room}, das das Zeichen dieses Vorhängeschlosses trägt.",
    "Κωδικός της κλειδαριάς με το σήμα αυτού του λουκέτου, εδώ: {room}.",
    "Codice della serratura con il segno di questo lucchetto, qui: {room}.",
    "{room}の、この南京錠の印がある錠の暗証番号。",
    "{room}에서 이 자물쇠 그림의 표시가 있는 자물쇠의 암호.",
    "Kod kunci di {room} yang bertanda seperti mangga ini.",
    "Kod zamka ze znakiem z tej kłódki w miejscu: {room}.",
    "Código da fechadura com o sinal deste cadeado em: {room}.",
    "Код замка со знаком этого замочка здесь: {room}.",
    "Código de la cerradura con el signo de este candado en: {room}.",
    "Kod till låset i {room} som bär tecknet på detta hänglås.",
    "Şuradaki, bu asma kilidin işaretini taşıyan kilidin şifresi: {room}.",
    "Mã của ổ khóa ở {room} mang dấu trên ổ khóa nhỏ này."]

# The same for the one lock of its room bearing no sign (the only button panel there).
FOR_PAD_WORDS = [
    "Code of the button panel in {room}.",
    "رمز لوحة الأزرار في {room}.",
    "Kode til knappanelet i {room}.",
    "Code du panneau à boutons, ici : {room}.",
    "Code der Tastentafel in {room}.",
    "Κωδικός του πίνακα με τα κουμπιά εδώ: {room}.",
    "Codice del pannello a pulsanti qui: {room}.",
    "{room}のボタン盤の暗証番号。",
    "{room}에 있는 버튼판의 암호.",
    "Kod panel butang di {room}.",
    "Kod panelu z przyciskami w miejscu: {room}.",
    "Código do painel de botões em: {room}.",
    "Код панели с кнопками здесь: {room}.",
    "Código del panel de botones en: {room}.",
    "Kod till knappanelen i {room}.",
    "Şuradaki düğme panelinin şifresi: {room}.",
    "Mã của bảng nút ở {room}."]

# The same beside one part of a code shared out among several panels, which bear that lock's sign
# too: that the other panels give the rest (a player on Room 1's panels took the padlock's sun for a
# wrong icon while they bore signs of their own; the words said so until the panels bore the lock's).
FOR_PART_WORDS = [
    "A part of the code of the lock in {room} that bears the sign on this padlock. The other panels give the rest.",
    "جزء من رمز القفل في {room} الذي يحمل العلامة المرسومة على هذا القفل. اللوحات الأخرى تعطي الباقي.",
    "En del af koden til låsen i {room}, der bærer tegnet på denne hængelås. De andre paneler giver resten.",
    "Une partie du code de la serrure qui porte le signe de ce cadenas, ici : {room}. Les autres panneaux "
    "donnent le reste.",
    "Ein Teil des Codes des Schlosses in {room} mit dem Zeichen dieses Vorhängeschlosses. Den Rest geben die "
    "anderen Tafeln.",
    "Μέρος του κωδικού της κλειδαριάς με το σήμα αυτού του λουκέτου, εδώ: {room}. Οι άλλοι πίνακες δίνουν τα "
    "υπόλοιπα.",
    "Una parte del codice della serratura con il segno di questo lucchetto, qui: {room}. Gli altri pannelli "
    "danno il resto.",
    "{room}の、この南京錠の印がある錠の暗証番号の一部。残りはほかのパネルにある。",
    "{room}에서 이 자물쇠 그림의 표시가 있는 자물쇠 암호의 일부. 나머지는 다른 판들에 있어요.",
    "Sebahagian kod kunci di {room} yang bertanda seperti mangga ini. Panel lain memberi bakinya.",
    "Część kodu zamka ze znakiem z tej kłódki w miejscu: {room}. Resztę dają pozostałe panele.",
    "Uma parte do código da fechadura com o sinal deste cadeado em: {room}. Os outros painéis dão o resto.",
    "Часть кода замка со знаком этого замочка здесь: {room}. Остальное дают другие панели.",
    "Una parte del código de la cerradura con el signo de este candado en: {room}. Los otros paneles dan el resto.",
    "En del av koden till låset i {room} som bär tecknet på detta hänglås. De andra panelerna ger resten.",
    "Şuradaki, bu asma kilidin işaretini taşıyan kilidin şifresinin bir parçası: {room}. Kalanını öteki "
    "paneller verir.",
    "Một phần mã của ổ khóa ở {room} mang dấu trên ổ khóa nhỏ này. Các tấm khác cho phần còn lại."]


# Under a drop target's empty hollow, while it waits: the small gold frame is the slot, and the item
# drawn faint in it is what goes there (a player took Room 1's niches' dim badges for pictures, not
# for places to fill; told of "the item drawn in it", another looked at the big sign painted under
# the frame).
SLOT_WORDS = [
    "The small gold frame is an empty slot: drag in the item drawn faint in it.",
    "الإطار الذهبي الصغير خانة فارغة: اسحب إليه الغرض المرسوم فيه باهتًا.",
    "Den lille guldramme er en tom plads: træk genstanden, der er tegnet svagt i den, herind.",
    "Le petit cadre doré est un emplacement vide : glissez-y l'objet dessiné en pâle dedans.",
    "Der kleine goldene Rahmen ist ein leerer Platz: zieh den blass darin gezeichneten Gegenstand hinein.",
    "Το μικρό χρυσό πλαίσιο είναι άδεια θέση: σύρε μέσα το αντικείμενο που φαίνεται αχνά σε αυτό.",
    "La piccola cornice dorata è uno spazio vuoto: trascinaci l'oggetto disegnato tenue al suo interno.",
    "小さな金の枠が空きの穴：中に薄く描かれた持ち物をそこへドラッグしよう。",
    "작은 금색 틀이 빈 자리예요: 안에 흐리게 그려진 물건을 그 안으로 끌어 놓으세요.",
    "Bingkai emas kecil itu slot kosong: seret ke dalamnya barang yang dilukis samar di situ.",
    "Mała złota ramka to puste miejsce: przeciągnij do niej przedmiot blado w niej narysowany.",
    "A pequena moldura dourada é um espaço vazio: arraste para ela o objeto desenhado esbatido nela.",
    "Маленькая золотая рамка — пустое место: перетащите в неё предмет, бледно нарисованный в ней.",
    "El pequeño marco dorado es un hueco vacío: arrastra a él el objeto dibujado tenue en su interior.",
    "Den lilla guldramen är en tom plats: dra dit föremålet som är svagt ritat i den.",
    "Küçük altın çerçeve boş bir yuva: içinde soluk çizili eşyayı oraya sürükle.",
    "Khung vàng nhỏ là ô trống: kéo vào đó vật được vẽ mờ bên trong."]

# Under Room 2's door on to Room 8: the rooms bear the crypt's numbers, not the order they are
# reached in (a player read "Room 8" after Room 2 as rooms skipped), and the door opens on the disc.
WAY8_WORDS = [
    "A side way to {room}, the crypt's far end. It opens once this room's disc is set.",
    "ممر جانبي إلى {room}، أقصى السرداب. يُفتح حين تُضبط أسطوانة هذه الغرفة.",
    "En sidevej til {room}, kryptens fjerne ende. Den åbner, når dette rums skive er sat.",
    "Un passage de côté vers {room}, au fond de la crypte. Il s'ouvre une fois le disque de cette salle réglé.",
    "Ein Seitengang nach {room}, ans ferne Ende der Gruft. Er öffnet sich, sobald die Scheibe dieses Raums "
    "gelöst ist.",
    "Πλαϊνό πέρασμα προς {room}, στην άκρη της κρύπτης. Ανοίγει μόλις λυθεί ο δίσκος αυτού του χώρου.",
    "Un passaggio laterale verso {room}, in fondo alla cripta. Si apre quando il disco di questa sala è risolto.",
    "{room}への脇道、地下墓所の奥。この部屋の円盤を解くと開く。",
    "{room}로 가는 옆길, 지하 묘실의 끝. 이 방의 원반을 풀면 열려요.",
    "Laluan sisi ke {room}, hujung kubur. Ia terbuka sebaik cakera bilik ini selesai.",
    "Boczne przejście do miejsca: {room}, na końcu krypty. Otwiera się, gdy tarcza tej sali jest ułożona.",
    "Uma passagem lateral para {room}, no fundo da cripta. Abre-se quando o disco desta sala estiver feito.",
    "Боковой проход сюда: {room}, в дальний конец склепа. Откроется, когда диск этого зала будет собран.",
    "Un paso lateral a {room}, al fondo de la cripta. Se abre cuando el disco de esta sala esté resuelto.",
    "En sidogång till {room}, kryptans bortre ände. Den öppnas när det här rummets skiva är löst.",
    "{room} için bir yan yol, mahzenin en ucu. Bu odanın diski çözülünce açılır.",
    "Lối phụ tới {room}, cuối hầm mộ. Nó mở khi đĩa của phòng này được giải."]

# Over a full wheel whose solve carries the player on: it is full, its way opens, where it leads, and
# that it takes the player there: told only that it opened, a player reached for Back as the way
# carried them on.
OPENS_WORDS = [
    "The wheel is full: its way into {room} opens and takes you there.",
    "العجلة ممتلئة: ينفتح طريقها إلى {room} ويأخذك إليها.",
    "Hjulet er fuldt: dets vej ind til {room} åbner sig og fører dig derind.",
    "La roue est pleine : son passage vers {room} s'ouvre et vous y mène.",
    "Das Rad ist voll: sein Weg nach {room} öffnet sich und führt dich dorthin.",
    "Ο τροχός γέμισε: ανοίγει το πέρασμά του προς {room} και σε πάει εκεί.",
    "La ruota è piena: si apre il suo passaggio verso {room} e ti ci porta.",
    "輪がそろった：{room}への道が開き、そこへ進む。",
    "바퀴가 다 찼어요: {room}로 가는 길이 열리고 그리로 가요.",
    "Roda sudah penuh: jalannya ke {room} terbuka dan membawa anda ke sana.",
    "Koło jest pełne: otwiera się jego przejście do miejsca: {room} i prowadzi cię tam.",
    "A roda está cheia: abre-se a sua passagem para {room}, que o leva até lá.",
    "Колесо заполнено: открывается его проход сюда: {room}, и он ведёт вас туда.",
    "La rueda está llena: se abre su paso a {room} y te lleva allí.",
    "Hjulet är fullt: dess väg in till {room} öppnas och för dig dit.",
    "Çark doldu: {room} yolu açılıyor ve seni oraya götürüyor.",
    "Bánh xe đã đầy: lối vào {room} mở ra và đưa bạn vào đó."]
OPENS_FOREST_WORDS = [
    "The wheel is full: its way on to the forest opens and takes you there.",
    "العجلة ممتلئة: ينفتح طريقها إلى الغابة ويأخذك إليها.",
    "Hjulet er fuldt: dets vej videre til skoven åbner sig og fører dig derud.",
    "La roue est pleine : son passage vers la forêt s'ouvre et vous y mène.",
    "Das Rad ist voll: sein Weg hinaus in den Wald öffnet sich und führt dich dorthin.",
    "Ο τροχός γέμισε: ανοίγει το πέρασμά του προς το δάσος και σε πάει εκεί.",
    "La ruota è piena: si apre il suo passaggio verso la foresta e ti ci porta.",
    "輪がそろった：森への道が開き、そこへ進む。",
    "바퀴가 다 찼어요: 숲으로 가는 길이 열리고 그리로 가요.",
    "Roda sudah penuh: jalannya ke hutan terbuka dan membawa anda ke sana.",
    "Koło jest pełne: otwiera się jego przejście do lasu i prowadzi cię tam.",
    "A roda está cheia: abre-se a sua passagem para a floresta, que o leva até lá.",
    "Колесо заполнено: открывается его проход в лес, и он ведёт вас туда.",
    "La rueda está llena: se abre su paso al bosque y te lleva allí.",
    "Hjulet är fullt: dess väg ut till skogen öppnas och för dig dit.",
    "Çark doldu: ormana giden yolu açılıyor ve seni oraya götürüyor.",
    "Bánh xe đã đầy: lối ra khu rừng mở ra và đưa bạn ra đó."]

# Under a niche whose numbered hollows fill in order: the second is refused while the first is
# empty, which the refusal sign alone never said.
ORDER_WORDS = [
    "In order: 1 first, then 2.",
    "بالترتيب: 1 أولًا، ثم 2.",
    "I rækkefølge: 1 først, så 2.",
    "Dans l'ordre : 1 d'abord, puis 2.",
    "Der Reihe nach: zuerst 1, dann 2.",
    "Με τη σειρά: πρώτα το 1, μετά το 2.",
    "In ordine: prima 1, poi 2.",
    "順番に：まず1、次に2。",
    "순서대로: 1 먼저, 그다음 2.",
    "Mengikut urutan: 1 dahulu, kemudian 2.",
    "Po kolei: najpierw 1, potem 2.",
    "Por ordem: primeiro 1, depois 2.",
    "По порядку: сначала 1, потом 2.",
    "En orden: primero 1, luego 2.",
    "I ordning: först 1, sedan 2.",
    "Sırayla: önce 1, sonra 2.",
    "Theo thứ tự: 1 trước, rồi 2."]

# Lock 50's sign once its code has been shown (a panel of it seen, or the symbol laid in Room 4's
# niche, which shows it too) while a part of its clue is still to do: the code is not what is
# missing. Named by the parts still to do alone ("its clue is on the panel in Room 7"), it sent a
# player who had read the code on two panels and in the niche looking for a clue elsewhere. {room}
# the rooms of the panels still to look at, {at} the room the item is laid in.
SEEN_CLUE50_WORDS = [
    "Not ready: you have its code, but first look at the panel with this sign too, in {room}.",
    "غير جاهز: لديك رمزه، لكن انظر أولًا أيضًا إلى اللوح الذي يحمل هذه العلامة، في {room}.",
    "Ikke klar: du har koden, men se først også på tavlen med dette tegn, i {room}.",
    "Pas prêt : vous avez son code, mais regardez d'abord aussi le panneau portant ce signe, ici : {room}.",
    "Noch nicht bereit: du hast den Code, aber sieh dir erst auch die Tafel mit diesem Zeichen an, in {room}.",
    "Δεν είναι έτοιμο: έχεις τον κωδικό του, αλλά κοίτα πρώτα και τον πίνακα με αυτό το σύμβολο, εδώ: {room}.",
    "Non è pronto: hai il suo codice, ma prima guarda anche il pannello con questo segno, qui: {room}.",
    "まだ使えない：暗号はわかったが、先にこの印のある板も見よう。場所：{room}。",
    "아직 안 됩니다: 암호는 알지만, 먼저 이 표시가 있는 판도 보세요. 있는 곳: {room}.",
    "Belum sedia: anda ada kodnya, tetapi lihat dahulu juga panel bertanda ini, di {room}.",
    "Jeszcze nie: masz jego kod, ale najpierw obejrzyj też tablicę z tym znakiem, w: {room}.",
    "Ainda não: já tem o código, mas veja primeiro também o painel com este sinal, em: {room}.",
    "Пока нельзя: код у вас есть, но сначала осмотрите и панель с этим знаком, здесь: {room}.",
    "Aún no: ya tienes su código, pero antes mira también el panel con este signo, en: {room}.",
    "Inte redo: du har koden, men titta först också på tavlan med det här tecknet, i {room}.",
    "Henüz değil: şifresi sende, ama önce bu işareti taşıyan panoya da bak, şurada: {room}.",
    "Chưa được: bạn đã có mã, nhưng trước hết hãy xem cả tấm có dấu này, ở {room}."]
SEEN_CLUES50_WORDS = [
    "Not ready: you have its code, but first look at the panels with these signs too, in {room}.",
    "غير جاهز: لديك رمزه، لكن انظر أولًا أيضًا إلى الألواح التي تحمل هذه العلامات، في {room}.",
    "Ikke klar: du har koden, men se først også på tavlerne med disse tegn, i {room}.",
    "Pas prêt : vous avez son code, mais regardez d'abord aussi les panneaux portant ces signes, ici : {room}.",
    "Noch nicht bereit: du hast den Code, aber sieh dir erst auch die Tafeln mit diesen Zeichen an, in {room}.",
    "Δεν είναι έτοιμο: έχεις τον κωδικό του, αλλά κοίτα πρώτα και τους πίνακες με αυτά τα σύμβολα, εδώ: {room}.",
    "Non è pronto: hai il suo codice, ma prima guarda anche i pannelli con questi segni, qui: {room}.",
    "まだ使えない：暗号はわかったが、先にこれらの印のある板も見よう。場所：{room}。",
    "아직 안 됩니다: 암호는 알지만, 먼저 이 표시들이 있는 판도 보세요. 있는 곳: {room}.",
    "Belum sedia: anda ada kodnya, tetapi lihat dahulu juga panel-panel bertanda ini, di {room}.",
    "Jeszcze nie: masz jego kod, ale najpierw obejrzyj też tablice z tymi znakami, w: {room}.",
    "Ainda não: já tem o código, mas veja primeiro também os painéis com estes sinais, em: {room}.",
    "Пока нельзя: код у вас есть, но сначала осмотрите и панели с этими знаками, здесь: {room}.",
    "Aún no: ya tienes su código, pero antes mira también los paneles con estos signos, en: {room}.",
    "Inte redo: du har koden, men titta först också på tavlorna med de här tecknen, i {room}.",
    "Henüz değil: şifresi sende, ama önce bu işaretleri taşıyan panolara da bak, şurada: {room}.",
    "Chưa được: bạn đã có mã, nhưng trước hết hãy xem cả các tấm có những dấu này, ở {room}."]
SEEN_LAY50_WORDS = [
    "Not ready: you have its code, but first lay this item in {at} and look at the panels with this chest's sign in {room}.",
    "غير جاهز: لديك رمزه، لكن ضع أولًا هذا الغرض في {at} وانظر إلى الألواح التي تحمل علامة هذا الصندوق في {room}.",
    "Ikke klar: du har koden, men læg først denne ting i {at} og se på tavlerne med denne kistes tegn i {room}.",
    "Pas prêt : vous avez son code, mais posez d'abord cet objet ici : {at}, et regardez les panneaux au signe de ce coffre, ici : {room}.",
    "Noch nicht bereit: du hast den Code, aber leg erst dieses Ding in {at} und sieh dir die Tafeln mit dem Zeichen dieser Truhe in {room} an.",
    "Δεν είναι έτοιμο: έχεις τον κωδικό, αλλά βάλε πρώτα αυτό το αντικείμενο εδώ: {at} και κοίτα τους πίνακες με το σήμα αυτού του σεντουκιού, εδώ: {room}.",
    "Non è pronto: hai il codice, ma prima posa questo oggetto qui: {at} e guarda i pannelli con il segno di questo baule, qui: {room}.",
    "まだ使えない：暗号はわかったが、先にこの物を{at}に置き、{room}でこの箱の印のある板を見よう。",
    "아직 안 됩니다: 암호는 알지만, 먼저 {at}에 이 물건을 놓고 {room}에서 이 상자의 표시가 있는 판을 보세요.",
    "Belum sedia: anda ada kodnya, tetapi letakkan dahulu barang ini di {at} dan lihat panel bertanda peti ini di {room}.",
    "Jeszcze nie: masz kod, ale najpierw połóż ten przedmiot w miejscu: {at} i obejrzyj tablice ze znakiem tej skrzyni w: {room}.",
    "Ainda não: já tem o código, mas ponha primeiro este item em: {at} e veja os painéis com o sinal deste baú em: {room}.",
    "Пока нельзя: код у вас есть, но сначала положите этот предмет здесь: {at} и осмотрите панели со знаком этого сундука здесь: {room}.",
    "Aún no: ya tienes el código, pero antes pon este objeto en: {at} y mira los paneles con el signo de este cofre en: {room}.",
    "Inte redo: du har koden, men lägg först den här saken i {at} och titta på tavlorna med den här kistans tecken i {room}.",
    "Henüz değil: şifresi sende, ama önce bu eşyayı şuraya koy: {at} ve bu sandığın işaretini taşıyan panolara bak: {room}.",
    "Chưa được: bạn đã có mã, nhưng trước hết hãy đặt vật này ở {at} và xem các tấm có dấu của rương này ở {room}."]
SEEN_PLACE50_WORDS = [
    "Not ready: you have its code, but first lay this item in its place in {at}.",
    "غير جاهز: لديك رمزه، لكن ضع أولًا هذا الغرض في مكانه في {at}.",
    "Ikke klar: du har koden, men læg først denne ting på dens plads i {at}.",
    "Pas prêt : vous avez son code, mais posez d'abord cet objet à sa place ici : {at}.",
    "Noch nicht bereit: du hast den Code, aber leg erst dieses Ding an seinen Platz in {at}.",
    "Δεν είναι έτοιμο: έχεις τον κωδικό, αλλά βάλε πρώτα αυτό το αντικείμενο στη θέση του εδώ: {at}.",
    "Non è pronto: hai il codice, ma prima posa questo oggetto al suo posto qui: {at}.",
    "まだ使えない：暗号はわかったが、先に{at}でこの物を置き場所に置こう。",
    "아직 안 됩니다: 암호는 알지만, 먼저 {at}에서 이 물건을 제자리에 놓으세요.",
    "Belum sedia: anda ada kodnya, tetapi letakkan dahulu barang ini di tempatnya di {at}.",
    "Jeszcze nie: masz kod, ale najpierw połóż ten przedmiot na jego miejscu: {at}.",
    "Ainda não: já tem o código, mas ponha primeiro este item no seu lugar em: {at}.",
    "Пока нельзя: код у вас есть, но сначала положите этот предмет на его место здесь: {at}.",
    "Aún no: ya tienes el código, pero antes pon este objeto en su sitio en: {at}.",
    "Inte redo: du har koden, men lägg först den här saken på dess plats i {at}.",
    "Henüz değil: şifresi sende, ama önce bu eşyayı şuradaki yerine koy: {at}.",
    "Chưa được: bạn đã có mã, nhưng trước hết hãy đặt vật này vào chỗ của nó ở {at}."]

# Under the presses the pots of Room 5 give, where they are pressed: the disc's buttons show only
# once its four hollows are filled, and a player carrying the code saw no pad for it anywhere.
PAD63_WORDS = [
    "For the buttons of the disc with this sign in {room}: they show once the disc's four hollows are filled.",
    "لأزرار القرص الذي يحمل هذه العلامة في {room}: تظهر عندما تمتلئ تجاويف القرص الأربعة.",
    "Til knapperne på skiven med dette tegn i {room}: de viser sig, når skivens fire huller er fyldt.",
    "Pour les boutons du disque portant ce signe, ici : {room}. Ils apparaissent une fois ses quatre creux remplis.",
    "Für die Tasten der Scheibe mit diesem Zeichen in {room}: Sie erscheinen, sobald ihre vier Mulden gefüllt sind.",
    "Για τα κουμπιά του δίσκου με αυτό το σήμα, εδώ: {room}. Εμφανίζονται μόλις γεμίσουν οι τέσσερις κοιλότητές του.",
    "Per i pulsanti del disco con questo segno, qui: {room}. Compaiono quando i suoi quattro incavi sono pieni.",
    "{room}の、この印がある円盤のボタン用。円盤の四つのくぼみが埋まるとボタンが現れる。",
    "{room}에서 이 표시가 있는 원판의 버튼용이에요. 원판의 네 홈을 모두 채우면 버튼이 나타나요.",
    "Untuk butang cakera bertanda ini di {room}: butang muncul setelah empat lekuk cakera itu diisi.",
    "Do przycisków tarczy z tym znakiem w miejscu: {room}. Pojawiają się, gdy jej cztery wgłębienia są wypełnione.",
    "Para os botões do disco com este sinal em: {room}. Aparecem quando as suas quatro cavidades estiverem cheias.",
    "Для кнопок диска с этим знаком здесь: {room}. Они появятся, когда четыре его углубления будут заполнены.",
    "Para los botones del disco con este signo en: {room}. Aparecen cuando sus cuatro huecos están llenos.",
    "För knapparna på skivan med detta tecken i {room}: de syns när skivans fyra fördjupningar är fyllda.",
    "Şuradaki, bu işareti taşıyan diskin düğmeleri için: {room}. Diskin dört oyuğu dolunca düğmeler belirir.",
    "Dành cho các nút của đĩa mang dấu này ở {room}: các nút hiện ra khi bốn hốc của đĩa được lấp đầy."]

# Beside the padlock on a room's plate naming the room of a clue's lock: an arrow and a room's name
# on a room's wall read as a sign on the door to that room, which opens with no code.
LOCK_IN_WORDS = [
    "Lock in {room}", "القفل في {room}", "Lås i {room}", "Serrure : {room}", "Schloss in {room}",
    "Κλειδαριά: {room}", "Serratura: {room}", "錠は{room}", "자물쇠: {room}", "Kunci di {room}",
    "Zamek: {room}", "Fechadura: {room}", "Замок: {room}", "Cerradura: {room}", "Lås i {room}",
    "Kilit: {room}", "Khóa ở {room}"]

# Beside a press panel's pips: they count the right presses made in order so far.
ORDER_COUNT_WORDS = [
    "Right presses in order:", "الضغطات الصحيحة بالترتيب:", "Rigtige tryk i rækkefølge:",
    "Bons appuis dans l'ordre :", "Richtige Drücke der Reihe nach:", "Σωστά πατήματα με τη σειρά:",
    "Pressioni giuste in ordine:", "順番どおりに押せた数：", "순서대로 맞게 누른 수:",
    "Tekanan betul mengikut urutan:", "Dobre naciśnięcia po kolei:", "Toques certos pela ordem:",
    "Верные нажатия по порядку:", "Pulsaciones correctas en orden:", "Rätta tryck i ordning:",
    "Sırayla doğru basışlar:", "Số lần nhấn đúng thứ tự:"]
