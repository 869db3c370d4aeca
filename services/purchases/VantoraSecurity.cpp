/*
 * Encrypts text with AES-256 in CBC mode through OpenSSL and carries the result as Base64, and
 * does the reverse. Both directions refuse empty input and check the key before any cipher work.
 * Decryption also holds its input to strict Base64 and its output to strict UTF-8, so damaged data
 * or a wrong key tends to end in an exception, not in garbled text. Both directions derive their
 * cipher inputs from the key through the same helpers, so a change to one must be matched in the
 * other.
 */
#include "services/purchases/VantoraSecurity.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Vantora::Security {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t IvBytes = 16;
constexpr std::size_t IvCharacters = 16;

// Lets the unique_ptr release the OpenSSL context on every way out, including the throws below.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence's length and the top bits of the code point, and each
        // following byte adds 6 more: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. A continuation byte
        // in the lead position is refused.
        std::size_t length = 0;
        std::uint32_t cp = 0;
        if (b0 < 0x80) {
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            length = 2;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            length = 4;
            cp = b0 & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop reads its
        // remaining bytes.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuationByte(b)) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // The smallest value that needs this length exposes overlong forms: C0 80 decodes to 0,
        // which is below 0x80.
        const std::uint32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// The bytes of the first `characters` characters of a UTF-8 text (the whole text when shorter).
std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
    // A character is one byte plus the continuation bytes after it, so the count is meaningful
    // only for valid UTF-8. CheckKey tests that before it calls this.
    std::size_t end = 0;
    std::size_t seen = 0;
    while (end < text.size() && seen < characters) {
        ++end;
        while (end < text.size() && IsContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
        ++seen;
    }
    return text.substr(0, end);
}

void CheckKey(std::string_view key) {
    if (key.empty()) throw ArgumentError("key", "key: the key is empty");
    if (key.size() != KeyBytes || !IsValidUtf8(key))
        throw ArgumentError("key", "key: the key must be 32 bytes of UTF-8 (32 ASCII characters)");
    // A 32-byte key can still fail here: with one two-byte character among its first 16, those
    // characters take 17 bytes. Multi-byte characters in the rest of the key pass.
    if (FirstCharacters(key, IvCharacters).size() != IvBytes)
        throw ArgumentError("iv", "iv: the key's first 16 characters must be 16 bytes of UTF-8");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Returns -1 for everything outside the alphabet, "=" included, which is how FromBase64 finds
// padding in the wrong place.
int DecodedValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string VantoraSecurity::ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 16 bytes need 24. EVP_EncodeBlock also writes a
    // closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string VantoraSecurity::FromBase64(std::string_view text) {
    // EVP_DecodeBlock tolerates blanks and does not say how much padding there was, so the text
    // is checked here first: only the alphabet, whole quads, and at most two "=" at the very end.
    if (text.size() % 4 != 0)
        throw Base64FormatError("the text is not Base64: its length is not a multiple of 4");
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    // The two tests are independent, but a stray "=" does not get through: "AB=C" counts one
    // padding character, and the loop below then meets the "=" at index 2.
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (DecodedValue(text[i]) < 0)
            throw Base64FormatError("the text is not Base64: it holds other characters");
    // One "=" leaves 2 unused bits in the character before it, and two leave 4. Requiring zeros
    // there gives each byte sequence a single accepted spelling: "QQ==" is "A", while "QR==" is
    // refused.
    if (padding == 1 && (DecodedValue(text[text.size() - 2]) & 0x03) != 0)
        throw Base64FormatError("the text is not Base64: the bits before its padding are not zero");
    if (padding == 2 && (DecodedValue(text[text.size() - 3]) & 0x0F) != 0)
        throw Base64FormatError("the text is not Base64: the bits before its padding are not zero");

    std::string out(3 * (text.size() / 4), '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                                        static_cast<int>(text.size()));
    if (written < 0) throw Base64FormatError("the text is not Base64");
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" reports 3, and taking off 2
    // leaves the one real byte.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

std::string VantoraSecurity::EncryptStringAES(std::string_view plainText, std::string_view key) {
    if (plainText.empty()) throw ArgumentError("plainText", "plainText: there is nothing to encrypt");
    CheckKey(key);
    const std::string_view iv = FirstCharacters(key, IvCharacters);

    CipherContext context(EVP_CIPHER_CTX_new());
    // The extra 16 bytes hold the block padding, which adds 1 to 16 bytes: 2 bytes of text give 16
    // of cipher, and 16 give 32.
    std::string cipher(plainText.size() + 16, '\0');
    int length = 0;
    int finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    // The calls run left to right and stop at the first failure, so a null context is not used and
    // the final block is written right behind what the update produced.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &length, Bytes(plainText),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + length, &finalLength) != 1) {
        throw std::runtime_error("the cipher failed to encrypt");
    }
    cipher.resize(static_cast<std::size_t>(length + finalLength));
    return ToBase64(cipher);
}

std::string VantoraSecurity::DecryptStringAES(std::string_view cipherText, std::string_view key) {
    if (cipherText.empty()) throw ArgumentError("cipherText", "cipherText: there is nothing to decrypt");
    CheckKey(key);
    const std::string_view iv = FirstCharacters(key, IvCharacters);
    const std::string cipher = FromBase64(cipherText);

    // Shared by every check below, so a wrong length, a failed decryption and unreadable output
    // all give the same message. Bad Base64 has already thrown its own error above.
    const ArgumentError wrongKey("cipherText", "Wrong Decryption Key");
    if (cipher.empty() || cipher.size() % 16 != 0) throw wrongKey;
    CipherContext context(EVP_CIPHER_CTX_new());
    std::string plain(cipher.size() + 16, '\0');
    int length = 0;
    int finalLength = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &length, Bytes(cipher), static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + length, &finalLength) != 1) {
        throw wrongKey;
    }
    plain.resize(static_cast<std::size_t>(length + finalLength));
    // A wrong key can by chance leave padding that looks valid, so the cipher's success alone does
    // not prove the key; this check turns away results that are not text.
    if (!IsValidUtf8(plain)) throw wrongKey;
    return plain;
}

}  // namespace Vantora::Security
