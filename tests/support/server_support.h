#pragma once
// An in-process storage server for the tests that talk to one over loopback.
#include <map>
#include <string>
#include <vector>

#include "storage_server.h"

namespace testsupport {

// Starts `server` on a free port over the built level packages and `content` (empty: the default
// documents); the port, or 0 with server.error() telling why.
inline int startStorageServer(storage_server::Server& server,
                              const std::map<std::string, storage_server::Fault>& faults = {},
                              const std::string& content = {}, const std::string& offersVersion = {}) {
  storage_server::Options o;
  o.offersVersion = offersVersion;
  o.root = VELLORAN_BINARY_DIR;
  o.content = content;
  o.echo = false;
  o.faults = faults;
  return server.start(o);
}

// The server's log lines of the GET requests whose path starts with `prefix`.
inline std::vector<std::string> requestLines(const storage_server::Server& server,
                                             const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& line : server.logLines())
    if (line.find(" GET " + prefix) != std::string::npos) out.push_back(line);
  return out;
}

}  // namespace testsupport
