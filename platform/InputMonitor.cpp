#include "platform/InputMonitor.h"

#include <map>
#include <vector>

namespace platform {

struct InputWatchers::State {
    std::map<uint64_t, std::shared_ptr<InputHandler>> handlers;  // ordered by arrival
    uint64_t nextId = 1;
    std::function<void(bool)>* onActiveChanged = nullptr;
};

namespace {

class Watch : public InputWatch {
public:
    Watch(std::weak_ptr<InputWatchers::State> state, uint64_t id) : state_(std::move(state)), id_(id) {}
    ~Watch() override
    {
        const auto state = state_.lock();
        if (!state || !state->handlers.erase(id_))
            return;
        if (state->handlers.empty() && state->onActiveChanged && *state->onActiveChanged)
            (*state->onActiveChanged)(false);
    }

private:
    std::weak_ptr<InputWatchers::State> state_;
    uint64_t id_;
};

}  // namespace

InputWatchers::InputWatchers() : state_(std::make_shared<State>())
{
    state_->onActiveChanged = &onActiveChanged;
}

InputWatchers::~InputWatchers() { state_->onActiveChanged = nullptr; }

std::unique_ptr<InputWatch> InputWatchers::add(InputHandler handler)
{
    const bool first = state_->handlers.empty();
    const uint64_t id = state_->nextId++;
    state_->handlers.emplace(id, std::make_shared<InputHandler>(std::move(handler)));
    if (first && onActiveChanged)
        onActiveChanged(true);
    return std::make_unique<Watch>(state_, id);
}

void InputWatchers::deliver(const InputEvent& event) const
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
        const std::shared_ptr<InputHandler> handler = it->second;  // alive while it runs
        if (*handler)
            (*handler)(event);
    }
}

bool InputWatchers::empty() const { return state_->handlers.empty(); }

}  // namespace platform
