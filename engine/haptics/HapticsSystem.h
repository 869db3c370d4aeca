#pragma once
// The haptics state of one world: the installed backend (a SilentHapticsBackend until another
// is installed) and the running continuous haptic, if any. It dies with the world, so a test's
// backend and a continuous haptic never leak into the next world. Game code uses the static
// facade `Haptics` (engine/haptics/Haptics.h); this class is the state behind it.

#include <memory>

#include "engine/core/World.h"
#include "engine/haptics/IHapticsBackend.h"

namespace engine {

class HapticsSystem final : public WorldSystem {
public:
    explicit HapticsSystem(World& world);

    // The current world's haptics state (throws std::logic_error without a world).
    static HapticsSystem& Get() { return World::Current().GetSystem<HapticsSystem>(); }

    // Null installs a fresh SilentHapticsBackend.
    void SetBackend(std::shared_ptr<IHapticsBackend> backend);
    IHapticsBackend& Backend() const { return *_backend; }

    // The continuous haptic runs from ContinuousStarted until `endsAt` (unscaled seconds) or
    // until ContinuousStopped.
    void ContinuousStarted(double endsAt);
    void ContinuousStopped() { _continuousRunning = false; }
    bool ContinuousRunning(double now) const { return _continuousRunning && now < _continuousEndsAt; }

private:
    std::shared_ptr<IHapticsBackend> _backend;
    bool _continuousRunning = false;
    double _continuousEndsAt = 0;
};

}  // namespace engine
