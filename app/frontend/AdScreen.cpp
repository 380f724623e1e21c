/*
 * Puts a layer between the game and the simulated provider, so that the ads on screen can be drawn
 * and closed. Each full-screen ad that loads is wrapped before the game receives it, and the lists
 * here hold weak references, which keep no ad alive. A close by the player takes two steps:
 * closeFullScreenAd ends the provider's ad and marks the close as pending, and the next update
 * tells the game.
 */
#include "app/frontend/AdScreen.h"

#include <algorithm>
#include <cmath>

namespace ff {

// What the game holds of a full-screen ad: the provider's ad, plus a close by the player.
class AdScreen::Closable {
 public:
  virtual ~Closable() = default;
  virtual FullScreenAd& inner() = 0;
  virtual bool showing() const = 0;
  virtual void closeByPlayer() = 0;
  virtual void deliverClose() = 0;
};

namespace {

// Base is the interface the game uses; Closable lets AdScreen keep both formats in one list. The
// object must already belong to a shared_ptr when hook runs, because shared_from_this throws
// otherwise, so the constructor cannot do that work.
template <class Base>
class ClosableAd : public Base,
                   public AdScreen::Closable,
                   public std::enable_shared_from_this<ClosableAd<Base>> {
 public:
  explicit ClosableAd(std::shared_ptr<Base> ad) : ad_(std::move(ad)) {}

  // The provider's notifications reach the game through this ad, as long as it lives.
  void hook() {
    // The callbacks are stored in ad_, which this object owns. A shared_ptr captured there would
    // close a cycle, and neither ad would be freed.
    std::weak_ptr<ClosableAd> self = this->shared_from_this();
    ad_->setOnClosed([self] {
      if (auto s = self.lock()) s->notifyClosed();
    });
    ad_->setOnFailedToShow([self](std::string_view error) {
      if (auto s = self.lock()) s->notifyFailedToShow(error);
    });
  }

  const std::string& unitId() const override { return ad_->unitId(); }
  bool canShowAd() const override { return ad_->canShowAd(); }
  // Goes through showing(), so an ad closed by the player counts as gone at once, before the game
  // has been told.
  bool isShowing() const override { return showing(); }
  void destroy() override { ad_->destroy(); }
  bool isDestroyed() const override { return ad_->isDestroyed(); }

  FullScreenAd& inner() override { return *ad_; }
  bool showing() const override { return !closedByPlayer_ && ad_->isShowing(); }
  void closeByPlayer() override {
    // closedByPlayer_ is never reset, so a second close stops here and the game hears of one at
    // most.
    if (!showing()) return;
    closedByPlayer_ = true;
    closePending_ = true;
    ad_->destroy();  // a destroyed ad never rewards
  }
  void deliverClose() override {
    if (!closePending_) return;
    // Cleared before the handler runs, so a handler that leads back here does not report the same
    // close twice.
    closePending_ = false;
    this->notifyClosed();
  }

 protected:
  std::shared_ptr<Base> ad_;
  bool closedByPlayer_ = false;
  bool closePending_ = false;
};

class ClosableInterstitial final : public ClosableAd<InterstitialAd> {
 public:
  using ClosableAd::ClosableAd;
  void show() override { ad_->show(); }
};

class ClosableRewarded final : public ClosableAd<RewardedAd> {
 public:
  using ClosableAd::ClosableAd;
  // The reward handler goes straight to the provider's ad and is not checked here; after a close
  // by the player it is destroy() that keeps it from being called.
  void show(RewardHandler onReward) override { ad_->show(std::move(onReward)); }
};

}  // namespace

// Both get the same clock, since fullScreenCard subtracts a show time recorded by the service from
// its own reading.
AdScreen::AdScreen(std::function<double()> clock, AdOutcome outcome)
    : clock_(clock), service_(clock, outcome) {}

AdScreen::~AdScreen() = default;

std::shared_ptr<BannerAd> AdScreen::createBanner(std::string_view unitId, BannerPosition position) {
  auto banner = service_.createBanner(unitId, position);
  std::erase_if(banners_, [](const std::weak_ptr<BannerAd>& b) { return b.expired(); });
  banners_.push_back(banner);
  return banner;
}

AdLoadId AdScreen::loadInterstitial(std::string_view unitId, InterstitialHandler onAnswer) {
  return service_.loadInterstitial(
      unitId, [this, onAnswer](std::shared_ptr<InterstitialAd> ad, std::string_view error) {
        // A failed load passes on as null with its error; nothing is wrapped or remembered.
        if (!ad) return onAnswer(nullptr, error);
        auto closable = std::make_shared<ClosableInterstitial>(std::move(ad));
        closable->hook();
        // Remembered before the answer, so an ad that the game shows from inside its handler can
        // already be found by closeFullScreenAd.
        fullScreenAds_.push_back(closable);
        onAnswer(closable, error);
      });
}

AdLoadId AdScreen::loadRewarded(std::string_view unitId, RewardedHandler onAnswer) {
  return service_.loadRewarded(unitId,
                               [this, onAnswer](std::shared_ptr<RewardedAd> ad, std::string_view error) {
                                 if (!ad) return onAnswer(nullptr, error);
                                 auto closable = std::make_shared<ClosableRewarded>(std::move(ad));
                                 closable->hook();
                                 fullScreenAds_.push_back(closable);
                                 onAnswer(closable, error);
                               });
}

void AdScreen::update() {
  service_.update();
  std::erase_if(fullScreenAds_, [](const std::weak_ptr<Closable>& a) { return a.expired(); });
  // Copied first: a close handler may load the next ad.
  const auto ads = fullScreenAds_;
  // A load answered inside a handler would add to fullScreenAds_ and could move its storage during
  // the loop. The lock is still needed, as an earlier handler may have released a later ad.
  for (const auto& weak : ads)
    if (auto ad = weak.lock()) ad->deliverClose();
}

bool AdScreen::bannerShowing(BannerPosition position) const {
  for (const auto& weak : banners_) {
    const auto banner = weak.lock();
    if (banner && !banner->isDestroyed() && banner->isLoaded() && banner->position() == position) return true;
  }
  return false;
}

std::optional<AdScreen::FullScreenCard> AdScreen::fullScreenCard() const {
  if (!service_.isShowingFullScreenAd() || service_.shows().empty()) return std::nullopt;
  const auto& show = service_.shows().back();
  const double length = service_.outcome(show.format) == AdOutcome::Close
                            ? SimulatedAdService::kEarlyCloseAfter
                            : SimulatedAdService::kRewardAfter;
  // Rounded up to whole seconds: 2.4 left shows 3. The 1e-9 keeps a rounding error just above 3
  // from showing 4, and a time past the end shows 0.
  const double left = length - (clock_() - show.time);
  return FullScreenCard{show.format, std::max(0, static_cast<int>(std::ceil(left - 1e-9)))};
}

Rect AdScreen::closeButton(Vec2 screen) {
  // The top right corner of the full-screen ad.
  const float size = screen.x * 0.12f;
  // Both margins come from the width: on 1000 by 2000 pixels the button is 120 wide and spans 840
  // to 960 across and 1840 to 1960 up, 40 from each edge.
  return {screen.x * 0.96f - size, screen.y - screen.x * 0.04f - size, size, size};
}

bool AdScreen::closeFullScreenAd() {
  for (const auto& weak : fullScreenAds_) {
    if (auto ad = weak.lock(); ad && ad->showing()) {
      ad->closeByPlayer();
      return true;
    }
  }
  return false;
}

}  // namespace ff
