#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Math.h"

namespace ff {

// An image decoded to RGBA bytes, top row first.
struct ModelImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

// How a baked node is lit: static geometry carries its light in the file's lightmap atlas; things the
// game moves or hides carry only their ambient occlusion (in the occlusion atlas) under a simple light; lamps
// glow.
enum class BakedLighting { Lightmap, Occlusion, Glow };

// One primitive of a node: triangles with their texture coordinates (first set: the material's texture,
// second: the atlas), in the game object's local space and the engine's axes.
struct ModelPart {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Vec2> atlasUvs;
  std::vector<std::uint32_t> indices;
  Color color{1.0f};    // the material's own colour (linear), used when it is not tinted
  int texture = -1;     // index into the file's images: the base-colour texture, or none
  bool tinted = false;  // the game object's material colour stands in for the model's own
  Vec3 boundsMin{0.0f}, boundsMax{0.0f};
};

struct ModelNode {
  std::vector<ModelPart> parts;
  BakedLighting lighting = BakedLighting::Occlusion;
};

struct ModelFile {
  std::map<std::string, ModelNode, std::less<>> nodes;
  std::vector<ModelImage> images;
  std::optional<ModelImage> lightmap;   // <stem>.light.png
  std::optional<ModelImage> occlusion;  // <stem>.ao.png
};

// The glTF 2.0 binary files under content/models that the scenes name, read on first use and kept.
// A file that does not load is reported once, with its name and the reason, and then draws nothing
// of its own: the objects that name it fall back to their shapes.
// Files can be read ahead on a thread of the library's own (`prefetch`): asking for one then waits for
// it. The thread stops between two pictures when the library goes.
class ModelLibrary {
 public:
  explicit ModelLibrary(std::string directory);
  ~ModelLibrary();
  ModelLibrary(const ModelLibrary&) = delete;
  ModelLibrary& operator=(const ModelLibrary&) = delete;

  // Puts the file in the queue of the thread, unless it is read or queued already; `startReading`
  // starts the thread on the queue (asking for a queued file starts it too).
  void prefetch(const std::string& name);
  void startReading();
  // Whether the file is read (or failed to), so that asking for it does not wait.
  bool ready(const std::string& name);

  // The file, or null (and a message in `problem()`) when it does not load.
  ModelFile* file(const std::string& name);
  const ModelNode* node(const std::string& fileName, const std::string& nodeName);
  // Lets go of a picture's decoded pixels (once it is on the GPU); its size stays.
  static void release(ModelImage& image) { std::vector<std::uint8_t>().swap(image.pixels); }
  // The last problem met, for the caller to report; cleared when read.
  std::optional<std::string> takeProblem();

  // Reads one file; a message naming the file and the fault on failure. `stop`, when given and set,
  // ends the reading between two pictures (the file is then incomplete: "stopped").
  static std::optional<std::string> read(const std::string& path, ModelFile& out,
                                         const std::atomic<bool>* stop = nullptr);

 private:
  struct Entry {
    std::unique_ptr<ModelFile> file;  // null: failed to load
    std::optional<std::string> problem;
    bool done = false;
  };
  void work();
  Entry& await(const std::string& name);

  std::string directory_;
  std::map<std::string, Entry, std::less<>> files_;
  std::optional<std::string> problem_;
  // The reading thread and its queue of names; `files_` and `queue_` are shared with it.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> queue_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace ff
