#pragma once
// The purchases catalogue: the product list, and the purchase states of its non-consumable
// products kept in one encrypted file in the data directory.
//
// Initialize() computes the file's path and loads the saved states into the products;
// SetPurchaseStatus() changes one product's state and rewrites the whole file.
//
// The file: "<data dir>/Vantora/<hex of saveFileName>.dat" (the name's UTF-8 bytes as upper-case
// hexadecimal; "PurcasedProducts" gives "507572636173656450726F6475637473.dat"). It holds one
// serialised text (NrbfString.h), the Base64 cipher text (VantoraSecurity.h) of compact JSON:
//     {"productInfos":[{"id":"remove_ads","purchaseStatus":1},...]}
// one object per non-consumable product in list order, keys in that order.
//
// Choices beyond the old store, each because the old behaviour lost purchases or hid failures:
// - The cipher key is a setting, "PurchasesCipherKey" of the services settings
//   (services/root/QarvelSettings.h), whose default is the key every existing file was written
//   with. A key that is not 32 bytes of UTF-8 is reported at Initialize() and the catalogue then
//   neither loads nor saves (the old file is left as it is).
// - The file is replaced through a temporary file and a rename (engine/storage/AtomicFile.h): a
//   crash while saving leaves the previous file, never a torn one.
// - A failed save is reported: SetPurchaseStatus() returns false and puts the product's previous
//   state back, so memory never claims a state the file does not hold.
// - The reader is strict (NrbfString::Read, strict Base64, strict UTF-8, and JSON whose
//   "productInfos" entries each have a text "id" and a "purchaseStatus" of 0, 1 or 2); a file
//   over 1 MiB is not read. Anything else is reported and every product keeps its state.
//   Unknown keys in the JSON are ignored.
//
// Log lines (exact texts; {0} is the failure's message):
//   info   "IAPStoreCatalog - file couldn't find"
//   info   "IAPStoreCatalog - error while loading: {0}"        cipher or JSON failures
//   error  "IAPStoreCatalog - error while loading - open file : {0}"   unreadable or not the format
//   error  "IAPStoreCatalog - error while saving : {0}"
//
// Before Initialize() (or when the data directory is unknown) nothing is loaded or saved.
// Main thread only; all file work is synchronous.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/purchases/ProductInfo.h"

namespace Vantora::Qarvel {

class IAPStoreCatalog {
public:
    struct ProductPurchaseInfo {
        ProductPurchaseInfo() = default;
        ProductPurchaseInfo(std::string id, PurchaseStatus purchaseStatus)
            : id(std::move(id)), purchaseStatus(purchaseStatus) {}
        std::string id;
        PurchaseStatus purchaseStatus = PurchaseStatus::None;
    };
    struct ProductPurchaseInfos {
        std::vector<ProductPurchaseInfo> productInfos;
    };

    static constexpr std::string_view SecurityKeySetting = "PurchasesCipherKey";
    static constexpr std::string_view DefaultSecurityKey = "Rk4TqW8zLm2NcX7vBp5HsD3gFj9YtA6e";
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

    // The cipher key: the setting, or its default.
    std::string SecurityKey() const;

    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // The first product with this id, or null.
    std::shared_ptr<ProductInfo> GetProductInfo(std::string_view productId) const;
    // Sets the first product with this id and saves. An id no product has changes nothing, writes
    // nothing and returns true. Returns false when the file could not be written; the product's
    // previous state is then restored.
    bool SetPurchaseStatus(std::string_view productId, PurchaseStatus purchaseStatus);

    std::vector<std::shared_ptr<ProductInfo>> productList;
    std::string saveFileName = "PurcasedProducts";
    std::filesystem::path savePath;  // computed by Initialize()

private:
    bool SavePurchases();
    void LoadPurchases();
    static std::string HexStringEncode(std::string_view plainText);

    std::string _key;
    bool _initialized = false;
    bool _usable = false;  // a data directory and a valid key
};

}  // namespace Vantora::Qarvel
