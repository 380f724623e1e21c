/*
 * Compares the letter labels with the answer and, when Clear accepts them, swaps the lock for the
 * marimba. On load, awake goes straight to that end state if the solve is already saved.
 */
#include "puzzles/CharacterInputPanel.h"

#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "shell/SoundKeys.h"

namespace ff {

CharacterInputPanel::CharacterInputPanel() : DialLockPanel(dial_locks::kCharacterInputPanel) {}

bool CharacterInputPanel::CheckClearCI() {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == nullptr) continue;
    // The size test comes first, so a label beyond the answer's end fails the row instead of being
    // indexed.
    if (i >= answer.size() || text[i]->text() != answer[i]) return false;
  }
  return true;
}

void CharacterInputPanel::awake() {
  if (!SaveData::Instance().C_CI) return;
  hide(&gameObject());
  show(marimba);
}

void CharacterInputPanel::switchOffDials() {
  for (ff::Collider* collider : dialCollider)
    if (collider != nullptr) collider->setEnabled(false);
}

void CharacterInputPanel::reward() {
  setBackInteractable(false);
  // The back button stays off during this one-second delay; Open turns it on again.
  invoke("Open", 1.0);
}

void CharacterInputPanel::Open() {
  audio().playSE(sound::putting_a_book4, 1, 0, 0.6f);
  hide(&gameObject());
  show(marimba);
  setBackInteractable(true);
}

}  // namespace ff
