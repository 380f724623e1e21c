#pragma once

#include "platform/Device.h"
#include "platform/Math.h"

namespace ff {

class AdScreen;
class FlatPainter;

// The simulated ads over everything: the banner strips while they are filled, and the full-screen card
// with its countdown and close button while an interstitial or rewarded ad shows.
void drawAdOverlay(FlatPainter& painter, const AdScreen& ads, Vec2 screen, SystemLanguage language);

}  // namespace ff
