#pragma once
// The engine's log: one line per message, to stderr and, once a data folder is known, to a file.
#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace eng::log {

enum class Level { debug, info, warning, error };

// Lines below this level are dropped everywhere.
void setLevel(Level level);
// Opens (appending) the log file; an empty path closes it.
void setFile(const std::filesystem::path& path);
void write(Level level, std::string_view text);

template <class... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) { write(Level::debug, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) { write(Level::info, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void warning(fmt::format_string<Args...> f, Args&&... args) { write(Level::warning, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) { write(Level::error, fmt::format(f, std::forward<Args>(args)...)); }

}  // namespace eng::log
