/*
 * Turns listening on and off in the life-cycle hooks according to the span; the derived class does
 * the subscribing.
 */
#include "game/objects/ListeningBehaviour.h"

#include <utility>

namespace Quorvel {

void ListeningBehaviour::HandleCreated() {
    levelObject = Owner().Get<LevelObject>();
    if (_span == Listening::FromCreation || _span == Listening::FromCreationUntilDisabled) {
        SetListening(true);
    }
}

void ListeningBehaviour::HandleEnabled() {
    // The exchange returns the old flag, so FromEnabled subscribes at the first enabling only,
    // WhileEnabled at each.
    const bool first = !std::exchange(_enabledOnce, true);
    if (_span == Listening::WhileEnabled || (_span == Listening::FromEnabled && first)) {
        SetListening(true);
    }
}

void ListeningBehaviour::HandleStarted() {
    if (_span == Listening::FromStart || _span == Listening::FromStartUntilDisabled) {
        SetListening(true);
    }
}

void ListeningBehaviour::HandleDisabled() {
    // The three spans excluded here go on hearing while disabled.
    if (_span != Listening::FromStart && _span != Listening::FromCreation && _span != Listening::FromEnabled) {
        SetListening(false);
    }
}

}  // namespace Quorvel
