/*
 * Fetches and shows the interstitial in three steps: ShowInterstitialAd asks for a load,
 * onLoadAnswer starts the timed sequence, and Ad polls until the ad can show. The request flag and
 * the loaded ad are static, so they outlast the object, while fetching_ belongs to one object and
 * covers the load alone.
 */
#include "ads/InterstitialAdScript.h"

#include <utility>

#include "platform/BuildSettings.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "shell/Fade.h"

namespace ff {

InterstitialAdScript::InterstitialAdScript() : adUnitId(build::kInterstitialAdUnit) {}

void InterstitialAdScript::start() {
  // A request made before this scene started shows the indicator at once, ahead of the fetch.
  if (iAd) setLoadingVisible(true);
}

void InterstitialAdScript::ShowInterstitialAd() {
  if (!iAd || fetching_) return;
  setLoadingVisible(true);
  if (_interstitialAd) {
    _interstitialAd->destroy();
    _interstitialAd.reset();
  }
  fetching_ = true;
  // The answer may come after this object has gone with its scene: the shared fields are still
  // updated, the object's own steps are skipped.
  world().ads().loadInterstitial(
      adUnitId, [self = lifetimeToken()](std::shared_ptr<InterstitialAd> ad, std::string_view error) {
        // Cleared on failure too, so a failed load uses up the request.
        iAd = false;
        if (ad && error.empty())
          _interstitialAd = std::move(ad);
        else if (ad)
          ad->destroy();
        if (auto* script = static_cast<InterstitialAdScript*>(*self))
          script->onLoadAnswer(_interstitialAd, error);
      });
}

void InterstitialAdScript::onLoadAnswer(std::shared_ptr<InterstitialAd> ad, std::string_view error) {
  fetching_ = false;
  if (ad && error.empty()) {
    startSequence(Ad());
    return;
  }
  setLoadingVisible(false);
}

Routine InterstitialAdScript::Ad() {
  for (int check = 0; check < kReadinessChecks; ++check) {
    co_await wait;
    if (_interstitialAd && _interstitialAd->canShowAd()) {
      if (Fade::instance != nullptr && Fade::instance->fadePanelCanvas != nullptr)
        Fade::instance->fadePanelCanvas->alpha = 0.0f;
      _interstitialAd->show();
      setLoadingVisible(false);
      co_return;
    }
  }
  // Reached when none of the 15 checks found a ready ad, after about 15 s with the default wait; a
  // loaded ad stays stored.
  if (Fade::instance != nullptr) Fade::instance->FadeIn();
  setLoadingVisible(false);
}

void InterstitialAdScript::setLoadingVisible(bool visible) {
  if (loading != nullptr) loading->setActive(visible);
}

}  // namespace ff
