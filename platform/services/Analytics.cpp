/*
 * Collects events in memory as JSON lines while collection is on, and merges them into the file at
 * a flush by rewriting it whole. Buffer and file are cut to the same size limit.
 */
#include "platform/services/Analytics.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

// Cuts after a line break, so no partial line stays. With a limit of 10 and 14 bytes the search
// starts at index 3, where a break leaves exactly 10.
void DropOldestLines(std::string& lines) {
    if (lines.size() > Analytics::maxFileSize) {
        lines.erase(0, lines.find('\n', lines.size() - Analytics::maxFileSize - 1) + 1);
    }
}

}  // namespace

void Analytics::StopDataCollection() {
    Get()._collecting = false;
    Get()._unflushed.clear();
}

void Analytics::RecordEvent(std::string_view name, const Parameters& parameters) {
    Analytics& self = Get();
    if (!self._collecting) {
        return;
    }
    nlohmann::ordered_json event{{"time", std::time(nullptr)}, {"event", name}};
    for (const auto& [parameter, value] : parameters) {
        event["parameters"][parameter] = value;
    }
    self._unflushed += event.dump() + '\n';
    DropOldestLines(self._unflushed);
}

void Analytics::Flush() {
    Analytics& self = Get();
    if (self._unflushed.empty()) {
        return;
    }
    try {
        std::string lines = Files::Exists(self._file) ? Files::Read(self._file) : "";
        lines += self._unflushed;
        DropOldestLines(lines);
        Files::Write(self._file, lines);
        // Reached only after a successful write, which is why a failure loses no event.
        self._unflushed.clear();
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace Platform
