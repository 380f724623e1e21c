#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ff {

// One line to standard error for a problem the game survives: a damaged file, a refused scene, a
// failed write, an error inside a behaviour. Tests read the recent lines back.
void reportProblem(std::string_view message);
const std::vector<std::string>& recentProblems();
void clearRecentProblems();
// Tests that provoke problems on purpose can keep standard error quiet.
void setProblemsPrinted(bool printed);

}  // namespace ff
