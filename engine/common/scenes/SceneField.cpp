/*
 * Reads a scene name from content and, when the library gathers symbols, fails the node if no such
 * scene exists.
 */
#include "engine/common/scenes/SceneField.h"

#include <fmt/core.h>

#include "platform/content/ContentLibrary.h"
#include "platform/content/Reader.h"

namespace Vorlune::Utils {

void SceneField::Read(const Node& node, Reader& reader) {
    reader.Read(_sceneName, node);
    bool isChecked = reader.Library().GatheredSymbols() != nullptr;
    // An empty name passes, as SwitchScene takes it for the way back.
    if (isChecked && !_sceneName.empty() && !ContentLibrary::HasScene(_sceneName)) {
        node.Fail(fmt::format("there is no scene '{}'", _sceneName));
    }
}

}  // namespace Vorlune::Utils
