#include "menu/BotonMapas.h"

#include <string>

#include "Reglas.h"
#include "content/Sonidos.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/LevelManager.h"

void BotonMapas::BotonAccion() {
    LevelManager& menu = *LevelManager::levelManager;
    // The map is known only by the number the button shows, as the player sees it.
    menu.num = reglas::niveles::kPorMapa * std::stoi(textNumero->text) - reglas::niveles::kPorMapa;
    menu.menuMisionesTransform->parent()->gameObject().SetActive(false);
    menu.menuMisionesBotones->parent()->gameObject().SetActive(true);
    menu.ActualizarBotonesNiveles(1);
    menu.SonidoAtrasYSonidoClick(SonidoUI::Click);
}
