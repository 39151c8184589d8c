/*
 * Holds the program's settings as text, checks each change against a table of definitions and
 * hands the values out typed or joined into addresses. The constructor fills in every default;
 * loadFile passes a file's text to parse, which sends each key through setChecked, as set does for
 * a single change. A refused value leaves the stored one in place and adds a warning, so a faulty
 * line never stops the rest from loading. Getters read the stored values and so see whatever was
 * accepted last.
 */
#include "platform/storage/settings.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr std::string_view LOCAL_SERVER = "http://127.0.0.1:8765/";
constexpr std::string_view SITE = "https://velloran.example/";
// Video buttons per level, levels 1..25.
constexpr std::array<int, Settings::LEVEL_COUNT> VIDEO_BUTTONS = {5, 4, 7, 5, 5, 5, 4, 4, 6, 5, 5, 6, 8,
                                                                  4, 6, 5, 5, 6, 5, 8, 7, 5, 8, 5, 5};

std::string local(std::string_view path) {
  return std::string(LOCAL_SERVER) + std::string(path);
}
std::string site(std::string_view path) {
  return std::string(SITE) + std::string(path);
}

// The limits are looked at only for Integer settings and the choices only for Choice; for other
// kinds the defaults of these arguments are never read.
Settings::Definition def(std::string_view key, std::string value, Settings::Kind kind, std::int64_t min = 0,
                         std::int64_t max = 0, std::vector<std::string> choices = {}) {
  Settings::Definition d;
  d.key = std::string(key);
  d.defaultValue = std::move(value);
  d.kind = kind;
  d.min = min;
  d.max = max;
  d.choices = std::move(choices);
  return d;
}

std::vector<Settings::Definition> buildDefinitions() {
  using K = Settings::Kind;
  // These defaults go into the settings as they stand, without passing setChecked. A new one must
  // therefore meet the rule of its own kind, or the program starts with a value that a file could
  // not set.
  std::vector<Settings::Definition> d = {
      def(setting::LEVELS_BASE, local("levels/"), K::Url),
      def(setting::TIME_URL, local("time"), K::Url),
      def(setting::OFFERS_URL, local("offers.xml"), K::Url),
      def(setting::PROMOTION_FOLDER, local("promo/"), K::Url),
      def(setting::PROMOTION_DOCUMENT, "newrelease.xml", K::FileName),
      def(setting::PROMOTION_PACKAGE, "NewlyReleased-Land.pkg", K::FileName),
      def(setting::PROMOTION_PUBLIC_KEY, "U8kahyo+Wsc/LSGapTjMGJsmVQ/RhEjlA89Hrk4rZno=", K::PublicKey),
      def(setting::NET_INACTIVITY_TIMEOUT_MS, "15000", K::Integer, 100, 600000),
      def(setting::NET_MAX_BYTES, "67108864", K::Integer, 1024, 1073741824),
      def(setting::NET_TRANSFER_DEADLINE_MS, "300000", K::Integer, 1000, 3600000),
      def(setting::REACHABILITY_URL, local("time"), K::Url),
      def(setting::STORE_PAGE, site("store/velloran"), K::Url),
      def(setting::SHARER_PAGE, site("share"), K::Url),
      def(setting::PORTAL, site(""), K::Url),
      def(setting::SUPPORT_MAIL, "support@velloran.example", K::Mail),
      def(setting::SUPPORT_CC1, "studio@velloran.example", K::OptionalMail),
      def(setting::SUPPORT_CC2, "feedback@velloran.example", K::OptionalMail),
      def(setting::SUPPORT_CC3, "team@velloran.example", K::OptionalMail),
      def(setting::SOCIAL_NETWORK, site("social/network"), K::OptionalUrl),
      def(setting::SOCIAL_MICROBLOG, site("social/microblog"), K::OptionalUrl),
      def(setting::SOCIAL_PHOTOS, site("social/photos"), K::OptionalUrl),
      def(setting::SOCIAL_CHAT, site("social/chat"), K::OptionalUrl),
      def(setting::OTHER_TITLE_1, site("store/title1"), K::Url),
      def(setting::OTHER_TITLE_2, site("store/title2"), K::Url),
      def(setting::OTHER_TITLE_3, site("store/title3"), K::Url),
      def(setting::OTHER_TITLE_4, site("store/title4"), K::Url),
      def(setting::OTHER_TITLE_5, site("store/title5"), K::Url),
      def(setting::PUBLISHER_SEARCH, site("store/search?publisher=velloran"), K::Url),
      def(setting::FALLBACK_TITLE, site("store/featured"), K::Url),
      def(setting::FALLBACK_TITLE_NAME, "air.com.KVT.Fernwick", K::Text),
      def(setting::REWARDED_UNIT, "velloran-house-rewarded", K::Text),
      def(setting::PUSH_AUTHORISATION, "authorised", K::Choice, 0, 0,
          {"authorised", "undetermined", "denied"}),
      def(setting::ANALYTICS_COLLECTOR, "", K::OptionalUrl),
      def(setting::CLOCK_OFFSET_MS, "0", K::Integer, -3153600000000, 3153600000000),
  };
  for (int level = 1; level <= Settings::LEVEL_COUNT; ++level)
    d.push_back(def(Settings::walkthroughKey(level), site("walkthrough/level" + std::to_string(level)),
                    K::OptionalUrl));
  for (int level = 1; level <= Settings::LEVEL_COUNT; ++level) {
    // Buttons count from 1 while the array starts at 0: level 1 reads entry 0, which is 5, and
    // gets the keys puzzle_video.level1.1 to puzzle_video.level1.5.
    for (int k = 1; k <= VIDEO_BUTTONS[level - 1]; ++k) {
      // Level 8's third video button has no page.
      std::string url = (level == 8 && k == 3)
                            ? std::string()
                            : site("video/level" + std::to_string(level) + "/puzzle" + std::to_string(k));
      d.push_back(def(Settings::puzzleVideoKey(level, k), url, K::OptionalUrl));
    }
  }
  return d;
}

