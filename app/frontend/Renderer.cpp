#include "app/frontend/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>

#include "app/frontend/AdScreen.h"
#include "app/frontend/DrawList.h"
#include "app/frontend/Fonts.h"
#include "app/frontend/ModelLibrary.h"
#include "app/frontend/PictureCatalogue.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace ff {
namespace {

constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormal;
out vec3 vNormal;
out vec2 vUv;
void main() {
  gl_Position = uMvp * vec4(aPos, 1.0);
  vNormal = uNormal * aNormal;
  vUv = aUv;
})";

// Mode 0: lit colour; 1: lit colour times picture; 2: a glyph's coverage, unlit (3D labels).
constexpr std::string_view kMeshFragment = R"(
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uMode;
uniform sampler2D uTex;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
  if (uMode == 2) {
    fragColor = vec4(c.rgb, c.a * texture(uTex, vUv).r);
    return;
  }
  if (uMode == 1) c *= texture(uTex, vUv);
  vec3 n = normalize(vNormal);
  float light = 0.5 + 0.5 * abs(dot(n, uLight));
  fragColor = vec4(c.rgb * light, c.a);
})";

// Baked models, in linear light: the base colour (the material's texture times the game's colour for
// tinted materials, else the model's own) times either the baked light of the lightmap atlas (static
// things) or a simple sky-and-sun light times the baked ambient occlusion (things the game moves or
// hides); then a filmic tone curve and the sRGB encoding of the 8-bit target.
constexpr std::string_view kLitVertex = R"(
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

constexpr std::string_view kLitFragment = R"(
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec2 vAtlasUv;
uniform vec4 uColor;
uniform int uTinted;
uniform int uBakedLight;
uniform sampler2D uBase;
uniform sampler2D uAtlas;
uniform vec3 uSun;
out vec4 fragColor;
// The lightmap holds light / 2, so that lamps and their pools can be brighter than white.
const float kLightmapRange = 2.0;
const float kExposure = 1.25;
vec3 filmic(vec3 x) {
  // A fitted ACES curve: a soft shoulder for bright light, a gentle toe in the dark.
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
void main() {
  vec4 tex = texture(uBase, vUv);
  tex.rgb *= tex.rgb;  // the pictures are sRGB: to linear, near enough (cheaper than sRGB textures)
  vec3 own = uTinted == 1 ? uColor.rgb * uColor.rgb : uColor.rgb;  // sRGB to linear, near enough
  vec3 albedo = own * tex.rgb;
  vec3 light;
  if (uBakedLight == 1) {
    vec3 stored = texture(uAtlas, vAtlasUv).rgb;
    light = stored * stored * kLightmapRange;
  } else if (uBakedLight == 2) {
    light = vec3(4.0);  // a lamp
  } else {
    vec3 n = normalize(vNormal);
    float ao = texture(uAtlas, vAtlasUv).r;
    ao *= ao;
    float sky = 0.4 + 0.15 * n.y;
    light = vec3(ao * (sky + 0.5 * max(dot(n, uSun), 0.0)));
  }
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

// Mode 0: colour; 1: colour times picture; 2: glyph coverage; 3: a ring inscribed in the quad; 4: colour
// times the picture in grey (a button that cannot be pressed).
constexpr std::string_view kFlatFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  if (uMode == 1) {
    fragColor = vColor * texture(uTex, vUv);
  } else if (uMode == 2) {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
  } else if (uMode == 4) {
    vec4 t = texture(uTex, vUv);
    fragColor = vColor * vec4(vec3(dot(t.rgb, vec3(0.3, 0.59, 0.11))), t.a);
  } else if (uMode == 3) {
    float d = length(vUv * 2.0 - 1.0);
    float w = fwidth(d) * 1.5;
    float a = smoothstep(0.80 - w, 0.80, d) * (1.0 - smoothstep(0.97 - w, 0.97, d));
    fragColor = vec4(vColor.rgb, vColor.a * a);
  } else {
    fragColor = vColor;
  }
})";

constexpr int kAtlasSize = 2048;
constexpr int kLabelGlyphPixels = 64;
constexpr int kMaxGlyphPixels = 160;
constexpr int kPictureTexture = 256;

struct GlyphKey {
  FontFace face;
  char32_t character;
  int pixels;
  bool operator<(const GlyphKey& o) const {
    return std::tie(face, character, pixels) < std::tie(o.face, o.character, o.pixels);
  }
};
struct AtlasGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int width = 0, height = 0, left = 0, top = 0;
  float advance = 0;
};

struct GpuMesh {
  std::shared_ptr<const Mesh> keepAlive;
  GLuint vao = 0, vbo = 0;
  std::vector<std::pair<GLuint, GLsizei>> parts;  // index buffer, index count
};

// A baked node on the GPU: one vertex array per part, with the part's textures.
struct GpuModelPart {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei count = 0;
  GLuint texture = 0;  // base colour; the white texture when the material has none
  Color color{1.0f};
  bool tinted = false;
};
struct GpuModelNode {
  std::vector<GpuModelPart> parts;
  GLuint atlas = 0;  // the lightmap or the occlusion atlas; white when the file has none
  int lighting = 0;  // 0: simple light and occlusion, 1: lightmap, 2: a lamp's glow
};
struct GpuModelFile {
  std::vector<GLuint> images;  // by image index, uploaded on first use (0: not yet)
  GLuint lightmap = 0, occlusion = 0;
};

struct ModelDraw {
  float distance = 0;  // from the camera; the see-through ones go last
  const GpuModelNode* node = nullptr;
  const MeshRenderer* renderer = nullptr;
};

struct FlatVertex {
  float x, y, u, v, r, g, b, a;
};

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
  }
  return shader;
}

GLuint link(const std::string& header, std::string_view vertex, std::string_view fragment,
            std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, header + std::string(vertex), error);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, header + std::string(fragment), error);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok && error.empty()) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = log;
  }
  return ok ? program : 0;
}

