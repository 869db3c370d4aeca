/*
 * Wraps one text in a fixed binary envelope and unwraps it again. Write puts down the constant
 * fields, the length prefix, the text and the end marker; Read takes the same fields in the same
 * order through a Reader whose position moves on with each one. A change to a field must be made
 * on both sides, or Read refuses what Write produced. The text is handled as plain bytes, and its
 * encoding is not checked here.
 */
#include "services/purchases/NrbfString.h"

#include <cstdint>
#include <limits>

namespace Vantora::Qarvel {
namespace {

constexpr std::uint8_t HeaderRecord = 0;
constexpr std::uint8_t StringRecord = 6;
constexpr std::uint8_t EndRecord = 11;

// Shifting an unsigned copy gives little-endian output whatever the host's byte order: 1 becomes
// 01 00 00 00 and -1 becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Reads fields in order and says where a missing or wrong one was.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return static_cast<std::uint8_t>(_bytes[_at++]);
    }
    std::int32_t Int32(const char* what) {
        Need(4, what);
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t{static_cast<std::uint8_t>(_bytes[_at + i])} << (8 * i);
        _at += 4;
        return static_cast<std::int32_t>(bits);
    }
    // The 64-bit parameters take both the single-byte and the Int32 fields without changing their
    // values. The caller passes the position because the reader has already moved past the field.
    void Expect(std::int64_t actual, std::int64_t expected, const char* what, std::size_t at) const {
        if (actual != expected)
            throw NrbfFormatError(std::string(what) + " at byte " + std::to_string(at) + " is " +
                                  std::to_string(actual) + ", not " + std::to_string(expected));
    }
    // Each byte adds 7 bits, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. Five bytes can carry
    // 35 bits, so the sum is kept in 64 bits and an excessive length is seen instead of being cut
    // off. A longer spelling than needed, such as 80 00 for zero, is accepted.
    std::size_t Length() {
        std::uint64_t value = 0;
        for (int i = 0; i < 5; ++i) {
            const std::uint8_t b = Byte("the string length");
            value |= std::uint64_t{b & 0x7Fu} << (7 * i);
            if ((b & 0x80) == 0) {
                if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                    throw NrbfFormatError("the string length does not fit a 32-bit integer");
                return static_cast<std::size_t>(value);
            }
        }
        throw NrbfFormatError("the string length runs past 5 bytes");
    }
    // Returns a view into the input, not a copy, so Read makes its own string from it.
    std::string_view Take(std::size_t n, const char* what) {
        Need(n, what);
        std::string_view part = _bytes.substr(_at, n);
        _at += n;
        return part;
    }
    std::size_t At() const { return _at; }

private:
    // The position never passes the end, so the subtraction cannot wrap, while adding a large n to
    // the position could.
    void Need(std::size_t n, const char* what) const {
        if (_bytes.size() - _at < n)
            throw NrbfFormatError(std::string("the data ends inside ") + what + " (at byte " +
                                  std::to_string(_at) + " of " + std::to_string(_bytes.size()) + ")");
    }

    std::string_view _bytes;
    std::size_t _at = 0;
};

}  // namespace

std::string NrbfString::Write(std::string_view text) {
    std::string out;
    // 28 is the most the envelope can add: 22 fixed bytes, up to 5 for the length and 1 for the
    // end record.
    out.reserve(text.size() + 28);
    out.push_back(static_cast<char>(HeaderRecord));
    PutInt32(out, 1);   // root id
    PutInt32(out, -1);  // header id
    PutInt32(out, 1);   // major version
    PutInt32(out, 0);   // minor version
    out.push_back(static_cast<char>(StringRecord));
    PutInt32(out, 1);  // object id
    auto length = static_cast<std::uint32_t>(text.size());
    // The loop tests at its end so that an empty text still gets its one length byte, 00.
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length != 0) b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (length != 0);
    out.append(text);
    out.push_back(static_cast<char>(EndRecord));
    return out;
}

std::string NrbfString::Read(std::string_view bytes) {
    Reader r(bytes);
    // The position is taken in a statement of its own before each field. C++ does not fix the
    // order in which arguments are evaluated, so calling At() inside Expect could report the
    // position after the field.
    std::size_t at = r.At();
    r.Expect(r.Byte("the header record"), HeaderRecord, "the first record type", at);
    at = r.At();
    r.Expect(r.Int32("the header"), 1, "the root id", at);
    at = r.At();
    r.Expect(r.Int32("the header"), -1, "the header id", at);
    at = r.At();
    r.Expect(r.Int32("the header"), 1, "the major version", at);
    at = r.At();
    r.Expect(r.Int32("the header"), 0, "the minor version", at);
    at = r.At();
    r.Expect(r.Byte("the string record"), StringRecord, "the second record type", at);
    at = r.At();
    r.Expect(r.Int32("the string record"), 1, "the object id", at);
    const std::size_t length = r.Length();
    std::string text(r.Take(length, "the string value"));
    at = r.At();
    r.Expect(r.Byte("the message end record"), EndRecord, "the record type after the string", at);
    return text;
}

}  // namespace Vantora::Qarvel
