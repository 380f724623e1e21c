/*
 * Keeps a bounded list of problem messages and optionally echoes them to standard error.
 */
#include "platform/Diagnostics.h"

#include <cstdio>

namespace ff {
namespace {
struct ProblemLog {
  std::vector<std::string> lines;
  bool printed = true;
};
ProblemLog& log() {
  static ProblemLog instance;
  return instance;
}
}  // namespace

void reportProblem(std::string_view message) {
  auto& l = log();
  if (l.printed) std::fprintf(stderr, "fivefloors: %.*s\n", static_cast<int>(message.size()), message.data());
  // At 200 lines the oldest is dropped first, and recording continues even when printing is off.
  if (l.lines.size() >= 200) l.lines.erase(l.lines.begin());
  l.lines.emplace_back(message);
}

const std::vector<std::string>& recentProblems() {
  return log().lines;
}
// Also empties what references from recentProblems show.
void clearRecentProblems() {
  log().lines.clear();
}
void setProblemsPrinted(bool printed) {
  log().printed = printed;
}

}  // namespace ff