Vec3 bilerp(const Vec3 corners[4], float fx, float fy) {
  // corners: bottom-left, top-left, top-right, bottom-right
  const Vec3 bottom = glm::mix(corners[0], corners[3], fx);
  const Vec3 top = glm::mix(corners[1], corners[2], fx);
  return glm::mix(bottom, top, fy);
}

}  // namespace

struct Renderer::Impl {
  Fonts& fonts;
  const PictureCatalogue& pictures;
  SystemLanguage language = SystemLanguage::English;

  ModelLibrary models;
  std::map<std::string, GpuModelFile, std::less<>> modelFiles;
  std::map<std::pair<std::string, std::string>, std::optional<GpuModelNode>> modelNodes;  // nullopt: failed
  std::vector<ModelDraw> modelDraws;  // this pass's, kept to spare the allocation

  GLuint meshProgram = 0, flatProgram = 0, litProgram = 0;
  GLint uLitMvp = -1, uLitNormal = -1, uLitColor = -1, uLitTinted = -1, uLitBaked = -1, uLitSun = -1;
  GLint uMvp = -1, uNormal = -1, uColor = -1, uMode = -1, uLight = -1, uMeshTex = -1;
  GLint uScreen = -1, uFlatMode = -1, uFlatTex = -1;
  GLuint flatVao = 0, flatVbo = 0, labelVao = 0, labelVbo = 0;
  GLuint whiteTexture = 0;

  GLuint atlas = 0;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  std::map<GlyphKey, AtlasGlyph> glyphs;

  std::map<const Mesh*, GpuMesh> meshes;
  std::map<std::string, GLuint, std::less<>> pictureTextures;
  struct ImageTexture {
    GLuint texture = 0;  // 0: the file did not load (reported once)
    float width = 0, height = 0;
  };
  std::map<std::string, ImageTexture, std::less<>> imageTextures;
  float uiScale = 1.0f;  // canvas units to screen pixels of the element being drawn
  bool greyed = false;   // the element being drawn belongs to a button that cannot be pressed

  // The offscreen target.
  // Multisampled: colour in a renderbuffer, resolved into `shownTexture`; otherwise drawn straight into it.
  GLuint targetFbo = 0, targetColor = 0, targetDepth = 0;
  GLuint resolveFbo = 0, resolveDepth = 0;  // depth for the camera views inside pictures
  GLuint drawFbo = 0;                       // the target being drawn into
  GLuint shownTexture = 0;                  // what is copied to the window, as a textured quad
  int targetWidth = 0, targetHeight = 0, targetSamples = -1;
  GLint maxSamples = 0;

  // The flat batch.
  std::vector<FlatVertex> batch;
  int batchMode = 0;
  GLuint batchTexture = 0;
  Vec2 flatScreen{1.0f};
  float pixelScale = 1.0f;  // target pixels per screen pixel

  World* world = nullptr;

  Impl(Fonts& f, const PictureCatalogue& p, std::string modelDirectory)
      : fonts(f), pictures(p), models(std::move(modelDirectory)) {}

  // ---- baked models ---------------------------------------------------------------------------------
  static GLuint uploadImage(const ModelImage& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
  }

