#pragma once

#include "exploration/DeeperCloseUp.h"

namespace ff {

class SaveData;

// A third-level close-up, opened from a second-level one: the battery case and the black light.
class SubCamera3 : public DeeperCloseUp {
 public:
  GameObject* subcamera2 = nullptr;  // the second-level close-up this one belongs to
  Camera* subcamera3Ray = nullptr;   // the camera the tap ray is cast through

  struct Row;
  struct BatteryPlace;

  // The black light shines while its switch is on and both batteries sit in its case, as the case
  // shows them; the same rule in play and after a restart.
  static bool blackLightLit(const SaveData& save);

  // Used by the rows of the table.
  void placeBattery(GameObject& batteryCase, const BatteryPlace& battery);
  // Shows the black light under `from`, and the calendar's circle once the calendar is up.
  void lightBlackLight(GameObject* from);

 protected:
  GameObject* parentLevel() const override { return subcamera2; }
  Camera* rayCamera() const override { return subcamera3Ray; }
  void dispatch(GameObject& hitObject) override;
};

}  // namespace ff
