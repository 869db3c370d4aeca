#include "tests/support/minigames/CollectGarbagePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/input/InputPositionUtil.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/collectgarbage/CollectGarbageScene.h"
#include "minigames/collectgarbage/CollectLeavesMiniGameManager.h"
#include "minigames/collectgarbage/Magnets.h"
#include "minigames/shared/mover/LeanStep.h"

namespace game::test {

using collectgarbage::Collectibles;
using collectgarbage::CollectLeavesMiniGameManager;

namespace {

// The broom's centre stays this far inside the hedges.
constexpr float kReachX = 2.7f, kReachNearZ = -2.9f, kReachFarZ = 5.0f;
// Where the broom takes what it carries: just past the bag, so the leaves trailing it (its magnet
// keeps them about 2 units behind) come within the bag's reach.
constexpr float kDropPast = 0.5f;
// How far the broom stands off a leaf it draws out with its magnet.
constexpr float kLureDistance = 2.8f, kLureOut = 4.8f;
constexpr int kLureFrames = 80;

bool Loose(const Collectibles* leaf) {
    return leaf && leaf->gameObject().ActiveInHierarchy() &&
           leaf->gameObject().Layer() != collectgarbage::kCollectedLeafLayer;
}

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

void CollectGarbagePlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<CollectLeavesMiniGameManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _leaf = {};
        if (_pressed) fingers.Release(0);
        _pressed = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    collectgarbage::CollectLeavesBroomMover* broom = manager->Broom().Get();
    if (!camera || !broom) return;
    const engine::Vector3 broomAt = Flat(broom->transform().Position());

    _leavesLeft = 0;
    for (const auto& leaf : manager->AllCollectibles())
        if (Loose(leaf.Get())) ++_leavesLeft;
    if (_leavesLeft == 0) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(broom->transform().Position());
        _finger = engine::Vector2(screen.x, screen.y);
        fingers.Press(0, _finger);
        _offset =
            Flat(InputPositionUtil::ScreenToWorldPosition(_finger, *camera, lean::kPlaneHeight)) - broomAt;
        _target = broomAt;
        _pressed = true;
        return;
    }

    if (Loose(_leaf.Get()) && ++_framesOnLeaf > kFramesPerLeaf) {
        _givenUp.push_back(_leaf);  // stuck somewhere: try the others first
        _leaf = {};
    }
    if (!Loose(_leaf.Get())) {
        const auto givenUp = [this](const engine::Ref<Collectibles>& leaf) {
            return std::find(_givenUp.begin(), _givenUp.end(), leaf) != _givenUp.end();
        };
        engine::Ref<Collectibles> pick;
        for (int round = 0; round < 2 && !pick; ++round) {
            float best = std::numeric_limits<float>::max();
            for (const auto& leaf : manager->AllCollectibles()) {
                if (!Loose(leaf.Get()) || (round == 0 && givenUp(leaf))) continue;
                const float d = (Flat(leaf->transform().Position()) - broomAt).SqrMagnitude();
                if (d < best) best = d, pick = leaf;
            }
            if (!pick) _givenUp.clear();
        }
        _leaf = pick;
        _framesOnLeaf = 0;
        _behind = false;
    }
    const Collectibles* leaf = _leaf.Get();
    if (!leaf) return;
    // Come round behind the leaf (on the side away from the bag), then sweep it past the bag.
    const engine::Vector3 leafAt = Flat(leaf->transform().Position());
    const engine::Vector3 drop = Flat(collectgarbage::kBagPosition) + engine::Vector3(0.0f, 0.0f, kDropPast);
    const engine::Vector3 toBag = (drop - leafAt).Normalized();
    const engine::Vector3 behind = leafAt - toBag * 0.8f;
    engine::Vector3 approach = behind;
    // Coming from the bag's side, pass the leaf to one side first.
    if (!_behind && engine::Vector3::Dot(broomAt - leafAt, toBag) > 0.2f) {
        const engine::Vector3 side(toBag.z, 0.0f, -toBag.x);
        approach = leafAt + side * (engine::Vector3::Dot(broomAt - leafAt, side) >= 0.0f ? 1.3f : -1.3f);
    }
    if (!_behind && (broomAt - behind).Magnitude() < 0.35f) _behind = true;
    if (_behind &&
        ((broomAt - drop).Magnitude() < 0.4f || engine::Vector3::Dot(leafAt - broomAt, toBag) < -0.3f))
        _behind = false;  // delivered, or the leaf slipped off: round again
    engine::Vector3 goal = _behind ? drop : approach;
    // A leaf against a hedge cannot be got behind: stand off toward the middle and let the broom's
    // magnet draw it out. The magnet takes a leaf as it comes into its field beyond 2 units and lets
    // it go within 2, so the broom backs out of the field now and then and comes in again.
    const bool againstHedge = std::fabs(leafAt.x) > kReachX - 0.2f || leafAt.z < kReachNearZ + 0.2f;
    const bool luring = !_behind && againstHedge;
    // Held up (leaves piled against the broom): on to the next leaf.
    if (!luring && ++_framesSinceCheck >= kStallFrames) {
        if ((broomAt - _lastCheck).Magnitude() < 0.15f) {
            _givenUp.push_back(_leaf);
            _leaf = {};
            _behind = false;
        }
        _lastCheck = broomAt;
        _framesSinceCheck = 0;
    }
    if (luring) {
        const engine::Vector3 middle(0.0f, 0.0f, 1.0f);
        const bool out = (_framesOnLeaf / kLureFrames) % 2 == 1;
        goal = leafAt + (middle - leafAt).Normalized() * (out ? kLureOut : kLureDistance);
    }
    // Where the broom can go: inside the hedges.
    const engine::Vector3 want(std::clamp(goal.x, -kReachX, kReachX), 0.0f,
                               std::clamp(goal.z, kReachNearZ, kReachFarZ));

    // The broom chases the finger's point less the offset taken at the press: lead that point
    // toward where the broom should go.
    engine::Vector3 gap = want - _target;
    if (gap.Magnitude() > kMaxStep) gap = gap.Normalized() * kMaxStep;
    _target = _target + gap;
    const engine::Vector3 floorPoint = _target + _offset + engine::Vector3(0.0f, lean::kPlaneHeight, 0.0f);
    const engine::Vector3 screen = camera->WorldToScreenPoint(floorPoint);
    engine::Vector2 next(screen.x, screen.y);
    if ((next - _finger).Magnitude() < 1.0f)
        next = _finger + engine::Vector2(_framesSeen % 2 == 0 ? 1.0f : -1.0f, 0.0f);
    _finger = next;
    fingers.Move(0, _finger);
}

}  // namespace game::test
