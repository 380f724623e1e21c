#ifdef FF_HAS_FRONTEND
#include "app/frontend/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextMesh.h"

namespace ff {
namespace {

// Every character 10 glyph pixels wide, inked 8 wide from 1 px in, 10 tall from 8 above the baseline;
// a space has no ink. Counts what it is asked, in order.
struct FixedMeasure : GlyphMeasure {
  std::u32string asked;
  GlyphMetrics metrics(char32_t c) override {
    asked.push_back(c);
    if (c == U' ') return {10, 0, 0, 0, 0};
    return {10, 1, 8, 8, 10};
  }
};

TextFont font(float pixelSize = 12) {
  TextFont f;
  f.pixelSize = pixelSize;
  f.scale = 1;
  f.lineHeight = 20;
  f.ascender = 16;
  return f;
}

std::vector<std::string> lines(const std::string& text, float width, float pixelSize = 12) {
  const std::u32string codes = decodeUtf8(text);
  FixedMeasure measure;
  TextLayout layout;
  std::vector<std::string> out;
  for (const TextLine& line : layout.wrap(codes, width, font(pixelSize), measure)) {
    std::string s;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const char32_t c = codes[i];
      if (c < 0x80) {
        s.push_back(static_cast<char>(c));
      } else {
        s += "<" + std::to_string(static_cast<unsigned>(c)) + ">";
      }
    }
    EXPECT_FLOAT_EQ(line.width, 10.0f * static_cast<float>(line.end - line.begin)) << text;
    out.push_back(s);
  }
  return out;
}

TEST(TextLayout, WrapsAtTheLastSpaceAtNewlinesAndAnywhereInJapanese) {
  using L = std::vector<std::string>;
  const std::string a = "<12354>", i = "<12356>", u = "<12358>", e = "<12360>", o = "<12362>";  // あいうえお
  const struct {
    const char* text;
    float width;
    L expected;
  } cases[] = {
      {"ab cd", 100, {"ab cd"}},
      {"ab cd", 50, {"ab cd"}},           // exactly full: no break
      {"ab cd ef", 50, {"ab cd", "ef"}},  // the space that does not fit is dropped
      {"abc defg", 60, {"abc", "defg"}},  // the word moves down whole
      {"one two three", 70, {"one two", "three"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},  // no space: broken where it overflows
      {"ab\ncd", 100, {"ab", "cd"}},           // a hard line break
      {"ab\n\ncd", 100, {"ab", "", "cd"}},
      {"abc\ndefg", 30, {"abc", "def", "g"}},  // a hard break, then a wrap
      {"abcdef", 10, {"abcdef"}},              // narrower than the font: never wraps
      {"", 100, {""}},
      {"あいうえお", 30, {a + i + u, e + o}},       // Japanese breaks between any two characters
      {"ab あいうえ", 50, {"ab " + a + i, u + e}},  // ... even after a space earlier on the line
  };
  for (const auto& c : cases) EXPECT_EQ(lines(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

TEST(TextLayout, PlacesLinesByTheAnchorAndAsksEachCharacterInReadingOrder) {
  const std::u32string codes = decodeUtf8("ab c");
  const Rect r{100, 200, 30, 100};  // "ab" and "c" on two lines
  TextLayout layout;
  FixedMeasure measure;
  const auto& upperLeft = layout.place(codes, r, TextAnchor::UpperLeft, font(), measure);
  // The first time through, the glyphs are asked for in the order they are read (the atlas fills so).
  EXPECT_EQ(measure.asked.substr(0, 4), U"ab c");
  ASSERT_EQ(upperLeft.size(), 3u);  // the space has no ink
  // First baseline: the top, less the ascender, less 0.35 of the leading: 300 - 16 - 1.4.
  EXPECT_FLOAT_EQ(upperLeft[0].x0, 101);
  EXPECT_FLOAT_EQ(upperLeft[0].y1, 300 - 16 - 1.4f + 8);
  EXPECT_FLOAT_EQ(upperLeft[0].y0, 300 - 16 - 1.4f - 2);
  EXPECT_FLOAT_EQ(upperLeft[1].x0, 111);
  EXPECT_FLOAT_EQ(upperLeft[2].x0, 101);  // "c" starts the second line, one line height down
  EXPECT_FLOAT_EQ(upperLeft[2].y1, upperLeft[0].y1 - 20);

  const auto& centred = layout.place(codes, r, TextAnchor::MiddleCenter, font(), measure);
  EXPECT_FLOAT_EQ(centred[0].x0, 106);              // "ab" is 20 of 30 wide: 5 in from the left
  EXPECT_FLOAT_EQ(centred[2].x0, 111);              // "c": 10 in
  EXPECT_FLOAT_EQ(centred[0].y1, 270 - 17.4f + 8);  // the two lines' 40 centred in the 100

  const auto& lowerRight = layout.place(codes, r, TextAnchor::LowerRight, font(), measure);
  EXPECT_FLOAT_EQ(lowerRight[1].x0, 121);  // "b" ends at the right edge
  EXPECT_FLOAT_EQ(lowerRight[2].x0, 121);
  EXPECT_FLOAT_EQ(lowerRight[2].y1, 200 + 40 - 17.4f - 20 + 8);
}

TEST(TextLayout, LabelGlyphFillsItsCellOrKeepsItsShapeCentredInAWiderOne) {
  const GlyphMetrics full{10, 0, 8, 10, 10};  // as wide as its advance, from 0.2 em below to 0.8 above
  const std::array<Vec3, 4> square{Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}, Vec3{1, 0, 0}};
  const auto same = labelGlyphQuad(square, full, 10);
  for (std::size_t k = 0; k < 4; ++k)
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(same[k][axis], square[k][axis], 1e-6f) << k;

  const GlyphMetrics narrow{10, 3, 8, 4, 10};  // an "i": 4 of its 10 inked
  const std::array<Vec3, 4> wide{Vec3{0, 0, 5}, Vec3{0, 1, 5}, Vec3{2, 1, 5}, Vec3{2, 0, 5}};
  const auto q = labelGlyphQuad(wide, narrow, 10);
  EXPECT_NEAR(q[0].x, 0.8f, 1e-6f);  // 0.4 em wide, centred in the 2 em cell: its shape is kept
  EXPECT_NEAR(q[3].x, 1.2f, 1e-6f);
  EXPECT_NEAR(q[0].y, 0.0f, 1e-6f);
  EXPECT_NEAR(q[1].y, 1.0f, 1e-6f);
  EXPECT_NEAR(q[2].z, 5.0f, 1e-6f);
}

}  // namespace
}  // namespace ff
#endif
