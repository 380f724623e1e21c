// The rewarded prompts of the hint and the answer, pressed through the game scene's buttons, with
// the simulated provider scripted per case on the deterministic clock.

#include <gtest/gtest.h>

#include "ads/RewardedAdScript.h"
#include "ads/RewardedAnswerScript.h"
#include "hints/ViewerTestScene.h"
#include "platform/BuildSettings.h"

namespace ff {
namespace {

// Seconds from Yes until the simulated ad is ready, shown, and over.
constexpr double kUntilShown = 1.1;
// Counted from the end of kUntilShown, not from Yes: a full ad is over 1.1 + 5.1 = 6.2 s after the
// press.
constexpr double kUntilRewardAndClose = 5.1;

class RewardedUnlockTest : public ::testing::Test {
 protected:
  // Both ad scripts sit on the one object "Prompts", and each call looks its script up afresh.
  RewardedAdScript& hintAds() { return *s.object("Prompts").getComponent<RewardedAdScript>(); }
  RewardedAnswerScript& answerAds() { return *s.object("Prompts").getComponent<RewardedAnswerScript>(); }
  // Opens the hint prompt of a new game (row 1 KeyCard) and presses Yes.
  void askForHint(AdOutcome outcome) {
    // Set before Yes, since pressing Yes is what sends the request. A failed ASSERT below leaves
    // only this helper, and the test body carries on.
    s.w.ads().setOutcome(outcome);
    s.w.press("HintMenuButton");
    ASSERT_TRUE(s.shown("HintButtonCanvas"));
    s.w.press("HintYes");
  }
  std::size_t rewardedRequests() {
    std::size_t n = 0;
    for (const auto& r : s.w.ads().requests()) n += r.format == AdFormat::Rewarded ? 1 : 0;
    return n;
  }
  // Drops the live record and reads the save file again, so the result shows what was really saved
  // and not just what is in memory. References to the old record dangle afterwards, so the tests
  // call this last.
  SaveData savedRecord() {
    SaveData::resetForTests();
    return SaveData::Instance();
  }

