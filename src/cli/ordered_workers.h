#pragma once
// Runs a batch's jobs on several threads and hands their results back in job order, so
// that what a run prints and decides does not depend on how many threads it had.

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace brantel::cli {

// Runs work(job, worker) for every job in 0..count-1 on `workers` threads, each worker
// numbered from 0 so that it can keep state of its own, and calls deliver(job, result)
// on the calling thread in job order, each as soon as it and every job before it are
// done. The workers take the jobs in `startOrder` (a permutation of the jobs; empty: in
// job order). With one worker the jobs run on the calling thread, one after the other.
template <typename Result, typename Work, typename Deliver>
void runInJobOrder(qsizetype count, int workers, const std::vector<qsizetype>& startOrder,
                   Work work, Deliver deliver)
{
    if (workers <= 1 || count <= 1) {
        for (qsizetype job = 0; job < count; ++job)
            deliver(job, work(job, 0));
        return;
    }
    std::vector<std::optional<Result>> results(static_cast<size_t>(count));
    std::mutex mutex;
    std::condition_variable done;
    qsizetype awaited = 0; // the job whose result is handed on next
    std::atomic<qsizetype> next{0};
    std::vector<std::jthread> threads;
    for (int worker = 0; worker < std::min<qsizetype>(workers, count); ++worker) {
        threads.emplace_back([&, worker] {
            for (qsizetype taken = next++; taken < count; taken = next++) {
                const qsizetype job = startOrder.empty() ? taken : startOrder[size_t(taken)];
                Result result = work(job, worker);
                const std::lock_guard lock(mutex);
                results[size_t(job)] = std::move(result);
                // Only the awaited job wakes the delivering thread: a wake-up per job
                // would cost more than converting a small picture.
                if (job == awaited)
                    done.notify_one();
            }
        });
    }
    std::vector<Result> ready;
    for (qsizetype job = 0; job < count;) {
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return results[size_t(job)].has_value(); });
            for (; job < count && results[size_t(job)]; ++job) {
                ready.push_back(std::move(*results[size_t(job)]));
                results[size_t(job)].reset();
            }
            awaited = job;
        }
        const qsizetype first = job - qsizetype(ready.size());
        for (qsizetype i = 0; i < qsizetype(ready.size()); ++i)
            deliver(first + i, std::move(ready[size_t(i)]));
        ready.clear();
    }
}

} // namespace brantel::cli
