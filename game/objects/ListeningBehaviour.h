#pragma once

#include "engine/common/events/EventManager.h"
#include "engine/game/objects/LevelObject.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// When a behaviour hears the bus. One that listens "until disabled" stays deaf when it is enabled again; one that
/// listens "from enabled" hears from its first enabling on, through times when it is disabled.
enum class Listening {
    FromStart,
    FromCreation,
    FromEnabled,
    FromStartUntilDisabled,
    FromCreationUntilDisabled,
    WhileEnabled
};

/// A behaviour that is on the bus for a part of its life. Whoever overrides one of its hooks calls it too.
class ListeningBehaviour : public Behaviour {
protected:
    explicit ListeningBehaviour(Listening span = Listening::FromStart) : _span(span) {}

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleStarted() override;
    void HandleDisabled() override;

    virtual void SetListening(bool listening) = 0;

    bool IsIn(std::string_view state) const { return levelObject->CurrentStateName() == state; }

    Ref<LevelObject> levelObject;  // the one on the same scene object, if any

private:
    Listening _span;
    bool _enabledOnce = false;
};

template <class TEvent>
class Hears {
public:
    virtual void OnEvent(const TEvent& event) = 0;

protected:
    virtual ~Hears() = default;
};

/// Has an `OnEvent` for each of these classes of event.
template <class... TEvents>
class Reaction : public ListeningBehaviour, public Hears<TEvents>... {
protected:
    explicit Reaction(Listening span = Listening::FromStart) : ListeningBehaviour(span) {}

    void SetListening(bool listening) final {
        if (listening) {
            (Listen(this, &Hears<TEvents>::OnEvent), ...);
        } else {
            (StopListening(this, &Hears<TEvents>::OnEvent), ...);
        }
    }
};

}  // namespace Quorvel
