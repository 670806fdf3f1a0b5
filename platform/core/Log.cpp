/*
 * Passes each line to the log file, if one is open, and then to the subscribers of `Written`, who
 * hear it with or without a file. Faults are printed to the console on the way.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Platform::Log {
namespace {

// 1 MiB; with one older file kept, the log takes about 2 MiB at most.
constexpr size_t maxFileBytes = 1 << 20;
constexpr size_t olderFilesKept = 1;

std::unique_ptr<spdlog::logger> logger;

spdlog::level::level_enum LevelOf(Severity severity) {
    switch (severity) {
        case Severity::Info: return spdlog::level::info;
        case Severity::Warning: return spdlog::level::warn;
        case Severity::Error: return spdlog::level::err;
        case Severity::Fault: break;
    }
    // Faults get the highest level, which sets them apart from errors in the file.
    return spdlog::level::critical;
}

}  // namespace

void Open(const std::filesystem::path& file) {
    try {
        // This sink does no locking, so lines must not be written from several threads at once.
        // When it throws, `logger` stays as it was.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, maxFileBytes, olderFilesKept);
        logger = std::make_unique<spdlog::logger>("", std::move(sink));
        logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
        logger->flush_on(spdlog::level::info);  // few lines, and each may be the last before a crash
    } catch (const spdlog::spdlog_ex& error) {
        fmt::print(stderr, "Running without a log: {}\n", error.what());
    }
}

void Close() {
    logger.reset();
}

void Write(Severity severity, std::string_view line) {
    if (logger) {
        logger->log(LevelOf(severity), line);
    }
    if (severity == Severity::Fault) {
        fmt::print(stderr, "fault: {}\n", line);
    }
    // Comes last, so that the line is already in the file if a subscriber throws. A subscriber
    // that answers every line by writing another would never end.
    Written().Raise(severity, line);
}

void Tell(std::string_view line) {
    Write(Severity::Warning, line);
    fmt::print(stderr, "{}\n", line);
}

Hook<Severity, std::string_view>& Written() {
    // Made on first use, so it can be subscribed to even while other statics are being
    // constructed.
    static Hook<Severity, std::string_view> hook;
    return hook;
}

}  // namespace Platform::Log
