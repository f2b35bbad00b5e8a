// Installs this build folder into a scratch prefix and checks the tree a player's machine gets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"

namespace fs = std::filesystem;

namespace {

// Makes a new, uniquely named folder under the test temp folder and returns its path, or an empty
// string on failure, which callers check before use. The caller removes the folder.
std::string MakeScratchFolder(const std::string& name) {
    std::string pattern = testing::TempDir() + "tirachinas_" + name + "_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp overwrites the six X in place, so it needs a writable buffer that ends in a null
    // character.
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? std::string(made) : std::string();
}

// Single quotes keep the shell from splitting or expanding the text, spaces and dollar signs
// included. The text itself must hold no single quote, as that would end the quoting.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Gives -1 when std::system could not start the shell or the shell did not exit normally, so such
// a run cannot pass for exit code 0.
int ExitCode(int status) { return (status >= 0 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1; }

// A file that cannot be opened reads as an empty string, so a search in it finds nothing instead
// of throwing.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from the PNG header, or {0, 0} when the file is not a PNG.
std::pair<unsigned, unsigned> PngSize(const fs::path& file) {
    std::string bytes = ReadText(file);
    // The size is tested first: the two compares and the reads up to byte 23 need those bytes to
    // be there.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // PNG stores numbers high byte first: 00 00 00 30 in hex gives 48.
    auto word = [&](size_t at) {
        unsigned v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

// Splits the list of sizes given by the build at white space and stops at the first thing that is
// not a number.
std::vector<unsigned> IconSizes() {
    std::vector<unsigned> sizes;
    std::stringstream list(TIRACHINAS_ICON_SIZES);
    for (unsigned size = 0; list >> size;) sizes.push_back(size);
    return sizes;
}

const fs::path kSourceAssets = fs::path(TIRACHINAS_SOURCE_DIR) / "assets";
// Has to be a relative path: joining an absolute one to Prefix() would drop the prefix, and the
// tests would look at a program outside the scratch install.
const fs::path kProgram = fs::path(TIRACHINAS_INSTALL_BINDIR) / "tirachinas";

// Runs `command` in `folder`, its output into `log`; returns the exit code.
int RunIn(const std::string& folder, const std::string& command, const std::string& log) {
    // The && keeps the command from running in the wrong folder when cd fails. The log path is
    // resolved after the cd, so callers pass a full path. The command goes in unquoted, which lets
    // callers put environment settings before it, but they must quote their own paths.
    std::string run = "cd " + Quote(folder) + " && " + command + " > " + Quote(log) + " 2>&1";
    return ExitCode(std::system(run.c_str()));
}

// Runs the install once for the whole suite and shares the result through static members. The
// tests read the same tree, so none may change it; those that need another layout copy the program
// or link to the tree from a scratch folder of their own.
class InstallTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = MakeScratchFolder("prefix");
        // Leaving here keeps installStatus_ at -1, which SetUp does not accept.
        ASSERT_FALSE(prefix_.empty());
        // The log lies beside the prefix and not in it, or the test that walks the installed tree
        // would find it as a file that does not belong to the game.
        std::string command = Quote(TIRACHINAS_CMAKE_COMMAND) + " --install " +
                              Quote(TIRACHINAS_BINARY_DIR) + " --prefix " + Quote(prefix_) + " > " +
                              Quote(prefix_ + ".log") + " 2>&1";
        installStatus_ = ExitCode(std::system(command.c_str()));
    }
    static void TearDownTestSuite() {
        // The overloads that take an error code do not throw, so a failed clean-up does not turn
        // into a test failure.
        std::error_code ec;
        fs::remove_all(prefix_, ec);
        fs::remove(prefix_ + ".log", ec);
    }
    void SetUp() override {
        // Repeated before each test, so a failed install shows its log instead of a row of missing
        // files.
        ASSERT_EQ(installStatus_, 0) << "cmake --install failed:\n" << ReadText(prefix_ + ".log");
    }
    static fs::path Prefix() { return prefix_; }
    static fs::path InstalledAssets() { return Prefix() / "share/tirachinas/assets"; }

private:
    static inline std::string prefix_;
    static inline int installStatus_ = -1;
};

TEST_F(InstallTest, InstallsTheProgramTheMenuEntryAndTheIcons) {
    fs::path program = Prefix() / kProgram;
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);

    std::string entry = ReadText(Prefix() / "share/applications/tirachinas.desktop");
    // The line breaks around each text tie it to a whole line, so \"Name=Tirachinas\" inside a
    // longer line does not count. The group header has none before it as it may open the file, and
    // the two comments are matched only up to the equals sign because their wording is free.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Tirachinas\n",
                             "\nExec=tirachinas\n", "\nIcon=tirachinas\n", "\nTerminal=false\n",
                             "\nCategories=Game;ArcadeGame;\n", "\nComment=", "\nComment[es]="}) {
        EXPECT_NE(entry.find(line), std::string::npos) << "the desktop entry lacks " << line;
    }

    for (unsigned size : IconSizes()) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        fs::path icon = Prefix() / "share/icons/hicolor" / folder / "apps/tirachinas.png";
        // A missing or broken icon gives {0, 0}, which matches no real size, so this checks
        // presence, format and size together.
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
}

