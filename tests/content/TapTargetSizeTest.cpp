// Every tap target of the game scene is big enough for a thumb on a 1080 x 1920 screen: the smaller
// side of what a finger can reach of it covers at least 126 pixels (48 dp at 420 dpi).
//
// The 3D targets are measured through the real tap path: from every stand of the room view on every
// floor (and on the ladder levels), a grid of screen points that reach the 3D view (no user-interface
// element over them, the main camera on top) is cast into the scene with the tap ray; the points that
// land on a target give its reachable extent on the screen, measured again on a finer grid when it is
// near the limit (and found by its middle when it is too small for the grid). Each target counts at the
// stand that shows it biggest.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/RegisterBehaviours.h"
#include "exploration/CameraController.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/EventSystem.h"
#include "platform/Physics.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

constexpr float kThumb = 126.0f;
constexpr int kStep = 20;     // pixels between sample points; extents are counted to the next point
constexpr int kFineStep = 4;  // near the limit, the target's own area is sampled again this finely

// The room view's own tap table: these react without a tap binding of their own.
constexpr std::string_view kRoomViewNames[] = {"1F", "2F", "3F", "4F", "5F", "BackWindow", "SetLadder4F"};

bool isTapTarget(const GameObject& o) {
  if (const auto* tap = o.getComponent<TapTarget>();
      tap && (!tap->onClick.empty() || !tap->onPointerDown.empty() || !tap->onPointerUp.empty()))
    return true;
  return std::find(std::begin(kRoomViewNames), std::end(kRoomViewNames), o.name()) !=
         std::end(kRoomViewNames);
}

struct Extent {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  void add(float x, float y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  float smallerSide(int step) const { return std::min(maxX - minX, maxY - minY) + static_cast<float>(step); }
};

struct Best {
  float size = 0.0f;
  std::string where;
};

class TapTargetSize : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1080, 1920);
    const auto error = w->loadSceneNow("MainScene");
    ASSERT_FALSE(error.has_value()) << *error;
    w.frames(2);
  }
  test::TestWorld w{true};
};

TEST_F(TapTargetSize, EveryTargetOfTheRoomViewTakesAThumb) {
  GameObject* cameraObject = w->find("Main Camera");
  GameObject* lift = w->find("Elevator");
  ASSERT_NE(cameraObject, nullptr);
  ASSERT_NE(lift, nullptr);
  const Camera* camera = cameraObject->getComponent<Camera>();
  ASSERT_NE(camera, nullptr);

  // The points a tap on the 3D view can reach at all: the user interface and the inventory bar's camera
  // take the others.
  auto reachable = [&](Vec2 p) {
    return w->eventSystem().uiTargetAt(p) == nullptr && w->eventSystem().cameraAt(p) == camera;
  };
  std::vector<Vec2> points;
  for (int y = kStep / 2; y < 1920; y += kStep)
    for (int x = kStep / 2; x < 1080; x += kStep) {
      const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
      if (reachable(p)) points.push_back(p);
    }
  ASSERT_GT(points.size(), 4000u);
  auto objectAt = [&](Vec2 p) -> const GameObject* {
    const auto hit = w->physics().raycast(camera->screenPointToRay(p), kTapRayLength, kTapLayerMask);
    return hit ? &hit->gameObject() : nullptr;
  };
  // The extent of one target sampled finely over its coarse extent and a coarse step around it.
  auto fine = [&](const GameObject* target, const Extent& coarse) {
    Extent e;
    for (float y = coarse.minY - kStep; y <= coarse.maxY + kStep; y += kFineStep)
      for (float x = coarse.minX - kStep; x <= coarse.maxX + kStep; x += kFineStep)
        if (reachable({x, y}) && objectAt({x, y}) == target) e.add(x, y);
    return e.smallerSide(kFineStep);
  };

  struct View {
    int floor;
    Vec3 position;
    int facing;
    std::string name;
  };
  const char* standNames[] = {"centerN", "centerE", "centerS", "centerW", "roomN", "roomE", "roomS", "roomW"};
  std::vector<View> views;
  for (int floor = 1; floor <= 5; ++floor) {
    for (int stand = 0; stand < 8; ++stand) {
      const int entry = (stand == 6 && floor == 2) ? 8 : stand;
      views.push_back({floor, CameraController::kStands[entry], stand % 4,
                       std::to_string(floor) + "F " + standNames[stand]});
    }
  }
  for (int stand = 0; stand < 4; ++stand) {
    views.push_back({5, CameraController::kStands5to4[stand], stand,
                     std::string("4F by the ladder ") + standNames[4 + stand]});
    views.push_back({4, CameraController::kStands4to5[stand], stand,
                     std::string("5F by the ladder ") + standNames[4 + stand]});
  }

  std::map<std::string, Best> best;
  for (const View& view : views) {
    lift->setPosition({0.0f, 15.0f * static_cast<float>(view.floor - 1), 0.0f});
    cameraObject->setLocalPosition(view.position);
    cameraObject->setLocalEulerAngles(CameraController::kFacings[static_cast<std::size_t>(view.facing)]);
    std::map<const GameObject*, Extent> seen;
    for (const Vec2& p : points)
      if (const GameObject* o = objectAt(p); o != nullptr && isTapTarget(*o)) seen[o].add(p.x, p.y);
    // A target too small for the grid to land on: where its middle shows, it is there all the same.
    for (const Collider* collider : w->colliders()) {
      const GameObject& o = collider->gameObject();
      if (seen.count(&o) != 0 || !isTapTarget(o)) continue;
      const auto screen = camera->worldToScreenPoint(collider->worldCenter());
      if (!screen || screen->z < camera->nearClip) continue;
      const Vec2 p{screen->x, screen->y};
      if (camera->pixelRect().contains(p) && reachable(p) && objectAt(p) == &o) seen[&o].add(p.x, p.y);
    }
    for (const auto& [object, extent] : seen) {
      float size = extent.smallerSide(kStep);
      Best& b = best[object->name()];
      if (size <= b.size) continue;
      if (size < kThumb + kStep) size = fine(object, extent);
      if (size > b.size) b = {size, view.name};
    }
  }
  ASSERT_FALSE(best.empty());

  std::ostringstream small;
  for (const auto& [name, b] : best)
    if (b.size < kThumb) small << "\n  " << name << ": " << b.size << " px at best (" << b.where << ")";
  EXPECT_TRUE(small.str().empty()) << "tap targets under " << kThumb << " pixels:" << small.str();
}

TEST_F(TapTargetSize, EveryButtonOnTheScreenTakesAThumb) {
  std::ostringstream small;
  int buttons = 0;
  w->forEachObject([&](const GameObject& o) {
    if (o.getComponent<Button>() == nullptr) return;
    const auto* rect = o.getComponent<RectTransform>();
    if (rect == nullptr) return;
    ++buttons;
    const Rect r = rect->screenRect();
    const float side = std::min(r.width, r.height);
    if (side < kThumb) small << "\n  " << o.name() << ": " << side << " px";
  });
  EXPECT_GT(buttons, 20);
  EXPECT_TRUE(small.str().empty()) << "buttons under " << kThumb << " pixels:" << small.str();
}

}  // namespace
}  // namespace ff
