// The new-release corner against the local storage server: the change counter decides downloads,
// the cached package is verified on every read, links from the document pass the allow-list.
#include "pages_fixture.h"
#include "services/promo_corner.h"

namespace pagestest {
namespace {

using storage_server::Fault;
// The path as the server sees it, used both to count requests and to attach a fault to the
// package.
const std::string PKG = "/promo/NewlyReleased-Land.pkg";

// Tells only whether the content is in the tree. Whether it is visible is a separate check.
bool contentShown(Start& s) {
  return s.app->find("OutMc.promo.newRelease") != nullptr;
}

TEST(NewRelease, TheChangeCounterDecidesEachDownload) {
  LocalServer server;
  server.start();
  TempDir dir;
  // The cache lies in the data folder, so it carries over to each later start that uses the same
  // folder.
  std::string cache = dir.path + "/" + services::PROMOTION_PACKAGE_FILE;
  {
    Start s(server.startOptions(dir.path));
    // Nine seconds of virtual time end well before the title, which takes about 14.7 s, so the
    // download has to finish during the opening frames.
    s.app->advanceMs(9000);
    EXPECT_EQ(server.count("/promo/newrelease.xml"), 1);
    EXPECT_EQ(server.count(PKG), 1) << "counter 2 over the start value 1";
    EXPECT_TRUE(std::filesystem::exists(cache));
    EXPECT_TRUE(s.root().f.isXmlComplete);
    EXPECT_TRUE(contentShown(s));
    EXPECT_TRUE(s.app->expectVisible("OutMc", true));
    EXPECT_TRUE(s.app->expectFrame("OutMc.promo.newRelease", s.root().f.PromNum));
    // The stored counter is what the next start compares with the document, so it has to be saved
    // along with the package.
    EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "CurChange", "2"));
  }
  {
    Start s(server.startOptions(dir.path));
    s.app->advanceMs(9000);
    EXPECT_EQ(server.count(PKG), 1) << "an unchanged counter uses the cache";
    EXPECT_TRUE(s.root().f.isXmlComplete);
  }
  // This only rewrites the document in the content folder; the restart that follows makes the
  // server use it. The expected counts below also begin again from zero with the restart.
  server.setChangeCounter("3");
  server.start();
  // Run 0 downloads the package for counter 3 and run 1 uses the cache, so the count is 1 after
  // both.
  for (int run = 0; run < 2; ++run) {
    Start s(server.startOptions(dir.path));
    s.app->advanceMs(9000);
    EXPECT_EQ(server.count(PKG), 1) << "one download after the counter rose (run " << run << ")";
    EXPECT_TRUE(s.root().f.isXmlComplete);
    EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "CurChange", "3"));
  }
}

TEST(NewRelease, AnAlteredPackageIsDeletedAndShowsNothing) {
  LocalServer server;
  server.start();
  TempDir dir;
  std::string cache = dir.path + "/" + services::PROMOTION_PACKAGE_FILE;
  {
    Start s(server.startOptions(dir.path));
    s.app->advanceMs(9000);
  }
  ASSERT_TRUE(std::filesystem::exists(cache));
  std::string bytes = readText(cache);
  // Flips a single bit in the middle of the file. The length stays the same, so only a check of
  // the content can notice it.
  bytes[bytes.size() / 2] ^= 0x01;
  writeText(cache, bytes);
  {
    Start s(server.startOptions(dir.path));
    s.app->advanceMs(9000);
    EXPECT_EQ(server.count(PKG), 1) << "the counter is current, so no download";
    EXPECT_FALSE(std::filesystem::exists(cache)) << "the failed cache is deleted";
    EXPECT_FALSE(s.root().f.isXmlComplete);
    EXPECT_FALSE(contentShown(s));
    EXPECT_TRUE(s.app->expectVisible("NewDummy", true));
  }
  Start s(server.startOptions(dir.path));
  s.app->advanceMs(9000);
  // The counter has not changed since the first start, so it is the missing cache file that causes
  // this second download.
  EXPECT_EQ(server.count(PKG), 2) << "the next start downloads it again";
  EXPECT_TRUE(s.root().f.isXmlComplete);
}

