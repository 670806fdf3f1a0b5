#pragma once

#include <string>

#include "engine/Namespaces.h"
#include "platform/content/Reader.h"

namespace Vorlune::Utils {

/// An authored scene name. Checking the content reports one that names no scene.
class SceneField {
public:
    const std::string& SceneName() const { return _sceneName; }
    operator const std::string&() const { return _sceneName; }

    void Read(const Node& node, Reader& reader);

private:
    std::string _sceneName;
};

}  // namespace Vorlune::Utils
