#include "app/frontend/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/frontend/AdCard.h"
#include "app/frontend/AdScreen.h"
#include "app/frontend/DrawList.h"
#include "app/frontend/FlatPainter.h"
#include "app/frontend/Fonts.h"
#include "app/frontend/GlyphAtlas.h"
#include "app/frontend/GpuMeshes.h"
#include "app/frontend/PictureRenderer.h"
#include "app/frontend/RenderTarget.h"
#include "app/frontend/Shaders.h"
#include "app/frontend/TextLayout.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace ff {
namespace {

constexpr int kLabelGlyphPixels = 64;

struct ModelDraw {
  float distance = 0;  // from the camera; the see-through ones go last
  const GpuModelNode* node = nullptr;
  const MeshRenderer* renderer = nullptr;
};

}  // namespace

struct Renderer::Impl {
  Fonts& fonts;
  SystemLanguage language = SystemLanguage::English;
  Shaders shaders;
  GlyphAtlas atlas;
  FlatPainter flat;
  PictureRenderer pictures;
  GpuMeshes meshes;
  RenderTarget target;
  GLint maxSamples = 0;
  GLuint whiteTexture = 0;
  GLuint labelVao = 0, labelVbo = 0;
  std::vector<ModelDraw> modelDraws;  // this pass's, kept to spare the allocation
  std::vector<float> labelData;
  World* world = nullptr;

  Impl(Fonts& f, const PictureCatalogue& p, std::string modelDirectory)
      : fonts(f), atlas(f), flat(f, atlas, shaders), pictures(p, flat), meshes(std::move(modelDirectory)) {
    atlas.beforeReset = [this] { flat.flush(); };
    pictures.cameraView = [this](const std::string& name, const Rect& r) { cameraView(name, r); };
  }

  ~Impl() {
    if (labelVbo) glDeleteBuffers(1, &labelVbo);
    if (labelVao) glDeleteVertexArrays(1, &labelVao);
    if (whiteTexture) glDeleteTextures(1, &whiteTexture);
  }

  void drawModel(const GpuModelNode& node, const MeshRenderer& renderer, const Mat4& viewProjection) {
    const LitProgram* lit = shaders.lit();
    if (lit == nullptr) return;
    const Mat4& model = renderer.gameObject().localToWorld();
    const Mat4 mvp = viewProjection * model;
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUseProgram(lit->id);
    glUniformMatrix4fv(lit->mvp, 1, GL_FALSE, &mvp[0][0]);
    glUniformMatrix3fv(lit->normal, 1, GL_FALSE, &normal[0][0]);
    glUniform1i(lit->baked, node.lighting);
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
      glUniform4f(lit->color, c.r, c.g, c.b, c.a);
      glUniform1i(lit->tinted, part.tinted ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, part.texture);
      glBindVertexArray(part.vao);
      glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, nullptr);
    }
  }

  // The view of a named camera, drawn into a part of the screen (a picture that shows a close-up).
  void cameraView(const std::string& cameraName, const Rect& r) {
    GameObject* object = world->find(cameraName);
    const Camera* camera = object ? object->getComponent<Camera>() : nullptr;
    if (camera == nullptr) return;
    flat.flush();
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
    const Vec2 savedScreen = flat.screen();
    scene(*camera, r, true, meshList, labels);
    glViewport(0, 0, target.width(), target.height());
    flat.begin(savedScreen);
  }

  void scene(const Camera& camera, const Rect& screenRect, bool clear,
             const std::vector<const MeshRenderer*>& list, const std::vector<const TextMesh*>& labels) {
    const float pixelScale = flat.pixelScale();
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
    glActiveTexture(GL_TEXTURE0);
    // Baked models first, the opaque ones nearest first: their shading costs more than the shapes',
    // and on software GL the depth test then skips what the car's walls hide of the room behind them.
    const Vec3 eye = camera.gameObject().position();
    modelDraws.clear();
    for (const MeshRenderer* renderer : list) {
      if (renderer->model.empty()) continue;
      if (const GpuModelNode* node = meshes.modelNode(renderer->model, renderer->modelNode)) {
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
    if (const MeshProgram* mesh = shaders.mesh()) {
      glUseProgram(mesh->id);
      for (const MeshRenderer* renderer : list) {
        if (!renderer->model.empty() && meshes.modelNode(renderer->model, renderer->modelNode) != nullptr)
          continue;
        GpuMesh& g = meshes.mesh(renderer->mesh);
        const Mat4& model = renderer->gameObject().localToWorld();
        const Mat4 mvp = viewProjection * model;
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(mesh->mvp, 1, GL_FALSE, &mvp[0][0]);
        glUniformMatrix3fv(mesh->normal, 1, GL_FALSE, &normal[0][0]);
        glBindVertexArray(g.vao);
        for (std::size_t i = 0; i < g.parts.size(); ++i) {
          const Material* m = renderer->material(
              std::min(i, renderer->materials.empty() ? 0 : renderer->materials.size() - 1));
          const Color c = m ? m->color : Color{1.0f};
          GLuint texture = 0;
          if (m && !m->picture.empty()) {
            texture = pictures.texture(m->picture, target.drawing());
            glUseProgram(mesh->id);
            glBindVertexArray(g.vao);
          }
          glUniform4f(mesh->color, c.r, c.g, c.b, c.a);
          glUniform1i(mesh->mode, texture ? 1 : 0);
          glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTexture);
          glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.parts[i].first);
          glDrawElements(GL_TRIANGLES, g.parts[i].second, GL_UNSIGNED_INT, nullptr);
        }
      }
    }
    // See-through models (a colour the game fades) after everything solid, in the scene's order.
    for (const ModelDraw& draw : modelDraws)
      if (draw.distance >= 1e30f) drawModel(*draw.node, *draw.renderer, viewProjection);
    labelsPass(viewProjection, labels);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
  }

  // 3D labels: each visible character's quad (as the engine laid it out, or as a behaviour bent it)
  // carries the real glyph, kept in its own shape inside the engine's cell.
  void labelsPass(const Mat4& viewProjection, const std::vector<const TextMesh*>& labels) {
    if (labels.empty()) return;
    const MeshProgram* mesh = shaders.mesh();
    if (mesh == nullptr) return;
    glUseProgram(mesh->id);
    const glm::mat3 identity{1.0f};
    glUniformMatrix4fv(mesh->mvp, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix3fv(mesh->normal, 1, GL_FALSE, &identity[0][0]);
    glUniform1i(mesh->mode, 2);
    for (const TextMesh* label : labels) {
      const FontFace face = fonts.faceForText(faceForFontName(label->font, false), decodeUtf8(label->text()));
      const Mat4 model = label->labelToWorld();
      labelData.clear();
      for (const LabelCharacter& ch : labelCharacters(*label)) {
        const AtlasGlyph& g = atlas.glyph(face, ch.character, kLabelGlyphPixels);
        if (g.metrics.width == 0 || g.metrics.advance <= 0) continue;
        std::array<Vec3, 4> cell;
        for (std::size_t k = 0; k < 4; ++k) cell[k] = Vec3(model * Vec4(ch.corners[k], 1.0f));
        const std::array<Vec3, 4> q = labelGlyphQuad(cell, g.metrics, kLabelGlyphPixels);
        auto push = [&](const Vec3& p, float u, float v) {
          labelData.insert(labelData.end(), {p.x, p.y, p.z, 0, 0, 1, u, v});
        };
        push(q[0], g.u0, g.v1);
        push(q[3], g.u1, g.v1);
        push(q[2], g.u1, g.v0);
        push(q[0], g.u0, g.v1);
        push(q[2], g.u1, g.v0);
        push(q[1], g.u0, g.v0);
      }
      if (labelData.empty()) continue;
      glUseProgram(mesh->id);
      glUniform4f(mesh->color, label->color.r, label->color.g, label->color.b, label->color.a);
      glBindTexture(GL_TEXTURE_2D, atlas.texture());
      glBindVertexArray(labelVao);
      glBindBuffer(GL_ARRAY_BUFFER, labelVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(labelData.size() * sizeof(float)),
                   labelData.data(), GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(labelData.size() / 8));
    }
  }
};

