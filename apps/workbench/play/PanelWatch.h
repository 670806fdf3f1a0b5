#pragma once

#include <set>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"

namespace Workbench {

using namespace Platform;

/// Looks at the speakers of the level's tutorial steps and dialogs as they show, and reports a fault when one of them
/// covers what its step points at, or reaches off the screen.
///
/// What a step points at: the level objects under its arrows, the arrows themselves, and the part of the interface
/// that a fixed arrow shows. A dialog points at nothing, so only has to be wholly on the screen.
class PanelWatch {
public:
    /// After each frame.
    void Look();

private:
    void LookAtStep();
    void LookAtDialog();
    void Fault(const std::string& what);

    std::set<std::string> _reported;  // each once, however many frames it lasts
};

}  // namespace Workbench
