/*
 * Turns UTF-8 text into character records and quads for a 3D label. Text is decoded to code
 * points, measured with fixed advances in em units and placed line by line in local space; a
 * separate matrix carries the result into the world. The setters only mark the layout stale, so
 * characters and vertices stay as they were until forceMeshUpdate runs.
 */
#include "platform/TextMesh.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace ff {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text becomes one U+FFFD and ends the decoding, so the
    // loop below cannot read past the end.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six low bits: E3 81 82 starts as 0x3, becomes 0xC1, then
      // 0x3042.
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

Mat4 TextMesh::labelToWorld() const {
  const GameObject& o = gameObject();
  const Mat4& full = o.localToWorld();
  // Column 1 is where the local up axis lands, so its length is the height scale; unrotated scales
  // of (4, 2, 1) give 2.
  const float height = glm::length(Vec3(full[1]));
  return glm::translate(Mat4{1.0f}, o.position()) * glm::mat4_cast(o.rotation()) *
         glm::scale(Mat4{1.0f}, Vec3{height});
}

void TextMesh::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  propertiesChanged_ = true;
}

void TextMesh::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  propertiesChanged_ = true;
}

void TextMesh::setAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  propertiesChanged_ = true;
}

float TextMesh::advanceOf(char32_t c) {
  if (c == U' ') return 0.3f;
  if (c >= 0x3000) return 1.0f;  // kana and kanji are square
  switch (c) {
    case U'i':
    case U'l':
    case U'I':
    case U'j':
    case U'.':
    case U',':
    case U'!':
    case U'\'':
    case U'|':
      return 0.3f;
    case U'm':
    case U'w':
    case U'M':
    case U'W':
      return 0.85f;
    default:
      return 0.6f;
  }
}

void TextMesh::forceMeshUpdate() {
  propertiesChanged_ = false;
  const std::u32string codes = decodeUtf8(text_);
  characters_.clear();
  auto& verts = vertices_[0];
  verts.clear();
  constexpr float kAscent = 0.8f;
  constexpr float kDescent = 0.2f;
  const float em = fontSize_;

  // Lay out line by line; each line is aligned on its own.
  std::size_t lineStart = 0;
  float baseline = 0.0f;
  // The `<=` gives text ending in a line break its last, empty line.
  while (lineStart <= codes.size()) {
    std::size_t lineEnd = codes.find(U'\n', lineStart);
    if (lineEnd == std::u32string::npos) lineEnd = codes.size();
    float width = 0.0f;
    for (std::size_t i = lineStart; i < lineEnd; ++i) width += advanceOf(codes[i]) * em;
    // The line's left edge: two 0.6 em letters at size 2 are 2.4 wide, so a centred line starts at
    // -1.2.
    float x = alignment_ == TextAlignment::Center  ? -width * 0.5f
              : alignment_ == TextAlignment::Right ? -width
                                                   : 0.0f;
    for (std::size_t i = lineStart; i < lineEnd; ++i) {
      const char32_t c = codes[i];
      const float advance = advanceOf(c) * em;
      TextCharacter ch;
      ch.character = c;
      ch.baseline = baseline;
      ch.isVisible = c != U' ' && c != U'\t' && c != 0x3000;
      if (ch.isVisible) {
        // Invisible characters keep index 0, which is also the first quad's, so isVisible has to
        // be tested before the index is used.
        ch.vertexIndex = static_cast<int>(verts.size());
        const float bottom = baseline - kDescent * em;
        const float top = baseline + kAscent * em;
        verts.push_back({x, bottom, 0.0f});
        verts.push_back({x, top, 0.0f});
        verts.push_back({x + advance, top, 0.0f});
        verts.push_back({x + advance, bottom, 0.0f});
      }
      characters_.push_back(ch);
      x += advance;
    }
    if (lineEnd == codes.size()) break;
    // The line break itself is a character too, never visible.
    TextCharacter br;
    br.character = U'\n';
    br.baseline = baseline;
    characters_.push_back(br);
    baseline -= em;
    lineStart = lineEnd + 1;
  }
  ++vertexVersion_;
}

}  // namespace ff
