/*
 * Records hook calls and events as lines of text in a trace that test and fakes hold through one
 * shared pointer, so a test can compare a whole call sequence at once. FakeTemplate wraps a
 * builder in a prefab: each instantiation gets its own FakeMiniGame that still writes to the
 * test's trace, and FakeListed pairs such a prefab with its kind for the host. Hooks are recorded
 * from the start, events only once TraceEvents has run on the instance.
 */
#pragma once
// Small stand-ins shared by the mini-game tests: a mini-game that writes its hooks and events
// into a trace, its template (a prefab with a camera, stored inactive like the real templates),
// and a rewarded offer whose answers the test sets.

#include <memory>
#include <string>
#include <vector>

#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {

using Trace = std::vector<std::string>;

class FakeMiniGame final : public MiniGameManager {
public:
    // Starts with a trace of its own, so a fake added without a template can write without a null
    // check.
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    engine::Ref<engine::Camera> camera;
    // These flags are the answers of the overrides below. Set them in the template's `configure`,
    // before the host starts the mini-game.
    bool hideRestartButton = false;
    bool hasOwnRestartSystem = false;
    bool isMultitouchOn = false;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return camera; }
    bool IsMultitouchOn() const override { return isMultitouchOn; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool HideRestartButton() const override { return hideRestartButton; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return hasOwnRestartSystem; }

    // Writes every instance event into the trace, "Started", "Finished(true)" and so on.
    void TraceEvents() {
        // Reads `trace` when the event fires, so a trace assigned later is the one used. Calling
        // TraceEvents twice on an instance would write each event twice.
        auto note = [this](std::string line) { trace->push_back(std::move(line)); };
        Started.Subscribe(*this, [note] { note("Started"); });
        OnBeginningFinished.Subscribe(*this, [note] { note("OnBeginningFinished"); });
        FrontMicroGameStarted.Subscribe(*this, [note] { note("FrontMicroGameStarted"); });
        FrontMicroGameFinished.Subscribe(*this, [note] { note("FrontMicroGameFinished"); });
        EndMicroGameStarted.Subscribe(*this, [note] { note("EndMicroGameStarted"); });
        EndMicroGameFinished.Subscribe(*this, [this, note] {
            // Samples the root's state at the moment of the event, which shows on which side of
            // the switch-off it was raised.
            note(std::string("EndMicroGameFinished") + (gameObject().ActiveSelf() ? ":active" : ":inactive"));
        });
        Finished.Subscribe(*this, [note](bool ok, const Parameters&) {
            note(std::string("Finished(") + (ok ? "true" : "false") + ")");
        });
        RestartedInternally.Subscribe(*this, [note] { note("RestartedInternally"); });
    }

protected:
    void OnJustBeforeMiniGameActivated(int variant) override {
        trace->push_back("before(" + std::to_string(variant) + ")");
    }
    void OnJustAfterMiniGameActivated() override { trace->push_back("after"); }
    void OnJustBeforeMiniGameDeActivated() override { trace->push_back("beforeDe"); }
    void OnJustAfterMiniGameDeActivated() override {
        // The suffix lets tests check that the root is already off when this hook runs.
        trace->push_back(std::string("afterDe") + (gameObject().ActiveSelf() ? ":active" : ":inactive"));
    }
    void HandleRewardedObject() override { trace->push_back("rewardedTool"); }
};

// A template of `kind`: root inactive, a camera child; `configure` sets the mini-game up.
template <class F>
engine::Prefab FakeTemplate(const std::string& name, MiniGameTypes kind, std::shared_ptr<Trace> trace,
                            F configure) {
    // Captures by copy because the builder runs later, at instantiation, when the parameters are
    // gone. The copied shared pointer still refers to the test's trace.
    return engine::Prefab(name, [=](engine::GameObject& root) {
        auto& miniGame = root.AddComponent<FakeMiniGame>();
        miniGame.SetGameType(kind);
        miniGame.trace = trace;
        engine::Build("Camera", &root.transform())
            .At({0, 2, -5})
            .With<engine::Camera>(
                [&](engine::Camera& c) { miniGame.camera = engine::Ref<engine::Camera>(c); });
        // Runs after kind, trace and camera are set, so `configure` can use the camera and replace
        // those defaults.
        configure(miniGame);
        // Comes last, so the template ends up inactive whatever `configure` did and its components
        // do not wake before activation.
        root.SetActive(false);
    });
}
inline engine::Prefab FakeTemplate(const std::string& name, MiniGameTypes kind,
                                   std::shared_ptr<Trace> trace) {
    return FakeTemplate(name, kind, std::move(trace), [](FakeMiniGame&) {});
}
// The same, as an entry of the host's template list.
template <class F>
MiniGameTemplate FakeListed(const std::string& name, MiniGameTypes kind, std::shared_ptr<Trace> trace,
                            F configure) {
    // The same kind goes into the list entry and the component, so the host finds them in
    // agreement.
    return {kind, FakeTemplate(name, kind, std::move(trace), configure)};
}
inline MiniGameTemplate FakeListed(const std::string& name, MiniGameTypes kind,
                                   std::shared_ptr<Trace> trace) {
    return {kind, FakeTemplate(name, kind, std::move(trace))};
}

// Refuses both micro-games unless a test sets the flags; the kind asked about is ignored.
class FakeOffer final : public RewardedPopupBase {
public:
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    bool acceptsFront = false;
    bool acceptsEnd = false;

    bool CheckFrontMicroGameCanBeOpened(MiniGameTypes) override { return acceptsFront; }
    bool CheckEndMicroGameCanBeOpened(MiniGameTypes) override { return acceptsEnd; }
    // The object's name leads the line, so several offers can share a trace: one named "Front"
    // writes "Front:shown".
    void HandleOpenPopup() override { trace->push_back(gameObject().Name() + ":shown"); }

protected:
    void HandleRewardedButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
};

}  // namespace game::test
