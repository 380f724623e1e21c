#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/AdService.h"
#include "platform/AudioBackend.h"
#include "platform/AudioManager.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SceneLoader.h"
#include "platform/SimulatedAdService.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"

namespace ff {
namespace {

// The world whose sequence is being resumed on this thread. WaitSeconds reads it because a
// coroutine's wait has no other way here to reach the clock.
thread_local World* g_sequenceWorld = nullptr;

Behaviour* asBehaviour(Component* c) {
  return c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr;
}

// A pass over a big scene's objects asks for the first cache lines of the objects kAhead places on
// while it works on this one: they lie in the order of the pass, but too far apart for the processor
// to guess. The distances below were tuned on a scene of 100,000 objects, where most of the scene
// comes from memory: near enough that what was asked for is still in the cache when it is read.
template <std::size_t kAhead, int kLines, class List>
void prefetchAhead(const List& list, std::size_t i) {
  if (i + kAhead < list.size()) {
    const auto* next = reinterpret_cast<const char*>(&*list[i + kAhead]);
    for (int line = 0; line < kLines; ++line) __builtin_prefetch(next + 64 * line);
  }
}

std::string describe(const Behaviour& b) {
  const std::string_view cls = b.className();
  return (cls.empty() ? std::string("behaviour") : std::string(cls)) + " on \"" + b.gameObject().name() +
         "\"";
}

// Runs one hook of game code. An error inside it ends that reaction only, with a diagnostic line,
// and the frame goes on: one faulty behaviour must not take the player's game down.
template <class F>
void guarded(const Behaviour& b, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    // Names the hook, the class and the object, for example: awake of Door on "Gate" failed,
    // followed by the error's own text.
    reportProblem(std::string(what) + " of " + describe(b) + " failed: " + e.what());
  }
}

PosixFileSystem& defaultFiles() {
  // Built on first use and shared by the worlds that are given no file system of their own.
  static PosixFileSystem files;
  return files;
}

}  // namespace

World* currentSequenceWorld() {
  return g_sequenceWorld;
}

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
  auto& promise = handle.promise();
  if (World* w = currentSequenceWorld()) {
    promise.resumeAt = w->time() + seconds;
    // Remembering the frame keeps runSequences from resuming the routine in the frame it paused
    // in, so a wait of 0 seconds still lasts until the next frame.
    promise.suspendedFrame = w->frameCount();
  }
}

World::World(WorldServices services) : eventSystem_(*this), physics_(*this), tweens_(*this) {
  auto clock = [this] { return time_; };
  audioBackend_ = services.audioBackend ? std::move(services.audioBackend)
                                        : std::make_unique<RecordingAudioBackend>(clock);
  audio_ = std::make_unique<AudioManager>(*audioBackend_, clock);
  ads_ = services.ads ? std::move(services.ads) : std::make_unique<SimulatedAdService>(clock);
  device_.setFiles(services.files != nullptr ? *services.files : defaultFiles());
  contentFiles_ = services.contentFiles != nullptr ? services.contentFiles : &defaultFiles();
  device_.setPersistentDataPath(defaultPersistentDataPath());
  device_.setSystemLanguage(Device::languageFromEnvironment());
  sceneDirectory_ = services.sceneDirectory.empty() ? std::string("scenes") : services.sceneDirectory;
}

World::~World() {
  // End every behaviour as if its scene were unloaded, then free the objects.
  for (auto& o : objects_)
    if (o->parent() == nullptr) markDestroyed(*o);
  // Runs the disable and destroy hooks while the world's members still exist. The loop after it
  // frees coroutine frames that are left over.
  removeDestroyed();
  for (auto& s : sequences_)
    if (s.handle) s.handle.destroy();
}

Registry& World::registry() {
  return ff::registry();
}

// ---- objects ------------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& o = *objects_.back();
  // Tells activateNewObjects there is work. Until that call the object is pending and its
  // behaviours' hooks wait.
  ++pendingObjects_;
  if (parent != nullptr) o.setParent(parent);
  return o;
}

void World::destroy(GameObject& object) {
  markDestroyed(object);
}

