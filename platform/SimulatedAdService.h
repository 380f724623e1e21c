#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdService.h"

namespace ff {

// How the simulated provider answers a load. The outcome is fixed when the load is asked for.
enum class AdOutcome {
  Fill,    // an ad that can be shown 1 s after the load; once shown, the reward comes 5 s later and the
           // player closes the ad right after it (a banner fills at the next update)
  NoFill,  // the load is answered with an error (a banner stays empty)
  Late,    // like Fill, but ready (or, for a banner, filled) only 20 s after the load
  Never,   // an ad that never becomes ready (a banner that never fills)
  Close,   // like Fill, but the player closes a shown ad 2 s in, before its reward
};

std::string_view toString(AdOutcome outcome);
// Reads "fill", "nofill", "late", "never" or "close". Anything else gives no outcome and, when
// `error` is given, a message naming the bad word and the accepted ones.
std::optional<AdOutcome> parseAdOutcome(std::string_view text, std::string* error = nullptr);

// A deterministic advertising provider for tests and headless runs. Time is read from the clock
// given at construction; answers and notifications come from update(), at the first update on or
// after they are due. A destroyed ad never answers, notifies or rewards; ads that outlive the
// service go quiet (never ready, never shown).
class SimulatedAdService final : public AdService {
 public:
  static constexpr double kReadyAfter = 1.0;       // Fill and Close: after the load
  static constexpr double kLateReadyAfter = 20.0;  // Late: after the load
  static constexpr double kRewardAfter = 5.0;      // Fill: after the show, then closed
  static constexpr double kEarlyCloseAfter = 2.0;  // Close: after the show, without reward
  static constexpr std::string_view kNoFillError = "No ad to show.";
  static constexpr std::string_view kNotReadyError = "The ad is not ready.";
  static constexpr std::string_view kAlreadyShownError = "The ad has already been shown.";

  struct Request {
    std::string unitId;
    AdFormat format = AdFormat::Banner;
    double time = 0.0;
  };
  struct Show {
    std::string unitId;
    AdFormat format = AdFormat::Interstitial;
    double time = 0.0;
  };

  explicit SimulatedAdService(std::function<double()> clock, AdOutcome outcome = AdOutcome::Fill);
  SimulatedAdService(const SimulatedAdService&) = delete;
  SimulatedAdService& operator=(const SimulatedAdService&) = delete;
  ~SimulatedAdService() override;

  // The outcome of later loads: of every format, or of one.
  void setOutcome(AdOutcome outcome);
  void setOutcome(AdFormat format, AdOutcome outcome);
  AdOutcome outcome(AdFormat format) const;

  void initialize(InitHandler onComplete) override;
  std::shared_ptr<BannerAd> createBanner(std::string_view unitId, BannerPosition position) override;
  AdLoadId loadInterstitial(std::string_view unitId, InterstitialHandler onAnswer) override;
  AdLoadId loadRewarded(std::string_view unitId, RewardedHandler onAnswer) override;
  void cancelLoad(AdLoadId id) override;
  void update() override;

  // ---- for tests and the headless runner ----
  bool isInitialized() const;
  // Every load of every format (banner loads included), in order.
  const std::vector<Request>& requests() const;
  // Every show that put an ad on the screen, in order.
  const std::vector<Show>& shows() const;
  // True while a live full-screen ad covers the screen.
  bool isShowingFullScreenAd() const;

  struct Core;  // shared with the ads it creates

 private:
  AdLoadId load(AdFormat format, std::string_view unitId, InterstitialHandler onInterstitial,
                RewardedHandler onRewarded);

  std::shared_ptr<Core> core_;
};

}  // namespace ff
