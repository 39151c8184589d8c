#pragma once
// In-memory form of a package: what the reader produces, what PackageBuilder assembles in tests,
// and what the runtime instantiates clips from. Labels and spans are already resolved to frame
// numbers (1-based, inclusive) and every placement has a concrete position.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Keys of the language frames of translated clips, in the order the reader lays them out.
inline constexpr std::array<const char*, 17> LANGUAGE_KEYS = {
    "english", "arabic", "danish",     "french",  "german",  "greek",   "italian", "japanese",  "korean",
    "malay",   "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese"};
// Tag carried by clips that must have one frame per language key.
inline constexpr const char* TRANSLATED_TAG = "Translated";

// A picture carried inside a package: its encoded bytes as written (PNG, JPEG or WebP) and the
// size its header declares, which the reader held to PackageLimits.
struct PictureDef {
  enum class Format { Png, Jpeg, Webp };
  std::string name;
  std::string package;  // the package it came in: with `name`, what the renderer keeps it under
  Format format = Format::Png;
  int width = 0, height = 0;
  std::shared_ptr<const std::string> bytes;

  bool operator==(const PictureDef& o) const {
    return name == o.name && package == o.package && format == o.format && width == o.width &&
           height == o.height && (bytes == o.bytes || (bytes && o.bytes && *bytes == *o.bytes));
  }
};

// The word a package names a picture's format by: "png", "jpeg", "webp".
inline const char* pictureFormatName(PictureDef::Format f) {
  return f == PictureDef::Format::Png ? "png" : f == PictureDef::Format::Jpeg ? "jpeg" : "webp";
}

// A picture as a face refers to it: shared, not copied, by every face that shows it, and compared
// by what it holds (a package read again equals the one it was written from).
struct PictureRef {
  std::shared_ptr<const PictureDef> def;
  explicit operator bool() const { return def != nullptr; }
  const PictureDef* operator->() const { return def.get(); }
  bool operator==(const PictureRef& o) const { return def == o.def || (def && o.def && *def == *o.def); }
};

struct ShapeDef {
  // Picture: the picture `picture` names, stretched over the w x h box.
  enum class Kind { Rect, Ellipse, Polygon, Picture };
  Kind kind = Kind::Rect;
  double w = 40, h = 40;                          // Rect/Ellipse size; origin at top-left
  std::vector<std::pair<double, double>> points;  // Polygon, local coordinates
  uint32_t fill = 0x808080;                       // 0xRRGGBB
  uint32_t line = 0x000000;
  double lineWidth = 0;             // 0 = no outline
  double fillAlpha = 1.0;           // 0 = invisible hit box (never catches the pointer)
  double radius = 0;                // Rect: rounded corners of this radius
  std::optional<uint32_t> shadeTo;  // fill runs from `fill` at the top to this colour at the bottom
  std::string pictureName;          // Picture: the package's picture of that name ...
  PictureRef picture;               // ... once the reader has found it

  bool operator==(const ShapeDef&) const = default;
};

struct TextDef {
  std::string text;
  double size = 14;
  uint32_t colour = 0xFFFFFF;
  enum class Align { Left, Center, Right };
  Align align = Align::Left;
  double w = 120, h = 24;
  bool bold = false;
  // Lines set may stand this share of the box's height before the text shrinks to fit.
  static constexpr double HEIGHT_SLACK = 1.1;

  bool operator==(const TextDef&) const = default;
};

// Transform values that a keyframe may set; unset members keep the previous value.
struct KeyframeDef {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;

  bool operator==(const KeyframeDef&) const = default;
};

struct GlowDef {
  uint32_t colour = 0xFFFF00;
  double alpha = 1.0, blur = 8, strength = 2;
  bool inner = false;

  bool operator==(const GlowDef&) const = default;
};

struct PlacementDef {
  enum class Kind { Symbol, Shape, Text, Button };
  Kind kind = Kind::Symbol;
  std::string name;                   // instance name (may be empty for anonymous art)
  std::string symbol;                 // Kind::Symbol: symbol name in the same package
  ShapeDef shape;                     // Kind::Shape and Kind::Button (the button's painted face)
  TextDef text;                       // Kind::Text, and the caption of Kind::Button
  int firstFrame = 1, lastFrame = 1;  // span on the parent's timeline
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool inputEnabled = true;
  bool childrenInput = true;
  bool handCursor = false;
  bool mayOverlap = false;        // drawn over or past its siblings and its panel on purpose (layout lint)
  bool fixedText = false;         // its text is a name shown as written in every language (word lint)
  bool autoPlaced = false;        // no x or y given: the reader put it on its automatic grid
  std::optional<int> startFrame;  // child clip starts on this frame ...
  bool startStopped = false;      // ... and stands still there ("frame=15 stop")
  std::vector<KeyframeDef> keyframes;
  std::vector<GlowDef> glows;
  // What the drawing gives a player to read where a text alone does not say it (a code shown by
  // lamps, pictures, counts or several pieces); "" for none. Kept on the built object.
  std::string shows;
  int line = 0;  // source line, for error messages

