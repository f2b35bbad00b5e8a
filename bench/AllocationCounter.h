#pragma once
// Counts the heap allocations a benchmark makes while counting is on, by replacing the global
// operator new and delete. Include it in exactly one source file of a benchmark program.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace allocations {

inline bool counting = false;
inline long count = 0;

inline void* Allocate(std::size_t size) {
    if (counting) ++count;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// The count is only worth reading if it sees an allocation that does happen.
inline bool CounterWorks() {
    count = 0;
    counting = true;
    int* p = new int(1);
    benchmark::DoNotOptimize(p);
    delete p;
    counting = false;
    return count == 1;
}

}  // namespace allocations

void* operator new(std::size_t size) { return allocations::Allocate(size); }
void* operator new[](std::size_t size) { return allocations::Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
