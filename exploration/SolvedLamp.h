#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "state/SaveData.h"

namespace ff {

// What a solved puzzle shows without sound: its lamp lights (the object `lit` shows) once the progress
// record's flag is set, from the moment it is set and after every restart; a cue that points at the
// puzzle (`unlit`) goes away then.
class SolvedLamp : public Behaviour {
 public:
  std::string flag;             // a boolean field of the progress record, such as "C_NumberF"
  GameObject* lit = nullptr;    // shown while the flag is set
  GameObject* unlit = nullptr;  // shown while it is not: a cue put away once its puzzle is done

  void start() override;
  void update() override;

 private:
  bool SaveData::*member_ = nullptr;
};

}  // namespace ff
