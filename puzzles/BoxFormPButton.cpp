/*
 * Ties the shared LatchingButton behaviour to the save flag C_Push.
 */
#include "puzzles/BoxFormPButton.h"

namespace ff {

BoxFormPButton::BoxFormPButton() : LatchingButton(&SaveData::C_Push) {}

}  // namespace ff
