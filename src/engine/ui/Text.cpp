#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Text::~Text() { Release(); }

// The texture belongs to a device that may be gone (the window was replaced): only a texture of
// the device that draws now is destroyed; the others went with their device.
void Text::Release() {
    // The pointer is compared before it is dereferenced, as the old device may be freed; the id
    // then tells apart a new device at the same address.
    if (m_texture && m_device && m_device == engine().renderer->device() &&
        m_device->id() == m_deviceId) {
        m_device->DestroyTexture(m_texture);
    }
    m_texture = nullptr;
    m_width = m_height = 0;
}

void Text::Rebuild(GraphicsDevice& device, const std::string& fontFile, int pixels) {
    Release();
    m_builtText = text;
    m_builtFont = fontFile;
    m_builtPixels = pixels;
    m_device = &device;
    m_deviceId = device.id();
    std::string error;
    device.RenderText(fontFile, pixels, text, &m_picture, &error);
    if (!error.empty() && error != m_error) engine().Report(error);
    m_error = error;
    if (m_picture.empty()) return;
    m_texture = device.CreateTexture(m_picture);
    m_width = m_picture.width;
    m_height = m_picture.height;
}

// The text scales with its element, as every picture of the UI does. Its picture is made at the
// size it is drawn; while the scale moves (a pulse, a panel growing in) the last picture is drawn
// stretched, and a new one is made once the size has held for a few frames. False when shrunk to
// nothing.
bool Text::Update(GraphicsDevice& device, float canvasScale, float* exact, Vec2* scale) {
    const std::string& fontFile = font.empty() ? engine().ui->defaultFont : font;
    const RectTransform* rt = rectTransform();
    const Vec2 escala = rt ? rt->LossyScale() : Vec2{1, 1};
    *scale = {std::abs(escala.x), std::abs(escala.y)};
    *exact = static_cast<float>(fontSize) * canvasScale * scale->y;
    if (*exact < 0.5f || scale->x < 1e-4f) return false;
    const int pixels = std::max(1, static_cast<int>(std::lround(*exact)));
    m_steadyFrames = pixels == m_wantedPixels ? m_steadyFrames + 1 : 0;
    m_wantedPixels = pixels;
    const bool sameDevice = m_deviceId == device.id();
    const bool changed = !sameDevice || text != m_builtText || fontFile != m_builtFont;
    const bool moving = m_steadyFrames < kSteadyFrames;
    if (changed || (pixels != m_builtPixels && !moving)) {
        // A text that changes while its scale moves (a score's pulse) is made at the size it last
        // held and drawn stretched: a font is opened only at the sizes a text rests at.
        Rebuild(device, fontFile, moving && sameDevice && m_builtPixels > 0 ? m_builtPixels : pixels);
    }
    return true;
}

// The picture takes room for a line as wide as its rectangle, so that a text that grows in play
// (a score) needs no more; one scaled up in play is made once at its largest size first, so that
// its font is open at that size and the room is for that size.
void Text::Prepare(GraphicsDevice& device, float canvasScale) {
    float exact = 0;
    Vec2 scale;
    if (!Update(device, canvasScale, &exact, &scale) || m_builtPixels <= 0) return;
    const int rest = m_builtPixels;
    const float largest = std::max(largestScale, 1.0f);
    const std::string fontFile = m_builtFont;
    if (largest > 1) Rebuild(device, fontFile, static_cast<int>(std::lround(exact * largest)));
    const auto wide = static_cast<size_t>(std::ceil(std::max(DrawRect().width * largest, 0.0f)));
    const size_t room = std::max(wide, static_cast<size_t>(m_width)) * static_cast<size_t>(m_height) * 4;
    m_picture.rgba.reserve(room);
    if (m_builtPixels != rest) Rebuild(device, fontFile, rest);
}

void Text::DrawUi(GraphicsDevice& device, float canvasScale) {
    float exact = 0;
    Vec2 scale;
    if (!Update(device, canvasScale, &exact, &scale)) return;  // shrunk to nothing
    const float sx = scale.x, sy = scale.y;
    Color c = DrawColor();
    if (!m_texture || c.a <= 0.002f) return;
    Rect r = DrawRect();
    const float stretch = exact / static_cast<float>(m_builtPixels) * stateScale;
    float w = static_cast<float>(m_width) * stretch * sx / sy;
    float h = static_cast<float>(m_height) * stretch;
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;
    float x = column == 0 ? r.x : (column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w);
    float y = row == 0 ? r.y : (row == 1 ? r.y + (r.height - h) / 2 : r.y + r.height - h);
    device.DrawQuad(m_texture, {}, {std::round(x), std::round(y), w, h}, 0, false, false, c);
}

}  // namespace eng
