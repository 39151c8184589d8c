// The JSON form of saves (velloran-save dump): read back with the tests' strict JSON reader.
#include "platform/storage/amf_json.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/storage/amf3.h"
#include "support/json_mini.h"

namespace {
using namespace platform::amf;

// Turns values into JSON text and reads it back through a separate strict reader, so a badly
// escaped string or a bare NaN fails at the parse, with the text in the message. The second test
// leaves the library and runs the built command line tool on encoded files, judging it by exit
// status alone.
testjson::Json parsed(const Value& v) {
  testjson::Json j;
  EXPECT_TRUE(testjson::Reader(toJson(v)).parse(j)) << toJson(v);
  return j;
}

// The result points into `j` and is valid only as long as `j` is. It is null when the key is
// absent, and the first match wins if a key repeats.
const testjson::Json* member(const testjson::Json& j, const std::string& key) {
  for (const auto& [k, v] : j.members)
    if (k == key) return &v;
  return nullptr;
}

TEST(SaveJson, EveryValueTypeHasAReadableForm) {
  auto rec = Object::make();
  rec->set("tcoin", 137);
  rec->set("ratio", 2.0);
  // The space after \x01 ends the hex escape, which would otherwise take in any hex digits that
  // follow.
  rec->set("name", "quote \" back\\ \n tab\t \x01 żółw");
  rec->set("list", Array::make({1, true, Null{}}));
  auto named = Array::make({1});
  // A list that also has a named key can't be a plain JSON array, so it is expected under a
  // "named" wrapper.
  named->assoc.set("k", "v");
  rec->set("named", named);
  rec->set("when", Date{1.5e12});
  rec->set("bytes", std::make_shared<Bytes>(Bytes{0x00, 0xAB}));
  rec->set("nan", std::nan(""));
  rec->set("nothing", Undefined{});
  auto vec = std::make_shared<Vector>();
  vec->kind = Vector::Kind::Uint;
  vec->items = {7};
  rec->set("vec", vec);
  auto dict = std::make_shared<Dictionary>();
  dict->entries = {{Value(1), Value("one")}};
  rec->set("dict", dict);

  testjson::Json j = parsed(Value(rec));
  ASSERT_EQ(j.kind, testjson::Json::Kind::Object);
  EXPECT_EQ(member(j, "tcoin")->text, "137");
  EXPECT_EQ(member(j, "ratio")->text, "2.0") << "a double keeps its fraction";
  EXPECT_EQ(member(j, "name")->text, "quote \" back\\ \n tab\t \x01 żółw");
  EXPECT_EQ(member(j, "list")->items.size(), 3u);
  EXPECT_EQ(member(*member(j, "named"), "named")->members.size(), 1u);
  EXPECT_EQ(member(*member(j, "when"), "date")->number, 1.5e12);
  // Two lowercase hex digits for each byte, so the leading 0x00 stays visible as 00.
  EXPECT_EQ(member(*member(j, "bytes"), "bytes")->text, "00ab");
  EXPECT_EQ(member(*member(j, "nan"), "double")->text, "NaN");
  EXPECT_TRUE(member(*member(j, "nothing"), "undefined"));
  EXPECT_EQ(member(*member(j, "vec"), "vector")->text, "uint");
  // Entries are [key, value] pairs, as a dictionary key may be a number: here [1, "one"].
  EXPECT_EQ(member(*member(j, "dict"), "dictionary")->items.at(0).items.at(1).text, "one");
}

// The tool's exit status agrees with the game: what the game would set aside as damaged (a file
// whose top value is not an object) is an error, a record is printed.
TEST(SaveTool, ExitsOneWhereTheGameSeesDamage) {
  const std::string tool = std::string(VELLORAN_BINARY_DIR) + "/tools/velloran-save";
  const std::string dir = ::testing::TempDir();
  struct Row {
    const char* name;
    Value value;
    int status;
  };
  auto rec = Object::make();
  rec->set("tcoin", 50);
  const Row rows[] = {
      {"record", Value(rec), 0},
      {"number", Value(7), 1},
      {"list", Value(Array::make({1, 2})), 1},
      {"text", Value(std::string("hello")), 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string file = dir + "/save_tool_" + r.name + "_" + std::to_string(::getpid()) + ".conf";
    auto bytes = encode(r.value).bytes;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Closing flushes the buffered bytes; the tool must not start before that.
    std::fclose(f);
    const std::string cmd = "'" + tool + "' dump '" + file + "' >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // system() returns a wait status, not the exit code. A shell that can't find the tool exits
    // with 127, which matches neither expected status.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), r.status);
    std::remove(file.c_str());
  }
}

}  // namespace
