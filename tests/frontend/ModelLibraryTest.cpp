#ifdef FF_HAS_FRONTEND
#include "app/frontend/GpuMeshes.h"
#include "app/frontend/ModelLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/game/Game.h"

namespace ff {
namespace {

using nlohmann::json;

struct ModelReference {
  std::string where, file, node, shape;
};

void collect(const json& objects, const std::string& parent, std::vector<ModelReference>& out) {
  for (const json& o : objects) {
    if (!o.contains("name")) continue;
    const std::string path =
        parent.empty() ? o["name"].get<std::string>() : parent + "/" + o["name"].get<std::string>();
    for (const json& c : o.value("components", json::array()))
      if (c.value("type", "") == "MeshRenderer" && c.contains("model"))
        out.push_back({path, c["model"], c["node"],
                       !c.contains("mesh")     ? "box"
                       : c["mesh"].is_string() ? c["mesh"].get<std::string>()
                                               : "parts"});
    collect(o.value("children", json::array()), path, out);
  }
}

std::vector<ModelReference> gameReferences() {
  std::vector<ModelReference> out;
  const std::string scenes = Game::defaultContentDirectory() + "/scenes";
  for (const char* file :
       {"/MainScene.json", "/MainScene/Floor1.json", "/MainScene/Floor2.json", "/MainScene/Floor3.json",
        "/MainScene/Floor4.json", "/MainScene/Floor5.json", "/TitleScene.json"}) {
    std::ifstream in(scenes + file);
    collect(json::parse(in)["objects"], "", out);
  }
  return out;
}

// The model of a shape must fill the shape's own unit bounds, since the object's collider, the tap
// audit and every placement in the scene were made for that shape: a model off its axes, mirrored or
// left in world space shows up here as bounds that do not match.
TEST(ModelLibrary, EverySceneReferenceDrawsANodeThatFillsItsShape) {
  ModelLibrary library(Game::defaultContentDirectory() + "/models");
  const auto references = gameReferences();
  ASSERT_GT(references.size(), 100u);
  std::set<std::string> files;
  for (const ModelReference& r : references) {
    files.insert(r.file);
    const ModelNode* node = library.node(r.file, r.node);
    ASSERT_NE(node, nullptr) << r.where << ": " << library.takeProblem().value_or("");
    ASSERT_FALSE(node->parts.empty()) << r.where;
    Vec3 lo{1e9f}, hi{-1e9f};
    for (const ModelPart& part : node->parts) {
      EXPECT_EQ(part.uvs.size(), part.positions.size()) << r.where;
      EXPECT_EQ(part.atlasUvs.size(), part.positions.size()) << r.where;
      lo = glm::min(lo, part.boundsMin);
      hi = glm::max(hi, part.boundsMax);
    }
    if (r.shape == "parts") continue;  // the dressing: its own shapes, in its object's space
    const float halfHeight = r.shape == "cylinder" || r.shape == "capsule" ? 1.0f : 0.5f;
    const Vec3 half{0.5f, halfHeight, 0.5f};
    // A round shape is a polygon of 20 sides: its extent falls a little short of the circle's.
    const float tolerance = r.shape == "box" ? 0.02f : 0.03f;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(lo[axis], -half[axis], tolerance * half[axis]) << r.where << " axis " << axis;
      EXPECT_NEAR(hi[axis], half[axis], tolerance * half[axis]) << r.where << " axis " << axis;
    }
  }
  // The atlases came with their files.
  for (const std::string& name : files) {
    const ModelFile* file = library.file(name);
    ASSERT_NE(file, nullptr) << name;
    EXPECT_TRUE(file->lightmap.has_value()) << name;
    EXPECT_TRUE(file->occlusion.has_value()) << name;
    EXPECT_FALSE(file->images.empty()) << name;
  }
}

// The engine's axes survive the trip through Blender and glTF: normals point out of their solids (not
// into them), and the room's fittings stand where they were put, not mirrored: the pictures hang on
// the west wall (x < 0) of floor 1, near its south end, and nothing hangs opposite them.
TEST(ModelLibrary, ModelsKeepTheEngineAxes) {
  ModelLibrary library(Game::defaultContentDirectory() + "/models");
  for (const char* name : {"CarWallEast", "CarWallSouth", "CarFloor", "CarShelfBoard"}) {
    const ModelNode* node = library.node("Car.glb", name);
    ASSERT_NE(node, nullptr) << name;
    int flat = 0;
    for (const ModelPart& part : node->parts)
      for (std::size_t i = 0; i < part.normals.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
          if (std::abs(part.normals[i][axis]) > 0.99f) {
            ++flat;
            EXPECT_GT(part.normals[i][axis] * part.positions[i][axis], 0.0f) << name << " axis " << axis;
          }
    EXPECT_GT(flat, 0) << name;
  }
  const ModelNode* dressing = library.node("Floor1.glb", "Floor1Dressing");
  ASSERT_NE(dressing, nullptr);
  auto near = [&](Vec3 point) {
    for (const ModelPart& part : dressing->parts)
      for (const Vec3& p : part.positions)
        if (glm::distance(p, point) < 1.0f) return true;  // a frame's corners
    return false;
  };
  EXPECT_TRUE(near({-4.17f, 2.1f, 6.0f}));
  EXPECT_FALSE(near({4.17f, 2.1f, 6.0f}));
  EXPECT_FALSE(near({-4.17f, 2.1f, -6.0f}));
}

// The brightest a node shows of its atlas (0..1, as stored), over points spread inside each of its
// triangles: big faces are partly dark by right (the rug covers most of the floor, corners are dark).
float brightestInAtlas(const ModelImage& atlas, const ModelNode& node) {
  float best = 0.0f;
  const Vec3 weights[] = {{1, 1, 1}, {4, 1, 1}, {1, 4, 1}, {1, 1, 4}, {2, 2, 1}, {2, 1, 2}, {1, 2, 2}};
  for (const ModelPart& part : node.parts)
    for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
      const Vec2 a = part.atlasUvs[part.indices[t]], b = part.atlasUvs[part.indices[t + 1]],
                 c = part.atlasUvs[part.indices[t + 2]];
      if (a == Vec2{0.0f} && b == a && c == a) continue;  // a face nobody sees has no room in the atlas
      for (const Vec3& w : weights) {
        const Vec2 uv = (a * w.x + b * w.y + c * w.z) / (w.x + w.y + w.z);
        const int x =
            std::clamp(static_cast<int>(uv.x * static_cast<float>(atlas.width)), 0, atlas.width - 1);
        const int y =
            std::clamp(static_cast<int>(uv.y * static_cast<float>(atlas.height)), 0, atlas.height - 1);
        const std::size_t i =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width) + static_cast<std::size_t>(x);
        best = std::max(best, static_cast<float>(atlas.pixels[i * 4]) / 255.0f);
      }
    }
  return best;
}

