#pragma once

#include <string_view>

#include "exploration/DeeperCloseUp.h"

namespace ff {

// A second-level close-up, opened from a first-level one: its taps and its table of rows.
class SubCamera2 : public DeeperCloseUp {
 public:
  GameObject* subcamera = nullptr;  // the first-level close-up this one belongs to
  Camera* subcamera2Ray = nullptr;  // the camera the tap ray is cast through
  GameObject* sGO = nullptr;        // the object a delayed step works on

  static constexpr double kLadderDelay = 1.0;
  static constexpr double kLockDelay = 0.4;
  static constexpr float kLockTurnSeconds = 0.5f;
  static constexpr float kSpongeDropY = -0.6f;
  static constexpr float kSpongeDropSeconds = 3.8f;

  // Steps run by name or as callbacks of the rows.
  void Item();         // the pick-up step
  void Ladder();       // 1 s after the chain lock opens
  void Lock();         // 0.4 s after the blue lock opens
  void VM();           // when the can has dropped
  void VMCoin();       // when the coin has dropped
  Routine SetGears();  // the gear sequence once the fifth gear is in

  struct Row;

  // Used by the rows of the table.
  void playSound(std::string_view key, float volume = 1.0f, float pitch = 1.0f);
  void playSoundThen(std::string_view key, void (SubCamera2::*then)());
  void placeGears(GameObject& gearBoard);
  void dropSponge();

 protected:
  GameObject* parentLevel() const override { return subcamera; }
  Camera* rayCamera() const override { return subcamera2Ray; }
  void dispatch(GameObject& hitObject) override;

 private:
  void vaseWatered();
};

}  // namespace ff
