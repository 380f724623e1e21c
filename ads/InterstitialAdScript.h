#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/AdService.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace ff {

class GameObject;

// The interstitial shown on the title screen after a return from the game. Lives on the title
// scene's object "Interstitial Ad"; the home button asks for it by setting iAd, and the fade calls
// ShowInterstitialAd once the title has faded in.
class InterstitialAdScript : public Behaviour {
 public:
  // The interstitial ad unit identifier of the build.
  const std::string adUnitId;

  // The most recently loaded interstitial; survives scene changes until the next request.
  static inline std::shared_ptr<InterstitialAd> _interstitialAd;
  // An interstitial is requested: set by the home button, cleared when a load answer arrives.
  static inline bool iAd = false;

  // The loading indicator shown while the interstitial is being fetched.
  GameObject* loading = nullptr;
  // The interval of the readiness polls.
  WaitSeconds wait{1.0};

  // How many readiness checks the timed sequence Ad makes before giving up.
  static constexpr int kReadinessChecks = 15;

  InterstitialAdScript();

  void start() override;

  // Fetches an interstitial and shows it once it is ready. Does nothing unless one is requested
  // (iAd) and none is being fetched already, so a return to the title asks for one ad at most.
  void ShowInterstitialAd();
  // Waits for the stored ad to become ready (up to 15 checks of 1 s), then shows it.
  Routine Ad();

 private:
  void onLoadAnswer(std::shared_ptr<InterstitialAd> ad, std::string_view error);
  void setLoadingVisible(bool visible);

  bool fetching_ = false;  // a load has been asked for and not answered yet
};

}  // namespace ff