// No baked node comes out black: each one's texels in its atlas hold light (a bake that clears what an
// earlier pass wrote, or an atlas packed over itself, leaves whole objects black).
TEST(ModelLibrary, EveryBakedNodeHasLightInItsAtlas) {
  ModelLibrary library(Game::defaultContentDirectory() + "/models");
  std::set<std::string> fileNames;
  for (const ModelReference& r : gameReferences()) fileNames.insert(r.file);
  ASSERT_GE(fileNames.size(), 3u);  // the car, floor 1 and the floors above that have their look
  for (const std::string& fileName : fileNames) {
    const ModelFile* file = library.file(fileName);
    ASSERT_NE(file, nullptr) << fileName;
    ASSERT_TRUE(file->lightmap && file->occlusion) << fileName;
    for (const auto& [name, node] : file->nodes) {
      if (node.lighting == BakedLighting::Glow) continue;
      const bool lit = node.lighting == BakedLighting::Lightmap;
      EXPECT_GT(brightestInAtlas(lit ? *file->lightmap : *file->occlusion, node), 0.4f)
          << fileName << " " << name;
    }
  }
}

TEST(ModelLibrary, BadFilesAndMissingNodesAreNamedAndDrawNothing) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ff-model-library-test";
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "Broken.glb") << "glTF but not really"; }
  std::filesystem::copy_file(Game::defaultContentDirectory() + "/models/Car.glb", dir / "Car.glb",
                             std::filesystem::copy_options::overwrite_existing);
  ModelLibrary library(dir.string());
  EXPECT_EQ(library.node("Broken.glb", "CarFloor"), nullptr);
  EXPECT_NE(library.takeProblem().value_or("").find("Broken.glb"), std::string::npos);
  EXPECT_EQ(library.node("Missing.glb", "CarFloor"), nullptr);
  EXPECT_NE(library.takeProblem().value_or("").find("Missing.glb"), std::string::npos);
  EXPECT_EQ(library.node("Car.glb", "NoSuchNode"), nullptr);
  EXPECT_NE(library.takeProblem().value_or("").find("NoSuchNode"), std::string::npos);
  // A file with no atlases beside it still draws: its nodes keep their geometry.
  const ModelNode* floor = library.node("Car.glb", "CarFloor");
  ASSERT_NE(floor, nullptr);
  EXPECT_FALSE(library.file("Car.glb")->lightmap.has_value());
  std::filesystem::remove_all(dir);
}