  bool operator==(const PlacementDef&) const = default;
};

struct FrameSoundDef {
  int frame = 1;
  std::string sound;
  bool stream = false;  // stream: stops when the clip stops or leaves; event: fire and forget
  int loops = 1;

  bool operator==(const FrameSoundDef&) const = default;
};

struct SymbolDef {
  std::string name;
  int totalFrames = 1;
  std::map<std::string, int> labels;  // label -> frame
  bool autoplay = true;
  // Frame ticks each frame is shown for while the clip plays: 2 or more plays it that much slower
  // than the game's frame rate (a timing clip a player has to follow by eye).
  int frameTicks = 1;
  std::string className;          // behaviour bound by class name (empty = none)
  std::vector<std::string> tags;  // behaviour tags: VideoButton, HintButton, PageNavigator, HiddenAtStart...
  std::optional<ShapeDef> art;    // placeholder face drawn under the children
  bool mask = false;              // children are drawn only inside the face's box (a window)
  enum class FrameText { None, Number, Label };
  FrameText frameText = FrameText::None;  // placeholder text per frame (language frames show the label)
  std::vector<PlacementDef> placements;   // back to front
  std::vector<FrameSoundDef> sounds;
  int line = 0;

  bool operator==(const SymbolDef&) const = default;
};

struct SoundDef {
  std::string name;
  double toneHz = 440;
  int ms = 200;
  enum class Wave { Sine, Square, Noise };
  Wave wave = Wave::Sine;
  double volume = 0.5;
  int line = 0;

  bool operator==(const SoundDef&) const = default;
};

// One entry of a package's caption table: the text a translated clip shows on each language
// frame. `key` is a symbol name (every instance of that symbol) or "Symbol.instance" (the clip
// placed under that name inside that symbol, which wins over the symbol's own entry).
struct CaptionDef {
  std::string key;
  std::map<std::string, std::string> texts;  // language key -> text
  int line = 0;

  bool operator==(const CaptionDef&) const = default;
};

struct PackageDef {
  std::string name;                               // e.g. Cryptwork1
  std::map<std::string, std::string> attributes;  // header attributes, e.g. level=1, root=Level1
  std::map<std::string, SoundDef> sounds;
  std::map<std::string, SymbolDef> symbols;
  std::string rootSymbol;                      // the package's top clip
  std::map<std::string, CaptionDef> captions;  // by key; see CaptionDef
  // Symbols of the shared style library (the application package) this package places by name;
  // the runtime builds them from the library (Runtime::setLibrary).
  std::vector<std::string> uses;
  std::map<std::string, PictureRef> pictures;  // by name

  const SymbolDef* symbol(const std::string& n) const {
    auto it = symbols.find(n);
    return it == symbols.end() ? nullptr : &it->second;
  }
  bool usesSymbol(const std::string& n) const {
    for (auto& u : uses)
      if (u == n) return true;
    return false;
  }
  // The caption of clip `instance` placed inside `parentSymbol` (either may be empty), else of
  // its symbol; null when the table has neither.
  // Kept in the header: the display core reads captions and must not link the reader.
  const CaptionDef* caption(const std::string& parentSymbol, const std::string& instance,
                            const std::string& symbolName) const {
    if (captions.empty()) return nullptr;
    if (!parentSymbol.empty() && !instance.empty())
      if (auto it = captions.find(parentSymbol + "." + instance); it != captions.end()) return &it->second;
    auto it = captions.find(symbolName);
    return it == captions.end() ? nullptr : &it->second;
  }
  const PictureDef* picture(const std::string& n) const {
    auto it = pictures.find(n);
    return it == pictures.end() ? nullptr : it->second.def.get();
  }
  const SoundDef* sound(const std::string& n) const {
    auto it = sounds.find(n);
    return it == sounds.end() ? nullptr : &it->second;
  }

  bool operator==(const PackageDef&) const = default;
};

using PackagePtr = std::shared_ptr<const PackageDef>;

}  // namespace platform
