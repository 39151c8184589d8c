#include "storage_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

#include "platform/net/digest.h"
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
  http_ = std::make_unique<httplib::Server>();
  http_->set_keep_alive_timeout(1);
  http_->set_read_timeout(options_.readTimeoutMs / 1000, (options_.readTimeoutMs % 1000) * 1000);
  const int workers = std::max(1, options_.workerThreads);
  http_->new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<size_t>(workers)); };
  // Address reuse only: the library's default also shares a port another server listens on, which
  // would split the requests between the two.
  http_->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof yes);
  });
  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    logLine(req.method + " " + req.path);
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

  int port = options_.port == 0 ? http_->bind_to_any_port("127.0.0.1")
                                : (http_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
  if (port <= 0) {
    error_ = "cannot listen on 127.0.0.1:" + std::to_string(options_.port) +
             (options_.port == 0 ? "" : " (is another server using the port?)");
    http_.reset();
    if (logFile_) fclose(logFile_);
    logFile_ = nullptr;
    return 0;
  }
  port_ = port;
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  for (int i = 0; i < 2000 && !http_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void Server::stop() {
  if (!http_) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopCv_.notify_all();
  http_->stop();
  if (thread_.joinable()) thread_.join();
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
  respond(route(req.path, fault), fault, res);
}

void Server::respond(Body body, Fault fault, httplib::Response& res) {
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
  res.status = body.status;
  if (body.noStore) res.set_header("Cache-Control", "no-store");
  if (body.status != 200 ||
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
