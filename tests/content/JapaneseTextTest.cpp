// On a Japanese system every text a player reads in the world is in Japanese: after the game scene
// loads, no label but those that read the same in both languages (Roman numerals, "UV", the key tag
// "IZ") still holds an English word.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "ContentFixture.h"
#include "platform/TextMesh.h"

namespace ff::test {
namespace {

bool hasEnglishWord(const std::string& text) {
  int run = 0;
  for (const char c : text) {
    run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

class JapaneseText : public ContentFixture {};

TEST_F(JapaneseText, EveryWorldTextIsJapaneseOnAJapaneseSystem) {
  const std::set<std::string> same = {"II", "III", "IV", "UV", "IZ"};
  w->device().setSystemLanguage(SystemLanguage::Japanese);
  loadMainScene();
  std::ostringstream english;
  int labels = 0;
  for (const TextMesh* label : w->textMeshes()) {
    ++labels;
    if (hasEnglishWord(label->text()) && same.count(label->text()) == 0)
      english << "\n  " << label->gameObject().name() << ": \"" << label->text() << "\"";
  }
  EXPECT_GT(labels, 100);
  EXPECT_TRUE(english.str().empty()) << "English left in the Japanese game:" << english.str();
  // The marimba's keys are named as the melody caption names the notes there.
  EXPECT_EQ(named("MarimbaKeyCLabel").getComponent<TextMesh>()->text(), "ド");
}

}  // namespace
}  // namespace ff::test
