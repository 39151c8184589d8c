#pragma once
// The desktop window: SDL events to the runtime's input and lifecycle, the virtual clock advanced
// with real time, the stage drawn letterboxed when it changed, at 30 frames a second at most.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/runtime.h"
#include "platform/sdl/letterbox.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class StageRenderer;

// How a window shows the stage. Through a renderer (the graphics card's), whose back buffer is
// filled from a picture kept in one of its textures; or, when a GL renderer here would itself run
// on the CPU (no graphics device to reach, or Mesa told to draw in software), through the
// window's own pixels: the stage drawn the headless way into a picture of the window's size, and
// only the areas that changed copied to the window and sent to the display. That way loads no GL
// stack at all, and its pixels are the screenshots' own. SDL_RENDER_DRIVER set picks a renderer.
class WindowOutput {
 public:
  virtual ~WindowOutput() = default;
  // Null with `error` filled when neither way can draw into `window`.
  static std::unique_ptr<WindowOutput> create(SDL_Window* window, std::string& error);
  // Whether a GL renderer would run on the CPU here.
  static bool glRunsOnCpu();

  virtual void setCaptions(bool on) = 0;
  // Draws the stage as it is now, letterboxed into the window's pixels; does not present.
  virtual void draw(const DisplayObject& root) = 0;
  // Makes what a frame of `root` needs at the window's size and keeps it, drawing nothing
  // (StageRenderer::prepare); false when there is nothing to prepare for yet (no first draw).
  virtual bool prepare(const DisplayObject& root) = 0;
  // Decodes the pictures of `pkg` (StageRenderer::preparePictures); how many are ready.
  virtual size_t preparePictures(const PackageDef& pkg) = 0;
  // Shows what was drawn; `whole`: all of it again (the display lost the window's content).
  virtual void present(bool whole) = 0;
  // The picture last drawn, as a PNG; false when it cannot be written.
  virtual bool saveScreenshot(const std::string& path) = 0;
  // The renderer lost its textures: the next draw starts from scratch.
  virtual void invalidate() = 0;
  // "surface", or the renderer's name.
  virtual std::string name() const = 0;
};

// What one SDL event means to the game. Pointer events go straight to the input router (mapped
// from window to stage coordinates through the letterbox); lifecycle events are reported so the
// host can tell its other listeners too. The phone's background is the window minimised or hidden
// (Deactivate); a focus loss with the window still shown is only FocusOut.
class EventTranslator {
 public:
  enum class Action { None, Quit, Back, Activate, Deactivate, FocusOut };

  void setLetterbox(const Letterbox& box) { box_ = box; }
  const Letterbox& letterbox() const { return box_; }
  // Calls the router for pointer, back key and activation events and returns what happened.
  Action translate(const SDL_Event& e, InputRouter& input);
  // Until the window has shown its first frame, its visibility events are the window being made
  // (a renderer may re-create it: shown, hidden, shown), not the player leaving the game, and are
  // absorbed. Called once after that frame with the window's real state: hidden or minimised by
  // then is the background (Deactivate).
  Action firstFrameShown(bool visible, InputRouter& input);
  bool active() const { return active_; }

 private:
  Letterbox box_;
  bool started_ = false;  // the first frame is on screen
  bool active_ = true;    // shown, not minimised or hidden
  bool focused_ = true;
};

struct WindowHooks {
  // Called every step (the HTTP client's poll); true while work is in flight that must be polled
  // again within a frame.
  std::function<bool()> poll;
  // Lifecycle, after the stage has been told.
  std::function<void()> onBack, onActivate, onDeactivate;
  // Asked every step; true ends the run.
  std::function<bool()> quitRequested;
  // Called when the window closes (before run returns).
  std::function<void()> onQuit;
};

class Window {
 public:
  static constexpr int64_t MAX_CATCH_UP_MS = 250;

  // Opens a resizable window showing the 800 x 480 stage. Null with `error` filled when there is no
  // display to open it on.
  static std::unique_ptr<Window> open(const std::string& title, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs until the window is closed or quitRequested() holds. With `screenshotPath`, the first
  // screen is written there after `screenshotAfterMs` of running and the run ends. Returns the exit
  // status (0, or 1 when the screenshot could not be written).
  // Debug captions over the art (--show-names).
  void setShowNames(bool on);
  // An error in a message box over the window, for a player who never sees the terminal. False
  // when no box could be shown.
  bool showError(const std::string& title, const std::string& text);
  int run(Runtime& rt, const WindowHooks& hooks, const std::string& screenshotPath = "",
          int64_t screenshotAfterMs = 1000);
  // What run() did so far: its steps (each wake from its sleep), the events it took, the frames
  // it drew and the processor time drawing and showing them took.
  struct Stats {
    int64_t wakes = 0, events = 0, draws = 0;
    double drawSeconds = 0;
  };
  const Stats& stats() const { return stats_; }

  // A script playing in the window (the script moves the game's clock; the window shows each frame
  // and carries the script's pointer). Only the script's pointer reaches the game, so a mouse over
  // the window cannot change the play.
  enum class ScriptPointer { Down, Move, Up };
  // Handles what the window system sent, then draws the stage when its picture changed. False once
  // the window was closed.
  bool showScripted(Runtime& rt);
  // A pointer event at a stage point, put on the window system's event queue as a left-button
  // mouse event in window coordinates and taken from there through the window's own translation
  // into `rt`'s input, before this returns.
  void sendScriptPointer(Runtime& rt, ScriptPointer kind, double stageX, double stageY);
  // Draws the stage and writes the window's picture as a PNG; false when it cannot be written.
  bool captureScripted(Runtime& rt, const std::string& path);
  // Where a stage point falls in the window's event coordinates (window units), for the size the
  // window has now; and the stage point the window's whole-unit mouse event for it arrives at.
  Point stageToWindow(double stageX, double stageY);
  Point deliveredAt(double stageX, double stageY);
  // Where a stage point is on the screen (the window's place plus stageToWindow), for a program
  // that moves the window system's own pointer.
  Point stageToScreen(double stageX, double stageY);
  // How the window shows the stage (WindowOutput::name).
  std::string outputName() const { return output_->name(); }

 private:
  Window(SDL_Window* w, std::unique_ptr<WindowOutput> output);
  // Prepares the drawing of every view of a level package as it loads (a package with no level
  // timeline has none).
  void prepareViews(Runtime& rt, const PackagePtr& pkg);
  // The shell's own package is made before the window runs: its pictures (the title's hall, the
  // map's rooms) are decoded once the first frame (the studio's logo, no picture of its own) is
  // shown, so that none of its views waits on a decode (an output has no picture to decode into
  // before its first draw).
  void prepareLibraryPictures(Runtime& rt);
  void updateLetterbox();
  // The scripted run's event loop step: the script's own pointer events translated, the player's
  // pointer dropped, a close remembered, a repaint asked for when the window lost its picture.
  void pumpScripted(Runtime& rt);
  void drawScripted(Runtime& rt, bool force);

  SDL_Window* window_;
  std::unique_ptr<WindowOutput> output_;
  EventTranslator translator_;
  Stats stats_;
  bool scriptClosed_ = false;
  bool scriptRepaint_ = true;
  bool scriptDrawn_ = false;
  uint64_t scriptPrint_ = 0;
};

}  // namespace platform
