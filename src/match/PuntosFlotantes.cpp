#include "match/PuntosFlotantes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr float kAlzado = 0.4f;    // above the spot it was won at
constexpr float kSubida = 1.5f;    // how far it rises
constexpr float kVida = 1.1f;      // seconds it rises, the last half fading
constexpr float kHolgura = 0.06f;  // between two numbers
constexpr int kMuestras = 12;      // moments of a shared rise that are checked
constexpr int kIntentos = 48;      // heights tried, each a quarter of a number's height higher

// How far along its rise a number is, `t` seconds after it started.
float Subido(double t) {
    const float f = static_cast<float>(std::clamp(t / kVida, 0.0, 1.0));
    return kSubida * eng::EaseValue(eng::kDefaultEase, f);
}

}  // namespace

void PuntosFlotantes::OnStart() {
    for (Cartel& c : carteles) c.objeto->SetActive(false);
}

void PuntosFlotantes::Mostrar(eng::Vec2 donde, int puntos, float escala) {
    if (carteles.empty() || puntos <= 0) return;
    Cartel& c = carteles[m_siguiente];
    m_siguiente = (m_siguiente + 1) % carteles.size();
    eng::TweenEngine& tweens = engine().tweens;
    tweens.KillTarget(c.objeto);
    c.objeto->SetActive(false);

    char texto[16];
    const int n = std::snprintf(texto, sizeof texto, "+%d", puntos);
    const int largo = n < kCifras ? n : kCifras;
    for (int i = 0; i < kCifras; ++i) {
        eng::SpriteRenderer& r = *c.cifras[static_cast<size_t>(i)];
        r.SetEnabled(i < largo);
        if (i >= largo) continue;
        const char ch = texto[i];
        r.SetSprite(ch == '+' ? mas : figuras[static_cast<size_t>(ch - '0')]);
        r.SetAlpha(1);
        r.transform().SetLocalPosition({(static_cast<float>(i) - static_cast<float>(largo - 1) / 2) * paso, 0, 0});
    }
    c.tamano = Tamano(largo, escala);
    c.inicio = engine().time.time;
    c.desde = {donde.x, Libre({donde.x, donde.y + kAlzado}, c.tamano, c)};
    eng::Transform& t = c.objeto->transform();
    t.SetPosition({c.desde.x, c.desde.y, 0});
    t.SetLocalScale({escala * 0.5f, escala * 0.5f, 1});
    c.objeto->SetActive(true);

    // Pops up to full size, rises, and fades over its second half-second.
    eng::LocalScale(tweens, t, {escala, escala, 1}, 0.18f).SetTarget(c.objeto);
    eng::MoveY(tweens, t, c.desde.y + kSubida, kVida).SetEase(eng::kDefaultEase).SetTarget(c.objeto);
    Cartel* cartel = &c;
    const int visibles = largo;
    tweens.To([] { return 1.0f; },
              [cartel, visibles](float a) {
                  for (int i = 0; i < visibles; ++i) cartel->cifras[static_cast<size_t>(i)]->SetAlpha(a);
              },
              0.0f, 0.5f)
        .SetDelay(kVida - 0.5f)
        .SetTarget(c.objeto)
        .OnComplete([cartel] { cartel->objeto->SetActive(false); });
}

// The box of a number at full size: its figures side by side, as tall as a figure.
eng::Vec2 PuntosFlotantes::Tamano(int largo, float escala) const {
    const eng::Sprite* cifra = figuras[0] ? figuras[0] : mas;
    const eng::Vec2 figura = cifra ? cifra->worldSize() : eng::Vec2{paso, paso};
    const float ancho = static_cast<float>(largo - 1) * paso + std::max(figura.x, paso);
    return eng::Vec2{ancho, figura.y} * escala;
}

// The lowest height from `desde` up where a number of `tamano` rises clear of every number
// already rising, all the way: a later number starts faster than an earlier one slows, so one
// started under another would catch it up.
float PuntosFlotantes::Libre(eng::Vec2 desde, eng::Vec2 tamano, const Cartel& nuevo) const {
    const double ahora = engine().time.time;
    float y = desde.y;
    for (int intento = 0; intento < kIntentos; ++intento, y += tamano.y / 4) {
        bool libre = true;
        for (const Cartel& otro : carteles) {
            if (&otro == &nuevo || !otro.objeto->activeSelf()) continue;
            if (std::abs(otro.desde.x - desde.x) >= (otro.tamano.x + tamano.x) / 2 + kHolgura) continue;
            const float juntos = (otro.tamano.y + tamano.y) / 2 + kHolgura;
            const double fin = otro.inicio + kVida;
            for (int k = 0; k <= kMuestras && libre; ++k) {
                const double t = ahora + (fin - ahora) * k / kMuestras;
                const float suyo = otro.desde.y + Subido(t - otro.inicio);
                const float mio = y + Subido(t - ahora);
                libre = std::abs(suyo - mio) >= juntos;
            }
            if (!libre) break;
        }
        if (libre) return y;
    }
    return y;
}
