#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdService.h"
#include "platform/AudioBackend.h"
#include "platform/Device.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace ff {

class AudioManager;
class Registry;
class Camera;
class Collider;
class Canvas;
class TextMesh;

// Where the World gets its platform services. Anything left empty gets the headless default:
// a silent-recording audio backend, a simulated ad provider and the real file system.
struct WorldServices {
  std::unique_ptr<AudioBackend> audioBackend;
  std::unique_ptr<AdService> ads;
  FileSystem* files = nullptr;         // the player's data (saves); default: the real disk
  FileSystem* contentFiles = nullptr;  // scene files and catalogues; default: the real disk
  std::string sceneDirectory;          // where "<Name>.json" scene files live; default ./scenes
};

// The engine: owns the scene objects, runs the frame loop and holds the platform services.
// One frame runs, in this order:
//   1. input           (queued pointer and key events become this frame's state)
//   2. starts          (behaviours enabled before this frame that have not started yet)
//   3. event system    (user-interface selection and clicks, tap bindings on 3D objects)
//   4. updates         (per-frame steps of behaviours enabled before this frame)
//   5. delayed calls and timed sequences that are due
//   6. tweens
//   7. audio and ad answers
//   8. scene loads, then removals of destroyed objects
class World {
 public:
  explicit World(WorldServices services = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // ---- objects ----------------------------------------------------------------------------------
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Takes effect at the end of the frame: the object and its descendants end their behaviours,
  // tweens, delayed calls and sequences.
  void destroy(GameObject& object);
  // The object's root survives scene loads.
  void keepAcrossScenes(GameObject& object);
  // The first object with this exact name, active ones first; nullptr when there is none.
  GameObject* find(std::string_view name) const;
  // The first effectively active object with this exact name.
  GameObject* findActive(std::string_view name) const;
  // A path of names from a root object, such as "Elevator/Car/doorL".
  GameObject* findPath(std::string_view path) const;
  std::vector<GameObject*> roots() const;
  std::size_t objectCount() const { return objects_.size(); }
  template <class F>
  void forEachObject(F&& f) const {
    for (const auto& o : objects_)
      if (!o->destroyed()) f(*o);
  }

  // ---- scenes -----------------------------------------------------------------------------------
  // Replaces the current scene (except surviving objects) at the end of this frame.
  void loadScene(std::string name);
  // Loads at once; used at start-up and by tests. Returns an error message when the file is refused.
  std::optional<std::string> loadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  const std::string& sceneDirectory() const { return sceneDirectory_; }
  // Finishes creating objects made outside a scene file (tests): awake and enable what is active.
  void activateNewObjects();
  // Removes objects that were created but never woke up (a refused scene file), at once.
  void discardUnawakened(const std::vector<GameObject*>& objects);

  // ---- frame loop ---------------------------------------------------------------------------------
  void step(double deltaSeconds);
  // Steps whole frames of 1 / frameRate until the clock has advanced by at least `seconds`.
  void advance(double seconds, double frameRate = 30.0);
  double time() const { return time_; }
  double deltaTime() const { return deltaTime_; }
  long long frameCount() const { return frame_; }
  bool inFrame() const { return inFrame_; }

  // ---- services ---------------------------------------------------------------------------------
  Input& input() { return input_; }
  EventSystem& eventSystem() { return eventSystem_; }
  const EventSystem& eventSystem() const { return eventSystem_; }
  Physics& physics() { return physics_; }
  TweenManager& tweens() { return tweens_; }
  Device& device() { return device_; }
  AudioManager& audio() { return *audio_; }
  AudioBackend& audioBackend() { return *audioBackend_; }
  AdService& ads() { return *ads_; }
  Registry& registry();
  FileSystem& contentFiles() { return *contentFiles_; }

  // ---- what the engine tracks for its systems -----------------------------------------------------
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  const std::vector<TextMesh*>& textMeshes() const { return textMeshes_; }
  unsigned long long transformEpoch() const { return transformEpoch_; }
  // Changes whenever a collider is added to or removed from colliders().
  unsigned long long collidersVersion() const { return collidersVersion_; }

  // ---- used by Behaviour -------------------------------------------------------------------------
  void scheduleInvoke(Behaviour& target, std::string_view operation, double delay,
                      std::optional<int> argument);
  void cancelInvokes(const Behaviour& target, std::string_view operation);
  bool hasInvoke(const Behaviour& target, std::string_view operation) const;
  void startSequence(Behaviour& owner, Routine routine);
  void stopSequences(const Behaviour& owner);
  std::size_t runningSequenceCount() const;

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class SceneLoader;

  struct PendingInvoke {
    Behaviour* target;
    std::string operation;
    std::optional<int> argument;
    double due;
    unsigned long long order;
    bool done;
  };
  struct RunningSequence {
    Behaviour* owner;
    Routine::Handle handle;
  };

  void componentAttached(Component& component);
  void componentDetaching(Component& component);
  void objectActivationChanged(GameObject& object, bool nowActive);
  void enableBehaviour(Behaviour& behaviour);
  bool enabledThisFrame(const Behaviour& behaviour) const;
  void disableBehaviour(Behaviour& behaviour);
  void awakeAndEnable(GameObject& object);
  void runStarts();
  void runUpdates();
  void runInvokes();
  void runSequences();
  void resumeSequence(std::size_t index);
  void applySceneLoad();
  // With sceneUnload, everything but the survivors and the scene just built goes too.
  void removeDestroyed(bool sceneUnload = false);
  static bool goesWithScene(const GameObject& object);
  void destroyNow(GameObject& object);
  // The components of an object that are visited when it goes: all but those that go with its place.
  template <class F>
  static void forEachVisited(const GameObject& object, F&& f);
  void markDestroyed(GameObject& object);
  void bumpTransformEpoch() { ++transformEpoch_; }

  std::unique_ptr<AudioBackend> audioBackend_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<AdService> ads_;
  Device device_;
  Input input_;
  EventSystem eventSystem_;
  Physics physics_;
  TweenManager tweens_;
  std::string sceneDirectory_;
  FileSystem* contentFiles_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Camera*> cameras_;
  std::vector<Collider*> colliders_;
  std::vector<Canvas*> canvases_;
  std::vector<TextMesh*> textMeshes_;
  std::vector<PendingInvoke> invokes_;
  std::vector<std::size_t> dueInvokes_;
  std::vector<RunningSequence> sequences_;
  std::optional<std::string> pendingScene_;
  std::string sceneName_;
  bool anyDestroyed_ = false;
  bool startsPending_ = false;  // a behaviour was enabled and has not started yet
  bool inFrame_ = false;
  double time_ = 0.0;
  double deltaTime_ = 0.0;
  long long frame_ = 0;
  unsigned long long invokeOrder_ = 0;
  unsigned long long transformEpoch_ = 0;
  unsigned long long collidersVersion_ = 0;
  unsigned long long componentsAttached_ = 0;  // every attach counted, for removeDestroyed
  Routine::Handle resumingHandle_{};
  std::vector<GameObject*> doomed_;  // scratch of removeDestroyed
  std::vector<Behaviour*> doomedBehaviours_;
  std::size_t pendingObjects_ = 0;
};

// The World whose sequence is being resumed; WaitSeconds reads its clock and frame.
World* currentSequenceWorld();

}  // namespace ff
