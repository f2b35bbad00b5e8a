#pragma once
// Pixels in memory, four bytes each in R, G, B, A order, rows from the top.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w * h * 4), 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &rgba[static_cast<size_t>((y * width + x) * 4)]; }
    const uint8_t* At(int x, int y) const {
        return &rgba[static_cast<size_t>((y * width + x) * 4)];
    }
    void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        uint8_t* p = At(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
};

}  // namespace eng
