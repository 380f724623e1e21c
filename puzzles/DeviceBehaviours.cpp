/*
 * Binds the order puzzles, coin boxes, key containers and devices to the names that scenes use for
 * them. One function goes through the classes: the registry hands back a builder for a class, and
 * chained calls pair a string with a member pointer. Two templates hold the entries that come from
 * CoinBox and KeyContainer, so a change to either list reaches both classes that use it. No puzzle
 * object is touched here; the code deals in member addresses alone.
 */
#include "puzzles/DeviceBehaviours.h"
#include "exploration/SubCamera2.h"
#include "platform/Collider.h"
#include "platform/Registry.h"
#include "puzzles/BoxFormOPanel.h"
#include "puzzles/BoxFormOPanel5.h"
#include "puzzles/DefaultBox.h"
#include "puzzles/Laptop.h"
#include "puzzles/MetalBoxSetCoins.h"
#include "puzzles/Order2.h"
#include "puzzles/Order6.h"
#include "puzzles/Order6Rotation.h"
#include "puzzles/Order6Steps.h"
#include "puzzles/OrderPanel.h"
#include "puzzles/PChest.h"
#include "puzzles/SetCoins.h"
#include "puzzles/Tablet.h"
#include "shell/GameClear.h"

namespace ff {

namespace {

// A field declared in a shared base, registered on the class that the scene names.
template <class T, class M, class Base>
M T::*own(M Base::*member) {
  // A pointer written as &CoinBox::Opened has the type bool CoinBox::*, and own<SetCoins> turns it
  // into bool SetCoins::*. The cast goes from base to derived, which holds because a T contains a
  // whole Base. T must be spelt out by the caller, while M and Base are deduced from the argument.
  return static_cast<M T::*>(member);
}

// T must derive from CoinBox. The rule that tells the coin boxes apart, requiredSlot, is a virtual
// method and so has no entry in this list.
template <class T>
ClassBuilder<T>& coinBoxFields(ClassBuilder<T>& b) {
  return b.field("subcamera", own<T>(&CoinBox::subcamera))
      .field("coin0", own<T>(&CoinBox::coin0))
      .field("coin1", own<T>(&CoinBox::coin1))
      .field("coin2", own<T>(&CoinBox::coin2))
      .field("lidTransform", own<T>(&CoinBox::lidTransform))
      .field("Opened", own<T>(&CoinBox::Opened))
      .op("SetCoin", static_cast<void (T::*)()>(&CoinBox::SetCoin))
      .op("Open", static_cast<void (T::*)()>(&CoinBox::Open));
}

// Covers what KeyContainer itself declares, the six numbers of the opened lid's pose included.
// ClearOpen is left to the callers, because the base declares no such method.
template <class T>
ClassBuilder<T>& containerFields(ClassBuilder<T>& b) {
  return b.field("subcamera", own<T>(&KeyContainer::subcamera))
      .field("lid", own<T>(&KeyContainer::lid))
      .field("Opened", own<T>(&KeyContainer::Opened))
      .field("posX", own<T>(&KeyContainer::posX))
      .field("posY", own<T>(&KeyContainer::posY))
      .field("posZ", own<T>(&KeyContainer::posZ))
      .field("rotX", own<T>(&KeyContainer::rotX))
      .field("rotY", own<T>(&KeyContainer::rotY))
      .field("rotZ", own<T>(&KeyContainer::rotZ));
}

}  // namespace

// The order and sequence puzzles, coin slots, chests and devices: each class with its scene fields and its
// operations, in one table.
void registerDeviceBehaviours(Registry& registry) {
  // Key0 to Key4 stand for C, D, E, F and G, so the melody C D E G F E D C is the operations 0, 1,
  // 2, 4, 3, 2, 1, 0. Each key needs a name of its own since the methods take no argument.
  registry.add<BoxFormOPanel>("BoxFormOPanel")
      .field("subCamera", &BoxFormOPanel::subCamera)
      .field("picture", &BoxFormOPanel::picture)
      .field("count", &BoxFormOPanel::count)
      .op("Key0", &BoxFormOPanel::Key0)
      .op("Key1", &BoxFormOPanel::Key1)
      .op("Key2", &BoxFormOPanel::Key2)
      .op("Key3", &BoxFormOPanel::Key3)
      .op("Key4", &BoxFormOPanel::Key4);

  // The order of obj matters: entries 0 and 1 are hidden and entry 2 is shown on the solve, so a
  // scene must list its objects that way round.
  registry.add<BoxFormOPanel5>("BoxFormOPanel5")
      .field("subCamera", &BoxFormOPanel5::subCamera)
      .field("B0", &BoxFormOPanel5::B0)
      .field("B1", &BoxFormOPanel5::B1)
      .field("B2", &BoxFormOPanel5::B2)
      .field("B3", &BoxFormOPanel5::B3)
      .field("B4", &BoxFormOPanel5::B4)
      .field("count", &BoxFormOPanel5::count)
      .field("obj", &BoxFormOPanel5::obj)
      .field("panel", &BoxFormOPanel5::panel)
      .field("gameClear", &BoxFormOPanel5::gameClear)
      .op("Button0", &BoxFormOPanel5::Button0)
      .op("Button1", &BoxFormOPanel5::Button1)
      .op("Button2", &BoxFormOPanel5::Button2)
      .op("Button3", &BoxFormOPanel5::Button3)
      .op("Button4", &BoxFormOPanel5::Button4);

  registry.add<Order2>("Order2")
      .field("subCamera", &Order2::subCamera)
      .field("rotObject", &Order2::rotObject)
      .field("num", &Order2::num)
      .field("rightArrow", &Order2::rightArrow)
      .field("leftArrow", &Order2::leftArrow)
      .op("Right", &Order2::Right)
      .op("Left", &Order2::Left)
      .op("Clear", &Order2::Clear);

  registry.add<Order6>("Order6")
      .field("subCamera", &Order6::subCamera)
      .field("UL", &Order6::UL)
      .field("UR", &Order6::UR)
      .field("LL", &Order6::LL)
      .field("LR", &Order6::LR)
      .field("count", &Order6::count)
      .field("redKey", &Order6::redKey)
      .op("UL0Button", &Order6::UL0Button)
      .op("UR1Button", &Order6::UR1Button)
      .op("LL2Button", &Order6::LL2Button)
      .op("LR3Button", &Order6::LR3Button)
      .op("Open", &Order6::Open)
      .op("ColliderOn", &Order6::ColliderOn);

  registry.add<Order6Steps>("Order6Steps")
      .field("order", &Order6Steps::order)
      .field("steps", &Order6Steps::steps)
      .field("wrong", &Order6Steps::wrong)
      .op("Touched", &Order6Steps::Touched)
      .op("WrongOff", &Order6Steps::WrongOff);

  registry.add<Order6Rotation>("Order6Rotation")
      .field("paint", &Order6Rotation::paint)
      .field("x", &Order6Rotation::x)
      .field("y", &Order6Rotation::y)
      .field("z", &Order6Rotation::z)
      .op("Shake", &Order6Rotation::Shake)
      .op("ShakeUp", &Order6Rotation::ShakeUp);

  registry.add<OrderPanel>("OrderPanel")
      .field("subCamera", &OrderPanel::subCamera)
      .field("L", &OrderPanel::L)
      .field("C", &OrderPanel::C)
      .field("R", &OrderPanel::R)
      .op("LeftButton", &OrderPanel::LeftButton)
      .op("CenterButton", &OrderPanel::CenterButton)
      .op("RightButton", &OrderPanel::RightButton);

  // The builder is kept in a variable because coinBoxFields takes a non-const reference, to which
  // a temporary could not bind.
  auto setCoins = registry.add<SetCoins>("SetCoins");
  coinBoxFields(setCoins);

  auto metalBox = registry.add<MetalBoxSetCoins>("MetalBoxSetCoins");
  // The helper returns the builder it was given, so the class's own field can follow the shared
  // ones in the same chain.
  coinBoxFields(metalBox).field("iLBNumber", &MetalBoxSetCoins::iLBNumber);

  auto chest = registry.add<PChest>("PChest");
  containerFields(chest)
      .field("subcamera2", &PChest::subcamera2)
      .field("bc", &PChest::bc)
      .field("Lock", &PChest::Lock)
      .op("ClearOpen", &PChest::ClearOpen);

  auto box = registry.add<DefaultBox>("DefaultBox");
  // The lid's pose and state come from the shared list; the operation is bound here as
  // DefaultBox's own method.
  containerFields(box).op("ClearOpen", &DefaultBox::ClearOpen);

  // PC returns a Routine where Loading returns void, so op has to accept both kinds of method.
  registry.add<Laptop>("Laptop")
      .field("loadingPanel", &Laptop::loadingPanel)
      .field("loadingBar", &Laptop::loadingBar)
      .field("elevatorView", &Laptop::elevatorView)
      .op("Loading", &Laptop::Loading)
      .op("PC", &Laptop::PC);

  // The tablet starts its cycle by itself; it has no operation to bind.
  registry.add<Tablet>("Tablet").field("obj", &Tablet::obj).field("arc", &Tablet::arc);
}

}  // namespace ff
