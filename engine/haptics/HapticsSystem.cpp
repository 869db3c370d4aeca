/*
 * Keeps the backend pointer non-null from construction on, which lets Backend() dereference it
 * unchecked, and records when a continuous haptic ends.
 */
#include "engine/haptics/HapticsSystem.h"

#include <utility>

#include "engine/haptics/SilentHapticsBackend.h"

namespace engine {

HapticsSystem::HapticsSystem(World&) : _backend(std::make_shared<SilentHapticsBackend>()) {}

void HapticsSystem::SetBackend(std::shared_ptr<IHapticsBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_shared<SilentHapticsBackend>();
}

void HapticsSystem::ContinuousStarted(double endsAt) {
    _continuousRunning = true;
    _continuousEndsAt = endsAt;
}

}  // namespace engine
