#pragma once
// Pressing, dragging and releasing strip items: every item follows the pointer, and on release the
// level's drop rules and socket targets are tried; an examine item let go where it was pressed (a
// tap) opens its item view instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clip_util.h"
#include "engine/views/view_tables.h"
#include "platform/core/display.h"

namespace engine {

class LevelApi;
class Views;

class DragDrop {
 public:
  DragDrop(LevelApi& level, Views& views) : level_(level), views_(views) {}

  std::vector<DropRule> rules;
  std::vector<SocketTarget> sockets;
  // Level code run on every release after the tables, with the held item's picture and slot clip.
  std::function<void(int item, platform::DisplayObject& slot)> upFunCode;
  // The drop rules hear a release on the level timeline only, not on the whole screen (levels
  // where a drop released over the play bar or the strip does nothing): there the drag still ends
  // and the item goes home; a tap, whose pointer never left its press, ends as a tap on any release.
  bool releaseOnTimelineOnly = false;
  // How far (stage pixels) the pointer may stray from its press for its release to be a tap. An
  // examine item opened its view at the press, so one dragged onto a place opened there instead
  // of being refused like any other item.
  static constexpr double TAP_RADIUS = 12;

  // Press on slot k.
  void downFun(int k);
  // Release anywhere (reached twice by one release; the second call finds nothing held).
  void upFun();
  // The pointer left the window, or the drag was cancelled: a clean miss.
  void upFun1();
  // The compact rule form, for level code inside upFunCode.
  bool objecthit(const std::string& itemName, const std::string& key, const platform::DisplayPtr& target,
                 const std::string& waitLabel, const std::string& playLabel);

  // The child `<target>_refused` the art draws beside a drop target or socket set, shown for
  // REFUSED_MS where the item was let go when an item let go over that target is taken by nothing:
  // a refused item says so rather than only flying home, which reads as a missed drop.
  static constexpr const char* REFUSED_SIGN = engine::REFUSED_SIGN;
  static constexpr int REFUSED_MS = engine::REFUSED_MS;
  // A refusal sign may word what its target takes twice: `words`, the item and the room it is
  // found in, and `held`, to drag it there from the bag (the held sign's words). Shown, it keeps
  // the one that fits the bag: told where to find an item they held, players went looking for it.
  static constexpr const char* REFUSAL_WORDS = "words";
  static constexpr const char* REFUSAL_HELD = "held";
  // And `done`, that the place needs nothing more: a spent target asking again for the item it
  // had taken sent players back to fetch what they had already used there.
  static constexpr const char* REFUSAL_DONE = "done";
  // A sign naming the rooms a set's items are found in may word them per group of items: its words
  // (the sign, or its REFUSAL_WORDS) a clip whose frames are labelled `ROOMS_LEFT<item>_<item>...`,
  // each frame naming the rooms of its items. Shown, it stands on the frame of the fewest items
  // holding every item the target still waits for: a set part filled named the rooms of items
  // already in it.
  static constexpr const char* ROOMS_LEFT = "for_";
  void nameRoomsLeft(platform::DisplayObject& sign, const std::string& target) const;

  bool clicked() const { return clicked_; }
  // Slot held now (0 when none).
  int held() const { return held_; }
  // Arms the release, leave and cancel listeners (start of play) and removes them (stop of play).
  void armStage();
  void disarmStage();

  // The drop target or socket set at `path` (below the level timeline) on the view shown still
  // waits for an item: a rule of it not fired yet whose waiting place it stands on, or a socket
  // set not complete.
  bool waitsForItem(const std::string& path) const;
  // The items it still waits for there (none when it waits for none), and whether the strip holds
  // one of them.
  std::vector<int> itemsWaitedFor(const std::string& path) const;
  bool waitsForHeldItem(const std::string& path) const;
  // The strip holds an item that a drop rule or socket of flag `flag` takes.
  bool holdsItemTakenUnder(const std::string& flag) const;

