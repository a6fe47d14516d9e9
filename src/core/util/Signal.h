#pragma once

#include <functional>
#include <map>
#include <utility>

namespace ktr {

// A minimal change notification: the core has no Qt, so views subscribe with callbacks.
// Listeners run synchronously, in subscription order, on the notifying thread.
// (Named notify, not emit: Qt defines emit as a macro.)
template <typename... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    int connect(Slot slot) {
        const int id = nextId_++;
        slots_.emplace(id, std::move(slot));
        return id;
    }
    void disconnect(int id) { slots_.erase(id); }

    void notify(Args... args) const {
        // A listener may disconnect itself or others while we iterate.
        const auto snapshot = slots_;
        for (const auto& [id, slot] : snapshot)
            if (slots_.count(id))
                slot(args...);
    }

private:
    std::map<int, Slot> slots_;
    int nextId_ = 1;
};

// Disconnects on destruction, so a view cannot outlive its subscription.
class ScopedConnection {
public:
    ScopedConnection() = default;
    template <typename... Args>
    ScopedConnection(Signal<Args...>& signal, typename Signal<Args...>::Slot slot)
        : disconnect_([&signal, id = signal.connect(std::move(slot))] { signal.disconnect(id); }) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            reset();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ~ScopedConnection() { reset(); }
    void reset() {
        if (disconnect_)
            std::exchange(disconnect_, {})();
    }

private:
    std::function<void()> disconnect_;
};

} // namespace ktr
