#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "hints/PagePictures.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ff {

class Button;
class GameObject;
class Image;
class RectTransform;
struct Marker;
struct MarkerAction;

// The answer viewer, twin of the hint viewer: the same current puzzle with the answer flags, a
// marker ring over the picture that moves from page to page, and an answer button that can be
// pressed only while the hint of an unsolved puzzle is unlocked.
class AnswerButton : public Behaviour {
 public:
  Button* answerButton = nullptr;            // the answer button of the in-game menu
  GameObject* AnswerButtonCanvas = nullptr;  // the prompt offering a rewarded ad for the answer
  GameObject* AnswerCanvas = nullptr;        // the answer view
  GameObject* MenuCanvas = nullptr;          // the in-game menu
  Image* AnswerImage = nullptr;              // its picture is the page on view
  GameObject* nextButton = nullptr;          // the next-page button of the answer view
  GameObject* Circle = nullptr;              // the marker over the picture

  Vec2 Size{0.0f, 0.0f};                   // the marker size last applied
  Vec3 Pos{0.0f, 0.0f, 0.0f};              // the marker position last applied; z stays 0
  RectTransform* rectTransform = nullptr;  // Circle's, taken at start

  // The pages: a field of one picture, or an array holding at least the count noted.
  std::vector<std::string> WKeyCard;     // at least 2
  std::vector<std::string> WSetKeyCard;  // at least 3
  std::vector<std::string> WColor2;      // at least 5
  std::vector<std::string> WAlcohol;     // at least 2
  std::vector<std::string> WPaint;       // at least 2
  std::vector<std::string> WPush25;      // at least 4
  std::vector<std::string> WTrowel;      // at least 2
  std::vector<std::string> WSoil;        // at least 2
  std::vector<std::string> WBLock;       // at least 2
  std::vector<std::string> WPush;        // at least 9
  std::vector<std::string> WPush4;       // at least 9
  std::vector<std::string> WRotation;    // at least 7
  std::string WChoushin;
  std::vector<std::string> WSetChoushin;    // at least 3
  std::vector<std::string> WOrder2;         // at least 4
  std::vector<std::string> WSetBattery;     // at least 3
  std::vector<std::string> WBlackLightOn;   // at least 2
  std::vector<std::string> WCalendar;       // at least 2
  std::vector<std::string> WSetCalendar;    // at least 3
  std::vector<std::string> WNumberF;        // at least 5
  std::vector<std::string> WSetFlashDrive;  // at least 3
  std::vector<std::string> WPencil1;        // at least 3
  std::vector<std::string> WBlackKey;       // at least 4
  std::vector<std::string> WBalloon;        // at least 3
  std::vector<std::string> WPutCoin;        // at least 3
  std::vector<std::string> WWater;          // at least 2
  std::vector<std::string> WWatering;       // at least 3
  std::vector<std::string> WToolBox;        // at least 3
  std::string WCIHint;
  std::vector<std::string> WCI;            // at least 4
  std::vector<std::string> WOrder;         // at least 6
  std::vector<std::string> WPush9;         // at least 5
  std::vector<std::string> WNumber2;       // at least 12
  std::vector<std::string> WMicrowave;     // at least 3
  std::vector<std::string> WBookshelfLid;  // at least 2
  std::vector<std::string> WCBox;          // at least 3
  std::vector<std::string> WBolt5;         // at least 4
  std::string WSlider;
  std::string WGear5;
  std::vector<std::string> WPosition;   // at least 5
  std::vector<std::string> WColor;      // at least 4
  std::vector<std::string> WLadder;     // at least 2
  std::vector<std::string> WSetLadder;  // at least 2
  std::vector<std::string> WOrder6;     // at least 3
  std::vector<std::string> WRedLock;    // at least 3
  std::vector<std::string> WN3Hint;     // at least 4
  std::vector<std::string> WNumber3;    // at least 6
  std::vector<std::string> WBolt1;      // at least 3
  std::vector<std::string> WBolt2;      // at least 2
  std::vector<std::string> WBolt3;      // at least 2
  std::string WGear4;
  std::vector<std::string> WSetGears;  // at least 2
  std::vector<std::string> WBlockade;  // at least 2
  std::vector<std::string> WNumber;    // at least 4
  std::vector<std::string> WElvDoor;   // at least 4
  std::vector<std::string> WOrder5;    // at least 6

  void awake() override;
  void start() override;
  // The answer button can be pressed while a hint of an unsolved puzzle is unlocked.
  void update() override;
  // Shows the first page of the latest unlocked answer.
  void onEnable() override;

  // Opens the answer view for the current puzzle when its answer is unlocked, else the prompt;
  // places the marker for that puzzle either way.
  void AnswerButtonClick();
  // Unlocks the answer of the first puzzle that is neither done nor unlocked, shows its first
  // page and saves. Called once the rewarded ad has given its reward.
  void ChangeAnswer();
  // Carries out the marker action of the step from the page on view, then shows the next page.
  void NextButton();

  // The picture fields, their least counts and the page named against the rule.
  static const PictureShelf<AnswerButton>& pictureShelf();

 private:
  void applyMarker(const Marker& marker);
  void carryOut(const MarkerAction& action);
  void showPage(std::string_view pageName);
};

}  // namespace ff
