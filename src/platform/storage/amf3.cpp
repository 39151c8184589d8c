/*
 * Reads and writes the AMF3 binary format, turning bytes into a tree of values and back. Each
 * decode or encode call makes a fresh Decoder or Encoder, whose recursive readValue or writeValue
 * picks the layout by marker or type. Both sides number strings, traits and objects in the order
 * they first appear, so a change to when one side adds a table entry must be matched on the other.
 * A failure records its message and unwinds through false returns. Cyclic graphs are refused in
 * both directions.
 */
#include "platform/storage/amf3.h"

#include <bit>
#include <compare>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace platform::amf {
namespace {

// The byte in front of a value that tells its layout. The numbers belong to the format and must
// not change. Items of the int, uint and double vectors carry no marker of their own.
enum Marker : std::uint8_t {
  UNDEFINED = 0x00,
  NULL_MARKER = 0x01,
  FALSE_MARKER = 0x02,
  TRUE_MARKER = 0x03,
  INTEGER = 0x04,
  DOUBLE = 0x05,
  STRING = 0x06,
  XML_DOC = 0x07,
  DATE = 0x08,
  ARRAY = 0x09,
  OBJECT = 0x0A,
  XML = 0x0B,
  BYTE_ARRAY = 0x0C,
  VECTOR_INT = 0x0D,
  VECTOR_UINT = 0x0E,
  VECTOR_DOUBLE = 0x0F,
  VECTOR_OBJECT = 0x10,
  DICTIONARY = 0x11,
};

// Largest value of the variable-length integer: three bytes of 7 bits and a last one of 8 make 29
// bits.
constexpr std::uint32_t U29_MAX = (1u << 29) - 1;
constexpr std::uint32_t LENGTH_MAX = (1u << 28) - 1;  // lengths and indices share the U29 with a flag bit

// ---------------------------------------------------------------- decoding

class Decoder {
 public:
  // Keeps pointers into the caller's bytes, which must outlive the decoder. begin_ stays put so
  // that errors can give an offset.
  Decoder(std::span<const std::uint8_t> in, const DecodeLimits& limits)
      : begin_(in.data()), p_(in.data()), end_(in.data() + in.size()), limits_(limits) {}

  DecodeResult run() {
    DecodeResult r;
    if (p_ == end_) {
      r.error = "empty input";
      return r;
    }
    // One value has to use up the whole input; the check for leftovers runs only if reading it
    // succeeded.
    if (readValue(r.value, 0) && p_ != end_) fail("trailing bytes after the value");
    if (!error_.empty()) {
      // A failure can leave a partly filled value, so it is replaced and the caller gets only the
      // error.
      r.value = Value();
      r.error = error_;
    }
    return r;
  }

 private:
  // The shape shared by objects of one class. Sealed names are stored once here in order, and each
  // object then sends only the values in that same order.
  struct Traits {
    std::string className;
    std::vector<std::string> sealed;
    bool dynamic = false;
    bool externalizable = false;
  };
  // Object-table entry; `open` while its members are still being read, so a reference back into it
  // (a cycle) can be refused.
  struct Entry {
    Value value;
    bool open = false;
  };

