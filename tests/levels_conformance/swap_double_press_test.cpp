// The double press on every board of every level whose pictures are exchanged two by two: the pick
// pressed again, as that board takes a second press, then its partner, and then the pair the
// player tries next, which must exchange on its own second press. Played through each board's own
// view, with the presses of a pair 1 to 3 frames apart and at a player's pace; a press while input
// is off is lost, as it is in the game.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/agamecontainer.h"
#include "engine/arms/arms.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/swap_board.h"
#include "engine_puzzles/board_level.h"
#include "platform/package/package_builder.h"
#include "shell/map/controller_table.h"
#include "shell/map/level_loader.h"
#include "support/case_names.h"

namespace conformance {
namespace {

namespace pz = engine::puzzles;

// What a second press on the pick does to the pair.
enum class Again {
  Keeps,   // the pick stays; its partner exchanges with it
  Drops,   // the pick goes; the next press picks afresh
  Spoils,  // the pick stays lit, but the next press on another place is refused and ends it
};

// Each board as its level's description has it. Level 10's zoom73 drops the pick and puts the
// whole board back to its start: the reset is the level's own (its play test), the drop the board's.
const std::map<std::string, Again> AGAIN = {
    {"level02.puz11", Again::Drops},  {"level03.puz64", Again::Drops},  {"level03.puz67", Again::Drops},
    {"level04.puz69", Again::Drops},  {"level06.puz64", Again::Drops},  {"level09.puzz81", Again::Drops},
    {"level10.puzz63", Again::Keeps}, {"level10.puzz73", Again::Drops}, {"level15.puzz62", Again::Drops},
    {"level16.puz68", Again::Drops},  {"level17.puz63", Again::Spoils}, {"level17.puz64", Again::Keeps},
    {"level18.puzz81", Again::Drops}, {"level18.puzz83", Again::Drops}, {"level21.puzz63", Again::Keeps},
    {"level21.puzz64", Again::Keeps}, {"level21.puzz81", Again::Keeps}, {"level23.puz70", Again::Drops},
    {"level23.puz72", Again::Drops},  {"level24.puz91", Again::Drops},
};

std::unique_ptr<engine::HostedLevel> makeLevel(int n) {
  return shell::defaultControllerTable()[size_t(n)]();
}

// A board that takes exchanges by two picks.
bool exchanges(const pz::Board& b) {
  if (dynamic_cast<const pz::SwapBoard*>(&b)) return true;
  const auto* rings = dynamic_cast<const pz::RotationGroups*>(&b);
  return rings && rings->exchanges();
}

// One board of a level on a puzzle clip of its own, laid out as its view names the cells.
class Played {
 public:
  explicit Played(const std::function<pz::BoardRig(engine::LevelApi&)>& make) {
    // The view is made first: it names the clips the puzzle clip must hold.
    scratch_ = std::make_unique<puzzletest::BoardLevel>(rt_, nullptr);
    auto probe = make(*scratch_);
    if (!probe.view || !probe.board) return;
    platform::PackageBuilder pkg("board");
    int frames = 1;
    for (int f : probe.board->frames()) frames = std::max(frames, f);
    for (int f : probe.board->goal()) frames = std::max(frames, f);
    pkg.symbol("Cell").frames(frames + 1).autoplay(false).art(platform::ShapeDef{});
    auto& clip = pkg.symbol("Board").autoplay(false);
    const auto& style = probe.view->style();
    int own = probe.board->places();
    for (const auto& s : style.shown) own -= s.count;
    for (const auto& s : style.moreCells) own -= s.count;
    own_ = own;
    for (int k = 1; k <= own; ++k) clip.place(style.cells + std::to_string(k), "Cell").at(40.0 * k, 100);
    for (const auto& s : style.moreCells)
      for (int k = s.first; k < s.first + s.count; ++k)
        clip.place(s.prefix + std::to_string(k), "Cell").at(40.0 * k, 200);
    for (int k = 1; k <= probe.view->buttonCount(); ++k)
      clip.place(style.buttons + std::to_string(k), "Cell").at(40.0 * k, 300);
    domain_ = rt_.createDomain(pkg.build());
    puzzle_ = domain_->instantiate("Board");
    rt_.stage().addChild(puzzle_);
    level_ = std::make_unique<puzzletest::BoardLevel>(rt_, puzzle_);
    rig_ = make(*level_);
    rig_.view->attach(puzzle_);
  }

  bool ready() const { return rig_.view && rig_.board; }
  pz::Board& board() { return *rig_.board; }
  int ownCells() const { return own_; }

  // Two places the board exchanges, found on a board of their own (0, 0 when there are none).
  static std::pair<int, int> pair(const std::function<pz::BoardRig(engine::LevelApi&)>& make) {
    platform::Runtime rt;
    puzzletest::BoardLevel api(rt, nullptr);
    for (int a = 1;; ++a) {
      auto r = make(api);
      if (a > r.board->places()) return {0, 0};
      if (auto* s = dynamic_cast<pz::SwapBoard*>(r.board.get())) {
        for (int b = 1; b <= s->places(); ++b)
          if (s->maySwap(a, b)) return {a, b};
      } else if (auto* g = dynamic_cast<pz::RotationGroups*>(r.board.get())) {
        g->click(a);
        for (int b = 1; b <= g->places(); ++b)
          if (g->wouldSwapWith(b)) return {a, b};
      }
    }
  }

