/*
 * Checks that an object's activation shows one list of objects and hides another, and that
 * deactivation swaps them back.
 */
#include <gtest/gtest.h>

#include "exploration/OnEnableObject.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

TEST(OnEnableObjectTest, TheCarriersActivationSwitchesBothListsAndItsDeactivationUndoesIt) {
  TestWorld w;
  GameObject& camera = w->createObject("ShelfCamera");
  GameObject& shown = w->createObject("ShelfNote");
  GameObject& hidden = w->createObject("RoomNote");
  auto& helper = camera.addComponent<OnEnableObject>();
  helper.OnOn = {&shown, nullptr};
  helper.OnOff = {&hidden};
  // The carrier is active here, so this first pass already applies both lists.
  w->activateNewObjects();
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_FALSE(hidden.activeSelf());
  camera.setActive(false);
  EXPECT_FALSE(shown.activeSelf());
  EXPECT_TRUE(hidden.activeSelf());
  // A second activation must work like the first.
  camera.setActive(true);
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_FALSE(hidden.activeSelf());
}

}  // namespace
}  // namespace ff::test
