/*
 * Presses three buttons in various orders and checks that only left, centre, right, left, centre
 * solves the panel. Progress is held as one mark among four, which the tests read as a step
 * number. Solving saves the game, slides the panel and switches off the buttons' colliders. The
 * same saved flag can be set by the marimba, so the buttons must also go dead without a press.
 */
#include <array>

#include "DeviceScene.h"
#include "platform/Collider.h"
#include "puzzles/OrderPanel.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

class OrderPanelTest : public DeviceSceneTest {
 protected:
  // The panel starts at z 6, and the slide test expects it to end at z 2 with y still 2. Its
  // buttons are separate objects that call back into it.
  void SetUp() override {
    load(scene({hubObjects(), R"({"name": "PanelCloseUp", "components": [{"type": "Camera"}]})",
                R"({"name": "Panel", "position": [0, 2, 6], "components": [{"type": "OrderPanel",
                    "subCamera": "PanelCloseUp", "L": "Left", "C": "Centre", "R": "Right"}]})",
                tapPart("Left", -1, 0, {{"Panel", "OrderPanel.LeftButton"}}, kCapsule),
                tapPart("Centre", 0, 0, {{"Panel", "OrderPanel.CenterButton"}}, kCapsule),
                tapPart("Right", 1, 0, {{"Panel", "OrderPanel.RightButton"}}, kCapsule)}));
  }
  // 0 with no mark, k with mark k - 1 the only one.
  int state() {
    // A set mark k is returned as k + 1, which leaves 0 free for no progress. If several marks
    // were set the last would win, so the count is checked as well.
    const auto& marks = behaviour<OrderPanel>("Panel").count;
    int state = 0, set = 0;
    for (int k = 0; k < 4; ++k)
      if (marks[static_cast<std::size_t>(k)]) state = k + 1, ++set;
    EXPECT_LE(set, 1) << "at most one progress mark";
    return state;
  }
  // Letters other than L and C press the right button, so a mistyped case would not be reported.
  void press(char button) { w.tap(button == 'L' ? "Left" : button == 'C' ? "Centre" : "Right"); }
};

TEST_F(OrderPanelTest, TapsWalkTheMarksAndOnlyTheWholeOrderSolves) {
  struct Case {
    const char* presses;
    int state;
    bool solved;
  };
  // LCRL sets the fourth mark, and the C after it solves and clears the marks. A wrong press falls
  // to 0, but a wrong left counts as a new first step: LCRLL ends at 1 and LCRLR at 0.
  const Case cases[] = {
      {"L", 1, false},    {"LC", 2, false},    {"LCR", 3, false},   {"LCRL", 4, false},
      {"LCRLC", 0, true}, {"LLCRLC", 0, true},  // a repeated left keeps step one
      {"LCRC", 0, false}, {"LCRR", 0, false},  {"LCRLL", 1, false}, {"LCRLR", 0, false},
      {"C", 0, false},    {"R", 0, false},     {"LCL", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    // The marks and the flag are reset by hand because the cases share one scene. The frame then
    // lets the panel see the cleared flag, since a solved one keeps the buttons' colliders off.
    behaviour<OrderPanel>("Panel").count.fill(false);
    w.save().C_Order = false;
    w.frames(1);
    w.sounds().clear();
    for (const char* p = c.presses; *p != '\0'; ++p) press(*p);
    EXPECT_EQ(state(), c.solved ? 0 : c.state);
    EXPECT_EQ(w.save().C_Order, c.solved);
    EXPECT_EQ(played(sound::PButton), std::string(c.presses).size()) << "every press clicks";
    EXPECT_EQ(played(sound::clear), c.solved ? 1u : 0u);
  }
}

TEST_F(OrderPanelTest, SolvingSavesSlidesThePanelAndSwitchesTheButtonsOff) {
  for (char p : std::string("LCRLC")) press(p);
  ASSERT_TRUE(w.save().C_Order);
  EXPECT_TRUE(w.files.exists("/data/SaveData"));
  // The colliders follow the flag on the next frame, not within the press itself.
  w.frames(1);
  for (const char* name : {"Left", "Centre", "Right"})
    EXPECT_FALSE(object(name).getComponent<Collider>()->enabled()) << name;
  // The panel must still be on its way after about 1 s and have arrived after about 2.1 s, so the
  // test fixes the length of the slide only loosely.
  w.seconds(1.0);
  EXPECT_GT(object("Panel").position().z, 2.0f) << "still sliding";
  w.seconds(1.1);
  EXPECT_NEAR(object("Panel").position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(object("Panel").position().y, 2.0f, 1e-4f) << "only z moves";
}

TEST_F(OrderPanelTest, ButtonsAreLiveOnlyWhileTheCloseUpShows) {
  // Reads the collider afresh at every call. The centre button stands in for the three here.
  auto enabled = [&] { return object("Centre").getComponent<Collider>()->enabled(); };
  EXPECT_TRUE(enabled());
  object("PanelCloseUp").setActive(false);
  // The panel compares the view and the flag frame by frame, so each change needs one frame before
  // it shows in the collider.
  w.frames(1);
  EXPECT_FALSE(enabled());
  object("PanelCloseUp").setActive(true);
  w.frames(1);
  EXPECT_TRUE(enabled());
  w.save().C_Order = true;  // solved on the marimba instead
  w.frames(1);
  EXPECT_FALSE(enabled());
}

}  // namespace
}  // namespace ff::devicetest
