/*
 * Builds mailto links with buildMailtoLink() and reads them back with a small strict decoder, so
 * that an encoding error cannot hide behind a matching error in the builder. The decoder cuts the
 * link at its separators first and decodes the pieces afterwards, and it fails the test on a
 * character that should have been escaped. The main test sends the feedback text of each language
 * through this round trip; the others pin exact escapes, hostile input and a mail without subject
 * or body. Some links also go to checkLink(), because a built link is of use only if the opener
 * accepts it.
 */
#include "platform/services/mail_link.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/services/link_opener.h"

namespace platform {
namespace {

// Decodes a mailto link from first principles (RFC 6068 / RFC 3986), independently of the builder:
// splits the address part from the header fields, splits fields on '&' and '=', and
// percent-decodes each of them. Fails the test on anything a strict reader would reject.
struct DecodedMail {
  std::vector<std::string> to;
  std::vector<std::string> cc;
  // Holds the decoded fields other than cc. A repeated name overwrites the earlier value here.
  std::map<std::string, std::string> fields;
  // Names in link order, cc included and repeats kept, so an extra field smuggled into the link
  // shows up here even if the map hides it.
  std::vector<std::string> fieldOrder;
};

// Value of one hex digit in either case, such as 12 for 'C', or -1 for a character that is no hex
// digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Works byte by byte, so a multi-byte UTF-8 character is put together from several escapes:
// "%C3%A9" gives the two bytes of "é". Bad input is recorded as a test failure, and decoding then
// continues or stops early, but nothing is thrown.
std::string percentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      // Both digits must lie inside the string. "%4" has size 2, and 0 + 2 >= 2 reports it as cut
      // off; "%41" has size 3 and passes.
      if (i + 2 >= s.size()) {
        ADD_FAILURE() << "truncated escape";
        break;
      }
      int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
      EXPECT_TRUE(hi >= 0 && lo >= 0) << "bad escape";
      out += char(hi * 16 + lo);
      // Skips the two digits; the loop's own increment steps over the '%'.
      i += 2;
      continue;
    }
    // Only characters a URI may carry unencoded in these positions.
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 std::string("-._~@").find(c) != std::string::npos;
    // A raw '+', ',', '&' or apostrophe fails here, as does a raw byte of a non-ASCII character.
    // The '@' is accepted because addresses carry it unescaped.
    EXPECT_TRUE(plain) << "unencoded character '" << c << "'";
    out += c;
  }
  return out;
}

