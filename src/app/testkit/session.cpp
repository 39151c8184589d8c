/*
 * Runs one instance of the game for scripts and for the player, and gives scripts paths to act on
 * and to check. boot must succeed before anything is shown; until then the lookups fail with a
 * reason. Time moves through step and frames, which poll the network, advance the runtime and show
 * the picture. Actions turn a path into an object with find and into a point through the runtime's
 * input, then send the pointer to the window's screen or straight to the runtime. Checks change
 * nothing in the game and answer with an Outcome whose message says what was found instead.
 */
#include "app/testkit/session.h"

#include <stdlib.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "app/testkit/app_factory.h"
#include "app/testkit/demo_content.h"
#include "platform/core/log.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/storage/amf3.h"

#ifndef VELLORAN_VERSION
// A build that passes no version still compiles and reports "0".
#define VELLORAN_VERSION "0"
#endif

namespace app {

// The identifier the platform reports for this application (store pages and promotion entries use it).
constexpr const char* APPLICATION_ID = "com.KVT.Velloran";

namespace fs = std::filesystem;
using platform::DisplayObject;
using platform::DisplayPtr;

namespace {

// Whole microseconds, with the fraction dropped: a rate of 30 would give 33333.
constexpr int64_t FRAME_US = 1000000 / platform::Runtime::FPS;

// mkdtemp creates the folder and writes its name over the X's in place, so it needs a buffer of
// our own. An empty result means that no folder could be made.
std::string makeTempDir() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string templ = (base / "velloran-data-XXXXXX").string();
  if (!mkdtemp(templ.data())) return {};
  return templ;
}

// Whole numbers without a fraction, others in the shortest form that reads back the same.
std::string formatNumber(double d) {
  // Below 1e15 a whole double converts to int64_t exactly. So 3.0 gives "3", while 0.1 takes the
  // loop and stops at one digit with "0.1". Seventeen digits are enough to read any double back
  // unchanged. A NaN equals nothing, so it runs through all the rounds and keeps the last text.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(int64_t(d));
  std::string out;
  for (int p = 1; p <= 17; ++p) {
    std::ostringstream t;
    t.precision(p);
    t << d;
    out = t.str();
    if (std::strtod(out.c_str(), nullptr) == d) break;
  }
  return out;
}

// The text expectSave compares with. The type is not part of it: an integer 3, a double 3.0 and a
// string "3" all read "3". Containers tell only their size, and an object not even that, so a
// script has to name a key inside an object to check its contents.
std::string describeValue(const platform::amf::Value& v) {
  using platform::amf::Type;
  switch (v.type()) {
    case Type::Undefined:
      return "undefined";
    case Type::Null:
      return "null";
    case Type::Bool:
      return *v.boolValue() ? "true" : "false";
    case Type::Integer:
      return std::to_string(*v.intValue());
    case Type::Double:
      return formatNumber(*v.numberValue());
    case Type::String:
      return *v.stringValue();
    case Type::Date:
      return "date " + formatNumber(v.dateValue()->ms);
    case Type::Array:
      return "array of " + std::to_string(v.array()->size());
    case Type::Object:
      return "object";
    case Type::ByteArray:
      return "bytes of " + std::to_string(v.byteArray()->size());
    case Type::Xml:
      return v.xmlValue()->text;
    case Type::Vector:
      return "vector of " + std::to_string(v.vector()->items.size());
    case Type::Dictionary:
      return "dictionary of " + std::to_string(v.dictionary()->entries.size());
  }
  return "?";
}

// An object counts as hidden when it or anything above it is hidden, and hiddenAt names the
// nearest such one. This looks at visible flags only; an object cut off from the stage can pass,
// which is why callers ask onStage as well.
bool shownOnStage(const DisplayObject& obj, std::string& hiddenAt) {
  for (const DisplayObject* o = &obj; o; o = o->parent()) {
    if (!o->visible()) {
      hiddenAt = o->path();
      return false;
    }
  }
  return true;
}

}  // namespace

