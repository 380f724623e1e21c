/*
 * Plays melodies on the marimba by tapping its keys and follows the result through the note
 * counter, the save flags and the timed reward. Keys sound only while the mallet is both carried
 * and selected. The eight-note melody solves the puzzle only if the order hint or the answer flag
 * is set. Solving uses up the mallet, and then a timed sequence returns to the room's close-up,
 * opens a floor in the elevator and shows a picture.
 */
#include <string>
#include <vector>

#include "DeviceScene.h"
#include "exploration/SubCamera2.h"
#include "puzzles/BoxFormOPanel.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

class MarimbaTest : public DeviceSceneTest {
 protected:
  // The elevator gets five inactive floor buttons and six labels because the reward changes both.
  // CluePicture starts on layer 2, so it shows only once something reveals it.
  void loadMarimba() {
    load(scene({hubObjects(R"("elevator": "Elevator")"),
                R"({"name": "Elevator", "components": [{"type": "Elevator",
                    "buttonNumber": ["Elevator/B0", "Elevator/B1", "Elevator/B2", "Elevator/B3", "Elevator/B4"],
                    "text": ["Elevator/T0", "Elevator/T1", "Elevator/T2", "Elevator/T3", "Elevator/T4", "Elevator/T5"]}],
                   "children": [{"name": "B0", "active": false}, {"name": "B1", "active": false},
                     {"name": "B2", "active": false}, {"name": "B3", "active": false}, {"name": "B4", "active": false},
                     {"name": "T0", "components": [{"type": "TextMesh"}]}, {"name": "T1", "components": [{"type": "TextMesh"}]},
                     {"name": "T2", "components": [{"type": "TextMesh"}]}, {"name": "T3", "components": [{"type": "TextMesh"}]},
                     {"name": "T4", "components": [{"type": "TextMesh"}]}, {"name": "T5", "components": [{"type": "TextMesh"}]}]})",
                R"({"name": "RoomCloseUp", "components": [{"type": "Camera"}]})",
                R"({"name": "MarimbaCloseUp", "components": [{"type": "Camera"},
                    {"type": "SubCamera2", "subcamera": "RoomCloseUp", "subcamera2Ray": "MarimbaCloseUp"}]})",
                R"({"name": "Marimba", "components": [{"type": "BoxFormOPanel", "subCamera": "MarimbaCloseUp",
                    "picture": "CluePicture"}]})",
                R"({"name": "CluePicture", "layer": 2})",
                tapPart("KeyC", -2, 0, {{"Marimba", "BoxFormOPanel.Key0"}}),
                tapPart("KeyD", -1, 0, {{"Marimba", "BoxFormOPanel.Key1"}}),
                tapPart("KeyE", 0, 0, {{"Marimba", "BoxFormOPanel.Key2"}}),
                tapPart("KeyF", 1, 0, {{"Marimba", "BoxFormOPanel.Key3"}}),
                tapPart("KeyG", 2, 0, {{"Marimba", "BoxFormOPanel.Key4"}})}));
    behaviour<SubCamera2>("MarimbaCloseUp").Zoom();  // the player opens the marimba's close-up
    // Switched on so that the reward turning it off can be seen. The sounds are cleared last,
    // which keeps anything recorded during loading and zooming out of the counts.
    setBackButton(true);
    w.sounds().clear();
  }
  BoxFormOPanel& marimba() { return behaviour<BoxFormOPanel>("Marimba"); }
  // Sets both conditions for a sounding key: the mallet in the save and slot 0 selected.
  void holdMallet() {
    w.save().item_Mallet = true;
    select(0);
  }
  // Turns each letter into a key object's name, so "CD" taps KeyC and then KeyD.
  void play(const std::string& notes) {
    for (char note : notes) w.tap(std::string("Key") + note);
  }
  std::vector<std::string> notesHeard() {
    std::vector<std::string> keys;
    // "SE/Marimba" is ten characters long, so the character at index 10 is the note's letter.
    // Other sounds, such as the reward's, are skipped.
    for (const auto& s : w.sounds().sounds())
      if (s.key.rfind("SE/Marimba", 0) == 0) keys.push_back(s.key.substr(10, 1));
    return keys;
  }
};

