#pragma once
// Drawing primitives over an SDL renderer, in stage coordinates. The same code draws into the
// window and into the software surface of headless runs; only the view matrix differs.
#include <SDL_render.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/package/package_model.h"
#include "platform/sdl/glyph_store.h"
#include "platform/sdl/kept.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// One primitive as the renderer receives it, in output pixels: what a frame is made of when the
// canvas records instead of drawing (see Canvas::record).
// A primitive's triangles: corners in output pixels, three indices a triangle.
struct DrawGeometry {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

struct DrawItem {
  // Shared, never changed once recorded: a frame's list copies a kept shape's primitives without
  // copying their triangles.
  std::shared_ptr<const DrawGeometry> geometry;
  const std::vector<SDL_Vertex>& vertices() const { return geometry->vertices; }
  const std::vector<int>& indices() const { return geometry->indices; }
  SDL_Texture* texture = nullptr;
  uint64_t textureId = 0;  // the picture's content (its pointer may be reused by another)
  bool clipped = false;    // drawn inside `clip` (else anywhere on the output)
  SDL_Rect clip{};
  // Output pixels it can touch: its vertices' extent and a pixel around, inside the clip. Nothing
  // outside changes when it is drawn.
  SDL_Rect box{};
  SDL_Rect extent{};  // the same before the clip
  // Untextured and every vertex fully opaque: what it covers shows nothing of what lies below.
  bool opaque = false;
  // Opaque with colours blended across it (slow to rasterise, so worth keeping as pixels).
  bool shaded = false;
  // Opaque axis-aligned rectangle: `cover` is its corners in output pixels.
  bool rect = false;
  SDL_FRect cover{};
  // Equal digests draw equal pixels (vertices, indices, picture, clip); `content` leaves the clip out.
  uint64_t digest = 0, content = 0;
  // Opaque only: equal for shapes that are one another moved by whole pixels (vertices at the
  // same offsets from the first one's pixel, exactly, with the same colours and indices).
  uint64_t shape = 0;
};

// Finds the text font: the usual DejaVu Sans locations. Empty when none exists.
std::string findFontFile();

// The writing systems the game's texts use, each drawn with its own font.
enum class Script { Latin, Arabic, Japanese, Korean };  // Latin also covers Greek, Cyrillic, Vietnamese
// The script a text is drawn in: the first Arabic, kana/ideograph or Hangul letter decides; Latin
// when it has none.
Script scriptOf(std::string_view utf8);

// Font files per script; an empty entry means that script is not drawn.
struct FontFiles {
  struct Face {
    std::string file;
    long index = 0;  // face inside a collection (.ttc)
  };
  Face latin, arabic, japanese, korean;
  // Faces for a text whose script font lacks one of its characters (signs such as "∞"): the first
  // that has them all draws the whole text.
  std::vector<Face> fallbacks;
  const Face& forScript(Script s) const;
};
// The Noto families of the Debian font packages (DejaVu Sans for Latin when Noto Sans is missing),
// with Noto Sans Math and DejaVu Sans as fallbacks.
FontFiles findFontFiles();
// Every script drawn with one font file.
FontFiles singleFont(const std::string& file);

class Canvas {
 public:
  // `fontFile` empty = the fonts of findFontFiles(), else that one file for every script; when no
  // font can be opened, text is skipped (one warning).
  explicit Canvas(SDL_Renderer* renderer, std::string fontFile = "");
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Stage to output pixels (the letterbox in a window, identity headless).
  void setView(const Matrix& m) { view_ = m; }
  const Matrix& view() const { return view_; }

