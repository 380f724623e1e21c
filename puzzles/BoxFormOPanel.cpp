/*
 * Plays marimba notes and follows the melody through a transition table, with count as the only
 * progress kept between key presses. Each key goes through play, which needs the mallet in hand
 * and moves count on. A finished melody leads to solve, which saves the result, and then to the
 * timed reward. On later loads awake shows the picture from the saved flag.
 */
#include "puzzles/BoxFormOPanel.h"

#include <array>
#include <string_view>

#include "exploration/Elevator.h"
#include "exploration/SetLayerRecursively.h"
#include "exploration/SubCamera2.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "puzzles/DeviceSupport.h"
#include "puzzles/OrderTable.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

using namespace order;

constexpr std::array<std::string_view, 5> kNotes{sound::MarimbaC4, sound::MarimbaD4, sound::MarimbaE4,
                                                 sound::MarimbaF4, sound::MarimbaG4};

// Rows: `count` before, 0 to 7, then any other. Columns: Key0 (C), Key1 (D), Key2 (E), Key3 (F), Key4 (G).
// The melody: C, D, E, G, F, E, D, C.
constexpr OrderTable<5, 9> kTransitions{{
    {to(1), to(0), to(0), to(0), to(0)},
    {to(1), to(2), to(0), to(0), to(0)},
    {to(1), to(0), to(3), to(0), to(0)},
    {to(1), to(0), to(0), to(0), to(4)},
    {to(1), to(0), to(0), to(5), to(0)},
    {to(1), to(0), to(6), to(0), to(0)},
    {to(1), to(7), to(0), to(0), to(0)},
    {solveOr(1, 0), to(0), to(0), to(0), to(0)},
    {to(1), to(0), to(0), to(0), to(0)},
}};

constexpr int kMalletSlot = 0;
constexpr int kFloor5Button = 4;

// Either flag is enough. Without one, the right melody still sounds but does not solve the puzzle.
bool clueFound() {
  const SaveData& save = SaveData::Instance();
  return save.C_OrderHint || save.A_Order;
}

}  // namespace

void BoxFormOPanel::awake() {
  if (SaveData::Instance().C_Order) SetLayerRecursively::Show(picture);
}

void BoxFormOPanel::Key0() {
  play(0);
}
void BoxFormOPanel::Key1() {
  play(1);
}
void BoxFormOPanel::Key2() {
  play(2);
}
void BoxFormOPanel::Key3() {
  play(3);
}
void BoxFormOPanel::Key4() {
  play(4);
}

void BoxFormOPanel::play(int key) {
  // Without the mallet owned and selected, a key makes no sound and leaves count unchanged.
  if (!SaveData::Instance().item_Mallet || !devices::slotSelected(kMalletSlot)) return;
  audio().playSE(kNotes[static_cast<std::size_t>(key)], 1, 0, 1);
  const OrderStep& step = orderStep(kTransitions, count, static_cast<std::size_t>(key));
  const bool solved = step.solve && clueFound();
  count = counterAfter(step, count, solved);
  if (solved) solve();
}

void BoxFormOPanel::solve() {
  SaveData& save = SaveData::Instance();
  // Taking the mallet away also makes play return early, so further keys cannot start the reward
  // twice.
  save.item_Mallet = false;
  save.C_Order = true;
  devices::clearSlot(kMalletSlot);
  devices::refreshInventory();
  save.Save();
  devices::setBackButtonInteractable(false);
  startSequence(reward());
}

Routine BoxFormOPanel::reward() {
  co_await wait(1.0);
  audio().playSE(sound::clear, 1, 0, 1);
  co_await wait(1.0);
  if (subCamera != nullptr) subCamera->Back();
  co_await wait(0.5);
  // Reached about 2.5 seconds after the solve, once the close-up has been left.
  if (AwakeScript::instance != nullptr && AwakeScript::instance->elevator != nullptr)
    AwakeScript::instance->elevator->activateButton(kFloor5Button);
  SetLayerRecursively::Show(picture);
  devices::setBackButtonInteractable(true);
}

}  // namespace ff
