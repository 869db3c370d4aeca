/*
 * Stores the purchase states of the non-consumable products in one file and puts them back at
 * start-up. A save takes the product list through JSON, the cipher and the string record to an
 * atomic file write; a load undoes the same layers in reverse order. Both need the path, the key
 * and the usable flag that Initialize sets. The product list has to be filled before Initialize
 * runs, because a loaded state is applied only to a product already found in the list.
 */
#include "services/purchases/IAPStoreCatalog.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/purchases/NrbfString.h"
#include "services/purchases/VantoraSecurity.h"
#include "services/root/QarvelSettings.h"

namespace Vantora::Qarvel {
namespace {

using Security::VantoraSecurity;

// An ordered_json object writes its keys in the order they were inserted, and dump() without an
// indent gives compact text. A single product "a" that was bought becomes
// {"productInfos":[{"id":"a","purchaseStatus":1}]}. dump() throws on an id that is not valid
// UTF-8, and SavePurchases catches that as a failed save.
std::string ToJson(const IAPStoreCatalog::ProductPurchaseInfos& infos) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& info : infos.productInfos) {
        nlohmann::ordered_json entry;
        entry["id"] = info.id;
        entry["purchaseStatus"] = static_cast<std::int32_t>(info.purchaseStatus);
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["productInfos"] = std::move(list);
    return root.dump();
}

// One bad entry throws and discards the whole result, so LoadPurchases applies either the full
// list or nothing. A record without "productInfos" counts as an empty list, not as an error.
IAPStoreCatalog::ProductPurchaseInfos FromJson(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text);  // throws on malformed text
    if (!root.is_object()) throw std::runtime_error("the purchases record is not a JSON object");
    IAPStoreCatalog::ProductPurchaseInfos infos;
    const auto list = root.find("productInfos");
    if (list == root.end()) return infos;
    if (!list->is_array()) throw std::runtime_error("\"productInfos\" is not a list");
    for (const auto& entry : *list) {
        if (!entry.is_object()) throw std::runtime_error("an entry of \"productInfos\" is not an object");
        const auto id = entry.find("id");
        const auto status = entry.find("purchaseStatus");
        // The id is checked before the status so that the status error below can quote it.
        if (id == entry.end() || !id->is_string()) throw std::runtime_error("an entry has no text \"id\"");
        // The number is range-checked as 64 bits before it is narrowed to the enum: 4294967297 is
        // refused here, where a 32-bit cast would have turned it into 1.
        if (status == entry.end() || !status->is_number_integer() ||
            !IsPurchaseStatus(status->get<std::int64_t>()))
            throw std::runtime_error("the entry \"" + id->get<std::string>() +
                                     "\" has no valid \"purchaseStatus\"");
        infos.productInfos.emplace_back(id->get<std::string>(),
                                        static_cast<PurchaseStatus>(status->get<std::int64_t>()));
    }
    return infos;
}

}  // namespace

std::string IAPStoreCatalog::SecurityKey() const {
    return QarvelSettings::GetString(SecurityKeySetting, DefaultSecurityKey);
}

// Each byte gives two digits, high half first, so "P" (0x50) becomes "50". The step through
// unsigned char matters where char is signed: a byte above 0x7F would otherwise give a negative
// index into Digits.
std::string IAPStoreCatalog::HexStringEncode(std::string_view plainText) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(plainText.size() * 2);
    for (const char c : plainText) {
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(Digits[byte >> 4]);
        hex.push_back(Digits[byte & 0x0F]);
    }
    return hex;
}

void IAPStoreCatalog::Initialize() {
    _initialized = true;
    // Cleared first, so a repeated call that returns early also switches saving off.
    _usable = false;
    const std::filesystem::path& data = engine::PlayerPrefs::DataPath();
    if (data.empty()) {
        engine::log::Error(
            "IAPStoreCatalog - the data directory is not known; purchases are neither loaded nor saved");
        return;
    }
    savePath = data / "Vantora" / (HexStringEncode(saveFileName) + ".dat");
    _key = SecurityKey();
    // The probe text is "{}" because EncryptStringAES refuses empty text whatever the key. The
    // result is dropped; only the exception matters.
    try {
        // A probe of the key alone, so a bad setting is reported once, here, in plain words.
        VantoraSecurity::EncryptStringAES("{}", _key);
    } catch (const std::exception& e) {
        engine::log::Error(
            "IAPStoreCatalog - the cipher key setting \"{}\" is not usable ({}); purchases are "
            "neither loaded nor saved",
            SecurityKeySetting, e.what());
        return;
    }
    // Depends on the directory and the key, not on how the load below ends.
    _usable = true;
    LoadPurchases();
}

