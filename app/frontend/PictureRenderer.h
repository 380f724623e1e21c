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

// How an interface picture is drawn: `uiScale` turns its nine-slice border (canvas units) into screen
// units; `greyed`: in grey, for a button that cannot be pressed.
struct PictureStyle {
  float uiScale = 1.0f;
  bool greyed = false;
};

// The catalogue's pictures: drawn flat into a rectangle (a card with its caption, level bars, a close-up
// camera's live view, a rendered page of the game with its caption, an interface picture from a file or
// an atlas, or the answer marker's ring), or made once into a texture for a 3D surface.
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
  void draw(const std::string& name, const Rect& r, Color tint, bool live, PictureStyle style = {});
  // The picture as a texture (without any camera view), made on first use; 0 for a name the catalogue
  // lacks. Called in the middle of a 3D pass: keeps the viewport, scissor and depth state, and binds
  // `target` again when done.
  GLuint texture(const std::string& name, GLuint target);

 private:
  const PictureCatalogue& catalogue_;
  FlatPainter& painter_;
  SystemLanguage language_ = SystemLanguage::English;
  std::map<std::string, GLuint, std::less<>> textures_;
  struct ImageTexture {
    GLuint id = 0;  // 0: the file cannot be read (said once)
    float width = 0, height = 0;
  };
  std::map<std::string, ImageTexture, std::less<>> imageTextures_;  // by file

  // A rendered page: the image over the whole rectangle, its caption in a dark band along its foot.
  void imagePage(const PictureEntry& entry, GLuint texture, const Rect& r, Color tint);
  // An interface picture: its part of its file stretched over the rectangle, or nine-sliced when it has a
  // border (the corners kept at the border's size, the edges stretched along, the middle both ways).
  void filePicture(const PictureEntry& entry, const ImageTexture& texture, const Rect& r, Color tint,
                   PictureStyle style);
  // An image file as a texture, read once.
  const ImageTexture& imageTexture(const std::string& path);
};

}  // namespace ff
