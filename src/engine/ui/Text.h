#pragma once
// A line of text drawn with SDL_ttf into its rectangle, scaled with it. The picture of the text
// is kept and only made again when the string, the font or the size it is drawn at changes.

#include <cstdint>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    ~Text() override;
    const char* TypeName() const override { return "Text"; }

    std::string text;
    int fontSize = 32;        // canvas units
    // The largest its element is scaled in play (a pulse that holds), so that a window readies
    // the text at that size too.
    float largestScale = 1;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::string font;         // a font file; empty uses the UI's default font

    // Why the text could not be drawn the last time (a missing font), or empty.
    const std::string& lastError() const { return m_error; }
    // The size of the text picture in pixels, as last made (a scale still moving stretches it).
    Vec2 pictureSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    void DrawUi(GraphicsDevice& device, float canvasScale) override;
    // Draws the text's picture now (opening its font at its size), as the first frame would,
    // with room for a line as wide as its rectangle.
    void Prepare(GraphicsDevice& device, float canvasScale) override;

private:
    // Made again when the string, the size or the font changed, or the device is another.
    bool Update(GraphicsDevice& device, float canvasScale, float* exact, Vec2* scale);
    void Rebuild(GraphicsDevice& device, const std::string& fontFile, int pixels);
    void Release();

    void* m_texture = nullptr;
    GraphicsDevice* m_device = nullptr;
    uint64_t m_deviceId = 0;
    std::string m_builtText;
    std::string m_builtFont;
    int m_builtPixels = 0;
    // Frames a changed drawing size must hold before the picture is made again at it.
    static constexpr int kSteadyFrames = 6;
    int m_wantedPixels = 0;
    int m_steadyFrames = 0;
    int m_width = 0;
    int m_height = 0;
    std::string m_error;
    Bitmap m_picture;  // the last text drawn, kept so that the next one reuses its room
};

}  // namespace eng
