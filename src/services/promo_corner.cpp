/*
 * Carries a promotion from the fetched document to a loaded clip. onDocument parses the text,
 * picks an entry, reports its link and compares change counters to drop or keep the cached
 * package; loadPromotion then reads that package or downloads a new one. Both ways go through the
 * cache's check and end in useBytes, which builds the content. stage_ records where a run stopped,
 * and the parsed document must stay in doc_ because the later checks take their digest and
 * signature from it.
 */
#include "services/promo_corner.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/net/digest.h"
#include "platform/net/strict_parse.h"
#include "platform/net/xml_doc.h"
#include "platform/package/package_reader.h"
#include "platform/services/link_opener.h"
#include "platform/storage/storage.h"

namespace services {

namespace log = platform::log;

std::optional<NewReleaseDocument> parseNewReleaseDocument(std::string_view text) {
  auto xml = platform::XmlDoc::parse(text, "new-release document");
  if (!xml.ok()) return std::nullopt;
  NewReleaseDocument doc;
  auto links = xml.child("NewLink");
  auto ids = xml.child("PromoID");
  for (int k = 0; k < PROMO_ENTRIES; ++k) {
    // Attributes count from 1 and the arrays from 0: k = 0 reads id1 into slot 0.
    std::string attr = "id" + std::to_string(k + 1);
    doc.links[size_t(k)] = links.attr(attr);
    doc.ids[size_t(k)] = ids.attr(attr);
  }
  auto changed = xml.child("Changed");
  doc.changed = changed.attr("id");
  // The counter decides whether the cache is refreshed, so a document without a usable one is
  // refused whole.
  auto n = platform::parseWholeNumber(doc.changed);
  if (!n) {
    log::warn("new-release document: change counter is not a whole number");
    return std::nullopt;
  }
  doc.changedNumber = *n;
  doc.sha256 = changed.attr("sha256");
  doc.signature = changed.attr("signature");
  return doc;
}

// Entries 2, 3 and 4 give 1, 2 and 3; 1 gives 2, so the result stays within range and always
// differs from the entry passed in.
int shiftEntry(int entry) {
  return entry == 1 ? 2 : entry - 1;
}

bool isAllowedPromotionLink(std::string_view link) {
  if (!link.starts_with("https://")) return false;
  auto verdict = platform::checkLink(link);
  return verdict.allowed && verdict.scheme == "https";
}

// ---- Cache ----

PromotionCache::PromotionCache(platform::Storage& storage, std::string publicKey)
    : storage_(storage), publicKey_(std::move(publicKey)) {}

std::filesystem::path PromotionCache::path() const {
  return storage_.folder() / PROMOTION_PACKAGE_FILE;
}

bool PromotionCache::exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path(), ec);
}

// A missing file is not blocked, and neither is one whose type cannot be read: only a known type
// other than regular counts.
bool PromotionCache::blocked() const {
  std::error_code ec;
  auto st = std::filesystem::status(path(), ec);
  return !ec && st.type() != std::filesystem::file_type::not_found &&
         st.type() != std::filesystem::file_type::regular;
}

bool PromotionCache::remove() {
  if (blocked()) return false;  // never delete what is not ours
  std::error_code ec;
  std::filesystem::remove(path(), ec);
  if (ec) log::warn("promotion cache: could not delete the package: " + ec.message());
  // Success is judged by what is left on disk, so removing a file that was not there also returns
  // true.
  return !exists();
}

bool PromotionCache::verify(std::string_view bytes, const NewReleaseDocument& doc) const {
  // With no key configured nothing passes, so store never writes and readVerified never returns
  // bytes.
  if (publicKey_.empty()) return false;
  return platform::verifyDigest(bytes, doc.sha256) &&
         platform::verifyEd25519(bytes, doc.signature, publicKey_);
}

bool PromotionCache::store(std::string_view bytes, const NewReleaseDocument& doc) {
  if (!verify(bytes, doc)) {
    log::warn("promotion cache: downloaded package failed its digest or signature; not stored");
    return false;
  }
  auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return storage_.writeBytes(PROMOTION_PACKAGE_FILE, std::span<const std::uint8_t>(p, bytes.size()),
                             platform::Storage::Holds::Cache);
}

std::optional<std::string> PromotionCache::readVerified(const NewReleaseDocument& doc) {
  platform::OpenedFile::Status status;
  auto data = storage_.readPlain(PROMOTION_PACKAGE_FILE, PROMOTION_PACKAGE_MAX_BYTES, status);
  // This case returns before the deletion below, which is meant only for the cache's own file.
  if (status == platform::OpenedFile::Status::NotAFile) {
    log::warn("promotion cache: " + path().string() + " is not a regular file; left alone");
    return std::nullopt;
  }
  if (data) {
    std::string bytes(data->begin(), data->end());
    if (verify(bytes, doc)) return bytes;
  }
  log::warn("promotion cache: cached package unreadable or failed its check; deleted");
  remove();
  return std::nullopt;
}

// ---- Flow ----

NewReleaseCorner::NewReleaseCorner(Deps deps, Events events)
    : deps_(std::move(deps)), events_(std::move(events)), cache_(*deps_.storage, deps_.publicKey) {}

