#pragma once
// Counts the program's heap allocations while an AllocationCounter lives, to show that a steady
// frame allocates nothing. Every allocation is counted, wherever it comes from: operator new and
// the libraries that call malloc, calloc or realloc themselves. Include it from exactly one
// source file of a test program: it replaces the C allocation functions (in a sanitizer build,
// it installs the sanitizer's allocation hook instead, since the sanitizer owns them).

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace test {
// Every allocation of the program since it started, from any thread (the libraries' own
// threads, audio and the GL driver, allocate while a frame is counted).
inline std::atomic<long> allocationTotal = 0;
void InstallAllocationHook();

// The allocations made while it lives.
class AllocationCounter {
public:
    AllocationCounter() : begin_((InstallAllocationHook(), allocationTotal.load())) {}
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    long count() const { return allocationTotal.load() - begin_; }

private:
    long begin_;
};

inline void CountAllocation() { allocationTotal.fetch_add(1, std::memory_order_relaxed); }

// The heap allocations made while `run` runs.
template <typename Run>
long AllocationsDuring(Run&& run) {
    const AllocationCounter counter;
    run();
    return counter.count();
}
}  // namespace test

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FPS_ALLOCATION_COUNTER_HOOK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FPS_ALLOCATION_COUNTER_HOOK 1
#endif

#ifdef FPS_ALLOCATION_COUNTER_HOOK
#include <sanitizer/allocator_interface.h>

namespace test {
inline void CountHookedAllocation(const volatile void*, std::size_t) { CountAllocation(); }
inline void IgnoreRelease(const volatile void*) {}
void InstallAllocationHook() {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(CountHookedAllocation, IgnoreRelease);
    (void)installed;
}
}  // namespace test
#else
void test::InstallAllocationHook() {}

// glibc's own entry points, which every replacement below forwards to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    test::CountAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    test::CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
    test::CountAllocation();
    return __libc_realloc(memory, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    test::CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    test::CountAllocation();
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}
#endif
