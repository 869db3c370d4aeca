#pragma once
// The base of a micro game: a scene placed in the main scene (not instantiated) that the
// micro-game host lights and activates in place. Activation runs the before hook, activates the
// object, runs the after hook and only then raises Started (a mini-game raises its start before
// play may begin; a micro game after). FinishMicroGame raises Finished once; deactivation runs
// the before hook, deactivates the object and runs the after hook.
//
// Editor-set fields (Set... calls): the kind and the lighting overrides
// (LightingOverrideFields.h, the same defaults as a mini-game's).

#include "core/microgame/MicroGameTypes.h"
#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class MicroGameManager : public engine::Component, public LightingOverrideFields {
public:
    engine::Event<> Started;
    engine::Event<> Finished;

    MicroGameTypes MicroGameType() const { return _microGameType; }
    void SetMicroGameType(MicroGameTypes type) { _microGameType = type; }

    virtual engine::Ref<engine::Camera> MiniGameCamera() const = 0;
    virtual bool IsMultitouchOn() const = 0;
    virtual engine::Ref<engine::Canvas> MicroGameCanvas() const = 0;  // may be empty
    virtual bool HideRestartButton() const = 0;
    virtual bool HasOwnKeyCollectionImplementation() const = 0;
    virtual bool HasOwnRestartSystem() const = 0;

    void ActivateMicroGame();
    void DeActivateMicroGame();
    void FinishMicroGame();

    bool IsFinished() const { return _isFinished; }

protected:
    MicroGameManager() = default;

    virtual void OnJustBeforeMicroGameActivated() = 0;
    virtual void OnJustAfterMicroGameActivated() = 0;
    virtual void OnJustBeforeMicroGameDeActivated() = 0;
    virtual void OnJustAfterMicroGameDeActivated() = 0;

private:
    MicroGameTypes _microGameType = MicroGameTypes::Sashimi;
    bool _isFinished = false;
};

}  // namespace game
