/*
 * Averages large frames down to tiles and lays them out in a grid, each with its level number in
 * the top left corner. MakeContactSheet passes each frame through Shrink, takes the row height
 * from the first tile, sizes the sheet from that and then copies the pixels in. Tiles fill the
 * rows from left to right in the order given.
 */
#include "ContactSheet.h"

#include <string>

#include "PixelFont.h"

namespace ltools {

namespace {
constexpr int kGap = 6;
constexpr Rgb kBackground{30, 30, 36};
constexpr Rgb kLabel{255, 255, 255};
constexpr Rgb kLabelBack{0, 0, 0};
}  // namespace

eng::Bitmap Shrink(const eng::Bitmap& frame, int width) {
    // Integer arithmetic, rounded down: 1280x720 at width 320 gives 720 * 320 / 1280 = 180. The
    // frame's width must not be zero.
    const int height = frame.height * width / frame.width;
    eng::Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        // The source rows this output row averages: from 720 down to 180, row 1 covers rows 4 to
        // 7. The max keeps at least one row when the frame is being enlarged, so `n` below is
        // never zero.
        const int y0 = y * frame.height / height, y1 = std::max(y0 + 1, (y + 1) * frame.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * frame.width / width, x1 = std::max(x0 + 1, (x + 1) * frame.width / width);
            unsigned sum[3] = {0, 0, 0};
            for (int j = y0; j < y1; ++j) {
                for (int i = x0; i < x1; ++i) {
                    const uint8_t* p = frame.At(i, j);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            }
            const unsigned n = static_cast<unsigned>((x1 - x0) * (y1 - y0));
            out.Set(x, y, static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                    static_cast<uint8_t>(sum[2] / n));
        }
    }
    return out;
}

eng::Bitmap MakeContactSheet(const std::vector<std::pair<int, eng::Bitmap>>& levels, int columns,
                             int tileWidth) {
    if (levels.empty()) return {};
    std::vector<eng::Bitmap> tiles;
    // A frame already `tileWidth` across comes through unchanged, since each block is then a
    // single pixel.
    for (const auto& [level, frame] : levels) tiles.push_back(Shrink(frame, tileWidth));
    const int tileHeight = tiles.front().height;
    // Rounds up, so a part-filled last row gets its space: with 12 columns, 84 tiles take 7 rows
    // and 85 take 8.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    eng::Bitmap sheet(columns * (tileWidth + kGap) + kGap, rows * (tileHeight + kGap) + kGap);
    FillRect(sheet, 0, 0, sheet.width, sheet.height, kBackground);
    for (size_t k = 0; k < tiles.size(); ++k) {
        const int x = kGap + static_cast<int>(k) % columns * (tileWidth + kGap);
        const int y = kGap + static_cast<int>(k) / columns * (tileHeight + kGap);
        const eng::Bitmap& t = tiles[k];
        // A tile taller than the first is cut at the row height, so it cannot run into the row
        // below.
        for (int j = 0; j < std::min(t.height, tileHeight); ++j) {
            for (int i = 0; i < t.width; ++i) {
                const uint8_t* p = t.At(i, j);
                sheet.Set(x + i, y + j, p[0], p[1], p[2]);
            }
        }
        const std::string label = std::to_string(levels[k].first);
        // Four pixels of margin around the text: "42" at scale 3 is 21 wide and 15 high, so its
        // box is 29 by 23.
        FillRect(sheet, x, y, TextWidth(label, 3) + 8, 5 * 3 + 8, kLabelBack);
        DrawText(sheet, x + 4, y + 4, label, 3, kLabel);
    }
    return sheet;
}

}  // namespace ltools
