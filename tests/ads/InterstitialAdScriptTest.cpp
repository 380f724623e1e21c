// The interstitial after a return to the title, with the surviving fade, on the simulated
// provider and the deterministic clock.

#include <gtest/gtest.h>

#include "ads/InterstitialAdScript.h"
#include "app/game/RegisterBehaviours.h"
#include "platform/BuildSettings.h"
#include "shell/Fade.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// The panel starts opaque (alpha 1) and "Loading" starts inactive, so a clear panel or a visible
// "Loading" later on can only come from the scripts under test.
constexpr const char* kTitle = R"({"objects": [
  {"name": "DontDestroyCanvas", "components": [{"type": "Canvas", "sortOrder": 10},
     {"type": "Fade", "fadePanelCanvas": "DontDestroyCanvas/FadePanel", "fadePanel": "DontDestroyCanvas/FadePanel"}],
   "children": [{"name": "FadePanel", "components": [{"type": "RectTransform", "stretch": true},
     {"type": "CanvasGroup", "alpha": 1}, {"type": "Image"}]}]},
  {"name": "Interstitial Ad", "components": [{"type": "InterstitialAdScript", "loading": "Loading"}]},
  {"name": "Loading", "active": false}
]})";

class InterstitialAdScriptTest : public ::testing::Test {
 protected:
  // iAd and _interstitialAd are static and outlive a test's world. They are cleared both here and
  // in TearDown, so that no test starts with a pending request or an ad left by another.
  void SetUp() override {
    registerShellBehaviours(registry());
    registerAdBehaviours(registry());
    InterstitialAdScript::iAd = false;
    InterstitialAdScript::_interstitialAd.reset();
  }
  void TearDown() override {
    InterstitialAdScript::iAd = false;
    InterstitialAdScript::_interstitialAd.reset();
  }
  // The title scene reached after a return from the game (the home button sets iAd first).
  void loadTitle(bool returning) {
    // The flag must be set before the scene loads: the script reads it while starting, and one
    // frame later "Loading" is already shown or not.
    InterstitialAdScript::iAd = returning;
    w.loadText(kTitle);
    w.frames(1);
    script = w->find("Interstitial Ad")->getComponent<InterstitialAdScript>();
  }
  bool loadingShown() { return w->find("Loading")->activeSelf(); }
  float fadeAlpha() { return Fade::instance->fadePanelCanvas->alpha; }
  std::size_t interstitialRequests() {
    std::size_t n = 0;
    for (const auto& r : w.ads().requests()) n += r.format == AdFormat::Interstitial ? 1 : 0;
    return n;
  }

  test::TestWorld w;
  // Null until loadTitle runs. It points into the loaded scene, so after another loadScene the
  // script has to be looked up again.
  InterstitialAdScript* script = nullptr;
};

TEST_F(InterstitialAdScriptTest, TheTitleAtStartUpAsksForNothing) {
  loadTitle(false);
  EXPECT_FALSE(loadingShown());
  Fade::instance->FadeIn();
  w.seconds(20);
  script->ShowInterstitialAd();  // a stray call without a request
  w.seconds(20);
  EXPECT_EQ(interstitialRequests(), 0u);
  EXPECT_FALSE(loadingShown());
}

TEST_F(InterstitialAdScriptTest, AReturnShowsTheAdAboutASecondAfterTheAnswerOnce) {
  loadTitle(true);
  EXPECT_TRUE(loadingShown());
  // The fade-in ends, 0.4 s later the fade hands over; a second fade-in before the answer must
  // not ask again.
  Fade::instance->FadeIn();
  Fade::instance->FadeIn();
  // 0.25 s of fade, 0.4 s of pause and 0.1 s to spare make 0.75 s. That is enough for the request
  // to go out but too short for the ad to be shown, so the two steps can be checked apart.
  w.seconds(0.25 + 0.4 + 0.1);
  ASSERT_EQ(interstitialRequests(), 1u);
  EXPECT_EQ(w.ads().requests().back().unitId, build::kInterstitialAdUnit);
  // The flag is used up by the request, which is why later fade-ins find nothing to ask for.
  EXPECT_FALSE(InterstitialAdScript::iAd);
  EXPECT_TRUE(loadingShown());
  const double requested = w.ads().requests().back().time;

  w.seconds(1.1);
  ASSERT_EQ(w.ads().shows().size(), 1u);
  // Measured from the request itself, not from the fade-in. The tolerance of 0.1 s takes up the
  // frame steps.
  EXPECT_NEAR(w.ads().shows().front().time - requested, 1.0, 0.1);
  EXPECT_EQ(fadeAlpha(), 0.0f);
  EXPECT_FALSE(loadingShown());

  // Later fade-ins (after the ad closes) ask for nothing more.
  w.seconds(10);
  Fade::instance->FadeIn();
  w.seconds(20);
  EXPECT_EQ(interstitialRequests(), 1u);
  EXPECT_EQ(w.ads().shows().size(), 1u);
}

