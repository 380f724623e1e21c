/*
 * Queues pointer presses and releases, runs frames, and checks which object each one reaches. The
 * fixture builds a small world: a camera looking at a box 5 units ahead, a button in the lower
 * left corner of one canvas, and an inactive full-screen panel on a canvas with a higher sort
 * order. Button and box report to the same TapCounter; both add to its clicks, but only the box
 * adds to its downs, so the two counts together tell them apart. The counter polls the event
 * system from its own update, so its world taps and selection change only when a frame runs.
 */
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// Counts what reaches the 3D view the way the room view and close-ups poll for taps.
class TapCounter : public Behaviour {
 public:
  int worldTaps = 0;
  int clicks = 0;
  int downs = 0;
  // Written only in a frame with a release, so it keeps the last tap's answer until the next one;
  // empty means nothing was selected then.
  std::string lastSelected;
  void update() override {
    if (!input().pointerUp()) return;
    if (eventSystem().releaseIsWorldTap()) ++worldTaps;
    GameObject* s = eventSystem().currentSelected();
    lastSelected = s ? s->name() : "";
  }
  void Clicked() { ++clicks; }
  void Down() { ++downs; }
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bindings below name their operations as text, so "Clicked" and "Down" are registered
    // first. SetUp runs before each test, so the same type may be registered many times in one
    // process.
    registry()
        .replace<TapCounter>("TapCounter")
        .op("Clicked", &TapCounter::Clicked)
        .op("Down", &TapCounter::Down);
    // On a square 1000 x 1000 screen the point {500, 500} lies on the camera's axis, where the box
    // stands.
    w->device().setScreenSize(1000, 1000);
    GameObject& cam = w->createObject("cam");
    cam.addComponent<Camera>();
    GameObject& target = w->createObject("target");
    target.setLocalPosition({0, 0, 5});
    target.addComponent<BoxCollider>();
    counter = &target.addComponent<TapCounter>();
    auto& tap = target.addComponent<TapTarget>();
    tap.onClick.emplace_back(*counter, "Clicked");
    tap.onPointerDown.emplace_back(*counter, "Down");

    GameObject& canvas = w->createObject("Canvas");
    canvas.addComponent<Canvas>().sortOrder = 0;
    button = &element(canvas, "LeftButton", {0, 0}, {200, 200});
    auto& b = button->addComponent<Button>();
    b.onClick.emplace_back(*counter, "Clicked");
    button->addComponent<Image>();

    GameObject& top = w->createObject("FadeCanvas");
    top.addComponent<Canvas>().sortOrder = 10;
    panel = &element(top, "FadePanel", {0, 0}, {1000, 1000});
    panel->addComponent<Image>();
    panel->setActive(false);
    // Activation and one frame bring the world into its running state before a test queues input.
    w->activateNewObjects();
    w.frames(1);
  }
  // Anchors and pivot are all at the lower left, so lowerLeft is the element's own corner within
  // its parent and size its whole extent: {0, 0} with {200, 200} covers 0 to 200 on both axes.
  GameObject& element(GameObject& parent, const std::string& name, Vec2 lowerLeft, Vec2 size) {
    GameObject& e = w->createObject(name, &parent);
    auto& rect = e.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = lowerLeft;
    rect.sizeDelta = size;
    return e;
  }
  test::TestWorld w;
  TapCounter* counter = nullptr;
  GameObject* button = nullptr;
  GameObject* panel = nullptr;
  const Vec2 centre{500, 500};
  const Vec2 onButton{100, 100};
};

TEST_F(EventSystemTest, ATapOnTheViewReachesTheObjectAndCountsAsAWorldTap) {
  w.tapAt(centre);
  EXPECT_EQ(counter->downs, 1);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(counter->worldTaps, 1);
}

TEST_F(EventSystemTest, AButtonPressSelectsItAndItsReleaseClicksButIsNoWorldTap) {
  w.tapAt(onButton);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(counter->worldTaps, 0);
  EXPECT_EQ(counter->lastSelected, "LeftButton");
  w.tapAt(centre);  // a press elsewhere clears the selection
  EXPECT_EQ(counter->lastSelected, "");
  EXPECT_EQ(counter->worldTaps, 1);
}

