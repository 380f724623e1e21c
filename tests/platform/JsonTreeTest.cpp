// The scene files' JSON reader: what it keeps of each value, and the texts it refuses with the line
// and column of the fault.
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonTree.h"

namespace ff {
namespace {

// The values sit at the edges of what the reader keeps. 18446744073709551615 is the largest
// unsigned 64-bit number and -9223372036854775808 the smallest signed one, while 24 digits fit
// neither and become a Float. 1e-400 is too small for a double and reads as 0, whereas 1e400 is
// refused in the next test.
TEST(JsonTreeTest, ValuesStringsAndNestingComeBackAsWritten) {
  JsonTree tree;
  ASSERT_TRUE(tree.parse(R"( {"name": "Caf\u00e9 \ud83d\ude00\n\"x\"", "big": 18446744073709551615,
      "low": -9223372036854775808, "wide": 123456789012345678901234, "f": -0.5e-2, "tiny": 1e-400,
      "list": [true, false, null, [], {}], "name": "second"} )",
                         8))
      << tree.error().message;
  const JsonValue root = tree.root();
  ASSERT_TRUE(root.isObject());
  // Both "name" members are kept, so size and iteration give 8 for seven different keys, while
  // find stops at the first.
  EXPECT_EQ(root.size(), 8u);
  EXPECT_EQ(root.find("name").string(), "Caf\xC3\xA9 \xF0\x9F\x98\x80\n\"x\"") << "the first of two keys";
  EXPECT_EQ(root.find("big").kind(), JsonValue::Kind::Unsigned);
  EXPECT_EQ(root.find("big").unsignedValue(), 18446744073709551615ull);
  EXPECT_EQ(root.find("low").signedValue(), INT64_MIN);
  EXPECT_EQ(root.find("wide").kind(), JsonValue::Kind::Float) << "wider than 64 bits";
  EXPECT_DOUBLE_EQ(root.find("f").number(), -0.005);
  EXPECT_EQ(root.find("tiny").number(), 0.0);
  const JsonValue list = root.find("list");
  ASSERT_EQ(list.size(), 5u);
  EXPECT_TRUE(list.at(0).boolean());
  EXPECT_FALSE(list.at(1).boolean());
  EXPECT_TRUE(list.at(2).isNull());
  EXPECT_TRUE(list.at(3).isArray());
  EXPECT_TRUE(list.at(4).isObject());
  // An index one past the end, like a missing key, gives an invalid value that can be asked about
  // rather than a failure.
  EXPECT_FALSE(list.at(5).valid());
  EXPECT_FALSE(root.find("missing").valid());
  int members = 0;
  for (auto it = root.membersBegin(); it != root.membersEnd(); ++it) ++members;
  EXPECT_EQ(members, 8);
}

TEST(JsonTreeTest, RefusedTextsSayWhatAndWhere) {
  const struct {
    std::string text;
    std::size_t line, column;
    const char* message;
  } cases[] = {
      {"{", 1, 2, "expected a key"},
      {"[1,\n 2,]", 2, 4, "expected a value"},
      {"{\"a\": 1,}", 1, 9, "expected a key"},
      {"{\"a\" 1}", 1, 6, "expected \":\""},
      {"[1 2]", 1, 4, "expected \",\" or \"]\""},
      {"{\"a\": 1", 1, 8, "ends inside an object"},
      {"[1e400]", 1, 2, "out of range"},
      {"[01]", 1, 2, "may not start with 0"},
      {"[1.]", 1, 2, "digit after \".\""},
      {"[-]", 1, 2, "digit after \"-\""},
      {"[tru]", 1, 2, "expected a value"},
      {"[\"\\ud800\"]", 1, 3, "surrogate"},
      {"[\"\\udc00\"]", 1, 3, "lone low surrogate"},
      {"[\"\\q\"]", 1, 3, "unknown escape"},
      {"[\"\\u12\"]", 1, 3, "four hexadecimal digits"},
      {"[\"a\tb\"]", 1, 4, "control character"},
      {"[\"\xC3\x28\"]", 1, 3, "not valid UTF-8"},
      {"[\"\xED\xA0\x80\"]", 1, 3, "not valid UTF-8"},  // a surrogate written in UTF-8
      {"[\"\xC0\xAF\"]", 1, 3, "not valid UTF-8"},      // an overlong form
      {"[\"open", 1, 2, "without its closing quote"},
      {"{} {}", 1, 4, "more text after the end"},
      {"", 1, 1, "ends where a value should be"},
      {"[[[[]]]]", 1, 4, "nested deeper than 3"},
  };
  for (const auto& c : cases) {
    JsonTree tree;
    // With a limit of 3, the fourth opening bracket of the last row is the fault, at column 4.
    EXPECT_FALSE(tree.parse(c.text, 3)) << c.text;
    EXPECT_EQ(tree.error().line, c.line) << c.text;
    EXPECT_EQ(tree.error().column, c.column) << c.text;
    EXPECT_NE(tree.error().message.find(c.message), std::string::npos)
        << c.text << ": " << tree.error().message;
  }
  JsonTree tree;
  EXPECT_TRUE(tree.parse("[[[]]]", 3)) << "as deep as allowed";
}

}  // namespace
}  // namespace ff
