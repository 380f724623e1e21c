#include "platform/SceneLoader.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"
#include "platform/JsonTree.h"
#include "platform/Registry.h"
#include "platform/SceneMemory.h"
#include "platform/World.h"

namespace ff {
namespace {

using nlohmann::json;

// Thrown inside the loader; `where` names the object path, `field` the key.
struct LoadError {
  // Empty for an error in the file as a whole or in an include at the top level; run then leaves
  // the object part out of the message.
  std::string where;
  std::string message;
};

// How deep a scene may nest, checked before anything recursive runs on it: objects inside objects
// (across included files too), JSON values inside values, and files including files.
constexpr int kMaxObjectDepth = 256;
constexpr int kMaxJsonDepth = 2 * kMaxObjectDepth + 88;
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxIncludes = 512;
// How many refused values one load lists before it stops reading.
constexpr std::size_t kMaxRefusals = 20;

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

// A name to the objects of that name, for the references of one scene: a table of open addressing
// built once every object exists, so that a lookup costs the same in a scene of a hundred objects or
// of a hundred thousand.
class NameIndex {
 public:
  // Each object with the hash of its name, worked out as the object was read (building the table
  // then reads no object).
  void build(const std::vector<GameObject*>& objects, const std::vector<std::size_t>& hashes) {
    std::size_t size = 16;
    while (size < objects.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (std::size_t n = 0; n < objects.size(); ++n) {
      const std::size_t hash = hashes[n];
      std::size_t i = hash & mask_;
      while (slots_[i].object != nullptr) i = (i + 1) & mask_;
      slots_[i] = {hash, objects[n]};
    }
  }
  static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }
  // Calls f(object) for each object of that name until f returns false.
  template <class F>
  void forEach(std::string_view name, F&& f) const {
    if (slots_.empty()) return;
    const std::size_t hash = std::hash<std::string_view>{}(name);
    for (std::size_t i = hash & mask_; slots_[i].object != nullptr; i = (i + 1) & mask_)
      if (slots_[i].hash == hash && slots_[i].object->name() == name && !f(slots_[i].object)) return;
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    GameObject* object = nullptr;
  };
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

// Parses a scene text into `tree`, refusing one nested too deep for the loader. `label` names the file.
JsonValue parseScene(JsonTree& tree, std::string_view text, const std::string& label,
                     const std::string& includedFrom) {
  const std::string prefix = label.empty() ? std::string() : label + ": ";
  if (tree.parse(text, kMaxJsonDepth)) return tree.root();
  if (tree.error().tooDeep) {
    // Only now walk the text again, to name the object the nesting is in.
    NestingCheck nesting;
    json::sax_parse(text.begin(), text.end(), &nesting);
    const std::string where = nesting.tooDeep() && !nesting.where().empty() ? nesting.where() : includedFrom;
    throw LoadError{where, prefix + "values nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  }
  const JsonTree::Error& e = tree.error();
  throw LoadError{includedFrom, prefix + "not valid JSON: line " + std::to_string(e.line) + ", column " +
                                    std::to_string(e.column) + ": " + e.message};
}

bool isSceneFile(const JsonValue& doc) {
  return doc.isObject() && doc.find("objects").isArray();
}

class Loader final : public ReferenceResolver {
 public:
  Loader(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  SceneBuild run(std::string_view text) {
    SceneBuild result;
    try {
      const JsonValue doc = parseScene(tree(), text, "", "");
      if (!isSceneFile(doc)) throw LoadError{"", "expected an object with a list \"objects\""};
      for (auto it = doc.membersBegin(); it != doc.membersEnd(); ++it)
        if (it.key() != "objects" && it.key() != "comment")
          throw LoadError{"", "unknown key \"" + std::string(it.key()) + "\""};
      // Scene files spend a few hundred bytes on each object.
      created_.reserve(text.size() / 256);
      createdHashes_.reserve(text.size() / 256);
      including_.push_back(normalPath(file_));
      createObjects(doc.find("objects"), nullptr, 0);
      names_.build(created_, createdHashes_);
      rootNames_.build(roots_, rootHashes_);
      for (const Deferred& d : deferred_) read(d.object, *d.component, *d.cls, *d.field, d.value);
    } catch (const LoadError& e) {
      refusals_.push_back(line(e.where, e.message));
    }
    if (refusals_.empty()) {
      result.roots = roots_;
      return result;
    }
    // One line for each refusal, each naming the file, the object and the field.
    for (const std::string& refusal : refusals_) result.error += (result.error.empty() ? "" : "\n") + refusal;
    discard();
    return result;
  }

  GameObject* resolveObject(std::string_view reference) override {
    if (reference.empty()) throw FieldError("empty reference");
    const auto slash = reference.find('/');
    const std::string_view first = reference.substr(0, slash);
    GameObject* viaPath = nullptr;
    bool twice = false;
    rootNames_.forEach(first, [&](GameObject* root) {
      GameObject* found = slash == std::string_view::npos ? root : root->find(reference.substr(slash + 1));
      if (found == nullptr) return true;
      twice = viaPath != nullptr;
      viaPath = found;
      return !twice;
    });
    if (twice) throw FieldError("the path \"" + std::string(reference) + "\" is not unique");
    if (viaPath != nullptr) return viaPath;
    if (slash == std::string_view::npos) {
      GameObject* named = nullptr;
      names_.forEach(reference, [&](GameObject* o) {
        twice = named != nullptr;
        named = o;
        return !twice;
      });
      if (twice)
        throw FieldError("the name \"" + std::string(reference) + "\" is not unique; write its path");
      if (named != nullptr) return named;
    }
    throw FieldError("no object \"" + std::string(reference) + "\" in this scene");
  }

  GameObject& currentObject() override { return *current_; }
  const Device& device() override { return world_.device(); }

 private:
  // A field of a component waiting for every object of the scene.
  struct Deferred {
    GameObject* object;
    Component* component;
    const ClassInfo* cls;
    const FieldInfo* field;
    JsonValue value;
  };
  // A key of the component being read, in the class's reading order.
  struct Key {
    std::uint32_t order;
    const FieldInfo* field;
    JsonValue value;
  };

  JsonTree& tree() {
    trees_.push_back(std::make_unique<JsonTree>());
    return *trees_.back();
  }

  // A list of objects; an entry {"include": "MainScene/floor1.json"} stands for the objects of that
  // file (relative to this scene's folder), so a large scene can be written in parts.
  // `level` counts the objects above the list, across included files.
  void createObjects(const JsonValue& list, GameObject* parent, int level) {
    for (const JsonValue entry : list) {
      const JsonValue include = entry.find("include");
      if (!include.valid()) {
        if (level >= kMaxObjectDepth)
          throw LoadError{pathOf(*parent),
                          "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels"};
        const std::size_t at = created_.size();
        GameObject& o = createObject(entry, parent, level);
        if (parent == nullptr) {
          roots_.push_back(&o);
          rootHashes_.push_back(createdHashes_[at]);
        }
        continue;
      }
      const std::string where = parent ? pathOf(*parent) : "";
      if (entry.size() != 1 || !include.isString())
        throw LoadError{where, "an include is {\"include\": \"relative/path.json\"} and nothing else"};
      const std::string relative(include.string());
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
      const JsonValue included = parseScene(tree(), read.text, path, where);
      if (!isSceneFile(included))
        throw LoadError{where, path + ": expected an object with a list \"objects\""};
      created_.reserve(created_.size() + read.text.size() / 256);
      createdHashes_.reserve(created_.capacity());
      including_.push_back(path);
      createObjects(included.find("objects"), parent, level);
      including_.pop_back();
    }
  }

  GameObject& createObject(const JsonValue& j, GameObject* parent, int level) {
    const JsonValue name = j.find("name");
    if (!j.isObject())
      throw LoadError{parent ? pathOf(*parent) + "/?" : "?", "expected an object description"};
    if (!name.isString())
      throw LoadError{parent ? pathOf(*parent) + "/?" : "?", "every object needs a \"name\""};
    GameObject& o = world_.createObject(std::string(name.string()), parent);
    created_.push_back(&o);
    createdHashes_.push_back(NameIndex::hashOf(name.string()));
    enum Slot { kActive, kLayer, kPosition, kRotation, kScale, kSurvives, kComponents, kChildren, kSlots };
    static constexpr std::string_view kKeys[kSlots] = {"active", "layer",    "position",   "rotation",
                                                       "scale",  "survives", "components", "children"};
    JsonValue given[kSlots];
    for (auto it = j.membersBegin(); it != j.membersEnd(); ++it) {
      const std::string_view key = it.key();
      if (key == "name" || key == "comment") continue;
      int slot = 0;
      while (slot < kSlots && kKeys[slot] != key) ++slot;
      if (slot == kSlots) {
        refuse(o, "unknown key \"" + std::string(key) + "\"");
      } else if (given[slot].valid()) {
        refuse(o, "the key \"" + std::string(key) + "\" is given twice");
      } else {
        given[slot] = *it;
      }
    }
    if (given[kPosition].valid())
      field(o, "position", [&] { o.setLocalPosition(readVector<3>(given[kPosition])); });
    if (given[kRotation].valid())
      field(o, "rotation", [&] { o.setLocalEulerAngles(readVector<3>(given[kRotation])); });
    if (given[kScale].valid()) field(o, "scale", [&] { o.setLocalScale(readVector<3>(given[kScale])); });
    if (const JsonValue v = given[kLayer]; v.valid())
      field(o, "layer", [&] {
        if (!v.isInteger() || v.kind() != JsonValue::Kind::Integer || v.signedValue() < 0 ||
            v.signedValue() > 31)
          throw FieldError("expected a layer from 0 to 31");
        o.setLayer(static_cast<int>(v.signedValue()));
      });
    if (given[kSurvives].valid())
      field(o, "survives", [&] {
        if (boolean(given[kSurvives])) world_.keepAcrossScenes(o);
      });
    o.reserve(given[kComponents].size(), given[kChildren].size());
    if (const JsonValue v = given[kComponents]; v.valid()) {
      if (!v.isArray()) throw LoadError{pathOf(o), "\"components\" must be a list"};
      for (const JsonValue c : v) addComponent(o, c);
    }
    if (const JsonValue v = given[kChildren]; v.valid()) {
      if (!v.isArray()) throw LoadError{pathOf(o), "\"children\" must be a list"};
      createObjects(v, &o, level + 1);
    }
    // The active flag goes last so that children are in place when it counts.
    if (given[kActive].valid()) field(o, "active", [&] { o.setActive(boolean(given[kActive])); });
    return o;
  }

  template <class F>
  void field(const GameObject& o, std::string_view name, F&& f) {
    try {
      f();
    } catch (const FieldError& e) {
      refuse(o, "field \"" + std::string(name) + "\": " + e.what());
    }
  }

  static bool boolean(const JsonValue& j) {
    if (!j.isBoolean()) throw FieldError("expected true or false");
    return j.boolean();
  }

  void addComponent(GameObject& o, const JsonValue& c) {
    const JsonValue type = c.find("type");
    if (!type.isString()) throw LoadError{pathOf(o), "every component needs a \"type\""};
    const ClassInfo* info = registry().find(type.string());
    if (info == nullptr || !info->create)
      throw LoadError{pathOf(o), (info == nullptr ? "unknown component type \""
                                                  : "a scene cannot place the base class \"") +
                                     std::string(type.string()) + "\""};
    Component& component = o.attach(info->create());
    // The keys in the class's reading order, each known and given once.
    keys_.clear();
    for (auto it = c.membersBegin(); it != c.membersEnd(); ++it) {
      const std::string_view key = it.key();
      if (key == "type" || key == "comment") continue;
      const FieldInfo* f = info->field(key);
      if (f == nullptr) {
        refuse(o, info->name + " has no field \"" + std::string(key) + "\"");
        continue;
      }
      Key k{info->readingOrder(*f), f, *it};
      std::size_t at = keys_.size();
      keys_.push_back(k);
      for (; at > 0 && keys_[at - 1].order > k.order; --at) keys_[at] = keys_[at - 1];
      keys_[at] = k;
      // An equal one stays in front of it: the one before tells a key written twice.
      if (at > 0 && keys_[at - 1].order == k.order) {
        refuse(o, "field \"" + info->name + "." + std::string(key) + "\" is given twice");
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
    for (const Key& k : keys_) {
      if (k.field->afterObjects)
        deferred_.push_back({&o, &component, info, k.field, k.value});
      else
        read(&o, component, *info, *k.field, k.value);
    }
  }

  void read(GameObject* o, Component& component, const ClassInfo& cls, const FieldInfo& f,
            const JsonValue& value) {
    current_ = o;
    try {
      f.read(component, value, *this);
    } catch (const FieldError& e) {
      refuse(*o, "field \"" + cls.name + "." + f.name + "\": " + e.what());
    }
  }

  // A value refused where the scene's shape is still sound: the load goes on to name the others too,
  // up to a page of them, and is refused as a whole at the end.
  void refuse(const GameObject& o, std::string message) {
    refusals_.push_back(line(pathOf(o), message));
    if (refusals_.size() >= kMaxRefusals) throw LoadError{"", "more refusals not listed"};
  }

  std::string line(const std::string& where, const std::string& message) const {
    return file_ + (where.empty() ? "" : ": object \"" + readablePath(where) + "\"") + ": " + message;
  }

  void discard() {
    // Not yet awake, so removing them runs no game code.
    world_.discardUnawakened(created_);
  }

  World& world_;
  std::string file_;
  std::vector<std::unique_ptr<JsonTree>> trees_;  // every file read, kept until the last field is read
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> created_;
  std::vector<std::size_t> createdHashes_;  // of each created object's name, in the same order
  std::vector<std::size_t> rootHashes_;
  NameIndex names_;
  NameIndex rootNames_;  // a reference's first name, looked up once
  std::vector<Deferred> deferred_;
  std::vector<Key> keys_;
  std::vector<std::string> including_;  // the files being read, outermost first
  int includes_ = 0;
  GameObject* current_ = nullptr;
  std::vector<std::string> refusals_;
};

}  // namespace

SceneBuild SceneLoader::build(World& world, const std::string& path) {
  // When reading fails no Loader is made, so the world is left untouched and the result carries
  // only the error.
  const ReadResult file = world.contentFiles().read(path);
  if (file.status == ReadStatus::Missing) return {{}, path + ": no such scene file"};
  if (file.status != ReadStatus::Ok) return {{}, path + ": the scene file cannot be read: " + file.message};
  return buildFromText(world, file.text, path);
}

SceneBuild SceneLoader::buildFromText(World& world, std::string_view text, const std::string& fileLabel) {
  Loader loader(world, fileLabel);
  // Everything the file makes is placed together in the scene's own memory.
  const SceneMemory::Scope placement;
  return loader.run(text);
}

}  // namespace ff
