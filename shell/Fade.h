#pragma once

#include "platform/Behaviour.h"

namespace ff {

class CanvasGroup;
class Image;
class GameObject;
class InterstitialAdScript;

// The one behaviour that lives for the whole run, on the surviving "DontDestroyCanvas": fades for
// every screen change, the load of the game scene, the music, the volume level, the back key and the
// hand-over to the interstitial after a return to the title.
class Fade : public Behaviour {
 public:
  static inline Fade* instance = nullptr;  // the surviving copy; always the first one created
  static inline bool created = false;      // a surviving copy exists

  CanvasGroup* fadePanelCanvas = nullptr;  // its alpha is the fade: 0 clear, 1 opaque
  Image* fadePanel = nullptr;              // swallows every tap while it is a ray-cast target
  GameObject* quiteCanvas = nullptr;       // the quit dialog "QuitCanvas"
  InterstitialAdScript* interstitialAdScript = nullptr;

  static constexpr double kFadeSeconds = 0.25;
  static constexpr double kFadeInAfterLoad = 0.01;
  static constexpr double kAdAfterPanelOff = 0.4;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Blocks taps and fades the panel to opaque in 0.25 s.
  void FadeOut();
  // Fades the panel to clear in 0.25 s; taps are unblocked 0.25 s later.
  void FadeIn();
  // Loads the game scene and fades in 0.01 s later.
  void Loada();
  void Quit();
  // Unblocks taps; starts the pending interstitial.
  void PanelOff();
  // Shows the interstitial of the object "Interstitial Ad".
  void Ad();
};

}  // namespace ff
