/*
 * Hands out page-rounded anonymous mappings for decoded pictures from one process-wide pool
 * guarded by a mutex. waiting is the capacity of blocks now held, and kept is the capacity of
 * released blocks saved for reuse, up to 16 MiB. acquire reuses the smallest kept block that fits
 * or maps a new one. release returns memory to the keep list or to the system and wakes waiting
 * loaders, and trim unmaps everything kept.
 */
#include "library/LibHelper/PixelBlocks.h"

#include <sys/mman.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/FreshMemory.h"

namespace LibHelper::pixels {

namespace {

constexpr size_t kKeepLimit = size_t(16) << 20;  // unused blocks kept for reuse
constexpr size_t kPage = 4096;

struct Free {
    uint8_t* data;
    size_t capacity;
};

struct Pool {
    std::mutex m;
    std::condition_variable roomMade;
    size_t waiting = 0;  // bytes in blocks handed out
    size_t kept = 0;     // bytes in the keep list
    std::vector<Free> keep;
};

Pool& pool() {
    static Pool p;
    return p;
}

}  // namespace

// A Block holds at most one mapping; the old one is released first. Only async workers wait: with
// 20 MiB waiting, an 8 MiB request exceeds the 24 MiB limit and blocks up to 2 s. A zero-byte
// request takes the smallest kept block, or fails when none is kept.
bool Block::acquire(size_t bytes) {
    release();
    Pool& p = pool();
    std::unique_lock<std::mutex> lock(p.m);
    // The wait is bounded: a load nobody polls for (the process is ending) must not hang.
    if (async::onWorker())
        p.roomMade.wait_for(lock, std::chrono::seconds(2),
                            [&] { return p.waiting == 0 || p.waiting + bytes <= kWaitingLimit; });
    // The smallest kept block that fits; its pages are already resident.
    bool fresh = false;
    size_t best = p.keep.size();
    for (size_t i = 0; i < p.keep.size(); ++i)
        if (p.keep[i].capacity >= bytes && (best == p.keep.size() || p.keep[i].capacity < p.keep[best].capacity))
            best = i;
    if (best != p.keep.size()) {
        data_ = p.keep[best].data;
        capacity_ = p.keep[best].capacity;
        p.kept -= capacity_;
        p.keep.erase(p.keep.begin() + static_cast<std::ptrdiff_t>(best));
    } else {
        // Rounds up to whole pages: 5000 bytes maps 8192.
        const size_t capacity = (bytes + kPage - 1) / kPage * kPage;
        void* mapped = capacity ? mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                : MAP_FAILED;
        if (mapped == MAP_FAILED) return false;
        data_ = static_cast<uint8_t*>(mapped);
        capacity_ = capacity;
        fresh = true;
    }
    size_ = bytes;
    // waiting counts capacity, not the requested bytes.
    p.waiting += capacity_;
    lock.unlock();
    // Runs outside the lock and only for new mappings.
    if (fresh) memory::populate(data_, capacity_);  // the decoder writes every byte
    return true;
}

// Blocks are kept only while kept stays within kKeepLimit. Waiters are notified after the lock is
// dropped.
void Block::release() {
    if (!data_) return;
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lock(p.m);
        p.waiting -= capacity_;
        if (p.kept + capacity_ <= kKeepLimit) {
            p.keep.push_back({data_, capacity_});
            p.kept += capacity_;
        } else {
            munmap(data_, capacity_);
        }
    }
    p.roomMade.notify_all();
    data_ = nullptr;
    size_ = capacity_ = 0;
}

// Blocks still handed out are not touched.
void trim() {
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.m);
    for (const Free& f : p.keep) munmap(f.data, f.capacity);
    p.keep.clear();
    p.kept = 0;
}

size_t waitingBytes() {
    std::lock_guard<std::mutex> lock(pool().m);
    return pool().waiting;
}

}  // namespace LibHelper::pixels
