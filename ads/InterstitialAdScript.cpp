#include "ads/InterstitialAdScript.h"

#include "platform/BuildSettings.h"
#include "platform/GameObject.h"

namespace ff {

std::shared_ptr<InterstitialAd> InterstitialAdScript::_interstitialAd;
bool InterstitialAdScript::iAd = false;

InterstitialAdScript::InterstitialAdScript() : adUnitId(build::kInterstitialAdUnit) {}

void InterstitialAdScript::start() {}
void InterstitialAdScript::onDestroy() {}
void InterstitialAdScript::ShowInterstitialAd() {}
Routine InterstitialAdScript::Ad() { co_return; }
void InterstitialAdScript::onLoadAnswer(std::shared_ptr<InterstitialAd>, std::string_view) {}
void InterstitialAdScript::setLoadingVisible(bool visible) {
  if (loading != nullptr) loading->setActive(visible);
}

}  // namespace ff
