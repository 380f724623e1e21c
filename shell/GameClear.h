#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace ff {

class CanvasGroup;
class GameObject;
class Text;

// The end-of-game screen: the music fades, a panel covers the change to the clear screen, the jingle
// plays and the panel clears.
class GameClear : public Behaviour {
 public:
  GameObject* ClearCanvas = nullptr;
  CanvasGroup* PanelCanvas = nullptr;  // faded in and out over the change
  GameObject* Canvas = nullptr;        // the clear message and its button
  GameObject* BackGroundCanvas = nullptr;
  Text* ButtonText = nullptr;
  std::string JapaneseFont;

  static constexpr float kMusicFadeSeconds = 0.5f;
  static constexpr float kPanelInSeconds = 0.25f;
  static constexpr double kClearScreenAfter = 0.75;
  static constexpr float kPanelOutSeconds = 1.0f;

  void awake() override;

  // Called at the end of the final puzzle's clear sequence.
  void GC();
  // 0.75 s after GC: the jingle and the clear screen.
  void GC2();
};

}  // namespace ff
