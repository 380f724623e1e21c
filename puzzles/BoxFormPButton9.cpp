/*
 * Ties the shared LatchingButton behaviour to the save flag C_Push9.
 */
#include "puzzles/BoxFormPButton9.h"

namespace ff {

BoxFormPButton9::BoxFormPButton9() : LatchingButton(&SaveData::C_Push9) {}

}  // namespace ff
