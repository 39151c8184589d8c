/*
 * Builds the feedback mail in the player's language. ContactDetails looks up the row of texts for
 * the language in ShellFields and joins it with the device and version fields, leaving the
 * finished subject and body in the same ShellFields. feedbackMail then only copies these into a
 * MailLink, so ContactDetails has to run first, and again after a change of language or device
 * details.
 */
#include "shell/pages/feedback_mail.h"

#include <array>

#include "fields/shell_fields.h"

namespace shell {

namespace {

// The title is a proper name and stays the same in every language.
constexpr std::string_view TITLE = "Velloran";

// Each row is filled by position: language key, title, subject, the labels for system,
// manufacturer and model, the greeting, the game and version labels, then the prompts for issue,
// level and comment. Swapping two strings still compiles but puts a text in the wrong place.
// Labels carry their own colon and trailing space, because the values are appended directly. The
// array size must grow with a new row; a size larger than the number of rows would leave a row
// with an empty key, which an empty language would match.
constexpr std::array<FeedbackMailTexts, 21> TABLES = {{
    {"english", TITLE, "Regarding Issue/Feedback",
     "Device OS : ", "Device Manufacturer : ", "Device Model : ", "Hello KVT,",
     "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : "},
    {"arabic", TITLE, "فيما يتعلق بمسألة أو ردود الفعل", "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ",
     "طراز الجهاز : ", "مرحبا KVT,", "لعبه: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : "},
    {"french", TITLE, "concernant le problème ou les commentaires", "système d'exploitation de l'appareil : ",
     "Fabricant de l'appareil : ", "Modèle d'appareil : ", "bonjour KVT,",
     "Jeu: ", "pour la version: ", "écrire votre problème: ", "pour le niveau: ", "commentaire: "},
    {"german", TITLE, "in Bezug auf Problem oder Feedback",
     "Betriebssystem des Geräts: ", "Gerätehersteller: ", "Gerätemodell: ", "Hallo KVT,",
     "Spiel: ", "für Version: ", "schreibe dein Problem: ", "für das Niveau: ", "Kommentar: "},
    {"greek", TITLE, "σχετικά με την έκδοση ή την ανατροφοδότηση",
     "λειτουργικό σύστημα συσκευής: ", "κατασκευαστή συσκευών: ", "μοντέλο συσκευής: ", "γεια KVT,",
     "παιχνίδι: ", "για έκδοση: ", "γράψτε το πρόβλημά σας: ", "για επίπεδο: ", "σχόλιο: "},
    {"italian", TITLE, "per quanto riguarda la questione o il feedback",
     "sistema operativo del dispositivo: ", "produttore del dispositivo: ", "Modello del dispositivo: ",
     "ciao KVT,", "gioco: ", "per versione: ", "scrivi il tuo problema: ", "per livello: ", "commento: "},
    {"polish", TITLE, "dotyczące problemu lub opinii",
     "system operacyjny urządzenia: ", "producent urządzenia: ", "model urządzenia: ", "cześć KVT,",
     "gra: ", "dla wersji: ", "napisz swój problem: ", "na poziom: ", "komentarz: "},
    {"portuguese", TITLE, "sobre questão ou feedback", "sistema operacional do dispositivo: ",
     "fabricante do dispositivo: ", "modelo do dispositivo: ", "ola KVT,",
     "jogos: ", "para versão: ", "escreva seu problema: ", "para nível: ", "Comente: "},
    {"russian", TITLE, "относительно вопроса или обратной связи",
     "операционная система устройства: ", "производитель устройств: ", "модель устройства: ", "привет KVT,",
     "игра: ", "для версии: ", "написать свой вопрос: ", "для уровня: ", "комментарий: "},
    {"turkish", TITLE, "konu ile ilgili veya geribildirim",
     "cihaz işletim sistemi: ", "cihaz üreticisi: ", "cihaz modeli: ", "merhaba KVT,",
     "oyun: ", "versiyon için: ", "Write Your Issue : ", "seviye için: ", "yorum Yap: "},
    {"chinesesimplified", TITLE, "关于问题或反馈", "设备操作系统: ", "设备制造商: ", "设备模型: ", "你好KVT,",
     "游戏: ", "版本: ", "写下你的问题: ", "为水平: ", "评论: "},
    {"chinesetraditional", TITLE, "關於問題或反饋", "設備操作系統: ", "设备制造商: ", "設備模型: ",
     "你好KVT,", "游戏: ", "版本: ", "写下你的问题: ", "為水平: ", "評論: "},
    {"danish", TITLE, "vedrørende spørgsmål eller feedback",
     "enhedsoperativsystem: ", "enhed producent: ", "enhedsmodel: ", "Hello KVT,",
     "spil: ", "for version: ", "skriv dit problem: ", "for niveau: ", "kommentar: "},
    {"japanese", TITLE, "問題やフィードバックに関して",
     "デバイスのオペレーティングシステム: ", "デバイスメーカー: ", "デバイスモデル: ", "こんにちはKVT,",
     "ゲーム: ", "バージョン: ", "あなたの問題を書く: ", "レベルの: ", "コメント: "},
    {"korean", TITLE, "문제 또는 피드백 관련", "장치 운영 체제: ", "장치 제조업체: ", "장치 모델: ",
     "안녕하십니까?,", "경기: ", "버전: ", "문제를 적어 라.: ", "수준: ", "논평: "},
    {"malay", TITLE, "mengenai isu atau maklum balas",
     "sistem pengendalian peranti: ", "pengeluar peranti: ", "model peranti: ", "hello KVT,",
     "permainan: ", "untuk versi: ", "tulis isu anda: ", "untuk tahap: ", "komen: "},
    {"spanish", TITLE, "con respecto a la cuestión o comentarios", "sistema operativo del dispositivo: ",
     "fabricante del dispositivo: ", "modelo de dispositivo: ", "hola KVT,",
     "juego: ", "para la versión: ", "escribe tu problema: ", "para el nivel: ", "comentario: "},
    {"swedish", TITLE, "angående problem eller feedback",
     "enhetens operativsystem: ", "enhetstillverkare: ", "enhetsmodell: ", "hej KVT,",
     "spel: ", "för version: ", "skriv din fråga: ", "för nivå: ", "kommentar: "},
    {"vietnamese", TITLE, "về vấn đề hoặc phản hồi",
     "hệ điều hành thiết bị: ", "nhà sản xuất thiết bị: ", "mô hình thiết bị: ", "xin chào KVT,",
     "trò chơi: ", "cho phiên bản: ", "viết vấn đề của bạn: ", "cho cấp độ: ", "bình luận: "},
    {"dutch", TITLE, "over kwestie of feedback",
     "apparaat besturingssysteem: ", "apparaatfabrikant: ", "apparaat model: ", "hallo KVT,",
     "spel: ", "voor versie: ", "schrijf uw probleem op: ", "voor niveau: ", "commentaar: "},
    {"czech", TITLE, "týkající se problému nebo zpětné vazby",
     "operační systém zařízení: ", "výrobce zařízení: ", "model zařízení: ", "ahoj KVT,",
     "hra: ", "pro verzi: ", "napište svůj problém: ", "pro úroveň: ", "komentář: "},
}};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and callers
// need not copy it.
std::span<const FeedbackMailTexts> feedbackMailTables() {
  return TABLES;
}

// Finds the row by exact, case-sensitive comparison: "french" matches, "French" gives null. The
// pointer leads into the constant table, so the caller doesn't own it and may keep it.
const FeedbackMailTexts* feedbackMailTexts(std::string_view key) {
  for (const auto& t : TABLES) {
    if (t.key == key) return &t;
  }
  return nullptr;
}

// Fills GameName, MyMess, subj and MySpecs from the row for f.languge. The version, bit and device
// fields are inputs and must be set beforehand; an empty one leaves its label with nothing after
// it. For an unknown language it returns false before touching a field, so texts from an earlier
// call remain in place.
bool ContactDetails(ShellFields& f) {
  const auto* t = feedbackMailTexts(f.languge);
  if (!t) return false;
  // The table holds string views, which are turned into strings so that they can be joined with +.
  auto s = [](std::string_view v) { return std::string(v); };
  // Set before MyMess, which reads the title back from this field.
  f.GameName = s(t->title);
  // In English, with version "1.2" and bit " x", the version line reads "For Version: 1.2 x":
  // nothing is put between the two, so a separator has to come from bit itself. The three prompts
  // follow on lines of their own for the player to complete.
  f.MyMess = s(t->greeting) + "\n\n" + s(t->gameLabel) + f.GameName + "\n" + s(t->versionLabel) + f.version +
             f.bit + "\n\n" + s(t->issuePrompt) + "\n" + s(t->levelPrompt) + "\n" + s(t->commentPrompt);
  f.subj = s(t->subject);
  // Comes last because it ends with the whole of MyMess: the device lines stand on top, then a
  // blank line, then the greeting and the prompts.
  f.MySpecs = s(t->osLabel) + f.MyOS + "\n" + s(t->manufacturerLabel) + f.MyManufacturer + "\n" +
              s(t->modelLabel) + f.MyModel + "\n\n" + f.MyMess;
  return true;
}

// Reads only subj and MySpecs from the fields and changes nothing in them. The to address becomes
// the single main recipient, while cc is copied as given and may be empty.
platform::MailLink feedbackMail(const ShellFields& f, const std::string& to,
                                const std::vector<std::string>& cc) {
  platform::MailLink m;
  m.to = {to};
  m.cc = cc;
  m.subject = f.subj;
  // MySpecs already contains MyMess, so adding MyMess here would repeat the greeting and the
  // prompts.
  m.body = f.MySpecs;
  return m;
}

}  // namespace shell
