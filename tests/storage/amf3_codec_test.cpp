/*
 * Checks the AMF3 encoder and decoder against byte sequences written out by hand and against
 * values built in code. The marker tests decode fixed bytes and expect the encoder to give the
 * same bytes back, which pins its choice of references and integer lengths. The round-trip tests
 * start from a value instead and compare what returns, including key order and shared lists. The
 * remaining tests feed in cycles, broken input, small limits and random bytes, where a refusal has
 * to come with an error and without a partial result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

#include "platform/storage/amf3.h"
#include "test_util.h"

namespace {
using namespace platform::amf;
using testutil::B;
using testutil::T;
using testutil::U29;
using testutil::operator+;
using Bytes8 = std::vector<std::uint8_t>;

// A failure is reported without stopping the test, because a function that returns a value cannot
// use ASSERT. The caller then goes on with whatever value the result holds.
Value decodeOk(const Bytes8& bytes) {
  DecodeResult r = decode(bytes);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.value;
}

// Encodes and decodes with fresh tables each time, so sharing survives only if the bytes
// themselves express it.
Value roundTrip(const Value& v) {
  EncodeResult e = encode(v);
  EXPECT_TRUE(e.ok()) << e.error;
  DecodeResult d = decode(e.bytes);
  EXPECT_TRUE(d.ok()) << d.error;
  return d.value;
}

// Writes the highest byte first, as AMF3 does: 1.5 becomes 3F F8 followed by six zero bytes.
Bytes8 doubleBytes(double d) {
  auto bits = std::bit_cast<std::uint64_t>(d);
  Bytes8 out;
  for (int s = 56; s >= 0; s -= 8) out.push_back(std::uint8_t(bits >> s));
  return out;
}

TEST(AmfMarkers, ScalarsDecodeAndEncodeToTheSameBytes) {
  struct Case {
    const char* what;
    Bytes8 bytes;
    Value value;
  };
  // Integers take seven bits per byte with the high bit meaning more follows, so 128 is 81 00. A
  // fourth byte gives all eight bits: 80 C0 80 00 is 0x40 << 15 = 2097152. String lengths are
  // shifted left with the low bit set, so three characters give 07.
  const std::vector<Case> cases = {
      {"undefined", B({0x00}), Undefined{}},
      {"null", B({0x01}), Null{}},
      {"false", B({0x02}), false},
      {"true", B({0x03}), true},
      {"int 0", B({0x04, 0x00}), 0},
      {"int 127", B({0x04, 0x7F}), 127},
      {"int 128", B({0x04, 0x81, 0x00}), 128},
      {"int 16384", B({0x04, 0x81, 0x80, 0x00}), 16384},
      {"int 2097152", B({0x04, 0x80, 0xC0, 0x80, 0x00}), 2097152},
      {"int -1", B({0x04, 0xFF, 0xFF, 0xFF, 0xFF}), -1},
      {"int max", B({0x04, 0xBF, 0xFF, 0xFF, 0xFF}), INT29_MAX},
      {"int min", B({0x04, 0xC0, 0x80, 0x80, 0x00}), INT29_MIN},
      {"double 1.5", B({0x05}) + doubleBytes(1.5), 1.5},
      {"double -0", B({0x05}) + doubleBytes(-0.0), -0.0},
      {"string", B({0x06, 0x07}) + T("abc"), "abc"},
      {"empty string", B({0x06, 0x01}), ""},
      {"date", B({0x08, 0x01}) + doubleBytes(1735300000123.0), Date{1735300000123.0}},
      {"xml", B({0x0B, 0x09}) + T("<a/>"), Xml{"<a/>", false}},
      {"xml document", B({0x07, 0x09}) + T("<a/>"), Xml{"<a/>", true}},
      {"byte array", B({0x0C, 0x07, 0x00, 0xFF, 0x10}), std::make_shared<Bytes>(Bytes{0x00, 0xFF, 0x10})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeOk(c.bytes), c.value);
    EncodeResult e = encode(c.value);
    ASSERT_TRUE(e.ok()) << e.error;
    // Comparing bytes also fixes the sign of -0.0 and the shortest integer form.
    EXPECT_EQ(e.bytes, c.bytes);
  }
}

TEST(AmfMarkers, ArrayWithDenseAndAssociativeParts) {
  // [7] plus k = "v"
  Value v = decodeOk(B({0x09, 0x03, 0x03}) + T("k") + B({0x06, 0x03}) + T("v") + B({0x01, 0x04, 0x07}));
  // The named part comes first on the wire and ends with an empty key, 01; the single dense item,
  // 04 07, follows it.
  ArrayPtr a = v.array();
  ASSERT_TRUE(a);
  ASSERT_EQ(a->size(), 1u);
  EXPECT_EQ(a->at(0), Value(7));
  EXPECT_EQ(*a->assoc.find("k"), Value("v"));
  // Reading past the dense items gives undefined instead of failing.
  EXPECT_TRUE(a->at(5).isUndefined());
  EXPECT_EQ(roundTrip(v), v);
}

TEST(AmfMarkers, TypedObjectsWithSealedAndDynamicMembers) {
  // class "Pt", sealed x y, dynamic; x = 1, y = 2, extra z = true
  Bytes8 bytes = B({0x0A, 0x2B, 0x05}) + T("Pt") + B({0x03}) + T("x") + B({0x03}) + T("y") +
                 B({0x04, 0x01, 0x04, 0x02, 0x03}) + T("z") + B({0x03, 0x01});
  Value v = decodeOk(bytes);
  // The header 2B is 2 << 4 for two sealed members, plus 8 for dynamic, plus 3 for an inline
  // object with inline traits. In 13 below, there is one sealed member and the dynamic bit is
  // clear.
  ObjectPtr o = v.object();
  ASSERT_TRUE(o);
  EXPECT_EQ(o->className, "Pt");
  EXPECT_EQ(o->sealedCount(), 2u);
  EXPECT_TRUE(o->dynamic);
  // Sealed names come first, then the dynamic ones.
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(o->get("z"), Value(true));
  // The same bytes come back only if the object remembers which members were sealed.
  EXPECT_EQ(encode(v).bytes, bytes);

  // Sealed only, not dynamic: no dynamic terminator on the wire.
  Bytes8 sealedOnly = B({0x0A, 0x13, 0x05}) + T("Pt") + B({0x03}) + T("x") + B({0x04, 0x05});
  Value s = decodeOk(sealedOnly);
  EXPECT_FALSE(s.object()->dynamic);
  EXPECT_EQ(encode(s).bytes, sealedOnly);
}

TEST(AmfMarkers, StringObjectAndTraitReferences) {
  // ["abc", "abc"]: the second is string reference 0.
  Value strings = decodeOk(B({0x09, 0x05, 0x01, 0x06, 0x07}) + T("abc") + B({0x06, 0x00}));
  // A clear low bit marks a reference, and the rest is the index: 00 is string 0.
  EXPECT_EQ(strings.array()->at(1), Value("abc"));

  // [o, o]: the array is object 0, o is object 1, then a reference to 1.
  Value objs = decodeOk(B({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}));
  // Compares pointers, so two equal copies would not pass.
  EXPECT_EQ(objs.array()->at(0).object(), objs.array()->at(1).object());

  // Two "Pt" objects, the second through trait reference 0.
  Value traits = decodeOk(B({0x09, 0x05, 0x01, 0x0A, 0x13, 0x05}) + T("Pt") + B({0x03}) + T("x") +
                          B({0x04, 0x01, 0x0A, 0x01, 0x04, 0x02}));
  // Here 01 has its low bit set for an inline object and the next bit clear for known traits, with
  // index 0. Only the member values follow.
  ObjectPtr second = traits.array()->at(1).object();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->className, "Pt");
  EXPECT_EQ(second->get("x"), Value(2));

  // Dates and byte arrays share the object table: [d, d, b, b].
  Value mixed = decodeOk(B({0x09, 0x09, 0x01, 0x08, 0x01}) + doubleBytes(5.0) +
                         B({0x08, 0x02, 0x0C, 0x03, 0x2A, 0x0C, 0x04}));
  // The array is object 0, the date 1 and the bytes 2, so the references read 02 for the date and
  // 04 for the bytes.
  ArrayPtr m = mixed.array();
  EXPECT_EQ(m->at(1), Value(Date{5.0}));
  EXPECT_EQ(m->at(2).byteArray(), m->at(3).byteArray());

  // Our writer makes the same choices.
  EXPECT_EQ(encode(objs).bytes, B({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}));
  EXPECT_EQ(encode(strings).bytes, B({0x09, 0x05, 0x01, 0x06, 0x07}) + T("abc") + B({0x06, 0x00}));
}

TEST(AmfRoundTrip, RecordWithForeignKeysSharedListsAndEveryKind) {
  // Stored under two keys below, to see that it comes back as one list and not as two equal ones.
  auto shared = Array::make({1, 3, 7});
  auto rec = Object::make();
  rec->set("tcoin", 125);
  rec->set("first", shared);
  rec->set("again", shared);
  auto foreign = Object::make();
  foreign->set("nested", Object::make());
  // The repeated "a" can be written as a string reference, and null must not merge with undefined.
  foreign->set("list", Array::make({"a", "b", "a", Null{}, Undefined{}}));
  rec->set("someOtherVersionsKey", foreign);
  auto typed = std::make_shared<Object>("com.example.Thing");
  typed->set("w", 2.25);
  rec->set("typed", typed);
  rec->set("when", Date{1767225600123.0});
  rec->set("blob", std::make_shared<Bytes>(Bytes{1, 2, 3}));
  rec->set("doc", Xml{"<r a=\"1\"/>", true});
  rec->set("ar", "مرحبا");
  rec->set("ja", "こんにちは");
  rec->set("emoji", "\xF0\x9F\x97\x9D");  // outside the basic plane
  // An array with both dense items and a named one, where the first item is an empty string.
  auto mixed = Array::make({"", 0, 1});
  mixed->assoc.set("name", "x");
  rec->set("_LevelBonusClaimed", mixed);

  Value back = roundTrip(rec);
  EXPECT_EQ(back, Value(rec));
  // Key order is checked separately from the value.
  EXPECT_EQ(back.object()->keys(), rec->keys());
  EXPECT_EQ(back.object()->get("first").array(), back.object()->get("again").array());
}

// Names may hold NUL bytes. Two typed objects whose names would read alike once joined (one sealed
// "a\0b" against sealed "a" and "b"; class "C\0" against class "C" with a sealed "") are two traits:
// read back, each value is under its own name.
TEST(AmfRoundTrip, TraitsWhoseNamesHoldNulStayApart) {
  using namespace std::string_literals;
  // Builds an object with sealed members only, so its names are part of its traits and not written
  // as dynamic keys.
  auto typed = [](std::string cls, std::vector<std::pair<std::string, int>> sealed) {
    auto o = std::make_shared<Object>(std::move(cls));
    o->dynamic = false;
    for (auto& [name, v] : sealed) o->addSealed(name, v);
    return o;
  };
  struct Case {
    const char* what;
    ObjectPtr first, second;
  };
  // The s suffix keeps the bytes after the NUL, where a plain literal would end. Both objects go
  // into one record, because traits can be confused only within one encoding.
  for (const Case& c :
       {Case{"a member name holding NUL", typed("C", {{"a\0b"s, 1}}), typed("C", {{"a", 2}, {"b", 3}})},
        Case{"a class name holding NUL", typed("C\0"s, {}), typed("C", {{"", 4}})}}) {
    SCOPED_TRACE(c.what);
    auto rec = Object::make();
    rec->set("one", c.first);
    rec->set("two", c.second);
    Value back = roundTrip(rec);
    EXPECT_EQ(back, Value(rec));
    ASSERT_TRUE(back.object());
    for (const char* key : {"one", "two"}) {
      ObjectPtr was = rec->get(key).object(), now = back.object()->get(key).object();
      ASSERT_TRUE(now) << key;
      EXPECT_EQ(now->className, was->className) << key;
      EXPECT_EQ(now->keys(), was->keys()) << key;
      for (const std::string& name : was->keys()) EXPECT_EQ(now->get(name), was->get(name)) << key;
    }
  }
}

TEST(AmfRoundTrip, IntegersAroundThe29BitLimitsAndSpecialDoubles) {
  struct Case {
    std::int64_t n;
    bool staysInteger;
  };
  // The 29-bit range runs from -268435456 to 268435455. One step outside it, the number travels as
  // a double and comes back as one, still exact for these values, 2^53 included.
  for (Case c :
       {Case{INT29_MAX, true}, Case{INT29_MAX + 1, false}, Case{INT29_MIN, true}, Case{INT29_MIN - 1, false},
        Case{0, true}, Case{-1, true}, Case{1767225600123, false}, Case{(std::int64_t{1} << 53), false}}) {
    SCOPED_TRACE(c.n);
    Value back = roundTrip(Value(c.n));
    EXPECT_EQ(back.isInt(), c.staysInteger);
    EXPECT_EQ(back.numberValue(), static_cast<double>(c.n));
  }
  for (double d : {0.5, -0.0, 1e300, -1e-310, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), 5.0}) {
    SCOPED_TRACE(d);
    Value back = roundTrip(d);
    ASSERT_TRUE(back.isDouble());  // 5.0 is not silently turned into an integer
    // For the NaN entry this holds only because Value's comparison counts NaN as equal to NaN,
    // unlike the comparison of plain doubles.
    EXPECT_EQ(back, Value(d));
  }
}

TEST(AmfEncode, RefusesWhatCannotBeWrittenOrReadBack) {
  auto cyclic = Object::make();
  cyclic->set("self", cyclic);
  auto emptyKey = Object::make();
  // An empty name ends the dynamic members on the wire, so a member with that name could not be
  // read back.
  emptyKey->set("", 1);
  Value deep = Value(Array::make());
  // Each turn wraps the value in one more array, giving 71 levels, which the encoder must refuse.
  for (int i = 0; i < 70; ++i) deep = Array::make({deep});

  struct Case {
    const char* what;
    Value value;
  };
  // In the bad text, C3 announces a second byte that continues the character, and 28 is not one.
  for (const Case& c : {Case{"cycle", cyclic}, Case{"invalid UTF-8", std::string("\xC3\x28")},
                        Case{"empty dynamic key", emptyKey}, Case{"too deep", deep}}) {
    SCOPED_TRACE(c.what);
    EncodeResult e = encode(c.value);
    EXPECT_FALSE(e.ok());
    // A refused value leaves no half-written bytes behind.
    EXPECT_TRUE(e.bytes.empty());
  }
  cyclic->erase("self");  // let the test's own cycle go
}

// Values the game never reads still travel: a record written back holds them byte for byte.
TEST(AmfMarkers, VectorsAndDictionariesDecodeAndEncodeToTheSameBytes) {
  struct Case {
    const char* what;
    Bytes8 bytes;
  };
  // After the count and the fixed flag, vector items have no markers: FF FF FF FE is -2 in the int
  // vector. The dictionary holds 1 -> "x" and "x" -> true, its second key being a reference to the
  // string just read.
  const std::vector<Case> cases = {
      {"int vector", B({0x0D, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x07})},
      {"fixed uint vector", B({0x0E, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"double vector", B({0x0F, 0x03, 0x00}) + doubleBytes(2.5)},
      {"object vector", B({0x10, 0x05, 0x00, 0x07}) + T("Gem") + B({0x04, 0x05, 0x06, 0x03}) + T("a")},
      {"dictionary", B({0x11, 0x05, 0x00, 0x04, 0x01, 0x06, 0x03}) + T("x") + B({0x06, 0x00, 0x03})},
      {"a reference to an earlier vector",
       B({0x09, 0x05, 0x01, 0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x09, 0x0D, 0x02})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Value v = decodeOk(c.bytes);
    EncodeResult e = encode(v);
    ASSERT_TRUE(e.ok()) << e.error;
    EXPECT_EQ(e.bytes, c.bytes);
  }
  // Rows are picked by position here and for the dictionary below, so a new row belongs at the end
  // of the table.
  Value vec = decodeOk(cases[0].bytes);
  ASSERT_TRUE(vec.isVector());
  EXPECT_EQ(vec.vector()->kind, Vector::Kind::Int);
  EXPECT_EQ(vec.vector()->items, (std::vector<Value>{-2, 7}));
  Value dict = decodeOk(cases[4].bytes);
  ASSERT_TRUE(dict.isDictionary());
  ASSERT_EQ(dict.dictionary()->entries.size(), 2u);
  EXPECT_EQ(dict.dictionary()->entries[1].first, Value("x"));

  auto wrongKind = std::make_shared<Vector>();
  wrongKind->kind = Vector::Kind::Uint;
  // A negative item does not fit an unsigned vector, so encoding has to fail instead of wrapping
  // it.
  wrongKind->items = {-1};
  EXPECT_FALSE(encode(Value(wrongKind)).ok());
}

TEST(AmfDecode, HostileAndBrokenInputsFailWithAMessage) {
  Bytes8 deep;
  // Each three-byte step opens an array with one item and no named part, so the final null would
  // lie 200 arrays deep.
  for (int i = 0; i < 200; ++i) deep = deep + B({0x09, 0x03, 0x01});
  deep.push_back(0x01);

  struct Case {
    const char* what;
    Bytes8 bytes;
  };
  // The huge lengths announce up to 2^28 - 1 = 268435455 units with only a few bytes behind them.
  // In the wrong-kind row, an object marker refers to entry 1, which is an array. The self-holding
  // rows refer to a container that is still being read.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"truncated integer", B({0x04, 0x81})},
      {"truncated double", B({0x05, 0x3F, 0xF0})},
      {"huge string length", B({0x06}) + U29(((1u << 28) - 1) << 1 | 1) + T("abc")},
      {"huge array length", B({0x09}) + U29(((1u << 28) - 1) << 1 | 1) + B({0x01})},
      {"huge byte array", B({0x0C}) + U29(((1u << 28) - 1) << 1 | 1) + B({0x00})},
      {"huge sealed count", B({0x0A}) + U29(((1u << 25) - 1) << 4 | 3) + B({0x01})},
      {"huge xml", B({0x0B}) + U29(0x1FFFFFFF) + B({0x00})},
      {"nesting too deep", deep},
      {"string reference past the table", B({0x06, 0x02})},
      {"object reference past the table", B({0x09, 0x05, 0x01, 0x09, 0x04, 0x01})},
      {"trait reference past the table", B({0x0A, 0x05})},
      {"array holding itself", B({0x09, 0x03, 0x01, 0x09, 0x00})},
      {"object holding itself", B({0x0A, 0x0B, 0x01, 0x03}) + T("a") + B({0x0A, 0x00, 0x01})},
      {"reference of the wrong kind", B({0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x0A, 0x02})},
      {"unknown marker", B({0x12})},
      {"huge int vector", B({0x0D}) + U29(((1u << 28) - 1) << 1 | 1) + B({0x00, 0, 0, 0, 1})},
      {"truncated double vector", B({0x0F, 0x03, 0x00, 0x3F, 0xF0})},
      {"object vector without its type name", B({0x10, 0x03, 0x00})},
      {"vector holding itself", B({0x10, 0x03, 0x00, 0x01, 0x10, 0x00})},
      {"huge dictionary", B({0x11}) + U29(((1u << 28) - 1) << 1 | 1) + B({0x00, 0x01, 0x01})},
      {"dictionary missing a value", B({0x11, 0x03, 0x00, 0x04, 0x01})},
      {"externalizable class", B({0x0A, 0x07, 0x05}) + T("Ex")},
      {"invalid UTF-8", B({0x06, 0x05, 0xC3, 0x28})},
      {"overlong UTF-8", B({0x06, 0x05, 0xC0, 0xAF})},
      {"surrogate in UTF-8", B({0x06, 0x07, 0xED, 0xA0, 0x80})},
      {"trailing bytes", B({0x01, 0x01})},
      {"unterminated dynamic members", B({0x0A, 0x0B, 0x01, 0x03}) + T("a") + B({0x04, 0x01})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecodeResult r = decode(c.bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.empty());
    // A failed decode gives undefined, never the part read so far.
    EXPECT_TRUE(r.value.isUndefined());
  }
}

TEST(AmfDecode, EveryPrefixOfARecordFails) {
  auto rec = Object::make();
  rec->set("inven1", Array::make({true, true, 5, "i5"}));
  rec->set("labelname", "zoom23");
  rec->set("GsaveTime", 1767225600123.0);
  rec->set("typed", std::make_shared<Object>("T"));
  auto bytes = encode(rec).bytes;
  // Starts with empty input and stops one byte short of the whole. The record ends with the
  // terminator of its dynamic members, so even the longest prefix leaves them open.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(decode(std::span(bytes.data(), n)).ok()) << "prefix of " << n << " bytes decoded";
}

TEST(AmfDecode, BudgetsStopAmplification) {
  // A 1000-byte string followed by many two-byte references to it.
  Bytes8 refs =
      B({0x09}) + U29((2001u << 1) | 1) + B({0x01, 0x06}) + U29((1000u << 1) | 1) + Bytes8(1000, 'x');
  // Each reference costs two bytes of input but stands for 1000 bytes of text, so about 5 kB of
  // input expands to 2001000 bytes.
  for (int i = 0; i < 2000; ++i) refs = refs + B({0x06, 0x00});
  DecodeLimits text;
  text.maxTextBytes = 100000;
  EXPECT_FALSE(decode(refs, text).ok());
  EXPECT_TRUE(decode(refs).ok());  // 2 MB of text is within the default budget

  // 500 nulls at one byte each, five times the limit of 100 elements set below.
  Bytes8 wide = B({0x09}) + U29((500u << 1) | 1) + B({0x01}) + Bytes8(500, 0x01);
  DecodeLimits elements;
  elements.maxElements = 100;
  EXPECT_FALSE(decode(wide, elements).ok());
  EXPECT_TRUE(decode(wide).ok());

  DecodeLimits shallow;
  shallow.maxDepth = 2;
  // Two nested arrays just fit a depth of 2; the next line adds a third and must fail.
  EXPECT_TRUE(decode(B({0x09, 0x03, 0x01, 0x09, 0x01, 0x01}), shallow).ok());
  EXPECT_FALSE(decode(B({0x09, 0x03, 0x01, 0x09, 0x03, 0x01, 0x09, 0x01, 0x01}), shallow).ok());
}

TEST(AmfDecode, RandomAndMutatedInputsNeverCrash) {
  auto rec = Object::make();
  rec->set("a", Array::make({1, "two", 3.5, Object::make()}));
  rec->set("b", std::make_shared<Object>("Cls"));
  rec->set("c", Date{1.0});
  rec->set("d", std::make_shared<Bytes>(Bytes{9, 9}));
  const auto seed = encode(rec).bytes;
  // The fixed start value gives the same inputs on every run, so a failing round can be repeated.
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    Bytes8 input = seed;
    // Every third round uses pure noise of 0 to 63 bytes. The others overwrite one to four bytes
    // of a valid record, which gets further into the decoder than noise usually does.
    if (round % 3 == 0) {
      input.resize(rng() % 64);
      for (auto& b : input) b = std::uint8_t(rng());
    } else {
      for (int flips = 1 + int(rng() % 4); flips > 0; --flips)
        input[rng() % input.size()] = std::uint8_t(rng());
    }
    DecodeResult r = decode(input);
    if (r.ok()) {
      // Whatever decodes must write back and read back to the same value.
      EncodeResult e = encode(r.value);
      // The decoder may accept only what the encoder can write, so its checks on text, keys and
      // depth must be no looser than the encoder's.
      ASSERT_TRUE(e.ok()) << e.error;
      EXPECT_EQ(decode(e.bytes).value, r.value);
    } else {
      EXPECT_FALSE(r.error.empty());
    }
  }
}

}  // namespace
