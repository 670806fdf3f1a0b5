#pragma once

#include "engine/common/events/BaseEvent.h"
#include "platform/core/Object.h"

namespace Vorlune::Common {

class SceneSwitcher;

enum class SceneSwitcherEventType { SceneSwitchingStarted = 0, SceneSwitchingProgress = 1, SceneSwitchingComplete = 2 };

/// How far a switch of scenes has come. It has no target.
class SceneSwitcherEvent final : public BaseEvent<SceneSwitcherEventType, Ref<SceneSwitcher>> {
public:
    SceneSwitcherEvent(SceneSwitcherEventType subtype, float progress) : BaseEvent(subtype), _progress(progress) {}

    float Progress() const { return _progress; }

private:
    float _progress;
};

}  // namespace Vorlune::Common
