#include "game/objects/ListeningBehaviour.h"

namespace Quorvel {

void ListeningBehaviour::HandleCreated() {
    levelObject = Owner().Get<LevelObject>();
    if (_span == Listening::FromCreation || _span == Listening::FromCreationUntilDisabled) {
        SetListening(true);
    }
}

void ListeningBehaviour::HandleEnabled() {
    if (_span == Listening::WhileEnabled) {
        SetListening(true);
    }
}

void ListeningBehaviour::HandleStarted() {
    if (_span == Listening::FromStart || _span == Listening::FromStartUntilDisabled) {
        SetListening(true);
    }
}

void ListeningBehaviour::HandleDisabled() {
    if (_span != Listening::FromStart && _span != Listening::FromCreation) {
        SetListening(false);
    }
}

}  // namespace Quorvel
