/*
 * Supplies the hint side of the shared reward prompt: its ad unit, its timed sequence and its
 * unlock step.
 */
#include "ads/RewardedAdScript.h"

#include "hints/HintButton.h"
#include "platform/BuildSettings.h"

namespace ff {

RewardedAdScript::RewardedAdScript() : RewardedUnlock(build::kHintRewardAdUnit) {}

Routine RewardedAdScript::ShowRewardedAd() {
  return showWhenReady();
}

void RewardedAdScript::unlock() {
  if (hintButton != nullptr) hintButton->ChangeHint();
}

}  // namespace ff
