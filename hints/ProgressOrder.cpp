/*
 * Holds the game's puzzle order as a table of pointers to save flags, and answers questions about
 * progress by walking it. Nothing is cached: each query reads the flags of the SaveData it is
 * given, so the answer follows the save at once. Positions passed around are zero-based, one less
 * than the row's number. The row order is itself the rule, since the searches return the first
 * match from the top.
 */
#include "hints/ProgressOrder.h"

namespace ff {

namespace {
using S = SaveData;
}  // namespace

// Row 21's hint flag is spelled H_SetFlashDriver in the progress record.
const std::array<PuzzleRow, kPuzzleCount> kProgressOrder{{
    {1, "KeyCard", {&S::C_KeyCard, nullptr}, &S::H_KeyCard, &S::A_KeyCard},
    {2, "SetKeyCard", {&S::C_SetKeyCard, nullptr}, &S::H_SetKeyCard, &S::A_SetKeyCard},
    {3, "Color2", {&S::C_Color2, nullptr}, &S::H_Color2, &S::A_Color2},
    {4, "Alcohol", {&S::C_Alcohol, nullptr}, &S::H_Alcohol, &S::A_Alcohol},
    {5, "Paint", {&S::C_Paint, nullptr}, &S::H_Paint, &S::A_Paint},
    {6, "Push25", {&S::C_Push25, nullptr}, &S::H_Push25, &S::A_Push25},
    {7, "Trowel", {&S::C_Trowel, nullptr}, &S::H_Trowel, &S::A_Trowel},
    {8, "Soil", {&S::C_Soil, nullptr}, &S::H_Soil, &S::A_Soil},
    {9, "BLock", {&S::C_BLock, nullptr}, &S::H_BLock, &S::A_BLock},
    {10, "Push", {&S::C_Push, nullptr}, &S::H_Push, &S::A_Push},
    {11, "Push4", {&S::C_Push4, nullptr}, &S::H_Push4, &S::A_Push4},
    {12, "Rotation", {&S::C_Rotation, nullptr}, &S::H_Rotation, &S::A_Rotation},
    {13, "Choushin", {&S::C_Choushin, nullptr}, &S::H_Choushin, &S::A_Choushin},
    {14, "SetChoushin", {&S::C_SetChoushin, nullptr}, &S::H_SetChoushin, &S::A_SetChoushin},
    {15, "Order2", {&S::C_Order2, nullptr}, &S::H_Order2, &S::A_Order2},
    {16, "SetBattery", {&S::C_SetBattery1, &S::C_SetBattery2}, &S::H_SetBattery, &S::A_SetBattery},
    {17, "BlackLightOn", {&S::C_BlackLightOn, nullptr}, &S::H_BlackLightOn, &S::A_BlackLightOn},
    {18, "Calendar", {&S::C_Calendar, nullptr}, &S::H_Calendar, &S::A_Calendar},
    {19, "SetCalendar", {&S::C_SetCalendar, nullptr}, &S::H_SetCalendar, &S::A_SetCalendar},
    {20, "NumberF", {&S::C_NumberF, nullptr}, &S::H_NumberF, &S::A_NumberF},
    {21, "SetFlashDrive", {&S::C_SetFlashDrive, nullptr}, &S::H_SetFlashDriver, &S::A_SetFlashDrive},
    {22, "Pencil1", {&S::C_Pencil1, nullptr}, &S::H_Pencil1, &S::A_Pencil1},
    {23, "BlackKey", {&S::C_BlackKey, nullptr}, &S::H_BlackKey, &S::A_BlackKey},
    {24, "Balloon", {&S::C_Balloon, nullptr}, &S::H_Balloon, &S::A_Balloon},
    {25, "PutCoin", {&S::C_PutCoin, nullptr}, &S::H_PutCoin, &S::A_PutCoin},
    {26, "Water", {&S::C_Water, nullptr}, &S::H_Water, &S::A_Water},
    {27, "Watering", {&S::C_Watering, nullptr}, &S::H_Watering, &S::A_Watering},
    {28, "ToolBox", {&S::C_BlackLock, &S::C_WhiteLock}, &S::H_ToolBox, &S::A_ToolBox},
    {29, "CIHint", {&S::C_CIHint, nullptr}, &S::H_CIHint, &S::A_CIHint},
    {30, "CI", {&S::C_CI, nullptr}, &S::H_CI, &S::A_CI},
    {31, "Order", {&S::C_Order, nullptr}, &S::H_Order, &S::A_Order},
    {32, "Push9", {&S::C_Push9, nullptr}, &S::H_Push9, &S::A_Push9},
    {33, "Number2", {&S::C_Number2, nullptr}, &S::H_Number2, &S::A_Number2},
    {34, "Microwave", {&S::C_Microwave, nullptr}, &S::H_Microwave, &S::A_Microwave},
    {35, "BookshelfLid", {&S::C_BookshelfLid, nullptr}, &S::H_BookshelfLid, &S::A_BookshelfLid},
    {36, "CBox", {&S::C_CBox, nullptr}, &S::H_CBox, &S::A_CBox},
    {37, "Bolt5", {&S::C_Bolt5, nullptr}, &S::H_Bolt5, &S::A_Bolt5},
    {38, "Slider", {&S::C_Slider, nullptr}, &S::H_Slider, &S::A_Slider},
    {39, "Gear5", {&S::C_Gear5, nullptr}, &S::H_Gear5, &S::A_Gear5},
    {40, "Position", {&S::C_Position, nullptr}, &S::H_Position, &S::A_Position},
    {41, "Color", {&S::C_Color, nullptr}, &S::H_Color, &S::A_Color},
    {42, "Ladder", {&S::C_Ladder, nullptr}, &S::H_Ladder, &S::A_Ladder},
    {43, "SetLadder", {&S::C_SetLadder, nullptr}, &S::H_SetLadder, &S::A_SetLadder},
    {44, "Order6", {&S::C_Order6, nullptr}, &S::H_Order6, &S::A_Order6},
    {45, "RedLock", {&S::C_RedLock, nullptr}, &S::H_RedLock, &S::A_RedLock},
    {46, "N3Hint", {&S::C_N3Hint, nullptr}, &S::H_N3Hint, &S::A_N3Hint},
    {47, "Number3", {&S::C_Number3, nullptr}, &S::H_Number3, &S::A_Number3},
    {48, "Bolt1", {&S::C_Bolt1, nullptr}, &S::H_Bolt1, &S::A_Bolt1},
    {49, "Bolt2", {&S::C_Bolt2, nullptr}, &S::H_Bolt2, &S::A_Bolt2},
    {50, "Bolt3", {&S::C_Bolt3, nullptr}, &S::H_Bolt3, &S::A_Bolt3},
    {51, "Gear4", {&S::C_Gear4, nullptr}, &S::H_Gear4, &S::A_Gear4},
    {52, "SetGears", {&S::C_SetGears, nullptr}, &S::H_SetGears, &S::A_SetGears},
    {53, "Blockade", {&S::C_Blockade, nullptr}, &S::H_Blockade, &S::A_Blockade},
    {54, "Number", {&S::C_Number, nullptr}, &S::H_Number, &S::A_Number},
    {55, "ElvDoor", {&S::C_ElvDoor, nullptr}, &S::H_ElvDoor, &S::A_ElvDoor},
    {56, "Order5", {nullptr, nullptr}, &S::H_Order5, &S::A_Order5},
}};

// A row with two flags needs both: with C_SetBattery1 set and C_SetBattery2 clear, SetBattery is
// not done.
bool isDone(const PuzzleRow& row, const SaveData& save) {
  bool any = false;
  for (bool SaveData::*flag : row.doneWhen) {
    // Most rows fill only one of the two entries, and a null member pointer must not be applied to
    // the save.
    if (flag == nullptr) continue;
    if (!(save.*flag)) return false;
    // Records that at least one real flag was tested. Without it, Order5, which has no flags,
    // would count as done from the start.
    any = true;
  }
  return any;
}

// Flags set further down do not matter: with row 1 done, row 2 open and row 3 done, the result is
// index 1.
std::size_t currentPuzzle(const SaveData& save) {
  // The bound leaves out the last row, which needs no test because it can never be done.
  for (std::size_t i = 0; i + 1 < kPuzzleCount; ++i)
    if (!isDone(kProgressOrder[i], save)) return i;
  // With the first 55 rows done, the result is index 55, puzzle 56, so callers get a valid index
  // in every case.
  return kPuzzleCount - 1;
}

// The flag is chosen in two steps: unlockFlag picks a field of the row, and that field picks the
// flag in the save. Passing &PuzzleRow::hintFlag searches the hints, &PuzzleRow::answerFlag the
// answers.
std::optional<std::size_t> firstLockedUnsolved(const SaveData& save, bool SaveData::*PuzzleRow::*unlockFlag) {
  for (std::size_t i = 0; i < kPuzzleCount; ++i) {
    const PuzzleRow& row = kProgressOrder[i];
    // An open row that is already unlocked is passed over, so the result can lie beyond the
    // current puzzle. With row 1 done, row 2 open but its hint unlocked, and row 3 open and
    // locked, the hint search gives index 2.
    if (!isDone(row, save) && !(save.*(row.*unlockFlag))) return i;
  }
  // Reached only when the last row is unlocked too, since that row never counts as done.
  return std::nullopt;
}

}  // namespace ff
