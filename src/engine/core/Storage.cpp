/*
 * Keeps saved files whole on disk, whether one or several change at once. Save puts bytes in
 * m_pending, and Commit joins them with the settings' unsaved changes and passes the set to Write,
 * which replaces a lone file directly and sends several through the commit file. Open must come
 * first: it takes the lock, finishes a commit left behind, and only then reads the settings.
 * CommitIfDue drives the same path once per frame, with growing waits after failures, while Fail
 * records why something is unsaved.
 */
#include "engine/core/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Files.h"
#include "engine/core/Settings.h"

namespace eng {

namespace {
constexpr const char* kSettingsName = "settings.json";
constexpr const char* kCommitHeader = "storage commit 1\n";
// A commit holds the settings store and a few small files.
constexpr size_t kMaxCommitBytes = Settings::kMaxFileBytes + (1u << 20);

// 64-bit FNV-1a: each byte is mixed in before the multiply, so the order of bytes counts, and the
// product is meant to wrap. It detects a cut or damaged commit.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Always sixteen digits, so 255 gives "00000000000000ff"; the buffer holds one more for the
// closing null.
std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// "storage commit 1", then for each file its name, its length and its bytes, each on a line of
// its own, then "end" and a hash of everything before it.
std::string EncodeCommit(const std::map<std::string, std::string>& files) {
    // One file "a" holding "hi" adds the lines "a", "2" and "hi" after the header. The length is
    // what lets the bytes hold newlines of their own, and the map's order makes equal files give
    // equal text.
    std::string text = kCommitHeader;
    for (const auto& [name, bytes] : files) {
        text += name + "\n" + std::to_string(bytes.size()) + "\n";
        text += bytes;
        text += "\n";
    }
    return text + "end " + Hex(Fnv1a(text)) + "\n";
}

// Names read from a commit become paths in the data folder, so one with a slash, or one naming the
// folder itself or its parent, is turned down. A control character such as a newline would also
// break the line format.
bool PlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || static_cast<unsigned char>(c) < 0x20; });
}

