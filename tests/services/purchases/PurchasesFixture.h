#pragma once
// A test world with an open preference store and a catalogue of two non-consumable products and
// one consumable, plus readers of the purchases file.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/purchases/IAPStoreCatalog.h"
#include "services/purchases/NrbfString.h"
#include "services/purchases/VantoraSecurity.h"
#include "services/root/QarvelSettings.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::test {

inline std::shared_ptr<ProductInfo> Product(std::string id, ProductType type,
                                            PurchaseStatus status = PurchaseStatus::None) {
    return std::make_shared<ProductInfo>(std::move(id), type, "", "", "title", "description", "EUR", 1.99f,
                                         status, "");
}

class PurchasesTest : public ::testing::Test {
protected:
    PurchasesTest() { engine::PlayerPrefs::Open(world.DataDir()); }

    // A catalogue of the fixture's products (fresh objects each time, as a new run would have).
    std::shared_ptr<IAPStoreCatalog> MakeCatalog() const {
        auto catalog = std::make_shared<IAPStoreCatalog>();
        catalog->productList = {Product("remove_ads", ProductType::NonConsumable),
                                Product("coins_100", ProductType::Consumable),
                                Product("vip_pass", ProductType::NonConsumable)};
        return catalog;
    }
    std::filesystem::path FilePath() const {
        return world.DataDir() / "Vantora" / "507572636173656450726F6475637473.dat";
    }
    std::string FileBytes() const { return engine::ReadFile(FilePath()).value_or("<no file>"); }
    // The plain text of the purchases file under the default key.
    std::string FileJson() const {
        return Security::VantoraSecurity::DecryptStringAES(NrbfString::Read(FileBytes()),
                                                           IAPStoreCatalog::DefaultSecurityKey);
    }
    void WriteFile(const std::string& bytes) const {
        std::filesystem::create_directories(FilePath().parent_path());
        ASSERT_TRUE(engine::WriteFileAtomically(FilePath(), bytes));
    }
    void WriteJson(const std::string& json,
                   std::string_view key = IAPStoreCatalog::DefaultSecurityKey) const {
        WriteFile(NrbfString::Write(Security::VantoraSecurity::EncryptStringAES(json, key)));
    }
    void WriteSettings(const std::string& json) const {
        std::ofstream(world.DataDir() / std::string(QarvelSettings::FileName)) << json;
        QarvelSettings::Reload();
    }
    static PurchaseStatus StatusOf(const IAPStoreCatalog& catalog, const std::string& id) {
        return catalog.GetProductInfo(id)->purchaseStatus;
    }

    engine::test::TestWorld world;
};

}  // namespace Vantora::Qarvel::test
