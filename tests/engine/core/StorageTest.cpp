// The data folder's stored files: one copy of the program writes them at a time, files that
// change together are written together (a commit cut short is finished at the next start), and
// a failing write is told, kept pending and retried ever less often.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Storage.h"
#include "support/TestEngine.h"

namespace {

using eng::Storage;
using testing_support::TempFolder;

std::unique_ptr<eng::Engine> Copy(const std::string& folder) {
    eng::EngineOptions o;
    o.headless = true;
    o.dataFolder = folder;
    return std::make_unique<eng::Engine>(o);
}

void Frames(eng::Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Frame(1.0f / 60);
}

eng::Settings StoredSettings(const TempFolder& folder) {
    eng::Settings s;
    s.Open(folder.File("settings.json"));
    return s;
}

// The second copy on a folder started before the first one's win, with the values of then: it
// says it is not the owner from its first frame, and nothing it does reaches the files, even
// once the first copy has gone.
TEST(Storage, ASecondCopyOnTheFolderWritesNothingAndSaysSo) {
    TempFolder folder;
    auto first = Copy(folder.path());
    auto second = Copy(folder.path());
    EXPECT_EQ(first->storage.state(), Storage::State::Fine);
    EXPECT_EQ(second->storage.state(), Storage::State::OtherCopy);

    first->settings.SetInt("Niveles2", 1);
    ASSERT_TRUE(first->storage.Save("record", "won"));
    EXPECT_EQ(StoredSettings(folder).GetInt("Niveles2"), 1);

    testing::internal::CaptureStderr();
    second->settings.SetFloat("Musica", -10);
    Frames(*second, 3);
    EXPECT_FALSE(second->storage.Save("record", "stale"));
    first.reset();
    Frames(*second, 3);
    EXPECT_TRUE(second->storage.unsaved());
    EXPECT_EQ(second->storage.state(), Storage::State::OtherCopy);
    second.reset();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("another copy of the game is using " + folder.path()), std::string::npos)
        << err;

    eng::Settings stored = StoredSettings(folder);
    EXPECT_EQ(stored.GetInt("Niveles2"), 1);
    EXPECT_FALSE(stored.HasKey("Musica"));
    EXPECT_EQ(eng::ReadFile(folder.File("record")), "won");
}

// A damaged store is the owner's to mend: the second copy reads what it can and moves nothing.
TEST(Storage, ASecondCopyLeavesADamagedStoreWhereItIs) {
    TempFolder folder;
    auto first = Copy(folder.path());
    std::ofstream(folder.File("settings.json")) << R"({"Niveles2": {"int": 1}, "Musica": 5})";
    testing::internal::CaptureStderr();
    auto second = Copy(folder.path());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(second->settings.GetInt("Niveles2"), 1);
    EXPECT_NE(err.find("left to the copy of the game that owns it"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder.File("settings.json.damaged")));
    EXPECT_EQ(eng::ReadFile(folder.File("settings.json")), R"({"Niveles2": {"int": 1}, "Musica": 5})");
}

// The commit of two files is cut short after the first is in place (the second cannot be
// written: a folder stands at its name). The next start finishes it from the commit file, so
// neither file is left older than the other.
TEST(Storage, ACommitCutShortIsFinishedAtTheNextStart) {
    TempFolder folder;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        auto copy = Copy(folder.path());
        std::filesystem::create_directory(folder.File("settings.json"));
        copy->settings.SetInt("Niveles2", 1);
        const bool saved = copy->storage.Save("12122222.yin", "coins");
        const bool cut = !saved && eng::ReadFile(folder.File("12122222.yin")) == "coins" &&
                         copy->storage.state() == Storage::State::CannotSave;
        ::_exit(cut ? 0 : 1);  // killed: no further try
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the commit stopped after its first file";
    ASSERT_TRUE(eng::FileExists(folder.File(Storage::kCommitName)));
    std::filesystem::remove(folder.File("settings.json"));
    testing::internal::CaptureStderr();
    auto next = Copy(folder.path());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("finished the save that was cut short"), std::string::npos) << err;
    EXPECT_EQ(next->settings.GetInt("Niveles2"), 1);
    EXPECT_EQ(eng::ReadFile(folder.File("12122222.yin")), "coins");
    EXPECT_FALSE(eng::FileExists(folder.File(Storage::kCommitName)));
}

