#include "app/GameScriptEvents.h"

#include <string>

#include "app/Demostracion.h"
#include "app/Script.h"
#include "app/TapTarget.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "match/CanvasGameManager.h"
#include "play/Ball.h"
#include "play/Honda.h"

namespace app {

using nlohmann::json;

namespace {

// Time from the bar tap to the press on the pouch: the tap loads the character on the next frame.
constexpr float kEsperaTrasBoton = 0.1f;
// The release comes one frame after the last move, so the pouch has reached the end of the pull.
constexpr float kUnFotograma = 1e-4f;

// The pouch stops 3 units from the anchor: a longer pull only gives the direction, and one far
// beyond the play area is a mistake.
constexpr double kTironMaximo = 100;

std::string CheckShoot(const json& d) {
    auto pullPart = [](const json& j) { return IsNumberIn(j, -kTironMaximo, kTironMaximo); };
    if (!d.contains("pull") || !d["pull"].is_array() || d["pull"].size() != 2 ||
        !pullPart(d["pull"][0]) || !pullPart(d["pull"][1]))
        return "needs \"pull\": [dx, dy] (world units from the slingshot's anchor, each from -100 "
               "to 100)";
    if (!d.contains("hold") || !IsNumberIn(d["hold"], 0, 60))
        return "needs \"hold\" (seconds from 0 to 60)";
    if (d.contains("character") && !IsWholeNumberIn(d["character"], 1, 6))
        return "has \"character\" out of range (a bar button number from 1 to 6)";
    return {};
}

eng::Vec2 Pantalla(eng::Engine& engine, eng::Vec2 mundo) {
    return engine.renderer->WorldToScreen(mundo);
}

// Presses on the pouch where it stands, drags it to anchor + pull over `hold` unscaled seconds,
// converting to the screen on every frame, and releases it there.
void Tirar(eng::Engine& engine, eng::Input& input, eng::Vec2 pull, float hold) {
    Honda* honda = Honda::honda;
    eng::Vec2 desde = honda->transform().position().xy();
    eng::Vec2 hasta = honda->anchorPos + pull;
    input.MouseDown(Pantalla(engine, desde));
    eng::Engine* e = &engine;
    eng::Input* in = &input;
    float progreso = 0;
    engine.tweens
        .To([progreso] { return progreso; },
            [e, in, desde, hasta](float t) {
                in->MouseMove(Pantalla(*e, eng::Lerp(desde, hasta, t)));
            },
            1.0f, hold)
        .SetEase(eng::Ease::Linear)
        .SetUnscaledTime()
        .OnComplete([e, in, hasta] {
            e->tweens.Call(kUnFotograma, [e, in, hasta] { in->MouseUp(Pantalla(*e, hasta)); })
                .SetUnscaledTime();
        });
}

void RunShoot(const ScriptEvent& ev, ScriptPlayer& p) {
    eng::Engine& engine = p.engine();
    if (!Honda::honda) {
        p.ReportError(ev, "no slingshot in the scene");
        return;
    }
    eng::Vec2 pull{ev.data["pull"][0].get<float>(), ev.data["pull"][1].get<float>()};
    float hold = ev.data["hold"].get<float>();
    eng::Input* input = &p.input();
    if (!ev.data.contains("character")) {
        Tirar(engine, *input, pull, hold);
        return;
    }
    int numero = ev.data["character"].get<int>();
    CanvasGameManager* gm = CanvasGameManager::gm;
    eng::Button* boton = nullptr;
    if (gm && numero <= static_cast<int>(gm->botonesPersonajes.size()))
        boton = gm->botonesPersonajes[static_cast<size_t>(numero - 1)];
    auto centro = boton && boton->gameObject().activeInHierarchy()
                      ? engine.ui->ScreenCenterOf(boton->gameObject())
                      : std::nullopt;
    if (!centro) {
        p.ReportError(ev, "no character bar button " + std::to_string(numero) + " on screen");
        return;
    }
    input->MouseDown(*centro);
    input->MouseUp(*centro);
    eng::Engine* e = &engine;
    engine.tweens.Call(kEsperaTrasBoton, [e, input, pull, hold] { Tirar(*e, *input, pull, hold); })
        .SetUnscaledTime();
}

void RunTapCharacter(const ScriptEvent& ev, ScriptPlayer& p) {
    CanvasGameManager* gm = CanvasGameManager::gm;
    // Characters leave the slots from the top down: slot `spawn` holds the one launched last.
    if (!gm || gm->spawn < 0 || gm->spawn >= gm->spawnTotal ||
        gm->spawn >= static_cast<int>(gm->pelotas.size())) {
        p.ReportError(ev, "no character has been launched");
        return;
    }
    Ball* pelota = gm->pelotas[static_cast<size_t>(gm->spawn)];
    if (!pelota || !pelota->gameObject().activeInHierarchy()) {
        p.ReportError(ev, "the character launched last is no longer in play");
        return;
    }
    eng::Vec2 at = Pantalla(p.engine(), pelota->transform().position().xy());
    p.input().MouseDown(at);
    p.input().MouseUp(at);
}

// A press and release where a finger can reach `boton`; false (and why) where it cannot.
bool Pulsar(ScriptPlayer& p, const eng::GameObject* boton, std::string* why) {
    if (!boton) return false;
    const std::optional<eng::Vec2> at = TapPoint(p.engine(), *boton, why);
    if (!at) return false;
    p.input().MouseDown(*at);
    p.input().MouseUp(*at);
    return true;
}

const eng::GameObject* Objeto(const eng::Button* b) { return b ? &b->gameObject() : nullptr; }

// What a player does to watch the level's demonstration: press "Mira cómo" where it is shown;
// with neither panel up, pause first and press the pause panel's on the next frame.
void RunWatch(const ScriptEvent& ev, ScriptPlayer& p) {
    CanvasGameManager* gm = CanvasGameManager::gm;
    if (!gm || !gm->verDemostracion || gm->demostracion) {
        p.ReportError(ev, "no demonstration can be asked for here (it is asked for in the game "
                          "scene, outside a demonstration)");
        return;
    }
    std::string why;
    if (Pulsar(p, Objeto(gm->botonMiraComoPerdiste), &why) ||
        Pulsar(p, Objeto(gm->botonMiraComoPausa), &why)) {
        return;
    }
    if (!Pulsar(p, p.engine().world.Find("BotonPausa"), &why)) {
        p.ReportError(ev, "cannot pause to ask for the demonstration: " + why);
        return;
    }
    ScriptPlayer* player = &p;
    const ScriptEvent* event = &ev;
    p.engine()
        .tweens.Call(kEsperaTrasBoton,
                     [player, event] {
                         std::string motivo;
                         const CanvasGameManager* g = CanvasGameManager::gm;
                         if (!g || !Pulsar(*player, Objeto(g->botonMiraComoPausa), &motivo)) {
                             player->ReportError(*event, "cannot press \"Mira cómo\": " + motivo);
                         }
                     })
        .SetUnscaledTime();
}

}  // namespace

void RegisterGameScriptEvents(ScriptPlayer& player) {
    player.RegisterKind("shoot", {CheckShoot, RunShoot});
    player.RegisterKind("tap_character",
                        {[](const json&) { return std::string(); }, RunTapCharacter});
    player.RegisterKind("watch", {[](const json&) { return std::string(); }, RunWatch});
}

}  // namespace app
