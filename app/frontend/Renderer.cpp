#include "app/frontend/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "app/frontend/AdCard.h"
#include "app/frontend/AdScreen.h"
#include "app/frontend/CellView.h"
#include "app/frontend/DrawList.h"
#include "app/frontend/FlatPainter.h"
#include "app/frontend/Fonts.h"
#include "app/frontend/Frustum.h"
#include "app/frontend/GlTexture.h"
#include "app/frontend/GlyphAtlas.h"
#include "app/frontend/GpuMeshes.h"
#include "app/frontend/PictureRenderer.h"
#include "app/frontend/RenderTarget.h"
#include "app/frontend/SceneSignature.h"
#include "app/frontend/Shaders.h"
#include "app/frontend/StartupTrace.h"
#include "app/frontend/StaticBatches.h"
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
constexpr float kSeeThrough = 1e30f;  // the distance that sorts see-through things last

bool opaque(const MeshRenderer& r) {
  return std::all_of(r.materials.begin(), r.materials.end(),
                     [](const auto& m) { return !m || m->color.a >= 0.999f; });
}

// A baked model to draw: a node on its own (or only its tinted parts, when the rest is merged), or one
// merged group of the fixed room.
struct LitDraw {
  float distance = 0;  // from the camera, to sort the opaque ones nearest first
  const GpuModelNode* node = nullptr;
  const MeshRenderer* renderer = nullptr;
  bool onlyTinted = false;
  int group = -1;  // a merged group, when node is null
  int lighting = 0;
};

struct ShapeDraw {
  float distance = 0;
  const MeshRenderer* renderer = nullptr;
  GpuMesh* mesh = nullptr;
};

// A run of the frame's 3D labels in one colour, in the one buffer of all the labels of a pass.
struct LabelRun {
  GLint first = 0;
  GLsizei count = 0;
  Color color{1.0f};
};

// A view's part of the target in whole pixels: x, y, width, height.
std::array<GLint, 4> viewportPixels(const Rect& screenRect, float pixelScale) {
  return {static_cast<GLint>(std::lround(screenRect.x * pixelScale)),
          static_cast<GLint>(std::lround(screenRect.y * pixelScale)),
          static_cast<GLint>(std::lround(screenRect.width * pixelScale)),
          static_cast<GLint>(std::lround(screenRect.height * pixelScale))};
}
bool covers(const std::array<GLint, 4>& outer, const std::array<GLint, 4>& inner) {
  return outer[0] <= inner[0] && outer[1] <= inner[1] && outer[0] + outer[2] >= inner[0] + inner[2] &&
         outer[1] + outer[3] >= inner[1] + inner[3];
}
bool covers(const std::array<GLint, 4>& viewport, int width, int height) {
  return covers(viewport, {0, 0, width, height});
}

// A stand-in for std::stable_sort, which may allocate a buffer: the lists are a few hundred long.
template <typename T, typename Less>
void insertionSort(std::vector<T>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i)
    for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace

struct Renderer::Impl {
  Fonts& fonts;
  SystemLanguage language = SystemLanguage::English;
  Shaders shaders;
  GlyphAtlas atlas;
  FlatPainter flat;
  PictureRenderer pictures;
  GpuMeshes meshes;
  StaticBatches batches;
  RenderTarget target;
  GLint maxSamples = 0;
  GLuint whiteTexture = 0;
  GLuint labelVao = 0, labelVbo = 0;
  // Everything drawn on its own, culled and unsorted, as before merging: the reference the merged,
  // culled and sorted frame is compared with (FF_RENDER_PLAIN=1).
  bool plain = false;
  std::string hiddenCanvas;  // a canvas every frame leaves out (pictures of the game without its buttons)
  bool debug = false;
  World* world = nullptr;

