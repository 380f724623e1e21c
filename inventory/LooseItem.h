#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "state/SaveData.h"

namespace ff {

class GameObject;

// Something small lying about that a tap in its close-up picks up: it gives the progress record's
// item flag `item`. It lies there only once the flag `after` is set (always, when `after` is empty)
// and while none of the flags of `goneWhen` is: each of those says it has been taken already (carried,
// or used up where it belongs); nor, when `goneWhenAll` names flags, while all of those are set (a spare
// that either of two locks may use is gone once both are open). It is not there either while its item
// is carried. While it is not there it is on the hidden layer, so taps pass it by.
class LooseItem : public Behaviour {
 public:
  GameObject* subcamera = nullptr;       // its close-up; taps count only while that is showing
  std::string item;                      // the item_ flag a pick-up sets
  std::string after;                     // set before it lies there; empty: from the start
  std::vector<std::string> goneWhen;     // any of these set: it has been taken
  std::vector<std::string> goneWhenAll;  // all of these set (and at least one named): it has been taken

  void start() override;
  void update() override;
  // A tap on it: picks it up with "SE/GetItem", refreshes the bar and saves.
  void Take();

 private:
  bool there() const;
  bool SaveData::*item_ = nullptr;
  bool SaveData::*after_ = nullptr;
  std::vector<bool SaveData::*> gone_;
  std::vector<bool SaveData::*> goneAll_;
  bool ready_ = false;
};

}  // namespace ff