  // The node as drawn, made on first use; null when its file or node is missing (said once).
  const GpuModelNode* modelNode(const std::string& fileName, const std::string& nodeName) {
    auto key = std::make_pair(fileName, nodeName);
    if (const auto it = modelNodes.find(key); it != modelNodes.end())
      return it->second ? &*it->second : nullptr;
    const ModelNode* node = models.node(fileName, nodeName);
    const ModelFile* file = models.file(fileName);
    if (auto problem = models.takeProblem())
      std::fprintf(stderr, "fivefloors: %s; drawing its shape instead\n", problem->c_str());
    if (node == nullptr || file == nullptr) {
      modelNodes.emplace(std::move(key), std::nullopt);
      return nullptr;
    }
    GpuModelFile& gpuFile = modelFiles[fileName];
    if (gpuFile.images.empty()) {
      gpuFile.images.assign(file->images.size(), 0);
      // The atlases hold light, not colour, stored gamma-encoded (decoded in the shader) so that the dark
      // end keeps its steps.
      gpuFile.lightmap = file->lightmap ? uploadImage(*file->lightmap) : whiteTexture;
      gpuFile.occlusion = file->occlusion ? uploadImage(*file->occlusion) : whiteTexture;
      for (GLuint t : {gpuFile.lightmap, gpuFile.occlusion}) {
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      }
    }
    GpuModelNode g;
    g.lighting = node->lighting == BakedLighting::Glow                                     ? 2
                 : node->lighting == BakedLighting::Lightmap && file->lightmap.has_value() ? 1
                                                                                           : 0;
    g.atlas = node->lighting == BakedLighting::Lightmap ? gpuFile.lightmap : gpuFile.occlusion;
    for (const ModelPart& part : node->parts) {
      GpuModelPart p;
      std::vector<float> data;
      data.reserve(part.positions.size() * 10);
      for (std::size_t i = 0; i < part.positions.size(); ++i) {
        const Vec3& v = part.positions[i];
        const Vec3& n = part.normals[i];
        data.insert(data.end(), {v.x, v.y, v.z, n.x, n.y, n.z, part.uvs[i].x, part.uvs[i].y,
                                 part.atlasUvs[i].x, part.atlasUvs[i].y});
      }
      glGenVertexArrays(1, &p.vao);
      glBindVertexArray(p.vao);
      glGenBuffers(1, &p.vbo);
      glBindBuffer(GL_ARRAY_BUFFER, p.vbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                   GL_STATIC_DRAW);
      constexpr GLsizei stride = 10 * sizeof(float);
      for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(3 * sizeof(float)));
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(6 * sizeof(float)));
      glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(8 * sizeof(float)));
      glGenBuffers(1, &p.ebo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.ebo);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(part.indices.size() * sizeof(std::uint32_t)), part.indices.data(),
                   GL_STATIC_DRAW);
      glBindVertexArray(0);
      p.count = static_cast<GLsizei>(part.indices.size());
      if (part.texture >= 0) {
        GLuint& t = gpuFile.images[static_cast<std::size_t>(part.texture)];
        if (t == 0) t = uploadImage(file->images[static_cast<std::size_t>(part.texture)]);
        p.texture = t;
      } else {
        p.texture = whiteTexture;
      }
      p.color = part.color;
      p.tinted = part.tinted;
      g.parts.push_back(p);
    }
    return &*modelNodes.emplace(std::move(key), std::move(g)).first->second;
  }

  void drawModel(const GpuModelNode& node, const MeshRenderer& renderer, const Mat4& viewProjection) {
    const Mat4& model = renderer.gameObject().localToWorld();
    const Mat4 mvp = viewProjection * model;
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUseProgram(litProgram);
    glUniformMatrix4fv(uLitMvp, 1, GL_FALSE, &mvp[0][0]);
    glUniformMatrix3fv(uLitNormal, 1, GL_FALSE, &normal[0][0]);
    glUniform1i(uLitBaked, node.lighting);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, node.atlas);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < node.parts.size(); ++i) {
      const GpuModelPart& part = node.parts[i];
      Color c = part.color;
      if (part.tinted) {
        // Tinted parts take the object's material of the same slot, as the shapes' parts do.
        const std::size_t slot = std::min(i, renderer.materials.empty() ? 0 : renderer.materials.size() - 1);
        const Material* m = renderer.material(slot);
        c = m ? m->color : Color{1.0f};
      }
      glUniform4f(uLitColor, c.r, c.g, c.b, c.a);
      glUniform1i(uLitTinted, part.tinted ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, part.texture);
      glBindVertexArray(part.vao);
      glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, nullptr);
    }
  }

  // ---- glyphs -------------------------------------------------------------------------------------
  const AtlasGlyph& glyph(FontFace face, char32_t c, int pixels) {
    const GlyphKey key{face, c, pixels};
    if (const auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    const GlyphBitmap bitmap = fonts.glyph(face, c, pixels);
    AtlasGlyph g;
    g.width = bitmap.width;
    g.height = bitmap.height;
    g.left = bitmap.left;
    g.top = bitmap.top;
    g.advance = bitmap.advance;
    if (bitmap.width > 0 && bitmap.height > 0) {
      if (shelfX + bitmap.width + 1 > kAtlasSize) {
        shelfX = 0;
        shelfY += shelfHeight + 1;
        shelfHeight = 0;
      }
      if (shelfY + bitmap.height + 1 > kAtlasSize) {
        // Full: start again (glyphs of this frame drawn so far stay valid until the next upload).
        flush();
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
      }
      glBindTexture(GL_TEXTURE_2D, atlas);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                      bitmap.pixels.data());
      g.u0 = static_cast<float>(shelfX) / kAtlasSize;
      g.v0 = static_cast<float>(shelfY) / kAtlasSize;
      g.u1 = static_cast<float>(shelfX + bitmap.width) / kAtlasSize;
      g.v1 = static_cast<float>(shelfY + bitmap.height) / kAtlasSize;
      shelfX += bitmap.width + 1;
      shelfHeight = std::max(shelfHeight, bitmap.height);
    }
    return glyphs.emplace(key, g).first->second;
  }

  // ---- flat drawing (user interface, pictures, ads) -----------------------------------------------
  void flush() {
    if (batch.empty()) return;
    glUseProgram(flatProgram);
    glUniform2f(uScreen, flatScreen.x, flatScreen.y);
    glUniform1i(uFlatMode, batchMode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture ? batchTexture : whiteTexture);
    glUniform1i(uFlatTex, 0);
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(FlatVertex)), batch.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    batch.clear();
  }

  void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c, int mode,
            GLuint texture = 0) {
    if (mode != batchMode || texture != batchTexture) {
      flush();
      batchMode = mode;
      batchTexture = texture;
    }
    const FlatVertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a},
        d{x1, y1, u1, v1, c.r, c.g, c.b, c.a}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
    batch.insert(batch.end(), {a, b, d, a, d, e});
  }
  void fill(const Rect& r, Color c) { quad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1, c, 0); }

  struct Line {
    std::u32string text;
    float width = 0;
  };

  float advanceOf(FontFace face, char32_t c, int px, float scale) {
    return glyph(face, c, px).advance * scale;
  }

  // Lays out and draws text inside a rectangle, wrapping at spaces (or anywhere in Japanese).
  void text(std::string_view utf8, const Rect& r, float pixelSize, FontFace face, Color color,
            TextAnchor anchor) {
    if (pixelSize < 1.0f) return;
    const int px = std::clamp(static_cast<int>(std::lround(pixelSize * pixelScale)), 4, kMaxGlyphPixels);
    const float scale = pixelSize / static_cast<float>(px);  // atlas pixels to screen pixels
    const std::u32string codes = decodeUtf8(utf8);
    face = fonts.faceForText(face, codes);
    std::vector<Line> lines(1);
    std::size_t breakAt = std::u32string::npos;  // last space in the current line
    for (char32_t c : codes) {
      if (c == U'\n') {
        lines.emplace_back();
        breakAt = std::u32string::npos;
        continue;
      }
      Line& line = lines.back();
      const float a = advanceOf(face, c, px, scale);
      if (line.width + a > r.width && !line.text.empty() && r.width > pixelSize) {
        Line next;
        if (c != U' ' && c < 0x3000 && breakAt != std::u32string::npos) {
          next.text = line.text.substr(breakAt + 1);
          line.text.resize(breakAt);
        }
        auto measure = [&](Line& l) {
          l.width = 0;
          for (char32_t ch : l.text) l.width += advanceOf(face, ch, px, scale);
        };
        measure(line);
        measure(next);
        lines.push_back(std::move(next));
        breakAt = std::u32string::npos;
        if (c == U' ') continue;
      }
      Line& current = lines.back();
      if (c == U' ') breakAt = current.text.size();
      current.text.push_back(c);
      current.width += a;
    }
    const float lineHeight = fonts.lineHeight(face, px) * scale;
    const float ascender = fonts.ascender(face, px) * scale;
    const float total = lineHeight * static_cast<float>(lines.size());
    const int column = static_cast<int>(anchor) % 3;  // left, centre, right
    const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    const float top = r.y + r.height;
    float firstTop = row == 0 ? top : row == 1 ? r.y + (r.height + total) * 0.5f : r.y + total;
    float baseline = firstTop - ascender - (lineHeight - ascender) * 0.35f;
    for (const Line& line : lines) {
      float x = column == 0   ? r.x
                : column == 1 ? r.x + (r.width - line.width) * 0.5f
                              : r.x + r.width - line.width;
      for (char32_t c : line.text) {
        const AtlasGlyph& g = glyph(face, c, px);
        if (g.width > 0) {
          const float x0 = x + static_cast<float>(g.left) * scale;
          const float y1 = baseline + static_cast<float>(g.top) * scale;
          quad(x0, y1 - static_cast<float>(g.height) * scale, x0 + static_cast<float>(g.width) * scale, y1,
               g.u0, g.v1, g.u1, g.v0, color, 2, atlas);
        }
        x += g.advance * scale;
      }
      baseline -= lineHeight;
    }
  }

  // A picture of the catalogue: a card with its caption, bars or camera view, or the marker ring.
  void picture(const std::string& name, const Rect& r, Color tint, bool live) {
    const PictureEntry* entry = pictures.find(name);
    if (entry == nullptr) {
      // Not in the catalogue: a plain card naming it, so a missing entry is plain to see.
      fill(r, Color{0.8f, 0.8f, 0.8f, 1.0f} * tint);
      text(name, r, std::max(10.0f, r.height * 0.12f), FontFace::Latin, Color{0.3f, 0.3f, 0.3f, tint.a},
           TextAnchor::MiddleCenter);
      return;
    }
    if (entry->shape == PictureEntry::Shape::Ring) {
      const Color red{0.95f, 0.15f, 0.1f, 1.0f};
      quad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1, red * tint, 3);
      return;
    }
    if (!entry->file.empty()) {
      imagePicture(*entry, r, tint);
      return;
    }
    fill(r, entry->background * tint);
    const float frame = std::max(1.0f, std::min(r.width, r.height) * 0.015f);
    const Color frameColor = Color{0.35f, 0.3f, 0.25f, 1.0f} * tint;
    fill({r.x, r.y, r.width, frame}, frameColor);
    fill({r.x, r.y + r.height - frame, r.width, frame}, frameColor);
    fill({r.x, r.y, frame, r.height}, frameColor);
    fill({r.x + r.width - frame, r.y, frame, r.height}, frameColor);
    Rect captionRect{r.x + r.width * 0.06f, r.y + r.height * 0.05f, r.width * 0.88f, r.height * 0.9f};
    const bool hasFigure = entry->bars >= 0 || (!entry->camera.empty() && live);
    if (hasFigure) captionRect.height = r.height * 0.28f;
    const Rect figure{r.x + r.width * 0.08f, r.y + r.height * 0.36f, r.width * 0.84f, r.height * 0.56f};
    if (entry->bars >= 0) {
      for (int i = 0; i < 4; ++i) {
        const float w = figure.width / 4.0f;
        const float h = figure.height * (0.25f + 0.25f * static_cast<float>(i));
        const Color c = i < entry->bars ? Color{0.2f, 0.5f, 0.85f, 1.0f} : Color{0.75f, 0.75f, 0.75f, 1.0f};
        fill({figure.x + w * static_cast<float>(i) + w * 0.15f, figure.y, w * 0.7f, h}, c * tint);
      }
    } else if (!entry->camera.empty() && live) {
      cameraView(entry->camera, figure);
    }
    const float size = std::clamp(std::min(r.width / 14.0f, captionRect.height / 3.0f), 8.0f, 44.0f);
    text(entry->caption(language), captionRect, size,
         language == SystemLanguage::Japanese ? FontFace::Japanese : FontFace::Latin,
         Color{0.12f, 0.12f, 0.16f, tint.a}, TextAnchor::MiddleCenter);
  }

  const ImageTexture& imageTexture(const std::string& path) {
    if (const auto it = imageTextures.find(path); it != imageTextures.end()) return it->second;
    ImageTexture t;
    if (const std::optional<ModelImage> image = readImageFile(path)) {
      glGenTextures(1, &t.texture);
      glBindTexture(GL_TEXTURE_2D, t.texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image->pixels.data());
      // Bilinear, without mipmaps: the pictures are drawn at their size on a 1080-pixel-wide screen and
      // at no less than half of it on smaller ones, where bilinear stays smooth (mipmaps would cost
      // start-up time on software GL for nothing seen).
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      t.width = static_cast<float>(image->width);
      t.height = static_cast<float>(image->height);
    } else {
      std::fprintf(stderr, "fivefloors: %s: the picture does not load; drawing a plain card instead\n",
                   path.c_str());
    }
    return imageTextures.emplace(path, t).first->second;
  }

  // A picture from a file, stretched over the rectangle, or with a border: its corners kept at the
  // border's size in canvas units, its edges stretched along and its middle both ways (nine-sliced).
  void imagePicture(const PictureEntry& entry, const Rect& r, Color tint) {
    const ImageTexture& t = imageTexture(entry.file);
    if (t.texture == 0) {
      fill(r, Color{0.8f, 0.8f, 0.8f, 1.0f} * tint);
      return;
    }
    const int mode = greyed ? 4 : 1;
    // The picture's part of its file, in texture coordinates (image rows go top first).
    const bool part = entry.rect[2] > 0;
    const float px0 = part ? static_cast<float>(entry.rect[0]) : 0.0f;
    const float py0 = part ? static_cast<float>(entry.rect[1]) : 0.0f;
    const float pw = part ? static_cast<float>(entry.rect[2]) : t.width;
    const float ph = part ? static_cast<float>(entry.rect[3]) : t.height;
    const float u0 = px0 / t.width, u1 = (px0 + pw) / t.width;
    const float vTop = py0 / t.height, vBottom = (py0 + ph) / t.height;
    if (entry.border <= 0) {
      quad(r.x, r.y, r.x + r.width, r.y + r.height, u0, vBottom, u1, vTop, tint, mode, t.texture);
      return;
    }
    const float b = static_cast<float>(entry.border);
    const float edge = std::min({b * uiScale, r.width * 0.5f, r.height * 0.5f});
    const float xs[4] = {r.x, r.x + edge, r.x + r.width - edge, r.x + r.width};
    const float ys[4] = {r.y, r.y + edge, r.y + r.height - edge, r.y + r.height};
    const float us[4] = {u0, u0 + b / t.width, u1 - b / t.width, u1};
    const float vs[4] = {vBottom, vBottom - b / t.height, vTop + b / t.height, vTop};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
          quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], tint, mode, t.texture);
  }

  // The view of a named camera, drawn into a part of the screen (a picture that shows a close-up).
  void cameraView(const std::string& cameraName, const Rect& r) {
    GameObject* object = world->find(cameraName);
    const Camera* camera = object ? object->getComponent<Camera>() : nullptr;
    if (camera == nullptr) return;
    flush();
    std::vector<const MeshRenderer*> meshList;
    world->forEachObject([&](const GameObject& o) {
      if (!o.activeInHierarchy()) return;
      if (const auto* m = o.getComponent<MeshRenderer>();
          m && m->enabled() && m->mesh && camera->draws(o.layer()))
        meshList.push_back(m);
    });
    std::vector<const TextMesh*> labels;
    for (const TextMesh* t : world->textMeshes())
      if (t->isActiveAndEnabled() && camera->draws(t->gameObject().layer())) labels.push_back(t);
    const Vec2 savedScreen = flatScreen;
    scene(*camera, r, true, meshList, labels);
    glViewport(0, 0, targetWidth, targetHeight);
    beginFlat(savedScreen);
  }

  // ---- 3D -----------------------------------------------------------------------------------------
  GpuMesh& gpuMesh(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes.find(mesh.get());
    if (it != meshes.end()) return it->second;
    GpuMesh g;
    g.keepAlive = mesh;
    std::vector<float> data;
    data.reserve(mesh->vertices.size() * 8);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
      const Vec3 p = mesh->vertices[i];
      const Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : Vec3{0, 1, 0};
      const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2{0, 0};
      data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    for (const auto& part : mesh->parts) {
      GLuint ebo = 0;
      glGenBuffers(1, &ebo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.size() * sizeof(std::uint32_t)),
                   part.data(), GL_STATIC_DRAW);
      g.parts.emplace_back(ebo, static_cast<GLsizei>(part.size()));
    }
    glBindVertexArray(0);
    return meshes.emplace(mesh.get(), std::move(g)).first->second;
  }

  // A catalogue picture as a texture for a surface (drawn once, without any camera view).
  GLuint pictureTexture(const std::string& name) {
    if (const auto it = pictureTextures.find(name); it != pictureTextures.end()) return it->second;
    GLuint texture = 0;
    if (pictures.find(name) != nullptr) {
      // Drawn in the middle of a 3D pass: keep its viewport, scissor and depth state.
      GLint viewport[4], scissor[4];
      glGetIntegerv(GL_VIEWPORT, viewport);
      glGetIntegerv(GL_SCISSOR_BOX, scissor);
      const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
      const bool depth = glIsEnabled(GL_DEPTH_TEST);
      glDisable(GL_SCISSOR_TEST);
      const Vec2 savedScreen = flatScreen;
      glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPictureTexture, kPictureTexture, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      GLuint fbo = 0;
      glGenFramebuffers(1, &fbo);
      glBindFramebuffer(GL_FRAMEBUFFER, fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
      glViewport(0, 0, kPictureTexture, kPictureTexture);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      const float savedScale = pixelScale;
      pixelScale = 1.0f;
      beginFlat({kPictureTexture, kPictureTexture});
      picture(name, {0, 0, kPictureTexture, kPictureTexture}, Color{1.0f}, false);
      flush();
      pixelScale = savedScale;
      flatScreen = savedScreen;
      glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
      glDeleteFramebuffers(1, &fbo);
      glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
      glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
      if (scissored) glEnable(GL_SCISSOR_TEST);
      if (depth) glEnable(GL_DEPTH_TEST);
    }
    pictureTextures.emplace(name, texture);
    return texture;
  }

  void scene(const Camera& camera, const Rect& screenRect, bool clear,
             const std::vector<const MeshRenderer*>& list, const std::vector<const TextMesh*>& labels) {
    const GLint x = static_cast<GLint>(std::lround(screenRect.x * pixelScale));
    const GLint y = static_cast<GLint>(std::lround(screenRect.y * pixelScale));
    const GLsizei w = static_cast<GLsizei>(std::lround(screenRect.width * pixelScale));
    const GLsizei h = static_cast<GLsizei>(std::lround(screenRect.height * pixelScale));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    if (clear) {
      glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const float aspect = screenRect.height > 0 ? screenRect.width / screenRect.height : 1.0f;
    const Mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    const Mat4 viewProjection = projection * camera.viewMatrix();
    glUseProgram(meshProgram);
    const Vec3 light = glm::normalize(Vec3{0.35f, 0.8f, -0.45f});
    glUniform3f(uLight, light.x, light.y, light.z);
    glUniform1i(uMeshTex, 0);
    glActiveTexture(GL_TEXTURE0);
    // Baked models first, the opaque ones nearest first: their shading costs more than the shapes',
    // and on software GL the depth test then skips what the car's walls hide of the room behind them.
    const Vec3 eye = camera.gameObject().position();
    modelDraws.clear();
    for (const MeshRenderer* renderer : list) {
      if (renderer->model.empty()) continue;
      if (const GpuModelNode* node = modelNode(renderer->model, renderer->modelNode)) {
        const bool opaque = std::all_of(renderer->materials.begin(), renderer->materials.end(),
                                        [](const auto& m) { return !m || m->color.a >= 0.999f; });
        const float distance = glm::distance(eye, renderer->gameObject().position());
        modelDraws.push_back({opaque ? distance : 1e30f, node, renderer});
      }
    }
    std::stable_sort(modelDraws.begin(), modelDraws.end(),
                     [](const ModelDraw& a, const ModelDraw& b) { return a.distance < b.distance; });
    for (const ModelDraw& draw : modelDraws)
      if (draw.distance < 1e30f) drawModel(*draw.node, *draw.renderer, viewProjection);
    glUseProgram(meshProgram);
    for (const MeshRenderer* renderer : list) {
      if (!renderer->model.empty() && modelNode(renderer->model, renderer->modelNode) != nullptr) continue;
      GpuMesh& g = gpuMesh(renderer->mesh);
      const Mat4& model = renderer->gameObject().localToWorld();
      const Mat4 mvp = viewProjection * model;
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
      glUniformMatrix4fv(uMvp, 1, GL_FALSE, &mvp[0][0]);
      glUniformMatrix3fv(uNormal, 1, GL_FALSE, &normal[0][0]);
      glBindVertexArray(g.vao);
      for (std::size_t i = 0; i < g.parts.size(); ++i) {
        const Material* m =
            renderer->material(std::min(i, renderer->materials.empty() ? 0 : renderer->materials.size() - 1));
        const Color c = m ? m->color : Color{1.0f};
        GLuint texture = 0;
        if (m && !m->picture.empty()) {
          texture = pictureTexture(m->picture);
          glUseProgram(meshProgram);
          glBindVertexArray(g.vao);
        }
        glUniform4f(uColor, c.r, c.g, c.b, c.a);
        glUniform1i(uMode, texture ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTexture);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.parts[i].first);
        glDrawElements(GL_TRIANGLES, g.parts[i].second, GL_UNSIGNED_INT, nullptr);
      }
    }
    // See-through models (a colour the game fades) after everything solid, in the scene's order.
    for (const ModelDraw& draw : modelDraws)
      if (draw.distance >= 1e30f) drawModel(*draw.node, *draw.renderer, viewProjection);
    glUseProgram(meshProgram);
    labelsPass(viewProjection, labels);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
  }

  // 3D labels: each visible character's quad (as the engine laid it out, or as a behaviour bent it)
  // carries the real glyph, stretched from the font's advance to the engine's.
  void labelsPass(const Mat4& viewProjection, const std::vector<const TextMesh*>& labels) {
    if (labels.empty()) return;
    std::vector<float> data;
    const glm::mat3 identity{1.0f};
    glUniformMatrix4fv(uMvp, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix3fv(uNormal, 1, GL_FALSE, &identity[0][0]);
    glUniform1i(uMode, 2);
    for (const TextMesh* label : labels) {
      const FontFace face = fonts.faceForText(faceForFontName(label->font, false), decodeUtf8(label->text()));
      const Mat4 model = label->labelToWorld();
      data.clear();
      for (const LabelCharacter& ch : labelCharacters(*label)) {
        const AtlasGlyph& g = glyph(face, ch.character, kLabelGlyphPixels);
        if (g.width == 0 || g.advance <= 0) continue;
        Vec3 corners[4];
        for (std::size_t k = 0; k < 4; ++k) corners[k] = Vec3(model * Vec4(ch.corners[k], 1.0f));
        // The engine's cell spans its advance across and 0.2 em below to 0.8 em above the baseline. The
        // glyph keeps its own shape, centred in the cell: stretched to the cell a narrow letter would look
        // bolder than its neighbours.
        const float em = kLabelGlyphPixels;
        const float cell =
            glm::length(corners[3] - corners[0]) / std::max(glm::length(corners[1] - corners[0]), 1e-6f);
        const float across = em * std::max(cell, 1e-3f);  // the cell's width in glyph pixels
        const float inset = (across - g.advance) * 0.5f;
        const float fx0 = (inset + static_cast<float>(g.left)) / across,
                    fx1 = (inset + static_cast<float>(g.left + g.width)) / across;
        const float fy0 = static_cast<float>(g.top - g.height) / em + 0.2f,
                    fy1 = static_cast<float>(g.top) / em + 0.2f;
        const Vec3 p00 = bilerp(corners, fx0, fy0), p10 = bilerp(corners, fx1, fy0),
                   p11 = bilerp(corners, fx1, fy1), p01 = bilerp(corners, fx0, fy1);
        auto push = [&](const Vec3& p, float u, float v) {
          data.insert(data.end(), {p.x, p.y, p.z, 0, 0, 1, u, v});
        };
        push(p00, g.u0, g.v1);
        push(p10, g.u1, g.v1);
        push(p11, g.u1, g.v0);
        push(p00, g.u0, g.v1);
        push(p11, g.u1, g.v0);
        push(p01, g.u0, g.v0);
      }
      if (data.empty()) continue;
      glUseProgram(meshProgram);
      glUniform4f(uColor, label->color.r, label->color.g, label->color.b, label->color.a);
      glBindTexture(GL_TEXTURE_2D, atlas);
      glBindVertexArray(labelVao);
      glBindBuffer(GL_ARRAY_BUFFER, labelVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                   GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data.size() / 8));
    }
  }

  // Flat drawing in `screen` units over the whole of the bound target (the caller sets the viewport).
  void beginFlat(Vec2 screen) {
    flatScreen = screen;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void ensureTarget(int width, int height, int samples) {
    if (width == targetWidth && height == targetHeight && samples == targetSamples && targetFbo != 0) return;
    if (targetFbo) {
      glDeleteFramebuffers(1, &targetFbo);
      glDeleteRenderbuffers(1, &targetColor);
      glDeleteRenderbuffers(1, &targetDepth);
      glDeleteTextures(1, &shownTexture);
      targetColor = 0;
    }
    if (resolveFbo) {
      glDeleteFramebuffers(1, &resolveFbo);
      glDeleteRenderbuffers(1, &resolveDepth);
      resolveFbo = resolveDepth = 0;
    }
    targetWidth = width;
    targetHeight = height;
    targetSamples = samples;
    glGenTextures(1, &shownTexture);
    glBindTexture(GL_TEXTURE_2D, shownTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &targetFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
    if (samples > 0) {
      // A multisampled target can only be read once resolved into a single-sample one.
      glGenRenderbuffers(1, &targetColor);
      glBindRenderbuffer(GL_RENDERBUFFER, targetColor);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor);
    } else {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shownTexture, 0);
    }
    glGenRenderbuffers(1, &targetDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, targetDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth);
    if (samples > 0) {
      glGenFramebuffers(1, &resolveFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shownTexture, 0);
      glGenRenderbuffers(1, &resolveDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, resolveDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resolveDepth);
    }
  }

  // The finished target onto the window, through the 2D shader: on software GL a framebuffer blit
  // costs a shader build of its own on the first frame, and this one is built already.
  void showTarget(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, shownTexture);
    const GLint filter = targetWidth == width && targetHeight == height ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    flatScreen = Vec2(static_cast<float>(width), static_cast<float>(height));
    quad(0, 0, flatScreen.x, flatScreen.y, 0, 0, 1, 1, Color{1.0f}, 1, shownTexture);
    flush();
    glEnable(GL_BLEND);
  }

  void adOverlay(AdScreen& ads, Vec2 screen) {
    const bool japanese = language == SystemLanguage::Japanese;
    const FontFace face = japanese ? FontFace::Japanese : FontFace::Latin;
    const float unit = screen.x / 360.0f;  // one density-independent pixel of a phone-width screen
    auto strip = [&](float y) {
      const Rect r{0, y, screen.x, 50.0f * unit};
      fill(r, Color{0.98f, 0.93f, 0.55f, 1.0f});
      fill({0, y, screen.x, 1.0f * unit}, Color{0.6f, 0.55f, 0.2f, 1.0f});
      text(japanese ? "広告（シミュレーション）" : "Advertisement (simulated banner)", r, 16.0f * unit, face,
           Color{0.25f, 0.2f, 0.05f, 1.0f}, TextAnchor::MiddleCenter);
    };
    if (ads.bannerShowing(BannerPosition::Top)) strip(screen.y - 50.0f * unit);
    if (ads.bannerShowing(BannerPosition::Bottom)) strip(0);
    if (const auto card = ads.fullScreenCard()) {
      fill({0, 0, screen.x, screen.y}, Color{0.05f, 0.05f, 0.08f, 0.92f});
      const Rect r{0, 0, screen.x, screen.y};  // a real ad covers the whole screen
      fill(r, Color{0.97f, 0.97f, 0.99f, 1.0f});
      const bool rewarded = card->format == AdFormat::Rewarded;
      text(japanese ? "広告" : "Advertisement", {r.x, r.y + r.height * 0.62f, r.width, r.height * 0.3f},
           30.0f * unit, face, Color{0.1f, 0.1f, 0.15f, 1.0f}, TextAnchor::MiddleCenter);
      text(rewarded
               ? (japanese ? "リワード広告（シミュレーション）" : "Simulated rewarded ad")
               : (japanese ? "インタースティシャル広告（シミュレーション）" : "Simulated interstitial ad"),
           {r.x, r.y + r.height * 0.45f, r.width, r.height * 0.15f}, 16.0f * unit, face,
           Color{0.3f, 0.3f, 0.35f, 1.0f}, TextAnchor::MiddleCenter);
      // The close button; closing before the countdown ends grants no reward.
      const Rect close = AdScreen::closeButton(screen);
      fill(close, Color{0.85f, 0.85f, 0.88f, 1.0f});
      text("×", close, close.height * 0.8f, FontFace::Latin, Color{0.2f, 0.2f, 0.25f, 1.0f},
           TextAnchor::MiddleCenter);
      const std::string count = std::to_string(card->secondsLeft);
      const std::string line =
          rewarded ? (japanese ? "報酬まであと " + count + " 秒" : "Reward in " + count + " s")
                   : (japanese ? "あと " + count + " 秒で閉じます" : "Closes in " + count + " s");
      text(line, {r.x, r.y + r.height * 0.1f, r.width, r.height * 0.3f}, 26.0f * unit, face,
           Color{0.8f, 0.2f, 0.1f, 1.0f}, TextAnchor::MiddleCenter);
    }
  }
};

