// The answer viewer driven through the game scene's buttons: when the menu's answer button can be
// pressed, where it puts the marker, and the marker's walk through the answer pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/AnswerCatalogue.h"
#include "hints/ViewerTestScene.h"
#include "platform/Ui.h"

namespace ff {
namespace {

class AnswerButtonTest : public ::testing::Test {
 protected:
  bool answerButtonUsable() {
    s.w.frames(1);
    return s.object("AnswerMenuButton").getComponent<Button>()->interactable;
  }
  // The answer view opened: the viewer steps to the latest unlocked answer.
  void openView() {
    s.object("AnswerCanvas").setActive(true);
    s.reopenMenu();
  }
  bool circleShown() { return s.shown("Circle"); }
  Marker circle() {
    const auto* rect = s.object("Circle").getComponent<RectTransform>();
    return {rect->sizeDelta.x, rect->sizeDelta.y, rect->anchoredPosition.x, rect->anchoredPosition.y};
  }
  // The page and the marker after a press of the next-page button.
  struct View {
    std::string page;
    bool circleShown;
    Marker circle;
    bool operator==(const View&) const = default;
  };
  View next() {
    s.w.press("AnswerNext");
    return {s.picture("AnswerImage"), circleShown(), circle()};
  }

  test::ViewerScene s;
};

TEST_F(AnswerButtonTest, TheAnswerButtonWorksOnlyWhileTheHintOfAnUnsolvedPuzzleIsUnlocked) {
  SaveData& save = s.w.save();
  EXPECT_FALSE(answerButtonUsable());  // a new game
  save.H_KeyCard = true;
  EXPECT_TRUE(answerButtonUsable());
  save.C_KeyCard = true;
  EXPECT_FALSE(answerButtonUsable());

  save.H_ToolBox = true;
  save.C_BlackLock = true;  // half of row 28 done
  EXPECT_TRUE(answerButtonUsable());
  save.C_WhiteLock = true;
  EXPECT_FALSE(answerButtonUsable());

  s.solveBefore(56);
  EXPECT_FALSE(answerButtonUsable());
  save.H_Order5 = true;
  EXPECT_TRUE(answerButtonUsable());

  // A non-interactable button ignores presses.
  save.H_Order5 = false;
  EXPECT_FALSE(answerButtonUsable());
  s.w.press("AnswerMenuButton");
  EXPECT_FALSE(s.shown("AnswerButtonCanvas"));
}

TEST_F(AnswerButtonTest, ALockedAnswerOpensThePromptWithTheMarkerAlreadyPlaced) {
  s.solveBefore(2);
  s.w.save().H_SetKeyCard = true;
  s.w.frames(1);
  s.w.press("AnswerMenuButton");
  EXPECT_TRUE(s.shown("AnswerButtonCanvas"));
  EXPECT_TRUE(s.shown("MenuCanvas"));
  EXPECT_FALSE(s.shown("AnswerCanvas"));
  EXPECT_EQ(circle(), (Marker{150, 256, 198, 47}));
  EXPECT_EQ(s.answer->Size, (Vec2{150, 256}));
  EXPECT_EQ(s.answer->Pos, (Vec3{198, 47, 0}));
  EXPECT_EQ(s.object("Circle").localPosition(), (Vec3{198, 47, 0}));
}

TEST_F(AnswerButtonTest, AnUnlockedAnswerOpensTheViewAndRowsWithoutAMarkerHideIt) {
  s.solveBefore(34);
  s.w.save().H_Microwave = true;
  s.w.save().A_Microwave = true;
  s.w.frames(1);
  s.w.press("AnswerMenuButton");
  EXPECT_FALSE(s.shown("MenuCanvas"));
  EXPECT_TRUE(s.shown("AnswerCanvas"));
  EXPECT_FALSE(circleShown());

  // Row 35 places the marker but does not show it again.
  s.w.save().C_Microwave = true;
  s.w.save().H_BookshelfLid = true;
  s.object("MenuCanvas").setActive(true);
  s.w.frames(1);
  s.w.press("AnswerMenuButton");
  EXPECT_FALSE(circleShown());
  EXPECT_EQ(circle(), (Marker{300, 500, -89, 36}));
}

TEST_F(AnswerButtonTest, Gear4HidesTheNextButtonAndIsPassedOverByIt) {
  s.solveBefore(51);
  s.w.save().H_Gear4 = true;
  s.w.save().A_Gear4 = true;
  s.w.save().A_Bolt3 = true;
  s.reopenMenu();
  s.w.press("AnswerMenuButton");
  EXPECT_FALSE(s.shown("AnswerNext"));
  EXPECT_EQ(s.picture("AnswerImage"), "WGear4A0");

  // The next-page button works on Bolt3's run.
  s.object("AnswerNext").setActive(true);
  s.answer->AnswerImage->picture = "WPutCoinA0";
  EXPECT_EQ(next().page, "WBolt3A0");
  s.answer->AnswerImage->picture = "WGear4A0";
  EXPECT_EQ(next().page, "WGear4A0");

  // Gear4's click hides the button again; the next answer of more than one page brings it back.
  s.reopenMenu();
  s.w.press("AnswerMenuButton");
  ASSERT_FALSE(s.shown("AnswerNext"));
  s.w.save().C_Gear4 = true;
  s.w.save().H_SetGears = true;
  s.w.save().A_SetGears = true;
  s.reopenMenu();
  s.w.press("AnswerMenuButton");
  EXPECT_TRUE(s.shown("AnswerNext"));
}

TEST_F(AnswerButtonTest, ChangeAnswerUnlocksTheNextRowNeitherDoneNorUnlocked) {
  s.solveBefore(10);
  s.w.save().A_Push = true;
  s.answer->ChangeAnswer();
  EXPECT_TRUE(s.w.save().A_Push4);
  EXPECT_EQ(s.picture("AnswerImage"), "WPush4A0");
  EXPECT_FALSE(s.shown("AnswerCanvas"));
  SaveData::resetForTests();
  EXPECT_TRUE(SaveData::Instance().A_Push4);
}

TEST_F(AnswerButtonTest, APageOfAnotherRunChangesNeitherPageNorMarker) {
  s.w.save().A_Color2 = true;
  openView();
  s.answer->AnswerImage->picture = "WPush4A0";
  const View before{"WPush4A0", circleShown(), circle()};
  EXPECT_EQ(next(), before);
}

// Row 11 on its odd page: hidden, then moved while hidden, then shown where the row starts.
TEST_F(AnswerButtonTest, Push4PassesThroughTheOddlyNamedPageWithTheMarkerHidden) {
  s.w.save().A_Push4 = true;
  openView();
  s.answer->AnswerImage->picture = "WPush4A6";
  EXPECT_EQ(next(), (View{"WPushH0", false, circle()}));
  EXPECT_EQ(next(), (View{"WPush4A7", false, {300, 300, 107, 92}}));
  EXPECT_EQ(next(), (View{"WPush4A0", true, {128, 128, -58, 53}}));
}

TEST_F(AnswerButtonTest, RunsBorrowPagesOfOtherFields) {
  s.w.save().A_Push = true;
  openView();
  ASSERT_EQ(s.picture("AnswerImage"), "WColor2A0");
  EXPECT_EQ(next(), (View{"WPushA0", false, circle()}));
  EXPECT_EQ(next(), (View{"WPush25A0", true, {150, 200, -197, 47}}));
  EXPECT_EQ(next().page, "WPushA1");

  s.w.save().A_Number2 = true;
  openView();
  std::vector<std::string> pages{s.picture("AnswerImage")};
  for (int i = 0; i < 13; ++i) pages.push_back(next().page);
  EXPECT_EQ(pages.size(), 14u);
  EXPECT_EQ(pages[10], "WPush9A0");
  EXPECT_EQ(pages[13], "WNumber2A0");
}

// Every answer run of more than one page, through a whole cycle from where the answer button
// leaves it: every page follows, and the run ends on its first page with the marker as the answer
// button put it.
TEST_F(AnswerButtonTest, EveryRunCyclesBackToItsStartWithTheMarkerInPlace) {
  for (const AnswerRun& run : answerCatalogue()) {
    if (run.singlePage()) continue;
    SCOPED_TRACE(run.stem);
    SaveData::Instance().Delete();
    s.solveBefore(run.number);
    SaveData& save = SaveData::Instance();
    save.*kProgressOrder[static_cast<std::size_t>(run.number - 1)].hintFlag = true;
    save.*kProgressOrder[static_cast<std::size_t>(run.number - 1)].answerFlag = true;
    s.object("Circle").setActive(true);
    s.object("AnswerCanvas").setActive(false);
    s.reopenMenu();
    s.w.press("AnswerMenuButton");
    ASSERT_TRUE(s.shown("AnswerCanvas"));
    const View start{s.picture("AnswerImage"), circleShown(), circle()};
    ASSERT_EQ(start.page, std::string(run.steps.front().page));

    for (std::size_t i = 1; i < run.steps.size(); ++i) EXPECT_EQ(next().page, std::string(run.steps[i].page));
    EXPECT_EQ(next(), start);
  }
}

TEST(AnswerButtonAlone, EmptySceneReferencesAreSkipped) {
  test::TestWorld w;
  registerHintBehaviours(registry());
  setProblemsPrinted(false);
  w.loadText(R"({"objects": [{"name": "Viewer", "components": [{"type": "AnswerButton"}]}]})");
  setProblemsPrinted(true);
  auto* answer = w->find("Viewer")->getComponent<AnswerButton>();
  w.save().H_KeyCard = true;
  w.save().A_KeyCard = true;
  w.frames(1);
  answer->AnswerButtonClick();
  answer->ChangeAnswer();
  answer->NextButton();
  EXPECT_EQ(answer->Size, (Vec2{128, 128}));
  EXPECT_TRUE(w.save().A_SetKeyCard);
}

}  // namespace
}  // namespace ff
