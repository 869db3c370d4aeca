#pragma once
// Work posted from worker threads (HTTP replies, SDK callbacks) to run on the main thread at
// the start of the next frame, in posting order. Post() may be called from any thread, also
// after the world is gone (through a Poster): late work is then dropped.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    using Work = std::function<void()>;

    // A copyable handle for worker threads.
    class Poster {
    public:
        void Post(Work work) const;

    private:
        friend class MainThreadDispatcher;
        struct Queue;
        explicit Poster(std::weak_ptr<Queue> q) : _queue(std::move(q)) {}
        std::weak_ptr<Queue> _queue;
    };

    MainThreadDispatcher();
    ~MainThreadDispatcher();

    void Post(Work work);
    Poster GetPoster() const;
    // Runs what was posted before this call; work posted meanwhile waits for the next run.
    void RunPending();

private:
    std::shared_ptr<Poster::Queue> _queue;
    std::vector<Work> _running;
};

}  // namespace engine
