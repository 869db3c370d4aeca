#include "engine/log/Log.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace engine::log {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LogTest : public testing::Test {
protected:
    void TearDown() override {
        CloseFile();
        SetLevel(Level::Info);
        fs::remove_all(_dir);
    }
    fs::path _dir = fs::temp_directory_path() / ("cg-log-" + std::to_string(::getpid()));
};

TEST_F(LogTest, CaptureRecordsLevelAndTextOfEveryLevel) {
    SetLevel(Level::Error);  // limits stderr and the file, not a capture
    LogCapture capture;
    Debug("debug {}", 1);
    Info("info {}", "two");
    Warn("warn {:.1f}", 3.0);
    Error("error {{braces}} {}", 4);

    ASSERT_EQ(capture.Entries().size(), 4u);
    EXPECT_EQ(capture.Entries()[0].level, Level::Debug);
    EXPECT_EQ(capture.Entries()[0].text, "debug 1");
    EXPECT_TRUE(capture.Contains(Level::Info, "info two"));
    EXPECT_TRUE(capture.Contains(Level::Warning, "warn 3.0"));
    EXPECT_TRUE(capture.Contains(Level::Error, "error {braces} 4"));
    EXPECT_FALSE(capture.Contains(Level::Error, "info two")) << "the level must match";
}

TEST_F(LogTest, FileGetsMessagesAtOrAboveTheLevel) {
    const fs::path file = _dir / "sub" / "cleaning-game.log";
    OpenFile(file);
    SetLevel(Level::Warning);
    Info("quiet line");
    Warn("loud line");
    CloseFile();
    Error("after closing");

    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("loud line"), std::string::npos) << text;
    EXPECT_EQ(text.find("quiet line"), std::string::npos) << text;
    EXPECT_EQ(text.find("after closing"), std::string::npos) << text;

    OpenFile(file);  // a new run starts a fresh file
    Error("second run");
    EXPECT_EQ(ReadAll(file).find("loud line"), std::string::npos);
}

TEST_F(LogTest, UnopenableFileIsReportedAndLoggingGoesOn) {
    fs::create_directories(_dir / "a-folder");
    LogCapture capture;
    OpenFile(_dir / "a-folder");
    EXPECT_TRUE(capture.Contains(Level::Error, "a-folder"));
    Info("still logging");
    EXPECT_TRUE(capture.Contains(Level::Info, "still logging"));
}

TEST_F(LogTest, WorkerThreadsLogConcurrently) {
    constexpr int Threads = 4;
    constexpr int PerThread = 100;
    const fs::path file = _dir / "threads.log";
    OpenFile(file);
    SetLevel(Level::Warning);  // keep stderr quiet; the capture and the file still see all
    LogCapture capture;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < PerThread; ++i) Warn("worker {} message {}", t, i);
        });
    }
    for (auto& w : workers) w.join();
    CloseFile();

    EXPECT_EQ(capture.Entries().size(), static_cast<size_t>(Threads * PerThread));
    EXPECT_TRUE(capture.Contains(Level::Warning, "worker 3 message 99"));
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        EXPECT_NE(line.find("] worker "), std::string::npos) << "garbled line: " << line;
    }
    EXPECT_EQ(lines, Threads * PerThread);
}

}  // namespace
}  // namespace engine::log
