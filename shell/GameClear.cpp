/*
 * Plays the ending in two steps around a fading panel. GC() fades out the music and brings the
 * panel up to opaque; GC2(), invoked after a delay, switches on the final canvases and fades the
 * panel away again.
 */
#include "shell/GameClear.h"

#include "platform/AudioManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "shell/JapaneseLabel.h"
#include "shell/SoundKeys.h"

namespace ff {

void GameClear::awake() {
  if (device().systemLanguage() == SystemLanguage::Japanese) useJapaneseFont(ButtonText, JapaneseFont);
}

void GameClear::GC() {
  audio().fadeOutBGM(kMusicFadeSeconds);
  if (PanelCanvas != nullptr) PanelCanvas->setEnabled(true);
  if (ClearCanvas != nullptr) ClearCanvas->setActive(true);
  if (PanelCanvas != nullptr) tweens().fade(*PanelCanvas, 1.0f, kPanelInSeconds);
  invoke("GC2", kClearScreenAfter);
}

void GameClear::GC2() {
  audio().playSE(sound::img11GameClear, 1.0f, 0.0f, 1.0f);
  if (Canvas != nullptr) Canvas->setActive(true);
  if (BackGroundCanvas != nullptr) BackGroundCanvas->setActive(true);
  if (PanelCanvas != nullptr) {
    tweens().fade(*PanelCanvas, 0.0f, kPanelOutSeconds);
    // The panel stays enabled at zero alpha, so it must stop blocking ray casts or it would still
    // catch taps meant for the canvases.
    PanelCanvas->blocksRaycasts = false;
  }
}

}  // namespace ff
