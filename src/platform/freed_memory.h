#pragma once

namespace platform {

// Gives the system back the memory that the allocator holds free, in every
// thread's pool. Loading pictures or the sound font leaves megabytes freed
// but kept by the allocator, which an idle client would otherwise hold for
// the rest of the run. Costs a walk over the free blocks: call it once a
// burst of loading is over, not per frame.
void ReturnFreedMemory();

}  // namespace platform
