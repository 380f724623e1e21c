#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ff {

// What a frame's 3D picture is made of, written down as words as the renderer is about to draw it
// (cameras, viewports, every drawn model with its matrix, materials and visibility, the 3D labels):
// when a frame's words equal the last frame's, the 3D picture would be the same, and the last one is
// kept instead of drawn again. Both frames' words keep their storage, so a still frame allocates
// nothing.
class SceneSignature {
 public:
  // Starts this frame's words.
  void begin() { now_.clear(); }
  // Adds the bytes of a plain value (a number, a pointer, a matrix). Values with padding inside must be
  // added field by field: padding bytes are not the same from frame to frame.
  template <typename T>
  void add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    append(&value, sizeof value);
  }
  // Adds a text, its length first (so that "ab" + "c" differs from "a" + "bc").
  void addText(std::string_view text) {
    add(text.size());
    append(text.data(), text.size());
  }
  template <typename T>
  void addAll(const std::vector<T>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    add(values.size());
    append(values.data(), values.size() * sizeof(T));
  }
  // True when this frame's words equal the last frame's. This frame's are kept as the last either way.
  bool sameAsLast();
  // The last picture is gone (the target was made anew, or the frame was not kept): the next frame
  // draws in full.
  void forget() { haveLast_ = false; }

 private:
  void append(const void* bytes, std::size_t count);
  std::vector<std::uint32_t> now_, last_;
  bool haveLast_ = false;
};

}  // namespace ff
