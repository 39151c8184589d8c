#include "levels/level01/agamecontainer1.h"

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cell_clips.h"
#include "levels/level01/level01_data.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace levels::level01 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::puzzles::CellClips;

namespace {

constexpr const char* KEY = "level01";

std::string num(const std::string& prefix, int k) {
  return prefix + std::to_string(k);
}
std::string hintName(int nn) {
  return (nn < 10 ? "mcHint_0" : "mcHint_") + std::to_string(nn);
}

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  o.wipeOnTitleWithoutSave = true;
  return o;
}

platform::ClipPtr selfClip(platform::Clip& clip) {
  return std::static_pointer_cast<platform::Clip>(clip.shared_from_this());
}

}  // namespace

Agamecontainer1::Agamecontainer1() : Agamecontainer(levelOptions()) {
  inventaryitemcount = SLOT_COUNT;
  buildTables();
  buildClipSpecs();
  buildSkippables();
  buildTraps();
  buildLabels();
}

Agamecontainer1::~Agamecontainer1() = default;

// ---------------------------------------------------------------- tables

void Agamecontainer1::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.strip.options.flyMid = {400, 300};
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.nav.options.challengeViews = {"zoom67", "zoom68"};
  v.nav.options.lastScene = 10;
  if (auto row = engine::challengeRow(LEVEL)) challenges().setRow(*row);
}

