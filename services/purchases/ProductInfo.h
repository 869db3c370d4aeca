#pragma once
// One product of the purchases catalogue: its ids, its kind, its display data and whether it was
// bought. A catalogue keeps its products as shared objects (`std::shared_ptr<ProductInfo>`), so a
// product handed out by a lookup stays valid and reflects later changes, as a reference would.

#include <string>

#include "engine/core/Event.h"
#include "services/purchases/ProductType.h"
#include "services/purchases/PurchaseStatus.h"

namespace Vantora::Qarvel {

// The texts and price a store shows for a product.
struct ProductInfoMeta {
    ProductInfoMeta() = default;
    ProductInfoMeta(std::string title, std::string description, std::string currencyCode, float price)
        : title(std::move(title)),
          description(std::move(description)),
          currencyCode(std::move(currencyCode)),
          price(price) {}

    std::string title;
    std::string description;
    std::string currencyCode;
    float price = 0;
};

class ProductInfo {
public:
    ProductInfo() = default;
    ProductInfo(std::string id, ProductType type, std::string appleAppStoreId, std::string googlePlayStoreId,
                std::string title, std::string description, std::string currencyCode, float price,
                PurchaseStatus purchaseStatus, std::string trackingKey);
    ProductInfo(const ProductInfo&) = delete;
    ProductInfo& operator=(const ProductInfo&) = delete;

    // Overwrites the four display fields, then raises OnMetaChanged.
    void SetMeta(std::string title, std::string description, std::string currencyCode, float price);

    engine::Event<> OnMetaChanged;

    std::string id;  // the key of every lookup (exact, case-sensitive)
    ProductType type = ProductType::Consumable;
    std::string appleAppStoreId;
    std::string googlePlayStoreId;
    std::string trackingKey;
    ProductInfoMeta meta;
    PurchaseStatus purchaseStatus = PurchaseStatus::None;
};

}  // namespace Vantora::Qarvel
