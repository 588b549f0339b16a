#pragma once
// Memory for decoded pictures on their way to the GPU. Blocks are mapped from the
// system and go back to it once uploaded (beyond a few kept for the next
// decodes), so no copy of an uploaded picture stays resident. While more than
// kWaitingLimit bytes wait for upload, a loading thread that asks for a block
// waits, so a fast decoder cannot pile up the whole load in memory.
#include <cstddef>
#include <cstdint>

namespace LibHelper::pixels {

constexpr size_t kWaitingLimit = size_t(24) << 20;

class Block {
public:
    Block() = default;
    ~Block() { release(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // Room for `bytes`; false when the system has none. On a loading thread this may
    // wait for uploads to free room.
    bool acquire(size_t bytes);
    // Gives the memory back (to the keep list or to the system).
    void release();
    uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0, capacity_ = 0;
};

// Returns the kept blocks to the system (the loading is over).
void trim();
// Bytes held by blocks now (waiting for upload), for tests and benchmarks.
size_t waitingBytes();

}  // namespace LibHelper::pixels
