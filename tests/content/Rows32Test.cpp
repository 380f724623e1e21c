// Rows 32 to 43 on the real game scene: the room of floor 5 (and the microwave on floor 3). Earlier rows'
// flags are set before the scene loads (the room restore then leaves the scene as a player would have),
// and everything else goes through taps and presses. Clues are read from the scene as a player sees them
// in their close-ups, so a clue that does not match its answer fails here.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "puzzles/BoxFormCDial.h"
#include "shell/SoundKeys.h"
#include "support/ScreenBox.h"

namespace ff::test {
namespace {

constexpr const char* kFloor5 = "Building/Floor5/";

// Every row before 32, done as the player would have left it (items used up are no longer carried).
constexpr const char* kBefore[] = {
    "C_KeyCard",      "C_SetKeyCard",  "C_Color2",      "C_Towel",     "C_Alcohol",     "C_Paint",
    "C_Push25",       "C_Trowel",      "C_Soil",        "C_BlueKey",   "C_BLock",       "C_Pencil",
    "C_Push",         "C_Scissors",    "C_Push4",       "Push4Hint",   "C_Battery1",    "C_Rotation",
    "C_Choushin",     "C_SetChoushin", "C_Order2",      "C_Battery2",  "C_SetBattery1", "C_SetBattery2",
    "C_BlackLightOn", "C_Calendar",    "C_SetCalendar", "C_NumberF",   "C_FlashDrive",  "C_SetFlashDrive",
    "C_Pencil1",      "C_BlackKey",    "C_Balloon",     "C_Coin0",     "C_PutCoin",     "C_Water",
    "C_Watering",     "C_WhiteKey",    "C_BlackLock",   "C_WhiteLock", "C_Mallet",      "C_CIHint",
    "C_CI",           "C_OrderHint",   "C_Order"};

class Rows32Test : public ContentFixture {
 protected:
  Rows32Test() {
    openSettle = 0.3;
    backSettle = 0.3;
  }

