/*
 * Returns freed heap memory to the system with glibc's malloc_trim.
 */
#include "platform/freed_memory.h"

#include <malloc.h>

namespace platform {

void ReturnFreedMemory() {
  malloc_trim(0);
}

}  // namespace platform
