// The walkthrough language on the demo package: failures name the file, the line and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/testkit/app_factory.h"
#include "app/testkit/test_app.h"
#include "platform/storage/amf3.h"

namespace {

namespace fs = std::filesystem;

// The demo package: small, stable, and written to exercise the language.
class TestApp : public app::TestApp {
 public:
  // The argument of the base constructor is evaluated before any part of this object exists, so
  // demo() has to be static and may not touch members.
  TestApp() : app::TestApp(demo()) {}

 private:
  static app::SessionOptions demo() {
    app::SessionOptions o;
    // Hands over the maker itself, not a content already made; the other options keep their
    // defaults.
    o.content = app::makeDemoContent;
    return o;
  }
};

// Turns a result into a plain string to compare: a success gives "" whatever text it carries. The
// message is copied, so the string outlives the temporary result that most calls here pass in.
std::string failureOf(const testing::AssertionResult& r) {
  return r ? "" : std::string(r.message());
}

// A one-line script and the reason it fails ("" when it holds).
struct LineCase {
  // Both pointers are borrowed. Text that is not a literal, such as a c_str(), must come from a
  // string that lives as long as the table of cases.
  const char* line;
  const char* failure;
};

// The failure of a one-line script without its "FILE:1: LINE: " prefix; "" when it holds.
std::string oneLineFailure(app::TestApp& t, const std::string& line) {
  // The script name given here must match the one in the prefix below, and the newline ends the
  // line without becoming part of the text that the failure quotes.
  const std::string msg = failureOf(t.runScript(line + "\n", "l.walk"));
  const std::string prefix = "l.walk:1: " + line + ": ";
  // The prefix is cut only when it stands at the very start. For "expect . seen maybe" the whole
  // message is "l.walk:1: expect . seen maybe: seen takes yes or no", and "seen takes yes or no"
  // is left. A message of another shape, such as a parse error that does not quote its line, comes
  // back whole, so a comparison with the bare reason fails and shows it.
  return msg.rfind(prefix, 0) == 0 ? msg.substr(prefix.size()) : msg;
}

TEST(Script, WrongExpectFailsWithLineAndReason) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  testing::AssertionResult r = t.runScript(
      "# menu first\n"
      "expect . label menu\n"
      "\n"
      "tap playBtn\n"
      "expect chest label open\n"
      "expect score text \"0\"\n",
      "wrong.walk");
  ASSERT_FALSE(r);
  EXPECT_EQ(failureOf(r),
            "wrong.walk:5: expect chest label open: chest is on label 'closed' (frame 1), expected 'open'");
}

// A parse error reads FILE:LINE: reason and does not quote the line, unlike a failure while
// running. Most scripts here open with a valid tap on playBtn before the bad line: if lines ran as
// they were read, that tap would move the root from menu to room, and the label check would show
// it.
TEST(Script, ParseErrorsStopTheScriptBeforeItRuns) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"tap playBtn\nfly away\n", "s.walk:2: unknown command 'fly'"},
      {"drag gem chest\n", "s.walk:1: usage: drag PATH to PATH"},
      {"expect title text \"no end\n", "s.walk:1: unterminated quoted text"},
      {"if mode\ntap playBtn\n", "s.walk:1: 'if' without 'end'"},
      {"end\n", "s.walk:1: 'end' without 'if'"},
      {"0x tap playBtn\n", "s.walk:1: repeat count must be 1..10000"},
      {"expect . colour red\n", "s.walk:1: usage: expect PATH label NAME"},
      // A frame range that can never hold is found before any waiting.
      {"tap playBtn\nwait-until . frame 20..12 within 3000\n", "s.walk:2: frame range 20..12 runs backwards"},
      {"tap playBtn\nwait-until . frame ..12 within 3000\n", "s.walk:2: '..12' is not a frame range A..B"},
      {"tap playBtn\nwait-until . frame a..b..c within 3000\n",
       "s.walk:2: 'a..b..c' is not a frame range A..B"},
      {"tap playBtn\nexpect . frame 3..1\n", "s.walk:2: frame range 3..1 runs backwards"},
      {"tap playBtn\nexpect . frame 1..\n", "s.walk:2: '1..' is not a frame range A..B"},
      {"tap playBtn\nexpect chest absent\n", "s.walk:2: present and absent take an item:F path"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh app, so a tap let through by one case cannot change the starting
    // label of the next.
    TestApp t;
    ASSERT_TRUE(t.bootResult());
    std::string msg = failureOf(t.runScript(c.text, "s.walk"));
    // Only the beginning is compared, so a reason may go on with more detail than the table gives.
    EXPECT_EQ(msg.rfind(c.message, 0), 0u) << c.text << " gave: " << msg;
    // Nothing ran: the first line's tap never happened.
    EXPECT_TRUE(t.expectLabel(".", "menu")) << c.text;
  }
}

