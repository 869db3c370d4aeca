/*
 * Performs HTTP requests through libcurl, either on the calling thread or on worker threads
 * belonging to a world. Perform fills a Transfer that the libcurl callbacks share, then turns the
 * outcome into an HttpResponse. SendAsync passes the request to HttpRequests, whose worker calls
 * Perform and posts the result through the dispatcher. One cancel flag reaches all workers of a
 * world, while each worker has its own done flag that lets a later Start join it.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/World.h"

namespace engine::net {

namespace {

// State shared between Perform and its callbacks for one request; it lives on Perform's stack, so
// it is valid only while that call runs.
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Returning fewer bytes than were offered makes libcurl fail the transfer, and tooLarge records
// that the limit was the cause. With maxBytes 10 and 8 bytes held, a chunk of 2 still fits, but a
// chunk of 3 is refused whole.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero result makes libcurl abort, so Perform returns with an error soon after the flag is
// set.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    return transfer.cancel != nullptr && transfer.cancel->load() ? 1 : 0;
}

// Several workers may enter Perform together; call_once makes the latecomers wait until global
// setup has finished.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The worker threads of one world; joined (after aborting their transfers) with the world.
class HttpRequests final : public WorldSystem {
public:
    explicit HttpRequests(World&) {}
    ~HttpRequests() override {
        // The flag must be set before the joins, otherwise each join could wait until its transfer
        // ends or times out.
        _cancel->store(true);
        for (auto& worker : _workers) worker.thread.join();
    }

    void Start(HttpRequest request, std::function<void(HttpResponse)> onDone,
               MainThreadDispatcher::Poster poster) {
        // Joins finished workers on each new request, so their threads don't pile up while the
        // world lives.
        Reap();
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<const std::atomic<bool>> cancel = _cancel;
        std::thread thread(
            [request = std::move(request), onDone = std::move(onDone), poster, cancel, done]() mutable {
                HttpResponse response = Perform(request, cancel.get());
                // A cancelled request posts nothing, so its callback is dropped.
                if (!cancel->load()) {
                    poster.Post([onDone = std::move(onDone), response = std::move(response)]() mutable {
                        onDone(std::move(response));
                    });
                }
                // Stored last, so a join in Reap finds the thread with almost nothing left to do.
                done->store(true);
            });
        _workers.push_back({std::move(thread), std::move(done)});
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void Reap() {
        for (auto it = _workers.begin(); it != _workers.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = _workers.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::shared_ptr<std::atomic<bool>> _cancel = std::make_shared<std::atomic<bool>>(false);
    std::vector<Worker> _workers;
};

}  // namespace

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    InitCurlOnce();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "could not create an HTTP transfer";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = request.maxResponseBytes;
    transfer.cancel = cancel;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    // libcurl keeps the pointer to this list without copying it, so the list must stay alive until
    // the transfer ends.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which are process-wide and unsuited to worker
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // For example, 2.5 seconds gives 2500. Zero or a negative value gives 1 ms, because libcurl
    // reads 0 as no time limit.
    const auto timeoutMs =
        static_cast<long>(request.timeoutSeconds > 0 ? request.timeoutSeconds * 1000.0 : 1.0);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Lets libcurl refuse a reply by its announced length; OnData counts the bytes that really
    // arrive.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls OnProgress only when this is 0, so cancelling depends on it.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    if (headers != nullptr) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
        // The explicit size sends bodies containing zero bytes in full. The body itself is not
        // copied, so request must outlive the transfer.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = curl_easy_perform(h);
    // Read before the error checks, so a failed response also carries any status that was
    // received.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    // Checked before the general case, because a refusal by OnData would otherwise show up as a
    // plain write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "reply larger than " + std::to_string(request.maxResponseBytes) + " bytes";
        return response;
    }
    if (code != CURLE_OK) {
        response.error =
            errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
        return response;
    }
    // Moved before the status check so that an error reply keeps its body: a 404 returns ok false,
    // error "HTTP 404" and the page text.
    response.body = std::move(transfer.body);
    if (response.status < 200 || response.status > 299) {
        response.error = "HTTP " + std::to_string(response.status);
        return response;
    }
    response.ok = true;
    return response;
}

void SendAsync(HttpRequest request, std::function<void(HttpResponse)> onDone) {
    World& world = World::Current();
    world.GetSystem<HttpRequests>().Start(std::move(request), std::move(onDone),
                                          world.Dispatcher().GetPoster());
}

}  // namespace engine::net
