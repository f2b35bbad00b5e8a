#pragma once
// How deeply the arrays and objects of a JSON text nest, counted without parsing it. Readers
// refuse deep texts before they parse them: copying or comparing a parsed value recurses once
// per level, so a text nested a few hundred thousand deep would overflow the stack.

#include <cstddef>
#include <string_view>

namespace eng {

// The deepest nesting of `text` (0 for a bare number or string, 1 for [1, 2]); the count stops
// as soon as it passes `limit`. Brackets inside strings do not count. A text that is not JSON
// gets some count; its parse is what refuses it.
size_t JsonDepth(std::string_view text, size_t limit);

}  // namespace eng
