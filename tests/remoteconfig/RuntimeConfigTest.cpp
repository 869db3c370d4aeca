// One configuration document and its typed reads.
#include "remoteconfig/client/RuntimeConfig.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace {

using engine::log::Level;
using OrvikConfig::RuntimeConfig;

// Checks which texts become a configuration and how single values are then read: Parse either
// yields a document or refuses with an error text, and the typed getters return the value or the
// caller's default. A refusal concerns the shape of the whole document, while a bad value under
// one key spoils just that read and is logged.
TEST(RuntimeConfig, DocumentsThatAreNotConfigurationsAreRefused) {
    for (const char* text : {"", "not json", "[1]", R"({"assignmentId":"a"})", R"({"configs":[1]})",
                             R"({"configs":{},"assignmentId":5})",
                             R"({"configs":{"k":[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]}})"}) {
        // Fresh for each text, so a message left by an earlier refusal cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(RuntimeConfig::Parse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    const auto config = RuntimeConfig::Parse(R"({"assignmentId":"a-1","configs":{"ConfigID":"c7"}})");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->assignmentId(), "a-1");
    // Round trip: the text from ToJson must be accepted by Parse again with its settings intact.
    EXPECT_EQ(RuntimeConfig::Parse(config->ToJson())->GetString("ConfigID", ""), "c7");
}

TEST(RuntimeConfig, TypedReadsAcceptNumbersAsJsonOrText) {
    // No assignmentId here, so that member is optional; it is refused only when present with the
    // wrong type.
    const auto config = RuntimeConfig::Parse(R"({"configs":{
        "i":12, "is":" -4 ", "f":0.5, "fs":"2.25", "b":true, "bs":"FALSE", "l":9000000000, "t":"x", "n":7}})");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->GetInt("i", -1), 12);
    // Blanks around a number in text are ignored.
    EXPECT_EQ(config->GetInt("is", -1), -4);
    EXPECT_FLOAT_EQ(config->GetFloat("f", -1), 0.5f);
    EXPECT_FLOAT_EQ(config->GetFloat("fs", -1), 2.25f);
    EXPECT_TRUE(config->GetBool("b", false));
    // The default is the opposite of the expected value, so falling back to it would fail the
    // test.
    EXPECT_FALSE(config->GetBool("bs", true));
    // Above 2147483647, so it needs the 64-bit read.
    EXPECT_EQ(config->GetLong("l", -1), 9000000000LL);
    EXPECT_EQ(config->GetString("t", ""), "x");
    EXPECT_EQ(config->GetString("n", ""), "7");
    EXPECT_EQ(config->GetInt("absent", 3), 3);
}

TEST(RuntimeConfig, MalformedValuesAreLoggedWithTheKeyAndReadAsTheDefault) {
    // Each value misses for its own reason: 3000000000 is a valid JSON number but too large for
    // int, 1.5 is not cut to 1, and 1e300 fits a double but not a float.
    const auto config = RuntimeConfig::Parse(R"({"configs":{
        "empty":"", "word":"abc", "over":"99999999999", "overJson":3000000000, "frac":1.5,
        "hugeFloat":"1e300", "flag":"yes", "list":[1]}})");
    ASSERT_TRUE(config.has_value());
    struct Case {
        const char* key;
        // Deferred, so the read happens inside the loop while that case's log capture is open.
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"empty", [&] { return config->GetInt("empty", -1) == -1; }},
        {"word", [&] { return config->GetInt("word", -1) == -1; }},
        {"over", [&] { return config->GetInt("over", -1) == -1; }},
        {"overJson", [&] { return config->GetInt("overJson", -1) == -1; }},
        {"frac", [&] { return config->GetInt("frac", -1) == -1; }},
        {"hugeFloat", [&] { return config->GetFloat("hugeFloat", -1) == -1; }},
        {"flag", [&] { return config->GetBool("flag", true); }},
        {"list", [&] { return config->GetString("list", "d") == "d"; }},
    };
    for (const auto& c : cases) {
        engine::log::LogCapture capture;
        EXPECT_TRUE(c.readsDefault()) << c.key;
        // The closing quote is part of the match, so a message about "overJson" cannot pass for
        // one about "over".
        EXPECT_TRUE(capture.Contains(Level::Error, std::string("Remote config key \"") + c.key + "\""))
            << c.key;
    }
}

}  // namespace
