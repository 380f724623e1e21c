/*
 * Builds a small world of three rooms in a row, points a camera north from a chosen eye, and
 * checks which boxes the view reports as possibly visible. The fixture loads the rooms once per
 * test, and look() must run before any query because it hands the view its cells, matrices and
 * eye. One test keeps the eye well inside room A, another puts it where walls may not be relied on
 * to hide things. The last needs no view: it loads malformed openings and checks the error text.
 */
#include "app/frontend/CellView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/VisibilityCell.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// Room A (the camera's) has a doorway in its north wall, 1 wide and 2 high, into room B; B's south wall
// has the same doorway. Room C, further north, is closed all round. Walls are 0.2 thick.
constexpr const char* kRooms = R"({"objects": [
  {"name": "A", "components": [{"type": "VisibilityCell", "min": [-2, 0, -2], "max": [2, 3, 2],
    "openings": [{"min": [-0.5, 0, 2], "max": [0.5, 2, 2.2]}]}]},
  {"name": "B", "position": [0, 0, 4.2], "components": [{"type": "VisibilityCell", "min": [-2, 0, -2],
    "max": [2, 3, 2], "openings": [{"min": [-0.5, 0, -2.2], "max": [0.5, 2, -2]}]}]},
  {"name": "C", "position": [0, 0, 10.6], "components": [{"type": "VisibilityCell", "min": [-2, 0, -2],
    "max": [2, 3, 2]}]},
  {"name": "Eye", "position": [0, 1.5, -1], "components": [{"type": "Camera", "fov": 60}]}
]})";

class CellViewTest : public ::testing::Test {
 protected:
  CellViewTest() { world.loadText(kRooms); }
  // The cells and a view north from `eye` (near plane 0.3, square screen of 100 pixels).
  void look(Vec3 eye) {
    GameObject& o = *world->find("Eye");
    // Moved before the view matrix is read, so that the matrix and the eye passed to begin()
    // agree; Eye has no parent, so its local position is its world position.
    o.setLocalPosition(eye);
    const Camera& camera = *o.getComponent<Camera>();
    const Mat4 viewProjection =
        glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) * camera.viewMatrix();
    std::vector<const VisibilityCell*> cells;
    for (const char* name : {"A", "B", "C"})
      cells.push_back(world->find(name)->getComponent<VisibilityCell>());
    // The sixth argument is a distance of 0.36, a little over the near plane's 0.3; an eye closer
    // than that to a wall does not count as inside the room.
    view.begin(cells, camera, viewProjection, eye, 0.3f * 1.2f, 100, 100);
  }
  static WorldBox around(Vec3 centre, float half = 0.1f) { return {centre - half, centre + half}; }

  test::TestWorld world;
  CellView view;
};

TEST_F(CellViewTest, AnEyeInARoomSeesBeyondItsWallsOnlyThroughItsDoorway) {
  struct Case {
    const char* what;
    Vec3 centre;
    bool shows;
  };
  // The doorway's edge is 0.5 aside at 3 ahead of the eye, so at z = 3, 4 ahead, the view through
  // it reaches x = 0.67. The box at x = 1.8 is therefore hidden, though the camera's own view
  // reaches 2.3 there. The box at z = 8 lies in no cell, as B ends at 6.2 and C starts at 8.6.
  const Case cases[] = {
      {"in the camera's room, beside the doorway", {1.5f, 1, 1.5f}, true},
      {"in the next room, straight through the doorway", {0, 1, 5}, true},
      {"in the next room, behind the wall beside the doorway", {1.8f, 2.8f, 3}, false},
      {"between the rooms, in the doorway's view", {0, 1, 8}, true},
      {"in the closed room, straight through the doorway", {0, 1, 10.6f}, false},
      {"high above every room", {0, 30, 5}, false},
  };
  look({0, 1.5f, -1});
  ASSERT_TRUE(view.inCell());
  for (const Case& c : cases) EXPECT_EQ(view.mayShow(around(c.centre)), c.shows) << c.what;
}

// Where the walls may not hide everything, nothing is left out.
TEST_F(CellViewTest, AnEyeOutsideEveryRoomOrNearerAWallThanItsNearPlaneLeavesNothingOut) {
  // South of room A, then 0.2 from its east wall, then 0.2 from its north wall.
  for (const Vec3 eye : {Vec3{0, 1.5f, -8}, Vec3{1.8f, 1.5f, -1}, Vec3{0, 1.5f, 1.8f}}) {
    look(eye);
    EXPECT_FALSE(view.inCell()) << eye.x << ", " << eye.z;
    // The same box is hidden from the eye in the middle of the room.
    EXPECT_TRUE(view.mayShow(around({1.8f, 2.8f, 3}))) << eye.x << ", " << eye.z;
  }
}

TEST(VisibilityCell, ABadOpeningIsRefusedWithWhatIsWrong) {
  // In turn: no max, a min above its max on x, and an object in place of the array.
  const char* openings[] = {R"([{"min": [0, 0, 0]}])", R"([{"min": [1, 0, 0], "max": [0, 1, 1]}])",
                            R"({"min": [0, 0, 0], "max": [1, 1, 1]})"};
  for (const char* bad : openings) {
    test::TestWorld world;
    try {
      world.loadText(std::string(R"({"objects": [{"name": "Room", "components": [{"type": "VisibilityCell",
        "min": [0, 0, 0], "max": [1, 1, 1], "openings": )") +
                     bad + "}]}]}");
      ADD_FAILURE() << bad << " was taken";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // The message has to name both the object and the key, so that the faulty entry can be found
      // in a scene.
      EXPECT_NE(message.find("Room"), std::string::npos) << message;
      EXPECT_NE(message.find("openings"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace ff
