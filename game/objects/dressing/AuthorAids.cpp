#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Gizmos.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

// What helps an author place and check a level's dressing.

namespace Quorvel {
namespace {

/// Draws a line between two points, which the author can move.
class LineRendererEditor final : public Behaviour {
public:
    static void Describe(Schema<LineRendererEditor>& schema) {
        schema.Field("lineRenderer", &LineRendererEditor::lineRenderer);
        schema.Field("point0", &LineRendererEditor::point0).Required();
        schema.Field("point1", &LineRendererEditor::point1).Required();
    }

    Ref<LineRenderer> GetLineRenderer() {
        if (!lineRenderer) {
            lineRenderer = Owner().Get<LineRenderer>();
        }
        return lineRenderer;
    }

private:
    void HandleFrame() override { Follow(); }
    void HandleGizmos() override { Follow(); }

    void Follow() {
        Ref<LineRenderer> line = GetLineRenderer();
        if (!line) {
            SetEnabled(false);
            return;
        }
        line->SetPoints({point0 ? point0->Position() : Vec3(), point1 ? point1->Position() : Vec3()});
    }

    Ref<LineRenderer> lineRenderer;
    Ref<SceneObject> point0, point1;
};

/// Shows the author the reach of a circle collider.
class CircleGizmo final : public Behaviour {
private:
    void HandleGizmos() override {
        if (!collider) {
            collider = Owner().Get<CircleCollider2D>();
            radius = collider ? collider->Radius() : 0;
        }
        Gizmos::DrawWireCircle(Owner().Position(), radius * Owner().LocalScale().x);
    }

    Ref<CircleCollider2D> collider;
    float radius = 0;
};

/// A list of pictures for the level designer's reference.
class ScriptableSpriteList final : public Asset {
public:
    static void Describe(Schema<ScriptableSpriteList>& schema) {
        schema.Field("SpriteList", &ScriptableSpriteList::SpriteList);
    }

    std::vector<Ref<Sprite>> SpriteList;
};

REGISTER_CLASS(LineRendererEditor);
REGISTER_CLASS(CircleGizmo);
REGISTER_CLASS(ScriptableSpriteList);

}  // namespace
}  // namespace Quorvel
