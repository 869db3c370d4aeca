/*
 * Fills a product from its full set of values, and later replaces its display data and tells the
 * subscribers.
 */
#include "services/purchases/ProductInfo.h"

#include <utility>

namespace Vantora::Qarvel {

ProductInfo::ProductInfo(std::string id, ProductType type, std::string appleAppStoreId,
                         std::string googlePlayStoreId, std::string title, std::string description,
                         std::string currencyCode, float price, PurchaseStatus purchaseStatus,
                         std::string trackingKey)
    : id(std::move(id)),
      type(type),
      appleAppStoreId(std::move(appleAppStoreId)),
      googlePlayStoreId(std::move(googlePlayStoreId)),
      trackingKey(std::move(trackingKey)),
      meta(std::move(title), std::move(description), std::move(currencyCode), price),
      purchaseStatus(purchaseStatus) {}

void ProductInfo::SetMeta(std::string title, std::string description, std::string currencyCode, float price) {
    // The new data is in place before the event is raised, so a subscriber that reads meta sees
    // the new values. The event is raised even when the values are the same as before.
    meta = ProductInfoMeta(std::move(title), std::move(description), std::move(currencyCode), price);
    OnMetaChanged.Raise();
}

}  // namespace Vantora::Qarvel
