#pragma once
// Counts every heap allocation of the test program while counting is on, malloc included (the
// GL driver and the libraries allocate outside operator new): this program replaces malloc,
// calloc, realloc and the aligned forms with counting ones over glibc's own. Not under the
// sanitizers, which replace them themselves.

#if defined(__SANITIZE_ADDRESS__)
#define FPS_MALLOC_COUNTED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FPS_MALLOC_COUNTED 0
#endif
#endif
#ifndef FPS_MALLOC_COUNTED
#define FPS_MALLOC_COUNTED 1
#endif

namespace test {

// The allocations made while `run` runs.
template <typename Run>
long MallocsDuring(Run&& run);

void StartCountingMallocs();
long StopCountingMallocs();

template <typename Run>
long MallocsDuring(Run&& run) {
    StartCountingMallocs();
    run();
    return StopCountingMallocs();
}

}  // namespace test
