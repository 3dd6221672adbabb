#include "core/CustomThread.h"

#include "platform/Log.h"

#include <exception>
#include <string>
#include <system_error>

namespace gd {

CustomThread::CustomThread(std::function<bool()> function, std::function<void(bool)> callback)
    : callback_(std::move(callback))
{
    try {
        thread_ = std::thread([this, work = std::move(function)] { run(work); });
    } catch (const std::system_error& e) {
        pf::log(std::string("Worker job could not start: ") + e.what());
        result_ = false;
        done_.store(true, std::memory_order_release);
    }
}

CustomThread::~CustomThread()
{
    join();
}

void CustomThread::run(const std::function<bool()>& function)
{
    bool ok = false;
    // Nothing may escape a thread's body (that ends the program), and the caller's modal
    // prompt waits for the callback: a failure by exception is a false result.
    try {
        ok = function ? function() : false;
    } catch (const std::exception& e) {
        pf::log(std::string("Worker job failed: ") + e.what());
        ok = false;
    } catch (...) {
        pf::log("Worker job failed with an unknown exception");
        ok = false;
    }
    result_ = ok;
    done_.store(true, std::memory_order_release);
}

void CustomThread::join()
{
    if (thread_.joinable())
        thread_.join();
}

void CustomThread::callback()
{
    if (callback_)
        callback_(result());
}

} // namespace gd
