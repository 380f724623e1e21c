// Rows 3 to 6 on the real game scene: the iron box, the towel, the soap bottle and the painted mirror in
// the room of floor 1, and the lit board in the car. Earlier rows' flags are set before the scene loads
// (the room restore then leaves the scene as a player would have), and everything else goes through taps
// and presses. The clues are read from the scene as a player would see them, so a clue that does not
// match its answer fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/Ui.h"
#include "puzzles/BoxFormCDial2.h"
#include "puzzles/Push25Button.h"
#include "puzzles/Push25Panel.h"
#include "shell/SoundKeys.h"
#include "support/ScreenBox.h"

namespace ff::test {
namespace {

constexpr const char* kFloor1 = "Building/Floor1/";
constexpr const char* kPanel = "Elevator/ElevatorCar/CarPanel/";

class Rows03Test : public ContentFixture {
 protected:
  Rows03Test() {
    openSettle = 0.3;
    backSettle = 0.3;
  }

  // The earlier rows' flags, then the game scene as a player continuing would find it.
  void start(std::initializer_list<const char*> flags) {
    raise(flags);
    loadMainScene();
  }
  // From "centerN" through the doorway to "roomN", facing the iron box.
  void walkIntoRoom() { open("1F"); }
};

// Before the key card the car's doors are closed: a tap on them, where the iron box's table lies behind,
// opens nothing.
TEST_F(Rows03Test, TheRoomTakesNoTapThroughTheClosedDoors) {
  start({});
  const Vec3 table = w->find("IronBoxTable")->getComponent<BoxCollider>()->worldCenter();
  w.tapAt(onScreen("Main Camera", table));
  w.seconds(0.3);
  EXPECT_FALSE(showing("CameraIronBox"));
  EXPECT_TRUE(showing("Main Camera"));
}

// The shelf's coloured shapes tell each dial's colour: the dial under the ball takes the ball's colour,
// and so on. Read that way, the clue opens the box; the lid and the towel take no taps before.
TEST_F(Rows03Test, TheShelfsColoursOpenTheIronBoxOntoTheTowel) {
  start({"C_KeyCard", "C_SetKeyCard"});
  walkIntoRoom();
  turn("LeftButton");
  open("ShapeShelf");
  EXPECT_TRUE(showing("CameraShapeShelf"));
  std::map<const Mesh*, Color> shelf;
  for (GameObject* shape : at(std::string(kFloor1) + "ShapeShelf").children())
    if (shape->name().starts_with("ShelfShape")) {
      const auto* look = shape->getComponent<MeshRenderer>();
      shelf[look->mesh.get()] = look->material()->color;
    }
  ASSERT_EQ(shelf.size(), 4u) << "four different shapes on the shelf";
  back();
  turn("RightButton");
  open("IronBoxTable");
  ASSERT_TRUE(showing("CameraIronBox"));

  // Locked: the lid does not open and covers the towel.
  const std::string box = std::string(kFloor1) + "IronBoxCorner/IronBox/";
  w.tap("IronBoxLid");
  w.tap("Towel");
  w.seconds(0.3);
  EXPECT_EQ(played(sound::iron_box_O_Cut), 0u);
  EXPECT_TRUE(showing("CameraIronBox"));

  const std::array<const char*, 4> dials{"IronBoxDialBall", "IronBoxDialCube", "IronBoxDialTube",
                                         "IronBoxDialPill"};
  for (const char* name : dials) {
    const Mesh* shape = at(box + name + "Shape").getComponent<MeshRenderer>()->mesh.get();
    ASSERT_TRUE(shelf.count(shape)) << name << ": its shape is not on the shelf";
    int steps = -1;
    for (int value = 0; value < 4; ++value)
      if (sameColour(PaletteDial::colourOf(value), shelf[shape])) steps = value;
    ASSERT_GE(steps, 0) << name << ": the shelf's colour is not one of the dial's";
    for (int i = 0; i < steps; ++i) w.tap(name);
    EXPECT_TRUE(sameColour(at(box + name).getComponent<MeshRenderer>()->material()->color, shelf[shape]))
        << name;
  }
  EXPECT_TRUE(w.save().C_Color2);
  EXPECT_EQ(played(sound::clear), 1u);

  w.tap("IronBoxLid");
  EXPECT_EQ(played(sound::iron_box_O_Cut), 1u);
  open("Towel");
  EXPECT_TRUE(showing("CameraIronBoxInside"));
  EXPECT_FALSE(w.save().C_Towel) << "the look into the box does not take the towel yet";
  w.tap("Towel");
  EXPECT_TRUE(w.save().C_Towel);
  EXPECT_TRUE(w.save().item_Towel);
  EXPECT_EQ(at(box + "Towel").layer(), 2);
  back();
  EXPECT_TRUE(showing("CameraIronBox"));
  back();
  EXPECT_TRUE(showing("Main Camera"));
  open("IronBoxTable");
  EXPECT_TRUE(showing("CameraIronBox")) << "after the look inside, the table takes the room view's tap again";
}

// The towel soaks in alcohol once; only then does it wipe the paint off the mirror.
TEST_F(Rows03Test, TheTowelWipesThePaintOnlyOnceSoakedInAlcohol) {
  start({"C_KeyCard", "C_SetKeyCard", "C_Color2", "C_Towel", "item_Towel"});
  walkIntoRoom();
  turn("RightButton");
  open("WashMirror");
  ASSERT_TRUE(showing("CameraMirror"));
  w.tap("Paint0");
  EXPECT_EQ(played(sound::polishing1), 0u) << "nothing selected";
  w.press("ItemListBtn (0)");
  w.tap("Paint0");
  EXPECT_EQ(played(sound::polishing1), 1u);
  EXPECT_FALSE(w.save().C_Paint);
  EXPECT_EQ(at(std::string(kFloor1) + "WashCorner/Paint0").layer(), 0);
  back();

  open("Washstand");
  ASSERT_TRUE(showing("CameraWashstand"));
  w.tap("SoapBottle");  // slot 0 is still selected
  EXPECT_TRUE(w.save().C_Alcohol);
  EXPECT_TRUE(w.save().item_Alcohol);
  EXPECT_TRUE(w.save().item_Towel);
  EXPECT_TRUE(showing("ItemZoomCamera")) << "the alcohol is shown at once";
  w.press("ItemCloseButton");
  w.seconds(0.3);
  w.press("ItemListBtn (0)");
  const std::size_t pickUps = played(sound::GetItem);
  w.tap("SoapBottle");
  EXPECT_EQ(played(sound::GetItem), pickUps) << "a second soak does nothing";
  back();

  open("WashMirror");
  w.tap("Paint0");  // slot 0 is still selected
  EXPECT_TRUE(w.save().C_Paint);
  EXPECT_FALSE(w.save().item_Towel);
  EXPECT_FALSE(w.save().item_Alcohol);
  EXPECT_EQ(at(std::string(kFloor1) + "WashCorner/Paint0").layer(), 2);
  EXPECT_FALSE(showing("Select (0)"));
}

// The card reader powers the board beside it, and the mirror's yellow squares, read in the order a
// player sees them, are the buttons to light.
TEST_F(Rows03Test, TheMirrorsPatternOnTheBoardOpensFloorTwo) {
  start({"C_KeyCard", "item_KeyCard", "C_Color2", "C_Towel", "C_Alcohol", "C_Paint"});
  auto* board = at(std::string(kPanel) + "Push25").getComponent<Push25Panel>();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->push25Buttons.size(), 25u);
  const auto look = [](const Push25Button* b) { return b->button->material()->color; };
  EXPECT_FALSE(sameColour(look(board->push25Buttons[0]), board->off->color)) << "no power before the card";

