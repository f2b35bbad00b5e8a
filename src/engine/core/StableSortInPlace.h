#pragma once
// A stable sort that asks the heap for nothing (std::stable_sort takes a buffer on every call),
// for the short lists sorted on every frame: cameras and canvases. Insertion sort: quadratic, so
// only for lists of a few dozen at most.

#include <utility>

namespace eng {

template <class It, class Less>
void StableSortInPlace(It first, It last, Less less) {
    if (first == last) return;
    for (It i = first + 1; i != last; ++i) {
        auto moving = std::move(*i);
        It j = i;
        for (; j != first && less(moving, *(j - 1)); --j) *j = std::move(*(j - 1));
        *j = std::move(moving);
    }
}

}  // namespace eng
