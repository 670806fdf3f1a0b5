/*
 * Offers SetState as an operation that content can call by name, and passes the state on to the
 * LevelObject of the same owner.
 */
#include "game/objects/states/LevelObjectPublicSetter.h"

#include "engine/game/objects/LevelObject.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {

REGISTER_CLASS(LevelObjectPublicSetter);

void LevelObjectPublicSetter::Describe(Schema<LevelObjectPublicSetter>& schema) {
    schema.Operation("SetState", &LevelObjectPublicSetter::SetState);
}

void LevelObjectPublicSetter::SetState(const std::string& state) {
    // The level object is looked up at each call and not kept. Without one, the call only logs an
    // error.
    if (Ref<LevelObject> levelObject = Owner().Get<LevelObject>()) {
        levelObject->SetState(state);
    } else {
        Log::Error("LevelObject is null");
    }
}

}  // namespace Quorvel
