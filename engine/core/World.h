#pragma once
// The engine world: every scene and object, the per-frame hook lists, the systems that modules
// add (physics, tasks, tweens...), and the per-world services (random source, layer names,
// main-thread dispatcher). One world exists at a time; World::Current() reaches it. Destroying
// the world destroys every object, then the systems, then resets all `WorldStatic`s.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/math/RandomSource.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;

// The stages of a frame that modules plug into (see engine/time/Engine.h for the whole order).
enum class FramePhase : std::uint8_t {
    Input,             // touches and pointer events
    PhysicsStep,       // each fixed step, after FixedUpdate
    PhysicsCallbacks,  // each fixed step, trigger and collision hooks
    FixedTasks,        // each fixed step, tasks waiting for it
    Tasks,             // after Update
    Tweens,
    Animation,  // animators and particles
    Render,
    EndOfFrame,  // tasks waiting for the end of the frame
    Count
};

// A module's per-world state. Created on first use, destroyed with the world after all objects.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // A component marked as host (Component::MarkAsHost) left the active hierarchy / is dying.
    virtual void OnHostDeactivated(Component&) {}
    virtual void OnHostDestroyed(Component&) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();      // throws std::logic_error when there is none
    static World* TryCurrent() { return _current; }

    // Scenes.
    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return *_persistent; }
    Scene* FindScene(const std::string& name);
    // Registers a scene builder for LoadScene; a name registered twice is replaced.
    void RegisterScene(const std::string& name, std::function<void()> build);
    bool HasScene(const std::string& name) const { return _sceneBuilders.contains(name); }
    // Unloads the active scene and builds `name` at the end of the frame (in a wake batch).
    // An unknown name is logged and ignored.
    void LoadScene(const std::string& name);
    // Builds now; the frame calls this for a pending load, tests may call it directly.
    void LoadSceneNow(const std::string& name);
    void DontDestroyOnLoad(GameObject& go);

    // Every object of the loaded scenes with a component of type T, scene by scene, in
    // hierarchy order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Frame stages, called by the frame loop in order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunPhase(FramePhase phase);
    void FlushDestroys();  // deferred destroys, then a pending scene load

    // Modules.
    template <class T>
    T& GetSystem();
    template <class T>
    T* FindSystem() const;
    void AddPhaseHandler(FramePhase phase, std::function<void()> handler);

    // Wake batch: while one is open, Awake/OnEnable of new and activated components are held
    // and then run together in execution order. Scene loads and prefab instantiation use it.
    class WakeBatch {
    public:
        WakeBatch();
        ~WakeBatch();
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;
    };

    RandomSource& Random() { return _random; }
    MainThreadDispatcher& Dispatcher() { return _dispatcher; }
    std::uint64_t NextSerial() { return ++_serial; }
    std::size_t ObjectCount() const;

private:
    friend class Component;
    friend class GameObject;
    friend class Object;
    friend class Scene;

    void RegisterComponent(Component& c);
    void QueueActivation(Component& c);
    void QueueStart(Component& c);
    void QueueDestroy(Object& o);
    void Bury(std::unique_ptr<Object> dead);
    void DropFromLists(Component& c);
    void NotifyHostDeactivated(Component& c);
    void NotifyHostDestroyed(Component& c);
    void CollectGarbage();
    void EndWakeBatch();
    bool InWakeBatch() const { return _wakeBatchDepth > 0; }
    void DestroyScene(Scene& scene);
    template <class F>
    void ForEachObject(bool includeInactive, F&& visit);

    static inline World* _current = nullptr;

    std::vector<std::unique_ptr<Scene>> _scenes;  // [0] is the persistent scene
    Scene* _activeScene = nullptr;
    Scene* _persistent = nullptr;
    std::unordered_map<std::string, std::function<void()>> _sceneBuilders;
    std::string _pendingScene;

    ComponentList _fixedList;
    ComponentList _updateList;
    ComponentList _lateList;
    std::vector<Component*> _startQueue;  // entries are cleared when their component dies
    std::vector<Component*> _startRun;
    std::vector<Component*> _activationQueue;
    int _wakeBatchDepth = 0;

    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Object>> _destroyRun;
    std::vector<std::unique_ptr<Object>> _graveyard;
    int _listPasses = 0;  // > 0 while a hook pass runs: garbage waits until it ends

    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::unordered_map<std::type_index, WorldSystem*> _systemIndex;
    // Handlers live in stable cells: one may add another while its phase runs.
    std::vector<std::unique_ptr<std::function<void()>>> _phaseHandlers[static_cast<int>(FramePhase::Count)];

    RandomSource _random{0x5eed};
    MainThreadDispatcher _dispatcher;
    std::uint64_t _serial = 0;
};

}  // namespace engine

#include "engine/core/World.inl"
