/*
 * Assembles the tool picker of a mini-game scene: it puts the handler on the root, fills in its
 * variants and price, and builds the strip that drives it. It also creates the two rewarded offers
 * and hands them to the manager.
 */
#include "minigames/shared/toolset/ToolPickerScene.h"

#include <utility>

#include "core/minigame/MiniGameManager.h"
#include "minigames/shared/toolset/ToolSetStrip.h"
#include "ui/offers/RewardedOfferBuilder.h"

namespace game {

ToolSetHandler& AddToolPicker(engine::GameObject& root, engine::Canvas& canvas, std::vector<RewardedObject> variants,
                              int boughtVariantPrice) {
    ToolSetStripOptions strip;
    strip.anchor = {1.0f, 0.0f};
    strip.position = {-10.0f, 112.0f};
    strip.buttonDiameter = 80.0f;
    return AddToolPicker(root, canvas, std::move(variants), boughtVariantPrice, strip);
}

ToolSetHandler& AddToolPicker(engine::GameObject& root, engine::Canvas& canvas, std::vector<RewardedObject> variants,
                              int boughtVariantPrice, const ToolSetStripOptions& strip) {
    // The handler has to exist before the strip is built, because BuildToolSetStrip links the two
    // in both directions.
    auto& toolSet = root.AddComponent<ToolSetHandler>();
    toolSet.SetRewardedObjects(std::move(variants));
    toolSet.SetCoinObjectPrice(boughtVariantPrice);
    BuildToolSetStrip(canvas, toolSet, strip);
    return toolSet;
}

void ListFrontOffers(MiniGameManager& manager) {
    using OfferType = RewardedPopupBase::RewardedPopupType;
    engine::Transform& root = manager.transform();
    RewardedPopupBase& mystery = BuildRewardedOffer(root, OfferType::Mystery);
    RewardedPopupBase& regular = BuildRewardedOffer(root, OfferType::Sashimi);
    // The list order is the order of the offers, so swapping the two entries changes which comes
    // first.
    manager.SetRewardedPopups({engine::Ref<RewardedPopupBase>(mystery), engine::Ref<RewardedPopupBase>(regular)});
}

}  // namespace game
