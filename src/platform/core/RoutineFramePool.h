#pragma once
// Memory for routine frames, kept for reuse: a frame that ends goes back to a free list of its
// size class and the next routine of that size takes it, so starting a routine in steady play
// (a hit's screen effect, a blink) allocates nothing. Frames above the largest class come from
// the heap. Main thread only, as every routine is. In a sanitizer build a kept block is
// poisoned, so a frame used after its routine ended is still caught.

#include <cstddef>

namespace engine {

class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* memory, std::size_t size) noexcept;
};

}  // namespace engine
