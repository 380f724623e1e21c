/*
 * Turns glTF binary files into triangle lists in the engine's axes with decoded pictures, and
 * keeps each under its name. The conversion in read uses no library state, so it runs without the
 * mutex, on the reading thread or the caller's. A name goes from prefetch to the queue with an
 * unfinished entry; work or await fills that entry, and file and node hand out pointers into it.
 * The mutex guards the map and the queue, while the last problem is touched outside it, so file,
 * node and takeProblem belong on one thread.
 */
#include "app/frontend/ModelLibrary.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

// tinygltf is header-only: its code is built here, once; stb_image comes from the stb library.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace ff {
namespace {

// glTF is right-handed with +Z towards the viewer; the engine looks along +Z.
Vec3 toEngine(const Vec3& v) {
  // Mirroring one axis flips handedness: (1, 2, 3) becomes (1, 2, -3), and the cross product of a
  // triangle's edges then points against its normals. The indices keep the file's order, so
  // culling and computed face normals have to count with that.
  return {v.x, v.y, -v.z};
}

// Borrows the bytes of the model's buffer, so it is good only while the model lives. The stride is
// in bytes from one element to the next.
struct AccessorView {
  const std::uint8_t* data = nullptr;
  std::size_t count = 0, stride = 0;
  int componentType = 0, components = 0;
};

// Matrix types give 0, which view refuses.
int componentsOf(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR:
      return 1;
    case TINYGLTF_TYPE_VEC2:
      return 2;
    case TINYGLTF_TYPE_VEC3:
      return 3;
    case TINYGLTF_TYPE_VEC4:
      return 4;
    default:
      return 0;
  }
}

// Follows accessor, buffer view and buffer, checking each index, and gives nothing if a link is
// absent or the elements run past the buffer. The -1 that read passes for a missing attribute ends
// here too.
std::optional<AccessorView> view(const tinygltf::Model& model, int index) {
  if (index < 0 || index >= static_cast<int>(model.accessors.size())) return std::nullopt;
  const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
  if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model.bufferViews.size())) return std::nullopt;
  const tinygltf::BufferView& bv = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
  if (bv.buffer < 0 || bv.buffer >= static_cast<int>(model.buffers.size())) return std::nullopt;
  const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(bv.buffer)];
  AccessorView v;
  v.components = componentsOf(a.type);
  v.componentType = a.componentType;
  const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
  if (v.components == 0 || size <= 0) return std::nullopt;
  const std::size_t element = static_cast<std::size_t>(size * v.components);
  // A byte stride of 0 means packed elements: three floats then lie 12 bytes apart.
  v.stride = bv.byteStride ? bv.byteStride : element;
  v.count = a.count;
  const std::size_t begin = bv.byteOffset + a.byteOffset;
  // The last element needs no padding after it: three 12-byte elements at stride 16 take 16 * 2 +
  // 12 = 44 bytes, not 48. The test for a count above 0 keeps count - 1 from wrapping round.
  if (v.count > 0 && begin + v.stride * (v.count - 1) + element > buffer.data.size()) return std::nullopt;
  v.data = buffer.data.data() + begin;
  return v;
}

// Takes float data only; integer coordinates, normalised or not, are refused. The copy goes
// element by element because attributes may be interleaved, and through memcpy because the bytes
// need not be aligned for float.
template <int N>
bool readFloats(const tinygltf::Model& model, int index, std::vector<glm::vec<N, float>>& out) {
  const auto v = view(model, index);
  if (!v || v->components != N || v->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) return false;
  out.resize(v->count);
  for (std::size_t i = 0; i < v->count; ++i) std::memcpy(&out[i], v->data + i * v->stride, sizeof(float) * N);
  return true;
}

// Widens 8-, 16- and 32-bit indices to 32 bits. It does not compare them with the vertex count;
// read does that once it knows the count.
bool readIndices(const tinygltf::Model& model, int index, std::vector<std::uint32_t>& out) {
  const auto v = view(model, index);
  if (!v || v->components != 1) return false;
  out.resize(v->count);
  for (std::size_t i = 0; i < v->count; ++i) {
    const std::uint8_t* p = v->data + i * v->stride;
    switch (v->componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        out[i] = *p;
        break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t s;
        std::memcpy(&s, p, sizeof s);
        out[i] = s;
        break;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        std::memcpy(&out[i], p, sizeof(std::uint32_t));
        break;
      default:
        return false;
    }
  }
  return true;
}

