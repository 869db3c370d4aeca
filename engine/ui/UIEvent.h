#pragma once
// The listener list of a UI control (Button::OnClick, Slider::OnValueChanged, ...), with the
// familiar add / remove-all calls:
//
//     button.OnClick.RemoveAllListeners();
//     button.OnClick.AddListener(*this, [this] { Play(); });
//
// - Listeners run in the order they were added. The list is snapshotted when Invoke starts: a
//   listener removed during it still runs in it, one added during it does not.
// - AddListener(owner, fn) binds the listener to an engine object: it is skipped and dropped once
//   the owner is destroyed. Use it whenever `fn` captures a component or object, so a click after
//   that component died never reaches freed memory.
// - AddListener returns an id for RemoveListener(id); RemoveAllListeners() drops every listener.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    ListenerId AddListener(Listener fn) { return Add(std::move(fn), nullptr); }
    ListenerId AddListener(const Object& owner, Listener fn) { return Add(std::move(fn), owner.Life()); }

    void RemoveListener(ListenerId id) {
        std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _entries.clear(); }

    void Invoke(Args... args) const { _event.Raise(args...); }

    // Listeners still in the list (owned ones whose owner died are not counted).
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : _entries) n += (!e.owner || e.owner->target) ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        ListenerId id;
        Subscription subscription;
        std::shared_ptr<Liveness> owner;
    };

    ListenerId Add(Listener fn, std::shared_ptr<Liveness> owner) {
        std::erase_if(_entries, [](const Entry& e) { return e.owner && !e.owner->target; });
        const ListenerId id = _nextId++;
        Subscription s = owner ? _event.Subscribe([life = owner, f = std::move(fn)](Args... args) {
            if (life->target) f(args...);
        })
                               : _event.Subscribe(std::move(fn));
        _entries.push_back(Entry{id, std::move(s), std::move(owner)});
        return id;
    }

    Event<Args...> _event;
    std::vector<Entry> _entries;  // after _event: tokens are dropped first
    ListenerId _nextId = 1;
};

}  // namespace engine
