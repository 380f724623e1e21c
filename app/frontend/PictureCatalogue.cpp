/*
 * Turns catalogue JSON into named picture entries, and decodes ahead the image files that entries
 * cut rectangles from. A file goes from loadFile through load, which has each entry checked and
 * filled in by readEntry and joins the results to the entries read before. Problems come back as
 * message text, with no value meaning success. decodeAtlases works from the loaded entries, so it
 * has to run after them; takeDecoded then gives each decoded image away under the same joined path
 * that the entry holds.
 */
#include "app/frontend/PictureCatalogue.h"

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"

namespace ff {
namespace {

using nlohmann::json;

// An empty entry name leaves its part out, for problems with the file as a whole: "a.json: not
// valid JSON" against "a.json: entry "hint": a card needs a caption".
std::string problem(std::string_view file, std::string_view entry, std::string_view what) {
  std::string message(file);
  if (!entry.empty()) message += ": entry \"" + std::string(entry) + "\"";
  message += ": ";
  message += what;
  return message;
}

// Returns an error text, or empty when the entry is good.
std::string readEntry(const json& value, PictureEntry& entry) {
  if (!value.is_object()) return "expected an object";
  for (const auto& [field, _] : value.items()) {
    // Refusing unknown names makes a misspelt field an error instead of a silently used default.
    if (field != "caption" && field != "camera" && field != "background" && field != "bars" &&
        field != "shape" && field != "image" && field != "file" && field != "border" && field != "rect")
      return "unknown field \"" + field + "\"";
  }
  if (const auto it = value.find("shape"); it != value.end()) {
    if (*it == "ring") {
      entry.shape = PictureEntry::Shape::Ring;
    } else if (*it != "card") {
      return "shape must be \"card\" or \"ring\"";
    }
  }
  if (const auto it = value.find("caption"); it != value.end()) {
    if (!it->is_object() || !it->contains("en") || !it->contains("ja") || !(*it)["en"].is_string() ||
        !(*it)["ja"].is_string())
      return "caption needs an \"en\" and a \"ja\" text";
    entry.captionEn = (*it)["en"].get<std::string>();
    entry.captionJa = (*it)["ja"].get<std::string>();
  }
  if (const auto it = value.find("file"); it != value.end()) {
    if (!it->is_string() || it->get<std::string>().empty())
      return "file must be a path inside the catalogue's folder";
    entry.file = it->get<std::string>();
    // The search for ".." is on plain text, so a name such as "a..b.png" is refused too. front()
    // relies on the check for an empty string above.
    if (entry.file.front() == '/' || entry.file.find("..") != std::string::npos)
      return "file must be a path inside the catalogue's folder";
  }
  if (const auto it = value.find("border"); it != value.end()) {
    if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 1024)
      return "border must be a whole number of pixels, 0 to 1024";
    // Fields are looked up by name, so their order in the JSON does not matter, but "file" must be
    // handled before this and before "rect", as both test entry.file.
    if (entry.file.empty()) return "border needs a file";
    entry.border = it->get<int>();
  }
  if (const auto it = value.find("rect"); it != value.end()) {
    if (entry.file.empty()) return "rect needs a file";
    if (!it->is_array() || it->size() != 4) return "rect must be [x, y, width, height] in pixels";
    for (std::size_t i = 0; i < 4; ++i) {
      const json& v = (*it)[i];
      // x and y may be 0, but width and height may not, since a width of 0 stands for the whole
      // file: [0, 0, 64, 32] passes and [0, 0, 0, 32] fails.
      if (!v.is_number_integer() || v.get<int>() < 0 || (i >= 2 && v.get<int>() == 0))
        return "rect must be [x, y, width, height] in pixels";
      entry.rect[i] = v.get<int>();
    }
  }
  // Needs shape, caption and file settled first. An entry with only an "image" is still a card
  // here, so it needs a caption as well; a ring or a "file" picture does not.
  if (entry.captionEn.empty() && entry.file.empty() && entry.shape == PictureEntry::Shape::Card)
    return "a card needs a caption";
  if (const auto it = value.find("camera"); it != value.end()) {
    if (!it->is_string()) return "camera must be the name of a camera object";
    entry.camera = it->get<std::string>();
  }
  if (const auto it = value.find("image"); it != value.end()) {
    if (!it->is_string() || it->get<std::string>().empty()) return "image must be the name of a picture file";
    entry.image = it->get<std::string>();
    if (!entry.file.empty())
      return "image (a page with its caption) and file (an interface picture) exclude each other";
  }
  if (const auto it = value.find("background"); it != value.end()) {
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
      return "background must be [r, g, b] or [r, g, b, a]";
    // With three numbers the alpha keeps its default of 1.
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) return "background must be [r, g, b] or [r, g, b, a]";
      entry.background[static_cast<int>(i)] = (*it)[i].get<float>();
    }
  }
  if (const auto it = value.find("bars"); it != value.end()) {
    if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 4)
      return "bars must be a whole number 0 to 4";
    entry.bars = it->get<int>();
  }
  return {};
}

}  // namespace