// Each spoiler puts one obstacle in the way of the same button. The reason names the object at
// fault, which need not be the button: hiding the root or switching off its children's input
// blames Demo, not Demo.playBtn.
TEST(Script, TapThatCannotLandSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(TestApp&)> spoil;
    const char* reason;
  } cases[] = {
      {"hidden", [](TestApp& t) { t.find("playBtn")->setVisible(false); }, "hidden: Demo.playBtn"},
      {"hidden ancestor", [](TestApp& t) { t.find(".")->setVisible(false); }, "hidden: Demo"},
      {"input off", [](TestApp& t) { t.find(".")->asContainer()->setChildrenInput(false); },
       "input off on Demo"},
      {"covered",
       [](TestApp& t) {
         // The curtain goes on the stage itself, after the game's root, so it lies in front and
         // its path is just "curtain", without "Demo". Its shape gives it an area to cover with;
         // it has no name of its own, and the reason names the curtain.
         auto curtain = platform::Container::create();
         curtain->setName("curtain");
         platform::ShapeDef face;
         face.w = 800;
         face.h = 480;
         curtain->addChild(platform::Shape::create(face));
         t.runtime().stage().addChild(curtain);
       },
       "covered by curtain"},
  };
  for (const Case& c : cases) {
    TestApp t;
    ASSERT_TRUE(t.bootResult());
    c.spoil(t);
    std::string msg = failureOf(t.runScript("tap playBtn\n", "tap.walk"));
    EXPECT_EQ(msg, std::string("tap.walk:1: tap playBtn: cannot reach playBtn: ") + c.reason) << c.what;
    // The label still being menu shows that the refused tap was not delivered all the same.
    EXPECT_TRUE(t.expectLabel(".", "menu")) << c.what;
  }
}

// The change from room to done is pinned to the millisecond, counted from the end of the release
// line: after 1499 ms the root is still in room, one more makes 1500 and it is done. The two
// expects before the wait must therefore use up no game time.
TEST(Script, PressAndReleaseCarryADrag) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  EXPECT_TRUE(
      t.runScript("tap playBtn\n"
                  "press gem\n"
                  "release chest\n"
                  "expect chest label open\n"
                  "expect score text \"1\"\n"
                  "wait 1499\n"
                  "expect . label room\n"
                  "wait 1\n"
                  "expect . label done\n"));
  // An assert rather than an expect, because the next line goes through this pointer.
  ASSERT_NE(t.sound(), nullptr);
  // The whole list is compared, so an extra, missing or reordered sound fails as well.
  EXPECT_EQ(t.sound()->played(), (std::vector<std::string>{"click", "chime"}));
}

TEST(Script, MissingPathNamesTheStepThatIsMissing) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // The game is still on menu, where the root has no chest. The lookup stops at that first step
  // and does not reach lid, so the reason names chest and gives the full path beside it.
  EXPECT_EQ(failureOf(t.tap("chest.lid")), "no 'chest' under the root (path chest.lid)");
  // An item: path is looked up in the inventory and not among the root's children, so it has a
  // reason of its own.
  EXPECT_EQ(failureOf(t.tap("item:7")), "no inventory slot shows item 7: this content has no inventory");
}

