/*
 * Splits a page name into field and index, for names that a shelf's irregular list lacks.
 */
#include "hints/PagePictures.h"

#include <charconv>

namespace ff {

std::optional<PageRef> pageByNamingRule(std::string_view pageName) {
  // The last A separates the parts, so "WAlcoholA0" gives WAlcohol and 0.
  const std::size_t letter = pageName.rfind('A');
  if (letter == std::string_view::npos || letter == 0 || letter + 1 == pageName.size()) return std::nullopt;
  const std::string_view digits = pageName.substr(letter + 1);
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return PageRef{pageName.substr(0, letter), index};
}

}  // namespace ff