// The press lands on the button and the release on the box. Since both feed the same click count,
// 0 shows that neither object took the pair as a click.
TEST_F(EventSystemTest, ReleasingAwayFromTheButtonDoesNotClick) {
  w->input().queuePointerDown(onButton);
  w->input().queuePointerUp(centre);
  w.frames(2);
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(counter->downs, 0);
}

// The zero world taps tell a swallowed press from one that passed through: a press that passed
// would end as a world tap, as it does once a CanvasGroup stops blocking.
TEST_F(EventSystemTest, AGreyedOutButtonSwallowsThePressWithoutSelecting) {
  Button* greyed = button->getComponent<Button>();
  ASSERT_NE(greyed, nullptr);
  greyed->interactable = false;
  w.tapAt(onButton);
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(counter->worldTaps, 0);
  EXPECT_EQ(counter->lastSelected, "");
}

// The panel's canvas has sort order 10 against the button's 0, so the panel covers the button as
// well as the 3D view.
TEST_F(EventSystemTest, TheFadePanelSwallowsEveryTap) {
  panel->setActive(true);
  w.tapAt(onButton);
  w.tapAt(centre);
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(counter->downs, 0);
  EXPECT_EQ(counter->worldTaps, 0);
  Image* panelImage = panel->getComponent<Image>();
  ASSERT_NE(panelImage, nullptr);
  panelImage->raycastTarget = false;  // a see-through panel lets taps pass
  w.tapAt(centre);
  EXPECT_EQ(counter->worldTaps, 1);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrGreyOutWholeSubtrees) {
  // The group goes on the canvas, the button's parent, so the button changes its behaviour while
  // its own fields stay as they were.
  auto& group = button->parent()->addComponent<CanvasGroup>();
  group.interactable = false;
  w.tapAt(onButton);
  EXPECT_EQ(counter->clicks, 0);
  group.interactable = true;
  group.blocksRaycasts = false;  // the button no longer takes presses: the tap goes to the 3D view
  w.tapAt(onButton);
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(counter->downs, 0) << "nothing in 3D under the corner";
  EXPECT_EQ(counter->worldTaps, 1);
}

TEST_F(EventSystemTest, HiddenObjectsAndObjectsOutsideTheCameraLayersTakeNoTaps) {
  GameObject& target = *w->find("target");
  target.setLayer(kHiddenLayer);
  w.tapAt(centre);
  EXPECT_EQ(counter->downs, 0);
  EXPECT_FALSE(w->eventSystem().tapPointFor(target));
  // Back on layer 0 the object has a tap point at once; no frame has to run in between.
  target.setLayer(0);
  EXPECT_TRUE(w->eventSystem().tapPointFor(target));
}

TEST_F(EventSystemTest, TheTopmostCameraWhoseViewportHoldsThePointTakesTheTap) {
  GameObject& closeUp = w->createObject("closeUp");
  closeUp.setLocalPosition({50, 0, 0});
  auto& cam = closeUp.addComponent<Camera>();
  cam.depth = 1;
  // The viewport is given in fractions of the screen, so this camera covers 500 to 1000 on both
  // axes. The point {750, 750} is its middle and looks straight at the box 5 units ahead of it,
  // while {490, 490} falls to the fixture's camera.
  cam.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  GameObject& other = w->createObject("other");
  other.setLocalPosition({50, 0, 5});
  other.addComponent<BoxCollider>();
  w->activateNewObjects();
  EXPECT_EQ(w->eventSystem().worldObjectAt({750, 750}), &other);
  EXPECT_EQ(w->eventSystem().worldObjectAt({490, 490}), w->find("target")) << "outside the close-up";
}