  // This frame's lists, kept from frame to frame so that drawing allocates nothing.
  DrawList list;
  std::vector<StaticBatches::Instance> fixedInstances;
  std::vector<std::pair<const MeshRenderer*, int>> memberOf;  // sorted by renderer
  std::vector<char> memberShown;
  std::vector<LitDraw> litDraws, seeThroughDraws;
  std::vector<ShapeDraw> shapeDraws, seeThroughShapes;
  std::vector<float> labelData;
  std::vector<LabelRun> labelRuns;
  std::vector<LabelCharacter> labelChars;
  std::map<std::string, std::vector<LabelCharacter>, std::less<>> straightLabels;
  std::map<std::string, FontFace, std::less<>> labelFaces;  // by font name, NUL, text
  std::string labelKey;
  Mat4 labelViewProjection{1.0f};
  std::vector<const MeshRenderer*> viewMeshes;
  const std::vector<const VisibilityCell*> noCells;
  std::vector<const TextMesh*> viewLabels;
  CellView cellView;                     // what the walls of the current camera's room or car hide
  std::vector<const GameObject*> drawn;  // what this frame's 3D views drew
  int draws = 0, culled = 0, rebuilds = 0;
  SceneSignature signature;  // what the kept scene picture shows
  bool reused = false;       // the last frame kept the scene picture of the one before
  bool keepScene = true;
  GLuint currentProgram = 0;
  bool blending = true;  // GL_BLEND, as the 3D passes last set it
  bool drawn3d = false;  // a frame has had something 3D to draw
  int framesDrawn = 0;
  // A view whose model files were still being read fades in from its background colour once they are
  // drawn (the title's backdrop on the second frame), rather than appearing at once.
  static constexpr double kArrivalFade = 0.45;  // seconds of game time
  // The fade runs from the first frame's game time, so a frame drawn long after it (a screenshot after
  // steps without drawing) shows the view whole.
  double firstWaitTime = -1.0;          // the game time of the first frame, when it left something out
  double arrivalStart = -1.0;           // where the fade's clock starts, once the models are drawn
  int frameWidth = 0, frameHeight = 0;  // of what this frame draws into (the target or the window)

  Impl(Fonts& f, const PictureCatalogue& p, std::string modelDirectory)
      : fonts(f), atlas(f), flat(f, atlas, shaders), pictures(p, flat), meshes(std::move(modelDirectory)) {
    atlas.beforeReset = [this] {
      flat.flush();
      flushLabels();
    };
    pictures.cameraView = [this](const std::string& name, const Rect& r) { cameraView(name, r); };
  }

  ~Impl() {
    if (labelVbo) glDeleteBuffers(1, &labelVbo);
    if (labelVao) glDeleteVertexArrays(1, &labelVao);
    if (whiteTexture) glDeleteTextures(1, &whiteTexture);
  }

  const GpuModelNode* modelOf(const MeshRenderer& r) {
    return r.model.empty() ? nullptr : meshes.modelNode(r.model, r.modelNode);
  }
  // An object whose model file is still being read draws nothing this frame (not its shape).
  bool waiting(const MeshRenderer& r) { return !r.model.empty() && meshes.pending(r.model); }

  // The fixed nodes the world shows are merged once, and again when the world changes so that most of
  // them no longer match (another scene); one moved or hidden by the game is drawn on its own.
  void matchFixedNodes() {
    memberOf.clear();
    if (plain) return;
    fixedInstances.clear();
    std::size_t matched = 0;
    for (const MeshRenderer* r : list.meshes) {
      if (waiting(*r)) continue;
      const GpuModelNode* node = modelOf(*r);
      if (node == nullptr || !node->fixed || !opaque(*r)) continue;
      const Mat4& placement = r->gameObject().localToWorld();
      fixedInstances.push_back({node, placement});
      if (batches.find(node, placement) >= 0) ++matched;
    }
    if (fixedInstances.size() > 2 * matched) {
      batches.rebuild(fixedInstances);
      ++rebuilds;
    }
    for (const MeshRenderer* r : list.meshes) {
      if (waiting(*r)) continue;
      const GpuModelNode* node = modelOf(*r);
      if (node == nullptr || !node->fixed || !opaque(*r)) continue;
      const int member = batches.find(node, r->gameObject().localToWorld());
      if (member >= 0) memberOf.emplace_back(r, member);
    }
    std::sort(memberOf.begin(), memberOf.end());
  }

  int memberFor(const MeshRenderer* r) const {
    const auto it = std::lower_bound(memberOf.begin(), memberOf.end(), std::make_pair(r, -1));
    return it != memberOf.end() && it->first == r ? it->second : -1;
  }

  // Blending for a baked part of this colour and picture: an opaque one is drawn without (with alpha 1
  // blending gives the same pixels, at the cost of reading the target's samples).
  void blendFor(float alpha, GLuint texture) {
    const bool needed = alpha < 1.0f || meshes.seeThrough(texture);
    if (needed == blending) return;
    if (needed) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
    blending = needed;
  }

