#pragma once
// Level 12's controller: its description (levelSpec) on the engine, and what is its own: the
// sling-shot trap of main3 and the beach trap of main6.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/rotation_groups.h"
#include "levels/level12/level12_data.h"

namespace levels::level12 {

class Agamecontainer12 : public engine::Agamecontainer {
 public:
  Agamecontainer12();
  ~Agamecontainer12() override;

  // State the tests look at.
  int beachSteps() const { return arms().heroes.presses("main6"); }
  bool potHit(int pot) const { return sthit_[size_t(pot)]; }
  bool stoneLoaded() const { return stoneplaced_; }
  int column63() const;
  const engine::puzzles::RotationGroups* board63() const;

 protected:
  void resets() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // The sling-shot trap of main3.
  void main3Handler();
  void kfun(int stone);
  void selectpot(int pot);
  void aimed(int pot);
  void potBroken(int pot);
  void funz();
  void finaltrap();
  void armTrapButtons(bool armed);
  void slingWords();

  // A tap in the bag on the blank paper (item frame 21), which opens no view.
  static constexpr int BLANK_PAPER = 21;
  static constexpr double TAP_SLACK = 30;  // px a tap may move its slot: the drag centres it
  void letGo(int item, platform::DisplayObject& slot);

  // The stick's view: the iron on the stick makes the hammer, which takes the stick's slot.
  static constexpr int STICK = 5;
  static constexpr int HAMMER = 9;
  static constexpr const char* HAMMER_TAKEN = "obj9_taken";
  void madeHammer(Step& step);

  // The rooms' plates of codes whose locks are open.
  void spentCodePlates();

  // A ring board's knob held shows its move on the board (`preview<k>` of the board, 0: none).
  void armPreviews(const std::string& board);
  void showPreview(const std::string& board, int knob);

  // Room 3's niches' close-up stands with a stone still lying in it.
  bool stoneInView();

 public:
  // Which of a set's `items` lie set in its sockets, `filled` of them full: those taken (a flag of
  // their pick-up set: `taken` true) and no longer `held` in the bag, and, for the rest of the
  // filled sockets, those without a pick-up flag of their own (a board's reward) the bag holds no
  // more: first those it has had (their reward's flag set), then the rest. Sockets take the set's items in any order and keep no record of
  // which went where.
  struct SetItem {
    int item = 0;
    bool flagged = false;  // its pick-up sets a flag of its own
    bool taken = false;    // that flag is set
    bool held = false;     // the bag holds it
    bool had = false;      // its reward's flag is set: the bag has had it
  };
  static std::vector<int> placedItems(const std::vector<SetItem>& items, int filled);

 private:
  // The need plates naming a set's items and where each is found: an item set in its place leaves
  // its plate, as the plate goes with the last.
  struct NeedPlate {
    std::string view;
    std::string plate;
    std::string target;
  };
  std::vector<NeedPlate> needPlates_;
  std::vector<engine::SocketTarget> sets_;
  std::vector<std::pair<int, std::string>> pickUpFlags_;
  void showPlacedNeeds();

  // The beach trap of main6.
  void main6Handler();
  void lastStand(bool allJumped);
  void endtrap();

  engine::arms::PuzzleClip door2_;

  int curpot_ = 0;
  bool stoneplaced_ = false;
  std::array<bool, 6> sthit_{};  // by pot number
};

}  // namespace levels::level12
