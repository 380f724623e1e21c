/*
 * Builds a small elevator scene as JSON, loads it into a simulated world, then presses buttons and
 * steps time to check how the car starts, rides, opens its doors and plays its melody. A test of
 * the starting state fills in the save data before load(), since that call ends by running the
 * first frame. Results are read back as layers, positions, recorded sounds, and the save both in
 * memory and on disk. Floors stand 15 units apart, so floor n puts the car at height 15 * (n - 1).
 */
#include <gtest/gtest.h>

#include "CloseUpBehavioursFixture.h"
#include "exploration/Elevator.h"
#include "platform/AudioManager.h"
#include "platform/TextMesh.h"
#include "shell/Fade.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

// The car with its floor buttons (bound to Move 1 to 5 as the scene binds them), labels, indicator,
// doors, block panel and melody button; the landing doors of floors 4 and 5; the hub and the fade.
class ElevatorScene {
 public:
  ElevatorScene() {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1000, 1000);
  }

  // Takes the object by value and returns a changed copy. MainCamera lists layers 0 and 8 but not
  // 2, so an object on layer 2 is neither seen nor tapped.
  static json hidden(json o) {
    o["layer"] = 2;
    return o;
  }
  static json at(json o, Vec3 p) {
    o["position"] = {p.x, p.y, p.z};
    return o;
  }

  json scene() const {
    json objects = json::array();
    objects.push_back(
        sceneObject("Canvas", {{{"type", "Canvas"}}}, json::array({uiButton("BackButton", {20, 880})})));
    // The panel stretches over the whole screen, so raycastTarget is off to keep it from catching
    // taps. Alpha 0 starts the screen clear.
    objects.push_back(
        sceneObject("DontDestroyCanvas", {{{"type", "Canvas"}, {"sortOrder", 10}}, {{"type", "Fade"}}},
                    json::array({sceneObject("FadePanel", {{{"type", "RectTransform"}, {"stretch", true}},
                                                           {{"type", "Image"}, {"raycastTarget", false}},
                                                           {{"type", "CanvasGroup"}, {"alpha", 0}}})})));

    json car = json::array();
    car.push_back(at(sceneObject("MainCamera", {{{"type", "Camera"}, {"layers", {0, 8}}}}), {0, 1.5f, 0}));
    car.push_back(at(sceneObject("doorL"), {-1.01f, 2, 0}));
    car.push_back(at(sceneObject("doorR"), {1.01f, 2, 0}));
    for (int k = 0; k < 5; ++k) {
      // Buttons stand one unit apart at x -2 to 2. The index counts from 0 but Move() counts
      // floors from 1, so k = 3 builds Button4F with the call Elevator.Move(4).
      json b =
          at(sceneObject(
                 buttonName(k),
                 {{{"type", "BoxCollider"}, {"size", {0.5f, 0.5f, 0.1f}}},
                  {{"type", "TapTarget"},
                   {"onClick",
                    {{{"target", "Elevator"}, {"call", "Elevator.Move(" + std::to_string(k + 1) + ")"}}}}}}),
             {-2.0f + static_cast<float>(k), 1.5f, 5});
      b["active"] = false;
      car.push_back(b);
    }
    car.push_back(hidden(sceneObject("Indicator", {{{"type", "TextMesh"}}})));
    for (int k = 1; k <= 5; ++k)
      car.push_back(sceneObject("Label" + std::to_string(k), {{{"type", "TextMesh"}}}));
    // At z 2 the panel lies between the camera at z 0 and the buttons at z 5, and its 20 by 20 box
    // covers them. On layer 0 it takes their taps; on the hidden layer it lets them through.
    car.push_back(hidden(
        at(sceneObject("BlockPanel", {{{"type", "BoxCollider"}, {"size", {20, 20, 0.1f}}}}), {0, 1.5f, 2})));
    car.push_back(
        at(sceneObject("MelodyButton",
                       {{{"type", "BoxCollider"}, {"size", {0.5f, 0.5f, 0.1f}}},
                        {{"type", "TapTarget"},
                         {"onClick", {{{"target", "Elevator"}, {"call", "Elevator.SoundButton"}}}}}}),
           {0, 0.5f, 5}));
    car.push_back(hidden(sceneObject("CaptionEn")));
    car.push_back(hidden(sceneObject("CaptionJa")));
    objects.push_back(sceneObject("Car", json::array(), car));

    objects.push_back(sceneObject("WallF5Window", json::array(), json::array({sceneObject("Window")})));
    // The landing doors get no position and start at the origin. A later check for Vec3(0.0f)
    // therefore means that the elevator has not moved them.
    objects.push_back(sceneObject("Floor4", json::array(), {sceneObject("doorL4F"), sceneObject("doorR4F")}));
    objects.push_back(sceneObject("Floor5", json::array(), {sceneObject("doorL5F"), sceneObject("doorR5F")}));
    objects.push_back(hidden(sceneObject("ElvSpace")));

    json buttons = json::array(), colliders = json::array();
    for (int k = 0; k < 5; ++k) {
      buttons.push_back("Car/" + buttonName(k));
      colliders.push_back("Car/" + buttonName(k));
    }
    // The indicator goes first, so text[0] is the indicator and text[n] is the label of floor n.
    json labels = json::array({"Car/Indicator"});
    for (int k = 1; k <= 5; ++k) labels.push_back("Car/Label" + std::to_string(k));
    objects.push_back(sceneObject("Elevator", {{{"type", "Elevator"},
                                                {"elevatorObj", "Car"},
                                                {"doorL", "Car/doorL"},
                                                {"doorR", "Car/doorR"},
                                                {"text", labels},
                                                {"buttonNumber", buttons},
                                                {"buttonCollder", colliders},
                                                {"blockPanel", "Car/BlockPanel"},
                                                {"soundText", {"Car/CaptionEn", "Car/CaptionJa"}},
                                                {"wallF5Window", "WallF5Window"},
                                                {"doorL4F", "Floor4/doorL4F"},
                                                {"doorR4F", "Floor4/doorR4F"},
                                                {"doorL5F", "Floor5/doorL5F"},
                                                {"doorR5F", "Floor5/doorR5F"},
                                                {"elvSpace", "ElvSpace"}}}));
    return {{"objects", objects}};
  }
  static std::string buttonName(int k) { return "Button" + std::to_string(k + 1) + "F"; }

  // Connects by hand what the JSON does not: the hub's back button and elevator, and the fade's
  // panel. These links are made before the first frame, so code that runs in it finds them. Flags
  // and floorNumber that should shape the start must be set before this call.
  void load() {
    GameObject& hubObject = w->createObject("Hub");
    hub = &hubObject.addComponent<AwakeScript>();
    w.loadText(scene().dump());
    hub->backButton = w->find("BackButton")->getComponent<Button>();
    w->find("DontDestroyCanvas")->getComponent<Fade>()->fadePanelCanvas =
        w->find("FadePanel")->getComponent<CanvasGroup>();
    w->find("DontDestroyCanvas")->getComponent<Fade>()->fadePanel =
        w->find("FadePanel")->getComponent<Image>();
    elevator = w->find("Elevator")->getComponent<Elevator>();
    hub->elevator = elevator;
    w.frames(1);
    hub->backButton->interactable = true;  // as in a close-up of the car
  }
  // Changes the save held in memory; the save file is not written. Each name must be that of an
  // existing bool field, as the pointer from boolField() is used directly.
  void set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) *w.save().boolField(f) = true;
  }
  float carHeight() { return obj("Car").position().y; }
  GameObject& obj(const std::string& name) { return *w->find(name); }
  std::string indicator() { return elevator->text[0]->text(); }
  bool backOn() { return hub->backButton->interactable; }
  float fadeAlpha() { return w->find("FadePanel")->getComponent<CanvasGroup>()->alpha; }
  // Reads the floor from the save file, not from memory, so a test can tell a changed value from a
  // saved one. Returns -1 while no file exists.
  int savedFloor() {
    const auto text = w.files.readAll("/data/SaveData");
    return text ? json::parse(*text)["floorNumber"].get<int>() : -1;
  }
  bool collidersOn() {
    for (BoxCollider* c : elevator->buttonCollder)
      if (!c->enabled()) return false;
    return true;
  }
  std::vector<RecordedSound> effects() {
    std::vector<RecordedSound> out;
    for (const RecordedSound& sound : w.sounds().sounds())
      if (sound.channel == AudioChannel::Effects) out.push_back(sound);
    return out;
  }
  Vec3 local(const std::string& path) { return w->findPath(path)->localPosition(); }

  TestWorld w;
  AwakeScript* hub = nullptr;
  Elevator* elevator = nullptr;
};

