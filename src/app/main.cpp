/*
 * Chooses what one run of the program does from its parsed command line. A bad command line ends
 * with status 2; help comes before version, and both finish without starting the game.
 */
#include <cstdio>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/InstalledDocs.h"
#include "app/ProgressCopy.h"
#include "engine/platform/Versions.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "tirachinas: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(app::HelpText(app::DocsFolder()).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tirachinas %s\n%s\n", TIRACHINAS_VERSION, eng::LibraryVersions().c_str());
        return 0;
    }
    // Either option is enough, and the result becomes the exit status.
    if (!options.exportProgress.empty() || !options.importProgress.empty())
        return app::RunProgressCopy(options);
    return app::Run(options);
}
