#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ff {

class World;
class GameObject;

struct SceneBuild {
  std::vector<GameObject*> roots;
  std::string
      error;  // empty on success; otherwise a line per refusal, naming the file, the object and the field
};

// Builds the objects of a scene file. The objects are created but not yet awake; the World wakes
// them once the old scene is gone. A refused file leaves nothing behind.
//
// File format (JSON):
//   { "objects": [ { "name": "Elevator", "active": true, "layer": 0, "position": [0, 0, 0],
//                    "rotation": [0, 90, 0], "scale": [1, 1, 1], "survives": false,
//                    "components": [ { "type": "BoxCollider", "size": [1, 1, 1] },
//                                    { "type": "Elevator", "blockPanel": "UI/BlockPanel" } ],
//                    "children": [ ... ] } ] }
// Behaviour fields take numbers, strings, booleans, lists, and references to objects as paths from
// a root ("Elevator/Car/doorL") or as a unique object name. Buttons and tap targets bind operations:
//   "onClick": [ { "target": "Elevator", "call": "Elevator.Move(3)" } ]
// A 3D label may carry its Japanese: { "type": "TextMesh", "text": "OPEN", "ja": { "text": "開" } }
// shows "開" in the Japanese font ("font" in "ja" names another) on a Japanese system.
// In any list of objects, {"include": "MainScene/floor1.json"} stands for the objects of that file,
// a path relative to the scene file's folder; all parts share one scene, so references cross them.
// Every component, the engine's and the game's, is made and read through the Registry: its fields in
// the order its class lists them, whatever the file's order. A whole number must fit its field's type,
// an enumeration takes only its declared values, and a key given twice is refused. A refused value
// does not stop the reading: the error then holds one line per refused value (up to twenty).
class SceneLoader {
 public:
  static SceneBuild build(World& world, const std::string& path);
  static SceneBuild buildFromText(World& world, std::string_view text, const std::string& fileLabel);
};

}  // namespace ff