// Written without the fixture because each case needs a world of its own, so the loop sets and
// clears the static members itself.
TEST(InterstitialAdFailure, AFailedOrNeverReadyAdIsSkippedWithoutRetry) {
  registerShellBehaviours(registry());
  registerAdBehaviours(registry());
  struct Case {
    AdOutcome outcome;
    double loadingHiddenBy;  // seconds after the request
    bool fadesIn;            // the script fades the title in itself
  };
  // NoFill is answered at once, so "Loading" goes within 0.1 s. Never and Late both run through 15
  // checks a second apart, hence 15.1 s; an answer that arrives after that must no longer lead to
  // a show.
  for (const Case& c : {Case{AdOutcome::NoFill, 0.1, false}, Case{AdOutcome::Never, 15.1, true},
                        Case{AdOutcome::Late, 15.1, true}}) {
    SCOPED_TRACE(toString(c.outcome));
    test::TestWorld fresh;
    InterstitialAdScript::iAd = true;
    fresh.ads().setOutcome(c.outcome);
    fresh.loadText(kTitle);
    fresh.frames(1);
    auto* held = fresh->find("Interstitial Ad")->getComponent<InterstitialAdScript>();
    // Called directly instead of through a fade-in, so the panel is still opaque and a fade
    // started by the script itself can be told apart.
    held->ShowInterstitialAd();
    GameObject* loading = fresh->find("Loading");
    EXPECT_TRUE(loading->activeSelf());
    if (c.loadingHiddenBy > 1) {
      // 15.1 - 0.3 = 14.8 s is just before the last check; the 0.3 s below then carries the clock
      // past it.
      fresh.seconds(c.loadingHiddenBy - 0.3);
      EXPECT_TRUE(loading->activeSelf()) << "gave up before the 15th check";
      EXPECT_EQ(Fade::instance->fadePanelCanvas->alpha, 1.0f);
    }
    fresh.seconds(c.loadingHiddenBy > 1 ? 0.3 : c.loadingHiddenBy);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(InterstitialAdScript::iAd);
    fresh.seconds(30);
    EXPECT_EQ(Fade::instance->fadePanelCanvas->alpha, c.fadesIn ? 0.0f : 1.0f);
    EXPECT_EQ(fresh.ads().requests().size(), 1u);
    EXPECT_TRUE(fresh.ads().shows().empty());
    // The static pointer would otherwise carry this world's ad into the next case.
    InterstitialAdScript::_interstitialAd.reset();
  }
}

TEST_F(InterstitialAdScriptTest, ASecondReturnDestroysTheFirstAdBeforeAskingAgain) {
  loadTitle(true);
  script->ShowInterstitialAd();
  w.seconds(3);
  // A copy of the pointer keeps the first ad readable after the static member has moved on to the
  // second.
  const std::shared_ptr<InterstitialAd> first = InterstitialAdScript::_interstitialAd;
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isDestroyed());

  // Back to the game and home again: a new title scene with its own script.
  InterstitialAdScript::iAd = true;
  w.files.createDirectories("/scenes");
  // loadScene finds a scene by name, so the same title text is stored as a scene file first.
  ASSERT_TRUE(w.files.writeAtomic("/scenes/TitleScene.json", kTitle).ok);
  w->loadScene("TitleScene");
  w.frames(2);
  auto* second = w->find("Interstitial Ad")->getComponent<InterstitialAdScript>();
  EXPECT_TRUE(w->find("Loading")->activeSelf());
  second->ShowInterstitialAd();
  // Checked before another frame runs: the old ad is destroyed within the call, not at some later
  // step.
  EXPECT_TRUE(first->isDestroyed());
  w.seconds(3);
  EXPECT_EQ(interstitialRequests(), 2u);
  EXPECT_EQ(w.ads().shows().size(), 2u);
  EXPECT_NE(InterstitialAdScript::_interstitialAd, first);
}

}  // namespace
}  // namespace ff
