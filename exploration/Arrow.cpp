/*
 * Starts one endless yoyo tween on local axis 1, two seconds each way.
 */
#include "exploration/Arrow.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace ff {

void Arrow::start() {
  tweens()
      .moveLocalAxis(gameObject(), 1, y, kBobSeconds)
      .setEase(Ease::InOutSine)
      .setLoops(-1, LoopType::Yoyo);
}

}  // namespace ff