// Read ahead on the library's thread, a file is the same as one read when asked for; a library that
// goes while its thread reads stops it (between two pictures) without waiting for the whole file.
TEST(ModelLibrary, FilesReadAheadOnTheThreadMatchFilesReadWhenAskedAndStopWithTheLibrary) {
  const std::string models = Game::defaultContentDirectory() + "/models";
  ModelLibrary direct(models), ahead(models);
  ahead.prefetch("Car.glb");
  ahead.prefetch("Car.glb");             // asked twice: read once
  EXPECT_FALSE(ahead.ready("Car.glb"));  // queued, not started until asked to
  ahead.startReading();
  const ModelFile* a = ahead.file("Car.glb");  // waits for the thread
  const ModelFile* d = direct.file("Car.glb");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(ahead.ready("Car.glb"));
  ASSERT_EQ(a->nodes.size(), d->nodes.size());
  ASSERT_EQ(a->images.size(), d->images.size());
  for (std::size_t i = 0; i < a->images.size(); ++i) EXPECT_EQ(a->images[i].pixels, d->images[i].pixels) << i;
  EXPECT_EQ(a->lightmap.has_value(), d->lightmap.has_value());
  // A file that is not there is said once, read ahead or not.
  ahead.prefetch("Missing.glb");
  ahead.startReading();
  EXPECT_EQ(ahead.node("Missing.glb", "CarFloor"), nullptr);
  EXPECT_NE(ahead.takeProblem().value_or("").find("Missing.glb"), std::string::npos);
  {
    ModelLibrary leaving(models);
    leaving.prefetch("Floor1.glb");
    leaving.startReading();
  }  // gone at once: nothing to check but that this returns and nothing is touched after
}

// Only the first frame of a run leaves its model files out (so that it shows at once); a file first
// named later is drawn in the frame that names it, or a floor first reached, or a screenshot that is
// the first frame drawn in a while, would show without its models.
TEST(ModelLibrary, OnlyTheFirstFrameLeavesItsModelFilesOut) {
  GpuMeshes meshes(Game::defaultContentDirectory() + "/models");
  meshes.beginFrame();
  EXPECT_TRUE(meshes.pending("Car.glb"));
  EXPECT_TRUE(meshes.pending("Car.glb"));  // the whole of the first frame
  meshes.beginFrame();
  EXPECT_FALSE(meshes.pending("Car.glb"));
  EXPECT_FALSE(meshes.pending("Floor3.glb"));  // first named in the second frame: drawn in it
  meshes.beginFrame();
  EXPECT_FALSE(meshes.pending("Floor3.glb"));
}

}  // namespace
}  // namespace ff
#endif