// Builds the parts in the order they need each other. The context comes last because it is made
// from the environment, the link opener and the final storage folder. No content exists yet; boot
// makes it.
Session::Session(SessionOptions options) : options_(std::move(options)) {
  deviceStartMs_ = options_.deviceStartMs.value_or(platform::AppEnvironment::systemClockMs());
  // Headless, the device clock follows the virtual clock, so a scripted wait of a day is a day to
  // the game.
  platform::AppEnvironment::ClockSource clock;
  // A wait of 86400000 virtual ms moves this clock on by exactly one day, however fast the run is.
  // In a game played by hand the source stays empty. The closure reads members of this session, so
  // the environment must not use it after the session has gone.
  if (options_.headless) clock = [this] { return deviceStartMs_ + runtime_.nowMs(); };
  environment_ = std::make_unique<platform::AppEnvironment>(APPLICATION_ID, VELLORAN_VERSION, options_.seed,
                                                            std::move(clock));
  environment_->setClockOffsetMs(options_.clockOffsetMs);
  links_ = options_.links ? std::move(options_.links) : std::make_unique<platform::RecordingLinkOpener>();
  if (options_.sound) {
    runtime_.sound().setBackend(options_.sound);
  } else {
    // Without a given backend sounds are recorded and not played, stamped with virtual time so
    // that a repeated run gives the same record.
    recording_ = std::make_shared<platform::RecordingSoundBackend>([this] { return runtime_.now(); });
    runtime_.sound().setBackend(recording_);
  }
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    dataDir_ = makeTempDir();
    // Marks the folder as ours to delete. A folder named in the options is left in place at the
    // end.
    ownsDataDir_ = !dataDir_.empty();
    if (dataDir_.empty()) platform::log::warn("cannot create a temporary storage folder");
  } else {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
  }
  outputDir_ = options_.outputDir;
  // Without an explicit choice, a headless session is online only when a settings file was given.
  // The last member lets the content register its pollers, which pollAll then runs.
  context_ = std::make_unique<AppContext>(AppContext{
      runtime_, *environment_, *links_, dataDir_, options_.settingsFile,
      options_.packagesDir.empty() ? defaultPackagesDir() : options_.packagesDir, options_.headless,
      options_.online.value_or(!options_.headless || !options_.settingsFile.empty()),
      [this](Poller p) { pollers_.push_back(std::move(p)); }});
}

Session::~Session() {
  // Content goes first: it may still hold timers and listeners on the runtime.
  content_.reset();
  offscreen_.reset();
  // Only a temporary folder is deleted, and only once the content is gone, so anything it still
  // writes while ending is removed too.
  if (ownsDataDir_) {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

// Calling it again after a success does nothing. After a failure booted_ stays false, so another
// call starts over with new content.
Outcome Session::boot() {
  if (booted_) return Outcome::success();
  content_ = options_.content ? options_.content() : makeAppContent();
  if (!content_) return Outcome::failure("no content to show");
  if (!content_->boot(*context_)) {
    std::string why = content_->bootFailure();
    return Outcome::failure(why.empty() ? "the content failed to start (see the log)" : why);
  }
  booted_ = true;
  return Outcome::success();
}

// Walks dot-separated child names down from the content's root. "item:NAME" is first replaced by
// the path of the slot showing that item, and a stage prefix moves the start up to the stage; a
// slot path may carry that prefix as well, since it is tested second. On failure the result is
// null and why holds the reason.
DisplayPtr Session::find(const std::string& path, std::string& why) const {
  DisplayObject* root = content_ ? content_->root() : nullptr;
  if (!root) {
    why = "nothing is shown";
    return nullptr;
  }
  std::string p = path;
  if (p.rfind("item:", 0) == 0) {
    std::string picture = p.substr(5);
    std::optional<std::string> slot = content_->itemSlotPath(picture, why);
    if (!slot) {
      why = "no inventory slot shows item " + picture + (why.empty() ? "" : ": " + why);
      return nullptr;
    }
    p = *slot;
  }
  DisplayPtr cur = root->shared_from_this();
  // Overlays the game adds beside its root clip (the house video) are reached from the stage.
  if (p.rfind(STAGE_PREFIX, 0) == 0) {
    p = p.substr(std::string_view(STAGE_PREFIX).size());
    cur = const_cast<platform::Runtime&>(runtime_).stage().shared_from_this();
  }
  // An empty path or "." means the starting point itself, the root or the stage.
  if (p.empty() || p == ".") return cur;
  std::string walked;
  size_t start = 0;
  // For "a.b" the first round takes "a" and the second "b", where no further dot ends the walk.
  // The test is <= so that a trailing dot, as in "a.", gets one more round with an empty name and
  // is reported as missing instead of being ignored.
  while (start <= p.size()) {
    size_t dot = p.find('.', start);
    std::string name = p.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    auto* c = cur->asContainer();
    DisplayPtr next = (c && !name.empty()) ? c->child(name) : nullptr;
    if (!next) {
      why = "no '" + name + "' under " + (walked.empty() ? "the root" : "'" + walked + "'") + " (path " +
            path + ")";
      return nullptr;
    }
    walked += (walked.empty() ? "" : ".") + name;
    cur = next;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return cur;
}

bool Session::pollAll() {
  bool busy = false;
  // The call stands before the ||, so each poller runs even when an earlier one was busy. The
  // other way round, the first busy one would stop the rest from being served.
  for (size_t i = 0; i < pollers_.size(); ++i) busy = pollers_[i]() || busy;
  return busy;
}

// One slice of virtual time: poll, advance, show. When nothing is in flight it returns at once, so
// a script runs as fast as the machine allows. Otherwise it stays until the same amount of real
// time has passed or the work is done.
void Session::step(int64_t us) {
  bool busy = pollAll();
  // Taken before the advance, so the time spent computing and drawing is part of the step: a 33 ms
  // step that took 5 ms to compute waits at most 28 ms more.
  auto started = std::chrono::steady_clock::now();
  runtime_.advance(us);
  show();
  if (busy) {
    // Network work in flight: let real time catch up with the virtual step so replies, time-outs
    // and stalls behave as they would for a player.
    // Polled through the step's time rather than once at its end: a reply that comes early is
    // taken early, and once nothing is in flight the step ends.
    const auto deadline = started + std::chrono::microseconds(us);
    while (pollAll()) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) break;
      // Sleeps a millisecond at most between polls, and less when the deadline is nearer, so
      // waiting does not keep the processor busy.
      std::this_thread::sleep_for(
          std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(1)));
    }
  }
}

