/*
 * Keeps a button sequence as one true mark among four. press() turns the marks into a row number,
 * looks up the cell for the button, solves if the cell says so and writes the new row back as
 * marks. update() keeps the buttons' colliders on only while the close-up shows and C_Order is
 * unsaved, so a solve also ends the taps.
 */
#include "puzzles/OrderPanel.h"

#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "puzzles/OrderTable.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

using namespace order;

enum Column { kLeft, kCenter, kRight };

// Rows: the state before (0 = no mark, k = mark k - 1 true). Columns: LeftButton, CenterButton, RightButton.
// The marks allow no state but these five, so the table has no row for any other.
constexpr std::array<std::array<OrderStep, 3>, 5> kTransitions{{
    {to(1), to(0), to(0)},
    {to(1), to(2), to(0)},
    {to(1), to(0), to(3)},
    {to(4), to(0), to(0)},
    {to(1), solveThen(0), to(0)},
}};

constexpr float kSolvedWorldZ = 2.0f;
constexpr float kSolveMoveSeconds = 2.0f;

void enableCollider(Collider* collider, bool enabled) {
  if (collider != nullptr) collider->setEnabled(enabled);
}

}  // namespace

void OrderPanel::update() {
  const bool on = subCamera != nullptr && subCamera->activeInHierarchy() && !SaveData::Instance().C_Order;
  enableCollider(L, on);
  enableCollider(C, on);
  enableCollider(R, on);
}

void OrderPanel::LeftButton() {
  press(kLeft);
}
void OrderPanel::CenterButton() {
  press(kCenter);
}
void OrderPanel::RightButton() {
  press(kRight);
}

void OrderPanel::press(int column) {
  audio().playSE(sound::PButton, 1, 0, 1);
  // state() gives 0 to 4, which always fits the five rows. The full order runs 0, 1, 2, 3, 4, and
  // the last centre press solves and returns to 0.
  const int before = state();
  const order::OrderStep& step =
      kTransitions[static_cast<std::size_t>(before)][static_cast<std::size_t>(column)];
  if (step.solve) solve();
  setState(counterAfter(step, before, true));
}

int OrderPanel::state() const {
  for (std::size_t mark = 0; mark < count.size(); ++mark)
    if (count[mark]) return static_cast<int>(mark) + 1;
  return 0;
}

// Wiping all marks first keeps at most one true; 0 leaves none, and 3 sets mark 2.
void OrderPanel::setState(int newState) {
  count.fill(false);
  if (newState > 0 && newState <= static_cast<int>(count.size()))
    count[static_cast<std::size_t>(newState - 1)] = true;
}

void OrderPanel::solve() {
  audio().playSE(sound::clear, 1, 0, 1);
  SaveData& save = SaveData::Instance();
  save.C_Order = true;
  save.Save();
  // Starting from the current position keeps x and y, so the panel slides along world z alone.
  Vec3 target = gameObject().position();
  target.z = kSolvedWorldZ;
  tweens().move(gameObject(), target, kSolveMoveSeconds);
}

}  // namespace ff
