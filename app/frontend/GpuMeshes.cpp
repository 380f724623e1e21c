/*
 * Turns shapes and baked model nodes into GL buffers and textures when they are first asked for,
 * and keeps them until the destructor. Lookups go through maps keyed by mesh address, or by file
 * and node name, so a repeated call uploads nothing. A node's geometry is uploaded at once,
 * whereas its pictures get only a texture name, filled when first bound. The uploads and the
 * destructor need a current GL context.
 */
#include "app/frontend/GpuMeshes.h"

#include <cstdio>

#include "platform/Mesh.h"

namespace ff {

void uploadBakedVertices(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices,
                         GLuint& vao, GLuint& vbo, GLuint& ebo) {
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  // Ten floats make 40 bytes, the atlas coordinates starting at byte 32; whoever fills the vector
  // has to keep this order.
  constexpr GLsizei stride = 10 * sizeof(float);
  for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
  glGenBuffers(1, &ebo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  // Unbound last: the vertex array has recorded the index buffer, and binding another while it is
  // current would replace it.
  glBindVertexArray(0);
}

GpuMeshes::~GpuMeshes() {
  for (auto& [key, g] : meshes_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    for (auto& [ebo, count] : g.parts) glDeleteBuffers(1, &ebo);
  }
  for (auto& [fileName, nodes] : nodes_)
    for (auto& [key, node] : nodes) {
      if (!node) continue;
      for (GpuModelPart& p : node->parts) {
        glDeleteVertexArrays(1, &p.vao);
        glDeleteBuffers(1, &p.vbo);
        glDeleteBuffers(1, &p.ebo);
      }
    }
  // The white texture is lent through setWhiteTexture and can stand in for an absent atlas, so it
  // is spared; image slots hold only names generated here, or 0.
  for (auto& [name, file] : files_) {
    for (GLuint t : file.images)
      if (t) glDeleteTextures(1, &t);
    for (GLuint t : {file.lightmap, file.occlusion})
      if (t && t != white_) glDeleteTextures(1, &t);
  }
}

// Tells the caller whether to leave the file out of this frame. For a file first named in frame 1
// that is true throughout frame 1 and false from frame 2; one first named in frame 5 gets false at
// once.
bool GpuMeshes::pending(const std::string& fileName) {
  if (nodes_.find(fileName) != nodes_.end()) return false;
  const auto it = asked_.find(fileName);
  if (it == asked_.end()) {
    asked_.emplace(fileName, frame_);
    models_.prefetch(fileName);
    return frame_ == 1;
  }
  // Ready or not, the second frame draws it, always the same one. Only the process's first frame
  // leaves files out: a later frame that first names a file (a floor first seen, a screenshot that is
  // the first frame drawn in a while) waits for it, so that no view is drawn without its models.
  return it->second == frame_ && frame_ == 1;
}

// Hands out a texture name without storage and notes the picture behind it. The image must keep
// its address and its pixels until `fill` reads them through this pointer.
GLuint GpuMeshes::deferImage(ModelImage& image, bool clamp) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  deferred_[texture] = {&image, clamp};
  // Known from the start, so that a part's first draw is blended or not as every later one.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 255) {
      // Inserted in order, because `seeThrough` does a binary search.
      seeThrough_.insert(std::upper_bound(seeThrough_.begin(), seeThrough_.end(), texture), texture);
      break;
    }
  return texture;
}

void GpuMeshes::fill(std::unordered_map<GLuint, Deferred>::iterator deferred) {
  const GLuint texture = deferred->first;
  // Copied out before the erase, which invalidates the iterator; with the entry gone, later binds
  // skip the upload.
  const Deferred d = deferred->second;
  deferred_.erase(deferred);
  const ModelImage& image = *d.image;
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = d.clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  ModelLibrary::release(*d.image);  // on the GPU now: the decoded copy goes
}