  // The baked-model shader for this light, made current (once per change).
  const LitProgram* useLit(int lighting) {
    const LitProgram* lit = shaders.lit(lighting);
    if (lit && lit->id != currentProgram) glUseProgram(lit->id);
    currentProgram = lit ? lit->id : 0;
    return lit;
  }

  void drawModel(const GpuModelNode& node, const MeshRenderer& renderer, const Mat4& viewProjection,
                 bool onlyTinted) {
    const LitProgram* program = useLit(node.lighting);
    if (program == nullptr) return;
    const LitProgram& lit = *program;
    const Mat4& model = renderer.gameObject().localToWorld();
    const Mat4 mvp = viewProjection * model;
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(lit.mvp, 1, GL_FALSE, &mvp[0][0]);
    glUniformMatrix3fv(lit.normal, 1, GL_FALSE, &normal[0][0]);
    glActiveTexture(GL_TEXTURE1);
    meshes.bind(node.atlas);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < node.parts.size(); ++i) {
      const GpuModelPart& part = node.parts[i];
      if (onlyTinted && !part.tinted) continue;
      Color c = part.color;
      if (part.tinted) {
        // Tinted parts take the object's material of the same slot, as the shapes' parts do.
        const std::size_t slot = std::min(i, renderer.materials.empty() ? 0 : renderer.materials.size() - 1);
        const Material* m = renderer.material(slot);
        c = m ? m->color : Color{1.0f};
        c = Color{c.r * c.r, c.g * c.g, c.b * c.b,
                  c.a};  // the game's colours are sRGB: to linear, near enough
      }
      glUniform4f(lit.color, c.r, c.g, c.b, c.a);
      blendFor(c.a, part.texture);
      meshes.bind(part.texture);
      glBindVertexArray(part.vao);
      glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, nullptr);
      ++draws;
    }
  }

  // The shown members of one merged group, neighbours in one call each.
  void drawGroup(int index, const Mat4& viewProjection) {
    const StaticBatches::Group& group = batches.groups()[static_cast<std::size_t>(index)];
    const LitProgram* program = useLit(group.lighting);
    if (program == nullptr) return;
    const LitProgram& lit = *program;
    const glm::mat3 identity{1.0f};
    glUniformMatrix4fv(lit.mvp, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix3fv(lit.normal, 1, GL_FALSE, &identity[0][0]);
    glUniform4f(lit.color, group.color.r, group.color.g, group.color.b, group.color.a);
    blendFor(group.color.a, group.texture);
    glActiveTexture(GL_TEXTURE1);
    meshes.bind(group.atlas);
    glActiveTexture(GL_TEXTURE0);
    meshes.bind(group.texture);
    glBindVertexArray(group.vao);
    const auto& ranges = group.ranges;
    for (std::size_t i = 0; i < ranges.size();) {
      if (!memberShown[static_cast<std::size_t>(ranges[i].member)]) {
        ++i;
        continue;
      }
      const GLsizei first = ranges[i].first;
      GLsizei end = first + ranges[i].count;
      for (++i; i < ranges.size() && memberShown[static_cast<std::size_t>(ranges[i].member)] &&
                ranges[i].first == end;
           ++i)
        end += ranges[i].count;
      glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
      ++draws;
    }
  }

  // A view that a later one clears all of (colour and depth) shows nothing of its own: not drawn. (The
  // frame a scene arrives in may have every close-up's camera on, before the game has put them away.)
  bool overdrawn(std::size_t index) const {
    if (plain) return false;
    const std::array<GLint, 4> own = viewportPixels(list.cameras[index].pixels, flat.pixelScale());
    for (std::size_t later = index + 1; later < list.cameras.size(); ++later) {
      const CameraPass& pass = list.cameras[later];
      const std::array<GLint, 4> over = viewportPixels(pass.pixels, flat.pixelScale());
      if (pass.clearsColor && over[2] > 0 && over[3] > 0 && covers(over, own)) return true;
    }
    return false;
  }

  // This frame's 3D views as they are about to be drawn, for the kept scene picture: every input the
  // passes read (see `scene`), so that whatever the game changes (a lamp lit, an object moved, hidden
  // or recoloured, a label's text, a turn of the camera, a model read) draws the views again.
  void signFrame(const DrawList& frame, int width, int height, int samples) {
    signature.begin();
    signature.add(width);
    signature.add(height);
    signature.add(samples);
    signature.add(flat.pixelScale());
    signature.add(language);
    for (const CameraPass& pass : frame.cameras) {
      const Camera& camera = *pass.camera;
      signature.add(&camera);
      signature.add(pass.pixels);
      signature.add(pass.clearsColor);
      signature.add(camera.background);
      signature.add(camera.fieldOfView);
      signature.add(camera.nearClip);
      signature.add(camera.farClip);
      signature.add(camera.viewMatrix());
      signature.add(camera.gameObject().position());
      signature.add(pass.meshes.size());
      for (const MeshRenderer* r : pass.meshes) signMesh(*r);
      signature.add(pass.labels.size());
      for (const TextMesh* label : pass.labels) signLabel(*label);
    }
  }

  void signMesh(const MeshRenderer& r) {
    signature.add(&r);
    // A model still being read is not asked for (that would read it now, on the first frame).
    const bool unread = waiting(r);
    signature.add(unread);
    signature.add(r.model.empty() || unread ? nullptr : modelOf(r));
    signature.add(r.mesh.get());
    signature.add(r.gameObject().localToWorld());
    signature.add(r.materials.size());
    for (const auto& m : r.materials) {
      signature.add(m.get());
      if (m == nullptr) continue;
      signature.add(m->color);
      signature.addText(m->picture);
    }
  }

  void signLabel(const TextMesh& label) {
    signature.add(&label);
    signature.addText(label.text());
    signature.addText(label.font);
    signature.add(label.fontSize());
    signature.add(label.alignment());
    signature.add(label.color);
    signature.add(label.labelToWorld());
    signature.add(label.havePropertiesChanged());
    signature.add(label.vertexVersion());
    // A behaviour may bend a label by rewriting its vertices in place.
    for (const TextCharacter& ch : label.characters()) {
      signature.add(ch.character);
      signature.add(ch.isVisible);
      signature.add(ch.subMeshIndex);
      signature.add(ch.vertexIndex);
    }
    for (std::size_t i = 0; i < label.subMeshCount(); ++i) signature.addAll(label.vertices(i));
  }

  // The view of a named camera, drawn into a part of the screen (a picture that shows a close-up).
  void cameraView(const std::string& cameraName, const Rect& r) {
    GameObject* object = world->find(cameraName);
    const Camera* camera = object ? object->getComponent<Camera>() : nullptr;
    if (camera == nullptr) return;
    flat.flush();
    viewMeshes.clear();
    for (const MeshRenderer* m : list.meshes)
      if (camera->draws(m->gameObject().layer())) viewMeshes.push_back(m);
    viewLabels.clear();
    for (const TextMesh* t : world->textMeshes())
      if (t->isActiveAndEnabled() && camera->draws(t->gameObject().layer())) viewLabels.push_back(t);
    const Vec2 savedScreen = flat.screen();
    scene(*camera, r, true, viewMeshes, viewLabels);
    glViewport(0, 0, frameWidth, frameHeight);
    flat.begin(savedScreen);
  }

  void scene(const Camera& camera, const Rect& screenRect, bool clear,
             const std::vector<const MeshRenderer*>& meshList, const std::vector<const TextMesh*>& labels) {
    const auto [x, y, w, h] = viewportPixels(screenRect, flat.pixelScale());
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
    const Frustum frustum(viewProjection);
    const Vec3 eye = camera.gameObject().position();
    // From inside a room or the car, only what its openings show beyond its walls (the reference frame
    // leaves nothing out).
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float nearReach =
        camera.nearClip * std::sqrt(1.0f + halfHeight * halfHeight * (1.0f + aspect * aspect));
    cellView.begin(plain ? noCells : list.cells, camera, viewProjection, eye, nearReach,
                   static_cast<float>(w), static_cast<float>(h));
    const auto shows = [&](const WorldBox& box) { return frustum.sees(box) && cellView.mayShow(box); };
    glActiveTexture(GL_TEXTURE0);

    // Sort what this camera sees: baked models (merged members or nodes of their own) and shapes, the
    // opaque ones nearest first (on software GL the depth test then skips what is hidden behind them),
    // the see-through ones after, in the scene's order.
    litDraws.clear();
    seeThroughDraws.clear();
    shapeDraws.clear();
    seeThroughShapes.clear();
    memberShown.assign(batches.members(), 0);
    for (const MeshRenderer* renderer : meshList) {
      if (waiting(*renderer)) continue;
      const Mat4& placement = renderer->gameObject().localToWorld();
      const float distance = glm::distance(eye, renderer->gameObject().position());
      if (const GpuModelNode* node = modelOf(*renderer)) {
        if (const int member = memberFor(renderer); member >= 0) {
          if (!shows(batches.bounds(member))) {
            ++culled;
            continue;
          }
          memberShown[static_cast<std::size_t>(member)] = 1;
          drawn.push_back(&renderer->gameObject());
          if (node->hasTinted) litDraws.push_back({distance, node, renderer, true, -1, node->lighting});
          continue;
        }
        if (!plain && !shows(transformBounds(placement, node->boundsMin, node->boundsMax))) {
          ++culled;
          continue;
        }
        if (opaque(*renderer)) {
          litDraws.push_back({distance, node, renderer, false, -1, node->lighting});
        } else {
          seeThroughDraws.push_back({kSeeThrough, node, renderer, false, -1, node->lighting});
        }
        continue;
      }
      GpuMesh& g = meshes.mesh(renderer->mesh);
      if (!plain && !shows(transformBounds(placement, g.boundsMin, g.boundsMax))) {
        ++culled;
        continue;
      }
      if (plain || opaque(*renderer)) {
        shapeDraws.push_back({distance, renderer, &g});
      } else {
        seeThroughShapes.push_back({distance, renderer, &g});
      }
    }
    // Each merged group is as near as its nearest shown member.
    for (std::size_t gi = 0; gi < batches.groups().size(); ++gi) {
      float nearest = kSeeThrough;
      for (const StaticBatches::Range& range : batches.groups()[gi].ranges)
        if (memberShown[static_cast<std::size_t>(range.member)])
          nearest = std::min(nearest, glm::distance(eye, batches.position(range.member)));
      if (nearest < kSeeThrough)
        litDraws.push_back(
            {nearest, nullptr, nullptr, false, static_cast<int>(gi), batches.groups()[gi].lighting});
    }
    insertionSort(litDraws, [](const LitDraw& a, const LitDraw& b) { return a.distance < b.distance; });
    if (!plain) {
      // One shader after another: the props (their own light) first, as they stand in front of the
      // room's fixed surfaces, then the lamps, then the room; nearest first within each.
      const auto rank = [](const LitDraw& d) { return d.lighting == 0 ? 0 : d.lighting == 2 ? 1 : 2; };
      insertionSort(litDraws, [&](const LitDraw& a, const LitDraw& b) { return rank(a) < rank(b); });
    }
    if (!plain)
      insertionSort(shapeDraws,
                    [](const ShapeDraw& a, const ShapeDraw& b) { return a.distance < b.distance; });

    currentProgram = 0;
    blending = true;
    for (const LitDraw& d : litDraws) {
      if (d.node && !d.onlyTinted) drawn.push_back(&d.renderer->gameObject());
      if (d.node) {
        drawModel(*d.node, *d.renderer, viewProjection, d.onlyTinted);
      } else {
        drawGroup(d.group, viewProjection);
      }
    }
    blendFor(0.0f, 0);  // the shapes blend as before
    drawShapes(shapeDraws, viewProjection);
    drawShapes(seeThroughShapes, viewProjection);
    // See-through models (a colour the game fades) after everything solid, in the scene's order.
    for (const LitDraw& d : seeThroughDraws) {
      drawn.push_back(&d.renderer->gameObject());
      drawModel(*d.node, *d.renderer, viewProjection, false);
    }
    blendFor(0.0f, 0);
    labelsPass(frustum, viewProjection, labels);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
  }

  void drawShapes(const std::vector<ShapeDraw>& shapes, const Mat4& viewProjection) {
    GLuint boundTexture = 0;
    for (const ShapeDraw& d : shapes) {
      const MeshRenderer* renderer = d.renderer;
      drawn.push_back(&renderer->gameObject());
      const GpuMesh& g = *d.mesh;
      const Mat4& model = renderer->gameObject().localToWorld();
      const Mat4 mvp = viewProjection * model;
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
      bool placed = false;  // the current shader has this shape's matrices
      glBindVertexArray(g.vao);
      for (std::size_t i = 0; i < g.parts.size(); ++i) {
        const Material* m =
            renderer->material(std::min(i, renderer->materials.empty() ? 0 : renderer->materials.size() - 1));
        const Color c = m ? m->color : Color{1.0f};
        GLuint texture = 0;
        if (m && !m->picture.empty()) {
          texture = pictures.texture(m->picture, target.drawing());
          if (texture) {
            // Making the picture's texture drew with other shaders and buffers.
            currentProgram = 0;
            boundTexture = 0;
            glBindVertexArray(g.vao);
          }
        }
        const MeshProgram* mesh = shaders.mesh(texture ? 1 : 0);
        if (mesh == nullptr) continue;
        if (mesh->id != currentProgram) {
          glUseProgram(mesh->id);
          currentProgram = mesh->id;
          placed = false;
        }
        if (!placed) {
          glUniformMatrix4fv(mesh->mvp, 1, GL_FALSE, &mvp[0][0]);
          glUniformMatrix3fv(mesh->normal, 1, GL_FALSE, &normal[0][0]);
          placed = true;
        }
        glUniform4f(mesh->color, c.r, c.g, c.b, c.a);
        const GLuint t = texture ? texture : whiteTexture;
        if (plain || t != boundTexture) glBindTexture(GL_TEXTURE_2D, t);
        boundTexture = t;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.parts[i].first);
        glDrawElements(GL_TRIANGLES, g.parts[i].second, GL_UNSIGNED_INT, nullptr);
        ++draws;
      }
    }
  }

  // A label's characters. One changed since its last layout is laid out straight (see
  // `labelCharacters`), which depends on its text, size and alignment alone: kept by those, so that a
  // label whose change flag stays up costs no layout, nor allocation, every frame.
  const std::vector<LabelCharacter>& charactersOf(const TextMesh& label) {
    if (!label.havePropertiesChanged()) {
      labelCharacters(label, labelChars);
      return labelChars;
    }
    labelKey.assign(label.text());
    labelKey.push_back('\0');
    const float size = label.fontSize();
    labelKey.append(reinterpret_cast<const char*>(&size), sizeof size);
    labelKey.push_back(static_cast<char>(label.alignment()));
    if (const auto it = straightLabels.find(labelKey); it != straightLabels.end()) return it->second;
    if (straightLabels.size() > 4096) straightLabels.clear();  // texts that keep changing: start again
    return straightLabels.emplace(labelKey, labelCharacters(label)).first->second;
  }

  FontFace labelFace(const TextMesh& label) {
    labelKey.assign(label.font);
    labelKey.push_back('\0');
    labelKey.append(label.text());
    if (const auto it = labelFaces.find(labelKey); it != labelFaces.end()) return it->second;
    if (labelFaces.size() > 4096) labelFaces.clear();  // texts that keep changing: start again
    const FontFace face = fonts.faceForText(faceForFontName(label.font, false), decodeUtf8(label.text()));
    labelFaces.emplace(labelKey, face);
    return face;
  }

  // 3D labels: each visible character's quad (as the engine laid it out, or as a behaviour bent it)
  // carries the real glyph, kept in its own shape inside the engine's cell. All the labels of a pass
  // go up in one buffer and are drawn in runs of one colour.
  void labelsPass(const Frustum& frustum, const Mat4& viewProjection,
                  const std::vector<const TextMesh*>& labels) {
    if (labels.empty()) return;
    labelViewProjection = viewProjection;
    labelData.clear();
    labelRuns.clear();
    for (const TextMesh* label : labels) {
      const FontFace face = labelFace(*label);
      const Mat4 model = label->labelToWorld();
      const std::size_t start = labelData.size();
      const std::vector<LabelCharacter>& chars = charactersOf(*label);
      WorldBox box{Vec3{1e30f}, Vec3{-1e30f}};
      for (const LabelCharacter& ch : chars) {
        const AtlasGlyph& g = atlas.glyph(face, ch.character, kLabelGlyphPixels);
        if (g.metrics.width == 0 || g.metrics.advance <= 0) continue;
        std::array<Vec3, 4> cell;
        for (std::size_t k = 0; k < 4; ++k) {
          cell[k] = Vec3(model * Vec4(ch.corners[k], 1.0f));
          box.min = glm::min(box.min, cell[k]);
          box.max = glm::max(box.max, cell[k]);
        }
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
      if (labelData.size() == start) continue;
      if (!plain && (!frustum.sees(box) || !cellView.mayShow(box))) {
        labelData.resize(start);
        ++culled;
        continue;
      }
      drawn.push_back(&label->gameObject());
      const auto first = static_cast<GLint>(start / 8);
      const auto count = static_cast<GLsizei>((labelData.size() - start) / 8);
      const Color c = label->color;
      if (!plain && !labelRuns.empty() && labelRuns.back().color.r == c.r &&
          labelRuns.back().color.g == c.g && labelRuns.back().color.b == c.b &&
          labelRuns.back().color.a == c.a) {
        labelRuns.back().count += count;
      } else {
        labelRuns.push_back({first, count, c});
      }
    }
    flushLabels();
  }

  // Draws the labels queued so far (at the end of a pass, or before the glyph atlas starts again).
  void flushLabels() {
    if (labelRuns.empty()) return;
    const MeshProgram* mesh = shaders.mesh(2);
    if (mesh != nullptr) {
      const glm::mat3 identity{1.0f};
      glUseProgram(mesh->id);
      currentProgram = mesh->id;
      glUniformMatrix4fv(mesh->mvp, 1, GL_FALSE, &labelViewProjection[0][0]);
      glUniformMatrix3fv(mesh->normal, 1, GL_FALSE, &identity[0][0]);
      glActiveTexture(GL_TEXTURE0);
      atlas.upload();
      glBindTexture(GL_TEXTURE_2D, atlas.texture());
      glBindVertexArray(labelVao);
      glBindBuffer(GL_ARRAY_BUFFER, labelVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(labelData.size() * sizeof(float)),
                   labelData.data(), GL_STREAM_DRAW);
      for (const LabelRun& run : labelRuns) {
        glUniform4f(mesh->color, run.color.r, run.color.g, run.color.b, run.color.a);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++draws;
      }
    }
    labelRuns.clear();
    labelData.clear();
  }
};

