#pragma once
// The numbers by which the game plays the clips of the catalogue's two sound lists: effects of
// `audiosEfectos` (CanvasGameManager::AudioEfectos) and interface sounds of `audios`
// (CanvasGameManager::AudiosUI in the game scene, LevelManager::SonidoAtrasYSonidoClick in the
// menu). The block types carry their own effect numbers in the catalogue; the catalogue check
// asks each list for every number named here.

namespace SonidoEfecto {
enum : int {
    Elastico = 0,             // the pouch crosses the slingshot's elastic area
    HabilidadArmada = 1,      // the launched character's ability can be fired
    Explosion = 2,            // a tank, the bomb or the pig goes off
    PersonajeRetirado = 3,    // a launched character leaves the play
    Chapuzon = 4,             // a character, a fast block or a banana falls into the water
    EnemigoFuera = 12,        // an enemy is knocked out
    PersonajeCargado = 13,    // plus the character's type: loaded from the bar, 13 to 17
    HabilidadAveja = 18,      // each ability's own sound; the pig's is the explosion
    HabilidadPajaroAzul = 19,
    HabilidadMono = 20,
    HabilidadErizo = 21,
    Cantidad                  // the list holds at least this many
};
}  // namespace SonidoEfecto

namespace SonidoUI {
enum : int {
    Atras = 0,           // back: the shop's previous character, a refused purchase
    Click = 1,           // a button of either scene
    Coins = 2,           // coins spent on an upgrade, or rewarded
    Estrellas = 3,       // a won level's stars and coins are shown
    Derrota = 4,         // the level-lost panel has slid in
    BotonesFinales = 5,  // the level-end buttons wake
    Cantidad
};
}  // namespace SonidoUI
