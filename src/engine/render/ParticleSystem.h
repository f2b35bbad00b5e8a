#pragma once
// Small burst effects: particles thrown out from the object's position (or from anywhere in a
// box around it) with a speed, pulled by gravity, slowed by drag, sized and coloured over their
// life, optionally showing a sprite animation. Emission starts when the system is enabled
// (when `playOnEnable`); a looping system with `prewarm` starts as if it had been running for a
// whole lifetime. With `stopAction` Disable the object switches itself off once the emission
// has ended and the last particle is gone. Particles live in the world: a moving emitter leaves
// them behind. The system draws from a random sequence of its own.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace eng {

struct Sprite;

enum class ParticleStopAction { None, Disable };

class ParticleSystem : public Renderable {
public:
    ParticleSystem() { WantUpdates(); }
    const char* TypeName() const override { return "ParticleSystem"; }

    int burstCount = 12;          // particles at the start of each emission
    float rateOverTime = 0;       // more per second while emitting
    float duration = 0.5f;        // seconds of emission
    bool loop = false;
    float lifetime = 0.6f;        // seconds
    float speed = 3;              // world units per second, the fastest particle
    float speedSpread = 0.65f;    // the slowest one goes (1 - speedSpread) x speed
    float spreadDegrees = 360;    // cone around `direction` the particles leave in
    Vec2 direction{0, 1};
    float gravity = 0;            // multiplies the world's 9.81 units/s² downward
    float drag = 0;               // fraction of the speed lost per second
    Vec2 emitBox{};               // half width and height of the box particles start in
    bool prewarm = false;
    float startSize = 0.4f;       // world units
    float endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool playOnEnable = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    int maxParticles = 64;
    // Frames shown over each particle's life; none draws a flat square.
    std::vector<const Sprite*> frames;
    float animationCycles = 1;

    // Sets the first picture of the animation (the only one if there was none).
    void SetFirstFrame(const Sprite* sprite);
    void Play();
    // Takes the room for maxParticles now, so that the first play allocates nothing.
    void ReserveParticles();
    // Stops emitting; live particles finish their lives.
    void Stop() { m_emitting = false; }
    // Removes every live particle at once.
    void Clear() { m_particles.clear(); }
    bool isEmitting() const { return m_emitting; }
    bool isAlive() const { return m_emitting || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void OnUpdate() override;
    void Draw(DrawContext& context) override;
    void ForEachSprite(const std::function<void(const Sprite*)>& visit) const override;

protected:
    // Room for every particle is made with the object, so no burst in play allocates.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float rotation;
        float spin;
    };
    void Emit(int count);
    void Simulate(float dt);
    float Random01();

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_played = false;
    float m_elapsed = 0;
    float m_rateDebt = 0;
    uint32_t m_seed = 0x9E3779B9u;  // its own sequence, so effects never shift the game's
};

}  // namespace eng
