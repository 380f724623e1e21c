/*
 * Swaps the open book for the closed one when disabled.
 */
#include "exploration/N2HintBookCamera.h"

#include "platform/GameObject.h"

namespace ff {

void N2HintBookCamera::onDisable() {
  if (openBook != nullptr) openBook->setActive(false);
  if (book != nullptr) book->setActive(true);
}

}  // namespace ff
