/*
 * Locates the documents by probing for one known file relative to the executable; every failure
 * ends in the relative fallback instead of an exception.
 */
#include "app/InstalledDocs.h"

#include <filesystem>

namespace app {

std::string DocsFolder(const std::string& programFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path installed = fs::weakly_canonical(fs::path(programFolder) / "../share/doc/tirachinas", ec);
    // An empty folder means the program's path is unknown; "../share" would then resolve against
    // the working directory.
    if (!ec && !programFolder.empty() && fs::is_regular_file(installed / "script-format.md", ec))
        return installed.string();
    return "docs";
}

std::string DocsFolder() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return DocsFolder(ec ? std::string() : program.parent_path().string());
}

}  // namespace app
