// The provider's start-up and the banner, on the simulated provider.

#include <gtest/gtest.h>

#include "ads/BannerAdScript.h"
#include "app/game/RegisterBehaviours.h"
#include "platform/BuildSettings.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// Both scripts sit on one object, so a single lookup finds the banner script and destroying "Ads"
// removes the pair together.
constexpr const char* kScene = R"({"objects": [
  {"name": "Ads", "components": [{"type": "AdStartupScript"}, {"type": "BannerAdScript"}]}
]})";

class BannerAdScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { registerAdBehaviours(registry()); }
  // The outcome has to be set before the scene loads, because the banner is requested without a
  // call from the test. One frame lets the scripts start.
  BannerAdScript* load(AdOutcome outcome) {
    w.ads().setOutcome(AdFormat::Banner, outcome);
    w.loadText(kScene);
    w.frames(1);
    return w->find("Ads")->getComponent<BannerAdScript>();
  }
  test::TestWorld w;
};

TEST_F(BannerAdScriptTest, StartsTheProviderAndLoadsOneTopBannerOnce) {
  BannerAdScript* banner = load(AdOutcome::Fill);
  w.frames(1);
  EXPECT_TRUE(w.ads().isInitialized());
  ASSERT_TRUE(banner->bannerView);
  EXPECT_EQ(banner->bannerView->unitId(), build::kBannerAdUnit);
  EXPECT_EQ(banner->bannerView->position(), BannerPosition::Top);
  EXPECT_TRUE(banner->bannerView->isLoaded());

  // Loading again reuses the banner it has.
  const std::shared_ptr<BannerAd> view = banner->bannerView;
  banner->LoadAd();
  EXPECT_EQ(banner->bannerView, view);
  // One request from the start and one from LoadAd: reusing the banner saves the view, not the
  // request.
  EXPECT_EQ(w.ads().requests().size(), 2u);
}

TEST_F(BannerAdScriptTest, ABannerThatDoesNotFillStaysEmptyWithoutRetry) {
  BannerAdScript* banner = load(AdOutcome::NoFill);
  // A minute leaves ample time for a retry to show up as a second request.
  w.seconds(60);
  EXPECT_FALSE(banner->bannerView->isLoaded());
  EXPECT_EQ(w.ads().requests().size(), 1u);
}

TEST_F(BannerAdScriptTest, TheBannerGoesWithItsObject) {
  BannerAdScript* banner = load(AdOutcome::Fill);
  // This shared pointer keeps the banner alive after its script is gone, so its state can still be
  // read below.
  const std::shared_ptr<BannerAd> view = banner->bannerView;
  w->destroy(*w->find("Ads"));
  w.frames(1);
  EXPECT_TRUE(view->isDestroyed());
  EXPECT_FALSE(view->isLoaded());
}

}  // namespace
}  // namespace ff
