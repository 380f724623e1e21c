#include "puzzles/Tablet.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "state/SaveData.h"

namespace ff {

namespace {

struct TurnStep {
  int piece;
  float zTurn;  // degrees
  double waitAfter;
};

// One cycle: the three pieces turn together six times, in the directions +, +, -, -, +, -.
constexpr TurnStep kCycle[] = {
    {0, +360, 0.02}, {1, +360, 0.02}, {2, +360, 1.25},  //
    {0, +360, 0.02}, {1, +360, 0.02}, {2, +360, 1.25},  //
    {0, -360, 0.02}, {1, -360, 0.02}, {2, -360, 1.25},  //
    {0, -360, 0.02}, {1, -360, 0.02}, {2, -360, 1.25},  //
    {0, +360, 0.02}, {1, +360, 0.02}, {2, +360, 1.25},  //
    {0, -360, 0.02}, {1, -360, 0.02}, {2, -360, 2.5},   //
};
constexpr double kLeadIn = 0.5;  // before the first cycle, and again after each one
constexpr float kTurnSeconds = 1.2f;

}  // namespace

void Tablet::awake() {
  startSequence(O2Hint());
  SaveData& save = SaveData::Instance();
  save.O2Hint = true;
  save.Save();
}

Routine Tablet::O2Hint() {
  // Steps keep to a timeline from the start rather than to frame-rounded waits, so the cycle stays
  // 9.49 s long at any frame rate instead of drifting by up to a frame per step.
  double stepAt = time() + kLeadIn;
  for (;;) {
    for (const TurnStep& step : kCycle) {
      if (stepAt > time()) co_await wait(stepAt - time());
      const auto index = static_cast<std::size_t>(step.piece);
      GameObject* cue = arc[index];
      if (cue != nullptr) {
        const Vec3 scale = cue->localScale();
        cue->setLocalScale({step.zTurn > 0 ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z});
        cue->setActive(true);
      }
      if (GameObject* piece = obj[index]) {
        Tween& turn = tweens()
                          .rotateLocal(*piece, piece->localEulerAngles() + Vec3{0, 0, step.zTurn},
                                       kTurnSeconds, RotateMode::FullTurn)
                          .setEase(Ease::InOutQuint);
        if (cue != nullptr) turn.onComplete([cue] { cue->setActive(false); });
      }
      stepAt += step.waitAfter;
    }
    stepAt += kLeadIn;
  }
}

}  // namespace ff