  // The earlier rows' flags and these, then the game scene as a player continuing would find it, with
  // the car at `floor`.
  void start(std::initializer_list<const char*> flags, int floor = 5) {
    raise(kBefore);
    raise(flags);
    w.save().floorNumber = floor;
    loadMainScene();
  }
  // Paths from floor 5's room.
  GameObject& at(const std::string& path) {
    GameObject* o = w->findPath(std::string(kFloor5) + path);
    if (o == nullptr) throw std::runtime_error("no object " + path);
    return *o;
  }
  // From "centerN" in the car through the doorway to "roomN", then `rights` turns to the right.
  void walkIn(int rights = 0) {
    open("5F");
    for (int i = 0; i < rights; ++i) turn("RightButton");
  }
  const Mesh* shapeOf(GameObject& o) { return o.getComponent<MeshRenderer>()->mesh.get(); }
  Color colourOf(GameObject& o) { return o.getComponent<MeshRenderer>()->material()->color; }
};

// The poster's dark squares, read as the player reads them, are the buttons to leave down; the lid shakes
// until then, and then opens onto the binoculars.
TEST_F(Rows32Test, ThePostersDarkSquaresOpenTheNineButtonBoxOntoTheBinoculars) {
  start({});
  walkIn(1);  // "roomE"
  open("Push9PosterSpot");
  ASSERT_TRUE(showing("CameraPush9Poster"));
  std::vector<std::pair<Vec2, bool>> squares;
  for (GameObject* s : at("Push9Corner/Push9Poster/Push9PosterSquares").children())
    squares.push_back({onScreen("CameraPush9Poster", s->position()), colourOf(*s).r < 0.2f});
  ASSERT_EQ(squares.size(), 9u);
  const std::vector<bool> down = inReadingOrder(squares);
  back();

  open("Push9Table");
  ASSERT_TRUE(showing("CameraPush9"));
  w.tap("Push9Latch");
  EXPECT_EQ(played(sound::putting1), 1u) << "the locked lid shakes";
  w.seconds(0.5);
  w.tap("Binoculars");
  EXPECT_FALSE(w.save().C_Binoculars) << "the closed lid covers the binoculars";

  std::vector<std::pair<Vec2, std::string>> buttons;
  for (int i = 1; i <= 9; ++i) {
    const std::string name = "Push9Button" + std::to_string(i);
    buttons.push_back({onScreen("CameraPush9", w->find(name)->position()), name});
  }
  const std::vector<std::string> keys = inReadingOrder(buttons);
  // A wrong one down and up again first.
  const auto wrong = std::find(down.begin(), down.end(), false) - down.begin();
  w.tap(keys[wrong]);
  w.tap(keys[wrong]);
  for (std::size_t i = 0; i < 9; ++i)
    if (down[i]) w.tap(keys[i]);
  EXPECT_TRUE(w.save().C_Push9);
  EXPECT_EQ(played(sound::clear), 1u);

  w.tap("Push9Latch");
  EXPECT_EQ(played(sound::putting1), 2u) << "the lid opens";
  EXPECT_FALSE(w.save().C_Binoculars) << "the tap that opens the lid takes nothing";
  w.tap("Binoculars");
  EXPECT_TRUE(w.save().C_Binoculars);
  EXPECT_TRUE(w.save().item_Binoculars);
  EXPECT_EQ(layer("Binoculars"), 2);
  back();
  EXPECT_TRUE(showing("Main Camera"));
}

// The ice box takes the code only once both clues have been looked at: the book's shapes in order, each
// given its digit by the pictures. Set before the book is opened, the code stays locked until a dial goes
// round once more.
TEST_F(Rows32Test, TheBookAndThePicturesGiveTheIceBoxsCode) {
  start({"C_Push9", "C_Binoculars", "item_Binoculars"});
  walkIn(1);  // "roomE": the pictures
  open("N2Hint");
  ASSERT_TRUE(showing("CameraPictures"));
  EXPECT_TRUE(w.save().C_N2Hint);
  std::map<const Mesh*, int> digitOf;
  for (int i = 1; i <= 4; ++i) {
    const std::string p = "N2Picture" + std::to_string(i);
    digitOf[shapeOf(*w->find(p + "Shape"))] =
        std::stoi(w->find(p + "Digit")->getComponent<TextMesh>()->text());
  }
  ASSERT_EQ(digitOf.size(), 4u) << "four different shapes";
  back();

  // Read the book's order first (its open pages in the scene), but set the code before opening it.
  std::vector<std::pair<Vec2, const Mesh*>> bookShapes;
  turn("LeftButton");  // "roomN"
  open("Bookshelf");
  open("BookshelfBooks");
  ASSERT_TRUE(showing("CameraN2HintBook"));
  for (int i = 1; i <= 4; ++i) {
    GameObject* s = w->find("N2BookShape" + std::to_string(i));
    bookShapes.push_back({onScreen("CameraN2HintBook", s->position()), shapeOf(*s)});
  }
  std::vector<int> code;
  for (const Mesh* m : inReadingOrder(bookShapes)) {
    ASSERT_TRUE(digitOf.count(m)) << "a book shape that no picture shows";
    code.push_back(digitOf[m]);
  }
  back();
  back();

  turn("LeftButton");  // "roomW"
  open("IceBoxStand");
  ASSERT_TRUE(showing("CameraIceBox"));
  for (int d = 0; d < 4; ++d)
    for (int i = 0; i < code[d]; ++i) w.tap("IceBoxDial" + std::to_string(d + 1));
  EXPECT_FALSE(w.save().C_Number2) << "the book has not been opened";
  back();

  turn("RightButton");  // "roomN"
  open("Bookshelf");
  open("BookshelfBooks");
  EXPECT_FALSE(showing("N2HintBookOpen"));
  w.tap("N2HintBook");
  EXPECT_TRUE(showing("N2HintBookOpen"));
  EXPECT_TRUE(w.save().C_N2HintBook);
  back();
  back();
  open("Bookshelf");
  open("BookshelfBooks");
  EXPECT_FALSE(showing("N2HintBookOpen")) << "the book closes when its close-up does";
  back();
  back();

  turn("LeftButton");
  open("IceBoxStand");
  for (int i = 0; i < 10; ++i) w.tap("IceBoxDial1");
  EXPECT_TRUE(w.save().C_Number2);
  w.tap("Ice");
  EXPECT_FALSE(w.save().C_Ice) << "the lid opens after a moment";
  w.seconds(1.3);
  EXPECT_TRUE(showing("IceBoxLidOpen"));
  w.tap("Ice");
  EXPECT_TRUE(w.save().C_Ice);
  EXPECT_TRUE(w.save().item_Ice);
  back();
  EXPECT_TRUE(showing("Main Camera"));
}

// Solved before a restart but the ice left inside: the lid is closed again, and a tap on its front edge
// opens it, after which the ice can be taken.
TEST_F(Rows32Test, AfterARestartTheIceBoxsLidOpensOnATap) {
  start({"C_Push9", "C_Binoculars", "item_Binoculars", "C_N2Hint", "C_N2HintBook", "C_Number2"});
  walkIn(3);  // "roomW"
  open("IceBoxStand");
  EXPECT_FALSE(showing("IceBoxLidOpen"));
  w.tap("Ice");
  EXPECT_FALSE(w.save().C_Ice) << "under the closed lid";
  w.tap("IceBoxLid");
  w.seconds(0.3);
  EXPECT_TRUE(showing("IceBoxLidOpen"));
  w.tap("Ice");
  EXPECT_TRUE(w.save().C_Ice);
  for (int d = 1; d <= 4; ++d)
    EXPECT_FALSE(w->find("IceBoxDial" + std::to_string(d))->getComponent<BoxCollider>()->enabled());
}

// Row 34 on floor 3: the microwave turns the ice into the worn key.
TEST_F(Rows32Test, TheMicrowaveTurnsTheIceIntoTheWornKey) {
  start({"C_Push9", "C_Binoculars", "item_Binoculars", "C_N2Hint", "C_N2HintBook", "C_Number2", "C_Ice",
         "item_Ice"},
        3);
  open("3F");
  turn("RightButton");  // "roomE"
  open("F3CounterSpot");
  ASSERT_TRUE(showing("CameraF3Microwave"));
  w.tap("MicrowaveDoor");
  w.seconds(1.3);
  select(0);
  w.tap("Microwave");
  EXPECT_TRUE(w.save().C_Microwave);
  EXPECT_FALSE(w.save().item_Ice);
  w.seconds(7.5);
  EXPECT_EQ(layer("WornKey"), 0);
  w.tap("WornKey");
  EXPECT_TRUE(w.save().C_WornKey);
  EXPECT_TRUE(w.save().item_WornKey);
}

// Rows 35 to 39: worn key, cutter, screwdriver, bolts, slider, and the gear behind the cabinet.
TEST_F(Rows32Test, TheWornKeyLeadsThroughTheCutterAndTheScrewdriverToTheGear) {
  start({"C_Push9", "C_Binoculars", "item_Binoculars", "C_N2Hint", "C_N2HintBook", "C_Number2", "C_Ice",
         "C_Microwave", "C_WornKey", "item_WornKey"});
  walkIn();  // "roomN"
  open("Bookshelf");
  ASSERT_TRUE(showing("CameraBookshelf"));
  w.tap("Cutter");
  EXPECT_FALSE(w.save().C_Cutter) << "behind the locked half";
  w.tap("BookshelfLid");
  EXPECT_FALSE(w.save().C_BookshelfLid) << "nothing selected";
  select(0);
  w.tap("BookshelfLid");
  EXPECT_TRUE(w.save().C_BookshelfLid);
  w.seconds(1.0);
  EXPECT_EQ(at("BookshelfCorner/BookshelfLid").layer(), 2);
  w.tap("Cutter");
  EXPECT_TRUE(w.save().item_Cutter);
  back();

  turn("LeftButton");  // "roomW"
  open("CardboardSpot");
  ASSERT_TRUE(showing("CameraCardboard"));
  select(0);
  w.tap("CBox");
  EXPECT_TRUE(w.save().C_CBox);
  w.seconds(2.0);
  EXPECT_TRUE(showing("CBox1"));
  w.tap("PlusDriver");
  EXPECT_TRUE(w.save().C_Driver);
  EXPECT_TRUE(w.save().item_Driver);
  back();

  turn("LeftButton");  // "roomS"
  open("SliderSpot");
  ASSERT_TRUE(showing("CameraSliderBox"));
  w.tap("Lid5");
  w.tap("Slider");
  EXPECT_FALSE(w.save().C_Lid5);
  open("Bolt5Zoom");
  ASSERT_TRUE(showing("CameraBolts"));
  select(0);
  w.tap("Bolt5");
  EXPECT_TRUE(w.save().C_Bolt5);
  EXPECT_TRUE(w.save().item_Driver) << "the screwdriver stays";
  back();
  ASSERT_TRUE(showing("CameraSliderBox"));
  w.tap("Lid5");
  EXPECT_TRUE(w.save().C_Lid5);
  w.tap("Slider");
  EXPECT_TRUE(w.save().C_Slider);
  w.seconds(1.2);
  EXPECT_TRUE(showing("Main Camera")) << "the room view shows the cabinet moving";
  w.seconds(5.5);
  EXPECT_NEAR(at("CabinetCorner/Cabinet").localPosition().x, 2.4f, 0.01f);
  EXPECT_EQ(layer("Gear5"), 0);
  back();
  EXPECT_TRUE(showing("Main Camera"));

  turn("LeftButton");
  turn("LeftButton");  // "roomN": the cabinet has moved off the hole
  open("HoleCollider");
  ASSERT_TRUE(showing("CameraWallHole"));
  w.tap("Gear5");
  EXPECT_TRUE(w.save().C_Gear5);
  EXPECT_TRUE(w.save().item_Gear5);
}

// Rows 40 to 43: the wall hole's cells move the cover's knobs, the cover's colours open the locker, its
// key frees the ladder, and the ladder goes into the hole.
TEST_F(Rows32Test, TheHolesCluesOpenTheCoverAndTheLockerAndTheLadderGoesIn) {
  start({"C_Push9", "C_Binoculars", "item_Binoculars", "C_N2Hint", "C_N2HintBook", "C_Number2", "C_Ice",
         "C_Microwave", "C_WornKey", "C_BookshelfLid", "C_Cutter", "C_CBox", "C_Driver", "item_Driver",
         "C_Bolt5", "C_Lid5", "C_Slider", "C_Gear5", "item_Gear5"});
  walkIn();
  open("HoleCollider");
  // Per row of cells (top to bottom), the filled one's column from the left.
  std::vector<std::pair<Vec2, bool>> cells;
  for (GameObject* c : at("CabinetCorner/PositionClue").children())
    cells.push_back({onScreen("CameraWallHole", c->position()), colourOf(*c).r > 0.8f});
  ASSERT_EQ(cells.size(), 9u);
  const std::vector<bool> filled = inReadingOrder(cells);
  back();

  open("HoleZoom");
  ASSERT_TRUE(showing("CameraHole"));
  std::vector<std::pair<Vec2, std::string>> tracks;
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "PositionDial" + std::to_string(i);
    tracks.push_back({onScreen("CameraHole", w->find(name)->position()), name});
  }
  const std::vector<std::string> rows = inReadingOrder(tracks);
  for (std::size_t r = 0; r < 3; ++r) {
    const int column = static_cast<int>(std::find(filled.begin() + 3 * r, filled.begin() + 3 * r + 3, true) -
                                        (filled.begin() + 3 * r));
    // The knob starts in the middle: 1 → 2 → 0.
    for (int taps = (column - 1 + 3) % 3; taps > 0; --taps) w.tap(rows[r]);
  }
  EXPECT_TRUE(w.save().C_Position);
  w.seconds(1.3);
  EXPECT_EQ(at("HoleCoverCorner/HoleCover").layer(), 2);
  EXPECT_EQ(at("HoleCoverCorner/HoleCoverOpen").layer(), 0);
  std::vector<std::pair<Vec2, Color>> discs;
  for (int i = 1; i <= 4; ++i) {
    GameObject* d = w->find("ColorClue" + std::to_string(i));
    discs.push_back({onScreen("CameraHole", d->position()), colourOf(*d)});
  }
  const std::vector<Color> colours = inReadingOrder(discs);
  back();

