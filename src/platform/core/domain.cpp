/*
 * Builds live clips out of a package's definitions. instantiate makes the top clip, initClip walks
 * the placements that cover its frame, and buildPlacement makes the object for one of them and
 * calls initClip again for a placed symbol, so the tree grows depth first. Behaviours, frame
 * sounds and frame scripts follow once a clip's placements are built. Code run on the way can
 * change or destroy the clip being built, so initClip compares generation_ and destroyed_ before
 * it goes on.
 */
#include "platform/core/domain.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace platform {

namespace {
constexpr int MAX_BUILD_DEPTH = 64;
}

void BehaviourRegistry::attach(Clip& clip, const SymbolDef& symbol) const {
  if (!symbol.className.empty()) {
    auto it = classes_.find(symbol.className);
    if (it != classes_.end()) it->second(clip);
  }
  for (auto& tag : symbol.tags) {
    auto it = tags_.find(tag);
    if (it != tags_.end()) it->second(clip);
  }
}

Domain::Domain(Runtime& rt, PackagePtr pkg) : runtime_(&rt), package_(std::move(pkg)) {
  // A null package becomes an empty one, since the other methods dereference package_ without a
  // check.
  if (!package_) package_ = std::make_shared<PackageDef>();
}

ClipPtr Domain::instantiate(const std::string& symbol) {
  const SymbolDef* def = package_->symbol(symbol);
  if (!def) {
    log::warn("instantiate: no symbol " + symbol + " in package " + package_->name);
    return nullptr;
  }
  ClipPtr clip(new Clip(shared_from_this(), def));
  clip->setName(def->name);
  initClip(*clip, 1, false);
  return clip;
}

void Domain::initClip(Clip& clip, int startFrame, bool stopped) {
  const SymbolDef* def = clip.symbol_;
  // Needs totalFrames_ of at least 1, as std::clamp requires ordered limits. In a clip of 5 frames
  // a start at 9 becomes 5 and a start at 0 becomes 1.
  clip.currentFrame_ = std::clamp(startFrame, 1, clip.totalFrames_);
  clip.setPlaying(def && def->autoplay && !stopped);
  if (!def) return;
  // Holds a reference for the whole build, because code run by a child may drop the last other one
  // while clip is still in use.
  auto keep = std::static_pointer_cast<Clip>(clip.shared_from_this());
  uint64_t gen = clip.generation_;
  clip.building_ = true;
  for (size_t i = 0; i < def->placements.size(); ++i) {
    auto& p = def->placements[i];
    if (!clip.inSpan(p, clip.currentFrame_)) continue;
    buildPlacement(clip, p, int(i));
    if (clip.generation_ != gen || clip.destroyed_) {
      clip.building_ = false;
      return;
    }
  }
  runtime_->behaviours().attach(clip, *def);
  clip.building_ = false;
  if (clip.generation_ != gen || clip.destroyed_) return;
  clip.startFrameSounds(clip.currentFrame_);
  clip.runFrameScripts(clip.currentFrame_, gen);
}

ClipPtr Domain::makeButton(const PlacementDef& def) {
  ClipPtr b(new Clip(shared_from_this(), nullptr));
  b->packageButton_ = true;
  b->addChild(Shape::create(def.shape));
  if (!def.text.text.empty()) {
    TextDef caption = def.text;
    Rect face = shapeBox(def.shape);
    caption.w = face.w;
    caption.h = face.h;
    auto t = TextField::create(caption);
    t->setName("caption");
    b->addChild(t);
  }
  return b;
}

DisplayPtr Domain::buildPlacement(Clip& parent, const PlacementDef& def, int index) {
  // The count is 0 for the placements of a top clip and rises by one per nested symbol, so a
  // symbol that places itself gets 64 copies below the top one before this refuses.
  if (buildDepth_ >= MAX_BUILD_DEPTH) {
    log::warn("instantiate: placements nest deeper than " + std::to_string(MAX_BUILD_DEPTH) + " at " +
              parent.path() + " (symbol " + def.symbol + " places itself?)");
    return nullptr;
  }
  DisplayPtr obj;
  ClipPtr clip;
  switch (def.kind) {
    case PlacementDef::Kind::Symbol: {
      const SymbolDef* sym = package_->symbol(def.symbol);
      if (!sym && package_->usesSymbol(def.symbol)) {
        obj = clip = buildLibraryClip(def.symbol);
        break;
      }
      if (!sym) {
        log::warn("instantiate: " + parent.path() + "." + def.name + " names unknown symbol " + def.symbol);
        return nullptr;
      }
      clip = ClipPtr(new Clip(shared_from_this(), sym));
      obj = clip;
      break;
    }
    case PlacementDef::Kind::Shape:
      obj = Shape::create(def.shape);
      break;
    case PlacementDef::Kind::Text:
      obj = TextField::create(def.text);
      break;
    case PlacementDef::Kind::Button:
      clip = makeButton(def);
      obj = clip;
      break;
  }
  obj->setName(def.name);
  obj->applyTimelineTransform(def.x, def.y, def.scaleX, def.scaleY, def.rotation, def.alpha);
  obj->applyTimelineVisible(def.visible);
  obj->setInputEnabled(def.inputEnabled);
  obj->setHandCursor(def.handCursor);
  obj->setShows(def.shows);
  obj->glows() = def.glows;
  if (auto* c = obj->asContainer()) c->setChildrenInput(def.childrenInput);
  if (!def.keyframes.empty()) parent.applyKeyframes(*obj, def, parent.currentFrame());
  parent.insertPlaced(obj, index);
  parent.slots_[index].obj = obj;
  if (clip && clip->symbol_) {
    // The clip's own domain goes on with the build. For a library clip that is the library, whose
    // package must resolve the nested symbols and whose counter must rise, as buildPlacement
    // checks the counter of the domain it runs on.
    Domain& owner = *clip->domain_;
    ++owner.buildDepth_;
    owner.initClip(*clip, def.startFrame.value_or(1), def.startStopped);
    --owner.buildDepth_;
  }
  return obj;
}

ClipPtr Domain::buildLibraryClip(const std::string& symbol) {
  DomainPtr lib = runtime_->library();
  // The library does not search itself a second time: there, or without a library, the placement
  // gets an empty clip.
  const SymbolDef* sym = lib && lib.get() != this ? lib->package()->symbol(symbol) : nullptr;
  if (!sym) {
    if (lib)
      log::warn("instantiate: the style library has no symbol " + symbol + " (used by " + name() + ")");
    return ClipPtr(new Clip(shared_from_this(), nullptr));
  }
  return ClipPtr(new Clip(lib, sym));
}

}  // namespace platform
