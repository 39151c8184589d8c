/*
 * Gives a promotion document to a corner whose cache path is already taken, first by a fifo and
 * then by a directory, and checks that it ends rejected with no request sent. Each pass builds its
 * own storage, fake HTTP and corner; the corner gets pointers to the other two, so they are
 * declared before it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/net/fake_http.h"
#include "platform/storage/storage.h"
#include "services/promo_corner.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* DOCUMENT = R"(<?xml version="1.0"?>
<NewRelease><NewLink id1="https://store.example/a" id2="" id3="" id4=""/>
<PromoID id1="air.other" id2="" id3="" id4=""/><Changed id="7" sha256="00" signature="AA=="/></NewRelease>)";

// A pipe or directory under the cache's name is never opened, replaced or deleted, nothing is
// downloaded for it, and the player hears nothing about saves (it is not one).
TEST(PromotionCache, ASpecialFileUnderItsNameIsLeftAloneAndThePromotionIsOff) {
  platform::log::setQuiet(true);
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "fifo" : "directory");
    fs::path dir = fs::path(::testing::TempDir()) / ("promo_cache_" + std::to_string(::getpid()));
    // Both passes use the same path, and mkfifo fails on a name that already exists, so each
    // starts from an empty directory.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path cache = dir / services::PROMOTION_PACKAGE_FILE;
    if (fifo) {
      ASSERT_EQ(::mkfifo(cache.c_str(), 0644), 0);
    } else {
      fs::create_directory(cache);
    }
    platform::Storage storage(dir);
    int troubles = 0;
    storage.setTroubleListener([&](platform::Storage::Trouble) { ++troubles; });
    platform::FakeHttp http;
    http.setDefault("http://", platform::FakeResponse{});
    services::NewReleaseCorner corner({nullptr, &storage, &http, "key"}, {});
    corner.onDocument(DOCUMENT, 1, "3", "air.self", "http://127.0.0.1/promo/pkg");
    http.drain();
    EXPECT_TRUE(http.requests().empty());
    EXPECT_EQ(corner.stage(), services::NewReleaseCorner::Stage::Rejected);
    EXPECT_EQ(troubles, 0);
    // Reads the type from the entry itself without opening it; opening a fifo for reading would
    // block until a writer came.
    EXPECT_EQ(fs::symlink_status(cache).type(), fifo ? fs::file_type::fifo : fs::file_type::directory);
    fs::remove_all(dir);
  }
  platform::log::setQuiet(false);
}

}  // namespace
