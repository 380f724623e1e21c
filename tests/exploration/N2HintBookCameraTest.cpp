/*
 * Checks that a hint book left open is closed again when the player backs out of its close-up, and
 * is still closed on return.
 */
#include <gtest/gtest.h>

#include "CloseUpBehavioursFixture.h"
#include "exploration/N2HintBookCamera.h"

namespace ff::test {
namespace {

class N2HintBookCameraTest : public ::testing::Test, public CloseUpFixture {};

TEST_F(N2HintBookCameraTest, BackingOutAndComingBackShowsTheBookClosed) {
  load();
  GameObject& book = prop(2, "Book");
  GameObject& openBook = prop(2, "OpenBook");
  // Added to Level2 itself, the object that is activated and deactivated as the close-up opens and
  // closes.
  auto& bookCamera = obj("Level2").addComponent<N2HintBookCamera>();
  bookCamera.book = &book;
  bookCamera.openBook = &openBook;
  openBook.setActive(false);
  ready();
  openLevel2();
  book.setActive(false);  // the player opens the book
  openBook.setActive(true);
  w.press("BackButton");
  EXPECT_TRUE(book.activeSelf());
  EXPECT_FALSE(openBook.activeSelf());
  // Reopening must not bring the open book back.
  level2->Zoom();
  w.frames(1);
  EXPECT_TRUE(book.activeSelf());
  EXPECT_FALSE(openBook.activeSelf());
}

}  // namespace
}  // namespace ff::test
