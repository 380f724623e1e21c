#include "app/frontend/AdScreen.h"

#include <cmath>

namespace ff {

AdScreen::AdScreen(std::function<double()> clock, AdOutcome outcome)
    : clock_(clock), service_(clock, outcome) {}

std::shared_ptr<BannerAd> AdScreen::createBanner(std::string_view unitId, BannerPosition position) {
  auto banner = service_.createBanner(unitId, position);
  std::erase_if(banners_, [](const std::weak_ptr<BannerAd>& b) { return b.expired(); });
  banners_.push_back(banner);
  return banner;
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
  const double left = length - (clock_() - show.time);
  return FullScreenCard{show.format, std::max(0, static_cast<int>(std::ceil(left - 1e-9)))};
}

}  // namespace ff
