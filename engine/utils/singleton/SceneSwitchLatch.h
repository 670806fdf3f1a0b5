#pragma once

#include "engine/Namespaces.h"
#include "platform/core/Object.h"

namespace Vorlune::Common {
class SceneSwitcherEvent;
}

namespace Vorlune::Utils {

/// Holds back a destroyed singleton's successor, so that objects torn down with a scene do not make it again.
class SceneSwitchLatch final : public Object {
public:
    bool IsWaiting() const { return _waitForNextScene; }

    /// Until the next announcement of a scene switch.
    void Wait();

private:
    void OnSceneSwitcherEvent(const Common::SceneSwitcherEvent& event);

    bool _waitForNextScene = false;
};

}  // namespace Vorlune::Utils
