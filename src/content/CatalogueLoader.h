#pragma once
// Loads the content: assets/catalogue.json and the level files it lists under assets/levels/,
// checked against everything the game relies on. A fault gives no catalogue and a message that
// names the file, the field's JSON path and what is wrong; the loader never throws.
//
// The catalogue is one shared, read-only object: the start-up keeps the shared pointer, resolves
// its references (ResolveSprites and the like), and wires a `const ContenedorDatos*` into every
// holder (Ads::contenedorDatos, the menu, the match controller, the level builder, the camera).

#include <memory>
#include <string>

#include "content/ContenedorDatos.h"

struct LoadOptions {
    // Whether the pictures and sounds that content names must exist as files under the assets
    // folder. Only tools that work on content before its art exists switch it off.
    bool checkAssetFiles = true;
};

struct CatalogueLoad {
    std::shared_ptr<ContenedorDatos> catalogue;   // null on a fault
    std::string error;                            // "<file>: <path>: <what is wrong>"
    bool ok() const { return catalogue != nullptr; }
};

CatalogueLoad LoadCatalogue(const std::string& assetsDir, const LoadOptions& options = {});

// For the program's start-up: the catalogue, or the message on stderr and exit status 2.
std::shared_ptr<ContenedorDatos> LoadCatalogueOrExit(const std::string& assetsDir,
                                                     const LoadOptions& options = {});
