/*
 * Finds a font file for each face, opens the files through FreeType, and answers questions about
 * glyphs and line measures. The constructor asks for each face's path and opens it once; what
 * fails to open stays null, and the later calls step over it to another face or to figures worked
 * out from the pixel size. Each opened face holds one current pixel size, shared by its callers,
 * so rasterising and measuring both go through the helper that sets the size first. A text's face
 * is chosen from its characters alone, without touching that size.
 */
#include "app/frontend/Fonts.h"

#include "app/game/ContentFolder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace ff {
namespace {

// The error_code overload reports failure instead of throwing, so an empty or unreadable path
// simply counts as absent.
bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

#ifndef __ANDROID__
// The pattern is pasted between single quotes in a shell command, so it must not contain one
// itself. The format has no newline, which lets the output be used as a path as it stands.
std::string fontconfigMatch(const char* pattern) {
  const std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::array<char, 512> buffer{};
  std::string out;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
  pclose(pipe);
  // Without fc-match the output is empty, which fails this test and gives an empty result.
  // fc-match answers with its nearest font, so the file may belong to another family.
  return exists(out) ? out : std::string{};
}
#endif

}  // namespace

std::string findFontFile(FontFace face) {
  struct Candidates {
    std::vector<const char*> paths;
    const char* pattern;
    const char* ownFile;
  };
  const Candidates c = [face]() -> Candidates {
    switch (face) {
      case FontFace::LatinBold:
        return {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/system/fonts/Roboto-Bold.ttf"},
                "DejaVu Sans:bold",
                "DejaVuSans-Bold.ttf"};
      case FontFace::Japanese:
        return {
            {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
             "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf", "/system/fonts/NotoSansCJK-Regular.ttc"},
            "IPAGothic",
            "ipag.ttf"};
      case FontFace::Latin:
        break;
    }
    return {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/system/fonts/Roboto-Regular.ttf"},
            "DejaVu Sans",
            "DejaVuSans.ttf"};
  }();
  // The faces installed with the game (and packed with the page) come first.
  const std::string own = ContentFolder::fontFolder() + "/" + c.ownFile;
  if (exists(own)) return own;
  for (const char* path : c.paths)
    if (exists(path)) return path;
#ifndef __ANDROID__
  return fontconfigMatch(c.pattern);
#else
  return {};
#endif
}

// A marker counts anywhere in the name, whatever its case: "IPAGothic" matches "ipa". The Japanese
// test comes first, so `bold` has no effect on such names.
FontFace faceForFontName(std::string_view fontName, bool bold) {
  std::string lower(fontName);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return std::tolower(ch); });
  for (const char* marker : {"ipa", "gothic", "japan", "jp", "ja", "noto sans cjk", "mincho"})
    if (lower.find(marker) != std::string::npos) return FontFace::Japanese;
  return bold ? FontFace::LatinBold : FontFace::Latin;
}

// The arrays are indexed by the value of FontFace (Latin 0, LatinBold 1, Japanese 2), so
// reordering or extending the enum means changing them too. A size of 0 means none has been set
// yet.
struct Fonts::Impl {
  FT_Library library = nullptr;
  std::array<FT_Face, 3> faces{};
  std::array<std::string, 3> files;
  std::array<int, 3> sizes{};

  FT_Face face(FontFace f, int pixelSize) {
    const auto i = static_cast<std::size_t>(f);
    FT_Face result = faces[i];
    if (result == nullptr) return nullptr;
    if (sizes[i] != pixelSize) {
      FT_Set_Pixel_Sizes(result, 0, static_cast<FT_UInt>(pixelSize));
      sizes[i] = pixelSize;
    }
    return result;
  }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) return;
  // A face that fails has its path cleared as well, so describe() shows "(none)" for it.
  for (FontFace f : {FontFace::Latin, FontFace::LatinBold, FontFace::Japanese}) {
    const auto i = static_cast<std::size_t>(f);
    impl_->files[i] = findFontFile(f);
    if (impl_->files[i].empty() ||
        FT_New_Face(impl_->library, impl_->files[i].c_str(), 0, &impl_->faces[i]) != 0) {
      impl_->faces[i] = nullptr;
      impl_->files[i].clear();
    }
  }
  // Without a bold file, bold labels use the regular face.
  if (impl_->faces[1] == nullptr && impl_->faces[0] != nullptr)
    FT_New_Face(impl_->library, impl_->files[0].c_str(), 0, &impl_->faces[1]);
}

