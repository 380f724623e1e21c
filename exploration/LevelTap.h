#pragma once

namespace ff {

class EventSystem;
class Input;
class World;

// What this frame's release means to one view level (the room view or a close-up of any depth).
// A release counts only on the level that was showing when its press happened, so a level that
// hands over to another in the same frame never lets one tap act on both.
class LevelTap {
 public:
  enum class Release { None, WorldTap, Control };

  // `showing`: the level's camera is on; `overlayOpen`: the overlay canvas takes every tap.
  // WorldTap: a tap on the 3D view; Control: the release of a selected control (turn, back).
  Release take(const Input& input, const EventSystem& events, bool showing, bool overlayOpen);
  // For a close-up level: a tap on its 3D view, or the release of the back button (any selected control
  // whose name holds "BackButton"); other controls are not its business.
  enum class CloseUpRelease { None, WorldTap, Back };
  CloseUpRelease takeInCloseUp(const Input& input, const EventSystem& events, bool showing, bool overlayOpen);
  void reset() { pressedWhileShowing_ = false; }

  // A close-up level is open: the camera object of a first-level or deeper close-up is active. The
  // room view takes taps only while none is, also when a close-up's show puts the room on screen.
  static bool closeUpOpen(const World& world);

 private:
  bool pressedWhileShowing_ = false;
};

}  // namespace ff
