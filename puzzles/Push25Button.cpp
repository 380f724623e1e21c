#include "puzzles/Push25Button.h"

#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "puzzles/Push25Panel.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {
// The button face takes on the look of one of the board's materials.
void wear(MeshRenderer* face, const Material* look) {
  if (face == nullptr || look == nullptr) return;
  if (Material* own = face->material(0)) *own = *look;
}
}  // namespace

void Push25Button::awake() {
  const SaveData& save = SaveData::Instance();
  if (save.C_SetKeyCard) ChangeMaterial();
  if (!save.C_Push25) return;
  if (bc != nullptr) bc->setEnabled(false);
  if (aaa && panel != nullptr) wear(button, panel->on);
}

void Push25Button::P25Button() {
  if (subCamera != nullptr && !subCamera->activeInHierarchy()) return;
  if (!SaveData::Instance().C_SetKeyCard) return;  // the board has no power before the key card
  audio().playSE(sound::EButton, 1, 0, 1);
  on = !on;
  if (panel == nullptr) return;
  wear(button, on ? panel->on : panel->off);
  panel->Clear();
}

void Push25Button::ChangeMaterial() {
  if (panel != nullptr) wear(button, panel->off);
}

}  // namespace ff
