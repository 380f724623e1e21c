#pragma once

#include <memory>

#include "ads/RewardedUnlock.h"

namespace ff {

class AnswerButton;

// The prompt that unlocks the current puzzle's answer with a rewarded ad.
class RewardedAnswerScript : public RewardedUnlock {
 public:
  GameObject* answerButtonCanvas = nullptr;      // the prompt (question, Yes, No)
  GameObject* answerCanvas = nullptr;            // the answer view
  AnswerButton* answerButton = nullptr;          // the answer viewer
  std::shared_ptr<RewardedAd> rewardedAnswerAd;  // the ad fetched by the last Yes

  RewardedAnswerScript();

  // Waits for the fetched ad to become ready (up to 15 checks of 1 s), then shows it.
  Routine ShowRewardedAnswerAd();

 protected:
  GameObject* prompt() const override { return answerButtonCanvas; }
  GameObject* view() const override { return answerCanvas; }
  std::shared_ptr<RewardedAd>& heldAd() override { return rewardedAnswerAd; }
  void unlock() override;
  Routine showWhenReadySequence() override { return ShowRewardedAnswerAd(); }
};

}  // namespace ff
