/*
 * Binds text keys to C++ members so that scene data can fill fields and call operations by name.
 * The function table holds the key and member pointer pairs, and registerCloseUpBehaviours hands
 * it to the registry. The keys are plain strings, so the compiler can't tell when one no longer
 * matches the name used elsewhere. Values set at run time, such as the event system and overlay
 * canvas that DeeperCloseUp takes from the hub, have no key here.
 */
#include "exploration/CloseUpBehaviours.h"
#include "exploration/ArchedText.h"
#include "exploration/Arrow.h"
#include "exploration/ButtonDown.h"
#include "exploration/Elevator.h"
#include "exploration/N2HintBookCamera.h"
#include "exploration/OnEnableCollider.h"
#include "exploration/OnEnableObject.h"
#include "exploration/SolvedLamp.h"
#include "exploration/SubCamera2.h"
#include "exploration/SubCamera3.h"
#include "exploration/SwitchObject.h"
#include "exploration/ZoomCameraObj.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Registry.h"
#include "platform/TextMesh.h"

namespace ff {

// The deeper close-ups, elevator, scene helpers, curved text: each class with its scene fields and its
// operations, in one table.
namespace {
void table(Registry& registry) {
  registry.add<ZoomCameraObj>("ZoomCameraObj")
      .field("subcamera", &ZoomCameraObj::subcamera)
      .op("Zoom", &ZoomCameraObj::Zoom)
      .op("Zoom2", &ZoomCameraObj::Zoom2);

  // "Ladder" and "Lock" are also the strings that the rows in SubCamera2.cpp pass to invoke, so
  // their spelling has to agree in both places.
  registry.add<SubCamera2>("SubCamera2")
      .field("subcamera", &SubCamera2::subcamera)
      .field("subcamera2Ray", &SubCamera2::subcamera2Ray)
      .op("Zoom", &SubCamera2::Zoom)
      .op("Back", &SubCamera2::Back)
      .op("Ladder", &SubCamera2::Ladder)
      .op("Lock", &SubCamera2::Lock)
      .op("VM", &SubCamera2::VM)
      .op("VMCoin", &SubCamera2::VMCoin)
      .op("SetGears", &SubCamera2::SetGears);

  registry.add<SubCamera3>("SubCamera3")
      .field("subcamera2", &SubCamera3::subcamera2)
      .field("subcamera3Ray", &SubCamera3::subcamera3Ray)
      .op("Zoom", &SubCamera3::Zoom)
      .op("Back", &SubCamera3::Back);

  // No operation is bound because the class acts from onDisable.
  registry.add<N2HintBookCamera>("N2HintBookCamera")
      .field("book", &N2HintBookCamera::book)
      .field("openBook", &N2HintBookCamera::openBook);

  // The order inside the lists matters: button k pairs with text entry k + 1, so button 2 (floor
  // 3) has its label in text[3]. doorPosition has no key because it takes its values from
  // kDoorPositions.
  registry.add<Elevator>("Elevator")
      .field("elevatorObj", &Elevator::elevatorObj)
      .field("doorL", &Elevator::doorL)
      .field("doorR", &Elevator::doorR)
      .field("text", &Elevator::text)
      .field("buttonNumber", &Elevator::buttonNumber)
      .field("buttonCollder", &Elevator::buttonCollder)
      .field("blockPanel", &Elevator::blockPanel)
      .field("soundText", &Elevator::soundText)
      .field("wallF5Window", &Elevator::wallF5Window)
      .field("doorL4F", &Elevator::doorL4F)
      .field("doorR4F", &Elevator::doorR4F)
      .field("doorL5F", &Elevator::doorL5F)
      .field("doorR5F", &Elevator::doorR5F)
      .field("elvSpace", &Elevator::elvSpace)
      .op("Move", &Elevator::Move)
      .op("ElevatorOpen", &Elevator::ElevatorOpen)
      .op("SoundButton", &Elevator::SoundButton);

  registry.add<SwitchObject>("SwitchObject")
      .field("subCamera", &SwitchObject::subCamera)
      .field("A", &SwitchObject::A)
      .field("B", &SwitchObject::B)
      .field("colliderOff", &SwitchObject::colliderOff)
      .op("AtoB", &SwitchObject::AtoB)
      .op("BtoA", &SwitchObject::BtoA);

  // onEnable and onDisable do the work here and in OnEnableObject, so only the lists are bound.
  registry.add<OnEnableCollider>("OnEnableCollider")
      .field("OnOn", &OnEnableCollider::OnOn)
      .field("OnOff", &OnEnableCollider::OnOff);

  registry.add<OnEnableObject>("OnEnableObject")
      .field("OnOn", &OnEnableObject::OnOn)
      .field("OnOff", &OnEnableObject::OnOff);
  // flag is bound as text and looked up in SolvedLamp::start, so a misspelt name is reported there
  // and not during registration.
  registry.add<SolvedLamp>("SolvedLamp")
      .field("flag", &SolvedLamp::flag)
      .field("lit", &SolvedLamp::lit)
      .field("unlit", &SolvedLamp::unlit);

  registry.add<ButtonDown>("ButtonDown")
      .field("button", &ButtonDown::button)
      .field("x", &ButtonDown::x)
      .field("y", &ButtonDown::y)
      .field("z", &ButtonDown::z)
      .op("Down", &ButtonDown::Down)
      .op("Up", &ButtonDown::Up)
      .op("Shake", &ButtonDown::Shake)
      .op("Shake2", &ButtonDown::Shake2)
      .op("ShakeUp", &ButtonDown::ShakeUp);

  registry.add<Arrow>("Arrow").field("y", &Arrow::y);

  registry.add<ArchedText>("ArchedText")
      .field("vAlignment", &ArchedText::vAlignment)
      .field("hAlignment", &ArchedText::hAlignment)
      .field("vertexCurve", &ArchedText::vertexCurve)
      .op("UpdateCurveMesh", &ArchedText::UpdateCurveMesh);
}

}  // namespace

// Once per registry, however often it is asked for.
void registerCloseUpBehaviours(Registry& registry) {
  // RoomViewBehaviours.cpp has its own function called table. Both sit in unnamed namespaces, so
  // the two pointers differ.
  registry.once(&table);
}

}  // namespace ff