void World::markDestroyed(GameObject& object) {
  object.destroyed_ = true;
  anyDestroyed_ = true;
  if (object.hasBehaviours_)
    for (const auto& c : object.components_)
      if (auto* b = asBehaviour(c.get())) b->objectDestroyed_ = true;
  for (GameObject* c : object.children_) markDestroyed(*c);
}

void World::keepAcrossScenes(GameObject& object) {
  // The flag goes on the root because loadSceneNow checks roots alone; the rest of the tree stays
  // with it.
  object.root().survivesSceneLoad_ = true;
}

// Names may repeat. The first active match in creation order wins, and the first inactive one is
// returned only when no active one exists.
GameObject* World::find(std::string_view name) const {
  GameObject* inactive = nullptr;
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->name_ != name) continue;
    if (o->activeInHierarchy_) return o.get();
    if (inactive == nullptr) inactive = o.get();
  }
  return inactive;
}

GameObject* World::findActive(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* World::findPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->parent_ != nullptr || o->name_ != first) continue;
    if (slash == std::string_view::npos) return o.get();
    // For "Menu/Panel/Title" the root is "Menu" and "Panel/Title" is looked up below it. If that
    // fails, the search goes on with the next root called "Menu".
    if (GameObject* found = o->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->parent_ == nullptr) out.push_back(o.get());
  return out;
}

void World::componentAttached(Component& component) {
  ++componentsAttached_;
  switch (component.kind()) {
    case Component::Kind::Camera:
      cameras_.push_back(static_cast<Camera*>(&component));
      break;
    case Component::Kind::Collider:
      colliders_.push_back(static_cast<Collider*>(&component));
      ++collidersVersion_;
      break;
    case Component::Kind::Canvas:
      canvases_.push_back(static_cast<Canvas*>(&component));
      break;
    case Component::Kind::TextMesh:
      textMeshes_.push_back(static_cast<TextMesh*>(&component));
      break;
    case Component::Kind::Behaviour: {
      auto* behaviour = static_cast<Behaviour*>(&component);
      behaviours_.push_back(behaviour);
      GameObject& o = component.gameObject();
      o.hasBehaviours_ = true;
      behaviour->objectDestroyed_ = o.destroyed_;
      // Added to a live object at run time: it wakes up at once, like the rest of the object did.
      if (!o.pending_ && o.activeInHierarchy_) {
        behaviour->awakeCalled_ = true;
        guarded(*behaviour, "awake", [&] { behaviour->awake(); });
        if (behaviour->enabled()) enableBehaviour(*behaviour);
      }
      break;
    }
    case Component::Kind::Other:
      break;
  }
}

void World::componentDetaching(Component& component) {
  switch (component.kind()) {
    case Component::Kind::Camera:
      std::erase(cameras_, static_cast<Camera*>(&component));
      break;
    case Component::Kind::Collider:
      std::erase(colliders_, static_cast<Collider*>(&component));
      ++collidersVersion_;
      break;
    case Component::Kind::Canvas:
      std::erase(canvases_, static_cast<Canvas*>(&component));
      break;
    case Component::Kind::TextMesh:
      std::erase(textMeshes_, static_cast<TextMesh*>(&component));
      break;
    case Component::Kind::Behaviour:
      std::erase(behaviours_, static_cast<Behaviour*>(&component));
      break;
    case Component::Kind::Other:
      break;
  }
}

// ---- activation and lifecycle -------------------------------------------------------------------

void World::objectActivationChanged(GameObject& object, bool nowActive) {
  if (object.pending_ || object.destroyed_) return;
  if (nowActive) {
    awakeAndEnable(object);
    return;
  }
  for (const auto& c : object.components_) {
    if (auto* b = asBehaviour(c.get())) {
      disableBehaviour(*b);
      // Timed sequences end with their object's deactivation; delayed calls go on.
      stopSequences(*b);
    }
  }
}

void World::awakeAndEnable(GameObject& object) {
  // Most objects of a scene have no behaviour: their components are not read at all.
  if (!object.hasBehaviours_) {
    object.awakened_ = true;
    return;
  }
  if (!object.awakened_) {
    object.awakened_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      if (auto* b = asBehaviour(object.components_[i].get()); b && !b->awakeCalled_) {
        b->awakeCalled_ = true;
        guarded(*b, "awake", [&] { b->awake(); });
        if (!object.activeInHierarchy_ || object.destroyed_) return;  // awake switched its own object off
      }
    }
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    if (auto* b = asBehaviour(object.components_[i].get()); b && b->enabled() && object.activeInHierarchy_)
      enableBehaviour(*b);
}

