/*
 * Paints text into an Image by looking up each character's bitmap and filling a scale-by-scale
 * square for every ink cell. Characters sit on a fixed pitch of six columns, five for the glyph
 * and one for the gap, and drawLabel and labelWidth must keep the same pitch or measured and drawn
 * labels would drift apart.
 */
#include "BitmapFont.h"

#include <cctype>
#include <map>

namespace art {

namespace {

// Each glyph is seven rows of five columns, '#' for ink.
const std::map<char, const char*>& glyphs() {
  // Built once, on the first call. Rows are joined top to bottom, so index k is row k / 5, column
  // k % 5; the underscore inks 30 to 34, the whole bottom row.
  static const std::map<char, const char*> g{
      {'a', "           ###     # #####   # ####"},
      {'b', "#    #    #### #   ##   ##   ##### "},
      {'c', "           #####    #    #     ####"},
      {'d', "    #    # #####   ##   ##   # ####"},
      {'e', "           ### #   #######     ### "},
      {'f', "  ##  #   ####  #    #    #    #   "},
      {'g', "      #####   ##   # ####    # ### "},
      {'h', "#    #    #### #   ##   ##   ##   #"},
      {'i', "  #        ##    #    #    #   ### "},
      {'j', "   #        ##    #    # #  #  ##  "},
      {'k', "#    #    #  # # #  ##   # #  #  # "},
      {'l', " ##    #    #    #    #    #   ### "},
      {'m', "          ## # # # ## # ## # ##   #"},
      {'n', "          #### #   ##   ##   ##   #"},
      {'o', "           ### #   ##   ##   # ### "},
      {'p', "     #### #   ##   ##### #    #    "},
      {'q', "      #####   ##   # ####    #    #"},
      {'r', "          # ## ##  ##    #    #    "},
      {'s', "           #####     ###     ##### "},
      {'t', " #    #   ####  #    #    #  #  ## "},
      {'u', "          #   ##   ##   ##   # ####"},
      {'v', "          #   ##   ##   # # #   #  "},
      {'w', "          #   ##   ## # ## # # # # "},
      {'x', "          #   # # #   #   # # #   #"},
      {'y', "     #   ##   ##   # ####    # ### "},
      {'z', "          #####   #   #   #   #####"},
      {'0', " ### #   ##  ### # ###  ##   # ### "},
      {'1', "  #   ##    #    #    #    #   ### "},
      {'2', " ### #   #    #   #   #   #   #####"},
      {'3', "####     #    # ###     #    ##### "},
      {'4', "   #   ##  # # #  # #####   #    # "},
      {'5', "######    ####     #    ##   # ### "},
      {'6', "  ##  #   #    #### #   ##   # ### "},
      {'7', "#####    #   #   #   #    #    #   "},
      {'8', " ### #   ##   # ### #   ##   # ### "},
      {'9', " ### #   ##   # ####    #   #  ##  "},
      {'_', "                              #####"},
      {'.', "                          ##   ##  "},
      {'-', "                ###                "},
      {'/', "    #    #   #   #   #   #    #    "},
      {' ', "                                   "},
  };
  return g;
}

}  // namespace

// Includes the gap after the last character: three characters at scale 2 give 36 pixels, of which
// the last two are blank. Characters without a glyph count too.
int labelWidth(const std::string& text, int scale) { return static_cast<int>(text.size()) * 6 * scale; }

// (x, y) is the top-left corner of the first cell. Ink overwrites the pixel, alpha included,
// instead of blending with it.
void drawLabel(Image& img, int x, int y, const std::string& text, Rgba color, int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Without the unsigned cast, a negative char would be undefined behaviour in tolower.
    auto it = glyphs().find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
    // The position comes from i, so an unknown character leaves an empty cell and the text after
    // it keeps its place.
    if (it == glyphs().end()) continue;
    const std::string rows(it->second);
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 5; ++c) {
        const size_t k = static_cast<size_t>(r * 5 + c);
        if (k >= rows.size() || rows[k] != '#') continue;
        for (int sy = 0; sy < scale; ++sy)
          for (int sx = 0; sx < scale; ++sx) {
            // With x = 10, scale 2, second character, column 2: 10 + (6 + 2) * 2 = 26, so the cell
            // fills pixels 26 and 27.
            const int px = x + (static_cast<int>(i) * 6 + c) * scale + sx, py = y + r * scale + sy;
            // Image::set does no bounds check, so parts of a label beyond the picture are dropped
            // here.
            if (px >= 0 && py >= 0 && px < img.w && py < img.h) img.set(px, py, color);
          }
      }
  }
}

}  // namespace art
