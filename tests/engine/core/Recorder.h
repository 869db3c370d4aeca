#pragma once
// A component that writes every lifecycle hook it receives into a shared journal, so a test can
// compare the exact order of calls across objects.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Journal* journal = nullptr;
    std::string label;
    bool recordFixed = false;  // fixed steps depend on frame times; most tests leave them out

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFixed) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

// Adds a Recorder inside a wake batch so its fields are set before Awake runs.
inline Recorder& AddRecorder(GameObject& go, Journal& journal, std::string label) {
    World::WakeBatch batch;
    auto& r = go.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = std::move(label);
    return r;
}

}  // namespace engine::test
