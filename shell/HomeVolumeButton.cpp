/*
 * Steps the saved volume down one level per press and takes the player back to the title. The
 * start method fetches the button's image and shows the saved level; a press then updates the
 * picture, the record and the file in that order. HomeButton schedules Load by name, so the scene
 * changes after the fade has been started.
 */
#include "shell/HomeVolumeButton.h"

#include "ads/InterstitialAdScript.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "shell/Fade.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {
constexpr const char* kTitleScene = "TitleScene";
constexpr int kLevels = static_cast<int>(sound::kVolumeLevels.size());
bool isLevel(int level) {
  return level >= 0 && level < kLevels;
}
}  // namespace

void HomeVolumeButton::start() {
  img = volumeButton != nullptr ? volumeButton->getComponent<Image>() : nullptr;
  showLevel(SaveData::Instance().volume);
}

void HomeVolumeButton::showLevel(int level) {
  if (img == nullptr || !isLevel(level)) return;
  // Sized by kVolumeLevels but filled by hand: a sixth level there would leave a null pointer
  // here.
  const std::array<const std::string*, kLevels> pictures{&vol0, &vol1, &vol2, &vol3, &vol4};
  img->picture = *pictures[static_cast<std::size_t>(level)];
}

void HomeVolumeButton::VolumeChange() {
  SaveData& save = SaveData::Instance();
  if (!isLevel(save.volume)) return;
  // Adding kLevels - 1 steps down without going negative: 3 gives 7 % 5 = 2, and 0 gives 4 % 5 =
  // 4.
  const int next = (save.volume + kLevels - 1) % kLevels;
  showLevel(next);
  save.volume = next;
  save.Save();
  audio().playSE(sound::PButton, 1.0f, 0.0f, sound::kScreenButtonPitch);
}

void HomeVolumeButton::HomeButton() {
  audio().playSE(sound::PButton, 1.0f, 0.0f, sound::kScreenButtonPitch);
  InterstitialAdScript::iAd = true;
  if (Fade::instance != nullptr) Fade::instance->FadeOut();
  invoke("Load", kLoadAfterFadeOut);
}

void HomeVolumeButton::Load() {
  audio().stopAllSE();
  world().loadScene(kTitleScene);
  if (Fade::instance != nullptr) Fade::instance->FadeIn();
  audio().playBGM(sound::Good_Evening_Sunset_Edit, 1.0f, 0.0f, 1.0f, true);
}

}  // namespace ff
