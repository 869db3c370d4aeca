#pragma once
// A remote-configuration service on loopback for tests: a real HTTP server (cpp-httplib) on
// 127.0.0.1 at a free port, answering POST /config on its own thread. Each request's body is
// recorded; the reply follows the current mode:
//   Reply(document)   200 with the document;
//   Fail(status)      that HTTP status;
//   Hang()            no answer until Release() or the server stops (the client's time-out or
//                     the world's teardown ends the request meanwhile);
//   Release(document) hung requests (and later ones) get 200 with the document.
// Link `rc_test_support` (tests/remoteconfig/CMakeLists.txt) to use it.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rc_test {

class LoopbackConfigServer {
public:
    LoopbackConfigServer() {
        _server.Post("/config",
                     [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackConfigServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config"; }

    void Reply(std::string document) { SetMode(200, std::move(document), false); }
    void Fail(int status = 500) { SetMode(status, "", false); }
    void Hang() { SetMode(0, "", true); }
    void Release(std::string document) {
        SetMode(200, std::move(document), false);
        _wake.notify_all();
    }

    int RequestCount() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_bodies.size());
    }
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(_mutex);
        return _bodies;
    }

private:
    void SetMode(int status, std::string body, bool hang) {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
        _hang = hang;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(_mutex);
        _bodies.push_back(req.body);
        if (_hang) {
            _wake.wait(lock, [this] { return _stopping || !_hang; });
            if (_stopping) {
                res.status = 503;
                return;
            }
        }
        res.status = _status;
        if (!_body.empty()) res.set_content(_body, "application/json");
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    int _status = 200;
    std::string _body = "{\"configs\":{}}";
    bool _hang = false;
    std::vector<std::string> _bodies;
};

}  // namespace rc_test