TEST_F(InstallTest, InstallsEveryFileOfTheAssetFolder) {
    // A source tree without assets is a valid build, and its install must then not create an asset
    // folder either.
    if (!fs::is_directory(kSourceAssets)) {
        EXPECT_FALSE(fs::exists(InstalledAssets()));
        return;
    }
    if (fs::exists(kSourceAssets / "catalogue.json")) {
        EXPECT_TRUE(fs::is_regular_file(InstalledAssets() / "catalogue.json"));
    }
    if (fs::exists(kSourceAssets / "sprites")) {
        EXPECT_TRUE(fs::is_directory(InstalledAssets() / "sprites"));
    }
    // Goes from the source to the install, so each source file must have its counterpart at the
    // same relative path. Files are compared by size, not by content.
    for (const auto& item : fs::recursive_directory_iterator(kSourceAssets)) {
        if (!item.is_regular_file()) continue;
        fs::path installed = InstalledAssets() / fs::relative(item.path(), kSourceAssets);
        // Stops at a missing file, because file_size on it would throw.
        ASSERT_TRUE(fs::is_regular_file(installed)) << installed;
        EXPECT_EQ(fs::file_size(installed), item.file_size()) << installed;
    }
}

// Tests, benchmarks and content tools stay in the build folder.
TEST_F(InstallTest, InstallsNothingButTheGame) {
    // Entries are paths relative to the prefix, and each may be a folder or a single file; the
    // loop below treats both alike.
    const std::set<std::string> allowedTops = {
        kProgram.string(),  "share/tirachinas",   "share/applications", "share/icons",
        "share/man/man6/tirachinas.6.gz", "share/doc/tirachinas",
        "share/metainfo/org.example.tirachinas.metainfo.xml"};
    for (const auto& item : fs::recursive_directory_iterator(Prefix())) {
        if (!item.is_regular_file()) continue;
        std::string rel = fs::relative(item.path(), Prefix()).string();
        bool allowed = false;
        // Matches the entry itself or anything below it. The added slash keeps \"share/icons\"
        // from also allowing a neighbour such as \"share/icons-old\".
        for (const std::string& top : allowedTops)
            allowed = allowed || rel == top || rel.rfind(top + "/", 0) == 0;
        EXPECT_TRUE(allowed) << "installed a file that is not part of the game: " << rel;
    }
}

TEST_F(InstallTest, InstalledProgramRunsHeadlessFromAnEmptyFolder) {
    // The working folder is new and empty, so the program cannot succeed by finding content
    // through a relative path.
    std::string elsewhere = MakeScratchFolder("cwd");
    ASSERT_FALSE(elsewhere.empty());
    std::string program = Quote((Prefix() / kProgram).string());
    // SDL's dummy drivers let the program start on a machine without display or sound.
    std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    EXPECT_EQ(RunIn(elsewhere,
                    env + program + " --headless --frames 5 --data-dir " + Quote(elsewhere + "/data"),
                    elsewhere + "/out.log"),
              0)
        << ReadText(elsewhere + "/out.log");

    EXPECT_EQ(RunIn(elsewhere, program + " --version", elsewhere + "/version.log"), 0);
    std::string printed = ReadText(elsewhere + "/version.log");
    // The literals join into one string around the version macro, and rfind from position 0
    // matches only at the very start of the output.
    EXPECT_EQ(printed.rfind("tirachinas " TIRACHINAS_VERSION "\n", 0), 0u) << printed;
    EXPECT_NE(printed.find("SDL 2."), std::string::npos) << printed;
    EXPECT_NE(printed.find("Box2D 2.4"), std::string::npos) << printed;
    std::error_code ec;
    fs::remove_all(elsewhere, ec);
}