void World::enableBehaviour(Behaviour& b) {
  if (b.live_ || b.destroyed_ || b.gameObject().pending_) return;
  if (!b.awakeCalled_) {
    b.awakeCalled_ = true;
    guarded(b, "awake", [&] { b.awake(); });
  }
  b.live_ = true;
  b.enabledFrame_ = static_cast<std::uint32_t>(inFrame_ ? frame_ : frame_ - 1);
  if (!b.started_) startsPending_ = true;
  guarded(b, "onEnable", [&] { b.onEnable(); });
}

bool World::enabledThisFrame(const Behaviour& b) const {
  return b.enabledFrame_ == static_cast<std::uint32_t>(frame_);
}

void World::disableBehaviour(Behaviour& b) {
  if (!b.live_) return;
  b.live_ = false;
  guarded(b, "onDisable", [&] { b.onDisable(); });
}

void World::activateNewObjects() {
  // Every pending object is marked live first, so that hooks find each other, then each active one
  // wakes up in creation order.
  if (pendingObjects_ == 0) return;
  pendingObjects_ = 0;
  std::vector<GameObject*> fresh;
  for (const auto& o : objects_) {
    if (!o->pending_ || o->destroyed_) continue;
    o->pending_ = false;
    // An object without behaviours has nothing to wake: it is done here, in the same pass.
    if (o->hasBehaviours_)
      fresh.push_back(o.get());
    else if (o->activeInHierarchy_)
      o->awakened_ = true;
  }
  for (GameObject* o : fresh)
    if (o->activeInHierarchy_ && !o->destroyed_) awakeAndEnable(*o);
}

// Takes back objects that have not woken up. No hooks run for them; their components leave the
// world's lists and living parents drop them as children. Objects already live are left alone.
void World::discardUnawakened(const std::vector<GameObject*>& objects) {
  std::vector<GameObject*> doomed;
  for (GameObject* o : objects)
    if (o->pending_) doomed.push_back(o);
  for (GameObject* o : doomed) {
    o->destroyed_ = true;
    for (const auto& c : o->components_) componentDetaching(*c);
    if (o->parent_ != nullptr && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->pending_ && o->destroyed_; });
  bumpTransformEpoch();
}

void World::runStarts() {
  // A steady frame has nothing to start: the pass over every behaviour runs only when one was
  // enabled before starting. The pass itself keeps creation order.
  if (!startsPending_) return;
  startsPending_ = false;
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->live_ || b->started_ || b->gameObject().destroyed_) continue;
    if (enabledThisFrame(*b)) {
      startsPending_ = true;  // enabled during this frame: starts on the next
      continue;
    }
    b->started_ = true;
    guarded(*b, "start", [&] { b->start(); });
  }
}

void World::runUpdates() {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->live_ || !b->started_ || enabledThisFrame(*b) || b->objectDestroyed_) continue;
    guarded(*b, "update", [&] { b->update(); });
  }
}

// ---- delayed calls ------------------------------------------------------------------------------

void World::scheduleInvoke(Behaviour& target, std::string_view operation, double delay,
                           std::optional<int> argument) {
  const ClassInfo* info = target.classInfo();
  // Checking the name now raises the error where the call is scheduled instead of later, when its
  // caller is gone.
  if (info == nullptr || info->operation(operation) == nullptr) {
    throw std::invalid_argument("no operation \"" + std::string(operation) + "\" to call later on " +
                                describe(target));
  }
  invokes_.push_back(
      {&target, std::string(operation), argument, time_ + std::max(0.0, delay), invokeOrder_++, false});
}

void World::cancelInvokes(const Behaviour& target, std::string_view operation) {
  // Only marks the entries, since runInvokes may be walking indexes into this vector. An empty
  // operation name matches all calls of the target.
  for (auto& inv : invokes_)
    if (inv.target == &target && (operation.empty() || inv.operation == operation)) inv.done = true;
}

bool World::hasInvoke(const Behaviour& target, std::string_view operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& inv) {
    return !inv.done && inv.target == &target && (operation.empty() || inv.operation == operation);
  });
}

