#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does jobs in the order given. Destroying it waits for the running job and drops the rest.
class Worker {
public:
    /// A long job watches its token and gives up when asked to.
    using Job = std::function<void(std::stop_token)>;

    void post(Job job);

private:
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<Job> m_jobs;
    std::jthread m_thread; ///< Last, so that it has ended before the queue goes.
};

} // namespace engine
