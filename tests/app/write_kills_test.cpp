// The real game killed after its Nth save write, for a sample of N across a level's walkthrough or
// the hub's daily gift (every N with VELLORAN_WRITE_KILLS=all: `./run writekills`), then started
// again on what it left and continued: nothing reached may be lost. As play resumes, every key of
// the level record is still there with its value (a flag may only have been set since, the position
// and the clock may have moved on), the strip holds the items it held, the completed levels and the
// balance are never lower, and the balance is exactly what the challenges' fees and wins the record
// holds come to: a win reached is paid, a fee recorded is taken, neither twice.
//
// The shell record's balance is always what its payments come to: the level bonuses, the daily
// gifts and the unlocked games it marks paid and the challenge fees and rewards it marks taken, from
// one starting balance; a daily gift is either still ready or paid.
//
// The sample (seed VELLORAN_WRITE_KILLS_SEED, 71 by default) holds every write that moved a
// challenge's flags, a payment's marks or the balance in the uninterrupted run, the writes beside
// them, and a few more drawn at random. Each kill names the write it means by what that write
// changes (--kill-after-write FILE:KEY,...@K), since a served level does not write the same
// sequence on every run, and fails when the write it landed on is not that one, or when a write of
// a challenge or a payment it names never comes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/testkit/program.h"
#include "app/testkit/test_settings.h"
#include "engine/agamecontainer.h"
#include "engine/challenge/challenge_set.h"
#include "fields/shell_fields.h"
#include "platform/storage/amf3.h"
#include "platform/storage/amf_json.h"
#include "platform/storage/record_read.h"
#include "shell/map/controller_table.h"
#include "support/server_support.h"

namespace {

namespace fs = std::filesystem;
namespace amf = platform::amf;
using engine::ChallengeKind;
using engine::ChallengeSet;

constexpr const char* SHELL_FILE = "02-cryptworkle.conf";
constexpr int RANDOM_KILLS = 4;

std::string game() {
  if (const char* g = std::getenv("VELLORAN_GAME"); g && *g) return g;
  return std::string(VELLORAN_BINARY_DIR) + "/src/app/velloran";
}

// The game run to its end or its kill: the raw wait status, its output in `log`. Spawned, not
// forked: the storage server's threads run in this process, and a forked child that allocated
// before exec (opening the log, setting the environment) could hang on a lock one of them held.
int runGame(const std::vector<std::string>& args, const fs::path& log) {
  std::vector<std::string> all = {game()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A killed run has no chance to report its leaks; the walkthrough tests look for them.
  const std::map<std::string, std::string> set = {
      {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!set.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [k, v] : set) env.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return status;
}

std::string tail(const fs::path& log) {
  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::string out;
  for (size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i) out += lines[i] + "\n";
  return out;
}

// A record as a file holds it: null when the file is missing, empty or no record.
amf::ObjectPtr readRecord(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.empty()) return nullptr;
  auto d = amf::decode(bytes);
  return d.ok() ? d.value.object() : nullptr;
}

// The files of a --keep-writes folder, in the order written.
std::vector<fs::path> keptWrites(const fs::path& kept) {
  std::vector<fs::path> writes;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kept, ec)) writes.push_back(e.path());
  std::sort(writes.begin(), writes.end());
  return writes;
}

// A write of a --keep-writes folder: its file and the keys it changed against that file's write
// before it (the level's clock aside).
struct Write {
  std::string file;
  std::vector<std::string> changed;
};
std::vector<Write> writesIn(const fs::path& kept) {
  std::vector<Write> out;
  std::map<std::string, amf::ObjectPtr> last;
  for (const auto& path : keptWrites(kept)) {
    Write w{path.filename().string().substr(6), {}};
    auto now = readRecord(path);
    if (now) w.changed = app::changedKeys(last[w.file].get(), *now);
    std::erase(w.changed, std::string("timeCount"));
    last[w.file] = now;
    out.push_back(std::move(w));
  }
  return out;
}

std::string describe(const Write& w) {
  std::string keys;
  for (const auto& k : w.changed) keys += " " + k;
  return w.file + ":" + (keys.empty() ? " nothing new" : keys);
}

// The name of write n (1-based) of `writes`: its file and the keys it changed that a challenge or a
// payment watches (all it changed when none), and which write of that name it is.
app::WriteName nameOf(const std::vector<Write>& writes, int n);

