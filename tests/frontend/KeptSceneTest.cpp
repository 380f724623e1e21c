#ifdef FF_HAS_FRONTEND
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frontend/Fonts.h"
#include "app/frontend/PictureCatalogue.h"
#include "app/frontend/Renderer.h"
#include "frontend/OffscreenGlContext.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

constexpr int kWidth = 180, kHeight = 320;

// A camera before a box, a shape of two parts in two materials, a label, and a patch of user
// interface in a corner.
constexpr const char* kScene = R"({"objects": [
  {"name": "Eye", "position": [0, 1, -6], "components": [{"type": "Camera", "background": [0.1, 0.1, 0.2, 1]}]},
  {"name": "Box", "position": [0, 2, 0], "components": [{"type": "MeshRenderer", "color": [0.9, 0.2, 0.1, 1]}]},
  {"name": "Pair", "position": [0, -0.5, 0], "components": [{"type": "MeshRenderer",
    "mesh": {"parts": [{"shape": "box", "position": [-0.7, 0, 0]}, {"shape": "box", "position": [0.7, 0, 0]}]},
    "materials": [{"color": [0.2, 0.8, 0.2, 1]}, {"color": [0.2, 0.3, 0.9, 1]}]}]},
  {"name": "Label", "position": [0, 0.8, -0.6], "components": [{"type": "TextMesh", "text": "AB", "size": 0.8,
                                                                 "color": [1, 1, 1, 1]}]},
  {"name": "Overlay", "components": [{"type": "Canvas"}], "children": [
    {"name": "Patch", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                      "pivot": [0, 0], "size": [40, 40]},
                                     {"type": "Image", "color": [1, 1, 0, 1]}]}]}
]})";

// One offscreen window with an OpenGL ES 3.0 context for the whole suite.
class KeptSceneTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { gl.open("kept scene", kWidth, kHeight); }
  static void TearDownTestSuite() { gl.close(); }
  void SetUp() override {
    if (!gl.ready()) GTEST_SKIP() << "no OpenGL ES 3.0 context (or under the sanitizers)";
  }
  void newWorld(int quality) {
    world.reset();
    world = std::make_unique<test::TestWorld>();
    (*world)->device().setScreenSize(kWidth, kHeight);
    (*world)->device().setQualityLevel(quality);
    world->loadText(kScene);
  }

  // A renderer of its own, as the game makes one; `keeping`: false for one that draws every frame in full.
  std::unique_ptr<Renderer> newRenderer(bool keeping = true) {
    auto renderer = std::make_unique<Renderer>(fonts, pictures, FF_SOURCE_DIR "/content/models");
    if (!keeping) setenv("FF_KEEP_SCENE", "0", 1);
    EXPECT_FALSE(renderer->initialise(false).has_value());
    unsetenv("FF_KEEP_SCENE");
    return renderer;
  }
  std::vector<std::uint8_t> draw(Renderer& renderer) {
    renderer.drawFrame(**world, nullptr, kWidth, kHeight);
    return renderer.readPixels(kWidth, kHeight);
  }
  GameObject& object(const char* name) { return *(*world)->find(name); }

  static inline test::OffscreenGlContext gl;
  std::unique_ptr<test::TestWorld> world;
  Fonts fonts;
  PictureCatalogue pictures;
};

// Between two frames the game changes one thing; the second frame must show it exactly as a renderer
// that draws every frame in full does, and keep the 3D views only when nothing 3D changed.
TEST_F(KeptSceneTest, EveryKindOfChangeDrawsTheViewsAgainAndAStillFrameKeepsThem) {
  struct Change {
    const char* what;
    std::function<void(KeptSceneTest&)> make;
    bool keeps3d;  // only the user interface changed
  };
  const Change changes[] = {
      {"move",
       [](KeptSceneTest& t) {
         t.object("Box").setLocalPosition({0.6f, 2.0f, 0.0f});
       },
       false},
      {"turn the box",
       [](KeptSceneTest& t) {
         t.object("Box").setLocalEulerAngles({0, 30, 0});
       },
       false},
      {"hide", [](KeptSceneTest& t) { t.object("Box").setActive(false); }, false},
      {"switch off the renderer",
       [](KeptSceneTest& t) { t.object("Pair").getComponent<MeshRenderer>()->setEnabled(false); }, false},
      {"recolour",
       [](KeptSceneTest& t) {
         t.object("Box").getComponent<MeshRenderer>()->material(0)->color = {0.1f, 0.9f, 0.9f, 1};
       },
       false},
      {"fade",
       [](KeptSceneTest& t) { t.object("Box").getComponent<MeshRenderer>()->material(0)->color.a = 0.4f; },
       false},
      {"material slot",
       [](KeptSceneTest& t) {
         t.object("Pair").getComponent<MeshRenderer>()->materials[1] =
             std::make_shared<Material>(Material{{0.9f, 0.9f, 0.1f, 1}, ""});
       },
       false},
      {"label text", [](KeptSceneTest& t) { t.object("Label").getComponent<TextMesh>()->setText("CD"); },
       false},
      {"label colour",
       [](KeptSceneTest& t) {
         t.object("Label").getComponent<TextMesh>()->color = {1, 0.2f, 0.2f, 1};
       },
       false},
      {"camera turn",
       [](KeptSceneTest& t) {
         t.object("Eye").setLocalEulerAngles({0, 8, 0});
       },
       false},
      {"camera background",
       [](KeptSceneTest& t) {
         t.object("Eye").getComponent<Camera>()->background = {0.5f, 0.1f, 0.1f, 1};
       },
       false},
      {"user interface only",
       [](KeptSceneTest& t) {
         t.object("Patch").getComponent<Image>()->color = {0, 1, 1, 1};
       },
       true},
  };
  for (const int quality : {1, 0}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.what) + ", quality " + std::to_string(quality));
      newWorld(quality);
      // The reference draws the same frames, each in full (its glyph atlas fills in the same order).
      const auto renderer = newRenderer(), reference = newRenderer(false);
      const auto first = draw(*renderer);
      EXPECT_FALSE(renderer->keptLastScene());
      EXPECT_EQ(draw(*reference), first);
      EXPECT_EQ(draw(*renderer), first) << "a still frame looks like the one before";
      EXPECT_TRUE(renderer->keptLastScene()) << "a still frame draws its views again";
      draw(*reference);
      EXPECT_FALSE(reference->keptLastScene());

      change.make(*this);
      const auto changed = draw(*renderer);
      EXPECT_EQ(renderer->keptLastScene(), change.keeps3d);
      EXPECT_NE(changed, first) << "the change does not show";
      EXPECT_EQ(changed, draw(*reference)) << "the frame differs from one drawn in full";
    }
  }
}

// A baked model is left out of a renderer's first frame while its file is read; the frame that first
// draws it is a change like any other.
TEST_F(KeptSceneTest, AModelReadAfterTheFirstFrameDrawsTheViewsAgain) {
  newWorld(1);
  world->loadText(R"({"objects": [{"name": "Wall", "position": [0, 1, 2], "scale": [6.4, 4.4, 0.2],
    "components": [{"type": "MeshRenderer", "model": "Car.glb", "node": "CarWallSouth"}]}]})");
  const auto renderer = newRenderer();
  const auto withoutWall = draw(*renderer);
  const auto withWall = draw(*renderer);
  EXPECT_FALSE(renderer->keptLastScene());
  EXPECT_NE(withWall, withoutWall) << "the model does not show once read";
  EXPECT_EQ(draw(*renderer), withWall);
  EXPECT_TRUE(renderer->keptLastScene());
}

}  // namespace
}  // namespace ff
#endif
