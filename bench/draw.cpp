// Drawing cost of the heaviest level, settled, at 1280x720 on SDL's OpenGL renderer offscreen,
// each frame read back, against a bare SDL loop replaying the engine's own draw calls of that
// frame (the same textures, rectangles, turns, tints, triangle lists and clips, in the same
// order). Run it where OpenGL exists: SDL_VIDEODRIVER=offscreen, or xvfb-run.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "GameRun.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The engine's frame as the renderer draws it, through the recorder: the main camera's clear and
// clip, every enabled renderable in the renderer's order, then the UI.
void RecordFrame(eng::Engine& engine, bench_draw::DrawRecorder& recorder) {
    recorder.BeginFrame();
    const eng::Camera* camera = engine.renderer->mainCamera();
    if (!camera) return;
    std::vector<eng::Renderable*> renderables;
    for (const auto& obj : engine.world.objects()) {
        if (!obj->activeInHierarchy()) continue;
        for (const auto& c : obj->components()) {
            auto* r = dynamic_cast<eng::Renderable*>(c.get());
            if (r && r->enabled()) renderables.push_back(r);
        }
    }
    std::stable_sort(renderables.begin(), renderables.end(), [](eng::Renderable* a, eng::Renderable* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        float za = a->transform().position().z, zb = b->transform().position().z;
        if (za != zb) return za > zb;
        return a->serial() < b->serial();
    });
    const eng::Color c = camera->backgroundColor;
    recorder.Clear({c.r, c.g, c.b, 1});
    eng::CameraView view = camera->View();
    eng::Rect clip = view.PixelRect();
    const bool whole = clip.x <= 0 && clip.y <= 0 && clip.x + clip.width >= kWidth &&
                       clip.y + clip.height >= kHeight;
    recorder.SetClip(whole ? nullptr : &clip);
    eng::DrawContext context(recorder, view);
    for (eng::Renderable* r : renderables) {
        if (r->layer < 0 || r->layer > 31) continue;
        if ((static_cast<unsigned>(camera->cullingMask) & (1u << r->layer)) == 0) continue;
        r->Draw(context);
    }
    recorder.SetClip(nullptr);
    engine.ui->Draw(recorder);
}

// The heaviest level opened and left to settle, on the OpenGL renderer offscreen when asked.
struct SettledLevel {
    explicit SettledLevel(bool openGL) : run(bench_game::HeaviestLevel()) {
        if (openGL) run.engine->renderer->OpenOffscreen(kWidth, kHeight, true);
        ok = run.Open(&error) && run.WaitSettled();
        if (!ok && error.empty()) error = "the level never came into play";
    }
    bench_game::GameRun run;
    bool ok = false;
    std::string error;
};

void BM_EngineLevel(benchmark::State& state) {
    SettledLevel level(true);
    if (!level.ok) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    eng::Bitmap frame;
    std::string error;
    for (auto _ : state) {
        if (!level.run.engine->renderer->ReadFrame(&frame, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(frame.rgba.data());
    }
    state.counters["level"] = level.run.options.level;
    state.counters["draw_calls"] = level.run.engine->renderer->drawCalls();
    state.SetLabel(level.run.engine->renderer->deviceName());
}
BENCHMARK(BM_EngineLevel)->Unit(benchmark::kMillisecond);

// The floor: the same window, renderer, target and read-back, and the engine's own draw calls
// of the settled level (recorded once) replayed straight through SDL.
void BM_BareSdlLevel(benchmark::State& state) {
    bench_draw::DrawRecorder recorder(kWidth, kHeight);
    {
        SettledLevel level(false);  // a headless copy of the scene, drawn into the recorder
        if (!level.ok) {
            state.SkipWithError(level.error.c_str());
            return;
        }
        RecordFrame(*level.run.engine, recorder);  // the first recording makes the textures
        RecordFrame(*level.run.engine, recorder);
    }
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    if (!renderer) {
        state.SkipWithError("no OpenGL renderer here");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    SDL_SetRenderTarget(renderer, target);
    std::vector<SDL_Texture*> textures;
    for (const auto& image : recorder.images) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image->width, image->height);
        SDL_UpdateTexture(t, nullptr, image->rgba.data(), image->width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    eng::Bitmap whitePixel(1, 1);
    whitePixel.Set(0, 0, 255, 255, 255, 255);
    SDL_Texture* white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_UpdateTexture(white, nullptr, whitePixel.rgba.data(), 4);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    std::vector<uint8_t> frame(static_cast<size_t>(kWidth * kHeight * 4));
    for (auto _ : state) {
        SDL_RenderSetClipRect(renderer, nullptr);
        for (const bench_draw::Call& c : recorder.calls) {
            SDL_Texture* t = c.texture >= 0 ? textures[static_cast<size_t>(c.texture)] : white;
            switch (c.kind) {
            case bench_draw::Call::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case bench_draw::Call::Clip:
                SDL_RenderSetClipRect(renderer, c.clip ? &c.clipRect : nullptr);
                break;
            case bench_draw::Call::Quad:
                SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(t, c.color.a);
                SDL_RenderCopyExF(renderer, t, c.wholeSource ? nullptr : &c.src, &c.dst, c.degrees,
                                  nullptr, c.flip);
                break;
            case bench_draw::Call::Triangles:
                SDL_SetTextureColorMod(t, 255, 255, 255);
                SDL_SetTextureAlphaMod(t, 255);
                SDL_RenderGeometry(renderer, t, c.vertices.data(), static_cast<int>(c.vertices.size()),
                                   c.indices.data(), static_cast<int>(c.indices.size()));
                break;
            }
        }
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), kWidth * 4);
        benchmark::DoNotOptimize(frame.data());
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    state.counters["draw_calls"] = recorder.drawCalls();
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyTexture(white);
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_BareSdlLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
