#include "services/purchases/offline/IAPStoreManager.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "services/purchases/IAPStoreCatalog.h"

namespace Vantora::Qarvel::Development {
namespace {

// This build never runs on iOS, the only platform whose store restores transactions.
constexpr bool RunningOnIOS = false;

}  // namespace

void IAPStoreManager::Initialize(engine::Component& host, std::shared_ptr<IAPStoreCatalog> catalog) {
    container = engine::Ref<engine::Component>(host);
    storeCatalog = std::move(catalog);
    if (storeCatalog) storeCatalog->Initialize();
    isInitialized = true;
}

bool IAPStoreManager::IsProductInList(const std::string& productID) {
    return storeCatalog && storeCatalog->GetProductInfo(productID) != nullptr;
}

void IAPStoreManager::InitiatePurchase(const std::string& productID) {
    if (!storeCatalog) {
        engine::log::Error("IAPStoreManager - a purchase of \"{}\" before the store has a catalogue fails",
                           productID);
        SendPurchaseFailed(productID);
        return;
    }
    const int draw = _draw ? _draw() : engine::Random::Range(0, 100);
    const bool succeeded = draw >= 20;
    const bool saved = storeCatalog->SetPurchaseStatus(
        productID, succeeded ? PurchaseStatus::Purchased : PurchaseStatus::Invalid);
    if (succeeded && saved) {
        SendPurchaseCompleted(productID);
    } else {
        SendPurchaseFailed(productID);
    }
}

void IAPStoreManager::RestorePurchase() {
    if (isInitialized && RunningOnIOS) HandleRestoreTransactionsCallback(true);
}

void IAPStoreManager::HandleRestoreTransactionsCallback(bool success) {
    engine::log::Info("Transactions restored: {}", success ? "True" : "False");
    SendTransactionsRestored(success);
}

}  // namespace Vantora::Qarvel::Development