  turn("RightButton");
  open("CardReaderBox");
  w.press("ItemListBtn (0)");
  w.tap("CardReader");
  ASSERT_TRUE(w.save().C_SetKeyCard);
  for (const Push25Button* b : board->push25Buttons) EXPECT_TRUE(sameColour(look(b), board->off->color));
  w.seconds(2.5);  // the doors open
  back();

  // The mirror and the board as the player sees them in their close-ups.
  std::vector<std::pair<Vec2, bool>> squares;
  for (GameObject* s : at(std::string(kFloor1) + "WashCorner/WashMirror/MirrorPattern").children()) {
    const Color c = s->getComponent<MeshRenderer>()->material()->color;
    squares.push_back({onScreen("CameraMirror", s->position()), c.r > 0.8f && c.b < 0.5f});
  }
  ASSERT_EQ(squares.size(), 25u);
  const std::vector<bool> pattern = inReadingOrder(squares);
  open("Push25Box");
  ASSERT_TRUE(showing("CameraPush25"));
  std::vector<std::pair<Vec2, std::string>> buttons;
  for (const Push25Button* b : board->push25Buttons)
    buttons.push_back({onScreen("CameraPush25", b->gameObject().position()), b->gameObject().name()});
  const std::vector<std::string> keys = inReadingOrder(buttons);

