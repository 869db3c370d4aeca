/*
 * Drives one engine world: its scenes, component hooks, systems and deferred destruction.
 * Activation and start queues are drained in rounds, sorted by execution order, while the fixed,
 * update and late lists run their hooks on request. Objects given to Bury() stay allocated until
 * CollectGarbage() finds no pass in progress, which the shared _listPasses counter tells it.
 * FlushDestroys() carries out the queued destroys first and a requested scene load after them.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Creation serial breaks ties, which keeps runs repeatable: order -10 with serial 7 comes before
// order 0 with serial 3, which comes before order 0 with serial 5.
bool Before(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationSerial() < b->CreationSerial();
}

// Marks a stretch in which raw component pointers are being walked: freeing waits for it.
struct PassGuard {
    // A counter rather than a flag, because a hook may start a nested pass, such as a wake batch
    // during an update; only the outermost exit returns it to zero.
    int& depth;
    explicit PassGuard(int& d) : depth(d) { ++depth; }
    ~PassGuard() { --depth; }
};
}  // namespace

World::World() : _fixedList(hooks::Fixed), _updateList(hooks::Update), _lateList(hooks::Late) {
    if (_current) throw std::logic_error("only one engine world may exist at a time");
    _current = this;
    // The persistent scene must stay at index 0: LoadSceneNow() unloads from index 1 and shrinks
    // the list to one entry.
    _scenes.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad")));
    _persistent = _scenes.back().get();
    _scenes.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
    _activeScene = _scenes.back().get();
}

World::~World() {
    for (auto& s : _scenes) DestroyScene(*s);
    CollectGarbage();
    // Systems go in reverse creation order: a later system may use an earlier one. Each leaves
    // the index before it is destroyed, so its destructor's callers cannot find it half gone.
    while (!_systems.empty()) {
        WorldSystem* last = _systems.back().get();
        std::erase_if(_systemIndex, [last](const auto& entry) { return entry.second == last; });
        _systems.pop_back();
    }
    for (auto& handlers : _phaseHandlers) handlers.clear();
    WorldStatic::ResetAll();
    // Cleared last, because the teardown above still looks the world up, as DestroyImmediate()
    // does.
    _current = nullptr;
}

World& World::Current() {
    if (!_current) throw std::logic_error("no engine world exists");
    return *_current;
}

Scene* World::FindScene(const std::string& name) {
    for (auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void World::RegisterScene(const std::string& name, std::function<void()> build) {
    _sceneBuilders[name] = std::move(build);
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("scene '{}' is not registered; load ignored", name);
        return;
    }
    // Only records the name; FlushDestroys() does the load. A second request before then replaces
    // the first.
    _pendingScene = name;
}

void World::LoadSceneNow(const std::string& name) {
    auto it = _sceneBuilders.find(name);
    if (it == _sceneBuilders.end()) {
        log::Error("scene '{}' is not registered; load ignored", name);
        return;
    }
    // Unload every scene but the persistent one, then build the new one as the active scene.
    for (std::size_t i = 1; i < _scenes.size(); ++i) DestroyScene(*_scenes[i]);
    CollectGarbage();
    _scenes.resize(1);
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name)));
    _activeScene = _scenes.back().get();
    std::function<void()> build = it->second;  // the builder may register scenes itself
    // Holds back activation until build() has returned, so hooks find the scene complete.
    WakeBatch batch;
    build();
}

// Reads the roots again on each turn, last one first, so a root added by a destroy hook is removed
// as well.
void World::DestroyScene(Scene& scene) {
    while (!scene.Roots().empty()) Object::DestroyImmediate(scene.Roots().back()->gameObject());
}

void World::DontDestroyOnLoad(GameObject& go) {
    Transform& root = go.transform().Root();
    if (&root != &go.transform()) log::Warn("DontDestroyOnLoad on '{}' keeps its root '{}'", go.Name(), root.gameObject().Name());
    Scene& from = root.gameObject().GetScene();
    if (&from == _persistent) return;
    // The root lists are edited on both sides of the move because MoveSubtree() changes ownership
    // only.
    from.RemoveRoot(root);
    from.MoveSubtree(root, *_persistent);
    _persistent->AddRoot(root);
}

std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    for (const auto& s : _scenes) n += s->ObjectCount();
    return n;
}

void World::RegisterComponent(Component& c) {
    c._hooks = hooks::All;
    _fixedList.Add(c);
    _updateList.Add(c);
    _lateList.Add(c);
}

void World::QueueActivation(Component& c) {
    if (c._activationQueued) return;
    c._activationQueued = true;
    _activationQueue.push_back(&c);
}

void World::QueueStart(Component& c) {
    c._startQueued = true;
    _startQueue.push_back(&c);
}

void World::DropFromLists(Component& c) {
    if (c._startQueued) {
        // Entries are nulled, not erased, since RunStarts() may be walking _startRun by index and
        // erasing would shift the ones it has yet to reach.
        std::replace(_startQueue.begin(), _startQueue.end(), &c, static_cast<Component*>(nullptr));
        std::replace(_startRun.begin(), _startRun.end(), &c, static_cast<Component*>(nullptr));
        c._startQueued = false;
    }
    if (c._activationQueued) {
        // A batch already taken by EndWakeBatch() is out of reach here; that loop checks _dead
        // instead.
        std::replace(_activationQueue.begin(), _activationQueue.end(), &c, static_cast<Component*>(nullptr));
        c._activationQueued = false;
    }
}

World::WakeBatch::WakeBatch() { ++World::Current()._wakeBatchDepth; }
World::WakeBatch::~WakeBatch() {
    World& w = World::Current();
    // Only the outermost batch wakes anything: a prefab instantiated while a scene is being built
    // takes the depth from 1 to 2 and back to 1, and its components wait for the scene's batch.
    if (--w._wakeBatchDepth == 0) w.EndWakeBatch();
}

void World::EndWakeBatch() {
    while (!_activationQueue.empty()) {
        std::vector<Component*> batch;
        // Taking the queue's contents lets hooks queue more components without disturbing this
        // walk; the outer loop picks up what is left.
        batch.swap(_activationQueue);
        std::erase(batch, nullptr);
        std::stable_sort(batch.begin(), batch.end(), Before);
        PassGuard guard(_listPasses);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i];
            if (c->_dead) continue;
            // Cleared before the call, so the component can be queued again from within its own
            // hooks.
            c->_activationQueued = false;
            c->Activate();  // one destroyed by an earlier hook stays allocated until the pass ends
        }
    }
    // The guard ended with the loop body, so this can free the dead unless an outer pass is still
    // running.
    CollectGarbage();
}

void World::RunStarts() {
    PassGuard guard(_listPasses);
    while (!_startQueue.empty()) {
        // Components queued by a Start() land in the emptied queue and are started by a later
        // round of this same call.
        _startRun.swap(_startQueue);
        std::erase(_startRun, nullptr);
        std::stable_sort(_startRun.begin(), _startRun.end(), Before);
        for (std::size_t i = 0; i < _startRun.size(); ++i) {
            Component* c = _startRun[i];
            if (!c) continue;  // died during this run
            c->_startQueued = false;
            if (c->_started || c->_dead || !c->_enableCalled) continue;  // re-queued at its next OnEnable
            // Set before the call, so an entry queued again from inside Start() is skipped by the
            // check above.
            c->_started = true;
            c->Start();
        }
        _startRun.clear();
    }
}

void World::RunFixedUpdate() {
    {
        PassGuard guard(_listPasses);
        _fixedList.Run([](Component& c) { c.FixedUpdate(); });
    }
    // Must stay outside the guard's block: with the pass still counted, the collection would
    // return without freeing anything.
    CollectGarbage();
}

void World::RunUpdate() {
    {
        PassGuard guard(_listPasses);
        _updateList.Run([](Component& c) { c.Update(); });
    }
    CollectGarbage();
}

void World::RunLateUpdate() {
    {
        PassGuard guard(_listPasses);
        _lateList.Run([](Component& c) { c.LateUpdate(); });
    }
    CollectGarbage();
}

void World::RunPhase(FramePhase phase) {
    auto& handlers = _phaseHandlers[static_cast<int>(phase)];
    if (handlers.empty()) return;
    {
        // Systems walk their own lists of components: nothing is freed until the phase ends.
        PassGuard guard(_listPasses);
        // Walks by index and rereads the size, so a handler added during the phase is run in it
        // too.
        for (std::size_t i = 0; i < handlers.size(); ++i) (*handlers[i])();
    }
    CollectGarbage();
}

void World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    // Each function has its own allocation, so it stays in place if the vector grows while it is
    // running.
    _phaseHandlers[static_cast<int>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(handler)));
}

// Queued as a handle, so an object destroyed before the flush reads as empty and is skipped.
void World::QueueDestroy(Object& o) { _destroyQueue.emplace_back(&o); }

void World::FlushDestroys() {
    while (!_destroyQueue.empty()) {
        // Destroys requested while this run is worked through go to the emptied queue and are
        // handled in the same flush.
        _destroyRun.swap(_destroyQueue);
        for (auto& ref : _destroyRun)
            if (Object* o = ref.Get()) o->DestroyNow();
        _destroyRun.clear();
    }
    CollectGarbage();
    if (!_pendingScene.empty()) {
        std::string name = std::move(_pendingScene);
        // Emptied before loading, so a LoadScene() call made by the builder is kept for the next
        // flush.
        _pendingScene.clear();
        LoadSceneNow(name);
    }
}

void World::Bury(std::unique_ptr<Object> dead) { _graveyard.push_back(std::move(dead)); }

void World::CollectGarbage() {
    if (_listPasses > 0 || _graveyard.empty()) return;
    // The lists hold raw pointers, so dead entries must leave them before the memory is freed.
    _fixedList.SweepDead();
    _updateList.SweepDead();
    _lateList.SweepDead();
    // Destructors may bury more (a component owning objects); free until nothing is left.
    while (!_graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        // Swapped out so that a destructor calling Bury() appends to the member and not to the
        // vector being cleared.
        dead.swap(_graveyard);
        dead.clear();
    }
}

void World::NotifyHostDeactivated(Component& c) {
    for (auto& s : _systems) s->OnHostDeactivated(c);
}

void World::NotifyHostDestroyed(Component& c) {
    for (auto& s : _systems) s->OnHostDestroyed(c);
}

}  // namespace engine
