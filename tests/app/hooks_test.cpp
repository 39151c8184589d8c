// The hooks content registers for scripts: the inventory slot of an item picture, the scroll bar,
// and the input lock that settle waits for.
#include <gtest/gtest.h>

#include <string>

#include "app/testkit/app_factory.h"
#include "app/testkit/test_app.h"
#include "platform/package/package_builder.h"

namespace {

using app::TestApp;
using platform::ShapeDef;

// Success becomes an empty string, so a test that expects a certain failure text also fails when
// the call unexpectedly succeeds.
std::string failureOf(const testing::AssertionResult& r) {
  return r ? "" : std::string(r.message());
}

// A strip of two slots and a scroll bar whose thumb a player drags along a 300-wide track.
class StripContent : public app::AppContent {
 public:
  bool boot(app::AppContext& ctx) override {
    platform::PackageBuilder b("Strip");
    ShapeDef track, knob, slot;
    track.w = 300;
    track.h = 20;
    knob.w = 40;
    knob.h = 20;
    knob.fill = 0xC0C0C0;
    slot.w = 60;
    slot.h = 60;
    b.symbol("Thumb").art(knob);
    b.symbol("Bar").art(track).place("thumb", "Thumb").at(0, 0);
    b.symbol("Slot").art(slot);
    // The bar sits at (100, 400) on the stage, while the thumb's x is measured inside the bar and
    // starts at 0.
    b.symbol("Top")
        .autoplay(false)
        .place("slot1", "Slot")
        .at(100, 100)
        .place("slot2", "Slot")
        .at(200, 100)
        .place("scrollBar", "Bar")
        .at(100, 400);
    b.root("Top");
    domain_ = ctx.runtime.createDomain(b.build());
    auto& rt = ctx.runtime;
    rt.dispatch([&] {
      root_ = domain_->instantiateRoot();
      rt.stage().addChild(root_);
    });
    thumb_ = root_->find("scrollBar.thumb");
    // The thumb may travel 260, the 300-wide track less the 40-wide knob, so its right edge stops
    // at the track's end. The zero height of the rectangle keeps it from moving up or down.
    thumb_->on("press", "t", [this, &rt](platform::Event&) {
      rt.input().startDrag(thumb_, true, platform::Rect{0, 0, 260, 0});
    });
    // The release is heard on the stage and not on the thumb, so the drag ends wherever the
    // pointer is let go.
    rt.stage().on("release", "t", [&rt](platform::Event&) { rt.input().stopDrag(); });
    slot2_ = root_->find("slot2");
    slot2_->on("click", "t", [this](platform::Event&) { ++slot2Taps; });
    return true;
  }
  platform::DisplayObject* root() override { return root_.get(); }
  std::optional<bool> inputUnlocked() const override { return !locked; }
  // On failure `why` carries the reason, which the caller puts after its own words, as in "no
  // inventory slot shows item 3: strip shows 12 only".
  std::optional<std::string> itemSlotPath(const std::string& picture, std::string& why) const override {
    if (picture == "12") return "slot2";
    why = "strip shows 12 only";
    return std::nullopt;
  }
  // There are three answers: "12" is held, another number such as "3" is a known absence, and a
  // name with a non-digit such as "x" is an error explained in `why`. Merging the last two would
  // let a mistyped item pass as absent.
  std::optional<bool> holdsItem(const std::string& picture, std::string& why) const override {
    if (picture == "12") return true;
    if (picture.find_first_not_of("0123456789") == std::string::npos) return false;
    why = "'" + picture + "' is no picture";
    return std::nullopt;
  }
  std::optional<int> stripItemCount(std::string&) const override { return 1; }

  bool locked = false;
  int slot2Taps = 0;
  // Both are set in boot, so tests use them only after bootResult has passed.
  platform::DisplayPtr thumb_, slot2_;

