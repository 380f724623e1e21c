#include "shell/AwakeScript.h"

#include <memory>
#include <string>

#include "exploration/SetLayerRecursively.h"
#include "platform/Diagnostics.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "state/SaveData.h"

namespace ff {

namespace {

// A cleared padlock hangs turned a quarter about the vertical axis.
constexpr Vec3 kOpenedLockAngles{0.0f, 90.0f, 0.0f};

void showOpenedLock(GameObject* lock) {
  if (lock == nullptr) return;
  SetLayerRecursively::Show(lock);
  lock->setLocalEulerAngles(kOpenedLockAngles);
}

// The owner of a material of the scene: the swap puts the very material of the scene into the slot,
// not a copy.
std::shared_ptr<Material> sharedMaterial(const World& world, const Material* material) {
  std::shared_ptr<Material> owner;
  if (material == nullptr) return owner;
  world.forEachObject([&](const GameObject& object) {
    if (owner != nullptr) return;
    for (const auto& component : object.components())
      if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
        for (const auto& candidate : renderer->materials)
          if (candidate.get() == material) owner = candidate;
  });
  return owner;
}

}  // namespace

void AwakeScript::awake() {
  eventsystem = &eventSystem();
  // The button's own material usually lives only in the machine's slot: hold both, or the first
  // swap would free the one that the second swap puts back.
  heldMaterials_ = {sharedMaterial(world(), vMBMaterial), sharedMaterial(world(), newVMBMaterial)};
  if (instance == nullptr || instance->gameObject().destroyed()) instance = this;
}

void AwakeScript::start() {
  SaveData& save = SaveData::Instance();
  if (backButton != nullptr) backButton->interactable = false;  // the room view has nothing to go back from
  if (pHintArrow != nullptr && save.C_SetKeyCard && !save.C_Push) pHintArrow->setActive(true);
  if (save.C_PutCoin && !save.C_Water) VendingMachine();  // the coin is in, the can not yet taken
  if (save.C_BlackLock) showOpenedLock(blackLock);
  if (save.C_WhiteLock) showOpenedLock(whiteLock);
}

void AwakeScript::onDestroy() {
  if (instance == this) instance = nullptr;
}

void AwakeScript::putOnVendingButton(Material* material) {
  if (vendingMachine == nullptr || material == nullptr) return;
  vMMaterials = vendingMachine->materials;
  if (vMMaterials.size() <= kVendingButtonSlot) {
    reportProblem("the vending machine has no material slot " + std::to_string(kVendingButtonSlot) +
                  " for its button");
    return;
  }
  std::shared_ptr<Material> shared;
  for (const auto& held : heldMaterials_)
    if (held.get() == material) shared = held;
  if (shared == nullptr) shared = sharedMaterial(world(), material);
  if (shared == nullptr) {
    reportProblem("the vending machine's button material belongs to no renderer of the scene");
    return;
  }
  vMMaterials[kVendingButtonSlot] = std::move(shared);
  vendingMachine->materials = vMMaterials;
}

void AwakeScript::VendingMachine() {
  putOnVendingButton(newVMBMaterial);
}

void AwakeScript::VendingMachine1() {
  putOnVendingButton(vMBMaterial);
}

void AwakeScript::N2Hint() {
  SaveData& save = SaveData::Instance();
  save.C_N2Hint = true;
  save.Save();
}

void AwakeScript::N2HintBook() {
  SaveData& save = SaveData::Instance();
  save.C_N2HintBook = true;
  save.Save();
}

}  // namespace ff
