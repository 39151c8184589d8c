#pragma once
// The AMF 3 value model. Objects, arrays and byte arrays are reference types (shared_ptr): a list
// held by a record and by code at the same time is one list, and a decoded reference to an earlier
// object yields the very same shared object. Nothing here throws; getters answer "absent" instead.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace platform::amf {

class Object;
class Array;
struct Vector;
struct Dictionary;
using ObjectPtr = std::shared_ptr<Object>;
using ArrayPtr = std::shared_ptr<Array>;
using VectorPtr = std::shared_ptr<Vector>;
using DictionaryPtr = std::shared_ptr<Dictionary>;
using Bytes = std::vector<std::uint8_t>;
using ByteArrayPtr = std::shared_ptr<Bytes>;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};
// Milliseconds since 1970-01-01 UTC; the wire form carries no time zone.
struct Date {
  double ms = 0;
};
// `document` selects the legacy XMLDocument marker; otherwise the XML marker.
struct Xml {
  std::string text;
  bool document = false;
};

// The game reads none of Vector and Dictionary; they are carried so that a record holding one is
// written back as it was read.
enum class Type {
  Undefined,
  Null,
  Bool,
  Integer,
  Double,
  String,
  Date,
  Array,
  Object,
  ByteArray,
  Xml,
  Vector,
  Dictionary
};

// Lowest and highest integers that travel under the integer marker; others are written as doubles.
inline constexpr std::int64_t INT29_MIN = -(std::int64_t{1} << 28);
inline constexpr std::int64_t INT29_MAX = (std::int64_t{1} << 28) - 1;

class Value {
 public:
  Value() = default;
  // Out of line on purpose: inlined variant copies and moves set off false maybe-uninitialized
  // warnings in optimised builds of GCC 12 wherever a Value is passed around.
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Value(Undefined) {}
  Value(Null) : v_(Null{}) {}
  Value(std::nullptr_t) : v_(Null{}) {}
  Value(bool b) : v_(b) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T i) : Value(fromIntegral(i)) {}
  Value(double d) : v_(d) {}
  Value(float d) : v_(static_cast<double>(d)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(Date d) : v_(d) {}
  Value(Xml x) : v_(std::move(x)) {}
  // A null pointer stores Null, so a Value never holds an empty reference.
  Value(ArrayPtr a);
  Value(ObjectPtr o);
  Value(ByteArrayPtr b);
  Value(VectorPtr v);
  Value(DictionaryPtr d);

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isUndefined() const { return type() == Type::Undefined; }
  bool isNull() const { return type() == Type::Null; }
  bool isBool() const { return type() == Type::Bool; }
  bool isInt() const { return type() == Type::Integer; }
  bool isDouble() const { return type() == Type::Double; }
  bool isNumber() const { return isInt() || isDouble(); }
  bool isString() const { return type() == Type::String; }
  bool isDate() const { return type() == Type::Date; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }
  bool isByteArray() const { return type() == Type::ByteArray; }
  bool isXml() const { return type() == Type::Xml; }
  bool isVector() const { return type() == Type::Vector; }
  bool isDictionary() const { return type() == Type::Dictionary; }

  std::optional<bool> boolValue() const;
  std::optional<std::int64_t> intValue() const;  // integers only, not whole doubles
  std::optional<double> numberValue() const;     // integer or double
  const std::string* stringValue() const;
  std::optional<Date> dateValue() const;
  const Xml* xmlValue() const;
  ArrayPtr array() const;
  ObjectPtr object() const;
  ByteArrayPtr byteArray() const;
  VectorPtr vector() const;
  DictionaryPtr dictionary() const;

  // Deep comparison by value. Doubles compare as identical values: NaN equals NaN, 0 and -0 differ.
  // Integer 1 and double 1.0 differ (the stored type is part of the value).
  bool operator==(const Value& other) const;

 private:
  template <std::integral T>
  static Value fromIntegral(T i) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (i > static_cast<T>(std::numeric_limits<std::int64_t>::max())) return Value(static_cast<double>(i));
    }
    return integer(static_cast<std::int64_t>(i));
  }
  static Value integer(std::int64_t i);

  using Storage = std::variant<Undefined, Null, bool, std::int64_t, double, std::string, Date, ArrayPtr,
                               ObjectPtr, ByteArrayPtr, Xml, VectorPtr, DictionaryPtr>;
  Storage v_;
};

// Ordered key/value members with hashed lookup. Setting an existing key replaces its value in place,
// so key order is the order of first appearance.
class Members {
 public:
  using Entry = std::pair<std::string, Value>;

  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  bool has(std::string_view key) const { return find(key) != nullptr; }
  // Returns the position of the key.
  std::size_t set(std::string_view key, Value value);
  // Returns the position the key had, or npos.
  std::size_t erase(std::string_view key);
  std::vector<std::string> keys() const;
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t n);
  const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const Members& other) const;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

// An anonymous dynamic object when `className` is empty; otherwise a typed object. The first
// `sealedCount` members are the sealed members of its class, the rest are dynamic members.
class Object {
 public:
  Object() = default;
  explicit Object(std::string className) : className(std::move(className)) {}
  static ObjectPtr make() { return std::make_shared<Object>(); }

  // An absent key reads as undefined.
  const Value& get(std::string_view key) const;
  bool has(std::string_view key) const { return members_.has(key); }
  // A new key becomes a dynamic member (which makes a sealed-only object dynamic).
  void set(std::string_view key, Value value);
  bool erase(std::string_view key);
  std::vector<std::string> keys() const { return members_.keys(); }
  std::size_t size() const { return members_.size(); }
  const Members& members() const { return members_; }

  // Used by the decoder to add a sealed member of the class.
  void addSealed(std::string_view key, Value value);
  std::size_t sealedCount() const { return sealedCount_; }

  bool operator==(const Object& other) const;

  std::string className;
  bool dynamic = true;

 private:
  Members members_;
  std::size_t sealedCount_ = 0;
};

// Dense part (indices 0..size-1) plus an ordered associative part.
class Array {
 public:
  Array() = default;
  explicit Array(std::vector<Value> dense) : dense(std::move(dense)) {}
  static ArrayPtr make(std::vector<Value> dense = {}) { return std::make_shared<Array>(std::move(dense)); }

  void push(Value v) { dense.push_back(std::move(v)); }
  // Out of range reads as undefined.
  const Value& at(std::size_t i) const;
  std::size_t size() const { return dense.size(); }
  bool operator==(const Array& other) const;

  std::vector<Value> dense;
  Members assoc;
};

// A typed vector. Items of an int vector are integers in the signed 32-bit range, of a uint vector
// integers in [0, 2^32), of a double vector doubles; an object vector holds any values and names
// their class in `typeName` (empty for any).
struct Vector {
  enum class Kind { Int, Uint, Double, Object };
  Kind kind = Kind::Object;
  bool fixed = false;
  std::string typeName;
  std::vector<Value> items;
  bool operator==(const Vector& other) const;
};

// Key/value pairs in stored order; keys may be any value.
struct Dictionary {
  bool weakKeys = false;
  std::vector<std::pair<Value, Value>> entries;
  bool operator==(const Dictionary& other) const;
};

}  // namespace platform::amf
