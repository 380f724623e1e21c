#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "state/SaveData.h"

namespace ff {

// One puzzle of the game's progress order: its stem, the flags that all must be set for it to
// be done (none for the last puzzle, whose solving ends the game), and the flags that say its
// hint and its answer have been unlocked.
struct PuzzleRow {
  int number;  // 1..56, as the rows are counted
  std::string_view stem;
  std::array<bool SaveData::*, 2> doneWhen;  // unused entries are null
  bool SaveData::*hintFlag;
  bool SaveData::*answerFlag;
};

inline constexpr std::size_t kPuzzleCount = 56;

// The 56 puzzles in the order the game is played.
extern const std::array<PuzzleRow, kPuzzleCount> kProgressOrder;

// Whether a row is done: all its done flags are set. The last row is never done.
bool isDone(const PuzzleRow& row, const SaveData& save);

// The current puzzle: the first row that is not done (rows after it are not looked at).
std::size_t currentPuzzle(const SaveData& save);

// The first row that is neither done nor unlocked by `unlockFlag` (the hint or the answer flag).
std::optional<std::size_t> firstLockedUnsolved(const SaveData& save, bool SaveData::*PuzzleRow::*unlockFlag);

// The last row, counting down from 56, whose unlock flag is set and that `passOver` does not
// exclude; nothing when there is none.
template <class Exclude>
std::optional<std::size_t> latestUnlocked(const SaveData& save, bool SaveData::*PuzzleRow::*unlockFlag,
                                          Exclude passOver) {
  for (std::size_t i = kPuzzleCount; i-- > 0;) {
    if (passOver(i)) continue;
    if (save.*(kProgressOrder[i].*unlockFlag)) return i;
  }
  return std::nullopt;
}

}  // namespace ff
