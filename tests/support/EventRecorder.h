#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/common/events/EventManager.h"
#include "platform/core/EnumNames.h"

namespace Vorlune::Common {

/// Keeps the events of one class that are dispatched while it lives, and may react to them.
template <class TEvent>
class EventRecorder final : public Object {
public:
    explicit EventRecorder(std::function<void(const TEvent&)> reaction = {}) : _reaction(std::move(reaction)) {
        Listen(this, &EventRecorder::OnEvent);
    }

    /// The names of the subtypes since the last call, parted by spaces.
    std::string Take() {
        std::string names;
        for (const TEvent& event : std::exchange(events, {})) {
            names.append(names.empty() ? "" : " ").append(NameOf(event.EventSubtype()));
        }
        return names;
    }

    void OnEvent(const TEvent& event) {
        events.push_back(event);
        if (_reaction) {
            _reaction(event);
        }
    }

    std::vector<TEvent> events;

private:
    std::function<void(const TEvent&)> _reaction;
};

}  // namespace Vorlune::Common
