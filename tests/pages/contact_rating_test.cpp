// Settings panel, instructions, contact page and feedback mail, privacy pages, rating prompt and
// share link.
#include <map>

#include "pages_fixture.h"
#include "shell/pages/feedback_mail.h"

namespace pagestest {
namespace {

// An independent reading of a mailto link: address list, then key=value fields, percent-decoded.
struct DecodedMail {
  std::string to;
  std::map<std::string, std::string> fields;
  std::vector<std::string> order;
};

std::string percentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out.push_back(char(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

DecodedMail decodeMailto(const std::string& link) {
  DecodedMail m;
  EXPECT_EQ(link.rfind("mailto:", 0), 0u) << link;
  std::string rest = link.substr(7);
  auto q = rest.find('?');
  m.to = percentDecode(rest.substr(0, q));
  if (q == std::string::npos) return m;
  std::string query = rest.substr(q + 1);
  size_t start = 0;
  while (start <= query.size()) {
    auto amp = query.find('&', start);
    std::string part = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    auto eq = part.find('=');
    std::string key = part.substr(0, eq);
    m.fields[key] = percentDecode(part.substr(eq + 1));
    m.order.push_back(key);
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return m;
}

const std::string COPIES = "studio@velloran.example,feedback@velloran.example,team@velloran.example";

TEST(FeedbackMail, EveryLanguageKeyOpensTheExactMail) {
  Start s;
  s.toHub();
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.contact"));
  ASSERT_TRUE(s.app->expectVisible("contactPage", true));
  EXPECT_EQ(s.root().rootClip()->findQuiet("contactPage.via")->x(), shell::CONTACT_STRIP_X);

  ASSERT_EQ(shell::feedbackMailTables().size(), 21u);
  for (const auto& t : shell::feedbackMailTables()) {
    SCOPED_TRACE(std::string(t.key));
    s.root().f.languge = std::string(t.key);
    ASSERT_TRUE(s.pages().ContactDetails());
    size_t before = s.links().size();
    ASSERT_TRUE(s.app->tap("contactPage.via.mailkvt"));
    ASSERT_EQ(s.links().size(), before + 1);
    auto m = decodeMailto(s.links().back());
    EXPECT_EQ(m.to, "support@velloran.example");
    EXPECT_EQ(m.order, (std::vector<std::string>{"cc", "subject", "body"}));
    EXPECT_EQ(m.fields["cc"], COPIES);
    EXPECT_EQ(m.fields["subject"], t.subject);
    auto s_ = [](std::string_view v) { return std::string(v); };
    std::string body = s_(t.osLabel) + "\r\n" + s_(t.manufacturerLabel) + "\r\n" + s_(t.modelLabel) +
                       "\r\n\r\n" + s_(t.greeting) + "\r\n\r\n" + s_(t.gameLabel) + "Velloran\r\n" +
                       s_(t.versionLabel) + "1.5.0-(32)\r\n\r\n" + s_(t.issuePrompt) + "\r\n" +
                       s_(t.levelPrompt) + "\r\n" + s_(t.commentPrompt);
    EXPECT_EQ(m.fields["body"], body);
  }
  EXPECT_TRUE(s.app->expectVisible("contactPage", true)) << "the page stays open";
}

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
  ASSERT_TRUE(s.app->tap("langPicker.l4"));
  EXPECT_EQ(f.subj, "concernant le problème ou les commentaires");
  std::vector<std::string> lines;
  size_t a = 0;
  for (size_t b; (b = f.MySpecs.find('\n', a)) != std::string::npos; a = b + 1)
    lines.push_back(f.MySpecs.substr(a, b - a));
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[4], "bonjour KVT,");

  std::string before = f.subj;
  f.languge = "klingon";
  EXPECT_FALSE(s.pages().ContactDetails());
  EXPECT_EQ(f.subj, before) << "an unknown key leaves the texts";
}

TEST(ContactPage, ALinkThisDeviceCannotOpenShowsItsAddress) {
  StartOptions o;
  o.noOpener = true;
  Start s(o);
  s.toHub();
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.contact"));
  const std::pair<const char*, const char*> cases[] = {{"mailkvt", "support@velloran.example"},
                                                       {"fbkvt", "https://velloran.example/social/network"}};
  for (auto [button, address] : cases) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(s.app->tap(std::string("contactPage.via.") + button));
    EXPECT_TRUE(s.app->expectVisible("linkNotice", true));
    EXPECT_TRUE(s.app->expectText("linkNotice.message", shell::LINK_NOTICE_TEXT));
    EXPECT_TRUE(s.app->expectText("linkNotice.address", address));
    ASSERT_TRUE(s.app->tap("linkNotice"));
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
  ASSERT_TRUE(s.app->tap("game1.settingpanel.privacy"));
  EXPECT_TRUE(s.app->expectVisible("privacy", true));
  ASSERT_TRUE(s.app->tap("privacy.cls"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.btnClose"));
  EXPECT_TRUE(s.app->expectVisible("game1.settingpanel", false));
}

TEST(Instructions, SkipOrTheLastFrameReturnsToTheHub) {
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skip" : "to the end");
    Start s;
    s.toHub();
    ASSERT_TRUE(s.app->tap("game1.settingbtn"));
    ASSERT_TRUE(s.app->tap("game1.settingpanel.inst_btn"));
    ASSERT_EQ(s.root().currentFrame(), 12);
    if (skip) {
      s.app->frames(10);
      ASSERT_TRUE(s.app->press("playpanel.skipbtn"));
      s.app->frames(1);
    } else {
      s.app->frames(shell::INSTRUCTIONS_FRAMES - 2);
      EXPECT_EQ(s.root().currentFrame(), 12) << "still playing";
      s.app->frames(4);
    }
    EXPECT_TRUE(s.app->expectLabel("", "Levels"));
    EXPECT_TRUE(s.app->expectVisible("game1.settingpanel", false)) << "the hub shows the panel hidden";
  }
}

TEST(PrivacyPages, SlideOnePageAtATimeAndReopenOnTheFirst) {
  Start s;
  s.toHub();
  s.root().f.languge = "german";
  ASSERT_TRUE(s.app->tap("game1.settingbtn"));
  ASSERT_TRUE(s.app->tap("game1.settingpanel.privacy"));
  auto mc = s.app->find("privacy.mc");
  ASSERT_TRUE(mc);
  EXPECT_TRUE(s.app->expectLabel("privacy.mc", "german"));
  EXPECT_TRUE(s.app->expectLabel("privacy.txt1", "german"));
  EXPECT_EQ(mc->x(), 112);
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", true));
  EXPECT_TRUE(s.app->expectVisible("privacy.prev", false));

  // The mail link of the pages: same addresses, no subject, no body.
  ASSERT_TRUE(s.app->tap("privacy.mc.ct"));
  auto m = decodeMailto(s.links().back());
  EXPECT_EQ(m.to, "support@velloran.example");
  EXPECT_EQ(m.fields["cc"], COPIES);
  EXPECT_EQ(m.fields["subject"], "");
  EXPECT_EQ(m.fields["body"], "");

  ASSERT_TRUE(s.app->tap("privacy.nxt"));
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", false));
  EXPECT_TRUE(s.app->expectVisible("privacy.prev", false)) << "no arrow while the slide runs";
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
  s.app->advanceMs(1000);
  EXPECT_EQ(mc->x(), 112);
  EXPECT_TRUE(s.app->expectVisible("privacy.prev", false));
  EXPECT_TRUE(s.app->expectVisible("privacy.nxt", true));
  ASSERT_TRUE(s.app->tap("privacy.nxt"));
  s.app->advanceMs(600);
  EXPECT_EQ(mc->x(), -488) << "one click slides one page";
}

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
  s.pages().RateStrategy(10);
  EXPECT_TRUE(s.app->expectVisible("RatePanel", false));
  s.pages().RateStrategy(16);
  EXPECT_TRUE(s.app->expectVisible("RatePanel", true));
}

TEST(RatingAndShare, LevelRateButtonAndPortalLink) {
  Start s;
  s.toHub();
  s.root().rateusFun(7);
  EXPECT_EQ(s.fakes.analytics.count("RATE"), 1);
  EXPECT_EQ(s.links().back(), "https://velloran.example/store/velloran?id=air.com.KVT.Velloran");
  s.root().gameURL();
  EXPECT_EQ(s.links().back(), "https://velloran.example/");
}

}  // namespace
}  // namespace pagestest
