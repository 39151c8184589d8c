/*
 * Wraps a Session for GoogleTest: nearly every action and check forwards to the session or the
 * walkthrough, and wrap turns the Outcome into an assertion result. Direct calls and script text
 * act on the same session, so a test may mix them freely and each sees what the other did. Booting
 * happens in the constructor, and its outcome is kept for the test to assert on.
 */
#pragma once
// Test harness over Session: the same input-by-path and checks, answered as GoogleTest assertion
// results that carry the reason, plus runScript for walkthrough text.
//   TestApp app;
//   ASSERT_TRUE(app.tap("game1.gameMc.zoom7"));
//   EXPECT_TRUE(app.expectLabel("game1.gameMc", "zoom7"));
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testkit/session.h"
#include "app/testkit/walkthrough.h"

namespace app {

class TestApp {
 public:
  // Boots at once; check booted() (or bootResult()) before using the app.
  explicit TestApp(SessionOptions options = {}) : session_(std::make_unique<Session>(std::move(options))) {
    // A constructor can't return an assertion result, so a failed boot is only stored here; a test
    // that skips the check goes on with an app that did not start.
    bootOutcome_ = session_->boot();
  }

  testing::AssertionResult bootResult() const { return wrap(bootOutcome_); }
  bool booted() const { return bootOutcome_.ok; }
  Session& session() { return *session_; }
  platform::Runtime& runtime() { return session_->runtime(); }
  platform::RecordingSoundBackend* sound() const { return session_->recordedSound(); }
  platform::LinkOpener& links() { return session_->links(); }
  const std::string& dataDir() const { return session_->dataDir(); }
  // The reason for a miss is dropped here; tap and the expect calls keep theirs in the result.
  platform::DisplayPtr find(const std::string& path) const {
    std::string why;
    return session_->find(path, why);
  }

  testing::AssertionResult tap(const std::string& path) { return wrap(session_->tap(path)); }
  testing::AssertionResult press(const std::string& path) { return wrap(session_->press(path)); }
  testing::AssertionResult release(const std::string& path) { return wrap(session_->release(path)); }
  testing::AssertionResult drag(const std::string& path, const std::string& toPath) {
    return wrap(session_->drag(path, toPath));
  }
  testing::AssertionResult scroll(double fraction) { return wrap(session_->scroll(fraction)); }
  void back() { session_->back(); }
  void deactivate() { session_->deactivate(); }
  void activate() { session_->activate(); }
  void advanceMs(int64_t ms) { session_->advanceMs(ms); }
  void frames(int n) { session_->frames(n); }
  // Not quite the script's `settle`, which also checks that the paintings were kept.
  testing::AssertionResult settle() { return wrap(session_->settle()); }

  testing::AssertionResult expectLabel(const std::string& path, const std::string& label) const {
    return wrap(session_->expectLabel(path, label));
  }
  testing::AssertionResult expectFrame(const std::string& path, int frame) const {
    return wrap(session_->expectFrame(path, frame));
  }
  testing::AssertionResult expectVisible(const std::string& path, bool visible) const {
    return wrap(session_->expectVisible(path, visible));
  }
  testing::AssertionResult expectText(const std::string& path, const std::string& text) const {
    return wrap(session_->expectText(path, text));
  }
  testing::AssertionResult expectSave(const std::string& file, const std::string& key,
                                      const std::string& value) const {
    return wrap(session_->expectSave(file, key, value));
  }
  testing::AssertionResult screenshot(const std::string& file) { return wrap(session_->screenshot(file)); }

  // Walkthrough text or file on this app; parameters persist between calls.
  testing::AssertionResult runScript(const std::string& text, const std::string& name = "<script>") {
    // No folder is passed, so relative includes in the text resolve against the working directory;
    // runScriptFile uses the script's own folder.
    return wrap(walkthrough_.runText(text, name));
  }
  testing::AssertionResult runScriptFile(const std::string& path) { return wrap(walkthrough_.runFile(path)); }
  Walkthrough& walkthrough() { return walkthrough_; }

  // The message is attached on failure only, so GoogleTest prints the session's own reason.
  static testing::AssertionResult wrap(const Outcome& o) {
    if (o.ok) return testing::AssertionSuccess();
    return testing::AssertionFailure() << o.message;
  }

 private:
  std::unique_ptr<Session> session_;
  Outcome bootOutcome_;
  // Must stay declared after session_: members are initialised in declaration order, and this one
  // binds a reference to the session. Destruction runs in reverse, so the reference never outlives
  // its target.
  Walkthrough walkthrough_{*session_};
};

}  // namespace app
