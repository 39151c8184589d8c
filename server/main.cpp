// velloran-storage: the local storage server (see storage_server.h).
//   velloran-storage [--port N] [--root DIR] [--content DIR] [--log FILE] [--offers-version V]
//                    [--fault PATH=MODE]... [--control]
// --control turns on POST /_control/fault for changing faults while running.
// Prints "port N" once it listens; stops on SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "storage_server.h"

namespace {

int usage() {
  std::cerr << "usage: velloran-storage [--port N] [--root DIR] [--content DIR] [--log FILE]"
               " [--offers-version V] [--fault PATH=MODE]... [--control]\n"
               "modes: 404 500 drop stall flip nolength slow badtime badxml doctype jslink none\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  storage_server::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    }
    if (arg == "--control") {
      options.controlEndpoint = true;
      continue;
    }
    const char* v = value();
    if (!v) return usage();
    if (arg == "--port") {
      char* end = nullptr;
      long port = std::strtol(v, &end, 10);
      if (!*v || *end || port < 0 || port > 65535) return usage();
      options.port = int(port);
    } else if (arg == "--root") {
      options.root = v;
    } else if (arg == "--content") {
      options.content = v;
    } else if (arg == "--log") {
      options.logFile = v;
    } else if (arg == "--offers-version") {
      options.offersVersion = v;
    } else if (arg == "--fault") {
      std::string pathMode = v;
      auto eq = pathMode.rfind('=');
      auto fault =
          eq == std::string::npos ? std::nullopt : storage_server::parseFault(pathMode.substr(eq + 1));
      if (!fault || eq == 0 || pathMode.front() != '/') return usage();
      options.faults[pathMode.substr(0, eq)] = *fault;
    } else {
      return usage();
    }
  }

  // Block the stop signals before the server's threads start so only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  storage_server::Server server;
  int port = server.start(options);
  if (port == 0) {
    std::cerr << "velloran-storage: " << server.error() << "\n";
    return 1;
  }
  std::cout << "port " << port << std::endl;
  int sig = 0;
  sigwait(&stopSignals, &sig);
  server.stop();
  return 0;
}