// Empty pieces are kept, so "a,,b" gives "a", "" and "b". A stray separator therefore shows up as
// an extra entry in the comparison.
std::vector<std::string> splitOn(const std::string& s, char sep) {
  std::vector<std::string> parts;
  // An empty input means no entries. Without this return the loop would produce one empty entry,
  // and a link without an address would seem to have one.
  if (s.empty()) return parts;
  size_t start = 0;
  // Runs one step past the last character so that the final piece, which has no separator after
  // it, is stored too.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Cuts at '?', then '&', then '=', and decodes last. Decoding first would turn an escaped "%26"
// inside a value into a '&' that looks like a field separator.
DecodedMail decodeMailto(const std::string& link) {
  DecodedMail mail;
  const std::string prefix = "mailto:";
  EXPECT_EQ(link.substr(0, prefix.size()), prefix);
  std::string rest = link.substr(prefix.size());
  size_t q = rest.find('?');
  // Without a '?' the position is npos, and substr() then takes the whole rest as the address
  // part.
  for (const std::string& a : splitOn(rest.substr(0, q), ',')) mail.to.push_back(percentDecode(a));
  if (q == std::string::npos) return mail;
  for (const std::string& field : splitOn(rest.substr(q + 1), '&')) {
    size_t eq = field.find('=');
    EXPECT_NE(eq, std::string::npos) << field;
    std::string name = percentDecode(field.substr(0, eq));
    // If the '=' is missing, npos + 1 wraps to 0 and the whole field becomes the value. The
    // failure has already been recorded above, so decoding can go on.
    std::string raw = field.substr(eq + 1);
    mail.fieldOrder.push_back(name);
    if (name == "cc") {
      // The raw text is split before it is decoded, so a "%2C" inside an address stays part of
      // that address.
      for (const std::string& a : splitOn(raw, ',')) mail.cc.push_back(percentDecode(a));
    } else {
      mail.fields[name] = percentDecode(raw);
    }
  }
  return mail;
}

// Eleven strings filled by position. They all have the same type, so two swapped texts in a row
// would still compile.
struct MailTexts {
  std::string key, subject, osLabel, manufacturerLabel, modelLabel;
  std::string greeting, gameLabel, versionLabel, issuePrompt, levelPrompt, commentPrompt;
};

// The feedback mail's subject, labels and prompts for every language key.
const std::vector<MailTexts>& mailTables() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The texts bring in non-Latin scripts, apostrophes, commas and a question mark, all of
  // which need escaping.
  static const std::vector<MailTexts> rows = {
      {"english", "Regarding Issue/Feedback", "Device OS : ", "Device Manufacturer : ", "Device Model : ",
       "Hello KVT,", "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : "},
      {"arabic", "فيما يتعلق بمسألة أو ردود الفعل", "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ",
       "طراز الجهاز : ", "مرحبا KVT,", "لعبه: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : "},
      {"french", "concernant le problème ou les commentaires", "système d'exploitation de l'appareil : ",
       "Fabricant de l'appareil : ", "Modèle d'appareil : ", "bonjour KVT,",
       "Jeu: ", "pour la version: ", "écrire votre problème: ", "pour le niveau: ", "commentaire: "},
      {"german", "in Bezug auf Problem oder Feedback",
       "Betriebssystem des Geräts: ", "Gerätehersteller: ", "Gerätemodell: ", "Hallo KVT,",
       "Spiel: ", "für Version: ", "schreibe dein Problem: ", "für das Niveau: ", "Kommentar: "},
      {"greek", "σχετικά με την έκδοση ή την ανατροφοδότηση",
       "λειτουργικό σύστημα συσκευής: ", "κατασκευαστή συσκευών: ", "μοντέλο συσκευής: ", "γεια KVT,",
       "παιχνίδι: ", "για έκδοση: ", "γράψτε το πρόβλημά σας: ", "για επίπεδο: ", "σχόλιο: "},
      {"italian", "per quanto riguarda la questione o il feedback", "sistema operativo del dispositivo: ",
       "produttore del dispositivo: ", "Modello del dispositivo: ", "ciao KVT,",
       "gioco: ", "per versione: ", "scrivi il tuo problema: ", "per livello: ", "commento: "},
      {"polish", "dotyczące problemu lub opinii",
       "system operacyjny urządzenia: ", "producent urządzenia: ", "model urządzenia: ", "cześć KVT,",
       "gra: ", "dla wersji: ", "napisz swój problem: ", "na poziom: ", "komentarz: "},
      {"portuguese", "sobre questão ou feedback", "sistema operacional do dispositivo: ",
       "fabricante do dispositivo: ", "modelo do dispositivo: ", "ola KVT,",
       "jogos: ", "para versão: ", "escreva seu problema: ", "para nível: ", "Comente: "},
      {"russian", "относительно вопроса или обратной связи",
       "операционная система устройства: ", "производитель устройств: ", "модель устройства: ", "привет KVT,",
       "игра: ", "для версии: ", "написать свой вопрос: ", "для уровня: ", "комментарий: "},
      {"turkish", "konu ile ilgili veya geribildirim",
       "cihaz işletim sistemi: ", "cihaz üreticisi: ", "cihaz modeli: ", "merhaba KVT,",
       "oyun: ", "versiyon için: ", "Write Your Issue : ", "seviye için: ", "yorum Yap: "},
      {"chinesesimplified", "关于问题或反馈", "设备操作系统: ", "设备制造商: ", "设备模型: ", "你好KVT,",
       "游戏: ", "版本: ", "写下你的问题: ", "为水平: ", "评论: "},
      {"chinesetraditional", "關於問題或反饋", "設備操作系統: ", "设备制造商: ", "設備模型: ", "你好KVT,",
       "游戏: ", "版本: ", "写下你的问题: ", "為水平: ", "評論: "},
      {"danish", "vedrørende spørgsmål eller feedback",
       "enhedsoperativsystem: ", "enhed producent: ", "enhedsmodel: ", "Hello KVT,",
       "spil: ", "for version: ", "skriv dit problem: ", "for niveau: ", "kommentar: "},
      {"japanese", "問題やフィードバックに関して",
       "デバイスのオペレーティングシステム: ", "デバイスメーカー: ", "デバイスモデル: ", "こんにちはKVT,",
       "ゲーム: ", "バージョン: ", "あなたの問題を書く: ", "レベルの: ", "コメント: "},
      {"korean", "문제 또는 피드백 관련", "장치 운영 체제: ", "장치 제조업체: ", "장치 모델: ",
       "안녕하십니까?,", "경기: ", "버전: ", "문제를 적어 라.: ", "수준: ", "논평: "},
      {"malay", "mengenai isu atau maklum balas",
       "sistem pengendalian peranti: ", "pengeluar peranti: ", "model peranti: ", "hello KVT,",
       "permainan: ", "untuk versi: ", "tulis isu anda: ", "untuk tahap: ", "komen: "},
      {"spanish", "con respecto a la cuestión o comentarios", "sistema operativo del dispositivo: ",
       "fabricante del dispositivo: ", "modelo de dispositivo: ", "hola KVT,",
       "juego: ", "para la versión: ", "escribe tu problema: ", "para el nivel: ", "comentario: "},
      {"swedish", "angående problem eller feedback",
       "enhetens operativsystem: ", "enhetstillverkare: ", "enhetsmodell: ", "hej KVT,",
       "spel: ", "för version: ", "skriv din fråga: ", "för nivå: ", "kommentar: "},
      {"vietnamese", "về vấn đề hoặc phản hồi",
       "hệ điều hành thiết bị: ", "nhà sản xuất thiết bị: ", "mô hình thiết bị: ", "xin chào KVT,",
       "trò chơi: ", "cho phiên bản: ", "viết vấn đề của bạn: ", "cho cấp độ: ", "bình luận: "},
      {"dutch", "over kwestie of feedback",
       "apparaat besturingssysteem: ", "apparaatfabrikant: ", "apparaat model: ", "hallo KVT,",
       "spel: ", "voor versie: ", "schrijf uw probleem op: ", "voor niveau: ", "commentaar: "},
      {"czech", "týkající se problému nebo zpětné vazby",
       "operační systém zařízení: ", "výrobce zařízení: ", "model zařízení: ", "ahoj KVT,",
       "hra: ", "pro verzi: ", "napište svůj problém: ", "pro úroveň: ", "komentář: "},
  };
  return rows;
}