  turn("LeftButton");  // "roomW"
  open("LockersSpot");
  ASSERT_TRUE(showing("CameraLockers"));
  w.tap("DoorL");
  ASSERT_TRUE(
      w->findPath(std::string(kFloor5) + "LockersCorner/LockerL/DoorL/door/Camera")->activeInHierarchy());
  w.tap("ColorLockFlap");
  EXPECT_EQ(played(sound::putting1), 1u) << "the locked flap shakes";
  std::vector<std::pair<Vec2, std::string>> wheels;
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "ColorDial" + std::to_string(i);
    wheels.push_back({onScreen("Camera", w->find(name)->position()), name});
  }
  const std::vector<std::string> order = inReadingOrder(wheels);
  for (std::size_t i = 0; i < 4; ++i) {
    int steps = -1;
    for (int v = 0; v < 5; ++v)
      if (sameColour(PaletteDial::colourOf(v), colours[i])) steps = v;
    ASSERT_GE(steps, 0) << "a clue colour the wheels do not have";
    for (int s = 0; s < steps; ++s) w.tap(order[i]);
  }
  EXPECT_TRUE(w.save().C_Color);
  back();
  w.tap("DoorL");
  w.seconds(1.2);
  w.tap("DoorL");
  w.seconds(0.3);
  w.tap("KeyIZ");
  EXPECT_TRUE(w.save().item_KeyIZ);
  back();
  back();