TEST(Script, RepeatCountsParametersAndConditions) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // Set before the script runs, so "default mode play" must leave it alone. If default overwrote
  // it, the else branch would run and fail on nothing.here. The branch not taken may name objects
  // that do not exist, since its lines are not carried out.
  t.walkthrough().setParam("mode", "skip");
  EXPECT_TRUE(
      t.runScript("default mode play\n"
                  "set target chest\n"
                  "if mode = skip\n"
                  "  tap playBtn\n"
                  "else\n"
                  "  expect nothing.here visible yes\n"
                  "end\n"
                  "if unset\n"
                  "  expect nothing.here visible yes\n"
                  "end\n"
                  "expect ${target} label closed\n"
                  "3x frames 10\n"
                  "expect . label room\n"));
  // Three runs of 10 frames make 30 ticks. It is a lower bound because other steps may add ticks
  // too.
  EXPECT_GE(t.runtime().ticks(), 30);
  // A repeated tap fails on the run where its object is gone, and says which run that was.
  TestApp u;
  ASSERT_TRUE(u.bootResult());
  // The first run's tap leads to room, where playBtn is gone, so the second run has nothing to
  // tap.
  std::string msg = failureOf(u.runScript("2x tap playBtn\n", "r.walk"));
  EXPECT_EQ(msg.rfind("r.walk:1: 2x tap playBtn: (repeat 2) no 'playBtn' under the root", 0), 0u) << msg;
  // The failure quotes the line as written, with ${nope} still in it. An unset parameter is an
  // error when a line uses its value, while a bare "if unset" above simply counts as false.
  EXPECT_EQ(failureOf(u.runScript("expect ${nope} visible yes\n", "p.walk")),
            "p.walk:1: expect ${nope} visible yes: parameter 'nope' is not set");
}

TEST(Script, IncludedFilesReportTheirOwnLines) {
  // The folder lies in the build tree and may be left from an earlier run: create_directories
  // accepts one that exists, and opening the streams below empties old files.
  fs::path dir = fs::path(VELLORAN_BINARY_DIR) / "script-include-test";
  fs::create_directories(dir / "parts");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before a script reads them.
  std::ofstream(dir / "main.walk")
      << "include parts/enter.walk\nexpect chest label closed\ninclude parts/bad.walk\n";
  std::ofstream(dir / "parts" / "enter.walk") << "# shared steps\ntap playBtn\n";
  // Wrong on purpose: enter.walk has been included first and its tap has moved the root to room.
  std::ofstream(dir / "parts" / "bad.walk") << "expect . label menu\n";
  std::ofstream(dir / "loop.walk") << "include loop.walk\n";
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  std::string msg = failureOf(t.runScriptFile((dir / "main.walk").string()));
  std::string bad = (dir / "parts" / "bad.walk").string();
  EXPECT_EQ(msg,
            bad + ":1: expect . label menu: . is on label 'room' (frame 2), expected 'menu' (included from " +
                (dir / "main.walk").string() + ":3)");
  // A file that includes itself has to be reported, not followed without end.
  std::string loop = failureOf(t.runScriptFile((dir / "loop.walk").string()));
  EXPECT_NE(loop.find("includes itself"), std::string::npos) << loop;
}

TEST(Script, WaitUntilGivesUpAfterItsTime) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // This is the runtime's own clock, which the script moves forward, so the time given up after
  // can be checked as exactly 500 ms and not roughly.
  int64_t before = t.runtime().nowMs();
  std::string msg = failureOf(t.runScript("wait-until . label room within 500\n", "w.walk"));
  EXPECT_EQ(msg,
            "w.walk:1: wait-until . label room within 500: still not so after 500 ms: . is on label 'menu' "
            "(frame 1), expected 'room'");
  EXPECT_EQ(t.runtime().nowMs() - before, 500);
}

TEST(Script, SettleFailsWhenWorkNeverEnds) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // Only the address matters: it marks the timers below as belonging together, so that one call
  // can cancel them. The value is not used.
  int owner = 0;
  // A running clock is no work to wait for...
  t.runtime().interval(&owner, 200, [] {});
  EXPECT_TRUE(t.settle());
  // ...but a step that keeps scheduling the next one never settles.
  std::function<void()> rearm = [&] { t.runtime().timeout(&owner, 200, rearm); };
  rearm();
  int64_t before = t.runtime().nowMs();
  std::string msg = failureOf(t.settle());
  EXPECT_EQ(msg.rfind("not settled after 30 s: a timer is due in", 0), 0u) << msg;
  // Settling has to use the whole limit before it gives up, since the work could have ended at any
  // moment until then.
  EXPECT_EQ(t.runtime().nowMs() - before, app::Session::SETTLE_LIMIT_MS);
  // Cancels the rearming timer, and the interval with it, as both have the same owner. After that
  // the same app settles again, so a failed settle does not spoil the ones that follow.
  t.runtime().timers().cancelAllOwnedBy(&owner);
  EXPECT_TRUE(t.settle());
}