// Cut into frame-long steps so that polling and drawing happen along the way and not once at the
// end. At 33333 us a frame, 100 ms makes three such steps and one of 1 us. Zero or less only
// polls.
void Session::advanceMs(int64_t ms) {
  int64_t left = ms * 1000;
  while (left > 0) {
    int64_t us = std::min(left, FRAME_US);
    step(us);
    left -= us;
  }
  // Takes up what the last step set going, before the script's next line looks at the game.
  pollAll();
}

// Counts frames and not time. Unlike step it does not let real time catch up, so a reply from the
// network may need more than frames alone to arrive.
void Session::frames(int n) {
  for (int i = 0; i < n; ++i) {
    pollAll();
    runtime_.advanceFrames(1);
    show();
  }
  pollAll();
}

// Once the screen answers false it is not asked again. The game itself goes on, only without being
// drawn.
void Session::show() {
  if (options_.screen && !screenClosed_ && !options_.screen->show(runtime_)) screenClosed_ = true;
}

// Gives the search for a tap point the screen's own view of where a point arrives, so a chosen
// point still hits after passing through the window. Without a screen points arrive unchanged, and
// the empty function says so.
std::function<platform::Point(platform::Point)> Session::deliverable() const {
  if (!options_.screen) return {};
  SessionScreen* screen = options_.screen;
  return [screen](platform::Point p) { return screen->delivered(p.x, p.y); };
}

// With a screen the pointer takes the way of a player's mouse, through the window's events.
// Without one it goes directly into the runtime's input.
void Session::pointer(SessionScreen::Pointer kind, double x, double y) {
  if (options_.screen) {
    options_.screen->pointer(runtime_, kind, x, y);
    return;
  }
  auto& in = runtime_.input();
  switch (kind) {
    case SessionScreen::Pointer::Down:
      in.pointerDown(x, y);
      break;
    case SessionScreen::Pointer::Move:
      in.pointerMove(x, y);
      break;
    case SessionScreen::Pointer::Up:
      in.pointerUp(x, y);
      break;
  }
}

// Tests before any time passes, so a condition that already holds costs nothing, and again after
// each step. The limit is in virtual time and the last step is shortened to end on it: 50 ms at
// 33333 us a frame is one full step and one of 16667 us.
bool Session::advanceUntil(const std::function<bool()>& done, int64_t limitMs) {
  int64_t end = runtime_.now() + limitMs * 1000;
  if (done()) return true;
  while (runtime_.now() < end) {
    step(std::min(FRAME_US, end - runtime_.now()));
    if (done()) return true;
  }
  return false;
}

