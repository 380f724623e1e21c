#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <optional>
#include <string>

#include "app/frontend/ProgramCache.h"

namespace ff {

// The plain 3D shader (shapes in their material colours and pictures, and the 3D labels' glyphs).
struct MeshProgram {
  GLuint id = 0;
  GLint mvp = -1, normal = -1, color = -1, light = -1, texture = -1;
};
// The baked-light shader of the models.
struct LitProgram {
  GLuint id = 0;
  GLint mvp = -1, normal = -1, color = -1, sun = -1;  // the colour in linear light
};
// The 2D shader of the user interface, pictures and the finished frame.
struct FlatProgram {
  GLuint id = 0;
  GLint screen = -1, texture = -1;
};

// The game's shaders, each built the first time a frame needs it (on software GL every build costs the
// start-up) or taken from the program cache of earlier runs, one build for each thing it draws. The plain and
// baked-light 3D shaders share one vertex stage, compiled once; so do the builds of the 2D shader.
class Shaders {
 public:
  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  // `desktopGl` picks GLSL 3.30 for a desktop core context.
  void setDesktop(bool desktopGl) { desktop_ = desktopGl; }
  // Null when the shader does not build (said once on the error stream, naming which and why).
  // `mode`: 0 lit colour, 1 lit colour times a picture, 2 a glyph's coverage.
  const MeshProgram* mesh(int mode);
  // `lighting`: 0 simple light and baked occlusion, 1 lightmap, 2 a lamp's glow.
  const LitProgram* lit(int lighting);
  // `mode`: one of FlatPainter's (colour, picture, glyph, ring, grey picture).
  const FlatProgram* flat(int mode);
  // The first build's error, if any.
  const std::optional<std::string>& error() const { return error_; }

 private:
  GLuint vertex3d();
  GLuint flatVertex();
  // A program from the cache of earlier runs, else built (and its vertex stage with it) and kept there.
  GLuint cachedBuild(bool threeD, const std::string& fragment, const char* what);
  bool desktop_ = false;
  ProgramCache cache_;
  GLuint vertex3d_ = 0, flatVertex_ = 0;
  std::array<std::optional<MeshProgram>, 3> mesh_;
  std::array<std::optional<LitProgram>, 3> lit_;
  std::array<std::optional<FlatProgram>, 5> flat_;  // by FlatPainter mode
  std::optional<std::string> error_;
};

}  // namespace ff