// What the last write of a --keep-writes folder changed.
std::string lastWrite(const fs::path& kept) {
  const auto writes = writesIn(kept);
  return writes.empty() ? "no write" : describe(writes.back());
}

struct State {
  amf::ObjectPtr level, shell;
};

bool saved(const amf::ObjectPtr& level) {
  return level && amf::asString(*level, "saved", "") == "saved";
}

std::string text(const amf::Value& v) {
  return amf::toJson(v);
}

// The item pictures the strip records hold, in slot order.
std::vector<int> strip(const amf::ObjectPtr& level) {
  std::vector<int> items;
  if (!level) return items;
  for (int k = 1; k <= 64; ++k) {
    auto list = level->get("inven" + std::to_string(k)).array();
    if (!list || list->size() < 4 || !list->at(0).boolValue().value_or(false)) continue;
    if (auto f = amf::wholeNumber(list->at(2))) items.push_back(int(*f));
  }
  std::sort(items.begin(), items.end());
  return items;
}

std::set<std::int64_t> completed(const amf::ObjectPtr& shell) {
  if (!shell) return {};
  auto v = amf::asIntList(*shell, "isAllreadyEnter_level", {}, 0, 1000);
  return {v.begin(), v.end()};
}

int coins(const amf::ObjectPtr& shell) {
  return shell ? int(amf::asInt(*shell, "tcoin", 50, -1000000, 1000000)) : 50;
}

// The keys of the shell record that mark a payment made: what the balance paid for or was paid.
bool paymentKey(const std::string& key) {
  static const std::set<std::string> marks = {
      "tcoin",     "_LevelBonusClaimed", "RewardStance",   "isGiftBoxAvaiable", "GofferTimeFinish",
      "GsaveTime", "isFernwickOpened",   "isZembrelOpened"};
  if (marks.count(key)) return true;
  // A challenge's fee taken or reward paid: chall<N>_fee<K>, chall<N>_pay<K>.
  return key.rfind("chall", 0) == 0 &&
         (key.find("_fee") != std::string::npos || key.find("_pay") != std::string::npos);
}

// A level record's key of a challenge: its acceptance, fee, win and pay.
bool challengeKey(const std::string& key) {
  static const std::set<std::string> challenge = {ChallengeSet::TIMED_ACCEPTED, ChallengeSet::MOVE_ACCEPTED,
                                                  ChallengeSet::TIMED_FEE,      ChallengeSet::MOVE_FEE,
                                                  ChallengeSet::TIMED_PAY,      ChallengeSet::MOVE_PAY,
                                                  ChallengeSet::TIMED_WON,      ChallengeSet::MOVE_WON};
  return challenge.count(key) > 0;
}

// The balance the shell record started from, by what it marks paid: its balance less each level
// bonus and gift paid and each challenge reward, plus each challenge fee and unlock taken.
int startingBalance(const amf::ObjectPtr& shell) {
  int c = coins(shell);
  if (!shell) return c;
  auto bonuses = amf::asIntList(*shell, "_LevelBonusClaimed", {}, 0, 1);
  for (auto b : bonuses) c -= int(b) * shell::LEVEL_BONUS_COINS;
  static const int gifts[] = {0, 10, 10, 15, 20, 30, 40, 50};
  const int stance = int(amf::asInt(*shell, "RewardStance", 1, 1, 7));
  for (int s = 1; s < stance; ++s) c -= gifts[s];
  for (const char* game : {"isFernwickOpened", "isZembrelOpened"})
    if (amf::asBool(*shell, game, false)) c += shell::REQUIRED_GAME_UNLOCK_COINS;
  for (const auto& key : shell->keys()) {
    if (key.rfind("chall", 0) != 0) continue;
    const int serial = int(amf::asInt(*shell, key, 0, 0, 1000));
    if (key.find("_fee") != std::string::npos) c += serial * ChallengeSet::ENTRY_COINS;
    if (key.find("_pay") != std::string::npos) c -= serial * ChallengeSet::REWARD_COINS;
  }
  return c;
}

// What one level's challenges are, as its controller knows them.
struct Challenges {
  std::string solved[2];  // the two puzzles' solved flags, timed first
  bool solvedAtReward = false;
};

