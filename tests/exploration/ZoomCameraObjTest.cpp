/*
 * Drives the ZoomCameraObj of a loaded scene, which swaps the room view (MainCamera) for a
 * close-up (Level1). Opening also greys the side buttons and plays one click, so the tests read
 * those effects to tell an accepted call from a refused one. The scene and its lookups come from
 * CloseUpFixture, and SetUp has to load it before zoom can be found.
 */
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

// Nothing runs here after SetUp, so loading alone has closed Level1 and filled the camera and
// button fields.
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
  // Rows two and four start from the same state, room hidden and close-up closed: Zoom refuses it,
  // Zoom2 opens.
  const Case cases[] = {{true, false, false, true},
                        {false, false, false, false},
                        {true, true, false, false},
                        {false, false, true, true},
                        {true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mainShowing << c.alreadyOpen << c.useZoom2);
    obj("MainCamera").setActive(c.mainShowing);
    obj("Level1").setActive(c.alreadyOpen);
    // An earlier row that opened has greyed this button, so it is reset for each row.
    button("LeftButton")->interactable = true;
    // The rows share one world and its sound record, so only the difference counts.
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

}  // namespace
}  // namespace ff::test
