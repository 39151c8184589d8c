#pragma once
// Fluent assembly of in-memory packages for tests and tools:
//
//   PackageBuilder b("Demo");
//   b.sound("click", 880, 60);
//   b.symbol("Chest").labels({"closed", "open"}).autoplay(false);
//   b.symbol("Room").frames(3).label("room", 2)
//       .place("chest", "Chest").at(300, 200).span(2, 3)
//       .button("backBtn", "Back").at(10, 10);
//   PackagePtr pkg = b.build();
//
// Children without at() take the same grid positions the reader gives them; children without
// a span cover every frame the symbol has when build() runs.
#include <initializer_list>
#include <string>

#include "platform/package/package_model.h"

namespace platform {

class PackageBuilder;
class SymbolBuilder;

class PlacementBuilder {
 public:
  PlacementBuilder& at(double x, double y);
  PlacementBuilder& span(int first, int last);
  PlacementBuilder& span(const std::string& firstLabel, const std::string& lastLabel);
  PlacementBuilder& on(int frame) { return span(frame, frame); }
  PlacementBuilder& on(const std::string& label) { return span(label, label); }
  PlacementBuilder& scale(double sx, double sy);
  PlacementBuilder& rotation(double degrees);
  PlacementBuilder& alpha(double a);
  PlacementBuilder& hidden();
  PlacementBuilder& noInput();
  PlacementBuilder& noChildInput();
  PlacementBuilder& hand();
  PlacementBuilder& startAt(int frame, bool stopped = false);
  PlacementBuilder& key(const KeyframeDef& k);
  PlacementBuilder& glow(const GlowDef& g);
  PlacementBuilder& size(double w, double h);  // button face, text box or shape
  PlacementDef& def();

  // Continue with the next child of the same symbol.
  PlacementBuilder place(const std::string& name, const std::string& symbol);
  PlacementBuilder button(const std::string& name, const std::string& label = "");
  PlacementBuilder text(const std::string& name, const std::string& initial = "");
  PlacementBuilder shape(const std::string& name, const ShapeDef& s);
  SymbolBuilder& symbolBuilder();

 private:
  friend class SymbolBuilder;
  PlacementBuilder(SymbolBuilder& sym, size_t index) : sym_(&sym), index_(index) {}
  SymbolBuilder* sym_;
  size_t index_;
};

class SymbolBuilder {
 public:
  SymbolBuilder& frames(int n);
  SymbolBuilder& label(const std::string& label, int frame);
  SymbolBuilder& labels(std::initializer_list<std::string> inOrder);  // frames 1, 2, 3...
  SymbolBuilder& autoplay(bool on);
  SymbolBuilder& className(const std::string& c);
  SymbolBuilder& tag(const std::string& t);
  SymbolBuilder& art(const ShapeDef& s);
  SymbolBuilder& frameText(SymbolDef::FrameText t);
  SymbolBuilder& languages();  // the 17 language frames, showing their keys
  SymbolBuilder& sound(int frame, const std::string& sound, bool stream = false, int loops = 1);

  PlacementBuilder place(const std::string& name, const std::string& symbol);
  PlacementBuilder button(const std::string& name, const std::string& label = "");
  PlacementBuilder text(const std::string& name, const std::string& initial = "");
  PlacementBuilder shape(const std::string& name, const ShapeDef& s);
  SymbolDef& def() { return *def_; }

 private:
  friend class PackageBuilder;
  friend class PlacementBuilder;
  SymbolBuilder(PackageBuilder&, SymbolDef& def) : def_(&def) {}
  PlacementBuilder add(PlacementDef p);
  SymbolDef* def_;
  int autoIndex_ = 0;
  std::vector<bool> spanAll_;  // per placement: still spans every frame
};

class PackageBuilder {
 public:
  explicit PackageBuilder(std::string name);
  PackageBuilder(const PackageBuilder&) = delete;
  PackageBuilder& operator=(const PackageBuilder&) = delete;

  PackageBuilder& attr(const std::string& key, const std::string& value);
  PackageBuilder& level(int n) { return attr("level", std::to_string(n)); }
  PackageBuilder& root(const std::string& symbol);
  PackageBuilder& sound(const std::string& name, double toneHz, int ms,
                        SoundDef::Wave wave = SoundDef::Wave::Sine, double volume = 0.5);
  // Creates the symbol, or returns the builder of the one already made under that name.
  SymbolBuilder& symbol(const std::string& name);

  // The root is the one set by root(), else the symbol created last.
  PackageDef buildDef() const;
  PackagePtr build() const { return std::make_shared<const PackageDef>(buildDef()); }

 private:
  PackageDef def_;
  std::map<std::string, std::unique_ptr<SymbolBuilder>> symbols_;
  std::string lastSymbol_;
};

}  // namespace platform
