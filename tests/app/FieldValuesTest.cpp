// Field values as strict as the types that hold them: `fivefloors validate` refuses every value its
// field cannot hold, whole numbers out of their type's range and enumerations past their declared
// values, and names the file, the object and the field of each; values at the limits pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/SceneValidator.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

struct FieldCase {
  const char* file;  // the scene file's name in the folder
  const char* component;
  const char* field;  // "" when the value is good
  const char* mention = "";
};

// One object "Thing" with one component; `component` is the component's JSON without its braces.
std::string sceneWith(const std::string& component) {
  return R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]}, {"name": "Thing", "components": [{)" +
         component + "}]}]}";
}

TEST(FieldValuesTest, ValidateRefusesValuesTheirFieldCannotHoldAndNamesFileObjectAndField) {
  const FieldCase cases[] = {
      // Whole numbers against their type.
      {"TextSizeHuge", R"("type": "Text", "size": 99999999999)", "Text.size", "-2147483648 to 2147483647"},
      {"TextSizeJustOver", R"("type": "Text", "size": 2147483648)", "Text.size", "2147483648"},
      {"TextSizeJustUnder", R"("type": "Text", "size": -2147483649)", "Text.size"},
      {"TextSizeUnsigned", R"("type": "Text", "size": 18446744073709551615)", "Text.size"},
      {"TextSizeWider", R"("type": "Text", "size": 123456789012345678901234567890)", "Text.size",
       "whole number"},
      {"TextSizeFraction", R"("type": "Text", "size": 12.5)", "Text.size", "whole number"},
      {"CanvasOrderHuge", R"("type": "Canvas", "sortOrder": 4294967296)", "Canvas.sortOrder"},
      {"CapsuleDirection", R"("type": "CapsuleCollider", "direction": 3)", "CapsuleCollider.direction",
       "0 to 2"},
      {"CameraLayer", R"("type": "Camera", "layers": [0, 32])", "Camera.layers", "0 to 31"},
      // Numbers a float cannot hold.
      {"CameraFov", R"("type": "Camera", "fov": 1e39)", "Camera.fov", "out of range"},
      {"SphereRadius", R"("type": "SphereCollider", "radius": -1e300)", "SphereCollider.radius"},
      {"BoxSize", R"("type": "BoxCollider", "size": [1, 1e40, 1])", "BoxCollider.size"},
      // Enumerations past their declared values.
      {"ArchedV", R"("type": "ArchedText", "vAlignment": 7)", "ArchedText.vAlignment",
       "0 (base), 1 (top) or 2 (bottom)"},
      {"ArchedH", R"("type": "ArchedText", "hAlignment": -3)", "ArchedText.hAlignment", "-3"},
      {"ArchedHuge", R"("type": "ArchedText", "hAlignment": 4294967296)", "ArchedText.hAlignment"},
      {"LabelAlignment", R"("type": "TextMesh", "alignment": 7)", "TextMesh.alignment", "2 (right)"},
      {"TextStyle", R"("type": "Text", "style": 4)", "Text.style", "3 (bold italic)"},
      {"TextAnchor", R"("type": "Text", "alignment": 9)", "Text.alignment", "8 (lower right)"},
      {"EnumAsText", R"("type": "Text", "alignment": "middle center")", "Text.alignment"},
      // A field written twice is refused, not silently the last one.
      {"TwiceGiven", R"("type": "Text", "size": 10, "size": 20)", "Text.size", "given twice"},
      // The limits themselves pass.
      {"TextSizeMax", R"("type": "Text", "size": 2147483647)", ""},
      {"TextSizeMin", R"("type": "Text", "size": -2147483648)", ""},
      {"ArchedLast", R"("type": "ArchedText", "vAlignment": 2, "hAlignment": 2)", ""},
      {"ArchedFirst", R"("type": "ArchedText", "vAlignment": 0, "hAlignment": 0)", ""},
      {"AnchorLast", R"("type": "Text", "alignment": 8, "style": 3)", ""},
      {"CapsuleLimits", R"("type": "CapsuleCollider", "direction": 2)", ""},
      {"CameraLimits", R"("type": "Camera", "fov": 3.0e38, "layers": [0, 31], "near": 1e-50)", ""},
  };
  const fs::path dir = fs::temp_directory_path() / ("ff-fields-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const FieldCase& c : cases)
    std::ofstream(dir / (std::string(c.file) + ".json")) << sceneWith(c.component);
  std::ofstream(dir / "ArchedBoth.json")
      << sceneWith(R"("type": "ArchedText", "vAlignment": 7, "hAlignment": -3)");

  std::ostringstream out;
  EXPECT_FALSE(validateScenes(dir.string(), out));
  // Each file's lines: one per refused value, or one "ok".
  std::map<std::string, std::vector<std::string>> linesOf;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    const auto json = line.find(".json:");
    const auto slash = line.rfind('/', json);
    if (json != std::string::npos && slash != std::string::npos)
      linesOf[line.substr(slash + 1, json - slash - 1)].push_back(line);
  }
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.component);
    const std::vector<std::string>& found = linesOf[c.file];
    ASSERT_EQ(found.size(), 1u) << out.str();
    const std::string& line = found.front();
    if (std::string(c.field).empty()) {
      EXPECT_NE(line.find(": ok ("), std::string::npos) << line;
      continue;
    }
    EXPECT_NE(line.find("object \"Thing\""), std::string::npos) << line;
    EXPECT_NE(line.find("field \"" + std::string(c.field) + "\""), std::string::npos) << line;
    EXPECT_NE(line.find(c.mention), std::string::npos) << line;
  }
  // Two refused values of one file are both named, each on its own line.
  const std::vector<std::string>& both = linesOf["ArchedBoth"];
  ASSERT_EQ(both.size(), 2u) << out.str();
  EXPECT_NE(both[0].find("field \"ArchedText.vAlignment\""), std::string::npos) << both[0];
  EXPECT_NE(both[1].find("field \"ArchedText.hAlignment\""), std::string::npos) << both[1];
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ff
