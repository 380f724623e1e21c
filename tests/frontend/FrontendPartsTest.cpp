/*
 * Checks the front end's separate parts through their public calls: parsing of tap and screenshot
 * lists, PNG encoding, the choice of font face, and the simulated ads. The ad tests own the clock:
 * they set a time and then call update(), which is when loads, rewards and close notices arrive.
 * Where the game binary is defined and the address sanitizer is off, a last test runs the whole
 * game from a script and measures the wrapped text in its screenshot.
 */
#ifdef FF_HAS_FRONTEND
#include <gtest/gtest.h>

#include "app/frontend/AdScreen.h"
#include "app/frontend/Fonts.h"
#include "app/frontend/Frontend.h"
#include "app/frontend/PngWriter.h"
#if defined(FF_GAME_BINARY)
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frontend/ScreenshotFile.h"
#endif

namespace ff {
namespace {

// Both parsers return nullopt on success and an error otherwise, and fill the vector passed in.
// Entries are parted by semicolons, with the frame number before the colon.
TEST(WindowedRun, ReadsTapsAndShotsAndRefusesMalformedOnes) {
  std::vector<WindowedRun::Tap> taps;
  // The second tap sits on the limits: 1 and 0 are both valid coordinates.
  ASSERT_EQ(parseTaps("30:0.5,0.25;45:1,0", taps), std::nullopt);
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0].frame, 30);
  EXPECT_FLOAT_EQ(taps[0].x, 0.5f);
  EXPECT_FLOAT_EQ(taps[0].y, 0.25f);
  EXPECT_EQ(taps[1].frame, 45);

  std::vector<WindowedRun::Shot> shots;
  ASSERT_EQ(parseShots("10:title.png;90:/tmp/room view.png", shots), std::nullopt);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].file, "/tmp/room view.png");

  // In order: no position, no y, a frame that is no number, frame 0, x above 1, y below 0.
  for (const char* bad : {"30", "30:0.5", "x:0.5,0.5", "0:0.5,0.5", "30:1.5,0.5", "30:0.5,-1"}) {
    std::vector<WindowedRun::Tap> t;
    EXPECT_NE(parseTaps(bad, t), std::nullopt) << bad;
  }
  // A shot needs a frame, a file name after the colon, and a frame that is not negative.
  for (const char* bad : {"title.png", "10:", "-1:a.png"}) {
    std::vector<WindowedRun::Shot> s;
    EXPECT_NE(parseShots(bad, s), std::nullopt) << bad;
  }
}

TEST(Png, WritesAValidFileFramingEvenForImagesLargerThanOneStoredBlock) {
  // Each row is 200 * 4 bytes plus one filter byte, so 801 * 100 = 80100. A stored deflate block
  // holds at most 65535 bytes, which forces a second one.
  const int w = 200, h = 100;  // 80 100 bytes of rows: two stored blocks
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 7);
  const auto png = encodePng(w, h, rgba);
  const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
  // IEND carries no data, so its length, name and checksum are the same in every PNG.
  const std::vector<std::uint8_t> iend{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  ASSERT_TRUE(std::equal(iend.begin(), iend.end(), png.end() - 12));
  // Header, two blocks of stored data with their 5-byte heads, zlib head and checksum, chunk framing.
  const std::size_t raw = static_cast<std::size_t>((w * 4 + 1) * h);
  // 8 for the signature, 25 for the header chunk, 12 for the end chunk; the middle chunk is 80128
  // bytes, so the file is 80173. All the image data must sit in a single chunk for this to hold.
  EXPECT_EQ(png.size(), 8 + 25 + (12 + 2 + raw + 2 * 5 + 4) + 12);
}

TEST(Fonts, JapaneseFontNamesPickTheJapaneseFace) {
  EXPECT_EQ(faceForFontName("IPAGothic", false), FontFace::Japanese);
  // A Japanese name wins over the flag, which otherwise chooses between the bold and the plain
  // Latin face.
  EXPECT_EQ(faceForFontName("JapaneseFont SDF", true), FontFace::Japanese);
  EXPECT_EQ(faceForFontName("", true), FontFace::LatinBold);
  EXPECT_EQ(faceForFontName("LiberationSans SDF", false), FontFace::Latin);
}

// A text keeps one face: letters of one word never mix weights or designs, unless no face has them all.
TEST(Fonts, AWholeTextIsDrawnInTheOneFaceThatHasAllItsLetters) {
  Fonts fonts;
  if (findFontFile(FontFace::Japanese).empty() || findFontFile(FontFace::Latin).empty())
    GTEST_SKIP() << "the Debian font packages are not installed";
  EXPECT_EQ(fonts.faceForText(FontFace::LatinBold, U"Continue"), FontFace::LatinBold);
  EXPECT_EQ(fonts.faceForText(FontFace::Latin, U"Reward in 3 s"), FontFace::Latin);
  // The kana move the whole text, "4F" included, to the Japanese face.
  EXPECT_EQ(fonts.faceForText(FontFace::Latin, U"エレベーター 4F"), FontFace::Japanese);
  EXPECT_EQ(fonts.faceForText(FontFace::Japanese, U"Next"), FontFace::Japanese);
  // When no face has the letter, the requested face is returned.
  EXPECT_EQ(fonts.faceForText(FontFace::Latin, U"\U0010FFFD"), FontFace::Latin) << "nobody has it";
}

