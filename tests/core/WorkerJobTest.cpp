// Worker jobs: a function on its own thread, its completion callback on the
// main thread in the frame poll, newest first.

#include "core/CustomThread.h"
#include "core/GameManager.h"
#include "core/ThreadManager.h"
#include "platform/Log.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace gd {
namespace {

using namespace std::chrono_literals;
using test::TestGame;

// Waits (on this thread) until the job's function has returned.
void waitUntilDone(const CustomThread& job)
{
    // There is no timeout, so a job whose function never returns would hang the test here. The
    // callback has not run yet when this ends; that takes a frame poll after the job was added.
    while (!job.done())
        std::this_thread::yield();
}

// A job that has already finished with `result`, noting its callback in `calls`.
std::unique_ptr<CustomThread> finishedJob(bool result, std::vector<std::string>& calls, std::string name)
{
    // The callback keeps a reference to `calls`, which must outlive the job, but has its own copy
    // of the name. A job named "load save" that returned false notes "load save:false".
    auto job = std::make_unique<CustomThread>([result] { return result; },
                                              [&calls, name](bool ok) { calls.push_back(name + (ok ? ":true" : ":false")); });
    waitUntilDone(*job);
    return job;
}

// The game is a member and is destroyed after the test body's locals. The jobs capture such locals
// by reference, so a test has to see its jobs through before it returns.
class WorkerJobs : public testing::Test {
protected:
    ThreadManager& jobs() { return *game.gm().threadManager; }

    TestGame game;
};

TEST_F(WorkerJobs, CallbacksRunOnTheMainThreadNewestFirst)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    // Sized before any thread starts, so that each worker writes its own element and the vector
    // never reallocates under them.
    std::vector<std::thread::id> workers(2);
    for (int i = 0; i < 2; ++i) {
        auto job = std::make_unique<CustomThread>(
            [&workers, i] {
                workers[i] = std::this_thread::get_id();
                return true;
            },
            [&, i](bool) {
                calls.push_back(i == 0 ? "simulate week" : "autosave");
                threads.push_back(std::this_thread::get_id());
            });
        // Both jobs must be done before the single frame below. Otherwise the order of the
        // callbacks would depend on which thread finished first.
        waitUntilDone(*job);
        jobs().addThread(std::move(job));
    }
    EXPECT_TRUE(calls.empty()) << "nothing runs outside the frame poll";
    game.driver.runFrames(1);
    // The job with i = 1 was added last, so its "autosave" comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"autosave", "simulate week"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{mainThread, mainThread}));
    EXPECT_NE(workers[0], mainThread);
    EXPECT_NE(workers[1], mainThread);
    // A job leaves the manager once its callback has run.
    EXPECT_EQ(jobs().count(), 0);
}

TEST_F(WorkerJobs, TheResultReachesTheCallback)
{
    std::vector<std::string> calls;
    jobs().addThread(finishedJob(false, calls, "load save"));
    jobs().addThread(finishedJob(true, calls, "new dynasty"));
    game.driver.runFrames(1);
    // A job that returned false still gets its callback, with the result passed on unchanged.
    EXPECT_EQ(calls, (std::vector<std::string>{"new dynasty:true", "load save:false"}));
}

TEST_F(WorkerJobs, WhatTheJobLeftIsSeenByItsCallback)
{
    // The week's scores are written on the worker, read in the callback: the done flag
    // carries them across (a race here is what ThreadSanitizer would report).
    std::vector<int> scores;
    // Three outcomes can be told apart: -1 means that the callback never ran, -2 that the job
    // reported false, and anything else is the sum.
    int total = -1;
    auto job = std::make_unique<CustomThread>(
        [&scores] {
            for (int game = 0; game < 64; ++game)
                scores.push_back(game % 7 * 3);
            return true;
        },
        [&](bool ok) { total = ok ? std::accumulate(scores.begin(), scores.end(), 0) : -2; });
    jobs().addThread(std::move(job));
    ASSERT_TRUE(jobs().runUntilIdle(game.driver, 10s));
    // Each run of seven games adds 3 * (0 + 1 + ... + 6) = 63. The 64 games hold nine such runs,
    // 567, and the last one adds 63 % 7 * 3 = 0.
    EXPECT_EQ(total, 567);
}