  turn("LeftButton");  // "roomS"
  open("LadderSpot");
  ASSERT_TRUE(showing("CameraLadder"));
  open("ChainLockSpot");
  ASSERT_TRUE(showing("CameraChainLock"));
  select(3);
  w.tap("ChainLock");
  EXPECT_TRUE(w.save().C_Ladder);
  EXPECT_TRUE(w.save().item_Ladder);
  w.seconds(1.2);
  EXPECT_EQ(layer("Ladder"), 2);
  back();
  back();

  turn("LeftButton");
  turn("LeftButton");  // "roomN"
  open("HoleZoom");
  select(3);
  w.tap("LadderPoint");
  EXPECT_TRUE(w.save().C_SetLadder);
  EXPECT_FALSE(w.save().item_Ladder);
  EXPECT_EQ(layer("SetLadder"), 0);
}

// The ladder does not go into the hole while the cover is on it, even carried and selected.
TEST_F(Rows32Test, TheLadderWaitsForTheCoverToComeOff) {
  start({"C_Gear5", "item_Gear5", "C_Slider", "C_KeyIZ", "C_Ladder", "item_Ladder"});
  walkIn();
  open("HoleZoom");
  ASSERT_TRUE(showing("CameraHole"));
  select(3);
  w.tap("LadderPoint");
  EXPECT_FALSE(w.save().C_SetLadder);
  EXPECT_TRUE(w.save().item_Ladder);
  EXPECT_EQ(layer("SetLadder"), 2);
}

