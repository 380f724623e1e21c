/*
 * Pages through puzzle answers and moves a marker over them, keeping no page number of its own.
 * One row number indexes the progress order, the answer catalogue and the marker table alike, so
 * their order must stay the same. A click places or hides the marker and opens the view or the
 * prompt, and ChangeAnswer sets an answer flag after the reward. NextButton finds its place again
 * by comparing AnswerImage's picture with the pages of the latest unlocked answer. Page names
 * become pictures through pictureShelf.
 */
#include "hints/AnswerButton.h"

#include <array>

#include "hints/AnswerCatalogue.h"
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

// Given to latestUnlocked as the test for rows to pass over, so that NextButton works on an answer
// that has a next page.
bool singlePageAnswer(std::size_t row) {
  return answerCatalogue()[row].singlePage();
}

// The answer can be asked for once the hint of an unsolved puzzle is unlocked; with every
// puzzle before the last one done, once the last one's hint is.
bool answerAvailable(const SaveData& save) {
  // Stops one short of the last row: with three rows, i would take 0 and 1. The last row is left
  // to H_Order5 alone, with no isDone test, so once that hint is unlocked the button stays
  // pressable even when everything is solved.
  for (std::size_t i = 0; i + 1 < kPuzzleCount; ++i) {
    const PuzzleRow& row = kProgressOrder[i];
    if (save.*(row.hintFlag) && !isDone(row, save)) return true;
  }
  return save.H_Order5;
}

}  // namespace

const PictureShelf<AnswerButton>& AnswerButton::pictureShelf() {
  // The tables are static, so they are built once and outlive each call. The array is sized by the
  // puzzle count, so an entry too many does not compile. Each number is the least count that awake
  // checks the scene's array against.
  static const std::array<PictureField<AnswerButton>, kPuzzleCount> fields{{
      pictures("WKeyCard", &AnswerButton::WKeyCard, 2),
      pictures("WSetKeyCard", &AnswerButton::WSetKeyCard, 3),
      pictures("WColor2", &AnswerButton::WColor2, 5),
      pictures("WAlcohol", &AnswerButton::WAlcohol, 2),
      pictures("WPaint", &AnswerButton::WPaint, 2),
      pictures("WPush25", &AnswerButton::WPush25, 4),
      pictures("WTrowel", &AnswerButton::WTrowel, 2),
      pictures("WSoil", &AnswerButton::WSoil, 2),
      pictures("WBLock", &AnswerButton::WBLock, 2),
      pictures("WPush", &AnswerButton::WPush, 9),
      pictures("WPush4", &AnswerButton::WPush4, 9),
      pictures("WRotation", &AnswerButton::WRotation, 7),
      onePicture("WChoushin", &AnswerButton::WChoushin),
      pictures("WSetChoushin", &AnswerButton::WSetChoushin, 3),
      pictures("WOrder2", &AnswerButton::WOrder2, 4),
      pictures("WSetBattery", &AnswerButton::WSetBattery, 3),
      pictures("WBlackLightOn", &AnswerButton::WBlackLightOn, 2),
      pictures("WCalendar", &AnswerButton::WCalendar, 2),
      pictures("WSetCalendar", &AnswerButton::WSetCalendar, 3),
      pictures("WNumberF", &AnswerButton::WNumberF, 5),
      pictures("WSetFlashDrive", &AnswerButton::WSetFlashDrive, 3),
      pictures("WPencil1", &AnswerButton::WPencil1, 3),
      pictures("WBlackKey", &AnswerButton::WBlackKey, 4),
      pictures("WBalloon", &AnswerButton::WBalloon, 3),
      pictures("WPutCoin", &AnswerButton::WPutCoin, 3),
      pictures("WWater", &AnswerButton::WWater, 2),
      pictures("WWatering", &AnswerButton::WWatering, 3),
      pictures("WToolBox", &AnswerButton::WToolBox, 3),
      onePicture("WCIHint", &AnswerButton::WCIHint),
      pictures("WCI", &AnswerButton::WCI, 4),
      pictures("WOrder", &AnswerButton::WOrder, 6),
      pictures("WPush9", &AnswerButton::WPush9, 5),
      pictures("WNumber2", &AnswerButton::WNumber2, 12),
      pictures("WMicrowave", &AnswerButton::WMicrowave, 3),
      pictures("WBookshelfLid", &AnswerButton::WBookshelfLid, 2),
      pictures("WCBox", &AnswerButton::WCBox, 3),
      pictures("WBolt5", &AnswerButton::WBolt5, 4),
      onePicture("WSlider", &AnswerButton::WSlider),
      onePicture("WGear5", &AnswerButton::WGear5),
      pictures("WPosition", &AnswerButton::WPosition, 5),
      pictures("WColor", &AnswerButton::WColor, 4),
      pictures("WLadder", &AnswerButton::WLadder, 2),
      pictures("WSetLadder", &AnswerButton::WSetLadder, 2),
      pictures("WOrder6", &AnswerButton::WOrder6, 3),
      pictures("WRedLock", &AnswerButton::WRedLock, 3),
      pictures("WN3Hint", &AnswerButton::WN3Hint, 4),
      pictures("WNumber3", &AnswerButton::WNumber3, 6),
      pictures("WBolt1", &AnswerButton::WBolt1, 3),
      pictures("WBolt2", &AnswerButton::WBolt2, 2),
      pictures("WBolt3", &AnswerButton::WBolt3, 2),
      onePicture("WGear4", &AnswerButton::WGear4),
      pictures("WSetGears", &AnswerButton::WSetGears, 2),
      pictures("WBlockade", &AnswerButton::WBlockade, 2),
      pictures("WNumber", &AnswerButton::WNumber, 4),
      pictures("WElvDoor", &AnswerButton::WElvDoor, 4),
      pictures("WOrder5", &AnswerButton::WOrder5, 6),
  }};
  // This page name does not lead to its field by itself, so it is mapped by hand. Counting from
  // zero, 8 is the ninth picture, which is why WPush4 needs at least 9.
  static const std::array<IrregularPage, 1> irregular{{
      {"WPushH0", {"WPush4", 8}},
  }};
  static const PictureShelf<AnswerButton> shelf{fields, irregular};
  return shelf;
}

