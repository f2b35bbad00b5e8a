#include "menu/BotonMapas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/LevelManager.h"

void BotonMapas::BotonAccion() {
    LevelManager& menu = *LevelManager::levelManager;
    // The map is known only by the number the button shows, as the player sees it.
    menu.num = LevelManager::kNivelesPorMapa * std::stoi(textNumero->text) -
               LevelManager::kNivelesPorMapa;
    menu.menuMisionesTransform->parent()->gameObject().SetActive(false);
    menu.menuMisionesBotones->parent()->gameObject().SetActive(true);
    menu.ActualizarBotonesNiveles(1);
    menu.SonidoAtrasYSonidoClick(1);
}
