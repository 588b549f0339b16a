#pragma once
// Fresh memory made resident in one go. Touching new pages one by one costs a fault
// each, which under a virtual machine is most of what taking a big picture in costs;
// asking the system for the whole range at once, in huge pages where it can, does not.
#include <cstddef>

namespace LibHelper::memory {

// Makes [data, data + bytes) resident and writable, each page written once from this
// process. Pages the range only partly covers are left to fault as usual.
void populate(void* data, size_t bytes);

// A software driver keeps textures in memory it takes from malloc: a block of `bytes`
// made resident and freed lands at the top of this thread's malloc arena, where the
// driver's allocation of the same size that follows finds it resident.
void prepareDriverAllocation(size_t bytes);
constexpr size_t kDriverSlack = 2 * 4096;  // the driver's alignment and bookkeeping beside the pixels

// Once the GL context is up: notes whether the driver is a software one, and if so
// keeps texture-sized blocks (up to 32 MB) in the malloc arenas when freed, so the
// driver reuses the pages made resident for it (the end of async loading trims them).
void noteDriver(const char* renderer);

}  // namespace LibHelper::memory
