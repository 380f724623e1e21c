/*
 * Builds small scenes from JSON text and compares the objects, components and fields that come out
 * with what the text asked for, or the error with the words it must contain. The fixture registers
 * Lift, a behaviour made for these tests, before each test, so scene text can set its fields and
 * bindings can call its operations. Scenes that should load go through the test world and are then
 * looked up by name or path. Broken ones go through a helper that also checks that the world
 * stayed empty, while includes are read from files put into the test world's own file store.
 */
#include <gtest/gtest.h>

#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// Carries fields of many types, so one component can exercise numbers, text, vectors, lists and
// references to objects, components and materials. Both operations write floor, which lets a test
// see from that field whether a binding ran and with which argument.
class Lift : public Behaviour {
 public:
  int floor = 0;
  float speed = 0;
  std::string label;
  bool enabledFlag = false;
  Vec3 offset{0.0f};
  std::vector<int> stops;
  std::vector<GameObject*> doors;
  GameObject* panel = nullptr;
  Camera* camera = nullptr;
  Material* paint = nullptr;
  void Move(int n) { floor = n; }
  void Reset() { floor = 0; }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs again for each test, and add throws on a name already registered; replace takes
    // the name over instead, so the repeated registration succeeds.
    registry()
        .replace<Lift>("Lift")
        .field("floor", &Lift::floor)
        .field("speed", &Lift::speed)
        .field("label", &Lift::label)
        .field("enabledFlag", &Lift::enabledFlag)
        .field("offset", &Lift::offset)
        .field("stops", &Lift::stops)
        .field("doors", &Lift::doors)
        .field("panel", &Lift::panel)
        .field("camera", &Lift::camera)
        .field("paint", &Lift::paint)
        .op("Move", &Lift::Move)
        .op("Reset", &Lift::Reset);
    // The switch lies outside the fixture, so TearDown has to turn printing back on or later tests
    // would run with it off.
    setProblemsPrinted(false);
  }
  void TearDown() override { setProblemsPrinted(true); }

  // Returns the error of a build that must fail. The object count is compared with zero, so call
  // it only on a world that holds nothing yet; a case that left objects behind would also fail the
  // cases after it. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
  // function that returns a value.
  std::string refusal(const std::string& json) {
    const SceneBuild built = SceneLoader::buildFromText(*w, json, "Broken.json");
    EXPECT_TRUE(built.roots.empty());
    EXPECT_EQ(w->objectCount(), 0u) << "nothing half-loaded stays";
    return built.error;
  }
  test::TestWorld w;
};

