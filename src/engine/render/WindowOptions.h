#pragma once
// How the game window opens.

#include <string>

namespace eng {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title;     // none: the product's title (EngineOptions::product)
    std::string iconFile;  // a PNG shown as the window's icon; none when empty
};

}  // namespace eng