TEST(NewRelease, ADamagedDownloadIsNeverStored) {
  // The fault touches only the package; the document arrives intact and still asks for the
  // download.
  LocalServer server({{PKG, Fault::FlipByte}});
  server.start();
  TempDir dir;
  Start s(server.startOptions(dir.path));
  s.app->advanceMs(9000);
  // One request and no more: the damaged package is not fetched again within this start.
  EXPECT_EQ(server.count(PKG), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/" + services::PROMOTION_PACKAGE_FILE));
  EXPECT_FALSE(s.root().f.isXmlComplete);
}

// The cached package is no save: failing to store it tells the player nothing, and the one notice
// of the session stays for a save that fails.
TEST(NewRelease, ACacheThatCannotBeStoredIsNoSaveTrouble) {
  LocalServer server;
  server.start();
  TempDir dir;
  Start s(server.startOptions(dir.path));
  // The cache's writes fail, and only those.
  s.root().storage().setFileFaultHook([](platform::WriteStep step, std::string_view name) {
    return step == platform::WriteStep::Write && name == services::PROMOTION_PACKAGE_FILE;
  });
  const std::string cache = dir.path + "/" + services::PROMOTION_PACKAGE_FILE;
  // Watched all along, past the title where a notice would show, and a few seconds on.
  for (int i = 0; i < 200; ++i) {
    s.app->advanceMs(100);
    ASSERT_EQ(testsupport::saveTroubleShown(*s.app), "") << "at " << (i + 1) * 100 << " ms";
  }
  // Shows that the package was really fetched and not stored; without this the silence above would
  // prove nothing.
  ASSERT_EQ(server.count(PKG), 1);
  ASSERT_FALSE(std::filesystem::exists(cache));
  // This hook has no name filter, so the write of the save itself now fails as well.
  s.root().storage().setFaultHook(
      [](platform::WriteStep step) { return step == platform::WriteStep::Write; });
  s.root().storeData1();
  EXPECT_NE(testsupport::saveTroubleShown(*s.app).find("will not survive a restart"), std::string::npos);
}

TEST(NewRelease, ScriptLinksNeverReachTheOpener) {
  // Declared before the game, so it is destroyed after it and its sink stays in place for the
  // game's whole life.
  LogCapture log;
  LocalServer server({{"/promo/newrelease.xml", Fault::JsLink}});
  server.start();
  TempDir dir;
  Start s(server.startOptions(dir.path));
  s.app->advanceMs(9000);
  // The refused link is dropped to an empty string, yet the package still counts as complete and
  // the button goes on working.
  EXPECT_EQ(s.root().f.PromoURL, "");
  ASSERT_TRUE(s.root().f.isXmlComplete);
  ASSERT_TRUE(s.app->press("newReleaseButton"));
  ASSERT_TRUE(s.app->tap("promoyes.yes"));
  ASSERT_EQ(s.links().size(), 1u);
  EXPECT_EQ(s.links().back(), "https://velloran.example/store/featured") << "the fixed title instead";
  // Such a line would mean that the script link got as far as being opened and was refused only
  // there, instead of being dropped when the document was read.
  for (auto& l : log.lines) EXPECT_EQ(l.find("link refused: scheme"), std::string::npos) << l;
}

TEST(NewRelease, OfflineStartShowsNoContentEvenWithACachedPackage) {
  TempDir dir;
  {
    LocalServer server;
    server.start();
    Start s(server.startOptions(dir.path));
    s.app->advanceMs(9000);
    ASSERT_TRUE(s.root().f.isXmlComplete);
  }
  // The server has to start once to get a port and write the settings file. Stopping it afterwards
  // leaves the game with a well-formed address where nobody answers.
  LocalServer gone;
  gone.start();
  auto o = gone.startOptions(dir.path);
  gone.server.stop();
  Start s(o);
  s.app->advanceMs(9000);
  EXPECT_FALSE(s.root().f.isXmlComplete);
  EXPECT_FALSE(contentShown(s));
  EXPECT_TRUE(std::filesystem::exists(dir.path + "/" + services::PROMOTION_PACKAGE_FILE));
  for (const char* n : {"OuterFrame", "NewDummy", "newReleaseButton"})
    EXPECT_TRUE(s.app->expectVisible(n, true)) << n;

  // Without content the button promotes the fixed title and reports it at every press.
  for (int press = 1; press <= 2; ++press) {
    ASSERT_TRUE(s.app->press("newReleaseButton"));
    EXPECT_EQ(s.root().f.promoval, shell::PROMO_FALLBACK_TITLE);
    ASSERT_EQ(s.fakes.analytics.count("NEW_RELEASE"), press);
    EXPECT_EQ(s.fakes.analytics.events.back().params.at(0).second, "air.com.KVT.Fernwick")
        << "the store.fallback_title_name setting";
    ASSERT_TRUE(s.app->tap("promoyes.no"));
  }
  EXPECT_TRUE(s.links().empty());
}

TEST(NewRelease, ButtonAndPictureOpenTheDocumentsLink) {
  LocalServer server;
  server.start();
  TempDir dir;
  Start s(server.startOptions(dir.path));
  s.app->advanceMs(9000);
  ASSERT_TRUE(s.root().f.isXmlComplete);
  const auto& doc = s.pages().corner().document();
  ASSERT_TRUE(doc);
  // PromNum counts from 1 and links from 0, so PromNum 3 reads links[2].
  std::string link = doc->links[size_t(s.root().f.PromNum - 1)];
  ASSERT_TRUE(s.app->press("newReleaseButton"));
  EXPECT_EQ(s.fakes.analytics.count("NEW_RELEASE"), 0) << "no fallback press before: no name to send";
  ASSERT_TRUE(s.app->tap("promoyes.yes"));
  EXPECT_EQ(s.links().back(), link);
  ASSERT_TRUE(s.app->tap("OutMc.promo.newRelease"));
  EXPECT_EQ(s.root().f.promoval, shell::PROMO_DOCUMENT_LINK);
  ASSERT_TRUE(s.app->tap("promoyes.yes"));
  EXPECT_EQ(s.links().back(), link);
  EXPECT_EQ(s.fakes.analytics.count("NEW_RELEASE"), 0) << "the picture sends no event";
}

TEST(NewRelease, TheCornerWorksOnEveryReturnToTheTitle) {
  LocalServer server;
  server.start();
  TempDir dir;
  Start s(server.startOptions(dir.path));
  s.toTitle();
  ASSERT_TRUE(s.root().f.isXmlComplete);
  // The update notice may be open on the title; it is closed first so that the taps below reach
  // the title's own buttons.
  if (auto notice = s.app->find("updatePop"); notice && notice->visible()) {
    ASSERT_TRUE(s.app->tap("updatePop.closeBtn"));
  }
  // Visit 0 is the first arrival at the title; visits 1 and 2 go through the hub and come back.
  for (int visit = 0; visit <= 2; ++visit) {
    SCOPED_TRACE("returns to the title: " + std::to_string(visit));
    if (visit > 0) {
      ASSERT_TRUE(s.app->tap("Titlecontinue"));
      // The way to the hub can stop at frame 11, where a second tap on the same button leads on to
      // "Levels".
      if (s.root().currentFrame() == 11) {
        ASSERT_TRUE(s.app->tap("Titlecontinue"));
      }
      ASSERT_TRUE(s.app->expectLabel(".", "Levels"));
      ASSERT_TRUE(s.app->tap("game1.home_btn1"));
      ASSERT_TRUE(s.app->expectLabel(".", "Title"));
    }
    EXPECT_TRUE(contentShown(s));
    EXPECT_TRUE(s.app->expectVisible("OutMc.promo.newRelease", true));
    EXPECT_TRUE(s.app->expectFrame("OutMc.promo.newRelease", s.root().f.PromNum));
    EXPECT_TRUE(s.app->expectVisible("NewDummy", false));
    if (visit == 0) {  // the shipped picture stands inside the corner's frame
      const auto picture = s.app->find("OutMc.promo.newRelease")->bounds();
      const auto frame = s.app->find("OuterFrame")->bounds();
      // For upright rectangles it is enough that two opposite corners of the picture lie inside
      // the frame.
      EXPECT_TRUE(frame.contains(picture.x, picture.y) && frame.contains(picture.right(), picture.bottom()))
          << "picture " << picture.x << "," << picture.y << " " << picture.w << "x" << picture.h << " frame "
          << frame.x << "," << frame.y << " " << frame.w << "x" << frame.h;
    }
    ASSERT_TRUE(s.app->tap("newReleaseButton"));
    EXPECT_TRUE(s.app->expectVisible("promoyes", true));
    EXPECT_EQ(s.root().f.promoval, shell::PROMO_DOCUMENT_LINK);
    ASSERT_TRUE(s.app->tap("promoyes.no"));
    ASSERT_TRUE(s.app->tap("OutMc.promo.newRelease"));
    EXPECT_TRUE(s.app->expectVisible("promoyes", true));
    ASSERT_TRUE(s.app->tap("promoyes.no"));
  }
}

// A document whose entry `own` is this application.
std::string documentWithOwnEntry(int own) {
  // With own = 3 the third id is "air.velloran" and the others are "air.other1", "air.other2" and
  // "air.other4". With own = 0 no k matches, so none of the entries is this application. The
  // leading blank separates each attribute from what stands before it.
  std::string ids;
  for (int k = 1; k <= 4; ++k)
    ids += " id" + std::to_string(k) + "=\"" + (k == own ? "air.velloran" : "air.other" + std::to_string(k)) +
           "\"";
  return "<NewReleaseAlert><NewLink id1=\"https://a.example/1\" id2=\"https://a.example/2\" "
         "id3=\"https://a.example/3\" id4=\"https://a.example/4\"/><Changed id=\"1\"/><PromoID" +
         ids + "/></NewReleaseAlert>";
}

TEST(NewRelease, ConsecutiveStartsNeverRepeatAnEntryButByTheOwnEntryShift) {
  for (int own : {0, 3}) {
    SCOPED_TRACE("own entry " + std::to_string(own));
    TempDir dir;
    // 0 is not a valid entry, so the first start can never count as a repeat.
    int previous = 0;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
      StartOptions o = StartOptions::in(dir.path);
      // Each start draws with another seed but shares the data folder, so the entry saved by one
      // start is known to the next.
      o.seed = seed;
      Start s(o);
      platform::FakeResponse doc, missing;
      doc.body = documentWithOwnEntry(own);
      // The package is answered with 404, since the choice of the entry needs only the document.
      missing.status = 404;
      s.fakes.http.setDefault("http://127.0.0.1:8765/promo/newrelease.xml", doc);
      s.fakes.http.setDefault("http://127.0.0.1:8765/promo/NewlyReleased-Land.pkg", missing);
      s.app->advanceMs(2500);
      ASSERT_GE(s.root().currentFrame(), 2);
      // Delivers the waiting replies; the frame after it lets the game act on them before PromNum
      // is read.
      s.fakes.http.drain();
      s.app->frames(1);
      int entry = s.root().f.PromNum;
      ASSERT_GE(entry, 1);
      ASSERT_LE(entry, 4);
      EXPECT_NE(entry, own) << "this application is never promoted";
      if (entry == previous) {
        // With own = 3, a start that follows entry 2 may draw 3 and be shifted down to 2 again,
        // which is the one repeat allowed. With own = 0 the left side is -1, which no entry
        // equals, so any repeat fails.
        EXPECT_EQ(own - 1, entry) << "only the shift from the own entry may repeat";
      }
      EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "LastClickProm", std::to_string(entry)));
      previous = entry;
    }
  }
}

