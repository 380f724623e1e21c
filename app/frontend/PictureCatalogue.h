#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "platform/Math.h"

namespace ff {

// What a picture name of the game shows on screen: a card with a caption in English and Japanese,
// optionally the live view of a named close-up camera above the caption and a row of level bars (the
// volume icons); an image file of the game (the hint, answer and guide pages, rendered by
// tools/pictures) with its caption in a band along its foot; or a ring (the answer marker).
struct PictureEntry {
  enum class Shape { Card, Ring };
  Shape shape = Shape::Card;
  std::string captionEn;
  std::string captionJa;
  std::string camera;  // empty: no camera view
  std::string image;   // a JPEG or PNG file; a relative name is resolved from the catalogue's folder
  Color background{0.96f, 0.94f, 0.88f, 1.0f};
  int bars = -1;  // 0..4 lit bars of 4; -1: none

  const std::string& caption(SystemLanguage language) const {
    return language == SystemLanguage::Japanese ? captionJa : captionEn;
  }
};

class PictureCatalogue {
 public:
  // Reads the catalogue's JSON text. On a bad file or entry, returns a message naming `fileName`
  // and the entry, and the catalogue is left as it was.
  std::optional<std::string> load(std::string_view text, std::string_view fileName);
  // Reads a file from disk the same way.
  std::optional<std::string> loadFile(const std::string& path);

  const PictureEntry* find(std::string_view name) const;
  std::size_t size() const { return entries_.size(); }
  const std::map<std::string, PictureEntry, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, PictureEntry, std::less<>> entries_;
};

}  // namespace ff
