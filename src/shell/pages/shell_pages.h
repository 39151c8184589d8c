#pragma once
// The shell's remaining pages and the outside links: settings panel, instructions, contact page
// with the feedback mail, privacy pages, rating prompt and share link, update notice, walkthrough
// and puzzle-video pages, the confirm dialog with the link icons, and the new-release corner.
//
// One ShellPages lives beside the ShellRoot. Construct it after the root and before
// ShellRoot::start() (it registers the behaviours of its library clips, which the root's first build
// already needs), then call attachRoot() once the root has started. It takes the root's hooks for
// the mail texts, the update notice, the new-release corner and the levels' help requests.
//
// Every external link goes through the one link opener; mail links through its RFC 6068 builder.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clip.h"
#include "platform/services/analytics.h"
#include "platform/services/link_opener.h"
#include "platform/storage/settings.h"
#include "services/game_events.h"
#include "services/promo_corner.h"

namespace shell {

class ShellRoot;
struct LevelMapHooks;

// Library clip classes the pages bind.
inline constexpr const char* INSTRUCTIONS_CLASS = "Symbol15copy2_555";
inline constexpr const char* CONTACT_PAGE_CLASS = "Tween1copy5_224";
inline constexpr const char* RATE_PROMPT_CLASS = "Symbol11copy9_41";
inline constexpr const char* UPDATE_NOTICE_CLASS = "Symbol14copy3_33";
inline constexpr const char* CONFIRM_DIALOG_CLASS = "ConfirmDialog";
inline constexpr const char* LINK_ICON_CLASS = "LinkIcon";
inline constexpr int INSTRUCTIONS_FRAMES = 689;
inline constexpr double PRIVACY_FIRST_PAGE_X = 112;
inline constexpr double PRIVACY_PAGE_STEP = 600;
inline constexpr double PRIVACY_SLIDE_SECONDS = 0.5;
inline constexpr double CONTACT_STRIP_X = -108;
// The notice shown over the shell when a link could not be opened on this device.
inline constexpr const char* LINK_NOTICE = "linkNotice";
inline constexpr const char* LINK_NOTICE_TEXT = "This device could not open the link. Its address:";

// What the player can copy from a link: a mail link's addresses, otherwise the link itself.
std::string linkAddressForPlayer(const std::string& link);

// What yesfun2 opens, by promoval.
inline constexpr int PROMO_FIRST_TITLE = 5;  // 5..9: the five other titles
inline constexpr int PROMO_PUBLISHER_SEARCH = 10;
inline constexpr int PROMO_DOCUMENT_LINK = 14;
inline constexpr int PROMO_FALLBACK_TITLE = 15;
inline constexpr int PROMO_WALKTHROUGH = 16;
// The link icon that opens the publisher search directly.
inline constexpr const char* STORE_SEARCH_ICON = "lumoraStore";

struct PagesConfig {
  std::string storePage;
  std::string portal;
  std::string supportMail;
  std::vector<std::string> supportCopies;
  std::string socialNetwork, socialMicroblog, socialPhotos, socialChat;
  std::array<std::string, 26> walkthroughUrls;      // entry 0 unused
  std::vector<std::vector<std::string>> videoUrls;  // [level][button], entries 0 unused
  std::array<std::string, 5> otherTitles;
  std::string publisherSearch;
  std::string fallbackTitle;
  std::string fallbackTitleName;  // item id of NEW_RELEASE for the fallback title
  std::string promotionPublicKey;
};
PagesConfig pagesConfigFromSettings(const platform::Settings& settings);

struct PagesServices {
  platform::LinkOpener* links = nullptr;
  platform::Analytics* analytics = nullptr;
  platform::Http* http = nullptr;
};

class ShellPages {
 public:
  ShellPages(ShellRoot& root, PagesServices services, PagesConfig config);
  ~ShellPages();
  ShellPages(const ShellPages&) = delete;
  ShellPages& operator=(const ShellPages&) = delete;

  // Binds the hub frame's part (link tables, settings panel buttons). Call after ShellRoot::start().
  void attachRoot();
  // The level map's rating calls.
  void connectMap(LevelMapHooks& hooks);

  // ---- Settings panel and instructions.
  void closeFun();
  void skipfun();

  // ---- Contact page and feedback mail.
  bool ContactDetails();
  void EmailKvt();
  void FbKvt();
  void InstaKvt();
  void TweetKvt();
  void WatsappKvt();

  // ---- Privacy pages.
  void privacyfun() { ShowPrivacyPop(); }
  void ShowPrivacyPop();
  void AddPrivacyPopListeners();
  void LangChange();
  void NextPage();
  void PrevPage();
  void NxtComplete();
  void PrevComplete();
  void ClsPopup();
  void removeListeners();
  void PrivacyCtFun();

  // ---- Rating and sharing.
  // Whether a completion of `level` shows the prompt.
  static bool ratePromptDue(int level, bool rateNow);
  void RateStrategy(int level);
  void Ratingfun1() { RateMe(); }
  void RateMe();
  void GotoRateFun();
  void closePanel();

  // ---- Update notice.
  void processUpdateXML(const std::string& remote);
  void Func();
  void closeBtnFun();

  // ---- Walkthrough and puzzle-video pages, and the levels' other links.
  void WalkThroughfun(int level);
  void funWalkthorughAction() { gotoWalkthroughPage(); }
  void gotoWalkthroughPage();
  void skippuzzlefun(int level, int button);
  void gotoskipvideoPage();
  void rateusFun(int) { Ratingfun1(); }
  void gameURL();
  std::vector<std::string> arrWalkthroughUrl;                          // 26 entries
  std::vector<std::vector<std::vector<std::string>>> arrskipvideoUrl;  // [game][level][button]
  int walkthorughNum = 0;
  int skippuzzleNum = 0;
  int gameIdNum = 0;

  // ---- Confirm dialog, link icons and the new-release corner.
  void promoyesfun();
  void yesfun2();
  void nofun2();
  // Press on a link icon, by its instance name.
  void lumoraClick(const std::string& icon);
  void ReleasedGame();
  void navToPromotion();
  // The address yesfun2 opens for `promoval` (empty for 16, which is no link).
  std::string confirmLink(int promoval) const;
  services::NewReleaseCorner& corner() { return *corner_; }

 private:
  void registerBehaviours();
  void hubArrival();
  void fillLinkTables();
  void open(const std::string& link);
  void showLinkNotice(const std::string& link);
  std::string appStorePage() const;
  void showLevelBalance();
  void promoContentLoaded(const platform::ClipPtr& content);
  bool placePromoContent(const platform::ClipPtr& content);
  void showPromoContent();
  platform::DisplayPtr rootChild(const std::string& path) const;
  platform::Clip* rootClipAt(const std::string& path) const;
  void toLanguageFrame(const std::string& path);
  void wire(const platform::DisplayPtr& obj, const std::string& type, const std::string& key,
            std::function<void()> fn);

  ShellRoot& root_;
  PagesServices svc_;
  PagesConfig cfg_;
  services::GameEvents events_;
  std::unique_ptr<services::NewReleaseCorner> corner_;
  std::weak_ptr<platform::Clip> promoContent_;
  bool attached_ = false;
};

}  // namespace shell
