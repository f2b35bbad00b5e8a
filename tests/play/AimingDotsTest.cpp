// The aiming dots as a player sees them: rendered in the real game scene while the pouch is
// pulled, on each map's sky and ground, on a 16:9 and a 19.5:9 screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"
#include "match/flow/Partida.h"
#include "play/Honda.h"

namespace {

float Lineal(uint8_t c) {
    const float v = c / 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
float Luminancia(const uint8_t* p) {
    return 0.2126f * Lineal(p[0]) + 0.7152f * Lineal(p[1]) + 0.0722f * Lineal(p[2]);
}
float Contraste(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }
float Saturacion(const uint8_t* p) {
    return (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) / 255.0f;
}

// What one dot shows against what lies around it.
struct Lectura {
    float contraste = 0;   // the better of its ring's and its middle's, against its surroundings
    float saturacion = 0;  // of its most coloured pixels: a flake is white
};

// Reads the dot drawn at `centro` with radius `radio` (pixels), its surroundings taken from a
// ring around it clear of the other dots.
Lectura Leer(const eng::Bitmap& f, eng::Vec2 centro, float radio, const std::vector<eng::Vec2>& otros) {
    std::vector<float> dentro, fuera, color;
    const int r = static_cast<int>(std::ceil(radio * 2.6f));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const int x = static_cast<int>(centro.x) + dx, y = static_cast<int>(centro.y) + dy;
            if (x < 0 || y < 0 || x >= f.width || y >= f.height) continue;
            const eng::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = (p - centro).Magnitude();
            const uint8_t* px = f.At(x, y);
            if (d < radio * 0.85f) {
                dentro.push_back(Luminancia(px));
                color.push_back(Saturacion(px));
            } else if (d > radio * 1.5f && d < radio * 2.5f) {
                bool libre = true;
                for (eng::Vec2 o : otros) libre = libre && (p - o).Magnitude() > radio * 1.6f;
                if (libre) fuera.push_back(Luminancia(px));
            }
        }
    }
    Lectura l;
    if (dentro.size() < 8 || fuera.size() < 8) return l;
    std::sort(dentro.begin(), dentro.end());
    std::sort(fuera.begin(), fuera.end());
    std::sort(color.begin(), color.end());
    const float oscuro = dentro[dentro.size() / 10], claro = dentro[dentro.size() * 9 / 10];
    const float fondo = fuera[fuera.size() / 2];
    l.contraste = std::max(Contraste(oscuro, fondo), Contraste(claro, fondo));
    l.saturacion = color[color.size() * 3 / 4];
    return l;
}

class AimingDots : public ::testing::Test {
protected:
    void Abrir(int nivel, int ancho, int alto) {
        partida.reset();
        partida = std::make_unique<partida::Partida>(nivel);
        engine = &partida->e();
        engine->renderer->OpenOffscreen(ancho, alto);
        Segundos(5);  // the opening glide is over and the player has the camera
    }
    void Segundos(double s) { partida->Segundos(s); }
    void Tocar(const std::string& nombre) {
        eng::GameObject* o = engine->world.Find(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        auto at = engine->ui->ScreenCenterOf(*o);
        ASSERT_TRUE(at.has_value()) << nombre;
        engine->input.MouseDown(*at);
        engine->input.MouseUp(*at);
        Segundos(0.5);
    }
    // Holds the pouch pulled to anchor + `tiro`, as a finger does.
    void Tirar(eng::Vec2 tiro) {
        eng::Renderer& r = *engine->renderer;
        Honda& h = *Honda::honda;
        const eng::Vec2 desde = h.transform().position().xy();
        engine->input.MouseDown(r.WorldToScreen(desde));
        engine->Frame(1.0f / 60.0f);
        for (int i = 1; i <= 8; ++i) {
            engine->input.MouseMove(r.WorldToScreen(eng::Lerp(desde, h.anchorPos + tiro, i / 8.0f)));
            engine->Frame(1.0f / 60.0f);
        }
    }
    void Soltar() {
        Honda& h = *Honda::honda;
        for (int i = 0; i < 2; ++i) {
            engine->input.MouseMove(engine->renderer->WorldToScreen(h.anchorPos + eng::Vec2{0, 0.01f * i}));
            engine->Frame(1.0f / 60.0f);
        }
        engine->input.MouseUp(engine->renderer->WorldToScreen(h.anchorPos));
        Segundos(0.5);
    }

    std::unique_ptr<partida::Partida> partida;
    eng::Engine* engine = nullptr;
};

// Every dot reads at least 3:1 against the sky or the ground around it, on both maps (a clear
// sky over grass and soil; a cloudy one over snow and frozen earth, with snow falling), and is
// coloured where the flakes are white.
TEST_F(AimingDots, EveryDotStandsOutFromTheSkyTheGroundAndTheSnow) {
    struct Pantalla {
        int ancho, alto;
    };
    int leidos = 0;
    float menor = 1e9f;
    for (int nivel : {1, 43}) {
        for (Pantalla p : {Pantalla{1280, 720}, Pantalla{2340, 1080}}) {
            Abrir(nivel, p.ancho, p.alto);
            Tocar("BotonPersonaje1");
            // Up through the sky, and down over the ground in front of the slingshot.
            for (eng::Vec2 tiro : {eng::Vec2{-2.8f, -1.0f}, eng::Vec2{-2.2f, 1.6f}}) {
                SCOPED_TRACE(testing::Message() << "level " << nivel << " at " << p.ancho << "x" << p.alto
                                                << ", pull " << tiro.x << ", " << tiro.y);
                Tirar(tiro);
                eng::Bitmap frame;
                std::string error;
                ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;
                const Honda& h = *Honda::honda;
                std::vector<eng::Vec2> centros;
                std::vector<float> radios;
                for (size_t i = 1; i < h.dots.size(); ++i) {
                    const eng::Transform& t = h.dots[i]->transform();
                    const float r = h.dots[i]->GetComponent<eng::SpriteRenderer>()->drawSize.x *
                                    t.localScale().x / 2;
                    const eng::Vec2 c = engine->renderer->WorldToScreen(t.position().xy());
                    const eng::Vec2 borde = engine->renderer->WorldToScreen(t.position().xy() + eng::Vec2{r, 0});
                    centros.push_back(c);
                    radios.push_back(std::abs(borde.x - c.x));
                }
                for (size_t i = 0; i < centros.size(); ++i) {
                    const eng::Vec2 c = centros[i];
                    const float margen = radios[i] * 3;
                    if (c.x < margen || c.y < margen || c.x > p.ancho - margen || c.y > p.alto - margen) continue;
                    std::vector<eng::Vec2> otros;
                    for (size_t k = 0; k < centros.size(); ++k)
                        if (k != i) otros.push_back(centros[k]);
                    const Lectura l = Leer(frame, c, radios[i], otros);
                    ++leidos;
                    menor = std::min(menor, l.contraste);
                    EXPECT_GE(l.contraste, 3.0f) << "dot " << i + 1;
                    EXPECT_GE(l.saturacion, 0.35f) << "dot " << i + 1 << " is as white as a flake";
                }
                Soltar();
            }
        }
    }
    EXPECT_GT(leidos, 40) << "the dots were on the screen to be read";
    std::printf("%d dots read, the weakest at %.2f : 1\n", leidos, menor);
}

}  // namespace
