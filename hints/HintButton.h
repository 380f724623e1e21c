#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "hints/PagePictures.h"
#include "platform/Behaviour.h"

namespace ff {

class GameObject;
class Image;

// The hint viewer: opens the hint of the current puzzle or the prompt that offers a rewarded ad
// for it, unlocks and shows a hint after the reward, and pages through the latest unlocked hint.
// Which hints are unlocked lives in the progress record; the page on view is known only by the
// name of the picture in HintImage.
class HintButton : public Behaviour {
 public:
  GameObject* HintButtonCanvas = nullptr;  // the prompt offering a rewarded ad for the hint
  GameObject* HintCanvas = nullptr;        // the hint view
  GameObject* MenuCanvas = nullptr;        // the in-game menu
  Image* HintImage = nullptr;              // its picture is the page on view
  GameObject* nextButton = nullptr;        // the next-page button of the hint view

  // The pages: a field of one picture, or an array holding at least the count noted.
  std::string WKeyCard;
  std::vector<std::string> WSetKeyCard;  // at least 2
  std::vector<std::string> WColor2;      // at least 3
  std::string WAlcohol;
  std::string WPaint;
  std::vector<std::string> WPush25;  // at least 3
  std::string WTrowel;
  std::string WSoil;
  std::string WBLock;
  std::vector<std::string> WPush;      // at least 3
  std::vector<std::string> WPush4;     // at least 6
  std::vector<std::string> WRotation;  // at least 3
  std::string WChoushin;
  std::vector<std::string> WSetChoushin;  // at least 2
  std::string WOrder2;
  std::vector<std::string> WSetBattery;  // at least 2
  std::string WBlackLightOn;
  std::string WCalendar;
  std::vector<std::string> WSetCalendar;    // at least 2
  std::vector<std::string> WNumberF;        // at least 2
  std::vector<std::string> WSetFlashDrive;  // at least 2
  std::vector<std::string> WPencil1;        // at least 2
  std::vector<std::string> WBlackKey;       // at least 3
  std::vector<std::string> WBalloon;        // at least 2
  std::vector<std::string> WPutCoin;        // at least 2
  std::string WWater;
  std::vector<std::string> WWatering;  // at least 2
  std::string WToolBox;
  std::string WCIHint;
  std::vector<std::string> WCI;         // at least 3
  std::vector<std::string> WOrder;      // at least 3
  std::vector<std::string> WPush9;      // at least 3
  std::vector<std::string> WNumber2;    // at least 6
  std::vector<std::string> WMicrowave;  // at least 2
  std::string WBookshelfLid;
  std::vector<std::string> WCBox;   // at least 2
  std::vector<std::string> WBolt5;  // at least 3
  std::string WSlider;
  std::string WGear5;
  std::vector<std::string> WPosition;  // at least 3
  std::string WColor;
  std::string WLadder;
  std::string WSetLadder;
  std::string WOrder6;
  std::vector<std::string> WRedLock;  // at least 2
  std::vector<std::string> WN3Hint;   // at least 3
  std::vector<std::string> WNumber3;  // at least 4
  std::vector<std::string> WBolt1;    // at least 2
  std::string WBolt2;
  std::string WBolt3;
  std::string WGear4;
  std::string WSetGears;
  std::string WBlockade;
  std::vector<std::string> WNumber;   // at least 2
  std::vector<std::string> WElvDoor;  // at least 3
  std::vector<std::string> WOrder5;   // at least 2

  void awake() override;
  // Shows the first page of the latest unlocked hint.
  void onEnable() override;

  // Opens the hint view for the current puzzle when its hint is unlocked, else the prompt.
  void HintButtonClick();
  // Unlocks the hint of the first puzzle that is neither done nor unlocked, shows its first
  // page and saves. Called once the rewarded ad has given its reward.
  void ChangeHint();
  // Shows the page after the one on view, in the latest unlocked hint of more than one page.
  void NextButton();

  // The picture fields, their least counts and the two pages named against the rule.
  static const PictureShelf<HintButton>& pictureShelf();

 private:
  void showFirstPage(std::size_t row);
  void showPage(std::string_view pageName);
};

}  // namespace ff
