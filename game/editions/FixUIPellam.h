#pragma once

#include "game/Namespaces.h"
#include "platform/scene/SceneObject.h"

namespace Telvane::EditionsUpgrade {

/// The camera canvas of a level, which takes over the parts of the interface that stand among the level's objects.
class FixUIPellam final : public Behaviour {
public:
    /// These two go behind all that the canvas holds so far.
    void SetTaskMarkObj(SceneObject& taskMark) const;
    void SetProgressObj(SceneObject& progress) const;

    void SetTutorialObj(SceneObject& tutorial) const { SetTransformToCanvas(tutorial); }
    void SetTransformToCanvas(SceneObject& obj) const;

private:
    void HandleCreated() override;
};

}  // namespace Telvane::EditionsUpgrade
