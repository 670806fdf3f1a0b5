#pragma once

#include "game/Namespaces.h"
#include "platform/scene/SceneObject.h"

namespace Telvane::EditionsUpgrade {

/// Marks what belongs only to the editions sold in the phone stores. This edition is one of them, so it all stays.
class GoogleAndAppStoreOnly : public Behaviour {
public:
    /// How a build for another store takes away what is not its own: here, the whole object.
    virtual void DestroyRealisation() { Owner().Destroy(); }

    static bool IsGooglePlay() { return true; }

protected:
    void HandleCreated() override {}
};

}  // namespace Telvane::EditionsUpgrade