// What appears only later (the gear, the cover's underside with its colours, the ladder in the hole) is
// hidden at the start with everything it holds, so none of it shows before its time.
TEST_F(Rows32Test, WhatAppearsLaterIsHiddenWithAllItHolds) {
  start({});
  for (const char* name : {"Gear5", "HoleCoverOpen", "SetLadder"}) {
    std::vector<GameObject*> pending{w->find(name)};
    while (!pending.empty()) {
      GameObject* o = pending.back();
      pending.pop_back();
      EXPECT_EQ(o->layer(), 2) << o->name() << " in " << name;
      for (GameObject* child : o->children()) pending.push_back(child);
    }
  }
}

// A continued game shows rows 32 to 43 as they were left.
TEST_F(Rows32Test, AContinuedGameShowsTheRowsAsLeft) {
  start({"C_Push9",     "C_Binoculars", "C_N2Hint",       "C_N2HintBook", "C_Number2",  "C_Ice",
         "C_Microwave", "C_WornKey",    "C_BookshelfLid", "C_Cutter",     "C_CBox",     "C_Driver",
         "C_Bolt5",     "C_Lid5",       "C_Slider",       "C_Gear5",      "C_Position", "C_Color",
         "C_KeyIZ",     "C_Ladder",     "C_SetLadder"});
  for (const char* gone : {"Binoculars", "Ice", "Cutter", "BookshelfLid", "PlusDriver", "Bolt5", "Lid5",
                           "Gear5", "KeyIZ", "Ladder", "ChainLock", "HoleCover"})
    EXPECT_EQ(layer(gone), 2) << gone;
  for (const char* shown : {"SetLadder", "HoleCoverOpen"}) EXPECT_EQ(layer(shown), 0) << shown;
  EXPECT_FALSE(showing("CBox"));
  EXPECT_TRUE(showing("CBox1"));
  EXPECT_NEAR(at("CabinetCorner/Cabinet").localPosition().x, 2.4f, 0.01f);
  EXPECT_TRUE(w->find("HoleCollider")->getComponent<MeshCollider>()->enabled());
  for (int i = 1; i <= 9; ++i)
    EXPECT_FALSE(w->find("Push9Button" + std::to_string(i))->getComponent<BoxCollider>()->enabled());
}

