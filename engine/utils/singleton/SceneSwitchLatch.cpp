/*
 * Closes when a singleton is destroyed and opens again at the next scene switch event, listening
 * for that event only while it is closed.
 */
#include "engine/utils/singleton/SceneSwitchLatch.h"

#include "engine/common/events/EventManager.h"
#include "engine/common/scenes/SceneSwitcherEvent.h"

namespace Vorlune::Utils {

void SceneSwitchLatch::Wait() {
    _waitForNextScene = true;
    Common::Listen(this, &SceneSwitchLatch::OnSceneSwitcherEvent);
}

void SceneSwitchLatch::OnSceneSwitcherEvent(const Common::SceneSwitcherEvent&) {
    Common::StopListening(this, &SceneSwitchLatch::OnSceneSwitcherEvent);
    _waitForNextScene = false;
}

}  // namespace Vorlune::Utils
