#pragma once
// Reader for the small XML documents the storage server publishes. Only named elements and
// attributes can be read; a document with a DOCTYPE, one over the size or depth cap, or one that
// does not parse is a failed document (logged, body never logged) whose lookups all come back empty.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace platform {

struct XmlLimits {
  size_t maxBytes = 64 * 1024;
  int maxDepth = 16;  // element nesting, the root element being depth 1
};

class XmlNode {
 public:
  XmlNode() = default;
  bool valid() const { return node_ != nullptr; }
  explicit operator bool() const { return valid(); }
  std::string name() const;
  // First child element of that name; an invalid node when there is none.
  XmlNode child(std::string_view name) const;
  // Attribute value; empty when absent (the documents treat both alike).
  std::string attr(std::string_view name) const;
  std::optional<std::string> findAttr(std::string_view name) const;

 private:
  friend class XmlDoc;
  explicit XmlNode(const void* node) : node_(node) {}
  const void* node_ = nullptr;  // pugi::xml_node_struct, owned by the document
};

class XmlDoc {
 public:
  // `what` names the document in log lines ("offers document").
  static XmlDoc parse(std::string_view text, std::string_view what, const XmlLimits& limits = {});

  bool ok() const { return doc_ != nullptr; }
  const std::string& error() const { return error_; }
  XmlNode root() const;  // the document element
  XmlNode child(std::string_view name) const { return root().child(name); }

 private:
  std::shared_ptr<pugi::xml_document> doc_;
  std::string error_;
};

}  // namespace platform
