#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace ff {

class GameObject;
class Image;
class Text;

// Every button of the title screen: new game (with its confirmation), continue, quit, the graphics
// quality toggle and the three-page how-to-play guide in the device's language.
class TitleButton : public Behaviour {
 public:
  GameObject* NGCanvas = nullptr;  // the new-game confirmation (Yes / No)
  GameObject* High = nullptr;      // shown while high quality is chosen
  GameObject* Low = nullptr;       // shown while low quality is chosen
  int qualityLevel = 0;            // the engine's quality level when a new game starts
  GameObject* HtPCanvas = nullptr;
  Image* HtP = nullptr;
  std::array<std::string, 3> HtPen{};  // "htp1en" to "htp3en"
  std::array<std::string, 3> HtPja{};  // "htp1ja" to "htp3ja"
  std::vector<Text*> ButtonText;       // labels that take the Japanese font on a Japanese system
  // Optional: the page button's label, which says what the button does: `HtPNextText` on the first
  // pages, `HtPCloseText` on the last, where it closes the guide.
  Text* HtPPageLabel = nullptr;
  std::string HtPNextText = "Next";
  std::string HtPCloseText = "Close";
  std::string JapaneseFont;

  static constexpr int kHighQuality = 1;
  static constexpr int kLowQuality = 0;
  static constexpr double kLoadAfterFadeOut = 0.25;

  void awake() override;
  // Shows the level the game runs at: a setting of the run (the front end's FF_QUALITY) may have
  // put another one over the saved one after the title woke.
  void start() override;

  void NewGameButton();
  void NoButton();
  // A fresh record that keeps the quality chosen here, then as LoadGame.
  void NewGameYesButton();
  // Fade out and load the game scene 0.25 s later.
  void LoadGame();
  void Load();
  void QuitGameButton();
  void ChangeQuality();
  void HtPButton();
  // Next page by the picture now shown, or close after the last one.
  void ChangeHtP();

 private:
  void showPageLabel();

 private:
  void click();
  void showQuality(bool low);
  void showQualityLabel(bool low);
};

}  // namespace ff