// Gives the node's own transform only. Since read places vertices with this alone, a parent node's
// transform has no effect on its children.
Mat4 nodeMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    Mat4 m{1.0f};
    // Both sides are column-major: element 12 of the file is column 3, row 0, the x of the
    // translation.
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r)
        m[c][r] = static_cast<float>(node.matrix[static_cast<std::size_t>(c * 4 + r)]);
    return m;
  }
  Mat4 m{1.0f};
  // Each factor is multiplied on the right, so a vertex is scaled first, then rotated, then moved.
  // Another order would let the scale stretch the translation.
  if (node.translation.size() == 3)
    m = glm::translate(m,
                       Vec3(static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                            static_cast<float>(node.translation[2])));
  // The file stores the quaternion as x, y, z, w and the constructor takes w first.
  if (node.rotation.size() == 4)
    m *= glm::mat4_cast(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                             static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
  if (node.scale.size() == 3)
    m = glm::scale(m, Vec3(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                           static_cast<float>(node.scale[2])));
  return m;
}

// One or two components are grey, with alpha second: the pair (80, 128) becomes (80, 80, 80, 128).
// Without an alpha the pixel is opaque.
ModelImage toRgba(int width, int height, int components, const std::uint8_t* data) {
  ModelImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const auto c = static_cast<std::size_t>(components);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* p = data + i * c;
    std::uint8_t* q = image.pixels.data() + i * 4;
    q[0] = p[0];
    q[1] = c >= 3 ? p[1] : p[0];
    q[2] = c >= 3 ? p[2] : p[0];
    q[3] = c == 4 ? p[3] : c == 2 ? p[1] : 255;
  }
  return image;
}

// A picture that is missing and one that does not decode give the same empty result, so neither
// makes the model fail to load.
std::optional<ModelImage> readSidecar(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  int w = 0, h = 0, c = 0;
  // The last argument makes stb_image deliver four components whatever the file holds. The count
  // in c is the file's own, which is why 4 is passed on instead.
  stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &c, 4);
  if (data == nullptr) return std::nullopt;
  ModelImage image = toRgba(w, h, 4, data);
  stbi_image_free(data);
  return image;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Without threads startReading does nothing, and await reads a queued file itself.
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// Keeps each picture of the file encoded, to be decoded after the file is parsed (between two
// pictures the reading can stop).
bool keepEncoded(tinygltf::Image* image, const int index, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
  auto& encoded = *static_cast<std::vector<std::vector<std::uint8_t>>*>(user);
  if (index < 0) return false;
  if (encoded.size() <= static_cast<std::size_t>(index)) encoded.resize(static_cast<std::size_t>(index) + 1);
  encoded[static_cast<std::size_t>(index)].assign(bytes, bytes + size);
  image->bits = 8;
  return true;
}

}  // namespace

