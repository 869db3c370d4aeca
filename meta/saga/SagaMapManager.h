#pragma once
// The saga map: a progress map shown between levels over the frozen game. For a level number
// that is a positive multiple of 5 (stage i belongs to level 5 * (i + 1)), with the remote switch
// GameConfig::CanShowSagaMap on, it closes the heads-up panel, raises SagaMapOpened, freezes the
// game (time scale 0), shows that level's stage (whose animation runs on unscaled time) and its
// container; when the stage's animation event comes, the continue button shows. A tap on it
// closes the map on the next frame: the heads-up panel reopens, the container and every stage
// hide, the time scale returns to what it was when the map showed (1 in play; 0 when a front
// offer had frozen the level first, which then still answers its buttons), SagaMapClosed is
// raised and the caller's completion runs.
// Otherwise the completion runs at once and nothing shows.
//
// The map brings its own lighting (the LightingOverrideFields), which the mini-game host applies
// while the map is shown (SagaMapOpened) and replaces by the mini-game's again on SagaMapClosed.
//
// Design choices:
// - The two events are static events: raising one without subscribers does nothing, and no code
//   can overwrite them.
// - The continue button is hidden each time the map shows, so at a later showing it cannot be
//   tapped before that stage's animation has ended.
// - Initialize() may run more than once (every level's SagaMapManipulator calls it); the button's
//   listener is added once.
// - Taps after the first are ignored until the next showing.
//
// Editor-set fields (scene builder code, SagaMapBuilder.h): the stages in order, the container
// and the continue button, and the lighting overrides.

#include <functional>
#include <vector>

#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class SagaMapStates;

class SagaMapManager : public engine::Component, public LightingOverrideFields {
public:
    static constexpr int STAGE_COUNT_ON_SAGAMAP = 5;  // also the map's period in levels

    static inline engine::StaticEvent<engine::Ref<SagaMapManager>> SagaMapOpened;
    static inline engine::StaticEvent<> SagaMapClosed;

    // The map set by the last Initialize(); empty once that map is gone.
    static engine::Ref<SagaMapManager> Instance() { return _instance; }

    void Initialize();
    // Shows the map for `currentLevel` (a level number, from 1) when the switch is on and the
    // level has a stage; otherwise runs onFinish at once.
    void CheckAndOpenSagaMap(int currentLevel, std::function<void()> onFinish);
    // Whether `currentLevel` has a stage; remembers that stage's index.
    bool CheckIfSagaMapReady(int currentLevel);
    void ShowSagaMap();
    void ActivateState(int index);
    void ShowUI();
    void HideSagaMap();

    bool IsShown() const;

    void SetStates(std::vector<engine::Ref<SagaMapStates>> states) { _states = std::move(states); }
    void SetContainer(engine::Ref<engine::GameObject> container) { _container = std::move(container); }
    void SetTapToContinue(engine::Ref<engine::Button> button) { _tapToContinue = std::move(button); }

private:
    static inline engine::Ref<SagaMapManager> _instance;

    std::vector<engine::Ref<SagaMapStates>> _states;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Button> _tapToContinue;
    int _currentStateIndex = 0;
    engine::Ref<SagaMapStates> _currentState;
    float _closingDelayAfterClick = 0.0f;  // never set: the map closes on the frame after the tap
    std::function<void()> _finishAction;
    bool _hideAction = false;
    float _timeScaleBeforeShow = 1.0f;
    bool _listening = false;
};

}  // namespace game
