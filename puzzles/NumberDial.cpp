/*
 * Gives the shared DigitDial the settings that make it a NumberDial.
 */
#include "puzzles/NumberDial.h"

namespace ff {

NumberDial::NumberDial() : DigitDial(dial_locks::kNumberDial) {}

}  // namespace ff