TEST(Script, ExpectSaveReadsTheStoredFile) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // One value each of boolean, whole number, fraction and text, because a script gives the
  // expected value as text and each kind has to be compared with it in its own way: 25 with "25",
  // 0.25 with "0.25".
  auto level = platform::amf::Object::make();
  level->set("obj_taken7", true);
  level->set("coins", 25);
  level->set("ratio", 0.25);
  auto root = platform::amf::Object::make();
  root->set("level", level);
  root->set("name", "temple");
  platform::amf::EncodeResult e = platform::amf::encode(platform::amf::Value(root));
  ASSERT_TRUE(e.ok()) << e.error;
  // Binary mode keeps the encoded bytes as they are; text mode may change line-end bytes on some
  // platforms.
  std::ofstream(fs::path(t.dataDir()) / "save1.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(e.bytes.data()), std::streamsize(e.bytes.size()));
  std::ofstream(fs::path(t.dataDir()) / "broken.dat") << "not amf";

  EXPECT_TRUE(
      t.runScript("expect save save1.dat level.obj_taken7 true\n"
                  "expect save save1.dat level.coins 25\n"
                  "expect save save1.dat level.ratio 0.25\n"
                  "expect save save1.dat name temple\n"));
  EXPECT_EQ(failureOf(t.expectSave("save1.dat", "level.coins", "30")),
            "save1.dat: level.coins is 25, expected 30");
  // A path that goes on below a plain value is told apart from a missing key: name holds "temple",
  // so there is nothing to look for first in.
  EXPECT_EQ(failureOf(t.expectSave("save1.dat", "name.first", "x")), "save1.dat: name is not an object");
  EXPECT_EQ(failureOf(t.expectSave("save1.dat", "level.gone", "1")), "save1.dat: no key level.gone");
  EXPECT_EQ(failureOf(t.expectSave("none.dat", "a", "1")), "no save file none.dat in the storage folder");
  // Only the beginning is compared, as the rest is the decoder's own reason.
  EXPECT_EQ(failureOf(t.expectSave("broken.dat", "a", "1")).rfind("save file broken.dat cannot be read: ", 0),
            0u);
  // The name is refused for its form, before the question whether such a file exists: the reason
  // differs from that for none.dat.
  EXPECT_EQ(failureOf(t.expectSave("../save1.dat", "a", "1")),
            "save file must be a plain name inside the storage folder: ../save1.dat");
}

TEST(Script, ExpectSaveAbsentAndEmpty) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // ASSERT_TRUE returns from this lambda only, so a record that cannot be encoded marks the test
  // as failed but the test goes on. The macro also needs a function that returns nothing.
  auto write = [&](const std::string& name, const platform::amf::ObjectPtr& rec) {
    platform::amf::EncodeResult e = platform::amf::encode(platform::amf::Value(rec));
    ASSERT_TRUE(e.ok()) << e.error;
    std::ofstream(fs::path(t.dataDir()) / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(e.bytes.data()), std::streamsize(e.bytes.size()));
  };
  auto level = platform::amf::Object::make();
  level->set("i3_hit", true);
  auto rec = platform::amf::Object::make();
  rec->set("level", level);
  // The stored text is the keyword itself. Without quotes, absent asks that there be no key; in
  // quotes it is an ordinary value to compare, and word holds it.
  rec->set("word", "absent");
  write("full.conf", rec);
  // Two kinds of empty save: a record with no keys here, and a file of no bytes below. Both must
  // count as empty, and neither as missing.
  write("wiped.conf", platform::amf::Object::make());
  std::ofstream(fs::path(t.dataDir()) / "blank.conf").flush();

  // The three words ask different things. "absent" needs the file but holds when a parent key is
  // lacking, as with other.i4_hit; it still fails on word.x, since word is text and not an object.
  // "empty" also needs the file. "missing" holds only when the file is not there. The checks only
  // read, so all cases share one app.
  const LineCase cases[] = {
      {"expect save full.conf level.i4_hit absent", ""},
      {"expect save full.conf other.i4_hit absent", ""},
      {"expect save full.conf level.i3_hit absent", "full.conf: level.i3_hit is true, expected no such key"},
      {"expect save full.conf word.x absent", "full.conf: word is not an object"},
      {"expect save full.conf word \"absent\"", ""},
      {"expect save wiped.conf level absent", ""},
      {"expect save wiped.conf empty", ""},
      {"expect save blank.conf empty", ""},
      {"expect save full.conf empty", "full.conf holds 2 key(s), expected none: level, word"},
      {"expect save none.conf empty", "no save file none.conf in the storage folder"},
      {"expect save none.conf a absent", "no save file none.conf in the storage folder"},
      {"expect save none.conf missing", ""},
      {"expect save blank.conf missing", "blank.conf is in the storage folder, expected no such file"},
      {"expect save wiped.conf missing", "wiped.conf is in the storage folder, expected no such file"},
      {"expect save ../none.conf missing",
       "save file must be a plain name inside the storage folder: ../none.conf"},
  };
  for (const auto& c : cases) EXPECT_EQ(oneLineFailure(t, c.line), c.failure) << c.line;
}