// Lists what the game is still doing, or gives an empty text when it is at rest; settle uses it
// both as its test and as its message. Clips in looping are left out.
std::string Session::pendingWork(const std::map<const platform::Clip*, platform::ClipPtr>* looping) const {
  auto* rt = const_cast<platform::Runtime*>(&runtime_);
  std::vector<std::string> parts;
  if (content_) {
    // Content that cannot tell whether input is locked gives no value, and that is not counted as
    // work.
    std::optional<bool> unlocked = content_->inputUnlocked();
    if (unlocked && !*unlocked) parts.push_back("input is locked");
  }
  if (rt->tweens().size() > 0) parts.push_back(std::to_string(rt->tweens().size()) + " tween(s) running");
  if (rt->pendingCount() > 0) parts.push_back("frame scripts queued");
  // A clip playing toward its own frame script holds the game: a panel's buttons are often wired
  // only when its opening animation reaches that frame.
  auto clips = rt->clipsPlayingTowardScripts();
  if (looping)
    std::erase_if(clips, [looping](const platform::ClipPtr& c) { return looping->count(c.get()) > 0; });
  // Names the first clip only and gives the number of the others, to keep the message short.
  if (!clips.empty())
    parts.push_back(clips[0]->path() + " plays toward its frame " +
                    std::to_string(*clips[0]->nextScriptFrame()) + " script" +
                    (clips.size() > 1 ? " (and " + std::to_string(clips.size() - 1) + " more clips)" : ""));
  // Repeating timers (clocks, countdowns) never finish; only one-shot steps are work to wait for.
  int64_t due = rt->timers().nextOneShotDue();
  // INT64_MAX means that no one-shot timer is waiting, and it is tested first. A timer beyond the
  // window is not waited for. Times are in microseconds: one due in 2500 us is told as 2 ms, and
  // an overdue one as 0.
  if (due != INT64_MAX && due <= rt->now() + SETTLE_ONE_SHOT_WINDOW_US)
    parts.push_back("a timer is due in " + std::to_string(std::max<int64_t>(0, (due - rt->now()) / 1000)) +
                    " ms");
  std::string out;
  for (auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

// Lets time pass until no network work is in flight and pendingWork has nothing to name. Reaching
// the limit is a failure that lists what was still going on.
Outcome Session::settle() {
  bool busy = false;
  // A clip that comes round to its start again while still playing is a loop (a hazard's cycle, an
  // idle animation): like a repeating timer it never finishes, so it is not waited for after that.
  std::map<const platform::Clip*, std::pair<platform::ClipPtr, int>> lastFrame;
  // Both maps keep a ClipPtr beside the raw pointer used as key. That holds the clip alive, so a
  // new clip cannot turn up at the same address and be taken for the old one.
  std::map<const platform::Clip*, platform::ClipPtr> looping;
  auto track = [&] {
    for (auto& c : runtime_.clipsPlayingTowardScripts()) {
      if (looping.count(c.get())) continue;
      auto [it, fresh] = lastFrame.try_emplace(c.get(), c, c->currentFrame());
      // Seen on frames 5, 6, 7 and then 2, a clip has gone back while still playing and counts as
      // looping from then on. On first sight there is nothing to compare with, so only its frame
      // is noted.
      if (!fresh && c->currentFrame() < it->second.second) looping.emplace(c.get(), c);
      it->second.second = c->currentFrame();
    }
  };
  // Tracking has to come before the pendingWork test, so that a clip found to be looping is left
  // out in the same round. busy lives outside the lambda because the failure message needs its
  // last value.
  bool done = advanceUntil(
      [&] {
        busy = pollAll();
        track();
        return !busy && pendingWork(&looping).empty();
      },
      SETTLE_LIMIT_MS);
  if (done) return Outcome::success();
  std::string why = pendingWork(&looping);
  if (busy) why += std::string(why.empty() ? "" : ", ") + "network work in flight";
  return Outcome::failure("not settled after " + std::to_string(SETTLE_LIMIT_MS / 1000) + " s: " + why);
}

// The one place that decides where tap, press and the start of a drag touch an object. The input
// must confirm the point, so something covered or out of reach fails with its reason; x and y are
// then left as they were.
Outcome Session::pointAt(const std::string& path, double& x, double& y) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return Outcome::failure(why);
  platform::TapPoint tp = const_cast<platform::Runtime&>(runtime_).input().findTapPoint(*obj, deliverable());
  if (!tp.ok) return Outcome::failure("cannot reach " + path + ": " + tp.reason);
  x = tp.x;
  y = tp.y;
  return Outcome::success();
}

// The point is found once, before the pointer goes down, because pressing may already change what
// is shown. No virtual time passes between down and up. The poll afterwards picks up network work
// the tap has started.
Outcome Session::tap(const std::string& path) {
  double x = 0, y = 0;
  if (Outcome o = pointAt(path, x, y); !o) return o;
  pointer(SessionScreen::Pointer::Down, x, y);
  pointer(SessionScreen::Pointer::Up, x, y);
  pollAll();
  return Outcome::success();
}

// Leaves the pointer down. The script can let time pass and then end the press with release, on
// the same object or another one.
Outcome Session::press(const std::string& path) {
  double x = 0, y = 0;
  if (Outcome o = pointAt(path, x, y); !o) return o;
  pointer(SessionScreen::Pointer::Down, x, y);
  return Outcome::success();
}

Outcome Session::release(const std::string& path) {
  double x = 0, y = 0;
  if (Outcome o = dropPointOf(path, x, y); !o) return o;
  // The move comes before the up, so whatever follows the pointer is already at the target when it
  // is let go.
  pointer(SessionScreen::Pointer::Move, x, y);
  pointer(SessionScreen::Pointer::Up, x, y);
  return Outcome::success();
}

// More lenient than pointAt: a target that cannot be tapped is still good to drop on, provided it
// is on the stage and visible. A tappable point is preferred when there is one.
Outcome Session::dropPointOf(const std::string& path, double& x, double& y) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return Outcome::failure(why);
  if (!obj->onStage()) return Outcome::failure(path + " is not on the stage");
  std::string hiddenAt;
  if (!shownOnStage(*obj, hiddenAt)) return Outcome::failure(path + " is hidden: " + hiddenAt);
  platform::TapPoint tp = const_cast<platform::Runtime&>(runtime_).input().findTapPoint(*obj, deliverable());
  if (tp.ok) {
    x = tp.x;
    y = tp.y;
    return Outcome::success();
  }
  // A drop target is often covered by what is being dragged, or takes no input itself; the
  // middle of its box is where a player lets go.
  platform::Rect b = obj->bounds();
  // A box at x 100 with a width of 40 gives 120.
  x = b.x + b.w / 2;
  y = b.y + b.h / 2;
  return Outcome::success();
}

