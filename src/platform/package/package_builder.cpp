/*
 * Builds a package definition through chained calls. PackageBuilder creates one SymbolBuilder for
 * each symbol name, and that adds placements and returns a PlacementBuilder to adjust the newest
 * one. Edits are written straight into the definition being built. What depends on later calls
 * waits for buildDef(): the default root symbol and the frame span of placements that were given
 * none. `spanAll_` marks those placements and must stay in step with the symbol's placement list,
 * index by index.
 */
#include "platform/package/package_builder.h"

#include <algorithm>

#include "platform/package/package_layout.h"

namespace platform {

// Looked up by index on each call, since adding placements can move the stored ones. An earlier
// PlacementBuilder thus still reaches its own placement.
PlacementDef& PlacementBuilder::def() {
  return sym_->def().placements[index_];
}

PlacementBuilder& PlacementBuilder::at(double x, double y) {
  def().x = x;
  def().y = y;
  return *this;
}

PlacementBuilder& PlacementBuilder::span(int first, int last) {
  def().firstFrame = first;
  def().lastFrame = last;
  // An explicit span must survive buildDef(), which overwrites the frames of placements still
  // marked here.
  sym_->spanAll_[index_] = false;
  return *this;
}

// Labels must already be on the symbol; an unknown one gives frame 0, which the linter reports.
PlacementBuilder& PlacementBuilder::span(const std::string& firstLabel, const std::string& lastLabel) {
  auto& labels = sym_->def().labels;
  auto frameOf = [&](const std::string& l) {
    auto it = labels.find(l);
    return it == labels.end() ? 0 : it->second;
  };
  // Labels become numbers now, so moving a label afterwards does not move this span.
  return span(frameOf(firstLabel), frameOf(lastLabel));
}

PlacementBuilder& PlacementBuilder::scale(double sx, double sy) {
  def().scaleX = sx;
  def().scaleY = sy;
  return *this;
}

PlacementBuilder& PlacementBuilder::rotation(double degrees) {
  def().rotation = degrees;
  return *this;
}

PlacementBuilder& PlacementBuilder::alpha(double a) {
  def().alpha = a;
  return *this;
}

PlacementBuilder& PlacementBuilder::hidden() {
  def().visible = false;
  return *this;
}

PlacementBuilder& PlacementBuilder::noInput() {
  def().inputEnabled = false;
  return *this;
}

PlacementBuilder& PlacementBuilder::noChildInput() {
  def().childrenInput = false;
  return *this;
}

PlacementBuilder& PlacementBuilder::hand() {
  def().handCursor = true;
  return *this;
}

PlacementBuilder& PlacementBuilder::startAt(int frame, bool stopped) {
  def().startFrame = frame;
  def().startStopped = stopped;
  return *this;
}

// Keeps keyframes sorted by frame whatever the call order: adding 5 to 1 and 10 gives 1, 5, 10. A
// second keyframe at 5 goes after the first.
PlacementBuilder& PlacementBuilder::key(const KeyframeDef& k) {
  auto& keys = def().keyframes;
  keys.insert(std::upper_bound(keys.begin(), keys.end(), k,
                               [](const KeyframeDef& a, const KeyframeDef& b) { return a.frame < b.frame; }),
              k);
  return *this;
}

PlacementBuilder& PlacementBuilder::glow(const GlowDef& g) {
  def().glows.push_back(g);
  return *this;
}

PlacementBuilder& PlacementBuilder::size(double w, double h) {
  PlacementDef& p = def();
  if (p.kind == PlacementDef::Kind::Text) {
    p.text.w = w;
    p.text.h = h;
  } else {
    p.shape.w = w;
    p.shape.h = h;
    // A button has a face and a caption, which must be resized together.
    if (p.kind == PlacementDef::Kind::Button) {
      p.text.w = w;
      p.text.h = h;
    }
  }
  return *this;
}

// This and the next three methods add to the same symbol, so a chain can go on from one placement
// to the next. The new placement is a sibling of this one, not its child.
PlacementBuilder PlacementBuilder::place(const std::string& name, const std::string& symbol) {
  return sym_->place(name, symbol);
}
PlacementBuilder PlacementBuilder::button(const std::string& name, const std::string& label) {
  return sym_->button(name, label);
}
PlacementBuilder PlacementBuilder::text(const std::string& name, const std::string& initial) {
  return sym_->text(name, initial);
}
PlacementBuilder PlacementBuilder::shape(const std::string& name, const ShapeDef& s) {
  return sym_->shape(name, s);
}
SymbolBuilder& PlacementBuilder::symbolBuilder() {
  return *sym_;
}

// Sets the count outright, whereas label() only raises it.
SymbolBuilder& SymbolBuilder::frames(int n) {
  def_->totalFrames = n;
  return *this;
}

SymbolBuilder& SymbolBuilder::label(const std::string& label, int frame) {
  def_->labels[label] = frame;
  // A label past the end extends the symbol: with 10 frames, a label at 12 makes 12. One at 3
  // leaves the 10.
  def_->totalFrames = std::max(def_->totalFrames, frame);
  return *this;
}

SymbolBuilder& SymbolBuilder::labels(std::initializer_list<std::string> inOrder) {
  // Frames count from 1, so three labels land on frames 1, 2 and 3.
  int f = 1;
  for (auto& l : inOrder) label(l, f++);
  return *this;
}

SymbolBuilder& SymbolBuilder::autoplay(bool on) {
  def_->autoplay = on;
  return *this;
}

SymbolBuilder& SymbolBuilder::className(const std::string& c) {
  def_->className = c;
  return *this;
}

SymbolBuilder& SymbolBuilder::tag(const std::string& t) {
  // A tag is stored once however often it is added, so languages() can be combined with an
  // explicit tag().
  if (std::find(def_->tags.begin(), def_->tags.end(), t) == def_->tags.end()) def_->tags.push_back(t);
  return *this;
}

SymbolBuilder& SymbolBuilder::art(const ShapeDef& s) {
  def_->art = s;
  return *this;
}

SymbolBuilder& SymbolBuilder::frameText(SymbolDef::FrameText t) {
  def_->frameText = t;
  return *this;
}

// Gives each language key its own frame, the first key on frame 1. The order of LANGUAGE_KEYS
// therefore decides the frame numbers.
SymbolBuilder& SymbolBuilder::languages() {
  for (size_t i = 0; i < LANGUAGE_KEYS.size(); ++i) label(LANGUAGE_KEYS[i], static_cast<int>(i) + 1);
  def_->frameText = SymbolDef::FrameText::Label;
  return tag(TRANSLATED_TAG);
}

SymbolBuilder& SymbolBuilder::sound(int frame, const std::string& sound, bool stream, int loops) {
  def_->sounds.push_back({frame, sound, stream, loops});
  return *this;
}

// The common path of all placement kinds. Each gets the next grid position as a default, and that
// position stays used up even if at() moves the placement later.
PlacementBuilder SymbolBuilder::add(PlacementDef p) {
  auto [x, y] = gridPosition(autoIndex_++);
  p.x = x;
  p.y = y;
  def_->placements.push_back(std::move(p));
  // Marked as spanning the whole symbol until span() says otherwise. The push must accompany the
  // one above, because both lists share an index.
  spanAll_.push_back(true);
  return PlacementBuilder(*this, def_->placements.size() - 1);
}

PlacementBuilder SymbolBuilder::place(const std::string& name, const std::string& symbol) {
  PlacementDef p;
  p.kind = PlacementDef::Kind::Symbol;
  p.name = name;
  p.symbol = symbol;
  return add(std::move(p));
}

PlacementBuilder SymbolBuilder::button(const std::string& name, const std::string& label) {
  PlacementDef p;
  p.kind = PlacementDef::Kind::Button;
  p.name = name;
  p.shape = defaultButtonFace();
  // The caption is derived from the face, so the face must be set first.
  p.text = defaultButtonCaption(p.shape);
  p.text.text = label;
  return add(std::move(p));
}

PlacementBuilder SymbolBuilder::text(const std::string& name, const std::string& initial) {
  PlacementDef p;
  p.kind = PlacementDef::Kind::Text;
  p.name = name;
  p.text.text = initial;
  return add(std::move(p));
}

PlacementBuilder SymbolBuilder::shape(const std::string& name, const ShapeDef& s) {
  PlacementDef p;
  p.kind = PlacementDef::Kind::Shape;
  p.name = name;
  p.shape = s;
  return add(std::move(p));
}

PackageBuilder::PackageBuilder(std::string name) {
  def_.name = std::move(name);
}

PackageBuilder& PackageBuilder::attr(const std::string& key, const std::string& value) {
  def_.attributes[key] = value;
  return *this;
}

PackageBuilder& PackageBuilder::root(const std::string& symbol) {
  def_.rootSymbol = symbol;
  return *this;
}

PackageBuilder& PackageBuilder::sound(const std::string& name, double toneHz, int ms, SoundDef::Wave wave,
                                      double volume) {
  SoundDef s;
  s.name = name;
  s.toneHz = toneHz;
  s.ms = ms;
  s.wave = wave;
  s.volume = volume;
  def_.sounds[name] = s;
  return *this;
}

// Asking again for a known name returns the same builder, so a symbol can be continued later. Only
// the first request changes `lastSymbol_`.
SymbolBuilder& PackageBuilder::symbol(const std::string& name) {
  auto it = symbols_.find(name);
  if (it != symbols_.end()) return *it->second;
  SymbolDef& d = def_.symbols[name];
  d.name = name;
  lastSymbol_ = name;
  // The builder is held by pointer, so references to it stay valid as more symbols are added.
  return *symbols_.emplace(name, std::unique_ptr<SymbolBuilder>(new SymbolBuilder(*this, d))).first->second;
}

PackageDef PackageBuilder::buildDef() const {
  // Works on a copy, so the builder can be extended and built again, with spans worked out afresh.
  PackageDef out = def_;
  // Without an explicit root, the symbol created last is taken, which suits packages that define
  // parts before the whole.
  if (out.rootSymbol.empty()) out.rootSymbol = lastSymbol_;
  // Open spans are filled in only now because frames may be added after a placement. One placed
  // while the symbol had 1 frame gets 1 to 20 if a label at 20 follows.
  for (auto& [name, sb] : symbols_) {
    SymbolDef& d = out.symbols.at(name);
    for (size_t i = 0; i < d.placements.size(); ++i)
      if (sb->spanAll_[i]) {
        d.placements[i].firstFrame = 1;
        d.placements[i].lastFrame = d.totalFrames;
      }
  }
  return out;
}

}  // namespace platform