Challenges challengesOf(int level) {
  Challenges c;
  if (level < 1) return c;
  auto controller = shell::defaultControllerTable()[size_t(level)]();
  if (auto* a = dynamic_cast<engine::Agamecontainer*>(controller.get())) {
    c.solved[0] = a->challenges().row().timedSolved;
    c.solved[1] = a->challenges().row().moveSolved;
    c.solvedAtReward = a->challenges().row().rewardSetsSolved;
  }
  return c;
}

struct LevelRun {
  int level;                      // 0: no level, the hub alone
  std::string walk;               // under tests/walkthroughs/ (the hub's: written by the test)
  int page;                       // the map's page the level is on (taps of its next-page button)
  std::vector<std::string> keys;  // the level's own keys whose writes the sample holds
};

// A day and an hour on: the gift a first visit to the hub started is ready.
constexpr const char* GIFT_DAY_LATER = "90000000";
// The hub's own walk: the gift found ready on arrival, claimed.
constexpr const char* GIFT_WALK =
    "wait-until . label Title within 20000\ntap Titlecontinue\nexpect . label Levels\n"
    "wait-until BonusBox frame 58 within 10000\ntap BonusBox.clm\nsettle\n"
    "expect BonusBox visible no\n";
void PrintTo(const LevelRun& run, std::ostream* os) {
  *os << run.walk;
}

