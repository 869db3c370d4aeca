#include "tests/support/minigames/TyreCleaningPlayer.h"

#include <cmath>
#include <limits>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/math/Mathf.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "minigames/tyrecleaning/TierCleaningGamePlay.h"
#include "minigames/tyrecleaning/TierCleaningInputManager.h"
#include "minigames/tyrecleaning/TierCleaningMiniGameManager.h"
#include "minigames/tyrecleaning/TyreHoseBuilder.h"

namespace game::test {

using engine::Vector2;
using engine::Vector3;
using tyrecleaning::TierCleaningGamePlay;
using tyrecleaning::TierCleaningHoseController;
using tyrecleaning::TierCleaningMiniGameManager;

namespace {

constexpr int kGrid = 6;  // texels between looked-at spots

// The world point of the spot still to do that is nearest `from`, if any.
std::optional<Vector3> NearestSpotToDo(const TierCleaningGamePlay& play, const Vector3& from) {
    const engine::GameObject* face = play.DirtyTyre().Get();
    const engine::Paintable* paintable = face ? face->GetComponent<engine::Paintable>() : nullptr;
    if (!paintable || !paintable->IsReady()) return std::nullopt;
    const engine::Texture2D& now = *paintable->PaintTexture();
    const engine::Texture2D& start = *paintable->SourceTexture();
    const engine::Texture2D& clean = *paintable->Reference();
    const bool foaming = play.CurrentStageIndex() == 0;
    const int size = now.Width();
    std::optional<Vector3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = kGrid / 2; y < size; y += kGrid)
        for (int x = kGrid / 2; x < size; x += kGrid) {
            const engine::Color32 texel = now.GetPixel32(x, y);
            const bool todo = foaming ? texel == start.GetPixel32(x, y) && !(texel == clean.GetPixel32(x, y))
                                      : !(texel == clean.GetPixel32(x, y));
            if (!todo) continue;
            // The face's uv is its planar x and y over its outer square (radius 1).
            const Vector3 local(2.0f * ((x + 0.5f) / size - 0.5f), 2.0f * ((y + 0.5f) / size - 0.5f), 0.0f);
            const Vector3 world = face->transform().TransformPoint(local);
            const float d = (world - from).SqrMagnitude();
            if (d < bestDistance) bestDistance = d, best = world;
        }
    return best;
}

}  // namespace

void TyreCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = dynamic_cast<TierCleaningMiniGameManager*>(MiniGameSystemManager::CurrentMiniGameManager.Get());
    if (manager != _manager.Get()) {
        _manager = engine::Ref<TierCleaningMiniGameManager>(manager);
        _framesSeen = 0;
        _spot.reset();
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy() || manager->IsFinished()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const TierCleaningGamePlay* play = manager->CurrentGamePlay().Get();
    const TierCleaningHoseController* holder = play ? play->Hose().Get() : nullptr;
    const tyrecleaning::TierCleaningInputManager* input = manager->InputManager().Get();
    if (!holder || !input || holder->IsGameFinished()) return;

    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }
    // Where the spray lands now: the holder's position plus the painter's offset.
    const Vector3 layoutOffset = tyrecleaning::HoseLayout{}.paintOffset;
    const Vector3 spray = holder->transform().Position() + layoutOffset;
    if (!_spot || (*_spot - spray).Magnitude() < 0.12f) {
        _spot = NearestSpotToDo(*play, spray);
        if (!_spot) return;  // nothing left: wait for the stage to end
        ++_targets;
    }
    // The ratio that aims the holder so that its spray reaches the spot (the box mapping inverted).
    const game::ClampDatas& box = holder->Box;
    const Vector3 aim = holder->transform().Parent()->InverseTransformPoint(*_spot - layoutOffset);
    const float midX = (box._minClampX + box._maxClampX) * 0.5f, halfX = std::fabs(box._maxClampX - midX);
    const float midY = (box._minClampY + box._maxClampY) * 0.5f, halfY = std::fabs(box._maxClampY - midY);
    const Vector2 ratio(engine::Mathf::Clamp((aim.x - midX) / halfX, -0.98f, 0.98f),
                        engine::Mathf::Clamp((aim.y - midY) / halfY, -0.98f, 0.98f));
    const Vector2 goal = input->Dpad().Center() + ratio * input->Dpad().Radius();
    Vector2 step = goal - _finger;
    if (step.Magnitude() > kMaxStepPixels) step = step.Normalized() * kMaxStepPixels;
    if (step.Magnitude() < 1.0f) step = engine::Vector2(step.x >= 0.0f ? 1.0f : -1.0f, 0.0f);
    _finger = _finger + step;
    fingers.Move(0, _finger);
}

}  // namespace game::test