TEST_F(MarimbaTest, TheMelodySolvesOnceTheClueIsFound) {
  loadMarimba();
  struct Case {
    // count is the progress expected after the last note and is compared only for unsolved cases.
    const char* notes;
    bool orderHint;
    bool answer;
    int count;
    bool solved;
  };
  // After seven right notes the counter is 7. In CDEGFEDDC the second D in a row drops it to 0 and
  // the C makes it 1. Without the clue the eighth note, C, counts as a new first note, so one more
  // D gives 2.
  const Case cases[] = {
      {"CDEGFEDC", false, false, 1, false},  // the whole melody before the clue drops to step one
      {"CDEGFEDDC", true, false, 1, false},  // a wrong note resets; the next C starts again
      {"CDEGFEDD", true, false, 0, false},  {"CDEGFED", true, false, 7, false},
      {"CC", true, false, 1, false},        {"CDC", true, false, 1, false},
      {"CDEF", true, false, 0, false},      {"D", true, false, 0, false},
      {"GFEDC", true, false, 1, false},     {"CDEGFEDCD", false, false, 2, false},
      {"CDEGFEDC", true, false, 0, true},   {"CDEGFEDC", false, true, 0, true},  // the answer counts too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notes);
    // A solved case leaves the room's close-up showing, so the marimba's view is put back before
    // the next melody.
    object("RoomCloseUp").setActive(false);
    object("MarimbaCloseUp").setActive(true);
    // Progress lives in the component and would otherwise carry over: the case ending at 7 would
    // let the next one start near the end.
    marimba().count = 0;
    w.save().C_Order = false;
    w.save().C_OrderHint = c.orderHint;
    w.save().A_Order = c.answer;
    // Handed out again for every case, since solving takes the mallet away.
    holdMallet();
    w.sounds().clear();
    play(c.notes);
    EXPECT_EQ(notesHeard(), [&] {
      std::vector<std::string> expected;
      for (const char* n = c.notes; *n != '\0'; ++n) expected.emplace_back(1, *n);
      return expected;
    }()) << "every key plays its own note";
    EXPECT_EQ(w.save().C_Order, c.solved);
    if (!c.solved) {
      EXPECT_EQ(marimba().count, c.count);
    }
    // The reward needs 2.5 s, so 3 s keeps a running sequence from reaching into the next case.
    w.seconds(3.0);  // any reward runs to its end
  }
}

TEST_F(MarimbaTest, KeysAreSilentUnlessTheMalletIsCarriedAndSelected) {
  loadMarimba();
  w.save().C_OrderHint = true;
  // The two halves each leave out one condition. The clue is set beforehand, so a silent marimba
  // cannot be put down to a missing clue.
  w.save().item_Mallet = true;  // carried, slot 0 not selected
  play("CDEGFEDC");
  select(0);
  w.save().item_Mallet = false;  // selected slot, no mallet
  play("CDEGFEDC");
  EXPECT_TRUE(notesHeard().empty());
  EXPECT_EQ(marimba().count, 0);
  EXPECT_FALSE(w.save().C_Order);
}

TEST_F(MarimbaTest, TheRewardUsesUpTheMalletAndOpensFloorFiveStepByStep) {
  w.save().C_OrderHint = true;
  loadMarimba();
  holdMallet();
  // Stops one note short of the melody. The recorded sounds are then cleared, so what follows
  // belongs to the solving note alone.
  play("CDEGFED");
  w.sounds().clear();
  play("C");
  EXPECT_TRUE(w.save().C_Order);
  EXPECT_FALSE(w.save().item_Mallet);
  EXPECT_FALSE(selected(0));
  EXPECT_TRUE(w.files.exists("/data/SaveData"));
  EXPECT_FALSE(backButtonOn());
  EXPECT_EQ(played(sound::clear), 0u);

  // The reward runs in steps after the last note: the clear sound by 1 s, the return to the room's
  // close-up by 2 s, and the floor, the picture and the back button by 2.5 s.
  w.seconds(1.0);
  EXPECT_EQ(played(sound::clear), 1u);
  EXPECT_TRUE(object("MarimbaCloseUp").activeSelf());
  w.seconds(1.0);
  EXPECT_FALSE(object("MarimbaCloseUp").activeSelf()) << "back to the first close-up";
  EXPECT_TRUE(object("RoomCloseUp").activeSelf());
  EXPECT_FALSE(object("Elevator/B4").activeSelf());
  EXPECT_FALSE(backButtonOn());
  w.seconds(0.5);
  // Buttons count from 0, so B4 is the fifth floor's. B3 must stay inactive, which shows that only
  // the earned floor is opened.
  EXPECT_TRUE(object("Elevator/B4").activeSelf());
  EXPECT_TRUE(hidden("Elevator/T5"));
  EXPECT_FALSE(object("Elevator/B3").activeSelf());
  EXPECT_FALSE(hidden("CluePicture"));
  EXPECT_TRUE(backButtonOn());
  EXPECT_EQ(played(sound::clear), 1u);
}

TEST_F(MarimbaTest, ASolvedMarimbaLoadsWithItsPictureShowing) {
  // Set before the load, because the picture has to be revealed by the scene's start and not by a
  // played melody.
  w.save().C_Order = true;
  loadMarimba();
  EXPECT_FALSE(hidden("CluePicture"));
}

}  // namespace
}  // namespace ff::devicetest
