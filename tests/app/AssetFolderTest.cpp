// Where the content is looked for: a folder the player names is the one used or the reason it
// cannot be is given; the source tree is a fallback only for a program inside its build tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AssetFolder.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(AssetFolder, AFolderNamedByThePlayerIsTheOnlyOneTried) {
    TempFolder t;
    const std::string good = t.File("good"), empty = t.File("empty"),
                      folderCatalogue = t.File("dir");
    fs::create_directories(empty);
    fs::create_directories(folderCatalogue + "/catalogue.json");
    fs::create_directories(good);
    std::ofstream(good + "/catalogue.json") << "{}";
    std::ofstream(t.File("file")) << "x";
    // A program folder and a source tree that both hold content, to show they are not tried.
    const std::string shipped = std::string(TIRACHINAS_SOURCE_DIR) + "/assets";
    struct Case {
        std::string named;
        std::string problem;
    };
    const Case cases[] = {
        {good, ""},
        {empty, "holds no catalogue.json"},
        {folderCatalogue, "holds a folder named catalogue.json, not the catalogue file"},
        {t.File("nowhere"), "does not exist"},
        {t.File("file"), "is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const app::AssetFolderSearch search =
            app::FindAssetFolder({c.named, shipped + "/..", shipped});
        EXPECT_EQ(search.looked, std::vector<std::string>{fs::weakly_canonical(c.named).string()});
        EXPECT_EQ(search.namedFolderProblem, c.problem);
        EXPECT_EQ(search.found, c.problem.empty() ? search.looked[0] : "");
        if (c.problem.empty()) continue;
        const std::string message = app::MissingAssetFolderMessage(search);
        EXPECT_EQ(message.rfind(
                      "TIRACHINAS_ASSETS names " + search.looked[0] + ", which " + c.problem, 0),
                  0u)
            << message;
    }
}

TEST(AssetFolder, InsideAFolderMeansBelowItAfterLinksAndDots) {
    TempFolder t;
    fs::create_directories(t.File("build/tests"));
    fs::create_directories(t.File("build2"));
    fs::create_directory_symlink(t.File("build/tests"), t.File("link"));
    EXPECT_TRUE(app::IsInsideFolder(t.File("build"), t.File("build")));
    EXPECT_TRUE(app::IsInsideFolder(t.File("build/tests"), t.File("build")));
    EXPECT_TRUE(app::IsInsideFolder(t.File("build/tests"), t.File("build/")));
    EXPECT_TRUE(app::IsInsideFolder(t.File("link"), t.File("build")));
    EXPECT_FALSE(app::IsInsideFolder(t.File("build2"), t.File("build")));
    EXPECT_FALSE(app::IsInsideFolder(t.File("build/../build2"), t.File("build")));
    EXPECT_FALSE(app::IsInsideFolder(t.path(), t.File("build")));
    EXPECT_FALSE(app::IsInsideFolder("", t.File("build")));
}

// This test program runs from the build tree, so it may use the source tree's content.
TEST(AssetFolder, AProgramInItsBuildTreeFallsBackToTheSourceTree) {
    const app::AssetFolderPlaces places = app::CurrentAssetFolderPlaces();
    EXPECT_EQ(places.sourceTree, std::string(TIRACHINAS_SOURCE_DIR) + "/assets");
}

}  // namespace
