#include <gtest/gtest.h>

#include <sstream>

#include "app/game/ScriptRunner.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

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
    registry().add<Switch>("Switch").op("Flip", &Switch::Flip);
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
  std::string run(const std::string& script, ScriptResult* result = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    ScriptRunner runner(*w);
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
  EXPECT_EQ(result.passed, 7);
  EXPECT_EQ(out, "7 passed, 0 failed\n");
}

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

}  // namespace
}  // namespace ff