void World::runInvokes() {
  // The due calls are fixed before the first one runs. A call scheduled from within another, even
  // with no delay, therefore waits for the next frame.
  dueInvokes_.clear();
  for (std::size_t i = 0; i < invokes_.size(); ++i)
    if (!invokes_[i].done && invokes_[i].due <= time_ + 1e-9) dueInvokes_.push_back(i);
  if (dueInvokes_.empty()) return;
  // Runs by due time, with ties in scheduling order: calls due at 0.52, 0.5 and 0.5 run second,
  // third, first.
  std::sort(dueInvokes_.begin(), dueInvokes_.end(), [&](std::size_t a, std::size_t b) {
    return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                              : invokes_[a].order < invokes_[b].order;
  });
  for (std::size_t index : dueInvokes_) {
    PendingInvoke& inv = invokes_[index];
    if (inv.done) continue;  // cancelled by an earlier call this frame
    // Set before the call, so hasInvoke no longer reports it and the operation can schedule itself
    // again.
    inv.done = true;
    Behaviour* target = inv.target;
    const std::string operation = inv.operation;  // the call may add invokes and move the vector
    const auto argument = inv.argument;
    if (target->gameObject().destroyed_) continue;
    guarded(*target, operation.c_str(), [&] { registry().call(*target, operation, argument); });
  }
  std::erase_if(invokes_, [](const PendingInvoke& inv) { return inv.done; });
}

// ---- timed sequences ------------------------------------------------------------------------------

void World::startSequence(Behaviour& owner, Routine routine) {
  if (!routine.valid()) return;
  if (!owner.gameObject().activeInHierarchy_ || owner.gameObject().destroyed_) {
    reportProblem("a timed sequence of " + describe(owner) + " was not started: its object is inactive");
    return;
  }
  sequences_.push_back({&owner, routine.release()});
  // Runs the first part at once, up to its first wait, before control returns to the caller.
  resumeSequence(sequences_.size() - 1);
}

void World::resumeSequence(std::size_t index) {
  Routine::Handle handle = sequences_[index].handle;
  Behaviour* owner = sequences_[index].owner;
  // Saved and restored because a running sequence may start another, which passes through here
  // again before the outer one has paused.
  World* previous = g_sequenceWorld;
  g_sequenceWorld = this;
  const Routine::Handle previousResuming = resumingHandle_;
  resumingHandle_ = handle;
  const std::size_t running = index;
  handle.resume();
  g_sequenceWorld = previous;
  resumingHandle_ = previousResuming;
  // The vector may have grown while the sequence ran; find the entry again by position.
  RunningSequence& entry = sequences_[running];
  // An emptied handle means stopSequences was called for this sequence while it ran. A coroutine
  // frame cannot be destroyed while executing, so that is done here, after it has paused.
  const bool cancelled = entry.handle == Routine::Handle{};
  if (handle.done() || cancelled) {
    if (handle.done() && handle.promise().error) {
      try {
        std::rethrow_exception(handle.promise().error);
      } catch (const std::exception& e) {
        reportProblem("a timed sequence of " + describe(*owner) + " failed: " + e.what());
      }
    }
    handle.destroy();
    entry.handle = {};
  }
}

void World::runSequences() {
  // Sequences started during this walk have already run to their first wait, so they are not
  // visited again this frame.
  const std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count && i < sequences_.size(); ++i) {
    const Routine::Handle handle = sequences_[i].handle;
    if (!handle) continue;
    const auto& promise = handle.promise();
    if (promise.suspendedFrame >= frame_ || time_ + 1e-9 < promise.resumeAt) continue;
    resumeSequence(i);
  }
  // Finished entries are emptied in place and erased only now, which keeps the indexes used by
  // resumeSequence valid.
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
}

void World::stopSequences(const Behaviour& owner) {
  for (auto& s : sequences_) {
    if (s.owner != &owner || !s.handle) continue;
    // A sequence that switches off its own object goes on to its next wait; it is freed right after.
    if (resumingHandle_ && resumingHandle_ == s.handle) {
      s.handle = {};
      continue;
    }
    s.handle.destroy();
    s.handle = {};
  }
}

std::size_t World::runningSequenceCount() const {
  return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                                [](const auto& s) { return static_cast<bool>(s.handle); }));
}

