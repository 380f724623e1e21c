/*
 * Tests the simulated ad service on a clock that the tests move by hand. The service reads the
 * fixture's time through a function, and load answers and ad notifications are delivered from
 * update(), so nothing happens until a test steps a frame. A typical test picks an outcome, asks
 * for a load, runs frames until the ad is ready, shows it and compares the recorded events in
 * order. The outcome has to be set before the load, because it is decided there.
 */
#include "platform/AdService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SimulatedAdService.h"

namespace ff {
namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr const char* kHintUnit = "unit/hint-reward";
constexpr const char* kAnswerUnit = "unit/answer-reward";

// What a load answer and the ad's notifications delivered, in order.
struct RewardedProbe {
  // Counted, not just flagged, so that a second answer to the same load would be noticed.
  int answers = 0;
  std::shared_ptr<RewardedAd> ad;
  std::string error;
  std::vector<std::string> events;  // "reward", "closed", "failed: ..."

  // Both handlers are set before the show so that no notification can be missed. They capture this
  // probe, which must therefore outlive the notifications, and the ad must not be null.
  void show() {
    ad->setOnClosed([this] { events.push_back("closed"); });
    // The text arrives as a view, so it is copied into the event before the call ends.
    ad->setOnFailedToShow([this](std::string_view e) { events.push_back("failed: " + std::string(e)); });
    ad->show([this](const AdReward&) { events.push_back("reward"); });
  }
};

class SimulatedAdServiceTest : public ::testing::Test {
 protected:
  // Steps whole frames, as the frame loop does, until `seconds` have passed.
  void run(double seconds) {
    const double end = now + seconds;
    // Adding 1/30 repeatedly leaves rounding errors, and the small margin keeps a sum just under
    // the end from costing an extra frame. Time moves in whole frames, so run(0.05) takes two and
    // ends near 0.067.
    while (now + 1e-12 < end) {
      // The clock moves first, so update() already sees the time of the new frame.
      now += kFrame;
      ads.update();
    }
  }
  // Runs frames until the ad can be shown; the time it took, or nothing within `limit` seconds.
  template <class Ad>
  std::optional<double> secondsUntilReady(const Ad& ad, double limit) {
    const double start = now;
    while (!ad.canShowAd()) {
      // The limit is checked before each step, so the wait may pass it by a frame before giving
      // up. An ad that is ready at once gives 0.
      if (now - start > limit) return std::nullopt;
      run(kFrame);
    }
    return now - start;
  }
  void loadRewarded(RewardedProbe& probe, const char* unit = kHintUnit) {
    // The handler holds the probe by reference, so the probe must live until the load is answered
    // or cancelled. An unfilled load delivers a null ad and an error text.
    ads.loadRewarded(unit, [&probe](std::shared_ptr<RewardedAd> ad, std::string_view error) {
      ++probe.answers;
      probe.ad = std::move(ad);
      probe.error = std::string(error);
    });
  }

