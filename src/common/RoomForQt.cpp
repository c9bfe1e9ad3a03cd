// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RoomForQt.h"

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace memory {

void requireRoomForQt(int megabytes) {
    // The cast comes before the shift, so 2048 MB or more does not overflow an int; 32 gives
    // 33,554,432 bytes.
    const std::size_t room = std::size_t(megabytes) << 20;
    void* probe = ::mmap(nullptr, room, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::munmap(probe, room);
}

} // namespace memory
