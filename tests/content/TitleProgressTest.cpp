// The title as a first-time player and a returning one see it: with no progress there is nothing to
// continue (Continue dimmed, a note beside it, no warning on New Game) yet Continue still starts the
// game; with any C_ flag set the title looks as usual and New Game warns that progress will be lost.
#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "ads/InterstitialAdScript.h"
#include "platform/Ui.h"

namespace ff::test {
namespace {

class TitleProgress : public ContentFixture {
 protected:
  void loadTitle() {
    InterstitialAdScript::iAd = false;  // a first launch: no ad waits from an earlier return to the title
    ASSERT_FALSE(w->loadSceneNow("TitleScene").has_value());
    w.seconds(1.5);  // past any fade-in
  }
  float continueAlpha() { return named("ContinueButton").getComponent<Image>()->color.a; }
  std::string dialogText() { return named("NGMessage").getComponent<Text>()->text; }
};

TEST_F(TitleProgress, WithNothingSavedContinueIsDimmedAndNewGameDoesNotWarn) {
  loadTitle();
  EXPECT_LT(continueAlpha(), 0.6f);
  EXPECT_LT(named("ContinueButtonLabel").getComponent<Text>()->color.a, 0.6f);
  EXPECT_TRUE(showing("NothingToContinue"));
  w.press("NewGameButton");
  EXPECT_EQ(dialogText().find("lost"), std::string::npos) << dialogText();
  w.press("NewGameNoButton");
  // Pressed all the same, Continue starts the game from the new record.
  w.press("ContinueButton");
  w.seconds(1.0);
  EXPECT_EQ(w->sceneName(), "MainScene");
}

TEST_F(TitleProgress, WithProgressTheTitleLooksAsUsualAndNewGameWarns) {
  *flag("C_KeyCard") = true;
  loadTitle();
  EXPECT_EQ(continueAlpha(), 1.0f);
  EXPECT_FALSE(showing("NothingToContinue"));
  w.press("NewGameButton");
  EXPECT_NE(dialogText().find("Your saved progress will be lost."), std::string::npos) << dialogText();
}

}  // namespace
}  // namespace ff::test