Fonts::~Fonts() {
  // Faces go before the library, since closing the library destroys the faces it still owns.
  for (FT_Face f : impl_->faces)
    if (f) FT_Done_Face(f);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool Fonts::hasAnyFace() const {
  return std::any_of(impl_->faces.begin(), impl_->faces.end(), [](FT_Face f) { return f != nullptr; });
}

std::string Fonts::describe() const {
  return "Latin " + (impl_->files[0].empty() ? std::string("(none)") : impl_->files[0]) + ", Japanese " +
         (impl_->files[2].empty() ? std::string("(none)") : impl_->files[2]);
}

GlyphBitmap Fonts::glyph(FontFace face, char32_t character, int pixelSize, FontFace* faceUsed) {
  GlyphBitmap out;
  const std::array<FontFace, 3> order =
      face == FontFace::Japanese ? std::array{FontFace::Japanese, FontFace::Latin, FontFace::LatinBold}
                                 : std::array{face, FontFace::Japanese, FontFace::Latin};
  for (FontFace f : order) {
    FT_Face ft = impl_->face(f, pixelSize);
    if (ft == nullptr) continue;
    const FT_UInt index = FT_Get_Char_Index(ft, character);
    // Index 0 is the font's missing-glyph box; skipping it lets the next face try.
    if (index == 0) continue;
    if (FT_Load_Glyph(ft, index, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = ft->glyph;
    out.width = static_cast<int>(slot->bitmap.width);
    out.height = static_cast<int>(slot->bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // FreeType advances are in 1/64 pixel: 640 becomes 10 pixels.
    out.advance = static_cast<float>(slot->advance.x) / 64.0f;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
      // Rows may be padded, so the source steps by pitch while the copy is packed to the width.
      // The copy is needed because the next glyph loaded into this face overwrites the slot.
      const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
      std::copy(row, row + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    if (faceUsed) *faceUsed = f;
    return out;
  }
  if (faceUsed) *faceUsed = face;
  // Nothing could draw it: the bitmap stays empty, but the pen still moves, by 12 pixels at size
  // 24.
  out.advance = static_cast<float>(pixelSize) * 0.5f;
  return out;
}

FontFace Fonts::faceForText(FontFace preferred, std::u32string_view text) {
  const std::array<FontFace, 3> order =
      preferred == FontFace::Japanese ? std::array{FontFace::Japanese, FontFace::Latin, FontFace::LatinBold}
                                      : std::array{preferred, FontFace::Japanese, FontFace::Latin};
  for (FontFace f : order) {
    FT_Face ft = impl_->faces[static_cast<std::size_t>(f)];
    if (ft == nullptr) continue;
    // Spaces and line breaks never rule a face out, so an empty or blank text gets the first
    // opened face in the order.
    const bool all = std::all_of(text.begin(), text.end(), [&](char32_t c) {
      return c == U' ' || c == U'\n' || FT_Get_Char_Index(ft, c) != 0;
    });
    if (all) return f;
  }
  return preferred;
}

float Fonts::lineHeight(FontFace face, int pixelSize) {
  FT_Face ft = impl_->face(face, pixelSize);
  if (ft == nullptr) ft = impl_->face(FontFace::Latin, pixelSize);
  // With no face at all, 20 pixels gives a line of 24, the same minimum as below.
  if (ft == nullptr) return static_cast<float>(pixelSize) * 1.2f;
  // Some faces (the Japanese one) set their lines edge to edge; keep a little air between them.
  return std::max(static_cast<float>(ft->size->metrics.height) / 64.0f, static_cast<float>(pixelSize) * 1.2f);
}

float Fonts::ascender(FontFace face, int pixelSize) {
  FT_Face ft = impl_->face(face, pixelSize);
  if (ft == nullptr) ft = impl_->face(FontFace::Latin, pixelSize);
  if (ft == nullptr) return static_cast<float>(pixelSize) * 0.8f;
  return static_cast<float>(ft->size->metrics.ascender) / 64.0f;
}

}  // namespace ff
