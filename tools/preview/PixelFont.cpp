/*
 * Draws labels out of filled rectangles, so text needs no font file. DrawText looks up each
 * character's cells and hands the drawn ones to FillRect, which does the clipping for both.
 * TextWidth uses the same spacing of four cells per character, and a change to one must be made to
 * the other.
 */
#include "PixelFont.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace ltools {

namespace {

// Rows from the top, three cells each, '#' drawn.
const std::map<char, const char*>& Glyphs() {
    // Built on the first call and shared afterwards. The 15 characters run row by row, so a space
    // matters as much as a '#': dropping one shifts the rest of the glyph.
    static const std::map<char, const char*> glyphs = {
        {'0', "#### ## ## ####"},
        {'1', " # ##  #  # ###"},
        {'2', "###  #####  ###"},
        {'3', "###  ####  ####"},
        {'4', "# ## ####  #  #"},
        {'5', "####  ###  ####"},
        {'6', "####  #### ####"},
        {'7', "###  #  #  #  #"},
        {'8', "#### ##### ####"},
        {'9', "#### ####  ####"},
        {'A', " # # ##### ## #"},
        {'B', "## # ### # ### "},
        {'C', " ###  #  #   ##"},
        {'D', "## # ## ## ### "},
        {'E', "####  ## #  ###"},
        {'F', "####  ## #  #  "},
        {'G', " ###  # ## # ##"},
        {'H', "# ## ##### ## #"},
        {'I', "### #  #  # ###"},
        {'J', "  #  #  ## # # "},
        {'K', "# ## ### # ## #"},
        {'L', "#  #  #  #  ###"},
        {'M', "# ######## ## #"},
        {'N', "## # ## ## ## #"},
        {'O', " # # ## ## # # "},
        {'P', "## # ### #  #  "},
        {'Q', " # # ## ###  ##"},
        {'R', "## # ### # ## #"},
        {'S', " ###   #   ### "},
        {'T', "### #  #  #  # "},
        {'U', "# ## ## ## ####"},
        {'V', "# ## ## ## # # "},
        {'W', "# ## ######## #"},
        {'X', "# ## # # # ## #"},
        {'Y', "# ## # #  #  # "},
        {'Z', "###  # # #  ###"},
        {'-', "      ###      "},
        {'.', "             # "},
        {':', "    #     #    "},
        {'(', " # #  #  #   # "},
        {')', " #   #  #  # # "},
        {'/', "  #  # # #  #  "},
    };
    return glyphs;
}

}  // namespace

// The rectangle is cut to the image on all four sides, so callers may pass negative or overhanging
// positions. A width or height of zero or less draws nothing.
void FillRect(eng::Bitmap& image, int x, int y, int w, int h, Rgb c) {
    for (int j = std::max(0, y); j < std::min(image.height, y + h); ++j) {
        for (int i = std::max(0, x); i < std::min(image.width, x + w); ++i) image.Set(i, j, c.r, c.g, c.b);
    }
}

void DrawText(eng::Bitmap& image, int x, int y, const std::string& text, int scale, Rgb colour) {
    for (char ch : text) {
        // Lower-case letters use the capitals' glyphs. The cast to unsigned char is needed because
        // toupper is undefined for negative values other than EOF, which bytes of non-ASCII text
        // can be.
        auto it = Glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        if (it != Glyphs().end()) {
            for (int cell = 0; cell < 15 && it->second[cell]; ++cell) {
                // The cell's column is its remainder by 3 and its row the quotient: cell 7 is
                // column 1 of row 2, the middle of the glyph.
                if (it->second[cell] == '#')
                    FillRect(image, x + (cell % 3) * scale, y + (cell / 3) * scale, scale, scale, colour);
            }
        }
        // Three cells of glyph and one of space. This also runs for unknown characters, which
        // therefore leave a gap.
        x += 4 * scale;
    }
}

// The space after the last character is not counted: "42" at scale 3 is 24 - 3 = 21 pixels. Empty
// text gives minus `scale`.
int TextWidth(const std::string& text, int scale) { return static_cast<int>(text.size()) * 4 * scale - scale; }

}  // namespace ltools
