#pragma once
// Counts the heap allocations a benchmark makes while counting is on, through every way a program
// asks the heap for memory: each form of operator new, and malloc, calloc, realloc, reallocarray,
// aligned_alloc, posix_memalign, memalign, valloc and pvalloc (which Box2D, SDL and the C
// libraries call). Box2D's own allocations, those made from inside libbox2d, are counted apart
// from the game's, and so are the platform's: those made from inside SDL, its image, text and
// sound libraries and the OpenGL driver (SDL's software renderer asks the heap on every draw call;
// what the game asks of them, such as a texture, shows as theirs). Include it in exactly one
// source file of a program (a benchmark, or the test of allocation-free frames).
//
// BENCH_ALLOCATION_TRACE=1 prints a backtrace of each counted allocation of the game and of Box2D
// to stderr (raw addresses: resolve them with `addr2line -f -C -e PROGRAM OFFSET`).

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace allocations {

struct Counts {
    long game = 0;
    long box2d = 0;
    long platform = 0;
    long gameBytes = 0;
    long box2dBytes = 0;
    long platformBytes = 0;
};

inline bool counting = false;
inline Counts counts;

namespace detail {

inline uintptr_t box2dStart = 0, box2dEnd = 0;
struct Range {
    uintptr_t start = 0, end = 0;
};
inline Range platformCode[32];
inline int platformCount = 0;
inline bool traceOn = false;
inline void* volatile seen = nullptr;
inline thread_local bool inside = false;

inline bool IsPlatform(const char* name) {
    for (const char* lib : {"libSDL2", "libfreetype", "libharfbuzz", "libpng", "libz.", "libGL", "libGLX", "libgallium",
                            "libLLVM", "libvorbis", "libogg", "libxcb", "libX11", "libasound"}) {
        if (std::strstr(name, lib)) return true;
    }
    return false;
}

inline int FindLibraries(dl_phdr_info* info, size_t, void*) {
    if (!info->dlpi_name) return 0;
    const bool box2d = std::strstr(info->dlpi_name, "libbox2d") != nullptr;
    if (!box2d && !IsPlatform(info->dlpi_name)) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
        const uintptr_t start = info->dlpi_addr + ph.p_vaddr, end = start + ph.p_memsz;
        if (box2d) {
            box2dStart = start;
            box2dEnd = end;
        } else if (platformCount < 32) {
            platformCode[platformCount++] = {start, end};
        }
    }
    return 0;
}

inline bool InPlatform(uintptr_t at) {
    for (int i = 0; i < platformCount; ++i) {
        if (at >= platformCode[i].start && at < platformCode[i].end) return true;
    }
    return false;
}

inline void Note(size_t size, void* caller) {
    if (!counting || inside) return;
    inside = true;
    const auto at = reinterpret_cast<uintptr_t>(caller);
    const bool box2d = at >= box2dStart && at < box2dEnd;
    const bool platform = !box2d && InPlatform(at);
    (box2d ? counts.box2d : platform ? counts.platform : counts.game) += 1;
    (box2d ? counts.box2dBytes : platform ? counts.platformBytes : counts.gameBytes) +=
        static_cast<long>(size);
    if (traceOn && !platform) {
        void* frames[32];
        const int n = backtrace(frames, 32);
        char line[64];
        const int len = std::snprintf(line, sizeof line, "-- %s allocation of %zu bytes\n",
                                      box2d ? "Box2D" : "game", size);
        if (write(2, line, static_cast<size_t>(len)) < 0) {}
        backtrace_symbols_fd(frames, n, 2);
    }
    inside = false;
}

inline void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace detail

inline void Reset() { counts = {}; }

// Looks up where Box2D lies in memory (if the program loaded it) and readies the tracer; then
// checks that the count sees an allocation that does happen, so that a zero is worth reading.
inline bool CounterWorks() {
    detail::platformCount = 0;
    dl_iterate_phdr(detail::FindLibraries, nullptr);
    const char* trace = std::getenv("BENCH_ALLOCATION_TRACE");
    detail::traceOn = trace && *trace && *trace != '0';
    if (detail::traceOn) {
        void* frames[2];
        backtrace(frames, 2);  // loads the unwinder now, not inside a counted allocation
    }
    Reset();
    counting = true;
    // Through a volatile pointer, so that the compiler cannot leave the allocations out.
    int* p = new int(1);
    detail::seen = p;
    delete p;
    void* q = std::malloc(24);
    detail::seen = q;
    q = std::realloc(q, 4096);
    detail::seen = q;
    std::free(q);
    counting = false;
    const bool works = counts.game == 3;
    Reset();
    return works;
}

}  // namespace allocations

#define ALLOCATION_CALLER __builtin_return_address(0)

extern "C" {
void* malloc(size_t size) {
    allocations::detail::Note(size, ALLOCATION_CALLER);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    allocations::detail::Note(count * size, ALLOCATION_CALLER);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    allocations::detail::Note(size, ALLOCATION_CALLER);
    return __libc_realloc(p, size);
}
void* reallocarray(void* p, size_t count, size_t size) {
    allocations::detail::Note(count * size, ALLOCATION_CALLER);
    return __libc_realloc(p, count * size);
}
void free(void* p) { __libc_free(p); }
void* aligned_alloc(size_t alignment, size_t size) {
    allocations::detail::Note(size, ALLOCATION_CALLER);
    return __libc_memalign(alignment, size);
}
void* memalign(size_t alignment, size_t size) {
    allocations::detail::Note(size, ALLOCATION_CALLER);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    allocations::detail::Note(size, ALLOCATION_CALLER);
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(size_t size) {
    allocations::detail::Note(size, ALLOCATION_CALLER);
    return __libc_memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size);
}
void* pvalloc(size_t size) {
    allocations::detail::Note(size, ALLOCATION_CALLER);
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return __libc_memalign(page, (size + page - 1) / page * page);
}
}

namespace allocations::detail {
inline void* New(size_t size, void* caller) {
    Note(size, caller);
    return __libc_malloc(size ? size : 1);
}
inline void* NewAligned(size_t size, std::align_val_t a, void* caller) {
    Note(size, caller);
    return __libc_memalign(static_cast<size_t>(a), size ? size : 1);
}
}  // namespace allocations::detail

void* operator new(size_t n) { return allocations::detail::OrThrow(allocations::detail::New(n, ALLOCATION_CALLER)); }
void* operator new[](size_t n) { return allocations::detail::OrThrow(allocations::detail::New(n, ALLOCATION_CALLER)); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return allocations::detail::New(n, ALLOCATION_CALLER); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return allocations::detail::New(n, ALLOCATION_CALLER); }
void* operator new(size_t n, std::align_val_t a) {
    return allocations::detail::OrThrow(allocations::detail::NewAligned(n, a, ALLOCATION_CALLER));
}
void* operator new[](size_t n, std::align_val_t a) {
    return allocations::detail::OrThrow(allocations::detail::NewAligned(n, a, ALLOCATION_CALLER));
}
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocations::detail::NewAligned(n, a, ALLOCATION_CALLER);
}
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocations::detail::NewAligned(n, a, ALLOCATION_CALLER);
}
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t) noexcept { __libc_free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }
