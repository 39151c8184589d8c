#include "engine/views/views.h"

#include <algorithm>

#include "engine/agamecontainer.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* PUZZLE_KEY = "engine.puzzle";

void moveTo(platform::Clip& clip, const At& at) {
  if (!at.label.empty()) {
    clip.goTo(at.label);
  } else if (at.frame > 0) {
    clip.goTo(at.frame);
  }
}
}  // namespace

Views::Views(Agamecontainer& level)
    : strip(level), pickUps(level), drops(level, *this), nav(level, *this), level_(level) {
  strip.onPress = [this](int k) { drops.downFun(k); };
  level_.onStopPlay([this] { stopPlay(); });
}

bool Views::holds(const std::string& cond) const {
  if (cond.empty()) return true;
  if (cond[0] == '!') return !level_.sharedobj.flag(std::string_view(cond).substr(1));
  return level_.sharedobj.flag(cond);
}

const ExamineItem* Views::examineFor(int item) const {
  for (const auto& ex : examine)
    if (ex.item == item) return &ex;
  return nullptr;
}

void Views::applyReconsume() {
  for (const auto& r : reconsume)
    if (holds(r.when) && strip.slotWithItem(r.item)) strip.visiblefalse(r.item);
}

void Views::addRows(std::vector<ViewRow> rows) {
  for (auto& row : rows) {
    const std::string label = row.label;
    const ViewKind kind = row.kind;
    rows_[label] = std::move(row);
    level_.addLabel(label, kind, [this, label] {
      auto it = rows_.find(label);
      if (it != rows_.end()) enterRow(it->second);
    });
  }
}

void Views::startPlay() {
  strip.ScrollbarContentExampleView();
  strip.hideinventary();
  drops.armStage();
  nav.attach();
  applyReconsume();
}

void Views::stopPlay() {
  endViewScope();
  for (int k = 1; k <= strip.slotCount(); ++k)
    if (auto s = strip.slot(k)) s->off("press", "engine.strip");
  drops.disarmStage();
  nav.detach();
}

uint64_t Views::whileShown(int everyMs, std::function<void()> fn) {
  auto id = level_.runtime().interval(level_.owner(), everyMs, std::move(fn));
  viewTimers_.push_back(id);
  return id;
}

uint64_t Views::eachFrameWhileShown(std::function<void()> fn) {
  auto id = level_.runtime().onEnterFrame(level_.owner(), std::move(fn));
  viewFrames_.push_back(id);
  return id;
}

void Views::endEachFrame(uint64_t id) {
  auto it = std::find(viewFrames_.begin(), viewFrames_.end(), id);
  if (it == viewFrames_.end()) return;
  viewFrames_.erase(it);
  level_.runtime().removeEnterFrame(id);
}

void Views::endViewScope() {
  for (auto id : viewTimers_) level_.runtime().clear(id);
  viewTimers_.clear();
  for (auto id : viewFrames_) level_.runtime().removeEnterFrame(id);
  viewFrames_.clear();
}

void Views::arrival(const std::string& label) {
  endViewScope();
  nav.arrival(label);
  if (!rows_.count(label)) {
    bindPuzzles(label);
    drops.showFilledSockets(label);
  }
}

void Views::enterRow(const ViewRow& row) {
  auto& tl = level_.timeline();
  const std::string label = row.label;
  for (const auto& r : row.relays) {
    if (holds(r.when) && tl.hasLabel(r.to)) {
      tl.goTo(r.to);
      return;
    }
  }
  if (!row.back.empty()) level_.backFrame = row.back;
  auto find = [&tl](const std::string& path) { return tl.findQuiet(path); };
  for (const auto& t : row.hideWhen)
    if (auto o = find(t.path)) o->setVisible(!holds(t.when));
  for (const auto& t : row.showWhen)
    if (auto o = find(t.path)) o->setVisible(holds(t.when));
  for (const auto& f : row.frames) {
    auto o = find(f.path);
    if (auto* c = o ? o->asClip() : nullptr) moveTo(*c, holds(f.when) ? f.ifSet : f.otherwise);
  }
  for (const auto& h : row.hints)
    if (auto o = find(h.path)) o->setVisible(holds(h.when));
  for (const auto& p : row.pickUps) {
    auto o = find(p.path);
    if (!o) continue;
    if (!p.flag.empty() && level_.sharedobj.flag(p.flag)) {
      o->setVisible(false);
    } else if (holds(p.when)) {
      pickUps.arm(o, p.item, p.flag);
    }
  }
  if (!row.lockClip.empty()) {
    if (auto o = find(row.lockClip)) {
      const bool locked = holds(row.lockWhen);
      o->setInputEnabled(!locked);
      if (auto* box = o->asContainer()) box->setChildrenInput(!locked);
    }
  }
  for (const auto& c : row.checks)
    if (c.fn) whileShown(c.everyMs, c.fn);
  bindPuzzles(label);
  drops.showFilledSockets(label);
  if (row.handler && tl.currentLabel() == label) row.handler();
}

void Views::bindPuzzles(const std::string& label) {
  auto& tl = level_.timeline();
  for (size_t i = 0; i < puzzles.size(); ++i) {
    const ViewPuzzle& p = puzzles[i];
    const std::string path = pathOn(label, p.closeUp, p.path, p.copies);
    if (path.empty()) continue;
    auto clip = std::dynamic_pointer_cast<platform::Clip>(tl.findQuiet(path));
    if (!clip) {
      platform::log::warn("engine: puzzle clip '" + path + "' is missing on " + label);
      continue;
    }
    // Looked up when the script fires: the table may have grown since.
    auto rowAt = [this, i]() -> const ViewPuzzle* { return i < puzzles.size() ? &puzzles[i] : nullptr; };
    const int last = clip->totalFrames();
    if (last > 1) {
      clip->bindFrame(last, PUZZLE_KEY, [this, rowAt](platform::Clip& c) {
        const ViewPuzzle* row = rowAt();
        if (!row) return;
        c.stop();
        const bool onCloseUp = level_.timeline().currentLabel() == row->closeUp;
        if (onCloseUp && row->releaseOnEnd) level_.enabletrue();
        if (row->onEnd) row->onEnd(c, onCloseUp);
      });
    }
    clip->bindAndRun(1, PUZZLE_KEY, [this, rowAt, last](platform::Clip& c) {
      const ViewPuzzle* row = rowAt();
      if (!row) return;
      if (!row->solvedFlag.empty() && level_.sharedobj.flag(row->solvedFlag) && last > 1) {
        c.goTo(last);
        return;
      }
      c.stop();
      if (row->onStart) row->onStart(c, level_.timeline().currentLabel() == row->closeUp);
    });
  }
}

}  // namespace engine
