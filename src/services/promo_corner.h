#pragma once
// The new-release corner's data path: the new-release document, the choice of this start's entry,
// the verified cache of the promotion package in the storage folder and the flow from the document
// to the loaded content (document -> counter check -> cache refresh or reuse -> download -> verify
// -> content). The shell decides where the content is shown and what a tap on it does.
//
// The package is data from the network: it is written only after its SHA-256 digest and its
// Ed25519 signature (both published in the document) match, and checked again every time it is
// read back, so a file altered on disk is deleted instead of loaded.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clip.h"
#include "platform/core/domain.h"
#include "platform/net/http.h"

namespace platform {
class Runtime;
class Storage;
}  // namespace platform

namespace services {

inline constexpr const char* PROMOTION_PACKAGE_FILE = "NewlyReleased-Land.pkg";
inline constexpr int PROMO_ENTRIES = 4;
// The promotion package is one small picture clip; anything much larger is not one.
inline constexpr size_t PROMOTION_PACKAGE_MAX_BYTES = 1u << 20;

struct NewReleaseDocument {
  std::array<std::string, PROMO_ENTRIES> links;  // NewLink id1..id4
  std::array<std::string, PROMO_ENTRIES> ids;    // PromoID id1..id4
  std::string changed;                           // Changed id, a whole number as text
  int64_t changedNumber = 0;
  std::string sha256;     // Changed sha256: hex digest of the package
  std::string signature;  // Changed signature: base64 Ed25519 signature of the package
};

// Empty for a document that does not parse (DOCTYPE, malformed, over the caps) and for one whose
// change counter is not a whole number. Missing links, ids or checks read as empty texts.
std::optional<NewReleaseDocument> parseNewReleaseDocument(std::string_view text);

// The entry next to `entry`: one down, or 2 from 1.
int shiftEntry(int entry);

// A store link taken from the document may be opened only when it is an https address the link
// opener accepts; mail, script or other schemes never reach the opener.
bool isAllowedPromotionLink(std::string_view link);

class PromotionCache {
 public:
  PromotionCache(platform::Storage& storage, std::string publicKey);

  std::filesystem::path path() const;
  bool exists() const;
  // Something other than a regular file (a pipe, device, socket, directory) holds the name; it is
  // never opened, replaced or deleted.
  bool blocked() const;
  // Deletes the cached file; true when none is left.
  bool remove();
  // Digest and signature of `bytes` against what the document announces.
  bool verify(std::string_view bytes, const NewReleaseDocument& doc) const;
  // Verifies, then replaces the file atomically. False (logged) when the bytes fail the check or the
  // write fails; a failed check leaves no file behind.
  bool store(std::string_view bytes, const NewReleaseDocument& doc);
  // The cached bytes when they still pass the check; otherwise the file is deleted and nothing comes
  // back.
  std::optional<std::string> readVerified(const NewReleaseDocument& doc);

 private:
  platform::Storage& storage_;
  std::string publicKey_;
};

class NewReleaseCorner {
 public:
  struct Deps {
    platform::Runtime* runtime = nullptr;
    platform::Storage* storage = nullptr;
    platform::Http* http = nullptr;
    std::string publicKey;  // base64 Ed25519 key from the settings; empty = nothing verifies
  };
  // What the shell hears, in flow order. Every callback is optional.
  struct Events {
    // The chosen entry was this application itself and moved to its neighbour (LastClickProm).
    std::function<void(int entry)> entryShifted;
    // The entry's store link (already checked; empty when not allowed) and the document's counter.
    std::function<void(const std::string& promoUrl, const std::string& changeId)> documentRead;
    // The counter of the package about to be used; the shell stores it and saves.
    std::function<void(const std::string& counter)> counterStored;
    // The package's content clip, which has a `newRelease` child.
    std::function<void(const platform::ClipPtr& content)> contentLoaded;
  };
  // Where this run stopped; for diagnostics and tests.
  enum class Stage { Idle, BadDocument, Downloading, DownloadFailed, Rejected, BadPackage, Loaded };

  NewReleaseCorner(Deps deps, Events events);
  ~NewReleaseCorner();
  NewReleaseCorner(const NewReleaseCorner&) = delete;
  NewReleaseCorner& operator=(const NewReleaseCorner&) = delete;

  // The document arrived. `entry` is this start's PromNum, `curChange` the counter of the cached
  // package, `ownId` this application's id in the document's form, `packageUrl` the package's
  // download address (with its cache-defeating query).
  void onDocument(std::string_view body, int entry, const std::string& curChange, const std::string& ownId,
                  const std::string& packageUrl);

  Stage stage() const { return stage_; }
  int entry() const { return entry_; }
  const std::optional<NewReleaseDocument>& document() const { return doc_; }
  PromotionCache& cache() { return cache_; }
  // A new instance of the loaded content clip, for a corner built afresh; null before Loaded.
  platform::ClipPtr newContent() const;

 private:
  void loadPromotion();
  void useBytes(const std::string& bytes);

  Deps deps_;
  Events events_;
  PromotionCache cache_;
  std::optional<NewReleaseDocument> doc_;
  int entry_ = 0;
  Stage stage_ = Stage::Idle;
  std::string packageUrl_;
  platform::HttpRequest download_;
  platform::DomainPtr domain_;  // keeps the content's symbols alive
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
