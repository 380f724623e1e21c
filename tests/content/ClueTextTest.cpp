// Every clue the walkthrough reads is big enough to read on a small phone screen (540 x 960): its
// glyphs' ink (the font's cap height, 0.7 of the cell the engine lays each character out in) at least
// 24 pixels high in the close-up that shows it, measured from the glyph quads projected through the
// camera drawn on top; and clear of the user interface and the banner. Drawn clues (the paper net's
// circles) are measured the same way from their shapes. The real walkthrough plays from the title,
// and the measurements are taken where its lines show each clue.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "app/game/ScriptRunner.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/TextMesh.h"

namespace ff::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kMinimum = 24.0f;
constexpr float kInkOfCell = 0.7f;
constexpr float kBannerBottom = kHeight * (1.0f - 150.0f / 1920.0f);

struct Clue {
  const char* after;  // the walkthrough line where the clue shows
  int occurrence;
  std::vector<const char*> names;
};

const Clue kClues[] = {
    {"expect active CameraCalendar true", 1, {"PrimeNoteLine1", "PrimeNoteLine2"}},
    {"expect active P4Hint true",
     1,
     {"P4HintButton0", "P4HintButton1", "P4HintButton2", "P4HintButton3", "P4HintButton4", "P4HintButton5"}},
    {"expect layer BLCircle 0",
     1,
     {"BLCircleOrder1", "BLCircleOrder2", "BLCircleOrder3", "PlacedCalendarDay3", "PlacedCalendarDay7",
      "PlacedCalendarDay9", "PlacedCalendarMonth"}},
    {"tap MelodyButtonFace", 1, {"MelodyCaption"}},
    {"expect layer Marimba 0",
     1,
     {"MarimbaKeyCLabel", "MarimbaKeyDLabel", "MarimbaKeyELabel", "MarimbaKeyFLabel", "MarimbaKeyGLabel"}},
    {"expect layer OrderCard 0", 1, {"OrderCardLL", "OrderCardLR", "OrderCardUR", "OrderCardUL"}},
    {"expect C_N3Hint true", 1, {"FarSignDigit0", "FarSignDigit1", "FarSignDigit2", "FarSignDigit3"}},
};

// The side puzzles' clues, where the side walkthrough shows them.
const Clue kSideClues[] = {
    {"expect active BellShutter false", 1, {"BellRotaText", "BellName1", "BellName2", "BellName3"}},
    {"expect active SafeShutter false",
     1,
     {"SafeDial1Digit", "SafeDial2Digit", "SafeDial3Digit", "SafeDial4Digit"}},
    {"expect active WallSafeInside true", 1, {"TinGearSlotWord", "TinLensSlotWord"}},
    {"expect C_DefaultBox false", 1, {"HatTagLine0", "HatTagLine1"}},
};

