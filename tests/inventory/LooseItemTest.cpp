#include <gtest/gtest.h>

#include "exploration/SetLayerRecursively.h"
#include "inventory/LooseItem.h"
#include "platform/Diagnostics.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

// A flag name the progress record does not know is reported with the object's name, and the item then
// stays as the scene placed it and ignores taps, rather than giving or hiding anything.
TEST(LooseItemTest, AnUnknownFlagIsReportedAndTheItemStaysInert) {
  TestWorld w;
  clearRecentProblems();
  setProblemsPrinted(false);
  GameObject& closeUp = w->createObject("CameraShelf");
  GameObject& coin = w->createObject("ShelfCoin");
  auto& item = coin.addComponent<LooseItem>();
  item.subcamera = &closeUp;
  item.item = "item_Coin1";
  item.goneWhen = {"C_NoSuchBox"};
  w->activateNewObjects();
  w.frames(1);
  setProblemsPrinted(true);
  ASSERT_FALSE(recentProblems().empty());
  EXPECT_NE(recentProblems().back().find("ShelfCoin"), std::string::npos);
  EXPECT_NE(recentProblems().back().find("C_NoSuchBox"), std::string::npos);
  EXPECT_EQ(coin.layer(), SetLayerRecursively::kShownLayer);
  item.Take();
  EXPECT_FALSE(w.save().item_Coin1);
}

}  // namespace
}  // namespace ff::test
