#pragma once
// `Event<Args...>`: a synchronous multicast event.
//
// - Raise() calls the handlers in subscription order; with no handlers it does nothing.
// - The handler list is snapshotted when a raise begins: a handler removed during the raise still
//   runs in it, one added during it does not. Raises may nest (a handler may raise again).
// - Subscribe(fn) returns a `Subscription` token that unsubscribes when reset or destroyed; the
//   token stays safe to drop after the event itself is gone.
// - Subscribe(owner, fn) binds the handler to an engine object: it is dropped when the owner is
//   destroyed, and skipped in a raise during which the owner died. Unsubscribe(owner) removes
//   every handler bound to that owner.
// Handlers live in stable heap cells, so raising allocates nothing.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Unsubscribes on destruction. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    Subscription(Subscription&& o) noexcept : _state(std::move(o._state)), _id(std::exchange(o._id, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _state = std::move(o._state);
            _id = std::exchange(o._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto s = _state.lock(); s && _id) s->Remove(_id);
        _state.reset();
        _id = 0;
    }
    bool Active() const { return _id != 0 && !_state.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    std::uint64_t _id = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler fn) {
        std::uint64_t id = _state->Add(std::move(fn), nullptr);
        return Subscription(_state, id);
    }
    void Subscribe(const Object& owner, Handler fn) { _state->Add(std::move(fn), owner.Life()); }
    void Unsubscribe(const Object& owner) { _state->RemoveOwner(owner.Life().get()); }

    void Raise(Args... args) const {
        if (_state->cells.empty()) return;
        std::shared_ptr<State> keep = _state;  // a handler may destroy the event's owner
        State& s = *keep;
        const std::uint64_t serial = ++s.raiseSerial;
        const std::size_t count = s.cells.size();
        ++s.raising;
        for (std::size_t i = 0; i < count; ++i) {
            Cell& c = *s.cells[i];
            if (c.removedAt != 0 && c.removedAt < serial) continue;  // gone before this raise
            if (c.owned && !c.owner->target) {
                s.MarkRemoved(c);
                continue;
            }
            c.fn(args...);
        }
        if (--s.raising == 0) s.Compact();
    }

    std::size_t Count() const { return _state->LiveCount(); }
    void Clear() { _state->Clear(); }

private:
    struct Cell {
        std::uint64_t id;
        Handler fn;
        std::shared_ptr<Liveness> owner;
        bool owned;
        std::uint64_t removedAt = 0;  // raise serial current when removed; 0 while subscribed
    };

    struct State final : detail::EventStateBase {
        std::vector<std::unique_ptr<Cell>> cells;
        std::uint64_t nextId = 1;
        std::uint64_t raiseSerial = 0;
        int raising = 0;
        bool needsCompact = false;

        std::uint64_t Add(Handler fn, std::shared_ptr<Liveness> owner) {
            needsCompact = true;  // also sweeps handlers whose owner died since the last raise
            Compact();
            bool owned = owner != nullptr;
            cells.push_back(std::make_unique<Cell>(Cell{nextId, std::move(fn), std::move(owner), owned}));
            return nextId++;
        }
        void MarkRemoved(Cell& c) {
            if (c.removedAt != 0) return;
            c.removedAt = std::max<std::uint64_t>(raiseSerial, 1);
            needsCompact = true;
        }
        void Remove(std::uint64_t id) override {
            for (auto& c : cells)
                if (c->id == id) MarkRemoved(*c);
            Compact();
        }
        void RemoveOwner(const Liveness* owner) {
            for (auto& c : cells)
                if (c->owned && c->owner.get() == owner) MarkRemoved(*c);
            Compact();
        }
        void Clear() {
            for (auto& c : cells) MarkRemoved(*c);
            Compact();
        }
        void Compact() {
            if (raising > 0 || !needsCompact) return;
            // Removed handlers are destroyed only once the list is consistent again: a handler
            // may own the Subscription of its own cell (or another one of this event), and
            // destroying it re-enters Remove().
            std::vector<std::unique_ptr<Cell>> removed;
            std::vector<std::unique_ptr<Cell>> live;
            live.reserve(cells.size());
            for (auto& c : cells) {
                const bool gone = c->removedAt != 0 || (c->owned && !c->owner->target);
                (gone ? removed : live).push_back(std::move(c));
            }
            cells.swap(live);
            needsCompact = false;
        }
        std::size_t LiveCount() const {
            return static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [](const auto& c) {
                return c->removedAt == 0 && !(c->owned && !c->owner->target);
            }));
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace engine
