// velloran-soak: the crash-safety soak of the save path. A child process saves in a loop, through
// the game's own storage, the shell record and two level saves, each holding a counter; the parent
// kills it with SIGKILL at a random moment, then checks that every save decodes and holds either the
// last state the child reported as saved or the one it was writing, that its digest names it (the
// previous generation is never needed) and that its previous file holds a generation the digest
// names. Repeated ROUNDS times.
//   velloran-soak [ROUNDS] [SEED]
// Exit status 0 when every round held, 1 otherwise.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/record_digest.h"
#include "platform/storage/record_read.h"
#include "platform/storage/storage.h"

namespace {
namespace fs = std::filesystem;
namespace amf = platform::amf;

const std::vector<std::string> FILES = {"02-cryptworkle.conf", "veskel1.conf", "veskel2.conf"};

amf::ObjectPtr stateRecord(std::int64_t n) {
  auto r = amf::Object::make();
  r->set("tcoin", n);
  r->set("languge", "english");
  // Enough bytes that a write takes more than one system call's worth of time to matter.
  r->set("padding", std::string(std::size_t(2000 + n % 5000), char('a' + n % 26)));
  r->set("list", amf::Array::make({n, n + 1, n + 2}));
  return r;
}

// The child: saves counter n to every file in turn and reports n on the pipe once all are saved.
[[noreturn]] void saver(const fs::path& dir, std::int64_t start, int out) {
  platform::log::setQuiet(true);
  platform::Storage storage(dir);
  // As the game does at start: take the folder and clear what the last kill left half-written.
  if (storage.lockFolder() != platform::Storage::FolderLock::Held) _exit(5);
  // Read first, as the game does: what was read becomes each file's previous generation.
  for (const std::string& f : FILES) storage.load(f);
  for (std::int64_t n = start;; ++n) {
    for (const std::string& f : FILES) {
      if (!storage.write(f, amf::Value(stateRecord(n)))) _exit(3);
    }
    if (::write(out, &n, sizeof n) != sizeof n) _exit(4);
  }
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A previous file, where there is one, holds a generation its record's digest names.
bool previousNamed(const fs::path& dir, const std::string& f) {
  std::error_code ec;
  if (!fs::exists(dir / platform::previousFileOf(f), ec)) return true;
  const auto text = bytesOf(dir / platform::digestFileOf(f));
  auto digest = platform::parseDigest(std::string(text.begin(), text.end()));
  if (!digest) return false;
  const auto previous = platform::generationOf(bytesOf(dir / platform::previousFileOf(f)));
  return previous.sameBytes(digest->record) || (digest->previous && previous.sameBytes(*digest->previous));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
  const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : std::random_device{}();
  if (rounds <= 0) {
    std::cerr << "usage: velloran-soak [ROUNDS] [SEED]\n";
    return 2;
  }
  std::mt19937 rng(seed);
  std::error_code ec;
  fs::path dir = fs::temp_directory_path() / ("velloran-soak-" + std::to_string(::getpid()));
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  platform::log::setQuiet(true);

  std::int64_t saved = -1;  // the last counter every file was reported saved with
  int failures = 0;
  for (int round = 1; round <= rounds; ++round) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 1;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      saver(dir, saved + 1, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(200, 60000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::int64_t n = 0;
    while (::read(pipeFds[0], &n, sizeof n) == sizeof n) saved = n;
    ::close(pipeFds[0]);
    if (WIFEXITED(status)) {
      std::cerr << "round " << round << ": the saver stopped by itself (status " << WEXITSTATUS(status)
                << ")\n";
      ++failures;
      continue;
    }

    int leftovers = 0;
    platform::Storage check(dir);
    for (const std::string& f : FILES) {
      auto r = check.load(f);
      std::int64_t got = r.record ? amf::asInt(*r.record, "tcoin", -2) : -2;
      // Before the first reported save a file may not exist yet.
      const bool notYet = saved < 0 && r.status == platform::Storage::ReadStatus::Missing;
      // Old state (the last reported), or the one being written (the next), never anything else.
      const bool held = r.status == platform::Storage::ReadStatus::Ok && !r.previousUsed &&
                        (got == saved || got == saved + 1) &&
                        amf::Value(r.record) == amf::Value(stateRecord(got));
      if (!held && !notYet) {
        std::cerr << "round " << round << ": " << f << " holds " << got << " (status " << int(r.status)
                  << (r.previousUsed ? ", its previous generation" : "") << "), expected " << saved << " or "
                  << saved + 1 << "\n";
        ++failures;
      }
      if (!previousNamed(dir, f)) {
        std::cerr << "round " << round << ": " << platform::previousFileOf(f) << " is no generation "
                  << platform::digestFileOf(f) << " names\n";
        ++failures;
      }
    }
    // Files set aside would mean a torn save; temporary files beyond the two of one save (its own
    // and its digest's or previous generation's) would mean the start-up clean-up does not happen.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      if (e.path().filename().string().find(".damaged") != std::string::npos) {
        std::cerr << "round " << round << ": " << e.path().filename() << " was set aside\n";
        ++failures;
      }
      if (e.path().extension() == ".tmp") ++leftovers;
    }
    if (leftovers > 2) {
      std::cerr << "round " << round << ": " << leftovers << " temporary files left\n";
      ++failures;
    }
  }
  fs::remove_all(dir, ec);
  std::cout << "soak: " << rounds << " kills, seed " << seed << ", last saved state " << saved << ", "
            << failures << " faults\n";
  return failures == 0 ? 0 : 1;
}
