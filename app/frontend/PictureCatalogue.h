#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"
#include "platform/Math.h"

namespace ff {

// What a picture name of the game shows on screen. Two kinds of entry come from files:
// - `image`: a rendered page of the game (the hint, answer and guide pages, made by tools/pictures),
//   drawn over the whole rectangle with its caption in a dark band along its foot;
// - `file`: a picture of the user interface (faces, frames and icons, made by tools/ui/draw.py), drawn
//   with no caption: the whole file or a rectangle of it (an atlas), nine-sliced when it has a border.
// Every other entry is drawn: a card with a caption in English and Japanese, optionally the live view of
// a named close-up camera above the caption and a row of level bars; or a ring (the answer marker).
struct PictureEntry {
  enum class Shape { Card, Ring };
  Shape shape = Shape::Card;
  std::string captionEn;
  std::string captionJa;
  std::string camera;  // empty: no camera view
  std::string image;   // a rendered page (JPEG or PNG), with the catalogue's folder; empty: none
  Color background{0.96f, 0.94f, 0.88f, 1.0f};
  int bars = -1;     // 0..4 lit bars of 4; -1: none
  std::string file;  // an interface picture (PNG or JPEG), with the catalogue's folder; empty: none
  int border = 0;    // nine-slice corner in the image's pixels, drawn at that many canvas units; 0: whole
  // The part of the file that is the picture (pixels from its top left: x, y, width, height); width 0:
  // the whole file. Many pictures share one file (an atlas), so that they draw as one batch.
  int rect[4] = {0, 0, 0, 0};

  const std::string& caption(SystemLanguage language) const {
    return language == SystemLanguage::Japanese ? captionJa : captionEn;
  }
};

// An image file's pixels, RGBA rows top first, in the decoder's own buffer (not copied: on the start-up
// thread every new page is a fault beside the window's making).
struct DecodedImage {
  struct Free {
    void operator()(std::uint8_t* pixels) const;
  };
  int width = 0, height = 0;
  std::unique_ptr<std::uint8_t, Free> rgba;
};

class PictureCatalogue {
 public:
  // Reads a catalogue's JSON text and adds its entries to those already read (the game reads more than
  // one file). On a bad file or entry, or a name another file already gave, returns a message naming
  // `fileName` and the entry, and the catalogue is left as it was.
  // Image files are named relative to `baseDirectory` (the catalogue file's own folder).
  std::optional<std::string> load(std::string_view text, std::string_view fileName,
                                  std::string_view baseDirectory = {});
  // Reads a file from disk the same way.
  std::optional<std::string> loadFile(const std::string& path);

  // Decodes the image files of the interface's atlases (files whose parts are pictures: the buttons'
  // faces and frames, drawn from the first frame on), so that the first frame need not. Safe to run on
  // a thread of its own while nothing else touches the catalogue.
  void decodeAtlases();
  // Hands over an image file decoded ahead, once; empty when it was not (or was taken already).
  std::optional<DecodedImage> takeDecoded(std::string_view path) const;

  const PictureEntry* find(std::string_view name) const;
  std::size_t size() const { return entries_.size(); }
  const std::map<std::string, PictureEntry, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, PictureEntry, std::less<>> entries_;
  // Handed over to the renderer, which lets the pixels go once they are on the GPU.
  mutable std::map<std::string, DecodedImage, std::less<>> decoded_;
};

}  // namespace ff
