#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "hints/ProgressOrder.h"

namespace ff {

// A place of the answer marker: its size and its position relative to its parent, in
// user-interface units.
struct Marker {
  float width = 0.0f;
  float height = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const Marker&) const = default;
};

// What happens to the marker on a step from one answer page to the next: shown first, then
// hidden, then placed; any of them may be missing.
struct MarkerAction {
  bool show = false;
  bool hide = false;
  std::optional<Marker> place;
  bool operator==(const MarkerAction&) const = default;
};

inline constexpr MarkerAction kNoChange{};
inline constexpr MarkerAction kHide{false, true, std::nullopt};
constexpr MarkerAction at(float width, float height, float x, float y) {
  return {false, false, Marker{width, height, x, y}};
}
constexpr MarkerAction showAt(float width, float height, float x, float y) {
  return {true, false, Marker{width, height, x, y}};
}

// A page of an answer and the marker action of the step that leaves it.
struct AnswerStep {
  std::string_view page;
  MarkerAction leave;
};

// The pages of one puzzle's answer in showing order; the step from the last page returns to the
// first page.
struct AnswerRun {
  int number;
  std::string_view stem;
  std::vector<AnswerStep> steps;

  bool singlePage() const { return steps.size() == 1; }
};

// One run per row of the progress order, in the same order.
const std::array<AnswerRun, kPuzzleCount>& answerCatalogue();

// Where the answer button puts the marker for each row; nothing for the rows that hide it.
struct RowMarker {
  int number;
  std::string_view stem;
  std::optional<Marker> marker;
};
extern const std::array<RowMarker, kPuzzleCount> kAnswerMarkers;

}  // namespace ff