void Agamecontainer1::buildClipSpecs() {
  auto spec = [this](const std::string& clip, const std::string& view, const std::string& solved,
                     const std::string& hint) -> PuzzleClip& {
    PuzzleClip& p = specs_[clip];
    p.view = view;
    p.solved = solved;
    p.hint = hint;
    return p;
  };
  auto rewards = [this](std::vector<int> items) {
    return [this, items](Step& step) {
      for (int k : items) armReward(step, k);
    };
  };

  // Gates of the skippable puzzles.
  auto gate = [this](const std::string& clip, const std::string& view, const std::string& puzzle,
                     const std::string& solved, const std::string& flag) -> GateZoom& {
    GateZoom& g = gates_[clip];
    g.view = view;
    g.puzzle = puzzle;
    g.solved = solved;
    g.gate = flag;
    return g;
  };
  gate("puz4", "zoom4", "zoom65", "puzzlesolved70", "p_mc").end = rewards({4});
  {
    GateZoom& g8 = gate("puz8", "zoom8", "zoom66", "puzzlesolved71", "p2_mc");
    g8.steps["a2"] = [this](Step& step) {  // midpuz8: the reward halts at the switch
      enabletrue();
      step.clip.stop();
      if (sharedobj.flag("puzzlesolved81")) {
        step.clip.goTo("a3");
        return;
      }
      auto self = std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this());
      std::weak_ptr<platform::Clip> weak = self;
      auto hit = self->child("hit1");
      std::weak_ptr<platform::DisplayObject> weakHit = hit;
      engine::arms::armButton(*this, hit, "press", KEY, [this, weak, weakHit] {
        sharedobj.set("puzzlesolved81");
        engine::arms::disarmButton(weakHit.lock(), "press", KEY);
        if (auto c = weak.lock()) c->goTo("a3");
      });
    };
    g8.end = [](Step& step) { step.goToFromView("main2"); };
  }
  {
    GateZoom& g11 = gate("puz11", "zoom11", "zoom68", "puzzlesolved74", "p4_mc");
    g11.opened = "";
    g11.end = [this](Step& step) {
      for (int item : {10, 12, 14, 15}) views().strip.visiblefalse(item);
      armReward(step, 7);
      armReward(step, 8);
    };
  }
  {
    GateZoom& g17 = gate("puz17", "zoom17", "zoom67", "puzzlesolved72", "p3_mc");
    g17.flagAt = engine::arms::GateFlagAt::RewardEnd;
    g17.end = rewards({11});
  }
  gate("puz42", "zoom42", "zoom69", "puzzlesolved73", "p5_mc");

  // Socket targets: sockets are shown by the drop tables; the last frame hands out the reward.
  spec("puz5", "zoom5", "puzzlesolved5", "mcHint_01");
  spec("puz36", "zoom36", "puzzlesolved36", "mcHint_10").end = rewards({24});
  spec("puz38", "zoom38", "puzzlesolved38", "mcHint_11").end = rewards({27});
  spec("puz49", "zoom49", "puzzlesolved49", "mcHint_20").end = [this](Step& step) {
    sharedobj.set("i35_hit");
    step.goToFromView("main8");
  };
  spec("puz54", "zoom54", "puzzlesolved54", "mcHint_24");
  spec("puz59", "zoom59", "puzzlesolved59", "mcHint_27").end = rewards({46});

  // Drop targets.
  spec("puz10", "zoom10", "i1_hit", "mcHint_04").end = [this](Step&) {
    if (sharedobj.flag("i37_hit")) return;
    sharedobj.set("i37_hit");
    timeline().goTo("main3");
  };
  spec("puz39", "zoom39", "i3_hit", "mcHint_12").end = rewards({26});
  spec("puz45", "zoom45", "i25_hit", "mcHint_19").end = rewards({30});
  spec("puz46", "zoom46", "i26_hit", "").end = rewards({31});
  spec("puz47", "zoom47", "i27_hit", "").end = rewards({32});
  spec("puz48", "zoom48", "i28_hit", "").end = rewards({33});
  spec("puz52", "zoom52", "i4_hit", "mcHint_22").end = rewards({35});
  spec("puz53", "zoom53", "i5_hit", "mcHint_23").end = rewards({36, 37, 38, 39, 40, 41});
  spec("puz57", "zoom56", "i6_hit", "mcHint_26").end = [this](Step& step) {
    sharedobj.set("i34_hit");
    step.goToFromView("main9");
  };
  spec("puz60", "zoom60", "i7_hit", "mcHint_28");
  spec("puz62", "zoom62", "i8_hit", "mcHint_30").end = [this](Step& step) {
    sharedobj.set("i33_hit");
    step.goToFromView("main9");
  };
  spec("puz43", "zoom43", "", "").start = [](Step& step) { step.clip.goTo(step.clip.totalFrames()); };
  specs_["puz43"].end = rewards({28});
  spec("puz44", "zoom44", "puzzlesolved73", "").end = rewards({29});

  // Code locks: armed with the close-up's lock button, or on a scene copy without one.
  for (const auto& row : codeLocks()) {
    auto lock = row.lock;
    PuzzleClip& p = spec(row.clip, row.view, lock.vstr, row.hint);
    p.start = [this, lock](Step& step) {
      auto l = lock;
      if (!step.onView()) l.Llockname = "";
      arms().locks.openLock(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), l);
    };
    p.end = rewards({row.reward});
  }

  // Tap sequences.
  for (const auto& row : tapSequences()) {
    if (row.clip == "puz40") continue;  // its sequence is the second stage of a stepped clip
    auto seq = row.seq;
    PuzzleClip& p = spec(row.clip, row.view, seq.solved, row.hint);
    p.start = [this, seq](Step& step) {
      enabletrue();
      arms().taps.arm(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), seq);
    };
  }
  specs_["puz6"].end = rewards({5});
  specs_["puz7"].end = [this](Step&) {
    views().strip.visiblefalse(5);
    if (sharedobj.flag("i38_hit")) return;
    // The one move to the next scene happens on whichever copy ends first.
    sharedobj.set("i38_hit");
    timeline().goTo("main2");
  };
  specs_["puz41"].end = [this](Step& step) {
    views().strip.visiblefalse(24);
    sharedobj.set("i36_hit");
    step.goToFromView("main7");
  };

  // Stepped clips.
  {
    PuzzleClip& p = spec("puz22", "zoom22", "", "mcHint_07");
    p.start = [this](Step& step) {
      if (sharedobj.flag("puzzlesolved22")) step.clip.goTo("a2");
    };
    p.steps["a2"] = [this](Step& step) {
      enabletrue();
      step.clip.stop();
      if (sharedobj.flag("i2_hit")) step.clip.goTo("a3");
    };
    p.steps["a3"] = [this](Step& step) {
      step.clip.stop();
      if (sharedobj.flag("puzzlesolved58")) {
        step.clip.goTo("a4");
        return;
      }
      Click_Movefun(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), "puzzlesolved58",
                    "a3", "slide");
    };
    p.end = rewards({14});
  }
  {
    PuzzleClip& p = spec("puz29", "zoom29", "", "");
    p.start = [this](Step& step) {
      if (sharedobj.flag("puzzlesolved29")) step.clip.goTo("a2");
    };
    p.steps["a2"] = [this](Step& step) {
      enabletrue();
      step.clip.stop();
      step.hideOnView("mcHint_08");
      if (sharedobj.flag("liver1")) {
        step.clip.goTo(step.clip.totalFrames());
        return;
      }
      Click_Movefun(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), "liver1", "a2",
                    "slide");
    };
    p.end = [](Step& step) { step.goToFromView("main5"); };
  }
  {
    engine::arms::TapSequence seq40;
    for (const auto& row : tapSequences())
      if (row.clip == "puz40") seq40 = row.seq;
    PuzzleClip& p = spec("puz40", "zoom40", "", "mcHint_13");
    p.start = [this](Step& step) {
      if (sharedobj.flag("puzzlesolved40")) step.clip.goTo("a2");
    };
    p.steps["a2"] = [this, seq40](Step& step) {
      enabletrue();
      step.clip.stop();
      if (step.onView() && sharedobj.flag("i12_hit")) showChild("mcHint_13", true);
      if (sharedobj.flag("i15_hit")) {
        step.clip.goTo("a3");
        return;
      }
      arms().taps.arm(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), seq40);
    };
    p.end = [this](Step& step) {
      views().strip.visiblefalse(7);
      sharedobj.set("i16_hit");
      step.goToFromView("main5");
    };
  }

  // The dial panel of zoom15: the answer is the selector on 3, 1, 4, 5 entered in this order.
  {
    PuzzleClip& p = spec("puz15", "zoom15", "i22_hit", "mcHint_05");
    p.start = [this](Step& step) {
      for (bool& lit : v_) lit = false;
      auto self = std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this());
      std::weak_ptr<platform::Clip> weak = self;
      if (auto r1 = asClipPtr(self->child("r1"))) engine::arms::showFrame(*r1, 1);
      for (int k = 1; k <= 4; ++k)
        if (auto lamp = asClipPtr(self->child(num("n", k)))) engine::arms::showFrame(*lamp, 1);
      engine::arms::armButton(*this, self->child("b1"), "release", KEY, [this, weak] {
        auto c = weak.lock();
        if (!c || !sharedobj.flag("i21_hit")) return;
        if (auto r1 = asClipPtr(c->child("r1")))
          engine::arms::showFrame(*r1, r1->currentFrame() >= 5 ? 1 : r1->currentFrame() + 1);
      });
      engine::arms::armButton(*this, self->child("z1"), "release", KEY, [this, weak] {
        auto c = weak.lock();
        auto r1 = c ? asClipPtr(c->child("r1")) : nullptr;
        if (!r1) return;
        auto light = [&](int k) {
          v_[k] = true;
          if (auto lamp = asClipPtr(c->child(num("n", k)))) engine::arms::showFrame(*lamp, 2);
        };
        int at = r1->currentFrame();
        if (at == 3) {
          light(1);
        } else if (at == 1 && v_[1]) {
          light(2);
        } else if (at == 4 && v_[2]) {
          light(3);
        } else if (at == 5 && v_[3]) {
          light(4);
          if (v_[1] && v_[2] && v_[3] && v_[4]) {
            sharedobj.set("i22_hit");
            c->playFrom(2);
          }
        }
      });
    };
  }

  // The four dials of zoom19 (all on 5), opened by the view's lock1.
  {
    PuzzleClip& p = spec("puz19", "zoom19", "i20_hit", "mcHint_06");
    p.start = [this](Step& step) {
      auto self = std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this());
      std::weak_ptr<platform::Clip> weak = self;
      for (int k = 1; k <= 4; ++k) {
        if (auto dial = asClipPtr(self->child(num("c", k)))) dial->stop();
        engine::arms::armButton(*this, self->child(num("b", k)), "press", KEY, [this, weak, k] {
          auto c = weak.lock();
          if (!c || !sharedobj.flag("puzzlesolved12")) return;
          if (auto dial = asClipPtr(c->child(num("c", k))))
            engine::arms::showFrame(*dial, dial->currentFrame() >= 8 ? 1 : dial->currentFrame() + 1);
        });
      }
    };
    p.end = rewards({12});
  }

  // The dial of zoom63: any button completes half of the clue of the zoom35 lock.
  {
    PuzzleClip& p = spec("puz63", "zoom63", "", "");
    p.start = [this](Step& step) {
      auto self = std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this());
      std::weak_ptr<platform::Clip> weak = self;
      if (auto d1 = asClipPtr(self->child("d1"))) engine::arms::showFrame(*d1, 1);
      static const int DIAL_FRAME[5] = {0, 3, 2, 4, 5};
      for (int k = 1; k <= 4; ++k) {
        engine::arms::armButton(*this, self->child(num("n", k)), "press", KEY, [this, weak, k] {
          auto c = weak.lock();
          if (!c) return;
          if (auto d1 = asClipPtr(c->child("d1"))) engine::arms::showFrame(*d1, DIAL_FRAME[k]);
          sharedobj.set("i23_hit");
          if (sharedobj.flag("puzzlesolved30")) sharedobj.set("i24_hit");
        });
      }
    };
  }

  // Item views' clue papers.
  for (auto [clip, flag] : {std::pair{"in1", "i11_hit"}, {"in2", "i12_hit"}, {"in4", "i14_hit"}}) {
    std::string key = flag;
    PuzzleClip& p = spec(clip, "", key, "");
    p.start = [this, key](Step& step) {
      Click_Movefun(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), key, "a1",
                    "slide");
    };
  }
}

