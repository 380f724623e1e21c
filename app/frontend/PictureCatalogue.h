#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "platform/Math.h"

namespace ff {

// What a picture name of the game shows on screen: an image file of content/ (the user interface's
// faces, frames and icons, drawn nine-sliced when it has a border), or a card with a caption in English
// and Japanese, optionally the live view of a named close-up camera above the caption and a row of level
// bars, or a ring (the answer marker).
struct PictureEntry {
  enum class Shape { Card, Ring };
  Shape shape = Shape::Card;
  std::string captionEn;
  std::string captionJa;
  std::string camera;  // empty: no camera view
  Color background{0.96f, 0.94f, 0.88f, 1.0f};
  int bars = -1;     // 0..4 lit bars of 4; -1: none
  std::string file;  // an image file (PNG or JPEG), with the catalogue's folder; empty: drawn as a card
  int border = 0;    // nine-slice corner in the image's pixels, drawn at that many canvas units; 0: whole
  // The part of the file that is the picture (pixels from its top left: x, y, width, height); width 0:
  // the whole file. Many pictures share one file (an atlas), so that they draw as one batch.
  int rect[4] = {0, 0, 0, 0};

  const std::string& caption(SystemLanguage language) const {
    return language == SystemLanguage::Japanese ? captionJa : captionEn;
  }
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

  const PictureEntry* find(std::string_view name) const;
  std::size_t size() const { return entries_.size(); }
  const std::map<std::string, PictureEntry, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, PictureEntry, std::less<>> entries_;
};

}  // namespace ff