// ---- scenes ---------------------------------------------------------------------------------------

void World::loadScene(std::string name) {
  // Only notes the name, and a later request in the same frame replaces it. The step loads the
  // scene after the frame's hooks are done.
  pendingScene_ = std::move(name);
}

std::optional<std::string> World::loadSceneNow(const std::string& name) {
  const std::string path = sceneDirectory_ + "/" + name + ".json";
  auto built = SceneLoader::build(*this, path);
  if (!built.error.empty()) {
    reportProblem(built.error);
    return built.error;
  }
  removeDestroyed(true);
  sceneName_ = name;
  activateNewObjects();
  return std::nullopt;
}

void World::applySceneLoad() {
  if (!pendingScene_) return;
  const std::string name = std::move(*pendingScene_);
  // Cleared before loading, so a scene requested by an awake of the new scene is kept for the next
  // frame.
  pendingScene_.reset();
  loadSceneNow(name);
}

template <class F>
void World::forEachVisited(const GameObject& object, F&& f) {
  const auto& components = object.components_;
  const std::uint64_t passengers = object.passengers_;
  for (std::size_t i = 0; i < components.size(); ++i)
    if (i >= 64 || (passengers >> i & 1) == 0) f(*components[i]);
}

// An object goes with the scene when it or an object above it is destroyed, or when its root
// neither survives scene loads nor belongs to the scene being loaded.
bool World::goesWithScene(const GameObject& object) {
  const GameObject* o = &object;
  for (; o->parent_ != nullptr; o = o->parent_)
    if (o->destroyed_) return true;
  return o->destroyed_ || (!o->survivesSceneLoad_ && !o->pending_);
}