// The order matters: pictures are decoded before the nodes because a part's texture is checked
// against the pictures already in out. Texture numbers match only if out comes in empty, and a
// picture that fails ends the reading instead of being skipped. After a failure out may be half
// filled, so the callers here drop it.
std::optional<std::string> ModelLibrary::read(const std::string& path, ModelFile& out,
                                              const std::atomic<bool>* stop) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::vector<std::vector<std::uint8_t>> encoded;
  loader.SetImageLoader(keepEncoded, &encoded);
  std::string error, warning;
  if (!loader.LoadBinaryFromFile(&model, &error, &warning, path))
    return path + ": not a glTF binary file we can read" + (error.empty() ? "" : " (" + error + ")");
  for (std::size_t i = 0; i < model.images.size(); ++i) {
    if (stop && stop->load()) return path + ": stopped";
    const tinygltf::Image& image = model.images[i];
    int w = 0, h = 0, c = 0;
    stbi_uc* data =
        i < encoded.size() && !encoded[i].empty()
            ? stbi_load_from_memory(encoded[i].data(), static_cast<int>(encoded[i].size()), &w, &h, &c, 4)
            : nullptr;
    if (data == nullptr) return path + ": image \"" + image.name + "\" is not an 8-bit picture";
    ModelImage decoded;
    decoded.width = w;
    decoded.height = h;
    decoded.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    out.images.push_back(std::move(decoded));
  }
  for (const tinygltf::Node& node : model.nodes) {
    // A node without a mesh gets no entry, so looking it up by name later reports it as not there.
    if (node.mesh < 0 || node.mesh >= static_cast<int>(model.meshes.size())) continue;
    ModelNode result;
    // Without this property, or with another value in it, the node keeps the default, Occlusion.
    if (node.extras.IsObject() && node.extras.Has("ff_bake") && node.extras.Get("ff_bake").IsString()) {
      const std::string bake = node.extras.Get("ff_bake").Get<std::string>();
      if (bake == "light") result.lighting = BakedLighting::Lightmap;
      if (bake == "glow") result.lighting = BakedLighting::Glow;
    }
    const Mat4 placement = nodeMatrix(node);
    // Normals need the inverse transpose to stay at right angles under uneven scale: with a scale
    // of (2, 1, 1), the normal (1, 1, 0) has to turn towards (0.5, 1, 0), not (2, 1, 0).
    const glm::mat3 normalPlacement = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (const tinygltf::Primitive& primitive :
         model.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
      // A mode of -1 means the file named none, and triangles are the default. Strips, fans, lines
      // and points are left out.
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
      ModelPart part;
      const auto attribute = [&](const char* name) {
        const auto it = primitive.attributes.find(name);
        return it == primitive.attributes.end() ? -1 : it->second;
      };
      if (!readFloats<3>(model, attribute("POSITION"), part.positions))
        return path + ": node \"" + node.name + "\" has no readable positions";
      // From here on every per-vertex array is brought to exactly n entries, so one check of the
      // indices against n covers them all.
      const std::size_t n = part.positions.size();
      if (!readFloats<3>(model, attribute("NORMAL"), part.normals) || part.normals.size() != n)
        part.normals.assign(n, Vec3{0, 1, 0});
      if (!readFloats<2>(model, attribute("TEXCOORD_0"), part.uvs) || part.uvs.size() != n)
        part.uvs.assign(n, Vec2{0.0f});
      // Falls back to the first set, so it has to come after that one is filled in.
      if (!readFloats<2>(model, attribute("TEXCOORD_1"), part.atlasUvs) || part.atlasUvs.size() != n)
        part.atlasUvs = part.uvs;
      if (primitive.indices >= 0) {
        if (!readIndices(model, primitive.indices, part.indices))
          return path + ": node \"" + node.name + "\" has unreadable indices";
      } else {
        part.indices.resize(n);
        for (std::size_t i = 0; i < n; ++i) part.indices[i] = static_cast<std::uint32_t>(i);
      }
      // An empty vertex list with indices fails here too, since no index is below 0.
      if (std::any_of(part.indices.begin(), part.indices.end(), [&](std::uint32_t i) { return i >= n; }))
        return path + ": node \"" + node.name + "\" has an index past its vertices";
      // Placement happens in the file's axes and the mirroring comes last: a vertex at z 1 in a
      // node moved by z 5 lands at 6, then at -6.
      for (std::size_t i = 0; i < n; ++i) {
        part.positions[i] = toEngine(Vec3(placement * Vec4(part.positions[i], 1.0f)));
        const Vec3 normal = normalPlacement * part.normals[i];
        // A normal of length zero cannot be normalised and becomes straight up.
        part.normals[i] = glm::length(normal) > 0 ? toEngine(glm::normalize(normal)) : Vec3{0, 1, 0};
      }
      // Taken after the mirroring, which swaps the near and far ends in z. A part without vertices
      // keeps zero bounds.
      if (n > 0) {
        part.boundsMin = part.boundsMax = part.positions[0];
        for (const Vec3& p : part.positions) {
          part.boundsMin = glm::min(part.boundsMin, p);
          part.boundsMax = glm::max(part.boundsMax, p);
        }
      }
      if (primitive.material >= 0 && primitive.material < static_cast<int>(model.materials.size())) {
        const tinygltf::Material& m = model.materials[static_cast<std::size_t>(primitive.material)];
        const auto& f = m.pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4)
          part.color = Color{static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                             static_cast<float>(f[3])};
        // A lamp's material is all emission: its colour is the light's.
        const auto& e = m.emissiveFactor;
        if (e.size() == 3 && e[0] + e[1] + e[2] > 0.0)
          part.color =
              Color{static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2]), 1.0f};
        const int t = m.pbrMetallicRoughness.baseColorTexture.index;
        if (t >= 0 && t < static_cast<int>(model.textures.size())) {
          // The material names a texture and the texture names a picture; a break in either step
          // leaves the part without a texture.
          const int source = model.textures[static_cast<std::size_t>(t)].source;
          if (source >= 0 && source < static_cast<int>(out.images.size())) part.texture = source;
        }
        // Materials the game colours are named "Tint..." in the bake: the object's colour stands in.
        part.tinted = m.name.rfind("Tint", 0) == 0;
      }
      result.parts.push_back(std::move(part));
    }
    // When two nodes share a name, the later one replaces the earlier.
    out.nodes[node.name] = std::move(result);
  }
  const std::filesystem::path file(path);
  // For "models/room.glb" this is "models/room", so the atlases are looked for as
  // "models/room.light.png" and "models/room.ao.png".
  const std::filesystem::path stem = file.parent_path() / file.stem();
  if (stop && stop->load()) return path + ": stopped";
  out.lightmap = readSidecar(stem.string() + ".light.png");
  if (stop && stop->load()) return path + ": stopped";
  out.occlusion = readSidecar(stem.string() + ".ao.png");
  return std::nullopt;
}