class WriteKills : public ::testing::TestWithParam<LevelRun> {
 protected:
  void SetUp() override {
    work = fs::temp_directory_path() /
           ("velloran-writekills-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam().level));
    fs::remove_all(work);
    fs::create_directories(work);
    const int port = testsupport::startStorageServer(server);
    ASSERT_NE(port, 0) << server.error();
    settings = app::writeSettingsWithStorageAt("127.0.0.1:" + std::to_string(port), work);
    ASSERT_FALSE(settings.empty());
    challenges = challengesOf(GetParam().level);
  }
  void TearDown() override {
    server.stop();
    if (!HasFailure()) fs::remove_all(work);
  }

  // The arguments of a run on `data`; the hub's run starts from the folder its first visit left, a
  // day later.
  std::vector<std::string> common(const fs::path& data) const {
    std::vector<std::string> args = {"--headless",  "--settings", settings.string(), "--data",
                                     data.string(), "--param",    "served=yes"};
    if (GetParam().level == 0) {
      std::error_code ec;
      if (!fs::exists(data, ec)) fs::copy(work / "firstvisit", data, fs::copy_options::recursive, ec);
      args.insert(args.end(), {"--clock-offset-ms", GIFT_DAY_LATER});
    }
    return args;
  }
  // A first visit to the hub, which starts the gift's day: the folder every hub run starts from.
  void firstVisit() {
    const fs::path script = work / "firstvisit.walk";
    std::ofstream(script) << "wait-until . label Title within 20000\ntap Titlecontinue\ntap langPicker.l1\n"
                             "tap Titlecontinue\nexpect . label Levels\n";
    const int status =
        runGame({"--headless", "--settings", settings.string(), "--data", (work / "firstvisit").string(),
                 "--param", "served=yes", "--script", script.string()},
                work / "firstvisit.log");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tail(work / "firstvisit.log");
    auto shell = readRecord(work / "firstvisit" / SHELL_FILE);
    ASSERT_TRUE(shell && shell->has("GsaveTime")) << "the first visit started no day";
  }

  // The script that starts the game again and continues the level where its record stands.
  std::string continueScript(const State& s) const {
    const auto& run = GetParam();
    std::ostringstream o;
    o << "set L game1.gameMc\nwait-until . label Title within 20000\ntap Titlecontinue\n";
    // Without a language saved the title leads to the language page first.
    if (!s.shell || !amf::asBool(*s.shell, "count_var", false)) o << "tap langPicker.l1\ntap Titlecontinue\n";
    o << "expect . label Levels\n";
    if (!saved(s.level)) return o.str();
    for (int p = 1; p < run.page; ++p) o << "tap game1.L2\n";
    o << "tap game1.icon_clip1.a" << run.level << "\ntap game1.icon_clip2\n"
      << "wait-until ${L} label start within 20000\nexpect ${L}.btnContinue visible yes\n"
      // What play resumed with reaches the file at the end of its frame; the check comes before
      // the game can move on by itself (a gate's reward that uses items up, say).
      << "tap ${L}.btnContinue\nframes 2\n";
    return o.str();
  }

  State stateIn(const fs::path& data) const {
    return {readRecord(data / ("veskel" + std::to_string(GetParam().level) + ".conf")),
            readRecord(data / SHELL_FILE)};
  }

  // The keys whose writes the sample always holds: a challenge's acceptance, fee, win and pay, its
  // puzzles' solves, and the level's own (an item used for good).
  bool watched(const std::string& key) const {
    const auto& own = GetParam().keys;
    return challengeKey(key) || std::find(own.begin(), own.end(), key) != own.end() ||
           key == challenges.solved[0] || key == challenges.solved[1];
  }

  // Why the strip resumed with `now` is not the strip `was` of the record: an item came back, or
  // one went that the uninterrupted run did not use up next (resumed play may finish what the record
  // began, a gate's reward that takes items, but take nothing else). "" when it is as reached.
  std::string stripLost(const std::vector<int>& was, const std::vector<int>& now, int n) const {
    if (was == now) return "";
    std::vector<int> came, went;
    std::set_difference(now.begin(), now.end(), was.begin(), was.end(), std::back_inserter(came));
    std::set_difference(was.begin(), was.end(), now.begin(), now.end(), std::back_inserter(went));
    if (!came.empty()) return "an item came back";
    for (size_t j = size_t(n) + 1; j < referenceStrips.size(); ++j) {
      if (referenceStrips[j] == was) continue;
      std::vector<int> kept;
      std::set_intersection(went.begin(), went.end(), referenceStrips[j].begin(), referenceStrips[j].end(),
                            std::back_inserter(kept));
      return kept.empty() ? "" : "an item went that play did not use";
    }
    return "an item went that play did not use";
  }

  // Whether the uninterrupted run won challenge k (0 timed, 1 moves).
  bool wonInReference(int k) const { return referenceWon[k]; }

  // The balance the level's record comes to: the balance before the level, less each fee the
  // record says was accepted, plus each win it has reached.
  int owedBalance(const State& s) const {
    int c = startCoins;
    for (int k = 0; k < 2; ++k) {
      const auto kind = k == 0 ? ChallengeKind::Timed : ChallengeKind::Moves;
      const char* accepted =
          kind == ChallengeKind::Timed ? ChallengeSet::TIMED_ACCEPTED : ChallengeSet::MOVE_ACCEPTED;
      if (amf::asBool(*s.level, accepted, false)) c -= ChallengeSet::ENTRY_COINS;
      if (winReached(s, k)) c += ChallengeSet::REWARD_COINS;
    }
    return c;
  }
  bool winReached(const State& s, int k) const {
    if (!wonInReference(k)) return false;
    const auto& flag = challenges.solved[k];
    return amf::asBool(*s.level, k == 0 ? ChallengeSet::TIMED_WON : ChallengeSet::MOVE_WON, false) ||
           s.level->has(k == 0 ? ChallengeSet::TIMED_PAY : ChallengeSet::MOVE_PAY) ||
           (!challenges.solvedAtReward && !flag.empty() && amf::asBool(*s.level, flag, false));
  }

  // What the continue lost of `before` (the state the kill left), "" when nothing.
  std::string lost(const State& before, const State& after, int n) const {
    std::ostringstream o;
    const bool completedNow = completed(after.shell).count(GetParam().level) > 0;
    if (saved(before.level) && !(completedNow && !saved(after.level))) {
      for (const auto& key : before.level->keys()) {
        const amf::Value& was = before.level->get(key);
        if (key.rfind("inven", 0) == 0) continue;  // the strip is compared whole below
        if (!after.level || !after.level->has(key)) {
          o << "  key " << key << " (" << text(was) << ") gone\n";
          continue;
        }
        const amf::Value& now = after.level->get(key);
        if (now == was) continue;
        // Play may only have gone on: a flag set, the position moved, the clock run.
        if (key == "labelname") continue;
        if (key == "timeCount" &&
            amf::asInt(*after.level, key, 0, 0, 1 << 30) >= amf::asInt(*before.level, key, 0, 0, 1 << 30))
          continue;
        if (was.boolValue() == false && now.boolValue() == true) continue;
        o << "  key " << key << " changed back: " << text(was) << " -> " << text(now) << "\n";
      }
      if (auto why = stripLost(strip(before.level), strip(after.level), n); !why.empty()) {
        o << "  the strip (" << why << "):";
        for (int i : strip(before.level)) o << " " << i;
        o << " ->";
        for (int i : strip(after.level)) o << " " << i;
        o << "\n";
      }
      const int owed = owedBalance(before);
      if (coins(after.shell) != owed)
        o << "  coins " << coins(after.shell) << ", the record's challenges come to " << owed
          << (coins(after.shell) < owed ? " (a win not paid, or a fee taken twice)"
                                        : " (a fee not taken, or a win paid twice)")
          << "\n";
    } else if (coins(after.shell) < coins(before.shell)) {
      o << "  coins " << coins(before.shell) << " -> " << coins(after.shell) << "\n";
    }
    for (auto n : completed(before.shell))
      if (!completed(after.shell).count(n)) o << "  level " << n << " no longer completed\n";
    for (const auto& [when, rec] :
         {std::pair{"as the kill left it", &before.shell}, std::pair{"once opened again", &after.shell}})
      if (*rec && startingBalance(*rec) != startBalance)
        o << "  the shell record " << when << " holds " << coins(*rec) << " coins, its payments come to "
          << coins(*rec) - startingBalance(*rec) + startBalance << " (a payment half written)\n";
    if (GetParam().level == 0 && after.shell && !amf::asBool(*after.shell, "isGiftBoxAvaiable", false) &&
        amf::asInt(*after.shell, "RewardStance", 1, 1, 7) < 2)
      o << "  the daily gift is neither paid nor ready\n";
    return o.str();
  }

  fs::path work, settings;
  storage_server::Server server;
  Challenges challenges;
  bool referenceWon[2] = {false, false};
  // The strip of the level record after each write of the uninterrupted run (index = write number).
  std::vector<std::vector<int>> referenceStrips{{}};
  int startCoins = 50;
  // The balance the shell record starts from, less what its payments moved (startingBalance).
  int startBalance = 50;
};

TEST_P(WriteKills, NothingReachedIsLostAfterAKillAtAnyWrite) {
  const auto& run = GetParam();
  std::string walk = std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + run.walk;
  if (run.level == 0) {
    walk = (work / run.walk).string();
    std::ofstream(walk) << GIFT_WALK;
    ASSERT_NO_FATAL_FAILURE(firstVisit());
  }

  // The uninterrupted run, every write kept.
  const fs::path kept = work / "kept";
  auto args = common(work / "whole");
  args.insert(args.end(), {"--script", walk, "--keep-writes", kept.string()});
  const int whole = runGame(args, work / "whole.log");
  ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << tail(work / "whole.log");
  const std::vector<fs::path> writes = keptWrites(kept);
  const std::vector<Write> named = writesIn(kept);
  ASSERT_FALSE(writes.empty());

  // The writes that moved a challenge, a payment or the balance, and what the run won.
  const std::string levelFile = "veskel" + std::to_string(run.level) + ".conf";
  std::set<int> chosen;
  State s;
  bool startKnown = false;
  for (size_t i = 0; i < writes.size(); ++i) {
    const std::string name = writes[i].filename().string().substr(6);
    auto rec = readRecord(writes[i]);
    State next = s;
    (name == levelFile ? next.level : next.shell) = rec;
    if (name != levelFile && name != SHELL_FILE) {
      referenceStrips.push_back(strip(s.level));
      continue;
    }
    bool moved = false;
    if (name == SHELL_FILE) {
      moved = std::any_of(named[i].changed.begin(), named[i].changed.end(), paymentKey);
      if (rec) startBalance = startingBalance(rec);
    } else if (rec) {
      // The balance the level started from: the shell's before the level's first save.
      if (!startKnown && saved(rec)) {
        startKnown = true;
        startCoins = coins(s.shell);
      }
      for (const auto& key : rec->keys())
        if (watched(key) && !(s.level && s.level->has(key) && s.level->get(key) == rec->get(key)))
          moved = true;
      if (amf::asBool(*rec, ChallengeSet::TIMED_WON, false)) referenceWon[0] = true;
      if (amf::asBool(*rec, ChallengeSet::MOVE_WON, false)) referenceWon[1] = true;
    }
    referenceStrips.push_back(strip(next.level));
    if (moved)
      for (int n : {int(i), int(i) + 1, int(i) + 2}) chosen.insert(n);  // 1-based: this write and the next
    s = next;
  }
  const int total = int(writes.size());
  const char* every = std::getenv("VELLORAN_WRITE_KILLS");
  if (every && std::string(every) == "all") {
    for (int n = 1; n <= total; ++n) chosen.insert(n);
  } else {
    const char* seedText = std::getenv("VELLORAN_WRITE_KILLS_SEED");
    std::mt19937 rng(seedText ? unsigned(std::strtoul(seedText, nullptr, 10)) : 71u);
    std::uniform_int_distribution<int> pick(1, total);
    for (int i = 0; i < RANDOM_KILLS; ++i) chosen.insert(pick(rng));
  }
  std::erase_if(chosen, [&](int n) { return n < 1 || n > total; });
  std::cout << run.walk << ": " << total << " save writes; killing after " << chosen.size() << " of them\n";

  for (int n : chosen) {
    const app::WriteName meant = nameOf(named, n);
    const fs::path data = work / ("kill" + std::to_string(n));
    auto killArgs = common(data);
    const fs::path killKept = work / "killkept";
    fs::remove_all(killKept);
    killArgs.insert(killArgs.end(), {"--script", walk, "--kill-after-write", meant.text(), "--keep-writes",
                                     killKept.string()});
    const int killed = runGame(killArgs, work / "kill.log");
    // A write named by what it changes of no challenge or payment (a page moved to, the promotion's
    // clock) need not come that often in every run; a run that ended without it is told and passed
    // over. A challenge's or a payment's write always comes.
    const bool aimed = std::any_of(meant.keys.begin(), meant.keys.end(),
                                   [&](const std::string& k) { return paymentKey(k) || watched(k); });
    if (!aimed && WIFEXITED(killed) && WEXITSTATUS(killed) == 0) {
      std::cout << "write " << n << " (" << meant.text() << ") did not come in this run: not killed\n";
      fs::remove_all(data);
      continue;
    }
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL)
        << "the run was not killed after write " << n << " (" << meant.text() << "):\n"
        << tail(work / "kill.log");
    // The kill must have landed on the write it names, whatever its number in this run.
    const auto landed = writesIn(killKept);
    ASSERT_FALSE(landed.empty());
    const int matching = int(std::count_if(
        landed.begin(), landed.end(), [&](const Write& w) { return app::counts(meant, w.file, w.changed); }));
    ASSERT_TRUE(app::counts(meant, landed.back().file, landed.back().changed) && matching == meant.occurrence)
        << "the kill meant for write " << n << " (" << describe(named[size_t(n - 1)]) << ", named "
        << meant.text() << ") landed on write " << landed.size() << " (" << describe(landed.back()) << ")";
    const State before = stateIn(data);

    const fs::path script = work / "continue.walk";
    std::ofstream(script) << continueScript(before);
    auto againArgs = common(data);
    againArgs.insert(againArgs.end(), {"--script", script.string()});
    const int again = runGame(againArgs, work / "continue.log");
    ASSERT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0)
        << "the continue after write " << n << " fails:\n"
        << tail(work / "continue.log");
    const std::string what = lost(before, stateIn(data), n);
    EXPECT_EQ(what, "") << "killed after write " << n << " of " << total << " (" << lastWrite(killKept)
                        << "), the continue lost:\n"
                        << what;
    fs::remove_all(data);
  }
}

app::WriteName nameOf(const std::vector<Write>& writes, int n) {
  const Write& w = writes[size_t(n - 1)];
  app::WriteName name{w.file, {}, 1};
  for (const auto& k : w.changed)
    if (paymentKey(k) || challengeKey(k)) name.keys.push_back(k);
  if (name.keys.empty()) name.keys = w.changed;
  for (int i = 0; i < n - 1; ++i)
    if (app::counts(name, writes[size_t(i)].file, writes[size_t(i)].changed)) ++name.occurrence;
  return name;
}

// Levels 1, 2 and 25: both challenges accepted and won, level 2's bonus claimed, level 25's gem
// given in its finale; and the hub's daily gift claimed.
INSTANTIATE_TEST_SUITE_P(
    Levels, WriteKills,
    ::testing::Values(LevelRun{1, "level01.walk", 1, {}}, LevelRun{2, "level02.walk", 1, {}},
                      LevelRun{25, "level25.walk", 7, {"i53_hit"}}, LevelRun{0, "gift.walk", 1, {}}),
    [](const auto& info) {
      return info.param.level == 0 ? std::string("gift") : "level" + std::to_string(info.param.level);
    });

}  // namespace
