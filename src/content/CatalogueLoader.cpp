/*
 * Reads the catalogue and then its level files, stopping at the first fault. ReadJson turns a file
 * into JSON, InFile runs the parser and validator on it, and faults travel as FileFault up to
 * LoadCatalogue, which turns them into the result's error text. The catalogue must be parsed and
 * validated before LoadLevels, which takes its file list from it and checks levels against it.
 */
#include "content/CatalogueLoader.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/AssetFiles.h"
#include "content/CatalogueParser.h"
#include "content/CatalogueValidator.h"
#include "content/ContentFault.h"
#include "content/JsonDuplicateKeys.h"
#include "content/LevelParser.h"
#include "content/LevelValidator.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"

namespace {
// Far beyond any catalogue or level (the shipped ones are below 40 KB and nest 11 deep).
constexpr size_t kMaxContentFileBytes = 4u << 20;
constexpr size_t kMaxContentDepth = 64;

// Not derived from std::exception, so LoadCatalogue needs a separate catch for it.
struct FileFault {
    std::string message;
};

nlohmann::json ReadJson(const std::string& file) {
    const eng::StoredFile read = eng::ReadStoredFile(file, kMaxContentFileBytes);
    switch (read.kind) {
        case eng::StoredFile::Kind::Read:
            break;
        case eng::StoredFile::Kind::Missing:
            throw FileFault{file + ": cannot read the file"};
        case eng::StoredFile::Kind::TooLarge:
            throw FileFault{file + ": " + read.why + " (no content file is that long)"};
        default:
            throw FileFault{file + ": cannot read the file (" + read.why + ")"};
    }
    // Measured on the raw bytes, so text nested too deep is refused before a JSON tree is built
    // from it.
    if (eng::JsonDepth(read.bytes, kMaxContentDepth) > kMaxContentDepth)
        throw FileFault{file + ": nested more than " + std::to_string(kMaxContentDepth) + " deep"};
    nlohmann::json j;
    std::string twice, error;
    if (!JsonDuplicateKeys::Parse(read.bytes, j, &twice, &error))
        throw FileFault{file + ": not valid JSON: " + error};
    // A repeated key is legal to many parsers, which would quietly keep one of the two values.
    if (!twice.empty()) throw FileFault{file + ": " + twice + ": the field is given twice"};
    return j;
}

// Runs one file's checks, turning a field fault into a message that names the file.
template <class F>
void InFile(const std::string& file, F&& work) {
    try {
        work();
    } catch (const ContentFault& f) {
        // With the folder "assets", a wrong sound table reads "assets/catalogue.json: sonidos:
        // expected an object of sound names".
        throw FileFault{file + ": " + f.path + ": " + f.what};
    }
}

void LoadLevels(ContenedorDatos& c, const std::string& dir, const AssetFiles& files) {
    const std::string catalogueFile = dir + "/catalogue.json";
    c.niveles.reserve(c.nivelesArchivos.size());
    for (size_t i = 0; i < c.nivelesArchivos.size(); ++i) {
        const std::string& name = c.nivelesArchivos[i];
        const std::string path = ElementPath("niveles", i);
        InFile(catalogueFile, [&] {
            // The name is checked before it is joined into a path. Faults in the name are charged
            // to the catalogue, faults in the contents to the level file.
            if (auto problem = ContentNameProblem(name); !problem.empty()) Fault(path, problem);
            if (!name.ends_with(".json")) Fault(path, "a level file name ends in .json");
        });
        const std::string file = dir + "/levels/" + name;
        // Tested ahead of ReadJson so that the message points at the catalogue entry that names
        // the missing file.
        if (!eng::FileExists(file))
            throw FileFault{catalogueFile + ": " + path + ": no level file levels/" + name};
        const nlohmann::json j = ReadJson(file);
        InFile(file, [&] {
            NivelesSo n = ParseNivelesSo(j, path);
            // The third argument is true for the last level only: with 12 files, i = 11 gives 12
            // == 12. The level joins c.niveles after passing, so the validator sees just the
            // earlier ones there, and list order is kept.
            ValidateNivelesSo(n, path, i + 1 == c.nivelesArchivos.size(), c, files);
            c.niveles.push_back(std::move(n));
        });
    }
}
}  // namespace

CatalogueLoad LoadCatalogue(const std::string& assetsDir, const LoadOptions& options) {
    CatalogueLoad result;
    try {
        // Held locally until the levels are in, so a fault midway leaves result.catalogue null.
        auto c = std::make_shared<ContenedorDatos>();
        const AssetFiles files(assetsDir, options.checkAssetFiles);
        const std::string file = assetsDir + "/catalogue.json";
        const nlohmann::json j = ReadJson(file);
        InFile(file, [&] {
            ParseContenedorDatos(j, *c);
            ValidateContenedorDatos(*c, files);
        });
        LoadLevels(*c, assetsDir, files);
        result.catalogue = std::move(c);
    } catch (const FileFault& f) {
        result.error = f.message;
    } catch (const std::exception& e) {
        result.error = assetsDir + ": the content could not be loaded: " + e.what();
    }
    return result;
}

std::shared_ptr<ContenedorDatos> LoadCatalogueOrExit(const std::string& assetsDir,
                                                     const LoadOptions& options) {
    CatalogueLoad load = LoadCatalogue(assetsDir, options);
    if (!load.ok()) {
        std::fprintf(stderr, "tirachinas: content fault: %s\n", load.error.c_str());
        // std::exit does not unwind the stack, so the callers' local objects are not destroyed.
        std::exit(2);
    }
    return load.catalogue;
}