void World::removeDestroyed(bool sceneUnload) {
  if (!anyDestroyed_ && !sceneUnload) return;
  anyDestroyed_ = false;
  // The destroyed objects and their behaviours, gathered in one pass over the objects: the passes
  // that follow touch only what goes, so that an unload costs what it removes.
  doomed_.clear();
  doomedBehaviours_.clear();
  // What goes is counted by kind as it is gathered; should the hooks below attach components or
  // move objects, it is counted again after them.
  std::size_t goneOfKind[Component::kKinds] = {};
  bool liveParentLosesChildren = false;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    prefetchAhead<64, 1>(objects_, i);  // the flags, the parent and the kinds: one line
    GameObject* o = objects_[i].get();
    const bool marked = o->destroyed_;
    // A scene unload marks what goes in this same pass, in creation order.
    if (!marked && (!sceneUnload || !goesWithScene(*o))) continue;
    o->destroyed_ = true;
    doomed_.push_back(o);
    o->removing_ = true;
    for (std::size_t k = 0; k < Component::kKinds; ++k) goneOfKind[k] += o->componentsOfKind_[k];
    if (o->parent_ != nullptr && !o->parent_->destroyed_) liveParentLosesChildren = true;
    if (o->hasBehaviours_)
      for (const auto& c : o->components_)
        if (auto* b = asBehaviour(c.get()); b != nullptr) {
          b->objectDestroyed_ = true;
          if (!b->destroyed_) doomedBehaviours_.push_back(b);
        }
  }
  // Behaviours first end as if deactivated, then learn they are destroyed. (Hooks that destroy more
  // objects are seen to by the next round, at the end.)
  const std::vector<Behaviour*> ending = std::move(doomedBehaviours_);
  const unsigned long long epochBefore = transformEpoch_;
  const unsigned long long attachedBefore = componentsAttached_;
  for (Behaviour* b : ending) disableBehaviour(*b);
  for (Behaviour* b : ending) {
    if (b->destroyed_) continue;
    b->destroyed_ = true;
    if (b->awakeCalled_) guarded(*b, "onDestroy", [&] { b->onDestroy(); });
  }
  // One pass over the delayed calls and sequences for all the destroyed behaviours at once: a scene
  // unload must not cost the number of behaviours times the number of pending calls.
  for (auto& inv : invokes_)
    if (inv.target->destroyed_) inv.done = true;
  for (auto& seq : sequences_) {
    if (!seq.handle || !seq.owner->destroyed_) continue;
    if (resumingHandle_ && resumingHandle_ == seq.handle) {
      seq.handle = {};  // freed by resumeSequence once it returns
      continue;
    }
    seq.handle.destroy();
    seq.handle = {};
  }
  // The engine's lists and the surviving parents' child lists are compacted once each, not searched
  // once per component or child.
  tweens_.forgetDestroyed();
  // Only the objects gathered above go now; any that the hooks destroyed go in the next round, with
  // their own hooks.
  const std::vector<GameObject*> gone = std::move(doomed_);
  if (transformEpoch_ != epochBefore || componentsAttached_ != attachedBefore) {
    std::fill(std::begin(goneOfKind), std::end(goneOfKind), std::size_t{0});
    liveParentLosesChildren = false;
    for (GameObject* o : gone) {
      for (std::size_t k = 0; k < Component::kKinds; ++k) goneOfKind[k] += o->componentsOfKind_[k];
      if (o->parent_ != nullptr && !o->parent_->destroyed_) liveParentLosesChildren = true;
    }
  }
  // A list whose every entry goes is emptied without reading its entries (a whole scene unloaded).
  const auto compact = [&](auto& list, Component::Kind kind) {
    const std::size_t going = goneOfKind[static_cast<std::size_t>(kind)];
    if (going == 0) return false;
    if (going == list.size())
      list.clear();
    else
      std::erase_if(list, [](const Component* c) { return c->gameObject().removing_; });
    return true;
  };
  compact(cameras_, Component::Kind::Camera);
  if (compact(colliders_, Component::Kind::Collider)) ++collidersVersion_;
  compact(canvases_, Component::Kind::Canvas);
  compact(textMeshes_, Component::Kind::TextMesh);
  compact(behaviours_, Component::Kind::Behaviour);
  if (liveParentLosesChildren)
    for (const auto& o : objects_)
      if (!o->destroyed_) std::erase_if(o->children_, [](const GameObject* c) { return c->removing_; });
  std::erase_if(invokes_, [](const PendingInvoke& inv) { return inv.done; });
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
  // One pass in creation order (the order of the scene's memory): each object that goes tells its
  // components, then is freed, its place in the list taken by the next that stays.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    prefetchAhead<24, 2>(objects_, i);  // and the lists and name on the next
    std::unique_ptr<GameObject>& o = objects_[i];
    if (!o->removing_) {
      if (kept != i) objects_[kept] = std::move(o);
      ++kept;
      continue;
    }
    // Asked for ahead, in stages: an object's list of components, then the components themselves.
    if (i + 6 < objects_.size()) __builtin_prefetch(objects_[i + 6]->components_.data());
    if (i + 3 < objects_.size())
      forEachVisited(*objects_[i + 3], [](Component& c) { __builtin_prefetch(&c); });
    eventSystem_.forget(*o);
    // A component that goes with its object's place unvisited has no hook to call.
    forEachVisited(*o, [](Component& c) { c.detaching(); });
    o.reset();
  }
  objects_.resize(kept);
  bumpTransformEpoch();
  // onDestroy may have destroyed more.
  if (anyDestroyed_) removeDestroyed();
}

// ---- the frame ------------------------------------------------------------------------------------

void World::step(double deltaSeconds) {
  // Done before the frame number rises, so objects made since the last step can start and update
  // in this one.
  activateNewObjects();
  inFrame_ = true;
  ++frame_;
  deltaTime_ = deltaSeconds;
  time_ += deltaSeconds;
  input_.beginFrame();
  runStarts();
  eventSystem_.process();
  runUpdates();
  runInvokes();
  // Follows the updates and delayed calls, so a sequence sees their results, and tweens begun by
  // any of them can move in this same frame.
  runSequences();
  tweens_.update();
  audio_->update();
  ads_->update();
  applySceneLoad();
  removeDestroyed();
  inFrame_ = false;
}

void World::advance(double seconds, double frameRate) {
  const double dt = 1.0 / frameRate;
  // Rounds up to whole frames: 0.11 seconds at 60 per second is 6.6 and gives 7. The small
  // subtraction keeps a product just above 6 from becoming 7.
  const auto frames = static_cast<long long>(std::ceil(seconds * frameRate - 1e-6));
  for (long long i = 0; i < frames; ++i) step(dt);
}

}  // namespace ff