// Every tap target of these rows is big enough for a thumb in the view that shows it (the room view from
// its stand, or the close-up), wholly on the screen and clear of the on-screen controls, which would take
// a tap on them instead.
TEST_F(Rows32Test, TapTargetsFitAThumbAndStayClearOfTheControls) {
  start({"C_Slider"});  // the wall hole behind the cabinet takes taps once the cabinet has moved
  const std::vector<Rect> controls = shownControls(*w);
  ASSERT_FALSE(controls.empty());

  const auto measure = [&](const Camera* camera, const std::string& where, const char* target) {
    SCOPED_TRACE(std::string(target) + " in " + where);
    GameObject* o = w->find(target);
    ASSERT_NE(o, nullptr);
    // A box collider's box; a mesh collider's unit box mesh.
    Vec3 center{0.0f}, size{1.0f};
    if (const auto* box = o->getComponent<BoxCollider>()) {
      center = box->center;
      size = box->size;
    } else {
      ASSERT_NE(o->getComponent<MeshCollider>(), nullptr);
    }
    const auto area = test::screenRectOfBox(*camera, *o, center, size);
    ASSERT_TRUE(area.has_value());
    const float x0 = area->x, y0 = area->y, x1 = area->x + area->width, y1 = area->y + area->height;
    SCOPED_TRACE("covers " + std::to_string(x0) + ".." + std::to_string(x1) + " x " + std::to_string(y0) +
                 ".." + std::to_string(y1));
    EXPECT_GE(std::min(x1 - x0, y1 - y0), kThumb);
    EXPECT_TRUE(camera->pixelRect().contains({x0, y0}) && camera->pixelRect().contains({x1, y1}));
    for (const Rect& r : controls)
      EXPECT_FALSE(x0 < r.x + r.width && r.x < x1 && y0 < r.y + r.height && r.y < y1)
          << "overlaps a control at " << r.x << "," << r.y;
  };

  // The room view, stand by stand, turning right from "roomN".
  const std::vector<std::pair<const char*, std::vector<const char*>>> stands = {
      {"roomN", {"Bookshelf", "HoleCollider"}},
      {"roomE", {"Push9Table", "Push9PosterSpot", "N2Hint"}},
      {"roomS", {"SliderSpot", "LadderSpot"}},
      {"roomW", {"IceBoxStand", "CardboardSpot", "LockersSpot"}},
  };
  walkIn();
  const Camera* room = w->find("Main Camera")->getComponent<Camera>();
  for (const auto& [stand, targets] : stands) {
    for (const char* target : targets) measure(room, stand, target);
    turn("RightButton");
  }

  struct View {
    const char* camera;  // path under floor 5
    std::vector<const char*> targets;
  };
  const std::vector<View> views = {
      {"Push9Corner/CameraPush9",
       {"Push9Button1", "Push9Button2", "Push9Button3", "Push9Button4", "Push9Button5", "Push9Button6",
        "Push9Button7", "Push9Button8", "Push9Button9", "Push9Latch", "Binoculars"}},
      {"BookshelfCorner/CameraBookshelf", {"BookshelfBooks", "BookshelfLid", "Cutter"}},
      {"BookshelfCorner/CameraN2HintBook", {"N2HintBook"}},
      {"IceBoxCorner/CameraIceBox",
       {"IceBoxDial1", "IceBoxDial2", "IceBoxDial3", "IceBoxDial4", "Ice", "IceBoxLid"}},
      {"CardboardCorner/CameraCardboard", {"CBox", "PlusDriver"}},
      {"SliderCorner/CameraSliderBox", {"Bolt5Zoom", "Lid5", "Slider"}},
      {"SliderCorner/CameraBolts", {"Bolt5"}},
      {"CabinetCorner/CameraWallHole", {"Gear5"}},
      {"LadderHole/CameraHole", {"PositionDial1", "PositionDial2", "PositionDial3"}},
      {"LockersCorner/CameraLockers", {"DoorL"}},
      {"LockersCorner/LockerL/DoorL/door/Camera",
       {"ColorDial1", "ColorDial2", "ColorDial3", "ColorDial4", "ColorLockFlap"}},
      {"LockersCorner/LockerL/Camera", {"KeyIZ"}},
      {"LadderCorner/CameraLadder", {"ChainLockSpot"}},
      {"LadderCorner/CameraChainLock", {"ChainLock"}},
  };
  for (const View& view : views) {
    const Camera* camera = at(view.camera).getComponent<Camera>();
    ASSERT_NE(camera, nullptr) << view.camera;
    for (const char* target : view.targets) measure(camera, view.camera, target);
  }
}

}  // namespace
}  // namespace ff::test
