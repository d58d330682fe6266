#pragma once
// AllocationCounter that also counts malloc, calloc and realloc, which libraries (SDL, the C
// library) call without going through operator new. Include it from exactly one source file of
// a test program, in place of AllocationCounter.h. Under AddressSanitizer, whose runtime owns
// malloc, only operator new is counted.

#include "support/AllocationCounter.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FPS_TEST_SANITIZED_MALLOC
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FPS_TEST_SANITIZED_MALLOC
#endif

#ifndef FPS_TEST_SANITIZED_MALLOC
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* memory, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept {
    if (test::activeAllocationCount) ++*test::activeAllocationCount;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    if (test::activeAllocationCount) ++*test::activeAllocationCount;
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
    if (test::activeAllocationCount) ++*test::activeAllocationCount;
    return __libc_realloc(memory, size);
}
}
#endif
