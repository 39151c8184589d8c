// Each payment of the shell killed after each save write it makes: the shell record that write left,
// opened again, holds the coins together with what they paid for, or neither of them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "economy_fixture.h"
#include "platform/storage/storage.h"

namespace economytest {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

Bytes fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// The shell record as each save write of the process left it, from construction on.
struct ShellWrites {
  ShellWrites() {
    platform::Storage::setWriteObserver([this](const fs::path& file) {
      if (file.filename() == shell::SAVED_STATE_FILE) writes.push_back(fileBytes(file));
    });
  }
  ~ShellWrites() { platform::Storage::setWriteObserver({}); }
  ShellWrites(const ShellWrites&) = delete;
  ShellWrites& operator=(const ShellWrites&) = delete;
  std::vector<Bytes> writes;
};

struct Payment {
  const char* name;
  // Brings a game on the folder to the moment before the payment; the device time it stands at.
  std::function<int64_t(const std::string& dir, std::unique_ptr<Game>&)> prepare;
  // The player's press that pays.
  std::function<void(Game&)> pay;
  // The game opened again on what a kill after one of the payment's writes left, at the hub: "" when
  // what it holds is whole.
  std::function<std::string(Game&)> whole;
};

std::string expectCoins(Game& g, bool paid, int unpaid, int paidCoins, const char* what) {
  const int want = paid ? paidCoins : unpaid;
  if (g.coins() == want) return "";
  return std::string(what) + (paid ? " is marked" : " is not marked") + " but the balance is " +
         std::to_string(g.coins()) + ", not " + std::to_string(want);
}

std::vector<Payment> payments() {
  return {
      {"the daily gift",
       [](const std::string& dir, std::unique_ptr<Game>& g) {
         int64_t ready = 0;
         {
           Game first(at(dir));
           first.toHub();
           ready = int64_t(first.f().GsaveTime) + 25 * HOUR_MS;
         }
         g = std::make_unique<Game>(at(dir, ready));
         g->toHub();
         return ready;
       },
       [](Game& g) {
         g.app->frames(60);
         EXPECT_TRUE(g.app->tap("BonusBox.clm"));
         g.app->frames(30);
         g.app->advanceMs(400);
         EXPECT_EQ(g.coins(), 60) << "the gift was not paid at all";
       },
       [](Game& g) -> std::string {
         // Paid: the next reward is stepped to and the next day counts; not paid: still ready.
         const bool paid = g.f().RewardStance == 2;
         if (paid == g.f().isGiftBoxAvaiable)
           return paid ? "the gift is paid and still ready" : "the gift is neither paid nor ready";
         if (paid && !g.f().GiftInterval) return "the gift is paid but no next day counts";
         return expectCoins(g, paid, 50, 60, "the gift");
       }},
      {"the level bonus",
       [](const std::string& dir, std::unique_ptr<Game>& g) {
         g = std::make_unique<Game>(at(dir));
         g->toHub();
         g->f().CurrentLvl = 2;
         g->root().GivelevelBonus();
         return DEVICE_START_MS;
       },
       [](Game& g) {
         EXPECT_TRUE(g.app->tap("levelBonus.claim"));
         EXPECT_EQ(g.coins(), 60);
       },
       [](Game& g) -> std::string {
         // Unmarked, level 2's next completion offers it again: it must not have been paid.
         const bool paid = g.f()._LevelBonusClaimed[2] == 1;
         return expectCoins(g, paid, 50, 60, "level 2's bonus");
       }},
      {"a game unlocked with coins",
       [](const std::string& dir, std::unique_ptr<Game>& g) {
         g = std::make_unique<Game>(at(dir));
         g->toHub();
         g->f().totalCoins = 300;
         g->root().storeData1();
         g->eco().games.selectGame(2);
         return DEVICE_START_MS;
       },
       [](Game& g) {
         EXPECT_TRUE(g.app->tap("mcGameSelectionContainer.mcGameSelection.btnConfirm"));
         EXPECT_EQ(g.coins(), 50);
         EXPECT_TRUE(g.f().isFernwickOpened);
       },
       [](Game& g) -> std::string {
         const bool paid = g.f().isFernwickOpened;
         if (auto why = expectCoins(g, paid, 300, 50, "the second game"); !why.empty()) return why;
         if (paid && !g.app->expectFrame("mcGame2.lock1", 2)) return "the second game is paid but locked";
         return "";
       }},
  };
}

TEST(PaymentKills, EachWriteOfAPaymentLeavesItWholeOrUndone) {
  for (const auto& p : payments()) {
    SCOPED_TRACE(p.name);
    TempDir dir;
    std::vector<Bytes> writes;
    int64_t now = 0;
    {
      std::unique_ptr<Game> g;
      now = p.prepare(dir.path, g);
      ShellWrites watch;
      p.pay(*g);
      writes = watch.writes;
    }
    ASSERT_FALSE(writes.empty()) << "the payment wrote nothing";
    for (size_t i = 0; i < writes.size(); ++i) {
      SCOPED_TRACE("killed after write " + std::to_string(i + 1) + " of " + std::to_string(writes.size()));
      TempDir left;
      std::ofstream(fs::path(left.path) / shell::SAVED_STATE_FILE, std::ios::binary)
          .write(writes[i].data(), std::streamsize(writes[i].size()));
      Game again(at(left.path, now));
      again.toHub();
      EXPECT_EQ(p.whole(again), "");
    }
  }
}

}  // namespace
}  // namespace economytest