  // Declared before the service so that the clock has a value by the time the service is
  // constructed.
  double now = 0.0;
  SimulatedAdService ads{[this] { return now; }};
};

TEST(AdOutcomeParse, ReadsTheFiveOptionWordsAndNamesAnythingElse) {
  // Each outcome is turned into its word and back, so the two functions are checked against each
  // other.
  for (AdOutcome outcome :
       {AdOutcome::Fill, AdOutcome::NoFill, AdOutcome::Late, AdOutcome::Never, AdOutcome::Close}) {
    std::string error;
    EXPECT_EQ(parseAdOutcome(toString(outcome), &error), outcome) << toString(outcome);
    EXPECT_TRUE(error.empty());
  }
  EXPECT_EQ(toString(AdOutcome::NoFill), "nofill");

  // Matching is exact: a capital letter, a trailing space, a hyphen or a missing letter is
  // refused, and the error quotes the word and lists the valid ones.
  for (std::string_view bad : {"", "Fill", "fil", "fill ", "no-fill", "ready"}) {
    std::string error;
    EXPECT_EQ(parseAdOutcome(bad, &error), std::nullopt) << bad;
    EXPECT_NE(error.find("\"" + std::string(bad) + "\""), std::string::npos) << error;
    EXPECT_NE(error.find("fill, nofill, late, never or close"), std::string::npos) << error;
  }
  EXPECT_EQ(parseAdOutcome("late"), AdOutcome::Late);  // the error is optional
}

TEST_F(SimulatedAdServiceTest, AnswersComeFromUpdateOnlyAndOnce) {
  bool initialised = false;
  ads.initialize([&] { initialised = true; });
  RewardedProbe probe;
  loadRewarded(probe);
  EXPECT_FALSE(initialised);
  EXPECT_FALSE(ads.isInitialized());
  EXPECT_EQ(probe.answers, 0);

  // The clock has not moved, so answering takes an update but no time. Becoming ready is a
  // separate, later step.
  ads.update();
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(ads.isInitialized());
  EXPECT_EQ(probe.answers, 1);
  ASSERT_NE(probe.ad, nullptr);
  EXPECT_EQ(probe.error, "");
  EXPECT_EQ(probe.ad->unitId(), kHintUnit);
  EXPECT_EQ(probe.ad->format(), AdFormat::Rewarded);

  run(5.0);
  EXPECT_EQ(probe.answers, 1);
}

TEST_F(SimulatedAdServiceTest, LoadAskedForInsideAnAnswerIsAnsweredAtTheNextUpdate) {
  int answers = 0;
  // With no fill the handler is called with an error, which is the case in which a caller would
  // try again.
  ads.setOutcome(AdOutcome::NoFill);
  // Stored in a named function object so that the handler can pass itself to the next load. It
  // refers to itself and must stay alive while a load is pending.
  std::function<void(std::shared_ptr<InterstitialAd>, std::string_view)> retry =
      [&](std::shared_ptr<InterstitialAd>, std::string_view) {
        if (++answers < 3) ads.loadInterstitial("unit/interstitial", retry);
      };
  ads.loadInterstitial("unit/interstitial", retry);
  ads.update();
  // If update() also answered loads added during its own pass, the count would already be 3 here.
  EXPECT_EQ(answers, 1);
  ads.update();
  EXPECT_EQ(answers, 2);
}

// The rewarded timeline of each scripted outcome: when the ad becomes ready after the load, and
// what a show of it delivers.
struct OutcomeCase {
  AdOutcome outcome;
  // Whether the load is answered with an ad at all. An ad that never becomes ready still counts as
  // filled.
  bool filled;
  std::optional<double> readyAfter;  // nothing: not ready within a minute
  std::vector<std::string> afterShow;
};

class SimulatedAdOutcome : public SimulatedAdServiceTest,
                           public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(SimulatedAdOutcome, RewardedTimeline) {
  const OutcomeCase c = GetParam();
  ads.setOutcome(AdFormat::Rewarded, c.outcome);
  RewardedProbe probe;
  loadRewarded(probe);
  ads.update();
  EXPECT_EQ(probe.answers, 1);
  // An unfilled load has no ad to wait for or show, so the row ends here.
  if (!c.filled) {
    EXPECT_EQ(probe.ad, nullptr);
    EXPECT_EQ(probe.error, SimulatedAdService::kNoFillError);
    return;
  }
  ASSERT_NE(probe.ad, nullptr);

  const std::optional<double> ready = secondsUntilReady(*probe.ad, 60.0);
  // Checked before the values are read, since Never has neither a measured nor an expected time
  // and leaves on the next line.
  ASSERT_EQ(ready.has_value(), c.readyAfter.has_value());
  if (!ready) return;
  // Readiness is seen just at frame steps, so the measured time may be off by up to one frame.
  EXPECT_NEAR(*ready, *c.readyAfter, kFrame + 1e-9);

  const double shownAt = now;
  probe.show();
  EXPECT_TRUE(probe.ad->isShowing());
  EXPECT_TRUE(ads.isShowingFullScreenAd());
  EXPECT_FALSE(probe.ad->canShowAd());
  // show() itself delivers nothing; the events follow from later updates.
  EXPECT_TRUE(probe.events.empty());

  const double closesAfter =
      c.outcome == AdOutcome::Close ? SimulatedAdService::kEarlyCloseAfter : SimulatedAdService::kRewardAfter;
  // Stops one frame short of the close, so that the next single frame must bring the whole result.
  // For Fill, the reward and the close arrive in that same frame, reward first.
  run(closesAfter - kFrame);
  EXPECT_TRUE(probe.events.empty());
  run(kFrame);
  EXPECT_EQ(probe.events, c.afterShow);
  EXPECT_NEAR(now - shownAt, closesAfter, 1e-9);
  EXPECT_FALSE(probe.ad->isShowing());
  EXPECT_FALSE(ads.isShowingFullScreenAd());

  run(10.0);
  EXPECT_EQ(probe.events, c.afterShow);  // nothing twice
}

INSTANTIATE_TEST_SUITE_P(SimulatedOutcomes, SimulatedAdOutcome,
                         ::testing::Values(OutcomeCase{AdOutcome::Fill, true, 1.0, {"reward", "closed"}},
                                           OutcomeCase{AdOutcome::Close, true, 1.0, {"closed"}},
                                           OutcomeCase{AdOutcome::Late, true, 20.0, {"reward", "closed"}},
                                           OutcomeCase{AdOutcome::Never, true, std::nullopt, {}},
                                           OutcomeCase{AdOutcome::NoFill, false, std::nullopt, {}}),
                         [](const auto& test) { return std::string(toString(test.param.outcome)); });

// The game polls once a second, fifteen times, after the answer: a late ad misses every poll.
TEST_F(SimulatedAdServiceTest, LateAdIsNotReadyAtAnyOfFifteenPollsButFillIsAtTheFirst) {
  ads.setOutcome(AdOutcome::Late);
  RewardedProbe late;
  loadRewarded(late);
  ads.setOutcome(AdOutcome::Fill);  // decided at the load: the pending one stays late
  RewardedProbe fill;
  loadRewarded(fill, kAnswerUnit);
  ads.update();
  ASSERT_TRUE(late.ad && fill.ad);
  // The filled ad is ready after 1 second, in time for the first poll; the late one takes 20 and
  // the last poll is at 15.
  for (int poll = 1; poll <= 15; ++poll) {
    run(1.0);
    EXPECT_FALSE(late.ad->canShowAd()) << "poll " << poll;
    EXPECT_TRUE(fill.ad->canShowAd()) << "poll " << poll;
  }
}

TEST_F(SimulatedAdServiceTest, ShowingTooEarlyOrTwiceFailsAtTheNextUpdate) {
  RewardedProbe probe;
  loadRewarded(probe);
  ads.update();
  probe.show();  // not ready for another second
  EXPECT_TRUE(probe.events.empty());
  EXPECT_FALSE(probe.ad->isShowing());
  // The refusal is queued by show() and delivered here, like other notifications.
  ads.update();
  EXPECT_EQ(probe.events,
            (std::vector<std::string>{"failed: " + std::string(SimulatedAdService::kNotReadyError)}));

  run(1.0);
  probe.events.clear();
  // The failed attempt did not use up the ad: this show succeeds, and the repeat right after it is
  // refused without disturbing the one on the screen.
  probe.show();
  probe.show();  // already on the screen
  run(kFrame);
  EXPECT_EQ(probe.events,
            (std::vector<std::string>{"failed: " + std::string(SimulatedAdService::kAlreadyShownError)}));
  run(SimulatedAdService::kRewardAfter);
  EXPECT_EQ(probe.events.back(), "closed");
  // Three show calls reached this ad, but just the one that put it on the screen is recorded.
  EXPECT_EQ(ads.shows().size(), 1u);
}

TEST_F(SimulatedAdServiceTest, InterstitialClosesWithoutRewardAfterItsShow) {
  for (AdOutcome outcome : {AdOutcome::Fill, AdOutcome::Close}) {
    ads.setOutcome(AdFormat::Interstitial, outcome);
    std::shared_ptr<InterstitialAd> ad;
    ads.loadInterstitial("unit/interstitial",
                         [&](std::shared_ptr<InterstitialAd> a, std::string_view) { ad = std::move(a); });
    // This one wait covers both the answer, given at the first update, and the time until the ad
    // is ready.
    run(SimulatedAdService::kReadyAfter);
    ASSERT_TRUE(ad && ad->canShowAd());
    int closed = 0;
    ad->setOnClosed([&] { ++closed; });
    ad->show();
    // Interstitials have no reward but stay on the screen for the same two lengths of time as
    // rewarded ads.
    const double after =
        outcome == AdOutcome::Close ? SimulatedAdService::kEarlyCloseAfter : SimulatedAdService::kRewardAfter;
    run(after - kFrame);
    EXPECT_EQ(closed, 0) << toString(outcome);
    run(kFrame);
    EXPECT_EQ(closed, 1) << toString(outcome);
  }
}

TEST_F(SimulatedAdServiceTest, DestroyedOrCancelledAdsNeverAnswerOrReward) {
  // Destroyed while on the screen: no reward, no close.
  RewardedProbe shown;
  loadRewarded(shown);
  run(1.0);
  shown.show();
  run(1.0);
  // Destroyed one second into the show, with its notifications still due.
  shown.ad->destroy();
  EXPECT_FALSE(shown.ad->isShowing());
  EXPECT_FALSE(shown.ad->canShowAd());
  run(10.0);
  EXPECT_TRUE(shown.events.empty());
  shown.show();  // a destroyed ad does nothing, not even fail
  run(1.0);
  EXPECT_TRUE(shown.events.empty());

  // Destroyed by its own reward handler: rewarded, but never closed.
  RewardedProbe selfDestroyed;
  loadRewarded(selfDestroyed);
  run(1.0);
  selfDestroyed.ad->setOnClosed([&] { selfDestroyed.events.push_back("closed"); });
  // The reward and the close normally arrive in the same update, so destroying the ad here must
  // take effect between the two.
  selfDestroyed.ad->show([&](const AdReward&) {
    selfDestroyed.events.push_back("reward");
    selfDestroyed.ad->destroy();
  });
  run(SimulatedAdService::kRewardAfter + 1.0);
  EXPECT_EQ(selfDestroyed.events, (std::vector<std::string>{"reward"}));

  // Destroyed while not yet ready: it never becomes ready.
  RewardedProbe early;
  loadRewarded(early);
  ads.update();
  // The load has been answered, but the ad needs about another second to become ready, which the
  // next two seconds would cover.
  early.ad->destroy();
  run(2.0);
  EXPECT_FALSE(early.ad->canShowAd());

  // A cancelled load is never answered.
  int answers = 0;
  const AdLoadId id = ads.loadInterstitial("unit/interstitial", [&](auto, std::string_view) { ++answers; });
  // Cancelled before the first update, while the answer is still waiting.
  ads.cancelLoad(id);
  run(2.0);
  EXPECT_EQ(answers, 0);

  // Dropped without destroy: nothing left to notify, nothing breaks.
  RewardedProbe dropped;
  loadRewarded(dropped);
  run(1.0);
  dropped.show();
  // Gives up the test's reference while the ad is on the screen, without calling destroy.
  dropped.ad.reset();
  run(10.0);
  EXPECT_TRUE(dropped.events.empty());
}

TEST_F(SimulatedAdServiceTest, HintAndAnswerAdsAreIndependent) {
  RewardedProbe hint, answer;
  loadRewarded(hint, kHintUnit);
  loadRewarded(answer, kAnswerUnit);
  run(1.0);
  // Both ads are ready by now, so removing the hint ad must leave the answer ad's show and
  // handlers untouched.
  hint.ad->destroy();
  answer.show();
  run(SimulatedAdService::kRewardAfter);
  EXPECT_EQ(answer.events, (std::vector<std::string>{"reward", "closed"}));
  EXPECT_TRUE(hint.events.empty());
}

TEST_F(SimulatedAdServiceTest, RecordsRequestsAndShowsWithUnitFormatAndTime) {
  auto banner = ads.createBanner("unit/banner", BannerPosition::Top);
  banner->load();
  run(0.5);
  RewardedProbe probe;
  loadRewarded(probe, kAnswerUnit);
  ads.loadInterstitial("unit/interstitial", [](auto, std::string_view) {});
  run(1.0);
  probe.show();

  const auto& requests = ads.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].unitId, "unit/banner");
  EXPECT_EQ(requests[0].format, AdFormat::Banner);
  // Requested before the clock moved, so this time is exact; the later ones are sums of frame
  // steps and need a tolerance.
  EXPECT_DOUBLE_EQ(requests[0].time, 0.0);
  EXPECT_EQ(requests[1].unitId, kAnswerUnit);
  EXPECT_EQ(requests[1].format, AdFormat::Rewarded);
  EXPECT_NEAR(requests[1].time, 0.5, 1e-9);
  EXPECT_EQ(requests[2].format, AdFormat::Interstitial);

  ASSERT_EQ(ads.shows().size(), 1u);
  EXPECT_EQ(ads.shows()[0].unitId, kAnswerUnit);
  EXPECT_EQ(ads.shows()[0].format, AdFormat::Rewarded);
  // Half a second before the rewarded load plus one second until the show.
  EXPECT_NEAR(ads.shows()[0].time, 1.5, 1e-9);
}

