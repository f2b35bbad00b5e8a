#pragma once
// Level lists on the tools' command lines: "1-42,50" is levels 1 to 42 and 50.
#include <set>
#include <string>

namespace ltools {

// Adds the levels of `list` to `out`; false when a part is not a number or a range.
bool ParseLevels(const std::string& list, std::set<int>& out);

}  // namespace ltools
