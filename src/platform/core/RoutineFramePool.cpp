/*
 * Recycles blocks through one linked free list per size class. Allocate pops a block that Release
 * pushed, or turns to the heap when the list is empty or the size is beyond the classes. Both work
 * out the class from the size, so a block must come back with the size it was requested with.
 */
#include "platform/core/RoutineFramePool.h"

#include <array>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FPS_POISON_KEPT_FRAMES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FPS_POISON_KEPT_FRAMES 1
#endif
#ifdef FPS_POISON_KEPT_FRAMES
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

// Rounds up to whole classes: 64 bytes give class 0, 65 give class 1, 2048 give class 31.
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes, [[maybe_unused]] bool poison) {
#ifdef FPS_POISON_KEPT_FRAMES
    if (poison) {
        // The link at the front stays readable, because Allocate reads it before unpoisoning the
        // block.
        ASAN_POISON_MEMORY_REGION(static_cast<char*>(memory) + sizeof(FreeBlock), bytes - sizeof(FreeBlock));
    } else {
        ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
    }
#endif
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (size == 0 || sizeClass >= kClasses) return ::operator new(size);
    const std::size_t bytes = (sizeClass + 1) * kClassBytes;
    FreeBlock*& head = FreeLists()[sizeClass];
    // The block gets the full class size, so it can later serve any size of its class.
    if (!head) return ::operator new(bytes);
    FreeBlock* block = head;
    head = block->next;
    Poison(block, bytes, false);
    return block;
}

void RoutineFramePool::Release(void* memory, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (size == 0 || sizeClass >= kClasses) {
        ::operator delete(memory);
        return;
    }
    FreeBlock*& head = FreeLists()[sizeClass];
    head = new (memory) FreeBlock{head};
    Poison(memory, (sizeClass + 1) * kClassBytes, true);
}

}  // namespace engine
