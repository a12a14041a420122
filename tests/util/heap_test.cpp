#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "util/heap.h"

namespace vh {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

/// Through pointers that the compiler cannot see through, or it may leave out the whole block.
void* (*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

TEST(Heap, APictureSizedBlockGoesBackToTheSystemEachTimeItIsFreed) {
    returnLargeBlocksOnFree();
    constexpr size_t kPicture = 4 << 20;
    // The library's own rule keeps the second: the first one's free raises its threshold.
    void* after[2] = {};
    for (void*& small : after) {
        const size_t heldFree = mallinfo2().fordblks;
        void* picture = allocate(kPicture);
        std::memset(picture, 1, kPicture);
        // What comes after it in the heap keeps the heap from shrinking back over it.
        small = allocate(64);
        release(picture);
        EXPECT_LT(mallinfo2().fordblks, heldFree + kPicture / 4);
    }
    for (void* small : after) release(small);
}

#endif

}  // namespace
}  // namespace vh