// Both ends are worked out before the pointer goes down, so a wrong path fails without leaving a
// press behind. A target that moves during the drag is not followed.
Outcome Session::drag(const std::string& path, const std::string& toPath) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (Outcome o = pointAt(path, x0, y0); !o) return o;
  if (Outcome o = dropPointOf(toPath, x1, y1); !o) return o;
  pointer(SessionScreen::Pointer::Down, x0, y0);
  // A frame after the press and after each move lets the game react as it would to a slow hand.
  frames(1);
  for (int i = 1; i <= DRAG_STEPS; ++i) {
    // The last round has t = 1, so the pointer reaches the target before it is released there.
    // Halfway from 100 to 200 it stands at 150.
    double t = double(i) / DRAG_STEPS;
    pointer(SessionScreen::Pointer::Move, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    frames(1);
  }
  pointer(SessionScreen::Pointer::Up, x1, y1);
  pollAll();
  return Outcome::success();
}

// Drags the thumb so that its middle lies at the given share of its way, 0 at the start and 1 at
// the end. The content may name its scroll bar; otherwise the first one found under the root is
// used.
Outcome Session::scroll(double fraction) {
  // The finite test also keeps out NaN, which would slip through the two comparisons.
  if (!std::isfinite(fraction) || fraction < 0 || fraction > 1)
    return Outcome::failure("scroll fraction must lie between 0 and 1");
  std::string barPath = content_ ? content_->scrollBarPath() : "";
  DisplayPtr bar;
  std::string why;
  if (!barPath.empty()) {
    bar = find(barPath, why);
    if (!bar) return Outcome::failure("scroll bar: " + why);
  } else {
    DisplayObject* root = content_ ? content_->root() : nullptr;
    // Depth first, back to front: the first `scrollBar` a reader of the package would find.
    std::function<DisplayPtr(DisplayObject&)> search = [&](DisplayObject& o) -> DisplayPtr {
      if (auto* c = o.asContainer()) {
        // A child is tested before its own children are searched, and before its later siblings.
        for (const DisplayPtr& ch : c->children()) {
          if (ch->name() == "scrollBar") return ch;
          if (DisplayPtr hit = search(*ch)) return hit;
        }
      }
      return nullptr;
    };
    if (root) bar = search(*root);
    if (!bar) return Outcome::failure("no object named scrollBar is shown");
    barPath = bar->path();
  }
  // The thumb is the bar's child named `thumb` when it has one; the track is the bar's box along
  // its longer side.
  DisplayPtr thumb = bar;
  if (auto* c = bar->asContainer())
    if (DisplayPtr t = c->child("thumb")) thumb = t;
  platform::TapPoint tp = runtime_.input().findTapPoint(*thumb, deliverable());
  if (!tp.ok) return Outcome::failure("cannot reach the scroll bar " + thumb->path() + ": " + tp.reason);
  platform::Rect track = bar->bounds();
  platform::Rect tb = thumb->bounds();
  double x1 = tp.x, y1 = tp.y;
  if (track.w >= track.h) {
    double span = std::max(0.0, track.w - tb.w);
    // The thumb's middle can travel the track's width less its own. With a track at 100 of width
    // 300 and a thumb of 40, span is 260, and fraction 0.5 puts the middle at 100 + 20 + 130 =
    // 250. The last term keeps the grip: a thumb held 5 right of its middle needs the pointer at
    // 255. A thumb longer than the track gives a span of 0.
    x1 = track.x + tb.w / 2 + span * fraction + (tp.x - (tb.x + tb.w / 2));
  } else {
    double span = std::max(0.0, track.h - tb.h);
    y1 = track.y + tb.h / 2 + span * fraction + (tp.y - (tb.y + tb.h / 2));
  }
  pointer(SessionScreen::Pointer::Down, tp.x, tp.y);
  frames(1);
  for (int i = 1; i <= DRAG_STEPS; ++i) {
    double t = double(i) / DRAG_STEPS;
    pointer(SessionScreen::Pointer::Move, tp.x + (x1 - tp.x) * t, tp.y + (y1 - tp.y) * t);
    frames(1);
  }
  pointer(SessionScreen::Pointer::Up, x1, y1);
  return Outcome::success();
}

// The key goes to the runtime's input first and then to the environment. deactivate and activate
// below tell the same two in the same order.
void Session::back() {
  runtime_.input().backKey();
  environment_->backKey();
}

void Session::deactivate() {
  runtime_.input().deactivate();
  environment_->deactivate();
}

void Session::activate() {
  runtime_.input().activate();
  environment_->activate();
}

