#include "app/frontend/Shaders.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/Math.h"

namespace ff {
namespace {

// Both 3D shaders: positions, normals, the material's texture coordinates and the atlas's (the
// shapes have none: their fourth attribute is left at its constant and not read).
constexpr std::string_view kVertex3d = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aAtlasUv;
uniform mat4 uMvp;
uniform mat3 uNormal;
out vec3 vNormal;
out vec2 vUv;
out vec2 vAtlasUv;
void main() {
  gl_Position = uMvp * vec4(aPos, 1.0);
  vNormal = uNormal * aNormal;
  vUv = aUv;
  vAtlasUv = aAtlasUv;
})";

// Each build of a shader does one thing (MODE): software GL runs every branch of a shader, so one shader
// with a mode uniform would pay for all of them on every pixel.
// MODE 0: lit colour; 1: lit colour times picture; 2: a glyph's coverage, unlit (3D labels).
constexpr std::string_view kMeshFragment = R"(
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
#if MODE == 2
  fragColor = vec4(c.rgb, c.a * texture(uTex, vUv).r);
#else
#if MODE == 1
  c *= texture(uTex, vUv);
#endif
  vec3 n = normalize(vNormal);
  float light = 0.5 + 0.5 * abs(dot(n, uLight));
  fragColor = vec4(c.rgb * light, c.a);
#endif
})";

// Baked models, in linear light: the base colour (the material's texture times its colour, which the
// renderer gives in linear light) times the light, then a filmic tone curve and the sRGB encoding of the
// 8-bit target. The light is one of three, each its own build of the shader (LIGHTING), so that software
// GL, which runs every branch of a shader, runs only its own: the baked light of the lightmap atlas
// (static things, 1), a lamp's glow (2), or a simple sky-and-sun light times the baked ambient occlusion
// (things the game moves or hides, 0).
constexpr std::string_view kLitFragment = R"(
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec2 vAtlasUv;
uniform vec4 uColor;
uniform sampler2D uBase;
uniform sampler2D uAtlas;
uniform vec3 uSun;
out vec4 fragColor;
// The lightmap holds light / 2, so that lamps and their pools can be brighter than white.
const float kLightmapRange = 2.0;
const float kExposure = 1.25;
vec3 filmic(vec3 x) {
  // A fitted ACES curve: a soft shoulder for bright light, a gentle toe in the dark. Left unclamped:
  // x is never negative, so the curve stays within 0 to 1.04, and the 8-bit target clamps what it
  // writes (before blending, too). A clamp here cost a fifth of the frame on software GL at 4x.
  return (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14);
}
void main() {
  vec4 tex = texture(uBase, vUv);
  tex.rgb *= tex.rgb;  // the pictures are sRGB: to linear, near enough (cheaper than sRGB textures)
  vec3 albedo = uColor.rgb * tex.rgb;
#if LIGHTING == 1
  vec3 stored = texture(uAtlas, vAtlasUv).rgb;
  vec3 light = stored * stored * kLightmapRange;
#elif LIGHTING == 2
  vec3 light = vec3(4.0);  // a lamp
#else
  vec3 n = normalize(vNormal);
  float ao = texture(uAtlas, vAtlasUv).r;
  ao *= ao;
  float sky = 0.4 + 0.15 * n.y;
  vec3 light = vec3(ao * (sky + 0.5 * max(dot(n, uSun), 0.0)));
#endif
  vec3 c = filmic(albedo * light * kExposure);
  fragColor = vec4(sqrt(c), uColor.a * tex.a);
})";

constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
})";

// MODE 0: colour; 1: colour times picture; 2: glyph coverage; 3: a ring inscribed in the quad; 4: colour
// times the picture in grey (a button that cannot be pressed).
constexpr std::string_view kFlatFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
#if MODE == 1
  fragColor = vColor * texture(uTex, vUv);
#elif MODE == 2
  fragColor = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
#elif MODE == 4
  vec4 t = texture(uTex, vUv);
  fragColor = vColor * vec4(vec3(dot(t.rgb, vec3(0.3, 0.59, 0.11))), t.a);
#elif MODE == 3
  float d = length(vUv * 2.0 - 1.0);
  float w = fwidth(d) * 1.5;
  float a = smoothstep(0.80 - w, 0.80, d) * (1.0 - smoothstep(0.97 - w, 0.97, d));
  fragColor = vec4(vColor.rgb, vColor.a * a);
#else
  fragColor = vColor;
#endif
})";

std::string withMode(std::string_view name, int mode, std::string_view source) {
  return "#define " + std::string(name) + " " + std::to_string(mode) + "\n" + std::string(source);
}