void AnswerButton::awake() {
  // Only reports the fields that are too short; the viewer goes on working with the pictures it
  // has.
  const std::string missing = pictureShelf().shortFields(*this);
  if (!missing.empty())
    reportProblem("AnswerButton on \"" + gameObject().name() + "\" lacks answer pages: " + missing);
}

void AnswerButton::start() {
  rectTransform = Circle != nullptr ? Circle->getComponent<RectTransform>() : nullptr;
}

// Read afresh on each update, so the button follows a newly unlocked hint or a solved puzzle
// without being told.
void AnswerButton::update() {
  if (answerButton != nullptr) answerButton->interactable = answerAvailable(SaveData::Instance());
}

void AnswerButton::onEnable() {
  // The test that is false for each row passes over nothing, so one-page answers count here,
  // unlike in NextButton. With nothing unlocked, the picture stays as it was.
  const std::optional<std::size_t> row =
      latestUnlocked(SaveData::Instance(), &PuzzleRow::answerFlag, [](std::size_t) { return false; });
  if (row) showPage(answerCatalogue()[*row].steps.front().page);
}

void AnswerButton::AnswerButtonClick() {
  const SaveData& save = SaveData::Instance();
  const std::size_t row = currentPuzzle(save);
  // Gear4's one-page answer has no next page; the button comes back for the next answer.
  setActive(nextButton, !singlePageAnswer(row));
  if (save.*(kProgressOrder[row].answerFlag)) {
    setActive(MenuCanvas, false);
    setActive(AnswerCanvas, true);
  } else {
    setActive(AnswerButtonCanvas, true);
  }
  // Placed in both cases, so it is in place when a later reward opens the view.
  if (const std::optional<Marker>& marker = kAnswerMarkers[row].marker)
    applyMarker(*marker);
  else
    setActive(Circle, false);
}

void AnswerButton::ChangeAnswer() {
  SaveData& save = SaveData::Instance();
  // The row is chosen before its flag is set. Setting the flag takes the row out of the next
  // search, so a second call would unlock the following puzzle: call this once per reward.
  if (const std::optional<std::size_t> row = firstLockedUnsolved(save, &PuzzleRow::answerFlag)) {
    showPage(answerCatalogue()[*row].steps.front().page);
    save.*(kProgressOrder[*row].answerFlag) = true;
  }
  save.Save();
}

void AnswerButton::NextButton() {
  const std::optional<std::size_t> row =
      latestUnlocked(SaveData::Instance(), &PuzzleRow::answerFlag, singlePageAnswer);
  if (!row || AnswerImage == nullptr) return;
  const std::vector<AnswerStep>& steps = answerCatalogue()[*row].steps;
  const std::string onView = AnswerImage->picture;
  // The page on view is found by its picture and the first match wins, so the pages of one answer
  // need different pictures. With three steps, a match at i = 2 gives (2 + 1) % 3 = 0, the first
  // page again; with no match, nothing changes.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string* held = pictureShelf().picture(*this, steps[i].page);
    // An unfilled page is passed over, or it would match an image that has no picture yet.
    if (held == nullptr || held->empty() || *held != onView) continue;
    // The action belongs to the page being left, so it is taken from step i and not from the step
    // shown next.
    carryOut(steps[i].leave);
    showPage(steps[(i + 1) % steps.size()].page);
    return;
  }
}

// Only sizes and places the marker; showing or hiding it is up to the callers. A marker of 100 by
// 60 at (20, -40) gives Size (100, 60) and Pos (20, -40, 0).
void AnswerButton::applyMarker(const Marker& marker) {
  Size = {marker.width, marker.height};
  Pos = {marker.x, marker.y, 0.0f};
  // A viewer whose object has not started yet (an inactive view) still places the marker.
  if (rectTransform == nullptr && Circle != nullptr) rectTransform = Circle->getComponent<RectTransform>();
  if (rectTransform == nullptr) return;
  rectTransform->sizeDelta = Size;
  // The marker is anchored at its parent's centre, so its anchored position is its local position.
  rectTransform->anchoredPosition = {Pos.x, Pos.y};
  rectTransform->gameObject().setLocalPosition(Pos);
}

// The order matters when several parts are set: an action with both show and hide leaves the
// marker hidden, though it is still placed.
void AnswerButton::carryOut(const MarkerAction& action) {
  if (action.show) setActive(Circle, true);
  if (action.hide) setActive(Circle, false);
  if (action.place) applyMarker(*action.place);
}

// A name that finds no picture leaves the present page on view.
void AnswerButton::showPage(std::string_view pageName) {
  if (AnswerImage == nullptr) return;
  if (const std::string* picture = pictureShelf().picture(*this, pageName)) AnswerImage->picture = *picture;
}

}  // namespace ff
