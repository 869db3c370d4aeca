// The opening and closing of a shop scene, the purchase steps of both sides and the flight queue.
#include "core/data/GameDataManager.h"
#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "meta/shop/HeavenShopMetaMinigame.h"
#include "meta/shop/HellShopMetaMinigame.h"
#include "meta/shop/ShopCanvas.h"
#include "meta/shop/ShopMetaCamera.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"

namespace game {

// The root goes active first because a card starts its flip only while it is active in the
// hierarchy. The queue and the evolution wait are reset, so no flight of an earlier opening
// carries over.
void ShopMetaMinigame::Open(const std::vector<UICardState>& cardStates) {
    gameObject().SetActive(true);
    StopWaitingForEvolution();
    _sequencedUICards.clear();
    const bool heaven = IsHeaven();
    if (_chest)
        _chest->Initialize(heaven ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore(),
                           *this);
    if (_canvas) _canvas->Initialize();
    if (_shopMetaCamera) {
        _shopMetaCamera->Initialize();
        // Unsubscribing first leaves a single listener when Open runs twice without a Close; the
        // cards below follow the same pattern.
        _shopMetaCamera->SequenceCompleted.Unsubscribe(*this);
        _shopMetaCamera->SequenceCompleted.Subscribe(*this, [this] { OnSequenceCompleted(); });
    }
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        ShopMetaUICardBehaviour* card = _cards[i].Get();
        ShopMetaItemBehaviour* item = i < _items.size() ? _items[i].Get() : nullptr;
        if (!card || !item) continue;  // logged by Initialize
        // A card without a stored state starts Locked: with four cards and two states, the cards
        // at index 2 and 3 are locked.
        const UICardState state = i < cardStates.size() ? cardStates[i] : UICardState::Locked;
        card->Initialize(*this, state, *item);
        // The item takes its stage from the card, so this must follow card->Initialize, which
        // stores the state.
        item->Initialize(*card, static_cast<int>(card->State()));
        card->UICardBought.Unsubscribe(*this);
        card->UICardBought.Subscribe(*this, [this](ShopMetaUICardBehaviour& bought, bool primary, int price) {
            OnUICardBought(bought, primary, price);
        });
    }
}

void ShopMetaMinigame::Close() {
    if (_shopMetaCamera) {
        _shopMetaCamera->Close();
        _shopMetaCamera->SequenceCompleted.Unsubscribe(*this);
    }
    for (const auto& card : _cards) {
        if (!card) continue;
        card->Close();
        card->UICardBought.Unsubscribe(*this);
    }
    if (_chest) _chest->Close();
    StopWaitingForEvolution();
    _sequencedUICards.clear();
    gameObject().SetActive(false);
    VibrationManager::StopAllHaptics();
}

void ShopMetaMinigame::OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price) {
    SendBuyEvent(card);
    if (price == 0 && _shopMetaCamera) _shopMetaCamera->ReleaseAllFingers();
    ShopBoughtItem.Raise(primary, price);
    card.UpdateCard();
    _sequencedUICards.emplace_back(card);
    // A size of 1 means no other flight is under way. If B is bought while A is in flight, the
    // queue holds A and B and nothing is asked; B gets its turn once A is erased.
    if (_sequencedUICards.size() == 1) AskForHeadFlight();
}

void ShopMetaMinigame::AskForHeadFlight() {
    // The head stays queued during its flight, and also when nobody listens for flights.
    if (_sequencedUICards.empty() || NewSequenceReceived.Count() == 0) return;
    if (const ShopMetaUICardBehaviour* head = _sequencedUICards.front().Get())
        NewSequenceReceived.Raise(head->Sequence());
}

void ShopMetaMinigame::OnSequenceCompleted() {
    // While an evolution runs, _evolvingItem is set and a further completion is ignored.
    if (_sequencedUICards.empty() || _evolvingItem) return;
    ShopMetaUICardBehaviour* head = _sequencedUICards.front().Get();
    ShopMetaItemBehaviour* item = head ? head->CorrespondingItem() : nullptr;
    if (!item) {
        // Without an item no evolution could report its end, so the entry is dropped here to keep
        // the queue moving.
        _sequencedUICards.erase(_sequencedUICards.begin());
        AskForHeadFlight();
        return;
    }
    _evolvingItem = engine::Ref<ShopMetaItemBehaviour>(*item);
    // Subscribed before UpdateObject, so that a completion raised inside that call is heard too.
    item->EvolveAnimComplete.Subscribe(*this, [this] { OnObjectEvolutionComplete(); });
    item->UpdateObject(static_cast<int>(head->State()));
    VibrationManager::ContinuousHaptic(0.5f, 0.22f, 0.5f);
}

void ShopMetaMinigame::OnObjectEvolutionComplete() {
    // Must clear _evolvingItem before the next flight is asked for, or the guard in
    // OnSequenceCompleted would swallow that flight's completion.
    StopWaitingForEvolution();
    if (!_sequencedUICards.empty()) _sequencedUICards.erase(_sequencedUICards.begin());
    AskForHeadFlight();
}

void ShopMetaMinigame::StopWaitingForEvolution() {
    if (ShopMetaItemBehaviour* item = _evolvingItem.Get()) item->EvolveAnimComplete.Unsubscribe(*this);
    _evolvingItem = {};
}

namespace {

// Re-tests every card's prerequisites and stores the side's states, one per card.
void StoreSideStates(const ShopMetaMinigame& shop, bool heaven) {
    std::vector<UICardState> states;
    states.reserve(shop.Cards().size());
    for (const auto& card : shop.Cards()) {
        if (!card) {
            // An empty slot still adds an entry, so that states[i] belongs to card i, the pairing
            // Open relies on.
            states.push_back(UICardState::Locked);
            continue;
        }
        // The card just bought already has its new state, which may be what another card was
        // waiting for.
        card->CheckPrerequisites();
        states.push_back(card->State());
    }
    GameDataManager::UpdateUICards(heaven, std::move(states));
}

}  // namespace

// Storing comes before the base handler, so listeners of ShopBoughtItem find the new states
// already saved.
void HeavenShopMetaMinigame::OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price) {
    StoreSideStates(*this, true);
    ShopMetaMinigame::OnUICardBought(card, primary, price);
}

void HellShopMetaMinigame::OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price) {
    StoreSideStates(*this, false);
    ShopMetaMinigame::OnUICardBought(card, primary, price);
}

}  // namespace game