  bool fail(std::string_view what) {
    // Keeps the first message, with the offset the reader had reached. It returns false so that
    // callers can write `return fail(...)`.
    if (error_.empty())
      error_ = std::string(what) + " (at byte " + std::to_string(static_cast<std::size_t>(p_ - begin_)) + ")";
    return false;
  }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - p_); }

  bool countText(std::size_t n) {
    // Counts decoded size, not input size: a reference of a few bytes can repeat a long string. A
    // 1000-byte string read once and referenced 99 times counts as 100000.
    textBytes_ += n;
    if (textBytes_ > limits_.maxTextBytes) return fail("decoded text exceeds the limit");
    return true;
  }

  bool readByte(std::uint8_t& b) {
    if (p_ == end_) return fail("truncated");
    b = *p_++;
    return true;
  }

  // Reads 1 to 4 bytes, highest bits first. In the first three, the top bit says that another byte
  // follows; the fourth gives all 8 bits. For example 82 2C is (2 << 7) | 0x2C = 300.
  bool readU29(std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b = 0;
      if (!readByte(b)) return false;
      if (i < 3) {
        out = (out << 7) | (b & 0x7F);
        if (!(b & 0x80)) return true;
      } else {
        out = (out << 8) | b;
      }
    }
    return true;
  }

  bool readUtf8(std::uint32_t len, std::string& out) {
    // Checked before the view is made, so no byte past the end is looked at.
    if (len > remaining()) return fail("length " + std::to_string(len) + " beyond the input");
    std::string_view s(reinterpret_cast<const char*>(p_), len);
    if (!validUtf8(s)) return fail("invalid UTF-8");
    if (!countText(len)) return false;
    out.assign(s);
    p_ += len;
    return true;
  }

  bool readString(std::string& out) {
    std::uint32_t u = 0;
    if (!readU29(u)) return false;
    // The low bit tells the two forms apart: 0 means a table index in the upper bits, 1 a length
    // followed by text. So 4 refers to string 2, and 7 starts a 3-byte string.
    if (!(u & 1)) {
      std::uint32_t idx = u >> 1;
      if (idx >= strings_.size()) return fail("string reference " + std::to_string(idx) + " out of range");
      if (!countText(strings_[idx].size())) return false;
      out = strings_[idx];
      return true;
    }
    if (!readUtf8(u >> 1, out)) return false;
    // Empty strings get no table entry. The encoder leaves them out too; adding them here would
    // shift the later indices.
    if (!out.empty()) strings_.push_back(out);
    return true;
  }

  // Resolves an object-table reference whose low flag bit said "reference".
  bool resolve(std::uint32_t u, Type want, Value& out) {
    std::uint32_t idx = u >> 1;
    if (idx >= objects_.size()) return fail("object reference " + std::to_string(idx) + " out of range");
    const Entry& e = objects_[idx];
    // An open entry is an enclosing container whose members are still being read, so pointing at
    // it would close a loop.
    if (e.open) return fail("object reference " + std::to_string(idx) + " forms a cycle");
    // The marker in front of the reference fixes the expected type: an array marker may not refer
    // to a date.
    if (e.value.type() != want)
      return fail("object reference " + std::to_string(idx) + " has the wrong type");
    out = e.value;
    return true;
  }

  bool readDouble(double& d) {
    if (remaining() < 8) return fail("truncated double");
    std::uint64_t bits = 0;
    // Eight bytes, highest first, whatever the byte order of the machine; the bits are then taken
    // over unchanged.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | *p_++;
    d = std::bit_cast<double>(bits);
    return true;
  }

  bool readValue(Value& out, std::size_t depth) {
    // Counts every value that comes through here, nested ones and references included, which
    // bounds the total work.
    if (++elements_ > limits_.maxElements) return fail("too many elements");
    std::uint8_t marker = 0;
    if (!readByte(marker)) return false;
    switch (marker) {
      case UNDEFINED:
        out = Undefined{};
        return true;
      case NULL_MARKER:
        out = Null{};
        return true;
      case FALSE_MARKER:
        out = false;
        return true;
      case TRUE_MARKER:
        out = true;
        return true;
      case INTEGER: {
        std::uint32_t u = 0;
        if (!readU29(u)) return false;
        // Bit 28 is the sign of a 29-bit two's complement number. 0x1FFFFFFF is 536870911, minus
        // 536870912 gives -1.
        std::int64_t v = (u & 0x10000000u) ? std::int64_t(u) - (std::int64_t{1} << 29) : std::int64_t(u);
        out = v;
        return true;
      }
      case DOUBLE: {
        double d = 0;
        if (!readDouble(d)) return false;
        out = d;
        return true;
      }
      case STRING: {
        std::string s;
        if (!readString(s)) return false;
        out = std::move(s);
        return true;
      }
      case XML_DOC:
      case XML: {
        std::uint32_t u = 0;
        if (!readU29(u)) return false;
        // Both XML markers share one type, so a reference under either is accepted and keeps the
        // `document` flag of the entry it points at.
        if (!(u & 1)) return resolve(u, Type::Xml, out);
        Xml x;
        x.document = marker == XML_DOC;
        if (!readUtf8(u >> 1, x.text)) return false;
        out = std::move(x);
        // Leaves hold no other objects, so adding them once read gives the same index as adding
        // them first.
        objects_.push_back({out, false});
        return true;
      }
      case DATE: {
        std::uint32_t u = 0;
        if (!readU29(u)) return false;
        if (!(u & 1)) return resolve(u, Type::Date, out);
        Date d;
        if (!readDouble(d.ms)) return false;
        out = d;
        objects_.push_back({out, false});
        return true;
      }
      case BYTE_ARRAY: {
        std::uint32_t u = 0;
        if (!readU29(u)) return false;
        if (!(u & 1)) return resolve(u, Type::ByteArray, out);
        std::uint32_t len = u >> 1;
        if (len > remaining()) return fail("byte array length " + std::to_string(len) + " beyond the input");
        if (!countText(len)) return false;
        auto bytes = std::make_shared<Bytes>(p_, p_ + len);
        p_ += len;
        out = bytes;
        objects_.push_back({out, false});
        return true;
      }
      case ARRAY:
        return readArray(out, depth);
      case OBJECT:
        return readObject(out, depth);
      case VECTOR_INT:
      case VECTOR_UINT:
      case VECTOR_DOUBLE:
      case VECTOR_OBJECT:
        return readVector(marker, out, depth);
      case DICTIONARY:
        return readDictionary(out, depth);
      default:
        return fail("unknown marker " + std::to_string(marker));
    }
  }

  bool readArray(Value& out, std::size_t depth) {
    std::uint32_t u = 0;
    if (!readU29(u)) return false;
    // References are resolved before the depth check, because they add no nesting.
    if (!(u & 1)) return resolve(u, Type::Array, out);
    if (depth >= limits_.maxDepth) return fail("nesting too deep");
    std::uint32_t dense = u >> 1;
    auto arr = std::make_shared<Array>();
    // The entry is added before the members are read, since the array's index comes before those
    // of objects inside it. It is kept as an index because nested reads may grow objects_ and move
    // its entries.
    std::size_t slot = objects_.size();
    objects_.push_back({Value(arr), true});
    for (;;) {
      std::string key;
      if (!readString(key)) return false;
      // Keyed members come first and end at an empty key; the dense elements follow.
      if (key.empty()) break;
      Value v;
      if (!readValue(v, depth + 1)) return false;
      arr->assoc.set(key, std::move(v));
    }
    // Every element takes at least one byte, so a count beyond the input is refused before reserving.
    if (dense > remaining()) return fail("array length " + std::to_string(dense) + " beyond the input");
    // The subtraction cannot wrap: elements_ stays within the limit as long as reading has not
    // failed.
    if (dense > limits_.maxElements - elements_) return fail("too many elements");
    arr->dense.reserve(dense);
    for (std::uint32_t i = 0; i < dense; ++i) {
      Value v;
      if (!readValue(v, depth + 1)) return false;
      arr->dense.push_back(std::move(v));
    }
    objects_[slot].open = false;
    out = arr;
    return true;
  }

  bool readU32(std::uint32_t& v) {
    if (remaining() < 4) return fail("truncated vector item");
    v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | *p_++;
    return true;
  }

  // Checks a count of items each taking at least `minBytes` against what is left.
  bool countFits(std::uint32_t count, std::size_t minBytes, const char* what) {
    // Dividing avoids the overflow that count * minBytes could cause. With 10 bytes left and 4 per
    // item, 2 items fit and a count of 3 is refused.
    if (count > remaining() / minBytes) return fail(std::string(what) + " length beyond the input");
    if (count > limits_.maxElements - elements_) return fail("too many elements");
    return true;
  }

  bool readVector(std::uint8_t marker, Value& out, std::size_t depth) {
    std::uint32_t u = 0;
    if (!readU29(u)) return false;
    if (!(u & 1)) return resolve(u, Type::Vector, out);
    if (depth >= limits_.maxDepth) return fail("nesting too deep");
    std::uint8_t fixed = 0;
    // This byte sits between the count and the items, so it must be read even though only zero or
    // non-zero matters.
    if (!readByte(fixed)) return false;
    auto vec = std::make_shared<Vector>();
    vec->fixed = fixed != 0;
    const std::uint32_t count = u >> 1;
    std::size_t slot = objects_.size();
    objects_.push_back({Value(vec), true});
    switch (marker) {
      case VECTOR_INT:
      case VECTOR_UINT: {
        vec->kind = marker == VECTOR_INT ? Vector::Kind::Int : Vector::Kind::Uint;
        if (!countFits(count, 4, "vector")) return false;
        vec->items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
          std::uint32_t w = 0;
          if (!readU32(w)) return false;
          // These items bypass readValue, so they are added to the element count by hand.
          elements_++;
          // The same four bytes mean different numbers: FF FF FF FF is -1 in an int vector and
          // 4294967295 in a uint vector.
          if (marker == VECTOR_INT)
            vec->items.emplace_back(static_cast<std::int32_t>(w));
          else
            vec->items.emplace_back(w);
        }
        break;
      }
      case VECTOR_DOUBLE: {
        vec->kind = Vector::Kind::Double;
        if (!countFits(count, 8, "vector")) return false;
        vec->items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
          double d = 0;
          if (!readDouble(d)) return false;
          elements_++;
          vec->items.emplace_back(d);
        }
        break;
      }
      default: {
        vec->kind = Vector::Kind::Object;
        if (!readString(vec->typeName) || !countText(vec->typeName.size())) return false;
        // An item here is a full value, which takes at least its marker byte.
        if (!countFits(count, 1, "vector")) return false;
        vec->items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
          Value v;
          if (!readValue(v, depth + 1)) return false;
          vec->items.push_back(std::move(v));
        }
        break;
      }
    }
    objects_[slot].open = false;
    out = vec;
    return true;
  }

  bool readDictionary(Value& out, std::size_t depth) {
    std::uint32_t u = 0;
    if (!readU29(u)) return false;
    if (!(u & 1)) return resolve(u, Type::Dictionary, out);
    if (depth >= limits_.maxDepth) return fail("nesting too deep");
    std::uint8_t weak = 0;
    if (!readByte(weak)) return false;
    const std::uint32_t count = u >> 1;
    // An entry is a key and a value, each with at least a marker, hence two bytes.
    if (!countFits(count, 2, "dictionary")) return false;
    auto dict = std::make_shared<Dictionary>();
    dict->weakKeys = weak != 0;
    std::size_t slot = objects_.size();
    objects_.push_back({Value(dict), true});
    dict->entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      Value k, v;
      // Keys are full values and may be containers themselves, so they nest one level deeper just
      // like the values.
      if (!readValue(k, depth + 1) || !readValue(v, depth + 1)) return false;
      dict->entries.emplace_back(std::move(k), std::move(v));
    }
    objects_[slot].open = false;
    out = dict;
    return true;
  }

  bool readObject(Value& out, std::size_t depth) {
    std::uint32_t u = 0;
    if (!readU29(u)) return false;
    if (!(u & 1)) return resolve(u, Type::Object, out);
    if (depth >= limits_.maxDepth) return fail("nesting too deep");
    std::size_t traitIndex;
    // The second bit tells whether the traits are inline or a reference. The value 5 is binary
    // 101: an inline object using trait 1.
    if (!(u & 2)) {
      traitIndex = u >> 2;
      if (traitIndex >= traits_.size())
        return fail("trait reference " + std::to_string(traitIndex) + " out of range");
    } else {
      Traits t;
      t.externalizable = (u & 4) != 0;
      t.dynamic = (u & 8) != 0;
      // Above the four flag bits lies the number of sealed names. The value 43 is 32 + 8 + 2 + 1:
      // two names, dynamic, inline traits, inline object.
      std::uint32_t count = u >> 4;
      if (!readString(t.className)) return false;
      // Each name takes at least one byte, so this bounds the reservation below.
      if (count > remaining())
        return fail("sealed member count " + std::to_string(count) + " beyond the input");
      if (count > limits_.maxElements - elements_) return fail("too many elements");
      t.sealed.reserve(count);
      for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        if (!readString(name)) return false;
        t.sealed.push_back(std::move(name));
      }
      traitIndex = traits_.size();
      // Stored before the members are read, so that nested objects of the same class can already
      // refer to it.
      traits_.push_back(std::move(t));
    }
    const Traits& t = traits_[traitIndex];
    // Such a class writes its body in a layout of its own, so neither its content nor its end can
    // be found from here.
    if (t.externalizable) return fail("externalizable class '" + t.className + "' cannot be read");

    // Counted for each object, as is every sealed name below: a trait reference is tiny, yet each
    // object gets its own copies.
    if (!countText(t.className.size())) return false;
    auto obj = std::make_shared<Object>(t.className);
    obj->dynamic = t.dynamic;
    std::size_t slot = objects_.size();
    objects_.push_back({Value(obj), true});
    // Copy what is needed: reading members may append to traits_ and move this entry.
    const std::vector<std::string> sealed = t.sealed;
    const bool dynamic = t.dynamic;
    for (const std::string& name : sealed) {
      if (!countText(name.size())) return false;
      Value v;
      if (!readValue(v, depth + 1)) return false;
      obj->addSealed(name, std::move(v));
    }
    if (dynamic) {
      for (;;) {
        std::string key;
        if (!readString(key)) return false;
        // An empty name ends the dynamic members, so it can never be a key in this part.
        if (key.empty()) break;
        Value v;
        if (!readValue(v, depth + 1)) return false;
        obj->set(key, std::move(v));
      }
    }
    objects_[slot].open = false;
    out = obj;
    return true;
  }

  const std::uint8_t* begin_;
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  DecodeLimits limits_;
  std::vector<std::string> strings_;
  std::vector<Traits> traits_;
  // Arrays, objects, vectors, dictionaries, byte arrays, dates and XML share this one numbering.
  std::vector<Entry> objects_;
  std::size_t elements_ = 0;
  std::size_t textBytes_ = 0;
  std::string error_;
};

