/*
 * Moves the room view's camera between named stands and turns taps on the room into walks, ladder
 * moves and close-ups. update sorts each release into a world tap, which goes through a raycast
 * and the tap table, or a press of the left or right button, which goes through the turn table.
 * standName records where the player stands and has to change together with the camera's target,
 * since turns and doorway walks start from it. The saved floor and ladder flags choose the
 * position table and which taps count. start fills the position and rotation tables that the moves
 * read.
 */
#include "exploration/CameraController.h"

#include "exploration/Elevator.h"
#include "exploration/SetLayerRecursively.h"
#include "exploration/ZoomCameraObj.h"
#include "platform/AudioManager.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

constexpr float kClickPitch = 1.3f;

// The stands in the order of `pos`: centre N E S W, then room N E S W. The facing is the index mod 4.
constexpr std::array<std::string_view, 8> kStandNames{"centerN", "centerE", "centerS", "centerW",
                                                      "roomN",   "roomE",   "roomS",   "roomW"};
constexpr int kFacingN = 0;
constexpr int kFacingS = 2;
constexpr int kCenterS = 2;
constexpr int kRoomN = 4;
constexpr int kRoomS = 6;
// An extra entry of pos with no name of its own: on floor 2 the stand "roomS" uses it, at z = 11
// instead of 12.32.
constexpr int kFloor2RoomS = 8;
constexpr int kFloorWithNearRoomS = 2;
constexpr int kLadderTableFirstStand = kRoomN;  // the ladder tables hold only the room stands

// Returns -1 for an unknown name. turn uses the result as an array index, so each name in
// kTurnTable has to appear in kStandNames too.
int standIndex(std::string_view name) {
  for (std::size_t i = 0; i < kStandNames.size(); ++i)
    if (kStandNames[i] == name) return static_cast<int>(i);
  return -1;
}

// Left turns go N -> W -> S -> E -> N, right turns the other way.
struct TurnRow {
  std::string_view stand;
  std::string_view left;
  std::string_view right;
};
// Two closed rings, centre and room: a turn cannot cross the doorway, which is left to
// walkThroughDoorway.
constexpr std::array<TurnRow, 8> kTurnTable{{
    {"centerN", "centerW", "centerE"},
    {"centerW", "centerS", "centerN"},
    {"centerS", "centerE", "centerW"},
    {"centerE", "centerN", "centerS"},
    {"roomN", "roomW", "roomE"},
    {"roomW", "roomS", "roomN"},
    {"roomS", "roomE", "roomW"},
    {"roomE", "roomN", "roomS"},
}};

const TurnRow* turnRow(std::string_view stand) {
  for (const TurnRow& row : kTurnTable)
    if (row.stand == stand) return &row;
  return nullptr;
}

}  // namespace

const std::array<Vec3, 4> CameraController::kFacings{{{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}}};
const std::array<Vec3, 9> CameraController::kStands{{{0, 2, -2.5f},
                                                     {-2.5f, 2, 0},
                                                     {0, 2, 2.5f},
                                                     {2.5f, 2, 0},
                                                     {0, 2, 5.5f},
                                                     {-2, 2, 8.91f},
                                                     {0, 2, 12.32f},
                                                     {2, 2, 8.91f},
                                                     {0, 2, 11}}};
// The four room stands lowered by 15 (y from 2 to -13); kStands4to5 holds them raised by 15. Both
// keep the N E S W order, so a room stand's index minus 4 finds its entry.
const std::array<Vec3, 4> CameraController::kStands5to4{
    {{0, -13, 5.5f}, {-2, -13, 8.91f}, {0, -13, 12.32f}, {2, -13, 8.91f}}};
const std::array<Vec3, 4> CameraController::kStands4to5{
    {{0, 17, 5.5f}, {-2, 17, 8.91f}, {0, 17, 12.32f}, {2, 17, 8.91f}}};

// One row of the room view's tap table: the first row whose name and condition match acts.
struct CameraController::TapRow {
  std::string_view name;
  bool (*when)(const SaveData&);
  void (*effect)(CameraController&);
};