// An installed program reads its installed content or nothing: without it, it stops and says
// where it looked, never falling back to the build tree it came from; a folder the player names
// is used or refused, never passed over.
TEST_F(InstallTest, InstalledProgramNeverReadsTheBuildTree) {
    const std::string lonely = MakeScratchFolder("lonely");
    ASSERT_FALSE(lonely.empty());
    fs::create_directories(lonely + "/bin");
    // Copies only the program, so the share folder it expects beside bin does not exist.
    fs::copy_file(Prefix() / kProgram, lonely + "/bin/tirachinas");
    fs::create_directories(lonely + "/empty");
    struct Case {
        std::string env;
        std::string says;
    };
    // In the first case no variable is set and the share folder next to bin is missing; in the
    // second the variable names a folder that exists but is empty. Both must stop the program with
    // its own message.
    const Case cases[] = {
        {"", "looked in:\n  " + fs::weakly_canonical(lonely + "/share/tirachinas/assets").string() +
                 "\nreinstall"},
        {"TIRACHINAS_ASSETS=" + Quote(lonely + "/empty") + " ",
         "TIRACHINAS_ASSETS names " + lonely + "/empty, which holds no catalogue.json"},
    };
    for (const Case& c : cases) {
        // The variable is removed first, so a value from the shell that started the tests cannot
        // leak in; c.env may then set it again for this run only.
        const std::string run = "env -u TIRACHINAS_ASSETS " + c.env +
                                "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                Quote(lonely + "/bin/tirachinas") +
                                " --headless --frames 2 --data-dir " + Quote(lonely + "/data");
        EXPECT_EQ(RunIn(lonely, run, lonely + "/out.log"), 2) << c.env;
        const std::string out = ReadText(lonely + "/out.log");
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        // The source folder must not even be mentioned among the places looked in.
        EXPECT_EQ(out.find(kSourceAssets.string()), std::string::npos) << out;
    }
    std::error_code ec;
    fs::remove_all(lonely, ec);
}

// The documents the help points at are installed, and the installed help points there; the
// manual page lists every option of the help.
TEST_F(InstallTest, InstallsTheDocumentsTheHelpAndTheManualPageName) {
    fs::path docs = Prefix() / "share/doc/tirachinas";
    for (const char* file : {"copyright", "script-format.md", "state-dump.md"}) {
        EXPECT_TRUE(fs::is_regular_file(docs / file)) << file;
    }
    // Two unreadable files would compare equal as empty texts, so the check above that this file
    // exists is needed as well.
    EXPECT_EQ(ReadText(docs / "script-format.md"),
              ReadText(fs::path(TIRACHINAS_SOURCE_DIR) / "docs/script-format.md"));
    EXPECT_FALSE(fs::exists(docs / "changelog.Debian.gz")) << "only the Debian package has it";

    std::string scratch = MakeScratchFolder("docs");
    ASSERT_FALSE(scratch.empty());
    ASSERT_EQ(RunIn(scratch, Quote((Prefix() / kProgram).string()) + " --help", scratch + "/help"), 0);
    std::string help = ReadText(scratch + "/help");
    // The help is expected to print the resolved path, so links in the temp folder's own path are
    // resolved here before comparing.
    std::string installedFormat = fs::weakly_canonical(docs / "script-format.md").string();
    EXPECT_NE(help.find("see " + installedFormat + ")"), std::string::npos) << help;

    fs::path manual = Prefix() / "share/man/man6/tirachinas.6.gz";
    ASSERT_TRUE(fs::is_regular_file(manual));
    // Unpacks to standard output, which leaves the installed page as it is.
    ASSERT_EQ(RunIn(scratch, "gzip -dc " + Quote(manual.string()), scratch + "/manual"), 0);
    std::string page = ReadText(scratch + "/manual");
    EXPECT_EQ(page.rfind(".TH TIRACHINAS 6 ", 0), 0u) << page.substr(0, 80);
    // The options come from the help function linked into this test, so an option added there
    // without a manual entry fails below.
    std::stringstream lines(app::HelpText());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        // Takes the word after the two leading spaces: in \"  --frames N\" the next space is at
        // 10, so 8 characters from 2 give \"--frames\". With no further space the length is huge
        // and substr stops at the end of the line.
        std::string option = line.substr(2, line.find(' ', 2) - 2);
        std::string troff;  // roff spells each hyphen of an option as \-
        // An option \"--data-dir\" is thus searched for as \"\\-\\-data\\-dir\".
        for (char c : option) troff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(troff), std::string::npos) << "the manual page lacks " << option;
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

