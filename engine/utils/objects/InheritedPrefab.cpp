#include "engine/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

namespace Vorlune::Utils {

/// An author's record of which template this one was made from, and what was changed. It does nothing in the game.
class InheritedPrefab final : public Behaviour {
public:
    struct ComponentModifications {
        static void Describe(Schema<ComponentModifications>& schema) {
            schema.Field("changedProperties", &ComponentModifications::_changedProperties);
        }

        std::vector<std::string> _changedProperties;
    };

    static void Describe(Schema<InheritedPrefab>& schema) {
        schema.Field("parentPrefab", &InheritedPrefab::_parentPrefab);
        schema.Field("parentComponents", &InheritedPrefab::_parentComponents);
        schema.Field("componentsModifications", &InheritedPrefab::_componentsModifications);
    }

private:
    Ref<SceneObject> _parentPrefab;
    std::vector<Ref<Behaviour>> _parentComponents;
    std::vector<ComponentModifications> _componentsModifications;
};

/// The same record from the other side.
class ParentPrefab final : public Behaviour {
public:
    static void Describe(Schema<ParentPrefab>& schema) {
        schema.Field("inheritedPrefabs", &ParentPrefab::_inheritedPrefabs);
        schema.Field("components", &ParentPrefab::_components);
    }

private:
    std::vector<Ref<InheritedPrefab>> _inheritedPrefabs;
    std::vector<Ref<Behaviour>> _components;
};

REGISTER_CLASS(InheritedPrefab);
REGISTER_CLASS(ParentPrefab);

}  // namespace Vorlune::Utils
