/*
 * Draws the engine's pictures through an SDL renderer, into a window, a hidden window's texture or
 * a surface in memory. The two Open functions make these targets and hand over to Finish, which
 * readies the state that drawing relies on, above all the 1 x 1 white texture. A frame then runs
 * from BeginFrame through Clear, SetClip and the draw calls to EndFrame. The logical size is
 * shared state: it changes what Clear, SetClip, outputSize and ReadPixels work with. Text becomes
 * a Bitmap first, and CreateTexture turns that into something to draw.
 */
#include "engine/platform/SdlDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/SdlEvents.h"

namespace eng {

namespace {

// Video that is already running is used as it is, so opening a second device does not raise SDL's
// count for the subsystem again.
bool InitVideo(std::string* error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128, and 1.0 gives
// exactly 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// The OpenGL renderer first; asking for it fails where there is none, so software follows. A
// window's frames are presented on the display's refresh; an offscreen one's never wait.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool onRefresh, std::string* name) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    const Uint32 sync = onRefresh ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED |
                                                         SDL_RENDERER_TARGETTEXTURE | sync);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
    if (r) {
        SDL_RendererInfo info;
        // Finish compares this name with "software" to decide whether geometry must be snapped to
        // whole pixels.
        if (SDL_GetRendererInfo(r, &info) == 0) *name = info.name;
    }
    return r;
}

}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::OpenWindow(const WindowOptions& o, std::string* error) {
    if (!InitVideo(error)) return nullptr;
    // Without these two hints SDL makes mouse events out of touches and touches out of the mouse,
    // and one press would reach the input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With high-DPI allowed the renderer may have more pixels than the window has points, so sizes
    // are asked of the renderer and not taken from the options.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Owned from here on, so that an early return below destroys whatever was already made.
    std::unique_ptr<SdlDevice> d(new SdlDevice());
    d->m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!d->m_window) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!o.iconFile.empty()) {
        // A missing icon is no reason to refuse the window: the desktop shows its own.
        if (SDL_Surface* icon = IMG_Load(o.iconFile.c_str())) {
            SDL_SetWindowIcon(d->m_window, icon);
            SDL_FreeSurface(icon);
        }
    }
    // The result is not checked here: Finish reports a null renderer.
    d->m_renderer = MakeRenderer(d->m_window, true, &d->m_name);
    if (!d->Finish(error)) return nullptr;
    return d;
}

// Tries OpenGL first when asked, and falls through to the software renderer if video, window,
// renderer, texture or Finish fails. Neither path presents its frames; they stay in the target for
// ReadPixels.
std::unique_ptr<SdlDevice> SdlDevice::OpenOffscreen(int width, int height, bool openGL,
                                                    std::string* error) {
    std::unique_ptr<SdlDevice> d(new SdlDevice());
    d->m_offscreen = true;
    d->m_present = false;
    if (openGL && InitVideo(error)) {
        d->m_window = SDL_CreateWindow("offscreen", 0, 0, width, height,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (d->m_window) d->m_renderer = MakeRenderer(d->m_window, false, &d->m_name);
        if (d->m_renderer) {
            d->m_target = SDL_CreateTexture(d->m_renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
        }
        if (d->m_target && d->Finish(error)) return d;
        // Starts over with an empty device: the destructor of the old one releases the half-made
        // window, renderer and texture, and the two flags have to be set again.
        d.reset(new SdlDevice());
        d->m_offscreen = true;
        d->m_present = false;
    }
    d->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!d->m_surface) {
        if (error) *error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return nullptr;
    }
    // This renderer draws straight into the surface's memory, so the surface has to outlive it.
    d->m_renderer = SDL_CreateSoftwareRenderer(d->m_surface);
    d->m_name = "software";
    d->m_snapGeometry = true;
    if (!d->Finish(error)) return nullptr;
    return d;
}

double SdlDevice::refreshSeconds() const {
    constexpr double kUsual = 1.0 / 60;
    if (!hasWindow()) return 0;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // SDL gives a refresh rate of 0 when the display does not state one; dividing by it is avoided
    // by answering 1/60 s.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kUsual;
    }
    return 1.0 / mode.refresh_rate;
}

