// velloran-loadtest: the storage server under many slow clients.
//   velloran-loadtest [SLOW_CLIENTS] [REQUESTS] [PORT]
// Starts the storage server in-process on a free loopback port (or uses the one already listening
// on 127.0.0.1:PORT), holds SLOW_CLIENTS (500)
// connections that trickle a request one byte every 100 ms (each one reconnects when the server
// drops it, so the load never lets up), then times REQUESTS (50) normal GET /time requests one after
// the other and prints their latency. Exit status 1 when a normal request gets no answer.
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "loopback_client.h"
#include "storage_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// One whole request on a fresh connection; the time to the end of the answer, or -1.
double timedRequest(int port) {
  auto start = Clock::now();
  int fd = storage_server::connectLoopback(port);
  if (fd < 0) return -1;
  const char req[] = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  if (::send(fd, req, sizeof req - 1, MSG_NOSIGNAL) != ssize_t(sizeof req - 1)) {
    ::close(fd);
    return -1;
  }
  std::string answer;
  char buf[1024];
  while (true) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    answer.append(buf, size_t(n));
  }
  ::close(fd);
  if (answer.rfind("HTTP/1.1 200", 0) != 0) return -1;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int slow = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  const int requests = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  // Both ends of every connection live in this process.
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);

  storage_server::Server server;
  storage_server::Options o;
  o.echo = false;
  int port = argc > 3 ? std::atoi(argv[3]) : server.start(o);
  if (!port) {
    std::fprintf(stderr, "velloran-loadtest: the server did not start: %s\n", server.error().c_str());
    return 1;
  }

  std::atomic<bool> done{false};
  std::atomic<long> reconnects{0};
  std::atomic<int> open{0};
  std::thread trickler([&] {
    const std::string req =
        "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(4000, 'a') + "\r\n\r\n";
    struct Slow {
      int fd = -1;
      size_t sent = 0;
    };
    std::vector<Slow> clients(static_cast<size_t>(slow));
    while (!done) {
      int live = 0;
      for (Slow& c : clients) {
        if (c.fd < 0) {
          c.fd = storage_server::connectLoopback(port);
          c.sent = 0;
          if (c.fd < 0) continue;
          ++reconnects;
        }
        if (::send(c.fd, req.data() + (c.sent % req.size()), 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
          ::close(c.fd);
          c.fd = -1;
          continue;
        }
        ++c.sent;
        ++live;
      }
      open = live;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (Slow& c : clients)
      if (c.fd >= 0) ::close(c.fd);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the load builds up

  std::vector<double> ms;
  int failed = 0;
  for (int i = 0; i < requests; ++i) {
    double t = timedRequest(port);
    if (t < 0) {
      ++failed;
    } else {
      ms.push_back(t);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const int held = open;
  done = true;
  trickler.join();
  server.stop();

  std::sort(ms.begin(), ms.end());
  std::printf("server: %s\n", argc > 3 ? "already running" : "in-process");
  std::printf("slow clients: %d (open at the end: %d, connections made: %ld)\n", slow, held,
              reconnects.load());
  if (!ms.empty()) {
    std::printf(
        "normal GET /time: %zu answered, %d unanswered; latency ms: min %.2f median %.2f p95 %.2f max %.2f\n",
        ms.size(), failed, ms.front(), ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)],
        ms.back());
  } else {
    std::printf("normal GET /time: none answered\n");
  }
  return failed ? 1 : 0;
}
