#pragma once

#include <array>
#include <string>

#include "platform/Behaviour.h"

namespace ff {

class GameObject;
class Image;

// The in-game volume button (five levels, stepping down and wrapping to the top) and the home button
// that returns to the title.
class HomeVolumeButton : public Behaviour {
 public:
  GameObject* volumeButton = nullptr;
  std::string vol0, vol1, vol2, vol3, vol4;  // the button's picture for each level
  Image* img = nullptr;                      // taken from volumeButton at start

  static constexpr double kLoadAfterFadeOut = 0.25;

  void start() override;

  // Next level down, wrapping from 0 to 4; picture, save, click.
  void VolumeChange();
  // Click, ask for the interstitial, fade out, and load the title 0.25 s later.
  void HomeButton();
  // Stops the effects, loads the title, fades in and starts the music again from its beginning.
  void Load();

 private:
  void showLevel(int level);
};

}  // namespace ff
