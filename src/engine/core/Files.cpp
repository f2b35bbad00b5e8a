/*
 * Reads, replaces and sets aside whole files, mostly through POSIX calls whose errno becomes the
 * error text. A write goes through CreateTemporary, WriteAll, fsync, rename and SyncFolderOf, so
 * the target path changes only at the rename. MoveAside and CopyAside share FirstFreeAside, which
 * walks numbered names and depends on its callback leaving EEXIST in errno for a taken one.
 * RemoveStaleTemporaries reads back the process number that CreateTemporary put into the name, so
 * the two must agree on its format.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit on ss, not on in, so it comes back as an empty string rather
    // than as nothing.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string OutputFileProblem(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself; stat would follow it and let a link to a regular file pass.
    if (::lstat(path.c_str(), &st) != 0) return {};  // nothing there, or the write will say why
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISLNK(st.st_mode)) return "it is a symbolic link, not a regular file";
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a regular file";
    if (S_ISFIFO(st.st_mode)) return "it is a pipe, not a regular file";
    return "it is not a regular file";
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Asks for the result because create_directories also returns false when the folder was
    // already there.
    return std::filesystem::is_directory(path, ec);
}

namespace {
bool Fail(std::string* error, const std::string& what) {
    // Takes errno from the call that just failed, so callers run this before close or unlink,
    // which can change it.
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

StoredFile Refused(StoredFile::Kind kind, std::string why) {
    StoredFile f;
    f.kind = kind;
    f.why = std::move(why);
    return f;
}

// Reads from an open file until its end or until more than `maxBytes` have come.
bool ReadUpTo(int fd, size_t maxBytes, std::string& out) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<size_t>(n));
        // Checked after the append, so `out` can pass the limit by up to one buffer: with a limit
        // of 100000, two full reads end at 131072 bytes. The caller recognises a file that is too
        // long by that excess.
        if (out.size() > maxBytes) return true;
    }
}
}  // namespace

StoredFile ReadStoredFile(const std::string& path, size_t maxBytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means that a parent in the path is not a folder, so nothing can stand there:
        // that counts as Missing too.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Refused(StoredFile::Kind::Unreadable, std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode))
        return Refused(StoredFile::Kind::NotAFile, "it is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        return Refused(StoredFile::Kind::NotAFile, "it is not a regular file");
    const auto tooLarge = [&](size_t size) {
        return Refused(StoredFile::Kind::TooLarge,
                       std::to_string(size) + " bytes long, more than " + std::to_string(maxBytes));
    };
    if (static_cast<uintmax_t>(st.st_size) > maxBytes)
        return tooLarge(static_cast<size_t>(st.st_size));
    // O_NONBLOCK matters if a pipe has taken the file's place since the stat: opening it would
    // otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Refused(StoredFile::Kind::Unreadable, std::strerror(errno));
    StoredFile f;
    f.kind = StoredFile::Kind::Read;
    const bool ok = ReadUpTo(fd, maxBytes, f.bytes);
    // Saved first, since close may overwrite errno.
    const int readErrno = errno;
    ::close(fd);
    if (!ok) return Refused(StoredFile::Kind::Unreadable, std::strerror(readErrno));
    // It grew while being read.
    if (f.bytes.size() > maxBytes) return tooLarge(f.bytes.size());
    return f;
}

namespace {
// A rename changes the folder's entries, which flushing the file itself does not cover. Failure is
// ignored, as the new name is already in place by then.
void SyncFolderOf(const std::string& path) {
    std::filesystem::path p(path);
    const std::filesystem::path folder = p.has_parent_path() ? p.parent_path() : ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr const char* kTemporaryMark = ".tmp-";

// "<path>.tmp-<process>-<n>", created here and now, so that no other write can have it.
int CreateTemporary(const std::string& path, std::string& temp) {
    // The process number keeps programs apart and the counter keeps writes within one program
    // apart, also across threads.
    static std::atomic<unsigned> counter{0};
    for (;;) {
        temp = path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // A name left by a killed program of the same number: take the next one.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop carries on from the first byte not
        // yet taken.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string AsideName(const std::string& path, const char* suffix, int n) {
    std::string name = path + suffix;
    if (n > 1) {
        name += '-';
        name += std::to_string(n);
    }
    return name;
}

// rename() that fails with EEXIST instead of replacing what is at `to`.
int RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two mean that the filesystem or the kernel does not support the flag, and the lstat
    // check below takes over. Any other error, EEXIST included, goes to the caller.
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

// Tries the aside names in turn with `place` until one is free; `place` returns 0, or -1 with
// errno set.
template <class Place>
std::string FirstFreeAside(const std::string& path, const char* suffix, std::string* error,
                           Place&& place) {
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = AsideName(path, suffix, n);
        if (place(aside) == 0) return aside;
        // Only a taken name is worth another try. The errno tested here, and reported by Fail, is
        // the one `place` left.
        if (errno != EEXIST) {
            Fail(error, "cannot keep it as " + aside);
            return {};
        }
    }
    if (error) *error = "a thousand earlier copies of it are kept already";
    return {};
}
// Whether the program whose number begins `rest` ("<process>-<n>") no longer runs.
bool WriterIsGone(const char* rest) {
#ifdef __EMSCRIPTEN__
    // A page's files are its own while it runs: whatever it finds at its start was left by an
    // earlier visit.
    (void)rest;
    return true;
#else
    const long pid = std::strtol(rest, nullptr, 10);
    // strtol gives 0 when no digits follow, and kill treats 0 and negative numbers as process
    // groups. This program's own number counts as running, because another thread may be in the
    // middle of a write.
    if (pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 only tests whether the process exists. A failure with EPERM means that it runs
    // under another user, so only ESRCH proves it gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
#endif
}
}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    std::string temp;
    int fd = CreateTemporary(path, temp);
    // Named by the file it is for: its temporary name differs at every try.
    if (fd < 0) return Fail(error, "cannot create a temporary file beside " + path);
    if (!WriteAll(fd, bytes)) {
        Fail(error, "cannot write " + path);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the new
    // name on a file with missing contents.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Fail(error, "cannot flush " + path);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::string MoveAside(const std::string& path, std::string* error) {
    std::string aside = FirstFreeAside(
        path, ".damaged", error, [&](const std::string& to) { return RenameNoReplace(path, to); });
    if (!aside.empty()) SyncFolderOf(path);
    return aside;
}

std::string CopyAside(const std::string& path, std::string_view bytes, std::string* error,
                      const char* suffix) {
    return FirstFreeAside(path, suffix, error, [&](const std::string& to) {
        // O_EXCL makes creating the file the test for a free name: a taken one fails with EEXIST,
        // and FirstFreeAside moves on to the next.
        int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
        const int writeErrno = errno;
        ::close(fd);
        // The copy stays only when written and flushed whole; a partial one is removed below, so
        // that it neither passes for a full copy nor uses up a name.
        if (written) return 0;
        ::unlink(to.c_str());
        // Not EEXIST: the next name would fail the same way.
        errno = writeErrno == EEXIST ? EIO : writeErrno;
        return -1;
    });
}

void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + kTemporaryMark;
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // rfind from position 0 can match only at the start, so this is a prefix test. For the
        // file "save" and the entry "save.tmp-4711-3", WriterIsGone gets "4711-3".
        if (name.rfind(prefix, 0) != 0) continue;
        if (WriterIsGone(name.c_str() + prefix.size())) {
            // An error of its own, so that one file that cannot be removed does not end the walk,
            // which stops once `ec` is set.
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace eng
