#include "app/Scenes.h"

#include <string>

#include "app/GameContent.h"
#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "engine/Engine.h"
#include "menu/LevelManager.h"
#include "progress/AvisoGuardado.h"

namespace app {

namespace {
constexpr int kEscenaMenu = 0;
constexpr int kEscenaJuego = 1;
}  // namespace

void RegisterScenes(eng::Engine& engine, const Options& /*options*/) {
    // The menu is the first scene of the build order; the game scene follows it. Both tell the
    // player when what they do is not being saved.
    engine.world.RegisterScene("Menu", [](eng::World& world) {
        BuildMenuScene(world);
        AvisoGuardado::Crear(world);
    });
    engine.world.RegisterScene("Juego", [](eng::World& world) {
        BuildGameScene(world);
        AvisoGuardado::Crear(world);
    });
}

bool LoadFirstScene(eng::Engine& engine, const Options& options, std::string* error) {
    if (options.level > 0) {
        const int count = static_cast<int>(GameContent::Catalogue(engine)->niveles.size());
        if (options.level > count) {
            if (error) {
                *error = "--level " + std::to_string(options.level) + ": the catalogue has " +
                         std::to_string(count) + " levels (1 to " + std::to_string(count) + ")";
            }
            return false;
        }
        LoadGameSceneNow(engine, options.level);
        return true;
    }
    engine.world.LoadSceneNow(kEscenaMenu);
    return true;
}

void LoadGameSceneNow(eng::Engine& engine, int level) {
    // The game scene reads the level number when it is built, as after a level button.
    LevelManager::nivel = level;
    engine.world.LoadSceneNow(kEscenaJuego);
}

}  // namespace app
