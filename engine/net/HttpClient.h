#pragma once
// One HTTP(S) request over libcurl, blocking (Perform) or on a worker thread with the reply
// handed to the main thread (SendAsync).
//
// Safety limits, applied to every request:
// - only http:// and https:// URLs (also for redirects, at most 3 followed);
// - TLS peers and host names are always verified against the system's CA store; there is no
//   switch to turn that off;
// - the reply body is capped at `maxResponseBytes`: a larger one fails the request with an error
//   (the partial body is dropped) instead of growing without bound;
// - `timeoutSeconds` bounds the whole transfer (connect included); an expired one is an error.
//
// A reply counts as `ok` when the transfer finished and the HTTP status is 2xx. Otherwise
// `error` says why: the transport's message, or "HTTP <status>" for an error status (the body is
// kept for the caller's log). Nothing is thrown.
//
// SendAsync runs the request on a worker thread owned by the current world (a WorldSystem) and
// posts `onDone` to the world's MainThreadDispatcher, so it runs on the main thread at the start
// of a later frame. When the world is destroyed first, running transfers are aborted, their
// threads joined, and their callbacks dropped: a callback never runs after its world is gone.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::string body;                  // sent with Post
    std::vector<std::string> headers;  // "Name: value" lines
    double timeoutSeconds = 10.0;
    std::size_t maxResponseBytes = 256 * 1024;
};

struct HttpResponse {
    bool ok = false;
    long status = 0;  // 0 when no HTTP reply arrived
    std::string body;
    std::string error;
};

// Blocks until the request ends. `cancel`, when given and set meanwhile, aborts the transfer
// (checked by the transport at least once a second).
HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

// Runs the request on a worker thread; `onDone` runs later on the main thread of the current
// world. Must be called on the main thread while a world exists.
void SendAsync(HttpRequest request, std::function<void(HttpResponse)> onDone);

}  // namespace engine::net