TEST_F(SceneLoaderTest, FieldsReferencesAndHierarchyLoad) {
  // Elevator refers to objects written after it, such as Panel, so a reference cannot depend on
  // the order in the text. A door is given once by path and once by bare name. A camera reference
  // names the object and yields its Camera component. The part after # is a material index counted
  // from 0: doorL lists red, then wood, so #1 gives wood.
  w.loadText(R"j({"objects": [
    {"name": "Elevator", "position": [0, 15, 0], "rotation": [0, 90, 0], "layer": 8,
     "components": [{"type": "Lift", "floor": 2, "speed": 1.5, "label": "car", "enabledFlag": true,
                     "offset": [1, 2, 3], "stops": [1, 3, 5], "doors": ["Elevator/doorL", "doorR"],
                     "panel": "Panel", "camera": "Elevator/Cam", "paint": "Elevator/doorL#1"}],
     "children": [
       {"name": "doorL", "components": [{"type": "MeshRenderer", "materials": [{"color": [1, 0, 0, 1]}, {"picture": "wood"}]}]},
       {"name": "doorR"},
       {"name": "Cam", "active": false, "components": [{"type": "Camera", "fov": 41.5, "layers": [0, 8]}]}]},
    {"name": "Panel"}]})j");
  GameObject* elevator = w->findPath("Elevator");
  ASSERT_NE(elevator, nullptr);
  auto* lift = elevator->getComponent<Lift>();
  EXPECT_EQ(lift->floor, 2);
  EXPECT_FLOAT_EQ(lift->speed, 1.5f);
  EXPECT_EQ(lift->label, "car");
  EXPECT_TRUE(lift->enabledFlag);
  EXPECT_EQ(lift->offset, Vec3(1, 2, 3));
  EXPECT_EQ(lift->stops, (std::vector<int>{1, 3, 5}));
  // The size is asserted before indexing, since reading doors[1] from a shorter list would be
  // undefined behaviour.
  ASSERT_EQ(lift->doors.size(), 2u);
  EXPECT_EQ(lift->doors[1]->name(), "doorR");
  EXPECT_EQ(lift->panel, w->find("Panel"));
  ASSERT_NE(lift->camera, nullptr);
  EXPECT_FLOAT_EQ(lift->camera->fieldOfView, 41.5f);
  // Each listed layer sets one bit of the mask: layers 0 and 8 give 1 + 256 = 257.
  EXPECT_EQ(lift->camera->cullingMask, 257u);
  // The reference resolves although its object is switched off in the scene.
  EXPECT_FALSE(lift->camera->gameObject().activeSelf());
  ASSERT_NE(lift->paint, nullptr);
  EXPECT_EQ(lift->paint->picture, "wood");
  EXPECT_EQ(elevator->layer(), 8);
  EXPECT_NEAR(elevator->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(SceneLoaderTest, BindingsCallOperationsWithTheirArgument) {
  w->device().setScreenSize(1000, 1000);
  // The tapped object and the one called are different: Button3 has the collider and the binding,
  // and target sends the call to Elevator. Floor starts at 0, so reading 3 proves that the
  // argument arrived.
  w.loadText(R"j({"objects": [
    {"name": "Cam", "components": [{"type": "Camera"}]},
    {"name": "Elevator", "components": [{"type": "Lift"}]},
    {"name": "Button3", "position": [0, 0, 5], "components": [{"type": "BoxCollider"},
      {"type": "TapTarget", "onClick": [{"target": "Elevator", "call": "Lift.Move(3)"}]}]}]})j");
  w.tap("Button3");
  EXPECT_EQ(w->find("Elevator")->getComponent<Lift>()->floor, 3);
}

// A label with a Japanese text shows it, in the Japanese font, on a Japanese system only; so does
// a user-interface text, and a behaviour's text field given in both languages takes the device's.
TEST_F(SceneLoaderTest, ALabelsJapaneseTextShowsOnAJapaneseSystem) {
  const char* scene = R"j({"objects": [{"name": "Sign", "components": [
    {"type": "TextMesh", "text": "OPEN", "ja": {"text": "開"}}]},
    {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Next", "ja": {"text": "次へ"}}]},
    {"name": "Car", "components": [{"type": "Lift", "label": {"en": "Close", "ja": "閉じる"}}]}]})j";
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese}) {
    // Each language gets a new world, with the language set before the load: Lift's label is a
    // plain string that the class never rewrites, so the choice must be made by the time loading
    // ends.
    test::TestWorld world;
    world->device().setSystemLanguage(language);
    world.loadText(scene);
    const auto* label = world->find("Sign")->getComponent<TextMesh>();
    const bool japanese = language == SystemLanguage::Japanese;
    EXPECT_EQ(label->text(), japanese ? "開" : "OPEN");
    // The scene names no font, so the Japanese one comes with the choice of the Japanese text.
    EXPECT_EQ(label->font, japanese ? "IPAGothic" : "");
    const auto* text = world->find("Button")->getComponent<Text>();
    EXPECT_EQ(text->text, japanese ? "次へ" : "Next");
    EXPECT_EQ(text->font, japanese ? "IPAGothic" : "");
    EXPECT_EQ(world->find("Car")->getComponent<Lift>()->label, japanese ? "閉じる" : "Close");
  }
}

