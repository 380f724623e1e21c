#ifdef FF_HAS_FRONTEND
#include "app/frontend/FlatPainter.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/frontend/Fonts.h"
#include "app/frontend/GlyphAtlas.h"
#include "app/frontend/Shaders.h"
#include "frontend/OffscreenGlContext.h"

namespace ff {
namespace {

constexpr int kWidth = 320, kHeight = 480;

// The painter queues a whole interface and draws it at the end; the glyphs it lays out on the way go to
// the atlas before the first of those draws. Each frame is drawn by a painter and atlas of its own, into
// a picture of its own, and read back.
class FlatPainterTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { gl.open("flat painter", kWidth, kHeight); }
  static void TearDownTestSuite() { gl.close(); }
  void SetUp() override {
    if (!gl.ready()) GTEST_SKIP() << "no OpenGL ES 3.0 context (or under the sanitizers)";
    if (!fonts.hasAnyFace()) GTEST_SKIP() << "the Debian font packages are not installed";
  }

  // `paint` draws through the painter; `flushEach` is handed to it to draw what is queued at once.
  std::vector<std::uint8_t> frame(
      const std::function<void(FlatPainter&, const std::function<void()>&)>& paint, bool flushEach,
      int* atlasSize = nullptr) {
    Shaders shaders;
    GlyphAtlas atlas(fonts);
    FlatPainter painter(fonts, atlas, shaders);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    GLuint whiteTexture = 0, picture = 0, target = 0;
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    atlas.create();
    painter.create(whiteTexture);
    atlas.beforeReset = [&painter] { painter.flush(); };
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    painter.begin({kWidth, kHeight});
    paint(painter, [&] {
      if (flushEach) painter.flush();
    });
    painter.flush();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (atlasSize) *atlasSize = atlas.size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &target);
    glDeleteTextures(1, &picture);
    glDeleteTextures(1, &whiteTexture);
    return pixels;
  }

  // Pixels of the picture's rows [top, bottom) (screen units, top first) unlike the background.
  static int inked(const std::vector<std::uint8_t>& pixels, int top, int bottom) {
    int count = 0;
    for (int y = kHeight - bottom; y < kHeight - top; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4] > 60) ++count;
    return count;
  }

  static inline test::OffscreenGlContext gl;
  Fonts fonts;
};

// Text, fills and text again with letters new to the atlas, then letters so large that the atlas fills
// in the middle of the queue and starts again at twice the size: the frame drawn at the end is the one
// drawn piece by piece, and every text in it shows.
TEST_F(FlatPainterTest, AQueuedFrameShowsItsTextAsOneDrawnPieceByPiece) {
  const auto paint = [](FlatPainter& p, const std::function<void()>& piece) {
    p.text("Five", {0, 0, kWidth, 60}, 40, FontFace::Latin, Color{1.0f}, TextAnchor::MiddleCenter);
    piece();
    p.fill({20, 70, 280, 40}, Color{0.1f, 0.1f, 0.2f, 1.0f});  // the background's colour: shows no ink
    piece();
    p.text("Floors", {0, 120, kWidth, 60}, 40, FontFace::Latin, Color{1.0f}, TextAnchor::MiddleCenter);
    piece();
    p.fill({0, 190, kWidth, 10}, Color{0.1f, 0.1f, 0.2f, 1.0f});
    piece();
    p.text("QWERTYUIOPASDFGHJKLZXCVBNM", {0, 200, kWidth, 280}, 150, FontFace::Latin, Color{1.0f},
           TextAnchor::UpperLeft);
  };
  int atlasSize = 0;
  const std::vector<std::uint8_t> queued = frame(paint, false, &atlasSize);
  EXPECT_GT(atlasSize, GlyphAtlas::kFirstSize) << "the large letters should have filled the first atlas";
  EXPECT_EQ(queued, frame(paint, true));
  EXPECT_GT(inked(queued, 0, 60), 200) << "the first text does not show";
  EXPECT_GT(inked(queued, 120, 180), 200) << "the text with new letters does not show";
  EXPECT_GT(inked(queued, 200, 480), 2000) << "the text laid out over the atlas's reset does not show";
}

}  // namespace
}  // namespace ff
#endif
