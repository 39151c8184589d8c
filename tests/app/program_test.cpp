// The program's command line and headless modes, run in-process.
#include "app/testkit/program.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/testkit/app_factory.h"
#include "platform/sdl/stage_renderer.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = app::runProgram(args, app::makeDemoContent, out, err);
  return {code, out.str(), err.str()};
}

TEST(Program, CommandLineErrorsGiveUsageAndStatusTwo) {
  for (auto args :
       std::vector<std::vector<std::string>>{{"--frobnicate"},
                                             {"--seed", "abc"},
                                             {"--script"},
                                             {"--headless"},
                                             {"--script", "x.walk"},
                                             {"--param", "novalue"},
                                             {"--headless=yes", "--screenshot", "a.png"},
                                             {"--headless", "--contact-sheet", "26"},
                                             {"--headless", "--contact-sheet", "hub"},
                                             {"--contact-sheet", "3"},
                                             {"--headless", "--contact-sheet", "3", "--language", "xx"},
                                             {"--headless", "--screenshot", "a.png", "--output", "d"}}) {
    Outcome r = run(args);
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_NE(r.err.find("usage: velloran"), std::string::npos) << args[0];
  }
  app::ParsedCommandLine p =
      app::parseCommandLine({"--headless", "--script=a.walk", "--seed", "42", "--param", "mode=skip",
                             "--clock-offset-ms", "-86400000"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.script, "a.walk");
  EXPECT_EQ(p.options.seed, 42u);
  EXPECT_EQ(p.options.params.at("mode"), "skip");
  EXPECT_EQ(p.options.clockOffsetMs, -86400000);
  EXPECT_EQ(run({"--help"}).code, 0);
}

// A level's contact sheet: its title, instructions, every label twice (a new game, then with
// every flag of its tables), the pause and sound panels and the completion, on pages of twelve.
TEST(Program, ContactSheetPagesShowEveryScreenOfALevel) {
  fs::path dir = fs::path(VELLORAN_BINARY_DIR) / "program-contact-sheet";
  fs::remove_all(dir);
  std::ostringstream out, err;
  int code =
      app::runProgram({"--headless", "--contact-sheet", "2", "--language", "ja", "--output", dir.string()},
                      app::makeAppContent, out, err);
  ASSERT_EQ(code, 0) << err.str();
  std::vector<std::string> pages;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) pages.push_back(line);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(fs::path(pages[0]).filename(), "contact-02-ja-01.png");
  // Level 2's 16 labels besides its title and ending, twice, and five screens more: four pages.
  EXPECT_EQ(pages.size(), 4u);
  for (const auto& p : pages) {
    SDL_Surface* s = IMG_Load(p.c_str());
    ASSERT_NE(s, nullptr) << p << ": " << IMG_GetError();
    EXPECT_GT(s->w, 3 * 400);
    EXPECT_GT(s->h, 4 * 240);
    SDL_FreeSurface(s);
  }
  fs::remove_all(dir);
}

TEST(Program, HeadlessScreenshotIsTheFirstScreen) {
  fs::path png = fs::path(VELLORAN_BINARY_DIR) / "program-first-screen.png";
  fs::remove(png);
  Outcome r = run({"--headless", "--screenshot", png.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  SDL_Surface* s = IMG_Load(png.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 800);
  EXPECT_EQ(s->h, 480);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(rgb, nullptr);
  int painted = 0;
  for (int y = 0; y < rgb->h; ++y)
    for (int x = 0; x < rgb->w; ++x) {
      uint32_t px =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch)[x] & 0xFFFFFF;
      if (px != platform::StageRenderer::BACKGROUND) ++painted;
    }
  // The menu's title and Play button, at least.
  EXPECT_GT(painted, 5000);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(s);
}

// The debug captions (instance names, frame numbers) appear only when asked for.
TEST(Program, ShowNamesDrawsTheDebugCaptionsOverTheArt) {
  auto shot = [](std::vector<std::string> extra) {
    fs::path png = fs::path(VELLORAN_BINARY_DIR) / "program-names.png";
    fs::remove(png);
    std::vector<std::string> args = {"--headless", "--screenshot", png.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<uint32_t> pixels;
    Outcome r = run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    SDL_Surface* s = IMG_Load(png.string().c_str());
    if (!s) return pixels;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; rgb && y < rgb->h; ++y)
      for (int x = 0; x < rgb->w; ++x)
        pixels.push_back(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch)[x]);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
    return pixels;
  };
  std::vector<uint32_t> plain = shot({}), again = shot({}), named = shot({"--show-names"});
  ASSERT_EQ(plain.size(), 800u * 480u);
  EXPECT_EQ(plain, again);
  ASSERT_EQ(named.size(), plain.size());
  size_t differ = 0;
  for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != named[i];
  EXPECT_GT(differ, 100u) << "the names are drawn over the art";
  EXPECT_TRUE(app::parseCommandLine({"--show-names"}).options.showNames);
  EXPECT_FALSE(app::parseCommandLine({"--show-names=yes"}).ok());
}

TEST(Program, ScriptStatusFollowsTheScript) {
  fs::path dir = fs::path(VELLORAN_BINARY_DIR) / "program-scripts";
  fs::create_directories(dir);
  std::ofstream(dir / "good.walk") << "tap playBtn\nexpect . label room\n";
  std::ofstream(dir / "bad.walk") << "tap playBtn\nexpect . label menu\n";
  Outcome good = run({"--headless", "--script", (dir / "good.walk").string()});
  EXPECT_EQ(good.code, 0) << good.err;
  EXPECT_NE(good.out.find("PASS"), std::string::npos);
  Outcome bad = run({"--headless", "--script", (dir / "bad.walk").string()});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(
      bad.err.find("FAIL " + (dir / "bad.walk").string() + ":2: expect . label menu: . is on label 'room'"),
      std::string::npos)
      << bad.err;
  Outcome param = run({"--headless", "--script", (dir / "good.walk").string(), "--param", "x=1"});
  EXPECT_EQ(param.code, 0);
}

TEST(Program, AMissingSettingsFileIsAnError) {
  Outcome r = run({"--headless", "--screenshot", "x.png", "--settings", "/nonexistent/settings.ini"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("settings file /nonexistent/settings.ini not found"), std::string::npos) << r.err;
}

TEST(Program, TheDocumentedDemoCommandPasses) {
  // `velloran --headless --script tests/walkthroughs/demo.walk`, as the program's main runs it.
  std::ostringstream out, err;
  int code = app::runProgram(
      {"--headless", "--script", std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/demo.walk"},
      app::makeAppContent, out, err);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_NE(out.str().find("PASS"), std::string::npos);
}

TEST(Program, WindowWithoutADisplayExplainsAndFails) {
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  Outcome r = run({});
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

}  // namespace