void Agamecontainer1::buildSkippables() {
  using engine::arms::SkippablePuzzle;
  auto add = [](int k, const char* view, const char* clip, const char* solved, const char* dest, int video) {
    SkippablePuzzle p;
    p.k = k;
    p.view = view;
    p.clip = clip;
    p.solved = solved;
    p.destination = dest;
    p.video = video;
    return p;
  };
  auto p65 = add(2, "zoom65", "puz65", "puzzlesolved70", "zoom4", 1);
  p65.setup = [this](platform::Clip& c) { setup65(c); };
  arms().skip.add(p65);

  auto p66 = add(1, "zoom66", "puz66", "puzzlesolved71", "zoom8", 2);
  p66.clueToggle = true;
  p66.hideControlsOnConfirm = true;
  p66.setup = [this](platform::Clip& c) { setup66(c); };
  arms().skip.add(p66);

  auto p67 = add(3, "zoom67", "puz67", "puzzlesolved72", "zoom17", 3);
  p67.clueToggle = true;
  p67.setup = [this](platform::Clip& c) { setup67(c); };
  p67.onConfirm = [this] { challenges().stopCountdown(); };
  arms().skip.add(p67);

  auto p68 = add(4, "zoom68", "puz68", "puzzlesolved74", "zoom11", 4);
  p68.clueToggle = true;
  p68.hintButton = "mcHint_34";
  p68.dormantUntil = "i13_hit";
  p68.hideControlsOnConfirm = true;
  p68.toggleHiddenWhenSolved = false;  // zoom68's clue toggle is never hidden
  p68.setup = [this](platform::Clip& c) { setupSlide(68, c); };
  arms().skip.add(p68);

  auto p69 = add(5, "zoom69", "puz69", "puzzlesolved73", "main7", 5);
  p69.arrival = engine::arms::SolvedArrival::ShowLastFrame;
  p69.setup = [this](platform::Clip& c) { setupSlide(69, c); };
  arms().skip.add(p69);
}

