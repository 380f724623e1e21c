/*
 * Supplies the answer side of the shared reward prompt: its ad unit, its timed sequence and its
 * unlock step.
 */
#include "ads/RewardedAnswerScript.h"

#include "hints/AnswerButton.h"
#include "platform/BuildSettings.h"

namespace ff {

RewardedAnswerScript::RewardedAnswerScript() : RewardedUnlock(build::kAnswerRewardAdUnit) {}

Routine RewardedAnswerScript::ShowRewardedAnswerAd() {
  return showWhenReady();
}

void RewardedAnswerScript::unlock() {
  if (answerButton != nullptr) answerButton->ChangeAnswer();
}

}  // namespace ff