// Order matters where names repeat: the SetLadder4F row without a condition has to come after the
// two for floors 5 and 4, or it would hide them. The effects read hitObject, so it must be set
// before one runs. The span stays valid because the rows are static.
std::span<const CameraController::TapRow> CameraController::tapTable() {
  using C = CameraController;
  static const TapRow rows[] = {
      {"1F", [](const SaveData& s) { return s.floorNumber == 1 && s.C_SetKeyCard; },
       [](C& c) {
         const Walk walk = c.walkThroughDoorway();
         GameObject* arrow = AwakeScript::instance ? AwakeScript::instance->pHintArrow : nullptr;
         // The arrow is hidden on the way in and shown on the way out; a tap that moves nobody
         // leaves it as it was.
         if (walk == Walk::IntoRoom) SetLayerRecursively::Hide(arrow);
         if (walk == Walk::OutOfRoom) SetLayerRecursively::Show(arrow);
       }},
      {"2F", [](const SaveData& s) { return s.floorNumber == 2; }, [](C& c) { c.walkThroughDoorway(); }},
      {"3F", [](const SaveData& s) { return s.floorNumber == 3; }, [](C& c) { c.walkThroughDoorway(); }},
      {"4F", [](const SaveData& s) { return s.floorNumber == 4 && s.C_Number && s.C_Number3; },
       [](C& c) { c.walkThroughDoorway(); }},
      {"5F", [](const SaveData& s) { return s.floorNumber == 5; }, [](C& c) { c.walkThroughDoorway(); }},
      {"5F", [](const SaveData& s) { return s.floorNumber != 5 && s.floor4to5; },
       [](C& c) { open(SaveData::Instance().C_ElvDoor ? c.camera5FElevator : c.camera5FDoor); }},
      {"BackWindow", [](const SaveData& s) { return s.C_RedLock; },
       [](C& c) { open(c.hitObject->getComponent<ZoomCameraObj>()); }},
      {"BackWindow", [](const SaveData& s) { return !s.C_RedLock; },
       [](C& c) {
         GameObject* lc = c.hitObject->find("LC");
         open(lc ? lc->getComponent<ZoomCameraObj>() : nullptr);
       }},
      {"SetLadder4F", [](const SaveData& s) { return s.floorNumber == 5; },
       [](C& c) {
         SaveData& save = SaveData::Instance();
         // The flag is cleared and saved along with the move back to the normal room height, so
         // later turns read pos again instead of pos5to4.
         save.floor5to4 = false;
         save.Save();
         c.placeAt(c.pos[kRoomN]);
         open(c.holeCamera);
       }},
      {"SetLadder4F", [](const SaveData& s) { return s.floorNumber == 4; },
       [](C& c) {
         SaveData& save = SaveData::Instance();
         // From here on turn reads pos4to5, so the camera has to go up to that table's height as
         // well.
         save.floor4to5 = true;
         save.Save();
         c.placeAt(c.pos4to5[0]);
         if (Elevator* elevator = AwakeScript::instance ? AwakeScript::instance->elevator : nullptr) {
           SetLayerRecursively::Show(elevator->elvSpace);
           // Without C_ElvDoor the floor 5 doors are put at entries 2 and 3 of doorPosition; with
           // it they stay where they are.
           if (!save.C_ElvDoor) {
             if (elevator->doorL5F) elevator->doorL5F->setLocalPosition(elevator->doorPosition[2]);
             if (elevator->doorR5F) elevator->doorR5F->setLocalPosition(elevator->doorPosition[3]);
           }
         }
         open(c.holeCamera);
       }},
      {"SetLadder4F", [](const SaveData&) { return true; }, [](C& c) { open(c.holeCamera); }},
  };
  return rows;
}

void CameraController::start() {
  if (AwakeScript::instance != nullptr) canvas = AwakeScript::instance->canvas;
  if (eventsystem == nullptr) eventsystem = &eventSystem();
  rot = kFacings;
  pos = kStands;
  pos5to4 = kStands5to4;
  pos4to5 = kStands4to5;
  const SaveData& save = SaveData::Instance();
  GameObject* camera = cameraObject();
  // A save made on a ladder level resumes at that level's "roomN". floor5to4 is tested first, here
  // and in turn, so both pick the same table if both flags are set.
  if (save.floor5to4) {
    standName = "roomN";
    if (camera) camera->setLocalPosition(pos5to4[0]);
  } else if (save.floor4to5) {
    standName = "roomN";
    if (camera) camera->setLocalPosition(pos4to5[0]);
  } else {
    standName = "centerN";  // the scene places the camera there
  }
}

void CameraController::update() {
  // While a close-up's show has the room on screen, the close-up is still open: the room view is not.
  const bool pressOrRelease = input().pointerDown() || input().pointerUp();
  const bool showing =
      pressOrRelease && mc != nullptr && mc->activeInHierarchy() && !LevelTap::closeUpOpen(world());
  // A release whose press happened while a close-up was showing belongs to that close-up, even when
  // the close-up hands back to the room view in the same frame.
  EventSystem& events = eventsystem ? *eventsystem : eventSystem();
  const auto release = tap_.take(input(), events, showing, canvas != nullptr && canvas->activeInHierarchy());
  if (release == LevelTap::Release::None) return;
  if (release == LevelTap::Release::WorldTap) {
    changePosition();
    return;
  }
  // What remains is a release that was not a world tap, so the selected interface element decides.
  // Names other than the two buttons are ignored.
  GameObject* selected = events.currentSelected();
  if (selected == nullptr) return;
  if (selected->name() == "LeftButton") turnL();
  if (selected->name() == "RightButton") turnR();
}

