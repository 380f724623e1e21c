#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ff {

// A PNG file of 8-bit RGBA pixels given top row first. Stored (uncompressed) deflate blocks keep the
// writer free of any compression library; screenshots are for tests and bug reports.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace ff
