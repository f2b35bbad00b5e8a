#pragma once
// File helpers for stored data: whole-file reads, bounded reads that say why a stored file could
// not be read, writes that a crash at any moment leaves either the old file or the new one whole,
// and moving a file aside without ever replacing an earlier one.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// What stands at the path of a stored file, and its bytes when it could be read.
struct StoredFile {
    enum class Kind {
        Missing,     // nothing at the path
        Read,        // a regular file, read whole into `bytes`
        NotAFile,    // a folder, a pipe, a device: never opened for reading
        Unreadable,  // a file that cannot be opened or read (permissions, I/O error)
        TooLarge,    // a file longer than the reader's limit, left unread
    };
    Kind kind = Kind::Missing;
    std::string bytes;
    std::string why;  // for every kind but Missing and Read: what stands in the way
};
// Reads at most `maxBytes`; a longer file is not read at all, so that a stray huge file costs
// neither time nor memory.
StoredFile ReadStoredFile(const std::string& path, size_t maxBytes);

// Writes to a temporary file beside `path`, flushes it to disk and renames it over `path`.
// Returns false (and leaves any old file untouched) when something fails; `error` says what.
// Every write has a temporary name of its own, so two programs saving into one folder at once
// never disturb each other's writes.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool FileExists(const std::string& path);
// Why `path` must not be written as an output file (a dump, a picture): something other than a
// regular file stands there (a symbolic link, a pipe, a folder, a device), which a write would
// replace or block on. Empty when nothing or a regular file is there.
std::string OutputFileProblem(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);

// Renames `path` to the first free name of "<path>.damaged", "<path>.damaged-2", ... and
// returns that name; an earlier file kept aside is never replaced. Empty when it could not be
// moved, with `error` saying why.
std::string MoveAside(const std::string& path, std::string* error = nullptr);
// The same, but copies `bytes` (the file as it was read) there, leaving `path` in place; `suffix`
// names the copy ("<path><suffix>", "<path><suffix>-2", ...).
std::string CopyAside(const std::string& path, std::string_view bytes,
                      std::string* error = nullptr, const char* suffix = ".damaged");

// Removes the temporary files that writes into this folder's `path` left behind when their
// program was killed mid-write; the writes of programs still running are left alone.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace eng
