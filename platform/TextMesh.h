#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/EnumValues.h"
#include "platform/Math.h"

namespace ff {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
template <>
struct EnumValues<TextAlignment> {
  static constexpr std::array<std::string_view, 3> names{"left", "center", "right"};
};

// One character of a laid-out label. A visible character is a quad of four consecutive vertices of
// its sub-mesh, in the order bottom-left, top-left, top-right, bottom-right.
struct TextCharacter {
  char32_t character = 0;
  bool isVisible = false;
  int subMeshIndex = 0;
  int vertexIndex = 0;
  float baseline = 0.0f;
};

// A 3D text label, laid out from built-in font metrics so that it works without a window: every
// glyph's advance and height are known headless, and the renderer draws the quads it finds here.
class TextMesh : public Component {
 public:
  TextMesh() : Component(Kind::TextMesh) {}
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  float fontSize() const { return fontSize_; }  // height of one line in local units
  void setFontSize(float size);
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment);
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  std::string font;  // empty: the default Latin font

  // True when text, size or alignment changed since the last layout.
  bool havePropertiesChanged() const { return propertiesChanged_; }
  // Lays the text out in a straight line now, whether or not the object is active.
  void forceMeshUpdate();
  // Tells the renderer that vertex positions were rewritten in place.
  void updateVertexData() { ++vertexVersion_; }
  unsigned long long vertexVersion() const { return vertexVersion_; }

  const std::vector<TextCharacter>& characters() const { return characters_; }
  std::size_t subMeshCount() const { return vertices_.size(); }
  std::vector<Vec3>& vertices(std::size_t subMesh = 0) { return vertices_[subMesh]; }
  const std::vector<Vec3>& vertices(std::size_t subMesh = 0) const { return vertices_[subMesh]; }

  // Where the label's vertices go in the world: its object's position and rotation and one scale, the
  // height its up axis is given, across as well as up, so that parents scaled unevenly (a board, a
  // sign) move and size the label but never stretch its glyphs.
  Mat4 labelToWorld() const;

  // Advance of one character in em units of the built-in metrics.
  static float advanceOf(char32_t c);

 private:
  std::string text_;
  float fontSize_ = 1.0f;
  TextAlignment alignment_ = TextAlignment::Left;
  bool propertiesChanged_ = true;
  unsigned long long vertexVersion_ = 0;
  std::vector<TextCharacter> characters_;
  std::vector<std::vector<Vec3>> vertices_{1};
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace ff