TEST(Script, FrameRangesTakeNumbersAndLabels) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // The demo's menu is frame 1 and room is frame 2, so menu..room means 1 to 2 and room..3 means 2
  // to 3. Labels get their numbers from the clip, which is why room..menu is found to run
  // backwards only when the line runs, while 20..12 can be refused by the parser.
  const LineCase cases[] = {
      {"expect . frame 1..2", ""},
      {"expect . frame menu..room", ""},
      {"expect . frame 2..3", ". is on frame 1, expected 2..3 (frames 2 to 3)"},
      {"expect . frame room..menu", "frame range room..menu runs backwards"},
      {"expect . frame 1..door", "'door' is neither a frame number nor a label of ."},
      {"wait-until . frame room..3 within 100",
       "still not so after 100 ms: . is on frame 1, expected room..3 (frames 2 to 3)"},
      // Ends that the clip cannot give are reported at once, not after the wait.
      {"wait-until . frame 1..door within 5000", "'door' is neither a frame number nor a label of ."},
      {"wait-until . frame room..menu within 5000", "frame range room..menu runs backwards"},
  };
  for (const auto& c : cases) {
    const int64_t start = t.runtime().nowMs();
    EXPECT_EQ(oneLineFailure(t, c.line), c.failure) << c.line;
    // The cases with a limit of 5000 are those that no waiting could make true, so the clock must
    // stand still over them. The one with 100 does wait.
    if (std::string(c.line).find("5000") != std::string::npos) {
      EXPECT_EQ(t.runtime().nowMs(), start) << c.line << " waited";
    }
  }
  // A range that comes from a parameter is checked when its line runs, still before the wait.
  const int64_t start = t.runtime().nowMs();
  EXPECT_EQ(failureOf(t.runScript("set r 20..12\nwait-until . frame ${r} within 5000\n", "r.walk")),
            "r.walk:2: wait-until . frame ${r} within 5000: frame range 20..12 runs backwards");
  EXPECT_EQ(t.runtime().nowMs(), start);
  // The window opens 300 ms on: the wait ends there.
  int owner = 0;
  // Booked now but due during the wait below, as the runtime's clock moves only while the script
  // runs it. The window room..room is the single frame 2.
  t.runtime().timeout(&owner, 300, [&] {
    std::string why;
    t.session().find(".", why)->asClip()->goTo("room");
  });
  const int64_t before = t.runtime().nowMs();
  EXPECT_TRUE(t.runScript("wait-until . frame room..room within 2000\n"));
  // The slack of 40 ms keeps the test from depending on the exact moment at which the wait looks
  // again.
  EXPECT_NEAR(double(t.runtime().nowMs() - before), 300, 40);
}

