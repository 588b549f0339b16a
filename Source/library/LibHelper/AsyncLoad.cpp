#include "library/LibHelper/AsyncLoad.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace LibHelper::async {

namespace {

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
        startThreads();
        {
            std::lock_guard<std::mutex> lock(m_);
            queued_.push_back(std::move(job));
            ++pending_;
        }
        wake_.notify_one();
    }

    // Runs finish parts on the calling (main) thread; returns the jobs left.
    int poll() {
        std::deque<Job> done;
        {
            std::lock_guard<std::mutex> lock(m_);
            done.swap(done_);
        }
        for (auto& job : done) {
            if (job.finish) job.finish();
            std::lock_guard<std::mutex> lock(m_);
            --pending_;
        }
        std::lock_guard<std::mutex> lock(m_);
        return pending_;
    }

    void drain() {
        while (true) {
            if (poll() == 0) return;
            std::unique_lock<std::mutex> lock(m_);
            finished_.wait(lock, [this] { return !done_.empty() || pending_ == 0; });
        }
    }

private:
    void startThreads() {
        std::lock_guard<std::mutex> lock(m_);
        if (!threads_.empty()) return;
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { run(); });
    }

    void run() {
        while (true) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
                if (stopping_ && queued_.empty()) return;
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
    bool stopping_ = false;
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

int pendingCount() { return pool().poll(); }

void drain() { pool().drain(); }

}  // namespace LibHelper::async
