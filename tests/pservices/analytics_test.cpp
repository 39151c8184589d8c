#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/json_lines_analytics.h"

namespace platform {
namespace {

// A strict reader for the one object shape of an event line, written apart from the writer:
// {"time":N,"name":S,"params":{S:S,...}} with JSON string escapes including \uXXXX pairs.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}

  struct Event {
    int64_t time = -1;
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
  };

  bool readEvent(Event& e) {
    if (!expect('{')) return false;
    std::map<std::string, bool> seen;
    do {
      std::string key;
      if (!readString(key) || !expect(':')) return false;
      if (seen[key]) return false;
      seen[key] = true;
      if (key == "time") {
        if (!readInt(e.time)) return false;
      } else if (key == "name") {
        if (!readString(e.name)) return false;
      } else if (key == "params") {
        if (!expect('{')) return false;
        if (!peek('}')) {
          do {
            std::string k, v;
            if (!readString(k) || !expect(':') || !readString(v)) return false;
            e.params.emplace_back(k, v);
          } while (accept(','));
        }
        if (!expect('}')) return false;
      } else {
        return false;
      }
    } while (accept(','));
    return expect('}') && pos_ == s_.size() && seen.size() == 3;
  }

 private:
  bool peek(char c) { return pos_ < s_.size() && s_[pos_] == c; }
  bool accept(char c) {
    if (!peek(c)) return false;
    ++pos_;
    return true;
  }
  bool expect(char c) { return accept(c); }

  bool readInt(int64_t& out) {
    size_t start = pos_;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    if (pos_ == start) return false;
    out = std::stoll(s_.substr(start, pos_ - start));
    return true;
  }

  static void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  bool readHex4(uint32_t& out) {
    if (pos_ + 4 > s_.size()) return false;
    out = uint32_t(std::stoul(s_.substr(pos_, 4), nullptr, 16));
    pos_ += 4;
    return true;
  }

  bool readString(std::string& out) {
    if (!expect('"')) return false;
    while (pos_ < s_.size()) {
      unsigned char c = static_cast<unsigned char>(s_[pos_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;  // raw control characters are not allowed in JSON strings
      if (c != '\\') {
        out += char(c);
        continue;
      }
      if (pos_ >= s_.size()) return false;
      char esc = s_[pos_++];
      switch (esc) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t cp = 0;
          if (!readHex4(cp)) return false;
          if (cp >= 0xD800 && cp < 0xDC00) {
            uint32_t lo = 0;
            if (!accept('\\') || !accept('u') || !readHex4(lo)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  std::string s_;
  size_t pos_ = 0;
};

std::vector<std::string> readLines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) / "analytics_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "analytics.jsonl";
  }
  std::filesystem::path dir, file;
  int64_t now = 1'700'000'000'123;
};

TEST_F(JsonLinesAnalyticsTest, EventsAppendAsLinesThatParseBackExactly) {
  std::vector<std::pair<std::string, std::string>> posted;
  JsonLinesAnalytics analytics(
      file, [&] { return now; }, "http://127.0.0.1:8765/collect",
      [&](const std::string& url, const std::string& line) { posted.emplace_back(url, line); });
  analytics.start();

  struct Sent {
    std::string name;
    AnalyticsParams params;
  };
  std::vector<Sent> sent = {
      {"LEVEL_START", {{"level_name", "7"}, {"content_type", "LEVEL_STARTED"}}},
      {"LANGUAGE", {{"item_id", "chinesesimplified"}, {"content_type", "LANGUAGE_SELECTED"}}},
      {"REWARDED_AD-GIFT", {{"item_id", "LVL BONUS"}, {"content_type", "LEVEL BONUS"}}},
      {"odd \"quoted\" \\ name", {{"tab\there", "line\nbreak\r\x01\x1f"}, {"utf8", "é关😀"}}},
      {"EMPTY", {}},
  };
  for (const Sent& s : sent) {
    analytics.logEvent(s.name, s.params);
    now += 1000;
  }

  std::vector<std::string> lines = readLines(file);
  ASSERT_EQ(lines.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    JsonReader::Event e;
    ASSERT_TRUE(JsonReader(lines[i]).readEvent(e)) << lines[i];
    EXPECT_EQ(e.time, 1'700'000'000'123 + int64_t(i) * 1000);
    EXPECT_EQ(e.name, sent[i].name);
    EXPECT_EQ(e.params, sent[i].params);
  }
  ASSERT_EQ(posted.size(), sent.size());
  EXPECT_EQ(posted[0].first, "http://127.0.0.1:8765/collect");
  EXPECT_EQ(posted[2].second, lines[2]);
}

TEST_F(JsonLinesAnalyticsTest, AppendsToWhatAnEarlierRunWroteAndDropsEventsBeforeStart) {
  {
    JsonLinesAnalytics first(file, [&] { return now; });
    first.logEvent("BEFORE_START", {});
    first.start();
    first.logEvent("RATE", {{"item_id", "RATE"}, {"content_type", "RATING_EVENT"}});
  }
  JsonLinesAnalytics second(file, [&] { return now; });
  second.start();
  second.logEvent("LEVEL_END", {{"level_name", "3"}, {"content_type", "LEVEL_ENDED"}});
  std::vector<std::string> lines = readLines(file);
  ASSERT_EQ(lines.size(), 2u);
  JsonReader::Event a, b;
  ASSERT_TRUE(JsonReader(lines[0]).readEvent(a));
  ASSERT_TRUE(JsonReader(lines[1]).readEvent(b));
  EXPECT_EQ(a.name, "RATE");
  EXPECT_EQ(b.name, "LEVEL_END");
}

TEST_F(JsonLinesAnalyticsTest, InvalidUtf8IsReplacedSoTheLineStillParses) {
  std::string line = JsonLinesAnalytics::eventLine(5, "bad\xC3",
                                                   {{"k",
                                                     "a\xFF\xFE"
                                                     "b\xED\xA0\x80"
                                                     "c\xC0\xAF"}});
  JsonReader::Event e;
  ASSERT_TRUE(JsonReader(line).readEvent(e)) << line;
  EXPECT_EQ(e.name, "bad\xEF\xBF\xBD");
  const std::string R = "\xEF\xBF\xBD";
  EXPECT_EQ(e.params[0].second, "a" + R + R + "b" + R + R + R + "c" + R + R);
}

TEST_F(JsonLinesAnalyticsTest, UnwritableFileLogsOnceAndNeverThrowsOrBlocksTheCaller) {
  std::vector<std::string> warnings;
  log::setSink([&](std::string_view level, std::string_view l) {
    if (level == "warn") warnings.emplace_back(l);
  });
  log::setQuiet(true);
  int posts = 0;
  JsonLinesAnalytics analytics(
      dir / "missing" / "analytics.jsonl", [&] { return now; }, "http://127.0.0.1/c",
      [&](const std::string&, const std::string&) { ++posts; });
  analytics.start();
  analytics.logEvent("A", {{"item_id", "x"}});
  analytics.logEvent("B", {{"item_id", "y"}});
  log::setSink(nullptr);
  log::setQuiet(false);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(posts, 2);
}

}  // namespace
}  // namespace platform
