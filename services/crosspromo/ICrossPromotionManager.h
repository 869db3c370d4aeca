#pragma once
// The cross-promotion service: an image ad for another application, requested per session,
// shown by the game, leading to that application's store page when tapped. Only an offline
// implementation exists (offline/CrossPromotionManager.h). Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "services/crosspromo/CrossPromotionConfig.h"

namespace Vantora::Qarvel {

class ICrossPromotionManager {
public:
    virtual ~ICrossPromotionManager() = default;

    // An ad image has loaded / the request failed.
    virtual engine::Event<std::shared_ptr<engine::Texture2D>>& OnCrossPromotionLoaded() = 0;
    virtual engine::Event<>& OnCrossPromotionFailed() = 0;

    virtual void Initialize(engine::Component& container, const CrossPromotionConfig& config) = 0;
    virtual void RequestAd(int session) = 0;
    virtual bool IsAdLoaded() = 0;
    virtual bool IsAdShowed() = 0;
    virtual std::shared_ptr<engine::Texture2D> GetAdTexture() = 0;
    virtual void ShowStorePage(int session) = 0;
};

}  // namespace Vantora::Qarvel