TEST(Script, AMissingObjectIsNeitherVisibleNorSeen) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  // Declared before the table, whose entries point into it. Only the first missing step is named,
  // though the path goes on to here.
  const std::string missing = "no 'nothing' under the root (path nothing.here)";
  // Asking whether something is not visible, seen or tappable holds for an object that does not
  // exist. A question that needs the object, be it yes, label, frame or even an empty text, fails
  // with the reason of the lookup.
  const LineCase cases[] = {
      {"expect nothing.here visible no", ""},
      {"expect nothing.here seen no", ""},
      {"expect nothing.here visible yes", missing.c_str()},
      {"expect nothing.here seen yes", missing.c_str()},
      {"expect nothing.here label menu", missing.c_str()},
      {"expect nothing.here frame 1..2", missing.c_str()},
      {"expect nothing.here text \"\"", missing.c_str()},
      {"expect playBtn visible no", "playBtn is shown"},
      {"expect playBtn seen no", "playBtn is seen"},
      {"expect nothing.here tappable no", ""},
      {"expect nothing.here tappable yes", missing.c_str()},
  };
  for (const auto& c : cases) EXPECT_EQ(oneLineFailure(t, c.line), c.failure) << c.line;
}

// A sheet over the whole stage, in front of the game unless `behind`.
platform::DisplayPtr addSheet(TestApp& t, bool behind) {
  auto sheet = platform::Container::create();
  sheet->setName("sheet");
  platform::ShapeDef face;
  face.w = 800;
  face.h = 480;
  auto cloth = platform::Shape::create(face);
  // Named because the reason gives the path of the shape that is drawn, sheet.cloth, and not just
  // that of its container.
  cloth->setName("cloth");
  sheet->addChild(cloth);
  // Index 0 of the stage lies under the game's root; a child added at the end lies over it.
  if (behind)
    t.runtime().stage().addChildAt(sheet, 0);
  else
    t.runtime().stage().addChild(sheet);
  // Returned so that a caller can still change the sheet once it is in place, for instance its
  // alpha or its input.
  return sheet;
}

TEST(Script, SeenAsksWhatIsDrawnInFrontAtTheCentre) {
  struct Case {
    const char* what;
    std::function<void(TestApp&)> spoil;
    const char* notSeen;  // why `seen yes` fails; "" when playBtn is seen
  } cases[] = {
      {"as built", [](TestApp&) {}, ""},
      {"a sheet in front", [](TestApp& t) { addSheet(t, false); }, "covered at its centre by sheet.cloth"},
      // A cover that lets presses through still hides what lies under it.
      {"a sheet in front taking no input", [](TestApp& t) { addSheet(t, false)->setInputEnabled(false); },
       "covered at its centre by sheet.cloth"},
      {"a sheet behind", [](TestApp& t) { addSheet(t, true); }, ""},
      {"a clear sheet in front", [](TestApp& t) { addSheet(t, false)->setAlpha(0); }, ""},
      {"hidden", [](TestApp& t) { t.find("playBtn")->setVisible(false); }, "hidden: Demo.playBtn"},
      {"hidden ancestor", [](TestApp& t) { t.find(".")->setVisible(false); }, "hidden: Demo"},
      {"faded out", [](TestApp& t) { t.find(".")->setAlpha(0); }, "transparent: Demo"},
      {"off the stage", [](TestApp& t) { t.find("playBtn")->setX(2000); }, "its centre lies off the stage"},
      {"taken off the stage", [](TestApp& t) { t.find(".")->removeFromParent(); }, "not on stage"},
  };
  // Every case is asked both ways, and exactly one of yes and no must hold. With the root taken
  // off the stage, playBtn is still found by its path, so the reason is "not on stage" and not a
  // missing object.
  for (const Case& c : cases) {
    TestApp t;
    ASSERT_TRUE(t.bootResult());
    c.spoil(t);
    const std::string why = c.notSeen;
    EXPECT_EQ(oneLineFailure(t, "expect playBtn seen yes"),
              why.empty() ? "" : "playBtn is not seen (" + why + ")")
        << c.what;
    EXPECT_EQ(oneLineFailure(t, "expect playBtn seen no"), why.empty() ? "playBtn is seen" : "") << c.what;
  }
  // The tap goes through the sheet that takes no input; the eye does not.
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  addSheet(t, false)->setInputEnabled(false);
  EXPECT_TRUE(t.runScript("tap playBtn\nexpect . label room\nexpect chest seen no\n"));
  // A word other than yes or no is an error, not a no.
  EXPECT_EQ(oneLineFailure(t, "expect . seen maybe"), "seen takes yes or no");
}

