/*
 * Parses a small XML text into a pugixml tree and hands out light handles for reading it.
 * XmlDoc::parse() checks size, syntax, DOCTYPE, the single root and depth, and keeps the tree only
 * if all pass. An XmlNode is a bare pointer into that tree, so some XmlDoc sharing the tree must
 * outlive it. Lookups on an invalid node give empty results, so child() calls can be chained
 * without checks.
 */
#include "platform/net/xml_doc.h"

#include <pugixml.hpp>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

pugi::xml_node asNode(const void* p) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p)));
}

// Walks with its own stack instead of recursion, so deep nesting cannot exhaust the call stack. A
// root with one child element gives 2.
int maxElementDepth(const pugi::xml_node& top) {
  int deepest = 0;
  std::vector<std::pair<pugi::xml_node, int>> stack{{top, 1}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    deepest = std::max(deepest, depth);
    for (auto c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() == pugi::node_element) stack.emplace_back(c, depth + 1);
    }
  }
  return deepest;
}

}  // namespace

std::string XmlNode::name() const {
  return valid() ? asNode(node_).name() : std::string();
}

XmlNode XmlNode::child(std::string_view name) const {
  if (!valid()) return {};
  auto c = asNode(node_).child(std::string(name).c_str());
  return c ? XmlNode(c.internal_object()) : XmlNode();
}

// Tells an absent attribute from an empty one, which attr() merges.
std::optional<std::string> XmlNode::findAttr(std::string_view name) const {
  if (!valid()) return std::nullopt;
  auto a = asNode(node_).attribute(std::string(name).c_str());
  if (!a) return std::nullopt;
  return std::string(a.value());
}

std::string XmlNode::attr(std::string_view name) const {
  return findAttr(name).value_or(std::string());
}

XmlDoc XmlDoc::parse(std::string_view text, std::string_view what, const XmlLimits& limits) {
  XmlDoc out;
  // Dropping the tree makes ok() false and root() invalid, so a refused document reads as empty.
  auto fail = [&](std::string reason) {
    out.doc_.reset();
    out.error_ = std::move(reason);
    log::warn("xml: " + std::string(what) + " refused: " + out.error_);
    return out;
  };
  if (text.size() > limits.maxBytes)
    return fail("document over " + std::to_string(limits.maxBytes) + " bytes");
  auto doc = std::make_shared<pugi::xml_document>();
  // parse_doctype keeps the DOCTYPE as a node so it can be refused. pugixml never reads a DTD or
  // an external entity; only the five predefined entities and character references expand.
  unsigned options = (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_pi & ~pugi::parse_comments;
  // load_buffer parses a private copy, so `text` need not outlive this call.
  pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) {
    return fail(std::string("parse error at byte ") + std::to_string(result.offset) + ": " +
                result.description());
  }
  int elements = 0;
  for (auto c = doc->first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_doctype) return fail("DOCTYPE not allowed");
    if (c.type() == pugi::node_element) ++elements;
  }
  // pugixml accepts several top-level elements, so they are counted here.
  if (elements != 1) return fail("no single document element");
  if (maxElementDepth(doc->document_element()) > limits.maxDepth) {
    return fail("nesting deeper than " + std::to_string(limits.maxDepth));
  }
  out.doc_ = std::move(doc);
  return out;
}

XmlNode XmlDoc::root() const {
  if (!doc_) return {};
  return XmlNode(doc_->document_element().internal_object());
}

}  // namespace platform
