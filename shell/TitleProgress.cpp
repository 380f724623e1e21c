/*
 * Checks the saved record once, when the title starts, and sets the title's look and texts to
 * match.
 */
#include "shell/TitleProgress.h"

#include "platform/GameObject.h"
#include "state/SaveData.h"

namespace ff {

namespace {

constexpr float kDimmed = 0.45f;  // what is left of a dimmed button's colour

}  // namespace

bool TitleProgress::hasProgress(const SaveData& save) {
  // Going through the field table means a new C_ flag counts without a change here.
  for (const SaveData::FieldInfo& field : SaveData::fieldTable())
    if (field.type == SaveData::FieldType::Bool && field.name.starts_with("C_") && save.*field.boolMember)
      return true;
  return false;
}

void TitleProgress::start() {
  const bool progress = hasProgress(SaveData::Instance());
  if (!progress) {
    // Scales the alpha already set: 0.8 becomes 0.36.
    if (continueImage != nullptr) continueImage->color.a *= kDimmed;
    if (continueLabel != nullptr) continueLabel->color.a *= kDimmed;
  }
  if (nothingToContinue != nullptr) nothingToContinue->setActive(!progress);
  if (newGameMessage != nullptr)
    newGameMessage->text = progress ? messageWithProgress : messageWithoutProgress;
}

}  // namespace ff