std::optional<std::string> PictureCatalogue::load(std::string_view text, std::string_view fileName,
                                                  std::string_view baseDirectory) {
  // With exceptions turned off, bad text gives a discarded value, which must be tested before
  // anything else is read from it.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return problem(fileName, "", "not valid JSON");
  if (!root.is_object() || !root.contains("pictures") || !root["pictures"].is_object())
    return problem(fileName, "", "expected an object with a \"pictures\" object");
  // Entries gather here first, so a return halfway through leaves entries_ untouched.
  std::map<std::string, PictureEntry, std::less<>> entries;
  for (const auto& [name, value] : root["pictures"].items()) {
    PictureEntry entry;
    if (const std::string error = readEntry(value, entry); !error.empty())
      return problem(fileName, name, error);
    if (entries_.contains(name)) return problem(fileName, name, "already given by another catalogue file");
    // With base "content/ui", the file "faces.png" becomes "content/ui/faces.png". An image path
    // starting with a slash is kept as it is; readEntry has already refused such a path for
    // "file".
    if (!baseDirectory.empty()) {
      if (!entry.file.empty()) entry.file = std::string(baseDirectory) + "/" + entry.file;
      if (!entry.image.empty() && entry.image.front() != '/')
        entry.image = std::string(baseDirectory) + "/" + entry.image;
    }
    entries.emplace(name, std::move(entry));
  }
  // Every name was checked against entries_ above, so all the nodes move across and none stays
  // behind.
  entries_.merge(entries);
  return std::nullopt;
}

std::optional<std::string> PictureCatalogue::loadFile(const std::string& path) {
  // Through the game's file reading: a FIFO or a device in the content folder cannot block it.
  const ReadResult file = systemFileSystem().read(path);
  if (file.status == ReadStatus::Missing) return path + ": cannot be read";
  if (file.status != ReadStatus::Ok) return file.message;
  // "content/ui/a.json" gives the base "content/ui"; a bare "a.json" gives ".".
  const std::size_t slash = path.find_last_of('/');
  return load(file.text, path,
              slash == std::string::npos ? std::string_view(".") : std::string_view(path).substr(0, slash));
}

void PictureCatalogue::decodeAtlases() {
  for (const auto& [name, entry] : entries_) {
    // Entries sharing an atlas decode it once, as the first one puts its path in decoded_.
    if (entry.file.empty() || entry.rect[2] <= 0 || decoded_.contains(entry.file)) continue;
    DecodedImage image;
    int channels = 0;
    // The final 4 asks for four bytes a pixel whatever the file holds; channels only receives the
    // file's own count.
    image.rgba.reset(stbi_load(entry.file.c_str(), &image.width, &image.height, &channels, 4));
    if (image.rgba) decoded_.emplace(entry.file, std::move(image));
    // A file that does not decode is left to the renderer, which says so when it first draws it.
  }
}

// The pixels come from stbi_load, so they must go back through stb's own free function, not
// delete.
void DecodedImage::Free::operator()(std::uint8_t* pixels) const {
  stbi_image_free(pixels);
}

// Works on a const catalogue because decoded_ is mutable. The pixels are moved out and the map's
// slot erased, so the caller becomes their sole owner.
std::optional<DecodedImage> PictureCatalogue::takeDecoded(std::string_view path) const {
  const auto it = decoded_.find(path);
  if (it == decoded_.end()) return std::nullopt;
  DecodedImage image = std::move(it->second);
  decoded_.erase(it);
  return image;
}

// The pointer stays good through later loads, since they only add to the map and its nodes do not
// move.
const PictureEntry* PictureCatalogue::find(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace ff