void CameraController::onDisable() {
  tap_.reset();
}

void CameraController::turnL() {
  turn(true);
}
void CameraController::turnR() {
  turn(false);
}

// The camera component's object comes first and mc is the fallback; the result is null when
// neither is set, and callers check for that.
GameObject* CameraController::cameraObject() const {
  if (mainCamera != nullptr) return &mainCamera->gameObject();
  return mc;
}

// The click sounds before the checks, so a turn that is refused is still heard.
void CameraController::turn(bool left) {
  audio().playSE(sound::PButton, 1.0f, 0.0f, kClickPitch);
  const SaveData& save = SaveData::Instance();
  const bool ladderLevel = save.floor5to4 || save.floor4to5;
  const TurnRow* row = turnRow(standName);
  if (row == nullptr) return;
  const std::string_view next = left ? row->left : row->right;
  const int index = standIndex(next);
  Vec3 position;
  if (ladderLevel) {
    if (index < kLadderTableFirstStand) return;  // only the room stands exist on the ladder levels
    position = (save.floor5to4 ? pos5to4 : pos4to5)[static_cast<std::size_t>(index - kLadderTableFirstStand)];
  } else {
    // The facing below comes from index, not entry: "roomS" is 6 and 6 % 4 = 2 faces south, while
    // the extra entry 8 would give 0, north.
    const int entry = (index == kRoomS && save.floorNumber == kFloorWithNearRoomS) ? kFloor2RoomS : index;
    position = pos[static_cast<std::size_t>(entry)];
  }
  moveTo(index % 4, position);
  // Changes at once, not when the tween ends, so a second tap during a turn goes on from the new
  // stand.
  standName = std::string(next);
}

// Passes the doorway from two stands only: "centerN" walks in and "roomS" walks out, each keeping
// its facing. Elsewhere the click plays and nothing moves.
CameraController::Walk CameraController::walkThroughDoorway() {
  audio().playSE(sound::PButton, 1.0f, 0.0f, kClickPitch);
  if (standName == "centerN") {
    moveTo(kFacingN, pos[kRoomN]);
    standName = "roomN";
    return Walk::IntoRoom;
  }
  if (standName == "roomS") {
    moveTo(kFacingS, pos[kCenterS]);
    standName = "centerS";
    return Walk::OutOfRoom;
  }
  return Walk::Stayed;
}

// Both tweens last kTurnSeconds, so turn and walk end together. Shortest matters between west and
// north: 270 to 0 degrees turns by 90, not back through 270.
void CameraController::moveTo(int facing, Vec3 position) {
  GameObject* camera = cameraObject();
  if (camera == nullptr) return;
  // A newer move takes over from the running one where the camera is now (the tweens see to that).
  tweens().rotateLocal(*camera, rot[static_cast<std::size_t>(facing)], kTurnSeconds, RotateMode::Shortest);
  tweens().moveLocal(*camera, position, kTurnSeconds);
}

// Jumps without a tween and sets the position alone; the camera's rotation and standName are left
// to the caller.
void CameraController::placeAt(Vec3 position) {
  GameObject* camera = cameraObject();
  if (camera == nullptr) return;
  // A turn still running would carry the camera back towards its old stand.
  tweens().killTweensOf(*camera, true);
  camera->setLocalPosition(position);
}

// Accepts null, so a tap row can pass on a close-up that is not linked or not found.
void CameraController::open(ZoomCameraObj* closeUp) {
  if (closeUp != nullptr) closeUp->Zoom();
}

void CameraController::changePosition() {
  // Cleared first, so a tap that hits nothing does not leave the previous tap's object behind.
  hitObject = nullptr;
  hit.reset();
  if (mainCamera == nullptr) return;
  ray = mainCamera->screenPointToRay(input().pointerPosition());
  hit = physics().raycast(ray, kTapRayLength, kTapLayerMask);
  // A tap that a bound object took is that object's, not what its binding uncovered.
  const EventSystem& events = eventsystem ? *eventsystem : eventSystem();
  if (hit && !events.releaseMayReach(&hit->gameObject())) hit.reset();
  if (!hit) return;
  hitObject = &hit->gameObject();
  const SaveData& save = SaveData::Instance();
  for (const TapRow& row : tapTable()) {
    // A row whose name fits but whose condition fails is passed over, so a later row of the same
    // name can still act. If none does, the tap is silent.
    if (row.name != hitObject->name() || !row.when(save)) continue;
    row.effect(*this);
    // Stops at one effect. After the floor 4 ladder row, going on would reach the row without a
    // condition and open the hole camera a second time.
    return;
  }
}

}  // namespace ff
