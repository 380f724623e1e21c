/*
 * Steps the dial's letter on a tap while its close-up shows, then has the panel check the row, in
 * that order so that the check reads the new label.
 */
#include "puzzles/CharacterInputDial.h"

#include <array>
#include <string>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "puzzles/CharacterInputPanel.h"

namespace ff {

namespace {
constexpr std::array<std::string_view, 8> kLetters{"A", "D", "E", "I", "O", "T", "X", "Z"};
}  // namespace

std::string_view CharacterInputDial::nextLetter(std::string_view letter) {
  // "D" at index 1 gives "E"; "Z" at index 7 gives (7 + 1) % 8 = 0, which is "A".
  for (std::size_t i = 0; i < kLetters.size(); ++i)
    if (kLetters[i] == letter) return kLetters[(i + 1) % kLetters.size()];
  return letter;
}

ff::Collider* CharacterInputDial::tapCollider() const {
  return gameObject().getComponent<BoxCollider>();
}

void CharacterInputDial::ChangeCharacter() {
  if (!closeUpShowing()) return;
  if (text != nullptr) {
    // This named copy must outlive the call, since nextLetter may return a view of it.
    const std::string current = text->text();
    text->setText(nextLetter(current));
  }
  if (panel != nullptr) panel->Clear();
}

void CharacterInputDial::awake() {
  if (SaveData::Instance().C_CI) switchOffTap();
}

}  // namespace ff
