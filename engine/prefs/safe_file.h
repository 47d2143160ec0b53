#pragma once
// Small file helpers for data that must survive a crash: atomic replacement (temp file + rename),
// flushing a file and its folder to disk, and keeping an unreadable file aside under another name.
// Used by the preferences store and the device identifier.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::safeFile {

// The temp file a replacement of `path` is written to first: "<name>.<pid>.tmp" in the same
// folder, so that two processes never write one temp file.
std::filesystem::path tempPathFor(const std::filesystem::path& path);

// Removes the temp files of `path` left by commits that were cut short: "<name>.tmp" (the form
// before temp files carried the process id) and "<name>.<pid>.tmp" of processes that are gone.
// Returns how many it removed.
int removeStaleTemps(const std::filesystem::path& path);

// Creates the folder of `path` if missing, writes `contents` to the temp file and renames it over
// `path`, so that a crash at any moment leaves either the old or the new file. With `syncNow` the
// temp file is flushed to disk before the rename and the folder after it. On failure returns
// false, sets `error` to the reason and leaves `path` untouched.
bool writeAtomically(const std::filesystem::path& path, std::string_view contents, bool syncNow,
                     std::string& error);

// Flushes the file at `path` and the folder that holds it to disk.
bool syncFileAndFolder(const std::filesystem::path& path, std::string& error);

// Reads the whole file. Returns false and sets `error` when it cannot be opened or read.
bool readWhole(const std::filesystem::path& path, std::string& contents, std::string& error);

// Renames `path` to "<name>.broken-<YYYYMMDD-HHMMSS>" in the same folder (with "-2", "-3", ...
// appended when that name is taken, so an earlier one is never overwritten). Returns the new
// path, or nothing with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string& error);

}  // namespace eng::safeFile