  // The close-ups (zoom views) whose drop rules not fired yet, or sockets not filled yet, take
  // `item`.
  std::vector<std::string> closeUpsTaking(int item) const;
  // The views whose drop rules not fired yet, or sockets not filled yet, take `item`, each with the
  // target it goes in there.
  std::vector<std::pair<std::string, std::string>> targetsTaking(int item) const;
  // On a scene, `item` let go from `slot` over the hot-spot of a close-up that takes it leads into
  // that close-up, where it goes in (the rules take it only there; let go in the room it flew home
  // as if the object took nothing): the item goes home first, and the close-up opens. `cover`, an
  // object drawn over hot-spots while it shows (a door still covered), takes such a drop from
  // them. True when a close-up opened.
  bool intoCloseUpTaking(int item, platform::DisplayObject& slot,
                         const platform::DisplayObject* cover = nullptr);
  // What every release on a scene that nothing took does, after the level's own code: let go on a
  // shown cover of `roomCovers` it says why (`<cover>_waiting`, where the art draws one) and leads
  // nowhere; over the hot-spot of a close-up that takes it, that close-up opens
  // (intoCloseUpTaking); over one whose close-up takes other items, that close-up's
  // `<zoomN>_refused` shows where it was let go. True when one of them answered.
  bool answerInRoom(int item, platform::DisplayObject& slot);
  // On a close-up, `item` let go from `slot` over the copy of another view's target that takes it
  // (a neighbour's chest, the room's own stick hole seen up close; the copy stands under the
  // target's name) leads into that view and goes in there, as it would let go on the target itself.
  // There it had flown home with nothing said. True when a view opened.
  bool intoViewOfCopy(int item, platform::DisplayObject& slot);
  // `<view>_onto`: the sign of an item view whose item takes another item laid onto it there (two
  // bag items combined), where the art draws one on the view shown. An item whose every taker
  // left is that one view, let go anywhere else and taken by nothing, shows it where it was let go
  // in place of any target's refusal: refused with the red sign alone, it never said that it goes
  // onto an item in the bag; tapped in the strip, it shows it too. True when it answered.
  static constexpr const char* ONTO_ITEM_SIGN = "_onto";
  bool answerOntoItem(int item, platform::DisplayObject& slot);
  // Objects drawn over hot-spots while they show (a grate, a door still covered): a drop on one
  // leads into no close-up under it.
  std::vector<std::string> roomCovers;
  // Shows `sign` for REFUSED_MS; over the middle of `at` when given (where an item was let go, which
  // is where the player looks). Shown again while it shows, it moves there and its time starts
  // afresh; a sign flashed before it is taken down.
  void flashSign(const platform::DisplayPtr& sign, const platform::DisplayObject* at);
  // Hides the sign flashSign shows now, if any (a drop taken after a refused one).
  void takeDownRefusal();

  // Shows the filled sockets' clips of the targets and their copies on `label`, and hides the
  // others (a fresh arrival rebuilds them as the art draws them).
  void showFilledSockets(const std::string& label);

 private:
  // `anywhere`: taken wherever the item was let go (laid in for a copy of its target).
  bool tryRule(const DropRule& r, int k, int item, bool anywhere = false);
  // Sends `item`'s slot home and moves to `view` (its way back where it is the back target).
  void leadInto(int item, const std::string& view);
  bool trySockets(SocketTarget& t, int k, int item, bool anywhere = false);
  void complete(const SocketTarget& t);
  bool overlaps(platform::DisplayObject& target, const std::string& hitChild, int k) const;
  // Of refusal sign `sign`'s REFUSAL_WORDS and REFUSAL_HELD, where it has both, shows the held
  // words while the strip holds an item `target` waits for, else the others.
  void wordRefusal(platform::DisplayObject& sign, const std::string& target) const;
  // The strip holds one of `items`.
  bool holdsAny(const std::vector<int>& items) const;
  void consume(int k);
  void endHold();
  // Slot k was let go and nothing took its item: the signs of the view's targets it lies over.
  void showRefused(int k);

  LevelApi& level_;
  Views& views_;
  bool clicked_ = false;
  int held_ = 0;
  // Where the held item was pressed, and whether the pointer has left TAP_RADIUS around it since.
  platform::Point pressAt_;
  bool strayed_ = false;
  // The pointer stands within TAP_RADIUS of the press, and never left it.
  bool tapSoFar(platform::Point at) const;
  std::weak_ptr<platform::DisplayObject> flashed_;
  uint64_t flashes_ = 0;
};

}  // namespace engine
