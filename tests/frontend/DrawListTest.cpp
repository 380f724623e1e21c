#ifdef FF_HAS_FRONTEND
#include <gtest/gtest.h>

#include "app/frontend/DrawList.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// Keeps the order of the list, so one vector comparison checks both which meshes are drawn and in
// what sequence.
std::vector<std::string> names(const std::vector<const MeshRenderer*>& meshes) {
  std::vector<std::string> out;
  for (const auto* m : meshes) out.push_back(m->gameObject().name());
  return out;
}

// Three cameras out of order, one inactive; meshes on the shown layers 0 and 8 and the hidden layer 2.
constexpr const char* kCameras = R"({"objects": [
  {"name": "Overlay", "components": [{"type": "Camera", "depth": 5, "clear": false, "layers": [8],
                                      "viewport": [0.5, 0.5, 0.5, 0.5]}]},
  {"name": "Main", "components": [{"type": "Camera", "depth": 0}]},
  {"name": "Closeup", "active": false, "components": [{"type": "Camera", "depth": 1}]},
  {"name": "Second", "components": [{"type": "Camera", "depth": 0, "layers": [0]}]},
  {"name": "Wall", "components": [{"type": "MeshRenderer"}]},
  {"name": "Hidden", "layer": 2, "components": [{"type": "MeshRenderer"}]},
  {"name": "Item", "layer": 8, "components": [{"type": "MeshRenderer"}]},
  {"name": "Off", "active": false, "components": [{"type": "MeshRenderer"}]},
  {"name": "Label", "components": [{"type": "TextMesh", "text": "5F"}]},
  {"name": "HiddenLabel", "layer": 2, "components": [{"type": "TextMesh", "text": "4F"}]}
]})";

TEST(DrawList, ActiveCamerasInDepthOrderEachWithOnlyItsLayers) {
  test::TestWorld w;
  w->device().setScreenSize(540, 960);
  w.loadText(kCameras);
  const DrawList list = buildDrawList(*w);
  ASSERT_EQ(list.cameras.size(), 3u);
  // Equal depths keep the engine's order; the inactive close-up is left out.
  EXPECT_EQ(list.cameras[0].camera->gameObject().name(), "Main");
  EXPECT_EQ(list.cameras[1].camera->gameObject().name(), "Second");
  EXPECT_EQ(list.cameras[2].camera->gameObject().name(), "Overlay");

  // Main names no layers and still leaves out layer 2, so it draws Wall and Item but not Hidden.
  // Second is limited to layer 0 and Overlay to layer 8, which leaves them one mesh each. Off is
  // inactive and appears in no pass.
  EXPECT_EQ(names(list.cameras[0].meshes), (std::vector<std::string>{"Wall", "Item"}));
  EXPECT_EQ(names(list.cameras[1].meshes), (std::vector<std::string>{"Wall"}));
  EXPECT_EQ(names(list.cameras[2].meshes), (std::vector<std::string>{"Item"}));
  ASSERT_EQ(list.cameras[0].labels.size(), 1u);
  EXPECT_EQ(list.cameras[0].labels[0]->gameObject().name(), "Label");

  EXPECT_FALSE(list.cameras[2].clearsColor);
  // The viewport is given in fractions of the screen: 0.5 of 540 is 270 and 0.5 of 960 is 480.
  EXPECT_FLOAT_EQ(list.cameras[2].pixels.x, 270.0f);
  EXPECT_FLOAT_EQ(list.cameras[2].pixels.height, 480.0f);

  // Hiding an object the game's way (moving it to layer 2) takes it out of every pass.
  w->find("Item")->setLayer(kHiddenLayer);
  w->find("Closeup")->setActive(true);
  // A list reflects the world at the time of the call, so changes to layers or active state need a
  // new one.
  const DrawList after = buildDrawList(*w);
  ASSERT_EQ(after.cameras.size(), 4u);
  // Closeup has depth 1, which puts it after the two cameras at depth 0 and before Overlay at 5.
  EXPECT_EQ(after.cameras[2].camera->gameObject().name(), "Closeup");
  for (const CameraPass& pass : after.cameras)
    for (const auto& n : names(pass.meshes)) EXPECT_TRUE(n != "Item" && n != "Hidden") << n;
}

// Two canvases out of sort order; groups fold their alpha into what they hold.
constexpr const char* kCanvases = R"({"objects": [
  {"name": "Fade", "components": [{"type": "Canvas", "sortOrder": 10}], "children": [
    {"name": "FadeGroup", "components": [{"type": "RectTransform", "stretch": true},
                                         {"type": "CanvasGroup", "alpha": 0.5}], "children": [
      {"name": "FadePanel", "components": [{"type": "RectTransform", "stretch": true},
                                           {"type": "Image", "color": [0, 0, 0, 1]}]}]}]},
  {"name": "Menu", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
    {"name": "Back", "components": [{"type": "RectTransform", "size": [100, 50]}, {"type": "Image"},
                                    {"type": "Button", "interactable": false}], "children": [
      {"name": "BackLabel", "components": [{"type": "RectTransform", "stretch": true},
                                           {"type": "Text", "text": "Back", "color": [0, 0, 0, 0.8]}]}]},
    {"name": "Gone", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Clear", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0}], "children": [
      {"name": "UnderClear", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}
]})";