Renderer::Renderer(Fonts& fonts, const PictureCatalogue& pictures, std::string modelDirectory)
    : impl_(std::make_unique<Impl>(fonts, pictures, std::move(modelDirectory))) {}

Renderer::~Renderer() = default;

std::optional<std::string> Renderer::initialise(bool desktopGl) {
  Impl& r = *impl_;
  const std::string header = desktopGl ? "#version 330 core\n" : "#version 300 es\n";
  std::string error;
  r.meshProgram = link(header, kMeshVertex, kMeshFragment, error);
  if (r.meshProgram == 0) return "the 3D shader does not build: " + error;
  r.flatProgram = link(header, kFlatVertex, kFlatFragment, error);
  if (r.flatProgram == 0) return "the 2D shader does not build: " + error;
  r.litProgram = link(header, kLitVertex, kLitFragment, error);
  if (r.litProgram == 0) return "the baked-model shader does not build: " + error;
  r.uLitMvp = glGetUniformLocation(r.litProgram, "uMvp");
  r.uLitNormal = glGetUniformLocation(r.litProgram, "uNormal");
  r.uLitColor = glGetUniformLocation(r.litProgram, "uColor");
  r.uLitTinted = glGetUniformLocation(r.litProgram, "uTinted");
  r.uLitBaked = glGetUniformLocation(r.litProgram, "uBakedLight");
  r.uLitSun = glGetUniformLocation(r.litProgram, "uSun");
  glUseProgram(r.litProgram);
  glUniform1i(glGetUniformLocation(r.litProgram, "uBase"), 0);
  glUniform1i(glGetUniformLocation(r.litProgram, "uAtlas"), 1);
  // The sun of the simple light: from above, a little from the viewer's side of a room's walls.
  const Vec3 sun = glm::normalize(Vec3{0.3f, 0.85f, -0.4f});
  glUniform3f(r.uLitSun, sun.x, sun.y, sun.z);
  r.uMvp = glGetUniformLocation(r.meshProgram, "uMvp");
  r.uNormal = glGetUniformLocation(r.meshProgram, "uNormal");
  r.uColor = glGetUniformLocation(r.meshProgram, "uColor");
  r.uMode = glGetUniformLocation(r.meshProgram, "uMode");
  r.uLight = glGetUniformLocation(r.meshProgram, "uLight");
  r.uMeshTex = glGetUniformLocation(r.meshProgram, "uTex");
  r.uScreen = glGetUniformLocation(r.flatProgram, "uScreen");
  r.uFlatMode = glGetUniformLocation(r.flatProgram, "uMode");
  r.uFlatTex = glGetUniformLocation(r.flatProgram, "uTex");

  glGenVertexArrays(1, &r.flatVao);
  glBindVertexArray(r.flatVao);
  glGenBuffers(1, &r.flatVbo);
  glBindBuffer(GL_ARRAY_BUFFER, r.flatVbo);
  constexpr GLsizei flatStride = sizeof(FlatVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, flatStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, flatStride,
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, flatStride,
                        reinterpret_cast<const void*>(4 * sizeof(float)));

  glGenVertexArrays(1, &r.labelVao);
  glBindVertexArray(r.labelVao);
  glGenBuffers(1, &r.labelVbo);
  glBindBuffer(GL_ARRAY_BUFFER, r.labelVbo);
  constexpr GLsizei labelStride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, labelStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, labelStride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, labelStride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &r.whiteTexture);
  glBindTexture(GL_TEXTURE_2D, r.whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenTextures(1, &r.atlas);
  glBindTexture(GL_TEXTURE_2D, r.atlas);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGetIntegerv(GL_MAX_SAMPLES, &r.maxSamples);
  if (std::getenv("FF_GL_DEBUG"))
    std::fprintf(stderr, "GL: %s / %s, max samples %d\n",
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)), r.maxSamples);
  return std::nullopt;
}

