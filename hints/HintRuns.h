#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "hints/ProgressOrder.h"

namespace ff {

// The pages of one puzzle's hint in showing order, by picture name. After the last page the
// page at `afterLast` follows (the first page, except in one run).
struct HintRun {
  int number;
  std::string_view stem;
  std::vector<std::string_view> pages;
  std::size_t afterLast = 0;

  bool singlePage() const { return pages.size() == 1; }
};

// One run per row of the progress order, in the same order.
const std::array<HintRun, kPuzzleCount>& hintRuns();

}  // namespace ff
