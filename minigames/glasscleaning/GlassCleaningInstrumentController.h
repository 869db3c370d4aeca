#pragma once
// The glass's tool holder (SteeredToolHolder.h): it carries the current stage's tool inside that
// stage's steering box, with a damped approach of 0.1 s, leans the camera with the finger, turns
// the bottle with the x ratio and points the squeegee the way it moves.
//
// - When it starts it subscribes to the d-pad's OnDragging, OnRelease and OnSelected.
// - InitializeInstrument(): records home, target and lean; clears the ratios, the finished and the
//   working flags. (The started flag is left alone: the tool switch of stage 0, which runs before,
//   has already set it, so the holder moves from the first frame.)
// - SetInstrumentType(i): the current tool stops and leaves; box i and tool i come in, activated
//   and stopped; not working; started. A finger still held steers the new tool, which sprays only
//   after the next touch-down.
// - Drag (ignored once finished): the box mapping; then the tool's Rotate with the direction from
//   the holder to its new target, both in world space.
// - Press (ignored once finished): working, StartWorking. Release (also after the finish): ratios 0,
//   StopWorking, not working, target home.
// - Every frame unless finished or not started: the damped approach, the lean, the tool's
//   TakeRatio(x ratio), then the position.
// - FinishInstrumentActivity(): StopWorking, finished, Deactivate.
//
// Editor-set: SetInstruments and SetClampDatas (one per stage), the lean range and camera container.

#include <vector>

#include "engine/core/Ref.h"
#include "minigames/glasscleaning/GlassCleaningInstruments.h"
#include "minigames/shared/stages/SteeredToolHolder.h"

namespace game::glasscleaning {

class GlassCleaningInputManager;

class GlassCleaningInstrumentController final : public SteeredToolHolder {
public:
    static constexpr float kSmoothDampTime = 0.1f;

    GlassCleaningInstrumentController() : SteeredToolHolder(kSmoothDampTime) {}

    void SetInputManager(GlassCleaningInputManager& input);
    void SetInstruments(std::vector<engine::Ref<GlassCleaningInstrumentBase>> tools) { _instruments = std::move(tools); }
    void SetClampDatas(std::vector<ClampDatas> boxes) { _clampDatas = std::move(boxes); }
    const std::vector<engine::Ref<GlassCleaningInstrumentBase>>& Instruments() const { return _instruments; }
    const engine::Ref<GlassCleaningInstrumentBase>& CurrentInstrument() const { return _currentInstrument; }
    const ClampDatas& CurrentDatas() const { return _currentDatas; }
    bool IsGameStarted() const { return _isGameStarted; }

    void InitializeInstrument();
    void SetInstrumentType(int stageIndex);
    void FinishInstrumentActivity();

    void OnObjectDragged(const engine::Vector3& ratio);
    void OnObjectSelected(const engine::Vector3& delta);
    void OnObjectReleased();

protected:
    void Start() override;
    void Update() override;
    void BeforePlace() override;

private:
    engine::Ref<GlassCleaningInputManager> _inputManager;
    std::vector<engine::Ref<GlassCleaningInstrumentBase>> _instruments;
    std::vector<ClampDatas> _clampDatas;
    engine::Ref<GlassCleaningInstrumentBase> _currentInstrument;
    ClampDatas _currentDatas;
    bool _isGameStarted = false;
};

}  // namespace game::glasscleaning
