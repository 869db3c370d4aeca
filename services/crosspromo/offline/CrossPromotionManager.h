#pragma once
// The offline cross-promotion service: there is never an ad. Every call is accepted and does
// nothing; IsAdLoaded and IsAdShowed stay false, GetAdTexture gives none, and neither event is
// ever raised, so a caller that waits for OnCrossPromotionLoaded waits for ever.

#include "services/crosspromo/ICrossPromotionManager.h"

namespace Vantora::Qarvel::Development {

class CrossPromotionManager final : public ICrossPromotionManager {
public:
    engine::Event<std::shared_ptr<engine::Texture2D>>& OnCrossPromotionLoaded() override { return _loaded; }
    engine::Event<>& OnCrossPromotionFailed() override { return _failed; }

    void Initialize(engine::Component&, const CrossPromotionConfig&) override {}
    void RequestAd(int) override {}
    bool IsAdLoaded() override { return false; }
    bool IsAdShowed() override { return false; }
    std::shared_ptr<engine::Texture2D> GetAdTexture() override { return nullptr; }
    void ShowStorePage(int) override {}

private:
    engine::Event<std::shared_ptr<engine::Texture2D>> _loaded;
    engine::Event<> _failed;
};

}  // namespace Vantora::Qarvel::Development
