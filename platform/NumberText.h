#pragma once

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace ff {

// Reads the whole of `text` as a number the way std::from_chars does (no sign '+', no spaces, no
// hexadecimal). Where the C++ library has no floating-point from_chars (libc++ 13, in the web build)
// strtod reads floating-point numbers instead; the game never changes the C locale.
template <class T>
bool readNumber(std::string_view text, T& value) {
#if !defined(__cpp_lib_to_chars) && defined(_LIBCPP_VERSION)
  if constexpr (std::is_floating_point_v<T>) {
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
      return false;
    if (text.find_first_of("xX") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    const double read = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    value = static_cast<T>(read);
    return true;
  } else
#endif
  {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
  }
}

}  // namespace ff
