#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <map>
#include <string>

#include "platform/Device.h"
#include "platform/Math.h"

namespace ff {

class FlatPainter;
class PictureCatalogue;
struct PictureEntry;

// The catalogue's pictures: drawn flat into a rectangle (a card with its caption, level bars, a close-up
// camera's live view, a rendered page of the game with its caption, or the answer marker's ring), or made
// once into a texture for a 3D surface.
class PictureRenderer {
 public:
  static constexpr int kTextureSize = 256;

  PictureRenderer(const PictureCatalogue& catalogue, FlatPainter& painter)
      : catalogue_(catalogue), painter_(painter) {}
  ~PictureRenderer();
  PictureRenderer(const PictureRenderer&) = delete;
  PictureRenderer& operator=(const PictureRenderer&) = delete;

  // Draws the view of the named camera into a part of the screen (set by the renderer).
  std::function<void(const std::string& camera, const Rect& r)> cameraView;
  void setLanguage(SystemLanguage language) { language_ = language; }

  // Draws the picture into `r` through the painter; `live`: with its camera view, if it has one.
  void draw(const std::string& name, const Rect& r, Color tint, bool live);
  // The picture as a texture (without any camera view), made on first use; 0 for a name the catalogue
  // lacks. Called in the middle of a 3D pass: keeps the viewport, scissor and depth state, and binds
  // `target` again when done.
  GLuint texture(const std::string& name, GLuint target);

 private:
  const PictureCatalogue& catalogue_;
  FlatPainter& painter_;
  SystemLanguage language_ = SystemLanguage::English;
  std::map<std::string, GLuint, std::less<>> textures_;
  std::map<std::string, GLuint, std::less<>> imageTextures_;  // by file

  // A rendered page: the image over the whole rectangle, its caption in a dark band along its foot.
  void imagePage(const PictureEntry& entry, GLuint texture, const Rect& r, Color tint);
  // An image file as a texture, read once; 0 when it cannot be read (said once).
  GLuint imageTexture(const std::string& path);
};

}  // namespace ff