// Compares the label the clip is on now, and on a mismatch gives the frame too, which helps when
// the label is empty or spans many frames.
Outcome Session::expectLabel(const std::string& path, const std::string& label) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return Outcome::failure(why);
  const platform::Clip* clip = obj->asClip();
  if (!clip) return Outcome::failure(path + " is not a clip");
  if (clip->currentLabel() == label) return Outcome::success();
  return Outcome::failure(path + " is on label '" + clip->currentLabel() + "' (frame " +
                          std::to_string(clip->currentFrame()) + "), expected '" + label + "'");
}

Outcome Session::expectFrame(const std::string& path, int frame) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return Outcome::failure(why);
  const platform::Clip* clip = obj->asClip();
  if (!clip) return Outcome::failure(path + " is not a clip");
  if (clip->currentFrame() == frame) return Outcome::success();
  return Outcome::failure(path + " is on frame " + std::to_string(clip->currentFrame()) + ", expected " +
                          std::to_string(frame));
}

// Works out both ends as frame numbers, each given as a number or a label. isClip becomes true as
// soon as the object proves to be a clip, so a caller can tell a wrong path from a wrong end.
Outcome Session::frameRange(const std::string& path, const std::string& from, const std::string& to, int& a,
                            int& b, bool& isClip) const {
  isClip = false;
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return Outcome::failure(why);
  const platform::Clip* clip = obj->asClip();
  if (!clip) return Outcome::failure(path + " is not a clip");
  isClip = true;
  auto frameOf = [&](const std::string& end, int& out) -> Outcome {
    int64_t n = 0;
    auto [p, ec] = std::from_chars(end.data(), end.data() + end.size(), n);
    // A number is tried first, so a label made only of digits cannot be reached. A negative number
    // falls through to the label search.
    if (ec == std::errc() && p == end.data() + end.size() && n >= 0) {
      // Numbers too large for an int are cut to the largest one, which makes a huge upper end mean
      // "to the last frame".
      out = int(std::min<int64_t>(n, INT32_MAX));
      return Outcome::success();
    }
    if (auto f = clip->frameOf(end)) {
      out = *f;
      return Outcome::success();
    }
    return Outcome::failure("'" + end + "' is neither a frame number nor a label of " + path);
  };
  if (Outcome o = frameOf(from, a); !o) return o;
  if (Outcome o = frameOf(to, b); !o) return o;
  // Equal ends are fine and mean a single frame.
  if (a > b) return Outcome::failure("frame range " + from + ".." + to + " runs backwards");
  return Outcome::success();
}

Outcome Session::expectFrameBetween(const std::string& path, const std::string& from,
                                    const std::string& to) const {
  int a = 0, b = 0;
  bool isClip = false;
  if (Outcome o = frameRange(path, from, to, a, b, isClip); !o) return o;
  std::string why;
  // frameRange has just found this path and seen that it is a clip, and nothing has run in
  // between, so the result is used without a test.
  const int f = find(path, why)->asClip()->currentFrame();
  if (f >= a && f <= b) return Outcome::success();
  return Outcome::failure(path + " is on frame " + std::to_string(f) + ", expected " + from + ".." + to +
                          " (frames " + std::to_string(a) + " to " + std::to_string(b) + ")");
}

Outcome Session::expectVisible(const std::string& path, bool visible) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  // What does not exist is not shown; asking for it to be shown names what is missing.
  if (!obj) return visible ? Outcome::failure(why) : Outcome::success();
  std::string hiddenAt;
  // Both parts are needed: visible flags up the chain, and really being attached to the stage.
  bool shown = shownOnStage(*obj, hiddenAt) && obj->onStage();
  if (shown == visible) return Outcome::success();
  if (visible)
    return Outcome::failure(path + " is not shown (" +
                            (hiddenAt.empty() ? "not on the stage" : "hidden: " + hiddenAt) + ")");
  return Outcome::failure(path + " is shown");
}

// Blinking means that the object carries the blinking property and is also shown. A hidden object
// with the property, or a missing one, therefore satisfies "not blinking".
Outcome Session::expectBlinking(const std::string& path, bool blinking) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return blinking ? Outcome::failure(why) : Outcome::success();
  std::string hiddenAt;
  const bool is =
      obj->hasProp(DisplayObject::BLINKING_PROP) && shownOnStage(*obj, hiddenAt) && obj->onStage();
  if (is == blinking) return Outcome::success();
  return Outcome::failure(path + (blinking ? " is not blinking" : " is blinking"));
}

// Stricter than expectVisible: the input judges whether the object can really be seen, and its
// reason goes into the message. A missing object counts as not seen.
Outcome Session::expectSeen(const std::string& path, bool seen) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return seen ? Outcome::failure(why) : Outcome::success();
  platform::SeenCheck c = const_cast<platform::Runtime&>(runtime_).input().findSeen(*obj);
  if (c.seen == seen) return Outcome::success();
  if (seen) return Outcome::failure(path + " is not seen (" + c.reason + ")");
  return Outcome::failure(path + " is seen");
}

