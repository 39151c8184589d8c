/*
 * Implements storage, lookup and deep equality for Value and the containers it points to. Asking
 * for the wrong kind or a missing key gives nullopt, a null pointer or a shared undefined Value.
 * Members keeps its pairs in a vector for order and a hash index from key to vector position, so
 * set and erase must keep the two in step; Object uses those positions to tell sealed members from
 * dynamic ones. Equality starts at Value and recurses through the containers' own operators.
 */
#include "platform/storage/amf_value.h"

#include <cmath>

namespace platform::amf {
namespace {
// Lets get and at return a reference even when nothing is found; the static object outlives the
// call, where a plain local would dangle.
const Value& undefinedValue() {
  static const Value v;
  return v;
}

// Plain == would make NaN unequal to itself and 0.0 equal to -0.0. NaNs count as one value here,
// whatever their bits.
bool sameDouble(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}
}  // namespace

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// Assigns v_ directly: the constructor for integral types itself ends up here through
// fromIntegral, so returning Value(i) would recurse without end.
Value Value::integer(std::int64_t i) {
  Value v;
  v.v_ = i;
  return v;
}

Value::Value(ArrayPtr a) {
  // type() looks only at which variant slot is in use, so an empty pointer kept in v_ would report
  // Array and could then be dereferenced by operator==.
  if (a)
    v_ = std::move(a);
  else
    v_ = Null{};
}
Value::Value(ObjectPtr o) {
  if (o)
    v_ = std::move(o);
  else
    v_ = Null{};
}
Value::Value(ByteArrayPtr b) {
  if (b)
    v_ = std::move(b);
  else
    v_ = Null{};
}

Value::Value(VectorPtr v) {
  if (v)
    v_ = std::move(v);
  else
    v_ = Null{};
}
Value::Value(DictionaryPtr d) {
  if (d)
    v_ = std::move(d);
  else
    v_ = Null{};
}

std::optional<bool> Value::boolValue() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return std::nullopt;
}
std::optional<std::int64_t> Value::intValue() const {
  if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
  return std::nullopt;
}
std::optional<double> Value::numberValue() const {
  // An integer beyond 2^53 in magnitude may be rounded by this conversion; intValue returns it
  // exactly.
  if (auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&v_)) return *d;
  return std::nullopt;
}
const std::string* Value::stringValue() const {
  return std::get_if<std::string>(&v_);
}
std::optional<Date> Value::dateValue() const {
  if (auto* d = std::get_if<Date>(&v_)) return *d;
  return std::nullopt;
}
const Xml* Value::xmlValue() const {
  return std::get_if<Xml>(&v_);
}
// Hands out a copy of the shared pointer, so the caller co-owns the array, and changes made
// through it show in this Value too.
ArrayPtr Value::array() const {
  if (auto* a = std::get_if<ArrayPtr>(&v_)) return *a;
  return nullptr;
}
ObjectPtr Value::object() const {
  if (auto* o = std::get_if<ObjectPtr>(&v_)) return *o;
  return nullptr;
}
ByteArrayPtr Value::byteArray() const {
  if (auto* b = std::get_if<ByteArrayPtr>(&v_)) return *b;
  return nullptr;
}

VectorPtr Value::vector() const {
  if (auto* v = std::get_if<VectorPtr>(&v_)) return *v;
  return nullptr;
}
DictionaryPtr Value::dictionary() const {
  if (auto* d = std::get_if<DictionaryPtr>(&v_)) return *d;
  return nullptr;
}

