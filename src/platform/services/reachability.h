#pragma once
// Watches whether a public web address can be reached.
#include <functional>
#include <string>

namespace platform {

enum class ReachabilityStatus { Available, Unavailable };

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool supported() const = 0;
  // Reports the first status and then every change, until stop(). Starting again replaces the watch.
  virtual void start(const std::string& url, std::function<void(ReachabilityStatus)> onStatus) = 0;
  virtual void stop() = 0;
};

}  // namespace platform