 private:
  platform::DomainPtr domain_;
  platform::ClipPtr root_;
};

// The factory captures `this`, so a StripApp has to stay where it was built while the factory can
// still run. `content` does not own the object; it points into what `app` was given.
struct StripApp {
  StripContent* content = nullptr;
  std::unique_ptr<TestApp> app;
  StripApp() {
    app::SessionOptions o;
    o.content = [this] {
      auto c = std::make_unique<StripContent>();
      // The raw pointer is taken before the return hands ownership over, which leaves tests a way
      // to reach the content's state.
      content = c.get();
      return c;
    };
    app = std::make_unique<TestApp>(std::move(o));
  }
};

TEST(Hooks, ScrollDragsTheThumbAlongItsTrack) {
  StripApp s;
  ASSERT_TRUE(s.app->bootResult());
  // The thumb starts at 0, so beginning with 1.0 forces a real drag. The expected positions are
  // 260, 130 and 0.
  for (double f : {1.0, 0.5, 0.0}) {
    ASSERT_TRUE(s.app->runScript("scroll " + std::to_string(f) + "\n"));
    EXPECT_NEAR(s.content->thumb_->x(), 260 * f, 0.5) << f;
  }
  EXPECT_EQ(failureOf(s.app->scroll(1.5)), "scroll fraction must lie between 0 and 1");
  app::SessionOptions d;
  d.content = app::makeDemoContent;
  TestApp demo(std::move(d));
  ASSERT_TRUE(demo.bootResult());
  EXPECT_EQ(failureOf(demo.scroll(0.5)), "no object named scrollBar is shown");
}

TEST(Hooks, ItemPathsResolveThroughTheContent) {
  StripApp s;
  ASSERT_TRUE(s.app->bootResult());
  // The content turns item:12 into the path slot2, and the counter in that slot's click handler
  // shows that the tap arrived there.
  EXPECT_TRUE(s.app->runScript("tap item:12\n"));
  EXPECT_EQ(s.content->slot2Taps, 1);
  EXPECT_EQ(failureOf(s.app->tap("item:3")), "no inventory slot shows item 3: strip shows 12 only");
}

TEST(Hooks, ItemsPresentAbsentAndTheStripCount) {
  StripApp s;
  ASSERT_TRUE(s.app->bootResult());
  struct Case {
    const char* line;
    const char* failure;
  } cases[] = {
      {"expect item:12 present", ""},
      {"expect item:3 absent", ""},
      {"expect strip count 1", ""},
      {"expect item:12 absent", "item 12 is in the inventory strip (slot2)"},
      {"expect item:3 present", "no inventory slot shows item 3: strip shows 12 only"},
      {"expect item:x absent", "'x' is no picture"},
      {"expect strip count 2", "the inventory strip holds 1 item(s), expected 2"},
      {"expect strip count two", "'two' is not a whole number"},
  };
  for (const auto& c : cases) {
    const std::string msg = failureOf(s.app->runScript(std::string(c.line) + "\n", "i.walk"));
    EXPECT_EQ(msg, *c.failure ? "i.walk:1: " + std::string(c.line) + ": " + c.failure : "") << c.line;
  }
  // Content without a strip cannot say that an item is not in it.
  app::SessionOptions d;
  d.content = app::makeDemoContent;
  TestApp demo(std::move(d));
  ASSERT_TRUE(demo.bootResult());
  EXPECT_EQ(failureOf(demo.runScript("expect item:3 absent\n", "d.walk")),
            "d.walk:1: expect item:3 absent: this content has no inventory");
  // A count of 0 is refused too: having no inventory is not the same as having an empty one.
  EXPECT_EQ(failureOf(demo.runScript("expect strip count 0\n", "d.walk")),
            "d.walk:1: expect strip count 0: this content has no inventory");
}

TEST(Hooks, SettleWaitsForTheInputLock) {
  StripApp s;
  ASSERT_TRUE(s.app->bootResult());
  s.content->locked = true;
  int owner = 0;
  // The lock opens only when the runtime's own clock reaches 2000 ms, so settle has to move that
  // clock forward while it waits.
  s.app->runtime().timeout(&owner, 2000, [&] { s.content->locked = false; });
  int64_t before = s.app->runtime().nowMs();
  EXPECT_TRUE(s.app->settle());
  EXPECT_GE(s.app->runtime().nowMs() - before, 2000);
  // The timer has already fired and nothing else opens the lock, so settle must give up at its
  // limit and name the lock as the cause.
  s.content->locked = true;
  EXPECT_EQ(failureOf(s.app->settle()), "not settled after 30 s: input is locked");
}

}  // namespace
