#include "shell/Fade.h"

#include "ads/InterstitialAdScript.h"
#include "platform/AudioManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {
constexpr int kAndroidFrameRate = 30;
constexpr const char* kGameScene = "MainScene";
constexpr const char* kInterstitialObject = "Interstitial Ad";
}  // namespace

void Fade::awake() {
  if (instance == nullptr) instance = this;
  if (created) {
    // A copy brought in by entering the title scene again: the first one stays.
    world().destroy(gameObject());
    return;
  }
  world().keepAcrossScenes(gameObject());
  created = true;
}

void Fade::start() {
  audio().playBGM(sound::Good_Evening_Sunset_Edit, 1.0f, 0.0f, 1.0f, true);
  if (device().platform() == RuntimePlatform::Android) device().setTargetFrameRate(kAndroidFrameRate);
}

void Fade::update() {
  const int level = SaveData::Instance().volume;
  if (level >= 0 && level < static_cast<int>(sound::kVolumeLevels.size())) {
    const sound::VolumeLevel& volume = sound::kVolumeLevels[static_cast<std::size_t>(level)];
    audio().setBaseVolumes(volume.music, volume.effects);
  }
  if (input().keyDown(Key::Escape) && quiteCanvas != nullptr) quiteCanvas->setActive(true);
}

void Fade::onDestroy() {
  // Only the surviving copy lets go of the shared state (the end of the run, or of a test's world).
  if (instance != this) return;
  instance = nullptr;
  created = false;
}

void Fade::FadeOut() {
  if (fadePanel != nullptr) fadePanel->raycastTarget = true;
  if (fadePanelCanvas != nullptr) tweens().fade(*fadePanelCanvas, 1.0f, static_cast<float>(kFadeSeconds));
}

void Fade::FadeIn() {
  if (fadePanelCanvas != nullptr) tweens().fade(*fadePanelCanvas, 0.0f, static_cast<float>(kFadeSeconds));
  invoke("PanelOff", kFadeSeconds);
}

void Fade::Loada() {
  world().loadScene(kGameScene);
  // This object survives the load, so the fade-in still comes.
  invoke("FadeIn", kFadeInAfterLoad);
}

void Fade::Quit() {
  device().quit();
}

void Fade::PanelOff() {
  if (fadePanel != nullptr) fadePanel->raycastTarget = false;
  if (InterstitialAdScript::iAd) invoke("Ad", kAdAfterPanelOff);
}

void Fade::Ad() {
  GameObject* holder = world().find(kInterstitialObject);
  interstitialAdScript = holder != nullptr ? holder->getComponent<InterstitialAdScript>() : nullptr;
  if (interstitialAdScript != nullptr) interstitialAdScript->ShowInterstitialAd();
}

}  // namespace ff
