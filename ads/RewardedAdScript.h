#pragma once

#include <memory>

#include "ads/RewardedUnlock.h"

namespace ff {

class HintButton;

// The prompt that unlocks the current puzzle's hint with a rewarded ad.
class RewardedAdScript : public RewardedUnlock {
 public:
  GameObject* hintButtonCanvas = nullptr;  // the prompt (question, Yes, No)
  GameObject* hintCanvas = nullptr;        // the hint view
  HintButton* hintButton = nullptr;        // the hint viewer
  std::shared_ptr<RewardedAd> rewardedAd;  // the ad fetched by the last Yes

  RewardedAdScript();

  // Waits for the fetched ad to become ready (up to 15 checks of 1 s), then shows it.
  Routine ShowRewardedAd();

 protected:
  GameObject* prompt() const override { return hintButtonCanvas; }
  GameObject* view() const override { return hintCanvas; }
  std::shared_ptr<RewardedAd>& heldAd() override { return rewardedAd; }
  void unlock() override;
  Routine showWhenReadySequence() override { return ShowRewardedAd(); }
};

}  // namespace ff
