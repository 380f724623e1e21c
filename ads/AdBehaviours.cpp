#include "ads/AdBehaviours.h"
#include "ads/AdStartupScript.h"
#include "ads/BannerAdScript.h"
#include "ads/InterstitialAdScript.h"
#include "ads/RewardedAdScript.h"
#include "ads/RewardedAnswerScript.h"
#include "hints/AnswerButton.h"
#include "hints/HintButton.h"
#include "platform/Registry.h"

namespace ff {

namespace {

// A field the twin inherits from the shared prompt, as a field of the twin.
template <class Twin, class M>
M Twin::*inherited(M RewardedUnlock::*member) {
  // A pointer to an inherited member has the type of the class that declares it, here
  // RewardedUnlock, even when it is written through the twin. The cast to the derived class is
  // valid because a twin contains a RewardedUnlock.
  return static_cast<M Twin::*>(member);
}

// The fields and operations the hint and answer prompts share.
template <class Twin>
ClassBuilder<Twin>& addPromptFields(ClassBuilder<Twin>& builder) {
  return builder.field("menuCanvas", inherited<Twin>(&RewardedUnlock::menuCanvas))
      .field("text", inherited<Twin>(&RewardedUnlock::text))
      .field("yesButton", inherited<Twin>(&RewardedUnlock::yesButton))
      .field("noButton", inherited<Twin>(&RewardedUnlock::noButton))
      .field("loadingText", inherited<Twin>(&RewardedUnlock::loadingText))
      .field("failedText", inherited<Twin>(&RewardedUnlock::failedText))
      .field("failedButton", inherited<Twin>(&RewardedUnlock::failedButton))
      .field("_adUnitId", inherited<Twin>(&RewardedUnlock::_adUnitId))
      .op("YesButtonClick", &Twin::YesButtonClick)
      .op("FailedButton", &Twin::FailedButton)
      .op("CanvasOn", &Twin::CanvasOn)
      .op("CanvasOff", &Twin::CanvasOff)
      .op("Failed", &Twin::Failed)
      .op("GetReward", &Twin::GetReward);
}

}  // namespace

// The advertising start-up, banner, interstitial and rewarded unlocks: each class with its scene fields and
// its operations, in one table.
namespace {
void table(Registry& registry) {
  registry.add<AdStartupScript>("AdStartupScript");

  registry.add<BannerAdScript>("BannerAdScript")
      .field("bannerUnitId", &BannerAdScript::bannerUnitId)
      .op("LoadAd", &BannerAdScript::LoadAd)
      .op("CreateBanner", &BannerAdScript::CreateBanner)
      .op("DestroyBanner", &BannerAdScript::DestroyBanner);

  registry.add<InterstitialAdScript>("InterstitialAdScript")
      .field("loading", &InterstitialAdScript::loading)
      .op("ShowInterstitialAd", &InterstitialAdScript::ShowInterstitialAd)
      .op("Ad", &InterstitialAdScript::Ad);

  auto hint = registry.add<RewardedAdScript>("RewardedAdScript");
  addPromptFields(hint)
      .field("hintButtonCanvas", &RewardedAdScript::hintButtonCanvas)
      .field("hintCanvas", &RewardedAdScript::hintCanvas)
      .field("hintButton", &RewardedAdScript::hintButton)
      .op("ShowRewardedAd", &RewardedAdScript::ShowRewardedAd);

  auto answer = registry.add<RewardedAnswerScript>("RewardedAnswerScript");
  addPromptFields(answer)
      .field("answerButtonCanvas", &RewardedAnswerScript::answerButtonCanvas)
      .field("answerCanvas", &RewardedAnswerScript::answerCanvas)
      .field("answerButton", &RewardedAnswerScript::answerButton)
      .op("ShowRewardedAnswerAd", &RewardedAnswerScript::ShowRewardedAnswerAd);
}

}  // namespace

// Once per registry, however often it is asked for.
void registerAdBehaviours(Registry& registry) {
  registry.once(&table);
}

}  // namespace ff
