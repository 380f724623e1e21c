#pragma once
// The eleven dial locks as table cases: one dial "Dial" bound to its tap operation, its panel
// "Panel", and the slider and hand objects the position and clock-hand dials move.

#include <string>
#include <vector>

#include "LockScene.h"

namespace ff::locktest {

// Indices into elevenLocks(), in the order of the game's table of dial locks.
enum LockIndex : std::size_t {
  kColour5,
  kColour4,
  kNumberBlockade,
  kNumberBlackLight,
  kNumberIceBox,
  kNumberShutter,
  kPolledColour,
  kPolledNumber,
  kLetter,
  kPosition,
  kClockHand
};

// One dial lock with a single dial "Dial" bound to its tap operation, and its panel "Panel".
struct LockCase {
  const char* dialClass;
  const char* panelClass;
  const char* op;
  json dialComponents;   // the display the dial drives
  json dialFields;       // besides its close-up and its panel
  const char* panelRef;  // the dial's field for its panel; empty for the polled locks
  json panelFields;
  int taps;  // from the start value to the answer
  const char* flag;
  bool SaveData::*flagMember;
  std::vector<bool SaveData::*> clues;
  int cycle;  // taps that bring the dial round to the same value
};

inline const json kColourDisplay = json::array({{{"type", "MeshRenderer"}, {"color", {0.5, 0.5, 0.5, 1}}}});
inline const json kDigitDisplay = json::array({{{"type", "TextMesh"}, {"text", "0"}}});

inline std::vector<LockCase> elevenLocks() {
  const json colour = {{"material", "Dial"}, {"Collider", "Dial"}};
  const json digit = {{"numberText", "Dial"}, {"Collider", "Dial"}};
  const json colourPanel = {
      {"correctAnswer", {2}}, {"colorDials", {"Dial"}}, {"subcamera", "CloseUpShowing"}};
  const json digitPanel = {
      {"correctAnswer", {3}}, {"numberDials", {"Dial"}}, {"subcamera", "CloseUpShowing"}};
  return {
      {"BoxFormCDial",
       "BoxFormCPanel",
       "ChangeColor",
       kColourDisplay,
       colour,
       "Panel",
       colourPanel,
       2,
       "C_Color",
       &SaveData::C_Color,
       {},
       5},
      {"BoxFormCDial2",
       "BoxFormCPanel2",
       "ChangeColor",
       kColourDisplay,
       colour,
       "Panel",
       colourPanel,
       2,
       "C_Color2",
       &SaveData::C_Color2,
       {},
       4},
      {"BoxFormNDial",
       "BoxFormNPanel",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_Number",
       &SaveData::C_Number,
       {&SaveData::C_Blockade},
       10},
      {"BoxFormNDial1",
       "BoxFormNPanel1",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_NumberF",
       &SaveData::C_NumberF,
       {&SaveData::C_SetBattery1, &SaveData::C_SetBattery2, &SaveData::C_SetCalendar,
        &SaveData::C_BlackLightOn},
       10},
      {"BoxFormNDial2",
       "BoxFormNPanel2",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_Number2",
       &SaveData::C_Number2,
       {&SaveData::C_N2Hint, &SaveData::C_N2HintBook},
       10},
      {"BoxFormNDial3",
       "BoxFormNPanel3",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_Number3",
       &SaveData::C_Number3,
       {&SaveData::C_N3Hint},
       10},
      {"ColorDial",
       "ColorPanel",
       "ChangeColor",
       kColourDisplay,
       colour,
       "",
       {{"correctAnswer", {2}}, {"colorDials", {"Dial"}}},
       2,
       "C_Color",
       &SaveData::C_Color,
       {},
       4},
      {"NumberDial",
       "NumberPanel",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "",
       {{"correctAnswer", {3}}, {"numberDials", {"Dial"}}},
       3,
       "C_Number",
       &SaveData::C_Number,
       {},
       10},
      {"CharacterInputDial",
       "CharacterInputPanel",
       "ChangeCharacter",
       json::array({{{"type", "TextMesh"}, {"text", "A"}}}),
       {{"text", "Dial"}},
       "panel",
       {{"answer", {"E"}}, {"text", {"Dial"}}, {"dialCollider", {"Dial"}}, {"subcamera", "CloseUpShowing"}},
       2,
       "C_CI",
       &SaveData::C_CI,
       {&SaveData::C_CIHint},
       8},
      {"PositionDial",
       "PositionPanel",
       "Move",
       json::array(),
       {{"button", "Slider"}, {"vector3", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
       "positionPanel",
       {{"correctAnswer", {0}}, {"positionDials", {"Dial"}}},
       2,
       "C_Position",
       &SaveData::C_Position,
       {},
       3},
      {"RotationDial",
       "RotationPanel",
       "Rot",
       json::array(),
       {{"rotObject", "Hand"}, {"boxCollider", "Dial"}},
       "panel",
       {{"correctAnswer", {5}}, {"rotationDials", {"Dial"}}},
       2,
       "C_Rotation",
       &SaveData::C_Rotation,
       {},
       6},
  };
}

inline json lockObjects(const LockCase& c, const json& panelOverrides = json::object(),
                        const json& dialOverrides = json::object()) {
  json dial = c.dialFields;
  dial["type"] = c.dialClass;
  dial["subCamera"] = "CloseUpShowing";
  if (std::string(c.panelRef) != "") dial[c.panelRef] = "Panel";
  for (auto& [k, v] : dialOverrides.items()) dial[k] = v;
  json components = c.dialComponents;
  components.push_back(dial);
  json panel = c.panelFields;
  panel["type"] = c.panelClass;
  for (auto& [k, v] : panelOverrides.items()) panel[k] = v;
  return json::array({tapPart("Dial", 0, "Dial", std::string(c.dialClass) + "." + c.op, components),
                      object("Panel", json::array({panel})), object("Slider"), object("Hand")});
}

}  // namespace ff::locktest
