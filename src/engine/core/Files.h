#pragma once
// File helpers for stored data: whole-file reads, and writes that a crash at any moment leaves
// either the old file or the new one whole.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// Writes to a temporary file beside `path`, flushes it to disk and renames it over `path`.
// Returns false (and leaves any old file untouched) when something fails; `error` says what.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool FileExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);

}  // namespace eng