// Gives each TEST_F a fresh world. The looping tests create an ElevatorScene per pass instead, so
// that no flag or moved door carries over to the next case.
class ElevatorTest : public ::testing::Test, public ElevatorScene {};

// Open is 1.48 units further out than closed on each side (2.49 - 1.01). The car doors and the
// landing doors share these local positions.
const Vec3 kLeftOpen{-2.49f, 2, 0}, kRightOpen{2.49f, 2, 0}, kLeftClosed{-1.01f, 2, 0},
    kRightClosed{1.01f, 2, 0};

TEST_F(ElevatorTest, SceneStartStandsTheCarAtTheSavedFloor) {
  w.save().floorNumber = 3;
  load();
  EXPECT_FLOAT_EQ(carHeight(), 30.0f);
  EXPECT_EQ(indicator(), "3");
  EXPECT_EQ(obj("Indicator").layer(), kHiddenLayer);  // shown only once the key card is in
  EXPECT_EQ(obj("WallF5Window").layer(), 0);
  EXPECT_EQ(elevator->doorPosition[0], kLeftOpen);
  EXPECT_EQ(elevator->doorPosition[3], kRightClosed);
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(elevator->buttonNumber[k]->activeSelf()) << k;
}

TEST(ElevatorStart, MakesEachFloorAvailableFromItsFlag) {
  // The order matters: flags[k] is the one that opens floor k + 1, so with k = 2 only Button3F may
  // become active.
  const char* flags[] = {"C_SetKeyCard", "C_Push25", "C_SetFlashDrive", "C_Number", "C_Order"};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(flags[k]);
    ElevatorScene s;
    s.set({flags[k]});
    s.load();
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(s.elevator->buttonNumber[j]->activeSelf(), j == k) << j;
      // A floor's text label gives way to its button, so it is hidden just where the button is
      // active. The + 1 skips the indicator at text[0].
      EXPECT_EQ(s.elevator->text[j + 1]->gameObject().layer(), j == k ? kHiddenLayer : 0) << j;
    }
    // Among the five flags only the key card, at k = 0, also shows the indicator and makes the car
    // start with open doors.
    EXPECT_EQ(s.obj("Indicator").layer(), k == 0 ? 0 : kHiddenLayer);
    EXPECT_EQ(s.local("Car/doorL"), k == 0 ? kLeftOpen : kLeftClosed);
    EXPECT_EQ(s.local("Car/doorR"), k == 0 ? kRightOpen : kRightClosed);
  }
}

