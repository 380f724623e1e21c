/*
 * Plays the laptop's loading sequence as a coroutine: Loading starts PC, which pauses between its
 * steps. The waits add up to 1.0 + 0.3 + 0.5 + 1.5 = 3.3 seconds.
 */
#include "puzzles/Laptop.h"

#include "exploration/SetLayerRecursively.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "puzzles/DeviceSupport.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {
constexpr float kBarX = 0.0f;
constexpr float kBarScaleX = 0.8f;
constexpr float kBarFillSeconds = 1.5f;
}  // namespace

void Laptop::Loading() {
  startSequence(PC());
}

Routine Laptop::PC() {
  co_await wait(1.0);
  audio().playSE(sound::Pon, 1, 0, 1);
  co_await wait(0.3);
  SetLayerRecursively::Show(loadingPanel);
  co_await wait(0.5);
  if (loadingBar != nullptr) {
    tweens().moveLocalAxis(*loadingBar, 0, kBarX, kBarFillSeconds);
    tweens().scaleAxis(*loadingBar, 0, kBarScaleX, kBarFillSeconds);
  }
  // The two tweens are only started above and run side by side, so this wait of equal length keeps
  // the loading screen up until the bar is full.
  co_await wait(kBarFillSeconds);
  audio().playSE(sound::Kettei8, 1, 0, 1);
  SetLayerRecursively::Hide(loadingPanel);
  SetLayerRecursively::Show(elevatorView);
  devices::setBackButtonInteractable(true);
}

}  // namespace ff