const Settings::Definition* findDefinition(std::string_view key) {
  // Built once, on the first lookup. Positions and the returned pointers stay valid because the
  // definitions never change after they are built. The transparent comparison lets a string_view
  // be looked up without a copy.
  static const std::map<std::string, std::size_t, std::less<>> index = [] {
    std::map<std::string, std::size_t, std::less<>> m;
    const auto& defs = Settings::definitions();
    for (std::size_t i = 0; i < defs.size(); ++i) m.emplace(defs[i].key, i);
    return m;
  }();
  auto it = index.find(key);
  return it == index.end() ? nullptr : &Settings::definitions()[it->second];
}

// A carriage return is cut only at the end, which lets files with Windows line endings read like
// others.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool hasControlOrSpace(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters;
    // the cast keeps UTF-8 text from being refused for that.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

// The scheme must be in lower case and a host must follow it.
bool validUrl(std::string_view s) {
  std::string_view rest;
  if (s.starts_with("https://"))
    rest = s.substr(8);
  else if (s.starts_with("http://"))
    rest = s.substr(7);
  else
    return false;
  if (hasControlOrSpace(s)) return false;
  std::size_t hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.find('@') == std::string_view::npos;
}

bool validMail(std::string_view s) {
  std::size_t at = s.find('@');
  // Both sides of the @ need at least one character. A dot in the domain is not asked for, so
  // "a@b" passes.
  if (at == 0 || at == std::string_view::npos || at + 1 >= s.size()) return false;
  if (s.find('@', at + 1) != std::string_view::npos || hasControlOrSpace(s)) return false;
  // Characters with a meaning inside a mail link would change the link built from the address.
  return s.find_first_of("?&,;:/\\<>\"%#") == std::string_view::npos;
}