GLuint compile(GLenum type, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint link(GLuint vs, GLuint fs, std::string& error) {
  if (vs == 0 || fs == 0) return 0;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace

Shaders::~Shaders() {
  for (GLuint s : {vertex3d_, flatVertex_})
    if (s) glDeleteShader(s);
  for (const auto& p : mesh_)
    if (p && p->id) glDeleteProgram(p->id);
  for (const auto& p : lit_)
    if (p && p->id) glDeleteProgram(p->id);
  for (const auto& p : flat_)
    if (p && p->id) glDeleteProgram(p->id);
}

GLuint Shaders::vertex3d() {
  if (vertex3d_ == 0) {
    std::string error;
    vertex3d_ =
        compile(GL_VERTEX_SHADER,
                (desktop_ ? "#version 330 core\n" : "#version 300 es\n") + std::string(kVertex3d), error);
    if (vertex3d_ == 0) {
      std::fprintf(stderr, "fivefloors: the 3D vertex shader does not build: %s\n", error.c_str());
      if (!error_) error_ = "the 3D vertex shader does not build: " + error;
    }
  }
  return vertex3d_;
}

namespace {
// Builds one program; a failure is reported once and leaves the program at 0.
GLuint build(bool desktop, GLuint vs, std::string_view fragment, const char* what,
             std::optional<std::string>& firstError) {
  std::string error;
  const std::string header = desktop ? "#version 330 core\n" : "#version 300 es\n";
  const GLuint fs = compile(GL_FRAGMENT_SHADER, header + std::string(fragment), error);
  const GLuint program = link(vs, fs, error);
  if (fs) glDeleteShader(fs);
  if (program == 0 && vs != 0) {
    const std::string message = std::string("the ") + what + " shader does not build: " + error;
    std::fprintf(stderr, "fivefloors: %s\n", message.c_str());
    if (!firstError) firstError = message;
  }
  return program;
}
}  // namespace

GLuint Shaders::cachedBuild(bool threeD, const std::string& fragment, const char* what) {
  const std::string_view vertexSource = threeD ? kVertex3d : kFlatVertex;
  const std::string versioned = (desktop_ ? "#version 330 core\n" : "#version 300 es\n") + fragment;
  if (const GLuint program = cache_.load(vertexSource, versioned)) return program;
  const GLuint program = build(desktop_, threeD ? vertex3d() : flatVertex(), fragment, what, error_);
  cache_.store(program, vertexSource, versioned);
  return program;
}

const MeshProgram* Shaders::mesh(int mode) {
  std::optional<MeshProgram>& slot = mesh_[static_cast<std::size_t>(std::clamp(mode, 0, 2))];
  if (!slot) {
    MeshProgram p;
    p.id = cachedBuild(true, withMode("MODE", mode, kMeshFragment), "3D");
    if (p.id) {
      p.mvp = glGetUniformLocation(p.id, "uMvp");
      p.normal = glGetUniformLocation(p.id, "uNormal");
      p.color = glGetUniformLocation(p.id, "uColor");
      p.light = glGetUniformLocation(p.id, "uLight");
      p.texture = glGetUniformLocation(p.id, "uTex");
      glUseProgram(p.id);
      const Vec3 light = glm::normalize(Vec3{0.35f, 0.8f, -0.45f});
      glUniform3f(p.light, light.x, light.y, light.z);
      glUniform1i(p.texture, 0);
    }
    slot = p;
  }
  return slot->id ? &*slot : nullptr;
}

const LitProgram* Shaders::lit(int lighting) {
  std::optional<LitProgram>& slot = lit_[static_cast<std::size_t>(std::clamp(lighting, 0, 2))];
  if (!slot) {
    LitProgram p;
    const std::string source =
        "#define LIGHTING " + std::to_string(lighting) + "\n" + std::string(kLitFragment);
    p.id = cachedBuild(true, source, "baked-model");
    if (p.id) {
      p.mvp = glGetUniformLocation(p.id, "uMvp");
      p.normal = glGetUniformLocation(p.id, "uNormal");
      p.color = glGetUniformLocation(p.id, "uColor");
      p.sun = glGetUniformLocation(p.id, "uSun");
      glUseProgram(p.id);
      glUniform1i(glGetUniformLocation(p.id, "uBase"), 0);
      glUniform1i(glGetUniformLocation(p.id, "uAtlas"), 1);
      // The sun of the simple light: from above, a little from the viewer's side of a room's walls.
      const Vec3 sun = glm::normalize(Vec3{0.3f, 0.85f, -0.4f});
      glUniform3f(p.sun, sun.x, sun.y, sun.z);
    }
    slot = p;
  }
  return slot->id ? &*slot : nullptr;
}

GLuint Shaders::flatVertex() {
  if (flatVertex_ == 0) {
    std::string error;
    flatVertex_ =
        compile(GL_VERTEX_SHADER,
                (desktop_ ? "#version 330 core\n" : "#version 300 es\n") + std::string(kFlatVertex), error);
    if (flatVertex_ == 0) {
      std::fprintf(stderr, "fivefloors: the 2D vertex shader does not build: %s\n", error.c_str());
      if (!error_) error_ = "the 2D vertex shader does not build: " + error;
    }
  }
  return flatVertex_;
}

const FlatProgram* Shaders::flat(int mode) {
  std::optional<FlatProgram>& slot =
      flat_[static_cast<std::size_t>(std::clamp(mode, 0, static_cast<int>(flat_.size()) - 1))];
  if (!slot) {
    FlatProgram p;
    p.id = cachedBuild(false, withMode("MODE", mode, kFlatFragment), "2D");
    if (p.id) {
      p.screen = glGetUniformLocation(p.id, "uScreen");
      p.texture = glGetUniformLocation(p.id, "uTex");
      glUseProgram(p.id);
      glUniform1i(p.texture, 0);
    }
    slot = p;
  }
  return slot->id ? &*slot : nullptr;
}

}  // namespace ff