TEST(ElevatorStart, SetsTheLandingDoorsAndTheShaftFromTheFlags) {
  struct Case {
    int floor;
    std::vector<const char*> flags;
    bool doors4Open, doors5Closed, shaftShown, wallHidden;
  };
  // The first two cases share a flag and differ in floor: the floor 4 doors start open only if the
  // car stands there. The last two show that C_ElvDoor keeps the floor 5 doors from being closed,
  // while shaft and window wall come out the same.
  const Case cases[] = {
      {4, {"C_Number"}, true, false, false, false},
      {3, {"C_Number"}, false, false, false, false},
      {5, {"floor4to5"}, false, true, true, true},
      {5, {"floor4to5", "C_ElvDoor"}, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    ElevatorScene s;
    s.w.save().floorNumber = c.floor;
    for (const char* flag : c.flags) s.set({flag});
    s.load();
    EXPECT_FLOAT_EQ(s.carHeight(), 15.0f * static_cast<float>(c.floor - 1));
    EXPECT_EQ(s.local("Floor4/doorL4F"), c.doors4Open ? kLeftOpen : Vec3(0.0f));
    EXPECT_EQ(s.local("Floor4/doorR4F"), c.doors4Open ? kRightOpen : Vec3(0.0f));
    EXPECT_EQ(s.local("Floor5/doorL5F"), c.doors5Closed ? kLeftClosed : Vec3(0.0f));
    EXPECT_EQ(s.local("Floor5/doorR5F"), c.doors5Closed ? kRightClosed : Vec3(0.0f));
    EXPECT_EQ(s.obj("ElvSpace").layer(), c.shaftShown ? 0 : kHiddenLayer);
    EXPECT_EQ(s.obj("WallF5Window").layer(), c.wallHidden ? kHiddenLayer : 0);
    EXPECT_EQ(s.w->findPath("WallF5Window/Window")->layer(), c.wallHidden ? kHiddenLayer : 0);
  }
}

// The checks follow one ride from the tap: at 0.2 s the screen is over half dark and the car still
// at 60, at 0.3 s it is at 45, at 0.6 s the arrival is complete, and at 0.9 s the screen is clear
// again.
TEST_F(ElevatorTest, ARideFromFiveToFourStepByStep) {
  w.save().floorNumber = 5;
  set({"C_SetKeyCard", "C_Number", "C_Order"});
  load();
  w.tap("Button4F");
  // Step 2: taps blocked, back off, buttons dead, fading out.
  EXPECT_EQ(obj("BlockPanel").layer(), 0);
  EXPECT_FALSE(backOn());
  EXPECT_FALSE(collidersOn());
  EXPECT_TRUE(effects().empty());  // a ride is silent
  w.seconds(0.2);
  EXPECT_GT(fadeAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(carHeight(), 60.0f);
  EXPECT_EQ(indicator(), "5");
  // Step 3: the car moves while the screen is dark.
  w.seconds(0.1);
  EXPECT_FLOAT_EQ(carHeight(), 45.0f);
  EXPECT_EQ(indicator(), "4");
  EXPECT_EQ(w.save().floorNumber, 5);
  EXPECT_EQ(savedFloor(), -1);  // nothing saved until arrival
  EXPECT_FALSE(backOn());
  EXPECT_EQ(local("Floor4/doorL4F"), Vec3(0.0f));
  // Step 4 and 5: arrived.
  w.seconds(0.3);
  EXPECT_EQ(w.save().floorNumber, 4);
  EXPECT_EQ(savedFloor(), 4);
  EXPECT_TRUE(collidersOn());
  EXPECT_TRUE(backOn());
  EXPECT_EQ(obj("BlockPanel").layer(), kHiddenLayer);
  EXPECT_EQ(obj("WallF5Window").layer(), 0);
  EXPECT_EQ(local("Floor4/doorL4F"), kLeftOpen);
  EXPECT_EQ(local("Floor4/doorR4F"), kRightOpen);
  EXPECT_EQ(local("Floor5/doorL5F"), kLeftClosed);
  EXPECT_EQ(local("Floor5/doorR5F"), kRightClosed);
  EXPECT_EQ(local("Car/doorL"), kLeftOpen);  // the car doors are not moved by a ride
  w.seconds(0.3);
  EXPECT_LT(fadeAlpha(), 0.01f);
}

TEST_F(ElevatorTest, RidesSetTheLandingDoorsForEachFloor) {
  w.save().floorNumber = 4;
  set({"C_SetKeyCard", "C_Number", "C_Order", "C_ElvDoor"});
  load();
  // With C_ElvDoor set, rides must leave the floor 5 doors open, unlike in the previous test,
  // where the arrival at floor 4 closed them.
  w->findPath("Floor5/doorL5F")->setLocalPosition(kLeftOpen);  // opened with the bar
  w.tap("Button5F");
  w.seconds(0.7);
  EXPECT_FLOAT_EQ(carHeight(), 60.0f);
  EXPECT_EQ(local("Floor4/doorL4F"), kLeftClosed);
  EXPECT_EQ(local("Floor4/doorR4F"), kRightClosed);
  EXPECT_EQ(local("Floor5/doorL5F"), kLeftOpen);
  EXPECT_EQ(local("Floor5/doorR5F"), kRightOpen);
  EXPECT_EQ(obj("WallF5Window").layer(), kHiddenLayer);
  w.tap("Button4F");
  w.seconds(0.7);
  EXPECT_EQ(local("Floor5/doorL5F"), kLeftOpen);  // the floor-5 doors stay open once opened
  w.tap("Button1F");
  w.seconds(0.7);
  EXPECT_FLOAT_EQ(carHeight(), 0.0f);
  EXPECT_EQ(local("Floor4/doorL4F"), kLeftClosed);
  EXPECT_EQ(obj("WallF5Window").layer(), 0);
}

TEST_F(ElevatorTest, PressesOfTheCurrentOrAnUnavailableFloorAndPressesDuringARideDoNothing) {
  w.save().floorNumber = 1;
  set({"C_SetKeyCard", "C_SetFlashDrive", "C_Number"});
  load();
  // Move() is called directly because Button2F is inactive and floor 7 has no button, so the
  // refusal has to come from Move() itself.
  elevator->Move(1);  // the current floor
  elevator->Move(2);  // before the 25-button panel
  elevator->Move(7);
  w.frames(1);
  EXPECT_EQ(obj("BlockPanel").layer(), kHiddenLayer);
  EXPECT_TRUE(backOn());
  EXPECT_LT(fadeAlpha(), 0.01f);
  EXPECT_FLOAT_EQ(carHeight(), 0.0f);

  // The point is taken before the ride, while nothing covers the button. Tapping there later meets
  // the block panel; if the press got through, the ride would not end at floor 3.
  const Vec2 button4 = *w->eventSystem().tapPointFor(obj("Button4F"));
  w.tap("Button3F");
  w.tapAt(button4);  // during the ride
  w.seconds(1.0);
  EXPECT_EQ(w.save().floorNumber, 3);
  EXPECT_FLOAT_EQ(carHeight(), 30.0f);
}

TEST_F(ElevatorTest, AfterTheFinalPuzzleTheIndicatorReadsRAndTheBackButtonStaysOff) {
  w.save().floorNumber = 5;
  set({"C_SetKeyCard", "C_Number", "C_Order"});
  load();
  // Set after load(), so it acts on the ride and not on the start. On arrival the indicator shows
  // "R" although floor 1 is saved, and the block panel is lifted while the back button stays off.
  hub->Clear = true;
  w.tap("Button1F");
  w.seconds(0.7);
  EXPECT_FLOAT_EQ(carHeight(), 0.0f);
  EXPECT_EQ(indicator(), "R");
  EXPECT_EQ(w.save().floorNumber, 1);
  EXPECT_FALSE(backOn());
  EXPECT_EQ(obj("BlockPanel").layer(), kHiddenLayer);
}

TEST_F(ElevatorTest, ElevatorOpenSlidesTheCarDoorsOpenWithTheBackButtonOff) {
  load();
  elevator->ElevatorOpen();
  const RecordedSound* doors = w.sounds().last(sound::Elevator_doors_closing_03);
  ASSERT_NE(doors, nullptr);
  EXPECT_FLOAT_EQ(doors->startVolume, w->audio().effectsBaseVolume());  // volume rate 1
  EXPECT_FLOAT_EQ(doors->pitch, 1.0f);
  EXPECT_FALSE(backOn());
  // Half of a slide of about 2.2 s: the middle between -1.01 and -2.49 is -1.75. The tolerance of
  // 0.05 leaves room for the length of a frame.
  w.seconds(1.1);
  EXPECT_NEAR(local("Car/doorL").x, (-1.01f - 2.49f) / 2, 0.05f);  // linear
  EXPECT_NEAR(local("Car/doorR").x, (1.01f + 2.49f) / 2, 0.05f);
  EXPECT_FALSE(backOn());
  w.seconds(1.15);
  EXPECT_FLOAT_EQ(local("Car/doorL").x, -2.49f);
  EXPECT_FLOAT_EQ(local("Car/doorR").x, 2.49f);
  EXPECT_FLOAT_EQ(local("Car/doorR").y, 2.0f);
  EXPECT_TRUE(backOn());
}

TEST(ElevatorMelody, EightNotesOnTimeUnderTheCaptionOfTheDevicesLanguage) {
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese}) {
    SCOPED_TRACE(static_cast<int>(language));
    ElevatorScene s;
    s.w->device().setSystemLanguage(language);
    s.load();
    const bool japanese = language == SystemLanguage::Japanese;
    s.w.tap("MelodyButton");
    const double pressed = s.w->time();
    EXPECT_EQ(s.obj("BlockPanel").layer(), 0);
    EXPECT_FALSE(s.backOn());
    EXPECT_TRUE(s.w.save().C_OrderHint);
    EXPECT_EQ(s.obj("CaptionEn").layer(), japanese ? kHiddenLayer : 0);
    EXPECT_EQ(s.obj("CaptionJa").layer(), japanese ? 0 : kHiddenLayer);
    // The sequence ends at 2.6 + 1.0 = 3.6 s. Stopping at 3.5 s and then at 3.65 s shows both
    // sides of that moment.
    s.w.seconds(3.5);
    const std::string_view notes[] = {sound::MarimbaC4, sound::MarimbaD4, sound::MarimbaE4, sound::MarimbaG4,
                                      sound::MarimbaF4, sound::MarimbaE4, sound::MarimbaD4, sound::MarimbaC4};
    const std::vector<RecordedSound> heard = s.effects();
    ASSERT_EQ(heard.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(heard[i].key, notes[i]) << i;
      // Note i is due 0.5 + 0.3 * i seconds after the press, so the last, i = 7, sounds at 2.6 s.
      // The tolerance is one frame at 30 per second.
      EXPECT_NEAR(heard[i].startTime - pressed, 0.5 + 0.3 * static_cast<double>(i), 1.0 / 30 + 1e-6) << i;
      EXPECT_FLOAT_EQ(heard[i].pitch, 1.0f);
    }
    EXPECT_EQ(s.obj("BlockPanel").layer(), 0);  // one second after the last note
    EXPECT_FALSE(s.backOn());
    s.w.seconds(0.15);
    EXPECT_EQ(s.obj("BlockPanel").layer(), kHiddenLayer);
    EXPECT_EQ(s.obj("CaptionEn").layer(), kHiddenLayer);
    EXPECT_EQ(s.obj("CaptionJa").layer(), kHiddenLayer);
    EXPECT_TRUE(s.backOn());
    s.w.tap("MelodyButton");  // as often as the player likes
    s.w.seconds(4.0);
    EXPECT_EQ(s.effects().size(), 16u);
  }
}

}  // namespace
}  // namespace ff::test
