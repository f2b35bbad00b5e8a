#include "menu/LevelManager.h"

LevelManager* LevelManager::levelManager = nullptr;
int LevelManager::nivel = 1;
int LevelManager::coins = 0;
