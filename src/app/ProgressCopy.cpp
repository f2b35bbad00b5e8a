#include "app/ProgressCopy.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Storage.h"
#include "progress/CopiaDeProgreso.h"

namespace app {

namespace {

// The copy checked and put in place; what was done (or why not) goes to stderr, each line
// naming the file.
bool PutInPlace(const std::string& folder, const std::string& name, const std::string& text,
                std::string* problem, eng::Storage& storage) {
    std::string why;
    std::optional<CopiaDeProgreso::Copia> copia = CopiaDeProgreso::Leer(text, &why);
    if (!copia) {
        *problem = name + " cannot be loaded: " + why + "; the progress is left as it was";
        return false;
    }
    for (const std::string& aviso : copia->avisos)
        std::fprintf(stderr, "progress copy: %s: %s\n", name.c_str(), aviso.c_str());
    std::vector<std::string> kept;
    if (!CopiaDeProgreso::Poner(folder, *copia, &kept, &why, &storage)) {
        *problem = name + " could not be put in place: " + why;
        return false;
    }
    for (const std::string& k : kept)
        std::fprintf(stderr, "progress copy: the progress it replaces is kept as %s\n", k.c_str());
    return true;
}

int Export(const std::string& folder, const std::string& file) {
    std::string why;
    std::optional<std::string> text = CopiaDeProgreso::DeLaCarpeta(folder, &why);
    if (!text) {
        std::fprintf(stderr, "tirachinas: --export-progress: %s; nothing exported\n", why.c_str());
        return 1;
    }
    if (!eng::WriteFileAtomic(file, *text, &why)) {
        std::fprintf(stderr, "tirachinas: --export-progress %s: %s\n", file.c_str(), why.c_str());
        return 1;
    }
    std::printf("the progress in %s is copied to %s\n", folder.c_str(), file.c_str());
    return 0;
}

int Import(const std::string& folder, const std::string& file) {
    eng::StoredFile read = eng::ReadStoredFile(file, CopiaDeProgreso::kMaxBytes);
    std::string problem;
    if (read.kind != eng::StoredFile::Kind::Read) {
        std::fprintf(
            stderr, "tirachinas: --import-progress %s: %s\n", file.c_str(),
            read.kind == eng::StoredFile::Kind::Missing ? "no such file" : read.why.c_str());
        return 2;
    }
    // The folder is this import's while it runs, as a game's is: no copy of the game then writes
    // its older progress over the import, and the import writes nothing over a running game's.
    eng::Settings settings;
    eng::Storage storage(settings);
    storage.Open(folder);
    if (!PutInPlace(folder, file, read.bytes, &problem, storage)) {
        std::fprintf(stderr, "tirachinas: --import-progress %s\n", problem.c_str());
        return problem.find("cannot be loaded") != std::string::npos ? 2 : 1;
    }
    std::printf("the progress of %s is now in %s\n", file.c_str(), folder.c_str());
    return 0;
}

#ifdef __EMSCRIPTEN__
// clang-format off
// The page saves `text` as a file the player downloads.
EM_JS(void, PageDownload, (const char* name, const char* text), {
    var blob = new Blob([UTF8ToString(text)], { type: 'application/json' });
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    if (Module.pageNotice) Module.pageNotice('Copia del progreso guardada: ' + UTF8ToString(name));
});
// The page asks the player for a file and hands its text to tirachinas_import_progress.
EM_JS(void, PageChooseFile, (), {
    if (Module.chooseProgressFile) Module.chooseProgressFile();
});
// clang-format on
#endif

}  // namespace

int RunProgressCopy(const Options& o) {
    const std::string folder = DataFolder(o);
    if (folder.empty()) {
        std::fprintf(stderr,
                     "tirachinas: this system gives the game no data folder (use --data-dir)\n");
        return 1;
    }
    return o.exportProgress.empty() ? Import(folder, o.importProgress)
                                    : Export(folder, o.exportProgress);
}

std::string ImportProgress(eng::Engine& engine, const std::string& name, const std::string& text) {
    const std::string folder = engine.dataFolder();
    std::string problem;
    // What the running game has not stored yet goes in first, so that the copy kept aside holds it.
    engine.storage.Commit();
    if (folder.empty() || !PutInPlace(folder, name, text, &problem, engine.storage)) {
        if (folder.empty()) problem = "this run has no data folder";
        std::fprintf(stderr, "progress copy: %s\n", problem.c_str());
        return problem;
    }
    // The menu comes up again with the new progress: the store reads the save file (as any later
    // scene's progress object does) and the settings are read again.
    engine.settings.Open(engine.settings.path());
    engine.world.LoadScene("Menu");
    return {};
}

bool ProgressCopyButtons() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;  // on the desktop, the command line does it
#endif
}

void ExportProgressFromMenu(eng::Engine& engine) {
    engine.settings.Flush();
    std::string why;
    std::optional<std::string> text = CopiaDeProgreso::DeLaCarpeta(engine.dataFolder(), &why);
    if (!text) {
        std::fprintf(stderr, "progress copy: %s; nothing exported\n", why.c_str());
        return;
    }
#ifdef __EMSCRIPTEN__
    PageDownload(CopiaDeProgreso::kNombreArchivo, text->c_str());
#endif
}

void ImportProgressFromMenu(eng::Engine& /*engine*/) {
#ifdef __EMSCRIPTEN__
    PageChooseFile();
#endif
}

}  // namespace app