// The last step of both Open functions. It needs the window, renderer and target fields already
// set, and on false the caller drops the device.
bool SdlDevice::Finish(std::string* error) {
    if (!m_renderer) {
        if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    // From here on drawing, and reading back too, goes to the texture instead of the hidden
    // window.
    if (m_target) SDL_SetRenderTarget(m_renderer, m_target);
    // Catches a window whose renderer fell back to software; the surface path has set the flag
    // itself.
    if (m_name == "software") m_snapGeometry = true;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    // One white pixel, stretched and multiplied by a tint, gives a flat area of that tint, so
    // coloured shapes take the same path as pictures.
    Bitmap white(1, 1);
    white.Set(0, 0, 255, 255, 255, 255);
    m_white = static_cast<SDL_Texture*>(CreateTexture(white));
    if (!TTF_WasInit() && TTF_Init() != 0 && error) *error = TTF_GetError();
    return m_white != nullptr;
}

// The order matters: destroying a renderer frees its textures as well, so these go before it, and
// the surface and window it draws to go after it. Fonts do not depend on any of them.
SdlDevice::~SdlDevice() {
    for (const Font& f : m_fonts) TTF_CloseFont(f.font);
    if (m_white) SDL_DestroyTexture(m_white);
    if (m_target) SDL_DestroyTexture(m_target);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
}

void SdlDevice::SetLogicalSize(int width, int height) {
    // Both sides are kept or both become 0, so the other methods need to test the width alone:
    // 1280 x 0 is stored as 0 x 0, which lifts the logical size.
    m_logicalWidth = width > 0 && height > 0 ? width : 0;
    m_logicalHeight = m_logicalWidth > 0 ? height : 0;
    SDL_RenderSetLogicalSize(m_renderer, m_logicalWidth, m_logicalHeight);
}

// The size that drawing coordinates refer to: the logical size if one is set, otherwise the real
// pixels of whichever target this device has.
Vec2 SdlDevice::outputSize() const {
    if (m_logicalWidth > 0) {
        return {static_cast<float>(m_logicalWidth), static_cast<float>(m_logicalHeight)};
    }
    int w = 0, h = 0;
    if (m_surface) {
        w = m_surface->w;
        h = m_surface->h;
    } else if (m_target) {
        SDL_QueryTexture(m_target, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

TextureHandle SdlDevice::CreateTexture(const Bitmap& image) {
    if (image.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return nullptr;
    // The pixels are copied, so the bitmap may be emptied afterwards. Its rows are packed without
    // padding, hence a pitch of four bytes a pixel.
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void SdlDevice::DestroyTexture(TextureHandle texture) {
    if (texture) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
}

// Leaves `out` empty for empty text and on failure. The letters are drawn in white, so that the
// tint given when the picture is drawn decides their colour.
void SdlDevice::RenderText(const std::string& fontFile, int pixelSize, const std::string& text,
                           Bitmap* out, std::string* error) {
    out->width = out->height = 0;
    // Clearing keeps the vector's memory, which the capacity test further down relies on to avoid
    // a new allocation.
    out->rgba.clear();
    if (text.empty()) return;
    // An opened font is kept for its file and pixel size until the device is destroyed; the same
    // file at another size is a separate entry.
    auto it = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const Font& f) {
        return f.pixels == pixelSize && f.file == fontFile;
    });
    if (it == m_fonts.end()) {
        TTF_Font* f = TTF_OpenFont(fontFile.c_str(), pixelSize);
        if (!f) {
            if (error) *error = "cannot open the font " + fontFile + ": " + TTF_GetError();
            return;
        }
        it = m_fonts.insert(m_fonts.end(), Font{fontFile, pixelSize, f});
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(it->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        if (error) *error = std::string("cannot draw text: ") + TTF_GetError();
        return;
    }
    // The text surface has another channel order than Bitmap, whose bytes are R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    out->width = rgba->w;
    out->height = rgba->h;
    // Room for twice the picture, so that a label whose text grows a little (a score) seldom
    // needs more.
    const size_t bytes = static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4;
    // A 100 x 20 label takes 8000 bytes and reserves 16000, so it can grow to 200 x 20 in the same
    // memory.
    if (out->rgba.capacity() < bytes) out->rgba.reserve(bytes * 2);
    out->rgba.resize(bytes);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's rows may be padded to a longer pitch, while a
        // Bitmap's are not.
        std::memcpy(out->At(0, y), src + y * rgba->pitch, static_cast<size_t>(rgba->w * 4));
    }
    SDL_FreeSurface(rgba);
}

void SdlDevice::BeginFrame() {
    m_drawCalls = 0;
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void SdlDevice::Clear(Color c) {
    if (m_logicalWidth > 0) {
        // A clear fills the bars as well: they stay black, the picture gets the colour.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        // Given in logical coordinates; SDL scales it to the picture's area between the bars.
        SDL_Rect all{0, 0, m_logicalWidth, m_logicalHeight};
        SDL_RenderFillRect(m_renderer, &all);
        return;
    }
    SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderClear(m_renderer);
}

// Takes the clip in the coordinates of outputSize and widens it to whole pixels: x 10.4 with width
// 5.2 runs from 10 to 16. A rectangle off the output ends with size 0, not a negative one. Null
// lifts the clip.
void SdlDevice::SetClip(const Rect* p) {
    if (!p) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    Vec2 size = outputSize();
    int x0 = std::max(0, static_cast<int>(std::floor(p->x)));
    int y0 = std::max(0, static_cast<int>(std::floor(p->y)));
    int x1 = std::min(static_cast<int>(size.x), static_cast<int>(std::ceil(p->x + p->width)));
    int y1 = std::min(static_cast<int>(size.y), static_cast<int>(std::ceil(p->y + p->height)));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlDevice::DrawQuad(TextureHandle texture, Rect src, Rect dst, float degrees, bool flipX,
                         bool flipY, Color tint) {
    // With no texture `src` is ignored and the whole white pixel is stretched over `dst`. With
    // one, a source width of 0 or less means the whole picture.
    auto* t = texture ? static_cast<SDL_Texture*>(texture) : m_white;
    // The tint is stored in the texture, not in the call, so it is set anew for each quad;
    // otherwise the last user's tint would show.
    SDL_SetTextureColorMod(t, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(t, Byte(tint.a));
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.width),
               static_cast<int>(src.height)};
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // The null centre makes SDL rotate about the middle of `dst`, clockwise for positive degrees.
    SDL_RenderCopyExF(m_renderer, t, (texture && src.width > 0) ? &s : nullptr, &d, degrees,
                      nullptr, static_cast<SDL_RendererFlip>(flip));
    ++m_drawCalls;
}

void SdlDevice::DrawTriangles(TextureHandle texture, const Vertex* v, int vertexCount,
                              const int* indices, int indexCount) {
    // Kept between calls so that its memory is reused; the contents are overwritten from the start
    // each time.
    static std::vector<SDL_Vertex> converted;
    converted.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& s = v[i];
        // The software rasteriser leaves hairline gaps between triangles that share an edge
        // at a fractional pixel; on whole pixels it meets exactly.
        Vec2 p = m_snapGeometry ? Vec2{std::round(s.position.x), std::round(s.position.y)} : s.position;
        converted[static_cast<size_t>(i)] = {
            {p.x, p.y},
            {Byte(s.color.r), Byte(s.color.g), Byte(s.color.b), Byte(s.color.a)},
            // The software renderer reads past the texture for coordinates outside 0..1.
            {Clamp01(s.uv.x), Clamp01(s.uv.y)}};
    }
    auto* t = texture ? static_cast<SDL_Texture*>(texture) : m_white;
    // Undoes the tint an earlier DrawQuad may have left in this texture, since here the colour
    // comes from the vertices.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(m_renderer, t, converted.data(), vertexCount, indices, indexCount);
    ++m_drawCalls;
}

void SdlDevice::EndFrame() {
    if (m_present) SDL_RenderPresent(m_renderer);
}

bool SdlDevice::ReadPixels(Bitmap* out, std::string* error) {
    // The whole output, bars and all, at its own size.
    const int logicalWidth = m_logicalWidth, logicalHeight = m_logicalHeight;
    // While a logical size is set, outputSize answers with it and the bitmap would get the wrong
    // dimensions. It is lifted for the read and restored below, whether the read succeeded or not.
    if (logicalWidth > 0) SetLogicalSize(0, 0);
    Vec2 size = outputSize();
    // A frame read every frame reuses the caller's pixels.
    if (out->width != static_cast<int>(size.x) || out->height != static_cast<int>(size.y)) {
        *out = Bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    const bool read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                           out->rgba.data(), out->width * 4) == 0;
    if (!read && error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    if (logicalWidth > 0) SetLogicalSize(logicalWidth, logicalHeight);
    return read;
}

bool SdlDevice::PumpEvents(Input& input) { return PumpSdlEvents(input, *this, m_window); }

bool SdlDevice::fullscreen() const {
    // The desktop fullscreen flag contains this bit, so both kinds of fullscreen count.
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlDevice::ToggleFullscreen() {
    if (!m_window) return;
    bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The desktop kind covers the screen without changing the display's mode.
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace eng