TEST_F(WorkerJobs, AJobAddedDuringThePollWaitsForTheNextFrame)
{
    std::vector<std::string> calls;
    auto week = std::make_unique<CustomThread>([] { return true; }, [&](bool) {
        calls.push_back("simulate week");
        // The hub starts the autosave from the week's callback.
        jobs().addThread(finishedJob(true, calls, "autosave"));
    });
    waitUntilDone(*week);
    jobs().addThread(std::move(week));
    game.driver.runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"simulate week"}));
    EXPECT_EQ(jobs().count(), 1);
    game.driver.runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"simulate week", "autosave:true"}));
}

TEST_F(WorkerJobs, AJobThatFinishedBeforeItWasAddedRunsInTheNextFrame)
{
    std::vector<std::string> calls;
    std::unique_ptr<CustomThread> job = finishedJob(true, calls, "load defaults");
    // Frames do nothing for a job that the manager does not own yet, finished or not.
    game.driver.runFrames(3);
    EXPECT_TRUE(calls.empty());
    jobs().addThread(std::move(job));
    game.driver.runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"load defaults:true"}));
}

TEST_F(WorkerJobs, AThrowingJobReportsFalse)
{
    struct Case {
        const char* name;
        std::function<bool()> body;
        const char* logged;
    };
    // An exception derived from std::exception is logged with its what() text. The thrown int has
    // no such text and gets the general message.
    const Case cases[] = {
        {"bad save file", [] () -> bool { throw std::runtime_error("players file is cut short"); },
         "Worker job failed: players file is cut short"},
        {"odd throw", [] () -> bool { throw 17; }, "Worker job failed with an unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the second cannot pass on the message logged by the
        // first.
        pf::LogCapture log;
        int called = 0;
        // Starts as true, so that the false checked below can only come from the callback.
        bool result = true;
        jobs().addThread(std::make_unique<CustomThread>(c.body, [&](bool ok) {
            ++called;
            result = ok;
        }));
        ASSERT_TRUE(jobs().runUntilIdle(game.driver, 10s));
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(result);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(WorkerJobs, RunUntilIdleFollowsChainsAndGivesUpAfterItsTimeout)
{
    std::vector<std::string> calls;
    std::atomic<bool> release{false};
    jobs().addThread(std::make_unique<CustomThread>(
        [&release] {
            // Keeps the worker busy until the test lets go, which makes the first wait time out
            // however fast the machine is.
            while (!release.load())
                std::this_thread::sleep_for(1ms);
            return true;
        },
        [&](bool) {
            calls.push_back("simulate week");
            jobs().addThread(std::make_unique<CustomThread>([] { return true; },
                                                            [&](bool) { calls.push_back("autosave"); }));
        }));
    // Giving up leaves the job where it is: the second call below picks it up and finishes it.
    EXPECT_FALSE(jobs().runUntilIdle(game.driver, 20ms));
    EXPECT_TRUE(calls.empty());
    // Has to be set before the test ends, because the game waits for running jobs when it is
    // destroyed and this one would never stop.
    release = true;
    // The first callback adds the autosave during the poll, so the manager is idle only after a
    // later frame has run that one too.
    EXPECT_TRUE(jobs().runUntilIdle(game.driver, 10s));
    EXPECT_EQ(calls, (std::vector<std::string>{"simulate week", "autosave"}));
}

TEST(WorkerJobShutdown, TheGameWaitsForARunningJobWithoutItsCallback)
{
    std::atomic<bool> finished{false};
    bool called = false;
    {
        // Lives in an inner scope so that its destructor runs before the checks, while the flags
        // that the job refers to still exist.
        TestGame game;
        game.gm().threadManager->addThread(std::make_unique<CustomThread>(
            [&finished] {
                std::this_thread::sleep_for(20ms);
                finished = true;
                return true;
            },
            [&called](bool) { called = true; }));
    }
    EXPECT_TRUE(finished);
    EXPECT_FALSE(called);
}

TEST(WorkerJobShutdown, ADroppedJobJoinsItsThread)
{
    std::atomic<bool> finished{false};
    {
        // Never given to a manager, so the job's own destructor has to wait for the thread.
        // Without that the worker could write to `finished` after the test has returned.
        CustomThread job(
            [&finished] {
                std::this_thread::sleep_for(10ms);
                finished = true;
                return true;
            },
            nullptr);
    }
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace gd
