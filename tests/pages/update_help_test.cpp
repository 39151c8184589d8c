// Update notice from the local server, walkthrough and puzzle-video pages, the confirm dialog's
// link table and the link icons, push notifications.
#include "pages_fixture.h"

namespace pagestest {
namespace {

using storage_server::Fault;

TEST(UpdateNotice, ComparesVersionsPartByPartFromTheLocalServer) {
  struct Case {
    std::string running, remote;
    bool shows;
  };
  // Parts compare as numbers from the left: 1.10 beats 1.9 because 10 > 9, though as text it would
  // sort lower. 2.0.1 wins on its first part in spite of the extra one, and 1.0.x loses at 0 < 6,
  // before the x could matter.
  for (const auto& c : std::vector<Case>{{"1.5", "1.6", true},
                                         {"1.9", "1.10", true},
                                         {"1.10", "1.9", false},
                                         {"1.6", "1.6", false},
                                         {"1.6", "2.0.1", true},
                                         {"1.6", "1.0.x", false}}) {
    SCOPED_TRACE(c.running + " against " + c.remote);
    LocalServer server;
    server.setOffersVersion(c.remote);
    server.start();
    TempDir dir;
    // Each row has its own server and folder, so the request count and the saved record belong to
    // that row alone. The running version goes into the options before Start is built, because the
    // notice is already decided when the title is reached.
    auto o = server.startOptions(dir.path);
    o.version = c.running;
    Start s(o);
    s.toTitle();
    EXPECT_EQ(server.count("/offers.xml"), 1);
    // The offered version is kept even when it is not newer, so a filled version1 alone does not
    // mean that a notice is due.
    EXPECT_EQ(s.root().f.version1, c.remote);
    EXPECT_TRUE(s.app->expectVisible("updatePop", c.shows));
    auto rec = readRecord(s.file(shell::SAVED_STATE_FILE));
    ASSERT_TRUE(rec);
    // Without a notice the key is absent from the record, not stored as false, so the test asks
    // has() and not for a value.
    EXPECT_EQ(rec->has("IsUpdateClicked"), c.shows);
    if (c.shows) {
      EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "IsUpdateClicked", "true"));
      ASSERT_TRUE(s.app->tap("updatePop.goStoreBtn"));
      EXPECT_EQ(s.links().back(), "https://velloran.example/store/velloran?id=air.com.KVT.Velloran");
      EXPECT_TRUE(s.app->expectVisible("updatePop", true)) << "the store button leaves the notice";
      ASSERT_TRUE(s.app->tap("updatePop.closeBtn"));
      EXPECT_TRUE(s.app->expectVisible("updatePop", false));
    }
  }
}

// The server offers 9.0 but spoils the document in one of three ways, so a version or a notice
// seen here could only come from a failed reply.
TEST(UpdateNotice, FailedDocumentsChangeNothing) {
  for (Fault fault : {Fault::NotFound, Fault::BadXml, Fault::Doctype}) {
    SCOPED_TRACE(std::string(storage_server::faultName(fault)));
    LocalServer server({{"/offers.xml", fault}});
    server.setOffersVersion("9.0");
    server.start();
    TempDir dir;
    Start s(server.startOptions(dir.path));
    s.toTitle();
    // One request proves that the failure was really met; without this the checks below would also
    // pass if nothing had been fetched. It also rules out a retry by this point.
    EXPECT_EQ(server.count("/offers.xml"), 1);
    EXPECT_FALSE(s.root().f.hasVersion1);
    EXPECT_FALSE(s.root().f.IsUpdateClicked);
    EXPECT_TRUE(s.app->expectVisible("updatePop", false));
    // The record itself must still be written, otherwise the missing key would prove nothing.
    auto rec = readRecord(s.file(shell::SAVED_STATE_FILE));
    ASSERT_TRUE(rec);
    EXPECT_FALSE(rec->has("IsUpdateClicked"));
  }
}

TEST(UpdateNotice, RewardPanelOnTheHubOnceTheRunningVersionIsTheNamedOne) {
  Start s;
  s.toHub();
  auto& f = s.root().f;
  f.IsUpdateClicked = true;
  // Feeds the version in directly, without a server. With IsUpdateClicked set, a version equal to
  // CurrentVer brings the reward panel and no notice.
  s.pages().processUpdateXML(f.CurrentVer);
  EXPECT_TRUE(s.app->expectVisible("updatePop", false));
  EXPECT_TRUE(s.app->expectVisible("rewardPanel", true));
  // A version other than the running one takes the panel down again, so its visibility follows the
  // latest call.
  s.pages().processUpdateXML("0.1");
  EXPECT_TRUE(s.app->expectVisible("rewardPanel", false));
}

