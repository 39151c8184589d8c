#pragma once
// The coin panels of the application root: the challenge entry, the earn-coins panel, the daily
// gift box, the level bonus, the update reward and the three-game selection. Each works on the
// root's field block and its clips through RootPort; Economy owns them and is what the shell
// wires its hooks to.
#include <functional>
#include <memory>
#include <string>

#include "economy/root_port.h"

namespace economy {

class GiftBox;

// Levels pay their challenge entry through this when their balance is short. A request is
// answered once at most; it is dropped, unanswered, when the level that made it has been left.
class ChallengeEntry {
 public:
  explicit ChallengeEntry(RootPort& port) : port_(port) {}
  ~ChallengeEntry();

  void deductChallengePuzzleCoins(std::function<void(bool)> callback);
  void deductChallCoins();
  void updateChallPanel();
  void updateCoinsChallengePuzzle();
  void mcChallengePuzzleAction(platform::Event& ev);
  // Frame 10: the panel hidden, its enough-coins mark cleared.
  void onHub();
  // The level of the pending request was left: forget the request without answering it.
  void dropRequest();
  bool pending() const { return bool(funSuccess1); }

  bool isEnoughCoinAvaiable1 = false;

 private:
  platform::Clip* panel() const;
  bool requestStillValid() const;
  void answer(bool ok);

  RootPort& port_;
  std::function<void(bool)> funSuccess1;
  std::weak_ptr<platform::Clip> requestLevel_;
  bool requestHadLevel_ = false;
};

class EarnCoinsPanel {
 public:
  EarnCoinsPanel(RootPort& port, GiftBox& gift) : port_(port), gift_(gift) {}
  ~EarnCoinsPanel();

  void showCoinsPanel(bool visible);
  void resetEarnTiles();
  void addEarnCoinPanel();
  void earnCoinsActivity(platform::Event& ev);
  void doWatchVideoAction();
  void WatchVideoSuccess();
  void postFun();
  void doPromoCodeAction();
  // Frame 10: wires the panel's not-ready notice.
  void onHub();

  bool isOpen() const;
  platform::Clip* container() const;
  platform::Clip* panel() const;

 private:
  RootPort& port_;
  GiftBox& gift_;
};

class GiftBox {
 public:
  explicit GiftBox(RootPort& port) : port_(port) {}
  ~GiftBox();

  void InitDailyBonus();
  void CheckGiftAvailability();
  void DailyGift();
  void doGiftBoxAction();
  void Gifttimer();
  void openGift();
  void FinboxFun();
  void ClaimYourGift();
  void newcoinAniforGift();
  void AddBonusCoins();
  void getCoinFromGiftBox(int coins);
  void LookInToRewardArr();
  void DoubleUp();
  void PlayClapSound();
  void FinishSound();
  void ClickSound();
  void boxcoiFin() {}

  // The reward at index `RewardStance` (10 when the index is out of the table).
  int rewardAt(int stance) const;
  bool ready() const { return port_.f->isGiftBoxAvaiable; }
  platform::Clip* box() const;
  // Wires a notice clip's close button (a click hides it) and shows it.
  static void showNotice(const platform::DisplayPtr& notice, const void* owner);

 private:
  void tick();
  void giftBecameReady(bool hideMapTimer);
  void startInterval();
  void stopInterval();
  void bindBoxFrames(platform::Clip& box);

  RootPort& port_;
  // From the claim press to the credit: the box is not opened or re-armed meanwhile.
  bool claiming_ = false;
};

// The three texts of a countdown of `seconds`: hours, minutes, seconds.
struct CountdownTexts {
  std::string hours, minutes, seconds;
  bool operator==(const CountdownTexts&) const = default;
};
CountdownTexts formatCountdown(int64_t seconds);

class Bonuses {
 public:
  explicit Bonuses(RootPort& port) : port_(port) {}
  ~Bonuses();

  void GivelevelBonus();
  void ClaimBonus();
  void CheckLevelBonusStatus();
  // The update-reward panel: its claim handler, and the showing rule of the hub.
  void claimUpdateReward();
  // Frame 10: the update-reward panel's texts and claim.
  void onHub();

  // The level whose bonus the panel now offers (0: none).
  int offeredLevel() const { return offered_; }

 private:
  RootPort& port_;
  void offerLevelBonus(int level);
  int offered_ = 0;
};

class GameSelection {
 public:
  explicit GameSelection(RootPort& port) : port_(port) {}
  ~GameSelection();

  void initilizeGame();
  void updateGameState();
  void addGameSelectListener();
  void selectGame(platform::Event& ev);
  void selectGame(int game);
  void gameUnlockFun(bool third, std::function<void()> callback);
  void mcGameSelectionAction(platform::Event& ev);
  void deductCoins_GameSection();
  void enoughCoinsAvailble_gameSelection();
  void updateCoinsGameSection();
  void upLockFernwick();
  void upLockZembrel();
  void QuorrelFin();

  bool isZembrel = false;
  bool isEnoughCoinAvaiable_GameSelection = false;

 private:
  platform::Clip* container() const;
  platform::Clip* panel() const;
  void hideContainer();

  RootPort& port_;
  std::function<void()> funSuccess_mcGameSelection;
};

class Economy {
  // First, so the panels below are built after it.
  RootPort port_;

 public:
  explicit Economy(RootPort port);
  ~Economy();
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  RootPort& port() { return port_; }

  // Frame 10, before the level map is sent to "Levels": the three tiles. The gift box starts with
  // the map's own arrival at "Levels" (its InitDailyBonus call).
  void initilizeGame();
  // Frame 10, after the look-ups of the root.
  void onHubPanels();

  ChallengeEntry challenge{port_};
  GiftBox gift{port_};
  EarnCoinsPanel earn{port_, gift};
  Bonuses bonuses{port_};
  GameSelection games{port_};
};

}  // namespace economy
