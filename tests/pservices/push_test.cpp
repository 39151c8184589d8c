/*
 * Drives DesktopPush through its permission states and registration, with the desktop's side
 * replaced by hooks passed to the constructor. Handlers are installed first and registerDevice()
 * then reports through them. The log is captured throughout the token tests, because a token may
 * reach the success handler but must not appear in a log line.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/desktop_push.h"

namespace platform {
namespace {

// Collects log lines while it lives. The sink keeps a pointer to this object, so it must stay in
// place and be destroyed before another sink is wanted.
class LogCapture {
 public:
  LogCapture() {
    log::setSink([this](std::string_view level, std::string_view line) {
      // The level is stored with the text, so a search for a token covers both.
      lines.push_back(std::string(level) + " " + std::string(line));
    });
    log::setQuiet(true);
  }
  ~LogCapture() {
    // Detaches the sink before `lines` is destroyed; a later log call would otherwise write into a
    // dead object.
    log::setSink(nullptr);
    log::setQuiet(false);
  }
  std::vector<std::string> lines;
};

// Sample setup data shared by the tests. The values go in by position and depend on the member
// order of the description types.
PushServiceDescription inviteDescription() {
  return {
      false,
      true,
      {{"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}}},
      {{"test_channel", "Test Channel"}}};
}

TEST(DesktopPush, AuthorisedRegistrationHandsTheTokenOnlyToTheHandlerAndNeverToTheLog) {
  const std::string TOKEN = "tok-5f3a9c0e7d21b6";
  LogCapture capture;
  std::vector<std::string> events;
  std::string received;
  {
    // The inner scope destroys the push object before the log is searched, so lines written during
    // its destruction are checked too.
    DesktopPush push("authorised", {.tokenSource = [&] { return TOKEN; }});
    ASSERT_TRUE(push.supported());
    push.setup(inviteDescription());
    EXPECT_EQ(push.authorisation(), PushAuthorisation::Authorised);
    PushRegistrationHandlers h;
    h.registering = [&] { events.push_back("registering"); };
    h.registerSuccess = [&](const PushToken& t) {
      events.push_back("success");
      received = t.value();
    };
    h.registerFailed = [&](const std::string&) { events.push_back("failed"); };
    push.setRegistrationHandlers(h);
    push.registerDevice();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"registering", "success"}));
  EXPECT_EQ(received, TOKEN);
  // Without any captured line the loop below would pass without having checked anything.
  ASSERT_FALSE(capture.lines.empty());
  for (const std::string& line : capture.lines) EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
}

TEST(DesktopPush, DefaultTokensAreRandomAndStillNeverLogged) {
  LogCapture capture;
  std::vector<std::string> tokens;
  // Uses a fresh object for each round and no token source, so the two tokens come from the
  // built-in default and must differ.
  for (int i = 0; i < 2; ++i) {
    DesktopPush push("authorised");
    push.setup(inviteDescription());
    PushRegistrationHandlers h;
    h.registerSuccess = [&](const PushToken& t) { tokens.push_back(t.value()); };
    push.setRegistrationHandlers(h);
    push.registerDevice();
  }
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].size(), 64u);
  EXPECT_NE(tokens[0], tokens[1]);
  for (const std::string& line : capture.lines) {
    for (const std::string& t : tokens) EXPECT_EQ(line.find(t), std::string::npos) << line;
  }
}

TEST(DesktopPush, AuthorisationStatesFromTheSettings) {
  LogCapture capture;
  EXPECT_EQ(DesktopPush("undetermined").authorisation(), PushAuthorisation::NotDetermined);
  EXPECT_EQ(DesktopPush("denied").authorisation(), PushAuthorisation::Denied);
  EXPECT_EQ(DesktopPush("").authorisation(), PushAuthorisation::Other);
  // The setting has to match exactly: a capital letter and a trailing space are enough to make it
  // Other.
  EXPECT_EQ(DesktopPush("Authorised ").authorisation(), PushAuthorisation::Other);

  // Not authorised: registering fails and produces no token.
  DesktopPush denied("denied");
  denied.setup(inviteDescription());
  int successes = 0, failures = 0;
  PushRegistrationHandlers h;
  h.registerSuccess = [&](const PushToken&) { ++successes; };
  h.registerFailed = [&](const std::string&) { ++failures; };
  denied.setRegistrationHandlers(h);
  denied.registerDevice();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  // No openSettings hook was passed, so there is nothing to open.
  EXPECT_FALSE(denied.canOpenDeviceSettings());
}

TEST(DesktopPush, RequestingAuthorisationGrantsSavesAndReportsTheChangeLater) {
  LogCapture capture;
  std::deque<std::function<void()>> queue;
  std::vector<std::string> saved;
  std::vector<PushAuthorisation> changes;
  // The post hook stores tasks instead of running them, which lets the test look at the state
  // before and after delivery.
  DesktopPush push("undetermined", {.post = [&](std::function<void()> f) { queue.push_back(std::move(f)); },
                                    .saveAuthorisation = [&](std::string_view s) { saved.emplace_back(s); }});
  push.onAuthorisationChanged([&](PushAuthorisation s) { changes.push_back(s); });
  push.requestAuthorisation();
  // The listener must not be called from inside requestAuthorisation(), but only once the posted
  // task runs.
  EXPECT_TRUE(changes.empty());
  while (!queue.empty()) {
    // Runs the task before removing it, so the function object stays alive during its own call. A
    // task that posts another one is fine as well, since push_back on a deque keeps references
    // valid.
    queue.front()();
    queue.pop_front();
  }
  EXPECT_EQ(changes, std::vector<PushAuthorisation>{PushAuthorisation::Authorised});
  EXPECT_EQ(saved, std::vector<std::string>{"authorised"});
  push.requestAuthorisation();  // already answered: no second change
  EXPECT_TRUE(queue.empty());
}

TEST(DesktopPush, OpensDeviceSettingsOnlyWhenTheDesktopHasThem) {
  int opened = 0;
  DesktopPush push("denied", {.openSettings = [&] { ++opened; }});
  EXPECT_TRUE(push.canOpenDeviceSettings());
  push.openDeviceSettings();
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace platform
