/*
 * Replaces the global operator new and delete so that a program can count its own allocations. The
 * throwing forms go through Allocate or AllocateAligned, the nothrow ones call malloc themselves,
 * and each reports to Counted before it asks for memory. The flag and the count are thread_local,
 * so Start and Stop must run on the thread being measured, and other threads neither disturb the
 * figure nor appear in it.
 */
#include "AllocationCounter.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#ifdef __GLIBC__
#include <execinfo.h>
#endif

namespace {
thread_local bool counting = false;
thread_local std::size_t count = 0;

void Counted() {
    if (!counting) return;
    ++count;
#ifdef __GLIBC__
    // LANESPLIT_ALLOC_TRACE=1 prints where each counted allocation comes from.
    static const bool trace = std::getenv("LANESPLIT_ALLOC_TRACE") != nullptr;
    if (trace) {
        // Printing may itself allocate; with counting off, such an allocation returns early from
        // Counted instead of being counted or starting another trace.
        counting = false;
        void* frames[24];
        const int n = backtrace(frames, 24);
        std::fprintf(stderr, "allocation %zu:\n", count);
        backtrace_symbols_fd(frames, n, 2);
        counting = true;
    }
#endif
}

void* Allocate(std::size_t size) {
    Counted();
    // malloc(0) may return null, which would be taken for a failure here, while operator new must
    // give a real pointer even for zero bytes.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Counted();
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at 64 become (100 + 63) / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void AllocationCounter::Start() {
    count = 0;
    counting = true;
}

std::size_t AllocationCounter::Stop() {
    counting = false;
    return count;
}

std::size_t AllocationCounter::Count() { return count; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Memory from malloc and from aligned_alloc is released by the same free, so the delete forms need
// not know which new was used.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