NewReleaseCorner::~NewReleaseCorner() {
  *alive_ = false;
  // Stops a running download, whose callbacks capture this; their weak pointer to alive_ covers an
  // answer that still arrives after the corner is gone.
  download_.cancel();
}

void NewReleaseCorner::onDocument(std::string_view body, int entry, const std::string& curChange,
                                  const std::string& ownId, const std::string& packageUrl) {
  doc_ = parseNewReleaseDocument(body);
  if (!doc_) {
    stage_ = Stage::BadDocument;
    return;
  }
  // Keeps the array index valid for any stored number: 0 becomes 1 and 9 becomes 4.
  entry_ = std::clamp(entry, 1, PROMO_ENTRIES);
  if (doc_->ids[size_t(entry_ - 1)] == ownId) {
    // This application promotes another title; the neighbour is not tested again.
    entry_ = shiftEntry(entry_);
    if (events_.entryShifted) events_.entryShifted(entry_);
  }
  const std::string& link = doc_->links[size_t(entry_ - 1)];
  // A refused link does not stop the flow: the shell gets an empty address and the package is
  // still loaded.
  std::string promoUrl = isAllowedPromotionLink(link) ? link : std::string();
  if (promoUrl.empty() && !link.empty())
    log::warn("new-release document: store link not allowed; the fixed title stands in");
  if (events_.documentRead) events_.documentRead(promoUrl, doc_->changed);

  packageUrl_ = packageUrl;
  if (cache_.blocked()) {
    // A pipe, device or directory holds the cache's name: left alone, no promotion this session.
    log::warn("promotion cache: " + cache_.path().string() +
              " is not a regular file; left alone, no promotion package this session");
    stage_ = Stage::Rejected;
    return;
  }
  // A stored counter that is not a number cannot vouch for the cache: refresh it.
  auto cached = platform::parseWholeNumber(curChange);
  // With a document counter of 8, a cached 7 deletes the old package so that a new one is fetched,
  // while 8 or 9 keeps it. A kept package must still match this document's digest and signature.
  if (!cached || *cached < doc_->changedNumber) {
    // Returning here skips counterStored, so the new counter is not reported while the old package
    // is still on disk.
    if (cache_.exists() && !cache_.remove()) return;  // next start tries again
  }
  loadPromotion();
}

void NewReleaseCorner::loadPromotion() {
  // Reported before the package is checked or fetched. If that then fails and leaves no file, the
  // next start finds equal counters but no cache, and the exists test below leads to a download
  // again.
  if (events_.counterStored) events_.counterStored(doc_->changed);
  if (cache_.exists()) {
    auto bytes = cache_.readVerified(*doc_);
    if (!bytes) {
      // The failed file is already deleted, but this run does not download a replacement.
      stage_ = Stage::Rejected;
      return;
    }
    useBytes(*bytes);
    return;
  }
  if (!deps_.http) return;
  stage_ = Stage::Downloading;
  std::weak_ptr<bool> alive = alive_;
  download_ = deps_.http->get(
      packageUrl_, nullptr,
      [this, alive](std::string bytes) {
        if (alive.expired()) return;
        if (!cache_.store(bytes, *doc_)) {
          stage_ = Stage::Rejected;
          return;
        }
        // Read back through the same check as a cached file, so one path decides what is shown.
        auto stored = cache_.readVerified(*doc_);
        if (!stored) {
          stage_ = Stage::Rejected;
          return;
        }
        useBytes(*stored);
      },
      [this, alive](const platform::HttpError& e) {
        if (alive.expired()) return;
        stage_ = Stage::DownloadFailed;
        log::info("promotion package download failed: " + e.reason);
      });
}

// Each call builds a separate instance from the kept domain, so the caller can place it without
// touching the clip handed to contentLoaded.
platform::ClipPtr NewReleaseCorner::newContent() const {
  return stage_ == Stage::Loaded && domain_ ? domain_->instantiateRoot() : nullptr;
}

// Expects bytes that passed the cache's check; the limits still bound what a correctly signed
// package may unpack to.
void NewReleaseCorner::useBytes(const std::string& bytes) {
  platform::PackageLimits limits;
  limits.maxBytes = PROMOTION_PACKAGE_MAX_BYTES;
  limits.maxSymbols = 64;
  limits.maxInstances = 10000;
  auto parsed = platform::parsePackage(bytes, limits);
  if (!parsed.ok() || !deps_.runtime) {
    log::warn("promotion package does not parse: " + (parsed.ok() ? std::string() : parsed.error.describe()));
    stage_ = Stage::BadPackage;
    return;
  }
  auto domain = deps_.runtime->createDomain(parsed.package);
  platform::ClipPtr content = domain ? domain->instantiateRoot() : nullptr;
  // The child must exist and be a clip, as contentLoaded's receivers rely on it.
  if (!content || !content->findQuiet("newRelease") || !content->findQuiet("newRelease")->asClip()) {
    log::warn("promotion package has no newRelease clip");
    stage_ = Stage::BadPackage;
    return;
  }
  // Set only once the content has passed, and before the callback, so newContent already works
  // inside contentLoaded.
  domain_ = domain;
  stage_ = Stage::Loaded;
  if (events_.contentLoaded) events_.contentLoaded(content);
}

}  // namespace services
