// The hint viewer driven through the game scene's buttons: the menu's hint button, the next-page
// button, and the view's step on becoming active.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/HintRuns.h"
#include "hints/ViewerTestScene.h"

namespace ff {
namespace {

class HintButtonTest : public ::testing::Test {
 protected:
  // The hint view opened: the viewer steps to the latest unlocked hint.
  void openView() {
    s.object("HintCanvas").setActive(true);
    s.reopenMenu();
  }
  // Turns the page `times` times and returns the pages seen after each press.
  std::vector<std::string> pressNext(int times) {
    std::vector<std::string> seen;
    for (int i = 0; i < times; ++i) {
      s.w.press("HintNext");
      seen.push_back(s.picture("HintImage"));
    }
    return seen;
  }
  // Reads the saved file back as a new process would.
  SaveData savedRecord() {
    SaveData::resetForTests();
    return SaveData::Instance();
  }

  test::ViewerScene s;
};

TEST_F(HintButtonTest, ANewGameOpensThePromptForTheFirstPuzzleWithoutTheNextButton) {
  s.w.press("HintMenuButton");
  EXPECT_TRUE(s.shown("HintButtonCanvas"));
  EXPECT_TRUE(s.shown("MenuCanvas"));
  EXPECT_FALSE(s.shown("HintCanvas"));
  EXPECT_FALSE(s.shown("HintNext"));
}

TEST_F(HintButtonTest, AnUnlockedHintOpensTheViewInPlaceOfTheMenu) {
  s.w.press("HintMenuButton");  // row 1 has one page: the next button goes
  s.object("HintButtonCanvas").setActive(false);
  s.solveBefore(3);
  s.w.save().H_Color2 = true;
  s.w.press("HintMenuButton");
  EXPECT_FALSE(s.shown("MenuCanvas"));
  EXPECT_TRUE(s.shown("HintCanvas"));
  EXPECT_FALSE(s.shown("HintButtonCanvas"));
  EXPECT_TRUE(s.shown("HintNext"));
}

TEST_F(HintButtonTest, ChangeHintUnlocksTheFirstPuzzleNeitherDoneNorUnlockedAndSaves) {
  s.solveBefore(3);
  s.hint->ChangeHint();
  EXPECT_EQ(s.picture("HintImage"), "WColor2A0");
  EXPECT_TRUE(s.w.save().H_Color2);

  // With the current puzzle's hint already unlocked, the next locked row's hint follows.
  s.hint->ChangeHint();
  EXPECT_EQ(s.picture("HintImage"), "WColor2A2");  // row 4 Alcohol starts on a page of row 3
  EXPECT_TRUE(s.w.save().H_Alcohol);
  EXPECT_FALSE(s.shown("HintCanvas"));  // the reward's handler opens the view, not ChangeHint

  const SaveData saved = savedRecord();
  EXPECT_TRUE(saved.H_Color2);
  EXPECT_TRUE(saved.H_Alcohol);
  EXPECT_TRUE(saved.C_SetKeyCard);
}

TEST_F(HintButtonTest, ChangeHintWithEverythingDoneOrUnlockedOnlySaves) {
  for (const PuzzleRow& row : kProgressOrder) s.w.save().*row.hintFlag = true;
  s.hint->HintImage->picture = "WOrder5A1";
  s.hint->ChangeHint();
  EXPECT_EQ(s.picture("HintImage"), "WOrder5A1");
  EXPECT_TRUE(savedRecord().H_Order5);
}

TEST_F(HintButtonTest, BecomingActiveShowsTheFirstPageOfTheLatestUnlockedHint) {
  s.hint->HintImage->picture = "left over";
  openView();
  EXPECT_EQ(s.picture("HintImage"), "left over");  // nothing unlocked: the picture stays

  s.w.save().H_KeyCard = true;
  s.w.save().H_Bolt3 = true;
  s.w.save().H_Gear4 = true;
  openView();
  EXPECT_EQ(s.picture("HintImage"), "WGear4A0");
  // The next-page button passes over one-page hints: it works on Bolt3's run, which lacks
  // Gear4's page, so nothing changes.
  EXPECT_EQ(pressNext(1), (std::vector<std::string>{"WGear4A0"}));
  s.hint->HintImage->picture = "WPutCoinA0";
  EXPECT_EQ(pressNext(2), (std::vector<std::string>{"WBolt3A0", "WPutCoinA0"}));
}

TEST_F(HintButtonTest, APageOfAnotherRunStaysOnView) {
  s.w.save().H_Color2 = true;
  openView();
  s.hint->HintImage->picture = "WPush4A0";
  EXPECT_EQ(pressNext(1), (std::vector<std::string>{"WPush4A0"}));
  s.hint->HintImage->picture = "wcolor2a0";  // names are compared exactly
  EXPECT_EQ(pressNext(1), (std::vector<std::string>{"wcolor2a0"}));
}

// Every run of more than one page, from its first page through its last and back, as the
// game's content names the pictures.
TEST_F(HintButtonTest, TheNextButtonWalksEveryRunAndWrapsAround) {
  const std::map<int, std::vector<std::string>> spotChecks{
      {10, {"WPushA0", "WPushA1", "WPushH0", "WColor2A0"}},  // index 2 of WPush
      {16,
       {"WPush4A2", "WSetBatteryA0", "WSetBatteryA1", "WPush4A2", "WSetBatteryA0"}},  // back to the second
      {20, {"WNumberFA0", "WRotationA2", "WNumberFA2", "WColor2A0"}},                 // index 1 of WNumberF
      {56, {"WOrder5A1", "WOrder5A0"}},
  };
  openView();
  for (const HintRun& run : hintRuns()) {
    if (run.singlePage()) continue;
    SCOPED_TRACE(run.stem);
    SaveData::Instance().Delete();
    SaveData::Instance().*kProgressOrder[static_cast<std::size_t>(run.number - 1)].hintFlag = true;
    openView();
    ASSERT_EQ(s.picture("HintImage"), std::string(run.pages.front()));

    std::vector<std::string> expected;
    for (std::size_t i = 1; i < run.pages.size(); ++i) expected.emplace_back(run.pages[i]);
    expected.emplace_back(run.pages[run.afterLast]);
    EXPECT_EQ(pressNext(static_cast<int>(expected.size())), expected);
    if (auto it = spotChecks.find(run.number); it != spotChecks.end()) {
      s.hint->HintImage->picture = std::string(run.pages.front());
      EXPECT_EQ(pressNext(static_cast<int>(it->second.size())), it->second);
    }
  }
}

TEST(HintButtonAlone, EmptySceneReferencesAreSkipped) {
  test::TestWorld w;
  registerHintBehaviours(registry());
  setProblemsPrinted(false);
  w.loadText(R"({"objects": [{"name": "Viewer", "components": [{"type": "HintButton"}]}]})");
  setProblemsPrinted(true);
  auto* hint = w->find("Viewer")->getComponent<HintButton>();
  w.save().H_Color2 = true;
  hint->HintButtonClick();
  hint->ChangeHint();
  hint->NextButton();
  w->find("Viewer")->setActive(false);
  w->find("Viewer")->setActive(true);
  w.frames(1);
  EXPECT_TRUE(w.save().H_KeyCard);
}

}  // namespace
}  // namespace ff
