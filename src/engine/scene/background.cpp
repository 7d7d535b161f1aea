/*
 * Runs work on threads of its own and brings the results back to the main thread. Run starts a job
 * and remembers its future; DrainMainQueue moves the `done` of finished jobs into the locked queue
 * and then runs what the queue holds. ForEach stands apart from the jobs: it spreads numbered
 * calls over short-lived threads and the caller, and returns when they have ended.
 */
#include "engine/scene/background.h"

#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// The future comes from `std::async`, so destroying it blocks until its thread has ended.
struct Job {
  std::future<void> work;
  std::function<void()> done;
};

std::mutex queueLock;
std::vector<std::function<void()>> queue;
std::list<Job> jobs;        // main thread only
double secondsAwaited = 0;  // main thread only
// The nice value that each priority adds to a worker thread's, which starts as the game's.
constexpr int Niceness[] = {10, 5, 2, 0};
std::atomic<int> workerNiceness = Niceness[static_cast<int>(LoadingPriority::Normal)];

}  // namespace

void MainQueue::Post(std::function<void()> action) {
  const std::scoped_lock guard(queueLock);
  queue.push_back(std::move(action));
}

void Background::SharePools() {
#if defined(__GLIBC__)
  // The software renderer draws on a thread for each core; pools of their own would hold tens of megabytes that the
  // game has freed.
  mallopt(M_ARENA_MAX, 2);
#endif
}

void Background::GiveBackFreed() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void Background::Run(std::function<void()> work, std::function<void()> done) {
  // The niceness is read now, so a later SetPriority does not touch this job.
  auto task = [work = std::move(work), niceness = workerNiceness.load()] {
    // On Linux this applies to the calling thread alone. The sum relies on a fresh thread for each
    // job, as a reused one would grow nicer every time.
    setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + niceness);
    Guarded(nullptr, work);
  };
  jobs.push_back({std::async(std::launch::async, std::move(task)), std::move(done)});
}

void Background::SetPriority(LoadingPriority priority) { workerNiceness = Niceness[static_cast<int>(priority)]; }

void Background::ForEach(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  const auto takeTurns = [&] {
    // The shared counter gives out each index once, so a thread with quick items simply takes more
    // of them.
    for (int i = next++; i < count; i = next++) Guarded(nullptr, [&] { work(i); });
  };
  std::vector<std::jthread> threads;
  // Starts at 1 because the caller works too: 3 items on 8 cores start 2 threads. If the core
  // count is unknown and reported as 0, the caller does everything. The threads join as the vector
  // is destroyed, before `next` goes.
  for (int i = 1; i < std::min<int>(count, std::thread::hardware_concurrency()); ++i) threads.emplace_back(takeTurns);
  takeTurns();
}

double Background::SecondsAwaited() { return secondsAwaited; }

void detail::DrainMainQueue(bool awaitWorkers) {
  jobs.remove_if([&](Job& job) {
    if (awaitWorkers && job.work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      const auto began = std::chrono::steady_clock::now();
      job.work.wait();
      secondsAwaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    if (job.work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // Posted before the queue is emptied below, so it runs in this same drain, in the order in
    // which the finished jobs were started.
    if (job.done) MainQueue::Post(std::move(job.done));
    return true;
  });
  std::vector<std::function<void()>> actions;
  {
    const std::scoped_lock guard(queueLock);
    // Swapped out so that the actions run without the lock: they may then Post themselves, which
    // lands in the next drain.
    actions.swap(queue);
  }
  for (const auto& action : actions) Guarded(nullptr, action);
}

void detail::AbandonBackgroundWork() {
  // Waits for the running jobs, whose `done` is dropped. The queue is cleared afterwards, so that
  // whatever they posted while ending goes too.
  jobs.clear();
  const std::scoped_lock guard(queueLock);
  queue.clear();
}

}  // namespace engine
