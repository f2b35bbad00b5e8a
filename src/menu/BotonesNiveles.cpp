/*
 * Turns a button's number within the map into a global level: 42 + 5 starts 47.
 */
#include "menu/BotonesNiveles.h"

#include <string>

#include "engine/ui/Text.h"
#include "menu/LevelManager.h"

void BotonesNiveles::BotonAccion() {
    LevelManager& menu = *LevelManager::levelManager;
    menu.CargarNivel(menu.num + std::stoi(textoNivel->text));
}
