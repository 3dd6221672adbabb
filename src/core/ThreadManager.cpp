#include "core/ThreadManager.h"

#include "platform/HeadlessDriver.h"

#include <thread>

namespace gd {

void ThreadManager::addThread(std::unique_ptr<CustomThread> thread)
{
    if (thread)
        threads_.push_back(std::move(thread));
}

void ThreadManager::update()
{
    // Downward from the last job present now: jobs appended by a callback lie above the
    // index and wait for the next frame; of several finished jobs the newest goes first.
    for (int i = static_cast<int>(threads_.size()) - 1; i >= 0; --i) {
        if (!threads_[i]->done())
            continue;
        std::unique_ptr<CustomThread> job = std::move(threads_[i]);
        threads_.erase(threads_.begin() + i);
        job->join();
        job->callback();
    }
}

void ThreadManager::onDestroy()
{
    threads_.clear(); // each job joins its thread as it goes
}

bool ThreadManager::runUntilIdle(pf::HeadlessDriver& driver, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!threads_.empty()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        bool anyDone = false;
        for (const auto& job : threads_)
            anyDone = anyDone || job->done();
        if (!anyDone)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver.runFrames(1);
    }
    return true;
}

} // namespace gd
