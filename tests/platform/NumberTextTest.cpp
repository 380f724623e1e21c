#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

// Script and tap numbers read the same with the library's from_chars and with the web build's
// strtod fallback: the whole text or nothing, no '+', spaces or hexadecimal.
TEST(NumberText, ReadsWholeDecimalNumbersOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"0.3", true, 0.3}, {"-2.5", true, -2.5}, {"1e3", true, 1000.0}, {".5", true, 0.5},
      {"4", true, 4.0},   {"", false, 0},       {"+1", false, 0},      {" 1", false, 0},
      {"1 ", false, 0},   {"1.5x", false, 0},   {"0x10", false, 0},    {"abc", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -99;
    EXPECT_EQ(readNumber(c.text, value), c.ok);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
    float single = -99;
    EXPECT_EQ(readNumber(c.text, single), c.ok);
  }
  int whole = 0;
  EXPECT_TRUE(readNumber("42", whole));
  EXPECT_EQ(whole, 42);
  EXPECT_FALSE(readNumber("4.2", whole));
}

}  // namespace
}  // namespace ff
