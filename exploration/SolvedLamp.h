#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "state/SaveData.h"

namespace ff {

// What a solved puzzle shows without sound: its lamp lights (the object `lit` shows) once the progress
// record's flag is set, from the moment it is set and after every restart.
class SolvedLamp : public Behaviour {
 public:
  std::string flag;           // a boolean field of the progress record, such as "C_NumberF"
  GameObject* lit = nullptr;  // shown while the flag is set

  void start() override;
  void update() override;

 private:
  bool SaveData::*member_ = nullptr;
};

}  // namespace ff
