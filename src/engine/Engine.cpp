#include "engine/Engine.h"

#include <cstdio>

#include "engine/ads/LocalRewardedVideo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PortableMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Engine::Engine(const EngineOptions& options)
    : random(options.seed),
      physics(std::make_unique<PhysicsWorld>(*this)),
      renderer(std::make_unique<Renderer>(*this)),
      ui(std::make_unique<UiSystem>(*this)),
      audio(std::make_unique<AudioSystem>(*this, !options.headless)),
      rewardedVideo(std::make_unique<LocalRewardedVideo>(time)),
      world(*this, routines),
      m_options(options) {
    UsePortableMath();
    if (!options.noDataFolder.empty()) {
        storage.OpenUnavailable(options.noDataFolder);
    } else if (options.dataFolder.empty()) {
        storage.OpenInMemory();
    } else {
        storage.Open(options.dataFolder);
    }
    audio->SetAssetFolder(options.assetFolder);
    audio->SeedVariation(options.seed);
    renderer->assets.SetFolder(options.assetFolder);
    renderer->assets.SetProgram(options.product.program);
    // The collider view (--debug-physics) draws what the physics world reports, when asked.
    renderer->AddDebugDrawer([this](DebugDraw& draw) {
        m_debugShapes.clear();
        physics->DebugShapes(m_debugShapes);
        for (const PhysicsDebugShape& s : m_debugShapes) {
            if (s.circle) {
                draw.Circle(s.center, s.radius, s.color);
            } else {
                draw.Polyline(s.points, s.closed, s.color);
            }
        }
    });
    // A window readies every picture of a scene while it loads, not in the frame that first
    // shows it.
    world.AddSceneLoadListener([this] { renderer->PrepareScene(world); });
    world.AddDestroyListener([this](GameObject& obj) {
        if (m_pressed == &obj) m_pressed = nullptr;
        tweens.KillTarget(&obj);
        tweens.KillTarget(&obj.transform());
    });
}

void Engine::Report(const std::string& text) const {
    std::fprintf(stderr, "%s: %s\n", m_options.product.program.c_str(), text.c_str());
}

// The world is declared last, so it is torn down first, while every subsystem still stands.
Engine::~Engine() {
    ReleaseStorage();
    storage.Commit();
}

void Engine::Reset(uint64_t seed) {
    world.DestroyAll();
    tweens.KillAll();
    routines.Reset();
    // Box2D's broad-phase hands out proxies in an order that depends on every body it has had,
    // and contacts are made in that order: only a new world steps as a new program would.
    physics = std::make_unique<PhysicsWorld>(*this);
    input = Input{};
    m_pressed = nullptr;
    m_uiHasPointer = false;
    time.time = 0;
    time.deltaTime = 0;
    time.timeScale = 1;
    renderer->StopShake();
    random.Seed(seed);
    audio->SeedVariation(seed);
}

const std::string& Engine::dataFolder() const {
    static const std::string none;
    return m_storageHeld ? none : m_options.dataFolder;
}

void Engine::HoldStorage() {
    if (m_storageHeld) return;
    storage.Commit();
    storage.Hold(true);
    m_heldSettings = std::move(settings);
    settings = Settings{};
    std::string error;
    settings.Parse(m_heldSettings.Serialize(), &error);
    m_storageHeld = true;
}

void Engine::ReleaseStorage() {
    if (!m_storageHeld) return;
    settings = std::move(m_heldSettings);
    m_heldSettings = Settings{};
    storage.Hold(false);
    m_storageHeld = false;
}

void Engine::Frame(float frameSeconds) {
    time.Advance(frameSeconds);
    input.BeginFrame();
    world.RunPendingStarts();
    DispatchPointer();
    physics->Advance(time.deltaTime);
    world.RunUpdates();
    routines.Advance(time.time);
    tweens.Advance(time.deltaTime, time.unscaledDeltaTime);
    if (rewardedVideo) rewardedVideo->Update();
    world.EndOfFrame();
    storage.CommitIfDue();
    audio->Update();
}

void Engine::Render() { renderer->Render(); }

void Engine::SendPointer(GameObject& target,
                         void (Component::*handler)(const PointerEvent&)) {
    PointerEvent e{input.pointerPosition(), renderer->ScreenToWorld(input.pointerPosition())};
    // Indexing and rereading the size keeps the loop valid if a handler adds a component. The
    // active test comes right before each call, so a component switched off by an earlier handler
    // is skipped.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component& c = *target.components()[i];
        if (c.isActiveAndEnabled()) (c.*handler)(e);
    }
}

// The UI takes the pointer first; otherwise the object whose collider lies under it gets the
// press, a drag every frame while the pointer is held, and the release wherever it happens.
void Engine::DispatchPointer() {
    Vec2 screen = input.pointerPosition();
    if (input.pointerDown()) {
        m_uiHasPointer = ui->PointerDown(screen);
        if (!m_uiHasPointer) {
            m_pressed = physics->Pick(renderer->ScreenToWorld(screen));
            if (m_pressed) SendPointer(*m_pressed, &Component::OnPointerDown);
        }
    } else if (input.pointerHeld()) {
        if (m_uiHasPointer) ui->PointerHeld(screen);
        if (m_pressed) SendPointer(*m_pressed, &Component::OnPointerDrag);
    }
    // Not an else branch: a press and release within one frame must both be delivered.
    if (input.pointerUp()) {
        if (m_uiHasPointer) ui->PointerUp(screen);
        if (m_pressed) SendPointer(*m_pressed, &Component::OnPointerUp);
        m_pressed = nullptr;
        m_uiHasPointer = false;
    }
}

}  // namespace eng
