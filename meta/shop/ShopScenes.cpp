#include "meta/shop/ShopScenes.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "meta/shop/ShopCanvas.h"
#include "meta/shop/ShopCardBuilder.h"
#include "meta/shop/ShopMetaCamera.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "ui/UIRootBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

constexpr int kShopSortingOrder = -10;  // over the level's background, under the heads-up panel

struct CardData {
    int price;
    Tier tier;
    std::vector<Prerequisite> prerequisites;
};

// The side's cards in a row of four along the bottom, their items and the shop's camera, canvas
// and chest; the scene stays inactive until its side opens.
void BuildScene(ShopMetaMinigame& shop, bool heaven, const std::vector<CardData>& cards,
                const engine::Color& itemColor) {
    engine::GameObject& root = shop.gameObject();
    engine::ObjectBuilder scene(root);
    std::vector<engine::Ref<ShopMetaUICardBehaviour>> cardRefs;
    std::vector<engine::Ref<ShopMetaItemBehaviour>> itemRefs;

    scene.Child("ShopCamera", [&](engine::ObjectBuilder& b) {
        b.At({0.0f, 388.0f, -300.0f}).Euler({50.0f, 0.0f, 0.0f});
        b.With<engine::Camera>([](engine::Camera& c) {
            c.SetFieldOfView(45.0f);
            c.SetClearFlags(engine::CameraClearFlags::Skybox);
            c.SetCullingMask(engine::LayerMask(~engine::LayerMask::Of(kUILayer).value));
        });
        shop.SetShopCamera(engine::Ref<ShopMetaCamera>(b.Get().AddComponent<ShopMetaCamera>()));
    });
    for (std::size_t i = 0; i < cards.size(); ++i)
        scene.Child("Item" + std::to_string(i + 1), [&](engine::ObjectBuilder& b) {
            b.At({-150.0f + 100.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto& item = b.Get().AddComponent<ShopMetaItemBehaviour>();
            item.SetTier(cards[i].tier);
            itemRefs.emplace_back(item);
        });
    scene.Child("Chest", [&](engine::ObjectBuilder& b) {
        shop.SetChest(engine::Ref<ShopMetaRewardedChestBehaviour>(b.Get().AddComponent<ShopMetaRewardedChestBehaviour>()));
    });
    scene.Child("ShopCanvas", [&](engine::ObjectBuilder& b) {
        b.Layer(kUILayer);
        b.With<engine::Canvas>([](engine::Canvas& c) {
            c.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            c.SetSortingOrder(kShopSortingOrder);
        });
        b.With<engine::CanvasScaler>([](engine::CanvasScaler& s) {
            s.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            s.SetReferenceResolution(ui_style::kReferenceResolution);
            s.SetMatchWidthOrHeight(0.5f);
        });
        shop.SetCanvas(engine::Ref<ShopCanvas>(b.Get().AddComponent<ShopCanvas>()));
        engine::Transform& canvas = b.Get().transform();
        engine::RectTransform& row =
            ui_widgets::Rect("Cards", canvas, {0.5f, 0.0f}, {0.0f, 250.0f}, {4 * (kShopCardWidth + 12.0f), kShopCardHeight});
        for (std::size_t i = 0; i < cards.size(); ++i) {
            ShopCardLook look{.name = std::string(heaven ? "HeavenCard" : "HellCard") + std::to_string(i + 1),
                              .position = {(static_cast<float>(i) - 1.5f) * (kShopCardWidth + 12.0f), 0.0f},
                              .price = cards[i].price,
                              .primaryMoney = heaven,
                              .itemColor = itemColor};
            ShopMetaUICardBehaviour& card = BuildShopCard(row.transform(), look);
            card.SetPrerequisites(cards[i].prerequisites);
            card.SetSequence({.GoToPosition = {-150.0f + 100.0f * static_cast<float>(i), 0.0f, -250.0f},
                              .FiledOfView = 35.0f});
            cardRefs.emplace_back(card);
        }
    });
    shop.SetCards(std::move(cardRefs));
    shop.SetItems(std::move(itemRefs));
    root.SetActive(false);
}

std::vector<CardData> SideCards(int basePrice) {
    using P = PrerequisiteType;
    return {{basePrice, Tier::Tier1, {}},
            {basePrice * 2, Tier::Tier1, {{P::TierCount, 1, Tier::Tier1, {}}}},
            {basePrice * 4, Tier::Tier2, {{P::TierCount, 2, Tier::Tier1, {}}}},
            {basePrice * 8, Tier::Tier3, {{P::TierCount, 1, Tier::Tier2, {}}}}};
}

}  // namespace

HeavenShopMetaMinigame& BuildHeavenShopScene() {
    auto& shop = engine::GameObject::Create("HeavenShop").AddComponent<HeavenShopMetaMinigame>();
    BuildScene(shop, true, SideCards(100), {1.0f, 0.86f, 0.45f, 1.0f});
    return shop;
}

HellShopMetaMinigame& BuildHellShopScene() {
    auto& shop = engine::GameObject::Create("HellShop").AddComponent<HellShopMetaMinigame>();
    BuildScene(shop, false, SideCards(50), {0.85f, 0.25f, 0.22f, 1.0f});
    return shop;
}

}  // namespace game