// Looks for pairs of siblings NAME and art_NAME that are both hidden and lists all of them. A
// hidden "door" beside a visible "art_door" is in order; with "art_door" hidden too, it is
// reported. With nothing shown there is nothing to lose, so the check passes.
Outcome Session::expectPaintingsKept() const {
  const DisplayObject* root = content_ ? content_->root() : nullptr;
  if (!root) return Outcome::success();
  std::string lost;
  std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& obj) {
    const platform::Container* box = obj.asContainer();
    // Below a hidden container nothing is shown anyway, so its children are not looked at.
    if (!box || !obj.visible()) return;
    std::map<std::string, const DisplayObject*> byName;
    // emplace keeps the first child when several share a name.
    for (const auto& c : box->children()) byName.emplace(c->name(), c.get());
    for (const auto& c : box->children()) {
      if (c->visible() || c->name().empty()) continue;
      auto art = byName.find("art_" + c->name());
      if (art != byName.end() && !art->second->visible()) lost += (lost.empty() ? "" : ", ") + c->path();
    }
    for (const auto& c : box->children()) walk(*c);
  };
  std::string hiddenAt;
  if (shownOnStage(*root, hiddenAt)) walk(*root);
  if (lost.empty()) return Outcome::success();
  return Outcome::failure("hidden with their paintings: " + lost);
}

// Asks the same question as pointAt, so a passing check means that tap would find its point at
// this moment.
Outcome Session::expectTappable(const std::string& path, bool tappable) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return tappable ? Outcome::failure(why) : Outcome::success();
  platform::TapPoint tp = const_cast<platform::Runtime&>(runtime_).input().findTapPoint(*obj, deliverable());
  if (tp.ok == tappable) return Outcome::success();
  if (tappable) return Outcome::failure("cannot reach " + path + ": " + tp.reason);
  return Outcome::failure(path + " takes a tap");
}

// An unknown answer, as when the content cannot tell, fails whether or not the item is expected.
// Otherwise the script would pass without having learned anything.
Outcome Session::expectItem(const std::string& picture, bool present) const {
  std::string why;
  std::optional<bool> held = content_ ? content_->holdsItem(picture, why) : std::nullopt;
  if (!held) return Outcome::failure(content_ ? why : "nothing is shown");
  if (*held == present) return Outcome::success();
  if (present) {
    // The same words as a path to the item that is not there.
    find("item:" + picture, why);
    return Outcome::failure(why);
  }
  // The slot only adds to the message; without one the item is reported all the same.
  std::optional<std::string> slot = content_->itemSlotPath(picture, why);
  return Outcome::failure("item " + picture + " is in the inventory strip" +
                          (slot ? " (" + *slot + ")" : ""));
}

Outcome Session::expectStripCount(int count) const {
  std::string why;
  // No number means that the strip could not be counted, which is a failure and not a count of 0.
  std::optional<int> n = content_ ? content_->stripItemCount(why) : std::nullopt;
  if (!n) return Outcome::failure(content_ ? why : "nothing is shown");
  if (*n == count) return Outcome::success();
  return Outcome::failure("the inventory strip holds " + std::to_string(*n) + " item(s), expected " +
                          std::to_string(count));
}

// Compares exactly, spaces and case included. A text field gives its own text and a clip the text
// of its current frame; anything else is an error and not an empty text.
Outcome Session::expectText(const std::string& path, const std::string& text) const {
  std::string why;
  DisplayPtr obj = find(path, why);
  if (!obj) return Outcome::failure(why);
  std::string actual;
  if (auto* tf = dynamic_cast<const platform::TextField*>(obj.get())) {
    actual = tf->text();
  } else if (const platform::Clip* clip = obj->asClip()) {
    actual = clip->frameText();
  } else {
    return Outcome::failure(path + " shows no text");
  }
  if (actual == text) return Outcome::success();
  return Outcome::failure(path + " shows \"" + actual + "\", expected \"" + text + "\"");
}

Outcome Session::savePath(const std::string& file, fs::path& out) const {
  fs::path rel(file);
  // Any ".." is refused, even inside a name such as "a..b". A path into a subfolder, such as
  // "sub/game", is accepted.
  if (rel.is_absolute() || file.empty() || file.find("..") != std::string::npos)
    return Outcome::failure("save file must be a plain name inside the storage folder: " + file);
  out = fs::path(dataDir_) / rel;
  return Outcome::success();
}

Outcome Session::expectSaveMissing(const std::string& file) const {
  fs::path p;
  if (Outcome o = savePath(file, p); !o) return o;
  std::error_code ec;
  // A folder that could not be examined sets ec and fails the check, so an error does not pass for
  // a missing file.
  if (!fs::exists(p, ec) && !ec) return Outcome::success();
  return Outcome::failure(file + " is in the storage folder, expected no such file");
}

