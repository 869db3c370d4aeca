#include "tests/support/minigames/LitterBoxPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "minigames/litterbox/LitterBoxMinigameManager.h"
#include "minigames/litterbox/LitterBoxScene.h"
#include "minigames/litterbox/LitterSandBox.h"
#include "minigames/litterbox/PoopScoopController.h"
#include "tests/support/minigames/ToolChase.h"

namespace game::test {

using litterbox::LitterBoxMinigameManager;
using litterbox::LitterSandBox;

namespace {

constexpr float kBehind = 0.15f;     // how far behind a clump's middle the scoop's back starts a push
constexpr float kAside = 0.36f;      // how far beside a clump the scoop's middle passes it
constexpr float kHalfWidth = 0.19f;  // half the scoop's width
constexpr float kReached = 0.03f;    // a waypoint counts as reached this close (target to goal)
constexpr float kAligned = 0.1f;     // a clump this far off the scoop's middle (x) is out of the mouth
constexpr float kPixelsPerUnit = 100.0f;  // the scoop's 0.01 world units per pixel

bool OnSand(const engine::GameObject* clump) {
    return clump && clump->Layer() == LitterSandBox::kClumpLayer && clump->transform().Position().y > -0.05f;
}

engine::Vector3 InBounds(engine::Vector3 p) {
    p.x = engine::Mathf::Clamp(p.x, litterbox::kScoopXMin + 0.01f, litterbox::kScoopXMax - 0.01f);
    p.z = engine::Mathf::Clamp(p.z, litterbox::kScoopZMin + 0.01f, litterbox::kScoopZMax - 0.01f);
    p.y = 0.0f;
    return p;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

engine::GameObject* LitterBoxPlayer::PickClump(const LitterBoxMinigameManager& manager) const {
    // The clump nearest the player first: pushing it to the far end sweeps the ones ahead along.
    engine::GameObject* best = nullptr;
    float bestZ = std::numeric_limits<float>::max();
    for (int pass = 0; pass < 2 && !best; ++pass) {
        for (const auto& ref : manager.Sands) {
            engine::GameObject* clump = ref.Get();
            if (!OnSand(clump)) continue;
            const bool skipped = std::any_of(_skipped.begin(), _skipped.end(),
                                             [clump](const auto& s) { return s.Get() == clump; });
            if (pass == 0 && skipped) continue;
            const float z = clump->transform().Position().z;
            if (z < bestZ) bestZ = z, best = clump;
        }
    }
    return best;
}

int LitterBoxPlayer::ClumpsInColumn(float x, float zFrom, float zTo) const {
    int n = 0;
    for (const auto& ref : _manager->Sands) {
        const engine::GameObject* clump = ref.Get();
        if (!OnSand(clump) || clump == _clump.Get()) continue;
        const engine::Vector3 p = clump->transform().Position();
        if (std::fabs(p.x - x) < kHalfWidth + 0.08f && p.z > std::min(zFrom, zTo) - 0.1f &&
            p.z < std::max(zFrom, zTo) + 0.35f)
            ++n;
    }
    return n;
}

void LitterBoxPlayer::Plan(const engine::Vector3& scoop, const engine::Vector3& clump) {
    _waypoints.clear();
    _pushing = false;
    const float behindZ = clump.z - kBehind;
    const engine::Vector3 behind = InBounds({clump.x, 0.0f, behindZ});
    if (scoop.z < behindZ + 0.02f) {  // already behind it: slide across just behind it
        if (std::fabs(scoop.x - clump.x) > 0.02f) _waypoints.push_back(InBounds({scoop.x, 0.0f, behindZ}));
        _waypoints.push_back(behind);
        return;
    }
    // Level with it or beyond: go round it on the side with fewer clumps in the way, then come in
    // behind it.
    const float left = clump.x - kAside, right = clump.x + kAside;
    const auto blocked = [&](float x) {
        if (x < litterbox::kScoopXMin - 0.05f || x > litterbox::kScoopXMax + 0.05f) return 1000;
        return ClumpsInColumn(x, scoop.z, behindZ);
    };
    const float passX = blocked(left) <= blocked(right) ? left : right;
    _waypoints.push_back(InBounds({passX, 0.0f, scoop.z}));
    _waypoints.push_back(InBounds({passX, 0.0f, behindZ}));
    _waypoints.push_back(behind);
}

void LitterBoxPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* manager = RunningManager<LitterBoxMinigameManager>();
    if (Follow(_manager, manager)) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        _clump = {};
        _skipped.clear();
        _waypoints.clear();
        _pushing = false;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    const litterbox::PoopScoopController* scoop = manager->Controller.Get();
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    if (!scoop || !camera || !scoop->IsSubscribed() || !scoop->Target()) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;

    _clumpsLeft = static_cast<int>(
        std::count_if(manager->Sands.begin(), manager->Sands.end(), [](const auto& c) { return OnSand(c.Get()); }));
    if (_clumpsLeft == 0) {
        if (_pressed) fingers.Release(0);
        _pressed = false;
        return;
    }
    if (!_pressed) {
        fingers.Press(0, _pressAt);
        _finger = _pressAt;
        _pressed = true;
        return;
    }

    const engine::Vector3 at = scoop->Target()->Position();
    const double now = engine::Time::TimeAsDouble();
    if (!OnSand(_clump.Get()) || now - _clumpSince > kGiveUpSeconds) {
        if (_clump && OnSand(_clump.Get())) _skipped.emplace_back(*_clump);
        engine::GameObject* next = PickClump(*manager);
        if (!next) return;
        _clump = engine::Ref<engine::GameObject>(*next);
        _clumpSince = now;
        Plan(at, next->transform().Position());
    }
    const engine::Vector3 clump = _clump->transform().Position();

    engine::Vector3 goal;
    float maxStep = kApproachStepPixels;
    if (_pushing) {
        // Out of the mouth (off to a side, or left behind): come round again.
        if (std::fabs(clump.x - at.x) > kAligned || clump.z < at.z) {
            Plan(at, clump);
            return;
        }
        goal = InBounds({clump.x, 0.0f, litterbox::kScoopZMax});
        maxStep = kPushStepPixels;
        if (FlatDistance(at, goal) < kReached) {  // at the far end and it has not dropped: back off
            Plan({at.x, 0.0f, clump.z}, clump);
            return;
        }
    } else {
        if (_waypoints.empty()) {
            _pushing = true;
            return;
        }
        goal = _waypoints.front();
        if (FlatDistance(at, goal) < kReached) {
            _waypoints.erase(_waypoints.begin());
            return;
        }
    }
    if (const auto step = ChaseStep(*camera, at, goal, maxStep, 0.35f, kPixelsPerUnit)) {
        _finger = _finger + *step;
        fingers.Move(0, _finger);
    }
}

}  // namespace game::test
