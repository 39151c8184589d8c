// A whole day of the gift countdown inside one run, on a small stage of its own: the level map's
// countdown, the gift button and the box, with the root on the hub. (The real hub is covered by
// gift_box_test.cpp; a day of its frames would take minutes under the sanitizers.)
#include <gtest/gtest.h>

#include "economy/economy.h"
#include "platform/package/package_reader.h"
#include "platform/storage/amf_value.h"

namespace economytest {
namespace {

constexpr const char* HUB = R"(package Hub root=Root
symbol Timer
  text Ttxt1
  text Ttxt2
  text Ttxt3
symbol Panel shape=rect w=20 h=20
symbol Map frames=4 labels=Levels:3 autoplay=no
  place GiftTimer Timer
  button bonus
  text Nxt_Reward_txt
  place time_pnl Panel
symbol Coin frames=24 autoplay=no shape=ellipse w=10 h=10
symbol Box frames=58 autoplay=no shape=rect w=100 h=100
  button clm
  button watchAD
  place coin Coin
  text r1
  text r2
  text txtCoins
symbol Root frames=10 autoplay=no
  place game1 Map
  place BonusBox Box hidden
)";

TEST(GiftCountdown, ADayStartedAtTheHubEndsAfter86400SecondsAndTheBoxOpens) {
  platform::Runtime rt;
  auto parsed = platform::parsePackage(HUB);
  ASSERT_TRUE(parsed.package) << parsed.error.describe();
  auto domain = rt.createDomain(parsed.package);
  auto root = domain->instantiateRoot();
  rt.stage().addChild(root);
  root->goTo(10);
  auto* map = root->findQuiet("game1")->asClip();
  map->goTo(3);

  shell::ShellFields f;
  int64_t deviceMs = 1'700'000'000'000;
  platform::AppEnvironment env("t", "1", 1, [&] { return deviceMs + rt.nowMs(); });
  auto record = platform::amf::Object::make();
  int saves = 0;
  economy::RootPort port;
  port.f = &f;
  port.runtime = &rt;
  port.env = &env;
  port.root = [&] { return root.get(); };
  port.setKey = [&](const std::string& k, platform::amf::Value v) { record->set(k, std::move(v)); };
  port.storeData1 = [&] { ++saves; };
  port.updateCoins = [&] { ++saves; };
  economy::GiftBox gift(port);

  gift.InitDailyBonus();
  EXPECT_EQ(f.GsaveTime, double(deviceMs));
  auto text = [&](const char* n) {
    return root->findAs<platform::TextField>(std::string("game1.GiftTimer.") + n)->text();
  };
  EXPECT_EQ(text("Ttxt1"), "24 :");
  gift.InitDailyBonus();  // arriving again changes nothing
  rt.advanceMs(1000);
  EXPECT_EQ(text("Ttxt3"), "59");
  EXPECT_EQ(text("Ttxt2"), "59 :");
  EXPECT_EQ(text("Ttxt1"), "23 :");

  rt.advanceMs((86400 - 2) * 1000);
  EXPECT_EQ(text("Ttxt3"), "01");
  EXPECT_FALSE(f.isGiftBoxAvaiable);
  EXPECT_FALSE(root->findQuiet("BonusBox")->visible());

  rt.advanceMs(1000);
  EXPECT_TRUE(f.isGiftBoxAvaiable);
  EXPECT_FALSE(f.GofferTimeFinish);
  EXPECT_FALSE(f.GiftInterval);
  EXPECT_TRUE(root->findQuiet("BonusBox")->visible()) << "the box opens by itself on the hub";
  EXPECT_FALSE(root->findQuiet("game1.GiftTimer")->visible());
  EXPECT_EQ(record->get("isGiftBoxAvaiable"), platform::amf::Value(true));
}

}  // namespace
}  // namespace economytest
