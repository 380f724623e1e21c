/*
 * Puts one bare object per behaviour type into a single scene, each named after its type, and
 * calls the registered operations by name. Flags are set first, then the scene is loaded, slots
 * are selected and the operations run one frame apart. A long wait at the end covers what they
 * have started.
 */
#include <string>
#include <vector>

#include "DeviceScene.h"

namespace ff::devicetest {
namespace {

// Every operation of a puzzle whose scene references were all left empty runs without harm,
// with its puzzle's flags and items set so that the operations get past their first checks.
TEST_F(DeviceSceneTest, OperationsSkipEveryEmptyReference) {
  struct Case {
    const char* type;
    std::vector<const char*> ops;
  };
  // The order of the operations matters: those of Order6, for example, have to solve it, as the
  // check at the end shows. Tablet has none, but it is still created and run with the scene.
  const Case cases[] = {
      {"BoxFormOPanel", {"Key0", "Key1", "Key2", "Key4", "Key3", "Key2", "Key1", "Key0"}},
      {"BoxFormOPanel5", {"Button0", "Button1", "Button2", "Button3", "Button4"}},
      {"Order2", {"Right", "Left", "Clear"}},
      {"Order6",
       {"LL2Button", "LR3Button", "UR1Button", "UL0Button", "LR3Button", "UR1Button", "Open", "ColliderOn"}},
      {"Order6Rotation", {"Shake", "ShakeUp"}},
      {"OrderPanel", {"LeftButton", "CenterButton", "RightButton", "LeftButton", "CenterButton"}},
      {"SetCoins", {"SetCoin", "Open"}},
      {"MetalBoxSetCoins", {"SetCoin", "Open"}},
      {"PChest", {"ClearOpen"}},
      {"DefaultBox", {"ClearOpen"}},
      {"Laptop", {"Loading"}},
      {"Tablet", {}},
  };
  std::string objects = hubObjects();
  for (const Case& c : cases)
    objects +=
        std::string(R"(, {"name": ")") + c.type + R"(", "components": [{"type": ")" + c.type + R"("}]})";
  SaveData& save = w.save();
  // Set before the load so that they already hold when the scene starts.
  save.item_Mallet = save.C_OrderHint = save.C_ElvDoor = save.O2Hint = save.C_Order = true;
  load(R"({"objects": [)" + objects + "]}");
  // Selecting has to follow the load, because the inventory controller comes with the scene.
  select(0);
  select(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The unchecked cast relies on each object having its behaviour as the first component, as
    // built above.
    Behaviour& b = *static_cast<Behaviour*>(object(c.type).components().front().get());
    for (const char* op : c.ops) {
      // An operation that the registry cannot call ends the test here, so a wrong name in the
      // table does not go unnoticed.
      ASSERT_TRUE(registry().call(b, op)) << op;
      w.frames(1);
    }
  }
  // Gives delayed steps time to meet the empty references too, not just the calls themselves.
  w.seconds(12.0);
  EXPECT_TRUE(w.save().C_Order6);
  EXPECT_TRUE(w.save().O2Hint);
}

}  // namespace
}  // namespace ff::devicetest
