#include "app/GameStateDump.h"

#include "app/Demostracion.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"

namespace app {

namespace {

bool Activo(const eng::GameObject* o) { return o && o->activeSelf(); }

// The level-end buttons become pressable when the tally or the loss display is over.
bool BotonesListos(const CanvasGameManager& gm) {
    return gm.botonActivables.size() > 3 && gm.botonActivables[3]->interactable();
}

std::string Texto(const eng::Text* t) { return t ? t->text : std::string(); }

}  // namespace

std::string MatchResult(const CanvasGameManager& gm, const eng::Engine& /*engine*/) {
    if (Activo(gm.pause)) return "paused";
    if (Activo(gm.estrellas)) return BotonesListos(gm) ? "result" : "tally";
    // From the moment the loss is declared, through the HUD's slide and the panel's, whatever
    // dies afterwards; a restart plays the level again.
    if (gm.perdido()) return BotonesListos(gm) ? "result" : "lost";
    // Points come only from deaths and breaks of a laid-out level, so an empty container with
    // points is the won level, not one still being laid out.
    if (gm.enemigos && gm.enemigos->childCount() == 0 && gm.score > 0) return "won";
    return "playing";
}

nlohmann::json GameStateJson(const eng::Engine& engine) {
    nlohmann::json game = {
        {"level", LevelManager::nivel},
        {"coins", LevelManager::coins},
        {"demonstration", Demostracion::actual && Demostracion::actual->jugando()},
    };
    const CanvasGameManager* gm = CanvasGameManager::gm;
    if (!gm) return game;
    const std::string result = MatchResult(*gm, engine);
    const bool tally = result == "tally" || (result == "result" && Activo(gm->estrellas));
    const int estrellas = tally ? CanvasGameManager::EstrellasDelTally(gm->score) : 0;
    game["score"] = gm->score;
    game["scoreText"] = Texto(gm->textPuntuacion);
    game["result"] = result;
    game["stars"] = estrellas;
    game["coinsWon"] = tally ? CanvasGameManager::CoinsDelTally(estrellas) : 0;
    game["coinsText"] = Texto(gm->coinsText);
    game["caption"] = Texto(gm->textoMapaNivel);
    game["charactersLeft"] = gm->spawn;
    game["pointsPerEnemy"] = gm->sumarPuntos;
    game["enemiesLeft"] = gm->enemigos ? gm->enemigos->childCount() : 0;
    game["blockPoints"] = gm->activadorBloquesPuntos;
    nlohmann::json botones = nlohmann::json::array();
    for (const eng::Button* b : gm->botonActivables) {
        botones.push_back({{"active", b->gameObject().activeInHierarchy()},
                           {"interactable", b->interactable()}});
    }
    game["endButtons"] = botones;
    return game;
}

void AddGameStateDumpSection(const eng::Engine& engine) {
    AddStateDumpSection("game", [e = &engine] { return GameStateJson(*e); });
}

}  // namespace app
