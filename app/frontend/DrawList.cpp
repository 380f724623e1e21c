/*
 * Flattens a World into lists that a renderer can walk in order: for each camera its meshes and
 * labels, then the images and texts of the canvases. buildDrawList gathers the active objects
 * once, sorts the cameras by depth and shares the objects out by layer, then walks each canvas by
 * sort order. The lists are refilled in place to reuse their storage, and they hold plain
 * pointers, so they are valid only while the world's objects live. labelCharacters works apart
 * from this, on one label at a time.
 */
#include "app/frontend/DrawList.h"

#include <algorithm>
#include <optional>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "platform/VisibilityCell.h"
#include "platform/World.h"

namespace ff {
namespace {

// Multiplies the enabled groups from this object up to the root: two at 0.5 give 0.25. Null, as
// for a canvas without a parent, gives 1.
float groupAlphaAbove(const GameObject* object) {
  float alpha = 1.0f;
  for (const GameObject* o = object; o != nullptr; o = o->parent())
    if (const auto* group = o->getComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  return alpha;
}

// Passed down by value, so a button's state also reaches the images and texts below it but not its
// siblings. A button inside another replaces the state with its own.
struct ButtonState {
  bool disabled = false;
  bool pressed = false;
};

// Walks depth first and appends an object before its children, and its image before its text, so
// the order of the list is the painting order, with later items on top.
void collectUi(const GameObject& object, float parentAlpha, float scale, bool isCanvasRoot, ButtonState state,
               const GameObject* pressed, std::vector<UiItem>& out) {
  if (!object.activeInHierarchy()) return;
  // A nested canvas draws in its own turn, by its own sort order.
  if (!isCanvasRoot && object.getComponent<Canvas>() != nullptr) return;
  float alpha = parentAlpha;
  if (const auto* group = object.getComponent<CanvasGroup>(); group && group->enabled())
    alpha *= group->alpha;
  if (alpha <= 0.0f) return;  // nothing below a fully transparent group shows
  if (const auto* rect = object.getComponent<RectTransform>()) {
    const Rect r = rect->screenRect();
    // A button switched off (the turn and back buttons while the item close-up is open) is as
    // unavailable as one that is not interactable.
    if (const auto* button = object.getComponent<Button>())
      state = {!button->enabled() || !button->isInteractable(), button->enabled() && &object == pressed};
    if (const auto* image = object.getComponent<Image>(); image && image->enabled()) {
      UiItem item;
      item.kind = UiItem::Kind::Image;
      item.object = &object;
      item.image = image;
      item.rect = r;
      item.color = image->color;
      item.color.a *= alpha;
      item.scale = scale;
      item.disabledButton = state.disabled;
      item.pressedButton = state.pressed;
      // A transparent image is left out by itself; its children are still visited.
      if (item.color.a > 0.0f) out.push_back(item);
    }
    if (const auto* text = object.getComponent<Text>(); text && text->enabled() && !text->text.empty()) {
      UiItem item;
      item.kind = UiItem::Kind::Text;
      item.object = &object;
      item.text = text;
      item.rect = r;
      item.color = text->color;
      item.color.a *= alpha;
      item.scale = scale;
      item.disabledButton = state.disabled;
      item.pressedButton = state.pressed;
      if (item.color.a > 0.0f) out.push_back(item);
    }
  }
  // Children inherit the group alpha but not the image's or text's own: under a group at 0.5, an
  // image with alpha 0.2 is drawn at 0.1 while its children start from 0.5.
  for (const GameObject* child : object.children())
    collectUi(*child, alpha, scale, false, state, pressed, out);
}

// A stable sort that needs no buffer (std::stable_sort may allocate one): the lists are short.
template <typename T, typename Less>
void insertionSort(std::vector<T>& items, Less less) {
  // An item moves forward only past strictly greater ones, so equal items keep their order. The
  // cost grows with the square of the length.
  for (std::size_t i = 1; i < items.size(); ++i)
    for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace

// Gives the same order as the passes of buildDrawList: lowest depth first, ties as the world lists
// them.
std::vector<const Camera*> camerasInDrawOrder(const World& world) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : world.cameras())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

DrawList buildDrawList(const World& world, std::string_view leftOut) {
  DrawList list;
  buildDrawList(world, list, leftOut);
  return list;
}

void buildDrawList(const World& world, DrawList& list, std::string_view leftOut) {
  std::vector<const MeshRenderer*>& meshes = list.meshes;
  meshes.clear();
  list.cells.clear();
  // Activity is checked once here, so the loop over the cameras needs to compare only layers for
  // the meshes.
  world.forEachObject([&](const GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (const auto* renderer = o.getComponent<MeshRenderer>();
        renderer && renderer->enabled() && renderer->mesh)
      meshes.push_back(renderer);
    if (const auto* cell = o.getComponent<VisibilityCell>(); cell && cell->enabled())
      list.cells.push_back(cell);
  });

  std::size_t passes = 0;
  for (const Camera* camera : world.cameras()) {
    if (!camera->isActiveAndEnabled()) continue;
    // Passes from the last call are overwritten, which keeps the storage of their inner lists.
    // With three before and two now, the first two are reused and the resize below drops the
    // third.
    if (passes == list.cameras.size()) list.cameras.emplace_back();
    CameraPass& pass = list.cameras[passes++];
    pass.camera = camera;
    pass.meshes.clear();
    pass.labels.clear();
  }
  list.cameras.resize(passes);
  // By depth, equal depths in the engine's order (swapping passes keeps their storage).
  insertionSort(list.cameras,
                [](const CameraPass& a, const CameraPass& b) { return a.camera->depth < b.camera->depth; });
  for (CameraPass& pass : list.cameras) {
    const Camera* camera = pass.camera;
    pass.pixels = camera->pixelRect();
    pass.clearsColor = camera->clearsColor;
    // Filters by layer alone; whether a mesh lies within the camera's view is not tested here.
    for (const MeshRenderer* m : meshes)
      if (camera->draws(m->gameObject().layer())) pass.meshes.push_back(m);
    for (const TextMesh* t : world.textMeshes())
      if (t->isActiveAndEnabled() && !t->text().empty() && camera->draws(t->gameObject().layer()))
        pass.labels.push_back(t);
  }

  list.ui.clear();
  std::vector<const Canvas*>& canvases = list.canvases;
  canvases.clear();
  // An empty leftOut excludes nothing. A canvas nested in the excluded one has its own entry in
  // this loop, so it still draws unless it bears that name too.
  for (const Canvas* c : world.canvases())
    if (c->isActiveAndEnabled() && (leftOut.empty() || c->gameObject().name() != leftOut))
      canvases.push_back(c);
  insertionSort(canvases, [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (const Canvas* canvas : canvases) {
    const GameObject& root = canvas->gameObject();
    // The walk starts at the canvas, so the fading of the groups above it has to be passed in. The
    // true keeps the root's own Canvas from ending the walk as a nested one would.
    collectUi(root, groupAlphaAbove(root.parent()), canvas->scaleFactor(), true, {},
              world.eventSystem().pressedButton(), list.ui);
  }
}

std::vector<LabelCharacter> labelCharacters(const TextMesh& label) {
  std::vector<LabelCharacter> out;
  labelCharacters(label, out);
  return out;
}

void labelCharacters(const TextMesh& label, std::vector<LabelCharacter>& out) {
  out.clear();
  // Declared outside the branch because source may point into it until the loop ends.
  std::optional<TextMesh> straight;
  const TextMesh* source = &label;
  // With changes pending, the label's characters may not match its text, and the label is const. A
  // temporary one is laid out instead, from the text, font size and alignment alone.
  if (label.havePropertiesChanged()) {
    straight.emplace();
    straight->setText(label.text());
    straight->setFontSize(label.fontSize());
    straight->setAlignment(label.alignment());
    straight->forceMeshUpdate();
    source = &*straight;
  }
  for (const TextCharacter& ch : source->characters()) {
    if (!ch.isVisible) continue;
    const auto sub = static_cast<std::size_t>(ch.subMeshIndex);
    if (sub >= source->subMeshCount()) continue;
    const auto& verts = source->vertices(sub);
    const auto base = static_cast<std::size_t>(ch.vertexIndex);
    // A character takes four vertices in a row: with base 4, indices 4 to 7 are read, so a list of
    // seven skips it and one of eight does not.
    if (base + 3 >= verts.size()) continue;
    out.push_back({ch.character, {verts[base], verts[base + 1], verts[base + 2], verts[base + 3]}});
  }
}

}  // namespace ff
