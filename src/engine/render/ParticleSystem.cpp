/*
 * Runs a particle effect from emission to drawing. Play starts an emission with a burst, OnUpdate
 * advances it through Simulate, and Draw derives colour, size and frame from each particle's age.
 * Simulate emits before it moves, so new particles travel in the same step. Particles hold world
 * positions, so the transform is read only when they are emitted.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"

namespace eng {

void ParticleSystem::OnCreate() { m_particles.reserve(static_cast<size_t>(std::max(0, maxParticles))); }

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    if (playOnEnable) Play();
}

// A switched-off effect keeps nothing: particles left from an earlier life would come back
// frozen where they were when its object is switched on again.
void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    m_particles.clear();
    m_emitting = false;
}

void ParticleSystem::SetFirstFrame(const Sprite* sprite) {
    if (frames.empty()) {
        frames.push_back(sprite);
    } else {
        frames[0] = sprite;
    }
}

void ParticleSystem::ReserveParticles() {
    m_particles.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::Play() {
    ReserveParticles();
    m_emitting = true;
    m_played = true;
    m_elapsed = 0;
    m_rateDebt = 0;
    // Adds to the particles still alive from an earlier Play; they are not cleared.
    Emit(burstCount);
    if (prewarm && loop) {
        constexpr float kStep = 0.1f;
        // Steps until a whole lifetime has passed: a lifetime of 0.25 takes three steps, at t = 0,
        // 0.1 and 0.2.
        for (float t = 0; t < lifetime; t += kStep) Simulate(kStep);
    }
}

// A xorshift step, which needs a seed other than zero, as zero would stay zero. The top 24 bits
// over 2^24 fit a float exactly, so the result is at least 0 and below 1.
float ParticleSystem::Random01() {
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    return static_cast<float>(m_seed >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
    Vec2 centre = transform().position().xy();
    float base = std::atan2(direction.y, direction.x);
    // Particles beyond maxParticles are dropped, not put off until there is room.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
        Vec2 origin = centre;
        if (emitBox.x != 0 || emitBox.y != 0) {
            origin += Vec2{(Random01() * 2 - 1) * emitBox.x, (Random01() * 2 - 1) * emitBox.y};
        }
        float a = base + (Random01() - 0.5f) * spreadDegrees * kDegToRad;
        // With speed 3 and speedSpread 0.65 the speeds run from 1.05 up to 3.
        float v = speed * (1 - speedSpread + speedSpread * Random01());
        m_particles.push_back({origin, Vec2{std::cos(a), std::sin(a)} * v, 0,
                               Random01() * 360, (Random01() - 0.5f) * 360});
    }
}

void ParticleSystem::OnUpdate() {
    Simulate(engine().time.deltaTime);
    // Only a system that has been played switches its object off, and clearing m_played first
    // makes that happen once per Play.
    if (m_played && !isAlive() && stopAction == ParticleStopAction::Disable) {
        m_played = false;
        gameObject().SetActive(false);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (m_emitting) {
        m_elapsed += dt;
        m_rateDebt += rateOverTime * dt;
        // Whole particles are emitted and the fraction is carried over: a rate of 10 over 0.25 s
        // owes 2.5, so 2 leave now and 0.5 waits. Low rates thus still emit at short frames.
        int due = static_cast<int>(m_rateDebt);
        m_rateDebt -= static_cast<float>(due);
        Emit(due);
        if (m_elapsed >= duration) {
            if (loop) {
                m_elapsed = 0;
                Emit(burstCount);
            } else {
                m_emitting = false;
            }
        }
    }
    Vec2 pull{0, -9.81f * gravity * dt};
    // Held at 0, since a long frame with strong drag would otherwise turn the velocity round.
    const float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity = (p.velocity + pull) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [this](const Particle& p) { return p.age >= lifetime; }),
                      m_particles.end());
}

void ParticleSystem::ForEachSprite(const std::function<void(const Sprite*)>& visit) const {
    Renderable::ForEachSprite(visit);
    for (const Sprite* s : frames) visit(s);
}

void ParticleSystem::Draw(DrawContext& context) {
    for (const Particle& p : m_particles) {
        float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1;
        Color c = Lerp(startColor, endColor, t);
        if (material) c = material->Modulate(c);
        float size = Lerp(startSize, endSize, t);
        // The full size serves as radius; a square's corner is only about 0.71 of its size from
        // the centre, so no turn brings it outside.
        if (!context.Visible(p.position, size)) continue;
        const Sprite* frame = nullptr;
        if (!frames.empty()) {
            int n = static_cast<int>(frames.size());
            // The remainder wraps repeated cycles: 4 frames, 2 cycles and t = 0.625 give 5, which
            // shows frame 1.
            int i = static_cast<int>(t * animationCycles * static_cast<float>(n)) % n;
            frame = frames[static_cast<size_t>(i)];
        }
        context.DrawRect(frame, p.position, {size, size}, p.rotation, c);
    }
}

}  // namespace eng
