/*
 * Fills a Registry with the scene-file fields of the engine's component types, tying each key to a
 * member or to a small reader. The helpers in the unnamed namespace check the form of a JSON value
 * before converting it and throw FieldError with wording meant for whoever wrote the scene.
 * Readers write straight into the component being built, so a key left out keeps the default that
 * the class or its factory gave. Language-dependent text is settled while the field is read, from
 * the device behind the resolver; nothing here revisits a label if the language changes later.
 */
#include "platform/EngineComponents.h"

#include <optional>
#include <utility>

#include "platform/Binding.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Device.h"
#include "platform/Mesh.h"
#include "platform/Registry.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "platform/VisibilityCell.h"

namespace ff {
namespace {

// Numbers and booleans are refused, not turned into text. An empty string passes, so a caller that
// needs a real name has to test for that itself, as the "model" reader does.
std::string text(const JsonValue& j) {
  if (!j.isString()) throw FieldError("expected a string");
  return std::string(j.string());
}

// A label's "ja": {"text": ..., "font": ...} (IPAGothic unless named): its text and font when the
// device is set to Japanese, nothing otherwise.
std::optional<std::pair<std::string, std::string>> japaneseText(const JsonValue& v, ReferenceResolver& res) {
  // The lookup runs ahead of the object test, so find has to accept a value of another type; a
  // wrong type and a missing "text" then share one message.
  const JsonValue japanese = v.find("text");
  if (!v.isObject() || !japanese.valid()) throw FieldError("expected {\"text\": ..., \"font\": ...}");
  std::string words = text(japanese);
  std::string font = "IPAGothic";
  if (const JsonValue f = v.find("font"); f.valid()) font = text(f);
  // Tested last on purpose: a malformed entry has already thrown by now, so a mistake in a
  // translation shows up on an English device too. Empty words count as no translation and leave
  // the label's main text and font in place.
  if (words.empty() || res.device().systemLanguage() != SystemLanguage::Japanese) return std::nullopt;
  return std::make_pair(std::move(words), std::move(font));
}

// Strictly a JSON boolean: 0, 1 and "true" all throw.
bool flag(const JsonValue& j) {
  if (!j.isBoolean()) throw FieldError("expected true or false");
  return j.boolean();
}

// A box, quad, cylinder, sphere or capsule by name, or {"parts": [{"shape", "position", "rotation",
// "scale"}, ...]} put together from them.
std::shared_ptr<const Mesh> readMesh(const JsonValue& v) {
  PrimitiveShape shape{};
  if (v.isString()) {
    if (!parsePrimitiveShape(v.string(), shape))
      throw FieldError("unknown shape \"" + std::string(v.string()) +
                       "\" (box, quad, cylinder, sphere, capsule)");
    // A bare name hands on the primitive itself, with no new mesh built; the const in the return
    // type keeps callers from editing it.
    return Mesh::primitive(shape);
  }
  const JsonValue parts = v.find("parts");
  if (!parts.isArray()) throw FieldError("expected a shape name or {\"parts\": [...]}");
  // An empty "parts" list is accepted and yields a mesh to which nothing was appended.
  auto mesh = std::make_shared<Mesh>();
  for (const JsonValue part : parts) {
    const JsonValue name = part.find("shape");
    if (!part.isObject() || !name.isString() || !parsePrimitiveShape(name.string(), shape))
      throw FieldError("each part needs a known \"shape\"");
    // Each of the three may be left out; the defaults of no offset, no turn and a scale of 1 leave
    // the primitive as it is.
    const JsonValue p = part.find("position"), r = part.find("rotation"), s = part.find("scale");
    const Vec3 position = p.valid() ? readVector<3>(p) : Vec3{0.0f};
    const Vec3 rotation = r.valid() ? readVector<3>(r) : Vec3{0.0f};
    const Vec3 scale = s.valid() ? readVector<3>(s) : Vec3{1.0f};
    // Read from right to left: a point is scaled, then turned, then moved, so the position is not
    // affected by the part's own scale. With scale 2, no rotation and position (1, 0, 0), x = 0.5
    // becomes 1 and then 2; moving first would give 3.
    const Mat4 placement = glm::translate(Mat4{1.0f}, position) * glm::mat4_cast(eulerToQuat(rotation)) *
                           glm::scale(Mat4{1.0f}, scale);
    mesh->appendPart(*Mesh::primitive(shape), placement);
  }
  return mesh;
}

// Starts from a default Material, so a missing key keeps its default. An unknown key throws, which
// turns a misspelling such as "colour" into an error instead of a material that silently keeps its
// default colour.
std::shared_ptr<Material> readMaterial(const JsonValue& m) {
  if (!m.isObject()) throw FieldError("a material is {\"color\": [r, g, b, a], \"picture\": name}");
  auto material = std::make_shared<Material>();
  for (auto it = m.membersBegin(); it != m.membersEnd(); ++it) {
    if (it.key() == "color")
      material->color = readVector<4>(*it);
    else if (it.key() == "picture")
      material->picture = text(*it);
    else
      throw FieldError("a material has no key \"" + std::string(it.key()) + "\"");
  }
  return material;
}

}  // namespace

// Fields are read in the order they are listed here, whatever the file's order: a later one may
// refine an earlier one (a renderer's "materials" over its "color", a rectangle's "stretch" over its
// size, a label's "ja" over its text and font).
void registerEngineComponents(Registry& r) {
  r.add<Camera>("Camera")
      .field("background", &Camera::background)
      .field("clear", &Camera::clearsColor)
      .field("depth", &Camera::depth)
      .field("far", &Camera::farClip)
      .field("fov", &Camera::fieldOfView)
      .reader("layers", false,
              [](Camera& cam, const JsonValue& v, ReferenceResolver&) {
                if (!v.isArray()) throw FieldError("expected a list of layers");
                // Starts with no layers, so an empty list makes a camera that draws none, while
                // leaving the key out keeps the class's default mask.
                std::uint32_t mask = 0;
                for (const JsonValue l : v) {
                  // The order matters: signedValue is read only once the value is known to be a
                  // non-negative integer of the plain kind. The limit of 31 matches the top bit of
                  // the 32-bit mask.
                  if (!l.isInteger() || l.negative() || l.kind() != JsonValue::Kind::Integer ||
                      l.signedValue() > 31)
                    throw FieldError("layers go from 0 to 31, not " + l.brief());
                  // Bits are OR-ed in, so naming a layer twice changes nothing.
                  mask |= layerBit(static_cast<int>(l.signedValue()));
                }
                // Assigned after the whole list has passed, so a bad entry leaves the camera's
                // mask untouched.
                cam.cullingMask = mask;
              })
      .field("near", &Camera::nearClip)
      .reader("viewport", false, [](Camera& cam, const JsonValue& v, ReferenceResolver&) {
        const Vec4 rect = readVector<4>(v);
        cam.viewport = {rect.x, rect.y, rect.z, rect.w};
      });

  r.add<BoxCollider>("BoxCollider").field("center", &BoxCollider::center).field("size", &BoxCollider::size);
  r.add<SphereCollider>("SphereCollider")
      .field("center", &SphereCollider::center)
      .field("radius", &SphereCollider::radius);
  // The bounds on "direction" admit just the three local axes. Height counts both caps: with the
  // defaults, 2 high and radius 0.5, the straight part is 2 - 2 * 0.5 = 1 long.
  r.add<CapsuleCollider>("CapsuleCollider")
      .field("center", &CapsuleCollider::center)
      .field("direction", &CapsuleCollider::direction, 0, 2)
      .field("height", &CapsuleCollider::height)
      .field("radius", &CapsuleCollider::radius);
  // Has no fields: the scene file cannot name a mesh here, so the collider stays with its default,
  // the mesh of the object's renderer.
  r.add<MeshCollider>("MeshCollider");

  r.add<MeshRenderer>("MeshRenderer")
      .factory([] {
        // Gives an entry with no keys a box and one material. The material is made anew on each
        // call, so recolouring one renderer's default does not tint another's.
        auto renderer = std::make_unique<MeshRenderer>();
        renderer->mesh = Mesh::primitive(PrimitiveShape::Box);
        renderer->materials.push_back(std::make_shared<Material>());
        return renderer;
      })
      .reader("color", false,
              [](MeshRenderer& renderer, const JsonValue& v, ReferenceResolver&) {
                // Replaces the whole list with one new material instead of recolouring the old
                // one. A "materials" key is read after this and discards the result.
                renderer.materials = {std::make_shared<Material>(Material{readVector<4>(v), ""})};
              })
      .reader("materials", false,
              [](MeshRenderer& renderer, const JsonValue& v, ReferenceResolver&) {
                if (!v.isArray()) throw FieldError("expected a list of materials");
                renderer.materials.clear();
                for (const JsonValue m : v) renderer.materials.push_back(readMaterial(m));
                // An empty list falls back to one default material, so the list has at least one
                // entry after any of these readers succeeds.
                if (renderer.materials.empty()) renderer.materials.push_back(std::make_shared<Material>());
              })
      .reader(
          "mesh", false,
          [](MeshRenderer& renderer, const JsonValue& v, ReferenceResolver&) { renderer.mesh = readMesh(v); })
      .reader("model", false,
              [](MeshRenderer& renderer, const JsonValue& v, ReferenceResolver&) {
                // A plain file name: a scene never reaches outside the models folder.
                renderer.model = text(v);
                // The three tests catch different names: an empty one, one with either kind of
                // slash whatever the platform, and one with a leading dot, which covers ".." since
                // that holds no slash.
                if (renderer.model.empty() || renderer.model.find_first_of("/\\") != std::string::npos ||
                    renderer.model[0] == '.')
                  throw FieldError("model is a file name in content/models, like \"Car.glb\"");
              })
      .field("node", &MeshRenderer::modelNode);

  r.add<TextMesh>("TextMesh")
      .reader("alignment", false,
              [](TextMesh& label, const JsonValue& v, ReferenceResolver& res) {
                // Decoded into a local first, so a value that the codec throws on never reaches
                // the label.
                TextAlignment a{};
                FieldCodec<TextAlignment>::read(a, v, res);
                label.setAlignment(a);
              })
      .field("color", &TextMesh::color)
      .field("font", &TextMesh::font)
      .reader("size", false,
              [](TextMesh& label, const JsonValue& v, ReferenceResolver&) {
                label.setFontSize(readNumber<float>(v));
              })
      .reader("text", false,
              [](TextMesh& label, const JsonValue& v, ReferenceResolver&) { label.setText(text(v)); })
      // The label's Japanese text (and font, IPAGothic unless named), shown instead on a Japanese system.
      .reader("ja", false, [](TextMesh& label, const JsonValue& v, ReferenceResolver& res) {
        // Text and font change together or not at all: without a result, the label keeps what the
        // earlier fields set.
        if (auto japanese = japaneseText(v, res)) {
          label.setText(japanese->first);
          label.font = std::move(japanese->second);
        }
      });

  // A room or the car, for culling: {"min": [x, y, z], "max": [x, y, z], "openings": [{"min", "max"}, ...]}.
  r.add<VisibilityCell>("VisibilityCell")
      .field("max", &VisibilityCell::max)
      .field("min", &VisibilityCell::min)
      .reader("openings", false, [](VisibilityCell& cell, const JsonValue& v, ReferenceResolver&) {
        if (!v.isArray()) throw FieldError("expected a list of {\"min\": [x, y, z], \"max\": [x, y, z]}");
        // The file's list replaces what the cell held instead of adding to it.
        cell.openings.clear();
        for (const JsonValue o : v) {
          const JsonValue lo = o.find("min"), hi = o.find("max");
          // With both keys found, a size of 2 means there is no other key, so a stray or misspelt
          // extra one is refused.
          if (!o.isObject() || !lo.valid() || !hi.valid() || o.size() != 2)
            throw FieldError("an opening is {\"min\": [x, y, z], \"max\": [x, y, z]}, not " + o.brief());
          const CellBox box{readVector<3>(lo), readVector<3>(hi)};
          // Equal values are allowed, so an opening may be flat: min (0, 0, 2) with max (1, 2, 2)
          // is a doorway without depth and passes.
          if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z)
            throw FieldError("an opening's min is above its max on some axis: " + o.brief());
          cell.openings.push_back(box);
        }
      });