class ClueText : public ContentFixture {
 protected:
  // The camera a player sees the object through: the topmost enabled one that draws its layer.
  const Camera* viewer(const GameObject& o) {
    const Camera* best = nullptr;
    for (const Camera* c : w->cameras())
      if (c->isActiveAndEnabled() && c->draws(o.layer()) && (best == nullptr || c->depth >= best->depth))
        best = c;
    return best;
  }
  // What a player sees of one clue: its height in pixels and whether it lies clear of the interface.
  void measure(const std::string& name, std::ostringstream& faults) {
    GameObject* o = w->findActive(name);
    if (o == nullptr) {
      faults << "\n  " << name << ": not shown";
      return;
    }
    const Camera* camera = viewer(*o);
    if (camera == nullptr) {
      faults << "\n  " << name << ": no camera shows it";
      return;
    }
    std::vector<std::vector<Vec3>> shapes;  // each a list of world points: a glyph quad or a shape's box
    float inkOfHeight = 1.0f;
    if (auto* label = o->getComponent<TextMesh>()) {
      if (label->havePropertiesChanged()) label->forceMeshUpdate();  // as the next frame would
      const Mat4 frame = label->labelToWorld();
      for (const TextCharacter& ch : label->characters()) {
        if (!ch.isVisible) continue;
        std::vector<Vec3> quad;
        for (int k = 0; k < 4; ++k)
          quad.push_back(
              Vec3(frame * Vec4(label->vertices()[static_cast<std::size_t>(ch.vertexIndex + k)], 1)));
        shapes.push_back(quad);
      }
      inkOfHeight = kInkOfCell;
    } else {
      std::vector<Vec3> box;
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
          for (float z : {-0.5f, 0.5f}) box.push_back(o->transformPoint({x, y, z}));
      shapes.push_back(box);
    }
    if (shapes.empty()) faults << "\n  " << name << ": no glyphs";
    float smallest = 1e9f;
    bool covered = false;
    for (const auto& shape : shapes) {
      float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
      for (const Vec3& p : shape) {
        const auto s = camera->worldToScreenPoint(p);
        if (!s) continue;
        minX = std::min(minX, s->x), maxX = std::max(maxX, s->x);
        minY = std::min(minY, s->y), maxY = std::max(maxY, s->y);
      }
      // A glyph's height is along the screen's up; a shape's size is its smaller side.
      const float size =
          o->getComponent<TextMesh>() ? (maxY - minY) * inkOfHeight : std::min(maxX - minX, maxY - minY);
      smallest = std::min(smallest, size);
      for (float x : {minX, (minX + maxX) / 2, maxX})
        for (float y : {minY, (minY + maxY) / 2, maxY})
          if (w->eventSystem().uiTargetAt({x, y}) != nullptr || y > kBannerBottom || x < 0 || x > kWidth)
            covered = true;
    }
    if (smallest < kMinimum) faults << "\n  " << name << ": " << smallest << " px high";
    if (covered) faults << "\n  " << name << ": under the user interface or off the screen";
  }

  // Plays a walkthrough from the title with a look at each clue after its line; a headless "screenshot"
  // measures instead.
  template <std::size_t N>
  void walkAndMeasure(const char* walkthrough, const Clue (&clues)[N]) {
    w->device().setScreenSize(kWidth, kHeight);
    ASSERT_FALSE(w->loadSceneNow("TitleScene").has_value());
    std::ifstream file(std::string(FF_SOURCE_DIR) + "/tests/walkthrough/" + walkthrough);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 100u);

    std::ostringstream script;
    std::vector<int> seen(N, 0);
    std::vector<bool> looked(N, false);
    for (const std::string& line : lines) {
      script << line << "\n";
      for (std::size_t i = 0; i < N; ++i)
        if (line == clues[i].after && ++seen[i] == clues[i].occurrence) script << "screenshot " << i << "\n";
    }
    std::ostringstream faults;
    ScriptDisplay display;
    display.screenshot = [&](const std::string& which) -> std::optional<std::string> {
      const std::size_t i = std::stoul(which);
      looked[i] = true;
      for (const char* name : clues[i].names) measure(name, faults);
      return std::nullopt;
    };
    std::istringstream in(script.str());
    std::ostringstream out;
    ScriptRunner runner(*w, 30.0, std::move(display));
    EXPECT_TRUE(runner.run(in, out).ok()) << out.str();
    for (std::size_t i = 0; i < N; ++i) EXPECT_TRUE(looked[i]) << clues[i].after;
    EXPECT_TRUE(faults.str().empty())
        << "clues a player cannot read at " << kWidth << " x " << kHeight << ":" << faults.str();
  }
};

TEST_F(ClueText, EveryClueTheWalkthroughReadsIsBigAndClear) {
  walkAndMeasure("new-game.txt", kClues);
}

TEST_F(ClueText, EveryClueOfTheSidePuzzlesIsBigAndClear) {
  walkAndMeasure("side-puzzles.txt", kSideClues);
}

}  // namespace
}  // namespace ff::test
