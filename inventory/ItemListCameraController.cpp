#include "inventory/ItemListCameraController.h"

namespace ff {

void ItemListCameraController::awake() {
  if (instance == nullptr) instance = this;
}

void ItemListCameraController::onDestroy() {
  if (instance == this) instance = nullptr;
}

void ItemListCameraController::start() {}
void ItemListCameraController::update() {}
void ItemListCameraController::RefreshItemList() {}
void ItemListCameraController::ItemZoom() {}
int ItemListCameraController::slotOf(std::string_view) {
  return -1;
}
bool ItemListCameraController::slotHoldsItem(int) {
  return false;
}
void ItemListCameraController::restoreRoom() {}

}  // namespace ff
