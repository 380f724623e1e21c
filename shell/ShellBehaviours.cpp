/*
 * Ties eight behaviour classes to the string names under which their members can be reached. Each
 * chain pairs field names with member pointers and operation names with method pointers, so the
 * compiler catches a wrong member but not a misspelt string. Control enters at
 * registerShellBehaviours, which hands the table function to the registry; no behaviour is created
 * here. SoundOnly differs from the rest: its operations are generated from its own cue array.
 */
#include <cstddef>
#include <string>
#include <utility>

#include "exploration/CameraController.h"
#include "exploration/Elevator.h"
#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/Registry.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "shell/CameraAsp.h"
#include "shell/Fade.h"
#include "shell/GameClear.h"
#include "shell/HomeVolumeButton.h"
#include "shell/ShellBehaviours.h"
#include "shell/SoundOnly.h"
#include "shell/TitleButton.h"
#include "shell/TitleProgress.h"

namespace ff {

namespace {

// The comma fold makes one op call per row, in row order. Each Play<Row> is a distinct method
// without arguments, so the method pointer alone carries the row: row 1 registers "Swipe" as
// Play<1>, which plays kCues[1] at volume rate 0.2 and pitch 5.0.
template <std::size_t... Row>
void addSoundOnlyCues(ClassBuilder<SoundOnly>& builder, std::index_sequence<Row...>) {
  (builder.op(std::string(SoundOnly::kCues[Row].operation), &SoundOnly::Play<Row>), ...);
}

}  // namespace

// The title, fades and scene changes, hub and screen fit, sound and volume: each class with its scene fields
// and its operations, in one table.
namespace {
void table(Registry& registry) {
  // "Load" is also the string LoadGame passes to invoke, so change both together.
  registry.add<TitleButton>("TitleButton")
      .field("NGCanvas", &TitleButton::NGCanvas)
      .field("High", &TitleButton::High)
      .field("Low", &TitleButton::Low)
      .field("qualityLevel", &TitleButton::qualityLevel)
      .field("HtPCanvas", &TitleButton::HtPCanvas)
      .field("HtP", &TitleButton::HtP)
      .field("HtPen", &TitleButton::HtPen)
      .field("HtPja", &TitleButton::HtPja)
      .field("ButtonText", &TitleButton::ButtonText)
      .field("JapaneseFont", &TitleButton::JapaneseFont)
      .field("HtPPageLabel", &TitleButton::HtPPageLabel)
      .field("HtPNextText", &TitleButton::HtPNextText)
      .field("HtPCloseText", &TitleButton::HtPCloseText)
      .op("NewGameButton", &TitleButton::NewGameButton)
      .op("NoButton", &TitleButton::NoButton)
      .op("NewGameYesButton", &TitleButton::NewGameYesButton)
      .op("LoadGame", &TitleButton::LoadGame)
      .op("Load", &TitleButton::Load)
      .op("QuitGameButton", &TitleButton::QuitGameButton)
      .op("ChangeQuality", &TitleButton::ChangeQuality)
      .op("HtPButton", &TitleButton::HtPButton)
      .op("ChangeHtP", &TitleButton::ChangeHtP);

  // No operations: start does all the work and reads these fields once, so they must be set before
  // it runs.
  registry.add<TitleProgress>("TitleProgress")
      .field("continueImage", &TitleProgress::continueImage)
      .field("continueLabel", &TitleProgress::continueLabel)
      .field("nothingToContinue", &TitleProgress::nothingToContinue)
      .field("newGameMessage", &TitleProgress::newGameMessage)
      .field("messageWithProgress", &TitleProgress::messageWithProgress)
      .field("messageWithoutProgress", &TitleProgress::messageWithoutProgress);

  // "FadeIn", "PanelOff" and "Ad" are also passed to invoke as strings inside Fade.
  // interstitialAdScript has no entry because Ad looks it up by object name on each call.
  registry.add<Fade>("Fade")
      .field("fadePanelCanvas", &Fade::fadePanelCanvas)
      .field("fadePanel", &Fade::fadePanel)
      .field("quiteCanvas", &Fade::quiteCanvas)
      .op("FadeOut", &Fade::FadeOut)
      .op("FadeIn", &Fade::FadeIn)
      .op("Loada", &Fade::Loada)
      .op("Quit", &Fade::Quit)
      .op("PanelOff", &Fade::PanelOff)
      .op("Ad", &Fade::Ad);

  // ClearCanvas, Canvas and BackGroundCanvas share one type, so swapping two of them would still
  // compile.
  registry.add<GameClear>("GameClear")
      .field("ClearCanvas", &GameClear::ClearCanvas)
      .field("PanelCanvas", &GameClear::PanelCanvas)
      .field("Canvas", &GameClear::Canvas)
      .field("BackGroundCanvas", &GameClear::BackGroundCanvas)
      .field("ButtonText", &GameClear::ButtonText)
      .field("JapaneseFont", &GameClear::JapaneseFont)
      .op("GC", &GameClear::GC)
      .op("GC2", &GameClear::GC2);

  // Run-time state has no entry: awake sets eventsystem, putOnVendingButton refills vMMaterials
  // from the machine, and the bool flags start false with each new hub.
  registry.add<AwakeScript>("AwakeScript")
      .field("maincamera", &AwakeScript::maincamera)
      .field("leftButton", &AwakeScript::leftButton)
      .field("rightButton", &AwakeScript::rightButton)
      .field("backButton", &AwakeScript::backButton)
      .field("canvas", &AwakeScript::canvas)
      .field("pHintArrow", &AwakeScript::pHintArrow)
      .field("bLCircle", &AwakeScript::bLCircle)
      .field("elevator", &AwakeScript::elevator)
      .field("vendingMachine", &AwakeScript::vendingMachine)
      .field("vMBMaterial", &AwakeScript::vMBMaterial)
      .field("newVMBMaterial", &AwakeScript::newVMBMaterial)
      .field("blackLock", &AwakeScript::blackLock)
      .field("whiteLock", &AwakeScript::whiteLock)
      .field("microwaveIce", &AwakeScript::microwaveIce)
      .field("microwaveWornKey", &AwakeScript::microwaveWornKey)
      .field("cc", &AwakeScript::cc)
      .field("camera5FE", &AwakeScript::camera5FE)
      .op("VendingMachine", &AwakeScript::VendingMachine)
      .op("VendingMachine1", &AwakeScript::VendingMachine1)
      .op("N2Hint", &AwakeScript::N2Hint)
      .op("N2HintBook", &AwakeScript::N2HintBook);

  // No operations: awake and update both run fit, which reads these fields afresh, so a changed
  // value shows at the next update.
  registry.add<CameraAsp>("CameraAsp")
      .field("_camera", &CameraAsp::_camera)
      .field("_isDisable", &CameraAsp::_isDisable)
      .field("_baseAspect", &CameraAsp::_baseAspect)
      .field("_baseFieldOfView", &CameraAsp::_baseFieldOfView);

  // img has no entry because start takes it from volumeButton.
  registry.add<HomeVolumeButton>("HomeVolumeButton")
      .field("volumeButton", &HomeVolumeButton::volumeButton)
      .field("vol0", &HomeVolumeButton::vol0)
      .field("vol1", &HomeVolumeButton::vol1)
      .field("vol2", &HomeVolumeButton::vol2)
      .field("vol3", &HomeVolumeButton::vol3)
      .field("vol4", &HomeVolumeButton::vol4)
      .op("VolumeChange", &HomeVolumeButton::VolumeChange)
      .op("HomeButton", &HomeVolumeButton::HomeButton)
      .op("Load", &HomeVolumeButton::Load);

  // The builder needs a name here, since the helper takes it by non-const reference.
  auto soundOnly = registry.add<SoundOnly>("SoundOnly");
  // The sequence runs from 0 to kCues.size() - 1, now 0 to 5, so a row added to kCues is
  // registered without a change here.
  addSoundOnlyCues(soundOnly, std::make_index_sequence<SoundOnly::kCues.size()>{});
}

}  // namespace

// Once per registry, however often it is asked for.
void registerShellBehaviours(Registry& registry) {
  // Passed uncalled, so that the registry decides whether it runs.
  registry.once(&table);
}

}  // namespace ff