void Agamecontainer1::buildTraps() {
  engine::arms::TrapLives spikes;
  spikes.view = "main2";
  spikes.lives = "trapcount";
  spikes.failures = "gtrapcount1";
  spikes.panel = "txt";
  spikes.tryButton = "txt1";
  spikes.translated = {"Rlife", "txt1", "trapouttxt"};
  spikes.passed = "i29_hit";
  spikes.onSkip = [this] {
    passSpikes(false);
    if (spikeView_) {
      spikes_->setFrames(spikeGrid().passed);
      spikes_->pick(spikeGrid().manEnd);
      spikeView_->show();
    }
    showChild("ghint", false);
  };
  arms().traps.add(spikes);

  engine::arms::TrapLives stones;
  stones.view = "main5";
  stones.lives = "trapcount1";
  stones.failures = "gtrapcount2";
  stones.panel = "txt2";
  stones.tryButton = "txt3";
  stones.translated = {"Rlife", "txt3", "trapouttxt"};
  stones.onSkip = [this] {
    timeline().goTo("main6");
    timeline().stop();
  };
  arms().traps.add(stones);

  ending_.clip = "pr1";
  ending_.seen = "i32_hit";
  ending_.voiceClip = "promo_sound.mc";
  ending_.cues = {{{2}, {"dia1"}}};
  ending_.skipButton = "promoskip";
  ending_.next = "cong";
}

void Agamecontainer1::buildLabels() {
  for (int k = 1; k <= 9; ++k) {
    std::string label = num("main", k);
    addLabel(label, ViewKind::Scene, [this, label, k] {
      if (k == 2) {
        main2Handler();
        return;
      }
      if (k == 5) {
        main5Handler();
        return;
      }
      applySceneRow(label);
      bindClipsOnView();
      if (k == 7) {
        const char* zFlags[] = {"puzzlesolved73", "obj_taken29", "obj_taken31", "obj_taken28",
                                "obj_taken30",    "obj_taken32", "obj_taken33"};
        for (int z = 1; z <= 7; ++z) showChild(num("z", z), !sharedobj.flag(zFlags[z - 1]));
        const char* firFlags[] = {"puzzlesolved73", "obj_taken28", "obj_taken29",
                                  "obj_taken30",    "obj_taken31", "obj_taken32"};
        for (int f = 1; f <= 6; ++f) {
          auto fir = requiredClip(num("fir", f));
          if (!fir) continue;
          std::string flag = firFlags[f - 1];
          fir->bindFrame(1, KEY, [this, flag](platform::Clip& c) {
            c.stop();
            if (sharedobj.flag(flag)) c.goTo(c.totalFrames());
          });
          fir->bindFrame(fir->totalFrames(), KEY, [this](platform::Clip& c) {
            c.stop();
            enabletrue();
          });
        }
      }
      if (k == 9) {
        if (auto mz9 = requiredClip("mz9")) {
          mz9->bindFrame(1, KEY, [this](platform::Clip& c) {
            c.stop();
            if (sharedobj.flag("i8_hit")) c.goTo(c.totalFrames());
          });
          mz9->bindFrame(mz9->totalFrames(), KEY, [this](platform::Clip& c) {
            c.stop();
            enabletrue();
            removel();
            runtime().sound().stopAll();
            later(200, "", [this](platform::DisplayObject&) { timeline().goTo("main10"); });
          });
        }
      }
    });
  }
  addLabel("main10", ViewKind::Scene, [this] { arms().stories.enter(ending_); });

  for (int k = 1; k <= 69; ++k) {
    std::string label = num("zoom", k);
    addLabel(label, ViewKind::Zoom, [this, label, k] {
      closeUp(label);
      if (k >= 65) {
        static const int PANEL[] = {2, 1, 3, 4, 5};
        if (k == 68) {
          if (auto hint = clipNamed("hint")) hint->stop();
        }
        arms().skip.enter(PANEL[k - 65]);
        if (k == 68 && !sharedobj.flag("i13_hit")) {
          // Asleep until the clue: the start layout shows, and nothing is armed.
          CellClips(*this, clipNamed("puz68"), "q", 5).show(slideBoard68().start);
        }
        if (k == 67 || k == 68) challenges().arrive();
      }
    });
  }

  for (int k = 1; k <= 9; ++k) {
    std::string label = num("iner", k);
    addLabel(label, ViewKind::Item, [this, k] {
      if (k == 3) {
        const int pieces[] = {15, 12, 14, 10};
        bool all = true;
        for (int q = 1; q <= 4; ++q) {
          bool taken = sharedobj.flag(num("obj_taken", pieces[q - 1]));
          showChild(num("q", q), taken);
          all = all && taken;
        }
        if (all) sharedobj.set("i13_hit");
        return;
      }
      bindClipsOnView();
    });
  }
}