Renderer::Renderer(Fonts& fonts, const PictureCatalogue& pictures, std::string modelDirectory)
    : impl_(std::make_unique<Impl>(fonts, pictures, std::move(modelDirectory))) {}

Renderer::~Renderer() = default;

std::optional<std::string> Renderer::initialise(bool desktopGl) {
  Impl& r = *impl_;
  r.shaders.setDesktop(desktopGl);
  // The 2D shader shows every frame; the 3D ones are built when a frame first needs them.
  if (r.shaders.flat() == nullptr) return r.shaders.error();

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &r.whiteTexture);
  glBindTexture(GL_TEXTURE_2D, r.whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  r.flat.create(r.whiteTexture);
  r.meshes.setWhiteTexture(r.whiteTexture);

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

  r.atlas.create();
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
  r.pictures.setLanguage(r.language);
  const Vec2 screen = world.device().screenSize();
  // Quality 1: full resolution with multisampling; quality 0: two thirds of it, without.
  const bool high = world.device().qualityLevel() == 1;
  const int targetW = high ? width : std::max(1, width * 2 / 3);
  const int targetH = high ? height : std::max(1, height * 2 / 3);
  r.target.bind(targetW, targetH, high ? std::min(4, static_cast<int>(r.maxSamples)) : 0);
  r.flat.setPixelScale(static_cast<float>(targetW) / screen.x);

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
  r.target.resolve();
  glViewport(0, 0, targetW, targetH);
  r.flat.begin(screen);
  for (const UiItem& item : list.ui) {
    Color c = item.color;
    if (item.disabledButton) c = Color{c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, c.a * 0.6f};
    if (item.kind == UiItem::Kind::Image) {
      if (item.image->picture.empty()) {
        r.flat.fill(item.rect, c);
      } else {
        r.pictures.draw(item.image->picture, item.rect, c, true);
      }
    } else {
      const Text& t = *item.text;
      const bool bold = t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldItalic;
      r.flat.text(t.text, item.rect, static_cast<float>(t.fontSize) * item.scale,
                  faceForFontName(t.font, bold), c, t.alignment);
    }
  }
  if (ads) drawAdOverlay(r.flat, *ads, screen, r.language);
  r.flat.flush();

  r.target.show(r.flat, width, height);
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
