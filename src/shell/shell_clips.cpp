/*
 * Tells the runtime how the shell's own library clips behave. registerShellClips() stores a setup
 * function per class name or tag, and that function binds code to frames of each instance. Clips
 * that carry words go to the frame labelled with the language in root.f, and followsLanguage()
 * lets the root find the ones already built when the language changes. The behaviours keep a
 * reference to the root, so the root has to outlive the clips that run them.
 */
#include "shell/shell_clips.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/domain.h"
#include "shell/shell_root.h"

namespace shell {

using platform::Clip;

namespace {

// Where takesTouches is false, the clip and its children are closed to input, so the text does not
// catch presses.
struct LanguageClip {
  std::string_view className;
  bool takesTouches;
};

constexpr std::array<LanguageClip, 7> LANGUAGE_CLIPS = {{{"GFSNcopy3_298", false},
                                                         {"GFSNcopy4_314", false},
                                                         {"Symbol107copy6_288", true},
                                                         {"Symbol130_49", false},
                                                         {"Symbol20_76", true},
                                                         {"Symbol27_469", true},
                                                         {"_copy_405", false}}};

void noTouches(Clip& c) {
  c.setInputEnabled(false);
  c.setChildrenInput(false);
}

}  // namespace

bool isLanguageTextClass(std::string_view className) {
  for (auto& l : LANGUAGE_CLIPS) {
    if (l.className == className) return true;
  }
  return false;
}

bool followsLanguage(const Clip& clip) {
  // A clip without a symbol has neither class nor tags and follows nothing.
  const auto* s = clip.symbol();
  if (!s) return false;
  return isLanguageTextClass(s->className) ||
         std::find(s->tags.begin(), s->tags.end(), WORD_TAG) != s->tags.end();
}

void registerShellClips(ShellRoot& root, platform::BehaviourRegistry& registry) {
  // The language is read when the frame runs, not at registration, so a clip built later shows the
  // language in use by then.
  registry.registerTag(std::string(WORD_TAG), [&root](Clip& clip) {
    clip.bindFrame(1, "languageFrame", [&root](Clip& c) {
      c.stop();
      c.goTo(root.f.languge);
    });
  });
  for (auto& l : LANGUAGE_CLIPS) {
    bool touches = l.takesTouches;
    registry.registerClass(std::string(l.className), [&root, touches](Clip& clip) {
      if (!touches) noTouches(clip);
      clip.bindFrame(1, "languageFrame", [&root](Clip& c) {
        c.stop();
        c.goTo(root.f.languge);
      });
    });
  }

  registry.registerClass(std::string(LOGO_CLASS), [&root](Clip& clip) {
    clip.bindFrame(1, "logo", [](Clip& c) { c.stop(); });
    // The end of the logo, and not a timer, moves the root off its first frame.
    clip.bindFrame(LOGO_LAST_FRAME, "logo", [&root](Clip& c) {
      c.stop();
      if (auto* r = root.rootClip()) r->goTo("declaration");
    });
  });

  registry.registerClass(std::string(PICKER_CLASS), [&root](Clip& clip) {
    clip.bindFrame(1, "languageStart", [&root](Clip& c) {
      c.stop();
      root.languageStart(c);
    });
  });

  registry.registerClass("Symbol1copy19_53", [](Clip& clip) {
    noTouches(clip);
    clip.bindFrame(1, "decoration", [](Clip& c) { c.stop(); });
  });
  // Unlike the decoration above, only the clip itself is closed to input; its children keep
  // theirs.
  registry.registerClass("Symbol8copy26_39", [](Clip& clip) {
    clip.setInputEnabled(false);
    clip.bindFrame(1, "decoration", [](Clip& c) { c.stop(); });
  });
  registry.registerClass("Symbol7_210",
                         [](Clip& clip) { clip.bindFrame(1, "hide", [](Clip& c) { c.setVisible(false); }); });

  // Blocks touches on its parent clip (not on the parent's children) for one loop of its timeline.
  registry.registerClass(std::string(INPUT_BLOCKER_CLASS), [](Clip& clip) {
    clip.bindFrame(1, "blocker", [](Clip& c) {
      c.setVisible(false);
      if (auto* p = c.parent()) p->setInputEnabled(false);
    });
    // Frame 1 does not stop the clip, so its timeline runs on to frame 120, where the parent gets
    // its input back.
    clip.bindFrame(INPUT_BLOCKER_FRAMES, "blocker", [](Clip& c) {
      c.setVisible(false);
      if (auto* p = c.parent()) p->setInputEnabled(true);
    });
  });
}

}  // namespace shell
