// The progress order, the hint runs and the answer catalogue held against each other and against
// the viewers' picture fields.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "hints/AnswerButton.h"
#include "hints/AnswerCatalogue.h"
#include "hints/HintButton.h"
#include "hints/HintRuns.h"
#include "hints/ProgressOrder.h"
#include "platform/BuildSettings.h"
#include "state/SaveData.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ff {
namespace {

// Checks the static puzzle tables without running a scene. The row rules come first: which save
// flags a row uses, and how the current puzzle follows from them. The row-by-row agreement of the
// progress order, hint runs, answer runs and markers comes next, and then each viewer's runs are
// resolved through its picture shelf. The last tests replay the marker changes of the answer runs
// and look up each page in the content's picture list. Flags are looked up by name, and a name
// that is unknown or not a Bool field gives null.
bool SaveData::*flagNamed(const std::string& name) {
  const SaveData::FieldInfo* field = SaveData::findField(name);
  return field != nullptr && field->type == SaveData::FieldType::Bool ? field->boolMember : nullptr;
}

TEST(ProgressOrder, EachRowUsesTheFlagsOfItsStemButTheFewNamedOtherwise) {
  // Rows whose done flags are not simply "C_" plus the stem. Order5's empty list means that it has
  // no done flag at all.
  const std::map<std::string, std::vector<std::string>> doneOtherwise{
      {"SetBattery", {"C_SetBattery1", "C_SetBattery2"}},
      {"ToolBox", {"C_BlackLock", "C_WhiteLock"}},
      {"Order5", {}},
  };
  for (std::size_t i = 0; i < kPuzzleCount; ++i) {
    const PuzzleRow& row = kProgressOrder[i];
    const std::string stem(row.stem);
    SCOPED_TRACE(stem);
    EXPECT_EQ(row.number, static_cast<int>(i) + 1);
    std::vector<std::string> done{"C_" + stem};
    if (auto it = doneOtherwise.find(stem); it != doneOtherwise.end()) done = it->second;
    std::vector<bool SaveData::*> expected;
    for (const std::string& name : done) expected.push_back(flagNamed(name));
    // Pads to the two slots of doneWhen: KeyCard becomes {C_KeyCard, null}, while Order5 becomes
    // {null, null}.
    expected.resize(2, nullptr);
    EXPECT_EQ(row.doneWhen[0], expected[0]);
    EXPECT_EQ(row.doneWhen[1], expected[1]);
    EXPECT_EQ(row.hintFlag, flagNamed(stem == "SetFlashDrive" ? "H_SetFlashDriver" : "H_" + stem));
    EXPECT_EQ(row.answerFlag, flagNamed("A_" + stem));
    // A misspelt name looks up as null, so the two comparisons above could pass with null on both
    // sides; these checks rule that out.
    EXPECT_NE(row.hintFlag, nullptr);
    EXPECT_NE(row.answerFlag, nullptr);
  }
}

TEST(ProgressOrder, TheCurrentPuzzleIsTheFirstRowNotDone) {
  struct Case {
    const char* what;
    std::vector<const char*> set;
    // Counted from 1 like the row numbers, whereas currentPuzzle returns an index from 0, hence
    // the + 1 in the comparisons.
    std::size_t expectedRow;  // 1..56
  };
  const std::vector<Case> cases{
      {"a new game", {}, 1},
      {"a later puzzle done first", {"C_Order", "C_KeyCard", "C_SetKeyCard"}, 3},
  };
  for (const Case& c : cases) {
    SaveData save;
    for (const char* name : c.set) save.*flagNamed(name) = true;
    EXPECT_EQ(currentPuzzle(save) + 1, c.expectedRow) << c.what;
  }

  // Rows of two done flags need both; the last row follows once every other row is done.
  SaveData save;
  // Finishes rows 1 to 15, which leaves row 16, SetBattery, current. Its second flag alone must
  // not complete it.
  for (std::size_t i = 0; i < 15; ++i) save.*kProgressOrder[i].doneWhen[0] = true;
  save.C_SetBattery2 = true;
  EXPECT_EQ(currentPuzzle(save) + 1, 16u);
  save.C_SetBattery1 = true;
  EXPECT_EQ(currentPuzzle(save) + 1, 17u);
  // Indices 16 to 26 are rows 17 to 27, so the next row is 28, ToolBox, which needs both locks.
  for (std::size_t i = 16; i < 27; ++i) save.*kProgressOrder[i].doneWhen[0] = true;
  save.C_BlackLock = true;
  EXPECT_EQ(currentPuzzle(save) + 1, 28u);
  save.C_WhiteLock = true;
  // Stops at index 54, row 55: row 56 has no done flag, and writing through its null member
  // pointer would be undefined.
  for (std::size_t i = 28; i < 55; ++i) save.*kProgressOrder[i].doneWhen[0] = true;
  EXPECT_EQ(currentPuzzle(save) + 1, 56u);
  EXPECT_FALSE(isDone(kProgressOrder[55], save));
}

TEST(Catalogues, AllThreeAgreeOnRowsAndFirstPages) {
  for (std::size_t i = 0; i < kPuzzleCount; ++i) {
    const HintRun& hint = hintRuns()[i];
    const AnswerRun& answer = answerCatalogue()[i];
    SCOPED_TRACE(kProgressOrder[i].stem);
    EXPECT_EQ(hint.number, kProgressOrder[i].number);
    EXPECT_EQ(answer.number, kProgressOrder[i].number);
    EXPECT_EQ(kAnswerMarkers[i].number, kProgressOrder[i].number);
    EXPECT_EQ(hint.stem, kProgressOrder[i].stem);
    EXPECT_EQ(answer.stem, kProgressOrder[i].stem);
    EXPECT_EQ(kAnswerMarkers[i].stem, kProgressOrder[i].stem);
    // Calling front() on an empty list is undefined, so an empty run has to end the test here.
    ASSERT_FALSE(hint.pages.empty());
    ASSERT_FALSE(answer.steps.empty());
    EXPECT_EQ(hint.pages.front(), answer.steps.front().page);
  }
}

TEST(Catalogues, SinglePageRunsAreTheSixHintsAndTheOneAnswer) {
  std::set<int> singleHints, singleAnswers;
  for (const HintRun& run : hintRuns())
    if (run.singlePage()) singleHints.insert(run.number);
  for (const AnswerRun& run : answerCatalogue())
    if (run.singlePage()) singleAnswers.insert(run.number);
  // Only row 51, Gear4, has a single page in both viewers.
  EXPECT_EQ(singleHints, (std::set<int>{1, 5, 17, 26, 43, 51}));
  EXPECT_EQ(singleAnswers, (std::set<int>{51}));
}

// Every page of every run is held by a picture field within the field's least count, no page
// repeats within a run, and each field's least count is what the runs ask of it.
template <class Viewer>
void expectRunsFitTheFields(const std::vector<std::vector<std::string_view>>& runs) {
  const PictureShelf<Viewer>& shelf = Viewer::pictureShelf();
  std::map<std::string_view, std::size_t> needed;
  for (const auto& run : runs) {
    std::set<std::string_view> seen;
    for (std::string_view page : run) {
      // The second value of insert is false when the page was already in the set.
      EXPECT_TRUE(seen.insert(page).second) << "repeated page " << page;
      const std::optional<PageRef> ref = shelf.locate(page);
      // Leaves this helper before the empty optional would be dereferenced below.
      ASSERT_TRUE(ref) << page;
      const PictureField<Viewer>* field = shelf.field(ref->field);
      ASSERT_NE(field, nullptr) << page;
      // An index needs a list one longer: WPushH0 at index 8 of WPush4 asks for at least 9
      // pictures. The entry starts at 0 when the field is first met.
      needed[ref->field] = std::max(needed[ref->field], ref->index + 1);
    }
  }
  ASSERT_EQ(shelf.fields.size(), kPuzzleCount);
  for (const PictureField<Viewer>& f : shelf.fields) {
    SCOPED_TRACE(f.name);
    // Uses count because operator[] would insert a zero entry for a missing field.
    ASSERT_TRUE(needed.count(f.name)) << "a field no run uses";
    // A field has either one picture, with `one` set, or a list whose least length is minCount.
    if (f.one != nullptr) {
      EXPECT_EQ(needed[f.name], 1u) << "a one-picture field asked for a later index";
    } else {
      EXPECT_EQ(f.minCount, needed[f.name]);
    }
  }
}

TEST(Catalogues, HintRunsFitTheHintPictureFields) {
  std::vector<std::vector<std::string_view>> runs;
  for (const HintRun& run : hintRuns()) runs.push_back(run.pages);
  expectRunsFitTheFields<HintButton>(runs);
  // The same picture can sit in different fields for each viewer: WPushH0 is index 2 of WPush here
  // but index 8 of WPush4 for the answers.
  EXPECT_EQ(HintButton::pictureShelf().locate("WPushH0"), (PageRef{"WPush", 2}));
  EXPECT_EQ(HintButton::pictureShelf().locate("WNumberFA2"), (PageRef{"WNumberF", 1}));
}

TEST(Catalogues, AnswerRunsFitTheAnswerPictureFields) {
  std::vector<std::vector<std::string_view>> runs;
  for (const AnswerRun& run : answerCatalogue()) {
    runs.emplace_back();
    for (const AnswerStep& step : run.steps) runs.back().push_back(step.page);
  }
  expectRunsFitTheFields<AnswerButton>(runs);
  EXPECT_EQ(AnswerButton::pictureShelf().locate("WPushH0"), (PageRef{"WPush4", 8}));
  EXPECT_EQ(AnswerButton::pictureShelf().locate("WNumberFA2"), (PageRef{"WNumberF", 2}));
}

TEST(PageNames, TheNamingRuleReadsFieldAndIndex) {
  EXPECT_EQ(pageByNamingRule("WColor2A2"), (PageRef{"WColor2", 2}));
  EXPECT_EQ(pageByNamingRule("WNumber2A11"), (PageRef{"WNumber2", 11}));
  // The field name may itself contain a capital A, so the split belongs at the one before the
  // final digits.
  EXPECT_EQ(pageByNamingRule("WAlcoholA0"), (PageRef{"WAlcohol", 0}));
  // WPushH0 is a real page that the rule cannot read; the shelves still locate it.
  for (std::string_view bad : {"", "A0", "WColor2", "WColor2A", "WColor2Ax", "WPushH0"})
    EXPECT_EQ(pageByNamingRule(bad), std::nullopt) << bad;
}

// A whole cycle through an answer run ends on its first page with the marker where the answer
// button puts it, and visible again if the run hid it (row 23 shows it a step early); the three
// rows without a marker never touch it.
TEST(Catalogues, EveryAnswerRunEndsWithTheRowsMarker) {
  for (std::size_t i = 0; i < kPuzzleCount; ++i) {
    const AnswerRun& run = answerCatalogue()[i];
    const std::optional<Marker>& rowMarker = kAnswerMarkers[i].marker;
    SCOPED_TRACE(run.stem);
    if (run.singlePage()) continue;
    if (!rowMarker) {
      // Without a marker position for the row, a step that moved, showed or hid the marker would
      // have nothing to restore it to.
      for (const AnswerStep& step : run.steps) EXPECT_EQ(step.leave, kNoChange) << step.page;
      continue;
    }
    // Replays the run from a visible marker. Each step's `leave` is the change made on turning
    // away from its page, so the last one applies on the wrap to the first page.
    bool visible = true;
    for (const AnswerStep& step : run.steps) {
      if (step.leave.show) visible = true;
      if (step.leave.hide) visible = false;
    }
    EXPECT_TRUE(visible);
    // Only the last placement counts, since it overrides any earlier move in the run.
    EXPECT_EQ(run.steps.back().leave.place, rowMarker);
  }
}

// The game's picture catalogue draws every page the viewers can show.
TEST(Catalogues, EveryPageIsAPictureOfTheGame) {
  // The path starts at the source directory, so the test does not depend on where it is run from.
  std::ifstream file(std::string(build::kSourceDir) + "/content/pictures.json");
  ASSERT_TRUE(file) << "content/pictures.json";
  // Malformed JSON or a missing "pictures" key throws, which fails the test.
  const nlohmann::json pictures = nlohmann::json::parse(file).at("pictures");
  for (const HintRun& run : hintRuns())
    for (std::string_view page : run.pages) EXPECT_TRUE(pictures.contains(page)) << page;
  for (const AnswerRun& run : answerCatalogue())
    for (const AnswerStep& step : run.steps) EXPECT_TRUE(pictures.contains(step.page)) << step.page;
}

}  // namespace
}  // namespace ff
