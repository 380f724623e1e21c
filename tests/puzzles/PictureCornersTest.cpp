/*
 * Taps the four corners of a picture in order and checks the count, the save flag, the tilt and
 * what happens once the picture is solved. The sixth correct tap solves it only if the marimba's
 * flag is already set. A solved picture can then be tapped to hide it, which shortly afterwards
 * makes the red key's collider live. The last tests cover the tilt alone, including two tilts that
 * overlap.
 */
#include <string>
#include <vector>

#include "DeviceScene.h"
#include "platform/Collider.h"
#include "puzzles/Order6.h"
#include "puzzles/Order6Rotation.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

// A corner: tapping it steps the order and tilts the picture its own way.
std::string corner(const char* name, float x, float y, const char* op, float tiltZ) {
  // One tap makes two calls: the first steps the order on the picture, the second tilts it through
  // the corner's own component. The tilt therefore happens for wrong corners too.
  return tapPart(name, x, y, {{"Picture", op}, {name, "Order6Rotation.Shake"}},
                 std::string(kBox) + R"(, {"type": "Order6Rotation", "paint": "Picture", "z": )" +
                     std::to_string(tiltZ) + "}");
}

class PictureCornersTest : public DeviceSceneTest {
 protected:
  // The picture has its own tap binding for Open, apart from the corners. The red key lies behind
  // it at z 8 with its collider off, so it cannot be tapped before the picture is down.
  void loadPicture() {
    load(scene(
        {hubObjects(), R"({"name": "PictureCloseUp", "components": [{"type": "Camera"}]})",
         R"({"name": "Picture", "position": [0, 0, 6], "components": [{"type": "BoxCollider"},
                    {"type": "Order6", "subCamera": "PictureCloseUp", "UL": "UL", "UR": "UR", "LL": "LL", "LR": "LR",
                     "redKey": "RedKey"},
                    {"type": "TapTarget", "onClick": [{"target": "Picture", "call": "Order6.Open"}]}]})",
         corner("UL", -1, 1, "Order6.UL0Button", 5), corner("UR", 1, 1, "Order6.UR1Button", -5),
         corner("LL", -1, -1, "Order6.LL2Button", 10), corner("LR", 1, -1, "Order6.LR3Button", -10),
         R"({"name": "RedKey", "position": [0, 0, 8], "components": [{"type": "BoxCollider", "enabled": false}]})"}));
  }
  Order6& picture() { return behaviour<Order6>("Picture"); }
  // True when at least one corner is live, so a false result proves that the four are off, while a
  // true one does not prove that they are all on.
  bool cornersOn() {
    bool any = false;
    for (const char* c : {"UL", "UR", "LL", "LR"}) any = any || object(c).getComponent<Collider>()->enabled();
    return any;
  }
};

TEST_F(PictureCornersTest, CornerOrderSolvesOnlyWithTheMarimbaSolved) {
  loadPicture();
  struct Case {
    std::vector<const char*> taps;
    bool clue;
    int count;
    bool solved;
  };
  const std::vector<const char*> order{"LL", "LR", "UR", "UL", "LR", "UR"};
  // The count stays at 5 when the sixth tap solves. Without the clue that tap is treated as a
  // wrong one, and as it is UR and not LL the count falls to 0. A wrong start does no lasting
  // harm: UR, LL, LR ends at 2.
  const Case cases[] = {
      {order, true, 5, true},
      {order, false, 0, false},
      {{"LL", "LR", "UR", "UL", "LR"}, true, 5, false},
      {{"LL", "LR", "UR", "LL"}, true, 1, false},  // lower left restarts at step one
      {{"LL", "LR", "UR", "UL", "LR", "LL"}, true, 1, false},
      {{"LL", "LL"}, true, 1, false},
      {{"LL", "LR", "LR"}, true, 0, false},
      {{"LL", "LR", "UR", "UR"}, true, 0, false},
      {{"UL"}, true, 0, false},
      {{"UR", "LL", "LR"}, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.taps) + (c.clue ? " with the marimba solved" : ""));
    // The cases share one scene, so the progress is cleared and the corners are switched on again
    // after a solved case has turned them off.
    picture().count = 0;
    for (const char* name : {"UL", "UR", "LL", "LR"}) object(name).getComponent<Collider>()->setEnabled(true);
    w.save().C_Order6 = false;
    w.save().C_Order = c.clue;
    w.sounds().clear();
    for (const char* tap : c.taps) {
      w.tap(tap);
      w.frames(2);  // the tilt settles
    }
    EXPECT_EQ(picture().count, c.count);
    EXPECT_EQ(w.save().C_Order6, c.solved);
    EXPECT_EQ(played(sound::clear), c.solved ? 1u : 0u);
    EXPECT_EQ(cornersOn(), !c.solved);
    EXPECT_EQ(played(sound::putting1), c.taps.size()) << "each corner tap tilts, with its click";
  }
}

