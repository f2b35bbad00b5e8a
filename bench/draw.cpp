// Drawing cost of the heaviest level, settled, at 1280x720 on SDL's OpenGL renderer offscreen,
// each frame read back, against a bare SDL loop replaying the engine's own draw calls of that
// frame (the same textures, rectangles, turns, tints, triangle lists and clips, in the same
// order). Run it where OpenGL exists: SDL_VIDEODRIVER=offscreen, or xvfb-run.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The floor: its own window, renderer, target and read-back, and the engine's draw calls of the
// settled level (recorded once) replayed straight through SDL.
class BareLoop {
public:
    BareLoop() : m_recorder(kWidth, kHeight) {
        {
            SettledLevel level(false);  // a headless copy of the scene, drawn into the recorder
            if (!level.ok) {
                error = level.error;
                return;
            }
            RecordFrame(*level.run.engine, m_recorder);  // the first recording makes the textures
            RecordFrame(*level.run.engine, m_recorder);
        }
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        m_window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED |
                                                                     SDL_RENDERER_TARGETTEXTURE)
                              : nullptr;
        if (!m_renderer) {
            error = "no OpenGL renderer here";
            return;
        }
        m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     kWidth, kHeight);
        SDL_SetRenderTarget(m_renderer, m_target);
        for (const auto& image : m_recorder.images) m_textures.push_back(Texture(*image));
        eng::Bitmap whitePixel(1, 1);
        whitePixel.Set(0, 0, 255, 255, 255, 255);
        m_white = Texture(whitePixel);
        m_frame.resize(static_cast<size_t>(kWidth * kHeight * 4));
        SDL_RendererInfo info;
        SDL_GetRendererInfo(m_renderer, &info);
        name = info.name;
    }
    ~BareLoop() {
        for (SDL_Texture* t : m_textures) SDL_DestroyTexture(t);
        if (m_white) SDL_DestroyTexture(m_white);
        if (m_target) SDL_DestroyTexture(m_target);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    void Frame() {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        for (const bench_draw::Call& c : m_recorder.calls) Replay(c);
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_frame.data(), kWidth * 4);
        benchmark::DoNotOptimize(m_frame.data());
    }
    int drawCalls() const { return m_recorder.drawCalls(); }

    std::string error, name;

private:
    SDL_Texture* Texture(const eng::Bitmap& image) {
        SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    void Replay(const bench_draw::Call& c) {
        SDL_Texture* t = c.texture >= 0 ? m_textures[static_cast<size_t>(c.texture)] : m_white;
        switch (c.kind) {
        case bench_draw::Call::Clear:
            SDL_SetRenderDrawColor(m_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderClear(m_renderer);
            break;
        case bench_draw::Call::Clip:
            SDL_RenderSetClipRect(m_renderer, c.clip ? &c.clipRect : nullptr);
            break;
        case bench_draw::Call::Quad:
            SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(t, c.color.a);
            SDL_RenderCopyExF(m_renderer, t, c.wholeSource ? nullptr : &c.src, &c.dst, c.degrees,
                              nullptr, c.flip);
            break;
        case bench_draw::Call::Triangles:
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            SDL_RenderGeometry(m_renderer, t, c.vertices.data(), static_cast<int>(c.vertices.size()),
                               c.indices.data(), static_cast<int>(c.indices.size()));
            break;
        }
    }

    bench_draw::DrawRecorder m_recorder;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_target = nullptr;
    SDL_Texture* m_white = nullptr;
    std::vector<SDL_Texture*> m_textures;
    std::vector<uint8_t> m_frame;
};

void BM_BareSdlLevel(benchmark::State& state) {
    BareLoop bare;
    if (!bare.error.empty()) {
        state.SkipWithError(bare.error.c_str());
        return;
    }
    for (auto _ : state) bare.Frame();
    state.SetLabel(bare.name);
    state.counters["draw_calls"] = bare.drawCalls();
}
BENCHMARK(BM_BareSdlLevel)->Unit(benchmark::kMillisecond);

// Both loops in one process, a frame of each in turn, so that a busy machine slows both alike:
// the time is the engine's, `engine_over_bare` the ratio of the summed times.
void BM_Interleaved(benchmark::State& state) {
    SettledLevel level(true);
    BareLoop bare;
    if (!level.ok || !bare.error.empty()) {
        state.SkipWithError((level.error + bare.error).c_str());
        return;
    }
    eng::Bitmap frame;
    std::string error;
    double engineSeconds = 0, bareSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (!level.run.engine->renderer->ReadFrame(&frame, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(frame.rgba.data());
        auto t1 = Clock::now();
        bare.Frame();
        auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["draw_calls"] = level.run.engine->renderer->drawCalls();
    state.counters["bare_draw_calls"] = bare.drawCalls();
    state.counters["bare_ms"] = bareSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["engine_over_bare"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
}
BENCHMARK(BM_Interleaved)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
