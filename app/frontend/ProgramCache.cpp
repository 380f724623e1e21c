/*
 * Saves linked programs to disk and loads them back. `load` and `store` derive the same file name
 * from a hash of the driver strings and both sources, so a change in any of them leads to another
 * file. A file holds the binary's format enum followed by the binary itself. Both go through
 * `usable` first, which also fills `driver_`; `pathFor` relies on that order.
 */
#include "app/frontend/ProgramCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace ff {
namespace {

// Passing an earlier result as `hash` continues it, so chained calls hash the texts as if joined
// end to end.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 1469598103934665603ull) {
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

const char* glText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

}  // namespace

ProgramCache::ProgramCache(std::string folder) : folder_(std::move(folder)) {}

std::string ProgramCache::defaultFolder() {
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
  return {};
#else
  // Relative paths in either variable are ignored, so the cache never depends on the working
  // directory. XDG_CACHE_HOME=/tmp/c gives /tmp/c/fivefloors/programs.
  if (const char* off = std::getenv("FF_PROGRAM_CACHE"); off != nullptr && std::string_view(off) == "0")
    return {};
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::string(xdg) + "/fivefloors/programs";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    return std::string(home) + "/.cache/fivefloors/programs";
  return {};
#endif
}

bool ProgramCache::usable() {
  // Asked once and remembered, so the first call needs a current context.
  if (usable_ < 0) {
    GLint formats = 0;
    if (!folder_.empty()) glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    while (glGetError() != GL_NO_ERROR) {
      formats = 0;  // a desktop context without program binaries
    }
    usable_ = formats > 0 ? 1 : 0;
    driver_ = std::string(glText(GL_RENDERER)) + "\n" + glText(GL_VERSION) + "\n";
  }
  return usable_ == 1;
}

std::string ProgramCache::pathFor(std::string_view vertexSource, std::string_view fragmentSource) {
  const std::uint64_t hash = fnv1a(fragmentSource, fnv1a(vertexSource, fnv1a(driver_)));
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(hash));
  return folder_ + "/" + name;
}

GLuint ProgramCache::load(std::string_view vertexSource, std::string_view fragmentSource) {
#ifdef __EMSCRIPTEN__
  (void)vertexSource;
  (void)fragmentSource;
  return 0;  // WebGL has no program binaries
#else
  if (!usable()) return 0;
  std::ifstream in(pathFor(vertexSource, fragmentSource), std::ios::binary);
  if (!in) return 0;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file no longer than the format header has no binary in it.
  if (bytes.size() <= sizeof(GLenum)) return 0;
  GLenum format = 0;
  std::copy_n(bytes.data(), sizeof format, reinterpret_cast<char*>(&format));
  const GLuint program = glCreateProgram();
  glProgramBinary(program, format, bytes.data() + sizeof format,
                  static_cast<GLsizei>(bytes.size() - sizeof format));
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  // A refused binary shows up as a failed link; the caller then gets 0 and the error queue is
  // emptied, so that later checks do not report it.
  if (ok) return program;
  glDeleteProgram(program);
  while (glGetError() != GL_NO_ERROR) {
  }
  return 0;
#endif
}

void ProgramCache::store(GLuint program, std::string_view vertexSource, std::string_view fragmentSource) {
#ifdef __EMSCRIPTEN__
  (void)program;
  (void)vertexSource;
  (void)fragmentSource;
#else
  if (program == 0 || !usable()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> bytes(sizeof(GLenum) + static_cast<std::size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  // The format is known only after this call, so the binary goes in behind a gap that the header
  // fills afterwards.
  glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof format);
  if (written <= 0) {
    while (glGetError() != GL_NO_ERROR) {
    }
    return;
  }
  std::copy_n(reinterpret_cast<const char*>(&format), sizeof format, bytes.data());
  std::error_code ec;
  // A failure here is not checked: opening the file below then fails and ends the store.
  std::filesystem::create_directories(folder_, ec);
  const std::string path = pathFor(vertexSource, fragmentSource);
  // The process id keeps two runs storing the same program from writing into one temporary file.
  const std::string temporary = path + "." + std::to_string(getpid()) + ".new";
  {
    // The block closes the stream before the rename, so the file is flushed by then.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(sizeof format + static_cast<std::size_t>(written)));
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
#endif
}

}  // namespace ff
