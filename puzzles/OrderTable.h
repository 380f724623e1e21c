#pragma once

#include <array>
#include <cstddef>

// The order puzzles' transition tables, one row per progress value and one column per operation.
namespace ff::order {

// One cell of an order puzzle's transition table: where a tap takes the progress counter.
struct OrderStep {
  static constexpr int kUnchanged = -1;
  int next = 0;        // the counter after the tap (after a solve that does not go through)
  bool solve = false;  // the tap completes the order
  int afterSolve = 0;  // the counter after a solve that goes through
};

constexpr OrderStep to(int next) {
  return {next, false, 0};
}
constexpr OrderStep unchanged() {
  return {OrderStep::kUnchanged, false, 0};
}
// Completes the order, which no clue gates; the counter goes to `next`.
constexpr OrderStep solveThen(int next) {
  return {next, true, next};
}
// Completes the order when the puzzle's clue gate lets it; otherwise the counter goes to `fallback`.
constexpr OrderStep solveOr(int fallback, int afterSolve) {
  return {fallback, true, afterSolve};
}

// A table with one row per counter value 0..N-2 and a last row for any other value; one column
// per operation, in the order the operations are declared.
template <std::size_t Columns, std::size_t Rows>
using OrderTable = std::array<std::array<OrderStep, Columns>, Rows>;

template <std::size_t Columns, std::size_t Rows>
constexpr const OrderStep& orderStep(const OrderTable<Columns, Rows>& table, int counter,
                                     std::size_t column) {
  const bool listed = counter >= 0 && static_cast<std::size_t>(counter) < Rows - 1;
  return table[listed ? static_cast<std::size_t>(counter) : Rows - 1][column];
}

// The counter after a step; `solved` says whether the solve went through.
constexpr int counterAfter(const OrderStep& step, int counter, bool solved) {
  if (step.solve && solved) return step.afterSolve;
  return step.next == OrderStep::kUnchanged ? counter : step.next;
}

}  // namespace ff::order