bool Value::operator==(const Value& other) const {
  // Equal indices mean equal types, so the std::get calls below cannot throw.
  if (v_.index() != other.v_.index()) return false;
  switch (type()) {
    case Type::Undefined:
    case Type::Null:
      return true;
    case Type::Bool:
      return std::get<bool>(v_) == std::get<bool>(other.v_);
    case Type::Integer:
      return std::get<std::int64_t>(v_) == std::get<std::int64_t>(other.v_);
    case Type::Double:
      return sameDouble(std::get<double>(v_), std::get<double>(other.v_));
    case Type::String:
      return std::get<std::string>(v_) == std::get<std::string>(other.v_);
    case Type::Date:
      return sameDouble(std::get<Date>(v_).ms, std::get<Date>(other.v_).ms);
    case Type::Xml: {
      const Xml& a = std::get<Xml>(v_);
      const Xml& b = std::get<Xml>(other.v_);
      return a.document == b.document && a.text == b.text;
    }
    case Type::Array: {
      const ArrayPtr& a = std::get<ArrayPtr>(v_);
      const ArrayPtr& b = std::get<ArrayPtr>(other.v_);
      // Two handles to one array are equal without walking it. The shortcut agrees with the deep
      // comparison because sameDouble treats NaN as equal to itself. The other pointer types below
      // work the same way.
      return a == b || *a == *b;
    }
    case Type::Object: {
      const ObjectPtr& a = std::get<ObjectPtr>(v_);
      const ObjectPtr& b = std::get<ObjectPtr>(other.v_);
      return a == b || *a == *b;
    }
    case Type::ByteArray: {
      const ByteArrayPtr& a = std::get<ByteArrayPtr>(v_);
      const ByteArrayPtr& b = std::get<ByteArrayPtr>(other.v_);
      return a == b || *a == *b;
    }
    case Type::Vector: {
      const VectorPtr& a = std::get<VectorPtr>(v_);
      const VectorPtr& b = std::get<VectorPtr>(other.v_);
      return a == b || *a == *b;
    }
    case Type::Dictionary: {
      const DictionaryPtr& a = std::get<DictionaryPtr>(v_);
      const DictionaryPtr& b = std::get<DictionaryPtr>(other.v_);
      return a == b || *a == *b;
    }
  }
  return false;
}

// The index takes a string_view without building a std::string. The result points into entries_,
// so adding a new key or erasing one may invalidate it.
const Value* Members::find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}
Value* Members::find(std::string_view key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::size_t Members::set(std::string_view key, Value value) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    entries_[it->second].second = std::move(value);
    return it->second;
  }
  // The new pair will land at the current size, so the position is taken before the append.
  std::size_t pos = entries_.size();
  entries_.emplace_back(std::string(key), std::move(value));
  index_.emplace(std::string(key), pos);
  return pos;
}

std::size_t Members::erase(std::string_view key) {
  auto it = index_.find(key);
  if (it == index_.end()) return npos;
  std::size_t pos = it->second;
  index_.erase(it);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
  // Later pairs have moved down by one, so their index positions are rewritten. With a, b, c,
  // erasing b moves c from 2 to 1. The cost grows with the number of pairs behind the key.
  for (std::size_t i = pos; i < entries_.size(); ++i) index_.find(entries_[i].first)->second = i;
  return pos;
}

std::vector<std::string> Members::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

void Members::reserve(std::size_t n) {
  entries_.reserve(n);
  index_.reserve(n);
}

bool Members::operator==(const Members& other) const {
  // index_ follows from entries_ and needs no comparison. Order counts: the same pairs in another
  // order are unequal.
  return entries_ == other.entries_;
}

const Value& Object::get(std::string_view key) const {
  const Value* v = members_.find(key);
  return v ? *v : undefinedValue();
}

void Object::set(std::string_view key, Value value) {
  // Replacing a sealed member gives a position below sealedCount_ and leaves the flag alone. With
  // two sealed members, a new key lands at position 2 or later and sets dynamic.
  if (members_.set(key, std::move(value)) >= sealedCount_) dynamic = true;
}

bool Object::erase(std::string_view key) {
  std::size_t pos = members_.erase(key);
  if (pos == Members::npos) return false;
  // Keeps the count equal to the length of the sealed prefix: of three sealed members, erasing
  // position 1 leaves two, the last having moved down. The dynamic flag stays set even when the
  // last dynamic member goes.
  if (pos < sealedCount_) --sealedCount_;
  return true;
}

void Object::addSealed(std::string_view key, Value value) {
  // Sealed members precede every dynamic member; a repeated sealed name keeps its first place.
  if (members_.set(key, std::move(value)) == members_.size() - 1 && members_.size() == sealedCount_ + 1)
    ++sealedCount_;
}

bool Object::operator==(const Object& other) const {
  return className == other.className && dynamic == other.dynamic && sealedCount_ == other.sealedCount_ &&
         members_ == other.members_;
}

const Value& Array::at(std::size_t i) const {
  return i < dense.size() ? dense[i] : undefinedValue();
}

bool Array::operator==(const Array& other) const {
  return dense == other.dense && assoc == other.assoc;
}

bool Vector::operator==(const Vector& other) const {
  // The small fields are tested first, so items are walked only when those match. An empty int
  // vector and an empty double vector differ.
  return kind == other.kind && fixed == other.fixed && typeName == other.typeName && items == other.items;
}

bool Dictionary::operator==(const Dictionary& other) const {
  // Entries are compared pair by pair in stored order, not as a set.
  return weakKeys == other.weakKeys && entries == other.entries;
}

}  // namespace platform::amf
