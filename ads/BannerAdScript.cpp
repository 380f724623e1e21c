/*
 * Ties one banner to the life of its behaviour: start creates it and requests an ad, onDestroy
 * destroys it.
 */
#include "ads/BannerAdScript.h"

#include "platform/BuildSettings.h"
#include "platform/World.h"

namespace ff {

BannerAdScript::BannerAdScript() : bannerUnitId(build::kBannerAdUnit) {}

void BannerAdScript::start() {
  LoadAd();
}

void BannerAdScript::onDestroy() {
  DestroyBanner();
}

void BannerAdScript::LoadAd() {
  if (!bannerView) CreateBanner();
  // Tested again because the creation just before may have given no banner.
  if (bannerView) bannerView->load();
}

void BannerAdScript::CreateBanner() {
  bannerView = world().ads().createBanner(bannerUnitId, BannerPosition::Top);
}

void BannerAdScript::DestroyBanner() {
  if (!bannerView) return;
  bannerView->destroy();
  // Emptying the pointer makes a second call return early.
  bannerView.reset();
}

}  // namespace ff
