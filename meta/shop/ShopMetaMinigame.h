#pragma once
// One themed shop scene, the base of the two sides: `HeavenShopMetaMinigame` (paid with primary
// money) and `HellShopMetaMinigame` (secondary money). It owns the parallel lists of cards and
// items (card i sells item i; the card order is the order of the stored states and the card
// number of the analytics), the shop camera, the input canvas and the rewarded chest. It brings
// its own lighting (LightingOverrideFields, shadow distance 30 and skybox-lit ambient unless the
// scene data sets otherwise), which the mini-game host applies while the scene is open.
//
// Static events:
// - `ShopBoughtItem(primary, price)`: raised for every purchase (a rewarded upgrade with price
//   0); the player data takes the price from the primary money when `primary`, else from the
//   secondary money.
// - `NewSequenceReceived(sequence)`: asks the shop camera for a flight to a bought item.
//
// Opening (Open): the scene's object shows with an empty queue; the chest shows when the side
// counts as opened before; the canvas and then the camera are initialised; card i gets state i
// of the stored list (Locked beyond it) and item i, then the item its card and state.
// Closing (Close): camera, cards, chest, then the object hides and every haptic stops. The
// flight queue is emptied and the wait for an evolution dropped, so nothing of this opening
// reaches the next one.
// A purchase (OnUICardBought, after the side stored its states): "UI_Button_Meta_Buy", for a
// price of 0 the camera's fingers are released, `ShopBoughtItem`, the card's face, and the card
// joins the flight queue; a card alone in the queue asks for its flight at once.
// The queue: when a flight ends, the head card's item shows the card's state then (its
// evolution); when that evolution ends the head leaves and the next card's flight is asked for.
//
// Prerequisite test (CheckPrerequsities): the prerequisites are walked in order and every one
// whose type is not TierCount is skipped. For a TierCount one a counter walks the cards from the
// first: it counts card k when item k has the prerequisite's tier and card k is Rewarded or
// Complete, and the test holds as soon as the counter has reached Count (so a Count of 0 or less
// holds at the first card). One met prerequisite is enough; an empty list never holds, nor does
// any list while the scene has no cards. A card without an item in the same place (scene data
// whose two lists differ in length) counts as no match, with one logged error per test.
//
// Analytics (QV_AnalyticsUtility::SendEventWithParameters, funnel flag on), each event followed
// at once by "UI_Button_Meta_Funnel"; "LevelIndex_LevelTag" = level number, a blank and the
// level's tag; "IsHeaven" = the integer 1 or 0; money = the session's Score (heaven) or
// SecondaryScore (hell), read when the event is built; the card number is its index + 1:
//   "UI_Button_Meta_Buy"            LevelIndex_LevelTag, IsHeaven, ItemNo_CurrentMoney = "n m"
//   "UI_Button_Meta_Rewarded_Buy"   LevelIndex_LevelTag, IsHeaven, ItemNo = "n"
//   "UI_Button_Meta_Rewarded_Chest" LevelIndex_LevelTag, IsHeaven, CurrentMoney = "m"
//   their funnel events: LevelIndex_LevelTag, EventName_IsHeaven = "<event> 1" or "<event> 0",
//   ItemNo_CurrentMoney = "n m" (the chest's: "- m").

#include <string>
#include <vector>

#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "meta/shop/AnimationSequence.h"
#include "meta/shop/Prerequisite.h"
#include "meta/shop/UICardState.h"

namespace game {

class ShopCanvas;
class ShopMetaCamera;
class ShopMetaItemBehaviour;
class ShopMetaManager;
class ShopMetaRewardedChestBehaviour;
class ShopMetaUICardBehaviour;

class ShopMetaMinigame : public engine::Component, public LightingOverrideFields {
public:
    static inline engine::StaticEvent<bool, int> ShopBoughtItem;
    static inline engine::StaticEvent<AnimationSequence> NewSequenceReceived;

    ShopMetaMinigame();
    ~ShopMetaMinigame() override;

    // Keeps the manager and starts an empty flight queue. Called once, before the first opening.
    void Initialize(ShopMetaManager& shopMetaManager);

    // Shows the scene with the stored card states (a card beyond the list is Locked); Close()
    // hides it again. Called by ShopMetaManager.
    void Open(const std::vector<UICardState>& cardStates);
    void Close();

    // A card was bought (price > 0), taken for free (price 0) or upgraded through a rewarded
    // video (price 0); the card has already set its new state. Subscribed to every card's
    // UICardBought while the scene is open.
    virtual void OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price);

    bool CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const;

    // Analytics of a granted rewarded upgrade of `card`, and of a granted chest video.
    void SendRWWatchedEvent(const ShopMetaUICardBehaviour& card) const;
    void SendChestRWWatchedEvent() const;
    // Analytics of a purchase of `card` (sent first by the purchase steps).
    void SendBuyEvent(const ShopMetaUICardBehaviour& card) const;

    // Heaven side (a HeavenShopMetaMinigame): paid with primary money.
    bool IsHeaven() const;
    // The card's number in the analytics: its index in the card list + 1 (0 when not listed).
    int CardNumber(const ShopMetaUICardBehaviour& card) const;

    const std::vector<engine::Ref<ShopMetaUICardBehaviour>>& Cards() const { return _cards; }
    const std::vector<engine::Ref<ShopMetaItemBehaviour>>& Items() const { return _items; }
    const std::vector<engine::Ref<ShopMetaUICardBehaviour>>& SequencedUICards() const {
        return _sequencedUICards;
    }
    engine::Ref<ShopMetaCamera> ShopCamera() const { return _shopMetaCamera; }
    engine::Ref<ShopMetaRewardedChestBehaviour> Chest() const { return _chest; }
    engine::Ref<ShopCanvas> Canvas() const { return _canvas; }

    // Scene data.
    void SetCards(std::vector<engine::Ref<ShopMetaUICardBehaviour>> cards) { _cards = std::move(cards); }
    void SetItems(std::vector<engine::Ref<ShopMetaItemBehaviour>> items) { _items = std::move(items); }
    void SetShopCamera(engine::Ref<ShopMetaCamera> camera) { _shopMetaCamera = std::move(camera); }
    void SetChest(engine::Ref<ShopMetaRewardedChestBehaviour> chest) { _chest = std::move(chest); }
    void SetCanvas(engine::Ref<ShopCanvas> canvas) { _canvas = std::move(canvas); }

protected:
    engine::Ref<ShopMetaCamera> _shopMetaCamera;
    engine::Ref<ShopMetaRewardedChestBehaviour> _chest;
    engine::Ref<ShopCanvas> _canvas;
    std::vector<engine::Ref<ShopMetaItemBehaviour>> _items;
    std::vector<engine::Ref<ShopMetaUICardBehaviour>> _cards;
    engine::Ref<ShopMetaManager> _shopMetaManager;
    // Bought cards whose flight and evolution are still to run, oldest first.
    std::vector<engine::Ref<ShopMetaUICardBehaviour>> _sequencedUICards;

private:
    int CurrentMoney() const;
    // The flight queue: the camera's flight to the head card's item has ended / that item's
    // evolution has ended.
    void OnSequenceCompleted();
    void OnObjectEvolutionComplete();
    void AskForHeadFlight();
    // Drops the handler on the head card's item, if any.
    void StopWaitingForEvolution();

    engine::Ref<ShopMetaItemBehaviour> _evolvingItem;
};

}  // namespace game
