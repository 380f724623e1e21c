#pragma once

#include <memory>
#include <string>

#include "platform/AdService.h"
#include "platform/Behaviour.h"

namespace ff {

// The banner at the top of the screen, for as long as its object lives. A banner that does not
// fill stays empty; nothing is retried.
class BannerAdScript : public Behaviour {
 public:
  // The banner ad unit identifier; the build's setting unless the scene gives another.
  std::string bannerUnitId;
  std::shared_ptr<BannerAd> bannerView;

  BannerAdScript();

  void start() override;
  void onDestroy() override;

  // Creates the banner if there is none, then asks it for an ad.
  void LoadAd();
  void CreateBanner();
  void DestroyBanner();
};

}  // namespace ff
