#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "app/game/ScriptRunner.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// Flip toggles instead of setting, so a missed input or a doubled one leaves C_Towel at the wrong
// value.
class Switch : public Behaviour {
 public:
  void Flip() {
    SaveData::Instance().C_Towel = !SaveData::Instance().C_Towel;
    SaveData::Instance().Save();
  }
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene below names both the type and its Flip call, so the registration comes before the
    // load.
    registry().replace<Switch>("Switch").op("Flip", &Switch::Flip);
    // Screen size the tests' pixel numbers rest on: 540 960 is its middle, straight ahead of the
    // camera, where Towel stands.
    w->device().setScreenSize(1080, 1920);
    w.loadText(R"j({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Towel", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}, {"type": "Switch"},
        {"type": "TapTarget", "onClick": [{"call": "Switch.Flip"}]}]},
      {"name": "Hidden", "layer": 2, "position": [0, 0, 8], "components": [{"type": "BoxCollider"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "ItemListBtn (2)", "components": [{"type": "RectTransform", "position": [0, -800], "size": [200, 200]},
          {"type": "Image", "picture": "WKeyCardA0"}, {"type": "Button", "onClick": [{"target": "Towel", "call": "Switch.Flip"}]}]},
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "3F up"}]}]}]})j");
  }
  // Each call makes a new runner on the same world, so progress, clock and scene changes carry
  // over from one call to the next within a test. Without a display the run is headless.
  std::string run(const std::string& script, ScriptResult* result = nullptr, ScriptDisplay display = {}) {
    std::istringstream in(script);
    std::ostringstream out;
    ScriptRunner runner(*w, 30.0, std::move(display));
    const ScriptResult r = runner.run(in, out);
    if (result) *result = r;
    return out.str();
  }
  test::TestWorld w;
};

TEST_F(ScriptRunnerTest, TapsPressesAndExpectationsPlayTheRealGame) {
  ScriptResult result;
  const std::string out =
      run("# a comment\n"
          "\n"
          "tap Towel\n"
          "expect C_Towel true\n"
          "press ItemListBtn (2)   # names may hold spaces\n"
          "expect C_Towel false\n"
          "tap-at 540 960\n"
          "expect C_Towel true\n"
          "wait 0.5\n"
          "key escape\n"
          "expect floorNumber 1\n"
          "expect active ItemListBtn (2) true\n"
          "expect layer Hidden 2\n"
          "expect text Label 3F up\n",
          &result);
  EXPECT_TRUE(result.ok()) << out;
  // Only the expect lines count: three on C_Towel and one each on floorNumber, active, layer and
  // text. The flag goes true, false, true as the three inputs arrive.
  EXPECT_EQ(result.passed, 7);
  EXPECT_EQ(out, "7 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, SetWritesAProgressFieldAndSavesItAsTheGameWould) {
  ScriptResult result;
  const std::string out = run("set C_Towel true\nset floorNumber 4\nexpect C_Towel true\n", &result);
  EXPECT_TRUE(result.ok()) << out;
  // Reads the saved file and not SaveData, so a set that changed only the memory would fail here.
  const auto text = w.files.readAll("/data/SaveData");
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("\"C_Towel\":true"), std::string::npos) << *text;
  EXPECT_NE(text->find("\"floorNumber\":4"), std::string::npos) << *text;
}

// All three lines fail and all three are reported, since a failed expectation does not stop the
// script. Texts are quoted in the message; flags and numbers are not.
TEST_F(ScriptRunnerTest, AFailedExpectationNamesItsLineAndBothValues) {
  ScriptResult result;
  const std::string out = run("expect C_Towel true\nexpect volume 4\nexpect text Label 2F\n", &result);
  EXPECT_EQ(result.failed, 3);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(out.find("line 1: expected true, got false"), std::string::npos) << out;
  EXPECT_NE(out.find("line 2: expected 4, got 3"), std::string::npos) << out;
  EXPECT_NE(out.find("line 3: expected \"2F\", got \"3F up\""), std::string::npos) << out;
  EXPECT_NE(out.find("0 passed, 3 failed"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ScriptErrorsNameTheLineAndStopTheRun) {
  // Hidden is active but on a layer the camera does not draw, so its message differs from that of
  // Nothing, which does not exist. The floorNumber 9 case is a proper whole number, refused for
  // its value, while 4 is accepted in the test above.
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"jump Towel\n", "line 1: unknown command \"jump\""},
      {"wait 1\ntap Nothing\n", "line 2: no active object \"Nothing\""},
      {"tap Hidden\n", "line 1: no active camera shows \"Hidden\""},
      {"expect C_Nothing true\n", "no progress field \"C_Nothing\""},
      {"expect C_Towel maybe\n", "expected true or false"},
      {"wait soon\n", "expected seconds"},
      {"key space\n", "the only key is"},
      {"press Towel\n", "is not a user-interface element"},
      {"expect volume 1e300\n", "expected a whole number"},
      {"expect layer Hidden 99999999999\n", "expected a layer"},
      {"set C_Nothing true\n", "no progress field \"C_Nothing\""},
      {"set C_Towel yes\n", "expected true or false"},
      {"set volume high\n", "expected a whole number"},
      {"set floorNumber 9\n", "floorNumber 9 is not a value the game keeps"},
  };
  for (const auto& c : cases) {
    ScriptResult result;
    const std::string out = run(c.script, &result);
    EXPECT_TRUE(result.aborted) << c.script;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.script << " gave " << out;
  }
}