// Looks in the cache, then asks the library for node and file, uploads each part and stores the
// result. The returned pointer stays valid while this object lives, as map entries do not move and
// none is removed.
const GpuModelNode* GpuMeshes::modelNode(const std::string& fileName, const std::string& nodeName) {
  auto fileIt = nodes_.find(fileName);
  if (fileIt != nodes_.end())
    if (const auto it = fileIt->second.find(nodeName); it != fileIt->second.end())
      return it->second ? &*it->second : nullptr;
  if (fileIt == nodes_.end()) fileIt = nodes_.emplace(fileName, decltype(nodes_)::mapped_type{}).first;
  auto& nodes = fileIt->second;
  const ModelNode* node = models_.node(fileName, nodeName);
  ModelFile* file = models_.file(fileName);
  if (auto problem = models_.takeProblem())
    std::fprintf(stderr, "fivefloors: %s; drawing its shape instead\n", problem->c_str());
  if (node == nullptr || file == nullptr) {
    // The failure is stored too, so later calls return null without asking the library or printing
    // again.
    nodes.emplace(nodeName, std::nullopt);
    return nullptr;
  }
  GpuModelFile& gpuFile = files_[fileName];
  if (gpuFile.images.empty()) {
    gpuFile.images.assign(file->images.size(), 0);
    // The atlases hold light, not colour, stored gamma-encoded (decoded in the shader) so that the dark
    // end keeps its steps.
    gpuFile.lightmap = file->lightmap ? deferImage(*file->lightmap, true) : white_;
    gpuFile.occlusion = file->occlusion ? deferImage(*file->occlusion, true) : white_;
  }
  GpuModelNode g;
  // A node marked for a lightmap in a file that has none falls back to 0, and its atlas is then
  // the white texture.
  g.lighting = node->lighting == BakedLighting::Glow                                     ? 2
               : node->lighting == BakedLighting::Lightmap && file->lightmap.has_value() ? 1
                                                                                         : 0;
  g.atlas = node->lighting == BakedLighting::Lightmap ? gpuFile.lightmap : gpuFile.occlusion;
  g.source = node;
  g.fixed = node->lighting != BakedLighting::Occlusion;
  bool first = true;
  std::vector<float> data;
  for (const ModelPart& part : node->parts) {
    GpuModelPart p;
    data.clear();
    data.reserve(part.positions.size() * 10);
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
      const Vec3& v = part.positions[i];
      const Vec3& n = part.normals[i];
      data.insert(data.end(), {v.x, v.y, v.z, n.x, n.y, n.z, part.uvs[i].x, part.uvs[i].y, part.atlasUvs[i].x,
                               part.atlasUvs[i].y});
    }
    uploadBakedVertices(data, part.indices, p.vao, p.vbo, p.ebo);
    p.count = static_cast<GLsizei>(part.indices.size());
    if (part.texture >= 0) {
      // Parts and nodes of the file that use the same image share one texture; 0 means it has no
      // name yet.
      GLuint& t = gpuFile.images[static_cast<std::size_t>(part.texture)];
      if (t == 0) t = deferImage(file->images[static_cast<std::size_t>(part.texture)], false);
      p.texture = t;
    } else {
      p.texture = white_;
    }
    p.color = part.color;
    p.tinted = part.tinted;
    g.hasTinted = g.hasTinted || part.tinted;
    // Empty parts are passed over so that their bounds cannot stretch the node's box; the first
    // part with vertices sets it and later ones widen it.
    if (!part.positions.empty()) {
      g.boundsMin = first ? part.boundsMin : glm::min(g.boundsMin, part.boundsMin);
      g.boundsMax = first ? part.boundsMax : glm::max(g.boundsMax, part.boundsMax);
      first = false;
    }
    g.parts.push_back(p);
  }
  return &*nodes.emplace(nodeName, std::move(g)).first->second;
}

// Keyed by address: the shared pointer kept in the entry stops that address from being reused by
// another shape. Vertices are copied on the first call, so later changes to the mesh do not show.
GpuMesh& GpuMeshes::mesh(const std::shared_ptr<const Mesh>& mesh) {
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end()) return it->second;
  GpuMesh g;
  g.keepAlive = mesh;
  std::vector<float> data;
  data.reserve(mesh->vertices.size() * 8);
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vec3 p = mesh->vertices[i];
    // Where normals or coordinates run short, straight up and zero fill in, so that every vertex
    // has its eight floats.
    const Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : Vec3{0, 1, 0};
    const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2{0, 0};
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    g.boundsMin = i == 0 ? p : glm::min(g.boundsMin, p);
    g.boundsMax = i == 0 ? p : glm::max(g.boundsMax, p);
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
  // The vertex array keeps just the last index buffer bound in this loop, so a part's own must be
  // bound before it is drawn.
  for (const auto& part : mesh->parts) {
    GLuint ebo = 0;
    glGenBuffers(1, &ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.size() * sizeof(std::uint32_t)),
                 part.data(), GL_STATIC_DRAW);
    g.parts.emplace_back(ebo, static_cast<GLsizei>(part.size()));
  }
  glBindVertexArray(0);
  return meshes_.emplace(mesh.get(), std::move(g)).first->second;
}

}  // namespace ff
