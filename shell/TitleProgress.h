#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Ui.h"

namespace ff {

class SaveData;

// What the title shows of the saved game. With no progress to lose (no C_ flag set) Continue is
// dimmed, a note under it says there is nothing to continue, and the new-game dialog asks without
// the warning; with progress the dialog warns that it will be lost. The buttons keep their
// operations either way: Continue still starts the game.
class TitleProgress : public Behaviour {
 public:
  Image* continueImage = nullptr;
  Text* continueLabel = nullptr;
  GameObject* nothingToContinue = nullptr;
  Text* newGameMessage = nullptr;
  std::string messageWithProgress;
  std::string messageWithoutProgress;

  void start() override;
  static bool hasProgress(const SaveData& save);
};

}  // namespace ff
