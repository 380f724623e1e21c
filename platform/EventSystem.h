#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Math.h"

namespace ff {

class World;
class GameObject;
class Button;
class Camera;

// Turns the primary pointer into user-interface selection and clicks and into taps on 3D objects.
// The user interface is hit before the 3D view:
//  - a press on an interactable button selects it, and a release over it clicks it;
//  - a press on any other ray-cast target (an image such as the fade panel, a greyed-out button)
//    clears the selection and is swallowed: nothing under it receives it;
//  - a press anywhere else clears the selection and goes to the 3D object under the pointer, through
//    the topmost active camera whose viewport holds the point, against the layers that camera draws.
class EventSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}

  GameObject* currentSelected() const;
  void setSelected(GameObject* object) { selected_ = object; }

  // This frame's release is a tap on the 3D view for the per-frame tap handlers: nothing is selected
  // and the press did not land on the user interface.
  bool releaseIsWorldTap() const { return releaseIsWorldTap_; }
  // The 3D object whose tap bindings ran on this frame's release (its pointer-up or click), or
  // nullptr. That release is the object's: a handler that casts its own tap ray afterwards may act on
  // it only where the ray still reaches that object, never on what the bindings moved or uncovered
  // (a lid that opens must not hand the same tap to the item under it).
  GameObject* releaseBoundObject() const;
  bool releaseMayReach(const GameObject* hit) const {
    const GameObject* bound = releaseBoundObject();
    return bound == nullptr || bound == hit;
  }

  // The button the primary pointer went down on, while it is held there (drawn pressed), or nullptr.
  GameObject* pressedButton() const;

  // The topmost user-interface element under the point that takes presses, or nullptr.
  GameObject* uiTargetAt(Vec2 pixel) const;
  // The topmost active camera whose viewport holds the point, or nullptr.
  Camera* cameraAt(Vec2 pixel) const;
  // The 3D object that a tap at the point reaches, or nullptr.
  GameObject* worldObjectAt(Vec2 pixel) const;

  // Where a finger would touch to tap this object: the centre of its collider projected into the
  // topmost active camera that draws its layer and has it in view. nullopt when no camera shows it.
  std::optional<Vec2> tapPointFor(const GameObject& object) const;

  // Called by the World once per frame, after input.
  void process();
  // Forgets presses and selection that point into a scene being unloaded.
  void forget(const GameObject& object);

 private:
  World& world_;
  GameObject* selected_ = nullptr;
  GameObject* pressedButton_ = nullptr;
  GameObject* pressedWorldObject_ = nullptr;
  GameObject* releaseBoundObject_ = nullptr;
  bool pressOnUi_ = false;
  bool releaseIsWorldTap_ = false;
  mutable std::vector<std::size_t> canvasOrder_;  // uiTargetAt's working list, kept for its capacity
};

}  // namespace ff
