/*
 * Checks when an object's callbacks run, by having a Recorder write them to a journal and
 * comparing its lines in order. A test makes objects, calls activateNewObjects, which runs awake
 * and enable, and then runs frames, which bring start and update. The journal is one list for all
 * recorders, so SetUp empties it, and several tests empty it again to keep their setup out of the
 * comparison. Delayed calls, sequences, destruction and scene loads are checked the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace ff {
namespace {

std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

class Recorder : public Behaviour {
 public:
  std::string tag = "?";
  // Counted rather than written to the journal, so the number of frames a test runs does not alter
  // the expected lines.
  int updates = 0;
  void awake() override { journal().push_back(tag + ".awake"); }
  void onEnable() override { journal().push_back(tag + ".enable"); }
  void start() override { journal().push_back(tag + ".start"); }
  void update() override { ++updates; }
  void onDisable() override { journal().push_back(tag + ".disable"); }
  void onDestroy() override { journal().push_back(tag + ".destroy"); }
  void Ping() { journal().push_back(tag + ".Ping"); }
  void Count(int n) { journal().push_back(tag + ".Count" + std::to_string(n)); }
  // Runs up to the first wait as soon as it is started; step2 is due 0.5 seconds later and step3
  // another 0.5 after that, unless the sequence is stopped first.
  Routine Steps() {
    journal().push_back(tag + ".step1");
    co_await wait(0.5);
    journal().push_back(tag + ".step2");
    co_await wait(0.5);
    journal().push_back(tag + ".step3");
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    registry()
        .replace<Recorder>("Recorder")
        .field("tag", &Recorder::tag)
        .op("Ping", &Recorder::Ping)
        .op("Count", &Recorder::Count)
        .op("Steps", &Recorder::Steps);
  }
  Recorder& make(const std::string& tag, GameObject* parent = nullptr) {
    GameObject& o = w->createObject(tag, parent);
    auto& r = o.addComponent<Recorder>();
    // The tag is set after the component is added, which works because awake does not run before
    // activateNewObjects; otherwise the journal would show "?".
    r.tag = tag;
    return r;
  }
  test::TestWorld w;
};

TEST_F(LifecycleTest, EveryObjectIsCreatedAndEnabledBeforeAnyStarts) {
  make("a");
  make("b");
  w->activateNewObjects();
  w.frames(1);
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start"}));
}

// Awake is put off along with start: the object is switched off before its first activation, so
// three frames leave the journal empty. Once it is on, a single frame brings both start and the
// first update.
TEST_F(LifecycleTest, InactiveObjectStartsOnlyWhenActivated) {
  Recorder& r = make("a");
  r.gameObject().setActive(false);
  w->activateNewObjects();
  w.frames(3);
  EXPECT_TRUE(journal().empty());
  EXPECT_EQ(r.updates, 0);
  r.gameObject().setActive(true);
  w.frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.awake", "a.enable", "a.start"}));
  EXPECT_EQ(r.updates, 1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesDescendantsAndReactivatingEnablesThem) {
  Recorder& parent = make("p");
  Recorder& child = make("c", &parent.gameObject());
  Recorder& grandchild = make("g", &child.gameObject());
  child.gameObject().setActive(false);  // own flag off: stays off when the parent comes back
  w->activateNewObjects();
  w.frames(1);
  journal().clear();
  child.gameObject().setActive(true);
  parent.gameObject().setActive(false);
  EXPECT_FALSE(grandchild.gameObject().activeInHierarchy());
  EXPECT_TRUE(grandchild.gameObject().activeSelf());
  parent.gameObject().setActive(true);
  EXPECT_TRUE(grandchild.isActiveAndEnabled());
  // Awake appears once per object, at its first activation; later changes bring only disable and
  // enable. Each pass goes from parent to child to grandchild.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"c.awake", "c.enable", "g.awake", "g.enable", "p.disable", "c.disable",
                                      "g.disable", "p.enable", "c.enable", "g.enable"}));
}

TEST_F(LifecycleTest, BehaviourEnabledDuringAFrameFirstUpdatesInTheNextFrame) {
  Recorder& a = make("a");
  Recorder& b = make("b");
  b.setEnabled(false);
  struct Enabler : Behaviour {
    Behaviour* other = nullptr;
    void update() override {
      if (other) other->setEnabled(true);
      // Cleared after one use, so b is switched on in the first frame only. It misses that frame's
      // updates and gets its first in the second.
      other = nullptr;
    }
  };
  a.gameObject().addComponent<Enabler>().other = &b;
  w->activateNewObjects();
  w.frames(1);
  EXPECT_EQ(b.updates, 0);
  w.frames(1);
  EXPECT_EQ(b.updates, 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEndsInvokesAndSequences) {
  Recorder& r = make("a");
  w->activateNewObjects();
  w.frames(1);
  r.invoke("Ping", 1.0);
  r.startSequence(r.Steps());
  w->destroy(r.gameObject());
  EXPECT_EQ(w->objectCount(), 1u) << "still there until the frame ends";
  w.frames(1);
  EXPECT_EQ(w->objectCount(), 0u);
  // Two seconds is longer than the 1.0 second delay of Ping and both waits of Steps, so their
  // absence from the journal shows that they ended with the object. Step1 is there because it ran
  // inside startSequence.
  w.seconds(2.0);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.step1", "a.disable",
                                                 "a.destroy"}));
  EXPECT_EQ(w->runningSequenceCount(), 0u);
}

TEST_F(LifecycleTest, DelayedCallsRunWhileInactiveButSequencesStopWithDeactivation) {
  Recorder& r = make("a");
  w->activateNewObjects();
  w.frames(1);
  journal().clear();
  r.invoke("Count", 0.25, 7);
  r.startSequence(r.Steps());
  // Both are pending here: Count is due at 0.25 seconds and step2 at 0.5. Only Count7 arrives, its
  // 7 being the argument handed to invoke.
  r.gameObject().setActive(false);
  w.seconds(2.0);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.step1", "a.disable", "a.Count7"}));
}

TEST_F(LifecycleTest, SequencesResumeOnTheFirstFrameAfterTheirWait) {
  Recorder& r = make("a");
  w->activateNewObjects();
  w.frames(1);
  journal().clear();
  const double started = w->time();
  r.startSequence(r.Steps());
  EXPECT_EQ(journal().back(), "a.step1") << "the first steps run at once";
  while (journal().size() < 2) w->step(0.01);
  // With steps of 0.01 the wait may end up to one step late, so the tolerance is one step and a
  // little for rounding.
  EXPECT_NEAR(w->time() - started, 0.5, 0.011);
  w.seconds(1.0);
  EXPECT_EQ(journal().back(), "a.step3");
}

TEST_F(LifecycleTest, InvokeOfAnUnknownOperationIsRefusedAtOnce) {
  Recorder& r = make("a");
  w->activateNewObjects();
  // The name is looked up when invoke is called, not when the delay runs out, so a misspelt
  // operation fails where it was written.
  EXPECT_THROW(r.invoke("NoSuchStep", 1.0), std::invalid_argument);
}

TEST_F(LifecycleTest, SceneLoadAtTheEndOfTheFrameKeepsOnlySurvivors) {
  w.files.put("/scenes/Next.json",
              R"({"objects": [{"name": "fresh", "components": [{"type": "Recorder", "tag": "f"}]}]})");
  Recorder& keep = make("keep");
  make("gone");
  w->keepAcrossScenes(keep.gameObject());
  w->activateNewObjects();
  w.frames(1);
  journal().clear();
  w->loadScene("Next");
  EXPECT_NE(w->find("gone"), nullptr) << "the load waits for the end of the frame";
  w.frames(1);
  EXPECT_EQ(w->sceneName(), "Next");
  EXPECT_NE(w->find("keep"), nullptr);
  EXPECT_EQ(w->find("gone"), nullptr);
  // The old scene is taken down before the new one wakes, and "keep" has no line because it is
  // neither disabled nor enabled again. The load comes at the end of the frame, so f.start waits
  // for the next one.
  EXPECT_EQ(journal(), (std::vector<std::string>{"gone.disable", "gone.destroy", "f.awake", "f.enable"}));
  w.frames(1);
  EXPECT_EQ(journal().back(), "f.start");
}

TEST_F(LifecycleTest, ARefusedSceneLeavesTheCurrentSceneAndNothingHalfLoaded) {
  setProblemsPrinted(false);
  w.files.put(
      "/scenes/Bad.json",
      R"({"objects": [{"name": "ok"}, {"name": "broken", "components": [{"type": "Recorder", "nope": 1}]}]})");
  make("current");
  w->activateNewObjects();
  const std::size_t before = w->objectCount();
  const auto error = w->loadSceneNow("Bad");
  // Printing is restored before the assertions, since a failing ASSERT returns at once and would
  // leave it off for later tests.
  setProblemsPrinted(true);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("/scenes/Bad.json"), std::string::npos);
  EXPECT_NE(error->find("\"broken\""), std::string::npos);
  EXPECT_NE(error->find("\"nope\""), std::string::npos);
  EXPECT_EQ(w->objectCount(), before);
  EXPECT_NE(w->find("current"), nullptr);
  // "ok" stands before the broken object in the file, so its absence shows that a refusal leaves
  // no earlier part of the scene behind.
  EXPECT_EQ(w->find("ok"), nullptr);
}

}  // namespace
}  // namespace ff
