// Rating prompt, share link, update notice, walkthrough and puzzle-video pages, the confirm dialog
// with its link table, the link icons and the new-release corner's part on the root.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/net/strict_parse.h"
#include "economy/root_port.h"
#include "shell/pages/shell_pages.h"
#include "shell/saved_state.h"
#include "shell/shell_root.h"

namespace shell {

using platform::Clip;

namespace {
// The hub's number must match the literal 10 that attachRoot binds to hubArrival and the
// destructor unbinds. Frames 4 to 9 show the new-release corner; on any other frame
// placePromoContent hides its holder.
constexpr int HUB_FRAME = 10;
constexpr int FIRST_CORNER_FRAME = 4;
constexpr int LAST_CORNER_FRAME = 9;
}  // namespace

// A non-empty _urlStr in the root's fields wins over the configured store page. With both empty
// the result is empty, and open() logs that instead of calling the link opener.
std::string ShellPages::appStorePage() const {
  return root_.f._urlStr.empty() ? cfg_.storePage : root_.f._urlStr;
}

void ShellPages::showLevelBalance() {
  economy::showLevelCoins(root_.currentGameMc, root_.f.totalCoins);
}

// ---- Rating and sharing ----

bool ShellPages::ratePromptDue(int level, bool rateNow) {
  // Once Rate_Now is set, only multiples of 8 prompt (8, 16, 24). Before that it is multiples of 5
  // that are not also multiples of 3: 5, 10, 20 and 25 prompt, 15 does not.
  if (rateNow) return level % 8 == 0;
  return level % 5 == 0 && level % 3 != 0;
}

void ShellPages::RateStrategy(int level) {
  if (!ratePromptDue(level, root_.f.Rate_Now)) return;
  if (auto p = rootChild("RatePanel")) p->setVisible(true);
}

void ShellPages::RateMe() {
  events_.logRatingEvent();
  open(appStorePage());
}

void ShellPages::GotoRateFun() {
  if (auto p = rootChild("RatePanel")) p->setVisible(false);
  // Rate_Now goes to both the live fields, which RateStrategy reads, and the saved state. It is
  // written before the link opens, so the slower prompt rhythm applies whether or not the store
  // page could be opened.
  root_.f.Rate_Now = true;
  root_.savedState().set("Rate_Now", true);
  root_.storeData1();
  RateMe();
}

void ShellPages::closePanel() {
  if (auto p = rootChild("RatePanel")) p->setVisible(false);
}

// ---- Update notice ----

void ShellPages::processUpdateXML(const std::string& remote) {
  auto& f = root_.f;
  f.version1 = remote;
  f.hasVersion1 = true;
  // Whole-number parts compare one by one; a text of any other form names no newer version.
  auto running = platform::parseVersion(f.CurrentVer);
  auto latest = platform::parseVersion(remote);
  if (running && latest && platform::compareVersions(*running, *latest) < 0) {
    if (auto p = rootChild("updatePop")) p->setVisible(true);
    toLanguageFrame("updatePop.txt1");
    toLanguageFrame("updatePop.txt2");
    wire(rootChild("updatePop.goStoreBtn"), "click", "Func", [this] { Func(); });
    f.IsUpdateClicked = true;
    root_.savedState().set("IsUpdateClicked", true);
    root_.storeData1();
  }
  // This part runs for any remote text, newer or not, once the version fields above are set. On
  // other frames the reward panel is left as it is.
  if (root_.currentFrame() == HUB_FRAME) {
    if (auto rp = rootChild("rewardPanel")) rp->setVisible(f.updateRewardDue());
  }
}

void ShellPages::Func() {
  open(appStorePage());
}

void ShellPages::closeBtnFun() {
  if (auto p = rootChild("updatePop")) p->setVisible(false);
}

// ---- Walkthrough and puzzle-video pages ----

void ShellPages::WalkThroughfun(int level) {
  // No page opens yet: the level and promoval are parked here, the dialog asks, and yesfun2 reads
  // promoval back to reach gotoWalkthroughPage. Both values must be set before promoyesfun.
  walkthorughNum = level;
  root_.f.promoval = PROMO_WALKTHROUGH;
  root_.f.promopos = true;
  promoyesfun();
}

void ShellPages::gotoWalkthroughPage() {
  auto& list = root_.f.arrWalkthroughEnabled;
  // The search keeps a level from being listed twice when its walkthrough is asked for again.
  if (std::find(list.begin(), list.end(), walkthorughNum) == list.end()) list.push_back(walkthorughNum);
  root_.savedState().set("arrWalkthroughEnabled", toAmfList(list));
  root_.storeData1();
  showLevelBalance();
  // Entry 0 is unused, so levels start at 1. The size test also covers a table that fillLinkTables
  // has not filled yet.
  if (walkthorughNum >= 1 && walkthorughNum < int(arrWalkthroughUrl.size()))
    open(arrWalkthroughUrl[size_t(walkthorughNum)]);
}

void ShellPages::skippuzzlefun(int level, int button) {
  // A rejected request returns before any field changes, so the level and button of the last
  // accepted request stay in place.
  if (level < 1 || level > LEVEL_COUNT || button < 1 || button > PUZZLE_VIDEOS_PER_LEVEL) {
    platform::log::warn("pages: puzzle-video request out of range");
    return;
  }
  skippuzzleNum = button;
  gameIdNum = level;
  gotoskipvideoPage();
}

void ShellPages::gotoskipvideoPage() {
  auto& f = root_.f;
  // The three numbers are joined without separators: game 1, level 12, button 3 gives
  // puzzlevideo_var_1123. Saved flags are found by this exact text, so another format would orphan
  // those already stored.
  std::string key = "puzzlevideo_var_" + std::to_string(f.selectedGameId) + std::to_string(gameIdNum) +
                    std::to_string(skippuzzleNum);
  f.puzzleVideoFlags[key] = true;
  root_.savedState().set(key, true);
  root_.storeData1();
  showLevelBalance();
  // A negative game id becomes 0, and row 0 of the table has no levels, so nothing opens for it.
  size_t game = size_t(std::max(0, f.selectedGameId));
  if (game < arrskipvideoUrl.size() && size_t(gameIdNum) < arrskipvideoUrl[game].size()) {
    const auto& row = arrskipvideoUrl[game][size_t(gameIdNum)];
    // Rows differ in length with the number of videos a level has, so the button is checked
    // against its own row and not just the general limit.
    if (size_t(skippuzzleNum) < row.size()) open(row[size_t(skippuzzleNum)]);
  }
}

void ShellPages::gameURL() {
  open(cfg_.portal);
}

// ---- Confirm dialog and link icons ----

std::string ShellPages::confirmLink(int promoval) const {
  // Values 5 to 9 map to titles 0 to 4, so 7 gives otherTitles[2]. Value 16 and unknown values
  // reach the default and give an empty link.
  if (promoval >= PROMO_FIRST_TITLE && promoval < PROMO_FIRST_TITLE + int(cfg_.otherTitles.size()))
    return cfg_.otherTitles[size_t(promoval - PROMO_FIRST_TITLE)];
  switch (promoval) {
    case PROMO_PUBLISHER_SEARCH:
      return cfg_.publisherSearch;
    case PROMO_DOCUMENT_LINK:
      // Only a store link that passed the document check; otherwise the fixed title.
      return services::isAllowedPromotionLink(root_.f.PromoURL) ? root_.f.PromoURL : cfg_.fallbackTitle;
    case PROMO_FALLBACK_TITLE:
      return cfg_.fallbackTitle;
    default:
      return {};
  }
}

// Shared by the walkthrough, link icon and new-release paths. The caller sets promoval first,
// because the yes button looks it up at the click and not here.
void ShellPages::promoyesfun() {
  auto dialog = rootChild("promoyes");
  if (!dialog) return;
  // The frame is picked before showOverlay because the frame 1 binding of the confirm dialog class
  // hides its clip.
  if (auto* c = dialog->asClip()) c->goTo(root_.f.promopos ? 1 : 2);
  root_.showOverlay(dialog);
  toLanguageFrame("promoyes.txt");
  wire(rootChild("promoyes.yes"), "click", "yesfun2", [this] { yesfun2(); });
  wire(rootChild("promoyes.no"), "click", "nofun2", [this] { nofun2(); });
}

void ShellPages::yesfun2() {
  if (auto d = rootChild("promoyes")) d->setVisible(false);
  int v = root_.f.promoval;
  // The walkthrough is no plain link: it also records the level and shows the coins, so it leaves
  // before confirmLink, which would return an empty address for it.
  if (v == PROMO_WALKTHROUGH) {
    funWalkthorughAction();
    return;
  }
  open(confirmLink(v));
}

void ShellPages::nofun2() {
  if (auto d = rootChild("promoyes")) d->setVisible(false);
}

void ShellPages::lumoraClick(const std::string& icon) {
  // This icon skips the dialog. The name must be tested before the prefix, which it shares but
  // follows with letters instead of a number.
  if (icon == STORE_SEARCH_ICON) {
    open(cfg_.publisherSearch);
    return;
  }
  // lumora5 .. lumora10 carry their promoval in the name.
  constexpr std::string_view PREFIX = "lumora";
  if (!icon.starts_with(PREFIX)) return;
  auto n = platform::parseWholeNumber(std::string_view(icon).substr(PREFIX.size()));
  // lumora7 passes with 7, while lumora4 and lumora11 are ignored. The range test also makes the
  // narrowing to int below lossless.
  if (!n || *n < PROMO_FIRST_TITLE || *n > PROMO_PUBLISHER_SEARCH) return;
  root_.f.promoval = int(*n);
  promoyesfun();
}

// ---- New-release corner ----

void ShellPages::ReleasedGame() {
  auto& f = root_.f;
  bool counts = root_.currentFrame() >= FIRST_CORNER_FRAME;
  // isXmlComplete is set once loaded content has found its place in the corner. Until then the
  // click offers the configured fallback title, under its own name in the event.
  if (f.isXmlComplete) {
    f.promoval = PROMO_DOCUMENT_LINK;
    promoyesfun();
    if (counts) events_.logNewReleaseEvent(f.PromoGameName);
    return;
  }
  f.PromoGameName = cfg_.fallbackTitleName;
  f.promoval = PROMO_FALLBACK_TITLE;
  promoyesfun();
  if (counts) events_.logNewReleaseEvent(f.PromoGameName);
}

void ShellPages::navToPromotion() {
  root_.f.promoval = PROMO_DOCUMENT_LINK;
  promoyesfun();
}

void ShellPages::promoContentLoaded(const platform::ClipPtr& content) {
  if (placePromoContent(content)) root_.f.isXmlComplete = true;
}

bool ShellPages::placePromoContent(const platform::ClipPtr& content) {
  auto holder = rootChild("OutMc");
  auto* container = holder ? holder->asContainer() : nullptr;
  auto release = content->findQuiet("newRelease");
  auto* releaseClip = release ? release->asClip() : nullptr;
  // Both the holder and the newRelease clip are needed. The test comes before any change, so on
  // failure the content is untouched and promoContentLoaded leaves isXmlComplete unset.
  if (!container || !releaseClip) {
    platform::log::warn("pages: no place for the new-release content");
    return false;
  }
  releaseClip->goTo(corner_->entry());
  content->setName("promo");
  content->setVisible(true);
  container->addChild(content);
  int frame = root_.currentFrame();
  holder->setVisible(frame >= FIRST_CORNER_FRAME && frame <= LAST_CORNER_FRAME);
  wire(release, "click", "navToPromotion", [this] { navToPromotion(); });
  for (const char* t : {"txt3", "txt2"}) {
    auto o = releaseClip->findQuiet(t);
    if (auto* c = o ? o->asClip() : nullptr) c->goTo(1);
  }
  // Kept as a weak pointer, since the holder owns the content. When a rebuilt corner drops it,
  // lock() in showPromoContent yields null and a new instance is requested.
  promoContent_ = content;
  return true;
}

void ShellPages::showPromoContent() {
  auto content = promoContent_.lock();
  auto holder = rootChild("OutMc");
  // A corner built afresh has an empty holder: it gets a new instance of the loaded content.
  if (holder && (!content || content->parent() != holder->asContainer())) {
    content = corner_->newContent();
    if (!content || !placePromoContent(content)) return;
  }
  if (!content) return;
  for (const char* t : {"newRelease.txt3", "newRelease.txt2"}) {
    auto o = content->findQuiet(t);
    if (auto* c = o ? o->asClip() : nullptr) c->goTo(root_.f.languge);
  }
}

}  // namespace shell
