#include "game/Namespaces.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Gizmos.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

// Aids for authors and testers, and the last small pieces of dressing. The two keys act in every build.

namespace Quorvel {
namespace {

/// Shows or hides the decorative particles of a level at each press of F2.
class DecorativeParticles final : public Behaviour {
public:
    static void Describe(Schema<DecorativeParticles>& schema) {
        schema.Field("particlesContainer", &DecorativeParticles::particlesContainer).Required();
    }

private:
    void HandleFrame() override {
        if (Input::WasPressed(Key::F2) && particlesContainer) {
            particlesContainer->SetActive(!particlesContainer->ActiveSelf());
        }
    }

    Ref<SceneObject> particlesContainer;
};

/// Plays the fort's solved riddle at each press of A.
class FortEpic final : public Behaviour {
    void HandleStarted() override { animator = Owner().Get<Animator>(); }

    void HandleFrame() override {
        if (Input::WasPressed(Key::A) && animator) {
            animator->Play("riddle done");
        }
    }

    Ref<Animator> animator;
};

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

/// Turns the sound back on when its scene comes.
class SoundEnable final : public Behaviour {
    void HandleEnabled() override { AudioListener::SetVolume(1); }
};

/// A list of pictures for the level designer's reference.
class ScriptableSpriteList final : public Asset {
public:
    static void Describe(Schema<ScriptableSpriteList>& schema) {
        schema.Field("SpriteList", &ScriptableSpriteList::SpriteList);
    }

    std::vector<Ref<Sprite>> SpriteList;
};

REGISTER_CLASS(DecorativeParticles);
REGISTER_CLASS(FortEpic);
REGISTER_CLASS(LineRendererEditor);
REGISTER_CLASS(CircleGizmo);
REGISTER_CLASS(SoundEnable);
REGISTER_CLASS(ScriptableSpriteList);

}  // namespace
}  // namespace Quorvel
