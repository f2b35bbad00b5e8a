// The files a run reads and writes by name: a script that is not a regular file or is far too
// long, and outputs where something other than a regular file stands, are refused before the
// run starts, with a message and exit code 2, and what stands there is left as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "engine/core/Files.h"
#include "support/TestEngine.h"

namespace {

using testing_support::TempFolder;

struct Refused {
    int code;
    std::string err;
};

Refused RunRefused(app::Options o, const TempFolder& folder) {
    o.headless = true;
    o.frames = 2;
    o.dataDir = folder.File("data");
    testing::internal::CaptureStderr();
    const int code = app::Run(o);
    app::ClearStateDumpSections();
    return {code, testing::internal::GetCapturedStderr()};
}

TEST(RunFiles, ScriptsThatAreNoRegularFileOrFarTooLongAreRefused) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string huge = folder.File("huge.json");
    std::ofstream(huge) << "[";
    std::filesystem::resize_file(huge, app::kScriptMaxBytes + 1);  // sparse: nothing is written
    struct Caso {
        std::string script, message;
    };
    // /dev/zero never ends and a pipe with no writer never answers: neither is opened.
    for (const Caso& c : {Caso{"/dev/zero", "cannot read the script /dev/zero: it is not a regular file"},
                          Caso{pipe, "it is not a regular file"},
                          Caso{huge, "16777217 bytes long, more than 16777216 (no script is that long)"},
                          Caso{folder.File("none.json"), "there is no such file"}}) {
        SCOPED_TRACE(c.script);
        app::Options o;
        o.scriptFile = c.script;
        const Refused r = RunRefused(o, folder);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(RunFiles, OutputsOntoALinkAPipeOrAFolderAreRefusedAndLeftAsTheyWere) {
    TempFolder folder;
    const std::string target = folder.File("target.json");
    std::ofstream(target) << "kept";
    const std::string link = folder.File("link.json");
    std::filesystem::create_symlink(target, link);
    const std::string pipe = folder.File("pipe.png");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    struct Caso {
        std::string dump, screenshot, message;
    };
    for (const Caso& c :
         {Caso{link, "", "--dump-state " + link + ": it is a symbolic link, not a regular file"},
          Caso{pipe, "", "--dump-state " + pipe + ": it is a pipe, not a regular file"},
          Caso{"", pipe, "--screenshot " + pipe + ": it is a pipe"},
          Caso{"", folder.path(), "it is a folder"}}) {
        SCOPED_TRACE(c.message);
        app::Options o;
        o.dumpStateFile = c.dump;
        o.screenshotFile = c.screenshot;
        const Refused r = RunRefused(o, folder);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(eng::ReadFile(target), "kept");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// A script's own dump and screenshot events are held to the same: refused when the script is
// read, before the run, and a file that becomes a link during the run is not written through.
TEST(RunFiles, AScriptsOutputsAreCheckedWhenItIsReadAndWhenTheyAreWritten) {
    TempFolder folder;
    const std::string link = folder.File("link.json");
    std::filesystem::create_symlink(folder.File("elsewhere.json"), link);
    std::ofstream(folder.File("script.json"))
        << R"([{"at": 0, "type": "dump", "file": ")" << link << R"("}])";
    app::Options o;
    o.scriptFile = folder.File("script.json");
    const Refused r = RunRefused(o, folder);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("event 0 (dump) cannot write \"" + link + "\": it is a symbolic link"),
              std::string::npos)
        << r.err;

    testing_support::HeadlessEngine e;
    std::string error;
    EXPECT_FALSE(app::WriteStateDump(*e, link, &error));
    EXPECT_NE(error.find("it is a symbolic link"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder.File("elsewhere.json")));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

}  // namespace
