// The IP country lookup: reading the reply, and the one GET against a loopback server.
#include "remoteconfig/IPLocation.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/root/QarvelSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::log::Level;
using Vantora::Qarvel::IPLocation::IPLocation;

// An empty component with no behaviour of its own: FetchCountry takes a component, and the tests
// put this one on a bare game object to have one to pass.
struct Host final : engine::Component {};

TEST(IPLocation, ReplyTable) {
    engine::test::TestWorld world;
    struct Case {
        const char* body;
        // No value here means that the reply carried a country but no status, so the stored status
        // is emptied rather than kept.
        std::optional<std::string> status;
        std::string country;
    };
    const Case cases[] = {
        {"", "Failed", "-"},  // no record
        {" \n", "Failed", "-"},
        {"null", "Failed", "-"},
        {"{not json", "NotRespondedYet", "-"},  // not valid JSON: nothing changes
        {"[1,2]", "NotRespondedYet", "-"},      // no object: nothing changes
        {R"({"country":"DE"})", std::nullopt, "DE"},
        {R"({"status":"success"})", "NotRespondedYet", "-"},  // no country: nothing changes
        {R"({"status":"fail","country":""})", "NotRespondedYet", "-"},
        {R"({"Status":"success","COUNTRY":"FR","city":"x"})", "success", "FR"},
        {R"({"country":"ABCDEFGHIJKLMNOPQRSTUVWXYZ"})", std::nullopt, "ABCDEFGHIJKLMNOP"},  // capped
        {R"({"country":"D\nE"})", std::nullopt, "DE"},
    };
    for (const auto& c : cases) {
        // The seed is the same for each case, so an expected "NotRespondedYet" with "-" means that
        // the reply left the data alone, while "Failed" means that it was overwritten.
        IPLocation::SetData({"NotRespondedYet", "-"});
        IPLocation::TakeReply(c.body);
        EXPECT_EQ(IPLocation::Data().Status, c.status) << c.body;
        EXPECT_EQ(IPLocation::Data().Country, c.country) << c.body;
    }
}

// Runs a real HTTP server on its own thread while the test thread steps the world, so a lookup
// takes its full path from the settings file to the stored country.
class IPLocationLookup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(world.DataDir());
        // This handler runs on the server's thread, which is why the request counter is atomic.
        // The body is the same for every status code, so an error reply still carries a country.
        server.Get("/json/", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = status;
            res.set_content(R"({"status":"success","country":"NL"})", "application/json");
        });
        // The system picks a free port, so parallel runs do not collide. The tests therefore build
        // the host setting from port instead of using a fixed one.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
        // The wait below keeps a test from sending its request before the server accepts any.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        IPLocation::SetSchemeForTests("http");
    }
    void TearDown() override {
        // Stop comes before join because the thread ends only when listening ends. Without the
        // join, destroying a thread that is still joinable would terminate the program.
        server.stop();
        thread.join();
    }
    void SetHost(const std::string& host) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Reload. The host is pasted in unescaped and must hold no quote or
        // backslash.
        std::ofstream(world.DataDir() / "services.json") << "{\"IPLocationHost\":\"" << host << "\"}";
        Vantora::Qarvel::QarvelSettings::Reload();
    }
    bool StepUntilAnswered() {
        // Up to 1000 rounds of at least 2 ms each give the reply about two seconds or more to
        // arrive. The world is stepped in between, and false means that neither an answer nor an
        // error was seen.
        for (int i = 0; i < 1000; ++i) {
            if (IPLocation::Data().Status != "NotRespondedYet" || answeredError()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.Step();
        }
        return false;
    }
    // An HTTP error leaves the status at "NotRespondedYet", so the status alone cannot end the
    // wait. A test that expects an error replaces this with a check of its log.
    std::function<bool()> answeredError = [] { return false; };

    engine::test::TestWorld world;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<int> requests{0};
    int status = 200;
};

TEST_F(IPLocationLookup, OneGetOfJsonGivesTheCountry) {
    SetHost("127.0.0.1:" + std::to_string(port));
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    IPLocation::FetchCountry(host);
    // The call returns with the answer still open; the country is there only after the world has
    // been stepped.
    EXPECT_EQ(IPLocation::Data().Status, "NotRespondedYet");
    ASSERT_TRUE(StepUntilAnswered());
    EXPECT_EQ(IPLocation::Data().Country, "NL");
    EXPECT_EQ(requests.load(), 1);
}

TEST_F(IPLocationLookup, AnHttpErrorIsLoggedAndLeavesTheCountryUnknown) {
    SetHost("127.0.0.1:" + std::to_string(port));
    // Set before the lookup starts, since the server's thread reads it when the request comes in.
    status = 500;
    engine::log::LogCapture capture;
    answeredError = [&] { return capture.Contains(Level::Error, "IP country lookup failed"); };
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    IPLocation::FetchCountry(host);
    ASSERT_TRUE(StepUntilAnswered());
    EXPECT_EQ(IPLocation::Data().Status, "NotRespondedYet");
    // The 500 reply has "NL" in its body, so "-" shows that the body of an error reply is not
    // used.
    EXPECT_EQ(IPLocation::Data().Country, "-");
}

TEST_F(IPLocationLookup, WithoutAUsableHostTheLookupIsSkippedAndLogged) {
    auto& host = engine::GameObject::Create("host").AddComponent<Host>();
    // No host at all, a host followed by a path and a query, and a host with a space in it.
    for (const char* setting : {"", "evil.example/path?x=", "a b"}) {
        SetHost(setting);
        engine::log::LogCapture capture;
        IPLocation::FetchCountry(host);
        EXPECT_TRUE(capture.Contains(Level::Info, "IP country lookup skipped") ||
                    capture.Contains(Level::Error, "IP country lookup skipped"))
            << setting;
        // "NotFetchedYet" differs from the "NotRespondedYet" of a lookup under way: a skipped one
        // does not count as started.
        EXPECT_EQ(IPLocation::Data().Status, "NotFetchedYet") << setting;
    }
    // A few steps give a request that was started by mistake the chance to show before the count
    // is read.
    world.Step(5);
    EXPECT_EQ(requests.load(), 0);
}

}  // namespace
