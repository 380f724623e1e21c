#ifdef FF_HAS_FRONTEND
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/frontend/Fonts.h"
#include "app/frontend/PictureCatalogue.h"
#include "app/frontend/Renderer.h"
#include "content/ContentFixture.h"
#include "frontend/OffscreenGlContext.h"
#include "platform/GameObject.h"
#include "platform/VisibilityCell.h"

namespace ff {
namespace {

constexpr int kWidth = 270, kHeight = 480;

// The floor an object belongs to (Building/FloorN), or 0 for the car and everything else.
int floorOf(const GameObject& o) {
  for (const GameObject* g = &o; g != nullptr; g = g->parent())
    if (g->parent() != nullptr && g->parent()->name() == "Building" && g->name().rfind("Floor", 0) == 0)
      return g->name().back() - '0';
  return 0;
}

// The real game scene drawn by the real renderer, every frame in full: the rooms and the car as closed
// cells against the same frame drawn with the cells switched off.
class CellCullingTest : public test::ContentFixture {
 public:
  static void SetUpTestSuite() { gl.open("cells", kWidth, kHeight); }
  static void TearDownTestSuite() { gl.close(); }
  void SetUp() override {
    if (!gl.ready()) GTEST_SKIP() << "no OpenGL ES 3.0 context (or under the sanitizers)";
    setenv("FF_KEEP_SCENE", "0", 1);
    renderer = std::make_unique<Renderer>(fonts, pictures, FF_SOURCE_DIR "/content/models");
    EXPECT_FALSE(renderer->initialise(false).has_value());
    unsetenv("FF_KEEP_SCENE");
  }

  // A fresh start on `floor` in the car facing the doors, with the doorway open.
  void startOn(int floor) {
    w.save().floorNumber = floor;
    if (floor == 1) *flag("C_SetKeyCard") = true;
    if (floor == 4) raise(std::vector<const char*>{"C_Number", "C_Number3"});
    loadMainScene();
    // The first frame leaves out the models still being read; the next waits for them and fades in.
    draw();
    w.seconds(1.0);
  }
  std::vector<std::uint8_t> draw() {
    renderer->drawFrame(*w, nullptr, kWidth, kHeight);
    return renderer->readPixels(kWidth, kHeight);
  }
  void switchCells(bool on) {
    w->forEachObject([&](GameObject& o) {
      if (auto* cell = o.getComponent<VisibilityCell>()) cell->setEnabled(on);
    });
  }
  // The floors of what the frame drew.
  std::set<int> floorsDrawn() const {
    std::set<int> floors;
    for (const GameObject* o : renderer->drawnObjects()) floors.insert(floorOf(*o));
    floors.erase(0);
    return floors;
  }

  // Draws the view as it stands with the cells and without: the same pixels, and with them nothing of
  // a floor outside `allowed`. Returns the floors drawn without the cells.
  std::set<int> check(const std::string& view, const std::set<int>& allowed) {
    const std::vector<std::uint8_t> culled = draw();
    const std::set<int> withCells = floorsDrawn();
    switchCells(false);
    const std::vector<std::uint8_t> whole = draw();
    const std::set<int> withoutCells = floorsDrawn();
    switchCells(true);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < culled.size(); ++i) differing += culled[i] != whole[i];
    EXPECT_EQ(differing, 0u) << view << ": bytes that differ from the frame drawn without the cells";
    for (int f : withCells) EXPECT_TRUE(allowed.count(f)) << view << " draws floor " << f << "'s models";
    return withoutCells;
  }

  static inline test::OffscreenGlContext gl;
  Fonts fonts;
  PictureCatalogue pictures;
  std::unique_ptr<Renderer> renderer;
};

// On every floor: the car facing its open doors, the room facing north, and the room facing the car
// (the view through both doorways). Floors 4 and 5 see each other through the ladder hole.
TEST_F(CellCullingTest, EachViewDrawsOnlyItsOwnFloorAndShowsTheSamePixels) {
  for (int floor = 1; floor <= 5; ++floor) {
    SCOPED_TRACE("floor " + std::to_string(floor));
    const std::set<int> allowed = floor >= 4 ? std::set<int>{4, 5} : std::set<int>{floor};
    startOn(floor);
    const std::set<int> fromCar = check("the car facing the doors", allowed);
    // Without the cells the car's view draws the floors above and below, hidden by the depth test only.
    if (floor == 1) {
      EXPECT_GT(fromCar.size(), 1u);
    }
    open(std::to_string(floor) + "F");
    check("the room facing north", allowed);
    turn("RightButton", 2);
    check("the room facing the car", allowed);
  }
}

// A view that a later one clears all of draws nothing (the frame the game scene arrives in has every
// close-up's camera on until the game puts them away): the room view under floor 2's poster close-up.
TEST_F(CellCullingTest, AViewCoveredByALaterOneDrawsNothing) {
  startOn(1);
  GameObject& closeUp = *w->findPath("Building/Floor2/PosterCorner/CameraPoster");
  closeUp.setActive(true);
  const std::vector<std::uint8_t> both = draw();
  EXPECT_EQ(floorsDrawn(), std::set<int>{2});
  w->findPath("Elevator/ElevatorCar/CameraRig/Main Camera")->setActive(false);
  const std::vector<std::uint8_t> alone = draw();
  EXPECT_TRUE(both == alone) << "the close-up over the room view differs from the close-up alone";
  EXPECT_EQ(floorsDrawn(), std::set<int>{2});
}

}  // namespace
}  // namespace ff
#endif
