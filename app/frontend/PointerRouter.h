#pragma once

#include <cstdint>
#include <functional>

#include "platform/Math.h"

namespace ff {

class Input;

// Turns the window's pointer and key events into the engine's input. The left mouse button and the
// first finger down are the primary pointer; window points become screen pixels of the drawable
// (origin bottom-left, so high-density screens map right); while a full-screen ad covers the screen
// the game gets no new presses and no back key, but a press that began before gets its release.
class PointerRouter {
 public:
  // `onCoveredPress` hears the presses that an ad covering the screen keeps from the game.
  PointerRouter(Input& input, std::function<bool()> adCoversScreen,
                std::function<void(Vec2)> onCoveredPress = {})
      : input_(input),
        adCoversScreen_(std::move(adCoversScreen)),
        onCoveredPress_(std::move(onCoveredPress)) {}

  void setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  void mouseDown(float windowX, float windowY) { press(fromWindow(windowX, windowY)); }
  void mouseUp(float windowX, float windowY) { release(fromWindow(windowX, windowY)); }
  void mouseMove(float windowX, float windowY) { move(fromWindow(windowX, windowY)); }
  // Finger positions are fractions of the window, from its top-left corner.
  void fingerDown(std::int64_t finger, float x, float y);
  void fingerMove(std::int64_t finger, float x, float y);
  void fingerUp(std::int64_t finger, float x, float y);
  void backKey();

  // A press and release at a screen pixel, for scripted runs.
  void press(Vec2 screen);
  void release(Vec2 screen);
  void move(Vec2 screen);

  Vec2 fromWindow(float windowX, float windowY) const;
  Vec2 fromFinger(float x, float y) const;

 private:
  Input& input_;
  std::function<bool()> adCoversScreen_;
  std::function<void(Vec2)> onCoveredPress_;
  int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
  bool pressForwarded_ = false;
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;
};

}  // namespace ff