// A commit file that does not read whole was never the last word: the files stay as they are
// and it is kept aside.
TEST(Storage, ACommitFileThatIsNotWholeChangesNothing) {
    TempFolder folder;
    std::ofstream(folder.File("settings.json")) << R"({"Niveles2": {"int": 1}})";
    std::ofstream(folder.File(Storage::kCommitName)) << "storage commit 1\nsettings.json\n2\n{}";
    testing::internal::CaptureStderr();
    auto copy = Copy(folder.path());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is not a whole commit"), std::string::npos) << err;
    EXPECT_EQ(copy->settings.GetInt("Niveles2"), 1);
    EXPECT_TRUE(eng::FileExists(folder.File(std::string(Storage::kCommitName) + ".damaged")));
}

// Files of the folder made during `work`, counted by their names' start.
int FilesMadeDuring(const std::string& folder, const std::string& prefix,
                    const std::function<void()>& work) {
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ::inotify_add_watch(watch, folder.c_str(), IN_CREATE);
    work();
    int made = 0;
    alignas(inotify_event) char buffer[65536];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            if (e->len > 0 && std::string(e->name).rfind(prefix, 0) == 0) ++made;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    ::close(watch);
    return made;
}

// A disk with no room (a file size limit stands in for it): the store's write fails, the old
// file stays, the failure is told once and kept for the screen, and the retries at the end of
// frames come ever further apart instead of every frame.
TEST(Storage, AFailingWriteIsToldAndRetriedEverLessOften) {
    TempFolder folder;
    std::ofstream(folder.File("settings.json")) << R"({"Niveles2":{"int":1}})";
    const int made = FilesMadeDuring(folder.path(), "settings.json.tmp-", [&] {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            auto copy = Copy(folder.path());
            for (int i = 0; i < 20; ++i) copy->settings.SetInt("Niveles" + std::to_string(i), 1);
            Frames(*copy, 300);
            const bool told = copy->storage.state() == Storage::State::CannotSave &&
                              copy->storage.problem().find("File too large") != std::string::npos;
            ::_exit(told ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "told as it failed";
    });
    std::printf("%d tries to write the store in 300 frames of a full disk\n", made);
    EXPECT_GT(made, 0);
    EXPECT_LE(made, 10) << "tries in 300 frames";
    EXPECT_EQ(eng::ReadFile(folder.File("settings.json")), R"({"Niveles2":{"int":1}})");
}

// A store of many small entries just under the reader's limit, as a long-played game may grow
// one: written back indented it would outgrow the limit and be refused as damaged at the next
// start; it is written back as compact as it was read.
TEST(Storage, AStoreTheReaderTookIsWrittenBackSoThatItReadsAgain) {
    TempFolder folder;
    std::string text = "{";
    const std::string padding(118, 'k');
    int keys = 0;
    while (text.size() < eng::Settings::kMaxFileBytes - (1u << 20)) {
        text += "\"" + padding + std::to_string(keys++) + "\":{\"int\":1},";
    }
    text.back() = '}';
    ASSERT_GT(text.size() + 9 * static_cast<size_t>(keys), eng::Settings::kMaxFileBytes)
        << "indented, this store would be past the limit";
    std::ofstream(folder.File("settings.json"), std::ios::binary) << text;
    {
        auto copy = Copy(folder.path());
        ASSERT_EQ(copy->settings.GetInt(padding + "0"), 1);
        copy->settings.SetInt("Niveles2", 1);
        Frames(*copy, 1);
    }
    testing::internal::CaptureStderr();
    auto next = Copy(folder.path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(next->settings.GetInt("Niveles2"), 1);
    EXPECT_EQ(next->settings.GetInt(padding + std::to_string(keys - 1)), 1);
}

// The store is written on one line: a store of many keys that the reader took is never written
// back longer than the reader takes; one that has grown past it is not written, the file keeps
// what it held, and the failure is told.
TEST(Storage, TheStoreIsWrittenCompactAndNeverPastTheReadersLimit) {
    TempFolder folder;
    {
        auto copy = Copy(folder.path());
        copy->settings.SetInt("Niveles1", 1);
        copy->settings.SetFloat("Musica", -20);
        Frames(*copy, 1);
    }
    EXPECT_EQ(eng::ReadFile(folder.File("settings.json")),
              "{\"Musica\":{\"float\":-20.0},\"Niveles1\":{\"int\":1}}\n");
    auto copy = Copy(folder.path());
    const std::string key(1 << 20, 'k');
    testing::internal::CaptureStderr();
    for (int i = 0; i < 33; ++i) copy->settings.SetInt(key + std::to_string(i), i);
    EXPECT_FALSE(copy->settings.Flush());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("more than the 33554432 it may hold"), std::string::npos) << err;
    EXPECT_EQ(copy->storage.state(), Storage::State::CannotSave);
    EXPECT_EQ(StoredSettings(folder).GetInt("Niveles1"), 1) << "the file keeps what it held";
    copy->settings.Written();
}

}  // namespace