TEST(Fonts, KanaComeFromTheJapaneseFaceEvenInALatinLabel) {
  Fonts fonts;
  if (findFontFile(FontFace::Japanese).empty() || findFontFile(FontFace::Latin).empty())
    GTEST_SKIP() << "the Debian font packages are not installed";
  // Starts as the face asked for, so only a write by glyph() can make it Japanese; the second call
  // must then set it back.
  FontFace used = FontFace::Latin;
  const GlyphBitmap kana = fonts.glyph(FontFace::Latin, U'あ', 32, &used);
  EXPECT_EQ(used, FontFace::Japanese);
  EXPECT_GT(kana.width, 10);
  const GlyphBitmap latin = fonts.glyph(FontFace::Latin, U'F', 32, &used);
  EXPECT_EQ(used, FontFace::Latin);
  EXPECT_GT(latin.height, 15);
}

TEST(AdScreen, ShowsTheBannerOnceFilledAndCountsAFullScreenAdDown) {
  // The screen reads this variable through the lambda, so time moves only when the test assigns
  // it.
  double now = 0;
  AdScreen ads([&] { return now; }, AdOutcome::Fill);
  auto banner = ads.createBanner("banner", BannerPosition::Top);
  banner->load();
  EXPECT_FALSE(ads.bannerShowing(BannerPosition::Top));
  // load() alone shows nothing; the fill takes effect in update().
  ads.update();
  EXPECT_TRUE(ads.bannerShowing(BannerPosition::Top));
  EXPECT_FALSE(ads.bannerShowing(BannerPosition::Bottom));

  std::shared_ptr<RewardedAd> rewarded;
  ads.loadRewarded("reward", [&](std::shared_ptr<RewardedAd> ad, std::string_view) { rewarded = ad; });
  now = 1.0;
  ads.update();
  ASSERT_TRUE(rewarded);
  // A loaded ad stays off the screen until show() is called.
  EXPECT_EQ(ads.fullScreenCard(), std::nullopt);
  int rewards = 0;
  rewarded->show([&](const AdReward&) { ++rewards; });
  ads.update();
  ASSERT_TRUE(ads.fullScreenCard().has_value());
  EXPECT_EQ(ads.fullScreenCard()->format, AdFormat::Rewarded);
  EXPECT_EQ(ads.fullScreenCard()->secondsLeft, 5);
  // The ad was shown at 1.0 and runs 5 seconds, so 2.5 remain; the card says 3, not 2.
  now = 3.5;
  ads.update();
  EXPECT_EQ(ads.fullScreenCard()->secondsLeft, 3);
  // Exactly 5 seconds after show(): the reward is paid and the card goes in the same update.
  now = 6.0;
  ads.update();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads.fullScreenCard(), std::nullopt);

  banner->destroy();
  EXPECT_FALSE(ads.bannerShowing(BannerPosition::Top));
}

TEST(AdScreen, ClosingARewardedAdEarlyGrantsNothingAndTheGameHearsTheClose) {
  double now = 0;
  AdScreen ads([&] { return now; }, AdOutcome::Fill);
  EXPECT_FALSE(ads.closeFullScreenAd());  // nothing on screen
  std::shared_ptr<RewardedAd> rewarded;
  ads.loadRewarded("reward", [&](std::shared_ptr<RewardedAd> ad, std::string_view) { rewarded = ad; });
  now = 1.0;
  ads.update();
  ASSERT_TRUE(rewarded);
  int rewards = 0, closes = 0;
  rewarded->setOnClosed([&] { ++closes; });
  rewarded->show([&](const AdReward&) { ++rewards; });
  // Two seconds in, well before the end at which the reward would be due.
  now = 3.0;
  ads.update();
  ASSERT_TRUE(rewarded->isShowing());
  ASSERT_TRUE(ads.closeFullScreenAd());
  EXPECT_FALSE(rewarded->isShowing());
  EXPECT_EQ(ads.fullScreenCard(), std::nullopt);
  EXPECT_EQ(closes, 0);  // notifications come from the next update, never from inside a call
  ads.update();
  EXPECT_EQ(closes, 1);
  // Far past the ad's natural end: a closed ad must neither pay later nor report its close again.
  now = 20.0;
  ads.update();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
}

