/*
 * Checks that hiding or showing an object changes the layer of its whole subtree without touching
 * active states or unrelated objects.
 */
#include <gtest/gtest.h>

#include "exploration/SetLayerRecursively.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

TEST(SetLayerRecursivelyTest, MovesTheWholeSubtreeAndLeavesEverythingActive) {
  TestWorld w;
  GameObject& root = w->createObject("Shelf");
  GameObject& child = w->createObject("Box", &root);
  GameObject& grandchild = w->createObject("Lid", &child);
  GameObject& other = w->createObject("Lamp");
  grandchild.setActive(false);
  // A layer that is neither shown nor hidden, so any stray change would be noticed.
  other.setLayer(8);
  w->activateNewObjects();
  SetLayerRecursively::Hide(&root);
  for (GameObject* o : {&root, &child, &grandchild}) EXPECT_EQ(o->layer(), kHiddenLayer) << o->name();
  EXPECT_TRUE(root.activeSelf() && child.activeSelf());
  EXPECT_FALSE(grandchild.activeSelf());  // inactive objects change layer too and stay as they were
  EXPECT_EQ(other.layer(), 8);
  // Works downward only: the parent stays hidden while the child and grandchild go to layer 0.
  SetLayerRecursively::Show(&child);
  EXPECT_EQ(root.layer(), kHiddenLayer);
  EXPECT_EQ(child.layer(), 0);
  EXPECT_EQ(grandchild.layer(), 0);
  SetLayerRecursively::Hide(nullptr);  // an empty scene reference is skipped
}

}  // namespace
}  // namespace ff::test