ModelLibrary::ModelLibrary(std::string directory) : directory_(std::move(directory)) {}

// The flag is set under the lock so that the thread cannot check it, miss the change and then
// sleep through the notification. The join may last until the picture being decoded is finished.
ModelLibrary::~ModelLibrary() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// The unfinished entry marks the name as taken, so a second call for it does nothing. This only
// wakes a thread that is already running.
void ModelLibrary::prefetch(const std::string& name) {
  {
    std::lock_guard lock(mutex_);
    if (files_.find(name) != files_.end()) return;
    files_.emplace(name, Entry{});
    queue_.push_back(name);
  }
  changed_.notify_all();
}

// The thread is started at most once and then serves later names as well, until the destructor.
void ModelLibrary::startReading() {
  std::lock_guard lock(mutex_);
  if (kThreads && !queue_.empty() && !thread_.joinable()) thread_ = std::thread([this] { work(); });
}

// A name without an entry also answers true, as nothing is pending for it.
bool ModelLibrary::ready(const std::string& name) {
  std::lock_guard lock(mutex_);
  const auto it = files_.find(name);
  return it == files_.end() || it->second.done;
}

// Holds the lock except while reading a file, so the game can queue names and ask for other files
// meanwhile.
void ModelLibrary::work() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (queue_.empty()) {
      // The loop tests the stop flag and the queue again after each wake-up, which may be spurious
      // or meant for a caller in await.
      changed_.wait(lock);
      continue;
    }
    // Copied, because the erase destroys the element.
    const std::string name = queue_.front();
    queue_.erase(queue_.begin());
    lock.unlock();
    auto loaded = std::make_unique<ModelFile>();
    auto error = read(directory_ + "/" + name, *loaded, &stop_);
    if (error) loaded.reset();
    lock.lock();
    // The entry is filled in whole under the lock, with done set last, so a waiting caller sees
    // either nothing or the full result.
    Entry& entry = files_[name];
    entry.file = std::move(loaded);
    entry.problem = std::move(error);
    entry.done = true;
    changed_.notify_all();
  }
}

// Returns a finished entry, reading the file here or waiting for the thread. The reference
// outlives the lock because map elements stay in place when others are added, and entries are not
// erased.
ModelLibrary::Entry& ModelLibrary::await(const std::string& name) {
  std::unique_lock lock(mutex_);
  auto it = files_.find(name);
  if (it == files_.end()) {
    // Not read ahead: read it here.
    lock.unlock();
    // Built outside the map and put in finished, so the reading needs no lock.
    Entry entry;
    entry.file = std::make_unique<ModelFile>();
    entry.problem = read(directory_ + "/" + name, *entry.file);
    if (entry.problem) entry.file.reset();
    entry.done = true;
    lock.lock();
    return files_.insert_or_assign(name, std::move(entry)).first->second;
  }
  if (!kThreads && !it->second.done) {
    // No threads (the browser build without them): read it here, now that it is needed.
    queue_.erase(std::remove(queue_.begin(), queue_.end(), name), queue_.end());
    lock.unlock();
    auto loaded = std::make_unique<ModelFile>();
    auto error = read(directory_ + "/" + name, *loaded);
    if (error) loaded.reset();
    lock.lock();
    it->second.file = std::move(loaded);
    it->second.problem = std::move(error);
    it->second.done = true;
    return it->second;
  }
  // Covers a file that was queued without a call to startReading.
  if (!it->second.done && !thread_.joinable()) thread_ = std::thread([this] { work(); });
  // Each finished file wakes the waiters, so the condition asks about this file alone.
  changed_.wait(lock, [&] { return it->second.done; });
  return it->second;
}

ModelFile* ModelLibrary::file(const std::string& name) {
  Entry& entry = await(name);
  if (entry.problem) problem_ = std::exchange(entry.problem, std::nullopt);  // said once
  return entry.file.get();
}

// A missing node is reported at each call, while a file's failure is reported once. The pointer
// leads into the kept file.
const ModelNode* ModelLibrary::node(const std::string& fileName, const std::string& nodeName) {
  const ModelFile* f = file(fileName);
  if (f == nullptr) return nullptr;
  const auto it = f->nodes.find(nodeName);
  if (it == f->nodes.end()) {
    problem_ = directory_ + "/" + fileName + ": no node \"" + nodeName + "\"";
    return nullptr;
  }
  return &it->second;
}

std::optional<std::string> ModelLibrary::takeProblem() {
  auto p = std::move(problem_);
  // An optional that was moved from still counts as holding a value, so it has to be cleared.
  problem_.reset();
  return p;
}

}  // namespace ff