Renderer::Renderer(Fonts& fonts, const PictureCatalogue& pictures, std::string modelDirectory)
    : impl_(std::make_unique<Impl>(fonts, pictures, std::move(modelDirectory))) {}

// Defined here because unique_ptr can delete Impl only where its full definition is known.
Renderer::~Renderer() = default;

std::optional<std::string> Renderer::initialise(bool desktopGl) {
  Impl& r = *impl_;
  r.shaders.setDesktop(desktopGl);
  r.plain =
      std::getenv("FF_RENDER_PLAIN") != nullptr && std::string_view(std::getenv("FF_RENDER_PLAIN")) == "1";
  r.debug = std::getenv("FF_GL_DEBUG") != nullptr;
  // FF_KEEP_SCENE=0: every frame draws its 3D views in full (to measure them, or to rule the kept
  // picture out when a change does not show).
  r.keepScene =
      std::getenv("FF_KEEP_SCENE") == nullptr || std::string_view(std::getenv("FF_KEEP_SCENE")) != "0";
  // The 2D picture shader shows every frame (fills too); the others are built when a frame first needs them.
  if (r.shaders.flat(FlatPainter::kPicture) == nullptr) return r.shaders.error();

  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Sampled as the interface's atlas is (the fills draw with it), so that both share their per-draw code.
  r.whiteTexture = newClampedTexture(1, 1, white, GL_LINEAR);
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

void Renderer::setHiddenCanvas(std::string name) {
  impl_->hiddenCanvas = std::move(name);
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
  r.meshes.beginFrame();
  buildDrawList(world, r.list, r.hiddenCanvas);
  // The multisampled target is made when a frame first has something 3D to draw: until then (the
  // first title frame, while the models are read) a clear is the same without it. Only the process's
  // first frame leaves out models still being read (see GpuMeshes).
  if (!r.drawn3d || r.framesDrawn < 2) {
    bool waiting = false;
    for (const CameraPass& pass : r.list.cameras) {
      r.drawn3d = r.drawn3d || !pass.labels.empty();
      for (const MeshRenderer* m : pass.meshes) {
        const bool left = r.waiting(*m);
        waiting = waiting || left;
        r.drawn3d = r.drawn3d || !left;
      }
    }
    if (r.framesDrawn < 2) {
      if (r.firstWaitTime >= 0.0 && !waiting) r.arrivalStart = r.firstWaitTime;
      r.firstWaitTime = waiting ? world.time() : -1.0;
    }
  }
  // Until then, quality 1 draws straight into the window: the single-sample pictures and their copy to
  // the window would give the same pixels, and software GL clears every buffer it makes.
  const bool direct = high && !r.drawn3d;
  r.frameWidth = targetW;
  r.frameHeight = targetH;
  const int samples = high && r.drawn3d ? std::min(4, static_cast<int>(r.maxSamples)) : 0;
  // Until then there is no scene picture to keep either: at quality 0 the clears go straight into the
  // frame picture. (The frame that first draws 3D makes the pictures anew, so nothing is kept over it.)
  if (direct)
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  else if (r.target.bind(targetW, targetH, samples, r.drawn3d))
    r.signature.forget();
  r.flat.setPixelScale(static_cast<float>(targetW) / screen.x);

  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const DrawList& list = r.list;
  r.draws = r.culled = 0;
  r.drawn.clear();
  r.matchFixedNodes();
  // A still view (the player stands still most of the time): the scene picture of the last frame is
  // the one these views would draw again. The plain reference frame always draws.
  r.signFrame(list, targetW, targetH, samples);
  r.reused = r.signature.sameAsLast() && !r.plain && r.keepScene && r.drawn3d;
  if (!r.reused) {
    glViewport(0, 0, targetW, targetH);
    // The first view clears what it covers: a view over the whole picture leaves nothing to clear.
    const bool covered =
        !list.cameras.empty() && list.cameras.front().clearsColor &&
        covers(viewportPixels(list.cameras.front().pixels, r.flat.pixelScale()), targetW, targetH);
    if (!covered) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < list.cameras.size(); ++i) {
      const CameraPass& pass = list.cameras[i];
      if (r.overdrawn(i)) continue;
      r.scene(*pass.camera, pass.pixels, pass.clearsColor, pass.meshes, pass.labels);
    }
    // Only the 3D views are multisampled: the user interface is flat, axis-aligned and antialiased on
    // its own, so it is drawn after the resolve, into the single-sample frame picture (much cheaper on
    // software GL).
    if (!direct) r.target.resolve();
  }
  const bool first = r.framesDrawn++ == 0;
  if (first) startupStep("first draw: 3D views");
  if (!direct) r.target.beginFlat();
  glViewport(0, 0, targetW, targetH);
  r.flat.begin(screen);
  if (r.arrivalStart >= 0.0) {
    const double t = (world.time() - r.arrivalStart) / Impl::kArrivalFade;
    if (t >= 1.0) {
      r.arrivalStart = -1.0;
    } else {
      const auto veil = static_cast<float>(1.0 - t * t * (3.0 - 2.0 * t));  // eased
      for (const CameraPass& pass : list.cameras)
        if (pass.clearsColor) r.flat.fill(pass.pixels, Color(Vec3(pass.camera->background), veil));
    }
  }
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
        r.flat.fill(item.rect, c);
      } else {
        r.pictures.draw(item.image->picture, item.rect, c, true, {item.scale, item.disabledButton});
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
  if (first) startupStep("first draw: user interface");

  if (!direct) r.target.show(r.flat, width, height);
  if (r.debug)
    std::fprintf(stderr,
                 "GL error after frame: 0x%x; %d 3D draws, %d meshes and labels culled, %zu merged (merged "
                 "%d times)%s\n",
                 glGetError(), r.draws, r.culled, r.batches.members(), r.rebuilds,
                 r.reused ? "; the last frame's 3D views kept" : "");
}

const std::vector<const GameObject*>& Renderer::drawnObjects() const {
  return impl_->drawn;
}

bool Renderer::keptLastScene() const {
  return impl_->reused;
}

// Reads the window's framebuffer as RGBA with the top row first, the order encodePng takes. Call
// it after drawFrame and before the buffers are swapped, as the back buffer's contents are
// undefined afterwards.
std::vector<std::uint8_t> Renderer::readPixels(int width, int height) const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows go bottom first; files go top first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Exchanges rows from both ends: with height 5 rows 0 and 4 and rows 1 and 3 trade places, and
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(
        pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
        pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
        pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
  // The window's alpha carries no meaning for a picture of it, so each pixel is made opaque; alpha
  // is the fourth byte, hence the start at 3.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

}  // namespace ff
