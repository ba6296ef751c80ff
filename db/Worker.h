#pragma once
// A thread that runs the data source's engine calls one after the other. A caller that
// gives up on a call (the driver hangs) abandons the worker: its thread finishes the
// call whenever the driver returns, then ends by itself.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace db {

class Worker {
public:
    Worker();
    // Ends the thread after the calls already queued; waits for it unless abandoned.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <typename Result>
    std::future<Result> post(std::function<Result()> work)
    {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::future<Result> future = task->get_future();
        enqueue([task] { (*task)(); });
        return future;
    }
    // Runs `work` on the thread without waiting (the last clean-up of abandoned objects).
    void enqueue(std::function<void()> work);
    // The thread will not be waited for: the destructor leaves it to end on its own.
    void abandon() { abandoned_ = true; }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> queue;
        bool quit = false;
    };
    static void loop(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    bool abandoned_ = false;
};

}  // namespace db
