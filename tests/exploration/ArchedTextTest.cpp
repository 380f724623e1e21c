#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "app/game/RegisterBehaviours.h"
#include "exploration/ArchedText.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// A label that carries the bend, as the scene places one.
class ArchedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameBehaviours(registry());
    GameObject& o = w->createObject("Sign");
    label = &o.addComponent<TextMesh>();
    arch = &o.addComponent<ArchedText>();
    w->activateNewObjects();
  }
  // The straight layout of `text`, as the renderer makes it before any bend.
  std::vector<Vec3> straight(const std::string& text) {
    TestWorld other;
    TextMesh& plain = other->createObject("Plain").addComponent<TextMesh>();
    plain.setText(text);
    plain.setAlignment(label->alignment());
    plain.forceMeshUpdate();
    return plain.vertices();
  }
  void bend(const std::string& text) {
    label->setText(text);
    arch->UpdateCurveMesh();
  }
  // Vertex v of the k-th visible character.
  Vec3 at(int k, int v) const { return label->vertices()[static_cast<std::size_t>(4 * k + v)]; }
  // The tilt of the k-th visible character's baseline, 0 to 360 degrees.
  double tilt(int k) const {
    const Vec3 edge = at(k, 3) - at(k, 0);
    const double a = std::atan2(edge.y, edge.x) * kDegrees;
    return a < 0 ? a + 360.0 : a;
  }
  Vec2 midBaseline(int k) const {
    const Vec3 m = (at(k, 0) + at(k, 3)) * 0.5f;
    // The quad's bottom edge lies 0.2 em under its baseline, at right angles to the tilt.
    const double a = tilt(k) / kDegrees;
    return {m.x - 0.2f * static_cast<float>(std::sin(a)), m.y + 0.2f * static_cast<float>(std::cos(a))};
  }

  TestWorld w;
  TextMesh* label = nullptr;
  ArchedText* arch = nullptr;
};

// The default hump's worked tilts: 19 characters put characters 1, 4, 9, 14 and 17 at x = 0.1 to 0.9.
TEST_F(ArchedTextTest, DefaultHumpTiltsTheCharactersAsWorkedOut) {
  bend("ABCDEFGHIJKLMNOPQRS");
  const struct {
    int character;
    double degrees;
  } worked[] = {{1, 25.65}, {4, 36.87}, {14, 323.13}, {17, 334.37}};
  for (const auto& row : worked) EXPECT_NEAR(tilt(row.character), row.degrees, 0.01) << row.character;
  EXPECT_GT(tilt(9), 359.9);  // level in the middle, just under a full turn
  EXPECT_NEAR(arch->tiltAt(0.5), tilt(9), 0.001);
}

TEST_F(ArchedTextTest, EmptyTextWritesNothing) {
  label->setText("");
  const auto before = label->vertexVersion();
  arch->UpdateCurveMesh();
  EXPECT_TRUE(label->vertices().empty());
  EXPECT_EQ(label->vertexVersion(), before + 1);  // the rebuilt layout only; no vertices pushed
}

TEST_F(ArchedTextTest, ASingleCharacterTurnsAboutItsMidBaselineAndStaysPutUnderEveryAlignment) {
  arch->vertexCurve.keys = {{0, 0, 1, 1}, {1, 1, 1, 1}};  // slope 1 everywhere: 45 degrees
  for (const TextAlignment h : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
    SCOPED_TRACE(static_cast<int>(h));
    arch->hAlignment = h;
    label->setAlignment(h);
    const std::vector<Vec3> before = straight("W");
    bend("W");
    EXPECT_NEAR(tilt(0), 45.0, 0.01);
    const Vec2 m = midBaseline(0);
    EXPECT_NEAR(m.x, (before[0].x + before[2].x) / 2, 1e-5);
    EXPECT_NEAR(m.y, 0.0f, 1e-5);
  }
}

TEST_F(ArchedTextTest, InvisibleCharactersAreSkippedButCountInTheCurvePosition) {
  bend("A B");
  EXPECT_EQ(label->vertices().size(), 8u);
  EXPECT_NEAR(tilt(0), 36.87, 0.01);   // x = 1/4, not 1/3
  EXPECT_NEAR(tilt(1), 323.13, 0.01);  // x = 3/4
  // The step between them spans the space: by symmetry it is level, so B stays where it was.
  EXPECT_NEAR(midBaseline(1).x, 0.6f + 0.3f + 0.3f, 1e-5);
  EXPECT_NEAR(midBaseline(1).y, 0.0f, 1e-5);
}

TEST_F(ArchedTextTest, AFlatCurveKeepsOneLineStraightAndPutsFurtherLinesOnTheFirstBaseline) {
  arch->vertexCurve.keys = {{0, 0.3f, 0, 0}, {1, 0.3f, 0, 0}};
  const std::vector<Vec3> before = straight("AB");
  bend("AB");
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(label->vertices()[i].x, before[i].x, 1e-5) << i;
    EXPECT_NEAR(label->vertices()[i].y, before[i].y, 1e-5) << i;
  }
  bend("AB\nC");
  // C stood under A on the second line; now it follows B on the first, one straight step further.
  const float stepToC = std::hypot(0.9f - 0.3f, 1.0f);
  EXPECT_NEAR(midBaseline(2).x, 0.9f + stepToC, 1e-5);
  EXPECT_NEAR(midBaseline(2).y, 0.0f, 1e-5);
}

