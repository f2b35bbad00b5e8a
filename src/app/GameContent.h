#pragma once
// The one content catalogue of a running engine: loaded from the engine's asset folder on first
// use (a content fault prints its message and ends the program with status 2), with every
// picture, sound, material, ground-shape look and object template resolved against that
// engine. Every holder (progress store, menu, match controller, level builder, camera) gets the
// same pointer. It lives until the engine goes; a later engine gets its references resolved
// afresh. A picture or sound that exists but cannot be loaded is reported once, naming the file,
// why, and the content fields that name it; a picture then shows the magenta stand-in, a sound
// stays silent.

#include <string>
#include <vector>

#include "content/ContenedorDatos.h"

namespace eng {
struct AudioClip;
class Engine;
struct Sprite;
struct SpriteShapeProfile;
}  // namespace eng

class GameContent {
public:
    // The catalogue for this engine, loaded and resolved on the first call.
    static const ContenedorDatos* Catalogue(eng::Engine& engine);
    // The same, for tests and tools that want a reference.
    static const ContenedorDatos& Load(eng::Engine& engine);

    // The catalogue's pictures that level `nivel` (counted from 1) can show in play, each once:
    // the interface's, its blocks' and enemies' (whole and damaged), its queue's characters with
    // their explosions and bar icons, the effects those can make, its ground and tutorial.
    static std::vector<const eng::Sprite*> LevelSprites(eng::Engine& engine, int nivel);
    // Readies LevelSprites in a window, so that no frame of the level's play decodes a picture.
    static void PrepareLevel(eng::Engine& engine, int nivel);

    // The engine's ground-shape look for a level's shape profile (the catalogue's own records).
    static const eng::SpriteShapeProfile* Profile(eng::Engine& engine,
                                                  const SpriteShapeProfile& profile);

    // Forgets the parsed content of `folder`, for a folder whose files changed; the engines that
    // used it must be gone.
    static void Forget(const std::string& folder);

    // A scene's music, music/<name>.ogg; null (the scene plays silent) when it cannot be loaded,
    // with the reason on stderr once.
    static const eng::AudioClip* Music(eng::Engine& engine, const std::string& name);
};