TEST_F(SimulatedAdServiceTest, BannerFillsByOutcomeAndNeverAfterDestroy) {
  struct Case {
    // No value means that the banner is still not loaded after a minute. NoFill and Never look the
    // same from here.
    AdOutcome outcome;
    std::optional<double> fillsAfter;
  };
  // A filled banner is loaded at the first update, one frame after the call, without the
  // one-second wait of a rewarded ad.
  for (const Case& c : {Case{AdOutcome::Fill, kFrame}, Case{AdOutcome::Close, kFrame},
                        Case{AdOutcome::Late, SimulatedAdService::kLateReadyAfter},
                        Case{AdOutcome::NoFill, std::nullopt}, Case{AdOutcome::Never, std::nullopt}}) {
    ads.setOutcome(AdFormat::Banner, c.outcome);
    auto banner = ads.createBanner("unit/banner", BannerPosition::Top);
    EXPECT_EQ(banner->position(), BannerPosition::Top);
    EXPECT_EQ(banner->unitId(), "unit/banner");
    banner->load();
    EXPECT_FALSE(banner->isLoaded()) << "never inside the load call";
    const double start = now;
    while (!banner->isLoaded() && now - start < 60.0) run(kFrame);
    if (c.fillsAfter) {
      EXPECT_NEAR(now - start, *c.fillsAfter, 1e-9) << toString(c.outcome);
    } else {
      EXPECT_FALSE(banner->isLoaded()) << toString(c.outcome);
    }
    // Destroying also clears the loaded state of a banner that had filled.
    banner->destroy();
    EXPECT_FALSE(banner->isLoaded());
  }

  ads.setOutcome(AdOutcome::Late);
  auto banner = ads.createBanner("unit/banner", BannerPosition::Top);
  banner->load();
  run(5.0);
  // The late fill is still pending at five seconds, and destroying the banner must stop it from
  // arriving.
  banner->destroy();
  run(30.0);
  EXPECT_FALSE(banner->isLoaded());
  EXPECT_TRUE(banner->isDestroyed());
}

TEST_F(SimulatedAdServiceTest, AdThatOutlivesTheServiceGoesQuiet) {
  // Declared outside the block so that the ad stays alive when the service goes out of scope.
  std::shared_ptr<RewardedAd> kept;
  {
    SimulatedAdService shortLived([this] { return now; });
    shortLived.loadRewarded(kHintUnit, [&](std::shared_ptr<RewardedAd> ad, std::string_view) { kept = ad; });
    shortLived.update();
  }
  ASSERT_NE(kept, nullptr);
  // Well past the second that a filled ad needs, so the refusal below comes from the missing
  // service and not from being too early.
  now += 5.0;
  EXPECT_FALSE(kept->canShowAd());
  kept->show([](const AdReward&) { FAIL() << "no reward without a service"; });
  // Destroying an ad whose service is gone must also go through without reaching for that service.
  kept->destroy();
}

}  // namespace
}  // namespace ff