  test::ViewerScene s;
};

TEST_F(RewardedUnlockTest, TheRewardOpensTheHintAndUnlocksIt) {
  askForHint(AdOutcome::Fill);
  EXPECT_TRUE(s.shown("HintLoading"));
  ASSERT_EQ(rewardedRequests(), 1u);
  EXPECT_EQ(s.w.ads().requests().back().unitId, build::kHintRewardAdUnit);

  s.w.seconds(kUntilShown);
  ASSERT_EQ(s.w.ads().shows().size(), 1u);
  EXPECT_TRUE(s.w.ads().isShowingFullScreenAd());
  EXPECT_FALSE(s.shown("HintButtonCanvas"));
  EXPECT_FALSE(s.shown("MenuCanvas"));
  EXPECT_FALSE(s.shown("HintLoading"));
  // The prompt is closed by now, yet its question and buttons are already switched back on, so the
  // next opening starts complete.
  EXPECT_TRUE(s.shown("HintQuestion") && s.shown("HintYes") && s.shown("HintNo"));
  EXPECT_FALSE(s.w.save().H_KeyCard);  // not before the reward

  s.w.seconds(kUntilRewardAndClose);
  EXPECT_FALSE(s.w.ads().isShowingFullScreenAd());
  EXPECT_TRUE(s.shown("HintCanvas"));
  EXPECT_EQ(s.picture("HintImage"), "WKeyCardA0");
  EXPECT_TRUE(savedRecord().H_KeyCard);
}

TEST_F(RewardedUnlockTest, ClosingTheAdEarlyUnlocksNothing) {
  askForHint(AdOutcome::Close);
  // 11.1 s in all, well past the 6.2 s of a full ad, so a reward that came late would be caught
  // too.
  s.w.seconds(kUntilShown + 10);
  EXPECT_EQ(s.w.ads().shows().size(), 1u);
  EXPECT_FALSE(s.w.ads().isShowingFullScreenAd());
  EXPECT_FALSE(s.w.save().H_KeyCard);
  EXPECT_FALSE(s.shown("HintCanvas"));
  EXPECT_FALSE(s.shown("HintButtonCanvas"));
  EXPECT_FALSE(s.shown("MenuCanvas"));
  EXPECT_FALSE(savedRecord().H_KeyCard);
}

// Each case builds a new scene, so its request count starts at zero and no prompt state carries
// over.
TEST(RewardedUnlockFailure, AFailedOrLateFetchShowsTheFailureMessageWithoutRetry) {
  struct Case {
    AdOutcome outcome;
    double failsAfter;  // seconds after Yes
  };
  for (const Case& c :
       {Case{AdOutcome::NoFill, 0.1}, Case{AdOutcome::Never, 15.1}, Case{AdOutcome::Late, 15.1}}) {
    SCOPED_TRACE(toString(c.outcome));
    test::ViewerScene fresh;
    fresh.w.ads().setOutcome(c.outcome);
    fresh.w.press("HintMenuButton");
    fresh.w.press("HintYes");
    if (c.failsAfter > 1) {
      // 14.8 s after Yes, just short of the 15th check; the 0.3 s below brings the clock to 15.1
      // s. NoFill skips this part because it fails within 0.1 s.
      fresh.w.seconds(c.failsAfter - 0.3);
      EXPECT_FALSE(fresh.shown("HintFailedText")) << "gave up before the 15th check";
      EXPECT_TRUE(fresh.shown("HintLoading"));
    }
    fresh.w.seconds(c.failsAfter > 1 ? 0.3 : c.failsAfter);
    EXPECT_TRUE(fresh.shown("HintFailedText"));
    EXPECT_TRUE(fresh.shown("HintFailedButton"));
    EXPECT_FALSE(fresh.shown("HintLoading"));
    // Half a minute more gives a retry, or the late answer, the time to show itself; neither may
    // lead to a second request or a show.
    fresh.w.seconds(30);
    EXPECT_TRUE(fresh.w.ads().shows().empty());
    EXPECT_EQ(fresh.w.ads().requests().size(), 1u);
    EXPECT_FALSE(fresh.w.save().H_KeyCard);

    // The failure button closes the prompt and leaves it ready for the next time.
    fresh.w.press("HintFailedButton");
    EXPECT_FALSE(fresh.shown("HintButtonCanvas"));
    EXPECT_FALSE(fresh.shown("HintFailedText"));
    EXPECT_FALSE(fresh.shown("HintFailedButton"));
    EXPECT_TRUE(fresh.shown("HintQuestion") && fresh.shown("HintYes") && fresh.shown("HintNo"));
  }
}

TEST_F(RewardedUnlockTest, TheRewardUnlocksThePuzzleCurrentWhenItComes) {
  askForHint(AdOutcome::Fill);
  s.w.seconds(kUntilShown);
  // Set after the ad appears but before the reward, so the puzzle has to be chosen when the reward
  // arrives. With KeyCard solved the next one is SetKeyCard, and H_KeyCard stays false although
  // the prompt was opened for it.
  s.w.save().C_KeyCard = true;  // solved while the ad plays
  s.w.seconds(kUntilRewardAndClose);
  EXPECT_FALSE(s.w.save().H_KeyCard);
  EXPECT_TRUE(s.w.save().H_SetKeyCard);
  EXPECT_EQ(s.picture("HintImage"), "WSetKeyCardA0");
}

TEST_F(RewardedUnlockTest, YesAgainDropsTheAdFetchedBefore) {
  askForHint(AdOutcome::Never);
  // Longer than the 15 checks, so the fetch has been given up and the failure button is there to
  // press. The script still holds the ad object at this point.
  s.w.seconds(16);
  const std::shared_ptr<RewardedAd> first = hintAds().rewardedAd;
  ASSERT_TRUE(first);
  s.w.press("HintFailedButton");
  s.w.press("HintMenuButton");
  // The first request keeps its Never outcome; the new one has to be in place before the second
  // Yes.
  s.w.ads().setOutcome(AdOutcome::Fill);
  s.w.press("HintYes");
  EXPECT_TRUE(first->isDestroyed());
  s.w.seconds(kUntilShown + kUntilRewardAndClose);
  EXPECT_NE(hintAds().rewardedAd, first);
  EXPECT_TRUE(s.w.save().H_KeyCard);
  EXPECT_EQ(rewardedRequests(), 2u);
}

TEST_F(RewardedUnlockTest, HintAndAnswerHoldTheirOwnAdsFromTheirOwnUnits) {
  askForHint(AdOutcome::Never);
  s.w.save().H_KeyCard = true;  // so that the answer can be asked for
  // Gives the scene a frame to take in the flag that was set directly in memory, before the answer
  // button is pressed.
  s.w.frames(1);
  s.w.press("AnswerMenuButton");
  ASSERT_TRUE(s.shown("AnswerButtonCanvas"));
  s.w.press("AnswerYes");
  s.w.frames(2);
  ASSERT_EQ(rewardedRequests(), 2u);
  EXPECT_EQ(s.w.ads().requests()[0].unitId, build::kHintRewardAdUnit);
  EXPECT_EQ(s.w.ads().requests()[1].unitId, build::kAnswerRewardAdUnit);
  // With the outcome Never no ad is shown or used up, so both scripts still hold theirs and can be
  // compared. Asking for the answer must leave the hint's ad alone.
  ASSERT_TRUE(hintAds().rewardedAd && answerAds().rewardedAnswerAd);
  EXPECT_NE(hintAds().rewardedAd, answerAds().rewardedAnswerAd);
  EXPECT_FALSE(hintAds().rewardedAd->isDestroyed());
}

TEST_F(RewardedUnlockTest, TheRewardOpensTheAnswerAndUnlocksIt) {
  s.w.save().H_KeyCard = true;
  s.w.frames(1);
  s.w.press("AnswerMenuButton");
  s.w.press("AnswerYes");
  EXPECT_TRUE(s.shown("AnswerLoading"));
  s.w.seconds(kUntilShown);
  EXPECT_FALSE(s.shown("AnswerButtonCanvas"));
  EXPECT_FALSE(s.shown("MenuCanvas"));
  EXPECT_FALSE(s.w.save().A_KeyCard);
  s.w.seconds(kUntilRewardAndClose);
  EXPECT_TRUE(s.shown("AnswerCanvas"));
  EXPECT_EQ(s.picture("AnswerImage"), "WKeyCardA0");
  // Unlocking an answer must not also unlock the hint of the puzzle that follows.
  EXPECT_FALSE(s.w.save().H_SetKeyCard);
  EXPECT_TRUE(savedRecord().A_KeyCard);
}

// The scene holds only the two scripts, with no canvases, buttons or texts to refer to. The ads
// must still be fetched and shown, two shows in all, while each step that would touch a missing
// object is passed over.
TEST(RewardedUnlockAlone, EmptySceneReferencesAreSkipped) {
  test::TestWorld w;
  registerAdBehaviours(registry());
  w.loadText(
      R"({"objects": [{"name": "P", "components": [{"type": "RewardedAdScript"}, {"type": "RewardedAnswerScript"}]}]})");
  auto* hint = w->find("P")->getComponent<RewardedAdScript>();
  auto* answer = w->find("P")->getComponent<RewardedAnswerScript>();
  hint->YesButtonClick();
  answer->YesButtonClick();
  w.seconds(10);
  hint->FailedButton();
  answer->CanvasOn();
  w.seconds(10);
  EXPECT_EQ(w.ads().shows().size(), 2u);
  EXPECT_FALSE(w.save().H_KeyCard);
}

}  // namespace
}  // namespace ff
