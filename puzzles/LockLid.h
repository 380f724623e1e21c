#pragma once

#include <string_view>

#include "platform/Math.h"
#include "shell/SoundKeys.h"

namespace ff {

class Behaviour;
class GameObject;

// How the lid of a solved box opens when tapped.
struct LidRules {
  std::string_view openSound;
  Vec3 position;         // the open lid's local position
  Vec3 euler;            // and local rotation
  bool colliderOff;      // the open lid no longer takes taps
  bool shakeWhenLocked;  // a tap before the solve shakes the box
};

inline constexpr LidRules kPuttingLid{
    sound::putting1, {0.0f, -0.087f, 0.36f}, {30.22f, 0.0f, 0.0f}, false, true};
inline constexpr LidRules kIronLid{
    sound::iron_box_O_Cut, {0.0f, 0.516f, -0.038f}, {75.0f, 0.0f, 0.0f}, true, false};

// A tap on a box's lid: while the close-up shows, a solved box that is still closed opens at once;
// an unsolved one shakes (the `ButtonDown` on the box's own object) when its rules ask for it.
void tapLid(Behaviour& box, const LidRules& rules, GameObject* closeUp, GameObject* lid, bool solved,
            bool& opened);

}  // namespace ff
