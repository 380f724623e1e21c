#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/SimulatedAdService.h"

namespace ff {

// The simulated provider as the window shows it: forwards every call to a SimulatedAdService and
// remembers the banners it made, so that the front end can draw a strip for a loaded banner and a
// full-screen card with a countdown while an ad covers the screen. The full-screen ads it hands out
// can also be closed by the player before their end, which grants nothing.
class AdScreen final : public AdService {
 public:
  AdScreen(std::function<double()> clock, AdOutcome outcome);
  ~AdScreen() override;

  void initialize(InitHandler onComplete) override { service_.initialize(std::move(onComplete)); }
  std::shared_ptr<BannerAd> createBanner(std::string_view unitId, BannerPosition position) override;
  AdLoadId loadInterstitial(std::string_view unitId, InterstitialHandler onAnswer) override;
  AdLoadId loadRewarded(std::string_view unitId, RewardedHandler onAnswer) override;
  void cancelLoad(AdLoadId id) override { service_.cancelLoad(id); }
  // Delivers the provider's answers, then the closes of ads the player closed.
  void update() override;

  SimulatedAdService& simulated() { return service_; }

  // A live banner that has filled, at that position.
  bool bannerShowing(BannerPosition position) const;

  struct FullScreenCard {
    AdFormat format = AdFormat::Interstitial;
    int secondsLeft = 0;  // whole seconds until the reward (or the player's close), counted down
  };
  // The card to draw while an ad covers the screen; nullopt otherwise.
  std::optional<FullScreenCard> fullScreenCard() const;
  // The close button of the card, in screen pixels.
  static Rect closeButton(Vec2 screen);
  // The player closes the ad on screen: no reward; the game hears that it closed at the next update.
  // False when no ad is showing.
  bool closeFullScreenAd();

  class Closable;

 private:
  std::function<double()> clock_;
  SimulatedAdService service_;
  std::vector<std::weak_ptr<BannerAd>> banners_;
  std::vector<std::weak_ptr<Closable>> fullScreenAds_;
};

}  // namespace ff
