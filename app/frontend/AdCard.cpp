/*
 * Paints the simulated ads over whatever is already on the screen. The banner strips come first,
 * then, while an ad covers the screen, an opaque card that hides them, with its title, kind, close
 * button and countdown. What to show is read from the AdScreen on each call, and nothing is kept
 * between calls.
 */
#include "app/frontend/AdCard.h"

#include <string>

#include "app/frontend/AdScreen.h"
#include "app/frontend/FlatPainter.h"

namespace ff {

void drawAdOverlay(FlatPainter& painter, const AdScreen& ads, Vec2 screen, SystemLanguage language) {
  const bool japanese = language == SystemLanguage::Japanese;
  const FontFace face = japanese ? FontFace::Japanese : FontFace::Latin;
  const float unit = screen.x / 360.0f;  // one density-independent pixel of a phone-width screen
  auto strip = [&](float y) {
    // Sizes follow the width: on a screen 1080 pixels wide unit is 3, so a strip is 150 pixels
    // high.
    const Rect r{0, y, screen.x, 50.0f * unit};
    painter.fill(r, Color{0.98f, 0.93f, 0.55f, 1.0f});
    painter.fill({0, y, screen.x, 1.0f * unit}, Color{0.6f, 0.55f, 0.2f, 1.0f});
    painter.text(japanese ? "広告（シミュレーション）" : "Advertisement (simulated banner)", r, 16.0f * unit,
                 face, Color{0.25f, 0.2f, 0.05f, 1.0f}, TextAnchor::MiddleCenter);
  };
  // y grows upwards, so the top strip starts one strip height below the upper edge and the bottom
  // one at 0.
  if (ads.bannerShowing(BannerPosition::Top)) strip(screen.y - 50.0f * unit);
  if (ads.bannerShowing(BannerPosition::Bottom)) strip(0);
  const auto card = ads.fullScreenCard();
  if (!card) return;
  painter.fill({0, 0, screen.x, screen.y}, Color{0.05f, 0.05f, 0.08f, 0.92f});
  const Rect r{0, 0, screen.x, screen.y};  // a real ad covers the whole screen
  painter.fill(r, Color{0.97f, 0.97f, 0.99f, 1.0f});
  const bool rewarded = card->format == AdFormat::Rewarded;
  // The text bands are fractions of the height from the bottom: the title takes 0.62 to 0.92, the
  // kind 0.45 to 0.60 and the countdown 0.10 to 0.40, so they do not overlap.
  painter.text(japanese ? "広告" : "Advertisement", {r.x, r.y + r.height * 0.62f, r.width, r.height * 0.3f},
               30.0f * unit, face, Color{0.1f, 0.1f, 0.15f, 1.0f}, TextAnchor::MiddleCenter);
  painter.text(
      rewarded ? (japanese ? "リワード広告（シミュレーション）" : "Simulated rewarded ad")
               : (japanese ? "インタースティシャル広告（シミュレーション）" : "Simulated interstitial ad"),
      {r.x, r.y + r.height * 0.45f, r.width, r.height * 0.15f}, 16.0f * unit, face,
      Color{0.3f, 0.3f, 0.35f, 1.0f}, TextAnchor::MiddleCenter);
  // The close button; closing before the countdown ends grants no reward.
  const Rect close = AdScreen::closeButton(screen);
  painter.fill(close, Color{0.85f, 0.85f, 0.88f, 1.0f});
  painter.text("×", close, close.height * 0.8f, FontFace::Latin, Color{0.2f, 0.2f, 0.25f, 1.0f},
               TextAnchor::MiddleCenter);
  const std::string count = std::to_string(card->secondsLeft);
  const std::string line = rewarded
                               ? (japanese ? "報酬まであと " + count + " 秒" : "Reward in " + count + " s")
                               : (japanese ? "あと " + count + " 秒で閉じます" : "Closes in " + count + " s");
  painter.text(line, {r.x, r.y + r.height * 0.1f, r.width, r.height * 0.3f}, 26.0f * unit, face,
               Color{0.8f, 0.2f, 0.1f, 1.0f}, TextAnchor::MiddleCenter);
}

}  // namespace ff
