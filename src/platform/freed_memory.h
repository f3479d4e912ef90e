#pragma once

namespace platform {

// Keeps every large block (a picture's pixels, a synthesizer's queue) in a
// mapping of its own, given back to the system as soon as it is freed. By
// default the allocator raises that threshold whenever such a block is
// freed, and from then on pictures come from the shared heap: there calloc
// clears a reused block by writing it, so even pixels never drawn take
// memory, and a freed picture is held until the next trim. Call once at
// start, before the first picture.
void KeepLargeBlocksMapped();

// Gives the system back the memory that the allocator holds free, in every
// thread's pool. Loading pictures or the sound font leaves megabytes freed
// but kept by the allocator, which an idle client would otherwise hold for
// the rest of the run. Costs a walk over the free blocks: call it once a
// burst of loading is over, not per frame.
void ReturnFreedMemory();

}  // namespace platform
