#include "library/LibHelper/AsyncLoad.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace LibHelper::async {

namespace {

thread_local bool t_onWorker = false;

struct Job {
    std::function<void()> work;
    std::function<void()> finish;
};

// A small pool of decode threads. Finished jobs wait for the main thread.
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void submit(Job job) {
        bool start = false;
        {
            std::lock_guard<std::mutex> lock(m_);
            queued_.push_back(std::move(job));
            ++pending_;
            start = !held_;
        }
        if (start) startThreads();
        wake_.notify_one();
    }

    // Jobs queue up without running until release (or until the main thread waits
    // for them, or polls twice without a release).
    void hold() {
        std::lock_guard<std::mutex> lock(m_);
        held_ = true;
        pollsHeld_ = 0;
    }

    bool release() {
        if (!held_ || t_onWorker) return false;  // held_ is written on this thread only
        if (onRelease_) onRelease_();
        bool any = false;
        {
            std::lock_guard<std::mutex> lock(m_);
            held_ = false;
            any = !queued_.empty();
        }
        if (any) startThreads();
        wake_.notify_all();
        return true;
    }

    void setOnRelease(std::function<void()> fn) { onRelease_ = std::move(fn); }

    // Runs finish parts on the calling (main) thread, oldest first, until the budget
    // is spent (at least one runs); returns the jobs left.
    int poll(std::chrono::steady_clock::duration budget) {
        if (held_ && ++pollsHeld_ > 1) release();
        const auto until = std::chrono::steady_clock::now() + budget;
        while (true) {
            Job job;
            {
                std::lock_guard<std::mutex> lock(m_);
                if (done_.empty()) return pending_;
                job = std::move(done_.front());
                done_.pop_front();
            }
            if (job.finish) job.finish();
            job = {};  // what the job holds goes before the count does
            {
                std::lock_guard<std::mutex> lock(m_);
                --pending_;
            }
            if (std::chrono::steady_clock::now() >= until) {
                std::lock_guard<std::mutex> lock(m_);
                return pending_;
            }
        }
    }

    // Runs finished jobs as they come until `done` holds (or nothing is pending).
    void waitUntil(const std::function<bool()>& done) {
        bool any = false;
        {
            std::lock_guard<std::mutex> lock(m_);
            any = pending_ > 0;
        }
        if (any) release();
        while (true) {
            if (poll(kNoLimit) == 0 || (done && done())) return;
            std::unique_lock<std::mutex> lock(m_);
            finished_.wait(lock, [this] { return !done_.empty() || pending_ == 0; });
        }
    }

    static constexpr std::chrono::steady_clock::duration kNoLimit = std::chrono::hours(1);

    void abandon(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(m_);
        stopping_ = true;
        queued_.clear();
        wake_.notify_all();
        // A worker that calls this cannot wait for itself.
        const int self = t_onWorker ? 1 : 0;
        const bool left = finished_.wait_for(lock, limit, [&] { return running_ <= self; });
        std::vector<std::thread> threads = std::move(threads_);
        lock.unlock();
        for (std::thread& t : threads) {
            if (left && t.get_id() != std::this_thread::get_id()) t.join();
            else t.detach();
        }
    }

private:
    void startThreads() {
        std::lock_guard<std::mutex> lock(m_);
        if (!threads_.empty()) return;
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { run(); });
        running_ = static_cast<int>(n);
    }

    void run() {
        t_onWorker = true;
        while (true) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [this] { return stopping_ || (!queued_.empty() && !held_); });
                // At exit the queued jobs are dropped: what they would read may be gone.
                if (stopping_) {
                    --running_;
                    finished_.notify_all();
                    return;
                }
                job = std::move(queued_.front());
                queued_.pop_front();
            }
            if (job.work) job.work();
            {
                std::lock_guard<std::mutex> lock(m_);
                done_.push_back(std::move(job));
            }
            finished_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Job> queued_;
    std::deque<Job> done_;
    std::vector<std::thread> threads_;
    int pending_ = 0;
    int running_ = 0;  // workers that have not left
    bool stopping_ = false;
    bool held_ = false;  // written by the main thread under the lock
    int pollsHeld_ = 0;  // main thread only
    std::function<void()> onRelease_;
};

Pool& pool() {
    static Pool p;
    return p;
}

bool g_enabled = false;

}  // namespace

bool enabled() { return g_enabled; }
void setEnabled(bool on) { g_enabled = on; }

void submit(std::function<void()> work, std::function<void()> finish) {
    if (!g_enabled) {
        if (work) work();
        if (finish) finish();
        return;
    }
    pool().submit({std::move(work), std::move(finish)});
}

int pendingCount() { return pool().poll(kFinishBudget); }

void abandon(std::chrono::milliseconds limit) { pool().abandon(limit); }

void hold() { pool().hold(); }

bool release() { return pool().release(); }

void setOnRelease(std::function<void()> fn) { pool().setOnRelease(std::move(fn)); }

void drain() { pool().waitUntil(nullptr); }

void waitUntil(const std::function<bool()>& done) {
    if (!done()) pool().waitUntil(done);
}

bool onWorker() { return t_onWorker; }

}  // namespace LibHelper::async
