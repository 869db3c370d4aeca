#pragma once
// The whole game with both shop switches on, playing the template stage: what the shop tests
// share. The heaven shop's entry shows forced from the first level (its "after level" index is
// 0); the hell shop's too. Taps go through the input and event systems.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/game/GameManager.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "meta/shop/ShopMetaButtonsController.h"
#include "meta/shop/ShopMetaManager.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"
#include "tests/ui/offers/ScriptedAds.h"

namespace game::test {

inline auto ShopsOn(std::function<void()> more = {}) {
    return [more] {
        PlayFirstLevelsOnTheTemplateStage();
        GameConfig::SetCanShowHeavenShopMeta(true);
        GameConfig::SetCanShowHellShopMeta(true);
        GameConfig::SetShowHeavenShopMetaAfterLevel(1);  // index 0
        GameConfig::SetShowHellShopMetaAfterLevel(1);
        if (more) more();
    };
}

inline ShopMetaManager& Shops() {
    auto* manager = engine::World::Current().FindObjectOfType<ShopMetaManager>(true);
    if (!manager) throw std::logic_error("the main scene has no shop manager");
    return *manager;
}

inline ShopMetaButtonsController& ShopButtons() {
    auto* buttons = engine::World::Current().FindObjectOfType<ShopMetaButtonsController>(true);
    if (!buttons) throw std::logic_error("the heads-up panel has no shop buttons");
    return *buttons;
}

inline ShopMetaMinigame& Shop(bool heaven) { return heaven ? *Shops().HeavenShop() : *Shops().HellShop(); }

inline ShopMetaUICardBehaviour& Card(bool heaven, std::size_t index) { return *Shop(heaven).Cards().at(index); }

inline void TapElement(GameTestWorld& game, const engine::Component& element, int frames = 3) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    game.Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    game.Step(frames);
}

// The button that a card's current state shows.
inline engine::Button& CardButton(ShopMetaUICardBehaviour& card, bool rewarded) {
    const char* name = rewarded ? "Face/RewardedButton" : "Face/MoneyButton";
    return *card.transform().Find(name)->gameObject().GetComponent<engine::Button>();
}

// Opens a side through its entry button and waits until it is open.
inline bool OpenShopByButton(GameTestWorld& game, bool heaven) {
    const auto& b = heaven ? ShopButtons().HeavenButtons() : ShopButtons().HellButtons();
    if (!game.RunUntil([&] { return heaven ? ShopButtons().HeavenButtonClickable() : ShopButtons().HellButtonClickable(); }, 2.0))
        return false;
    game.Step(30);  // the entry's pop-in
    TapElement(game, *b.shopButton);
    return game.RunUntil([] { return Shops().CurrentState() == ShopMetaManager::State::Open; }, 2.0);
}

inline bool CloseShopByButton(GameTestWorld& game, bool heaven) {
    const auto& b = heaven ? ShopButtons().HeavenButtons() : ShopButtons().HellButtons();
    game.Step(30);  // the back button's pop-in
    TapElement(game, *b.backButton);
    return game.RunUntil([] { return Shops().CurrentState() == ShopMetaManager::State::Closed; }, 2.0);
}

// The parameters of the recorded events `name`, as JSON text, in order.
inline std::vector<std::string> EventParameters(const GameTestWorld& game, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : game.AnalyticsEvents(name)) out.push_back(e["parameters"].dump());
    return out;
}

}  // namespace game::test
