#pragma once
// A broken promise of a reader ends the fuzz run with the input that broke it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                     \
    do {                                                                           \
        if (!(cond)) {                                                             \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #cond);     \
            std::abort();                                                          \
        }                                                                          \
    } while (0)