TEST_F(ScriptRunnerTest, ExpectPictureReadsTheImageOfAnElementShownOrNot) {
  w->find("ItemListBtn (2)")->setActive(false);  // a closed view still says which page it holds
  ScriptResult result;
  std::string out =
      run("expect picture ItemListBtn (2) WKeyCardA0\nexpect picture ItemListBtn (2) WKeyCardA1\n", &result);
  EXPECT_EQ(result.passed, 1);
  EXPECT_EQ(result.failed, 1);
  EXPECT_NE(out.find("line 2: expected \"WKeyCardA1\", got \"WKeyCardA0\""), std::string::npos) << out;

  // Label has a Text but no Image, so there is nothing to compare: a script error, not a failed
  // expectation.
  out = run("expect picture Label WKeyCardA0\n", &result);
  EXPECT_TRUE(result.aborted);
  EXPECT_NE(out.find("\"Label\" has no image"), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, TapOnAnObjectNoCameraShowsIsAScriptError) {
  w->find("Main Camera")->setActive(false);
  ScriptResult result;
  const std::string out = run("tap Towel\n", &result);
  EXPECT_TRUE(result.aborted);
  EXPECT_NE(out.find("no active camera shows \"Towel\""), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, MeasureGivesTheScreenRectangleAnObjectAndItsChildrenCover) {
  // A unit box 5 units ahead with a second box one unit to its right, under a 60-degree camera:
  // half a unit is tan(30) * 5 = 2.887 units from the middle to the edge of the 1920-pixel height.
  w.loadText(R"j({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera"}]},
    {"name": "Crate", "position": [0, 0, 5], "components": [{"type": "MeshRenderer", "mesh": "box"}], "children": [
      {"name": "Lid", "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "mesh": "box"}]},
      {"name": "HiddenLid", "layer": 2, "position": [-3, 0, 0], "components": [{"type": "MeshRenderer", "mesh": "box"}]}]},
    {"name": "Spot", "position": [0, 2, 10], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
    {"name": "Behind", "position": [0, 0, -5], "components": [{"type": "BoxCollider"}]}]})j");
  const std::string out = run("measure Crate\nmeasure Behind\n");
  const Rect r = *screenBounds(*w, *w->find("Crate"));
  // The box is one unit deep, so its front face is at 5 - 0.5 = 4.5. Half the view's height there
  // is 2.598 units over 960 pixels, about 369.5 pixels a unit.
  const float pixelsPerUnitNear = 960.0f / (std::tan(glm::radians(30.0f)) * 4.5f);  // the front face
  // About 540 - 185 = 355. HiddenLid, three units to the left, would pull this edge to the
  // screen's border if it counted.
  EXPECT_NEAR(r.x, 540.0f - 0.5f * pixelsPerUnitNear, 1.0f);
  // The child counts (the hidden one not) and runs past the screen's right edge: cut there.
  EXPECT_NEAR(r.x + r.width, 1080.0f, 0.5f);
  EXPECT_NEAR(r.center().y, 960.0f, 0.5f);
  EXPECT_NEAR(r.height, pixelsPerUnitNear, 1.0f);
  // A spot with no shape of its own covers its collider's box: its front face 9 units ahead.
  const Rect spot = *screenBounds(*w, *w->find("Spot"));
  const float pixelsPerUnitAtSpot = 960.0f / (std::tan(glm::radians(30.0f)) * 9.0f);
  EXPECT_NEAR(spot.width, 2.0f * pixelsPerUnitAtSpot, 1.0f);
  // The loose tolerance is for perspective: the box's lower edge on screen comes from its far
  // face, 11 units ahead. The rectangle runs from about 1111 to 1514, so its middle is near 1313,
  // while the front face alone gives 1329.5.
  EXPECT_NEAR(spot.center().y, 960.0f + 2.0f * pixelsPerUnitAtSpot, 30.0f);
  EXPECT_NE(out.find("measure Crate "), std::string::npos) << out;
  EXPECT_NE(out.find("measure Behind none"), std::string::npos) << out;
  ScriptResult result;
  // An unknown name aborts the script, unlike Behind, which exists and is reported as "none".
  run("measure Nothing\n", &result);
  EXPECT_TRUE(result.aborted);
}

