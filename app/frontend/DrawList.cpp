#include "app/frontend/DrawList.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace ff {
namespace {

float groupAlphaAbove(const GameObject* object) {
  float alpha = 1.0f;
  for (const GameObject* o = object; o != nullptr; o = o->parent())
    if (const auto* group = o->getComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
  return alpha;
}

struct ButtonState {
  bool disabled = false;
  bool pressed = false;
};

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
  for (const GameObject* child : object.children())
    collectUi(*child, alpha, scale, false, state, pressed, out);
}

}  // namespace

std::vector<const Camera*> camerasInDrawOrder(const World& world) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : world.cameras())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

DrawList buildDrawList(const World& world) {
  DrawList list;
  std::vector<const MeshRenderer*> meshes;
  world.forEachObject([&](const GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (const auto* renderer = o.getComponent<MeshRenderer>();
        renderer && renderer->enabled() && renderer->mesh)
      meshes.push_back(renderer);
  });
  std::vector<const TextMesh*> labels;
  for (const TextMesh* t : world.textMeshes())
    if (t->isActiveAndEnabled() && !t->text().empty()) labels.push_back(t);

  for (const Camera* camera : camerasInDrawOrder(world)) {
    CameraPass pass;
    pass.camera = camera;
    pass.pixels = camera->pixelRect();
    pass.clearsColor = camera->clearsColor;
    for (const MeshRenderer* m : meshes)
      if (camera->draws(m->gameObject().layer())) pass.meshes.push_back(m);
    for (const TextMesh* t : labels)
      if (camera->draws(t->gameObject().layer())) pass.labels.push_back(t);
    list.cameras.push_back(std::move(pass));
  }

  std::vector<const Canvas*> canvases;
  for (const Canvas* c : world.canvases())
    if (c->isActiveAndEnabled()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (const Canvas* canvas : canvases) {
    const GameObject& root = canvas->gameObject();
    collectUi(root, groupAlphaAbove(root.parent()), canvas->scaleFactor(), true, {},
              world.eventSystem().pressedButton(), list.ui);
  }
  return list;
}

std::vector<LabelCharacter> labelCharacters(const TextMesh& label) {
  TextMesh straight;
  const TextMesh* source = &label;
  if (label.havePropertiesChanged()) {
    straight.setText(label.text());
    straight.setFontSize(label.fontSize());
    straight.setAlignment(label.alignment());
    straight.forceMeshUpdate();
    source = &straight;
  }
  std::vector<LabelCharacter> out;
  for (const TextCharacter& ch : source->characters()) {
    if (!ch.isVisible) continue;
    const auto sub = static_cast<std::size_t>(ch.subMeshIndex);
    if (sub >= source->subMeshCount()) continue;
    const auto& verts = source->vertices(sub);
    const auto base = static_cast<std::size_t>(ch.vertexIndex);
    if (base + 3 >= verts.size()) continue;
    out.push_back({ch.character, {verts[base], verts[base + 1], verts[base + 2], verts[base + 3]}});
  }
  return out;
}

}  // namespace ff
