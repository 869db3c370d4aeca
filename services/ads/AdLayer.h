#pragma once
// Installs the ad layer and its utility manager; the services root calls it when it wakes.
//
// - The ad layer, unless one is installed already (a test's fake stays): with the offline
//   services the offline layer (Development::AdManager), else the device layer
//   (Production::AdManager) over the mediation wrapper, whose SDK-started event it relays.
// - The ad utility manager (QarvelUtilityManager), unless a live one exists: on its own object
//   "QarvelUtilityManager" under `container`, the root's container that survives scene loads, so
//   it is awake before the main scene's first interstitial call and lives as long as the ad layer.
// The ad layer is installed first, so the utility manager wires itself to it when it wakes.
// Main thread only.

#include "engine/core/Transform.h"

namespace Vantora::Qarvel {

void InstallAdLayer(engine::Transform& container);

}  // namespace Vantora::Qarvel
