#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CloseUpBehavioursFixture.h"
#include "exploration/SwitchObject.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

// The black-light desk as the third level shows it: a lamp holding the battery case, and the switch
// mounted on a panel of that lamp.
class SubCamera3Test : public ::testing::Test, public CloseUpFixture {
 protected:
  void SetUp() override {
    load();
    lamp = &prop(3, "Lamp");
    // The lamp's own collider is off so that it cannot catch taps meant for the battery case and
    // the switches, which hang under it.
    lamp->getComponent<BoxCollider>()->setEnabled(false);
    blackLight = &part(*lamp, "BlackLight", kHiddenLayer);
    batteryCase = &prop(3, "BatteryCase");
    batteryCase->setParent(lamp, true);
    battery1 = &part(*batteryCase, "SetBattery1", kHiddenLayer);
    battery2 = &part(*batteryCase, "SetBattery2", kHiddenLayer);
    GameObject& panel = part(*lamp, "SwitchPanel");
    switchOff = &prop(3, "SwitchOff");
    switchOff->setParent(&panel, true);
    switchOn = &prop(3, "SwitchOn");
    switchOn->setParent(&panel, true);
    // Only one side of the switch is active at the start; A and B below name the pair that a tap
    // must swap.
    switchOn->setActive(false);
    auto& switcher = switchOff->addComponent<SwitchObject>();
    switcher.subCamera = &obj("Level3");
    switcher.A = switchOff;
    switcher.B = switchOn;
    ready();
    openLevel2();
    level3->Zoom();
    w.frames(1);
  }
  GameObject* lamp = nullptr;
  GameObject* blackLight = nullptr;
  GameObject* batteryCase = nullptr;
  GameObject* battery1 = nullptr;
  GameObject* battery2 = nullptr;
  GameObject* switchOff = nullptr;
  GameObject* switchOn = nullptr;
};

TEST_F(SubCamera3Test, BothBatteriesCarriedGoInOnePerSelectionBatteryOneFirst) {
  set({"item_Battery1", "item_Battery2", "C_Battery1", "C_Battery2"});
  w.tap("BatteryCase");  // nothing selected
  EXPECT_EQ(played(sound::SuihankiClose), 0u);
  // Slot 3 serves both batteries, so it has to be selected again for the second one.
  select(3);
  w.tap("BatteryCase");
  EXPECT_FALSE(w.save().item_Battery1);
  EXPECT_TRUE(w.save().item_Battery2);
  EXPECT_TRUE(w.save().C_SetBattery1 && saved("C_SetBattery1"));
  EXPECT_FALSE(w.save().C_SetBattery2);
  EXPECT_EQ(battery1->layer(), 0);
  EXPECT_EQ(battery2->layer(), kHiddenLayer);
  EXPECT_FALSE(bar->itemListBtn[3]);
  w.tap("BatteryCase");  // the selection ended with the first battery
  EXPECT_EQ(played(sound::SuihankiClose), 1u);
  select(3);
  w.tap("BatteryCase");
  EXPECT_FALSE(w.save().item_Battery2);
  EXPECT_TRUE(w.save().C_SetBattery2 && saved("C_SetBattery2"));
  EXPECT_EQ(battery2->layer(), 0);
  EXPECT_EQ(blackLight->layer(), kHiddenLayer);  // the switch is still off
}

// The lamp shines only with both batteries in its case, as the case shows them (and as a restart
// restores it): batteries picked up but still carried leave it dark.
struct SwitchCase {
  const char* what;
  std::vector<const char*> flags;
  bool lit;
};

class SubCamera3Switch : public SubCamera3Test, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SubCamera3Switch, TurnsAndLightsTheLampOnlyWithBothBatteriesInTheCase) {
  for (const char* f : GetParam().flags) set({f});
  set({"C_SetCalendar"});
  w.tap("SwitchOff");
  EXPECT_TRUE(w.save().C_BlackLightOn && saved("C_BlackLightOn"));
  EXPECT_FALSE(switchOff->activeSelf());
  EXPECT_TRUE(switchOn->activeSelf());
  EXPECT_EQ(blackLight->layer(), GetParam().lit ? 0 : kHiddenLayer);
  EXPECT_EQ(obj("bLCircle").layer(), GetParam().lit ? 0 : kHiddenLayer);
}

INSTANTIATE_TEST_SUITE_P(
    Batteries, SubCamera3Switch,
    ::testing::Values(
        SwitchCase{"NonePickedUp", {}, false},
        SwitchCase{
            "BothCarriedNoneIn", {"C_Battery1", "C_Battery2", "item_Battery1", "item_Battery2"}, false},
        SwitchCase{"OneInOneCarried", {"C_Battery1", "C_Battery2", "C_SetBattery1", "item_Battery2"}, false},
        SwitchCase{"BothIn", {"C_Battery1", "C_Battery2", "C_SetBattery1", "C_SetBattery2"}, true}),
    [](const ::testing::TestParamInfo<SwitchCase>& c) { return std::string(c.param.what); });

TEST_F(SubCamera3Test, LastBatteryInLightsTheLampWhenTheSwitchIsAlreadyOn) {
  set({"C_Battery1", "item_Battery1", "item_Battery2", "C_Battery2", "C_BlackLightOn"});
  select(3);
  w.tap("BatteryCase");  // battery 1 in, battery 2 still carried: dark
  EXPECT_TRUE(w.save().C_SetBattery1);
  EXPECT_EQ(blackLight->layer(), kHiddenLayer);
  select(3);
  w.tap("BatteryCase");
  EXPECT_TRUE(w.save().C_SetBattery2);
  EXPECT_EQ(blackLight->layer(), 0);
  EXPECT_EQ(obj("bLCircle").layer(), kHiddenLayer);  // no calendar up yet
}

TEST_F(SubCamera3Test, AReleaseCountsOnlyOnTheLevelThatSawItsPress) {
  const Vec2 onSwitch = *w->eventSystem().tapPointFor(*switchOff);
  level3->Back();
  w.frames(1);
  w->input().queuePointerDown(onSwitch);
  w.frames(1);
  level3->Zoom();  // the third level opens while the finger is down on the second
  w.frames(1);
  w->input().queuePointerUp(onSwitch);
  w.frames(1);
  EXPECT_FALSE(w.save().C_BlackLightOn) << "pressed on the second level";
  w.tapAt(onSwitch);
  EXPECT_TRUE(w.save().C_BlackLightOn);
}

TEST_F(SubCamera3Test, BackReturnsToTheSecondLevel) {
  w.press("BackButton");
  EXPECT_FALSE(obj("Level3").activeSelf());
  EXPECT_TRUE(obj("Level2").activeSelf());
  w.frames(1);
  EXPECT_TRUE(obj("Level2").activeSelf());  // the same release does not also leave the second level
}

}  // namespace
}  // namespace ff::test
