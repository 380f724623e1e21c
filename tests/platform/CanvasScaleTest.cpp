// Canvases are laid out for a 1080 x 1920 portrait screen; on any other shape an element that fills
// the reference layout must still fit the screen, and portrait phones keep the scale they had.
#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

namespace ff {
namespace {

TEST(CanvasScaleTest, TheReferenceLayoutFitsEveryScreenShape) {
  test::TestWorld w;
  // One canvas per way of matching the screen (by width, the default half-way, by height), each with
  // an element as large as the whole reference layout.
  std::string canvases;
  for (const char* match : {"0", "0.5", "1"}) {
    canvases += std::string(canvases.empty() ? "" : ", ") + R"({"name": "Match)" + match +
                R"(", "components": [{"type": "Canvas", "referenceResolution": [1080, 1920], "match": )" +
                match +
                R"(}], "children": [{"name": "Full", "components": [{"type": "RectTransform",
                    "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [1080, 1920]}]}]})";
  }
  w.loadText(R"({"objects": [)" + canvases + "]}");
  struct Row {
    int width, height;
    float scales[3];  // of the canvases matched by width, half-way and by height
  };
  // Portrait screens keep the scale of their match; wider screens scale every canvas by the height.
  for (const Row& row :
       {Row{1080, 1920, {1.0f, 1.0f, 1.0f}}, Row{1440, 3200, {1.3333f, 1.4907f, 1.6667f}},
        Row{720, 1280, {0.6667f, 0.6667f, 0.6667f}}, Row{1920, 1080, {0.5625f, 0.5625f, 0.5625f}},
        Row{1000, 1000, {0.5208f, 0.5208f, 0.5208f}}, Row{2048, 1536, {0.8f, 0.8f, 0.8f}}}) {
    w->device().setScreenSize(row.width, row.height);
    const std::string screen = std::to_string(row.width) + " x " + std::to_string(row.height);
    int i = 0;
    for (const char* canvas : {"Match0", "Match0.5", "Match1"}) {
      EXPECT_NEAR(w->find(canvas)->getComponent<Canvas>()->scaleFactor(), row.scales[i++], 1e-3f)
          << canvas << " on " << screen;
      const Rect r = w->findPath(std::string(canvas) + "/Full")->getComponent<RectTransform>()->screenRect();
      EXPECT_GE(r.y, -0.5f) << canvas << " on " << screen;
      EXPECT_LE(r.y + r.height, row.height + 0.5f) << canvas << " on " << screen;
    }
  }
}

}  // namespace
}  // namespace ff
