#pragma once
// The shell's shared fields. Levels, the level map and the coin panels read and write these
// directly, so they keep the names the rest of the game uses for them. The initialisers are the
// start values that frame 2 of the root timeline puts back (resetToStartValues). The block, the
// language list and the coin constants sit below both the shell and the economy, which share them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fields/languages.h"

namespace shell {

// Earn-coins state codes: why the earn-coins panel was last opened.
inline constexpr int JUST_EARN_COINS = 0;
inline constexpr int GAME_ENTRY_EARN_COINS = 3;
inline constexpr int Challenge_PUZZLE_EARN_COINS = 6;

// Costs and rewards.
inline constexpr int START_COINS = 50;
inline constexpr int REQUIRED_Challenge_PUZZLE_COINS = 25;
inline constexpr int CHALLENGE_WIN_COINS = 50;
inline constexpr int REQUIRED_GAME_UNLOCK_COINS = 250;
inline constexpr int WATCH_VIDEO_COINS = 5;
inline constexpr int LEVEL_BONUS_COINS = 10;
inline constexpr int UPDATE_REWARD_COINS = 50;
inline constexpr int QUORREL_MIN_WAIT_TIME = 3600;
// The balance stays within 0 .. MAX_COINS (nine digits on every counter): a gain past the top stops
// there, and a saved balance outside the range reads as the nearer bound.
inline constexpr int MAX_COINS = 999'999'999;

// `balance` changed by `amount`, kept within 0 .. MAX_COINS.
int boundedCoins(std::int64_t balance, std::int64_t amount = 0);

// The session counter stops here.
inline constexpr int MAX_SESSION_NUMBER = 5;
// Walkthrough keys of older saves go up to this level number.
inline constexpr int LEGACY_WALKTHROUGH_LEVELS = 60;
inline constexpr int LEVEL_COUNT = 25;
inline constexpr int PUZZLE_VIDEOS_PER_LEVEL = 8;
inline constexpr int LEVEL_BONUS_SLOTS = 31;
inline constexpr double GIFT_WAIT_SECONDS = 86401;

// Name of the puzzle-video flag of level L, button P ("puzzlevideo_var_1" + L + P).
std::string puzzleVideoKey(int level, int button);

struct ShellFields {
  // Language (picker state and the current key).
  std::string languge = std::string(DEFAULT_LANGUAGE);
  std::vector<std::string> LanguageArray = makeLanguageArray();
  std::string str;
  std::string str3;
  bool count_var = false;

  // Coins.
  int totalCoins = START_COINS;
  // Every change of the balance goes through here.
  void addCoins(std::int64_t amount) { totalCoins = boundedCoins(totalCoins, amount); }
  int selectedState = JUST_EARN_COINS;

  bool effctsound = true;
  bool android = true;
  std::string srcUrl;

  // Version text.
  std::string CurrentVer;
  std::string bit = "-(32)";
  std::string ver_bit;
  std::string version;
  std::string version1;  // empty until the offers document names one
  bool hasVersion1 = false;

  // Feedback mail parts (filled by the contact page's ContactDetails).
  std::string MyOS, MyManufacturer, MyModel, MyMess, GameName, subj, MySpecs;

  int Exit_count = 0;
  bool Rate_Now = false;
  bool IsUpdateClicked = false;
  // The update-reward panel shows on the hub: the notice was shown and the running version is the
  // one the offers document names.
  bool updateRewardDue() const { return IsUpdateClicked && hasVersion1 && version1 == CurrentVer; }
  std::string _appId;
  std::string _urlStr;
  int SessionNumber = 0;
  std::vector<std::string> Game_Name = {"", ""};
  int selectedGameId = 0;
  int nSelectedGame = 0;
  int CurrentLvl = 0;
  double currentGameMc1 = 0;

  // Daily gift.
  double GtotalReduce = GIFT_WAIT_SECONDS;
  double GTotalWaitingT = GIFT_WAIT_SECONDS;
  double GtaotalRtime = GIFT_WAIT_SECONDS;
  bool GofferTimeFinish = true;
  double GsaveTime = 0;
  bool isGiftBoxAvaiable = false;
  std::vector<int> BonusRewards = {0, 10, 10, 15, 20, 30, 40, 50};  // slot 0 unused
  int RewardStance = 1;
  double RandomBonus = 0;
  bool GiftInterval = false;
  int64_t GidT2T = 0;

  // Level bonus: slot N is 1 once level N's bonus was claimed; slot 0 unused.
  std::vector<int> _LevelBonusClaimed = std::vector<int>(LEVEL_BONUS_SLOTS, 0);

  // Walkthrough and puzzle-video pages.
  std::vector<int> arrWalkthroughEnabled;
  std::map<std::string, bool> puzzleVideoFlags;  // key puzzleVideoKey(L, P); absent = false

  // Three-game selection.
  bool isQuorrelCompleted = false;
  bool isFernwickCompleted = false;
  bool isFernwickOpened = false;
  bool isZembrelOpened = false;

  // Outside services.
  double LastClickProm = 0;
  int PromNum = 0;
  std::string PromoGameName;
  int promoval = 0;
  bool promopos = false;
  std::string PromoURL;
  std::string ChangeID;
  std::string CurChange = "1";
  std::string MyAirID;
  bool BlockPromotion = false;
  int PromoCount = 1;
  bool isXmlComplete = false;
  bool isNetworkFailed = false;
  std::string PromoFilePath;
  bool IWantToSeeVideoNow = false;
  bool ads_var = false;
  std::string Rewaredvideoads;

  std::string path;
};

}  // namespace shell
