/*
 * Shows the hint of a puzzle page by page, with the progress record deciding which hint that is.
 * HintButtonClick opens the view or the prompt for the current puzzle, ChangeHint unlocks the next
 * hint after the reward, and NextButton steps through the latest unlocked one. A row number is the
 * index into both the progress order and hintRuns, so the two must keep the same order. Pages are
 * handled by name, and pictureShelf turns a name into the picture held in this object's fields.
 */
#include "hints/HintButton.h"

#include <array>

#include "hints/HintRuns.h"
#include "hints/ProgressOrder.h"
#include "platform/Diagnostics.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "state/SaveData.h"

namespace ff {

namespace {

void setActive(GameObject* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

// Serves both to hide the next button and as the test by which latestUnlocked passes over rows in
// NextButton.
bool singlePageHint(std::size_t row) {
  return hintRuns()[row].singlePage();
}

}  // namespace

const PictureShelf<HintButton>& HintButton::pictureShelf() {
  // Built on the first call and then shared by all viewers, since it holds pointers to members and
  // not the pictures themselves. A field moved from one picture to an array needs its entry here
  // changed as well.
  static const std::array<PictureField<HintButton>, kPuzzleCount> fields{{
      onePicture("WKeyCard", &HintButton::WKeyCard),
      pictures("WSetKeyCard", &HintButton::WSetKeyCard, 2),
      pictures("WColor2", &HintButton::WColor2, 3),
      onePicture("WAlcohol", &HintButton::WAlcohol),
      onePicture("WPaint", &HintButton::WPaint),
      pictures("WPush25", &HintButton::WPush25, 3),
      onePicture("WTrowel", &HintButton::WTrowel),
      onePicture("WSoil", &HintButton::WSoil),
      onePicture("WBLock", &HintButton::WBLock),
      pictures("WPush", &HintButton::WPush, 3),
      pictures("WPush4", &HintButton::WPush4, 6),
      pictures("WRotation", &HintButton::WRotation, 3),
      onePicture("WChoushin", &HintButton::WChoushin),
      pictures("WSetChoushin", &HintButton::WSetChoushin, 2),
      onePicture("WOrder2", &HintButton::WOrder2),
      pictures("WSetBattery", &HintButton::WSetBattery, 2),
      onePicture("WBlackLightOn", &HintButton::WBlackLightOn),
      onePicture("WCalendar", &HintButton::WCalendar),
      pictures("WSetCalendar", &HintButton::WSetCalendar, 2),
      pictures("WNumberF", &HintButton::WNumberF, 2),
      pictures("WSetFlashDrive", &HintButton::WSetFlashDrive, 2),
      pictures("WPencil1", &HintButton::WPencil1, 2),
      pictures("WBlackKey", &HintButton::WBlackKey, 3),
      pictures("WBalloon", &HintButton::WBalloon, 2),
      pictures("WPutCoin", &HintButton::WPutCoin, 2),
      onePicture("WWater", &HintButton::WWater),
      pictures("WWatering", &HintButton::WWatering, 2),
      onePicture("WToolBox", &HintButton::WToolBox),
      onePicture("WCIHint", &HintButton::WCIHint),
      pictures("WCI", &HintButton::WCI, 3),
      pictures("WOrder", &HintButton::WOrder, 3),
      pictures("WPush9", &HintButton::WPush9, 3),
      pictures("WNumber2", &HintButton::WNumber2, 6),
      pictures("WMicrowave", &HintButton::WMicrowave, 2),
      onePicture("WBookshelfLid", &HintButton::WBookshelfLid),
      pictures("WCBox", &HintButton::WCBox, 2),
      pictures("WBolt5", &HintButton::WBolt5, 3),
      onePicture("WSlider", &HintButton::WSlider),
      onePicture("WGear5", &HintButton::WGear5),
      pictures("WPosition", &HintButton::WPosition, 3),
      onePicture("WColor", &HintButton::WColor),
      onePicture("WLadder", &HintButton::WLadder),
      onePicture("WSetLadder", &HintButton::WSetLadder),
      onePicture("WOrder6", &HintButton::WOrder6),
      pictures("WRedLock", &HintButton::WRedLock, 2),
      pictures("WN3Hint", &HintButton::WN3Hint, 3),
      pictures("WNumber3", &HintButton::WNumber3, 4),
      pictures("WBolt1", &HintButton::WBolt1, 2),
      onePicture("WBolt2", &HintButton::WBolt2),
      onePicture("WBolt3", &HintButton::WBolt3),
      onePicture("WGear4", &HintButton::WGear4),
      onePicture("WSetGears", &HintButton::WSetGears),
      onePicture("WBlockade", &HintButton::WBlockade),
      pictures("WNumber", &HintButton::WNumber, 2),
      pictures("WElvDoor", &HintButton::WElvDoor, 3),
      pictures("WOrder5", &HintButton::WOrder5, 2),
  }};
  // Counting from zero, WPushH0 is the third picture of WPush and WNumberFA2 the second of
  // WNumberF, so their least counts of 3 and 2 must not be lowered.
  static const std::array<IrregularPage, 2> irregular{{
      {"WPushH0", {"WPush", 2}},
      {"WNumberFA2", {"WNumberF", 1}},
  }};
  static const PictureShelf<HintButton> shelf{fields, irregular};
  return shelf;
}

void HintButton::awake() {
  // A short field is reported once here and does not stop the viewer.
  const std::string missing = pictureShelf().shortFields(*this);
  if (!missing.empty())
    reportProblem("HintButton on \"" + gameObject().name() + "\" lacks hint pages: " + missing);
}

void HintButton::onEnable() {
  // Passes over no row, so that a one-page hint can be shown too.
  const std::optional<std::size_t> row =
      latestUnlocked(SaveData::Instance(), &PuzzleRow::hintFlag, [](std::size_t) { return false; });
  if (row) showFirstPage(*row);
}

void HintButton::HintButtonClick() {
  const SaveData& save = SaveData::Instance();
  // This is the current puzzle, which need not be the row that NextButton pages through, as that
  // one is picked from the unlocked hints.
  const std::size_t row = currentPuzzle(save);
  // One-page hints have no next page; the button comes back for the next hint that has one.
  setActive(nextButton, !singlePageHint(row));
  if (save.*(kProgressOrder[row].hintFlag)) {
    setActive(MenuCanvas, false);
    setActive(HintCanvas, true);
  } else {
    setActive(HintButtonCanvas, true);
  }
}

void HintButton::ChangeHint() {
  SaveData& save = SaveData::Instance();
  // Empty when each puzzle is either done or already unlocked; then the picture and the flags stay
  // as they are, but the record is still saved.
  if (const std::optional<std::size_t> row = firstLockedUnsolved(save, &PuzzleRow::hintFlag)) {
    showFirstPage(*row);
    // Set before Save, or the unlocked hint would be missing from the saved record.
    save.*(kProgressOrder[*row].hintFlag) = true;
  }
  save.Save();
}

void HintButton::NextButton() {
  const std::optional<std::size_t> row =
      latestUnlocked(SaveData::Instance(), &PuzzleRow::hintFlag, singlePageHint);
  if (!row || HintImage == nullptr) return;
  const HintRun& run = hintRuns()[*row];
  const std::string onView = HintImage->picture;
  // Looks for the page whose picture is on view and stops at the first match, so two pages of one
  // hint must not share a picture. If none matches, the press does nothing.
  for (std::size_t i = 0; i < run.pages.size(); ++i) {
    const std::string* held = pictureShelf().picture(*this, run.pages[i]);
    if (held == nullptr || held->empty() || *held != onView) continue;
    // After the last page the run names where to go on, which need not be the first page. With
    // three pages and afterLast 1, index 2 leads to index 1, so page 0 is not shown again.
    // afterLast must be a valid index into pages.
    showPage(run.pages[i + 1 < run.pages.size() ? i + 1 : run.afterLast]);
    return;
  }
}

// Needs a run with at least one page, since front on an empty list is undefined.
void HintButton::showFirstPage(std::size_t row) {
  showPage(hintRuns()[row].pages.front());
}

void HintButton::showPage(std::string_view pageName) {
  if (HintImage == nullptr) return;
  // An unknown page name keeps the old picture, so NextButton can still find its place.
  if (const std::string* picture = pictureShelf().picture(*this, pageName)) HintImage->picture = *picture;
}

}  // namespace ff