// ---------------------------------------------------------------- views

platform::ClipPtr Agamecontainer1::clipNamed(const std::string& name) {
  return asClipPtr(timeline().child(name));
}

platform::DisplayPtr Agamecontainer1::required(const std::string& name) {
  auto obj = timeline().findQuiet(name);
  if (!obj) platform::log::warn("level01: " + timeline().currentLabel() + " has no " + name);
  return obj;
}

platform::ClipPtr Agamecontainer1::requiredClip(const std::string& name) {
  auto clip = asClipPtr(required(name));
  if (!clip && timeline().findQuiet(name)) platform::log::warn("level01: " + name + " is not a clip");
  return clip;
}

void Agamecontainer1::showChild(const std::string& name, bool visible) {
  engine::arms::setVisible(required(name), visible);
}

void Agamecontainer1::armReward(Step& step, int item) {
  auto obj = step.clip.child(num("obj", item));
  if (!obj) return;
  const std::string key = num("obj_taken", item);
  if (sharedobj.flag(key)) {
    obj->setVisible(false);
  } else {
    views().pickUps.arm(obj, item, key);
  }
}

void Agamecontainer1::armLoose(const std::string& name, int item) {
  auto obj = required(name);
  if (!obj) return;
  const std::string key = num("obj_taken", item);
  if (sharedobj.flag(key)) {
    obj->setVisible(false);
  } else {
    views().pickUps.arm(obj, item, key);
  }
}

void Agamecontainer1::applySceneRow(const std::string& label) {
  for (const auto& row : sceneRows()) {
    if (row.label != label) continue;
    for (const auto& h : row.hides) {
      auto child = required(h.child);
      bool all = true;
      for (const auto& f : h.when) all = all && views().holds(f);
      if (all) engine::arms::setVisible(child, false);
    }
    for (const auto& clip : row.clips) requiredClip(clip);
  }
}

void Agamecontainer1::bindClipsOnView() {
  auto& tl = timeline();
  for (const auto& [name, gate] : gates_)
    if (auto c = asClipPtr(tl.child(name))) arms().puzzles.bindGate(c, gate);
  for (const auto& [name, spec] : specs_)
    if (auto c = asClipPtr(tl.child(name))) arms().puzzles.bind(c, spec);
}

