/*
 * Follows corner taps through a transition table, then lets the solved picture be taken down. The
 * corner handlers share corner(), which moves count and calls solve() when the last tap goes
 * through. solve() switches the corners off and saves C_Order6, which Open() requires before it
 * hides the picture and schedules ColliderOn() for the key.
 */
#include "puzzles/Order6.h"

#include "exploration/SetLayerRecursively.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "puzzles/DeviceSupport.h"
#include "puzzles/OrderTable.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

using namespace order;

// The values index the table's columns, so both must keep the same order.
enum Column { kUL, kUR, kLL, kLR };

// Rows: `count` before, 0 to 5, then any other. Columns: UL0Button, UR1Button, LL2Button, LR3Button.
// Order: lower left, lower right, upper right, upper left, lower right, upper right.
constexpr OrderTable<4, 7> kTransitions{{
    {to(0), to(0), to(1), to(0)},
    {to(0), to(0), to(1), to(2)},
    {to(0), to(3), to(1), to(0)},
    {to(4), to(0), to(1), to(0)},
    {to(0), to(0), to(1), to(5)},
    {to(0), solveOr(0, 5), to(1), to(0)},
    {to(0), to(0), to(1), to(0)},
}};

constexpr double kKeyColliderDelay = 0.1;

}  // namespace

void Order6::awake() {
  if (SaveData::Instance().C_Order6) setCornersEnabled(false);
}

void Order6::UL0Button() {
  corner(kUL);
}
void Order6::UR1Button() {
  corner(kUR);
}
void Order6::LL2Button() {
  corner(kLL);
}
void Order6::LR3Button() {
  corner(kLR);
}

void Order6::corner(int column) {
  const OrderStep& step = orderStep(kTransitions, count, static_cast<std::size_t>(column));
  // The last tap counts only once OrderPanel has saved C_Order. At count 5, upper right gives 5
  // and a solve with that flag, but 0 without it, so the whole order must be tapped again.
  const bool solved = step.solve && SaveData::Instance().C_Order;
  count = counterAfter(step, count, solved);
  if (solved) solve();
}

void Order6::solve() {
  setCornersEnabled(false);
  audio().playSE(sound::clear, 1, 0, 1);
  SaveData& save = SaveData::Instance();
  save.C_Order6 = true;
  save.Save();
}

void Order6::Open() {
  if (!SaveData::Instance().C_Order6 || !devices::showing(subCamera)) return;
  SetLayerRecursively::Hide(&gameObject());
  audio().playSE(sound::putting1, 1, 0, 1);
  invoke("ColliderOn", kKeyColliderDelay);
}

void Order6::ColliderOn() {
  if (redKey != nullptr) redKey->setEnabled(true);
}

void Order6::setCornersEnabled(bool enabled) {
  for (BoxCollider* corner : {UL, UR, LL, LR})
    if (corner != nullptr) corner->setEnabled(enabled);
}

}  // namespace ff
