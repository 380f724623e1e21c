/*
 * Lights a row of lamps to match a counter kept by another object, and flashes a marker when a tap
 * fails to raise a count already on show.
 */
#include "puzzles/Order6Steps.h"

#include "platform/GameObject.h"
#include "puzzles/Order6.h"
#include "state/SaveData.h"

namespace ff {

namespace {

constexpr double kWrongSeconds = 0.6;

}  // namespace

void Order6Steps::start() {
  if (wrong != nullptr) wrong->setActive(false);
  show(stepsDone());
}

void Order6Steps::update() {
  show(stepsDone());
}

void Order6Steps::Touched() {
  // Compared with shown_ before show() overwrites it: with two lamps lit, a tap that drops the
  // count to 1 flashes.
  const int done = stepsDone();
  // A tap that counts lights one lamp more; any other tap, with steps already shown, broke the order.
  if (shown_ > 0 && done <= shown_ && wrong != nullptr) {
    wrong->setActive(true);
    // Restarts the timer, so a second wrong tap gets its full 0.6 s.
    cancelInvoke("WrongOff");
    invoke("WrongOff", kWrongSeconds);
  }
  show(done);
}

void Order6Steps::WrongOff() {
  if (wrong != nullptr) wrong->setActive(false);
}

int Order6Steps::stepsDone() const {
  const int all = static_cast<int>(steps.size());
  // The saved flag outranks the counter.
  if (SaveData::Instance().C_Order6) return all;
  if (order == nullptr) return 0;
  return order->count < 0 ? 0 : (order->count > all ? all : order->count);
}

void Order6Steps::show(int done) {
  shown_ = done;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const bool on = static_cast<int>(k) < done;
    if (steps[k] != nullptr && steps[k]->activeSelf() != on) steps[k]->setActive(on);
  }
}

}  // namespace ff
