#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/AdService.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace ff {

class GameObject;

// What the hint and the answer prompts share: on Yes, fetch a rewarded ad, wait for it to become
// ready, show it, and open the view only when the provider reports the reward. A fetch that fails
// or is not ready in time shows the failure message; nothing is retried.
//
// Prompt states: asking (question, Yes, No) → loading (loading text) → ad showing (prompt and
// menu hidden) → view open on the reward, or back in the game when the ad closes without it;
// loading → failed (message and its button) → closed and reset by the button.
class RewardedUnlock : public Behaviour {
 public:
  GameObject* menuCanvas = nullptr;  // the in-game menu
  GameObject* text = nullptr;        // the prompt's question
  GameObject* yesButton = nullptr;
  GameObject* noButton = nullptr;
  GameObject* loadingText = nullptr;   // shown while the ad is fetched
  GameObject* failedText = nullptr;    // the failure message
  GameObject* failedButton = nullptr;  // closes the failure message
  std::string _adUnitId;               // the build's setting unless the scene gives another
  WaitSeconds wait{1.0};               // the interval of the readiness polls

  // How many readiness checks are made before giving up.
  static constexpr int kReadinessChecks = 15;

  void onDestroy() override;

  // Fetches a rewarded ad, dropping the one fetched before.
  void YesButtonClick();
  // Resets the prompt and closes it.
  void FailedButton();
  void CanvasOn();
  // Hides the prompt and the menu.
  void CanvasOff();
  // Shows the failure message and its button.
  void Failed();
  // Shows the view the reward opens.
  void GetReward();

 protected:
  explicit RewardedUnlock(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

  // The twin's own fields: the prompt, the view, the held ad, and the unlock itself.
  virtual GameObject* prompt() const = 0;
  virtual GameObject* view() const = 0;
  virtual std::shared_ptr<RewardedAd>& heldAd() = 0;
  virtual void unlock() = 0;
  virtual Routine showWhenReadySequence() = 0;

  // The timed sequence behind ShowRewardedAd / ShowRewardedAnswerAd.
  Routine showWhenReady();

 private:
  void onLoadAnswer(std::shared_ptr<RewardedAd> ad, std::string_view error);
  void onReward();

  AdLoadId pendingLoad_ = kNoAdLoad;
};

}  // namespace ff