// A lid over an item, the way a close-up shows a box: the lid's binding opens it (its collider goes off)
// on the release that the close-up's own tap ray, cast afterwards, would hand on to the item.
TEST_F(EventSystemTest, AReleaseThatABindingTookIsThatObjectsAndReachesNothingItUncovered) {
  GameObject& item = w->createObject("item");
  item.setLocalPosition({0, 0, 9});
  item.addComponent<BoxCollider>();
  GameObject& lid = w->createObject("lid");
  lid.setLocalPosition({0, 0, 3});
  auto& lidCollider = lid.addComponent<BoxCollider>();
  auto& lidTap = lid.addComponent<TapTarget>();
  w->activateNewObjects();
  const Binding open([&] { lidCollider.setEnabled(false); });
  const struct {
    const char* what;
    bool onClick, onPointerUp;
    Vec2 release;
    // Whether the lid's binding runs on the release. In the last row a click binding exists, but
    // the release at {900, 900} is off the lid, so no click happens and the item stays reachable.
    bool taken;
  } cases[] = {
      {"a click binding", true, false, centre, true},
      {"a pointer-up binding", false, true, centre, true},
      {"no binding", false, false, centre, false},
      {"a click binding, released off the lid", true, false, {900, 900}, false},
  };
  EventSystem& events = w->eventSystem();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row before may have switched the collider off and left its binding behind, so both are
    // reset to let each row stand alone.
    lidCollider.setEnabled(true);
    lidTap.onClick.clear();
    lidTap.onPointerUp.clear();
    if (c.onClick) lidTap.onClick.push_back(open);
    if (c.onPointerUp) lidTap.onPointerUp.push_back(open);
    w->input().queuePointerDown(centre);
    // Press and release get a frame each, so the answers are read right after the frame that
    // handled the release and before the next one clears them.
    w.frames(1);
    w->input().queuePointerUp(c.release);
    w.frames(1);
    EXPECT_EQ(events.releaseBoundObject(), c.taken ? &lid : nullptr);
    EXPECT_EQ(events.releaseMayReach(&item), !c.taken);
    EXPECT_TRUE(events.releaseMayReach(&lid));
    EXPECT_TRUE(events.releaseIsWorldTap());  // still a tap on the view, for the lid itself
    w.frames(1);
    EXPECT_EQ(events.releaseBoundObject(), nullptr) << "the next frame has no release";
  }
}

// Higher sort orders take presses first; among equal orders the canvas made later draws on top.
TEST_F(EventSystemTest, CanvasesTakePressesFromTheTopDown) {
  struct Case {
    std::vector<int> sortOrders;  // in the order the canvases are made
    std::size_t expected;
  };
  const Case cases[] = {{{5, 5}, 1},    {{7, 3}, 0},       {{3, 7, 7}, 2},
                        {{7, 3, 7}, 2}, {{-1, -1, -2}, 1}, {{2}, 0}};
  // This point is clear of the fixture's button, which ends at 200, so its canvas of order 0
  // cannot win even over the negative orders. In {7, 3, 7} canvases 0 and 2 tie, and the later
  // one, 2, takes the press.
  const Vec2 point{700, 700};
  for (const Case& c : cases) {
    std::vector<GameObject*> made;
    for (std::size_t i = 0; i < c.sortOrders.size(); ++i) {
      GameObject& canvas = w->createObject("Canvas" + std::to_string(i));
      canvas.addComponent<Canvas>().sortOrder = c.sortOrders[i];
      element(canvas, "Panel" + std::to_string(i), {600, 600}, {200, 200}).addComponent<Image>();
      made.push_back(&canvas);
    }
    w->activateNewObjects();
    const GameObject* hit = w->eventSystem().uiTargetAt(point);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Panel" + std::to_string(c.expected)) << "case " << &c - cases;
    for (GameObject* canvas : made) w->destroy(*canvas);
    // Destruction waits for the end of the frame; without this frame the old panels would still
    // cover the point in the next case.
    w.frames(1);
  }
}

// Once warm, a press and release on a button, and a tap on a bound 3D object, touch no heap.
TEST_F(EventSystemTest, PressesAndTapsAllocateNothing) {
  if (!allocationCounterInUse()) GTEST_SKIP() << "another operator new replacement is in use";
  // This uncounted round lets buffers grow to their working size. With the counted round it makes
  // the 4 clicks expected at the end, two from the button and two from the box.
  w.tapAt(onButton);
  w.tapAt(centre);
  g_allocations = 0;
  g_countAllocations = true;
  w.tapAt(onButton);
  w.tapAt(centre);
  // Counting stops before the checks, because the test library may allocate in them.
  g_countAllocations = false;
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_EQ(counter->clicks, 4) << "the presses did reach their bindings";
}

}  // namespace
}  // namespace ff