  // A press on a cell, lost while input is off or a move plays. Cells the view does not arm take
  // the level's own presses, which it hands to the view (level 24's ring, by open sector).
  void press(int place) {
    if (level_->locked || rig_.view->busy()) return;
    if (!rig_.view->style().cellsArmed) return rig_.view->press(false, place);
    auto cell = rig_.view->cells()->cell(place);
    ASSERT_NE(cell, nullptr) << place;
    puzzletest::emitOn(cell, rig_.view->style().event);
  }
  void frames(int n) { rt_.advanceFrames(n); }
  // Until every move has played out and its report and win test are done.
  void settle() {
    for (int i = 0; i < 600 && (level_->locked || rig_.view->busy()); ++i) rt_.advanceFrames(1);
    rt_.advanceMs(1000);
  }

 private:
  platform::Runtime rt_;
  std::unique_ptr<puzzletest::BoardLevel> scratch_, level_;
  platform::DomainPtr domain_;
  platform::ClipPtr puzzle_;
  pz::BoardRig rig_;
  int own_ = 0;
};

std::vector<std::string> boardNames() {
  std::vector<std::string> out;
  for (const auto& [name, again] : AGAIN) out.push_back(name);
  return out;
}

class SwapDoublePress : public ::testing::TestWithParam<std::string> {};

TEST_P(SwapDoublePress, TheNextPairExchangesOnItsSecondPress) {
  const std::string name = GetParam();
  const int n = std::stoi(name.substr(5, 2));
  const std::string clip = name.substr(8);
  auto made = makeLevel(n);
  auto* level = dynamic_cast<engine::Agamecontainer*>(made.get());
  ASSERT_NE(level, nullptr);
  std::function<pz::BoardRig(engine::LevelApi&)> make;
  for (const auto& [k, p] : level->arms().skip.puzzles())
    if (p.clip == clip) make = p.board;
  ASSERT_TRUE(make) << name << ": no board of the level on that clip";
  const auto [a, b] = Played::pair(make);
  ASSERT_NE(a, 0) << name << ": no two places exchange";
  const Again again = AGAIN.at(name);

  // 0: each press at a player's pace, after the board has settled.
  for (int gap : {0, 1, 2, 3}) {
    SCOPED_TRACE(name +
                 (gap ? ", presses " + std::to_string(gap) + " frames apart" : ", at a player's pace"));
    Played p(make);
    ASSERT_TRUE(p.ready());
    ASSERT_LE(std::max(a, b), p.ownCells()) << "the pair lies on the board's own cells";
    const auto start = p.board().frames();
    const int moves = p.board().moves();
    auto after = [&p, gap] {
      if (gap)
        p.frames(gap);
      else
        p.settle();
    };
    // The pick pressed twice, as fast as the gap allows.
    p.press(a);
    after();
    p.press(a);
    after();
    if (again != Again::Drops) {
      // Its partner: exchanged with the kept pick, or refused after the spoiled one.
      p.press(b);
      p.settle();
      const bool swapped = again == Again::Keeps;
      EXPECT_EQ(p.board().moves(), moves + (swapped ? 1 : 0)) << "the partner after the double press";
      EXPECT_EQ(p.board().frames() == start, !swapped);
    }
    const auto before = p.board().frames();
    const int movesBefore = p.board().moves();
    // The next pair: nothing moves on its first press, the two exchange on its second.
    p.press(b);
    after();
    EXPECT_EQ(p.board().moves(), movesBefore) << "the next pair's first press moved something";
    EXPECT_EQ(p.board().frames(), before);
    p.press(a);
    p.settle();
    EXPECT_EQ(p.board().moves(), movesBefore + 1) << "the next pair did not exchange on its second press";
    auto exchanged = before;
    std::swap(exchanged[size_t(a - 1)], exchanged[size_t(b - 1)]);
    EXPECT_EQ(p.board().frames(), exchanged);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SwapDoublePress, ::testing::ValuesIn(boardNames()), testsupport::CaseName());

// Every exchange board of every level is in the table above, and every entry is one.
class LevelExchangeBoards : public ::testing::TestWithParam<int> {};

TEST_P(LevelExchangeBoards, AreAllListed) {
  const int n = GetParam();
  auto made = makeLevel(n);
  auto* level = dynamic_cast<engine::Agamecontainer*>(made.get());
  ASSERT_NE(level, nullptr);
  const std::string prefix = shell::LevelLoader::folderName(n) + ".";
  platform::Runtime rt;
  puzzletest::BoardLevel api(rt, nullptr);
  for (const auto& [k, p] : level->arms().skip.puzzles()) {
    if (!p.board) continue;
    auto r = p.board(api);
    const std::string name = prefix + p.clip;
    const bool listed = AGAIN.count(name) > 0;
    const bool exchange = r.board && exchanges(*r.board);
    EXPECT_EQ(listed, exchange) << name
                                << (exchange ? " exchanges two picks but is not listed"
                                             : " is listed but exchanges no picks");
  }
}

std::vector<int> realLevels() {
  const auto table = shell::defaultControllerTable();
  std::vector<int> out;
  for (int n = 1; n < int(table.size()); ++n)
    if (table[size_t(n)] && !shell::isPlaceholderLevel(n)) out.push_back(n);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelExchangeBoards, ::testing::ValuesIn(realLevels()),
                         [](const auto& info) { return shell::LevelLoader::folderName(info.param); });

}  // namespace
}  // namespace conformance