// `tappable` asks what `tap` would reach: a button drawn but taking no input is seen and not tappable.
TEST(Script, TappableAsksWhetherATapReachesTheObject) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  EXPECT_EQ(oneLineFailure(t, "expect playBtn tappable yes"), "");
  EXPECT_EQ(oneLineFailure(t, "expect playBtn tappable no"), "playBtn takes a tap");
  t.find("playBtn")->setInputEnabled(false);
  EXPECT_EQ(oneLineFailure(t, "expect playBtn tappable no"), "");
  EXPECT_EQ(oneLineFailure(t, "expect playBtn seen yes"), "");
  // Checks only that there is a reason; its wording is left open here.
  EXPECT_NE(oneLineFailure(t, "expect playBtn tappable yes"), "");
  EXPECT_EQ(oneLineFailure(t, "expect playBtn tappable maybe"), "tappable takes yes or no");
}

TEST(Script, TemporaryStorageFolderGoesWithTheApp) {
  // Declared outside the block so that the path outlives the app.
  std::string dir;
  {
    TestApp t;
    dir = t.dataDir();
    ASSERT_TRUE(fs::is_directory(dir));
    // A file is left inside so that the test covers a folder that is not empty, which a plain
    // removal of an empty folder would not delete.
    std::ofstream(fs::path(dir) / "x.dat") << "x";
  }
  EXPECT_FALSE(fs::exists(dir));
}

TEST(Script, BackAndLifecycleReachTheStage) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  std::vector<std::string> seen;
  // The listeners are added in another order than the script's, so the list compared below shows
  // the order in which the events arrived: deactivate before activate.
  for (const char* type : {"backKey", "activate", "deactivate"})
    t.runtime().stage().on(type, "test", [&seen, type](platform::Event&) { seen.push_back(type); });
  int envBacks = 0;
  // The back key has to reach the environment's signal as well as the stage's listeners, and just
  // once.
  t.session().environment().backKeyPressed.connect([&] { ++envBacks; });
  EXPECT_TRUE(t.runScript("back\ndeactivate\nactivate\n"));
  EXPECT_EQ(seen, (std::vector<std::string>{"backKey", "deactivate", "activate"}));
  EXPECT_EQ(envBacks, 1);
}

}  // namespace

// A room whose place `spot` stands over its painting `art_spot`, on the demo's root.
TEST(Script, SettleFindsAPlaceHiddenWithItsPainting) {
  TestApp t;
  ASSERT_TRUE(t.bootResult());
  auto room = platform::Container::create();
  room->setName("room");
  platform::ShapeDef face;
  face.w = 40;
  face.h = 40;
  // The order matters: the painting is added first, so it is child 0 and lies under the place,
  // child 1. The two are fetched by these numbers below.
  for (const char* name : {"art_spot", "spot"}) {
    auto s = platform::Shape::create(face);
    s->setName(name);
    room->addChild(s);
  }
  // Hung under the game's own root, so that settle finds the room when it looks through the game.
  t.session().content()->root()->asContainer()->addChild(room);
  auto place = room->childAt(1), art = room->childAt(0);
  struct Case {
    bool placeShown, artShown, roomShown;
    const char* failure;
  };
  const Case cases[] = {
      {true, true, true, ""},
      {false, true, true, ""},    // the tap taken away, the painting kept
      {true, false, true, ""},    // a painting the story removes under a place still there
      {false, false, false, ""},  // a room not shown loses nothing
      {false, false, true, "hidden with their paintings: "},
  };
  for (const auto& c : cases) {
    // All three flags are set anew in every case, as the cases share one room. Only a place and
    // its painting both hidden in a room that is shown make settle fail.
    place->setVisible(c.placeShown);
    art->setVisible(c.artShown);
    room->setVisible(c.roomShown);
    const std::string failure = oneLineFailure(t, "settle");
    // Tests whether the expected text is non-empty. The failure ends in the path of the place,
    // taken from the object itself and not written out.
    if (*c.failure)
      EXPECT_EQ(failure, std::string(c.failure) + place->path());
    else
      EXPECT_EQ(failure, "");
  }
}
