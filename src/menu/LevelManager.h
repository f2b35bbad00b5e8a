#pragma once
// The menu controller. For now only the statics that both scenes share: the menu controller of
// the current menu scene, the current level and the coin balance.

#include "engine/core/Behaviour.h"

class LevelManager : public eng::Behaviour {
public:
    const char* TypeName() const override { return "LevelManager"; }

    static LevelManager* levelManager;
    static int nivel;   // the current level, from 1; selects niveles[nivel - 1]
    static int coins;   // the coin balance; the save file restores it
};
