/*
 * Checks how IAPStoreCatalog keeps purchase states in an encrypted file and restores them. A state
 * change goes out as JSON, then AES and Base64 text, then a one-string binary record; Initialize
 * takes the same steps backwards and applies the entries to the product list. The tests compare
 * the written bytes with a separate computation, then feed in damaged, foreign and missing files.
 * States set before Initialize show whether a load that should have no effect left them alone.
 */
#include "services/purchases/IAPStoreCatalog.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/services/purchases/PurchasesFixture.h"

namespace Vantora::Qarvel::test {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

// The text is 94 bytes long. Entries follow the product list, and the status numbers are 1 for
// Purchased and 2 for Invalid.
constexpr std::string_view GoldenJson =
    R"({"productInfos":[{"id":"remove_ads","purchaseStatus":1},{"id":"vip_pass","purchaseStatus":2}]})";

// AES-256-CBC with PKCS#7 and Base64 straight through OpenSSL's EVP calls, with the key and IV
// spelled out as bytes: a second computation of the file's text, sharing no code with the store.
std::string EvpBase64Cipher(std::string_view plain) {
    const unsigned char key[32] = {'R', 'k', '4', 'T', 'q', 'W', '8', 'z', 'L', 'm', '2',
                                   'N', 'c', 'X', '7', 'v', 'B', 'p', '5', 'H', 's', 'D',
                                   '3', 'g', 'F', 'j', '9', 'Y', 't', 'A', '6', 'e'};
    const unsigned char* iv = key;  // the key's first 16 bytes
    // PKCS#7 adds 1 to 16 bytes, so one extra block is enough. The 94-byte golden text gets 2
    // bytes of padding and becomes 96.
    std::vector<unsigned char> cipher(plain.size() + 16);
    int n = 0, last = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);  // PKCS#7 padding is EVP's default
    EVP_EncryptUpdate(ctx, cipher.data(), &n, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    // The update call has written the full blocks, 80 bytes for the golden text, so the final
    // padded block must go right behind them at offset n.
    EVP_EncryptFinal_ex(ctx, cipher.data() + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    // Base64 turns each 3 bytes, rounded up, into 4 characters: 96 bytes give 128. The extra byte
    // is for the terminating zero that EVP_EncodeBlock writes but leaves out of its result, and
    // the resize below drops it.
    std::string base64(4 * ((n + last + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), cipher.data(), n + last);
    base64.resize(static_cast<std::size_t>(written));
    return base64;
}

TEST_F(PurchasesTest, WritesTheExpectedFileForKnownStatesAndReadsItBack) {
    auto catalog = MakeCatalog();
    catalog->Initialize();
    // The calls are made in a different order from the golden entries, and coins_100 is changed as
    // well, so the file must follow the product list and leave the consumable out.
    ASSERT_TRUE(catalog->SetPurchaseStatus("vip_pass", PurchaseStatus::Invalid));
    ASSERT_TRUE(catalog->SetPurchaseStatus("coins_100", PurchaseStatus::Purchased));
    ASSERT_TRUE(catalog->SetPurchaseStatus("remove_ads", PurchaseStatus::Purchased));

    // The one-string record: header, string record with id 1, a two-byte length (128), the Base64
    // text, the end record.
    const std::string base64 = EvpBase64Cipher(GoldenJson);
    // A length of 128 is the smallest that needs two length bytes, so the expected record covers
    // that form.
    ASSERT_EQ(base64.size(), 128u);
    // The explicit size of 24 is needed because the literal contains zero bytes: 17 for the
    // header, 1 for the record type, 4 for the id and 2 for the length. The length is stored seven
    // bits at a time, low part first, so 128 becomes 80 01.
    const std::string expected = std::string(
                                     "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
                                     "\x06\x01\x00\x00\x00\x80\x01",
                                     24) +
                                 base64 + "\x0b";
    EXPECT_EQ(FileBytes(), expected);

    auto next = MakeCatalog();
    next->Initialize();
    EXPECT_EQ(StatusOf(*next, "remove_ads"), PurchaseStatus::Purchased);
    EXPECT_EQ(StatusOf(*next, "vip_pass"), PurchaseStatus::Invalid);
    EXPECT_EQ(StatusOf(*next, "coins_100"), PurchaseStatus::None) << "consumables are not kept";

    // A change that makes the record shorter leaves exactly the new record.
    next->productList.pop_back();
    ASSERT_TRUE(next->SetPurchaseStatus("remove_ads", PurchaseStatus::None));
    EXPECT_EQ(FileJson(), R"({"productInfos":[{"id":"remove_ads","purchaseStatus":0}]})");
    // The JSON is now 57 bytes, padded to 64, which gives 88 Base64 characters and a one-byte
    // length. The total is 112 bytes against 153 before, so a file that was overwritten without
    // being cut would keep 41 old bytes.
    EXPECT_EQ(FileBytes().size(), 22u + 1u + 88u + 1u);
}

TEST_F(PurchasesTest, FileNameIsTheHexOfTheSaveNameInTheVantoraFolder) {
    auto catalog = MakeCatalog();
    catalog->Initialize();
    EXPECT_EQ(catalog->savePath, FilePath());

    IAPStoreCatalog named;
    named.saveFileName = "abc";
    named.Initialize();
    // The letters a, b and c are the bytes 61, 62 and 63 in hex.
    EXPECT_EQ(named.savePath, world.DataDir() / "Vantora" / "616263.dat");
}

TEST_F(PurchasesTest, SavesOnlyListedChangesAndKeepsConsumablesOutOfTheFile) {
    auto catalog = MakeCatalog();
    catalog->Initialize();
    // An unknown id still returns true, so the return value reports a failed save, not whether a
    // product was found.
    EXPECT_TRUE(catalog->SetPurchaseStatus("not_a_product", PurchaseStatus::Purchased));
    EXPECT_FALSE(std::filesystem::exists(FilePath())) << "an unknown id writes nothing";

    IAPStoreCatalog consumables;
    consumables.productList = {Product("coins_100", ProductType::Consumable)};
    consumables.Initialize();
    ASSERT_TRUE(consumables.SetPurchaseStatus("coins_100", PurchaseStatus::Purchased));
    // A change to a consumable does write the file, but its entry is left out, so the list is
    // empty.
    EXPECT_EQ(FileJson(), R"({"productInfos":[]})");
}

TEST_F(PurchasesTest, AppliesEntriesByIdLaterOnesWinningAndIgnoresUnknownKeys) {
    // The two vip_pass entries are applied in file order, 1 and then 2, so it ends as Invalid. The
    // entry for gone_product matches no listed product and is passed over, as are the extra keys
    // version and note.
    WriteJson(R"({"version":3,"productInfos":[{"id":"vip_pass","purchaseStatus":1,"note":"x"},)"
              R"({"id":"gone_product","purchaseStatus":1},{"id":"coins_100","purchaseStatus":2},)"
              R"({"id":"vip_pass","purchaseStatus":2}]})");
    auto catalog = MakeCatalog();
    catalog->GetProductInfo("remove_ads")->purchaseStatus = PurchaseStatus::Purchased;
    catalog->Initialize();
    EXPECT_EQ(StatusOf(*catalog, "vip_pass"), PurchaseStatus::Invalid);
    EXPECT_EQ(StatusOf(*catalog, "coins_100"), PurchaseStatus::Invalid) << "a consumable entry is applied";
    EXPECT_EQ(StatusOf(*catalog, "remove_ads"), PurchaseStatus::Purchased) << "no entry: keeps its state";
}

// A file that cannot be read as a record is logged as Error; a record whose text cannot be decoded
// or decrypted is logged as Info. In both cases Initialize leaves the product states as they were.
TEST_F(PurchasesTest, ABadFileIsAClearErrorAndEveryStateIsKept) {
    const std::string good = NrbfString::Write(
        Security::VantoraSecurity::EncryptStringAES(GoldenJson, IAPStoreCatalog::DefaultSecurityKey));
    std::string badBase64 = good;
    // The Base64 text starts at offset 24, so this changes its seventh character. The record
    // around it stays valid and the failure comes at the decoding step.
    badBase64[30] = '*';
    struct Case {
        const char* name;
        std::string bytes;
        Level level;
        std::string line;
    };
    // The good file has 153 bytes. Half of it, 76, ends inside the string value, while 152 bytes
    // hold the whole value and lack just the end record, so the two cases stop at different
    // places.
    const Case cases[] = {
        {"empty", "", Level::Error,
         "IAPStoreCatalog - error while loading - open file : the data ends inside"},
        {"truncated", good.substr(0, good.size() / 2), Level::Error,
         "IAPStoreCatalog - error while loading - open file : the data ends inside the string value"},
        {"no end record", good.substr(0, good.size() - 1), Level::Error,
         "IAPStoreCatalog - error while loading - open file : the data ends inside the message end record"},
        {"not the format", "{\"productInfos\":[]}", Level::Error,
         "IAPStoreCatalog - error while loading - open file : the first record type"},
        {"too large", std::string(IAPStoreCatalog::MaxFileBytes + 1, '\0'), Level::Error,
         "IAPStoreCatalog - error while loading - open file : the file holds"},
        {"bad base64", badBase64, Level::Info,
         "IAPStoreCatalog - error while loading: the text is not Base64"},
        {"other key",
         NrbfString::Write(
             Security::VantoraSecurity::EncryptStringAES(GoldenJson, "0123456789abcdef0123456789abcdef")),
         Level::Info, "IAPStoreCatalog - error while loading: Wrong Decryption Key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.bytes);
        auto catalog = MakeCatalog();
        // The good text holds 2 for vip_pass and 1 for remove_ads. Starting from Purchased and
        // None, an entry applied by mistake, or a reset, would change at least one of them.
        catalog->GetProductInfo("vip_pass")->purchaseStatus = PurchaseStatus::Purchased;
        LogCapture capture;
        catalog->Initialize();
        EXPECT_TRUE(capture.Contains(c.level, c.line));
        EXPECT_EQ(StatusOf(*catalog, "vip_pass"), PurchaseStatus::Purchased);
        EXPECT_EQ(StatusOf(*catalog, "remove_ads"), PurchaseStatus::None);
    }
}

// Most of these records begin with a valid remove_ads entry, so applying entries before the whole
// record has been checked would leave that product Purchased. The bad parts include an
// out-of-range status, a missing id, a status given as text, containers of the wrong kind and JSON
// that breaks off.
TEST_F(PurchasesTest, AJsonRecordOfTheWrongShapeIsRejectedWhole) {
    for (const std::string json :
         {R"({"productInfos":[{"id":"remove_ads","purchaseStatus":1},{"id":"vip_pass","purchaseStatus":7}]})",
          R"({"productInfos":[{"id":"remove_ads","purchaseStatus":1},{"purchaseStatus":1}]})",
          R"({"productInfos":[{"id":"remove_ads","purchaseStatus":"1"}]})", R"({"productInfos":{}})",
          R"([{"id":"remove_ads","purchaseStatus":1}])", R"({"productInfos":[{"id":"remove_ads",)"}) {
        SCOPED_TRACE(json);
        WriteJson(json);
        auto catalog = MakeCatalog();
        LogCapture capture;
        catalog->Initialize();
        EXPECT_TRUE(capture.Contains(Level::Info, "IAPStoreCatalog - error while loading: "));
        EXPECT_EQ(StatusOf(*catalog, "remove_ads"), PurchaseStatus::None)
            << "no entry of a bad record is applied";
    }
}

// A missing file is logged as Info, not Error, and the state set before Initialize survives.
TEST_F(PurchasesTest, AMissingFileKeepsEveryState) {
    auto catalog = MakeCatalog();
    catalog->GetProductInfo("remove_ads")->purchaseStatus = PurchaseStatus::Purchased;
    LogCapture capture;
    catalog->Initialize();
    EXPECT_TRUE(capture.Contains(Level::Info, "IAPStoreCatalog - file couldn't find"));
    EXPECT_EQ(StatusOf(*catalog, "remove_ads"), PurchaseStatus::Purchased);
}

TEST_F(PurchasesTest, AFailedSaveIsReportedAndPutsThePreviousStateBack) {
    // A plain file with the folder's name makes creating the folder fail, so the save cannot
    // succeed.
    std::ofstream(world.DataDir() / "Vantora") << "a file where the folder should be";
    auto catalog = MakeCatalog();
    catalog->Initialize();
    LogCapture capture;
    EXPECT_FALSE(catalog->SetPurchaseStatus("remove_ads", PurchaseStatus::Purchased));
    EXPECT_TRUE(capture.Contains(Level::Error, "IAPStoreCatalog - error while saving : could not create"));
    // The new status is taken back when the save fails, so memory does not claim a purchase that
    // the file lacks.
    EXPECT_EQ(StatusOf(*catalog, "remove_ads"), PurchaseStatus::None);
}

TEST_F(PurchasesTest, TheCipherKeyIsASetting) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    // The setting has to be written before the catalog is initialized, since the key is settled
    // there.
    WriteSettings(R"({"PurchasesCipherKey":")" + key + R"("})");
    auto catalog = MakeCatalog();
    catalog->Initialize();
    EXPECT_EQ(catalog->SecurityKey(), key);
    ASSERT_TRUE(catalog->SetPurchaseStatus("remove_ads", PurchaseStatus::Purchased));
    // Decrypting with the configured key shows that it was used for the file and not merely
    // reported by SecurityKey.
    EXPECT_EQ(
        Security::VantoraSecurity::DecryptStringAES(NrbfString::Read(FileBytes()), key),
        R"({"productInfos":[{"id":"remove_ads","purchaseStatus":1},{"id":"vip_pass","purchaseStatus":0}]})");

    // Back on the default key the file does not load, and the next save replaces it.
    WriteSettings("{}");
    auto defaultKey = MakeCatalog();
    LogCapture capture;
    defaultKey->Initialize();
    EXPECT_EQ(defaultKey->SecurityKey(), IAPStoreCatalog::DefaultSecurityKey);
    EXPECT_TRUE(capture.Contains(Level::Info, "IAPStoreCatalog - error while loading: Wrong Decryption Key"));
    EXPECT_EQ(StatusOf(*defaultKey, "remove_ads"), PurchaseStatus::None);
    ASSERT_TRUE(defaultKey->SetPurchaseStatus("vip_pass", PurchaseStatus::Purchased));
    // The failed load left remove_ads at None, so this save writes 0 for it: the purchase stored
    // under the other key is no longer in the file.
    EXPECT_EQ(
        FileJson(),
        R"({"productInfos":[{"id":"remove_ads","purchaseStatus":0},{"id":"vip_pass","purchaseStatus":1}]})");

    // A key of the wrong size is refused at once; nothing is loaded or written.
    WriteSettings(R"({"PurchasesCipherKey":"too short"})");
    auto badKey = MakeCatalog();
    badKey->Initialize();
    EXPECT_TRUE(
        capture.Contains(Level::Error, "the cipher key setting \"PurchasesCipherKey\" is not usable"));
    EXPECT_EQ(StatusOf(*badKey, "vip_pass"), PurchaseStatus::None);
    // The file still holds the record saved under the default key. Comparing its bytes shows that
    // the refused change neither rewrote nor emptied it.
    const std::string before = FileBytes();
    EXPECT_FALSE(badKey->SetPurchaseStatus("vip_pass", PurchaseStatus::Invalid));
    EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace Vantora::Qarvel::test
