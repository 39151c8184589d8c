/*
 * Supplies repeatable package bytes, file reading, bounded polling and per-test server start and
 * stop. SetUp() fills the root before the server starts and keeps the port it was given; tests
 * then build addresses with url() and drive their client through pollUntil().
 */
#pragma once
// Shared fixture: the storage server in-process on a free loopback port, with a temporary root
// holding one level package of known bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/net/http.h"
#include "storage_server.h"

namespace nettest {

// A linear congruential generator with a fixed seed: equal n gives equal bytes. Unsigned
// arithmetic wraps at 32 bits, and the top byte is taken.
inline std::string packageBytes(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (auto& c : s) {
    x = x * 1103515245u + 12345u;
    c = char(x >> 24);
  }
  return s;
}

// A file that cannot be opened yields an empty string, not an error.
inline std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string contentDir() {
  return std::string(VELLORAN_SOURCE_DIR) + "/server/content";
}

// Polls until done() or the real-time limit passes; returns done().
inline bool pollUntil(platform::Http& http, const std::function<bool()>& done, int limitMs = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!done() && std::chrono::steady_clock::now() < end) http.poll(5);
  // Asked once more, so a condition met by the very last poll still counts.
  return done();
}

class ServerFixture : public ::testing::Test {
 protected:
  static constexpr int LEVEL = 12;

  void SetUp() override {
    platform::log::setQuiet(true);
    // The process id separates test programs running side by side, the counter the tests within
    // one.
    root_ = std::filesystem::temp_directory_path() /
            ("velloran-net-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(root_ / "levels");
    package_ = packageBytes(200 * 1024);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts.
    std::ofstream(root_ / "levels" / "Cryptwork12.pkg", std::ios::binary) << package_;
    storage_server::Options o;
    o.root = root_.string();
    o.content = contentDir();
    o.logFile = (root_ / "storage.log").string();
    o.echo = false;
    o.slowChunkBytes = 16 * 1024;
    o.slowPauseMs = 5;
    o.stallMaxMs = 10000;
    port_ = server_.start(o);
    ASSERT_NE(port_, 0) << server_.error();
  }
  void TearDown() override {
    // The server stops before its root, which also holds its log file, is deleted.
    server_.stop();
    std::filesystem::remove_all(root_);
    platform::log::setQuiet(false);
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::string packagePath() const { return "/levels/Cryptwork12.pkg"; }

  storage_server::Server server_;
  std::filesystem::path root_;
  std::string package_;
  int port_ = 0;
  static inline int counter_ = 0;
};

}  // namespace nettest
