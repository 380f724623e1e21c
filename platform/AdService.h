#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ff {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { Top, Bottom };

std::string_view toString(AdFormat format);

// A banner view in the standard banner size, anchored at the top or bottom of the screen.
class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual const std::string& unitId() const = 0;
  virtual BannerPosition position() const = 0;
  // Requests an ad with a new, empty request; the banner fills (or stays empty) later.
  virtual void load() = 0;
  // True once an ad has arrived and until the banner is destroyed.
  virtual bool isLoaded() const = 0;
  // Removes the banner; it never fills after this.
  virtual void destroy() = 0;
  virtual bool isDestroyed() const = 0;
};

// What the player earns by watching a rewarded ad.
struct AdReward {
  std::string type;
  int amount = 0;
};

// An interstitial or rewarded ad that has been loaded. Its notifications arrive from
// AdService::update(), never from inside a call on the ad itself.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdFormat format() const = 0;
  virtual const std::string& unitId() const = 0;
  // True when show() would put the ad on the screen now: ready, not yet shown, not destroyed.
  virtual bool canShowAd() const = 0;
  // True while the ad covers the screen.
  virtual bool isShowing() const = 0;
  // Releases the ad. A destroyed ad never notifies or rewards again, even if it was showing.
  virtual void destroy() = 0;
  virtual bool isDestroyed() const = 0;

  // The ad has left the screen (closed by the player).
  void setOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }
  // show() was called but the ad could not be shown (not ready, or already shown).
  void setOnFailedToShow(std::function<void(std::string_view error)> handler) {
    onFailedToShow_ = std::move(handler);
  }

 protected:
  void notifyClosed() {
    if (onClosed_) onClosed_();
  }
  void notifyFailedToShow(std::string_view error) {
    if (onFailedToShow_) onFailedToShow_(error);
  }

 private:
  std::function<void()> onClosed_;
  std::function<void(std::string_view)> onFailedToShow_;
};

class InterstitialAd : public FullScreenAd {
 public:
  AdFormat format() const override { return AdFormat::Interstitial; }
  // Covers the screen until the player closes it. An ad is shown at most once.
  virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  using RewardHandler = std::function<void(const AdReward& reward)>;
  AdFormat format() const override { return AdFormat::Rewarded; }
  // Like InterstitialAd::show; `onReward` is called once if, and only if, the player earns the reward.
  virtual void show(RewardHandler onReward) = 0;
};

// Names one pending load so that its answer can be dropped.
using AdLoadId = std::uint32_t;
inline constexpr AdLoadId kNoAdLoad = 0;

// The advertising provider as the game uses it. Everything runs on the main thread: answers and
// notifications are delivered from update(), which the frame loop calls once per frame, and never
// from inside the call that asked for them.
class AdService {
 public:
  using InitHandler = std::function<void()>;
  // Called once per load: with an ad and an empty error, or with no ad and an error message.
  using InterstitialHandler = std::function<void(std::shared_ptr<InterstitialAd> ad, std::string_view error)>;
  using RewardedHandler = std::function<void(std::shared_ptr<RewardedAd> ad, std::string_view error)>;

  virtual ~AdService() = default;

  // Starts the provider; `onComplete` runs when it is ready. Loads may be asked for before that.
  virtual void initialize(InitHandler onComplete) = 0;
  virtual std::shared_ptr<BannerAd> createBanner(std::string_view unitId, BannerPosition position) = 0;
  // Both loads use a new, empty request.
  virtual AdLoadId loadInterstitial(std::string_view unitId, InterstitialHandler onAnswer) = 0;
  virtual AdLoadId loadRewarded(std::string_view unitId, RewardedHandler onAnswer) = 0;
  // The answer of a pending load is never delivered (for a caller that goes away first).
  virtual void cancelLoad(AdLoadId id) = 0;
  // Delivers due answers and notifications.
  virtual void update() = 0;
};

}  // namespace ff
