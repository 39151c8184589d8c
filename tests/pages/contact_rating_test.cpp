// Settings panel, instructions, contact page and feedback mail, privacy pages, rating prompt and
// share link.
#include <array>
#include <map>

#include "pages_fixture.h"
#include "shell/pages/feedback_mail.h"

namespace pagestest {
namespace {

// An independent reading of a mailto link: address list, then key=value fields, percent-decoded.
struct DecodedMail {
  std::string to;
  // A field name that occurs twice keeps its last value here, while order still lists both
  // occurrences.
  std::map<std::string, std::string> fields;
  // Field names in the order the link gives them, which the map loses because it sorts by key.
  std::vector<std::string> order;
};

// Replaces each percent sign and its two hex digits with one byte, so "%0D" becomes 13 and a UTF-8
// letter comes back byte by byte. A plus sign stays a plus. The characters after a percent sign
// must be hex, since std::stoi throws when it finds no digit to read.
std::string percentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Both digits must lie inside the string: "%41" has size 3 and passes at i = 0, while a
    // trailing "%4" is copied unchanged.
    if (s[i] == '%' && i + 2 < s.size()) {
      out.push_back(char(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
      // Skips the two digits; the loop's own increment then steps past the percent sign.
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Splits the link into addresses and fields without using any of the game's own mail code. A wrong
// prefix is reported but does not stop the function, so the caller's comparisons still run on what
// follows.
DecodedMail decodeMailto(const std::string& link) {
  DecodedMail m;
  EXPECT_EQ(link.rfind("mailto:", 0), 0u) << link;
  // Seven is the length of "mailto:".
  std::string rest = link.substr(7);
  auto q = rest.find('?');
  // Without a question mark q is npos, so substr takes the whole rest and the address list is
  // complete before the early return.
  m.to = percentDecode(rest.substr(0, q));
  if (q == std::string::npos) return m;
  std::string query = rest.substr(q + 1);
  size_t start = 0;
  // The comparison includes the end, so an empty query or one that ends in '&' gives one more part
  // with an empty key. This makes a stray separator show up in order. The loop normally ends at
  // the break, once no further '&' is found.
  while (start <= query.size()) {
    auto amp = query.find('&', start);
    std::string part = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    auto eq = part.find('=');
    std::string key = part.substr(0, eq);
    // Decoding comes after the split, so an encoded '&' or '=' inside a subject or body stays part
    // of its value. In a part without '=' eq is npos, eq + 1 wraps to 0, and the whole part
    // becomes both key and value.
    m.fields[key] = percentDecode(part.substr(eq + 1));
    m.order.push_back(key);
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return m;
}

// The decoded cc field is compared with this as one string, so the order of the addresses and the
// commas without spaces count too.
const std::string COPIES = "studio@velloran.example,feedback@velloran.example,team@velloran.example";

// The mail texts of every language key, written out here apart from the game's own table.
struct ExpectedMail {
  // The value that the test puts into f.languge to choose this row.
  const char* key;
  const char* subject;
  // Device OS, manufacturer and model labels, greeting, game and version labels, issue, level and
  // comment prompts.
  std::array<const char*, 9> lines;
};
// The rows must stand in the same order as shell::feedbackMailTables(), because the two key lists
// are compared as sequences. Texts are compared byte for byte, including the blanks around the
// colons, and some rows share a text with another, such as the issue prompt of "turkish" and
// "english". A text changed in the game's table has to be changed here as well.
const ExpectedMail EXPECTED_MAILS[] = {
    {"english",
     "Regarding Issue/Feedback",
     {"Device OS : ", "Device Manufacturer : ", "Device Model : ", "Hello KVT,",
      "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : "}},
    {"arabic",
     "فيما يتعلق بمسألة أو ردود الفعل",
     {"نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : ", "مرحبا KVT,",
      "لعبه: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : "}},
    {"french",
     "concernant le problème ou les commentaires",
     {"système d'exploitation de l'appareil : ", "Fabricant de l'appareil : ", "Modèle d'appareil : ",
      "bonjour KVT,",
      "Jeu: ", "pour la version: ", "écrire votre problème: ", "pour le niveau: ", "commentaire: "}},
    {"german",
     "in Bezug auf Problem oder Feedback",
     {"Betriebssystem des Geräts: ", "Gerätehersteller: ", "Gerätemodell: ", "Hallo KVT,",
      "Spiel: ", "für Version: ", "schreibe dein Problem: ", "für das Niveau: ", "Kommentar: "}},
    {"greek",
     "σχετικά με την έκδοση ή την ανατροφοδότηση",
     {"λειτουργικό σύστημα συσκευής: ", "κατασκευαστή συσκευών: ", "μοντέλο συσκευής: ", "γεια KVT,",
      "παιχνίδι: ", "για έκδοση: ", "γράψτε το πρόβλημά σας: ", "για επίπεδο: ", "σχόλιο: "}},
    {"italian",
     "per quanto riguarda la questione o il feedback",
     {"sistema operativo del dispositivo: ", "produttore del dispositivo: ", "Modello del dispositivo: ",
      "ciao KVT,", "gioco: ", "per versione: ", "scrivi il tuo problema: ", "per livello: ", "commento: "}},
    {"polish",
     "dotyczące problemu lub opinii",
     {"system operacyjny urządzenia: ", "producent urządzenia: ", "model urządzenia: ", "cześć KVT,",
      "gra: ", "dla wersji: ", "napisz swój problem: ", "na poziom: ", "komentarz: "}},
    {"portuguese",
     "sobre questão ou feedback",
     {"sistema operacional do dispositivo: ", "fabricante do dispositivo: ", "modelo do dispositivo: ",
      "ola KVT,", "jogos: ", "para versão: ", "escreva seu problema: ", "para nível: ", "Comente: "}},
    {"russian",
     "относительно вопроса или обратной связи",
     {"операционная система устройства: ", "производитель устройств: ", "модель устройства: ", "привет KVT,",
      "игра: ", "для версии: ", "написать свой вопрос: ", "для уровня: ", "комментарий: "}},
    {"turkish",
     "konu ile ilgili veya geribildirim",
     {"cihaz işletim sistemi: ", "cihaz üreticisi: ", "cihaz modeli: ", "merhaba KVT,",
      "oyun: ", "versiyon için: ", "Write Your Issue : ", "seviye için: ", "yorum Yap: "}},
    {"chinesesimplified",
     "关于问题或反馈",
     {"设备操作系统: ", "设备制造商: ", "设备模型: ", "你好KVT,",
      "游戏: ", "版本: ", "写下你的问题: ", "为水平: ", "评论: "}},
    {"chinesetraditional",
     "關於問題或反饋",
     {"設備操作系統: ", "设备制造商: ", "設備模型: ", "你好KVT,",
      "游戏: ", "版本: ", "写下你的问题: ", "為水平: ", "評論: "}},
    {"danish",
     "vedrørende spørgsmål eller feedback",
     {"enhedsoperativsystem: ", "enhed producent: ", "enhedsmodel: ", "Hello KVT,",
      "spil: ", "for version: ", "skriv dit problem: ", "for niveau: ", "kommentar: "}},
    {"japanese",
     "問題やフィードバックに関して",
     {"デバイスのオペレーティングシステム: ", "デバイスメーカー: ", "デバイスモデル: ", "こんにちはKVT,",
      "ゲーム: ", "バージョン: ", "あなたの問題を書く: ", "レベルの: ", "コメント: "}},
    {"korean",
     "문제 또는 피드백 관련",
     {"장치 운영 체제: ", "장치 제조업체: ", "장치 모델: ", "안녕하십니까?,",
      "경기: ", "버전: ", "문제를 적어 라.: ", "수준: ", "논평: "}},
    {"malay",
     "mengenai isu atau maklum balas",
     {"sistem pengendalian peranti: ", "pengeluar peranti: ", "model peranti: ", "hello KVT,",
      "permainan: ", "untuk versi: ", "tulis isu anda: ", "untuk tahap: ", "komen: "}},
    {"spanish",
     "con respecto a la cuestión o comentarios",
     {"sistema operativo del dispositivo: ", "fabricante del dispositivo: ", "modelo de dispositivo: ",
      "hola KVT,",
      "juego: ", "para la versión: ", "escribe tu problema: ", "para el nivel: ", "comentario: "}},
    {"swedish",
     "angående problem eller feedback",
     {"enhetens operativsystem: ", "enhetstillverkare: ", "enhetsmodell: ", "hej KVT,",
      "spel: ", "för version: ", "skriv din fråga: ", "för nivå: ", "kommentar: "}},
    {"vietnamese",
     "về vấn đề hoặc phản hồi",
     {"hệ điều hành thiết bị: ", "nhà sản xuất thiết bị: ", "mô hình thiết bị: ", "xin chào KVT,",
      "trò chơi: ", "cho phiên bản: ", "viết vấn đề của bạn: ", "cho cấp độ: ", "bình luận: "}},
    {"dutch",
     "over kwestie of feedback",
     {"apparaat besturingssysteem: ", "apparaatfabrikant: ", "apparaat model: ", "hallo KVT,",
      "spel: ", "voor versie: ", "schrijf uw probleem op: ", "voor niveau: ", "commentaar: "}},
    {"czech",
     "týkající se problému nebo zpětné vazby",
     {"operační systém zařízení: ", "výrobce zařízení: ", "model zařízení: ", "ahoj KVT,",
      "hra: ", "pro verzi: ", "napište svůj problém: ", "pro úroveň: ", "komentář: "}},
};

// Opens the contact page once, then for each language sets the key, rebuilds the texts and sends a
// mail from the same open page.
TEST(FeedbackMail, EveryLanguageKeyOpensTheExactMail) {
  Start s;
  s.toHub();
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.contact"));
  ASSERT_TRUE(s.app->expectVisible("contactPage", true));
  EXPECT_EQ(s.root().rootClip()->findQuiet("contactPage.via")->x(), shell::CONTACT_STRIP_X);

  std::vector<std::string> gameKeys, expectedKeys;
  // Comparing the key lists first exposes a language that only one of the tables has; the loop
  // below visits only the rows written here and would miss an extra one in the game.
  for (const auto& t : shell::feedbackMailTables()) gameKeys.emplace_back(t.key);
  for (const auto& e : EXPECTED_MAILS) expectedKeys.emplace_back(e.key);
  EXPECT_EQ(gameKeys, expectedKeys);
  for (const auto& e : EXPECTED_MAILS) {
    SCOPED_TRACE(e.key);
    s.root().f.languge = e.key;
    // Must follow the assignment of the key, because the subject and body are built here from
    // f.languge and the mail button uses what was built.
    ASSERT_TRUE(s.pages().ContactDetails());
    // The count shows that this tap opened exactly one link. Without it, back() could still return
    // the mail of the previous language.
    size_t before = s.links().size();
    ASSERT_TRUE(s.app->tap("contactPage.via.mailkvt"));
    ASSERT_EQ(s.links().size(), before + 1);
    auto m = decodeMailto(s.links().back());
    EXPECT_EQ(m.to, "support@velloran.example");
    EXPECT_EQ(m.order, (std::vector<std::string>{"cc", "subject", "body"}));
    EXPECT_EQ(m.fields["cc"], COPIES);
    EXPECT_EQ(m.fields["subject"], e.subject);
    const auto& l = e.lines;
    // Rebuilds the body from the nine texts: three device labels, a blank line, the greeting, a
    // blank line, game and version, a blank line, then the three prompts. Lines end in CRLF, the
    // line break of mailto bodies, although f.MySpecs holds plain newlines. In English l[4] +
    // "Velloran" gives "Game: Velloran", and the 1.5.0 is the default version of StartOptions.
    const std::string body = std::string(l[0]) + "\r\n" + l[1] + "\r\n" + l[2] + "\r\n\r\n" + l[3] +
                             "\r\n\r\n" + l[4] + "Velloran\r\n" + l[5] + "1.5.0-(32)\r\n\r\n" + l[6] +
                             "\r\n" + l[7] + "\r\n" + l[8];
    EXPECT_EQ(m.fields["body"], body);
  }
  EXPECT_TRUE(s.app->expectVisible("contactPage", true)) << "the page stays open";
}

// Checks the built texts in the shared fields directly, without opening a link: first as the title
// is reached, then after a language choice, then after a key that has no row.
TEST(FeedbackMail, EnglishAndFrenchReadAsWritten) {
  Start s;
  s.toTitle();
  auto& f = s.root().f;
  EXPECT_EQ(f.subj, "Regarding Issue/Feedback") << "frame 7 built the English texts";
  EXPECT_EQ(f.MySpecs,
            "Device OS : \nDevice Manufacturer : \nDevice Model : \n\nHello KVT,\n\nGame: Velloran\n"
            "For Version: 1.5.0-(32)\n\nWrite Your Issue : \nFor Level: \nComment : ");

  // A choice on the language page rebuilds the texts at once.
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  // Entry l4 picks French, which is the third row of EXPECTED_MAILS, so the numbers of the picker
  // do not follow the rows of the table.
  ASSERT_TRUE(s.app->tap("langPicker.l4"));
  EXPECT_EQ(f.subj, "concernant le problème ou les commentaires");
  std::vector<std::string> lines;
  size_t a = 0;
  // Collects the text before each newline and leaves out what follows the last one. The layout has
  // twelve lines and eleven newlines, so eleven entries result and the comment prompt is not among
  // them.
  for (size_t b; (b = f.MySpecs.find('\n', a)) != std::string::npos; a = b + 1)
    lines.push_back(f.MySpecs.substr(a, b - a));
  // Keeps the access to lines[4] in range. Index 4 is the greeting, after three device labels and
  // a blank line.
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[4], "bonjour KVT,");

  // A copy is needed, since f refers to the live fields and f.subj itself could change in the call
  // below.
  std::string before = f.subj;
  f.languge = "klingon";
  EXPECT_FALSE(s.pages().ContactDetails());
  EXPECT_EQ(f.subj, before) << "an unknown key leaves the texts";
}

TEST(ContactPage, ALinkThisDeviceCannotOpenShowsItsAddress) {
  StartOptions o;
  // Makes the fixture install a link opener that returns false for every link.
  o.noOpener = true;
  Start s(o);
  s.toHub();
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.contact"));
  // For the mail button the notice is expected to show the support address alone, without the
  // copies, subject and body; for a web link it shows the full address.
  const std::pair<const char*, const char*> cases[] = {{"mailkvt", "support@velloran.example"},
                                                       {"fbkvt", "https://velloran.example/social/network"}};
  for (auto [button, address] : cases) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(s.app->tap(std::string("contactPage.via.") + button));
    EXPECT_TRUE(s.app->expectVisible("linkNotice", true));
    EXPECT_TRUE(s.app->expectText("linkNotice.message", shell::LINK_NOTICE_TEXT));
    EXPECT_TRUE(s.app->expectText("linkNotice.address", address));
    ASSERT_TRUE(s.app->tap("linkNotice"));
    // The notice is gone from the tree after the tap, not merely hidden, so the next case can only
    // find a notice of its own.
    EXPECT_FALSE(s.app->find("linkNotice"));
  }
  EXPECT_TRUE(s.app->expectVisible("contactPage", true));
}

TEST(ContactPage, SocialLinksAndClose) {
  Start s;
  s.toHub();
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.contact"));
  const std::pair<const char*, const char*> cases[] = {
      {"fbkvt", "https://velloran.example/social/network"},
      {"instakvt", "https://velloran.example/social/photos"},
      {"tweetkvt", "https://velloran.example/social/microblog"},
      {"watsappkvt", "https://velloran.example/social/chat"}};
  // The buttons are tapped one after another without reopening the page, so each tap also shows
  // that the one before left the page usable.
  for (auto [button, link] : cases) {
    ASSERT_TRUE(s.app->tap(std::string("contactPage.via.") + button));
    EXPECT_EQ(s.links().back(), link) << button;
  }
  ASSERT_TRUE(s.app->tap("contactPage.btnClose"));
  EXPECT_TRUE(s.app->expectVisible("contactPage", false));
  EXPECT_TRUE(s.app->expectVisible("game1.settingpanel", true)) << "the settings panel stays open";
}

TEST(SettingsPanel, CloseHidesAndTheButtonShowsItAgainStillWired) {
  Start s;
  s.toHub();
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.btnClose"));
  EXPECT_TRUE(s.app->expectVisible("game1.settingpanel", false));
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  // Opening the privacy page from the reopened panel proves that its buttons still react, which a
  // check of visibility alone would not.
  ASSERT_TRUE(s.app->tap("game1.settingpanel.privacy"));
  EXPECT_TRUE(s.app->expectVisible("privacy", true));
  ASSERT_TRUE(s.app->tap("privacy.cls"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.btnClose"));
  EXPECT_TRUE(s.app->expectVisible("game1.settingpanel", false));
}

TEST(Instructions, SkipOrTheLastFrameReturnsToTheHub) {
  // Both ways out of the instructions get a fresh start of the game, so neither run inherits the
  // state of the other.
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skip" : "to the end");
    Start s;
    s.toHub();
    ASSERT_TRUE(s.app->tap("game1.settingbtn"));
    ASSERT_TRUE(s.app->tap("game1.settingpanel.inst_btn"));
    ASSERT_EQ(s.root().currentFrame(), 12);
    if (skip) {
      // Lets the instructions play for ten frames, so that the skip happens in the middle and not
      // on the first frame.
      s.app->frames(10);
      ASSERT_TRUE(s.app->press("playpanel.skipbtn"));
      s.app->frames(1);
    } else {
      // Stops two frames short of the full length to prove that the playback does not end early.
      // The four frames after it bring the total to INSTRUCTIONS_FRAMES + 2, enough to pass the
      // end.
      s.app->frames(shell::INSTRUCTIONS_FRAMES - 2);
      EXPECT_EQ(s.root().currentFrame(), 12) << "still playing";
      s.app->frames(4);
    }
    EXPECT_TRUE(s.app->expectLabel("", "Levels"));
    // The panel was open when the instructions were started, so finding it hidden shows that the
    // return to the hub reset it.
    EXPECT_TRUE(s.app->expectVisible("game1.settingpanel", false)) << "the hub shows the panel hidden";
  }
}

TEST(PrivacyPages, SlideOnePageAtATimeAndReopenOnTheFirst) {
  Start s;
  s.toHub();
  // Set before the page opens, because the key decides which label privacy.mc and privacy.txt1
  // stand on.
  s.root().f.languge = "german";
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.privacy"));
  auto mc = s.app->find("privacy.mc");
  ASSERT_TRUE(mc);
  EXPECT_TRUE(s.app->expectLabel("privacy.mc", "german"));
  EXPECT_TRUE(s.app->expectLabel("privacy.txt1", "german"));
  // 112 is the resting place of the first page. A slide moves the strip 600 to the left, so the
  // second page rests at 112 - 600 = -488.
  EXPECT_EQ(mc->x(), 112);
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", true));
  EXPECT_TRUE(s.app->expectVisible("privacy.prev", false));

  // The mail link of the pages: same addresses, no subject, no body.
  ASSERT_TRUE(s.app->tap("privacy.mc.ct"));
  auto m = decodeMailto(s.links().back());
  EXPECT_EQ(m.to, "support@velloran.example");
  EXPECT_EQ(m.fields["cc"], COPIES);
  // operator[] yields an empty string for a field that is absent, so this and the next check
  // accept a missing field as well as an empty one.
  EXPECT_EQ(m.fields["subject"], "");
  EXPECT_EQ(m.fields["body"], "");

  ASSERT_TRUE(s.app->tap("privacy.nxt"));
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", false));
  EXPECT_TRUE(s.app->expectVisible("privacy.prev", false)) << "no arrow while the slide runs";
  // At 300 ms the strip must be strictly between the two resting places, which proves a gradual
  // move and not a jump. By 600 ms it must have arrived exactly.
  s.app->advanceMs(300);
  EXPECT_GT(mc->x(), -488);
  EXPECT_LT(mc->x(), 112);
  s.app->advanceMs(300);
  EXPECT_EQ(mc->x(), -488);
  EXPECT_TRUE(s.app->expectVisible("privacy.prev", true));
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", false));

  ASSERT_TRUE(s.app->tap("privacy.prev"));
  s.app->advanceMs(600);
  EXPECT_EQ(mc->x(), 112);
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", true));

  // Closed in the middle of a slide, then opened again: first page, prev hidden, arrows wired once.
  ASSERT_TRUE(s.app->tap("privacy.nxt"));
  s.app->advanceMs(100);
  ASSERT_TRUE(s.app->tap("privacy.cls"));
  EXPECT_TRUE(s.app->expectVisible("privacy", false));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.privacy"));
  // Longer than a whole slide, so a slide left over from before the close would have moved the
  // strip away from 112 by now.
  s.app->advanceMs(1000);
  EXPECT_EQ(mc->x(), 112);
  EXPECT_TRUE(s.app->expectVisible("privacy.prev", false));
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", true));
  ASSERT_TRUE(s.app->tap("privacy.nxt"));
  // If reopening had wired the arrow a second time, one tap could start two slides and the strip
  // would not come to rest at -488.
  s.app->advanceMs(600);
  EXPECT_EQ(mc->x(), -488) << "one click slides one page";
}

// The first page, where the pages' code puts it, lies wholly inside the panel that masks it: its
// text is never cut at the panel's edge. (The second page stands a slide's step to its right.)
TEST(PrivacyPages, TheFirstPageLiesInsideItsPanel) {
  Start s;
  s.toHub();
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.privacy"));
  auto* panel = dynamic_cast<platform::Clip*>(s.app->find("privacy").get());
  auto* page = dynamic_cast<platform::Clip*>(s.app->find("privacy.mc").get());
  ASSERT_TRUE(panel && page && panel->art());
  // The position comes from the world matrix and the size from the panel's art, with no scale
  // applied to either rectangle.
  const platform::Rect mask = {panel->worldMatrix().tx, panel->worldMatrix().ty, panel->art()->w,
                               panel->art()->h};
  const platform::Rect p = {page->worldMatrix().tx, page->worldMatrix().ty, page->ownBox().w,
                            page->ownBox().h};
  EXPECT_GE(p.x, mask.x);
  EXPECT_LE(p.right(), mask.right());
  EXPECT_LE(p.bottom(), mask.bottom());
}

// Runs levels 1 to 25 twice, before and after the player has rated. Before, the prompt comes at
// multiples of five except 15; after, at multiples of eight. RateStrategy is called directly, so
// no level has to be played.
TEST(RatingPrompt, ScheduleForEveryLevel) {
  Start s;
  s.toHub();
  std::vector<int> shownBefore, shownAfter;
  for (bool rateNow : {false, true}) {
    s.root().f.Rate_Now = rateNow;
    for (int level = 1; level <= 25; ++level) {
      s.pages().RateStrategy(level);
      auto panel = s.app->find("RatePanel");
      ASSERT_TRUE(panel);
      if (panel->visible()) {
        (rateNow ? shownAfter : shownBefore).push_back(level);
        // Dismisses the prompt so that the next level starts with it hidden. A panel left open
        // after level 5 would be counted for level 6 too.
        ASSERT_TRUE(s.app->press("RatePanel.playRate.no_btn"));
        EXPECT_FALSE(panel->visible());
      }
    }
  }
  EXPECT_EQ(shownBefore, (std::vector<int>{5, 10, 20, 25}));
  EXPECT_EQ(shownAfter, (std::vector<int>{8, 16, 24}));
  EXPECT_TRUE(s.links().empty()) << "no opens nothing";
}

TEST(RatingPrompt, YesSavesRatesAndChangesTheSchedule) {
  TempDir dir;
  {
    // The inner block ends this start before the next one opens the same folder, so the second
    // start knows of the rating only through the saved file.
    Start s(StartOptions::in(dir.path));
    s.toHub();
    s.pages().RateStrategy(10);
    ASSERT_TRUE(s.app->press("RatePanel.playRate.yes_btn"));
    EXPECT_TRUE(s.app->expectVisible("RatePanel", false));
    EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "Rate_Now", "true"));
    ASSERT_EQ(s.fakes.analytics.count("RATE"), 1);
    EXPECT_EQ(s.links().back(), "https://velloran.example/store/velloran?id=air.com.KVT.Velloran");
  }
  Start s(StartOptions::in(dir.path));
  s.toHub();
  // Level 10 is on the schedule before rating but not on the one after it, and 16 is the reverse.
  // The two checks together prove that the loaded Rate_Now switched the schedule, not that the
  // prompt was merely turned off.
  s.pages().RateStrategy(10);
  EXPECT_TRUE(s.app->expectVisible("RatePanel", false));
  s.pages().RateStrategy(16);
  EXPECT_TRUE(s.app->expectVisible("RatePanel", true));
}

TEST(RatingAndShare, LevelRateButtonAndPortalLink) {
  Start s;
  s.toHub();
  // Level 7 is on neither schedule, so the store link opens here without any prompt, and one RATE
  // event is counted.
  s.root().rateusFun(7);
  EXPECT_EQ(s.fakes.analytics.count("RATE"), 1);
  EXPECT_EQ(s.links().back(), "https://velloran.example/store/velloran?id=air.com.KVT.Velloran");
  s.root().gameURL();
  EXPECT_EQ(s.links().back(), "https://velloran.example/");
}

}  // namespace
}  // namespace pagestest
