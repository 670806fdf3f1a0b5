#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Service.h"

namespace Platform {

/// Keeps usage events in a file, one JSON object a line. Collection is off until it is started, in every run.
class Analytics final : public Service<Analytics> {
public:
    using Parameters = std::vector<std::pair<std::string, int32_t>>;

    static constexpr std::string_view privacyAddress = "https://example.org/analytics/privacy";
    static constexpr size_t maxFileSize = 65536;  // bytes; the oldest events make room

    explicit Analytics(std::filesystem::path file) : _file(std::move(file)) {}

    static void StartDataCollection() { Get()._collecting = true; }

    /// Also forgets the events that were not flushed yet.
    static void StopDataCollection();

    /// Does nothing while collection is off.
    static void RecordEvent(std::string_view name, const Parameters& parameters = {});

    /// Appends the recorded events to the file. A failure is logged, and they wait for the next flush.
    static void Flush();

private:
    std::filesystem::path _file;
    std::string _unflushed;
    bool _collecting = false;
};

}  // namespace Platform
