#include "platform/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <memory_resource>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FPS_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define FPS_ADDRESS_SANITIZER 1
#endif

#ifdef FPS_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace engine::bullet {

namespace {

// Each block starts with its size, which Bullet does not hand back when it frees one.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// The system heap under the pools, counting the blocks it hands them.
class CountedHeap final : public std::pmr::memory_resource {
public:
    long blocks() const { return blocks_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        ++blocks_;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(memory, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    long blocks_ = 0;
};

// Both live as long as the process: Bullet objects held by statics are freed after main returns.
CountedHeap& Heap() {
    static auto* heap = new CountedHeap();
    return *heap;
}

// Bullet runs on the game's one thread, so the pools take no lock.
std::pmr::memory_resource& Pools() {
    static auto* pools = new std::pmr::unsynchronized_pool_resource(&Heap());
    return *pools;
}

void* Allocate(std::size_t size) {
    auto* block = static_cast<std::byte*>(Pools().allocate(size + kHeader, kHeader));
    ASAN_UNPOISON_MEMORY_REGION(block, size + kHeader);
    *reinterpret_cast<std::size_t*>(block) = size;
    return block + kHeader;
}

// A block given back stays poisoned for the sanitizer until it is handed out again, so a
// use after free is still caught.
void Free(void* memory) {
    if (!memory) return;
    std::byte* block = static_cast<std::byte*>(memory) - kHeader;
    const std::size_t size = *reinterpret_cast<std::size_t*>(block) + kHeader;
    Pools().deallocate(block, size, kHeader);
    ASAN_POISON_MEMORY_REGION(block, size);
}

}  // namespace

long SystemBlocks() { return Heap().blocks(); }

void UsePooledMemory() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(&Allocate, &Free);
        return true;
    }();
    (void)installed;
}

}  // namespace engine::bullet