// ---------------------------------------------------------------- encoding

class Encoder {
 public:
  explicit Encoder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

  EncodeResult run(const Value& v) {
    EncodeResult r;
    if (!writeValue(v, 0)) {
      // The bytes written before the failure are not handed out, so writers may fail halfway
      // without undoing anything.
      r.error = error_;
      return r;
    }
    r.bytes = std::move(out_);
    return r;
  }

 private:
  bool fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return false;
  }

  void put(std::uint8_t b) { out_.push_back(b); }

  // The counterpart of readU29, in the shortest form; callers must keep v within U29_MAX. 300
  // becomes 82 2C.
  void writeU29(std::uint32_t v) {
    if (v < 0x80) {
      put(std::uint8_t(v));
    } else if (v < 0x4000) {
      put(std::uint8_t(((v >> 7) & 0x7F) | 0x80));
      put(std::uint8_t(v & 0x7F));
    } else if (v < 0x200000) {
      put(std::uint8_t(((v >> 14) & 0x7F) | 0x80));
      put(std::uint8_t(((v >> 7) & 0x7F) | 0x80));
      put(std::uint8_t(v & 0x7F));
    } else {
      // The shifts are 22, 15 and 8 here, not multiples of 7, because the last byte carries 8
      // bits.
      put(std::uint8_t(((v >> 22) & 0x7F) | 0x80));
      put(std::uint8_t(((v >> 15) & 0x7F) | 0x80));
      put(std::uint8_t(((v >> 8) & 0x7F) | 0x80));
      put(std::uint8_t(v & 0xFF));
    }
  }

  bool writeLength(std::size_t n, const char* what) {
    if (n > LENGTH_MAX) return fail(std::string(what) + " too long for the format");
    // Length with the low "inline" bit set: 3 is written as 7.
    writeU29((std::uint32_t(n) << 1) | 1);
    return true;
  }

  void writeDouble(double d) {
    auto bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) put(std::uint8_t(bits >> shift));
  }

  bool writeUtf8Body(std::string_view s) {
    if (!validUtf8(s)) return fail("invalid UTF-8 in a string");
    out_.insert(out_.end(), s.begin(), s.end());
    return true;
  }

  bool writeString(std::string_view s) {
    if (s.empty()) {
      // Length 0 with the inline bit. The same byte ends lists of keyed members, and it takes no
      // place in the string table.
      put(0x01);
      return true;
    }
    auto it = strings_.find(s);
    if (it != strings_.end()) {
      writeU29(it->second << 1);
      return true;
    }
    if (!writeLength(s.size(), "string")) return false;
    if (!writeUtf8Body(s)) return false;
    // The table size before the insertion is the new index. Once indices no longer fit, strings
    // are simply written in full each time.
    if (strings_.size() <= LENGTH_MAX) strings_.emplace(s, std::uint32_t(strings_.size()));
    return true;
  }

  // Writes a back-reference and returns true when `p` was written before.
  bool writeRef(const void* p, bool& referenced) {
    // The return value says whether encoding can go on, and `referenced` whether a back-reference
    // was written. On a first visit the result is true with `referenced` false, and the caller
    // writes the body.
    referenced = false;
    auto it = objects_.find(p);
    if (it == objects_.end()) return true;
    // An object already written is fine to share, but one still open is an ancestor of the current
    // value.
    if (open_.count(p)) return fail("the value graph holds a cycle");
    writeU29(it->second << 1);
    referenced = true;
    return true;
  }

  bool addObject(const void* p) {
    if (objectCount_ > LENGTH_MAX) return fail("too many objects for the format");
    // A null address takes up an index without being findable. Dates and XML use this: they are
    // written in full each time, yet the reader still numbers them.
    if (p) objects_.emplace(p, objectCount_);
    ++objectCount_;
    return true;
  }

  bool writeValue(const Value& v, std::size_t depth) {
    switch (v.type()) {
      case Type::Undefined:
        put(UNDEFINED);
        return true;
      case Type::Null:
        put(NULL_MARKER);
        return true;
      case Type::Bool:
        put(*v.boolValue() ? TRUE_MARKER : FALSE_MARKER);
        return true;
      case Type::Integer: {
        std::int64_t i = *v.intValue();
        // Integers outside the 29-bit range are written as doubles and read back as such; beyond
        // 2^53 in magnitude they may be rounded.
        if (i < INT29_MIN || i > INT29_MAX) {
          put(DOUBLE);
          writeDouble(static_cast<double>(i));
        } else {
          put(INTEGER);
          // Masking keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF,
          // which the reader turns back into -1.
          writeU29(std::uint32_t(i) & U29_MAX);
        }
        return true;
      }
      case Type::Double:
        put(DOUBLE);
        writeDouble(*v.numberValue());
        return true;
      case Type::String:
        put(STRING);
        return writeString(*v.stringValue());
      case Type::Xml: {
        const Xml* x = v.xmlValue();
        put(x->document ? XML_DOC : XML);
        if (!addObject(nullptr) || !writeLength(x->text.size(), "XML text")) return false;
        return writeUtf8Body(x->text);
      }
      case Type::Date:
        put(DATE);
        if (!addObject(nullptr)) return false;
        // The inline bit alone; a date has no length to put above it.
        put(0x01);
        writeDouble(v.dateValue()->ms);
        return true;
      case Type::ByteArray: {
        ByteArrayPtr b = v.byteArray();
        put(BYTE_ARRAY);
        bool referenced;
        if (!writeRef(b.get(), referenced)) return false;
        if (referenced) return true;
        if (!addObject(b.get()) || !writeLength(b->size(), "byte array")) return false;
        out_.insert(out_.end(), b->begin(), b->end());
        return true;
      }
      case Type::Array:
        return writeArray(v.array(), depth);
      case Type::Object:
        return writeObject(v.object(), depth);
      case Type::Vector:
        return writeVector(v.vector(), depth);
      case Type::Dictionary:
        return writeDictionary(v.dictionary(), depth);
    }
    return fail("unknown value type");
  }

  void writeU32(std::uint32_t w) {
    for (int shift = 24; shift >= 0; shift -= 8) put(std::uint8_t(w >> shift));
  }

  bool writeVector(const VectorPtr& vec, std::size_t depth) {
    // Indexed by the numeric value of the kind, so the order must stay Int, Uint, Double, Object
    // as in Vector::Kind.
    static constexpr std::uint8_t MARKERS[] = {VECTOR_INT, VECTOR_UINT, VECTOR_DOUBLE, VECTOR_OBJECT};
    // The marker goes out before the reference check because a back-reference needs it in front as
    // well.
    put(MARKERS[static_cast<int>(vec->kind)]);
    bool referenced;
    if (!writeRef(vec.get(), referenced)) return false;
    if (referenced) return true;
    if (depth >= maxDepth_) return fail("nesting too deep");
    if (!addObject(vec.get()) || !writeLength(vec->items.size(), "vector")) return false;
    put(vec->fixed ? 1 : 0);
    switch (vec->kind) {
      case Vector::Kind::Int:
      case Vector::Kind::Uint: {
        const bool isInt = vec->kind == Vector::Kind::Int;
        for (const Value& item : vec->items) {
          auto i = item.intValue();
          const std::int64_t lo = isInt ? INT32_MIN : 0, hi = isInt ? INT32_MAX : UINT32_MAX;
          // Items are checked one by one: -1 is refused in a uint vector, and so is an item that
          // is not an integer.
          if (!i || *i < lo || *i > hi) return fail("a vector item does not fit its kind");
          writeU32(static_cast<std::uint32_t>(*i));
        }
        return true;
      }
      case Vector::Kind::Double:
        for (const Value& item : vec->items) {
          // Integers are not converted: an integer item in a double vector is an error.
          if (!item.isDouble()) return fail("a vector item does not fit its kind");
          writeDouble(*item.numberValue());
        }
        return true;
      case Vector::Kind::Object:
        if (!writeString(vec->typeName)) return false;
        // Only vectors of full values are marked open, since plain numbers cannot lead back to the
        // vector. On failure the mark stays, which does not matter as the whole encoding is
        // dropped.
        open_.insert(vec.get());
        for (const Value& item : vec->items)
          if (!writeValue(item, depth + 1)) return false;
        open_.erase(vec.get());
        return true;
    }
    return fail("unknown vector kind");
  }

  bool writeDictionary(const DictionaryPtr& dict, std::size_t depth) {
    put(DICTIONARY);
    bool referenced;
    if (!writeRef(dict.get(), referenced)) return false;
    if (referenced) return true;
    if (depth >= maxDepth_) return fail("nesting too deep");
    if (!addObject(dict.get()) || !writeLength(dict->entries.size(), "dictionary")) return false;
    put(dict->weakKeys ? 1 : 0);
    open_.insert(dict.get());
    for (const auto& entry : dict->entries)
      if (!writeValue(entry.first, depth + 1) || !writeValue(entry.second, depth + 1)) return false;
    open_.erase(dict.get());
    return true;
  }

  bool writeArray(const ArrayPtr& a, std::size_t depth) {
    put(ARRAY);
    bool referenced;
    if (!writeRef(a.get(), referenced)) return false;
    if (referenced) return true;
    if (depth >= maxDepth_) return fail("nesting too deep");
    if (!addObject(a.get()) || !writeLength(a->dense.size(), "array")) return false;
    open_.insert(a.get());
    for (const auto& [key, val] : a->assoc.entries()) {
      // An empty key would be read as the end of the keyed part and shift everything after it.
      if (key.empty()) return fail("an array key is empty");
      if (!writeString(key) || !writeValue(val, depth + 1)) return false;
    }
    // Written even when there are no keyed members, because the reader looks for it before the
    // dense elements.
    put(0x01);
    for (const Value& val : a->dense)
      if (!writeValue(val, depth + 1)) return false;
    open_.erase(a.get());
    return true;
  }

  bool writeObject(const ObjectPtr& o, std::size_t depth) {
    put(OBJECT);
    bool referenced;
    if (!writeRef(o.get(), referenced)) return false;
    if (referenced) return true;
    if (depth >= maxDepth_) return fail("nesting too deep");
    if (!addObject(o.get())) return false;

    const auto& entries = o->members().entries();
    const std::size_t sealed = o->sealedCount();
    // Members beyond the sealed ones can only be written in the dynamic part, so having any makes
    // the object dynamic whatever its flag says.
    const bool dynamic = o->dynamic || entries.size() > sealed;
    TraitKey traitKey{o->className, dynamic, {}};
    traitKey.sealed.reserve(sealed);
    // The first sealedCount entries are the sealed members; their order is part of the key because
    // the values are sent without names.
    for (std::size_t i = 0; i < sealed; ++i) traitKey.sealed.push_back(entries[i].first);
    auto it = traits_.find(traitKey);
    if (it != traits_.end()) {
      // Bit 0 set for an inline object and bit 1 clear for a trait reference: trait 1 gives 5.
      writeU29((it->second << 2) | 1);
    } else {
      if (sealed > (U29_MAX >> 4)) return fail("too many sealed members for the format");
      // The final 3 marks both object and traits as inline. Two sealed names on a dynamic object
      // give 32 + 8 + 3 = 43.
      writeU29((std::uint32_t(sealed) << 4) | (dynamic ? 8u : 0u) | 3u);
      if (!writeString(o->className)) return false;
      for (std::size_t i = 0; i < sealed; ++i)
        if (!writeString(entries[i].first)) return false;
      // A reference has two flag bits below the index, so the table stops growing when indices
      // would not fit.
      if (traits_.size() <= (U29_MAX >> 2))
        traits_.emplace(std::move(traitKey), std::uint32_t(traits_.size()));
    }

    open_.insert(o.get());
    for (std::size_t i = 0; i < sealed; ++i)
      if (!writeValue(entries[i].second, depth + 1)) return false;
    if (dynamic) {
      for (std::size_t i = sealed; i < entries.size(); ++i) {
        if (entries[i].first.empty()) return fail("an object key is empty");
        if (!writeString(entries[i].first) || !writeValue(entries[i].second, depth + 1)) return false;
      }
      put(0x01);
    }
    open_.erase(o.get());
    return true;
  }

  std::size_t maxDepth_;
  std::vector<std::uint8_t> out_;
  // The keys are views, not copies, so the text they point at must stay in place while the encoder
  // runs.
  std::unordered_map<std::string_view, std::uint32_t> strings_;
  // Keyed by the names themselves: any joined form would let names holding its separator (NUL is
  // a valid name byte) make two different traits one.
  struct TraitKey {
    std::string className;
    bool dynamic = false;
    std::vector<std::string> sealed;
    auto operator<=>(const TraitKey&) const = default;
  };
  std::map<TraitKey, std::uint32_t> traits_;
  // Keyed by address: one shared container becomes a back-reference, while two equal but separate
  // ones are both written.
  std::unordered_map<const void*, std::uint32_t> objects_;
  std::unordered_set<const void*> open_;
  // Kept apart from objects_.size(), because dates and XML use up indices without an entry there.
  std::uint32_t objectCount_ = 0;
  std::string error_;
};

}  // namespace

// Decodes each sequence to its code point and checks that. E2 82 AC gives 2, then 130, then 8364,
// which is U+20AC. Empty text is valid, and so is a NUL byte.
bool validUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    unsigned c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    // The number of continuation bytes after the lead byte.
    int n;
    unsigned cp;
    if ((c & 0xE0) == 0xC0) {
      n = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The sequence needs n + 1 bytes; a lone E2 at the end leaves 1, which is not more than 2, so
    // it is refused before p[1] is read.
    if (end - p <= n) return false;
    for (int i = 1; i <= n; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    static constexpr unsigned MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
    // Refuses forms longer than needed (C0 80 decodes to 0, below 0x80), values above the Unicode
    // range and surrogates.
    if (cp < MIN_FOR_LENGTH[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    p += n + 1;
  }
  return true;
}

DecodeResult decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits) {
  return Decoder(bytes, limits).run();
}

EncodeResult encode(const Value& value, std::size_t maxDepth) {
  return Encoder(maxDepth).run(value);
}

}  // namespace platform::amf