  r.add<Canvas>("Canvas")
      .field("match", &Canvas::matchWidthOrHeight)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("sortOrder", &Canvas::sortOrder);
  r.add<RectTransform>("RectTransform")
      .field("anchorMax", &RectTransform::anchorMax)
      .field("anchorMin", &RectTransform::anchorMin)
      .field("pivot", &RectTransform::pivot)
      .field("position", &RectTransform::anchoredPosition)
      .field("size", &RectTransform::sizeDelta)
      .reader("stretch", false, [](RectTransform& rect, const JsonValue& v, ReferenceResolver&) {
        // False is not a reset: it leaves the anchors and size as the fields before it set them.
        if (flag(v)) rect.stretchToParent();
      });
  r.add<Image>("Image")
      .field("color", &Image::color)
      .field("picture", &Image::picture)
      .field("raycastTarget", &Image::raycastTarget);
  r.add<Text>("Text")
      .field("alignment", &Text::alignment)
      .field("color", &Text::color)
      .field("font", &Text::font)
      .field("raycastTarget", &Text::raycastTarget)
      .field("size", &Text::fontSize)
      .field("style", &Text::fontStyle)
      .field("text", &Text::text)
      // As a 3D label's: the Japanese text and font, shown instead on a Japanese system.
      .reader("ja", false, [](Text& label, const JsonValue& v, ReferenceResolver& res) {
        if (auto japanese = japaneseText(v, res)) {
          label.text = std::move(japanese->first);
          label.font = std::move(japanese->second);
        }
      });
  r.add<CanvasGroup>("CanvasGroup")
      .field("alpha", &CanvasGroup::alpha)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("interactable", &CanvasGroup::interactable);
  r.add<Button>("Button").field("interactable", &Button::interactable).reference("onClick", &Button::onClick);
  r.add<TapTarget>("TapTarget")
      .reference("onClick", &TapTarget::onClick)
      .reference("onPointerDown", &TapTarget::onPointerDown)
      .reference("onPointerUp", &TapTarget::onPointerUp);
}

}  // namespace ff
