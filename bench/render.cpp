// Frame cost of the renderer against a bare SDL loop: 500 rotated, translucent 64x64 sprites at
// 1280x720 on SDL's OpenGL renderer offscreen, each frame read back (Mesa does no work for frames
// nobody reads). Run it where OpenGL exists: under xvfb-run, or with SDL_VIDEODRIVER=offscreen.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Draws the same moving picture twice, through the engine's world and renderer and through plain
// SDL calls, so the difference between the two times is what the engine adds. Both loops take
// their pixels from SpritePixels and their motion from Pose, and a frame counter starting at 0
// turns the sprites, so a change to either helper reaches both sides. Setup stays outside the
// timed loops; a timed frame poses, draws and reads back.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 500;

// The same picture for both loops: a soft disc with a rim, half transparent.
eng::Bitmap SpritePixels() {
    eng::Bitmap b(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The centre 31.5 lies midway between pixels 31 and 32, so the disc is symmetric. A
            // corner is about 44.5 away and gets alpha 0.
            float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
            auto a = static_cast<uint8_t>(d < 30 ? 200 : 0);
            b.Set(x, y, static_cast<uint8_t>(x * 4), 120, static_cast<uint8_t>(y * 4), a);
        }
    }
    return b;
}

// Where sprite i stands in frame f, in pixels, and its turn in degrees.
void Pose(int i, int64_t f, float* x, float* y, float* degrees) {
    *x = static_cast<float>((i * 97) % (kWidth - 64)) + 32;
    *y = static_cast<float>((i * 53) % (kHeight - 64)) + 32;
    *degrees = static_cast<float>((i * 7 + f * 3) % 360);
}

void BM_EngineSprites(benchmark::State& state) {
    eng::EngineOptions o;
    o.headless = true;
    eng::Engine engine(o);
    engine.renderer->OpenOffscreen(kWidth, kHeight, true);
    const eng::Sprite* sprite = engine.renderer->assets.AddSprite("bench", SpritePixels(), 100);
    eng::GameObject& cam = engine.world.CreateObject("Camera");
    cam.transform().SetPosition({kWidth / 200.0f, kHeight / 200.0f, -10});
    // Half the view height: 720 / 200 = 3.6 units, so 7.2 units cover 720 pixels. With the camera
    // at (6.4, 3.6), the world origin falls on the lower left corner of the picture.
    cam.AddComponent<eng::Camera>().orthographicSize = kHeight / 200.0f;  // 100 px per unit
    std::vector<eng::Transform*> transforms;
    for (int i = 0; i < kSprites; ++i) {
        eng::GameObject& g = engine.world.CreateObject("Sprite");
        auto& r = g.AddComponent<eng::SpriteRenderer>();
        r.SetSprite(sprite);
        r.SetColor({1, 1, 1, 0.8f});
        transforms.push_back(&g.transform());
    }
    eng::Bitmap frame;
    std::string error;
    int64_t f = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            float x, y, degrees;
            Pose(i, f, &x, &y, &degrees);
            // Pose counts y downwards in pixels, the world upwards in units: sprite 0 at pixel
            // (32, 32) goes to (0.32, 6.88). Flipping y also reverses the sense of a turn, hence
            // the minus on the angle below.
            transforms[static_cast<size_t>(i)]->SetPosition({x / 100, (kHeight - y) / 100, 0});
            transforms[static_cast<size_t>(i)]->SetRotation(-degrees);
        }
        if (!engine.renderer->ReadFrame(&frame, &error)) {
            // SkipWithError does not leave the loop by itself, so the break is needed.
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(frame.rgba.data());
        ++f;
    }
    state.counters["draw_calls"] = engine.renderer->drawCalls();
    state.SetLabel(engine.renderer->deviceName());
}
BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMillisecond);

// The floor: the same window, renderer, target, sprites and read-back with nothing in between.
void BM_BareSdlSprites(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The hint is read when a renderer is created, so it must come before SDL_CreateRenderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED |
                                                                         SDL_RENDERER_TARGETTEXTURE)
                                    : nullptr;
    SDL_Texture* target = nullptr;
    SDL_Surface* surface = nullptr;
    if (renderer) {
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                   kWidth, kHeight);
        SDL_SetRenderTarget(renderer, target);
    } else {
        // No OpenGL here: the same fallback the engine takes, software into memory.
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    eng::Bitmap pixels = SpritePixels();
    // A texture belongs to the renderer that made it, so this waits until the OpenGL or software
    // one is settled.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), 64 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // 204 / 255 = 0.8, the alpha the engine loop gives its sprites through SetColor. Both values
    // must change together.
    SDL_SetTextureAlphaMod(texture, 204);
    // Allocated once, so no timed frame pays for it; its rows are 1280 * 4 = 5120 bytes, the pitch
    // given to the read-back.
    std::vector<uint8_t> frame(static_cast<size_t>(kWidth * kHeight * 4));
    int64_t f = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            float x, y, degrees;
            Pose(i, f, &x, &y, &degrees);
            // Pose gives the centre but SDL wants the top left corner, so half of 64 comes off.
            // The null centre below turns the sprite about its middle.
            SDL_FRect dst{x - 32, y - 32, 64, 64};
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), kWidth * 4);
        benchmark::DoNotOptimize(frame.data());
        ++f;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    state.counters["draw_calls"] = kSprites;
    // Textures go before their renderer, which would free them itself, and the surface goes after
    // the software renderer that draws into it.
    SDL_DestroyTexture(texture);
    if (target) SDL_DestroyTexture(target);
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
}
BENCHMARK(BM_BareSdlSprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
