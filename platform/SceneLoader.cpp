#include "platform/SceneLoader.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <unordered_map>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace ff {
namespace {

using nlohmann::json;

// Thrown inside the loader; `where` names the object path, `field` the key.
struct LoadError {
  std::string where;
  std::string message;
};

// How deep a scene may nest, checked before anything recursive runs on it: objects inside objects
// (across included files too), JSON values inside values, and files including files.
constexpr int kMaxObjectDepth = 256;
constexpr int kMaxJsonDepth = 2 * kMaxObjectDepth + 88;
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxIncludes = 512;

std::string pathOf(const GameObject& o) {
  std::vector<const GameObject*> chain;
  for (const GameObject* p = &o; p != nullptr; p = p->parent()) chain.push_back(p);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name();
  }
  return path;
}

// An object's path for a message: the innermost few objects name the place well enough, and a
// hostile file may nest hundreds.
std::string readablePath(const std::string& path) {
  constexpr std::size_t kShownObjects = 8;
  std::size_t cut = path.size();
  for (std::size_t shown = 0; shown < kShownObjects && cut != std::string::npos && cut > 0; ++shown)
    cut = path.rfind('/', cut - 1);
  if (cut == std::string::npos || cut == 0)
    return path.size() <= 512 ? path : "..." + path.substr(path.size() - 509);
  std::string tail = path.substr(cut);
  return "..." + (tail.size() <= 509 ? tail : tail.substr(tail.size() - 509));
}

// "a/./b//c.json" and "a/b/c.json" are the same file: the loader tells an include cycle by name.
std::string normalPath(const std::string& path) {
  std::string out = path.size() > 0 && path.front() == '/' ? "/" : "";
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (!part.empty() && part != ".") {
      if (!out.empty() && out.back() != '/') out += '/';
      out += part;
    }
    start = end + 1;
  }
  return out;
}

// Walks a scene text with the JSON reader's event interface (no recursion, no document) to refuse a
// nesting deeper than the loader takes before the text is parsed, naming the object it is in.
class NestingCheck {
 public:
  const std::string& where() const { return where_; }
  bool tooDeep() const { return tooDeep_; }

  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool string(json::string_t& value) {
    if (!frames_.empty() && frames_.back().sceneObject && frames_.back().key == "name")
      frames_.back().name = value;
    return true;
  }
  bool key(json::string_t& name) {
    frames_.back().key = name;
    return true;
  }
  bool start_object(std::size_t) {
    // An object in a list called "objects" or "children" is a scene object.
    const bool sceneObject = !frames_.empty() && !frames_.back().isObject &&
                             (frames_.back().key == "objects" || frames_.back().key == "children");
    return open(true, sceneObject);
  }
  bool start_array(std::size_t) { return open(false, false); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    return false;  // the parse that follows names the syntax error
  }

 private:
  struct Frame {
    bool isObject;
    bool sceneObject;
    std::string key;  // an object's latest key; for a list, the key it is the value of
    std::string name;
  };

  bool open(bool isObject, bool sceneObject) {
    if (frames_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      tooDeep_ = true;
      for (const Frame& f : frames_) {
        if (!f.sceneObject) continue;
        if (!where_.empty()) where_ += '/';
        where_ += f.name.empty() ? std::string_view("?") : std::string_view(f.name).substr(0, 64);
      }
      return false;
    }
    std::string key = !isObject && !frames_.empty() ? frames_.back().key : std::string();
    frames_.push_back({isObject, sceneObject, std::move(key), {}});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }

  std::vector<Frame> frames_;
  std::string where_;
  bool tooDeep_ = false;
};

// Parses a scene text, refusing one nested too deep for the loader first. `label` names the file.
json parseScene(std::string_view text, const std::string& label, const std::string& includedFrom);

