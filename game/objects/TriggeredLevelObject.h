#pragma once

#include "game/objects/ListeningBehaviour.h"

namespace Quorvel {

/// A behaviour that answers the state changes of the level object beside it.
class TriggeredLevelObject : public ListeningBehaviour {
protected:
    explicit TriggeredLevelObject(Listening span = Listening::FromStart) : ListeningBehaviour(span) {}

    /// An earlier listener may have moved the object on already: `IsIn` tells where it is now.
    virtual void TriggeredEvent(const LevelObjectEvent& event) = 0;

    void SetListening(bool listening) final {
        if (listening) {
            Listen(this, &TriggeredLevelObject::OnLevelObjectEvent);
        } else {
            StopListening(this, &TriggeredLevelObject::OnLevelObjectEvent);
        }
    }

private:
    void OnLevelObjectEvent(const LevelObjectEvent& event) {
        if (event.IsStateChangeOf(levelObject)) {
            TriggeredEvent(event);
        }
    }
};

}  // namespace Quorvel