// Null entries in the list are skipped, and with duplicate ids the earliest entry wins.
std::shared_ptr<ProductInfo> IAPStoreCatalog::GetProductInfo(std::string_view productId) const {
    for (const auto& product : productList)
        if (product && product->id == productId) return product;
    return nullptr;
}

bool IAPStoreCatalog::SetPurchaseStatus(std::string_view productId, PurchaseStatus purchaseStatus) {
    const std::shared_ptr<ProductInfo> product = GetProductInfo(productId);
    if (!product) return true;
    const PurchaseStatus previous = product->purchaseStatus;
    // The product is changed before the save because SavePurchases builds the file from the
    // products themselves; the old state is kept so a failed save can be undone. For a consumable
    // the file is still rewritten, but without that product.
    product->purchaseStatus = purchaseStatus;
    if (SavePurchases()) return true;
    product->purchaseStatus = previous;
    return false;
}

bool IAPStoreCatalog::SavePurchases() {
    if (!_usable) {
        engine::log::Error(
            "IAPStoreCatalog - error while saving : the catalogue is not initialised with a data "
            "directory and a valid cipher key");
        return false;
    }
    ProductPurchaseInfos infos;
    for (const auto& product : productList)
        if (product && product->type == ProductType::NonConsumable)
            infos.productInfos.emplace_back(product->id, product->purchaseStatus);
    try {
        std::error_code error;
        // create_directories also returns false when the directory already exists, so success is
        // judged by the error code alone.
        std::filesystem::create_directories(savePath.parent_path(), error);
        if (error)
            throw std::runtime_error("could not create " + savePath.parent_path().string() + ": " +
                                     error.message());
        const std::string bytes = NrbfString::Write(VantoraSecurity::EncryptStringAES(ToJson(infos), _key));
        if (!engine::WriteFileAtomically(savePath, bytes))
            throw std::runtime_error("could not write " + savePath.string());
    } catch (const std::exception& e) {
        engine::log::Error("IAPStoreCatalog - error while saving : {}", e.what());
        return false;
    }
    return true;
}

void IAPStoreCatalog::LoadPurchases() {
    std::error_code error;
    // The overload with an error code does not throw; a failed query gives false and is treated
    // like an absent file.
    if (!std::filesystem::exists(savePath, error)) {
        engine::log::Info("IAPStoreCatalog - file couldn't find");
        return;
    }
    std::string text;
    try {
        const std::uintmax_t size = std::filesystem::file_size(savePath, error);
        if (error) throw std::runtime_error(error.message());
        // The size is tested before the read, so an oversized file is not brought into memory.
        if (size > MaxFileBytes)
            throw std::runtime_error("the file holds " + std::to_string(size) + " bytes");
        const std::optional<std::string> bytes = engine::ReadFile(savePath);
        if (!bytes) throw std::runtime_error("could not read " + savePath.string());
        text = NrbfString::Read(*bytes);
    } catch (const std::exception& e) {
        engine::log::Error("IAPStoreCatalog - error while loading - open file : {}", e.what());
        return;
    }
    ProductPurchaseInfos infos;
    try {
        infos = FromJson(VantoraSecurity::DecryptStringAES(text, _key));
    } catch (const std::exception& e) {
        engine::log::Info("IAPStoreCatalog - error while loading: {}", e.what());
        return;
    }
    // Saved ids with no product in the list are passed over, and the next save, built from the
    // list, no longer holds them. If an id occurs twice in the file, the later entry wins.
    for (const auto& info : infos.productInfos)
        if (const auto product = GetProductInfo(info.id)) product->purchaseStatus = info.purchaseStatus;
}

}  // namespace Vantora::Qarvel
