/*
 * Checks that activating an object enables one list of colliders and disables another, and that
 * deactivating it does the reverse.
 */
#include <gtest/gtest.h>

#include "exploration/OnEnableCollider.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

TEST(OnEnableColliderTest, TheCarriersActivationSwitchesBothListsAndItsDeactivationUndoesIt) {
  TestWorld w;
  GameObject& camera = w->createObject("DrawerCamera");
  auto& on = w->createObject("Drawer").addComponent<BoxCollider>();
  auto& off = w->createObject("Cabinet").addComponent<BoxCollider>();
  auto& both = w->createObject("Handle").addComponent<BoxCollider>();
  auto& helper = camera.addComponent<OnEnableCollider>();
  // The null entry must be skipped without stopping the rest of the list.
  helper.OnOn = {&on, nullptr, &both};
  helper.OnOff = {&off, &both};  // in both lists: the second list has the last word
  // Deactivated before the first activation pass, so the helper has not yet run.
  camera.setActive(false);
  w->activateNewObjects();
  EXPECT_TRUE(on.enabled() && off.enabled() && both.enabled());  // untouched while never active

  camera.setActive(true);
  EXPECT_TRUE(on.enabled());
  EXPECT_FALSE(off.enabled());
  EXPECT_FALSE(both.enabled());
  camera.setActive(false);
  // Undoing means inverting, not restoring: this collider was enabled at the start.
  EXPECT_FALSE(on.enabled());
  EXPECT_TRUE(off.enabled());
  EXPECT_TRUE(both.enabled());
}

}  // namespace
}  // namespace ff::test