// The files of a commit, or nothing when the text is not a whole one.
std::optional<std::map<std::string, std::string>> DecodeCommit(const std::string& text) {
    if (text.rfind(kCommitHeader, 0) != 0) return std::nullopt;
    std::map<std::string, std::string> files;
    size_t at = std::strlen(kCommitHeader);
    // Takes the text up to the next newline and steps past it. Without a newline it fails and
    // leaves `at` where it was.
    auto line = [&](std::string& out) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        out = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    for (;;) {
        // The hash covers everything before the "end" line, so the start of each line is noted
        // before reading it.
        const size_t start = at;
        std::string name, size;
        if (!line(name)) return std::nullopt;
        if (name.rfind("end ", 0) == 0) {
            // The end line must also be the last thing in the text; bytes after it make the commit
            // not whole.
            const bool whole = at == text.size() &&
                               name.substr(4) == Hex(Fnv1a(std::string_view(text).substr(0, start)));
            if (!whole) return std::nullopt;
            return files;
        }
        if (!PlainName(name) || !line(size) || size.empty() || size.size() > 10 ||
            size.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const size_t length = std::stoul(size);
        // Comparing with what is left, instead of adding to `at`, cannot overflow. With "hi" and a
        // newline left, length 2 passes; length 3 lands on the string's closing null, which is not
        // a newline, and is refused.
        if (length > text.size() - at || text[at + length] != '\n') return std::nullopt;
        files[name] = text.substr(at, length);
        at += length + 1;
    }
}

// A file's removal or renaming is an entry in the folder, so the folder itself is synced to make
// it last through a power cut. Failure is ignored: it costs only that assurance.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

// Closing the descriptor lets go of the flock.
Storage::~Storage() {
    if (m_lock >= 0) ::close(m_lock);
}

void Storage::OpenInMemory() {
    m_folder.clear();
    m_unavailable.clear();
    m_settings.Open("");
    m_settings.WriteThrough(this);
}

// The reason is set after OpenInMemory, which clears it. Being non-empty it makes inMemory()
// false, so saves fail aloud instead of being dropped quietly.
void Storage::OpenUnavailable(const std::string& why) {
    OpenInMemory();
    m_unavailable = why + "; nothing can be saved";
    Fail(m_unavailable);
}

void Storage::Open(const std::string& folder) {
    m_folder = folder;
    m_unavailable.clear();
    // A failure here does not end Open: the settings still open, and Commit tries to make the
    // folder again when there is something to write.
    if (!MakeFolders(folder)) {
        Fail("the data folder " + folder + " cannot be made (" +
             (std::filesystem::exists(folder) ? "something that is not a folder stands there"
                                             : std::strerror(errno)) +
             ")");
    }
    if (!TakeLock() && m_otherCopy) {
        Fail("another copy of the game is using " + folder +
             ": this one reads the saves but writes none");
    }
    // This comes before the settings are read, because the commit left behind may hold a newer
    // settings file.
    if (mayChangeFiles()) FinishLeftCommit();
    m_settings.Open(PathOf(kSettingsName), mayChangeFiles());
    m_settings.WriteThrough(this);
}

bool Storage::TakeLock() {
    if (m_lock >= 0) return true;
    // Once another copy was seen owning the folder, this one's values are stale: it never takes
    // the folder over, even when that copy has gone.
    if (m_otherCopy) return false;
#ifdef __EMSCRIPTEN__
    // The page's tabs share one store; the page says whether this one owns it.
    const int owned = EM_ASM_INT({ return Module.dataFolderOwned ? (Module.dataFolderOwned() ? 1 : 0) : 1; });
    if (!owned) {
        m_otherCopy = true;
        return false;
    }
#endif
    const std::string path = PathOf(kLockName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a folder this copy may not write
    if (fd < 0) return false;
    // LOCK_NB returns at once instead of waiting for the other copy. The descriptor stays open in
    // m_lock, since the lock lasts only as long as it does.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lock = fd;
        return true;
    }
    // errno is read before close, which may change it. Other errors leave m_otherCopy false, so
    // they do not stop this copy from writing.
    if (errno == EWOULDBLOCK) m_otherCopy = true;
    ::close(fd);
    return false;
}

// A commit file is written whole before any file of it is replaced, so one that reads whole is
// finished; one that does not was damaged afterwards, and is kept aside.
void Storage::FinishLeftCommit() {
    const std::string path = PathOf(kCommitName);
    const StoredFile file = ReadStoredFile(path, kMaxCommitBytes);
    if (file.kind == StoredFile::Kind::Missing) return;
    // A commit file that is there but could not be read takes the same way as a damaged one.
    const auto files = file.kind == StoredFile::Kind::Read
                           ? DecodeCommit(file.bytes)
                           : std::optional<std::map<std::string, std::string>>();
    if (!files) {
        std::string error;
        const std::string aside = MoveAside(path, &error);
        const std::string what = aside.empty() ? error : "it is kept as " + aside;
        std::fprintf(stderr, "storage: %s is not a whole commit; the files stay as they were, "
                     "and %s\n", path.c_str(), what.c_str());
        return;
    }
    std::string names, error;
    for (const auto& [name, bytes] : *files) {
        names += (names.empty() ? "" : ", ") + name;
        // Files already in place before the cut are written again with the same bytes, so it does
        // not matter how far the earlier commit got.
        if (!WriteFileAtomic(PathOf(name), bytes, &error)) {
            m_commitLeft = true;
            Fail("a save cut short last time could not be finished (" + error + ")");
            return;
        }
    }
    if (::unlink(path.c_str()) != 0) m_commitLeft = true;
    SyncFolder(m_folder);
    std::fprintf(stderr, "storage: finished the save that was cut short last time (%s)\n",
                 names.c_str());
}

bool Storage::Save(const std::string& name, std::string bytes) {
    if (inMemory()) return false;
    // Trying a refused file is remembered, so unsaved() and later commits keep reporting it until
    // the last refusal is lifted.
    if (m_refused.count(name)) {
        m_refusedTried = true;
        Fail(m_refused[name]);
        return false;
    }
    m_pending[name] = std::move(bytes);
    Commit();
    // Commit's own result would mislead here: it is also false when only the settings were
    // blocked, though this file was written. While held, the file stays pending and this returns
    // false.
    return m_pending.count(name) == 0;
}

void Storage::Refuse(const std::string& name, const std::string& why) {
    m_refused[name] = why;
    m_pending.erase(name);
    Fail(why);
}

void Storage::Allow(const std::string& name) {
    // The problem is forgotten only when the last refusal goes and nothing else waits to be
    // written.
    if (m_refused.erase(name) && m_refused.empty()) {
        m_refusedTried = false;
        if (m_pending.empty() && !m_settings.dirty()) m_problem.clear();
    }
}

bool Storage::Commit() {
    // While held, changed settings do not count as pending, since they are not the player's.
    if (m_held) return m_pending.empty();
    if (inMemory()) {
        m_settings.Written();
        return true;
    }
    const bool settingsDirty = m_settings.dirty();
    // A refused save that was tried keeps the commit going even with nothing to write, so that it
    // ends in a failure again.
    if (m_pending.empty() && !settingsDirty && !m_refusedTried) return true;
    if (!m_unavailable.empty()) {
        Fail(m_unavailable);
        return false;
    }
    if (!TakeLock() && m_otherCopy) {
        Fail("another copy of the game is using " + m_folder + ": nothing this one did is saved");
        return false;
    }
    // A copy, so that a failed write leaves m_pending whole for the next try.
    std::map<std::string, std::string> files = m_pending;
    // m_refused cannot be empty here: Save sets the flag only for a name in it, and Allow clears
    // the flag with the last name.
    std::string blocked = m_refusedTried ? m_refused.begin()->second : std::string();
    bool withSettings = false;
    if (settingsDirty) {
        std::string why;
        if (std::optional<std::string> bytes = m_settings.FileToWrite(&why)) {
            files[kSettingsName] = std::move(*bytes);
            withSettings = true;
        } else {
            // Settings that must not be written do not hold back the other files; those are
            // written first and the reason is reported afterwards.
            blocked = why;
        }
    }
    std::string error;
    // A folder removed while the game runs is made again rather than losing the save.
    if (!files.empty()) MakeFolders(m_folder);
    if (!files.empty() && !Write(files, &error)) {
        Fail(error);
        return false;
    }
    m_pending.clear();
    if (withSettings) m_settings.Written();
    if (!blocked.empty()) {
        Fail(blocked);
        return false;
    }
    // Forgetting what was told lets the same problem be reported again if it comes back after a
    // good commit.
    m_problem.clear();
    m_told.clear();
    m_backoff = 0;
    m_wait = 0;
    return true;
}

bool Storage::Replace(const std::map<std::string, std::string>& files, std::string* error) {
    if (m_held) {
        *error = "a demonstration is playing";
        return false;
    }
    if (inMemory() || !m_unavailable.empty()) {
        *error = m_unavailable.empty() ? "this run keeps no files" : m_unavailable;
        return false;
    }
    if (!TakeLock() && m_otherCopy) {
        *error = "another copy of the game is using " + m_folder;
        return false;
    }
    MakeFolders(m_folder);
    // A false return can leave some files replaced and others not; the commit file then stays for
    // the next Open to finish.
    if (!WriteTogether(files, error)) return false;
    for (const auto& [name, bytes] : files) {
        m_pending.erase(name);
        // Marking the settings written keeps the old values in memory from going over the new file
        // at the next commit.
        if (name == kSettingsName) m_settings.Written();
    }
    return true;
}

void Storage::CommitIfDue() {
    if (m_held) return;
    if (inMemory()) {
        m_settings.Written();
        return;
    }
    if (m_pending.empty() && !m_settings.dirty()) return;
    if (m_wait > 0) {
        --m_wait;
        return;
    }
    if (Commit()) return;
    // Failures in a row give waits of 1, 2, 4 and so on up to 512 frames; the lower bound lifts
    // the first from 0 to 1. A direct Save or Commit does not wait.
    m_backoff = std::clamp(m_backoff * 2, 1, kLongestWait);
    m_wait = m_backoff;
}

bool Storage::Write(const std::map<std::string, std::string>& files, std::string* error) {
    // Suppose a commit file left behind holds an older copy of this file: written directly, the
    // new bytes would be undone when the next Open finishes that commit. Going through
    // WriteTogether replaces the old commit first.
    if (files.size() == 1 && !m_commitLeft) {
        const auto& [name, bytes] = *files.begin();
        return WriteFileAtomic(PathOf(name), bytes, error);
    }
    return WriteTogether(files, error);
}

// All or none: the commit file holds every file before the first is replaced. A commit file
// that cannot be removed afterwards only repeats what is on disk; later commits go through a
// commit file too, so that it never brings back older files.
bool Storage::WriteTogether(const std::map<std::string, std::string>& files, std::string* error) {
    const std::string commit = PathOf(kCommitName);
    if (!WriteFileAtomic(commit, EncodeCommit(files), error)) return false;
    // Set before the first file is replaced, so a failure partway leaves it true and the next
    // write makes a new commit file.
    m_commitLeft = true;
    for (const auto& [name, bytes] : files) {
        if (!WriteFileAtomic(PathOf(name), bytes, error)) return false;
    }
    if (::unlink(commit.c_str()) == 0) {
        m_commitLeft = false;
        SyncFolder(m_folder);
    }
    return true;
}

Storage::State Storage::state() const {
    // Another copy's ownership outranks any other problem, as it lasts for the rest of the run.
    if (m_otherCopy) return State::OtherCopy;
    if (!m_problem.empty()) return State::CannotSave;
    return State::Fine;
}

bool Storage::unsaved() const {
    if (inMemory()) return false;
    return !m_pending.empty() || (!m_held && m_settings.dirty()) || m_refusedTried;
}

void Storage::Fail(const std::string& why) {
    m_problem = why;
    // Only a repeat of the last message is kept off stderr; m_problem is updated regardless.
    if (why == m_told) return;
    m_told = why;
    std::fprintf(stderr, "storage: %s\n", why.c_str());
}

}  // namespace eng
