#pragma once
// A picture named by content ("blocks/wood_square"); the game's start-up resolves the name to
// the loaded sprite. An empty name means "no picture".

#include <string>

namespace eng {
struct Sprite;
}

struct SpriteRef {
    std::string name;
    const eng::Sprite* sprite = nullptr;

    bool empty() const { return name.empty(); }
};
