#include "platform/memory.h"

#include <array>
#include <cstdlib> // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrava {

#if defined(__GLIBC__)
namespace {

// glibc keeps a few freed blocks of every small size (up to about a kilobyte) for the thread that
// freed them, seven by default, outside the heap's free lists. Left where the last closed documents
// had them, a few hundred such blocks keep as many pages of the heap resident, and trimming cannot
// give those pages back. Taking the kept blocks out and freeing them once the thread's cache is full
// again sends them to the free lists, where they join their free neighbours.
void flushThreadCache()
{
    constexpr int kHeld = 16; // more than the cache keeps of a size, whatever it was tuned to
    constexpr size_t kStep = 16; // the allocator's size classes on 64-bit systems
    constexpr size_t kLargest = 1032;
    for (size_t size = kStep + 8; size <= kLargest; size += kStep) {
        std::array<void *, kHeld> kept {};
        std::array<void *, kHeld> fresh {};
        for (void *&block : kept)
            block = std::malloc(size);
        for (void *&block : fresh)
            block = std::malloc(size);
        // The fresh blocks fill the cache again; the ones that came out of it go to the free lists.
        for (void *block : fresh)
            std::free(block);
        for (void *block : kept)
            std::free(block);
    }
}

} // namespace
#endif

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // The first trim merges the freed blocks, so that the blocks that refill the thread's cache come
    // mostly from what is left between blocks still in use, on pages that stay resident anyway.
    malloc_trim(0);
    flushThreadCache();
    malloc_trim(0);
#endif
}

} // namespace kestrava