// Debian's layout puts the program in <prefix>/games: from there it finds the same content and
// documents.
TEST_F(InstallTest, AProgramInTheGamesFolderFindsTheContentAndTheDocuments) {
    std::string scratch = MakeScratchFolder("games");
    ASSERT_FALSE(scratch.empty());
    fs::path program = fs::path(scratch) / "usr/games/tirachinas";
    fs::create_directories(program.parent_path());
    fs::copy_file(Prefix() / kProgram, program);
    // The link gives the copied program a share folder at usr/share, one level up from games,
    // without copying the content.
    fs::create_directory_symlink(Prefix() / "share", fs::path(scratch) / "usr/share");
    std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    EXPECT_EQ(RunIn(scratch,
                    env + Quote(program.string()) + " --headless --frames 2 --data-dir " +
                        Quote(scratch + "/data"),
                    scratch + "/out.log"),
              0)
        << ReadText(scratch + "/out.log");
    ASSERT_EQ(RunIn(scratch, Quote(program.string()) + " --help", scratch + "/help"), 0);
    // The path is looked for under the real prefix, not under usr/share, because the help shows it
    // with the link resolved.
    EXPECT_NE(ReadText(scratch + "/help")
                  .find(fs::weakly_canonical(Prefix() / "share/doc/tirachinas").string()),
              std::string::npos);
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

// The program looks for its content where the install puts it, and says where it looked.
TEST_F(InstallTest, InstalledContentIsWhereTheProgramLooks) {
    std::string bin = (Prefix() / kProgram).parent_path().string();
    std::string empty = MakeScratchFolder("empty");
    std::string own = MakeScratchFolder("own");
    ASSERT_FALSE(empty.empty() || own.empty());
    // The search only needs the file to be there. The temporary stream closes at the end of this
    // statement, so the file is complete before the search runs.
    std::ofstream(own + "/catalogue.json") << "{}";
    std::string share = fs::weakly_canonical(InstalledAssets()).string();
    // Without assets in the source tree nothing is installed, and the third case then expects the
    // search to go on to the last folder.
    bool installedCatalogue = fs::exists(InstalledAssets() / "catalogue.json");

    struct Case {
        const char* name;
        // The cases fill these in search order: the environment's folder, the program's own
        // folder, from which the share folder is derived, and a last folder to try. An empty
        // environment entry is not listed as looked in.
        app::AssetFolderPlaces places;
        std::string found;
        std::vector<std::string> looked;
    };
    // The looked lists are compared in full and in order, so they also show where the search
    // stops: at the first folder with a catalogue, or at the environment's folder whether it has
    // one or not. In the last case the scratch folder stands in for the program's folder, so the
    // share path is derived from its parent.
    const Case cases[] = {
        {"the environment's folder comes first", {own, bin, ""}, own, {own}},
        {"an environment folder without content is the only one tried",
         {empty, bin, ""},
         "",
         {empty}},
        {"the share folder beside the program",
         {"", bin, empty},
         installedCatalogue ? share : "",
         installedCatalogue ? std::vector<std::string>{share}
                            : std::vector<std::string>{share, empty}},
        {"nothing anywhere",
         {"", empty, empty},
         "",
         {fs::weakly_canonical(empty + "/../share/tirachinas/assets").string(), empty}},
    };
    for (const Case& c : cases) {
        app::AssetFolderSearch search = app::FindAssetFolder(c.places);
        EXPECT_EQ(search.found, c.found) << c.name;
        EXPECT_EQ(search.looked, c.looked) << c.name;
        if (search.found.empty()) {
            std::string message = app::MissingAssetFolderMessage(search);
            // The message has to name every folder tried, as well as the variable that lets the
            // player choose one.
            for (const std::string& folder : search.looked) {
                EXPECT_NE(message.find(folder), std::string::npos) << c.name << ": " << message;
            }
            EXPECT_NE(message.find("TIRACHINAS_ASSETS"), std::string::npos);
        }
    }
    std::error_code ec;
    fs::remove_all(empty, ec);
    fs::remove_all(own, ec);
}

}  // namespace
