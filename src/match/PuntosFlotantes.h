#pragma once
// The points a knocked-out enemy or a broken block adds, shown where it happened: a number in
// the score panel's colours that pops up, rises and fades. Numbers won together rise one above
// the other, never over each other. A few numbers are made with the scene and reused oldest
// first, so showing one allocates nothing.

#include <array>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class PuntosFlotantes : public eng::Behaviour {
public:
    static constexpr int kCifras = 7;  // "+" and up to six figures

    const char* TypeName() const override { return "PuntosFlotantes"; }

    struct Cartel {
        eng::GameObject* objeto = nullptr;
        std::array<eng::SpriteRenderer*, kCifras> cifras{};
        // Where and when it started rising, and its size at full scale.
        eng::Vec2 desde{};
        double inicio = 0;
        eng::Vec2 tamano{};
    };
    std::vector<Cartel> carteles;
    std::array<const eng::Sprite*, 10> figuras{};  // the pictures of 0 to 9
    const eng::Sprite* mas = nullptr;
    float paso = 0.46f;  // world units from one figure to the next

    // Shows "+puntos" at `donde`, `escala` times the size of an enemy's.
    void Mostrar(eng::Vec2 donde, int puntos, float escala = 1);

    // Every number waits hidden, once the scene has seen them all: the renderer's lists then
    // already have room for them, and showing one never makes them grow.
    void OnStart() override;

private:
    eng::Vec2 Tamano(int largo, float escala) const;
    float Libre(eng::Vec2 desde, eng::Vec2 tamano, const Cartel& nuevo) const;

    size_t m_siguiente = 0;
};
