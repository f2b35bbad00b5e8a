#pragma once
// Whom the engine runs for, as its owner names it: the engine itself names no product.

#include <string>

namespace eng {

struct Product {
    std::string title = "Game";    // the window's title; the data folder's organisation
    std::string program = "game";  // begins every message the engine writes on stderr; the
                                   // data folder's own name
};

}  // namespace eng
