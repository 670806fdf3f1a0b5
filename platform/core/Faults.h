#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace Platform {

/// Logs a mistake in the code or the content. The game goes on; a test or a playthrough fails.
void ReportFault(std::string_view what, const Object* where = nullptr);

/// Reports the exception that is being handled.
void ReportCaughtFault(const Object* where);

/// Runs `action`; what it throws becomes a fault of `where`. False when it threw.
template <class Action>
bool Guarded(const Object* where, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        ReportCaughtFault(where);
        return false;
    }
}

/// Collects the faults that are reported while it lives.
class FaultWatch final : Object {
public:
    FaultWatch();
    FaultWatch(const FaultWatch&) = delete;

    size_t Count() const { return _faults.size(); }

    /// Hands over the faults so far and forgets them.
    std::vector<std::string> Take();

private:
    std::vector<std::string> _faults;
};

}  // namespace Platform
