#pragma once

#include <array>
#include <string_view>

namespace ff {

// The values of an enumeration that scene files write as numbers: specialise with
//   template <> struct EnumValues<TextAlignment> {
//     static constexpr std::array<std::string_view, 3> names{"left", "center", "right"};
//   };
// naming the values 0, 1, 2, ... in order. A scene field of an enumeration that declares none does
// not compile, so that no enumeration takes numbers it has no value for.
template <class E>
struct EnumValues {
  static constexpr std::array<std::string_view, 0> names{};
};

}  // namespace ff
