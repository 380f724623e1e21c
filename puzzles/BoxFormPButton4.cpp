/*
 * Ties the shared LatchingButton behaviour to the save flag C_Push4.
 */
#include "puzzles/BoxFormPButton4.h"

namespace ff {

BoxFormPButton4::BoxFormPButton4() : LatchingButton(&SaveData::C_Push4) {}

}  // namespace ff
