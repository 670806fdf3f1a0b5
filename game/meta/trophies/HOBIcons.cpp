#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// Holds the map's markers of hidden objects, so that they can be shown and hidden together.
class HOBIcons final : public Behaviour {
public:
    static void Describe(Schema<HOBIcons>& schema) { schema.Field("levelsObj", &HOBIcons::levelsObj).Required(); }

    Ref<SceneObject> LevelsObj() const { return levelsObj; }

private:
    Ref<SceneObject> levelsObj;
};

REGISTER_CLASS(HOBIcons);

}  // namespace Quorvel
