/*
 * Puts a package's top clip on the stage and, for the demo, gives its frames something to do. The
 * base boot loads the package and creates the root clip; the demo boot runs it first, then ties
 * handlers to the menu and room frames. In the room, a press on the gem starts a drag and a
 * release on the stage ends it, either opening the chest or sending the gem home.
 */
#include "app/testkit/demo_content.h"

#include <filesystem>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/package/package_reader.h"

namespace app {

std::string defaultPackagesDir() {
  std::error_code ec;
#ifdef VELLORAN_SOURCE_DIR
  std::filesystem::path built = std::filesystem::path(VELLORAN_SOURCE_DIR) / "packages";
  if (std::filesystem::is_directory(built, ec)) return built.string();
#endif
  // When the working directory cannot be read, current_path(ec) gives an empty path instead of
  // throwing, and the result is plain `packages`.
  return (std::filesystem::current_path(ec) / "packages").string();
}

bool PackageContent::boot(AppContext& ctx) {
  std::filesystem::path p(file_);
  if (p.is_relative()) p = std::filesystem::path(ctx.packagesDir) / p;
  platform::ParseResult r = platform::loadPackageFile(p.string());
  if (!r.ok()) {
    platform::log::warn("cannot load package " + p.string() + ": " + r.error.describe());
    return false;
  }
  domain_ = ctx.runtime.createDomain(r.package);
  // root_ is tested right after this call, so the code counts on dispatch running the lambda
  // before it returns.
  ctx.runtime.dispatch([&] {
    root_ = domain_->instantiateRoot();
    if (root_) ctx.runtime.stage().addChild(root_);
  });
  if (!root_) {
    platform::log::warn("package " + p.string() + " has no top clip to show");
    return false;
  }
  return true;
}

bool DemoContent::boot(AppContext& ctx) {
  if (!PackageContent::boot(ctx)) return false;
  platform::Runtime& rt = ctx.runtime;
  platform::ClipPtr root = root_;
  rt.dispatch([&] {
    root->stop();
    root->bindAndRun("menu", "demo", [](platform::Clip& c) {
      platform::Clip* self = &c;
      if (auto play = c.findQuiet("playBtn"))
        play->on("click", "demo", [self](platform::Event&) { self->goTo("room"); });
    });
    root->bindFrame("room", "demo", [this, &rt](platform::Clip& c) { wireRoom(rt, c); });
  });
  return true;
}

void DemoContent::wireRoom(platform::Runtime& rt, platform::Clip& root) {
  platform::Clip* self = &root;
  if (auto back = root.findQuiet("backBtn"))
    back->on("click", "demo", [self](platform::Event&) { self->goTo("menu"); });
  platform::DisplayPtr gem = root.findQuiet("gem");
  if (!gem) return;
  double homeX = gem->x(), homeY = gem->y();
  // The gem's own handler holds it weakly; a shared pointer there would make the gem keep itself
  // alive.
  std::weak_ptr<platform::DisplayObject> weakGem = gem;
  gem->on("press", "demo", [&rt, weakGem](platform::Event&) {
    if (auto g = weakGem.lock()) rt.input().startDrag(g);
  });
  // On the stage: the pointer may be over anything when the gem is let go.
  rt.stage().on(
      "release", "demoGem",
      [&rt, self, weakGem, homeX, homeY](platform::Event&) {
        auto g = weakGem.lock();
        // The stage also hears releases that have nothing to do with the gem; only one that ends
        // the gem's drag goes on to the chest test.
        if (!g || rt.input().dragged() != g) return;
        rt.input().stopDrag();
        auto chest = std::dynamic_pointer_cast<platform::Clip>(self->findQuiet("chest"));
        if (chest && platform::hitTestObject(*g, *chest)) {
          g->setVisible(false);
          chest->goTo("open");
          if (auto score = std::dynamic_pointer_cast<platform::TextField>(self->findQuiet("score")))
            score->setText("1");
          // The room may already be gone when the delay ends (Back pressed); then nothing happens.
          std::weak_ptr<platform::Clip> weakRoot =
              std::static_pointer_cast<platform::Clip>(self->shared_from_this());
          rt.timeout(self, DONE_DELAY_MS, [weakRoot] {
            auto r = weakRoot.lock();
            if (r && r->currentLabel() == "room") r->goTo("done");
          });
        } else {
          rt.to(self, g, 0.3, {{platform::TweenProp::X, homeX}, {platform::TweenProp::Y, homeY}});
        }
      },
      self);
}

}  // namespace app
