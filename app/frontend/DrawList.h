#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace ff {

class World;
class Camera;
class MeshRenderer;
class TextMesh;
class GameObject;
class Image;
class Text;
class Canvas;
class VisibilityCell;

// One camera's share of a frame: what it draws, into which part of the screen.
struct CameraPass {
  const Camera* camera = nullptr;
  Rect pixels;  // the viewport in screen pixels, origin bottom-left
  bool clearsColor = true;
  std::vector<const MeshRenderer*> meshes;
  std::vector<const TextMesh*> labels;
};

// One user-interface element to draw, with its canvas groups' alpha folded into its colour.
struct UiItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const GameObject* object = nullptr;
  const Image* image = nullptr;
  const Text* text = nullptr;
  Rect rect;           // screen pixels, origin bottom-left
  Color color{1.0f};   // the element's colour times the alpha of its groups
  float scale = 1.0f;  // the canvas scale factor: canvas units to pixels
  // The state of the button the element belongs to (its own, or the nearest button above it: a label or
  // an icon on a button shows its state too).
  bool disabledButton = false;  // not interactable
  bool pressedButton = false;   // held down under the pointer
};

// Everything one frame shows, in drawing order: the active cameras by depth (equal depths in the
// order the engine lists them), each with the meshes and 3D labels on the layers it draws; then the
// active canvases by sort order, each element after its parent and in child order.
struct DrawList {
  std::vector<CameraPass> cameras;
  std::vector<UiItem> ui;
  std::vector<const MeshRenderer*> meshes;   // every mesh that draws, on any layer
  std::vector<const Canvas*> canvases;       // the active canvases by sort order
  std::vector<const VisibilityCell*> cells;  // the active closed spaces (rooms, the car), for culling
};

// `leftOut`: the name of a canvas to leave out (the game's buttons, for pictures of the world alone).
DrawList buildDrawList(const World& world, std::string_view leftOut = {});
// The same into `list`, reusing its storage: a frame that shows what the last one did allocates nothing.
void buildDrawList(const World& world, DrawList& list, std::string_view leftOut = {});

// One visible character of a 3D label: its quad in the label's local space, corners bottom-left,
// top-left, top-right, bottom-right, as the engine laid them out or as a behaviour rewrote them.
struct LabelCharacter {
  char32_t character = 0;
  std::array<Vec3, 4> corners{};
};
// A label changed since its last layout is read from a straight layout of its own, so that drawing
// never clears the change flag that a behaviour (the bent label) waits for.
std::vector<LabelCharacter> labelCharacters(const TextMesh& label);
void labelCharacters(const TextMesh& label, std::vector<LabelCharacter>& out);

// The draw order of the cameras alone (used for pictures that show a camera's view too).
std::vector<const Camera*> camerasInDrawOrder(const World& world);

}  // namespace ff
