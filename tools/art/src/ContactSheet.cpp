// One overview picture of every generated file, on a checkerboard so transparency shows.
#include <cstdlib>
#include <filesystem>

#include "BitmapFont.h"
#include "Canvas.h"
#include "Pen.h"
#include "Sections.h"

namespace art {

namespace {

struct Cell {
  // Points at the saved item instead of copying its picture, so the item must outlive the cell.
  const std::pair<std::string, Image>* item;
  int tw, th, cw;
};

// ART_ZOOM enlarges the preview cells for close inspection.
int zoom() {
  const char* z = std::getenv("ART_ZOOM");
  // Text that is not a number reads as 0, which max raises to 1, as it does negative values.
  return z ? std::max(1, std::atoi(z)) : 1;
}

Cell layoutCell(const std::pair<std::string, Image>& item) {
  const Image& img = item.second;
  const float aspect = static_cast<float>(img.w) / static_cast<float>(img.h);
  const int maxW = (aspect > 2.5f ? 300 : (aspect > 1.4f ? 200 : 120)) * zoom();
  const int maxH = 120 * zoom();
  // Fits the picture in its box without changing its shape: 400 x 100 has aspect 4, so the box is
  // 300 x 120, the scale 0.75 and the result 300 x 75. The next line stops small pictures from
  // growing beyond twice the zoom.
  float s = std::min(static_cast<float>(maxW) / static_cast<float>(img.w), static_cast<float>(maxH) / static_cast<float>(img.h));
  s = std::min(s, 2.0f * static_cast<float>(zoom()));
  const int tw = std::max(1, static_cast<int>(static_cast<float>(img.w) * s));
  const int th = std::max(1, static_cast<int>(static_cast<float>(img.h) * s));
  const std::string name = std::filesystem::path(item.first).stem().string();
  // The cell is as wide as the picture or its name, whichever is wider, so names do not run into
  // each other; 10 is the gap.
  return {&item, tw, th, std::max(tw, labelWidth(name)) + 10};
}

}  // namespace

void makeContactSheet(Output& out, const std::string& path) {
  const char* only = std::getenv("ART_ONLY");  // preview only names containing this text
  // Adds up the width of a single row, so a small selection gets a narrow sheet. The 12 leaves
  // enough room that this row does not wrap below.
  int total = 12;
  for (const auto& item : out.saved())
    if (!only || item.first.find(only) != std::string::npos) total += layoutCell(item).cw;
  const int sheetW = std::min(1800 * zoom(), total), rowH = 120 * zoom() + 22;
  std::vector<std::vector<Cell>> rows(1);
  int x = 0;
  for (const auto& item : out.saved()) {
    if (only && item.first.find(only) == std::string::npos) continue;
    Cell c = layoutCell(item);
    // The check for an empty row keeps a cell wider than the sheet from leaving a blank row before
    // it.
    if (x + c.cw > sheetW - 10 && !rows.back().empty()) { rows.emplace_back(); x = 0; }
    rows.back().push_back(c);
    x += c.cw;
  }
  const int sheetH = static_cast<int>(rows.size()) * rowH + 10;
  Image sheet(sheetW, sheetH);
  for (int y = 0; y < sheetH; ++y)
    for (int xx = 0; xx < sheetW; ++xx)
      sheet.set(xx, y, ((xx / 12 + y / 12) % 2) ? hex(0x9AA4AE) : hex(0xB8C0C8));
  int y = 6;
  for (const auto& row : rows) {
    int cx = 6;
    for (const Cell& c : row) {
      const Image thumb = scaled(c.item->second, c.tw, c.th);
      const int ox = cx + (c.cw - 10 - c.tw) / 2, oy = y + (rowH - 22 - c.th) / 2;
      for (int j = 0; j < thumb.h; ++j)
        for (int i = 0; i < thumb.w; ++i) {
          const Rgba s = thumb.get(i, j);
          if (s.a <= 0) continue;
          const Rgba d = sheet.get(ox + i, oy + j);
          // The source colour is given alpha 1 and weighted by its own alpha, so the sheet stays
          // opaque.
          sheet.set(ox + i, oy + j, mix(d, Rgba{s.r, s.g, s.b, 1}, s.a));
        }
      const std::string name = std::filesystem::path(c.item->first).stem().string();
      drawLabel(sheet, cx, y + rowH - 18, name, hex(0x101418));
      cx += c.cw;
    }
    y += rowH;
  }
  Output::writePng(out.root() + "/" + path, sheet);
}

}  // namespace art
