/*
 * Keeps the switch and the tally behind MallocsDuring, and defines C allocation functions that add
 * to the tally while the switch is on and then call glibc; free is not replaced, so the result
 * counts allocations made, not blocks still held.
 */
#include "window/MallocCounter.h"

#include <atomic>
#include <cstddef>

namespace test {

namespace {
std::atomic<bool> counting{false};
std::atomic<long> counted{0};

// Relaxed order suffices for an exact tally, since the add itself is atomic. Without the
// replacements below nothing calls this, hence maybe_unused.
[[maybe_unused]] void Count() {
    if (counting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

void StartCountingMallocs() {
    counted = 0;
    counting = true;
}

long StopCountingMallocs() {
    counting = false;
    return counted;
}

}  // namespace test

#if FPS_MALLOC_COUNTED
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    test::Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    test::Count();
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    test::Count();
    return __libc_realloc(memory, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    test::Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    test::Count();
    *memory = __libc_memalign(alignment, size);
    return *memory != nullptr ? 0 : 12;  // ENOMEM
}
}
#endif
