/*
 * Keeps the screen size positive and derives the language from the environment.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace ff {

void Device::setScreenSize(int width, int height) {
  // A size of 0 becomes 1, so neither dimension can be zero.
  screenSize_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

SystemLanguage Device::languageFromEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view v{value};
    if (v.starts_with("ja")) return SystemLanguage::Japanese;
    if (v == "C" || v == "POSIX" || v.starts_with("en")) return SystemLanguage::English;
    // The first non-empty variable decides: LC_ALL "de_DE" gives Other even if LANG is "ja_JP".
    return SystemLanguage::Other;
  }
  return SystemLanguage::English;
}

}  // namespace ff
