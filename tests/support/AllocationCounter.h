#pragma once
// Counts the program's heap allocations while an AllocationCounter lives, to show that a steady
// frame allocates nothing. It replaces the global operator new and delete, so include it from
// exactly one source file of a test program.

#include <cstdlib>
#include <new>

// malloc and free are the proper pair of these replacements, which g++ cannot see once it
// inlines them into a delete of something made by new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace test {
inline long* activeAllocationCount = nullptr;

class AllocationCounter {
public:
    AllocationCounter() { activeAllocationCount = &count_; }
    ~AllocationCounter() { activeAllocationCount = nullptr; }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    long count() const { return count_; }

private:
    long count_ = 0;
};

// The heap allocations made while `run` runs.
template <typename Run>
long AllocationsDuring(Run&& run) {
    const AllocationCounter counter;
    run();
    return counter.count();
}
}  // namespace test

void* operator new(std::size_t size) {
    if (test::activeAllocationCount) ++*test::activeAllocationCount;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
