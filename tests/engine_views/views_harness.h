#pragma once
// A level on tests/fixtures/engine/views_level.pkg written the way level content is: view rows,
// an examine list, drop rules and a socket target. Hosted by the engine tests' fake map and root.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/amf_value.h"
#include "support/engine_support.h"

namespace viewstest {

using testsupport::FakeHost;
using testsupport::FakeRoot;

inline engine::LevelOptions viewsOptions(int slots) {
  engine::LevelOptions o;
  o.level = 1;
  o.slotCount = slots;
  return o;
}

class ViewsLevel : public engine::Agamecontainer {
 public:
  // `slots`: the strip's slot count (the fixture's art has six unless a test draws more).
  explicit ViewsLevel(int slots = 6) : Agamecontainer(viewsOptions(slots)) {
    using engine::ViewKind;
    auto& v = views();
    v.strip.options.captions = {"",     "Rope", "Key",  "Paper", "Note", "Coin",
                                "Ruby", "Opal", "Jade", "Onyx",  "Pearl"};
    v.strip.options.flyMid = {400, 300};
    v.examine = {{.item = 3, .view = "iner1", .fallback = "zoom2"}, {.item = 4, .view = "iner2"}};
    v.drops.rules = {
        {.view = "zoom1",
         .items = {5},
         .flag = "puz1_hit",
         .target = "puz1",
         .waitAt = engine::atFrame(1),
         .playFrom = engine::atLabel("a1")},
        {.view = "zoom2",
         .items = {2, 10},
         .flag = "lock_hit",
         .target = "lockbox",
         .waitAt = engine::atFrame(1),
         .playFrom = engine::atLabel("a1"),
         .hitChild = "keyhole",
         .guard = "lock_seen"},
    };
    engine::SocketTarget chest;
    chest.view = "zoom1";
    chest.target = "chest";
    chest.sockets = {
        {{6}, "st_hit1", "q1"}, {{7}, "st_hit2", "q2"}, {{8}, "st_hit3", "q3"}, {{9}, "st_hit4", "q4"}};
    chest.copies = {{"main2", "chest"}};
    chest.solvedFlag = "chest_done";
    chest.playFrom = engine::atLabel("a1");
    v.drops.sockets = {chest};
    v.addRows({
        {.label = "main1",
         .kind = ViewKind::Scene,
         .hideWhen = {{"main2", "east_shut"}},
         .pickUps = {{"obj1", 3, "obj_taken1"}, {"obj2", 4, "obj_taken2"}, {"obj3", 5, "obj_taken3"}},
         .handler =
             [this] {
               engine::arm(context(), timeline().child("toIner2"), "click", "test",
                           [this] { timeline().goTo("iner2"); });
             }},
        {.label = "main2", .kind = ViewKind::Scene},
        {.label = "zoom1", .kind = ViewKind::Zoom, .back = "main1"},
        {.label = "zoom2", .kind = ViewKind::Zoom, .back = "main2"},
        {.label = "iner1", .kind = ViewKind::Item},
        {.label = "iner2", .kind = ViewKind::Item},
    });
  }
};

// A save record that resumes on `label` with the given slot records.
inline platform::amf::ObjectPtr savedRecord(
    const std::string& label, std::vector<std::pair<int, std::vector<platform::amf::Value>>> slots) {
  auto rec = platform::amf::Object::make();
  rec->set("saved", "saved");
  rec->set("labelname", label);
  for (auto& [k, entries] : slots) {
    auto list = platform::amf::Array::make();
    for (auto& e : entries) list->push(e);
    rec->set("inven" + std::to_string(k), list);
  }
  return rec;
}
// An occupied slot's record as the strip writes it.
inline std::vector<platform::amf::Value> holding(int item) {
  return {true, true, item, "i" + std::to_string(item)};
}

class ViewsTest : public testsupport::HostedLevelTest {
 public:
  ViewsTest() : HostedLevelTest("views", "views_level.pkg") {}

  ViewsLevel& level() { return static_cast<ViewsLevel&>(*host->controller); }
  engine::Views& views() { return level().views(); }
  engine::InventoryStrip& strip() { return views().strip; }
  engine::LevelSave& save() { return level().sharedobj; }

  // A new game on the first scene.
  void newGame() {
    host->host(std::make_unique<ViewsLevel>());
    ASSERT_NO_FATAL_FAILURE(pressPlay());
    ASSERT_TRUE(tap("backbtn"));
    ASSERT_EQ(label(), "main1");
  }
  // Continues from a save file holding `rec` (nullptr: whatever the file holds now).
  void resume(const platform::amf::ObjectPtr& rec) {
    if (rec) {
      ASSERT_TRUE(storage->write("veskel1.conf", platform::amf::Value(rec)));
    }
    if (host->controller && !host->removed) host->removeLevel();
    host->removed = false;
    host->host(std::make_unique<ViewsLevel>());
    ASSERT_TRUE(tap("btnContinue"));
  }

  // A sign `name` drawn hidden on the view shown, as the art draws one, where the fixture has none.
  platform::DisplayPtr drawSign(const std::string& name) {
    auto sign = levelDomain->instantiate("Gem");
    if (!sign) return nullptr;
    sign->setName(name);
    sign->setVisible(false);
    sign->setInputEnabled(false);
    tl().addChild(sign);
    return sign;
  }

  // Takes a pick-up and lets its flight land.
  ::testing::AssertionResult take(const std::string& path) {
    auto r = tap(path);
    rt.advanceMs(2000);
    return r;
  }

  platform::Point centre(const platform::DisplayObject& o) {
    auto b = o.bounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  // Presses slot k, moves it so that its centre lands on `to` (stage coordinates) and releases.
  void dragSlot(int k, platform::Point to) {
    auto s = strip().slot(k);
    ASSERT_TRUE(s);
    auto from = centre(*s);
    auto& in = rt.input();
    in.pointerDown(from.x, from.y);
    in.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    in.pointerMove(to.x, to.y);
    in.pointerUp(to.x, to.y);
  }
  void dragSlotOnto(int k, const std::string& path) {
    auto t = tl().findQuiet(path);
    ASSERT_TRUE(t) << path;
    dragSlot(k, centre(*t));
  }
  std::vector<int> stripItems() {
    std::vector<int> out;
    for (int k = 1; k <= strip().slotCount(); ++k)
      if (strip().placed(k)) out.push_back(strip().itemOf(k));
    return out;
  }
  std::string caption() {
    auto t = host->controller->context().controlAs<platform::TextField>("txtObject");
    return t ? t->text() : "<none>";
  }
};

}  // namespace viewstest
