#include "storage_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

#include "platform/net/digest.h"
#include "platform/net/strict_parse.h"
#include "platform/net/url_policy.h"
#include "signing.h"

namespace storage_server {
namespace {

constexpr const char* PROMO_PACKAGE = "NewlyReleased-Land.pkg";
constexpr const char* SIGNING_KEY = "dev-signing-key.pem";

const std::pair<Fault, std::string_view> FAULT_NAMES[] = {
    {Fault::None, "none"},         {Fault::NotFound, "404"},    {Fault::ServerError, "500"},
    {Fault::Drop, "drop"},         {Fault::Stall, "stall"},     {Fault::FlipByte, "flip"},
    {Fault::NoLength, "nolength"}, {Fault::Slow, "slow"},       {Fault::BadTime, "badtime"},
    {Fault::BadXml, "badxml"},     {Fault::Doctype, "doctype"}, {Fault::JsLink, "jslink"},
};

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

std::string utcNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  char out[48];
  std::snprintf(out, sizeof out, "%s.%03dZ", buf, int(ms));
  return out;
}

std::string serialize(const pugi::xml_document& doc) {
  std::ostringstream ss;
  doc.save(ss, "  ", pugi::format_default, pugi::encoding_utf8);
  return ss.str();
}

const char* HTML_500 =
    "<!doctype html><html><head><title>500 Internal Server Error</title></head>"
    "<body><h1>Internal Server Error</h1><p>The server could not answer.</p></body></html>\n";
const char* BAD_XML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<offers>\n  <vellv7 id=\"1.6.0\"\n";
const char* DOCTYPE_XML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE offers [<!ENTITY leak SYSTEM \"file:///etc/passwd\">]>\n"
    "<offers><vellv7 id=\"&leak;\"/><vellv8 id=\"&leak;\"/></offers>\n";

}  // namespace

std::optional<Fault> parseFault(std::string_view mode) {
  for (auto& [f, name] : FAULT_NAMES) {
    if (name == mode) return f;
  }
  return std::nullopt;
}

std::string_view faultName(Fault fault) {
  for (auto& [f, name] : FAULT_NAMES) {
    if (f == fault) return name;
  }
  return "none";
}

std::string defaultContentDir() {
  return VELLORAN_SERVER_CONTENT_DIR;
}

std::string gameVersion() {
  return VELLORAN_GAME_VERSION;
}

Server::Server() = default;
Server::~Server() {
  stop();
}

bool Server::loadContent() {
  const std::string dir = options_.content.empty() ? defaultContentDir() : options_.content;
  auto offers = readFile(dir + "/offers.xml");
  auto release = readFile(dir + "/newrelease.xml");
  auto package = readFile(dir + "/" + PROMO_PACKAGE);
  if (!offers || !release || !package) {
    error_ = "content folder " + dir + " lacks offers.xml, newrelease.xml or " + PROMO_PACKAGE;
    return false;
  }
  auto signedPkg = signEd25519(*package, dir + "/" + SIGNING_KEY, error_);
  if (!signedPkg) return false;
  promoPackage_ = std::move(*package);
  promoDigest_ = platform::sha256Hex(promoPackage_);
  promoSignature_ = signedPkg->signature;
  publicKey_ = signedPkg->publicKey;
  // The offers document names the version the game was built with unless told another, so a
  // player of this build sees no update notice.
  pugi::xml_document offersDoc;
  if (!offersDoc.load_string(offers->c_str())) {
    error_ = "offers.xml does not parse";
    return false;
  }
  const std::string version = options_.offersVersion.empty() ? gameVersion() : options_.offersVersion;
  for (const char* element : {"vellv7", "vellv8"}) {
    auto e = offersDoc.document_element().child(element);
    if (!e) e = offersDoc.document_element().append_child(element);
    if (!e.attribute("id")) e.append_attribute("id");
    e.attribute("id") = version.c_str();
  }
  offers_ = serialize(offersDoc);

  pugi::xml_document doc;
  if (!doc.load_string(release->c_str())) {
    error_ = "newrelease.xml does not parse";
    return false;
  }
  // The digest and signature travel with the change counter they belong to.
  auto changed = doc.document_element().child("Changed");
  if (!changed) changed = doc.document_element().append_child("Changed");
  changed.remove_attribute("sha256");
  changed.remove_attribute("signature");
  changed.append_attribute("sha256") = promoDigest_.c_str();
  changed.append_attribute("signature") = promoSignature_.c_str();
  newRelease_ = serialize(doc);
  auto links = doc.document_element().child("NewLink");
  for (int i = 1; i <= 4; ++i) {
    std::string name = "id" + std::to_string(i);
    if (!links.attribute(name.c_str())) links.append_attribute(name.c_str());
    links.attribute(name.c_str()) = "javascript:alert(document.cookie)";
  }
  newReleaseJs_ = serialize(doc);
  return true;
}

// The library's request handling, fed with a request the front thread has already read whole.
class Server::Http : public httplib::Server {
 public:
  // The library stops writing answers once its own listening socket is gone; ours stands in.
  void setListening(int fd) { svr_sock_ = fd; }
  bool serve(httplib::Stream& strm, const std::string& address, int port) {
    bool closed = false;
    return process_request(strm, true, closed, [&](httplib::Request& req) {
      req.remote_addr = address;
      req.remote_port = port;
      // Ranges are answered by respond(), on the bytes it sends; the library would cut them again.
      req.ranges.clear();
    });
  }
};

namespace {

// One request read in advance, then the socket for the answer.
class ReadStream : public httplib::Stream {
 public:
  ReadStream(int fd, std::string request, std::string address, int port)
      : fd_(fd), request_(std::move(request)), address_(std::move(address)), port_(port) {}
  bool is_readable() const override { return pos_ < request_.size(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    size_t n = std::min(size, request_.size() - pos_);
    std::memcpy(ptr, request_.data() + pos_, n);
    pos_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::send(fd_, ptr + done, size - done, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
      done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = address_;
    port = port_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
  }
  socket_t socket() const override { return fd_; }

 private:
  int fd_;
  std::string request_;
  size_t pos_ = 0;
  std::string address_;
  int port_;
};

constexpr size_t MAX_HEADER_BYTES = 16 * 1024;
constexpr size_t MAX_BODY_BYTES = 64 * 1024;

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A token character (RFC 9110 5.6.2): what a field name and a method are made of.
bool isTokenChar(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

bool isToken(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return isTokenChar(static_cast<unsigned char>(c)); });
}

bool allDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Host's value (RFC 9110 7.2): uri-host [":" port], the host a bracketed IP literal or a name or
// IPv4 address of unreserved characters, sub-delims and %HH (RFC 3986 3.2.2), never empty.
bool isHostValue(std::string_view v) {
  std::string_view port;
  if (!v.empty() && v.front() == '[') {
    size_t close = v.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    for (char c : v.substr(1, close - 1))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    std::string_view rest = v.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    if (!rest.empty()) port = rest.substr(1);
  } else {
    size_t colon = v.find(':');
    std::string_view host = v.substr(0, colon);
    if (colon != std::string_view::npos) port = v.substr(colon + 1);
    if (host.empty()) return false;
    for (size_t i = 0; i < host.size(); ++i) {
      const auto c = static_cast<unsigned char>(host[i]);
      if (c == '%') {
        if (i + 2 >= host.size() || !std::isxdigit(static_cast<unsigned char>(host[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(host[i + 2])))
          return false;
        i += 2;
      } else if (!std::isalnum(c) && (c == 0 || !std::strchr("-._~!$&'()*+,;=", c))) {
        return false;
      }
    }
  }
  return allDigits(port);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && lower(a) == lower(b);
}

// More: the header block is not in yet; Whole: it is, and judged good (the body may still be on
// its way); Bad: it is answered 400; Refused: 403, a request from a web page.
enum class Completeness { More, Whole, Bad, Refused };

struct Examined {
  Completeness state = Completeness::More;
  size_t total = 0;  // Whole: the request's length in bytes, its header block rebuilt
  std::string why;   // Bad or Refused: the reason, for the log and the answer
};

// With the control route on, a request must come from no web page: none names an origin, says it
// comes from another site (Sec-Fetch-Site) or page (Referer), or names another host than this
// server's own loopback address and port (a page whose name was rebound to 127.0.0.1 still sends
// its name as Host).
struct BrowserGuard {
  bool on = false;
  int port = 0;
};

// Whether `url` is a page of this server (http://127.0.0.1:PORT or http://localhost:PORT, then
// nothing, a path or a query).
bool isOwnUrl(std::string_view url, int port) {
  for (const char* host : {"127.0.0.1", "localhost"}) {
    const std::string origin = std::string("http://") + host + ":" + std::to_string(port);
    if (url.size() < origin.size() || !equalsIgnoringCase(url.substr(0, origin.size()), origin)) continue;
    if (url.size() == origin.size() || url[origin.size()] == '/' || url[origin.size()] == '?') return true;
  }
  return false;
}

// Reads the request in `buf` as far as it has come. The header block is judged by RFC 9112 before
// anything reads it: every line ends in CRLF, with no CR or LF alone (a bare LF is where this
// reader and the library's would split lines differently, and could hide a Content-Length or a
// Transfer-Encoding from one of them), no NUL or other control byte but HTAB, a request line of
// three parts, fields of a token, a colon straight after it and a value (no whitespace before the
// colon, no line folded onto the one before, no line without a colon), and exactly one Host that
// is a host. A block that breaks any of that is Bad (400); so is one with a Transfer-Encoding, two
// different Content-Lengths or one over MAX_BODY_BYTES. Once whole, the block is rebuilt as
// "Name: value" lines, the same Content-Length twice made once and the Range header tamed, so the
// library reads exactly what was judged here. `scanned` keeps how far the bytes were checked.
Examined examine(std::string& buf, size_t& scanned, const BrowserGuard& guard) {
  auto bad = [](std::string why) { return Examined{Completeness::Bad, 0, std::move(why)}; };
  // The bytes, as they come, up to the end of the header block.
  size_t end = std::string::npos;
  size_t i = scanned;
  for (; i < buf.size(); ++i) {
    const auto c = static_cast<unsigned char>(buf[i]);
    if (c == '\r') {
      if (i + 1 == buf.size()) break;  // its LF may be on its way
      if (buf[i + 1] != '\n') return bad("a CR alone in the header block");
      if (i >= 2 && buf.compare(i - 2, 2, "\r\n") == 0) {
        end = i - 2;  // the CRLF that ends the last line; an empty line follows it
        i += 2;
        break;
      }
      ++i;
    } else if (c == '\n') {
      return bad("an LF alone in the header block");
    } else if ((c < 0x20 && c != '\t') || c == 0x7f) {
      return bad(c == 0 ? "a NUL in the header block" : "a control byte in the header block");
    }
  }
  scanned = i;
  if (end == std::string::npos) {
    if (buf.size() > MAX_HEADER_BYTES) return bad("a header block over 16 KB");
    return {};
  }
  if (end > MAX_HEADER_BYTES) return bad("a header block over 16 KB");

  const std::string headers = buf.substr(0, end + 2);
  size_t pos = headers.find("\r\n");
  const std::string requestLine = headers.substr(0, pos);
  pos += 2;
  {
    size_t sp1 = requestLine.find(' '), sp2 = sp1 == std::string::npos ? sp1 : requestLine.find(' ', sp1 + 1);
    if (sp2 == std::string::npos || requestLine.find(' ', sp2 + 1) != std::string::npos ||
        !isToken(std::string_view(requestLine).substr(0, sp1)) || sp2 == sp1 + 1 ||
        sp2 + 1 == requestLine.size() || requestLine.find('\t') != std::string::npos)
      return bad("a request line that is not METHOD TARGET VERSION");
  }
  std::optional<size_t> length;
  std::vector<std::string> hosts;
  std::string rebuilt = requestLine + "\r\n";
  std::optional<std::string> fromPage;  // why the request comes from a web page
  while (pos < headers.size()) {
    size_t nl = headers.find("\r\n", pos);
    const std::string_view line = std::string_view(headers).substr(pos, nl - pos);
    pos = nl + 2;
    if (line.empty() || line.front() == ' ' || line.front() == '\t')
      return bad("a folded line or a line starting with whitespace");
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return bad("a field line with no colon");
    const std::string_view rawName = line.substr(0, colon);
    if (!isToken(rawName)) {
      const char last = rawName.empty() ? 0 : rawName.back();
      return bad(last == ' ' || last == '\t' ? "whitespace before a field's colon"
                                             : "a field name that is no token");
    }
    const std::string name = lower(rawName);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    std::string kept(value);
    if (name == "content-length") {
      if (value.empty() || value.size() > 18 || !allDigits(value))
        return bad("a Content-Length that is no number");
      const size_t n = size_t(std::stoll(std::string(value)));
      if (n > MAX_BODY_BYTES) return bad("a body over 64 KB");
      // Two lengths leave the request's end in doubt (what follows could be smuggled in as a
      // request of its own); the same length again says nothing new and is dropped.
      if (length && *length != n) return bad("two different Content-Lengths");
      if (length) continue;
      length = n;
    } else if (name == "transfer-encoding") {
      return bad("a Transfer-Encoding");  // nothing here takes a streamed body
    } else if (name == "host") {
      hosts.emplace_back(value);
    } else if (name == "range") {
      auto tame = tameRange(value);
      if (!tame) continue;
      kept = *tame;
    } else if (guard.on && !fromPage) {
      if (name == "origin") {
        fromPage = "an Origin";
      } else if (name == "sec-fetch-site" && value != "same-origin" && value != "none") {
        fromPage = "a Sec-Fetch-Site of " + (value.empty() ? std::string("nothing") : kept.substr(0, 40));
      } else if (name == "referer" && !isOwnUrl(value, guard.port)) {
        fromPage = "a Referer of another page";
      }
    }
    rebuilt += std::string(rawName) + ": " + kept + "\r\n";
  }
  if (hosts.empty()) return bad("no Host");
  if (hosts.size() > 1) return bad("two Hosts");
  if (!isHostValue(hosts.front())) return bad("a Host that is no host");
  if (guard.on && !fromPage) {
    const std::string port = ":" + std::to_string(guard.port);
    if (!equalsIgnoringCase(hosts.front(), "127.0.0.1" + port) &&
        !equalsIgnoringCase(hosts.front(), "localhost" + port))
      fromPage = "a Host of another server";
  }
  if (fromPage) return {Completeness::Refused, 0, *fromPage};
  buf = rebuilt + buf.substr(end + 2);  // the empty line and what came of the body
  return {Completeness::Whole, rebuilt.size() + 2 + length.value_or(0), {}};
}

}  // namespace

namespace {

struct Span {
  int64_t from, to;  // to = -1: to the end
};
struct RangeList {
  std::vector<Span> spans;  // sorted, overlapping and adjacent ones merged
  int64_t suffix = -1;      // the longest "-N", -1 if none
};

// Sorted by their starts, those that overlap or touch made one (a span to the end takes in every
// span after its start).
std::vector<Span> merged(std::vector<Span> spans) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  std::vector<Span> out;
  for (const Span& sp : spans) {
    Span* prev = out.empty() ? nullptr : &out.back();
    if (prev && (prev->to < 0 || sp.from <= prev->to + 1)) {
      if (prev->to >= 0) prev->to = sp.to < 0 ? -1 : std::max(prev->to, sp.to);
      continue;
    }
    out.push_back(sp);
  }
  return out;
}

// A Range header's byte ranges, or nullopt when it is not one this server answers: another unit,
// a malformed or backwards range, or still more than MAX_RANGES ranges once merged.
std::optional<RangeList> readRanges(std::string_view value) {
  value = trimmed(value);
  if (!value.starts_with("bytes=")) return std::nullopt;
  std::string_view list = value.substr(6);
  RangeList out;
  std::vector<Span> spans;
  size_t count = 0;
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view part = trimmed(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (++count > 10000) return std::nullopt;
    size_t dash = part.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    if (dash == 0) {
      auto last = platform::parseWholeNumber(part.substr(1));
      if (!last || *last < 0) return std::nullopt;
      out.suffix = std::max(out.suffix, *last);
      continue;
    }
    auto from = platform::parseWholeNumber(part.substr(0, dash));
    if (!from || *from < 0) return std::nullopt;
    Span span{*from, -1};
    if (dash + 1 < part.size()) {
      auto to = platform::parseWholeNumber(part.substr(dash + 1));
      if (!to || *to < span.from) return std::nullopt;
      span.to = *to;
    }
    spans.push_back(span);
  }
  out.spans = merged(std::move(spans));
  if (out.spans.size() + (out.suffix >= 0 ? 1 : 0) > size_t(MAX_RANGES) ||
      (out.spans.empty() && out.suffix < 0))
    return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> tameRange(std::string_view value) {
  auto ranges = readRanges(value);
  if (!ranges) return std::nullopt;
  std::string out = "bytes=";
  for (size_t i = 0; i < ranges->spans.size(); ++i) {
    const Span& sp = ranges->spans[i];
    if (i) out += ',';
    out += std::to_string(sp.from) + "-" + (sp.to < 0 ? "" : std::to_string(sp.to));
  }
  if (ranges->suffix >= 0)
    out += std::string(ranges->spans.empty() ? "" : ",") + "-" + std::to_string(ranges->suffix);
  return out;
}

RangeAnswer answerRange(std::string_view value, size_t size) {
  const RangeAnswer whole{200, "", 0, size};
  auto ranges = readRanges(value);
  if (!ranges) return whole;
  // Each range against the file's length, in bytes that exist; the suffix may now meet a range.
  const int64_t n = int64_t(size);
  std::vector<Span> held;
  for (const Span& sp : ranges->spans) {
    if (sp.from < n) held.push_back({sp.from, sp.to < 0 ? n - 1 : std::min(sp.to, n - 1)});
  }
  if (ranges->suffix > 0 && n > 0) held.push_back({n - std::min(ranges->suffix, n), n - 1});
  held = merged(std::move(held));
  if (held.empty()) return {416, "bytes */" + std::to_string(size), 0, 0};
  // Parts of a file are sent one range at a time; several are answered with the whole file.
  if (held.size() > 1) return whole;
  const Span& sp = held.front();
  return {206, "bytes " + std::to_string(sp.from) + "-" + std::to_string(sp.to) + "/" + std::to_string(size),
          size_t(sp.from), size_t(sp.to - sp.from + 1)};
}

int Server::start(const Options& options) {
  stop();
  options_ = options;
  error_.clear();
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
    faults_ = options.faults;
    log_.clear();
  }
  if (!loadContent()) return 0;
  if (!options_.logFile.empty()) {
    logFile_ = fopen(options_.logFile.c_str(), "a");
    if (!logFile_) {
      error_ = "cannot open log file " + options_.logFile;
      return 0;
    }
  }
  http_ = std::make_unique<Http>();
  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    logLine(req.method + " " + req.path);
    // (With the control route on, requests from web pages were refused by the front reader,
    // which sees every field as sent: see examine().)
    if (options_.controlEndpoint && req.path == CONTROL_PATH) {
      if (req.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
      res.status = 405;
      res.set_header("Allow", "POST");
      res.set_content("method not allowed\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method != "GET") {
      res.status = 405;
      res.set_header("Allow", "GET");
      res.set_content("method not allowed\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  if (options_.controlEndpoint) {
    http_->Post(CONTROL_PATH,
                [this](const httplib::Request& req, httplib::Response& res) { control(req, res); });
  }

  auto fail = [&](const std::string& why) {
    error_ = why;
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    http_.reset();
    if (logFile_) fclose(logFile_);
    logFile_ = nullptr;
    return 0;
  };
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ < 0) return fail("cannot make a socket: " + std::string(std::strerror(errno)));
  // Address reuse only: sharing a port another server listens on would split the requests.
  int yes = 1;
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(options_.port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 1024) != 0) {
    return fail("cannot listen on 127.0.0.1:" + std::to_string(options_.port) +
                (options_.port == 0 ? "" : " (is another server using the port?)"));
  }
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  if (::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) return fail("cannot make a pipe");
  port_ = ntohs(addr.sin_port);
  for (int i = 0; i < std::max(1, options_.workerThreads); ++i) {
    workers_.emplace_back([this] {
      while (true) {
        Work w;
        {
          std::unique_lock lock(mutex_);
          workCv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
          if (stopping_) return;
          w = std::move(queue_.front());
          queue_.pop_front();
        }
        serveConnection(w.fd, std::move(w.request), w.address, w.port);
      }
    });
  }
  http_->setListening(listenFd_);
  front_ = std::thread([this] { frontLoop(); });
  return port_;
}

void Server::serveConnection(int fd, std::string request, const std::string& address, int remotePort) {
  timeval tv{5, 0};  // a client that stops reading the answer is let go
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  ReadStream strm(fd, std::move(request), address, remotePort);
  http_->serve(strm, address, remotePort);
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

struct Server::Pending {
  int fd;
  std::string address;
  int port;
  std::chrono::steady_clock::time_point deadline;
  std::string buf;
  size_t scanned = 0;  // bytes of the header block checked so far
  size_t total = 0;    // once the header block is in: the whole request's length
};

void Server::frontLoop() {
  const BrowserGuard guard{options_.controlEndpoint, port_};
  std::vector<Pending> pending;
  std::map<std::string, int> perAddress;
  auto drop = [&](size_t i) {
    ::close(pending[i].fd);
    if (--perAddress[pending[i].address] == 0) perAddress.erase(pending[i].address);
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
  };
  std::vector<pollfd> fds;
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    fds.clear();
    fds.push_back({listenFd_, POLLIN, 0});
    fds.push_back({wakeFds_[0], POLLIN, 0});
    for (const Pending& p : pending) fds.push_back({p.fd, POLLIN, 0});
    auto now = std::chrono::steady_clock::now();
    int waitMs = 200;
    for (const Pending& p : pending) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(p.deadline - now).count();
      waitMs = std::clamp(int(left) + 1, 0, waitMs);
    }
    if (::poll(fds.data(), fds.size(), waitMs) < 0 && errno != EINTR) break;
    now = std::chrono::steady_clock::now();
    // Reads first (on the connections polled), then deadlines, then new connections.
    std::vector<size_t> gone;
    for (size_t i = pending.size(); i-- > 0;) {
      if (!(fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR))) {
        if (now >= pending[i].deadline) {
          logLine("dropped " + pending[i].address + ": no whole request within " +
                  std::to_string(options_.requestDeadlineMs) + " ms");
          drop(i);
        }
        continue;
      }
      char chunk[4096];
      ssize_t n = ::recv(pending[i].fd, chunk, sizeof chunk, 0);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) {
        drop(i);
        continue;
      }
      Pending& pe = pending[i];
      pe.buf.append(chunk, size_t(n));
      Examined e;
      if (pe.total == 0) {
        e = examine(pe.buf, pe.scanned, guard);
        if (e.state == Completeness::Whole) pe.total = e.total;
      }
      if (e.state == Completeness::Bad || e.state == Completeness::Refused) {
        const bool refused = e.state == Completeness::Refused;
        const std::string body =
            (refused ? "requests from web pages are refused: " : "bad request: ") + e.why + "\n";
        const std::string answer =
            std::string(refused ? "HTTP/1.1 403 Forbidden" : "HTTP/1.1 400 Bad Request") +
            "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
        logLine("refused " + pe.address + ": " + e.why + (refused ? " (403)" : " (400)"));
        (void)!::send(pe.fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::shutdown(pe.fd, SHUT_WR);
        // What the client already sent is read first, so closing does not reset the connection
        // under the answer.
        for (int k = 0; k < 16 && ::recv(pe.fd, chunk, sizeof chunk, MSG_DONTWAIT) > 0; ++k) {
        }
        drop(i);
      } else if (pe.total > 0 && pe.buf.size() >= pe.total) {
        Pending p = std::move(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (--perAddress[p.address] == 0) perAddress.erase(p.address);
        int flags = ::fcntl(p.fd, F_GETFL);
        ::fcntl(p.fd, F_SETFL, flags & ~O_NONBLOCK);
        p.buf.resize(p.total);
        {
          std::lock_guard lock(mutex_);
          queue_.push_back({p.fd, std::move(p.buf), std::move(p.address), p.port});
        }
        workCv_.notify_one();
      } else if (now >= pending[i].deadline) {
        logLine("dropped " + pending[i].address + ": no whole request within " +
                std::to_string(options_.requestDeadlineMs) + " ms");
        drop(i);
      }
    }
    if (fds[1].revents & POLLIN) {
      char b[64];
      while (::read(wakeFds_[0], b, sizeof b) > 0) {
      }
    }
    if (fds[0].revents & POLLIN) {
      // A bounded batch, so requests already waiting are read between bursts of new connections.
      for (int accepted = 0; accepted < 32; ++accepted) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) break;
        char ip[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
        std::string address = ip;
        // An address at its share of slow connections loses its oldest one, so a flood of them
        // cannot shut out a request that arrives whole.
        if (perAddress[address] >= std::max(1, options_.maxPendingPerAddress)) {
          for (size_t i = 0; i < pending.size(); ++i) {
            if (pending[i].address == address) {
              drop(i);
              break;
            }
          }
        }
        ++perAddress[address];
        pending.push_back({fd,
                           address,
                           ntohs(peer.sin_port),
                           now + std::chrono::milliseconds(std::max(1, options_.requestDeadlineMs)),
                           {},
                           0,
                           0});
      }
    }
  }
  for (Pending& p : pending) ::close(p.fd);
}

void Server::stop() {
  if (!http_) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopCv_.notify_all();
  workCv_.notify_all();
  http_->setListening(INVALID_SOCKET);
  if (wakeFds_[1] >= 0) (void)!::write(wakeFds_[1], "x", 1);
  if (front_.joinable()) front_.join();
  for (auto& w : workers_) w.join();
  workers_.clear();
  for (Work& w : queue_) ::close(w.fd);
  queue_.clear();
  for (int& fd : wakeFds_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  if (listenFd_ >= 0) ::close(listenFd_);
  listenFd_ = -1;
  http_.reset();
  port_ = 0;
  std::lock_guard lock(mutex_);
  if (logFile_) fclose(logFile_);
  logFile_ = nullptr;
}

void Server::setFault(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  if (fault == Fault::None) {
    faults_.erase(path);
  } else {
    faults_[path] = fault;
  }
}

Fault Server::faultFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(path);
  return it == faults_.end() ? Fault::None : it->second;
}

std::vector<std::string> Server::logLines() const {
  std::lock_guard lock(mutex_);
  return log_;
}

void Server::logLine(const std::string& what) {
  std::string line = utcNow() + " " + what;
  std::lock_guard lock(mutex_);
  log_.push_back(line);
  if (logFile_) {
    std::fprintf(logFile_, "%s\n", line.c_str());
    std::fflush(logFile_);
  }
  if (options_.echo) std::cout << line << std::endl;
}

bool Server::waitStopping(int ms) {
  std::unique_lock lock(mutex_);
  return stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

Server::Body Server::route(const std::string& path, Fault fault) {
  static const std::regex LEVEL(R"(^/levels/Cryptwork(1[0-9]|2[0-5])\.pkg$)");
  std::smatch m;
  if (path == "/time" || path == "/games/GetDate1.php") {
    return {200, "text/plain", std::to_string(std::time(nullptr)), true};
  }
  if (path == "/offers.xml") return {200, "application/xml", offers_};
  if (path == "/promo/newrelease.xml" || path == "/promo/NewReleaseAlert.xml") {
    return {200, "application/xml", fault == Fault::JsLink ? newReleaseJs_ : newRelease_};
  }
  if (path == std::string("/promo/") + PROMO_PACKAGE) return {200, "application/octet-stream", promoPackage_};
  if (std::regex_match(path, m, LEVEL)) {
    // The file name is rebuilt from the matched number, never taken from the request.
    std::string file = options_.root + "/levels/Cryptwork" + m[1].str() + ".pkg";
    if (auto bytes = options_.root.empty() ? std::nullopt : readFile(file)) {
      return {200, "application/octet-stream", std::move(*bytes)};
    }
  }
  return {404, "text/plain", "not found\n"};
}

void Server::control(const httplib::Request& req, httplib::Response& res) {
  if (!platform::isLoopbackHost(req.remote_addr)) {
    res.status = 403;
    res.set_content("forbidden\n", "text/plain");
    return;
  }
  auto fault = parseFault(req.get_param_value("mode"));
  std::string path = req.get_param_value("path");
  if (!fault || path.empty() || path.front() != '/') {
    res.status = 400;
    res.set_content("bad fault request\n", "text/plain");
    return;
  }
  setFault(path, *fault);
  logLine("fault " + path + " = " + std::string(faultName(*fault)));
  res.set_content("ok\n", "text/plain");
}

void Server::handle(const httplib::Request& req, httplib::Response& res) {
  Fault fault = faultFor(req.path);
  respond(route(req.path, fault), fault, req.get_header_value("Range"), res);
}

void Server::respond(Body body, Fault fault, const std::string& range, httplib::Response& res) {
  switch (fault) {
    case Fault::NotFound:
      body = {404, "text/plain", "not found\n"};
      break;
    case Fault::ServerError:
      body = {500, "text/html", HTML_500};
      break;
    case Fault::FlipByte:
      if (!body.bytes.empty()) body.bytes[body.bytes.size() / 2] ^= 0x01;
      break;
    case Fault::BadTime:
      body.bytes = "soon";
      break;
    case Fault::BadXml:
      body.bytes = BAD_XML;
      break;
    case Fault::Doctype:
      body.bytes = DOCTYPE_XML;
      break;
    default:
      break;
  }
  if (body.status == 200 && !range.empty()) {
    RangeAnswer part = answerRange(range, body.bytes.size());
    body.status = part.status;
    if (!part.contentRange.empty()) res.set_header("Content-Range", part.contentRange);
    body.bytes = body.bytes.substr(part.from, part.length);
  }
  res.status = body.status;
  if (body.noStore) res.set_header("Cache-Control", "no-store");
  if ((body.status != 200 && body.status != 206) ||
      (fault != Fault::Drop && fault != Fault::Stall && fault != Fault::NoLength && fault != Fault::Slow)) {
    res.set_content(body.bytes, body.type);
    return;
  }
  auto bytes = std::make_shared<std::string>(std::move(body.bytes));
  if (fault == Fault::NoLength) {
    res.set_chunked_content_provider(body.type, [bytes](size_t offset, httplib::DataSink& sink) {
      if (offset >= bytes->size()) {
        sink.done();
        return true;
      }
      // Two chunks, so the client sees progress before the end.
      size_t n = std::max<size_t>(1, bytes->size() / 2);
      n = std::min(n, bytes->size() - offset);
      return sink.write(bytes->data() + offset, n);
    });
    return;
  }
  res.set_content_provider(
      bytes->size(), body.type, [this, bytes, fault](size_t offset, size_t length, httplib::DataSink& sink) {
        size_t half = bytes->size() / 2;
        if (fault == Fault::Slow) {
          if (offset > 0 && waitStopping(options_.slowPauseMs)) return false;
          size_t n = std::min(length, size_t(std::max(1, options_.slowChunkBytes)));
          return sink.write(bytes->data() + offset, n);
        }
        if (offset < half) return sink.write(bytes->data() + offset, half - offset);
        if (fault == Fault::Stall) waitStopping(options_.stallMaxMs);
        return false;  // drop (or give up the stall): the connection closes short of its length
      });
}

}  // namespace storage_server
