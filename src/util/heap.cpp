#include "util/heap.h"

#include <cstdlib>  // names the C library, so that the test below can tell which one it is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vh {
namespace {

/// Pictures and documents are larger; the lists and strings of a frame are smaller.
constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace

void returnLargeBlocksOnFree() {
#if defined(__GLIBC__)
    // A threshold that is set stays where it is, and so does the trimming one, at its default.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace vh
