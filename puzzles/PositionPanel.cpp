/*
 * Ends a solved slider lock: reward() holds the back button and Open() swaps the panel for the
 * open lid one second later. When C_Position is already saved, awake() makes the same swap at
 * once, without the sound.
 */
#include "puzzles/PositionPanel.h"

#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "puzzles/PositionDial.h"
#include "shell/SoundKeys.h"

namespace ff {

PositionPanel::PositionPanel() : DialLockPanel(dial_locks::kPositionPanel) {}

bool PositionPanel::CheckClearN() {
  return rowShowsAnswer(positionDials, correctAnswer);
}

void PositionPanel::awake() {
  if (!SaveData::Instance().C_Position) return;
  hide(&gameObject());
  show(openLid);
}

void PositionPanel::switchOffDials() {
  switchOffRow(positionDials);
}

void PositionPanel::reward() {
  setBackInteractable(false);
  invoke("Open", 1.0);
}

void PositionPanel::Open() {
  hide(&gameObject());
  show(openLid);
  audio().playSE(sound::Remove_Lid_from_Metal_Garbage_Can, 1, 0, 1);
  // Undoes the hold set in reward(); without it the back button would stay dead.
  setBackInteractable(true);
}

}  // namespace ff