// Keeps three cases apart: a missing or undecodable file fails, an empty one succeeds with bytes
// false and out untouched, and otherwise out holds the decoded record. Callers decide what an
// empty file means to them.
Outcome Session::readSave(const std::string& file, platform::amf::Value& out, bool& bytes) const {
  fs::path p;
  if (Outcome o = savePath(file, p); !o) return o;
  std::ifstream in(p, std::ios::binary);
  if (!in) return Outcome::failure("no save file " + file + " in the storage folder");
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bytes = !data.empty();
  if (!bytes) return Outcome::success();
  platform::amf::DecodeResult r = platform::amf::decode(data);
  if (!r.ok()) return Outcome::failure("save file " + file + " cannot be read: " + r.error);
  out = r.value;
  return Outcome::success();
}

// Follows a dotted key through nested objects. A missing part is a success with found false, so
// callers can expect it. Stepping into a value that is not an object is a failure: for "a.b" with
// a being 5, the message says that a is not an object.
Outcome Session::lookUp(const std::string& file, const platform::amf::Value& root, const std::string& key,
                        platform::amf::Value& out, bool& found) const {
  platform::amf::Value cur = root;
  std::string walked;
  size_t start = 0;
  found = false;
  while (true) {
    size_t dot = key.find('.', start);
    std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    platform::amf::ObjectPtr obj = cur.object();
    if (!obj)
      return Outcome::failure(file + ": " + (walked.empty() ? "the file" : walked) + " is not an object");
    if (!obj->has(part)) return Outcome::success();
    cur = obj->get(part);
    walked += (walked.empty() ? "" : ".") + part;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  out = cur;
  found = true;
  return Outcome::success();
}

Outcome Session::expectSave(const std::string& file, const std::string& key, const std::string& value) const {
  platform::amf::Value root, cur;
  bool bytes = false, found = false;
  if (Outcome o = readSave(file, root, bytes); !o) return o;
  if (Outcome o = lookUp(file, root, key, cur, found); !o) return o;
  if (!found) return Outcome::failure(file + ": no key " + key);
  // Compared as text, because a script's line has only text to offer; describeValue sets the form.
  std::string actual = describeValue(cur);
  if (actual == value) return Outcome::success();
  return Outcome::failure(file + ": " + key + " is " + actual + ", expected " + value);
}

// An empty file has no keys and passes. A missing file still fails, and so does a path that runs
// into a value which is not an object, so a mistyped file name does not go unnoticed.
Outcome Session::expectSaveAbsent(const std::string& file, const std::string& key) const {
  platform::amf::Value root, cur;
  bool bytes = false, found = false;
  if (Outcome o = readSave(file, root, bytes); !o) return o;
  if (!bytes) return Outcome::success();
  if (Outcome o = lookUp(file, root, key, cur, found); !o) return o;
  if (!found) return Outcome::success();
  return Outcome::failure(file + ": " + key + " is " + describeValue(cur) + ", expected no such key");
}

// A file of zero bytes and an object without keys both count as empty. When keys are left, the
// message lists them.
Outcome Session::expectSaveEmpty(const std::string& file) const {
  platform::amf::Value root;
  bool bytes = false;
  if (Outcome o = readSave(file, root, bytes); !o) return o;
  if (!bytes) return Outcome::success();
  platform::amf::ObjectPtr obj = root.object();
  if (!obj) return Outcome::failure(file + ": the file is not an object");
  if (obj->size() == 0) return Outcome::success();
  std::string keys;
  for (const auto& k : obj->keys()) keys += (keys.empty() ? "" : ", ") + k;
  return Outcome::failure(file + " holds " + std::to_string(obj->size()) + " key(s), expected none: " + keys);
}

Outcome Session::screenshot(const std::string& file) {
  if (!content_ || !content_->root()) return Outcome::failure("nothing is shown");
  fs::path p(file);
  // A relative name goes under the output folder when one is set, otherwise under the working
  // directory. An absolute one is used as it is.
  if (p.is_relative() && !outputDir_.empty()) p = fs::path(outputDir_) / p;
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  // In a window the picture is what the window shows, not a second drawing of the stage.
  if (options_.screen) {
    if (!options_.screen->capture(runtime_, p.string()))
      return Outcome::failure("cannot write what the window shows to " + p.string());
    return Outcome::success();
  }
  // Made at the first screenshot and kept for later ones, so a headless run that takes none does
  // not need anything to draw with. One that failed to start is kept too and gives the same answer
  // each time.
  if (!offscreen_) offscreen_ = std::make_unique<platform::OffscreenStage>();
  if (!offscreen_->ok()) return Outcome::failure("cannot draw without a display here (see the log)");
  offscreen_->renderer().setCaptions(options_.showNames);
  if (!offscreen_->screenshot(runtime_.stage(), p.string()))
    return Outcome::failure("cannot write " + p.string());
  return Outcome::success();
}

}  // namespace app
