#pragma once
// Program settings: endpoints, link tables, mail addresses, service identifiers, network limits.
// Every key has a built-in default; a settings file (INI style, see docs/settings.md) overrides
// some of them. Unknown keys, malformed lines and invalid values are logged with their line number
// and otherwise ignored, so a bad file never stops the game. Costs, rewards and timers are not
// settings: they are constants of the code that uses them.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Key names, so callers cannot misspell them. Table keys are built by Settings::walkthroughKey and
// Settings::puzzleVideoKey.
namespace setting {
inline constexpr std::string_view LEVELS_BASE = "server.levels_base";
inline constexpr std::string_view TIME_URL = "server.time_url";
inline constexpr std::string_view OFFERS_URL = "server.offers_url";
inline constexpr std::string_view PROMOTION_FOLDER = "promotion.folder";
inline constexpr std::string_view PROMOTION_DOCUMENT = "promotion.document";
inline constexpr std::string_view PROMOTION_PACKAGE = "promotion.package";
inline constexpr std::string_view PROMOTION_PUBLIC_KEY = "promotion.public_key";
inline constexpr std::string_view NET_INACTIVITY_TIMEOUT_MS = "net.inactivity_timeout_ms";
inline constexpr std::string_view NET_MAX_BYTES = "net.max_bytes";
inline constexpr std::string_view NET_TRANSFER_DEADLINE_MS = "net.transfer_deadline_ms";
inline constexpr std::string_view REACHABILITY_URL = "net.reachability_url";
inline constexpr std::string_view STORE_PAGE = "links.store_page";
inline constexpr std::string_view SHARER_PAGE = "links.sharer_page";
inline constexpr std::string_view PORTAL = "links.portal";
inline constexpr std::string_view SUPPORT_MAIL = "mail.support";
inline constexpr std::string_view SUPPORT_CC1 = "mail.cc1";
inline constexpr std::string_view SUPPORT_CC2 = "mail.cc2";
inline constexpr std::string_view SUPPORT_CC3 = "mail.cc3";
inline constexpr std::string_view SOCIAL_NETWORK = "social.network";
inline constexpr std::string_view SOCIAL_MICROBLOG = "social.microblog";
inline constexpr std::string_view SOCIAL_PHOTOS = "social.photos";
inline constexpr std::string_view SOCIAL_CHAT = "social.chat";
inline constexpr std::string_view OTHER_TITLE_1 = "store.other_title1";
inline constexpr std::string_view OTHER_TITLE_2 = "store.other_title2";
inline constexpr std::string_view OTHER_TITLE_3 = "store.other_title3";
inline constexpr std::string_view OTHER_TITLE_4 = "store.other_title4";
inline constexpr std::string_view OTHER_TITLE_5 = "store.other_title5";
inline constexpr std::string_view PUBLISHER_SEARCH = "store.publisher_search";
inline constexpr std::string_view FALLBACK_TITLE = "store.fallback_title";
inline constexpr std::string_view FALLBACK_TITLE_NAME = "store.fallback_title_name";
inline constexpr std::string_view REWARDED_UNIT = "adverts.rewarded_unit";
inline constexpr std::string_view PUSH_AUTHORISATION = "push.authorisation";
inline constexpr std::string_view ANALYTICS_COLLECTOR = "analytics.collector_url";
inline constexpr std::string_view CLOCK_OFFSET_MS = "clock.offset_ms";
}  // namespace setting

class Settings {
 public:
  enum class Kind {
    Url,           // http:// or https:// with a host
    OptionalUrl,   // a URL or empty (empty = none)
    Mail,          // local@domain
    OptionalMail,  // a mail address or empty
    Integer,       // decimal, within [min, max]
    Choice,        // one of `choices`
    PublicKey,     // Ed25519 public key: 64 hex digits or 44 characters of base64; empty = none
    FileName,      // a plain file name
    Text,          // anything on one line
  };
  struct Definition {
    std::string key;
    std::string defaultValue;
    Kind kind = Kind::Text;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::vector<std::string> choices;
  };
  enum class PushAuthorisation { Authorised, Undetermined, Denied };

  static constexpr int LEVEL_COUNT = 25;

  // Every known key in file order, with its default.
  static const std::vector<Definition>& definitions();

  Settings();  // every key at its built-in default

  // Applies the file at `file`. False when it cannot be read (logged); the values stay as they were.
  bool loadFile(const std::filesystem::path& file);
  // Applies settings text; `source` names it in warnings.
  void parse(std::string_view text, std::string_view source = "settings");
  // Every warning of every parse/load so far, as "source:line: message".
  const std::vector<std::string>& warnings() const { return warnings_; }

  // Sets one key after validating the value; false (logged) leaves the current value.
  bool set(std::string_view key, std::string_view value);

  // The value of a known key; an unknown key is a programming error: logged, reads empty.
  const std::string& get(std::string_view key) const;
  // An Integer key's value (validated on set, so always within its range).
  std::int64_t getInt(std::string_view key) const;

  // Level 1..25; empty when out of range or not set.
  std::string walkthroughUrl(int level) const;
  // Video button k (1..puzzleVideoCount(level)) of a level; empty when out of range or not set.
  std::string puzzleVideoUrl(int level, int k) const;
  static int puzzleVideoCount(int level);
  static std::string walkthroughKey(int level);
  static std::string puzzleVideoKey(int level, int k);

  // The three copy addresses of the support mail, skipping empty ones.
  std::vector<std::string> supportCopies() const;
  PushAuthorisation pushAuthorisation() const;
  std::string promotionDocumentUrl() const;
  std::string promotionPackageUrl() const;

  // `settings.ini` beside the running program; empty when the program's path is unknown.
  static std::filesystem::path defaultFile();

  bool operator==(const Settings& other) const { return values_ == other.values_; }

 private:
  bool setChecked(std::string_view key, std::string_view value, std::string& why);
  void warn(std::string message);

  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::string> warnings_;
};

}  // namespace platform
