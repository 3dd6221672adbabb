#pragma once
// One worker job: a function that reports success, run on a thread of its own
// from construction on, and a completion callback that ThreadManager runs on
// the main thread once the function has returned. Hand it to
// ThreadManager::addThread at once; the manager owns it from then on.
//
// Sharing: the function writes its result before the done flag (release); the
// main thread reads done (acquire) and only then the result. A function that
// throws reports false.

#include <atomic>
#include <functional>
#include <thread>

namespace gd {

class CustomThread {
public:
    // Starts `function` on a new thread; `callback` gets its result later, on the main thread.
    // When no thread can be made the job is done at once with false (logged).
    CustomThread(std::function<bool()> function, std::function<void(bool)> callback);
    // Waits for the function to return; a job is never destroyed while its thread runs.
    ~CustomThread();
    CustomThread(const CustomThread&) = delete;
    CustomThread& operator=(const CustomThread&) = delete;

    // True once the function has returned (or thrown) and its result is stored. Any thread.
    bool done() const { return done_.load(std::memory_order_acquire); }
    // The function's result; false until done() and for a function that threw. Read only after done().
    bool result() const { return result_; }
    // Waits for the thread to end; harmless when it already has.
    void join();
    // Runs the completion callback with result(); main thread, after done().
    void callback();

private:
    void run(const std::function<bool()>& function);

    std::function<void(bool)> callback_;
    bool result_ = false;
    std::atomic<bool> done_{false};
    std::thread thread_; // last: the other members exist before the thread starts
};

} // namespace gd