TEST_F(ArchedTextTest, AlignmentsShiftTheWholeBend) {
  const std::string text = "ARCHWAY";
  const std::vector<Vec3> before = straight(text);
  const float firstMiddle = (before[0].x + before[2].x) / 2;
  const float lastMiddle = (before[24].x + before[26].x) / 2;

  bend(text);  // left and base: anchored at the first character's mid-baseline
  EXPECT_NEAR(midBaseline(0).x, firstMiddle, 1e-5);
  EXPECT_NEAR(midBaseline(0).y, 0.0f, 1e-5);
  const float bentLast = midBaseline(6).x;
  EXPECT_LT(bentLast, lastMiddle);  // an arch's chord is shorter than the straight text
  float highest = -1e9f, lowest = 1e9f;
  for (int k = 0; k < 7; ++k) {
    highest = std::max(highest, midBaseline(k).y);
    lowest = std::min(lowest, midBaseline(k).y);
  }
  EXPECT_GT(highest, 0.5f);

  arch->hAlignment = TextAlignment::Right;
  bend(text);
  EXPECT_NEAR(midBaseline(6).x, lastMiddle, 1e-4);
  arch->hAlignment = TextAlignment::Center;
  bend(text);
  EXPECT_NEAR(midBaseline(6).x, (bentLast + lastMiddle) / 2, 1e-4);

  arch->hAlignment = TextAlignment::Left;
  arch->vAlignment = TextVAlignment::Top;
  bend(text);
  EXPECT_NEAR(midBaseline(0).y, -highest, 1e-4);  // the top of the arch comes down to the baseline
  arch->vAlignment = TextVAlignment::Bottom;
  bend(text);
  EXPECT_NEAR(midBaseline(0).y, -lowest, 1e-4);
}

TEST_F(ArchedTextTest, BendsOnlyInFramesWhoseTextChangedAndNeverAccumulates) {
  label->setText("GATE");
  w.frames(1);
  const std::vector<Vec3> bent = label->vertices();
  const auto version = label->vertexVersion();
  w.frames(5);
  EXPECT_EQ(label->vertexVersion(), version);
  arch->UpdateCurveMesh();
  EXPECT_EQ(label->vertices(), bent);  // from the straight layout each time
  label->setText("EXIT");
  w.frames(1);
  EXPECT_GT(label->vertexVersion(), version + 1);
  EXPECT_NEAR(tilt(0), arch->tiltAt(0.2), 0.01);
}

TEST(ArchedTextScene, TheSceneFileSetsTheCurveAndAlignmentsAndRefusesABadCurve) {
  registerGameBehaviours(registry());
  TestWorld w;
  w.loadText(R"({"objects": [{"name": "Sign", "components": [{"type": "TextMesh", "text": "UP"},
      {"type": "ArchedText", "hAlignment": 2, "vAlignment": 1, "vertexCurve": [[0, 0], [1, 2, 2, 2]]}]}]})");
  auto* arch = w->find("Sign")->getComponent<ArchedText>();
  EXPECT_EQ(arch->hAlignment, TextAlignment::Right);
  EXPECT_EQ(arch->vAlignment, TextVAlignment::Top);
  ASSERT_EQ(arch->vertexCurve.keys.size(), 2u);
  EXPECT_FLOAT_EQ(arch->vertexCurve.keys[1].inTangent, 2.0f);
  EXPECT_EQ(arch->textComponent, w->find("Sign")->getComponent<TextMesh>());
  EXPECT_THROW(w.loadText(R"({"objects": [{"name": "Bad", "components": [{"type": "TextMesh"},
      {"type": "ArchedText", "vertexCurve": [[0.5, 0], [0.2, 1]]}]}]})"),
               std::runtime_error);
}

TEST_F(ArchedTextTest, TheBendAllocatesNothingPerCharacter) {
  g_allocations = 0;
  g_countAllocations = true;
  void* probe = ::operator new(16);
  g_countAllocations = false;
  ::operator delete(probe);
  if (g_allocations != 1) GTEST_SKIP() << "another operator new replacement is in use";

  auto allocationsFor = [&](const std::string& text) {
    bend(text);  // the renderer's arrays grow to this text once
    g_allocations = 0;
    g_countAllocations = true;
    arch->UpdateCurveMesh();
    g_countAllocations = false;
    return g_allocations;
  };
  // Both texts are too long for a short-string buffer, so the layout's own decode allocates alike.
  EXPECT_EQ(allocationsFor(std::string(200, 'M')), allocationsFor(std::string(20, 'M')));
}

}  // namespace
}  // namespace ff::test
