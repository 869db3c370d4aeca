/*
 * Fills two slots, the facade's ad layer and the utility manager; each is tested on its own, so a
 * repeated call adds only what is absent.
 */
#include "services/ads/AdLayer.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "services/ads/QV_AdUtility.h"
#include "services/ads/mediation/MoPubAdManager.h"
#include "services/ads/offline/AdManager.h"
#include "services/ads/production/AdManager.h"
#include "services/ads/utility/QarvelUtilityManager.h"
#include "services/root/Qarvel.h"

namespace Vantora::Qarvel {

namespace {

std::shared_ptr<IAdManager> MakeDeviceAdLayer() {
    auto wrapper = std::make_shared<Production::MoPubAdManager>();  // over the local SDK stand-in
    // The wrapper is copied, not moved: its event is addressed in the same argument list, whose
    // evaluation order is open, and `wrapper` must still be non-null there.
    return std::make_shared<Production::AdManager>(wrapper, &wrapper->OnMoPubSdkInitializedEvent());
}

}  // namespace

void InstallAdLayer(engine::Transform& container) {
    if (!QV_AdUtility::AdManager()) {
        if (Qarvel::UseOfflineServices())
            QV_AdUtility::SetAdManager(std::make_shared<Development::AdManager>());
        else
            QV_AdUtility::SetAdManager(MakeDeviceAdLayer());
    }
    if (!QarvelUtilityManager::Instance())
        engine::GameObject::Create("QarvelUtilityManager", &container).AddComponent<QarvelUtilityManager>();
}

}  // namespace Vantora::Qarvel
