#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/SimulatedAdService.h"

namespace ff {

// The simulated provider as the window shows it: forwards every call to a SimulatedAdService and
// remembers the banners it made, so that the front end can draw a strip for a loaded banner and a
// full-screen card with a countdown while an ad covers the screen.
class AdScreen final : public AdService {
 public:
  AdScreen(std::function<double()> clock, AdOutcome outcome);

  void initialize(InitHandler onComplete) override { service_.initialize(std::move(onComplete)); }
  std::shared_ptr<BannerAd> createBanner(std::string_view unitId, BannerPosition position) override;
  AdLoadId loadInterstitial(std::string_view unitId, InterstitialHandler onAnswer) override {
    return service_.loadInterstitial(unitId, std::move(onAnswer));
  }
  AdLoadId loadRewarded(std::string_view unitId, RewardedHandler onAnswer) override {
    return service_.loadRewarded(unitId, std::move(onAnswer));
  }
  void cancelLoad(AdLoadId id) override { service_.cancelLoad(id); }
  void update() override { service_.update(); }

  SimulatedAdService& simulated() { return service_; }

  // A live banner that has filled, at that position.
  bool bannerShowing(BannerPosition position) const;

  struct FullScreenCard {
    AdFormat format = AdFormat::Interstitial;
    int secondsLeft = 0;  // whole seconds until the reward (or the player's close), counted down
  };
  // The card to draw while an ad covers the screen; nullopt otherwise.
  std::optional<FullScreenCard> fullScreenCard() const;

 private:
  std::function<double()> clock_;
  SimulatedAdService service_;
  std::vector<std::weak_ptr<BannerAd>> banners_;
};

}  // namespace ff