bool isHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isBase64(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool validPublicKey(std::string_view s) {
  if (s.empty()) return true;
  // The length alone decides which form is meant: 64 characters are read as hex, two for each of
  // 32 bytes.
  if (s.size() == 64) return std::all_of(s.begin(), s.end(), isHex);
  // 32 bytes in base64: 43 significant characters and one '=' of padding.
  if (s.size() == 44 && s.back() == '=') return std::all_of(s.begin(), s.end() - 1, isBase64);
  return false;
}

// The name is appended to the promotion folder's address, so slashes, a leading dot and ".." are
// refused to keep it from reaching another folder.
bool validFileName(std::string_view s) {
  if (s.empty() || s.front() == '.' || s.find("..") != std::string_view::npos) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

std::optional<std::int64_t> parseInt(std::string_view s) {
  std::int64_t v = 0;
  // from_chars takes a minus sign but not a plus, so a leading plus is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Text left over, as in "15000ms", and numbers beyond 64 bits are refused rather than cut short.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

}  // namespace

const std::vector<Settings::Definition>& Settings::definitions() {
  // Built on the first call and shared by every Settings object as well as by the index in
  // findDefinition.
  static const std::vector<Definition> defs = buildDefinitions();
  return defs;
}

Settings::Settings() {
  // From here on values_ has an entry for each defined key. setChecked relies on this when it uses
  // the result of find without a test.
  for (const Definition& d : definitions()) values_.emplace(d.key, d.defaultValue);
}

// This builds the key both for the definitions and for the getter, so the two cannot drift apart;
// puzzleVideoKey does the same for videos.
std::string Settings::walkthroughKey(int level) {
  return "walkthrough.level" + std::to_string(level);
}

std::string Settings::puzzleVideoKey(int level, int k) {
  return "puzzle_video.level" + std::to_string(level) + "." + std::to_string(k);
}

int Settings::puzzleVideoCount(int level) {
  // Levels out of range have 0 buttons, which makes puzzleVideoUrl refuse every k for them before
  // the array is touched.
  return level >= 1 && level <= LEVEL_COUNT ? VIDEO_BUTTONS[level - 1] : 0;
}

namespace {
// A key or value from the file as a warning quotes it: cut (on a character boundary) so that a
// line of megabytes cannot flood the log.
constexpr std::size_t MAX_QUOTED_BYTES = 64;
std::string clipped(std::string_view text) {
  if (text.size() <= MAX_QUOTED_BYTES) return std::string(text);
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where that
  // character starts. With a three-byte character at offsets 63 to 65, byte 64 is a continuation
  // and the cut lands at 63.
  std::size_t cut = MAX_QUOTED_BYTES;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}
}  // namespace

void Settings::warn(std::string message) {
  log::warn(message);
  warnings_.push_back(std::move(message));
}

// Either stores the value and returns true, or changes nothing and returns false. The text in why
// is also filled in for values that pass, so read it only after a false.
bool Settings::setChecked(std::string_view key, std::string_view value, std::string& why) {
  const Definition* d = findDefinition(key);
  if (!d) {
    why = "unknown key '" + clipped(key) + "' ignored";
    return false;
  }
  bool ok = true;
  switch (d->kind) {
    case Kind::Url:
      ok = validUrl(value);
      why = "expected an http:// or https:// address";
      break;
    case Kind::OptionalUrl:
      ok = value.empty() || validUrl(value);
      why = "expected an http:// or https:// address or nothing";
      break;
    case Kind::Mail:
      ok = validMail(value);
      why = "expected a mail address";
      break;
    case Kind::OptionalMail:
      ok = value.empty() || validMail(value);
      why = "expected a mail address or nothing";
      break;
    case Kind::Integer: {
      auto v = parseInt(value);
      // The test of v comes first because text that is not a number leaves nothing to compare.
      // With limits 100 to 600000, "50" is refused and "100" accepted.
      ok = v && *v >= d->min && *v <= d->max;
      why = "expected a whole number from " + std::to_string(d->min) + " to " + std::to_string(d->max);
      break;
    }
    case Kind::Choice: {
      ok = std::find(d->choices.begin(), d->choices.end(), value) != d->choices.end();
      why = "expected one of";
      for (const auto& c : d->choices) why += " " + c;
      break;
    }
    case Kind::PublicKey:
      ok = validPublicKey(value);
      why = "expected an Ed25519 public key (64 hex digits or 44 base64 characters)";
      break;
    case Kind::FileName:
      ok = validFileName(value);
      why = "expected a plain file name";
      break;
    case Kind::Text:
      // Lines from a file have no newline left in them, but a value handed to set may.
      ok = std::none_of(value.begin(), value.end(), [](char c) { return c == '\n' || c == '\0'; });
      why = "expected one line of text";
      break;
  }
  if (!ok) {
    // Whether the default was kept is found by comparing values, not by remembering a change. If
    // 15000 is the default and 20000 was set before, a bad value keeps 20000 and the message says
    // "the previous value".
    why = "invalid value for " + std::string(key) + ": " + why + "; kept " +
          (values_.find(key)->second == d->defaultValue ? "the default" : "the previous value");
    return false;
  }
  // The text is stored as given, not in a normalised form: "+500" stays "+500" and getInt parses
  // it again.
  values_.find(key)->second = std::string(value);
  return true;
}

bool Settings::set(std::string_view key, std::string_view value) {
  std::string why;
  if (setChecked(key, value, why)) return true;
  warn("settings: " + why);
  return false;
}

// Works on top of the present values: a key the text does not mention keeps what it had. Several
// texts can thus be read in turn, with later ones winning.
void Settings::parse(std::string_view text, std::string_view source) {
  const std::string src(source);
  std::string section;
  // Maps each full key to the line where it first stood, for this text only; a second call to
  // parse starts afresh.
  std::map<std::string, int, std::less<>> seen;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view raw = text.substr(pos, end - pos);
    // Without a final newline, end is the text's size and pos goes one past it, which ends the
    // loop after the last line.
    pos = end + 1;
    ++lineNo;
    // A UTF-8 byte order mark would otherwise become part of the first key or hide the bracket of
    // the first section.
    if (lineNo == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    std::string_view line = trim(raw);
    // A hash starts a comment only at the front of a line. Further on it belongs to the value, so
    // an address may keep its fragment.
    if (line.empty() || line.front() == '#') continue;
    auto where = src + ":" + std::to_string(lineNo) + ": ";
    if (line.front() == '[') {
      // The closing bracket is tested first, since a lone "[" has no room for the two brackets
      // that substr takes off. "[]" gives an empty name, which is accepted and returns to keys
      // without a prefix.
      std::string_view name = line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string_view();
      bool ok = line.back() == ']' && std::all_of(name.begin(), name.end(), [](char c) {
                  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
                });
      if (ok) {
        section = std::string(name);
      } else {
        // Keys under a broken header would land in the wrong place; report them as unknown instead.
        section = "?";
        warn(where + "malformed section header");
      }
    } else if (std::size_t eq = line.find('='); eq == std::string_view::npos) {
      warn(where + "malformed line, expected key = value");
    } else {
      std::string_view key = trim(line.substr(0, eq));
      std::string_view value = trim(line.substr(eq + 1));
      if (key.empty()) {
        warn(where + "malformed line, the key is empty");
      } else {
        // Under [walkthrough], "level3" becomes "walkthrough.level3". The same full key written
        // before any section names the same setting, and seen treats the two as duplicates.
        std::string full = section.empty() ? std::string(key) : section + "." + std::string(key);
        std::string why;
        if (auto s = seen.find(full); s != seen.end())
          warn(where + "duplicate key " + clipped(full) + " (first on line " + std::to_string(s->second) +
               "), the later value counts");
        else
          seen.emplace(full, lineNo);
        if (!setChecked(full, value, why)) warn(where + why);
      }
    }
  }
}

bool Settings::loadFile(const std::filesystem::path& file) {
  // Binary mode hands the bytes over unchanged; parse deals with line endings itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    warn("settings: cannot read " + file.string() + ", built-in values used");
    return false;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  parse(buf.str(), file.filename().string());
  // True means that the file could be opened, not that its lines were accepted; refused lines show
  // up in the warnings.
  return true;
}

const std::string& Settings::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it != values_.end()) return it->second;
  // The result is a reference, so an unknown key needs a string that outlives the call.
  static const std::string empty;
  // Goes straight to the log, because warn also adds to warnings_ and cannot be called from a
  // const method.
  log::warn("settings: no such key " + clipped(key));
  return empty;
}