TEST_F(SceneLoaderTest, RefusalsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* json;
    // Each entry must occur somewhere in the error, so the wording around it may change freely.
    std::vector<std::string> mentions;
  };
  // Neighbouring cases differ in why they fail. A panel called Nowhere matches no object, while a
  // panel called A matches two. The camera case finds object A, but A has no Camera, and the error
  // gives the path A/B of the object holding the field. The layer 41E5075520 follows JSON's
  // grammar but is far too large for a double, and is refused as invalid JSON.
  const Case cases[] = {
      {R"j({"objects": [{"name": "A", "components": [{"type": "NoSuchClass"}]}]})j",
       {"Broken.json", "\"A\"", "NoSuchClass"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "Lift", "flor": 1}]}]})j",
       {"\"A\"", "\"flor\""}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "Lift", "floor": "two"}]}]})j",
       {"Lift.floor", "whole number"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "Lift", "panel": "Nowhere"}]}]})j",
       {"Lift.panel", "Nowhere"}},
      {R"j({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Lift", "camera": "A"}]}]}]})j",
       {"\"A/B\"", "Lift.camera", "no component"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "TapTarget", "onClick": [{"call": "Lift.Fly"}]}]}]})j",
       {"\"A\"", "Fly"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "Lift"}, {"type": "TapTarget", "onClick": [{"call": "Lift.Move"}]}]}]})j",
       {"needs a whole-number argument"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "TapTarget", "onClick": [{"call": "Lift.Reset"}]}]}]})j",
       {"has no Lift"}},
      {R"j({"objects": [{"name": "A", "layer": 40}]})j", {"layer"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "TextMesh", "text": "OPEN", "ja": "x"}]}]})j",
       {"\"A\"", "TextMesh.ja"}},
      {R"j({"objects": [{"name": "A", "colour": 1}]})j", {"colour"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "Lift", "label": {"en": "Up"}}]}]})j",
       {"Lift.label", "\"ja\""}},
      {R"j({"objects": [{"name": "A"}, {"name": "A"}, {"name": "C", "components": [{"type": "Lift", "panel": "A"}]}]})j",
       {"not unique"}},
      {R"j({"objects": [)j", {"Broken.json", "not valid JSON"}},
      {R"j([1, 2])j", {"\"objects\""}},
      {R"j({"objects": [{"name": "A", "layer": 41E5075520}]})j", {"Broken.json", "not valid JSON"}},
      // A model is a file of the models folder: no path may lead out of it.
      {R"j({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "model": "../save.glb"}]}]})j",
       {"\"A\"", "model", "file name"}},
      {R"j({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "model": "/etc/x.glb"}]}]})j",
       {"model", "file name"}},
  };
  for (const auto& c : cases) {
    const std::string error = refusal(c.json);
    for (const auto& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << c.json << "\n  gave: " << error;
  }
}

TEST_F(SceneLoaderTest, IncludedPartsShareOneSceneAndBadIncludesAreRefused) {
  // Main names the part relative to the scenes folder. Its root Floor2 lands under Building, so
  // Elevator, which stands in the including file, reaches the label by the path
  // Building/Floor2/Label2F.
  w.files.put("/scenes/Parts/floor.json",
              R"j({"objects": [{"name": "Floor2", "children": [{"name": "Label2F"}]}]})j");
  w.files.put("/scenes/Main.json", R"j({"objects": [
    {"name": "Building", "children": [{"include": "Parts/floor.json"}]},
    {"name": "Elevator", "components": [{"type": "Lift", "panel": "Building/Floor2/Label2F"}]}]})j");
  // The returned optional is empty on success and filled when the scene is refused.
  ASSERT_FALSE(w->loadSceneNow("Main").has_value());
  EXPECT_EQ(w->find("Elevator")->getComponent<Lift>()->panel, w->findPath("Building/Floor2/Label2F"));

  // This scene includes itself, so the loader has to notice the cycle; following it would never
  // end.
  w.files.put("/scenes/Loop.json", R"j({"objects": [{"include": "Loop.json"}]})j");
  const char* bad[][2] = {{"/scenes/Up.json", R"j({"objects": [{"include": "../secret.json"}]})j"},
                          {"/scenes/Gone.json", R"j({"objects": [{"include": "missing.json"}]})j"}};
  for (const auto& b : bad) w.files.put(b[0], b[1]);
  for (const char* name : {"Loop", "Up", "Gone"}) EXPECT_TRUE(w->loadSceneNow(name).has_value()) << name;
  // Elevator came from Main, so finding it after three refused loads shows that a failed load does
  // not clear the running scene.
  EXPECT_NE(w->find("Elevator"), nullptr) << "the scene in place stays";
}

}  // namespace
}  // namespace ff
