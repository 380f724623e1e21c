/*
 * Runs the prompt from Yes to the reward: YesButtonClick starts a load, onLoadAnswer stores the ad
 * and starts the sequence, showWhenReady polls and shows it, and onReward opens the view and
 * unlocks. The subclass supplies the objects, the ad slot and the unlock step through virtual
 * methods. pendingLoad_ holds the id of the load still unanswered, or kNoAdLoad.
 */
#include "ads/RewardedUnlock.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ff {

namespace {

void setActive(GameObject* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

}  // namespace

void RewardedUnlock::onDestroy() {
  // The load callback captures a bare this, so an answer after destruction would reach a dead
  // object.
  if (pendingLoad_ != kNoAdLoad) world().ads().cancelLoad(pendingLoad_);
  pendingLoad_ = kNoAdLoad;
}

void RewardedUnlock::YesButtonClick() {
  setActive(loadingText, true);
  // A new Yes replaces any fetch still under way, so one prompt never shows two ads.
  stopAllSequences();
  if (pendingLoad_ != kNoAdLoad) world().ads().cancelLoad(pendingLoad_);
  // Taken by reference, so the reset empties the subclass's own slot and not a copy.
  if (std::shared_ptr<RewardedAd>& ad = heldAd()) {
    ad->destroy();
    ad.reset();
  }
  pendingLoad_ = world().ads().loadRewarded(
      _adUnitId,
      [this](std::shared_ptr<RewardedAd> ad, std::string_view error) { onLoadAnswer(std::move(ad), error); });
}

void RewardedUnlock::onLoadAnswer(std::shared_ptr<RewardedAd> ad, std::string_view error) {
  pendingLoad_ = kNoAdLoad;
  if (!ad || !error.empty()) {
    if (ad) ad->destroy();
    Failed();
    setActive(loadingText, false);
    return;
  }
  heldAd() = std::move(ad);
  startSequence(showWhenReadySequence());
}

Routine RewardedUnlock::showWhenReady() {
  for (int check = 0; check < kReadinessChecks; ++check) {
    co_await wait;
    // The local copy keeps the ad alive through the show call, even if the slot is emptied
    // meanwhile.
    const std::shared_ptr<RewardedAd> ad = heldAd();
    if (ad && ad->canShowAd()) {
      CanvasOff();
      // The prompt is hidden by now; its parts go back to the asking state for the next time it
      // opens.
      setActive(text, true);
      setActive(yesButton, true);
      setActive(noButton, true);
      setActive(loadingText, false);
      // The reward may come after this object has gone; the token then reads nullptr.
      ad->show([self = lifetimeToken()](const AdReward&) {
        if (auto* unlock = static_cast<RewardedUnlock*>(*self)) unlock->onReward();
      });
      co_return;
    }
  }
  setActive(loadingText, false);
  Failed();
}

void RewardedUnlock::onReward() {
  GetReward();
  unlock();
}

void RewardedUnlock::FailedButton() {
  setActive(text, true);
  setActive(yesButton, true);
  setActive(noButton, true);
  setActive(failedText, false);
  setActive(failedButton, false);
  setActive(prompt(), false);
}

void RewardedUnlock::CanvasOn() {
  setActive(menuCanvas, true);
}

void RewardedUnlock::CanvasOff() {
  setActive(prompt(), false);
  setActive(menuCanvas, false);
}

void RewardedUnlock::Failed() {
  setActive(failedText, true);
  setActive(failedButton, true);
}

void RewardedUnlock::GetReward() {
  setActive(view(), true);
}

}  // namespace ff
