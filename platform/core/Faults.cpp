/*
 * Turns faults into log lines of their own severity, which a `FaultWatch` picks up again by
 * subscribing to the log.
 */
#include "platform/core/Faults.h"

#include <utility>

#include "platform/core/Log.h"

namespace Platform {

void ReportFault(std::string_view what, const Object* where) {
    Log::Write(Log::Severity::Fault, where ? fmt::format("{}: {}", where->LogName(), what) : std::string(what));
}

void ReportCaughtFault(const Object* where) {
    try {
        // Throws the current exception again to learn its type. Call this only while one is being
        // handled: otherwise a bare `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        ReportFault(error.what(), where);
    } catch (...) {
        ReportFault("an exception of an unknown kind", where);
    }
}

FaultWatch::FaultWatch() {
    // The watch owns the subscription, so it ends with the watch and the captured `this` cannot
    // dangle.
    Log::Written().Add(this, [this](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Fault) {
            // Stored as a string of its own, since the view need not outlast the call.
            _faults.emplace_back(line);
        }
    });
}

std::vector<std::string> FaultWatch::Take() {
    return std::exchange(_faults, {});
}

}  // namespace Platform
