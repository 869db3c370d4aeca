/*
 * Answers questions about the scene's cards and builds their analytics values. _cards and _items
 * are read as parallel lists, so one index links a card's state to its item's tier, and the same
 * index gives the card number sent with the events. The side, heaven or hell, follows from the
 * object's dynamic type and selects which money is reported.
 */
#include "meta/shop/ShopMetaMinigame.h"

#include "engine/log/Log.h"
#include "meta/shop/HeavenShopMetaMinigame.h"
#include "meta/shop/ShopAnalytics.h"
#include "meta/shop/ShopCanvas.h"
#include "meta/shop/ShopMetaCamera.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaManager.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"

namespace game {

ShopMetaMinigame::ShopMetaMinigame() {
    SetCustomShadowDistance(30.0f);
    SetUseSkyBoxAsEnvironmentLightingSource(true);
}

ShopMetaMinigame::~ShopMetaMinigame() = default;

void ShopMetaMinigame::Initialize(ShopMetaManager& shopMetaManager) {
    _shopMetaManager = engine::Ref<ShopMetaManager>(shopMetaManager);
    _sequencedUICards.clear();
    if (_items.size() != _cards.size())
        engine::log::Error("ShopMetaMinigame '{}': {} cards but {} items; a card without an item shows nothing",
                           gameObject().Name(), _cards.size(), _items.size());
}

bool ShopMetaMinigame::IsHeaven() const {
    // The cast also succeeds for a class derived from HeavenShopMetaMinigame.
    return dynamic_cast<const HeavenShopMetaMinigame*>(this) != nullptr;
}

int ShopMetaMinigame::CardNumber(const ShopMetaUICardBehaviour& card) const {
    // Cards are matched by address, not by content: the card at index 2 gives 3, and 0 stays free
    // to mean not listed.
    for (std::size_t i = 0; i < _cards.size(); ++i)
        if (_cards[i].Get() == &card) return static_cast<int>(i) + 1;
    return 0;
}

bool ShopMetaMinigame::CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const {
    bool missingItem = false;
    bool met = false;
    for (const Prerequisite& prerequisite : prerequisites) {
        if (prerequisite.Type != PrerequisiteType::TierCount) continue;
        // The count starts afresh for each prerequisite, so matches for one tier never help
        // another. With Count 2 and matches at cards 0 and 2, it is 1 after card 0, still 1 after
        // card 1, and 2 at card 2, where the walk stops.
        int count = 0;
        for (std::size_t k = 0; k < _cards.size() && !met; ++k) {
            const ShopMetaItemBehaviour* item = k < _items.size() ? _items[k].Get() : nullptr;
            const ShopMetaUICardBehaviour* card = _cards[k].Get();
            if (!item || !card) {
                // Noted here and logged after the loops, so several gaps give one message. A gap
                // behind the card that met the test is not reached and not logged.
                missingItem = true;
            } else if (item->ItemTier() == prerequisite.TierType && card->State() > UICardState::Unlocked) {
                ++count;
            }
            // Tested for every card walked, not just for a match, so a Count of 0 holds at card 0
            // even if that card has no item.
            if (count >= prerequisite.Count) met = true;
        }
        if (met) break;
    }
    if (missingItem)
        engine::log::Error("ShopMetaMinigame '{}': a card or its item is missing; it counts for no prerequisite",
                           gameObject().Name());
    return met;
}

void ShopMetaMinigame::SendBuyEvent(const ShopMetaUICardBehaviour& card) const {
    // The money is read once and the text passed twice, so both events agree: card 3 with 250
    // gives "3 250".
    const std::string itemNoMoney = std::to_string(CardNumber(card)) + " " + std::to_string(CurrentMoney());
    shop_analytics::Send("UI_Button_Meta_Buy", IsHeaven(), "ItemNo_CurrentMoney", itemNoMoney, itemNoMoney);
}

void ShopMetaMinigame::SendRWWatchedEvent(const ShopMetaUICardBehaviour& card) const {
    const std::string itemNo = std::to_string(CardNumber(card));
    // The two texts differ here: card 3 with 250 sends "3" in the event itself and "3 250" in the
    // funnel event.
    shop_analytics::Send("UI_Button_Meta_Rewarded_Buy", IsHeaven(), "ItemNo", itemNo,
                         itemNo + " " + std::to_string(CurrentMoney()));
}

void ShopMetaMinigame::SendChestRWWatchedEvent() const {
    const std::string money = std::to_string(CurrentMoney());
    // The dash fills the card number's place, as a chest belongs to no card: 250 gives "- 250".
    shop_analytics::Send("UI_Button_Meta_Rewarded_Chest", IsHeaven(), "CurrentMoney", money, "- " + money);
}

int ShopMetaMinigame::CurrentMoney() const {
    return shop_analytics::SessionMoney(IsHeaven());
}

}  // namespace game
