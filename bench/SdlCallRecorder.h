#pragma once
// Records the drawing calls that reach SDL, by standing in for SDL's own functions (the program's
// definitions come before the library's, which are still called through). While recording is on,
// each call is kept with its arguments as SDL received them; `Replay` then makes exactly those
// calls again, straight into SDL, on the same renderer and textures. Include it in exactly one
// source file of a benchmark program.

#include <SDL.h>
#include <dlfcn.h>

#include <vector>

namespace sdl_calls {

// One record for all kinds; `kind` decides which fields count. Renderer and texture are borrowed
// pointers, so both must still exist when the call is replayed.
struct Call {
    enum Kind { Clip, DrawColor, Clear, ColorMod, AlphaMod, CopyEx, Geometry, Present, ReadPixels };
    Kind kind = Clip;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // These keep a null pointer apart from a real rectangle: a null clip turns clipping off, and a
    // null source means the whole texture.
    bool hasRect = false, hasSource = false;
    SDL_Rect rect{};  // the clip, or the copy's source
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // Shared by three kinds: DrawColor uses all four, ColorMod only r, g and b, AlphaMod only a.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Uint32 format = 0;
    // The caller's own buffer, not a copy: Replay writes into it again, so it must still be there
    // and large enough.
    void* pixels = nullptr;
    int pitch = 0;
};

inline bool recording = false;
inline std::vector<Call> calls;

// SDL's own functions, looked up past this program's stand-ins.
template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
// These pointers are filled during static initialisation, so no other static initialiser should
// draw: it might run first and call through null.
inline auto realClip = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderSetClipRect");
inline auto realDrawColor = Real<int (*)(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8)>("SDL_SetRenderDrawColor");
inline auto realClear = Real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
inline auto realColorMod = Real<int (*)(SDL_Texture*, Uint8, Uint8, Uint8)>("SDL_SetTextureColorMod");
inline auto realAlphaMod = Real<int (*)(SDL_Texture*, Uint8)>("SDL_SetTextureAlphaMod");
inline auto realCopyEx = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*,
                                      double, const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
inline auto realGeometry = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*,
                                        int)>("SDL_RenderGeometry");
inline auto realPresent = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
inline auto realReadPixels = Real<int (*)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int)>(
    "SDL_RenderReadPixels");

// Taken by value and moved in, so the vertex and index arrays are not copied a second time.
inline void Keep(Call c) {
    if (recording) calls.push_back(std::move(c));
}

// The recorded calls, in order, each made again with the arguments it had.
inline void Replay() {
    // Order matters: colour and alpha set on a texture, the draw colour and the clip all stay in
    // force for the calls after them.
    for (const Call& c : calls) {
        switch (c.kind) {
        case Call::Clip: realClip(c.renderer, c.hasRect ? &c.rect : nullptr); break;
        case Call::DrawColor: realDrawColor(c.renderer, c.r, c.g, c.b, c.a); break;
        case Call::Clear: realClear(c.renderer); break;
        case Call::ColorMod: realColorMod(c.texture, c.r, c.g, c.b); break;
        case Call::AlphaMod: realAlphaMod(c.texture, c.a); break;
        case Call::CopyEx:
            realCopyEx(c.renderer, c.texture, c.hasSource ? &c.rect : nullptr, &c.dst, c.angle,
                       nullptr, c.flip);
            break;
        case Call::Geometry:
            realGeometry(c.renderer, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                         c.indices.data(), static_cast<int>(c.indices.size()));
            break;
        // Presents are replayed too, so a recording of several frames shows each of them in turn.
        case Call::Present: realPresent(c.renderer); break;
        case Call::ReadPixels: realReadPixels(c.renderer, nullptr, c.format, c.pixels, c.pitch); break;
        }
    }
}

// Counts only what puts textures or triangles on the target: a clip, a colour change, a copy, a
// geometry call and a present make 2.
inline int DrawCalls() {
    int n = 0;
    for (const Call& c : calls) n += c.kind == Call::CopyEx || c.kind == Call::Geometry ? 1 : 0;
    return n;
}

}  // namespace sdl_calls

extern "C" {
// The rectangle is copied, since the caller's may be gone by replay. The record is made before SDL
// answers, so a call that fails is kept as well, and SDL's result goes back to the caller
// unchanged.
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::Clip;
    c.renderer = renderer;
    c.hasRect = rect != nullptr;
    if (rect) c.rect = *rect;
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realClip(renderer, rect);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::DrawColor;
    c.renderer = renderer;
    c.r = r, c.g = g, c.b = b, c.a = a;
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realDrawColor(renderer, r, g, b, a);
}
int SDL_RenderClear(SDL_Renderer* renderer) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::Clear;
    c.renderer = renderer;
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realClear(renderer);
}
// SDL passes no renderer here, so the record's stays null; replay needs only the texture.
int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::ColorMod;
    c.texture = texture;
    c.r = r, c.g = g, c.b = b;
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realColorMod(texture, r, g, b);
}
int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 a) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::AlphaMod;
    c.texture = texture;
    c.a = a;
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realAlphaMod(texture, a);
}
int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src,
                      const SDL_FRect* dst, double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::CopyEx;
    c.renderer = renderer;
    c.texture = texture;
    c.hasSource = src != nullptr;
    if (src) c.rect = *src;
    if (dst) c.dst = *dst;
    c.angle = angle;
    c.flip = flip;
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realCopyEx(renderer, texture, src, dst, angle, centre, flip);
}
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::Geometry;
    c.renderer = renderer;
    c.texture = texture;
    // The arrays are copied only while recording, so that at other times a large mesh costs no
    // allocation here. Without indices the list stays empty.
    if (sdl_calls::recording) {
        c.vertices.assign(vertices, vertices + vertexCount);
        if (indices) c.indices.assign(indices, indices + indexCount);
    }
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}
void SDL_RenderPresent(SDL_Renderer* renderer) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::Present;
    c.renderer = renderer;
    sdl_calls::Keep(std::move(c));
    sdl_calls::realPresent(renderer);
}
// Only the buffer's address is recorded, before SDL fills it; the pixels themselves are not kept.
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
    sdl_calls::Call c;
    c.kind = sdl_calls::Call::ReadPixels;
    c.renderer = renderer;
    c.format = format;
    c.pixels = pixels;
    c.pitch = pitch;
    sdl_calls::Keep(std::move(c));
    return sdl_calls::realReadPixels(renderer, rect, format, pixels, pitch);
}
}