// The body as the feedback mail lays it out, with line feeds (the device values stay empty).
std::string feedbackBody(const MailTexts& t, const std::string& title, const std::string& version) {
  // For English this gives "Hello KVT,", a blank line, "Game: Velloran", "For Version:
  // 1.5.0-(32)", another blank line and then the three prompts on lines of their own.
  std::string message = t.greeting + "\n\n" + t.gameLabel + title + "\n" + t.versionLabel + version +
                        "-(32)" + "\n\n" + t.issuePrompt + "\n" + t.levelPrompt + "\n" + t.commentPrompt;
  return t.osLabel + "\n" + t.manufacturerLabel + "\n" + t.modelLabel + "\n\n" + message;
}

// Gives the line breaks expected after decoding: "a\nb" becomes "a\r\nb". The input must contain
// bare line feeds, because an existing "\r\n" would turn into "\r\r\n".
std::string withCrlf(const std::string& lf) {
  std::string out;
  for (char c : lf) out += (c == '\n') ? std::string("\r\n") : std::string(1, c);
  return out;
}

// The '+' in the second address is deliberate: it has to appear in the link as an escape and still
// decode to the same address.
const std::vector<std::string> COPIES = {"copy1@example.org", "copy.two+tag@example.net", "c3@example.com"};
const std::string SUPPORT = "support@example.org";

