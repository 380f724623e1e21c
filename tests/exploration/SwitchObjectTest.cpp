/*
 * Exercises SwitchObject in a small world built by hand: objects A and B, each with a box
 * collider, and a sub camera whose active state decides whether a switch takes effect. SetUp wires
 * everything and leaves the sub camera off. A test may then add its own components, but calls
 * start() before it checks anything.
 */
#include <gtest/gtest.h>

#include "app/game/RegisterBehaviours.h"
#include "exploration/SwitchObject.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

// A lid in two prepared versions, switchable only while its close-up shows.
class SwitchObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameBehaviours(registry());
    closeUp = &w->createObject("LidCamera");
    a = &w->createObject("LidClosed");
    b = &w->createObject("LidOpen");
    colliderA = &a->addComponent<BoxCollider>();
    colliderB = &b->addComponent<BoxCollider>();
    lid = &a->addComponent<SwitchObject>();
    lid->subCamera = closeUp;
    lid->A = a;
    lid->B = b;
    closeUp->setActive(false);
  }
  void start() {
    // B is still active while new objects are activated and is hidden before the first frame, so
    // tests begin with A showing and B hidden.
    w->activateNewObjects();
    b->setActive(false);
    w.frames(1);
  }
  TestWorld w;
  GameObject *closeUp = nullptr, *a = nullptr, *b = nullptr;
  BoxCollider *colliderA = nullptr, *colliderB = nullptr;
  SwitchObject* lid = nullptr;
};

TEST_F(SwitchObjectTest, SwitchesOnlyWhileTheCloseUpShowsAndStaysSwitched) {
  start();
  // No test code assigns these two fields; the component has found the colliders of A and B by the
  // end of start().
  EXPECT_EQ(lid->colliderA, colliderA);
  EXPECT_EQ(lid->colliderB, colliderB);
  lid->AtoB();  // the close-up is closed: nothing changes
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  closeUp->setActive(true);
  lid->AtoB();
  // The repeated call must leave B showing: AtoB sets a state and does not toggle.
  lid->AtoB();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  closeUp->setActive(false);
  lid->BtoA();
  EXPECT_TRUE(b->activeSelf());
  closeUp->setActive(true);
  lid->BtoA();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(SwitchObjectTest, TiedCollidersFollowTheCloseUpEveryFrameAndUntiedOnesKeepTheirState) {
  // The switch lives on a holder that stays active, as the scene places it.
  GameObject& holder = w->createObject("Holder");
  SwitchObject& tied = holder.addComponent<SwitchObject>();
  tied.subCamera = closeUp;
  tied.A = a;
  tied.B = b;
  tied.colliderOff = true;
  start();
  EXPECT_FALSE(colliderA->enabled());
  EXPECT_FALSE(colliderB->enabled());
  closeUp->setActive(true);
  w.frames(1);
  EXPECT_TRUE(colliderA->enabled());
  EXPECT_TRUE(colliderB->enabled());
  closeUp->setActive(false);
  w.frames(1);
  EXPECT_FALSE(colliderA->enabled());

  tied.colliderOff = false;
  // A tied switch would turn this collider off again on the next frame, because the close-up is
  // closed. Two frames later it is still on.
  colliderA->setEnabled(true);
  w.frames(2);
  EXPECT_TRUE(colliderA->enabled());
  EXPECT_FALSE(colliderB->enabled());
}

}  // namespace
}  // namespace ff::test
