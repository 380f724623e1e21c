#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string>

namespace ff {

// The plain 3D shader (shapes in their material colours and pictures, and the 3D labels' glyphs).
struct MeshProgram {
  GLuint id = 0;
  GLint mvp = -1, normal = -1, color = -1, mode = -1, light = -1, texture = -1;
};
// The baked-light shader of the models.
struct LitProgram {
  GLuint id = 0;
  GLint mvp = -1, normal = -1, color = -1, tinted = -1, baked = -1, sun = -1;
};
// The 2D shader of the user interface, pictures and the finished frame.
struct FlatProgram {
  GLuint id = 0;
  GLint screen = -1, mode = -1, texture = -1;
};

// The game's shaders, each built the first time a frame needs it (on software GL every build costs the
// start-up). The two 3D shaders share one vertex stage, compiled once.
class Shaders {
 public:
  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  // `desktopGl` picks GLSL 3.30 for a desktop core context.
  void setDesktop(bool desktopGl) { desktop_ = desktopGl; }
  // Null when the shader does not build (said once on the error stream, naming which and why).
  const MeshProgram* mesh();
  const LitProgram* lit();
  const FlatProgram* flat();
  // The first build's error, if any.
  const std::optional<std::string>& error() const { return error_; }

 private:
  GLuint vertex3d();
  bool desktop_ = false;
  GLuint vertex3d_ = 0;
  std::optional<MeshProgram> mesh_;
  std::optional<LitProgram> lit_;
  std::optional<FlatProgram> flat_;
  std::optional<std::string> error_;
};

}  // namespace ff