TEST(WalkthroughPage, YesOpensAndRecordsOnceNoDoesNothing) {
  TempDir dir;
  Start s(StartOptions::in(dir.path));
  s.toHub();
  auto& root = s.root();
  const std::string page = "https://velloran.example/walkthrough/level4";

  // The No answer is tried first, while the links and the list are still empty, so anything it
  // left behind would show at once.
  root.WalkThroughfun(4);
  EXPECT_TRUE(s.app->expectVisible("promoyes", true));
  EXPECT_TRUE(s.app->expectFrame("promoyes", 1));
  ASSERT_TRUE(s.app->tap("promoyes.no"));
  EXPECT_TRUE(s.app->expectVisible("promoyes", false));
  EXPECT_TRUE(s.links().empty());
  EXPECT_TRUE(root.f.arrWalkthroughEnabled.empty());

  // The second round repeats the same level: the page opens again, but the list must stay {4} and
  // not grow to {4, 4}, both in memory and in the saved record.
  for (int i = 0; i < 2; ++i) {
    root.WalkThroughfun(4);
    ASSERT_TRUE(s.app->tap("promoyes.yes"));
    EXPECT_TRUE(s.app->expectVisible("promoyes", false));
    EXPECT_EQ(s.links().back(), page);
    EXPECT_EQ(root.f.arrWalkthroughEnabled, std::vector<int>{4});
    auto rec = readRecord(s.file(shell::SAVED_STATE_FILE));
    auto list = rec->get("arrWalkthroughEnabled").array();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->dense.size(), 1u);
    EXPECT_EQ(list->dense[0], platform::amf::Value(4));
  }
  EXPECT_EQ(s.links().size(), 2u);
  EXPECT_EQ(root.f.totalCoins, shell::START_COINS) << "the pages are free";
}

TEST(PuzzleVideoPage, RecordsTheFlagAndOpensTheEntry) {
  Start s;
  s.toHub();
  auto& root = s.root();
  root.skippuzzlefun(12, 3);
  // The key is puzzlevideo_var_1 followed by level and puzzle: 12 and 3 give 1123, and 1 and 9
  // below would give 119.
  EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "puzzlevideo_var_1123", "true"));
  EXPECT_TRUE(root.f.puzzleVideoFlags["puzzlevideo_var_1123"]);
  ASSERT_EQ(s.links().size(), 1u);
  EXPECT_EQ(s.links().back(), "https://velloran.example/video/level12/puzzle3");

  root.skippuzzlefun(8, 3);
  EXPECT_EQ(s.links().size(), 1u) << "level 8's third video has no page";
  // Puzzle 9 of level 1 and level 26 have no page either. The link count stays at 1, and the first
  // pair must not leave its flag in the save.
  root.skippuzzlefun(1, 9);
  root.skippuzzlefun(26, 1);
  EXPECT_EQ(s.links().size(), 1u);
  EXPECT_FALSE(readRecord(s.file(shell::SAVED_STATE_FILE))->has("puzzlevideo_var_119"));
}

