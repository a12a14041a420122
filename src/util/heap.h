#pragma once

namespace vh {

/// Has the allocator give every large block, a decoded picture or a document, back to the system
/// as soon as it is freed, and keep little free memory at the top of its heaps. Left to itself,
/// the C library raises that threshold to the largest block freed so far and from then on keeps
/// up to twice that much free in each heap, the picture decoders' among them: tens of megabytes
/// that the game never asks for again. Called once, at launch.
void returnLargeBlocksOnFree();

}  // namespace vh
