/*
 * Carries out the title screen's button presses. New game and continue both go through LoadGame,
 * which starts the fade and schedules Load; Load leaves the scene change to Fade. A quality change
 * goes to the device, the High and Low objects and the saved record together. The guide stores no
 * page number: the name of the picture on show is its only state.
 */
#include "shell/TitleButton.h"

#include <string_view>

#include "platform/AudioManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "shell/Fade.h"
#include "shell/JapaneseLabel.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

constexpr const char* kSurvivingCanvas = "DontDestroyCanvas";
constexpr const char* kQuitDialog = "QuitCanvas";

// The guide's next page by the picture now shown; no pages means close the guide.
struct PageTurn {
  std::string_view current;
  std::array<std::string, 3> TitleButton::*pages;
  std::size_t next;
};
// "htp1ja" leads to HtPja[1]. A picture with no row here leaves the guide as it is, so these names
// must match the strings in HtPen and HtPja.
constexpr std::array<PageTurn, 6> kPageTurns{{
    {"htp1en", &TitleButton::HtPen, 1},
    {"htp1ja", &TitleButton::HtPja, 1},
    {"htp2en", &TitleButton::HtPen, 2},
    {"htp2ja", &TitleButton::HtPja, 2},
    {"htp3en", nullptr, 0},
    {"htp3ja", nullptr, 0},
}};

bool japanese(const Device& device) {
  return device.systemLanguage() == SystemLanguage::Japanese;
}

void setActive(GameObject* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

}  // namespace

void TitleButton::awake() {
  showQuality(SaveData::Instance().LowQuality);
  if (japanese(device()))
    for (Text* label : ButtonText) useJapaneseFont(label, JapaneseFont);
}

void TitleButton::start() {
  showQualityLabel(device().qualityLevel() != kHighQuality);
}

void TitleButton::click() {
  audio().playSE(sound::PButton, 1.0f, 0.0f, sound::kScreenButtonPitch);
}

void TitleButton::showQuality(bool low) {
  device().setQualityLevel(low ? kLowQuality : kHighQuality);
  showQualityLabel(low);
}

void TitleButton::showQualityLabel(bool low) {
  setActive(High, !low);
  setActive(Low, low);
}

void TitleButton::NewGameButton() {
  click();
  setActive(NGCanvas, true);
}

void TitleButton::NoButton() {
  click();
  setActive(NGCanvas, false);
}

void TitleButton::NewGameYesButton() {
  SaveData& save = SaveData::Instance();
  save.Delete();  // also clears LowQuality: the quality chosen here is put back
  qualityLevel = device().qualityLevel();
  save.LowQuality = qualityLevel != kHighQuality;
  // Delete resets only the record in memory; this call writes it to the save file.
  save.Save();
  LoadGame();
}

void TitleButton::LoadGame() {
  click();
  if (Fade::instance != nullptr) Fade::instance->FadeOut();
  // The delay equals Fade::kFadeSeconds, so the panel has had its full fade time before the scene
  // changes.
  invoke("Load", kLoadAfterFadeOut);
}

void TitleButton::Load() {
  if (Fade::instance != nullptr) Fade::instance->Loada();
}

void TitleButton::QuitGameButton() {
  click();
  GameObject* canvas = world().find(kSurvivingCanvas);
  setActive(canvas != nullptr ? canvas->find(kQuitDialog) : nullptr, true);
}

void TitleButton::ChangeQuality() {
  click();
  SaveData& save = SaveData::Instance();
  const bool low = !save.LowQuality;
  showQuality(low);
  save.LowQuality = low;
  save.Save();
}

void TitleButton::HtPButton() {
  click();
  setActive(HtPCanvas, true);
  // Each opening starts again at the first page, since closing leaves the last picture in place.
  if (HtP != nullptr) HtP->picture = (japanese(device()) ? HtPja : HtPen)[0];
  showPageLabel();
}

void TitleButton::showPageLabel() {
  if (HtPPageLabel == nullptr || HtP == nullptr) return;
  const bool last = HtP->picture == HtPen[2] || HtP->picture == HtPja[2];
  HtPPageLabel->text = last ? HtPCloseText : HtPNextText;
}

void TitleButton::ChangeHtP() {
  click();
  if (HtP == nullptr) return;
  for (const PageTurn& turn : kPageTurns) {
    if (HtP->picture != turn.current) continue;
    if (turn.pages == nullptr)
      setActive(HtPCanvas, false);
    else
      HtP->picture = (this->*turn.pages)[turn.next];
    showPageLabel();
    // One press turns one page. Without this return the loop would go on with the new picture:
    // "htp1en" becomes "htp2en", which matches a later row, and so on until the guide closes.
    return;
  }
}

}  // namespace ff
