#include "platform/services/json_lines_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace platform {

namespace {
bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Clock clock, std::string collectorUrl,
                                       Poster poster)
    : file_(std::move(file)),
      clock_(std::move(clock)),
      collectorUrl_(std::move(collectorUrl)),
      poster_(std::move(poster)) {}

std::string JsonLinesAnalytics::eventLine(int64_t timeMs, std::string_view name,
                                          const AnalyticsParams& params) {
  std::string line = "{\"time\":" + std::to_string(timeMs) + ",\"name\":";
  appendJsonString(line, name);
  line += ",\"params\":{";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i > 0) line += ',';
    appendJsonString(line, params[i].first);
    line += ':';
    appendJsonString(line, params[i].second);
  }
  line += "}}";
  return line;
}

void JsonLinesAnalytics::logEvent(std::string_view name, const AnalyticsParams& params) {
  if (!started_) return;
  std::string line = eventLine(clock_ ? clock_() : 0, name, params);
  // One append per event: a crash can cut off at most the last line, and the earlier ones stay
  // readable.
  std::string record = line + '\n';
  if (!fileOff_) {
    bool written = false;
    OpenedFile f = openRegularFile(file_, O_WRONLY | O_APPEND | O_CREAT);
    if (f.status == OpenedFile::Status::NotAFile) {
      // A pipe, device, directory or symbolic link under the name is left alone (a link is not
      // followed out of the folder), and the log is off for the session.
      fileOff_ = true;
      log::warn("analytics: " + file_.string() + (f.link ? " is a symbolic link" : " is not a regular file") +
                "; left alone, events are not kept this session");
    } else if (f.status == OpenedFile::Status::Ok) {
      written = writeAll(f.fd, record);
      written = (::close(f.fd) == 0) && written;
    }
    if (!written && !fileOff_ && !warnedWrite_) {
      warnedWrite_ = true;
      log::warn("analytics: cannot append to " + file_.string() + "; events are not kept");
    }
  }
  if (poster_ && !collectorUrl_.empty()) poster_(collectorUrl_, line);
}

}  // namespace platform
