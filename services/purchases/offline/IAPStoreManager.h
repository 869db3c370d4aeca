#pragma once
// The offline purchase service: simulates a store without one. A purchase succeeds 80 times in
// 100 (a uniform draw 0..99 of at least 20), else it fails; either way the outcome is stored in
// the catalogue (Purchased or Invalid) before the event is raised.
//
// - Initialize keeps the catalogue and initialises it (which loads the saved states).
// - IsProductInList / IsProductAvailableToPurchase: a product of the catalogue has the id.
// - InitiatePurchase(id): draw, store, raise PurchaseCompleted(id) or PurchaseFailed(id). An id
//   no product has stores nothing and still raises the drawn outcome, as a store simulator that
//   does not check ids would.
// - Before Initialize there is no catalogue: the queries answer false and a purchase is logged
//   as an error and raises PurchaseFailed.
// - RestorePurchase: a store only restores on iOS, so on this platform it does nothing.
// - StoreInitialized and StoreInitializeFailed are never raised.
//
// The draw comes from the world's random source; SetRandomDraw lets a test script it.
//
// Choices:
// - When the new state cannot be saved, the purchase is reported as PurchaseFailed whatever the
//   draw, and the catalogue keeps the product's earlier state: a purchase the file would forget
//   is not a purchase, and reporting it as completed would be a failure reported as success.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "services/purchases/IIAPStoreManager.h"

namespace Vantora::Qarvel::Development {

class IAPStoreManager final : public IIAPStoreManager {
public:
    engine::Event<>& StoreInitialized() override { return _storeInitialized; }
    engine::Event<>& StoreInitializeFailed() override { return _storeInitializeFailed; }
    engine::Event<std::string>& PurchaseCompleted() override { return _purchaseCompleted; }
    engine::Event<std::string>& PurchaseFailed() override { return _purchaseFailed; }
    engine::Event<bool>& TransactionsRestored() override { return _transactionsRestored; }

    void Initialize(engine::Component& container, std::shared_ptr<IAPStoreCatalog> storeCatalog) override;
    bool IsInitialized() override { return isInitialized; }
    bool IsProductInList(const std::string& productID) override;
    bool IsProductAvailableToPurchase(const std::string& productID) override {
        return IsProductInList(productID);
    }
    void InitiatePurchase(const std::string& productID) override;
    void RestorePurchase() override;

    // A draw in 0..99; the default uses engine::Random.
    void SetRandomDraw(std::function<int()> draw) { _draw = std::move(draw); }

private:
    void SendPurchaseCompleted(const std::string& productId) { _purchaseCompleted.Raise(productId); }
    void SendPurchaseFailed(const std::string& productId) { _purchaseFailed.Raise(productId); }
    void SendTransactionsRestored(bool success) { _transactionsRestored.Raise(success); }
    void OnInitialized() { _storeInitialized.Raise(); }
    void OnInitializeFailed() { _storeInitializeFailed.Raise(); }
    void HandleRestoreTransactionsCallback(bool success);

    engine::Event<> _storeInitialized;
    engine::Event<> _storeInitializeFailed;
    engine::Event<std::string> _purchaseCompleted;
    engine::Event<std::string> _purchaseFailed;
    engine::Event<bool> _transactionsRestored;

    engine::Ref<engine::Component> container;
    std::shared_ptr<IAPStoreCatalog> storeCatalog;
    bool isInitialized = false;
    std::function<int()> _draw;
};

}  // namespace Vantora::Qarvel::Development
