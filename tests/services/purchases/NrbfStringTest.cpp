/*
 * Checks the bytes that NrbfString::Write makes of a string and how Read takes them apart: a
 * 22-byte header, a length in groups of seven bits, the text and a closing 0x0b. One test builds
 * the expected bytes by hand and reads them back, the other damages a valid record and matches the
 * error text.
 */
#include "services/purchases/NrbfString.h"

#include <string>

#include <gtest/gtest.h>

namespace Vantora::Qarvel {
namespace {

// The explicit length of 22 keeps the zero bytes; without it the string would end at the first one
// and be empty.
const std::string Header(
    "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00", 22);

TEST(NrbfStringTest, WritesTheRecordLayoutWithASevenBitLength) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    // The low seven bits come first, and a set high bit means another byte follows. 300 is 2 * 128
    // + 44, so it is written as 0xac (44 with the high bit) and 0x02. The other lengths sit on
    // both sides of the steps to two and three bytes.
    const Case cases[] = {
        {0, std::string("\x00", 1)}, {1, "\x01"},         {127, "\x7f"},           {128, "\x80\x01"},
        {300, "\xac\x02"},           {16383, "\xff\x7f"}, {16384, "\x80\x80\x01"},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'Q');
        const std::string bytes = NrbfString::Write(text);
        EXPECT_EQ(bytes, Header + c.prefix + text + "\x0b") << c.length;
        EXPECT_EQ(NrbfString::Read(bytes), text) << c.length;
        EXPECT_EQ(NrbfString::Read(bytes + "trailing bytes are ignored"), text) << c.length;
    }
}

TEST(NrbfStringTest, RejectsEveryTruncationAndEveryWrongField) {
    // A length of 200 takes two bytes, at 22 and 23, so the text starts at 24 and the whole record
    // is 225 bytes.
    const std::string good = NrbfString::Write(std::string(200, 'Q'));
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(NrbfString::Read(good.substr(0, n)), NrbfFormatError) << "cut at " << n;

    // Overwrites bytes in place, so the size and the later offsets stay as they were. A zero byte
    // must be passed with its length, or the replacement would be empty and damage nothing.
    auto with = [&](std::size_t at, std::string bytes) {
        std::string damaged = good;
        damaged.replace(at, bytes.size(), bytes);
        return damaged;
    };
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {with(0, "\x01"), "the first record type at byte 0 is 1, not 0"},
        {with(1, "\x02"), "the root id at byte 1 is 2, not 1"},
        {with(5, std::string("\x00", 1)), "the header id at byte 5"},
        {with(9, "\x02"), "the major version at byte 9"},
        {with(13, "\x01"), "the minor version at byte 13"},
        {with(17, "\x05"), "the second record type at byte 17 is 5, not 6"},
        {with(18, "\x02"), "the object id at byte 18"},
        {with(22, "\xca\x01"), "the data ends inside the string value"},  // 202 bytes claimed, 201 left
        {with(22, "\x80\x80\x80\x80\x80"), "runs past 5 bytes"},
        {with(22, "\xff\xff\xff\xff\x0f"), "does not fit a 32-bit integer"},
        {with(good.size() - 1, "\x0a"), "the record type after the string"},
    };
    for (const Case& c : cases) {
        try {
            NrbfString::Read(c.bytes);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const NrbfFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Vantora::Qarvel
