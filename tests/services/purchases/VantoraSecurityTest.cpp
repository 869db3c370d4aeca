/*
 * Pins the text encryption to a known ciphertext, then covers argument checks, the error for data
 * that does not decrypt, and the Base64 coding around it. Decryption undoes Base64 first and the
 * cipher second, so malformed Base64 and a wrong key surface as different exceptions.
 */
#include "services/purchases/VantoraSecurity.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Vantora::Security {
namespace {

// Exactly 32 bytes, as AES-256 needs. The IV is the key's first 16 characters, so equal text and
// key give equal ciphertext, and that is what makes a comparison with a fixed result possible.
constexpr std::string_view Key = "Rk4TqW8zLm2NcX7vBp5HsD3gFj9YtA6e";
constexpr std::string_view Json =
    R"({"productInfos":[{"id":"remove_ads","purchaseStatus":1},{"id":"vip_pass","purchaseStatus":2}]})";
// `openssl enc -aes-256-cbc -K <hex of Key> -iv <hex of Key's first 16 characters> -base64 -A`
constexpr std::string_view OpensslCipher =
    "I/kgQmgZFsz5xZ2Knf3eTxUtsDmOr8FKum9qYr0WHwlxF3KgPQmXR/FrsL+8/"
    "jFEVcjSWInddJziW6V8UxG4q96xlc23qRcJOFfPYuzy0Avs"
    "rxa8dk7RmEKc5ka41GCK";

TEST(VantoraSecurityTest, MatchesTheOpensslCommandLineAndRoundTripsUtf8) {
    EXPECT_EQ(VantoraSecurity::EncryptStringAES(Json, Key), OpensslCipher);
    EXPECT_EQ(VantoraSecurity::DecryptStringAES(OpensslCipher, Key), Json);

    // A text shorter than a block, one of exactly 16 bytes, which gains a whole block of padding,
    // multi-byte characters, and a text of many blocks.
    for (const std::string& text :
         std::vector<std::string>{"a", "exactly sixteen!", "Grüße, 世界 🎉", std::string(1000, 'x')}) {
        const std::string cipher = VantoraSecurity::EncryptStringAES(text, Key);
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_EQ(cipher.find('\n'), std::string::npos);
        EXPECT_EQ(VantoraSecurity::DecryptStringAES(cipher, Key), text);
    }
}

TEST(VantoraSecurityTest, ArgumentsAreCheckedTextFirstThenKeyThenIv) {
    // One byte short of 32; the table also tries one byte too many.
    const std::string shortKey(31, 'k');
    // 16 two-byte characters: 32 bytes of key, but the first 16 characters are not 16 bytes.
    std::string wideKey;
    for (int i = 0; i < 16; ++i) wideKey += "\xc3\xa9";
    struct Case {
        bool encrypt;
        std::string text;
        std::string key;
        std::string param;
    };
    // The order shows where several arguments are wrong at once: with text and key both empty, the
    // text is the one reported. The key that is wide enough but has a 32-byte prefix gets past the
    // key check and fails on the IV.
    const Case cases[] = {
        {true, "", "", "plainText"},  {false, "", "", "cipherText"},
        {true, "x", "", "key"},       {false, "AAAA", "", "key"},
        {true, "x", shortKey, "key"}, {true, "x", std::string(Key) + "x", "key"},
        {true, "x", wideKey, "iv"},   {false, std::string(OpensslCipher), wideKey, "iv"},
    };
    for (const Case& c : cases) {
        try {
            if (c.encrypt)
                VantoraSecurity::EncryptStringAES(c.text, c.key);
            else
                VantoraSecurity::DecryptStringAES(c.text, c.key);
            ADD_FAILURE() << "no error for text \"" << c.text << "\" and key \"" << c.key << "\"";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.ParamName(), c.param) << e.what();
        }
    }
}

TEST(VantoraSecurityTest, AnythingThatDoesNotDecryptIsTheWrongKey) {
    const std::string otherKey = "0123456789abcdef0123456789abcdef";
    std::string flipped(OpensslCipher);
    // This character ends the second-to-last group of four, so it changes the fourth byte from the
    // end, inside the last block. Choosing between A and B makes sure that the character really
    // changes.
    flipped[flipped.size() - 5] = flipped[flipped.size() - 5] == 'A' ? 'B' : 'A';  // damages the last block
    // One block of the right size whose decrypted padding is not valid, and below it five bytes,
    // which are not a whole block.
    const std::string oneBlock = VantoraSecurity::ToBase64(std::string(16, '\x01'));
    const std::string notABlock = VantoraSecurity::ToBase64("short");
    for (const std::string& cipher : {std::string(OpensslCipher), flipped, oneBlock, notABlock}) {
        // Only the intact ciphertext gets another key; the damaged ones use the right key and must
        // still give the same message. The conditional yields a temporary string, which the const
        // reference keeps alive for the iteration.
        const std::string& key = cipher == OpensslCipher ? otherKey : std::string(Key);
        try {
            VantoraSecurity::DecryptStringAES(cipher, key);
            ADD_FAILURE() << "decrypted " << cipher;
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Wrong Decryption Key");
        }
    }
}

TEST(VantoraSecurityTest, Base64IsStrict) {
    EXPECT_EQ(VantoraSecurity::ToBase64(""), "");
    EXPECT_EQ(VantoraSecurity::ToBase64("f"), "Zg==");
    EXPECT_EQ(VantoraSecurity::ToBase64("fo"), "Zm8=");
    EXPECT_EQ(VantoraSecurity::ToBase64("foo"), "Zm9v");
    EXPECT_EQ(VantoraSecurity::FromBase64("Zg=="), "f");
    EXPECT_EQ(VantoraSecurity::FromBase64("Zm8="), "fo");
    EXPECT_EQ(VantoraSecurity::FromBase64("Zm9vYmFy"), "foobar");
    EXPECT_EQ(VantoraSecurity::FromBase64(""), "");
    // The length is given because the decoded bytes begin with a zero.
    EXPECT_EQ(VantoraSecurity::FromBase64(std::string_view("AAEC", 4)), std::string("\x00\x01\x02", 3));

    // Besides wrong lengths, misplaced padding and foreign characters, this covers unused bits
    // that are not zero: in "Zh==" the h is 33, binary 100001, and its low four bits belong to no
    // byte, whereas the g in "Zg==" is 100000.
    for (const std::string& bad :
         std::vector<std::string>{"Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zm9v Zm9v", "Zm*v",
                                  "Z=g=", "Zh==", "Zm9=", "====", "Zm8=Zm8="}) {
        EXPECT_THROW(VantoraSecurity::FromBase64(bad), Base64FormatError) << bad;
    }
    EXPECT_THROW(VantoraSecurity::DecryptStringAES("not base64!", Key), Base64FormatError);
}

}  // namespace
}  // namespace Vantora::Security
