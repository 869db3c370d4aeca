// HTTP requests against a real server on loopback (cpp-httplib), started by each test.
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/support/TestWorld.h"

namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;

// Sets only the fields the tests vary and leaves the method at its default, so a POST has to set
// the method and body itself.
HttpRequest Request(std::string url, double timeoutSeconds = 10.0, std::size_t maxBytes = 256 * 1024) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    request.maxResponseBytes = maxBytes;
    return request;
}

// An HTTP server that lives as long as the object. The constructor returns only once the server is
// running, so a test can send at once, but it must register its handlers first.
class LoopbackServer {
public:
    LoopbackServer() {
        // Binding happens on the calling thread, so the port is known before the listening thread
        // starts. Letting the system pick the port keeps tests from clashing over a fixed one.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // listen_after_bind returns only after stop, so the join would otherwise wait forever.
        // Without the join, destroying a running std::thread would end the process.
        _server.stop();
        _thread.join();
    }
    httplib::Server& Server() { return _server; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

TEST(HttpClient, ReplyStatusAndBodyLimits) {
    LoopbackServer server;
    std::string receivedBody;
    // The handler runs on a server thread and writes to a local of the test. Reading it is in
    // order only after Perform has returned with the reply.
    server.Server().Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
        receivedBody = req.body;
        res.set_content("{\"ok\":1}", "application/json");
    });
    server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("gone", "text/plain");
    });
    server.Server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'x'), "text/plain");
    });

    HttpRequest post = Request(server.Url("/echo"));
    post.method = HttpRequest::Method::Post;
    post.body = "{\"a\":2}";
    HttpResponse ok = engine::net::Perform(post);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "{\"ok\":1}");
    EXPECT_EQ(receivedBody, "{\"a\":2}");

    // A reply did arrive, so its status is kept, but ok stays false and error carries the code.
    HttpResponse missing = engine::net::Perform(Request(server.Url("/missing")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP 404");

    // The 5000-byte reply exceeds the limit of 1000. The request fails as a whole and hands back
    // no partial body.
    HttpResponse big = engine::net::Perform(Request(server.Url("/big"), 10.0, 1000));
    EXPECT_FALSE(big.ok);
    EXPECT_TRUE(big.body.empty());
    EXPECT_NE(big.error.find("larger than 1000"), std::string::npos);
}

TEST(HttpClient, RefusesOtherSchemesAndTimesOut) {
    HttpResponse file = engine::net::Perform(Request("file:///etc/hostname"));
    EXPECT_FALSE(file.ok);
    EXPECT_FALSE(file.error.empty());

    LoopbackServer server;
    // The handler sleeps for 0.8 s against a timeout of 0.3 s, so no reply comes in time and
    // status stays 0.
    server.Server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        res.set_content("late", "text/plain");
    });
    HttpResponse slow = engine::net::Perform(Request(server.Url("/slow"), 0.3));
    EXPECT_FALSE(slow.ok);
    EXPECT_EQ(slow.status, 0);
}

TEST(HttpClient, AsyncReplyArrivesOnTheMainThreadInAFrame) {
    LoopbackServer server;
    server.Server().Get("/hi", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    engine::test::TestWorld world;
    const auto mainThread = std::this_thread::get_id();
    std::optional<HttpResponse> reply;
    std::thread::id ranOn;
    engine::net::SendAsync(Request(server.Url("/hi")), [&](HttpResponse r) {
        ranOn = std::this_thread::get_id();
        reply = std::move(r);
    });
    EXPECT_FALSE(reply.has_value());  // never synchronously
    // The reply is delivered while the world steps, so the loop alternates short sleeps with
    // frames. It gives up after 500 rounds, at least 2.5 s, so a lost reply fails the test instead
    // of hanging it.
    for (int i = 0; i < 500 && !reply; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step();
    }
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->body, "hello");
    EXPECT_EQ(ranOn, mainThread);
}

TEST(HttpClient, WorldTeardownAbortsAPendingRequestAndDropsItsCallback) {
    LoopbackServer server;
    server.Server().Get("/hang", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    // Declared outside the block because the callback holds a reference to it and it is read after
    // the world is gone.
    bool called = false;
    {
        engine::test::TestWorld world;
        // The 30 s timeout is far longer than the handler's 1.5 s sleep, so it cannot be what ends
        // the request; the world is destroyed while the server is still working on the reply.
        engine::net::SendAsync(Request(server.Url("/hang"), 30), [&](HttpResponse) { called = true; });
        world.Step();
    }
    EXPECT_FALSE(called);
}

}  // namespace