class Loader final : public ReferenceResolver {
 public:
  Loader(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  SceneBuild run(std::string_view text) {
    SceneBuild result;
    try {
      json doc = parseScene(text, "", "");
      if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw LoadError{"", "expected an object with a list \"objects\""};
      for (const auto& key : doc.items())
        if (key.key() != "objects" && key.key() != "comment")
          throw LoadError{"", "unknown key \"" + key.key() + "\""};
      including_.push_back(normalPath(file_));
      createObjects(doc["objects"], nullptr, 0);
      for (auto& pending : deferred_) pending();
      result.roots = roots_;
    } catch (const LoadError& e) {
      result.error =
          file_ + (e.where.empty() ? "" : ": object \"" + readablePath(e.where) + "\"") + ": " + e.message;
      discard();
    }
    return result;
  }

  bool japanese() const override { return world_.device().systemLanguage() == SystemLanguage::Japanese; }

  GameObject* resolveObject(std::string_view reference) override {
    if (reference.empty()) throw FieldError("empty reference");
    const auto slash = reference.find('/');
    const std::string_view first = reference.substr(0, slash);
    GameObject* viaPath = nullptr;
    const auto roots = rootsByName_.equal_range(std::string(first));
    for (auto it = roots.first; it != roots.second; ++it) {
      GameObject* root = it->second;
      GameObject* found = slash == std::string_view::npos ? root : root->find(reference.substr(slash + 1));
      if (found == nullptr) continue;
      if (viaPath != nullptr) throw FieldError("the path \"" + std::string(reference) + "\" is not unique");
      viaPath = found;
    }
    if (viaPath != nullptr) return viaPath;
    if (slash == std::string_view::npos) {
      auto range = byName_.equal_range(std::string(reference));
      if (range.first != range.second) {
        if (std::next(range.first) != range.second)
          throw FieldError("the name \"" + std::string(reference) + "\" is not unique; write its path");
        return range.first->second;
      }
    }
    throw FieldError("no object \"" + std::string(reference) + "\" in this scene");
  }

 private:
  // A list of objects; an entry {"include": "MainScene/floor1.json"} stands for the objects of that
  // file (relative to this scene's folder), so a large scene can be written in parts.
  // `level` counts the objects above the list, across included files.
  void createObjects(const json& list, GameObject* parent, int level) {
    for (const json& entry : list) {
      if (!entry.is_object() || !entry.contains("include")) {
        if (level >= kMaxObjectDepth)
          throw LoadError{pathOf(*parent),
                          "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels"};
        GameObject& o = createObject(entry, parent, level);
        if (parent == nullptr) {
          roots_.push_back(&o);
          rootsByName_.emplace(o.name(), &o);
        }
        continue;
      }
      const std::string where = parent ? pathOf(*parent) : "";
      if (entry.size() != 1 || !entry["include"].is_string())
        throw LoadError{where, "an include is {\"include\": \"relative/path.json\"} and nothing else"};
      const std::string relative = entry["include"].get<std::string>();
      if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos)
        throw LoadError{where, "include \"" + relative + "\": only paths inside the scene folder"};
      const auto slash = file_.rfind('/');
      const std::string path =
          normalPath((slash == std::string::npos ? std::string() : file_.substr(0, slash + 1)) + relative);
      if (std::find(including_.begin(), including_.end(), path) != including_.end()) {
        std::string chain;
        for (const std::string& file : including_) chain += file + " -> ";
        throw LoadError{where,
                        "include \"" + relative + "\": the file includes itself (" + chain + path + ")"};
      }
      if (including_.size() > static_cast<std::size_t>(kMaxIncludeDepth))
        throw LoadError{where, "include \"" + relative + "\": includes nested deeper than " +
                                   std::to_string(kMaxIncludeDepth) + " files"};
      if (++includes_ > kMaxIncludes)
        throw LoadError{where, "include \"" + relative + "\": more than " + std::to_string(kMaxIncludes) +
                                   " includes in one scene"};
      const ReadResult read = world_.contentFiles().read(path);
      if (read.status == ReadStatus::Missing)
        throw LoadError{where, "include \"" + relative + "\": cannot read " + path + ": no such file"};
      if (read.status != ReadStatus::Ok)
        throw LoadError{where, "include \"" + relative + "\": " + read.message};
      json included = parseScene(read.text, path, where);
      if (!included.is_object() || !included.contains("objects") || !included["objects"].is_array())
        throw LoadError{where, path + ": expected an object with a list \"objects\""};
      including_.push_back(path);
      createObjects(included["objects"], parent, level);
      including_.pop_back();
    }
  }

