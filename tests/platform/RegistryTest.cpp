// The registry: a name is registered once (a test's stand-in takes one over on purpose), a class
// inherits the fields and operations of the base it names, and the engine's components come through
// the same tables as the behaviours.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace ff {
namespace {

// A shared base with two numbered variants, like the game's dial locks.
class Counter : public Behaviour {
 public:
  int step = 1;
  int count = 0;
  GameObject* shown = nullptr;
  void Advance() { count += step; }
  void AdvanceBy(int n) { count += n * step; }

 protected:
  Counter() = default;
};
class Counter1 : public Counter {};
class Counter2 : public Counter {
 public:
  bool loud = false;
};

void counters(Registry& r) {
  r.addBase<Counter>("Counter")
      .field("step", &Counter::step)
      .field("shown", &Counter::shown)
      .op("Advance", &Counter::Advance)
      .op("AdvanceBy", &Counter::AdvanceBy);
  r.add<Counter1>("Counter1").parent<Counter>();
  r.add<Counter2>("Counter2").parent<Counter>().field("loud", &Counter2::loud);
}

class Stand : public Behaviour {
 public:
  int calls = 0;
  void Call() { ++calls; }
};
class Stand2 : public Behaviour {
 public:
  int other = 0;
  void Call() { other += 10; }
};

TEST(RegistryTest, ANameRegisteredTwiceIsAnErrorUnlessReplacedOnPurpose) {
  Registry r;  // holds the engine's components already
  EXPECT_NE(r.find("Camera"), nullptr);
  try {
    r.add<Camera>("Camera");
    ADD_FAILURE() << "registered twice";
  } catch (const RegistrationError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Camera\" is registered twice"), std::string::npos) << e.what();
  }
  r.add<Stand>("Stand").op("Call", &Stand::Call);
  EXPECT_THROW(r.add<Stand2>("Stand"), RegistrationError);
  EXPECT_THROW(r.add<Stand>("StandAgain"), RegistrationError) << "one C++ class, one name";
  const ClassInfo* before = r.find("Stand");

  // The stand-in takes the name over in place: the old class's fields and operations are gone.
  r.replace<Stand2>("Stand").field("other", &Stand2::other).op("Call", &Stand2::Call);
  EXPECT_EQ(r.find("Stand"), before);
  EXPECT_NE(r.find("Stand")->field("other"), nullptr);
  EXPECT_EQ(r.classOf(std::type_index(typeid(Stand2))), before);
  EXPECT_EQ(r.classOf(std::type_index(typeid(Stand))), nullptr);
  // Replacing a name nobody registered simply adds it.
  r.replace<Stand>("Fresh");
  EXPECT_NE(r.find("Fresh"), nullptr);

  // A table asked for again does not register again.
  r.once(&counters);
  EXPECT_NO_THROW(r.once(&counters));
  EXPECT_NE(r.find("Counter2"), nullptr);
}

TEST(RegistryTest, AParentMustBeRegisteredFirst) {
  Registry r;
  try {
    r.add<Counter1>("Counter1").parent<Counter>();
    ADD_FAILURE() << "an unregistered parent was taken";
  } catch (const RegistrationError& e) {
    EXPECT_NE(std::string(e.what()).find("Counter1: its parent class is not registered"), std::string::npos);
  }
}

class RegistryInheritanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry().once(&counters);
    w->device().setScreenSize(1000, 1000);
  }
  test::TestWorld w;
};

// The variants list nothing of their base's, yet a scene sets the base's fields on them and a tap
// calls the base's operation on each, through the real ray cast.
TEST_F(RegistryInheritanceTest, AVariantTakesItsBasesFieldsAndOperationsFromTheScene) {
  w.loadText(R"j({"objects": [
    {"name": "Cam", "components": [{"type": "Camera"}]},
    {"name": "Label"},
    {"name": "One", "position": [-2, 0, 5], "components": [
      {"type": "Counter1", "step": 3, "shown": "Label"}, {"type": "BoxCollider"},
      {"type": "TapTarget", "onClick": [{"call": "Counter1.Advance"}]}]},
    {"name": "Two", "position": [2, 0, 5], "components": [
      {"type": "Counter2", "loud": true, "step": 5}, {"type": "BoxCollider"},
      {"type": "TapTarget", "onClick": [{"call": "Counter2.AdvanceBy(2)"}]}]}]})j");
  auto* one = w->find("One")->getComponent<Counter1>();
  auto* two = w->find("Two")->getComponent<Counter2>();
  EXPECT_EQ(one->shown, w->find("Label"));
  EXPECT_TRUE(two->loud);
  w.tap("One");
  w.tap("Two");
  w.tap("One");
  EXPECT_EQ(one->count, 6);
  EXPECT_EQ(two->count, 10);
  EXPECT_EQ(registry().find("Counter1")->field("loud"), nullptr) << "a sibling's own field is not inherited";
}

TEST_F(RegistryInheritanceTest, ABaseCannotBePlacedAndAVariantTakesOnlyItsFamilysFields) {
  const struct {
    const char* component;
    const char* mention;
  } cases[] = {
      {R"("type": "Counter")", "a scene cannot place the base class \"Counter\""},
      {R"("type": "Counter1", "loud": true)", "Counter1 has no field \"loud\""},
      {R"("type": "Counter2", "step": 2.5)", "field \"Counter2.step\": expected a whole number"},
  };
  for (const auto& c : cases) {
    const SceneBuild built = SceneLoader::buildFromText(
        *w, std::string(R"({"objects": [{"name": "A", "components": [{)") + c.component + "}]}]}",
        "Bad.json");
    EXPECT_NE(built.error.find(c.mention), std::string::npos) << built.error;
  }
}

// Fields are read in the order their class lists them, so a file's key order changes nothing.
TEST_F(RegistryInheritanceTest, EngineComponentFieldsReadInTheirClasssOrderWhateverTheFilesOrder) {
  w.loadText(R"j({"objects": [{"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "components": [{"type": "RectTransform", "stretch": true, "size": [10, 20]},
                                  {"type": "MeshRenderer", "materials": [{"picture": "wood"}], "color": [1, 0, 0, 1]}]},
    {"name": "B", "components": [{"type": "RectTransform", "size": [10, 20], "stretch": true},
                                  {"type": "MeshRenderer", "color": [1, 0, 0, 1], "materials": [{"picture": "wood"}]}]}]}]})j");
  for (const char* name : {"A", "B"}) {
    SCOPED_TRACE(name);
    const GameObject* o = w->find(name);
    EXPECT_EQ(o->getComponent<RectTransform>()->sizeDelta, Vec2(0.0f, 0.0f)) << "stretch comes after size";
    const MeshRenderer* renderer = o->getComponent<MeshRenderer>();
    ASSERT_EQ(renderer->materials.size(), 1u);
    EXPECT_EQ(renderer->materials[0]->picture, "wood") << "materials come after color";
  }
}

}  // namespace
}  // namespace ff
