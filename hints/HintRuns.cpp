/*
 * Builds the table that says which hint pages each puzzle shows and where paging goes after the
 * last one. Row i describes the puzzle at index i of the progress order, so an index found from
 * the progress flags also selects a run here. The pages are names, not pictures: a picture shelf
 * turns each name into a viewer's field and an index. Several runs borrow pages that carry another
 * puzzle's stem, so changing what one name stands for can affect several puzzles.
 */
#include "hints/HintRuns.h"

namespace ff {

// A page's number is its place in a picture field, not in the run: NumberF shows WNumberFA0,
// WRotationA2 and WNumberFA2, so the WNumberF field needs three pictures although the run uses
// two. WPushH0 has no letter A and can be found only through a shelf's irregular list. If
// kPuzzleCount grows without a new row here, the code still compiles and the last run has number 0
// and no pages.
const std::array<HintRun, kPuzzleCount>& hintRuns() {
  // The six runs of one page have no next-page step. SetBattery goes back to its second page.
  static const std::array<HintRun, kPuzzleCount> runs{{
      // clang-format off
      {1, "KeyCard", {"WKeyCardA0"}, 0},
      {2, "SetKeyCard", {"WSetKeyCardA0", "WSetKeyCardA1"}, 0},
      {3, "Color2", {"WColor2A0", "WColor2A1", "WColor2A2"}, 0},
      {4, "Alcohol", {"WColor2A2", "WAlcoholA0"}, 0},
      {5, "Paint", {"WPaintA0"}, 0},
      {6, "Push25", {"WPush25A0", "WPush25A1", "WPush25A2"}, 0},
      {7, "Trowel", {"WColor2A0", "WTrowelA0"}, 0},
      {8, "Soil", {"WColor2A2", "WSoilA0"}, 0},
      {9, "BLock", {"WColor2A0", "WBLockA0"}, 0},
      {10, "Push", {"WColor2A0", "WPushA0", "WPushA1", "WPushH0"}, 0},
      {11, "Push4", {"WPush4A0", "WPush4A1", "WPush4A2", "WPush4A3", "WPush4A4", "WPush4A5"}, 0},
      {12, "Rotation", {"WRotationA0", "WRotationA1", "WRotationA2"}, 0},
      {13, "Choushin", {"WRotationA0", "WChoushinA0"}, 0},
      {14, "SetChoushin", {"WSetChoushinA0", "WSetChoushinA1"}, 0},
      {15, "Order2", {"WSetChoushinA0", "WOrder2A0", "WPush4A1", "WPush4A2"}, 0},
      {16, "SetBattery", {"WPush4A1", "WPush4A2", "WSetBatteryA0", "WSetBatteryA1"}, 1},
      {17, "BlackLightOn", {"WBlackLightOnA0"}, 0},
      {18, "Calendar", {"WPush4A4", "WCalendarA0"}, 0},
      {19, "SetCalendar", {"WSetCalendarA0", "WSetCalendarA1"}, 0},
      {20, "NumberF", {"WColor2A0", "WNumberFA0", "WRotationA2", "WNumberFA2"}, 0},
      {21, "SetFlashDrive", {"WPush4A1", "WSetFlashDriveA0", "WSetFlashDriveA1"}, 0},
      {22, "Pencil1", {"WPencil1A0", "WPencil1A1"}, 0},
      {23, "BlackKey", {"WBlackKeyA0", "WBlackKeyA1", "WBlackKeyA2"}, 0},
      {24, "Balloon", {"WBalloonA0", "WBalloonA1"}, 0},
      {25, "PutCoin", {"WBlackKeyA1", "WPutCoinA0", "WPutCoinA1"}, 0},
      {26, "Water", {"WWaterA0"}, 0},
      {27, "Watering", {"WBlackKeyA1", "WWateringA0", "WWateringA1"}, 0},
      {28, "ToolBox", {"WBlackKeyA1", "WToolBoxA0"}, 0},
      {29, "CIHint", {"WPutCoinA0", "WCIHintA0"}, 0},
      {30, "CI", {"WCIA0", "WCIA1", "WCIA2"}, 0},
      {31, "Order", {"WOrderA0", "WOrderA1", "WOrderA2"}, 0},
      {32, "Push9", {"WPush9A0", "WPush9A1", "WPush9A2"}, 0},
      {33, "Number2", {"WNumber2A0", "WNumber2A1", "WNumber2A2", "WNumber2A3", "WNumber2A4", "WNumber2A5"}, 0},
      {34, "Microwave", {"WMicrowaveA0", "WMicrowaveA1"}, 0},
      {35, "BookshelfLid", {"WNumber2A3", "WBookshelfLidA0"}, 0},
      {36, "CBox", {"WCBoxA0", "WCBoxA1"}, 0},
      {37, "Bolt5", {"WBolt5A0", "WBolt5A1", "WBolt5A2"}, 0},
      {38, "Slider", {"WBolt5A0", "WSliderA0"}, 0},
      {39, "Gear5", {"WBolt5A0", "WGear5A0"}, 0},
      {40, "Position", {"WPositionA0", "WPositionA1", "WPositionA2"}, 0},
      {41, "Color", {"WCBoxA0", "WColorA0"}, 0},
      {42, "Ladder", {"WPositionA2", "WLadderA0"}, 0},
      {43, "SetLadder", {"WSetLadderA0"}, 0},
      {44, "Order6", {"WCIA0", "WPush9A2", "WOrder6A0", "WBolt5A0"}, 0},
      {45, "RedLock", {"WRedLockA0", "WRedLockA1"}, 0},
      {46, "N3Hint", {"WN3HintA0", "WN3HintA1", "WN3HintA2"}, 0},
      {47, "Number3", {"WNumber3A0", "WNumber3A1", "WNumber3A2", "WNumber3A3"}, 0},
      {48, "Bolt1", {"WBolt1A0", "WBolt1A1"}, 0},
      {49, "Bolt2", {"WPush4A1", "WPencil1A0", "WBolt2A0"}, 0},
      {50, "Bolt3", {"WPutCoinA0", "WBolt3A0"}, 0},
      {51, "Gear4", {"WGear4A0"}, 0},
      {52, "SetGears", {"WCBoxA0", "WSetGearsA0"}, 0},
      {53, "Blockade", {"WColor2A2", "WBlockadeA0"}, 0},
      {54, "Number", {"WNumber3A1", "WNumberA0", "WNumberA1"}, 0},
      {55, "ElvDoor", {"WElvDoorA0", "WElvDoorA1", "WElvDoorA2"}, 0},
      {56, "Order5", {"WOrder5A0", "WOrder5A1"}, 0},
      // clang-format on
  }};
  // The table is built on the first call and shared by all later ones, so the reference stays
  // valid between calls. The names are views of string literals and need no owner.
  return runs;
}

}  // namespace ff