TEST(AdScreen, AnAdWatchedToItsEndClosesOnceThroughTheGamesHandlerAndARefusalPassesThrough) {
  double now = 0;
  AdScreen ads([&] { return now; }, AdOutcome::Fill);
  std::shared_ptr<InterstitialAd> interstitial;
  ads.loadInterstitial("inter",
                       [&](std::shared_ptr<InterstitialAd> ad, std::string_view) { interstitial = ad; });
  std::shared_ptr<RewardedAd> refused;
  std::string error;
  // The outcome is set per format, so the interstitial still fills while the rewarded ad is
  // refused.
  ads.simulated().setOutcome(AdFormat::Rewarded, AdOutcome::NoFill);
  ads.loadRewarded("reward", [&](std::shared_ptr<RewardedAd> ad, std::string_view e) {
    refused = ad;
    error = e;
  });
  now = 1.0;
  ads.update();
  ASSERT_TRUE(interstitial);
  // This pointer began null, so the error text below is what proves the callback ran.
  EXPECT_FALSE(refused);
  EXPECT_EQ(error, SimulatedAdService::kNoFillError);
  int closes = 0;
  interstitial->setOnClosed([&] { ++closes; });
  interstitial->show();
  ads.update();
  EXPECT_EQ(ads.fullScreenCard()->format, AdFormat::Interstitial);
  now = 7.0;
  ads.update();
  // A second update at the same time shows that the close is not reported twice.
  ads.update();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ads.fullScreenCard(), std::nullopt);
}

#if defined(FF_GAME_BINARY) && !defined(__SANITIZE_ADDRESS__)
// The answer prompt's question is one line of text that the label wraps to its width: in the window
// every line but the last runs most of the way across (a hard break in the text would leave a short line
// in the middle, as "see the / answer / to the puzzle" did).
TEST(PromptLayout, TheAnswerQuestionWrapsToTheLabelsWidthWithoutAHardBreak) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("ff-prompt-" + std::to_string(getpid()));
  fs::create_directories(dir / "data");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // game starts.
  std::ofstream(dir / "data" / "SaveData") << R"({"H_KeyCard": true})";  // the answer can be asked for
  std::ofstream(dir / "script.txt") << "press ContinueButton\nwait 1\npress MenuButton\nwait 0.3\n"
                                       "press AnswerButton\nwait 0.3\nscreenshot "
                                    << (dir / "prompt.png").string() << "\n";
  // The window size is fixed because the pixel limits below depend on it. Single quotes keep paths
  // with spaces whole.
  const std::string command =
      "SDL_VIDEODRIVER=offscreen FF_WINDOW=540x960 ALSOFT_DRIVERS=null '" FF_GAME_BINARY
      "' --fast --data-dir '" +
      (dir / "data").string() + "' --script '" + (dir / "script.txt").string() + "' > '" +
      (dir / "log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream log(dir / "log");
  const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  ASSERT_EQ(status, 0) << output;
  const auto shot = readScreenshot((dir / "prompt.png").string());
  // The picture and the log are already in memory, so the checks below no longer need the
  // directory.
  fs::remove_all(dir);
  ASSERT_TRUE(shot.has_value()) << output;
  ASSERT_EQ(shot->width, 540);

  // The question's label at 540 x 960 (840 x 300 reference pixels under the prompt's top edge), rows
  // from the top; its ink is the dark text on the light panel.
  const int left = 60, right = 480, top = 325, bottom = 475;
  // The starting limits lie outside any pixel column, so the first dark pixel replaces both.
  struct Line {
    int first, last, minX = 1 << 20, maxX = -1;
  };
  std::vector<Line> lines;
  for (int y = top; y < bottom; ++y) {
    int minX = 1 << 20, maxX = -1;
    for (int x = left; x < right; ++x) {
      const auto c = shot->at(x, y);
      if (c[0] < 110 && c[1] < 110 && c[2] < 110) minX = std::min(minX, x), maxX = std::max(maxX, x);
    }
    if (maxX < 0) continue;
    // Up to one blank row stays within a line. With last = 340, row 342 still joins it and row 343
    // starts a new one.
    if (lines.empty() || y > lines.back().last + 2) lines.push_back({y, y});
    Line& line = lines.back();
    line.last = y;
    line.minX = std::min(line.minX, minX);
    line.maxX = std::max(line.maxX, maxX);
  }
  ASSERT_GE(lines.size(), 2u) << "the question does not wrap";
  EXPECT_LE(lines.size(), 4u);
  int widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.maxX - l.minX);
  // The last line may be short, so it is left out. If the widest line spans 400 pixels, each
  // earlier one must span more than 240.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    EXPECT_GT(lines[i].maxX - lines[i].minX, widest * 6 / 10)
        << "line " << i + 1 << " of " << lines.size() << " ends short, as after a hard break";
}
#endif

}  // namespace
}  // namespace ff
#endif
