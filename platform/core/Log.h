#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "platform/core/Hook.h"

/// The log file. Only faults reach the console too: a line at error level is the game's own remark, not a fault.
namespace Platform::Log {

enum class Severity { Info, Warning, Error, Fault };

/// Starts writing to `file`, which is kept to a bounded size. Without a file that can be written, lines are dropped.
void Open(const std::filesystem::path& file);
void Close();

void Write(Severity severity, std::string_view line);

/// For the person at the console: a warning in the log that is printed as well. Not a fault.
void Tell(std::string_view line);

/// Raised with every line.
Hook<Severity, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Platform::Log
