/*
 * Stores one frame of engine drawing as plain records instead of showing it. CreateTexture keeps a
 * copy of each image and hands out that copy's address as the handle; the drawing methods turn the
 * handle back into a position in `images`, so a replayer can build its own textures in the same
 * order. Colours and geometry are converted and copied as each call arrives, so a record holds no
 * pointer into the caller's memory. BeginFrame empties `calls`, so read the list before the next
 * frame begins; images and fonts stay until the recorder is destroyed.
 */
#pragma once
// A graphics device that draws nothing and keeps every call of one frame (textures, clips,
// quads, triangle lists, already in SDL's terms), so that a bare SDL loop can replay the
// engine's own frame call for call.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace bench_draw {

struct Call {
    enum Kind { Clear, Clip, Quad, Triangles };
    explicit Call(Kind k) : kind(k) {}
    Kind kind;
    int texture = -1;  // index into images, -1 for plain white
    SDL_Color color{};
    // False switches clipping off; true with an empty rectangle clips everything away.
    bool clip = false;
    SDL_Rect clipRect{};
    SDL_Rect src{};
    bool wholeSource = true;
    SDL_FRect dst{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Clamps before scaling, so 1.7 gives 255 and -0.2 gives 0; halves round up, so 0.5 (127.5) gives
// 128.
inline Uint8 Byte(float f) {
    return static_cast<Uint8>(std::lround(std::fmin(1.f, std::fmax(0.f, f)) * 255));
}

class DrawRecorder : public eng::GraphicsDevice {
public:
    DrawRecorder(int width, int height) : m_size{static_cast<float>(width), static_cast<float>(height)} {
        TTF_Init();
    }
    ~DrawRecorder() override {
        for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
    }

    // Held by pointer so that growth of the vector leaves the bitmaps, and so the handles, where
    // they are.
    std::vector<std::unique_ptr<eng::Bitmap>> images;
    std::vector<Call> calls;

    eng::Vec2 outputSize() const override { return m_size; }
    std::string name() const override { return "recorder"; }
    eng::TextureHandle CreateTexture(const eng::Bitmap& image) override {
        images.push_back(std::make_unique<eng::Bitmap>(image));
        return images.back().get();
    }
    // Keeping the image means that indices already recorded stay right and no later image can take
    // over its address.
    void DestroyTexture(eng::TextureHandle) override {}
    eng::Bitmap RenderText(const std::string& fontFile, int pixelSize, const std::string& text,
                           std::string* error) override;
    void BeginFrame() override {
        calls.clear();
        m_drawCalls = 0;
    }
    void Clear(eng::Color c) override {
        Call call(Call::Clear);
        call.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        calls.push_back(call);
    }
    // Rounds outwards to whole pixels, then cuts to the output: x 10.4 with width 5.2 covers 10 to
    // 16, so 6 pixels. A rectangle wholly past the right edge gets width 0, not a negative one.
    void SetClip(const eng::Rect* p) override {
        Call call(Call::Clip);
        if (p) {
            int x0 = std::max(0, static_cast<int>(std::floor(p->x)));
            int y0 = std::max(0, static_cast<int>(std::floor(p->y)));
            int x1 = std::min(static_cast<int>(m_size.x), static_cast<int>(std::ceil(p->x + p->width)));
            int y1 = std::min(static_cast<int>(m_size.y), static_cast<int>(std::ceil(p->y + p->height)));
            call.clip = true;
            call.clipRect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        calls.push_back(call);
    }
    void DrawQuad(eng::TextureHandle texture, eng::Rect src, eng::Rect dst, float degrees,
                  bool flipX, bool flipY, eng::Color tint) override {
        Call call(Call::Quad);
        call.texture = Index(texture);
        call.color = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
        call.src = {static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.width),
                    static_cast<int>(src.height)};
        // A source of no width, or no texture at all, means that `src` is not to be used.
        call.wholeSource = !(texture && src.width > 0);
        call.dst = {dst.x, dst.y, dst.width, dst.height};
        call.degrees = degrees;
        call.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (flipY ? SDL_FLIP_VERTICAL : 0));
        calls.push_back(call);
        ++m_drawCalls;
    }
    void DrawTriangles(eng::TextureHandle texture, const eng::Vertex* v, int vertexCount,
                       const int* indices, int indexCount) override {
        Call call(Call::Triangles);
        call.texture = Index(texture);
        for (int i = 0; i < vertexCount; ++i) {
            const eng::Vertex& s = v[i];
            // Texture coordinates are held within 0 to 1 because SDL_RenderGeometry refuses others
            // when it has a texture.
            call.vertices.push_back({{s.position.x, s.position.y},
                                     {Byte(s.color.r), Byte(s.color.g), Byte(s.color.b), Byte(s.color.a)},
                                     {std::fmin(1.f, std::fmax(0.f, s.uv.x)),
                                      std::fmin(1.f, std::fmax(0.f, s.uv.y))}});
        }
        call.indices.assign(indices, indices + indexCount);
        calls.push_back(std::move(call));
        ++m_drawCalls;
    }
    void EndFrame() override {}
    bool ReadPixels(eng::Bitmap*, std::string* error) override {
        if (error) *error = "a recorder has no pixels";
        return false;
    }

private:
    // A null or unknown handle matches no image and gives -1. The search is linear and runs for
    // each quad and triangle list.
    int Index(eng::TextureHandle texture) const {
        for (size_t i = 0; i < images.size(); ++i) {
            if (images[i].get() == texture) return static_cast<int>(i);
        }
        return -1;
    }
    eng::Vec2 m_size;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

inline eng::Bitmap DrawRecorder::RenderText(const std::string& fontFile, int pixelSize,
                                            const std::string& text, std::string* error) {
    if (text.empty()) return {};
    // The reference is to the map's own slot, so an opened font is reused for the same file and
    // size. A failed open leaves null there, and the next call tries again.
    TTF_Font*& font = m_fonts[{fontFile, pixelSize}];
    if (!font) font = TTF_OpenFont(fontFile.c_str(), pixelSize);
    if (!font) {
        if (error) *error = "cannot open the font " + fontFile;
        return {};
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // RGBA32 puts the bytes in the order R, G, B, A on any machine. If rendering or conversion
    // fails, the result is a default bitmap.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    eng::Bitmap out;
    if (rgba) {
        out = eng::Bitmap(rgba->w, rgba->h);
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            // Copied row by row, because a surface's pitch may be wider than its pixels: 5 pixels
            // take 20 bytes, but the next row may start later.
            std::memcpy(out.At(0, y), src + y * rgba->pitch, static_cast<size_t>(rgba->w * 4));
        }
        SDL_FreeSurface(rgba);
    }
    return out;
}

}  // namespace bench_draw
