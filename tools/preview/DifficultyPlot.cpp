/*
 * Paints a solver's JSON report as a chart of fixed size, with a bar for shots and a dot for stars
 * at each level. MakeDifficultyPlot clears the picture, has Axes draw the grid and labels, then
 * walks the levels in order; both place things through the same Frame, which turns level numbers
 * and values into pixels. Bars and dots share the plot's height but not its scale: the full height
 * means six shots or three stars.
 */
#include "DifficultyPlot.h"

#include <map>
#include <string>

#include "PixelFont.h"
#include "Reglas.h"

namespace ltools {

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 700;
constexpr int kLeft = 90, kRight = 90, kTop = 70, kBottom = 70;
constexpr int kMaxShots = 6;
constexpr int kMaxStars = 3;
constexpr Rgb kBack{250, 250, 248};
constexpr Rgb kAxis{40, 40, 40};
constexpr Rgb kGrid{220, 220, 220};
constexpr Rgb kShots{70, 130, 200};
constexpr Rgb kStars{230, 160, 20};
constexpr Rgb kMap{200, 60, 60};
constexpr Rgb kUnsolved{200, 60, 60};

// `levels` is a divisor in X, so it must be at least 1; MakeDifficultyPlot ensures that.
struct Frame {
    int levels;
    int plotW() const { return kWidth - kLeft - kRight; }
    int plotH() const { return kHeight - kTop - kBottom; }
    // Gives the middle of a level's slot, hence the 0.5: with 84 levels over 1420 pixels, level 1
    // is at 90 + 8 = 98.
    int X(double level) const { return kLeft + static_cast<int>((level - 0.5) * plotW() / levels); }
    // Pixel rows grow downwards, so the value is subtracted from the bottom edge: 3 of 6 gives 70
    // + 560 - 280 = 350.
    int Y(double value, double max) const { return kTop + plotH() - static_cast<int>(value * plotH() / max); }
};

void Axes(eng::Bitmap& img, const Frame& f) {
    for (int s = 0; s <= kMaxShots; ++s) {
        const int y = f.Y(s, kMaxShots);
        FillRect(img, kLeft, y, f.plotW(), 1, kGrid);
        DrawText(img, kLeft - 20, y - 7, std::to_string(s), 3, kShots);
    }
    for (int s = 0; s <= kMaxStars; ++s)
        DrawText(img, kWidth - kRight + 10, f.Y(s, kMaxStars) - 7, std::to_string(s), 3, kStars);
    FillRect(img, kLeft, kTop, 2, f.plotH(), kAxis);
    FillRect(img, kLeft, kTop + f.plotH(), f.plotW(), 2, kAxis);
    for (int l = 1; l <= f.levels; ++l) {
        if (l == 1 || l % 6 == 0) DrawText(img, f.X(l) - 5, kTop + f.plotH() + 12, std::to_string(l), 2, kAxis);
    }
    DrawText(img, kLeft, 20, "FEWEST SHOTS (BARS)", 3, kShots);
    DrawText(img, kLeft + 420, 20, "BEST STARS (DOTS)", 3, kStars);
    DrawText(img, kLeft + 800, 20, "X: NOT SOLVED", 3, kUnsolved);
    DrawText(img, kWidth / 2 - 40, kHeight - 30, "LEVEL", 3, kAxis);
    constexpr int kPorMapa = reglas::niveles::kPorMapa;
    if (f.levels > kPorMapa) {
        // Halfway between the last level of the first map and the first of the second, so the
        // divider crosses neither bar.
        const int x = (f.X(kPorMapa) + f.X(kPorMapa + 1)) / 2;
        FillRect(img, x, kTop, 2, f.plotH(), kMap);
        DrawText(img, x - 160, kTop + 8, "MAP 1", 3, kMap);
        DrawText(img, x + 20, kTop + 8, "MAP 2", 3, kMap);
    }
}

}  // namespace

eng::Bitmap MakeDifficultyPlot(const nlohmann::json& report, int levelCount) {
    eng::Bitmap img(kWidth, kHeight);
    FillRect(img, 0, 0, kWidth, kHeight, kBack);
    Frame f{std::max(1, levelCount)};
    Axes(img, f);
    // When a level is listed twice the later entry wins. A report that is not an object leaves
    // this empty, and each level is then marked X.
    std::map<int, nlohmann::json> byLevel;
    if (report.is_object() && report.contains("levels")) {
        for (const auto& j : report["levels"]) byLevel[j.value("level", 0)] = j;
    }
    // Leaves about 4 pixels between bars: 84 levels give 1420 / 84 - 4 = 12. The minimum of 2
    // keeps bars visible when there are very many.
    const int barW = std::max(2, f.plotW() / f.levels - 4);
    int lastX = -1, lastY = -1;
    for (int l = 1; l <= f.levels; ++l) {
        const int x = f.X(l);
        auto it = byLevel.find(l);
        if (it == byLevel.end() || !it->second.value("solved", false)) {
            DrawText(img, x - 4, f.Y(0.3, kMaxShots), "X", 3, kUnsolved);
            continue;
        }
        const int shots = it->second.value("shots", 0);
        const int top = f.Y(shots, kMaxShots);
        FillRect(img, x - barW / 2, top, barW, kTop + f.plotH() - top, kShots);
        const int sy = f.Y(it->second.value("stars", 0), kMaxStars);
        FillRect(img, x - 5, sy - 5, 11, 11, kStars);
        // An unsolved level does not touch lastX and lastY, so the line runs on across it between
        // its solved neighbours.
        if (lastX >= 0) {
            // A thin line joins the stars, so the curve reads at a glance.
            for (int i = 0; i <= 40; ++i)
                FillRect(img, lastX + (x - lastX) * i / 40, lastY + (sy - lastY) * i / 40, 2, 2, kStars);
        }
        lastX = x;
        lastY = sy;
    }
    return img;
}

}  // namespace ltools