TEST(ConfirmDialog, LinkTableAndTheIconThatSkipsTheDialog) {
  Start s;
  s.toTitle();
  struct Case {
    std::string icon;
    std::string link;
  };
  const std::vector<Case> cases = {{"lumora5", "https://velloran.example/store/title1"},
                                   {"lumora6", "https://velloran.example/store/title2"},
                                   {"lumora7", "https://velloran.example/store/title3"},
                                   {"lumora8", "https://velloran.example/store/title4"},
                                   {"lumora9", "https://velloran.example/store/title5"},
                                   {"lumora10", "https://velloran.example/store/search?publisher=velloran"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon);
    // Links pile up over the whole loop, so each round counts from the size it found.
    size_t before = s.links().size();
    ASSERT_TRUE(s.app->press("linkIcons." + c.icon));
    EXPECT_TRUE(s.app->expectVisible("promoyes", true));
    EXPECT_EQ(s.links().size(), before) << "nothing opens before the answer";
    ASSERT_TRUE(s.app->tap("promoyes.yes"));
    EXPECT_TRUE(s.app->expectVisible("promoyes", false));
    ASSERT_EQ(s.links().size(), before + 1);
    EXPECT_EQ(s.links().back(), c.link);
  }
  size_t before = s.links().size();
  // The store icon leads to the same search address as lumora10, but opens it on the press itself,
  // with no answer awaited.
  ASSERT_TRUE(s.app->press("linkIcons.lumoraStore"));
  EXPECT_TRUE(s.app->expectVisible("promoyes", false));
  ASSERT_EQ(s.links().size(), before + 1);
  EXPECT_EQ(s.links().back(), "https://velloran.example/store/search?publisher=velloran");

  // The dialog follows the latest caller: opened by an icon, then retargeted before the answer.
  ASSERT_TRUE(s.app->press("linkIcons.lumora5"));
  // promoval is read when Yes is tapped, not when the dialog opens, so changing it in between
  // leads to the featured page instead of title1.
  s.root().f.promoval = shell::PROMO_FALLBACK_TITLE;
  ASSERT_TRUE(s.app->tap("promoyes.yes"));
  EXPECT_EQ(s.links().back(), "https://velloran.example/store/featured");
  // The walkthrough value yields an empty string here, while its page, as WalkthroughPage shows,
  // carries the level number given to WalkThroughfun.
  EXPECT_EQ(s.pages().confirmLink(shell::PROMO_WALKTHROUGH), "");
}

TEST(Push, HandlersAreInertAndTheTokenNeverReachesTheLog) {
  // The capture exists before Start, so lines logged during startup are searched for the token
  // too.
  LogCapture log;
  Start s;
  // The state has to be in place before the title, where the counters already show the outcome: an
  // authorised app registers once and asks for nothing.
  s.fakes.push.state = platform::PushAuthorisation::Authorised;
  s.toTitle();
  EXPECT_EQ(s.fakes.push.registerCount, 1);
  EXPECT_EQ(s.fakes.push.requestCount, 0);
  const std::string token = "tok-5f1e9a77c0ffee";
  // The token goes in both as the registration result and inside a notification's text, so a leak
  // from either handler would be found in the log or the save.
  s.fakes.push.fireRegistering();
  s.fakes.push.fireRegisterSuccess(platform::PushToken(token));
  s.fakes.push.fireRegistrationChanged();
  s.fakes.push.fireRegisterFailed("no network");
  s.fakes.push.fireError("service error");
  s.fakes.push.fireNotification({"Title", "Open the door " + token, "INVITE_CATEGORY", true});
  s.fakes.push.fireAction("DELETE_IDENTIFIER");
  s.fakes.push.fireGroupSelected("group");
  s.fakes.push.fireAuthorisationChanged(platform::PushAuthorisation::Denied);
  // Two frames give a delayed effect of the handlers time to show before the counts are compared.
  s.app->frames(2);
  EXPECT_EQ(s.root().currentFrame(), 9);
  EXPECT_EQ(s.fakes.push.registerCount, 1);
  EXPECT_EQ(s.fakes.push.openSettingsCount, 0);
  EXPECT_TRUE(s.links().empty());
  EXPECT_FALSE(log.contains(token));
  EXPECT_EQ(readText(s.file(shell::SAVED_STATE_FILE)).find(token), std::string::npos);

  // Two states without a grant: an undetermined one asks the player, a denied one opens the
  // settings, and neither registers.
  for (auto [state, registers, asks, settings] :
       std::vector<std::tuple<platform::PushAuthorisation, int, int, int>>{
           {platform::PushAuthorisation::NotDetermined, 0, 1, 0},
           {platform::PushAuthorisation::Denied, 0, 0, 1}}) {
    Start t;
    t.fakes.push.state = state;
    t.toTitle();
    EXPECT_EQ(t.fakes.push.registerCount, registers);
    EXPECT_EQ(t.fakes.push.requestCount, asks);
    EXPECT_EQ(t.fakes.push.openSettingsCount, settings);
    t.fakes.push.fireAuthorisationChanged(platform::PushAuthorisation::Authorised);
    EXPECT_EQ(t.fakes.push.registerCount, 0) << "a later grant registers at the next start";
  }
}

}  // namespace
}  // namespace pagestest
