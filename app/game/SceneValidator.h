#pragma once

#include <iosfwd>
#include <string>

namespace ff {

// Loads every scene file of a folder into a scratch engine with all behaviours registered and
// reports each file as accepted or refused (with the loader's message). True when all are accepted.
bool validateScenes(const std::string& directory, std::ostream& out);
// The same check of one scene file.
bool validateSceneFile(const std::string& path, std::ostream& out);

}  // namespace ff