void Renderer::drawFrame(World& world, AdScreen* ads, int width, int height) {
  Impl& r = *impl_;
  r.world = &world;
  r.language = world.device().systemLanguage() == SystemLanguage::Japanese ? SystemLanguage::Japanese
                                                                           : SystemLanguage::English;
  const Vec2 screen = world.device().screenSize();
  // Quality 1: full resolution with multisampling; quality 0: two thirds of it, without.
  const bool high = world.device().qualityLevel() == 1;
  const int targetW = high ? width : std::max(1, width * 2 / 3);
  const int targetH = high ? height : std::max(1, height * 2 / 3);
  r.ensureTarget(targetW, targetH, high ? std::min(4, static_cast<int>(r.maxSamples)) : 0);
  r.pixelScale = static_cast<float>(targetW) / screen.x;

  glBindFramebuffer(GL_FRAMEBUFFER, r.targetFbo);
  r.drawFbo = r.targetFbo;
  glViewport(0, 0, targetW, targetH);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const DrawList list = buildDrawList(world);
  for (const CameraPass& pass : list.cameras)
    r.scene(*pass.camera, pass.pixels, pass.clearsColor, pass.meshes, pass.labels);

  // Only the 3D views are multisampled: the user interface is flat, axis-aligned and antialiased on its
  // own, so it is drawn after the resolve, into the single-sample target (much cheaper on software GL).
  if (r.resolveFbo != 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.targetFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, r.resolveFbo);
    glBlitFramebuffer(0, 0, targetW, targetH, 0, 0, targetW, targetH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, r.resolveFbo);
    r.drawFbo = r.resolveFbo;
  }
  glViewport(0, 0, targetW, targetH);
  r.beginFlat(screen);
  for (const UiItem& item : list.ui) {
    Color c = item.color;
    // Unavailable: grey and faded; pressed: darker, as if pushed in.
    if (item.disabledButton) {
      const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      c = Color{grey * 0.7f, grey * 0.7f, grey * 0.7f, c.a * 0.55f};
    } else if (item.pressedButton) {
      c = Color{c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
    }
    if (item.kind == UiItem::Kind::Image) {
      if (item.image->picture.empty()) {
        r.fill(item.rect, c);
      } else {
        r.uiScale = item.scale;
        r.greyed = item.disabledButton;
        r.picture(item.image->picture, item.rect, c, true);
        r.greyed = false;
      }
    } else {
      const Text& t = *item.text;
      const bool bold = t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldItalic;
      r.text(t.text, item.rect, static_cast<float>(t.fontSize) * item.scale, faceForFontName(t.font, bold), c,
             t.alignment);
    }
  }
  if (ads) r.adOverlay(*ads, screen);
  r.flush();

  r.showTarget(width, height);
  if (std::getenv("FF_GL_DEBUG")) std::fprintf(stderr, "GL error after frame: 0x%x\n", glGetError());
}

std::vector<std::uint8_t> Renderer::readPixels(int width, int height) const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows go bottom first; files go top first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(
        pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
        pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
        pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

}  // namespace ff
