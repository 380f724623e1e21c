#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ff {

class World;
class GameObject;
class AdScreen;
class Fonts;
class PictureCatalogue;

// The OpenGL ES 3.0 renderer: every active camera into its viewport with the layers it draws, the 3D
// labels with the real font, baked glTF models in place of shapes where a scene names one, the canvases in
// sort order, and the simulated ads on top. It draws into an offscreen target (full size with multisampling
// at quality 1, a lower resolution without at 0) that is then copied to the window. Needs a current GL
// context for its whole life.
class Renderer {
 public:
  // `modelDirectory`: where the baked models that scenes name live (content/models).
  Renderer(Fonts& fonts, const PictureCatalogue& pictures, std::string modelDirectory);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles the shaders; `desktopGl` picks GLSL 3.30 for a desktop core context. A message on failure.
  std::optional<std::string> initialise(bool desktopGl);
  // Draws one frame of the world to the window's framebuffer of this size.
  void drawFrame(World& world, AdScreen* ads, int width, int height);
  // A canvas every frame leaves out (FF_HIDE_CANVAS: pictures of the game without its buttons).
  void setHiddenCanvas(std::string name);
  // True when the last frame's 3D views were those of the frame before, which it kept instead of
  // drawing them again (it drew only the user interface over them).
  bool keptLastScene() const;
  // The objects whose meshes and 3D labels the last frame drew in its 3D views (empty when it kept the
  // views of the frame before), in no particular order.
  const std::vector<const GameObject*>& drawnObjects() const;
  // The window's framebuffer as RGBA bytes, top row first.
  std::vector<std::uint8_t> readPixels(int width, int height) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ff