  GameObject& createObject(const json& j, GameObject* parent, int level) {
    const std::string where = parent ? pathOf(*parent) + "/?" : "?";
    if (!j.is_object()) throw LoadError{where, "expected an object description"};
    if (!j.contains("name") || !j["name"].is_string())
      throw LoadError{where, "every object needs a \"name\""};
    GameObject& o = world_.createObject(j["name"].get<std::string>(), parent);
    created_.push_back(&o);
    byName_.emplace(o.name(), &o);
    const std::string here = pathOf(o);
    byPath_[here] = &o;
    static const std::set<std::string> kKeys{"name",  "active",   "layer",      "position", "rotation",
                                             "scale", "survives", "components", "children", "comment"};
    for (const auto& item : j.items())
      if (!kKeys.count(item.key())) throw LoadError{here, "unknown key \"" + item.key() + "\""};
    field(here, "position", [&] {
      if (j.contains("position")) o.setLocalPosition(vec<3>(j["position"]));
    });
    field(here, "rotation", [&] {
      if (j.contains("rotation")) o.setLocalEulerAngles(vec<3>(j["rotation"]));
    });
    field(here, "scale", [&] {
      if (j.contains("scale")) o.setLocalScale(vec<3>(j["scale"]));
    });
    field(here, "layer", [&] {
      if (!j.contains("layer")) return;
      if (!j["layer"].is_number_integer() || j["layer"].get<int>() < 0 || j["layer"].get<int>() > 31)
        throw FieldError("expected a layer from 0 to 31");
      o.setLayer(j["layer"].get<int>());
    });
    field(here, "survives", [&] {
      if (j.contains("survives") && boolean(j["survives"])) world_.keepAcrossScenes(o);
    });
    if (j.contains("components")) {
      if (!j["components"].is_array()) throw LoadError{here, "\"components\" must be a list"};
      for (const json& c : j["components"]) addComponent(o, c, here);
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) throw LoadError{here, "\"children\" must be a list"};
      createObjects(j["children"], &o, level + 1);
    }
    // The active flag goes last so that children are in place when it counts.
    field(here, "active", [&] {
      if (j.contains("active")) o.setActive(boolean(j["active"]));
    });
    return o;
  }

  template <class F>
  void field(const std::string& where, const std::string& name, F&& f) {
    try {
      f();
    } catch (const FieldError& e) {
      throw LoadError{where, "field \"" + name + "\": " + e.what()};
    } catch (const json::exception& e) {
      throw LoadError{where, "field \"" + name + "\": " + e.what()};
    }
  }

  static bool boolean(const json& j) {
    if (!j.is_boolean()) throw FieldError("expected true or false");
    return j.get<bool>();
  }
  static float number(const json& j) {
    if (!j.is_number()) throw FieldError("expected a number");
    return j.get<float>();
  }
  static int integer(const json& j) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number");
    return j.get<int>();
  }
  static std::string string(const json& j) {
    if (!j.is_string()) throw FieldError("expected a string");
    return j.get<std::string>();
  }
  template <int N>
  static glm::vec<N, float> vec(const json& j) {
    glm::vec<N, float> v{0.0f};
    readFloats<N>(&v.x, j);
    return v;
  }

  // Reads the keys of a built-in component; each handler reads one key.
  using KeyHandlers = std::unordered_map<std::string, std::function<void(const json&)>>;
  void readKeys(const json& c, const std::string& where, const std::string& type,
                const KeyHandlers& handlers) {
    for (const auto& item : c.items()) {
      if (item.key() == "type" || item.key() == "comment") continue;
      auto it = handlers.find(item.key());
      if (it == handlers.end()) throw LoadError{where, type + " has no field \"" + item.key() + "\""};
      field(where, type + "." + item.key(), [&] { it->second(item.value()); });
    }
  }

  void addComponent(GameObject& o, const json& c, const std::string& where) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      throw LoadError{where, "every component needs a \"type\""};
    const std::string type = c["type"].get<std::string>();
    auto enabledKey = [](Component& comp) { return [&comp](const json& v) { comp.setEnabled(boolean(v)); }; };

    if (type == "Camera") {
      auto& cam = o.addComponent<Camera>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(cam)},
                {"fov", [&](const json& v) { cam.fieldOfView = number(v); }},
                {"near", [&](const json& v) { cam.nearClip = number(v); }},
                {"far", [&](const json& v) { cam.farClip = number(v); }},
                {"depth", [&](const json& v) { cam.depth = number(v); }},
                {"clear", [&](const json& v) { cam.clearsColor = boolean(v); }},
                {"background", [&](const json& v) { cam.background = vec<4>(v); }},
                {"viewport",
                 [&](const json& v) {
                   const Vec4 r = vec<4>(v);
                   cam.viewport = {r.x, r.y, r.z, r.w};
                 }},
                {"layers", [&](const json& v) {
                   if (!v.is_array()) throw FieldError("expected a list of layers");
                   cam.cullingMask = 0;
                   for (const json& l : v) {
                     const int layer = integer(l);
                     if (layer < 0 || layer > 31) throw FieldError("layers go from 0 to 31");
                     cam.cullingMask |= layerBit(layer);
                   }
                 }}});
    } else if (type == "BoxCollider") {
      auto& box = o.addComponent<BoxCollider>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(box)},
                {"center", [&](const json& v) { box.center = vec<3>(v); }},
                {"size", [&](const json& v) { box.size = vec<3>(v); }}});
    } else if (type == "SphereCollider") {
      auto& sphere = o.addComponent<SphereCollider>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(sphere)},
                {"center", [&](const json& v) { sphere.center = vec<3>(v); }},
                {"radius", [&](const json& v) { sphere.radius = number(v); }}});
    } else if (type == "CapsuleCollider") {
      auto& capsule = o.addComponent<CapsuleCollider>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(capsule)},
                {"center", [&](const json& v) { capsule.center = vec<3>(v); }},
                {"radius", [&](const json& v) { capsule.radius = number(v); }},
                {"height", [&](const json& v) { capsule.height = number(v); }},
                {"direction", [&](const json& v) {
                   capsule.direction = integer(v);
                   if (capsule.direction < 0 || capsule.direction > 2)
                     throw FieldError("direction is 0, 1 or 2");
                 }}});
    } else if (type == "MeshCollider") {
      auto& mesh = o.addComponent<MeshCollider>();
      readKeys(c, where, type, {{"enabled", enabledKey(mesh)}});
    } else if (type == "MeshRenderer") {
      auto& renderer = o.addComponent<MeshRenderer>();
      renderer.mesh = Mesh::primitive(PrimitiveShape::Box);
      readKeys(c, where, type,
               {{"enabled", enabledKey(renderer)},
                {"mesh", [&](const json& v) { renderer.mesh = readMesh(v); }},
                {"model",
                 [&](const json& v) {
                   // A plain file name: a scene never reaches outside the models folder.
                   renderer.model = string(v);
                   if (renderer.model.empty() || renderer.model.find_first_of("/\\") != std::string::npos ||
                       renderer.model[0] == '.')
                     throw FieldError("model is a file name in content/models, like \"Car.glb\"");
                 }},
                {"node", [&](const json& v) { renderer.modelNode = string(v); }},
                {"color",
                 [&](const json& v) {
                   renderer.materials = {std::make_shared<Material>(Material{vec<4>(v), ""})};
                 }},
                {"materials", [&](const json& v) {
                   if (!v.is_array()) throw FieldError("expected a list of materials");
                   renderer.materials.clear();
                   for (const json& m : v) renderer.materials.push_back(readMaterial(m));
                 }}});
      if (renderer.materials.empty()) renderer.materials.push_back(std::make_shared<Material>());
    } else if (type == "TextMesh") {
      auto& text = o.addComponent<TextMesh>();
      std::string japanese, japaneseFont = "IPAGothic";
      readKeys(c, where, type,
               {{"enabled", enabledKey(text)},
                {"text", [&](const json& v) { text.setText(string(v)); }},
                // The label's Japanese text (and font), shown instead on a Japanese system.
                {"ja",
                 [&](const json& v) {
                   if (!v.is_object() || !v.contains("text"))
                     throw FieldError("expected {\"text\": ..., \"font\": ...}");
                   japanese = string(v["text"]);
                   if (v.contains("font")) japaneseFont = string(v["font"]);
                 }},
                {"size", [&](const json& v) { text.setFontSize(number(v)); }},
                {"color", [&](const json& v) { text.color = vec<4>(v); }},
                {"font", [&](const json& v) { text.font = string(v); }},
                {"alignment", [&](const json& v) {
                   const int a = integer(v);
                   if (a < 0 || a > 2) throw FieldError("alignment is 0 (left), 1 (center) or 2 (right)");
                   text.setAlignment(static_cast<TextAlignment>(a));
                 }}});
      if (!japanese.empty() && world_.device().systemLanguage() == SystemLanguage::Japanese) {
        text.setText(japanese);
        text.font = japaneseFont;
      }
    } else if (type == "Canvas") {
      auto& canvas = o.addComponent<Canvas>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(canvas)},
                {"sortOrder", [&](const json& v) { canvas.sortOrder = integer(v); }},
                {"referenceResolution", [&](const json& v) { canvas.referenceResolution = vec<2>(v); }},
                {"match", [&](const json& v) { canvas.matchWidthOrHeight = number(v); }}});
    } else if (type == "RectTransform") {
      auto& rect = o.addComponent<RectTransform>();
      readKeys(c, where, type,
               {{"anchorMin", [&](const json& v) { rect.anchorMin = vec<2>(v); }},
                {"anchorMax", [&](const json& v) { rect.anchorMax = vec<2>(v); }},
                {"pivot", [&](const json& v) { rect.pivot = vec<2>(v); }},
                {"size", [&](const json& v) { rect.sizeDelta = vec<2>(v); }},
                {"position", [&](const json& v) { rect.anchoredPosition = vec<2>(v); }},
                {"stretch", [&](const json& v) {
                   if (boolean(v)) rect.stretchToParent();
                 }}});
    } else if (type == "Image") {
      auto& image = o.addComponent<Image>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(image)},
                {"picture", [&](const json& v) { image.picture = string(v); }},
                {"color", [&](const json& v) { image.color = vec<4>(v); }},
                {"raycastTarget", [&](const json& v) { image.raycastTarget = boolean(v); }}});
    } else if (type == "Text") {
      auto& text = o.addComponent<Text>();
      std::string japanese, japaneseFont = "IPAGothic";
      readKeys(c, where, type,
               {{"enabled", enabledKey(text)},
                {"text", [&](const json& v) { text.text = string(v); }},
                // The label's Japanese text (and font), shown instead on a Japanese system.
                {"ja",
                 [&](const json& v) {
                   if (!v.is_object() || !v.contains("text"))
                     throw FieldError("expected {\"text\": ..., \"font\": ...}");
                   japanese = string(v["text"]);
                   if (v.contains("font")) japaneseFont = string(v["font"]);
                 }},
                {"font", [&](const json& v) { text.font = string(v); }},
                {"style",
                 [&](const json& v) {
                   const int s = integer(v);
                   if (s < 0 || s > 3)
                     throw FieldError("style is 0 to 3 (normal, bold, italic, bold italic)");
                   text.fontStyle = static_cast<FontStyle>(s);
                 }},
                {"size", [&](const json& v) { text.fontSize = integer(v); }},
                {"color", [&](const json& v) { text.color = vec<4>(v); }},
                {"alignment",
                 [&](const json& v) {
                   const int a = integer(v);
                   if (a < 0 || a > 8) throw FieldError("alignment is 0 to 8, upper left to lower right");
                   text.alignment = static_cast<TextAnchor>(a);
                 }},
                {"raycastTarget", [&](const json& v) { text.raycastTarget = boolean(v); }}});
      if (!japanese.empty() && world_.device().systemLanguage() == SystemLanguage::Japanese) {
        text.text = japanese;
        text.font = japaneseFont;
      }
    } else if (type == "CanvasGroup") {
      auto& group = o.addComponent<CanvasGroup>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(group)},
                {"alpha", [&](const json& v) { group.alpha = number(v); }},
                {"interactable", [&](const json& v) { group.interactable = boolean(v); }},
                {"blocksRaycasts", [&](const json& v) { group.blocksRaycasts = boolean(v); }}});
    } else if (type == "Button") {
      auto& button = o.addComponent<Button>();
      readKeys(c, where, type,
               {{"enabled", enabledKey(button)},
                {"interactable", [&](const json& v) { button.interactable = boolean(v); }},
                {"onClick",
                 [&, where](const json& v) { deferBindings(button.onClick, v, where, "Button.onClick"); }}});
    } else if (type == "TapTarget") {
      auto& tap = o.addComponent<TapTarget>();
      readKeys(
          c, where, type,
          {{"enabled", enabledKey(tap)},
           {"onPointerDown",
            [&, where](const json& v) {
              deferBindings(tap.onPointerDown, v, where, "TapTarget.onPointerDown");
            }},
           {"onPointerUp",
            [&, where](const json& v) { deferBindings(tap.onPointerUp, v, where, "TapTarget.onPointerUp"); }},
           {"onClick",
            [&, where](const json& v) { deferBindings(tap.onClick, v, where, "TapTarget.onClick"); }}});
    } else {
      addBehaviour(o, c, type, where);
    }
  }

  void addBehaviour(GameObject& o, const json& c, const std::string& type, const std::string& where) {
    const ClassInfo* info = registry().find(type);
    if (info == nullptr) throw LoadError{where, "unknown component type \"" + type + "\""};
    auto created = info->create();
    Behaviour& behaviour = *created;
    o.attach(std::move(created));
    // Fields are read once every object exists, so references can point anywhere in the scene.
    deferred_.push_back([this, &behaviour, info, c, where, type] {
      for (const auto& item : c.items()) {
        if (item.key() == "type" || item.key() == "comment") continue;
        if (item.key() == "enabled") {
          field(where, type + ".enabled", [&] { behaviour.setEnabled(boolean(item.value())); });
          continue;
        }
        const FieldInfo* f = info->field(item.key());
        if (f == nullptr) throw LoadError{where, type + " has no field \"" + item.key() + "\""};
        field(where, type + "." + item.key(), [&] { f->read(behaviour, item.value(), *this); });
      }
    });
  }

  void deferBindings(std::vector<Binding>& out, const json& v, const std::string& where,
                     const std::string& what) {
    if (!v.is_array()) throw FieldError("expected a list of {\"target\", \"call\"} bindings");
    deferred_.push_back([this, &out, v, where, what] {
      field(where, what, [&] {
        out.clear();
        for (const json& b : v) out.push_back(readBinding(b, where));
      });
    });
  }

  // {"target": "path", "call": "Class.Operation(3)"}; the target defaults to the object itself.
  Binding readBinding(const json& b, const std::string& where) {
    if (!b.is_object() || !b.contains("call") || !b["call"].is_string())
      throw FieldError("a binding needs \"call\": \"Class.Operation\" or \"Class.Operation(n)\"");
    for (const auto& item : b.items())
      if (item.key() != "target" && item.key() != "call")
        throw FieldError("a binding has no key \"" + item.key() + "\"");
    GameObject* target = b.contains("target") ? resolveObject(string(b["target"])) : nullptr;
    if (target == nullptr) {
      auto range = byPath_.find(where);
      target = range != byPath_.end() ? range->second : nullptr;
    }
    const std::string call = b["call"].get<std::string>();
    const auto dot = call.find('.');
    if (dot == std::string::npos) throw FieldError("\"" + call + "\" is not Class.Operation");
    const std::string cls = call.substr(0, dot);
    std::string op = call.substr(dot + 1);
    std::optional<int> argument;
    if (const auto open = op.find('('); open != std::string::npos) {
      if (op.back() != ')') throw FieldError("\"" + call + "\": missing \")\"");
      const std::string number = op.substr(open + 1, op.size() - open - 2);
      int value = 0;
      const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
      if (ec != std::errc{} || ptr != number.data() + number.size())
        throw FieldError("\"" + call + "\": the argument must be a whole number");
      argument = value;
      op = op.substr(0, open);
    }
    const ClassInfo* info = registry().find(cls);
    if (info == nullptr) throw FieldError("unknown behaviour class \"" + cls + "\"");
    const OperationInfo* operation = info->operation(op);
    if (operation == nullptr) throw FieldError(cls + " has no operation \"" + op + "\"");
    if (operation->takesArgument != argument.has_value())
      throw FieldError(cls + "." + op +
                       (operation->takesArgument ? " needs a whole-number argument" : " takes no argument"));
    Behaviour* behaviour = nullptr;
    if (target != nullptr)
      for (const auto& comp : target->components())
        if (auto* candidate = dynamic_cast<Behaviour*>(comp.get());
            candidate && candidate->classInfo() == info) {
          behaviour = candidate;
          break;
        }
    if (behaviour == nullptr) throw FieldError("the target object has no " + cls);
    return Binding(*behaviour, op, argument);
  }

  std::shared_ptr<const Mesh> readMesh(const json& v) {
    PrimitiveShape shape{};
    if (v.is_string()) {
      if (!parsePrimitiveShape(v.get<std::string>(), shape))
        throw FieldError("unknown shape \"" + v.get<std::string>() +
                         "\" (box, quad, cylinder, sphere, capsule)");
      return Mesh::primitive(shape);
    }
    if (!v.is_object() || !v.contains("parts") || !v["parts"].is_array())
      throw FieldError("expected a shape name or {\"parts\": [...]}");
    auto mesh = std::make_shared<Mesh>();
    for (const json& part : v["parts"]) {
      if (!part.is_object() || !part.contains("shape") || !parsePrimitiveShape(string(part["shape"]), shape))
        throw FieldError("each part needs a known \"shape\"");
      const Vec3 p = part.contains("position") ? vec<3>(part["position"]) : Vec3{0.0f};
      const Vec3 r = part.contains("rotation") ? vec<3>(part["rotation"]) : Vec3{0.0f};
      const Vec3 s = part.contains("scale") ? vec<3>(part["scale"]) : Vec3{1.0f};
      const Mat4 placement =
          glm::translate(Mat4{1.0f}, p) * glm::mat4_cast(eulerToQuat(r)) * glm::scale(Mat4{1.0f}, s);
      mesh->appendPart(*Mesh::primitive(shape), placement);
    }
    return mesh;
  }

  static std::shared_ptr<Material> readMaterial(const json& m) {
    auto material = std::make_shared<Material>();
    if (!m.is_object()) throw FieldError("a material is {\"color\": [r, g, b, a], \"picture\": name}");
    for (const auto& item : m.items()) {
      if (item.key() == "color")
        material->color = vec<4>(item.value());
      else if (item.key() == "picture")
        material->picture = string(item.value());
      else
        throw FieldError("a material has no key \"" + item.key() + "\"");
    }
    return material;
  }

  void discard() {
    // Not yet awake, so removing them runs no game code.
    world_.discardUnawakened(created_);
  }

  World& world_;
  std::string file_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> created_;
  std::unordered_multimap<std::string, GameObject*> byName_;
  std::unordered_multimap<std::string, GameObject*> rootsByName_;  // a reference's first name, looked up once
  std::unordered_map<std::string, GameObject*> byPath_;
  std::vector<std::function<void()>> deferred_;
  std::vector<std::string> including_;  // the files being read, outermost first
  int includes_ = 0;
};

json parseScene(std::string_view text, const std::string& label, const std::string& includedFrom) {
  const std::string prefix = label.empty() ? std::string() : label + ": ";
  NestingCheck nesting;
  json::sax_parse(text.begin(), text.end(), &nesting);
  if (nesting.tooDeep()) {
    const std::string where = nesting.where().empty() ? includedFrom : nesting.where();
    throw LoadError{where, prefix + "values nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  }
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {  // syntax errors and numbers out of range
    throw LoadError{includedFrom, prefix + "not valid JSON: " + e.what()};
  }
}

}  // namespace

SceneBuild SceneLoader::build(World& world, const std::string& path) {
  const ReadResult file = world.contentFiles().read(path);
  if (file.status == ReadStatus::Missing) return {{}, path + ": no such scene file"};
  if (file.status != ReadStatus::Ok) return {{}, path + ": the scene file cannot be read: " + file.message};
  return buildFromText(world, file.text, path);
}

SceneBuild SceneLoader::buildFromText(World& world, std::string_view text, const std::string& fileLabel) {
  Loader loader(world, fileLabel);
  return loader.run(text);
}

}  // namespace ff
