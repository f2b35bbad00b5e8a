/*
 * Checks the settings store and the file helpers beneath it against real files in temporary
 * folders. The damage tests share one path: bytes are put at the store's path, a store opens them
 * with stderr captured, and its values, its message and the copy set aside are compared. A second
 * store then opens the same path, because only a fresh reader shows what reached the disk. The
 * tests of the helpers cover concurrent writers, leftover temporary files, size limits and failed
 * writes. Where a test needs another process, it takes the result from an exit code or a reaped
 * process id.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "support/OrdinaryUser.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;
using testing_support::TempFolder;

size_t FilesIn(const std::string& folder) {
    // Counts the direct entries only, folders included, without descending into them. Counting
    // everything finds a leftover whatever its name.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

// "<path>.damaged", then "<path>.damaged-2" and so on.
std::string AsideName(const std::string& path, size_t n) {
    std::string name = path + ".damaged";
    // `n` counts from 1, so loops over a zero-based index pass i + 1.
    if (n > 1) {
        name += '-';
        name += std::to_string(n);
    }
    return name;
}

TEST(Settings, MissingKeysReadAsZeroAndValuesSurviveAReopen) {
    TempFolder dir;
    std::string path = dir.File("settings.json");
    {
        // The first store lives in a scope of its own, so the values read further down can only
        // have come from the file.
        eng::Settings s;
        s.Open(path);
        EXPECT_EQ(s.GetInt("Niveles5"), 0);
        EXPECT_EQ(s.GetFloat("Musica"), 0.0f);
        s.SetInt("Niveles5", 1);
        s.SetFloat("Musica", -59.5f);
        s.SetInt("Niveles5scorestart", 51699);
        EXPECT_TRUE(s.Flush());
    }
    eng::Settings again;
    again.Open(path);
    EXPECT_EQ(again.GetInt("Niveles5"), 1);
    EXPECT_EQ(again.GetInt("Niveles5scorestart"), 51699);
    EXPECT_FLOAT_EQ(again.GetFloat("Musica"), -59.5f);
    // A key read as the other kind reads 0, like a missing one.
    EXPECT_EQ(again.GetFloat("Niveles5"), 0.0f);
    EXPECT_EQ(FilesIn(dir.path()), 1u) << "no temporary file left";
}

// A file that is no store at all is moved aside whole and the store starts empty; each later
// damaged file is kept under a name of its own.
TEST(Settings, AFileThatIsNoStoreIsKeptAsideAndEveryEarlierCopyStays) {
    TempFolder dir;
    const std::string path = dir.File("settings.json");
    // Four ways to be no store: empty, cut off, valid JSON that is an array, and raw bytes. The
    // space after \xff ends the hex escape.
    const char* files[] = {"", "{", "[1,2]", "\x01\x02\xff garbage"};
    for (size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(i);
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // Open reads them. From the second round on it overwrites the good store flushed by the
        // round before, while the earlier copies still hold their names.
        std::ofstream(path, std::ios::binary) << files[i];
        eng::Settings s;
        testing::internal::CaptureStderr();
        s.Open(path);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string aside = AsideName(path, i + 1);
        EXPECT_NE(err.find("is damaged (not a JSON object)"), std::string::npos) << err;
        EXPECT_NE(err.find("kept as " + aside), std::string::npos) << err;
        EXPECT_EQ(s.GetInt("a"), 0);
        s.SetInt("a", 2);
        EXPECT_TRUE(s.Flush());
        eng::Settings again;
        again.Open(path);
        EXPECT_EQ(again.GetInt("a"), 2);
    }
    // Checked after all the rounds, so a later copy written over an earlier one would show here.
    for (size_t i = 0; i < std::size(files); ++i) {
        EXPECT_EQ(eng::ReadFile(AsideName(path, i + 1)), files[i]) << i;
    }
}

// One bad entry costs that entry only: the others are kept, the file as it was is copied aside,
// and the store is written back without the bad entry at once.
TEST(Settings, BadEntriesAreDroppedAndTheOthersKept) {
    // In turn: past the largest float (about 3.4e38), a bare number instead of an object, a
    // fraction as an int, text as a float, an int beyond 32 bits, 2^64 - 1 (which a careless cast
    // to a signed type would turn into -1), and two kinds in one entry.
    const char* bad[] = {"{\"float\": 1e39}",
                         "5",
                         "{\"int\": 1.5}",
                         "{\"float\": \"x\"}",
                         "{\"int\": 99999999999}",
                         "{\"int\": 18446744073709551615}",
                         "{\"int\": 1, \"float\": 2}"};
    for (const char* entry : bad) {
        SCOPED_TRACE(entry);
        TempFolder dir;
        const std::string path = dir.File("settings.json");
        std::string text = "{";
        // 84 levels with two keys each make 168 good entries; Sonidos makes the 169 that the
        // message must count.
        for (int level = 1; level <= 84; ++level) {
            text += "\"Niveles" + std::to_string(level) + "\": {\"int\": 1}, ";
            text += "\"Niveles" + std::to_string(level) +
                    "scorestart\": {\"int\": " + std::to_string(40000 + level) + "}, ";
        }
        text += "\"Sonidos\": {\"float\": -20}, \"Musica\": " + std::string(entry) + "}";
        std::ofstream(path, std::ios::binary) << text;
        eng::Settings s;
        testing::internal::CaptureStderr();
        s.Open(path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("\"Musica\" is not"), std::string::npos) << err;
        EXPECT_NE(err.find("the other 169 are kept"), std::string::npos) << err;
        // The last level's value, 40000 + 84, shows that entries far into the text came through
        // intact.
        EXPECT_EQ(s.GetInt("Niveles84scorestart"), 40084);
        EXPECT_FALSE(s.HasKey("Musica"));
        EXPECT_EQ(eng::ReadFile(path + ".damaged"), text);
        eng::Settings again;
        testing::internal::CaptureStderr();
        again.Open(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "")
            << "written back without the bad entry";
        EXPECT_EQ(again.GetInt("Niveles42"), 1);
        EXPECT_EQ(again.GetFloat("Sonidos"), -20.0f);
    }
}

// A key given twice, or an entry giving its kind twice, is named as content files name theirs;
// the last one given is kept (as any JSON reader reads it), the file as it was is kept aside,
// and the store is written back with each key once.
TEST(Settings, AKeyGivenTwiceIsNamedAndTheFileKeptAside) {
    TempFolder dir;
    const std::string path = dir.File("settings.json");
    // Each pair differs in value, so keeping the first instead of the last would read -10 instead
    // of -30. The line break inside the text also makes the comparison with the copy below exact
    // to the byte.
    const std::string text = R"({"Niveles2": {"int": 1}, "Musica": {"float": -10},
        "Musica": {"float": -30}, "Sonidos": {"float": -5, "float": -6}})";
    std::ofstream(path, std::ios::binary) << text;
    eng::Settings s;
    testing::internal::CaptureStderr();
    s.Open(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Musica\" is given twice"), std::string::npos) << err;
    EXPECT_NE(err.find("\"Sonidos\" gives \"float\" twice"), std::string::npos) << err;
    EXPECT_EQ(s.GetFloat("Musica"), -30.0f);
    EXPECT_EQ(s.GetInt("Niveles2"), 1);
    EXPECT_EQ(eng::ReadFile(path + ".damaged"), text);
    eng::Settings again;
    testing::internal::CaptureStderr();
    again.Open(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "written back with each key once";
    EXPECT_EQ(again.GetFloat("Musica"), -30.0f);
}

TEST(Settings, AFolderAtTheStorePathIsMovedAsideAndTheStoreWorks) {
    TempFolder dir;
    const std::string path = dir.File("settings.json");
    // The folder has something in it, so the check below can tell a move of the whole folder from
    // a delete and a fresh empty one.
    std::filesystem::create_directories(path + "/inside");
    eng::Settings s;
    testing::internal::CaptureStderr();
    s.Open(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("it is a folder"), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged/inside"));
    s.SetInt("Niveles2", 1);
    // Flush can succeed only if the store's own name was freed by the move.
    EXPECT_TRUE(s.Flush());
    EXPECT_TRUE(eng::FileExists(path));
}

TEST(Settings, AnUnreadableStoreIsLeftAsItIsAndNeverWrittenOver) {
    TempFolder dir;
    const std::string path = dir.File("settings.json");
    const std::string text = "{\"Niveles2\": {\"int\": 1}}";
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), 0);
    testing_support::OpenFolderTo(dir.path(), true);
    // Run as an ordinary user because root passes over permission bits, and mode 0 would then stop
    // nothing.
    const testing_support::ChildRun run = testing_support::RunAsOrdinaryUser([&] {
        eng::Settings s;
        s.Open(path);
        s.SetInt("Niveles3", 1);
        const bool flushed = s.Flush();
        // Exit code 0 means Flush refused, which is the result wanted; 1 means it reported a
        // write.
        return flushed ? 1 : 0;
    });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("cannot be read (Permission denied)"), std::string::npos) << run.err;
    EXPECT_EQ(eng::ReadFile(path), text);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST(Settings, EngineWritesChangesAtTheEndOfTheFrame) {
    HeadlessEngine e(true);
    e->settings.SetInt("Niveles2", 1);
    EXPECT_TRUE(e->settings.dirty());
    e.Frames(1);
    EXPECT_FALSE(e->settings.dirty());
    eng::Settings fromDisk;
    fromDisk.Open(e.folder.File("settings.json"));
    EXPECT_EQ(fromDisk.GetInt("Niveles2"), 1);
}

// Two programs saving into one folder at once: every write has a temporary file of its own.
TEST(Files, WritesAtOnceIntoOneFileAllSucceed) {
    TempFolder dir;
    const std::string path = dir.File("settings.json");
    // Atomic because both threads may add to it.
    std::atomic<int> failures{0};
    auto writer = [&](char mark) {
        for (int i = 0; i < 100; ++i) {
            // Each write is 100 copies of one letter, so a file mixed from two writes would equal
            // neither of the strings compared at the end.
            if (!eng::WriteFileAtomic(path, std::string(100, mark))) ++failures;
        }
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
    const std::string last = *eng::ReadFile(path);
    EXPECT_TRUE(last == std::string(100, 'a') || last == std::string(100, 'b'));
    EXPECT_EQ(FilesIn(dir.path()), 1u) << "no temporary file left";
}

// A program killed mid-write leaves its temporary file; the next one to open the store removes
// it, but never the temporary file of a program still running.
TEST(Files, StaleTemporaryFilesOfDeadProgramsAreRemoved) {
    TempFolder dir;
    const std::string path = dir.File("settings.json");
    // A child that ends at once gives a process id that was real and is now free. The waitpid
    // after it matters: an unreaped child still holds its id and could pass for a running program.
    const pid_t dead = ::fork();
    // _exit skips the exit handlers and buffered output copied from the parent.
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string stale = path + ".tmp-" + std::to_string(dead) + "-0";
    // The test's parent process is still running, so its id stands for a live program other than
    // this one.
    const std::string live = path + ".tmp-" + std::to_string(::getppid()) + "-3";
    // It carries the dead id too but belongs to another file name, so opening this store must
    // leave it alone.
    const std::string other = dir.File("other.tmp-" + std::to_string(dead) + "-0");
    for (const std::string& f : {stale, live, other}) std::ofstream(f) << "x";
    eng::Settings s;
    s.Open(path);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(Files, AStoredFileIsReadWithinItsLimitOrNotAtAll) {
    TempFolder dir;
    const std::string path = dir.File("f");
    EXPECT_EQ(eng::ReadStoredFile(path, 10).kind, eng::StoredFile::Kind::Missing);
    std::ofstream(path) << "0123456789";
    // Exactly 10 bytes against a limit of 10: the limit is inclusive.
    eng::StoredFile f = eng::ReadStoredFile(path, 10);
    EXPECT_EQ(f.kind, eng::StoredFile::Kind::Read);
    EXPECT_EQ(f.bytes, "0123456789");
    // One byte over the limit yields no bytes at all, not the first 9, so a caller cannot mistake
    // a cut-off file for a whole one.
    f = eng::ReadStoredFile(path, 9);
    EXPECT_EQ(f.kind, eng::StoredFile::Kind::TooLarge);
    EXPECT_EQ(f.why, "10 bytes long, more than 9");
    EXPECT_TRUE(f.bytes.empty());
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
    f = eng::ReadStoredFile(dir.File("pipe"), 10);  // a pipe would block a read for ever
    EXPECT_EQ(f.kind, eng::StoredFile::Kind::NotAFile);
    EXPECT_EQ(eng::ReadStoredFile(dir.path(), 10).kind, eng::StoredFile::Kind::NotAFile);
}

TEST(Files, AtomicWriteReplacesWholeAndFailsCleanly) {
    TempFolder dir;
    std::string path = dir.File("f.bin");
    ASSERT_TRUE(eng::WriteFileAtomic(path, "old"));
    ASSERT_TRUE(eng::WriteFileAtomic(path, "new contents"));
    EXPECT_EQ(*eng::ReadFile(path), "new contents");
    std::string error;
    // The parent folder does not exist and is not created: the call returns false and puts the
    // reason in `error`.
    EXPECT_FALSE(eng::WriteFileAtomic(dir.File("missing/f.bin"), "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

}  // namespace
