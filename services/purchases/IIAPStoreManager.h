#pragma once
// The in-app purchase service: initialise it with a catalogue, ask what can be bought, start a
// purchase and hear how it ended. Each event is reached through an accessor (subscribe to it
// with an owner or keep the token). Only an offline implementation exists
// (services/purchases/offline/IAPStoreManager.h). Main thread only.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vantora::Qarvel {

class IAPStoreCatalog;

class IIAPStoreManager {
public:
    virtual ~IIAPStoreManager() = default;

    virtual engine::Event<>& StoreInitialized() = 0;
    virtual engine::Event<>& StoreInitializeFailed() = 0;
    virtual engine::Event<std::string>& PurchaseCompleted() = 0;  // the product id
    virtual engine::Event<std::string>& PurchaseFailed() = 0;     // the product id
    virtual engine::Event<bool>& TransactionsRestored() = 0;

    // `container` is a task host for implementations that need one.
    virtual void Initialize(engine::Component& container, std::shared_ptr<IAPStoreCatalog> storeCatalog) = 0;
    virtual bool IsInitialized() = 0;
    virtual bool IsProductInList(const std::string& productID) = 0;
    virtual bool IsProductAvailableToPurchase(const std::string& productID) = 0;
    virtual void InitiatePurchase(const std::string& productID) = 0;
    virtual void RestorePurchase() = 0;
};

}  // namespace Vantora::Qarvel