TEST(MailLink, FeedbackMailOfEveryLanguageDecodesExactly) {
  // Pins the number of languages, so a row that gets lost fails the test instead of quietly going
  // unchecked.
  ASSERT_EQ(mailTables().size(), 21u);
  for (const MailTexts& t : mailTables()) {
    // Adds the language key to failure messages from this round of the loop.
    SCOPED_TRACE(t.key);
    std::string body = feedbackBody(t, "Velloran", "1.5.0");
    std::string link = buildMailtoLink({{SUPPORT}, COPIES, t.subject, body});

    DecodedMail mail = decodeMailto(link);
    EXPECT_EQ(mail.to, std::vector<std::string>{SUPPORT});
    EXPECT_EQ(mail.cc, COPIES);
    // The exact list also proves that no text produced an additional field.
    EXPECT_EQ(mail.fieldOrder, (std::vector<std::string>{"cc", "subject", "body"}));
    EXPECT_EQ(mail.fields["subject"], t.subject);
    EXPECT_EQ(mail.fields["body"], withCrlf(body));
    EXPECT_EQ(link.find('+'), std::string::npos) << "a '+' would read as a space in some clients";
    EXPECT_TRUE(checkLink(link).allowed) << checkLink(link).reason;
  }
}

// A line feed, a CR LF pair and a lone carriage return each become one "%0D%0A"; the pair must not
// be doubled. The empty copy list leaves no "cc=" in the link.
TEST(MailLink, SpacesAndLineBreaksUseTheirRfcEscapes) {
  std::string link = buildMailtoLink({{"a@example.org"}, {}, "Hi there", "one\ntwo\r\nthree\rfour"});
  EXPECT_EQ(link, "mailto:a@example.org?subject=Hi%20there&body=one%0D%0Atwo%0D%0Athree%0D%0Afour");
}

TEST(MailLink, ReservedCharactersAndLineBreaksInHeadersCannotAddFields) {
  MailLink in{{"a@example.org", "b,c@example.org"},
              {"x&cc=evil@example.org"},
              "50% off? a=b & c#d +e /f",
              "?&=#%+;/:"};
  // A line break could start a new header in a mail, so the builder has to turn this CR LF into a
  // single space. In a body, line breaks are kept.
  in.subject += "\r\nbcc: evil@example.org";
  DecodedMail mail = decodeMailto(buildMailtoLink(in));
  EXPECT_EQ(mail.to, (std::vector<std::string>{"a@example.org", "b,c@example.org"}));
  EXPECT_EQ(mail.cc, std::vector<std::string>{"x&cc=evil@example.org"});
  EXPECT_EQ(mail.fieldOrder, (std::vector<std::string>{"cc", "subject", "body"}));
  EXPECT_EQ(mail.fields["subject"], "50% off? a=b & c#d +e /f bcc: evil@example.org");
  EXPECT_EQ(mail.fields["body"], "?&=#%+;/:");
}

TEST(MailLink, PrivacyMailHasCopiesAndNoSubjectOrBody) {
  std::string link = buildMailtoLink({{SUPPORT}, COPIES, "", ""});
  DecodedMail mail = decodeMailto(link);
  EXPECT_EQ(mail.to, std::vector<std::string>{SUPPORT});
  EXPECT_EQ(mail.cc, COPIES);
  // operator[] yields an empty string for a missing key, so this accepts a link that leaves the
  // field out as well as one that carries it empty.
  EXPECT_EQ(mail.fields["subject"], "");
  EXPECT_EQ(mail.fields["body"], "");
  EXPECT_TRUE(checkLink(link).allowed);
}

// Each UTF-8 byte gets its own escape: "é" takes two bytes and "关" three. The characters '-', '_',
// '.' and '~' pass through unchanged.
TEST(MailLink, PercentEncodingIsUtf8WithUpperCaseHex) {
  EXPECT_EQ(percentEncode("é ü-_.~"), "%C3%A9%20%C3%BC-_.~");
  EXPECT_EQ(percentEncode("关"), "%E5%85%B3");
}

}  // namespace
}  // namespace platform