std::int64_t Settings::getInt(std::string_view key) const {
  // Integer settings parse here because setChecked let only whole numbers in. The 0 is for a key
  // that is unknown or holds other text.
  return parseInt(get(key)).value_or(0);
}

std::string Settings::walkthroughUrl(int level) const {
  // Tested before the lookup so that a level out of range gives an empty address without a log
  // entry about a missing key.
  if (level < 1 || level > LEVEL_COUNT) return {};
  return get(walkthroughKey(level));
}

std::string Settings::puzzleVideoUrl(int level, int k) const {
  if (k < 1 || k > puzzleVideoCount(level)) return {};
  return get(puzzleVideoKey(level, k));
}

std::vector<std::string> Settings::supportCopies() const {
  std::vector<std::string> out;
  // Empty addresses are left out and the order is kept: if the second is empty, the result holds
  // the first and the third.
  for (auto key : {setting::SUPPORT_CC1, setting::SUPPORT_CC2, setting::SUPPORT_CC3})
    if (!get(key).empty()) out.push_back(get(key));
  return out;
}

Settings::PushAuthorisation Settings::pushAuthorisation() const {
  const std::string& v = get(setting::PUSH_AUTHORISATION);
  if (v == "authorised") return PushAuthorisation::Authorised;
  if (v == "denied") return PushAuthorisation::Denied;
  // Takes "undetermined" and would also take a choice added to the definition but not handled
  // here.
  return PushAuthorisation::Undetermined;
}

std::string Settings::promotionDocumentUrl() const {
  // The parts are joined without a separator, so the folder's value has to bring its own final
  // slash, as "promo/" does in the default.
  return get(setting::PROMOTION_FOLDER) + get(setting::PROMOTION_DOCUMENT);
}

std::string Settings::promotionPackageUrl() const {
  return get(setting::PROMOTION_FOLDER) + get(setting::PROMOTION_PACKAGE);
}

std::filesystem::path Settings::defaultFile() {
  std::error_code ec;
  // Linux links this path to the running program, so the result does not depend on the working
  // directory. The error code turns a failed read into an empty path instead of an exception, and
  // callers must expect one.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path() / "settings.ini";
}

}  // namespace platform
