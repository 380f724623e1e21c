#pragma once

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/frontend/ModelLibrary.h"
#include "platform/Math.h"

namespace ff {

struct Mesh;

// A shape on the GPU: one vertex buffer, an index buffer per material slot.
struct GpuMesh {
  std::shared_ptr<const Mesh> keepAlive;
  GLuint vao = 0, vbo = 0;
  std::vector<std::pair<GLuint, GLsizei>> parts;  // index buffer, index count
  Vec3 boundsMin{0.0f}, boundsMax{0.0f};          // in the mesh's own space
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
  GLuint atlas = 0;                       // the lightmap or the occlusion atlas; white when the file has none
  int lighting = 0;                       // 0: simple light and occlusion, 1: lightmap, 2: a lamp's glow
  Vec3 boundsMin{0.0f}, boundsMax{0.0f};  // in the node's own space
  const ModelNode* source = nullptr;      // its geometry, kept by the library
  // Baked as part of the room (lightmapped, or a lamp's glow): the game never moves it, so it can be
  // drawn merged with the rest of the room; its tinted parts still take the game's colours.
  bool fixed = false;
  bool hasTinted = false;
};

// Uploads baked vertices (position, normal, base-colour and atlas coordinates: ten floats each) and
// their indices into a new vertex array, as a baked node's part and a merged room group draw them.
void uploadBakedVertices(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices,
                         GLuint& vao, GLuint& vbo, GLuint& ebo);

// The shapes and baked models the scenes draw, uploaded on first use and kept.
class GpuMeshes {
 public:
  // `modelDirectory`: where the baked models that scenes name live (content/models).
  explicit GpuMeshes(std::string modelDirectory) : models_(std::move(modelDirectory)) {}
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  void setWhiteTexture(GLuint white) { white_ = white; }
  GpuMesh& mesh(const std::shared_ptr<const Mesh>& mesh);
  // Frames are counted so that a model file named in the first frame is left out of it (`pending`:
  // the first title frame shows without waiting for the models) and read on a thread from the start
  // of the next one, which waits for it and draws it. A run of one frame reads nothing. A file first
  // named in any later frame is read then, that frame waiting for it.
  void beginFrame() {
    ++frame_;
    models_.startReading();
  }
  bool pending(const std::string& fileName);
  // Binds a baked model's texture to the active unit for drawing. Its pixels go to the GPU the first
  // time: a texture is named when its node is first met (the rooms are merged at once), but filled
  // only when something drawn uses it, so the floors no view has shown take no room on the GPU (on
  // software GL, the process's memory); their decoded pictures are let go once it is filled.
  void bind(GLuint texture) {
    if (!deferred_.empty())
      if (const auto it = deferred_.find(texture); it != deferred_.end()) fill(it);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  // The node as drawn, made on first use; null when its file or node is missing (said once).
  const GpuModelNode* modelNode(const std::string& fileName, const std::string& nodeName);
  // A picture of a baked model with pixels that are not fully opaque: drawn blended, while a part whose
  // picture and colour are both opaque is drawn without blending (the same pixels, fewer reads).
  bool seeThrough(GLuint texture) const {
    return std::binary_search(seeThrough_.begin(), seeThrough_.end(), texture);
  }

 private:
  struct GpuModelFile {
    std::vector<GLuint> images;  // by image index, uploaded on first use (0: not yet)
    GLuint lightmap = 0, occlusion = 0;
  };
  // A texture name for the picture, filled on its first bind.
  GLuint deferImage(ModelImage& image, bool clamp);
  struct Deferred {
    ModelImage* image = nullptr;  // kept by the model library until the texture is filled
    bool clamp = false;           // an atlas: clamped at its edges, not repeated
  };
  void fill(std::unordered_map<GLuint, Deferred>::iterator deferred);

  ModelLibrary models_;
  GLuint white_ = 0;
  int frame_ = 0;
  std::vector<GLuint> seeThrough_;                 // sorted
  std::map<std::string, int, std::less<>> asked_;  // the frame each file was first named in
  std::unordered_map<GLuint, Deferred> deferred_;  // by texture name, until filled
  std::map<const Mesh*, GpuMesh> meshes_;
  std::map<std::string, GpuModelFile, std::less<>> files_;
  // By file, then node; nullopt: failed.
  std::map<std::string, std::map<std::string, std::optional<GpuModelNode>, std::less<>>, std::less<>> nodes_;
};

}  // namespace ff
