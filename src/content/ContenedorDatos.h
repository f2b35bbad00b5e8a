#pragma once
// The content catalogue: everything the game knows about its world apart from code. One shared,
// read-only object that every holder points to; loaded by LoadCatalogue (CatalogueLoader.h).
// Besides the game's records it keeps the sections that those records name: materials, object
// templates and named frame sets. It is not copyable, since its references point into it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/BloquesSo.h"
#include "content/Botones.h"
#include "content/BotonesPersonajesPosiciones.h"
#include "content/FondosSo.h"
#include "content/MaterialDesc.h"
#include "content/MaterialRef.h"
#include "content/MezclaSonido.h"
#include "content/MejorasLaser.h"
#include "content/MejorasPotenciaHonda.h"
#include "content/NivelesSo.h"
#include "content/ObecjtPoolingDiccionario.h"
#include "content/Personajes.h"
#include "content/SoundRef.h"
#include "content/SpriteRef.h"
#include "content/TemplateDesc.h"
#include "content/TemplateRef.h"
#include "content/TiposDeEnemigos.h"

struct ContenedorDatos {
    ContenedorDatos() = default;
    ContenedorDatos(const ContenedorDatos&) = delete;
    ContenedorDatos& operator=(const ContenedorDatos&) = delete;
    ContenedorDatos(ContenedorDatos&&) = default;
    ContenedorDatos& operator=(ContenedorDatos&&) = default;

    std::vector<SoundRef> audios;
    std::vector<SoundRef> audiosEfectos;
    // The "level cleared" sting when the win is declared, by the stars the score gives then.
    std::vector<SoundRef> audiosVictoria;
    // The music of the menu and of each map (in the order of botones), by name: a music loop is
    // decoded when a scene first plays it, not with the other sounds.
    std::string musicaMenu;
    std::vector<std::string> musicaMapas;
    // For each map (in the order of botones), that map's own recordings of sounds of the lists
    // above, by the name the lists give: the stings in the key of the map's music. Empty when no
    // map has sounds of its own.
    std::vector<std::map<std::string, SoundRef>> audiosMapas;
    // Priorities and further recordings of the sounds above, by sound name.
    std::map<std::string, MezclaSonido> sonidos;
    std::vector<SpriteRef> spritesBotones;
    std::vector<SpriteRef> spritesBotonesAudio;
    std::vector<TemplateRef> prefaps;
    std::vector<Botones> botones;
    std::vector<BotonesPersonajesPosiciones> botonesPersonajes;
    std::vector<eng::Vec2> posicionesCoinsIniciales;
    std::vector<BloquesSo> contenedorTipoBloques;
    std::vector<TiposDeEnemigos> contenedorTipoEnemigos;
    std::vector<Personajes> personajes;
    MejorasPotenciaHonda mejorasPotenciaHonda;
    MejorasLaser mejorasLaser;
    std::vector<TemplateRef> prefapsObjectos;
    std::vector<ObecjtPoolingDiccionario> ObjectDictonary;
    MaterialRef materialAgua;
    MaterialRef materialNubes;
    MaterialRef materialDissolve;
    MaterialRef materialFondo;
    std::vector<NivelesSo> niveles;
    std::string nivelString = "Niveles";
    std::string scoreString = "scorestart";
    std::string rewardID;

    // The frame sets the game scene plays by name: the burst of a knocked-out enemy and of a
    // retired character, and the pig's blast. The loader refuses a catalogue without them.
    static constexpr const char* kFondosExplosion = "explosion_character";
    static constexpr const char* kFondosExplosionCerdo = "explosion_pig";

    // The sections that the records above name.
    std::vector<MaterialDesc> materials;
    std::vector<TemplateDesc> templates;
    std::map<std::string, FondosSo> framesets;   // "explosion_tank", "debris", ...
    std::vector<std::string> nivelesArchivos;   // file names below levels/, in level order

    const TemplateDesc* FindTemplate(const std::string& name) const;
    const MaterialDesc* FindMaterial(const std::string& name) const;
    const FondosSo* FindFondos(const std::string& name) const;
    // The music of the map that holds level `nivel` (counted from 1).
    const std::string& MusicaDelNivel(int nivel) const;
    // The clip that `sonido` plays on the map that holds level `nivel`: the map's own recording
    // of it, or else the list's.
    const eng::AudioClip* SonidoDelNivel(const SoundRef& sonido, int nivel) const;

    // Every sprite field of the catalogue, its frame sets and its levels, with its JSON path
    // (levels as "niveles[i]..."). Empty pictures are visited too.
    void ForEachSprite(const std::function<void(SpriteRef&, const std::string& path)>& fn);
    // Every sound field (not the further recordings of `sonidos`, nor the music).
    void ForEachSound(const std::function<void(SoundRef&, const std::string& path)>& fn);
    void ForEachMusic(const std::function<void(const std::string& name, const std::string& path)>& fn) const;

    // Hooks for the game's start-up: give every named reference its loaded counterpart.
    // Empty names are left null.
    void ResolveSprites(const std::function<const eng::Sprite*(const std::string&)>& lookup);
    void ResolveSounds(const std::function<const eng::AudioClip*(const std::string&)>& lookup);
    void ResolveTemplates(
        const std::function<const eng::ObjectTemplate*(const TemplateDesc&)>& lookup);
    void ResolveMaterials(const std::function<eng::Material*(const MaterialDesc&)>& lookup);
};

// Every sprite field of one level, with paths below `path`.
void ForEachSprite(NivelesSo& nivel, const std::string& path,
                   const std::function<void(SpriteRef&, const std::string&)>& fn);