TEST_F(ScriptRunnerTest, AScreenshotInAHeadlessRunIsAScriptErrorThatStopsTheRun) {
  ScriptResult result;
  const std::string out = run("tap Towel\nscreenshot title.png\ntap Towel\n", &result);
  EXPECT_TRUE(result.aborted);
  EXPECT_NE(out.find("line 2: screenshot needs the window"), std::string::npos) << out;
  // A second tap would have flipped the flag back to false.
  EXPECT_TRUE(SaveData::Instance().C_Towel);  // the third line never ran
}

// What a window adds: it sees every frame the runner steps and saves the frame it is asked for.
struct FakeWindow {
  int frames = 0;
  std::vector<std::pair<std::string, int>> shots;  // file, frames seen when it was taken
  // Handed back for each screenshot: empty means it was saved, a text is the error to report.
  std::optional<std::string> shotError;
  // The frame at which the window reports itself closed. Frames count up from 1, so -1 is never
  // reached.
  int closeAfter = -1;
  // The callbacks hold a pointer to this window, so it must outlive the run.
  ScriptDisplay display() {
    return {[this] { return ++frames != closeAfter; },
            [this](const std::string& file) {
              shots.emplace_back(file, frames);
              return shotError;
            }};
  }
};

TEST_F(ScriptRunnerTest, TheWindowSeesEveryFrameTheRunnerStepsAndEachScreenshot) {
  const struct {
    const char* line;
    int frames;
  } cases[] = {{"tap Towel", 2},
               {"press ItemListBtn (2)", 2},
               {"tap-at 540 960", 2},
               {"key escape", 1},
               {"wait 1", 30},
               {"wait 0.1", 3},
               {"wait 0.11", 4},
               {"wait 0", 0},
               {"expect C_Towel false", 0}};
  // Waits round up to whole frames: 0.11 seconds is 3.3 frames and takes 4. The cases share one
  // world, so the first three flip C_Towel to true and the last one's expectation fails. That does
  // not abort, which is why aborted is checked and not ok().
  for (const auto& c : cases) {
    FakeWindow window;
    const double before = w->time();
    ScriptResult result;
    const std::string out = run(std::string(c.line) + "\n", &result, window.display());
    EXPECT_FALSE(result.aborted) << c.line << ": " << out;
    EXPECT_EQ(window.frames, c.frames) << c.line;
    EXPECT_NEAR(w->time() - before, c.frames / 30.0, 1e-9) << c.line;  // the same clock as headless
  }

  FakeWindow window;
  ScriptResult result;
  const std::string out =
      run("screenshot title.png\nwait 0.5\ntap Towel\nscreenshot shots/the towel.png  # after\n", &result,
          window.display());
  EXPECT_TRUE(result.ok()) << out;
  // The second shot comes after 15 frames of waiting and 2 for the tap. Its name keeps the inner
  // space but loses the trailing comment.
  const std::vector<std::pair<std::string, int>> expected{{"title.png", 0}, {"shots/the towel.png", 17}};
  EXPECT_EQ(window.shots, expected);
}

TEST_F(ScriptRunnerTest, AScreenshotThatCannotBeSavedOrAClosedWindowStopsTheRunAtItsLine) {
  FakeWindow failing;
  failing.shotError = "cannot write /nowhere/x.png";
  ScriptResult result;
  std::string out = run("wait 0.1\nscreenshot /nowhere/x.png\ntap Towel\n", &result, failing.display());
  EXPECT_TRUE(result.aborted);
  EXPECT_NE(out.find("line 2: cannot write /nowhere/x.png"), std::string::npos) << out;
  EXPECT_FALSE(SaveData::Instance().C_Towel);

  // The temporary window lives until the end of this statement, so its callbacks stay valid for
  // the whole run.
  out = run("screenshot\n", &result, FakeWindow{}.display());
  EXPECT_TRUE(result.aborted);
  EXPECT_NE(out.find("line 1: screenshot needs a file name"), std::string::npos) << out;

  FakeWindow closing;
  closing.closeAfter = 5;  // the player closes the window during the wait
  out = run("tap Towel\nwait 2\ntap Towel\n", &result, closing.display());
  EXPECT_TRUE(result.aborted);
  EXPECT_NE(out.find("line 2: the window was closed"), std::string::npos) << out;
  // The tap takes 2 frames, so the window closes on the third frame of the wait, and none of the
  // remaining frames of its 60 is stepped.
  EXPECT_EQ(closing.frames, 5);
  EXPECT_TRUE(SaveData::Instance().C_Towel);
}

}  // namespace
}  // namespace ff