TEST_F(PictureCornersTest, TheSolvedPictureComesDownAndFreesTheRedKey) {
  w.save().C_Order = true;
  loadPicture();
  // Tried first with the corners unsolved, to show that the later tap works because of the solved
  // flag and not merely because the picture can be tapped.
  w.tap("Picture");
  EXPECT_FALSE(hidden("Picture")) << "not before the corners are solved";
  for (const char* tap : {"LL", "LR", "UR", "UL", "LR", "UR"}) {
    w.tap(tap);
    w.frames(2);
  }
  ASSERT_TRUE(w.save().C_Order6);
  // Drops the corner clicks, which use the same sound key at pitch 3, so the last sound is the one
  // from taking the picture down.
  w.sounds().clear();
  w.tap("Picture");
  EXPECT_TRUE(hidden("Picture"));
  ASSERT_NE(lastSound(), nullptr);
  EXPECT_EQ(lastSound()->key, sound::putting1);
  EXPECT_FLOAT_EQ(lastSound()->pitch, 1.0f);
  auto* key = object("RedKey").getComponent<Collider>();
  // The key does not become live in the same moment as the tap; the collider comes on within the
  // next 0.11 s.
  EXPECT_FALSE(key->enabled());
  w.seconds(0.11);
  EXPECT_TRUE(key->enabled());
}

TEST_F(PictureCornersTest, ASolvedPictureLoadsWithItsCornersOff) {
  w.save().C_Order6 = true;
  loadPicture();
  EXPECT_FALSE(cornersOn());
}

TEST_F(PictureCornersTest, ACornerTapTiltsThePictureForAMoment) {
  loadPicture();
  // A resting tilt of 3 tells two things apart. The picture must go to 10 and not 13, so the tilt
  // is set and not added, and it must come back to 3 and not to 0.
  object("Picture").setLocalEulerAngles({0, 0, 3});
  w.tap("LL");
  EXPECT_NEAR(object("Picture").localEulerAngles().z, 10.0f, 1e-3f);
  ASSERT_NE(w.sounds().last(sound::putting1), nullptr);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::putting1)->pitch, 3.0f);
  w.seconds(0.06);
  EXPECT_NEAR(object("Picture").localEulerAngles().z, 3.0f, 1e-3f);
}

TEST_F(PictureCornersTest, TiltsThatOverlapStillLeaveThePictureAsItWas) {
  loadPicture();
  // Shake() is called directly so that no frame passes between the two tilts, of 5 and -10
  // degrees. If the second took the tilted angle as the resting one, the picture would be left at
  // 5.
  auto& ul = behaviour<Order6Rotation>("UL");
  auto& lr = behaviour<Order6Rotation>("LR");
  ul.Shake();
  lr.Shake();  // before the first tilt has come back
  w.seconds(0.1);
  EXPECT_NEAR(object("Picture").localEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace ff::devicetest
