/*
 * Animates positions, rotations, scales and group alpha over the world's time. The manager gives a
 * new tween its start time and order number, but reads nothing from the target until the tween
 * begins, so the chained setters can still change it after creation. An update begins the tweens
 * whose delay is over, then writes start plus eased change for the running ones, and erases
 * inactive ones last. Killing only sets a flag, so a killed tween stays listed until then.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace ff {

Tween& Tween::setDelay(float seconds) {
  // Builds on the start time set by add(), so repeated calls add up: 1 s and then 2 s wait 3 s.
  // Negative delays count as zero.
  startTime_ += std::max(0.0f, seconds);
  return *this;
}

Vec3 Tween::read() const {
  switch (property_) {
    case Property::WorldPosition:
      return target_->position();
    case Property::LocalPosition:
      return target_->localPosition();
    case Property::LocalPositionAxis:
      // A single number fills all three components, so begin() can subtract as it does for
      // vectors; write() takes x back whatever the axis.
      return Vec3{target_->localPosition()[axis_]};
    case Property::LocalRotation:
      return target_->localEulerAngles();
    case Property::LocalScaleAxis:
      return Vec3{target_->localScale()[axis_]};
    case Property::Alpha:
      return Vec3{group_->alpha};
  }
  return Vec3{0.0f};
}

void Tween::write(Vec3 value) {
  switch (property_) {
    case Property::WorldPosition:
      target_->setPosition(value);
      break;
    case Property::LocalPosition:
      target_->setLocalPosition(value);
      break;
    case Property::LocalPositionAxis: {
      // The current position is read again so that the other two axes keep what another tween or
      // caller gave them.
      Vec3 p = target_->localPosition();
      p[axis_] = value.x;
      target_->setLocalPosition(p);
      break;
    }
    case Property::LocalRotation:
      target_->setLocalEulerAngles(value);
      break;
    case Property::LocalScaleAxis: {
      Vec3 s = target_->localScale();
      s[axis_] = value.x;
      target_->setLocalScale(s);
      break;
    }
    case Property::Alpha:
      group_->alpha = value.x;
      break;
  }
}

// Here `this` is the newer tween, and the test is not symmetric: a whole move stops an earlier Y
// move, but a Y move leaves an earlier whole move running. Both then write, and the Y move, later
// in the list, settles its axis.
bool Tween::drivesSameValue(const Tween& other) const {
  if (target_ != other.target_) return false;
  auto isPosition = [](Property p) {
    return p == Property::WorldPosition || p == Property::LocalPosition || p == Property::LocalPositionAxis;
  };
  if (isPosition(property_) && isPosition(other.property_)) {
    // A single-axis move only overrides another move on the same axis.
    if (other.property_ == Property::LocalPositionAxis)
      return property_ != Property::LocalPositionAxis || axis_ == other.axis_;
    return property_ != Property::LocalPositionAxis;
  }
  if (property_ != other.property_) return false;
  if (property_ == Property::LocalScaleAxis) return axis_ == other.axis_;
  return true;
}

Tween& TweenManager::add(std::unique_ptr<Tween> tween) {
  tween->startTime_ = world_.time();
  tween->order_ = nextOrder_++;
  tweens_.push_back(std::move(tween));
  return *tweens_.back();
}

Tween& TweenManager::make(GameObject& target, Tween::Property property, Vec3 to, float duration, int axis) {
  auto t = std::make_unique<Tween>();
  t->target_ = &target;
  t->property_ = property;
  t->axis_ = std::clamp(axis, 0, 2);
  t->to_ = to;
  t->duration_ = duration;
  return add(std::move(t));
}

Tween& TweenManager::move(GameObject& target, Vec3 worldPosition, float duration) {
  return make(target, Tween::Property::WorldPosition, worldPosition, duration);
}

Tween& TweenManager::moveLocal(GameObject& target, Vec3 localPosition, float duration) {
  return make(target, Tween::Property::LocalPosition, localPosition, duration);
}

Tween& TweenManager::moveLocalAxis(GameObject& target, int axis, float value, float duration) {
  return make(target, Tween::Property::LocalPositionAxis, Vec3{value}, duration, axis);
}

Tween& TweenManager::rotateLocal(GameObject& target, Vec3 eulerDegrees, float duration, RotateMode mode) {
  Tween& t = make(target, Tween::Property::LocalRotation, eulerDegrees, duration);
  t.rotateMode_ = mode;
  return t;
}

Tween& TweenManager::scaleAxis(GameObject& target, int axis, float value, float duration) {
  return make(target, Tween::Property::LocalScaleAxis, Vec3{value}, duration, axis);
}

Tween& TweenManager::fade(CanvasGroup& group, float alpha, float duration) {
  Tween& t = make(group.gameObject(), Tween::Property::Alpha, Vec3{alpha}, duration);
  // Setting the group after make() is early enough, since read() first runs in begin().
  t.group_ = &group;
  return t;
}

// Earlier tweens on the same value stop even if still in their delay, and their completion steps
// do not run.
void TweenManager::begin(Tween& tween) {
  tween.began_ = true;
  // The later-started tween wins: earlier ones on the same value stop here.
  for (auto& other : tweens_)
    if (other.get() != &tween && other->isActive() && other->order_ < tween.order_ &&
        tween.drivesSameValue(*other))
      other->killed_ = true;
  tween.from_ = tween.read();
  if (tween.property_ == Tween::Property::LocalRotation && tween.rotateMode_ == RotateMode::Shortest) {
    // From 350° to 10° the change is 20°, not -340°.
    for (int axis = 0; axis < 3; ++axis) tween.change_[axis] = deltaAngle(tween.from_[axis], tween.to_[axis]);
  } else {
    tween.change_ = tween.to_ - tween.from_;
  }
}

void TweenManager::update() {
  const double now = world_.time();
  const std::size_t count = tweens_.size();  // tweens started by completion steps begin next frame
  // Tweens leaving their delay take their start values before anything moves in this frame.
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.isActive() && !t.began_ && now + 1e-9 >= t.startTime_) begin(t);
  }
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (!t.isActive() || !t.began_) continue;
    const double elapsed = std::max(0.0, now - t.startTime_);
    // The lower bound keeps a zero duration from dividing by zero.
    const double length = std::max(1e-6, static_cast<double>(t.duration_));
    const bool finite = t.loops_ >= 0;
    const int totalLoops = std::max(1, t.loops_);
    double cycles = elapsed / length;
    const bool done = finite && cycles + 1e-9 >= totalLoops;
    if (done) cycles = totalLoops;
    auto cycleIndex = static_cast<long long>(std::floor(cycles));
    double within = cycles - static_cast<double>(cycleIndex);
    if (done) {
      // A finished cycle would otherwise floor to the start of the next one. Two Yoyo loops of 2 s
      // seen at 4.1 s give index 1 and progress 0, back at the start value.
      cycleIndex = totalLoops - 1;
      within = 1.0;
    }
    float progress = static_cast<float>(within);
    if (t.loopType_ == LoopType::Yoyo && (cycleIndex % 2) == 1) progress = 1.0f - progress;
    t.write(t.from_ + t.change_ * evaluateEase(t.ease_, progress));
    if (done) {
      // Set before the step runs, so a step that kills this object's tweens passes over this one.
      // The step may also grow the list: `t` stays valid because the list holds pointers and
      // erases only after both loops.
      t.completed_ = true;
      if (t.onComplete_) {
        auto step = std::move(t.onComplete_);
        step();
      }
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->isActive(); });
}

void TweenManager::killTweensOf(const GameObject& target, bool complete) {
  for (auto& t : tweens_) {
    if (t->target_ != &target || !t->isActive()) continue;
    if (complete) {
      // A tween still in its delay has no start value or change yet, so it has to begin before its
      // end can be written.
      if (!t->began_) begin(*t);
      t->write(t->from_ + t->change_);
    }
    t->killed_ = true;
  }
}

void TweenManager::forget(const GameObject& target) {
  for (auto& t : tweens_)
    if (t->target_ == &target) t->killed_ = true;
}

// The killed flag is tested first, so the target pointer of a tween already forgotten is not
// followed.
void TweenManager::forgetDestroyed() {
  for (auto& t : tweens_)
    if (!t->killed_ && t->target_ != nullptr && t->target_->destroyed()) t->killed_ = true;
}

std::size_t TweenManager::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->isActive(); }));
}

}  // namespace ff
