/*
 * Checks the prefix and level of each logging operation, and the composite formatting behind the
 * Format variants. Arguments are put into numbered holes first and the result is then written with
 * its prefix. A format that cannot be applied is still logged as it stands, after a warning.
 */
#include "services/root/QarvelLogger.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

TEST(QarvelLoggerTest, EachOperationWritesOneLineOfItsTemplateAndLevel) {
    struct Case {
        const char* name;
        std::function<void()> call;
        Level level;
        const char* text;
    };
    // The calls are stored as functions so that each runs later, inside a capture of its own.
    const Case cases[] = {
        {"Log", [] { QarvelLogger::Log("hello"); }, Level::Info, "Qarvel -> hello"},
        {"LogFormat",
         [] {
             QarvelLogger::LogFormat("{0} of {1}", {3, "units"});
         },
         Level::Info, "Qarvel -> 3 of units"},
        {"Log label", [] { QarvelLogger::Log("Ads", "ready"); }, Level::Info, "Qarvel - Ads -> ready"},
        {"LogFormat label",
         [] {
             // Holes pick arguments by index, not by position, so 1 and 2 come out as 2/1.
             QarvelLogger::LogFormat("Ads", "{1}/{0}", {1, 2});
         },
         Level::Info, "Qarvel - Ads -> 2/1"},
        {"LogError", [] { QarvelLogger::LogError("broken"); }, Level::Error, "Qarvel -> broken"},
        {"LogErrorFormat", [] { QarvelLogger::LogErrorFormat("{{{0}}}", {"x"}); }, Level::Error,
         "Qarvel -> {x}"},
        // The labelled error operations write at the information level.
        {"LogError label", [] { QarvelLogger::LogError("Fill", "wrong"); }, Level::Info,
         "Qarvel - Fill -> wrong"},
        {"LogErrorFormat label", [] { QarvelLogger::LogErrorFormat("Fill", "{0}", {2.5}); }, Level::Info,
         "Qarvel - Fill -> 2.5"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.call();
        // Stops the test unless there is exactly one entry, because the checks below index the
        // first.
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, c.level) << c.name;
        EXPECT_EQ(log.Entries()[0].text, c.text) << c.name;
    }
}

TEST(QarvelLoggerTest, CompositeFormatsTakeAlignmentAndFormatStrings) {
    struct Case {
        const char* format;
        FormatArgs args;
        const char* text;
    };
    // A hole is {index,alignment:format}. The alignment is a minimum width applied after
    // formatting, to the right if positive and to the left if negative: -3.14159 with {0,8:F1}
    // becomes "-3.1" and then gains four spaces. In custom formats 0 forces a digit and # drops an
    // empty one, so 0.5 with #.## is ".5". Doubled braces stand for one literal brace.
    const Case cases[] = {
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,3}]", {"long text"}, "[long text]"},  // wider than the alignment: nothing cut
        {"{0:F2}", {3.14159}, "3.14"},
        {"{0:F0}", {7}, "7"},
        {"{0:F1}/{1:F0}", {2.25, 0.5}, "2.3/1"},  // halfway: away from zero
        {"{0:F2}", {9.999}, "10.00"},
        {"{1:0.0}", {"x", 2.26}, "2.3"},
        {"{0,8:F1}|", {-3.14159}, "    -3.1|"},
        {"{0:D4}", {7}, "0007"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:X}/{0:x4}", {255}, "FF/00ff"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:P1}", {0.125}, "12.5 %"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"{0:G3}", {3.14159}, "3.14"},
        {"{0:#,##0.00}", {1234.5}, "1,234.50"},
        {"{0:00}", {7}, "07"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.0 'kg'}", {1.25}, "1.3 kg"},
        {"{0:F2}", {"text"}, "text"},  // texts ignore the format string
        {"{0:F2}", {true}, "True"},
        {"{{{0,2:D}}}", {5}, "{ 5}"},
    };
    for (const Case& c : cases) {
        std::string text;
        ASSERT_TRUE(TryCompositeFormat(c.format, c.args, text)) << c.format;
        EXPECT_EQ(text, c.text) << c.format;
    }
    LogCapture log;
    // "2.5" is padded to six characters, so three spaces follow the one that ends the prefix.
    QarvelLogger::LogFormat("Ads", "{0,6:F1}s", {2.5});
    EXPECT_EQ(log.Count(Level::Info, "Qarvel - Ads ->    2.5s"), 1);
}

TEST(QarvelLoggerTest, AFormatThatDoesNotFitIsWrittenRawWithAWarning) {
    // Holes without an argument, broken braces, bad indexes and alignments, D on a number with a
    // fraction, an unknown specifier and an excessive width.
    for (const char* format :
         {"{1}", "{0", "{x}", "}", "{}", "{0,}", "{0,x}", "{0:D2}", "{0:Z}", "{0,1000000}"}) {
        LogCapture log;
        QarvelLogger::LogFormat(format, {2.5});
        // Both lines are expected: the warning, and the raw format at its usual level, so the
        // message is not lost.
        EXPECT_TRUE(log.Contains(Level::Warning, "does not fit")) << format;
        EXPECT_TRUE(log.Contains(Level::Info, std::string("Qarvel -> ") + format)) << format;
    }
}

}  // namespace
}  // namespace Vantora::Qarvel
