/*
 * Connects the shell's clips and the root's hooks to page handlers, and sends the outside links
 * those handlers choose to one link opener. The constructor registers clip behaviours and fills
 * the hooks; attachRoot later binds the hub frame, whose arrival fills the link tables and wires
 * the settings panel. From then on a click runs through wire() to a handler and, for a link, on to
 * open(); a link reported as not opened comes back to showLinkNotice. Handlers share the root's
 * fields and saved state, and the destructor takes back the registrations and hooks made by the
 * constructor.
 */
#include "shell/pages/shell_pages.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/services/mail_link.h"
#include "shell/map/level_map.h"
#include "shell/pages/feedback_mail.h"
#include "shell/shell_root.h"

namespace shell {

using platform::Clip;
using platform::DisplayPtr;

namespace {
constexpr const char* KEY = "pages";

// Accepts both letter cases, so 'b' and 'B' give 11. The result -1 marks a character that is no
// hex digit, which the caller uses to leave a stray percent sign alone.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Links of other kinds come back unchanged. For a mail link, mailto:a%2Cb?subject=c gives "a, b":
// the query is cut, the escape decoded and a space put after the comma.
std::string linkAddressForPlayer(const std::string& link) {
  constexpr std::string_view MAILTO = "mailto:";
  if (link.size() < MAILTO.size() || link.compare(0, MAILTO.size(), MAILTO) != 0) return link;
  // The recipients only: the subject and body carry the player's own texts.
  std::string_view to = std::string_view(link).substr(MAILTO.size());
  // Without a question mark find() returns npos, and substr then keeps the whole text.
  to = to.substr(0, to.find('?'));
  std::string out;
  for (size_t i = 0; i < to.size(); ++i) {
    // The length test guarantees two characters after the percent sign. An incomplete or non-hex
    // escape falls to the else branch and is copied as it stands.
    if (to[i] == '%' && i + 2 < to.size() && hexValue(to[i + 1]) >= 0 && hexValue(to[i + 2]) >= 0) {
      // For %2C this is 2 * 16 + 12 = 44, the comma, which gets the same spacing as a literal one.
      char c = char(hexValue(to[i + 1]) * 16 + hexValue(to[i + 2]));
      out += c == ',' ? std::string(", ") : std::string(1, c);
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      out += to[i] == ',' ? std::string(", ") : std::string(1, to[i]);
    }
  }
  return out;
}

PagesConfig pagesConfigFromSettings(const platform::Settings& st) {
  namespace s = platform::setting;
  PagesConfig c;
  c.storePage = st.get(s::STORE_PAGE);
  c.portal = st.get(s::PORTAL);
  c.supportMail = st.get(s::SUPPORT_MAIL);
  c.supportCopies = st.supportCopies();
  c.socialNetwork = st.get(s::SOCIAL_NETWORK);
  c.socialMicroblog = st.get(s::SOCIAL_MICROBLOG);
  c.socialPhotos = st.get(s::SOCIAL_PHOTOS);
  c.socialChat = st.get(s::SOCIAL_CHAT);
  // The array has 26 slots with slot 0 unused, so LEVEL_COUNT may not exceed 25 unless the array
  // in PagesConfig grows too.
  for (int level = 1; level <= platform::Settings::LEVEL_COUNT; ++level)
    c.walkthroughUrls[size_t(level)] = st.walkthroughUrl(level);
  c.videoUrls.assign(size_t(platform::Settings::LEVEL_COUNT) + 1, {});
  for (int level = 1; level <= platform::Settings::LEVEL_COUNT; ++level) {
    auto& row = c.videoUrls[size_t(level)];
    // One extra entry lets buttons count from 1: a level with 3 videos gets 4 entries, filled at 1
    // to 3. Entry 0 stays empty.
    row.assign(size_t(platform::Settings::puzzleVideoCount(level)) + 1, "");
    for (int k = 1; k < int(row.size()); ++k) row[size_t(k)] = st.puzzleVideoUrl(level, k);
  }
  // The order matters: the title at index i is the one confirmLink returns for promoval 5 + i.
  const std::string_view titles[] = {s::OTHER_TITLE_1, s::OTHER_TITLE_2, s::OTHER_TITLE_3, s::OTHER_TITLE_4,
                                     s::OTHER_TITLE_5};
  for (size_t i = 0; i < c.otherTitles.size(); ++i) c.otherTitles[i] = st.get(titles[i]);
  c.publisherSearch = st.get(s::PUBLISHER_SEARCH);
  c.fallbackTitle = st.get(s::FALLBACK_TITLE);
  c.fallbackTitleName = st.get(s::FALLBACK_TITLE_NAME);
  c.promotionPublicKey = st.get(s::PROMOTION_PUBLIC_KEY);
  return c;
}

ShellPages::ShellPages(ShellRoot& root, PagesServices services, PagesConfig config)
    : root_(root), svc_(services), cfg_(std::move(config)), events_(services.analytics) {
  services::NewReleaseCorner::Deps d;
  d.runtime = &root_.runtime();
  d.storage = &root_.storage();
  d.http = svc_.http;
  d.publicKey = cfg_.promotionPublicKey;
  services::NewReleaseCorner::Events e;
  // The shifted entry goes into two fields; PromNum is the one handed back to the corner with the
  // next document.
  e.entryShifted = [this](int entry) {
    root_.f.PromNum = entry;
    root_.f.LastClickProm = entry;
    root_.savedState().set("LastClickProm", double(entry));
  };
  // The address is kept just as it was read. confirmLink tests it before use, so other code should
  // go through confirmLink and not open PromoURL directly.
  e.documentRead = [this](const std::string& url, const std::string& changeId) {
    root_.f.PromoURL = url;
    root_.f.ChangeID = changeId;
  };
  // CurChange closes a loop: the value stored here is passed to onDocument when the next document
  // arrives.
  e.counterStored = [this](const std::string& counter) {
    root_.f.CurChange = counter;
    root_.savedState().set("CurChange", counter);
    root_.storeData1();
  };
  e.contentLoaded = [this](const platform::ClipPtr& content) { promoContentLoaded(content); };
  // The corner must exist before the hooks below are set, because newReleaseDocument and
  // showNewReleaseContent use corner_ without a null test.
  corner_ = std::make_unique<services::NewReleaseCorner>(std::move(d), std::move(e));

  registerBehaviours();
  // The opener is optional. Without one, open() does nothing with an address and no notice can
  // appear.
  if (svc_.links) svc_.links->onNotOpened([this](const std::string& link) { showLinkNotice(link); });
  auto& h = root_.hooks;
  h.ContactDetails = [this] { ContactDetails(); };
  h.processUpdateXML = [this](const std::string& remote) { processUpdateXML(remote); };
  h.newReleaseDocument = [this](const std::string& body) {
    corner_->onDocument(body, root_.f.PromNum, root_.f.CurChange, root_.f.MyAirID, root_.f.PromoFilePath);
  };
  h.showNewReleaseContent = [this] { showPromoContent(); };
  h.ReleasedGame = [this] { ReleasedGame(); };
  h.WalkThroughfun = [this](int level) { WalkThroughfun(level); };
  h.rateusFun = [this](int level) { rateusFun(level); };
  h.gameURL = [this] { gameURL(); };
  h.skippuzzlefun = [this](int level, int k) { skippuzzlefun(level, k); };
}

// The behaviours, hooks and the opener's callback hold a raw this, so each is taken back here. A
// class or hook added in the constructor needs its counterpart in this list, or it would call into
// a destroyed object.
ShellPages::~ShellPages() {
  if (svc_.links) svc_.links->onNotOpened(nullptr);
  auto& reg = root_.runtime().behaviours();
  for (const char* c : {INSTRUCTIONS_CLASS, CONTACT_PAGE_CLASS, RATE_PROMPT_CLASS, UPDATE_NOTICE_CLASS,
                        CONFIRM_DIALOG_CLASS, LINK_ICON_CLASS})
    reg.unregisterClass(c);
  auto& h = root_.hooks;
  h.ContactDetails = nullptr;
  h.processUpdateXML = nullptr;
  h.newReleaseDocument = nullptr;
  h.showNewReleaseContent = nullptr;
  h.ReleasedGame = nullptr;
  h.WalkThroughfun = nullptr;
  h.rateusFun = nullptr;
  h.gameURL = nullptr;
  h.skippuzzlefun = nullptr;
  if (auto* r = root_.rootClip(); r && attached_) r->unbindFrame(10, KEY);
  // wire(), the link notice and the privacy slides all pass this as owner, which is what lets them
  // be cancelled together here.
  root_.runtime().cancelAllOwnedBy(this, root_.rootClip());
}

void ShellPages::registerBehaviours() {
  auto& reg = root_.runtime().behaviours();

  reg.registerClass(INSTRUCTIONS_CLASS, [this](Clip& clip) {
    clip.bindFrame(1, KEY, [this](Clip& c) {
      if (auto b = c.findQuiet("skipbtn")) wire(b, "press", "skipfun", [this] { skipfun(); });
    });
    // Playing to the last frame leads to the same place as the skip button: the root goes to
    // Levels.
    clip.bindFrame(INSTRUCTIONS_FRAMES, KEY, [this](Clip& c) {
      c.stop();
      if (auto* r = root_.rootClip()) r->goTo("Levels");
    });
  });

  reg.registerClass(CONTACT_PAGE_CLASS, [this](Clip& clip) {
    clip.bindFrame(1, KEY, [this](Clip& c) {
      c.stop();
      // The close handler hangs on a child of the page. A strong pointer in it would form a cycle
      // from page to button to handler and back, and the page would never be freed.
      std::weak_ptr<Clip> page = std::static_pointer_cast<Clip>(c.shared_from_this());
      wire(c.findQuiet("btnClose"), "click", "closeFun", [page] {
        if (auto p = page.lock()) p->setVisible(false);
      });
      if (auto via = c.findQuiet("via")) via->setX(CONTACT_STRIP_X);
      if (auto m = c.findQuiet("via.mailkvt")) m->setVisible(true);
      wire(c.findQuiet("via.mailkvt"), "click", "EmailKvt", [this] { EmailKvt(); });
      wire(c.findQuiet("via.fbkvt"), "click", "FbKvt", [this] { FbKvt(); });
      wire(c.findQuiet("via.instakvt"), "click", "InstaKvt", [this] { InstaKvt(); });
      wire(c.findQuiet("via.tweetkvt"), "click", "TweetKvt", [this] { TweetKvt(); });
      wire(c.findQuiet("via.watsappkvt"), "click", "WatsappKvt", [this] { WatsappKvt(); });
    });
  });

  reg.registerClass(RATE_PROMPT_CLASS, [this](Clip& clip) {
    clip.bindFrame(1, KEY, [this](Clip& c) {
      c.stop();
      wire(c.findQuiet("playRate.yes_btn"), "press", "GotoRateFun", [this] { GotoRateFun(); });
      wire(c.findQuiet("playRate.no_btn"), "press", "closePanel", [this] { closePanel(); });
      // The prompt starts hidden and waits for RateStrategy to show it.
      c.setVisible(false);
    });
    // Frame 2 sends the clip straight back to frame 1, where the binding above stops it.
    clip.bindFrame(2, KEY, [](Clip& c) { c.goTo(1); });
  });

  reg.registerClass(UPDATE_NOTICE_CLASS, [this](Clip& clip) {
    clip.bindFrame(1, KEY, [this](Clip& c) {
      c.stop();
      // Hidden until processUpdateXML finds a newer version.
      c.setVisible(false);
      wire(c.findQuiet("closeBtn"), "click", "closeBtnFun", [this] { closeBtnFun(); });
    });
  });

  // The yes and no buttons are not wired here but in promoyesfun, each time the dialog is raised.
  reg.registerClass(CONFIRM_DIALOG_CLASS, [](Clip& clip) {
    clip.bindFrame(1, KEY, [](Clip& c) {
      c.stop();
      c.setVisible(false);
    });
  });

  reg.registerClass(LINK_ICON_CLASS, [this](Clip& clip) {
    clip.bindFrame(1, KEY, [this](Clip& c) {
      c.stop();
      // The name is copied into the handler, so the handler needs no pointer to its own clip.
      // lumoraClick derives the link from this name.
      std::string name = c.name();
      wire(c.shared_from_this(), "press", "lumoraClick", [this, name] { lumoraClick(name); });
    });
  });
}

void ShellPages::attachRoot() {
  auto* r = root_.rootClip();
  // A second call does nothing. With no root clip yet, attached_ stays false, so a later call can
  // still bind.
  if (!r || attached_) return;
  attached_ = true;
  // The frame and key must match the unbindFrame call in the destructor.
  r->bindFrame(10, KEY, [this](Clip&) { hubArrival(); });
}

void ShellPages::connectMap(LevelMapHooks& hooks) {
  hooks.RateStrategy = [this](int level) { RateStrategy(level); };
  hooks.Ratingfun1 = [this] { Ratingfun1(); };
}

void ShellPages::hubArrival() {
  // The tables come first and are rebuilt from the configuration on each arrival, so they are
  // ready for the level requests that index them.
  fillLinkTables();
  wire(rootChild("game1.settingpanel.btnClose"), "click", "closeFun", [this] { closeFun(); });
  wire(rootChild("game1.settingpanel.privacy"), "click", "privacyfun", [this] { privacyfun(); });
}

void ShellPages::fillLinkTables() {
  arrWalkthroughUrl.assign(cfg_.walkthroughUrls.begin(), cfg_.walkthroughUrls.end());
  // The first index is the selected game's id. Row 0 is left without levels, and the configured
  // videos belong to game 1.
  arrskipvideoUrl.assign(2, {});
  arrskipvideoUrl[1] = cfg_.videoUrls;
}

// ---- Helpers ----

DisplayPtr ShellPages::rootChild(const std::string& path) const {
  // Null stands for both a missing root clip and a path that is not found, so callers test the
  // result once.
  auto* r = root_.rootClip();
  return r ? r->findQuiet(path) : nullptr;
}

// The shared pointer ends with this call and the display tree keeps the clip alive. Use the raw
// pointer at once and do not store it.
Clip* ShellPages::rootClipAt(const std::string& path) const {
  auto p = rootChild(path);
  return p ? p->asClip() : nullptr;
}

// Language clips hold one frame per language, numbered by f.languge. A path that is missing or is
// no clip is skipped.
void ShellPages::toLanguageFrame(const std::string& path) {
  if (auto* c = rootClipAt(path)) c->goTo(root_.f.languge);
}

// A missing control is logged and skipped, so art without that button does not stop the rest of
// the page from being wired. The key names the handler for a later off(), as removeListeners does.
void ShellPages::wire(const DisplayPtr& obj, const std::string& type, const std::string& key,
                      std::function<void()> fn) {
  if (!obj) {
    platform::log::warn("pages: no " + key + " control to wire");
    return;
  }
  obj->on(
      type, key, [fn = std::move(fn)](platform::Event&) { fn(); }, this);
}

// An empty address means the link is not configured: it is logged and never reaches the opener, so
// no notice appears for it.
void ShellPages::open(const std::string& link) {
  if (link.empty()) {
    platform::log::info("pages: no address configured for this link");
    return;
  }
  if (svc_.links) svc_.links->open(link);
}

void ShellPages::showLinkNotice(const std::string& link) {
  auto* root = root_.rootClip();
  if (!root) return;
  // A second failed link replaces the notice of the first instead of stacking another on top.
  if (auto old = root->findQuiet(LINK_NOTICE)) old->removeFromParent();
  auto notice = platform::Container::create();
  notice->setName(LINK_NOTICE);
  platform::ShapeDef panel;
  panel.w = 640;
  panel.h = 150;
  panel.fill = 0x1E1A16;
  panel.line = 0xE8D5A8;
  panel.lineWidth = 2;
  notice->addChild(platform::Shape::create(panel));
  auto text = [&](const std::string& name, const std::string& value, double y, double size, uint32_t colour) {
    platform::TextDef d;
    d.text = value;
    d.size = size;
    d.colour = colour;
    d.align = platform::TextDef::Align::Center;
    d.w = 600;
    // The box is 1.6 times the text size. The address line, size 18 at y 56, ends at 84.8 and so
    // clears the close line at 108.
    d.h = size * 1.6;
    auto t = platform::TextField::create(d);
    t->setName(name);
    t->setPosition(20, y);
    notice->addChild(t);
  };
  text("message", LINK_NOTICE_TEXT, 18, 16, 0xFFFFFF);
  text("address", linkAddressForPlayer(link), 56, 18, 0xFFD27A);
  text("close", "OK", 108, 16, 0xE8D5A8);
  notice->setPosition(80, 165);
  // The notice stores its own click handler, so a strong pointer in that handler would keep it
  // alive after removal.
  std::weak_ptr<platform::DisplayObject> weak = notice;
  notice->on(
      "click", "closeLinkNotice",
      [weak](platform::Event&) {
        if (auto n = weak.lock()) n->removeFromParent();
      },
      this);
  root->addChild(notice);
}

// ---- Settings panel and instructions ----

void ShellPages::closeFun() {
  if (auto p = rootChild("game1.settingpanel")) p->setVisible(false);
}

void ShellPages::skipfun() {
  // The panel is stopped before the jump so that its timeline does not play on behind Levels.
  if (auto* p = rootClipAt("playpanel")) p->stop();
  if (auto* r = root_.rootClip()) r->goTo("Levels");
}

// ---- Contact page and feedback mail ----

bool ShellPages::ContactDetails() {
  // The shell:: prefix is required: inside the class the plain name finds this member, which hides
  // the free function.
  return shell::ContactDetails(root_.f);
}

void ShellPages::EmailKvt() {
  // The mail takes its subject and body from the root's fields as they stand. ContactDetails has
  // to have filled them beforehand; nothing is refreshed here.
  open(platform::buildMailtoLink(feedbackMail(root_.f, cfg_.supportMail, cfg_.supportCopies)));
}
void ShellPages::FbKvt() {
  open(cfg_.socialNetwork);
}
void ShellPages::InstaKvt() {
  open(cfg_.socialPhotos);
}
void ShellPages::TweetKvt() {
  open(cfg_.socialMicroblog);
}
void ShellPages::WatsappKvt() {
  open(cfg_.socialChat);
}

// ---- Privacy pages ----

void ShellPages::ShowPrivacyPop() {
  toLanguageFrame("privacy.mc");
  toLanguageFrame("privacy.txt1");
  if (auto mc = rootChild("privacy.mc")) {
    // A slide still running from the last visit would carry the strip off its first page.
    root_.runtime().tweens().cancelAllOf(mc.get());
    mc->setX(PRIVACY_FIRST_PAGE_X);
  }
  AddPrivacyPopListeners();
}

void ShellPages::AddPrivacyPopListeners() {
  LangChange();
  if (auto p = rootChild("privacy")) p->setVisible(true);
  // The buttons match the first page, where ShowPrivacyPop has just put the strip: forward is
  // offered, back is not.
  if (auto n = rootChild("privacy.nxt")) n->setVisible(true);
  if (auto p = rootChild("privacy.prev")) p->setVisible(false);
  wire(rootChild("privacy.nxt"), "click", "NextPage", [this] { NextPage(); });
  wire(rootChild("privacy.prev"), "click", "PrevPage", [this] { PrevPage(); });
  wire(rootChild("privacy.cls"), "click", "ClsPopup", [this] { ClsPopup(); });
  wire(rootChild("privacy.mc.ct"), "click", "PrivacyCtFun", [this] { PrivacyCtFun(); });
}

void ShellPages::LangChange() {
  for (const char* p : {"privacy.txt1", "privacy.mc", "privacy.nxt", "privacy.prev"}) toLanguageFrame(p);
}

// Slides the strip one page left, from 112 to -488. The button is hidden first because the target
// is computed from the current x: a second click during the slide would aim past the second page.
void ShellPages::NextPage() {
  auto mc = rootChild("privacy.mc");
  if (!mc) return;
  if (auto n = rootChild("privacy.nxt")) n->setVisible(false);
  root_.runtime().to(this, mc, PRIVACY_SLIDE_SECONDS, {{platform::TweenProp::X, mc->x() - PRIVACY_PAGE_STEP}},
                     platform::ease::quadOut, [this] { NxtComplete(); });
}

// The mirror of NextPage: from -488 back to 112, with its own button hidden while the strip moves.
void ShellPages::PrevPage() {
  auto mc = rootChild("privacy.mc");
  if (!mc) return;
  if (auto p = rootChild("privacy.prev")) p->setVisible(false);
  root_.runtime().to(this, mc, PRIVACY_SLIDE_SECONDS, {{platform::TweenProp::X, mc->x() + PRIVACY_PAGE_STEP}},
                     platform::ease::quadOut, [this] { PrevComplete(); });
}

void ShellPages::NxtComplete() {
  // The back button appears when the slide has ended, so the two directions cannot run against
  // each other.
  if (auto p = rootChild("privacy.prev")) p->setVisible(true);
}

void ShellPages::PrevComplete() {
  if (auto n = rootChild("privacy.nxt")) n->setVisible(true);
}

void ShellPages::ClsPopup() {
  // A slide in progress is not stopped here; the next ShowPrivacyPop cancels it before placing the
  // strip.
  if (auto p = rootChild("privacy")) p->setVisible(false);
  removeListeners();
}

void ShellPages::removeListeners() {
  // Each pair must repeat the path and key used in AddPrivacyPopListeners, since off() goes by
  // them. A button added there needs a line here.
  const std::pair<const char*, const char*> wired[] = {{"privacy.nxt", "NextPage"},
                                                       {"privacy.prev", "PrevPage"},
                                                       {"privacy.cls", "ClsPopup"},
                                                       {"privacy.mc.ct", "PrivacyCtFun"}};
  for (auto [path, key] : wired) {
    if (auto o = rootChild(path)) o->off("click", key);
  }
}

void ShellPages::PrivacyCtFun() {
  // Same recipients as the feedback mail, but subject and body are left unset, so this path does
  // not depend on ContactDetails.
  platform::MailLink m;
  m.to = {cfg_.supportMail};
  m.cc = cfg_.supportCopies;
  open(platform::buildMailtoLink(m));
}

}  // namespace shell