void Agamecontainer1::closeUp(const std::string& label) {
  backFrame = backFrameOf(label);
  const int k = std::atoi(label.c_str() + 4);
  auto& s = sharedobj;

  // Loose items lying in the view.
  static const std::map<int, int> LOOSE = {{1, 1},   {2, 2},   {3, 3},   {9, 6},   {16, 10}, {18, 9},
                                           {24, 16}, {25, 13}, {26, 17}, {27, 18}, {28, 19}, {31, 20},
                                           {32, 21}, {37, 25}, {57, 43}, {58, 44}};
  if (auto it = LOOSE.find(k); it != LOOSE.end()) armLoose(num("obj", it->second), it->second);

  // Clue views.
  auto fourViews = [&s] {
    if (s.flag("puzzlesolved13") && s.flag("puzzlesolved14") && s.flag("puzzlesolved20") &&
        s.flag("puzzlesolved21"))
      s.set("i21_hit");
  };
  switch (k) {
    case 12:
      s.set("puzzlesolved12");
      break;
    case 13:
      s.set("puzzlesolved13");
      fourViews();
      break;
    case 14:
      s.set("puzzlesolved14");
      fourViews();
      break;
    case 20:
      s.set("puzzlesolved20");
      fourViews();
      break;
    case 21:
      s.set("puzzlesolved21");
      fourViews();
      break;
    case 30:
      s.set("puzzlesolved30");
      if (s.flag("i23_hit")) s.set("i24_hit");
      break;
    case 50:
      s.set("puzzlesolved50");
      break;
    default:
      break;
  }

  // Hint buttons shown only once their clue is known.
  static const std::map<int, std::pair<int, const char*>> CLUE_HINTS = {
      {6, {2, "puzzlesolved5"}},    {7, {3, "i11_hit"}},   {15, {5, "i21_hit"}},
      {19, {6, "puzzlesolved12"}},  {23, {36, "i22_hit"}}, {35, {16, "i24_hit"}},
      {40, {13, "i12_hit"}},        {41, {14, "i14_hit"}}, {51, {21, "puzzlesolved50"}},
      {55, {25, "puzzlesolved54"}}, {61, {29, "i7_hit"}},  {63, {17, "puzzlesolved30"}}};
  if (auto it = CLUE_HINTS.find(k); it != CLUE_HINTS.end())
    showChild(hintName(it->second.first), s.flag(it->second.second));

  for (const auto& [name, spec] : specs_)
    if (spec.view == label) requiredClip(name);
  for (const auto& [name, gate] : gates_)
    if (gate.view == label) requiredClip(name);
  bindClipsOnView();

  // Lock buttons and progress clips show the state of their puzzle.
  static const std::map<int, const char*> LOCK_FLAG = {
      {19, "i20_hit"},        {23, "puzzlesolved23"}, {33, "puzzlesolved33"}, {35, "puzzlesolved35"},
      {51, "puzzlesolved51"}, {55, "puzzlesolved55"}, {61, "puzzlesolved61"}};
  if (auto it = LOCK_FLAG.find(k); it != LOCK_FLAG.end()) {
    if (auto lock1 = requiredClip("lock1")) engine::arms::showFrame(*lock1, s.flag(it->second) ? 2 : 1);
  }
  if (k == 19) {
    engine::arms::armButton(*this, timeline().child("lock1"), "press", KEY, [this] {
      auto puz = clipNamed("puz19");
      if (!puz) return;
      for (int d = 1; d <= 4; ++d) {
        auto dial = asClipPtr(puz->child(num("c", d)));
        if (!dial || dial->currentFrame() != 5) return;
      }
      if (auto lock1 = clipNamed("lock1")) engine::arms::showFrame(*lock1, 2);
      enablefalse();
      sharedobj.set("i20_hit");
      puz->playFrom(2);
    });
  }
  static const std::map<int, const char*> PROGRESS_FLAG = {
      {6, "puzzlesolved6"}, {7, "puzzlesolved7"}, {40, "i15_hit"}, {41, "puzzlesolved41"}};
  if (auto it = PROGRESS_FLAG.find(k); it != PROGRESS_FLAG.end()) {
    if (auto load = requiredClip("loadMc"))
      engine::arms::showFrame(*load, s.flag(it->second) ? load->totalFrames() : 1);
  }
}

void Agamecontainer1::LanguageFun() {
  Agamecontainer::LanguageFun();
  if (!context().timeline) return;
  if (timeline().currentLabel() == "main2") {
    auto ghint = clipNamed("ghint");
    if (ghint && ghint->currentFrame() == 2) toLanguageFrame(ghint->child("clu"));
  }
}

// ---------------------------------------------------------------- spike grid

void Agamecontainer1::main2Handler() {
  auto& s = sharedobj;
  if (auto ghint = requiredClip("ghint")) {
    ghint->setVisible(!s.flag("i29_hit"));
    engine::arms::showFrame(*ghint, 1);
    engine::arms::armButton(*this, ghint, "press", KEY, [this] { ghintfun(); });
  }
  applySceneRow("main2");
  // mas1 covers the way on to zoom10 until the trap is passed; a passed trap keeps it open on
  // every later arrival too, not only from the next strike test on.
  if (s.flag("i29_hit")) showChild("mas1", false);
  bindClipsOnView();
  showChild("mx2", !s.flag("obj_taken6"));
  if (s.flag("obj_taken6")) startPoll();
  if (s.flag("puzzlesolved81"))
    for (int k = 1; k <= 6; ++k)
      if (auto spike = clipNamed(num("i", k))) spike->goTo(2);
  startfun();
  for (int k = 1; k <= 6; ++k) {
    auto spike = requiredClip(num("i", k));
    if (!spike) continue;
    if (!spike->findQuiet("mc1.mc2.nail_hit"))
      platform::log::warn("level01: spike " + spike->name() + " has no mc1.mc2.nail_hit");
    spike->bindFrame(1, KEY, [this, k](platform::Clip& c) {
      c.stop();
      armSpike(k, false);
    });
    spike->bindFrame(spike->totalFrames(), KEY, [this, k](platform::Clip& c) {
      c.stop();
      armSpike(k, true);
    });
  }
  arms().traps.enter("gtrapcount1");
  LanguageFun();
}

