/*
 * Queues work under a mutex and runs it later, in posting order, on the thread that calls
 * RunPending.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

struct MainThreadDispatcher::Poster::Queue {
    std::mutex mutex;
    std::vector<Work> items;
};

void MainThreadDispatcher::Poster::Post(Work work) const {
    // Posters hold the queue weakly: work posted after it is gone is dropped.
    if (auto q = _queue.lock()) {
        std::lock_guard lock(q->mutex);
        q->items.push_back(std::move(work));
    }
}

MainThreadDispatcher::MainThreadDispatcher() : _queue(std::make_shared<Poster::Queue>()) {}
MainThreadDispatcher::~MainThreadDispatcher() = default;

void MainThreadDispatcher::Post(Work work) { GetPoster().Post(std::move(work)); }

MainThreadDispatcher::Poster MainThreadDispatcher::GetPoster() const { return Poster(_queue); }

void MainThreadDispatcher::RunPending() {
    {
        std::lock_guard lock(_queue->mutex);
        if (_queue->items.empty()) return;
        // Swapping lets work run unlocked, so it may post again without deadlock; such posts wait
        // for the next call.
        _running.swap(_queue->items);
    }
    for (auto& work : _running) {
        try {
            work();
        } catch (const std::exception& e) {
            // A logged failure doesn't stop the remaining work.
            log::Error("main-thread work failed: {}", e.what());
        }
    }
    _running.clear();
}

}  // namespace engine
