#include <gtest/gtest.h>

#include "CloseUpBehavioursFixture.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

class ZoomCameraObjTest : public ::testing::Test, public CloseUpFixture {
 protected:
  void SetUp() override {
    load();
    zoom = w->find("RoomZoom")->getComponent<ZoomCameraObj>();
  }
  ZoomCameraObj* zoom = nullptr;
};

TEST_F(ZoomCameraObjTest, SceneStartClosesTheCloseUpAndTakesTheHubsCameraAndButtons) {
  EXPECT_FALSE(obj("Level1").activeSelf());
  EXPECT_EQ(zoom->maincamera, &obj("MainCamera"));
  EXPECT_EQ(zoom->backButton, button("BackButton"));
  EXPECT_EQ(zoom->leftButton, button("LeftButton"));
}

TEST_F(ZoomCameraObjTest, ATapOnABoundRoomObjectOpensTheCloseUp) {
  GameObject& shelf = prop(0, "Shelf");
  shelf.addComponent<TapTarget>().onClick.emplace_back(*zoom, "Zoom");
  ready();
  w.tap("Shelf");
  EXPECT_TRUE(obj("Level1").activeSelf());
  EXPECT_FALSE(obj("MainCamera").activeSelf());
  EXPECT_FALSE(button("LeftButton")->interactable);
  EXPECT_FALSE(button("RightButton")->interactable);
  EXPECT_TRUE(backOn());
  const RecordedSound* click = w.sounds().last(sound::PButton);
  ASSERT_NE(click, nullptr);
  EXPECT_FLOAT_EQ(click->startVolume, 0.5f);
  EXPECT_FLOAT_EQ(click->pitch, 0.5f);
}

// Zoom needs the room view showing; Zoom2 only needs the close-up closed.
TEST_F(ZoomCameraObjTest, GuardsOfZoomAndZoom2) {
  struct Case {
    bool mainShowing;
    bool alreadyOpen;
    bool useZoom2;
    bool opens;
  };
  const Case cases[] = {{true, false, false, true},
                        {false, false, false, false},
                        {true, true, false, false},
                        {false, false, true, true},
                        {true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mainShowing << c.alreadyOpen << c.useZoom2);
    obj("MainCamera").setActive(c.mainShowing);
    obj("Level1").setActive(c.alreadyOpen);
    button("LeftButton")->interactable = true;
    const std::size_t clicks = played(sound::PButton);
    c.useZoom2 ? zoom->Zoom2() : zoom->Zoom();
    EXPECT_EQ(played(sound::PButton) - clicks, c.opens ? 1u : 0u);
    EXPECT_EQ(button("LeftButton")->interactable, !c.opens);
    if (c.opens) {
      EXPECT_TRUE(obj("Level1").activeSelf());
      EXPECT_FALSE(obj("MainCamera").activeSelf());
    }
  }
}

TEST(SetLayerRecursivelyTest, MovesTheWholeSubtreeAndLeavesEverythingActive) {
  TestWorld w;
  GameObject& root = w->createObject("Shelf");
  GameObject& child = w->createObject("Box", &root);
  GameObject& grandchild = w->createObject("Lid", &child);
  GameObject& other = w->createObject("Lamp");
  grandchild.setActive(false);
  other.setLayer(8);
  w->activateNewObjects();
  SetLayerRecursively::Hide(&root);
  for (GameObject* o : {&root, &child, &grandchild}) EXPECT_EQ(o->layer(), kHiddenLayer) << o->name();
  EXPECT_TRUE(root.activeSelf() && child.activeSelf());
  EXPECT_FALSE(grandchild.activeSelf());  // inactive objects change layer too and stay as they were
  EXPECT_EQ(other.layer(), 8);
  SetLayerRecursively::Show(&child);
  EXPECT_EQ(root.layer(), kHiddenLayer);
  EXPECT_EQ(child.layer(), 0);
  EXPECT_EQ(grandchild.layer(), 0);
  SetLayerRecursively::Hide(nullptr);  // an empty scene reference is skipped
}

}  // namespace
}  // namespace ff::test