void Agamecontainer1::startfun() {
  auto d = spikeGrid();
  spikeView_.reset();
  spikes_.emplace(d.start, d.goal, d.steps, d.emptyFrame, false);
  spikes_->pick(d.manStart);
  spikeView_ = engine::puzzles::directionView(*this, *spikes_, spikeStyle());
  // Each step of the man starts a fresh strike test and lets the next failure count again.
  spikeView_->onMove([this](int) {
    gk_ = false;
    if (anyStrike())
      later(300, "", [this](platform::DisplayObject&) {
        if (timeline().currentLabel() == "main2") exit_fun1();
      });
  });
  const bool passed = sharedobj.flag("i29_hit");
  if (passed) {
    spikes_->setFrames(d.passed);
    spikes_->pick(d.manEnd);
  }
  spikeView_->attach(selfClip(timeline()), !passed);
  if (passed)
    for (int a = 1; a <= 4; ++a) showChild(num("n", a), false);
}

bool Agamecontainer1::strikes(int pair) {
  auto cell = clipNamed(num("q", pair + 1));
  auto spike = clipNamed(num("i", pair));
  if (!cell || !spike || cell->currentFrame() != 2) return false;
  auto nail = spike->findQuiet("mc1.mc2.nail_hit");
  auto man = cell->child("man_hit");
  return nail && man && platform::hitTestObject(*nail, *man);
}

bool Agamecontainer1::manOn(int cell) {
  auto c = clipNamed(num("q", cell));
  return c && c->currentFrame() == 2;
}

bool Agamecontainer1::anyStrike() {
  for (int p = 1; p <= 6; ++p)
    if (strikes(p)) return true;
  return false;
}

void Agamecontainer1::startPoll() {
  views().whileShown(50, [this] {
    if (!anyStrike()) return;
    later(300, "", [this](platform::DisplayObject&) {
      if (timeline().currentLabel() == "main2") exit_fun1();
    });
  });
}

void Agamecontainer1::armSpike(int k, bool lastFrame) {
  auto spike = clipNamed(num("i", k));
  auto mc1 = spike ? asClipPtr(spike->child("mc1")) : nullptr;
  if (!mc1) return;
  const int last = mc1->totalFrames();
  std::vector<int> frames;
  switch (k) {
    case 1:
      frames = lastFrame ? std::vector<int>{16, 26} : std::vector<int>{11};
      break;
    case 2:
      frames = lastFrame ? std::vector<int>{11, 21} : std::vector<int>{11};
      break;
    case 3:
    case 5:
      frames = {last};
      break;
    default:
      frames = {11};
      break;
  }
  for (int f : frames) {
    mc1->bindFrame(f, KEY, [this, k](platform::Clip&) {
      if (timeline().currentLabel() != "main2") return;
      switch (k) {
        case 1:
        case 2:
          if (strikes(k)) exit_fun1();
          break;
        case 3: {
          auto cell = clipNamed("q5");
          auto nail = clipNamed("i3") ? clipNamed("i3")->findQuiet("mc1.mc2.nail_hit") : nullptr;
          auto man = cell ? cell->child("man_hit") : nullptr;
          if (cell && cell->currentFrame() == 2 && nail && man && platform::hitTestObject(*nail, *man))
            exit_fun1();
          break;
        }
        case 4: {
          auto cell = clipNamed("q6");
          auto nail = clipNamed("i4") ? clipNamed("i4")->findQuiet("mc1.mc2.nail_hit") : nullptr;
          if (cell && cell->currentFrame() == 2 && nail && platform::hitTestObject(*nail, *cell)) exit_fun1();
          break;
        }
        // Where the man stands is what the grid shows (a skip puts him on cell 9 without a move).
        case 5:
          if (manOn(8)) passSpikes(false);
          break;
        case 6:
          if (manOn(9) || manOn(8)) passSpikes(true);
          break;
        default:
          break;
      }
    });
  }
}

void Agamecontainer1::exit_fun1() {
  if (spikeView_) {
    spikeView_->reset();
    spikes_->pick(spikeGrid().manStart);
  }
  arms().traps.fail("gtrapcount1", !gk_);
  gk_ = true;
}

void Agamecontainer1::passSpikes(bool atSixth) {
  if (spikeView_) spikeView_->disarm();
  for (int a = 1; a <= 4; ++a) showChild(num("n", a), false);
  sharedobj.set("i29_hit");
  // However the trap is passed (a skip, the fifth or the sixth spike), the way on to zoom10 opens
  // at once; the clue toggle and the skip button go with a pass at the sixth spike only.
  showChild("mas1", false);
  if (atSixth) {
    showChild("tskip1", false);
    showChild("ghint", false);
  }
}

void Agamecontainer1::ghintfun() {
  auto ghint = clipNamed("ghint");
  if (!ghint) return;
  engine::arms::showFrame(*ghint, ghint->currentFrame() == 1 ? 2 : 1);
  if (ghint->currentFrame() == 2) toLanguageFrame(ghint->child("clu"));
}

// ---------------------------------------------------------------- stepping stones

