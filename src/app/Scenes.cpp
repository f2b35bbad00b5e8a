#include "app/Scenes.h"

#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "engine/Engine.h"

namespace app {

void RegisterScenes(eng::Engine& engine, const Options& /*options*/) {
    // The menu is the first scene of the build order; the game scene follows it.
    engine.world.RegisterScene("Menu", BuildMenuScene);
    engine.world.RegisterScene("Juego", BuildGameScene);
}

bool LoadFirstScene(eng::Engine& engine, const Options& options, std::string* error) {
    int scene = 0;
    if (options.level > 0) {
        scene = 1;
        if (scene >= engine.world.sceneCount()) {
            if (error) *error = "--level: this build has no game scene yet";
            return false;
        }
    }
    engine.world.LoadSceneNow(scene);
    return true;
}

}  // namespace app