TEST(NewRelease, DocumentRules) {
  auto doc = services::parseNewReleaseDocument(documentWithOwnEntry(2));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->changedNumber, 1);
  EXPECT_EQ(doc->ids[1], "air.velloran");
  // Only plain digits count as a counter: an empty text, a fraction, a letter, a leading blank and
  // a plus sign each make the whole document invalid.
  for (const char* counter : {"", "2.5", "x", " 3", "+3"}) {
    std::string text = "<R><Changed id=\"" + std::string(counter) + "\"/></R>";
    EXPECT_FALSE(services::parseNewReleaseDocument(text)) << "'" << counter << "'";
  }
  // The counter here is valid, so it is the DOCTYPE alone that causes the refusal.
  EXPECT_FALSE(services::parseNewReleaseDocument("<!DOCTYPE R><R><Changed id=\"1\"/></R>"));
  struct Link {
    const char* link;
    bool allowed;
  };
  for (auto [link, allowed] : std::vector<Link>{{"https://store.example/app/1", true},
                                                {"javascript:alert(1)", false},
                                                {"mailto:a@b.example", false},
                                                {"http://store.example/app", false},
                                                {"http://127.0.0.1/x", false},
                                                {"HTTPS://store.example", false},
                                                {"", false}})
    EXPECT_EQ(services::isAllowedPromotionLink(link), allowed) << link;
  // An entry moves down by one, as 4 does to 3; entry 1 has nothing below it and moves up to 2.
  EXPECT_EQ(services::shiftEntry(1), 2);
  EXPECT_EQ(services::shiftEntry(4), 3);
}

}  // namespace
}  // namespace pagestest