void Agamecontainer1::main5Handler() {
  applySceneRow("main5");
  bindClipsOnView();
  if (auto md1 = requiredClip("md1")) {
    md1->bindFrame(1, KEY, [this](platform::Clip& c) {
      c.stop();
      if (sharedobj.flag("i39_hit")) {
        c.goTo(c.totalFrames());
        return;
      }
      std::weak_ptr<platform::Clip> weak = std::static_pointer_cast<platform::Clip>(c.shared_from_this());
      engine::arms::armButton(*this, c.child("mdh1"), "click", KEY, [this, weak] {
        sharedobj.set("i39_hit");
        if (auto door = weak.lock()) {
          door->goTo("a2");
          door->stop();
        }
      });
    });
    md1->bindFrame(md1->totalFrames(), KEY, [this](platform::Clip& c) {
      c.stop();
      enabletrue();
      if (timeline().currentLabel() == "main5") {
        timeline().goTo("main6");
        timeline().stop();
      }
    });
  }
  for (int k = 1; k <= 6; ++k) {
    auto blade = requiredClip(num("i", k));
    if (!blade) continue;
    for (int j = 1; j <= 3; ++j)
      blade->bindFrame(num("a", j), KEY, [this, k, j](platform::Clip&) { bladeTest(k, j); });
  }
  arms().traps.enter("gtrapcount2");
  // The try button also puts the man back on the ledge.
  if (auto panel = timeline().child("txt2"); panel && panel->asContainer())
    engine::arms::armButton(*this, panel->asContainer()->child("txt3"), "click", KEY,
                            [this] { flrtrap_fun(); });
  flrtrap_fun();
  LanguageFun();
}

void Agamecontainer1::flrtrap_fun() {
  showChild("man1", true);
  stonesLive_ = true;
  if (!stoneView_) {
    auto d = steppingStones();
    stones_.emplace(d.stones, d.links, d.entries, d.goal, d.options);
    stoneView_ = engine::puzzles::walkerView(*this, *stones_, stoneStyle());
    // The man leaves the ledge with his first step; a step to a stone out of reach puts him back
    // there (the walker has already gone back).
    stoneView_->onPressed([this](bool, int) { showChild("man1", stones_->at() == 0); });
  }
  stones_->reset();
  stoneView_->attach(selfClip(timeline()));
}

void Agamecontainer1::bladeTest(int blade, int at) {
  if (timeline().currentLabel() != "main5") return;
  auto st = clipNamed(num("n", blade));
  auto b = clipNamed(num("i", blade));
  if (st && b && st->currentFrame() == 2) {
    auto hit = b->child(num("hit", at));
    auto man = st->child("hit1");
    if (hit && man && platform::hitTestObject(*hit, *man)) trap_resetfun();
  }
  if (blade == 6 && at == 3 && stonesLive_ && stones_ && stones_->solved()) {
    showChild("mx5", false);
    stonesLive_ = false;
    stoneView_->disarm();
  }
}

void Agamecontainer1::trap_resetfun() {
  flrtrap_fun();
  arms().traps.fail("gtrapcount2");
}

// ---------------------------------------------------------------- board puzzles

void Agamecontainer1::setup65(platform::Clip& clip) {
  auto b = pieceBoard65();
  view65_.reset();
  board65_.emplace(b.start, b.goal, b.links, b.emptyFrame);
  view65_ = engine::puzzles::tokenView(*this, *board65_, boardStyle(65));
  // Every click runs the win test; a repeated match does the same again.
  view65_->onSolved([this] { arms().skip.solvedByPlay(2, 300); });
  view65_->attach(selfClip(clip));
}

void Agamecontainer1::setup66(platform::Clip& clip) {
  view66_.reset();
  board66_.emplace(cyclingStart66(), engine::puzzles::Frames(28, 1), std::vector<int>(28, CYCLING_FRAMES66));
  view66_ = engine::puzzles::cycleView(*this, *board66_, boardStyle(66));
  view66_->onSolved([this] { arms().skip.solvedByPlay(1, 300); });
  view66_->attach(selfClip(clip));
}

void Agamecontainer1::setup67(platform::Clip& clip) {
  auto b = blockBoard67();
  view67_.reset();
  board67_.emplace(b.start, b.goal, b.groups);
  view67_ = engine::puzzles::turnView(*this, *board67_, boardStyle(67));
  view67_->onSolved([this] {
    sharedobj.set("puzzlesolved72");
    challenges().timedSolved();
  });
  view67_->attach(selfClip(clip));
}

void Agamecontainer1::setupSlide(int puzzle, platform::Clip& clip) {
  auto b = puzzle == 68 ? slideBoard68() : slideBoard69();
  auto& board = puzzle == 68 ? board68_ : board69_;
  auto& view = puzzle == 68 ? view68_ : view69_;
  view.reset();
  board.emplace(b.start, b.goal, b.links, b.emptyFrame);
  view = engine::puzzles::slideView(*this, *board, boardStyle(puzzle));
  if (puzzle == 68) {
    view->onMove([this](int) { challenges().countMove(); });
    view->onSolved([this] {
      enablefalse();
      sharedobj.set("puzzlesolved74");
      challenges().moveSolved();
    });
  } else {
    view->onSolved([this] { arms().skip.solvedByPlay(5, 200); });
  }
  view->attach(selfClip(clip));
}

}  // namespace levels::level01
