#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Ease.h"
#include "platform/Math.h"

namespace ff {

class World;
class GameObject;
class CanvasGroup;

enum class RotateMode {
  Shortest,  // each axis turns at most 180°
  FullTurn,  // the plain difference from the current angles: (0,0,0) to (0,0,-360) is a whole turn
};
enum class LoopType { Restart, Yoyo };

// One running animation of one value of one object. Set it up right after starting it; the manager
// owns it and forgets it when it completes, is killed or its object goes away.
class Tween {
 public:
  Tween& setEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& setDelay(float seconds);
  // count -1 loops for ever; Yoyo goes back and forth.
  Tween& setLoops(int count, LoopType type = LoopType::Restart) {
    loops_ = count;
    loopType_ = type;
    return *this;
  }
  Tween& onComplete(std::function<void()> step) {
    onComplete_ = std::move(step);
    return *this;
  }
  void kill() { killed_ = true; }
  bool isActive() const { return !killed_ && !completed_; }
  float duration() const { return duration_; }

 private:
  friend class TweenManager;
  enum class Property {
    WorldPosition,
    LocalPosition,
    LocalPositionAxis,
    LocalRotation,
    LocalScaleAxis,
    Alpha
  };
  Vec3 read() const;
  void write(Vec3 value);
  bool drivesSameValue(const Tween& other) const;

  GameObject* target_ = nullptr;
  CanvasGroup* group_ = nullptr;
  Property property_ = Property::LocalPosition;
  int axis_ = 0;
  RotateMode rotateMode_ = RotateMode::Shortest;
  Vec3 from_{0.0f}, to_{0.0f}, change_{0.0f};
  float duration_ = 0.0f;
  double startTime_ = 0.0;  // when the tween leaves its delay
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool began_ = false;
  bool killed_ = false;
  bool completed_ = false;
  unsigned long long order_ = 0;
  std::function<void()> onComplete_;
};

class TweenManager {
 public:
  explicit TweenManager(World& world) : world_(world) {}

  Tween& move(GameObject& target, Vec3 worldPosition, float duration);
  Tween& moveLocal(GameObject& target, Vec3 localPosition, float duration);
  Tween& moveLocalAxis(GameObject& target, int axis, float value, float duration);  // axis 0 X, 1 Y, 2 Z
  Tween& rotateLocal(GameObject& target, Vec3 eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Shortest);
  Tween& scaleAxis(GameObject& target, int axis, float value, float duration);
  Tween& fade(CanvasGroup& group, float alpha, float duration);

  // Kills every tween of the object (optionally jumping to their ends first).
  void killTweensOf(const GameObject& target, bool complete = false);
  std::size_t activeCount() const;

  // Called by the World once per frame.
  void update();
  // The object is going away: its tweens end without completing.
  void forget(const GameObject& target);
  // Kills the tweens of every object marked destroyed, in one pass however many objects go.
  void forgetDestroyed();

 private:
  Tween& add(std::unique_ptr<Tween> tween);
  Tween& make(GameObject& target, Tween::Property property, Vec3 to, float duration, int axis = 0);
  void begin(Tween& tween);

  World& world_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  unsigned long long nextOrder_ = 0;
};

}  // namespace ff
