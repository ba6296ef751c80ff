#pragma once
// Subscriptions to what a back end reports as it happens (input, desktop changes).
// Several parts of the program watch at once, so each watcher holds its own
// subscription; the back end listens to the display only while someone watches.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// A subscription: events reach its handler until it is destroyed. It may be destroyed
// inside its own handler, and may outlive the desktop (then it is inert).
class Watch {
public:
    virtual ~Watch() = default;
};

// For back ends: the watchers of one kind of event and the delivery to them.
template <class Event>
class Watchers {
public:
    using Handler = std::function<void(const Event&)>;

    Watchers() : state_(std::make_shared<State>()) { state_->onActiveChanged = &onActiveChanged; }
    ~Watchers() { state_->onActiveChanged = nullptr; }
    Watchers(const Watchers&) = delete;
    Watchers& operator=(const Watchers&) = delete;

    std::unique_ptr<Watch> add(Handler handler)
    {
        const bool first = state_->handlers.empty();
        const uint64_t id = state_->nextId++;
        state_->handlers.emplace(id, std::make_shared<Handler>(std::move(handler)));
        if (first && onActiveChanged)
            onActiveChanged(true);
        return std::make_unique<Subscription>(state_, id);
    }

    // To every watcher in the order they came; one that leaves meanwhile is skipped.
    void deliver(const Event& event) const
    {
        // A handler may add or remove watchers (itself included) while it runs.
        const auto state = state_;
        std::vector<uint64_t> ids;
        for (const auto& entry : state->handlers)
            ids.push_back(entry.first);
        for (uint64_t id : ids) {
            const auto it = state->handlers.find(id);
            if (it == state->handlers.end())
                continue;
            const std::shared_ptr<Handler> handler = it->second;  // alive while it runs
            if (*handler)
                (*handler)(event);
        }
    }

    bool empty() const { return state_->handlers.empty(); }
    // true when the first watcher arrives, false when the last one leaves.
    std::function<void(bool active)> onActiveChanged;

private:
    struct State {
        std::map<uint64_t, std::shared_ptr<Handler>> handlers;  // ordered by arrival
        uint64_t nextId = 1;
        std::function<void(bool)>* onActiveChanged = nullptr;
    };

    class Subscription : public Watch {
    public:
        Subscription(std::weak_ptr<State> state, uint64_t id) : state_(std::move(state)), id_(id) {}
        ~Subscription() override
        {
            const auto state = state_.lock();
            if (!state || !state->handlers.erase(id_))
                return;
            if (state->handlers.empty() && state->onActiveChanged && *state->onActiveChanged)
                (*state->onActiveChanged)(false);
        }

    private:
        std::weak_ptr<State> state_;
        uint64_t id_;
    };

    std::shared_ptr<State> state_;
};

}  // namespace platform