TEST(DrawList, CanvasesBySortOrderElementsInTreeOrderWithGroupAlpha) {
  test::TestWorld w;
  w->device().setScreenSize(540, 960);
  w.loadText(kCanvases);
  const DrawList list = buildDrawList(*w);
  std::vector<std::string> order;
  for (const UiItem& item : list.ui) order.push_back(item.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Back", "BackLabel", "Ok", "FadePanel"}));
  // A picture of the world without the game's buttons leaves out the canvas of that name only.
  std::vector<std::string> without;
  for (const UiItem& item : buildDrawList(*w, "Menu").ui) without.push_back(item.object->name());
  EXPECT_EQ(without, (std::vector<std::string>{"FadePanel"}));

  EXPECT_TRUE(list.ui[0].disabledButton);
  EXPECT_FALSE(list.ui[2].disabledButton);
  EXPECT_EQ(list.ui[1].kind, UiItem::Kind::Text);
  EXPECT_FLOAT_EQ(list.ui[1].color.a, 0.8f);
  EXPECT_FLOAT_EQ(list.ui[3].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.ui[3].rect.width, 540.0f);
  EXPECT_FLOAT_EQ(list.ui[0].rect.x, 220.0f);

  // A fade that has run out (alpha 0) draws nothing; a non-interactable group greys its buttons.
  w->find("FadeGroup")->getComponent<CanvasGroup>()->alpha = 0.0f;
  w->find("Menu")->addComponent<CanvasGroup>().interactable = false;
  const DrawList faded = buildDrawList(*w);
  ASSERT_EQ(faded.ui.size(), 3u);
  EXPECT_TRUE(faded.ui[2].disabledButton);
}

const UiItem& itemOf(const DrawList& list, const std::string& name) {
  for (const UiItem& item : list.ui)
    if (item.object->name() == name) return item;
  throw std::runtime_error("no item " + name);
}

TEST(DrawList, AButtonHeldUnderThePointerDrawsPressedWithItsLabelAndAGreyedOneGreysItsLabel) {
  test::TestWorld w;
  w->device().setScreenSize(540, 960);
  w.loadText(kCanvases);
  w->find("Fade")->setActive(false);  // its panel would take every press
  const Vec2 ok = w->find("Ok")->getComponent<RectTransform>()->screenRect().center();
  EXPECT_FALSE(itemOf(buildDrawList(*w), "Ok").pressedButton);
  // The label of the greyed-out button is greyed out with it.
  EXPECT_TRUE(itemOf(buildDrawList(*w), "BackLabel").disabledButton);

  w->input().queuePointerDown(ok);
  w.frames(1);
  EXPECT_TRUE(itemOf(buildDrawList(*w), "Ok").pressedButton);
  EXPECT_FALSE(itemOf(buildDrawList(*w), "Back").pressedButton);
  // Slid off the button, it springs back (a release there does not click it); back on, pressed again.
  w->input().queuePointerMove(ok + Vec2{200.0f, 300.0f});
  w.frames(1);
  EXPECT_FALSE(itemOf(buildDrawList(*w), "Ok").pressedButton);
  w->input().queuePointerMove(ok);
  w.frames(1);
  EXPECT_TRUE(itemOf(buildDrawList(*w), "Ok").pressedButton);
  w->input().queuePointerUp(ok);
  w.frames(1);
  EXPECT_FALSE(itemOf(buildDrawList(*w), "Ok").pressedButton);

  // A button whose component is switched off no longer reacts: it shows unavailable too.
  w->find("Ok")->getComponent<Button>()->setEnabled(false);
  EXPECT_TRUE(itemOf(buildDrawList(*w), "Ok").disabledButton);

  // A press on the greyed-out button never shows it pressed.
  const Vec2 back = w->find("Back")->getComponent<RectTransform>()->screenRect().center();
  w->input().queuePointerDown(back);
  w.frames(1);
  EXPECT_FALSE(itemOf(buildDrawList(*w), "Back").pressedButton);
}

TEST(DrawList, LabelsDrawTheirRewrittenQuadsAndNeverClearTheChangeFlag) {
  test::TestWorld w;
  GameObject& o = w->createObject("Bent");
  TextMesh& label = o.addComponent<TextMesh>();
  label.setText("A B");
  // Lays the text out first, so that vertices() holds the quads of "A B" for the loop to move.
  label.forceMeshUpdate();
  // A behaviour bends the label by moving its vertices in place.
  for (Vec3& v : label.vertices()) v.y += v.x * 0.5f;
  label.updateVertexData();
  const auto bent = labelCharacters(label);
  ASSERT_EQ(bent.size(), 2u);  // the space has no quad
  EXPECT_EQ(bent[1].character, U'B');
  // Each visible character owns four vertices and the space owns none: A has 0 to 3, so B starts
  // at 4.
  EXPECT_FLOAT_EQ(bent[1].corners[0].y, label.vertices()[4].y);
  EXPECT_NE(bent[1].corners[0].y, bent[0].corners[0].y);

  // Changed text not yet laid out again: drawn straight, and the bent label still sees the change.
  label.setText("CD");
  // No forceMeshUpdate follows setText, so the stored vertices still belong to the bent "A B". The
  // result must come from the new text instead, which is why both characters share one height.
  const auto straight = labelCharacters(label);
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_EQ(straight[0].character, U'C');
  EXPECT_FLOAT_EQ(straight[0].corners[0].y, straight[1].corners[0].y);
  EXPECT_TRUE(label.havePropertiesChanged());
}

}  // namespace
}  // namespace ff
#endif