  // A wrong button first: lit and put out again, it changes nothing.
  const std::size_t wrong =
      static_cast<std::size_t>(std::find(pattern.begin(), pattern.end(), false) - pattern.begin());
  w.tap(keys[wrong]);
  w.tap(keys[wrong]);
  EXPECT_EQ(played(sound::EButton), 2u);
  for (std::size_t cell = 0; cell < 25; ++cell)
    if (pattern[cell]) w.tap(keys[cell]);
  EXPECT_TRUE(w.save().C_Push25);
  EXPECT_TRUE(showing("FloorButton2"));
  EXPECT_EQ(w->find("FloorLabel2")->layer(), 2);
  for (const Push25Button* b : board->push25Buttons) EXPECT_FALSE(b->bc->enabled());
}

// A continued game shows rows 3 to 6 as they were left: towel and paint gone, the board in its solved
// pattern and out of reach, the box's dials off and its lid closed again, opening on one tap.
TEST_F(Rows03Test, AContinuedGameShowsTheRowsAsLeft) {
  start({"C_KeyCard", "C_SetKeyCard", "C_Color2", "C_Towel", "C_Alcohol", "C_Paint", "C_Push25"});
  EXPECT_EQ(at(std::string(kFloor1) + "IronBoxCorner/IronBox/Towel").layer(), 2);
  EXPECT_EQ(at(std::string(kFloor1) + "WashCorner/Paint0").layer(), 2);
  auto* board = at(std::string(kPanel) + "Push25").getComponent<Push25Panel>();
  for (std::size_t i = 0; i < board->push25Buttons.size(); ++i) {
    const Push25Button* b = board->push25Buttons[i];
    EXPECT_TRUE(
        sameColour(b->button->material()->color, (board->correctAnswer[i] ? board->on : board->off)->color))
        << i;
    EXPECT_FALSE(b->bc->enabled());
  }
  EXPECT_TRUE(showing("FloorButton2"));

  walkIntoRoom();
  open("IronBoxTable");
  for (const char* dial : {"IronBoxDialBall", "IronBoxDialCube", "IronBoxDialTube", "IronBoxDialPill"})
    EXPECT_FALSE(w->find(dial)->getComponent<BoxCollider>()->enabled()) << dial;
  const Vec3 closed = w->find("IronBoxLid")->localEulerAngles();
  w.tap("IronBoxLid");
  EXPECT_EQ(played(sound::iron_box_O_Cut), 1u);
  EXPECT_NE(w->find("IronBoxLid")->localEulerAngles().x, closed.x);
}

// Every tap target of these rows is big enough for a thumb in the view that shows it, wholly on the
// screen and clear of the on-screen controls, which would take a tap on them instead: on the 9:16
// screen the game is laid out for, and on a taller phone.
class Rows03ScreenTest : public Rows03Test, public ::testing::WithParamInterface<Vec2> {};

INSTANTIATE_TEST_SUITE_P(Screens, Rows03ScreenTest, ::testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}));

TEST_P(Rows03ScreenTest, TapTargetsFitAThumbAndStayClearOfTheControls) {
  w->device().setScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  start({"C_KeyCard", "C_SetKeyCard", "C_Color2"});
  const std::vector<Rect> controls = shownControls(*w);
  ASSERT_FALSE(controls.empty());

  const auto check = [&](const std::string& cameraName, const std::string& target) {
    SCOPED_TRACE(target + " in " + cameraName);
    const Camera* camera = w->find(cameraName)->getComponent<Camera>();
    GameObject* o = w->find(target);
    ASSERT_NE(o, nullptr);
    const auto* box = o->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    const auto screen = test::screenRectOfBox(*camera, *o, box->center, box->size);
    ASSERT_TRUE(screen.has_value());
    const Rect& area = *screen;
    const float x0 = area.x, y0 = area.y, x1 = area.x + area.width, y1 = area.y + area.height;
    EXPECT_GE(std::min(x1 - x0, y1 - y0), kThumb);
    EXPECT_TRUE(camera->pixelRect().contains({x0, y0}) && camera->pixelRect().contains({x1, y1}));
    for (const Rect& r : controls)
      EXPECT_FALSE(area.x < r.x + r.width && r.x < area.x + area.width && area.y < r.y + r.height &&
                   r.y < area.y + area.height)
          << "overlaps a control at " << r.x << "," << r.y;
  };
  const auto checkAll = [&](const std::string& cameraName, std::initializer_list<const char*> targets) {
    for (const char* t : targets) check(cameraName, t);
  };

  walkIntoRoom();
  checkAll("Main Camera", {"IronBoxTable"});
  open("IronBoxTable");
  checkAll("CameraIronBox", {"IronBoxDialBall", "IronBoxDialCube", "IronBoxDialTube", "IronBoxDialPill",
                             "IronBoxLid", "Towel"});
  w.tap("IronBoxLid");
  open("Towel");
  checkAll("CameraIronBoxInside", {"Towel"});
  back();
  back();
  turn("LeftButton");
  checkAll("Main Camera", {"ShapeShelf"});
  turn("RightButton");
  turn("RightButton");
  checkAll("Main Camera", {"Washstand", "WashMirror"});
  open("Washstand");
  checkAll("CameraWashstand", {"SoapBottle"});
  back();
  open("WashMirror");
  checkAll("CameraMirror", {"Paint0"});
  back();
  turn("RightButton");
  open("1F");
  turn("LeftButton");
  checkAll("Main Camera", {"Push25Box"});
  open("Push25Box");
  for (int i = 1; i <= 25; ++i)
    check("CameraPush25", (i < 10 ? "Push25Button0" : "Push25Button") + std::to_string(i));
}

}  // namespace
}  // namespace ff::test
