#pragma once
// Text encryption for small local files: a text becomes the Base64 text of its AES-256-CBC
// ciphertext, and back.
//
// - Key: the UTF-8 bytes of the key string, which must be exactly 32 bytes (32 ASCII characters).
//   IV: the UTF-8 bytes of the key string's first 16 characters, which must be exactly 16 bytes.
//   (The IV is thus fixed per key: equal plain texts give equal cipher texts. That is the file
//   format this store has always had; it hides the content from casual reading, it does not
//   authenticate it.)
// - Cipher: AES with a 256-bit key, CBC mode, PKCS#7 padding, through OpenSSL's EVP layer.
// - Encryption writes the plain text's UTF-8 bytes (no byte-order mark) and returns standard
//   Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
// - Decryption reads Base64, decrypts and returns the plain text, which must be valid UTF-8.
//
// Errors (exceptions, so a caller catches one place):
// - ArgumentError, checked first in the order text, key, IV: an empty plain text names
//   "plainText" (encryption), an empty cipher text "cipherText" (decryption); an empty or
//   wrong-sized key names "key"; a key whose first 16 characters are not 16 bytes names "iv".
// - ArgumentError "Wrong Decryption Key": anything that fails while decrypting or reading the
//   plain text (a wrong key, a damaged or truncated cipher text, bad padding, invalid UTF-8).
// - Base64FormatError: a cipher text that is not strict Base64 (other characters, blanks or line
//   breaks, a length that is not a multiple of 4, misplaced padding).

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantora::Security {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(std::string paramName, const std::string& message)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class Base64FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VantoraSecurity {
public:
    VantoraSecurity() = delete;

    static std::string EncryptStringAES(std::string_view plainText, std::string_view key);
    static std::string DecryptStringAES(std::string_view cipherText, std::string_view key);

    // Standard Base64 (used by the two above; exposed for the file's readers and tests).
    static std::string ToBase64(std::string_view bytes);
    static std::string FromBase64(std::string_view text);
};

}  // namespace Vantora::Security