  void clear(uint32_t rgb);
  // While `into` is set, the primitives below are appended to it instead of being drawn.
  void record(std::vector<DrawItem>* into) { recording_ = into; }
  // Where the primitives that follow may draw, in output pixels; null = anywhere.
  void setClip(const SDL_Rect* r);
  // Draws a recorded item as the primitive itself would have: blended, inside its clip.
  void draw(const DrawItem& item);
  // Filled polygon (any simple polygon, convex or not) in stage coordinates.
  void fillPolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha);
  // Filled polygon with one colour per point, blended across the triangles.
  void fillShadedPolygon(const std::vector<Point>& pts, const std::vector<uint32_t>& rgb, double alpha);
  // Closed outline of the given width in stage units.
  void strokePolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha, double width);
  // Text laid out in a local box [0,w]x[0,h] mapped to the stage by `m`; vertically centred. Text
  // wider than the box wraps between words (never inside one); only when the lines are taller
  // than the box does it shrink a little (to MIN_TEXT_SHARE of its size, never below MIN_TEXT_SIZE on the
  // stage); what still does not fit runs past the box. Arabic is shaped and
  // runs right to left (its Left alignment means the box's right edge).
  enum class Align { Left, Center, Right };
  void drawText(const std::string& text, double size, uint32_t rgb, double alpha, Align align, double w,
                double h, const Matrix& m);
  // Stage pixels under which a text is not shrunk to fit its box, and the least share of its own
  // size it may shrink to: past that the box must grow (or the text wrap).
  static constexpr double MIN_TEXT_SIZE = 9;
  static constexpr double MIN_TEXT_SHARE = 0.8;
  // How drawText sets a text: its size and lines, and where the block stands in the local box.
  struct TextLayout {
    int px = 0;                      // font size in output pixels
    double scale = 0;                // output pixels per local unit
    std::vector<std::string> lines;  // in reading order
    Rect block;                      // the lines' box in local units
    bool fits = true;                // within the box (no word wider than it, no lines past its height)
    Align align = Align::Left;
    int face = 0;
  };
  // Empty (px 0) when nothing would be drawn (no font, no text, a degenerate matrix).
  TextLayout layoutText(const std::string& text, double size, Align align, double w, double h,
                        const Matrix& m);
  bool hasFont() const { return fontOk_; }
  // On: texts are measured and drawn through the text library, as before the glyph store; the
  // reference the store's pictures are checked against. Set before the first text is drawn.
  void setLibraryText(bool on) { libraryText_ = on; }
  // The kept glyphs texts are set from (faces numbered as TextLayout::face).
  GlyphStore& glyphs() { return glyphs_; }
  // Code points of `text` that the font drawing it (its script's, or a fallback that has them
  // all) does not provide (spaces and line breaks aside); all of them when no font can be opened.
  std::vector<uint32_t> missingGlyphs(const std::string& text);
  // Drops the text pictures least recently used past what is kept; call once per drawn frame.
  void endFrame();

  // A package's picture stretched over the local box [0,w]x[0,h] mapped to the stage by `m`,
  // faded by `alpha`, its colours kept at `keep` of themselves (a veil over it), inside the clip.
  // Each picture is decoded once, into a texture kept under its package and name; one that does
  // not decode draws nothing (logged once).
  void drawPicture(const PictureDef& picture, double w, double h, const Matrix& m, double alpha,
                   double keep = 1);
  // Decodes `picture` now unless it is kept already, so that no frame waits on it (a level's
  // pictures, as the level loads). False, logged with its name, when it does not decode.
  bool preparePicture(const PictureDef& picture);
  // Decoded pictures kept, and the bytes they take.
  size_t keptPictures() const { return pictures_.size(); }
  size_t keptPictureBytes() const { return pictures_.bytes(); }
  // Decodes so far: each picture's once, and once more for each size it is drawn at upright.
  size_t picturesDecoded() const { return decodes_; }

  // A shape's primitives, kept while recording under `key` (every byte the painter's output for
  // it depends on; `replayShape` adds the view and the clip to it): a shape drawn again as it was,
  // where it was, is not outlined, cut, stroked and digested again. `replayShape` appends what is
  // kept and answers whether there was any; `keepShape` keeps what was recorded since `from`
  // under the key `replayShape` completed.
  // What else decides a shape's output, quick to compare: its object's paint stamp
  // (DisplayObject::paintStamp; 0 for none that speaks for it), where, how opaque, at what scale.
  struct ShapeStamp {
    uint64_t paint = 0;
    Matrix world;
    double alpha = 0, scale = 0;
  };
  // `stamp`, when given, lets the next frame replay the shape in the same place by it alone.
  bool replayShape(std::string& key, const ShapeStamp* stamp = nullptr);
  // A shape with the stamp of the shape the last frame recorded in the same place, under the same
  // view and clip: its primitives replayed with no key built. False when it is not so (then build
  // the key).
  bool replaySameShape(const ShapeStamp& stamp);
  size_t recorded() const { return recording_ ? recording_->size() : 0; }
  void keepShape(const std::string& key, size_t from);

 private:
  struct TextKey {
    std::string text;
    int size;
    uint32_t rgb;
    int wrap;  // 0 = one line, 1 = lines broken at '\n'
    int align;
    int face;
    auto operator<=>(const TextKey&) const = default;
  };
  struct TextPic {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t id = 0;  // digest of the key: the picture's content
  };
  // A picture decoded (w and h 0), or that copied to a size it is drawn at.
  struct PictureKey {
    std::string package, name;
    int w = 0, h = 0;
    auto operator<=>(const PictureKey&) const = default;
  };
  struct PictureTexture {
    SDL_Texture* tex = nullptr;  // null: it did not decode, and is not tried again
    uint64_t id = 0;             // digest of what it was made from
    std::shared_ptr<const std::string> bytes;
  };
  static void dropPicture(PictureTexture& p);
  // `picture` decoded as ARGB, or null (logged with its name) when it does not decode to the size
  // its header declares.
  SDL_Surface* decodePicture(const PictureDef& picture);
  // The kept decoded `picture`, decoded on first use (again when its package brought other bytes
  // under the same names).
  const PictureTexture& pictureTexture(const PictureDef& picture);
  // The picture at w x h output pixels, scaled once and kept: drawn one to one, it is clipped
  // to exactly the pixels a scaled copy of the renderer's would give unclipped (which clip
  // rectangles shift, or empty when one pixel wide). Null when it does not decode, or when a new
  // copy would take more than is kept.
  const PictureTexture* sizedPicture(const PictureDef& picture, int w, int h);
  struct LineKey {
    std::string text;
    int size;
    int face;
    auto operator<=>(const LineKey&) const = default;
  };
  // Faces by index: the four scripts in the order of Script, then each fallback twice (left to
  // right, right to left).
  const FontFiles::Face& face(int index) const;
  TTF_Font* font(int face, int px);
  TTF_Font* openFont(int face, int px);
  // Opens the face in the glyph store on first use; false when it cannot be read.
  bool storeFace(int face);
  // Whether `face` has every character of `text` (spaces and line breaks aside).
  std::vector<uint32_t> lacking(int face, const std::string& text);
  // The height of `lines` lines at the size, -1 when the face cannot be set at it.
  int linesHeight(int face, int px, int lines);
  // A font file's bytes, mapped into memory once for all its sizes: the font engine reads each
  // glyph it loads from there instead of asking the file system for it. Null when it cannot be
  // mapped (the file is then opened for each size as before).
  struct MappedFile {
    const void* data = nullptr;
    size_t size = 0;
  };
  const MappedFile* mapped(const std::string& file);
  // triangulate(pts), kept by outline: an outline drawn again (a view's art on its next frame, or
  // art shared with the views before) is not cut into ears again.
  std::vector<int> triangles(const std::vector<Point>& pts);
  // The face that draws `text`: its script's, unless that lacks a character a fallback has.
  int faceFor(const std::string& text);
  // Draws the primitive of `geometry` (and `texture`, null for a plain colour) now, or records it
  // (its box, cover and digest filled in) while recording.
  void submit(DrawGeometry&& geometry, SDL_Texture* texture = nullptr, uint64_t textureId = 0);
  const TextPic* textPicture(const std::string& text, int face, int px, uint32_t rgb, int wrap, Align align);
  // Renders and keeps the picture of `key`.
  const TextPic* keepPicture(const TextKey& key);
  // The width of `text` on one line in pixels, -1 when it cannot be measured (kept by text).
  int lineWidth(const std::string& text, int face, int px);
  struct FitKey {
    std::string text;
    int size;  // the text's size in output pixels
    int boxW, boxH;
    int face;
    int floor;  // the least size it may shrink to
    auto operator<=>(const FitKey&) const = default;
  };
  struct Fit {
    int px = 0, w = 0, h = 0;
    std::vector<std::string> lines;
    bool fits = true;
  };
  const Fit& fit(const FitKey& key);

  SDL_Renderer* renderer_;
  FontFiles files_;
  bool fontOk_ = false;
  bool ttfStarted_ = false;
  bool libraryText_ = false;
  GlyphStore glyphs_;
  Matrix view_;
  std::vector<DrawItem>* recording_ = nullptr;
  bool clipped_ = false;
  SDL_Rect clip_{};
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (face, px)
  std::map<std::string, MappedFile> mappedFiles_;
  // Text pictures are kept up to this many bytes (some hundreds of captions).
  static constexpr size_t KEPT_TEXT_BYTES = 4 << 20;
  KeptCache<TextPic, std::map<TextKey, Kept<TextPic>>> texts_;
  // One-line widths and the fits made of them are kept too, so that a caption drawn again is not
  // measured again.
  static constexpr size_t KEPT_WIDTH_BYTES = 256 << 10;
  KeptCache<int, std::map<LineKey, Kept<int>>> widths_;
  static constexpr size_t KEPT_FIT_BYTES = 256 << 10;
  KeptCache<Fit, std::map<FitKey, Kept<Fit>>> fits_;
  // Decoded pictures by (package, picture), up to this many bytes: a level's backgrounds and
  // layers, and those of the views it came from.
  static constexpr size_t KEPT_PICTURE_BYTES = 256u << 20;
  // Output pixels past which a picture is not copied to its drawn size.
  static constexpr double MAX_PICTURE_SIDE = 4096;
  KeptCache<PictureTexture, std::map<PictureKey, Kept<PictureTexture>>> pictures_;
  size_t decodes_ = 0;
  struct Triangulated {
    std::vector<Point> outline;
    std::vector<int> indices;
  };
  static constexpr size_t KEPT_TRIANGLE_BYTES = 2 << 20;
  // Shapes' primitives by their whole key (compared whole: a shape is never drawn as another).
  void completeShapeKey(std::string& key) const;
  static constexpr size_t KEPT_SHAPE_ITEM_BYTES = 16 << 20;
  KeptCache<std::vector<DrawItem>, std::unordered_map<std::string, Kept<std::vector<DrawItem>>>> shapes_;
  // The kept shapes the last frame recorded, in its order, and this frame's so far: a frame that
  // draws the same shapes again compares each key with the one in its place and looks none up
  // (the lookups took a fifth of a frame while dragging). Null where a shape was not kept; all
  // forgotten when anything kept is dropped.
  std::vector<Kept<std::vector<DrawItem>>*> lastShapes_, theseShapes_;
  // Beside each of them, its ShapeStamp with the view and clip it was drawn under, bit for bit (a
  // paint stamp of 0 where none was given): comparing them is cheaper than building the key.
  using Seen = std::array<uint64_t, 18>;
  Seen seen(const ShapeStamp& stamp) const;
  std::vector<Seen> lastSeen_, theseSeen_;
  KeptCache<Triangulated, std::unordered_map<uint64_t, Kept<Triangulated>>>
      triangles_;       // by the outline's digest
  uint64_t frame_ = 1;  // endFrame() calls so far
};

// The canvas's alignment of a package text's.
Canvas::Align toAlign(TextDef::Align a);

// Ear-clipping triangulation of a simple polygon; returns index triples. Degenerate input gives
// no triangles.
std::vector<int> triangulate(const std::vector<Point>& pts);

}  // namespace platform
