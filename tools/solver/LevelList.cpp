/*
 * Splits the list at commas and reads each part as a range or else a single number, adding to a
 * set so that repeats and overlaps collapse.
 */
#include "LevelList.h"

#include <cstdio>
#include <sstream>

namespace ltools {

bool ParseLevels(const std::string& list, std::set<int>& out) {
    std::stringstream s(list);
    std::string part;
    while (std::getline(s, part, ',')) {
        int a = 0, b = 0;
        if (std::sscanf(part.c_str(), "%d-%d", &a, &b) == 2) {
            for (int i = a; i <= b; ++i) out.insert(i);
        } else if (std::sscanf(part.c_str(), "%d", &a) == 1) {
            out.insert(a);
        } else {
            // Levels from the parts before the bad one stay in `out`.
            return false;
        }
    }
    return true;
}

}  // namespace ltools
