#include "exploration/RoomViewBehaviours.h"
#include "exploration/CameraController.h"
#include "exploration/SubCameraController.h"
#include "exploration/ZoomCameraObj.h"
#include "platform/Camera.h"
#include "platform/Registry.h"

namespace ff {

// The room view camera and first-level close-up dispatch: each class with its scene fields and its
// operations, in one table. The event system, the shared buttons and the overlay canvas are taken from the
// hub at start; the stand tables are constants filled in at start.
namespace {
void table(Registry& registry) {
  registry.add<CameraController>("CameraController")
      .field("mainCamera", &CameraController::mainCamera)
      .field("mc", &CameraController::mc)
      .field("holeCamera", &CameraController::holeCamera)
      .field("camera5FDoor", &CameraController::camera5FDoor)
      .field("camera5FElevator", &CameraController::camera5FElevator)
      .op("turnL", &CameraController::turnL)
      .op("turnR", &CameraController::turnR)
      .op("changePosition", &CameraController::changePosition);

  registry.add<SubCameraController>("SubCameraController")
      .field("subcamera", &SubCameraController::subcamera)
      .field("subcameraRay", &SubCameraController::subcameraRay)
      .op("SearchRoom", &SubCameraController::SearchRoom)
      .op("Back", &SubCameraController::Back)
      .op("Item", &SubCameraController::Item)
      .op("CBox", &SubCameraController::CBox)
      .op("CBox2", &SubCameraController::CBox2)
      .op("BookshelfLid", &SubCameraController::BookshelfLid)
      .op("Lock", &SubCameraController::Lock)
      .op("Calendar", &SubCameraController::Calendar);
}

}  // namespace

// Once per registry, however often it is asked for.
void registerRoomViewBehaviours(Registry& registry) {
  registry.once(&table);
}

}  // namespace ff
