/*
 * Runs queued jobs one by one on a thread that the first post starts. The mutex guards the queue.
 */
#include "core/Worker.h"

namespace engine {

void Worker::post(Job job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    m_posted.notify_one();
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_posted.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The job runs unlocked, so others, and the job itself, can post meanwhile.
        lock.unlock();
        job(stop);
        lock.lock();
    }
}

} // namespace engine
