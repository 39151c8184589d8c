#pragma once
// The inventory strip: slot clips i1..i<n> in gameMc.mcContent.mcContainer, their saved records
// `inven<k>`, the pick-up flight, compaction, captions and the scroll bar.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace engine {

class LevelApi;

struct StripOptions {
  // Captions by picture frame (`strInventoryObject`; index 0 "").
  std::vector<std::string> captions{};
  // First-leg mid-point of the pick-up flight.
  platform::Point flyMid{400, 250};
  // Runs when a pick-up has landed and input is back (levels that end on their last pick-up).
  std::function<void(int item, const std::string& key)> onLanded{};
};

class InventoryStrip {
 public:
  static constexpr const char* STR_NAME = "strName";
  static constexpr double FLY_SECONDS = 0.8;
  static constexpr double FLY_SCALE = 5;
  static constexpr double LANDED_SCALE = 0.5;
  static constexpr double POP_SECONDS = 0.2;
  static constexpr double SCROLL_SECONDS = 0.5;

  explicit InventoryStrip(LevelApi& level) : level_(level) {}

  StripOptions options;

  // Restore and arming at every start of play.
  void hideinventary();
  // Lowest free slot (1-based), 0 when every slot is taken or reserved by a flight.
  int checkEmpyplace() const;
  // Starts the flight of picture F into the lowest free slot; false (nothing changes) when the
  // strip is full. A slot out of the strip's window is scrolled into it first (reveal), so the
  // item is seen to land.
  bool clickFunction(int item, const std::string& key);
  // Puts picture `item` into slot k at once, without a flight (a level that hands an item back to
  // where it was taken from), scrolled into view; the item standing there moves to the lowest free
  // slot. False when k is no slot, or when the displaced item finds no free slot (nothing changes
  // then).
  bool putInSlot(int k, int item, const std::string& key);
  // Takes the item out of the strip / shows its hidden slot again (a lent item back), scrolled
  // into view; nothing when no slot holds it.
  void visiblefalse(int item);
  void visibletrue(int item);
  // Either, by `shown` (a tool that comes back after a use until its last use is done).
  void showIf(int item, bool shown) { shown ? visibletrue(item) : visiblefalse(item); }
  // Compaction over the whole strip, then every record is rewritten.
  void rearrange();
  void restore();
  // Scroll bar: built at every start of play; update(p) moves the column for p in 0..1.
  void ScrollbarContentExampleView();
  void update(double p);
  // Scrolls the column, and the thumb with it, just far enough that slot k stands whole in the
  // window; nothing when it already does.
  void reveal(int k);
  // A mouse-wheel turn at a stage point: over the strip or its bar, the column (and the thumb)
  // moves a slot a notch, `notches` > 0 back towards the first slot; elsewhere nothing.
  void wheel(double stageX, double stageY, double notches);
  // Height of the part of the column the stage shows, L: the strip's top to the stage's bottom.
  double window() const;
  // The stage x where the shown strip begins, the stage's width when none is shown: what lies
  // right of it is under the strip.
  double left() const;

  int slotCount() const { return int(slots_.size()); }
  platform::ClipPtr slot(int k) const;  // 1-based; nullptr when out of range or gone
  bool placed(int k) const { return k >= 1 && k <= slotCount() && slots_[k - 1].placed; }
  void setPlaced(int k, bool v);
  int slotOf(const platform::DisplayObject* clip) const;  // 0 when not a slot
  int itemOf(int k) const;                                // picture shown, 0 when free
  // First occupied slot showing picture F, 0 when none.
  int slotWithItem(int item) const;
  std::string slotPathForItem(int item) const;
  // Slots that hold an item (shown, or hidden for its item view).
  int itemCount() const;
  platform::Point home(int k) const;
  const std::string& caption(int item) const;
  // The play bar's caption of slot k's item, its plate shown behind it; cleared, both go.
  void showCaption(int k);
  void clearCaption();
  // Puts a slot back where it lives in the column.
  void sendHome(int k);
  // Called for every slot press once the strip is armed.
  std::function<void(int k)> onPress;
  // Called after onPress for a press kept through a landing (see keptPress_) whose release came
  // while input was still held: the release that tap had.
  std::function<void()> onKeptRelease;
  // Called when the strip has closed up (an open item view's hidden slot may have moved).
  std::function<void()> onRearranged;
  // Called when a landing pick-up has set its flag (the view shown may read it).
  std::function<void(const std::string& key)> onKeySet;

 private:
  void writeCaption(const std::string& text);
  struct Slot {
    std::weak_ptr<platform::Clip> clip;
    bool placed = false;
    bool reserved = false;  // a flight is on its way here
    platform::Point home;
  };
  void frameSlots(platform::Clip& column);
  void plateStrip(platform::Clip& column);
  static constexpr double PLATE_MARGIN = 4;
  void land(int k, int item, const std::string& key);
  // The press kept through the landings, given now to the slot under it, if any.
  void pressKept();
  void place(int k, int item, const std::string& name);
  platform::ClipPtr column() const;
  // Slot k's own box (what it paints, about its origin), and its top and bottom in the column.
  std::pair<double, double> slotSpan(const platform::DisplayObject& s, int k) const;
  // Sends the column, and the thumb with it, to column position y (clamped to its range).
  void scrollTo(double y, double range);
  // The strip closed up under a scrolled column, leaving empty slots at the window's foot: back up
  // until its last item stands there.
  void keepItemsInView();
  platform::ClipPtr flyer();
  // Where the flyer's origin ends its flight, in stage coordinates, to land on slot `s`.
  static platform::Point landingPoint(const platform::DisplayObject& fly, const platform::DisplayObject& s);

  LevelApi& level_;
  std::vector<Slot> slots_;
  std::shared_ptr<platform::DisplayObject> flyer_;
  std::weak_ptr<platform::DisplayObject> thumb_;
  double thumbRange_ = 0;
  double scrolled_ = 0;  // the last p the column was sent to
  int landings_ = 0;     // pick-ups flying or growing in their slots, input held meanwhile
  // The last press while a pick-up landed. The item is seen in its slot before input comes back,
  // and a first tap or hold on it went nowhere: it is pressed once the landing is done.
  std::optional<platform::Point> keptPress_;
};

}  // namespace engine
