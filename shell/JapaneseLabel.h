#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace ff {

// On a Japanese system a button label takes the Japanese font, in normal style, and its rectangle's
// lower-left corner moves onto its anchors, because that font sits differently in the box.
inline void useJapaneseFont(Text* label, const std::string& font) {
  if (label == nullptr) return;
  label->font = font;
  label->fontStyle = FontStyle::Normal;
  if (auto* rect = label->gameObject().getComponent<RectTransform>()) rect->setOffsetMin({0.0f, 0.0f});
}

}  // namespace ff
