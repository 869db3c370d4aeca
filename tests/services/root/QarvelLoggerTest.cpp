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
             QarvelLogger::LogFormat("Ads", "{1}/{0}", {1, 2});
         },
         Level::Info, "Qarvel - Ads -> 2/1"},
        {"LogError", [] { QarvelLogger::LogError("broken"); }, Level::Error, "Qarvel -> broken"},
        {"LogErrorFormat", [] { QarvelLogger::LogErrorFormat("{{{0}}}", {"x"}); }, Level::Error,
         "Qarvel -> {x}"},
        // Labelled errors are errors too.
        {"LogError label", [] { QarvelLogger::LogError("Fill", "wrong"); }, Level::Error,
         "Qarvel - Fill -> wrong"},
        {"LogErrorFormat label", [] { QarvelLogger::LogErrorFormat("Fill", "{0}", {2.5}); }, Level::Error,
         "Qarvel - Fill -> 2.5"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.call();
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, c.level) << c.name;
        EXPECT_EQ(log.Entries()[0].text, c.text) << c.name;
    }
}

TEST(QarvelLoggerTest, AFormatThatDoesNotFitIsWrittenRawWithAWarning) {
    for (const char* format : {"{1}", "{0", "{x}", "}", "{}"}) {
        LogCapture log;
        QarvelLogger::LogFormat(format, {"only"});
        EXPECT_TRUE(log.Contains(Level::Warning, "does not fit")) << format;
        EXPECT_TRUE(log.Contains(Level::Info, std::string("Qarvel -> ") + format)) << format;
    }
}

}  // namespace
}  // namespace Vantora::Qarvel
