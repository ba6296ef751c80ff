#include "db/Worker.h"

namespace db {

Worker::Worker() : shared_(std::make_shared<Shared>()), thread_(&Worker::loop, shared_) {}

Worker::~Worker()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->quit = true;
    }
    shared_->wake.notify_one();
    if (abandoned_)
        thread_.detach();
    else
        thread_.join();
}

void Worker::enqueue(std::function<void()> work)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue.push_back(std::move(work));
    }
    shared_->wake.notify_one();
}

// The shared state is held by the thread itself, so an abandoned thread outlives the
// Worker object safely.
void Worker::loop(std::shared_ptr<Shared> shared)
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->quit || !shared->queue.empty(); });
            if (shared->queue.empty())
                return;
            work = std::move(shared->queue.front());
            shared->queue.pop_front();
        }
        work();
    }
}

}  // namespace db
