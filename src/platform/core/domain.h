#pragma once
// A Domain is one loaded package: its own namespace of symbols and sounds. Clips are built from it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clip.h"
#include "platform/package/package_model.h"

namespace platform {

class Runtime;

// Behaviours bound to a clip when its instance is built (after its children, before its first
// frame script), selected by the symbol's class name or by one of its tags.
class BehaviourRegistry {
 public:
  using Behaviour = std::function<void(Clip&)>;
  // Registering again under the same name replaces the behaviour.
  void registerClass(const std::string& className, Behaviour fn) { classes_[className] = std::move(fn); }
  void registerTag(const std::string& tag, Behaviour fn) { tags_[tag] = std::move(fn); }
  void unregisterClass(const std::string& className) { classes_.erase(className); }
  void unregisterTag(const std::string& tag) { tags_.erase(tag); }
  bool hasClass(const std::string& className) const { return classes_.count(className) != 0; }
  bool hasTag(const std::string& tag) const { return tags_.count(tag) != 0; }
  // Class behaviour first, then the tag behaviours in the symbol's tag order.
  void attach(Clip& clip, const SymbolDef& symbol) const;

 private:
  std::map<std::string, Behaviour> classes_;
  std::map<std::string, Behaviour> tags_;
};

class Domain : public std::enable_shared_from_this<Domain> {
 public:
  // Use Runtime::createDomain.
  Domain(Runtime& rt, PackagePtr pkg);

  Runtime& runtime() const { return *runtime_; }
  const PackagePtr& package() const { return package_; }
  const std::string& name() const { return package_->name; }
  bool hasSymbol(const std::string& symbol) const { return package_->symbol(symbol) != nullptr; }
  const SoundDef* sound(const std::string& name) const { return package_->sound(name); }

  // Builds an instance of a symbol (its children, behaviour and first-frame script, innermost first).
  // Unknown symbol: logs and returns nullptr. The instance is not on the stage yet.
  ClipPtr instantiate(const std::string& symbol);
  // The package's top clip.
  ClipPtr instantiateRoot() { return instantiate(package_->rootSymbol); }

 private:
  friend class Clip;
  // Builds the object for one placement and inserts it into `parent` before its own children and
  // scripts are built, so a child's script can already see its ancestors.
  DisplayPtr buildPlacement(Clip& parent, const PlacementDef& def, int index);
  void initClip(Clip& clip, int startFrame, bool stopped);
  ClipPtr makeButton(const PlacementDef& def);
  // A clip of a symbol this package uses from the style library, built by the library.
  ClipPtr buildLibraryClip(const std::string& symbol);

  Runtime* runtime_;
  PackagePtr package_;
  int buildDepth_ = 0;  // guards symbols that (indirectly) place themselves
};

using DomainPtr = std::shared_ptr<Domain>;

}  // namespace platform
